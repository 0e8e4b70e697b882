/*
 * Checks how field observations pass between the text file, the grid of the editor and the globals
 * that hold the open file's first day and sampling depth. Reading tests write a file into a
 * program folder, point the globals at it through Use, run the header, record or grid reader, and
 * compare cells, row counts or the file, line and message of a refusal. Writing tests go from a
 * GridWindow to the bytes on disk. ObsDay1Stored must be set before GridWindow::Row derives dates,
 * and the stored and current values must agree before ObservationsGridChanged can find no change.
 */
#include "results/ObservationFile.h"
#include "results/windows/ObservationGrid.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "support/ProgramFolder.h"
#include "support/TextHelpers.h"
#include "ui/Forms.h"
#include "ui/Grid.h"

#include <algorithm>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* Heads =
    "\n"
    "   Day    Canopy cover (%)    dry Biomass (ton/ha)    Soil water content (mm)\n"
    "            Mean     Std         Mean       Std           Mean      Std\n"
    "=============================================================================\n";

// A file as the program writes it, every data field a distinct value.
const std::string Golden =
    "Maize trial, plot 3\n"
    "     7.1   : Selvanor Version (August 2023)\n"
    "     1.20  : depth of sampled soil profile\n"
    "    15     : first day of observations\n"
    "     4     : first month of observations\n"
    "  2014     : first year of observations (1901 if not linked to a specific year)\n" +
    std::string(Heads) +
    "     1      12.5     1.5         0.125    0.011          210.4      5.2\n"
    "    12      -9.0    -9.0         2.350    0.125           -9.0     -9.0\n"
    "    40      85.0    -9.0        14.000   -9.000          188.8     12.7\n";

// A grid laid out as the windows have it: 9 columns, row 0 the headings.
struct GridWindow : ui::Form {
    // The base Form is constructed before this member, so the grid can be handed its owner through
    // this.
    ui::StringGrid Grid{this, "ObservationsGrid"};
    explicit GridWindow(int rows) : Form("ObsWindow") {
        Grid.SetColCount(9);
        // Row 0 is taken by the headings, so a window for 9 records needs 10 rows, and record r
        // sits in grid row r.
        Grid.SetRowCount(rows + 1);
        // Numbers column 0 alone. The date and value columns are left as they are, which lets the
        // loading tests expect empty text in rows that no record reaches.
        for (int r = 1; r <= rows; ++r)
            Grid.Cells(0, r) = rt::FormatInt(r, 4);
    }
    // Fills one record as if typed. The date is counted from ObsDay1Stored, so that global must be
    // set first: with 15 April 2014 as day 1, day 12 gives 15 + 11 = 26 April 2014. The values
    // must be six, in the order cover, biomass, soil water, each as mean then standard deviation;
    // they are indexed without a check.
    void Row(int r, int dayNr, std::vector<std::string> values) {
        Grid.Cells(ObsColDate, r) = ObservationDateText(ObsDay1Stored + dayNr - 1);
        Grid.Cells(ObsColDayNr, r) = rt::FormatInt(dayNr, 10);
        // Relies on the six value columns lying side by side from ObsColCCMean on.
        for (int i = 0; i < 6; ++i)
            Grid.Cells(ObsColCCMean + i, r) = values[i];
    }
    // Returns columns 1 to 8, date first, then day number and the six values. Column 0 is left out
    // because the constructor, not the loader, puts the row number there.
    std::vector<std::string> Cells(int r) const {
        std::vector<std::string> cells;
        for (int c = 1; c <= 8; ++c)
            cells.push_back(Grid.Cells(c, r));
        return cells;
    }
};

// Gives each test its own program folder, since GoogleTest builds a new fixture object per test.
// The functions under test work on globals, so a test sets the ones it depends on itself.
class ObservationFile : public ::testing::Test {
protected:
    test::ProgramFolder folder;

    // Makes the named file the current one. ReadObservationsHeader and LoadObservationsIntoGrid
    // take no path, so they can find the file only through these globals; a later call of Use
    // switches them to another file.
    void Use(const std::string& name, const std::string& text) {
        folder.Write("OBS/" + name, text);
        ObservationsFile = name;
        ObservationsFileFull = ObsPath + name;
    }
    // Builds records for days 1 to count, in the ascending order the readers demand. The canopy
    // cover is the day modulo 100, so that it stays within 0..100 however long the file gets: day
    // 150 has 50.0. The other five values are -9, not measured.
    std::string DataLines(int count) {
        std::string lines;
        for (int i = 1; i <= count; ++i)
            lines += rt::FormatInt(i, 6) + rt::FormatReal(i % 100, 10, 1) +
                     "    -9.0        -9.000   -9.000           -9.0     -9.0\n";
        return lines;
    }
};

