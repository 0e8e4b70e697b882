// Whole seasons of crops at the ends of their ranges and of their cycles (maturity, a cropping period that
// ends first, a crop killed at emergence), read back from the output files the runner writes.
#include "engine/SeasonRunner.h"
#include "project_files/ProjectLoading.h"
#include "support/Dates.h"
#include "support/ProgramFolder.h"
#include "support/TextHelpers.h"

#include "RunEnvironment.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Management.h"
#include "engine/ClimateWorkFiles.h"
#include "initial_conditions/InitialConditionsFile.h"
#include "results/OutputDescriptions.h"
#include "results/OutputReaders.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using test::Day;

// The files of one run as a user reads them.
struct Season {
    std::vector<rep_OutputLine> crop, salt, compEC;
    rep_OutputLine run;
    double harvestYield = -1.0; // Sum(Y) of the closing line of Harvest.OUT
};

int DayOf(const rep_OutputLine& l) {
    return Day(static_cast<int>(l(1)), static_cast<int>(l(2)), static_cast<int>(l(3)));
}

double CropValue(const rep_OutputLine& l, CropOut::Column c) {
    return l(ColumnNr(c));
}

double SaltValue(const rep_OutputLine& l, SaltOut::Column c) {
    return l(ColumnNr(c));
}

class CropEndsSeason : public testing::Test {
protected:
    void SetUp() override {
        runenv::StartProgramIn(folder_.Root());
        runenv::WriteWeather(DataPath);
    }
    void TearDown() override { CloseClimateDataFiles(); }

    // The crop of file `from` (the default crop of the SIMUL folder) as `change` makes it, in DATA/name.
    static void WriteCrop(const std::string& name, const std::function<void(rep_Crop&)>& change,
                          const std::string& from = SimulPath + "DEFAULT.CRO") {
        ReadCropFile(from);
        change(Crop);
        WriteCropFile(DataPath + name);
    }

    // A run of crop DATA/cropFile sown on `sowing`, its cropping period `cropDays` long and its simulation
    // period on to `simEnd`.
    static runenv::Run CropRun(const std::string& cropFile, int sowing, int cropDays, int simEnd) {
        runenv::Run r = runenv::DefaultRun(DataPath, 1, sowing - 10, simEnd, sowing, sowing + cropDays - 1);
        r.files[EntryCrop] = {cropFile, DataPath};
        return r;
    }

    static void LoadRun(const runenv::Run& r) {
        runenv::WriteProject(DataPath + "Crop.PRO", "A crop at the end of its range", {r});
        LoadProjectForRunning(DataPath + "Crop.PRO");
    }

    // Runs the loaded project to its end and reads its files back.
    static Season RunLoaded() {
        SeasonRunner runner(nullptr);
        runner.Activate();
        runner.Continue(rep_StopPoint{});
        EXPECT_EQ(runner.RunState(), RunPhase::AllRunsEnded);
        Season s;
        auto daily = [](const char* name) {
            return ReadDailyOutputRun(SimulPath + name, "1").value_or(std::vector<rep_OutputLine>{});
        };
        s.crop = daily("Crop.OUT");
        s.salt = daily("Salt.OUT");
        const rep_OutputRunBlock ec = ReadOutputRunBlock(SimulPath + "CompEC.OUT", 1);
        for (size_t i = 0; i < ec.Data.size(); ++i)
            s.compEC.push_back({ec.LineValues(i)});
        const std::vector<rep_OutputLine> runs = ReadRunLines(SimulPath + "Run.OUT");
        if (!runs.empty()) s.run = runs.front();
        for (const std::string& line : test::SplitLines(rt::ReadWholeFile(SimulPath + "Harvest.OUT"))) {
            const std::vector<double> v = rt::ScanReals(line);
            if (v.size() >= 6 && rt::Round(v[0]) == HarvestClosingLineNr) s.harvestYield = v[5];
        }
        runner.Close(false);
        EXPECT_FALSE(s.crop.empty());
        EXPECT_FALSE(s.salt.empty());
        return s;
    }

    static Season Run(const runenv::Run& r) {
        LoadRun(r);
        return RunLoaded();
    }

