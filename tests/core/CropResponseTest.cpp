#include "core/CropResponse.h"

#include "core/Fertility.h"
#include "core/Global.h"
#include "runtime/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

namespace {

class CropResponse : public testing::Test {
protected:
    void SetUp() override {
        ResetSharedState();
        TemperatureFile = NoFileName;
        TemperatureFileFull = NoFileName;
        ProgramSettings.GDDMethod = 1;
        ProgramSettings.KeX = 1.1;
        ProgramSettings.SenescenceExponent = 1.0;
        Simulation.DevelopmentDelay = 0;
    }
};

constexpr double CCo = 0.05, CCx = 0.8, CGC = 0.12, CDC = 0.1;

} // namespace

TEST_F(CropResponse, GrowthCurveStartsAtCCoAndSwitchesBranchesContinuouslyAtHalfCCx) {
    EXPECT_DOUBLE_EQ(CanopyGrowthCurve(0, CCo, CGC, CCx), CCo);
    // Time at which the exponential branch reaches CCx/2.
    const double tHalf = std::log(CCx / 2.0 / CCo) / CGC;
    EXPECT_NEAR(CanopyGrowthCurveGDD(tHalf - 1e-9, CCo, CGC, CCx), CCx / 2.0, 1e-6);
    EXPECT_NEAR(CanopyGrowthCurveGDD(tHalf + 1e-9, CCo, CGC, CCx), CCx / 2.0, 1e-6);
    // The second branch approaches CCx without reaching it.
    const double late = CanopyGrowthCurve(200, CCo, CGC, CCx);
    EXPECT_LT(late, CCx);
    EXPECT_NEAR(late, CCx, 1e-6);
}

TEST_F(CropResponse, DaysToCanopyCoverInvertsTheGrowthCurveWithinADay) {
    const int L0 = 7;
    for (double target = 0.06; target <= 0.98 * CCx; target += 0.02) {
        const int days = DaysToCanopyCover(L0, target, CCo, CCx, CGC);
        const double t = days - L0;
        EXPECT_LE(CanopyGrowthCurveGDD(t - 0.5, CCo, CGC, CCx), target + 1e-9) << target;
        EXPECT_GE(CanopyGrowthCurveGDD(t + 0.5, CCo, CGC, CCx), target - 1e-9) << target;
    }
    // A target above 98 % of CCx is lowered to it.
    EXPECT_EQ(DaysToCanopyCover(L0, CCx, CCo, CCx, CGC), DaysToCanopyCover(L0, 0.98 * CCx, CCo, CCx, CGC));
    // Already there: the start day.
    EXPECT_EQ(DaysToCanopyCover(L0, 0.04, CCo, CCx, CGC), L0);
    EXPECT_EQ(DaysToCanopyCover(L0, 0.5, 0.9, CCx, CGC), L0);
    // A canopy that cannot grow never reaches the target (and does not divide by zero).
    EXPECT_EQ(DaysToCanopyCover(L0, 0.5, CCo, CCx, 0.0), -9);
    EXPECT_EQ(DaysToCanopyCover(L0, 0.5, 0.0, CCx, CGC), -9);
}

TEST_F(CropResponse, DeclineCurveReachesZeroAtDaysCanopyDecline) {
    EXPECT_EQ(DaysCanopyDecline(0.9, 0.1), 30);
    EXPECT_EQ(DaysCanopyDecline(0.0, 0.1), 0);
    EXPECT_EQ(DaysCanopyDecline(0.9, 0.0), -9);

    const int L0 = 5, L123 = 60, L1234 = 400;
    const int n = DaysCanopyDecline(CCx, CDC);
    const double atSenescence = CanopyCoverByDays(L123, 0, L0, L123, L1234, CCo, CCx, CGC, CDC, 0, 0);
    EXPECT_GT(atSenescence, 0.7);
    EXPECT_GT(CanopyCoverByDays(L123 + n - 2, 0, L0, L123, L1234, CCo, CCx, CGC, CDC, 0, 0), 0.0);
    EXPECT_LT(CanopyCoverByDays(L123 + n, 0, L0, L123, L1234, CCo, CCx, CGC, CDC, 0, 0), 0.005);
}

