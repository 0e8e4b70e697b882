// Modal forms, activation, closing, and exceptions escaping handlers.
#include "EventLog.h"
#include "runtime/InOutError.h"
#include "support/ScriptedUser.h"

#include <stdexcept>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Checks how forms open, activate, close and report failures, both modal and modeless. A test
// registers a script for a form's name with OnModal, and ShowModal runs it as the user's part once
// the form is open, returning the modal result when the form has closed. The three dialogs of the
// fixture log their show, activate, close and OK events into one list, so the order across nested
// forms can be compared. Tests that replace one of these handlers lose its log entry, which is why
// some expected lists have no "close A".
struct Dialog : ui::Form {
    explicit Dialog(std::string name) : Form(std::move(name)) {
        OKButton.ModalResult = ui::mrOk;
        CancelButton.ModalResult = ui::mrCancel;
        CancelButton.Cancel = true;
    }
    ui::Edit Edit1{this, "Edit1"};
    ui::Button OKButton{this, "OKButton"};
    ui::Button CancelButton{this, "CancelButton"};
    ui::Button OpenButton{this, "OpenButton"};
};

class Forms : public testing::Test {
protected:
    Forms() {
        // d is captured by value because the handlers outlive the loop.
        for (Dialog* d : {&main, &a, &b}) {
            d->OnShow = log.Note("show");
            d->OnActivate = log.Note("activate");
            // OnClose also receives the close action, so Note, which makes handlers taking just
            // the sender, does not fit. The action is left as it came, so the close goes ahead.
            d->OnClose = [this](ui::Control& s, ui::TCloseAction&) { log.Add("close " + s.Name); };
            d->OKButton.OnClick = [this, d](ui::Control&) { log.Add("ok " + d->Name); };
        }
    }
    test::ScriptedUser user;
    Dialog main{"MainForm"}, a{"A"}, b{"B"};
    uitest::EventLog log;
};

TEST_F(Forms, AButtonsModalResultClosesTheFormAfterItsOnClick) {
    user.OnModal("A", [](ui::Form& f) { static_cast<Dialog&>(f).OKButton.Click(); });
    EXPECT_EQ(a.ShowModal(), ui::mrOk);
    EXPECT_FALSE(a.Showing());
    EXPECT_THAT(log.Take(), ElementsAre("show A", "activate A", "ok A", "close A"));
}

TEST_F(Forms, AnOnClickThatClearsModalResultKeepsTheFormOpen) {
    // The button's result is already on the form when its OnClick runs, so the handler can take it
    // back. The first press finds Edit1 empty and the form stays open; after "5" is typed, the
    // second press keeps mrOk and closes it.
    a.OKButton.OnClick = [this](ui::Control&) {
        if (a.Edit1.Text().empty()) a.ModalResult = ui::mrNone;
    };
    user.OnModal("A", [this](ui::Form&) {
        a.OKButton.Click();
        EXPECT_TRUE(a.Showing());
        a.Edit1.TypeText("5");
        a.OKButton.Click();
        EXPECT_FALSE(a.Showing());
    });
    EXPECT_EQ(a.ShowModal(), ui::mrOk);
}

TEST_F(Forms, ShowModalNestsAndReactivatesTheOpener) {
    int resultOfB = -1;
    // The inner ShowModal runs inside A's click handler, so B's whole script finishes before
    // a.OpenButton.Click() returns and A's script goes on to press OK.
    a.OpenButton.OnClick = [&](ui::Control&) { resultOfB = b.ShowModal(); };
    user.OnModal("A", [&](ui::Form&) {
        a.OpenButton.Click();
        a.OKButton.Click();
    });
    user.OnModal("B", [&](ui::Form&) {
        EXPECT_EQ(ui::App().TopModal(), &b);
        EXPECT_FALSE(a.CancelButton.Click()) << "a form behind a modal form takes no input";
        // Escape presses B's CancelButton through its Cancel flag, and that button's modal result
        // is the mrCancel stored in resultOfB.
        b.Edit1.PressKey(ui::VK_ESCAPE);
    });
    EXPECT_EQ(a.ShowModal(), ui::mrOk);
    EXPECT_EQ(resultOfB, ui::mrCancel);
    EXPECT_THAT(user.ModalForms(), ElementsAre("A", "B"));
    EXPECT_THAT(log.Take(), ElementsAre("show A", "activate A", "show B", "activate B", "close B",
                                        "activate A", "ok A", "close A"));
}

