// The observation table of a variable groundwater table, shared by the editor and the display.
#include "groundwater/windows/GroundWaterUnit.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/RunDays.h"
#include "runtime/Numbers.h"

#include <utility>

namespace {

// A cell with only blanks counts as empty, because every test in this table goes by the trimmed
// text.
bool Empty(const ui::StringGrid& g, int col, int row) {
    return rt::Trim(g.Cells(col, row)).empty();
}

// Day cells hold whole numbers once checked; a cell that is somehow not a number sorts first.
int DayOfRow(const ui::StringGrid& g, int row) {
    // Zero is returned for a blank or unreadable cell, below day 1, so such a row moves to the top
    // when the rows are ordered.
    double v = 0.0;
    if (!rt::TryStrToFloat(rt::Trim(g.Cells(GwtColDay, row)), v)) return 0;
    return static_cast<int>(rt::Round(v));
}

// Only the observation's own columns are emptied. The row number in column 0 belongs to the
// position in the table and stays.
void EmptyRow(ui::StringGrid& g, int row) {
    for (int c = GwtColDate; c <= GwtColECw; ++c)
        g.Cells(c, row).clear();
}

// The row number in column 0 is left out of the swap, so the numbering still runs 1, 2, 3 after a
// reordering.
void SwapRows(ui::StringGrid& g, int a, int b) {
    for (int c = GwtColDate; c <= GwtColECw; ++c)
        std::swap(g.Cells(c, a), g.Cells(c, b));
}

// Wide enough for the headings of both languages ("Observation", " day number ", "     mètre ").
constexpr int ObservationColumnWidths[5] = {88, 118, 92, 72, 58};
constexpr int ObservationGridFrame = 4;
constexpr int ObservationScrollBar = 18;

} // namespace

void ConfigureObservationGrid(ui::StringGrid& Grid, bool Editable) {
    Grid.SetColCount(5);
    // The fixed columns hold the row number and the date. The date is worked out from the day
    // number, so it is never typed.
    Grid.FixedCols = 2;
    Grid.FixedRows = 1;
    Grid.DefaultRowHeight = 24;
    Grid.Options = ui::goFixedVertLine | ui::goFixedHorzLine | ui::goVertLine | ui::goHorzLine;
    if (Editable) Grid.Options |= ui::goEditing | ui::goTabs | ui::goAlwaysShowEditor;
    for (int c = 0; c < 5; ++c)
        Grid.ColWidths(c) = ObservationColumnWidths[c];
    if (!Editable) Grid.Color = ui::clSilver;
}

int PlaceObservationTable(ui::StringGrid& Grid, ui::Label& When, ui::Label& Depth, ui::Label& Salinity,
                          int Left, int Top, int Height) {
    int width = 0;
    for (int w : ObservationColumnWidths)
        width += w;
    // The columns add up to 88 + 118 + 92 + 72 + 58 = 428 pixels. With 4 for the frame and 18 for
    // the scroll bar the grid is 450 wide.
    width += ObservationGridFrame + ObservationScrollBar;
    Grid.SetBounds(Left, Top, width, Height);
    // Each heading centred over its columns: the date and the day number, the depth, the salinity.
    auto over = [&](ui::Label& heading, int firstCol, int lastCol) {
        heading.AutoSize = false;
        heading.Alignment = ui::taCenter;
        // Half the frame lies left of the first column. A heading over the fourth column thus
        // starts at Left + 2 + 88 + 118 + 92 = Left + 300 and is 72 wide.
        int x = Left + ObservationGridFrame / 2;
        for (int c = 0; c < firstCol; ++c)
            x += ObservationColumnWidths[c];
        int w = 0;
        for (int c = firstCol; c <= lastCol; ++c)
            w += ObservationColumnWidths[c];
        heading.SetBounds(x, Top - 16, w, 14);
    };
    over(When, GwtColDate, GwtColDay);
    over(Depth, GwtColDepth, GwtColDepth);
    over(Salinity, GwtColECw, GwtColECw);
    // The right edge of the table is returned, so that a caller can place what stands beside it.
    return Left + width;
}

