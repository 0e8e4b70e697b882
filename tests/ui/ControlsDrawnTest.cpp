// The check that a generated session drew every control of a window: it names what was left alone and
// passes only once everything was drawn as asked.
#include "support/ControlsDrawn.h"
#include "support/ScriptedUser.h"

#include <gmock/gmock.h>

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

// One control of each kind the check looks at, plus three it treats apart: one hidden, one
// read-only and one button. Page/Value lies on a tab sheet, so that its name in the messages
// carries the page before it.
struct Window : ui::Form {
    Window() : Form("Window") {
        Month.Style = ui::csDropDownList;
        Month.Items = {"January", "February", "March"};
        Kind.Items = {"sown", "transplanted"};
        Table.Options |= ui::goEditing;
        // Columns 1 and 2 are the ones the check asks for: it passes below with no cell of column
        // 0 ever edited.
        Table.SetColCount(3);
        Table.SetRowCount(4);
        Hidden.Visible = false;
        Shown.ReadOnly = true;
    }
    ui::PageControl Pages{this, "Pages"};
    ui::TabSheet Page{&Pages, "Page"};
    ui::Edit Value{&Page, "Value"};
    ui::CheckBox Flag{this, "Flag"};
    ui::ComboBox Month{this, "Month"};
    ui::RadioGroup Kind{this, "Kind"};
    ui::SpinButton Spin{this, "Spin"};
    ui::StringGrid Table{this, "Table"};
    ui::Edit Hidden{this, "Hidden"};
    ui::Edit Shown{this, "Shown"}; // read-only: nothing to draw
    ui::Button Ok{this, "Ok"};     // a button draws no value
};

class ControlsDrawnCheck : public testing::Test {
protected:
    // The window has to be showing before any input, since a user reaches only controls that are
    // shown.
    ControlsDrawnCheck() { user.Show(w); }
    test::ScriptedUser user;
    Window w;

    // Everything drawn at least once, but not Hidden, nor month "March", nor the table's column 2.
    void DrawMostOf() {
        w.Value.TypeText("1.5");
        w.Flag.Click();
        // A list is drawn item by item, so each item needs a pick of its own; the spin button
        // below is satisfied by a click in one direction.
        w.Month.Pick(0);
        w.Month.Pick(1);
        w.Kind.Pick(0);
        w.Kind.Pick(1);
        w.Spin.ClickUp();
        w.Table.EditCell(1, 1, "4");
        w.Hidden.TypeText("2"); // out of a person's reach: not drawn
    }
};

TEST_F(ControlsDrawnCheck, NamesEveryControlItemAndColumnNeverDrawn) {
    // Made before the input: only what happens while a recorder exists is recorded.
    test::ControlsDrawn drawn;
    DrawMostOf();
    const testing::AssertionResult r = test::EveryControlDrawn(w, drawn);
    ASSERT_FALSE(r);
    // Items are named by their index from 0 together with their text, so "March" is item 2.
    EXPECT_THAT(r.message(),
                AllOf(HasSubstr("Hidden"), HasSubstr("Month item 2 (March)"), HasSubstr("Table column 2"),
                      Not(HasSubstr("Table column 1")), Not(HasSubstr("Page/Value")), Not(HasSubstr("Shown")),
                      Not(HasSubstr("Ok"))));

    w.Month.Pick(2);
    w.Table.EditCell(2, 3, "5");
    EXPECT_FALSE(test::EveryControlDrawn(w, drawn)) << "Hidden is still not drawn";
    // The third argument excuses a control by name and gives the reason; everything else in the
    // window has been drawn by now.
    EXPECT_TRUE(test::EveryControlDrawn(w, drawn, {{"Hidden", "shown by another test"}}));
}

TEST_F(ControlsDrawnCheck, WithTextsEachFieldAndColumnIsAlsoEmptiedAndTypedWithAComma) {
    test::ControlsDrawn drawn;
    DrawMostOf();
    w.Month.Pick(2);
    w.Table.EditCell(2, 3, "5");
    const std::vector<test::NotDrawn> left = {{"Hidden", "shown by another test"}};
    // Passing at the default level first shows that the failure below comes from the stricter
    // level alone.
    ASSERT_TRUE(test::EveryControlDrawn(w, drawn, left));
    const testing::AssertionResult r = test::EveryControlDrawn(w, drawn, left, test::DrawLevel::WithTexts);
    ASSERT_FALSE(r);
    EXPECT_THAT(r.message(),
                AllOf(HasSubstr("Page/Value emptied"), HasSubstr("Page/Value typed with a decimal comma"),
                      HasSubstr("Table column 1 emptied")));
    for (ui::Control* c : std::vector<ui::Control*>{&w.Value}) {
        // An empty text counts as emptying the field, and "1,5" as typing a decimal comma; the
        // stricter level wants both besides the plain number.
        c->TypeText("");
        c->TypeText("1,5");
    }
    for (int col : {1, 2}) {
        // Row 2 was not used before. The check goes by column, so a cell in any row of it will do,
        // and the texts need not be in the cell that took the first number.
        w.Table.EditCell(col, 2, "");
        w.Table.EditCell(col, 2, "2,5");
    }
    EXPECT_TRUE(test::EveryControlDrawn(w, drawn, left, test::DrawLevel::WithTexts));
}

TEST_F(ControlsDrawnCheck, AControlLeftOutThatTheWindowDoesNotHaveIsNamed) {
    test::ControlsDrawn drawn;
    DrawMostOf();
    w.Month.Pick(2);
    w.Table.EditCell(2, 3, "5");
    const testing::AssertionResult r =
        test::EveryControlDrawn(w, drawn, {{"Hidden", "shown by another test"}, {"Gone", "renamed since"}});
    ASSERT_FALSE(r);
    EXPECT_THAT(r.message(), HasSubstr("Gone (left out, but no input control of the window)"));
}

TEST_F(ControlsDrawnCheck, NothingIsRecordedOnceTheRecorderIsGone) {
    {
        test::ControlsDrawn drawn;
        w.Flag.Click();
        EXPECT_TRUE(drawn.Of(w.Flag).Any);
    }
    test::ControlsDrawn later;
    // The click went to the first recorder. A new one starts empty, and the spin click below shows
    // that it does record.
    EXPECT_FALSE(later.Of(w.Flag).Any);
    w.Spin.ClickDown();
    EXPECT_TRUE(later.Of(w.Spin).Any);
}

} // namespace
