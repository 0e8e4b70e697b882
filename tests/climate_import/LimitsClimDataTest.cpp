#include "climate_import/LimitsClimData.h"

#include "climate_import/GlobalEToCalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <utility>

namespace {

constexpr double Lat = 50.8;
constexpr int Alt = 100;

// Bounds of a code for day 180 at the test station, with the default limits unless given.
std::pair<double, double> Bounds(int code, int kind = 0, const rep_ClimLimits& limits = {},
                                 bool fromAlt = true, int J = 180) {
    double upper = -1234, lower = -1234;
    ParameterLimits(code, limits, fromAlt, upper, lower, kind, J, Lat, Alt, 0.75);
    return {lower, upper};
}

TEST(ClimLimits, DefaultsOfTheRecord) {
    const rep_ClimLimits l;
    EXPECT_EQ(l.TminLimit, -15);
    EXPECT_EQ(l.TmaxLimit, 45);
    EXPECT_EQ(l.RHminLimit, 15);
    EXPECT_EQ(l.UmaxLimit, 8);
    EXPECT_EQ(l.Deviation, 5);
    EXPECT_EQ(l.EToMaxLimit, 10);
    EXPECT_EQ(l.RainMaxDay, 300);
    EXPECT_EQ(l.RainMaxDecade, 1000);
    EXPECT_EQ(l.RainMaxMonth, 2000);
}

TEST(ClimLimits, BoundsOfEveryCodeFromTheDefaultLimits) {
    struct Case {
        int code;
        double lower, upper;
    };
    // Worked by hand: e°(-15)·0.15 = 0.028569 kPa, e°(45) = 9.582483 kPa; 8 m/s in the wind units;
    // day 180 at 50.8°N: N = 16.2298 h, Ra = 41.5432, Rso = 0.752·Ra.
    const Case cases[] = {
        {101, -15, 45},
        {102, -15, 45},
        {103, -15, 40}, // no minimum temperature series holds more
        {210, -15, 45},
        {231, -15, 45},
        {232, -15, 45},
        {111, 5, 113},
        {112, 5, 113},
        {113, 5, 104},
        {211, 5, 113},
        {233, 5, 113},
        {234, 5, 113},
        {201, 15, 100},
        {202, 15, 100},
        {203, 15, 100},
        {221, 0.028569, 9.582483},
        {222, 0.285693, 95.824827},
        {223, 0.0041436, 1.389821},
        {224, 0.00028196, 0.0945718},
        {225, 0.214288, 71.874730},
        {301, 0, 8},
        {302, 0, 691.2},
        {303, 0, 15.552100},
        {304, 0, 26.246719},
        {401, 0, 17.041277},
        {402, 0, 1},
        {421, 0, 32.802530},
        {422, 0, 379.658910},
        {423, 0, 3280.252978},
        {424, 0, 13.388788},
        {425, 0, 783.474964},
        {431, 0, 32.802530},
        {432, 0, 379.658910},
        {435, 0, 783.474964},
        {501, 0, 10},
        {601, 0, 300},
        {602, 0, 11.811},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const auto [lower, upper] = Bounds(c.code);
        EXPECT_NEAR(lower, c.lower, 1e-6 + 1e-6 * std::abs(c.lower));
        EXPECT_NEAR(upper, c.upper, 1e-6 + 1e-6 * std::abs(c.upper));
    }
}

TEST(ClimLimits, BoundsFollowTheLimitsAndTheStation) {
    rep_ClimLimits l;
    l.TminLimit = -40;
    l.TmaxLimit = 30;
    l.RHminLimit = 50;
    l.UmaxLimit = 2;
    l.EToMaxLimit = 7;
    EXPECT_EQ(Bounds(103, 0, l), std::make_pair(-40.0, 30.0));
    EXPECT_EQ(Bounds(113, 0, l), std::make_pair(-40.0, 86.0));
    EXPECT_EQ(Bounds(203, 0, l), std::make_pair(50.0, 100.0));
    EXPECT_EQ(Bounds(301, 0, l), std::make_pair(0.0, 2.0));
    EXPECT_EQ(Bounds(501, 0, l), std::make_pair(0.0, 7.0));

    // A column that becomes a series holds no value its series refuses, whatever the limits.
    const rep_ClimLimits widest = WidestClimLimits();
    EXPECT_EQ(Bounds(101, 0, widest), std::make_pair(-20.0, 60.0));
    EXPECT_EQ(Bounds(111, 0, widest), std::make_pair(-4.0, 140.0));
    EXPECT_EQ(Bounds(103, 0, widest), std::make_pair(-40.0, 40.0));
    EXPECT_EQ(Bounds(102, 0, widest), std::make_pair(-40.0, 60.0)); // a mean makes no series
    EXPECT_EQ(Bounds(501, 0, widest), std::make_pair(0.0, 20.0));
    EXPECT_EQ(Bounds(601, 2, widest), std::make_pair(0.0, 9999.0));

    // Rain by the record kind.
    EXPECT_DOUBLE_EQ(Bounds(601, 1).second, 1000);
    EXPECT_DOUBLE_EQ(Bounds(601, 2).second, 2000);
    EXPECT_DOUBLE_EQ(Bounds(602, 2).second, 2000 * 0.03937);

    // Clear sky without the altitude correction: (as + bs)·Ra, here 0.75 at 100 m vs 0.752.
    EXPECT_NEAR(Bounds(421, 0, {}, false).second, 32.802530 / 0.752 * 0.75, 1e-6);
    // Deviation 0: the bound is the clear-sky radiation itself.
    rep_ClimLimits none;
    none.Deviation = 0;
    double Ra = 0, N = 0;
    CalculateRaAndDaylength(180, Lat, Ra, N);
    EXPECT_DOUBLE_EQ(Bounds(421, 0, none).second, 0.752 * Ra);
    EXPECT_DOUBLE_EQ(Bounds(401, 0, none).second, N);
}

TEST(ClimLimits, SunshineBoundNeverAboveADay) {
    rep_ClimLimits l;
    l.Deviation = 25;
    double Ra = 0, N = 0;
    CalculateRaAndDaylength(172, 66.0, Ra, N);
    ASSERT_GT(N, 19.2);
    double upper = 0, lower = -1;
    ParameterLimits(401, l, true, upper, lower, 0, 172, 66.0, 0, 0.75);
    EXPECT_DOUBLE_EQ(upper, 24.0);
    EXPECT_DOUBLE_EQ(lower, 0.0);
    EXPECT_DOUBLE_EQ(SunshineBound(16, 25), 20.0);
    EXPECT_DOUBLE_EQ(RadiationBound(30, 10), 33.0);
}

TEST(ClimLimits, CodesWithoutBoundsLeaveThemUntouched) {
    for (int code : {999, -9, 0, 104, 426, 430, 502, 603}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(CodeHasLimits(code));
        EXPECT_EQ(Bounds(code), std::make_pair(-1234.0, -1234.0));
        double upper = -1234, lower = -1234;
        EXPECT_FALSE(ColumnLimits(code, {}, true, 0, Lat, Alt, 0.75, upper, lower));
        EXPECT_DOUBLE_EQ(upper, -1234);
        EXPECT_DOUBLE_EQ(lower, -1234);
    }
}

TEST(ClimLimits, ColumnBoundsOfSunAndRadiationAreTheYearsLargest) {
    double upper = 0, lower = -1;
    // Longest day at 50.8°N: N = 16.2805 h (day 171); highest Ra 41.7502.
    ASSERT_TRUE(ColumnLimits(401, {}, true, 0, Lat, Alt, 0.75, upper, lower));
    EXPECT_NEAR(upper, 1.05 * 16.2805, 1e-4);
    EXPECT_DOUBLE_EQ(lower, 0.0);
    ASSERT_TRUE(ColumnLimits(421, {}, true, 0, Lat, Alt, 0.75, upper, lower));
    EXPECT_NEAR(upper, 32.965960, 1e-6);
    ASSERT_TRUE(ColumnLimits(432, {}, true, 0, Lat, Alt, 0.75, upper, lower));
    EXPECT_NEAR(upper, 32.965960 / 0.0864, 1e-5);
    // Southern station: the largest day lies in December, and still is found.
    ASSERT_TRUE(ColumnLimits(421, {}, true, 0, -Lat, Alt, 0.75, upper, lower));
    EXPECT_NEAR(upper, 35.177685, 1e-6);

    // Every other code: day 180 (the bounds of vapour pressure do not depend on the day).
    ASSERT_TRUE(ColumnLimits(601, {}, true, 1, Lat, Alt, 0.75, upper, lower));
    EXPECT_EQ(std::make_pair(lower, upper), std::make_pair(0.0, 1000.0));
    ASSERT_TRUE(ColumnLimits(402, {}, true, 0, Lat, Alt, 0.75, upper, lower));
    EXPECT_EQ(std::make_pair(lower, upper), std::make_pair(0.0, 1.0));
}

TEST(ClimLimits, BoundsAsWrittenAndTheRangeVerdict) {
    EXPECT_EQ(LimitText(45, 1), "  45.0");
    EXPECT_EQ(LimitText(9.582483, 4), " 9.5825"); // width 9 capped at 7
    EXPECT_EQ(LimitText(3280.252978, 2), "3280.25");
    EXPECT_EQ(LimitText(95.824827, 4), "95.8248");
    EXPECT_EQ(LimitText(691.2, 2), " 691.20");

    struct Case {
        const char* what;
        int code;
        double dataMin, dataMax, upper, lower;
        int decimals;
        RangeVerdict verdict;
    };
    const Case cases[] = {
        {"inside", 101, -3, 38, 45, -15, 1, RangeVerdict::WithinLimits},
        {"maximum on the bound", 101, -3, 45, 45, -15, 1, RangeVerdict::WithinLimits},
        {"minimum on the bound", 101, -15, 30, 45, -15, 1, RangeVerdict::WithinLimits},
        {"above", 101, -3, 45.1, 45, -15, 1, RangeVerdict::ExceedsLimits},
        {"below", 101, -15.1, 30, 45, -15, 1, RangeVerdict::ExceedsLimits},
        // Against the bound as shown: 32.966 is shown as 32.97, so 32.968 passes, 32.971 does not.
        {"rounded bound up", 421, 0, 32.968, 32.965960, 0, 2, RangeVerdict::WithinLimits},
        {"beyond the shown bound", 421, 0, 32.971, 32.965960, 0, 2, RangeVerdict::ExceedsLimits},
        // 0.028569 kPa is shown as 0.0286: a minimum of 0.02859 is below it.
        {"rounded bound low", 221, 0.02859, 3, 9.582483, 0.028569, 4, RangeVerdict::ExceedsLimits},
        {"disregarded column", 999, -1e9, 1e9, 0, 0, 1, RangeVerdict::NotRelevant},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ColumnRangeVerdict(c.code, c.dataMin, c.dataMax, c.upper, c.lower, c.decimals), c.verdict);
    }
    EXPECT_STREQ(RangeVerdictText(RangeVerdict::NotRelevant), "not relevant");
    EXPECT_STREQ(RangeVerdictText(RangeVerdict::WithinLimits), "within program limits");
    EXPECT_STREQ(RangeVerdictText(RangeVerdict::ExceedsLimits), "Range of climatic data exceeds limits");
}

