#include "dialogs/GridRows.h"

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
    if (SendTo(Grid, Row, Col, headedFor)) CanSelect = false;
}

void ReorderFollowingCursor(ui::StringGrid& Grid, const std::function<void()>& Reorder) {
    if (sending) return;
    const int row = Grid.Row();
    const std::vector<std::string> typed = RowCells(Grid, row);
    Reorder();
    SendTo(Grid, row, Grid.Col(), typed);
}
