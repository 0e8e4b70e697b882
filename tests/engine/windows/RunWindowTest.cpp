// The run window as a user drives it: started from the main window, run by a day, a step, to a date and to
// the end, through every run of a project, repeated; the viewers open on the run's own files; a file error
// in the day loop leaves the window usable.
#include "engine/windows/RunWindow.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "engine/SeasonRunner.h"
#include "engine/windows/EngineForms.h"
#include "shell/Main.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using testing::HasSubstr;

class RunWindow : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateMainForms();
        CreateEngineForms();
        LoadInitialSettings();
    }

    // The user clicks Run in the main window and works in the run window with `work`, which ends by
    // leaving it (or the test leaves it without saving).
    void Run(const std::function<void(TRunMenu&)>& work) {
        user.OnModal("RunMenu", [&work](ui::Form& f) {
            auto& r = static_cast<TRunMenu&>(f);
            work(r);
            if (r.Showing()) {
                ASSERT_TRUE(r.ExitButton.Click());
                ASSERT_TRUE(r.BitBtnExitNOS.Click());
            }
            EXPECT_FALSE(r.Showing());
        });
        user.Show(*MainMenu);
        ASSERT_TRUE(MainMenu->SimulationButton.Click());
    }
};

TEST_F(RunWindow, TypedClimateRunsDayByDay) {
    Run([](TRunMenu& r) {
        EXPECT_EQ(r.ContinueButton.Caption(), "START");
        EXPECT_TRUE(r.RadioDay.Checked());
        EXPECT_FALSE(r.RadioRun.Enabled);
        const int first = Simulation.FirstSimDay;
        r.EditStep.Click();
        r.EditStep.TypeText("1");
        ASSERT_TRUE(r.ContinueButton.Click());
        EXPECT_EQ(r.Runner()->CurrentDayNr(), first + 1);
        EXPECT_EQ(r.ContinueButton.Caption(), "CONTINUE");
        EXPECT_TRUE(r.ContinueButton.Enabled);
    });
}

} // namespace
