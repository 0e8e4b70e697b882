#include "core/Compartments.h"

#include "core/RootZone.h"
#include "core/SoilFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

double SumThickness() {
    double sum = 0.0;
    for (int i = 0; i < NrCompartments; ++i)
        sum += SoilCompartments[i].Thickness;
    return sum;
}

double SaltOf(const rep_Compartment& c) {
    double salt = 0.0;
    for (int k = 0; k < MaxSaltCells; ++k)
        salt += c.SaltDissolved[k] + c.SaltDeposited[k];
    return salt;
}

double ProfileSalt() {
    double salt = 0.0;
    for (int i = 0; i < NrCompartments; ++i)
        salt += SaltOf(SoilCompartments[i]);
    return salt;
}

double ProfileWater() {
    double water = 0.0;
    for (int i = 0; i < NrCompartments; ++i)
        water += 1000.0 * SoilCompartments[i].WaterContent * SoilCompartments[i].Thickness;
    return water;
}

// A loamy horizon with Ksat 500 mm/day: three normal salt cells of 0.1 m3/m3 up to 0.3 and a last cell
// from 0.3 to saturation (0.5).
rep_SoilHorizon LoamyHorizon(double thickness) {
    rep_SoilHorizon h;
    h.HorizonName = "loam";
    h.Thickness = thickness;
    h.SAT = 50.0;
    h.FC = 30.0;
    h.WP = 10.0;
    h.Ksat = 500.0;
    h.Penetrability = 100;
    h.GravelMass = 0;
    h.GravelVolume = 0.0;
    SetHorizonSaltCells(h);
    return h;
}

class CompartmentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSharedState();
        ProgramSettings.DefaultCompartmentThickness = 0.1;
        ProgramSettings.SaltDiffusion = 50;
        ProgramSettings.SaltSolubility = 100;
        UseProfile({4.0});
    }
    void UseProfile(const std::vector<double>& thicknesses) {
        SoilProfile.HorizonCount = static_cast<int>(thicknesses.size());
        for (size_t h = 0; h < thicknesses.size(); ++h)
            SoilHorizons[h] = LoamyHorizon(thicknesses[h]);
        DivideProfileIntoCompartments();
        FinishSoilProfile();
    }
    rep_Compartment CompartmentAt(double theta, double thickness = 0.1) const {
        rep_Compartment c;
        c.HorizonNr = 1;
        c.Thickness = thickness;
        c.WaterContent = theta;
        return c;
    }
};

// ---- Division into compartments ----

