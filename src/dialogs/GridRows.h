#pragma once
// Tables kept in the order of their days while the user types them.
#include "ui/Ui.h"

#include <functional>

// For a grid's OnSelectCell, as the cursor goes from the selected cell to (Col, Row): when it leaves its
// row, Reorder puts the rows in order, and the cursor goes to the row it was headed for wherever that row
// now stands. Rows never move while the cursor stays in one, so that what the user types next lands in
// the row being typed.
void ReorderWhenRowIsLeft(ui::StringGrid& Grid, int Col, int Row, bool& CanSelect,
                          const std::function<void()>& Reorder);
// For the key that confirms a cell (Enter): Reorder puts the rows in order and the cursor follows the row
// it stood in.
void ReorderFollowingCursor(ui::StringGrid& Grid, const std::function<void()>& Reorder);
