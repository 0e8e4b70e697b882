// The field data editor as a user works in it: the current file shown, cells checked as they are left,
// rows added, sorted and removed, the first day and the sampled depth, and the exits that write the file.
#include "results/windows/ObsInput.h"
#include "support/ConfirmAnswer.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/ValidatedInput.h"
#include "results/ObservationFile.h"
#include "results/windows/ResultsForms.h"
#include "runtime/Numbers.h"
#include "shell/ShellForms.h"
#include "support/FieldInput.h"
#include "support/GridInput.h"
#include "support/LayoutCheck.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/TextHelpers.h"

#include <fstream>
#include <functional>
#include <sstream>

using testing::HasSubstr;

namespace {

// Drives the field data editor through a scripted user and checks what it shows, what it asks and
// the exact bytes it saves. A test first points the global current file at one written in the
// program folder, or at "(None)", then opens the modal window with a callback that types, clicks
// and checks while the window is up. Messages and nested dialogs come up inside those clicks, so
// their expected texts and answers are registered beforehand. Once the window has closed, the
// globals and the file on disk are compared with what was typed. The globals outlive a test, so
// the fixture sets them anew each time.
const std::string Heads = "\n"
                          "   Day    Canopy cover (%)    dry Biomass (ton/ha)    Soil water content (mm)\n"
                          "            Mean     Std         Mean       Std           Mean      Std\n"
                          "=============================================================================\n";

// First day 15 April 2014, sampled depth 1.20 m, every data field a distinct value.
const std::string TrialFile =
    "Maize trial, plot 3\n"
    "     7.1   : Selvanor Version (August 2023)\n"
    "     1.20  : depth of sampled soil profile\n"
    "    15     : first day of observations\n"
    "     4     : first month of observations\n"
    "  2014     : first year of observations (1901 if not linked to a specific year)\n" +
    Heads +
    "     1      12.5     1.5         0.125    0.011          210.4      5.2\n"
    "    12      -9.0    -9.0         2.350    0.125           -9.0     -9.0\n"
    "    40      85.0    -9.0        14.000   -9.000          188.8     12.7\n";

// Not linked to a year: first day 5 March 1901.
const std::string AnyYearFile =
    "Any year\n"
    "     7.1   : Selvanor Version (August 2023)\n"
    "     0.50  : depth of sampled soil profile\n"
    "     5     : first day of observations\n"
    "     3     : first month of observations\n"
    "  1901     : first year of observations (1901 if not linked to a specific year)\n" +
    Heads + "     1      40.0    -9.0        -9.000   -9.000           -9.0     -9.0\n";

// Puts a CR before each LF, so "a\nb" becomes "a\r\nb" and the texts above can be compared with
// the bytes on disk. Give it texts with bare LF: one that already has CR LF would end up with two
// CRs.
std::string WithCRLF(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// Holds the program folder and the scripted user of one test. GoogleTest builds a new fixture for
// each test, but the forms, the language and the names of the current file are globals that it
// does not reset, which is why SetUp assigns them and each test calls UseFile or UseNoFile before
// it opens the editor.
class FieldDataEditor : public testing::Test {
protected:
    // Declared before the user, so it is constructed first and destroyed last: the folder is still
    // there while the scripted user is taken down.
    test::ProgramFolder folder;
    test::ScriptedUser user;

    // The forms are reached through global pointers such as ObsInputForm and ConfirmForm, so they
    // have to be created before a test dereferences them.
    void SetUp() override {
        CreateShellDialogs();
        CreateResultsForms();
        Language = 0;
        // Without a file the editor takes its first day from here, so day 40 is shown as 9
        // February 2014. The year is also the one given back when observations are linked to a
        // year again.
        Simulation.FirstSimDay = DateToDayNumber(1, 1, 2014);
        // The depth proposed when there is no file: the tests without a file expect 1.10 on screen
        // and in the saved header.
        Crop.Zmax = 1.1;
        DialogAccepted = false;
    }
    // Several tests end with Language at 1; without this the French texts would carry over into
    // whatever runs next in the same process.
    void TearDown() override { Language = 0; }

    // Writes the text under OBS and makes it the current file by setting the three globals
    // directly, without going through the program's own choice of a file. The name and the full
    // path must agree, since the editor's results are checked against both.
    void UseFile(const std::string& name, const std::string& text) {
        folder.Write("OBS/" + name, text);
        ObservationsFile = name;
        ObservationsFileFull = ObsPath + name;
        // The description is the first line of the file, here "Maize trial, plot 3" for TrialFile.
        // A text without a line end would be taken whole, because find then returns npos.
        ObservationsDescription = text.substr(0, text.find('\n'));
    }
    // "(None)" in both names stands for no current file. The editor then opens on nine empty rows,
    // with the first day of the simulation and the rooting depth of the crop.
    void UseNoFile() {
        ObservationsFile = "(None)";
        ObservationsFileFull = "(None)";
        ObservationsDescription = "No field observations";
    }

    // Types into a cell of the observations page, bringing the page to the front first.
    static void TypeObservation(TObsInputForm& f, int col, int row, const std::string& text) {
        if (f.PageObs.ActivePage() != &f.TabObs) test::SelectPage(f.TabObs);
        test::TypeCell(f.ObservationsGrid, col, row, text);
    }
    // Collects the trimmed cells of one column from the rows that have a day number. The day
    // decides, not the cell itself, so an empty value in a dated row comes back as "": days 40 and
    // 50 with only the second measured give {"", "30.0"}. Rows without a day are skipped, so a
    // position in the result need not match a grid row.
    static std::vector<std::string> Column(const TObsInputForm& f, int col) {
        std::vector<std::string> cells;
        // Row 0 holds the headings and is counted by RowCount, so three observations make a
        // RowCount of 4.
        for (int r = 1; r < f.ObservationsGrid.RowCount(); ++r)
            if (!rt::Trim(f.ObservationsGrid.Cells(ObsColDayNr, r)).empty())
                cells.push_back(rt::Trim(f.ObservationsGrid.Cells(col, r)));
        return cells;
    }
    static std::vector<std::string> Days(const TObsInputForm& f) { return Column(f, ObsColDayNr); }
};

using Cells = std::vector<std::string>;

TEST_F(FieldDataEditor, ShowsTheCurrentFileInBothLanguagesAndClosesUnchangedWithoutAQuestion) {
    // Written once for both passes of the loop: the second language opens the same file, which the
    // first pass must have left as it was.
    UseFile("Trial.OBS", TrialFile);
    for (int language : {0, 1}) {
        Language = language;
        const bool fr = language == 1;
        test::OpenModal(
            user, *ObsInputForm, [&] { OpenObsInputForm(ObsInputOpening::Edit); },
            [&](TObsInputForm& f) {
                EXPECT_EQ(f.Caption(), fr ? "  Données de terrain " : "  Field data ");
                EXPECT_EQ(f.MainMenuButton.Caption(), fr ? "Menu Principal" : "Main Menu");
                EXPECT_EQ(f.SaveAsButton.Caption(), fr ? "Enregistrer sous" : "Save as");
                EXPECT_EQ(f.TabObs.Caption(), fr ? " Données de terrain  " : " Field data  ");
                EXPECT_EQ(f.LabelObs6.Caption(),
                          fr ? "Biomasse sèche au-dessus du sol  (B)" : "dry above-ground Biomass (B)");
                EXPECT_EQ(f.UndoButton.Caption(),
                          fr ? "Effacer toutes les observations" : "Clear measurements");
                EXPECT_EQ(f.ComboMonth1Obs.Text(), fr ? "Avril" : "April");
                EXPECT_EQ(f.ObservationsGrid.Cells(ObsColDayNr, 0), fr ? "numéro jour" : "day number");
                EXPECT_EQ(f.ObservationsGrid.Cells(ObsColBStd, 0), fr ? " écart-type" : "    st dev ");
                EXPECT_EQ(f.PageObs.ActivePage(), &f.TabDescription);
                EXPECT_TRUE(f.TabDescription.TabVisible);
                EXPECT_FALSE(f.CreatePanel.Visible);
                EXPECT_TRUE(f.MainMenuButton.Focused());
                EXPECT_EQ(f.FileNameEdit.Text(), "Trial.OBS");
                EXPECT_EQ(f.ObsDescriptionEdit.Text(), "Maize trial, plot 3");
                // Three observation rows; dates in the window's language.
                EXPECT_EQ(f.ObservationsGrid.RowCount(), 4);
                // Row 2 is day 12. Its date is the first day plus 11, so 15 April gives 26 April,
                // and its canopy cover of -9.0 in the file is shown as an empty cell. Column 4,
                // the canopy cover deviation, is left out of the comparison.
                EXPECT_EQ(Cells({f.ObservationsGrid.Cells(0, 2), f.ObservationsGrid.Cells(1, 2),
                                 f.ObservationsGrid.Cells(2, 2), f.ObservationsGrid.Cells(3, 2),
                                 f.ObservationsGrid.Cells(5, 2), f.ObservationsGrid.Cells(6, 2)}),
                          Cells({"   2", fr ? "26 Avril 2014" : "26 April 2014", "        12", "",
                                 "     2.350", "     0.125"}));
                // The list counts from 0, so index 14 is the 15th.
                EXPECT_EQ(f.ComboDay1Obs.ItemIndex(), 14);
                EXPECT_EQ(f.EditYear1Obs.Text(), "  2014");
                EXPECT_FALSE(f.LinkCheckBox.Checked());
                EXPECT_EQ(f.EditZsoil.Text(), "  1.20");
                EXPECT_FALSE(f.GroupBoxDay1.Visible);
                // Tab 1 is the page of the observations. The panel of the first day is opened as
                // well, so that the layout check sees it together with the table.
                f.PageObs.SelectTab(1);
                EXPECT_TRUE(f.Day1Button.Click());
                test::ExpectUsableLayout(f, fr ? "French" : "English");
                // Opening the panel and changing pages are not edits, so the window closes here
                // without asking.
                EXPECT_TRUE(f.MainMenuButton.Click());
            });
        EXPECT_FALSE(ObsInputForm->Showing());
        EXPECT_TRUE(user.Messages().empty());
        // Compared with CR LF although UseFile was given bare LF: the file has those line ends on
        // disk before the editor touches it.
        EXPECT_EQ(folder.Read("OBS/Trial.OBS"), WithCRLF(TrialFile));
        EXPECT_FALSE(DialogAccepted);
    }
}

TEST_F(FieldDataEditor, ChecksEachCellAsItIsLeft) {
    // One entry typed into row 1, with the text the cell must show once it is left, padded as in
    // the grid, and the message that must come up.
    struct Case {
        int Col;
        const char* Typed;
        const char* Shown;
        const char* Message; // empty: none
    };
    // The cases run in this order on the same row, and the order matters. The day comes first
    // because values in a row without a day do not stay, and each mean comes before its deviation
    // because a deviation without a mean is dropped. A refused text falls back on the value left
    // by the case before it: "abc" gives back the 2.0 typed just above.
    const Case cases[] = {
        {ObsColDayNr, "4000", "      3650", "ERROR:\nday number: value is larger than Maximum (=3650)"},
        {ObsColDayNr, "0", "         1", "ERROR:\nday number: value is smaller than Minimum (= 1)"},
        {ObsColDayNr, "7.4", "         7", ""},
        {ObsColCCMean, "-5", "      0.0", "ERROR:\ncanopy cover mean: value is smaller than Minimum (= 0)"},
        {ObsColCCMean, "100.04", "    100.0", ""}, // kept as the 100.0 shown, within the limit
        // Text is refused and the cell given back, never taken as a value nobody typed.
        {ObsColCCStd, "2", "      2.0", ""},
        {ObsColCCStd, "abc", "      2.0", "ERROR:\ncanopy cover st dev: \"abc\" is not a number"},
        {ObsColBMean, "600", "   500.000", "ERROR:\nbiomass mean: value is larger than Maximum (=500)"},
        // Shown with three decimals, 500.04 is kept as typed and lies beyond the limit.
        {ObsColBMean, "500.04", "   500.000", "ERROR:\nbiomass mean: value is larger than Maximum (=500)"},
        {ObsColBStd, "0.1254", "     0.125", ""},
        {ObsColSWCMean, "50", "     50.0", ""},
        {ObsColSWCMean, "x", "     50.0", "ERROR:\nsoil water content mean: \"x\" is not a number"},
        {ObsColSWCStd, "3000.2", "   3000.0",
         "ERROR:\nsoil water content st dev: value is larger than Maximum (=3000)"},
    };
    UseNoFile(); // first day 1 January 2014: days up to 3650
    test::OpenModal(
        user, *ObsInputForm, [&] { OpenObsInputForm(ObsInputOpening::Edit); },
        [&](TObsInputForm& f) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.Typed);
                // Looks at the first character: for an empty text that is the terminating zero, so
                // no message is expected. The expectation has to be in place before the typing,
                // since the message comes up as the cell is left.
                if (*c.Message) user.ExpectMessage(testing::StrEq(c.Message));
                TypeObservation(f, c.Col, 1, c.Typed);
                EXPECT_EQ(f.ObservationsGrid.Cells(c.Col, 1), c.Shown);
            }
            // The date follows the day number typed.
            EXPECT_EQ(f.ObservationsGrid.Cells(ObsColDate, 1), "7 January 2014");
            f.CancelButton.Click();
        });

    // Not linked to a year: at most 365, and the message in French.
    Language = 1;
    // The year 1901 in this file marks observations that are not linked to a year, which brings
    // the highest day number down from 3650 to 365.
    UseFile("Any.OBS", AnyYearFile);
    test::OpenModal(
        user, *ObsInputForm, [&] { OpenObsInputForm(ObsInputOpening::Edit); },
        [&](TObsInputForm& f) {
            user.ExpectMessage(
                testing::StrEq("ERREUR:\nnuméro jour : la valeur est plus grande que le Maximum (=365)"));
            TypeObservation(f, ObsColDayNr, 1, "400");
            EXPECT_EQ(f.ObservationsGrid.Cells(ObsColDayNr, 1), "       365");
            TypeObservation(f, ObsColDayNr, 1, "20");
            // Day 20 counted from 5 March is 24 March. No year is shown, but the blank before it
            // remains, and the cell is compared untrimmed.
            EXPECT_EQ(f.ObservationsGrid.Cells(ObsColDate, 1), "24 Mars ");
            // A refusal does not show the group label over the heading "moyenne": it names the variable.
            user.ExpectMessage(testing::StrEq(
                "ERREUR:\nmoyenne du couvert végétal : la valeur est plus grande que le Maximum (=100)"));
            TypeObservation(f, ObsColCCMean, 1, "120");
            user.ExpectMessage(
                testing::StrEq("ERREUR:\nécart-type de la biomasse : \"abc\" n'est pas un nombre"));
            // Read before the typing, so that the check is on the cell getting back whatever it
            // held. Here that is an empty cell, as the file has -9.000 for this deviation.
            const std::string held = f.ObservationsGrid.Cells(ObsColBStd, 1);
            TypeObservation(f, ObsColBStd, 1, "abc");
            EXPECT_EQ(f.ObservationsGrid.Cells(ObsColBStd, 1), held);
            user.ExpectMessage(testing::HasSubstr("écart-type de la teneur en eau du sol : "));
            // A decimal comma also brings up a message. Only its naming of the column is checked
            // here, not the reason it gives.
            TypeObservation(f, ObsColSWCStd, 1, "4,5");
            f.CancelButton.Click();
        });
}

