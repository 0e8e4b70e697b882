// The field management editor: layout, captions, filling, the typed fields, storing and the exits.
#include "management/windows/ManagementUnit.h"

#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Fertility.h"
#include "core/Global.h"
#include "core/Management.h"
#include "core/TempProcessing.h"
#include "crop_tools/windows/CropPlots.h"
#include "crop_tools/windows/RegrowthPlus.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/ValidatedInput.h"
#include "management/FieldManagementEdits.h"
#include "management/IrrigationFile.h"
#include "management/WeedShapeEstimate.h"
#include "management/windows/CuttingsGrids.h"
#include "management/windows/ParamField.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>

TManagementMenu* ManagementMenu = nullptr;

namespace {

constexpr int MaxFertilityStress = 80;
constexpr int ScheduleRows = MaxCuttingsDays + 1; // one row past the limit, so an over-long list is seen
constexpr int RuleRows = MaxCuttingsRules + 1;

std::string WithoutBlanks(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

// A typed whole number, kept far inside the integer range so that the range check, not an overflow,
// decides; text that is not a number leaves Value as it was.
void ReadWhole(const std::string& text, int& Value) {
    double v = 0.0;
    if (rt::TryStrToFloat(WithoutBlanks(text), v) && std::isfinite(v))
        Value = static_cast<int>(rt::Round(std::clamp(v, -1.0e9, 1.0e9)));
}

void ReadIntegerField(ui::Edit& Edit, int& Value, int Minimum, int Maximum) {
    ReadWhole(Edit.Text(), Value);
    CheckIntegerRange(Value, Minimum, Maximum, Edit, 6);
}

void OnLeaveOrEnter(ui::Edit& Edit, std::function<void()> Action) {
    Edit.OnExit = [Action](ui::Control&) { Action(); };
    Edit.OnKeyDown = [Action](ui::Control&, int& key) {
        if (key == ui::VK_RETURN) Action();
    };
    Edit.OnClick = [&Edit](ui::Control&) { Edit.SelectAll(); };
}

// One step of a spin button: nothing at the limit, so a percentage never passes its range.
void Step(int& Value, int Delta, int Minimum, int Maximum) {
    Value = std::clamp(Value + Delta, Minimum, Maximum);
}

void SetUpGrid(ui::StringGrid& Grid, int Rows, int Cols) {
    Grid.SetColCount(Cols);
    Grid.SetRowCount(Rows + 1);
    Grid.FixedRows = 1;
    Grid.ColWidths(0) = 50;
    Grid.ColWidths(1) = 110;
    if (Cols > 2) Grid.ColWidths(2) = 130;
    Grid.Options |= ui::goEditing;
    for (int r = 1; r <= Rows; ++r)
        Grid.Cells(0, r) = rt::FormatInt(r, 6);
}

void ClearGrid(ui::StringGrid& Grid) {
    for (int r = 1; r < Grid.RowCount(); ++r)
        for (int c = 1; c < Grid.ColCount(); ++c)
            Grid.Cells(c, r).clear();
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Layout
// ---------------------------------------------------------------------------------------------------

TManagementMenu::TManagementMenu() : ui::Form("ManagementMenu") {
    CloseWhenOpeningFails = true; // a file it cannot read leaves nothing to edit
    BorderStyle = ui::bsDialog;
    SetBounds(0, 0, 780, 580);
    Position = ui::poScreenCenter;
    ManagementPages.SetBounds(8, 8, 764, 504);
    for (ui::TabSheet* tab :
         {&DescrSheet, &FertilitySheet, &MulchSheet, &SurfaceSheet, &WeedSheet, &CutsSheet})
        tab->SetBounds(4, 24, 756, 476);

    LabelFileName.SetBounds(24, 40, 120, 20);
    FileNameEdit.SetBounds(160, 36, 400, 24);
    FileNameEdit.ReadOnly = true;
    LabelDescription.SetBounds(24, 90, 120, 20);
    ManDescriptionEdit.SetBounds(160, 86, 560, 24);

    LabelSoilFertilityTitle.SetBounds(24, 30, 300, 20);
    EditSoilFertility.SetBounds(330, 26, 60, 24);
    SpinSoilFertility.SetBounds(392, 26, 18, 24);
    LabelSoilFertility.SetBounds(416, 30, 60, 20);
    LabelNotConsidered.SetBounds(24, 70, 600, 20);
    GroupEffects.SetBounds(24, 110, 500, 170);
    for (int i = 0; i < 4; ++i) {
        ui::Label* name[] = {&LabelCGC, &LabelCCx, &LabelWP, &LabelDecline};
        ui::Label* value[] = {&LabelCGCValue, &LabelCCxValue, &LabelWPValue, &LabelDeclineValue};
        name[i]->SetBounds(16, 30 + 34 * i, 340, 20);
        value[i]->SetBounds(370, 30 + 34 * i, 110, 20);
    }

    LabelFertilityChart.SetBounds(550, 110, 190, 20);
    ImageFertility.SetBounds(550, 134, 180, 146);
    LabelBiomassClass.SetBounds(24, 70, 170, 20);
    ComboBoxSoilFertility.SetBounds(200, 66, 170, 24);
    ComboBoxSoilFertility.Style = ui::csDropDownList;
    ComboBoxSoilFertility.Items = {"", "", "", "", "", ""};
    EditBpot.SetBounds(390, 66, 50, 24);
    EditBpot.ReadOnly = true;
    EditBpot.Color = ui::clSilver;
    LabelBpotUnit.SetBounds(446, 70, 200, 20);
    ChartCCSF.SetBounds(24, 292, 470, 150);
    ChartCCSFStages.SetBounds(24, 444, 470, 22);
    ImageWPSF.SetBounds(510, 292, 220, 174);

    LabelMulchCover.SetBounds(24, 40, 330, 20);
    EditMulchCover.SetBounds(360, 36, 60, 24);
    SpinMulchCover.SetBounds(422, 36, 18, 24);
    LabelMulchCoverPercent.SetBounds(446, 40, 20, 20);
    LabelMulchEffect.SetBounds(24, 90, 330, 20);
    EditMulchEffect.SetBounds(360, 86, 60, 24);
    LabelMulchEffectPercent.SetBounds(446, 90, 20, 20);
    LabelEvapReduction.SetBounds(24, 140, 330, 20);
    LabelEvapReductionValue.SetBounds(360, 140, 100, 20);
    ChartKc.SetBounds(24, 190, 706, 230);
    ChartGrSt.SetBounds(24, 422, 706, 22);

    GroupRunoff.SetBounds(24, 20, 400, 170);
    RadioNoEffect.SetBounds(16, 28, 370, 24);
    RadioAffect.SetBounds(16, 62, 370, 24);
    RadioPrevent.SetBounds(16, 96, 370, 24);
    RadioBunds.SetBounds(16, 130, 370, 24);
    LabelBundHeight.SetBounds(24, 214, 200, 20);
    EditBundHeight.SetBounds(230, 210, 70, 24);
    LabelBundMeter.SetBounds(306, 214, 60, 20);
    LabelCNChange.SetBounds(24, 254, 200, 20);
    EditCNChange.SetBounds(230, 250, 70, 24);
    LabelCNPercent.SetBounds(306, 254, 20, 20);
    LabelCNSoil.SetBounds(24, 300, 400, 20);
    LabelCNAdjusted.SetBounds(24, 330, 400, 20);

    LabelRC.SetBounds(24, 40, 340, 20);
    EditRC.SetBounds(370, 36, 60, 24);
    SpinButtonWeedRC.SetBounds(432, 36, 18, 24);
    LabelRCPercent.SetBounds(456, 40, 20, 20);
    LabelRCmid.SetBounds(24, 90, 340, 20);
    EditRCmid.SetBounds(370, 86, 60, 24);
    LabelRCmidPercent.SetBounds(456, 90, 20, 20);
    LabelShape.SetBounds(24, 140, 340, 20);
    EditShapeFweed.SetBounds(370, 136, 70, 24);
    LabelWeedAdj.SetBounds(24, 190, 340, 20);
    EditWeedAdj.SetBounds(370, 186, 60, 24);
    SpinButtonWeedAdj.SetBounds(432, 186, 18, 24);
    LabelWeedAdjPercent.SetBounds(456, 190, 20, 20);
    LabelCCxRise.SetBounds(24, 240, 340, 20);
    EditRiseinCCx.SetBounds(370, 236, 60, 24);
    SpinRiseInCCx.SetBounds(432, 236, 18, 24);
    LabelRisePercent.SetBounds(456, 240, 20, 20);
    LabelWeedBiomass.SetBounds(490, 240, 240, 20);
    BitBtnfShape.SetBounds(600, 134, 130, 28);
    LabelYearSelfTh.SetBounds(490, 190, 60, 20);
    EditYearSelfTh.SetBounds(556, 186, 50, 24);
    SpinButtonYearSelfTh.SetBounds(608, 186, 18, 24);
    ImageCC4.SetBounds(386, 270, 344, 170);
    ChartCCStages4.SetBounds(386, 442, 344, 22);
    PanelfShape.SetBounds(470, 10, 270, 116);
    PanelfShape.Visible = false;
    LabelUnlimitedSF.SetBounds(8, 6, 250, 20);
    LabelCCxWF.SetBounds(8, 28, 250, 20);
    LabelCCxTot.SetBounds(8, 54, 250, 20);
    EditCCxTot.SetBounds(8, 80, 70, 24);
    BitBtnClosefShape.SetBounds(170, 80, 90, 28);
    ChartWeed.SetBounds(24, 270, 706, 170);
    ChartWeedStages.SetBounds(24, 442, 706, 22);

    CheckBoxCuts.SetBounds(24, 16, 330, 24);
    LabelCCcut.SetBounds(24, 56, 220, 20);
    EditCCcut.SetBounds(250, 52, 60, 24);
    SpinCCcut.SetBounds(312, 52, 18, 24);
    LabelCCcutPercent.SetBounds(336, 56, 20, 20);
    RadioCuttingSchedule.SetBounds(24, 92, 330, 24);
    RadioCuttingRules.SetBounds(370, 92, 330, 24);
    EventGrid.SetBounds(24, 126, 300, 296);
    ParamGrid.SetBounds(340, 156, 400, 266);
    LabelCriterion.SetBounds(340, 130, 120, 20);
    ComboBoxCriterion.SetBounds(466, 126, 274, 24);
    ComboBoxCriterion.Style = ui::csDropDownList;
    ComboBoxCriterion.Items = {"", "", "", "", ""};
    ClearButtonSchedule.SetBounds(24, 428, 200, 28);
    ClearButtonGenerate.SetBounds(340, 428, 200, 28);
    Day1ScheduleButton.SetBounds(234, 428, 90, 28);
    ComboBoxAdd.SetBounds(340, 330, 56, 24);
    ComboBoxAdd.Style = ui::csDropDownList;
    for (int n = 1; n <= 10; ++n)
        ComboBoxAdd.Items.push_back(rt::FormatInt(n, 2));
    AddButton.SetBounds(402, 328, 100, 28);
    LabelAddEvents.SetBounds(508, 336, 150, 20);
    CheckBoxFinalCut.SetBounds(24, 130, 300, 24);
    BitBtnTimeWindow.SetBounds(24, 164, 200, 28);
    GroupBoxWindow.SetBounds(24, 200, 300, 222);
    GroupBoxWindow.Visible = false;
    LabelWindow.SetBounds(8, 6, 280, 20);
    GroupBoxFrom.SetBounds(8, 30, 284, 76);
    RadioButtonFrom1.SetBounds(8, 20, 268, 22);
    RadioButtonFromX.SetBounds(8, 46, 190, 22);
    EditDayCut1.SetBounds(204, 44, 70, 24);
    GroupBoxLength.SetBounds(8, 110, 284, 76);
    RadioButtonToN.SetBounds(8, 20, 268, 22);
    RadioButtonToX.SetBounds(8, 46, 190, 22);
    EditDayCutN.SetBounds(204, 44, 70, 24);
    BitBtnCloseWindow.SetBounds(190, 190, 100, 28);
    Ref1Label.SetBounds(340, 430, 400, 20);
    Day1SchedulePanel.SetBounds(340, 160, 400, 150);
    Day1SchedulePanel.Visible = false;
    LabelReferenceDay.SetBounds(12, 10, 370, 20);
    ComboBoxDay1Schedule.SetBounds(12, 36, 300, 24);
    ComboBoxDay1Schedule.Style = ui::csDropDownList;
    ComboBoxDay1Schedule.Items = {"", ""};
    ComboDay1Schedule.SetBounds(12, 72, 60, 24);
    ComboDay1Schedule.Style = ui::csDropDownList;
    for (int d = 1; d <= 31; ++d)
        ComboDay1Schedule.Items.push_back(rt::FormatInt(d, 2));
    ComboMonth1Schedule.SetBounds(80, 72, 140, 24);
    ComboMonth1Schedule.Style = ui::csDropDownList;
    ComboMonth1Schedule.Items.assign(12, "");
    EditYear1Schedule.SetBounds(228, 72, 80, 24);
    CloseDButton.SetBounds(12, 110, 120, 28);
    LabelCutsLimit.SetBounds(24, 460, 700, 16);
    ImageCuts.SetBounds(370, 16, 250, 70);
    EstimateButton.SetBounds(630, 36, 110, 28);
    SetUpGrid(EventGrid, 19, 3);
    EventGrid.ColWidths(1) = 141;
    EventGrid.ColWidths(2) = 76;
    SetUpGrid(ParamGrid, 9, 3);
    ParamGrid.ColWidths(0) = 136;
    ParamGrid.ColWidths(1) = 74;
    ParamGrid.ColWidths(2) = 156;
    for (int r = 1; r < ParamGrid.RowCount(); ++r)
        ParamGrid.Cells(0, r).clear();

    CancelButton.SetBounds(200, 524, 130, 32);
    SettingsButton.SetBounds(340, 524, 130, 32);
    MainMenuButton.SetBounds(480, 524, 130, 32);
    SaveAsButton.SetBounds(620, 524, 150, 32);
    CancelButton.Cancel = true;

    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    OnClose = [this](ui::Control& s, ui::TCloseAction& a) { FormClose(s, a); };
    MainMenuButton.OnClick = [this](ui::Control& s) { MainMenuButtonClick(s); };
    SaveAsButton.OnClick = [this](ui::Control& s) { SaveAsButtonClick(s); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
    SettingsButton.OnClick = [this](ui::Control& s) { SettingsButtonClick(s); };
    WireFields();
}

void TManagementMenu::WireFields() {
    OnLeaveOrEnter(EditSoilFertility, [this] {
        ReadIntegerField(EditSoilFertility, WorkFertilityStress, 0, MaxFertilityStress);
        ShowFertility();
    });
    ComboBoxSoilFertility.OnChange = [this](ui::Control&) { ComboBoxSoilFertilityChange(); };
    // The spin buttons step the relative biomass by 1 % and find the stress that gives it; without a
    // calibrated crop they step the stress itself.
    SpinSoilFertility.OnUpClick = [this](ui::Control&) { StepRelativeBiomass(+1); };
    SpinSoilFertility.OnDownClick = [this](ui::Control&) { StepRelativeBiomass(-1); };
    OnLeaveOrEnter(EditMulchCover, [this] {
        ReadIntegerField(EditMulchCover, WorkMulchCover, 0, 100);
        ShowMulches();
    });
    SpinMulchCover.OnUpClick = [this](ui::Control&) {
        Step(WorkMulchCover, 1, 0, 100);
        ShowMulches();
    };
    SpinMulchCover.OnDownClick = [this](ui::Control&) {
        Step(WorkMulchCover, -1, 0, 100);
        ShowMulches();
    };
    OnLeaveOrEnter(EditMulchEffect, [this] {
        ReadIntegerField(EditMulchEffect, WorkMulchEffect, 0, 100);
        ShowMulches();
    });
    for (ui::RadioButton* r : {&RadioNoEffect, &RadioAffect, &RadioPrevent, &RadioBunds})
        r->OnClick = [this](ui::Control&) {
            if (RadioBunds.Checked() && BundHeightToStore() < 0.01)
                EditBundHeight.SetText(rt::FormatReal(0.25, 6, 2));
            ShowSurface();
        };
    OnLeaveOrEnter(EditBundHeight, [this] {
        double h = 0.25;
        if (!rt::TryStrToFloat(WithoutBlanks(EditBundHeight.Text()), h) || !std::isfinite(h)) h = 0.25;
        CheckRealRange(h, 4, 2, 0.01, 10.0, EditBundHeight);
        ShowSurface();
    });
    OnLeaveOrEnter(EditCNChange, [this] {
        ReadIntegerField(EditCNChange, WorkCNChange, -65, 65);
        ShowSurface();
    });
    OnLeaveOrEnter(EditRC, [this] {
        ReadIntegerField(EditRC, WorkWeedCover, 0, 100);
        if (WorkWeedCover == 0) WorkWeedChange = 0;
        ShowWeeds();
    });
    SpinButtonWeedRC.OnUpClick = [this](ui::Control&) {
        Step(WorkWeedCover, 1, 0, 100);
        ShowWeeds();
    };
    SpinButtonWeedRC.OnDownClick = [this](ui::Control&) {
        Step(WorkWeedCover, -1, 0, 100);
        if (WorkWeedCover == 0) WorkWeedChange = 0;
        ShowWeeds();
    };
    OnLeaveOrEnter(EditRCmid, [this] {
        // The cover at the end of the season stays within 0..100 %.
        const int maximum =
            WorkWeedCover > 0 ? static_cast<int>(std::floor((100.0 / WorkWeedCover - 1.0) * 100.0)) : 0;
        ReadIntegerField(EditRCmid, WorkWeedChange, WorkWeedCover > 0 ? -100 : 0, maximum);
        ShowWeeds();
    });
    OnLeaveOrEnter(EditShapeFweed, [this] {
        double s = 1.0;
        if (!rt::TryStrToFloat(WithoutBlanks(EditShapeFweed.Text()), s) || !std::isfinite(s)) s = 1.0;
        if (s >= 0.0)
            CheckRealRange(s, 5, 2, 0.10, 100.0, EditShapeFweed);
        else
            CheckRealRange(s, 5, 2, -10.0, -0.10, EditShapeFweed);
        WorkWeedShape = s;
        ShowWeeds();
    });
    OnLeaveOrEnter(EditRiseinCCx, [this] {
        const int old = WeedCCxRise(WorkWeedCover, Crop.CCx, WorkWeedShape);
        const int m = MaxWeedCCxRise(Crop.CCx);
        double typed = 0.0;
        int rise = static_cast<int>(rt::Round(m / 2.0));
        if (rt::TryStrToFloat(WithoutBlanks(EditRiseinCCx.Text()), typed) && std::isfinite(typed))
            rise = static_cast<int>(rt::Round(std::clamp(typed, -1.0e9, 1.0e9)));
        CheckIntegerRange(rise, 0, m, EditRiseinCCx, 6);
        WorkWeedShape = WeedShapeForCCxRise(WorkWeedCover, Crop.CCx, WorkWeedShape, old, rise);
        EditShapeFweed.SetText(rt::FormatReal(WorkWeedShape, 7, 2));
        ShowWeeds();
    });
    SpinRiseInCCx.OnUpClick = [this](ui::Control&) {
        WorkWeedShape = WeedShapeForCCxRiseStep(WorkWeedCover, Crop.CCx, WorkWeedShape, 1);
        EditShapeFweed.SetText(rt::FormatReal(WorkWeedShape, 7, 2));
        ShowWeeds();
    };
    SpinRiseInCCx.OnDownClick = [this](ui::Control&) {
        WorkWeedShape = WeedShapeForCCxRiseStep(WorkWeedCover, Crop.CCx, WorkWeedShape, -1);
        EditShapeFweed.SetText(rt::FormatReal(WorkWeedShape, 7, 2));
        ShowWeeds();
    };
    BitBtnfShape.OnClick = [this](ui::Control&) {
        PanelfShape.Visible = true;
        EditCCxTot.SetText(rt::FormatReal(WeedTotalCanopy(WorkWeedCover, Crop.CCx, WorkWeedShape), 6, 1));
    };
    BitBtnClosefShape.OnClick = [this](ui::Control&) { PanelfShape.Visible = false; };
    OnLeaveOrEnter(EditYearSelfTh, [this] {
        ReadIntegerField(EditYearSelfTh, WorkSelfThinningYear, 1, 100);
        PlotSelfThinningWeeds();
    });
    SpinButtonYearSelfTh.OnUpClick = [this](ui::Control&) {
        Step(WorkSelfThinningYear, 1, 1, 100);
        PlotSelfThinningWeeds();
    };
    SpinButtonYearSelfTh.OnDownClick = [this](ui::Control&) {
        Step(WorkSelfThinningYear, -1, 1, 100);
        PlotSelfThinningWeeds();
    };
    OnLeaveOrEnter(EditCCxTot, [this] {
        double v = 0.0;
        if (!rt::TryStrToFloat(WithoutBlanks(EditCCxTot.Text()), v) || !std::isfinite(v))
            v = WeedTotalCanopy(WorkWeedCover, Crop.CCx, WorkWeedShape);
        WorkWeedShape = WeedShapeForTotalCanopy(WorkWeedCover, Crop.CCx, v);
        EditShapeFweed.SetText(rt::FormatReal(WorkWeedShape, 7, 2));
        EditCCxTot.SetText(rt::FormatReal(WeedTotalCanopy(WorkWeedCover, Crop.CCx, WorkWeedShape), 6, 1));
        ShowWeeds();
    });
    OnLeaveOrEnter(EditWeedAdj, [this] {
        ReadIntegerField(EditWeedAdj, WorkWeedReplacement, 0, 100);
        ShowWeeds();
    });
    SpinButtonWeedAdj.OnUpClick = [this](ui::Control&) {
        Step(WorkWeedReplacement, 1, 0, 100);
        ShowWeeds();
    };
    SpinButtonWeedAdj.OnDownClick = [this](ui::Control&) {
        Step(WorkWeedReplacement, -1, 0, 100);
        ShowWeeds();
    };
    CheckBoxCuts.OnClick = [this](ui::Control&) {
        if (filling_) return;
        WorkCuttingsOn = CheckBoxCuts.Checked();
        ShowCuts();
    };
    OnLeaveOrEnter(EditCCcut, [this] {
        ReadIntegerField(EditCCcut, WorkCCAfterCutting, 0, 100);
        ShowCuts();
    });
    SpinCCcut.OnUpClick = [this](ui::Control&) {
        Step(WorkCCAfterCutting, 1, 0, 100);
        ShowCuts();
    };
    SpinCCcut.OnDownClick = [this](ui::Control&) {
        Step(WorkCCAfterCutting, -1, 0, 100);
        ShowCuts();
    };
    RadioCuttingSchedule.OnClick = [this](ui::Control&) {
        if (filling_) return;
        WorkCuttingsGenerated = false;
        ShowCuts();
    };
    RadioCuttingRules.OnClick = [this](ui::Control&) {
        if (filling_) return;
        WorkCuttingsGenerated = true;
        if (WorkCuttingCriterion == 0) WorkCuttingCriterion = 3;
        ShowCuts();
    };
    ComboBoxCriterion.OnChange = [this](ui::Control&) {
        WorkCuttingCriterion = ComboBoxCriterion.ItemIndex() + 1;
        ShowCriterionHeading();
    };
    // A cell is checked as it is left: for another cell, out of the grid, or with Enter.
    auto checkOnLeave = [](ui::StringGrid& Grid, std::function<void()> Check) {
        Grid.OnSelectCell = [Check](ui::Control&, int, int, bool&) { Check(); };
        Grid.OnExit = [Check](ui::Control&) { Check(); };
        Grid.OnKeyDown = [&Grid, Check](ui::Control&, int& key) {
            if (key == ui::VK_DELETE)
                Grid.Cells(Grid.Col(), Grid.Row()).clear();
            else if (key == ui::VK_RETURN)
                Check();
        };
    };
    checkOnLeave(EventGrid, [this] { CheckScheduleCell(); });
    checkOnLeave(ParamGrid, [this] { CheckRuleCell(); });
    AddButton.OnClick = [this](ui::Control&) {
        cuttings_grid::AddScheduleRows(EventGrid, std::max(ComboBoxAdd.ItemIndex(), 0) + 1, AddButton,
                                       ComboBoxAdd);
    };
    ClearButtonSchedule.OnClick = [this](ui::Control&) {
        for (int r = 1; r < EventGrid.RowCount(); ++r)
            EventGrid.Cells(1, r).clear(), EventGrid.Cells(2, r).clear();
    };
    CheckBoxFinalCut.OnClick = [this](ui::Control&) {
        if (!filling_) WorkFinalHarvest = CheckBoxFinalCut.Checked();
    };
    BitBtnTimeWindow.OnClick = [this](ui::Control&) { GroupBoxWindow.Visible = true; };
    BitBtnCloseWindow.OnClick = [this](ui::Control&) { GroupBoxWindow.Visible = false; };
    // Days of the window: text that is not a number counts as 50; the range check clamps and says so.
    auto windowDays = [](ui::Edit& e) {
        int v = 50;
        double d = 0.0;
        if (rt::TryStrToFloat(WithoutBlanks(e.Text()), d) && std::isfinite(d))
            v = static_cast<int>(rt::Round(std::clamp(d, -1.0e9, 1.0e9)));
        CheckIntegerRange(v, 1, 99999, e, 6);
        return v;
    };
    RadioButtonFrom1.OnClick = [this](ui::Control&) {
        if (!filling_) WorkCutWindowStart = 1;
    };
    RadioButtonFromX.OnClick = [this, windowDays](ui::Control&) {
        if (!filling_) WorkCutWindowStart = windowDays(EditDayCut1);
    };
    OnLeaveOrEnter(EditDayCut1, [this, windowDays] {
        WorkCutWindowStart = windowDays(EditDayCut1);
        RadioButtonFromX.SetChecked(true);
    });
    RadioButtonToN.OnClick = [this](ui::Control&) {
        if (!filling_) WorkCutWindowLength = -9;
    };
    RadioButtonToX.OnClick = [this, windowDays](ui::Control&) {
        if (!filling_) WorkCutWindowLength = windowDays(EditDayCutN);
    };
    OnLeaveOrEnter(EditDayCutN, [this, windowDays] {
        WorkCutWindowLength = windowDays(EditDayCutN);
        RadioButtonToX.SetChecked(true);
    });
    EstimateButton.OnClick = [this](ui::Control&) {
        WorkCCAfterCutting =
            std::clamp(EstimateCCAfterCutting(WorkCCAfterCutting, WorkFertilityStress), 0, 100);
        ShowCuts();
    };
    Day1ScheduleButton.OnClick = [this](ui::Control&) {
        Day1SchedulePanel.Visible = true;
        const bool fixed = WorkCuttingListDay1 != -9;
        ComboBoxDay1Schedule.SetItemIndex(fixed ? 1 : 0);
        ComboDay1Schedule.Visible = ComboMonth1Schedule.Visible = EditYear1Schedule.Visible = fixed;
        if (fixed) ShowDay1Date(WorkCuttingListDay1);
    };
    ComboBoxDay1Schedule.OnChange = [this](ui::Control&) {
        const bool fixed = ComboBoxDay1Schedule.ItemIndex() == 1;
        ComboDay1Schedule.Visible = ComboMonth1Schedule.Visible = EditYear1Schedule.Visible = fixed;
        if (fixed)
            ShowDay1Date(FieldManagement.CuttingListDay1 != -9 ? FieldManagement.CuttingListDay1
                                                               : Crop.FirstCropDay);
    };
    OnLeaveOrEnter(EditYear1Schedule, [this] {
        int year = 2000;
        double y = 0.0;
        if (rt::TryStrToFloat(WithoutBlanks(EditYear1Schedule.Text()), y) && std::isfinite(y))
            year = static_cast<int>(rt::Round(std::clamp(y, -1.0e9, 1.0e9)));
        CheckIntegerRange(year, 1902, 2099, EditYear1Schedule, 8);
    });
    CloseDButton.OnClick = [this](ui::Control&) {
        if (ComboBoxDay1Schedule.ItemIndex() == 1) {
            int year = 2000;
            rt::TryStrToInt(WithoutBlanks(EditYear1Schedule.Text()), year);
            WorkCuttingListDay1 = DateToDayNumber(std::max(ComboDay1Schedule.ItemIndex(), 0) + 1,
                                                  std::max(ComboMonth1Schedule.ItemIndex(), 0) + 1,
                                                  std::clamp(year, 1902, 2099));
        } else {
            WorkCuttingListDay1 = -9;
        }
        ShowCuttingsDay1();
        DateCuttingsLists();
        Day1SchedulePanel.Visible = false;
    };
    ClearButtonGenerate.OnClick = [this](ui::Control&) { ClearGrid(ParamGrid), DateCuttingsLists(); };
}

// ---------------------------------------------------------------------------------------------------
// Captions
// ---------------------------------------------------------------------------------------------------

void TManagementMenu::SetManagementMenuCaptions() {
    SetCaption(LangText(" Field management", " Gestion du champ"));
    DescrSheet.SetCaption(LangText(" Description  ", " Description "));
    FertilitySheet.SetCaption(LangText(" Soil fertility  ", " Fertilité de sol "));
    MulchSheet.SetCaption(LangText(" Mulches  ", " Paillis "));
    SurfaceSheet.SetCaption(LangText(" Field surface practices  ", " Pratiques de terrain "));
    WeedSheet.SetCaption(LangText("  Weed management ", " Mauvaises herbes "));
    CutsSheet.SetCaption(LangText(" Multiple harvests  ", " Récoltes multiples "));
    CancelButton.SetCaption(LangText("Cancel", "Annuler"));
    SettingsButton.SetCaption(LangText("Program settings", "Paramètres"));
    MainMenuButton.SetCaption(LangText("Main Menu", "Menu Principal"));
    SaveAsButton.SetCaption(ManagementFile == NoFileName ? LangText("Save on disk", "Enregistrer sur disque")
                                                         : LangText("Save as", "Enregistrer sous"));

    LabelFileName.SetCaption(LangText("File", "Fichier"));
    LabelDescription.SetCaption(LangText("Description", "Description"));

    LabelSoilFertilityTitle.SetCaption(LangText("Soil fertility stress", "Stress de fertilité du sol"));
    LabelNotConsidered.SetCaption(
        LangText("Adjustment of biomass production to soil fertility stress not considered",
                 "Ajustement de la production de biomasse au stress de fertilité non considéré"));
    GroupEffects.SetCaption(LangText(" Effect on the crop ", " Effet sur la culture "));
    LabelCGC.SetCaption(LangText("Reduction of canopy growth coefficient (CGC)",
                                 "Réduction du coefficient de croissance (CGC)"));
    LabelCCx.SetCaption(
        LangText("Reduction of maximum canopy cover (CCx)", "Réduction de la couverture maximale (CCx)"));
    LabelWP.SetCaption(
        LangText("Reduction of water productivity (WP*)", "Réduction de la productivité de l'eau (WP*)"));
    LabelFertilityChart.SetCaption(LangText("Response of CCx (Ks)", "Réponse du CCx (Ks)"));
    LabelBiomassClass.SetCaption(LangText("Biomass production", "Production de biomasse"));
    BitBtnfShape.SetCaption(LangText("estimate", "estimer"));
    LabelYearSelfTh.SetCaption(LangText("Year", "Année"));
    BitBtnClosefShape.SetCaption(LangText("Close", "Fermer"));
    LabelUnlimitedSF.SetCaption(LangText(" unlimited soil fertility", " fertilité du sol non limitante"));
    LabelCCxTot.SetCaption(LangText(" total CC in mid-season (crop and weeds) %",
                                    " CC totale en mi-saison (culture et herbes) %"));
    LabelBpotUnit.SetCaption(LangText(" % relative biomass ", " % biomasse relative "));
    for (int i = 0; i < 6; ++i)
        ComboBoxSoilFertility.Items[i] = FertilityClassName(i);
    LabelDecline.SetCaption(LangText("Average decline of canopy cover", "Déclin moyen de la couverture"));

    LabelMulchCover.SetCaption(
        LangText("Soil surface covered by mulches", "Surface du sol couverte par paillis"));
    LabelMulchEffect.SetCaption(
        LangText("Effect of mulches on soil evaporation", "Effet des paillis sur l'évaporation"));
    LabelEvapReduction.SetCaption(
        LangText("Reduction of soil evaporation", "Réduction de l'évaporation du sol"));
    for (ui::Label* l : {&LabelMulchCoverPercent, &LabelMulchEffectPercent, &LabelCNPercent, &LabelRCPercent,
                         &LabelRCmidPercent, &LabelWeedAdjPercent, &LabelCCcutPercent})
        l->SetCaption("%");

    GroupRunoff.SetCaption(LangText(" Field surface practices ", " Pratiques de terrain "));
    RadioNoEffect.SetCaption(LangText("do NOT affect surface runoff", "n'affectent PAS le ruissellement"));
    RadioAffect.SetCaption(LangText("affect surface runoff", "affectent le ruissellement"));
    RadioPrevent.SetCaption(LangText("prevent surface runoff", "empêchent le ruissellement"));
    RadioBunds.SetCaption(LangText("soil bunds", "diguettes de sol"));
    LabelBundHeight.SetCaption(LangText("Height of soil bunds", "Hauteur des diguettes"));
    LabelBundMeter.SetCaption(LangText("meter", "mètre"));
    LabelCNChange.SetCaption(LangText("Change of curve number", "Changement du CN"));

    LabelRC.SetCaption(
        LangText("Relative cover of weeds at canopy closure", "Couverture relative des mauvaises herbes"));
    LabelRCmid.SetCaption(LangText("Change of relative cover in mid-season", "Changement en mi-saison"));
    LabelShape.SetCaption(LangText("Shape factor of canopy expansion", "Facteur de forme de l'expansion"));
    LabelWeedAdj.SetCaption(LangText("Open spots taken over by weeds (self-thinning)",
                                     "Espaces ouverts pris par les mauvaises herbes"));

    CheckBoxCuts.SetCaption(LangText("Multiple cuttings considered", "Coupes multiples considérées"));
    LabelCCcut.SetCaption(LangText("Canopy cover after cutting", "Couverture après la coupe"));
    RadioCuttingSchedule.SetCaption(LangText("Time schedule of cuttings", "Calendrier des coupes"));
    RadioCuttingRules.SetCaption(LangText("Generated by rules", "Générées par des règles"));
    EventGrid.Cells(0, 0) = LangText("Event", "Appl.");
    EventGrid.Cells(1, 0) = "Date";
    EventGrid.Cells(2, 0) = LangText("     Day No.", "    Jour No.");
    ParamGrid.Cells(0, 0) = "Date";
    ParamGrid.Cells(1, 0) = LangText("     Day No.", "    Jour No.");
    ShowCriterionHeading();
    LabelCriterion.SetCaption(LangText("Time criterion", "Critère de temps"));
    const char* criteriaEN[] = {"Fixed interval (days)", "Fixed interval (GDDays)",
                                "Dry above ground biomass (ton/ha)", "Mass (ton/ha) of Dry crop yield",
                                "Mass (ton/ha) of Fresh crop yield"};
    const char* criteriaFR[] = {"Intervalle fixe (jours)", "Intervalle fixe (Degrés-jours)",
                                "Biomasse sèche (tonne/ha)", "Masse (tonne/ha) de Rendement sec",
                                "Masse (tonne/ha) de Rendement frais"};
    for (int i = 0; i < 5; ++i)
        ComboBoxCriterion.Items[i] = LangText(criteriaEN[i], criteriaFR[i]);
    ClearButtonSchedule.SetCaption(LangText("Clear All Events", "Effacer tout"));
    Day1ScheduleButton.SetCaption(LangText("Day 1", "Jour 1"));
    AddButton.SetCaption(LangText("Add", "Ajouter"));
    LabelRisePercent.SetCaption("%");
    LabelAddEvents.SetCaption(LangText("events", "événements"));
    EstimateButton.SetCaption(LangText("display", "afficher"));
    CheckBoxFinalCut.SetCaption(LangText("final harvest at crop maturity", "récolte finale à maturité"));
    BitBtnTimeWindow.SetCaption(LangText("time window", "fenêtre de temps"));
    LabelWindow.SetCaption(LangText(" Time window for harvests ", " Fenêtre de temps pour récoltes "));
    GroupBoxFrom.SetCaption(LangText(" from ", " du "));
    RadioButtonFrom1.SetCaption(LangText("from start crop cycle", "dès le début de la période"));
    RadioButtonFromX.SetCaption(LangText("not before day ........", "pas avant le jour ....."));
    GroupBoxLength.SetCaption(LangText(" length ", " longueur "));
    RadioButtonToN.SetCaption(LangText("till end crop cycle", "jusqu'à la fin de la période"));
    RadioButtonToX.SetCaption(LangText("number of days ..........", "nombre des jours ........"));
    BitBtnCloseWindow.SetCaption(LangText("close", "fermer"));
    LabelReferenceDay.SetCaption(LangText(" Reference day ", " Date de référence "));
    ComboBoxDay1Schedule.Items[0] =
        LangText(" first day of growing period", " 1er jour de la période de croissance");
    ComboBoxDay1Schedule.Items[1] = LangText(" fixed date", " date fixe");
    for (int m = 0; m < 12; ++m)
        ComboMonth1Schedule.Items[m] = Language == 1 ? MonthNamesFR[m] : MonthNamesEN[m];
    CloseDButton.SetCaption(LangText("assign", "attribuer"));
    ClearButtonGenerate.SetCaption(ClearButtonSchedule.Caption());
    LabelCutsLimit.SetCaption(std::string(LangText("At most ", "Au plus ")) + rt::FormatInt(MaxCuttingsDays) +
                              LangText(" cuttings in a schedule, ", " coupes dans un calendrier, ") +
                              rt::FormatInt(MaxCuttingsRules) + LangText(" rules.", " règles."));
}

// ---------------------------------------------------------------------------------------------------
// Filling
// ---------------------------------------------------------------------------------------------------

void TManagementMenu::FormActivate(ui::Control&) {
    SetManagementMenuCaptions();
    if (!newShowing_) return; // back from a message or dialog: keep what the user has typed
    newShowing_ = false;
    CloseQuestion = true;
    filling_ = true;
    // The charts and the biomass of the fertility page walk the crop's cycle on its own temperatures.
    if (TemperatureFile != NoFileName && !WriteTCropFile(Crop.FirstCropDay, Crop.LastCropDay))
        ui::ShowMessage(MissingTemperatureFileText());
    relation_ = FertilityRelation{};
    if (Crop.FertilityResponseOn) {
        try {
            relation_ = FertilityRelationOf(Crop);
        } catch (const rt::InOutError& e) {
            ui::ShowMessage(e.what());
        }
    }
    FillManagementMenu();
    PrepareManagementMenu();
    ManagementPages.SetActivePage(&DescrSheet);
    filling_ = false;
    MainMenuButton.SetFocus();
}

void TManagementMenu::FillManagementMenu() {
    const rep_FieldManagement& F = FieldManagement;
    FileNameEdit.SetText(ManagementFile);
    ManDescriptionEdit.SetText(ManagementDescription);
    WorkFertilityStress = std::clamp(F.FertilityStress, 0, MaxFertilityStress);
    WorkMulchCover = F.MulchCoverSeason;
    WorkMulchEffect = F.MulchEffect;
    WorkCNChange = F.CNChange;
    WorkWeedCover = F.WeedCoverClosure;
    WorkWeedChange = F.WeedCoverChange;
    WorkWeedShape = F.WeedShape;
    WorkWeedReplacement = F.WeedReplacement;
    WorkSelfThinningYear = std::clamp(Simulation.CultivationYear, 1, 100);
    WorkCuttingsOn = F.CuttingsOn;
    WorkCCAfterCutting = F.CCAfterCutting;
    WorkCuttingsGenerated = F.CuttingsGenerated;
    WorkCuttingListDay1 = F.CuttingListDay1;
    WorkCutWindowStart = F.CuttingWindowStart;
    WorkCutWindowLength = F.CuttingWindowLength;
    WorkFinalHarvest = F.FinalHarvestAtMaturity;
    CheckBoxFinalCut.SetChecked(WorkFinalHarvest);
    EditDayCut1.SetText(rt::FormatInt(WorkCutWindowStart, 6));
    (WorkCutWindowStart != 1 ? RadioButtonFromX : RadioButtonFrom1).SetChecked(true);
    EditDayCutN.SetText(
        rt::FormatInt(WorkCutWindowLength != -9 ? WorkCutWindowLength : Crop.DaysToMaturity, 6));
    (WorkCutWindowLength != -9 ? RadioButtonToX : RadioButtonToN).SetChecked(true);
    GroupBoxWindow.Visible = false;
    // Every showing starts with the pop-up panels closed.
    PanelfShape.Visible = false;
    Day1SchedulePanel.Visible = false;
    WorkCuttingCriterion = F.CuttingsGenerated ? std::clamp(F.CuttingCriterion, 1, 5) : F.CuttingCriterion;

    if (F.BundHeight >= 0.01)
        RadioBunds.SetChecked(true);
    else if (!F.RunoffNotAffected)
        RadioPrevent.SetChecked(true);
    else if (F.CNChange != 0)
        RadioAffect.SetChecked(true);
    else
        RadioNoEffect.SetChecked(true);
    EditBundHeight.SetText(rt::FormatReal(F.BundHeight >= 0.01 ? F.BundHeight : 0.25, 6, 2));
    EditShapeFweed.SetText(rt::FormatReal(WorkWeedShape, 7, 2));

    CheckBoxCuts.SetChecked(WorkCuttingsOn);
    (WorkCuttingsGenerated ? RadioCuttingRules : RadioCuttingSchedule).SetChecked(true);
    SizeSchedule(0);
    ParamGrid.SetRowCount(10);
    ClearGrid(ParamGrid);
    if (WorkCuttingsOn) {
        // One entry more than the file may hold is read, so that an over-long list is refused on save
        // instead of being cut short without a word.
        if (WorkCuttingsGenerated) {
            const auto rules = ReadCuttingsRules(RuleRows);
            ParamGrid.SetRowCount(std::max(10, static_cast<int>(rules.size()) + 2));
            ClearGrid(ParamGrid);
            for (size_t i = 0; i < rules.size(); ++i) {
                ParamGrid.Cells(1, static_cast<int>(i) + 1) = rt::FormatInt(rules[i].FromDay, 10);
                ParamGrid.Cells(2, static_cast<int>(i) + 1) =
                    rt::FormatReal(rules[i].Value, 15, WorkCuttingCriterion <= 2 ? 0 : 3);
            }
        } else {
            const auto days = ReadCuttingsDays(ScheduleRows);
            SizeSchedule(static_cast<int>(days.size()));
            for (size_t i = 0; i < days.size(); ++i)
                EventGrid.Cells(2, static_cast<int>(i) + 1) = rt::FormatInt(days[i], 10);
        }
    }
    ShowFertility();
    ShowMulches();
    ShowSurface();
    ShowWeeds();
    ShowCuts();
}

void TManagementMenu::PrepareManagementMenu() {
    const bool named = ManagementFile != NoFileName;
    LabelDescription.Visible = named;
    ManDescriptionEdit.Visible = named;
}

// ---------------------------------------------------------------------------------------------------
// Derived values of the pages
// ---------------------------------------------------------------------------------------------------

void TManagementMenu::ShowFertility() {
    const bool responds = Crop.FertilityResponseOn;
    EditSoilFertility.Visible = SpinSoilFertility.Visible = LabelSoilFertility.Visible = responds;
    GroupEffects.Visible = responds;
    LabelNotConsidered.Visible = !responds;
    if (!responds) WorkFertilityStress = FieldManagement.FertilityStress;
    EditSoilFertility.SetText(rt::FormatInt(WorkFertilityStress, 6));
    LabelSoilFertility.SetCaption(rt::FormatInt(WorkFertilityStress) + " % ");
    FertilityStressEffects(Crop, WorkFertilityStress, WorkEffects);
    LabelCGCValue.SetCaption(rt::FormatInt(WorkEffects.CGCReduction) + " %");
    LabelCCxValue.SetCaption(rt::FormatInt(WorkEffects.CCxReduction) + " %");
    LabelWPValue.SetCaption(rt::FormatInt(WorkEffects.WPReduction) + " %");
    LabelDeclineValue.SetCaption(rt::Trim(rt::FormatReal(WorkEffects.CCDecline, 5, 2)) +
                                 LangText(" %/day", " %/jour"));
    LabelFertilityChart.Visible = ImageFertility.Visible = responds;
    if (responds)
        PlotFertilityResponse(Crop.FertilityCalibrationStress, WorkFertilityStress, ImageFertility,
                              Crop.FertilityShapeCCx);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&LabelBiomassClass, &ComboBoxSoilFertility, &EditBpot,
                                             &LabelBpotUnit, &ChartCCSF, &ChartCCSFStages, &ImageWPSF})
        c->Visible = responds;
    if (responds) ShowFertilityCharts();
}

// The canopy of the crop under the stress level being edited: its effects, adjusted so that full canopy
// is reached in time, and the day (and degree-days) of full canopy under it.
PlotFertility TManagementMenu::WorkFertilityCanopy() const {
    const rep_Crop& c = Crop;
    PlotFertility f;
    f.Level = WorkFertilityStress;
    f.Effects = WorkEffects;
    f.L12SF = FullCanopyDaysFertilityStress(CanopyClosureInDays(c), f.Level, f.Effects);
    if (!c.CalendarDaysMode) {
        f.GDDL12SF = SumGDDOverDays(f.L12SF, c.FirstCropDay, c.Tbase, c.Tupper, ProgramSettings.DefaultTmin,
                                    ProgramSettings.DefaultTmax);
        if (f.GDDL12SF != -9 && c.GDDToSenescenceStart > f.GDDL12SF)
            f.Ratio = static_cast<double>(c.DaysToSenescenceStart - f.L12SF) /
                      (c.GDDToSenescenceStart - f.GDDL12SF);
    }
    return f;
}

void TManagementMenu::ShowFertilityCharts() {
    const rep_Crop& c = Crop;
    try {
        const int r = RelativeBiomassUnderFertilityStress(c, WorkFertilityStress);
        EditBpot.SetText(rt::FormatInt(r, 4));
        ComboBoxSoilFertility.SetItemIndex(FertilityClassIndex(r));
        const PlotFertility f = WorkFertilityCanopy();
        PlotStressedCanopyCover(ChartCCSF, CanopyCycleOf(c), GrowingTemperaturesOf(c), f);
        PlotTimeAxis(ChartCCSFStages, c.DaysToMaturity);
        PlotFertilityWPResponse(ImageWPSF, c.WPYieldFormation, c.DaysToFloweringStart, c.WPStar,
                                c.DaysToMaturity, f.Effects.WPReduction);
    } catch (const rt::InOutError&) {
        EditBpot.SetText("");
    }
    if (!filling_) {
        ShowMulches();
        ShowWeeds();
    }
}

void TManagementMenu::PlotSelfThinningWeeds() {
    const rep_Crop& c = Crop;
    const int year = WorkSelfThinningYear;
    EditYearSelfTh.SetText(rt::FormatInt(year, 6));
    CanopyCycle cycle = CanopyCycleOf(c);
    if (year == 1) {
        cycle.DaysToCCini = 0;
        cycle.GDDaysToCCini = c.CalendarDaysMode ? -9 : 0;
    } else if (Simulation.CultivationYear == 1) {
        // The crop is described in its first year: later years regrow.
        cycle.DaysToCCini = DaysToInitialCanopy(PlantingRegrowth, c.PlantsPerHa, c.CGC, c.CCx,
                                                c.RegrowthPlantCover, c.SeedlingCover);
        cycle.GDDaysToCCini = c.CalendarDaysMode
                                  ? -9
                                  : DaysToInitialCanopy(PlantingRegrowth, c.PlantsPerHa, c.CGCPerGDD, c.CCx,
                                                        c.RegrowthPlantCover, c.SeedlingCover);
    }
    crop_plots::SelfThinningYear y;
    y.Applied = true;
    y.CCxFactor = SelfThinningCCxFactor(year, c.SelfThinningYears, c.SelfThinningShape);
    y.LinearFactor = SelfThinningLinearFactor(year, c.SelfThinningYears, c.SelfThinningShape);
    y.Replacement = WorkWeedReplacement;
    y.Year = year;
    const int simulationWeedCover = Simulation.RunWeedCover; // the preview's, not the run's
    try {
        PlotWeedInfestation(ImageCC4, cycle, GrowingTemperaturesOf(c), WorkFertilityCanopy(),
                            {.Cover = WorkWeedCover, .Change = WorkWeedChange, .Shape = WorkWeedShape}, y);
        PlotTimeAxis(ChartCCStages4, c.DaysToMaturity);
    } catch (const rt::InOutError&) {
        // As the other charts of the page.
    }
    Simulation.RunWeedCover = simulationWeedCover;
}

void TManagementMenu::ShowCriterionHeading() {
    const char* en[] = {"   Interval (days)", " Interval (GDDays)", " dry Biomass (ton/ha)",
                        " dry Yield (ton/ha)", " fresh Yield (ton/ha)"};
    const char* fr[] = {" Interval (jours)", " Interval (Degré jours)", "Biomasse sèche (tonne/ha)",
                        "Rendement sec (tonne/ha)", "Rendement frais (tonne/ha)"};
    const int i = std::clamp(WorkCuttingCriterion, 1, 5) - 1;
    ParamGrid.Cells(2, 0) = LangText(en[i], fr[i]);
}

void TManagementMenu::ShowCuttingsDay1() {
    Ref1Label.SetCaption(std::string(LangText("Day 1: ", "Jour 1: ")) +
                         (WorkCuttingListDay1 == -9 ? LangText("first day of growing period",
                                                               "1er jour de la période de croissance")
                                                    : rt::Trim(FixedDateText(WorkCuttingListDay1))));
}

void TManagementMenu::ShowDay1Date(int DayNr) {
    int d = 1, m = 1, y = 2000;
    DayNumberToDate(DayNr, d, m, y);
    if (y == 1901) y = 2000; // a fixed date belongs to a year
    ComboDay1Schedule.SetItemIndex(d - 1);
    ComboMonth1Schedule.SetItemIndex(m - 1);
    EditYear1Schedule.SetText(rt::FormatInt(y, 8));
}

void TManagementMenu::SizeSchedule(int Count) {
    const int rows = Count == 0 ? 19 : Count;
    EventGrid.SetRowCount(rows + 1);
    for (int r = 1; r <= rows; ++r)
        EventGrid.Cells(0, r) = rt::FormatInt(r, 6), EventGrid.Cells(1, r).clear(),
                           EventGrid.Cells(2, r).clear();
    AddButton.Enabled = rows < cuttings_grid::MaxScheduleEntries;
    ComboBoxAdd.SetItemIndex(0);
}

void TManagementMenu::CheckScheduleCell() {
    const int cycle = std::max(Crop.LastCropDay - Crop.FirstCropDay + 1, 1);
    const int fixed = WorkCuttingListDay1;
    const int day1 = Crop.FirstCropDay;
    cuttings_grid::CheckScheduleCell(
        EventGrid, EventGrid.Col(), EventGrid.Row(), fixed != -9 ? 50000 : cycle, [fixed, day1](int Day) {
            return fixed != -9 ? FixedDateText(fixed + Day - 1) : DayNumberToText(day1 + Day - 1);
        });
}

void TManagementMenu::CheckRuleCell() {
    const int cycle = std::max(Crop.LastCropDay - Crop.FirstCropDay + 1, 1);
    const int day1 = Crop.FirstCropDay;
    cuttings_grid::CheckRuleCell(ParamGrid, ParamGrid.Col(), ParamGrid.Row(),
                                 std::clamp(WorkCuttingCriterion, 1, 5), cycle,
                                 [day1](int Day) { return DayNumberToText(day1 + Day - 1); });
}

void TManagementMenu::DateCuttingsLists() {
    const int day1 = Crop.FirstCropDay;
    const int fixed = WorkCuttingListDay1;
    auto dayOf = [](const std::string& text, int& day) {
        double d = 0.0;
        if (!rt::TryStrToFloat(WithoutBlanks(text), d) || !std::isfinite(d) || d < 1 || d > 1.0e6)
            return false;
        day = static_cast<int>(rt::Round(d));
        return true;
    };
    for (int r = 1; r < EventGrid.RowCount(); ++r) {
        int n = 0;
        EventGrid.Cells(1, r) = !dayOf(EventGrid.Cells(2, r), n) ? std::string()
                                : fixed != -9                    ? FixedDateText(fixed + n - 1)
                                                                 : DayNumberToText(day1 + n - 1);
    }
    for (int r = 1; r < ParamGrid.RowCount(); ++r) {
        int n = 0;
        ParamGrid.Cells(0, r) =
            dayOf(ParamGrid.Cells(1, r), n) ? DayNumberToText(day1 + n - 1) : std::string();
    }
}

void TManagementMenu::StepRelativeBiomass(int Delta) {
    int shown = 0;
    if (!Crop.FertilityResponseOn || !rt::TryStrToInt(rt::Trim(EditBpot.Text()), shown)) {
        Step(WorkFertilityStress, -Delta, 0, MaxFertilityStress);
        ShowFertility();
        return;
    }
    if ((Delta > 0 && shown >= 100) || (Delta < 0 && shown <= 20)) return;
    try {
        WorkFertilityStress = FertilityStressForBiomass(relation_, shown + Delta, Delta < 0, [](int stress) {
            return RelativeBiomassUnderFertilityStress(Crop, stress);
        });
    } catch (const rt::InOutError& e) {
        ui::ShowMessage(e.what());
    }
    ShowFertility();
}

void TManagementMenu::ComboBoxSoilFertilityChange() {
    const int item = ComboBoxSoilFertility.ItemIndex();
    if (item < 0) return;
    const int target = FertilityClassTarget(item);
    try {
        WorkFertilityStress = FertilityStressForBiomass(relation_, target, true, [](int stress) {
            return RelativeBiomassUnderFertilityStress(Crop, stress);
        });
    } catch (const rt::InOutError& e) {
        ui::ShowMessage(e.what());
    }
    ShowFertility();
}

void TManagementMenu::ShowMulches() {
    EditMulchCover.SetText(rt::FormatInt(WorkMulchCover, 6));
    EditMulchEffect.SetText(rt::FormatInt(WorkMulchEffect, 6));
    LabelEvapReductionValue.SetCaption(rt::FormatInt(rt::Round(WorkMulchCover * WorkMulchEffect / 100.0)) +
                                       " %");
    try {
        PlotCropCoefficients(ChartKc, CanopyCycleOf(Crop), CropTranspirationOf(Crop),
                             GrowingTemperaturesOf(Crop),
                             {.Cover = WorkMulchCover, .Effect = WorkMulchEffect}, WorkFertilityCanopy());
        PlotTimeAxis(ChartGrSt, Crop.DaysToMaturity);
    } catch (const rt::InOutError&) {
        // A cycle beyond the temperature record leaves the chart empty; the fields stay usable.
    }
}

int TManagementMenu::SurfaceChoice() const {
    if (RadioBunds.Checked()) return 3;
    if (RadioPrevent.Checked()) return 2;
    if (RadioAffect.Checked()) return 1;
    return 0;
}

double TManagementMenu::BundHeightToStore() const {
    if (!RadioBunds.Checked()) return 0.0;
    double h = 0.0;
    if (!rt::TryStrToFloat(WithoutBlanks(EditBundHeight.Text()), h) || !std::isfinite(h)) return 0.0;
    return h;
}

void TManagementMenu::ShowSurface() {
    const int choice = SurfaceChoice();
    LabelBundHeight.Visible = EditBundHeight.Visible = LabelBundMeter.Visible = choice == 3;
    LabelCNChange.Visible = EditCNChange.Visible = LabelCNPercent.Visible = LabelCNAdjusted.Visible =
        choice == 1;
    EditCNChange.SetText(rt::FormatInt(WorkCNChange, 6));
    const int cn = SoilProfile.CurveNumber;
    LabelCNSoil.SetCaption(std::string(LangText("Curve number of the soil: ", "Curve number du sol: ")) +
                           rt::FormatInt(cn));
    const long long adjusted = std::clamp<long long>(rt::Round(cn * (1.0 + WorkCNChange / 100.0)), 0, 100);
    LabelCNAdjusted.SetCaption(std::string(LangText("Adjusted curve number: ", "Curve number ajusté: ")) +
                               rt::FormatInt(adjusted));
}

void TManagementMenu::ShowWeeds() {
    EditRC.SetText(rt::FormatInt(WorkWeedCover, 6));
    EditRCmid.SetText(rt::FormatInt(WorkWeedChange, 6));
    EditWeedAdj.SetText(rt::FormatInt(WorkWeedReplacement, 6));
    const bool weeds = WorkWeedCover > 0;
    LabelRCmid.Visible = EditRCmid.Visible = LabelRCmidPercent.Visible = weeds;
    LabelShape.Visible = EditShapeFweed.Visible = weeds;
    EditRiseinCCx.Visible = SpinRiseInCCx.Visible = LabelRisePercent.Visible = weeds;
    BitBtnfShape.Visible = weeds;
    if (!weeds) PanelfShape.Visible = false;
    LabelCCxWF.SetCaption(
        std::string(LangText(" no weed infestation: CCx = ", " sans mauvaises herbes: CCx = ")) +
        rt::Trim(rt::FormatReal(100 * Crop.CCx, 6, 1)) + " %");
    const bool forage = Crop.CropKind == CropKindForage;
    LabelWeedAdj.Visible = EditWeedAdj.Visible = SpinButtonWeedAdj.Visible = LabelWeedAdjPercent.Visible =
        forage;
    if (weeds) {
        LabelCCxRise.SetCaption(
            LangText("Rise of CCx due to weeds:", "Hausse du CCx due aux mauvaises herbes:"));
        EditRiseinCCx.SetText(rt::FormatInt(WeedCCxRise(WorkWeedCover, Crop.CCx, WorkWeedShape), 6));
    } else {
        LabelCCxRise.SetCaption(LangText("No weed infestation", "Pas de mauvaises herbes"));
    }
    try {
        const int B = RelativeBiomassUnderFertilityAndWeeds(Crop, WorkFertilityStress, WorkWeedCover,
                                                            WorkWeedChange, WorkWeedShape);
        LabelWeedBiomass.SetCaption(std::string(LangText("Relative biomass: ", "Biomasse relative: ")) +
                                    rt::IntToStr(B) + " %");
    } catch (const rt::InOutError&) {
        LabelWeedBiomass.SetCaption("");
    }
    ChartWeed.Width = ChartWeedStages.Width = forage ? 344 : 706;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &LabelYearSelfTh, &EditYearSelfTh, &SpinButtonYearSelfTh, &ImageCC4, &ChartCCStages4})
        c->Visible = forage;
    if (forage) PlotSelfThinningWeeds();
    try {
        PlotFertilityWeedCanopyCover(
            ChartWeed, CanopyCycleOf(Crop), GrowingTemperaturesOf(Crop), WorkFertilityCanopy(),
            {.Cover = WorkWeedCover, .Change = WorkWeedChange, .Shape = WorkWeedShape});
        PlotTimeAxis(ChartWeedStages, Crop.DaysToMaturity);
    } catch (const rt::InOutError&) {
        // As the mulch chart.
    }
}

