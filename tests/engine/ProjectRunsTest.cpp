// A run of a project depends on the runs before it only through what it keeps. Generated projects of two
// or three short runs on the example's weather, whose runs start with a crop state, a pond between bunds,
// saline, old-version or net-requirement irrigation and a shallow water table: without "KeepSWC" each run
// writes what the same run writes as a project of its own, whichever road runs it (one click to the end,
// NEXT RUN after NEXT RUN, REPEAT, the main window's run spinner before Run). With "KeepSWC" the water and
// salt a run starts with are what the run before left, so that the balances of the files close across
// each transition. Each project is a named case: --gtest_filter='*ProjectRuns*Project07*' runs one alone.
#include "OutputBalances.h"
#include "RunEnvironment.h"

#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Management.h"
#include "core/Project.h"
#include "engine/SeasonRunner.h"
#include "project_files/ProjectLoading.h"
#include "runtime/Numbers.h"
#include "support/ProgramFolder.h"
#include "support/TextHelpers.h"
#include "support/TypicalYear.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr unsigned Seed = 76;
constexpr int GeneratedProjects = 12;

// Files of the cases, beside the example's data.
const char* const CropState = R"(canopy, biomass and roots of a crop already standing, 21.3 mm between bunds
    7.1   : Selvanor Version (August 2023)
   40.00  : initial canopy cover
    1.200 : biomass
    0.50  : initial effective rooting depth
   21.3   : water layer
    1.50  : electrical conductivity
    0     : soil water content specified for specific layers
    1     : number of layers considered

Thickness layer (m)     Water content (vol%)     ECe(dS/m)
==============================================================
         2.00                26.00                  1.00
)";

const char* const HeavyStart = R"(2.0 t/ha of biomass on a wet, saline profile, 60 mm between bunds
    7.1   : Selvanor Version (August 2023)
   30.00  : initial canopy cover
    2.000 : biomass
    0.40  : initial effective rooting depth
   60.0   : water layer
    3.00  : electrical conductivity
    0     : soil water content specified for specific layers
    1     : number of layers considered

Thickness layer (m)     Water content (vol%)     ECe(dS/m)
==============================================================
         2.00                34.00                  3.00
)";

// A crop standing in water on a saturated clay that hardly drains: the water between the bunds lasts
// beyond the end of a run of 20 days, and on its first days the crop transpires it.
const char* const Flooded = R"(a crop standing in 150 mm between bunds on a saturated clay
    7.1   : Selvanor Version (August 2023)
   40.00  : initial canopy cover
    1.200 : biomass
    0.50  : initial effective rooting depth
  150.0   : water layer
    0.50  : electrical conductivity
    0     : soil water content specified for specific layers
    1     : number of layers considered

Thickness layer (m)     Water content (vol%)     ECe(dS/m)
==============================================================
         2.00                50.00                  0.00
)";

const char* const TightClay = R"(clay that drains 2 mm a day
        7.1                 : Selvanor Version (August 2023)
       77                   : CN (Curve Number)
        8                   : Readily evaporable water from top layer (mm)
        1                   : number of soil horizons
       -9                   : variable no longer applicable
  Thickness  Sat   FC    WP     Ksat   Penetrability  Gravel  CRa       CRb           desc
  ---(m)-   ----(vol %)-----  (mm/day)      (%)        (%)    ----------------------------
    2.00    50.0  40.0  25.0     2.0        100         0     -0.634800 -1.426900   tight clay
)";

// 1.20 m of loam over a clay that holds more water: a crop rooting deeper than the loam reaches the clay.
const char* const LoamOverClay = R"(1.20 m of loam over a wetter clay
        7.1                 : Selvanor Version (August 2023)
       72                   : CN (Curve Number)
        9                   : Readily evaporable water from top layer (mm)
        2                   : number of soil horizons
       -9                   : variable no longer applicable
  Thickness  Sat   FC    WP     Ksat   Penetrability  Gravel  CRa       CRb           desc
  ---(m)-   ----(vol %)-----  (mm/day)      (%)        (%)    ----------------------------
    1.20    46.0  31.0  15.0   250.0        100         0     -0.453600  0.837340   loam
    1.00    50.0  41.0  27.0    35.0        100         0     -0.634800 -1.426900   clay
)";

// A schedule of a version before salinity columns: its water carries no salt.
const char* const OldSchedule = R"(schedule of version 3.1: 40 mm on days 10, 30 and 50
   3.1   : version
   1     : Sprinkler irrigation
 100     : Percentage of soil surface wetted by irrigation
   1     : Irrigation events given by day

   Day    Depth (mm)
