/*
 * Checks capillary rise, the exchange of salt between cells and the salt balance of a day against
 * hand-worked values and over random profiles. The engine works on shared global state, so each
 * fixture resets it and then sets the horizons before the compartments that refer to them. Salt
 * amounts are in g/m2: 1 dS/m counts as 0.64 g/l, and mm of water times g/l gives g/m2. The last
 * test chains the steps of a day from drainage to the gathering of salts and compares salt before
 * and after.
 */
#include "SoilProfileFixture.h"

#include "core/Groundwater.h"
#include "engine/CapillaryRise.h"
#include "engine/Drainage.h"
#include "engine/Infiltration.h"
#include "engine/SaltMovement.h"
#include "engine/Transpiration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace enginetest;

namespace {

// Three compartments of 0.5 m, each holding 100 mm, above a water table at 200 cm. The water
// content of 0.20 leaves room for rise below the field capacity of 0.30.
class CapillaryRise : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        SetHorizons({Loam});
        SetCompartments({0.5, 0.5, 0.5}, {1, 1, 1}, {0.20, 0.20, 0.20});
        GroundWaterDepth = 200;
        GroundWaterEC = 2.0;
    }
};

TEST_F(CapillaryRise, BottomCompartmentTakesTheRiseAndItsSalt) {
    const rep_SoilHorizon& hz = SoilHorizons[0];
    // The rise is taken at the middle of the bottom compartment, 0.5 + 0.5 + 0.25 = 1.25 m, with
    // the water table at 2.0 m.
    const double maxRise = CapillaryRiseAtDepth(hz.CRa, hz.CRb, hz.Ksat, 1.25, 2.0);
    ASSERT_GT(maxRise, 0.01);
    // Ks grows linearly from 0.12 to 1 at 0.21, halfway to field capacity: 0.08 / 0.09 = 0.89.
    // Krel is almost 1 here, because (0.08 / 0.18) to the power 16 is tiny.
    const double Ks = (0.20 - 0.12) / (0.21 - 0.12);
    const double Krel = 1.0 - std::pow((0.20 - 0.12) / (0.30 - 0.12), 16);
    double rise = 0.0, salt = 0.0;
    ComputeCapillaryRise(rise, salt);
    EXPECT_NEAR(rise, Ks * Krel * maxRise, 1e-12);
    EXPECT_NEAR(WaterOf(2), 100.0 + rise, 1e-9);
    // The bottom compartment can store the whole rise, so none is passed on to the one above.
    EXPECT_DOUBLE_EQ(Theta(1), 0.20);
    EXPECT_NEAR(salt, 0.64 * rise * 2.0, 1e-12);
    EXPECT_NEAR(SaltOf(2), salt, 1e-12);
}

TEST_F(CapillaryRise, NoneWithoutReachableGroundwaterOrBelowADrainingCompartment) {
    struct Case {
        int depthCm;
        double bottomFlux;
    } cases[] = {{-9, 0.0}, {525, 0.0} /* 4 m below the middle of the last compartment */, {200, 0.5}};
    for (const Case& c : cases) {
        // The cases share the global state, so each starts from a fresh profile of 300 mm;
        // otherwise the water or flux of one case would carry over into the next.
        SetUp();
        GroundWaterDepth = c.depthCm;
        SoilCompartments[2].DrainFlux = c.bottomFlux;
        double rise = 0.0, salt = 0.0;
        ComputeCapillaryRise(rise, salt);
        EXPECT_EQ(rise, 0.0) << c.depthCm;
        EXPECT_EQ(salt, 0.0) << c.depthCm;
        EXPECT_DOUBLE_EQ(ProfileWater(), 300.0) << c.depthCm;
    }
}

