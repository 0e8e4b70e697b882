/*
 * Turns a climate series recorded per decade or per month into daily values for the period that
 * holds a given day. The Spread functions share one path: find the period, find the position of
 * its record, read the series from its start as far as needed, shape the days and fill a table of
 * 31 rows. Except for decade rain, which is spread evenly, the shape also depends on the
 * neighbouring records. The position is computed from the shared series description and the values
 * come from the shared file name, so both must belong to the same series.
 */
#include "core/ClimProcessing.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/RunDays.h"
#include "core/SeriesReaders.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

namespace {

int MonthLength(int Month, int Year) {
    return (Month == 2 && IsLeapYear(Year)) ? 29 : DaysInMonth[Month - 1];
}

int DecadeOfDay(int DayOfMonth) {
    return DayOfMonth > 20 ? 3 : (DayOfMonth > 10 ? 2 : 1);
}

// The period that holds a day: its decade (1..3, or 0 for a month), month, year, first day and length.
struct Period {
    int Decade = 0;
    int Month = 1;
    int Year = 1901;
    int FirstDay = 0;
    int Length = 0;
};

Period DecadeOf(int Day) {
    int d, m, y;
    DayNumberToDate(Day, d, m, y);
    Period p;
    p.Decade = DecadeOfDay(d);
    p.Month = m;
    p.Year = y;
    p.FirstDay = DateToDayNumber(10 * (p.Decade - 1) + 1, m, y);
    // The third decade takes what the month leaves, 8 to 11 days, which is why the decade profiles
    // have room for 11 values.
    p.Length = (p.Decade < 3) ? 10 : MonthLength(m, y) - 20;
    return p;
}

Period MonthOf(int Day) {
    int d, m, y;
    DayNumberToDate(Day, d, m, y);
    Period p;
    p.Month = m;
    p.Year = y;
    p.FirstDay = DateToDayNumber(1, m, y);
    p.Length = MonthLength(m, y);
    return p;
}

// Position (1-based) of the record of period p in the series. A series not linked to a year counts its
// records from its first period in the year of the day (from the year before, when the day comes
// before that first period in its year, for a series that runs over the turn of the year).
int RecordOfPeriod(const rep_clim& rec, const std::string& file, const Period& p) {
    const bool decades = p.Decade > 0;
    const int startDecade = decades ? DecadeOfDay(rec.PeriodStartDay) : 0;
    int year0 = rec.PeriodStartYear;
    if (WithoutYears(year0)) {
        year0 = p.Year;
        // A series that starts in October and is asked for February goes back one year, so a
        // monthly record is 12 + (2 - 10) + 1 = 5. For months both decades are 0, so the second
        // test never applies.
        if (p.Month < rec.PeriodStartMonth || (p.Month == rec.PeriodStartMonth && p.Decade < startDecade))
            year0 = p.Year - 1;
    }
    const int perYear = decades ? 36 : 12;
    const int perMonth = decades ? 3 : 1;
    // Counts the periods since the start, plus one: from the first decade of January to the second
    // of March in the same year it gives 2 * 3 + 1 + 1 = 8.
    const int k = (p.Year - year0) * perYear + (p.Month - rec.PeriodStartMonth) * perMonth +
                  (decades ? p.Decade - startDecade : 0) + 1;
    // The callers index with k - 1 and k - 2, so a position outside the series must not get past
    // this point.
    if (k < 1 || k > rec.RecordCount)
        throw rt::InOutError(file, 0,
                             "the series holds no record for " + rt::Trim(DayNumberToText(p.FirstDay)) +
                                 ": choose a period within the series, or a longer series");
    return k;
}

// The first `count` records of a series.
std::vector<rep_SeriesRecord> FirstRecords(const std::string& file, SeriesValues values, int count) {
    SeriesRecordReader reader(file, values);
    std::vector<rep_SeriesRecord> records;
    // The max keeps a negative count from becoming a huge unsigned size.
    records.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        records.push_back(reader.Next());
    return records;
}

// The first `count` records of a rain or ETo series.
std::vector<double> ReadValues(const std::string& file, SeriesValues kind, int count) {
    std::vector<double> values;
    for (const rep_SeriesRecord& r : FirstRecords(file, kind, count))
        values.push_back(r.Value);
    return values;
}

// The first `count` records of a temperature series (minimum and maximum of a record).
void ReadTemperatures(const std::string& file, int count, std::vector<double>& Tmin,
                      std::vector<double>& Tmax) {
    Tmin.clear();
    Tmax.clear();
    for (const rep_SeriesRecord& r : FirstRecords(file, SeriesValues::MinMax, count)) {
        Tmin.push_back(r.Tmin());
        Tmax.push_back(r.Tmax);
    }
}

// Values C1, C2, C3 of the previous, the target and the next decade (record k of n, values 0-based).
struct Three {
    double C1, C2, C3;
};

// Needs at least the records counted by RecordsNeeded. At an end of the series the missing
// neighbour is extrapolated by a quarter of the adjacent step: with records 4 and 6, the second
// one gets 6 + 2 / 4 = 6.5 as its next value.
Three DecadeNeighbours(const std::vector<double>& r, int k, int n) {
    if (n == 1) return {r[0], r[0], r[0]};
    if (n == 2) {
        if (k == 2) return {r[0], r[1], r[1] + (r[1] - r[0]) / 4.0};
        return {r[0] + (r[0] - r[1]) / 4.0, r[0], r[1]};
    }
    if (k == 1) return {r[0] + (r[0] - r[1]) / 4.0, r[0], r[1]};
    if (k == n) return {r[n - 2], r[n - 1], r[n - 1] + (r[n - 1] - r[n - 2]) / 4.0};
    return {r[k - 2], r[k - 1], r[k]};
}

// Monthly ETo or temperature: 30-day sums of the three months and the start t0 of the target month.
Three MonthNeighbours(const std::vector<double>& r, int k, int n, int& t0) {
    Three c;
    t0 = 30;
    if (n == 1) {
        c = {r[0], r[0], r[0]};
    } else if (n == 2) {
        c = (k == 2) ? Three{r[0], r[1], r[1]} : Three{r[0], r[0], r[1]};
    } else if (n == 3) {
        c = {r[0], r[1], r[2]};
        t0 = 30 * (k - 1);
    } else if (k == 1) {
        c = {r[0], r[1], r[2]};
        t0 = 0;
    } else if (k == n) {
        c = {r[n - 3], r[n - 2], r[n - 1]};
        t0 = 60;
    } else {
        c = {r[k - 2], r[k - 1], r[k]};
    }
    // The records are daily means, so 5 mm/day becomes a sum of 150 over 30 days.
    return {30.0 * c.C1, 30.0 * c.C2, 30.0 * c.C3};
}

Three MonthRainNeighbours(const std::vector<double>& r, int k, int n) {
    if (n == 1) return {r[0], r[0], r[0]};
    if (k == 1) return {r[0], r[0], r[1]};
    if (k == n) return {r[n - 2], r[n - 1], r[n - 1]};
    return {r[k - 2], r[k - 1], r[k]};
}

// Records that the neighbours of record k need.
int RecordsNeeded(int k, int n, bool monthly) {
    // The first month also needs the third record, because MonthNeighbours then takes months 1 to
    // 3.
    if (monthly && k == 1) return std::min(n, 3);
    return std::min(n, std::max(k + 1, 2));
}

template <typename Values>
void FillTable(rep_SimulationEventsDbl& Table, const Period& p, const Values& values, bool notNegative) {
    // All 31 rows are written, so nothing of an earlier, longer period remains: after a decade of
    // 8 days, the other 23 rows repeat its last day with 0.
    for (int i = 0; i < 31; ++i) {
        if (i < p.Length) {
            Table[i].DayNr = p.FirstDay + i;
            // A profile can dip below zero beside a much higher neighbour. That is cut off for ETo
            // and rain, but temperatures may be negative.
            Table[i].Param = notNegative ? std::max(values[i], 0.0) : values[i];
        } else {
            Table[i].DayNr = p.FirstDay + p.Length - 1;
            Table[i].Param = 0.0;
        }
    }
}

} // namespace