TEST_F(CompartmentsTest, ADeepProfileIsCoveredByTwelveDefaultCompartments) {
    EXPECT_EQ(NrCompartments, 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_DOUBLE_EQ(SoilCompartments[i].Thickness, 0.1);
    EXPECT_NEAR(SumThickness(), 1.2, 1e-12);
}

TEST_F(CompartmentsTest, AShallowProfileIsCoveredExactlyWithAThinnerLastCompartment) {
    UseProfile({0.2, 0.15});
    EXPECT_EQ(NrCompartments, 4);
    EXPECT_NEAR(SoilCompartments[3].Thickness, 0.05, 1e-12);
    EXPECT_NEAR(SumThickness(), 0.35, 1e-12);
    // Middles at 0.05 and 0.15 m lie in horizon 1; at 0.25 and 0.325 m in horizon 2.
    const int expected[] = {1, 1, 2, 2};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(SoilCompartments[i].HorizonNr, expected[i]);
    EXPECT_DOUBLE_EQ(SoilCompartments[4].Thickness, -9.9);
}

TEST_F(CompartmentsTest, AMiddleAtAHorizonBottomBelongsToThatHorizonAndTheRestToTheLast) {
    UseProfile({0.15, 0.1, 0.05});
    NrCompartments = 6;
    for (int i = 0; i < 6; ++i)
        SoilCompartments[i].Thickness = 0.1;
    AssignCompartmentsToHorizons(6, 3, SoilCompartments);
    // Middles 0.05, 0.15 (bottom of horizon 1), 0.25 (bottom of horizon 2), then below the profile.
    const int expected[] = {1, 1, 2, 3, 3, 3};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(SoilCompartments[i].HorizonNr, expected[i]) << "compartment " << i + 1;
}

TEST_F(CompartmentsTest, ExtendingBeyondTwelveDefaultCompartmentsGivesGrowingOnesThatReachTheDepth) {
    ExtendCompartmentsToDepth(2.0);
    ASSERT_EQ(NrCompartments, 12);
    // x = 8 / 78; lengths Round(2 (i x + 1)) x 0.05 m, the last one lengthened from 0.20 to 0.25 m.
    const double expected[] = {0.10, 0.10, 0.15, 0.15, 0.15, 0.15, 0.15, 0.20, 0.20, 0.20, 0.20, 0.25};
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(SoilCompartments[i].Thickness, expected[i], 1e-12) << i + 1;
    EXPECT_EQ(SumThickness(), 2.0);
}

TEST_F(CompartmentsTest, ExtendedCompartmentsCoverEveryDepthWithinOneStep) {
    for (double depth : {1.21, 1.5, 2.03, 2.37, 3.0, 4.0, 8.0}) {
        SCOPED_TRACE(depth);
        UseProfile({4.0});
        ExtendCompartmentsToDepth(depth);
        EXPECT_EQ(NrCompartments, 12);
        EXPECT_GE(SumThickness(), depth - 1e-12);
        EXPECT_LT(SumThickness(), depth + 0.05);
        for (int i = 1; i < 12; ++i)
            EXPECT_GE(SoilCompartments[i].Thickness, SoilCompartments[i - 1].Thickness - 1e-12);
    }
}

// A profile's root limit is a single-precision number: 1.6 arrives as 1.60000002 and must give the
// compartments of 1.6, not one step of 0.05 m more.
TEST_F(CompartmentsTest, ADepthInSinglePrecisionGivesTheCompartmentsOfItsDecimalValue) {
    for (double depth : {1.6, 1.3, 1.45, 2.2, 2.35, 3.1}) {
        SCOPED_TRACE(depth);
        UseProfile({4.0});
        ExtendCompartmentsToDepth(depth);
        std::vector<double> exact;
        for (int i = 0; i < NrCompartments; ++i)
            exact.push_back(SoilCompartments[i].Thickness);
        UseProfile({4.0});
        ExtendCompartmentsToDepth(static_cast<float>(depth));
        ASSERT_EQ(NrCompartments, static_cast<int>(exact.size()));
        for (int i = 0; i < NrCompartments; ++i)
            EXPECT_NEAR(SoilCompartments[i].Thickness, exact[i], 1e-6) << "compartment " << i + 1;
        EXPECT_NEAR(SumThickness(), depth, 1e-6);
    }
}

// Thin default compartments (0.02 to 0.05 m) fall short of roots above 1.2 m: stretched to the depth, the
// twelve keep a thickness each, of a step of 0.05 m at least where twelve steps fall short of the depth.
TEST_F(CompartmentsTest, ThinCompartmentsStretchedToAShallowDepthKeepEachAThickness) {
    const std::pair<double, double> cases[] = {{0.05, 0.61}, {0.05, 0.65}, {0.05, 0.70}, {0.05, 0.71},
                                               {0.05, 1.00}, {0.02, 0.30}, {0.02, 0.60}, {0.03, 0.62}};
    for (const auto& [thickness, depth] : cases) {
        SCOPED_TRACE(std::to_string(thickness) + " m to " + std::to_string(depth) + " m");
        ProgramSettings.DefaultCompartmentThickness = thickness;
        UseProfile({4.0});
        ASSERT_LT(SumThickness(), depth);
        ExtendCompartmentsToDepth(depth);
        ASSERT_EQ(NrCompartments, 12);
        for (int i = 0; i < 12; ++i)
            EXPECT_GE(SoilCompartments[i].Thickness, std::min(0.05, depth / 12) - 1e-12)
                << "compartment " << i + 1;
        EXPECT_GE(SumThickness(), depth - 1e-12);
        EXPECT_LT(SumThickness(), depth + 0.05);
    }
}

TEST_F(CompartmentsTest, ExtendingAShallowProfileAddsCompartmentsAndDeepensItsLastHorizon) {
    UseProfile({0.3, 0.2});
    ASSERT_EQ(NrCompartments, 5);
    ExtendCompartmentsToDepth(0.83);
    EXPECT_EQ(NrCompartments, 9);
    EXPECT_NEAR(SoilCompartments[8].Thickness, 0.03, 1e-12);
    EXPECT_NEAR(SumThickness(), 0.83, 1e-12);
    EXPECT_NEAR(SoilHorizons[1].Thickness, 0.53, 1e-12);
    for (int i = 3; i < 9; ++i)
        EXPECT_EQ(SoilCompartments[i].HorizonNr, 2);
}

// ---- Carrying water and salt over to new compartments ----

class CarryOverTest : public CompartmentsTest {
protected:
    void SetUp() override {
        CompartmentsTest::SetUp();
        Simulation.ResetProfileAtStart = false;
        for (int i = 0; i < 12; ++i) {
            SoilCompartments[i].WaterContent = 0.20 + 0.005 * i;
            SetCompartmentSalinity(SoilCompartments[i], 0.5 * (i + 1));
        }
        saltBefore = ProfileSalt();
        waterBefore = ProfileWater();
    }
    double saltBefore = 0.0, waterBefore = 0.0;
};

TEST_F(CarryOverTest, RedividingTheSameDepthKeepsWaterAndSalt) {
    CompartmentValues thickness{}, water{}, ece{};
    for (int i = 0; i < 12; ++i) {
        thickness[i] = SoilCompartments[i].Thickness;
        water[i] = SoilCompartments[i].WaterContent * 100.0;
        ece[i] = CompartmentECe(SoilCompartments[i]);
    }
    NrCompartments = 6;
    for (int i = 0; i < 6; ++i)
        SoilCompartments[i].Thickness = 0.2;
    TransferProfileToNewCompartments(12, thickness, water, ece);

    EXPECT_NEAR(ProfileSalt(), saltBefore, 1e-9);
    EXPECT_NEAR(ProfileWater(), waterBefore, 1e-9);
    EXPECT_NEAR(WaterTotals.TotalStart, waterBefore, 1e-9);
    EXPECT_NEAR(SoilHorizons[0].HorizonWater, waterBefore, 1e-9);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(SoilCompartments[i].WaterContent, 0.2025 + 0.01 * i, 1e-12);
        EXPECT_NEAR(Simulation.CompartmentECeStart[i], 0.75 + i, 1e-12); // mean of two old compartments
        EXPECT_DOUBLE_EQ(Simulation.CompartmentThetaStart[i], SoilCompartments[i].WaterContent);
    }
}

