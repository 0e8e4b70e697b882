/*
 * Writes climate series files through the library into a temporary program folder, then compares
 * the bytes and reads them back. The layout under test is eight lines ahead of the data, namely
 * description, kind of record, start day, month, year, a blank line, column title and ruler, then
 * one record per line. That is why record n stands on line n + 8, the number that the error checks
 * expect. Files are either saved by the code under test or written by hand when the reader must
 * meet something the writer would not produce. Each test makes a folder of its own, so none
 * depends on the order in which they run.
 */
#include "climate/ClimateSeriesFiles.h"

#include "core/ClimateFile.h"
#include "runtime/InOutError.h"
#include "support/ProgramFolder.h"
#include "support/TextHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Optional;

// Sets only the kind and the start of the period. The end and the record count keep their
// defaults, so a test that compares a whole record must set RecordCount and call
// CompleteClimRecord first.
rep_clim Series(int kind, int day, int month, int year) {
    rep_clim r;
    r.SeriesKind = kind;
    r.PeriodStartDay = day;
    r.PeriodStartMonth = month;
    r.PeriodStartYear = year;
    return r;
}

TEST(ClimateSeriesFiles, EToFileIsWrittenLineForLineAndReadBack) {
    test::ProgramFolder folder;
    // The values are chosen to show rounding to one decimal: 0.06 is written as 0.1 and 12.26 as
    // 12.3. The start, 30 December, makes the four days run over the end of the year.
    SaveClimSeriesFile(folder.Path("DATA/Tunis.ETo"), ClimSeries::ETo, "Tunis 1998 daily ETo",
                       Series(SeriesDaily, 30, 12, 1998), {4.2, 0.06, 12.26, 7.0});
    EXPECT_EQ(folder.Read("DATA/Tunis.ETo"),
              test::JoinCrLf({"Tunis 1998 daily ETo",
                              "     1  : Daily records (1=daily, 2=10-daily and 3=monthly data)",
                              "    30  : First day of record (1, 11 or 21 for 10-day or 1 for months)",
                              "    12  : First month of record",
                              "  1998  : First year of record (1901 if not linked to a specific year)", "",
                              "  Average ETo (mm/day)", "=======================", "       4.2", "       0.1",
                              "      12.3", "       7.0"}));

    std::string description;
    rep_clim read;
    LoadClimateHeader(folder.Path("DATA/Tunis.ETo"), description, read);
    EXPECT_EQ(description, "Tunis 1998 daily ETo");
    EXPECT_EQ(read.SeriesKind, SeriesDaily);
    EXPECT_EQ(read.PeriodStartDay, 30);
    EXPECT_EQ(read.PeriodStartMonth, 12);
    EXPECT_EQ(read.PeriodStartYear, 1998);
    // The header lines hold no count and no end date, so both must come from the records: four
    // days from 30 December 1998 are 30 and 31 December, then 1 and 2 January 1999.
    EXPECT_EQ(read.RecordCount, 4);
    EXPECT_EQ(read.PeriodEndDay, 2);
    EXPECT_EQ(read.PeriodEndYear, 1999);
    // What comes back is the rounded text of the file, not the numbers that were saved: 0.06
    // returns as 0.1.
    EXPECT_THAT(LoadClimSeriesValues(folder.Path("DATA/Tunis.ETo"), ClimSeries::ETo),
                ElementsAre(Optional(4.2), Optional(0.1), Optional(12.3), Optional(7.0)));
}

