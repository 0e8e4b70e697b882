#include "groundwater/GroundwaterFile.h"

#include "core/DayNumbers.h"
#include "core/Groundwater.h"
#include "core/ReaderLines.h"
#include "engine/GroundwaterOfDay.h"
#include "runtime/InOutError.h"
#include "support/ProgramFolder.h"
#include "support/Refused.h"
#include "support/TextHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

MATCHER_P3(Observation, day, depth, ecw, "") {
    return arg.Day == day && arg.Depth == depth && arg.ECw == ecw;
}

constexpr const char* Version = "     7.1   : Selvanor Version (August 2023)";

TEST(GroundwaterFile, ConstantAndAbsentTablesAreWrittenLineForLineAndReadBack) {
    test::ProgramFolder folder;
    GroundWaterDescription = "Shallow saline table";
    GroundWaterDepth = 150;
    GroundWaterEC = 2.0;
    SaveGroundWaterFile(folder.Path("DATA/Fixed.GWT"), GwtConstant, 1, {});
    EXPECT_EQ(folder.Read("DATA/Fixed.GWT"),
              test::JoinCrLf({"Shallow saline table", Version,
                              "     1     : groundwater table at fixed depth and with constant salinity", "",
                              "   Day    Depth (m)    ECw (dS/m)",
                              "====================================", "     1      1.50          2.0"}));

    GroundWaterDescription = "no table";
    SaveGroundWaterFile(folder.Path("DATA/None.GWT"), GwtNoTable, 1, {});
    EXPECT_EQ(folder.Read("DATA/None.GWT"),
              test::JoinCrLf({"no table", Version, "     0     : no groundwater table"}));

    int depth = 0;
    double ec = 0.0;
    GetGwtForDay(folder.Path("DATA/Fixed.GWT"), DateToDayNumber(3, 7, 2010), depth, ec);
    EXPECT_EQ(depth, 150);
    EXPECT_DOUBLE_EQ(ec, 2.0);
    EXPECT_TRUE(ProgramSettings.GroundwaterConstant);
    EXPECT_EQ(GroundWaterDescription, "Shallow saline table");
    GetGwtForDay(folder.Path("DATA/None.GWT"), 1, depth, ec);
    EXPECT_EQ(depth, -9);
    EXPECT_DOUBLE_EQ(ec, -9.0);
}

TEST(GroundwaterFile, VariableTableIsWrittenLineForLineAndReadBack) {
    test::ProgramFolder folder;
    GroundWaterDescription = "Rising in spring";
    const int first = DateToDayNumber(1, 3, 2005);
    SaveGroundWaterFile(folder.Path("DATA/Spring.GWT"), GwtVariable, first, {{1, 1.25, 0.5}, {31, 2.0, 1.5}});
    EXPECT_EQ(
        folder.Read("DATA/Spring.GWT"),
        test::JoinCrLf({"Rising in spring", Version, "     2     : variable groundwater table",
                        "     1     : first day of observations", "     3     : first month of observations",
                        "  2005     : first year of observations (1901 if not linked to a specific year)", "",
                        "   Day    Depth (m)    ECw (dS/m)", "====================================",
                        "     1      1.25          0.5", "    31      2.00          1.5"}));

    int kind = -1, firstDay = 0, rows = 0;
    LoadGwtHeader(folder.Path("DATA/Spring.GWT"), kind, firstDay, rows);
    EXPECT_EQ(kind, GwtVariable);
    EXPECT_EQ(firstDay, first);
    EXPECT_EQ(rows, 2);
    std::vector<rep_GwtObservation> observations;
    LoadGwtObservations(folder.Path("DATA/Spring.GWT"), firstDay, observations);
    EXPECT_THAT(observations, ElementsAre(Observation(1, 1.25, 0.5), Observation(31, 2.0, 1.5)));

    int depth = 0;
    double ec = 0.0;
    GetGwtForDay(folder.Path("DATA/Spring.GWT"), first + 30, depth, ec);
    EXPECT_EQ(depth, 200);
    EXPECT_DOUBLE_EQ(ec, 1.5);
    EXPECT_FALSE(ProgramSettings.GroundwaterConstant);
}