TEST_F(CarryOverTest, ExtendingKeepsTheSaltAboveAndRepeatsTheLastCompartmentBelow) {
    const rep_Compartment last = SoilCompartments[11];
    ExtendCompartmentsToDepth(2.0);
    // 0.8 m more of the deepest compartment's water and salt.
    EXPECT_NEAR(ProfileSalt(), saltBefore + 8.0 * SaltOf(last), 1e-9);
    EXPECT_NEAR(ProfileWater(), waterBefore + 8.0 * 1000.0 * last.WaterContent * 0.1, 1e-9);
    EXPECT_NEAR(WaterTotals.TotalStart, ProfileWater(), 1e-9);
}

// The salt of a root zone is that of the compartments it spans, one it cuts for its share; no zone holds
// more than the profile.
TEST_F(CarryOverTest, TheSaltAboveADepthIsThatOfItsCompartments) {
    const auto tonPerHa = [](double gPerM2) { return gPerM2 / 100.0; };
    EXPECT_DOUBLE_EQ(SaltAboveDepth(0.0), 0.0);
    EXPECT_NEAR(SaltAboveDepth(0.25),
                tonPerHa(SaltOf(SoilCompartments[0]) + SaltOf(SoilCompartments[1]) +
                         0.5 * SaltOf(SoilCompartments[2])),
                1e-12);
    EXPECT_NEAR(SaltAboveDepth(9.0), tonPerHa(saltBefore), 1e-12);
}

