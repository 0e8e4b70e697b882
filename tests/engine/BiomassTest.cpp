/*
 * Checks the engine's daily biomass and yield step, ComputeBiomassAndYield, for one made-up crop
 * on the calendar-day clock. SetUp fills the global Crop, Simulation and ProgramSettings; a test
 * then adjusts them and drives the step day by day, with GrowOnDay for a few chosen days or
 * RunUnstressedCycle for the whole cycle. Results build up in the fixture's run, totals, binSoFar
 * and dayWP, and partly in globals such as DayTrW. Tests that simulate several cases therefore
 * reset what an earlier case left behind, and they change Crop only after SetUp has run.
 */
#include "engine/Biomass.h"

#include "SoilProfileFixture.h"
#include "core/CropResponse.h"
#include "core/Global.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int Day1 = 40000; // first day of the cropping period

class BiomassYield : public testing::Test {
protected:
    rep_BiomassRunState run;
    rep_SeasonTotals totals;
    // Both are handed to each ComputeBiomassAndYield call, which leaves its results in them. dayWP
    // is WPStar / 100 after the day's adjustments, so a WPStar of 17 gives 0.17 on a day without
    // any.
    double binSoFar = 0.0;
    double dayWP = 0.0;

    // googletest calls this before each test, and tests with several cases call it again
    // themselves. It restores the globals but does not touch run, totals, binSoFar or dayWP, so a
    // repeated call must be paired with resetting those by hand.
    void SetUp() override {
        enginetest::ResetEngineState();
        ProgramSettings.KeX = 1.1;
        ProgramSettings.SenescenceExponent = 1.0;
        ProgramSettings.CCThresholdHI = 10;
        ProgramSettings.DefaultTmin = 12.0;
        ProgramSettings.DefaultTmax = 28.0;
        enginetest::SetHorizons({enginetest::Loam});
        enginetest::SetCompartments({0.25, 0.25, 0.25, 0.25}, {1, 1, 1, 1}, {0.30, 0.30, 0.30, 0.30});
        RootingDepth = 0.5;

        rep_Crop& c = Crop;
        // Starting from a blank crop also puts CCxReached back to its default; both helpers below
        // only raise it, so a previous case's peak would otherwise stay.
        c = rep_Crop{};
        c.CropKind = CropKindFruitGrain;
        c.CalendarDaysMode = true;
        c.PlantingMethod = PlantingSown;
        c.FirstCropDay = Day1;
        c.DaysToEmergence = 5;
        c.DaysToCCx = c.DaysToCCxFertility = 40;
        // Flowering spans days 50 to 60 with its middle at day 55. At 1 % a day the harvest index
        // of 50 % needs 50 days, which fits before maturity at day 110. Tests below write these
        // days out as literals and must change along with them.
        c.DaysToFloweringStart = 50;
        c.FloweringDays = 10;
        c.DaysToSenescenceStart = 80;
        c.DaysToMaturity = 110;
        c.CCo = 0.05;
        c.CCx = 0.8;
        c.CGC = 0.12;
        c.CDC = 0.1;
        c.KcTrx = 1.1;
        c.KcAgeingDecline = 0.15;
        c.LateCanopyEvapEffect = 50;
        c.WPStar = 17.0;
        // At 100 % the WP stays the same during yield formation; the one-day build-up test lowers
        // it to 50 to see the reduction.
        c.WPYieldFormation = 100;
        c.HIo = 50;
        c.HIDailyIncrease = 1.0;
        c.FloweringDeterminancy = false;
        c.PotentialFruitExcess = 0;
        c.PPollinationUpper = 0.9;
        c.PStomataUpper = 0.5;
        c.PExpansionUpper = 0.25;
        c.PExpansionLower = 0.6;
        c.HIAllowableIncrease = 10;
        Simulation.ReachableHI = c.HIo;
    }

