#pragma once
// The days of a run on its own climate, and the day each dated table reads on each of them: the one place
// that decides the year of a run's day for the groundwater table, the CO2 record, the field data and the
// years the run's files write. Window-less, so that the engine, the results and the windows ask the same.
//
// A run on a climate with years of its own lives in those years: a day is its date, and a table linked to
// a year reads that date. A run on a climate without years (a typical year, or no climate file) only
// orders its days by their year number: successive typical-year runs lie in 1901, 1902, 1903, ... and each
// is the same weather. Such a run reads a table linked to a year from the table's first year on, as many
// years after it as the day lies after the run's first year, so that every run on that climate reads the
// same days of the table whatever its year number.
#include <optional>

#include "core/Global.h"

// The year that marks a climate, a series, a calendar or a table as not linked to a year: its days are
// counted in 1901 (and 1902, 1903, ... for the years after), which only orders them.
inline constexpr int YearNotLinked = 1901;

// Whether a first year is that mark: the one test of a climate, series or table without years of its own.
constexpr bool WithoutYears(int FirstYear) {
    return FirstYear == YearNotLinked;
}
inline bool WithoutYears(const rep_clim& Record) {
    return WithoutYears(Record.PeriodStartYear);
}

// How a run dates its days: its first simulated day, and whether its climate has no years of its own.
struct RunDating {
    int FirstDay = 1;
    bool WithoutYears = true;
};

// The run of the shared state: Simulation.FirstSimDay on the climate in use.
RunDating DatingOfCurrentRun();

// A dated table a run reads: the day number of its first day. A first day in 1901 links the table to no
// year; such a table either describes one year that repeats every year (a groundwater table), or days
// counted on from the run's first year (field data).
struct DatedTable {
    int FirstDay = 1;
    bool RepeatsEveryYear = false;
};

// Whether a table is linked to a year of its own.
bool LinkedToAYear(const DatedTable& Table);

// The day of Table that the run reads on its day D:
// - a run with years, a table linked to a year: D itself;
// - a run without years, a table linked to a year: D's day and month in the table's first year plus the
//   years D lies after the run's first year;
// - a table that repeats every year: D's day and month in 1901 (29 February, which 1901 lacks, 1 March);
// - other tables not linked to a year: D's day and month in 1901 plus the years D lies after the run's
//   first year.
int TableDayOfRunDay(const RunDating& Run, const DatedTable& Table, int D);

// The day of the run on which the day T of Table lies, the rule above taken back: the days of a table not
// linked to a year (and on a run without years those of any table) lie in the run's first year and the
// years after it, by their day and month. A day of a table not linked to a year whose day and month come
// before the run's first day in that year lies a year later, on the day of the run that has its day and
// month (field data counted from 1 January on a run from November to July). A table that repeats every
// year gives its day in the run's first year.
int RunDayOfTableDay(const RunDating& Run, const DatedTable& Table, int T);

// The year written for the run's day D in its season files (Run.OUT, Harvest.OUT): its year on a climate
// with years, 9999 for every day of a run without years.
inline constexpr int YearNotLinkedWritten = 9999;
int WrittenYearOfRunDay(const RunDating& Run, int D);

// A year read back from the season files as a year of the day numbers: 9999 lies in 1901.
constexpr int YearOfWrittenYear(int Written) {
    return Written == YearNotLinkedWritten ? YearNotLinked : Written;
}

// The year the daily files (and the evaluation data, which keep their layout) write for a day of Year: the
// year itself on a climate with years; on one without (NotLinked), the years counted from 1 (1901 is 1,
// 1902 is 2, ...).
constexpr int DailyYear(int Year, bool NotLinked) {
    return NotLinked ? Year - (YearNotLinked - 1) : Year;
}

// A year read back from a daily file as a year of the day numbers: a count of years from 1 lies in 1901,
// 1902, ...; a date's year is itself.
constexpr int YearOfDailyYear(int Written) {
    return Written < YearNotLinked ? Written + (YearNotLinked - 1) : Written;
}

// Whether a year read back from a daily file is a date's year, not a count of years without years.
constexpr bool DailyYearIsDated(int Written) {
    return Written > YearNotLinked;
}

// The year of the end of growth of a perennial cycle that restarts in Year: EndYearsToAdd later. In the
// any-year (1901) an end whose day and month come before the restart's lies in the next any-year, so that a
// cycle across the year end (March to February) keeps its season.
int PerennialEndYear(const rep_PerennialPeriod& Period, int Year);

// The year of the CO2 record the run's day D reads: its own year on a climate with years; none on a
// climate without years, whose runs grow at the reference concentration.
std::optional<int> CO2YearOfRunDay(const RunDating& Run, int D);
