// Side effects of setting control properties from code and of a user's input on them.
#include "EventLog.h"
#include "support/ScriptedUser.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Window : ui::Form {
    Window() : Form("Window") {}
    ui::Edit Edit1{this, "Edit1"};
    ui::CheckBox Check{this, "Check"};
    ui::GroupBox GroupA{this, "GroupA"};
    ui::RadioButton A1{&GroupA, "A1"};
    ui::RadioButton A2{&GroupA, "A2"};
    ui::GroupBox GroupB{this, "GroupB"};
    ui::RadioButton B1{&GroupB, "B1"};
    ui::ComboBox Combo{this, "Combo"};
    ui::ListBox List{this, "List"};
    ui::RadioGroup Radios{this, "Radios"};
    ui::PageControl Pages{this, "Pages"};
    ui::TabSheet Page0{&Pages, "Page0"};
    ui::Button ButtonOn0{&Page0, "ButtonOn0"};
    ui::TabSheet Page1{&Pages, "Page1"};
    ui::Button ButtonOn1{&Page1, "ButtonOn1"};
};

class Controls : public testing::Test {
protected:
    // Showing the window is left to each test, because some of them check what happens while it is
    // not showing.
    test::ScriptedUser user;
    Window w;
    uitest::EventLog log;
};

TEST_F(Controls, CheckedFromCodeRunsOnClickOnlyWhenTheStateChanges) {
    struct Case {
        bool before, set;
        size_t clicks;
    };
    for (Case c : {Case{false, true, 1}, Case{true, true, 0}, Case{true, false, 1}, Case{false, false, 0}}) {
        // The starting state is set without a handler, so that this change is not counted. For the
        // same reason the handler is taken off again at the end of each pass.
        w.Check.SetChecked(c.before);
        w.Check.OnClick = log.Note("click");
        w.Check.SetChecked(c.set);
        // Take() hands over the entries and empties the log, so each check sees only what happened
        // since the one before it.
        EXPECT_EQ(log.Take().size(), c.clicks) << c.before << " -> " << c.set;
        EXPECT_EQ(w.Check.Checked(), c.set);
        w.Check.OnClick = nullptr;
    }
}

