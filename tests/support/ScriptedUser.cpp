/*
 * Stands in the application's driver slot and decides each modal window and message box from
 * queues that the test filled beforehand. RunModal and ShowMessageBox take from the front of those
 * queues while the program runs, so the order of registration matters, and a call that nothing in
 * them fits becomes a test failure. The destructor gives the driver slot back and reports what was
 * left in the queues. Measuring and form notifications pass on to the toolkit, if there is one.
 */
#include "support/ScriptedUser.h"

#include "support/SessionWatch.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace test {

namespace {

std::string Describe(const testing::Matcher<const std::string&>& m) {
    std::ostringstream os;
    m.DescribeTo(&os);
    return os.str();
}

// OK together with another button counts as a question; a box with no button bits at all is
// treated as a plain statement.
bool IsQuestion(unsigned buttons) {
    return buttons != ui::mbOK && buttons != 0;
}

// The answer of a user who just closes the box.
int Dismissal(unsigned buttons) {
    // Cancel outranks No: a box with both gives mrCancel, one with No but not Cancel gives mrNo,
    // and one with neither gives mrOk.
    if (buttons & ui::mbCancel) return ui::mrCancel;
    if (buttons & ui::mbNo) return ui::mrNo;
    return ui::mrOk;
}

// Windows left showing by a test must not be the active windows of the next one.
class HideFormsAfterEachTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { ui::App().HideAll(); }
};

// Initialized for its side effect: the listener is registered before any test runs, and Google
// Test's listener list owns it from then on.
[[maybe_unused]] const bool listenerInstalled = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new HideFormsAfterEachTest);
    return true;
}();

std::function<std::unique_ptr<SessionWatch>()>& MakeWatch() {
    static std::function<std::unique_ptr<SessionWatch>()> make;
    return make;
}

// The watch each user holds, by the user.
std::map<const ScriptedUser*, std::unique_ptr<SessionWatch>>& Watches() {
    static std::map<const ScriptedUser*, std::unique_ptr<SessionWatch>> watches;
    return watches;
}

// Without a maker the user gets no entry, which the destructor allows for. A maker must not return
// null, since the destructor dereferences the entry it finds.
void StartWatch(const ScriptedUser* user) {
    if (MakeWatch()) Watches()[user] = MakeWatch()();
}

} // namespace

void SetSessionWatch(std::function<std::unique_ptr<SessionWatch>()> make) {
    MakeWatch() = std::move(make);
}

ScriptedUser::ScriptedUser() : previous_(ui::App().SetDriver(this)) {
    StartWatch(this);
}

ScriptedUser::ScriptedUser(ui::Driver& toolkit) : toolkit_(&toolkit), previous_(ui::App().SetDriver(this)) {
    StartWatch(this);
}

ScriptedUser::~ScriptedUser() {
    if (const auto watch = Watches().find(this); watch != Watches().end()) {
        for (const std::string& fault : watch->second->Faults())
            ADD_FAILURE() << fault;
        // The key is an address, so an entry left behind could be taken for the watch of a later
        // user at the same place.
        Watches().erase(watch);
    }
    // Users may nest if they end in the reverse order of their making. The slot is restored before
    // HideAll, so driver calls made while hiding no longer reach this user.
    ui::App().SetDriver(previous_);
    ui::App().HideAll();
    for (const Expectation& e : expected_)
        ADD_FAILURE() << "expected a message that " << Describe(e.Text);
    if (!answers_.empty()) ADD_FAILURE() << answers_.size() << " queued answer(s) never asked for";
    for (const auto& [name, scripts] : scripts_)
        if (!scripts.empty()) ADD_FAILURE() << "window \"" << name << "\" was never shown modally";
}

void ScriptedUser::Show(ui::Form& form) {
    form.Show();
}

void ScriptedUser::OnModal(const std::string& formName, Script script) {
    scripts_[formName].push_back(std::move(script));
}