TEST_F(FieldDataEditor, KeepsRowsInOrderOfDayWithoutRepeatsOrLoneDeviations) {
    UseNoFile();
    test::OpenModal(
        user, *ObsInputForm, [&] { OpenObsInputForm(ObsInputOpening::Edit); },
        [&](TObsInputForm& f) {
            EXPECT_EQ(f.SaveAsButton.Caption(), "Save on disk");
            EXPECT_FALSE(f.ObsDescriptionEdit.Visible);
            EXPECT_EQ(f.ObservationsGrid.RowCount(), 10);
            TypeObservation(f, ObsColDayNr, 1, "50");
            TypeObservation(f, ObsColCCMean, 1, "30");
            // Day 40 is typed below day 50 and ends up above it, so from here on row 1 is day 40
            // and row 2 is day 50 with its 30 %.
            TypeObservation(f, ObsColDayNr, 2, "40"); // moves above the row of day 50, which keeps its value
            EXPECT_EQ(Days(f), Cells({"40", "50"}));
            EXPECT_EQ(Column(f, ObsColCCMean), Cells({"", "30.0"}));
            // Counted from 1 January 2014: day 40 is 31 days of January and 9 of February, and day
            // 50 falls ten days later.
            EXPECT_EQ(Column(f, ObsColDate), Cells({"9 February 2014", "19 February 2014"}));
            // The row that already held day 50 is the upper one, so its 30.0 survives and the row
            // just typed, which has no values, disappears.
            TypeObservation(f, ObsColDayNr, 3, "50"); // the lower of the two rows of day 50 goes
            EXPECT_EQ(Days(f), Cells({"40", "50"}));
            EXPECT_EQ(Column(f, ObsColCCMean), Cells({"", "30.0"}));

            // A standard deviation without its mean is dropped as soon as a cell is left.
            TypeObservation(f, ObsColBStd, 1, "0.5");
            EXPECT_EQ(f.ObservationsGrid.Cells(ObsColBStd, 1), "");
            // A value in a row without a day number does not stay.
            TypeObservation(f, ObsColCCMean, 5, "20");
            // Row 5 has no day, and without one the value could not be placed on a date or written
            // to the file.
            EXPECT_EQ(f.ObservationsGrid.Cells(ObsColCCMean, 5), "");

            // Delete empties the cell; a day typed in the last row offers a new row.
            f.ObservationsGrid.SelectCell(ObsColCCMean, 2);
            f.ObservationsGrid.PressKey(ui::VK_DELETE);
            EXPECT_EQ(f.ObservationsGrid.Cells(ObsColCCMean, 2), "");
            // Row 9 is the last of the nine rows offered. Sorting then brings day 70 up behind
            // days 40 and 50, while the table has grown to ten rows plus the headings.
            TypeObservation(f, ObsColDayNr, 9, "70");
            EXPECT_EQ(f.ObservationsGrid.RowCount(), 11);
            EXPECT_EQ(f.ObservationsGrid.Cells(ObsColNr, 10), "  10");
            EXPECT_EQ(Days(f), Cells({"40", "50", "70"}));

            f.UndoButton.Click();
            EXPECT_TRUE(Days(f).empty());
            // Although rows were typed and cleared again, an empty table without a file leaves
            // nothing to save, so no answer to a question is prepared.
            f.MainMenuButton.Click(); // nothing to keep: closes
        });
    EXPECT_FALSE(ObsInputForm->Showing());
}

