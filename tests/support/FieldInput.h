#pragma once
// Reaching and typing into a field as a person does: the tabs that hold it are clicked from the outside
// in, then the field is clicked, typed over and left (which runs the window's checks of the field). Also
// typing that stays in the field, or ends with Enter.
#include "runtime/Numbers.h"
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

// Brings a page to the front, as a person clicks its tab.
inline void SelectPage(ui::TabSheet& tab) {
    ASSERT_TRUE(tab.Owner().SelectTab(tab.PageIndex())) << tab.Name;
}

// Clicks the field and types over it, leaving the focus there: its checks run when the test leaves it,
// presses a key in it or clicks elsewhere.
inline void TypeOver(ui::Control& e, const std::string& text) {
    ASSERT_TRUE(e.Click()) << e.Name;
    ASSERT_TRUE(e.TypeText(text)) << e.Name;
}

// Types over the field and confirms with Enter (its OnKeyDown, then the window's default button).
inline void TypeAndEnter(ui::Control& e, const std::string& text) {
    TypeOver(e, text);
    ASSERT_TRUE(e.PressKey(ui::VK_RETURN)) << e.Name;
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

// The whole number a field shows.
inline int ShownInt(const ui::Edit& e) {
    return rt::StrToInt(rt::Trim(e.Text()));
}

} // namespace test