void TManagementMenu::ShowCuts() {
    const bool on = WorkCuttingsOn;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&LabelCCcut, &EditCCcut, &SpinCCcut, &LabelCCcutPercent,
                                             &RadioCuttingSchedule, &RadioCuttingRules, &LabelCutsLimit})
        c->Visible = on;
    EventGrid.Visible = ClearButtonSchedule.Visible = on && !WorkCuttingsGenerated;
    ComboBoxAdd.Visible = AddButton.Visible = LabelAddEvents.Visible = on && !WorkCuttingsGenerated;
    ParamGrid.Visible = ClearButtonGenerate.Visible = on && WorkCuttingsGenerated;
    LabelCriterion.Visible = ComboBoxCriterion.Visible = on && WorkCuttingsGenerated;
    Day1ScheduleButton.Visible = Ref1Label.Visible = on && !WorkCuttingsGenerated;
    CheckBoxFinalCut.Visible = BitBtnTimeWindow.Visible = on && WorkCuttingsGenerated;
    if (!BitBtnTimeWindow.Visible) GroupBoxWindow.Visible = false;
    if (!Day1ScheduleButton.Visible) Day1SchedulePanel.Visible = false;
    ShowCuttingsDay1();
    ComboBoxCriterion.SetItemIndex(std::clamp(WorkCuttingCriterion, 1, 5) - 1);
    ShowCriterionHeading();
    DateCuttingsLists();
    EditCCcut.SetText(rt::FormatInt(WorkCCAfterCutting, 6));
    ImageCuts.Visible = EstimateButton.Visible = on;
    if (on) PlotCuttings(WorkCCAfterCutting, ImageCuts, Crop.CCo, Crop.CCx);
}