// The heading of a table is found where it stands under the lines of the format, with the empty and note
// lines a user adds or removes above it in a text editor: every reader (the editor's, the day's and the
// run's) reads the table as written.
TEST(GroundwaterFile, TheHeadingIsFoundWhereItStands) {
    test::ProgramFolder folder;
    GroundWaterDescription = "edited by hand";
    const int first = DateToDayNumber(1, 3, 2005);
    SaveGroundWaterFile(folder.Path("DATA/Variable.GWT"), GwtVariable, first,
                        {{1, 1.25, 0.5}, {31, 2.0, 1.5}});
    GroundWaterDepth = 150;
    GroundWaterEC = 2.0;
    SaveGroundWaterFile(folder.Path("DATA/Constant.GWT"), GwtConstant, 1, {});
    struct Read {
        int depth = 0;
        double ec = 0.0;
        std::vector<std::tuple<int, double, double>> rows;
        std::vector<std::tuple<int, int, double>> table;
        bool operator==(const Read&) const = default;
    };
    const auto read = [&](const std::string& file) {
        Read r;
        GetGwtForDay(file, first + 20, r.depth, r.ec);
        int firstDay = 0;
        std::vector<rep_GwtObservation> observations;
        LoadGwtObservations(file, firstDay, observations);
        for (const rep_GwtObservation& o : observations)
            r.rows.emplace_back(o.Day, o.Depth, o.ECw);
        for (const GroundwaterTable::Observation& o : ReadGroundwaterTable(file).Observations)
            r.table.emplace_back(o.Day, o.Depth, o.EC);
        return r;
    };
    for (const char* name : {"Variable.GWT", "Constant.GWT"}) {
        const std::vector<std::string> lines = test::SplitCrLf(folder.Read(std::string("DATA/") + name));
        const size_t empty = std::string(name) == "Variable.GWT" ? 6 : 3; // from 0
        ASSERT_EQ(lines[empty], "");
        const Read written = read(folder.Path(std::string("DATA/") + name));
        ASSERT_FALSE(written.table.empty());
        const auto edited = [&](size_t at, int remove, std::vector<std::string> add) {
            std::vector<std::string> l = lines;
            l.erase(l.begin() + static_cast<long>(at), l.begin() + static_cast<long>(at) + remove);
            l.insert(l.begin() + static_cast<long>(at), add.begin(), add.end());
            return l;
        };
        const struct {
            const char* what;
            std::vector<std::string> lines;
        } cases[] = {
            {"the empty line deleted", edited(empty, 1, {})},
            {"an empty line added", edited(empty, 0, {""})},
            {"a note added", edited(empty + 1, 0, {"  read at the well of the north plot"})},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(name) + ": " + c.what);
            EXPECT_TRUE(read(folder.WriteLines("DATA/Edited.GWT", c.lines)) == written);
        }
    }
}

