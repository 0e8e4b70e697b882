#include "engine/SeasonRunner.h"
#include "project_files/ProjectLoading.h"
#include "support/Dates.h"
#include "support/MeadowCrop.h"
#include "support/TextHelpers.h"

#include "OutputBalances.h"
#include "RunEnvironment.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Management.h"
#include "core/SoilFile.h"
#include "core/TempProcessing.h"
#include "engine/ClimateWorkFiles.h"
#include "engine/IrrigationOfDay.h"
#include "engine/Simul.h"
#include "environment/ChangedOnDisk.h"
#include "environment/Environment.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"
#include "support/ProgramFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using test::Day;

using testing::HasSubstr;

// Everything a test wants to know about the days of a run, gathered by the observer.
struct Recorder : RunObserver {
    struct Day {
        int run = 0;
        int dayNr = 0;
        double waterError = 0, saltError = 0;
        double rain = 0, irrigation = 0, infiltration = 0, runoff = 0, drainage = 0, rise = 0, E = 0, Tr = 0,
               ETo = 0;
        double saltBelowTable = 0; // ton/ha a water table inside the profile gave the compartments below it
    };
    std::vector<Day> days;
    std::vector<int> runsStarted; // first simulated day of every run started
    std::vector<std::array<double, MaxCompartments>> waterAtRunEnd, waterAtRunStart;
    std::vector<std::string> messages; // what the runs said at their starts
    std::function<void(SeasonRunner&)> onInputs;
    std::function<void(const SeasonRunner&, const rep_DayDone&)> onDay;
    int runNumber = 1;

    static std::array<double, MaxCompartments> Water() {
        std::array<double, MaxCompartments> w{};
        for (int i = 0; i < NrCompartments; ++i)
            w[i] = SoilCompartments[i].WaterContent;
        return w;
    }
    void RunStarted(const SeasonRunner& r) override {
        runNumber = r.RunNumber();
        runsStarted.push_back(r.CurrentDayNr());
        waterAtRunStart.push_back(Water());
    }
    void DayInputsGathered(SeasonRunner& r) override {
        if (onInputs) onInputs(r);
    }
    void DayDone(const SeasonRunner& r, const rep_DayDone& d) override {
        Day x;
        x.run = runNumber;
        x.dayNr = d.DayNr;
        x.waterError = d.WaterBalanceError;
        x.saltError = d.SaltBalanceError;
        x.rain = d.Rain;
        x.irrigation = d.Irrigation;
        x.infiltration = DayInfiltration;
        x.runoff = DayRunoff;
        x.drainage = DayDrainage;
        x.rise = DayCapillaryRise;
        x.E = DayE;
        x.Tr = DayTr;
        x.saltBelowTable = SaltAddedBelowTable;
        days.push_back(x);
        messages.insert(messages.end(), d.Messages.begin(), d.Messages.end());
        if (onDay) onDay(r, d);
    }
    void RunEnded(const SeasonRunner&) override { waterAtRunEnd.push_back(Water()); }
};

class SeasonRunnerTest : public testing::Test {
protected:
    void SetUp() override {
        runenv::StartProgramIn(folder_.Root());
        maturity_ = Crop.DaysToMaturity; // of the default crop the runs name
        runenv::WriteWeather(DataPath);
    }
    void TearDown() override { CloseClimateDataFiles(); }

    // Season 2014 of the default crop, sown on 1 April (its cycle decides the end).
    runenv::Run Season2014() const {
        const int sowing = Day(1, 4, 2014);
        return runenv::DefaultRun(DataPath, 1, sowing - 20, sowing + maturity_ + 15, sowing,
                                  sowing + maturity_ - 1);
    }
    std::string Project(const std::string& name, const std::vector<runenv::Run>& runs) const {
        runenv::WriteProject(DataPath + name, "Test project " + name, runs);
        return DataPath + name;
    }
    // Germination made late: the loaded run starts on a soil at wilting point without rain until 40 mm fall
    // twelve days after its sowing (inputs `rec` gives until its onInputs is cleared).
    static void DryUntilRainTwelveDaysAfterSowing(Recorder& rec) {
        Simulation.ResetProfileAtStart = false;
        for (int i = 0; i < NrCompartments; ++i)
            SoilCompartments[i].WaterContent = SoilHorizons[SoilCompartments[i].HorizonNr - 1].WP / 100.0;
        const int day1 = Crop.FirstCropDay;
        rec.onInputs = [day1](SeasonRunner& r) {
            if (r.CurrentDayNr() < day1 + 12) DayRain = 0.0;
            if (r.CurrentDayNr() == day1 + 12) DayRain = 40.0;
        };
    }
    // Three successive seasons; runs 2 and 3 keep the soil water of the run before.
    std::string ThreeRuns() const {
        std::vector<runenv::Run> runs;
        for (int y = 0; y < 3; ++y) {
            const int sowing = Day(15, 3, 2014 + y);
            runenv::Run r = runenv::DefaultRun(DataPath, y + 1, Day(1, 1, 2014 + y), Day(30, 9, 2014 + y),
                                               sowing, sowing + maturity_ - 1);
            if (y > 0)
                r.files[EntryInitialConditions] = {KeepSWCName, "Keep soil water profile of previous run"};
            runs.push_back(r);
        }
        return Project("Three.PRM", runs);
    }

    // The daily and seasonal work files of SIMUL without their time stamp lines.
    std::map<std::string, std::string> WorkFiles() const {
        std::map<std::string, std::string> files;
        std::vector<std::string> names(std::begin(DailyOutputFileNames), std::end(DailyOutputFileNames));
        names.push_back("Run.OUT");
        names.push_back("Harvest.OUT");
        for (const std::string& n : names) {
            std::vector<std::string> lines = test::SplitLines(folder_.Read("SIMUL/" + n));
            if (!lines.empty()) lines.erase(lines.begin());
            std::string text;
            for (const std::string& l : lines)
                text += l + "\n";
            files[n] = text;
        }
        return files;
    }

    test::ProgramFolder folder_;
    int maturity_ = 0;
};

// ---------------------------------------------------------------------------------------------------
// Stop points
// ---------------------------------------------------------------------------------------------------

struct StopCase {
    const char* name;
    std::function<std::vector<rep_StopPoint>(int first, int day1, int last)> clicks;
};

TEST_F(SeasonRunnerTest, EveryStopPointLeavesTheStateOfARunToTheEnd) {
    LoadProjectForRunning(Project("One.PRO", {Season2014()}));
    const int first = Simulation.FirstSimDay;
    const int day1 = Crop.FirstCropDay;
    const int last = Simulation.LastSimDay;
    ASSERT_LT(first, day1);

    auto date = [](int d) {
        rep_StopPoint s;
        s.Choice = StopChoice::Date;
        s.StopDayNr = d;
        return s;
    };
    auto step = [](int n) {
        rep_StopPoint s;
        s.Choice = StopChoice::DayStep;
        s.DayStep = n;
        return s;
    };
    const std::vector<StopCase> cases = {
        {"to the end", [](int, int, int) { return std::vector<rep_StopPoint>{rep_StopPoint{}}; }},
        {"one day a click",
         [&](int f, int, int l) {
             return std::vector<rep_StopPoint>(static_cast<size_t>(l - f + 1), step(1));
         }},
        {"steps of 9 days",
         [&](int f, int, int l) {
             return std::vector<rep_StopPoint>(static_cast<size_t>((l - f) / 9 + 1), step(9));
         }},
        {"stop before Day 1, then to the end",
         [&](int, int d1, int) {
             return std::vector<rep_StopPoint>{date(d1 - 1), rep_StopPoint{}};
         }},
        {"stop on Day 1, then a date, then to the end",
         [&](int, int d1, int) {
             return std::vector<rep_StopPoint>{date(d1), date(d1 + 50), rep_StopPoint{}};
         }},
    };

    std::map<std::string, std::string> reference;
    rep_SeasonTotals referenceTotals;
    std::array<double, MaxCompartments> referenceWater{};
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        LoadProjectForRunning(DataPath + "One.PRO");
        Recorder rec;
        SeasonRunner runner(&rec);
        runner.Activate();
        for (const rep_StopPoint& s : c.clicks(first, day1, last)) {
            ASSERT_NE(runner.RunState(), RunPhase::AllRunsEnded) << "the run ended before the last click";
            runner.Continue(s);
        }
        ASSERT_EQ(runner.RunState(), RunPhase::AllRunsEnded);
        ASSERT_EQ(rec.days.size(), static_cast<size_t>(last - first + 1));
        for (size_t i = 0; i < rec.days.size(); ++i)
            ASSERT_EQ(rec.days[i].dayNr, first + static_cast<int>(i)) << "every day once, in order";
        const auto files = WorkFiles();
        if (reference.empty()) {
            reference = files;
            referenceTotals = SeasonTotals;
            referenceWater = Recorder::Water();
            EXPECT_GT(SeasonTotals.Sums[12], 1.0) << "the season grew no crop";
        } else {
            for (const auto& [name, text] : reference)
                EXPECT_EQ(files.at(name), text) << name;
            for (int k = 0; k < NrSeasonTotals; ++k)
                EXPECT_DOUBLE_EQ(SeasonTotals.Sums[k], referenceTotals.Sums[k]) << "season sum " << k + 1;
            EXPECT_EQ(Recorder::Water(), referenceWater);
        }
        runner.Close(false);
    }
}

TEST_F(SeasonRunnerTest, StopDatesAndStepsStopWhereAsked) {
    LoadProjectForRunning(Project("One.PRO", {Season2014()}));
    const int first = Simulation.FirstSimDay;
    const int last = Simulation.LastSimDay;
    Recorder rec;
    SeasonRunner runner(&rec);
    runner.Activate();
    EXPECT_EQ(runner.RunState(), RunPhase::NotStarted);
    EXPECT_EQ(runner.CurrentDayNr(), first);

    rep_StopPoint s;
    s.Choice = StopChoice::Date;
    s.StopDayNr = first; // not after the first day: the click runs nothing
    runner.Continue(s);
    EXPECT_TRUE(rec.days.empty());
    EXPECT_EQ(runner.RunState(), RunPhase::NotStarted);

    s.StopDayNr = first + 10;
    runner.Continue(s);
    EXPECT_EQ(rec.days.size(), 11u);
    EXPECT_EQ(runner.RunState(), RunPhase::Running);
    EXPECT_EQ(runner.CurrentDayNr(), first + 11);

    s.Choice = StopChoice::DayStep;
    s.DayStep = 1000; // never past the end of the run
    runner.Continue(s);
    EXPECT_EQ(rec.days.back().dayNr, last);
    EXPECT_EQ(runner.RunState(), RunPhase::AllRunsEnded);

    // A stop request ends the click after the day being simulated; the run goes on at the next click.
    rec.days.clear();
    rec.onDay = [&runner](const SeasonRunner& r, const rep_DayDone&) {
        if (r.CurrentDayNr() - 1 == Simulation.FirstSimDay + 4) runner.RequestStop();
    };
    runner.Continue(rep_StopPoint{}); // REPEAT
    EXPECT_EQ(rec.days.size(), 5u);
    EXPECT_EQ(runner.RunState(), RunPhase::Running);
    rec.onDay = nullptr;
    runner.Continue(rep_StopPoint{});
    EXPECT_EQ(rec.days.back().dayNr, last);
    runner.Close(false);
}

