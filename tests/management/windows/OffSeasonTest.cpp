// The off-season editor as a user meets it: opening on the stored conditions, the mulches, the water
// quality, the event tables with their ordering, and every way of leaving with what is stored and written.
#include "management/windows/OffSeason.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Management.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/SaveAsDialog.h"
#include "management/windows/ManagementForms.h"
#include "runtime/Numbers.h"
#include "shell/ShellForms.h"
#include "support/ConfirmAnswer.h"
#include "support/FieldInput.h"
#include "support/GridInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/TextHelpers.h"

#include "support/LayoutCheck.h"

#include <functional>
#include <string>

using testing::Eq;

namespace {

// Simulation from 1 March to 31 December 2014, crop from 1 May to 28 August 2014: 61 days before the
// crop (day 61 = 30 April) and 125 days after it (day 1 = 29 August, day 125 = 31 December).
void SetPeriods() {
    ClimDataSetName = "trial.CLI"; // dates with their year
    // The periods below lie in this one year, so the captions and the date cells are expected with
    // 2014 in them.
    ClimRecord.PeriodStartYear = 2014;
    Simulation.FirstSimDay = DateToDayNumber(1, 3, 2014);
    Simulation.LastSimDay = DateToDayNumber(31, 12, 2014);
    Crop.FirstCropDay = DateToDayNumber(1, 5, 2014);
    // First and last crop day both count, so 119 added gives 120 days of crop: 1 May + 30 is 31
    // May, + 60 is 30 June, + 91 is 31 July and + 119 is 28 August.
    Crop.LastCropDay = Crop.FirstCropDay + 119;
}

// The stored conditions of the named file below.
void SetConditions() {
    OffSeasonDescription = "Straw and a pre-irrigation";
    FieldManagement.MulchCoverBefore = 30;
    FieldManagement.MulchCoverAfter = 0;
    FieldManagement.OffSeasonMulchEffect = 50;
    ProgramSettings.WettedSurfaceOffSeason = 60;
    IrriECwBeforeSeason = 1.2;
    IrriECwAfterSeason = 0.0;
    // Both tables of events are emptied before they are filled: they are globals, and a slot left
    // over from an earlier case would read as a further event.
    IrriBeforeSeason = {};
    IrriAfterSeason = {};
    IrriBeforeSeason[0] = {10, 40};
    IrriBeforeSeason[1] = {30, 25};
    // Day 5 with 0 mm is an event all the same. A slot counts as used by its day, not by its
    // depth, which is why the file below has a line for it.
    IrriAfterSeason[0] = {5, 0};
}

// The event counts (2 before, 1 after) have to agree with the rows under the ruled line. The line
// ends are bare \n here, so what is read back from disk goes through test::WithoutCr before it is
// compared with this text.
const char* const OffFile =
    "Straw and a pre-irrigation\n"
    "     7.1       : Selvanor Version (August 2023)\n"
    "    30         : percentage (%) of ground surface covered by mulches BEFORE growing period\n"
    "     0         : percentage (%) of ground surface covered by mulches AFTER growing period\n"
    "    50         : effect (%) of mulches on reduction of soil evaporation\n"
    "     2         : number of irrigation events BEFORE growing period\n"
    "     1.2       : quality of irrigation water BEFORE growing period (dS/m)\n"
    "     1         : number of irrigation events AFTER growing period\n"
    "     0.0       : quality of irrigation water AFTER growing period (dS/m)\n"
    "    60         : percentage (%) of soil surface wetted by off-season irrigation\n"
    "\n"
    "   Day    Depth(mm)    When         \n"
    "   =================================\n"
    "    10        40       before season\n"
    "    30        25       before season\n"
    "     5         0       after season\n";

// Puts the editor where choosing a file would: the text is written first, then both names are set,
// then the file is loaded into the stored conditions. The load has to come last, as it reads what
// was just written. The folder must outlive the use of the full path.
void UseFile(const test::ProgramFolder& folder, const std::string& name, const char* text) {
    folder.Write("DATA/" + name, text);
    OffSeasonFile = name;
    OffSeasonFileFull = folder.Path("DATA/" + name);
    LoadOffSeasonFile(OffSeasonFileFull);
}

// Changes the two names alone. The stored conditions stay as they are, so a test that needs empty
// or known ones calls SetOffSeasonToNone or SetConditions as well.
void NoFile() {
    OffSeasonFile = NoFileName;
    OffSeasonFileFull = NoFileName;
}

using Act = std::function<void(TOffSeasonForm&)>;

// Creates the forms again for this opening and then runs act while the editor is modal. Whatever
// the editor should open on (periods, conditions, file names, Language) is set before the call.
// The acts in these tests end by leaving the editor themselves, through Main Menu, Cancel, the
// save button or the close box. OffSeasonForm can still be asked for its state after the return.
void OpenEditor(test::ScriptedUser& user, Act act) {
    CreateShellDialogs();
    CreateManagementForms();
    test::ShowModal(user, *OffSeasonForm, act);
}

// Queues one answer to the save question, whose text must hold both parts given here. Answers are
// used in the order they are queued, so a Cancel followed by a Yes serves two clicks on Main Menu.
// The flag behind cancelEnabled is filled while the dialog is up and has to live until then.
void Answer(test::ScriptedUser& user, ui::Button TConfirmForm::*button, bool* cancelEnabled = nullptr) {
    test::AnswerConfirm(user, button, {"Save changes", "to Off-Season File ?"}, cancelEnabled);
}

// Reads column 2 of the five event rows; row 0 holds the headings. An empty cell gives 0, which
// cannot be mistaken for a day because days start at 1. Cells are padded on the left ("
// 30"), hence the trimming before the conversion.
std::vector<int> Days(const ui::StringGrid& g) {
    std::vector<int> days;
    for (int r = 1; r <= 5; ++r)
        days.push_back(rt::Trim(g.Cells(2, r)).empty() ? 0 : rt::StrToInt(rt::Trim(g.Cells(2, r))));
    return days;
}

// The same for column 3, but here 0 is ambiguous: an empty depth and a depth of 0 mm both give 0.
// A test that has to tell them apart compares the text of the cell.
std::vector<int> Depths(const ui::StringGrid& g) {
    std::vector<int> depths;
    for (int r = 1; r <= 5; ++r)
        depths.push_back(rt::Trim(g.Cells(3, r)).empty() ? 0 : rt::StrToInt(rt::Trim(g.Cells(3, r))));
    return depths;
}

} // namespace