TEST_F(ObservationFile, WriterWritesTheGoldenFileByteForByte) {
    // The header lines come from these globals, not from the grid: the first day is split into 15,
    // 4 and 2014, and the depth is written with two decimals as 1.20.
    ObservationsDescription = "Maize trial, plot 3";
    ObsDay1Stored = DateToDayNumber(15, 4, 2014);
    ObsDepthStored = 1.2;
    GridWindow w(9);
    w.Row(1, 1, {"     12.5", "      1.5", "     0.125", "     0.011", "    210.4", "      5.2"});
    w.Row(2, 12, {"", "", "     2.350", "     0.125", "", ""}); // only biomass measured
    // Cells typed without decimals or padding come out in the format of their column: 85 as 85.0
    // and 14 as 14.000, while the empty ones become -9.0 or -9.000.
    w.Row(3, 40, {"85", "", "14", "", "188.8", "12.7"});
    w.Grid.Cells(ObsColDayNr, 4) = "99"; // no date: the rows end before it

    SaveObservationsFile(ObsPath + "Trial.OBS", w.Grid);
    std::string expected;
    // Golden is kept with bare newlines, but the writer ends its lines with carriage return and
    // newline, so the expected bytes are converted before comparing.
    for (char c : Golden)
        expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(folder.Read("OBS/Trial.OBS"), expected);
}

// Row 1 is valid in both cases and only row 2 is spoiled, so the refusal comes after a row that
// could have been written. Comparing the file with its earlier bytes shows that a refused save
// leaves the old observations whole, not a half-written table.
TEST_F(ObservationFile, WriterRefusesACellWithoutItsNumberAndKeepsTheFile) {
    Use("Trial.OBS", Golden);
    const std::string before = folder.Read("OBS/Trial.OBS");
    // The date itself plays no part here. Row needs some first day to fill the date column,
    // because a row without a date would end the records before its bad cell is looked at.
    ObsDay1Stored = 100;
    struct Case {
        int col;
        const char* text;
        const char* named;
    };
    // The message must lead the user to the cell: a day number of 12.5 is named by its row, and
    // the text in ObsColBStd by its column, 6.
    for (const Case& c : {Case{ObsColDayNr, "12.5", "row 2"}, Case{ObsColBStd, "abc", "column 6"}}) {
        GridWindow w(3);
        w.Row(1, 1, {"10", "", "", "", "", ""});
        w.Row(2, 5, {"20", "", "", "", "", ""});
        w.Grid.Cells(c.col, 2) = c.text;
        try {
            SaveObservationsFile(ObservationsFileFull, w.Grid);
            FAIL() << c.text;
        } catch (const rt::InOutError& e) {
            // Reached only when the save threw; FAIL above leaves the test at once if it returned
            // normally.
            EXPECT_NE(e.FileName().find("Trial.OBS"), std::string::npos);
            EXPECT_NE(e.What().find(c.named), std::string::npos) << e.What();
        }
        EXPECT_EQ(folder.Read("OBS/Trial.OBS"), before);
    }
}

TEST_F(ObservationFile, HeaderGivesDepthFirstDayAndRowsToOffer) {
    struct Case {
        int dataLines;
        int rows;
    };
    // A file with no records still offers 9 rows, so that there is something to type into. With
    // records the offer is their exact count, shown here for 3, 100 and 150.
    for (const Case& c : {Case{0, 9}, Case{3, 3}, Case{100, 100}, Case{150, 150}}) {
        // The first equals sign followed by a newline is the end of the ruler. Adding 2 keeps both
        // characters, so the header ends exactly where the first record begins.
        std::string header = Golden.substr(0, Golden.find("=\n") + 2);
        Use("Rows.OBS", header + DataLines(c.dataLines));
        double depth = 0;
        int day1 = 0, rows = 0;
        ReadObservationsHeader(depth, day1, rows);
        EXPECT_DOUBLE_EQ(depth, 1.2);
        EXPECT_EQ(day1, DateToDayNumber(15, 4, 2014));
        EXPECT_EQ(rows, c.rows) << c.dataLines;
    }
}

