#include "engine/RootUnit.h"
#include "core/Global.h"
#include "core/SoilFile.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One deep, unrestricted horizon in four compartments of 0.5 m at field capacity; a crop with roots from
// 0.3 to 1.0 m reached on day 50 of a 100-day cycle, emerging on day 10.
class RootingDepth : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSharedState();
        ProgramSettings.RootStartDepthPercent = 70;
        ProgramSettings.RootStressShape = -6;
        SoilProfile.HorizonCount = 1;
        SoilProfile.ProfileRootLimit = 2.0f;
        SoilHorizons[0].Thickness = 2.0;
        SoilHorizons[0].Penetrability = 100;
        SoilHorizons[0].FC = 30;
        SoilHorizons[0].WP = 10;
        SoilHorizons[0].SAT = 45;
        NrCompartments = 4;
        for (int i = 0; i < 4; ++i) {
            SoilCompartments[i].Thickness = 0.5;
            SoilCompartments[i].HorizonNr = 1;
            SoilCompartments[i].WaterContent = 0.30;
        }
        Crop.PStomataUpper = 0.5;
        Crop.StomataStressShape = 3;
        Crop.ExtractionTop = 0.04;
        Crop.ExtractionBottom = 0.01;
        Simulation.DevelopmentDelay = 0;
        Simulation.GerminationDone = true;
    }
    static double Unstressed(int day, double Zmin = 0.3, double Zmax = 1.0) {
        return RootingDepthOnDayResettingRootZone(Roots(Zmin, Zmax), day, 0, 0);
    }
    static double Adjusted(int day, double Zprev, double Trx, double Tr, double CCprev = 50) {
        return AdjustRootingDepth(
            Roots(0.3, 1.0), day, 0,
            {.CCprev = CCprev, .CCwithoutWaterStress = 60, .Trx = Trx, .Tr = Tr, .Zprev = Zprev});
    }
    // Emergence on day 10, maximum rooting on day 50, maturity on day 100 (degree-days 150, 600, 1500).
    static RootExpansion Roots(double Zmin, double Zmax, bool CalendarDays = true) {
        return {.L0 = 10,
                .Lx = 50,
                .DaysToMaturity = 100,
                .GDDL0 = CalendarDays ? -9 : 150,
                .GDDLx = CalendarDays ? -9 : 600,
                .GDDMaturity = CalendarDays ? -9 : 1500,
                .Zmin = Zmin,
                .Zmax = Zmax,
                .Shape = 15,
                .CalendarDays = CalendarDays};
    }
};

TEST_F(RootingDepth, FollowsTheExpansionCurveInCalendarDays) {
    struct Case {
        int day;
        double expected;
    } cases[] = {
        {0, 0.0}, // before the cycle
        {3, 0.3}, // start depth 0.21 m lies above Zmin
        {5, 0.3}, // up to half the days to emergence
        {20, 0.21 + 0.79 * std::pow(15.0 / 45.0, 10.0 / 15.0)},
        {50, 1.0},  // maximum rooting reached
        {100, 1.0}, // maturity
        {101, 0.0}, // after the cycle
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Unstressed(c.day), c.expected, 1e-9) << "day " << c.day;
    EXPECT_FLOAT_EQ(Simulation.RootZoneFactor, 1.0f);
}

// The delay is the caller's: a picture of the crop passes none while a run stands delayed, the run passes
// its own, in either cycle mode.
TEST_F(RootingDepth, DevelopmentDelayShiftsTheCurve) {
    Simulation.DevelopmentDelay = 8; // a run waiting for germination
    for (bool calendarDays : {true, false}) {
        SCOPED_TRACE(calendarDays ? "calendar days" : "degree-days");
        const RootExpansion roots = Roots(0.3, 1.0, calendarDays);
        const double sum = calendarDays ? -9.0 : 300.0;
        const double onTime = RootingDepthOnDayResettingRootZone(roots, 20, 0, sum);
        EXPECT_GT(onTime, 0.3);
        EXPECT_NEAR(RootingDepthOnDayResettingRootZone(roots, 24, 4, sum), onTime, 1e-12);
        EXPECT_DOUBLE_EQ(RootingDepthOnDayResettingRootZone(roots, 1, 0, calendarDays ? sum : 0.0), 0.3);
        EXPECT_DOUBLE_EQ(RootingDepthOnDayResettingRootZone(roots, 4, 4, sum), 0.0) << "not yet in the cycle";
        EXPECT_GT(RootingDepthOnDayResettingRootZone(roots, 104, 4, sum), 0.0)
            << "maturity comes 4 days late";
        EXPECT_DOUBLE_EQ(RootingDepthOnDayResettingRootZone(roots, 105, 4, sum), 0.0);
    }
}

TEST_F(RootingDepth, EqualZminAndZmaxGiveZmaxThroughoutTheCycle) {
    for (int day : {1, 2, 30, 100})
        EXPECT_DOUBLE_EQ(Unstressed(day, 0.8, 0.8), 0.8);
}

TEST_F(RootingDepth, DegreeDayCurveUsesTheUnroundedHalfOfEmergence) {
    // 150 degree-days to emergence: t0 = 75; 600 to maximum rooting.
    const RootExpansion roots = Roots(0.3, 1.0, false);
    double Z = RootingDepthOnDayResettingRootZone(roots, 20, 0, 300);
    EXPECT_NEAR(Z, 0.21 + 0.79 * std::pow((300 - 75.0) / (600 - 75.0), 10.0 / 15.0), 1e-9);
    EXPECT_DOUBLE_EQ(RootingDepthOnDayResettingRootZone(roots, 20, 0, 600), 1.0);
    EXPECT_DOUBLE_EQ(RootingDepthOnDayResettingRootZone(roots, 101, 0, 600), 0.0);
}

