// The field management editor as a user meets it: typed values at and past their limits, the list of
// cuttings against what the file holds, saving, cancelling, the unnamed management and the creation of
// a new file.
#include "management/windows/ManagementUnit.h"
#include "ManagementEditorFixture.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Management.h"
#include "dialogs/ConfirmUnit.h"
#include "management/CuttingsFile.h"
#include "management/FieldManagementEdits.h"
#include "management/WeedShapeEstimate.h"
#include "management/windows/CreateMan.h"
#include "management/windows/ManagementForms.h"
#include "runtime/Numbers.h"
#include "shell/ShellForms.h"
#include "support/ConfirmAnswer.h"
#include "support/FieldInput.h"
#include "support/GridInput.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

using testing::Eq;
using testing::HasSubstr;

namespace {

// Scripts the reply to the editor's question about saving to a named file. The button is a pointer
// to member, so a table of cases can name it before any dialog exists. The two text pieces are
// English, so a test that runs in French has to script the dialog in another way.
void Answer(test::ScriptedUser& user, ui::Button TConfirmForm::*button) {
    test::AnswerConfirm(user, button, {"Save changes", "to Management File ?"});
}

// A named file "field.MAN" written by the program's own writer, with a schedule of cuttings when Days
// is given, and loaded as the current field management.
void UseFile(const test::ProgramFolder& folder, const std::vector<int>* Days = nullptr) {
    // Resetting first keeps practices left by an earlier test out of the file. What follows is
    // then the whole content: a description, a mulch cover of 40 % and, when days are given, the
    // cuttings.
    SetFieldManagementToNone();
    ManagementDescription = "Straw mulch";
    FieldManagement.MulchCoverSeason = 40;
    ManagementFile = "field.MAN";
    ManagementFileFull = folder.Path("DATA/field.MAN");
    if (Days) {
        Crop.CropKind = CropKindForage;
        // First day plus 364 gives a crop cycle of 365 days, so the longest schedule used by these
        // tests, which ends on day 303, still falls inside it.
        Crop.LastCropDay = Crop.FirstCropDay + 364;
        FieldManagement.CuttingsOn = true;
        // Cuttings on but not generated means that the file holds a list of days and not rules,
        // which is what the appended list needs.
        FieldManagement.CuttingsGenerated = false;
    }
    // The order matters: the writer makes the file, the days are appended to it, and only then is
    // it loaded, so that the settings in memory and the file on disk agree when the editor opens.
    SaveFieldManagement(ManagementFileFull);
    if (Days) AppendCuttingsList(ManagementFileFull, *Days, {});
    LoadFieldManagement(ManagementFileFull);
}

} // namespace

