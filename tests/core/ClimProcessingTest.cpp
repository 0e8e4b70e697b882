/*
 * Checks how ten-day ("decade") and monthly climate records are turned into daily values. The
 * first tests call the profile functions directly and compare them with worked numbers or with the
 * mean or total they must keep. The later ones write a small series file, set the global path and
 * record for it, and call the spreading functions with a day number. Those functions pick the
 * record holding that day and its neighbours, so the expected days come from the profile functions
 * given the same three values.
 */
#include "core/ClimProcessing.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "runtime/InOutError.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

class ClimProcessing : public testing::Test {
protected:
    // A series file: 8 header lines, then one record per line; sets the record of the series.
    std::string Series(const std::string& name, const std::vector<std::string>& records, int kind, int day,
                       int month, int year, rep_clim& record) {
        std::string text = "test series\n";
        for (int i = 2; i <= 8; ++i)
            text += "header line " + std::to_string(i) + "\n";
        for (const std::string& r : records)
            text += r + "\n";
        folder_.Write(name, text);
        // The header lines are mere filler, so kind, start and count are set here in the record.
        // Path and record must describe the same file, which is why callers assign the returned
        // path in the same statement.
        record.SeriesKind = kind;
        record.PeriodStartDay = day;
        record.PeriodStartMonth = month;
        record.PeriodStartYear = year;
        record.RecordCount = static_cast<int>(records.size());
        return folder_.Path(name);
    }

    // Google Test builds a new fixture for each test, so files written by one test do not meet
    // those of another.
    test::ProgramFolder folder_;
};

// The array has room for the longest decade, 11 days; only the first n count, and n must be at
// least 1.
double Mean(const std::array<double, 11>& v, int n) {
    return std::accumulate(v.begin(), v.begin() + n, 0.0) / n;
}

// The event table has 31 slots whatever the period's length. Slots from n on must repeat the
// period's last day with a value of 0.
void ExpectTail(const rep_SimulationEventsDbl& t, int n, int lastDay) {
    for (int i = n; i < 31; ++i) {
        EXPECT_EQ(t[i].DayNr, lastDay) << i;
        EXPECT_EQ(t[i].Param, 0.0) << i;
    }
}

} // namespace

