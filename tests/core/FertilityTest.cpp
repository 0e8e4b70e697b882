#include "core/Fertility.h"

#include "core/CropResponse.h"
#include "core/Global.h"
#include "core/SoilFile.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Fertility : public testing::Test {
protected:
    void SetUp() override {
        ResetSharedState();
        Simulation.DevelopmentDelay = 0;
    }
};

} // namespace

TEST_F(Fertility, StressEffectsFromTheFourShapes) {
    rep_EffectStress e;
    e.StomatalReduction = 7;
    FertilityStressEffects(2.16, 0.79, 1.67, 1.67, 0, e);
    EXPECT_EQ(e.CGCReduction, 0);
    EXPECT_EQ(e.CCxReduction, 0);
    EXPECT_EQ(e.WPReduction, 0);
    EXPECT_EQ(e.CCDecline, 0.0);
    EXPECT_EQ(e.StomatalReduction, 0);

    // 50 % stress: Ks = 1 - (exp(0.5 s) - 1) / (exp(s) - 1) for each shape s.
    FertilityStressEffects(2.16, 0.79, 1.67, 3.0, 50, e);
    EXPECT_EQ(e.CGCReduction, 25);
    EXPECT_EQ(e.CCxReduction, 40);
    EXPECT_EQ(e.WPReduction, 30);
    EXPECT_NEAR(e.CCDecline, 1.0 - 0.8175745, 1e-7); // a fraction, not multiplied by 100
    // A stored shape that shows as 0.0 is the slightly convex 0.01, whatever its sign.
    FertilityStressEffects(2.16, 0.79, 1.67, -0.03, 50, e);
    EXPECT_NEAR(e.CCDecline, 1.0 - 0.50125, 1e-7);

    // A shape above 24.9 (response not considered) gives practically no reduction.
    Crop.FertilityShapeCGC = Crop.FertilityShapeCCx = Crop.FertilityShapeWP = Crop.FertilityShapeDecline =
        25.0;
    FertilityStressEffects(Crop, 50, e);
    EXPECT_EQ(e.CGCReduction, 0);
    EXPECT_EQ(e.WPReduction, 0);
    EXPECT_LT(e.CCDecline, 1e-5);
}

TEST_F(Fertility, FullCanopyUnderStressFitsBeforeSenescence) {
    const int L0 = 5, L12 = 40;
    CanopyClosure crop{.L0 = L0, .L12 = L12, .L123 = 60, .CCo = 0.05, .CCx = 0.8, .CGC = 0.12};
    rep_EffectStress e{.CGCReduction = 25, .CCxReduction = 20};
    EXPECT_EQ(FullCanopyDaysFertilityStress(crop, 0, e), L12);

    // With CGC - 25 % full canopy would come on day 61: the CGC reduction is lowered to 23 (day 60).
    int L12SF = FullCanopyDaysFertilityStress(crop, 50, e);
    EXPECT_EQ(e.CGCReduction, 23);
    EXPECT_EQ(e.CCxReduction, 20);
    EXPECT_EQ(L12SF, 60);
    EXPECT_EQ(L12SF, DaysToCanopyCover(L0, 0.98 * 0.64, 0.05, 0.64, 0.12 * 0.77));

    // A determinate crop that must close its canopy by mid-flowering (day 25) cannot: the CGC reduction
    // goes to 0 and the CCx reduction up to 51.
    e = {.CGCReduction = 10, .CCxReduction = 10};
    crop.Lflow = 20;
    crop.LflowLen = 10;
    crop.FloweringDeterminancy = true;
    L12SF = FullCanopyDaysFertilityStress(crop, 50, e);
    EXPECT_EQ(e.CGCReduction, 0);
    EXPECT_EQ(e.CCxReduction, 51);
    EXPECT_GT(L12SF, 25);
}

TEST_F(Fertility, WeedCCxFactor) {
    EXPECT_EQ(WeedCCxFactor(0, 0.8, -0.01), 1.0);
    EXPECT_EQ(WeedCCxFactor(50, 0.99995, -0.01), 1.0);
    EXPECT_DOUBLE_EQ(WeedCCxFactor(100, 0.8, -0.01), 1.25); // crop and weeds close the canopy
    EXPECT_NEAR(WeedCCxFactor(50, 0.8, -0.01), 1.1253125, 1e-7);
    EXPECT_NEAR(WeedCCxFactor(50, 0.8, 2.0), 1.0672354, 1e-7);
    // A shape next to 0 is used as it is; at 0 itself the factor is the straight line between no weeds and
    // full closure, which the shapes around it approach.
    const struct {
        double shape, f;
    } nearZero[] = {{-0.03, 1.1259375}, {-0.01, 1.1253125}, {-1e-6, 1.125},   {0.0, 1.125},
                    {1e-6, 1.125},      {0.01, 1.1246875},  {0.03, 1.1240625}};
    for (const auto& c : nearZero)
        EXPECT_NEAR(WeedCCxFactor(50, 0.8, c.shape), c.f, 1e-7) << "shape " << c.shape;
}

