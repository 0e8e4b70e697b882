/*
 * Declares a form as a tree of controls: one page control with six top pages, three of which (soil
 * fertility, weeds, multiple harvests) hold a page control of their own. Public handlers take the
 * activation, the page changes and the clicks, while private steps do the writing, one Fill method
 * for each top page. The methods share the controls themselves, the global Crop and two private
 * fields that belong to the current showing. Temperatures() joins Crop with the held cycle_, so
 * cycle_ has to be read before anything that relies on the temperatures is drawn.
 */
#pragma once
// The read-only display of the current field management: the pages of the field management editor,
// filled from the shared state at every activation, with labels in place of the editor's fields.
#include "core/CropResponse.h"
#include "core/Global.h"
#include "management/windows/FieldPanels.h"
#include "ui/Ui.h"

// Each control is a direct member, owned by the form and built and destroyed with it. The controls
// receive the addresses of their parents inside this very object, so a form has to stay where it
// was constructed; code that needs it should pass a pointer or reference, never a copy.
class TDisplayFieldForm : public ui::Form {
public:
    // The default member initializers below run before the constructor's body, so there the whole
    // tree of controls already exists and can be given captions, positions and handlers.
    TDisplayFieldForm();

    // Declaration order matters from here on. C++ initializes members in the order they are
    // declared, and each control takes the address of its parent, so a parent must stand above its
    // children: ManagementPages first, then a sheet, then what lies on it. Destruction runs the
    // other way, children before parents. The string repeats the member's name by hand; the
    // compiler does not compare the two, so a rename has to change both.
    ui::PageControl ManagementPages{this, "ManagementPages"};
    // Description
    ui::TabSheet DescrSheet{&ManagementPages, "DescrSheet"};
    ui::Label LabelFileName{&DescrSheet, "LabelFileName"};
    // This and ManDescriptionEdit are the only Edit controls of the form. A label cannot be typed
    // into, but an Edit can, so here the read-only rule does not follow from the type and has to
    // be set on the control.
    ui::Edit FileNameEdit{&DescrSheet, "FileNameEdit"};
    ui::Image ImageFile{&DescrSheet, "ImageFile"};
    ui::Label LabelDescription{&DescrSheet, "LabelDescription"};
    ui::Edit ManDescriptionEdit{&DescrSheet, "ManDescriptionEdit"};
    // Soil fertility, with the editor's six inner pages
    ui::TabSheet FertilitySheet{&ManagementPages, "FertilitySheet"};
    // The three labels are children of the sheet and not of an inner page, so changing the page in
    // SFPageControl leaves them in place.
    ui::Label LabelSFTitle{&FertilitySheet, "LabelSFTitle"};
    ui::Label LabelSFStress{&FertilitySheet, "LabelSFStress"};
    ui::Label LabelSFNotConsidered{&FertilitySheet, "LabelSFNotConsidered"};
    ui::PageControl SFPageControl{&FertilitySheet, "SFPageControl"};
    ui::TabSheet SFInfoSheet{&SFPageControl, "SFInfoSheet"};
    ui::Label LabelInfo1{&SFInfoSheet, "LabelInfo1"};
    ui::Label LabelInfo2{&SFInfoSheet, "LabelInfo2"};
    ui::Label LabelInfo3{&SFInfoSheet, "LabelInfo3"};
    ui::TabSheet SFCanopySheet{&SFPageControl, "SFCanopySheet"};
    ui::Image ChartCC{&SFCanopySheet, "ChartCC"};             // canopy with and without the stress
    ui::Image ChartCCStages{&SFCanopySheet, "ChartCCStages"}; // its time axis
    // Full canopy under the stress marked on the chart; beside it the days to full canopy and CCx.
    ui::Shape ShapeL12SF{&SFCanopySheet, "ShapeL12SF"};
    ui::Label LabelNoStressHead{&SFCanopySheet, "LabelNoStressHead"};
    ui::Label LabelStressHead{&SFCanopySheet, "LabelStressHead"};
    ui::Label LabelL12Title{&SFCanopySheet, "LabelL12Title"};
    ui::Label LabelL12{&SFCanopySheet, "LabelL12"};
    ui::Label LabelL12SF{&SFCanopySheet, "LabelL12SF"};
    ui::Label LabelCCxTitle2{&SFCanopySheet, "LabelCCxTitle2"};
    // LCCx2 and LCCxA2 repeat on this page the pair LabelCCx and LabelCCxAdj of the parameters
    // page, because a control has one parent. A change in how one pair is computed or formatted
    // has to reach the other.
    ui::Label LCCx2{&SFCanopySheet, "LCCx2"};
    ui::Label LCCxA2{&SFCanopySheet, "LCCxA2"};
    // Water productivity over the cycle with and without the stress.
    ui::TabSheet SFWPSheet{&SFPageControl, "SFWPSheet"};
    ui::Image ImageWPSF{&SFWPSheet, "ImageWPSF"};
    ui::Label LabelWPTitle{&SFWPSheet, "LabelWPTitle"};
    // LWP2 and LWPOut2 likewise have a second pair, LWP and LWPOut on the parameters page, which
    // has to show the same values.
    ui::Label LWP2{&SFWPSheet, "LWP2"};
    ui::Label LabelWPAdjTitle{&SFWPSheet, "LabelWPAdjTitle"};
    ui::Label LWPOut2{&SFWPSheet, "LWPOut2"};
    // The relative biomass of the season under the stress.
    ui::TabSheet SFBiomassSheet{&SFPageControl, "SFBiomassSheet"};
    ui::Label LabelGaugeTitle{&SFBiomassSheet, "LabelGaugeTitle"};
    ui::Gauge GaugeB{&SFBiomassSheet, "GaugeB"};
    ui::Label LabelBredTitle{&SFBiomassSheet, "LabelBredTitle"};
    ui::Label LabelBred1{&SFBiomassSheet, "LabelBred1"};
    ui::Label LabelDropTitle{&SFBiomassSheet, "LabelDropTitle"};
    ui::Label LabelDropB{&SFBiomassSheet, "LabelDropB"};
    // Soil fertility stress against relative biomass of the crop's trial seasons.
    ui::TabSheet SFRelationSheet{&SFPageControl, "SFRelationSheet"};
    ui::Image ImageRelationship{&SFRelationSheet, "ImageRelationship"};
    ui::Shape ShapeBstress{&SFRelationSheet, "ShapeBstress"};
    ui::Label LabelRelationX{&SFRelationSheet, "LabelRelationX"};
    ui::Label LabelBiomassStress{&SFRelationSheet, "LabelBiomassStress"};
    ui::Label Labelb0{&SFRelationSheet, "Labelb0"};
    ui::Label Labelb1{&SFRelationSheet, "Labelb1"};
    ui::Label Labelb2{&SFRelationSheet, "Labelb2"};
    // The crop's parameters without and with the stress, a block each.
    ui::TabSheet SFParametersSheet{&SFPageControl, "SFParametersSheet"};
    ui::Label LabelPCGC{&SFParametersSheet, "LabelPCGC"};
    ui::Label LCGC{&SFParametersSheet, "LCGC"};
    ui::Label LCGCout{&SFParametersSheet, "LCGCout"};
    ui::Label LabelPDecline{&SFParametersSheet, "LabelPDecline"};
    ui::Label LKcAg{&SFParametersSheet, "LKcAg"};
    ui::Label LKcAgOut{&SFParametersSheet, "LKcAgOut"};
    ui::Label LabelGDDCD{&SFParametersSheet, "LabelGDDCD"};
    ui::Label LabelCCxTitle{&SFParametersSheet, "LabelCCxTitle"};
    ui::Label LabelCCx{&SFParametersSheet, "LabelCCx"};
    ui::Label LabelCCxAdj{&SFParametersSheet, "LabelCCxAdj"};
    ui::Label LabelPWP{&SFParametersSheet, "LabelPWP"};
    ui::Label LWP{&SFParametersSheet, "LWP"};
    ui::Label LWPOut{&SFParametersSheet, "LWPOut"};
    // The effects of the stress, over the biomass page once "effect" opens them.
    ui::Panel PanelSFEffects{&SFBiomassSheet, "PanelSFEffects"};
    // The four effect labels are children of the panel, so they appear and disappear with it and
    // need no switching of their own.
    ui::Label LabelCGCReduction{&PanelSFEffects, "LabelCGCReduction"};
    ui::Label LabelCCxReduction{&PanelSFEffects, "LabelCCxReduction"};
    ui::Label LabelWPReduction{&PanelSFEffects, "LabelWPReduction"};
    ui::Label LabelCCDecline{&PanelSFEffects, "LabelCCDecline"};
    // Both buttons lie on the fertility sheet, outside SFPageControl and the effects panel, so
    // hiding the panel does not take them along. Which of the two can be seen has to be kept in
    // step with the panel separately.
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
    // The two radio buttons choose between the plots below. They are children of the sheet and not
    // of either plot panel, so they stay within reach whichever panel is showing.
    ui::RadioButton RadioPlotErel{&MulchSheet, "RadioPlotErel"};
    ui::RadioButton RadioPlotCoeff{&MulchSheet, "RadioPlotCoeff"};
    // Ke and Kc(Tr), uncovered when the relative evaporation panel is hidden.
    ui::Panel ETpotPanel{&MulchSheet, "ETpotPanel"};
    ui::Image ChartKc{&ETpotPanel, "ChartKc"};
    ui::Image ChartGrSt{&ETpotPanel, "ChartGrSt"};
    ui::Label LabelKeKc{&ETpotPanel, "LabelKeKc"};
    ui::Shape ShapeKe{&ETpotPanel, "ShapeKe"};
    ui::Label LabelKe{&ETpotPanel, "LabelKe"};
    ui::Shape ShapeKcTr{&ETpotPanel, "ShapeKcTr"};
    ui::Label LabelKcTr{&ETpotPanel, "LabelKcTr"};
    ui::Panel PanelErel{&MulchSheet, "PanelErel"};
    ui::Image ImageErel{&PanelErel, "ImageErel"}; // relative soil evaporation and canopy cover
    ui::Image ChartGrStEr{&PanelErel, "ChartGrStEr"};
    ui::Label LabelErelCC{&PanelErel, "LabelErelCC"};
    ui::Label LabelErelReference{&PanelErel, "LabelErelReference"};
    ui::Label LabelBred3{&PanelErel, "LabelBred3"};
    // Field surface practices
    ui::TabSheet SurfaceSheet{&ManagementPages, "SurfaceSheet"};
    ui::Label LabelHydroGroupTitle{&SurfaceSheet, "LabelHydroGroupTitle"};
    ui::Label LabelHydroGroup{&SurfaceSheet, "LabelHydroGroup"};
    ui::Label LabelSoilCN{&SurfaceSheet, "LabelSoilCN"};
    // The four panels of this page are siblings, each holding its own labels. A case is therefore
    // shown by switching whole panels, and a label added for one case belongs inside that case's
    // panel, or it would stay on screen for the others.
    ui::Panel PanelBunds{&SurfaceSheet, "PanelBunds"};
    ui::Label LabelBundsTitle{&PanelBunds, "LabelBundsTitle"};
    ui::Label LabelBundHeight{&PanelBunds, "LabelBundHeight"};
    ui::Panel PanelNoRunoff{&SurfaceSheet, "PanelNoRunoff"};
    ui::Label LabelNoRunoff{&PanelNoRunoff, "LabelNoRunoff"};
    ui::Panel PanelPractices{&SurfaceSheet, "PanelPractices"};
    ui::Label LabelPracticeEffect{&PanelPractices, "LabelPracticeEffect"};
    ui::Label LabelCNChange{&PanelPractices, "LabelCNChange"};
    ui::Label LabelRunoffUpDown{&PanelPractices, "LabelRunoffUpDown"};
    // Two separate images stand for the two directions, so choosing one means hiding the other;
    // left alone, both would be visible.
    ui::Image ImageRunoffUp{&PanelPractices, "ImageRunoffUp"};
    ui::Image ImageRunoffDown{&PanelPractices, "ImageRunoffDown"};
    ui::Label LabelCNAdjusted{&PanelPractices, "LabelCNAdjusted"};
    ui::Panel PanelSoil{&SurfaceSheet, "PanelSoil"};
    ui::Label LabelNoEffect{&PanelSoil, "LabelNoEffect"};
    // Weed management
    ui::TabSheet WeedSheet{&ManagementPages, "WeedSheet"};
    ui::Label LabelWeedCoverTitle{&WeedSheet, "LabelWeedCoverTitle"};
    ui::Label LabelWeedCover{&WeedSheet, "LabelWeedCover"};
    ui::Label LabelWeedClassTitle{&WeedSheet, "LabelWeedClassTitle"};
    ui::Label LabelWeedClass{&WeedSheet, "LabelWeedClass"};
    // How far the weeds push the canopy beyond the crop's CCx; only with weeds.
    ui::GroupBox GroupBoxCCSuppression{&WeedSheet, "GroupBoxCCSuppression"};
    ui::Label LabelCCxRiseTitle{&GroupBoxCCSuppression, "LabelCCxRiseTitle"};
    ui::Label LabelCCxRise{&GroupBoxCCSuppression, "LabelCCxRise"};
    ui::Label LabelExpansionTitle{&GroupBoxCCSuppression, "LabelExpansionTitle"};
    ui::Label LabelExpansionClass{&GroupBoxCCSuppression, "LabelExpansionClass"};
    // The button is inside the group box, but the panel it opens is a child of WeedSheet. Hiding
    // the box removes the button and leaves an open PanelfShape on screen, so the panel has to be
    // hidden as well.
    ui::Button BitBtnfShape{&GroupBoxCCSuppression, "BitBtnfShape"};
    // The canopy in mid-season and the shape factor, opened by "CCx and shape factor".
    ui::Panel PanelfShape{&WeedSheet, "PanelfShape"};
    ui::Label LabelUnlimitedSF{&PanelfShape, "LabelUnlimitedSF"};
    ui::Label LabelNoWeedsTitle{&PanelfShape, "LabelNoWeedsTitle"};
    ui::Label LabelCropCCx{&PanelfShape, "LabelCropCCx"};
    ui::Label LabelTotalCCTitle{&PanelfShape, "LabelTotalCCTitle"};
    ui::Label LabelTotalCC{&PanelfShape, "LabelTotalCC"};
    ui::Label LabelShapeTitle{&PanelfShape, "LabelShapeTitle"};
    ui::Label LabelWeedShape{&PanelfShape, "LabelWeedShape"};
    ui::Label LabelLimitedSF{&PanelfShape, "LabelLimitedSF"};
    ui::Label LabelCCxFertility{&PanelfShape, "LabelCCxFertility"};
    // The closing button is on the panel itself and vanishes with it, so unlike the fertility
    // buttons it needs no switching.
    ui::Button BitBtnClosefShape{&PanelfShape, "BitBtnClosefShape"};
    ui::PageControl WeedPageControl{&WeedSheet, "WeedPageControl"};
    ui::TabSheet WeedCanopySheet{&WeedPageControl, "WeedCanopySheet"};
    ui::Label LabelWeedSFStress{&WeedCanopySheet, "LabelWeedSFStress"};
    ui::Image ChartCCTris{&WeedCanopySheet, "ChartCCTris"}; // canopy of crop and weeds
    ui::Image ChartCCStagesTris{&WeedCanopySheet, "ChartCCStagesTris"};
    ui::GroupBox GroupBoxLegendCC{&WeedCanopySheet, "GroupBoxLegendCC"};
    ui::Label LabelLegendTotal{&GroupBoxLegendCC, "LabelLegendTotal"};
    ui::Shape ShapeRefWeed4{&GroupBoxLegendCC, "ShapeRefWeed4"};
    ui::Label LabelLegendTotalSF{&GroupBoxLegendCC, "LabelLegendTotalSF"};
    ui::Shape ShapeLegendWeeds{&GroupBoxLegendCC, "ShapeLegendWeeds"};
    ui::Label LabelLegendWeeds{&GroupBoxLegendCC, "LabelLegendWeeds"};
    ui::Shape ShapeLegendCrop{&GroupBoxLegendCC, "ShapeLegendCrop"};
    ui::Label LabelLegendCrop{&GroupBoxLegendCC, "LabelLegendCrop"};
    ui::Shape ShapeRefWeed2{&GroupBoxLegendCC, "ShapeRefWeed2"};
    ui::Label LabelLegendNoWeeds{&GroupBoxLegendCC, "LabelLegendNoWeeds"};
    // The relative biomass under the weeds and the soil fertility stress, each marked beside the gauge.
    ui::TabSheet WeedBiomassSheet{&WeedPageControl, "WeedBiomassSheet"};
    ui::Label LabelBrelative{&WeedBiomassSheet, "LabelBrelative"};
    ui::Gauge GaugeBsfW{&WeedBiomassSheet, "GaugeBsfW"};
    // A Shape in spite of its name: it can mark a place but is not a ui::Panel to put other
    // controls on.
    ui::Shape PanelBweed{&WeedBiomassSheet, "PanelBweed"};
    ui::Label LabelBrelWeeds{&WeedBiomassSheet, "LabelBrelWeeds"};
    ui::Label LabelBrelSF{&WeedBiomassSheet, "LabelBrelSF"};
    ui::Label LabelConstraints{&WeedBiomassSheet, "LabelConstraints"};
    ui::Label LabelRCweedsTitle{&WeedBiomassSheet, "LabelRCweedsTitle"};
    ui::Label LabelWeedBiomassCover{&WeedBiomassSheet, "LabelWeedBiomassCover"};
    ui::Label LabelSFTitleW{&WeedBiomassSheet, "LabelSFTitleW"};
    ui::Label LabelSF2{&WeedBiomassSheet, "LabelSF2"};
    // Multiple harvests
    ui::TabSheet CutsSheet{&ManagementPages, "CutsSheet"};
    // Placed on the sheet beside CutsPageControl and not inside it, so the state can still be read
    // when the page control is hidden.
    ui::Label LabelCutsState{&CutsSheet, "LabelCutsState"};
    ui::PageControl CutsPageControl{&CutsSheet, "CutsPageControl"};
    ui::TabSheet TabSheetCuttingPlan{&CutsPageControl, "TabSheetCuttingPlan"};
    ui::Label LabelCCcutTitle{&TabSheetCuttingPlan, "LabelCCcutTitle"};
    ui::Label LabelCCcut{&TabSheetCuttingPlan, "LabelCCcut"};
    ui::Label LabelTiming{&TabSheetCuttingPlan, "LabelTiming"};
    ui::Label LabelFinalHarvest{&TabSheetCuttingPlan, "LabelFinalHarvest"};
    ui::Label LabelCuttingsCC{&TabSheetCuttingPlan, "LabelCuttingsCC"};
    ui::Image ImageCuttings{&TabSheetCuttingPlan, "ImageCuttings"};
    ui::Label LabelCuttingsHarvest1{&TabSheetCuttingPlan, "LabelCuttingsHarvest1"};
    ui::Label LabelCuttingsHarvest2{&TabSheetCuttingPlan, "LabelCuttingsHarvest2"};
    ui::Label LabelCuttingsPeriod{&TabSheetCuttingPlan, "LabelCuttingsPeriod"};
    // The cutting-interval estimator, read-only.
    ui::Button EstimateButton{&TabSheetCuttingPlan, "EstimateButton"};
    ui::Label LabelEstimate{&TabSheetCuttingPlan, "LabelEstimate"};
    ui::TabSheet TabSheetCalendarCuts{&CutsPageControl, "TabSheetCalendarCuts"};
    ui::StringGrid EventGrid{&TabSheetCalendarCuts, "EventGrid"};
    ui::Label Ref1Label{&TabSheetCalendarCuts, "Ref1Label"};
    ui::Label Ref2Label{&TabSheetCalendarCuts, "Ref2Label"};
    ui::Label LabelCycle{&TabSheetCalendarCuts, "LabelCycle"};
    ui::TabSheet TabSheetGenerateCuts{&CutsPageControl, "TabSheetGenerateCuts"};
    ui::Label LabelCriterion{&TabSheetGenerateCuts, "LabelCriterion"};
    ui::StringGrid ParamGrid{&TabSheetGenerateCuts, "ParamGrid"};
    // This label, Ref2bisLabel and LabelCycleBis are the counterparts of Ref1Label, Ref2Label and
    // LabelCycle on the calendar page. Text meant for both pages has to be written to both sets.
    ui::Label Ref1bisLabel{&TabSheetGenerateCuts, "Ref1bisLabel"};
    ui::Label Ref2bisLabel{&TabSheetGenerateCuts, "Ref2bisLabel"};
    ui::Label LabelCycleBis{&TabSheetGenerateCuts, "LabelCycleBis"};
    // Lies outside GroupBoxWindow, since a button inside the box could not be reached while the
    // box is hidden. BitBtnCloseWindow is inside and goes away with it.
    ui::Button BitBtnTimeWindow{&TabSheetGenerateCuts, "BitBtnTimeWindow"};
    ui::GroupBox GroupBoxWindow{&TabSheetGenerateCuts, "GroupBoxWindow"};
    // The crop's cycle and, under it, the window in which harvests may fall, with their dates.
    ui::Label LabelCycleD1{&GroupBoxWindow, "LabelCycleD1"};
    ui::Label LabelCycleDn{&GroupBoxWindow, "LabelCycleDn"};
    ui::Shape ShapeCropCycle{&GroupBoxWindow, "ShapeCropCycle"};
    ui::Shape ShapeCuttings{&GroupBoxWindow, "ShapeCuttings"};
    ui::Shape ShapeCut1{&GroupBoxWindow, "ShapeCut1"};
    ui::Shape ShapeCutn{&GroupBoxWindow, "ShapeCutn"};
    ui::Shape ShapeCutMax{&GroupBoxWindow, "ShapeCutMax"};
    ui::Label LabelCutD1{&GroupBoxWindow, "LabelCutD1"};
    ui::Label LabelCutDn{&GroupBoxWindow, "LabelCutDn"};
    ui::Label LabelFromTitle{&GroupBoxWindow, "LabelFromTitle"};
    ui::Label LabelLengthTitle{&GroupBoxWindow, "LabelLengthTitle"};
    ui::Label LabelFrom{&GroupBoxWindow, "LabelFrom"};
    ui::Label LabelLength{&GroupBoxWindow, "LabelLength"};
    ui::Button BitBtnCloseWindow{&GroupBoxWindow, "BitBtnCloseWindow"};

