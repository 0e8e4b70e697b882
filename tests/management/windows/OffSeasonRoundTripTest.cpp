// The off-season editor's saves read back: random seasons around the crop, mulches, water quality,
// wetted surface and events before and after the season, saved under a new name; the file must be taken
// by its reader, and the editor opened on it shows what it showed when it was saved.
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Management.h"
#include "dialogs/SaveAsDialog.h"
#include "management/windows/ManagementForms.h"
#include "management/windows/OffSeason.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"
#include "shell/ShellForms.h"
#include "support/ControlsDrawn.h"
#include "support/FieldInput.h"
#include "support/GridInput.h"
#include "support/ProgramFolder.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"

#include <map>
#include <string>
#include <utility>

namespace {

std::map<std::string, std::string> ShownFields(TOffSeasonForm& f) {
    std::map<std::string, std::string> shown;
    for (ui::ComboBox* c : {&f.BeforeBox, &f.AfterBox, &f.fwComboBox, &f.ComboBoxTypeMulch})
        if (test::Reachable(*c)) shown[c->Name] = std::to_string(c->ItemIndex());
    for (ui::Edit* e : {&f.EditEffectEvap, &f.EditECwPre, &f.EditECwPost})
        if (test::Reachable(*e)) shown[e->Name] = rt::Trim(e->Text());
    for (ui::StringGrid* g : {&f.BeforeGrid, &f.AfterGrid})
        if (test::Reachable(*g))
            for (int r = 1; r <= 5; ++r)
                for (int c = 2; c <= 3; ++c)
                    shown[g->Name + " row " + std::to_string(r) + " column " + std::to_string(c)] =
                        rt::Trim(g->Cells(c, r));
    return shown;
}

class OffSeasonRoundTrip : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateShellDialogs();
        CreateManagementForms();
        user.AllowMessages(); // values out of range are clamped with a message
    }

    // Events on ascending days of a side of Days days, the last perhaps typed beyond it, and depths
    // perhaps beyond the largest: the editor holds both to what the side and the file can hold.
    static void TypeEvents(ui::StringGrid& grid, int Days, test::Dice& dice) {
        if (!test::Reachable(grid)) return;
        int day = 0;
        for (int r = 1, rows = dice.Int(0, 5); r <= rows && day < Days; ++r) {
            day += dice.Int(1, std::max(1, Days / 3));
            test::TypeCell(grid, 2, r, std::to_string(day));
            test::TypeCell(grid, 3, r, std::to_string(dice.Int(0, 520)));
        }
    }

    void RoundTrip(unsigned seed) {
        test::Dice dice(seed);
        ClimDataSetName = "trial.CLI";
        ClimRecord.PeriodStartYear = 2014;
        Crop.FirstCropDay = DateToDayNumber(1, 5, 2014);
        Crop.LastCropDay = Crop.FirstCropDay + 119;
        const int before = dice.Int(0, 150), after = dice.Int(0, 120);
        Simulation.FirstSimDay = Crop.FirstCropDay - before;
        Simulation.LastSimDay = Crop.LastCropDay + after;
        SetOffSeasonToNone();
        OffSeasonFile = OffSeasonFileFull = NoFileName;
        const std::string name = "RoundTrip" + std::to_string(seed);
        std::map<std::string, std::string> shown, reopened;
        user.OnModal("CopyMenu", [name](ui::Form& c) {
            auto& copy = static_cast<TCopyMenu&>(c);
            test::TypeOver(copy.EditNewName, name);
            copy.CopyButton.Click();
        });
        test::ShowModal(user, *OffSeasonForm, [&](TOffSeasonForm& f) {
            for (ui::ComboBox* c : {&f.BeforeBox, &f.AfterBox, &f.fwComboBox, &f.ComboBoxTypeMulch})
                if (test::Reachable(*c) && dice.Chance(60)) test::PickEach(*c, dice);
            if (test::Reachable(f.EditEffectEvap) && dice.Chance(50))
                test::TypeInto(f.EditEffectEvap, std::to_string(dice.Int(0, 100)));
            for (ui::Edit* e : {&f.EditECwPre, &f.EditECwPost})
                if (test::Reachable(*e) && dice.Chance(50))
                    test::TypeInto(*e, rt::FormatReal(dice.Real(0, 15, 1), 1, 1));
            // The quality of each side also stepped with the arrows or taken from its list of classes.
            for (auto [spin, classes] : {std::pair{&f.SpinButtonECwPre, &f.ComboBoxECwPre},
                                         std::pair{&f.SpinButtonECwPost, &f.ComboBoxECwPost}}) {
                if (!test::Reachable(*spin)) continue;
                for (int i = dice.Int(-3, 3); i != 0; i += i > 0 ? -1 : 1)
                    i > 0 ? spin->ClickUp() : spin->ClickDown();
                if (dice.Chance(50)) test::PickEach(*classes, dice);
            }
            TypeEvents(f.BeforeGrid, before, dice);
            TypeEvents(f.AfterGrid, after, dice);
            shown = ShownFields(f);
            f.SaveButton.Click();
        });
        ASSERT_EQ(OffSeasonFile, name + ".OFF");
        ASSERT_TRUE(test::ReadBack([&] { LoadOffSeasonFile(DataPath + name + ".OFF"); }));
        test::ShowModal(user, *OffSeasonForm, [&](TOffSeasonForm& f) {
            reopened = ShownFields(f);
            f.CancelButton.Click();
        });
        for (const auto& [field, text] : shown)
            EXPECT_EQ(reopened[field], text) << "field " << field;
    }
};

TEST_F(OffSeasonRoundTrip, RandomEditsAreReadAsShown) {
    test::ControlsDrawn drawn;
    for (unsigned seed : test::RoundTripSeeds()) {
        SCOPED_TRACE(test::RoundTripCase("off-season editor", seed));
        RoundTrip(seed);
    }
    EXPECT_TRUE(test::EveryControlDrawn(
        *OffSeasonForm, drawn,
        {{"DescriptionEdit", "describes a file in use: the editor opens without one"}}));
}

// A Save as whose file cannot be written is not the off-season conditions in use: the conditions before
// stay, and the editor stays open with what was set.
TEST_F(OffSeasonRoundTrip, AFailedSaveAsLeavesTheConditionsInUse) {
    Crop.FirstCropDay = DateToDayNumber(1, 5, 2014);
    Crop.LastCropDay = Crop.FirstCropDay + 119;
    Simulation.FirstSimDay = Crop.FirstCropDay - 60;
    Simulation.LastSimDay = Crop.LastCropDay + 60;
    SetOffSeasonToNone();
    OffSeasonFile = OffSeasonFileFull = NoFileName;
    const SharedStateSnapshot before;
    rt::CreateDirectories(DataPath + "Blocked.OFF.new~"); // where the new file is put together
    user.OnModal("CopyMenu", [](ui::Form& c) {
        auto& copy = static_cast<TCopyMenu&>(c);
        test::TypeOver(copy.EditNewName, "Blocked");
        copy.CopyButton.Click();
    });
    test::ShowModal(user, *OffSeasonForm, [&](TOffSeasonForm& f) {
        ASSERT_TRUE(test::Reachable(f.BeforeBox));
        EXPECT_TRUE(f.BeforeBox.Pick(3)); // mulches before the season
        f.SaveButton.Click();
        EXPECT_TRUE(f.Showing());
        EXPECT_EQ(f.BeforeBox.ItemIndex(), 3);
        f.CancelButton.Click();
    });
    EXPECT_EQ(OffSeasonFile, NoFileName);
    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before)) << "nothing of the failed save is kept";
}

} // namespace
