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
constexpr int MaxSelfThinningYear = 127;          // the year of cultivation is a small integer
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

    LabelSoilFertilityTitle.SetBounds(12, 8, 300, 20);
    LabelBiomassClass.SetBounds(12, 38, 136, 20);
    ComboBoxSoilFertility.SetBounds(150, 34, 150, 24);
    ComboBoxSoilFertility.Style = ui::csDropDownList;
    ComboBoxSoilFertility.Items = {"", "", "", "", "", ""};
    SpinSoilFertility.SetBounds(302, 34, 18, 24);
    EditBpot.SetBounds(324, 34, 46, 24);
    EditBpot.ReadOnly = true;
    EditBpot.Color = ui::clSilver;
    LabelBpotUnit.SetBounds(374, 38, 108, 20);
    LabelCorrespondingStress.SetBounds(12, 70, 240, 20);
    EditSoilFertility.SetBounds(256, 66, 60, 24);
    LabelSoilFertility.SetBounds(322, 70, 30, 20);
    OpenSFButton.SetBounds(500, 34, 110, 28);
    LabelNotConsidered.SetBounds(12, 38, 700, 20);
    LabelNoCalibration.SetBounds(12, 70, 700, 20);
    LabelSeeCrop.SetBounds(12, 94, 700, 20);
    // Opens in place of its button, above the inner pages.
    DisplayEffectsPanel.SetBounds(486, 2, 262, 96);
    DisplayEffectsPanel.Visible = false;
    GroupEffects.SetBounds(2, 0, 198, 94);
    {
        ui::Label* name[] = {&LabelCGC, &LabelCCx, &LabelDecline, &LabelWP};
        ui::Label* value[] = {&LabelCGCValue, &LabelCCxValue, &LabelDeclineValue, &LabelWPValue};
        for (int i = 0; i < 4; ++i) {
            name[i]->SetBounds(6, 16 + 18 * i, 140, 18);
            value[i]->SetBounds(148, 16 + 18 * i, 46, 18);
        }
    }
    CloseSFButton.SetBounds(204, 64, 54, 26);
    SFPages.SetBounds(8, 100, 740, 370);
    for (ui::TabSheet* tab :
         {&TabSheetInfo, &TabSheetSFCC, &TabSheetWP, &TabSheetB, &TabSheetRelation, &TabSheetParam})
        tab->SetBounds(4, 24, 732, 342);
    LabelInfo1.SetBounds(16, 24, 700, 20);
    LabelInfo2.SetBounds(16, 48, 700, 20);
    LabelInfo3.SetBounds(16, 84, 700, 20);
    ChartCCSF.SetBounds(8, 8, 470, 280);
    ChartCCSFStages.SetBounds(8, 290, 470, 22);
    ShapeL12SF.SetBounds(8, 8, 2, 280);
    ShapeL12SF.Pen.Color = ui::clRed;
    ShapeL12SF.Brush.Color = ui::clRed;
    LabelNoStressHead.SetBounds(496, 16, 110, 20);
    LabelStressHead.SetBounds(612, 16, 110, 20);
    LabelL12Title.SetBounds(496, 48, 226, 20);
    LabelL12.SetBounds(496, 72, 110, 20);
    LabelL12SF.SetBounds(612, 72, 110, 20);
    LabelCCxTitle.SetBounds(496, 112, 226, 20);
    LCCx2.SetBounds(496, 136, 110, 20);
    LCCxA2.SetBounds(612, 136, 110, 20);
    ImageWPSF.SetBounds(8, 8, 470, 300);
    LabelWPTitle.SetBounds(496, 24, 226, 20);
    LWP2.SetBounds(496, 48, 226, 20);
    LabelWPAdjTitle.SetBounds(496, 96, 226, 20);
    LWPOut2.SetBounds(496, 120, 226, 20);
    LabelGaugeTitle.SetBounds(24, 8, 120, 20);
    GaugeB.SetBounds(40, 36, 60, 270);
    GaugeB.Kind = ui::gkVerticalBar;
    GaugeB.ForeColor = ui::clGreen;
    GaugeB.BackColor = ui::clSilver;
    EffectPanel.SetBounds(140, 36, 560, 120);
    LabelStressLevelTitle.SetBounds(10, 10, 300, 20);
    LabelStressLevel.SetBounds(320, 10, 60, 20);
    LabelBred3.SetBounds(10, 40, 300, 20);
    LabelBred1.SetBounds(320, 40, 60, 20);
    LabelDropTitle.SetBounds(10, 76, 300, 20);
    LabelDropB.SetBounds(320, 76, 60, 20);
    ImageRelationship.SetBounds(60, 16, 420, 270);
    ShapeBstress.SetBounds(0, 0, 12, 12);
    ShapeBstress.ShapeType = ui::stCircle;
    ShapeBstress.Brush.Color = ui::clYellow;
    LabelRelationX.SetBounds(60, 292, 420, 20);
    LabelRelationX.Alignment = ui::taCenter;
    LabelRelationY.SetBounds(496, 16, 226, 40);
    for (ui::Label* l : {&Labelb0, &Labelb1, &Labelb2})
        l->Visible = false;
    LabelFertClass4.SetBounds(16, 10, 700, 20);
    LabelParamNoStress.SetBounds(180, 40, 170, 20);
    LabelParamStress.SetBounds(360, 40, 360, 20);
    {
        ui::Label* title[] = {&LabelPCGC, &LabelPDecline, &LabelPCCx, &LabelPWP};
        ui::Label* plain[] = {&LCGC, &LKcAg, &LCCx, &LWP};
        ui::Label* adjusted[] = {&LCGCout, &LKcAgOut, &LCCxOut, &LWPOut};
        const int top[] = {72, 130, 166, 202};
        for (int i = 0; i < 4; ++i) {
            title[i]->SetBounds(16, top[i], 160, 20);
            plain[i]->SetBounds(180, top[i], 170, 20);
            adjusted[i]->SetBounds(360, top[i], 360, 20);
        }
        LabelGDDCD.SetBounds(360, 96, 360, 20);
    }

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

    LabelWeedTitle.SetBounds(24, 10, 150, 20);
    LabelWeedClass.SetBounds(180, 10, 96, 20);
    ComboBoxTypeWeed.SetBounds(280, 6, 180, 24);
    ComboBoxTypeWeed.Style = ui::csDropDownList;
    ComboBoxTypeWeed.Items.assign(7, "");
    PanelWeedSFstress.SetBounds(480, 4, 262, 76);
    LabelLimitedSF.SetBounds(6, 4, 250, 18);
    LabelRestricted.SetBounds(6, 26, 250, 18);
    CCxWandCC.SetBounds(6, 50, 120, 18);
    LabelRC.SetBounds(24, 38, 340, 36);
    LabelRC.AutoSize = false;
    EditRC.SetBounds(370, 42, 60, 24);
    SpinButtonWeedRC.SetBounds(432, 42, 18, 24);
    LabelRCPercent.SetBounds(456, 46, 20, 20);
    // The mid-season change on the left under the cover at closure, the expansion of the canopy on the
    // right under the fertility limit; both only with weeds.
    PanelDeltaRC.SetBounds(16, 80, 460, 76);
    LabelMidSeason.SetBounds(8, 8, 200, 20);
    ComboBoxDeltaRC.SetBounds(214, 4, 200, 24);
    ComboBoxDeltaRC.Style = ui::csDropDownList;
    ComboBoxDeltaRC.Items.assign(3, "");
    LabelRCmid.SetBounds(8, 44, 340, 20);
    EditRCmid.SetBounds(354, 40, 60, 24);
    SpinButtonDeltaRC.SetBounds(416, 40, 18, 24);
    LabelRCmidPercent.SetBounds(440, 44, 16, 20);
    LabelWeedBiomass.SetBounds(24, 170, 440, 20);
    PanelExpansionCCx.SetBounds(480, 80, 262, 118);
    LabelExpansion.SetBounds(6, 2, 250, 36);
    LabelExpansion.AutoSize = false;
    LabelExpansionSF.SetBounds(6, 38, 250, 18);
    LabelExpansionSF.AutoSize = false;
    ComboBoxCCexpansion.SetBounds(6, 58, 190, 24);
    ComboBoxCCexpansion.Style = ui::csDropDownList;
    ComboBoxCCexpansion.Items.assign(5, "");
    EditRiseinCCx.SetBounds(6, 88, 60, 24);
    SpinRiseInCCx.SetBounds(68, 88, 18, 24);
    LabelRisePercent.SetBounds(92, 92, 20, 20);
    BitBtnfShape.SetBounds(146, 86, 110, 28);

    PageControlWeed.SetBounds(8, 200, 740, 272);
    for (ui::TabSheet* tab : {&TabSheetCCweed, &TabSheetBweed, &TabSheetSelfTh})
        tab->SetBounds(4, 24, 732, 244);
    ChartWeed.SetBounds(8, 6, 520, 200);
    ChartWeedStages.SetBounds(8, 208, 520, 22);
    GroupBoxLegendCC.SetBounds(540, 6, 184, 224);
    {
        ui::Shape* mark[] = {&ShapeRefWeed4, &ShapeLegendWeeds, &ShapeLegendCrop, &ShapeRefWeed2};
        ui::Label* text[] = {&LabelLegendTotalSF, &LabelLegendWeeds, &LabelLegendCrop, &LabelLegendNoWeeds};
        // The crop and weeds heading with its two rows indented under it; below them either the total
        // on a fertile soil (under fertility stress) or the crop without weeds, never both.
        const int top[] = {116, 48, 80, 116};
        for (int i = 0; i < 4; ++i) {
            const int indent = i == 1 || i == 2 ? 10 : 0;
            mark[i]->SetBounds(10 + indent, top[i] + 2, 24, 14);
            text[i]->SetBounds(40 + indent, top[i], 140 - indent, indent ? 28 : 36);
            text[i]->AutoSize = false;
            text[i]->WordWrap = true;
        }
    }
    LabelLegendTotal.SetBounds(10, 24, 170, 20);
    LabelLegendTotal.AutoSize = false;
    ShapeRefWeed4.Brush.Style = ui::bsVertical;
    ShapeRefWeed4.Brush.Color = ui::clOlive;
    ShapeRefWeed4.Pen.Color = ui::clOlive;
    ShapeLegendWeeds.Brush.Color = ui::clLime;
    ShapeLegendCrop.Brush.Color = ui::clGreen;
    ShapeRefWeed2.SetBounds(10, 116 + 8, 24, 2);
    ShapeRefWeed2.Brush.Color = ui::clBlack;
    PanelfShape.SetBounds(192, 6, 336, 216);
    PanelfShape.Visible = false;
    GroupBoxUnlimitedSF.SetBounds(6, 4, 324, 112);
    LabelNoWeedsWF.SetBounds(10, 24, 200, 18);
    LabelCCxWF.SetBounds(214, 24, 100, 18);
    LabelCCxTot.SetBounds(10, 56, 200, 18);
    LabelCCxTotWeeds.SetBounds(10, 76, 200, 18);
    EditCCxTot.SetBounds(214, 62, 64, 24);
    SpinButtonCCxTot.SetBounds(280, 62, 18, 24);
    LabelCCxTotPercent.SetBounds(302, 66, 16, 18);
    for (ui::Label* l : {&LabelNoWeedsWF, &LabelCCxWF, &LabelCCxTot, &LabelCCxTotWeeds})
        l->AutoSize = false;
    ShapeButton.SetBounds(6, 124, 150, 28);
    BitBtnClosefShape.SetBounds(230, 124, 100, 28);
    GroupBoxShape.SetBounds(6, 158, 324, 54);
    GroupBoxShape.Visible = false;
    EditShapeFweed.SetBounds(10, 22, 80, 24);
    CloseShapeButton.SetBounds(220, 20, 96, 28);

    LabelBrelative.SetBounds(12, 4, 80, 18);
    GaugeBsfW.SetBounds(20, 24, 50, 200);
    GaugeBsfW.Kind = ui::gkVerticalBar;
    GaugeBsfW.ForeColor = ui::clGreen;
    GaugeBsfW.BackColor = ui::clSilver;
    PanelBweed.SetBounds(20, 24, 50, 0);
    PanelBweed.Brush.Color = ui::clLime;
    PanelBweed.Pen.Color = ui::clLime;
    PanelBweed.Visible = false;
    LabelBrelWeeds.SetBounds(76, 0, 236, 14);
    // The dotted titles take the width of the page beside the marker; each value is right under the end
    // of its dots.
    LabelConstraints.SetBounds(316, 24, 300, 18);
    LabelRCweedsTitle.SetBounds(316, 50, 408, 18);
    LabelRCweeds.SetBounds(584, 70, 140, 18);
    LabelSFTitle.SetBounds(316, 100, 408, 18);
    LabelSF2.SetBounds(584, 120, 140, 18);
    for (ui::Label* l : {&LabelRCweedsTitle, &LabelSFTitle, &LabelRCweeds, &LabelSF2})
        l->AutoSize = false;
    LabelRCweeds.Alignment = LabelSF2.Alignment = ui::taRightJustify;

    ImageCC4.SetBounds(8, 6, 470, 200);
    ChartCCStages4.SetBounds(8, 208, 470, 22);
    GroupBoxPlot.SetBounds(490, 6, 234, 60);
    LabelYearSelfTh.SetBounds(10, 26, 80, 20);
    EditYearSelfTh.SetBounds(96, 22, 50, 24);
    SpinButtonYearSelfTh.SetBounds(148, 22, 18, 24);
    GroupBoxOpenSpots.SetBounds(490, 76, 234, 104);
    LabelWeedAdj.SetBounds(10, 22, 214, 20);
    EditWeedAdj.SetBounds(10, 44, 60, 24);
    SpinButtonWeedAdj.SetBounds(72, 44, 18, 24);
    LabelWeedAdjPercent.SetBounds(96, 48, 20, 20);
    ComboBoxReplacement.SetBounds(10, 72, 150, 24);
    ComboBoxReplacement.Style = ui::csDropDownList;
    ComboBoxReplacement.Items.assign(5, "");
    BitBtnLegendST.SetBounds(490, 196, 110, 28);
    PanelLegendST.SetBounds(286, 4, 196, 234);
    PanelLegendST.BevelOuter = ui::bvNone;
    PanelLegendST.Visible = false;
    GroupBoxCCWeedST.SetBounds(2, 0, 192, 232);
    {
        ui::Shape* mark[] = {&ShapeSTTotalSF, &ShapeSTWeeds, &ShapeSTCrop, &ShapeSTNoWeeds};
        ui::Label* text[] = {&PanelCaptionWeedSFBis, &LabelSTWeeds, &LabelSTCrop, &LabelSTNoWeeds};
        // Laid out as the canopy legend: the heading with the weeds and crop rows under it, then the total
        // on a fertile soil or the crop without weeds.
        const int top[] = {116, 48, 80, 116};
        for (int i = 0; i < 4; ++i) {
            const int indent = i == 1 || i == 2 ? 10 : 0;
            mark[i]->SetBounds(10 + indent, top[i] + 2, 24, 14);
            text[i]->SetBounds(40 + indent, top[i], 146 - indent, indent ? 28 : 36);
            text[i]->AutoSize = false;
            text[i]->WordWrap = true;
        }
    }
    LabelSTTotal.SetBounds(10, 24, 176, 20);
    LabelSTTotal.AutoSize = false;
    ShapeSTTotalSF.Brush.Style = ui::bsVertical;
    ShapeSTWeeds.Brush.Color = ui::clLime;
    ShapeSTCrop.Brush.Color = ui::clGreen;
    ShapeSTNoWeeds.SetBounds(10, 116 + 8, 24, 2);
    ShapeSTNoWeeds.Brush.Color = ui::clBlack;
    BitBtnCloseST.SetBounds(96, 196, 86, 28);

    LabelMC1.SetBounds(16, 10, 160, 20);
    RadioCuttingsOFF.SetBounds(180, 8, 170, 24);
    RadioCuttingsON.SetBounds(360, 8, 170, 24);
    LabelCutsNotConsidered.SetBounds(16, 60, 400, 20);
    PageControlCuts.SetBounds(8, 38, 740, 412);
    for (ui::TabSheet* tab : {&TabSheetSpecifyCuts, &TabSheetCalendarCuts, &TabSheetGenerateCuts})
        tab->SetBounds(4, 24, 732, 384);
    LabelCutsLimit.SetBounds(16, 454, 720, 18);

    LabelMC11.SetBounds(16, 14, 100, 20);
    RadioCuttingSchedule.SetBounds(120, 10, 200, 24);
    LabelScheduleHint.SetBounds(330, 14, 390, 20);
    RadioGenereateCuttings.SetBounds(120, 42, 200, 24);
    LabelGenerateHint.SetBounds(330, 46, 390, 20);
    LabelMC10.SetBounds(16, 92, 220, 20);
    EditCCcut.SetBounds(240, 88, 60, 24);
    SpinCCcut.SetBounds(302, 88, 18, 24);
    LabelCCcutPercent.SetBounds(326, 92, 20, 20);
    ImageCuts.SetBounds(16, 130, 420, 200);
    EstimateButton.SetBounds(460, 130, 110, 28);
    LabelEstimate.SetBounds(460, 166, 260, 60);

    EventGrid.SetBounds(8, 8, 292, 340);
    Ref1Label.SetBounds(316, 10, 410, 20);
    Ref2Label.SetBounds(316, 34, 410, 20);
    LabelCycleTitle.SetBounds(316, 66, 180, 20);
    LabelCycle.SetBounds(500, 66, 120, 20);
    ComboBoxAdd.SetBounds(316, 102, 56, 24);
    ComboBoxAdd.Style = ui::csDropDownList;
    for (int n = 1; n <= 10; ++n)
        ComboBoxAdd.Items.push_back(rt::FormatInt(n, 2));
    AddButton.SetBounds(378, 100, 90, 28);
    LabelAddEvents.SetBounds(476, 106, 120, 20);
    ClearButtonSchedule.SetBounds(316, 142, 180, 28);
    Day1ScheduleButton.SetBounds(506, 142, 100, 28);
    Day1SchedulePanel.SetBounds(316, 182, 410, 150);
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

    GroupBoxCriteria.SetBounds(8, 4, 424, 112);
    RadioFixedInterval.SetBounds(10, 22, 290, 24);
    ComboBoxIntv.SetBounds(304, 22, 108, 24);
    RadioBdry.SetBounds(10, 52, 400, 24);
    RadioYield.SetBounds(10, 82, 290, 24);
    ComboBoxYield.SetBounds(304, 82, 108, 24);
    for (ui::ComboBox* c : {&ComboBoxIntv, &ComboBoxYield}) {
        c->Style = ui::csDropDownList;
        c->Items = {"", ""};
    }
    LabelValidFrom.SetBounds(8, 122, 200, 18);
    ParamGrid.SetBounds(8, 142, 424, 200);
    ClearButtonGenerate.SetBounds(8, 348, 180, 28);
    Ref1bisLabel.SetBounds(440, 10, 290, 20);
    Ref2bisLabel.SetBounds(440, 34, 290, 20);
    LabelCycleBis.SetBounds(440, 58, 290, 20);
    CheckBoxFinalCut.SetBounds(440, 90, 290, 24);
    BitBtnTimeWindow.SetBounds(196, 348, 170, 28);
    GroupBoxWindow.SetBounds(440, 124, 290, 252);
    GroupBoxWindow.Visible = false;
    LabelWindow.SetBounds(8, 8, 180, 20);
    BitBtnCloseWindow.SetBounds(196, 4, 86, 26);
    LabelCycleD1.SetBounds(14, 34, 130, 16);
    LabelCycleDn.SetBounds(146, 34, 130, 16);
    LabelCycleDn.AutoSize = false;
    LabelCycleDn.Alignment = ui::taRightJustify;
    ShapeCropCycle.SetBounds(14, 52, 262, 8);
    ShapeCropCycle.Brush.Color = ui::clGreen;
    ShapeCutMax.SetBounds(275, 50, 2, 22);
    ShapeCuttings.SetBounds(14, 62, 262, 8);
    ShapeCuttings.Brush.Color = ui::clYellow;
    for (ui::Shape* marker : {&ShapeCut1, &ShapeCutn}) {
        marker->SetBounds(14, 60, 2, 12);
        marker->Brush.Color = ui::clRed;
        marker->Pen.Color = ui::clRed;
    }
    for (ui::Label* l : {&LabelCutD1, &LabelCutDn}) {
        l->SetBounds(14, 72, 120, 16);
        l->AutoSize = false;
    }
    LabelCutDn.Alignment = ui::taRightJustify;
    GroupBoxFrom.SetBounds(8, 92, 274, 76);
    RadioButtonFrom1.SetBounds(8, 20, 258, 22);
    RadioButtonFromX.SetBounds(8, 46, 186, 22);
    EditDayCut1.SetBounds(196, 44, 56, 24);
    SpinDay1Cut.SetBounds(254, 44, 16, 24);
    GroupBoxLength.SetBounds(8, 172, 274, 76);
    RadioButtonToN.SetBounds(8, 20, 258, 22);
    RadioButtonToX.SetBounds(8, 46, 186, 22);
    EditDayCutN.SetBounds(196, 44, 56, 24);
    SpinNrDaysCut.SetBounds(254, 44, 16, 24);
    SetUpGrid(EventGrid, 20, 3);
    EventGrid.ColWidths(0) = 50;
    EventGrid.ColWidths(1) = 141;
    EventGrid.ColWidths(2) = 76;
    SetUpGrid(ParamGrid, 9, 3);
    ParamGrid.ColWidths(0) = 170;
    ParamGrid.ColWidths(1) = 80;
    ParamGrid.ColWidths(2) = 160;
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
    ManagementPages.OnChange = [this](ui::Control&) {
        if (ManagementPages.ActivePage() == &WeedSheet) PageControlWeed.SetActivePage(&TabSheetCCweed);
        if (ManagementPages.ActivePage() != &FertilitySheet) return;
        SFPages.SetActivePage(&TabSheetSFCC);
        DisplayEffectsPanel.Visible = false;
        OpenSFButton.Visible = Crop.FertilityResponseOn;
        TabSheetParam.TabVisible = false;
    };
    // The effects open with the crop's parameters under them; closing goes back to the canopy.
    OpenSFButton.OnClick = [this](ui::Control&) {
        DisplayEffectsPanel.Visible = true;
        OpenSFButton.Visible = false;
        TabSheetParam.TabVisible = true;
    };
    CloseSFButton.OnClick = [this](ui::Control&) {
        DisplayEffectsPanel.Visible = false;
        OpenSFButton.Visible = Crop.FertilityResponseOn;
        TabSheetParam.TabVisible = false;
        SFPages.SetActivePage(&TabSheetSFCC);
    };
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
        WeedCoverChanged();
    });
    ComboBoxCCexpansion.OnChange = [this](ui::Control&) {
        static constexpr double shape[] = {-10.0, -4.0, -0.01, 2.0, 100.0};
        const int item = ComboBoxCCexpansion.ItemIndex();
        if (item < 0 || item > 4) return;
        WorkWeedShape = shape[item];
        LimitWeedShape();
        ShowWeedShape();
        ShowWeeds();
    };
    ComboBoxReplacement.OnChange = [this](ui::Control&) {
        static constexpr int replacement[] = {100, 75, 50, 25, 0};
        const int item = ComboBoxReplacement.ItemIndex();
        if (item < 0 || item > 4) return;
        WorkWeedReplacement = replacement[item];
        ShowWeeds();
    };
    ComboBoxTypeWeed.OnChange = [this](ui::Control&) {
        static constexpr int cover[] = {0, 5, 15, 25, 35, 45, 75};
        const int item = ComboBoxTypeWeed.ItemIndex();
        if (item < 0 || item > 6) return;
        WorkWeedCover = cover[item];
        WeedCoverChanged();
    };
    ComboBoxDeltaRC.OnChange = [this](ui::Control&) {
        const int item = ComboBoxDeltaRC.ItemIndex();
        if (item < 0 || item > 2 || WorkWeedCover <= 0) return;
        WorkWeedChange = 75 * (item - 1);
        // The cover at the end of the season cannot pass full cover.
        if (rt::Round((1.0 + WorkWeedChange / 100.0) * WorkWeedCover) > 100)
            WorkWeedChange = static_cast<int>(std::floor((100.0 / WorkWeedCover - 1.0) * 100.0));
        ShowWeeds();
    };
    SpinButtonWeedRC.OnUpClick = [this](ui::Control&) {
        Step(WorkWeedCover, 1, 0, 100);
        WeedCoverChanged();
    };
    SpinButtonWeedRC.OnDownClick = [this](ui::Control&) {
        Step(WorkWeedCover, -1, 0, 100);
        WeedCoverChanged();
    };
    // The cover at the end of the season, typed or stepped, gives the change of the cover in mid-season.
    auto endCover = [this](int RCend) {
        const int rc = WorkWeedCover;
        WorkWeedChange = RCend != rc && rc != 0
                             ? static_cast<int>(rt::Round((static_cast<double>(RCend) / rc - 1.0) * 100.0))
                             : 0;
        ShowWeeds();
    };
    OnLeaveOrEnter(EditRCmid, [this, endCover] {
        int RCend = 0;
        double typed = 0.0;
        if (rt::TryStrToFloat(WithoutBlanks(EditRCmid.Text()), typed) && std::isfinite(typed))
            RCend = static_cast<int>(rt::Round(std::clamp(typed, -1.0e9, 1.0e9)));
        CheckIntegerRange(RCend, 0, 100, EditRCmid, 6);
        endCover(RCend);
    });
    SpinButtonDeltaRC.OnUpClick = [this, endCover](ui::Control&) { endCover(WeedCoverAtEnd() + 1); };
    SpinButtonDeltaRC.OnDownClick = [this, endCover](ui::Control&) { endCover(WeedCoverAtEnd() - 1); };
    OnLeaveOrEnter(EditShapeFweed, [this] {
        // The searches of the rise of CCx and of the total cover step by 0.01 and may land between
        // -0.10 and 0.10, where no value may be typed: leaving the field untouched keeps what they found.
        if (rt::Trim(EditShapeFweed.Text()) == rt::Trim(shapeShown_)) {
            ShowWeeds();
            return;
        }
        double s = 1.0;
        if (!rt::TryStrToFloat(WithoutBlanks(EditShapeFweed.Text()), s) || !std::isfinite(s)) s = 1.0;
        if (s >= 0.0) {
            CheckRealRange(s, 5, 2, 0.10, 100.0, EditShapeFweed);
        } else {
            // No steeper than the crop's own share of the canopy allows.
            const double lowest =
                rt::Round(100.0 * std::min(LowestWeedShape(WorkWeedCover, Crop.CCx), -0.20)) / 100.0;
            CheckRealRange(s, 5, 2, lowest, -0.10, EditShapeFweed);
        }
        WorkWeedShape = s;
        ShowWeedShape();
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
        ShowWeedShape();
        ShowWeeds();
    });
    SpinRiseInCCx.OnUpClick = [this](ui::Control&) {
        WorkWeedShape = WeedShapeForCCxRiseStep(WorkWeedCover, Crop.CCx, WorkWeedShape, 1);
        ShowWeedShape();
        ShowWeeds();
    };
    SpinRiseInCCx.OnDownClick = [this](ui::Control&) {
        WorkWeedShape = WeedShapeForCCxRiseStep(WorkWeedCover, Crop.CCx, WorkWeedShape, -1);
        ShowWeedShape();
        ShowWeeds();
    };
    BitBtnfShape.OnClick = [this](ui::Control&) {
        PageControlWeed.SetActivePage(&TabSheetCCweed);
        PanelfShape.Visible = true;
        EditCCxTot.SetText(rt::FormatReal(WeedTotalCanopy(WorkWeedCover, Crop.CCx, WorkWeedShape), 6, 1));
    };
    BitBtnClosefShape.OnClick = [this](ui::Control&) { PanelfShape.Visible = false; };
    ShapeButton.OnClick = [this](ui::Control&) { GroupBoxShape.Visible = true; };
    CloseShapeButton.OnClick = [this](ui::Control&) { GroupBoxShape.Visible = false; };
    BitBtnLegendST.OnClick = [this](ui::Control&) { PanelLegendST.Visible = true; };
    BitBtnCloseST.OnClick = [this](ui::Control&) { PanelLegendST.Visible = false; };
    OnLeaveOrEnter(EditYearSelfTh, [this] {
        WorkSelfThinningYear = 10; // the year shown for text that is not a number
        ReadIntegerField(EditYearSelfTh, WorkSelfThinningYear, 1, MaxSelfThinningYear);
        PlotSelfThinningWeeds();
    });
    SpinButtonYearSelfTh.OnUpClick = [this](ui::Control&) {
        Step(WorkSelfThinningYear, 1, 1, MaxSelfThinningYear);
        PlotSelfThinningWeeds();
    };
    SpinButtonYearSelfTh.OnDownClick = [this](ui::Control&) {
        Step(WorkSelfThinningYear, -1, 1, MaxSelfThinningYear);
        PlotSelfThinningWeeds();
    };
    OnLeaveOrEnter(EditCCxTot, [this] {
        double v = 0.0;
        if (!rt::TryStrToFloat(WithoutBlanks(EditCCxTot.Text()), v) || !std::isfinite(v))
            v = WeedTotalCanopy(WorkWeedCover, Crop.CCx, WorkWeedShape);
        WorkWeedShape = WeedShapeForTotalCanopy(WorkWeedCover, Crop.CCx, v);
        ShowWeedShape();
        EditCCxTot.SetText(rt::FormatReal(WeedTotalCanopy(WorkWeedCover, Crop.CCx, WorkWeedShape), 6, 1));
        ShowWeeds();
    });
    auto stepTotalCanopy = [this](int Step) {
        WorkWeedShape = WeedShapeForTotalCanopyStep(WorkWeedCover, Crop.CCx, WorkWeedShape, Step);
        ShowWeedShape();
        EditCCxTot.SetText(rt::FormatReal(WeedTotalCanopy(WorkWeedCover, Crop.CCx, WorkWeedShape), 6, 1));
        ShowWeeds();
    };
    SpinButtonCCxTot.OnUpClick = [stepTotalCanopy](ui::Control&) { stepTotalCanopy(1); };
    SpinButtonCCxTot.OnDownClick = [stepTotalCanopy](ui::Control&) { stepTotalCanopy(-1); };
    OnLeaveOrEnter(EditWeedAdj, [this] {
        WorkWeedReplacement = 100; // what text that is not a number stands for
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
    RadioCuttingsOFF.OnClick = [this](ui::Control&) {
        if (filling_) return;
        // Day 1 is kept: it belongs to a schedule the user may come back to.
        WorkCuttingsOn = false;
        WorkCCAfterCutting = 30;
        WorkCutWindowStart = 1;
        WorkCutWindowLength = -9;
        WorkCuttingsGenerated = false;
        WorkCuttingCriterion = 0;
        WorkFinalHarvest = false;
        ShowCuts();
    };
    RadioCuttingsON.OnClick = [this](ui::Control&) {
        if (filling_) return;
        WorkCuttingsOn = true;
        WorkCuttingsGenerated = true;
        WorkCuttingCriterion = 3;
        WorkFinalHarvest = false;
        RadioGenereateCuttings.SetChecked(true);
        ShowCriterionControls();
        ResetCuttingsRules();
        ShowCuts();
        PageControlCuts.SetActivePage(&TabSheetSpecifyCuts);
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
        WorkCuttingCriterion = 0;
        WorkFinalHarvest = false;
        SizeSchedule(0);
        ShowCuts();
    };
    RadioGenereateCuttings.OnClick = [this](ui::Control&) {
        if (filling_) return;
        WorkCuttingsGenerated = true;
        WorkCuttingCriterion = 3;
        WorkFinalHarvest = false;
        ShowCriterionControls();
        ResetCuttingsRules();
        ShowCuts();
    };
    // Every change of the time criterion throws the rules away: their values meant another unit.
    auto criterion = [this](int Criterion) {
        if (filling_ || Criterion == WorkCuttingCriterion) return;
        WorkCuttingCriterion = Criterion;
        ShowCriterionControls();
        ResetCuttingsRules();
    };
    RadioFixedInterval.OnClick = [this, criterion](ui::Control&) {
        criterion(ComboBoxIntv.ItemIndex() == 1 ? 2 : 1);
    };
    RadioBdry.OnClick = [criterion](ui::Control&) { criterion(3); };
    RadioYield.OnClick = [this, criterion](ui::Control&) {
        criterion(ComboBoxYield.ItemIndex() == 1 ? 5 : 4);
    };
    ComboBoxIntv.OnChange = [this, criterion](ui::Control&) {
        criterion(ComboBoxIntv.ItemIndex() == 1 ? 2 : 1);
    };
    ComboBoxYield.OnChange = [this, criterion](ui::Control&) {
        criterion(ComboBoxYield.ItemIndex() == 1 ? 5 : 4);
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
        if (filling_) return;
        WorkCutWindowStart = 1;
        ShowCuttingWindow(WorkCutWindowStart, WorkCutWindowLength);
    };
    RadioButtonFromX.OnClick = [this, windowDays](ui::Control&) {
        if (filling_) return;
        WorkCutWindowStart = windowDays(EditDayCut1);
        ShowCuttingWindow(WorkCutWindowStart, WorkCutWindowLength);
    };
    OnLeaveOrEnter(EditDayCut1, [this, windowDays] {
        WorkCutWindowStart = windowDays(EditDayCut1);
        RadioButtonFromX.SetChecked(true);
        ShowCuttingWindow(WorkCutWindowStart, WorkCutWindowLength);
    });
    RadioButtonToN.OnClick = [this](ui::Control&) {
        if (filling_) return;
        WorkCutWindowLength = -9;
        ShowCuttingWindow(WorkCutWindowStart, WorkCutWindowLength);
    };
    RadioButtonToX.OnClick = [this, windowDays](ui::Control&) {
        if (filling_) return;
        WorkCutWindowLength = windowDays(EditDayCutN);
        ShowCuttingWindow(WorkCutWindowStart, WorkCutWindowLength);
    };
    OnLeaveOrEnter(EditDayCutN, [this, windowDays] {
        WorkCutWindowLength = windowDays(EditDayCutN);
        RadioButtonToX.SetChecked(true);
        ShowCuttingWindow(WorkCutWindowStart, WorkCutWindowLength);
    });
    // A step of the window's first day or length selects the choice it belongs to.
    auto stepFirstDay = [this](int Delta) {
        WorkCutWindowStart = std::clamp(WorkCutWindowStart + Delta, 1, 99999);
        EditDayCut1.SetText(rt::FormatInt(WorkCutWindowStart, 6));
        RadioButtonFromX.SetChecked(true);
        ShowCuttingWindow(WorkCutWindowStart, WorkCutWindowLength);
    };
    SpinDay1Cut.OnUpClick = [stepFirstDay](ui::Control&) { stepFirstDay(+1); };
    SpinDay1Cut.OnDownClick = [stepFirstDay](ui::Control&) { stepFirstDay(-1); };
    auto stepLength = [this, windowDays](int Delta) {
        // Till the end of the cycle, a step only takes the number of days shown.
        if (WorkCutWindowLength != -9) {
            WorkCutWindowLength = std::clamp(WorkCutWindowLength + Delta, 1, 99999);
            EditDayCutN.SetText(rt::FormatInt(WorkCutWindowLength, 6));
        }
        if (RadioButtonToX.Checked())
            WorkCutWindowLength = windowDays(EditDayCutN);
        else
            RadioButtonToX.SetChecked(true);
        ShowCuttingWindow(WorkCutWindowStart, WorkCutWindowLength);
    };
    SpinNrDaysCut.OnUpClick = [stepLength](ui::Control&) { stepLength(+1); };
    SpinNrDaysCut.OnDownClick = [stepLength](ui::Control&) { stepLength(-1); };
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
        // Counted from the start of the cycle, a day past its end has no date: it goes with the rest.
        const int maximum =
            WorkCuttingListDay1 == -9 ? std::max(Crop.LastCropDay - Crop.FirstCropDay + 1, 1) : 50000;
        for (int r = 1; r < EventGrid.RowCount() && !rt::Trim(EventGrid.Cells(2, r)).empty(); ++r) {
            int day = 0;
            if (rt::TryStrToInt(rt::Trim(EventGrid.Cells(2, r)), day) && day <= maximum) continue;
            for (int below = r; below < EventGrid.RowCount(); ++below)
                EventGrid.Cells(1, below).clear(), EventGrid.Cells(2, below).clear();
            break;
        }
        DateCuttingsLists();
        Day1SchedulePanel.Visible = false;
    };
    ClearButtonGenerate.OnClick = [this](ui::Control&) {
        ClearGrid(ParamGrid);
        ResetCuttingsRules();
    };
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

    LabelSoilFertilityTitle.SetCaption(LangText("Soil fertility", "Fertilité du sol"));
    LabelBiomassClass.SetCaption(LangText("Biomass production", "Production de biomasse"));
    LabelBpotUnit.SetCaption(LangText(" relative biomass ", " biomasse relative "));
    LabelCorrespondingStress.SetCaption(
        LangText(" Corresponding soil fertiltiy stress :", " Stress de fertilité correspondant :"));
    LabelSoilFertility.SetCaption("%");
    LabelNotConsidered.SetCaption(
        LangText("Adjustment of biomass production to soil fertility stress not considered",
                 "Ajustement de la production de biomasse au stress de fertilité non considéré"));
    LabelNoCalibration.SetCaption(LangText("No local calibration available", "Pas de calibration locale"));
    LabelSeeCrop.SetCaption(LangText("(see Crop characteristics)", "(voir Caractéristiques de la culture)"));
    OpenSFButton.SetCaption(LangText("effect", "effet"));
    CloseSFButton.SetCaption(LangText("close", "fermer"));
    GroupEffects.SetCaption(LangText(" Effect of soil fertility ", " Effet de la fertilité du sol "));
    LabelCGC.SetCaption(LangText("CGC reduction ", "Réduction CGC "));
    LabelCCx.SetCaption(LangText("CCx reduction ", "Réduction CCx "));
    LabelDecline.SetCaption(LangText("Decline Canopy Cover ", "Déclin du couvert "));
    LabelWP.SetCaption(LangText("WP* reduction ", "Réduction WP* "));
    for (int i = 0; i < 6; ++i)
        ComboBoxSoilFertility.Items[i] = FertilityClassName(i);
    TabSheetInfo.SetCaption("Info");
    TabSheetSFCC.SetCaption(LangText("Canopy ", "Couverture "));
    TabSheetWP.SetCaption(LangText("Water Productivity ", "Productivité de l'eau "));
    TabSheetB.SetCaption(LangText("Biomass ", "Biomasse "));
    TabSheetRelation.SetCaption(LangText("Biomass - Stress ", "Biomasse - Stress "));
    TabSheetParam.SetCaption(LangText("Parameters ", "Paramètres "));
    LabelInfo1.SetCaption(LangText("The soil fertility module is designed using fundamental concepts,",
                                   "Le module de fertilité du sol repose sur des concepts fondamentaux,"));
    LabelInfo2.SetCaption(LangText("although at present it is based on a qualitative assessment.",
                                   "bien qu'il se base à présent sur une appréciation qualitative."));
    LabelInfo3.SetCaption(
        LangText("The procedures to calibrate the crop's response are described in the manual.",
                 "Les procédures de calibration de la réponse de la culture sont décrites "
                 "dans le manuel."));
    LabelNoStressHead.SetCaption(LangText("no stress", "sans stress"));
    LabelStressHead.SetCaption(LangText("with stress", "avec stress"));
    LabelL12Title.SetCaption(LangText("Days to full canopy", "Jours jusqu'à la couverture maximale"));
    LabelCCxTitle.SetCaption(LangText("Maximum canopy cover (CCx)", "Couverture maximale (CCx)"));
    LabelWPTitle.SetCaption(LangText("WP* without stress", "WP* sans stress"));
    LabelWPAdjTitle.SetCaption(LangText("WP* with soil fertility stress", "WP* avec stress de fertilité"));
    LabelGaugeTitle.SetCaption(LangText(" Brelative ", " Biomasse rel. "));
    LabelStressLevelTitle.SetCaption(LangText("Soil fertility stress", "Stress de fertilité du sol"));
    LabelDropTitle.SetCaption(LangText("Drop of biomass production", "Baisse de la production de biomasse"));
    LabelRelationX.SetCaption(LangText("Soil fertility stress (%)", "Stress de fertilité du sol (%)"));
    LabelRelationY.SetCaption(
        LangText("Relative biomass (%)\n(100 at the top)", "Biomasse relative (%)\n(100 en haut)"));
    LabelParamNoStress.SetCaption(LangText("no stress", "sans stress"));
    LabelParamStress.SetCaption(LangText("with soil fertility stress", "avec stress de fertilité"));
    LabelPCGC.SetCaption(LangText("Canopy growth (CGC)", "Croissance (CGC)"));
    LabelPDecline.SetCaption(LangText("Decline of CCx", "Déclin du CCx"));
    LabelPCCx.SetCaption(LangText("Maximum cover (CCx)", "Couverture max. (CCx)"));
    LabelPWP.SetCaption(LangText("Water productivity", "Productivité de l'eau"));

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

    LabelRC.SetCaption(LangText("Relative cover (RC) of weeds in season\nat canopy closure ",
                                "Couverture relative (RC) des herbes en saison\nà la fermeture du couvert "));
    LabelRCmid.SetCaption(LangText("at end of season ", "en fin de saison "));
    LabelMidSeason.SetCaption(LangText(" in mid-season ", " en mi-saison "));
    LabelExpansion.SetCaption(LangText("Expansion of CC \ndue to weed infestation ",
                                       "Expansion du CC \ndue aux mauvaises herbes "));
    LabelExpansionSF.SetCaption(LangText(" unlimited soil fertility ", " fertilité du sol non limitante "));
    LabelLegendTotal.SetCaption(LangText(" crop and weeds ", " culture et herbes "));
    LabelWeedAdj.SetCaption(LangText("taken over by weeds ", "pris par les mauvaises herbes "));
    GroupBoxOpenSpots.SetCaption(LangText(" open spots ", " espaces ouverts "));
    GroupBoxPlot.SetCaption(LangText(" Plot ", " Graphique "));
    TabSheetCCweed.SetCaption(LangText(" Canopy cover ", " Couverture "));
    GroupBoxLegendCC.SetCaption(LangText(" Canopy Cover (CC) ", " Couverture (CC) "));
    LabelLegendWeeds.SetCaption(LangText(" weeds", " mauvaises herbes"));
    LabelLegendCrop.SetCaption(LangText(" crop ", " culture "));
    LabelLegendNoWeeds.SetCaption(LangText("no weed infestation", "sans mauvaises herbes"));
    GroupBoxCCWeedST.SetCaption(GroupBoxLegendCC.Caption());
    LabelSTTotal.SetCaption(LabelLegendTotal.Caption());
    LabelSTWeeds.SetCaption(LabelLegendWeeds.Caption());
    LabelSTCrop.SetCaption(LabelLegendCrop.Caption());
    LabelSTNoWeeds.SetCaption(LabelLegendNoWeeds.Caption());
    BitBtnLegendST.SetCaption(LangText("legend", "légende"));
    BitBtnCloseST.SetCaption(LangText("close", "fermer"));
    TabSheetBweed.SetCaption(LangText(" Biomass  ", " Biomasse  "));
    TabSheetSelfTh.SetCaption(LangText(" Effect of self-thinning  ", " Effet de l'auto-éclaircissage  "));
    LabelBrelative.SetCaption(LangText(" Brelative ", " Biomasse rel. "));
    LabelConstraints.SetCaption(LangText(" constraints : ", " contraintes : "));
    LabelRCweedsTitle.SetCaption(LangText("relative cover of weeds ..................................",
                                          "couverture relative des herbes ..................."));
    LabelSFTitle.SetCaption(LangText("soil fertility stress .............................................",
                                     "stress de fertilité du sol ..............................."));

    LabelMC1.SetCaption(LangText(" Multiple Harvests ", " Récoltes multiples "));
    RadioCuttingsOFF.SetCaption(LangText("Not considered", "Pas considérées"));
    RadioCuttingsON.SetCaption(LangText("Considered", "Considérées"));
    LabelCutsNotConsidered.SetCaption(
        LangText("mutiple harvests not considered", "récoltes multiples pas considérées"));
    TabSheetSpecifyCuts.SetCaption(LangText(" Harvest method ", " Mode de récolte "));
    TabSheetCalendarCuts.SetCaption(
        LangText(" Time schedule harvest events  ", " Planification des récoltes  "));
    TabSheetGenerateCuts.SetCaption(LangText(" Generate harvest events   ", " Génération des récoltes  "));
    LabelMC11.SetCaption(LangText(" When ? ", " Quand ? "));
    RadioCuttingSchedule.SetCaption(LangText("Schedule harvests", "Planifier les récoltes"));
    LabelScheduleHint.SetCaption(
        LangText("timing is specified by the user", "le calendrier est donné par l'utilisateur"));
    RadioGenereateCuttings.SetCaption(LangText("Generate harvests", "Générer des récoltes"));
    LabelGenerateHint.SetCaption(
        LangText("timing is generated by criterion", "le calendrier est généré par un critère"));
    LabelMC10.SetCaption(LangText(" Canopy cover after cutting ", " Couverture après la coupe "));
    LabelEstimate.SetCaption(LangText("canopy development\nand crop prodcution\nin cutting interval",
                                      "développement du couvert\net production de la culture\n"
                                      "dans l'intervalle de coupe"));
    LabelCycleTitle.SetCaption(LangText("crop period length", "durée de la période"));
    EventGrid.Cells(0, 0) = LangText("Event", "Appl.");
    EventGrid.Cells(1, 0) = "Date";
    EventGrid.Cells(2, 0) = LangText("     Day No.", "    Jour No.");
    ParamGrid.Cells(0, 0) = "Date";
    ParamGrid.Cells(1, 0) = LangText("     Day No.", "    Jour No.");
    ShowCriterionHeading();
    GroupBoxCriteria.SetCaption(LangText(" Time Criteria ", " Critères temps "));
    RadioFixedInterval.SetCaption(
        LangText("Fixed interval ...................", "Intervalle fixe ..................."));
    RadioBdry.SetCaption(LangText("Dry above ground biomass (ton/ha)", "Biomasse sèche (tonne/ha)"));
    RadioYield.SetCaption(
        LangText("Mass (ton/ha) crop Yield...................", "Masse (tonne/ha) de Rendement "));
    ComboBoxIntv.Items = {LangText(" days", " jours"), LangText(" GDDays", "Degrés-jours")};
    ComboBoxYield.Items = {LangText(" dry", " sec"), LangText("fresh", "frais")};
    LabelValidFrom.SetCaption(LangText("Valid From", "Valable dès"));
    ClearButtonSchedule.SetCaption(LangText("Clear All Events", "Effacer tout"));
    Day1ScheduleButton.SetCaption(LangText("Day 1", "Jour 1"));
    AddButton.SetCaption(LangText("Add", "Ajouter"));
    LabelRisePercent.SetCaption("%");
    LabelAddEvents.SetCaption(LangText("events", "événements"));
    EstimateButton.SetCaption(LangText("display", "afficher"));
    LabelWeedTitle.SetCaption(LangText(" Weed management   ", " Mauvaises herbes   "));
    LabelWeedClass.SetCaption(LangText(" Management  ", " Gestion  "));
    const char* expansionEN[] = {" very strong", " strong", " moderate", " weak", " none to very weak"};
    const char* expansionFR[] = {" très forte", " forte", " modérée", " faible", "aucune à très faible"};
    const char* replacementEN[] = {" fully", " strongly", " moderately", " weakly", "hardly to none"};
    const char* replacementFR[] = {" pleinement", " fortement", " modérément", " faiblement",
                                   "(presque) rien"};
    for (int i = 0; i < 5; ++i) {
        ComboBoxCCexpansion.Items[i] = LangText(expansionEN[i], expansionFR[i]);
        ComboBoxReplacement.Items[i] = LangText(replacementEN[i], replacementFR[i]);
    }
    BitBtnfShape.SetCaption(LangText("estimate", "estimer"));
    LabelYearSelfTh.SetCaption(LangText("Year ....", "Année ...."));
    BitBtnClosefShape.SetCaption(LangText("Close", "Fermer"));
    GroupBoxUnlimitedSF.SetCaption(
        LangText(" unlimited soil fertiltiy ", " fertilité du sol non limitante "));
    LabelNoWeedsWF.SetCaption(LangText(" no weed infestation", " sans mauvaises herbes"));
    LabelCCxTot.SetCaption(LangText(" total CC in mid-season ", " CC totale en mi-saison "));
    LabelCCxTotWeeds.SetCaption(LangText(" crop and weeds", " culture et herbes"));
    LabelCCxTotPercent.SetCaption("%");
    ShapeButton.SetCaption(LangText("Shape factor", "Facteur de forme"));
    GroupBoxShape.SetCaption(LangText(" Shape factor ", " Facteur de forme "));
    CloseShapeButton.SetCaption(LangText("close", "fermer"));
    const char* weedEN[] = {" perfect",     " very good", " good",     " moderate",
                            " fairly poor", " poor",      " very poor"};
    const char* weedFR[] = {" parfaite",       " très bonne", " bonne",        " modérée",
                            " assez mauvaise", " mauvaise",   " très mauvaise"};
    for (int i = 0; i < 7; ++i)
        ComboBoxTypeWeed.Items[i] = LangText(weedEN[i], weedFR[i]);
    ComboBoxDeltaRC.Items = {LangText("  decrease of RC", "  RC diminue"),
                             LangText(" no change of RC", " RC constante"),
                             LangText("  increase of RC", "  RC augmente")};
    LabelLimitedSF.SetCaption(LangText(" limited soil fertility ", " fertilité du sol limitée "));
    LabelRestricted.SetCaption(
        LangText(" total CC (crop and weeds): restricted to ", " CC totale (culture et herbes): limitée à "));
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
        PlotFertilityBiomassRelation();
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
    WorkSelfThinningYear = std::clamp(Simulation.CultivationYear, 1, MaxSelfThinningYear);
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
    GroupBoxShape.Visible = false;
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
    ShowWeedShape();

    (WorkCuttingsOn ? RadioCuttingsON : RadioCuttingsOFF).SetChecked(true);
    (WorkCuttingsGenerated ? RadioGenereateCuttings : RadioCuttingSchedule).SetChecked(true);
    ShowCriterionControls();
    SizeSchedule(0);
    ResetCuttingsRules();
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
            if (rules.empty()) ResetCuttingsRules();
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
    PageControlCuts.SetActivePage(&TabSheetSpecifyCuts);
}

