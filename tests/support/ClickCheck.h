#pragma once
// For the test programs of the Qt front end only (they link Qt): whether a person's click at the centre of
// each control a person can act on reaches that control, in the widgets the front end shows.
//
// The click is not sent: a real click would run every handler of every window and change what is checked
// next. What a click reaches is asked of the widget tree itself (QWidget::childAt, the search a mouse press
// goes through to find its receiver), which sees the stacking of the widgets and the ones that let the
// mouse through, as a press does.
#include "support/LayoutCheck.h"
#include "ui/Ui.h"
#include "ui_qt/QtDriver.h"

#include <QWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace test {

// Whether a click on `c` does something: the kinds that answer a click by nature (buttons, check boxes,
// radio buttons, edits, boxes, lists, spin buttons), a grid whose cells are typed in, selected by row or
// answer a click (a grid only to read, which a band may mark, takes none), and any other control given a
// click handler.
inline bool TakesClicks(const ui::Control& c) {
    using T = ui::ControlType;
    const bool handled = c.OnClick || c.OnDblClick || c.OnMouseDown || c.OnMouseUp;
    switch (c.Type()) {
    case T::StringGrid: {
        const auto& grid = static_cast<const ui::StringGrid&>(c);
        return handled || grid.OnSelectCell || grid.HasOption(ui::goEditing) ||
               grid.HasOption(ui::goRowSelect);
    }
    case T::Button:
    case T::SpeedButton:
    case T::CheckBox:
    case T::RadioButton:
    case T::RadioGroup:
    case T::Edit:
    case T::MaskEdit:
    case T::Memo:
    case T::ComboBox:
    case T::DriveComboBox:
    case T::ListBox:
    case T::FileListBox:
    case T::DirectoryListBox:
    case T::SpinButton:
        return true;
    default:
        return handled;
    }
}

// Whether a view laid over pages or a table on purpose (a panel that covers them, made after them) hides
// `c` or a control that holds it: what it hides is out of the person's sight and reach.
inline bool UnderAView(const ui::Control& c) {
    for (const ui::Control* a = &c; a->Parent(); a = a->Parent()) {
        const auto& siblings = a->Parent()->Controls();
        for (auto o = std::find(siblings.begin(), siblings.end(), a) + 1; o < siblings.end(); ++o)
            if ((*o)->Visible && (LaidOverTable(**o, *a) || LaidOverPages(**o, *a))) return true;
    }
    return false;
}

// The controls of `form` that take clicks and that a person can act on now, whose centre a click does not
// reach, each with the control that takes the click instead: "Form.Button under Form.Frame".
inline std::vector<std::string> UnclickableControls(ui_qt::QtDriver& driver, ui::Form& form) {
    driver.Synchronise();
    QWidget* client = driver.WidgetOf(form);
    std::map<const QWidget*, const ui::Control*> controlOf;
    std::vector<ui::Control*> controls;
    std::function<void(ui::Control&)> collect = [&](ui::Control& parent) {
        for (ui::Control* c : parent.Controls()) {
            controlOf[driver.WidgetOf(*c)] = c;
            controls.push_back(c);
            collect(*c);
        }
    };
    collect(form);
    // The control whose widget is `w` or holds it.
    const auto owner = [&](const QWidget* w) -> std::string {
        for (; w && w != client; w = w->parentWidget())
            if (auto it = controlOf.find(w); it != controlOf.end()) return PathOf(*it->second);
        return form.Name + " itself";
    };
    std::vector<std::string> faults;
    for (ui::Control* c : controls) {
        if (!TakesClicks(*c) || !c->CanUserAct() || c->Width <= 0 || c->Height <= 0 || UnderAView(*c))
            continue;
        QWidget* own = driver.WidgetOf(*c);
        const QPoint centre = own->mapTo(client, own->rect().center());
        const QWidget* hit = client->childAt(centre);
        if (hit && (hit == own || own->isAncestorOf(hit))) continue;
        faults.push_back(PathOf(*c) + " under " + owner(hit));
    }
    return faults;
}

inline void ExpectEveryClickReaches(ui_qt::QtDriver& driver, ui::Form& form, const std::string& where) {
    for (const std::string& fault : UnclickableControls(driver, form))
        ADD_FAILURE() << where << ": a click at the centre of " << fault << " does not reach it";
}

} // namespace test
