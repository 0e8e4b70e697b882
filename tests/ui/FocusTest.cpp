// The focused control's exit before a click, and the keys that press the default and cancel buttons.
#include "EventLog.h"
#include "support/ScriptedUser.h"

#include <algorithm>
#include <stdexcept>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Checks who holds the focus, whose handlers run, and in what order, when controls are clicked or
// receive keys. The fixture shows one window with two edits, a default and a cancel button, and
// two controls that take no focus, and its handlers write into a shared log. A test acts on a
// control, then takes the log, which also empties it, so each comparison covers just the events
// since the last one. Where an exit handler may refuse, the result of the call and the active
// control are checked as well.
struct Window : ui::Form {
    Window() : Form("Window") {}
    ui::Edit Edit1{this, "Edit1"};
    ui::Edit Edit2{this, "Edit2"};
    ui::Button OKButton{this, "OKButton"};
    ui::Button CancelButton{this, "CancelButton"};
    ui::SpeedButton Tool{this, "Tool"};
    ui::Image Picture{this, "Picture"};
};

class Focus : public testing::Test {
protected:
    Focus() {
        w.OKButton.Default = true;
        w.CancelButton.Cancel = true;
        w.Edit1.OnExit = log.Note("exit");
        w.Edit2.OnEnter = log.Note("enter");
        // The edits get no click entry, so a click in the log always comes from a button or the
        // picture.
        for (ui::Control* c : w.Controls()) {
            if (c != &w.Edit1 && c != &w.Edit2) c->OnClick = log.Note("click");
        }
        user.Show(w);
        // Drops whatever showing the window logged, so each test starts from an empty log with the
        // focus on Edit1.
        log.Take();
    }
    test::ScriptedUser user;
    Window w;
    uitest::EventLog log;
};

TEST_F(Focus, AFormShowsWithTheFocusOnItsFirstFocusableControl) {
    EXPECT_EQ(w.ActiveControl(), &w.Edit1);
}

TEST_F(Focus, AClickRunsTheFocusedControlsExitFirst) {
    EXPECT_TRUE(w.OKButton.Click());
    EXPECT_THAT(log.Take(), ElementsAre("exit Edit1", "click OKButton"));
    EXPECT_EQ(w.ActiveControl(), &w.OKButton);
}

// A click on another control first runs Edit1's exit and goes through only if that exit ends
// normally, shows nothing and leaves the focus alone. Moving the focus to a third control refuses
// the click too, and the focus then stays where the handler put it.
TEST_F(Focus, AClickIsNotDeliveredWhenTheExitShowedAMessageOrKeptTheFocus) {
    struct Case {
        const char* exit;
        std::function<void()> handler;
        bool delivered;
        ui::Control* focusAfter;
    };
    const Case cases[] = {
        {"does nothing", [] {}, true, &w.OKButton},
        {"shows a message", [] { ui::ShowMessage("ERROR:\nvalue is larger than Maximum (=100.0)"); }, false,
         &w.Edit1},
        {"takes the focus back", [this] { w.Edit1.SetFocus(); }, false, &w.Edit1},
        {"moves the focus elsewhere", [this] { w.Edit2.SetFocus(); }, false, &w.Edit2},
        {"throws", [] { throw std::runtime_error("not a number"); }, false, &w.Edit1},
    };
    user.AllowMessages();
    for (const Case& c : cases) {
        // The case before may have left the focus on OKButton or Edit2. It goes back to Edit1
        // before the new handler is set, and the entries this move makes are dropped.
        w.Edit1.SetFocus();
        log.Take();
        w.Edit1.OnExit = [&](ui::Control&) { c.handler(); };
        EXPECT_EQ(w.OKButton.Click(), c.delivered) << c.exit;
        // Counts the click instead of comparing the whole log, because the case that moves the
        // focus also logs "enter Edit2".
        EXPECT_EQ(std::count(log.Entries.begin(), log.Entries.end(), "click OKButton"), c.delivered ? 1 : 0)
            << c.exit;
        EXPECT_EQ(w.ActiveControl(), c.focusAfter) << c.exit;
    }
    // The handler refers to the loop's c, which no longer exists here, while Edit1 still has the
    // focus. Without this reset, a later exit would call through a dead reference.
    w.Edit1.OnExit = nullptr;
    EXPECT_THAT(user.MessageTexts(), ElementsAre(HasSubstr("Maximum"), "not a number"));
}

