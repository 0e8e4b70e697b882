// The numerical output viewer: the daily lines of the current run's work files in its grid, day by day or
// summed and averaged by period, scrolled one period at a time or to a date, with the legend of the
// columns, in both languages.
#include "results/windows/ResultsViewer.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "results/windows/ResultsForms.h"
#include "runtime/Numbers.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include "support/FieldInput.h"
#include "support/LayoutCheck.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

using rt::FormatInt;
using rt::FormatReal;
using testing::HasSubstr;

namespace {

// Three lines that open each work file. The run line follows them, and the fixtures put it there
// themselves because its wording depends on the language.
const char* const Header =
    "Selvanor 7.1 (August 2023) - Output created on (date) : 1/2/2024   at (time) : 10:00\n"
    "Climate input data\n"
    "\n";
// Two lines stand between a run line and its first day. The crop files below have two empty lines
// in their place, so keep the number at two when changing a fixture.
const char* const RunHead =
    "   Day Month  Year   DAP Stage     Rain       ETo      Tmin      Tavg      Tmax      CO2\n"
    "                                    mm        mm        °C        °C        °C       ppm\n";

// Writes the five fields every daily line begins with: day, month, year, DAP and stage. They fill
// grid columns 0 to 4, so the first quantity of any file is in column 5.
std::string LineStart(int dayNr, int dap, int stage) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(dayNr, d, m, y);
    return FormatInt(d, 6) + FormatInt(m, 6) + FormatInt(y, 6) + FormatInt(dap, 6) + FormatInt(stage, 5);
}

// Days from `first` on: rain 1.0 every day, ETo the day's index (0, 1, 2 ...).
std::string ClimLines(int first, int days) {
    std::string text;
    for (int i = 0; i < days; ++i)
        text += LineStart(first + i, i < 3 ? -9 : i, i < 3 ? 0 : 1) + FormatReal(1.0, 10, 1) +
                FormatReal(i, 10, 1) + FormatReal(10.0, 10, 1) + FormatReal(15.0, 10, 1) +
                FormatReal(20.0, 10, 1) + FormatReal(400.0, 10, 2) + "\n";
    return text;
}

// The tests write work files into SIMUL, open the viewer on them through View and read the grid
// while it is open. The globals set in SetUp describe the run, and the files hold its lines.
struct NumericalOutput : testing::Test {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    const int first = DateToDayNumber(15, 12, 2013);
    // 17 days of December, 31 of January and 10 of February. The run thus crosses a year's end,
    // and its last ten days are exactly 1 to 10 February.
    const int days = 58; // to 10 February 2014

    // The crop file is needed even by tests about other files, because the viewer reads it on
    // opening and a missing work file brings up a message. A test that needs other contents writes
    // the file again before calling View.
    void SetUp() override {
        CreateResultsForms();
        Simulation.FirstSimDay = first;
        ClimDataSetName = "EToRainTempFile";
        ClimRecord.PeriodStartYear = 2013;
        // The viewer opens on the crop file.
        folder.Write("SIMUL/Crop.OUT", std::string(Header) + "** Run number:  1\n\n\n" +
                                           LineStart(first, -9, 0) +
                                           " 1.0 0.1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n");
        folder.Write("SIMUL/Clim.OUT",
                     std::string(Header) + "** Run number:  1\n" + RunHead + ClimLines(first, days));
    }

    // The run whose lines the viewer shows, as the output files head it.
    std::string runText = "  1";

    // Opens the viewer as the run window does; `act` works in it.
    void View(std::function<void(TResultsMenu&)> act, int lastDay = 0) {
        // The handler closes the viewer itself, so an `act` must leave it open. Checks on the
        // controls belong inside `act`, while expected messages may also be queued before View.
        user.OnModal("ResultsMenu", [act](ui::Form& f) {
            auto& v = static_cast<TResultsMenu&>(f);
            act(v);
            EXPECT_TRUE(v.CloseButton.Click());
            EXPECT_FALSE(v.Showing());
        });
        // A lastDay of 0 stands for the fixture's own last day. Tests that write a longer or
        // shorter run pass its last day, as the viewer takes the end of the run from this
        // argument.
        OpenResultsMenu(lastDay == 0 ? first + days - 1 : lastDay, runText);
    }
};

// Cells of a grid row from column `from` to `to`.
std::vector<std::string> Row(const TResultsMenu& v, int row, int from, int to) {
    // Both ends are included: Row(v, 2, 0, 5) gives six cells.
    std::vector<std::string> cells;
    for (int c = from; c <= to; ++c)
        cells.push_back(v.OutputGrid.Cells(c, row));
    return cells;
}

