#include "SoilProfileFixture.h"

#include "engine/Transpiration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace enginetest;

namespace {

// Four compartments of 0.25 m in a loam, roots to 1 m extracting 0.02 m3/m3 a day everywhere, stomata
// closing from half of the available water on (threshold at 0.21).
class Transpiration : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        SetHorizons({Loam});
        SetCompartments({0.25, 0.25, 0.25, 0.25}, {1, 1, 1, 1}, {0.30, 0.30, 0.30, 0.30});
        RootingDepth = 1.0;
        Crop.ExtractionTop = 0.02;
        Crop.ExtractionBottom = 0.02;
        Crop.PStomataWorking = 0.5;
        Crop.StomataStressShape = 3.0;
        Crop.AnaerobicPoint = 0;
        Crop.ECeLower = 2;
        Crop.ECeUpper = 12;
        Simulation.RootZoneFactor = 1.0f;
    }
    static double Extract(double Trx, const SalinityCalibration& calibration = {}) {
        double Tr = -1.0;
        ExtractRootWater(Tr, Trx, calibration);
        return Tr;
    }
};

TEST_F(Transpiration, EachCompartmentGivesByItsWaterContent) {
    // Water content of the top compartment (the others are at wilting point) and what it gives:
    // 0.02 x 250 mm at or above the stomatal threshold, less below it, nothing at wilting point.
    const double halfway = 1.0 - (std::exp(1.5) - 1.0) / (std::exp(3.0) - 1.0); // shape 3, halfway down
    struct Case {
        double theta;
        int reduction;
        double expected;
    } cases[] = {
        {0.30, 0, 5.0},
        {0.22, 0, 5.0},
        {0.22, 20, 4.0}, // stomata partly closed by salinity
        {0.165, 0, 5.0 * halfway},
        {0.12, 0, 0.0},
        {0.10, 0, 0.0},
    };
    for (const Case& c : cases) {
        SetCompartments({0.25, 0.25, 0.25, 0.25}, {1, 1, 1, 1}, {c.theta, 0.12, 0.12, 0.12});
        Simulation.FertilityEffects.StomatalReduction = c.reduction;
        const double Tr = Extract(100.0); // a demand far above what the roots can take
        EXPECT_NEAR(Tr, c.expected, 1e-9) << c.theta;
        EXPECT_NEAR(WaterOf(0), 250.0 * c.theta - c.expected, 1e-9) << c.theta;
        EXPECT_DOUBLE_EQ(Theta(1), 0.12);
    }
}

TEST_F(Transpiration, ExtractionRatesFollowTheRootZone) {
    Crop.ExtractionTop = 0.04;
    Crop.ExtractionBottom = 0.01;
    SetRootExtractionMax(0.6);
    // Rates at 0, 0.25, 0.5 m and at the bottom of the root zone (the compartment that holds it).
    const double at25 = 0.01 + 0.03 * 0.35 / 0.6;
    const double at50 = 0.01 + 0.03 * 0.10 / 0.6;
    EXPECT_NEAR(SoilCompartments[0].RootExtractionMax, (0.04 + at25) / 2.0, 1e-12);
    EXPECT_NEAR(SoilCompartments[1].RootExtractionMax, (at25 + at50) / 2.0, 1e-12);
    EXPECT_NEAR(SoilCompartments[2].RootExtractionMax, (at50 + 0.01) / 2.0, 1e-12);
    EXPECT_EQ(SoilCompartments[3].RootExtractionMax, 0.0);
    RootZoneShares(0.6);
    EXPECT_DOUBLE_EQ(SoilCompartments[1].DepthWeight, 1.0);
    EXPECT_NEAR(SoilCompartments[2].DepthWeight, 0.4, 1e-12);
    EXPECT_EQ(SoilCompartments[3].DepthWeight, 0.0);
}

