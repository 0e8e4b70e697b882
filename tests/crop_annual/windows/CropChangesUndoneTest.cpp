// A change undone in the annual crop editor leaves the crop file as it was: the values derived from others
// (degree-days, the coefficients per day and per degree-day, the plants) are the file's wherever what they
// derive from is the file's again. The bytes the save writes are compared with the file's, the description
// (typed so that the save writes) apart.
#include "core/CropChoice.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "crop_annual/CropSheetFields.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "crop_annual/windows/CropUnit.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/DialogForms.h"
#include "runtime/Files.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"
#include "support/ShownTexts.h"
#include "support/UndoneCropChanges.h"

#include <functional>
#include <string>

namespace crop_changes_undone {

class CropChangesUndone : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateDialogs();
        CreateCropAnnualForms();
        LoadInitialSettings();
        folder.CopyResource("DATA");
        Language = 0;
        user.Unattended(); // refusals are said, and a window a step opens is left at once
    }

    // The crop of DATA chosen on Wageningen as the main window chooses it; the bytes of its file.
    static std::string Choose(const std::string& resource) {
        LoadProjectRun(DataPath + "Wageningen.PRM", 1);
        rt::CopyFile(DataPath + resource, DataPath + "Crop.CRO");
        TakeCropFile("Crop.CRO", DataPath + "Crop.CRO");
        return test::FileBytes(DataPath + "Crop.CRO");
    }

    // `change` made in the editor, the description typed so that the save writes, saved by Main Menu and
    // Yes: the file holds the bytes it held, but for its description.
    ::testing::AssertionResult KeepsTheFile(const std::string& resource,
                                            const std::function<void(TCropNewMenu&)>& change) {
        const std::string was = Choose(resource);
        test::ShownTexts shown;
        test::ChangeShowAndSave<TCropNewMenu>(
            user, "CropNewMenu",
            [&](TCropNewMenu& m) {
                change(m);
                test::TypeInto(m.CropDescriptionEdit, "changed");
            },
            shown);
        OpenCropEditor(false);
        const std::string now = test::FileBytes(DataPath + "Crop.CRO");
        if (now == test::WithFirstLine(was, "changed")) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << resource << test::DifferingLines(was, now);
    }
};

void Step(ui::SpinButton& spin, int steps) {
    test::ShowSheetsOf(spin);
    for (int i = 0; i < std::abs(steps); ++i)
        steps > 0 ? spin.ClickUp() : spin.ClickDown();
}

// Each change undone as a user undoes it, on the crop in degree-days and the one in days: the mode switched
// and back, the maturity stepped 5 days down and up, CCx and CCo stepped and stepped back, CCx typed over
// with its own text, CCo typed away and back, the description alone.
TEST_F(CropChangesUndone, AChangeUndoneLeavesTheFile) {
    struct Case {
        const char* what;
        std::function<void(TCropNewMenu&)> change;
        // A degree-day crop shows the decline per day its decline per degree-day is read with, which a step
        // of the former does not keep: stepped on the crop in days only.
        bool degreeDays = true;
    };
    const auto typed = [](ui::Edit TCropNewMenu::*field, std::vector<std::string> texts) {
        return [field, texts](TCropNewMenu& m) {
            for (const std::string& t : texts)
                test::TypeInto(m.*field, t);
        };
    };
    const Case cases[] = {
        {"the description alone", [](TCropNewMenu&) {}},
        {"mode switched and back",
         [](TCropNewMenu& m) {
             ui::RadioButton& now = m.RadioGDDays.Checked() ? m.RadioGDDays : m.RadioCalendarDays;
             test::ShowSheetsOf(now);
             (&now == &m.RadioGDDays ? m.RadioCalendarDays : m.RadioGDDays).Click();
             now.Click();
         }},
        {"maturity stepped -5 and +5",
         [](TCropNewMenu& m) {
             Step(m.SpinButtonL1234, -5);
             Step(m.SpinButtonL1234, 5);
         }},
        {"CCx stepped -1 and +1",
         [](TCropNewMenu& m) {
             Step(m.SpinButtonCCx, -1);
             Step(m.SpinButtonCCx, 1);
         }},
        {"CCo stepped -1 and +1",
         [](TCropNewMenu& m) {
             Step(m.SpinButtonCCo, -1);
             Step(m.SpinButtonCCo, 1);
         }},
        {"CDC stepped +1 and -1",
         [](TCropNewMenu& m) {
             Step(m.SpinButtonCDC, 1);
             Step(m.SpinButtonCDC, -1);
         },
         false},
        {"CCx typed over with its own 80", typed(&TCropNewMenu::EditCCx, {"80"})},
        {"CCo typed 1.10 then 1.20", typed(&TCropNewMenu::EditCCo, {"1.10", "1.20"})},
        // Options switched off and on again: the file's values come back, not the usual ones.
        {"dry matter not specified, then specified",
         [](TCropNewMenu& m) {
             test::ShowSheetsOf(m.RadioDMnot);
             ASSERT_TRUE(m.RadioDMnot.Click());
             ASSERT_TRUE(m.RadioDMyes.Click());
         }},
        {"fertility response switched off and on",
         [](TCropNewMenu& m) {
             test::ShowSheetsOf(m.RadioSFOff);
             ASSERT_TRUE(m.RadioSFOff.Click());
             ASSERT_TRUE(m.RadioSFON.Click());
         }},
        {"rate of root deepening typed 0.7 and back",
         [](TCropNewMenu& m) {
             ui::Edit& rate = *m.Row("EditZrate")->Edit;
             test::ShowSheetsOf(rate);
             const std::string shown = rt::Trim(rate.Text());
             test::TypeInto(rate, "0.7");
             test::TypeInto(rate, shown);
         }},
    };
    for (const char* resource : {"GenericGDD.CRO", "Generic.CRO"})
        for (const Case& c : cases)
            if (c.degreeDays || resource == std::string("Generic.CRO"))
                EXPECT_TRUE(KeepsTheFile(resource, c.change)) << c.what;
}