// ---------------------------------------------------------------------------------------------------
// Storing and the change test
// ---------------------------------------------------------------------------------------------------

bool TManagementMenu::ReadCuttingsTables(std::vector<int>& Days, std::vector<rep_CuttingsRule>& Rules) {
    Days.clear();
    Rules.clear();
    ui::StringGrid& g = WorkCuttingsGenerated ? ParamGrid : EventGrid;
    for (int r = 1; r < g.RowCount(); ++r) {
        const std::string first = WithoutBlanks(g.Cells(WorkCuttingsGenerated ? 1 : 2, r));
        if (first.empty()) break;
        double day = 0.0, value = 0.0;
        const bool dayOk = rt::TryStrToFloat(first, day) && std::isfinite(day) && day >= 1.0 && day <= 1.0e6;
        const bool valueOk =
            !WorkCuttingsGenerated ||
            (rt::TryStrToFloat(WithoutBlanks(g.Cells(2, r)), value) && std::isfinite(value) && value > 0.0);
        if (!dayOk || !valueOk) {
            ui::ShowMessage(std::string(LangText("Row ", "Ligne ")) + rt::FormatInt(r) +
                            LangText(" of the list of cuttings holds no valid number.",
                                     " de la liste des coupes ne contient pas de nombre valable."));
            return false;
        }
        if (WorkCuttingsGenerated)
            Rules.push_back({static_cast<int>(rt::Round(day)), value});
        else
            Days.push_back(static_cast<int>(rt::Round(day)));
    }
    // The run reads the harvest days in order; a repeated day would cut the crop twice on one day.
    if (!WorkCuttingsGenerated)
        Days = OrderedCuttingDays(Days);
    else
        std::stable_sort(Rules.begin(), Rules.end(),
                         [](const auto& a, const auto& b) { return a.FromDay < b.FromDay; });
    return true;
}