TEST_F(Transpiration, NetRequirementTranspiresThePotentialAndCountsTheTopUpAsIrrigation) {
    IrrigationMode = IrrigationNetRequirement;
    ProgramSettings.NetIrriDepletion = 50;
    SetCompartments({0.25, 0.25, 0.25, 0.25}, {1, 1, 1, 1}, {0.20, 0.20, 0.20, 0.20});
    const double before = ProfileWater();
    DayIrrigation = 0.0;
    const double Tr = Extract(6.0);
    EXPECT_DOUBLE_EQ(Tr, 6.0);
    // Topped up to 30 - 0.5 x (30 - 21) = 25.5 vol % in every compartment of the root zone.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(Theta(i), 0.255, 1e-12) << i;
    EXPECT_NEAR(ProfileWater(), before - Tr + DayIrrigation, 1e-9);
    EXPECT_NEAR(DayIrrigation, 255.0 - 200.0 + 6.0, 1e-9);
}

TEST_F(Transpiration, NeverDrivesAGravellyCompartmentBelowZero) {
    HorizonSpec stony = Loam;
    stony.gravel = 90.0; // 7.5 mm of water in a compartment at field capacity
    SetHorizons({stony});
    Crop.ExtractionTop = Crop.ExtractionBottom = 0.06; // 15 mm a day over the whole compartment
    SetCompartments({0.25, 0.25, 0.25, 0.25}, {1, 1, 1, 1}, {0.30, 0.30, 0.30, 0.30});
    const double before = ProfileWater();
    const double Tr = Extract(100.0);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(Theta(i), 0.0, 1e-12) << i;
    EXPECT_NEAR(Tr, before, 1e-9); // all there was, and no more
}

TEST_F(Transpiration, PondedWaterGoesFirstAndIsNeverCreated) {
    struct Case {
        double surface;
        double expectedSurface;
        double expectedFromSoil;
    } cases[] = {
        {10.0, 6.0, 0.0},  // enough standing water
        {2.0, 0.1, 2.1},   // 0.1 mm stays on the surface, the rest comes from the soil
        {0.05, 0.05, 4.0}, // less than 0.1 mm: none taken from it, none made
    };
    for (const Case& c : cases) {
        SetUp();
        SurfaceWater = c.surface;
        SurfaceWaterEC = 1.0;
        DayTrx = 4.0;
        TranspirePonded(SalinityCalibration{});
        EXPECT_NEAR(SurfaceWater, c.expectedSurface, 1e-12) << c.surface;
        EXPECT_NEAR(DayTr, 4.0, 1e-9) << c.surface;
        EXPECT_NEAR(300.0 - ProfileWater(), c.expectedFromSoil, 1e-9) << c.surface;
        EXPECT_EQ(SubmergedDays, 1);
    }
    // Salt of the standing water stays in what is left.
    SetUp();
    SurfaceWater = 10.0;
    SurfaceWaterEC = 1.0;
    DayTrx = 4.0;
    TranspirePonded(SalinityCalibration{});
    EXPECT_NEAR(SurfaceWaterEC, 10.0 / 6.0, 1e-12);
}

TEST_F(Transpiration, AerationStressAfterTheDaysToFullEffect) {
    Crop.AnaerobicPoint = 5;
    ProgramSettings.AerationDays = 3;
    SetCompartments({0.25, 0.25, 0.25, 0.25}, {1, 1, 1, 1}, {0.45, 0.45, 0.45, 0.45});
    SubmergedDays = 3;
    double Ks = 1.0;
    AerationStressCompartment(SoilCompartments[0], Ks);
    EXPECT_EQ(Ks, 0.0);
    // Not submerged: the stress builds up over the days the compartment stays too wet.
    SubmergedDays = 0;
    SoilCompartments[0].WaterContent = 0.43; // 2 vol % below saturation: K = 0.4 when in full effect
    std::vector<double> seen;
    for (int day = 0; day < 4; ++day) {
        Ks = 1.0;
        AerationStressCompartment(SoilCompartments[0], Ks);
        seen.push_back(Ks);
    }
    EXPECT_DOUBLE_EQ(seen[0], 1.0);
    EXPECT_NEAR(seen[1], (1 * 0.4 + 1) / 2.0, 1e-12);
    EXPECT_NEAR(seen[2], 0.4, 1e-12);
    EXPECT_NEAR(seen[3], 0.4, 1e-12);
    EXPECT_EQ(SoilCompartments[0].AnaerobicDays, 3);
}