// Compares what the loaded file holds with what the controls show, sheet by sheet, then leaves by
// Main Menu. With nothing edited, the exit may neither ask nor alter the file.
TEST(OffSeasonEditor, ANamedFileOpensWithItsConditionsAndLeavesUnchangedWithoutAQuestion) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetPeriods();
    UseFile(folder, "straw.OFF", OffFile);
    OpenEditor(user, [&](TOffSeasonForm& f) {
        EXPECT_EQ(f.Caption(), " Off-season conditions");
        EXPECT_EQ(f.PageControlOff.ActivePage(), &f.TabSheetDescription);
        EXPECT_EQ(f.SaveButton.Caption(), "Save as");
        EXPECT_EQ(f.MainButton.Caption(), "Main Menu");
        EXPECT_EQ(f.EditFile.Text(), "straw.OFF");
        EXPECT_TRUE(f.DescriptionEdit.Visible && f.LabelDescription.Visible);
        EXPECT_EQ(f.DescriptionEdit.Text(), "Straw and a pre-irrigation");

        // The items of the cover lists stand for steps of 10 %, so the file's 30 % is item 3 and
        // its 0 % is item 0.
        EXPECT_EQ(f.BeforeBox.ItemIndex(), 3);
        EXPECT_EQ(f.AfterBox.ItemIndex(), 0);
        EXPECT_TRUE(f.GroupTypeMulch.Visible);
        // An effect of 50 % is the one of organic mulches. The type says it all, so the field for
        // typing an effect stays hidden and a label gives the number.
        EXPECT_EQ(f.ComboBoxTypeMulch.Text(), " organic plant materials");
        EXPECT_FALSE(f.EditEffectEvap.Visible);
        EXPECT_EQ(f.LabelEffectValue.Caption(), "50 %");
        // The reduction is cover times effect: 30 % of the surface at 50 % gives 15 %. After the
        // season the cover is 0 %, so the same effect gives 0 %.
        EXPECT_EQ(f.LabelReductionBeforeValue.Caption(), "    15 %");
        EXPECT_EQ(f.LabelReductionAfterValue.Caption(), "     0 %");
        EXPECT_EQ(f.LabelCropFirstDay.Caption(), "1 May 2014");

        // The wetted surface goes in steps of 10 % too: 60 % is item 6, and the gauge shows the
        // percentage of that item.
        EXPECT_EQ(f.fwComboBox.ItemIndex(), 6);
        EXPECT_EQ(f.GaugeWet.Progress(), 60);
        EXPECT_EQ(f.EditECwPre.Text(), "   1.2");
        EXPECT_EQ(f.ComboBoxECwPre.Text(), "moderate");
        EXPECT_EQ(f.EditECwPost.Text(), "   0.0");
        EXPECT_EQ(f.ComboBoxECwPost.Text(), "excellent");

        EXPECT_EQ(f.LabelDay1Before.Caption(), " Day No. 1 = 1 March 2014 ");
        // March has 31 days and April 30, which makes 61 days before the crop. After it come 3
        // days of August and then 30 + 31 + 30 + 31, which makes 125.
        EXPECT_EQ(f.LabelDayNBefore.Caption(), " Day No. 61 = 30 April 2014 ");
        EXPECT_EQ(f.LabelDay1After.Caption(), " Day No. 1 = 29 August 2014 ");
        EXPECT_EQ(f.LabelDayNAfter.Caption(), " Day No. 125 = 31 December 2014 ");
        // In spite of their names, these two fields show the crop's own first and last day, the
        // dates between the two off-seasons.
        EXPECT_EQ(f.EditFromAfter.Text(), "1 May 2014");
        EXPECT_EQ(f.EditToBefore.Text(), "28 August 2014");

        // Layout of the tables, which the other tests rely on: row 0 has the headings, column 0
        // the event number, column 1 the date worked out from the day, column 2 the day number and
        // column 3 the depth.
        EXPECT_EQ(f.BeforeGrid.Cells(2, 0), "  Day No.");
        EXPECT_EQ(f.BeforeGrid.Cells(3, 0), "Application depth (mm)");
        EXPECT_EQ(f.BeforeGrid.Cells(0, 5), "     5");
        // Day 1 is the first simulated day itself, so day 30 lies 29 days further.
        EXPECT_EQ(f.BeforeGrid.Cells(1, 2), DayNumberToText(Simulation.FirstSimDay + 29));
        EXPECT_EQ(f.BeforeGrid.Cells(2, 2), "        30");
        EXPECT_EQ(f.BeforeGrid.Cells(3, 2), "        25");
        EXPECT_EQ(f.BeforeGrid.Cells(2, 3), "");
        // After the season day 1 is the day after the last crop day, so day 5 is the last crop day
        // plus 5, with no 1 to take off as there is before the season.
        EXPECT_EQ(f.AfterGrid.Cells(1, 1), DayNumberToText(Crop.LastCropDay + 5));
        // A depth of 0 is written out as 0 and not left blank, since the event exists; the unused
        // row 3 of the other table is blank.
        EXPECT_EQ(f.AfterGrid.Cells(3, 1), "         0");
        EXPECT_TRUE(f.TabSheetBefore.TabVisible && f.TabSheetAfter.TabVisible);

        test::ExpectUsableLayout(f, "off-season editor");
        test::SelectPage(f.TabSheetIrrigation);
        f.InfoButton.Click();
        EXPECT_TRUE(f.InfoMethodPanel.Visible);
        f.CloseInfoMethodPanelButton.Click();
        EXPECT_FALSE(f.InfoMethodPanel.Visible);
        f.MainButton.Click();
    });
    EXPECT_FALSE(OffSeasonForm->Showing());
    // The one modal form counted is the editor itself; a save question would make it two.
    EXPECT_EQ(user.ModalForms().size(), 1u) << "no question without a change";
    EXPECT_EQ(test::WithoutCr(folder.Read("DATA/straw.OFF")), OffFile);
}

