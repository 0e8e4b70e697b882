// The groundwater editor as a user works in it: kinds, checked fields, the observation table, the chart,
// and the exits that store the table and write the file.
#include "groundwater/windows/GroundWaterUnit.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/ValidatedInput.h"
#include "groundwater/windows/GroundwaterForms.h"
#include "runtime/Numbers.h"
#include "shell/ShellForms.h"
#include "support/ConfirmAnswer.h"
#include "support/FieldInput.h"
#include "support/GridInput.h"
#include "support/LayoutCheck.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <functional>

using testing::HasSubstr;

namespace {

const char* const ConstantFile = "Field trial water table\n"
                                 "     7.1   : Selvanor Version (August 2023)\n"
                                 "     1     : groundwater table at fixed depth and with constant salinity\n"
                                 "\n"
                                 "   Day    Depth (m)    ECw (dS/m)\n"
                                 "====================================\n"
                                 "     1   1.5   2\n"; // not as the writer writes it

// Linked to 2005: observations on 1 January (1.00 m), 2 February (2.00 m) and 5 February 2005.
const char* const LinkedFile =
    "Delta 2005\n"
    "     7.1   : Selvanor Version (August 2023)\n"
    "     2     : variable groundwater table\n"
    "     1     : first day of observations\n"
    "     1     : first month of observations\n"
    "  2005     : first year of observations (1901 if not linked to a specific year)\n"
    "\n"
    "   Day    Depth (m)    ECw (dS/m)\n"
    "====================================\n"
    "     1      1.00          3.0\n"
    "   366      2.00          0.0\n"
    "   400      4.00          0.0\n";

// Each test gets a new fixture, but the forms' data and the program settings are globals that
// outlive it. A test that depends on one of them has to set it in SetUp or in its own body before
// opening the window.
class GroundwaterEditor : public testing::Test {
protected:
    // Declared before the user, so it is constructed first and destroyed last. The file names the
    // tests pass to it, such as "DATA/Field.GWT", are relative to this folder.
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateShellDialogs();
        CreateGroundwaterForms();
        // UseFile works out the depth and salinity of this day, so it decides the expected values
        // of GroundWaterDepth. It is also day 1 of the linked test table, which starts on 1
        // January 2005.
        Simulation.FirstSimDay = DateToDayNumber(1, 1, 2005);
        Crop.FirstCropDay = DateToDayNumber(1, 5, 2005);
        // Both ends count, so the cycle has 120 days: 1 May plus 119 days is 28 August 2005. The
        // chart test that needs a cycle across the year's end replaces both days.
        Crop.LastCropDay = Crop.FirstCropDay + 119;
        Crop.Zmax = 1.0;
        SoilProfile.ProfileRootLimit = 1.0f;
        ProgramSettings.GroundwaterConstant = true; // as after the initial settings
        // A global result left over from an earlier dialog would otherwise be carried into the
        // next test.
        DialogAccepted = false;
    }

    // Puts the program in the state it has once a groundwater file is chosen. The text must be on
    // disk before the last step, which reads it to fill the depth in centimetres and the salinity
    // of the first simulated day. GroundwaterConstant is left alone, so a test with a variable
    // table sets it to false itself.
    void UseFile(const std::string& name, const std::string& text) {
        folder.Write("DATA/" + name, text);
        GroundWaterFile = name;
        GroundWaterFileFull = DataPath + name;
        GetGwtForDay(GroundWaterFileFull, Simulation.FirstSimDay, GroundWaterDepth, GroundWaterEC);
    }

    // Returns the days in the order of the grid's rows, without their padding. Comparing the whole
    // vector checks order, repeats and lost rows in one step.
    static std::vector<std::string> Days(const TGroundWaterMenu& f) {
        std::vector<std::string> days;
        // Row 0 holds the headings, so observations start at row 1, and observation n stands in
        // row n while no blank row lies between them.
        for (int r = 1; r < f.ObservationsGrid.RowCount(); ++r) {
            std::string d = rt::Trim(f.ObservationsGrid.Cells(GwtColDay, r));
            // The blank row offered for a new observation is skipped here; tests that care about
            // it look at RowCount instead.
            if (!d.empty()) days.push_back(d);
        }
        return days;
    }
};

TEST_F(GroundwaterEditor, ShowsANamedConstantTableInBothLanguages) {
    UseFile("Field.GWT", ConstantFile);
    // The second pass opens the same file again without writing it, which works because the first
    // pass must leave it untouched.
    for (int language : {0, 1}) {
        Language = language;
        // The last function works on the form while it is open, and the statements after the call
        // see the globals and files as the exit left them. Most checks of stored values therefore
        // stand after OpenModal and not inside it.
        test::OpenModal(
            user, *GroundWaterMenu, [] { OpenGroundWaterMenu(GroundWaterOpening::Edit); },
            [&](TGroundWaterMenu& f) {
                EXPECT_EQ(f.Caption(), language == 1 ? "  Caractéristiques de l'aquifère"
                                                     : "  Groundwater characteristics");
                EXPECT_EQ(f.SaveButton.Caption(), language == 1 ? "Menu Principal" : "Main Menu");
                EXPECT_EQ(f.SaveAsButton.Caption(), language == 1 ? "Enregistrer sous" : "Save as");
                EXPECT_EQ(f.TabSheetTable.Caption(),
                          language == 1 ? " Nappe phréatique " : " Groundwater table ");
                EXPECT_EQ(f.EditFile.Text(), "Field.GWT");
                EXPECT_EQ(f.EditDescription.Text(), "Field trial water table");
                EXPECT_EQ(f.PageControlWT.ActivePage(), &f.TabSheetDescription);
                EXPECT_TRUE(f.RadioAquifer.Checked());
                EXPECT_TRUE(f.RadioConst.Checked());
                EXPECT_EQ(f.RadioConst.Font.Style, ui::fsBold);
                EXPECT_EQ(f.EditDepth.Text(), "  1.50");
                EXPECT_EQ(f.EditSalinity.Text(), "    2.0");
                EXPECT_TRUE(f.GroupBoxConstant.Visible);
                EXPECT_FALSE(f.PanelObservations.Visible);
                EXPECT_EQ(f.KindPicture.GaugeGwt.Progress(), 45);
                EXPECT_TRUE(f.SaveButton.Focused());
                // Click also reports whether the button could be used. No answer to a question is
                // queued here, because closing an unchanged table must not ask one.
                EXPECT_TRUE(f.SaveButton.Click()); // unchanged: no question
            });
        EXPECT_FALSE(GroundWaterMenu->Showing());
        EXPECT_THAT(folder.Read("DATA/Field.GWT"), HasSubstr("     1   1.5   2")) << "not rewritten";
    }
}

