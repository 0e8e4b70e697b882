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
#include "runtime/TextFile.h"
#include "support/ProgramFolder.h"
#include "support/TextHelpers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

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

    // Runs every run of the project and compares its outputs with the reference (kept in *outputs).
    void RunAndCompare(const std::string& project, const std::string& name, std::string* outputs = nullptr) {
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
        if (outputs != nullptr) *outputs = actual;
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

// The numbers of the lines of one output file in the outputs that start with a day, month and year.
std::vector<std::vector<double>> DataLinesOf(const std::string& outputs, const std::string& file) {
    std::vector<std::vector<double>> rows;
    bool inside = false;
    for (const std::string& line : test::SplitLines(outputs)) {
        if (line.rfind("==== ", 0) == 0) {
            inside = line == "==== " + file;
            continue;
        }
        const std::vector<double> v = rt::ScanReals(line);
        if (inside && v.size() >= 8 && line.find("Run") == std::string::npos) rows.push_back(v);
    }
    return rows;
}

// What the example's README promises: the saline rules irrigate every year, and the salt that the
// irrigation water and the water table bring builds up from one growing season to the next.
TEST_F(ReferenceSeasons, TheThreeRunProjectKeepingTheSoilWater) {
    std::string outputs;
    RunAndCompare(DataPath + "Wageningen.PRM", reference::ThreeRuns, &outputs);

    // Run.OUT: RunNr Day1 Month1 Year1 Rain ETo GD CO2 Irri ... SaltIn (column 19).
    const std::vector<std::vector<double>> runs = DataLinesOf(outputs, "Run.OUT");
    ASSERT_EQ(runs.size(), 3u);
    for (const std::vector<double>& run : runs) {
        SCOPED_TRACE("run " + std::to_string(static_cast<int>(run[0])));
        EXPECT_GT(run[8], 50.0) << "irrigation (mm)";
        EXPECT_GT(run[18], 0.5) << "salt brought in (ton/ha)";
    }
    // Salt.OUT: Day Month Year DAP Stage SaltIn SaltOut SaltUp SaltTot; the end of each growing season.
    std::vector<double> atSeasonEnd;
    for (const std::vector<double>& v : DataLinesOf(outputs, "Salt.OUT"))
        if (v[0] == 2 && v[1] == 9) atSeasonEnd.push_back(v[8]);
    ASSERT_EQ(atSeasonEnd.size(), 3u);
    EXPECT_LT(atSeasonEnd[0], atSeasonEnd[1]);
    EXPECT_LT(atSeasonEnd[1], atSeasonEnd[2]);
}

} // namespace