// ---------------------------------------------------------------------------------------------------
// Balances, files and season lines
// ---------------------------------------------------------------------------------------------------

struct Scenario {
    const char* name;
    std::function<std::string(SeasonRunnerTest&)> project;
};

class SeasonScenarios : public SeasonRunnerTest {
public:
    std::string Rainfed() { return Project("Rainfed.PRO", {Season2014()}); }
    std::string Schedule() {
        runenv::WriteSchedule(DataPath + "Sched.IRR",
                              {{{10, 30, 0.5}}, {{30, 40, 0.5}}, {{50, 40, 0.8}}, {{70, 50, 0.8}}});
        runenv::Run r = Season2014();
        r.files[EntryIrrigation] = {"Sched.IRR", DataPath};
        return Project("Schedule.PRO", {r});
    }
    std::string SalineGenerated() {
        runenv::WriteGenerationRules(DataPath + "Saline.IRR", 50, 2.5);
        runenv::WriteGroundwater(DataPath + "Shallow.GWT");
        runenv::Run r = Season2014();
        r.files[EntryIrrigation] = {"Saline.IRR", DataPath};
        r.files[EntryGroundwater] = {"Shallow.GWT", DataPath};
        return Project("Saline.PRO", {r});
    }
    std::string ThreeRunProject() { return ThreeRuns(); }
};

TEST_F(SeasonScenarios, EveryDayBalancesAndTheFilesHoldEveryDayOnceAndAddUp) {
    const std::vector<Scenario> scenarios = {
        {"rainfed", [](SeasonRunnerTest& t) { return static_cast<SeasonScenarios&>(t).Rainfed(); }},
        {"schedule", [](SeasonRunnerTest& t) { return static_cast<SeasonScenarios&>(t).Schedule(); }},
        {"generated saline, shallow water table",
         [](SeasonRunnerTest& t) { return static_cast<SeasonScenarios&>(t).SalineGenerated(); }},
        {"three runs keeping the soil water",
         [](SeasonRunnerTest& t) { return static_cast<SeasonScenarios&>(t).ThreeRunProject(); }},
    };
    for (const Scenario& sc : scenarios) {
        SCOPED_TRACE(sc.name);
        LoadProjectForRunning(sc.project(*this));
        Recorder rec;
        SeasonRunner runner(&rec);
        runner.Activate();
        const int runs = runner.RunCount();
        rep_StopPoint all;
        all.RunNrToGo = runs;
        runner.Continue(all);
        ASSERT_EQ(runner.RunState(), RunPhase::AllRunsEnded);
        ASSERT_EQ(static_cast<int>(rec.runsStarted.size()), runs);

        for (const Recorder::Day& d : rec.days) {
            ASSERT_LT(std::abs(d.waterError), 1e-6) << "water, day " << DayNumberToText(d.dayNr);
            ASSERT_LT(std::abs(d.saltError), 1e-9) << "salt, day " << DayNumberToText(d.dayNr);
        }

        // Days per run, as the observer saw them.
        std::vector<std::vector<const Recorder::Day*>> perRun(static_cast<size_t>(runs));
        for (const Recorder::Day& d : rec.days)
            perRun[static_cast<size_t>(d.run - 1)].push_back(&d);

        // Each daily file: per run block, one line per simulated day, dated as the day.
        for (const char* name : DailyOutputFileNames) {
            if (std::string(name) == "Inet.OUT") continue; // written only for the net requirement
            const std::vector<std::string> lines =
                test::SplitLines(folder_.Read(std::string("SIMUL/") + name));
            int run = 0;
            size_t k = 0;
            std::vector<size_t> counts(static_cast<size_t>(runs), 0);
            for (const std::string& line : lines) {
                if (line.find("Run:") != std::string::npos || line.find("Run number") != std::string::npos) {
                    ++run;
                    k = 0;
                    continue;
                }
                const std::vector<double> v = rt::ScanReals(line);
                if (run == 0 || v.size() < 5 || line.find("=") != std::string::npos) continue;
                const int dayNr = Day(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]));
                ASSERT_LT(k, perRun[static_cast<size_t>(run - 1)].size()) << name << ": more lines than days";
                ASSERT_EQ(dayNr, perRun[static_cast<size_t>(run - 1)][k]->dayNr) << name << " run " << run;
                ++counts[static_cast<size_t>(run - 1)];
                ++k;
            }
            ASSERT_EQ(run, runs) << name << ": one block per run";
            for (int r = 0; r < runs; ++r)
                EXPECT_EQ(counts[static_cast<size_t>(r)], perRun[static_cast<size_t>(r)].size()) << name;
        }

        // The season line of every run: its sums are the sums of the run's days (printed without decimals),
        // and the water balance file carries the same days.
        const std::vector<std::string> runLines = test::SplitLines(folder_.Read("SIMUL/Run.OUT"));
        std::vector<std::vector<double>> seasons;
        for (size_t i = 5; i < runLines.size(); ++i)
            if (!rt::Trim(runLines[i]).empty()) seasons.push_back(rt::ScanReals(runLines[i]));
        ASSERT_EQ(static_cast<int>(seasons.size()), runs);
        for (int r = 0; r < runs; ++r) {
            double rain = 0, irri = 0, inf = 0, ro = 0, dr = 0, cr = 0, E = 0, Tr = 0;
            for (const Recorder::Day* d : perRun[static_cast<size_t>(r)]) {
                rain += d->rain;
                irri += d->irrigation;
                inf += d->infiltration;
                ro += d->runoff;
                dr += d->drainage;
                cr += d->rise;
                E += d->E;
                Tr += d->Tr;
            }
            const std::vector<double>& s = seasons[static_cast<size_t>(r)];
            // RunNr Day1 Month1 Year1 Rain ETo GD CO2 Irri Infilt Runoff Drain Upflow E E/Ex Tr
            EXPECT_EQ(s[0], r + 1);
            const struct {
                size_t col;
                double sum;
                const char* what;
            } checks[] = {{4, rain, "rain"},      {8, irri, "irrigation"},  {9, inf, "infiltration"},
                          {10, ro, "runoff"},     {11, dr, "drainage"},     {12, cr, "capillary rise"},
                          {13, E, "evaporation"}, {15, Tr, "transpiration"}};
            for (const auto& c : checks)
                EXPECT_NEAR(s[c.col], c.sum, 0.5 + 1e-9) << c.what << ", run " << r + 1;
        }
        if (std::string(sc.name) == "schedule") {
            EXPECT_NEAR(seasons[0][8], 160.0, 0.5) << "every event of the schedule is applied once";
        }
        if (std::string(sc.name) == "generated saline, shallow water table") {
            EXPECT_GT(seasons[0][8], 30.0) << "the rule never irrigated";
            EXPECT_GT(seasons[0][12], 1.0) << "no capillary rise from the shallow table";
            // The table stands inside the profile early in the run, and its salt must reach the files.
            EXPECT_TRUE(std::any_of(rec.days.begin(), rec.days.end(),
                                    [](const Recorder::Day& d) { return d.saltBelowTable > 0.01; }));
        }

        // A user closes the water and salt balances from the written files alone.
        const std::vector<std::string> faults = balances::Faults(
            {folder_.Read("SIMUL/Wabal.OUT"), folder_.Read("SIMUL/Salt.OUT"), folder_.Read("SIMUL/Run.OUT")});
        EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first: " << faults.front();
        runner.Close(false);
        EXPECT_FALSE(folder_.Exists("SIMUL/Run.OUT"));
        EXPECT_FALSE(folder_.Exists("SIMUL/Wabal.OUT"));
    }
}

TEST_F(SeasonRunnerTest, KeepSWCRunsStartFromTheSoilWaterThePreviousRunLeft) {
    LoadProjectForRunning(ThreeRuns());
    Recorder rec;
    SeasonRunner runner(&rec);
    runner.Activate();
    runner.Continue(rep_StopPoint{}); // run 1 to its end
    EXPECT_EQ(runner.RunState(), RunPhase::RunEnded);
    EXPECT_EQ(runner.RunNumber(), 2);
    runner.Continue(rep_StopPoint{}); // NEXT RUN: run 2
    runner.Continue(rep_StopPoint{}); // run 3
    EXPECT_EQ(runner.RunState(), RunPhase::AllRunsEnded);
    ASSERT_EQ(rec.waterAtRunEnd.size(), 3u);
    ASSERT_EQ(rec.waterAtRunStart.size(), 3u);
    for (size_t r = 1; r < 3; ++r)
        for (int i = 0; i < NrCompartments; ++i)
            EXPECT_DOUBLE_EQ(rec.waterAtRunStart[r][i], rec.waterAtRunEnd[r - 1][i])
                << "run " << r + 1 << ", " << i;
    // The first run starts at field capacity; the dry end of a season is not field capacity.
    EXPECT_NE(rec.waterAtRunStart[1], rec.waterAtRunStart[0]);
    runner.Close(false);
}

// KEEP chosen before any run keeps a profile that no day has touched: the season, and the evaporation of
// its first dry days above all, is that of RESET.
TEST_F(SeasonRunnerTest, KeepBeforeAnyRunEvaporatesAsResetFromTheFirstDay) {
    const int sowing = Day(1, 4, 2014);
    runenv::Run run =
        runenv::DefaultRun(DataPath, 1, sowing, sowing + maturity_ + 15, sowing, sowing + maturity_ - 1);
    const std::string project = Project("Dry.PRO", {run});
    auto season = [&](bool keep) {
        LoadProjectForRunning(project);
        if (keep) {
            CompartmentValues thickness{};
            for (int i = 0; i < MaxCompartments; ++i)
                thickness[i] = SoilCompartments[i].Thickness;
            EXPECT_FALSE(ChangeCompartments(NrCompartments, thickness, false).has_value());
            EXPECT_FALSE(Simulation.ResetProfileAtStart);
        }
        Recorder rec;
        SeasonRunner runner(&rec);
        runner.Activate();
        runner.Continue(rep_StopPoint{});
        runner.Close(false);
        return rec.days;
    };
    const std::vector<Recorder::Day> reset = season(false);
    const std::vector<Recorder::Day> keep = season(true);
    ASSERT_EQ(reset.size(), keep.size());
    ASSERT_GT(reset.size(), 5u);
    ASSERT_EQ(reset[0].rain, 0.0) << "the season must start dry";
    double Ereset = 0.0, Ekeep = 0.0;
    for (size_t d = 0; d < reset.size(); ++d) {
        Ereset += reset[d].E;
        Ekeep += keep[d].E;
    }
    const auto differs =
        std::mismatch(reset.begin(), reset.end(), keep.begin(),
                      [](const Recorder::Day& a, const Recorder::Day& b) { return a.E == b.E; });
    EXPECT_EQ(differs.first, reset.end())
        << "day " << (differs.first - reset.begin()) + 1 << ": E " << differs.second->E << " mm under KEEP, "
        << differs.first->E << " mm under RESET";
    EXPECT_DOUBLE_EQ(Ekeep, Ereset);
}