// Runs one table through a chain of edits. Each step starts from the rows the step before it left,
// so steps cannot be reordered, dropped or inserted without working out the expected days of the
// later ones again.
TEST(OffSeasonEditor, EventsAreCheckedOrderedAndRepeatedDaysRefused) {
    struct Step {
        int Col, Row;
        const char* Typed;     // "" presses Delete in the cell, then Enter
        std::vector<int> Days; // the day column afterwards
        const char* Message;   // "" when none
    };
    // These two are named strings because the steps below keep bare pointers to their text, so
    // they have to live as long as the steps do.
    const std::string small = "ERROR:\nDay No.: value is smaller than Minimum (= 1)";
    const std::string large = "ERROR:\nDay No.: value is larger than Maximum (= 61)";
    // A day outside the limits is replaced by the limit after the message and then sorted like any
    // other: 0 typed in row 3 under 8 and 20 becomes 1 and moves to the top, giving 1, 8, 20. Then
    // 75 in row 4 becomes 61 and stays last. A text that is no number is thrown away instead, and
    // the row stays empty.
    const Step steps[] = {
        {2, 1, "12", {12, 0, 0, 0, 0}, ""},
        {2, 2, "5", {5, 12, 0, 0, 0}, ""},
        {2, 3, "20", {5, 12, 20, 0, 0}, ""},
        // 12 becomes 8: the table of days 5, 8, 20 keeps its order.
        {2, 2, "8", {5, 8, 20, 0, 0}, ""},
        // A day another row holds is refused, the cell given its day back: no row goes.
        {2,
         1,
         "8",
         {5, 8, 20, 0, 0},
         "ERROR:\nDay No.: day 8 is already the day of event 2: one event a day"},
        {2,
         4,
         "20",
         {5, 8, 20, 0, 0},
         "ERROR:\nDay No.: day 20 is already the day of event 3: one event a day"},
        {2, 1, "", {8, 20, 0, 0, 0}, ""},
        {2, 3, "0", {1, 8, 20, 0, 0}, small.c_str()},
        {2,
         4,
         "abc",
         {1, 8, 20, 0, 0},
         "ERROR:\nDay No.: \"abc\" is not a number"}, // refused, the row stays empty
        {2, 4, "75", {1, 8, 20, 61, 0}, large.c_str()},
        {2, 2, "", {1, 20, 61, 0, 0}, ""}, // the emptied row 2 is dropped, the rows below move up
    };
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetPeriods();
    SetOffSeasonToNone();
    NoFile();
    OpenEditor(user, [&](TOffSeasonForm& f) {
        test::SelectPage(f.TabSheetIrrigation);
        for (const Step& s : steps) {
            // The message has to be announced before the cell is typed, because it comes up while
            // the cell is being entered.
            if (*s.Message) user.ExpectMessage(Eq(s.Message));
            if (*s.Typed) {
                test::TypeCell(f.BeforeGrid, s.Col, s.Row, s.Typed);
            } else {
                // Emptying a day removes its event: Delete clears the cell, and Enter confirms it
                // and lets the rows below close the gap.
                ASSERT_TRUE(f.BeforeGrid.SelectCell(s.Col, s.Row));
                f.BeforeGrid.PressKey(ui::VK_DELETE);
                f.BeforeGrid.PressKey(ui::VK_RETURN);
            }
            EXPECT_EQ(Days(f.BeforeGrid), s.Days) << "after typing \"" << s.Typed << "\" in row " << s.Row;
        }
        // Every date moved with its day; day 61 is the day before the crop's first day.
        EXPECT_EQ(f.BeforeGrid.Cells(1, 3), DayNumberToText(Crop.FirstCropDay - 1));
        // The table now holds days 1, 20 and 61. Row 2 is day 20, which is the first simulated day
        // plus 19.
        EXPECT_EQ(f.BeforeGrid.Cells(1, 2), DayNumberToText(Simulation.FirstSimDay + 19));
        // Depths: checked against 0..500 mm, and carried with their day.
        user.ExpectMessage(Eq("ERROR:\nApplication depth (mm): value is larger than Maximum (= 500)"));
        // Row 3 is the event of day 61. Its 650 mm is cut to the maximum, so 500 is what travels
        // with that day further down.
        test::TypeCell(f.BeforeGrid, 3, 3, "650");
        user.ExpectMessage(Eq("ERROR:\nApplication depth (mm): \"abc\" is not a number"));
        // The refused text leaves the depth of day 1 without a number, and it is stored as 0 mm at
        // the end.
        test::TypeCell(f.BeforeGrid, 3, 1, "abc");
        test::TypeCell(f.BeforeGrid, 3, 2, "35");
        // A fraction of a depth is refused as the file's reader refuses it, the cell back to what it held:
        // rounded, another depth than the one typed would be saved.
        for (const char* typed : {"25.5", "25,5"}) {
            user.ExpectMessage(
                Eq("ERROR:\nApplication depth (mm): \"" + std::string(typed) + "\" is not a whole number"));
            test::TypeCell(f.BeforeGrid, 3, 2, typed);
            EXPECT_EQ(rt::Trim(f.BeforeGrid.Cells(3, 2)), "35");
        }
        EXPECT_EQ(f.BeforeGrid.Cells(3, 3), "       500");
        // Day 61 becomes day 2, so the rows 1, 20, 2 are sorted into 1, 2, 20. The 500 mm has to
        // move up with its day and the 35 mm has to stay with day 20; depths left in their rows
        // would read 0, 35, 500.
        test::TypeCell(f.BeforeGrid, 2, 3, "2");
        EXPECT_EQ(Days(f.BeforeGrid), (std::vector<int>{1, 2, 20, 0, 0}));
        EXPECT_EQ(Depths(f.BeforeGrid), (std::vector<int>{0, 500, 35, 0, 0}));
        // With no file name there is nothing to ask, so Main Menu stores the table directly.
        f.MainButton.Click();
    });
    // Stored as the writer and the run want them: in order, depth 0 kept as an event.
    EXPECT_EQ(IrriBeforeSeason[0].EventDay, 1);
    EXPECT_EQ(IrriBeforeSeason[0].EventDepth, 0);
    EXPECT_EQ(IrriBeforeSeason[1].EventDay, 2);
    EXPECT_EQ(IrriBeforeSeason[1].EventDepth, 500);
    EXPECT_EQ(IrriBeforeSeason[2].EventDay, 20);
    // A day of 0 marks the first unused slot, so this shows that three events and no more were
    // stored.
    EXPECT_EQ(IrriBeforeSeason[3].EventDay, 0);
}

