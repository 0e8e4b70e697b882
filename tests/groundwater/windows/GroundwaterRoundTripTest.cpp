// The groundwater editor's saves read back: a constant table of random depth and salinity, or a variable
// one of random observations (their cells perhaps beyond the limits, which the editor holds to them),
// saved on disk under a new name; the file must be taken by its readers, and the editor opened on it
// shows what it showed when it was saved.
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/ValidatedInput.h"
#include "groundwater/GroundwaterFile.h"
#include "groundwater/windows/GroundWaterUnit.h"
#include "groundwater/windows/GroundwaterForms.h"
#include "runtime/Numbers.h"
#include "shell/ShellForms.h"
#include "support/ControlsDrawn.h"
#include "support/FieldInput.h"
#include "support/GridInput.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"

#include <map>
#include <string>

namespace {

// Reads what the table's page shows into a map, so that the editor before the save and after
// reopening can be compared text by text. Apart from the kind, which is entered whatever the
// state, a control goes in only if the user could reach it; a constant table therefore need not
// carry grid entries, nor a variable one the two single values.
std::map<std::string, std::string> ShownFields(TGroundWaterMenu& f) {
    std::map<std::string, std::string> shown;
    f.PageControlWT.SelectTab(1);
    // The no-aquifer button is asked first, so constant or variable is reported only for a table
    // that has an aquifer.
    shown["kind"] = f.RadioNoAquifer.Checked() ? "none" : f.RadioConst.Checked() ? "constant" : "variable";
    for (ui::Edit* e : {&f.EditDepth, &f.EditSalinity})
        if (test::Reachable(*e)) shown[e->Name] = rt::Trim(e->Text());
    // Rows count from 1, where EditObservations types its first observation. A key reads like "row
    // 2 column 1", and the blanks around a cell's text are trimmed so that padding does not count
    // as a difference.
    if (test::Reachable(f.ObservationsGrid))
        for (int r = 1; r < f.ObservationsGrid.RowCount(); ++r)
            for (int c : {GwtColDay, GwtColDepth, GwtColECw})
                shown["row " + std::to_string(r) + " column " + std::to_string(c)] =
                    rt::Trim(f.ObservationsGrid.Cells(c, r));
    return shown;
}

// The fixture holds the program folder and the scripted user for the whole test, so the files of
// all seeds are saved in the same folder. That is why both tests build the seed into the file
// name.
class GroundwaterRoundTrip : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateShellDialogs();
        CreateGroundwaterForms();
        Simulation.FirstSimDay = DateToDayNumber(1, 1, 2005);
        Crop.FirstCropDay = DateToDayNumber(1, 5, 2005);
        // Both ends belong to the cycle, so adding 119 gives a crop of 120 days.
        Crop.LastCropDay = Crop.FirstCropDay + 119;
        Crop.Zmax = 1.0;
        SoilProfile.ProfileRootLimit = 1.0f;
        user.AllowMessages(); // values out of range are clamped with a message
    }

    // The file saved under `name` is in use, taken by its readers, and the editor opened on it shows `shown`.
    void ExpectReadAsShown(const std::string& name, const std::map<std::string, std::string>& shown) {
        // The save must have made the new file the current one. Otherwise the steps below would
        // read some other file, so the method stops here; the caller still goes on to its own
        // check of the description.
        ASSERT_EQ(GroundWaterFile, name + ".GWT");
        // The values read here are not compared: this step asks whether the readers accept the
        // file, from the header through the observations to the table on the first simulated day.
        // The comparison of values is left to the reopened editor.
        ASSERT_TRUE(test::ReadBack([&] {
            int kind = 0, first = 0, rows = 0, depth = 0;
            double ec = 0;
            std::vector<rep_GwtObservation> observations;
            LoadGwtHeader(GroundWaterFileFull, kind, first, rows);
            // Observations are loaded only for kind 2 and above, starting from the first day that
            // the header gave.
            if (kind >= 2) LoadGwtObservations(GroundWaterFileFull, first, observations);
            GetGwtForDay(GroundWaterFileFull, Simulation.FirstSimDay, depth, ec);
        }));
        std::map<std::string, std::string> reopened;
        test::OpenModal(
            user, *GroundWaterMenu, [] { OpenGroundWaterMenu(GroundWaterOpening::Edit); },
            [&](TGroundWaterMenu& f) {
                reopened = ShownFields(f);
                // Leaves with Cancel rather than a save, since this opening only looks at the
                // file.
                f.CancelButton.Click();
            });
        // The fields shown at the save lead the comparison. One that is missing after reopening is
        // looked up as an empty text, so it fails as a mismatch when it held something before.
        for (const auto& [field, text] : shown)
            EXPECT_EQ(reopened[field], text) << "field " << field;
    }

    // Observations typed, rows added, one salinity given to every row, the first day moved (linked to a
    // year or not), and the plot of each month and year looked at.
    static void EditObservations(TGroundWaterMenu& f, test::Dice& dice) {
        // Each row adds 1 to 120 days to the day before it, so the typed days rise strictly and no
        // day comes twice: steps of 40 and 75 give days 40 and 115.
        int day = 0;
        for (int r = 1, rows = dice.Int(1, 6); r <= rows; ++r) {
            day += dice.Int(1, 120);
            test::TypeCell(f.ObservationsGrid, GwtColDay, r, std::to_string(day));
            test::TypeCell(f.ObservationsGrid, GwtColDepth, r, rt::FormatReal(dice.Real(0, 12, 2), 1, 2));
            test::TypeCell(f.ObservationsGrid, GwtColECw, r, rt::FormatReal(dice.Real(0, 55, 1), 1, 1));
        }
        test::PickEach(f.ComboBoxCount, dice);
        if (dice.Chance(50)) f.AddButton.Click();
        test::TypeInto(f.EditECw, test::TypedNumber(dice, 0, 55, 1));
        // The number of clicks is drawn once, when the loop starts; each click then draws its own
        // direction.
        for (int k = dice.Int(0, 3); k > 0; --k)
            dice.Chance(50) ? f.SpinECw.ClickUp() : f.SpinECw.ClickDown();
        if (dice.Chance(50)) f.AssignButton.Click();
        f.Day1Button.Click();
        // One click turns the link to a year over, two put it back, so the steps below meet both
        // states.
        for (int k = dice.Int(1, 2); k > 0; --k)
            f.LinkCheckBox.Click();
        test::PickEach(f.ComboDay1Gwt, dice);
        f.ComboDay1Gwt.Pick(dice.Turn(31));
        test::PickEach(f.ComboMonth1Gwt, dice);
        f.ComboMonth1Gwt.Pick(dice.Turn(12, 7));
        // The year can be typed only if the clicks on the link box have left its field visible.
        if (f.EditYear1Gwt.Visible) test::TypeInto(f.EditYear1Gwt, test::TypedNumber(dice, 1902, 2099, 0));
        f.CloseDButton.Click();
        test::SelectPage(f.TabSheetPlot);
        test::PickEach(f.Plot.ComboBoxM1, dice);
        if (test::Reachable(f.Plot.EditYear)) {
            test::TypeInto(f.Plot.EditYear, test::TypedNumber(dice, 1902, 2099, 0));
            for (int k = dice.Int(1, 3); k > 0; --k)
                dice.Chance(50) ? f.Plot.SpinButtonYear.ClickUp() : f.Plot.SpinButtonYear.ClickDown();
        }
        // Goes back from the plot to the page with the grid, which is where both callers expect to
        // carry on.
        f.PageControlWT.SelectTab(1);
    }

    // One seed's whole case: the editor is opened without a file, a table is made up and saved
    // under a new name, and the file is read back. All random choices come from the dice made from
    // the seed, so a failing case can be repeated from its number.
    void RoundTrip(unsigned seed) {
        test::Dice dice(seed);
        ProgramSettings.GroundwaterConstant = true;
        // The previous seed left its own file in use. Without this reset the editor would open on
        // that table instead of starting without a file.
        GroundWaterFile = GroundWaterFileFull = NoFileName;
        const std::string name = "RoundTrip" + std::to_string(seed);
        std::map<std::string, std::string> shown;
        std::string shownDescription;
        // The answer to the copy dialog must be in place before the editor opens, because the
        // dialog comes up while the click on Save As is still being handled. The name is captured
        // by value since the user object outlives this method's local variables.
        user.OnModal("CopyMenu", [name](ui::Form& c) {
            auto& copy = static_cast<TCopyMenu&>(c);
            test::TypeOver(copy.EditNewName, name);
            copy.CopyButton.Click();
        });
        test::OpenModal(
            user, *GroundWaterMenu, [] { OpenGroundWaterMenu(GroundWaterOpening::Edit); },
            [&](TGroundWaterMenu& f) {
                f.PageControlWT.SelectTab(1);
                EXPECT_TRUE(f.RadioNoAquifer.Click());
                EXPECT_TRUE(f.RadioAquifer.Click());
                // Either kind may be chosen here before the switch settles the final one, so that
                // a kind is reached both from itself and from the other.
                EXPECT_TRUE((dice.Chance(50) ? f.RadioVariable : f.RadioConst).Click());
                // Turn 0 ends without an aquifer, turn 1 with a constant table, and the remaining
                // one with observations.
                switch (dice.Turn(3)) {
                case 0:
                    EXPECT_TRUE(f.RadioNoAquifer.Click());
                    break;
                case 1:
                    EXPECT_TRUE(f.RadioConst.Click());
                    test::TypeInto(f.EditDepth, test::TypedNumber(dice, 0, 35, 2));
                    for (int k = dice.Int(0, 3); k > 0; --k)
                        dice.Chance(50) ? f.SpinDepth.ClickUp() : f.SpinDepth.ClickDown();
                    test::TypeInto(f.EditSalinity, test::TypedNumber(dice, 0, 55, 1));
                    for (int k = dice.Int(0, 3); k > 0; --k)
                        dice.Chance(50) ? f.SpinSalinity.ClickUp() : f.SpinSalinity.ClickDown();
                    break;
                default:
                    EXPECT_TRUE(f.RadioVariable.Click());
                    EditObservations(f, dice);
                    break;
                }
                // Typed last: a change of kind gives a table without a file the kind's own description.
                test::SelectPage(f.TabSheetDescription);
                test::TypeOver(f.EditDescription, "Table " + std::to_string(seed));
                // Read after the last entry and before the save, so the map holds the values as
                // the editor has limited them, not as they were typed.
                shown = ShownFields(f);
                shownDescription = rt::Trim(f.EditDescription.Text());
                f.SaveAsButton.Click();
            });
        ExpectReadAsShown(name, shown);
        // Checked after the editor has been reopened and cancelled, so the shared description must
        // still be the saved one at that point.
        EXPECT_EQ(rt::Trim(GroundWaterDescription), shownDescription);
    }
};

