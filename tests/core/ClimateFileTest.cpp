/*
 * Checks how climate data come from text files into the program's shared records, and how the
 * crop, the simulation period and the onset window are then fitted to them. Most tests write a
 * small file into a folder of their own, load it and compare either the values read or the file,
 * line and wording of the refusal. The later ones skip the files: they set globals such as
 * ClimRecord, Crop and Simulation directly, make one call and read the same globals back. Two
 * conventions run through the cases: the year 1901 marks weather linked to no year, and the name
 * "(None)" marks a series or data set that is absent.
 */
#include "core/ClimateFile.h"
#include "support/Dates.h"

#include "core/Compartments.h"
#include "core/DayNumbers.h"
#include "core/SeriesReaders.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "support/ProgramFolder.h"
#include "support/TextHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using test::Day;

// GoogleTest builds a new fixture object for each test, so folder_ is built anew as well and a
// file name can be used again in another test. Within one test, writing the same name again
// replaces the file, which the loops over bad files rely on.
class ClimateFiles : public ::testing::Test {
protected:
    // The groundwater is held constant here because fitting a simulation period can otherwise lead
    // to a groundwater table being read. The one test that wants this reading switches the flag
    // off itself.
    void SetUp() override { ProgramSettings.GroundwaterConstant = true; }

    std::string Path(const std::string& name) const { return folder_.Path(name); }
    // Takes the text as one string, for tests that must control what follows the last record. The
    // tests that have a plain list of lines use the folder's WriteLines instead, which also gives
    // back the path.
    std::string WriteText(const std::string& name, const std::string& text) const {
        folder_.Write(name, text);
        return Path(name);
    }
    std::string Bytes(const std::string& name) const { return test::ReadBytes(Path(name)); }

    test::ProgramFolder folder_;
};

// ---- Climate file ----

const std::vector<std::string> GoldenClimate = {"Tunis 2001-2003", " 7.1   : Selvanor Version (August 2023)",
                                                "Tunis.Tnx",       "Tunis.ETo",
                                                "Tunis.PLU",       "MaunaLoa.CO2"};

// Compares the written file as a whole, line ends included, so a change in the order of the names,
// in the version line or in the CR LF ends shows up here.
TEST_F(ClimateFiles, WritesAndReadsTheGoldenClimateFile) {
    SaveClimateFile(Path("golden.CLI"), "Tunis 2001-2003", "Tunis.Tnx", "Tunis.ETo", "Tunis.PLU",
                    "MaunaLoa.CO2");
    EXPECT_EQ(Bytes("golden.CLI"), test::JoinCrLf(GoldenClimate));

    std::string description, temperature, eto, rain, co2;
    // The second line carries another version text than the one SaveClimateFile writes, and the
    // file must still load. "(None)" is handed on as it stands, not turned into an empty name.
    LoadClimateFile(folder_.WriteLines("read.CLI", {"Dry site", " 6.0  : old", "(None)", "Dry.ETo",
                                                    "Dry Rain.PLU", "Own.CO2"}),
                    description, temperature, eto, rain, co2);
    EXPECT_EQ(description, "Dry site");
    EXPECT_EQ(temperature, "(None)");
    EXPECT_EQ(eto, "Dry.ETo");
    EXPECT_EQ(rain, "Dry Rain.PLU"); // a whole line, blanks included
    EXPECT_EQ(co2, "Own.CO2");

    // A series name repeated, or one inserted: every name below it would have moved by one line.
    std::vector<std::string> repeated = GoldenClimate;
    repeated.insert(repeated.begin() + 4, "Tunis.ETo");
    try {
        LoadClimateFile(folder_.WriteLines("repeated.CLI", repeated), description, temperature, eto, rain,
                        co2);
        ADD_FAILURE() << "read with the rain " << rain;
    } catch (const rt::InOutError& e) {
        EXPECT_EQ(e.FileName(), Path("repeated.CLI"));
        EXPECT_EQ(e.Line(), 7);
        EXPECT_EQ(e.What(),
                  "the file ends on line 6: a line above is repeated, or this one is too many: remove it");
    }
}

// A series line left empty is named with its line, whichever series it is, and never read as a file of no
// name.
TEST_F(ClimateFiles, AnEmptySeriesLineIsRefusedOnItsLine) {
    for (size_t line = 2; line < GoldenClimate.size(); ++line) {
        std::vector<std::string> lines = GoldenClimate;
        // Blanks instead of an empty string: a line that merely looks empty has to be refused as
        // well.
        lines[line] = "   ";
        std::string description, temperature, eto, rain, co2;
        try {
            LoadClimateFile(folder_.WriteLines("empty.CLI", lines), description, temperature, eto, rain, co2);
            ADD_FAILURE() << "read with line " << line + 1 << " empty";
        } catch (const rt::InOutError& e) {
            EXPECT_EQ(e.Line(), static_cast<int>(line) + 1);
            EXPECT_THAT(e.What(), testing::HasSubstr("file is empty: write its file name, or (None)"));
        }
    }
}

// ---- Series header ----

std::vector<std::string> SeriesHeader(const char* kind, const char* day, const char* month,
                                      const char* year) {
    return {"Series description",     kind, day, month, year, "", "  Average ETo (mm/day)",
            "======================="};
}

// The end of the period is not in the file: it follows from the first date, the kind and the
// number of records. Five daily records from 30 December 2003 cover 30 and 31 December and 1 to 3
// January, so the period ends on 3 January 2004.
TEST_F(ClimateFiles, ReadsASeriesHeaderAndCountsItsRecords) {
    // The kind and the dates are written with trailing notes after a colon, and the month without
    // one. Both forms must give the same plain number.
    std::vector<std::string> lines =
        SeriesHeader("     1  : Daily records", "    30  : First day", "    12", "  2003  : First year");
    for (int i = 0; i < 5; ++i)
        lines.push_back("       4.5");
    // Empty lines after the last record are not records.
    std::string text = test::JoinCrLf(lines) + "\r\n  \r\n";
    rep_clim record;
    std::string description;
    LoadClimateHeader(WriteText("s.ETo", text), description, record);
    EXPECT_EQ(description, "Series description");
    EXPECT_EQ(record.SeriesKind, SeriesDaily);
    EXPECT_EQ(record.RecordCount, 5);
    EXPECT_EQ(record.PeriodStartDayNumber, Day(30, 12, 2003));
    EXPECT_EQ(record.PeriodEndDayNumber, Day(3, 1, 2004));
    // The day takes two places, so a day below 10 starts with a blank.
    EXPECT_EQ(record.PeriodEndText, " 3 January 2004");

    // A header without records.
    LoadClimateHeader(folder_.WriteLines("h.ETo", SeriesHeader("1", "1", "1", "2003")), description, record);
    // The record still held 5 from the file before, so this also shows that the count starts again
    // with each file.
    EXPECT_EQ(record.RecordCount, 0);

    struct Case {
        const char* code;
        int kind;
    };
    // Code 1 was read as daily above; these two complete the kinds a header can name.
    for (Case c : {Case{"2", SeriesDecadal}, Case{"3", SeriesMonthly}}) {
        LoadClimateHeader(folder_.WriteLines("k.ETo", SeriesHeader(c.code, "1", "1", "2003")), description,
                          record);
        EXPECT_EQ(record.SeriesKind, c.kind) << c.code;
    }
    // A code no editor writes is no kind: read as months, a daily series would be another climate.
    for (const char* code : {"0", "4"})
        EXPECT_THROW(LoadClimateHeader(folder_.WriteLines("k.ETo", SeriesHeader(code, "1", "1", "2003")),
                                       description, record),
                     rt::InOutError)
            << code;
}