    test::ProgramFolder folder_;
};

// The last line of the crop's life: the last day with green canopy.
size_t LastGreenDay(const Season& s) {
    size_t last = 0;
    for (size_t i = 0; i < s.crop.size(); ++i)
        if (CropValue(s.crop[i], CropOut::CC) > 0.0) last = i;
    return last;
}

// ---------------------------------------------------------------------------------------------------
// The end of the crop
// ---------------------------------------------------------------------------------------------------

struct CropCase {
    const char* name;
    const char* file; // DATA file of the crop `change` makes
    std::function<void(rep_Crop&)> change;
};

// A crop whose HI still builds up at maturity: its yield is that of its last day, in every file, however
// long the simulation goes on after it.
TEST_F(CropEndsSeason, TheYieldIsThatOfTheLastDayOfTheCrop) {
    folder_.CopyResource("DATA/GenericGDD.CRO");
    const std::vector<CropCase> cases = {
        {"HI built up over the whole yield formation", "BuildUp.CRO",
         [](rep_Crop& c) { c.HIBuildUpDays = c.DaysToMaturity - c.DaysToFloweringStart; }},
        {"flowering at the start of senescence", "LateFlowers.CRO",
         [](rep_Crop& c) { c.DaysToFloweringStart = c.DaysToSenescenceStart; }},
        {"root or tuber crop", "Tuber.CRO",
         [](rep_Crop& c) {
             c.CropKind = CropKindRootTuber;
             c.HIBuildUpDays = c.DaysToMaturity - c.DaysToFloweringStart;
         }},
        {"degree-day crop", "DegreeDays.CRO",
         [](rep_Crop& c) { c.GDDHIBuildUp = c.GDDToMaturity - c.GDDToFloweringStart; }},
    };
    runenv::WriteGenerationRules(DataPath + "Wet.IRR", 30, 0.0);
    for (const CropCase& k : cases) {
        SCOPED_TRACE(k.name);
        WriteCrop(k.file, k.change,
                  std::string(k.file) == "DegreeDays.CRO" ? DataPath + "GenericGDD.CRO"
                                                          : SimulPath + "DEFAULT.CRO");
        // The cropping period is the crop's cycle, as the program places it, and the simulation goes on.
        const int sowing = Day(1, 4, 2014);
        runenv::Run r = CropRun(k.file, sowing, 250, sowing + 230);
        r.files[EntryIrrigation] = {"Wet.IRR", DataPath}; // green up to maturity
        LoadRun(r);
        r.crop2 = sowing + Crop.DaysToMaturity - 1;
        const Season s = Run(r);
        const size_t last = LastGreenDay(s);
        ASSERT_GT(last, 0u);
        ASSERT_LT(last + 20, s.crop.size()) << "the simulation goes on after the crop";
        const double yield = CropValue(s.crop[last], CropOut::YDry);
        const double biomass = CropValue(s.crop[last], CropOut::Biomass);
        EXPECT_GT(yield, 0.0);
        for (size_t i = last + 1; i < s.crop.size(); ++i) {
            SCOPED_TRACE(DayNumberToText(DayOf(s.crop[i])));
            ASSERT_EQ(CropValue(s.crop[i], CropOut::YDry), yield);
            ASSERT_EQ(CropValue(s.crop[i], CropOut::Biomass), biomass);
        }
        EXPECT_NEAR(s.run(ColumnNr(RunOut::YDry)), yield, 0.0015);
        EXPECT_NEAR(s.harvestYield, yield, 0.0015);
    }
}

// A flowering of 0 days is as short as a flowering gets: the crop yields as with a flowering of one day.
TEST_F(CropEndsSeason, AFloweringOfNoDaysYieldsAsOneOfADay) {
    std::vector<double> yields;
    for (int days : {0, 1}) {
        SCOPED_TRACE(days);
        WriteCrop("Flowers.CRO", [days](rep_Crop& c) { c.FloweringDays = days; });
        const int sowing = Day(1, 4, 2014);
        const Season s = Run(CropRun("Flowers.CRO", sowing, 125, sowing + 130));
        yields.push_back(s.run(ColumnNr(RunOut::YDry)));
    }
    EXPECT_GT(yields[0], 1.0);
    EXPECT_EQ(yields[0], yields[1]);
}