TEST_F(CropResponse, GrowthCurveInversesGiveBackTimeAndRate) {
    // Both branches of the curve, a slow and a fast crop, in days and in degree-days.
    struct Case {
        double CCo, CCx, CGC, t;
    };
    for (const Case& k :
         {Case{0.02, 0.85, 0.12, 0.5}, Case{0.02, 0.85, 0.12, 20.0}, Case{0.02, 0.85, 0.12, 39.6},
          Case{0.05, 0.9, 0.1, 5.0}, Case{0.05, 0.9, 0.1, 25.0}, Case{0.0065, 0.96, 0.0094, 700.0}}) {
        const double C = CanopyGrowthCurveGDD(k.t, k.CCo, k.CGC, k.CCx);
        EXPECT_NEAR(TimeToReachCanopy(C, k.CCo, k.CCx, k.CGC), k.t, 1e-9) << k.t;
        if (C > k.CCx / 2.0) {
            EXPECT_NEAR(CGCToReach(C, k.CCo, k.CCx, k.t), k.CGC, 1e-12) << k.t;
        }
    }
    // Full canopy is 98 % of CCx: the rate from the time to it gives that cover at that time.
    const double g = CGCForFullCanopy(0.05, 0.9, 30.0);
    EXPECT_NEAR(CanopyGrowthCurveGDD(30.0, 0.05, g, 0.9), 0.98 * 0.9, 1e-12);
    EXPECT_EQ(TimeToReachCanopy(0.9, 0.05, 0.9, 0.1), -9.0);  // CCx itself is never reached
    EXPECT_EQ(TimeToReachCanopy(0.95, 0.05, 0.9, 0.1), -9.0); // nor beyond it
    EXPECT_EQ(TimeToReachCanopy(0.3, 0.0, 0.9, 0.1), -9.0);   // nothing to grow from
    EXPECT_EQ(TimeToReachCanopy(0.3, 0.05, 0.9, 0.0), -9.0);  // no growth
    EXPECT_LT(TimeToReachCanopy(0.03, 0.05, 0.9, 0.1), 0.0);  // below the start: before it
}

TEST_F(CropResponse, DeclineCurveInversesGiveBackTimeAndRate) {
    struct Case {
        double CCx, CDC, t;
    };
    for (const Case& k : {Case{0.9, 0.1, 0.0}, Case{0.9, 0.1, 12.0}, Case{0.9, 0.1, 29.0},
                          Case{0.5, 0.03, 40.0}, Case{0.96, 0.0071, 350.0}}) {
        const double C = CanopyDeclineCurve(k.CCx, k.CDC, k.t);
        EXPECT_NEAR(TimeOnDeclineCurve(C, k.CCx, k.CDC), k.t, 1e-9) << k.t;
        if (k.t > 0.0) {
            EXPECT_NEAR(CDCToDeclineTo(k.CCx, C, k.t), k.CDC, 1e-12) << k.t;
        }
    }
    EXPECT_EQ(CanopyDeclineCurve(0.9, 0.1, 0.0), 0.9);
    // The curve's end: ln(21) (CCx + 2.29) / (3.33 CDC), which DaysCanopyDecline rounds up.
    const double end = std::log(21.0) * (0.9 + 2.29) / (3.33 * 0.1);
    EXPECT_NEAR(CanopyDeclineCurve(0.9, 0.1, end), 0.0, 1e-12);
    EXPECT_EQ(DaysCanopyDecline(0.9, 0.1), static_cast<int>(std::ceil(end)));
    EXPECT_EQ(CDCToDeclineTo(0.9, 0.5, 0.0), -9.0);         // no time to decline in
    EXPECT_EQ(CDCToDeclineTo(0.9, 1.05 * 0.9, 10.0), -9.0); // a cover no decline from 0.9 has
}

TEST_F(CropResponse, DeclineWithinCycleIsTheWholeDeclineOrTheStageUpToMaturityOfAtLeastOneUnit) {
    // CCx 0.9 and CDC 0.1 die in 30 days. A stage from senescence to maturity that is empty or negative
    // (maturity at or before senescence) declines over one day, not over none.
    const double CCx = 0.9, CDC = 0.1;
    struct Case {
        int senescenceToMaturity;
        int length;
        bool toZero;
    };
    for (const Case& k : {Case{-12, 1, false}, Case{0, 1, false}, Case{1, 1, false}, Case{10, 10, false},
                          Case{29, 29, false}, Case{30, 30, true}, Case{200, 30, true}}) {
        const DeclineInCycle d = DeclineWithinCycle(CCx, CDC, k.senescenceToMaturity);
        EXPECT_EQ(d.Length, k.length) << k.senescenceToMaturity;
        EXPECT_EQ(d.CCend, k.toZero ? 0.0 : CanopyDeclineCurve(CCx, CDC, k.length)) << k.senescenceToMaturity;
        // Back to the rate within what a whole-day end of the decline (29.2 days rounded up) shifts.
        EXPECT_NEAR(CDCToDeclineTo(CCx, d.CCend, d.Length), CDC, 0.003) << k.senescenceToMaturity;
    }
}

TEST_F(CropResponse, CanopyByDaysHonoursStartEndDelayAndReductions) {
    const int L0 = 5, L123 = 60, L1234 = 90;
    EXPECT_EQ(CanopyCoverByDays(L0, 0, L0, L123, L1234, CCo, CCx, CGC, CDC, 0, 0), 0.0);
    EXPECT_EQ(CanopyCoverByDays(L1234 + 1, 0, L0, L123, L1234, CCo, CCx, CGC, CDC, 0, 0), 0.0);
    EXPECT_DOUBLE_EQ(CanopyCoverByDays(L0 + 10, 0, L0, L123, L1234, CCo, CCx, CGC, CDC, 0, 0),
                     CanopyGrowthCurve(10, CCo, CGC, CCx));
    // Reductions of CGC and CCx act on the growth curve.
    EXPECT_DOUBLE_EQ(CanopyCoverByDays(L0 + 40, 0, L0, L123, L1234, CCo, CCx, CGC, CDC, 20, 50),
                     CanopyGrowthCurve(40, CCo, 0.8 * CGC, 0.5 * CCx));
    // A delayed germination shifts the whole curve.
    const double undelayed = CanopyCoverByDays(L0 + 10, 0, L0, L123, L1234, CCo, CCx, CGC, CDC, 0, 0);
    EXPECT_DOUBLE_EQ(CanopyCoverByDays(L0 + 13, 3, L0, L123, L1234, CCo, CCx, CGC, CDC, 0, 0), undelayed);
}