TEST_F(ClimateFiles, RefusesAHeaderWithoutAValidFirstDate) {
    std::string description;
    rep_clim record;
    try {
        LoadClimateHeader(folder_.WriteLines("bad.PLU", SeriesHeader("1", "1", "13", "2003")), description,
                          record);
        FAIL() << "no error";
    } catch (const rt::InOutError& e) {
        EXPECT_THAT(e.FileName(), testing::HasSubstr("bad.PLU"));
        EXPECT_EQ(e.Line(), 4);
    }
    EXPECT_THROW(LoadClimateHeader(folder_.WriteLines("bad.PLU", SeriesHeader("1", "0", "1", "2003")),
                                   description, record),
                 rt::InOutError);
    EXPECT_THROW(LoadClimateHeader(folder_.WriteLines("bad.PLU", SeriesHeader("1", "1", "May", "2003")),
                                   description, record),
                 rt::InOutError);
}

// A first year or day beyond what the series editors date a series in is refused naming its line, before
// any record is dated from it ("1,992" read as year 1 dated the records in year -363).
TEST_F(ClimateFiles, RefusesAFirstYearOrDayBeyondItsRangeNamingTheLine) {
    struct Case {
        const char *day, *month, *year;
        int line;
        const char* said;
    } cases[] = {
        {"1", "1", "1", 5, "the first year of the records 1 lies outside 1901..2099"},
        {"1", "1", "2100", 5, "the first year of the records 2100 lies outside 1901..2099"},
        {"30", "2", "1992", 3, "the first day of the records must lie between 1 and 29"},
        {"29", "2", "1901", 3, "the first day of the records must lie between 1 and 28"},
        {"31", "4", "2003", 3, "the first day of the records must lie between 1 and 30"},
    };
    std::string description;
    rep_clim record;
    // The allowed range of days follows the real calendar: 30 February 1992 is refused with a
    // limit of 29 because 1992 is a leap year, while 29 February 1901 is refused with a limit of
    // 28.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.day) + "/" + c.month + "/" + c.year);
        try {
            LoadClimateHeader(folder_.WriteLines("bad.PLU", SeriesHeader("1", c.day, c.month, c.year)),
                              description, record);
            ADD_FAILURE() << "the header was read";
        } catch (const rt::InOutError& e) {
            EXPECT_EQ(e.Line(), c.line);
            EXPECT_EQ(e.What(), c.said);
        }
    }
    // The edges are dates.
    for (const char* year : {"1901", "2099"})
        EXPECT_NO_THROW(LoadClimateHeader(folder_.WriteLines("edge.PLU", SeriesHeader("1", "28", "2", year)),
                                          description, record));
    // The counterpart of the refused 29 February 1901: the same day is valid in a leap year.
    EXPECT_NO_THROW(LoadClimateHeader(folder_.WriteLines("leap.PLU", SeriesHeader("1", "29", "2", "1992")),
                                      description, record));
}

// CompleteClimRecord works out the end of the period, both day numbers and both texts from the
// kind, the first date and the count. LoadClimateHeader depends on the same relation, and so does
// the Daily helper further down.
TEST_F(ClimateFiles, CompletesTheRecordOfEachKindOfSeries) {
    // The first five numbers are what a caller fills in before the call, the rest is what must
    // come out.
    struct Case {
        int kind, day, month, year, count;
        int endDay, endMonth, endYear;
        const char *startText, *endText;
    };
    // A decade is ten days, except that the third of a month runs to the month's end. Five decades
    // from 21 November 2000 are 21-30 November, three in December and 1-10 January, so the end is
    // 10 January 2001. Twenty-seven months from November 2001 end with January 2004. The rows that
    // start in 1901 have texts without a year, closed by a blank, because that year stands for no
    // year.
    const Case cases[] = {
        {SeriesDaily, 1, 1, 1901, 365, 31, 12, 1901, " 1 January ", "31 December "},
        {SeriesDaily, 15, 12, 2003, 20, 3, 1, 2004, "15 December 2003", " 3 January 2004"},
        {SeriesDaily, 20, 2, 2004, 10, 29, 2, 2004, "20 February 2004", "29 February 2004"},
        {SeriesDecadal, 21, 11, 2000, 5, 10, 1, 2001, "21 November 2000", "10 January 2001"},
        {SeriesDecadal, 11, 2, 2004, 2, 29, 2, 2004, "11 February 2004", "29 February 2004"},
        {SeriesDecadal, 11, 2, 2003, 2, 28, 2, 2003, "11 February 2003", "28 February 2003"},
        {SeriesDecadal, 1, 1, 1901, 36, 31, 12, 1901, " 1 January ", "31 December "},
        {SeriesDecadal, 1, 4, 2002, 2, 20, 4, 2002, " 1 April 2002", "20 April 2002"},
        {SeriesMonthly, 1, 3, 1999, 14, 30, 4, 2000, " 1 March 1999", "30 April 2000"},
        {SeriesMonthly, 1, 1, 2004, 2, 29, 2, 2004, " 1 January 2004", "29 February 2004"},
        {SeriesMonthly, 1, 11, 2001, 27, 31, 1, 2004, " 1 November 2001", "31 January 2004"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.startText) + " + " + std::to_string(c.count));
        rep_clim r;
        r.SeriesKind = c.kind;
        r.PeriodStartDay = c.day;
        r.PeriodStartMonth = c.month;
        r.PeriodStartYear = c.year;
        r.RecordCount = c.count;
        CompleteClimRecord(r);
        // The number of the first day is derived too: the caller gives day, month and year only.
        EXPECT_EQ(r.PeriodStartDayNumber, Day(c.day, c.month, c.year));
        EXPECT_EQ(r.PeriodEndDay, c.endDay);
        EXPECT_EQ(r.PeriodEndMonth, c.endMonth);
        EXPECT_EQ(r.PeriodEndYear, c.endYear);
        EXPECT_EQ(r.PeriodEndDayNumber, Day(c.endDay, c.endMonth, c.endYear));
        EXPECT_EQ(r.PeriodStartText, c.startText);
        EXPECT_EQ(r.PeriodEndText, c.endText);
    }
}

