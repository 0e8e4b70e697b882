// The field management editor's saves read back: on a calendar-day or degree-day crop, forage or not,
// responding to soil fertility or not, on the example climate or none, every page drawn as a user may: each
// list's items picked, each field typed (within its limits, at its ends, beyond them, emptied, with a decimal
// comma) and stepped, the runoff practice, the weeds and their shape, and on a forage crop the cuttings (a
// schedule with its Day 1, or rules by each time criterion with the final harvest and the window of
// harvests). The work is saved by Save as or Main Menu; the file must be taken by its reader, and the editor
// opened on it shows what it showed when it was saved. A list of cuttings the file cannot hold is refused
// with a message and nothing written.
#include "ManagementEditorFixture.h"
#include "climate/windows/ClimateFileWindow.h"
#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/DayNumbers.h"
#include "core/FileSteps.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Management.h"
#include "core/Project.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/SaveAsDialog.h"
#include "management/CuttingsFile.h"
#include "management/ManagementFields.h"
#include "management/windows/ManagementUnit.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"
#include "support/ConfirmAnswer.h"
#include "support/ControlsDrawn.h"
#include "support/DataFiles.h"
#include "support/FieldInput.h"
#include "support/GridInput.h"
#include "support/ProgramFolder.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string Real(double v, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
    return buffer;
}

// The rows of a list as the grid shows them (date, day, and value of a rule), from the first until a row
// without its day.
std::string ListShown(const ui::StringGrid& g, int dayCol, bool values) {
    std::string list;
    for (int r = 1; r < g.RowCount(); ++r) {
        const std::string day = rt::Trim(g.Cells(dayCol, r));
        if (day.empty()) break;
        double d = 0.0, v = 0.0;
        list += rt::Trim(g.Cells(dayCol - 1, r)) + " ";
        list += rt::TryStrToFloat(day, d) ? Real(d, 0) : day;
        if (values)
            list += "=" + (rt::TryStrToFloat(rt::Trim(g.Cells(2, r)), v) ? Real(v, 3) : g.Cells(2, r));
        list += ";";
    }
    return list;
}

// What the editor shows of the practices it saves, by control: the fields the user can reach, the items
// of the lists that stand for a value, the choices, the shape of the weeds and the list of cuttings. The
// panels that open on a button are opened first.
std::map<std::string, std::string> Shown(TManagementMenu& f) {
    std::map<std::string, std::string> shown;
    if (test::Reachable(f.BitBtnTimeWindow)) f.BitBtnTimeWindow.Click();
    for (const ManagementFieldSpec& spec : ManagementFields()) {
        auto* edit = dynamic_cast<ui::Edit*>(f.FindControl(spec.Name));
        if (!spec.Get || edit == &f.EditYearSelfTh) continue; // a field only checked, a preview's year
        if (edit == &f.EditDayCut1 || edit == &f.EditDayCutN) continue; // the window, below
        if ((edit == &f.EditAdjustCNProc || edit == &f.EditAdjustCNVal) && f.Work.CNChange == 0) continue;
        if (test::Reachable(*edit)) shown[spec.Name] = rt::Trim(edit->Text());
    }
    if (test::Reachable(f.EditBundHeight)) shown["EditBundHeight"] = rt::Trim(f.EditBundHeight.Text());
    for (ui::ComboBox* list : {&f.ComboBoxSoilFertility, &f.ComboBoxMulches, &f.ComboBoxTypeMulch,
                               &f.ComboBoxTypeWeed, &f.ComboBoxDeltaRC, &f.ComboBoxCCexpansion,
                               &f.ComboBoxReplacement, &f.ComboBoxIntv, &f.ComboBoxYield})
        if (test::Reachable(*list)) shown[list->Name] = std::to_string(list->ItemIndex());
    // The direction of a change of 0 % is no part of the file.
    if (test::Reachable(f.ComboBoxAdjustCN) && f.Work.CNChange != 0)
        shown["ComboBoxAdjustCN"] = std::to_string(f.ComboBoxAdjustCN.ItemIndex());
    // Runoff affected by a change of 0 % is runoff not affected.
    if (test::Reachable(f.RadioROsoil))
        shown["runoff"] = f.RadioROno.Checked()                              ? "prevented"
                          : f.RadioBunds.Checked()                           ? "bunds"
                          : f.RadioROfield.Checked() && f.Work.CNChange != 0 ? "changed"
                                                                             : "not affected";
    for (ui::RadioButton* choice :
         {&f.RadioCuttingsOFF, &f.RadioCuttingsON, &f.RadioCuttingSchedule, &f.RadioGenereateCuttings,
          &f.RadioFixedInterval, &f.RadioBdry, &f.RadioYield})
        if (test::Reachable(*choice)) shown[choice->Name] = choice->Checked() ? "checked" : "";
    // The window of harvests: not before day 1 is from the start of the cycle.
    if (test::Reachable(f.RadioButtonFromX)) {
        shown["window from"] = f.RadioButtonFromX.Checked() && f.Work.CutWindowStart != 1
                                   ? rt::Trim(f.EditDayCut1.Text())
                                   : "the start";
        shown["window length"] = f.RadioButtonToX.Checked() ? rt::Trim(f.EditDayCutN.Text()) : "to the end";
    }
    if (test::Reachable(f.CheckBoxFinalCut))
        shown["CheckBoxFinalCut"] = f.CheckBoxFinalCut.Checked() ? "1" : "0";
    if (f.Work.WeedCover > 0) shown["weed shape"] = Real(f.Work.WeedShape, 2);
    if (f.Work.CuttingsOn) {
        shown["cuttings"] =
            f.Work.CuttingsGenerated ? ListShown(f.ParamGrid, 1, true) : ListShown(f.EventGrid, 2, false);
        if (!f.Work.CuttingsGenerated) shown["Day 1"] = std::to_string(f.Work.CuttingListDay1);
    }
    return shown;
}

