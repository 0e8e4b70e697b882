#pragma once
// Typing into a grid cell as a person does: the cell is edited, then Enter confirms it (which runs the
// window's checks of the cell). Also reading a row or a column as the grid shows it.
#include "ui/Ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test {

inline void TypeCell(ui::StringGrid& grid, int col, int row, const std::string& text) {
    ASSERT_TRUE(grid.EditCell(col, row, text));
    grid.PressKey(ui::VK_RETURN);
}

// The first `count` cells of row `row`.
inline std::vector<std::string> GridRow(const ui::StringGrid& grid, int row, int count) {
    std::vector<std::string> cells;
    for (int c = 0; c < count; ++c)
        cells.push_back(grid.Cells(c, row));
    return cells;
}

// The cells of column `col`, the heading row first.
inline std::vector<std::string> GridColumn(const ui::StringGrid& grid, int col) {
    std::vector<std::string> cells;
    for (int r = 0; r < grid.RowCount(); ++r)
        cells.push_back(grid.Cells(col, r));
    return cells;
}

} // namespace test
