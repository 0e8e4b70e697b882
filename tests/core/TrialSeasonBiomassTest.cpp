#include "core/TrialSeasonBiomass.h"

#include "core/CropResponse.h"
#include "core/Fertility.h"
#include "core/Global.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace {

class TrialSeason : public testing::Test {
protected:
    void SetUp() override {
        ResetSharedState();
        TemperatureFile = NoFileName;
        ProgramSettings.GDDMethod = 1;
        ProgramSettings.KeX = 1.1;
        ProgramSettings.SenescenceExponent = 1.0;
        Crop.CropKind = CropKindLeafy;
    }

    // A calendar-day crop of 110 days sown from seed, in warm weather (no cold stress on transpiration).
    static TrialSeasonInput Season() {
        TrialSeasonInput in;
        in.L0 = 5;
        in.L12 = in.L12SF = 40;
        in.L123 = 80;
        in.L1234 = 110;
        in.Lflow = 50;
        in.CCo = 0.05;
        in.CCx = 0.8;
        in.CGC = 0.12;
        in.CDC = 0.1;
        in.KcTrx = 1.1;
        in.KcDecline = 0.15;
        in.CCeffectProcent = 50;
        in.WP = 17.0;
        in.Tbase = 5.0;
        in.Tupper = 30.0;
        in.TminDefault = 12.0;
        in.TmaxDefault = 28.0;
        in.GDtranspLow = 12.0;
        return in;
    }

    static double SumKcTr(const TrialSeasonInput& in) { return SumKcTrOverCycle(in, in, in, in.CO2); }

    static double Biomass(const TrialSeasonInput& in) {
        return SimulateBiomassTest(in, CycleTemperaturesOf(in, in.L1234));
    }

    // The crop of a trial season with a flowering of LflowLen days, WP* in yield formation (% WPy), HIo
    // and dHIdt; a leafy crop of calendar days that starts on day 1 at 369.41 ppm.
    static TrialCrop CropOf(const TrialSeasonInput& in, int LflowLen, int WPy, int HIo, double dHIdt) {
        TrialCrop c;
        static_cast<CanopyCycle&>(c) = in;
        static_cast<CropTranspiration&>(c) = in;
        static_cast<GrowingTemperatures&>(c) = in;
        c.Lflow = in.Lflow;
        c.LflowLen = LflowLen;
        c.WPy = WPy;
        c.HIo = HIo;
        c.WPStar = in.WP;
        c.dHIdt = dHIdt;
        c.CO2 = 369.41;
        c.CropDay1 = 1;
        c.CropKind = CropKindLeafy;
        c.FloweringDeterminancy = false;
        c.CalendarDays = true;
        return c;
    }

    static double Relative(const TrialSeasonInput& in, const rep_EffectStress& E, int S, int L12SF, int W,
                           bool GradualWP) {
        return RelativeBiomassFertility(CropOf(in, 10, 100, 50, 1.0), {.S = S,
                                                                       .Effects = E,
                                                                       .L12SF = L12SF,
                                                                       .GDDL12SF = -9,
                                                                       .W = W,
                                                                       .WeedChange = 0,
                                                                       .WeedShape = -0.01,
                                                                       .GradualWP = GradualWP});
    }

    // The fertility calibration of Season() with the given fertility shapes and WP*.
    static void MatchFertility(double WPStar, double& c0, double& c1, double& c2, std::array<double, 7>& RB) {
        TrialCrop crop = CropOf(Season(), 10, 100, 50, 1.0);
        crop.WPStar = WPStar;
        MatchFertilityStressToBiomass(crop, {2.16, 0.79, 1.67, 1.67}, c0, c1, c2, RB);
    }
};

// The canopy closure of a season for the fertility stress: an indeterminate crop flowering for 10 days.
CanopyClosure ClosureOf(const TrialSeasonInput& in) {
    return {.L0 = in.L0,
            .L12 = in.L12,
            .L123 = in.L123,
            .Lflow = in.Lflow,
            .LflowLen = 10,
            .CCo = in.CCo,
            .CCx = in.CCx,
            .CGC = in.CGC};
}

} // namespace

// ---- Trial season ----