// A number typed into a field as test::TypedNumber gives it, at times after the field was emptied or given
// a decimal comma and left so.
void TypeNumber(ui::Edit& edit, test::Dice& dice, double lo, double hi, int decimals) {
    if (dice.Chance(40)) test::TypeInto(edit, "");
    if (dice.Chance(40)) test::TypeInto(edit, std::to_string(static_cast<int>(dice.Real(lo, hi, 0))) + ",5");
    test::TypeInto(edit, test::TypedNumber(dice, lo, hi, decimals));
}

// A number typed into a field, or, at times, its spin button clicked a few times.
void DrawField(ui::Edit& edit, ui::SpinButton* spin, test::Dice& dice, double lo, double hi) {
    if (!test::Reachable(edit)) return;
    if (spin == nullptr || dice.Chance(80)) TypeNumber(edit, dice, lo, hi, 0);
    if (spin != nullptr && test::Reachable(*spin))
        for (int i = dice.Int(-3, 3); i != 0; i += i > 0 ? -1 : 1)
            i > 0 ? spin->ClickUp() : spin->ClickDown();
}

void DrawField(TManagementMenu& f, ui::Edit& edit, ui::SpinButton* spin, test::Dice& dice) {
    const ManagementFieldSpec& spec = FindManagementField(edit.Name);
    DrawField(edit, spin, dice, spec.Min(f.Work), spec.Max(f.Work));
}

void DrawFertility(TManagementMenu& f, test::Dice& dice) {
    test::SelectPage(f.FertilitySheet);
    if (test::Reachable(f.ComboBoxSoilFertility) && dice.Chance(60))
        test::PickEach(f.ComboBoxSoilFertility, dice);
    if (test::Reachable(f.SpinSoilFertility))
        for (int i = dice.Int(-4, 4); i != 0; i += i > 0 ? -1 : 1)
            i > 0 ? f.SpinSoilFertility.ClickUp() : f.SpinSoilFertility.ClickDown();
    if (dice.Chance(60)) DrawField(f, f.EditSoilFertility, nullptr, dice);
}