// Only the month name changes with the language; the order of the parts and the two places for the
// day stay. One monthly record from 1 February 2003 ends on the 28th.
TEST_F(ClimateFiles, SeriesTextsFollowTheLanguage) {
    Language = 1;
    rep_clim r;
    r.SeriesKind = SeriesMonthly;
    r.PeriodStartDay = 1;
    r.PeriodStartMonth = 2;
    r.PeriodStartYear = 2003;
    r.RecordCount = 1;
    CompleteClimRecord(r);
    EXPECT_EQ(r.PeriodStartText, " 1 Février 2003");
    EXPECT_EQ(r.PeriodEndText, "28 Février 2003");
}

// RecordDateText takes a text that was built earlier, perhaps under the other language, and gives
// it in the language chosen now. A text already in that language comes back unchanged.
TEST_F(ClimateFiles, RecordDatesReadInTheLanguageNowChosen) {
    struct Case {
        int Language;
        std::string Stored, Want;
    };
    // The rows go both ways, English to French and back, and keep the leading blank and the
    // trailing one. In "1 Mayday 1992" the letters of "May" are part of a longer word, so nothing
    // may be replaced.
    const std::vector<Case> cases = {
        {1, " 1 January 1992", " 1 Janvier 1992"},
        {0, " 1 Janvier 1992", " 1 January 1992"},
        {1, "31 December ", "31 Décembre "}, // a record not linked to a year
        {0, "15 Août 2001", "15 August 2001"},
        {1, "15 Août 2001", "15 Août 2001"},
        {1, "any date", "toute date"},
        {0, "toute date", "any date"},
        {1, "1 Mayday 1992", "1 Mayday 1992"}, // only whole words are month names
    };
    for (const Case& c : cases) {
        Language = c.Language;
        EXPECT_EQ(RecordDateText(c.Stored), c.Want) << c.Stored << " in language " << c.Language;
    }
    // The last row leaves the global on French, so it is put back to English before the test ends.
    Language = 0;
}

// ---- Combining the series ----

rep_clim Daily(int d1, int m1, int y1, int d2, int m2, int y2) {
    // Builds a finished daily record from its first and last date, with no file involved.
    rep_clim r;
    r.SeriesKind = SeriesDaily;
    r.PeriodStartDay = d1;
    r.PeriodStartMonth = m1;
    r.PeriodStartYear = y1;
    // Both ends count as days, hence the added one: 1 to 31 March gives 30 + 1 = 31 records.
    // CompleteClimRecord then turns the count back into the last date that was passed in.
    r.RecordCount = Day(d2, m2, y2) - Day(d1, m1, y1) + 1;
    CompleteClimRecord(r);
    return r;
}

rep_clim AnyYear(int d1, int m1, int d2, int m2) {
    // The year 1901 is what makes the series undated. Both dates lie in that one year, so the last
    // date must not come before the first.
    return Daily(d1, m1, 1901, d2, m2, 1901);
}

// CombineClimateRecords reads the three series records and their file names and writes the common
// period to ClimRecord and the result to the data set's name and description. The three series
// records are inputs, so each row sets them all again.
TEST_F(ClimateFiles, CombinesThePeriodsOfTheSeries) {
    const rep_clim none;
    const rep_clim wholeAnyYear = AnyYear(1, 1, 31, 12);
    struct Case {
        const char* what;
        rep_clim eto, rain, temperature;
        bool hasEto, hasRain, hasTemperature;
        const char* name;
        const char* description;
        int start, end; // day numbers, checked when the data set has a name
        // Not the number of days in common. In the rows that give a data set with a temperature
        // series, it is the count of that series: the temperature from 1 March 2002 to 31 March
        // 2003 gives 396, though the period ends on 31 December 2002. Where series do not overlap
        // it is 0.
        int recordCount;
        int startYear;
    };
    // An undated series is laid in the last year of the dated one it meets. ETo of any year from 1
    // April to 30 September, against rain from 1 June 2001 to 31 December 2002, is laid in 2002
    // and gives 1 April to 30 September 2002. Against rain that ends in 2001 it is laid in 2001,
    // where the later start of the rain cuts it to 1 June.
    const Case cases[] = {
        {"whole any-year ETo, rain over two years: moved to the rain's second year", wholeAnyYear,
         Daily(1, 3, 2001, 30, 6, 2002), none, true, true, false, "EToRainTempFile",
         "Read ETo/RAIN/TEMP data set", Day(1, 1, 2002), Day(30, 6, 2002), 999, 2002},
        {"part-year any-year ETo, rain of one year", AnyYear(1, 4, 30, 9), Daily(1, 6, 2001, 31, 12, 2001),
         none, true, true, false, "EToRainTempFile", "Read ETo/RAIN/TEMP data set", Day(1, 6, 2001),
         Day(30, 9, 2001), 999, 2001},
        {"part-year any-year ETo, rain of two years", AnyYear(1, 4, 30, 9), Daily(1, 6, 2001, 31, 12, 2002),
         none, true, true, false, "EToRainTempFile", "Read ETo/RAIN/TEMP data set", Day(1, 4, 2002),
         Day(30, 9, 2002), 999, 2002},
        {"any-year rain against dated ETo", Daily(1, 3, 2003, 31, 10, 2003), AnyYear(1, 1, 31, 5), none, true,
         true, false, "EToRainTempFile", "Read ETo/RAIN/TEMP data set", Day(1, 3, 2003), Day(31, 5, 2003),
         999, 2003},
        {"ETo and rain of different years", Daily(1, 1, 2001, 31, 12, 2001), Daily(1, 1, 2003, 31, 12, 2003),
         none, true, true, false, "(None)", "ETo data set <--NO OVERLAP--> RAIN data set", 0, 0, 0, 1901},
        {"ETo and rain that do not overlap stay so with a temperature series",
         Daily(1, 1, 2001, 31, 12, 2001), Daily(1, 1, 2003, 31, 12, 2003), Daily(1, 1, 2001, 31, 12, 2003),
         true, true, true, "(None)", "ETo data set <--NO OVERLAP--> RAIN data set", 0, 0, 0, 1901},
        {"temperature only", none, none, Daily(1, 1, 2005, 31, 12, 2005), false, false, true,
         "EToRainTempFile", "Read ETo/RAIN/TEMP data set", Day(1, 1, 2005), Day(31, 12, 2005), 365, 2005},
        {"whole any-year temperature only", none, none, wholeAnyYear, false, false, true, "EToRainTempFile",
         "Read ETo/RAIN/TEMP data set", 1, 365, 365, 1901},
        {"whole any-year ETo only", wholeAnyYear, none, none, true, false, false, "EToRainTempFile",
         "Read ETo/RAIN/TEMP data set", 1, 365, 365, 1901},
        {"part-year rain only", none, AnyYear(1, 3, 30, 4), none, false, true, false, "EToRainTempFile",
         "Read ETo/RAIN/TEMP data set", Day(1, 3, 1901), Day(30, 4, 1901), 999, 1901},
        {"everything any-year and whole", wholeAnyYear, wholeAnyYear, wholeAnyYear, true, true, true,
         "EToRainTempFile", "Read ETo/RAIN/TEMP data set", 1, 365, 365, 1901},
        {"temperature cuts the ETo-rain period", Daily(1, 1, 2001, 31, 12, 2002),
         Daily(1, 1, 2001, 31, 12, 2002), Daily(1, 3, 2002, 31, 3, 2003), true, true, true, "EToRainTempFile",
         "Read ETo/RAIN/TEMP data set", Day(1, 3, 2002), Day(31, 12, 2002),
         Day(31, 3, 2003) - Day(1, 3, 2002) + 1, 2002},
        {"whole any-year temperature against ETo over two years", Daily(1, 3, 2003, 28, 2, 2004), none,
         wholeAnyYear, true, false, true, "EToRainTempFile", "Read ETo/RAIN/TEMP data set", Day(1, 1, 2004),
         Day(28, 2, 2004), 365, 2004},
        {"temperature of another year", Daily(1, 1, 2001, 31, 12, 2001), Daily(1, 1, 2001, 31, 12, 2001),
         Daily(1, 1, 2005, 31, 12, 2005), true, true, true, "(None)",
         "Clim data <--NO OVERLAP--> TEMPERATURE data", 0, 0, 0, 1901},
        {"no series", none, none, none, false, false, false, "(None)",
         "Specify Climatic data when Running Selvanor", 0, 0, 999, 1901},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClimRecord = rep_clim{};
        ClimRecord.PeriodStartYear = 1999; // left over from an earlier climate
        ClimRecord.PeriodEndYear = 1999;
        EToRecord = c.eto;
        RainRecord = c.rain;
        TemperatureRecord = c.temperature;
        // An absent series is given in two ways at once, by the name "(None)" and by a default
        // record, so the two never contradict each other in a row.
        EToFile = c.hasEto ? "x.ETo" : "(None)";
        RainFile = c.hasRain ? "x.PLU" : "(None)";
        TemperatureFile = c.hasTemperature ? "x.Tnx" : "(None)";
        CombineClimateRecords();
        EXPECT_EQ(ClimDataSetName, c.name);
        EXPECT_EQ(ClimDataSetDescription, c.description);
        EXPECT_EQ(ClimRecord.RecordCount, c.recordCount);
        // Checked without a data set too: the rows named "(None)" expect 1901, so the 1999 set
        // above has to be overwritten and not left standing.
        EXPECT_EQ(ClimRecord.PeriodStartYear, c.startYear);
        if (ClimDataSetName != "(None)") {
            EXPECT_EQ(ClimRecord.PeriodStartDayNumber, c.start);
            EXPECT_EQ(ClimRecord.PeriodEndDayNumber, c.end);
            // The dates follow the day numbers, whichever series made the period.
            int d = 0, m = 0, y = 0;
            DayNumberToDate(c.end, d, m, y);
            EXPECT_EQ(ClimRecord.PeriodEndDay, d);
            EXPECT_EQ(ClimRecord.PeriodEndMonth, m);
            EXPECT_EQ(ClimRecord.PeriodEndYear, y);
            DayNumberToDate(c.start, d, m, y);
            EXPECT_EQ(ClimRecord.PeriodStartDay, d);
            EXPECT_EQ(ClimRecord.PeriodStartMonth, m);
        }
    }
}