// Each row names an edit and the working value behind it through pointers to members, so one loop
// can type into any page. For example, "81" typed as fertility stress must give the message for
// 80, store 80 and show 80.
TEST(ManagementEditor, TypedValuesStopAtTheirLimitsWithTheRangeMessage) {
    struct Case {
        ui::Edit TManagementMenu::*Field;
        int ManagementWorkingCopy::*Value;
        const char* Typed;
        int Expected;
        // The number in a range message is right-aligned in eight characters, so the blanks in
        // these texts are part of what has to match.
        const char* Message; // "" when none
    };
    // Values past 127 or 255 would wrap around a byte-sized field; they must stop at the limit.
    const Case cases[] = {
        {&TManagementMenu::EditSoilFertility, &ManagementWorkingCopy::FertilityStress, "80", 80, ""},
        {&TManagementMenu::EditSoilFertility, &ManagementWorkingCopy::FertilityStress, "81", 80,
         "Maximum (=      80)"},
        {&TManagementMenu::EditSoilFertility, &ManagementWorkingCopy::FertilityStress, "-1", 0,
         "Minimum (=       0)"},
        {&TManagementMenu::EditProcentMulch, &ManagementWorkingCopy::MulchCover, "0", 0, ""},
        {&TManagementMenu::EditProcentMulch, &ManagementWorkingCopy::MulchCover, "300", 100,
         "Maximum (=     100)"},
        {&TManagementMenu::EditEffectEvap, &ManagementWorkingCopy::MulchEffect, "101", 100,
         "Maximum (=     100)"},
        {&TManagementMenu::EditAdjustCNProc, &ManagementWorkingCopy::CNChange, "65", 65, ""},
        {&TManagementMenu::EditAdjustCNProc, &ManagementWorkingCopy::CNChange, "66", 65,
         "Maximum (=      65)"},
        {&TManagementMenu::EditRC, &ManagementWorkingCopy::WeedCover, "128", 100, "Maximum (=     100)"},
        {&TManagementMenu::EditRC, &ManagementWorkingCopy::WeedCover, "100", 100, ""},
        {&TManagementMenu::EditWeedAdj, &ManagementWorkingCopy::WeedReplacement, "256", 100,
         "Maximum (=     100)"},
        {&TManagementMenu::EditCCcut, &ManagementWorkingCopy::CCAfterCutting, "-5", 0, "Minimum (=       0)"},
        {&TManagementMenu::EditProcentMulch, &ManagementWorkingCopy::MulchCover, "99999999999", 100,
         "Maximum (=     100)"},
    };
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Crop.FertilityResponseOn = true;
    Crop.CropKind = CropKindForage;
    SetFieldManagementToNone();
    FieldManagement.MulchEffect = 75; // user specified mulches: their effect is typed
    ManagementFile = NoFileName;
    // Both snapshots are taken after the crop and the management are set up and before the editor
    // opens. Taken earlier, the test's own settings would count as changes made by the editor.
    const rep_Crop cropBefore = Crop;
    const SharedStateSnapshot whole;
    test::OpenManagementEditor(user, [&](TManagementMenu& f) {
        // The curve number and canopy cover rows of the table belong to practices that are off
        // after the reset, so runoff adjustment and cuttings are switched on before anything is
        // typed.
        f.RadioROfield.SetChecked(true);
        f.RadioCuttingsON.SetChecked(true);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Typed);
            // A message is expected only for the rows that carry one; a first character of zero
            // marks the empty text. It has to be announced before typing, because the message
            // comes up while the field is being left.
            if (*c.Message) user.ExpectMessage(HasSubstr(c.Message));
            test::TypeInto(f.*c.Field, c.Typed);
            // The stored value and the text shown are compared separately: a value stopped at its
            // limit while the field still shows the number typed would pass the first check and
            // fail the second.
            EXPECT_EQ(f.Work.*c.Value, c.Expected);
            EXPECT_EQ(rt::Trim((f.*c.Field).Text()), std::to_string(c.Expected));
        }
        // The spin buttons stop at the ends of their range.
        f.SpinButtonWeedRC.ClickUp();
        // The last weed cover row of the table left the value at 100, so this click up starts from
        // the top of the range and must not move it.
        EXPECT_EQ(f.Work.WeedCover, 100);
        // The last mulch row left the cover at 100. Zero is typed first so that the click down
        // starts at the lower end; from 100 it would say nothing about the stop.
        test::TypeInto(f.EditProcentMulch, "0");
        f.SpinButton1.ClickDown();
        EXPECT_EQ(f.Work.MulchCover, 0);
        // The last fertility row ended at 0, so the upper limit is typed again before the click
        // up.
        test::TypeInto(f.EditSoilFertility, "80");
        f.SpinSoilFertility.ClickUp();
        EXPECT_EQ(f.Work.FertilityStress, 80);
        f.CancelButton.Click();
    });
    EXPECT_EQ(FieldManagement.FertilityStress, 0) << "Cancel stores nothing";
    EXPECT_EQ(FieldManagement.WeedCoverClosure, 0);
    EXPECT_TRUE(test::StatesEqual(Crop, cropBefore)) << "the fertility page never changes the crop";
    // A second snapshot built here is compared with the one taken before the editor opened, so a
    // change to shared state is caught even when it lies outside the crop and the two fields
    // checked above.
    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), whole)) << "nor anything else";
}

// The rise of CCx typed or stepped sets the shape factor; the rise stops where the canopy is full.
TEST(ManagementEditor, EveryFieldOfTheTableIsATypedEditOfItsPage) {
    // The forms are only created, not shown: the test looks at how the controls are built and
    // nested, which needs no user and no file.
    CreateShellDialogs();
    CreateManagementForms();
    TManagementMenu& m = *ManagementMenu;
    // Ties each page named in the field table to the tab sheet that must hold its edits. A page
    // value added to the table needs an entry here, since the lookup below throws for a key that
    // is not in the map.
    const std::map<ManagementPage, ui::TabSheet*> sheet = {{ManagementPage::Fertility, &m.FertilitySheet},
                                                           {ManagementPage::Mulches, &m.MulchSheet},
                                                           {ManagementPage::Surface, &m.SurfaceSheet},
                                                           {ManagementPage::Weeds, &m.WeedSheet},
                                                           {ManagementPage::Harvests, &m.CutsSheet}};
    for (const ManagementFieldSpec& f : ManagementFields()) {
        SCOPED_TRACE(f.Name);
        // The cast gives null both when no control has that name and when the control is not an
        // edit, so one assertion covers both cases and guards the uses that follow.
        auto* edit = dynamic_cast<ui::Edit*>(m.FindControl(f.Name));
        ASSERT_NE(edit, nullptr);
        EXPECT_FALSE(edit->ReadOnly);
        EXPECT_TRUE(edit->OnExit) << "checked as it is left";
        // Climbs from the edit through any panels and group boxes to the control that sits
        // directly on the page control, which is its tab sheet. An edit placed outside the pages
        // ends with null and fails the comparison.
        const ui::Control* page = edit;
        while (page && page->Parent() != &m.ManagementPages)
            page = page->Parent();
        EXPECT_EQ(page, sheet.at(f.Page));
    }
}

