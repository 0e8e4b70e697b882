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
#include "ui/Grid.h"

#include <cmath>
#include <cstdio>
#include <functional>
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

namespace detail {

// The reachable input controls of `form` the test `fits` takes, but those named in `skip`, in an order of
// the dice; the first is made reachable (its pages brought to the front).
inline ui::Control* OneReachable(ui::Form& form, Dice& dice, const std::set<std::string>& skip,
                                 const std::function<bool(const ui::Control&)>& fits) {
    std::vector<ui::Control*> inputs;
    for (const ui::Control* c : InputControls(form))
        if (!skip.count(c->Name) && fits(*c)) inputs.push_back(const_cast<ui::Control*>(c));
    for (std::size_t k = inputs.size(); k > 1; --k)
        std::swap(inputs[k - 1], inputs[static_cast<std::size_t>(dice.Int(0, static_cast<int>(k) - 1))]);
    for (ui::Control* c : inputs)
        if (form.Showing() && Reachable(*c)) return c;
    return nullptr;
}

// Types `text` over the field and leaves it; a value refused is answered and the field typed back to
// what it showed before, as a person does. Whether the field took the text.
inline bool TypeAndLeave(ui::Control& field, const std::string& text) {
    const std::string was = static_cast<ui::CustomEdit&>(field).Text();
    if (!field.Click() || !field.TypeText(text)) return false;
    if (field.Leave()) return true;
    if (field.TypeText(was)) field.Leave();
    return false;
}

// A value a person moves a field to and back from: mostly the next or the previous in the field's own
// steps (a year, a day, a last decimal), else what TypedNear types.
inline std::string MovedFrom(Dice& dice, const std::string& shown) {
    const std::string trimmed = rt::Trim(shown);
    double v = 0.0;
    char tail = 0;
    if (!dice.Chance(60) || std::sscanf(trimmed.c_str(), "%lf%c", &v, &tail) != 1)
        return TypedNear(dice, shown);
    const std::size_t point = trimmed.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(trimmed.size() - point - 1);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals,
                  v + (dice.Chance(50) ? 1 : -1) * dice.Int(1, 3) * std::pow(10.0, -decimals));
    return buffer;
}

} // namespace detail

