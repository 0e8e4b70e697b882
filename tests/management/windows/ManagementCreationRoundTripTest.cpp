// The creation of a field management file read back: random soil fertility (typed, stepped or picked),
// mulches, bunds, runoff practices and weeds, typed perhaps beyond a field's limits (which the dialog
// holds them to), created under a new name; the file must be taken by its reader and hold what the
// dialog showed, the fertility stress derived from the biomass among them.
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Management.h"
#include "core/Project.h"
#include "core/TempProcessing.h"
#include "management/CuttingsFile.h"
#include "management/FertilityStressSearch.h"
#include "management/windows/CreateMan.h"
#include "management/windows/ManagementForms.h"
#include "management/windows/ManagementUnit.h"
#include "runtime/Numbers.h"
#include "shell/ShellForms.h"
#include "support/ControlsDrawn.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"

#include <string>
#include <vector>

namespace {

// Each test drives the creation dialog through scripted input, reads the created .MAN file back
// into the shared FieldManagement and compares the two. The crop, its timings and the practices
// are globals the dialog starts from, so they are set before it is shown. A handler for the field
// management editor is registered before each showing, because the editor opens after the creation
// and has to be closed. This table serves the random test: one getter per field reads both the
// record filled from the screen and the record read from the file, with a tolerance of 0.005 for
// the bund height, which is typed with two decimals.
const std::vector<test::SavedField<rep_FieldManagement>> CreatedFields = {
    {"mulch cover", [](const rep_FieldManagement& m) { return double(m.MulchCoverSeason); }},
    {"mulch effect", [](const rep_FieldManagement& m) { return double(m.MulchEffect); }},
    {"fertility stress", [](const rep_FieldManagement& m) { return double(m.FertilityStress); }},
    {"bund height", [](const rep_FieldManagement& m) { return m.BundHeight; }, 0.005},
    {"runoff not affected", [](const rep_FieldManagement& m) { return double(m.RunoffNotAffected); }},
    {"weed cover", [](const rep_FieldManagement& m) { return double(m.WeedCoverClosure); }},
};

// Cuts the text at the percent sign, so "40 %" gives 40; without a sign find returns npos and
// substr keeps the whole text, so a plain " 40" gives 40 too.
int ShownWhole(const std::string& text) {
    return rt::StrToInt(rt::Trim(text.substr(0, text.find('%'))));
}

// Every seed is one round: clear the globals, make random choices in the dialog, note what it
// shows, create, read back, compare. The dice are drawn in a fixed order, so a draw added in the
// middle changes what every later draw of the same seed does.
TEST(ManagementCreationRoundTrip, RandomPracticesAreReadAsShown) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    CreateShellDialogs();
    CreateManagementForms();
    user.AllowMessages(); // values beyond a field's limits are brought to them with a message
    // A crop whose response to soil fertility is calibrated: the stress is derived from the biomass typed.
    LoadInitialSettings();
    // The project and the crop are both read from the data folder, so the copy has to come before
    // either load.
    folder.CopyResource("DATA");
    LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    // The crop file replaces the crop that the project run brought in, and its timings are derived
    // after the reading because they depend on the new crop.
    CropFile = "GenericGDD.CRO";
    ReadCropFile(DataPath + CropFile);
    DeriveCropTimings();
    // With a crop that has no calibrated response the dialog disables its fertility fields, and
    // the stress would go untested.
    ASSERT_TRUE(Crop.FertilityResponseOn);
    test::ControlsDrawn drawn;
    for (unsigned seed : test::RoundTripSeeds()) {
        SCOPED_TRACE(test::RoundTripCase("management creation", seed));
        test::Dice dice(seed);
        // The round before left its own file loaded in these globals; clearing them keeps one
        // seed's practices out of the next.
        SetFieldManagementToNone();
        ManagementFile = ManagementFileFull = NoFileName;
        // All seeds share one program folder, so the seed in the name keeps each round from
        // meeting the file of another.
        const std::string name = "Created" + std::to_string(seed);
        rep_FieldManagement shown{};
        user.OnModal("ManagementMenu",
                     [](ui::Form& f) { static_cast<TManagementMenu&>(f).CancelButton.Click(); });
        test::ShowModal(user, *CreateManagementMenu, [&](TCreateManagementMenu& d) {
            // Four ways with equal chances: a pick from the list, a typed biomass, steps down, or
            // the fertility left as the dialog opened with it.
            switch (dice.Int(0, 3)) {
            case 0:
                test::PickEach(d.ComboBoxSoilFertility, dice);
                break;
            case 1:
                // The range 10 to 110 goes past both ends of the 20 to 100 the field accepts, so
                // some seeds exercise the correction at a limit.
                if (test::Reachable(d.EditBpot))
                    test::TypeInto(d.EditBpot, std::to_string(dice.Int(10, 110)));
                break;
            case 2:
                for (int i = dice.Int(1, 30); i > 0; --i)
                    d.SpinSoilFertility.ClickDown();
                break;
            default:
                break;
            }
            if (dice.Chance(50)) d.ComboBoxMulches.Pick(dice.Int(0, 4));
            // Earlier choices decide which fields can be used, so a field is tested for being
            // reachable before input goes to it. The draw comes after that test, which means an
            // unreachable field uses up no dice.
            if (test::Reachable(d.EditProcentMulch) && dice.Chance(40))
                test::TypeInto(d.EditProcentMulch, std::to_string(dice.Int(-5, 110)));
            // The sign of the draw is the direction and its size the number of clicks: -2 gives
            // two clicks down, 0 none. The step expression moves i towards zero from either side.
            if (test::Reachable(d.SpinButtonSoilCover))
                for (int i = dice.Int(-3, 3); i != 0; i += i > 0 ? -1 : 1)
                    i > 0 ? d.SpinButtonSoilCover.ClickUp() : d.SpinButtonSoilCover.ClickDown();
            if (test::Reachable(d.ComboBoxTypeMulch) && dice.Chance(50))
                d.ComboBoxTypeMulch.Pick(dice.Int(0, 2));
            // Half of the rounds have bunds. The other half splits again: one quarter of all
            // rounds answers the runoff question without bunds, the last quarter leaves both
            // alone.
            if (dice.Chance(50)) {
                d.RadioYesBunds.Click();
                if (test::Reachable(d.EditBundHeight) && dice.Chance(70))
                    test::TypeInto(d.EditBundHeight, rt::FormatReal(dice.Real(0, 1.2, 2), 1, 2));
            } else if (dice.Chance(50)) {
                d.RadioNoBunds.Click();
                (dice.Chance(50) ? d.RadioNoRO : d.RadioYesRO).Click();
            }
            if (dice.Chance(50))
                d.ComboBoxTypeWeed.Pick(dice.Int(0, int(d.ComboBoxTypeWeed.Items.size()) - 1));
            if (test::Reachable(d.EditRC) && dice.Chance(40))
                test::TypeInto(d.EditRC, std::to_string(dice.Int(-5, 110)));
            if (test::Reachable(d.SpinButtonWeedRC))
                for (int i = dice.Int(-3, 3); i != 0; i += i > 0 ? -1 : 1)
                    i > 0 ? d.SpinButtonWeedRC.ClickUp() : d.SpinButtonWeedRC.ClickDown();
            if (dice.Chance(30))
                test::TypeInto(d.EditDescription,
                               dice.Pick(std::vector<std::string>{"", "Mulch, 50 %", "Paillis de 50 %"}));
            // The values are taken from the screen after the last random input and before Create,
            // so they include every correction the dialog made to what was typed.
            shown.MulchCoverSeason = ShownWhole(d.EditProcentMulch.Text());
            // Indexed by the item of the mulch type list: item 0 stands for 50, item 1 for 100,
            // item 2 for 75. A list without a selection gives -1, which max turns into item 0.
            static constexpr int effects[] = {50, 100, 75};
            shown.MulchEffect = effects[std::max(0, d.ComboBoxTypeMulch.ItemIndex())];
            shown.FertilityStress = ShownWhole(d.LabelSF.Caption());
            // The height counts only while bunds are chosen; otherwise the file must hold 0,
            // whatever text the height field has.
            shown.BundHeight =
                d.RadioYesBunds.Checked() ? rt::StrToFloat(rt::Trim(d.EditBundHeight.Text())) : 0.0;
            shown.RunoffNotAffected = d.RadioNoRO.Checked();
            shown.WeedCoverClosure = ShownWhole(d.EditRC.Text());
            test::TypeOver(d.EditFileName, name);
            d.CreateButton.Click();
            // A dialog that refuses the creation would stay modal and block the test, so the
            // failure is recorded and the dialog cancelled to let ShowModal return.
            if (d.Showing()) {
                ADD_FAILURE() << "the creation stays open";
                d.CancelButton.Click();
            }
        });
        ASSERT_EQ(ManagementFile, name + ".MAN");
        // The practices are cleared before the load, so a field that the reader skips shows up as
        // a difference instead of passing with a value left in memory.
        ASSERT_TRUE(test::ReadBack([&] {
            SetFieldManagementToNone();
            LoadFieldManagement(DataPath + name + ".MAN");
        }));
        test::ExpectFieldsRead(CreatedFields, shown, FieldManagement);
    }
    // Checked once after the loop, because a single seed reaches only some of the controls.
    EXPECT_TRUE(test::EveryControlDrawn(*CreateManagementMenu, drawn));
}