bool TManagementMenu::CheckCuttingsBeforeStore() {
    if (!WorkCuttingsOn) return true;
    std::vector<int> days;
    std::vector<rep_CuttingsRule> rules;
    if (!ReadCuttingsTables(days, rules)) return false;
    const std::string problem = CuttingsListProblem(WorkCuttingsGenerated, days, rules);
    if (!problem.empty()) {
        ui::ShowMessage(problem);
        ManagementPages.SetActivePage(&CutsSheet);
        return false;
    }
    return true;
}

void TManagementMenu::StoreManagementEdits() {
    rep_FieldManagement& F = FieldManagement;
    ManagementDescription = ManDescriptionEdit.Text();
    F.MulchCoverSeason = WorkMulchCover;
    F.MulchEffect = WorkMulchEffect;
    F.FertilityStress = WorkFertilityStress;
    Simulation.FertilityEffects.CGCReduction = WorkEffects.CGCReduction;
    Simulation.FertilityEffects.CCxReduction = WorkEffects.CCxReduction;
    Simulation.FertilityEffects.WPReduction = WorkEffects.WPReduction;
    Simulation.FertilityEffects.CCDecline = WorkEffects.CCDecline;
    const int choice = SurfaceChoice();
    F.BundHeight = BundHeightToStore();
    F.RunoffNotAffected = choice <= 1;
    F.CNChange = choice == 1 ? WorkCNChange : 0;
    F.WeedCoverClosure = WorkWeedCover;
    F.WeedCoverChange = WorkWeedCover != 0 ? WorkWeedChange : 0;
    F.WeedShape = WorkWeedShape;
    F.WeedReplacement = WorkWeedReplacement;
    F.CuttingsOn = WorkCuttingsOn;
    F.CCAfterCutting = WorkCCAfterCutting;
    F.CuttingsGenerated = WorkCuttingsGenerated;
    F.CuttingCriterion = WorkCuttingsGenerated ? std::clamp(WorkCuttingCriterion, 1, 5) : 0;
    F.CuttingListDay1 = WorkCuttingsGenerated ? -9 : WorkCuttingListDay1;
    F.CuttingWindowStart = WorkCutWindowStart;
    F.CuttingWindowLength = WorkCutWindowLength;
    F.FinalHarvestAtMaturity = WorkCuttingsGenerated && WorkFinalHarvest;
}