TEST_F(NumericalOutput, OpensOnTheCropFileAndShowsTheClimateDayByDay) {
    // Replaces the line from SetUp with 24 quantities for columns 5 to 28. Several hold a "no
    // value" mark, in the different spellings -9, -9.9 and -9.000.
    folder.Write("SIMUL/Crop.OUT",
                 std::string(Header) + "** Run number:  1\n\n\n" + LineStart(first, -9, 0) +
                     "    12.3    0.35     -9     20     -9      0      0    45.6    40.0      5     1.05"
                     "      4.1      3.2      3.0    78    17.2     1.234    -9.9    0.000    -9.000       -9"
                     "      0.00    0.000    0.012\n");
    for (int language : {0, 1}) {
        Language = language;
        const bool fr = language == 1;
        View([&](TResultsMenu& v) {
            EXPECT_EQ(v.Caption(), fr ? " Données numériques" : " Numerical output");
            EXPECT_TRUE(v.RadioCrop.Checked());
            EXPECT_TRUE(v.RadioDay.Checked());
            // This choice is open only to runs with IrrigationMode at net requirement, which the
            // test of the missing work file sets.
            EXPECT_FALSE(v.RadioInet.Enabled) << "no net irrigation requirement run";
            EXPECT_FALSE(v.PanelMultiple.Visible);
            EXPECT_FALSE(v.LegendPanel.Visible);
            EXPECT_FALSE(v.PanelScrollTo.Visible);
            EXPECT_EQ(v.LabelInformation.Caption(),
                      fr ? "Développement et production de culture" : "Crop development and production");
            EXPECT_EQ(v.TimeLabel.Caption(), fr ? "Journalier  -----" : "Daily  ----------");
            // The five date and stage columns plus the 24 quantities of the crop file.
            EXPECT_EQ(v.OutputGrid.ColCount(), 29);
            EXPECT_EQ(Row(v, 0, 0, 5),
                      (std::vector<std::string>{fr ? "Jour" : "Day", fr ? "Mois" : "Month",
                                                fr ? "Année" : "Year", " DAP", "Stage", "      GD"}));
            // Row 0 holds the symbols and row 1 the units, so daily or period lines start in row
            // 2.
            EXPECT_EQ(v.OutputGrid.Cells(21, 1), "  ton/ha");
            // Not applicable (-9) stays empty; each column keeps its decimals.
            EXPECT_EQ(Row(v, 2, 0, 8),
                      (std::vector<std::string>{"   15", "   12", " 2013", "", "    0", "      12.3",
                                                "      0.35", "", "        20"}));
            EXPECT_EQ(v.OutputGrid.Cells(21, 2), "     1.234");
            // The harvest index was written as -9.9: a mark with decimals must end up as an empty
            // cell just like a plain -9.
            EXPECT_EQ(v.OutputGrid.Cells(22, 2), "");
            EXPECT_EQ(v.OutputGrid.Cells(28, 2), "     0.012");
            EXPECT_EQ(v.OutputGrid.Cells(0, 3), "");
            EXPECT_FALSE(v.MoreLines);
            // The dates shown are those of the run and not of the file: the crop file has a single
            // line here, yet the range covers all 58 days.
            EXPECT_EQ(v.LabelFrom.Caption(), DayNumberToText(first));
            EXPECT_EQ(v.LabelTo.Caption(), DayNumberToText(first + days - 1));
            test::ExpectUsableLayout(v, "ResultsMenu");

            // The legend: its header rows and the columns of the crop file.
            EXPECT_TRUE(v.LegendButton.Click());
            EXPECT_TRUE(v.LegendPanel.Visible);
            // The legend has two rows more than the grid has columns, and column c is explained in
            // row c + 2. GD in column 5 is thus in row 7, and Bout in column 28 in row 30, the
            // last of 31.
            EXPECT_EQ(v.StringGridLegend.RowCount(), 31);
            // Its rows scroll; the columns leave room for the scroll bar (18) and the frame (4), so that
            // the grid does not scroll sideways over the symbols.
            EXPECT_LE(v.StringGridLegend.ColWidths(0) + v.StringGridLegend.ColWidths(1) + 18 + 4,
                      v.StringGridLegend.Width);
            EXPECT_EQ(v.StringGridLegend.Cells(0, 0), fr ? "Symbole" : "Symbol");
            EXPECT_EQ(v.StringGridLegend.Cells(1, 3), fr ? "1: stade: émergence ou récupération (repiquer)"
                                                         : "1: germination or transplant recovery");
            EXPECT_EQ(v.StringGridLegend.Cells(0, 7), "GD");
            EXPECT_EQ(v.StringGridLegend.Cells(0, 30), "Bout");
            EXPECT_EQ(v.StringGridLegend.Cells(1, 12),
                      fr ? "Pourcentage de stress de salinité" : "Percent salinity stress");
            EXPECT_TRUE(v.CloseLegendButton.Click());
            EXPECT_FALSE(v.LegendPanel.Visible);

            // Choosing another file replaces grid and legend together, even while the legend is
            // hidden. The climate file has 11 columns, hence 13 legend rows further down.
            EXPECT_TRUE(v.RadioClimate.Click());
            EXPECT_EQ(v.OutputGrid.ColCount(), 11);
            EXPECT_EQ(Row(v, 0, 5, 10), (std::vector<std::string>{"    Rain", "     ETo", "    Tmin",
                                                                  "    Tavg", "    Tmax", "     CO2"}));
            // DAP was written as -9 and stays empty, whereas the ETo of 0.0 is a real value and
            // must be shown.
            EXPECT_EQ(Row(v, 2, 0, 6), (std::vector<std::string>{"   15", "   12", " 2013", "", "    0",
                                                                 "       1.0", "       0.0"}));
            EXPECT_EQ(Row(v, 11, 0, 6), (std::vector<std::string>{"   24", "   12", " 2013", "    9", "    1",
                                                                  "       1.0", "       9.0"}));
            EXPECT_EQ(v.StringGridLegend.RowCount(), 13);
            EXPECT_EQ(v.StringGridLegend.Cells(0, 12), "CO2");
            EXPECT_TRUE(v.MoreLines);
            // One click moves one day; up from the first page stays on it.
            EXPECT_TRUE(v.SpinButtonScroll.ClickDown());
            EXPECT_EQ(v.OutputGrid.Cells(0, 2), "   16");
            EXPECT_TRUE(v.SpinButtonScroll.ClickUp());
            EXPECT_TRUE(v.SpinButtonScroll.ClickUp());
            EXPECT_EQ(v.OutputGrid.Cells(0, 2), "   15");
            EXPECT_EQ(v.PageStartLine, 1);
        });
    }
}

