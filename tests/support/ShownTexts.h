#pragma once
// What a window shows a person, control by control: the text of every field and label, the choice of every
// box, button and list, the cells of every table, of the controls shown. Each page is looked at as a person
// looks at it, its tab clicked (a page draws what it derives as it comes to the front), and the page in front
// is then clicked again. Two showings of an editor compare control by control: what the editor showed
// before its save against what it shows when opened again on the saved file.
//
//     const test::ShownTexts before = test::ShownTextsOf(editor);
//     ... save, open again ...
//     test::ExpectShownAlike(before, test::ShownTextsOf(editor), {"FileNameEdit"});
#include "runtime/Numbers.h"
#include "support/ConfirmAnswer.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Grid.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

namespace test {

// Name of a control (a grid: name and cell) and what it shows.
using ShownTexts = std::map<std::string, std::string>;

namespace shown_texts_detail {

inline void Collect(ui::Control& c, ShownTexts& out) {
    if (!c.Visible) return;
    if (c.Type() == ui::ControlType::PageControl) {
        auto& pages = static_cast<ui::PageControl&>(c);
        ui::TabSheet* front = pages.ActivePage();
        for (int i = 0; i < pages.PageCount(); ++i) {
            ui::TabSheet& page = pages.Pages(i);
            if (page.TabVisible && (pages.ActivePage() == &page || pages.SelectTab(i))) Collect(page, out);
        }
        if (front && pages.ActivePage() != front) pages.SelectTab(front->PageIndex());
        return;
    }
    switch (c.Type()) {
    case ui::ControlType::Edit:
    case ui::ControlType::MaskEdit:
    case ui::ControlType::Memo:
        out[c.Name] = rt::Trim(static_cast<const ui::CustomEdit&>(c).Text());
        break;
    case ui::ControlType::CheckBox:
        out[c.Name] = c.Caption() + (static_cast<const ui::CheckBox&>(c).Checked() ? " [x]" : " [ ]");
        break;
    case ui::ControlType::RadioButton:
        out[c.Name] = c.Caption() + (static_cast<const ui::RadioButton&>(c).Checked() ? " (o)" : " ( )");
        break;
    case ui::ControlType::ComboBox:
        out[c.Name] = static_cast<const ui::ComboBox&>(c).Text();
        break;
    case ui::ControlType::RadioGroup:
    case ui::ControlType::ListBox: {
        const auto& list = static_cast<const ui::ItemsControl&>(c);
        const int i = list.ItemIndex();
        out[c.Name] = i >= 0 && i < static_cast<int>(list.Items.size()) ? list.Items[static_cast<size_t>(i)]
                                                                        : std::string("(none)");
        break;
    }
    case ui::ControlType::StringGrid: {
        const auto& grid = static_cast<const ui::StringGrid&>(c);
        for (int r = 0; r < grid.RowCount(); ++r)
            for (int col = 0; col < grid.ColCount(); ++col)
                out[c.Name + "[" + std::to_string(col) + "," + std::to_string(r) + "]"] =
                    rt::Trim(grid.Cells(col, r));
        break;
    }
    case ui::ControlType::Label:
        out[c.Name] = rt::Trim(c.Caption());
        break;
    default:
        break;
    }
    for (ui::Control* child : c.Controls())
        Collect(*child, out);
}

} // namespace shown_texts_detail

inline ShownTexts ShownTextsOf(ui::Form& form) {
    ShownTexts out;
    for (ui::Control* child : form.Controls())
        shown_texts_detail::Collect(*child, out);
    return out;
}

// Every control both showings show holds the same text; `ignored` names controls whose text is not the
// file's (the name of the file, a note of the session). A control shown by one showing only is left: a
// panel the user opened is closed when the editor opens.
inline ::testing::AssertionResult ShownAlike(const ShownTexts& before, const ShownTexts& after,
                                             const std::set<std::string>& ignored = {}) {
    std::string differences;
    for (const auto& [name, text] : before) {
        const auto it = after.find(name);
        if (it == after.end() || ignored.count(name) || it->second == text) continue;
        differences += "\n  " + name + ": shown \"" + text + "\", opened again \"" + it->second + "\"";
    }
    if (differences.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the editor opened on its saved file shows otherwise:" << differences;
}

// The next showing of the editor `Editor` (a form of type F with a SaveButton and a CancelButton):
// `change` made, its texts taken into `shown`, then saved by Main Menu and Yes. An editor that did not
// save is a failure, left by Cancel.
template <class F>
void ChangeShowAndSave(ScriptedUser& user, const std::string& Editor, std::function<void(F&)> change,
                       ShownTexts& shown) {
    user.OnModal(Editor, [&user, change = std::move(change), &shown](ui::Form& f) {
        auto& m = static_cast<F&>(f);
        change(m);
        shown = ShownTextsOf(m);
        AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        m.SaveButton.Click();
        if (m.Showing()) {
            ADD_FAILURE() << "the editor did not save: " << ::testing::PrintToString(user.MessageTexts());
            m.CancelButton.Click();
        }
    });
}

} // namespace test