// A day typed out of order moves its row only when the row is left (or with Enter, which the cursor
// follows), so that the values typed next go into the observation of that day.
TEST_F(FieldDataEditor, RowsMoveIntoOrderOnlyWhenTheRowIsLeft) {
    UseNoFile();
    test::OpenModal(
        user, *ObsInputForm, [&] { OpenObsInputForm(ObsInputOpening::Edit); },
        [&](TObsInputForm& f) {
            ui::StringGrid& g = f.ObservationsGrid;
            TypeObservation(f, ObsColDayNr, 1, "40");
            TypeObservation(f, ObsColDayNr, 2, "60");
            TypeObservation(f, ObsColCCMean, 2, "50");
            // Day 30 in the third row, then across to its canopy cover, as a person moves with the keys.
            ASSERT_TRUE(g.EditCell(ObsColDayNr, 3, "30"));
            EXPECT_EQ(rt::Trim(g.Cells(ObsColDayNr, 3)), "30") << "no row moves while it is typed";
            g.PressKey(ui::VK_RIGHT);
            // The cursor is still in row 3, and so is day 30. Had the rows been sorted at this
            // point, row 3 would be day 60, and the 20 typed next would overwrite its 50.
            EXPECT_EQ(g.Row(), 3);
            ASSERT_TRUE(g.EditCell(ObsColCCMean, 3, "20"));
            // Going to another row is what triggers the sorting: day 30 moves from row 3 to row 1
            // and takes its 20.0 along.
            ASSERT_TRUE(g.SelectCell(ObsColDayNr, 5)); // the row is left
            EXPECT_EQ(Days(f), Cells({"30", "40", "60"}));
            EXPECT_EQ(Column(f, ObsColCCMean), Cells({"20.0", "", "50.0"})) << "day 60 keeps its 50 %";

            // Enter puts the row in order at once, and the cursor goes with it.
            TypeObservation(f, ObsColDayNr, 4, "35");
            EXPECT_EQ(Days(f), Cells({"30", "35", "40", "60"}));
            // Day 35 was typed in row 4 and belongs between 30 and 40, which is row 2. The next
            // value is typed at g.Row(), so it reaches day 35 only if the cursor has followed.
            EXPECT_EQ(g.Row(), 2);
            ASSERT_TRUE(g.EditCell(ObsColCCMean, g.Row(), "25"));
            g.PressKey(ui::VK_RETURN);
            EXPECT_EQ(Column(f, ObsColCCMean), Cells({"20.0", "25.0", "", "50.0"}));
            f.CancelButton.Click();
        });
}