// The relative biomass the dialog shows, typed or stepped, is the one the created file gives the crop, as
// the field management editor works it out from the stress the file holds.
TEST(ManagementCreationRoundTrip, TheRelativeBiomassShownIsTheOneTheFileGives) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    CreateShellDialogs();
    CreateManagementForms();
    LoadInitialSettings();
    folder.CopyResource("DATA");
    LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    CropFile = "GenericGDD.CRO";
    ReadCropFile(DataPath + CropFile);
    DeriveCropTimings();
    ASSERT_TRUE(Crop.FertilityResponseOn);
    // The temperatures of the cycle belong to the crop, which stays the same through the cases, so
    // one set serves them all.
    const HeldCycleTemperatures cycle = CycleTemperaturesOfCrop(Crop);
    struct Case {
        const char* Typed;
        int Steps; // spin clicks after typing: up when positive
    };
    for (const Case& c : {Case{"40", 0}, Case{"50", 0}, Case{"90", 0}, Case{"60", 1}, Case{"60", -1}}) {
        SCOPED_TRACE(std::string(c.Typed) + " then " + std::to_string(c.Steps));
        SetFieldManagementToNone();
        ManagementFile = ManagementFileFull = NoFileName;
        int shown = 0;
        user.OnModal("ManagementMenu",
                     [](ui::Form& f) { static_cast<TManagementMenu&>(f).CancelButton.Click(); });
        test::ShowModal(user, *CreateManagementMenu, [&](TCreateManagementMenu& d) {
            test::TypeInto(d.EditBpot, c.Typed);
            for (int i = c.Steps; i != 0; i += i > 0 ? -1 : 1)
                i > 0 ? d.SpinSoilFertility.ClickUp() : d.SpinSoilFertility.ClickDown();
            // Read back from the field after the steps, since the dialog may show another biomass
            // than a step of exactly one percent would give.
            shown = ShownWhole(d.EditBpot.Text());
            test::TypeOver(d.EditFileName, "Aimed");
            d.CreateButton.Click();
        });
        // A typed value must stand exactly. For a step only the direction is checked: the stress
        // is a whole percentage, so the nearest biomass it can give may lie more than one percent
        // away.
        if (c.Steps == 0) EXPECT_EQ(shown, rt::StrToInt(c.Typed));
        if (c.Steps > 0) EXPECT_GT(shown, rt::StrToInt(c.Typed));
        if (c.Steps < 0) EXPECT_LT(shown, rt::StrToInt(c.Typed));
        ASSERT_EQ(ManagementFile, "Aimed.MAN");
        SetFieldManagementToNone();
        LoadFieldManagement(DataPath + ManagementFile);
        EXPECT_EQ(RelativeBiomassUnderFertilityStress(Crop, FieldManagement.FertilityStress, cycle), shown);
        // All cases use the same file name, so the file is removed to let the next case create it
        // anew.
        folder.Remove("DATA/Aimed.MAN");
    }
}