// The stored texts must be made again after a series is moved. The ETo record says 1901, whose
// text has no year, but laid beside the rain it starts on 1 January 2002.
TEST_F(ClimateFiles, TheTextsOfAMovedSeriesShowItsNewYear) {
    EToFile = "x.ETo";
    RainFile = "x.PLU";
    EToRecord = AnyYear(1, 1, 31, 12);
    RainRecord = Daily(1, 3, 2001, 30, 6, 2002);
    CombineClimateRecords();
    EXPECT_EQ(rt::Trim(ClimRecord.PeriodStartText), "1 January 2002");
    EXPECT_EQ(ClimRecord.PeriodEndText, "30 June 2002");

    // Starts again from an empty record, so the texts below come from this call and not from the
    // combination before.
    ClimRecord = rep_clim{};
    EToFile = "(None)";
    RainFile = "(None)";
    CombineClimateRecords();
    EXPECT_EQ(ClimRecord.PeriodStartText, "any date");
    EXPECT_EQ(ClimRecord.PeriodEndText, "any date");
    // The arguments are the year, then day and month of the start, then day and month of the end.
    // All must fit: 1901 and the whole of 1 January to 31 December. Another year, or an end one
    // day short, is no whole undated year.
    EXPECT_TRUE(CoversAnyYear(1901, 1, 1, 31, 12));
    EXPECT_FALSE(CoversAnyYear(2001, 1, 1, 31, 12));
    EXPECT_FALSE(CoversAnyYear(1901, 1, 1, 30, 12));
}

// ---- CO2 ----

TEST_F(ClimateFiles, MeanCO2OfAPeriod) {
    // The table has no line for 2002, which lets the cases below test a year inside the table that
    // must be worked out from its neighbours.
    CO2FileFull = folder_.WriteLines("test.CO2", {"Test table", "", "Year     CO2 (ppm by volume)",
                                                  "  2000  369.70", "  2001  371.30", "  2003  375.00", ""});
    // The result is the mean of two concentrations, that of the first day's year and that of the
    // last day's year: (369.70 + 371.30) / 2 = 370.5. The months play no part.
    EXPECT_NEAR(MeanCO2OfPeriod(Day(1, 7, 2000), Day(30, 6, 2001)), 370.5, 1e-9);
    EXPECT_NEAR(MeanCO2OfPeriod(Day(1, 3, 1995), Day(30, 6, 1995)), 369.7, 1e-9);   // before the table
    EXPECT_NEAR(MeanCO2OfPeriod(Day(1, 3, 2002), Day(30, 6, 2002)), 373.15, 1e-9);  // between two lines
    EXPECT_NEAR(MeanCO2OfPeriod(Day(1, 3, 2010), Day(30, 6, 2011)), 375.0, 1e-9);   // after the table
    // The years between do not count: (369.70 + 375.00) / 2 = 372.35, with 2010 taking the last
    // value of the table.
    EXPECT_NEAR(MeanCO2OfPeriod(Day(1, 3, 2000), Day(30, 6, 2010)), 372.35, 1e-9);  // ends apart
    // 1999 takes the first value, 369.70, and 2002 lies halfway between 371.30 and 375.00 at
    // 373.15; their mean is 371.425.
    EXPECT_NEAR(MeanCO2OfPeriod(Day(1, 3, 1999), Day(30, 6, 2002)), 371.425, 1e-9); // one end outside

    CO2FileFull = Path("missing.CO2"); // a period not linked to a year does not open the file
    EXPECT_EQ(MeanCO2OfPeriod(Day(1, 3, 1901), Day(30, 6, 1901)), 369.41);
    // The first year decides: a period that starts in 1901 is undated even when it runs on into
    // 1902.
    EXPECT_EQ(MeanCO2OfPeriod(Day(1, 12, 1901), Day(30, 1, 1902)), 369.41);
    // A dated period needs the table, so here the missing file does raise an error. This also
    // proves that the two calls above did not open it.
    EXPECT_THROW(MeanCO2OfPeriod(Day(1, 3, 2001), Day(30, 6, 2001)), rt::InOutError);
}