    // Simulates a single day with a given canopy and transpiration. It does not compute the
    // reference biomass, so a test that needs one has to seed totals itself. Days may be skipped,
    // but state carries over from call to call.
    void GrowOnDay(int dayNr, double CC, double Tr, double ETo = 5.0, double Tmin = 15.0,
                   double Tmax = 28.0) {
        // The cover goes into the global as well as into the day's input, and CCxReached follows
        // its highest value, so that the engine finds the same canopy by either way.
        CanopyCover = CC;
        Crop.CCxReached = std::max(Crop.CCxReached, CC);
        ComputeBiomassAndYield({.DayNr = dayNr,
                                .CanopyDay = dayNr - Day1,
                                .ETo = ETo,
                                .Tmin = Tmin,
                                .Tmax = Tmax,
                                .CO2 = 369.41,
                                .Tr = Tr,
                                .CC = CC,
                                .CanopyGDD = -9.0},
                               run, totals, binSoFar, dayWP);
    }

    // Runs the whole cycle with the unstressed canopy and its potential transpiration, the reference
    // biomass computed beside it. cc(day of the cycle) may replace the canopy during flowering.
    template <typename CanopyOf> void RunUnstressedCycle(double CO2, CanopyOf cc) {
        // No line here assigns this after the start, so the value used for the transpiration below
        // is whatever ComputeReferenceBiomass leaves in it. That call must come first in the loop.
        double referenceCCx = 0.0;
        DayETo = 5.0;
        // Repeats the crop numbers of SetUp. A change to the cycle, the cover or the Kc values
        // there has to be made here as well, or the transpiration no longer belongs to the crop
        // the engine simulates.
        const CanopyCycle cycle{
            .L0 = 5, .L12 = 40, .L123 = 80, .L1234 = 110, .CCo = 0.05, .CCx = 0.8, .CGC = 0.12, .CDC = 0.1};
        const CropTranspiration transpiration{.KcTrx = 1.1, .KcDecline = 0.15, .CCeffectProcent = 50};
        for (int d = 0; d < Crop.DaysToMaturity; ++d) {
            ComputeReferenceBiomass(d, referenceCCx, totals[SeasonSum::ReferenceBiomass], -9.0, CO2, 15.0);
            // The canopy is taken at d + 1 while the crop age passed below is d. The tests compare
            // the totals to one part in 1e9, so a shift of one day on either side would show.
            const double canopy = cc(d, CanopyCoverNoWaterStress(cycle, d + 1, 0, -9.0));
            const double Tr = DeterminePotentialET(cycle, transpiration,
                                                   {.CropAge = d,
                                                    .CC = canopy,
                                                    .CCxAdjusted = referenceCCx,
                                                    .CCxReached = referenceCCx,
                                                    .ETo = DayETo,
                                                    .CO2 = CO2,
                                                    .GDDayi = 15.0},
                                                   0)
                                  .Trx;
            CanopyCover = canopy;
            Crop.CCxReached = std::max(Crop.CCxReached, canopy);
            ComputeBiomassAndYield({.DayNr = Day1 + d,
                                    .CanopyDay = d,
                                    .ETo = DayETo,
                                    .Tmin = 15.0,
                                    .Tmax = 28.0,
                                    .CO2 = CO2,
                                    .Tr = Tr,
                                    .CC = canopy,
                                    .CanopyGDD = -9.0},
                                   run, totals, binSoFar, dayWP);
        }
    }
};

} // namespace

TEST_F(BiomassYield, PotentialTranspirationWithoutStressGivesTheReferenceBiomass) {
    // The second concentration shows that the biomass and its reference respond to CO2 alike, not
    // just where the CO2 factor is 1.
    for (double CO2 : {369.41, 550.0}) {
        SetUp();
        run = rep_BiomassRunState{};
        totals = rep_SeasonTotals{};
        RunUnstressedCycle(CO2, [](int, double cc) { return cc; });
        const double reference = totals[SeasonSum::ReferenceBiomass];
        ASSERT_GT(reference, 5.0) << CO2;
        EXPECT_NEAR(totals[SeasonSum::Biomass], reference, 1e-9 * reference) << CO2;
        EXPECT_NEAR(totals[SeasonSum::BiomassWithoutWeeds], reference, 1e-9 * reference) << CO2;
        EXPECT_NEAR(totals[SeasonSum::PotentialBiomass], reference, 1e-9 * reference)
            << CO2; // no fertility stress
        // Holds the WP of the last simulated day, so it also shows that WPYieldFormation = 100
        // left nothing reduced at the end of the cycle.
        EXPECT_DOUBLE_EQ(dayWP, 17.0 / 100.0 * CO2WaterProductivityFactor(0, CO2, 17.0));
    }
}

