#include "SoilProfileFixture.h"

#include "engine/Drainage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace enginetest;

namespace {

class Drainage : public ::testing::Test {
protected:
    void SetUp() override { ResetEngineState(); }
};

TEST_F(Drainage, NothingMovesAtOrBelowFieldCapacity) {
    SetHorizons({Loam, Clay});
    // At field capacity, below it, and at a raised field capacity above the horizon's own.
    SetCompartments({0.2, 0.3, 0.5, 0.4}, {1, 1, 2, 2}, {0.30, 0.20, 0.40, 0.45});
    SoilCompartments[3].FCAdjusted = 45.0;
    DrainCompartments();
    const double expected[] = {0.30, 0.20, 0.40, 0.45};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(Theta(i), expected[i]) << "compartment " << i + 1;
        EXPECT_EQ(SoilCompartments[i].DrainFlux, 0.0) << "compartment " << i + 1;
    }
    EXPECT_EQ(DayDrainage, 0.0);
}

TEST_F(Drainage, ThetaForDrainageRateInvertsDrainageRate) {
    SetHorizons({Loam, Clay, {1.0, 40.0, 20.0, 8.0, 1000.0, 1.0}});
    for (int h = 1; h <= 3; ++h) {
        const rep_SoilHorizon& hz = SoilHorizons[h - 1];
        const double fc = hz.FC / 100.0;
        const double sat = hz.SAT / 100.0;
        for (double x : {0.05, 0.3, 0.7, 1.0}) {
            const double theta = fc + x * (sat - fc);
            const double rate = DrainageRate(h, theta, fc);
            EXPECT_NEAR(ThetaForDrainageRate(h, rate, fc), theta, 1e-12)
                << "horizon " << h << " at " << theta;
        }
        EXPECT_EQ(ThetaForDrainageRate(h, 0.0, 0.33), 0.33);
        // Above saturation the rate is that of saturation, and a rate never takes the content below FCadj.
        EXPECT_DOUBLE_EQ(DrainageRate(h, sat + 0.05, fc), DrainageRate(h, sat, fc));
        EXPECT_DOUBLE_EQ(DrainageRate(h, sat, sat - 0.001), 0.001);
    }
    SoilHorizons[0].Tau = 0.0;
    EXPECT_EQ(DrainageRate(1, 0.45, 0.30), 0.0);
    EXPECT_DOUBLE_EQ(ThetaForDrainageRate(1, 0.01, 0.30), 0.45 + 0.1);
}

TEST_F(Drainage, SingleCompartmentDrainsItsOwnWaterAlongTheCurve) {
    SetHorizons({Loam});
    SetCompartments({0.5}, {1}, {0.40});
    DrainCompartments();
    // 0.5 x 0.15 x (e^0.10 - 1) / (e^0.15 - 1) m3/m3 over 500 mm of soil.
    EXPECT_NEAR(DayDrainage, 24.370055, 1e-6);
    EXPECT_NEAR(SoilCompartments[0].DrainFlux, DayDrainage, 1e-12);
    EXPECT_NEAR(Theta(0), 0.40 - 0.0487401104, 1e-10);
}

TEST_F(Drainage, ImpermeableHorizonStoresArrivingWaterAndPushesTheRestUp) {
    HorizonSpec tight = Clay;
    tight.tau = 0.0;
    SetHorizons({Loam, tight});
    SetCompartments({0.5, 0.5}, {1, 2}, {0.45, 0.48});
    const double before = ProfileWater();
    DrainCompartments();
    EXPECT_DOUBLE_EQ(Theta(1), 0.50); // filled to saturation
    EXPECT_EQ(DayDrainage, 0.0);
    // Compartment 1 gave 0.075 x 500 = 37.5 mm, of which 10 mm fitted below: 27.5 mm came back.
    EXPECT_NEAR(SoilCompartments[0].DrainFlux, 10.0, 1e-9);
    EXPECT_NEAR(Theta(0), 0.45 - 0.02, 1e-12);
    EXPECT_NEAR(ProfileWater(), before, 1e-9);
    EXPECT_EQ(SurfaceWater, 0.0);
}