// The header of a series read again is the one its bytes give now, whatever was read of the same file
// before: a record added, a year changed in place (the same length), a record refused, the first bytes back.
TEST(ClimateSeriesFiles, ASeriesReadAgainGivesTheHeaderOfItsBytesNow) {
    test::ProgramFolder folder;
    const std::string path = folder.Path("DATA/Again.PLU");
    // Builds a whole daily series starting on 1 January. Years of four digits keep the length
    // equal, so the third case differs from the second in one digit but not in size.
    const auto text = [](const std::string& year, const std::vector<std::string>& records) {
        std::vector<std::string> lines = {"again",
                                          "     1  : Daily records",
                                          "     1  : First day",
                                          "     1  : First month",
                                          "  " + year + "  : First year",
                                          "",
                                          "  Total Rain (mm)",
                                          "======================="};
        lines.insert(lines.end(), records.begin(), records.end());
        return test::JoinCrLf(lines);
    };
    struct Case {
        std::string bytes;
        // When this is 0 the year is not looked at, because the loop goes on to the next case
        // after checking the throw.
        int records; // 0: refused
        int year;
    } cases[] = {
        {text("1998", {"1.0", "2.0", "3.0"}), 3, 1998},
        {text("1998", {"1.0", "2.0", "3.0", "4.0"}), 4, 1998},
        {text("1999", {"1.0", "2.0", "3.0", "4.0"}), 4, 1999},
        {text("1999", {"1.0", "", "3.0", "4.0"}), 0, 0},
        {text("1998", {"1.0", "2.0", "3.0"}), 3, 1998},
    };
    // The order of the cases matters: they all go to one path, so each read follows a read of
    // other bytes. The last case repeats the first, after a refusal, to show that neither the
    // refusal nor the longer series lingers.
    for (const Case& c : cases) {
        folder.Write("DATA/Again.PLU", c.bytes);
        std::string description;
        // The record starts out full of wrong values, so a field that the loader failed to set
        // would show up in the comparison below.
        rep_clim read = Series(SeriesMonthly, 11, 7, 1950); // what another series left
        read.PeriodEndYear = 2050;
        // The refused case has a blank line between its records, and reading the header alone must
        // already throw.
        if (c.records == 0) {
            EXPECT_THROW(LoadClimateHeader(path, description, read), rt::InOutError);
            continue;
        }
        LoadClimateHeader(path, description, read);
        rep_clim expected = Series(SeriesDaily, 1, 1, c.year);
        expected.RecordCount = c.records;
        // Derives the end of the period from the start and the count, so that the comparison
        // covers the whole record and not just the fields named here.
        CompleteClimRecord(expected);
        EXPECT_EQ(read, expected) << c.records << " records from " << c.year;
        EXPECT_EQ(description, "again");
    }
}

TEST(ClimateSeriesFiles, KindOfRecordsAndColumnTitleFollowTheSeries) {
    test::ProgramFolder folder;
    SaveClimSeriesFile(folder.Path("DATA/Rain.PLU"), ClimSeries::Rain, "decades",
                       Series(SeriesDecadal, 11, 3, 1901), {12.0});
    SaveClimSeriesFile(folder.Path("DATA/Month.PLU"), ClimSeries::Rain, "months",
                       Series(SeriesMonthly, 1, 4, 2010), {88.5});
    const std::string decades = folder.Read("DATA/Rain.PLU");
    // The line ends on both sides of the text pin the complete line, so extra words before or
    // after it would fail.
    EXPECT_THAT(decades,
                HasSubstr("\r\n     2  : 10-Daily records (1=daily, 2=10-daily and 3=monthly data)\r\n"));
    EXPECT_THAT(decades, HasSubstr("\r\n  Total Rain (mm)\r\n=======================\r\n      12.0\r\n"));
    EXPECT_THAT(
        folder.Read("DATA/Month.PLU"),
        HasSubstr(
            "\r\n     3  : Monthly records (1=daily, 2=10-daily and 3=monthly data)\r\n     1  : First day"));

    std::string description;
    rep_clim read;
    LoadClimateHeader(folder.Path("DATA/Rain.PLU"), description, read);
    EXPECT_EQ(read.SeriesKind, SeriesDecadal);
    // One decade that starts on day 11 ends on day 20.
    EXPECT_EQ(read.PeriodEndDay, 20); // the second decade of March
    LoadClimateHeader(folder.Path("DATA/Month.PLU"), description, read);
    EXPECT_EQ(read.SeriesKind, SeriesMonthly);
}