TEST_F(ClimProcessing, DecadeProfileThroughThreeDecades) {
    // The values rise by 0.1 a day and average (4.55 + 5.45) / 2 = 5.0, the middle decade's own
    // mean.
    const std::array<double, 10> expected = {4.55, 4.65, 4.75, 4.85, 4.95, 5.05, 5.15, 5.25, 5.35, 5.45};
    const auto v = DecadeProfile(4.0, 5.0, 6.0, 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(v[i], expected[i], 1e-12) << i;
    // An 11-day decade: the 6th day takes UMid.
    const auto v11 = DecadeProfile(4.0, 5.0, 6.0, 11);
    EXPECT_NEAR(v11[5], 5.0, 1e-12);
    EXPECT_NEAR(Mean(v11, 11), 5.0, 1e-12);
}

TEST_F(ClimProcessing, DecadeProfileKeepsTheMeanForEveryDecadeLength) {
    // The fixed seed makes each run draw the same values. The range reaches below zero, so
    // negative means are covered too.
    std::mt19937 gen(12345);
    std::uniform_real_distribution<double> value(-10.0, 40.0);
    for (int trial = 0; trial < 200; ++trial) {
        const double C1 = value(gen), C2 = value(gen), C3 = value(gen);
        // Third decades run from 8 days (February) to 11 (31-day months); the others have 10.
        for (int n = 8; n <= 11; ++n)
            EXPECT_NEAR(Mean(DecadeProfile(C1, C2, C3, n), n), C2, 1e-9)
                << C1 << " " << C2 << " " << C3 << " " << n;
    }
}

TEST_F(ClimProcessing, MonthlyCurvePassesThroughTheCumulativeTotals) {
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> value(0.0, 300.0);
    for (int trial = 0; trial < 50; ++trial) {
        const double C1 = value(gen), C2 = value(gen), C3 = value(gen);
        for (int t0 : {0, 30, 60}) {
            const auto v = MonthProfile(C1, C2, C3, t0, 30);
            // The offset t0 says which month of the three-month window is wanted: 0, 30 or 60 days
            // in gives the first, second or third total.
            const double expected = t0 == 0 ? C1 : (t0 == 30 ? C2 : C3);
            EXPECT_NEAR(std::accumulate(v.begin(), v.begin() + 30, 0.0), expected, 1e-9);
        }
    }
    // A steady 3 mm/day: every day 3, also the 31st.
    const auto steady = MonthProfile(90.0, 90.0, 90.0, 30, 31);
    for (int i = 0; i < 31; ++i)
        EXPECT_NEAR(steady[i], 3.0, 1e-12) << i;
}

TEST_F(ClimProcessing, MonthlyRainSplitsIntoThreeDecades) {
    auto v = MonthRainProfile(0.0, 60.0, 0.0, 30);
    // With dry neighbours the decades get 26/81, 29/81 and 26/81 of the 60 mm. The first is 19.26
    // mm, or 1.926 mm on each of its 10 days.
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(v[i], 26.0 * 60.0 / 81.0 / 10.0, 1e-12);
    for (int i = 10; i < 20; ++i)
        EXPECT_NEAR(v[i], 29.0 * 60.0 / 81.0 / 10.0, 1e-12);
    EXPECT_NEAR(v[0], 1.926, 0.0005);
    // The days add up to the month's total when no decade is negative, for every month length.
    for (int n = 28; n <= 31; ++n) {
        v = MonthRainProfile(40.0, 75.0, 20.0, n);
        EXPECT_NEAR(std::accumulate(v.begin(), v.begin() + n, 0.0), 75.0, 1e-9) << n;
    }
    // A month without rain stays dry even between wet ones. The weights alone would give its first
    // decade (5 * 100 - 4 * 100) / 81, about 1.2 mm.
    v = MonthRainProfile(100.0, 0.0, 100.0, 30);
    for (double d : v)
        EXPECT_EQ(d, 0.0);
    v = MonthRainProfile(200.0, 10.0, 0.0, 31);
    // First decade: 5 * 200 + 26 * 10 = 1260. Second: 29 * 10 - 200 = 90. Third: 26 * 10 - 4 * 200
    // = -540, which is cut to 0, so here the days add up to more than the month's 10 mm.
    EXPECT_NEAR(v[0], 1260.0 / 81.0 / 10.0, 1e-12);
    EXPECT_NEAR(v[10], 90.0 / 81.0 / 10.0, 1e-12);
    for (int i = 20; i < 31; ++i)
        EXPECT_EQ(v[i], 0.0); // a negative third decade gives no rain
}

TEST_F(ClimProcessing, DecadeEToFromTheFile) {
    // Decades from 11 January 2010: 4, 5, 6 mm/day; the middle one is the 11-day third decade of January.
    EToFileFull = Series("a.ETo", {"4.0", "5.0", "6.0"}, SeriesDecadal, 11, 1, 2010, EToRecord);
    rep_SimulationEventsDbl t;
    SpreadDecadeETo(DateToDayNumber(25, 1, 2010), t);
    const auto v = DecadeProfile(4.0, 5.0, 6.0, 11);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(t[i].DayNr, DateToDayNumber(21 + i, 1, 2010));
        EXPECT_NEAR(t[i].Param, v[i], 1e-12);
    }
    ExpectTail(t, 11, DateToDayNumber(31, 1, 2010));

    // The first decade of the series extrapolates its predecessor: C1 = 4 + (4 - 5) / 4.
    SpreadDecadeETo(DateToDayNumber(11, 1, 2010), t);
    const auto first = DecadeProfile(3.75, 4.0, 5.0, 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(t[i].Param, first[i], 1e-12);
    // And the last one its successor.
    SpreadDecadeETo(DateToDayNumber(1, 2, 2010), t);
    // The missing successor is 6 + (6 - 5) / 4 = 6.25.
    const auto last = DecadeProfile(5.0, 6.0, 6.25, 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(t[i].Param, last[i], 1e-12);

    // A decade of 0 mm/day stays 0 whatever its neighbours.
    EToFileFull = Series("b.ETo", {"4.0", "0.0", "6.0"}, SeriesDecadal, 11, 1, 2010, EToRecord);
    SpreadDecadeETo(DateToDayNumber(25, 1, 2010), t);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(t[i].Param, 0.0);
    // A day outside the series is refused with the file named.
    EXPECT_THROW(SpreadDecadeETo(DateToDayNumber(25, 3, 2010), t), rt::InOutError);
}

TEST_F(ClimProcessing, DecadeRainIsSpreadEvenly) {
    RainFileFull = Series("a.PLU", {"33.0"}, SeriesDecadal, 21, 2, 2012, RainRecord);
    rep_SimulationEventsDbl t;
    SpreadDecadeRain(DateToDayNumber(25, 2, 2012), t);
    // The rain record is the decade's total, unlike ETo's daily mean. In the leap year 2012 the
    // decade from 21 February has 9 days, so each gets 33 / 9 mm.
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(t[i].Param, 33.0 / 9.0, 1e-12);
    ExpectTail(t, 9, DateToDayNumber(29, 2, 2012));
}

TEST_F(ClimProcessing, MonthlySeriesFromTheFile) {
    RainFileFull = Series("m.PLU", {"0", "60", "0"}, SeriesMonthly, 1, 1, 2010, RainRecord);
    rep_SimulationEventsDbl t;
    SpreadMonthRain(DateToDayNumber(10, 2, 2010), t);
    const auto rain = MonthRainProfile(0.0, 60.0, 0.0, 28);
    for (int i = 0; i < 28; ++i) {
        EXPECT_EQ(t[i].DayNr, DateToDayNumber(1 + i, 2, 2010));
        EXPECT_NEAR(t[i].Param, rain[i], 1e-12);
    }
    ExpectTail(t, 28, DateToDayNumber(28, 2, 2010));
    // The first month of a rain series repeats itself as its predecessor.
    SpreadMonthRain(DateToDayNumber(10, 1, 2010), t);
    EXPECT_EQ(t[0].Param, 0.0);

    // Monthly ETo of four months: the second month is the middle of its window.
    EToFileFull = Series("m.ETo", {"2", "3", "5", "4"}, SeriesMonthly, 1, 3, 2010, EToRecord);
    SpreadMonthETo(DateToDayNumber(5, 4, 2010), t);
    // Daily means become totals of 30-day months: 2, 3 and 5 mm/day give 60, 90 and 150. April is
    // the middle month, hence offset 30.
    const auto eto = MonthProfile(60.0, 90.0, 150.0, 30, 30);
    for (int i = 0; i < 30; ++i)
        EXPECT_NEAR(t[i].Param, eto[i], 1e-12);
    SpreadMonthETo(DateToDayNumber(5, 6, 2010), t); // the last month
    // June has no successor, so the window slides back to April, May and June (3, 5, 4 mm/day) and
    // June is read at offset 60.
    const auto lastMonth = MonthProfile(90.0, 150.0, 120.0, 60, 30);
    for (int i = 0; i < 30; ++i)
        EXPECT_NEAR(t[i].Param, lastMonth[i], 1e-12);
}

TEST_F(ClimProcessing, TemperaturesKeepTheirSign) {
    TemperatureFileFull = Series("a.TMP", {"  -5.0   3.0"}, SeriesMonthly, 1, 1, 2010, TemperatureRecord);
    rep_SimulationEventsDbl tmin, tmax;
    SpreadMonthTemperature(DateToDayNumber(15, 1, 2010), tmin, tmax);
    // The only record serves as its own neighbours, so the curve is flat. The minimum stands first
    // on the line, and leading blanks are allowed.
    for (int i = 0; i < 31; ++i) {
        EXPECT_NEAR(tmin[i].Param, -5.0, 1e-12);
        EXPECT_NEAR(tmax[i].Param, 3.0, 1e-12);
    }
}

TEST_F(ClimProcessing, DecadeTemperaturesOfASeriesNotLinkedToAYear) {
    std::vector<std::string> records;
    // Record k holds k and k + 10, so the results show which records were read.
    for (int k = 1; k <= 36; ++k)
        records.push_back(std::to_string(k) + " " + std::to_string(k + 10));
    // A start year of 1901 marks a series valid for any year; the day's place in the year picks
    // the record.
    TemperatureFileFull = Series("y.TMP", records, SeriesDecadal, 1, 1, 1901, TemperatureRecord);
    rep_SimulationEventsDbl tmin, tmax;
    // 15 March 2015 is decade 8 of the year.
    SpreadDecadeTemperature(DateToDayNumber(15, 3, 2015), tmin, tmax);
    const auto vmin = DecadeProfile(7.0, 8.0, 9.0, 10);
    const auto vmax = DecadeProfile(17.0, 18.0, 19.0, 10);
    for (int i = 0; i < 10; ++i) {
        // The days carry the year asked for, 2015, not the 1901 of the series.
        EXPECT_EQ(tmin[i].DayNr, DateToDayNumber(11 + i, 3, 2015));
        EXPECT_NEAR(tmin[i].Param, vmin[i], 1e-12);
        EXPECT_NEAR(tmax[i].Param, vmax[i], 1e-12);
    }
}