void TManagementMenu::PrepareManagementMenu() {
    const bool named = ManagementFile != NoFileName;
    LabelDescription.Visible = named;
    ManDescriptionEdit.Visible = named;
    DisplayEffectsPanel.Visible = false;
    OpenSFButton.Visible = Crop.FertilityResponseOn;
    TabSheetParam.TabVisible = false;
    SFPages.SetActivePage(&TabSheetSFCC);
    PanelfShape.Visible = false;
    Day1SchedulePanel.Visible = false;
}

// ---------------------------------------------------------------------------------------------------
// Derived values of the pages
// ---------------------------------------------------------------------------------------------------

void TManagementMenu::ShowFertility() {
    const bool responds = Crop.FertilityResponseOn;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &SpinSoilFertility, &LabelSoilFertility, &EditSoilFertility, &LabelCorrespondingStress, &SFPages,
             &LabelBiomassClass, &ComboBoxSoilFertility, &EditBpot, &LabelBpotUnit})
        c->Visible = responds;
    LabelNotConsidered.Visible = LabelNoCalibration.Visible = LabelSeeCrop.Visible = !responds;
    if (!responds) {
        WorkFertilityStress = FieldManagement.FertilityStress;
        DisplayEffectsPanel.Visible = false;
    }
    OpenSFButton.Visible = responds && !DisplayEffectsPanel.Visible;
    EditSoilFertility.SetText(rt::FormatInt(WorkFertilityStress, 6));
    FertilityStressEffects(Crop, WorkFertilityStress, WorkEffects);
    LabelCGCValue.SetCaption(rt::Trim(rt::FormatInt(WorkEffects.CGCReduction, 6)) + " %");
    LabelCCxValue.SetCaption(rt::Trim(rt::FormatInt(WorkEffects.CCxReduction, 6)) + " %");
    LabelWPValue.SetCaption(rt::Trim(rt::FormatInt(WorkEffects.WPReduction, 6)) + " %");
    LabelDeclineValue.SetCaption(rt::Trim(rt::FormatReal(WorkEffects.CCDecline, 5, 2)));
    LabelFertClass4.SetCaption(
        WorkFertilityStress < 1
            ? std::string(LangText("no soil fertiltiy stress <", "aucun stress de fertilité <"))
            : rt::Trim(rt::FormatInt(WorkFertilityStress, 4)) +
                  LangText(" % soil fertiltiy stress <", " % stress de fertilité <"));
    ShowFertilityParameters();
    if (responds) {
        ShowFertilityCharts();
    } else {
        EditBpot.SetText(" 100");
        GaugeB.SetProgress(100);
    }
}