TEST_F(CarryOverTest, ResettingTheProfileSpreadsTheInitialConditionsInstead) {
    Simulation.ResetProfileAtStart = true; // initial conditions: the horizon at field capacity, no salt
    ExtendCompartmentsToDepth(1.6);
    for (int i = 0; i < NrCompartments; ++i) {
        EXPECT_DOUBLE_EQ(SoilCompartments[i].WaterContent, 0.30);
        EXPECT_EQ(SaltOf(SoilCompartments[i]), 0.0);
        EXPECT_EQ(Simulation.CompartmentECeStart[i], 0.0);
    }
    EXPECT_NEAR(WaterTotals.TotalStart, 1000.0 * 0.30 * 1.6, 1e-9);
}

// ---- Salt cells ----

TEST(SaltCells, CountOfCellsFollowsKsat) {
    struct Case {
        double ksat;
        int cells;
    };
    for (const Case& c : {Case{5.0, 11}, Case{112.0, 11}, Case{113.0, 10}, Case{500.0, 4}, Case{5000.0, 2}}) {
        SCOPED_TRACE(c.ksat);
        rep_SoilHorizon h = LoamyHorizon(1.0);
        h.Ksat = c.ksat;
        SetHorizonSaltCells(h);
        EXPECT_EQ(h.SaltCellCountPlusOne, c.cells);
        EXPECT_EQ(h.SaltCellCount, c.cells - 1);
    }
    const rep_SoilHorizon loam = LoamyHorizon(1.0);
    EXPECT_NEAR(loam.CellVolumeLimit, 0.3, 1e-12);
    EXPECT_NEAR(loam.CellVolumeStep, 0.1, 1e-12);
    EXPECT_EQ(loam.MacroporeLimit, 30);
    EXPECT_DOUBLE_EQ(loam.SaltMobility[4], -9.9); // beyond the horizon's cells
}

TEST(SaltCells, MobilityFollowsTheDiffusionCurve) {
    struct Case {
        int diffusion, macro;
        std::vector<double> mobility;
    };
    const double r = 0.0306534300; // (1000^0.5 - 1) / 999
    const std::vector<Case> cases = {
        // Macro 30 = UL: M = Round(30 / 30 x 3) = 3 mobile cells.
        {0, 30, {0.0, 0.0, 1.0, 1.0}},
        {20, 30, {r, 1.0, 1.0, 1.0}},
        {50, 30, {0.5, 1.0, 1.0, 1.0}},
        {80, 30, {1.0 - r, 1.0, 1.0, 1.0}},
        {100, 30, {1.0, 1.0, 1.0, 1.0}},
        // Macro above UL: all four cells, linear from 1/3.
        {50, 35, {1.0 / 3, 2.0 / 3, 1.0, 1.0}},
        // Macro 5: M = Round(0.5) = 0, raised to 1: every cell fully mobile.
        {0, 5, {1.0, 1.0, 1.0, 1.0}},
        // Macro 20: M = 2, one cell below the threshold.
        {0, 20, {0.0, 1.0, 1.0, 1.0}},
    };
    const rep_SoilHorizon loam = LoamyHorizon(1.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "diffusion " << c.diffusion << ", macro " << c.macro);
        std::array<double, MaxSaltCells> mobility;
        mobility.fill(-1.0);
        DetermineSaltMobility(loam, c.diffusion, c.macro, mobility);
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(mobility[k], c.mobility[k], 1e-9) << "cell " << k + 1;
        EXPECT_EQ(mobility[4], -1.0);
    }
}

TEST_F(CompartmentsTest, ActiveCellsAreThoseThatHoldWater) {
    const rep_SoilHorizon& h = SoilHorizons[0];
    const double dx = h.CellVolumeStep;
    struct Case {
        double theta;
        int active;
    };
    for (const Case& c :
         {Case{0.0, 0}, Case{0.5 * dx, 1}, Case{dx, 1}, Case{2 * dx, 2}, Case{2 * dx + 1e-9, 3},
          Case{h.CellVolumeLimit, 3}, Case{h.CellVolumeLimit + 1e-9, 4}, Case{0.5, 4}}) {
        SCOPED_TRACE(c.theta);
        EXPECT_EQ(CountActiveSaltCells(CompartmentAt(c.theta)), c.active);
    }
}

