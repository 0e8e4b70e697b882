#include "DayHarness.h"

#include "core/Compartments.h"
#include "core/Global.h"
#include "core/SoilFile.h"
#include "engine/DailyBudget.h"
#include "engine/Simul.h"
#include "engine/Transpiration.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

using enginetest::DayHarness;
using enginetest::DayInput;
using enginetest::DayRecord;

constexpr int Sowing = 42000; // day number of the first crop day

// The default soil with its single horizon replaced by a topsoil of the given Ksat above a clay.
void SlowSoil(double topKsat) {
    SoilProfile.HorizonCount = 2;
    SoilHorizons[0].Thickness = 0.4;
    SoilHorizons[0].Ksat = topKsat;
    SoilHorizons[1] = SoilHorizons[0];
    SoilHorizons[1].HorizonName = "clay";
    SoilHorizons[1].Thickness = 1.6;
    SoilHorizons[1].SAT = 52.0;
    SoilHorizons[1].FC = 42.0;
    SoilHorizons[1].WP = 26.0;
    SoilHorizons[1].Ksat = 15.0;
    for (int h = 0; h < 2; ++h) {
        rep_SoilHorizon& hz = SoilHorizons[h];
        hz.Tau = EstimateTau(hz.Ksat);
        hz.SoilClass = DetermineSoilClass(hz.SAT, hz.FC, hz.WP, hz.Ksat);
        EstimateCapillaryRiseParameters(hz.SoilClass, hz.Ksat, hz.CRa, hz.CRb);
    }
    SaveSoilProfile(SimulPath + "SLOW.SOL");
    LoadSoilProfile(SimulPath + "SLOW.SOL");
    FinishSoilProfile();
}

// The default soil with gravel (% by mass) in its horizon.
void GravellySoil(int gravelMass) {
    SoilHorizons[0].GravelMass = gravelMass;
    SaveSoilProfile(SimulPath + "GRAVEL.SOL");
    LoadSoilProfile(SimulPath + "GRAVEL.SOL");
    FinishSoilProfile();
}

void Salinise(double ECe) {
    for (int i = 0; i < NrCompartments; ++i)
        SetCompartmentSalinity(SoilCompartments[i], ECe);
}

class DailyBudgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSharedState();
        SimulPath = folder_.Path("SIMUL/");
        DataPath = folder_.Path("DATA/");
        DayHarness::LoadDefaults(Sowing);
    }

    test::ProgramFolder folder_;
};

// ---------------------------------------------------------------------------------------------------
// The day's water and salt balance closes in every situation the budget meets.
// ---------------------------------------------------------------------------------------------------

struct Scenario {
    std::string name;
    int days;
    std::function<void()> setup; // after the defaults, before the run starts
    std::function<DayInput(int)> input;
    // A check that the scenario really reached the situation it is named after.
    std::function<bool(const std::vector<DayRecord>&)> reached;
};

double Sum(const std::vector<DayRecord>& days, double DayRecord::*field) {
    double total = 0.0;
    for (const DayRecord& d : days)
        total += d.*field;
    return total;
}

bool Any(const std::vector<DayRecord>& days, const std::function<bool(const DayRecord&)>& p) {
    for (const DayRecord& d : days)
        if (p(d)) return true;
    return false;
}

class BalanceTest : public DailyBudgetTest, public ::testing::WithParamInterface<int> {};

