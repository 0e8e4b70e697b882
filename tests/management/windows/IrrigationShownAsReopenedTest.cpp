// What the irrigation editor shows after a change is what it shows when opened again on the file its save
// wrote: a schedule, generation rules or the net requirement, one control changed at a time.
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Management.h"
#include "core/Project.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/ValidatedInput.h"
#include "environment/ChooseFile.h"
#include "management/windows/IrriUnit.h"
#include "management/windows/ManagementForms.h"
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

namespace irrigation_shown_as_reopened {

const char* const NetRequirement = "Net needs\n"
                                   "   7.1   : Selvanor Version (August 2023)\n"
                                   "   1     : irrigation method - not considered\n"
                                   " 100     : soil surface wetted by irrigation - not considered\n"
                                   "   3     : Determination of Net Irrigation requirement\n"
                                   "  50     : Allowable depletion of RAW (%)\n";

// Texts that are not the file's: the name of the file, and the tools that reach the tables only by their
// buttons (the number of rows to add, the water quality to give every row, its class).
const std::set<std::string> NotOfTheFile = {"EditIrriFile", "AddComboBox", "EditECw",
                                            "ComboBoxECw",  "EditECwBis",  "ComboBoxECwBis"};
// Left out of the draws: the name of the file, the fields of a file to create (hidden when a file is
// edited), and the description, which every save types.
std::set<std::string> NotDrawn() {
    return {"EditIrriFile", "EditFileName", "EditDescription", "IrriDescriptionEdit"};
}

class IrrigationShownAsReopened : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateShellDialogs();
        CreateManagementForms();
        folder.CopyResource("DATA");
        LoadInitialSettings();
        Language = 0;
        DialogAccepted = false;
        LoadProjectRun(DataPath + "Wageningen.PRM", 1);
        folder.Write("DATA/Net.IRR", NetRequirement);
    }

    // The file chosen as the main window chooses it.
    static void UseFile(const std::string& name) { ASSERT_FALSE(ChooseFile("IRR", name)); }

    // The change made and saved, the editor opened again. False when the editor refused the save with a
    // message (left by Cancel: nothing saved to compare).
    bool ChangeAndReopen(const std::function<void(TIrrigationMenu&)>& change, test::ShownTexts& shown,
                         test::ShownTexts& reopened) {
        const test::ReopenedEditor<TIrrigationMenu> editor{
            *IrrigationMenu, [] { OpenIrrigationMenu(IrrigationOpening::Edit); },
            [](auto& f) -> ui::Control& { return f.SaveButton; },
            [](auto& f) -> ui::Control& { return f.Day1Panel; },
            [](auto& f) -> ui::Control& { return f.Day1ScheduleButton; }};
        return test::ChangeSaveAndReopen(user, editor, change, shown, reopened);
    }
};

// Rules of a drip method wetting less than drip's 30 %, topped up back to field capacity.
const char* const DripRules = "drip rules\n"
                              "   7.1   : Selvanor Version (August 2023)\n"
                              "   5     : Drip irrigation\n"
                              "  20     : Percentage of soil surface wetted by irrigation\n"
                              "   2     : Generate irrigation schedule\n"
                              "   3     : Time criterion = allowable depletion (% of RAW)\n"
                              "   1     : Depth criterion = back to FC\n"
                              "\n"
                              "  From day    Depleted RAW (%)    Back to FC (+/- mm)       ECw (dS/m)\n"
                              "=========================================================================\n"
                              "       1             40                   5                   0.8\n"
                              "      30             60                   0                   0.8\n";