void TManagementMenu::ManagementEditsChanged(bool& Changed) {
    const rep_FieldManagement& F = FieldManagement;
    const int choice = SurfaceChoice();
    Changed = ManDescriptionEdit.Text() != ManagementDescription || WorkMulchCover != F.MulchCoverSeason ||
              WorkMulchEffect != F.MulchEffect || BundHeightToStore() != F.BundHeight ||
              (choice <= 1) != F.RunoffNotAffected || (choice == 1 ? WorkCNChange : 0) != F.CNChange ||
              WorkFertilityStress != F.FertilityStress || WorkCuttingsOn != F.CuttingsOn ||
              WorkCCAfterCutting != F.CCAfterCutting || WorkCuttingsGenerated != F.CuttingsGenerated ||
              (WorkCuttingsGenerated && WorkCuttingCriterion != F.CuttingCriterion) ||
              (!WorkCuttingsGenerated && WorkCuttingListDay1 != F.CuttingListDay1) ||
              WorkCutWindowStart != F.CuttingWindowStart || WorkCutWindowLength != F.CuttingWindowLength ||
              (WorkCuttingsGenerated && WorkFinalHarvest != F.FinalHarvestAtMaturity);
    if (!Changed && WorkCuttingsOn) {
        std::vector<int> days;
        std::vector<rep_CuttingsRule> rules;
        Changed = !ReadCuttingsTables(days, rules) ||
                  CuttingsListChanged(ManagementFileFull, WorkCuttingsGenerated, days, rules);
    }
    if (!Changed)
        Changed = WorkWeedCover != F.WeedCoverClosure ||
                  (WorkWeedCover != 0 ? WorkWeedChange : 0) != F.WeedCoverChange ||
                  rt::Round(100.0 * WorkWeedShape) != rt::Round(100.0 * F.WeedShape) ||
                  WorkWeedReplacement != F.WeedReplacement;
}