TEST_F(CropResponse, DegreeDayTwinsAgreeWithTheDayCurvesForOneDegreeDayPerDay) {
    const int L0 = 5, L12SF = 30, L123 = 60, L1234 = 90;
    for (int day = 0; day <= L1234 + 2; ++day) {
        EXPECT_DOUBLE_EQ(CanopyCoverByGDD(L0, L123, L1234, day, CCo, CCx, CGC, CDC, 10, 5),
                         CanopyCoverByDays(day, 0, L0, L123, L1234, CCo, CCx, CGC, CDC, 10, 5))
            << day;
        const CanopyCycle days{.L0 = L0,
                               .L123 = L123,
                               .L1234 = L1234,
                               .GDDL0 = L0,
                               .GDDL123 = L123,
                               .GDDL1234 = L1234,
                               .CCo = CCo,
                               .CCx = CCx,
                               .CGC = CGC,
                               .GDDCGC = CGC,
                               .CDC = CDC,
                               .GDDCDC = CDC,
                               .CalendarDays = true};
        CanopyCycle degreeDays = days;
        degreeDays.CalendarDays = false;
        const CanopyDecline stress{.L12SF = L12SF, .GDDL12SF = L12SF, .CGCred = 10, .CCxred = 5, .dec = 0.3};
        EXPECT_NEAR(CanopyCoverWithDecline(degreeDays, stress, day, 0, day),
                    CanopyCoverWithDecline(days, stress, day, 0, day), 1e-12)
            << day;
    }
}

TEST_F(CropResponse, CanopyWithDeclineLosesCoverQuadraticallyFromFullCanopy) {
    const int L0 = 5, L12SF = 30, L123 = 60, L1234 = 90;
    const double dec = 0.5; // % per day
    auto withDecline = [&](int day, double d) {
        return CanopyCoverWithDecline(
            {.L0 = L0, .L123 = L123, .L1234 = L1234, .CCo = CCo, .CCx = CCx, .CGC = CGC, .CDC = CDC},
            {.L12SF = L12SF, .dec = d}, day, 0, -9);
    };
    auto plain = [&](int day) {
        return CanopyCoverByDays(day, 0, L0, L123, L1234, CCo, CCx, CGC, CDC, 0, 0);
    };
    // No decline, or before full canopy: the plain curve.
    EXPECT_DOUBLE_EQ(withDecline(45, 0.0), plain(45));
    EXPECT_DOUBLE_EQ(withDecline(L12SF, dec), plain(L12SF));
    // Between full canopy and senescence: 0.005 x 15^2 / 30 below the plain curve.
    EXPECT_NEAR(withDecline(45, dec), plain(45) - 0.005 * 225.0 / 30.0, 1e-12);
    // From senescence on the decline starts from the reduced maximum and joins the curve above it.
    const double CCxA = CanopyGrowthCurve(L123 - L0, CCo, CGC, CCx);
    const double CCxE = CCxA - 0.005 * (L123 - L12SF);
    EXPECT_NEAR(withDecline(L123, dec), CCxE, 1e-12);
    EXPECT_NEAR(withDecline(L123 - 1, dec), CCxE, 0.01);
    double previous = 1.0;
    for (int day = L123; day <= L1234; ++day) {
        const double cc = withDecline(day, dec);
        EXPECT_LE(cc, previous);
        EXPECT_GE(cc, 0.0);
        previous = cc;
    }
}

TEST_F(CropResponse, StressCoefficientEndsThresholdsAndShapes) {
    EXPECT_EQ(StressCoefficient(0.2, 0.3, 0.7, 3.0), 1.0);
    EXPECT_EQ(StressCoefficient(0.8, 0.3, 0.7, 3.0), 0.0);
    EXPECT_NEAR(StressCoefficient(0.5, 0.0, 1.0, 3.0), 0.8175745, 1e-7);
    // Equal thresholds behave as thresholds 0.0001 apart.
    EXPECT_DOUBLE_EQ(StressCoefficient(0.49995, 0.5, 0.5, 3.0), StressCoefficient(0.49995, 0.4999, 0.5, 3.0));
    // Shapes that round to 0 are (nearly) a straight line; 0.06 is not.
    EXPECT_EQ(rt::Round(1e6 * StressCoefficient(0.5, 0.0, 1.0, 0.04)),
              rt::Round(1e6 * StressCoefficient(0.5, 0.0, 1.0, 0.0)));
    EXPECT_NEAR(StressCoefficient(0.5, 0.0, 1.0, 0.04), 0.50125, 1e-5);
    EXPECT_NEAR(StressCoefficient(0.5, 0.0, 1.0, 0.06), 0.50750, 1e-5);
}