// Goes through the three answers to the question on leaving a changed, named table. No drops the
// changes and closes, Cancel goes back to the window with the changes still in its fields, and Yes
// stores and writes them.
TEST_F(GroundwaterEditor, TheQuestionDecidesWhatIsStoredAndWritten) {
    UseFile("Field.GWT", ConstantFile);
    // Only the description changed; No closes and keeps the old description.
    test::OpenModal(
        user, *GroundWaterMenu, [] { OpenGroundWaterMenu(GroundWaterOpening::Edit); },
        [&](TGroundWaterMenu& f) {
            test::TypeOver(f.EditDescription, "Renamed");
            // The answer is queued before the click, because the question opens inside the click
            // and must find its answer waiting.
            test::AnswerConfirm(user, &TConfirmForm::BitBtnNo);
            f.SaveButton.Click();
        });
    EXPECT_FALSE(GroundWaterMenu->Showing());
    EXPECT_EQ(GroundWaterDescription, "Field trial water table");

    // Cancel keeps the window open; Yes then stores the new depth and rewrites the file.
    test::OpenModal(
        user, *GroundWaterMenu, [] { OpenGroundWaterMenu(GroundWaterOpening::Edit); },
        [&](TGroundWaterMenu& f) {
            f.PageControlWT.SelectTab(1);
            test::TypeOver(f.EditDepth, "0.8");
            // Typing alone does not take the value over; leaving the field checks the text and
            // makes it the working depth.
            f.EditDepth.Leave();
            test::AnswerConfirm(user, &TConfirmForm::BitBtnCancel);
            f.SaveButton.Click();
            EXPECT_TRUE(f.Showing());
            // The typed 0.8 m is still only in the window. The global keeps the 1.50 m of the
            // file, as 150 cm, until an exit stores the table.
            EXPECT_EQ(GroundWaterDepth, 150);
            // A second answer is needed because Cancel used up the first and the table still
            // counts as changed.
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            f.SaveButton.Click();
        });
    EXPECT_EQ(GroundWaterDepth, 80);
    // The salinity was not touched, so the value read from the file must survive the save of the
    // new depth.
    EXPECT_DOUBLE_EQ(GroundWaterEC, 2.0);
    // The row now has the writer's own layout, with two decimals for the depth and one for the
    // salinity, which tells it apart from the row in ConstantFile.
    EXPECT_THAT(folder.Read("DATA/Field.GWT"), HasSubstr("     1      0.80          2.0"));
}

// Opens without a file and follows one constant table through refused text, the maximum, the spin
// buttons and the exit. The steps build on each other: each starts from the depth the one before
// left in the field.
TEST_F(GroundwaterEditor, PresentAfterAbsentAndTheChecksOfTheDepthField) {
    // No file: the description follows the table.
    test::OpenModal(
        user, *GroundWaterMenu, [] { OpenGroundWaterMenu(GroundWaterOpening::Edit); },
        [&](TGroundWaterMenu& f) {
            f.PageControlWT.SelectTab(1);
            EXPECT_TRUE(f.RadioNoAquifer.Checked());
            EXPECT_FALSE(f.PanelVariation.Visible);
            EXPECT_EQ(f.SaveAsButton.Caption(), "Save on disk");
            // Going from absent to present needs a kind and values at once, so the window selects
            // a constant table and offers 2.00 m and 0.0 dS/m.
            EXPECT_TRUE(f.RadioAquifer.Click());
            EXPECT_TRUE(f.RadioConst.Checked());
            EXPECT_EQ(f.EditDepth.Text(), "  2.00");
            EXPECT_EQ(f.EditSalinity.Text(), "    0.0");
            EXPECT_EQ(f.EditDescription.Text(), "constant groundwater table at 2.00 m");

            // A message is announced before the action that causes it, as it appears while the
            // field is being left.
            user.ExpectMessage(HasSubstr("\"abc\" is not a number"));
            test::TypeOver(f.EditDepth, "abc");
            f.EditDepth.Leave();
            EXPECT_EQ(f.EditDepth.Text(), "  2.00") << "text that is not a number leaves the depth";
            // A number out of range is treated differently from text: it is replaced by the limit
            // and not by the previous value. Here 35 becomes 30.00 m, which is 3000 cm as working
            // depth.
            user.ExpectMessage(HasSubstr("value is larger than Maximum (="));
            test::TypeOver(f.EditDepth, "35");
            f.EditDepth.Leave();
            EXPECT_EQ(f.EditDepth.Text(), " 30.00");
            EXPECT_EQ(f.WorkingDepth(), 3000);

            // The field takes depths up to 30 m, but the spin button raises them only up to 10 m.
            // From 12.00 a click up changes nothing, while a click down takes off 0.1 and gives
            // 11.90.
            test::TypeOver(f.EditDepth, "12");
            f.EditDepth.PressKey(ui::VK_RETURN);
            f.SpinDepth.ClickUp();
            EXPECT_EQ(f.EditDepth.Text(), " 12.00") << "the spin button stays within 10 m";
            f.SpinDepth.ClickDown();
            EXPECT_EQ(f.EditDepth.Text(), " 11.90");
            // A full step from 9.95 would give 10.05, past the spin button's limit, so the click
            // must end at exactly 10.00.
            test::TypeOver(f.EditDepth, "9.95");
            f.EditDepth.PressKey(ui::VK_RETURN);
            f.SpinDepth.ClickUp();
            EXPECT_EQ(f.EditDepth.Text(), " 10.00");
            // The description of an unnamed table is made from its depth, so it has to follow the
            // spin buttons as well as typed values.
            EXPECT_EQ(f.EditDescription.Text(), "constant groundwater table at 10.00 m");

            // At 0.0 a click down has no effect. The two clicks up then give 0.2, which shows that
            // the ignored click left no hidden negative value behind.
            f.SpinSalinity.ClickDown();
            EXPECT_EQ(f.EditSalinity.Text(), "    0.0");
            f.SpinSalinity.ClickUp();
            f.SpinSalinity.ClickUp();
            EXPECT_EQ(f.EditSalinity.Text(), "    0.2");
            f.SaveButton.Click(); // no name: stored without a question
        });
    EXPECT_TRUE(ProgramSettings.GroundwaterConstant);
    EXPECT_EQ(GroundWaterDepth, 1000);
    // A small tolerance is enough here, as the value comes from adding spin steps and is not read
    // from a text.
    EXPECT_NEAR(GroundWaterEC, 0.2, 1e-12);
    EXPECT_EQ(GroundWaterDescription, "constant groundwater table at 10.00 m");
    // A constant table is fully held by the depth and salinity globals, so no work file is made
    // for it. A variable table without a name does need one.
    EXPECT_FALSE(folder.Exists("GroundWater.Svn"));
}

// One observation (day 1, 2.50 m, 3.0 dS/m), first day 1 January of Year.
std::string OneObservation(int Year) {
    // The year decides whether the table is linked: 1901 stands for no specific year, while a year
    // such as 2005 ties the days to dates. The single row gives known old values, 2.50 m and 3.0
    // dS/m, to recognise when a typed value is refused.
    return "One\n     7.1   : Selvanor Version (August 2023)\n     2     : variable groundwater table\n"
           "     1\n     1\n" +
           rt::FormatInt(Year, 6) +
           "\n\n   Day    Depth (m)    ECw (dS/m)\n====================================\n"
           "     1      2.50          3.0\n";
}

