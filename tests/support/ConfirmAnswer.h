#pragma once
// The user's answer to an editor's question whether to save its changes (the confirm dialog).
#include "dialogs/ConfirmUnit.h"
#include "support/ScriptedUser.h"

#include <gtest/gtest.h>

#include <string>

namespace test {

// What the dialog must ask, line by line; an empty line is not checked.
struct ConfirmQuestion {
    std::string Question;
    std::string FileType;
};

// The next showing of the confirm dialog is answered with `button` (&TConfirmForm::BitBtnYes, BitBtnNo or
// BitBtnCancel), once the dialog is seen to ask `asked`. `cancelOffered`, when given, receives whether the
// dialog offered Cancel.
inline void AnswerConfirm(ScriptedUser& user, ui::Button TConfirmForm::*button, ConfirmQuestion asked = {},
                          bool* cancelOffered = nullptr) {
    user.OnModal("ConfirmForm", [button, asked, cancelOffered](ui::Form& f) {
        auto& c = static_cast<TConfirmForm&>(f);
        if (!asked.Question.empty()) EXPECT_EQ(c.LabelQuestion.Caption(), asked.Question);
        if (!asked.FileType.empty()) EXPECT_EQ(c.LabelFileType.Caption(), asked.FileType);
        if (cancelOffered) *cancelOffered = c.BitBtnCancel.Enabled;
        (c.*button).Click();
    });
}

} // namespace test