TEST(ClimLimits, DialogTextsInBothLanguages) {
    EXPECT_EQ(LatitudeText(50.8, 0), "50° 48 North ");
    EXPECT_EQ(LatitudeText(50.8, 1), "50° 48 Nord ");
    EXPECT_EQ(LatitudeText(-22.37, 0), "22° 22 South ");
    EXPECT_EQ(LatitudeText(-22.37, 1), "22° 22 Sud ");
    EXPECT_EQ(LatitudeText(0.0, 0), "0° 0 North ");
    EXPECT_EQ(LatitudeText(12.9999, 0), "13° 0 North "); // never "12° 60"

    EXPECT_EQ(AltitudeCorrectionText(222, 0), "correction for altitude (222 m)");
    EXPECT_EQ(AltitudeCorrectionText(-50, 1), "correction pour altitude (-50 m)");

    EXPECT_EQ(DayOfYearText(172, 0), "21 June");
    EXPECT_EQ(DayOfYearText(172, 1), "21 Juin");
    EXPECT_EQ(DayOfYearText(1, 1), "1 Janvier");
    EXPECT_EQ(DayOfYearText(365, 0), "31 December");
}

TEST(ClimLimits, DaysOfLowestAndHighestRadiation) {
    int low = 0, high = 0;
    ExtremeRaDays(Lat, low, high);
    EXPECT_EQ(low, 354);
    EXPECT_EQ(high, 171);
    ExtremeRaDays(-Lat, low, high); // not quite the mirror: the Earth is nearest the Sun in January
    EXPECT_EQ(low, 172);
    EXPECT_EQ(high, 355);
    // At the equator Ra stays above 30 all year and peaks around the equinoxes; both are found.
    ExtremeRaDays(0.0, low, high);
    EXPECT_EQ(low, 174);
    EXPECT_EQ(high, 70);
    for (int J = 1; J <= 365; ++J) {
        double Ra = 0, N = 0;
        CalculateRaAndDaylength(J, 0.0, Ra, N);
        ASSERT_GT(Ra, 30.0) << J;
    }
}