// An event typed out of order moves only when its row is left (or with Enter, which the cursor follows), so
// that the depth typed next in the row goes with that event's day.
// A day typed that another event of its table holds, as typed or as the limit puts it, is refused in
// words and the cell shows its day again: every event stays, and the file is saved as it was read.
TEST(OffSeasonEditor, ARepeatedDayIsRefusedAndEveryEventKept) {
    // Said lists the messages in the order they come. The last case has two: 0 is first raised to
    // the minimum 1, and that 1 then turns out to be the day of event 1.
    const struct {
        const char* What;
        bool Before;
        int Row;
        const char* Typed;
        std::vector<const char*> Said;
    } cases[] = {
        {"the first row on the second's day", true, 1, "30", {"day 30 is already the day of event 2"}},
        {"the second row on the first's day", true, 2, "10", {"day 10 is already the day of event 1"}},
        {"a new row on the second's day", true, 3, "30", {"day 30 is already the day of event 2"}},
        {"a new row after the season on an event's day",
         false,
         3,
         "5",
         {"day 5 is already the day of event 2"}},
        {"a day below the limit, which is the first's",
         false,
         2,
         "0",
         {"smaller than Minimum", "day 1 is already the day of event 1"}},
    };
    // The usual file with one more event after the season, on day 1, and its count raised to 2.
    // The case of the day below the limit needs it: the limit has to land on a day that another
    // row holds.
    const char* const withDayOne =
        "Straw and a pre-irrigation\n"
        "     7.1       : Selvanor Version (August 2023)\n"
        "    30         : percentage (%) of ground surface covered by mulches BEFORE growing period\n"
        "     0         : percentage (%) of ground surface covered by mulches AFTER growing period\n"
        "    50         : effect (%) of mulches on reduction of soil evaporation\n"
        "     2         : number of irrigation events BEFORE growing period\n"
        "     1.2       : quality of irrigation water BEFORE growing period (dS/m)\n"
        "     2         : number of irrigation events AFTER growing period\n"
        "     0.0       : quality of irrigation water AFTER growing period (dS/m)\n"
        "    60         : percentage (%) of soil surface wetted by off-season irrigation\n"
        "\n"
        "   Day    Depth(mm)    When         \n"
        "   =================================\n"
        "    10        40       before season\n"
        "    30        25       before season\n"
        "     1         0       after season\n"
        "     5         0       after season\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        test::ProgramFolder folder;
        test::ScriptedUser user;
        SetPeriods();
        const char* const file = c.Before ? OffFile : withDayOne;
        UseFile(folder, "straw.OFF", file);
        for (const char* said : c.Said)
            user.ExpectMessage(testing::HasSubstr(said));
        OpenEditor(user, [&](TOffSeasonForm& f) {
            test::SelectPage(f.TabSheetIrrigation);
            // The table before the season is in front when the irrigation sheet opens, so the
            // other one has to be brought up before it can be typed into.
            if (!c.Before) test::SelectPage(f.TabSheetAfter);
            ui::StringGrid& g = c.Before ? f.BeforeGrid : f.AfterGrid;
            // The days are taken from the table before typing, so the check holds for either file
            // without a list of expected days per case.
            const std::vector<int> days = Days(g);
            test::TypeCell(g, 2, c.Row, c.Typed);
            EXPECT_EQ(Days(g), days);
            f.MainButton.Click();
        });
        EXPECT_FALSE(OffSeasonForm->Showing());
        // The refused day leaves the table equal to the stored events, so Main Menu sees no change
        // and no question joins the editor in the count.
        EXPECT_EQ(user.ModalForms().size(), 1u) << "asked";
        EXPECT_EQ(test::WithoutCr(folder.Read("DATA/straw.OFF")), file);
    }
}

// Follows where events and cursor go while a row is being typed. Sorting as soon as a day is
// entered would pull the row away before its depth is typed, and the depth would land in another
// event.
TEST(OffSeasonEditor, EventsMoveIntoOrderOnlyWhenTheirRowIsLeft) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetPeriods();
    SetOffSeasonToNone();
    NoFile();
    OpenEditor(user, [&](TOffSeasonForm& f) {
        test::SelectPage(f.TabSheetIrrigation);
        ui::StringGrid& g = f.BeforeGrid;
        test::TypeCell(g, 2, 1, "30");
        // EditCell types without confirming. The arrow key enters the day and stays in row 2,
        // which leaves the days out of order (30, 10) on purpose.
        ASSERT_TRUE(g.EditCell(2, 2, "10"));
        g.PressKey(ui::VK_RIGHT); // on to the event's depth, in the same row
        EXPECT_EQ(g.Row(), 2);
        EXPECT_EQ(Days(g), (std::vector<int>{30, 10, 0, 0, 0})) << "no row moves while it is typed";
        ASSERT_TRUE(g.EditCell(3, 2, "40"));
        // Going to row 3 is what triggers the sort: day 10 rises to row 1 and takes its 40 mm
        // along, while day 30 drops to row 2 with no depth.
        ASSERT_TRUE(g.SelectCell(2, 3)); // the row is left
        EXPECT_EQ(Days(g), (std::vector<int>{10, 30, 0, 0, 0}));
        EXPECT_EQ(Depths(g), (std::vector<int>{40, 0, 0, 0, 0}));
        EXPECT_EQ(g.Row(), 3) << "the cursor goes where it was headed";
        // Enter puts the row in order at once, and the cursor goes with it.
        test::TypeCell(g, 2, 3, "20");
        // Day 20 was typed in row 3 and belongs between 10 and 30, so it ends in row 2. The cursor
        // has to be there as well, since the next lines type a depth into the row it stands on.
        EXPECT_EQ(Days(g), (std::vector<int>{10, 20, 30, 0, 0}));
        EXPECT_EQ(g.Row(), 2);
        EXPECT_EQ(g.Col(), 2);
        ASSERT_TRUE(g.EditCell(3, 2, "25"));
        g.PressKey(ui::VK_RETURN);
        EXPECT_EQ(Depths(g), (std::vector<int>{40, 25, 0, 0, 0})) << "the depth lands in the typed event";
        EXPECT_EQ(g.Cells(1, 2), DayNumberToText(Simulation.FirstSimDay + 19));
        f.MainButton.Click();
    });
}