// ---------------------------------------------------------------------------------------------------
// Exits
// ---------------------------------------------------------------------------------------------------

bool TManagementMenu::StoreAndWrite(const std::string& FileName) {
    std::vector<int> days;
    std::vector<rep_CuttingsRule> rules;
    if (WorkCuttingsOn && !ReadCuttingsTables(days, rules)) return false;
    StoreManagementEdits();
    SaveFieldManagement(FileName);
    if (FieldManagement.CuttingsOn) AppendCuttingsList(FileName, days, rules);
    return true;
}

void TManagementMenu::Leave() {
    CloseQuestion = false;
    Close();
}

void TManagementMenu::MainMenuButtonClick(ui::Control&) {
    if (!CheckCuttingsBeforeStore()) return;
    if (ManagementFile != NoFileName) {
        bool changed = false;
        ManagementEditsChanged(changed);
        if (changed) {
            const ConfirmAnswer answer =
                AskConfirm(LangText("Save changes", "Enregistrer les modifications"),
                           LangText("to Management File ?", "au Fichier de Gestion du champ ?"), true);
            if (answer == ConfirmAnswer::Cancel) return;
            if (answer == ConfirmAnswer::Yes && !StoreAndWrite(ManagementFileFull)) return;
        }
    } else {
        std::vector<int> days;
        std::vector<rep_CuttingsRule> rules;
        if (WorkCuttingsOn && !ReadCuttingsTables(days, rules)) return;
        StoreManagementEdits();
        DescribeFieldManagement();
        if (FieldManagement.CuttingsOn) SaveCuttingsList(days, rules);
    }
    Leave();
}