std::vector<Scenario> Scenarios() {
    return {
        {"RainOnly", 140, [] {},
         [](int i) {
             DayInput d;
             d.ETo = 3.0 + (i % 5);
             d.rain = i % 4 == 0 ? 5.0 + (i % 23) : 0.0;
             return d;
         },
         [](const std::vector<DayRecord>& days) { return Sum(days, &DayRecord::Tr) > 10.0; }},
        {"IrrigationAboveKsat", 60, [] { SlowSoil(25.0); },
         [](int i) {
             DayInput d;
             d.irrigation = i % 10 == 3 ? 80.0 : 0.0;
             d.rain = i % 10 == 3 ? 12.0 : 0.0;
             return d;
         },
         [](const std::vector<DayRecord>& days) { return Sum(days, &DayRecord::runoff) > 50.0; }},
        {"BundsPondingAndOverflow", 60,
         [] {
             SlowSoil(10.0);
             FieldManagement.BundHeight = 0.10;
             SurfaceWater = 20.0;
             SurfaceWaterEC = 1.5;
         },
         [](int i) {
             DayInput d;
             d.rain = i == 5 ? 150.0 : (i % 6 == 0 ? 20.0 : 0.0);
             d.irrigation = i % 15 == 7 ? 60.0 : 0.0;
             return d;
         },
         [](const std::vector<DayRecord>& days) {
             return Any(days, [](const DayRecord& d) { return d.surfaceWater > 5.0; }) &&
                    Sum(days, &DayRecord::runoff) > 10.0;
         }},
        {"ShallowGroundwater", 120, [] { Salinise(1.0); },
         [](int i) {
             DayInput d;
             d.ETo = 6.0;
             // The table rises from 1.5 m to 0.35 m (filling the profile from below), then sinks again.
             d.groundwaterCm = i < 60 ? std::max(35, 150 - 2 * i) : 35 + 2 * (i - 60);
             d.groundwaterEC = 3.0;
             return d;
         },
         [](const std::vector<DayRecord>& days) { return Sum(days, &DayRecord::capillaryRise) > 5.0; }},
        {"TenDayRain", 90,
         [] {
             RainRecord.SeriesKind = SeriesDecadal;
             ProgramSettings.EvapReductionParam = 5;
         },
         [](int i) {
             DayInput d;
             d.rain = (i / 10) % 2 == 0 ? 4.0 : 0.8;
             return d;
         },
         [](const std::vector<DayRecord>& days) { return Sum(days, &DayRecord::infiltration) > 100.0; }},
        {"GeneratedIrrigation", 100,
         [] {
             IrrigationMode = IrrigationGeneration;
             IrriTimeCriterion = 2;
             IrriDepthCriterion = 2;
         },
         [](int) {
             DayInput d;
             d.ETo = 6.0;
             d.irriTimeValue = 50; // % of the readily available water
             return d;
         },
         [](const std::vector<DayRecord>& days) { return Sum(days, &DayRecord::irrigation) > 20.0; }},
        {"NetRequirement", 120, [] { IrrigationMode = IrrigationNetRequirement; },
         [](int) {
             DayInput d;
             d.ETo = 5.5;
             return d;
         },
         [](const std::vector<DayRecord>& days) { return Sum(days, &DayRecord::irrigation) > 50.0; }},
        {"SalineIrrigation", 120,
         [] {
             Salinise(2.0);
             Simulation.IrriECwSeason = 4.0;
             IrriECwBeforeSeason = 1.0;
         },
         [](int i) {
             DayInput d;
             d.ETo = 5.0;
             d.irrigation = i % 7 == 0 ? 45.0 : 0.0;
             return d;
         },
         [](const std::vector<DayRecord>& days) {
             return Sum(days, &DayRecord::saltIn) > 0.5 && Sum(days, &DayRecord::saltOut) > 0.0;
         }},
        {"SalinePondDriesAndIsTranspired", 120,
         [] {
             // Water stands for days over a nearly tight topsoil; the pond's salt must stay in the field
             // when evaporation and transpiration take its water.
             SlowSoil(1.0);
             FieldManagement.BundHeight = 0.10;
             Simulation.IrriECwSeason = 4.0;
             Crop.AnaerobicPoint = 0; // the crop transpires the standing water
         },
         [](int i) {
             DayInput d;
             d.ETo = 6.0;
             d.irrigation = i % 12 == 0 ? 40.0 : 0.0;
             return d;
         },
         [](const std::vector<DayRecord>& days) {
             bool evaporatedDry = false, transpiredFromThePond = false;
             for (std::size_t i = 1; i < days.size(); ++i) {
                 // More than the topsoil lets through stood at dawn, nothing at dusk.
                 if (days[i - 1].surfaceWater > 1.5 && days[i].surfaceWater == 0.0) evaporatedDry = true;
                 if (days[i].surfaceWater > 1.0 && days[i].Tr > 1.0) transpiredFromThePond = true;
             }
             return evaporatedDry && transpiredFromThePond;
         }},
        {"SalinePondSoaksInUnder10DayRain", 90,
         [] {
             // With 10-day rain, effective rain joins the pond; when the whole pond soaks in, the salt of
             // the irrigation water in it must reach the soil, not be thinned by the rain and lost.
             FieldManagement.BundHeight = 0.10;
             Simulation.IrriECwSeason = 4.0;
             RainRecord.SeriesKind = SeriesDecadal;
         },
         [](int i) {
             DayInput d;
             d.ETo = 4.0;
             d.rain = 3.0;
             d.irrigation = i % 10 == 0 ? 30.0 : 0.0;
             return d;
         },
         [](const std::vector<DayRecord>& days) { return Sum(days, &DayRecord::saltIn) > 0.5; }},
        {"TenDayRainTheRootZoneCannotHoldStaysBetweenSalineBunds", 60,
         [] {
             // A wet spell of 10-day rain on a field kept ponded with saline water: the effective rain
             // that the root zone cannot hold stands between the bunds, where it thins the pond's salt.
             SlowSoil(20.0);
             FieldManagement.BundHeight = 0.20;
             Simulation.IrriECwSeason = 4.0;
             RainRecord.SeriesKind = SeriesDecadal;
             ProgramSettings.EffectiveRainMethod = 0; // all rain effective
         },
         [](int i) {
             DayInput d;
             d.ETo = 2.0;
             d.rain = 15.0;
             d.irrigation = i % 10 == 0 ? 10.0 : 0.0;
             return d;
         },
         [](const std::vector<DayRecord>& days) {
             return Any(days, [](const DayRecord& d) { return d.surfaceWater > 1.0 && d.rain > 0.0; }) &&
                    Sum(days, &DayRecord::saltIn) > 0.1;
         }},
        {"LongDrySpell", 150, [] {},
         [](int) {
             DayInput d;
             d.ETo = 6.5;
             return d;
         },
         [](const std::vector<DayRecord>& days) { return days.back().E < 0.5 * days.back().Ex; }},
        {"NoCrop", 100,
         [] {
             Crop.FirstCropDay = Sowing + 400;
             Crop.LastCropDay = Crop.FirstCropDay + Crop.DaysToMaturity - 1;
             Salinise(3.0);
         },
         [](int i) {
             DayInput d;
             d.rain = i % 9 == 0 ? 30.0 : 0.0;
             d.irrigation = i % 13 == 0 ? 25.0 : 0.0;
             return d;
         },
         [](const std::vector<DayRecord>& days) {
             return Sum(days, &DayRecord::Tr) == 0.0 && Sum(days, &DayRecord::E) > 50.0;
         }},
    };
}

