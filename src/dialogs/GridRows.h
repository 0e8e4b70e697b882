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

// What the rows of a table of days are, in a message's words.
enum class DayRows { Observations, Events };
// For a day cell as it is checked, Day being the day the cell is to take: ordering keeps one row a day, so
// a day typed that another row of the column already holds would take one of the two rows away without a
// word. It is refused ("<column heading>: day 30 is already the day of event 2: one event a day"), the
// cell shows again what it held before it was typed over, and true is given. A cell that already held Day
// before the typing passes, so that checking a cell again refuses nothing.
bool RepeatedDayGivenBack(ui::StringGrid& Grid, int Col, int Row, int Day, DayRows What);
