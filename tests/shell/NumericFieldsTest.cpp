// Every numeric field of every window, with the example project loaded: letters typed into it are refused
// with "… is not a number" and the field shows its value again; a number too long for any field gets the
// range message and the field shows its value again. A window added to CreateAllForms() is swept without a
// change here.
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "dialogs/ValidatedInput.h"
#include "shell/AllForms.h"
#include "support/ProgramFolder.h"
#include "ui/Ui.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Windows opened one after the other without a person: every message is recorded and answered with its
// most cautious button, and a window another one opens modally closes at once.
class RecordingUser : public ui::Driver {
public:
    void RunModal(ui::Form&) override {}
    int ShowMessageBox(const ui::MessageBoxRequest& box) override {
        Messages.push_back(box.Text);
        if (box.Buttons & ui::mbCancel) return ui::mrCancel;
        if (box.Buttons & ui::mbNo) return ui::mrNo;
        return ui::mrOk;
    }
    std::vector<std::string> Messages;
};

std::string Where(const ui::Control& c) {
    return c.OwnerForm()->Name + "." + c.Name;
}

// The fields a person can type a number into: shown with a number in them, editable, checked as they are
// left.
void NumericFields(ui::Control& c, std::vector<ui::Edit*>& fields) {
    if (!c.Visible) return;
    if (c.Type() == ui::ControlType::Edit) {
        auto& e = static_cast<ui::Edit&>(c);
        if (!e.ReadOnly && e.Enabled && e.OnExit && TypedNumber(e.Text())) fields.push_back(&e);
    }
    if (c.Type() == ui::ControlType::TabSheet && !static_cast<ui::TabSheet&>(c).TabVisible) return;
    for (ui::Control* child : c.Controls())
        NumericFields(*child, fields);
}

void ShowSheetsOf(ui::Control& field) {
    std::vector<ui::TabSheet*> chain;
    for (ui::Control* c = &field; c; c = c->Parent())
        if (c->Type() == ui::ControlType::TabSheet)
            chain.insert(chain.begin(), static_cast<ui::TabSheet*>(c));
    for (ui::TabSheet* s : chain)
        if (s->Owner().ActivePage() != s) s->Owner().SelectTab(s->PageIndex());
}

bool Holds(const std::vector<std::string>& messages, const std::string& part) {
    for (const std::string& m : messages)
        if (m.find(part) != std::string::npos) return true;
    return false;
}

TEST(AllWindows, EveryNumericFieldRefusesWhatIsNoNumberItCanTake) {
    RecordingUser user;
    struct Installed {
        ui::Driver* previous;
        ~Installed() {
            ui::App().HideAll();
            ui::App().SetDriver(previous);
            Language = 0;
        }
    } installed{ui::App().SetDriver(&user)};
    test::ProgramFolder folder;
    Language = 0;
    CreateAllForms();
    LoadInitialSettings();
    folder.CopyResource("DATA");
    LoadProjectRun(folder.Path("DATA/Wageningen.PRM"), 1);
    struct Typed {
        const char* Text;
        const char* Message;
    };
    const Typed typed[] = {{"abc", "\"abc\" is not a number"}, {"1e200", "value is larger than Maximum"}};
    int checked = 0;
    for (ui::Form* form : ui::App().Forms()) {
        form->Show();
        if (!form->Showing()) continue;
        std::vector<ui::Edit*> fields;
        NumericFields(*form, fields);
        for (ui::Edit* field : fields) {
            ShowSheetsOf(*field);
            if (!field->CanUserAct()) continue;
            for (const Typed& t : typed) {
                SCOPED_TRACE(Where(*field) + " \"" + t.Text + "\"");
                const std::string shown = field->Text();
                if (!field->Click()) continue; // the field before it kept the focus
                user.Messages.clear();
                ASSERT_TRUE(field->TypeText(t.Text));
                field->Leave();
                EXPECT_TRUE(Holds(user.Messages, t.Message)) << "no message says so";
                EXPECT_EQ(field->Text(), shown) << "the field lost its value";
                ++checked;
            }
        }
        ui::App().HideAll();
    }
    EXPECT_GT(checked, 100) << "the fields were not reached";
}

} // namespace