TEST_F(Controls, CheckingARadioButtonUnchecksItsSiblingsOnlyAndClicksOnce) {
    // Both are checked before the handlers are attached, which keeps these two clicks out of the
    // log.
    w.B1.SetChecked(true);
    w.A1.SetChecked(true);
    for (auto* r : {&w.A1, &w.A2, &w.B1})
        r->OnClick = log.Note("click");

    w.A2.SetChecked(true);
    // A1 loses its check here without a click of its own, although it has a handler.
    EXPECT_THAT(log.Take(), ElementsAre("click A2"));
    EXPECT_FALSE(w.A1.Checked());
    EXPECT_TRUE(w.B1.Checked()) << "another parent's radio buttons are a group of their own";

    w.A2.SetChecked(true);  // already checked
    // Unlike a check box, a radio button runs no OnClick when code unchecks it.
    w.A2.SetChecked(false); // unchecking
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(Controls, FocusingARadioButtonChecksIt) {
    user.Show(w);
    w.A1.SetChecked(true);
    w.A2.OnClick = log.Note("click");
    w.A2.SetFocus();
    EXPECT_TRUE(w.A2.Checked());
    EXPECT_FALSE(w.A1.Checked());
    EXPECT_THAT(log.Take(), ElementsAre("click A2"));

    // A user's click focuses and checks: one OnClick, not two.
    EXPECT_TRUE(w.A1.Click());
    // Attached only after A1 was clicked, so that the click above is not logged. From here on it
    // would show a click wrongly run as A1 loses its check.
    w.A1.OnClick = log.Note("click");
    // Takes the focus off the radio buttons, so that the click on A2 has to move the focus and
    // check the button in one go.
    w.Edit1.SetFocus();
    EXPECT_TRUE(w.A2.Click());
    EXPECT_THAT(log.Take(), ElementsAre("click A2"));
}

TEST_F(Controls, ItemIndexFromCodeRunsNothingWhileAPickRunsTheListsEvents) {
    user.Show(w);
    struct Case {
        ui::ItemsControl* control;
        std::vector<std::string> pickEvents;
    };
    // A pick in the combo box runs OnClick first and OnChange after it; the list box and the radio
    // group run OnClick only, although OnChange is attached to them too.
    for (Case c : {Case{&w.Combo, {"click Combo", "change Combo"}}, Case{&w.List, {"click List"}},
                   Case{&w.Radios, {"click Radios"}}}) {
        c.control->Items = {"zero", "one", "two"};
        c.control->OnClick = log.Note("click");
        c.control->OnChange = log.Note("change");
        // Sets an index different from the one picked below, so that the pick is a real change.
        c.control->SetItemIndex(1);
        EXPECT_EQ(c.control->ItemIndex(), 1);
        EXPECT_THAT(log.Take(), IsEmpty()) << c.control->Name;
        EXPECT_TRUE(c.control->Pick(2));
        EXPECT_EQ(c.control->ItemIndex(), 2);
        EXPECT_EQ(log.Take(), c.pickEvents) << c.control->Name;
    }
    EXPECT_EQ(w.Combo.Text(), "two");
    w.Combo.Items.clear();
    EXPECT_EQ(w.Combo.ItemIndex(), -1) << "an index past the items names nothing";
}

TEST_F(Controls, EditTextRunsOnChangeOnlyWhenItDiffers) {
    w.Edit1.OnChange = log.Note("change");
    w.Edit1.SetText("12.5");
    w.Edit1.SetText("12.5");
    w.Edit1.SetText("");
    // Three settings but two changes: the second gives the text already there.
    EXPECT_THAT(log.Take(), ElementsAre("change Edit1", "change Edit1"));
}

TEST_F(Controls, TypingReplacesTheTextOneFilteredCharacterAtATime) {
    user.Show(w);
    w.Edit1.SetText("old");
    std::vector<std::string> seen;
    w.Edit1.OnChange = [&](ui::Control&) { seen.push_back(w.Edit1.Text()); };
    // The key comes by reference, so the handler may replace it, and setting it to 0 drops it
    // before it reaches the text.
    w.Edit1.OnKeyPress = [](ui::Control&, char& key) {
        if (key == ',') key = '.';
        if (key == 'x') key = 0;
    };
    EXPECT_TRUE(w.Edit1.TypeText("1x,5"));
    // The first character replaces "old" as a whole, "x" is dropped without a change, and the
    // comma arrives as a point: three changes for four keys.
    EXPECT_THAT(seen, ElementsAre("1", "1.", "1.5"));
    EXPECT_TRUE(w.Edit1.Focused());

    w.Edit1.ReadOnly = true;
    EXPECT_FALSE(w.Edit1.TypeText("9"));
    EXPECT_EQ(w.Edit1.Text(), "1.5");
}

TEST_F(Controls, PageControlOnChangeRunsForAUsersTabChangeOnly) {
    user.Show(w);
    w.Pages.OnChange = log.Note("change");
    w.Pages.SetActivePageIndex(1);
    EXPECT_EQ(w.Pages.ActivePage(), &w.Page1);
    EXPECT_THAT(log.Take(), IsEmpty());

    EXPECT_TRUE(w.Pages.SelectTab(0));
    // Succeeds, as the wanted tab is shown, yet adds no second entry to the log.
    EXPECT_TRUE(w.Pages.SelectTab(0)); // the tab already shown: no change
    EXPECT_THAT(log.Take(), ElementsAre("change Pages"));

    // OnChanging is asked before the tab changes. Refusing makes SelectTab return false, keeps the
    // page and leaves OnChange out.
    w.Pages.OnChanging = [](ui::Control&, bool& allow) { allow = false; };
    EXPECT_FALSE(w.Pages.SelectTab(1));
    EXPECT_EQ(w.Pages.ActivePageIndex(), 0);
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(Controls, AUserReachesOnlyControlsThatAreShownAndEnabled) {
    w.ButtonOn0.OnClick = log.Note("click");
    w.ButtonOn1.OnClick = log.Note("click");
    EXPECT_FALSE(w.ButtonOn0.Click()) << "the form is not showing";
    user.Show(w);
    EXPECT_FALSE(w.ButtonOn1.Click()) << "its page is not the active one";
    // Disabling the page is enough to put the button on it out of reach, though the button itself
    // stays enabled.
    w.Page0.Enabled = false;
    EXPECT_FALSE(w.ButtonOn0.Click()) << "its parent is disabled";
    w.Page0.Enabled = true;
    w.ButtonOn0.Visible = false;
    EXPECT_FALSE(w.ButtonOn0.Click()) << "it is hidden";
    w.ButtonOn0.Visible = true;
    EXPECT_TRUE(w.ButtonOn0.Click());
    // One entry for all the attempts: a refused click returns false and does not run the handler
    // either.
    EXPECT_THAT(log.Take(), ElementsAre("click ButtonOn0"));
}

TEST_F(Controls, ASharedHandlerKnowsItsSender) {
    std::vector<std::unique_ptr<ui::Edit>> edits;
    std::vector<std::string> exited;
    for (int i = 1; i <= 12; ++i) {
        // The names run one ahead of the tags, since the window has an Edit1 already: edits[2] has
        // tag 3 and is Edit4, edits[11] is Edit13. Held by pointer, the controls keep their
        // addresses while the vector grows.
        edits.push_back(std::make_unique<ui::Edit>(&w, "Edit" + std::to_string(i + 1)));
        edits.back()->Tag = i;
        edits.back()->OnExit = [&](ui::Control& sender) {
            exited.push_back(sender.Name + "=" + static_cast<ui::Edit&>(sender).Text());
        };
    }
    user.Show(w);
    edits[2]->TypeText("3.5");
    edits[2]->Leave();
    edits[11]->TypeText("12");
    edits[11]->Leave();
    EXPECT_THAT(exited, ElementsAre("Edit4=3.5", "Edit13=12"));

    ui::SpinButton spinA{&w, "SpinA"}, spinB{&w, "SpinB"};
    spinA.Tag = 1;
    spinB.Tag = 10;
    int value = 0;
    // The tag serves as the step size, so one handler works for both buttons: the clicks below add
    // 10, add 1, take 1 away and add 10, which gives 20.
    auto step = [&](ui::Control& sender) { value += sender.Tag; };
    auto stepDown = [&](ui::Control& sender) { value -= sender.Tag; };
    for (auto* spin : {&spinA, &spinB}) {
        spin->OnUpClick = step;
        spin->OnDownClick = stepDown;
    }
    spinB.ClickUp();
    spinA.ClickUp();
    spinA.ClickDown();
    spinB.ClickUp();
    EXPECT_EQ(value, 20);
}

TEST_F(Controls, SpeedButtonsOfAGroupAreDownOneAtATime) {
    user.Show(w);
    ui::SpeedButton s1{&w, "S1"}, s2{&w, "S2"}, other{&w, "Other"};
    s1.GroupIndex = s2.GroupIndex = 1;
    other.GroupIndex = 2;
    // Set from code in a group of its own; the clicks in group 1 must leave it down.
    other.Down = true;
    s1.Click();
    s2.Click();
    EXPECT_FALSE(s1.Down);
    EXPECT_TRUE(s2.Down);
    EXPECT_TRUE(other.Down);
    s2.Click();
    EXPECT_TRUE(s2.Down) << "without AllowAllUp a down button stays down";
    s2.AllowAllUp = true;
    s2.Click();
    EXPECT_FALSE(s2.Down);
}

TEST_F(Controls, LabelsSizeThemselvesToTheirText) {
    ui::Label label{&w, "Label"};
    label.SetCaption("Flowering");
    // At size 8 the headless metrics give 6 pixels a character and 13 a line; at size 10 they give
    // 8 and 16. With several lines the longest sets the width, here the six characters of
    // "longer".
    EXPECT_EQ(label.Width, 9 * 6);
    EXPECT_EQ(label.Height, 13);
    label.Font.Size = 10;
    label.SetCaption("ab\nlonger");
    EXPECT_EQ(label.Width, 6 * 8);
    EXPECT_EQ(label.Height, 2 * 16);
}

TEST_F(Controls, LabelsThatSizeThemselvesKeepTheirTextVisibleWhateverTheOrderOfSetting) {
    // Six pixels a character, thirteen a line with the headless metrics.
    ui::Label before{&w, "Before"};
    before.SetCaption("20%");
    // A width of 0 does not shrink the label, which keeps the 3 * 6 pixels of its caption.
    before.SetBounds(26, 40, 0, 13);
    EXPECT_EQ(before.Left, 26);
    EXPECT_EQ(before.Width, 18) << "a caption set before the bounds";

    ui::Label wrapped{&w, "Wrapped"};
    wrapped.WordWrap = true;
    wrapped.SetBounds(12, 78, 0, 0);
    wrapped.SetCaption("Onset day: specified");
    EXPECT_EQ(wrapped.Width, 20 * 6) << "a wrapped label given no width takes that of its text";
    // 66 pixels hold 11 characters. "Onset day:" takes 10 and the next word no longer fits, which
    // makes two lines.
    wrapped.SetBounds(12, 78, 66, 0);
    EXPECT_EQ(wrapped.Width, 66);
    EXPECT_EQ(wrapped.Height, 2 * 13) << "\"Onset day:\" / \"specified\"";
    // Breaks into "Onset day:", "NOT", "GENERATED" and "by the user". "NOT GENERATED" would need
    // 78 pixels; the last line has 11 characters and fits the 66 exactly. The line break in the
    // caption is kept.
    wrapped.SetCaption("Onset day: NOT GENERATED\nby the user");
    EXPECT_EQ(wrapped.Height, 4 * 13) << "a word wider than the label stands alone";

    ui::Label right{&w, "Right"};
    right.Alignment = ui::taRightJustify;
    right.SetBounds(100, 10, 50, 13);
    // The width shrinks from 50 to 18, so the left edge has to move from 100 to 132.
    right.SetCaption("750");
    EXPECT_EQ(right.Left + right.Width, 150) << "a right-justified label keeps its right edge";
    EXPECT_EQ(right.Width, 18);

    ui::Label fixed{&w, "Fixed"};
    // Otherwise the 14 characters of the caption would make it 84 wide.
    fixed.AutoSize = false;
    fixed.SetCaption("a long caption");
    fixed.SetBounds(0, 0, 30, 13);
    EXPECT_EQ(fixed.Width, 30) << "a label that does not size itself keeps its bounds";

    ui::Label empty{&w, "Empty"};
    empty.SetBounds(0, 0, 80, 13);
    EXPECT_EQ(empty.Width, 80) << "bounds given before any caption stand until the caption comes";
}

// A window sets most captions every day of a run to what they were: a caption is measured again through the
// driver only when its text, its font, its wrapping width or the driver changed, and its size always
// follows its caption.
TEST_F(Controls, ALabelIsMeasuredAgainOnlyWhenWhatItsSizeDependsOnChanged) {
    // Counts each question for a width or a height. Its metrics differ from the headless ones, so
    // the sizes also tell which driver measured.
    struct Counting : ui::Driver {
        void RunModal(ui::Form&) override { ADD_FAILURE() << "no window is shown"; }
        int ShowMessageBox(const ui::MessageBoxRequest&) override { return ui::mrNone; }
        // (size - 1) pixels a character, twice the size a line.
        int TextWidth(const ui::TFont& font, std::string_view text) override {
            ++measures;
            return (font.Size - 1) * int(text.size());
        }
        int TextHeight(const ui::TFont& font) override {
            ++measures;
            return 2 * font.Size;
        }
        int measures = 0;
    } toolkit;
    // Puts the counting driver in force for as long as this user lives; the driver is declared
    // before it and so outlives it.
    test::ScriptedUser onToolkit(toolkit);
    ui::Label label{&w, "Label"};
    label.SetBounds(10, 10, 0, 0);
    label.SetCaption("12.5 mm");
    EXPECT_EQ(label.Width, 7 * 7);
    EXPECT_EQ(label.Height, 16);

    // Set to 0 after the first measuring, which has to happen; from here on none is expected.
    toolkit.measures = 0;
    for (int day = 0; day < 3; ++day)
        label.SetCaption("12.5 mm");
    label.SetBounds(20, 10, 0, 0);
    EXPECT_EQ(toolkit.measures, 0) << "the same caption in the same font is not measured again";
    EXPECT_EQ(label.Width, 7 * 7) << "and keeps its size, also when its bounds are set again";
    EXPECT_EQ(label.Left, 20);

    // The cases run in this order on one label, each starting from what the last one left. The two
    // font cases therefore keep the caption "112.5\nmm", five characters at 9 pixels in the longer
    // line and two lines of 20.
    struct Case {
        const char* What;
        std::function<void()> Change;
        int Width, Height;
    } cases[] = {
        {"a new text", [&] { label.SetCaption("112.5 mm"); }, 8 * 7, 16},
        {"a text of two lines", [&] { label.SetCaption("112.5\nmm"); }, 5 * 7, 2 * 16},
        {"a larger font",
         [&] {
             label.Font.Size = 10;
             label.SetCaption(label.Caption());
         },
         5 * 9, 2 * 20},
        {"a bold font",
         [&] {
             // This driver ignores the style, so the size stays the same and only the count shows
             // that the label was measured again. AdjustSize does that without setting a caption.
             label.Font.Style = ui::fsBold;
             label.AdjustSize();
         },
         5 * 9, 2 * 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        toolkit.measures = 0;
        c.Change();
        EXPECT_GT(toolkit.measures, 0) << "measured again";
        EXPECT_EQ(label.Width, c.Width);
        EXPECT_EQ(label.Height, c.Height);
    }

    // A wrapped label is measured again when it is given another width: its lines are broken anew.
    ui::Label wrapped{&w, "Wrapped"};
    wrapped.WordWrap = true;
    // 70 pixels are exactly the 10 characters of "Onset day:" at 7 each, so that part fills the
    // first line. The whole text needs 140 and fits on one line at 200.
    wrapped.SetBounds(0, 0, 70, 0);
    wrapped.SetCaption("Onset day: specified");
    EXPECT_EQ(wrapped.Height, 2 * 16);
    wrapped.SetBounds(0, 0, 200, 0);
    EXPECT_EQ(wrapped.Height, 16) << "one line at the wider width";

    // Another driver measures anew with its own metrics.
    {
        // The inner user puts its own driver in force until the end of the block; then the
        // counting one is back. The caption is the same both times, so the change of driver alone
        // causes the measuring.
        test::ScriptedUser headless;
        label.SetCaption(label.Caption());
        // In whole numbers (3 * 10 + 2) / 4 is 8, so five characters are 40 wide, against 45 with
        // the counting driver.
        EXPECT_EQ(label.Width, 5 * ((3 * 10 + 2) / 4)) << "the headless metrics";
    }
    label.SetCaption(label.Caption());
    EXPECT_EQ(label.Width, 5 * 9) << "the toolkit's metrics again";
}

// A value of every simulated day is set many times within one click: a label that measures later is measured
// once, when the handler is done or a dialog opens, with the size its last caption gives; one that does not
// is measured at once, so that the handler may read its size after setting its caption.
TEST_F(Controls, ALabelThatMeasuresLaterIsMeasuredOnceAfterTheHandler) {
    // Counts widths only, not heights, so that a caption of one line adds exactly one to the
    // count.
    struct Counting : ui::Driver {
        void RunModal(ui::Form&) override { ADD_FAILURE() << "no window is shown"; }
        int ShowMessageBox(const ui::MessageBoxRequest&) override { return ui::mrNone; }
        // (size - 1) pixels a character (7 at the default size), twice the size a line.
        int TextWidth(const ui::TFont& font, std::string_view text) override {
            ++measures;
            return (font.Size - 1) * int(text.size());
        }
        int TextHeight(const ui::TFont& font) override { return 2 * font.Size; }
        int measures = 0;
    } toolkit;
    test::ScriptedUser onToolkit(toolkit);
    onToolkit.Show(w);
    // On the page that does not show, and right-justified: it keeps its right edge at 100.
    ui::Label later{&w.Page1, "Later"};
    later.MeasureLater = true;
    later.Alignment = ui::taRightJustify;
    // The right edge starts at 60 + 40 = 100, and the label has to keep it when it is measured
    // later.
    later.SetBounds(60, 10, 40, 0);
    ui::Label now{&w.Page0, "Now"};
    now.SetBounds(10, 10, 0, 0);

    // Stay at -1 if the handler does not run, which no measured value can be.
    int measuresInHandler = -1, nowWidthInHandler = -1;
    w.ButtonOn0.OnClick = [&](ui::Control&) {
        toolkit.measures = 0;
        for (int day = 1; day <= 200; ++day)
            later.SetCaption(std::to_string(day) + " mm");
        measuresInHandler = toolkit.measures;
        // This label does not wait, so its size can be read on the next line, inside the handler.
        now.SetCaption("12.5 mm");
        nowWidthInHandler = now.Width;
    };
    ASSERT_TRUE(w.ButtonOn0.Click());
    EXPECT_EQ(measuresInHandler, 0) << "nothing measured while the handler sets the caption";
    EXPECT_EQ(nowWidthInHandler, 7 * 7) << "a label that measures at once has its size as soon as it is set";
    // One for the label measured inside the handler and one for the waiting label after it, whose
    // 200 captions cost no more than one.
    EXPECT_EQ(toolkit.measures, 2) << "each label measured once";
    EXPECT_EQ(later.Width, 6 * 7) << "the size of the last caption, \"200 mm\"";
    EXPECT_EQ(later.Height, 16);
    EXPECT_EQ(later.Left + later.Width, 100) << "the right edge kept";

    // Set from code outside any input, it is measured at once, as every label.
    toolkit.measures = 0;
    later.SetCaption("1 mm");
    EXPECT_EQ(toolkit.measures, 1);
    EXPECT_EQ(later.Width, 4 * 7);

    // A message box opened by the handler shows the window with its sizes up to date.
    onToolkit.ExpectMessage(testing::HasSubstr("stopped"));
    int widthAtMessage = -1;
    w.ButtonOn0.OnClick = [&](ui::Control&) {
        // Read again before the handler ends, the width can be up to date only because opening the
        // message box settled the waiting label: 8 characters at 7 pixels.
        later.SetCaption("31.25 mm");
        ui::ShowMessage("The run stopped");
        widthAtMessage = later.Width;
    };
    ASSERT_TRUE(w.ButtonOn0.Click());
    EXPECT_EQ(widthAtMessage, 8 * 7);

    // A label that goes while its measure waits is no longer settled.
    w.ButtonOn0.OnClick = [&](ui::Control&) {
        // Destroyed as the handler returns, before waiting labels are measured. It has to be taken
        // off the waiting ones by then, or the measuring would reach a label that is gone.
        auto brief = std::make_unique<ui::Label>(&w.Page1, "Brief");
        brief->MeasureLater = true;
        toolkit.measures = 0;
        brief->SetCaption("gone before measured");
    };
    ASSERT_TRUE(w.ButtonOn0.Click());
    EXPECT_EQ(toolkit.measures, 0);
}

TEST_F(Controls, MemoLinesAndEnter) {
    ui::Memo memo{&w, "Memo"};
    memo.SetLines({"first", "second"});
    memo.AddLine("third");
    EXPECT_THAT(memo.Lines(), ElementsAre("first", "second", "third"));
    ui::Button ok{&w, "OK"};
    // The default button is the one Enter would click from another control; the memo has to keep
    // the key for itself.
    ok.Default = true;
    ok.OnClick = log.Note("click");
    user.Show(w);
    memo.PressKey(ui::VK_RETURN);
    EXPECT_THAT(log.Take(), IsEmpty()) << "Enter in a memo is a line break";
    // The three lines set above and the one that Enter began.
    EXPECT_EQ(memo.Lines().size(), 4u);
}

} // namespace
