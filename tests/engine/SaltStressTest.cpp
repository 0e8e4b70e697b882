#include "engine/SaltStress.h"
#include "core/Compartments.h"
#include "core/CropFile.h"
#include "core/Fertility.h"
#include "core/Global.h"
#include "core/SoilFile.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

namespace {

// Four compartments of 0.5 m in one loam horizon; a crop rooting from 0.3 m, salt tolerant to 2 dS/m
// and dead at 12 dS/m.
class SaltyRootZone : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSharedState();
        ProgramSettings.SaltDiffusion = 20;
        ProgramSettings.SaltSolubility = 100;
        ProgramSettings.GerminationSWC = 20;
        SoilProfile.HorizonCount = 1;
        rep_SoilHorizon& h = SoilHorizons[0];
        h.Thickness = 2.0;
        h.SAT = 46;
        h.FC = 31;
        h.WP = 15;
        h.Ksat = 500;
        h.GravelVolume = 0;
        h.GravelMass = 0;
        h.Penetrability = 100;
        h.MacroporeLimit = 0;
        SetHorizonSaltCells(h);
        NrCompartments = 4;
        for (int i = 0; i < 4; ++i) {
            SoilCompartments[i].Thickness = 0.5;
            SoilCompartments[i].HorizonNr = 1;
            SoilCompartments[i].WaterContent = 0.31;
            SoilCompartments[i].FCAdjusted = 31;
        }
        Crop.Zmin = 0.3;
        Crop.ECeLower = 2;
        Crop.ECeUpper = 12;
    }
    rep_RootZoneSalt Measure(double Z) {
        rep_RootZoneSalt s;
        RootZoneSalinity(s.ECe, s.ECsw, s.ECswFC, s.KsSalt, Z);
        return s;
    }
};

TEST_F(SaltyRootZone, ShallowerThanZminIsUndefined) {
    rep_RootZoneSalt s = Measure(0.2);
    EXPECT_EQ(s.ECe, -9);
    EXPECT_EQ(s.ECsw, -9);
    EXPECT_EQ(s.ECswFC, -9);
    EXPECT_EQ(s.KsSalt, -9);
}

TEST_F(SaltyRootZone, SalinityIsWeightedByTheShareOfEachCompartment) {
    for (int i = 0; i < 4; ++i)
        SetCompartmentSalinity(SoilCompartments[i], i < 1 ? 4.0 : 8.0);
    double top = CompartmentECe(SoilCompartments[0]), below = CompartmentECe(SoilCompartments[1]);
    ASSERT_NEAR(top, 4.0, 0.05);
    ASSERT_NEAR(below, 8.0, 0.05);
    rep_RootZoneSalt s = Measure(0.75);
    EXPECT_NEAR(s.ECe, (0.5 * top + 0.25 * below) / 0.75, 1e-9);
    EXPECT_NEAR(s.KsSalt, 1 - (s.ECe - 2) / 10, 1e-9); // straight response between the thresholds
    // At field capacity the soil water and its FC value agree.
    EXPECT_NEAR(s.ECsw, s.ECswFC, 1e-9);
}

TEST_F(SaltyRootZone, ThresholdsNotGivenMeanNoSalinityStress) {
    for (int i = 0; i < 4; ++i)
        SetCompartmentSalinity(SoilCompartments[i], 10.0);
    struct Case {
        int lower, upper;
    } cases[] = {{-9, 12}, {2, -9}, {12, 12}, {12, 2}};
    for (const auto& c : cases) {
        Crop.ECeLower = c.lower;
        Crop.ECeUpper = c.upper;
        EXPECT_DOUBLE_EQ(Measure(1.0).KsSalt, 1.0) << c.lower << " " << c.upper;
    }
}

// The first horizon of 0.5 m over one the roots enter at `penetrability` %; a crop whose minimum rooting
// depth is its maximum, 1.0 m (a forage stand after its first year).
void HoldRootsAtTheSecondHorizon(int penetrability) {
    SoilProfile.HorizonCount = 2;
    SoilHorizons[1] = SoilHorizons[0];
    SoilHorizons[0].Thickness = 0.5;
    SoilHorizons[1].Thickness = 1.5;
    SoilHorizons[1].Penetrability = penetrability;
    for (int i = 1; i < 4; ++i)
        SoilCompartments[i].HorizonNr = 2;
    Crop.Zmin = Crop.Zmax = 1.0;
    SoilProfile.ProfileRootLimit = MaxRootDepthInProfile(SoilProfile.HorizonCount, SoilHorizons, Crop.Zmax);
}

