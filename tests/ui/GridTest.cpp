// The string grid: cell selection order, editing options, keys.
#include "EventLog.h"
#include "support/ScriptedUser.h"

#include <stdexcept>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Drives a string grid as a person or the program would, and checks what gets selected, typed or
// kept and which handlers hear of it. The fixture shows a window whose grid has 4 columns and 6
// rows before a test body runs. A test then sets options or handlers on w.Grid, calls its
// selection, typing or key methods, and compares the grid's state with the calls its handlers
// recorded. Selection starts at 1,1 and the last cell is 3,5, and the expected values rest on
// both.
struct Window : ui::Form {
    Window() : Form("Window") {
        Grid.SetColCount(4);
        Grid.SetRowCount(6);
    }
    ui::Edit Edit1{this, "Edit1"};
    ui::StringGrid Grid{this, "Grid"};
};

class Grid : public testing::Test {
protected:
    // Members are built in the order user, w, log before this body runs, so the user exists when
    // the window is shown; they are destroyed in reverse, the window before the user.
    Grid() { user.Show(w); }
    test::ScriptedUser user;
    Window w;
    uitest::EventLog log;
};

TEST_F(Grid, OnSelectCellRunsWhileColAndRowStillNameTheCellBeingLeft) {
    std::vector<std::string> seen;
    w.Grid.OnSelectCell = [&](ui::Control&, int col, int row, bool&) {
        seen.push_back(std::to_string(w.Grid.Col()) + "," + std::to_string(w.Grid.Row()) + " -> " +
                       std::to_string(col) + "," + std::to_string(row));
    };
    // Three ways to move, one handler: SelectCell sets both coordinates, SetRow keeps column 2,
    // and the left key keeps row 5 while the column goes from 2 to 1.
    EXPECT_TRUE(w.Grid.SelectCell(2, 3));
    EXPECT_TRUE(w.Grid.SetRow(5));
    w.Grid.PressKey(ui::VK_LEFT);
    EXPECT_THAT(seen, ElementsAre("1,1 -> 2,3", "2,3 -> 2,5", "2,5 -> 1,5"));
    EXPECT_EQ(w.Grid.Col(), 1);
    EXPECT_EQ(w.Grid.Row(), 5);
}

TEST_F(Grid, OnSelectCellCanRefuseTheCell) {
    w.Grid.OnSelectCell = [](ui::Control&, int col, int, bool& canSelect) { canSelect = col != 3; };
    EXPECT_FALSE(w.Grid.SelectCell(3, 2));
    EXPECT_FALSE(w.Grid.SetCol(3));
    EXPECT_EQ(w.Grid.Col(), 1);
    // The handler would allow column 0, since 0 != 3, so this refusal comes from the grid's own
    // rule on fixed cells.
    EXPECT_FALSE(w.Grid.SelectCell(0, 2)) << "fixed cells are not selected by a click";
    EXPECT_EQ(w.Grid.Row(), 1);
}

TEST_F(Grid, EditingOnlyWhereTheOptionsAllow) {
    std::vector<std::string> edits;
    w.Grid.OnSetEditText = [&](ui::Control&, int col, int row, const std::string& value) {
        edits.push_back(std::to_string(col) + "," + std::to_string(row) + "=" + value);
    };
    // Written by the program, not typed: OnSetEditText is already set here, yet "2,2=7" is missing
    // from the edits expected at the end.
    w.Grid.Cells(2, 2) = "7";
    EXPECT_FALSE(w.Grid.EditCell(2, 2, "12"));
    EXPECT_EQ(w.Grid.Cells(2, 2), "7");

    w.Grid.Options |= ui::goEditing;
    EXPECT_FALSE(w.Grid.EditCell(0, 2, "x")) << "a fixed column";
    // Typing calls OnSetEditText once per character with the text so far, so "12" arrives as "1"
    // and then "12".
    EXPECT_TRUE(w.Grid.EditCell(2, 2, "12"));
    EXPECT_EQ(w.Grid.Cells(2, 2), "12");
    EXPECT_THAT(edits, ElementsAre("2,2=1", "2,2=12"));
}

// A refused cell shows again what the user typed over: what it showed as they went to type, also when
// leaving the cell before wrote into it, and across a second typing into the same cell.
TEST_F(Grid, TheTextBeforeTypingIsWhatTheUserTypedOver) {
    w.Grid.Options |= ui::goEditing;
    w.Grid.Cells(2, 1) = "7";
    w.Grid.OnSelectCell = [&](ui::Control&, int, int, bool&) {
        // Leaving column 1 completes an empty neighbour, as a schedule's day completes its depth.
        if (w.Grid.Col() == 1 && w.Grid.Cells(2, w.Grid.Row()).empty()) w.Grid.Cells(2, w.Grid.Row()) = "40";
    };
    ASSERT_TRUE(w.Grid.EditCell(1, 1, "5"));
    ASSERT_TRUE(w.Grid.EditCell(2, 1, "x"));
    EXPECT_EQ(w.Grid.TextBeforeTyping(2, 1), "7");
    ASSERT_TRUE(w.Grid.EditCell(2, 1, "xy"));
    EXPECT_EQ(w.Grid.TextBeforeTyping(2, 1), "7") << "typed again";

    // Row 2 starts with an empty cell 2,2. Moving there from 1,2 makes the handler write "40" just
    // before "abc" is typed, and the text before typing must still be "", not "40".
    ASSERT_TRUE(w.Grid.EditCell(1, 2, "5"));
    ASSERT_TRUE(w.Grid.EditCell(2, 2, "abc"));
    EXPECT_EQ(w.Grid.TextBeforeTyping(2, 2), "") << "the completion written as the cell was reached";
    w.Grid.Cells(2, 2) = "12";
    EXPECT_EQ(w.Grid.TextBeforeTyping(2, 2), "12") << "no longer what was typed";
}