TEST(ManagementEditor, TheRiseOfCCxSetsTheWeedShapeFactor) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetFieldManagementToNone();
    ManagementFile = NoFileName;
    // The rise depends on the crop's maximum canopy cover as well as on the weeds, so it is fixed
    // here; the calls to WeedCCxRise below have to use the same 0.50.
    Crop.CCx = 0.50;
    test::OpenManagementEditor(user, [&](TManagementMenu& f) {
        test::TypeInto(f.EditRC, "20");
        ASSERT_TRUE(f.EditRiseinCCx.Visible);
        // The editor has to go backwards from the rise to a shape factor. The check feeds the
        // stored shape into the forward calculation with 20 % weeds and expects the 10 that was
        // typed.
        test::TypeInto(f.EditRiseinCCx, "10");
        EXPECT_EQ(WeedCCxRise(20, 0.50, f.Work.WeedShape), 10);
        EXPECT_EQ(rt::Trim(f.EditRiseinCCx.Text()), "10");
        ASSERT_TRUE(f.SpinRiseInCCx.ClickUp());
        EXPECT_EQ(rt::Trim(f.EditRiseinCCx.Text()), "11");
        // The shape factor has its own field, which must follow when the rise is stepped. It is
        // compared in the field's format of two decimals, since the stored value may have more.
        EXPECT_EQ(rt::Trim(f.EditShapeFweed.Text()), rt::Trim(rt::FormatReal(f.Work.WeedShape, 7, 2)));
        // A rise of zero does not leave the shape as it was: it is stored as a factor of exactly
        // 10.
        test::TypeInto(f.EditRiseinCCx, "0");
        EXPECT_DOUBLE_EQ(f.Work.WeedShape, 10.0);
        user.ExpectMessage(HasSubstr("Maximum (=     100)"));
        test::TypeInto(f.EditRiseinCCx, "150");
        // The message names 100, but the canopy may be full at a smaller rise. The expected text
        // is therefore worked out from the shape that was stored and is not simply 100.
        EXPECT_EQ(rt::Trim(f.EditRiseinCCx.Text()), std::to_string(WeedCCxRise(20, 0.50, f.Work.WeedShape)));
        test::TypeInto(f.EditRC, "0");
        EXPECT_FALSE(f.PanelExpansionCCx.Visible) << "no weeds, no rise";
        f.CancelButton.Click();
    });
}