TEST_F(SaltyRootZone, RootsTheSoilHoldsAboveZminTakeTheSalinityOfTheDepthReached) {
    for (int i = 0; i < 4; ++i)
        SetCompartmentSalinity(SoilCompartments[i], i < 1 ? 4.0 : 8.0);
    const double top = CompartmentECe(SoilCompartments[0]), below = CompartmentECe(SoilCompartments[1]);
    const struct {
        const char* soil;
        int penetrability;
        double reached, ECe; // the depth the roots reach (m) and its salinity by hand
    } cases[] = {
        {"rock under 0.5 m", 0, 0.5, top},
        {"hardpan at 20 %", 20, 0.6, (0.5 * top + 0.1 * below) / 0.6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.soil);
        HoldRootsAtTheSecondHorizon(c.penetrability);
        ASSERT_NEAR(SoilProfile.ProfileRootLimit, c.reached, 1e-6);
        const rep_RootZoneSalt s = Measure(c.reached);
        EXPECT_NEAR(s.ECe, c.ECe, 1e-9);
        EXPECT_NEAR(s.KsSalt, 1 - (c.ECe - 2) / 10, 1e-9);
        EXPECT_DOUBLE_EQ(SaltStressPercent(s.KsSalt), (1 - s.KsSalt) * 100);
        // Above what the soil allows there is still no root zone, and no stress from one.
        const rep_RootZoneSalt none = Measure(c.reached - 0.1);
        EXPECT_EQ(none.KsSalt, -9);
        EXPECT_EQ(SaltStressPercent(none.KsSalt), 0.0);
    }
}

TEST_F(SaltyRootZone, GerminationLooksAtTheSoilTheRootsCanReach) {
    // A moist topsoil of 0.5 m on rock, over dry soil: the dry soil below the rock cannot hold the crop back.
    Crop.PlantingMethod = PlantingSown;
    Simulation.GerminationDone = false;
    SoilCompartments[0].WaterContent = 0.20; // above WP + 20 % of TAW
    for (int i = 1; i < 4; ++i)
        SoilCompartments[i].WaterContent = 0.15;
    HoldRootsAtTheSecondHorizon(100);
    CheckGermination();
    EXPECT_FALSE(Simulation.GerminationDone) << "without rock the dry soil belongs to the root zone";
    HoldRootsAtTheSecondHorizon(0);
    CheckGermination();
    EXPECT_TRUE(Simulation.GerminationDone);
    EXPECT_EQ(Simulation.DevelopmentDelay, 1);
}

TEST_F(SaltyRootZone, DryTopsoilDelaysGerminationDayByDay) {
    Crop.PlantingMethod = PlantingSown;
    Simulation.GerminationDone = false;
    Simulation.SumGDD = 35;
    for (int i = 0; i < 4; ++i)
        SoilCompartments[i].WaterContent = 0.16; // below WP + 20 % of TAW
    CheckGermination();
    CheckGermination();
    EXPECT_EQ(Simulation.DevelopmentDelay, 2);
    EXPECT_FALSE(Simulation.GerminationDone);
    EXPECT_EQ(Simulation.SumGDD, 0);
    for (int i = 0; i < 4; ++i)
        SoilCompartments[i].WaterContent = 0.20;
    CheckGermination();
    EXPECT_EQ(Simulation.DevelopmentDelay, 2);
    EXPECT_TRUE(Simulation.GerminationDone);
    EXPECT_TRUE(Simulation.SeedlingFlag);
}

TEST_F(SaltyRootZone, TransplantedCropIsNoSeedling) {
    Crop.PlantingMethod = PlantingTransplanted;
    CheckGermination();
    EXPECT_TRUE(Simulation.GerminationDone);
    EXPECT_FALSE(Simulation.SeedlingFlag);
}

} // namespace