TEST_F(FieldDataEditor, AddsRowsUpToOneHundred) {
    // Without a file the table starts with nine rows, which the counts below build on.
    UseNoFile();
    test::OpenModal(
        user, *ObsInputForm, [&] { OpenObsInputForm(ObsInputOpening::Edit); },
        [&](TObsInputForm& f) {
            f.PageObs.SelectTab(1);
            f.ComboBoxAdd.Pick(9); // 10 rows at a time
            // Eight clicks of 10 rows on top of the first 9 give 89. The headings are taken off
            // RowCount in each comparison.
            for (int i = 0; i < 8; ++i)
                f.AddButton.Click();
            EXPECT_EQ(f.ObservationsGrid.RowCount() - 1, 89);
            f.ComboBoxAdd.Pick(5); // 6 rows: 95, and no room for 6 more
            f.AddButton.Click();
            EXPECT_EQ(f.ObservationsGrid.RowCount() - 1, 95);
            // Index 4 stands for 5 rows, since the list starts at one row. With 95 of 100 rows in
            // use the choice of 6 no longer fits, so the editor lowers it to what is left.
            EXPECT_EQ(f.ComboBoxAdd.ItemIndex(), 4);
            EXPECT_TRUE(f.AddButton.Enabled);
            f.ComboBoxAdd.Pick(9);
            // The list is set back to 10 rows by hand, so the limit of 100 has to be kept by the
            // button itself and not only by the choice on offer.
            f.AddButton.Click(); // only 5 are added
            EXPECT_EQ(f.ObservationsGrid.RowCount() - 1, 100);
            EXPECT_EQ(f.ObservationsGrid.Cells(ObsColNr, 100), " 100");
            EXPECT_FALSE(f.AddButton.Enabled);
            EXPECT_EQ(f.ComboBoxAdd.ItemIndex(), 0);
            f.CancelButton.Click();
        });
    // The same form object is shown again, so the disabled button and the 100 rows of the last
    // showing must be undone when it opens.
    test::OpenModal(
        user, *ObsInputForm, [&] { OpenObsInputForm(ObsInputOpening::Edit); },
        [&](TObsInputForm& f) {
            EXPECT_EQ(f.ObservationsGrid.RowCount() - 1, 9);
            EXPECT_TRUE(f.AddButton.Enabled) << "a new showing has room again";
            f.CancelButton.Click();
        });
}