// A choice switched and switched back in one showing: the editor shows what it showed when opened, and
// with nothing else changed the file is left as it was. The wetted surface and rules of a method, the
// depth criterion the bunds' criterion sets aside, the rules of a time criterion.
TEST_F(IrrigationShownAsReopened, AChoiceSwitchedAndSwitchedBackGivesBackWhatItHeld) {
    user.Unattended();
    folder.Write("DATA/Drip.IRR", DripRules);
    const struct {
        const char* file;
        ui::RadioButton TIrrigationMenu::*away;
        ui::RadioButton TIrrigationMenu::*back;
    } cases[] = {
        {"Drip.IRR", &TIrrigationMenu::RadioSprinkler, &TIrrigationMenu::RadioDrip},
        {"Drip.IRR", &TIrrigationMenu::RadioSurface, &TIrrigationMenu::RadioDrip},
        {"SalineRules.IRR", &TIrrigationMenu::RadioDrip, &TIrrigationMenu::RadioSprinkler},
        {"SalineRules.IRR", &TIrrigationMenu::RadioWaterBunds, &TIrrigationMenu::RadioFixedTime},
        {"Drip.IRR", &TIrrigationMenu::RadioWaterBunds, &TIrrigationMenu::RadioRAW},
        {"Drip.IRR", &TIrrigationMenu::RadioFixedDepth, &TIrrigationMenu::RadioFC},
    };
    for (const auto& c : cases) {
        UseFile(c.file);
        test::ShownTexts opened, switchedBack, shown, reopened;
        ASSERT_TRUE(ChangeAndReopen(
            [&](TIrrigationMenu& f) {
                SCOPED_TRACE(std::string(c.file) + ": " + (f.*c.away).Name + " and back to " +
                             (f.*c.back).Name);
                test::SelectPage(f.TabParam);
                opened = test::ShownTextsOf(f);
                test::ShowSheetsOf(f.*c.away);
                ASSERT_TRUE((f.*c.away).Click());
                ASSERT_TRUE((f.*c.back).Click());
                test::SelectPage(f.TabParam);
                switchedBack = test::ShownTextsOf(f);
                EXPECT_TRUE(test::ShownAlike(opened, switchedBack, NotOfTheFile));
            },
            shown, reopened));
        EXPECT_TRUE(test::ShownAlike(opened, reopened, NotOfTheFile)) << c.file;
    }
}

// A rule typed, then a time criterion tried and given back: the rule typed is still there, and saved.
TEST_F(IrrigationShownAsReopened, ACriterionTriedKeepsTheRulesTyped) {
    user.Unattended();
    UseFile("SalineRules.IRR");
    test::ShownTexts shown, reopened;
    ASSERT_TRUE(ChangeAndReopen(
        [&](TIrrigationMenu& f) {
            test::SelectPage(f.TabParam);
            ASSERT_TRUE(f.ParamGrid.EditCell(2, 1, "12"));
            f.ParamGrid.PressKey(ui::VK_RETURN);
            ASSERT_TRUE(f.RadioDepletion.Click());
            ASSERT_TRUE(f.RadioFixedTime.Click());
            EXPECT_EQ(rt::Trim(f.ParamGrid.Cells(2, 1)), "12");
        },
        shown, reopened));
    EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile));
    EXPECT_EQ(rt::Trim(reopened.at("ParamGrid[2,1]")), "12");
}

// A schedule of a fixed first day whose events go past the crop's cycle: the first day of the growing
// period cuts them; the fixed date picked back gives back its date and the events.
TEST_F(IrrigationShownAsReopened, AFixedFirstDayPickedBackGivesBackItsEvents) {
    user.Unattended();
    const int cycle = Crop.LastCropDay - Crop.FirstCropDay + 1;
    folder.Write("DATA/Fixed.IRR", "fixed schedule\n"
                                   "   7.1   : Selvanor Version (August 2023)\n"
                                   "   1     : Sprinkler irrigation\n"
                                   " 100     : Percentage of soil surface wetted by irrigation\n"
                                   "   1     : Irrigation schedule\n" +
                                       rt::FormatInt(DateToDayNumber(10, 3, 1992), 8) +
                                       " : Reference DayNr for Day 1\n"
                                       "   Day    Depth (mm)   ECw (dS/m)\n"
                                       "====================================\n"
                                       "    20        25          0.5\n" +
                                       rt::FormatInt(cycle + 20, 6) + "        30          0.5\n");
    UseFile("Fixed.IRR");
    test::ShownTexts opened, shown, reopened;
    ASSERT_TRUE(ChangeAndReopen(
        [&](TIrrigationMenu& f) {
            test::SelectPage(f.TabEvents);
            f.Day1ScheduleButton.Click();
            opened = test::ShownTextsOf(f);
            f.ComboBoxDay1Schedule.Pick(0);
            EXPECT_EQ(rt::Trim(f.EventGrid.Cells(2, 2)), "") << "an event past the cycle is cut";
            f.ComboBoxDay1Schedule.Pick(1);
            EXPECT_TRUE(test::ShownAlike(opened, test::ShownTextsOf(f), NotOfTheFile));
        },
        shown, reopened));
    EXPECT_TRUE(test::ShownAlike(opened, reopened, NotOfTheFile));
}

