// Reference seasons of the shipped example environment (observed weather of Wageningen): the output work
// files of each season, kept under tests/engine/golden/, so that any change to the path of a day shows
// (ReferenceSeasons.h says how they are compared).
//
// To write the reference files anew after an intended change of the model, run the test with
// SELVANOR_REGENERATE_GOLDEN=1 in the environment, look at the differences (yields, water balance) and
// commit them with the change.
#include "ReferenceSeasons.h"
#include "RunEnvironment.h"
#include "core/CropResponse.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "engine/SeasonRunner.h"
#include "project_files/ProjectLoading.h"
#include "results/OutputColumns.h"
#include "results/OutputReaders.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"
#include "support/ProgramFolder.h"
#include "support/TextHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

class ReferenceSeasons : public testing::Test {
protected:
    void SetUp() override {
        folder_.CopyResource("DATA");
        runenv::StartProgramIn(folder_.Root());
    }

    // Runs every run of the project and compares its outputs with the reference (kept in *outputs).
    void RunAndCompare(const std::string& project, const std::string& name, std::string* outputs = nullptr) {
        LoadProjectForRunning(project);
        SeasonRunner runner;
        ASSERT_TRUE(runenv::RunEveryRun(runner));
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

// A daily line of the output files leads with these columns (`DailyLeadingColumns`); the columns after
// them are taken by their entries in the files' column tables.
constexpr int DayColumn = 1;
constexpr int MonthColumn = 2;
constexpr int YearColumn = 3;
constexpr int DAPColumn = 4;

// The output files of a kept season written back into a folder of their own (a placeholder in place of
// the moment of writing, which the reference leaves out), so that the program's readers take their lines
// and a column is found by its table entry.
class KeptOutputs {
public:
    KeptOutputs(const test::ProgramFolder& folder, const std::string& outputs, const std::string& name)
        : folder_(folder.Path("kept/" + name + "/")) {
        std::map<std::string, std::vector<std::string>> files;
        std::vector<std::string>* file = nullptr;
        for (const std::string& line : test::SplitLines(outputs)) {
            if (line.rfind("==== ", 0) == 0) {
                file = &files[line.substr(5)];
                file->push_back("(the moment of writing)");
            } else if (file != nullptr) {
                file->push_back(line);
            }
        }
        for (const auto& [n, lines] : files)
            folder.WriteLines("kept/" + name + "/" + n, lines);
    }

    // The days of run `Run` in a daily file; none when the file holds no block of that run.
    std::vector<rep_OutputLine> Days(const std::string& file, int Run = 1) const {
        return ReadDailyOutputRun(folder_ + file, std::to_string(Run))
            .value_or(std::vector<rep_OutputLine>{});
    }
    std::vector<rep_OutputLine> Runs() const { return ReadRunLines(folder_ + "Run.OUT"); }
    std::optional<rep_HarvestRun> Cuttings(int Run) const {
        return ReadHarvestRun(folder_ + "Harvest.OUT", Run);
    }

private:
    std::string folder_;
};

// What the example's README promises: the saline rules irrigate every year, and the salt that the
// irrigation water and the water table bring builds up from one growing season to the next.
TEST_F(ReferenceSeasons, TheThreeRunProjectKeepingTheSoilWater) {
    std::string outputs;
    RunAndCompare(DataPath + "Wageningen.PRM", reference::ThreeRuns, &outputs);
    const KeptOutputs kept(folder_, outputs, reference::ThreeRuns);

    const std::vector<rep_OutputLine> runs = kept.Runs();
    ASSERT_EQ(runs.size(), 3u);
    for (const rep_OutputLine& run : runs) {
        SCOPED_TRACE("run " + std::to_string(static_cast<int>(run(ColumnNr(RunOut::RunNr)))));
        EXPECT_GT(run(ColumnNr(RunOut::Irri)), 50.0) << "irrigation (mm)";
        EXPECT_GT(run(ColumnNr(RunOut::SaltIn)), 0.5) << "salt brought in (ton/ha)";
    }
    // The salt in the profile at the end of each growing season (2 September).
    std::vector<double> atSeasonEnd;
    for (int r = 1; r <= 3; ++r)
        for (const rep_OutputLine& day : kept.Days("Salt.OUT", r))
            if (day(DayColumn) == 2 && day(MonthColumn) == 9)
                atSeasonEnd.push_back(day(ColumnNr(SaltOut::SaltTot)));
    ASSERT_EQ(atSeasonEnd.size(), 3u);
    EXPECT_LT(atSeasonEnd[0], atSeasonEnd[1]);
    EXPECT_LT(atSeasonEnd[1], atSeasonEnd[2]);
}

// What a later season is there to cover, read from its kept outputs: empty when they show it, else what
// they miss. Each is also put to a kept season that lacks what it covers, and must find it missing, so that
// a check that no longer looks at its path shows.
using PathCheck = std::string (*)(const KeptOutputs&);

// The weeds take their share of the canopy: the crop's own cover (CCw) stays below the total cover of crop
// and weeds (CC) on every day the canopy is more than sparse, the weeds' relative cover shows, and the
// season counts weed and soil fertility stress.
std::string WeedsShowTheirCoverReduction(const KeptOutputs& kept) {
    const std::vector<rep_OutputLine> runs = kept.Runs();
    if (runs.size() != 1) return "one run expected";
    if (!(runs[0](ColumnNr(RunOut::WeedStr)) >= 10.0)) return "no weed stress in Run.OUT";
    if (!(runs[0](ColumnNr(RunOut::FertStr)) > 0.0)) return "no soil fertility stress in Run.OUT";
    int covered = 0;
    for (const rep_OutputLine& day : kept.Days("Crop.OUT")) {
        if (day(ColumnNr(CropOut::CC)) < 5.0) continue;
        ++covered;
        if (!(day(ColumnNr(CropOut::CCw)) < day(ColumnNr(CropOut::CC))))
            return "the crop's cover equals the total cover on day " +
                   std::to_string(static_cast<int>(day(DAPColumn)));
        if (!(day(ColumnNr(CropOut::StWeed)) > 0.0))
            return "no weed cover on day " + std::to_string(static_cast<int>(day(DAPColumn)));
    }
    return covered >= 30 ? "" : "fewer than 30 days with a canopy";
}

// The climate's 10-day records spread over their days: each 10 days (the last of a month from the 21st to
// its end) get one rain total shared out evenly, while ETo and the temperatures change from day to day
// within them.
std::string TenDaySeriesSpreadOverDays(const KeptOutputs& kept) {
    const std::vector<rep_OutputLine> days = kept.Days("Clim.OUT");
    if (days.size() < 90) return "fewer than 90 days in Clim.OUT";
    int periods = 0, periodsWithChange = 0;
    for (size_t first = 0; first < days.size();) {
        const auto period = [](const rep_OutputLine& d) {
            const int day = static_cast<int>(d(DayColumn));
            return static_cast<int>(d(MonthColumn)) * 3 + (day > 20 ? 2 : (day > 10 ? 1 : 0));
        };
        size_t end = first;
        bool changes = false;
        while (end < days.size() && period(days[end]) == period(days[first])) {
            if (days[end](ColumnNr(ClimOut::Rain)) != days[first](ColumnNr(ClimOut::Rain)))
                return "the rain of a 10-day period differs from day to day (day " +
                       std::to_string(static_cast<int>(days[end](DAPColumn))) + ")";
            changes = changes || days[end](ColumnNr(ClimOut::ETo)) != days[first](ColumnNr(ClimOut::ETo)) ||
                      days[end](ColumnNr(ClimOut::Tmin)) != days[first](ColumnNr(ClimOut::Tmin));
            ++end;
        }
        // Whole periods only: the first and last may be cut by the simulation period.
        if (end - first >= 8) {
            ++periods;
            if (changes) ++periodsWithChange;
        }
        first = end;
    }
    if (periods < 9) return "fewer than 9 whole 10-day periods";
    return periodsWithChange * 10 >= periods * 9 ? "" : "ETo and Tmin hold still within the 10-day periods";
}

// The net irrigation requirement: Inet.OUT has the season's days and needs water on some of them; the
// requirement is what the water balance counts as irrigation, and it keeps the crop free of water stress.
std::string NetIrrigationRequirementShows(const KeptOutputs& kept) {
    const std::vector<rep_OutputLine> need = kept.Days("Inet.OUT");
    const std::vector<rep_OutputLine> balance = kept.Days("Wabal.OUT");
    if (need.empty() || need.size() != balance.size()) return "Inet.OUT does not hold the season's days";
    double sumNeed = 0.0, sumIrrigation = 0.0;
    int daysWithNeed = 0;
    for (size_t i = 0; i < need.size(); ++i) {
        sumNeed += need[i](ColumnNr(InetOut::Inet));
        sumIrrigation += balance[i](ColumnNr(WabalOut::Irri));
        if (need[i](ColumnNr(InetOut::Inet)) > 0.0) ++daysWithNeed;
    }
    if (daysWithNeed < 10 || sumNeed < 50.0) return "hardly any net irrigation requirement";
    if (std::abs(sumNeed - sumIrrigation) > 0.05 * need.size())
        return "the requirement is not the irrigation";
    const std::vector<rep_OutputLine> runs = kept.Runs();
    if (runs.size() != 1) return "one run expected";
    if (std::abs(runs[0](ColumnNr(RunOut::Irri)) - sumNeed) > 1.0)
        return "Run.OUT's irrigation is not the requirement";
    if (runs[0](ColumnNr(RunOut::StoStr)) != 0.0) return "the crop suffers stomatal closure";
    return "";
}

// What the later seasons are there to cover, read from their references, so that a reference written anew
// after a change of the model still covers it.
TEST_F(ReferenceSeasons, TheLaterSeasonsCoverTheirPaths) {
    // A forage crop cut every 40 days in each of its years.
    const KeptOutputs forage(folder_, reference::ReadReference("ForageCuttings"), "ForageCuttings");
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        const std::optional<rep_HarvestRun> cuttings = forage.Cuttings(run);
        ASSERT_TRUE(cuttings.has_value());
        ASSERT_FALSE(cuttings->Cuttings.empty()) << "no cutting";
        for (const rep_HarvestCutting& c : cuttings->Cuttings) {
            EXPECT_EQ(c.Year, 1992 + run);
            EXPECT_EQ(c.Interval, 40);
        }
    }

    // The table of any year holds 0.95 m on its last day and 0.90 m on its first, and the leap day of 1996
    // is simulated.
    const KeptOutputs groundwater(folder_, reference::ReadReference("AnyYearGroundwater"),
                                  "AnyYearGroundwater");
    std::map<std::string, double> depth;
    for (const rep_OutputLine& day : groundwater.Days("Wabal.OUT"))
        depth[std::to_string(static_cast<int>(day(DayColumn))) + "/" +
              std::to_string(static_cast<int>(day(MonthColumn))) + "/" +
              std::to_string(static_cast<int>(day(YearColumn)))] = day(ColumnNr(WabalOut::Zgwt));
    EXPECT_EQ(depth["31/12/1995"], 0.95);
    EXPECT_EQ(depth["1/1/1996"], 0.90);
    EXPECT_TRUE(depth.count("29/2/1996"));

    // The degree-day crop keeps its canopy up to the last day whose degree-days stay within the 1294 of its
    // cycle, and the run goes on to 31 December without it. The degree-days of each day come from the
    // temperatures of Clim.OUT, which the output of the day rounds.
    const KeptOutputs cool(folder_, reference::ReadReference("DegreeDaysCoolYear"), "DegreeDaysCoolYear");
    const std::vector<rep_OutputLine> days = cool.Days("Crop.OUT");
    const std::vector<rep_OutputLine> climate = cool.Days("Clim.OUT");
    ASSERT_EQ(days.size(), climate.size());
    ASSERT_FALSE(days.empty());
    EXPECT_EQ(days.back()(DayColumn), 31.0);
    EXPECT_EQ(days.back()(MonthColumn), 12.0);
    size_t last = 0;
    for (size_t i = 0; i < days.size(); ++i)
        if (days[i](DAPColumn) >= 1 && days[i](ColumnNr(CropOut::CC)) > 0.0) last = i;
    ASSERT_LT(last + 1, days.size());
    double sum = 0.0;
    for (size_t i = 0; i <= last + 1; ++i) {
        if (days[i](DAPColumn) < 1) continue;
        const double gdd =
            DailyGrowingDegrees(ProgramSettings.GDDMethod, 5.5, 30.0, climate[i](ColumnNr(ClimOut::Tmin)),
                                climate[i](ColumnNr(ClimOut::Tmax)));
        if (i == last + 1) {
            EXPECT_GT(rt::Round(sum + gdd), 1294) << "the crop ends before its degree-days are reached";
        } else {
            sum += gdd;
        }
    }
    EXPECT_LE(rt::Round(sum), 1294) << "the crop outlives its degree-days";

    // Each check finds its path in its own season and misses it in a season of the same crop and soil
    // without it.
    struct PathCase {
        const char* season;
        PathCheck check;
        const char* without;
    };
    for (const PathCase& c : {PathCase{"Weeds", WeedsShowTheirCoverReduction, "Rainfed"},
                              PathCase{"TenDayClimate", TenDaySeriesSpreadOverDays, "Rainfed"},
                              PathCase{"NetRequirement", NetIrrigationRequirementShows, "Rainfed"}}) {
        SCOPED_TRACE(c.season);
        EXPECT_EQ(c.check(KeptOutputs(folder_, reference::ReadReference(c.season), c.season)), "");
        EXPECT_NE(c.check(KeptOutputs(folder_, reference::ReadReference(c.without), c.without)), "")
            << c.without << " shows the path of " << c.season;
    }
}

} // namespace
