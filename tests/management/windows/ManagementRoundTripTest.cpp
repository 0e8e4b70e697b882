// The field management editor's saves read back: random values typed into every field the editor offers
// (clamped to their limits, some of which follow other fields), a random runoff practice and bund height,
// saved under a new name; the file must be taken by its reader, and the editor opened on it shows what it
// showed when it was saved.
#include "ManagementEditorFixture.h"
#include "core/Global.h"
#include "core/Management.h"
#include "dialogs/SaveAsDialog.h"
#include "management/ManagementFields.h"
#include "management/windows/ManagementUnit.h"
#include "runtime/Numbers.h"
#include "support/ControlsDrawn.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"

#include <map>
#include <string>

namespace {

// The texts of the fields the user can reach, by name.
std::map<std::string, std::string> ShownFields(TManagementMenu& f) {
    std::map<std::string, std::string> shown;
    for (const ManagementFieldSpec& spec : ManagementFields()) {
        auto* edit = dynamic_cast<ui::Edit*>(f.FindControl(spec.Name));
        if (edit == &f.EditYearSelfTh || !spec.Get) continue; // a preview's year, a field only checked
        if (test::Reachable(*edit)) shown[spec.Name] = rt::Trim(edit->Text());
    }
    if (test::Reachable(f.EditBundHeight)) shown["EditBundHeight"] = rt::Trim(f.EditBundHeight.Text());
    return shown;
}

class ManagementRoundTrip : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override { user.AllowMessages(); }

    void RoundTrip(unsigned seed) {
        test::Dice dice(seed);
        Crop.CropKind = dice.Chance(50) ? CropKindForage : CropKindFruitGrain;
        Crop.FertilityResponseOn = dice.Chance(70);
        SoilProfile.CurveNumber = dice.Int(40, 90);
        SetFieldManagementToNone();
        ManagementDescription = "round trip";
        ManagementFile = "field.MAN";
        ManagementFileFull = DataPath + ManagementFile;
        SaveFieldManagement(ManagementFileFull);
        LoadFieldManagement(ManagementFileFull);
        const std::string name = "RoundTrip" + std::to_string(seed);
        user.ForgetMessages();
        std::map<std::string, std::string> shown, reopened;
        test::OpenManagementEditor(user, [&](TManagementMenu& f) {
            ui::RadioButton* runoff[] = {&f.RadioROsoil, &f.RadioROfield, &f.RadioROno, &f.RadioBunds};
            ASSERT_TRUE(test::Reachable(f.RadioBunds));
            runoff[dice.Int(0, 3)]->Click();
            if (test::Reachable(f.EditBundHeight))
                test::TypeInto(f.EditBundHeight, rt::FormatReal(dice.Real(0, 12, 2), 1, 2));
            for (const ManagementFieldSpec& spec : ManagementFields()) {
                auto* edit = dynamic_cast<ui::Edit*>(f.FindControl(spec.Name));
                if (!test::Reachable(*edit) || !dice.Chance(60)) continue;
                const int low = spec.Min(f.Work), high = spec.Max(f.Work);
                // A kept field takes a value beyond its limits too, which the editor brings back to them; a
                // field only checked keeps the focus until it is right.
                const int beyond = spec.Get ? 5 : 0;
                test::TypeInto(*edit, std::to_string(dice.Int(low - beyond, high + beyond)));
            }
            shown = ShownFields(f);
            user.OnModal("CopyMenu", [name](ui::Form& c) {
                auto& copy = static_cast<TCopyMenu&>(c);
                test::TypeOver(copy.EditNewName, name);
                copy.CopyButton.Click();
            });
            f.SaveAsButton.Click();
        });
        if (ManagementFile != name + ".MAN")
            for (const auto& m : user.Messages())
                ADD_FAILURE() << m.Text;
        ASSERT_EQ(ManagementFile, name + ".MAN");
        ASSERT_TRUE(test::ReadBack([&] {
            SetFieldManagementToNone();
            LoadFieldManagement(DataPath + name + ".MAN");
        }));
        ManagementFile = name + ".MAN";
        ManagementFileFull = DataPath + ManagementFile;
        test::OpenManagementEditor(user, [&](TManagementMenu& f) {
            reopened = ShownFields(f);
            f.CancelButton.Click();
        });
        // A field the reopened editor does not offer held nothing to keep (a change of 0 %).
        for (const auto& [field, text] : shown)
            EXPECT_EQ(reopened.count(field) ? reopened[field] : "0", text) << "field " << field;
    }
};

TEST_F(ManagementRoundTrip, RandomEditsAreReadAsShown) {
    test::ControlsDrawn drawn;
    for (unsigned seed : test::RoundTripSeeds()) {
        SCOPED_TRACE(test::RoundTripCase("field management editor", seed));
        RoundTrip(seed);
    }
    EXPECT_TRUE(test::EveryControlDrawn(*ManagementMenu, drawn,
                                        test::NotYetDrawn({"ManDescriptionEdit",
                                                           "ComboBoxSoilFertility",
                                                           "SpinSoilFertility",
                                                           "SpinButton1",
                                                           "ComboBoxMulches",
                                                           "ComboBoxTypeMulch",
                                                           "EditEffectEvap",
                                                           "RadioPlotErel",
                                                           "RadioPlotCoeff",
                                                           "ComboBoxAdjustCN",
                                                           "SpinButtonProcCN",
                                                           "SpinButtonValCN",
                                                           "ComboBoxTypeWeed",
                                                           "SpinButtonWeedRC",
                                                           "ComboBoxDeltaRC",
                                                           "SpinButtonDeltaRC",
                                                           "ComboBoxCCexpansion",
                                                           "SpinRiseInCCx",
                                                           "EditCCxTot",
                                                           "SpinButtonCCxTot",
                                                           "EditShapeFweed",
                                                           "SpinButtonYearSelfTh",
                                                           "SpinButtonWeedAdj",
                                                           "ComboBoxReplacement",
                                                           "RadioCuttingsOFF",
                                                           "RadioCuttingsON",
                                                           "RadioCuttingSchedule",
                                                           "RadioGenereateCuttings",
                                                           "EditCCcut",
                                                           "SpinCCcut",
                                                           "EventGrid",
                                                           "ComboBoxAdd",
                                                           "ComboBoxDay1Schedule",
                                                           "ComboDay1Schedule",
                                                           "ComboMonth1Schedule",
                                                           "EditYear1Schedule",
                                                           "RadioFixedInterval",
                                                           "ComboBoxIntv",
                                                           "RadioBdry",
                                                           "RadioYield",
                                                           "ComboBoxYield",
                                                           "ParamGrid",
                                                           "CheckBoxFinalCut",
                                                           "RadioButtonFrom1",
                                                           "RadioButtonFromX",
                                                           "EditDayCut1",
                                                           "SpinDay1Cut",
                                                           "RadioButtonToN",
                                                           "RadioButtonToX",
                                                           "EditDayCutN",
                                                           "SpinNrDaysCut"})));
}

} // namespace
