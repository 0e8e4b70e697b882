// What the field data editor shows after a change is what it shows when opened again on the file its save
// wrote: observations linked to a year or not, one control changed at a time.
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/ValidatedInput.h"
#include "environment/ChooseFile.h"
#include "results/windows/ObsInput.h"
#include "results/windows/ResultsForms.h"
#include "shell/ShellForms.h"
#include "support/ChangeSavedReopened.h"
#include "support/ChangeSequence.h"
#include "support/ConfirmAnswer.h"
#include "support/DrawEveryControl.h"
#include "support/FieldInput.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"
#include "support/ShownTexts.h"

#include <functional>
#include <string>
#include <vector>

namespace obs_input_shown_as_reopened {

const std::string Heads = "\n"
                          "   Day    Canopy cover (%)    dry Biomass (ton/ha)    Soil water content (mm)\n"
                          "            Mean     Std         Mean       Std           Mean      Std\n"
                          "=============================================================================\n";

// First day 15 April 2014, sampled depth 1.20 m.
const std::string LinkedObservations =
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

// Not linked to a year: first day 5 March, observations across New Year.
const std::string YearlessObservations =
    "Any year\n"
    "     7.1   : Selvanor Version (August 2023)\n"
    "     0.50  : depth of sampled soil profile\n"
    "     5     : first day of observations\n"
    "     3     : first month of observations\n"
    "  1901     : first year of observations (1901 if not linked to a specific year)\n" +
    Heads +
    "     1      40.0    -9.0        -9.000   -9.000           -9.0     -9.0\n"
    "   320      -9.0    -9.0         3.500   -9.000           -9.0     -9.0\n";

// Texts that are not the file's: the name of the file, and the number of rows to add (a tool that reaches
// the table only by its button).
const std::set<std::string> NotOfTheFile = {"FileNameEdit", "ComboBoxAdd"};
// Left out of the draws: the name of the file, the fields of a file to create (hidden when a file is
// edited), and the description, which every save types.
std::set<std::string> NotDrawn() {
    return {"FileNameEdit", "EditFileName", "EditDescriptionCreate", "ObsDescriptionEdit"};
}

class ObsInputShownAsReopened : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateShellDialogs();
        CreateResultsForms();
        folder.CopyResource("DATA");
        LoadInitialSettings();
        Language = 0;
        DialogAccepted = false;
        LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    }

    // The file chosen as the main window chooses it.
    void UseFile(const std::string& text) {
        folder.Write("OBS/Trial.OBS", text);
        ASSERT_FALSE(ChooseFile("OBS", "Trial.OBS"));
    }

    // The change made and saved, the editor opened again. False when the editor refused the save with a
    // message (left by Cancel: nothing saved to compare).
    bool ChangeAndReopen(const std::function<void(TObsInputForm&)>& change, test::ShownTexts& shown,
                         test::ShownTexts& reopened) {
        const test::ReopenedEditor<TObsInputForm> editor{
            *ObsInputForm, [] { OpenObsInputForm(ObsInputOpening::Edit); },
            [](auto& f) -> ui::Control& { return f.MainMenuButton; },
            [](auto& f) -> ui::Control& { return f.GroupBoxDay1; },
            [](auto& f) -> ui::Control& { return f.Day1Button; }};
        return test::ChangeSaveAndReopen(user, editor, change, shown, reopened);
    }
};

// One change at a time over the controls of the editor (a cell of the observations typed over when the
// table is drawn), each saved and the editor opened again on the file: it shows what it showed.
TEST_F(ObsInputShownAsReopened, EachChangeShowsWhatTheSavedFileShows) {
    user.Unattended();
    const std::vector<std::string> files = {LinkedObservations, YearlessObservations};
    int compared = 0;
    for (unsigned seed : test::RoundTripSeeds(240)) {
        SCOPED_TRACE(test::RoundTripCase("field data editor", seed));
        test::Dice dice(seed);
        UseFile(dice.Pick(files));
        std::string drawn;
        test::ShownTexts shown, reopened;
        const bool saved = ChangeAndReopen(
            [&](TObsInputForm& f) {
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
                } else if (drawn == f.ComboBoxAdd.Name) {
                    f.AddButton.Click();
                }
                test::SelectPage(f.TabDescription);
                test::TypeOver(f.ObsDescriptionEdit, "changed " + drawn); // saved in any case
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
TEST_F(ObsInputShownAsReopened, EachSequenceOfChangesShowsWhatTheSavedFileShows) {
    user.Unattended();
    const std::vector<std::string> files = {LinkedObservations, YearlessObservations};
    int compared = 0;
    for (unsigned seed : test::RoundTripSeeds(48)) {
        SCOPED_TRACE(test::RoundTripCase("field data editor", seed));
        test::Dice dice(seed);
        UseFile(dice.Pick(files));
        test::ChangeSequence sequence;
        test::ShownTexts shown, reopened;
        const bool saved = ChangeAndReopen(
            [&](TObsInputForm& f) {
                if (dice.Chance(50) && test::Reachable(f.Day1Button)) f.Day1Button.Click();
                sequence.Draw(f, dice, NotDrawn(), {}, [&] {
                    test::SelectPage(f.TabDescription);
                    test::TypeOver(f.ObsDescriptionEdit, "changed in a sequence");
                });
            },
            shown, reopened);
        if (!saved) continue;
        ++compared;
        sequence.ExpectShownAgain(shown, reopened, NotOfTheFile);
    }
    EXPECT_GT(compared, 0) << "no sequence was saved";
}

} // namespace obs_input_shown_as_reopened
