/*
 * Keeps the cursor with the same row of text while a callback reorders a grid, and refuses a day
 * that another row already holds. Both reordering functions copy the cells of the row the cursor
 * should end on, run the callback, then search for that text to find where the row went. A flag
 * they share makes the nested calls set off by moving the cursor return at once.
 */
#include "dialogs/GridRows.h"
#include "core/Global.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Numbers.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> RowCells(const ui::StringGrid& grid, int row) {
    std::vector<std::string> cells;
    for (int c = grid.FixedCols; c < grid.ColCount(); ++c)
        cells.push_back(grid.Cells(c, row));
    return cells;
}

bool Blank(const std::vector<std::string>& cells) {
    for (const std::string& cell : cells)
        if (cell.find_first_not_of(' ') != std::string::npos) return false;
    return true;
}

// Set while the cursor is sent on, so that the moves it makes reorder nothing again.
bool sending = false;

// Sends the cursor to the row that holds Cells, if it is not where it is headed.
bool SendTo(ui::StringGrid& grid, int row, int col, const std::vector<std::string>& cells) {
    // A blank row is not followed, since its text could match another blank row; a row that still
    // stands in its place needs no move. Of several rows with equal cells the topmost is taken.
    if (Blank(cells) || RowCells(grid, row) == cells) return false;
    for (int r = grid.FixedRows; r < grid.RowCount(); ++r) {
        if (RowCells(grid, r) != cells) continue;
        struct Sending {
            Sending() { sending = true; }
            ~Sending() { sending = false; }
        } guard;
        grid.SetRow(r);
        grid.SetCol(col);
        return true;
    }
    return false;
}

} // namespace

void ReorderWhenRowIsLeft(ui::StringGrid& Grid, int Col, int Row, bool& CanSelect,
                          const std::function<void()>& Reorder) {
    if (sending || Row == Grid.Row()) return;
    const std::vector<std::string> headedFor = RowCells(Grid, Row);
    Reorder();
    // The cursor has already been placed, so the grid's own move to the old position is called
    // off; when nothing was sent on, that move goes ahead.
    if (SendTo(Grid, Row, Col, headedFor)) CanSelect = false;
}

void ReorderFollowingCursor(ui::StringGrid& Grid, const std::function<void()>& Reorder) {
    if (sending) return;
    const int row = Grid.Row();
    const std::vector<std::string> typed = RowCells(Grid, row);
    Reorder();
    SendTo(Grid, row, Grid.Col(), typed);
}

namespace {

bool DayOfCell(const std::string& text, int& day) {
    double value = 0.0;
    if (!rt::TryStrToFloat(rt::Trim(text), value)) return false;
    // Rounded to a whole day, so 12.2 and 12 count as the same day.
    day = static_cast<int>(rt::Round(value));
    return true;
}

} // namespace

bool RepeatedDayGivenBack(ui::StringGrid& Grid, int Col, int Row, int Day, DayRows What) {
    const std::string before = Grid.TextBeforeTyping(Col, Row);
    int was = 0;
    if (DayOfCell(before, was) && was == Day) return false;
    for (int r = Grid.FixedRows; r < Grid.RowCount(); ++r) {
        int other = 0;
        if (r == Row || !DayOfCell(Grid.Cells(Col, r), other) || other != Day) continue;
        // Put back before the message opens, so the cell already shows its earlier text behind the
        // box.
        Grid.Cells(Col, Row) = before;
        const bool events = What == DayRows::Events;
        ui::ShowMessage(
            std::string(LangText(SErrorEN, SErrorFR)) + "\n" +
            NamedMessage(
                ColumnHeading(Grid, Col),
                LangText("day ", "le jour ") + std::to_string(Day) +
                    (events ? LangText(" is already the day of event ", " est déjà celui de l'événement ")
                            : LangText(" is already the day of observation ",
                                       " est déjà celui de l'observation ")) +
                    std::to_string(r) +
                    (events ? LangText(": one event a day", " : un événement par jour")
                            : LangText(": one observation a day", " : une observation par jour"))));
        return true;
    }
    return false;
}