======================
    10        40
    30        40
    50        40
)";

const char* const NetRequirement = R"(net irrigation requirement at 50 % of RAW
   7.1   : Selvanor Version (August 2023)
   1     : Sprinkler irrigation
 100     : Percentage of soil surface wetted by irrigation
   3     : Determination of Net Irrigation requirement
  50     : Allowable depletion of RAW (%)
)";

const char* const ConstantTable = R"(constant table at 1.00 m, 4 dS/m
     7.1   : Selvanor Version (August 2023)
     1     : groundwater table at fixed depth and with constant salinity

   Day    Depth (m)    ECw (dS/m)
====================================
     1      1.00          4.0
)";

// What one run of a generated project names.
struct RunChoice {
    int year = 1992;
    int daysBeforeSowing = 0;
    std::string soil, initial, management, irrigation, groundwater;
    int days = 70; // simulated after sowing (a negative daysBeforeSowing starts after it)
    std::string crop = "Generic.CRO";
};

std::string Describe(const RunChoice& r) {
    return std::to_string(r.year) + " -" + std::to_string(r.daysBeforeSowing) + "d " + r.soil +
           " ini=" + r.initial + " man=" + r.management + " irr=" + r.irrigation + " gwt=" + r.groundwater;
}

enum class Road { OneClick, NextRun, Repeat, Spinner };

const char* RoadName(Road road) {
    switch (road) {
    case Road::OneClick:
        return "OneClick";
    case Road::NextRun:
        return "NextRun";
    case Road::Repeat:
        return "Repeat";
    case Road::Spinner:
        return "Spinner";
    }
    return "";
}

struct ProjectCase {
    std::vector<RunChoice> runs;
    Road road = Road::OneClick;
    bool keep = false; // runs after the first may keep the soil water of the run before
    double zmax = 0.0; // m the crop roots to, 0: as shipped
};

// Project `index` of the seeded set: each run draws its files.
ProjectCase Generated(int index, bool keep) {
    std::mt19937 rng(Seed + static_cast<unsigned>(index) * 7919u + (keep ? 1u : 0u));
    auto pick = [&rng](const std::vector<std::string>& options) {
        return options[std::uniform_int_distribution<size_t>(0, options.size() - 1)(rng)];
    };
    ProjectCase c;
    c.keep = keep;
    c.road = static_cast<Road>(index % 4);
    const int count = 2 + index % 2;
    int year = 1992 + static_cast<int>(rng() % 3);
    for (int r = 0; r < count; ++r) {
        RunChoice run;
        run.year = year++;
        run.daysBeforeSowing = std::array<int, 3>{0, 10, 30}[rng() % 3];
        run.soil = pick({"DeepLoam.SOL", "SiltyClayLoam.SOL"});
        run.initial = pick({NoFileName, "CropState.SW0", "HeavyStart.SW0", NoFileName});
        if (keep && r > 0 && rng() % 3 != 0) run.initial = KeepSWCName;
        run.management = pick({NoFileName, "Bunds.MAN"});
        run.irrigation = r == 0 ? pick({"SalineRules.IRR", "SalineRules.IRR", NoFileName})
                                : pick({NoFileName, "Old.IRR", "NetRequirement.IRR", "SalineRules.IRR"});
        run.groundwater = pick({NoFileName, NoFileName, "Shallow.GWT", "Constant.GWT"});
        c.runs.push_back(run);
    }
    return c;
}

void WriteCaseFiles(const test::ProgramFolder& folder) {
    folder.Write("DATA/CropState.SW0", CropState);
    folder.Write("DATA/HeavyStart.SW0", HeavyStart);
    folder.Write("DATA/Old.IRR", OldSchedule);
    folder.Write("DATA/NetRequirement.IRR", NetRequirement);
    folder.Write("DATA/Constant.GWT", ConstantTable);
    folder.Write("DATA/Flooded.SW0", Flooded);
    folder.Write("DATA/TightClay.SOL", TightClay);
    folder.Write("DATA/LoamOverClay.SOL", LoamOverClay);
    SetFieldManagementToNone();
    ManagementDescription = "bunds of 0.25 m";
    FieldManagement.BundHeight = 0.25;
    SaveFieldManagement(DataPath + "Bunds.MAN");
    SetFieldManagementToNone();
}