// The new file keeps the cuttings of the practices in use, and so their list: from a file in use or from
// practices without a file, a schedule or rules. A file with cuttings on and no list would run without
// them.
TEST(ManagementCreationRoundTrip, TheCuttingsCarriedOverKeepTheirList) {
    // InFile tells whether the list is appended to a management file or saved without one;
    // Generated chooses between rules and a schedule of days.
    struct Case {
        const char* Name;
        bool InFile, Generated;
    };
    const std::vector<int> days = {12, 40, 75};
    const std::vector<rep_CuttingsRule> rules = {{1, 25.0}, {30, 18.0}};
    for (const Case& c :
         {Case{"schedule of a file", true, false}, Case{"rules of a file", true, true},
          Case{"schedule without a file", false, false}, Case{"rules without a file", false, true}}) {
        SCOPED_TRACE(c.Name);
        test::ProgramFolder folder;
        test::ScriptedUser user;
        CreateShellDialogs();
        CreateManagementForms();
        LoadInitialSettings();
        Crop.CropKind = CropKindForage;
        SetFieldManagementToNone();
        FieldManagement.CuttingsOn = true;
        FieldManagement.CuttingsGenerated = c.Generated;
        // Rules need a criterion, here 1, the interval in days; a schedule goes with 0. With the
        // rules above, harvests come every 25 days from day 1 and every 18 days from day 30.
        FieldManagement.CuttingCriterion = c.Generated ? 1 : 0;
        if (c.InFile) {
            ManagementFile = "Cuts.MAN";
            ManagementFileFull = DataPath + ManagementFile;
            // The management file has to exist before the list can be appended to it. Both lists
            // are handed over in each case, and the checks below read back the one that the
            // Generated flag names.
            SaveFieldManagement(ManagementFileFull);
            AppendCuttingsList(ManagementFileFull, days, rules);
        } else {
            ManagementFile = ManagementFileFull = NoFileName;
            SaveCuttingsList(days, rules);
        }
        user.OnModal("ManagementMenu",
                     [](ui::Form& f) { static_cast<TManagementMenu&>(f).CancelButton.Click(); });
        test::ShowModal(user, *CreateManagementMenu, [&](TCreateManagementMenu& d) {
            test::TypeOver(d.EditFileName, "Created");
            d.CreateButton.Click();
        });
        ASSERT_EQ(ManagementFile, "Created.MAN");
        ASSERT_TRUE(test::ReadBack([&] {
            SetFieldManagementToNone();
            LoadFieldManagement(DataPath + ManagementFile);
        }));
        EXPECT_TRUE(FieldManagement.CuttingsOn);
        EXPECT_EQ(FieldManagement.CuttingsGenerated, c.Generated);
        if (c.Generated) {
            const auto read = ReadCuttingsRules(10);
            // The sizes are asserted first because the loop indexes the rules read by the count of
            // the rules expected.
            ASSERT_EQ(read.size(), rules.size());
            for (size_t i = 0; i < rules.size(); ++i) {
                EXPECT_EQ(read[i].FromDay, rules[i].FromDay);
                EXPECT_DOUBLE_EQ(read[i].Value, rules[i].Value);
            }
        } else {
            EXPECT_EQ(ReadCuttingsDays(10), days);
        }
    }
}

} // namespace