void TManagementMenu::ShowFertilityParameters() {
    const rep_Crop& c = Crop;
    const bool days = c.CalendarDaysMode;
    const std::string unit =
        days ? LangText(" %/day", " %/jour") : LangText(" %/degree day", " %/degré-jour");
    const double cgc = days ? c.CGC : c.CGCPerGDD;
    LCGC.SetCaption(rt::Trim(rt::FormatReal(100.0 * cgc, 10, 1)) + unit);
    LKcAg.SetCaption(LangText("none", "aucun"));
    LCCx.SetCaption(rt::Trim(rt::FormatReal(100.0 * c.CCx, 7, 1)) + " %");
    LCCx2.SetCaption(LCCx.Caption());
    const PlotFertility f = WorkFertilityCanopy();
    const rep_EffectStress& E = f.Effects;
    LCGCout.SetCaption(
        "CGC(adj) = " + rt::Trim(rt::FormatReal(100.0 * cgc * (1.0 - E.CGCReduction / 100.0), 10, 1)) + unit);
    LabelGDDCD.SetCaption(days ? std::string()
                               : std::string(LangText("or ", "ou ")) +
                                     rt::Trim(rt::FormatReal(f.Ratio * E.CCDecline, 10, 4)) +
                                     LangText("  % per growing degree", "  % par degré-jour"));
    LKcAgOut.SetCaption(std::string(LangText("Average decline CCx = ", "Déclin moyen CCx = ")) +
                        rt::Trim(rt::FormatReal(E.CCDecline, 10, 2)) +
                        LangText("  % per day", "  % par jour"));
    const std::string ccxAdj =
        rt::Trim(rt::FormatReal(100.0 * c.CCx * (1.0 - E.CCxReduction / 100.0), 7, 1)) + " %";
    LCCxOut.SetCaption("CCx(adj) = " + ccxAdj);
    LCCxA2.SetCaption(ccxAdj);
    CCxWandCC.SetCaption(ccxAdj);
    // Water productivity, with its reduction in yield formation when the crop has one.
    const std::string from = LangText(" from ", " de "), to = LangText(" to ", " à ");
    const std::string w = rt::Trim(rt::FormatReal(c.WPStar, 5, 1));
    const double wy = c.WPStar * c.WPYieldFormation / 100.0;
    const double wa = wy * (1.0 - E.WPReduction / 100.0);
    LWP.SetCaption(c.WPYieldFormation >= 100 ? w + " g/m2"
                                             : from + w + to + rt::Trim(rt::FormatReal(wy, 6, 1)) + " g/m2");
    LWP2.SetCaption(LWP.Caption());
    LWPOut2.SetCaption(from + w + to + rt::Trim(rt::FormatReal(wa, 5, 1)) + " g/m2");
    LWPOut.SetCaption("WP*(adj) = " + LWPOut2.Caption());
    // Days to full canopy, counted from where the canopy starts to grow.
    const int t = c.DaysSeedlingToRegrowthCC, e = c.DaysToEmergence, L = c.DaysToCCx, Ls = f.L12SF;
    const int shownL = t == 0 ? L : t == -9 ? 0 : L - (t + e);
    const int shownLs = t == 0 ? Ls : t == -9 ? Ls - L : Ls - (t + e);
    LabelL12.SetCaption(rt::IntToStr(shownL));
    LabelL12SF.SetCaption(rt::IntToStr(shownLs));
    if (c.DaysToMaturity > 0)
        ShapeL12SF.Left =
            ChartCCSF.Left +
            static_cast<int>(rt::Round(ChartCCSF.Width * static_cast<double>(shownLs) / c.DaysToMaturity));
}