// The generic crop sown on 1 May, each run simulated to 70 days after sowing.
runenv::Run BlockOf(const RunChoice& r, int yearNr) {
    const int sowing = DateToDayNumber(1, 5, r.year);
    runenv::Run run = runenv::RunOfFiles(DataPath, "Wageningen", r.crop, r.soil, yearNr,
                                         sowing - r.daysBeforeSowing, sowing + r.days, sowing, sowing + 124);
    auto name = [&run](ProjectEntry entry, const std::string& file) {
        if (file == KeepSWCName)
            run.files[entry] = {KeepSWCName, "Keep soil water profile of previous run"};
        else if (file != NoFileName)
            run.files[entry] = {file, DataPath};
    };
    name(EntryInitialConditions, r.initial);
    name(EntryManagement, r.management);
    name(EntryIrrigation, r.irrigation);
    name(EntryGroundwater, r.groundwater);
    return run;
}

// Lines of each run in a daily output file, after its "** Run number" line; the season lines of Run.OUT
// without their run number.
std::vector<std::string> RunsOfDailyFile(const std::string& text) {
    std::vector<std::string> runs;
    for (const std::string& line : test::SplitLines(text)) {
        if (line.rfind("**", 0) == 0)
            runs.emplace_back();
        else if (!runs.empty() && !rt::Trim(line).empty()) // a blank line parts the runs
            runs.back() += line + "\n";
    }
    return runs;
}

std::vector<std::string> SeasonLines(const std::string& text) {
    std::vector<std::string> seasons;
    for (const std::string& line : test::SplitLines(text)) {
        const std::vector<std::string> t = test::Tokens(line);
        if (t.size() < 22 || !rt::ParseReal(t[0]) || !rt::ParseReal(t[21])) continue;
        std::string rest;
        for (size_t i = 1; i < t.size(); ++i)
            rest += t[i] + " ";
        seasons.push_back(rest);
    }
    return seasons;
}

// What each run wrote: per run, every daily file's lines of it and its season line.
struct Written {
    std::vector<std::string> runs;
    balances::WrittenFiles files;
};

Written Gather(const test::ProgramFolder& folder) {
    Written w;
    std::vector<std::vector<std::string>> parts;
    for (const char* name : DailyOutputFileNames)
        parts.push_back(RunsOfDailyFile(folder.Read(std::string("SIMUL/") + name)));
    parts.push_back(SeasonLines(folder.Read("SIMUL/Run.OUT")));
    const size_t count = parts.back().size();
    for (size_t r = 0; r < count; ++r) {
        std::string all;
        for (size_t k = 0; k < parts.size(); ++k)
            all += "== " + std::to_string(k) + "\n" + (r < parts[k].size() ? parts[k][r] : "(missing)\n");
        w.runs.push_back(all);
    }
    w.files = {folder.Read("SIMUL/Wabal.OUT"), folder.Read("SIMUL/Salt.OUT"), folder.Read("SIMUL/Run.OUT")};
    return w;
}

// Runs every run of the project along the road, with `hook` following the runner.
Written RunProject(const test::ProgramFolder& folder, const std::string& project, Road road, int count,
                   RunObserver* hook = nullptr) {
    LoadProject(project);
    if (road == Road::Spinner)
        for (int r = 2; r <= count; ++r)
            LoadProjectRun(MultipleProjectFileFull, r);
    PrepareProjectForRun();
    SeasonRunner runner(hook);
    runner.Activate();
    rep_StopPoint all;
    all.RunNrToGo = count;
    if (road == Road::NextRun) {
        rep_StopPoint one; // the end of the run in hand
        for (int r = 0; r < count; ++r)
            runner.Continue(one);
    } else {
        runner.Continue(all);
    }
    if (road == Road::Repeat) runner.Continue(all);
    EXPECT_EQ(runner.RunState(), RunPhase::AllRunsEnded);
    runner.CloseOutputsForViewing();
    Written w = Gather(folder);
    runner.Close(false);
    return w;
}

std::string CaseText(const ProjectCase& c) {
    std::string text = std::string("road ") + RoadName(c.road);
    for (size_t r = 0; r < c.runs.size(); ++r)
        text += "\n  run " + std::to_string(r + 1) + ": " + c.runs[r].crop + " " + Describe(c.runs[r]);
    return text;
}