// Two straight lines that meet in the middle of the decade, read at the centre of each day. With
// 4, 6, 4 and 10 days the ends are 5 and the top is 7: the days rise from 5.2 to 6.8 and fall back
// to 5.2, with a mean of 6.
std::array<double, 11> DecadeProfile(double C1, double C2, double C3, int n) {
    const double ULeft = (C1 + C2) / 2.0;
    const double URight = (C2 + C3) / 2.0;
    // Follows from asking that the mean of both lines, (ULeft + 2 UMid + URight) / 4, equals C2.
    const double UMid = 2.0 * C2 - (ULeft + URight) / 2.0;
    const double half = n / 2.0;
    std::array<double, 11> v{};
    for (int i = 1; i <= n && i <= 11; ++i) {
        if (i <= half + 0.01) {
            v[i - 1] = ULeft + (i - 0.5) * (UMid - ULeft) / half;
        } else if ((n == 9 || n == 11) && i < (n + 1.01) / 2.0) {
            // The middle day straddles the top of the profile: it takes the mean of the profile over the
            // day (UMid itself when the two slopes are equal), so that the decade keeps its mean.
            v[i - 1] = UMid + ((URight - UMid) - (UMid - ULeft)) / (4.0 * n);
        } else {
            v[i - 1] = UMid + (i - (n + 1) / 2.0) * (URight - UMid) / half;
        }
    }
    return v;
}

