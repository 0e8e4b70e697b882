// The close box of every window, each opened as its opener prepares it with the example project loaded
// (once left untouched first, so that what an opening sets for the session is set), then after an edit
// where the window has a number to change: the close box leaves the state its rule gives. A window that
// would store or apply something asks first: Cancel keeps it open, No then closes it, and the whole shared
// state is as the window found it (or as its opening set it); without a question nothing may change. The
// windows whose closing stores what they show are listed below; the run window's close box shows its exit
// panel and stays; the period dialog warns and stores nothing; the main window asks whether to end. A
// window added to CreateAllForms() is swept without a change here.
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/ValidatedInput.h"
#include "run/RunWindow.h"
#include "runtime/Numbers.h"
#include "shell/AllForms.h"
#include "support/AsOpened.h"
#include "support/ConfirmAnswer.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"
#include "ui/Ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

enum class CloseRule {
    ClosesAndChangesNothing, // or asks first, and No changes nothing
    Stores,                  // closing stores what the window shows, as its OK does
    ShowsTheExitPanel,       // the run window: the save question, the window stays
    WarnsAndStoresNothing,   // the period dialog
    AsksToEndTheProgram,     // the main window: No keeps it, and nothing changes
};

// The windows whose closing stores what they show: the program settings and what is chosen in a dialog
// whose close box counts as its OK.
const std::set<std::string> StoringWindows = {
    "RainSettings",      // rainfall settings: stored and written as OK does
    "DefTempMenu",       // temperature settings: likewise
    "CropSettings",      // crop settings: likewise, into Crop.PAR
    "FieldSettings",     // field settings: likewise, into Field.PAR
    "RunoffSetting",     // soil settings: only the curve-number settings, into Soil.PAR
    "InitialCanopyMenu", // planting settings: written and accepted
    "OutputMenu",        // the output files' common name given with Assign
    "PathMenu",          // the folder shown becomes the folder, as OK makes it
    "DisplayClimMenu",   // the climate file window: the file is written with the series shown
};

// Editors the program shows only from another window, always modally: shown so here, with the state they
// find (showing them bare would leave their exit buttons, which end a modal showing, without effect).
const std::set<std::string> OpenedByAnotherWindow = {"ClimateMenu"};

CloseRule RuleOf(const std::string& name) {
    if (StoringWindows.count(name)) return CloseRule::Stores;
    if (name == "RunMenu") return CloseRule::ShowsTheExitPanel;
    if (name == "PeriodMenu") return CloseRule::WarnsAndStoresNothing;
    if (name == "MainMenu") return CloseRule::AsksToEndTheProgram;
    return CloseRule::ClosesAndChangesNothing;
}

bool Shown(ui::Control& c) {
    if (!c.Visible) return false;
    return c.Type() != ui::ControlType::TabSheet || static_cast<ui::TabSheet&>(c).TabVisible;
}

void NumericFields(ui::Control& c, std::vector<ui::Edit*>& fields) {
    if (!Shown(c)) return;
    if (c.Type() == ui::ControlType::Edit) {
        auto& e = static_cast<ui::Edit&>(c);
        if (!e.ReadOnly && e.Enabled && e.OnExit && TypedNumber(e.Text())) fields.push_back(&e);
    }
    for (ui::Control* child : c.Controls())
        NumericFields(*child, fields);
}

// An edit a person makes: a number of the window changed to one it takes without a message. False when
// the window has no such number.
bool ChangeANumber(test::ScriptedUser& user, ui::Form& form) {
    std::vector<ui::Edit*> fields;
    NumericFields(form, fields);
    for (ui::Edit* field : fields) {
        test::ShowSheetsOf(*field);
        if (!field->CanUserAct()) continue;
        const std::string shown = field->Text();
        const double v = *TypedNumber(shown);
        for (double changed : {v + 1.0, v - 1.0, v / 2.0}) {
            const size_t messages = user.Messages().size();
            const std::string text = rt::Trim(rt::FormatReal(changed, 12, 2));
            if (!field->Click() || !field->TypeText(text)) break;
            const bool left = field->Leave();
            if (left && user.Messages().size() == messages && field->Text() != shown) return true;
            if (!left) return false; // the field keeps the focus: leave the window as it stands
        }
    }
    return false;
}