TEST(ClimLimits, TemperatureSpinsKeepFiveDegreesApart) {
    rep_ClimLimits l;
    l.TminLimit = 45;
    l.TmaxLimit = 46;
    SpinTminLimit(l, true);
    EXPECT_EQ(l.TminLimit, 45);
    EXPECT_EQ(l.TmaxLimit, 50);

    l = {};
    l.TminLimit = 20;
    l.TmaxLimit = 25;
    SpinTmaxLimit(l, false);
    EXPECT_EQ(l.TmaxLimit, 24);
    EXPECT_EQ(l.TminLimit, 19);
    SpinTmaxLimit(l, true); // raising never pulls the minimum along
    EXPECT_EQ(l.TmaxLimit, 25);
    EXPECT_EQ(l.TminLimit, 19);

    // The floors and ceilings are what the temperature series hold: -40 for a minimum, 60 for a maximum.
    l = {};
    l.TminLimit = -40;
    l.TmaxLimit = -35;
    SpinTmaxLimit(l, false); // at its floor: nothing moves
    EXPECT_EQ(l.TmaxLimit, -35);
    EXPECT_EQ(l.TminLimit, -40);

    l = {};
    l.TminLimit = -40;
    SpinTminLimit(l, false);
    EXPECT_EQ(l.TminLimit, -40);
    l.TmaxLimit = 60;
    SpinTmaxLimit(l, true);
    EXPECT_EQ(l.TmaxLimit, 60);
}

