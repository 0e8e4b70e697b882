#pragma once
// The read-only display of the current field management: the pages of the field management editor,
// filled from the shared state at every activation, with labels in place of the editor's fields.
#include "ui/Ui.h"

class TDisplayFieldForm : public ui::Form {
public:
    TDisplayFieldForm();

    ui::PageControl ManagementPages{this, "ManagementPages"};
    // Description
    ui::TabSheet DescrSheet{&ManagementPages, "DescrSheet"};
    ui::Label LabelFileName{&DescrSheet, "LabelFileName"};
    ui::Edit FileNameEdit{&DescrSheet, "FileNameEdit"};
    ui::Image ImageFile{&DescrSheet, "ImageFile"};
    ui::Label LabelDescription{&DescrSheet, "LabelDescription"};
    ui::Edit ManDescriptionEdit{&DescrSheet, "ManDescriptionEdit"};
    // Soil fertility
    ui::TabSheet FertilitySheet{&ManagementPages, "FertilitySheet"};
    ui::Label LabelSFTitle{&FertilitySheet, "LabelSFTitle"};
    ui::Label LabelSFStress{&FertilitySheet, "LabelSFStress"};
    ui::Label LabelSFNotConsidered{&FertilitySheet, "LabelSFNotConsidered"};
    ui::PageControl SFPageControl{&FertilitySheet, "SFPageControl"};
    ui::TabSheet SFCanopySheet{&SFPageControl, "SFCanopySheet"};
    ui::Label LabelDaysFullCanopy{&SFCanopySheet, "LabelDaysFullCanopy"};
    ui::Image ChartCC{&SFCanopySheet, "ChartCC"};             // canopy with and without the stress
    ui::Image ChartCCStages{&SFCanopySheet, "ChartCCStages"}; // its time axis
    ui::TabSheet SFBiomassSheet{&SFPageControl, "SFBiomassSheet"};
    ui::Label LabelBiomassStress{&SFBiomassSheet, "LabelBiomassStress"};
    ui::Label Labelb0{&SFBiomassSheet, "Labelb0"};
    ui::Label Labelb1{&SFBiomassSheet, "Labelb1"};
    ui::Label Labelb2{&SFBiomassSheet, "Labelb2"};
    ui::TabSheet SFParametersSheet{&SFPageControl, "SFParametersSheet"};
    ui::Label LabelCCxTitle{&SFParametersSheet, "LabelCCxTitle"};
    ui::Label LabelCCx{&SFParametersSheet, "LabelCCx"};
    ui::Label LabelCCxAdj{&SFParametersSheet, "LabelCCxAdj"};
    ui::Panel PanelSFEffects{&FertilitySheet, "PanelSFEffects"};
    ui::Label LabelCGCReduction{&PanelSFEffects, "LabelCGCReduction"};
    ui::Label LabelCCxReduction{&PanelSFEffects, "LabelCCxReduction"};
    ui::Label LabelWPReduction{&PanelSFEffects, "LabelWPReduction"};
    ui::Label LabelCCDecline{&PanelSFEffects, "LabelCCDecline"};
    ui::Button OpenSFButton{&FertilitySheet, "OpenSFButton"};
    ui::Button CloseSFButton{&FertilitySheet, "CloseSFButton"};
    // Mulches
    ui::TabSheet MulchSheet{&ManagementPages, "MulchSheet"};
    ui::Label LabelMulchCoverTitle{&MulchSheet, "LabelMulchCoverTitle"};
    ui::Label LabelMulchCover{&MulchSheet, "LabelMulchCover"};
    ui::GroupBox GroupBoxMulchType{&MulchSheet, "GroupBoxMulchType"};
    ui::Label LabelMulchType{&GroupBoxMulchType, "LabelMulchType"};
    ui::Panel PanelMulch{&MulchSheet, "PanelMulch"};
    ui::Label LabelMulchEffectTitle{&PanelMulch, "LabelMulchEffectTitle"};
    ui::Label LabelMulchEffect{&PanelMulch, "LabelMulchEffect"};
    ui::Label LabelReductionTitle{&PanelMulch, "LabelReductionTitle"};
    ui::Label LabelTotalReduction{&PanelMulch, "LabelTotalReduction"};
    ui::Image ImageNoEvaporation{&PanelMulch, "ImageNoEvaporation"};
    ui::RadioButton RadioPlotErel{&MulchSheet, "RadioPlotErel"};
    ui::RadioButton RadioPlotCoeff{&MulchSheet, "RadioPlotCoeff"};
    // Ke and Kc(Tr), uncovered when the relative evaporation panel is hidden.
    ui::Panel ETpotPanel{&MulchSheet, "ETpotPanel"};
    ui::Image ChartKc{&ETpotPanel, "ChartKc"};
    ui::Image ChartGrSt{&ETpotPanel, "ChartGrSt"};
    ui::Panel PanelErel{&MulchSheet, "PanelErel"};
    ui::Image ImageErel{&PanelErel, "ImageErel"}; // relative soil evaporation and canopy cover
    ui::Image ChartGrStEr{&PanelErel, "ChartGrStEr"};
    // Field surface practices
    ui::TabSheet SurfaceSheet{&ManagementPages, "SurfaceSheet"};
    ui::Label LabelHydroGroupTitle{&SurfaceSheet, "LabelHydroGroupTitle"};
    ui::Label LabelHydroGroup{&SurfaceSheet, "LabelHydroGroup"};
    ui::Label LabelSoilCN{&SurfaceSheet, "LabelSoilCN"};
    ui::Panel PanelBunds{&SurfaceSheet, "PanelBunds"};
    ui::Label LabelBundsTitle{&PanelBunds, "LabelBundsTitle"};
    ui::Label LabelBundHeight{&PanelBunds, "LabelBundHeight"};
    ui::Panel PanelNoRunoff{&SurfaceSheet, "PanelNoRunoff"};
    ui::Label LabelNoRunoff{&PanelNoRunoff, "LabelNoRunoff"};
    ui::Panel PanelPractices{&SurfaceSheet, "PanelPractices"};
    ui::Label LabelPracticeEffect{&PanelPractices, "LabelPracticeEffect"};
    ui::Label LabelCNChange{&PanelPractices, "LabelCNChange"};
    ui::Label LabelRunoffUpDown{&PanelPractices, "LabelRunoffUpDown"};
    ui::Image ImageRunoffUp{&PanelPractices, "ImageRunoffUp"};
    ui::Image ImageRunoffDown{&PanelPractices, "ImageRunoffDown"};
    ui::Label LabelCNAdjusted{&PanelPractices, "LabelCNAdjusted"};
    ui::Panel PanelSoil{&SurfaceSheet, "PanelSoil"};
    ui::Label LabelNoEffect{&PanelSoil, "LabelNoEffect"};
    // Weed management
    ui::TabSheet WeedSheet{&ManagementPages, "WeedSheet"};
    ui::Label LabelWeedCoverTitle{&WeedSheet, "LabelWeedCoverTitle"};
    ui::Label LabelWeedCover{&WeedSheet, "LabelWeedCover"};
    ui::Label LabelWeedClass{&WeedSheet, "LabelWeedClass"};
    ui::GroupBox GroupBoxCCSuppression{&WeedSheet, "GroupBoxCCSuppression"};
    ui::Label LabelCCxRise{&GroupBoxCCSuppression, "LabelCCxRise"};
    ui::Label LabelExpansionClass{&GroupBoxCCSuppression, "LabelExpansionClass"};
    ui::Label LabelWeedShape{&GroupBoxCCSuppression, "LabelWeedShape"};
    ui::Label LabelTotalCC{&GroupBoxCCSuppression, "LabelTotalCC"};
    ui::Label LabelCropCCx{&GroupBoxCCSuppression, "LabelCropCCx"};
    ui::Label LabelCCxFertility{&GroupBoxCCSuppression, "LabelCCxFertility"};
    ui::PageControl WeedPageControl{&WeedSheet, "WeedPageControl"};
    ui::TabSheet WeedCanopySheet{&WeedPageControl, "WeedCanopySheet"};
    ui::Label LabelWeedSFStress{&WeedCanopySheet, "LabelWeedSFStress"};
    ui::Image ChartCCTris{&WeedCanopySheet, "ChartCCTris"}; // canopy of crop and weeds
    ui::Image ChartCCStagesTris{&WeedCanopySheet, "ChartCCStagesTris"};
    ui::TabSheet WeedBiomassSheet{&WeedPageControl, "WeedBiomassSheet"};
    ui::Label LabelWeedBiomassCover{&WeedBiomassSheet, "LabelWeedBiomassCover"};
    ui::Button BitBtnfShape{&WeedSheet, "BitBtnfShape"};
    ui::Panel PanelfShape{&WeedSheet, "PanelfShape"};
    ui::Button BitBtnClosefShape{&PanelfShape, "BitBtnClosefShape"};
    // Multiple harvests
    ui::TabSheet CutsSheet{&ManagementPages, "CutsSheet"};
    ui::Label LabelCutsState{&CutsSheet, "LabelCutsState"};
    ui::PageControl CutsPageControl{&CutsSheet, "CutsPageControl"};
    ui::TabSheet TabSheetCuttingPlan{&CutsPageControl, "TabSheetCuttingPlan"};
    ui::Label LabelCCcutTitle{&TabSheetCuttingPlan, "LabelCCcutTitle"};
    ui::Label LabelCCcut{&TabSheetCuttingPlan, "LabelCCcut"};
    ui::Label LabelTiming{&TabSheetCuttingPlan, "LabelTiming"};
    ui::Label LabelFinalHarvest{&TabSheetCuttingPlan, "LabelFinalHarvest"};
    ui::Image ImageCuttings{&TabSheetCuttingPlan, "ImageCuttings"};
    ui::TabSheet TabSheetCalendarCuts{&CutsPageControl, "TabSheetCalendarCuts"};
    ui::StringGrid EventGrid{&TabSheetCalendarCuts, "EventGrid"};
    ui::Label Ref1Label{&TabSheetCalendarCuts, "Ref1Label"};
    ui::Label Ref2Label{&TabSheetCalendarCuts, "Ref2Label"};
    ui::Label LabelCycle{&TabSheetCalendarCuts, "LabelCycle"};
    ui::TabSheet TabSheetGenerateCuts{&CutsPageControl, "TabSheetGenerateCuts"};
    ui::Label LabelCriterion{&TabSheetGenerateCuts, "LabelCriterion"};
    ui::StringGrid ParamGrid{&TabSheetGenerateCuts, "ParamGrid"};
    ui::Label Ref1bisLabel{&TabSheetGenerateCuts, "Ref1bisLabel"};
    ui::Label Ref2bisLabel{&TabSheetGenerateCuts, "Ref2bisLabel"};
    ui::Label LabelCycleBis{&TabSheetGenerateCuts, "LabelCycleBis"};
    ui::Button BitBtnTimeWindow{&TabSheetGenerateCuts, "BitBtnTimeWindow"};
    ui::GroupBox GroupBoxWindow{&TabSheetGenerateCuts, "GroupBoxWindow"};
    ui::Label LabelFrom{&GroupBoxWindow, "LabelFrom"};
    ui::Label LabelLength{&GroupBoxWindow, "LabelLength"};
    ui::Button BitBtnCloseWindow{&GroupBoxWindow, "BitBtnCloseWindow"};

    ui::Button OKButton{this, "OKButton"};

    void FormActivate(ui::Control& sender);
    void ManagementPagesChange(ui::Control& sender);
    void OpenSFButtonClick(ui::Control& sender);
    void CloseSFButtonClick(ui::Control& sender);
    void SFPageControlChange(ui::Control& sender);
    void RadioPlotErelClick(ui::Control& sender);
    void RadioPlotCoeffClick(ui::Control& sender);
    void BitBtnfShapeClick(ui::Control& sender);
    void BitBtnClosefShapeClick(ui::Control& sender);
    void BitBtnTimeWindowClick(ui::Control& sender);
    void BitBtnCloseWindowClick(ui::Control& sender);

private:
    bool newShowing_ = false;
    void SetCaptions();
    void FillDescription();
    void FillFertility();
    void FillMulches();
    void FillSurface();
    void FillWeeds();
    void FillCuttings();
    void ShowSFEffects(bool show);
};

extern TDisplayFieldForm* DisplayFieldForm; // created by CreateManagementForms()