TEST_F(GroundwaterEditor, ObservationCellsAreCheckedAgainstTheirLimits) {
    // One typed text with the cell content and message it must lead to. Linked selects the year of
    // the file and with it the highest day allowed.
    struct Case {
        bool Linked;
        int Col;
        const char* Typed;
        const char* Shown;
        const char* Message; // nullptr: none
    };
    // Days run to 365 in an unlinked table and to 3650 in a linked one. Depth and salinity are
    // rounded to the cell's decimals before they are compared: 10.004 m becomes 10.00 and passes
    // in silence, while 10.04 m stays above 10 and is cut back with a message.
    const Case cases[] = {
        {false, GwtColDay, "400", "       365", "value is larger than Maximum (=365)"},
        {true, GwtColDay, "400", "       400", nullptr},
        {true, GwtColDay, "4000", "      3650", "value is larger than Maximum (=3650)"},
        {false, GwtColDay, "2.5", "         2", nullptr},
        {false, GwtColDay, "0", "         1", "value is smaller than Minimum (= 1)"},
        // The limits hold the value the cell keeps, at the decimals it shows: a depth of -0.04 m, 4 cm above
        // the surface, is no depth of 0; an ECw of -0.04 is kept as the 0.0 shown.
        {false, GwtColDepth, "-0.04", "      0.00", "value is smaller than Minimum (= 0)"},
        {false, GwtColDepth, "10.04", "     10.00", "value is larger than Maximum (=10)"},
        {false, GwtColDepth, "10.004", "     10.00", nullptr},
        {false, GwtColDepth, "10.2", "     10.00", "value is larger than Maximum (=10)"},
        {false, GwtColECw, "-0.04", "      0.0", nullptr},
        // Text, or a number too long for any cell, is refused and the observation keeps its value.
        {false, GwtColDepth, "x", "      2.50", "meter: \"x\" is not a number"},
        {false, GwtColDepth, "1e200", "      2.50", "value is larger than Maximum (=10)"},
        {false, GwtColECw, "abc", "      3.0", "dS/m: \"abc\" is not a number"},
        {false, GwtColECw, "-1", "      0.0", "value is smaller than Minimum (= 0)"},
    };
    // The files of these cases hold variable tables, and UseFile does not set the kind, so it is
    // set here.
    ProgramSettings.GroundwaterConstant = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        // The file is written again for each case, so that no case sees what an earlier one typed.
        UseFile("One.GWT", OneObservation(c.Linked ? 2005 : 1901));
        test::OpenModal(
            user, *GroundWaterMenu, [] { OpenGroundWaterMenu(GroundWaterOpening::Edit); },
            [&](TGroundWaterMenu& f) {
                f.PageControlWT.SelectTab(1);
                // Makes the salinity offered to new observations differ from the 3.0 of the
                // existing one. If "abc" were wrongly replaced by the offered value, the cell
                // would show 0.7 and the case would fail.
                test::TypeOver(f.EditECw, "0.7");
                f.EditECw.Leave();
                if (c.Message) user.ExpectMessage(HasSubstr(c.Message));
                test::TypeCell(f.ObservationsGrid, c.Col, 1, c.Typed);
                EXPECT_EQ(f.ObservationsGrid.Cells(c.Col, 1), c.Shown);
                // Leaves without storing, so no question has to be answered and the globals stay
                // as UseFile set them.
                f.CancelButton.Click();
            });
    }
}

// One long session in which each step depends on the rows left by the step before. After day 30
// the blank row is row 4, and after day 50 it is row 5, which is why the typed rows go up.
TEST_F(GroundwaterEditor, TheTableStaysCompactOrderedAndWithoutRepeatedDays) {
    ProgramSettings.GroundwaterConstant = false;
    UseFile("Delta.GWT", LinkedFile);
    test::OpenModal(
        user, *GroundWaterMenu, [] { OpenGroundWaterMenu(GroundWaterOpening::Edit); },
        [&](TGroundWaterMenu& f) {
            f.PageControlWT.SelectTab(1);
            EXPECT_EQ(f.ObservationsGrid.RowCount(), 4) << "three observations, three rows";
            // Day 1 is 1 January 2005 and that year has 365 days, so day 366 is the first day of
            // 2006. Day 400 comes 34 days later, on 4 February 2006.
            EXPECT_EQ(f.ObservationsGrid.Cells(GwtColDate, 2), "1 January 2006");
            // Day 30 replaces day 400 in the last row, moves into its place and appends a row.
            test::TypeCell(f.ObservationsGrid, GwtColDay, 3, "30");
            // The heading, the three observations and one new blank row make five.
            EXPECT_EQ(f.ObservationsGrid.RowCount(), 5);
            EXPECT_EQ(Days(f), (std::vector<std::string>{"1", "30", "366"}));
            EXPECT_EQ(f.ObservationsGrid.Cells(GwtColDate, 2), "30 January 2005");
            test::TypeOver(f.EditECw, "0.7");
            f.EditECw.Leave();
            // Typed into the blank fourth row, day 50 is sorted in before 366 and ends in row 3,
            // where its salinity is looked up next.
            test::TypeCell(f.ObservationsGrid, GwtColDay, 4, "50");
            EXPECT_EQ(Days(f), (std::vector<std::string>{"1", "30", "50", "366"}));
            EXPECT_EQ(f.ObservationsGrid.Cells(GwtColECw, 3), "      0.7")
                << "a new day takes the ECw to assign";
            // The message gives the number of the observation that holds the day: 30 is second in
            // 1, 30, 50, 366.
            user.ExpectMessage(HasSubstr("day 30 is already the day of observation 2"));
            test::TypeCell(f.ObservationsGrid, GwtColDay, 5, "30");
            EXPECT_EQ(Days(f), (std::vector<std::string>{"1", "30", "50", "366"}))
                << "a repeated day is refused";
            // A depth typed into a row without a day goes at the next check.
            test::TypeCell(f.ObservationsGrid, GwtColDepth, 5, "3");
            // Without a day the depth belongs to no observation and has no place in the order, so
            // the check clears it.
            EXPECT_TRUE(rt::Trim(f.ObservationsGrid.Cells(GwtColDepth, 5)).empty());
            // Delete empties one cell; drawing the chart leaves that row, and the one never given a depth,
            // for the user to complete.
            f.ObservationsGrid.SelectCell(GwtColDepth, 2);
            f.ObservationsGrid.PressKey(ui::VK_DELETE);
            // Opening the chart reads the table while day 30 has lost its depth and day 50 never
            // had one. It has to cope with both without removing them.
            f.PageControlWT.SelectTab(2);
            EXPECT_EQ(Days(f), (std::vector<std::string>{"1", "30", "50", "366"}));
            EXPECT_TRUE(rt::Trim(f.ObservationsGrid.Cells(GwtColDepth, 2)).empty());
            f.CancelButton.Click();
        });
}