TEST_F(SeasonRunnerTest, ASecondRunOfTheProjectGivesTheSameOutputs) {
    const std::string project = ThreeRuns();
    std::vector<std::map<std::string, std::string>> saved;
    for (int pass = 0; pass < 2; ++pass) {
        LoadProjectForRunning(project);
        SeasonRunner runner;
        runner.Activate();
        rep_StopPoint all;
        all.RunNrToGo = 3;
        runner.Continue(all);
        ASSERT_TRUE(runner.Close(true));
        std::map<std::string, std::string> files;
        for (const auto& e : std::filesystem::directory_iterator(OutputPath)) {
            std::vector<std::string> lines =
                test::SplitLines(folder_.Read("OUTP/" + e.path().filename().string()));
            // The time stamp line says when the file was written; everything else must be the same.
            std::string text;
            for (size_t i = 1; i < lines.size(); ++i)
                text += lines[i] + "\n";
            files[e.path().filename().string()] = text;
        }
        saved.push_back(files);
        EXPECT_FALSE(folder_.Exists("SIMUL/Wabal.OUT")) << "work files are left after the transfer";
    }
    ASSERT_GE(saved[0].size(), 10u);
    EXPECT_EQ(saved[0], saved[1]);
    EXPECT_EQ(saved[0].count("ThreWabal.OUT") + saved[0].count("ThreeWabal.OUT"), 1u);
}

// The work files of a run (the climate of its days, the state of its last stop for the update window,
// the output files not kept) live while the run window shows the run: closing it, with or without
// keeping the outputs, leaves SIMUL as the run found it.
TEST_F(SeasonRunnerTest, ClosingLeavesNoWorkFileOfTheRunInSimul) {
    const std::string project = Project("One.PRO", {Season2014()});
    const auto simulFiles = [&] {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(SimulPath))
            names.insert(e.path().filename().string());
        return names;
    };
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "outputs kept" : "outputs not kept");
        LoadProjectForRunning(project);
        const std::set<std::string> before = simulFiles();
        SeasonRunner runner;
        runner.Activate();
        rep_StopPoint s;
        s.Choice = StopChoice::Date;
        s.StopDayNr = Simulation.FirstSimDay + 30;
        runner.Continue(s);
        ASSERT_TRUE(folder_.Exists(std::string("SIMUL/") + ExchangeFileName)) << "written at the stop";
        runner.Close(save);
        EXPECT_EQ(simulFiles(), before);
    }
}

// ---------------------------------------------------------------------------------------------------
// Faults
// ---------------------------------------------------------------------------------------------------

TEST_F(SeasonRunnerTest, AMissingClimateFileErasesTheWorkFilesAndRefusesTheRun) {
    const std::string project = Project("One.PRO", {Season2014()});
    const struct { const char* file; } cases[] = {{"Test.CLI"}, {"Test.ETo"}, {"Test.PLU"}, {"Test.Tnx"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        runenv::WriteWeather(DataPath);
        LoadProjectForRunning(project);
        // Work files of an earlier run.
        for (const char* w : {"SIMUL/EToData.SIM", "SIMUL/RainData.SIM", "SIMUL/TempData.SIM"})
            folder_.Write(w, "    1.0000\n");
        folder_.Remove(std::string("DATA/") + c.file);
        SeasonRunner runner;
        try {
            runner.Activate();
            FAIL() << "the run started without its climate";
        } catch (const rt::InOutError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.file));
        }
        for (const char* w : {"SIMUL/EToData.SIM", "SIMUL/RainData.SIM", "SIMUL/TempData.SIM"})
            EXPECT_FALSE(folder_.Exists(w)) << w;
        EXPECT_EQ(runner.RunState(), RunPhase::NotStarted);
        runner.Close(false);
    }
}

TEST_F(SeasonRunnerTest, ASeriesShorterThanThePeriodIsRefusedBeforeTheFirstDay) {
    runenv::WriteWeather(DataPath, 200); // to 19 July 2014
    const std::string project = Project("One.PRO", {Season2014()});
    LoadProjectForRunning(project);
    Recorder rec;
    SeasonRunner runner(&rec);
    try {
        runner.Activate();
        FAIL() << "a series shorter than the period was accepted";
    } catch (const rt::InOutError& e) {
        EXPECT_THAT(e.what(), HasSubstr("Test.")); // the series file
        EXPECT_THAT(e.what(), HasSubstr(rt::Trim(DayNumberToText(Simulation.LastSimDay))));
    }
    EXPECT_TRUE(rec.days.empty());
    runner.Close(false);
}

// A series holding the import's mark of a missing value (-999.0) on a day of the period is no weather: the
// run is refused before its first day, naming the series and the line, whichever series holds it.
TEST_F(SeasonRunnerTest, ASeriesHoldingTheMarkOfAMissingValueIsRefusedNamingFileAndLine) {
    const runenv::Run season = Season2014();
    const int record = season.sim1 + 40 - Day(1, 1, 2014); // a day of the period, 0 for the first record
    const int line = 9 + record;
    const struct {
        const char* file;
        const char* marked; // the record as it stands in the file
    } cases[] = {{"Test.ETo", "   -999.0"}, {"Test.PLU", "   -999.0"}, {"Test.Tnx", "      8.5   -999.0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        runenv::WriteWeather(DataPath);
        std::vector<std::string> lines = test::SplitLines(folder_.Read(std::string("DATA/") + c.file));
        lines.at(static_cast<size_t>(line - 1)) = c.marked;
        runenv::WriteLines(DataPath + c.file, lines);
        Recorder rec;
        SeasonRunner runner(&rec);
        try {
            LoadProjectForRunning(Project("One.PRO", {season}));
            runner.Activate();
            FAIL() << "a season ran on the mark of a missing value";
        } catch (const rt::InOutError& e) {
            EXPECT_THAT(e.FileName(), HasSubstr(c.file));
            EXPECT_EQ(e.Line(), line);
            EXPECT_THAT(e.What(), HasSubstr("missing"));
        }
        EXPECT_TRUE(rec.days.empty());
        runner.Close(false);
    }
}

// A project dated 1992 (a leap year) on a climate not linked to a year: every day reads the record of its
// own day and month, 29 February that of 1 March; a series of part of the year serves the days it holds.
TEST_F(SeasonRunnerTest, AClimateNotLinkedToAYearGivesEachDayOfADatedProjectItsDayAndMonth) {
    const struct {
        int day, month; // of the ETo series' first record in 1901
        int records;
    } cases[] = {{1, 1, 365}, {1, 2, 303}}; // a whole year; 1 February to 30 November
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        std::vector<std::string> eto, rain, tnx;
        for (int k = 0; k < c.records; ++k)
            eto.push_back(rt::FormatReal(2.0 + (k + 1) / 1000.0, 10, 3)); // record k + 1 in its decimals
        for (int i = 0; i < 365; ++i) {
            rain.push_back(rt::FormatReal(runenv::RainOfDay(i), 9, 1));
            tnx.push_back(rt::FormatReal(runenv::TminOfDay(i), 9, 1) +
                          rt::FormatReal(runenv::TmaxOfDay(i), 9, 1));
        }
        runenv::WriteLines(DataPath + "Any.ETo",
                           test::SplitLines(test::SeriesText("Any ETo", 1, c.day, c.month, 1901, eto)));
        runenv::WriteLines(DataPath + "Any.PLU",
                           test::SplitLines(test::SeriesText("Any rain", 1, 1, 1, 1901, rain)));
        runenv::WriteLines(DataPath + "Any.Tnx",
                           test::SplitLines(test::SeriesText("Any T", 1, 1, 1, 1901, tnx)));
        SaveClimateFile(DataPath + "Any.CLI", "Any year", "Any.Tnx", "Any.ETo", "Any.PLU", "MaunaLoa.CO2");

        const int sowing = Day(1, 4, 1992);
        runenv::Run run = runenv::DefaultRun(DataPath, 1, Day(20, 2, 1992), sowing + maturity_ + 15, sowing,
                                             sowing + maturity_ - 1);
        ASSERT_LT(run.sim2, Day(30, 11, 1992));
        for (auto [entry, name] : {std::pair{EntryClimate, "Any.CLI"},
                                   {EntryTemperature, "Any.Tnx"},
                                   {EntryETo, "Any.ETo"},
                                   {EntryRain, "Any.PLU"}})
            run.files[entry].first = name;
        LoadProjectForRunning(Project("Any.PRO", {run}));

        Recorder rec;
        std::map<int, double> eto1992; // ETo of each day as the day reads it
        rec.onInputs = [&](SeasonRunner& r) { eto1992[r.CurrentDayNr()] = DayETo; };
        SeasonRunner runner(&rec);
        ASSERT_TRUE(runenv::RunEveryRun(runner));
        runner.Close(false);

        ASSERT_EQ(eto1992.size(), static_cast<size_t>(run.sim2 - run.sim1 + 1));
        const int seriesStart = Day(c.day, c.month, 1901);
        for (const auto& [dayNr, value] : eto1992) {
            int d = 0, m = 0, y = 0;
            DayNumberToDate(dayNr, d, m, y);
            ASSERT_EQ(y, 1992);
            const int record = (m == 2 && d == 29 ? Day(1, 3, 1901) : Day(d, m, 1901)) - seriesStart + 1;
            ASSERT_NEAR(value, 2.0 + record / 1000.0, 1e-9) << d << "/" << m;
        }
        EXPECT_NEAR(eto1992.at(Day(29, 2, 1992)), eto1992.at(Day(1, 3, 1992)), 1e-9);
    }
}

TEST_F(SeasonRunnerTest, AViewerReadsEveryDayWrittenAndAFailingViewerLeavesTheFilesToTheRun) {
    LoadProjectForRunning(Project("One.PRO", {Season2014()}));
    SeasonRunner runner;
    runner.Activate();
    rep_StopPoint step;
    step.Choice = StopChoice::DayStep;
    step.DayStep = 30;
    runner.Continue(step);
    std::string seen;
    runner.WithOutputsClosed([&] { seen = folder_.Read("SIMUL/Wabal.OUT"); });
    EXPECT_THROW(runner.WithOutputsClosed([] { throw rt::InOutError("Viewer", 0, "cannot show"); }),
                 rt::InOutError);
    runner.Continue(rep_StopPoint{});
    ASSERT_EQ(runner.RunState(), RunPhase::AllRunsEnded);
    std::string whole;
    runner.WithOutputsClosed([&] { whole = folder_.Read("SIMUL/Wabal.OUT"); });
    // The viewer had the first 30 days whole; the run wrote the rest after them into the same file.
    EXPECT_EQ(whole.substr(0, seen.size()), seen);
    const size_t rest = Simulation.LastSimDay - Simulation.FirstSimDay + 1 - 30;
    EXPECT_EQ(test::SplitLines(whole).size(), test::SplitLines(seen).size() + rest);
    runner.Close(false);
}

