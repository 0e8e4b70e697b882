#pragma once
// Which controls of a window a generated session drew, and the check that it drew them all: every field
// typed into, every box and button clicked, every item of every list picked (every month of a month box),
// every column of a table typed into; with the text draws, each field and column also emptied and typed
// with a decimal comma. A control the session never reaches is named, so a window that gains a control
// its generator leaves alone fails until the generator draws it.
//
//     test::ControlsDrawn drawn; // records while it lives
//     for (unsigned seed : test::RoundTripSeeds()) ...
//     EXPECT_TRUE(test::EveryControlDrawn(*IrrigationMenu, drawn, {{"EditFile", "names the file only"}}));
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Grid.h"
#include "ui/InputWatch.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace test {

class ControlsDrawn {
public:
    ControlsDrawn() {
        previous_ = ui::SetInputWatcher([this](const ui::UserInput& in) { Note(in); });
    }
    ~ControlsDrawn() { ui::SetInputWatcher(std::move(previous_)); }
    ControlsDrawn(const ControlsDrawn&) = delete;
    ControlsDrawn& operator=(const ControlsDrawn&) = delete;

    // What one control (a grid: one column) was given.
    struct Draws {
        bool Any = false, Emptied = false, Comma = false;
        std::set<int> Items;
    };
    const Draws& Of(const ui::Control& c, int col = -1) const {
        static const Draws none;
        auto it = draws_.find({&c, col});
        return it == draws_.end() ? none : it->second;
    }

private:
    void Note(const ui::UserInput& in) {
        Draws& d = draws_[{in.Target, in.What == ui::UserInput::Kind::Cell ? in.Col : -1}];
        d.Any = true;
        if (in.What == ui::UserInput::Kind::Pick) d.Items.insert(in.Item);
        if (in.What == ui::UserInput::Kind::Text || in.What == ui::UserInput::Kind::Cell) {
            if (in.Text.find_first_not_of(' ') == std::string::npos) d.Emptied = true;
            if (in.Text.find(',') != std::string::npos) d.Comma = true;
        }
    }
    ui::InputWatcher previous_;
    std::map<std::pair<const ui::Control*, int>, Draws> draws_;
};

// A control the check leaves out, by name, and why: it draws nothing the window saves (a file name, a
// button that opens another window), or it is drawn by a test of its own.
struct NotDrawn {
    std::string Name;
    std::string Why;
};

// Controls a generator does not draw yet: each a gap still to close, left out by name so that a control
// the window gains is caught all the same.
inline std::vector<NotDrawn> NotYetDrawn(std::initializer_list<const char*> names) {
    std::vector<NotDrawn> left;
    for (const char* n : names)
        left.push_back({n, "not drawn yet"});
    return left;
}

enum class DrawLevel {
    Reached,   // every control acted on, every item picked, every column typed into
    WithTexts, // and every field and column also emptied and typed with a decimal comma
};

namespace detail {

inline std::string PathOf(const ui::Control& c) {
    std::string path = c.Name;
    for (const ui::Control* p = c.Parent(); p && p->Type() != ui::ControlType::Form; p = p->Parent())
        if (p->Type() == ui::ControlType::TabSheet || p->Type() == ui::ControlType::GroupBox)
            path = p->Name + "/" + path;
    return path;
}

inline void Collect(const ui::Control& c, std::vector<const ui::Control*>& inputs) {
    switch (c.Type()) {
    case ui::ControlType::Edit:
    case ui::ControlType::MaskEdit:
    case ui::ControlType::Memo:
        if (!static_cast<const ui::CustomEdit&>(c).ReadOnly) inputs.push_back(&c);
        break;
    case ui::ControlType::CheckBox:
    case ui::ControlType::RadioButton:
    case ui::ControlType::RadioGroup:
    case ui::ControlType::ComboBox:
    case ui::ControlType::SpinButton:
        inputs.push_back(&c);
        break;
    case ui::ControlType::StringGrid:
        if (static_cast<const ui::StringGrid&>(c).HasOption(ui::goEditing)) inputs.push_back(&c);
        break;
    default:
        break;
    }
    for (const ui::Control* child : c.Controls())
        Collect(*child, inputs);
}

} // namespace detail

// The input controls of `form` (fields that are not read-only, boxes, radio buttons and groups, lists to
// choose from, spin buttons, tables the user types into) in creation order.
inline std::vector<const ui::Control*> InputControls(const ui::Form& form) {
    std::vector<const ui::Control*> inputs;
    for (const ui::Control* c : form.Controls())
        detail::Collect(*c, inputs);
    return inputs;
}

// Fails naming each input control of `form` the session did not draw as `level` asks, and each name of
// `left` that is no input control of the form (a control renamed or removed leaves no stale exception).
inline ::testing::AssertionResult EveryControlDrawn(const ui::Form& form, const ControlsDrawn& drawn,
                                                    const std::vector<NotDrawn>& left = {},
                                                    DrawLevel level = DrawLevel::Reached) {
    std::set<std::string> leftNames, seen;
    for (const NotDrawn& n : left)
        leftNames.insert(n.Name);
    std::vector<std::string> missing;
    const auto texts = [&](const ControlsDrawn::Draws& d, const std::string& what) {
        if (level != DrawLevel::WithTexts) return;
        if (!d.Emptied) missing.push_back(what + " emptied");
        if (!d.Comma) missing.push_back(what + " typed with a decimal comma");
    };
    for (const ui::Control* c : InputControls(form)) {
        if (leftNames.count(c->Name)) {
            seen.insert(c->Name);
            continue;
        }
        const std::string path = detail::PathOf(*c);
        if (c->Type() == ui::ControlType::StringGrid) {
            const auto& g = static_cast<const ui::StringGrid&>(*c);
            for (int col = g.FixedCols; col < g.ColCount(); ++col) {
                const std::string what = path + " column " + std::to_string(col);
                const ControlsDrawn::Draws& d = drawn.Of(g, col);
                if (!d.Any)
                    missing.push_back(what);
                else
                    texts(d, what);
            }
            continue;
        }
        const ControlsDrawn::Draws& d = drawn.Of(*c);
        if (!d.Any) {
            missing.push_back(path);
            continue;
        }
        if (c->Type() == ui::ControlType::ComboBox || c->Type() == ui::ControlType::RadioGroup) {
            const auto& items = static_cast<const ui::ItemsControl&>(*c).Items;
            for (int i = 0; i < static_cast<int>(items.size()); ++i)
                if (!d.Items.count(i))
                    missing.push_back(path + " item " + std::to_string(i) + " (" + items[i] + ")");
        }
        if (c->Type() == ui::ControlType::Edit || c->Type() == ui::ControlType::MaskEdit) texts(d, path);
    }
    for (const std::string& name : leftNames)
        if (!seen.count(name)) missing.push_back(name + " (left out, but no input control of the window)");
    if (missing.empty()) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    failure << form.Name << ": the generated session never drew";
    for (const std::string& m : missing)
        failure << "\n  " << m;
    return failure;
}

} // namespace test