TEST_F(CapillaryRise, NeverFillsAboveFieldCapacityAndConservesWhatRises) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int trial = 0; trial < 300; ++trial) {
        ResetEngineState();
        RandomProfile(rng);
        GroundWaterDepth = static_cast<int>(400.0 * u(rng));
        GroundWaterEC = 4.0 * u(rng);
        std::vector<double> theta(NrCompartments);
        for (int i = 0; i < NrCompartments; ++i)
            theta[i] = Theta(i);
        const double water = ProfileWater();
        const double saltBefore = ProfileSalt();
        double rise = 0.0, salt = 0.0;
        ComputeCapillaryRise(rise, salt);
        ASSERT_NEAR(ProfileWater(), water + rise, 1e-9);
        ASSERT_NEAR(ProfileSalt(), saltBefore + salt, 1e-9);
        ASSERT_NEAR(salt, 0.64 * rise * GroundWaterEC, 1e-9);
        // A compartment that starts wetter than field capacity may stay so, hence the larger of
        // its old content and FCAdjusted, which is a percentage.
        for (int i = 0; i < NrCompartments; ++i)
            ASSERT_LE(Theta(i), std::max(theta[i], SoilCompartments[i].FCAdjusted / 100.0) + 1e-12);
    }
}

class SaltCells : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        SetHorizons({Loam}); // 5 cells: 4 normal of 0.075 m3/m3, the last of 0.15
        // A content of 0.45 is the sum of all cells, 4 x 0.075 + 0.15, so every cell holds water.
        SetCompartments({0.2}, {1}, {0.45});
    }
};

TEST_F(SaltCells, MixingMovesTowardsTheCommonConcentration) {
    struct Case {
        double mobility;
        double expectedA;
    } cases[] = {{0.0, 6.4},
                 {1.0, 0.64 * (1.0 * 10.0 + 2.0 * 20.0) / 30.0 * 10.0},
                 {0.5, 6.4 + 0.5 * (0.64 * 50.0 / 3.0 - 6.4)}};
    for (const Case& c : cases) {
        double saltA = 6.4, saltB = 25.6, depositA = 0.0, depositB = 0.0; // EC 1 in 10 mm, EC 2 in 20 mm
        // The water amounts go in the reverse order of the salts: 20 mm belongs to B and 10 mm to
        // A. Full mixing spreads 32 g over 30 mm, which leaves 10.67 g in A; mobility 0.5 goes
        // half of the way from 6.4, to 8.53 g.
        MixSaltCells(saltA, saltB, depositA, depositB, 20.0, 10.0, c.mobility);
        EXPECT_NEAR(saltA, c.expectedA, 1e-12) << c.mobility;
        EXPECT_NEAR(saltA + saltB, 32.0, 1e-12) << c.mobility;
    }
    // Above solubility the surplus is deposited, and the deposit counts in the mix.
    ProgramSettings.SaltSolubility = 1;
    // At 1 g/l, 10 mm dissolves at most 10 g/m2. A ends exactly at that limit with no deposit, and
    // the total of 15 g is kept.
    double saltA = 15.0, saltB = 0.0, depositA = 0.0, depositB = 0.0;
    MixSaltCells(saltA, saltB, depositA, depositB, 10.0, 10.0, 1.0);
    EXPECT_DOUBLE_EQ(saltA, 10.0);
    EXPECT_DOUBLE_EQ(depositA, 0.0);
    EXPECT_DOUBLE_EQ(saltB, 5.0);
}

TEST_F(SaltCells, TakingSaltEmptiesTheWettestCellsFirst) {
    rep_Compartment& c = SoilCompartments[0];
    c.SaltDissolved = {1.0, 2.0, 3.0, 4.0, 5.0};
    // Cell numbers count from 1. A removal ignores the cell named: 5.0 comes from cell 5 and the
    // other 2.5 from cell 4, while cell 2 keeps its salt.
    AddSaltToCell(c, 2, -7.5); // taken from cell 5, then cell 4
    const double expected[] = {1.0, 2.0, 3.0, 1.5, 0.0};
    for (int k = 0; k < 5; ++k)
        EXPECT_DOUBLE_EQ(c.SaltDissolved[k], expected[k]) << "cell " << k + 1;
    AddSaltToCell(c, 2, 4.0);
    EXPECT_DOUBLE_EQ(c.SaltDissolved[1], 6.0);
    // A cell of 15 mm (0.075 x 200) holds at most 1500 g/m2 at 100 g/l.
    AddSaltToCell(c, 1, 2000.0);
    EXPECT_DOUBLE_EQ(c.SaltDissolved[0], 1500.0);
    // The 1.0 already in the cell counts too: 2001 - 1500 = 501.
    EXPECT_DOUBLE_EQ(c.SaltDeposited[0], 501.0);
}

