// The day each dated table reads on a run's day, for a run on each kind of climate: a station's years, a
// typical year laid in 1901 or a later year, and no climate file.
#include "core/RunDays.h"

#include "core/DayNumbers.h"
#include "core/Global.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Arguments run day, month, year. The runs below call this while they are being initialised,
// before any test body, so it cannot rely on state that a test sets up.
int Day(int d, int m, int y) {
    return DateToDayNumber(d, m, y);
}

// Expected and actual days are compared as text such as 15/1/1993, without padding, so a failure
// prints dates instead of day numbers.
std::string Date(int DayNr) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(DayNr, d, m, y);
    return std::to_string(d) + "/" + std::to_string(m) + "/" + std::to_string(y);
}

// Runs that start on 1 October and cross 31 December.
const RunDating Station{Day(1, 10, 1992), false};
// The second member is WithoutYears: the year in the first day then only numbers the run's days
// and is no real year.
const RunDating Typical1901{Day(1, 10, 1901), true};
// A first year that is neither 1901 nor 1992 exposes a mapping that copies the run's year number
// into the table.
const RunDating Typical1903{Day(1, 10, 1903), true};
const RunDating NoClimate{Day(1, 10, 1902), true};

// For a run without years, the run's first year is laid on the first year of a table linked to a
// year. From 1903 to 1992 the shift is 89 years, so 15/11/1903 reads 15/11/1992 and 15/1/1904
// reads 15/1/1993. A station's run reads such a table on the very same date.
TEST(RunDays, EachTableReadsTheSameDaysOfItsOwnYearsWhateverTheRunsYearNumber) {
    const DatedTable series{Day(1, 1, 1901), true};             // the series of a typical year
    // The repeat flag is set here too, but the link to 1992 outweighs it: 15/1/1993 stays in 1993
    // and is not folded back to 1992.
    const DatedTable groundwater1992{Day(1, 1, 1992), true};    // a water table linked to 1992
    // Repeating folds every run day into the calendar year 1901, even a day before the table's own
    // first day: 15 January reads 15/1/1901, although the table starts on 1 March. As 1901 has no
    // 29 February, that day reads 1 March.
    const DatedTable groundwaterAnyYear{Day(1, 3, 1901), true}; // one that repeats every year
    const DatedTable fieldData1992{Day(20, 4, 1992), false};
    // Without repetition the days run on from 20 April 1901, so 15 January belongs to 1902, the
    // first one after the table's start.
    const DatedTable fieldDataAnyYear{Day(20, 4, 1901), false};
    // The last two members serve both directions: runDay is the input of the first check and the
    // expected result of the way back.
    struct Case {
        const char* what;
        RunDating run;
        DatedTable table;
        int runDay, tableDay;
    } cases[] = {
        {"station, its water table", Station, groundwater1992, Day(15, 1, 1993), Day(15, 1, 1993)},
        {"station, a water table of any year", Station, groundwaterAnyYear, Day(15, 1, 1993),
         Day(15, 1, 1901)},
        {"station, 29 February on a water table of any year",
         {Day(1, 1, 1992), false},
         groundwaterAnyYear,
         Day(29, 2, 1992),
         Day(1, 3, 1901)},
        {"station, its field data", Station, fieldData1992, Day(15, 1, 1993), Day(15, 1, 1993)},
        {"station, field data of any year after 31 December", Station, fieldDataAnyYear, Day(15, 1, 1993),
         Day(15, 1, 1902)},
        {"typical year in 1901, a water table of 1992", Typical1901, groundwater1992, Day(15, 11, 1901),
         Day(15, 11, 1992)},
        {"typical year in 1901, after 31 December", Typical1901, groundwater1992, Day(15, 1, 1902),
         Day(15, 1, 1993)},
        {"typical year in 1903, a water table of 1992", Typical1903, groundwater1992, Day(15, 11, 1903),
         Day(15, 11, 1992)},
        {"typical year in 1903, after 31 December", Typical1903, groundwater1992, Day(15, 1, 1904),
         Day(15, 1, 1993)},
        {"typical year in 1903, its own series after 31 December", Typical1903, series, Day(15, 1, 1904),
         Day(15, 1, 1901)},
        {"typical year in 1903, a water table of any year", Typical1903, groundwaterAnyYear,
         Day(15, 11, 1903), Day(15, 11, 1901)},
        {"typical year in 1903, field data of 1992 after 31 December", Typical1903, fieldData1992,
         Day(15, 1, 1904), Day(15, 1, 1993)},
        {"typical year in 1903, field data of any year after 31 December", Typical1903, fieldDataAnyYear,
         Day(15, 1, 1904), Day(15, 1, 1902)},
        {"no climate in 1902, a water table of 1992", NoClimate, groundwater1992, Day(15, 1, 1903),
         Day(15, 1, 1993)},
        {"no climate in 1902, field data of any year", NoClimate, fieldDataAnyYear, Day(20, 4, 1903),
         Day(20, 4, 1902)},
    };
    // The way back is skipped for a repeating table without a year because several run days share
    // one table day: 29 February and 1 March both read 1/3/1901.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Date(TableDayOfRunDay(c.run, c.table, c.runDay)), Date(c.tableDay));
        // The field data and the tables linked to a year are placed back on the same day of the run.
        if (!c.table.RepeatsEveryYear || LinkedToAYear(c.table))
            EXPECT_EQ(Date(RunDayOfTableDay(c.run, c.table, c.tableDay)), Date(c.runDay));
    }
}