TEST_F(ObservationFile, LoadingFillsTheGridInItsFormatsWithEmptyCellsForMissingValues) {
    Use("Trial.OBS", Golden);
    // Cleared so that the date checked after loading can only have come from the file.
    ObsDay1Stored = 0;
    GridWindow w(9);
    LoadObservationsIntoGrid(w.Grid, ObsDay1Stored);
    EXPECT_EQ(ObsDay1Stored, DateToDayNumber(15, 4, 2014));
    using V = std::vector<std::string>;
    // The cells are compared with their padding: the day number is 10 wide, the cover 9 wide with
    // one decimal, and the biomass 10 wide with three.
    EXPECT_EQ(w.Cells(1), (V{"15 April 2014", "         1", "     12.5", "      1.5", "     0.125",
                             "     0.011", "    210.4", "      5.2"}));
    // Values of -9 are shown as empty cells, not as numbers. Day 12 counts from day 1, so its date
    // is 26 April.
    EXPECT_EQ(w.Cells(2), (V{"26 April 2014", "        12", "", "", "     2.350", "     0.125", "", ""}));
    EXPECT_EQ(w.Cells(3),
              (V{"24 May 2014", "        40", "     85.0", "", "    14.000", "", "    188.8", "     12.7"}));
    // Golden holds three records, so row 4 must be left blank in all eight columns.
    EXPECT_EQ(w.Cells(4), V(8, ""));

    // The evaluation window: dates in the chosen language, biomass 9 wide.
    GridWindow e(9);
    // A separate variable takes the first day, so this load does not write to ObsDay1Stored.
    int evalDay1 = 0;
    // The language comes from the month names passed in, not from the global Language. With width
    // 9 in place of 10, the biomass 0.125 has four leading blanks, not five.
    LoadObservationsIntoGrid(e.Grid, evalDay1, MonthNamesFR, 9);
    EXPECT_EQ(e.Grid.Cells(ObsColDate, 1), "15 Avril 2014");
    EXPECT_EQ(e.Grid.Cells(ObsColBMean, 1), "    0.125");
}

TEST_F(ObservationFile, ReadersTakeOlderVersionsYearlessFilesShortLinesAndEveryRow) {
    // Written by hand with an older version number, not linked to a year, tab separated, the last line
    // short: what it lacks is not measured.
    Use("Old.obs", "old plot\n"
                   "     6.0   : version\n"
                   "  0.60\n"
                   "  5\n"
                   "  3\n"
                   "  1901\n" +
                       std::string(Heads) +
                       "1\t40.0\t-9\t1.5\t-9\t-9\t-9\n"
                       "  8   55.5\n");
    double depth = 0;
    int day1 = 0, rows = 0;
    ReadObservationsHeader(depth, day1, rows);
    EXPECT_DOUBLE_EQ(depth, 0.6);
    EXPECT_EQ(rows, 2);
    GridWindow w(rows);
    LoadObservationsIntoGrid(w.Grid, ObsDay1Stored);
    // The year 1901 stands for no year, so the date text stops after the month and keeps its
    // trailing blank.
    EXPECT_EQ(w.Cells(1), (std::vector<std::string>{"5 March ", "         1", "     40.0", "", "     1.500",
                                                    "", "", ""}));
    // Day 8 falls on 5 + 7 = 12 March. The line holds just the day and a cover, and the remaining
    // five cells must be empty instead of repeating values from the record above.
    EXPECT_EQ(w.Cells(2),
              (std::vector<std::string>{"12 March ", "         8", "     55.5", "", "", "", "", ""}));

    // 150 data lines, as the run reads them all: the header offers 150 rows and every one is loaded, so
    // that the editor's save keeps them.
    Use("Long.OBS", Golden.substr(0, Golden.find("=\n") + 2) + DataLines(150));
    ReadObservationsHeader(depth, day1, rows);
    EXPECT_EQ(rows, 150);
    // Five rows more than the file has records, so that row 151 exists and can be seen to stay
    // empty.
    GridWindow big(rows + 5);
    LoadObservationsIntoGrid(big.Grid, ObsDay1Stored);
    EXPECT_EQ(rt::Trim(big.Grid.Cells(ObsColDayNr, 150)), "150");
    EXPECT_EQ(big.Grid.Cells(ObsColDayNr, 151), "");
}