void SetUpObservationGrid(ui::StringGrid& Grid, int Rows) {
    // Row 0 holds the headings, hence one row more than the observations asked for.
    Grid.SetRowCount(Rows + 1);
    Grid.Cells(0, 0) = "Observation";
    Grid.Cells(1, 0) = "Date";
    Grid.Cells(2, 0) = LangText(" day number ", " Nr du jour ");
    Grid.Cells(3, 0) = LangText("     meter ", "     mètre ");
    Grid.Cells(4, 0) = "    dS/m";
    for (int r = 1; r <= Rows; ++r) {
        Grid.RowHeights(r) = 24;
        Grid.Cells(0, r) = rt::FormatInt(r, 6);
        EmptyRow(Grid, r);
    }
}

void FillObservationGrid(ui::StringGrid& Grid, int FirstDayNr, const std::vector<rep_GwtObservation>& Obs) {
    // Filling stops at the last grid row, so observations beyond it are not shown. Rows beyond the
    // last observation keep their contents; SetUpObservationGrid empties them beforehand.
    for (size_t i = 0; i < Obs.size() && static_cast<int>(i) + 1 < Grid.RowCount(); ++i) {
        const int r = static_cast<int>(i) + 1;
        // Day 1 is FirstDayNr itself, hence the - 1: counted from 1 January, day 32 is 1 February.
        Grid.Cells(GwtColDate, r) = ObservationDateText(FirstDayNr + Obs[i].Day - 1);
        Grid.Cells(GwtColDay, r) = rt::FormatInt(Obs[i].Day, 10);
        Grid.Cells(GwtColDepth, r) = rt::FormatReal(Obs[i].Depth, 10, 2);
        Grid.Cells(GwtColECw, r) = rt::FormatReal(Obs[i].ECw, 9, 1);
    }
}

std::string ObservationDateText(int DayNr) {
    int day = 0, month = 0, year = 0;
    DayNumberToDate(DayNr, day, month, year);
    std::string text = std::to_string(day) + " " + MonthName(month);
    if (!WithoutYears(year)) text += " " + std::to_string(year);
    return text;
}

int CompactObservationRows(ui::StringGrid& Grid) {
    const int rows = Grid.RowCount() - 1;
    int next = 1; // the first row not yet holding an observation
    for (int r = 1; r <= rows; ++r) {
        if (Empty(Grid, GwtColDay, r)) continue;
        // A row already in its place is skipped, as it would otherwise be moved onto itself and
        // then emptied. With days in rows 1 and 3 only, row 3 moves to row 2 and the result is 2.
        if (r != next) {
            for (int c = GwtColDate; c <= GwtColECw; ++c)
                Grid.Cells(c, next) = std::move(Grid.Cells(c, r));
            // A string that was moved from has no guaranteed contents, so the old row is emptied
            // explicitly.
            EmptyRow(Grid, r);
        }
        ++next;
    }
    // A depth or salinity typed into a row without a day goes as well.
    for (int r = next; r <= rows; ++r)
        EmptyRow(Grid, r);
    return next - 1;
}

// Rows 1 to N must all hold a day, as CompactObservationRows leaves them. Days 3, 8, 5 are put
// right by the upward pass; 9, 5, 7 become 5, 9, 7 there and 5, 7, 9 in the downward pass.
void OrderObservationsByDay(ui::StringGrid& Grid, int N) {
    // The table is in order before every edit and an edit changes one row: one pass each way puts that
    // row in its place, and rows of the same day keep their order.
    for (int r = N; r >= 2; --r)
        if (DayOfRow(Grid, r - 1) > DayOfRow(Grid, r)) SwapRows(Grid, r - 1, r);
    for (int r = 1; r <= N - 1; ++r)
        if (DayOfRow(Grid, r + 1) < DayOfRow(Grid, r)) SwapRows(Grid, r, r + 1);
    int r = 1;
    while (r < N) {
        // Of two rows with the same day the upper one stays. r does not advance after a removal,
        // so a third row of that day is caught too.
        if (DayOfRow(Grid, r) == DayOfRow(Grid, r + 1)) {
            EmptyRow(Grid, r + 1);
            N = CompactObservationRows(Grid);
        } else {
            ++r;
        }
    }
}