TEST_F(FieldDataEditor, FirstDayOfObservationsAndTheLinkToAYear) {
    // Keeps the header of TrialFile, with its first day of 15 April 2014, and puts two other rows
    // under it. The cut is found by the text of the first row: if that row is changed in
    // TrialFile, find returns npos and the whole file stays in front of these rows.
    const std::string twoRows = TrialFile.substr(0, TrialFile.find("     1      12.5")) +
                                "    20      10.0    -9.0        -9.000   -9.000           -9.0     -9.0\n"
                                "   380      90.0    -9.0        -9.000   -9.000           -9.0     -9.0\n";
    UseFile("Trial.OBS", twoRows);
    test::OpenModal(
        user, *ObsInputForm, [&] { OpenObsInputForm(ObsInputOpening::Edit); },
        [&](TObsInputForm& f) {
            f.PageObs.SelectTab(1);
            f.Day1Button.Click();
            EXPECT_TRUE(f.GroupBoxDay1.Visible);
            // Day 20 is 19 days after 15 April, so 4 May. Day 380 is 379 days after it: 365 lead
            // to 15 April 2015 and 14 more to 29 April.
            EXPECT_EQ(Column(f, ObsColDate), Cells({"4 May 2014", "29 April 2015"}));

            f.LinkCheckBox.Click(); // not linked: 1901, days folded into one year and sorted
            EXPECT_FALSE(f.EditYear1Obs.Visible);
            EXPECT_EQ(ObsDay1, DateToDayNumber(15, 4, 1901));
            // Day 380 loses 365 and becomes day 15, which now comes before day 20. The canopy
            // covers checked next must have moved with their days.
            EXPECT_EQ(Days(f), Cells({"15", "20"}));
            EXPECT_EQ(Column(f, ObsColCCMean), Cells({"90.0", "10.0"}));
            EXPECT_EQ(Column(f, ObsColDate), Cells({"29 April", "4 May"}));

            f.LinkCheckBox.Click(); // linked again: the year of the simulation
            EXPECT_TRUE(f.EditYear1Obs.Visible);
            EXPECT_EQ(f.EditYear1Obs.Text(), "  2014");
            // Linking again does not undo the folding: the observation that was on 29 April 2015
            // stays day 15 and now falls in 2014.
            EXPECT_EQ(Column(f, ObsColDate), Cells({"29 April 2014", "4 May 2014"}));

            // Only the starting point moves; the day numbers 15 and 20 stay, so the dates become
            // 14 and 19 days after 15 January.
            f.ComboMonth1Obs.Pick(0); // 15 January
            EXPECT_EQ(ObsDay1, DateToDayNumber(15, 1, 2014));
            EXPECT_EQ(Column(f, ObsColDate), Cells({"29 January 2014", "3 February 2014"}));

            test::TypeOver(f.EditYear1Obs, "1850");
            user.ExpectMessage(HasSubstr("value is smaller than Minimum"));
            f.EditYear1Obs.PressKey(ui::VK_RETURN);
            // The lowest year is 1902, because 1901 is kept for observations without a year.
            EXPECT_EQ(f.EditYear1Obs.Text(), "  1902");
            user.ExpectMessage(HasSubstr("\"next\" is not a number"));
            test::TypeOver(f.EditYear1Obs, "next");
            f.EditYear1Obs.PressKey(ui::VK_RETURN);
            EXPECT_EQ(f.EditYear1Obs.Text(), "  1902") << "text that is not a number leaves the year";
            EXPECT_EQ(ObsDay1, DateToDayNumber(15, 1, 1902));

            f.CloseDButton.Click();
            EXPECT_FALSE(f.GroupBoxDay1.Visible);
            f.CancelButton.Click();
        });
}

TEST_F(FieldDataEditor, SampledDepthIsCheckedAndComparedToTheCentimetre) {
    UseFile("Trial.OBS", TrialFile);
    test::OpenModal(
        user, *ObsInputForm, [&] { OpenObsInputForm(ObsInputOpening::Edit); },
        [&](TObsInputForm& f) {
            f.PageObs.SelectTab(1);
            // Kept to compare with after the refusal, which must give back the very text that was
            // shown.
            const std::string depth = f.EditZsoil.Text();
            user.ExpectMessage(HasSubstr("\"x\" is not a number"));
            test::TypeOver(f.EditZsoil, "x");
            f.EditZsoil.Leave();
            EXPECT_EQ(f.EditZsoil.Text(), depth) << "text that is not a number leaves the depth";
            user.ExpectMessage(HasSubstr("value is larger than Maximum"));
            test::TypeOver(f.EditZsoil, "7");
            f.EditZsoil.PressKey(ui::VK_RETURN);
            EXPECT_EQ(f.EditZsoil.Text(), "  5.00");
            // At the upper limit of 5 m the step up has no effect. The stored ObsDepth is checked
            // as well as the text.
            f.SpinButtonZ.ClickUp();
            EXPECT_DOUBLE_EQ(ObsDepth, 5.0);
            test::TypeOver(f.EditZsoil, "0.21");
            f.EditZsoil.Leave();
            f.SpinButtonZ.ClickDown();
            // The first click goes from 0.21 to the lower limit of 0.20, and the second has to
            // stay there. One step up then returns to 0.21, so a step is one centimetre.
            f.SpinButtonZ.ClickDown();
            EXPECT_EQ(f.EditZsoil.Text(), "  0.20");
            f.SpinButtonZ.ClickUp();
            EXPECT_EQ(f.EditZsoil.Text(), "  0.21");

            // 1.204 m is the stored 1.20 m to the centimetre: no question.
            test::TypeOver(f.EditZsoil, "1.204");
            f.EditZsoil.Leave();
            EXPECT_TRUE(f.MainMenuButton.Click());
        });
    EXPECT_FALSE(ObsInputForm->Showing());
}

TEST_F(FieldDataEditor, TheConfirmDialogDecidesWhatIsWritten) {
    UseFile("Trial.OBS", TrialFile);
    const std::string path = folder.Path("OBS/Trial.OBS");

    // Cancel keeps the window open with what was typed; No closes and writes nothing.
    test::OpenModal(
        user, *ObsInputForm, [&] { OpenObsInputForm(ObsInputOpening::Edit); },
        [&](TObsInputForm& f) {
            // An edit that would show in the file if either of the two answers below wrote it.
            TypeObservation(f, ObsColCCStd, 3, "4.5");
            test::AnswerConfirm(user, &TConfirmForm::BitBtnCancel);
            f.MainMenuButton.Click();
            EXPECT_TRUE(f.Showing());
            // The flag has to survive a cancelled exit. Without it the next click on Main Menu
            // would close the window and lose the 4.5 without a question.
            EXPECT_TRUE(f.ObsWarnOnClose);
            EXPECT_EQ(f.ObservationsGrid.Cells(ObsColCCStd, 3), "      4.5");
            // The question has been answered by now, but its form is a global that lives on, so
            // its captions can still be read.
            EXPECT_EQ(ConfirmForm->LabelQuestion.Caption(), "Save changes");
            EXPECT_EQ(ConfirmForm->LabelFileType.Caption(), "to Observations File ?");
            test::AnswerConfirm(user, &TConfirmForm::BitBtnNo);
            f.MainMenuButton.Click();
        });
    EXPECT_FALSE(ObsInputForm->Showing());
    EXPECT_EQ(test::ReadBytes(path), WithCRLF(TrialFile));

    // Yes stores the description, first day, depth and rows and rewrites the file; a day typed without a
    // mean is kept as it is shown.
    test::OpenModal(
        user, *ObsInputForm, [&] { OpenObsInputForm(ObsInputOpening::Edit); },
        [&](TObsInputForm& f) {
            // Done first because the editor opens on the page of the description; the next line
            // brings the table to the front.
            test::TypeOver(f.ObsDescriptionEdit, "Maize trial, plot 3b");
            TypeObservation(f, ObsColCCStd, 3, "4.5");
            TypeObservation(f, ObsColDayNr, 4, "60");
            f.Day1Button.Click();
            // Moving the first day from the 15th to the 1st leaves the day numbers alone, so the
            // saved rows are still 1, 12 and 40, now counted from 1 April.
            f.ComboDay1Obs.Pick(0); // 1 April 2014
            test::TypeOver(f.EditZsoil, "0.9");
            f.EditZsoil.Leave();
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            f.MainMenuButton.Click();
        });
    EXPECT_FALSE(ObsInputForm->Showing());
    EXPECT_EQ(ObservationsDescription, "Maize trial, plot 3b");
    // The whole file is compared, so the widths and decimals count too. Cells shown empty are
    // written as -9.0, or -9.000 for biomass, as all six values of day 60 are.
    EXPECT_EQ(test::ReadBytes(path),
              WithCRLF("Maize trial, plot 3b\n"
                       "     7.1   : Selvanor Version (August 2023)\n"
                       "     0.90  : depth of sampled soil profile\n"
                       "     1     : first day of observations\n"
                       "     4     : first month of observations\n"
                       "  2014     : first year of observations (1901 if not linked to a specific year)\n" +
                       Heads +
                       "     1      12.5     1.5         0.125    0.011          210.4      5.2\n"
                       "    12      -9.0    -9.0         2.350    0.125           -9.0     -9.0\n"
                       "    40      85.0     4.5        14.000   -9.000          188.8     12.7\n"
                       "    60      -9.0    -9.0        -9.000   -9.000           -9.0     -9.0\n"));
    EXPECT_FALSE(DialogAccepted);
}

