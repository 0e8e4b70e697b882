// Whole seasons of the example environment whose inputs carry a mark ("not applicable", "no root zone",
// "not yet known") into the day: roots the soil holds above the crop's minimum depth, a soil without
// readily evaporable water, drip irrigation that wets none of the surface, a fruit crop without p-pol or
// excess of fruits, and a degree-day crop whose degree-days the temperature data do not hold. Every season
// must grow its crop and close its balances from the files it writes.
#include "engine/SeasonRunner.h"
#include "project_files/ProjectLoading.h"

#include "OutputBalances.h"
#include "ReferenceSeasons.h"
#include "RunEnvironment.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/SoilFile.h"
#include "results/OutputColumns.h"
#include "results/OutputReaders.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "support/ProgramFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using testing::HasSubstr;

// What a user reads from the files of every run of a season.
struct SeasonFiles {
    std::vector<rep_OutputLine> runs; // Run.OUT, one line per run
    std::vector<std::string> faults;  // water and salt balances that do not close
    double maxSaltStress = 0.0;       // Crop.OUT's StSalt over every day of every run (%)
    double maxRootingDepth = 0.0;     // Crop.OUT's Z over every day of every run (m)
    double RunValue(size_t run, RunOut::Column c) const { return runs.at(run)(ColumnNr(c)); }
};

class MarksInSeasons : public testing::Test {
protected:
    void SetUp() override {
        folder_.CopyResource("DATA");
        runenv::StartProgramIn(folder_.Root());
    }

    // A soil file of the example's loam in the given horizons (thickness m, root penetrability %), REW mm.
    void WriteSoil(const std::string& name, const std::vector<std::pair<double, int>>& horizons,
                   int REW = 9) {
        std::ofstream out(DataPath + name, std::ios::binary);
        out << name << "\r\n"
            << "        7.1                 : Selvanor Version (August 2023)\r\n"
            << "       61                   : CN (Curve Number)\r\n"
            << rt::FormatInt(REW, 9)
            << "                   : Readily evaporable water from top layer (mm)\r\n"
            << rt::FormatInt(static_cast<long long>(horizons.size()), 9)
            << "                   : number of soil horizons\r\n"
            << "       -9                   : variable no longer applicable\r\n"
            << "  Thickness  Sat   FC    WP     Ksat   Penetrability  Gravel  CRa       CRb           "
               "desc\r\n"
            << "  ---(m)-   ----(vol %)-----  (mm/day)      (%)        (%)    "
               "----------------------------\r\n";
        for (const auto& [thickness, penetrability] : horizons)
            out << rt::FormatReal(thickness, 8, 2) << "    50.0  30.0  10.0   500.0"
                << rt::FormatInt(penetrability, 11) << "         0     -0.453600  0.837340   loam\r\n";
        ASSERT_TRUE(out.good());
    }

    // A schedule of drip irrigation wetting `wetted` % of the surface: 20 mm every 10 days of the cycle.
    void WriteDrip(const std::string& name, int wetted) {
        std::ofstream out(DataPath + name, std::ios::binary);
        out << "Drip irrigation\r\n   7.1   : Selvanor Version (August 2023)\r\n   4     : Drip "
               "irrigation\r\n"
            << rt::FormatInt(wetted, 4) << "     : Percentage of soil surface wetted by irrigation\r\n"
            << "   1     : Irrigation schedule\r\n      -9 : Day 1 is first day of growing period\r\n"
            << "   Day    Depth (mm)   ECw (dS/m)\r\n"
            << std::string(36, '=') << "\r\n";
        for (int day = 10; day <= 120; day += 10)
            out << rt::FormatInt(day, 6) << rt::FormatInt(20, 10) << rt::FormatReal(0.0, 13, 1) << "\r\n";
        ASSERT_TRUE(out.good());
    }

    // The example's crop with its p-pol and excess of potential fruits changed.
    static void WritePollinationCrop(const std::string& name, double pPol, int excess) {
        ReadCropFile(DataPath + "Generic.CRO");
        Crop.PPollinationUpper = pPol;
        Crop.PotentialFruitExcess = excess;
        WriteCropFile(DataPath + name);
    }