TEST_F(TrialSeason, UnstressedSeasonTurnsTheCyclesRelativeTranspirationIntoBiomass) {
    TrialSeasonInput in = Season();
    in.SumKcTr = SumKcTr(in);
    ASSERT_GT(in.SumKcTr, 10.0);
    // Without stress and without a yield-formation change of WP, every mm of Tr/ETo gives WP g/m2.
    EXPECT_NEAR(Biomass(in), in.WP * in.SumKcTr, 1e-9 * in.WP * in.SumKcTr);
    EXPECT_DOUBLE_EQ(Relative(in, rep_EffectStress{}, 0, in.L12, 0, true), 1.0);
}

TEST_F(TrialSeason, BiomassFallsAsTheFertilityStressRises) {
    TrialSeasonInput in = Season();
    double previous = 1.0;
    for (int S : {10, 30, 50, 70}) {
        rep_EffectStress E;
        FertilityStressEffects(2.16, 0.79, 1.67, 1.67, S, E);
        const int L12SF = FullCanopyDaysFertilityStress(ClosureOf(in), S, E);
        const double ratio = Relative(in, E, S, L12SF, 0, true);
        EXPECT_LT(ratio, previous) << S;
        EXPECT_GT(ratio, 0.0) << S;
        previous = ratio;
    }
}

TEST_F(TrialSeason, WeedsTakeTheirShareOfTranspiration) {
    const TrialSeasonInput in = Season();
    const double withWeeds = Relative(in, rep_EffectStress{}, 0, in.L12, 30, true);
    EXPECT_LT(withWeeds, 1.0);
    // On a poor soil the weeds do not widen the canopy, but they still compete.
    rep_EffectStress E;
    FertilityStressEffects(2.16, 0.79, 1.67, 1.67, 20, E);
    const int L12SF = FullCanopyDaysFertilityStress(ClosureOf(in), 20, E);
    EXPECT_LT(Relative(in, E, 20, L12SF, 30, true), Relative(in, E, 20, L12SF, 0, true));
    // A sparse crop, whose own share of the canopy the default shape factor would raise above its CCx, and
    // whose share of the transpiration the wider edge of the canopy of crop and weeds would raise, makes no
    // more than without weeds (16 and 29 % more with 10 and 30 % weeds before).
    TrialSeasonInput sparse = Season();
    sparse.CCx = 0.25;
    for (int W : {10, 30}) {
        const double B = Relative(sparse, rep_EffectStress{}, 0, sparse.L12, W, true);
        EXPECT_LE(B, 1.0) << W << " % weeds";
    }
}

TEST_F(TrialSeason, GradualWPReductionReachesItsFullValueOnceTheTranspirationThresholdIsPassed) {
    TrialSeasonInput in = Season();
    in.SumKcTr = SumKcTr(in);
    const double B0 = Biomass(in);
    in.GradualWP = true;
    in.WPReduction = 40;
    // S = 99 puts the threshold at 1 % of the season's transpiration: nearly the whole season has full
    // reduction.
    in.S = 99;
    const double early = Biomass(in);
    EXPECT_LT(early, 0.6 * B0 + 0.01 * B0);
    EXPECT_GT(early, 0.6 * B0);
    // With the threshold at the season's total the reduction grows with (R/T)^2 and stays partial.
    in.S = 0;
    const double gradual = Biomass(in);
    EXPECT_GT(gradual, early);
    EXPECT_LT(gradual, B0);
    // A season without reference transpiration applies no gradual reduction (and divides by nothing).
    in.SumKcTr = 0.0;
    EXPECT_DOUBLE_EQ(Biomass(in), B0);
}

TEST_F(TrialSeason, DegreeDayCropWithSteadyTemperaturesMatchesItsCalendarTwin) {
    TrialSeasonInput days = Season();
    days.SumKcTr = SumKcTr(days);
    // 15 degree-days every day: (12 + 28) / 2 - 5.
    TrialSeasonInput gdd = days;
    gdd.CalendarDays = false;
    gdd.GDDL0 = 75;
    gdd.GDDL12 = gdd.GDDL12SF = 600;
    gdd.GDDL123 = 1200;
    gdd.GDDL1234 = 1650;
    gdd.GDDCGC = days.CGC / 15.0;
    gdd.GDDCDC = days.CDC / 15.0;
    const double calendar = Biomass(days);
    EXPECT_NEAR(Biomass(gdd), calendar, 0.01 * calendar);
    // Under stress too, with the days-per-degree-day ratio of the stressed full canopy.
    for (TrialSeasonInput* in : {&days, &gdd}) {
        in->S = 40;
        in->CGCReduction = 20;
        in->CCxReduction = 15;
        in->CCDecline = 0.2;
        in->L12SF = 50;
        in->GDDL12SF = 750;
    }
    gdd.r = (80.0 - 50.0) / (1200.0 - 750.0);
    const double stressed = Biomass(days);
    EXPECT_LT(stressed, calendar);
    EXPECT_NEAR(Biomass(gdd), stressed, 0.01 * stressed);
}