// A table whose empty line, heading or ruler a user deleted in a text editor is refused by every reader
// (the editor's, the display's, the day's and the run's), naming the line where its first observation now
// stands: taken for a heading, the observation would be lost without a word. A constant table without its
// observation names the line where it belongs.
TEST(GroundwaterFile, AnObservationWhereTheHeadingBelongsIsRefusedNamingItsLine) {
    test::ProgramFolder folder;
    GroundWaterDescription = "edited by hand";
    const int first = DateToDayNumber(1, 3, 2005);
    SaveGroundWaterFile(folder.Path("DATA/Variable.GWT"), GwtVariable, first,
                        {{1, 1.25, 0.5}, {31, 2.0, 1.5}});
    GroundWaterDepth = 150;
    GroundWaterEC = 2.0;
    SaveGroundWaterFile(folder.Path("DATA/Constant.GWT"), GwtConstant, 1, {});
    const std::vector<std::string> variable = test::SplitCrLf(folder.Read("DATA/Variable.GWT"));
    const std::vector<std::string> constant = test::SplitCrLf(folder.Read("DATA/Constant.GWT"));
    const auto without = [](std::vector<std::string> lines, size_t line) {
        lines.erase(lines.begin() + static_cast<long>(line - 1));
        return lines;
    };
    std::vector<std::string> noObservation = constant;
    noObservation.pop_back();
    const std::string variableHeading =
        "a record stands where the heading of the table belongs: the records "
        "start on line 10, below the heading and its ruler: restore the heading";
    const std::string constantHeading =
        "a record stands where the heading of the table belongs: the records "
        "start on line 7, below the heading and its ruler: restore the heading";
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        int line;
        std::string said;
    };
    const Case cases[] = {
        {"variable, the heading deleted", without(variable, 8), 9, variableHeading},
        {"variable, the ruler deleted", without(variable, 9), 9, variableHeading},
        {"constant, the heading deleted", without(constant, 5), 6, constantHeading},
        {"constant, the ruler deleted", without(constant, 6), 6, constantHeading},
        {"constant, without its observation", noObservation, 7, "the groundwater table holds no observation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = folder.WriteLines("DATA/Edited.GWT", c.lines);
        std::vector<std::function<void()>> readers = {[&] {
            int depth = 0;
            double ec = 0.0;
            GetGwtForDay(file, first, depth, ec);
        }};
        if (c.lines.size() > 8)
            readers.insert(readers.end(), {[&] {
                                               int kind = 0, firstDay = 0, rows = 0;
                                               LoadGwtHeader(file, kind, firstDay, rows);
                                           },
                                           [&] {
                                               int firstDay = 0;
                                               std::vector<rep_GwtObservation> observations;
                                               LoadGwtObservations(file, firstDay, observations);
                                           },
                                           [&] { ReadGroundwaterTable(file); }});
        for (const std::function<void()>& read : readers) {
            try {
                read();
                ADD_FAILURE() << "the table was read";
            } catch (const rt::InOutError& e) {
                EXPECT_EQ(e.FileName(), file);
                EXPECT_EQ(e.Line(), c.line);
                EXPECT_EQ(e.What(), c.said);
            }
        }
    }
}

