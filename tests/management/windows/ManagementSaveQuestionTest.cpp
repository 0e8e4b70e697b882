// Leaving the field management editor asks to save exactly when storing its work would change the field
// management as the user sees it: every value the editor stores counts, a weed shape below the two
// decimals the file keeps does not, nor a value the schedule of cuttings does not use.
#include "ManagementEditorFixture.h"
#include "core/Global.h"
#include "core/Management.h"
#include "dialogs/ConfirmUnit.h"
#include "management/CuttingsFile.h"
#include "management/ManagementFields.h"
#include "management/windows/ManagementUnit.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

enum class Schedule { None, Listed, Generated };

// "field.MAN" with a straw mulch and the schedule of cuttings given, written by the program's own writer
// and loaded as the current field management. A listed schedule keeps FileCriterion as the file holds it.
void UseFile(const test::ProgramFolder& folder, Schedule schedule, int FileCriterion) {
    SetFieldManagementToNone();
    ManagementDescription = "Straw mulch";
    FieldManagement.MulchCoverSeason = 40;
    FieldManagement.WeedShape = 1.25;
    ManagementFile = "field.MAN";
    ManagementFileFull = folder.Path("DATA/field.MAN");
    if (schedule != Schedule::None) {
        Crop.CropKind = CropKindForage;
        Crop.LastCropDay = Crop.FirstCropDay + 364;
        FieldManagement.CuttingsOn = true;
        FieldManagement.CuttingsGenerated = schedule == Schedule::Generated;
        FieldManagement.CuttingCriterion = FileCriterion;
        FieldManagement.FinalHarvestAtMaturity = schedule == Schedule::Generated;
    }
    SaveFieldManagement(ManagementFileFull);
    if (schedule != Schedule::None) AppendCuttingsList(ManagementFileFull, {50, 100}, {{1, 30.0}});
    LoadFieldManagement(ManagementFileFull);
}

} // namespace

TEST(ManagementSaveQuestion, AskedForEveryStoredValueAndOnlyForWhatTheUserSees) {
    using Change = std::function<void(TManagementMenu&)>;
    struct Case {
        const char* Name;
        Schedule From;
        int FileCriterion;
        Change Do;
        bool Asks;
    };
    const Case cases[] = {
        {"nothing", Schedule::None, 0, [](TManagementMenu&) {}, false},
        {"description", Schedule::None, 0,
         [](TManagementMenu& f) { f.ManDescriptionEdit.SetText("Plastic"); }, true},
        {"mulch cover", Schedule::None, 0, [](TManagementMenu& f) { f.Work.MulchCover = 41; }, true},
        {"mulch effect", Schedule::None, 0, [](TManagementMenu& f) { f.Work.MulchEffect = 60; }, true},
        {"fertility stress", Schedule::None, 0, [](TManagementMenu& f) { f.Work.FertilityStress = 10; },
         true},
        {"runoff prevented", Schedule::None, 0, [](TManagementMenu& f) { f.RadioROno.SetChecked(true); },
         true},
        {"weed cover", Schedule::None, 0, [](TManagementMenu& f) { f.Work.WeedCover = 10; }, true},
        {"weed change with a weed cover", Schedule::None, 0,
         [](TManagementMenu& f) {
             f.Work.WeedCover = 10;
             f.Work.WeedChange = 5;
         },
         true},
        {"weed shape by a hundredth", Schedule::None, 0, [](TManagementMenu& f) { f.Work.WeedShape = 1.26; },
         true},
        // The file keeps two decimals: a shape the estimate moved by less is the shape the file holds.
        {"weed shape below the two decimals", Schedule::None, 0,
         [](TManagementMenu& f) { f.Work.WeedShape = 1.2536; }, false},
        {"weed replacement", Schedule::None, 0, [](TManagementMenu& f) { f.Work.WeedReplacement = 90; },
         true},
        {"cuttings switched off", Schedule::Listed, 0, [](TManagementMenu& f) { f.Work.CuttingsOn = false; },
         true},
        {"canopy after cutting", Schedule::Listed, 0, [](TManagementMenu& f) { f.Work.CCAfterCutting = 40; },
         true},
        {"window start", Schedule::Listed, 0, [](TManagementMenu& f) { f.Work.CutWindowStart = 5; }, true},
        {"window length", Schedule::Listed, 0, [](TManagementMenu& f) { f.Work.CutWindowLength = 60; }, true},
        {"first day of a list", Schedule::Listed, 0,
         [](TManagementMenu& f) { f.Work.CuttingListDay1 = Crop.FirstCropDay + 10; }, true},
        // A listed schedule has no time criterion and no final harvest of its own: storing writes them as
        // not applicable, so neither what the work copy holds nor what the file holds is a change.
        {"time criterion of a list", Schedule::Listed, 0,
         [](TManagementMenu& f) { f.Work.CuttingCriterion = 2; }, false},
        {"time criterion a file holds for a list", Schedule::Listed, 3, [](TManagementMenu&) {}, false},
        {"final harvest of a list", Schedule::Listed, 0,
         [](TManagementMenu& f) { f.Work.FinalHarvest = true; }, false},
        {"time criterion of generated cuttings", Schedule::Generated, 1,
         [](TManagementMenu& f) { f.Work.CuttingCriterion = 2; }, true},
        {"final harvest of generated cuttings", Schedule::Generated, 1,
         [](TManagementMenu& f) { f.Work.FinalHarvest = false; }, true},
        {"first day of a list with generated cuttings", Schedule::Generated, 1,
         [](TManagementMenu& f) { f.Work.CuttingListDay1 = Crop.FirstCropDay + 10; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        test::ProgramFolder folder;
        test::ScriptedUser user;
        Language = 0;
        UseFile(folder, c.From, c.FileCriterion);
        const std::string before = folder.Read("DATA/field.MAN");
        if (c.Asks)
            user.OnModal("ConfirmForm", [](ui::Form& f) {
                auto& confirm = static_cast<TConfirmForm&>(f);
                EXPECT_EQ(confirm.LabelQuestion.Caption(), "Save changes");
                confirm.BitBtnNo.Click();
            });
        test::OpenManagementEditor(user, [&](TManagementMenu& f) {
            c.Do(f);
            f.MainMenuButton.Click();
            EXPECT_FALSE(f.Showing());
        });
        const auto& shown = user.ModalForms();
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "ConfirmForm"), c.Asks ? 1 : 0);
        EXPECT_EQ(folder.Read("DATA/field.MAN"), before) << "left without saving";
    }
}

