// The run window's crop picture opens the crop characteristics display in the middle of a run; the run
// goes on with its own state and cycle temperatures, whatever the display derived.
#include "RunWindowFixture.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "crop_annual/windows/CropDisplay.h"
#include "engine/SeasonRunner.h"
#include "run/EngineForms.h"
#include "run/RunWindow.h"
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

} // namespace
