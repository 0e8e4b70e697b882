// The cutting-interval estimator without its window: the canopy curve inverted, the days to near-full
// cover (ending on every input), the temperature of an interval around a month, and the production.
#include "crop_tools/RegrowthPlus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/CropResponse.h"
#include "core/Global.h"

namespace {

// Gives a table whose values identify their month: Months(0.0) holds 0 for January, 4 for May and
// 11 for December, so a wrong month or weight shows up in an average.
MonthlyValues Months(double first) {
    MonthlyValues v{};
    for (int k = 0; k < 12; ++k)
        v[static_cast<std::size_t>(k)] = first + k; // January first, one degree more each month
    return v;
}

} // namespace

TEST(RegrowthPlus, DaysToNearFullCanopyEndOnEveryInput) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        bool days;
        int CCcut;
        // The flag days selects which growth coefficient counts, CGCday or CGCgdd; the one that
        // does not apply is filled with -9.
        double CCo, CCx, CGCday, CGCgdd, Tmin, Tmax;
        int expected;
    };
    // From CCo = 0.05 to 0.98 x 0.9 with CGC 0.1: t2 = ln(0.25 x 0.81 / (0.05 x 0.018)) / 0.1 = 54.16.
    const double t2 = std::log(0.25 * 0.81 / (0.05 * 0.9 * 0.02)) / 0.1;
    // Starting from a cover of 0.3 saves the time the curve needs to get there from CCo: ln(6) /
    // 0.1 = 17.92 days, which leaves 36.24 and rounds to 36.
    const double from30 = t2 - std::log(0.3 / 0.05) / 0.1;
    // A cut at 90 % is already above 0.98 x 0.9 = 0.882 and needs no days. At 1e-6 a day the curve
    // would take some 5.4 million days, which counts as never reached, like the inputs that give
    // no usable number.
    const Case cases[] = {
        {"from CCo (CCcut 0)", true, 0, 0.05, 0.9, 0.1, -9, 5, 25, static_cast<int>(std::lround(t2))},
        {"from 30 %", true, 30, 0.05, 0.9, 0.1, -9, 5, 25, static_cast<int>(std::lround(from30))},
        {"cut above 98 % of CCx", true, 90, 0.05, 0.9, 0.1, -9, 5, 25, 0},
        // 15 degree-days a day (Tbase 10): the degree-day time spread over the days.
        {"degree-days", false, 0, 0.05, 0.9, -9, 0.01, 20, 30,
         static_cast<int>(std::lround(10.0 * t2 / 15.0))},
        {"no growing degrees", false, 0, 0.05, 0.9, -9, 0.01, 0, 8, NeverReached},
        {"no growth coefficient", true, 0, 0.05, 0.9, 0.0, -9, 5, 25, NeverReached},
        {"no cover to grow from", true, 0, 0.0, 0.9, 0.1, -9, 5, 25, NeverReached},
        {"not a number", true, 0, nan, 0.9, 0.1, -9, 5, 25, NeverReached},
        {"infinite maximum", true, 0, 0.05, inf, 0.1, -9, 5, 25, NeverReached},
        {"slow growth beyond the limit", true, 0, 0.05, 0.9, 1e-6, -9, 5, 25, NeverReached},
    };
    // The expected 15 degree-days a day, the mean of 20 and 30 less the base of 10, are worked out
    // for this method, so it is set before the cases run.
    ProgramSettings.GDDMethod = 1;
    for (const Case& c : cases) {
        EXPECT_EQ(DaysToNearFullCanopy(c.days, c.CCcut, c.CCo, c.CCx, c.CGCday, c.CGCgdd, 10.0, 30.0, c.Tmin,
                                       c.Tmax),
                  c.expected)
            << c.what;
    }
}

TEST(RegrowthPlus, AnIntervalTakesItsMonthAndTheNeighboursOverTheYearEnd) {
    const MonthlyValues tmin = Months(0.0), tmax = Months(10.0);
    struct Case {
        int L, m;
        double tmin;
    };
    // An interval longer than its month takes the surplus equally from both sides. For 60 days
    // around January that is 15 days of December (11), 30 of January (0) and 15 of February (1), a
    // mean of 3.0; 150 days around December reach two months out on each side.
    const Case cases[] = {
        {31, 5, 4.0},                                      // May alone
        {32, 5, (1 * 3.0 + 30 * 4.0 + 1 * 5.0) / 32.0},    // weights 1, 30, 1
        {60, 1, (15 * 11.0 + 30 * 0.0 + 15 * 1.0) / 60.0}, // December, January, February
        {150, 12, (30 * 9.0 + 30 * 10.0 + 30 * 11.0 + 30 * 0.0 + 30 * 1.0) / 150.0},
    };
    for (const Case& c : cases) {
        const IntervalTemperature t = IntervalAirTemperature(c.L, c.m, tmin, tmax, 5.0, 30.0, -9.0);
        EXPECT_NEAR(t.Tmin, c.tmin, 1e-9) << c.L << " days in month " << c.m;
        EXPECT_NEAR(t.Tmax, c.tmin + 10.0, 1e-9);
        EXPECT_DOUBLE_EQ(t.Ks, 1.0) << "no cold stress without a degree-day threshold";
    }
    // Month -9 stands for no month: the default temperatures apply and the tables are left out, so
    // the mean is (2 + 12) / 2 = 7, where the tables would average 10.5 over the year.
    ProgramSettings.DefaultTmin = 2.0;
    ProgramSettings.DefaultTmax = 12.0;
    const IntervalTemperature none = IntervalAirTemperature(60, -9, tmin, tmax, 5.0, 30.0, -9.0);
    EXPECT_DOUBLE_EQ(none.Tmean, 7.0);
}