void DrawMulches(TManagementMenu& f, test::Dice& dice) {
    test::SelectPage(f.MulchSheet);
    if (dice.Chance(60)) test::PickEach(f.ComboBoxMulches, dice);
    if (dice.Chance(60)) DrawField(f, f.EditProcentMulch, &f.SpinButton1, dice);
    if (test::Reachable(f.ComboBoxTypeMulch) && dice.Chance(70)) {
        test::PickEach(f.ComboBoxTypeMulch, dice);
        if (dice.Chance(50)) f.ComboBoxTypeMulch.Pick(2); // mulches of the user's own effect
    }
    if (test::Reachable(f.EditEffectEvap)) DrawField(f, f.EditEffectEvap, nullptr, dice);
    if (test::Reachable(f.RadioPlotCoeff)) (dice.Chance(50) ? f.RadioPlotCoeff : f.RadioPlotErel).Click();
}

void DrawSurface(TManagementMenu& f, test::Dice& dice) {
    test::SelectPage(f.SurfaceSheet);
    ui::RadioButton* runoff[] = {&f.RadioROsoil, &f.RadioROfield, &f.RadioROno, &f.RadioBunds};
    runoff[dice.Turn(4, 1)]->Click();
    if (test::Reachable(f.EditBundHeight)) {
        TypeNumber(f.EditBundHeight, dice, 0, 1, 2);
    }
    if (!test::Reachable(f.ComboBoxAdjustCN)) return;
    if (dice.Chance(60)) test::PickEach(f.ComboBoxAdjustCN, dice);
    // The change typed, then perhaps the curve number it gives.
    DrawField(f, f.EditAdjustCNProc, &f.SpinButtonProcCN, dice);
    if (dice.Chance(80)) DrawField(f, f.EditAdjustCNVal, &f.SpinButtonValCN, dice);
}

void DrawWeeds(TManagementMenu& f, test::Dice& dice) {
    test::SelectPage(f.WeedSheet);
    if (dice.Chance(50)) test::PickEach(f.ComboBoxTypeWeed, dice);
    if (dice.Chance(60)) DrawField(f, f.EditRC, &f.SpinButtonWeedRC, dice);
    if (test::Reachable(f.ComboBoxDeltaRC) && dice.Chance(60)) test::PickEach(f.ComboBoxDeltaRC, dice);
    if (dice.Chance(70)) DrawField(f, f.EditRCmid, &f.SpinButtonDeltaRC, dice);
    if (test::Reachable(f.ComboBoxCCexpansion) && dice.Chance(60))
        test::PickEach(f.ComboBoxCCexpansion, dice);
    if (dice.Chance(40)) DrawField(f, f.EditRiseinCCx, &f.SpinRiseInCCx, dice);
    if (test::Reachable(f.BitBtnfShape) && dice.Chance(80)) {
        f.BitBtnfShape.Click();
        if (dice.Chance(80)) DrawField(f.EditCCxTot, &f.SpinButtonCCxTot, dice, 0, 100);
        if (dice.Chance(80) && f.ShapeButton.Click() && test::Reachable(f.EditShapeFweed)) {
            if (dice.Chance(50))
                TypeNumber(f.EditShapeFweed, dice, -10, -0.10, 2);
            else
                TypeNumber(f.EditShapeFweed, dice, 0.10, 100, 2);
            f.CloseShapeButton.Click();
        }
        f.BitBtnClosefShape.Click();
    }
    if (test::Reachable(f.EditYearSelfTh) && dice.Chance(60))
        DrawField(f, f.EditYearSelfTh, &f.SpinButtonYearSelfTh, dice);
    if (test::Reachable(f.ComboBoxReplacement) && dice.Chance(60))
        test::PickEach(f.ComboBoxReplacement, dice);
    if (dice.Chance(80)) DrawField(f, f.EditWeedAdj, &f.SpinButtonWeedAdj, dice);
}

// A cell typed as a person may: a number of the dice, at times emptied first or typed with a comma.
void TypeListCell(ui::StringGrid& g, int col, int row, const std::string& text, test::Dice& dice) {
    if (dice.Chance(15)) test::TypeCell(g, col, row, "");
    if (dice.Chance(20)) test::TypeCell(g, col, row, std::to_string(dice.Int(1, 9)) + ",5");
    test::TypeCell(g, col, row, text);
}