TEST_F(Fertility, WeedStressOnCanopyOfAThinningForageStand) {
    int cover = -1;
    EXPECT_EQ(WeedStressOnCanopy(0, 3, 100, cover, 0.9, -0.01, 0.8), 1.0);
    EXPECT_EQ(cover, 0);

    Crop.CropKind = CropKindFruitGrain;
    EXPECT_DOUBLE_EQ(WeedStressOnCanopy(30, 3, 100, cover, 0.9, -0.01, 0.8), WeedCCxFactor(30, 0.8, -0.01));
    EXPECT_EQ(cover, 30);

    Crop.CropKind = CropKindForage;
    EXPECT_DOUBLE_EQ(WeedStressOnCanopy(30, 1, 100, cover, 0.9, -0.01, 0.8), WeedCCxFactor(30, 0.8, -0.01));
    EXPECT_EQ(cover, 30);
    // Year 3, 10 % of the canopy self-thinned and fully taken over by weeds.
    EXPECT_NEAR(WeedStressOnCanopy(30, 3, 100, cover, 0.9, -0.01, 0.8), 1.1947363, 1e-7);
    EXPECT_EQ(cover, 38); // 30 + 100 x 0.1 x 0.8
    // A stand thinned out completely leaves the field to the weeds.
    WeedStressOnCanopy(30, 3, 100, cover, 0.0, -0.01, 0.8);
    EXPECT_LE(cover, 100);
}

TEST_F(Fertility, WeedCoverChangesLinearlyFromFullCanopyToSenescence) {
    const int W = 20, L12SF = 40, L123 = 80;
    struct {
        int day;
        double cover;
    } cases[] = {{10, 20.0}, {40, 20.0}, {60, 25.0}, {80, 30.0}, {100, 30.0}};
    for (const auto& c : cases) {
        EXPECT_NEAR(WeedCoverOnDay(
                        {.W = W, .Change = 50, .R = 100},
                        {.CalendarDays = true, .L12SF = L12SF, .L123 = L123, .GDDL12SF = -9, .GDDL123 = -9},
                        c.day, -9.0, 1.0),
                    c.cover, 1e-12)
            << c.day;
        // The degree-day form with the same numbers as degree-days.
        EXPECT_NEAR(WeedCoverOnDay(
                        {.W = W, .Change = 50, .R = 100},
                        {.CalendarDays = false, .L12SF = -9, .L123 = -9, .GDDL12SF = L12SF, .GDDL123 = L123},
                        0, c.day, 1.0),
                    c.cover, 1e-12)
            << c.day;
    }
    EXPECT_EQ(
        WeedCoverOnDay({.W = 0, .Change = 50, .R = 100},
                       {.CalendarDays = true, .L12SF = L12SF, .L123 = L123, .GDDL12SF = -9, .GDDL123 = -9},
                       60, -9.0, 1.0),
        0.0);
    EXPECT_EQ(
        WeedCoverOnDay({.W = W, .Change = 0, .R = 100},
                       {.CalendarDays = true, .L12SF = L12SF, .L123 = L123, .GDDL12SF = -9, .GDDL123 = -9},
                       60, -9.0, 1.0),
        20.0);
    // Self-thinning scales the change by fST^(1 + R/100): 50 x 0.25 = 12.5, rounded to even 12.
    EXPECT_NEAR(
        WeedCoverOnDay({.W = W, .Change = 50, .R = 100},
                       {.CalendarDays = true, .L12SF = L12SF, .L123 = L123, .GDDL12SF = -9, .GDDL123 = -9},
                       80, -9.0, 0.5),
        20.0 * 1.12, 1e-12);
    // Almost no stand left: no change; no stand at all: only weeds.
    EXPECT_EQ(
        WeedCoverOnDay({.W = W, .Change = 50, .R = 100},
                       {.CalendarDays = true, .L12SF = L12SF, .L123 = L123, .GDDL12SF = -9, .GDDL123 = -9},
                       80, -9.0, 0.003),
        20.0);
    EXPECT_EQ(
        WeedCoverOnDay({.W = W, .Change = 50, .R = 100},
                       {.CalendarDays = true, .L12SF = L12SF, .L123 = L123, .GDDL12SF = -9, .GDDL123 = -9},
                       80, -9.0, 0.0),
        100.0);
    // A thinned stand keeps a little crop: at most 98 %.
    EXPECT_EQ(
        WeedCoverOnDay({.W = 90, .Change = 50, .R = 0},
                       {.CalendarDays = true, .L12SF = L12SF, .L123 = L123, .GDDL12SF = -9, .GDDL123 = -9},
                       80, -9.0, 0.9),
        98.0);
    // A decrease of more than 100 % leaves no weeds rather than a negative cover.
    EXPECT_EQ(
        WeedCoverOnDay({.W = W, .Change = -150, .R = 100},
                       {.CalendarDays = true, .L12SF = L12SF, .L123 = L123, .GDDL12SF = -9, .GDDL123 = -9},
                       80, -9.0, 1.0),
        0.0);
}

