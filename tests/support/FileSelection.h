#pragma once
// Choosing a file in the program's file selection dialog, as a person does: the row of the file, then OK.
#include "shell/Select.h"
#include "support/ScriptedUser.h"

#include <gtest/gtest.h>

#include <string>

namespace test {

// The next showing of the dialog chooses `name` (which it must list).
inline void PickInSelectMenu(ScriptedUser& user, const std::string& name) {
    user.OnModal("SelectMenu", [name](ui::Form& f) {
        auto& s = static_cast<TSelectMenu&>(f);
        int row = -1;
        for (int r = 1; r < s.StringGrid1.RowCount(); ++r)
            if (s.StringGrid1.Cells(0, r) == name) row = r;
        ASSERT_GT(row, 0) << name << " is not listed";
        s.StringGrid1.SelectCell(0, row);
        s.OkButton.Click();
    });
}

} // namespace test
