#pragma once
// What the page files of the field management editor share to read their controls.
#include "runtime/Numbers.h"
#include "ui/Ui.h"

#include <cmath>
#include <functional>
#include <string>

namespace management_input {

// A typed real with its blanks skipped; false for text that is not a finite number.
inline bool ReadTypedReal(const std::string& Text, double& Value) {
    double v = 0.0;
    if (!rt::TryStrToFloat(rt::WithoutBlanks(Text), v) || !std::isfinite(v)) return false;
    Value = v;
    return true;
}

// A field is taken as it is left or with Enter; a click selects its text for typing over.
inline void OnLeaveOrEnter(ui::Edit& Edit, std::function<void()> Action) {
    Edit.OnExit = [Action](ui::Control&) { Action(); };
    Edit.OnKeyDown = [Action](ui::Control&, int& key) {
        if (key == ui::VK_RETURN) Action();
    };
    Edit.OnClick = [&Edit](ui::Control&) { Edit.SelectAll(); };
}

// A button that opens (or closes) a panel of the page.
inline void ShowsOnClick(ui::Button& Button, ui::Control& Panel, bool Visible) {
    Button.OnClick = [&Panel, Visible](ui::Control&) { Panel.Visible = Visible; };
}

} // namespace management_input