// Whatever the reference HI and the increase the crop allows (the highest its file may hold), a yield is
// at most the whole biomass.
TEST_F(CropEndsSeason, TheHarvestIndexNeverExceedsTheWholeBiomass) {
    for (int HIo : {90, 100}) {
        SCOPED_TRACE(HIo);
        WriteCrop("HighHI.CRO", [HIo](rep_Crop& c) {
            c.HIo = HIo;
            c.HIAllowableIncrease = 127;
            c.HIIncreaseBeforeFlowering = 16;
        });
        const int sowing = Day(1, 4, 2014);
        const Season s = Run(CropRun("HighHI.CRO", sowing, 125, sowing + 130));
        for (const rep_OutputLine& l : s.crop) {
            SCOPED_TRACE(DayNumberToText(DayOf(l)));
            const double HI = CropValue(l, CropOut::HI);
            ASSERT_LE(HI, 100.0);
            ASSERT_LE(CropValue(l, CropOut::YDry), CropValue(l, CropOut::Biomass));
        }
        EXPECT_LE(s.run(ColumnNr(RunOut::HI)), 100.0);
        EXPECT_LE(s.run(ColumnNr(RunOut::YDry)), s.run(ColumnNr(RunOut::Biomass)));
    }
}

// A transplanted crop whose canopy starts close to its maximum rises to that maximum and stays below it,
// as the same crop sown does.
TEST_F(CropEndsSeason, ACanopyStartingCloseToItsMaximumRisesSmoothlyToIt) {
    for (int method : {PlantingTransplanted, PlantingSown}) {
        SCOPED_TRACE(method == PlantingSown ? "sown" : "transplanted");
        WriteCrop("Close.CRO", [method](rep_Crop& c) {
            c.PlantingMethod = method;
            c.DaysSeedlingToRegrowthCC = method == PlantingSown ? 0 : 10;
            c.CCx = 0.11;
            c.SeedlingCover = c.RegrowthPlantCover = 54.0; // CCo 0.10 at 185 000 plants/ha
        });
        const int sowing = Day(1, 4, 2014);
        const Season s = Run(CropRun("Close.CRO", sowing, 125, sowing + 130));
        double prev = 0.0;
        for (const rep_OutputLine& l : s.crop) {
            if (DayOf(l) >= sowing + Crop.DaysToSenescenceStart) break;
            SCOPED_TRACE(DayNumberToText(DayOf(l)));
            const double CC = CropValue(l, CropOut::CC);
            ASSERT_LE(CC, 11.0 + 0.05);
            ASSERT_GE(CC, prev - 0.05);
            prev = CC;
        }
        EXPECT_GT(prev, 10.5) << "the canopy reached no full cover";
    }
}

// A degree-day crop whose cropping period in a project ends before its degree-days do ends with its period:
// nothing of it grows, transpires or yields afterwards, and its roots stay under no canopy.
TEST_F(CropEndsSeason, ADegreeDayCropEndsWithACroppingPeriodThatEndsFirst) {
    folder_.CopyResource("DATA/GenericGDD.CRO");
    const int sowing = Day(1, 4, 2014);
    const int periodDays = 90;
    LoadRun(CropRun("GenericGDD.CRO", sowing, periodDays, sowing + 200));
    ASSERT_FALSE(Crop.CalendarDaysMode);
    ASSERT_GT(Crop.DaysToMaturity, periodDays + 10) << "the degree-days end within the period";
    const Season s = RunLoaded();

    const int lastCropDay = sowing + periodDays - 1;
    const auto last = std::find_if(s.crop.begin(), s.crop.end(),
                                   [&](const rep_OutputLine& l) { return DayOf(l) == lastCropDay; });
    ASSERT_NE(last, s.crop.end());
    EXPECT_GT(CropValue(*last, CropOut::CC), 10.0) << "the crop is green on its last day";
    const double yield = CropValue(*last, CropOut::YDry);
    const double biomass = CropValue(*last, CropOut::Biomass);
    EXPECT_GT(yield, 0.5);
    for (const rep_OutputLine& l : s.crop) {
        SCOPED_TRACE(DayNumberToText(DayOf(l)));
        if (CropValue(l, CropOut::CC) > 0.0)
            ASSERT_GT(CropValue(l, CropOut::Z), 0.0) << "canopy without roots";
        if (DayOf(l) <= lastCropDay) continue;
        ASSERT_EQ(CropValue(l, CropOut::CC), 0.0);
        ASSERT_EQ(CropValue(l, CropOut::Tr), 0.0);
        ASSERT_EQ(CropValue(l, CropOut::Trx), 0.0);
        ASSERT_EQ(CropValue(l, CropOut::Biomass), biomass);
        ASSERT_EQ(CropValue(l, CropOut::YDry), yield);
    }
    EXPECT_NEAR(s.run(ColumnNr(RunOut::YDry)), yield, 0.0015);
    EXPECT_NEAR(s.run(ColumnNr(RunOut::Biomass)), biomass, 0.0015);
}