TEST_F(CompartmentsTest, ElectricalConductivityOfSaltAndWater) {
    rep_Compartment c = CompartmentAt(0.2);
    c.SaltDissolved[0] = 20.0;
    c.SaltDeposited[3] = 12.0; // deposited salt counts as dissolved
    // 32 g/m2 over 50 mm at saturation = 0.64 g/l.
    EXPECT_NEAR(CompartmentECe(c), 1.0, 1e-12);
    EXPECT_NEAR(CompartmentECsw(c, true), 32.0 / 30.0 / 0.64, 1e-12);
    EXPECT_NEAR(CompartmentECsw(c, false), 1.6 / 0.64, 1e-12);

    ProgramSettings.SaltSolubility = 1;
    EXPECT_NEAR(CompartmentECsw(c, false), 1.0 / 0.64, 1e-12);

    ProgramSettings.SaltSolubility = 100;
    SoilHorizons[0].GravelVolume = 20.0; // gravel leaves less room for water
    EXPECT_NEAR(CompartmentECe(c), 0.8 / 0.64, 1e-12);
}

TEST_F(CompartmentsTest, ADryCompartmentDoesNotDivideByZero) {
    rep_Compartment c = CompartmentAt(0.0);
    EXPECT_EQ(CompartmentECsw(c, false), 0.0);
    c.SaltDeposited[0] = 5.0;
    EXPECT_NEAR(CompartmentECsw(c, false), 100.0 / 0.64, 1e-9); // at the solubility limit
    c.Thickness = 0.0;
    EXPECT_NEAR(CompartmentECe(c), 100.0 / 0.64, 1e-9);
}

TEST(SaltSolubility, SaltAboveTheLimitIsDepositedNotLost) {
    ProgramSettings.SaltSolubility = 4;
    double dissolved = 0.0, deposited = 10.0;
    LimitSaltToSolubility(dissolved, deposited, 2.0);
    EXPECT_DOUBLE_EQ(dissolved, 8.0);
    EXPECT_DOUBLE_EQ(deposited, 2.0);

    dissolved = 3.0;
    deposited = 2.0; // dissolves again when there is room
    LimitSaltToSolubility(dissolved, deposited, 2.0);
    EXPECT_DOUBLE_EQ(dissolved, 5.0);
    EXPECT_DOUBLE_EQ(deposited, 0.0);
}

TEST_F(CompartmentsTest, SettingAnECeAndReadingItBackGivesTheSameECe) {
    // Gravel leaves less fine earth to hold the salt; setting and reading use the same volume.
    for (double gravel : {0.0, 12.5, 40.0}) {
        SoilHorizons[0].GravelVolume = gravel;
        for (double ece : {0.0, 0.4, 2.0, 3.5, 7.5}) {
            for (double theta : {0.05, 0.15, 0.25, 0.3, 0.45}) {
                SCOPED_TRACE(::testing::Message()
                             << "gravel " << gravel << " %, ECe " << ece << ", theta " << theta);
                rep_Compartment c = CompartmentAt(theta);
                SetCompartmentSalinity(c, ece);
                EXPECT_NEAR(SaltOf(c), 0.64 * ece * 50.0 * 10.0 * 0.1 * (1.0 - gravel / 100.0), 1e-9);
                EXPECT_NEAR(CompartmentECe(c), ece, 1e-9);
            }
        }
    }
}