TEST_F(TrialSeason, YieldFormationLowersWPAfterFloweringForFruitCrops) {
    TrialSeasonInput in = Season();
    in.SumKcTr = SumKcTr(in);
    const double leafy = Biomass(in);
    Crop.CropKind = CropKindFruitGrain;
    in.WPy = 80;
    in.tHI = 30;
    in.tSwitch = 10;
    const double fruit = Biomass(in);
    EXPECT_LT(fruit, leafy);
    in.WPy = 100;
    EXPECT_DOUBLE_EQ(Biomass(in), leafy);
}

// When the reduced WP of yield formation sets in: for a determinate crop on the switch day of the linear
// build-up (also for HIo 1 %, whose HI stays at 1 and switches the day before the build-up ends), for
// an indeterminate one after a third of the build-up; never for crops without a harvest index build-up.
TEST(HITiming, SwitchDayOfTheYieldFormation) {
    struct Case {
        int kind, HIo;
        double dHIdt;
        bool determinate;
        int tHI, tSwitch;
    } cases[] = {
        {CropKindFruitGrain, 1, 0.2, true, 5, 4},  {CropKindRootTuber, 1, 0.2, true, 5, 4},
        {CropKindFruitGrain, 1, 0.2, false, 5, 2}, {CropKindFruitGrain, 50, 1.0, false, 50, 17},
        {CropKindLeafy, 50, 1.0, true, -9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "kind " << c.kind << ", HIo " << c.HIo << ", determinate " << c.determinate);
        int tHI = 0, tSwitch = -1;
        HITiming(c.kind, c.HIo, c.dHIdt, c.determinate, tHI, tSwitch);
        EXPECT_EQ(tHI, c.tHI);
        EXPECT_EQ(tSwitch, c.tSwitch);
    }
    // HIo 50 % in 50 days: the switch of the logistic to the linear build-up.
    int tHI = 0, tSwitch = -1, expected = -1;
    double rate = 0.0;
    LinearHIBuildUpStart(50, expected, rate, 1.0, HIBuildUpRate(50, 1.0));
    HITiming(CropKindFruitGrain, 50, 1.0, true, tHI, tSwitch);
    EXPECT_EQ(tSwitch, expected);
    EXPECT_GT(tSwitch, 0);
}

TEST_F(TrialSeason, CanopyClockOfACropStartingAtFullCanopyIsStretchedToSenescence) {
    // Shift L12 - L0 = 35; stretch F = (80 - 40) / (35 + 5 + 80 - 40) = 0.5.
    TrialCanopyClock clock(
        {.DaysToCCini = -9, .GDDaysToCCini = -9, .L0 = 5, .L12 = 40, .L123 = 80, .L1234 = 110});
    const std::vector<std::pair<int, int>> expected = {{1, 40},  {2, 41},  {10, 45},
                                                       {80, 80}, {81, 81}, {110, 110}};
    int i = 0;
    for (const auto& [day, d] : expected) {
        while (i < day)
            clock.Advance(++i, 10.0);
        EXPECT_TRUE(clock.Started());
        EXPECT_EQ(clock.Day(), d) << "day " << day;
    }
    // A crop from seed starts its canopy the day after emergence.
    TrialCanopyClock seed({.L0 = 5, .L12 = 40, .L123 = 80, .L1234 = 110});
    for (int day = 1; day <= 5; ++day) {
        seed.Advance(day, 10.0);
        EXPECT_FALSE(seed.Started());
    }
    seed.Advance(6, 10.0);
    EXPECT_TRUE(seed.StartsToday());
}