// A regrowing crop starts ahead on its canopy curve: part of the way to full canopy, or at full canopy at
// once (its days to the initial canopy are then -9). The head start is not spent from its cropping period:
// a period that ends before the cycle ends the crop on its last day, green up to it, and not before; and
// the soil fertility stress that makes its canopy decline holds to that day, as the canopy lives to it.
TEST_F(CropEndsSeason, ACanopyThatStartsAheadLivesToTheLastDayOfItsCroppingPeriod) {
    struct HeadStart {
        const char* name;
        double plantShare; // the regrowing plant's cover, as a share of a plant's share of a full canopy
        bool full;         // the plants cover the full canopy at once (-9)
    };
    const HeadStart cases[] = {
        {"part of the way to full canopy", 0.25, false},
        {"full canopy at once", 1.0, true},
    };
    SetFieldManagementToNone();
    FieldManagement.FertilityStress = 50;
    SaveFieldManagement(DataPath + "Poor.MAN");
    const int sowing = Day(1, 4, 2014);
    const int periodDays = 90;
    for (const HeadStart& k : cases) {
        SCOPED_TRACE(k.name);
        WriteCrop("Ahead.CRO", [&k](rep_Crop& c) {
            c.PlantingMethod = PlantingRegrowth;
            c.RegrowthPlantCover = k.plantShare * c.CCx * 1.0e4 / (c.PlantsPerHa / 1.0e4);
        });
        runenv::Run r = CropRun("Ahead.CRO", sowing, periodDays, sowing + 150);
        r.files[EntryManagement] = {"Poor.MAN", DataPath};
        LoadRun(r);
        ASSERT_GT(Crop.DaysToMaturity, periodDays + 10) << "the cycle ends within the period";
        if (k.full)
            ASSERT_EQ(Crop.DaysSeedlingToRegrowthCC, -9);
        else
            ASSERT_GT(Crop.DaysSeedlingToRegrowthCC, 0);
        const Season s = RunLoaded();

        const int lastCropDay = sowing + periodDays - 1;
        const auto last = std::find_if(s.crop.begin(), s.crop.end(),
                                       [&](const rep_OutputLine& l) { return DayOf(l) == lastCropDay; });
        ASSERT_NE(last, s.crop.end());
        for (auto l = s.crop.begin(); l != s.crop.end(); ++l) {
            SCOPED_TRACE(DayNumberToText(DayOf(*l)));
            if (DayOf(*l) < sowing) continue;
            if (l <= last)
                ASSERT_GT(CropValue(*l, CropOut::CC), 10.0) << "the crop is over before its period";
            else
                ASSERT_EQ(CropValue(*l, CropOut::CC), 0.0) << "the crop goes on after its period";
        }
        // From its largest cover on, the stressed canopy declines, up to the period's last day.
        const auto largest = std::max_element(s.crop.begin(), last + 1, [](const auto& a, const auto& b) {
            return CropValue(a, CropOut::CC) < CropValue(b, CropOut::CC);
        });
        ASSERT_LT(largest, last - 20) << "the canopy reached its largest cover late: the test shows nothing";
        for (auto l = largest + 1; l <= last; ++l) {
            SCOPED_TRACE(DayNumberToText(DayOf(*l)));
            ASSERT_LE(CropValue(*l, CropOut::CC), CropValue(*(l - 1), CropOut::CC));
        }
        EXPECT_LT(CropValue(*last, CropOut::CC), CropValue(*(last - 10), CropOut::CC));
    }
}