// Next to shape 0 each stress coefficient keeps its own rule: a shape that shows as 0.0, whatever its sign,
// is 0.01 for StressCoefficient (slightly convex), and the straight line for the salinity coefficient.
TEST_F(CropResponse, StressCoefficientsNextToShapeZero) {
    const struct {
        double shape;
        double Ks;         // StressCoefficient halfway between its thresholds
        double salinityKs; // SalinityStressCoefficient halfway between ECn 2 and ECx 12
    } cases[] = {
        {-0.06, 0.4925006, 0.4925006}, {-0.05, 0.5012500, 0.5},      {-0.03, 0.5012500, 0.5},
        {-0.01, 0.5012500, 0.5},       {0.0, 0.5012500, 0.5},        {0.03, 0.5012500, 0.5},
        {0.05, 0.5012500, 0.5},        {0.06, 0.5074994, 0.5074994},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.shape);
        EXPECT_NEAR(StressCoefficient(0.5, 0.0, 1.0, c.shape), c.Ks, 1e-7);
        EXPECT_NEAR(StressCoefficient(0.4, 0.3, 0.5, c.shape), c.Ks, 1e-7);
        EXPECT_NEAR(SalinityStressCoefficient(true, 2, 12, 7.0, c.shape), c.salinityKs, 1e-7);
    }
}

// One curve for every shaped response: the stress coefficients, the weeds' share of a closing canopy and
// the roots' deepening under water stress give one answer for the shape each of them uses. Next to 0 a
// stress coefficient uses 0.01; the weeds use their shape as it is, and the straight line at 0 itself.
TEST_F(CropResponse, EveryShapedResponseFollowsTheOneShapeCurve) {
    auto curve = [](double x, double s) {
        return s == 0.0 ? x : (std::exp(s * x) - 1.0) / (std::exp(s) - 1.0);
    };
    struct Case {
        double shape, stressUses, weedsUse;
    };
    for (const Case& c :
         {Case{-5.0, -5.0, -5.0}, Case{-0.04, 0.01, -0.04}, Case{-0.01, 0.01, -0.01}, Case{0.0, 0.01, 0.0},
          Case{0.01, 0.01, 0.01}, Case{0.04, 0.01, 0.04}, Case{3.0, 3.0, 3.0}}) {
        SCOPED_TRACE(testing::Message() << "shape " << c.shape);
        EXPECT_DOUBLE_EQ(ShapeCurve(0.0, c.shape), 0.0);
        EXPECT_DOUBLE_EQ(ShapeCurve(1.0, c.shape), 1.0);
        for (double x : {0.001, 0.25, 0.5, 0.999}) {
            SCOPED_TRACE(testing::Message() << "x " << x);
            EXPECT_NEAR(ShapeCurve(x, c.shape), curve(x, c.weedsUse), 1e-12);
            const double share = curve(x, c.stressUses);
            EXPECT_NEAR(StressCoefficient(x, 0.0, 1.0, c.shape), 1.0 - share, 1e-12);
            EXPECT_NEAR(StressCoefficient(0.2 + 0.4 * x, 0.2, 0.6, c.shape), 1.0 - share, 1e-9);
        }
        for (int W : {10, 50, 90}) {
            const double share = curve(W / 100.0, c.weedsUse);
            EXPECT_NEAR(WeedCCxFactor(W, 0.8, c.shape), 1.0 - share * (1.0 - 1.0 / 0.8), 1e-12) << "W " << W;
        }
    }
    // Roots: the program's shape is a whole number; 0 and above slow the deepening in proportion to the
    // transpiration, below 0 along the curve, -9 not at all.
    for (double ratio : {0.0, 0.001, 0.5, 1.0}) {
        SCOPED_TRACE(testing::Message() << "Tr/Trx " << ratio);
        EXPECT_NEAR(RootDeepeningUnderWaterStress(ratio, -5), curve(ratio, -5.0), 1e-12);
        EXPECT_DOUBLE_EQ(RootDeepeningUnderWaterStress(ratio, 0), ratio);
        EXPECT_DOUBLE_EQ(RootDeepeningUnderWaterStress(ratio, 3), ratio);
        EXPECT_DOUBLE_EQ(RootDeepeningUnderWaterStress(ratio, -9), 1.0);
    }
}