// The runs of the project that differ from the same run as a project of its own; a run that keeps the soil
// water of the run before is not compared.
std::vector<std::string> RunsTakingOver(const ProjectCase& c, RunObserver* hook = nullptr) {
    test::ProgramFolder folder;
    folder.CopyResource("DATA");
    runenv::StartProgramIn(folder.Root());
    WriteCaseFiles(folder);
    if (c.zmax > 0.0) {
        ReadCropFile(DataPath + "Generic.CRO");
        Crop.Zmax = c.zmax;
        WriteCropFile(DataPath + "Generic.CRO");
    }
    std::vector<runenv::Run> blocks;
    for (size_t r = 0; r < c.runs.size(); ++r)
        blocks.push_back(BlockOf(c.runs[r], static_cast<int>(r) + 1));
    const std::string project = DataPath + "Runs.PRM";
    runenv::WriteProject(project, "generated runs", blocks);
    const Written together = RunProject(folder, project, c.road, static_cast<int>(blocks.size()), hook);

    std::vector<std::string> differing;
    for (size_t r = 0; r < c.runs.size(); ++r) {
        if (c.runs[r].initial == KeepSWCName) continue;
        const std::string alone = DataPath + "Alone.PRO";
        runenv::WriteProject(alone, "one run", {BlockOf(c.runs[r], 1)});
        const Written single = RunProject(folder, alone, Road::OneClick, 1);
        if (single.runs.size() != 1 || r >= together.runs.size() || together.runs[r] != single.runs[0])
            differing.push_back("run " + std::to_string(r + 1));
    }
    return differing;
}

class ProjectRuns : public testing::TestWithParam<int> {};

TEST_P(ProjectRuns, EachRunWithoutKeptSoilWaterWritesWhatItWritesAlone) {
    const ProjectCase c = Generated(GetParam(), false);
    SCOPED_TRACE(CaseText(c));
    const std::vector<std::string> differing = RunsTakingOver(c);
    EXPECT_TRUE(differing.empty()) << testing::PrintToString(differing);
}

TEST_P(ProjectRuns, RunsKeepingTheSoilWaterCloseTheBalancesAcrossEachTransition) {
    const ProjectCase c = Generated(GetParam(), true);
    SCOPED_TRACE(CaseText(c));
    test::ProgramFolder folder;
    folder.CopyResource("DATA");
    runenv::StartProgramIn(folder.Root());
    WriteCaseFiles(folder);
    std::vector<runenv::Run> blocks;
    std::vector<bool> kept;
    for (size_t r = 0; r < c.runs.size(); ++r) {
        blocks.push_back(BlockOf(c.runs[r], static_cast<int>(r) + 1));
        kept.push_back(c.runs[r].initial == KeepSWCName);
    }
    const std::string project = DataPath + "Runs.PRM";
    runenv::WriteProject(project, "generated runs keeping the soil water", blocks);
    const Written w = RunProject(folder, project, c.road, static_cast<int>(blocks.size()));
    std::vector<std::string> faults = balances::Faults(w.files);
    const std::vector<std::string> across = balances::TransitionFaults(w.files, kept);
    faults.insert(faults.end(), across.begin(), across.end());
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
}

INSTANTIATE_TEST_SUITE_P(Generated, ProjectRuns, testing::Range(0, GeneratedProjects),
                         [](const testing::TestParamInfo<int>& info) {
                             char name[16];
                             std::snprintf(name, sizeof name, "Project%02d", info.param);
                             return std::string(name) + "_" + RoadName(Generated(info.param, false).road);
                         });

// The check itself: a runner that carries one value of a run's end into the next run (the water of the top
// compartment) makes the comparison fail.
struct CarryTopWater : RunObserver {
    double left = -1.0;
    void RunEnded(const SeasonRunner&) override { left = SoilCompartments[0].WaterContent; }
    void RunStarted(const SeasonRunner& runner) override {
        if (runner.RunNumber() > 1 && left >= 0.0) SoilCompartments[0].WaterContent = left;
    }
};

TEST(ProjectRuns, ARunnerThatCarriesOneValueOverIsFound) {
    ProjectCase c = Generated(0, false);
    c.road = Road::OneClick;
    SCOPED_TRACE(CaseText(c));
    CarryTopWater carry;
    const std::vector<std::string> differing = RunsTakingOver(c, &carry);
    EXPECT_NE(std::find(differing.begin(), differing.end(), "run 2"), differing.end())
        << testing::PrintToString(differing);
}