TEST_P(BalanceTest, WaterAndSaltCloseEveryDayAndSeasonSumsAddUp) {
    const Scenario s = Scenarios()[GetParam()];
    SCOPED_TRACE(s.name);
    s.setup();
    DayHarness harness(Sowing);
    harness.RunDays(s.days, s.input);
    const std::vector<DayRecord>& days = harness.Days();

    for (const DayRecord& d : days) {
        ASSERT_LT(std::abs(d.waterError), 1e-6) << "water, day " << d.dayNr - Sowing;
        ASSERT_LT(std::abs(d.saltError), 1e-9) << "salt, day " << d.dayNr - Sowing;
        // The profile's own salt follows from the salt that entered, left and came up from the groundwater,
        // as the salt file writes them (water between the bunds is not part of the profile).
        ASSERT_NEAR(d.profileSaltEnd - d.profileSaltStart, d.saltIn - d.saltOut + d.saltUp, 1e-9)
            << "profile salt, day " << d.dayNr - Sowing;
    }
    EXPECT_TRUE(s.reached(days)) << "the scenario never reached its situation";

    // Every season sum the tally keeps is the sum of its daily values.
    const rep_SeasonTotals& t = days.back().totals;
    const struct {
        int n;
        double DayRecord::*field;
    } sums[] = {{1, &DayRecord::Ex},
                {2, &DayRecord::Trx},
                {3, &DayRecord::rain},
                {4, &DayRecord::irrigation},
                {5, &DayRecord::infiltration},
                {6, &DayRecord::runoff},
                {7, &DayRecord::drainage},
                {8, &DayRecord::E},
                {9, &DayRecord::Tr},
                {10, &DayRecord::TrW},
                {12, &DayRecord::capillaryRise},
                {18, &DayRecord::saltIn},
                {19, &DayRecord::saltOut},
                {20, &DayRecord::saltUp}};
    for (const auto& sum : sums)
        EXPECT_NEAR(t.Sums[sum.n - 1], Sum(days, sum.field), 1e-9 * (1.0 + std::abs(t.Sums[sum.n - 1])))
            << "season sum " << sum.n;
    double cropEvaporation = 0.0;
    for (const DayRecord& d : days)
        if (d.inCropPeriod) cropEvaporation += d.E;
    EXPECT_NEAR(t[SeasonSum::CropEvaporation], cropEvaporation, 1e-9 * (1.0 + cropEvaporation));
}