// A day typed that another observation holds, as typed or as the limit puts it, is refused in words and the
// cell shows its day again: no observation goes, and the exit asks nothing. A day typed that takes its row
// elsewhere in the table, typed back where the row went with the cursor, leaves the file as it was.
TEST_F(GroundwaterEditor, ARepeatedDayIsRefusedAndEveryObservationKept) {
    // Said lists the messages in the order they appear. The day 0 gives two: it is first raised to
    // the minimum of 1, and that 1 is then found to be taken by the first observation. An empty
    // list marks the case in which the day is accepted.
    const struct {
        const char* What;
        int Row;
        const char* Typed;
        std::vector<const char*> Said;
    } cases[] = {
        {"the last row on the first's day", 3, "1", {"day 1 is already the day of observation 1"}},
        {"the first row on the second's day", 1, "366", {"day 366 is already the day of observation 2"}},
        {"a day below the limit, which is the first's",
         2,
         "0",
         {"smaller than Minimum", "day 1 is already the day of observation 1"}},
        {"the first row after the last", 1, "500", {}},
    };
    ProgramSettings.GroundwaterConstant = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        UseFile("Delta.GWT", LinkedFile);
        // The whole text is kept, so that the comparison at the end notices a rewrite that changes
        // as little as the spacing.
        const std::string before = folder.Read("DATA/Delta.GWT");
        for (const char* said : c.Said)
            user.ExpectMessage(HasSubstr(said));
        test::OpenModal(
            user, *GroundWaterMenu, [] { OpenGroundWaterMenu(GroundWaterOpening::Edit); },
            [&](TGroundWaterMenu& f) {
                f.PageControlWT.SelectTab(1);
                ui::StringGrid& g = f.ObservationsGrid;
                // Holds the day as the cell shows it, padding included, for typing back once the
                // row has moved.
                const std::string was = g.Cells(GwtColDay, c.Row);
                ASSERT_TRUE(g.EditCell(GwtColDay, c.Row, c.Typed));
                g.PressKey(ui::VK_RETURN);
                if (c.Said.empty()) {
                    // Day 500 in row 1 is sorted behind 366 and 400, so its row becomes row 3 and
                    // the cursor can no longer be in row 1.
                    EXPECT_NE(g.Row(), c.Row) << "the cursor goes with the row";
                    // The old day goes into the row where the cursor is now. Using the first row
                    // number again would change day 366 instead.
                    ASSERT_TRUE(g.EditCell(GwtColDay, g.Row(), was));
                    g.PressKey(ui::VK_RETURN);
                }
                // All cases end with the original days: the refused ones because the cell went
                // back, the accepted one because the old day was typed again.
                EXPECT_EQ(Days(f), (std::vector<std::string>{"1", "366", "400"}));
                f.SaveButton.Click();
                EXPECT_FALSE(f.Showing());
            });
        EXPECT_EQ(user.DropScripts("ConfirmForm"), 0u) << "asked";
        EXPECT_EQ(folder.Read("DATA/Delta.GWT"), before);
    }
}

// Without a year, days beyond 365 fold back by 365: 366 becomes 1 and 400 becomes 35. Day 1 is
// already taken, so the folded 366 is dropped and two observations remain.
TEST_F(GroundwaterEditor, UnlinkingFoldsTheDaysIntoOneYear) {
    ProgramSettings.GroundwaterConstant = false;
    UseFile("Delta.GWT", LinkedFile);
    test::OpenModal(
        user, *GroundWaterMenu, [] { OpenGroundWaterMenu(GroundWaterOpening::Edit); },
        [&](TGroundWaterMenu& f) {
            f.PageControlWT.SelectTab(1);
            f.Day1Button.Click();
            EXPECT_TRUE(f.GroupBoxDay1.Visible);
            // The unticked box is the linked state, as the year 2005 below it shows. Ticking it
            // removes the link.
            EXPECT_FALSE(f.LinkCheckBox.Checked());
            EXPECT_EQ(f.EditYear1Gwt.Text(), "  2005");
            EXPECT_TRUE(f.LinkCheckBox.Click());
            EXPECT_FALSE(f.EditYear1Gwt.Visible);
            EXPECT_FALSE(f.Plot.PanelYear.Visible);
            EXPECT_EQ(Days(f), (std::vector<std::string>{"1", "35"})) << "366 folds onto day 1 and goes";
            // Day 35 is 31 days of January and 4 of February; the date is shown without a year now
            // that the table has none.
            EXPECT_EQ(f.ObservationsGrid.Cells(GwtColDate, 2), "4 February");
            // The first day is now day number 1, which is 1 January in the year that stands for no
            // year.
            EXPECT_EQ(f.WorkingFirstDay(), 1);
            // 31 February is shown as 3 March, without asking for a year.
            f.ComboMonth1Gwt.Pick(1);
            // The lists count from 0, so these picks are February and the 31st. February has 28
            // days here, which leaves 3 days for March, so both lists end at index 2.
            f.ComboDay1Gwt.Pick(30);
            EXPECT_EQ(f.ComboDay1Gwt.ItemIndex(), 2);
            EXPECT_EQ(f.ComboMonth1Gwt.ItemIndex(), 2);
            // Day 1 of the table is its first day of observations, so its date moves along when
            // that first day is changed.
            EXPECT_EQ(f.ObservationsGrid.Cells(GwtColDate, 1), "3 March");
            f.CloseDButton.Click();
            EXPECT_FALSE(f.GroupBoxDay1.Visible);
            f.CancelButton.Click();
        });
}

// Builds a variable table from nothing and leaves without giving a name. The table cannot be held
// in one depth and one salinity, so it is written to GroundWater.Svn, and the globals get the
// values of the first simulated day.
TEST_F(GroundwaterEditor, AVariableTableWithoutNameGoesToTheWorkFile) {
    // The run starts on day 11, midway between the two observations typed below, so the stored
    // depth has to come from interpolation: 1.00 + (11 - 1) / (21 - 1) * 2.00 = 2.00 m.
    Simulation.FirstSimDay = DateToDayNumber(11, 1, 1901);
    test::OpenModal(
        user, *GroundWaterMenu, [] { OpenGroundWaterMenu(GroundWaterOpening::Edit); },
        [&](TGroundWaterMenu& f) {
            f.PageControlWT.SelectTab(1);
            f.RadioAquifer.Click();
            f.RadioVariable.Click();
            EXPECT_TRUE(f.PanelObservations.Visible);
            EXPECT_FALSE(f.GroupBoxConstant.Visible);
            EXPECT_EQ(f.EditDescription.Text(), "variable groundwater table");
            test::TypeCell(f.ObservationsGrid, GwtColDay, 1, "1");
            test::TypeCell(f.ObservationsGrid, GwtColDepth, 1, "1");
            test::TypeCell(f.ObservationsGrid, GwtColDay, 2, "21");
            test::TypeCell(f.ObservationsGrid, GwtColDepth, 2, "3");
            f.SaveButton.Click();
        });
    EXPECT_FALSE(ProgramSettings.GroundwaterConstant);
    EXPECT_EQ(GroundWaterDepth, 200) << "day 11 lies halfway between 1.00 m and 3.00 m";
    EXPECT_DOUBLE_EQ(GroundWaterEC, 0.0);
    // Compares the whole file, which fixes the column widths, the decimals, the line ends and the
    // order of the heading lines. The blank row at the end of the grid must not appear in it.
    EXPECT_EQ(folder.Read("GroundWater.Svn"),
              "variable groundwater table\r\n"
              "     7.1   : Selvanor Version (August 2023)\r\n"
              "     2     : variable groundwater table\r\n"
              "     1     : first day of observations\r\n"
              "     1     : first month of observations\r\n"
              "  1901     : first year of observations (1901 if not linked to "
              "a specific year)\r\n"
              "\r\n"
              "   Day    Depth (m)    ECw (dS/m)\r\n"
              "====================================\r\n"
              "     1      1.00          0.0\r\n"
              "    21      3.00          0.0\r\n");
}