// Clicks Main Menu twice on the same edits, answered first with Cancel and then with Yes. The
// first must leave the window, the edits and the file alone, and the second must write all of the
// edits.
TEST(OffSeasonEditor, AChangedNamedFileIsWrittenOnlyWhenTheUserSaysYes) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetPeriods();
    UseFile(folder, "straw.OFF", OffFile);
    bool cancelEnabled = false;
    Answer(user, &TConfirmForm::BitBtnCancel, &cancelEnabled);
    Answer(user, &TConfirmForm::BitBtnYes);
    OpenEditor(user, [&](TOffSeasonForm& f) {
        test::SelectPage(f.TabSheetMulches);
        // Item 2 is a cover of 20 %, the number expected in the file below.
        f.AfterBox.Pick(2);
        test::SelectPage(f.TabSheetIrrigation);
        test::SelectPage(f.TabSheetAfter);
        // Day 3 is typed under day 5 and without a depth. The file has to list it first, with a
        // depth of 0, and the count after the season goes from 1 to 2.
        test::TypeCell(f.AfterGrid, 2, 2, "3");
        // Picking a class by hand puts that class's own value in the water: item 1 gives 0.5 dS/m.
        f.ComboBoxECwPost.Pick(1);
        f.MainButton.Click();
        EXPECT_TRUE(f.Showing()) << "Cancel keeps the window open";
        EXPECT_EQ(test::WithoutCr(folder.Read("DATA/straw.OFF")), OffFile);
        f.MainButton.Click();
    });
    // The question has to offer Cancel here, because the user can still go back to the editor.
    EXPECT_TRUE(cancelEnabled);
    EXPECT_FALSE(OffSeasonForm->Showing());
    EXPECT_EQ(test::WithoutCr(folder.Read("DATA/straw.OFF")),
              "Straw and a pre-irrigation\n"
              "     7.1       : Selvanor Version (August 2023)\n"
              "    30         : percentage (%) of ground surface covered by mulches BEFORE growing period\n"
              "    20         : percentage (%) of ground surface covered by mulches AFTER growing period\n"
              "    50         : effect (%) of mulches on reduction of soil evaporation\n"
              "     2         : number of irrigation events BEFORE growing period\n"
              "     1.2       : quality of irrigation water BEFORE growing period (dS/m)\n"
              "     2         : number of irrigation events AFTER growing period\n"
              "     0.5       : quality of irrigation water AFTER growing period (dS/m)\n"
              "    60         : percentage (%) of soil surface wetted by off-season irrigation\n"
              "\n"
              "   Day    Depth(mm)    When         \n"
              "   =================================\n"
              "    10        40       before season\n"
              "    30        25       before season\n"
              "     3         0       after season\n"
              "     5         0       after season\n");
}

// Opens the editor four times on the same file, each time leaving another way. None of them may
// store or write anything, so each opening starts from the conditions of the file again.
TEST(OffSeasonEditor, NoAndCancelAndTheCloseBoxOfANamedFile) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetPeriods();
    UseFile(folder, "straw.OFF", OffFile);
    // No: nothing stored, nothing written.
    Answer(user, &TConfirmForm::BitBtnNo);
    OpenEditor(user, [&](TOffSeasonForm& f) {
        test::TypeOver(f.DescriptionEdit, "Plastic");
        f.MainButton.Click();
    });
    EXPECT_EQ(OffSeasonDescription, "Straw and a pre-irrigation");
    // Cancel: no question at all.
    OpenEditor(user, [&](TOffSeasonForm& f) {
        test::TypeOver(f.DescriptionEdit, "Plastic");
        f.CancelButton.Click();
    });
    // The user object counts over the whole test: the editor and its question the first time, then
    // the editor alone.
    EXPECT_EQ(user.ModalForms().size(), 3u);
    // The close box asks as Main Menu does: nothing without a change, with Cancel after one.
    OpenEditor(user, [&](TOffSeasonForm& f) { EXPECT_TRUE(f.CloseByUser()); });
    // Closed without a change, the window adds itself to the count and no question.
    EXPECT_EQ(user.ModalForms().size(), 4u);
    bool cancelEnabled = false;
    Answer(user, &TConfirmForm::BitBtnNo, &cancelEnabled);
    OpenEditor(user, [&](TOffSeasonForm& f) {
        test::TypeOver(f.DescriptionEdit, "Plastic");
        // The close goes through once the answer is No; the changed description is dropped with
        // it.
        EXPECT_TRUE(f.CloseByUser());
    });
    EXPECT_TRUE(cancelEnabled);
    EXPECT_EQ(OffSeasonDescription, "Straw and a pre-irrigation");
    EXPECT_EQ(test::WithoutCr(folder.Read("DATA/straw.OFF")), OffFile);
}

// Without a file the description cannot be typed. The editor builds it from what is set: the sides
// with a cover, then the sides with an event of more than 0 mm, joined by a slash, or one fixed
// sentence when there is neither.
TEST(OffSeasonEditor, WithoutAFileTheEditsAreStoredAndDescribed) {
    struct Case {
        int Language;
        int CoverBeforeItem, CoverAfterItem;
        int BeforeDepth, AfterDepth; // -1: no event on that side
        const char* Description;
    };
    const Case cases[] = {
        {0, 3, 0, -1, 40, "Mulches before season/Irrigation event(s) after season"},
        {0, 0, 2, 30, 40, "Mulches after season/Irrigation event(s) before and after season"},
        {0, 1, 1, 0, -1, "Mulches before and after season"}, // an event of 0 mm is no irrigation
        {0, 0, 0, -1, -1, "No specific off-season conditions"},
        {1, 1, 1, 20, -1, "Paillis hors saison/Application(s) d'irrigation avant la saison"},
        {1, 0, 0, -1, 10, "Application(s) d'irrigation après la saison"},
    };
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetPeriods();
    for (const Case& c : cases) {
        // The stored conditions are globals that outlast a case, so each case starts by clearing
        // them; otherwise the mulches or events of the last one would show up in the next
        // description.
        SetOffSeasonToNone();
        NoFile();
        // Set before the editor opens, as both the captions and the description that is built
        // depend on it.
        Language = c.Language;
        OpenEditor(user, [&](TOffSeasonForm& f) {
            EXPECT_FALSE(f.DescriptionEdit.Visible);
            EXPECT_EQ(f.SaveButton.Caption(), c.Language == 1 ? "Enregistrer sur disque" : "Save on disk");
            test::SelectPage(f.TabSheetMulches);
            f.BeforeBox.Pick(c.CoverBeforeItem);
            f.AfterBox.Pick(c.CoverAfterItem);
            test::SelectPage(f.TabSheetIrrigation);
            // A depth of 0 still types an event, and -1 types none at all. The day goes in first,
            // as it is the day that makes a row an event.
            if (c.BeforeDepth >= 0) {
                test::TypeCell(f.BeforeGrid, 2, 1, "7");
                test::TypeCell(f.BeforeGrid, 3, 1, std::to_string(c.BeforeDepth));
            }
            if (c.AfterDepth >= 0) {
                test::SelectPage(f.TabSheetAfter);
                test::TypeCell(f.AfterGrid, 2, 1, "4");
                test::TypeCell(f.AfterGrid, 3, 1, std::to_string(c.AfterDepth));
            }
            f.MainButton.Click();
        });
        EXPECT_EQ(OffSeasonDescription, c.Description);
        EXPECT_EQ(FieldManagement.MulchCoverBefore, 10 * c.CoverBeforeItem);
        // Day 4 in the first slot when an event was typed after the season, and 0, an unused slot,
        // when none was.
        EXPECT_EQ(IrriAfterSeason[0].EventDay, c.AfterDepth >= 0 ? 4 : 0);
    }
    // One modal form per case is the editor alone, so neither a save question nor a file dialog
    // came up.
    EXPECT_EQ(user.ModalForms().size(), std::size(cases)) << "no question and no file without a file name";
}