// The schedule grid grows as its last row is filled and through "Add", never past what the file holds;
// a file that holds more shows every day and is refused on save, never cut short.
TEST(ManagementEditor, ScheduleOfCuttingsAgainstWhatTheFileHolds) {
    // Start is what the file holds on opening, Typed replaces it row by row, and Written is what
    // must be read back after saving. An empty Written without Refused means a saved file with no
    // days in it.
    struct Case {
        const char* Name;
        std::vector<int> Start;
        std::vector<int> Typed;
        std::vector<int> Written; // empty with Refused
        bool Refused;
    };
    std::vector<int> full, over;
    // Steps of three give days that are already ascending and distinct, so saving neither reorders
    // nor merges them and the full list must come back as typed. With the limit of 100 named in
    // the message, it ends on day 300.
    for (int d = 1; d <= MaxCuttingsDays; ++d)
        full.push_back(d * 3);
    over = full;
    // One day more than the limit, placed after the last one. It is put in the file directly,
    // because the grid offers no room to type it.
    over.push_back(MaxCuttingsDays * 3 + 3);
    const Case cases[] = {
        {"empty", {50}, {}, {}, false},
        {"full", {50}, full, full, false},
        {"one over the limit, from the file", over, {}, {}, true},
        {"unsorted", {50}, {30, 10, 20}, {10, 20, 30}, false},
        {"duplicated days", {50}, {10, 20, 10}, {10, 20}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        test::ProgramFolder folder;
        test::ScriptedUser user;
        UseFile(folder, &c.Start);
        const std::string before = folder.Read("DATA/field.MAN");
        // Asked first; Yes goes to the save, which refuses a list the file cannot hold.
        Answer(user, &TConfirmForm::BitBtnYes);
        if (c.Refused) user.ExpectMessage(HasSubstr("at most 100"));
        test::OpenManagementEditor(user, [&](TManagementMenu& f) {
            EXPECT_EQ(rt::Trim(f.EventGrid.Cells(2, 1)), std::to_string(c.Start[0]));
            // Day 1 of the list is the first day of the crop, hence the minus one: a cutting on
            // day 50 is shown with the date of the first crop day plus 49.
            EXPECT_EQ(f.EventGrid.Cells(1, 1), DayNumberToText(Crop.FirstCropDay + c.Start[0] - 1));
            if (c.Refused) {
                // The header takes one row, so 101 days need 102 rows.
                EXPECT_EQ(f.EventGrid.RowCount(), static_cast<int>(over.size()) + 1) << "every day is shown";
                // The list itself is left alone in this case. Another field is changed so that
                // leaving the editor asks its question and reaches the save, which must then
                // refuse the list.
                test::TypeInto(f.EditProcentMulch, "50");
            } else {
                for (int r = 1; r < f.EventGrid.RowCount(); ++r)
                    f.EventGrid.Cells(2, r).clear();
            }
            for (size_t i = 0; i < c.Typed.size(); ++i) {
                const int row = static_cast<int>(i) + 1;
                test::ShowSheetsOf(f.EventGrid);
                // Filling the last row can already have added the next one, so "Add" is used only
                // when the row is not there yet. Clicking it each time would add rows that the
                // test does not count.
                if (row >= f.EventGrid.RowCount()) {
                    ASSERT_TRUE(f.AddButton.Enabled) << row;
                    ASSERT_TRUE(f.AddButton.Click());
                }
                test::TypeCell(f.EventGrid, 2, row, std::to_string(c.Typed[i]));
            }
            // Of the cases, only the full list has as many typed days as the limit. The grid then
            // stands at its largest size, one header and one row for each day, and must refuse to
            // grow.
            if (c.Typed.size() == full.size()) {
                EXPECT_EQ(f.EventGrid.RowCount(), MaxCuttingsDays + 1);
                EXPECT_FALSE(f.AddButton.Enabled) << "no room for one more";
            }
            f.MainMenuButton.Click();
            // A refused save must leave the editor open with its contents; an accepted one closes
            // it. The refused case is then cancelled, because the modal showing has to end before
            // the file can be compared.
            EXPECT_EQ(f.Showing(), c.Refused);
            if (c.Refused) f.CancelButton.Click();
        });
        if (c.Refused) {
            EXPECT_EQ(folder.Read("DATA/field.MAN"), before) << "nothing is written";
        } else {
            LoadFieldManagement(ManagementFileFull);
            // One day more than the limit is asked for, so a surplus day in the file would show up
            // as a difference. Typed days 30, 10, 20 come back as 10, 20, 30, and 10, 20, 10 as
            // 10, 20.
            EXPECT_EQ(ReadCuttingsDays(MaxCuttingsDays + 1), c.Written);
        }
    }
}

TEST(ManagementEditor, MoreRulesThanTheFileHoldsAreRefusedNamingTheLimit) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetFieldManagementToNone();
    ManagementFile = NoFileName;
    Crop.CropKind = CropKindForage;
    Crop.LastCropDay = Crop.FirstCropDay + 120;
    // No answer to a question is scripted here: with no file, "Main Menu" stores without asking,
    // so the first thing the user meets is the refusal.
    user.ExpectMessage(HasSubstr("at most 31"));
    test::OpenManagementEditor(user, [&](TManagementMenu& f) {
        f.RadioCuttingsON.SetChecked(true); // rules by the dry biomass
        test::ShowSheetsOf(f.ParamGrid);
        // The grid grows a row each time its last one is filled.
        for (int r = 1; r <= MaxCuttingsRules + 1; ++r) {
            // The loop fills one row more than the limit, 32 rows for the 31 named in the message.
            // The first column differs from row to row, so the rows are distinct rules.
            test::TypeCell(f.ParamGrid, 1, r, std::to_string(r));
            test::TypeCell(f.ParamGrid, 2, r, "30");
        }
        f.MainMenuButton.Click();
        EXPECT_TRUE(f.Showing());
        f.CancelButton.Click();
    });
    // Neither the settings in memory nor a cuttings file may be left behind by the refused
    // attempt: a partial store would switch cuttings on with rules that were not accepted.
    EXPECT_FALSE(FieldManagement.CuttingsOn);
    EXPECT_FALSE(folder.Exists("SIMUL/Cuttings.Svn"));
}

TEST(ManagementEditor, EditSaveReloadAndCancelLeavesTheFileByteForByte) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    UseFile(folder);
    const std::string before = folder.Read("DATA/field.MAN");
    // The first of three showings: edits are made and dropped. The second leaves without edits and
    // the third saves, so each starts from the file as the one before left it.
    test::OpenManagementEditor(user, [&](TManagementMenu& f) {
        EXPECT_EQ(f.FileNameEdit.Text(), "field.MAN");
        EXPECT_EQ(f.SaveAsButton.Caption(), "Save as");
        EXPECT_TRUE(f.ImageFile.Visible) << "the picture of the file";
        test::TypeInto(f.EditProcentMulch, "70");
        f.RadioBunds.SetChecked(true);
        f.CancelButton.Click();
    });
    EXPECT_EQ(folder.Read("DATA/field.MAN"), before);
    EXPECT_EQ(FieldManagement.MulchCoverSeason, 40);

    test::OpenManagementEditor(user, [&](TManagementMenu& f) {
        f.MainMenuButton.Click(); // nothing changed: no question
        EXPECT_FALSE(f.Showing());
    });
    EXPECT_EQ(folder.Read("DATA/field.MAN"), before);

    // The answer is scripted before the editor opens, because the question comes up inside the
    // click on "Main Menu", before that call returns.
    Answer(user, &TConfirmForm::BitBtnYes);
    test::OpenManagementEditor(user, [&](TManagementMenu& f) {
        test::TypeInto(f.EditProcentMulch, "70");
        f.RadioBunds.SetChecked(true);
        // The height is typed after the bunds are chosen, since choosing them proposes a height of
        // its own; 0.40 differs from that proposal and shows that the typed one is saved.
        test::TypeInto(f.EditBundHeight, "0.40");
        test::TypeInto(f.EditRC, "15");
        f.MainMenuButton.Click();
    });
    // Clearing the settings first means that the values checked below can only come from the file,
    // not from what the editor left in memory.
    SetFieldManagementToNone();
    LoadFieldManagement(ManagementFileFull);
    EXPECT_EQ(FieldManagement.MulchCoverSeason, 70);
    EXPECT_DOUBLE_EQ(FieldManagement.BundHeight, 0.40);
    EXPECT_FALSE(FieldManagement.RunoffNotAffected);
    EXPECT_EQ(FieldManagement.WeedCoverClosure, 15);
}