// A day typed without its depth, or whose salinity was deleted, is refused by name, with the cursor on the
// empty cell; neither the chart nor the exits drop it.
TEST_F(GroundwaterEditor, AVariableTableNeedsCompleteObservations) {
    // EmptyCol is the cell the window has to send the user to, and Message the full text, as the
    // number and day of the observation are part of what is checked.
    struct Case {
        int Language;
        bool DeleteSalinity; // else the depth is never typed
        int EmptyCol;
        const char* Message;
    };
    // Day 50 is typed second but sorted first, so the messages call it observation 1.
    const Case cases[] = {
        {0, false, GwtColDepth,
         "ERROR:\nObservation 1 (day 50): the depth of the water table is not given\n"
         "Give it, or empty the day to leave the observation out"},
        {1, false, GwtColDepth,
         "ERREUR:\nObservation 1 (jour 50) : la profondeur de la nappe n'est pas donnée\n"
         "Donnez-la, ou effacez le jour pour omettre l'observation"},
        {0, true, GwtColECw,
         "ERROR:\nObservation 1 (day 50): the salinity of the groundwater is not given\n"
         "Give it, or empty the day to leave the observation out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message);
        Language = c.Language;
        // Starts from a constant table on disk, so that a refused variable table leaves something
        // to compare: the kind, the 150 cm and the file must all be as they were at the end.
        UseFile("Field.GWT", ConstantFile);
        test::OpenModal(
            user, *GroundWaterMenu, [] { OpenGroundWaterMenu(GroundWaterOpening::Edit); },
            [&](TGroundWaterMenu& f) {
                ui::StringGrid& g = f.ObservationsGrid;
                f.PageControlWT.SelectTab(1);
                f.RadioVariable.Click();
                test::TypeCell(g, GwtColDay, 1, "200");
                test::TypeCell(g, GwtColDepth, 1, "1");
                // Typed in row 2, day 50 moves above day 200, so row 1 is the incomplete
                // observation from here on.
                test::TypeCell(g, GwtColDay, 2, "50");
                if (c.DeleteSalinity) {
                    // The depth is filled in first, so that the deleted salinity is the one value
                    // missing and the message can name nothing else.
                    test::TypeCell(g, GwtColDepth, 1, "1.5");
                    ASSERT_TRUE(g.SelectCell(GwtColECw, 1));
                    g.PressKey(ui::VK_DELETE);
                }
                f.PageControlWT.SelectTab(2);
                // Leaves the table page, so that the refusal has to bring it back before it can
                // put the cursor on the empty cell.
                f.PageControlWT.SelectTab(0);
                EXPECT_EQ(Days(f), (std::vector<std::string>{"50", "200"})) << "the chart drops nothing";
                // Asked first; Yes goes to the save, which refuses the table.
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                user.ExpectMessage(c.Message);
                f.SaveButton.Click();
                EXPECT_TRUE(f.Showing());
                EXPECT_EQ(f.PageControlWT.ActivePage(), &f.TabSheetTable);
                EXPECT_EQ(g.Row(), 1);
                EXPECT_EQ(g.Col(), c.EmptyCol);
                EXPECT_EQ(Days(f), (std::vector<std::string>{"50", "200"}));
                // The refused save used up the first answer and the first announced message, so
                // both are queued again for the close box.
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                user.ExpectMessage(c.Message);
                EXPECT_FALSE(f.CloseByUser()) << "the close box goes through the same step";
                // Save as asks the name first; its save refuses the table, writing nothing.
                user.OnModal("CopyMenu", [](ui::Form& d) {
                    // The script receives the dialog as a plain form; the cast relies on the name
                    // "CopyMenu" belonging to a TCopyMenu.
                    auto& copy = static_cast<TCopyMenu&>(d);
                    test::TypeOver(copy.EditNewName, "Other");
                    ASSERT_TRUE(copy.CopyButton.Click());
                });
                user.ExpectMessage(c.Message);
                f.SaveAsButton.Click();
                EXPECT_EQ(user.DropScripts("CopyMenu"), 0u);
                EXPECT_TRUE(f.Showing());
                // The new name was accepted in the dialog, but the table is checked before
                // anything is written, so no file by that name may exist.
                EXPECT_FALSE(folder.Exists("DATA/Other.GWT"));
                // An empty table is refused as a table without observations; Cancel leaves without a word.
                f.ClearButton.Click();
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                user.ExpectMessage(HasSubstr(c.Language == 1 ? "mais aucune observation n'est spécifiée"
                                                             : "but no observations are specified"));
                f.SaveButton.Click();
                EXPECT_TRUE(f.Showing());
                f.CancelButton.Click();
            });
        // After several refused saves and a Cancel, the choice of a variable table has not reached
        // the settings.
        EXPECT_TRUE(ProgramSettings.GroundwaterConstant);
        EXPECT_EQ(GroundWaterDepth, 150);
        EXPECT_THAT(folder.Read("DATA/Field.GWT"), HasSubstr("     1   1.5   2")) << "not rewritten";
    }
    // Language is a global, so it is set back for the tests that expect English texts.
    Language = 0;
}

// A day typed out of order stays in its row while the row is typed, so that the depth and salinity typed
// after it land in its observation; leaving the row, or Enter, puts it in order, and the cursor goes with
// the row Enter confirmed.
TEST_F(GroundwaterEditor, AnObservationTypedOutOfOrderKeepsWhatIsTypedAfterIt) {
    // This is the value for no file chosen; a real name is set only once the new file is created.
    GroundWaterFile = GroundWaterFileFull = "(None)";
    GroundWaterDescription = "variable groundwater table";
    test::OpenModal(
        user, *GroundWaterMenu, [] { OpenGroundWaterMenu(GroundWaterOpening::CreateVarying); },
        [&](TGroundWaterMenu& f) {
            ui::StringGrid& g = f.ObservationsGrid;
            // Types into a cell without confirming it. The key pressed next is what the test is
            // about: Tab stays in the row, while Enter or another row finishes it.
            auto type = [&g](int col, int row, const std::string& text) {
                ASSERT_TRUE(g.EditCell(col, row, text));
            };
            auto at = [&g](int col, int row) { return std::pair{g.Col(), g.Row()} == std::pair{col, row}; };
            type(GwtColDay, 1, "200");
            g.PressKey(ui::VK_TAB);
            type(GwtColDepth, 1, "1.00");
            g.PressKey(ui::VK_TAB);
            type(GwtColECw, 1, "2.0");
            g.PressKey(ui::VK_RETURN);
            // Day 50 belongs above day 200, but if its row moved at once, the depth and salinity
            // typed next into row 2 would overwrite those of day 200.
            type(GwtColDay, 2, "50");
            g.PressKey(ui::VK_TAB);
            EXPECT_TRUE(at(GwtColDepth, 2));
            EXPECT_EQ(Days(f), (std::vector<std::string>{"200", "50"})) << "no row moves while it is typed";
            type(GwtColDepth, 2, "1.50");
            g.PressKey(ui::VK_TAB);
            type(GwtColECw, 2, "3.0");
            // Enter in a day typed in row 3: the row takes its place and the cursor goes with it.
            type(GwtColDay, 3, "100");
            // Starting to type in row 3 finished row 2, so 50 and 200 have changed places, while
            // 100 is still being typed and stays last.
            EXPECT_EQ(Days(f), (std::vector<std::string>{"50", "200", "100"})) << "row 2 was left";
            g.PressKey(ui::VK_RETURN);
            EXPECT_EQ(Days(f), (std::vector<std::string>{"50", "100", "200"}));
            EXPECT_TRUE(at(GwtColDay, 2));
            g.PressKey(ui::VK_TAB);
            // Row 2 is day 100 after the move, so these values must end up in the file's row for
            // day 100.
            type(GwtColDepth, 2, "1.2");
            g.PressKey(ui::VK_TAB);
            // No key confirms this last cell. Its value must still be taken over when the user
            // goes on to the file name, as the 2.5 expected in the file shows.
            type(GwtColECw, 2, "2.5");
            test::TypeOver(f.EditFileName, "delta");
            f.SaveButton.Click();
        });
    EXPECT_FALSE(GroundWaterMenu->Showing());
    // Ends with the last observation, so a blank or repeated row written after it would make the
    // test fail.
    EXPECT_THAT(folder.Read("DATA/delta.GWT"), testing::EndsWith("====================================\r\n"
                                                                 "    50      1.50          3.0\r\n"
                                                                 "   100      1.20          2.5\r\n"
                                                                 "   200      1.00          2.0\r\n"));
}

// Follows a new file from its empty name field to the disk in French: a missing name keeps the
// window open, and a given name is made into a file name in the DATA folder.
TEST_F(GroundwaterEditor, CreateModeWritesTheNewFile) {
    GroundWaterFile = GroundWaterFileFull = "(None)";
    GroundWaterDescription = "variable groundwater table";
    Language = 1;
    test::OpenModal(
        user, *GroundWaterMenu, [] { OpenGroundWaterMenu(GroundWaterOpening::CreateVarying); },
        [&](TGroundWaterMenu& f) {
            EXPECT_EQ(f.Caption(), " Créer un fichier d'aquifère (Profondeur et salinité variables)");
            EXPECT_EQ(f.SaveButton.Caption(), "Créer");
            EXPECT_FALSE(f.SaveAsButton.Visible);
            EXPECT_FALSE(f.TabSheetDescription.TabVisible);
            EXPECT_EQ(f.PageControlWT.ActivePage(), &f.TabSheetTable);
            EXPECT_TRUE(f.EditFileName.Focused());
            EXPECT_TRUE(f.RadioVariable.Checked());
            // The global description set above is English, yet the field shows the French text, so
            // the description is made in the current language.
            EXPECT_EQ(f.EditCreateDescription.Text(), "nappe variable");
            test::TypeCell(f.ObservationsGrid, GwtColDay, 1, "10");
            test::TypeCell(f.ObservationsGrid, GwtColDepth, 1, "1.2");
            // The table itself is complete by now, so the missing name is the one thing left to
            // refuse.
            user.ExpectMessage(HasSubstr("Le nom de fichier n'est pas encore spécifié"));
            f.SaveButton.Click();
            EXPECT_TRUE(f.Showing());
            test::TypeOver(f.EditFileName, "my delta");
            f.SaveButton.Click();
        });
    Language = 0;
    // The space in "my delta" is dropped and the extension added. The full path is built from the
    // same changed name.
    EXPECT_EQ(GroundWaterFile, "mydelta.GWT");
    EXPECT_EQ(GroundWaterFileFull, folder.Path("DATA/mydelta.GWT"));
    // The run starts on 1 January, before the single observation on day 10, and takes that
    // observation's 1.20 m.
    EXPECT_EQ(GroundWaterDepth, 120);
    EXPECT_THAT(folder.Read("DATA/mydelta.GWT"), HasSubstr("    10      1.20          0.0"));
}

// Leaving a new table by Cancel must not keep the 2.00 m offered in the field. The globals
// describe the absence of a table instead, with -9 as the depth that stands for none.
TEST_F(GroundwaterEditor, CancelInCreateModeDescribesNoTable) {
    test::OpenModal(
        user, *GroundWaterMenu, [] { OpenGroundWaterMenu(GroundWaterOpening::CreateConstant); },
        [&](TGroundWaterMenu& f) {
            EXPECT_TRUE(f.RadioConst.Checked());
            EXPECT_EQ(f.EditDepth.Text(), "  2.00");
            f.CancelButton.Click();
        });
    EXPECT_EQ(GroundWaterDescription, "no shallow groundwater table");
    EXPECT_EQ(GroundWaterDepth, -9);
}

// The salinity offered to new rows comes from the first observation, 1.5, and not from the later
// 2.0, and a day typed into an added row takes it over.
TEST_F(GroundwaterEditor, NewObservationsTakeTheWaterOfTheTablesFirstOne) {
    ProgramSettings.GroundwaterConstant = false;
    UseFile("Saline.GWT", "Saline\n     7.1   : Selvanor Version (August 2023)\n     2     : variable\n"
                          "     1\n     1\n  1901\n\n   Day    Depth (m)    ECw (dS/m)\n"
                          "====================================\n"
                          "    40      1.00          1.5\n   280      2.00          2.0\n");
    test::OpenModal(
        user, *GroundWaterMenu, [] { OpenGroundWaterMenu(GroundWaterOpening::Edit); },
        [&](TGroundWaterMenu& f) {
            f.PageControlWT.SelectTab(1);
            EXPECT_EQ(rt::Trim(f.EditECw.Text()), "1.5");
            ASSERT_TRUE(f.AddButton.Click());
            test::TypeCell(f.ObservationsGrid, GwtColDay, 3, "300");
            EXPECT_EQ(rt::Trim(f.ObservationsGrid.Cells(GwtColECw, 3)), "1.5");
            f.CancelButton.Click();
        });
    // An empty table offers fresh water.
    UseFile("Field.GWT", ConstantFile);
    test::OpenModal(
        user, *GroundWaterMenu, [] { OpenGroundWaterMenu(GroundWaterOpening::Edit); },
        [&](TGroundWaterMenu& f) {
            f.PageControlWT.SelectTab(1);
            // The constant table's own 2.0 dS/m is not carried over: what counts is that there are
            // no observations to take a value from.
            EXPECT_EQ(rt::Trim(f.EditECw.Text()), "0.0");
            f.CancelButton.Click();
        });
}

// Changes the kind and stores it under another name in one step. The table then in use is the new
// file, with the description typed in the dialog.
TEST_F(GroundwaterEditor, SaveAsWritesTheNewFileAndReadsItBack) {
    UseFile("Field.GWT", ConstantFile);
    test::OpenModal(
        user, *GroundWaterMenu, [] { OpenGroundWaterMenu(GroundWaterOpening::Edit); },
        [&](TGroundWaterMenu& f) {
            f.PageControlWT.SelectTab(1);
            f.RadioNoAquifer.Click();
            // The dialog opens inside the click on Save as, so the script for it has to be in
            // place first.
            user.OnModal("CopyMenu", [](ui::Form& c) {
                auto& copy = static_cast<TCopyMenu&>(c);
                test::TypeOver(copy.EditNewName, "dry");
                test::TypeOver(copy.EditDescription, "No table here");
                copy.CopyButton.Click();
            });
            f.SaveAsButton.Click();
        });
    EXPECT_EQ(GroundWaterFile, "dry.GWT");
    EXPECT_EQ(GroundWaterDescription, "No table here");
    EXPECT_EQ(GroundWaterDepth, -9);
    // The file of an absent table stops after the kind: it has no first day, no headings and no
    // rows.
    EXPECT_EQ(folder.Read("DATA/dry.GWT"), "No table here\r\n"
                                           "     7.1   : Selvanor Version (August 2023)\r\n"
                                           "     0     : no groundwater table\r\n");
}

// ---- chart ----

std::vector<const ui::DrawOp*> Polygons(const ui::Image& image, ui::TColor brush) {
    // The results point into the image's list of drawing operations, so they hold only until the
    // picture is drawn again. Tests fetch them anew after a change that redraws the chart.
    std::vector<const ui::DrawOp*> out;
    for (const ui::DrawOp& op : image.Picture.Ops)
        if (op.Kind == ui::DrawKind::Polygon && op.Brush.Color == brush) out.push_back(&op);
    return out;
}

// Draws the two kinds that have no observations, one after the other in the same window, so panels
// hidden for the absent table have to come back for the constant one.
TEST_F(GroundwaterEditor, ChartOfAbsentAndConstantTables) {
    test::OpenModal(
        user, *GroundWaterMenu, [] { OpenGroundWaterMenu(GroundWaterOpening::Edit); },
        [&](TGroundWaterMenu& f) {
            f.PageControlWT.SelectTab(2);
            EXPECT_FALSE(f.Plot.PanelDepth.Visible);
            EXPECT_FALSE(f.Plot.PanelSalinity.Visible);
            EXPECT_TRUE(f.Plot.LabelNoGwt.Visible);
            EXPECT_EQ(f.Plot.LabelNoGwt.Caption(), "no groundwater table");

            f.PageControlWT.SelectTab(1);
            f.RadioAquifer.Click();
            test::TypeOver(f.EditDepth, "1.5");
            f.EditDepth.Leave();
            f.PageControlWT.SelectTab(2);
            EXPECT_TRUE(f.Plot.PanelDepth.Visible);
            EXPECT_FALSE(f.Plot.LabelNoGwt.Visible);
            const auto blue = Polygons(f.Plot.ImageGwtDepth, ui::clBlue);
            // The area is 129 pixels high for 4 m, so 1.50 m lies at 129 * 1.5 / 4 = 48.4, drawn
            // at 48. The points go from bottom left over the two ends of the water line to bottom
            // right.
            ASSERT_EQ(blue.size(), 1u);
            // A band from 1.50 m down to the axis top of 4 m, across the whole width.
            EXPECT_EQ(blue[0]->Points, (std::vector<ui::TPoint>{{0, 129}, {0, 48}, {432, 48}, {432, 129}}));
            EXPECT_EQ(f.Plot.LabelDepthGuides[3]->Caption(), "4 m ");
            EXPECT_TRUE(f.Plot.PanelExcellent.Visible) << "no salt";
            EXPECT_FALSE(f.Plot.LabelEC.Visible);
            f.CancelButton.Click();
        });
}

TEST_F(GroundwaterEditor, ChartOfALinkedTableWithTheCropCycleAcrossTheYearEnd) {
    ProgramSettings.GroundwaterConstant = false;
    // Replaces the cycle of SetUp by one that starts in the year before the table's, so the chart
    // has to split the growing period in two bars.
    Crop.FirstCropDay = DateToDayNumber(1, 11, 2004);
    Crop.LastCropDay = DateToDayNumber(31, 3, 2005);
    UseFile("Delta.GWT", LinkedFile);
    test::OpenModal(
        user, *GroundWaterMenu, [] { OpenGroundWaterMenu(GroundWaterOpening::Edit); },
        [&](TGroundWaterMenu& f) {
            f.PageControlWT.SelectTab(2);
            EXPECT_TRUE(f.Plot.PanelYear.Visible);
            EXPECT_EQ(f.Plot.EditYear.Text(), "  2005");
            EXPECT_EQ(f.Plot.LabelDepthGuides[0]->Caption(), "2 m ") << "depths up to 4 m: axis top 8 m";
            EXPECT_EQ(f.Plot.LabelDepthGuides[3]->Caption(), "8 m ");
            // The growing period starts at the November position and continues from the left end.
            EXPECT_EQ(f.Plot.ShapeBar1.Left - TGwtPlot::AxisLeft,
                      static_cast<int>(rt::Round(432.0 * 304 / 365)));
            EXPECT_TRUE(f.Plot.ShapeBar2.Visible);
            EXPECT_TRUE(f.Plot.ShapeDotted.Visible);
            EXPECT_TRUE(f.Plot.ShapeRoot2.Visible);
            // The second bar covers January to March, 31 + 28 + 31 = 90 days, or about 107 of the
            // 432 pixels.
            EXPECT_EQ(f.Plot.ShapeBar2.Width, static_cast<int>(rt::Round(432.0 * 90 / 365)));
            // Observations at x 0, 432 (1 January 2006) and beyond: blue polygons join them.
            const auto blue = Polygons(f.Plot.ImageGwtDepth, ui::clBlue);
            ASSERT_FALSE(blue.empty());
            // Point 1 is the left end of the water line. At 129 pixels for 8 m, a depth of 1.00 m
            // lies at 16.1 and is drawn at 16.
            EXPECT_EQ(blue[0]->Points[1], (ui::TPoint{0, 16})) << "1.00 m of 8 m";
            // Salt in the first observation only: the salinity area is drawn.
            EXPECT_FALSE(f.Plot.PanelExcellent.Visible);
            EXPECT_EQ(f.Plot.LabelECTop.Caption(), "4 ");
            EXPECT_FALSE(Polygons(f.Plot.ImageGwtEC, ui::clGray).empty());
            // The year spin buttons move the window.
            f.Plot.SpinButtonYear.ClickUp();
            EXPECT_EQ(f.Plot.EditYear.Text(), "  2006");
            f.CancelButton.Click();
        });
}

// Without a year the observations repeat every year, so the line from October goes on to the next
// February. The chart shows that stretch twice, leaving at the right end and coming in at the
// left.
TEST_F(GroundwaterEditor, AnUnlinkedTableRunsOverTheYearEnd) {
    ProgramSettings.GroundwaterConstant = false;
    // Observations on 9 February (day 40) and 7 October (day 280), not linked to a year.
    UseFile("Cycle.GWT", "Cycle\n     7.1   : Selvanor Version (August 2023)\n     2     : variable\n"
                         "     1\n     1\n  1901\n\n   Day    Depth (m)    ECw (dS/m)\n"
                         "====================================\n"
                         "    40      1.00          0.0\n   280      2.00          0.0\n");
    test::OpenModal(
        user, *GroundWaterMenu, [] { OpenGroundWaterMenu(GroundWaterOpening::Edit); },
        [&](TGroundWaterMenu& f) {
            f.PageControlWT.SelectTab(2);
            const auto blue = Polygons(f.Plot.ImageGwtDepth, ui::clBlue);
            // Day 1 lies at the left edge, so a day's position is (day - 1) / 365 of the width:
            // day 40 gives 46 and day 280 gives 330.
            const int x40 = static_cast<int>(rt::Round(39 / 365.0 * 432));
            const int x280 = static_cast<int>(rt::Round(279 / 365.0 * 432));
            // One polygon joins day 40 to day 280, and the stretch across the year's end takes
            // two.
            ASSERT_EQ(blue.size(), 3u);
            EXPECT_EQ(blue[0]->Points[1].X, x40);
            EXPECT_EQ(blue[0]->Points[2].X, x280);
            // October to next February: to beyond the right end, then again from the left end.
            EXPECT_EQ(blue[1]->Points[1].X, x280);
            // Next February's observation is day 405, at about pixel 478, beyond the 432 pixels of
            // the chart.
            EXPECT_GT(blue[1]->Points[2].X, 432);
            EXPECT_LT(blue[2]->Points[1].X, 0);
            EXPECT_EQ(blue[2]->Points[2].X, x40);
            // The groundwater of the run's first day (1 January) lies on the chart's line at its left end:
            // 86 of the 125 days from 7 October to 9 February.
            EXPECT_EQ(GroundWaterDepth, 200 - 69);
            const ui::TPoint a = blue[2]->Points[1], b = blue[2]->Points[2];
            // Reads the height of the drawn line at x = 0 from its two ends. The checks above put
            // one end left of 0 and the other at x40, so the division is never by zero.
            const double yAtLeftEnd = a.Y + static_cast<double>(b.Y - a.Y) * (0 - a.X) / (b.X - a.X);
            // Ties the drawing to the value the run uses: 1.31 m on an axis of 4 m. One pixel is
            // allowed because the ends of the line are rounded to whole pixels.
            EXPECT_NEAR(yAtLeftEnd, f.Plot.ImageGwtDepth.Height * 1.31 / 4, 1.0);
            f.CancelButton.Click();
        });
}

} // namespace