// A file of more rows than the Add button reaches, as the run reads it whole: every row is held, and a save
// of a changed description writes them all back.
TEST_F(FieldDataEditor, HoldsEveryRowOfALongFileAndSavesThemAll) {
    // Makes both the file to open and the file expected after the save, so the two can differ in
    // nothing but the first line.
    const auto fileOf = [](const std::string& description) {
        std::string text = description +
                           "\n"
                           "     7.1   : Selvanor Version (August 2023)\n"
                           "     1.20  : depth of sampled soil profile\n"
                           "    15     : first day of observations\n"
                           "     4     : first month of observations\n"
                           "  2014     : first year of observations (1901 if not linked to a "
                           "specific year)\n" +
                           Heads;
        // More rows than the 100 that can be added by hand. The cover runs from 10.0 to 89.0 (day
        // 1 gives 11.0, day 79 gives 89.0, day 80 gives 10.0 again), so it stays within 100 % and
        // neighbouring rows differ, which would reveal a lost or shifted row.
        for (int day = 1; day <= 150; ++day)
            text += rt::FormatInt(day, 6) + rt::FormatReal(10.0 + day % 80, 10, 1) + "    -9.0" +
                    "        -9.000   -9.000           -9.0     -9.0\n";
        return text;
    };
    UseFile("Long.OBS", fileOf("Daily canopy"));
    test::OpenModal(
        user, *ObsInputForm, [&] { OpenObsInputForm(ObsInputOpening::Edit); },
        [&](TObsInputForm& f) {
            EXPECT_EQ(Days(f).size(), 150u);
            test::TypeOver(f.ObsDescriptionEdit, "Daily canopy, checked");
            // One answer is enough: the new description alone makes the editor ask, and Yes
            // rewrites the file with all its rows.
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            f.MainMenuButton.Click();
        });
    EXPECT_EQ(test::ReadBytes(folder.Path("OBS/Long.OBS")), WithCRLF(fileOf("Daily canopy, checked")));
}

// A row whose last mean is emptied stays on screen with its day; Cancel at the question keeps it there, and
// Yes writes it, so the editor opened again shows the rows it showed.
TEST_F(FieldDataEditor, ARowWhoseMeansAreEmptiedIsSavedAsShown) {
    UseFile("Trial.OBS", TrialFile);
    const Cells shownDays = {"1", "12", "40"};
    test::OpenModal(
        user, *ObsInputForm, [&] { OpenObsInputForm(ObsInputOpening::Edit); },
        [&](TObsInputForm& f) {
            TypeObservation(f, ObsColBMean, 2, ""); // day 12 held only a biomass
            // The day number keeps the row in place, even though nothing measured is left in it.
            EXPECT_EQ(Days(f), shownDays);
            test::AnswerConfirm(user, &TConfirmForm::BitBtnCancel);
            f.MainMenuButton.Click();
            EXPECT_TRUE(f.Showing());
            // Checked between the two exits, because preparing a save must not alter the table the
            // user goes back to.
            EXPECT_EQ(Days(f), shownDays) << "a cancelled exit took a row off the screen";
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            f.MainMenuButton.Click();
        });
    EXPECT_FALSE(ObsInputForm->Showing());
    test::OpenModal(
        user, *ObsInputForm, [&] { OpenObsInputForm(ObsInputOpening::Edit); },
        [&](TObsInputForm& f) {
            // This opening reads the file just written, so day 12 must have been saved with all
            // its means missing and come back with its date.
            EXPECT_EQ(Days(f), shownDays);
            EXPECT_EQ(Column(f, ObsColBMean), (Cells{"0.125", "", "14.000"}));
            EXPECT_EQ(f.ObservationsGrid.Cells(ObsColDate, 2), "26 April 2014");
            f.MainMenuButton.Click(); // unchanged: no question
        });
    EXPECT_FALSE(ObsInputForm->Showing());
}

// The close box asks as Main Menu does; No and Cancel keep nothing.
TEST_F(FieldDataEditor, TheCloseBoxAsksAndNoOrCancelKeepsNothing) {
    UseFile("Trial.OBS", TrialFile);
    test::OpenModal(
        user, *ObsInputForm, [&] { OpenObsInputForm(ObsInputOpening::Edit); },
        [&](TObsInputForm& f) {
            TypeObservation(f, ObsColCCMean, 1, "50");
            test::AnswerConfirm(user, &TConfirmForm::BitBtnNo);
            // Closes through the window's own close box and not through a button, and the prepared
            // No is used up here.
            f.CloseByUser();
        });
    EXPECT_FALSE(ObsInputForm->Showing());
    EXPECT_EQ(folder.Read("OBS/Trial.OBS"), WithCRLF(TrialFile));

    test::OpenModal(
        user, *ObsInputForm, [&] { OpenObsInputForm(ObsInputOpening::Edit); },
        [&](TObsInputForm& f) {
            // The form still exists from the last showing, so the rejected 50 would be visible
            // here if opening did not load the file again.
            EXPECT_EQ(f.ObservationsGrid.Cells(ObsColCCMean, 1), "     12.5") << "reloaded from the file";
            TypeObservation(f, ObsColCCMean, 1, "50");
            // Unlike Main Menu and the close box, this button drops the edit without asking, so no
            // answer is prepared.
            f.CancelButton.Click(); // no message
        });
    EXPECT_FALSE(ObsInputForm->Showing());
    EXPECT_FALSE(DialogAccepted);
    EXPECT_EQ(folder.Read("OBS/Trial.OBS"), WithCRLF(TrialFile));
}