// Named cases of the faults found, each run against the same run alone: a run without initial conditions
// after one with a crop state and a pond (also run 1 after REPEAT), an old-version schedule after saline
// rules, a net requirement after saline irrigation, a flooded crop after a run that ended flooded (and run
// 1 after REPEAT: the days the crop before stood in water are not the new crop's), and run 1 of a project
// whose next run keeps the soil water, on a crop whose maximum rooting depth single precision holds a hair
// above its value (the compartments that depth is divided into are the run's alone).
TEST(ProjectRuns, ARunTakesNoCropStatePondOrIrrigationSalinityFromOtherRuns) {
    const RunChoice saline{
        1992, 0, "SiltyClayLoam.SOL", "HeavyStart.SW0", "Bunds.MAN", "SalineRules.IRR", NoFileName};
    const RunChoice bare{1993, 0, "SiltyClayLoam.SOL", NoFileName, "Bunds.MAN", NoFileName, NoFileName};
    const RunChoice old{1993, 0, "DeepLoam.SOL", NoFileName, NoFileName, "Old.IRR", NoFileName};
    const RunChoice net{1993,      0, "SiltyClayLoam.SOL", NoFileName, "Bunds.MAN", "NetRequirement.IRR",
                        NoFileName};
    RunChoice bareFirst = bare;
    bareFirst.year = 1992;
    RunChoice salineSecond = saline;
    salineSecond.year = 1993;
    RunChoice flooded{1992, -30, "TightClay.SOL", "Flooded.SW0", "Bunds.MAN", NoFileName, NoFileName, 50};
    RunChoice floodedSecond = flooded;
    floodedSecond.year = 1993;
    const RunChoice deepSaline{1992,      0, "DeepLoam.SOL", NoFileName, NoFileName, "SalineRules.IRR",
                               NoFileName};
    const RunChoice kept{1993, 0, "DeepLoam.SOL", KeepSWCName, NoFileName, NoFileName, NoFileName};
    struct Row {
        const char* name;
        std::vector<RunChoice> runs;
        Road road;
        double zmax = 0.0;
    };
    const Row rows[] = {
        {"no initial conditions after a crop state and a pond", {saline, bare}, Road::OneClick},
        {"run 1 without initial conditions after REPEAT", {bareFirst, salineSecond}, Road::Repeat},
        {"run 1 without initial conditions after the spinner", {bareFirst, salineSecond}, Road::Spinner},
        {"an old-version schedule after saline rules", {saline, old}, Road::NextRun},
        {"an old-version schedule as run 1 after REPEAT", {old, salineSecond}, Road::Repeat},
        {"a net requirement after saline irrigation", {saline, net}, Road::OneClick},
        {"a flooded crop after a run that ended flooded, and after REPEAT",
         {flooded, floodedSecond},
         Road::Repeat},
        {"run 1 before a run keeping the soil water, roots to 1.59 m",
         {deepSaline, kept},
         Road::OneClick,
         1.59},
        {"run 1 before a run keeping the soil water, roots to 2.37 m",
         {deepSaline, kept},
         Road::OneClick,
         2.37},
        {"run 1 before a run keeping the soil water, roots to 3.15 m",
         {deepSaline, kept},
         Road::OneClick,
         3.15},
    };
    for (const Row& row : rows) {
        ProjectCase c;
        c.road = row.road;
        c.runs = row.runs;
        c.zmax = row.zmax;
        SCOPED_TRACE(std::string(row.name) + ", " + CaseText(c));
        const std::vector<std::string> differing = RunsTakingOver(c);
        EXPECT_TRUE(differing.empty()) << testing::PrintToString(differing);
    }
}