// How the close box asked, if it did: the confirm dialog or a message box with a question.
enum class Asked { Nothing, Confirm, MessageBox };

Asked AskedSince(const test::ScriptedUser& user, size_t modalForms, size_t messages) {
    const auto& forms = user.ModalForms();
    if (std::find(forms.begin() + modalForms, forms.end(), "ConfirmForm") != forms.end())
        return Asked::Confirm;
    for (size_t i = messages; i < user.Messages().size(); ++i)
        if (user.Messages()[i].Buttons != ui::mbOK && user.Messages()[i].Buttons != 0)
            return Asked::MessageBox;
    return Asked::Nothing;
}

// Opens `form` as the program does and runs `work` in it while it shows.
void Open(test::ScriptedUser& user, ui::Form& form, const std::function<void(ui::Form&)>& work) {
    if (OpenedByAnotherWindow.count(form.Name)) {
        user.OnModal(form.Name, [&](ui::Form& f) {
            work(f);
            if (f.Showing()) f.CloseByUser();
        });
        form.ShowModal();
    } else {
        test::OpenAsTheProgramDoes(user, form, work);
    }
}

// Opens `form` and leaves it without an edit, as a person who only looked: what its opening sets for the
// rest of the session (a few run values some windows set, as their opening is to) is set from then on.
void OpenAndLeave(test::ScriptedUser& user, ui::Form& form) {
    Open(user, form, [](ui::Form& f) {
        if (auto* r = dynamic_cast<TRunMenu*>(&f)) {
            r->ExitButton.Click();
            r->BitBtnExitNOS.Click();
        }
        if (f.Showing()) f.CloseByUser();
    });
    ui::App().HideAll();
}

bool CancelOffered(const test::ScriptedUser& user, size_t messages) {
    for (size_t i = messages; i < user.Messages().size(); ++i)
        if (user.Messages()[i].Buttons & ui::mbCancel) return true;
    return false;
}

// Opens `form`, makes an edit where it can and closes it by its close box, answering a question first with
// Cancel, then with No. Gives what breaks the window's rule, empty when nothing does.
std::string CloseBoxBreaks(test::ScriptedUser& user, ui::Form& form, CloseRule rule) {
    const SharedStateSnapshot before;
    std::optional<SharedStateSnapshot> shown; // the state once the window shows: opening may derive values
    std::string broken;
    // What changed against the state as the window found it, or as it showed once opened: "" for nothing.
    const auto changes = [&]() -> std::string {
        const SharedStateSnapshot now;
        if (shown && now == *shown) return "";
        const testing::AssertionResult same = test::StatesEqual(now, before);
        return same ? "" : std::string(" (") + same.message() + ")";
    };
    const auto breaks = [&](const std::string& what) {
        if (broken.empty()) broken = what;
    };
    bool edited = false, asked = false;
    const std::function<void(ui::Form&)> work = [&](ui::Form& f) {
        shown.emplace();
        edited = ChangeANumber(user, f);
        const size_t modalForms = user.ModalForms().size(), messages = user.Messages().size();
        // A question nobody answers gets Cancel: the confirm dialog is closed by its close box.
        f.CloseByUser();
        const Asked how = AskedSince(user, modalForms, messages);
        asked = how != Asked::Nothing;
        if (rule == CloseRule::ShowsTheExitPanel) {
            auto& r = static_cast<TRunMenu&>(f);
            if (!r.Showing() || !r.ExitPanel.Visible)
                breaks("the close box does not show the exit panel and keep the window");
            if (r.Showing() && r.ExitPanel.Visible) r.BitBtnExitNOS.Click();
            return;
        }
        if (!asked) return;
        // A question without Cancel (a yes/no message box) was answered No: the window is to close.
        if (!f.Showing()) {
            if (how == Asked::Confirm || CancelOffered(user, messages))
                breaks("Cancel to the close box's question closed the window");
            return;
        }
        if (const std::string changed = changes(); !changed.empty())
            breaks("Cancel to the close box's question changed the state" + changed);
        if (how == Asked::Confirm)
            test::AnswerConfirm(user, &TConfirmForm::BitBtnNo);
        else
            user.Answer(ui::mrNo);
        f.CloseByUser();
        const bool staysOnNo = rule == CloseRule::AsksToEndTheProgram;
        if (f.Showing() != staysOnNo)
            breaks(staysOnNo ? "No to the question whether to end closed the window"
                             : "No to the close box's question did not close the window");
    };
    Open(user, form, work);
    if (form.Showing() && rule != CloseRule::ShowsTheExitPanel && rule != CloseRule::AsksToEndTheProgram)
        breaks("the close box left the window open");
    const std::string changed = changes();
    switch (rule) {
    case CloseRule::ClosesAndChangesNothing:
    case CloseRule::AsksToEndTheProgram:
        if (!changed.empty())
            breaks((asked ? "No to the close box's question changed the state"
                          : std::string("the close box changed the state without a question") +
                                (edited ? " (after an edit)" : " (without an edit)")) +
                   changed);
        break;
    case CloseRule::WarnsAndStoresNothing:
        if (!changed.empty()) breaks("the close box stored something" + changed);
        break;
    case CloseRule::Stores:
        if (asked) breaks("the close box asks where its rule is to store");
        break;
    case CloseRule::ShowsTheExitPanel:
        break;
    }
    return broken;
}