TEST_F(SeasonRunnerTest, AFileErrorInTheDayLoopLeavesTheRunnerUsableAndTransfersNothing) {
    LoadProjectForRunning(Project("One.PRO", {Season2014()}));
    Recorder rec;
    SeasonRunner runner(&rec);
    runner.Activate();
    const int first = Simulation.FirstSimDay;
    rec.onDay = [first](const SeasonRunner& r, const rep_DayDone&) {
        if (r.CurrentDayNr() == first + 30) CloseClimateDataFiles(); // the work file is gone mid-run
    };
    try {
        runner.Continue(rep_StopPoint{});
        FAIL() << "the error was swallowed";
    } catch (const rt::InOutError& e) {
        EXPECT_THAT(e.what(), HasSubstr("EToData.SIM"));
    }
    EXPECT_EQ(runner.RunState(), RunPhase::NotStarted);
    EXPECT_TRUE(runner.OutputsIncomplete());
    // The window goes on: a new click starts the run again and completes it.
    rec.onDay = nullptr;
    rec.days.clear();
    runner.Continue(rep_StopPoint{});
    EXPECT_EQ(runner.RunState(), RunPhase::AllRunsEnded);
    EXPECT_EQ(rec.days.front().dayNr, first);
    EXPECT_FALSE(runner.OutputsIncomplete());

    // A broken run never reaches the output folder.
    SeasonRunner broken(&rec);
    LoadProjectForRunning(DataPath + "One.PRO");
    broken.Activate();
    rec.onDay = [first](const SeasonRunner& r, const rep_DayDone&) {
        if (r.CurrentDayNr() == first + 5) CloseClimateDataFiles();
    };
    EXPECT_THROW(broken.Continue(rep_StopPoint{}), rt::InOutError);
    EXPECT_FALSE(broken.Close(true));
    EXPECT_TRUE(std::filesystem::is_empty(OutputPath));
    EXPECT_FALSE(folder_.Exists("SIMUL/Wabal.OUT"));
}

TEST_F(SeasonRunnerTest, TypedValuesStandInForMissingSeriesAndATypingErrorLosesNothing) {
    runenv::Run r = Season2014();
    r.files[EntryETo] = {NoFileName, NoFileName};
    r.files[EntryRain] = {NoFileName, NoFileName};
    r.files[EntryClimate] = {NoFileName, NoFileName};
    LoadProjectForRunning(Project("Typed.PRO", {r}));
    Recorder rec;
    SeasonRunner runner(&rec);
    runner.Activate();
    EXPECT_TRUE(runner.TypedEToEnabled());
    rep_StopPoint oneDay;
    oneDay.Choice = StopChoice::DayStep;
    oneDay.DayStep = 1;
    runner.Typed().ETo = "5.5";
    runner.Typed().Rain = "12.0";
    runner.Continue(oneDay);
    ASSERT_EQ(rec.days.size(), 1u);
    EXPECT_DOUBLE_EQ(rec.days[0].rain, 12.0);
    // The next day starts from the ETo typed, and no rain or irrigation carried over.
    EXPECT_EQ(rt::Trim(runner.Typed().ETo), "5.5");
    EXPECT_EQ(rt::Trim(runner.Typed().Rain), "0.0");
    EXPECT_EQ(rt::Trim(runner.Typed().Irrigation), "0.0");

    runner.Typed().Rain = "1o";
    EXPECT_THROW(runner.Continue(oneDay), rt::ConvertError);
    EXPECT_EQ(rec.days.size(), 1u);
    EXPECT_EQ(runner.RunState(), RunPhase::Running);
    EXPECT_FALSE(runner.OutputsIncomplete());
    runner.Typed().Rain = "0";
    runner.Continue(oneDay);
    EXPECT_EQ(rec.days.back().dayNr, rec.days.front().dayNr + 1);
    runner.Close(false);
}

TEST_F(SeasonRunnerTest, RepeatAfterALateGerminationStartsFromTheRunsOwnFirstDay) {
    // The period follows the crop; a dry topsoil delays germination until the rain.
    runenv::Run r = Season2014();
    r.sim1 = r.crop1;
    r.sim2 = r.crop2;
    LoadProjectForRunning(Project("Late.PRO", {r}));
    const int first = Simulation.FirstSimDay;
    const int last = Simulation.LastSimDay;
    const int day1 = Crop.FirstCropDay;
    Recorder rec;
    DryUntilRainTwelveDaysAfterSowing(rec);
    SeasonRunner runner(&rec);
    runner.Activate();
    runner.Continue(rep_StopPoint{});
    rec.onInputs = nullptr;
    ASSERT_EQ(runner.RunState(), RunPhase::AllRunsEnded);
    ASSERT_GT(Simulation.LastSimDay, last) << "germination was not late: the test shows nothing";
    ASSERT_GT(Crop.FirstCropDay, day1);

    const size_t daysOfRun1 = rec.days.size();
    rep_StopPoint oneDay;
    oneDay.Choice = StopChoice::DayStep;
    oneDay.DayStep = 1;
    runner.Continue(oneDay); // REPEAT
    ASSERT_EQ(rec.runsStarted.size(), 2u);
    EXPECT_EQ(rec.runsStarted[1], first);
    ASSERT_EQ(rec.days.size(), daysOfRun1 + 1);
    EXPECT_EQ(rec.days.back().dayNr, first);
    EXPECT_EQ(Crop.FirstCropDay, day1);
    EXPECT_EQ(Simulation.LastSimDay, last);
    runner.Close(false);
}

// A run that keeps the soil water of a run lengthened by a late germination starts the day after it only
// where the two would overlap; written with days between them, it runs its own days on the soil water left.
TEST_F(SeasonRunnerTest, AKeptSoilWaterRunAfterALateGerminationRunsItsOwnDays) {
    runenv::Run first = Season2014();
    first.sim1 = first.crop1;
    first.sim2 = first.crop2;
    const int sowing = Day(15, 3, 2015);
    struct Case {
        const char* name;
        int sim1; // of run 2
        bool movesToTheDayAfter;
    };
    const Case cases[] = {
        {"a gap of months", Day(1, 11, 2014), false},
        // The day after run 1's written end: only its lengthened days overlap run 2 (written over run 1's own
        // days, run 2 would share its season, which the project reader refuses).
        {"a start the lengthened run overlaps", first.sim2 + 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runenv::Run second =
            runenv::DefaultRun(DataPath, 2, c.sim1, sowing + maturity_ + 10, sowing, sowing + maturity_ - 1);
        second.files[EntryInitialConditions] = {KeepSWCName, "Keep soil water profile of previous run"};
        LoadProjectForRunning(Project("Gap.PRM", {first, second}));
        Recorder rec;
        DryUntilRainTwelveDaysAfterSowing(rec);
        SeasonRunner runner(&rec);
        runner.Activate();
        runner.Continue(rep_StopPoint{});
        rec.onInputs = nullptr;
        const int lengthenedEnd = Simulation.LastSimDay;
        ASSERT_GT(lengthenedEnd, first.sim2) << "germination was not late: the test shows nothing";
        runner.Continue(rep_StopPoint{}); // run 2
        ASSERT_EQ(runner.RunState(), RunPhase::AllRunsEnded);
        runner.Close(false);
        ASSERT_EQ(rec.runsStarted.size(), 2u);
        const int start = c.movesToTheDayAfter ? lengthenedEnd + 1 : c.sim1;
        EXPECT_EQ(rec.runsStarted[1], start);
        std::vector<Recorder::Day> kept;
        std::copy_if(rec.days.begin(), rec.days.end(), std::back_inserter(kept),
                     [](const Recorder::Day& d) { return d.run == 2; });
        EXPECT_EQ(static_cast<int>(kept.size()), second.sim2 - start + 1);
        double rain = 0.0;
        for (const Recorder::Day& d : kept)
            rain += d.rain;
        double ownRain = 0.0;
        for (int d = start; d <= second.sim2; ++d)
            ownRain += runenv::RainOfDay(d - Day(1, 1, runenv::WeatherYear));
        EXPECT_NEAR(rain, ownRain, 1e-6);

        // The same days run alone from the soil water run 1 left give the same days: drainage,
        // evaporation, transpiration and the soil water at the end.
        if (c.movesToTheDayAfter) continue;
        runenv::Run alone = second;
        alone.year = 1;
        alone.files[EntryInitialConditions] = {NoFileName, NoFileName};
        LoadProjectForRunning(Project("Alone.PRO", {alone}));
        Simulation.ResetProfileAtStart = false;
        for (int i = 0; i < NrCompartments; ++i)
            SoilCompartments[i].WaterContent = rec.waterAtRunEnd[0][static_cast<size_t>(i)];
        Recorder own;
        SeasonRunner ownRunner(&own);
        ownRunner.Activate();
        ownRunner.Continue(rep_StopPoint{});
        ownRunner.Close(false);
        ASSERT_EQ(own.days.size(), kept.size());
        const auto sums = [](const std::vector<Recorder::Day>& days) {
            std::array<double, 3> s{};
            for (const Recorder::Day& d : days) {
                s[0] += d.drainage;
                s[1] += d.E;
                s[2] += d.Tr;
            }
            return s;
        };
        EXPECT_GT(sums(kept)[2], 10.0) << "no crop transpired: the test shows nothing";
        EXPECT_EQ(sums(kept), sums(own.days));
        EXPECT_EQ(rec.waterAtRunEnd[1], own.waterAtRunEnd[0]);
    }
}

TEST_F(SeasonRunnerTest, AfterADormantSpellTheAgeingCountsInDaysOfTheCycle) {
    // Shallow roots in a long drought: the canopy goes dormant.
    runenv::Run r = Season2014();
    LoadProjectForRunning(Project("Dry.PRO", {r}));
    Crop.Zmax = 0.3;
    Crop.DormantEToSum = 400;
    bool dormant = false;
    int worst = 0;
    Recorder rec;
    rec.onInputs = [](SeasonRunner&) { DayRain = 0.0; };
    rec.onDay = [&](const SeasonRunner& s, const rep_DayDone& d) {
        if (Simulation.SumEToDormant >= 0.1) dormant = true;
        if (d.DayNr < Crop.FirstCropDay) return;
        worst = std::max(worst, s.Cuttings().LastCutDay - (d.DayNr + 1 - Crop.FirstCropDay + 1));
    };
    SeasonRunner runner(&rec);
    runner.Activate();
    runner.Continue(rep_StopPoint{});
    ASSERT_TRUE(dormant) << "the canopy never went dormant: the test shows nothing";
    EXPECT_LE(worst, 0) << "LastCutDay lies beyond the day of the cycle: counted in day numbers";
    runner.Close(false);
}

// The initial biomass is the crop's, as its initial cover and roots are: a run that starts before sowing
// grows the crop from nothing from its first day (no biomass before it, the season's biomass that of a run
// without it), one that starts on the crop's first day or within its cycle starts from it.
TEST_F(SeasonRunnerTest, AnInitialBiomassCountsOnlyForACropThatStandsOnTheFirstDay) {
    const struct {
        const char* name;
        int startFromSowing;
        bool counted;
    } cases[] = {{"20 days before sowing", -20, false},
                 {"on the sowing day", 0, true},
                 {"within the cycle", 30, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto season = [&](double initialBiomass) {
            runenv::Run r = Season2014();
            r.sim1 = r.crop1 + c.startFromSowing;
            LoadProjectForRunning(Project("Bini.PRO", {r}));
            Simulation.StartBiomass = initialBiomass;
            std::vector<double> biomass;
            Recorder rec;
            rec.onDay = [&](const SeasonRunner&, const rep_DayDone&) {
                biomass.push_back(SeasonTotals[SeasonSum::Biomass]);
            };
            SeasonRunner runner(&rec);
            runner.Activate();
            runner.Continue(rep_StopPoint{});
            runner.Close(false);
            return biomass;
        };
        const std::vector<double> without = season(0.0), with = season(1.2);
        ASSERT_FALSE(without.empty());
        ASSERT_EQ(with.size(), without.size());
        ASSERT_GT(without.back(), 1.0) << "the crop grew: the test shows something";
        const double added = c.counted ? 1.2 : 0.0;
        EXPECT_NEAR(with.front() - without.front(), added, 1e-9) << "the first day";
        EXPECT_NEAR(with.back() - without.back(), added, 1e-9) << "the season";
    }
}

// A run that starts 30 days before sowing with a rule "every 30 days": the first cutting falls on day 30
// of the crop's cycle and Harvest.OUT gives its interval from sowing, not from the start of the run.
TEST_F(SeasonRunnerTest, CuttingsCountTheirIntervalFromTheFirstDayOfTheCycle) {
    runenv::Run r = Season2014();
    r.sim1 = r.crop1 - 30;
    LoadProjectForRunning(Project("Forage.PRO", {r}));
    std::string rules = "Schedule of multiple cuttings\n     7.1       : Selvanor Version (August 2023)\n";
    for (int line = 3; line <= 11; ++line)
        rules += "     0         : setting " + std::to_string(line) + "\n";
    rules += "\n Harvest Day\n==============\n     1        30\n";
    folder_.Write("SIMUL/Cuttings.Svn", rules);
    FieldManagement.CuttingsOn = true;
    FieldManagement.CuttingsGenerated = true;
    FieldManagement.CuttingCriterion = 1;
    const int day1 = Crop.FirstCropDay;
    std::vector<int> cutDays;
    Recorder rec;
    rec.onDay = [&](const SeasonRunner&, const rep_DayDone& d) {
        if (d.CutToday) cutDays.push_back(d.DayNr);
    };
    SeasonRunner runner(&rec);
    runner.Activate();
    runner.Continue(rep_StopPoint{});
    runner.CloseOutputsForViewing();
    ASSERT_FALSE(cutDays.empty());
    EXPECT_EQ(cutDays.front(), day1 + 29);
    // Nr Day Month Year DAP Interval ...: the line of the first cutting.
    std::vector<std::string> first;
    for (const std::string& line : test::SplitLines(folder_.Read("SIMUL/Harvest.OUT"))) {
        const std::vector<std::string> t = test::Tokens(line);
        if (t.size() > 5 && t[0] == "1") first = t;
    }
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first[4], "30") << "DAP";
    EXPECT_EQ(first[5], "30") << "interval";
    runner.Close(false);
}

} // namespace

