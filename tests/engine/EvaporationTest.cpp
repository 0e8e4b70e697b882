#include "SoilProfileFixture.h"

#include "engine/Evaporation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

using namespace enginetest;

namespace {

class Evaporation : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        SetHorizons({Loam}); // REW 9 mm, air-dry at 0.06
        SetCompartments({0.1, 0.1, 0.1, 0.2, 0.5}, {1, 1, 1, 1, 1}, {0.30, 0.30, 0.30, 0.30, 0.30});
        Crop.FirstCropDay = 100;
        Crop.DaysToMaturity = 100;
        EvapSurfaceFlag = true;
        Simulation.SurfaceREWLeft = 9.0;
        Simulation.StageTwoStartWC = -9;
        Simulation.EvapLayerDepth = 0.15;
    }
    // The evaporation steps of a day in the order of the daily budget.
    static void EvaporateDay(double demand) {
        DayEx = demand;
        DayE = 0.0;
        if (DayEx <= 0.0) return;
        if (SurfaceWater > 0.0) EvaporateSurfaceWater();
        if (std::abs(DayEx - DayE) > 1e-7 && Simulation.SurfaceREWLeft > 0.0) EvaporateStage1();
        if (std::abs(DayEx - DayE) > 1e-7) EvaporateStage2();
    }
};

TEST_F(Evaporation, WaterOfTheTopLayer) {
    EXPECT_NEAR(WaterInTopLayer(LayerAtFieldCapacity, 0.15), 10.0 * 30.0 * 0.15, 1e-9);
    EXPECT_NEAR(WaterInTopLayer(LayerAtSaturation, 0.15), 10.0 * 45.0 * 0.15, 1e-9);
    SoilCompartments[1].WaterContent = 0.20;
    EXPECT_NEAR(WaterInTopLayer(LayerActual, 0.15), 30.0 + 0.5 * 20.0, 1e-9);

    InitialiseEvaporationLayer(); // (40 - (45 - 9)) / (67.5 - 36) = 12.7 %
    EXPECT_EQ(Simulation.StageTwoStartWC, 13);
    EXPECT_DOUBLE_EQ(Simulation.EvapLayerDepth, 0.15);
}

TEST_F(Evaporation, MulchesReduceTheDemandOnlyWithoutStandingWater) {
    FieldManagement.MulchCoverSeason = 100;
    FieldManagement.MulchEffect = 100;
    FieldManagement.MulchCoverBefore = 50;
    FieldManagement.MulchCoverAfter = 20;
    FieldManagement.OffSeasonMulchEffect = 50;
    struct Case {
        int day;
        double surfaceWater;
        double expected;
    } cases[] = {
        {150, 0.0, 0.0},       // full cover, full effect
        {150, 2.0, 4.0},       // standing water evaporates whatever the mulch
        {99, 0.0, 4.0 * 0.75}, // before the season
        {200, 0.0, 4.0 * 0.9}, // after it (day 100 + 100 is no longer in it)
    };
    for (const Case& c : cases) {
        SurfaceWater = c.surfaceWater;
        double Ex = -1.0;
        ReduceEvaporationDemand(c.day, Ex, Simulation.SurfaceREWLeft, 4.0);
        EXPECT_NEAR(Ex, c.expected, 1e-12) << c.day << " " << c.surfaceWater;
    }
    SurfaceWater = 0.0;
    ReduceEvaporationDemand(150, DayEx, Simulation.SurfaceREWLeft, 4.0);
    EvaporateDay(DayEx);
    EXPECT_EQ(DayE, 0.0);
}

TEST_F(Evaporation, DripIrrigationWetsOnlyPartOfTheSurface) {
    ProgramSettings.WettedSurfaceSeason = 30;
    DayIrrigation = 10.0;
    DayE = 1.0; // yesterday's evaporation
    double Ex = 0.0;
    double rew = 9.0;
    ReduceEvaporationDemand(150, Ex, rew, 5.0);
    EXPECT_FALSE(EvapSurfaceFlag);
    EXPECT_DOUBLE_EQ(Ex, 1.5);
    EXPECT_DOUBLE_EQ(rew, 2.7);
    // Next day without irrigation: still only the wetted part; not below yesterday's evaporation.
    DayIrrigation = 0.0;
    DayE = 2.0;
    ReduceEvaporationDemand(151, Ex, rew, 5.0);
    EXPECT_DOUBLE_EQ(Ex, 2.0);
    EXPECT_NEAR(rew, 0.81, 1e-12);
    // Rain above 1 mm wets the whole surface again.
    DayRain = 1.5;
    ReduceEvaporationDemand(152, Ex, rew, 5.0);
    EXPECT_TRUE(EvapSurfaceFlag);
    EXPECT_DOUBLE_EQ(Ex, 5.0);
}

