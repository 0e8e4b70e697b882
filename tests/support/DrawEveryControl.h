#pragma once
// A session that reaches for every control of a window a person can act in at that moment, in the
// window's order: each field typed over (a value near the one it shows, one of its ends or beyond them,
// nothing, a decimal comma) and left, each box and radio button clicked, each item of each list picked,
// each spin button clicked up or down. What the window refuses on the way is answered as its messages
// ask; what it takes is what a save must then write.
//
//     test::DrawReachable(editor, dice, {"FileNameEdit"});
#include "runtime/Numbers.h"
#include "support/ControlsDrawn.h"
#include "support/RoundTrip.h"
#include "ui/Controls.h"
#include "ui/Forms.h"

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace test {

// What a person types over a field showing `shown`: mostly a value near it, at times nothing, a decimal
// comma, a value far beyond any limit or a negative one; over a text that is no number, another text.
inline std::string TypedNear(Dice& dice, const std::string& shown) {
    const std::string trimmed = rt::Trim(shown);
    double v = 0.0;
    char tail = 0;
    if (std::sscanf(trimmed.c_str(), "%lf%c", &v, &tail) != 1)
        return dice.Pick(std::vector<std::string>{"", "Pâturage d'été", "  spaced  ", "grass 2"});
    const int decimals =
        trimmed.find('.') == std::string::npos ? 0 : static_cast<int>(trimmed.size() - trimmed.find('.') - 1);
    char buffer[64];
    switch (dice.Int(0, 7)) {
    case 0:
        return "";
    case 1:
        return std::to_string(static_cast<int>(v)) + ",5";
    case 2:
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v * 10 + 1000);
        return buffer;
    case 3:
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, -v - 1);
        return buffer;
    case 4:
        return "0";
    default:
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v * dice.Real(0.5, 1.5, 2));
        return buffer;
    }
}

// Draws, with `percent` chance each, every input control of `form` the user can reach now but those named
// in `skip`. Lists have every item picked once, then a random one.
inline void DrawReachable(ui::Form& form, Dice& dice, const std::set<std::string>& skip, int percent = 100) {
    std::vector<ui::Control*> inputs;
    for (const ui::Control* c : InputControls(form))
        inputs.push_back(const_cast<ui::Control*>(c));
    for (ui::Control* c : inputs) {
        if (skip.count(c->Name) || !dice.Chance(percent) || !form.Showing() || !Reachable(*c)) continue;
        switch (c->Type()) {
        case ui::ControlType::Edit:
        case ui::ControlType::MaskEdit:
        case ui::ControlType::Memo: {
            // A value the field refuses keeps the focus there: the person types back what it showed.
            const std::string was = static_cast<ui::CustomEdit&>(*c).Text();
            if (c->Click() && c->TypeText(TypedNear(dice, was)) && !c->Leave() && c->TypeText(was))
                c->Leave();
            break;
        }
        case ui::ControlType::CheckBox:
        case ui::ControlType::RadioButton:
            c->Click();
            break;
        case ui::ControlType::ComboBox:
        case ui::ControlType::RadioGroup:
            PickEach(static_cast<ui::ItemsControl&>(*c), dice);
            break;
        case ui::ControlType::SpinButton: {
            auto& spin = static_cast<ui::SpinButton&>(*c);
            for (int i = dice.Int(-3, 3); i != 0 && spin.CanUserAct(); i += i > 0 ? -1 : 1)
                i > 0 ? spin.ClickUp() : spin.ClickDown();
            break;
        }
        default:
            break;
        }
    }
}

// Draws one input control of `form` the user can reach now, of a random choice but those named in `skip`,
// as DrawReachable draws it: a session of one change. The name of the control drawn, empty when none
// could be reached.
inline std::string DrawOneReachable(ui::Form& form, Dice& dice, const std::set<std::string>& skip) {
    std::vector<const ui::Control*> inputs = InputControls(form);
    for (std::size_t k = inputs.size(); k > 1; --k)
        std::swap(inputs[k - 1], inputs[static_cast<std::size_t>(dice.Int(0, static_cast<int>(k) - 1))]);
    for (const ui::Control* chosen : inputs) {
        if (skip.count(chosen->Name) || !form.Showing() || !Reachable(const_cast<ui::Control&>(*chosen)))
            continue;
        std::set<std::string> others;
        for (const ui::Control* c : inputs)
            if (c != chosen) others.insert(c->Name);
        DrawReachable(form, dice, others);
        return chosen->Name;
    }
    return {};
}

} // namespace test