// What the editor cannot write ran as something else: a table dated 92 as one of that year, a kind 5 as a
// variable table, the second row of a constant table and a line after the last were never read, and a
// file cut in its heading ran as no table. Every reader refuses each on its line.
TEST(GroundwaterFile, EveryReaderRefusesWhatTheEditorCannotWrite) {
    test::ProgramFolder folder;
    const std::vector<std::string> variable = {"t",      " 7.1", "     2",  "     1", "     3",
                                               "  1992", "",     "heading", "=====",  "     1   1.25   0.5"};
    const std::vector<std::string> constant = {
        "t", " 7.1", "     1", "", "heading", "=====", "     1   1.50   2.0"};
    const auto plus = [](std::vector<std::string> lines, const std::string& line) {
        lines.push_back(line);
        return lines;
    };
    const auto cut = [](std::vector<std::string> lines, size_t count) {
        lines.resize(count);
        return lines;
    };
    const struct Case {
        const char* name;
        std::vector<std::string> lines;
        int line;
        const char* refusal;
    } cases[] = {
        {"dated 92", test::With(variable, 5, "    92"), 6, "the year 92 lies outside 1901..2099"},
        {"dated 2100", test::With(variable, 5, "  2100"), 6, "the year 2100 lies outside 1901..2099"},
        {"kind 5", test::With(variable, 2, "     5"), 3,
         "the code of the kind of groundwater table 5 lies outside 0..2"},
        {"kind -1", test::With(constant, 2, "    -1"), 3,
         "the code of the kind of groundwater table -1 lies outside 0..2"},
        {"a constant table of two rows", plus(constant, "     1   2.50   2.0"), 8,
         "the file ends on line 7: a line above is repeated, or this one is too many"},
        {"no table, and a row", plus(cut(test::With(constant, 2, "     0"), 3), "     1   1.50   2.0"), 4,
         "the file ends on line 3"},
        {"a constant table cut in its heading", cut(constant, 5), 5,
         "the file ends in the heading of its table: the records start on line 7"},
        {"a variable table cut after its date", cut(variable, 6), 6,
         "the file ends in the heading of its table: the records start on line 10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = folder.WriteLines("DATA/Odd.GWT", c.lines);
        const std::function<void()> readers[] = {[&] {
                                                     int depth = 0;
                                                     double ec = 0.0;
                                                     GetGwtForDay(file, DateToDayNumber(1, 4, 1992), depth,
                                                                  ec);
                                                 },
                                                 [&] {
                                                     int kind = 0, firstDay = 0, rows = 0;
                                                     LoadGwtHeader(file, kind, firstDay, rows);
                                                 }};
        for (const auto& read : readers)
            EXPECT_TRUE(test::RefusedNaming(read, file, c.line, c.refusal));
    }
    // The years the editor gives, 1901 for a table not linked to a year.
    for (const char* year : {"  1901", "  1902", "  2099"}) {
        SCOPED_TRACE(year);
        int kind = 0, firstDay = 0, rows = 0;
        LoadGwtHeader(folder.WriteLines("DATA/Dated.GWT", test::With(variable, 5, year)), kind, firstDay,
                      rows);
        EXPECT_EQ(kind, GwtVariable);
    }
}

TEST(GroundwaterFile, WorkFileOfTheProgramFolderIsTheOneInUseWithoutAFile) {
    test::ProgramFolder folder;
    GroundWaterFile = NoFileName;
    ASSERT_EQ(GroundwaterFileInUse(), ProgramPath + "GroundWater.Svn");
    GroundWaterDescription = "edited without a name";
    SaveGroundWaterFile(GroundwaterFileInUse(), GwtVariable, 1, {{200, 0.8, 4.0}});
    int depth = 0;
    double ec = 0.0;
    GetGwtForDay(GroundwaterFileInUse(), DateToDayNumber(10, 5, 2012), depth, ec);
    EXPECT_EQ(depth, 80); // a single observation holds every day
    EXPECT_DOUBLE_EQ(ec, 4.0);
    EXPECT_TRUE(folder.Exists("GroundWater.Svn"));
}

TEST(GroundwaterFile, VariableTableWithoutObservationsIsRefusedBeforeTheFileIsTouched) {
    test::ProgramFolder folder;
    folder.Write("DATA/Keep.GWT", "as it was\n");
    EXPECT_THROW(SaveGroundWaterFile(folder.Path("DATA/Keep.GWT"), GwtVariable, 1, {}), rt::InOutError);
    EXPECT_EQ(folder.Read("DATA/Keep.GWT"), "as it was\r\n");
}

TEST(GroundwaterFile, TableRowsAreCountedAndBadLinesNamed) {
    test::ProgramFolder folder;
    const std::string head = "t\n 7.1\n     2\n    15\n     6\n  1901\n\nheading\n=====\n";
    std::string many = head;
    for (int d = 1; d <= 120; ++d)
        many += "  " + std::to_string(d) + "  1.00  0.5\n";
    folder.Write("DATA/Many.GWT", many);
    folder.Write("DATA/Empty.GWT", head + "\n");
    folder.Write("DATA/Bad.GWT", head + "     1  1.00  0.5\n     5  1.00\n");
    folder.Write("DATA/BadDate.GWT",
                 "t\n 7.1\n     2\n    15\n    13\n  1901\n\nheading\n=====\n  1  1.0  0.5\n");

    int kind = 0, firstDay = 0, rows = 0;
    LoadGwtHeader(folder.Path("DATA/Many.GWT"), kind, firstDay, rows);
    EXPECT_EQ(kind, GwtVariable);
    EXPECT_EQ(firstDay, DateToDayNumber(15, 6, 1901));
    EXPECT_EQ(rows, 120) << "every observation the run reads, so that a save keeps them all";
    // The run refuses a variable table without observations: the editor opens none either.
    EXPECT_THROW(LoadGwtHeader(folder.Path("DATA/Empty.GWT"), kind, firstDay, rows), rt::InOutError);

    std::vector<rep_GwtObservation> observations;
    try {
        LoadGwtObservations(folder.Path("DATA/Bad.GWT"), firstDay, observations);
        FAIL() << "an observation without its salinity was read";
    } catch (const rt::InOutError& e) {
        EXPECT_THAT(e.FileName(), HasSubstr("Bad.GWT"));
        EXPECT_EQ(e.Line(), 11);
    }
    try {
        LoadGwtHeader(folder.Path("DATA/BadDate.GWT"), kind, firstDay, rows);
        FAIL() << "month 13 was read";
    } catch (const rt::InOutError& e) {
        EXPECT_EQ(e.Line(), 5);
    }
}

// The days of the observations are held to the editor's: whole, within the year of a table that repeats
// every year or ten years of one linked to its year, and in the table's order; both readers alike.
TEST(GroundwaterFile, BothReadersRefuseObservationDaysTheEditorCannotGive) {
    test::ProgramFolder folder;
    struct Case {
        int year;
        const char* second;  // the day of the second observation, after one of day 30
        const char* refusal; // nullptr: read
    } cases[] = {
        {1901, "  90.5", "the day of an observation \"90.5\" is not a whole number"},
        {1901, "   366", "the day of an observation 366 lies outside 1..365"},
        {1992, "   366", nullptr},
        {1992, "  3651", "the day of an observation 3651 lies outside 1..3650"},
        {1901, "    20", "the days of the observations do not ascend: day 20 follows day 30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.second) + " in " + std::to_string(c.year));
        folder.Write("DATA/Days.GWT", "t\n 7.1\n     2\n     1\n     1\n  " + std::to_string(c.year) +
                                          "\n\nheading\n=====\n    30  1.00  0.5\n" + c.second +
                                          "  1.50  0.5\n");
        const std::string file = folder.Path("DATA/Days.GWT");
        const std::function<void()> readers[] = {[&] {
                                                     int first = 0;
                                                     std::vector<rep_GwtObservation> observations;
                                                     LoadGwtObservations(file, first, observations);
                                                 },
                                                 [&] { ReadGroundwaterTable(file); }};
        for (const auto& read : readers) {
            if (!c.refusal) {
                EXPECT_NO_THROW(read());
                continue;
            }
            try {
                read();
                ADD_FAILURE() << "the table was read";
            } catch (const rt::InOutError& e) {
                EXPECT_THAT(e.FileName(), HasSubstr("Days.GWT"));
                EXPECT_EQ(e.Line(), 11);
                EXPECT_THAT(e.What(), HasSubstr(c.refusal));
            }
        }
    }
}

TEST(GroundwaterFile, TableCellsBecomeObservationsOrNameTheBadCell) {
    const std::vector<GwtObservationCells> rows = {
        {"1 March", "  2.5", " 1.25 ", "0.5"}, {"9 March", "9", "0.125", "3.0"}, {"", "12", "1", "1"}};
    EXPECT_THAT(GwtObservationsFromCells(rows, "g"),
                ElementsAre(Observation(2, 1.25, 0.5), Observation(9, 0.125, 3.0)));
    try {
        GwtObservationsFromCells({{"1 March", "1", "deep", "0.5"}}, "DATA/Cells.GWT");
        FAIL() << "a depth that is not a number was converted";
    } catch (const rt::InOutError& e) {
        EXPECT_EQ(e.FileName(), "DATA/Cells.GWT");
        EXPECT_THAT(e.What(), HasSubstr("observation row 1: the depth \"deep\""));
    }
}

} // namespace