TEST_F(TrialSeason, TemperaturesComeFromTheCycleTheSeasonHolds) {
    test::ProgramFolder folder;
    SimulPath = folder.Path("SIMUL/");
    TemperatureFile = "Cold.TMP";
    TrialSeasonInput in = Season();
    in.SumKcTr = 1.0;
    const double defaults = Biomass(in);
    auto cold = std::make_shared<CycleTemperatures>();
    cold->Tmin.assign(static_cast<size_t>(in.L1234), 2.0);
    cold->Tmax.assign(static_cast<size_t>(in.L1234), 9.0);
    in.Cycle = cold;
    const double coldBiomass = Biomass(in);
    // Cold days give few growing degrees, which holds transpiration back.
    EXPECT_LT(coldBiomass, 0.8 * defaults);

    // A cycle shorter than the season (a simulation period that ends before maturity): the default
    // temperatures stand in for the days after it.
    auto first = std::make_shared<CycleTemperatures>(CycleTemperatures{.Tmin = {2.0}, .Tmax = {9.0}});
    auto completed = std::make_shared<CycleTemperatures>(*first);
    completed->Tmin.resize(static_cast<size_t>(in.L1234), 12.0);
    completed->Tmax.resize(static_cast<size_t>(in.L1234), 28.0);
    in.Cycle = completed;
    const double withDefaults = Biomass(in);
    in.Cycle = first;
    EXPECT_DOUBLE_EQ(Biomass(in), withDefaults);
    EXPECT_GT(withDefaults, coldBiomass);

    // Whatever a crop-cycle file in SIMUL holds, a season without a cycle has the defaults on every day.
    in.Cycle = nullptr;
    folder.Write("SIMUL/TCrop.SIM", "     2.0      9.0\n");
    EXPECT_DOUBLE_EQ(Biomass(in), defaults);
}

// ---- Salinity stress effects ----

TEST_F(TrialSeason, SalinityStressEffectsOfALevel) {
    struct Case {
        int L, D;
        bool determinate, calendar;
        int CGCReduction;
        double CCDecline;
    };
    // Worked out by hand: CCo 0.05, CCx 0.8, CGC 0.12/day (0.012/degC-day), L12 40, Lflow 45, flowering 10
    // days, L123 80 (degree-days ten times the days).
    const Case cases[] = {
        {0, 50, false, true, 0, 0.0},           // no stress at all
        {40, 50, false, true, 23, 0.376383087}, // tF 44.15, tM 60, decline from day 52.08
        {5, 100, true, true, 4, 0.127619312},   // tM lowered to mid-flowering 50; m = 1.5^-5
        {40, 50, false, false, 23, 0.2627500},  // degree days: decline from L12
        {100, 50, false, true, 0, 0.001},       // no canopy left to shape
        {40, 0, false, true, 12, 0.001},        // no distortion: growth just reaches the lower maximum
    };
    for (const Case& c : cases) {
        TrialCrop crop;
        static_cast<CanopyCycle&>(crop) = {.L12 = 40,
                                           .L123 = 80,
                                           .GDDL12 = 400,
                                           .GDDL123 = 800,
                                           .CCo = 0.05,
                                           .CCx = 0.8,
                                           .CGC = 0.12,
                                           .GDDCGC = 0.012,
                                           .CalendarDays = c.calendar};
        crop.Lflow = 45;
        crop.LflowLen = 10;
        crop.GDDLflow = 450;
        crop.GDDLflowLen = 100;
        crop.FloweringDeterminancy = c.determinate;
        rep_EffectStress E;
        SalinityStressEffects(crop, {.Level = c.L, .Distortion = c.D}, E);
        EXPECT_EQ(E.CCxReduction, c.L) << c.L << " " << c.D;
        EXPECT_EQ(E.StomatalReduction, c.L);
        EXPECT_EQ(E.WPReduction, 0);
        EXPECT_EQ(E.CGCReduction, c.CGCReduction) << c.L << " " << c.D;
        EXPECT_NEAR(E.CCDecline, c.CCDecline, 1e-6) << c.L << " " << c.D;
    }
}

