#pragma once
// Opening the field management editor as the program does, with the user's work in it.
#include "management/windows/ManagementForms.h"
#include "management/windows/ManagementUnit.h"
#include "shell/ShellForms.h"
#include "support/ScriptedUser.h"

#include <functional>

namespace test {

// Creates the editor's forms and shows the editor modally; `act` is the user's work in it and must close
// it.
inline void OpenManagementEditor(ScriptedUser& user, const std::function<void(TManagementMenu&)>& act) {
    CreateShellDialogs();
    CreateManagementForms();
    user.OnModal("ManagementMenu", [act](ui::Form& f) { act(static_cast<TManagementMenu&>(f)); });
    ManagementMenu->ShowModal();
}

} // namespace test
