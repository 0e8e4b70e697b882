#pragma once
// The user's answer to an editor's question whether to save its changes (the confirm dialog).
#include "dialogs/ConfirmUnit.h"
#include "support/ScriptedUser.h"

namespace test {

// The next showing of the confirm dialog is answered with `button` (&TConfirmForm::BitBtnYes, BitBtnNo or
// BitBtnCancel).
inline void AnswerConfirm(ScriptedUser& user, ui::Button TConfirmForm::*button) {
    user.OnModal("ConfirmForm", [button](ui::Form& f) { (static_cast<TConfirmForm&>(f).*button).Click(); });
}

} // namespace test
