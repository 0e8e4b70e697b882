/*
 * Checks how a day's rain, irrigation and ponded water are split between the soil, the field
 * surface, runoff and drainage. The engine works on shared globals, so a test sets soil, field and
 * weather values, calls one step and reads the results back from those globals. Both fixtures
 * reset that state first, because values left by one test would otherwise enter the next. The last
 * test chains the steps in the order of a day and checks that no water is gained or lost.
 */
#include "SoilProfileFixture.h"

#include "engine/Drainage.h"
#include "engine/Infiltration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace enginetest;

namespace {

// The first three compartments add up to 0.3 m, the depth passed to the runoff functions, so that
// depth ends exactly on a compartment boundary.
class Runoff : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        SetHorizons({Loam});
        SetCompartments({0.1, 0.1, 0.1, 0.2, 0.5}, {1, 1, 1, 1, 1}, {0.2, 0.2, 0.2, 0.2, 0.2});
    }
    static void SetAllTheta(double theta) {
        for (int i = 0; i < NrCompartments; ++i)
            SoilCompartments[i].WaterContent = theta;
    }
};

TEST_F(Runoff, CurveNumberMethodOnDailyRain) {
    struct Case {
        int CN;
        int change;
        double rain;
        double expected;
    } cases[] = {
        {80, 0, 50.0, 19.873833},  // S = 63.5 mm, Ia = 3.175 mm
        {100, 0, 12.0, 12.0},      // S = 0: every drop runs off
        {80, 0, 3.0, 0.0},         // below the initial abstraction
        {64, 25, 50.0, 19.873833}, // the field's change of the curve number: 64 x 1.25 = 80
    };
    // First case traced: S = 254 x (100/80 - 1) = 63.5, and the runoff is (50 - 3.175)² / (50 -
    // 3.175 + 63.5) = 2192.58 / 110.325 = 19.8738 mm.
    for (const Case& c : cases) {
        SoilProfile.CurveNumber = c.CN;
        FieldManagement.CNChange = c.change;
        DayRain = c.rain;
        ComputeRunoff(0.3);
        EXPECT_NEAR(DayRunoff, c.expected, 1e-6) << "CN " << c.CN << " rain " << c.rain;
    }
}

TEST_F(Runoff, AntecedentMoistureGivesTheDryAndWetCurveNumbers) {
    DayRain = 40.0;
    // Gives the runoff of a curve number taken as it stands, with the moisture adjustment off. It
    // then puts back 72 and the adjustment, so the calls after it start from the adjusted setup;
    // DayRunoff is not touched by that.
    auto runoffWithCN = [](int CN) {
        ProgramSettings.CNAdjustedToAMC = false;
        SoilProfile.CurveNumber = CN;
        ComputeRunoff(0.3);
        SoilProfile.CurveNumber = 72;
        ProgramSettings.CNAdjustedToAMC = true;
        return DayRunoff;
    };
    const double dry = runoffWithCN(49); // class I of 72
    const double wet = runoffWithCN(88); // class III of 72

    ProgramSettings.CNAdjustedToAMC = true;
    SetAllTheta(0.10); // below the wilting point
    EXPECT_DOUBLE_EQ(TopsoilWetness(0.3), 0.0);
    ComputeRunoff(0.3);
    EXPECT_DOUBLE_EQ(DayRunoff, dry);

    SetAllTheta(0.35); // above field capacity
    EXPECT_DOUBLE_EQ(TopsoilWetness(0.3), 1.0);
    ComputeRunoff(0.3);
    EXPECT_DOUBLE_EQ(DayRunoff, wet);
}

TEST_F(Runoff, DepthWeightsFavourTheSurfaceAndStopAtTheDepth) {
    DepthWeightingFactors(0.3);
    double sum = 0.0;
    for (int i = 0; i < 3; ++i)
        sum += SoilCompartments[i].DepthWeight;
    // The weights are differences of one exponential curve over depth, so their sum depends only
    // on the curve's value at 0.3 m: 1.016 x (1 - 0.0156), about 1.0001.
    EXPECT_NEAR(sum, 1.016 * (1.0 - std::exp(-4.16)), 1e-12);
    EXPECT_GT(SoilCompartments[0].DepthWeight, SoilCompartments[1].DepthWeight);
    EXPECT_GT(SoilCompartments[1].DepthWeight, SoilCompartments[2].DepthWeight);
    EXPECT_EQ(SoilCompartments[3].DepthWeight, 0.0);
    EXPECT_EQ(SoilCompartments[4].DepthWeight, 0.0);
}