// A date is shown whole in the date column, whatever its month and language;
// the headings name the quantity of each pair of columns and lie over it.
TEST_F(FieldDataEditor, DatesShowWholeAndHeadingsLieOverTheirColumns) {
    // Day 156 is 155 days after 15 April, which is 17 September, a date with the longest English
    // month name. The row can simply be appended because TrialFile ends with its last row and a
    // line end.
    UseFile("Trial.OBS",
            TrialFile + "   156      60.0    -9.0        -9.000   -9.000           -9.0     -9.0\n");
    for (int language : {0, 1}) {
        Language = language;
        const std::string where = language == 1 ? "French" : "English";
        test::OpenModal(
            user, *ObsInputForm, [&] { OpenObsInputForm(ObsInputOpening::Edit); },
            [&](TObsInputForm& f) {
                ASSERT_TRUE(f.PageObs.SelectTab(1));
                EXPECT_EQ(f.ObservationsGrid.Cells(ObsColDate, 4),
                          language == 1 ? "17 Septembre 2014" : "17 September 2014");
                test::ExpectUsableLayout(f, where);
                // The longest date of every month, in both languages.
                for (const auto* names : {&MonthNamesEN, &MonthNamesFR})
                    for (int m = 1; m <= 12; ++m)
                        test::ExpectTextFits(
                            f.ObservationsGrid, ObservationDateText(DateToDayNumber(28, m, 2014), *names),
                            test::layout_room::GridCell, f.ObservationsGrid.ColWidths(ObsColDate), 0,
                            where + " date column");
                // The three means lie two columns apart, each followed by its deviation, so
                // heading i must fit over the pair that starts at ObsColCCMean + 2 * i.
                for (int i = 0; i < 3; ++i) {
                    // The array is a temporary, but it holds pointers to labels of the form, so
                    // the reference taken here stays valid after the array is gone.
                    const ui::Label& heading =
                        *std::array<ui::Label*, 3>{&f.LabelObs5, &f.LabelObs6, &f.LabelObs7}[i];
                    // The left edge of the pair. The heading may not start before it, nor end
                    // beyond twice the width of the canopy cover column, the width taken for all
                    // three pairs.
                    const int mean = GridColumnLeft(f.ObservationsGrid, ObsColCCMean + 2 * i);
                    EXPECT_GE(heading.Left, mean) << heading.Caption();
                    EXPECT_LE(heading.Left + heading.Width,
                              mean + f.ObservationsGrid.ColWidths(ObsColCCMean) * 2)
                        << heading.Caption();
                }
                EXPECT_TRUE(f.MainMenuButton.Click());
            });
    }
}

TEST_F(FieldDataEditor, CreatesANewFile) {
    UseNoFile();
    // A file that already has the name tried first below, to provoke the refusal.
    folder.Write("OBS/Taken.OBS", TrialFile);
    Language = 1;
    test::OpenModal(
        user, *ObsInputForm, [&] { OpenObsInputForm(ObsInputOpening::Create); },
        [&](TObsInputForm& f) {
            EXPECT_EQ(f.Caption(), "  Créer un fichier de données de terrain ");
            EXPECT_EQ(f.MainMenuButton.Caption(), "Créer");
            EXPECT_EQ(f.LabelCreate1.Caption(), "Fichier");
            EXPECT_EQ(f.PageObs.ActivePage(), &f.TabObs);
            EXPECT_FALSE(f.TabDescription.TabVisible);
            EXPECT_TRUE(f.CreatePanel.Visible);
            EXPECT_FALSE(f.SaveAsButton.Visible);
            EXPECT_TRUE(f.EditFileName.Focused());
            EXPECT_EQ(f.EditExt.Text(), "OBS");
            EXPECT_EQ(f.EditZsoil.Text(), "  1.10");      // the crop's maximum rooting depth
            EXPECT_EQ(f.EditYear1Obs.Text(), "  2014");   // the first day of the simulation
            EXPECT_EQ(f.ObservationsGrid.RowCount(), 10); // 9 empty rows
            test::ExpectUsableLayout(f, "create mode");

            user.ExpectMessage(
                testing::StrEq("ERREUR:\naucune observation (moyenne CC, B ou SWC) spécifiée"));
            // With no mean in the table the file is not created, and the window stays open so that
            // rows can be typed.
            f.MainMenuButton.Click();
            EXPECT_TRUE(f.Showing());

            TypeObservation(f, ObsColDayNr, 1, "3");
            TypeObservation(f, ObsColBMean, 1, "1.5");
            // Accepted because row 1 has a mean: one mean in the table is enough, and this day is
            // written with -9 in every value.
            TypeObservation(f, ObsColDayNr, 2, "10"); // no mean: a day with nothing measured
            test::TypeOver(f.EditFileName, "Taken");
            test::TypeOver(f.EditDescriptionCreate, "New trial");
            user.ExpectMessage(HasSubstr("existe déjà"));
            f.MainMenuButton.Click(); // the name is in use
            EXPECT_TRUE(f.Showing());
            // The cursor goes back to the name, which is the entry to correct. The rows and the
            // description typed before are kept and saved by the second attempt.
            EXPECT_TRUE(f.EditFileName.Focused());

            test::TypeOver(f.EditFileName, "New trial");
            f.MainMenuButton.Click();
        });
    EXPECT_FALSE(ObsInputForm->Showing());
    // The blank in the typed name is dropped and the extension added, while the description keeps
    // its blank.
    EXPECT_EQ(ObservationsFile, "Newtrial.OBS");
    EXPECT_EQ(ObservationsFileFull, ObsPath + "Newtrial.OBS");
    EXPECT_EQ(ObservationsDescription, "New trial");
    EXPECT_FALSE(DialogAccepted);
    EXPECT_EQ(test::ReadBytes(folder.Path("OBS/Newtrial.OBS")),
              WithCRLF("New trial\n"
                       "     7.1   : Selvanor Version (August 2023)\n"
                       "     1.10  : depth of sampled soil profile\n"
                       "     1     : first day of observations\n"
                       "     1     : first month of observations\n"
                       "  2014     : first year of observations (1901 if not linked to a specific year)\n" +
                       Heads + "     3      -9.0    -9.0         1.500   -9.000           -9.0     -9.0\n" +
                       "    10      -9.0    -9.0        -9.000   -9.000           -9.0     -9.0\n"));
}