namespace {

// A simulation period that ends while the crop still grows: the run goes to the last day of the period,
// for a crop on calendar days and one on degree-days, both with a temperature file.
TEST_F(SeasonRunnerTest, APeriodThatEndsBeforeTheCropMaturesRunsToItsLastDay) {
    folder_.CopyResource("DATA");
    for (const char* crop : {"DEFAULT.CRO", "GenericGDD.CRO"}) {
        SCOPED_TRACE(crop);
        const int sowing = Day(1, 5, 2014);
        runenv::Run run = Season2014();
        run.sim1 = Day(1, 3, 2014);
        run.sim2 = Day(31, 7, 2014);
        run.crop1 = sowing;
        run.crop2 = sowing + maturity_ + 30;
        if (std::string(crop) == "GenericGDD.CRO") run.files[EntryCrop] = {crop, DataPath};
        LoadProjectForRunning(Project("Short.PRO", {run}));
        ASSERT_GT(Crop.LastCropDay, Simulation.LastSimDay) << "the crop matures within the period";
        Recorder rec;
        SeasonRunner runner(&rec);
        runner.Activate();
        runner.Continue(rep_StopPoint{});
        EXPECT_EQ(runner.CurrentDayNr(), Day(1, 8, 2014)) << "past the last day";
        ASSERT_FALSE(rec.days.empty());
        EXPECT_EQ(rec.days.front().dayNr, Day(1, 3, 2014));
        EXPECT_EQ(rec.days.back().dayNr, Day(31, 7, 2014));
        EXPECT_EQ(rec.days.size(), static_cast<size_t>(Day(31, 7, 2014) - Day(1, 3, 2014) + 1));
        runner.Close(false);
    }
}

} // namespace

namespace {

// The numbers of the data lines of a written output file (lines of the first run that start with a day).
std::vector<std::vector<double>> DataLines(const std::string& text) {
    std::vector<std::vector<double>> rows;
    for (const std::string& line : test::SplitLines(text)) {
        const std::vector<double> v = rt::ScanReals(line);
        if (v.size() >= 8 && line.find("Run") == std::string::npos && line.find('=') == std::string::npos &&
            v[0] >= 1 && v[0] <= 31 && v[1] >= 1 && v[1] <= 12)
            rows.push_back(v);
    }
    return rows;
}

// A basin between bunds on a slowly permeable clay, irrigated with saline water: the salt that each
// drying pond leaves in the soil is counted in the salt that enters the profile, so that the salt columns
// of the written files close the profile's salt balance day by day and over the season.
TEST_F(SeasonRunnerTest, TheSaltOfADryingPondEntersTheProfileInTheWrittenSaltBalance) {
    SoilHorizons[0].SAT = 50.0;
    SoilHorizons[0].FC = 40.0;
    SoilHorizons[0].WP = 25.0;
    SoilHorizons[0].Ksat = 2.0;
    rep_SoilHorizon& clay = SoilHorizons[0];
    clay.Tau = EstimateTau(clay.Ksat);
    clay.SoilClass = DetermineSoilClass(clay.SAT, clay.FC, clay.WP, clay.Ksat);
    EstimateCapillaryRiseParameters(clay.SoilClass, clay.Ksat, clay.CRa, clay.CRb);
    SaveSoilProfile(DataPath + "Clay.SOL");
    FieldManagement.BundHeight = 0.20;
    SaveFieldManagement(DataPath + "Basin.MAN");
    runenv::WriteSchedule(DataPath + "Basin.IRR", {{{30, 25, 4.0}}, {{50, 25, 4.0}}, {{70, 25, 4.0}}});
    runenv::Run run = Season2014();
    run.files[EntrySoil] = {"Clay.SOL", DataPath};
    run.files[EntryManagement] = {"Basin.MAN", DataPath};
    run.files[EntryIrrigation] = {"Basin.IRR", DataPath};
    LoadProjectForRunning(Project("Basin.PRO", {run}));

    Recorder rec;
    int pondsDried = 0; // days on which water stood between the bunds after infiltration and evaporated
    rec.onDay = [&pondsDried](const SeasonRunner&, const rep_DayDone&) {
        const double left =
            SurfaceWaterAtDayStart + DayIrrigation + DayRain - InfiltratedSurfaceWater - DayRunoff;
        if (left > 0.01 && SurfaceWater <= 0.0) ++pondsDried;
    };
    SeasonRunner runner(&rec);
    runner.Activate();
    runner.Continue(rep_StopPoint{});
    ASSERT_EQ(runner.RunState(), RunPhase::AllRunsEnded);
    runner.CloseOutputsForViewing();
    ASSERT_GT(pondsDried, 0) << "no pond dried by evaporation";

    // Salt.OUT: Day Month Year DAP Stage SaltIn SaltOut SaltUp SaltTot ...; the profile starts without salt.
    const std::vector<std::vector<double>> salt = DataLines(folder_.Read("SIMUL/Salt.OUT"));
    ASSERT_EQ(salt.size(), rec.days.size());
    double before = 0.0, in = 0.0, out = 0.0, up = 0.0;
    for (const std::vector<double>& v : salt) {
        SCOPED_TRACE(std::to_string(static_cast<int>(v[0])) + "/" + std::to_string(static_cast<int>(v[1])));
        // Four values written with three decimals.
        EXPECT_NEAR(v[8] - before, v[5] - v[6] + v[7], 0.002);
        before = v[8];
        in += v[5];
        out += v[6];
        up += v[7];
    }
    EXPECT_GT(in, 0.5);

    // Run.OUT: the season's salt in, out and up (columns 19 to 21) and the profile's salt at the end.
    const std::vector<std::string> runLines = test::SplitLines(folder_.Read("SIMUL/Run.OUT"));
    ASSERT_GE(runLines.size(), 6u);
    const std::vector<double> season = rt::ScanReals(runLines[5]);
    ASSERT_GE(season.size(), 22u);
    EXPECT_NEAR(season[21], season[18] - season[19] + season[20], 0.002);
    EXPECT_NEAR(season[18], in, 0.002 * static_cast<double>(salt.size()));
    EXPECT_NEAR(season[19], out, 0.002 * static_cast<double>(salt.size()));
    EXPECT_NEAR(season[20], up, 0.002 * static_cast<double>(salt.size()));
    EXPECT_NEAR(season[21], before, 0.0005);
    runner.Close(false);
}

// The same basin under 10-day rain, on a clay that passes 20 mm a day: in its wet decades the root zone
// cannot hold all the effective rain, and what it cannot hold stands between the bunds. That rain water
// brings no salt: over the season the salt that entered the profile (Salt.OUT) is the salt of the
// irrigation water (Wabal.OUT, at 4 dS/m), since no water left over the bunds and none stands at the end.
TEST_F(SeasonRunnerTest, RainThatTheRootZoneCannotHoldThinsThePondAndBringsNoSalt) {
    // A topsoil that passes 20 mm a day over a clay that passes 4.
    SoilProfile.HorizonCount = 2;
    SoilHorizons[0].Thickness = 0.4;
    SoilHorizons[0].Ksat = 20.0;
    SoilHorizons[1] = SoilHorizons[0];
    SoilHorizons[1].HorizonName = "clay";
    SoilHorizons[1].Thickness = 1.6;
    SoilHorizons[1].SAT = 50.0;
    SoilHorizons[1].FC = 40.0;
    SoilHorizons[1].WP = 25.0;
    SoilHorizons[1].Ksat = 4.0;
    for (int h = 0; h < 2; ++h) {
        rep_SoilHorizon& hz = SoilHorizons[h];
        hz.Tau = EstimateTau(hz.Ksat);
        hz.SoilClass = DetermineSoilClass(hz.SAT, hz.FC, hz.WP, hz.Ksat);
        EstimateCapillaryRiseParameters(hz.SoilClass, hz.Ksat, hz.CRa, hz.CRb);
    }
    SaveSoilProfile(DataPath + "Clay.SOL");
    FieldManagement.BundHeight = 0.50;
    SaveFieldManagement(DataPath + "Basin.MAN");
    // Light saline irrigations in the wet decades (the second half of the first ten days of April, May and
    // June).
    std::vector<std::array<double, 3>> events;
    for (int first : {6, 36, 67})
        for (int day = first; day < first + 5; ++day)
            events.push_back({static_cast<double>(day), 4.0, 4.0});
    runenv::WriteSchedule(DataPath + "Basin.IRR", events);
    std::vector<std::string> rain;
    for (int decade = 0; decade < 3 * 36; ++decade)
        rain.push_back(rt::FormatReal(decade % 3 == 0 ? 150.0 : 5.0, 9, 1));
    runenv::WriteSeries(DataPath + "Decades.PLU", "10-day rain with wet decades", rain, 2);
    runenv::Run run = Season2014();
    run.files[EntrySoil] = {"Clay.SOL", DataPath};
    run.files[EntryManagement] = {"Basin.MAN", DataPath};
    run.files[EntryIrrigation] = {"Basin.IRR", DataPath};
    run.files[EntryRain] = {"Decades.PLU", DataPath};
    LoadProjectForRunning(Project("Decades.PRO", {run}));
    ASSERT_EQ(RainRecord.SeriesKind, SeriesDecadal);
    ProgramSettings.EffectiveRainMethod = 0; // all rain effective

    Recorder rec;
    int rainJoinedThePond = 0; // days on which effective rain the root zone could not hold stood in the pond
    rec.onDay = [&rainJoinedThePond](const SeasonRunner&, const rep_DayDone&) {
        if (InfiltratedRain > 0.0 && InfiltratedRain < DayRain - DayRunoff - 0.01) ++rainJoinedThePond;
    };
    SeasonRunner runner(&rec);
    runner.Activate();
    runner.Continue(rep_StopPoint{});
    ASSERT_EQ(runner.RunState(), RunPhase::AllRunsEnded);
    runner.CloseOutputsForViewing();
    ASSERT_GT(rainJoinedThePond, 0) << "the root zone held all the rain";

    // Wabal.OUT: Day Month Year DAP Stage WCTot Rain Irri Surf Infilt RO ...
    const std::vector<std::vector<double>> water = DataLines(folder_.Read("SIMUL/Wabal.OUT"));
    const std::vector<std::vector<double>> salt = DataLines(folder_.Read("SIMUL/Salt.OUT"));
    ASSERT_EQ(salt.size(), water.size());
    double irrigationSalt = 0.0, in = 0.0, before = 0.0;
    int daysWithSaltIn = 0; // each written with three decimals
    for (size_t i = 0; i < salt.size(); ++i) {
        EXPECT_EQ(water[i][10], 0.0) << "no water left over the bunds";
        EXPECT_NEAR(salt[i][8] - before, salt[i][5] - salt[i][6] + salt[i][7], 0.002) << "day " << i + 1;
        before = salt[i][8];
        irrigationSalt += 0.64 * water[i][7] * 4.0 / 100.0;
        in += salt[i][5];
        if (salt[i][5] > 0.0) ++daysWithSaltIn;
    }
    ASSERT_EQ(water.back()[8], 0.0) << "water stands between the bunds at the end";
    EXPECT_GT(irrigationSalt, 0.5);
    EXPECT_NEAR(in, irrigationSalt, 0.0005 * daysWithSaltIn);
    runner.Close(false);
}

} // namespace

