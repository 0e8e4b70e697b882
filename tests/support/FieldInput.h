#pragma once
// Reaching and typing into a field as a person does: the tabs that hold it are clicked from the outside
// in, then the field is clicked, typed over and left (which runs the window's checks of the field).
#include "ui/Ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test {

inline void ShowSheetsOf(ui::Control& field) {
    std::vector<ui::TabSheet*> chain;
    for (ui::Control* c = &field; c; c = c->Parent())
        if (c->Type() == ui::ControlType::TabSheet)
            chain.insert(chain.begin(), static_cast<ui::TabSheet*>(c));
    for (ui::TabSheet* s : chain)
        if (s->Owner().ActivePage() != s) {
            ASSERT_TRUE(s->Owner().SelectTab(s->PageIndex()));
        }
}

// False when the field could not be left: a range message may keep the focus there.
inline bool TypeInto(ui::Edit& e, const std::string& text) {
    ShowSheetsOf(e);
    EXPECT_TRUE(e.CanUserAct()) << e.Name;
    if (!e.Click() || !e.TypeText(text)) {
        ADD_FAILURE() << "could not type into " << e.Name;
        return false;
    }
    return e.Leave();
}

} // namespace test