TEST(ClimateSeriesFiles, TemperatureEditorWritesItsLongerRulerAndBothValues) {
    test::ProgramFolder folder;
    // The first decade starts on 21 February 2004 and the second value pair belongs to the decade
    // after it; 18.26 is there to be rounded to 18.3.
    SaveTemperatureSeriesFile(folder.Path("DATA/Hot.Tnx"), "two decades", Series(SeriesDecadal, 21, 2, 2004),
                              {{-3.5, 11.0}, {0.4, 18.26}});
    EXPECT_EQ(
        folder.Read("DATA/Hot.Tnx"),
        test::JoinCrLf({"two decades", "     2  : 10-Daily records (1=daily, 2=10-daily and 3=monthly data)",
                        "    21  : First day of record (1, 11 or 21 for 10-day or 1 for months)",
                        "     2  : First month of record",
                        "  2004  : First year of record (1901 if not linked to a specific year)", "",
                        "  Tmin (C)   TMax (C)", "========================", "      -3.5      11.0",
                        "       0.4      18.3"}));
    std::vector<TemperatureRecordValues> values = LoadTemperatureSeriesValues(folder.Path("DATA/Hot.Tnx"));
    // Stops the test here if the count is wrong, since the lines below index both records.
    ASSERT_EQ(values.size(), 2u);
    EXPECT_THAT(values[0].Tmin, Optional(-3.5));
    EXPECT_THAT(values[1].Tmax, Optional(18.3));

    std::string description;
    rep_clim read;
    LoadClimateHeader(folder.Path("DATA/Hot.Tnx"), description, read);
    EXPECT_EQ(read.PeriodEndDay, 10); // 21 to 29 February of a leap year, then 1 to 10 March
    EXPECT_EQ(read.PeriodEndMonth, 3);
}

// A maximum too wide for its column is written whole and still apart from the minimum, so that the record
// reads back as two numbers.
TEST(ClimateSeriesFiles, TemperatureTooWideForItsColumnStaysApartFromTheOther) {
    test::ProgramFolder folder;
    // Each value normally fills ten columns. The first maximum takes thirteen characters and gets
    // a single space before it; the second minimum takes twelve and pushes its maximum to the
    // right.
    SaveTemperatureSeriesFile(folder.Path("DATA/Wide.Tnx"), "imported", Series(SeriesDaily, 1, 1, 2005),
                              {{-17.9, 80246913482.2}, {-123456789.5, 20.0}});
    const std::vector<std::string> lines = test::SplitCrLf(folder.Read("DATA/Wide.Tnx"));
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[8], "     -17.9 80246913482.2");
    EXPECT_EQ(lines[9], "-123456789.5      20.0");
    // No editor types such a temperature: the readers refuse it, naming it.
    try {
        LoadTemperatureSeriesValues(folder.Path("DATA/Wide.Tnx"));
        FAIL() << "a maximum temperature of 80246913482.2 was read";
    } catch (const rt::InOutError& e) {
        EXPECT_EQ(e.Line(), 9);
        EXPECT_THAT(e.What(), HasSubstr("80246913482.2"));
    }
}

// An empty cell, or a record its reader refuses (a minimum above its maximum), is refused before the file is
// touched: the editor's series on disk is never one that no reader takes.
TEST(ClimateSeriesFiles, EmptyTemperatureCellIsRefusedBeforeTheFileIsTouched) {
    test::ProgramFolder folder;
    folder.Write("DATA/Keep.Tnx", "as it was\n");
    struct Case {
        // A missing value stands for an empty cell in the editor.
        std::optional<double> tmin, tmax;
        const char* said;
    };
    const Case cases[] = {{3.0, std::nullopt, "record 2 has no maximum"},
                          {13.0, 12.5, "the minimum temperature 13 lies above the maximum temperature 12.5"}};
    for (const Case& c : cases) {
        try {
            SaveTemperatureSeriesFile(folder.Path("DATA/Keep.Tnx"), "new", Series(SeriesDaily, 1, 1, 1901),
                                      {{1.0, 2.0}, {c.tmin, c.tmax}});
            // Records the failure without leaving the test, so the file is still compared below
            // and the next case still runs.
            ADD_FAILURE() << "the record was written: " << c.said;
        } catch (const rt::InOutError& e) {
            EXPECT_THAT(e.FileName(), HasSubstr("Keep.Tnx"));
            EXPECT_EQ(e.Line(), 10);
            EXPECT_THAT(e.What(), HasSubstr(c.said));
        }
        // The folder helper turns the line end into CRLF when it writes, so this is the earlier
        // text unchanged.
        EXPECT_EQ(folder.Read("DATA/Keep.Tnx"), "as it was\r\n");
    }
}