// A harvest index that builds up within one day (HIo 100 %, 100 % a day) still has a yield formation:
// its WP is reduced from the day after flowering starts, as the reference biomass reduces it.
TEST_F(BiomassYield, OneDayHIBuildUpReducesWPInYieldFormationAsTheReferenceDoes) {
    for (bool determinate : {true, false}) {
        SCOPED_TRACE(determinate);
        SetUp();
        run = rep_BiomassRunState{};
        totals = rep_SeasonTotals{};
        Crop.WPStar = 20.0;
        Crop.WPYieldFormation = 50;
        Crop.HIo = 100;
        // 100 % at 100 % a day is a build-up of a single day, the shortest yield formation a whole
        // number of days allows.
        Crop.HIDailyIncrease = 100.0;
        Crop.FloweringDeterminancy = determinate;
        Simulation.ReachableHI = 100;
        RunUnstressedCycle(369.41, [](int, double cc) { return cc; });
        // 20 / 100 = 0.20, halved by the WPYieldFormation of 50 %.
        EXPECT_DOUBLE_EQ(dayWP, 0.10);
        const double reference = totals[SeasonSum::ReferenceBiomass];
        ASSERT_GT(reference, 5.0);
        EXPECT_NEAR(totals[SeasonSum::Biomass], reference, 1e-9 * reference);
    }
}

TEST_F(BiomassYield, UnstressedFruitCropYieldsItsBiomassTimesTheHIThatPollinationReached) {
    RunUnstressedCycle(369.41, [](int, double cc) { return cc; });
    // a = b = -9: no adjustment during yield formation; no water stress before flowering.
    EXPECT_DOUBLE_EQ(run.PreFloweringHIFactor, 1.0);
    EXPECT_DOUBLE_EQ(run.YieldFormationHIFactor, 1.0);
    EXPECT_DOUBLE_EQ(run.StomatalClosureFactor, 1.0);
    // Over a 10-day flowering 98.6 % of the flowers open.
    EXPECT_NEAR(run.PollinationHI, 50.0 * 0.98646, 1e-3);
    // The HI that pollination reached caps the day's HI: if the latter is at 50, the yield is
    // still only 49.323 % of the biomass.
    EXPECT_NEAR(totals[SeasonSum::Yield],
                totals[SeasonSum::Biomass] * std::min(run.DayHI, run.PollinationHI) / 100.0, 1e-12);
    EXPECT_GT(totals[SeasonSum::Yield], 0.0);
}

TEST_F(BiomassYield, PollinationWithoutPpolOrExcessIsUnstressedAndWithoutExcess) {
    // In moist soil p-pol never binds; "not applicable" (-9) for p-pol or the excess changes nothing then,
    // while a real excess sets more flowers.
    const struct {
        double pPol;
        int excess;
        double HI; // the HI pollination reaches, by hand: 98.6 % of the flowers of a 10-day flowering open
    } cases[] = {{0.9, 0, 50.0 * 0.98646},
                 {-9, 0, 50.0 * 0.98646},
                 {0.9, -9, 50.0 * 0.98646},
                 {-9, -9, 50.0 * 0.98646},
                 {0.9, 1, 50.0 * 0.98646 * 1.01}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "p-pol " << c.pPol << ", excess " << c.excess);
        run = {};
        totals = {};
        binSoFar = dayWP = 0.0;
        SetUp();
        // Set after SetUp, which would put 0.9 and 0 back.
        Crop.PPollinationUpper = c.pPol;
        Crop.PotentialFruitExcess = c.excess;
        RunUnstressedCycle(369.41, [](int, double cc) { return cc; });
        EXPECT_NEAR(run.PollinationHI, c.HI, 1e-3);
    }
}