namespace {

// Brings up each arrangement of the window in turn, as panels that are hidden together with their
// page or kind can only be judged while they show.
TEST_F(GroundwaterEditor, EveryLayoutIsUsableInBothLanguages) {
    for (int language : {0, 1}) {
        Language = language;
        test::OpenModal(
            user, *GroundWaterMenu, [] { OpenGroundWaterMenu(GroundWaterOpening::CreateVarying); },
            [&](TGroundWaterMenu& f) {
                // Opens the panel for the first day, so that it is part of the layout checked
                // next.
                f.Day1Button.Click();
                test::ExpectUsableLayout(f, "create, variable");
                f.RadioConst.Click();
                test::ExpectUsableLayout(f, "create, constant");
                f.PageControlWT.SelectTab(2);
                test::ExpectUsableLayout(f, "chart");
                // The growing period's name stands clear of its bar, which may start on the axis's first day.
                const ui::Label& name = f.Plot.LabelGrowingPeriod;
                EXPECT_LE(name.Left + name.Width, f.Plot.PanelTime.Left);
                // The French word has to fit the label's width in both passes, measured with the
                // font the label really uses.
                EXPECT_LE(ui::App().CurrentDriver().TextWidth(name.Font, "croissance"), name.Width);
                f.CancelButton.Click();
            });
    }
    Language = 0;
}

} // namespace