TEST_F(Forms, OnShowRunsOncePerShowingAndOnActivateAgainAfterEachDialogItOpened) {
    struct Case {
        const char* opens;
        std::function<void()> open;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"nothing", [] {}, {"show MainForm", "activate MainForm"}},
        {"a message",
         [] { ui::ShowMessage("Hello"); },
         {"show MainForm", "activate MainForm", "activate MainForm"}},
        {"a question",
         [] { EXPECT_EQ(ui::MessageDlg("Save?", ui::mtConfirmation, ui::mbYesNo), ui::mrYes); },
         {"show MainForm", "activate MainForm", "activate MainForm"}},
        {"a modal form",
         [this] {
             // The script is registered right before the form opens, since it serves a single
             // showing.
             user.OnModal("A", [](ui::Form& f) { f.CloseByUser(); });
             a.ShowModal();
         },
         {"show MainForm", "activate MainForm", "show A", "activate A", "close A", "activate MainForm"}},
    };
    user.AllowMessages();
    // Prepares the reply to the question case; the plain message needs only AllowMessages.
    user.Answer(ui::mrYes);
    for (const Case& c : cases) {
        main.OpenButton.OnClick = [&](ui::Control&) { c.open(); };
        user.Show(main);
        main.OpenButton.Click();
        // Hiding ends this showing, so the next case logs "show MainForm" again. Hide does not run
        // OnClose: no expected list has "close MainForm".
        main.Hide();
        EXPECT_EQ(log.Take(), c.events) << c.opens;
    }
}

TEST_F(Forms, AMessageFromOnActivateDoesNotActivateTheFormAgain) {
    user.ExpectMessage("Welcome");
    main.OnActivate = [&](ui::Control& s) {
        log.Add("activate " + s.Name);
        // The size limit keeps a failure finite. If closing the message did activate the form
        // again, the handler would stop showing messages at five entries and the list would not
        // match, instead of recursing forever.
        if (log.Entries.size() < 5) ui::ShowMessage("Welcome");
    };
    user.Show(main);
    EXPECT_THAT(log.Take(), ElementsAre("show MainForm", "activate MainForm"));
}

TEST_F(Forms, OnCloseQueryAndOnCloseCanVetoAClose) {
    struct Case {
        bool canClose;
        ui::TCloseAction action;
        bool closes;
    };
    // Three cases: both handlers agree, the query refuses, or the query agrees but the close
    // action is caNone. Either refusal alone keeps the form open.
    for (Case c :
         {Case{true, ui::caHide, true}, Case{false, ui::caHide, false}, Case{true, ui::caNone, false}}) {
        a.OnCloseQuery = [&](ui::Control&, bool& canClose) { canClose = c.canClose; };
        a.OnClose = [&](ui::Control&, ui::TCloseAction& action) { action = c.action; };
        user.OnModal("A", [&](ui::Form&) {
            EXPECT_EQ(a.CloseByUser(), c.closes);
            // A refused close also puts ModalResult back to mrNone; a leftover mrCancel would
            // otherwise end the modal form anyway.
            EXPECT_EQ(a.ModalResult, c.closes ? ui::mrCancel : ui::mrNone);
            // Without the veto handlers the OK press can close a form that stayed open, so
            // ShowModal returns mrOk. If the form had already closed, this press changes nothing
            // and the result stays mrCancel.
            a.OnCloseQuery = nullptr;
            a.OnClose = nullptr;
            a.OKButton.Click();
        });
        EXPECT_EQ(a.ShowModal(), c.closes ? ui::mrCancel : ui::mrOk);

        // The same for a modeless form, closed from code.
        a.OnCloseQuery = [&](ui::Control&, bool& canClose) { canClose = c.canClose; };
        // Set again because the script above cleared both handlers.
        a.OnClose = [&](ui::Control&, ui::TCloseAction& action) { action = c.action; };
        user.Show(a);
        a.Close();
        EXPECT_EQ(a.Showing(), !c.closes);
        // A vetoed form is still showing here and must be hidden before the next pass calls
        // ShowModal on it.
        a.Hide();
    }
}