// The program as it stands after a fresh start with the example project, whatever the window before
// changed.
void StartWithTheExampleProject(test::ProgramFolder& folder) {
    Language = 0;
    CreateAllForms();
    LoadInitialSettings();
    folder.CopyResource("DATA");
    LoadProjectRun(folder.Path("DATA/Wageningen.PRM"), 1);
}

TEST(AllWindows, TheCloseBoxLeavesTheStateItsRuleGives) {
    test::ScriptedUser user;
    user.Unattended();
    std::vector<std::string> names;
    {
        test::ProgramFolder folder;
        CreateAllForms();
        for (const ui::Form* form : ui::App().Forms())
            names.push_back(form->Name);
    }
    for (const std::string& stored : StoringWindows)
        EXPECT_NE(std::find(names.begin(), names.end(), stored), names.end()) << stored << " is no window";
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        test::ProgramFolder folder;
        StartWithTheExampleProject(folder);
        ui::Form* form = nullptr;
        for (ui::Form* f : ui::App().Forms())
            if (f->Name == name) form = f;
        ASSERT_NE(form, nullptr);
        OpenAndLeave(user, *form);
        user.ForgetMessages();
        EXPECT_EQ(CloseBoxBreaks(user, *form, RuleOf(name)), "");
        if (RuleOf(name) == CloseRule::WarnsAndStoresNothing)
            EXPECT_THAT(user.MessageTexts(),
                        testing::Contains(testing::HasSubstr("without considering any adjustment")));
        ui::App().HideAll();
    }
}

// The sweep refuses a window that stores on its close box without asking when it is not listed as storing,
// and passes it once listed.
class StoresOnClose : public ui::Form {
public:
    StoresOnClose() : ui::Form("StoresOnClose") {
        SetBounds(0, 0, 200, 100);
        Tmin.SetBounds(8, 8, 60, 21);
        Tmin.SetText("5.0");
        Tmin.OnExit = [](ui::Control&) {};
        OnClose = [this](ui::Control&, ui::TCloseAction&) {
            ProgramSettings.DefaultTmin = rt::StrToFloat(rt::Trim(Tmin.Text()));
        };
    }
    ui::Edit Tmin{this, "Tmin"};
};

TEST(AllWindows, TheCloseBoxSweepRefusesAWindowThatStoresWithoutBeingListed) {
    test::ScriptedUser user;
    user.Unattended();
    test::ProgramFolder folder;
    StartWithTheExampleProject(folder);
    StoresOnClose window;
    EXPECT_THAT(CloseBoxBreaks(user, window, CloseRule::ClosesAndChangesNothing),
                testing::HasSubstr("changed the state without a question"));
    EXPECT_EQ(CloseBoxBreaks(user, window, CloseRule::Stores), "");
    // Nor may a window that is to warn and store nothing store.
    EXPECT_THAT(CloseBoxBreaks(user, window, CloseRule::WarnsAndStoresNothing),
                testing::HasSubstr("stored something"));
}

} // namespace