// When the simulation starts with the crop there are no days before it, and the editor hides that
// table. The event stored for that side must survive the exit, yet neither count as a change nor
// be named in the description.
TEST(OffSeasonEditor, AHiddenSideKeepsItsEventsAndIsNotDescribed) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetPeriods();
    Simulation.FirstSimDay = Crop.FirstCropDay; // no days before the crop
    SetOffSeasonToNone();
    NoFile();
    // Placed after SetOffSeasonToNone, which would otherwise clear it.
    IrriBeforeSeason[0] = {3, 20};
    OpenEditor(user, [&](TOffSeasonForm& f) {
        EXPECT_FALSE(f.TabSheetBefore.TabVisible);
        EXPECT_TRUE(f.TabSheetAfter.TabVisible);
        // The sheet before the season cannot be the front one while it is hidden, so the editor
        // has to open on the other.
        EXPECT_EQ(f.PageControlEvents.ActivePage(), &f.TabSheetAfter);
        EXPECT_FALSE(f.OffSeasonChanged()) << "the hidden side is not compared";
        f.CloseByUser();
    });
    EXPECT_EQ(IrriBeforeSeason[0].EventDay, 3);
    EXPECT_EQ(IrriBeforeSeason[0].EventDepth, 20);
    EXPECT_EQ(OffSeasonDescription, "No specific off-season conditions");
}

// An event the crop moved over is the file's still: not shown, not a change, and kept by a save made for
// anything else; only the table's own events are compared and rebuilt.
TEST(OffSeasonEditor, EventsBeyondTheirSideAreNotShownAndKeptAsTheFileGivesThem) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetPeriods();
    UseFile(folder, "straw.OFF", OffFile);
    // Only 20 days are left before the crop: the event on day 10 still fits and the one on day 30
    // does not. The file was loaded before this, so both events are in the stored conditions.
    Simulation.FirstSimDay = Crop.FirstCropDay - 20; // the event on day 30 lies in the crop now
    OpenEditor(user, [&](TOffSeasonForm& f) {
        EXPECT_EQ(Days(f.BeforeGrid), (std::vector<int>{10, 0, 0, 0, 0}));
        EXPECT_FALSE(f.OffSeasonChanged());
        test::SelectPage(f.TabSheetIrrigation);
        test::TypeCell(f.BeforeGrid, 2, 1, "12");
        EXPECT_TRUE(f.OffSeasonChanged()) << "an event of the table typed over";
        Answer(user, &TConfirmForm::BitBtnYes);
        f.MainButton.Click();
    });
    // The save puts the table's events and the one not shown together, in order of day: the typed
    // 12 takes the place of 10, then comes 30 as the file gave it, then an unused slot.
    EXPECT_EQ(IrriBeforeSeason[0].EventDay, 12);
    EXPECT_EQ(IrriBeforeSeason[1].EventDay, 30);
    EXPECT_EQ(IrriBeforeSeason[2].EventDay, 0);
}

// The type of mulches and the effect drive each other. Picking a type sets its effect (item 0 is
// 50 %, item 1 is 100 %, item 2 starts at 75 %), and an effect typed as 50 or 100 turns the type
// back to item 0 or 1.
TEST(OffSeasonEditor, MulchTypeAndEffect) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetPeriods();
    SetOffSeasonToNone();
    NoFile();
    OpenEditor(user, [&](TOffSeasonForm& f) {
        test::SelectPage(f.TabSheetMulches);
        EXPECT_FALSE(f.GroupTypeMulch.Visible) << "no cover, no type of mulches";
        f.BeforeBox.Pick(4);
        EXPECT_TRUE(f.GroupTypeMulch.Visible);
        f.ComboBoxTypeMulch.Pick(2);
        EXPECT_EQ(f.WorkEffect, 75);
        // Item 2 is the one type without a fixed effect, so it is the one that shows the field for
        // typing it.
        EXPECT_TRUE(f.EditEffectEvap.Visible);
        EXPECT_EQ(f.EditEffectEvap.Text(), "    75");
        // A cover of 40 % at an effect of 75 % gives 30 %.
        EXPECT_EQ(f.LabelReductionBeforeValue.Caption(), "    30 %");
        user.ExpectMessage(testing::HasSubstr("\"x\" is not a number"));
        test::TypeOver(f.EditEffectEvap, "x");
        f.EditEffectEvap.PressKey(ui::VK_RETURN);
        EXPECT_EQ(f.WorkEffect, 75) << "text that is not a number keeps the effect";
        user.ExpectMessage(Eq("ERROR:\nvalue is larger than Maximum (=     100)"));
        test::TypeOver(f.EditEffectEvap, "120");
        f.EditEffectEvap.PressKey(ui::VK_RETURN);
        // 120 is cut to 100, and 100 belongs to item 1. The type therefore switches by itself and
        // the field just typed in disappears.
        EXPECT_EQ(f.WorkEffect, 100);
        EXPECT_EQ(f.ComboBoxTypeMulch.ItemIndex(), 1) << "100 % is a synthetic mulch";
        EXPECT_FALSE(f.EditEffectEvap.Visible);
        f.ComboBoxTypeMulch.Pick(2);
        // TypeInto needs no Enter after it, unlike the TypeOver calls above, which are followed by
        // one to have the text checked.
        test::TypeInto(f.EditEffectEvap, "50");
        EXPECT_EQ(f.ComboBoxTypeMulch.ItemIndex(), 0) << "50 % is an organic mulch";
        EXPECT_FALSE(f.EditEffectEvap.Visible);
        EXPECT_EQ(f.LabelEffectValue.Caption(), "50 %");
        f.ComboBoxTypeMulch.Pick(1);
        // With no cover on either side the type is hidden, but the effect of 100 picked just
        // before is still held and gets stored.
        f.BeforeBox.Pick(0);
        EXPECT_FALSE(f.GroupTypeMulch.Visible);
        f.MainButton.Click();
    });
    EXPECT_EQ(FieldManagement.OffSeasonMulchEffect, 100) << "kept while no cover shows it";
}