void OrderObservationRows(ui::StringGrid& Grid) {
    const int n = CompactObservationRows(Grid);
    if (n >= 2) OrderObservationsByDay(Grid, n);
}

bool ObservationComplete(const ui::StringGrid& Grid, int Row) {
    return !Empty(Grid, GwtColDepth, Row) && !Empty(Grid, GwtColECw, Row);
}

int IncompleteObservation(const ui::StringGrid& Grid, int& EmptyCol) {
    for (int r = 1; r < Grid.RowCount(); ++r) {
        if (Empty(Grid, GwtColDay, r) || ObservationComplete(Grid, r)) continue;
        // The depth is reported first when both values are missing. Row 0 holds the headings, so a
        // result of 0 can only mean that nothing is incomplete.
        EmptyCol = Empty(Grid, GwtColDepth, r) ? GwtColDepth : GwtColECw;
        return r;
    }
    EmptyCol = 0;
    return 0;
}

void FoldObservationDays(ui::StringGrid& Grid, int FirstDayNr) {
    for (int r = 1; r < Grid.RowCount() && !Empty(Grid, GwtColDate, r); ++r) {
        int d = DayOfRow(Grid, r);
        // Day 365 stays as it is, 366 becomes 1 and 800 becomes 70. Days 10 and 375 then coincide,
        // and the ordering below keeps just one of them.
        while (d > 365)
            d -= 365;
        Grid.Cells(GwtColDay, r) = rt::FormatInt(d, 10);
        Grid.Cells(GwtColDate, r) = ObservationDateText(FirstDayNr + d - 1);
    }
    int n = CompactObservationRows(Grid);
    // Folding mixes the order: one ordering pass per row orders the whole table.
    for (int i = 1; i < Grid.RowCount(); ++i) {
        OrderObservationsByDay(Grid, n);
        // The ordering takes its count by value and may drop rows of equal days, so the rows are
        // counted again before the next pass.
        n = CompactObservationRows(Grid);
    }
}

void AddObservationRow(ui::StringGrid& Grid) {
    // The old row count is the index of the new row: a heading and five observations make 6, and
    // the new row is number 6.
    const int row = Grid.RowCount();
    Grid.SetRowCount(row + 1);
    Grid.RowHeights(row) = 24;
    Grid.Cells(0, row) = rt::FormatInt(row, 6);
    EmptyRow(Grid, row);
}

void ClearObservations(ui::StringGrid& Grid) {
    for (int r = 1; r < Grid.RowCount(); ++r)
        EmptyRow(Grid, r);
}

void RecomputeDateCells(ui::StringGrid& Grid, int FirstDayNr) {
    for (int r = 1; r < Grid.RowCount(); ++r)
        if (!Empty(Grid, GwtColDay, r))
            Grid.Cells(GwtColDate, r) = ObservationDateText(FirstDayNr + DayOfRow(Grid, r) - 1);
}

std::vector<GwtObservationCells> ObservationCells(const ui::StringGrid& Grid) {
    std::vector<GwtObservationCells> rows;
    // Reading ends at the first row without a date, so the rows must be compacted and their dates
    // filled in beforehand. The cells are copied as text, padding included.
    for (int r = 1; r < Grid.RowCount() && !Empty(Grid, GwtColDate, r); ++r)
        rows.push_back({Grid.Cells(GwtColDate, r), Grid.Cells(GwtColDay, r), Grid.Cells(GwtColDepth, r),
                        Grid.Cells(GwtColECw, r)});
    return rows;
}
