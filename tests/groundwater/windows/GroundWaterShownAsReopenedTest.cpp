// What the groundwater editor shows after a change is what it shows when opened again on the file its save
// wrote: a constant table, or observations linked to a year or not, one control changed at a time.
#include "core/Global.h"
#include "core/Groundwater.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/ValidatedInput.h"
#include "environment/ChooseFile.h"
#include "groundwater/windows/GroundWaterUnit.h"
#include "groundwater/windows/GroundwaterForms.h"
#include "shell/ShellForms.h"
#include "support/ChangeSavedReopened.h"
#include "support/ChangeSequence.h"
#include "support/ConfirmAnswer.h"
#include "support/DrawEveryControl.h"
#include "support/FieldInput.h"
#include "support/GridInput.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"
#include "support/ShownTexts.h"

#include <functional>
#include <string>
#include <vector>

namespace groundwater_shown_as_reopened {

const char* const ConstantTable = "Field trial water table\n"
                                  "     7.1   : Selvanor Version (August 2023)\n"
                                  "     1     : groundwater table at fixed depth and with constant salinity\n"
                                  "\n"
                                  "   Day    Depth (m)    ECw (dS/m)\n"
                                  "====================================\n"
                                  "     1      1.50          2.0\n";

const char* const LinkedTable =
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
    "    40      2.00          0.0\n"
    "   120      4.00          1.5\n";

const char* const YearlessTable =
    "Every year\n"
    "     7.1   : Selvanor Version (August 2023)\n"
    "     2     : variable groundwater table\n"
    "    15     : first day of observations\n"
    "     3     : first month of observations\n"
    "  1901     : first year of observations (1901 if not linked to a specific year)\n"
    "\n"
    "   Day    Depth (m)    ECw (dS/m)\n"
    "====================================\n"
    "     1      0.80          1.0\n"
    "   100      2.50          2.0\n";

// Texts that are not the file's: the name of the file, the month and year the chart shows (the user's
// choice of a view, which the editor opened again chooses afresh), and the tools that reach the table only
// by their buttons (the number of rows to add, the salinity to give every row).
const std::set<std::string> NotOfTheFile = {"EditFile", "ComboBoxM1", "EditYear", "ComboBoxCount", "EditECw"};
// Left out of the draws: the name of the file, the chart's view, and the description, which every save
// types.
std::set<std::string> NotDrawn() {
    return {"EditFile", "ComboBoxM1", "EditYear", "SpinButtonYear", "EditDescription"};
}

class GroundWaterShownAsReopened : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateShellDialogs();
        CreateGroundwaterForms();
        folder.CopyResource("DATA");
        LoadInitialSettings();
        Language = 0;
        DialogAccepted = false;
        LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    }

    // The table chosen as the main window chooses it.
    void UseTable(const char* text) {
        folder.Write("DATA/Table.GWT", text);
        ASSERT_FALSE(ChooseFile("GWT", "Table.GWT"));
    }

    // The change made and saved, the editor opened again. False when the editor refused the save with a
    // message (left by Cancel: nothing saved to compare).
    bool ChangeAndReopen(const std::function<void(TGroundWaterMenu&)>& change, test::ShownTexts& shown,
                         test::ShownTexts& reopened) {
        const test::ReopenedEditor<TGroundWaterMenu> editor{
            *GroundWaterMenu, [] { OpenGroundWaterMenu(GroundWaterOpening::Edit); },
            [](auto& f) -> ui::Control& { return f.SaveButton; },
            [](auto& f) -> ui::Control& { return f.GroupBoxDay1; },
            [](auto& f) -> ui::Control& { return f.Day1Button; }};
        return test::ChangeSaveAndReopen(user, editor, change, shown, reopened);
    }
};