// Takes the two water fields through typing, spin buttons and classes. The three stay in step on
// one side, and what is done before the season must not touch the water after it.
TEST(OffSeasonEditor, WaterQualityFieldsSpinButtonsAndClasses) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetPeriods();
    SetOffSeasonToNone();
    NoFile();
    // Set before the opening. This value just under the maximum of 15 is for the spin button
    // further down.
    IrriECwAfterSeason = 14.95;
    OpenEditor(user, [&](TOffSeasonForm& f) {
        test::SelectPage(f.TabSheetIrrigation);
        user.ExpectMessage(testing::HasSubstr("\"abc\" is not a number"));
        test::TypeOver(f.EditECwPre, "abc");
        f.EditECwPre.PressKey(ui::VK_RETURN);
        EXPECT_EQ(f.EditECwPre.Text(), "   0.0") << "text that is not a number leaves the quality";
        EXPECT_EQ(f.ComboBoxECwPre.Text(), "excellent");
        user.ExpectMessage(Eq("ERROR:\nvalue is larger than Maximum (=  15.000)"));
        // 20 is cut to 15, which also puts the field at the top for the spin button tried next.
        test::TypeInto(f.EditECwPre, "20");
        EXPECT_EQ(f.WorkECwBefore, 15.0);
        f.SpinButtonECwPre.ClickUp();
        EXPECT_EQ(f.WorkECwBefore, 15.0) << "never above 15";
        // Class 0 sets the water to 0, so the step down starts from the lowest value.
        f.ComboBoxECwPre.Pick(0);
        f.SpinButtonECwPre.ClickDown();
        EXPECT_EQ(f.WorkECwBefore, 0.0) << "never below 0";
        // Each click adds 0.1, so three clicks from 0 give 0.3, which is already past the class
        // \"excellent\" and in \"good\".
        f.SpinButtonECwPre.ClickUp();
        f.SpinButtonECwPre.ClickUp();
        f.SpinButtonECwPre.ClickUp();
        EXPECT_EQ(f.EditECwPre.Text(), "   0.3");
        EXPECT_EQ(f.ComboBoxECwPre.Text(), "good");
        EXPECT_EQ(f.WorkECwAfter, 14.95) << "each side has its own water";
        test::SelectPage(f.TabSheetAfter);
        f.SpinButtonECwPost.ClickUp();
        EXPECT_EQ(f.WorkECwAfter, 14.95) << "149.5 rounds to 150: at the top already";
        // Class 3 stands for 2.5 dS/m, whatever the field held before; the 14.95 is gone.
        f.ComboBoxECwPost.Pick(3);
        EXPECT_EQ(f.EditECwPost.Text(), "   2.5");
        f.MainButton.Click();
    });
    // 0.3 has no exact binary form and is reached in steps, so it is compared with a tolerance.
    // 2.5 is exact and comes straight from a class.
    EXPECT_NEAR(IrriECwBeforeSeason, 0.3, 1e-9);
    EXPECT_EQ(IrriECwAfterSeason, 2.5);
}

TEST(OffSeasonEditor, ARoundedWettedPercentageShowsAsItsItemAndIsWrittenAsShown) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetPeriods();
    SetConditions();
    // 85 has no item of its own in steps of 10, so it shows how each list rounds a half. The same
    // number is used for the cover below, where the outcome differs.
    ProgramSettings.WettedSurfaceOffSeason = 85;
    FieldManagement.MulchCoverBefore = 85;
    OffSeasonFile = "wet.OFF";
    OffSeasonFileFull = folder.Path("DATA/wet.OFF");
    // The program's own writer makes the file from the stored conditions, so file and conditions
    // agree before the editor opens.
    SaveOffSeasonFile(OffSeasonFileFull);
    Answer(user, &TConfirmForm::BitBtnYes);
    OpenEditor(user, [&](TOffSeasonForm& f) {
        EXPECT_EQ(f.fwComboBox.ItemIndex(), 8) << "8.5 rounds to the even 8";
        EXPECT_EQ(f.GaugeWet.Progress(), 80);
        // The cover list takes the half upwards, 8.5 to item 9, while the wetted surface goes to
        // item 8. The cover keeps its exact 85 behind the item shown; the wetted surface does not.
        EXPECT_EQ(f.BeforeBox.ItemIndex(), 9);
        EXPECT_EQ(f.WorkCoverBefore, 85);
        // Nothing was touched, but the wetted surface is held as the 80 shown against the 85
        // stored. That alone is a change, so Main Menu asks.
        EXPECT_TRUE(f.OffSeasonChanged());
        f.MainButton.Click();
    });
    EXPECT_EQ(ProgramSettings.WettedSurfaceOffSeason, 80);
    EXPECT_EQ(FieldManagement.MulchCoverBefore, 85) << "the list was not changed";
    // Loaded again to show that the file holds the 80 as well, and not just the stored setting.
    LoadOffSeasonFile(OffSeasonFileFull);
    EXPECT_EQ(ProgramSettings.WettedSurfaceOffSeason, 80);
}