void TManagementMenu::PlotFertilityBiomassRelation() {
    ui::TCanvas& cv = ImageRelationship.Canvas;
    const int w = ImageRelationship.Width, h = ImageRelationship.Height;
    cv.Pen = {ui::clBlack, 1};
    cv.Brush.Color = ui::clSilver;
    cv.Rectangle(0, 0, w, h);
    const FertilityRelation& r = relation_;
    if (r.b0 == -9.0 && r.b1 == -9.0 && r.b2 == -9.0) return; // nothing fitted
    cv.Pen = {ui::clNavy, 2};
    std::vector<ui::TPoint> line{{0, 0}};
    for (int B = 99; B >= 10; --B) {
        const double S = r.b0 + r.b1 * B + r.b2 * B * B;
        line.push_back(
            {static_cast<int>(rt::Round(w * S / 100.0)), static_cast<int>(rt::Round((1.0 - B / 100.0) * h))});
    }
    cv.Polyline(line);
    cv.Pen = {ui::clBlack, 1};
    cv.Brush.Color = ui::clRed;
    const int dx = std::max(1, w / 100), dy = std::max(1, h / 50);
    for (int i = 1; i <= 7; ++i) {
        const int x = i * w / 10;
        const int y = static_cast<int>(rt::Round((1.0 - r.RB[i - 1] / 100.0) * h));
        cv.Ellipse(x - dx, y - dy, x + dx, y + dy);
    }
    Labelb0.SetCaption(rt::FormatReal(r.b0, 10, 6));
    Labelb1.SetCaption(rt::FormatReal(r.b1, 10, 6));
    Labelb2.SetCaption(rt::FormatReal(r.b2, 10, 6));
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
        const std::string p = rt::Trim(rt::FormatInt(r, 4)) + " %";
        EditBpot.SetText(rt::FormatInt(r, 4));
        GaugeB.SetProgress(r);
        LabelStressLevel.SetCaption(rt::IntToStr(WorkFertilityStress) + " %");
        LabelBred1.SetCaption(p);
        LabelBred3.SetCaption("(" + p + LangText(" biomass production)", " production de biomasse)"));
        LabelDropB.SetCaption(rt::Trim(rt::FormatInt(100 - r, 4)) + " %");
        ComboBoxSoilFertility.SetItemIndex(FertilityClassIndex(r));
        // The level in force marked on the relation, once it takes a visible share of the biomass.
        ShapeBstress.Visible = r <= 95;
        ShapeBstress.Left =
            ImageRelationship.Left +
            static_cast<int>(rt::Round(WorkFertilityStress / 100.0 * ImageRelationship.Width)) -
            ShapeBstress.Width / 2;
        ShapeBstress.Top = ImageRelationship.Top +
                           static_cast<int>(rt::Round((1.0 - r / 100.0) * ImageRelationship.Height)) -
                           ShapeBstress.Height / 2;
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
    Ref1bisLabel.SetCaption(std::string(LangText("First day crop cycle: ", "Premier jour du cycle: ")) +
                            rt::Trim(DayNumberToText(Crop.FirstCropDay)));
    Ref2bisLabel.SetCaption(std::string(LangText("Last day crop cycle: ", "Dernier jour du cycle: ")) +
                            rt::Trim(DayNumberToText(Crop.LastCropDay)));
    if (WorkCuttingListDay1 != -9) {
        Ref1Label.SetCaption(std::string(LangText(" Day No. 1 (fixed date): ", " Jour No. 1 (date fixe): ")) +
                             rt::Trim(FixedDateText(WorkCuttingListDay1)) + " ");
        Ref2Label.SetCaption("");
    } else {
        Ref1Label.SetCaption(Ref1bisLabel.Caption());
        Ref2Label.SetCaption(Ref2bisLabel.Caption());
    }
}