TEST_F(NumericalOutput, PeriodsSumTheSummedColumnsAndAverageTheOthers) {
    // 130 days: 15 December 2013 to 23 April 2014.
    folder.Write("SIMUL/Clim.OUT",
                 std::string(Header) + "** Run number:  1\n" + RunHead + ClimLines(first, 130));
    // The longer run needs its own last day, first + 129 or 23 April. With the default the viewer
    // would be told that the run ends on 10 February.
    View(
        [](TResultsMenu& v) {
            v.RadioClimate.Click();
            // 10-day: a run that starts on the 15th begins with days 15-20 (period 2) over 6 lines.
            EXPECT_TRUE(v.RadioDecade.Click());
            EXPECT_EQ(v.OutputGrid.Cells(0, 0), "Decade");
            EXPECT_EQ(v.TimeLabel.Caption(), "10-Day  ---------");
            // Scrolling to a date works on single days, so it is open only in the daily view and
            // comes back when that is chosen again.
            EXPECT_FALSE(v.ScrollToButton.Enabled);
            EXPECT_EQ(Row(v, 2, 0, 6), (std::vector<std::string>{"    2", "   12", " 2013", "", "",
                                                                 "       6.0", "       2.5"}));
            // The third period takes the rest of the month. For December that is the 21st to the
            // 31st, 11 lines with indexes 6 to 16 and a mean ETo of 11.
            EXPECT_EQ(Row(v, 3, 0, 6), (std::vector<std::string>{"    3", "   12", " 2013", "", "",
                                                                 "      11.0", "      11.0"}));
            EXPECT_EQ(Row(v, 4, 0, 5),
                      (std::vector<std::string>{"    1", "    1", " 2014", "", "", "      10.0"}));
            // The third period of February has only 8 days in 2014, which shows that a period's
            // length follows the calendar and is not a fixed ten lines.
            EXPECT_EQ(Row(v, 9, 0, 5),
                      (std::vector<std::string>{"    3", "    2", " 2014", "", "", "       8.0"}));
            EXPECT_EQ(Row(v, 11, 0, 1), (std::vector<std::string>{"    2", "    3"}));
            EXPECT_TRUE(v.MoreLines);
            // One click moves one period either way; up from the first page stays on it.
            EXPECT_TRUE(v.SpinButtonScroll.ClickDown());
            EXPECT_EQ(Row(v, 2, 0, 2), (std::vector<std::string>{"    3", "   12", " 2013"}));
            EXPECT_TRUE(v.SpinButtonScroll.ClickDown());
            EXPECT_EQ(Row(v, 2, 0, 2), (std::vector<std::string>{"    1", "    1", " 2014"}));
            EXPECT_TRUE(v.SpinButtonScroll.ClickUp());
            EXPECT_EQ(Row(v, 2, 0, 2), (std::vector<std::string>{"    3", "   12", " 2013"}));
            EXPECT_TRUE(v.SpinButtonScroll.ClickUp());
            EXPECT_EQ(v.PageStartLine, 1);
            EXPECT_EQ(v.OutputGrid.Cells(0, 2), "    2");

            // Month: the run's 17 days of December, whole months, then 23 days of April; nothing more.
            EXPECT_TRUE(v.RadioMonth.Click());
            EXPECT_EQ(v.TimeLabel.Caption(), "Monthly  ---------");
            EXPECT_EQ(Row(v, 2, 0, 6),
                      (std::vector<std::string>{"", "   12", " 2013", "", "", "      17.0", "       8.0"}));
            EXPECT_EQ(Row(v, 3, 1, 5), (std::vector<std::string>{"    1", " 2014", "", "", "      31.0"}));
            EXPECT_EQ(Row(v, 4, 1, 5), (std::vector<std::string>{"    2", " 2014", "", "", "      28.0"}));
            // Five months fill rows 2 to 6. April is cut off by the end of the run at 23 days, and
            // row 7 must not keep a decade from the view before.
            EXPECT_EQ(Row(v, 6, 1, 5), (std::vector<std::string>{"    4", " 2014", "", "", "      23.0"}));
            EXPECT_EQ(v.OutputGrid.Cells(1, 7), "");
            EXPECT_FALSE(v.MoreLines);
            // The page is already the last one, so the click must not push December off the top
            // although blank rows are left below.
            EXPECT_TRUE(v.SpinButtonScroll.ClickDown());
            EXPECT_EQ(v.OutputGrid.Cells(1, 2), "   12") << "nothing more to scroll to";

            // Year: to 31 December, then from 1 January.
            EXPECT_TRUE(v.RadioYear.Click());
            EXPECT_EQ(Row(v, 0, 0, 2), (std::vector<std::string>{"", "", "Year"}));
            EXPECT_EQ(Row(v, 2, 0, 6),
                      (std::vector<std::string>{"", "", " 2013", "", "", "      17.0", "       8.0"}));
            // 130 - 17 = 113 days. Their ETo indexes run from 17 to 129, with a mean of 73, so the
            // average is taken over the days and not over the monthly means.
            EXPECT_EQ(Row(v, 3, 0, 6),
                      (std::vector<std::string>{"", "", " 2014", "", "", "     113.0", "      73.0"}));
            EXPECT_EQ(v.OutputGrid.Cells(2, 4), "");

            EXPECT_TRUE(v.RadioDay.Click());
            EXPECT_TRUE(v.ScrollToButton.Enabled);
            EXPECT_EQ(v.OutputGrid.Cells(0, 2), "   15");
        },
        first + 129);
}