    // The example's crop with another minimum rooting depth.
    static void WriteZminCrop(const std::string& name, double Zmin) {
        ReadCropFile(DataPath + "Generic.CRO");
        Crop.Zmin = Zmin;
        WriteCropFile(DataPath + name);
    }

    SeasonFiles Run(const reference::Season& season) {
        SeasonFiles files;
        LoadProjectForRunning(reference::WriteSeasonProject(season));
        SeasonRunner runner;
        EXPECT_TRUE(runenv::RunEveryRun(runner));
        files.runs = ReadRunLines(SimulPath + "Run.OUT");
        files.faults = balances::Faults(
            {folder_.Read("SIMUL/Wabal.OUT"), folder_.Read("SIMUL/Salt.OUT"), folder_.Read("SIMUL/Run.OUT")});
        for (size_t r = 1; r <= files.runs.size(); ++r) {
            const auto days =
                ReadDailyOutputRun(SimulPath + "Crop.OUT", rt::FormatInt(static_cast<long long>(r), 3));
            EXPECT_TRUE(days.has_value()) << season.name << ", run " << r;
            if (days)
                for (const rep_OutputLine& d : *days) {
                    files.maxSaltStress = std::max(files.maxSaltStress, d(ColumnNr(CropOut::StSalt)));
                    files.maxRootingDepth = std::max(files.maxRootingDepth, d(ColumnNr(CropOut::Z)));
                }
        }
        runner.Close(false);
        return files;
    }

    static reference::Season Annual(const char* name, const char* crop, const char* soil,
                                    const char* irrigation = "") {
        return {.name = name,
                .crop = crop,
                .soil = soil,
                .irrigation = irrigation,
                .groundwater = "",
                .year = 1993};
    }

    test::ProgramFolder folder_;
};

// The balances close, the crop is never more than fully stressed by salt, and each run makes biomass.
void ExpectGrowingAndBalanced(const SeasonFiles& f, const char* what, double minBiomass) {
    SCOPED_TRACE(what);
    EXPECT_TRUE(f.faults.empty()) << f.faults.size() << " faults, the first: " << f.faults.front();
    EXPECT_LE(f.maxSaltStress, 100.0);
    ASSERT_FALSE(f.runs.empty());
    for (size_t r = 0; r < f.runs.size(); ++r)
        EXPECT_GT(f.RunValue(r, RunOut::Biomass), minBiomass) << "run " << r + 1;
}