TEST_F(BiomassYield, CanopyBelowTheHIThresholdThroughoutFloweringGivesNoYield) {
    // 5 % cover during the flowering days 50 .. 60 against a threshold of 10 %.
    RunUnstressedCycle(369.41, [](int d, double cc) { return (d >= 49 && d <= 61) ? 0.05 : cc; });
    // No flower is pollinated, so the cap on the harvest index is 0 and the yield with it, while
    // the biomass goes on growing. The low cover starts a day before flowering and ends a day
    // after it, to leave no flowering day above the threshold.
    EXPECT_EQ(run.PollinationHI, 0.0);
    EXPECT_EQ(totals[SeasonSum::Yield], 0.0);
    EXPECT_GT(totals[SeasonSum::Biomass], 0.0);
}

TEST_F(BiomassYield, ColdDuringFloweringLowersPollination) {
    // Each day below has a Tmin of 5, under this limit of 8. In the call the first 5.0 is the ETo
    // and the second the Tmin.
    Crop.PollinationColdLimit = 8;
    for (int d = 51; d <= 60; ++d)
        GrowOnDay(Day1 + d, 0.8, 4.0, 5.0, 5.0, 20.0);
    EXPECT_GT(run.PollinationHI, 0.0);
    EXPECT_LT(run.PollinationHI, 0.5 * 50.0);
}

TEST_F(BiomassYield, RestrictedGrowthAndStomatalClosureAdjustTheHIOnlyWhenTheirCoefficientsAreGiven) {
    // Two thirds of the available water depleted during yield formation (p-sto 0.5, p-exp 0.25 .. 0.6).
    enginetest::SetCompartments({0.25, 0.25, 0.25, 0.25}, {1, 1, 1, 1}, {0.18, 0.18, 0.18, 0.18});
    // Only one coefficient is given at a time, so each effect is seen alone: restricted growth
    // raises the HI, stomatal closure lowers it. Both -9 and 0 must leave the factor at 1.
    for (auto [a, b] :
         {std::pair{-9.0, -9.0}, std::pair{5.0, -9.0}, std::pair{-9.0, 5.0}, std::pair{0.0, 0.0}}) {
        run = rep_BiomassRunState{};
        totals = rep_SeasonTotals{};
        Crop.HIRestrictedGrowthCoeff = a;
        Crop.HIStomatalClosureCoeff = b;
        for (int d = 51; d <= 70; ++d)
            GrowOnDay(Day1 + d, 0.8, 3.0);
        SCOPED_TRACE(testing::Message() << "a " << a << " b " << b);
        // An infinite factor would pass the "greater than 1" check below, so finiteness is checked
        // on its own.
        EXPECT_TRUE(std::isfinite(run.YieldFormationHIFactor));
        if (a > 0)
            EXPECT_GT(run.YieldFormationHIFactor, 1.0);
        else if (b > 0)
            EXPECT_LT(run.YieldFormationHIFactor, 1.0);
        else
            EXPECT_DOUBLE_EQ(run.YieldFormationHIFactor, 1.0);
    }
}

TEST_F(BiomassYield, LeafyCropYieldAccumulatesDaily) {
    Crop.CropKind = CropKindLeafy;
    Crop.PlantingMethod = PlantingRegrowth;
    // With regrowth and no days to flowering the full HI of 80 % applies from the first day
    // simulated.
    Crop.DaysToFloweringStart = 0;
    Crop.HIo = 80;
    double expected = 0.0;
    for (int d = 1; d <= 3; ++d) {
        GrowOnDay(Day1 + d, 0.6, 2.0 * d);
        // Tr / ETo times WP times HI: day 1 adds 0.4 * 0.17 * 0.80 = 0.0544 and day 2 adds 0.1088,
        // which makes 0.1632.
        expected += 2.0 * d / 5.0 * 0.17 * 0.80;
        EXPECT_NEAR(totals[SeasonSum::Yield], expected, 1e-12) << d;
    }
    // A day without ETo adds nothing.
    GrowOnDay(Day1 + 4, 0.6, 0.0, 0.0);
    EXPECT_NEAR(totals[SeasonSum::Yield], expected, 1e-12);
    // It started at 0, so the -9 was written by the engine: the figure does not apply to this kind
    // of crop.
    EXPECT_DOUBLE_EQ(binSoFar, -9.0);
}