// Initial conditions in DATA/name: water (vol %) and ECe (dS/m) at depths (m), between them as interpolated.
void WriteProfile(const std::string& name, const std::vector<std::array<double, 3>>& points,
                  const std::string& description) {
    Simulation.InitialProfile = rep_IniSWC{};
    Simulation.InitialProfile.GivenAtDepths = true;
    Simulation.InitialProfile.PointCount = static_cast<int>(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        Simulation.InitialProfile.PointDepth[i] = points[i][0];
        Simulation.InitialProfile.PointWaterContent[i] = points[i][1];
        Simulation.InitialProfile.PointECe[i] = points[i][2];
    }
    SWCIniDescription = description;
    SurfaceWater = 0.0;
    SaveInitialConditions(DataPath + name, -9.0, 0.0, -9.0);
}

// A crop whose germination a dry seed bed delays moves with its cropping period: a period that a project
// ends before the cycle does still ends the crop, as many days after germination as after a timely one.
TEST_F(CropEndsSeason, ALateGerminationMovesACroppingPeriodThatEndsFirstWithTheCrop) {
    folder_.CopyResource("DATA/GenericGDD.CRO");
    WriteCrop("Calendar.CRO", [](rep_Crop&) {});
    const int sowing = Day(1, 4, 2014);
    const int wettingRain = sowing + 15;
    // Dry weeks up to the sowing and after it, then a rain that wets the seed bed.
    std::vector<std::string> rain;
    for (int i = 0; i < runenv::WeatherDays; ++i) {
        const int day = Day(1, 1, runenv::WeatherYear) + i;
        const bool dry = day >= sowing - 20 && day < wettingRain;
        rain.push_back(rt::FormatReal(day == wettingRain ? 40.0 : dry ? 0.0 : runenv::RainOfDay(i), 9, 1));
    }
    runenv::WriteSeries(DataPath + "Test.PLU", "Made-up rain with a dry spring", rain);
    // A seed bed at the default soil's wilting point over a moist subsoil.
    WriteProfile("Dry.SW0", {{0.05, 10.0, 0.0}, {0.40, 10.0, 0.0}, {1.20, 28.0, 0.0}}, "dry seed bed");

    // Irrigation from the crop's twentieth day on, after the rain has wetted the seed bed.
    std::vector<std::array<double, 3>> events;
    for (int day = 20; day <= 150; day += 5)
        events.push_back({static_cast<double>(day), 30.0, 0.0});
    runenv::WriteSchedule(DataPath + "Later.IRR", events);

    const int periodDays = 90;
    for (const char* file : {"Calendar.CRO", "GenericGDD.CRO"}) {
        SCOPED_TRACE(file);
        runenv::Run r = CropRun(file, sowing, periodDays, sowing + 220);
        r.files[EntryInitialConditions] = {"Dry.SW0", DataPath};
        r.files[EntryIrrigation] = {"Later.IRR", DataPath};
        LoadRun(r);
        ASSERT_GT(Crop.DaysToMaturity, periodDays + 10) << "the cycle ends within the period";
        const Season s = RunLoaded();

        // DAP counts from germination, and the files mark the days after the cropping period.
        auto DAP = [](const rep_OutputLine& l) { return l(4); };
        const auto germination = std::find_if(s.crop.begin(), s.crop.end(), [&](const rep_OutputLine& l) {
            return DAP(l) == 1 && DayOf(l) > sowing;
        });
        ASSERT_NE(germination, s.crop.end());
        ASSERT_GE(DayOf(*germination), sowing + 10) << "germination was not late: the test shows nothing";
        const auto last = std::find_if(germination, s.crop.end(),
                                       [&](const rep_OutputLine& l) { return DAP(l) == periodDays; });
        ASSERT_NE(last, s.crop.end());
        EXPECT_GT(CropValue(*last, CropOut::CC), 10.0) << "the crop is green on its last day";
        const double yield = CropValue(*last, CropOut::YDry);
        const double biomass = CropValue(*last, CropOut::Biomass);
        EXPECT_GT(yield, 0.5);
        for (auto l = last + 1; l != s.crop.end(); ++l) {
            SCOPED_TRACE(DayNumberToText(DayOf(*l)));
            ASSERT_EQ(DAP(*l), OutputNoValue) << "the crop goes on after its cropping period";
            ASSERT_EQ(CropValue(*l, CropOut::CC), 0.0);
            ASSERT_EQ(CropValue(*l, CropOut::Tr), 0.0);
            ASSERT_EQ(CropValue(*l, CropOut::Biomass), biomass);
            ASSERT_EQ(CropValue(*l, CropOut::YDry), yield);
        }
        EXPECT_NEAR(s.run(ColumnNr(RunOut::YDry)), yield, 0.0015);
    }
}