TEST_F(Evaporation, StandingWaterGoesFirstThenStageOneTheSameDay) {
    SurfaceWater = 3.0;
    SurfaceWaterEC = 1.0;
    Simulation.SurfaceREWLeft = 0.0;
    const double soil = ProfileWater();
    EvaporateDay(5.0);
    EXPECT_DOUBLE_EQ(DayE, 5.0);
    EXPECT_EQ(SurfaceWater, 0.0);
    EXPECT_NEAR(ProfileWater(), soil - 2.0, 1e-9);
    EXPECT_NEAR(Simulation.SurfaceREWLeft, 9.0 - 2.0, 1e-9);
    EXPECT_NEAR(Theta(0), 0.30 - 0.02, 1e-12); // the top compartment gave it

    // Less demand than standing water: the salt stays in what is left.
    SurfaceWater = 10.0;
    SurfaceWaterEC = 1.0;
    EvaporateDay(4.0);
    EXPECT_DOUBLE_EQ(SurfaceWater, 6.0);
    EXPECT_NEAR(SurfaceWaterEC, 10.0 / 6.0, 1e-12);
}

TEST_F(Evaporation, StageTwoWithoutStageOneStartsFromTheWetnessOfTheLayerAsWhenAPondDries) {
    // Stage 2 reached with no readily evaporable water to take first: the soil has none, or irrigation
    // wets none of the surface. Its start wetness is the layer's own, as a pond drying on such a soil sets
    // it.
    const struct {
        const char* what;
        int REW, wetted;
    } cases[] = {{"no readily evaporable water", 0, 100}, {"drip wetting none of the surface", 9, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto day = [&](bool startDefined) {
            SetUp();
            SoilProfile.REW = c.REW;
            ProgramSettings.WettedSurfaceSeason = c.wetted;
            SetCompartments({0.1, 0.1, 0.1, 0.2, 0.5}, {1, 1, 1, 1, 1}, {0.22, 0.24, 0.26, 0.30, 0.30});
            DayIrrigation = 10.0;
            DayE = 2.0; // yesterday's
            PrepareStage1Evaporation();
            double Ex = 0.0;
            ReduceEvaporationDemand(150, Ex, Simulation.SurfaceREWLeft, 4.0);
            EXPECT_EQ(Simulation.SurfaceREWLeft, 0.0);
            EXPECT_EQ(Simulation.StageTwoStartWC, -9);
            if (startDefined) InitialiseEvaporationLayer();
            EvaporateDay(Ex);
            return std::pair{DayE, Simulation.StageTwoStartWC};
        };
        const auto [E, start] = day(false);
        const auto [pondE, pondStart] = day(true);
        EXPECT_GE(start, 0);
        EXPECT_EQ(start, pondStart);
        EXPECT_DOUBLE_EQ(E, pondE);
        EXPECT_GT(E, 0.0);
    }
}

TEST_F(Evaporation, StageOneTakesFromBelowAnAirDryTopCompartment) {
    SoilCompartments[0].WaterContent = 0.06;
    Simulation.SurfaceREWLeft = 9.0;
    EvaporateDay(4.0);
    EXPECT_DOUBLE_EQ(DayE, 4.0);
    EXPECT_DOUBLE_EQ(Theta(0), 0.06);
    EXPECT_NEAR(Theta(1), 0.30 - 0.04, 1e-12);
    EXPECT_NEAR(Simulation.SurfaceREWLeft, 5.0, 1e-12);
}

TEST_F(Evaporation, DryingNeverCrossesAirDryAndConservesWater) {
    for (int evapDepth : {15, 30, 60}) {
        SetUp();
        ProgramSettings.EvapDepth = evapDepth;
        double maxLayer = 0.0;
        for (int day = 0; day < 60; ++day) {
            const double before = ProfileWater();
            EvaporateDay(8.0);
            ASSERT_NEAR(ProfileWater(), before - DayE, 1e-9) << "day " << day;
            ASSERT_LE(DayE, 8.0 + 1e-12);
            for (int i = 0; i < NrCompartments; ++i)
                ASSERT_GE(Theta(i), 0.06 - 1e-12) << "day " << day << " compartment " << i + 1;
            maxLayer = std::max(maxLayer, Simulation.EvapLayerDepth);
        }
        if (evapDepth <= 15)
            EXPECT_DOUBLE_EQ(maxLayer, 0.15);
        else
            EXPECT_GT(maxLayer, 0.15);
        EXPECT_LE(maxLayer, evapDepth / 100.0 + 0.001 + 1e-9);
        EXPECT_LT(Theta(0), 0.10); // the top has dried far
    }
}

TEST_F(Evaporation, StageTwoKeepsTheSaltOfTheProfile) {
    // Share of the salt that moves up: 0 at air-dry, 1 at saturation, (r / 10) x 10^r between.
    EXPECT_EQ(SaltUpwardFraction(0.06), 0.0);
    EXPECT_NEAR(SaltUpwardFraction(0.45), 1.0, 1e-12);
    EXPECT_NEAR(SaltUpwardFraction(0.255), 0.05 * std::sqrt(10.0), 1e-12);
    for (int i = 0; i < NrCompartments; ++i)
        SetCompartmentSalinity(SoilCompartments[i], 4.0);
    Simulation.SurfaceREWLeft = 0.0;
    InitialiseEvaporationLayer();
    const double total = ProfileSalt();
    for (int day = 0; day < 30; ++day) {
        EvaporateDay(6.0);
        ASSERT_NEAR(ProfileSalt(), total, 1e-9) << day;
    }
}

} // namespace