TEST_F(ObservationFile, MalformedFilesNameFileAndLine) {
    const std::string header = Golden.substr(0, Golden.find("=\n") + 2);
    struct Case {
        std::string text;
        int line;
    };
    std::string badMonth = Golden;
    badMonth.replace(badMonth.find("     4     : first month"), 6, "    13");
    for (const Case& c : {Case{header + "     1      12.5     x.5\n", 11}, Case{badMonth, 5},
                          Case{"description\n 7.1\n  1.0\n", 4}}) {
        Use("Bad.OBS", c.text);
        GridWindow w(9);
        try {
            LoadObservationsIntoGrid(w.Grid, ObsDay1Stored);
            FAIL() << c.text;
        } catch (const rt::InOutError& e) {
            EXPECT_NE(e.FileName().find("Bad.OBS"), std::string::npos);
            EXPECT_EQ(e.Line(), c.line) << c.text;
        }
        // The header's reader reads the file as the grid's does.
        double depth = 0;
        int day1 = 0, rows = 0;
        EXPECT_THROW(ReadObservationsHeader(depth, day1, rows), rt::InOutError);
    }
    // Only the path is changed and no file is written there: a file that cannot be opened is
    // reported with the same exception type as a malformed one.
    ObservationsFileFull = ObsPath + "Missing.OBS";
    double depth = 0;
    int day1 = 0, rows = 0;
    EXPECT_THROW(ReadObservationsHeader(depth, day1, rows), rt::InOutError);
}

// Blank lines between the observations, as in every table, or after the last are no rows.
TEST_F(ObservationFile, BlankLinesBetweenAndAfterTheObservationsAreNoRows) {
    const std::string header = Golden.substr(0, Golden.find("=\n") + 2);
    Use("Edited.OBS", header + "     1      12.5\n\n   \n     5      20.0\n\n   \n");
    double depth = 0;
    int day1 = 0, rows = 0;
    ReadObservationsHeader(depth, day1, rows);
    EXPECT_EQ(rows, 2);
    GridWindow w(9);
    LoadObservationsIntoGrid(w.Grid, ObsDay1Stored);
    EXPECT_EQ(w.Grid.Cells(ObsColDayNr, 2), "         5");
    EXPECT_EQ(w.Grid.Cells(ObsColDayNr, 3), "");
}

