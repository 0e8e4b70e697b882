#pragma once
// Choosing a file in the program's file selection dialog, as a person does: the row of the file, then OK.
#include "shell/Select.h"
#include "support/ScriptedUser.h"

#include <gtest/gtest.h>

#include <string>

namespace test {

// The next showing of the dialog chooses `name` (which it must list) and leaves by `button`: OK, or
// Display/Update to open the file's editor.
inline void PickInSelectMenu(ScriptedUser& user, const std::string& name,
                             ui::Button TSelectMenu::*button = &TSelectMenu::OkButton) {
    user.OnModal("SelectMenu", [name, button](ui::Form& f) {
        auto& s = static_cast<TSelectMenu&>(f);
        int row = -1;
        for (int r = 1; r < s.StringGrid1.RowCount(); ++r)
            if (s.StringGrid1.Cells(0, r) == name) row = r;
        ASSERT_GT(row, 0) << name << " is not listed";
        s.StringGrid1.SelectCell(0, row);
        ASSERT_TRUE((s.*button).Click());
    });
}

} // namespace test