namespace {

// ---------------------------------------------------------------------------------------------------
// Runs kept whole: a late germination at the end of the data, a kept-soil-water run after a lengthened one
// ---------------------------------------------------------------------------------------------------

std::string Trimmed(const std::string& s) {
    return rt::Trim(s);
}

// A late germination in the last season of the data moves the crop past their last day: the run ends on
// that day, its crop cut there, and the user is told why; a rotation keeps that run with those before it.
TEST_F(SeasonRunnerTest, ALateGerminationInTheDataLastSeasonEndsTheRunOnTheirLastDay) {
    const int dataEnd = Day(31, 12, 2016);
    const int sowing = dataEnd - maturity_ - 2; // the crop as written ends three days before the data
    struct Case {
        const char* name;
        int language;
        bool decades;  // the rain a 10-day series
        bool rotation; // after a run of its own, keeping its soil water
        const char* told;
    };
    const Case cases[] = {
        {"a single run", 0, false, false, "Late germination"},
        {"in French", 1, false, false, "Germination retardée"},
        {"10-day rain", 0, true, false, "Late germination"},
        {"the second run of a rotation, keeping the soil water", 0, false, true, "Late germination"},
    };
    std::vector<std::string> decades;
    for (int decade = 0; decade < 3 * 36; ++decade)
        decades.push_back(rt::FormatReal(decade % 3 == 0 ? 60.0 : 5.0, 9, 1));
    runenv::WriteSeries(DataPath + "Decades.PLU", "10-day rain", decades, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runenv::Run last =
            runenv::DefaultRun(DataPath, 1, sowing, sowing + maturity_ - 1, sowing, sowing + maturity_ - 1);
        if (c.decades) last.files[EntryRain] = {"Decades.PLU", DataPath};
        std::vector<runenv::Run> runs;
        if (c.rotation) {
            const int before = Day(1, 3, 2016);
            runs.push_back(
                runenv::DefaultRun(DataPath, 1, before, sowing - 1, before, before + maturity_ - 1));
            last.files[EntryInitialConditions] = {KeepSWCName, "Keep soil water profile of previous run"};
        }
        runs.push_back(last);
        LoadProjectForRunning(Project(c.rotation ? "Rotation.PRM" : "Last.PRO", runs));
        Language = c.language;
        Recorder rec;
        if (c.rotation) {
            // The run before ends in a drought, which the last one is sown into.
            rec.onInputs = [&rec, sowing](SeasonRunner& r) {
                if (rec.runNumber == 1 && r.CurrentDayNr() >= sowing - 90) DayRain = 0.0;
                if (rec.runNumber == 2 && r.CurrentDayNr() < sowing + 12) DayRain = 0.0;
                if (rec.runNumber == 2 && r.CurrentDayNr() == sowing + 12) DayRain = 40.0;
            };
        } else {
            DryUntilRainTwelveDaysAfterSowing(rec);
        }
        const std::vector<std::string>& messages = rec.messages;
        SeasonRunner runner(&rec);
        runner.Activate();
        rep_StopPoint all;
        all.RunNrToGo = runner.RunCount();
        runner.Continue(all);
        rec.onInputs = nullptr;
        ASSERT_EQ(runner.RunState(), RunPhase::AllRunsEnded);
        ASSERT_EQ(rec.waterAtRunEnd.size(), runs.size()) << "a run was lost";
        ASSERT_GT(Crop.FirstCropDay, sowing) << "germination was not late: the test shows nothing";
        EXPECT_EQ(Simulation.LastSimDay, dataEnd);
        EXPECT_EQ(Crop.LastCropDay, dataEnd);
        EXPECT_EQ(rec.days.back().dayNr, dataEnd);
        for (const Recorder::Day& d : rec.days)
            ASSERT_LT(std::abs(d.waterError), 1e-6) << "water, day " << DayNumberToText(d.dayNr);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_THAT(messages[0], HasSubstr(c.told));
        EXPECT_THAT(messages[0], HasSubstr(Trimmed(DayNumberToText(Crop.FirstCropDay))));
        EXPECT_THAT(messages[0], HasSubstr(Trimmed(DayNumberToText(dataEnd))));
        runner.Close(false);
        Language = 0;
    }
}

// A run that keeps the soil water of a run a late germination lengthened past the run's first crop day is
// moved whole, crop and simulation, past that run's last day, and the user is told. Where the move takes it
// past the last day of the data, it ends there, its crop cut by the data, as a late germination in the
// data's last season ends, and the user is told that too; only a run the move leaves no day of the data is
// refused before it starts, naming both runs and the day the first now ends.
TEST_F(SeasonRunnerTest, AKeptSoilWaterRunOverlappedByALateGerminationIsMovedWholeOrCutByTheData) {
    const int dataEnd = Day(31, 12, 2016);
    const int sowing = Day(1, 4, 2016);
    const runenv::Run early =
        runenv::DefaultRun(DataPath, 1, sowing, sowing + maturity_ - 1, sowing, sowing + maturity_ - 1);
    // Sown so that, written, it ends three days before the data: germinating late, the data cut it.
    const int lastSowing = dataEnd - maturity_ - 2;
    const runenv::Run last = runenv::DefaultRun(DataPath, 1, lastSowing, lastSowing + maturity_ - 1,
                                                lastSowing, lastSowing + maturity_ - 1);
    // The degree-day crop of the data from the last day whose temperatures hold its cycle, two days
    // later than written: moved a week, the data no longer hold it, and it keeps its stage lengths in days.
    folder_.CopyResource("DATA/GenericGDD.CRO");
    LoadProjectForRunning(Project("Probe.PRO", {early}));
    ReadCropFile(DataPath + "GenericGDD.CRO");
    const rep_Crop gdd = Crop;
    int lastHeld = dataEnd;
    while (lastHeld > sowing && !CropStagesHeldByTemperatures(gdd, lastHeld))
        --lastHeld;
    const int gddSowing = lastHeld - 2 - maturity_ - 5;
    const runenv::Run beforeGDD = runenv::DefaultRun(DataPath, 1, gddSowing, gddSowing + maturity_ - 1,
                                                     gddSowing, gddSowing + maturity_ - 1);
    enum class Outcome { Moved, Cut, Refused };
    struct Case {
        const char* name;
        runenv::Run first;
        int crop1, crop2, sim2; // of run 2, which starts with its crop
        Outcome outcome;
        int language;
        const char* runTwo;               // how the message names run 2
        const char* cutWords;             // what the message says of the cut
        const char* crop = "DEFAULT.CRO"; // of run 2
    };
    const int crop1 = early.sim2 + 6;
    const Case cases[] = {
        {"its crop written 5 days after the first's harvest", early, crop1, crop1 + maturity_ - 1, crop1 + 60,
         Outcome::Moved, 0, "Run 2", ""},
        {"written to the last day of the data", early, crop1, crop1 + maturity_ - 1, dataEnd, Outcome::Cut, 0,
         "Run 2", "cut by the data"},
        {"written to the last day of the data, in French", early, crop1, crop1 + maturity_ - 1, dataEnd,
         Outcome::Cut, 1, "La simulation 2", "coupées par les données"},
        {"a degree-day crop the data no longer hold once moved", beforeGDD, lastHeld - 2, dataEnd - 1,
         dataEnd, Outcome::Cut, 0, "Run 2", "cut by the data", "GenericGDD.CRO"},
        {"after a first run the data cut", last, dataEnd - 1, dataEnd, dataEnd, Outcome::Refused, 0, "run 2",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runenv::Run second = runenv::DefaultRun(DataPath, 2, c.crop1, c.sim2, c.crop1, c.crop2);
        second.files[EntryInitialConditions] = {KeepSWCName, "Keep soil water profile of previous run"};
        if (std::string(c.crop) != "DEFAULT.CRO") second.files[EntryCrop] = {c.crop, DataPath};
        LoadProjectForRunning(Project("Overlap.PRM", {c.first, second}));
        Language = c.language;
        Recorder rec;
        DryUntilRainTwelveDaysAfterSowing(rec);
        const std::vector<std::string>& messages = rec.messages;
        SeasonRunner runner(&rec);
        runner.Activate();
        runner.Continue(rep_StopPoint{});
        rec.onInputs = nullptr;
        const int firstEnds = Simulation.LastSimDay;
        ASSERT_GE(firstEnds, c.crop1)
            << "the first run does not reach the second's crop: the test shows nothing";
        const std::string endText = Trimmed(DayNumberToText(firstEnds));
        if (c.outcome == Outcome::Refused) {
            ASSERT_EQ(firstEnds, dataEnd);
            try {
                runner.Continue(rep_StopPoint{});
                ADD_FAILURE() << "run 2 ran";
            } catch (const rt::InOutError& e) {
                EXPECT_THAT(e.what(), HasSubstr("run 2"));
                EXPECT_THAT(e.what(), HasSubstr("run 1"));
                EXPECT_THAT(e.what(), HasSubstr(endText));
            }
            EXPECT_TRUE(runner.FinishedRunsKept());
            EXPECT_EQ(rec.waterAtRunEnd.size(), 1u);
            runner.Close(false);
            Language = 0;
            continue;
        }
        runner.Continue(rep_StopPoint{});
        ASSERT_EQ(runner.RunState(), RunPhase::AllRunsEnded);
        const int secondEnds = Simulation.LastSimDay, cropEnds = Crop.LastCropDay,
                  cropStarts = Crop.FirstCropDay;
        const std::string dataEndText = Trimmed(DayNumberToText(dataEnd));
        runner.Close(false);
        Language = 0;
        std::vector<int> daysOf2;
        for (const Recorder::Day& d : rec.days)
            if (d.run == 2) daysOf2.push_back(d.dayNr);
        ASSERT_FALSE(daysOf2.empty());
        EXPECT_EQ(daysOf2.front(), firstEnds + 1) << "a day simulated twice, or a gap";
        if (c.outcome == Outcome::Moved) {
            EXPECT_EQ(static_cast<int>(daysOf2.size()), c.sim2 - c.crop1 + 1)
                << "the run was not moved whole";
        } else {
            EXPECT_EQ(daysOf2.back(), dataEnd);
            EXPECT_EQ(secondEnds, dataEnd);
            EXPECT_EQ(cropEnds, dataEnd);
            if (std::string(c.crop) == "GenericGDD.CRO")
                EXPECT_FALSE(CropStagesHeldByTemperatures(gdd, cropStarts))
                    << "the data hold the moved crop: the case shows nothing";
        }
        EXPECT_EQ(rec.waterAtRunStart[1], rec.waterAtRunEnd[0]);
        for (const Recorder::Day& d : rec.days)
            ASSERT_LT(std::abs(d.waterError), 1e-6) << "water, day " << DayNumberToText(d.dayNr);
        const auto told = std::find_if(messages.begin(), messages.end(), [&c](const std::string& m) {
            return m.find(c.runTwo) != std::string::npos;
        });
        ASSERT_NE(told, messages.end()) << "nothing said of the move";
        EXPECT_THAT(*told, HasSubstr(endText));
        if (c.outcome == Outcome::Cut) {
            EXPECT_THAT(*told, HasSubstr(dataEndText));
            EXPECT_THAT(*told, HasSubstr(c.cutWords));
        } else {
            EXPECT_THAT(*told, HasSubstr("run 1"));
            EXPECT_THAT(*told, testing::Not(HasSubstr("cut by the data")));
        }
    }
}

// A degree-day crop that keeps the soil water of a run a late germination lengthened, written to end at its
// maturity as the program writes a run, keeps its cycle when it is moved past that run: it ends at its
// maturity timed anew from its new first day (later, in an autumn that cools), not on its written end moved
// by as many days, and nothing is said of an end short of maturity. The season is the one of the same
// project written with a cropping end past the maturity, which loads to the same crop.
TEST_F(SeasonRunnerTest, AMovedDegreeDayRunWrittenToEndAtItsMaturityKeepsItsCycle) {
    folder_.CopyResource("DATA/GenericGDD.CRO");
    const int sowing = Day(1, 3, 2015);
    const runenv::Run first =
        runenv::DefaultRun(DataPath, 1, sowing, sowing + maturity_ - 1, sowing, sowing + maturity_ - 1);
    const int start2 = first.sim2 + 1;
    // The crop's maturity from its written first day, as the loader ends a period written past it.
    const auto secondRun = [&](int last) {
        runenv::Run r = runenv::DefaultRun(DataPath, 2, start2, last, start2, last);
        r.files[EntryInitialConditions] = {KeepSWCName, "Keep soil water profile of previous run"};
        r.files[EntryCrop] = {"GenericGDD.CRO", DataPath};
        return r;
    };
    runenv::Run probe = secondRun(start2 + 250);
    probe.files[EntryInitialConditions] = {"(None)", "(None)"};
    LoadProjectForRunning(Project("Probe.PRO", {probe}));
    const int maturity = Crop.LastCropDay;
    ASSERT_LT(maturity, start2 + 250) << "the data do not hold the crop's cycle";

    struct Season {
        int cropFirst = 0, cropLast = 0, daysToMaturity = 0;
        double biomass = 0.0;
        std::vector<std::string> messages;
    };
    const auto seasonOfRun2 = [&](int writtenLast) {
        Season s;
        LoadProjectForRunning(Project("Autumn.PRM", {first, secondRun(writtenLast)}));
        Recorder rec;
        DryUntilRainTwelveDaysAfterSowing(rec);
        SeasonRunner runner(&rec);
        runner.Activate();
        runner.Continue(rep_StopPoint{});
        rec.onInputs = nullptr;
        EXPECT_GT(Simulation.LastSimDay, first.sim2) << "run 1 was not lengthened: the test shows nothing";
        runner.Continue(rep_StopPoint{});
        EXPECT_EQ(runner.RunState(), RunPhase::AllRunsEnded);
        s.cropFirst = Crop.FirstCropDay;
        s.cropLast = Crop.LastCropDay;
        s.daysToMaturity = Crop.DaysToMaturity;
        s.biomass = SeasonTotals[SeasonSum::Biomass];
        s.messages = rec.messages;
        runner.Close(false);
        return s;
    };
    const Season atMaturity = seasonOfRun2(maturity);
    ASSERT_GT(atMaturity.cropFirst, start2) << "run 2 was not moved: the test shows nothing";
    EXPECT_EQ(atMaturity.cropLast, atMaturity.cropFirst + atMaturity.daysToMaturity - 1)
        << "the moved crop does not reach its maturity";
    EXPECT_GT(atMaturity.cropLast, maturity + (atMaturity.cropFirst - start2))
        << "the cycle did not lengthen: the test shows nothing";
    for (const std::string& m : atMaturity.messages)
        EXPECT_THAT(m, testing::Not(HasSubstr("before the crop reaches maturity")));
    const Season pastMaturity = seasonOfRun2(maturity + 40);
    EXPECT_EQ(pastMaturity.cropLast, atMaturity.cropLast);
    EXPECT_NEAR(pastMaturity.biomass, atMaturity.biomass, 1e-9);
}

// A project written with its crop's cycle, the crop's maturity then moved on disk from 125 to 140 days:
// opened again, a run whose simulation ends with the crop runs the crop to its new maturity, and one whose
// simulation runs past the crop's end keeps that end; each run says at its start what became of the end,
// in either language.
TEST_F(SeasonRunnerTest, ACroppingEndTheFilesMoveOrLeaveShortOfMaturityIsSaid) {
    folder_.CopyResource("DATA/Generic.CRO");
    const std::string crop = folder_.Read("DATA/Generic.CRO");
    const std::string from = "   125         : Calendar Days: from sowing to maturity";
    ASSERT_NE(crop.find(from), std::string::npos);
    std::string longer = crop;
    longer.replace(longer.find(from), 6, "   140");
    folder_.Write("DATA/Generic.CRO", longer);
    const int sowing = Day(1, 5, 2015), written = sowing + 124, maturity = sowing + 139;
    struct Case {
        const char* name;
        int simLast, language;
        int cropLast;     // as the run ends it
        const char* told; // the words that open what the run says
        int runs = 1;     // the same run a year before it first, in a project of several runs
        // The crop changed on disk once the project was opened, and read again before the run.
        bool readAgain = false;
    };
    const Case cases[] = {
        {"the simulation ending with the crop", written, 0, maturity,
         "The project ends the cropping period on "},
        {"the same, in French", written, 1, maturity, "Le projet termine la période de culture le "},
        {"the simulation running past the crop's end", sowing + 200, 0, written,
         "The cropping period ends on "},
        {"the same, in French", sowing + 200, 1, written, "La période de culture se termine le "},
        {"the simulation ending with the crop, two runs", written, 0, maturity,
         "The project ends the cropping period on ", 2},
        {"the simulation running past the crop's end, two runs", sowing + 200, 0, written,
         "The cropping period ends on ", 2},
        {"the simulation ending with the crop, the crop read again", written, 0, maturity,
         "The project ends the cropping period on ", 1, true},
        {"the simulation running past the crop's end, the crop read again", sowing + 200, 0, written,
         "The cropping period ends on ", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<runenv::Run> runs;
        for (int year = c.runs - 1; year >= 0; --year) {
            const int shift = sowing - Day(1, 5, 2015 - year);
            runenv::Run r = runenv::DefaultRun(DataPath, 1, sowing - shift, c.simLast - shift, sowing - shift,
                                               written - shift);
            r.files[EntryCrop] = {"Generic.CRO", DataPath};
            runs.push_back(r);
        }
        if (c.readAgain) folder_.Write("DATA/Generic.CRO", crop);
        LoadProjectForRunning(Project(c.runs == 1 ? "Longer.PRO" : "Longer.PRM", runs));
        if (c.readAgain) {
            folder_.WaitOutTheClockStep();
            folder_.Write("DATA/Generic.CRO", longer);
            ASSERT_FALSE(ReadAgainWhatChanged());
        }
        Language = c.language;
        Recorder rec;
        const std::vector<std::string>& messages = rec.messages;
        SeasonRunner runner(&rec);
        runner.Activate();
        rep_StopPoint all;
        all.RunNrToGo = runner.RunCount();
        runner.Continue(all);
        ASSERT_EQ(runner.RunState(), RunPhase::AllRunsEnded);
        // The state is the last run's, of 2015.
        EXPECT_EQ(Crop.LastCropDay, c.cropLast);
        EXPECT_EQ(Simulation.LastSimDay, std::max(c.simLast, c.cropLast));
        ASSERT_EQ(messages.size(), static_cast<size_t>(c.runs)) << "a run said nothing, or more";
        for (const std::string& m : messages)
            EXPECT_THAT(m, testing::StartsWith(c.told));
        for (const int day : {written, maturity})
            EXPECT_THAT(messages.back(), HasSubstr(Trimmed(DayNumberToText(day))));
        runner.Close(false);
        Language = 0;
    }
}

// A meadow whose canopy takes 40 days from the start of its senescence to maturity, sown on 1 October in
// its first year: its season to 31 October holds 31 days, too few, and the run says so at its start in the
// words its editor refuses such a season with, in either language; sown on 1 May it says nothing.
TEST_F(SeasonRunnerTest, AForageSeasonTooShortForItsSenescenceIsSaid) {
    folder_.CopyResource("DATA/Generic.CRO");
    {
        const SharedStateSnapshot held;
        ReadCropFile(DataPath + "Generic.CRO");
        Crop.DaysToSenescenceStart = Crop.DaysToMaturity - 40;
        test::WriteAsMeadow("Meadow.CRO", "a meadow of slow senescence");
        held.Restore();
    }
    struct Case {
        int sowing, language;
        const char* told; // empty: nothing said
    };
    const Case cases[] = {
        {Day(1, 10, 2015), 0, "Growing period too short for the senescence of the crop"},
        {Day(1, 10, 2015), 1, "Période de croissance trop courte pour la sénescence de la culture"},
        {Day(1, 5, 2015), 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rt::Trim(DayNumberToText(c.sowing)) + (c.language == 1 ? ", French" : ""));
        runenv::Run r =
            runenv::DefaultRun(DataPath, 1, c.sowing, Day(31, 10, 2015), c.sowing, Day(31, 10, 2015));
        r.files[EntryCrop] = {"Meadow.CRO", DataPath};
        LoadProjectForRunning(Project("Meadow.PRO", {r}));
        Language = c.language;
        Recorder rec;
        const std::vector<std::string>& messages = rec.messages;
        SeasonRunner runner(&rec);
        runner.Activate();
        runner.Continue(rep_StopPoint{});
        if (*c.told == '\0') {
            EXPECT_TRUE(messages.empty()) << testing::PrintToString(messages);
        } else {
            ASSERT_EQ(messages.size(), 1u) << testing::PrintToString(messages);
            EXPECT_THAT(messages[0], testing::StartsWith(c.told));
            EXPECT_THAT(messages[0],
                        HasSubstr(c.language == 1 ? "compte 31 jours, pas plus que les 40 jours"
                                                  : "holds 31 days, no more than the crop's 40 days"));
        }
        runner.Close(false);
        Language = 0;
    }
}

// A project written on a calendar's onset of 1 May, the calendar then moved on disk: opened again, the run
// starts its crop on the onset the calendar now gives, as choosing the calendar again places it, its
// simulation linked to the crop going with it, and says so at its start in either language; a calendar
// left as written says nothing.
TEST_F(SeasonRunnerTest, ACropItsCalendarNowStartsElsewhereIsMovedAndSaid) {
    folder_.CopyResource("DATA/Generic.CRO");
    const auto calendar = [this](int onset) {
        folder_.Write("DATA/May.CAL", "fixed onset\n"
                                      "         7.1  : Selvanor Version (August 2023)\n"
                                      "         0    : onset fixed\n"
                                      "        -9    : no window\n"
                                      "        -9    : no window\n" +
                                          rt::FormatInt(onset, 10) +
                                          "    : onset day\n"
                                          "        -9    : no criterion\n"
                                          "        -9    : no days\n"
                                          "        -9    : no occurrences\n");
    };
    const int sowing = Day(1, 5, 2015), maturity = sowing + 124;
    struct Case {
        const char* name;
        int onset, language;
        const char* told; // the words that open what the run says, or none
    };
    const Case cases[] = {
        {"the onset moved to 21 May", 141, 0, "The project starts the crop on "},
        {"the same, in French", 141, 1, "Le projet fait commencer la culture le "},
        {"the onset moved to 21 April", 111, 0, "The project starts the crop on "},
        {"the calendar as written", 121, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runenv::Run r = runenv::DefaultRun(DataPath, 1, sowing, maturity, sowing, maturity);
        r.files[EntryCrop] = {"Generic.CRO", DataPath};
        r.files[EntryCalendar] = {"May.CAL", DataPath};
        calendar(121);
        const std::string project = Project("OnMay.PRO", {r});
        folder_.WaitOutTheClockStep();
        calendar(c.onset);
        LoadProjectForRunning(project);
        const int onset = sowing + (c.onset - 121);
        EXPECT_EQ(Crop.FirstCropDay, onset);
        EXPECT_EQ(Crop.LastCropDay, onset + 124);
        EXPECT_EQ(Simulation.FirstSimDay, onset);
        EXPECT_EQ(Simulation.LastSimDay, onset + 124);
        Language = c.language;
        Recorder rec;
        const std::vector<std::string>& messages = rec.messages;
        SeasonRunner runner(&rec);
        runner.Activate();
        rep_StopPoint all;
        all.RunNrToGo = runner.RunCount();
        runner.Continue(all);
        ASSERT_EQ(runner.RunState(), RunPhase::AllRunsEnded);
        if (!c.told) {
            EXPECT_TRUE(messages.empty()) << messages.front();
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_THAT(messages[0], testing::StartsWith(c.told));
            for (const int day : {sowing, onset, onset + 124})
                EXPECT_THAT(messages[0], HasSubstr(Trimmed(DayNumberToText(day))));
        }
        runner.Close(false);
        Language = 0;
    }
}

// A barley sown into a dry topsoil, then a cabbage that keeps the soil water, written to start five days
// after the barley's expected harvest, on 64 sowings of the example's eight years: no day is simulated by
// both runs, a cabbage the barley runs past is moved whole past the barley's last day and the user is
// told, and the cabbage starts from the soil water the barley left (and may germinate late in its turn).
TEST_F(SeasonRunnerTest, NoDayOfARotationIsSimulatedTwiceWhateverTheGermination) {
    folder_.CopyResource("DATA");
    const auto pair = [](int sowing, int maturity) {
        runenv::Run barley = runenv::RunOfFiles(DataPath, "Wageningen", "Generic.CRO", "SiltyClayLoam.SOL", 1,
                                                sowing, sowing + maturity - 1, sowing, sowing + maturity - 1);
        const int cabbage1 = sowing + maturity - 1 + 5;
        runenv::Run cabbage = runenv::RunOfFiles(DataPath, "Wageningen", "Generic.CRO", "SiltyClayLoam.SOL",
                                                 1, cabbage1, cabbage1 + 59, cabbage1, cabbage1 + 59);
        cabbage.files[EntryInitialConditions] = {KeepSWCName, "Keep soil water profile of previous run"};
        return std::vector<runenv::Run>{barley, cabbage};
    };
    LoadProjectForRunning(Project("Barley.PRM", {pair(Day(1, 3, 1992), 100)[0]}));
    const int maturity = Crop.DaysToMaturity;
    int moved = 0, asWritten = 0;
    for (int year = 1992; year <= 1999; ++year)
        for (int k = 0; k < 8; ++k) {
            const int sowing = Day(1, 3, year) + 10 * k;
            SCOPED_TRACE(Trimmed(DayNumberToText(sowing)));
            const std::vector<runenv::Run> runs = pair(sowing, maturity);
            LoadProjectForRunning(Project("Rotation.PRM", runs));
            Simulation.ResetProfileAtStart = false;
            for (int i = 0; i < NrCompartments; ++i)
                SoilCompartments[i].WaterContent = SoilHorizons[SoilCompartments[i].HorizonNr - 1].WP / 100.0;
            Recorder rec;
            const std::vector<std::string>& messages = rec.messages;
            SeasonRunner runner(&rec);
            runner.Activate();
            rep_StopPoint all;
            all.RunNrToGo = 2;
            runner.Continue(all);
            ASSERT_EQ(runner.RunState(), RunPhase::AllRunsEnded);
            runner.Close(false);
            int last1 = 0, first2 = 0, days2 = 0;
            for (const Recorder::Day& d : rec.days) {
                ASSERT_LT(std::abs(d.waterError), 1e-6) << "water, day " << DayNumberToText(d.dayNr);
                if (d.run == 1) last1 = std::max(last1, d.dayNr);
                if (d.run == 2 && days2++ == 0) first2 = d.dayNr;
            }
            EXPECT_GT(first2, last1) << "days simulated by both runs";
            EXPECT_GE(days2, 60) << "the cabbage was not run whole";
            EXPECT_EQ(rec.waterAtRunStart[1], rec.waterAtRunEnd[0]);
            const std::string endText = Trimmed(DayNumberToText(last1));
            const bool told = std::any_of(messages.begin(), messages.end(), [&endText](const std::string& m) {
                return m.find("Run 2") != std::string::npos && m.find("run 1") != std::string::npos &&
                       m.find(endText) != std::string::npos;
            });
            if (last1 >= runs[1].crop1) {
                ++moved;
                EXPECT_EQ(first2, last1 + 1);
                EXPECT_TRUE(told) << "nothing said of the move";
            } else {
                ++asWritten;
                EXPECT_EQ(first2, runs[1].sim1);
                EXPECT_FALSE(told);
            }
        }
    EXPECT_GT(moved, 0) << "no barley ran past the cabbage's first day: the test shows nothing";
    EXPECT_GT(asWritten, 0);
}

} // namespace