// "Main Menu" and the close box ask one question, and only about changes: Yes writes the file, No leaves
// it as it was, Cancel keeps the window open with what was typed in it.
TEST(ManagementEditor, BothExitsAskTheSameQuestionOnlyAboutChanges) {
    using Button = ui::Button TConfirmForm::*;
    struct Case {
        bool CloseBox;
        bool Change;
        Button Answer; // nullptr: no question
        bool StaysOpen;
        // The mulch cover expected afterwards in memory and in the file: 40 is what UseFile wrote,
        // 70 is what the test types.
        int Stored;
    };
    const Case cases[] = {
        {false, false, nullptr, false, 40},
        {true, false, nullptr, false, 40},
        {false, true, &TConfirmForm::BitBtnYes, false, 70},
        {true, true, &TConfirmForm::BitBtnYes, false, 70},
        {false, true, &TConfirmForm::BitBtnNo, false, 40},
        {true, true, &TConfirmForm::BitBtnNo, false, 40},
        {false, true, &TConfirmForm::BitBtnCancel, true, 40},
        {true, true, &TConfirmForm::BitBtnCancel, true, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.CloseBox ? "close box" : "Main Menu") + (c.Change ? ", changed" : ""));
        test::ProgramFolder folder;
        test::ScriptedUser user;
        Language = 0;
        UseFile(folder);
        const std::string before = folder.Read("DATA/field.MAN");
        // A question is scripted only for the rows with a change.
        if (c.Answer) Answer(user, c.Answer);
        test::OpenManagementEditor(user, [&](TManagementMenu& f) {
            if (c.Change) test::TypeInto(f.EditProcentMulch, "70");
            if (c.CloseBox)
                f.CloseByUser();
            else
                f.MainMenuButton.Click();
            EXPECT_EQ(f.Showing(), c.StaysOpen);
            // The closed window has nothing more to show. The checks below are for the Cancel
            // answer, which must leave the typed 70 both in the working copy and in the field.
            if (!f.Showing()) return;
            EXPECT_EQ(f.Work.MulchCover, 70) << "what was typed is still there";
            EXPECT_EQ(rt::Trim(f.EditProcentMulch.Text()), "70");
            f.CancelButton.Click();
        });
        EXPECT_EQ(FieldManagement.MulchCoverSeason, c.Stored);
        // Whenever 40 is expected, through no change, No or Cancel, nothing may have been written,
        // so the whole file is compared and not just the cover.
        if (c.Stored == 40) {
            EXPECT_EQ(folder.Read("DATA/field.MAN"), before);
        }
        // The first check looked at memory. After a reset and a reload the same number has to come
        // from the file, so a store that reached only one of the two is caught.
        SetFieldManagementToNone();
        LoadFieldManagement(ManagementFileFull);
        EXPECT_EQ(FieldManagement.MulchCoverSeason, c.Stored);
    }
}

TEST(ManagementEditor, WithoutAFileTheEditsAreStoredAndDescribed) {
    struct Case {
        int Language;
        bool Practices;
        const char* Description;
        // The default lets the rows for "Main Menu" leave this out; only the last row uses the
        // close box.
        bool CloseBox = false;
    };
    const Case cases[] = {
        {0, false, "No specific field management"},
        {1, false, "Pas de gestion du champ spécifique"},
        {0, true, "Mulches/Soil bunds/Weeds"},
        {0, true, "Mulches/Soil bunds/Weeds", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Description);
        test::ProgramFolder folder;
        test::ScriptedUser user;
        Language = c.Language;
        SetFieldManagementToNone();
        ManagementFile = NoFileName;
        test::OpenManagementEditor(user, [&](TManagementMenu& f) {
            EXPECT_FALSE(f.ManDescriptionEdit.Visible);
            EXPECT_FALSE(f.ImageFile.Visible);
            if (c.Practices) {
                test::TypeInto(f.EditProcentMulch, "30");
                f.RadioBunds.SetChecked(true);
                test::TypeInto(f.EditRC, "10");
            }
            // The two exits differ without a file: "Main Menu" takes the edits over at once, while
            // the close box asks first, in words about the simulation and not about a file.
            if (c.CloseBox) {
                // The close box asks before the edits become the environment's.
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes, {"Keep changes", "for the simulation ?"});
                f.CloseByUser();
            } else
                f.MainMenuButton.Click();
        });
        // With practices the description is built from those in use, joined by slashes in the
        // order mulches, bunds, weeds, and not in the order they were typed. With none it is the
        // standing text of the language.
        EXPECT_EQ(ManagementDescription, c.Description);
        EXPECT_EQ(FieldManagement.MulchCoverSeason, c.Practices ? 30 : 0);
    }
}

