// The main window and the run window on a laptop of 1366x768, whose title bar and desktop panel leave
// 1366 x 700 pixels: each fits whole, in both languages, with every side panel the main window opens and
// the run window's exit panel, every control inside the window and nothing cut off or covered.
#include "core/Global.h"
#include "run/RunWindowFixture.h"
#include "support/LayoutCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int LaptopWidth = 1366;
constexpr int LaptopHeight = 700;

void ExpectFitsTheLaptop(const ui::Form& form, const std::string& where) {
    EXPECT_LE(form.Width, LaptopWidth) << where;
    EXPECT_LE(form.Height, LaptopHeight) << where;
    test::ExpectUsableLayout(form, where);
}

class LaptopScreen : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override { test::PrepareRunWindow(folder); }
    void TearDown() override {
        ui::App().HideAll();
        Language = 0;
    }

    // The main window with each side panel open in turn, as the buttons of the kinds open them.
    void ExpectMainWindowFits(const std::string& where) {
        TMainMenu& m = *MainMenu;
        ExpectFitsTheLaptop(m, where);
        for (ui::Button* kind : {&m.ClimateButton, &m.CallendarButton, &m.CropButton, &m.IrrigationButton,
                                 &m.FieldButton, &m.SoilButton, &m.PhreatButton, &m.InitialButton,
                                 &m.OffSeasonButton, &m.ProjectButton, &m.ObservationsButton}) {
            if (!kind->Enabled) continue;
            ASSERT_TRUE(kind->Click()) << kind->Name;
            ExpectFitsTheLaptop(m, where + " " + kind->Name);
        }
    }
};

TEST_F(LaptopScreen, TheMainWindowFitsWithEverySidePanelInBothLanguages) {
    for (int language : {0, 1}) {
        Language = language;
        LoadInitialSettings();
        user.Show(*MainMenu);
        ExpectMainWindowFits(language == 1 ? "French" : "English");
        MainMenu->Hide();
    }
}

TEST_F(LaptopScreen, WithTheExampleProjectTheMainAndRunWindowsFitInBothLanguages) {
    for (int language : {0, 1}) {
        Language = language;
        const std::string where = language == 1 ? "French" : "English";
        user.Show(*MainMenu);
        test::SelectExampleProject(user);
        ExpectMainWindowFits(where + " project");
        test::RunInWindow(user, [&](TRunMenu& r) {
            ExpectFitsTheLaptop(r, where + " run window");
            ASSERT_TRUE(r.ContinueButton.Click());
            ExpectFitsTheLaptop(r, where + " run window after the run");
            ASSERT_TRUE(r.ExitButton.Click());
            ExpectFitsTheLaptop(r, where + " run window leaving");
            ASSERT_TRUE(r.BitBtnExitNOS.Click());
        });
        MainMenu->Hide();
    }
}

} // namespace