// Day 150, used in these tests, lies inside the crop cycle of days 100 to 200, so irrigation
// carries the seasonal EC of 2 dS/m.
class SaltMovement : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        Crop.FirstCropDay = 100;
        Crop.LastCropDay = 200;
        Simulation.IrriECwSeason = 2.0;
    }
};

TEST_F(SaltMovement, IrrigationWaterBringsItsSalt) {
    SetHorizons({Loam});
    SetCompartments({0.2, 0.2}, {1, 1}, {0.30, 0.25});
    MoveSalts(5.0, 10.0, 0.0, 150);
    // Only the 10 mm of irrigation brings salt, not the 5 mm of rain: 0.64 x 10 x 2 = 12.8 g/m2.
    // DaySaltInflow is in t/ha, a hundredth of that number.
    EXPECT_NEAR(DaySaltInflow, 0.128, 1e-12);
    EXPECT_NEAR(ProfileSalt(), 12.8, 1e-9);
    EXPECT_EQ(DrainageEC, 0.0); // nothing drained
}

TEST_F(SaltMovement, NoDiffusionBelowTheMacroporesWithoutDiffusionCapacity) {
    ProgramSettings.SaltDiffusion = 0;
    SetHorizons({Loam});
    SetCompartments({0.2, 0.2}, {1, 1}, {0.20, 0.20});
    SetCompartmentSalinity(SoilCompartments[0], 6.0);
    SetCompartmentSalinity(SoilCompartments[1], 1.0);
    const double top = SaltOf(0), bottom = SaltOf(1);
    MoveSalts(0.0, 0.0, 0.0, 150);
    EXPECT_DOUBLE_EQ(SaltOf(0), top);
    EXPECT_DOUBLE_EQ(SaltOf(1), bottom);

    // With diffusion capacity the salt moves from the saline compartment to the fresh one.
    ProgramSettings.SaltDiffusion = 50;
    // The horizon is set again so that what it derives from the diffusion setting follows the
    // change. The compartments keep their salt, on which the balance below relies.
    SetHorizons({Loam});
    MoveSalts(0.0, 0.0, 0.0, 150);
    EXPECT_LT(SaltOf(0), top);
    EXPECT_NEAR(SaltOf(0) + SaltOf(1), top + bottom, 1e-9);
}

TEST_F(SaltMovement, DrainageLeachesTheWettestCells) {
    SetHorizons({Loam});
    // Water content and the 10 mm that passed through on the way down (as after drainage).
    SetCompartments({0.2}, {1}, {0.40});
    SetCompartmentSalinity(SoilCompartments[0], 4.0);
    const double before = ProfileSalt();
    // No drainage step runs here, so the flux of the only compartment and the drainage of the
    // profile are set by hand and must agree.
    SoilCompartments[0].DrainFlux = 10.0;
    DayDrainage = 10.0;
    MoveSalts(0.0, 0.0, 0.0, 150);
    EXPECT_GT(DrainageEC, 0.0);
    EXPECT_NEAR(ProfileSalt() + 0.64 * DayDrainage * DrainageEC, before, 1e-9);
}