// 0.40 m at full penetrability over 1.60 m at 50 %: the roots cross into the lower horizon at half pace,
// from the day they reach it, and stop at 0.40 + 0.60 / 2 = 0.70 m. The example crop: Zmin 0.30 m, Zmax
// 1.00 m, emergence on day 5, maximum rooting on day 100, maturity on day 125.
TEST_F(RootingDepth, RestrictiveHorizonSlowsTheRootsFromTheDayTheyReachIt) {
    SoilProfile.HorizonCount = 2;
    SoilHorizons[0].Thickness = 0.4;
    SoilHorizons[1] = SoilHorizons[0];
    SoilHorizons[1].Thickness = 1.6;
    SoilHorizons[1].Penetrability = 50;
    SoilProfile.ProfileRootLimit = MaxRootDepthInProfile(2, SoilHorizons, 1.0);
    ASSERT_FLOAT_EQ(SoilProfile.ProfileRootLimit, 0.7f);
    const RootExpansion roots{.L0 = 5,
                              .Lx = 100,
                              .DaysToMaturity = 125,
                              .GDDL0 = -9,
                              .GDDLx = -9,
                              .GDDMaturity = -9,
                              .Zmin = 0.3,
                              .Zmax = 1.0,
                              .Shape = 15,
                              .CalendarDays = true};
    auto unrestricted = [](int day) { return 0.21 + 0.79 * std::pow((day - 2) / 98.0, 10.0 / 15.0); };
    struct Case {
        int day;
        double expected;
    } cases[] = {
        {0, 0.0},                                 // before the cycle
        {1, 0.3},                                 // Zmin
        {10, unrestricted(10)},                   // 0.36 m: still in the top horizon
        {30, 0.4 + (unrestricted(30) - 0.4) / 2}, // 0.476 m
        {99, 0.4 + (unrestricted(99) - 0.4) / 2}, // 0.697 m
        {100, 0.7},                               // maximum rooting
        {125, 0.7},                               // maturity
        {126, 0.0},                               // after the cycle
    };
    for (const auto& c : cases)
        EXPECT_NEAR(RootingDepthOnDayResettingRootZone(roots, c.day, 0, 0), c.expected, 1e-9)
            << "day " << c.day;
    // The run's deepening follows the restricted curve: unstressed, a day adds what the curve adds.
    const double Z29 = RootingDepthOnDayResettingRootZone(roots, 29, 0, 0);
    EXPECT_NEAR(
        AdjustRootingDepth(roots, 30, 0,
                           {.CCprev = 50, .CCwithoutWaterStress = 60, .Trx = 5, .Tr = 5, .Zprev = Z29}),
        0.4 + (unrestricted(30) - 0.4) / 2, 1e-9);
}

TEST_F(RootingDepth, WaterStressSlowsDeepening) {
    double Z19 = Unstressed(19), Z20 = Unstressed(20);
    double free = Z20 - Z19;
    // Full transpiration: the deepening of the unstressed curve.
    EXPECT_NEAR(Adjusted(20, Z19, 5, 5), Z19 + free, 1e-12);
    // Half the transpiration with a convex stress shape.
    double half = Adjusted(20, Z19, 5, 2.5);
    EXPECT_NEAR(half - Z19, free * (std::exp(-6 * 0.5) - 1) / (std::exp(-6.0) - 1), 1e-12);
    // A straight stress shape and no transpiration at all: no deepening.
    ProgramSettings.RootStressShape = 0;
    EXPECT_DOUBLE_EQ(Adjusted(20, Z19, 5, 0), Z19);
    // Stress not considered.
    ProgramSettings.RootStressShape = -9;
    EXPECT_NEAR(Adjusted(20, Z19, 5, 0), Z19 + free, 1e-12);
}

TEST_F(RootingDepth, RootsStopWithoutGerminationOrCanopyAndInDrySoil) {
    double Z19 = Unstressed(19);
    Simulation.GerminationDone = false;
    EXPECT_DOUBLE_EQ(Adjusted(20, Z19, 5, 5), Z19);
    Simulation.GerminationDone = true;
    EXPECT_DOUBLE_EQ(Adjusted(20, Z19, 5, 5, 0), Z19); // canopy lost while the unstressed one is above 50 %
    for (int i = 0; i < 4; ++i)
        SoilCompartments[i].WaterContent = 0.10; // front at wilting point
    EXPECT_DOUBLE_EQ(Adjusted(20, Z19, 5, 5), Z19);
}

TEST_F(RootingDepth, NoPreviousDepthGivesTheUnstressedDepth) {
    EXPECT_DOUBLE_EQ(Adjusted(20, -9, 5, 0), Unstressed(20));
}

TEST_F(RootingDepth, RootZoneFactorRaisesBottomExtractionOfAHeldBackRootZone) {
    double Z19 = Unstressed(19);
    double Zfree = Unstressed(20);
    ProgramSettings.RootStressShape = 0;
    double Z = Adjusted(20, Z19, 5, 0);
    double expected = (2 * (Zfree / Z) * (0.04 + 0.01) / 2 - 0.04) / 0.01;
    EXPECT_NEAR(Simulation.RootZoneFactor, expected, 1e-5);
    EXPECT_GT(Simulation.RootZoneFactor, 1.0f);
    // Without extraction at the bottom the factor stays defined.
    Crop.ExtractionBottom = 0;
    Adjusted(20, Z19, 5, 0);
    EXPECT_FLOAT_EQ(Simulation.RootZoneFactor, 1.0f);
}

} // namespace
