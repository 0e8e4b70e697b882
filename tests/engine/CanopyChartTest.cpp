// The canopy chart of the update window without its window: the two reference curves over the crop cycle
// and the canopy simulated so far, for crops on the calendar-day and on the degree-day clock, with and
// without soil fertility stress.
#include "engine/CanopyChart.h"

#include "RunEnvironment.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Fertility.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "engine/ClimateWorkFiles.h"
#include "engine/SeasonRunner.h"
#include "project_files/ProjectLoading.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

struct ChartCase {
    const char* name;
    const char* crop; // in DATA, copied from the example
    int fertilityStress;
};

class CanopyChart : public testing::TestWithParam<ChartCase> {};

TEST_P(CanopyChart, CurvesSpanTheCycleAndTheSimulatedCanopyFollowsTheRun) {
    const ChartCase& c = GetParam();
    test::ProgramFolder folder;
    SetProgramFolders(folder.Root());
    LoadInitialSettings();
    ApplyStartSettings();
    runenv::WriteWeather(DataPath);
    folder.CopyResource(std::string("DATA/") + c.crop);
    ReadCropFile(DataPath + c.crop);
    const int maturity = Crop.DaysToMaturity;
    const int sowing = DateToDayNumber(1, 4, 2014);
    runenv::Run run =
        runenv::DefaultRun(DataPath, 1, sowing - 20, sowing + 200, sowing, sowing + maturity - 1);
    run.files[EntryCrop] = {c.crop, DataPath};
    runenv::WriteProject(DataPath + "One.PRO", "One season", {run});
    LoadProjectForRunning(DataPath + "One.PRO");
    FieldManagement.FertilityStress = c.fertilityStress;

    SeasonRunner runner;
    runner.Activate();
    const int first = Crop.FirstCropDay, last = Crop.LastCropDay;
    ASSERT_GT(last - first, 60) << "a cycle long enough to chart";
    rep_StopPoint stop;
    stop.Choice = StopChoice::Date;
    stop.StopDayNr = first + 59;
    runner.Continue(stop);
    runner.CloseOutputsForViewing();
    const int chartFirst = std::max(Simulation.FirstSimDay, first);
    const int chartLast = std::min(Simulation.LastSimDay, last);
    const rep_CanopyChart chart = CanopyChartOfRun(chartFirst, chartLast, 1);
    runner.ReopenOutputsAfterViewing();

    // The cycle lies within the simulation: the time axis is the crop's days to maturity, all drawn.
    EXPECT_EQ(chart.ChartDays, Crop.DaysToMaturity);
    EXPECT_EQ(chart.SkippedDays, 0);
    ASSERT_EQ(static_cast<int>(chart.Potential.size()),
              std::min(Crop.DaysToMaturity, chartLast - chartFirst + 1));
    ASSERT_EQ(chart.WithDecline.size(), chart.Potential.size());
    // The crop's 60 days so far, from its first day (the days before it are skipped).
    ASSERT_EQ(chart.Simulated.size(), 60u);
    EXPECT_NEAR(chart.Simulated.back(), CanopyCover, 0.0005) << "Crop.OUT's cover of the stop day";

    // Without water stress the canopy reaches (nearly) the crop's CCx and is gone or declining at the end.
    const double peak = *std::max_element(chart.Potential.begin(), chart.Potential.end());
    EXPECT_GT(peak, 0.9 * Crop.CCx);
    EXPECT_LE(peak, Crop.CCx + 1e-9);
    EXPECT_LT(chart.Potential.back(), peak);
    double below = 0.0;
    for (size_t i = 0; i < chart.Potential.size(); ++i) {
        ASSERT_LE(chart.WithDecline[i], chart.Potential[i] + 1e-9) << i;
        below = std::max(below, chart.Potential[i] - chart.WithDecline[i]);
        if (i < chart.Simulated.size()) {
            ASSERT_LE(chart.Simulated[i], chart.Potential[i] + 0.0015) << i;
        }
    }
    if (c.fertilityStress == 0) {
        EXPECT_EQ(below, 0.0) << "no fertility stress: both curves are one";
    } else {
        EXPECT_GT(below, 0.05) << "the fertility stress lowers the second curve";
    }
    runner.Close(false);
    CloseClimateDataFiles();
}

// A forage stand in its third year has thinned out, and the weeds of the field leave its gaps open: the
// chart's second curve is the canopy the run simulates, which reaches the run's CCx and no more.
TEST(CanopyChartOfAStand, TheSecondCurveIsTheCanopyTheRunSimulates) {
    test::ProgramFolder folder;
    SetProgramFolders(folder.Root());
    LoadInitialSettings();
    ApplyStartSettings();
    runenv::WriteWeather(DataPath);
    folder.CopyResource("DATA/Generic.CRO");
    ReadCropFile(DataPath + "Generic.CRO");
    const int maturity = Crop.DaysToMaturity;
    const int sowing = DateToDayNumber(1, 4, 2014);
    runenv::Run run = runenv::DefaultRun(DataPath, 1, sowing, sowing + 200, sowing, sowing + maturity - 1);
    run.files[EntryCrop] = {"Generic.CRO", DataPath};
    runenv::WriteProject(DataPath + "Stand.PRO", "A thinning stand", {run});
    LoadProjectForRunning(DataPath + "Stand.PRO");
    Crop.CropKind = CropKindForage;
    Crop.SelfThinningYears = 4;
    Crop.SelfThinningShape = 1.0;
    Simulation.CultivationYear = 3;
    FieldManagement.FertilityStress = 0;
    FieldManagement.WeedCoverClosure = 30;
    FieldManagement.WeedShape = -0.01;
    FieldManagement.WeedReplacement = 0; // the weeds take none of the stand's gaps

    SeasonRunner runner;
    runner.Activate();
    rep_StopPoint stop;
    stop.Choice = StopChoice::Date;
    stop.StopDayNr = Crop.FirstCropDay + 9;
    runner.Continue(stop);
    runner.CloseOutputsForViewing();
    const rep_CanopyChart chart = CanopyChartOfRun(Crop.FirstCropDay, Crop.LastCropDay, 1);
    runner.ReopenOutputsAfterViewing();

    const double runCCx = runner.Budget().RunCCx;
    // The weeds of a thinned stand are not those of a full one.
    const double fullStand = WeedCCxFactor(30, Crop.CCx, -0.01) * Crop.CCx;
    ASSERT_GT(std::abs(runCCx - fullStand), 0.01);
    const double peak = *std::max_element(chart.WithDecline.begin(), chart.WithDecline.end());
    EXPECT_LE(peak, runCCx + 1e-9);
    EXPECT_GT(peak, runCCx - 0.005) << "full stand " << fullStand;
    runner.Close(false);
    CloseClimateDataFiles();
}

INSTANTIATE_TEST_SUITE_P(Crops, CanopyChart,
                         testing::Values(ChartCase{"calendar days", "Generic.CRO", 0},
                                         ChartCase{"calendar days, fertility stress", "Generic.CRO", 50},
                                         ChartCase{"degree days", "GenericGDD.CRO", 0}),
                         [](const testing::TestParamInfo<ChartCase>& info) {
                             std::string n = info.param.name;
                             std::replace_if(
                                 n.begin(), n.end(),
                                 [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
                             return n;
                         });

} // namespace
