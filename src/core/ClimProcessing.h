#pragma once
// Daily values from 10-day (decade) and monthly climate series. Each routine fills a table with the
// daily values of the decade or month that holds the given day: entries [0 .. n-1] hold the n days of
// the period in order; the remaining entries hold the period's last day number with the value 0. A
// caller takes a day's value from the first entry with that day number, and refills the table when the
// day is later than the day number of the last entry.
//
// The series file is the current one (EToFileFull, RainFileFull, TemperatureFileFull) described by its
// record (EToRecord, RainRecord, TemperatureRecord); the day must lie within the series (for a series
// not linked to a year, within its days and months). ETo and rain never become negative; daily ETo and
// temperatures follow a smooth course through the neighbouring periods and keep the period's mean,
// daily rain adds up to the period's total.
#include <array>

struct rep_DayEventDbl {
    int DayNr = 0;
    double Param = 0.0;
};
using rep_SimulationEventsDbl = std::array<rep_DayEventDbl, 31>;

void SpreadDecadeETo(int Day, rep_SimulationEventsDbl& Table);
void SpreadMonthETo(int Day, rep_SimulationEventsDbl& Table);
void SpreadDecadeRain(int Day, rep_SimulationEventsDbl& Table);
void SpreadMonthRain(int Day, rep_SimulationEventsDbl& Table);
void SpreadDecadeTemperature(int Day, rep_SimulationEventsDbl& TminTable, rep_SimulationEventsDbl& TmaxTable);
void SpreadMonthTemperature(int Day, rep_SimulationEventsDbl& TminTable, rep_SimulationEventsDbl& TmaxTable);

// The profile of one decade of n days (8..11) through C1, C2, C3 (values of the previous, the given and
// the next decade): the daily values, which average to C2.
std::array<double, 11> DecadeProfile(double C1, double C2, double C3, int n);
// The increments for days 1..n (n <= 31) of the month that starts at day t0 (0, 30 or 60) of the cubic
// through the cumulative 30-day sums C1, C1 + C2, C1 + C2 + C3.
std::array<double, 31> MonthProfile(double C1, double C2, double C3, int t0, int n);
// The daily rain of a month of n days with total C2 between months with totals C1 and C3.
std::array<double, 31> MonthRainProfile(double C1, double C2, double C3, int n);