namespace {

// The generic crop on a profile whose salinity is set per test; a season of 60 days with canopy.
class SalinityEffects : public SaltyRootZone {
protected:
    void SetUp() override {
        SaltyRootZone::SetUp();
        WriteDefaultCrop();
        Crop.FirstCropDay = 1000;
        Crop.LastCropDay = 1000 + Crop.DaysToMaturity;
        Crop.DaysToCCxFertility = -1;
        Simulation.GerminationDone = true;
        Simulation.SalinityConsidered = true;
        RootingDepth = 1.0;
    }
    void Salinity(double ECe) {
        for (int i = 0; i < 4; ++i)
            SetCompartmentSalinity(SoilCompartments[i], ECe);
    }
    rep_EffectStress Apply(int canopyDay, int fertility, double a, double b, double c) {
        rep_EffectStress e;
        e.CGCReduction = e.CCxReduction = e.WPReduction = e.StomatalReduction = 77; // must be overwritten
        ApplySalinityStress(e, 60, 0, canopyDay, canopyDay, fertility, a, b, c);
        return e;
    }
    test::ProgramFolder folder;
};

void ExpectNoEffects(const rep_EffectStress& e) {
    EXPECT_EQ(e.CGCReduction, 0);
    EXPECT_EQ(e.CCxReduction, 0);
    EXPECT_EQ(e.WPReduction, 0);
    EXPECT_EQ(e.StomatalReduction, 0);
    EXPECT_EQ(e.CCDecline, 0);
}

TEST_F(SalinityEffects, NoFertilityStressAndFreshSoilLeaveTheCropUnaffected) {
    Salinity(1.0); // below the crop's lower threshold
    ExpectNoEffects(Apply(40, 0, 0, 1, 0));
    EXPECT_EQ(Crop.DaysToCCxFertility, Crop.DaysToCCx);
    EXPECT_DOUBLE_EQ(RootZoneSalt.KsSalt, 1.0);
}

TEST_F(SalinityEffects, WithoutCalibrationSalinityHasNoEffect) {
    Salinity(8.0);
    ExpectNoEffects(Apply(40, 0, -9, -9, -9));
    EXPECT_LT(RootZoneSalt.KsSalt, 1.0); // the soil is saline all the same
}

TEST_F(SalinityEffects, SalineRootZoneReducesCanopyAndStomata) {
    Salinity(8.0);
    rep_EffectStress e = Apply(40, 0, 0, 1, 0); // level = mean stress
    EXPECT_GT(e.CCxReduction, 0);
    EXPECT_GE(e.StomatalReduction, 0);
    EXPECT_EQ(e.WPReduction, 0); // water productivity only follows soil fertility
    rep_EffectStress worse = (Salinity(11.0), Apply(40, 0, 0, 1, 0));
    EXPECT_GE(worse.CCxReduction, e.CCxReduction);
}

TEST_F(SalinityEffects, FertilityStressGivesItsOwnEffects) {
    Salinity(1.0);
    rep_EffectStress expected;
    FertilityStressEffects(Crop, 40, expected);
    rep_EffectStress e = Apply(40, 40, -9, -9, -9);
    EXPECT_EQ(e.WPReduction, expected.WPReduction);
    EXPECT_DOUBLE_EQ(e.CCDecline, expected.CCDecline);
    EXPECT_GT(e.WPReduction, 0);
}

TEST_F(SalinityEffects, NothingActsOutsideTheCropCycleOrBeforeGermination) {
    Salinity(8.0);
    ExpectNoEffects(Apply(Crop.DaysToEmergence - 1, 40, 0, 1, 0));
    ExpectNoEffects(Apply(Crop.LastCropDay - Crop.FirstCropDay + 1, 40, 0, 1, 0));
    Simulation.GerminationDone = false;
    ExpectNoEffects(Apply(40, 40, 0, 1, 0));
}

} // namespace

namespace {

TEST_F(SalinityEffects, FirstDayWithCanopyTakesTodaysStressAsTheMean) {
    Salinity(8.0);
    rep_EffectStress before, first;
    ApplySalinityStress(before, -9, 0, 40, 40, 0, 0, 1, 0); // no day with canopy behind the crop yet
    ApplySalinityStress(first, 0, 0, 40, 40, 0, 0, 1, 0);
    EXPECT_GT(before.CCxReduction, 0);
    EXPECT_EQ(before.CCxReduction, first.CCxReduction);
}

} // namespace