// A period's row of the crop file: the day's quantities summed, the states averaged, and the running
// totals of the season (and the ratios of such totals) as the period's last line left them.
TEST_F(NumericalOutput, PeriodsShowTheSeasonsRunningTotalsAsTheirLastLineLeftThem) {
    // The three ways in which a period's row can treat a column: add up its days, average them, or
    // take the value of the last day.
    enum Shown { Summed, Averaged, LastLine };
    const struct {
        int column;
        const char* symbol;
        Shown shown;
    } columns[] = {
        {5, "GD", Summed},        {6, "Z", Averaged},         {7, "StExp", Averaged},
        {8, "StSto", Averaged},   {9, "StSen", Averaged},     {10, "StSalt", Averaged},
        {11, "StWeed", Averaged}, {12, "CC", Averaged},       {13, "CCw", Averaged},
        {14, "StTr", Averaged},   {15, "Kc(Tr)", Averaged},   {16, "Trx", Summed},
        {17, "Tr", Summed},       {18, "TrW", Summed},        {19, "Tr/Trx", Averaged},
        {20, "WP", Averaged},     {21, "Biomass", LastLine},  {22, "HI", LastLine},
        {23, "Y(dry)", LastLine}, {24, "Y(fresh)", LastLine}, {25, "Brelative", LastLine},
        {26, "WPet", LastLine},   {27, "Bin", Summed},        {28, "Bout", Summed},
    };
    // 15 December 2013 to 11 January 2014; on line i (0 = the first) column c holds c + i.
    const int lines = 28;
    std::string text = std::string(Header) + "** Run number:  1\n\n\n";
    for (int i = 0; i < lines; ++i) {
        text += LineStart(first + i, i + 1, 1);
        // Each value is its column number plus its line index, so a cell that shows the wrong
        // column, or takes in a line too many or too few, gives a different number.
        for (int c = 5; c <= 28; ++c)
            text += " " + std::to_string(c + i);
        text += "\n";
    }
    folder.Write("SIMUL/Crop.OUT", text);
    // Lines from..to of the file: the value of column c the period's row must show.
    auto expected = [](int c, Shown shown, int from, int to) {
        const int n = to - from + 1;
        const double sum = n * c + (from + to) * n / 2.0;
        return shown == Summed ? sum : shown == Averaged ? sum / n : c + to;
    };
    // Cells are padded to the column's width, hence the Trim. An empty cell makes std::stod throw,
    // so a missing value cannot pass for zero.
    auto cellValue = [](const TResultsMenu& v, int c, int row) {
        return std::stod(rt::Trim(v.OutputGrid.Cells(c, row)));
    };
    View(
        [&](TResultsMenu& v) {
            EXPECT_TRUE(v.RadioMonth.Click());
            for (const auto& col : columns) {
                SCOPED_TRACE(col.symbol);
                EXPECT_EQ(rt::Trim(v.OutputGrid.Cells(col.column, 0)), col.symbol);
                EXPECT_DOUBLE_EQ(cellValue(v, col.column, 2), expected(col.column, col.shown, 0, 16))
                    << "December";
                EXPECT_DOUBLE_EQ(cellValue(v, col.column, 3), expected(col.column, col.shown, 17, 27))
                    << "January";
            }
            EXPECT_TRUE(v.RadioDecade.Click());
            // The first 10-day row covers the 15th to the 20th, so its last line has index 5 and
            // the cell shows 26.
            EXPECT_DOUBLE_EQ(cellValue(v, 21, 2), 21 + 5) << "biomass on 20 December";
            EXPECT_TRUE(v.RadioYear.Click());
            EXPECT_DOUBLE_EQ(cellValue(v, 23, 2), 23 + 16) << "dry yield on 31 December";
            EXPECT_DOUBLE_EQ(cellValue(v, 23, 3), 23 + 27) << "dry yield on the run's last day";
        },
        first + lines - 1);
}