TEST_F(ClimateFiles, MeanCO2BetweenTheYearsOfTheTable) {
    // The empty line stands where 2002 would be. It must be passed over, so that 2001 and 2003
    // become neighbours and 2002 gets (371.00 + 376.00) / 2 = 373.5.
    CO2FileFull = folder_.WriteLines(
        "gap.CO2", {"A missing year", "", "", "  2000  369.70", "  2001  371.00", "", "  2003  376.00"});
    EXPECT_NEAR(MeanCO2OfPeriod(Day(1, 1, 2002), Day(31, 12, 2002)), 373.5, 1e-9);
    EXPECT_NEAR(MeanCO2OfPeriod(Day(1, 1, 2001), Day(31, 12, 2003)), (371.0 + 376.0) / 2, 1e-9);
    EXPECT_NEAR(MeanCO2OfPeriod(Day(1, 1, 2006), Day(31, 12, 2006)), 376.0, 1e-9);
    CO2FileFull = folder_.WriteLines("empty.CO2", {"Nothing", "", ""});
    // With no line of years there is no nearest value to fall back on, so the call fails and gives
    // no concentration.
    EXPECT_THROW(MeanCO2OfPeriod(Day(1, 1, 2006), Day(31, 12, 2006)), rt::InOutError);
}

// The concentration of a year is searched for between the years around it: a table in another order would
// give a year another year's concentration (a table written from 2000 down gives 1999 that of 2000). The
// chart of the climate window and the run take the table through the same reader.
TEST_F(ClimateFiles, TheCO2YearsMustAscend) {
    const struct {
        const char* name;
        std::vector<std::string> years;
        int line;
        std::string refusal;
    } cases[] = {
        {"descending", {"  2000  369.70", "", "  1999  368.25"}, 6, "year 1999 follows year 2000"},
        {"one year twice", {"  2005  380.00", "  2005  381.00"}, 5, "year 2005 follows year 2005"},
        {"one year out of order",
         {"  1990  354.0", "  1992  356.0", "  1991  355.0"},
         6,
         "year 1991 follows year 1992"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = {"Own record", "", ""};
        lines.insert(lines.end(), c.years.begin(), c.years.end());
        CO2FileFull = folder_.WriteLines("order.CO2", lines);
        // Runs the same file through the direct reader and through the mean of a period. Both must
        // refuse it in the same words; the period lies in 1991 because an undated one would not
        // open the file.
        for (const bool mean : {false, true}) {
            try {
                if (mean)
                    MeanCO2OfPeriod(Day(1, 1, 1991), Day(31, 12, 1991));
                else
                    ReadCO2Table(CO2FileFull);
                ADD_FAILURE() << "the table was read";
            } catch (const rt::InOutError& e) {
                EXPECT_EQ(e.FileName(), CO2FileFull);
                EXPECT_EQ(e.Line(), c.line);
                EXPECT_EQ(e.What(), "the years must ascend: " + c.refusal +
                                        ": put the lines in the order of their years, one line a year");
            }
        }
    }
    const std::string path =
        folder_.WriteLines("order.CO2", {"Order", "", "", "  1999  368.25", "", "  2000  369.70"});
    const std::vector<rep_CO2Point> points = ReadCO2Table(path);
    // Stops the test here if the count is wrong, since the next lines index into the vector.
    ASSERT_EQ(points.size(), 2u) << "a blank line is no point";
    EXPECT_EQ(points[1].Year, 2000);
    EXPECT_DOUBLE_EQ(points[1].PPM, 369.7);
    // One line alone cannot break the order, so this refusal comes from the year itself being out
    // of range.
    EXPECT_THROW(ReadCO2Table(folder_.WriteLines("far.CO2", {"Far", "", "", "  99999  400.0"})),
                 rt::InOutError);
}

// The years start below the description and its heading, whatever empty or note lines a hand edit adds to
// the heading or takes from it: counted by its lines, a heading line taken away dropped the first year. A
// year mistyped where the years start is refused, not taken for a heading.
TEST_F(ClimateFiles, TheCO2YearsStartBelowTheHeadingWhereverItEnds) {
    const std::vector<std::string> years = {"  1902    296.46", "  1903    296.84"};
    // Puts the two lines of years under the given heading, writes the file and reads it, so the
    // cases differ in nothing but the heading.
    const auto table = [&](std::vector<std::string> head) {
        head.insert(head.end(), years.begin(), years.end());
        return ReadCO2Table(folder_.WriteLines("head.CO2", head));
    };
    // The first two headings hold a line that begins with years, "2025-2099: a pathway". It must
    // still pass as heading text, though it starts with digits as a line of the table does.
    const struct {
        const char* name;
        std::vector<std::string> head;
    } cases[] = {
        {"as shipped", {"Record", "Year CO2(ppm) - 1902-1958: cores", "2025-2099: a pathway from 2024"}},
        {"an empty line added", {"Record", "", "Year CO2(ppm)", "2025-2099: a pathway"}},
        {"a heading line taken away", {"Record", "Year CO2(ppm)"}},
        {"no heading", {"Record"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<rep_CO2Point> points = table(c.head);
        // Exactly two points means that no heading line was taken for a year and that 1902 was not
        // lost with the heading.
        ASSERT_EQ(points.size(), 2u);
        EXPECT_EQ(points[0].Year, 1902);
        EXPECT_DOUBLE_EQ(points[0].PPM, 296.46);
    }
    try {
        table({"Record", "Year CO2(ppm)", "", "  19o1    296.0"});
        ADD_FAILURE() << "a mistyped year was taken for a heading";
    } catch (const rt::InOutError& e) {
        EXPECT_EQ(e.Line(), 4);
    }
}

// A year written with decimals ("1.902", a thousands separator typed as a point) is no year: rounded it
// would be year 2, and its concentration that of every year before 1902.
TEST_F(ClimateFiles, ACO2YearThatIsNotWholeIsRefusedNamingTheLine) {
    // The message matters as much as the refusal. Taken as a number, 1.902 after 1900 would break
    // the ascending order too, while 1999.6 fits between 1900 and 2000 and would pass that test.
    for (const char* year : {"1.902", "1999.6"}) {
        SCOPED_TRACE(year);
        const std::string path =
            folder_.WriteLines("typo.CO2", {"Typo", "", "", "  1900  296.0",
                                            std::string("  ") + year + "  300.0", "  2000  369.7"});
        try {
            ReadCO2Table(path);
            ADD_FAILURE() << "the table was read";
        } catch (const rt::InOutError& e) {
            EXPECT_EQ(e.Line(), 5);
            EXPECT_EQ(e.What(), std::string("the year \"") + year + "\" is not a whole number");
        }
    }
}

TEST_F(ClimateFiles, CO2Descriptions) {
    std::string description;
    // The name held in CO2File decides, not the text in the file: under "MaunaLoa.CO2" the first
    // line is replaced by a fixed description, under another name it is shown as written. Each
    // part therefore sets the name before it loads.
    CO2File = "MaunaLoa.CO2";
    LoadCO2Description(folder_.WriteLines("MaunaLoa.CO2", {"Measured at the observatory", "", ""}),
                       description);
    EXPECT_EQ(description, "Default atmospheric CO2 concentration from 1902 to 2099");
    CO2File = "Own.CO2";
    LoadCO2Description(folder_.WriteLines("Own.CO2", {"Own scenario", "", ""}), description);
    EXPECT_EQ(description, "Own scenario");
    LoadFileDescription(folder_.WriteLines("any.OBS", {"Field data of 2004", "more"}), description);
    EXPECT_EQ(description, "Field data of 2004");
}

// ---- Crop, simulation period and onset window inside the climate ----

class ClimateFitting : public ClimateFiles {
protected:
    void SetUp() override {
        // This override replaces the base version, so it has to call it to keep the groundwater
        // constant.
        ClimateFiles::SetUp();
        ClimDataSetName = "EToRainTempFile";
        ClimRecord.PeriodStartYear = 2010;
        ClimRecord.PeriodStartDayNumber = Day(1, 3, 2010);
        ClimRecord.PeriodEndDayNumber = Day(31, 10, 2010);
    }
};

// The maturity day counts the first crop day as day one, so it is the first day + length - 1: 120
// days from 15 April 2010 end on 12 August. The crop keeps its day and month and takes the year in
// which the climate starts.
TEST_F(ClimateFitting, MaturityDayAndMovingTheCropIntoTheClimateYear) {
    Crop.DaysToMaturity = 120;
    int first = Day(15, 4, 2003), maturity = 0;
    MoveCropToClimateYear(first, maturity);
    EXPECT_EQ(first, Day(15, 4, 2010));
    EXPECT_EQ(maturity, Day(12, 8, 2010));

    std::string text;
    ComputeMaturityDay(Day(1, 1, 2010), maturity, text);
    // Day and month followed by two blanks, with no year in the text. Day 120 of 2010 is 30 April.
    EXPECT_EQ(text, "30 April  ");
    Crop.DaysToMaturity = 0;
    ComputeMaturityDay(Day(5, 6, 2010), maturity, text);
    // A length of 0 would give the day before the start; the maturity day is held at the first
    // crop day instead.
    EXPECT_EQ(maturity, Day(5, 6, 2010));
    EXPECT_EQ(text, " 5 June  ");
    Crop.DaysToMaturity = -9; // not known: no length to count
    maturity = Day(30, 6, 2010);
    ComputeMaturityDay(Day(5, 6, 2010), maturity, text);
    // The value set before the call must survive it, since a length that is not known gives
    // nothing to replace it with.
    EXPECT_EQ(maturity, Day(30, 6, 2010));

    ClimDataSetName = "(None)";
    first = Day(15, 4, 2003);
    MoveCropToClimateYear(first, maturity);
    // Without a climate the crop goes to 1901, the year that stands for no year.
    EXPECT_EQ(first, Day(15, 4, 1901));
}

// Both ends of the data count as inside. A day outside is set to the first day of the data, even
// one that lies after the end: 1 November 2010 becomes 1 March 2010. The period then no longer
// follows the crop, and the flag is cleared.
TEST_F(ClimateFitting, SimulationStartInsideTheClimateIsKept) {
    struct Case {
        int day;
        int expected;
        bool follows;
    };
    const Case cases[] = {
        {Day(1, 3, 2010), Day(1, 3, 2010), true},     // first day of the data
        {Day(31, 10, 2010), Day(31, 10, 2010), true}, // last day of the data
        {Day(28, 2, 2010), Day(1, 3, 2010), false},
        {Day(1, 11, 2010), Day(1, 3, 2010), false},
    };
    for (const Case& c : cases) {
        // Set again for every row, because a row outside the data clears it.
        Simulation.PeriodFollowsCrop = true;
        int first = 0;
        FitSimStartToClimate(c.day, first);
        EXPECT_EQ(first, c.expected);
        EXPECT_EQ(Simulation.PeriodFollowsCrop, c.follows);
    }
    ClimDataSetName = "(None)";
    int first = 0;
    FitSimStartToClimate(5, first);
    // With no data set there are no bounds to hold the day to, so even day number 5 comes back as
    // given.
    EXPECT_EQ(first, 5);
}

// FitSimPeriodToCrop reads the period's first day, the flag and the crop's two days, and writes
// the first and last day of the period and the flag. The rows differ in who sets the start: the
// user's own day or the crop.
TEST_F(ClimateFitting, FitsTheSimulationPeriodToTheCrop) {
    struct Case {
        const char* what;
        bool follows;
        // The 0 in the rows that follow the crop is no day to keep: there the start comes from the
        // crop or, when the crop starts too early, from the data.
        int simFirst, cropFirst, cropLast;
        int expectedFirst, expectedLast;
        bool expectedFollows;
    };
    const int start = Day(1, 3, 2010), end = Day(31, 10, 2010);
    // An own start is kept if it lies in the data and not after the crop's start; a later one
    // moves back, as from 1 May to 1 April. A start before the data becomes 1 March, and start +
    // 30 makes a period of 31 days, up to 31 March. The end is otherwise the maturity day, cut to
    // 31 October when the crop ripens later.
    const Case cases[] = {
        {"own period starting on the first day of the data", false, start, Day(1, 4, 2010), Day(1, 8, 2010),
         start, Day(1, 8, 2010), false},
        {"own period moved back to the crop's start", false, Day(1, 5, 2010), Day(1, 4, 2010),
         Day(1, 8, 2010), Day(1, 4, 2010), Day(1, 8, 2010), false},
        {"own period before the data, the crop within its first 31 days", false, Day(1, 1, 2010),
         Day(15, 3, 2010), Day(1, 8, 2010), start, start + 30, false},
        // Thirty days from the data's start would hold no day of the crop: the period runs to maturity.
        {"own period before the data, the crop later", false, Day(1, 1, 2010), Day(1, 4, 2010),
         Day(1, 8, 2010), start, Day(1, 8, 2010), false},
        {"crop inside the data", true, 0, Day(1, 4, 2010), Day(1, 8, 2010), Day(1, 4, 2010), Day(1, 8, 2010),
         true},
        {"crop maturing after the data", true, 0, Day(1, 9, 2010), Day(1, 1, 2011), Day(1, 9, 2010), end,
         true},
        {"crop starting before the data", true, 0, Day(1, 1, 2010), Day(1, 5, 2010), start, start + 30,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Simulation.PeriodFollowsCrop = c.follows;
        Simulation.FirstSimDay = c.simFirst;
        Crop.FirstCropDay = c.cropFirst;
        Crop.LastCropDay = c.cropLast;
        FitSimPeriodToCrop();
        EXPECT_EQ(Simulation.FirstSimDay, c.expectedFirst);
        EXPECT_EQ(Simulation.LastSimDay, c.expectedLast);
        EXPECT_EQ(Simulation.PeriodFollowsCrop, c.expectedFollows);
    }
}

// The climate in use is the data set the series give, with or without a climate file naming them: a whole
// any-year climate repeats into the year the crop matures in, so that the period holds the crop; a climate
// file whose series have no day in common holds no data, and the period is not clamped to them.
TEST_F(ClimateFitting, TheCropAndThePeriodFitTheClimateInUse) {
    struct Case {
        const char* what;
        const char *file, *dataSet;
        int startYear, records;
        int expectedLast, expectedClimateEnd;
    };
    // The crop runs over the turn of the year: it starts inside the one year of weather and
    // matures on 5 March of the next, beyond its last day.
    const int cropFirst = Day(1, 11, 1901), cropLast = Day(5, 3, 1902);
    // The first two rows differ in the climate file's name alone and must give the same result. In
    // the third the file is named but there is no data set, so the record keeps its end of 31
    // December 1901 and the period still runs to maturity.
    const Case cases[] = {
        {"series of any year without a climate file", "(None)", "EToRainTempFile", 1901, 365, cropLast,
         Day(31, 12, 1902)},
        {"a climate file of any year", "Any.CLI", "EToRainTempFile", 1901, 365, cropLast, Day(31, 12, 1902)},
        {"a climate file whose series do not meet", "Apart.CLI", "(None)", 1901, 365, cropLast,
         Day(31, 12, 1901)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClimFile = c.file;
        ClimDataSetName = c.dataSet;
        ClimRecord.PeriodStartYear = c.startYear;
        ClimRecord.RecordCount = c.records;
        ClimRecord.PeriodStartDayNumber = Day(1, 1, 1901);
        ClimRecord.PeriodEndDayNumber = Day(31, 12, 1901);
        Simulation.PeriodFollowsCrop = true;
        Crop.FirstCropDay = cropFirst;
        Crop.LastCropDay = cropLast;
        // What counts is the name of the data set, not that of the climate file.
        EXPECT_EQ(ClimateDataInUse(), std::string(c.dataSet) != "(None)");
        // Extends the climate first where it can: maturity in 1902 moves the end of the record to
        // 31 December 1902, and the period can then reach 5 March 1902 without being cut.
        FitPeriodToCropInClimate();
        EXPECT_EQ(Simulation.FirstSimDay, cropFirst);
        EXPECT_EQ(Simulation.LastSimDay, c.expectedLast);
        EXPECT_EQ(ClimRecord.PeriodEndDayNumber, c.expectedClimateEnd);
    }
}

// Follows one chain from start to end: the period moves to the crop's first day, the table is read
// for that day, field capacity is adjusted to its depth, and the soil water is reset to the new
// field capacity. A break between two of these steps would leave values that belong to the old
// first day.
TEST_F(ClimateFitting, ANewFirstDayReadsAVariableGroundwaterTableAgain) {
    // Groundwater edited without a file name lies in the program folder's work file.
    folder_.WriteLines("GroundWater.Svn",
                       {"variable", "     7.1", "     2", "     1", "     1", "  2010", "", "heading",
                        "====", "     1      2.00          1.0", "   365      0.40          4.0"});
    ProgramSettings.GroundwaterConstant = false;
    GroundWaterFile = "(None)";
    rep_SoilHorizon& h = SoilHorizons[0];
    h.Thickness = 1.2;
    h.SAT = 50;
    h.FC = 30;
    // One horizon of 1.2 m matches the twelve compartments of 0.1 m set below, so every
    // compartment in use lies in it.
    SoilProfile.HorizonCount = 1;
    NrCompartments = 12;
    for (rep_Compartment& comp : SoilCompartments) {
        comp.Thickness = 0.1;
        comp.HorizonNr = 1;
        // Put in so that the check for 0 at the end shows the salt was cleared and had not simply
        // been 0 before.
        comp.SaltDissolved[0] = 3;
    }
    // Asks for the initial water content to stay at field capacity, which ties it to the
    // groundwater depth once that changes.
    Simulation.InitialProfile.ProfileAtFC = true;
    Simulation.PeriodFollowsCrop = true;
    // Differs from the crop's first day on purpose: the start has to move from 1 January to 1
    // April for the table to be looked up again.
    Simulation.FirstSimDay = Day(1, 1, 2010);
    Crop.FirstCropDay = Day(1, 4, 2010);
    Crop.LastCropDay = Day(1, 8, 2010);
    FitSimPeriodToCrop();

    // 1 April is day 91: 2.00 - 1.60 x 90 / 364 m.
    EXPECT_EQ(GroundWaterDepth, static_cast<int>(rt::Round(100 * (2.0 - 1.6 * 90 / 364.0))));
    // Same line of the table as the depth: 90 of the 364 days between the two rows, so 1.0 + 3.0 x
    // 90 / 364 is about 1.74. Unlike the depth, which is kept as whole centimetres (160), it is
    // not rounded.
    EXPECT_NEAR(GroundWaterEC, 1.0 + 3.0 * 90 / 364.0, 1e-9);
    // Table at 1.60 m, capillary zone 2 m: the middle at 1.15 m lies 1.55 m up from the zone's top.
    EXPECT_NEAR(SoilCompartments[11].FCAdjusted, 30 + 20 * 1.55 * 1.55 / 4, 1e-9);
    // The table at 1.60 m and a zone of 2 m put the zone's top 0.40 m above the soil surface. The
    // middle of the first compartment is 0.05 m deep, so 0.45 m from that top, and gets 30 + 20 x
    // 0.2025 / 4, about 31.01.
    EXPECT_NEAR(SoilCompartments[0].FCAdjusted, 30 + 20 * 0.45 * 0.45 / 4, 1e-9);
    const rep_IniSWC& p = Simulation.InitialProfile;
    // One point for each compartment, not one for the single horizon, because near a water table
    // field capacity differs from one compartment to the next.
    EXPECT_EQ(p.PointCount, 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(p.PointWaterContent[i], SoilCompartments[i].FCAdjusted);
        // The profile and the adjusted field capacity are in percent by volume, the compartment's
        // water content is a fraction, hence the division by 100.
        EXPECT_DOUBLE_EQ(SoilCompartments[i].WaterContent, SoilCompartments[i].FCAdjusted / 100);
        EXPECT_DOUBLE_EQ(Simulation.CompartmentThetaStart[i], SoilCompartments[i].WaterContent);
        EXPECT_EQ(SoilCompartments[i].SaltDissolved[0], 0.0);
    }
}

// Without a water table field capacity is the same throughout a horizon, so the initial profile
// needs one point for each horizon and not one for each compartment as in the test above.
TEST_F(ClimateFitting, SoilWaterAtFieldCapacityWithoutGroundwater) {
    SoilProfile.HorizonCount = 2;
    SoilHorizons[0].Thickness = 0.4;
    SoilHorizons[0].FC = 32;
    SoilHorizons[1].Thickness = 0.8;
    SoilHorizons[1].FC = 21;
    // Three compartments of 0.4 m fill the 1.2 m of the two horizons: the first lies in the upper
    // one, the other two in the lower one.
    NrCompartments = 3;
    for (int i = 0; i < 3; ++i) {
        SoilCompartments[i].Thickness = 0.4;
        SoilCompartments[i].FCAdjusted = i == 0 ? 32 : 21;
        SoilCompartments[i].SaltDeposited[1] = 2;
    }
    // Set to the opposite of what is expected, so that the check below sees it being cleared.
    Simulation.InitialProfile.GivenAtDepths = true;
    GroundWaterDepth = -9;
    SetSoilWaterToFieldCapacity();
    const rep_IniSWC& p = Simulation.InitialProfile;
    EXPECT_FALSE(p.GivenAtDepths);
    ASSERT_EQ(p.PointCount, 2);
    // With GivenAtDepths cleared the value is the thickness of the layer, 0.8 m, and not the depth
    // of its lower edge, which would be 1.2 m.
    EXPECT_EQ(p.PointDepth[1], 0.8);
    EXPECT_EQ(p.PointWaterContent[1], 21);
    EXPECT_EQ(p.PointECe[1], 0.0);
    // The slot after the last point is marked with -9.9, so an earlier, longer profile does not
    // seem to go on there.
    EXPECT_EQ(p.PointDepth[2], -9.9);
    EXPECT_DOUBLE_EQ(SoilCompartments[0].WaterContent, 0.32);
    EXPECT_DOUBLE_EQ(Simulation.CompartmentThetaStart[2], 0.21);
    EXPECT_EQ(SoilCompartments[2].SaltDeposited[1], 0.0);
}

TEST_F(ClimateFitting, OnsetWindowInsideTheClimate) {
    Simulation.OnsetYear = 2010;
    // Leaves 61 days of data, both ends counted. A window of 100 days does not fit, so its last
    // day is cut to the end of the data and WindowLength itself is changed to 61.
    ClimRecord.PeriodEndDayNumber = Day(1, 3, 2010) + 60;
    Onset.WindowLength = 100;
    FitOnsetWindowToClimate();
    EXPECT_EQ(Onset.WindowFirstDay, Day(1, 3, 2010));
    EXPECT_EQ(Onset.WindowLastDay, Day(1, 3, 2010) + 60);
    EXPECT_EQ(Onset.WindowLength, 61);

    Simulation.OnsetYear = 2011; // the window starts on 1 January of the onset year when that is later
    ClimRecord.PeriodEndDayNumber = Day(31, 12, 2011);
    // The length has to be set again, since the first call shortened it. Thirty days from 1
    // January 2011 end on 30 January, well inside the data.
    Onset.WindowLength = 30;
    FitOnsetWindowToClimate();
    EXPECT_EQ(Onset.WindowFirstDay, Day(1, 1, 2011));
    EXPECT_EQ(Onset.WindowLastDay, Day(30, 1, 2011));

    ClimDataSetName = "(None)";
    FitOnsetWindowToClimate();
    // Without a climate the window lies at day numbers 1 to 30, the first days of 1901, whatever
    // the onset year says.
    EXPECT_EQ(Onset.WindowFirstDay, 1);
    EXPECT_EQ(Onset.WindowLastDay, 30);

    ClimDataSetName = "EToRainTempFile";
    // The given day only chooses the year: from 5 March 2012 the record is extended to 31 December
    // 2012. The day, month, year and day number of the end must all move together.
    ExtendClimRecordToYearEnd(Day(5, 3, 2012));
    EXPECT_EQ(ClimRecord.PeriodEndDay, 31);
    EXPECT_EQ(ClimRecord.PeriodEndMonth, 12);
    EXPECT_EQ(ClimRecord.PeriodEndYear, 2012);
    EXPECT_EQ(ClimRecord.PeriodEndDayNumber, Day(31, 12, 2012));
}

} // namespace

namespace {

// An onset searched in the one year of weather of no date (1901, or 1902 for a window from December) stays
// where the search found it for a crop of that year, whatever its day; for a crop laid in a later year of a
// project it lies in the year nearest the crop's day. On dated weather it is as found.
TEST(OnsetOfNoDate, LiesInTheYearNearestTheCropsDayFromTheYearOfTheSearchOn) {
    ClimDataSetName = "(None)";
    struct Case {
        const char* what;
        int onset, cropDay, laid;
    };
    // In the first row 15 February 1902 would be nearer to the crop of 1 November 1901, but the
    // crop is of the year of the search, so the onset stays. For the crop of 20 December 1903 the
    // onset of 7 January goes to 1904, 18 days later, and not to 1903, more than 11 months
    // earlier. The leap year row keeps day and month, 28 February. The last row hands -9 back
    // untouched.
    const Case cases[] = {
        {"a crop of 1901, an onset in February", Day(15, 2, 1901), Day(1, 11, 1901), Day(15, 2, 1901)},
        {"a crop of 1901, an onset of a window from December", Day(7, 1, 1902), Day(20, 12, 1901),
         Day(7, 1, 1902)},
        {"a crop of 1903, its onset", Day(3, 4, 1901), Day(3, 4, 1903), Day(3, 4, 1903)},
        {"a crop of 1902 moved to an onset in August", Day(1, 8, 1901), Day(1, 5, 1902), Day(1, 8, 1902)},
        {"a crop of 1904 after an onset of a window from December", Day(10, 1, 1902), Day(7, 1, 1904),
         Day(10, 1, 1904)},
        {"a crop of 1903 before an onset of a window from December", Day(7, 1, 1902), Day(20, 12, 1903),
         Day(7, 1, 1904)},
        {"a crop of 1904 (a leap year) on 29 February", Day(28, 2, 1901), Day(29, 2, 1904), Day(28, 2, 1904)},
        {"no onset", -9, Day(3, 4, 1903), -9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(OnsetNearCropDay(c.onset, c.cropDay), c.laid);
    }
    // Dated weather: the onset found is the crop's year's already.
    ClimDataSetName = "Tunis";
    ClimRecord.PeriodStartYear = 2014;
    // The crop's year, 2016, differs from the onset's, so moving it by mistake would show here.
    EXPECT_EQ(OnsetNearCropDay(Day(3, 4, 2014), Day(3, 4, 2016)), Day(3, 4, 2014));
    ClimDataSetName = "(None)";
    // Clears the start year 2014 along with the rest of the record, so that no dated climate is
    // left for a test that runs later.
    ClimRecord = rep_clim{};
}

} // namespace