void DrawSchedule(TManagementMenu& f, test::Dice& dice) {
    test::SelectPage(f.TabSheetCalendarCuts);
    if (dice.Chance(60) && f.Day1ScheduleButton.Click()) {
        test::PickEach(f.ComboBoxDay1Schedule, dice);
        if (test::Reachable(f.ComboMonth1Schedule)) {
            test::PickEach(f.ComboMonth1Schedule, dice);
            // The 28 first days, so that the date holds in every month.
            test::PickEach(f.ComboDay1Schedule, dice);
            f.ComboDay1Schedule.Pick(dice.Int(0, 27));
            if (dice.Chance(60)) TypeNumber(f.EditYear1Schedule, dice, 1902, 2099, 0);
        }
        f.CloseDButton.Click();
    }
    if (dice.Chance(30)) f.ClearButtonSchedule.Click();
    if (dice.Chance(30)) {
        test::PickEach(f.ComboBoxAdd, dice);
        f.AddButton.Click();
    }
    const int cycle = std::max(Crop.LastCropDay - Crop.FirstCropDay + 1, 1);
    int day = 0;
    for (int r = 1, rows = dice.Int(0, 5); r <= rows && r < f.EventGrid.RowCount() && day < cycle; ++r) {
        day += dice.Int(1, std::max(cycle / 4, 1));
        TypeListCell(f.EventGrid, 2, r, std::to_string(day), dice);
    }
    // The date column follows the day typed: a date typed there would be shown, not kept.
    EXPECT_FALSE(f.EventGrid.EditCell(1, 1, "1,5")) << "the date of a cutting takes no typing";
}

void DrawRules(TManagementMenu& f, test::Dice& dice) {
    test::SelectPage(f.TabSheetGenerateCuts);
    // Each criterion at times, the last one chosen kept (each change of criterion starts the rules again).
    const auto choose = [&f, &dice](int criterion) {
        switch (criterion) {
        case 0:
            f.RadioFixedInterval.Click();
            test::PickEach(f.ComboBoxIntv, dice);
            break;
        case 1:
            f.RadioBdry.Click();
            break;
        default:
            f.RadioYield.Click();
            test::PickEach(f.ComboBoxYield, dice);
            break;
        }
    };
    if (dice.Chance(40))
        for (int c = dice.Int(0, 2), n = 0; n < 3; ++n)
            choose((c + n) % 3);
    if (dice.Chance(80)) choose(dice.Int(0, 2));
    if (dice.Chance(20)) f.ClearButtonGenerate.Click();
    const int cycle = std::max(Crop.LastCropDay - Crop.FirstCropDay + 1, 1);
    const bool interval = f.Work.CuttingCriterion <= 2;
    int from = 1;
    for (int r = 1, rows = dice.Int(0, 4); r <= rows && from < cycle; ++r) {
        if (r > 1 || dice.Chance(30)) {
            from = r == 1 ? 1 : from + dice.Int(1, std::max(cycle / 5, 1));
            TypeListCell(f.ParamGrid, 1, r, std::to_string(from), dice);
        }
        const std::string value = interval
                                      ? std::to_string(dice.Int(1, f.Work.CuttingCriterion == 2 ? 900 : 60))
                                      : Real(dice.Real(0.1, 9, 2), 2);
        TypeListCell(f.ParamGrid, 2, r, value, dice);
    }
    if (dice.Chance(50)) f.CheckBoxFinalCut.Click();
    if (dice.Chance(80) && f.BitBtnTimeWindow.Click()) {
        if (dice.Chance(70)) {
            f.RadioButtonFromX.Click();
            TypeNumber(f.EditDayCut1, dice, 1, cycle, 0);
            DrawField(f.EditDayCut1, &f.SpinDay1Cut, dice, 1, cycle);
        }
        if (dice.Chance(30)) f.RadioButtonFrom1.Click();
        if (dice.Chance(70)) {
            f.RadioButtonToX.Click();
            TypeNumber(f.EditDayCutN, dice, 1, cycle, 0);
            DrawField(f.EditDayCutN, &f.SpinNrDaysCut, dice, 1, cycle);
        }
        if (dice.Chance(30)) f.RadioButtonToN.Click();
        f.BitBtnCloseWindow.Click();
    }
}