TEST(ManagementEditor, CreateWritesTheFileAndOpensTheEditorOnIt) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetFieldManagementToNone();
    ManagementFile = NoFileName;
    CreateShellDialogs();
    CreateManagementForms();
    // The handlers are only registered here and run later, inside ShowModal: first the creation
    // dialog, then the editor that it opens on the new file, and last the question asked on
    // leaving that editor.
    user.OnModal("CreateManagementMenu", [](ui::Form& form) {
        auto& f = static_cast<TCreateManagementMenu&>(form);
        EXPECT_EQ(f.LabelCoverMulch.Caption(), " soil surface cover ");
        test::TypeOver(f.EditFileName, "straw");
        // The third class of the list stands for a cover of 50 %, which is the value the editor
        // must show for the new file.
        f.ComboBoxMulches.Pick(2);
        f.RadioYesBunds.SetChecked(true);
        EXPECT_EQ(f.EditDescription.Text(), "organic mulches, soil bunds");
        EXPECT_FALSE(f.RadioNoRO.Enabled) << "soil bunds prevent runoff";
        f.CreateButton.Click();
    });
    Answer(user, &TConfirmForm::BitBtnYes);
    user.OnModal("ManagementMenu", [](ui::Form& form) {
        auto& f = static_cast<TManagementMenu&>(form);
        // Only "straw" was typed; the dialog adds the extension.
        EXPECT_EQ(f.FileNameEdit.Text(), "straw.MAN");
        EXPECT_EQ(f.Work.MulchCover, 50);
        test::TypeInto(f.EditRC, "20");
        f.MainMenuButton.Click();
    });
    CreateManagementMenu->ShowModal();
    SetFieldManagementToNone();
    LoadFieldManagement(folder.Path("DATA/straw.MAN"));
    EXPECT_EQ(ManagementDescription, "organic mulches, soil bunds, presence of weeds")
        << "the proposed description follows the weeds added in the editor";
    EXPECT_EQ(FieldManagement.MulchCoverSeason, 50);
    // The creation dialog gives its bunds a height of 0.25 m, not the 0.30 m proposed when bunds
    // are picked in the editor.
    EXPECT_DOUBLE_EQ(FieldManagement.BundHeight, 0.25);
    EXPECT_EQ(FieldManagement.WeedCoverClosure, 20);
}