// Storing writes what the schedule does not use as not applicable, whatever the record held.
TEST(ManagementSaveQuestion, StoringWritesWhatTheScheduleDoesNotUseAsNotApplicable) {
    rep_FieldManagement stored;
    stored.CuttingsOn = true;
    stored.CuttingCriterion = 3;
    stored.FinalHarvestAtMaturity = true;
    stored.CuttingListDay1 = 120;
    stored.MulchCoverBefore = 20; // the off-season's, not the editor's
    ManagementWorkingCopy work;
    work.CuttingsOn = true;
    work.CuttingCriterion = 3;
    work.FinalHarvest = true;
    work.CuttingListDay1 = 120;

    work.CuttingsGenerated = false;
    rep_FieldManagement listed = FieldManagementFromWork(work, stored, 0, 0.0);
    EXPECT_EQ(listed.CuttingCriterion, 0);
    EXPECT_FALSE(listed.FinalHarvestAtMaturity);
    EXPECT_EQ(listed.CuttingListDay1, 120);
    EXPECT_EQ(listed.MulchCoverBefore, 20);
    EXPECT_FALSE(FieldManagementDiffers(stored, listed));

    work.CuttingsGenerated = true;
    work.CuttingCriterion = 9; // out of range: the nearest criterion
    rep_FieldManagement generated = FieldManagementFromWork(work, stored, 0, 0.0);
    EXPECT_EQ(generated.CuttingCriterion, 5);
    EXPECT_TRUE(generated.FinalHarvestAtMaturity);
    EXPECT_EQ(generated.CuttingListDay1, -9);
    EXPECT_TRUE(FieldManagementDiffers(stored, generated)) << "generated instead of listed";

    // The surface practice: a curve number change only for the practice that changes runoff.
    work.CNChange = -20;
    EXPECT_EQ(FieldManagementFromWork(work, stored, 1, 0.0).CNChange, -20);
    EXPECT_EQ(FieldManagementFromWork(work, stored, 2, 0.0).CNChange, 0);
    EXPECT_FALSE(FieldManagementFromWork(work, stored, 3, 0.3).RunoffNotAffected);
    EXPECT_DOUBLE_EQ(FieldManagementFromWork(work, stored, 3, 0.3).BundHeight, 0.3);
}