TEST_F(TrialSeason, SalinityEffectsStayDefinedForACanopyThatCannotGrow) {
    auto cropOf = [](double CCo, double CGC) {
        TrialCrop crop;
        static_cast<CanopyCycle&>(crop) = {.L12 = 40, .L123 = 80, .CCo = CCo, .CCx = 0.8, .CGC = CGC};
        crop.Lflow = 45;
        crop.LflowLen = 10;
        return crop;
    };
    for (auto [CCo, CGC] : {std::pair{0.0, 0.12}, std::pair{0.05, 0.0}, std::pair{0.85, 0.12}}) {
        rep_EffectStress E;
        SalinityStressEffects(cropOf(CCo, CGC), {.Level = 40, .Distortion = 50}, E);
        EXPECT_EQ(E.CGCReduction, 0);
        EXPECT_GE(E.CCDecline, 0.001);
        EXPECT_LE(E.CCDecline, 1.0);
    }
    // A high level with a large CCo would call for a reduction beyond 100 %.
    rep_EffectStress E;
    SalinityStressEffects(cropOf(0.3, 0.12), {.Level = 95, .Distortion = 100}, E);
    EXPECT_GE(E.CGCReduction, 0);
    EXPECT_LE(E.CGCReduction, 100);
}

// ---- Quadratic fit ----

TEST_F(TrialSeason, QuadraticFitRecoversAKnownQuadratic) {
    std::vector<double> y, S;
    for (double v : {100.0, 91.5, 80.2, 68.0, 55.1, 42.7, 31.0, 20.4}) {
        y.push_back(v);
        S.push_back(3.5 - 0.25 * v - 0.004 * v * v + 120.0);
    }
    double c0, c1, c2;
    ASSERT_TRUE(QuadraticFit(S, y, c0, c1, c2));
    EXPECT_NEAR(c0, 123.5, 1e-7);
    EXPECT_NEAR(c1, -0.25, 1e-9);
    EXPECT_NEAR(c2, -0.004, 1e-11);
}

TEST_F(TrialSeason, QuadraticFitReportsDataThatDetermineNoQuadratic) {
    const std::vector<double> S = {0, 10, 20, 30, 40, 50, 60, 70};
    const std::vector<std::vector<double>> responses = {
        std::vector<double>(8, 100.0),        // all trial seasons alike
        {100, 100, 100, 100, 50, 50, 50, 50}, // two values: y and y^2 on one line
        {},                                   // nothing
    };
    for (const auto& y : responses) {
        double c0 = 1, c1 = 1, c2 = 1;
        EXPECT_FALSE(QuadraticFit(S, y, c0, c1, c2));
        EXPECT_EQ(c0, -9.0);
        EXPECT_EQ(c1, -9.0);
        EXPECT_EQ(c2, -9.0);
    }
}

// ---- Calibrations ----

TEST_F(TrialSeason, FertilityCalibrationFitsTheLevelToTheRelativeBiomass) {
    double c0, c1, c2;
    std::array<double, 7> RB{};
    MatchFertility(17.0, c0, c1, c2, RB);
    double previous = 100.0;
    for (int k = 0; k < 7; ++k) {
        EXPECT_LT(RB[k], previous) << k;
        previous = RB[k];
        // The fitted level is close to the level of each trial season.
        EXPECT_NEAR(c0 + c1 * RB[k] + c2 * RB[k] * RB[k], 10.0 * (k + 1), 3.0) << k;
    }
    EXPECT_NEAR(c0 + c1 * 100.0 + c2 * 1e4, 0.0, 3.0);
}

TEST_F(TrialSeason, FertilityCalibrationOfASeasonWithoutBiomassFails) {
    double c0 = 0, c1 = 0, c2 = 0;
    std::array<double, 7> RB;
    RB.fill(42.0);
    MatchFertility(0.0, c0, c1, c2, RB);
    EXPECT_EQ(c0, -9.0);
    EXPECT_EQ(c1, -9.0);
    EXPECT_EQ(c2, -9.0);
    for (double v : RB)
        EXPECT_EQ(v, 42.0);
}

TEST_F(TrialSeason, SalinityCalibrationFitsTheLevelToTheBiomassReduction) {
    const TrialSeasonInput in = Season();
    double c0, c1, c2;
    std::array<double, 9> reduction{};
    MatchSalinityStressToBiomass(CropOf(in, 10, 100, 50, 1.0), 50, c0, c1, c2, reduction);
    double previous = 0.0;
    for (int k = 0; k < 9; ++k) {
        EXPECT_GT(reduction[k], previous) << k;
        previous = reduction[k];
        EXPECT_NEAR(c0 + c1 * reduction[k] + c2 * reduction[k] * reduction[k], 10.0 * (k + 1), 5.0) << k;
    }
    EXPECT_LE(reduction[8], 100.0);
}
