// Reference seasons of the shipped example environment (observed weather of Wageningen): the output work
// files of each season, kept under tests/engine/golden/, so that any change to the path of a day shows
// (ReferenceSeasons.h says how they are compared).
//
// To write the reference files anew after an intended change of the model, run the test with
// SELVANOR_REGENERATE_GOLDEN=1 in the environment, look at the differences (yields, water balance) and
// commit them with the change.
#include "ReferenceSeasons.h"
#include "core/CropResponse.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "engine/SeasonRunner.h"
#include "project/ProjectLoading.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"
#include "support/ProgramFolder.h"
#include "support/TextHelpers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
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

// What the later seasons are there to cover, read from their references, so that a reference written anew
// after a change of the model still covers it.
TEST_F(ReferenceSeasons, TheLaterSeasonsCoverTheirPaths) {
    // Harvest.OUT: Nr Day Month Year DAP Interval ...; a forage crop cut every 40 days in each of its years.
    const std::string forage = reference::ReadReference("ForageCuttings");
    for (int year : {1993, 1994, 1995}) {
        SCOPED_TRACE(year);
        std::vector<double> intervals;
        for (const std::vector<double>& v : DataLinesOf(forage, "Harvest.OUT"))
            if (v[3] == year) intervals.push_back(v[5]);
        ASSERT_FALSE(intervals.empty()) << "no cutting";
        for (double interval : intervals)
            EXPECT_EQ(interval, 40.0);
    }

    // Wabal.OUT: Day Month Year ... Zgwt (column 14); the table of any year holds 0.95 m on its last day and
    // 0.90 m on its first, and the leap day of 1996 is simulated.
    std::map<std::string, double> depth;
    for (const std::vector<double>& v :
         DataLinesOf(reference::ReadReference("AnyYearGroundwater"), "Wabal.OUT"))
        depth[std::to_string(static_cast<int>(v[0])) + "/" + std::to_string(static_cast<int>(v[1])) + "/" +
              std::to_string(static_cast<int>(v[2]))] = v[13];
    EXPECT_EQ(depth["31/12/1995"], 0.95);
    EXPECT_EQ(depth["1/1/1996"], 0.90);
    EXPECT_TRUE(depth.count("29/2/1996"));

    // Crop.OUT: Day Month Year DAP Stage GD ... CC (column 13); the degree-day crop keeps its canopy up to
    // the last day whose degree-days stay within the 1294 of its cycle, and the run goes on to 31 December
    // without it. The degree-days of each day come from the temperatures of Clim.OUT (Day Month Year DAP
    // Stage Rain ETo Tmin Tavg Tmax), which the output of the day rounds.
    const std::string cool = reference::ReadReference("DegreeDaysCoolYear");
    const std::vector<std::vector<double>> days = DataLinesOf(cool, "Crop.OUT");
    const std::vector<std::vector<double>> climate = DataLinesOf(cool, "Clim.OUT");
    ASSERT_EQ(days.size(), climate.size());
    ASSERT_FALSE(days.empty());
    EXPECT_EQ(days.back()[0], 31.0);
    EXPECT_EQ(days.back()[1], 12.0);
    size_t last = 0;
    for (size_t i = 0; i < days.size(); ++i)
        if (days[i][3] >= 1 && days[i][12] > 0.0) last = i;
    ASSERT_LT(last + 1, days.size());
    double sum = 0.0;
    for (size_t i = 0; i <= last + 1; ++i) {
        if (days[i][3] < 1) continue;
        const double gdd =
            DailyGrowingDegrees(ProgramSettings.GDDMethod, 5.5, 30.0, climate[i][7], climate[i][9]);
        if (i == last + 1) {
            EXPECT_GT(rt::Round(sum + gdd), 1294) << "the crop ends before its degree-days are reached";
        } else {
            sum += gdd;
        }
    }
    EXPECT_LE(rt::Round(sum), 1294) << "the crop outlives its degree-days";
}

} // namespace