TEST_F(GroundwaterRoundTrip, RandomTablesAreReadAsShown) {
    // Declared outside the loop so that it watches the openings of all seeds: a single seed shows
    // one final kind of table and need not draw every control.
    test::ControlsDrawn drawn;
    for (unsigned seed : test::RoundTripSeeds()) {
        SCOPED_TRACE(test::RoundTripCase("groundwater editor", seed));
        RoundTrip(seed);
    }
    // Each exception pairs a control's name with the reason why this test cannot draw it. The two
    // name and description fields excused here belong to the creation, which the next test goes
    // through.
    EXPECT_TRUE(test::EveryControlDrawn(
        *GroundWaterMenu, drawn,
        {{"EditFileName", "names a new file only: drawn by the creation"},
         {"EditCreateDescription", "describes a new file only: drawn by the creation"},
         {"EditExt", "shows the extension only, never enabled"}}));
}

// The creation of a groundwater file, constant or varying, as the selection window opens it: random values
// or observations, a new name, Create; the file is taken by its reader and the editor opened on it shows
// what the creation showed.
TEST_F(GroundwaterRoundTrip, CreatedTablesAreReadAsShown) {
    test::ControlsDrawn drawn;
    for (unsigned seed : test::RoundTripSeeds()) {
        SCOPED_TRACE(test::RoundTripCase("groundwater creation", seed));
        test::Dice dice(seed);
        ProgramSettings.GroundwaterConstant = true;
        GroundWaterFile = GroundWaterFileFull = NoFileName;
        // This one draw decides the description set beforehand, the way the window is opened and
        // the kind left chosen at the end; the three have to agree.
        const bool constant = dice.Chance(50);
        GroundWaterDescription = constant ? "constant groundwater table" : "variable groundwater table";
        const std::string name = "Created" + std::to_string(seed);
        std::map<std::string, std::string> shown;
        test::OpenModal(
            user, *GroundWaterMenu,
            [constant] {
                OpenGroundWaterMenu(constant ? GroundWaterOpening::CreateConstant
                                             : GroundWaterOpening::CreateVarying);
            },
            [&](TGroundWaterMenu& f) {
                // The kinds looked at, then the one the creation was opened for.
                f.PageControlWT.SelectTab(1);
                EXPECT_TRUE(f.RadioNoAquifer.Click());
                EXPECT_TRUE(f.RadioAquifer.Click());
                // The other kind is clicked first, so that the click on the wanted kind is a real
                // change and has to bring its fields back.
                EXPECT_TRUE((constant ? f.RadioVariable : f.RadioConst).Click());
                EXPECT_TRUE((constant ? f.RadioConst : f.RadioVariable).Click());
                if (constant) {
                    f.PageControlWT.SelectTab(1);
                    if (test::Reachable(f.EditDepth))
                        test::TypeInto(f.EditDepth, rt::FormatReal(dice.Real(0, 35, 2), 1, 2));
                    if (test::Reachable(f.EditSalinity))
                        test::TypeInto(f.EditSalinity, rt::FormatReal(dice.Real(0, 55, 1), 1, 1));
                    for (int k = dice.Int(0, 3); k > 0; --k)
                        dice.Chance(50) ? f.SpinDepth.ClickUp() : f.SpinDepth.ClickDown();
                    for (int k = dice.Int(0, 3); k > 0; --k)
                        dice.Chance(50) ? f.SpinSalinity.ClickUp() : f.SpinSalinity.ClickDown();
                } else {
                    f.PageControlWT.SelectTab(1);
                    EditObservations(f, dice);
                }
                // Taken before Create is clicked, because a successful creation closes the window.
                shown = ShownFields(f);
                test::TypeOver(f.EditFileName, name);
                test::TypeOver(f.EditCreateDescription, "Created table " + std::to_string(seed));
                f.SaveButton.Click();
                // A window that refused the creation would keep the modal call from returning. The
                // failure is recorded and the window cancelled, so that the remaining seeds still
                // run.
                if (f.Showing()) {
                    ADD_FAILURE() << "the creation stays open";
                    f.CancelButton.Click();
                }
            });
        ExpectReadAsShown(name, shown);
        EXPECT_EQ(rt::Trim(GroundWaterDescription), "Created table " + std::to_string(seed));
    }
    EXPECT_TRUE(test::EveryControlDrawn(
        *GroundWaterMenu, drawn,
        {{"EditExt", "shows the extension only, never enabled"},
         {"EditDescription", "its page is hidden while a file is created: drawn on an edited table"}}));
}

} // namespace