// Field data not linked to a year, their days counted from 1 January, on runs from 1 October that cross
// 31 December: each day lies on the day of the run that has its day and month, the days and months before
// the run's first day in the run's next year.
TEST(RunDays, FieldDataOfNoYearLieOnTheDayOfTheRunThatHasTheirDayAndMonth) {
    // Starting on 1 January puts days on both sides of the run's 1 October in one table year:
    // 30/9/1901 must go to 1993 and 1/10/1901 to 1992 in the station's run.
    const DatedTable fromJanuary{Day(1, 1, 1901), false};
    struct Case {
        const char* what;
        RunDating run;
        // The table day comes first here, the reverse of the Case in the test above, because it is
        // the input.
        int tableDay, runDay;
    } cases[] = {
        {"station, after 31 December", Station, Day(15, 1, 1901), Day(15, 1, 1993)},
        {"station, the day before its first", Station, Day(30, 9, 1901), Day(30, 9, 1993)},
        {"station, its first day", Station, Day(1, 10, 1901), Day(1, 10, 1992)},
        {"station, before 31 December", Station, Day(15, 11, 1901), Day(15, 11, 1992)},
        {"typical year in 1903, after 31 December", Typical1903, Day(15, 1, 1901), Day(15, 1, 1904)},
        {"no climate in 1902, a day written in the table's second year", NoClimate, Day(15, 1, 1902),
         Day(15, 1, 1903)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Date(RunDayOfTableDay(c.run, fromJanuary, c.tableDay)), Date(c.runDay));
    }
}

// The year is that of the day asked for, not of the run's start: the station's run begins in 1992,
// yet 15/1/1993 gives 1993.
TEST(RunDays, ARunWithoutYearsWritesNoYearAndGrowsAtTheReferenceCO2) {
    struct Case {
        const char* what;
        RunDating run;
        int day;
        int written;
        // Empty means that the run has no year for CO2. The 9999 written to the files must not
        // turn up here as a year.
        std::optional<int> co2Year;
    } cases[] = {
        {"station", Station, Day(15, 1, 1993), 1993, 1993},
        {"typical year in 1901", Typical1901, Day(15, 11, 1901), 9999, std::nullopt},
        {"typical year in 1903, after 31 December", Typical1903, Day(15, 1, 1904), 9999, std::nullopt},
        {"no climate", NoClimate, Day(15, 1, 1903), 9999, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WrittenYearOfRunDay(c.run, c.day), c.written);
        EXPECT_EQ(CO2YearOfRunDay(c.run, c.day), c.co2Year);
    }
}