// A crop sown into a root zone too saline for it dies at emergence. Its roots stay where they are, and the
// files show the salinity of that root zone as the soil changes under the rain, never more salt in it than
// in the whole profile.
TEST_F(CropEndsSeason, ACropKilledBySaltAtEmergenceLeavesItsRootZoneAsItIs) {
    WriteProfile("Saline.SW0", {{0.05, 30.0, 14.0}, {1.20, 30.0, 14.0}}, "saline root zone");

    const int sowing = Day(1, 8, 2014);
    runenv::Run r = runenv::DefaultRun(DataPath, 1, sowing, sowing + 124, sowing, sowing + 124);
    r.files[EntryInitialConditions] = {"Saline.SW0", DataPath};
    const Season s = Run(r);
    ASSERT_EQ(s.salt.size(), s.crop.size());
    ASSERT_EQ(s.compEC.size(), s.crop.size());

    // The crop is dead from the first day after emergence that shows no canopy.
    const auto dead = std::find_if(s.crop.begin() + 10, s.crop.end(),
                                   [](const rep_OutputLine& l) { return CropValue(l, CropOut::CC) <= 0.0; });
    ASSERT_NE(dead, s.crop.end());
    ASSERT_LT(dead - s.crop.begin(), 20) << "the crop lived on";
    const double Z = CropValue(*dead, CropOut::Z);
    ASSERT_GT(Z, 0.0);
    double thickness[MaxCompartments];
    for (int c = 0; c < NrCompartments; ++c)
        thickness[c] = SoilCompartments[c].Thickness;
    bool ECeMoved = false;
    const double ECeAtDeath = SaltValue(s.salt[dead - s.crop.begin()], SaltOut::ECe);
    for (size_t i = dead - s.crop.begin(); i < s.crop.size(); ++i) {
        const rep_OutputLine& salt = s.salt[i];
        SCOPED_TRACE(DayNumberToText(DayOf(salt)));
        ASSERT_EQ(CropValue(s.crop[i], CropOut::Z), Z) << "the roots of a dead crop deepen";
        ASSERT_LE(SaltValue(salt, SaltOut::SaltZ), SaltValue(salt, SaltOut::SaltTot));
        // The root zone's ECe from the compartments the day ends with (CompEC.OUT), over the roots' depth.
        double top = 0.0, sum = 0.0;
        for (int c = 0; c < NrCompartments && top < Z - 1e-9; ++c) {
            const double share = std::min(thickness[c], Z - top);
            sum += share * s.compEC[i].Numbers[static_cast<size_t>(DailyLeadingColumns + c)];
            top += thickness[c];
        }
        // CompEC.OUT writes one decimal, Crop.OUT the depth to the centimetre.
        ASSERT_NEAR(SaltValue(salt, SaltOut::ECe), sum / Z, 0.1);
        ECeMoved = ECeMoved || std::abs(SaltValue(salt, SaltOut::ECe) - ECeAtDeath) > 0.5;
    }
    EXPECT_TRUE(ECeMoved) << "the soil's salinity never changed: the season shows nothing";
}

} // namespace