// A column that holds the writers' "no value" mark on some days: a period's mean is that of the days with a
// value, a running total shows its last line, and a period without any value shows an empty cell, in every
// kind of file. A true value of -9 in a column without marks (a minimum temperature) still counts.
TEST_F(NumericalOutput, PeriodsLeaveOutTheDaysWithoutAValue) {
    // TrueValue is the counter-example: the column holds the same number as a mark but belongs to
    // a quantity that can really be -9, so the viewer has to decide by column and not by the
    // number alone.
    enum Shown { Mean, LastLine, TrueValue };
    const struct {
        const char* file;
        int column;
        const char* symbol;
        // Marks differ between the files and even between the columns of one file: -9 and -9.9 are
        // different numbers, and the decimals vary as well. A single comparison with -9 would miss
        // some of them.
        const char* mark; // as the writer puts it on a day without a value
        Shown shown;
    } columns[] = {
        {"Crop.OUT", 7, "StExp", "-9", Mean},          {"Crop.OUT", 8, "StSto", "-9", Mean},
        {"Crop.OUT", 9, "StSen", "-9", Mean},          {"Crop.OUT", 10, "StSalt", "-9", Mean},
        {"Crop.OUT", 11, "StWeed", "-9", Mean},        {"Crop.OUT", 15, "Kc(Tr)", "-9.00", Mean},
        {"Crop.OUT", 22, "HI", "-9.9", LastLine},      {"Crop.OUT", 24, "Y(fresh)", "-9.000", LastLine},
        {"Crop.OUT", 25, "Brelative", "-9", LastLine}, {"Prof.OUT", 6, "Wr(Zx)", "-9.9", Mean},
        {"Prof.OUT", 8, "Wr", "-9.9", Mean},           {"Prof.OUT", 9, "Wr(Sat)", "-9.9", Mean},
        {"Prof.OUT", 10, "Wr(FC)", "-9.9", Mean},      {"Prof.OUT", 11, "Wr(exp)", "-9.9", Mean},
        {"Prof.OUT", 12, "Wr(sto)", "-9.9", Mean},     {"Prof.OUT", 13, "Wr(sen)", "-9.9", Mean},
        {"Prof.OUT", 14, "Wr(PWP)", "-9.9", Mean},     {"Wabal.OUT", 13, "Zgwt", "-9.90", Mean},
        {"Salt.OUT", 9, "SaltZ", "-9.000", Mean},      {"Salt.OUT", 11, "ECe", "-9.00", Mean},
        {"Salt.OUT", 12, "ECsw", "-9.00", Mean},       {"Salt.OUT", 13, "StSalt", "-9", Mean},
        {"Salt.OUT", 14, "Zgwt", "-9.90", Mean},       {"Salt.OUT", 15, "ECgw", "-9.00", Mean},
        {"Clim.OUT", 7, "Tmin", "-9.0", TrueValue},
    };
    // How to bring each file up in the viewer, and how many columns to write for it. A file name
    // in the table above must also occur here, or its columns would never be written or chosen.
    const struct {
        const char* file;
        int lastColumn;
        std::function<void(TResultsMenu&)> choose;
    } files[] = {
        {"Crop.OUT", 28, [](TResultsMenu& v) { v.RadioCrop.Click(); }},
        {"Prof.OUT", 14,
         [](TResultsMenu& v) {
             // ComboBoxProf serves two files: item 0 is used for Prof.OUT and item 1 for Salt.OUT.
             // The item is picked before the button is clicked, so that the button does not act on
             // the salt choice.
             v.ComboBoxProf.Pick(0);
             v.RadioLayer.Click();
         }},
        {"Wabal.OUT", 22, [](TResultsMenu& v) { v.RadioWabal.Click(); }},
        {"Salt.OUT", 15, [](TResultsMenu& v) { v.ComboBoxProf.Pick(1); }},
        {"Clim.OUT", 10, [](TResultsMenu& v) { v.RadioClimate.Click(); }},
    };
    // 15 to 24 December 2013: 10-day period 2 (15-20) has a value on its last three days only (2, 4, 6),
    // period 3 (21-24) on none. Every other column holds 1 throughout.
    const int lines = 10;
    auto hasValue = [](int i) { return i >= 3 && i <= 5; };
    for (const auto& f : files) {
        // All five files are written before the viewer opens, with the same dates, so one showing
        // can go through every column of the table.
        std::string text = std::string(Header) + "** Run number:  1\n\n\n";
        for (int i = 0; i < lines; ++i) {
            text += LineStart(first + i, i + 1, 1);
            for (int c = 5; c <= f.lastColumn; ++c) {
                std::string cell = "1";
                // One of the two names is turned into a std::string so that the text is compared
                // and not the address of the literal.
                for (const auto& col : columns)
                    if (col.file == std::string(f.file) && col.column == c)
                        cell = hasValue(i) ? std::to_string(2 * (i - 2)) : col.mark;
                text += " " + cell;
            }
            text += "\n";
        }
        folder.Write(std::string("SIMUL/") + f.file, text);
    }
    // What period 2, period 3 and the month must show; none: an empty cell.
    using Cells = std::array<std::optional<double>, 3>;
    // A mean counts only days with a value: (2 + 4 + 6) / 3 = 4, not 12 / 6. For Tmin every day
    // counts: (3 x -9 + 12) / 6 = -2.5 in period 2, and (7 x -9 + 12) / 10 = -5.1 over the month.
    auto expected = [](Shown shown) {
        switch (shown) {
        case Mean:
            return Cells{4.0, std::nullopt, 4.0};
        case LastLine:
            // The 20th closes period 2 with 6. The month ends on the 24th, which carries a mark,
            // so its cell stays empty and does not fall back on the earlier 6.
            return Cells{6.0, std::nullopt, std::nullopt};
        default:
            return Cells{-2.5, -9.0, -5.1};
        }
    };
    // Takes the wanted value as an optional because an empty cell is a result of its own here,
    // distinct from 0 and from the mark.
    auto expectCell = [](const TResultsMenu& v, int c, int row, std::optional<double> want) {
        const std::string cell = rt::Trim(v.OutputGrid.Cells(c, row));
        if (!want) {
            EXPECT_EQ(cell, "");
        } else {
            // The assertion leaves only this lambda, which keeps std::stod from throwing on an
            // empty text. The loop then goes on with the next column.
            ASSERT_FALSE(cell.empty());
            EXPECT_DOUBLE_EQ(std::stod(cell), *want);
        }
    };
    View(
        [&](TResultsMenu& v) {
            for (const auto& col : columns) {
                SCOPED_TRACE(std::string(col.file) + " " + col.symbol);
                for (const auto& f : files)
                    if (f.file == std::string(col.file)) f.choose(v);
                // Guards the table itself: if the wrong file were on show, or a column number were
                // off, the heading would not match and the values below would mean nothing.
                EXPECT_EQ(rt::Trim(v.OutputGrid.Cells(col.column, 0)), col.symbol);
                const Cells want = expected(col.shown);
                EXPECT_TRUE(v.RadioDecade.Click());
                SCOPED_TRACE("10-day periods, then the month");
                expectCell(v, col.column, 2, want[0]);
                expectCell(v, col.column, 3, want[1]);
                EXPECT_TRUE(v.RadioMonth.Click());
                expectCell(v, col.column, 2, want[2]);
                // Returns to the daily view so that each column starts from the same state,
                // whichever file comes next.
                EXPECT_TRUE(v.RadioDay.Click());
            }
        },
        first + lines - 1);
}