// The water and salt steps of a day over random profiles: salt is neither made nor lost. What enters
// with irrigation, stored water and capillary rise is in the profile or has left with the drainage.
TEST(SaltBalance, ClosesOverRandomDays) {
    std::mt19937 rng(99);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int trial = 0; trial < 500; ++trial) {
        ResetEngineState();
        // The low solubility makes salt deposits likely, so the balance is also tried with salt
        // out of solution.
        ProgramSettings.SaltSolubility = u(rng) < 0.3 ? 5 : 100;
        ProgramSettings.SaltDiffusion = static_cast<int>(100.0 * u(rng));
        RandomProfile(rng);
        Crop.FirstCropDay = 100;
        Crop.LastCropDay = 200;
        Simulation.IrriECwSeason = 3.0 * u(rng);
        const bool tenDay = u(rng) < 0.3;
        // With tenDay the rain record is monthly, and the day also passes through
        // ComputeEffectiveRain.
        RainRecord.SeriesKind = tenDay ? SeriesMonthly : SeriesDaily;
        FieldManagement.BundHeight = u(rng) < 0.3 ? 0.1 : 0.0;
        if (FieldManagement.BundHeight > 0.0 && u(rng) < 0.5) {
            SurfaceWater = 50.0 * u(rng);
            SurfaceWaterEC = 3.0 * u(rng);
        }
        DayRain = u(rng) < 0.6 ? 60.0 * u(rng) : 0.0;
        DayIrrigation = u(rng) < 0.5 ? 60.0 * u(rng) : 0.0;
        RootingDepth = u(rng) < 0.2 ? 0.0 : 0.1 + u(rng);
        ProgramSettings.EffectiveRainMethod = 2;
        ProgramSettings.EffectiveRainPercent = 50;
        GroundWaterDepth = u(rng) < 0.5 ? static_cast<int>(300.0 * u(rng)) : -9;
        GroundWaterEC = 3.0 * u(rng);

        const double before = ProfileSalt();
        // The order matters: MoveSalts takes the infiltrated amounts, so the water steps must have
        // settled them first. Bunds decide the path: without them rain above 0.1 mm can run off
        // and infiltration is limited, with them UpdateSurfaceWater handles the water on the
        // field.
        DrainCompartments();
        if (FieldManagement.BundHeight < 0.001 && DayRain > 0.1) ComputeRunoff(0.3);
        if (tenDay) ComputeEffectiveRain();
        if (FieldManagement.BundHeight >= 0.01)
            UpdateSurfaceWater(150);
        else
            LimitInfiltration();
        InfiltrateWater();
        ComputeCapillaryRise(DayCapillaryRise, DayExtraSalt);
        MoveSalts(InfiltratedRain, InfiltratedIrrigation, InfiltratedSurfaceWater, 150);
        GatherSalts();

        // Rain has no term because it carries no salt. Ponded water counts with
        // SurfaceWaterInflowEC, not with the SurfaceWaterEC set at the start.
        const double in = 0.64 * InfiltratedIrrigation * Simulation.IrriECwSeason +
                          0.64 * InfiltratedSurfaceWater * SurfaceWaterInflowEC + DayExtraSalt;
        // DaySaltInflow leaves out the salt of capillary rise, which ComputeCapillaryRise has
        // already put into the profile; adding it to the inflow as well would count it twice.
        ASSERT_NEAR(DaySaltInflow * 100.0 + DayExtraSalt, in, 1e-9) << "trial " << trial;
        const double out = 0.64 * DayDrainage * DrainageEC;
        // Salt either leaves with the drainage (in its EC) or stays in the profile: none is lost.
        ASSERT_NEAR(before + in, ProfileSalt() + out, 1e-7) << "trial " << trial;
        // The check runs over MaxSaltCells, so cells beyond those a horizon uses must not go
        // negative either; the small margin allows for rounding.
        for (int i = 0; i < NrCompartments; ++i)
            for (int k = 0; k < MaxSaltCells; ++k) {
                ASSERT_GE(SoilCompartments[i].SaltDissolved[k], -1e-9) << "trial " << trial;
                ASSERT_GE(SoilCompartments[i].SaltDeposited[k], -1e-9) << "trial " << trial;
            }
    }
}

} // namespace