TEST_F(DailyBudgetTest, GravellyCompartmentsBelowTheWaterTableCarryTheGroundwaterSalinity) {
    GravellySoil(20);
    ASSERT_GT(SoilHorizons[0].GravelVolume, 0.0);
    Salinise(1.0);
    GroundWaterEC = 3.5;
    FillBelowWaterTable(0.5);
    for (int i = 5; i < NrCompartments; ++i) // middles from 0.55 m down
        EXPECT_NEAR(CompartmentECe(SoilCompartments[i]), 3.5, 1e-9) << "compartment " << i + 1;
    EXPECT_NEAR(CompartmentECe(SoilCompartments[4]), 1.0, 1e-9); // middle 0.45 m: above the table

    // The next day finds them at the groundwater's salinity and adds no salt.
    SaltAddedBelowTable = 0.0;
    FillBelowWaterTable(0.5);
    EXPECT_EQ(SaltAddedBelowTable, 0.0);
}

TEST_F(DailyBudgetTest, PondedTranspirationDownToTheLastTenthOfAMillimetreLeavesTheSaltInThePond) {
    DayHarness harness(Sowing);
    harness.Step(DayInput{});
    Crop.AnaerobicPoint = 0;
    Simulation.SalinityConsidered = false;
    SurfaceWater = 2.0;
    SurfaceWaterEC = 3.0;
    DayTrx = 5.0;
    TranspirePonded(SalinityCalibration{});
    EXPECT_NEAR(SurfaceWater, 0.1, 1e-12);
    EXPECT_NEAR(0.64 * SurfaceWater * SurfaceWaterEC, 0.64 * 2.0 * 3.0, 1e-12);
}

// A water table below the profile that falls by one whole centimetre every second day (depths are whole
// centimetres): each fall lowers the adjusted field capacity of the capillary fringe, whose compartments
// then drain through the bottom, and a compartment that drained takes no capillary rise that day; on the
// day between two falls nothing drains and the rise makes up what evapotranspiration took. Drainage and
// capillary rise alternate day by day.
TEST_F(DailyBudgetTest, AFallingWaterTableAlternatesDrainageOfItsFringeWithCapillaryRise) {
    DayHarness harness(Sowing);
    const auto input = [](int i) {
        DayInput d;
        d.ETo = 4.0;
        d.groundwaterCm = 140 + i / 2;
        d.groundwaterEC = 1.0;
        return d;
    };
    harness.RunDays(10, input); // the profile settles onto the table
    for (int i = 10; i < 40; ++i) {
        SCOPED_TRACE("day " + std::to_string(i));
        const DayRecord& d = harness.Step(input(i));
        if (i % 2 == 0) {
            EXPECT_GT(d.drainage, 0.0);
            EXPECT_EQ(d.capillaryRise, 0.0);
        } else {
            EXPECT_EQ(d.drainage, 0.0);
            EXPECT_GT(d.capillaryRise, 0.0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, BalanceTest, ::testing::Range(0, static_cast<int>(Scenarios().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return Scenarios()[info.param].name;
                         });

} // namespace