// The groundwater said absent and then present again: the table comes back as the file gives it, its depth
// and salinity, or its observations, not a new constant table at the default depth.
TEST_F(GroundWaterShownAsReopened, AbsentAndPresentAgainGivesBackTheTable) {
    for (const char* table : {ConstantTable, LinkedTable}) {
        SCOPED_TRACE(table);
        UseTable(table);
        test::ShownTexts opened, shown, reopened;
        ChangeAndReopen(
            [&](TGroundWaterMenu& f) {
                test::SelectPage(f.TabSheetTable);
                opened = test::ShownTextsOf(f);
                ASSERT_TRUE(f.RadioNoAquifer.Click());
                ASSERT_TRUE(f.RadioAquifer.Click());
            },
            shown, reopened);
        EXPECT_TRUE(test::ShownAlike(opened, reopened, NotOfTheFile));
    }
}

// One change at a time over the controls of the editor, each saved and the editor opened again on the
// file: it shows what it showed. A cell of the observations is typed over when the table is drawn, and a
// tool is drawn with its button pressed.
TEST_F(GroundWaterShownAsReopened, EachChangeShowsWhatTheSavedFileShows) {
    user.Unattended();
    const std::vector<const char*> tables = {ConstantTable, LinkedTable, YearlessTable};
    int compared = 0;
    for (unsigned seed : test::RoundTripSeeds(240)) {
        SCOPED_TRACE(test::RoundTripCase("groundwater editor", seed));
        test::Dice dice(seed);
        UseTable(dice.Pick(tables));
        std::string drawn;
        test::ShownTexts shown, reopened;
        const bool saved = ChangeAndReopen(
            [&](TGroundWaterMenu& f) {
                // The panel of the first day, opened at times: its fields are then in reach.
                if (dice.Chance(50) && test::Reachable(f.Day1Button)) f.Day1Button.Click();
                drawn = test::DrawOneReachable(f, dice, NotDrawn());
                if (drawn == f.ObservationsGrid.Name) {
                    auto& grid = f.ObservationsGrid;
                    const int col = dice.Int(grid.FixedCols, grid.ColCount() - 1);
                    const int row = dice.Int(grid.FixedRows, grid.RowCount() - 1);
                    drawn += " cell " + std::to_string(col) + "," + std::to_string(row);
                    if (grid.EditCell(col, row, test::TypedNear(dice, grid.Cells(col, row))))
                        grid.PressKey(ui::VK_RETURN);
                } else if (drawn == f.ComboBoxCount.Name) {
                    f.AddButton.Click();
                } else if (drawn == f.EditECw.Name || drawn == f.SpinECw.Name) {
                    f.AssignButton.Click();
                }
                test::SelectPage(f.TabSheetDescription);
                test::TypeOver(f.EditDescription, "changed " + drawn); // saved in any case
            },
            shown, reopened);
        if (!saved) continue;
        ++compared;
        EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile)) << "after a change of " << drawn;
    }
    EXPECT_GT(compared, 0) << "no change was saved";
}

// Sequences of two to four changes in one session (a value typed and typed back, a month moved and given
// back, a mode switched and switched back, a control drawn as above), saved and the editor opened again on
// the file: it shows what it showed, and when every change was given back, what it showed when opened.
TEST_F(GroundWaterShownAsReopened, EachSequenceOfChangesShowsWhatTheSavedFileShows) {
    user.Unattended();
    const std::vector<const char*> tables = {ConstantTable, LinkedTable, YearlessTable};
    int compared = 0;
    for (unsigned seed : test::RoundTripSeeds(48)) {
        SCOPED_TRACE(test::RoundTripCase("groundwater editor", seed));
        test::Dice dice(seed);
        UseTable(dice.Pick(tables));
        test::ChangeSequence sequence;
        test::ShownTexts shown, reopened;
        const bool saved = ChangeAndReopen(
            [&](TGroundWaterMenu& f) {
                if (dice.Chance(50) && test::Reachable(f.Day1Button)) f.Day1Button.Click();
                sequence.Draw(f, dice, NotDrawn(), {}, [&] {
                    test::SelectPage(f.TabSheetDescription);
                    test::TypeOver(f.EditDescription, "changed in a sequence"); // saved in any case
                });
            },
            shown, reopened);
        if (!saved) continue;
        ++compared;
        sequence.ExpectShownAgain(shown, reopened, NotOfTheFile);
    }
    EXPECT_GT(compared, 0) << "no sequence was saved";
}

} // namespace groundwater_shown_as_reopened