TEST_F(NumericalOutput, ScrollingToADateClampsItToTheRunAndKeepsTenDaysOnThePage) {
    Language = 1;
    View([&](TResultsMenu& v) {
        v.RadioClimate.Click();
        EXPECT_EQ(v.ScrollToButton.Caption(), "Défiler jusqu'à la date");
        EXPECT_TRUE(v.EditToYear.Visible);
        EXPECT_EQ(v.EditToYear.Text(), "  2014");
        // The button has two roles. The first click opens the date panel and turns its caption
        // into "Attribuer"; the next one applies the date and closes the panel.
        EXPECT_TRUE(v.ScrollToButton.Click());
        EXPECT_TRUE(v.PanelScrollTo.Visible);
        EXPECT_EQ(v.ScrollToButton.Caption(), "Attribuer");
        // While a date is being chosen the rest of the viewer is locked, so neither the file nor
        // the period can change under the open panel. Applying the date unlocks it again.
        for (ui::Control* c : std::initializer_list<ui::Control*>{&v.RadioDay, &v.RadioCrop, &v.OutputGrid,
                                                                  &v.LegendButton, &v.ComboBoxComp})
            EXPECT_FALSE(c->Enabled) << c->Name;
        EXPECT_EQ(v.TimeBox.Font.Color, ui::clSilver);
        // A year outside the run is brought back to its limit.
        user.ExpectMessage(HasSubstr("la valeur est plus grande que le maximum (="));
        test::TypeOver(v.EditToYear, "2020");
        // Key 13 is Enter, which makes the field check its value. The message must be expected
        // before this, since it appears during the key press.
        EXPECT_TRUE(v.EditToYear.PressKey(13));
        EXPECT_EQ(v.EditToYear.Text(), "  2014");
        EXPECT_TRUE(v.PanelScrollTo.Visible) << "the message's closing keeps the panel";
        // Item indexes start at 0, so 27 is the 28th and 1 is February. Together with 2014 that is
        // 18 days after the end of the run.
        v.ComboBoxToDay.Pick(27);  // 28
        v.ComboBoxToMonth.Pick(1); // February: after the last day
        EXPECT_TRUE(v.ScrollToButton.Click());
        EXPECT_FALSE(v.PanelScrollTo.Visible);
        EXPECT_TRUE(v.RadioDay.Enabled);
        EXPECT_EQ(v.TimeBox.Font.Color, ui::clNavy);
        // The boxes show the date really used: index 9 is the 10th, the run's last day, and no
        // longer the 28th that was asked for.
        EXPECT_EQ(v.ComboBoxToDay.ItemIndex(), 9);
        EXPECT_EQ(v.ComboBoxToMonth.ItemIndex(), 1);
        // The page does not start on the date itself, which would leave nine blank rows, but far
        // enough back to fill all ten: 1 to 10 February.
        EXPECT_EQ(Row(v, 2, 0, 1), (std::vector<std::string>{"    1", "    2"}));
        EXPECT_EQ(Row(v, 11, 0, 1), (std::vector<std::string>{"   10", "    2"}));
        EXPECT_FALSE(v.MoreLines);

        // A date before the run starts on its first day.
        v.ScrollToButton.Click();
        // The day box still stands at the 10th after the clamping, so together with January below
        // the date asked for is 10 January 2013, before the run begins. Here the field is checked
        // by leaving it and not by Enter.
        test::TypeOver(v.EditToYear, "2013");
        v.EditToYear.Leave();
        v.ComboBoxToMonth.Pick(0);
        v.ScrollToButton.Click();
        EXPECT_EQ(Row(v, 2, 0, 2), (std::vector<std::string>{"   15", "   12", " 2013"}));
    });
}