TEST(ClimLimits, OtherSpinsStayInTheirRanges) {
    struct Case {
        const char* field;
        void (*spin)(rep_ClimLimits&, bool);
        int rep_ClimLimits::*member;
        int low, high;
    };
    const Case cases[] = {
        {"RHmin", SpinRHminLimit, &rep_ClimLimits::RHminLimit, 1, 90},
        {"Umax", SpinUmaxLimit, &rep_ClimLimits::UmaxLimit, 1, 15},
        {"Deviation", SpinDeviation, &rep_ClimLimits::Deviation, 0, 25},
        {"EToMax", SpinEToMaxLimit, &rep_ClimLimits::EToMaxLimit, 1, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        rep_ClimLimits l;
        l.*c.member = c.low + 1;
        c.spin(l, false);
        EXPECT_EQ(l.*c.member, c.low);
        c.spin(l, false);
        EXPECT_EQ(l.*c.member, c.low);
        l.*c.member = c.high - 1;
        c.spin(l, true);
        EXPECT_EQ(l.*c.member, c.high);
        c.spin(l, true);
        EXPECT_EQ(l.*c.member, c.high);
    }
}

TEST(ClimLimits, RainSpinsKeepDayDecadeMonthInOrder) {
    EXPECT_EQ(RainStepItem(0), 0);
    EXPECT_EQ(RainStepItem(1), 2);
    EXPECT_EQ(RainStepItem(2), 3);

    rep_ClimLimits l;
    SpinRainLimit(l, 0, 6, true); // day +100
    EXPECT_EQ(l.RainMaxDay, 400);
    EXPECT_EQ(RainBound(l, 0), 400);

    // Lowering the month below the decade drags the decade and, through it, the day down.
    l = {};
    l.RainMaxMonth = 305;
    SpinRainLimit(l, 2, 3, false); // month -10 -> 295
    EXPECT_EQ(l.RainMaxMonth, 295);
    EXPECT_EQ(l.RainMaxDecade, 295);
    EXPECT_EQ(l.RainMaxDay, 295);

    // Raising the day above the decade pushes the decade and, through it, the month up.
    l = {};
    l.RainMaxDay = 995;
    l.RainMaxMonth = 1000;
    SpinRainLimit(l, 0, 3, true); // day +10 -> 1005
    EXPECT_EQ(l.RainMaxDay, 1005);
    EXPECT_EQ(l.RainMaxDecade, 1005);
    EXPECT_EQ(l.RainMaxMonth, 1005);

    // Floors and ceilings of each kind.
    l = {};
    l.RainMaxDay = 3;
    SpinRainLimit(l, 0, 2, false);
    EXPECT_EQ(l.RainMaxDay, 1);
    l.RainMaxDay = 1990;
    l.RainMaxDecade = 4990;
    l.RainMaxMonth = 9990;
    SpinRainLimit(l, 0, 4, true);
    SpinRainLimit(l, 1, 4, true);
    SpinRainLimit(l, 2, 4, true);
    EXPECT_EQ(l.RainMaxDay, 2000);
    EXPECT_EQ(l.RainMaxDecade, 5000);
    EXPECT_EQ(l.RainMaxMonth, 9999); // what a rain series holds
}

TEST(ClimLimits, UnitsOfTheDialog) {
    EXPECT_NEAR(VapourPressureInUnit(1.0, 0), 10.0, 1e-12);
    EXPECT_NEAR(VapourPressureInUnit(101.325, 2), 1.0, 1e-12);
    EXPECT_NEAR(WindSpeedInUnit(1.0, 0), 86.4, 1e-12);
    EXPECT_NEAR(WindSpeedInUnit(0.3048, 2), 1.0, 1e-12);
    EXPECT_NEAR(RadiationInUnit(2.45, 2), 1.0, 1e-12);
    EXPECT_NEAR(RainInInch(100), 3.937, 1e-12);

    int e = -1, u = -1, r = -1;
    const int plain[] = {101, 103, 221, 301, 421, 999};
    UnitItemsOfColumns(plain, 6, e, u, r);
    EXPECT_EQ(std::make_tuple(e, u, r), std::make_tuple(0, 0, 2)); // mbar, km/day, mm/day
    const int other[] = {225, 304, 423};
    UnitItemsOfColumns(other, 3, e, u, r);
    EXPECT_EQ(std::make_tuple(e, u, r), std::make_tuple(3, 2, 1)); // mmHg, ft/sec, J/cm2.day
    const int more[] = {223, 303, 422};
    UnitItemsOfColumns(more, 3, e, u, r);
    EXPECT_EQ(std::make_tuple(e, u, r), std::make_tuple(1, 1, 0)); // psi, knot, W/m2
    UnitItemsOfColumns(more, 0, e, u, r);
    EXPECT_EQ(std::make_tuple(e, u, r), std::make_tuple(0, 0, 2));
}

} // namespace