TEST_F(Runoff, TenDayRainUsesTheShowersOfTheDecade) {
    RainRecord.SeriesKind = SeriesDecadal;
    ProgramSettings.ShowersPerDecade = 2;
    // CN 100: the runoff of a shower is the whole shower, so the whole day's rain runs off.
    SoilProfile.CurveNumber = 100;
    DayRain = 3.0;
    ComputeRunoff(0.3);
    EXPECT_DOUBLE_EQ(DayRunoff, 3.0);
    // CN 80, 10 mm a day: showers of 50 mm each give 19.873833 mm, 2 of them in 10.14 days.
    SoilProfile.CurveNumber = 80;
    DayRain = 10.0;
    ComputeRunoff(0.3);
    // Shower size is 10 mm x 10 days / 2 = 50 mm; spreading the two runoffs over 10.14 days gives
    // about 3.92 mm a day.
    EXPECT_NEAR(DayRunoff, 19.873833 * 2.0 / 10.14, 1e-6);
}

TEST_F(Runoff, EffectiveRainOfTenDayTotals) {
    RainRecord.SeriesKind = SeriesDecadal;
    RootingDepth = 0.3;
    // Method 1: 0.1 inch a month is all effective.
    ProgramSettings.EffectiveRainMethod = 1;
    DayRain = 0.1 * 25.4 / 30.0;
    ComputeEffectiveRain();
    EXPECT_NEAR(SubDrain, 0.0, 1e-12);
    // Fixed percentage.
    ProgramSettings.EffectiveRainMethod = 2;
    ProgramSettings.EffectiveRainPercent = 70;
    DayRain = 20.0;
    DayRunoff = 0.0;
    ComputeEffectiveRain();
    // 70 % of 20 mm is effective, so the other 6 mm are set aside in SubDrain to pass below the
    // roots.
    EXPECT_NEAR(SubDrain, 6.0, 1e-12);
    // A saturated root zone lets nothing pass below it: without bunds the rest runs off.
    SetAllTheta(0.45);
    SubDrain = 0.0;
    ComputeEffectiveRain();
    EXPECT_EQ(SubDrain, 0.0);
    EXPECT_NEAR(DayRunoff, 6.0, 1e-12);
}

TEST_F(Runoff, GeneratedIrrigationByAllowableDepletion) {
    SetCompartments({0.25, 0.25, 0.25, 0.25}, {1, 1, 1, 1}, {0.27, 0.27, 0.27, 0.27});
    RootingDepth = 1.0;
    Crop.PStomataWorking = 0.5;
    DayEx = 2.0;
    DayTrx = 3.0;
    IrriTimeCriterion = 1;
    struct Case {
        double theta;
        int depthCriterion;
        int expectedTime;
        double expectedIrrigation;
    } cases[] = {
        {0.300, 0, 0, 0.0},  // expected depletion 5 mm: below 30
        {0.275, 1, 1, 10.0}, // 30 mm: fixed depth
        {0.270, 0, 1, 45.0}, // 35 mm: back to field capacity plus 10 mm
    };
    // The root zone is 1 m deep with field capacity at 0.30, and the day's 2 + 3 mm of evaporation
    // and transpiration count in advance. A content of 0.275 gives 25 + 5 = 30 mm, which just
    // meets the threshold; 0.270 gives 35 mm, and 10 mm on top make 45.
    for (const Case& c : cases) {
        SetAllTheta(c.theta);
        IrriDepthCriterion = c.depthCriterion;
        // The argument carries the threshold in and the decision (1 or 0) out, so it must be set
        // again before each call.
        int time = 30;
        GenerateIrrigation(time, 10);
        EXPECT_EQ(time, c.expectedTime) << c.theta;
        EXPECT_NEAR(DayIrrigation, c.expectedIrrigation, 1e-9) << c.theta;
    }
    // % of readily available water: 50 % of 90 mm is 45 mm, more than the 35 mm depletion.
    IrriTimeCriterion = 2;
    int time = 50;
    // Content 0.270 and depth criterion 0 still stand from the last case. The call must also clear
    // the 45 mm that case left in DayIrrigation.
    GenerateIrrigation(time, 10);
    EXPECT_EQ(time, 0);
    EXPECT_EQ(DayIrrigation, 0.0);
}