// F is a cubic for the amount accumulated since the start of the three months. Its coefficients
// make it pass through 0, C1, C1 + C2 and C1 + C2 + C3 at t = 0, 30, 60 and 90, and a day is the
// growth of F over that day. Three equal sums of 150 leave only c = 5, thus 5 for each day.
std::array<double, 31> MonthProfile(double C1, double C2, double C3, int t0, int n) {
    const double a = (C1 - 2.0 * C2 + C3) / 162000.0;
    const double b = (-6.0 * C1 + 9.0 * C2 - 3.0 * C3) / 5400.0;
    const double c = (11.0 * C1 - 7.0 * C2 + 2.0 * C3) / 180.0;
    auto F = [&](int t) { return ((a * t + b) * t + c) * t; };
    std::array<double, 31> v{};
    for (int i = 1; i <= n && i <= 31; ++i)
        v[i - 1] = F(t0 + i) - F(t0 + i - 1);
    return v;
}

std::array<double, 31> MonthRainProfile(double C1, double C2, double C3, int n) {
    std::array<double, 31> v{};
    // A dry month stays dry; the shares below would otherwise give it rain from its neighbours.
    if (C2 <= 0.0) return v;
    // Splits the month over its decades, leaning towards the wetter neighbour. The weights of C2
    // add up to 81 and those of C1 and C3 to 0, so the three shares sum to C2. With 81 mm between
    // two dry months they are 26, 29 and 26; in a month of 28 days the last share falls on 8 days,
    // 3.25 mm each.
    const double D1 = (5.0 * C1 + 26.0 * C2 - 4.0 * C3) / 81.0;
    const double D2 = (-C1 + 29.0 * C2 - C3) / 81.0;
    const double D3 = (-4.0 * C1 + 26.0 * C2 + 5.0 * C3) / 81.0;
    for (int i = 1; i <= n && i <= 31; ++i) {
        double day;
        if (i <= 10)
            day = D1 / 10.0;
        else if (i <= 20)
            day = D2 / 10.0;
        else
            day = D3 / (n - 20);
        // A share turns negative when a neighbouring month is much wetter, as for D1 when 4 * C3
        // exceeds 5 * C1 + 26 * C2.
        v[i - 1] = std::max(day, 0.0);
    }
    return v;
}

void SpreadDecadeETo(int Day, rep_SimulationEventsDbl& Table) {
    const Period p = DecadeOf(Day);
    const int n = EToRecord.RecordCount;
    const int k = RecordOfPeriod(EToRecord, EToFileFull, p);
    const std::vector<double> r = ReadValues(EToFileFull, SeriesValues::ETo, RecordsNeeded(k, n, false));
    const Three c = DecadeNeighbours(r, k, n);
    std::array<double, 11> v{};
    // Without this test a decade of zero ETo between two of 4 mm/day would get 1.6 on the first of
    // its ten days.
    if (c.C2 != 0.0) v = DecadeProfile(c.C1, c.C2, c.C3, p.Length);
    FillTable(Table, p, v, true);
}

