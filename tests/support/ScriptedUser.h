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
    // A user at a real front end: `toolkit` (a Qt driver) draws and measures the windows, while the
    // modal work and the messages are this user's.
    explicit ScriptedUser(ui::Driver& toolkit);
    ~ScriptedUser() override;
    ScriptedUser(const ScriptedUser&) = delete;
    ScriptedUser& operator=(const ScriptedUser&) = delete;

    // Shows a form modelessly, as the program shows its first window.
    void Show(ui::Form& form);
    // The next modal showing of the form named `formName` runs `script` (the user's work in it; the
    // script must close the form). Register once per expected showing; showings of one name take the
    // scripts in order.
    void OnModal(const std::string& formName, Script script);
    // The scripts still waiting for the form named `formName` are dropped: those of a question a step may or
    // may not ask, registered before it. Returns how many were dropped.
    size_t DropScripts(const std::string& formName);
    // The next message box must match. A question (buttons other than OK alone) is answered with
    // `answer`, or when that is mrNone, with the next queued Answer.
    void ExpectMessage(testing::Matcher<const std::string&> text, int answer = ui::mrNone);
    // Queues the answer to a question; a question is expected as long as answers are queued.
    void Answer(int modalResult);
    // Messages no longer fail the test (they are still recorded).
    void AllowMessages() { allowMessages_ = true; }
    // Windows opened one after the other without a person, as the sweeps over every window do: every
    // message is allowed and a question nobody answered gets its most cautious button; a modal window
    // nobody scripted closes at once, and one its script leaves open, as a toolkit gives up on it
    // (without asking anything).
    void Unattended() {
        allowMessages_ = true;
        unattended_ = true;
    }

    const std::vector<ShownMessage>& Messages() const { return messages_; }
    std::vector<std::string> MessageTexts() const;
    // What was shown so far is forgotten: Messages() holds only what comes after.
    void ForgetMessages() { messages_.clear(); }
    // Names of the forms shown modally, in order.
    const std::vector<std::string>& ModalForms() const { return modalForms_; }

    void RunModal(ui::Form& form) override;
    int ShowMessageBox(const ui::MessageBoxRequest& box) override;
    int TextWidth(const ui::TFont& font, std::string_view text) override;
    int TextHeight(const ui::TFont& font) override;
    void ProcessMessages() override;
    void FormShown(ui::Form& form) override;
    void FormHidden(ui::Form& form) override;
    void CursorChanged(ui::TCursor cursor) override;

private:
    struct Expectation {
        testing::Matcher<const std::string&> Text;
        int Answer;
    };
    ui::Driver* toolkit_ = nullptr;
    ui::Driver* previous_;
    bool allowMessages_ = false;
    bool unattended_ = false;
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

// Opens `form` as the program does, by its opener `open`, with the user's work in it: `act` gets the form
// as its own class and must close it.
template <class F, class Open, class Act> void OpenModal(ScriptedUser& user, F& form, Open open, Act act) {
    user.OnModal(form.Name, [act](ui::Form& f) { act(static_cast<F&>(f)); });
    open();
}

} // namespace test