void DrawCuttings(TManagementMenu& f, test::Dice& dice) {
    if (!test::Reachable(f.RadioCuttingsON)) return;
    if (dice.Chance(20)) f.RadioCuttingsOFF.Click();
    if (dice.Chance(80)) f.RadioCuttingsON.Click();
    if (!f.Work.CuttingsOn) return;
    test::SelectPage(f.TabSheetSpecifyCuts);
    (dice.Chance(50) ? f.RadioCuttingSchedule : f.RadioGenereateCuttings).Click();
    if (dice.Chance(50)) DrawField(f, f.EditCCcut, &f.SpinCCcut, dice);
    if (f.Work.CuttingsGenerated)
        DrawRules(f, dice);
    else
        DrawSchedule(f, dice);
}

class ManagementRoundTrip : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        user.AllowMessages(); // values beyond a field's limits are brought to them with a message
        folder.CopyResource("DATA");
        folder.Write("DATA/Mean.PLU", test::SeriesText("Mean rain", 3, 1, 1, 1901, 12, "      60.0"));
        folder.Write("DATA/Mean.ETo", test::SeriesText("Mean ETo", 3, 1, 1, 1901, 12, "       3.0"));
        folder.Write("DATA/Mean.Tnx",
                     test::SeriesText("Mean temperature", 3, 1, 1, 1901, 12, "   8.0  21.0"));
        folder.Write("DATA/Mean.CLI",
                     "Typical year\r\n 7.1   : Selvanor Version (August 2023)\r\nMean.Tnx\r\n"
                     "Mean.ETo\r\nMean.PLU\r\nMaunaLoa.CO2\r\n");
    }

    // A typical year's climate, the crop's days on it from a day of any month.
    static void UseTypicalYear(test::Dice& dice) {
        ClimFile = "Mean.CLI";
        ClimFileFull = DataPath + ClimFile;
        LoadClimateFile(ClimFileFull, ClimDescription, TemperatureFile, EToFile, RainFile, CO2File);
        for (const auto& [kind, file] : std::vector<std::pair<const char*, std::string>>{
                 {"PLU", RainFile}, {"ETo", EToFile}, {"TMP", TemperatureFile}, {"CO2", CO2File}})
            LoadClimateComponent(kind, file, ClimContentsNoFileTexts);
        Crop.FirstCropDay = Simulation.FirstSimDay = DateToDayNumber(dice.Int(1, 28), dice.Int(1, 12), 1901);
        Crop.LastCropDay = Simulation.LastSimDay = Crop.FirstCropDay + 150;
    }

    // The crop of the seed on the example climate, a typical year or none: a calendar-day or a degree-day
    // crop, forage or not, responding to soil fertility or not.
    static void UseCrop(test::Dice& dice) {
        LoadInitialSettings();
        Language = dice.Chance(30) ? 1 : 0;
        const int climate = dice.Turn(3, 2);
        if (climate == 1) LoadProjectRun(DataPath + "Wageningen.PRM", 1);
        if (climate == 2) UseTypicalYear(dice);
        const std::string crop = dice.Turn(2) == 0 ? "Generic.CRO" : "GenericGDD.CRO";
        TakeCropFileOnItsDays(crop, DataPath + crop);
        Crop.CropKind = dice.Turn(4, 1) < 2 ? CropKindForage : dice.Pick(std::vector<int>{0, 1, 2});
        Crop.FertilityResponseOn = Crop.FertilityResponseOn && dice.Chance(75);
        SoilProfile.CurveNumber = dice.Int(40, 90);
    }

    // The practices the editor opens on, in a file or without one: none, or for a forage crop cuttings by
    // a list of each kind.
    static void StartPractices(test::Dice& dice, bool inFile) {
        SetFieldManagementToNone();
        const int start = Crop.CropKind == CropKindForage ? dice.Int(0, 2) : 0;
        FieldManagement.CuttingsOn = start > 0;
        FieldManagement.CuttingsGenerated = start == 2;
        FieldManagement.CuttingCriterion = start == 2 ? 1 : 0;
        const std::vector<int> days = {10, 40};
        const std::vector<rep_CuttingsRule> rules = {{1, 25.0}, {30, 20.0}};
        if (!inFile) {
            TakeManagementFile(NoFileName, NoFileName);
            FieldManagement.CuttingsOn = start > 0;
            FieldManagement.CuttingsGenerated = start == 2;
            FieldManagement.CuttingCriterion = start == 2 ? 1 : 0;
            if (start > 0) SaveCuttingsList(days, rules);
            return;
        }
        ManagementDescription = "round trip";
        SaveFieldManagement(DataPath + "field.MAN");
        if (start > 0) AppendCuttingsList(DataPath + "field.MAN", days, rules);
        TakeManagementFile("field.MAN", DataPath + "field.MAN");
    }

    void RoundTrip(unsigned seed) {
        test::Dice dice(seed);
        UseCrop(dice);
        const bool inFile = !dice.Chance(25);
        StartPractices(dice, inFile);
        const std::string name = "RoundTrip" + std::to_string(seed);
        const bool saveAs = dice.Chance(60);
        const std::string listFile = SimulPath + "Cuttings.Svn"; // the list of practices without a file
        user.ForgetMessages();
        std::map<std::string, std::string> shown, reopened;
        std::string description;
        bool saved = false;
        test::OpenManagementEditor(user, [&](TManagementMenu& f) {
            if (test::Reachable(f.ManDescriptionEdit) && dice.Chance(40))
                test::TypeInto(f.ManDescriptionEdit,
                               dice.Pick(std::vector<std::string>{"", "Mulch, 50 %", "  spaced  ",
                                                                  "Paillis, diguettes"}));
            DrawFertility(f, dice);
            DrawMulches(f, dice);
            DrawSurface(f, dice);
            DrawWeeds(f, dice);
            DrawCuttings(f, dice);
            if (f.Work.CuttingsOn && f.Work.CuttingsGenerated && dice.Chance(25)) {
                // A rule without its value cannot be stored: refused with a message, nothing written.
                test::SelectPage(f.TabSheetGenerateCuts);
                test::TypeCell(f.ParamGrid, 1, 1, "1");
                test::TypeCell(f.ParamGrid, 2, 1, "");
                const std::string inUse = inFile ? ManagementFileFull : listFile;
                const std::string before = rt::FileExists(inUse) ? rt::ReadWholeFile(inUse) : "";
                user.ForgetMessages();
                // Save as asks the name first, Main Menu on a file whether to save the changes (the rule
                // is one): then their save refuses the rule.
                if (saveAs)
                    user.OnModal("CopyMenu", [name](ui::Form& c) {
                        auto& copy = static_cast<TCopyMenu&>(c);
                        test::TypeOver(copy.EditNewName, name);
                        ASSERT_TRUE(copy.CopyButton.Click());
                    });
                else if (inFile)
                    test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                (saveAs ? f.SaveAsButton : f.MainMenuButton).Click();
                if (saveAs) EXPECT_EQ(user.DropScripts("CopyMenu"), 0u) << "the name asked first";
                if (!saveAs && inFile) EXPECT_EQ(user.DropScripts("ConfirmForm"), 0u) << "the question first";
                EXPECT_TRUE(f.Showing()) << "a rule without its value is refused";
                EXPECT_FALSE(user.Messages().empty()) << "a rule without its value is refused with a message";
                EXPECT_FALSE(rt::FileExists(DataPath + name + ".MAN"));
                EXPECT_EQ(rt::FileExists(inUse) ? rt::ReadWholeFile(inUse) : "", before);
                test::TypeCell(f.ParamGrid, 2, 1, "10");
            }
            shown = Shown(f);
            description = f.ManDescriptionEdit.Text();
            user.ForgetMessages();
            if (saveAs) {
                user.OnModal("CopyMenu", [name, &description](ui::Form& c) {
                    auto& copy = static_cast<TCopyMenu&>(c);
                    test::TypeOver(copy.EditNewName, name);
                    description = copy.EditDescription.Text();
                    copy.CopyButton.Click();
                });
                f.SaveAsButton.Click();
            } else {
                // Without a file Main Menu keeps the practices without asking.
                bool changed = false;
                if (inFile) f.ManagementEditsChanged(changed);
                if (changed) test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                f.MainMenuButton.Click();
            }
            saved = !f.Showing();
            if (!saved) f.CancelButton.Click();
        });
        if (!saved)
            for (const auto& m : user.Messages())
                ADD_FAILURE() << "not saved: " << m.Text;
        ASSERT_TRUE(saved);
        // Without a file, Main Menu keeps the practices for the run (the list in the work file) and
        // describes them.
        const bool written = saveAs || inFile;
        const std::string file = saveAs ? name + ".MAN" : inFile ? "field.MAN" : NoFileName;
        ASSERT_EQ(ManagementFile, file);
        if (written) {
            const rep_FieldManagement stored = FieldManagement;
            ASSERT_TRUE(test::ReadBack([&] {
                SetFieldManagementToNone();
                LoadFieldManagement(DataPath + file);
            }));
            EXPECT_TRUE(FieldManagement == stored) << "the practices read back are those the editor stored";
            ManagementFileFull = DataPath + ManagementFile;
        }
        std::string descriptionReopened;
        test::OpenManagementEditor(user, [&](TManagementMenu& f) {
            reopened = Shown(f);
            descriptionReopened = f.ManDescriptionEdit.Text();
            f.CancelButton.Click();
        });
        if (written) EXPECT_EQ(rt::Trim(descriptionReopened), rt::Trim(description)) << "the description";
        for (const auto& [field, text] : shown)
            EXPECT_EQ(reopened.count(field) ? reopened[field] : "(not shown)", text) << "field " << field;
        for (const auto& [field, text] : reopened)
            EXPECT_TRUE(shown.count(field)) << "field " << field << " shown only when reopened: " << text;
    }
};