TEST_F(Grid, TabWalksTheCellsRowByRowOnlyWithItsOption) {
    std::vector<std::string> seen;
    w.Grid.OnSelectCell = [&](ui::Control&, int col, int row, bool&) {
        seen.push_back(std::to_string(col) + "," + std::to_string(row));
    };
    ASSERT_TRUE(w.Grid.SelectCell(2, 4));
    w.Grid.PressKey(ui::VK_TAB);
    EXPECT_EQ(w.Grid.Col(), 2) << "without goTabs the selection stays";
    w.Grid.Options |= ui::goTabs;
    // From 2,4 the first Tab goes to 3,4 and the second wraps to 1,5, passing over the fixed
    // column 0.
    w.Grid.PressKey(ui::VK_TAB);
    w.Grid.PressKey(ui::VK_TAB);
    EXPECT_THAT(seen, ElementsAre("2,4", "3,4", "1,5")) << "past the last column: the next row's first cell";
    ASSERT_TRUE(w.Grid.SelectCell(3, 5));
    w.Grid.PressKey(ui::VK_TAB);
    EXPECT_EQ(w.Grid.Col(), 3);
    EXPECT_EQ(w.Grid.Row(), 5) << "the last cell";
}

TEST_F(Grid, TheDeleteKeyReachesOnKeyDown) {
    std::vector<int> keys;
    w.Grid.OnKeyDown = [&](ui::Control&, int& key) { keys.push_back(key); };
    w.Grid.PressKey(ui::VK_DELETE);
    EXPECT_THAT(keys, ElementsAre(46));
}

TEST_F(Grid, ResizingKeepsCellsAndWidths) {
    w.Grid.Cells(3, 5) = "last";
    w.Grid.Cells(1, 1) = "first";
    w.Grid.ColWidths(1) = 90;
    w.Grid.SetColCount(8);
    w.Grid.SetRowCount(2);
    EXPECT_EQ(w.Grid.Cells(1, 1), "first");
    EXPECT_EQ(w.Grid.ColWidths(1), 90);
    EXPECT_EQ(w.Grid.ColWidths(7), w.Grid.DefaultColWidth);
    EXPECT_EQ(w.Grid.Cells(7, 1), "");
    // Column 3 still exists among the 8; it is row 5 that went when the rows were cut to 2.
    EXPECT_THROW(w.Grid.Cells(3, 5), std::out_of_range);
    EXPECT_THROW(w.Grid.Cells(-1, 0), std::out_of_range);
}

} // namespace

// A grid only to read draws no selected cell (nothing it could stand for); typing, a chosen row or a
// handler of clicks gives the selection a meaning, and HighlightSelection can still hide it.
TEST_F(Grid, OnlyAGridWhoseCellsCanBeActedOnDrawsItsSelection) {
    struct Case {
        const char* what;
        std::function<void(ui::StringGrid&)> set;
        bool drawn;
    };
    const std::vector<Case> cases = {
        {"to read only", [](ui::StringGrid&) {}, false},
        {"editable", [](ui::StringGrid& g) { g.Options |= ui::goEditing; }, true},
        {"row select", [](ui::StringGrid& g) { g.Options |= ui::goRowSelect; }, true},
        {"click", [](ui::StringGrid& g) { g.OnClick = [](ui::Control&) {}; }, true},
        {"double click", [](ui::StringGrid& g) { g.OnDblClick = [](ui::Control&) {}; }, true},
        {"select cell", [](ui::StringGrid& g) { g.OnSelectCell = [](ui::Control&, int, int, bool&) {}; },
         true},
        {"editable but hidden",
         [](ui::StringGrid& g) {
             // Editing alone draws the selection, as the second case shows, so the false expected
             // here can come only from HighlightSelection.
             g.Options |= ui::goEditing;
             g.HighlightSelection = false;
         },
         false},
    };
    for (const Case& c : cases) {
        // A new grid for each case, so that an option or handler set by one cannot decide the
        // next.
        ui::StringGrid g{&w, "Probe"};
        c.set(g);
        EXPECT_EQ(g.DrawsSelection(), c.drawn) << c.what;
    }
}