TEST_F(Focus, ControlsThatTakeNoFocusAreClickedWithoutAnExit) {
    EXPECT_TRUE(w.Tool.Click());
    EXPECT_TRUE(w.Picture.Click());
    EXPECT_THAT(log.Take(), ElementsAre("click Tool", "click Picture"));
    EXPECT_EQ(w.ActiveControl(), &w.Edit1);
}

TEST_F(Focus, LeaveRunsTheExitAndReportsARefusal) {
    // Leave returns false in two situations: the control has no focus to give up, or its exit
    // handler took the focus back. Only the active control tells them apart, being null in the
    // first and Edit2 in the second.
    EXPECT_TRUE(w.Edit1.Leave());
    EXPECT_EQ(w.ActiveControl(), nullptr);
    EXPECT_FALSE(w.Edit1.Leave()) << "it no longer has the focus";
    w.Edit2.SetFocus();
    w.Edit2.OnExit = [this](ui::Control&) { w.Edit2.SetFocus(); };
    EXPECT_FALSE(w.Edit2.Leave());
    EXPECT_EQ(w.ActiveControl(), &w.Edit2);
}

TEST_F(Focus, EnterRaisesOnKeyDownThenPressesTheDefaultButtonWithoutLeavingTheEdit) {
    w.Edit2.OnKeyDown = [this](ui::Control& s, int& key) {
        log.Add("keydown " + s.Name + " " + std::to_string(key));
    };
    w.Edit2.OnKeyPress = [this](ui::Control& s, char& key) {
        log.Add("keypress " + s.Name + " " + std::to_string(key));
    };
    w.Edit2.OnExit = log.Note("exit");
    // PressKey first moves the focus to its control, hence the exit and enter ahead of the key.
    // The key reaches OnKeyDown and then OnKeyPress as 13 before the default button is clicked,
    // and "exit Edit2" is absent because that click leaves the focus in place.
    EXPECT_TRUE(w.Edit2.PressKey(ui::VK_RETURN));
    EXPECT_THAT(log.Take(), ElementsAre("exit Edit1", "enter Edit2", "keydown Edit2 13", "keypress Edit2 13",
                                        "click OKButton"));
    EXPECT_EQ(w.ActiveControl(), &w.Edit2);

    // Zeroing the key stops everything after it: the empty log shows neither a keypress nor a
    // click on OKButton.
    w.Edit2.OnKeyDown = [](ui::Control&, int& key) { key = 0; };
    w.Edit2.PressKey(ui::VK_RETURN);
    EXPECT_THAT(log.Take(), IsEmpty()) << "a handler that takes the key stops it";
}

TEST_F(Focus, EscapePressesTheCancelButtonAndEnterTheFocusedButton) {
    w.Edit1.PressKey(ui::VK_ESCAPE);
    EXPECT_THAT(log.Take(), ElementsAre("click CancelButton"));
    // The focused button wins over the default one: Enter clicks CancelButton although OKButton is
    // the default.
    w.CancelButton.PressKey(ui::VK_RETURN);
    EXPECT_THAT(log.Take(), ElementsAre("exit Edit1", "click CancelButton"));
    w.OKButton.Enabled = false;
    w.Edit1.PressKey(ui::VK_RETURN);
    EXPECT_THAT(log.Take(), IsEmpty()) << "a disabled default button is not pressed";
}

TEST_F(Focus, KeyPreviewLetsTheFormSeeKeysFirst) {
    w.KeyPreview = true;
    w.OnKeyDown = [](ui::Control&, int& key) {
        if (key == ui::VK_DELETE) key = 0;
    };
    int seen = 0;
    // With DELETE zeroed by the form, seen stays 0 whether the edit's handler is skipped or called
    // with 0; the test accepts both. DOWN passes through unchanged.
    w.Edit1.OnKeyDown = [&](ui::Control&, int& key) { seen = key; };
    w.Edit1.PressKey(ui::VK_DELETE);
    EXPECT_EQ(seen, 0);
    w.Edit1.PressKey(ui::VK_DOWN);
    EXPECT_EQ(seen, ui::VK_DOWN);
}

} // namespace