TEST_F(NumericalOutput, ShowsTheCurrentRunOfAProject) {
    // These two globals bring up the panel with the number of runs. Which run is shown is decided
    // by the text handed to View.
    Simulation.IsMultipleRun = true;
    Simulation.RunCount = 2;
    const int second = DateToDayNumber(1, 3, 2015);
    // Both runs share one file, each under its own run line and headings and parted by an empty
    // line. Run 1 has three days, 15 to 17 December 2013; run 2 has two, from 1 March 2015.
    folder.Write("SIMUL/Clim.OUT", std::string(Header) + "** Run number:  1\n" + RunHead +
                                       ClimLines(first, 3) + "\n** Run number:  2\n" + RunHead +
                                       ClimLines(second, 2));
    runText = "  1";
    View([](TResultsMenu& v) {
        v.RadioClimate.Click();
        EXPECT_TRUE(v.PanelMultiple.Visible);
        EXPECT_EQ(v.LabelTotRun.Caption(), "out of 2");
        // The three days of run 1 fill rows 2 to 4. The last day passed in is still 10 February,
        // so it is the next run's heading that ends the page and not the date.
        EXPECT_EQ(v.OutputGrid.Cells(0, 4), "   17");
        EXPECT_EQ(v.OutputGrid.Cells(0, 5), "") << "run 1 ends where run 2 begins";
        EXPECT_FALSE(v.MoreLines);
    });
    runText = "  2";
    View([](TResultsMenu& v) {
        v.RadioClimate.Click();
        // Simulation.FirstSimDay still says December 2013, so these dates can only come from the
        // lines under the second run line.
        EXPECT_EQ(Row(v, 2, 0, 2), (std::vector<std::string>{"    1", "    3", " 2015"}));
        EXPECT_EQ(v.OutputGrid.Cells(0, 3), "    2");
        EXPECT_EQ(v.OutputGrid.Cells(0, 4), "");
    });
}