void TManagementMenu::SaveAsButtonClick(ui::Control&) {
    if (!CheckCuttingsBeforeStore()) return;
    DialogAccepted = false;
    CopyMenu->EditOldName.SetText(ManagementFile);
    CopyMenu->EditExt.SetText("MAN");
    CopyMenu->EditDescription.SetText(ManagementFile != NoFileName ? ManDescriptionEdit.Text()
                                                                   : std::string());
    CopyMenu->ShowModal();
    if (!DialogAccepted) return;
    DialogAccepted = false;
    ManDescriptionEdit.SetText(ManagementDescription);
    if (!StoreAndWrite(ManagementFileFull)) return;
    Leave();
}

void TManagementMenu::CancelButtonClick(ui::Control&) {
    Leave();
}

void TManagementMenu::SettingsButtonClick(ui::Control&) {
    FieldSettings->ShowModal();
}

void TManagementMenu::FormClose(ui::Control&, ui::TCloseAction& action) {
    if (!CloseQuestion) return;
    // A list the file cannot hold keeps the window open rather than being lost or cut short.
    if (!CheckCuttingsBeforeStore()) {
        action = ui::caNone;
        return;
    }
    CloseQuestion = false;
    if (ManagementFile != NoFileName) {
        if (AskConfirm(LangText("Save changes", "Enregistrer les modifications"),
                       LangText("to Management File ?", "au Fichier de Gestion du champ ?"),
                       false) == ConfirmAnswer::Yes)
            StoreAndWrite(ManagementFileFull);
    } else {
        std::vector<int> days;
        std::vector<rep_CuttingsRule> rules;
        if (WorkCuttingsOn) ReadCuttingsTables(days, rules);
        StoreManagementEdits();
        DescribeFieldManagement();
        if (FieldManagement.CuttingsOn) SaveCuttingsList(days, rules);
    }
}
