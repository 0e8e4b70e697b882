// The run window's crop picture opens the crop characteristics display in the middle of a run; the run
// goes on with its own state and cycle temperatures, whatever the display derived.
#include "RunWindowFixture.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "crop_annual/windows/CropDisplay.h"
#include "engine/SeasonRunner.h"
#include "run/EngineForms.h"
#include "run/RunWindow.h"
#include "runtime/Numbers.h"
#include "shell/Main.h"
#include "shell/Select.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"

#include <gtest/gtest.h>

namespace {

TEST(RunWindowCropDisplay, CropPictureShowsTheDisplayAndTheRunGoesOnAsItWas) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    test::PrepareRunWindow(folder);
    user.Show(*MainMenu);
    test::SelectExampleProject(user);
    test::RunInWindow(user, [&](TRunMenu& r) {
        ASSERT_TRUE(r.EditStep.Click());
        test::TypeOver(r.EditStep, "40");
        ASSERT_TRUE(r.ContinueButton.Click());
        const SharedStateSnapshot during;
        const std::string tcrop = folder.Read("SIMUL/TCrop.SIM");
        bool shown = false;
        user.OnModal("DisplayCropForm", [&](ui::Form& d) {
            shown = true;
            EXPECT_EQ(static_cast<TCropDisplayBase&>(d).FileNameEdit.Text(), CropFile);
            ASSERT_TRUE(static_cast<TCropDisplayBase&>(d).OkButton.Click());
        });
        ASSERT_TRUE(r.ImageCrop.Click());
        EXPECT_TRUE(shown);
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), during));
        EXPECT_EQ(folder.Read("SIMUL/TCrop.SIM"), tcrop);
        const int day = r.Runner()->CurrentDayNr();
        ASSERT_TRUE(r.ContinueButton.Click());
        EXPECT_EQ(r.Runner()->CurrentDayNr(), day + 40);
        ASSERT_TRUE(r.ExitButton.Click());
        ASSERT_TRUE(r.BitBtnExitNOS.Click());
    });
    MainMenu->Close();
}

// The crop edited on disk after the project was loaded: the main window's crop picture and, after the run
// window opened and before START, the run window's show the crop the disk holds, the run prepared on it.
TEST(RunWindowCropDisplay, CropPicturesShowTheCropTheDiskHolds) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    test::PrepareRunWindow(folder);
    user.Show(*MainMenu);
    test::SelectExampleProject(user);
    const std::string crop = folder.Read("DATA/Generic.CRO");
    const std::string line = "     0.80      : Maximum canopy cover";
    ASSERT_NE(crop.find(line), std::string::npos);
    const auto writeCCx = [&](const std::string& ccx) {
        std::string text = crop;
        text.replace(text.find(line), 10, "     " + ccx);
        folder.Write("DATA/Generic.CRO", text);
    };
    const auto shownCCx = [&](ui::Control& picture) {
        std::string shown;
        user.OnModal("DisplayCropForm", [&](ui::Form& d) {
            auto& display = static_cast<TCropDisplayBase&>(d);
            shown = rt::Trim(display.LabelCCx.Caption());
            ASSERT_TRUE(display.OkButton.Click());
        });
        EXPECT_TRUE(picture.Click());
        return shown;
    };
    writeCCx("0.90");
    EXPECT_EQ(shownCCx(MainMenu->ImageMCrop), "90 %");
    test::RunInWindow(user, [&](TRunMenu& r) {
        writeCCx("0.60");
        EXPECT_EQ(shownCCx(r.ImageCrop), "60 %");
        EXPECT_DOUBLE_EQ(Crop.CCx, 0.60) << "the run prepared on it";
    });
    MainMenu->Close();
}

} // namespace