    // A child of the form itself, so it stays available on whichever management page is open.
    ui::Button OKButton{this, "OKButton"};

    // The handlers share one signature, a reference to the control that raised the event, and are
    // public, unlike the steps that do the filling.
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
    void EstimateButtonClick(ui::Control& sender);

private:
    bool newShowing_ = false;
    // Held as a value, so its full type must be known here. It describes the crop that was current
    // when it was read; after a change of Crop it has to be read again, or Temperatures() would
    // combine the new crop with the old crop's cycle.
    HeldCycleTemperatures cycle_; // of the crop, read once per showing
    // Computed anew at each call and not stored, so it follows the present contents of Crop while
    // reusing the held cycle_. Being const, it leaves cycle_ as it is and cannot refresh it.
    GrowingTemperatures Temperatures() const { return GrowingTemperaturesOf(Crop, cycle_); }
    void SetCaptions();
    void FillDescription();
    void FillFertility();
    void FillMulches();
    void FillSurface();
    void FillWeeds();
    void FillCuttings();
    // Takes the wanted state instead of toggling, so a caller need not know whether the effects
    // are open at the moment.
    void ShowSFEffects(bool show);
    void ShowWeedStress();
    // This and the next three return their group of helpers by value. They are not const, unlike
    // Temperatures(), so they can hand out the form's own controls for changing.
    CuttingWindowBar WindowBar();
    EvaporationLegends Legends();
    WeedCanopyLegend CanopyLegend();
    FullCanopyColumn CanopyColumn();
};

// Only a declaration; the pointer is defined in one source file. It must not be dereferenced
// before CreateManagementForms() has run.
extern TDisplayFieldForm* DisplayFieldForm; // created by CreateManagementForms()
