#pragma once
// What a person needs of a dialog's layout: every visible control inside its parent, no two visible
// controls of one parent on top of each other (shapes and bevels frame other controls and are left out),
// and every button caption inside its button.
#include "ui/Ui.h"

#include <gtest/gtest.h>

#include <string>

namespace test {

inline bool Framing(const ui::Control& c) {
    return c.Type() == ui::ControlType::Shape || c.Type() == ui::ControlType::Bevel;
}

inline void ExpectUsableLayout(const ui::Control& parent, const std::string& where) {
    const auto& children = parent.Controls();
    for (size_t i = 0; i < children.size(); ++i) {
        const ui::Control& a = *children[i];
        if (!a.Visible) continue;
        if (a.Type() != ui::ControlType::TabSheet) {
            EXPECT_TRUE(a.Left >= 0 && a.Top >= 0 && a.Left + a.Width <= parent.Width &&
                        a.Top + a.Height <= parent.Height)
                << where << ": " << a.Name << " (" << a.Left << "," << a.Top << " " << a.Width << "x"
                << a.Height << ") lies outside " << parent.Name << " (" << parent.Width << "x"
                << parent.Height << ")";
        }
        if (a.Type() == ui::ControlType::Button && !a.Caption().empty()) {
            int text = ui::App().CurrentDriver().TextWidth(a.Font, a.Caption());
            EXPECT_LE(text + 8, a.Width) << where << ": the caption of " << a.Name << " does not fit";
        }
        for (size_t j = i + 1; j < children.size() && !Framing(a); ++j) {
            const ui::Control& b = *children[j];
            if (!b.Visible || Framing(b) || a.Type() == ui::ControlType::TabSheet) continue;
            bool apart = a.Left + a.Width <= b.Left || b.Left + b.Width <= a.Left ||
                         a.Top + a.Height <= b.Top || b.Top + b.Height <= a.Top;
            EXPECT_TRUE(apart) << where << ": " << a.Name << " overlaps " << b.Name;
        }
        ExpectUsableLayout(a, where);
    }
}

} // namespace test