TEST_F(NumericalOutput, CompartmentsShowTheirDepthsInTheLegend) {
    Language = 1;
    // This line takes the place of the first heading line, and the legend gets its depths from it.
    // Only two depths are given, for the first two compartments.
    const std::string depths = "          à la profondeur (m):      0.05        0.15\n";
    const std::string heads = "  Jour  Mois Année   DAP Stage   WC1(vol%)   WC2(vol%)\n";
    // The run line is in French here and must be found as well as the English one. The part after
    // the colon, "  1", is the same in both.
    folder.Write("SIMUL/CompWC.OUT", std::string(Header) + "** Numéro de simulation:  1\n" + depths + heads +
                                         LineStart(first, -9, 0) + "       30.5        28.0\n");
    folder.Write("SIMUL/CompEC.OUT", std::string(Header) + "** Numéro de simulation:  1\n" + depths + heads +
                                         LineStart(first, -9, 0) + "        1.5         2.0\n");
    View([](TResultsMenu& v) {
        EXPECT_TRUE(v.RadioComp.Click());
        EXPECT_EQ(v.LabelInformation.Caption(), "Compartiments - teneur en eau du sol");
        // Five leading columns and twelve compartments: the grid keeps its full width although
        // this file has only two.
        EXPECT_EQ(v.OutputGrid.ColCount(), 17);
        // Headed in the eight characters of every other file's columns.
        EXPECT_EQ(v.OutputGrid.Cells(5, 0), "    WC 1");
        EXPECT_EQ(v.OutputGrid.Cells(16, 1), "    vol%");
        // The third compartment is absent from the line, so its cell is empty and not zero. The
        // legend likewise leaves its text out.
        EXPECT_EQ(Row(v, 2, 5, 7), (std::vector<std::string>{"      30.5", "      28.0", ""}));
        EXPECT_EQ(v.StringGridLegend.RowCount(), 19);
        EXPECT_EQ(v.StringGridLegend.Cells(0, 7), "WC 1");
        // Symbol and text share a row: compartment 1 is column 5 of the grid, hence legend row 7,
        // with 0.05 as the first number of the depths line.
        EXPECT_EQ(v.StringGridLegend.Cells(1, 7), "Teneur en eau (compartiment 1) : à profondeur 0.05 m");
        EXPECT_EQ(v.StringGridLegend.Cells(1, 8), "Teneur en eau (compartiment 2) : à profondeur 0.15 m");
        EXPECT_EQ(v.StringGridLegend.Cells(1, 9), "");
        // A pick in the combo box switches from water content to salinity at once, with no further
        // click on the radio button.
        EXPECT_TRUE(v.ComboBoxComp.Pick(1));
        EXPECT_EQ(v.LabelInformation.Caption(), "Compartiments - salinité du sol");
        EXPECT_EQ(v.OutputGrid.Cells(6, 0), "    EC 2");
        EXPECT_EQ(v.OutputGrid.Cells(6, 2), "       2.0");
        EXPECT_EQ(v.StringGridLegend.Cells(1, 8), "Salinité du sol (compartiment 2) : à profondeur 0.15 m");
    });
}

TEST_F(NumericalOutput, AMissingWorkFileEmptiesTheGridWithAMessage) {
    // Makes the net irrigation choice available. The test writes no work file for it, so choosing
    // it must fail on reading.
    IrrigationMode = IrrigationNetRequirement;
    for (int language : {0, 1}) {
        Language = language;
        View([&](TResultsMenu& v) {
            // The grid is filled with climate data first. Otherwise the empty cell below would not
            // show that the old lines are cleared.
            v.RadioClimate.Click();
            EXPECT_TRUE(v.RadioInet.Enabled);
            user.ExpectMessage(
                testing::Eq(language == 1 ? "ERREUR:\nnom de fichier illégal" : "ERROR:\nillegal filename"));
            EXPECT_TRUE(v.RadioInet.Click());
            // The columns and headings are set up for the chosen file even though it cannot be
            // read: five leading columns and five quantities, with Inet as the last.
            EXPECT_EQ(v.OutputGrid.ColCount(), 10);
            EXPECT_EQ(v.OutputGrid.Cells(0, 2), "");
            EXPECT_EQ(v.OutputGrid.Cells(9, 0), "    Inet");
            EXPECT_TRUE(v.RadioInet.Checked()) << "the message's closing keeps the choice";
        });
    }
}

TEST_F(NumericalOutput, AMalformedLineNamesTheFile) {
    // The headings are in order and the fault lies in the year of the first daily line, so the
    // reader gets as far as the data before it stumbles.
    folder.Write("SIMUL/Clim.OUT",
                 std::string(Header) + "** Run number:  1\n" + RunHead + "    15    12  20x3\n");
    // Only the file's name is required in the message, whatever its other wording. View's own
    // checks then also show that the viewer can still be closed afterwards.
    user.ExpectMessage(HasSubstr("Clim.OUT"));
    View([](TResultsMenu& v) { v.RadioClimate.Click(); });
}

} // namespace