size_t ScriptedUser::DropScripts(const std::string& formName) {
    auto it = scripts_.find(formName);
    if (it == scripts_.end()) return 0;
    const size_t dropped = it->second.size();
    it->second.clear();
    return dropped;
}

void ScriptedUser::ExpectMessage(testing::Matcher<const std::string&> text, int answer) {
    expected_.push_back({std::move(text), answer});
}

void ScriptedUser::Answer(int modalResult) {
    answers_.push_back(modalResult);
}

std::vector<std::string> ScriptedUser::MessageTexts() const {
    std::vector<std::string> texts;
    for (const ShownMessage& m : messages_)
        texts.push_back(m.Text);
    return texts;
}

void ScriptedUser::RunModal(ui::Form& form) {
    modalForms_.push_back(form.Name);
    auto it = scripts_.find(form.Name);
    if (it == scripts_.end() || it->second.empty()) {
        if (unattended_) return;
        ADD_FAILURE() << "unexpected modal window \"" << form.Name << "\"";
        form.CloseByUser();
        return;
    }
    // Taken off the queue before it runs, because the script may itself show this form again or
    // register more scripts for it.
    Script script = std::move(it->second.front());
    it->second.pop_front();
    script(form);
    if (form.Showing() && !unattended_)
        ADD_FAILURE() << "the script for \"" << form.Name << "\" left it open";
}

int ScriptedUser::ShowMessageBox(const ui::MessageBoxRequest& box) {
    ShownMessage shown{box.Text, box.Type, box.Buttons, box.Plain, ui::mrNone, box.Title};
    bool question = IsQuestion(box.Buttons);
    int answer = ui::mrNone;
    bool failed = false;
    // A waiting expectation is used up even when its text does not match, and a mismatch fails
    // even after AllowMessages. Without one, a question passes if an answer is queued.
    if (!expected_.empty()) {
        Expectation expectation = std::move(expected_.front());
        expected_.pop_front();
        if (expectation.Text.Matches(box.Text)) {
            answer = expectation.Answer;
        } else {
            ADD_FAILURE() << "message \"" << box.Text << "\" shown where one that "
                          << Describe(expectation.Text) << " was expected";
            failed = true;
        }
    } else if (!(question && !answers_.empty()) && !allowMessages_) {
        ADD_FAILURE() << "unexpected message \"" << box.Text << "\"";
        failed = true;
    }
    // Here mrNone means undecided. Only questions use up queued answers; an OK box leaves them for
    // later. A mismatch has already failed the test, so it is not reported twice.
    if (answer == ui::mrNone && question) {
        if (!answers_.empty()) {
            answer = answers_.front();
            answers_.pop_front();
        } else if (!failed && !unattended_) {
            ADD_FAILURE() << "nobody answered the question \"" << box.Text << "\"";
        }
    }
    if (answer == ui::mrNone) answer = Dismissal(box.Buttons);
    shown.Answer = answer;
    messages_.push_back(shown);
    return answer;
}

// A width is needed even without a toolkit, so the base driver supplies it; the notifications
// below are simply dropped then.
int ScriptedUser::TextWidth(const ui::TFont& font, std::string_view text) {
    return toolkit_ ? toolkit_->TextWidth(font, text) : ui::Driver::TextWidth(font, text);
}

int ScriptedUser::TextHeight(const ui::TFont& font) {
    return toolkit_ ? toolkit_->TextHeight(font) : ui::Driver::TextHeight(font);
}

void ScriptedUser::ProcessMessages() {
    if (toolkit_) toolkit_->ProcessMessages();
}

void ScriptedUser::FormShown(ui::Form& form) {
    if (toolkit_) toolkit_->FormShown(form);
}

void ScriptedUser::FormHidden(ui::Form& form) {
    if (toolkit_) toolkit_->FormHidden(form);
}

void ScriptedUser::CursorChanged(ui::TCursor cursor) {
    if (toolkit_) toolkit_->CursorChanged(cursor);
}

} // namespace test