// The creation dialog's description follows the practices chosen only while it is the one the dialog
// proposed, or empty: a description typed first stays, through the choices and into the file.
TEST(ManagementEditor, TheCreationKeepsADescriptionTypedBeforeThePractices) {
    struct Case {
        const char* Typed; // typed before the practices are chosen
        const char* Written;
    };
    const Case cases[] = {
        {"acolchado de paja 30 %, malezas 10 %", "acolchado de paja 30 %, malezas 10 %"},
        {"", "organic mulches, presence of weeds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        test::ProgramFolder folder;
        test::ScriptedUser user;
        SetFieldManagementToNone();
        ManagementFile = NoFileName;
        CreateShellDialogs();
        CreateManagementForms();
        user.OnModal("CreateManagementMenu", [&c](ui::Form& form) {
            auto& f = static_cast<TCreateManagementMenu&>(form);
            test::TypeOver(f.EditFileName, "typed");
            // This has to come before the practices: the point is whether their choice overwrites
            // text that is already there. Emptying the field counts as having no description, so
            // the proposal comes back.
            test::TypeOver(f.EditDescription, c.Typed);
            ASSERT_TRUE(test::TypeInto(f.EditProcentMulch, "30"));
            ASSERT_TRUE(test::TypeInto(f.EditRC, "10"));
            EXPECT_EQ(f.EditDescription.Text(), c.Written);
            f.CreateButton.Click();
        });
        // The editor is left without a change, so it asks nothing and the file stays as the
        // creation dialog wrote it.
        user.OnModal("ManagementMenu", [](ui::Form& form) {
            ASSERT_TRUE(static_cast<TManagementMenu&>(form).MainMenuButton.Click());
        });
        CreateManagementMenu->ShowModal();
        const std::string written = folder.Read("DATA/typed.MAN");
        // The description is the first line of the file. Cutting at the first carriage return or
        // line feed makes the comparison independent of the line ending.
        EXPECT_EQ(written.substr(0, written.find_first_of("\r\n")), c.Written);
    }
}

// A file created with the description the dialog proposed keeps describing what it holds when the editor
// gives it cuttings; a description the user wrote is kept as written.
TEST(ManagementEditor, TheProposedDescriptionFollowsWhatTheFileHoldsWhenSaved) {
    struct Case {
        int Language;
        const char* Typed; // nullptr: the description is left as proposed
        const char* Stored;
    };
    const Case cases[] = {
        {0, nullptr, "multiple cuttings"},
        {1, nullptr, "coupes multiples"},
        {0, "Cut in spring", "Cut in spring"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Stored);
        test::ProgramFolder folder;
        test::ScriptedUser user;
        Language = c.Language;
        SetFieldManagementToNone();
        ManagementFile = NoFileName;
        // A forage crop with a cycle of 365 days is set before the dialogs are created, so that
        // the editor can be given cuttings.
        Crop.CropKind = CropKindForage;
        Crop.LastCropDay = Crop.FirstCropDay + 364;
        CreateShellDialogs();
        CreateManagementForms();
        user.OnModal("CreateManagementMenu", [](ui::Form& form) {
            auto& f = static_cast<TCreateManagementMenu&>(form);
            test::TypeOver(f.EditFileName, "cuts");
            f.CreateButton.Click();
        });
        // Yes is pressed without looking at the text, because one of the cases runs in French and
        // the helper above looks for English words.
        user.OnModal("ConfirmForm", [](ui::Form& f) { static_cast<TConfirmForm&>(f).BitBtnYes.Click(); });
        user.OnModal("ManagementMenu", [&c](ui::Form& form) {
            auto& f = static_cast<TManagementMenu&>(form);
            // The new file holds no practices, so the proposed text says there are none. It is
            // this text that must be replaced once cuttings are switched on, unless the user has
            // typed another.
            EXPECT_EQ(f.ManDescriptionEdit.Text(),
                      Language == 1 ? "Pas de gestion du champ spécifique" : "No specific field management");
            if (c.Typed) ASSERT_TRUE(test::TypeInto(f.ManDescriptionEdit, c.Typed));
            ASSERT_TRUE(f.ManagementPages.SelectTab(f.CutsSheet.PageIndex()));
            ASSERT_TRUE(f.RadioCuttingsON.Click());
            ASSERT_TRUE(f.MainMenuButton.Click());
        });
        CreateManagementMenu->ShowModal();
        // Checked first in memory, where the main window takes it from, and again after a reset
        // and a reload, so the file must hold the same words.
        EXPECT_EQ(ManagementDescription, c.Stored) << "as the main window shows it";
        SetFieldManagementToNone();
        LoadFieldManagement(folder.Path("DATA/cuts.MAN"));
        EXPECT_EQ(ManagementDescription, c.Stored);
        EXPECT_TRUE(FieldManagement.CuttingsOn);
    }
    Language = 0;
}

TEST(ManagementEditor, EveryPageIsLaidOutInBothLanguages) {
    for (int language : {0, 1}) {
        test::ProgramFolder folder;
        test::ScriptedUser user;
        Language = language;
        Crop.FertilityResponseOn = true;
        Crop.CropKind = CropKindForage;
        UseFile(folder);
        // Set after the file is loaded, so these exist only in memory. With no weeds the editor
        // hides the panel for the rise of CCx, and a hidden panel would escape the layout check.
        FieldManagement.WeedCoverClosure = 10;
        FieldManagement.CuttingsOn = true;
        test::OpenManagementEditor(user, [&](TManagementMenu& f) {
            EXPECT_EQ(f.Caption(), language == 1 ? " Gestion du champ" : " Field management");
            for (ui::TabSheet* p : {&f.DescrSheet, &f.FertilitySheet, &f.MulchSheet, &f.SurfaceSheet,
                                    &f.WeedSheet, &f.CutsSheet}) {
                // Each page is made the active one before it is checked, so its controls are the
                // ones on show when the layout is looked at.
                f.ManagementPages.SetActivePage(p);
                test::ExpectUsableLayout(f, p->Name + (language ? " fr" : " en"));
            }
            f.CancelButton.Click();
        });
    }
}

// The creation dialog heads its two groups of choices and names the fields as the editor's pages do.
TEST(ManagementEditor, TheCreationDialogInBothLanguages) {
    struct Case {
        int Language;
        const char *Heading, *Surface, *Biomass, *Weeds;
    };
    const Case cases[] = {{0, " Field management ", "Field surface practices ",
                           " potential biomass production ", " relative cover of weeds"},
                          {1, " Gestion du champ ", "Pratiques de terrain ",
                           " production potentielle de biomasse ",
                           " couverture relative des mauvaises herbes"}};
    for (const Case& k : cases) {
        test::ProgramFolder folder;
        test::ScriptedUser user;
        Language = k.Language;
        SetFieldManagementToNone();
        ManagementFile = NoFileName;
        CreateShellDialogs();
        CreateManagementForms();
        user.OnModal("CreateManagementMenu", [&k](ui::Form& form) {
            auto& f = static_cast<TCreateManagementMenu&>(form);
            EXPECT_EQ(f.LabelFieldManagement.Caption(), k.Heading);
            EXPECT_EQ(f.LabelSurface.Caption(), k.Surface);
            EXPECT_EQ(f.LabelBpot.Caption(), k.Biomass);
            EXPECT_EQ(f.LabelCoverWeed.Caption(), k.Weeds);
            EXPECT_EQ(f.LabelBpotPercent.Caption(), "%");
            // The surface heading stands above the two groups of practices.
            EXPECT_LE(f.LabelSurface.Top + f.LabelSurface.Height, f.GroupBoxPrac.Top);
            test::ExpectUsableLayout(f, f.Name);
            f.CancelButton.Click();
        });
        CreateManagementMenu->ShowModal();
    }
    // The last case ran in French. The language is a global, so it is set back for the tests that
    // follow.
    Language = 0;
}

// A new file keeps the cuttings and the runoff adjustment of the management in use: its description says so.
TEST(ManagementEditor, ANewFileIsDescribedByWhatItHoldsAlsoWhatItKeeps) {
    struct Case {
        bool cuttings;
        int cnChange;
        bool weeds;
        const char* description;
    };
    // The sign of the curve number change picks the word: -10 gives "reduced" and 10 gives
    // "increased". Cuttings come last in the text, after weeds or runoff.
    const Case cases[] = {
        {false, 0, false, "No specific field management"},        {true, 0, false, "multiple cuttings"},
        {true, 0, true, "presence of weeds, multiple cuttings"},  {false, -10, false, "runoff reduced"},
        {true, 10, false, "runoff increased, multiple cuttings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        test::ProgramFolder folder;
        test::ScriptedUser user;
        SetFieldManagementToNone();
        ManagementFile = NoFileName;
        // Set after the reset, which would clear them, and before the dialog is shown, which
        // describes them although the user picks nothing.
        FieldManagement.CuttingsOn = c.cuttings;
        FieldManagement.CNChange = c.cnChange;
        CreateShellDialogs();
        CreateManagementForms();
        user.OnModal("CreateManagementMenu", [&c](ui::Form& form) {
            auto& f = static_cast<TCreateManagementMenu&>(form);
            if (c.weeds) f.ComboBoxTypeWeed.Pick(2);
            EXPECT_EQ(f.EditDescription.Text(), c.description);
            // The proposal can be read before anything is created, so the dialog is cancelled and
            // no file is needed.
            f.CancelButton.Click();
        });
        CreateManagementMenu->ShowModal();
    }
}

// A new file made from practices in use whose cuttings list is longer than the editor's table carries the
// whole list, as the run reads it: none of the cuttings after the hundredth is left out of the new file.
TEST(ManagementEditor, TheCreationCarriesEveryCuttingOfTheListInUse) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    // The file is written out by hand up to the heading of its list, so the number of cuttings
    // does not depend on what the editor can save.
    std::string text =
        "cuttings\n"
        "     7.1       : version\n"
        "     0         : mulches\n"
        "    50         : effect of mulches\n"
        "     0         : fertility stress\n"
        "     0.00      : bunds\n"
        "     0         : runoff affected\n"
        "     0         : CN\n"
        "     0         : weeds at canopy closure\n"
        "     0         : weeds in mid-season\n"
        "   100.00      : weed shape\n"
        "   100         : replacement by weeds\n"
        "     1         : Multiple cuttings are considered\n"
        "    35         : Canopy cover (%) after cutting\n"
        "    -9         : parameter no longer considered\n"
        "     1         : First day of window for multiple cuttings (1 = start of growth cycle)\n"
        "    -9         : Number of days in window for multiple cuttings (-9 = total growth cycle)\n"
        "     0         : Multiple cuttings schedule is specified\n"
        "     0         : Time criterion: Not Applicable\n"
        "     0         : final harvest at crop maturity is not considered\n"
        " 33359         : dayNr for Day 1 of list of cuttings\n"
        "\n"
        " Harvest Day\n"
        "==============\n";
    std::vector<int> days;
    // The loop fills the expected list and the file text together: 120 cuttings on days 3, 6 and
    // so on up to 360, twenty more than the editor's table holds.
    for (int k = 1; k <= 120; ++k) {
        days.push_back(3 * k);
        text += rt::FormatInt(3 * k, 6) + "\n";
    }
    folder.Write("DATA/Cuts.MAN", text);
    ManagementFile = "Cuts.MAN";
    ManagementFileFull = folder.Path("DATA/Cuts.MAN");
    LoadFieldManagement(ManagementFileFull);
    ASSERT_TRUE(FieldManagement.CuttingsOn);
    // Makes sure that the source itself is read in full before it is copied; otherwise a short
    // list on both sides would pass as equal. The bound of 1000 lies far above the 120 days, so it
    // cuts nothing off.
    ASSERT_EQ(ReadCuttingsDays(1000), days);
    CreateShellDialogs();
    CreateManagementForms();
    user.OnModal("CreateManagementMenu", [](ui::Form& form) {
        auto& f = static_cast<TCreateManagementMenu&>(form);
        test::TypeOver(f.EditFileName, "copy");
        f.CreateButton.Click();
    });
    // The new file is already written when the editor opens on it, so Cancel leaves it as created.
    // Saving from the editor would be refused for a list this long.
    user.OnModal("ManagementMenu",
                 [](ui::Form& form) { static_cast<TManagementMenu&>(form).CancelButton.Click(); });
    CreateManagementMenu->ShowModal();
    // ReadCuttingsDays takes no path, so the copy has to become the current management file before
    // its list can be read; otherwise the check would not be about the copy.
    ManagementFile = "copy.MAN";
    ManagementFileFull = folder.Path("DATA/copy.MAN");
    LoadFieldManagement(ManagementFileFull);
    EXPECT_EQ(ReadCuttingsDays(1000), days);
}
