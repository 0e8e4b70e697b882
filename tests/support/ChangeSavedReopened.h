#pragma once
// One change of an editor of a table file, saved as a person saves it (the exit button, Yes to the
// question when one is asked) and the editor opened again on the file the save wrote: what it showed after
// the change against what it shows then. A first-day panel open after the change is opened again, to
// compare the date it shows.
#include "dialogs/ConfirmUnit.h"
#include "support/ConfirmAnswer.h"
#include "support/ModalWork.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"
#include "support/ShownTexts.h"

#include <functional>

namespace test {

// How the editor is reached: `Open` opens it on the file in use; `Exit`, `Day1Panel` and `Day1Button` give
// its exit button, its first-day panel and the button that shows the panel.
template <class Editor> struct ReopenedEditor {
    Editor& Form;
    std::function<void()> Open;
    std::function<ui::Control&(Editor&)> Exit, Day1Panel, Day1Button;
};

// False when the editor refused the save with a message (left by Cancel: nothing saved to compare).
template <class Editor>
bool ChangeSaveAndReopen(ScriptedUser& user, const ReopenedEditor<Editor>& e,
                         const std::function<void(Editor&)>& change, ShownTexts& shown,
                         ShownTexts& reopened) {
    bool saved = true, day1Open = false;
    OpenModalClosedByScript(user, e.Form, e.Open, [&](Editor& f) {
        change(f);
        day1Open = e.Day1Panel(f).Visible;
        shown = ShownTextsOf(f);
        user.ForgetMessages();
        AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        e.Exit(f).Click();
        user.DropScripts("ConfirmForm"); // nothing changed: nothing asked
        if (f.Showing()) {
            saved = false;
            EXPECT_FALSE(user.Messages().empty()) << "the editor stays open and says nothing";
            f.CancelButton.Click();
        }
    });
    if (!saved) return false;
    OpenModalClosedByScript(user, e.Form, e.Open, [&](Editor& f) {
        if (day1Open && Reachable(e.Day1Button(f))) e.Day1Button(f).Click();
        reopened = ShownTextsOf(f);
        f.CancelButton.Click();
    });
    return true;
}

} // namespace test