// Every class list of the editor, each item in turn picked away and the item the file's value shows picked
// back, on the crop in days and the one in degree-days: an item picked away sets its class's value (a field
// of the sheets its class's own number, within the field's limits), and the file saved after the item
// picked back holds its bytes.
TEST_F(CropChangesUndone, AClassPickedAwayAndBackLeavesTheFile) {
    for (const char* resource : {"Generic.CRO", "GenericGDD.CRO"}) {
        Choose(resource);
        std::vector<std::string> names;
        user.OnModal("CropNewMenu", [&](ui::Form& f) {
            auto& m = static_cast<TCropNewMenu&>(f);
            for (ui::ComboBox* list : test::CropClassLists(m))
                names.push_back(list->Name);
            m.CancelButton.Click();
        });
        OpenCropEditor(false);
        ASSERT_FALSE(names.empty());
        for (const std::string& name : names) {
            const auto pickedAwayAndBack = [&](TCropNewMenu& m) {
                ui::ComboBox* list = nullptr;
                for (ui::ComboBox* l : test::CropClassLists(m))
                    if (l->Name == name) list = l;
                if (!list || !test::ReachClassList(m, *list)) return;
                const int was = list->ItemIndex();
                ASSERT_GE(was, 0) << name;
                const CropFieldSpec* spec = nullptr;
                for (const CropFieldSpec& f : CropFields())
                    if (m.Row(f.Name) && m.Row(f.Name)->Class == list) spec = &f;
                for (int away = 0; away < static_cast<int>(list->Items.size()); ++away) {
                    if (away == was || !test::Reachable(*list)) continue;
                    list->Pick(away);
                    // The class's number, held within what the crop's other values let the field take.
                    if (spec) {
                        double value = spec->ClassValue[static_cast<size_t>(away)];
                        if (spec->Min) value = std::max(value, spec->Min(m.Work));
                        if (spec->Max) value = std::min(value, spec->Max(m.Work));
                        EXPECT_EQ(spec->Get(m.Work), value) << name << " item " << away;
                    }
                    if (test::Reachable(*list)) list->Pick(was);
                }
            };
            EXPECT_TRUE(KeepsTheFile(resource, pickedAwayAndBack)) << resource << ", " << name;
        }
    }
}

// Random sequences of changes that end where they began, on the crop in days and the one in degree-days:
// the saved file holds the bytes it held.
TEST_F(CropChangesUndone, ChangesThatEndWhereTheyBeganLeaveTheFile) {
    const std::vector<test::CropChangeStep> steps = test::UndoneCropChanges();
    for (unsigned seed : test::RoundTripSeeds(32)) {
        test::Dice dice(seed);
        const char* file = dice.Turn(2) == 0 ? "Generic.CRO" : "GenericGDD.CRO";
        std::string made;
        EXPECT_TRUE(
            KeepsTheFile(file, [&](TCropNewMenu& m) { made = test::MakeCropChanges(m, dice, steps); }))
            << test::RoundTripCase("annual crop editor", seed) << ": " << made;
    }
}

} // namespace crop_changes_undone
