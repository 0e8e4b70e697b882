#pragma once
// The user of the window tests: a driver that answers message boxes and works in modal windows as the
// test tells it, records what was shown, and fails the test on any window or message nobody expected.
//
//     test::ScriptedUser user;
//     user.ExpectMessage(testing::HasSubstr("Onset.PAR"));
//     user.OnModal("CropMenu", [](ui::Form& f) { static_cast<TCropMenu&>(f).OKButton.Click(); });
//     user.Show(*OpenMenu);
//     OpenMenu->StartButton.Click();
#include "ui/Ui.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace test {

struct ShownMessage {
    std::string Text;
    ui::TMsgDlgType Type = ui::mtCustom;
    unsigned Buttons = ui::mbOK;
    bool Plain = false;
    int Answer = ui::mrNone;
    std::string Title;
};

class ScriptedUser : public ui::Driver {
public:
    using Script = std::function<void(ui::Form&)>;

    // Becomes the application's driver until destroyed; then every form still showing is hidden and
    // whatever was expected but never happened fails the test.
    ScriptedUser();
    ~ScriptedUser() override;
    ScriptedUser(const ScriptedUser&) = delete;
    ScriptedUser& operator=(const ScriptedUser&) = delete;

    // Shows a form modelessly, as the program shows its first window.
    void Show(ui::Form& form);
    // The next modal showing of the form named `formName` runs `script` (the user's work in it; the
    // script must close the form). Register once per expected showing; showings of one name take the
    // scripts in order.
    void OnModal(const std::string& formName, Script script);
    // The next message box must match. A question (buttons other than OK alone) is answered with
    // `answer`, or when that is mrNone, with the next queued Answer.
    void ExpectMessage(testing::Matcher<const std::string&> text, int answer = ui::mrNone);
    // Queues the answer to a question; a question is expected as long as answers are queued.
    void Answer(int modalResult);
    // Messages no longer fail the test (they are still recorded).
    void AllowMessages() { allowMessages_ = true; }

    const std::vector<ShownMessage>& Messages() const { return messages_; }
    std::vector<std::string> MessageTexts() const;
    // Names of the forms shown modally, in order.
    const std::vector<std::string>& ModalForms() const { return modalForms_; }

    void RunModal(ui::Form& form) override;
    int ShowMessageBox(const ui::MessageBoxRequest& box) override;

private:
    struct Expectation {
        testing::Matcher<const std::string&> Text;
        int Answer;
    };
    ui::Driver* previous_;
    bool allowMessages_ = false;
    std::deque<Expectation> expected_;
    std::deque<int> answers_;
    std::map<std::string, std::deque<Script>> scripts_;
    std::vector<ShownMessage> messages_;
    std::vector<std::string> modalForms_;
};

// Shows `form` modally with the user's work in it: `act` gets the form as its own class and must close it.
template <class F, class Act> void ShowModal(ScriptedUser& user, F& form, Act act) {
    user.OnModal(form.Name, [act](ui::Form& f) { act(static_cast<F&>(f)); });
    form.ShowModal();
}

} // namespace test