TEST_F(Drainage, KsatCapsTheFluxAndTheRestFillsTheCompartmentsAbove) {
    HorizonSpec slow = Loam;
    slow.Ksat = 5.0;
    SetHorizons({Loam, slow});
    SetCompartments({0.3, 0.3, 0.3}, {1, 1, 2}, {0.45, 0.45, 0.44});
    const double before = ProfileWater();
    DrainCompartments();
    EXPECT_NEAR(SoilCompartments[2].DrainFlux, 5.0, 1e-12);
    EXPECT_NEAR(DayDrainage, 5.0, 1e-12);
    EXPECT_DOUBLE_EQ(Theta(2), 0.45); // at saturation
    EXPECT_NEAR(ProfileWater() + DayDrainage, before, 1e-9);
}

TEST_F(Drainage, WaterThatEvenTheTopCannotHoldStaysOnTheSurface) {
    HorizonSpec tight = Loam;
    tight.tau = 0.0;
    SetHorizons({Loam, tight});
    // Compartment 1 starts above saturation (as after a mid-run change of the profile).
    SetCompartments({0.5, 0.5}, {1, 2}, {0.50, 0.45});
    SurfaceWater = 5.0;
    SurfaceWaterEC = 2.0;
    DrainCompartments();
    EXPECT_DOUBLE_EQ(Theta(0), 0.45);
    EXPECT_DOUBLE_EQ(Theta(1), 0.45);
    EXPECT_NEAR(SurfaceWater, 5.0 + 25.0, 1e-9);
    EXPECT_NEAR(SurfaceWaterEC * SurfaceWater, 2.0 * 5.0, 1e-9); // the salt of the store is kept
    EXPECT_NEAR(SoilCompartments[0].DrainFlux, 0.0, 1e-9);
    EXPECT_EQ(DayDrainage, 0.0);
}

// Over random profiles: each compartment's water changes by what flowed in minus what flowed out, the
// profile loses exactly the drainage (plus what went to the surface), and no compartment that started
// at or below saturation ends above it or drains below its adjusted field capacity.
TEST_F(Drainage, ConservesWaterCompartmentByCompartment) {
    std::mt19937 rng(20231);
    for (int trial = 0; trial < 400; ++trial) {
        ResetEngineState();
        RandomProfile(rng, false);
        std::vector<double> water(NrCompartments), theta(NrCompartments);
        bool aboveSaturation = false;
        for (int i = 0; i < NrCompartments; ++i) {
            water[i] = WaterOf(i);
            theta[i] = Theta(i);
            aboveSaturation |= theta[i] > SoilHorizons[SoilCompartments[i].HorizonNr - 1].SAT / 100.0;
        }
        DrainCompartments();
        double inflow = -SurfaceWater; // what went up to the surface left compartment 1 upward
        for (int i = 0; i < NrCompartments; ++i) {
            const rep_Compartment& c = SoilCompartments[i];
            const rep_SoilHorizon& hz = SoilHorizons[c.HorizonNr - 1];
            EXPECT_NEAR(water[i] + inflow, WaterOf(i) + c.DrainFlux, 1e-8)
                << "trial " << trial << " comp " << i;
            // Water above saturation at the start may be pushed up through a boundary (a flux below 0).
            if (!aboveSaturation) {
                EXPECT_GE(c.DrainFlux, -1e-9) << "trial " << trial << " comp " << i;
            }
            EXPECT_LE(c.DrainFlux, hz.Ksat + 1e-9) << "trial " << trial << " comp " << i;
            EXPECT_LE(Theta(i), std::max(theta[i], hz.SAT / 100.0) + 1e-12) << "trial " << trial;
            EXPECT_GE(Theta(i), std::min(theta[i], c.FCAdjusted / 100.0) - 1e-12) << "trial " << trial;
            inflow = c.DrainFlux;
        }
        EXPECT_NEAR(DayDrainage, SoilCompartments[NrCompartments - 1].DrainFlux, 1e-12);
        EXPECT_GE(SurfaceWater, 0.0);
        if (!aboveSaturation) {
            EXPECT_EQ(SurfaceWater, 0.0) << "trial " << trial;
        }
    }
}

} // namespace