TEST_F(BiomassYield, WeedsTakeTheirShareOfTheTranspiration) {
    Crop.CropKind = CropKindLeafy;
    GrowOnDay(Day1 + 10, 0.6, 3.0);
    EXPECT_DOUBLE_EQ(DayTrW, 3.0);
    EXPECT_DOUBLE_EQ(run.WeedRelativeCover, 0.0);
    // Weeds holding 20 % of the cover leave the crop 0.6 * 0.8 = 0.48. The day's Tr of 3.0 is then
    // shared, and only BiomassWithoutWeeds still counts all of it.
    Simulation.RunWeedCover = 20;
    GrowOnDay(Day1 + 11, 0.6, 3.0);
    EXPECT_DOUBLE_EQ(run.DayCCw, 0.6 * 0.8);
    EXPECT_LT(DayTrW, 3.0);
    EXPECT_GT(DayTrW, 0.0);
    EXPECT_LT(totals[SeasonSum::Biomass], totals[SeasonSum::BiomassWithoutWeeds]);
}

TEST_F(BiomassYield, FertilityReductionOfWPGrowsWithTheSeasonsTranspiration) {
    Crop.CropKind = CropKindLeafy;
    Simulation.FertilityEffects.WPReduction = 40;
    run.ReferenceSumKcTrSF = 2.0;
    GrowOnDay(Day1 + 10, 0.6, 5.0); // Tr/ETo = 1: half of the reference
    // The reduction grows with the square of the share reached: half the reference gives 0.25 of
    // the 40 %, so WP falls by 10 % to 0.153.
    EXPECT_NEAR(dayWP, 0.17 * (1.0 - 0.4 * 0.25), 1e-12);
    GrowOnDay(Day1 + 11, 0.6, 5.0); // reaches the reference
    EXPECT_NEAR(dayWP, 0.17 * 0.6, 1e-12);
    // A fully stressed field has no reference transpiration: the whole reduction applies at once.
    run = rep_BiomassRunState{};
    run.ReferenceSumKcTrSF = 0.0;
    GrowOnDay(Day1 + 12, 0.6, 5.0);
    EXPECT_NEAR(dayWP, 0.17 * 0.6, 1e-12);
}

// One day's transpiration may carry the season's sum far past a small stressed reference (a short
// transplanted crop under a heavy stress): that day has the full reduction, never a negative WP.
TEST_F(BiomassYield, ADayThatPassesTheFertilityReferenceHasTheFullReductionAndNoMore) {
    Crop.CropKind = CropKindLeafy;
    struct Case {
        int reduction;    // % of WP
        double reference; // stressed Sum(Tr/ETo)
        double sumBefore; // Sum(Tr/ETo) before the day
    };
    // Each case starts below its reference and passes it within the day. Uncapped, the first would
    // have (1 / 0.5) squared = 4 times its 80 %, a WP factor of -2.2; capped, it is 0.2 and WP is
    // 0.034.
    for (const Case c : {Case{80, 0.5, 0.0}, Case{80, 0.6, 0.4}, Case{40, 0.2, 0.1}, Case{95, 0.9, 0.0}}) {
        SCOPED_TRACE(testing::Message()
                     << c.reduction << " % over " << c.reference << " from " << c.sumBefore);
        run = rep_BiomassRunState{};
        totals = rep_SeasonTotals{};
        Simulation.FertilityEffects.WPReduction = c.reduction;
        run.ReferenceSumKcTrSF = c.reference;
        run.SumTrRelative = c.sumBefore;
        GrowOnDay(Day1 + 10, 0.6, 5.0); // Tr/ETo = 1 takes the sum past the reference
        EXPECT_NEAR(dayWP, 0.17 * (1.0 - c.reduction / 100.0), 1e-12);
        EXPECT_GT(totals[SeasonSum::Biomass], 0.0);
    }
}