TEST_F(Runoff, IrrigationAboveKsatWithoutBundsRunsOffWithAllTheRain) {
    SoilHorizons[0].Ksat = 20.0;
    DayIrrigation = 30.0;
    DayRain = 10.0;
    LimitInfiltration();
    EXPECT_EQ(InfiltratedIrrigation, 20.0);
    EXPECT_EQ(InfiltratedRain, 0.0);
    // Both excesses run off: 10 mm of irrigation above Ksat and the 10 mm of rain that find no
    // capacity left.
    EXPECT_EQ(DayRunoff, 20.0);
    // Below Ksat together nothing runs off; above it only rain does.
    DayIrrigation = 15.0;
    // Runoff accumulates over the steps of a day, so the 20 mm of the first call must be cleared
    // here.
    DayRunoff = 0.0;
    LimitInfiltration();
    EXPECT_EQ(InfiltratedIrrigation, 15.0);
    EXPECT_EQ(InfiltratedRain, 5.0);
    EXPECT_EQ(DayRunoff, 5.0);
}

TEST_F(Runoff, StoreBetweenBundsOverflowsTheSameDay) {
    SoilHorizons[0].Ksat = 20.0;
    FieldManagement.BundHeight = 0.05;
    Crop.FirstCropDay = 100;
    Crop.LastCropDay = 200;
    Simulation.IrriECwSeason = 3.0;
    SurfaceWater = 40.0;
    SurfaceWaterEC = 1.0;
    DayRain = 30.0;
    DayIrrigation = 20.0;
    // Day 150 lies within the crop cycle, so the irrigation carries the seasonal salinity. The 40
    // + 30 + 20 = 90 mm are mixed first, rain adding water but no salt; then 20 mm infiltrate, and
    // of the remaining 70 the 50 mm bund keeps 50 and spills 20.
    UpdateSurfaceWater(150);
    EXPECT_EQ(InfiltratedSurfaceWater, 20.0);
    EXPECT_DOUBLE_EQ(SurfaceWater, 50.0);
    EXPECT_DOUBLE_EQ(DayRunoff, 20.0);
    EXPECT_DOUBLE_EQ(SurfaceWaterEC, (1.0 * 40.0 + 3.0 * 20.0) / 90.0);
    EXPECT_DOUBLE_EQ(SurfaceWaterInflowEC, SurfaceWaterEC);
}

// Two compartments of 200 mm start at field capacity, 0.30, and saturate at 0.45, so each can
// store 30 mm more. The lower one passes only 5 mm a day.
class Infiltration : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        HorizonSpec slow = Loam;
        slow.Ksat = 5.0;
        SetHorizons({Loam, slow});
        SetCompartments({0.2, 0.2}, {1, 2}, {0.30, 0.30});
    }
};

TEST_F(Infiltration, FillsFromTheTopUpToTheContentThatPassesTheWater) {
    // Puts both compartments in the faster horizon, so the 60 mm just fill the two stores of 30 mm
    // and nothing reaches the bottom.
    SetCompartments({0.2, 0.2}, {1, 1}, {0.30, 0.30});
    InfiltratedRain = 60.0;
    InfiltrateWater();
    EXPECT_DOUBLE_EQ(Theta(0), 0.45);
    EXPECT_DOUBLE_EQ(Theta(1), 0.45);
    EXPECT_NEAR(SoilCompartments[0].DrainFlux, 30.0, 1e-9);
    EXPECT_NEAR(SoilCompartments[1].DrainFlux, 0.0, 1e-9);
    EXPECT_EQ(DayRunoff, 0.0);
    EXPECT_EQ(DayDrainage, 0.0);
}

TEST_F(Infiltration, WaterThatCannotPassFillsTheCompartmentsAboveAndRunsOff) {
    InfiltratedRain = 150.0;
    // Of 150 mm, 60 are stored and 5 drain, so 85 are sent back. InfiltratedRain is lowered to the
    // 65 mm that really entered, and the upper flux is the 30 mm stored below plus the 5 mm
    // drained.
    InfiltrateWater();
    EXPECT_DOUBLE_EQ(Theta(0), 0.45);
    EXPECT_DOUBLE_EQ(Theta(1), 0.45);
    EXPECT_NEAR(SoilCompartments[1].DrainFlux, 5.0, 1e-9); // Ksat of the lower horizon
    EXPECT_NEAR(SoilCompartments[0].DrainFlux, 35.0, 1e-9);
    EXPECT_NEAR(DayDrainage, 5.0, 1e-9);
    EXPECT_NEAR(DayRunoff, 85.0, 1e-9);
    EXPECT_NEAR(InfiltratedRain, 65.0, 1e-9);
}

TEST_F(Infiltration, WaterThatCannotPassStaysBetweenTheBunds) {
    FieldManagement.BundHeight = 0.05;
    InfiltratedSurfaceWater = 150.0;
    InfiltrateWater();
    EXPECT_NEAR(SurfaceWater, 50.0, 1e-9); // up to the bund
    EXPECT_NEAR(DayRunoff, 35.0, 1e-9);    // the rest over it
    EXPECT_NEAR(InfiltratedSurfaceWater, 65.0, 1e-9);
}