// Weeds typed, then their change and the expansion of the canopy picked in either order: a change the cover
// at the end must give way to (it keeps at least the room the weeds' rise of CCx made) is the change the
// lists show, and the one saved and shown when the editor opens again.
TEST_F(ManagementRoundTrip, WeedListsShowTheChangeSavedInEitherOrder) {
    for (const char* cover : {"15", "45"})
        for (int change = 0; change < 3; ++change)
            for (int expansion = 0; expansion < 5; ++expansion)
                for (bool changeFirst : {true, false}) {
                    SCOPED_TRACE(std::string("weeds ") + cover + " %, change item " + std::to_string(change) +
                                 ", expansion item " + std::to_string(expansion) +
                                 (changeFirst ? ", change first" : ", expansion first"));
                    LoadInitialSettings();
                    SetFieldManagementToNone();
                    TakeManagementFile(NoFileName, NoFileName);
                    std::map<std::string, std::string> shown, reopened;
                    test::OpenManagementEditor(user, [&](TManagementMenu& f) {
                        test::SelectPage(f.WeedSheet);
                        ASSERT_TRUE(test::TypeInto(f.EditRC, cover));
                        ASSERT_TRUE(test::Reachable(f.ComboBoxDeltaRC));
                        for (int i = 0; i < 2; ++i)
                            (i == 0) == changeFirst ? f.ComboBoxDeltaRC.Pick(change)
                                                    : f.ComboBoxCCexpansion.Pick(expansion);
                        shown = Shown(f);
                        f.MainMenuButton.Click(); // without a file: kept for the run
                    });
                    test::OpenManagementEditor(user, [&](TManagementMenu& f) {
                        reopened = Shown(f);
                        f.CancelButton.Click();
                    });
                    // The change the lists show is the one held.
                    const int held = FieldManagement.WeedCoverChange;
                    EXPECT_EQ(shown["ComboBoxDeltaRC"], held < 0 ? "0" : held == 0 ? "1" : "2") << held;
                    for (const auto& [field, text] : shown)
                        EXPECT_EQ(reopened[field], text) << "field " << field;
                }
}

TEST_F(ManagementRoundTrip, RandomEditsAreReadAsShown) {
    test::ControlsDrawn drawn;
    for (unsigned seed : test::RoundTripSeeds()) {
        SCOPED_TRACE(test::RoundTripCase("field management editor", seed));
        RoundTrip(seed);
    }
    EXPECT_TRUE(test::EveryControlDrawn(*ManagementMenu, drawn, {}, test::DrawLevel::WithTexts));
}

} // namespace