TEST_F(Forms, AHandlerTellsTheCloseBoxFromClose) {
    std::vector<bool> byUser;
    a.OnClose = [&](ui::Control&, ui::TCloseAction&) { byUser.push_back(a.ClosingByUser()); };
    a.OpenButton.OnClick = [&](ui::Control&) {
        a.Close();
        log.Add("after Close");
    };
    // The three scripts share one name and are used up in order, one for each ShowModal: close
    // box, Close() from a handler, then the OK button. Only the first counts as a close by the
    // user, though the first two both give mrCancel.
    user.OnModal("A", [&](ui::Form&) { a.CloseByUser(); });
    user.OnModal("A", [&](ui::Form&) { a.OpenButton.Click(); });
    user.OnModal("A", [&](ui::Form&) { a.OKButton.Click(); });
    EXPECT_EQ(a.ShowModal(), ui::mrCancel);
    EXPECT_EQ(a.ShowModal(), ui::mrCancel);
    EXPECT_EQ(a.ShowModal(), ui::mrOk);
    EXPECT_THAT(byUser, ElementsAre(true, false, false));
    EXPECT_THAT(log.Entries, testing::Contains("after Close")) << "Close() in a handler lets it finish";
}

// An editor's close box goes through its exit button: the button's answer (stay, or leave with its own
// modal result) is the close box's, the form's close handlers see a close by code, and a button the
// user could not press leaves the plain close box.
TEST_F(Forms, TheCloseBoxPressesTheCloseBoxButtonWhenTheUserCouldPressIt) {
    bool stay = true;
    std::vector<bool> byUser;
    a.OnClose = [&](ui::Control&, ui::TCloseAction&) { byUser.push_back(a.ClosingByUser()); };
    a.OpenButton.OnClick = [&](ui::Control&) {
        log.Add("exit pressed");
        if (!stay) a.ModalResult = ui::mrYes;
    };
    // From here CloseByUser clicks OpenButton and returns whether the form closed. With stay true
    // the handler sets no result and the form stays; with stay false it sets mrYes, which
    // ShowModal returns in place of the usual mrCancel.
    a.CloseBoxButton = &a.OpenButton;
    user.OnModal("A", [&](ui::Form&) {
        EXPECT_FALSE(a.CloseByUser()) << "the button kept the form open";
        EXPECT_TRUE(a.Showing());
        stay = false;
        EXPECT_TRUE(a.CloseByUser());
    });
    EXPECT_EQ(a.ShowModal(), ui::mrYes);
    EXPECT_THAT(log.Take(), ElementsAre("show A", "activate A", "exit pressed", "exit pressed"));

    // With the button disabled, the close box closes the form itself: no "exit pressed" is logged,
    // the result is mrCancel and ClosingByUser is true. byUser is never cleared, so it grows by
    // one entry for each close through the rest of the test.
    a.OpenButton.Enabled = false;
    user.OnModal("A", [&](ui::Form&) { EXPECT_TRUE(a.CloseByUser()); });
    EXPECT_EQ(a.ShowModal(), ui::mrCancel);
    EXPECT_THAT(log.Take(), ElementsAre("show A", "activate A"));
    EXPECT_THAT(byUser, ElementsAre(false, true));

    // A modeless form whose exit button closes it from code closes once.
    a.OpenButton.Enabled = true;
    a.OpenButton.OnClick = [&](ui::Control&) {
        log.Add("exit pressed");
        a.Close();
    };
    user.Show(a);
    log.Take();
    EXPECT_TRUE(a.CloseByUser());
    EXPECT_FALSE(a.Showing());
    EXPECT_THAT(log.Take(), ElementsAre("exit pressed"));
    // The single new entry shows that the button's Close() and the close box around it ran OnClose
    // once, not twice.
    EXPECT_THAT(byUser, ElementsAre(false, true, false));
}