TEST_F(BiomassYield, SoilFertilityStressOfTheDay) {
    struct Case {
        const char* what;
        int field;
        bool responds;
        double ratio;             // FertilityBiomassRatio
        double c0, c1, c2;        // fit
        double withoutWeeds, ref; // season sums 17 and 16
        int stress;
        double potential; // season sum 15
    };
    // The fitted rows agree with c0 + c1 * RB, where RB = 100 * (2 * ratio - withoutWeeds / ref).
    // An RB of 70 gives a stress of 30; 4 of 10 gives RB 100 and stress 0; the "far behind" row
    // gives RB -30 and 130, held to the field's 50. A negative fit or a missing reference falls
    // back on the field's stress.
    const Case cases[] = {
        {"fit at RB 70", 50, true, 0.7, 100, -1, 0, 7.0, 10.0, 30, 7.0},
        {"beyond the field's stress", 20, true, 0.7, 100, -1, 0, 7.0, 10.0, 20, 7.0},
        {"negative fit: field stress", 50, true, 0.7, -50, 0, 0, 7.0, 10.0, 50, 7.0},
        {"growing faster than expected", 50, true, 0.7, 100, -1, 0, 4.0, 10.0, 0, 7.0},
        {"far behind", 50, true, 0.3, 100, -1, 0, 9.0, 10.0, 50, 3.0},
        {"no reference yet", 50, true, 0.7, 100, -1, 0, 0.0, 0.0, 50, 0.0},
        {"does not respond", 50, false, 0.7, 100, -1, 0, 7.0, 10.0, 0, 7.0},
        {"no field stress", 0, true, 1.0, 100, -1, 0, 7.0, 10.0, 0, 10.0},
        {"failed fit: no response", 50, true, -2.5, -9, -9, -9, 7.0, 10.0, 0, 10.0},
    };
    Crop.CropKind = CropKindLeafy;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FieldManagement.FertilityStress = c.field;
        Crop.FertilityResponseOn = c.responds;
        run = rep_BiomassRunState{};
        run.FertilityBiomassRatio = c.ratio;
        run.FertilityStressCoefficients = {c.c0, c.c1, c.c2};
        run.ReferenceSumKcTr = 20.0;
        totals = rep_SeasonTotals{};
        totals[SeasonSum::BiomassWithoutWeeds] = c.withoutWeeds;
        totals[SeasonSum::ReferenceBiomass] = c.ref;
        // No transpiration and no ETo: the day adds no biomass, so the stress follows from the
        // seeded sums alone.
        GrowOnDay(Day1 + 10, 0.6, 0.0, 0.0);
        EXPECT_EQ(run.DayFertilityStress, c.stress);
        EXPECT_EQ(run.PrevFertilityStress, c.stress);
        // The stress lowers the reference sum in proportion: at 30 % the 20.0 becomes 14.0.
        EXPECT_DOUBLE_EQ(run.ReferenceSumKcTrSF, 20.0 * (1.0 - c.stress / 100.0));
        // The ratio times the reference, even for a crop that does not respond (0.7 * 10 = 7).
        // After a failed fit the negative ratio is not used and the whole reference counts.
        EXPECT_DOUBLE_EQ(totals[SeasonSum::PotentialBiomass], c.potential);
    }
}

TEST_F(BiomassYield, FertilityStressOfADeterminateCropDoesNotDropAfterMidFlowering) {
    Crop.FloweringDeterminancy = true;
    Crop.FertilityResponseOn = true;
    FieldManagement.FertilityStress = 50;
    run.FertilityBiomassRatio = 0.7;
    run.FertilityStressCoefficients = {100, -1, 0};
    run.PrevFertilityStress = 40;
    totals[SeasonSum::BiomassWithoutWeeds] = 7.0;
    totals[SeasonSum::ReferenceBiomass] = 10.0;
    GrowOnDay(Day1 + 54, 0.8, 0.0, 0.0); // before mid-flowering (day 55): the fit
    EXPECT_EQ(run.DayFertilityStress, 30);
    // The day before overwrote this with its own stress of 30, so it is set to 40 again. The fit
    // still gives 30, but past day 55 the earlier, higher stress is kept.
    run.PrevFertilityStress = 40;
    GrowOnDay(Day1 + 56, 0.8, 0.0, 0.0);
    EXPECT_EQ(run.DayFertilityStress, 40);
}

TEST_F(BiomassYield, FreshYieldNeedsADryMatterContent) {
    // 2.0 of dry yield at 25 % dry matter is 2.0 / 0.25 = 8.0 fresh. Zero or a negative content
    // gives -9, "not applicable", in place of a division.
    EXPECT_DOUBLE_EQ(FreshYield(2.0, 25), 8.0);
    EXPECT_EQ(FreshYield(2.0, 0), -9.0);
    EXPECT_EQ(FreshYield(2.0, -9), -9.0);
}