// REPEAT starts a project again from its first run as loading it gives it: each project whose runs keep the
// soil water, loaded fresh, writes every run as after REPEAT. Among them a crop rooting to 1.80 m after
// one rooting to 1.00 m on loam over clay and a water table: the compartments reach the clay from run 1 on,
// each with the clay's water above and below the table, not the loam's spread down to them.
TEST(ProjectRuns, KeptSoilWaterProjectsLoadedFreshRunAsAfterRepeat) {
    RunChoice shallow{1992, 30, "LoamOverClay.SOL", NoFileName, NoFileName, NoFileName, "Shallow.GWT", 120};
    RunChoice deep{1993, 30, "LoamOverClay.SOL", KeepSWCName, NoFileName, NoFileName, "Shallow.GWT", 120};
    deep.crop = "DeepRooted.CRO";
    RunChoice secondAfresh = deep;
    secondAfresh.initial = NoFileName;
    RunChoice keptThird = shallow;
    keptThird.year = 1994;
    keptThird.initial = KeepSWCName;
    RunChoice shallowFixed = shallow, deepFixed = deep, shallowDry = shallow, deepDry = deep;
    shallowFixed.groundwater = deepFixed.groundwater = "Constant.GWT";
    shallowDry.groundwater = deepDry.groundwater = NoFileName;
    std::vector<std::pair<std::string, std::vector<RunChoice>>> projects = {
        {"a crop rooting into the clay keeps the soil water of one that does not, over a water table",
         {shallow, deep}},
        {"the same over a table at 1 m", {shallowFixed, deepFixed}},
        {"the same without a table", {shallowDry, deepDry}},
        {"the deep crop in run 2, a later run keeping its soil water", {shallow, secondAfresh, keptThird}},
    };
    for (int i = 0; i < GeneratedProjects; ++i) {
        const ProjectCase c = Generated(i, true);
        if (std::any_of(c.runs.begin(), c.runs.end(),
                        [](const RunChoice& r) { return r.initial == KeepSWCName; }))
            projects.emplace_back("generated project " + std::to_string(i), c.runs);
    }
    for (const auto& [name, runs] : projects) {
        ProjectCase c;
        c.runs = runs;
        SCOPED_TRACE(name + ", " + CaseText(c));
        test::ProgramFolder folder;
        folder.CopyResource("DATA");
        runenv::StartProgramIn(folder.Root());
        WriteCaseFiles(folder);
        ReadCropFile(DataPath + "Generic.CRO");
        Crop.Zmax = 1.80;
        WriteCropFile(DataPath + "DeepRooted.CRO");
        std::vector<runenv::Run> blocks;
        for (size_t r = 0; r < runs.size(); ++r)
            blocks.push_back(BlockOf(runs[r], static_cast<int>(r) + 1));
        const std::string project = DataPath + "Kept.PRM";
        runenv::WriteProject(project, "runs keeping the soil water", blocks);
        const int count = static_cast<int>(blocks.size());
        const Written fresh = RunProject(folder, project, Road::OneClick, count);
        const Written repeated = RunProject(folder, project, Road::Repeat, count);
        ASSERT_EQ(fresh.runs.size(), blocks.size());
        ASSERT_EQ(repeated.runs.size(), blocks.size());
        for (size_t r = 0; r < blocks.size(); ++r) {
            const std::vector<std::string> a = test::SplitLines(fresh.runs[r]);
            const std::vector<std::string> b = test::SplitLines(repeated.runs[r]);
            const auto differs = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
            EXPECT_TRUE(differs.first == a.end() && differs.second == b.end())
                << "run " << r + 1 << ", loaded fresh:\n"
                << (differs.first == a.end() ? "(no line)" : *differs.first) << "\nafter REPEAT:\n"
                << (differs.second == b.end() ? "(no line)" : *differs.second);
        }
    }
}

// Successive typical years are the same weather whatever their year number, and read a water table linked
// to a year on the same days: the generic crop on 1 May of a typical year in 1901, 1902 and 1903 over the
// example's water table of 1992 writes one season three times, the table feeding the roots (its upflow).
TEST(ProjectRuns, SuccessiveTypicalYearsReadTheSameDaysOfAWaterTableLinkedToAYear) {
    test::ProgramFolder folder;
    folder.CopyResource("DATA");
    runenv::StartProgramIn(folder.Root());
    test::WriteTypicalYearClimate(folder, "MeanYear");
    std::vector<runenv::Run> blocks;
    for (int year : {1901, 1902, 1903}) {
        const int sowing = DateToDayNumber(1, 5, year);
        runenv::Run run = runenv::RunOfFiles(DataPath, "MeanYear", "Generic.CRO", "DeepLoam.SOL", 1,
                                             sowing - 30, sowing + 124, sowing, sowing + 124);
        run.files[EntryGroundwater] = {"Shallow.GWT", DataPath};
        blocks.push_back(run);
    }
    const std::string project = DataPath + "Typical.PRM";
    runenv::WriteProject(project, "three typical years", blocks);
    const Written w = RunProject(folder, project, Road::OneClick, 3);
    const std::vector<std::string> seasons = SeasonLines(w.files.run);
    ASSERT_EQ(seasons.size(), 3u) << w.files.run;
    EXPECT_EQ(seasons[1], seasons[0]);
    EXPECT_EQ(seasons[2], seasons[0]);
    const std::vector<std::string> columns = test::Tokens(seasons[0]);
    ASSERT_GT(columns.size(), 11u);
    EXPECT_GT(rt::ParseReal(columns[11]).value_or(0.0), 50.0) << "upflow, mm: " << seasons[0];
}

} // namespace