TEST_F(Infiltration, NonEffectiveRainGoesBelowTheRootZone) {
    RainRecord.SeriesKind = SeriesDecadal;
    SetHorizons({Loam});
    SetCompartments({0.1, 0.1, 0.1, 0.2, 0.2}, {1, 1, 1, 1, 1}, {0.2, 0.2, 0.2, 0.2, 0.2});
    RootingDepth = 0.3;
    InfiltratedRain = 20.0;
    SubDrain = 8.0;
    // SubDrain is a part of the 20 mm, not an addition: 12 mm stay in the root zone and 8 go below
    // it. The top 100 mm take 10 mm to reach 0.30, leaving 2 mm for the next compartment, hence
    // 0.22.
    InfiltrateWater();
    const double rootZone = WaterOf(0) + WaterOf(1) + WaterOf(2);
    EXPECT_NEAR(rootZone, 60.0 + 12.0, 1e-9);
    EXPECT_NEAR(WaterOf(3) + WaterOf(4), 80.0 + 8.0, 1e-9);
    // The root zone fills from the top to field capacity.
    EXPECT_DOUBLE_EQ(Theta(0), 0.30);
    EXPECT_NEAR(Theta(1), 0.22, 1e-12);
}

// The surface steps of a day over random profiles and inputs: what arrives (rain, irrigation, the store
// between bunds) ends up in the soil, on the surface, in the runoff or in the drainage.
TEST(SurfaceToSoil, ConservesWaterOverRandomDays) {
    // A fixed seed makes a failing trial repeatable. Adding, removing or reordering a draw changes
    // all the trials after it.
    std::mt19937 rng(777);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int trial = 0; trial < 500; ++trial) {
        ResetEngineState();
        RandomProfile(rng, false);
        const bool tenDay = u(rng) < 0.3;
        RainRecord.SeriesKind = tenDay ? SeriesDecadal : SeriesDaily;
        // Bunds of 0.005 m fall between the two limits used below: too high for ComputeRunoff, too
        // low to hold a store, so that day goes through LimitInfiltration alone.
        FieldManagement.BundHeight = u(rng) < 0.4 ? 0.01 + 0.2 * u(rng) : (u(rng) < 0.2 ? 0.005 : 0.0);
        // The starting store may stand higher than the bund, which makes the surface step spill
        // the surplus.
        if (FieldManagement.BundHeight >= 0.01 && u(rng) < 0.5) SurfaceWater = 100.0 * u(rng);
        DayRain = u(rng) < 0.7 ? 80.0 * u(rng) : 0.0;
        DayIrrigation = u(rng) < 0.4 ? 120.0 * u(rng) : 0.0;
        RootingDepth = u(rng) < 0.2 ? 0.0 : 0.1 + u(rng);
        ProgramSettings.EffectiveRainMethod = static_cast<int>(u(rng) * 3.0);
        ProgramSettings.EffectiveRainPercent = 60;
        ProgramSettings.CNAdjustedToAMC = u(rng) < 0.5;
        // No step here takes this demand from the soil, so the balance has no term for it.
        DayEx = 3.0;
        DayTrx = 2.0;

        // Must be taken before DrainCompartments, which can already move water out of the profile
        // into DayDrainage.
        const double before = ProfileWater() + SurfaceWater;
        DrainCompartments();
        if (FieldManagement.BundHeight < 0.001 && DayRain > 0.1) ComputeRunoff(0.3);
        if (tenDay) ComputeEffectiveRain();
        if (FieldManagement.BundHeight >= 0.01)
            UpdateSurfaceWater(1);
        else
            LimitInfiltration();
        InfiltrateWater();
        const double after = ProfileWater() + SurfaceWater + DayRunoff + DayDrainage;
        // DayRain and DayIrrigation are read after the steps, so these must leave them unchanged.
        // SubDrain has no term: InfiltrateWater has to have placed it in the soil, runoff or
        // drainage by now.
        ASSERT_NEAR(before + DayRain + DayIrrigation, after, 1e-7) << "trial " << trial;
        for (int i = 0; i < NrCompartments; ++i)
            ASSERT_GE(Theta(i), 0.0);
        ASSERT_GE(DayRunoff, -1e-12);
        ASSERT_GE(SurfaceWater, -1e-12);
        if (FieldManagement.BundHeight >= 0.01) {
            ASSERT_LE(SurfaceWater, FieldManagement.BundHeight * 1000.0 + 1e-9);
        }
    }
}

} // namespace