// The presses of an exit button among the events logged.
std::vector<std::string> Pressed(const std::vector<std::string>& events) {
    std::vector<std::string> pressed;
    for (const std::string& e : events)
        if (e.starts_with("exit pressed")) pressed.push_back(e);
    return pressed;
}

// A field being typed whose exit refuses the typing and puts its limit in (a value beyond 100): the exit
// button pressed by the user stays refused, the limit shown for the user to correct; the close box that
// presses that button leaves in one press, the refusal said once, and the button finds the field holding
// the value it held before the typing, taken again by its exit, never the limit.
TEST_F(Forms, TheCloseBoxLeavesInOnePressOverAFieldWhoseExitRefusesItsTyping) {
    int value = 40;
    a.Edit1.OnExit = [&](ui::Control&) {
        // Equal texts mean that nothing was typed since the program last set the field, so value
        // is left as it is.
        if (a.Edit1.Text() == a.Edit1.ProgramText()) return;
        value = std::stoi(a.Edit1.Text());
        if (value <= 100) return;
        // For 170 the limit goes into both value and the field, then the message and the return of
        // the focus each refuse the click that caused the exit.
        value = 100;
        a.Edit1.SetText("100");
        ui::ShowMessage("larger than 100");
        a.Edit1.SetFocus();
    };
    a.OpenButton.OnClick = [&](ui::Control&) {
        log.Add("exit pressed over " + std::to_string(value));
        a.ModalResult = ui::mrYes;
    };
    a.CloseBoxButton = &a.OpenButton;
    // Puts the field back to a held 40 with 170 typed over it, so both halves of the script start
    // alike. An ASSERT_ that fails in here ends just this lambda, not the script around it.
    const auto typeBeyond = [&] {
        value = 40;
        a.Edit1.SetText("40");
        ASSERT_TRUE(a.Edit1.Click());
        ASSERT_TRUE(a.Edit1.TypeText("170"));
    };
    user.OnModal("A", [&](ui::Form&) {
        typeBeyond();
        user.ExpectMessage(HasSubstr("larger than 100"));
        EXPECT_FALSE(a.OpenButton.Click());
        EXPECT_TRUE(a.Showing()) << "the button pressed by the user is refused";
        EXPECT_EQ(a.Edit1.Text(), "100");
        typeBeyond();
        user.ExpectMessage(HasSubstr("larger than 100"));
        // The refusal leaves value at 100. The close box puts 40 back into the field and lets the
        // exit run on it, which sets value to 40 before the button logs it. A log of 100 would
        // mean the limit had been taken as the user's entry.
        EXPECT_TRUE(a.CloseByUser()) << "one press of the close box leaves";
        EXPECT_EQ(a.Edit1.Text(), "40");
    });
    EXPECT_EQ(a.ShowModal(), ui::mrYes);
    // One entry in all: the direct click was refused before its OnClick, and the close box pressed
    // the button once.
    EXPECT_THAT(Pressed(log.Take()), ElementsAre("exit pressed over 40"));
    EXPECT_EQ(value, 40);

    // A button that keeps the form open is pressed once by the close box, the field typed or not.
    a.OpenButton.OnClick = [&](ui::Control&) { log.Add("exit pressed over " + std::to_string(value)); };
    // 70 is within the limit, so the exit accepts it and the button sees 70. As the button sets no
    // result the form stays open, and CancelButton has to end the showing.
    user.OnModal("A", [&](ui::Form&) {
        ASSERT_TRUE(a.Edit1.Click());
        ASSERT_TRUE(a.Edit1.TypeText("70"));
        EXPECT_FALSE(a.CloseByUser());
        EXPECT_TRUE(a.Showing());
        EXPECT_TRUE(a.CancelButton.Click());
    });
    a.ShowModal();
    EXPECT_THAT(Pressed(log.Take()), ElementsAre("exit pressed over 70"));
}