// Field data edited by hand in a text editor, as every reader of the file reads them (the run's, the field
// data editor's, the displays'): each file is read as the editor shows it, and then shows no change, or is
// refused by all of them naming the line: an observation is never taken for a heading, nor one out of day
// order. Lines are numbered from 1.
TEST_F(ObservationFile, EditedFilesAreReadAsTheEditorShowsThemOrRefusedNamingTheLine) {
    const std::vector<std::string> golden = test::SplitLines(Golden);
    // Returns the golden file with one line replaced, or deleted when text is null. Lines count
    // from 1, as in the refusals, hence the minus 1 for the index. It works on a copy, so the
    // cases do not affect each other.
    const auto edited = [&](size_t line, const char* text) {
        std::vector<std::string> lines = golden;
        if (text)
            lines.at(line - 1) = text;
        else
            lines.erase(lines.begin() + static_cast<long>(line - 1));
        return test::JoinCrLf(lines);
    };
    // The new text goes in front of the numbered line and pushes it down: inserting at 8 puts the
    // note between the empty line and the column heads.
    const auto inserted = [&](size_t line, const char* text) {
        std::vector<std::string> lines = golden;
        lines.insert(lines.begin() + static_cast<long>(line - 1), text);
        return test::JoinCrLf(lines);
    };
    std::vector<std::string> swapped = golden;
    std::swap(swapped[11], swapped[12]);
    const char* const Heading =
        "a record stands where the heading of the table belongs: the records start on "
        "line 11, below the heading and its ruler: restore the heading";
    // An empty readAs marks a file that must be refused, and then line and said are compared
    // exactly. Otherwise the file must give the same observations as readAs, and line and said are
    // not used.
    struct Case {
        const char* what;
        std::string text;
        std::string readAs; // the file read the same, or empty
        int line = 0;       // of the refusal
        const char* said = "";
    };
    const Case cases[] = {
        {"two empty lines at the end", Golden + "\n\n", Golden},
        {"a short line", edited(13, "    40      85.0     4.0"),
         edited(13, "    40      85.0     4.0        -9.000   -9.000           -9.0     -9.0")},
        {"a day written with decimals",
         edited(13, "  40.0      85.0    -9.0        14.000   -9.000          188.8     12.7"), Golden},
        // The heading is found where it stands, below the lines of the format.
        {"the empty line deleted", edited(7, nullptr), Golden},
        {"an empty line added", inserted(7, ""), Golden},
        {"a note added above the heading", inserted(8, "  sampled by hand, 0-1.20 m"), Golden},
        {"the column heads deleted", edited(8, nullptr), "", 10, Heading},
        {"the words under them deleted", edited(9, nullptr), "", 10, Heading},
        {"the ruler deleted", edited(10, nullptr), "", 10, Heading},
        {"a day before the one above it", test::JoinCrLf(swapped), "", 13,
         "the days must ascend: day 12 follows day 40"},
        {"a day twice", edited(13, "    12      85.0    -9.0        14.000   -9.000          188.8     12.7"),
         "", 13, "the days must ascend: day 12 follows day 12"},
        {"a number after the last column",
         edited(13, "    40      85.0    -9.0        14.000   -9.000          188.8     12.7    3"), "", 13,
         "\"40      85.0    -9.0        14.000   -9.000          188.8     12.7    3\" holds more than the 7 "
         "numbers of its line: keep the line's 7 numbers, and start a comment after them with a word"},
        // Dated 1992 years early, every observation would lie outside any season and be dropped.
        {"the year written with two digits", edited(6, "    92     : first year of observations"), "", 6,
         "the first year of observations 92 lies outside 1901..2099"},
        {"the file cut in the heading",
         test::JoinCrLf(std::vector<std::string>(golden.begin(), golden.begin() + 8)), "", 8,
         "the file ends in the heading of its table: the records start on line 11, below the heading "
         "and its ruler: restore the heading"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Use("Edited.OBS", c.text);
        if (c.readAs.empty()) {
            // Captureless lambdas, so they reach the file through the globals set by Use. They
            // cover the three ways in: the records, the header and the grid.
            const std::function<void()> readers[] = {[] { ReadObservationFile(ObservationsFileFull); },
                                                     [] {
                                                         double depth = 0.0;
                                                         int day1 = 0, rows = 0;
                                                         ReadObservationsHeader(depth, day1, rows);
                                                     },
                                                     [] {
                                                         GridWindow w(9);
                                                         LoadObservationsIntoGrid(w.Grid, ObsDay1Stored);
                                                     }};
            // Each reader must give the same file, line and message; a user sees one explanation
            // whichever part of the program opens the file.
            for (const std::function<void()>& read : readers) {
                try {
                    read();
                    ADD_FAILURE() << "the file was read";
                } catch (const rt::InOutError& e) {
                    EXPECT_EQ(e.FileName(), ObservationsFileFull);
                    EXPECT_EQ(e.Line(), c.line);
                    EXPECT_EQ(e.What(), c.said);
                }
            }
            continue;
        }
        FieldObservations read;
        try {
            read = ReadObservationFile(ObservationsFileFull);
        } catch (const rt::InOutError& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        // The comparison file gets its own name and is read by path, so the globals still point at
        // the edited file for the editor's check below.
        folder.Write("OBS/As.OBS", c.readAs);
        const FieldObservations expected = ReadObservationFile(ObsPath + "As.OBS");
        EXPECT_EQ(read.Rows.size(), expected.Rows.size());
        // A differing row count is reported above without ending the test, so the loop stops at
        // the shorter list to keep the index in range.
        for (size_t k = 0; k < std::min(read.Rows.size(), expected.Rows.size()); ++k) {
            EXPECT_EQ(read.Rows[k].DayNr, expected.Rows[k].DayNr);
            EXPECT_EQ(read.Rows[k].Values, expected.Rows[k].Values);
        }
        EXPECT_EQ(read.Depth, expected.Depth);
        EXPECT_EQ(read.Day1, expected.Day1);

        // The editor shows the same rows, and the file it shows has not changed.
        ObservationsDescription = "Maize trial, plot 3";
        try {
            double depth = 0;
            int rows = 0;
            // Follows the steps of the editor: the header first, since it gives the number of rows
            // the grid needs, then the grid.
            ReadObservationsHeader(depth, ObsDay1Stored, rows);
            EXPECT_EQ(rows, static_cast<int>(expected.Rows.size()));
            // The stored and the current depth are made equal, and the first day likewise after
            // loading. Any change found afterwards must then come from the grid or the
            // description.
            ObsDepthStored = ObsDepth = depth;
            GridWindow w(rows);
            LoadObservationsIntoGrid(w.Grid, ObsDay1Stored);
            ObsDay1 = ObsDay1Stored;
            // The window has exactly the offered number of rows, so the last observation must be
            // in the last row. This fails if the header and the grid's reader count records
            // differently.
            EXPECT_EQ(rt::Trim(w.Grid.Cells(ObsColDayNr, rows)), std::to_string(expected.Rows.back().DayNr));
            EXPECT_FALSE(ObservationsGridChanged("Maize trial, plot 3", w.Grid));
        } catch (const rt::InOutError& e) {
            ADD_FAILURE() << "the editor: " << e.what();
        }
    }
}

TEST(ObservationLines, SplitTakesAtMostSevenTokensAndKeepsWhatIsMissing) {
    double v[7] = {0, 0, 0, 0, 0, 0, 0};
    // Nine tokens are offered. The count stops at seven and v[6] gets the seventh, 6; the 7 and 8
    // are ignored here, whereas ReadObservationFile refuses a line with a number too many.
    EXPECT_EQ(SplitObservationLine("  2.5  1.0 2 3\t4 5 6 7 8", v[0], v[1], v[2], v[3], v[4], v[5], v[6]), 7);
    EXPECT_DOUBLE_EQ(v[0], 2.5);
    EXPECT_DOUBLE_EQ(v[6], 6.0);
    // The day comes back as a double and is not rounded here: 2.5 rounds to 2, the even neighbour.
    EXPECT_EQ(rt::Round(v[0]), 2); // callers round halves to even

    // Two tokens set v[0] and v[1] and leave the rest alone. A caller that reuses its variables
    // must reset them to -9 before each line, or a short line takes over the values of the one
    // before.
    EXPECT_EQ(SplitObservationLine(" 9  -9.0", v[0], v[1], v[2], v[3], v[4], v[5], v[6]), 2);
    EXPECT_DOUBLE_EQ(v[1], -9.0);
    EXPECT_DOUBLE_EQ(v[2], 2.0); // kept from the line before
    // A count of 0 is how a caller can tell a blank line from a record.
    EXPECT_EQ(SplitObservationLine("   ", v[0], v[1], v[2], v[3], v[4], v[5], v[6]), 0);
    // A decimal comma is not read as a number and is not cut off at the 2 either: the token as a
    // whole must convert.
    EXPECT_THROW(SplitObservationLine("1 2,5", v[0], v[1], v[2], v[3], v[4], v[5], v[6]), rt::ConvertError);
}

TEST(ObservationLines, DateTextLeavesOutTheYearOf1901) {
    EXPECT_EQ(ObservationDateText(DateToDayNumber(5, 3, 1901)), "5 March ");
    EXPECT_EQ(ObservationDateText(DateToDayNumber(31, 12, 2023)), "31 December 2023");
    Language = 1; // the file's dates stay English
    EXPECT_EQ(ObservationDateText(DateToDayNumber(1, 2, 2020)), "1 February 2020");
    // French month names have to be passed in; the call without them gave English although
    // Language is 1.
    EXPECT_EQ(ObservationDateText(DateToDayNumber(1, 2, 2020), MonthNamesFR), "1 Février 2020");
}

TEST_F(ObservationFile, ChangeTestAfterSavingAndLoadingFindsNothingThenEachKindOfEdit) {
    Use("Trial.OBS", Golden);
    ObservationsDescription = "Maize trial, plot 3";
    double depth = 0;
    int rows = 0;
    ReadObservationsHeader(depth, ObsDay1Stored, rows);
    ObsDepthStored = depth;
    GridWindow w(rows);
    LoadObservationsIntoGrid(w.Grid, ObsDay1Stored);
    // Set after loading, because LoadObservationsIntoGrid writes ObsDay1Stored. From here the
    // stored and current values agree, which is the starting point for the edits below.
    ObsDay1 = ObsDay1Stored;
    ObsDepth = ObsDepthStored;
    // Blanks around the description do not count as an edit.
    EXPECT_FALSE(ObservationsGridChanged(" Maize trial, plot 3 ", w.Grid));

    // Saved and read back at once: still no change (0.125 survives with its three decimals).
    SaveObservationsFile(ObservationsFileFull, w.Grid);
    EXPECT_FALSE(ObservationsGridChanged("Maize trial, plot 3", w.Grid));

    EXPECT_TRUE(ObservationsGridChanged("Maize trial, plot 4", w.Grid));
    // The depth is compared as the file would hold it, with two decimals: 1.204 is still 1.20,
    // while 1.21 would be saved differently.
    ObsDepth = 1.204;
    EXPECT_FALSE(ObservationsGridChanged("Maize trial, plot 3", w.Grid));
    ObsDepth = 1.21;
    EXPECT_TRUE(ObservationsGridChanged("Maize trial, plot 3", w.Grid));
    // Undone before the next edit, so that a change found there has one cause.
    ObsDepth = ObsDepthStored;
    ObsDay1 = ObsDay1Stored + 1;
    EXPECT_TRUE(ObservationsGridChanged("Maize trial, plot 3", w.Grid));
    ObsDay1 = ObsDay1Stored;

    struct Edit {
        int col, row;
        const char* text;
        bool changed;
    };
    // A cell counts as changed when its saved value would differ. Cover has one decimal, so 12.54
    // is still 12.5 but 12.6 is not; biomass has three, so 0.1254 is still 0.125. Typing -9.0 into
    // an empty cell means the same as leaving it empty, but 0 is a measurement. Text that is no
    // number is a change, not an exception, and so is a removed date.
    for (const Edit& e : {Edit{ObsColCCMean, 1, "    12.54", false}, Edit{ObsColCCMean, 1, "12.6", true},
                          Edit{ObsColBStd, 2, "0.1254", false}, Edit{ObsColBStd, 2, "0.126", true},
                          Edit{ObsColCCStd, 2, "-9.0", false}, Edit{ObsColCCStd, 2, "0", true},
                          Edit{ObsColSWCMean, 3, "", true}, Edit{ObsColDayNr, 3, "41", true},
                          Edit{ObsColDayNr, 3, "forty", true}, Edit{ObsColDate, 3, "", true}}) {
        // The old text is put back after the check, so each edit is judged alone against the saved
        // file.
        const std::string before = w.Grid.Cells(e.col, e.row);
        w.Grid.Cells(e.col, e.row) = e.text;
        EXPECT_EQ(ObservationsGridChanged("Maize trial, plot 3", w.Grid), e.changed)
            << e.col << "/" << e.row << " " << e.text;
        w.Grid.Cells(e.col, e.row) = before;
    }

    // A row added in the grid is a change; so is the bool form's answer.
    w.Grid.SetRowCount(w.Grid.RowCount() + 1);
    // The row count includes the headings, so the row just added has index rows + 1.
    w.Row(rows + 1, 50, {"1", "", "", "", "", ""});
    // Starts as false so that true can only have been set by the call.
    bool changed = false;
    ObservationsGridChanged("Maize trial, plot 3", w.Grid, changed);
    EXPECT_TRUE(changed);
}

TEST_F(ObservationFile, EmptyCcCellsAreWrittenAsMinusNineAndLoadEmptyAgain) {
    ObservationsDescription = "cc empty";
    // The year 1901 is written to the file as a number, while the grid's date leaves it out.
    ObsDay1Stored = DateToDayNumber(1, 1, 1901);
    ObsDepthStored = 0.5;
    GridWindow w(9);
    w.Row(1, 3, {"", "", "1.000", "", "150.0", ""});
    // Use sets the path globals and leaves an empty file there, which the save then replaces.
    Use("Empty.OBS", "");
    SaveObservationsFile(ObservationsFileFull, w.Grid);
    const std::string text = folder.Read("OBS/Empty.OBS");
    // The line ends on both sides make the search match a whole line, so extra or missing columns
    // would fail it.
    EXPECT_NE(text.find("\r\n     3      -9.0    -9.0         1.000   -9.000          150.0     -9.0\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\r\n  1901     : first year"), std::string::npos);

    GridWindow back(9);
    LoadObservationsIntoGrid(back.Grid, ObsDay1Stored);
    EXPECT_EQ(back.Cells(1), (std::vector<std::string>{"3 January ", "         3", "", "", "     1.000", "",
                                                       "    150.0", ""}));
}

// A value too wide for its column is written whole and apart from its neighbours: the file loads again.
TEST_F(ObservationFile, ValueTooWideForItsColumnIsWrittenApartAndRefusedByTheReader) {
    ObservationsDescription = "wide";
    ObsDay1Stored = DateToDayNumber(1, 1, 1901);
    GridWindow w(9);
    // With its three decimals the biomass takes 15 characters in a column of 14. Without an added
    // blank it would run into the 1.0 before it and the two could not be told apart.
    w.Row(1, 3, {"12.0", "1.0", "99999999999", "0.5", "", ""});
    Use("Wide.OBS", "");
    SaveObservationsFile(ObservationsFileFull, w.Grid);
    EXPECT_NE(folder.Read("OBS/Wide.OBS")
                  .find("\r\n     3      12.0     1.0 99999999999.000    0.500           -9.0     -9.0\r\n"),
              std::string::npos);
    // No editor types such a biomass: the readers refuse it, naming it.
    GridWindow back(9);
    // The writer accepts the number but the reader does not, since it lies outside the range for
    // biomass. The file can still be split into its fields, so the message can quote the value.
    try {
        LoadObservationsIntoGrid(back.Grid, ObsDay1Stored);
        FAIL() << "a biomass of 99999999999 t/ha was read";
    } catch (const rt::InOutError& e) {
        EXPECT_EQ(e.Line(), 11);
        EXPECT_THAT(e.What(), testing::HasSubstr("99999999999"));
    }
}

// An observation the field data editor refuses is refused by the readers, the run's too, naming the line,
// the field and the value: a -99 taken as a canopy cover would enter the statistics (its RMSE from 17.5 to
// 81.9 %), which skip only -9, the one mark of a value not measured.
TEST_F(ObservationFile, ReadersRefuseWhatTheEditorRefusesAndKeepMinus9AsNotMeasured) {
    // The header lines hold bare numbers without the explaining text after the colon. The two
    // headers differ in their year: 2014 allows day numbers up to 3650, and 1901, linked to no
    // year, up to 365.
    const std::string head = "trial\n     7.1\n     1.20\n    15\n     4\n  2014\n" + std::string(Heads);
    const std::string notLinked = "trial\n     7.1\n     1.20\n     1\n     1\n  1901\n" + std::string(Heads);
    struct Case {
        std::string text;
        int line;
        const char* said;
    } cases[] = {
        {head + "    12     -99.0    -9.0        2.350    0.125   -9.0   -9.0\n", 11,
         "the observed canopy cover (%) -99 lies outside 0..100"},
        {head + "    12      10.0   101.0        2.350    0.125   -9.0   -9.0\n", 11,
         "the standard deviation of the canopy cover (%) 101 lies outside 0..100"},
        {head + "     1      12.5     1.5        0.125    0.011  210.4    5.2\n"
                "    12      -9.0    -9.0      600.000    0.125   -9.0   -9.0\n",
         12, "the observed dry biomass (ton/ha) 600 lies outside 0..500"},
        {head + "    12      -9.0    -9.0        2.350   -0.040   -9.0   -9.0\n", 11,
         "the standard deviation of the dry biomass (ton/ha) -0.04 lies outside 0..500"},
        {head + "    12      -9.0    -9.0        2.350    0.125 3000.1   -9.0\n", 11,
         "the observed soil water content (mm) 3000.1 lies outside 0..3000"},
        {head + "    12      -9.0    -9.0        2.350    0.125  -99.0  -99.0\n", 11,
         "the observed soil water content (mm) -99 lies outside 0..3000"},
        {head + "     0      10.0    -9.0       -9.000   -9.000   -9.0   -9.0\n", 11,
         "the day number 0 lies outside 1..3650"},
        {head + "   12.5     10.0    -9.0       -9.000   -9.000   -9.0   -9.0\n", 11,
         "the day number \"12.5\" is not a whole number"},
        {notLinked + "   400     10.0    -9.0       -9.000   -9.000   -9.0   -9.0\n", 11,
         "the day number 400 lies outside 1..365"},
        {"trial\n     7.1\n     0.10\n    15\n     4\n  2014\n" + std::string(Heads), 3,
         "the depth of the sampled soil profile (m) 0.1 lies outside 0.2..5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        Use("Bad.OBS", c.text);
        // The third reader does what the editor does, taking the number of rows from the header
        // and then loading the grid with it.
        const std::function<void()> readers[] = {[] { ReadObservationFile(ObservationsFileFull); },
                                                 [] {
                                                     GridWindow back(9);
                                                     LoadObservationsIntoGrid(back.Grid, ObsDay1Stored);
                                                 },
                                                 [] {
                                                     double depth = 0.0;
                                                     int day1 = 0, rows = 0;
                                                     ReadObservationsHeader(depth, day1, rows);
                                                     GridWindow back(rows);
                                                     LoadObservationsIntoGrid(back.Grid, ObsDay1Stored);
                                                 }};
        // Taken by reference, because the check below recognises the grid's reader by its address
        // in the array; a copy would never match.
        for (const std::function<void()>& reader : readers) {
            // The grid's reader takes the rows, not the depth: the editor and the run read the depth.
            if (c.line == 3 && &reader == &readers[1]) continue;
            try {
                reader();
                ADD_FAILURE() << "the file was read";
            } catch (const rt::InOutError& e) {
                EXPECT_EQ(e.FileName(), ObsPath + "Bad.OBS");
                EXPECT_EQ(e.Line(), c.line);
                EXPECT_EQ(e.What(), c.said);
            }
        }
    }
    // The golden file, with -9 for every value not measured, and the editor's limits are read.
    Use("Trial.OBS", Golden);
    EXPECT_NO_THROW(ReadObservationFile(ObservationsFileFull));
    // Values exactly on a limit are accepted: depth 5, day 365 without a year, cover 100, biomass
    // 500 and soil water 3000, with standard deviations of 0.
    Use("Edge.OBS", "trial\n     7.1\n     5.00\n     1\n     1\n  1901\n" + std::string(Heads) +
                        "   365     100.0     0.0      500.000    0.000 3000.0    0.0\n");
    EXPECT_NO_THROW(ReadObservationFile(ObservationsFileFull));
}

} // namespace