TEST_F(FieldDataEditor, ObservationsWithoutAFileAreSavedOnDisk) {
    UseNoFile();
    test::OpenModal(
        user, *ObsInputForm, [&] { OpenObsInputForm(ObsInputOpening::Edit); },
        [&](TObsInputForm& f) {
            // The name first; the save refuses a table without observations, writing nothing.
            user.OnModal("CopyMenu", [](ui::Form& c) {
                // The script receives the base class of the forms; the cast holds because the
                // dialog registered as "CopyMenu" is a TCopyMenu.
                auto& copy = static_cast<TCopyMenu&>(c);
                test::TypeOver(copy.EditNewName, "Empty");
                ASSERT_TRUE(copy.CopyButton.Click());
            });
            user.ExpectMessage(testing::StrEq("ERROR:\nno observations (mean CC, B or SWC) are specified"));
            f.SaveAsButton.Click();
            // None left over means that the prepared script was used: the dialog did ask for the
            // name before the save was refused.
            EXPECT_EQ(user.DropScripts("CopyMenu"), 0u);
            EXPECT_EQ(f.PageObs.ActivePage(), &f.TabObs);
            EXPECT_FALSE(folder.Exists("OBS/Empty.OBS"));
            // The refused save must not make "Empty.OBS" the current file, so the global still
            // stands for no file.
            EXPECT_FALSE(FileInUse(ObservationsFile));

            TypeObservation(f, ObsColDayNr, 1, "5");
            TypeObservation(f, ObsColSWCMean, 1, "250");
            // The question only reminds of saving on disk: Yes keeps the window open.
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            f.MainMenuButton.Click();
            EXPECT_TRUE(f.Showing());
            // With no file to write to, the question differs from the "Save changes" asked for an
            // existing file, and Yes saves nothing by itself.
            EXPECT_EQ(ConfirmForm->LabelQuestion.Caption(), "Save observations in File");
            EXPECT_EQ(ConfirmForm->LabelFileType.Caption(), "--> (save on disk) ?");

            user.OnModal("CopyMenu", [](ui::Form& c) {
                auto& copy = static_cast<TCopyMenu&>(c);
                EXPECT_EQ(copy.EditOldName.Text(), "(None)");
                EXPECT_EQ(copy.EditExt.Text(), "OBS");
                // The description starts empty: the text "No field observations" that stands for
                // no file is not offered as a description to save.
                EXPECT_EQ(copy.EditDescription.Text(), "");
                test::TypeOver(copy.EditNewName, "Stored");
                test::TypeOver(copy.EditDescription, "Stored on disk");
                copy.CopyButton.Click();
            });
            // A save that succeeds also closes the window, so nothing else is clicked before the
            // checks on the globals and the file.
            f.SaveAsButton.Click();
        });
    EXPECT_FALSE(ObsInputForm->Showing());
    EXPECT_EQ(ObservationsFile, "Stored.OBS");
    EXPECT_EQ(ObservationsDescription, "Stored on disk");
    EXPECT_FALSE(DialogAccepted);
    EXPECT_EQ(test::ReadBytes(folder.Path("OBS/Stored.OBS")),
              WithCRLF("Stored on disk\n"
                       "     7.1   : Selvanor Version (August 2023)\n"
                       "     1.10  : depth of sampled soil profile\n"
                       "     1     : first day of observations\n"
                       "     1     : first month of observations\n"
                       "  2014     : first year of observations (1901 if not linked to a specific year)\n" +
                       Heads + "     5      -9.0    -9.0        -9.000   -9.000          250.0     -9.0\n"));

    // No closes without saving.
    UseNoFile();
    // Opens again without a file, this time to answer No: the typed canopy cover is dropped and
    // "(None)" stays current.
    test::OpenModal(
        user, *ObsInputForm, [&] { OpenObsInputForm(ObsInputOpening::Edit); },
        [&](TObsInputForm& f) {
            TypeObservation(f, ObsColDayNr, 1, "5");
            TypeObservation(f, ObsColCCMean, 1, "25");
            test::AnswerConfirm(user, &TConfirmForm::BitBtnNo);
            f.MainMenuButton.Click();
        });
    EXPECT_FALSE(ObsInputForm->Showing());
    EXPECT_EQ(ObservationsFile, "(None)");
}

TEST_F(FieldDataEditor, SaveAsWritesTheEditsUnderTheNewName) {
    UseFile("Trial.OBS", TrialFile);
    test::OpenModal(
        user, *ObsInputForm, [&] { OpenObsInputForm(ObsInputOpening::Edit); },
        [&](TObsInputForm& f) {
            // Row 2 is day 12, which has no canopy cover in the file, so the edit fills an empty
            // cell.
            TypeObservation(f, ObsColCCMean, 2, "33");
            user.OnModal("CopyMenu", [](ui::Form& c) {
                auto& copy = static_cast<TCopyMenu&>(c);
                EXPECT_EQ(copy.EditOldName.Text(), "Trial.OBS");
                // Taken over from the current file and left as it is, so the copy has the same
                // first line.
                EXPECT_EQ(copy.EditDescription.Text(), "Maize trial, plot 3");
                test::TypeOver(copy.EditNewName, "Copy");
                copy.CopyButton.Click();
            });
            f.SaveAsButton.Click();
        });
    EXPECT_FALSE(ObsInputForm->Showing());
    EXPECT_EQ(ObservationsFile, "Copy.OBS");
    // The edit goes to the copy alone; the file the editor was opened on keeps its bytes.
    EXPECT_EQ(folder.Read("OBS/Trial.OBS"), WithCRLF(TrialFile));
    std::string expected = TrialFile;
    // Replaces the 16 characters from the start of the row of day 12 to the end of its canopy
    // cover mean with as many new ones, so the columns stay aligned. The deviation after it
    // remains -9.0, as none was typed.
    expected.replace(expected.find("    12      -9.0"), 16, "    12      33.0");
    EXPECT_EQ(test::ReadBytes(folder.Path("OBS/Copy.OBS")), WithCRLF(expected));
}

} // namespace