TEST(RegrowthPlus, TheWarmestMonthIsTheEarlierOfEquals) {
    MonthlyValues tmin{}, tmax{};
    tmin.fill(0.0);
    tmax.fill(10.0);
    // Index 6 is July, with a mean of (0 + 30) / 2 = 15. August reaches the same 15 through its
    // minimum, and the result counts months from 1, hence 7.
    tmax[6] = 30.0;
    tmin[7] = 20.0; // August as warm as July
    EXPECT_EQ(ChooseWarmestMonth(tmin, tmax), 7);
}

TEST(RegrowthPlus, ScaleLabelsAndFertilityClasses) {
    EXPECT_NEAR(RegrowthScaleTop(0.9), 1.0, 1e-9);
    EXPECT_NEAR(RegrowthScaleTop(0.99), 1.2, 1e-9);
    // Even an infinite cover must give a finite top for the scale.
    EXPECT_LE(RegrowthScaleTop(std::numeric_limits<double>::infinity()), 1.21);
    // The language is a global: the test switches it for one French text and sets it back to 0 for
    // the tests that follow.
    Language = 0;
    EXPECT_EQ(SoilFertilityClassText(2), " non limiting");
    EXPECT_EQ(SoilFertilityClassText(3), " near optimal");
    EXPECT_EQ(SoilFertilityClassText(55), " about half");
    EXPECT_EQ(SoilFertilityClassText(56), " poor");
    EXPECT_EQ(SoilFertilityClassText(66), " very poor");
    Language = 1;
    EXPECT_EQ(SoilFertilityClassText(56), " faible");
    Language = 0;
}

TEST(RegrowthPlus, ProductionFollowsTranspirationCO2AndFertility) {
    const RegrowthStart start = RegrowthStartPoint(20, 0.05, 0.9, 0.1, -9, true);
    EXPECT_DOUBLE_EQ(start.C0, 0.2);
    // 369.41 is the CO2 concentration the other sums are compared with: a lower one changes
    // nothing, 550 lowers the sum to 95 %, and the last argument scales the sum in proportion.
    const double base = SumRelativeTranspiration(40, start, true, 0.05, 0.1, 0.9, 0, 1.1, 369.41, 1.0);
    EXPECT_GT(base, 0.0);
    EXPECT_DOUBLE_EQ(SumRelativeTranspiration(40, start, true, 0.05, 0.1, 0.9, 0, 1.1, 300.0, 1.0), base);
    EXPECT_NEAR(SumRelativeTranspiration(40, start, true, 0.05, 0.1, 0.9, 0, 1.1, 550.0, 1.0), 0.95 * base,
                1e-9);
    EXPECT_NEAR(SumRelativeTranspiration(40, start, true, 0.05, 0.1, 0.9, 0, 1.1, 369.41, 0.5), 0.5 * base,
                1e-9);

    // Worked through: the biomass is 0.5 x 15 x 20 / 100 = 1.5, the dry yield 80 % of it or 1.2,
    // and at 25 % dry matter the fresh yield is 1.2 / 0.25 = 4.8. Without a usable dry matter
    // content the fresh yield is -9.
    const RegrowthProduction p = RegrowthProductionOf(20.0, 50, 15.0, 80, 25);
    EXPECT_DOUBLE_EQ(p.Biomass, 0.5 * 15.0 * 20.0 / 100.0);
    EXPECT_DOUBLE_EQ(p.DryYield, 0.8 * p.Biomass);
    EXPECT_DOUBLE_EQ(p.FreshYield, p.DryYield / 0.25);
    EXPECT_EQ(RegrowthProductionOf(20.0, 0, 15.0, 80, -9).FreshYield, -9.0);
    EXPECT_EQ(RegrowthProductionOf(20.0, 0, 15.0, 80, 0).FreshYield, -9.0) << "no division by a zero content";
}