TEST_F(Forms, AnExceptionEscapingAHandlerIsShownAndEndsOnlyThatHandler) {
    struct Case {
        std::function<void()> fail;
        testing::Matcher<const std::string&> message;
    };
    // The file error must bring its file name, code and text into the message. The thrown 42 is
    // not a std::exception and carries no text, so a fixed one is shown.
    const Case cases[] = {
        {[] { throw std::runtime_error("boom"); }, "boom"},
        {[] { throw rt::InOutError("SIMUL/Crop.PAR", 12, "number expected"); },
         AllOf(HasSubstr("Crop.PAR"), HasSubstr("12"), HasSubstr("number expected"))},
        {[] { throw 42; }, "Unknown error"},
    };
    user.Show(main);
    log.Take();
    for (const Case& c : cases) {
        user.ExpectMessage(c.message);
        main.OpenButton.OnClick = [&](ui::Control&) {
            log.Add("before");
            c.fail();
            log.Add("after");
        };
        EXPECT_FALSE(main.OpenButton.Click());
        EXPECT_TRUE(main.OKButton.Click()) << "the next event is handled normally";
        // "after" is missing because the throw ended the handler. "activate MainForm" comes from
        // the error message closing over the form, and "ok MainForm" from the next click. The form
        // is modeless, so OKButton's modal result does not close it.
        EXPECT_THAT(log.Take(), ElementsAre("before", "activate MainForm", "ok MainForm"));
        EXPECT_EQ(user.Messages().back().Type, ui::mtError);
    }
}

// An editor that cannot fill itself (a file it shows is unreadable) says why and does not open: open but
// half-filled it would look empty and could be saved over the file. A later activation that fails
// leaves an open window open.
TEST_F(Forms, AnEditorWhoseOpeningFailedShowsTheErrorAndDoesNotOpen) {
    a.CloseWhenOpeningFails = true;
    bool asked = false;
    a.OnCloseQuery = [&](ui::Control&, bool&) { asked = true; };
    // The failure is tried in OnShow and then in OnActivate, as either one is part of opening. No
    // script is registered for A, since the form must be gone before the user could act.
    for (bool inShow : {true, false}) {
        ui::TNotifyEvent fail = [](ui::Control&) { throw rt::InOutError("DATA/Rain.PLU", 11, "read error"); };
        a.OnShow = inShow ? fail : log.Note("show");
        a.OnActivate = inShow ? log.Note("activate") : fail;
        user.ExpectMessage(HasSubstr("Rain.PLU"));
        EXPECT_EQ(a.ShowModal(), ui::mrCancel);
        EXPECT_FALSE(a.Showing());
        EXPECT_THAT(user.ModalForms(), IsEmpty()) << "the user never worked in it";
    }
    EXPECT_FALSE(asked) << "nothing to save in a window that never opened";

    int activations = 0;
    a.OnShow = log.Note("show");
    a.OnActivate = [&](ui::Control&) {
        // The first activation belongs to opening and succeeds. The second comes when the script's
        // message closes, and its failure is shown as an error while the form stays open, since
        // opening had already finished.
        if (++activations > 1) throw std::runtime_error("refresh failed");
    };
    user.ExpectMessage("a dialog closes over it");
    user.ExpectMessage("refresh failed");
    user.OnModal("A", [&](ui::Form&) {
        ui::ShowMessage("a dialog closes over it"); // activates it again
        EXPECT_TRUE(a.Showing());
        a.CancelButton.Click();
    });
    EXPECT_EQ(a.ShowModal(), ui::mrCancel);
}

TEST_F(Forms, ModalResultSetWhileShowingClosesAtOnce) {
    // The result set in OnShow is kept, not reset by the rest of the opening, and ShowModal
    // returns it without any script having run.
    a.OnShow = [&](ui::Control&) { a.ModalResult = ui::mrAbort; };
    EXPECT_EQ(a.ShowModal(), ui::mrAbort);
    EXPECT_THAT(user.ModalForms(), IsEmpty()) << "the user never saw it";
}

} // namespace