// The first day of the schedule changed between the first day of the growing period and a fixed date, or
// a month of the date picked, the panel left open: the days of the schedule are told from the day the
// save keeps, and the panel opened again shows it.
TEST_F(IrrigationShownAsReopened, AFirstDayChosenIsTheOneTheDaysAreToldFrom) {
    user.Unattended();
    UseFile("Sprinkler.IRR");
    const struct {
        const char* what;
        int schedule;
        int month; // picked after the kind, from 0; -1 none
    } cases[] = {{"a fixed date", 1, -1}, {"the first day of the growing period", 0, -1}, {"June", 1, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::ShownTexts shown, reopened;
        ASSERT_TRUE(ChangeAndReopen(
            [&](TIrrigationMenu& f) {
                test::SelectPage(f.TabEvents);
                f.Day1ScheduleButton.Click();
                f.ComboBoxDay1Schedule.Pick(c.schedule);
                if (c.month >= 0) f.ComboBoxDay1Month.Pick(c.month);
                test::SelectPage(f.TabDescription);
                test::TypeOver(f.IrriDescriptionEdit, c.what);
            },
            shown, reopened));
        EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile));
    }
}

// One change at a time over the controls of the editor (a cell typed over when a table is drawn), each
// saved and the editor opened again on the file: it shows what it showed.
TEST_F(IrrigationShownAsReopened, EachChangeShowsWhatTheSavedFileShows) {
    user.Unattended();
    const std::vector<std::string> files = {"Sprinkler.IRR", "SalineRules.IRR", "Net.IRR"};
    int compared = 0;
    for (unsigned seed : test::RoundTripSeeds(240)) {
        SCOPED_TRACE(test::RoundTripCase("irrigation editor", seed));
        test::Dice dice(seed);
        UseFile(dice.Pick(files));
        std::string drawn;
        test::ShownTexts shown, reopened;
        const bool saved = ChangeAndReopen(
            [&](TIrrigationMenu& f) {
                // The panel of the first day, opened at times: its fields are then in reach.
                if (dice.Chance(50) && test::Reachable(f.Day1ScheduleButton)) f.Day1ScheduleButton.Click();
                drawn = test::DrawOneReachable(f, dice, NotDrawn());
                if (drawn == f.AddComboBox.Name) f.AddButton.Click();
                if (drawn == f.EditECw.Name || drawn == f.SpinECw.Name || drawn == f.ComboBoxECw.Name)
                    f.AssingECwButton.Click();
                if (drawn == f.EditECwBis.Name || drawn == f.SpinButton2.Name ||
                    drawn == f.ComboBoxECwBis.Name)
                    f.AssignECwBisButton.Click();
                for (ui::StringGrid* grid : {&f.EventGrid, &f.ParamGrid})
                    if (drawn == grid->Name) {
                        const int col = dice.Int(grid->FixedCols, grid->ColCount() - 1);
                        const int row = dice.Int(grid->FixedRows, grid->RowCount() - 1);
                        drawn += " cell " + std::to_string(col) + "," + std::to_string(row);
                        if (grid->EditCell(col, row, test::TypedNear(dice, grid->Cells(col, row))))
                            grid->PressKey(ui::VK_RETURN);
                    }
                test::SelectPage(f.TabDescription);
                test::TypeOver(f.IrriDescriptionEdit, "changed " + drawn); // saved in any case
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
TEST_F(IrrigationShownAsReopened, EachSequenceOfChangesShowsWhatTheSavedFileShows) {
    user.Unattended();
    const std::vector<std::string> files = {"Sprinkler.IRR", "SalineRules.IRR", "Net.IRR"};
    int compared = 0;
    for (unsigned seed : test::RoundTripSeeds(48)) {
        SCOPED_TRACE(test::RoundTripCase("irrigation editor", seed));
        test::Dice dice(seed);
        UseFile(dice.Pick(files));
        test::ChangeSequence sequence;
        test::ShownTexts shown, reopened;
        const bool saved = ChangeAndReopen(
            [&](TIrrigationMenu& f) {
                if (dice.Chance(50) && test::Reachable(f.Day1ScheduleButton)) f.Day1ScheduleButton.Click();
                sequence.Draw(f, dice, NotDrawn(), {}, [&] {
                    test::SelectPage(f.TabDescription);
                    test::TypeOver(f.IrriDescriptionEdit, "changed in a sequence"); // saved in any case
                });
            },
            shown, reopened);
        if (!saved) continue;
        ++compared;
        sequence.ExpectShownAgain(shown, reopened, NotOfTheFile);
    }
    EXPECT_GT(compared, 0) << "no sequence was saved";
}

} // namespace irrigation_shown_as_reopened