TEST_F(Fertility, SelfThinningFactors) {
    EXPECT_EQ(SelfThinningCCxFactor(1, 5, 0.5), 1.0);
    EXPECT_EQ(SelfThinningCCxFactor(3, 1, 0.5), 1.0);
    EXPECT_EQ(SelfThinningCCxFactor(3, 5, 0.004), 1.0);
    EXPECT_NEAR(SelfThinningCCxFactor(5, 5, 0.5), 0.9, 1e-12);
    // The stand ends at 1 + (N90 - 1) x 10^s = 13.65 years.
    EXPECT_NEAR(SelfThinningCCxFactor(13, 5, 0.5), 0.9 + 0.1 * (1.0 - 9.0), 1e-12);
    EXPECT_EQ(SelfThinningCCxFactor(14, 5, 0.5), 0.0);
    double previous = 1.0;
    for (int year = 1; year <= 14; ++year) {
        const double f = SelfThinningCCxFactor(year, 5, 0.5);
        EXPECT_LE(f, previous);
        previous = f;
    }

    EXPECT_EQ(SelfThinningLinearFactor(0, 5, 0.5), 1.0);
    EXPECT_EQ(SelfThinningLinearFactor(1, 5, 0.5), 1.0);
    EXPECT_NEAR(SelfThinningLinearFactor(3, 5, 0.5), 0.8418861, 1e-7);
    EXPECT_EQ(SelfThinningLinearFactor(14, 5, 0.5), 0.0);
    EXPECT_EQ(SelfThinningLinearFactor(3, 5, -3.0), 0.0); // the stand ends before it starts

    // A shape of -9 marks a crop without self-thinning, also beside real years.
    for (int year : {2, 3, 14}) {
        EXPECT_EQ(SelfThinningCCxFactor(year, 5, -9.0), 1.0) << year;
        EXPECT_EQ(SelfThinningLinearFactor(year, 5, -9.0), 1.0) << year;
    }
}

TEST_F(Fertility, CropAdjustedToItsYearOfCultivation) {
    rep_Crop c;
    c.CropKind = CropKindForage;
    c.FirstYearSown = false;
    c.CalendarDaysMode = true;
    c.PlantsPerHa = 2000000;
    c.SeedlingCover = 5.0;
    c.RegrowthPlantCover = 20.0;
    c.CGC = 0.1;
    c.CCx = 0.9;
    c.FirstYearZmin = 0.2;
    c.Zmin = 0.5; // as read from the crop file
    c.Zmax = 1.5;

    AdjustCropToCultivationYear(1, c);
    EXPECT_EQ(c.PlantingMethod, PlantingTransplanted);
    EXPECT_EQ(c.Zmin, 0.2);
    EXPECT_DOUBLE_EQ(c.CCo, 0.1);
    EXPECT_EQ(c.DaysSeedlingToRegrowthCC, 0);
    EXPECT_EQ(c.GDDSeedlingToRegrowthCC, -9);

    // Later years regrow from the full root system the stand kept: from 0.1 to 0.4 cover with CGC 0.1
    // takes ln 4 / 0.1 days.
    AdjustCropToCultivationYear(3, c);
    EXPECT_EQ(c.PlantingMethod, PlantingRegrowth);
    EXPECT_EQ(c.Zmin, 1.5);
    EXPECT_EQ(c.RegrowthPlantCover, 20.0);
    EXPECT_DOUBLE_EQ(c.RegrowthCCo, 0.4);
    EXPECT_EQ(c.DaysSeedlingToRegrowthCC, 14);

    // A regrowth plant smaller than a seedling becomes 10 seedlings, at most a plant's share of CCx.
    c.RegrowthPlantCover = 3.0;
    AdjustCropToCultivationYear(2, c);
    EXPECT_DOUBLE_EQ(c.RegrowthPlantCover, 45.0); // 0.9 x 10^4 / 200, below 50
    EXPECT_EQ(c.DaysSeedlingToRegrowthCC, -9);    // already at full canopy

    // Degree-day crops also get the degree-days to the initial canopy.
    c.RegrowthPlantCover = 20.0;
    c.CalendarDaysMode = false;
    c.CGCPerGDD = 0.01;
    AdjustCropToCultivationYear(2, c);
    EXPECT_EQ(c.GDDSeedlingToRegrowthCC, 139);
    c.FirstYearSown = true;
    AdjustCropToCultivationYear(1, c);
    EXPECT_EQ(c.PlantingMethod, PlantingSown);
}

TEST_F(Fertility, GravelVolumeFromMassAndSaturation) {
    EXPECT_EQ(EstimateGravelVolume(0, 40.0), 0.0);
    EXPECT_NEAR(EstimateGravelVolume(20, 40.0), 13.0434783, 1e-7);
    EXPECT_NEAR(EstimateGravelVolume(100, 40.0), 100.0, 1e-9);
    // Fine earth of saturation 100 % has no density: no division by zero.
    EXPECT_EQ(EstimateGravelVolume(20, 100.0), 0.0);
    EXPECT_EQ(EstimateGravelVolume(100, 100.0), 100.0);
}
