// Reference seasons of the shipped example environment (observed weather of Wageningen): the output work
// files of each season, kept under tests/engine/golden/, so that any change to the path of a day shows
// (ReferenceSeasons.h says how they are compared).
//
// To write the reference files anew after an intended change of the model, run the test with
// SELVANOR_REGENERATE_GOLDEN=1 in the environment, look at the differences (yields, water balance) and
// commit them with the change.
#include "ReferenceSeasons.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "engine/SeasonRunner.h"
#include "project/ProjectLoading.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

class ReferenceSeasons : public testing::Test {
protected:
    void SetUp() override {
        folder_.CopyResource("DATA");
        SetProgramFolders(folder_.Root());
        LoadInitialSettings();
        ApplyStartSettings();
        Language = 0;
    }

    void RunAndCompare(const std::string& project, const std::string& name) {
        LoadProjectForRunning(project);
        SeasonRunner runner;
        runner.Activate();
        rep_StopPoint all;
        all.RunNrToGo = runner.RunCount();
        runner.Continue(all);
        ASSERT_EQ(runner.RunState(), RunPhase::AllRunsEnded);
        runner.CloseOutputsForViewing();
        const std::string actual = reference::Outputs();
        runner.Close(false);
        if (reference::Regenerate()) {
            std::ofstream(reference::ReferenceFile(name), std::ios::binary) << actual;
            GTEST_SKIP() << "reference written: " << reference::ReferenceFile(name);
        }
        const std::string difference = reference::Compare(reference::ReadReference(name), actual);
        EXPECT_TRUE(difference.empty()) << name << ", " << difference;
    }

    test::ProgramFolder folder_;
};

TEST_F(ReferenceSeasons, SingleSeasonsOfTheExampleEnvironment) {
    for (const reference::Season& s : reference::Seasons) {
        SCOPED_TRACE(s.name);
        RunAndCompare(reference::WriteSeasonProject(s), s.name);
    }
}

TEST_F(ReferenceSeasons, TheThreeRunProjectKeepingTheSoilWater) {
    RunAndCompare(DataPath + "Wageningen.PRM", reference::ThreeRuns);
}

} // namespace