// Makes two to four changes in `form`, drawn as a person makes them in one session, over its input
// controls but those named in `skip`: a control drawn as DrawOneReachable draws it, a field typed over and
// typed back to what it showed, an item of a list picked (a month moved) and the one it showed picked back,
// a radio button's mode switched and switched back, a box ticked and ticked back, a spin button clicked and
// clicked back, a cell of a table typed over and typed back; and now and then one of the editor's `own`
// changes (a record of a series, a tool with its button). A change undone must leave what a save writes as
// it was: `allUndone` tells whether every change made was given back. The changes' words, for the trace.
// `givenBackOnly` draws only changes that end where they began (a spin is left out: at a bound its first
// click does nothing and the second moves), with a field typed over with its own text among them.
inline std::string DrawChangeSequence(ui::Form& form, Dice& dice, const std::set<std::string>& skip,
                                      const std::vector<std::function<std::string()>>& own = {},
                                      bool* allUndone = nullptr, bool givenBackOnly = false) {
    using detail::OneReachable;
    // Whether every change made was given back: what a save then writes is the file as it was.
    bool undone = true;
    const auto typedBack = [&]() -> std::string {
        ui::Control* c = OneReachable(form, dice, skip, [](const ui::Control& c) {
            return c.Type() == ui::ControlType::Edit || c.Type() == ui::ControlType::MaskEdit ||
                   c.Type() == ui::ControlType::Memo;
        });
        if (!c) return "no field to type";
        const std::string was = static_cast<ui::CustomEdit&>(*c).Text(), typed = detail::MovedFrom(dice, was);
        const bool taken = detail::TypeAndLeave(*c, typed);
        if (taken && !(form.Showing() && c->CanUserAct() && detail::TypeAndLeave(*c, was))) undone = false;
        return c->Name + " typed \"" + typed + "\"" + (taken ? "" : " (refused)") + " and back to \"" + was +
               "\"";
    };
    const auto typedOver = [&]() -> std::string {
        ui::Control* c = OneReachable(form, dice, skip, [](const ui::Control& c) {
            return c.Type() == ui::ControlType::Edit || c.Type() == ui::ControlType::MaskEdit;
        });
        if (!c) return "no field to type";
        const std::string was = static_cast<ui::CustomEdit&>(*c).Text();
        if (!detail::TypeAndLeave(*c, was)) undone = false;
        return c->Name + " typed over with its own \"" + was + "\"";
    };
    const auto pickedBack = [&]() -> std::string {
        ui::Control* c = OneReachable(form, dice, skip, [](const ui::Control& c) {
            return (c.Type() == ui::ControlType::ComboBox || c.Type() == ui::ControlType::RadioGroup) &&
                   static_cast<const ui::ItemsControl&>(c).Items.size() > 1;
        });
        if (!c) return "no list to pick in";
        auto& list = static_cast<ui::ItemsControl&>(*c);
        const int count = static_cast<int>(list.Items.size()), was = list.ItemIndex();
        // Mostly a neighbour (a month moved by one), at times any other item.
        int other = dice.Chance(60) ? was + (dice.Chance(50) ? 1 : -1) : dice.Int(0, count - 1);
        if (other < 0 || other >= count || other == was) other = (was + 1) % count;
        list.Pick(other);
        if (was >= 0 && form.Showing() && c->CanUserAct())
            list.Pick(was);
        else
            undone = false;
        return c->Name + " picked " + std::to_string(other) + " and back to " + std::to_string(was);
    };
    const auto switchedBack = [&]() -> std::string {
        ui::Control* c = OneReachable(form, dice, skip, [](const ui::Control& c) {
            if (c.Type() == ui::ControlType::CheckBox) return true;
            if (c.Type() != ui::ControlType::RadioButton || !static_cast<const ui::RadioButton&>(c).Checked())
                return false;
            for (const ui::Control* s : c.Parent()->Controls())
                if (s != &c && s->Type() == ui::ControlType::RadioButton) return true;
            return false;
        });
        if (!c) return "no mode to switch";
        if (c->Type() == ui::ControlType::CheckBox) {
            c->Click();
            if (form.Showing() && c->CanUserAct())
                c->Click();
            else
                undone = false;
            return c->Name + " clicked twice";
        }
        std::vector<ui::Control*> others;
        for (ui::Control* s : c->Parent()->Controls())
            if (s != c && s->Type() == ui::ControlType::RadioButton && !skip.count(s->Name))
                others.push_back(s);
        if (others.empty()) return "no mode to switch";
        ui::Control& other = *dice.Pick(others);
        if (!other.CanUserAct()) return "no mode to switch";
        other.Click();
        if (form.Showing() && c->CanUserAct())
            c->Click();
        else
            undone = false;
        return "mode " + other.Name + " and back to " + c->Name;
    };
    const auto spunBack = [&]() -> std::string {
        ui::Control* c = OneReachable(
            form, dice, skip, [](const ui::Control& c) { return c.Type() == ui::ControlType::SpinButton; });
        if (!c) return "no spin button";
        auto& spin = static_cast<ui::SpinButton&>(*c);
        undone = false; // at a bound the first click does nothing and the second moves
        const bool up = dice.Chance(50);
        up ? spin.ClickUp() : spin.ClickDown();
        if (form.Showing() && spin.CanUserAct()) up ? spin.ClickDown() : spin.ClickUp();
        return c->Name + (up ? " up and down" : " down and up");
    };
    const auto cellBack = [&]() -> std::string {
        ui::Control* c = OneReachable(
            form, dice, skip, [](const ui::Control& c) { return c.Type() == ui::ControlType::StringGrid; });
        if (!c) return "no table";
        auto& grid = static_cast<ui::StringGrid&>(*c);
        if (grid.RowCount() <= grid.FixedRows || grid.ColCount() <= grid.FixedCols) return "no cell";
        const int col = dice.Int(grid.FixedCols, grid.ColCount() - 1);
        const int row = dice.Int(grid.FixedRows, grid.RowCount() - 1);
        const std::string was = grid.Cells(col, row), typed = detail::MovedFrom(dice, was);
        const auto othersOf = [&](int r) {
            std::vector<std::string> cells;
            for (int k = grid.FixedCols; k < grid.ColCount(); ++k)
                if (k != col) cells.push_back(grid.Cells(k, r));
            return cells;
        };
        const std::vector<std::string> others = othersOf(row);
        if (grid.EditCell(col, row, typed)) grid.PressKey(ui::VK_RETURN);
        // A table kept in the order of its days takes the row typed to its day's place, the cursor with it:
        // the person types back into that row, found where the cursor went with the row's other cells.
        int back = row;
        if (grid.Row() != row && grid.Col() == col && grid.Row() >= grid.FixedRows &&
            othersOf(grid.Row()) == others)
            back = grid.Row();
        // A row whose day was emptied is taken out of the table (the rows below move up into its place),
        // which typing cannot give back.
        const bool removed = rt::Trim(typed).empty() && back == row &&
                             (!rt::Trim(grid.Cells(col, row)).empty() || othersOf(row) != others);
        if (!removed && form.Showing() && grid.CanUserAct() && grid.EditCell(col, back, was))
            grid.PressKey(ui::VK_RETURN);
        else
            undone = false;
        return c->Name + " cell " + std::to_string(col) + "," + std::to_string(row) + " typed \"" + typed +
               "\"" + (back != row ? " (moved to row " + std::to_string(back) + ")" : "") +
               " and back to \"" + was + "\"";
    };
    std::string made;
    const int count = dice.Int(2, 4);
    for (int i = 0; i < count && form.Showing(); ++i) {
        std::string step;
        if (givenBackOnly) {
            const int kind = dice.Int(0, 4);
            step = kind == 0   ? typedBack()
                   : kind == 1 ? pickedBack()
                   : kind == 2 ? switchedBack()
                   : kind == 3 ? cellBack()
                               : typedOver();
            made += (i ? "; " : "") + step;
            continue;
        }
        switch (dice.Int(0, own.empty() ? 5 : 6)) {
        case 0:
            step = "drew " + DrawOneReachable(form, dice, skip);
            undone = false;
            break;
        case 1:
            step = typedBack();
            break;
        case 2:
            step = pickedBack();
            break;
        case 3:
            step = switchedBack();
            break;
        case 4:
            step = spunBack();
            break;
        case 5:
            step = cellBack();
            break;
        default:
            step = dice.Pick(own)();
            undone = false;
            break;
        }
        made += (i ? "; " : "") + step;
    }
    if (allUndone) *allUndone = undone && form.Showing();
    return made;
}

} // namespace test
