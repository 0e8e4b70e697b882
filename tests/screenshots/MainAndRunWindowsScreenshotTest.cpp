// The main window under KEEP and the run window while REPEAT runs the example project, drawn by the Qt
// front end on a 1366x768 laptop screen in both languages and kept in the build tree (screenshots/): the
// whole form, and the window as the laptop shows it. Measured with Qt's real text metrics: no text cut, no
// two controls on top of each other, and a greyed button drawn greyed.
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "project_files/ProjectLoading.h"
#include "run/EngineForms.h"
#include "run/RunWindow.h"
#include "run/RunWindowFixture.h"
#include "shell/Main.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "ui_qt/QtDriver.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// The user of the test, who looks at the windows while a run repaints them.
class WatchingUser : public test::ScriptedUser {
public:
    using ScriptedUser::ScriptedUser;
    std::function<void()> look;
    void ProcessMessages() override {
        ScriptedUser::ProcessMessages();
        if (look) look();
    }
};

class WindowsOnALaptop : public testing::Test {
protected:
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    WatchingUser user{driver};
    const std::string out = SELVANOR_SCREENSHOT_DIR;

    void SetUp() override {
        test::PrepareRunWindow(folder);
        // 1366x768 less a panel of the desktop along the bottom.
        driver.SetScreenArea(QRect(0, 0, 1366, 728));
        std::filesystem::create_directories(out);
    }
    void TearDown() override {
        ui::App().HideAll();
        driver.SetScreenArea(std::nullopt);
        Language = 0;
    }
    // The whole form, and the window as the laptop shows it (scrolled to its top); then the layout, with
    // the real font.
    void Save(ui::Form& form, const std::string& name) {
        driver.Synchronise();
        driver.SavePng(form, out + "/" + name + ".png");
        EXPECT_TRUE(
            driver.WindowOf(form)->grab().save(QString::fromStdString(out + "/" + name + "-laptop.png")));
        // The window shows the whole form under its title bar, without a scroll bar.
        EXPECT_EQ(driver.WindowOf(form)->size(), QSize(form.Width, form.Height)) << name;
        test::ExpectUsableLayout(form, name);
    }
    // The darkest grey of a control's drawing: a caption drawn in black, or greyed.
    int Darkest(ui::Form& form, const ui::Control& c) {
        const ui::TRect r = test::FormRect(c);
        const QImage picture = driver.Render(form).copy(QRect(r.Left, r.Top, r.Width(), r.Height()));
        int darkest = 255;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                darkest = std::min(darkest, qGray(picture.pixel(x, y)));
        return darkest;
    }
};

TEST_F(WindowsOnALaptop, UnderKeepTheMainWindowShowsTheGreyedSoilButtonWithItsNoteWhole) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        Language = language;
        // The program's start in that language, the soil water of the last run kept.
        LoadInitialSettings();
        Simulation.ResetProfileAtStart = false;
        TMainMenu& m = *MainMenu;
        user.Show(m);
        ASSERT_TRUE(m.LabelSoilKept.Visible);
        Save(m, std::string("MainMenu-keep-") + (language == 1 ? "fr" : "en"));
        // The note stands below the rows, within the room a project's panel takes otherwise.
        const ui::TRect note = test::FormRect(m.LabelSoilKept);
        EXPECT_GE(note.Top, test::FormRect(m.PhreatDescrText).Bottom);
        EXPECT_LE(note.Bottom, test::FormRect(m.EnvirPanel).Bottom);
        EXPECT_FALSE(m.SoilButton.Enabled);
        EXPECT_GT(Darkest(m, m.SoilButton), Darkest(m, m.ClimateButton) + 40)
            << "the soil button looks greyed";
        // The side panels at their lowest, and the calendar's, whole with their Path and Close buttons.
        for (ui::Button* kind : {&m.CallendarButton, &m.PhreatButton, &m.ObservationsButton}) {
            ASSERT_TRUE(kind->Click());
            Save(m, "MainMenu-" + kind->Name + (language == 1 ? "-fr" : "-en"));
        }
        m.Hide();
    }
}

TEST_F(WindowsOnALaptop, WithTheExampleProjectTheMainWindowAndTheRunWindowWhileRepeatRunsShowWhole) {
    ASSERT_EQ(LoadProject(DataPath + "Wageningen.PRM"), ProjectLoadResult::Loaded);
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        Language = language;
        user.Show(*MainMenu);
        Save(*MainMenu, std::string("MainMenu-project-") + (language == 1 ? "fr" : "en"));
        test::RunInWindow(user, [&](TRunMenu& r) {
            for (int run = 1; run <= 3; ++run)
                ASSERT_TRUE(r.ContinueButton.Click());
            bool seen = false;
            user.look = [&] {
                if (seen || !r.Running() || r.Runner()->CurrentDayNr() < Simulation.FirstSimDay + 150) return;
                seen = true;
                EXPECT_EQ(r.LabelRunNr.Caption(), language == 1 ? "Simulation 1 de 3" : "Run 1 of 3");
                Save(r, std::string("RunMenu-repeat-") + (language == 1 ? "fr" : "en"));
                EXPECT_FALSE(r.ContinueButton.Enabled);
                EXPECT_GT(Darkest(r, r.ContinueButton), Darkest(r, r.StopButton) + 40)
                    << "the run button looks greyed while the days run";
                // The input files' pictures take no click while the days run, and look it.
                EXPECT_FALSE(r.GroupBoxInputs.Enabled);
                EXPECT_GT(Darkest(r, r.ImageClim), 100) << "the climate picture looks greyed";
            };
            ASSERT_TRUE(r.ContinueButton.Click());
            user.look = nullptr;
            EXPECT_TRUE(seen);
            EXPECT_LT(Darkest(r, r.ImageClim), 60) << "and takes its colours back with its click";
        });
        MainMenu->Hide();
    }
}

} // namespace