TEST_F(Transpiration, RandomRootZonesLoseExactlyWhatIsTranspired) {
    std::mt19937 rng(42);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int trial = 0; trial < 300; ++trial) {
        SetUp();
        RandomProfile(rng);
        RootingDepth = 0.1 + 1.5 * u(rng);
        Crop.ExtractionTop = 0.01 + 0.05 * u(rng);
        Crop.ExtractionBottom = 0.005 + 0.02 * u(rng);
        Crop.AnaerobicPoint = u(rng) < 0.5 ? 5 : 0;
        Simulation.SalinityConsidered = u(rng) < 0.5;
        Crop.StomataECswResponse = 100;
        RootZoneSalt = {4.0, 6.0, 5.0, 0.8};
        Simulation.FertilityEffects.StomatalReduction = u(rng) < 0.3 ? 20 : 0;
        const double before = ProfileWater();
        const double Trx = 10.0 * u(rng);
        const double Tr = Extract(Trx, {0.0, 1.0, 0.0});
        ASSERT_NEAR(ProfileWater(), before - Tr, 1e-9) << "trial " << trial;
        ASSERT_GE(Tr, 0.0);
        ASSERT_LE(Tr, Trx + 1e-12);
        for (int i = 0; i < NrCompartments; ++i)
            ASSERT_GE(Theta(i), 0.0);
    }
}

TEST(EndOfDay, HoldCanopyOnlyWithoutTranspiration) {
    struct Case {
        double previous, now, tr, expected;
    } cases[] = {
        {0.0, 0.006, 0.0, 0.0},   // grew by 0.006 without transpiring: set back
        {0.0, 0.005, 0.0, 0.005}, // 0.005 is kept
        {0.0, 0.006, 0.1, 0.006}, // it transpired
    };
    for (const Case& c : cases) {
        CanopyCoverPrev = c.previous;
        CanopyCover = c.now;
        DayTr = c.tr;
        HoldCanopy();
        EXPECT_DOUBLE_EQ(CanopyCover, c.expected) << c.now << " " << c.tr;
    }
}

TEST(EndOfDay, CompartmentsBelowTheTableTakeItsWaterAndSalt) {
    ResetEngineState();
    SetHorizons({Loam});
    SetCompartments({0.2, 0.2, 0.2}, {1, 1, 1}, {0.30, 0.30, 0.40});
    SetCompartmentSalinity(SoilCompartments[2], 1.0);
    GroundWaterEC = 3.0;
    const double saltBefore = ProfileSalt();
    FillBelowWaterTable(0.3); // the middles of compartments 2 and 3 lie below it
    EXPECT_DOUBLE_EQ(Theta(0), 0.30);
    EXPECT_DOUBLE_EQ(Theta(1), 0.45);
    EXPECT_DOUBLE_EQ(Theta(2), 0.45);
    EXPECT_NEAR(WaterAddedBelowTable, 0.15 * 200 + 0.05 * 200, 1e-9);
    EXPECT_NEAR(CompartmentECe(SoilCompartments[1]), 3.0, 1e-9);
    EXPECT_NEAR(CompartmentECe(SoilCompartments[2]), 3.0, 1e-9);
    EXPECT_NEAR(SaltAddedBelowTable, (ProfileSalt() - saltBefore) / 100.0, 1e-12);
}

TEST(EndOfDay, GatherSaltsEmptiesTheDriedCellsIntoTheLastActiveOne) {
    ResetEngineState();
    SetHorizons({Loam});
    SetCompartments({0.2}, {1}, {0.45});
    SetCompartmentSalinity(SoilCompartments[0], 4.0);
    const double total = ProfileSalt();
    SoilCompartments[0].WaterContent = 0.14; // cells 1 and 2 active
    GatherSalts();
    EXPECT_NEAR(ProfileSalt(), total, 1e-9);
    for (int k = 2; k < 5; ++k) {
        EXPECT_EQ(SoilCompartments[0].SaltDissolved[k], 0.0) << k + 1;
        EXPECT_EQ(SoilCompartments[0].SaltDeposited[k], 0.0) << k + 1;
    }
}

} // namespace