// The harvest index multipliers of yield formation: a coefficient of -9 or 0 has no effect (0 would divide
// by zero), stomata closed at a Ks of 0.001 or less give nothing.
TEST_F(CropResponse, HarvestIndexMultipliersOfLeafExpansionAndStomatalClosure) {
    struct Case {
        double Ks, coefficient, leaf, stomata;
    };
    const Case cases[] = {
        {1.0, 2.0, 1.0, 1.0},
        {0.5, 2.0, 1.25, std::pow(0.5, 0.1) * 0.75},
        {0.5, 5.0, 1.1, std::pow(0.5, 0.1) * 0.9},
        {0.001, 5.0, 1 + 0.999 / 5, 0.0},
        {0.0, 0.5, 3.0, 0.0},
        {0.0, 5.0, 1.2, 0.0},
        {0.5, -9.0, 1.0, 1.0},
        {0.0, -9.0, 1.0, 1.0},
        {0.5, 0.0, 1.0, 1.0},
        {0.0, 0.0, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Ks " << c.Ks << " coefficient " << c.coefficient);
        EXPECT_NEAR(LeafExpansionHIMultiplier(c.Ks, c.coefficient), c.leaf, 1e-12);
        EXPECT_NEAR(StomatalClosureHIMultiplier(c.Ks, c.coefficient), c.stomata, 1e-12);
    }
}

TEST_F(CropResponse, CombinedHarvestIndexMultiplierSpreadsTheShorterEffectOverTheLongerPeriod) {
    struct Case {
        int nLeaf, nSto;
        double a, b, fLeaf, fSto, expected;
    };
    for (Case k :
         {Case{0, 0, 3, 3, 1.2, 0.8, 1.0}, Case{10, 0, 3, 3, 1.2, 0.8, 1.2}, Case{0, 10, 3, 3, 1.2, 0.8, 0.8},
          Case{5, 10, 3, 3, 1.2, 0.8, 0.88}, Case{10, 5, 3, 3, 1.2, 0.8, 1.08},
          Case{5, 10, 3, -9, 1.2, 0.8, 1.2}, Case{5, 10, -9, -9, 1.2, 0.8, 0.8}}) {
        EXPECT_NEAR(CombineHIAdjustments(k.nLeaf, k.nSto, k.a, k.b, k.fLeaf, k.fSto), k.expected, 1e-12)
            << k.nLeaf << " " << k.nSto << " " << k.a << " " << k.b;
    }
}

TEST_F(CropResponse, ThresholdsMoveWithTheDaysETo) {
    struct Case {
        double p, ETo, factor, expected;
    };
    const Case cases[] = {
        {0.5, 5.0, 1.0, 0.5}, // the reference demand leaves p
        {0.5, 10.0, 1.0, 0.5 - 0.2 * std::log10(5.5)},
        {0.5, 1.0, 1.0, 0.5 + 0.16 * std::log10(5.5)},
        {0.2, 1.0, 2.0, 0.2 + 0.32 * std::log10(8.2)},
        {0.05, 10.0, 1.0, 0.05 - 0.2 * std::log10(9.55)}, // below 0: the callers keep it a fraction
        {1.0, 0.0, 3.0, 1.0},                             // log10(1): the end of the scale stays
        {0.3, 0.5, 0.0, 0.3},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(PAdjustedForETo(c.p, c.ETo, c.factor), c.expected, 1e-12)
            << c.p << " " << c.ETo << " " << c.factor;
}

TEST_F(CropResponse, TemperatureStressFollowsTheLogisticBetweenItsBounds) {
    EXPECT_NEAR(LogisticStressCurve(5.0, 10.0, 5.0), 0.0, 1e-12);
    EXPECT_NEAR(LogisticStressCurve(5.0, 10.0, 10.0), 0.98, 1e-12);
    struct {
        double A, B, X, Ks;
    } cases[] = {
        {-9.0, 10.0, 0.0, 1.0},  {5.0, -9.0, 0.0, 1.0},   {7.0, 7.0, 0.0, 1.0},     // not considered
        {5.0, 10.0, 4.0, 0.0},   {5.0, 10.0, 11.0, 1.0},  {5.0, 10.0, 7.5, 0.49},   // cold
        {45.0, 40.0, 46.0, 0.0}, {45.0, 40.0, 39.0, 1.0}, {45.0, 40.0, 42.5, 0.49}, // heat
    };
    for (const auto& c : cases)
        EXPECT_NEAR(TemperatureStressCoefficient(c.A, c.B, c.X), c.Ks, 1e-12)
            << c.A << " " << c.B << " " << c.X;
}

TEST_F(CropResponse, SalinityCoefficientsByShape) {
    EXPECT_EQ(SalinityStressCoefficient(false, 2, 12, 20.0, 3.0), 1.0);
    EXPECT_EQ(SalinityStressCoefficient(true, 2, 12, 2.0, 3.0), 1.0);
    EXPECT_EQ(SalinityStressCoefficient(true, 2, 12, 12.0, 3.0), 0.0);
    EXPECT_NEAR(SalinityStressCoefficient(true, 2, 12, 7.0, 0.0), 0.5, 1e-12);
    EXPECT_NEAR(SalinityStressCoefficient(true, 2, 12, 7.0, 99.0), 0.49, 1e-12);
    EXPECT_NEAR(SalinityStressCoefficient(true, 2, 12, 7.0, 3.0), 0.8175745, 1e-7);

    // Stomatal closure: ECswRel = ECsw - (ECswFC - ECe) + (response - 100) x Ks salt.
    EXPECT_EQ(StomatalSalinityCoefficient(
                  {.Considered = true, .ECn = 2, .ECx = 12, .ResponseECsw = 0, .a = 0, .b = 1, .c = 0},
                  {.ECe = 4.0, .ECsw = 7.0, .ECswFC = 4.0, .KsSalt = 0.5}, 0.9),
              0.9);
    EXPECT_EQ(StomatalSalinityCoefficient(
                  {.Considered = false, .ECn = 2, .ECx = 12, .ResponseECsw = 100, .a = 0, .b = 1, .c = 0},
                  {.ECe = 4.0, .ECsw = 7.0, .ECswFC = 4.0, .KsSalt = 0.5}, 0.9),
              0.9);
    EXPECT_EQ(StomatalSalinityCoefficient(
                  {.Considered = true, .ECn = 2, .ECx = 12, .ResponseECsw = 100, .a = 0, .b = 1, .c = 0},
                  {.ECe = 4.0, .ECsw = 2.0, .ECswFC = 4.0, .KsSalt = 0.5}, 0.9),
              0.9); // at ECn
    EXPECT_EQ(StomatalSalinityCoefficient(
                  {.Considered = true, .ECn = 2, .ECx = 12, .ResponseECsw = 100, .a = 0, .b = 1, .c = 0},
                  {.ECe = 4.0, .ECsw = 12.0, .ECswFC = 4.0, .KsSalt = 0.5}, 0.9),
              0.0);
    // ECswRel 7: SS = 18.24 %, closure = SS with a = 0, b = 1, c = 0.
    EXPECT_NEAR(StomatalSalinityCoefficient(
                    {.Considered = true, .ECn = 2, .ECx = 12, .ResponseECsw = 100, .a = 0, .b = 1, .c = 0},
                    {.ECe = 4.0, .ECsw = 7.0, .ECswFC = 4.0, .KsSalt = 0.5}, 0.9),
                0.8175745, 1e-7);
    EXPECT_EQ(StomatalSalinityCoefficient(
                  {.Considered = true, .ECn = 2, .ECx = 12, .ResponseECsw = 100, .a = 0, .b = 1, .c = 0},
                  {.ECe = 4.0, .ECsw = 7.0, .ECswFC = 4.0, .KsSalt = 0.5}, 0.5),
              0.5);
    // A response of 150 % raises the felt salinity by 50 x Ks salt.
    EXPECT_NEAR(StomatalSalinityCoefficient(
                    {.Considered = true, .ECn = 2, .ECx = 12, .ResponseECsw = 150, .a = 0, .b = 1, .c = 0},
                    {.ECe = 4.0, .ECsw = 5.0, .ECswFC = 4.0, .KsSalt = 0.04}, 0.9),
                0.8175745, 1e-7);
}

TEST_F(CropResponse, EvapReductionCoefficient) {
    EXPECT_EQ(EvapReductionCoefficient(0.000005, 4.0), 0.0);
    EXPECT_EQ(EvapReductionCoefficient(0.999995, 4.0), 1.0);
    EXPECT_NEAR(EvapReductionCoefficient(0.5, 4.0), 0.1192029, 1e-7);
    // A decline factor of 0 is the straight line, not a division by zero.
    EXPECT_NEAR(EvapReductionCoefficient(0.3, 0.0), 0.3, 1e-12);
}

TEST_F(CropResponse, HIBuildUpRateIsTheFirstRateReaching98PercentAndEndsWithoutIncrease) {
    const double k = HIBuildUpRate(50, 1.0);
    auto HIat = [](double rate) { return 50.0 / (1.0 + 49.0 * std::exp(-rate * 50.0)); };
    EXPECT_GT(HIat(k), 0.98 * 50);
    EXPECT_LE(HIat(k - 0.001), 0.98 * 50 + 1e-9);
    EXPECT_NEAR(k, 0.156, 1e-9);
    EXPECT_EQ(HIBuildUpRate(1, 1.0), -9.0);
    // No daily increase: no logistic phase, and the search ends.
    EXPECT_EQ(HIBuildUpRate(50, 0.0), -9.0);
    EXPECT_EQ(HIBuildUpRate(50, -9.0), -9.0);
}

TEST_F(CropResponse, LinearBuildUpReachesHIoExactlyAtTheEndOfTheBuildUp) {
    const double k = HIBuildUpRate(50, 1.0);
    int tSwitch = -1;
    double rate = 0.0;
    LinearHIBuildUpStart(50, tSwitch, rate, 1.0, k);
    ASSERT_GT(tSwitch, 0);
    ASSERT_LT(tSwitch, 50);
    const double HIs = 50.0 / (1.0 + 49.0 * std::exp(-k * tSwitch));
    EXPECT_NEAR(HIs + rate * (50 - tSwitch), 50.0, 1e-9);

    // No build-up time: the switch at day 0 and the whole HI in one day (no division by zero).
    for (double dHIdt : {0.0, -9.0, 200.0}) {
        LinearHIBuildUpStart(50, tSwitch, rate, dHIdt, 0.5);
        EXPECT_EQ(tSwitch, 0) << dHIdt;
        EXPECT_EQ(rate, 50.0) << dHIdt;
    }
}

TEST_F(CropResponse, HIBuildUpOnDayRisesToHIoAndLowersTheFinalHIWhenTheCanopyDies) {
    Crop.CropKind = CropKindFruitGrain;
    int HIfinal = 50, percent = -1;
    EXPECT_EQ(HIBuildUpOnDay(70, 0, 70, 50, HIfinal, percent, PlantingSown, 10, 0.8, 0.8, 1.0), 0.0);
    EXPECT_EQ(percent, 0);
    // HI of 1.4 % or less counts as 0 (day 1 of the logistic phase gives 1.16 %).
    EXPECT_EQ(HIBuildUpOnDay(71, 0, 70, 50, HIfinal, percent, PlantingSown, 10, 0.8, 0.8, 1.0), 0.0);
    double previous = 0.0;
    for (int t = 1; t <= 60; ++t) {
        const double HI =
            HIBuildUpOnDay(70 + t, 0, 70, 50, HIfinal, percent, PlantingSown, 10, 0.8, 0.8, 1.0);
        EXPECT_GE(HI, previous) << t;
        EXPECT_LE(HI, 50.0) << t;
        if (HI > 0.0 && HI < 50.0) {
            EXPECT_GE(50.0 - HI, 0.4) << t; // within 0.4 % it is HIo
        }
        previous = HI;
    }
    EXPECT_EQ(previous, 50.0);
    EXPECT_EQ(percent, 100);
    EXPECT_EQ(HIfinal, 50);

    // Immediate harvest index: a fast build-up, a regrowing leafy crop, and a crop without daily increase.
    EXPECT_EQ(HIBuildUpOnDay(71, 0, 70, 50, HIfinal, percent, PlantingSown, 10, 0.8, 0.8, 120.0), 50.0);
    EXPECT_EQ(HIBuildUpOnDay(71, 0, 70, 50, HIfinal, percent, PlantingSown, 10, 0.8, 0.8, -9.0), 50.0);
    EXPECT_EQ(percent, 100);
    Crop.CropKind = CropKindLeafy;
    EXPECT_EQ(HIBuildUpOnDay(71, 0, 70, 50, HIfinal, percent, PlantingRegrowth, 10, 0.8, 0.8, 1.0), 50.0);

    // The canopy falls below the threshold during the build-up: the final HI is fixed at the day's HI.
    Crop.CropKind = CropKindFruitGrain;
    const double HI20 = HIBuildUpOnDay(90, 0, 70, 50, HIfinal, percent, PlantingSown, 10, 0.8, 0.05, 1.0);
    EXPECT_EQ(HIfinal, rt::Round(HI20));
    EXPECT_LE(HIBuildUpOnDay(120, 0, 70, 50, HIfinal, percent, PlantingSown, 10, 0.8, 0.05, 1.0), HIfinal);
}

// Build-ups of different crops asked for in turn (the crop editor's chart between days of a run, runs of a
// project) give each day the HI they give asked for one crop at a time, and different shapes differ.
TEST_F(CropResponse, HIBuildUpsAskedForInTurnEachFollowTheirOwnShape) {
    Crop.CropKind = CropKindFruitGrain;
    struct Shape {
        int HIo;
        double dHIdt;
    } shapes[] = {{50, 1.0}, {35, 0.7}, {50, 1.25}, {48, 1.0}};
    const int days[] = {5, 20, 33, 45};
    auto HIOf = [](const Shape& s, int t) {
        int HIfinal = s.HIo, percent = -1;
        return HIBuildUpOnDay(70 + t, 0, 70, s.HIo, HIfinal, percent, PlantingSown, 10, 0.8, 0.8, s.dHIdt);
    };
    std::vector<std::vector<double>> alone;
    for (const Shape& s : shapes) {
        alone.emplace_back();
        for (int t : days)
            alone.back().push_back(HIOf(s, t));
    }
    for (size_t a = 0; a < alone.size(); ++a)
        for (size_t b = a + 1; b < alone.size(); ++b)
            EXPECT_NE(alone[a], alone[b]) << "shapes " << a << " and " << b;
    for (size_t d = 0; d < std::size(days); ++d)
        for (size_t k = 0; k < std::size(shapes); ++k)
            EXPECT_EQ(HIOf(shapes[k], days[d]), alone[k][d]) << "shape " << k << ", day " << days[d];
}

TEST_F(CropResponse, HIFactorBeforeFloweringPeaksAtTwoThirdsOfTheRange) {
    const double range = 0.3; // Rmin 0.7, Rmid 0.9
    EXPECT_EQ(HIFactorBeforeFlowering(10.0, 0.6, range), 1.0);
    EXPECT_NEAR(HIFactorBeforeFlowering(10.0, 0.7 + 1e-9, range), 1.0, 1e-6);
    EXPECT_NEAR(HIFactorBeforeFlowering(10.0, 0.9, range), 1.1, 1e-12);
    EXPECT_NEAR(HIFactorBeforeFlowering(10.0, 1.0, range), 1.0, 1e-12);
    EXPECT_EQ(HIFactorBeforeFlowering(10.0, 1.2, range), 1.0);
    EXPECT_NEAR(HIFactorBeforeFlowering(10.0, 0.8, range), 1.05, 1e-12);

    EXPECT_EQ(HIIncreaseRange(0), 0.0);
    EXPECT_EQ(HIIncreaseRange(1), 0.0);
    EXPECT_NEAR(HIIncreaseRange(5), 0.2863769, 1e-7);
    EXPECT_NEAR(HIIncreaseRange(100), 0.8194253, 1e-7);
    EXPECT_EQ(HIIncreaseRange(300), 1.0);
}

TEST_F(CropResponse, CO2FactorAtReferenceAndAboveIt) {
    EXPECT_DOUBLE_EQ(CO2WaterProductivityFactor(100, 369.41, 20.0), 1.0);
    EXPECT_DOUBLE_EQ(CO2WaterProductivityFactor(100, 550.0, 40.0), 1.0); // WP* >= 40: no response
    EXPECT_NEAR(CO2WaterProductivityFactor(100, 550.0, 20.0), 1.4482505, 1e-7);
    // Near the crossing of the two curves the larger F2 is taken (F1 is not below it).
    EXPECT_NEAR(CO2WaterProductivityFactor(50, 450.0, 30.0), 1.0915294, 1e-7);
    EXPECT_DOUBLE_EQ(CO2WaterProductivityFactor(100, 2500.0, 15.0), 1.58);
    EXPECT_NEAR(CO2WaterProductivityFactor(0, 300.0, 20.0), 300.0 / 369.41 / (1.0 - 69.41 * 0.000138), 1e-12);
}

TEST_F(CropResponse, SumKcTrOverCycleIsTheSameForADayCropAndItsDegreeDayTwin) {
    // Default temperatures of 12 and 28 degC give 10 degree-days a day above a base of 10.
    const double CGCd = 0.12, CDCd = 0.1;
    const CanopyCycle days{
        .L0 = 5, .L12 = 40, .L123 = 80, .L1234 = 110, .CCo = CCo, .CCx = CCx, .CGC = CGCd, .CDC = CDCd};
    CanopyCycle degreeDays = days;
    degreeDays.GDDL0 = 50;
    degreeDays.GDDL12 = 400;
    degreeDays.GDDL123 = 800;
    degreeDays.GDDL1234 = 1100;
    degreeDays.GDDCGC = CGCd / 10.0;
    degreeDays.GDDCDC = CDCd / 10.0;
    degreeDays.CalendarDays = false;
    const CropTranspiration transpiration{.KcTrx = 1.1, .KcDecline = 0.0, .CCeffectProcent = 50};
    const GrowingTemperatures temperatures{
        .Tbase = 10.0, .Tupper = 30.0, .TminDefault = 12.0, .TmaxDefault = 28.0};
    const double dayCrop = SumKcTrOverCycle(days, transpiration, temperatures, 369.41);
    const double gddCrop = SumKcTrOverCycle(degreeDays, transpiration, temperatures, 369.41);
    EXPECT_GT(dayCrop, 40.0);
    EXPECT_LT(dayCrop, 110 * 1.1);
    EXPECT_NEAR(gddCrop, dayCrop, 1e-9);
    // The cycle has no delay, whatever delay a run has reached; and the run keeps its delay.
    Simulation.DevelopmentDelay = 4;
    EXPECT_EQ(SumKcTrOverCycle(days, transpiration, temperatures, 369.41), dayCrop);
    EXPECT_EQ(Simulation.DevelopmentDelay, 4);
    Simulation.DevelopmentDelay = 0;

    // 550 ppm lowers every day's KcTr by 5 % (no ageing decline here).
    const double highCO2 = SumKcTrOverCycle(days, transpiration, temperatures, 550.0);
    EXPECT_NEAR(highCO2, 0.95 * dayCrop, 1e-9);
}

TEST_F(CropResponse, SumKcTrOverCycleOfARegrowingCropStartsWithACanopy) {
    // A regrowing crop transpires from day 1; a sown one only after emergence.
    const CropTranspiration transpiration{.KcTrx = 1.1, .KcDecline = 0.0, .CCeffectProcent = 50};
    const GrowingTemperatures temperatures{
        .Tbase = 10.0, .Tupper = 30.0, .TminDefault = 12.0, .TmaxDefault = 28.0};
    auto sumFrom = [&](int DaysToCCini) {
        const CanopyCycle crop{.DaysToCCini = DaysToCCini,
                               .GDDaysToCCini = DaysToCCini == 0 ? 0 : -9,
                               .L0 = 5,
                               .L12 = 40,
                               .L123 = 80,
                               .L1234 = 110,
                               .CCo = CCo,
                               .CCx = CCx,
                               .CGC = 0.12,
                               .CDC = 0.1};
        return SumKcTrOverCycle(crop, transpiration, temperatures, 369.41);
    };
    const double sown = sumFrom(0);
    const double regrowth = sumFrom(10);
    const double fromFullCanopy = sumFrom(-9);
    EXPECT_GT(regrowth, sown);
    EXPECT_GT(fromFullCanopy, regrowth);
}