// A table of more observations than the Add button reaches, as the run reads it whole: the editor holds
// them all, and a save of a changed description writes every one back.
TEST_F(GroundwaterEditor, HoldsEveryObservationOfALongTableAndSavesThemAll) {
    std::string text = "Daily water table\n"
                       "     7.1   : Selvanor Version (August 2023)\n"
                       "     2     : variable groundwater table\n"
                       "     1     : first day of observations\n"
                       "     1     : first month of observations\n"
                       "  2005     : first year of observations (1901 if not linked to a specific year)\n"
                       "\n"
                       "   Day    Depth (m)    ECw (dS/m)\n"
                       "====================================\n";
    // Gives the even days 2 to 300, with depths that run through 1.00 to 1.80 m: day 10 in the
    // loop gives 10 % 9 / 10.0 = 0.1, so 1.10 m. Neighbouring rows differ, so a lost or shifted
    // row shows up.
    for (int day = 1; day <= 150; ++day)
        text += rt::FormatInt(2 * day, 6) + rt::FormatReal(1.0 + day % 9 / 10.0, 10, 2) + "          0.5\n";
    UseFile("Daily.GWT", text);
    const std::string path = folder.Path("DATA/Daily.GWT");
    // Compares the rows as the program reads them, not as text, so that a change of layout by the
    // writer does not count as a difference.
    const auto rows = [](const std::string& file) {
        std::vector<std::string> read;
        for (const GroundwaterFileRows::Row& r : ReadGroundwaterFile(file).Rows)
            read.push_back(std::to_string(r.Day) + " " + rt::FloatToStr(r.Depth) + " " +
                           rt::FloatToStr(r.ECw));
        return read;
    };
    const std::vector<std::string> before = rows(path);
    // Stops here if the reader itself returns fewer rows, as two equally shortened lists would
    // otherwise compare as equal in the end.
    ASSERT_EQ(before.size(), 150u);
    test::OpenModal(
        user, *GroundWaterMenu, [] { OpenGroundWaterMenu(GroundWaterOpening::Edit); },
        [&](TGroundWaterMenu& f) {
            EXPECT_EQ(Days(f).size(), 150u);
            // Changes only the description, so the save rewrites the file while the observations
            // themselves are not edited.
            test::TypeOver(f.EditDescription, "Daily water table, checked");
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            f.SaveButton.Click();
        });
    EXPECT_EQ(GroundWaterDescription, "Daily water table, checked");
    EXPECT_EQ(rows(path), before);
}