// A horizon whose gravel was never set (-9, as a horizon beyond the profile holds it) has none: the salt an
// ECe puts in its compartments, the ECe and ECsw read from their salt, and the water of the root zone and
// of the top soil are those of the same horizon without gravel.
TEST_F(CompartmentsTest, AGravelNeverSetIsNoGravel) {
    ProgramSettings.TopSoilThickness = 10;
    for (int i = 0; i < NrCompartments; ++i)
        SoilCompartments[i].WaterContent = 0.25;
    Crop.PExpansionWorking = 0.2;
    Crop.PStomataWorking = 0.5;
    Crop.PSenescenceWorking = 0.8;
    const auto amounts = [this] {
        rep_Compartment set = CompartmentAt(0.25);
        SetCompartmentSalinity(set, 2.0);
        rep_Compartment salty = CompartmentAt(0.2);
        salty.SaltDissolved[0] = 20.0;
        const rep_RootZoneWater root = RootZoneWaterOf(Crop, 0.25).Water;
        return std::vector<std::pair<const char*, double>>{
            {"salt set for an ECe", SaltOf(set)},
            {"ECe of the salt", CompartmentECe(salty)},
            {"ECsw of the salt", CompartmentECsw(salty, false)},
            {"ECsw at field capacity", CompartmentECsw(salty, true)},
            {"root-zone water", root.Wr},
            {"root zone at field capacity", root.WrFC},
            {"root zone at saturation", root.WrSAT},
            {"root zone at the stomatal threshold", root.WrSto},
            {"top-soil water", root.WrTop},
            {"top soil at wilting point", root.WrTopWP},
            {"profile water", WaterInProfile()}};
    };
    SoilHorizons[0].GravelVolume = 0.0;
    const auto none = amounts();
    SoilHorizons[0].GravelVolume = -9.0;
    const auto unset = amounts();
    for (size_t i = 0; i < none.size(); ++i)
        EXPECT_DOUBLE_EQ(unset[i].second, none[i].second) << unset[i].first;
}

TEST_F(CompartmentsTest, SalinityIsSharedOverTheActiveCellsByMobility) {
    // Diffusion 50 %, macro 30: mobilities 0.5, 1, 1, 1. theta 0.25: three active cells.
    rep_Compartment c = CompartmentAt(0.25);
    c.SaltDissolved[3] = 99.0;      // salt from before is replaced
    SetCompartmentSalinity(c, 2.0); // 64 g/m2
    EXPECT_NEAR(c.SaltDissolved[0], 12.8, 1e-9);
    EXPECT_NEAR(c.SaltDissolved[1], 25.6, 1e-9);
    EXPECT_NEAR(c.SaltDissolved[2], 25.6, 1e-9);
    EXPECT_EQ(c.SaltDissolved[3], 0.0);

    // 2 g/l in cells of 10 mm: 20 g/m2 dissolve, the rest is deposited in the same cell.
    ProgramSettings.SaltSolubility = 2;
    SetCompartmentSalinity(c, 2.0);
    EXPECT_NEAR(c.SaltDissolved[1], 20.0, 1e-9);
    EXPECT_NEAR(c.SaltDeposited[1], 5.6, 1e-9);
    EXPECT_NEAR(c.SaltDeposited[0], 0.0, 1e-9);
    EXPECT_NEAR(SaltOf(c), 64.0, 1e-9);
}

TEST_F(CompartmentsTest, SaltOfCompartmentsWithoutMobileOrWetCells) {
    // A dry compartment holds the salt of its ECe (96 g/m2) as a deposit that no water dissolves yet.
    rep_Compartment dry = CompartmentAt(0.0);
    SetCompartmentSalinity(dry, 3.0);
    EXPECT_NEAR(dry.SaltDeposited[0], 96.0, 1e-9);
    EXPECT_NEAR(SaltOf(dry), 96.0, 1e-9);
    EXPECT_NEAR(CompartmentECe(dry), 3.0, 1e-9);

    // Diffusion 0 %: the two active cells below the macropore threshold have no mobility; the salt
    // goes to the wetter of them.
    ProgramSettings.SaltDiffusion = 0;
    SetHorizonSaltCells(SoilHorizons[0]);
    rep_Compartment c = CompartmentAt(0.15);
    SetCompartmentSalinity(c, 1.0);
    EXPECT_EQ(c.SaltDissolved[0], 0.0);
    EXPECT_NEAR(c.SaltDissolved[1], 32.0, 1e-9);
    EXPECT_NEAR(CompartmentECe(c), 1.0, 1e-9);
}

} // namespace