// Daily files write a year without years as its number counted from 1900, so 1903 becomes 3, and a
// reader gets 1903 back from the 3 alone. Dated years pass unchanged.
TEST(RunDays, TheOutputFilesWriteTheYearsWithoutYearsByARuleTheirReadersTakeBack) {
    struct Case {
        const char* what;
        int year;
        int written;
        bool dated;
    } cases[] = {
        {"the year not linked", 1901, 1, false},
        {"the third year of a climate without years", 1903, 3, false},
        {"a station's year", 1992, 1992, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rep_clim record;
        // What marks a climate without years is the start of its period, 1901, not the year being
        // written, so 1903 is tested as the third year of such a record.
        record.PeriodStartYear = c.year == 1903 ? 1901 : c.year;
        EXPECT_EQ(WithoutYears(record), !c.dated);
        EXPECT_EQ(WithoutYears(record.PeriodStartYear), !c.dated);
        EXPECT_EQ(DailyYear(c.year, WithoutYears(record)), c.written);
        EXPECT_EQ(YearOfDailyYear(c.written), c.year);
        EXPECT_EQ(DailyYearIsDated(c.written), c.dated);
    }
    // The season files write 9999 for every year without years.
    EXPECT_EQ(YearOfWrittenYear(YearNotLinkedWritten), 1901);
    // A dated year survives the season form as it is, whereas 9999 comes back as 1901 whichever
    // year without years it stood for.
    EXPECT_EQ(YearOfWrittenYear(1992), 1992);
}

// In 1901 the order of the two dates decides: an end on 28/2 before a restart on 1/3 falls in
// 1902, and EndYearsToAdd is ignored. In a station's year only EndYearsToAdd counts, so the same
// dates with 0 stay in 1995.
TEST(RunDays, APerennialEndBeforeItsRestartLiesInTheNextYearOfTheAnyYear) {
    struct Case {
        const char* what;
        int year;
        int restartDay, restartMonth, endDay, endMonth, yearsToAdd;
        int endYear;
    } cases[] = {
        {"any-year, end after the restart", 1901, 1, 3, 31, 10, 0, 1901},
        {"any-year, end across 31 December", 1901, 1, 3, 28, 2, 0, 1902},
        {"any-year, years to add are no years", 1901, 1, 3, 31, 10, 1, 1901},
        {"station, end after the restart", 1995, 1, 4, 31, 10, 0, 1995},
        {"station, end across 31 December in the year after", 1995, 1, 3, 28, 2, 1, 1996},
        {"station, end before the restart in the same year", 1995, 1, 3, 28, 2, 0, 1995},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rep_PerennialPeriod p;
        p.RestartDay = c.restartDay;
        p.RestartMonth = c.restartMonth;
        p.EndDay = c.endDay;
        p.EndMonth = c.endMonth;
        p.EndYearsToAdd = c.yearsToAdd;
        EXPECT_EQ(PerennialEndYear(p, c.year), c.endYear);
    }
}

TEST(RunDays, TheRunOfTheSharedStateIsDatedByItsClimate) {
    // The first day lies in 1903 for each case, so the expected flag can only follow from the
    // climate, not from the run's own year.
    Simulation.FirstSimDay = Day(1, 10, 1903);
    struct Case {
        const char* what;
        const char* climate;
        // The row without climate keeps a start year of 1992 on purpose: the missing file name
        // must decide before the record's year is looked at.
        int startYear;
        bool withoutYears;
    } cases[] = {
        {"station", "Station.CLI", 1992, false},
        {"typical year", "Typical.CLI", 1901, true},
        {"no climate", NoFileName, 1992, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClimDataSetName = c.climate;
        ClimRecord.PeriodStartYear = c.startYear;
        const RunDating run = DatingOfCurrentRun();
        EXPECT_EQ(run.FirstDay, Simulation.FirstSimDay);
        EXPECT_EQ(run.WithoutYears, c.withoutYears);
    }
}

} // namespace
