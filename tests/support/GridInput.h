#pragma once
// Typing into a grid cell as a person does: the cell is edited, then Enter confirms it (which runs the
// window's checks of the cell).
#include "ui/Ui.h"

#include <gtest/gtest.h>

#include <string>

namespace test {

inline void TypeCell(ui::StringGrid& grid, int col, int row, const std::string& text) {
    ASSERT_TRUE(grid.EditCell(col, row, text));
    grid.PressKey(ui::VK_RETURN);
}

} // namespace test
