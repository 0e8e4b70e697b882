#pragma once
// Showing a modal window with the user's work in it, in the two ways the tests end that work: the script
// must close the window itself (its OK or Cancel is part of what is tested), or whatever the script leaves
// open is closed as a person closes it, so that a failed check does not hang the test.
#include "support/ScriptedUser.h"

#include <gtest/gtest.h>

namespace test {

// `act` gets the form as its own class and must close it. Gives the window's modal result.
template <class F, class Act> int ShowModalClosedByScript(ScriptedUser& user, F& form, Act act) {
    user.OnModal(form.Name, [act](ui::Form& f) {
        auto& w = static_cast<F&>(f);
        act(w);
        EXPECT_FALSE(w.Showing()) << f.Name << ": the script ends with the window closed";
    });
    return form.ShowModal();
}

// `act` gets the form as its own class; a window it leaves open is closed by the user. Gives the window's
// modal result.
template <class F, class Act> int ShowModalThenClose(ScriptedUser& user, F& form, Act act) {
    user.OnModal(form.Name, [act](ui::Form& f) {
        act(static_cast<F&>(f));
        if (f.Showing()) f.CloseByUser();
    });
    return form.ShowModal();
}

// As ShowModalClosedByScript, with the window opened as the program does, by its opener `open`.
template <class F, class Open, class Act>
void OpenModalClosedByScript(ScriptedUser& user, F& form, Open open, Act act) {
    user.OnModal(form.Name, [act](ui::Form& f) {
        auto& w = static_cast<F&>(f);
        act(w);
        EXPECT_FALSE(w.Showing()) << f.Name << ": the script ends with the window closed";
    });
    open();
}

} // namespace test