TEST_F(MarksInSeasons, RootsTheSoilHoldsAboveZminAreTheCropsRootZone) {
    WriteSoil("Hardpan.SOL", {{0.40, 100}, {1.60, 20}}); // roots of 1.00 m held at 0.52 m
    WriteSoil("Rock15.SOL", {{0.15, 100}, {3.85, 0}});
    WriteSoil("Rock29.SOL", {{0.29, 100}, {3.71, 0}}); // just above the crop's Zmin of 0.30 m
    WriteSoil("Rock31.SOL", {{0.31, 100}, {3.69, 0}}); // just below it
    reference::WriteTestOnlyFiles();
    reference::Season forage{.name = "ForageOverHardpan",
                             .crop = "Forage.CRO",
                             .soil = "Hardpan.SOL",
                             .irrigation = "",
                             .groundwater = "",
                             .year = 1993,
                             .management = "Cuttings.MAN",
                             .sowingMonth = 4,
                             .years = 3};
    // Later years of the stand root from Zmax, which the hardpan holds at 0.52 m.
    const SeasonFiles stand = Run(forage);
    ExpectGrowingAndBalanced(stand, "forage stand over a hardpan", 5.0);
    ASSERT_EQ(stand.runs.size(), 3u);

    EXPECT_LE(stand.maxRootingDepth, 0.52 + 0.005);
    // A water table above the roots keeps them at least at the root zone the soil allows, never below the
    // hardpan.
    runenv::WriteLines(DataPath + "Table30.GWT",
                       {"a water table at 0.30 m all year", "     7.1   : Selvanor Version (August 2023)",
                        "     2     : variable groundwater table", "     1     : first day of observations",
                        "     1     : first month of observations",
                        "  1901     : first year of observations (1901 if not linked to a specific year)", "",
                        "   Day    Depth (m)    ECw (dS/m)", "====================================",
                        "     1      0.30          0.5", "   365      0.30          0.5"});
    forage.name = "ForageUnderAWaterTable";
    forage.groundwater = "Table30.GWT";
    const SeasonFiles wet = Run(forage);
    ExpectGrowingAndBalanced(wet, "forage stand over a hardpan under a water table", 0.5);
    EXPECT_LE(wet.maxRootingDepth, 0.52 + 0.005);

    ExpectGrowingAndBalanced(Run(Annual("AnnualOnRock", "Generic.CRO", "Rock15.SOL")),
                             "annual on rock at 0.15 m", 0.5);

    // A root zone a centimetre shallower than Zmin is no reason for the crop to die: the two seasons differ
    // by that centimetre of soil only.
    const SeasonFiles above = Run(Annual("RockAbove", "Generic.CRO", "Rock29.SOL"));
    const SeasonFiles below = Run(Annual("RockBelow", "Generic.CRO", "Rock31.SOL"));
    ExpectGrowingAndBalanced(above, "soil limit just above Zmin", 1.0);
    ExpectGrowingAndBalanced(below, "soil limit just below Zmin", 1.0);
    const double b = below.RunValue(0, RunOut::Biomass);
    EXPECT_NEAR(above.RunValue(0, RunOut::Biomass), b, 0.15 * b);
}

TEST_F(MarksInSeasons, StageTwoWithoutStageOneStartsFromTheLayersWetness) {
    // Less readily evaporable water can only lower the season's evaporation, and a drip that wets none of the
    // surface can only evaporate less than one that wets a tenth of it.
    WriteSoil("NoREW.SOL", {{4.00, 100}}, 0);
    WriteSoil("SmallREW.SOL", {{4.00, 100}}, 2);
    const SeasonFiles none = Run(Annual("NoREW", "Generic.CRO", "NoREW.SOL"));
    const SeasonFiles small = Run(Annual("SmallREW", "Generic.CRO", "SmallREW.SOL"));
    ExpectGrowingAndBalanced(none, "REW 0 mm", 1.0);
    EXPECT_LE(none.RunValue(0, RunOut::E), small.RunValue(0, RunOut::E));

    WriteDrip("Drip0.IRR", 0);
    WriteDrip("Drip10.IRR", 10);
    const SeasonFiles dry = Run(Annual("Drip0", "Generic.CRO", "DeepLoam.SOL", "Drip0.IRR"));
    const SeasonFiles wet = Run(Annual("Drip10", "Generic.CRO", "DeepLoam.SOL", "Drip10.IRR"));
    ExpectGrowingAndBalanced(dry, "drip wetting 0 %", 1.0);
    EXPECT_GT(dry.RunValue(0, RunOut::Irri), 0.0);
    EXPECT_LE(dry.RunValue(0, RunOut::E), wet.RunValue(0, RunOut::E));
}

TEST_F(MarksInSeasons, PollinationAndExcessNotApplicableAreNoStressAndNoExcess) {
    WritePollinationCrop("Ppol90.CRO", 0.90, 50);
    WritePollinationCrop("NoPpol.CRO", -9, 50);
    WritePollinationCrop("Excess0.CRO", 0.90, 0);
    WritePollinationCrop("NoExcess.CRO", 0.90, -9);
    const SeasonFiles withPpol = Run(Annual("Ppol90", "Ppol90.CRO", "DeepLoam.SOL"));
    const SeasonFiles noPpol = Run(Annual("NoPpol", "NoPpol.CRO", "DeepLoam.SOL"));
    ExpectGrowingAndBalanced(noPpol, "p-pol not applicable", 1.0);
    // No pollination stress at all: at least the yield of a crop that fails only in very dry soil.
    EXPECT_GE(noPpol.RunValue(0, RunOut::YDry), withPpol.RunValue(0, RunOut::YDry));
    EXPECT_GT(withPpol.RunValue(0, RunOut::YDry), 1.0);

    const SeasonFiles zero = Run(Annual("Excess0", "Excess0.CRO", "DeepLoam.SOL"));
    const SeasonFiles notApplicable = Run(Annual("NoExcess", "NoExcess.CRO", "DeepLoam.SOL"));
    ExpectGrowingAndBalanced(notApplicable, "excess not applicable", 1.0);
    EXPECT_DOUBLE_EQ(notApplicable.RunValue(0, RunOut::YDry), zero.RunValue(0, RunOut::YDry));
    EXPECT_GT(zero.RunValue(0, RunOut::YDry), 1.0);
}