// Every list of the editor whose item shows a file's value that is not the item's own (a cover of 35 % as
// 40 %, an effect of 40 % as user specified, a water of 1.2 dS/m as moderate): picked away and back, it gives
// the file's value back and the exit asks nothing; another item picked writes that item's own value.
TEST(OffSeasonEditor, AListPickedBackGivesTheFilesValueAndAnotherItemItsOwn) {
    // The covers of 35 and 65 and the effect of 40 are values that no item has as its own. The
    // wetted surface is a plain 80 on purpose: a value such as 85 would be rounded on opening and
    // count as a change by itself, and the cases that pick back could not leave without a
    // question.
    const char* const file =
        "Straw and a pre-irrigation\n"
        "     7.1       : Selvanor Version (August 2023)\n"
        "    35         : percentage (%) of ground surface covered by mulches BEFORE "
        "growing period\n"
        "    65         : percentage (%) of ground surface covered by mulches AFTER "
        "growing period\n"
        "    40         : effect (%) of mulches on reduction of soil evaporation\n"
        "     2         : number of irrigation events BEFORE growing period\n"
        "     1.2       : quality of irrigation water BEFORE growing period (dS/m)\n"
        "     1         : number of irrigation events AFTER growing period\n"
        "     0.0       : quality of irrigation water AFTER growing period (dS/m)\n"
        "    80         : percentage (%) of soil surface wetted by off-season irrigation\n"
        "\n"
        "   Day    Depth(mm)    When         \n"
        "   =================================\n"
        "    10        40       before season\n"
        "    30        25       before season\n"
        "     5         0       after season\n";
    const struct {
        const char* What;
        // A pointer to the member, since the table of cases is made before the form exists; it is
        // applied to the form inside the act.
        ui::ComboBox TOffSeasonForm::*List;
        int Other;         // an item other than the file's
        const char* Taken; // the file's line once that item is picked and saved
    } cases[] = {
        {"the cover before", &TOffSeasonForm::BeforeBox, 3,
         "    30         : percentage (%) of ground surface covered by mulches BEFORE"},
        {"the cover after", &TOffSeasonForm::AfterBox, 6,
         "    60         : percentage (%) of ground surface covered by mulches AFTER"},
        {"the type of mulches", &TOffSeasonForm::ComboBoxTypeMulch, 0, "    50         : effect (%)"},
        {"the water's class", &TOffSeasonForm::ComboBoxECwPre, 0,
         "     0.0       : quality of irrigation water BEFORE"},
    };
    for (const auto& c : cases)
        for (const bool back : {true, false}) {
            SCOPED_TRACE(std::string(c.What) + (back ? ", picked back" : ", another item"));
            test::ProgramFolder folder;
            test::ScriptedUser user;
            SetPeriods();
            UseFile(folder, "straw.OFF", file);
            // An answer is queued just for the runs that end with a change. Picked back, the list
            // must leave nothing to ask.
            if (!back) Answer(user, &TConfirmForm::BitBtnYes);
            OpenEditor(user, [&](TOffSeasonForm& f) {
                ui::ComboBox& list = f.*c.List;
                test::ShowSheetsOf(list);
                const int shown = list.ItemIndex();
                // If the other item were the one already shown, picking it would change nothing
                // and the run would prove nothing.
                ASSERT_NE(shown, c.Other);
                ASSERT_TRUE(list.Pick(c.Other));
                // Picking the shown item again has to bring back the file's 35 % and not the 40 %
                // its item stands for.
                if (back) ASSERT_TRUE(list.Pick(shown));
                f.MainButton.Click();
                EXPECT_FALSE(f.Showing());
            });
            // Counts the answers still waiting: 0 means that the queued Yes was used, or that none
            // had been queued.
            EXPECT_EQ(user.DropScripts("ConfirmForm"), 0u) << "asked as the changes ask";
            const std::string read = test::WithoutCr(folder.Read("DATA/straw.OFF"));
            if (back)
                EXPECT_EQ(read, file);
            else
                EXPECT_THAT(read, testing::HasSubstr(c.Taken));
        }
}

// Clicks the save button twice. The first dialog is cancelled, which must leave the editor open;
// the second is given a name and a description, which writes the file, makes it the current one
// and closes the editor.
TEST(OffSeasonEditor, SaveAsWritesTheNewFileAndStaysOpenWhenCancelled) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetPeriods();
    SetConditions();
    NoFile();
    // The description the editor itself would build for these conditions: a cover before the
    // season and two events before it. The event of 0 mm after it is not mentioned.
    OffSeasonDescription = "Mulches before season/Irrigation event(s) before season";
    // The two scripts are used in the order they are queued, one per click. The cast inside is
    // unchecked, so the name given here has to be the one of the TCopyMenu form.
    user.OnModal("CopyMenu", [](ui::Form& f) {
        auto& c = static_cast<TCopyMenu&>(f);
        EXPECT_EQ(c.EditExt.Text(), "OFF");
        EXPECT_EQ(c.EditDescription.Text(), "") << "no description to offer without a file";
        c.CancelButton.Click();
    });
    user.OnModal("CopyMenu", [](ui::Form& f) {
        auto& c = static_cast<TCopyMenu&>(f);
        // The name is typed without an extension; the dialog's own OFF is added, which gives the
        // straw.OFF expected below.
        test::TypeOver(c.EditNewName, "straw");
        test::TypeOver(c.EditDescription, "Straw and a pre-irrigation");
        c.CopyButton.Click();
    });
    OpenEditor(user, [&](TOffSeasonForm& f) {
        f.SaveButton.Click();
        EXPECT_TRUE(f.Showing());
        f.SaveButton.Click();
    });
    EXPECT_FALSE(OffSeasonForm->Showing());
    EXPECT_EQ(OffSeasonFile, "straw.OFF");
    // The conditions of SetConditions and the description typed in the dialog together make up the
    // same text as the named file.
    EXPECT_EQ(test::WithoutCr(folder.Read("DATA/straw.OFF")), OffFile);
}

// The same editor with Language at 1: captions, list items, headings, dates and messages. The
// layout is checked again because the French texts differ in length from the English ones.
TEST(OffSeasonEditor, CaptionsInFrench) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetPeriods();
    SetConditions();
    NoFile();
    Language = 1;
    OpenEditor(user, [&](TOffSeasonForm& f) {
        EXPECT_EQ(f.Caption(), " Conditions hors saison");
        EXPECT_EQ(f.TabSheetMulches.Caption(), "  Paillis hors saison  ");
        EXPECT_EQ(f.TabSheetIrrigation.Caption(), " Applications d'irrigation hors saison  ");
        EXPECT_EQ(f.TabSheetBefore.Caption(), " Avant la période de culture  ");
        EXPECT_EQ(f.ClearAfterButton.Caption(), "Effacer toutes les applications");
        EXPECT_EQ(f.MainButton.Caption(), "Menu Principal");
        EXPECT_EQ(f.CancelButton.Caption(), "Annuler");
        EXPECT_EQ(f.GroupTypeMulch.Caption(), " Type de paillis ");
        EXPECT_EQ(f.ComboBoxTypeMulch.Text(), " matières végétales organiques");
        EXPECT_EQ(f.ComboBoxECwPre.Text(), "modérée");
        EXPECT_EQ(f.BeforeGrid.Cells(2, 0), " Jour Nr.");
        EXPECT_EQ(f.BeforeGrid.Cells(3, 0), "Dose d'irrigation (mm)");
        EXPECT_EQ(f.LabelDay1Before.Caption(), " Jour Nr. 1 = 1 Mars 2014 ");
        test::ExpectUsableLayout(f, "off-season editor in French");
        test::SelectPage(f.TabSheetIrrigation);
        user.ExpectMessage(Eq("ERREUR:\nJour Nr. : la valeur est plus petite que le Minimum (= 1)"));
        // -4 is raised to the minimum 1. Sorted in with the stored days 10 and 30, it becomes
        // event 1 and pushes day 10 down to row 2.
        test::TypeCell(f.BeforeGrid, 2, 3, "-4");
        user.ExpectMessage(
            Eq("ERREUR:\nJour Nr. : le jour 1 est déjà celui de l'événement 1 : un événement par jour"));
        // Row 2 is now day 10, and typing 1 there repeats the day of event 1, hence the second
        // message.
        test::TypeCell(f.BeforeGrid, 2, 2, "1");
        f.CancelButton.Click();
    });
}