TEST(ClimateSeriesFiles, NewFileHoldsOneZeroRecordWithTheShortRuler) {
    test::ProgramFolder folder;
    rep_clim record = Series(SeriesDaily, 1, 11, 2000);
    // The record comes in as daily, but the kind passed as an argument wins and is stored back
    // into the record. The start of 1 November 2000 is kept as given.
    CreateClimDataFile(ClimSeries::Temperature, folder.Path("DATA/New.Tnx"), "created", SeriesMonthly,
                       record);
    EXPECT_EQ(record.SeriesKind, SeriesMonthly);
    EXPECT_EQ(folder.Read("DATA/New.Tnx"),
              test::JoinCrLf({"created", "     3  : Monthly records (1=daily, 2=10-daily and 3=monthly data)",
                              "     1  : First day of record (1, 11 or 21 for 10-day or 1 for months)",
                              "    11  : First month of record",
                              "  2000  : First year of record (1901 if not linked to a specific year)", "",
                              "  Tmin (C)   TMax (C)", "=======================", "       0.0       0.0"}));

    rep_clim eto = Series(SeriesDaily, 1, 1, 1901);
    CreateClimDataFile(ClimSeries::ETo, folder.Path("DATA/New.ETo"), "eto", SeriesDecadal, eto);
    EXPECT_EQ(eto.SeriesKind, SeriesDecadal);
    EXPECT_THAT(LoadClimSeriesValues(folder.Path("DATA/New.ETo"), ClimSeries::ETo),
                ElementsAre(Optional(0.0)));
    EXPECT_EQ(ClimSeriesExtension(ClimSeries::ETo), "ETo");
    EXPECT_EQ(ClimSeriesExtension(ClimSeries::Rain), "PLU");
    EXPECT_EQ(ClimSeriesExtension(ClimSeries::Temperature), "Tnx");
}

constexpr const char* Header = "old\n     1\n     1\n     1\n  1901\n\n  title\n====\n";

TEST(ClimateSeriesFiles, RecordReadersTakeTheNumbersOfEachRecordAndNameTheBadLine) {
    test::ProgramFolder folder;
    // An older ".TMP" file: same layout, with blank lines after the records.
    folder.Write("DATA/Old.TMP", std::string(Header) + "  1.5  20.5\n  3  4\n\n\n");
    std::vector<TemperatureRecordValues> t = LoadTemperatureSeriesValues(folder.Path("DATA/Old.TMP"));
    // The blank lines at the end add no records, unlike a blank line between records, which is
    // refused below.
    ASSERT_EQ(t.size(), 2u);
    EXPECT_THAT(t[0].Tmax, Optional(20.5));
    EXPECT_THAT(t[1].Tmin, Optional(3.0));

    struct Case {
        const char* file;
        const char* records;
    };
    // Text where a number belongs, a record without its maximum, a blank line among the records, and text
    // after a record's numbers, which is no part of the weather.
    for (const Case& c :
         {Case{"DATA/Bad.PLU", "  5.0\n  n/a\n"}, Case{"DATA/Bad.Tnx", "  5.0  6.0\n  7.0  x\n"},
          Case{"DATA/Half.Tnx", "  5.0  6.0\n  7.0\n"}, Case{"DATA/Gap.PLU", "  5.0\n\n  7.5\n"},
          Case{"DATA/Unit.PLU", "  5.0\n  7.5 mm\n"},
          Case{"DATA/Extra.TMP", "  5.0  6.0\n  1.5  20.5 extra\n"}}) {
        folder.Write(c.file, std::string(Header) + c.records);
        try {
            // The extension picks the reader: PLU files hold one number per record, the others a
            // minimum and a maximum.
            if (!std::string(c.file).ends_with("PLU"))
                LoadTemperatureSeriesValues(folder.Path(c.file));
            else
                LoadClimSeriesValues(folder.Path(c.file), ClimSeries::Rain);
            FAIL() << c.file << " was read";
        } catch (const rt::InOutError& e) {
            EXPECT_THAT(e.FileName(), HasSubstr(c.file));
            EXPECT_EQ(e.Line(), 10) << c.file;
        }
    }
}

} // namespace