TEST_F(MarksInSeasons, ASelfThinningShapeNotApplicableIsNoSelfThinning) {
    // Years of self-thinning beside a shape of -9: the stand grows its later years as a stand without
    // self-thinning does.
    reference::WriteTestOnlyFiles();
    auto writeForage = [](const std::string& name, int years, double shape) {
        ReadCropFile(DataPath + "Forage.CRO");
        const rep_PerennialPeriod calendar = PerennialPeriod;
        Crop.SelfThinningYears = years;
        Crop.SelfThinningShape = shape;
        WriteCropFile(DataPath + name);
        AppendPerennialCalendar(DataPath + name, calendar);
    };
    writeForage("NoShape.CRO", 7, -9.0);
    writeForage("NoThinning.CRO", -9, -9.0);
    reference::Season stand{.name = "NoShape",
                            .crop = "NoShape.CRO",
                            .soil = "DeepLoam.SOL",
                            .irrigation = "",
                            .groundwater = "",
                            .year = 1993,
                            .sowingMonth = 4,
                            .years = 3};
    const SeasonFiles noShape = Run(stand);
    stand.name = "NoThinning";
    stand.crop = "NoThinning.CRO";
    const SeasonFiles none = Run(stand);
    ExpectGrowingAndBalanced(noShape, "self-thinning years without a shape", 5.0);
    ASSERT_EQ(noShape.runs.size(), 3u);
    ASSERT_EQ(none.runs.size(), 3u);
    for (size_t r = 0; r < 3; ++r)
        EXPECT_EQ(noShape.RunValue(r, RunOut::Biomass), none.RunValue(r, RunOut::Biomass)) << "run " << r + 1;
}

TEST_F(MarksInSeasons, ADegreeDayCropWhoseDegreeDaysTheTemperaturesDoNotHoldIsRefusedNamingCropAndFile) {
    // The example's temperatures end with 1999: a degree-day crop sown in September 1999 cannot mature in
    // them, while the simulation period to the year's end lies within every series.
    auto project = [](int sowing, int last) {
        const runenv::Run r = runenv::RunOfFiles(DataPath, "Wageningen", "GenericGDD.CRO", "DeepLoam.SOL", 1,
                                                 sowing, last, sowing, last);
        runenv::WriteProject(DataPath + "Late.PRO", "a degree-day crop sown late", {r});
        return DataPath + "Late.PRO";
    };
    LoadProjectForRunning(project(DateToDayNumber(1, 9, 1999), DateToDayNumber(31, 12, 1999)));
    SeasonRunner runner;
    try {
        runner.Activate();
        FAIL() << "the run started with stages of -9 days (maturity " << Crop.DaysToMaturity << ")";
    } catch (const rt::InOutError& e) {
        EXPECT_THAT(e.what(), HasSubstr("\"GenericGDD.CRO\""));
        EXPECT_THAT(e.what(), HasSubstr("\"Wageningen.Tnx\""));
        EXPECT_THAT(e.FileName(), HasSubstr("Wageningen.Tnx"));
    }
    runner.Close(false);

    // The same crop sown where the data hold its cycle runs.
    LoadProjectForRunning(project(DateToDayNumber(1, 5, 1996), DateToDayNumber(31, 10, 1996)));
    SeasonRunner accepted;
    EXPECT_NO_THROW(accepted.Activate());
    accepted.Close(false);
}

} // namespace