void TManagementMenu::ShowDay1Date(int DayNr) {
    int d = 1, m = 1, y = 2000;
    DayNumberToDate(DayNr, d, m, y);
    if (y < 1902) y = 2020; // a fixed date belongs to a year
    ComboDay1Schedule.SetItemIndex(d - 1);
    ComboMonth1Schedule.SetItemIndex(m - 1);
    EditYear1Schedule.SetText(rt::FormatInt(y, 8));
}

void TManagementMenu::SizeSchedule(int Count) {
    const int rows = Count == 0 ? 20 : Count;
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

void TManagementMenu::ShowWeedShape() {
    shapeShown_ = rt::FormatReal(WorkWeedShape, 7, 2);
    EditShapeFweed.SetText(shapeShown_);
}

void TManagementMenu::LimitWeedShape() {
    // Not so steep that the crop's own share of the canopy passes its CCx.
    const int rc = WorkWeedCover;
    const long long before = rt::Round(100 * WorkWeedShape);
    while (WeedCCxFactor(rc, Crop.CCx, WorkWeedShape) * (1 - rc / 100.0) * 100 * Crop.CCx > 100 * Crop.CCx &&
           WorkWeedShape < 100.0) {
        WorkWeedShape += 0.1;
        if (rt::Round(100 * WorkWeedShape) == 0) WorkWeedShape = 0.01;
    }
    if (rt::Round(100 * WorkWeedShape) != before) ShowWeedShape();
}

void TManagementMenu::WeedCoverChanged() {
    if (WorkWeedCover == 0) WorkWeedChange = 0;
    // More weeds leave the crop less room: a shape that suited the old cover may now be too steep.
    LimitWeedShape();
    ShowWeeds();
}

int TManagementMenu::WeedCoverAtEnd() const {
    return static_cast<int>(rt::Round((1.0 + WorkWeedChange / 100.0) * WorkWeedCover));
}

void TManagementMenu::KeepWeedCoverAtEndInRange() {
    const int rc = WorkWeedCover;
    if (rc <= 0) return;
    auto changeFor = [rc](int RCend) {
        return static_cast<int>(rt::Round((static_cast<double>(RCend) / rc - 1.0) * 100.0));
    };
    // Without fertility stress the weeds keep at least the room their rise of CCx made.
    const int rise = WeedCCxRise(rc, Crop.CCx, WorkWeedShape);
    if (WorkFertilityStress == 0 && WeedCoverAtEnd() < rise) WorkWeedChange = changeFor(rise);
    if (WeedCoverAtEnd() > 100) WorkWeedChange = changeFor(100);
    if (WeedCoverAtEnd() < 0) WorkWeedChange = changeFor(0);
}

void TManagementMenu::ShowWeedClasses() {
    const int rc = WorkWeedCover;
    ComboBoxTypeWeed.SetItemIndex(rc < 1 ? 0 : rc >= 50 ? 6 : rc / 10 + 1);
    ComboBoxDeltaRC.SetItemIndex(WorkWeedChange < 0 ? 0 : WorkWeedChange == 0 ? 1 : 2);
    const double s = WorkWeedShape;
    ComboBoxCCexpansion.SetItemIndex(s < -7.49 ? 0 : s < -0.99 ? 1 : s < 1 ? 2 : s < 3 ? 3 : 4);
    const int r = WorkWeedReplacement;
    ComboBoxReplacement.SetItemIndex(r >= 95 ? 0 : r >= 61 ? 1 : r >= 40 ? 2 : r >= 6 ? 3 : 4);
}

void TManagementMenu::ShowWeeds() {
    ShowWeedClasses();
    EditRC.SetText(rt::FormatInt(WorkWeedCover, 6));
    if (!filling_) KeepWeedCoverAtEndInRange();
    EditRCmid.SetText(rt::FormatInt(WeedCoverAtEnd(), 6));
    EditWeedAdj.SetText(rt::FormatInt(WorkWeedReplacement, 6));
    const bool weeds = WorkWeedCover > 0;
    PanelDeltaRC.Visible = weeds;
    PanelWeedSFstress.Visible = weeds && WorkFertilityStress > 0 && Crop.FertilityResponseOn;
    PanelExpansionCCx.Visible = WorkWeedCover >= 1;
    if (!weeds) PanelfShape.Visible = false;
    LabelCCxWF.SetCaption("CCx = " + rt::Trim(rt::FormatReal(100 * Crop.CCx, 6, 1)) + " %");
    const bool forage = Crop.CropKind == CropKindForage;
    GroupBoxOpenSpots.Visible = weeds;
    TabSheetSelfTh.TabVisible = forage;
    if (!forage && PageControlWeed.ActivePage() == &TabSheetSelfTh)
        PageControlWeed.SetActivePage(&TabSheetCCweed);
    if (weeds) {
        EditRiseinCCx.SetText(rt::FormatInt(WeedCCxRise(WorkWeedCover, Crop.CCx, WorkWeedShape), 6));
        EditCCxTot.SetText(rt::FormatReal(WeedTotalCanopy(WorkWeedCover, Crop.CCx, WorkWeedShape), 6, 1));
    }
    ShowWeedStress();
    // The legend follows what the chart draws: the olive total only under fertility stress, the weed-free
    // line only without it.
    const bool stressed = WorkFertilityStress > 0;
    ShapeRefWeed4.Visible = LabelLegendTotalSF.Visible = stressed;
    ShapeRefWeed2.Visible = LabelLegendNoWeeds.Visible = !stressed;
    ShapeLegendWeeds.Visible = LabelLegendWeeds.Visible = LabelLegendTotal.Visible = weeds;
    LabelLegendTotalSF.SetCaption(LangText(" crop and weeds \n unlimited soil fertility",
                                           " culture et herbes \n fertilité non limitante"));
    ShapeRefWeed4.Brush.Color = ShapeRefWeed4.Pen.Color = weeds ? ui::clOlive : ui::clGray;
    // The self-thinning chart draws the same layers.
    ShapeSTTotalSF.Visible = PanelCaptionWeedSFBis.Visible = stressed;
    ShapeSTNoWeeds.Visible = LabelSTNoWeeds.Visible = !stressed;
    ShapeSTWeeds.Visible = LabelSTWeeds.Visible = LabelSTTotal.Visible = weeds;
    PanelCaptionWeedSFBis.SetCaption(LabelLegendTotalSF.Caption());
    ShapeSTTotalSF.Brush.Color = ShapeSTTotalSF.Pen.Color = ShapeRefWeed4.Brush.Color;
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

void TManagementMenu::ShowWeedStress() {
    const bool fertility = WorkFertilityStress >= 1 && Crop.FertilityResponseOn;
    int Bf = 100, B = 100;
    try {
        Bf = RelativeBiomassUnderFertilityStress(Crop, WorkFertilityStress);
        B = WorkWeedCover < 1 ? Bf
                              : RelativeBiomassUnderFertilityAndWeeds(
                                    Crop, WorkFertilityStress, WorkWeedCover, WorkWeedChange, WorkWeedShape);
        LabelWeedBiomass.SetCaption(std::string(LangText("Relative biomass: ", "Biomasse relative: ")) +
                                    rt::IntToStr(B) + " %");
    } catch (const rt::InOutError&) {
        LabelWeedBiomass.SetCaption("");
    }
    GaugeBsfW.SetProgress(B);
    GaugeBsfW.BackColor = ui::clSilver;
    GaugeBsfW.ShowText = true;
    PanelBweed.Visible = false;
    const auto gaugeY = [this](int Biomass) {
        return static_cast<int>(rt::Round((1.0 - Biomass / 100.0) * GaugeBsfW.Height));
    };
    // The marker beside the gauge at the height of the relative biomass.
    auto mark = [this, &gaugeY](int Biomass, const std::string& Text) {
        LabelBrelWeeds.Visible = true;
        LabelBrelWeeds.Top = GaugeBsfW.Top + gaugeY(Biomass) - LabelBrelWeeds.Height / 2;
        LabelBrelWeeds.SetCaption(" " + rt::Trim(rt::FormatInt(Biomass, 4)) + " % " + Text);
    };
    LabelSF2.SetCaption(" " + rt::IntToStr(WorkFertilityStress) + " % ");
    LabelBrelWeeds.Visible = false;
    if (B == 100) {
        LabelRCweeds.SetCaption(LangText(" none ", " aucune "));
        mark(100, LangText("------ none", "------ aucun"));
        return;
    }
    if (WorkWeedCover < 1) {
        LabelRCweeds.SetCaption(LangText(" none ", " aucune "));
        return;
    }
    const std::string rc = rt::Trim(rt::FormatInt(WorkWeedCover, 4));
    LabelRCweeds.SetCaption(WorkWeedChange != 0 ? LangText(" from ", " de ") + rc + LangText(" to ", " à ") +
                                                      rt::Trim(rt::FormatInt(WeedCoverAtEnd(), 4)) + " % "
                                                : " " + rc + " % ");
    if (fertility) {
        // The green bar ends at B; the band above it is what the weeds take, the silver above that what
        // the soil withholds. Its top marks the biomass under fertility stress alone.
        GaugeBsfW.ShowText = false;
        PanelBweed.SetBounds(GaugeBsfW.Left, GaugeBsfW.Top + gaugeY(Bf), GaugeBsfW.Width,
                             std::max(gaugeY(B) - gaugeY(Bf), 0));
        PanelBweed.Visible = true;
        mark(B, LangText("------ soil fertility and weed stress", "------ stress Fertilité et Herbes"));
    } else {
        GaugeBsfW.BackColor = ui::clLime;
        mark(B, LangText("------ weed stress", "------ stress des mauvaises herbes"));
    }
}

void TManagementMenu::ShowCuts() {
    const bool on = WorkCuttingsOn;
    PageControlCuts.Visible = LabelCutsLimit.Visible = on;
    // The label is what the hidden page control uncovers.
    LabelCutsNotConsidered.Visible = !on;
    TabSheetCalendarCuts.TabVisible = on && !WorkCuttingsGenerated;
    TabSheetGenerateCuts.TabVisible = on && WorkCuttingsGenerated;
    if (PageControlCuts.ActivePage() != nullptr && !PageControlCuts.ActivePage()->TabVisible)
        PageControlCuts.SetActivePage(&TabSheetSpecifyCuts);
    if (!TabSheetGenerateCuts.TabVisible) GroupBoxWindow.Visible = false;
    if (!TabSheetCalendarCuts.TabVisible) Day1SchedulePanel.Visible = false;
    EmphasiseCuttingsMode();
    CheckBoxFinalCut.SetChecked(WorkFinalHarvest);
    ShowCuttingsDay1();
    ShowCriterionHeading();
    DateCuttingsLists();
    EditCCcut.SetText(rt::FormatInt(WorkCCAfterCutting, 6));
    const int cycle = Crop.DaysToMaturity;
    LabelCycle.SetCaption(rt::IntToStr(cycle) + LangText(" days", " jours"));
    LabelCycleBis.SetCaption(std::string(LangText("crop period length: ", "durée de la période: ")) +
                             LabelCycle.Caption());
    if (on) PlotCuttings(WorkCCAfterCutting, ImageCuts, Crop.CCo, Crop.CCx);
    ShowCuttingWindow(WorkCutWindowStart, WorkCutWindowLength);
}

void TManagementMenu::ShowCuttingWindow(int FirstDay, int Length) {
    const int D = std::max(Crop.DaysToMaturity, 1);
    const int W = ShapeCropCycle.Width;
    const int left0 = ShapeCropCycle.Left;
    const int maxLeft = ShapeCutMax.Left;
    LabelCycleD1.SetCaption(rt::Trim(DayNumberToText(Crop.FirstCropDay)));
    LabelCycleDn.SetCaption(rt::Trim(DayNumberToText(Crop.LastCropDay)));
    ShapeCuttings.Visible = true;
    ShapeCuttings.Left =
        left0 + (FirstDay != 1 ? static_cast<int>(rt::Round(static_cast<double>(FirstDay) / D * W)) : 0);
    const bool starts = ShapeCuttings.Left <= maxLeft;
    if (starts) {
        ShapeCut1.Left = ShapeCuttings.Left;
        LabelCutD1.Left = ShapeCut1.Left - 2;
        LabelCutD1.SetCaption(rt::Trim(DayNumberToText(Crop.FirstCropDay + FirstDay - 1)));
    } else {
        ShapeCut1.Left = maxLeft;
        LabelCutD1.SetCaption("");
    }
    // The window ends at the end of the cycle at the latest.
    int lastDay = Crop.LastCropDay, days = D - FirstDay + 1;
    if (Length != -9) {
        lastDay = std::min(Crop.FirstCropDay + FirstDay - 1 + Length - 1, Crop.LastCropDay);
        days = FirstDay - 1 + Length > D ? D - FirstDay + 1 : Length;
    }
    LabelCutDn.SetCaption(rt::Trim(DayNumberToText(lastDay)));
    ShapeCuttings.Width = std::max(1, static_cast<int>(rt::Round(static_cast<double>(days) / D * W)));
    if (starts) {
        if (ShapeCuttings.Left + ShapeCuttings.Width - 1 < maxLeft) {
            ShapeCutn.Left = ShapeCuttings.Left + ShapeCuttings.Width - 1;
        } else {
            ShapeCuttings.Width = maxLeft - ShapeCuttings.Left + 1;
            ShapeCutn.Left = maxLeft;
        }
        LabelCutDn.Left = std::max(0, ShapeCutn.Left + 2 - LabelCutDn.Width);
        // Two dates close together share the row: the first steps aside.
        if (LabelCutD1.Left + LabelCutD1.Width > LabelCutDn.Left)
            LabelCutD1.Left = std::max(0, LabelCutDn.Left - LabelCutD1.Width);
    } else {
        ShapeCuttings.Visible = false;
        LabelCutDn.SetCaption("");
        ShapeCutn.Left = maxLeft;
    }
}

void TManagementMenu::EmphasiseCuttingsMode() {
    ui::RadioButton& on = WorkCuttingsGenerated ? RadioGenereateCuttings : RadioCuttingSchedule;
    ui::RadioButton& off = WorkCuttingsGenerated ? RadioCuttingSchedule : RadioGenereateCuttings;
    on.Font.Size = 10;
    on.Font.Style = ui::fsBold;
    off.Font.Size = 8;
    off.Font.Style = 0;
}

void TManagementMenu::ShowCriterionControls() {
    const int c = WorkCuttingCriterion;
    ComboBoxIntv.SetItemIndex(c == 2 ? 1 : 0);
    ComboBoxYield.SetItemIndex(c == 5 ? 1 : 0);
    if (c == 1 || c == 2)
        RadioFixedInterval.SetChecked(true);
    else if (c == 4 || c == 5)
        RadioYield.SetChecked(true);
    else
        RadioBdry.SetChecked(true);
    ShowCriterionHeading();
}

void TManagementMenu::ResetCuttingsRules() {
    ParamGrid.SetRowCount(10);
    ClearGrid(ParamGrid);
    for (int r = 1; r < ParamGrid.RowCount(); ++r)
        ParamGrid.Cells(0, r).clear();
    ShowCriterionHeading();
    // The first rule: from the first day of the cycle, a value that suits the criterion.
    const double dryYield = 4.0 * Crop.HIo / 100.0;
    // A crop that gives no dry-matter content has its fresh yield taken as dry.
    const double dryMatter = Crop.FreshYieldDryMatter > 0 ? Crop.FreshYieldDryMatter / 100.0 : 1.0;
    std::string value;
    switch (WorkCuttingCriterion) {
    case 1:
        value = rt::FormatInt(30, 15);
        break;
    case 2:
        value = rt::FormatInt(300, 15);
        break;
    case 3:
        value = rt::FormatReal(4.0, 15, 3);
        break;
    case 4:
        value = rt::FormatReal(static_cast<double>(rt::Round(dryYield)), 15, 3);
        break;
    case 5:
        value = rt::FormatReal(static_cast<double>(rt::Round(dryYield / dryMatter)), 15, 3);
        break;
    default:
        value = rt::FormatInt(4, 15);
        break;
    }
    ParamGrid.Cells(0, 1) = DayNumberToText(Crop.FirstCropDay);
    ParamGrid.Cells(1, 1) = rt::FormatInt(1, 10);
    ParamGrid.Cells(2, 1) = value;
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