void SpreadMonthETo(int Day, rep_SimulationEventsDbl& Table) {
    const Period p = MonthOf(Day);
    const int n = EToRecord.RecordCount;
    const int k = RecordOfPeriod(EToRecord, EToFileFull, p);
    const std::vector<double> r = ReadValues(EToFileFull, SeriesValues::ETo, RecordsNeeded(k, n, true));
    int t0 = 30;
    const Three c = MonthNeighbours(r, k, n, t0);
    FillTable(Table, p, MonthProfile(c.C1, c.C2, c.C3, t0, p.Length), true);
}

void SpreadDecadeRain(int Day, rep_SimulationEventsDbl& Table) {
    const Period p = DecadeOf(Day);
    const int k = RecordOfPeriod(RainRecord, RainFileFull, p);
    // Reading stops at the target record, as no later one plays a part. The record is a total: 55
    // mm over 11 days gives 5 mm a day.
    const std::vector<double> r = ReadValues(RainFileFull, SeriesValues::Rain, k);
    std::array<double, 11> v{};
    for (int i = 0; i < p.Length; ++i)
        v[i] = r[k - 1] / p.Length;
    FillTable(Table, p, v, true);
}

void SpreadMonthRain(int Day, rep_SimulationEventsDbl& Table) {
    const Period p = MonthOf(Day);
    const int n = RainRecord.RecordCount;
    const int k = RecordOfPeriod(RainRecord, RainFileFull, p);
    // The third record is not needed here, unlike for monthly ETo, because MonthRainNeighbours
    // looks no further than the second one for the first month.
    const std::vector<double> r = ReadValues(RainFileFull, SeriesValues::Rain, RecordsNeeded(k, n, false));
    const Three c = MonthRainNeighbours(r, k, n);
    FillTable(Table, p, MonthRainProfile(c.C1, c.C2, c.C3, p.Length), true);
}

void SpreadDecadeTemperature(int Day, rep_SimulationEventsDbl& TminTable,
                             rep_SimulationEventsDbl& TmaxTable) {
    const Period p = DecadeOf(Day);
    const int n = TemperatureRecord.RecordCount;
    const int k = RecordOfPeriod(TemperatureRecord, TemperatureFileFull, p);
    std::vector<double> Tmin, Tmax;
    ReadTemperatures(TemperatureFileFull, RecordsNeeded(k, n, false), Tmin, Tmax);
    const Three cMin = DecadeNeighbours(Tmin, k, n);
    const Three cMax = DecadeNeighbours(Tmax, k, n);
    FillTable(TminTable, p, DecadeProfile(cMin.C1, cMin.C2, cMin.C3, p.Length), false);
    FillTable(TmaxTable, p, DecadeProfile(cMax.C1, cMax.C2, cMax.C3, p.Length), false);
}

void SpreadMonthTemperature(int Day, rep_SimulationEventsDbl& TminTable, rep_SimulationEventsDbl& TmaxTable) {
    const Period p = MonthOf(Day);
    const int n = TemperatureRecord.RecordCount;
    const int k = RecordOfPeriod(TemperatureRecord, TemperatureFileFull, p);
    std::vector<double> Tmin, Tmax;
    ReadTemperatures(TemperatureFileFull, RecordsNeeded(k, n, true), Tmin, Tmax);
    int t0 = 30;
    const Three cMin = MonthNeighbours(Tmin, k, n, t0);
    // Sets t0 to the same value as the call above, since it depends only on k and n, so both
    // profiles can share it.
    const Three cMax = MonthNeighbours(Tmax, k, n, t0);
    FillTable(TminTable, p, MonthProfile(cMin.C1, cMin.C2, cMin.C3, t0, p.Length), false);
    FillTable(TmaxTable, p, MonthProfile(cMax.C1, cMax.C2, cMax.C3, t0, p.Length), false);
}
