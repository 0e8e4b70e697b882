#pragma once
// The field management editor: soil fertility stress, mulches in the growing period, field surface
// practices, weeds and, for forage crops, multiple cuttings.
//
// The window works on a private copy of the practices, filled once per showing: a message box or a
// dialog opened from it re-activates the window without throwing away what the user typed. Every
// number typed is checked as its field is left; a value past its limits becomes the limit with the
// range message (never wrapped around a small storage type); the whole-number fields and their limits
// come from the window-less table of management/ManagementFields.h. Leaving through "Main Menu" or the
// close box asks, when a file is in use and something changed, whether to save (Yes, No, or Cancel that
// stays in the window); without a file the practices are stored and the description is composed from
// them. A list of cuttings that the file cannot hold is refused before anything is stored or written.
//
// Each page is laid out, wired, captioned and shown in a file of its own beside ManagementUnit.cpp.
#include "crop_tools/windows/CropPlots.h"
#include "environment/SaveEdited.h"
#include "management/CuttingsFile.h"
#include "management/FertilityStressSearch.h"
#include "management/ManagementFields.h"
#include "management/windows/FieldPanels.h"
#include "ui/Ui.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class TManagementMenu : public ui::Form {
public:
    TManagementMenu();

    ui::PageControl ManagementPages{this, "ManagementPages"};
    ui::TabSheet DescrSheet{&ManagementPages, "DescrSheet"};
    ui::TabSheet FertilitySheet{&ManagementPages, "FertilitySheet"};
    ui::TabSheet MulchSheet{&ManagementPages, "MulchSheet"};
    ui::TabSheet SurfaceSheet{&ManagementPages, "SurfaceSheet"};
    ui::TabSheet WeedSheet{&ManagementPages, "WeedSheet"};
    ui::TabSheet CutsSheet{&ManagementPages, "CutsSheet"};

    // ---- Description ----
    ui::Label LabelFileName{&DescrSheet, "LabelFileName"};
    ui::Edit FileNameEdit{&DescrSheet, "FileNameEdit"};
    ui::Label LabelDescription{&DescrSheet, "LabelDescription"};
    ui::Edit ManDescriptionEdit{&DescrSheet, "ManDescriptionEdit"};
    ui::Image ImageFile{&DescrSheet, "ImageFile"};

    // ---- Soil fertility ----
    ui::Label LabelSoilFertilityTitle{&FertilitySheet, "LabelSoilFertilityTitle"};
    // The biomass production aimed at: a class of relative biomass, the stress found for it and the
    // relative biomass that stress gives.
    ui::Label LabelBiomassClass{&FertilitySheet, "LabelBiomassClass"};
    ui::ComboBox ComboBoxSoilFertility{&FertilitySheet, "ComboBoxSoilFertility"};
    ui::SpinButton SpinSoilFertility{&FertilitySheet, "SpinSoilFertility"};
    ui::Edit EditBpot{&FertilitySheet, "EditBpot"};
    ui::Label LabelBpotUnit{&FertilitySheet, "LabelBpotUnit"};
    ui::Label LabelCorrespondingStress{&FertilitySheet, "LabelCorrespondingStress"};
    ui::Edit EditSoilFertility{&FertilitySheet, "EditSoilFertility"};
    ui::Label LabelSoilFertility{&FertilitySheet, "LabelSoilFertility"};
    ui::Label LabelNotConsidered{&FertilitySheet, "LabelNotConsidered"};
    ui::Label LabelNoCalibration{&FertilitySheet, "LabelNoCalibration"};
    ui::Label LabelSeeCrop{&FertilitySheet, "LabelSeeCrop"};
    ui::Button OpenSFButton{&FertilitySheet, "OpenSFButton"};
    ui::Panel DisplayEffectsPanel{&FertilitySheet, "DisplayEffectsPanel"};
    ui::GroupBox GroupEffects{&DisplayEffectsPanel, "GroupEffects"};
    ui::Label LabelCGC{&GroupEffects, "LabelCGC"};
    ui::Label LabelCGCValue{&GroupEffects, "LabelCGCValue"};
    ui::Label LabelCCx{&GroupEffects, "LabelCCx"};
    ui::Label LabelCCxValue{&GroupEffects, "LabelCCxValue"};
    ui::Label LabelDecline{&GroupEffects, "LabelDecline"};
    ui::Label LabelDeclineValue{&GroupEffects, "LabelDeclineValue"};
    ui::Label LabelWP{&GroupEffects, "LabelWP"};
    ui::Label LabelWPValue{&GroupEffects, "LabelWPValue"};
    ui::Button CloseSFButton{&DisplayEffectsPanel, "CloseSFButton"};
    ui::PageControl SFPages{&FertilitySheet, "SFPages"};
    ui::TabSheet TabSheetInfo{&SFPages, "TabSheetInfo"};
    ui::TabSheet TabSheetSFCC{&SFPages, "TabSheetSFCC"};
    ui::TabSheet TabSheetWP{&SFPages, "TabSheetWP"};
    ui::TabSheet TabSheetB{&SFPages, "TabSheetB"};
    ui::TabSheet TabSheetRelation{&SFPages, "TabSheetRelation"};
    ui::TabSheet TabSheetParam{&SFPages, "TabSheetParam"};
    ui::Label LabelInfo1{&TabSheetInfo, "LabelInfo1"};
    ui::Label LabelInfo2{&TabSheetInfo, "LabelInfo2"};
    ui::Label LabelInfo3{&TabSheetInfo, "LabelInfo3"};
    // Canopy with and without the stress, the day of full canopy marked.
    ui::Image ChartCCSF{&TabSheetSFCC, "ChartCCSF"};
    ui::Image ChartCCSFStages{&TabSheetSFCC, "ChartCCSFStages"};
    ui::Shape ShapeL12SF{&TabSheetSFCC, "ShapeL12SF"};
    ui::Label LabelNoStressHead{&TabSheetSFCC, "LabelNoStressHead"};
    ui::Label LabelStressHead{&TabSheetSFCC, "LabelStressHead"};
    ui::Label LabelL12Title{&TabSheetSFCC, "LabelL12Title"};
    ui::Label LabelL12{&TabSheetSFCC, "LabelL12"};
    ui::Label LabelL12SF{&TabSheetSFCC, "LabelL12SF"};
    ui::Label LabelCCxTitle{&TabSheetSFCC, "LabelCCxTitle"};
    ui::Label LCCx2{&TabSheetSFCC, "LCCx2"};
    ui::Label LCCxA2{&TabSheetSFCC, "LCCxA2"};
    // Response of water productivity.
    ui::Image ImageWPSF{&TabSheetWP, "ImageWPSF"};
    ui::Label LabelWPTitle{&TabSheetWP, "LabelWPTitle"};
    ui::Label LWP2{&TabSheetWP, "LWP2"};
    ui::Label LabelWPAdjTitle{&TabSheetWP, "LabelWPAdjTitle"};
    ui::Label LWPOut2{&TabSheetWP, "LWPOut2"};
    // Relative biomass of the season under the stress.
    ui::Label LabelGaugeTitle{&TabSheetB, "LabelGaugeTitle"};
    ui::Gauge GaugeB{&TabSheetB, "GaugeB"};
    ui::Panel EffectPanel{&TabSheetB, "EffectPanel"};
    ui::Label LabelStressLevelTitle{&EffectPanel, "LabelStressLevelTitle"};
    ui::Label LabelStressLevel{&EffectPanel, "LabelStressLevel"};
    ui::Label LabelBredTitle{&EffectPanel, "LabelBredTitle"};
    ui::Label LabelBred1{&EffectPanel, "LabelBred1"};
    ui::Label LabelDropTitle{&EffectPanel, "LabelDropTitle"};
    ui::Label LabelDropB{&EffectPanel, "LabelDropB"};
    // Soil fertility stress (across) against relative biomass (down) of the crop's trial seasons.
    ui::Image ImageRelationship{&TabSheetRelation, "ImageRelationship"};
    ui::Shape ShapeBstress{&TabSheetRelation, "ShapeBstress"};
    ui::Label LabelRelationX{&TabSheetRelation, "LabelRelationX"};
    ui::Label LabelRelationY{&TabSheetRelation, "LabelRelationY"};
    ui::Label Labelb0{&TabSheetRelation, "Labelb0"};
    ui::Label Labelb1{&TabSheetRelation, "Labelb1"};
    ui::Label Labelb2{&TabSheetRelation, "Labelb2"};
    // The crop's parameters without and with the stress.
    ui::Label LabelFertClass4{&TabSheetParam, "LabelFertClass4"};
    ui::Label LabelParamNoStress{&TabSheetParam, "LabelParamNoStress"};
    ui::Label LabelParamStress{&TabSheetParam, "LabelParamStress"};
    ui::Label LabelPCGC{&TabSheetParam, "LabelPCGC"};
    ui::Label LabelPDecline{&TabSheetParam, "LabelPDecline"};
    ui::Label LabelPCCx{&TabSheetParam, "LabelPCCx"};
    ui::Label LabelPWP{&TabSheetParam, "LabelPWP"};
    ui::Label LCGC{&TabSheetParam, "LCGC"};
    ui::Label LKcAg{&TabSheetParam, "LKcAg"};
    ui::Label LCCx{&TabSheetParam, "LCCx"};
    ui::Label LWP{&TabSheetParam, "LWP"};
    ui::Label LCGCout{&TabSheetParam, "LCGCout"};
    ui::Label LabelGDDCD{&TabSheetParam, "LabelGDDCD"};
    ui::Label LKcAgOut{&TabSheetParam, "LKcAgOut"};
    ui::Label LCCxOut{&TabSheetParam, "LCCxOut"};
    ui::Label LWPOut{&TabSheetParam, "LWPOut"};

    // ---- Mulches ----
    ui::Label LabelMulchTitle{&MulchSheet, "LabelMulchTitle"};
    ui::Label LabelSoilCover{&MulchSheet, "LabelSoilCover"};
    ui::Edit EditProcentMulch{&MulchSheet, "EditProcentMulch"};
    ui::SpinButton SpinButton1{&MulchSheet, "SpinButton1"};
    ui::Label LabelMulchPercent{&MulchSheet, "LabelMulchPercent"};
    // Classes of cover, each a percentage.
    ui::ComboBox ComboBoxMulches{&MulchSheet, "ComboBoxMulches"};
    ui::Label LabelNoMulches{&MulchSheet, "LabelNoMulches"};
    // The kind of mulches sets their effect on soil evaporation; only user specified mulches type it.
    ui::GroupBox GroupBoxTypeMulch{&MulchSheet, "GroupBoxTypeMulch"};
    ui::ComboBox ComboBoxTypeMulch{&GroupBoxTypeMulch, "ComboBoxTypeMulch"};
    ui::Panel PanelEffect{&GroupBoxTypeMulch, "PanelEffect"};
    ui::Edit EditEffectEvap{&PanelEffect, "EditEffectEvap"};
    ui::Label LabelEffectPercent{&PanelEffect, "LabelEffectPercent"};
    ui::Panel PanelMulches{&MulchSheet, "PanelMulches"};
    ui::Label LabelEffectEvap{&PanelMulches, "LabelEffectEvap"};
    ui::Label LabelEffectEvapText{&PanelMulches, "LabelEffectEvapText"};
    ui::Label LabelTotalReduction{&MulchSheet, "LabelTotalReduction"};
    ui::Label ERedInLabel{&MulchSheet, "ERedInLabel"};
    // Evaporation from the soil, or none once the mulches stop it all.
    ui::Image ImageEvap{&MulchSheet, "ImageEvap"};
    ui::Image ImageNoEvap{&MulchSheet, "ImageNoEvap"};
    ui::GroupBox GroupBoxPlot{&MulchSheet, "GroupBoxPlot"};
    ui::RadioButton RadioPlotErel{&GroupBoxPlot, "RadioPlotErel"};
    ui::RadioButton RadioPlotCoeff{&GroupBoxPlot, "RadioPlotCoeff"};
    // Soil evaporation and transpiration over the cycle with the mulches (and the soil fertility stress);
    // the relative soil evaporation lies over it.
    ui::Panel ETpotPanel{&MulchSheet, "ETpotPanel"};
    ui::Image ChartKc{&ETpotPanel, "ChartKc"};
    ui::Image ChartGrSt{&ETpotPanel, "ChartGrSt"};
    ui::Label LabelKeKc{&ETpotPanel, "LabelKeKc"};
    ui::Shape ShapeKe{&ETpotPanel, "ShapeKe"};
    ui::Label LabelKe{&ETpotPanel, "LabelKe"};
    ui::Shape ShapeKcTr{&ETpotPanel, "ShapeKcTr"};
    ui::Label LabelKcTr{&ETpotPanel, "LabelKcTr"};
    ui::Panel ErelPanel{&MulchSheet, "ErelPanel"};
    ui::Image ChartErel{&ErelPanel, "ChartErel"};
    ui::Image ChartGrStEr{&ErelPanel, "ChartGrStEr"};
    ui::Label LabelErelCC{&ErelPanel, "LabelErelCC"};
    ui::Label LabelErelReference{&ErelPanel, "LabelErelReference"};
    ui::Label LabelBred3{&ErelPanel, "LabelBred3"};

    // ---- Field surface practices ----
    ui::Label LabelSurfaceTitle{&SurfaceSheet, "LabelSurfaceTitle"};
    ui::Label LabelRunoffTitle{&SurfaceSheet, "LabelRunoffTitle"};
    // The four alternatives; each shows its panel under them while it is chosen.
    ui::Panel GroupRunoff{&SurfaceSheet, "GroupRunoff"};
    ui::RadioButton RadioROsoil{&GroupRunoff, "RadioROsoil"};
    ui::RadioButton RadioROfield{&GroupRunoff, "RadioROfield"};
    ui::RadioButton RadioROno{&GroupRunoff, "RadioROno"};
    ui::RadioButton RadioBunds{&GroupRunoff, "RadioBunds"};
    ui::Panel PanelROsoil{&SurfaceSheet, "PanelROsoil"};
    ui::Label LabelROsoil1{&PanelROsoil, "LabelROsoil1"};
    ui::Label LabelROsoil2{&PanelROsoil, "LabelROsoil2"};
    ui::Label LabelHydroSGTitle{&PanelROsoil, "LabelHydroSGTitle"};
    ui::Label LabelHydroSG{&PanelROsoil, "LabelHydroSG"};
    ui::Label LabelDefaultCNBis{&PanelROsoil, "LabelDefaultCNBis"};
    // The soil's curve number raised or lowered by a percentage, typed or picked from the guide.
    ui::Panel PanelROfield{&SurfaceSheet, "PanelROfield"};
    ui::Label LabelCNis{&PanelROfield, "LabelCNis"};
    ui::Label LabelCNsoilValue{&PanelROfield, "LabelCNsoilValue"};
    ui::Label LabelAdjusted{&PanelROfield, "LabelAdjusted"};
    ui::ComboBox ComboBoxAdjustCN{&PanelROfield, "ComboBoxAdjustCN"};
    ui::Label LabelBy{&PanelROfield, "LabelBy"};
    ui::Edit EditAdjustCNProc{&PanelROfield, "EditAdjustCNProc"};
    ui::SpinButton SpinButtonProcCN{&PanelROfield, "SpinButtonProcCN"};
    ui::Label LabelProcCN{&PanelROfield, "LabelProcCN"};
    ui::Label LabelConsidered1{&PanelROfield, "LabelConsidered1"};
    ui::Label LabelConsidered2{&PanelROfield, "LabelConsidered2"};
    ui::Label LabelConsidered3{&PanelROfield, "LabelConsidered3"};
    ui::Button InfoButton{&PanelROfield, "InfoButton"};
    ui::Label LabelAdjustCNVal{&PanelROfield, "LabelAdjustCNVal"};
    ui::Edit EditAdjustCNVal{&PanelROfield, "EditAdjustCNVal"};
    ui::SpinButton SpinButtonValCN{&PanelROfield, "SpinButtonValCN"};
    ui::Label LabelHydroSGbisTitle{&PanelROfield, "LabelHydroSGbisTitle"};
    ui::Label LabelHydroSGbis{&PanelROfield, "LabelHydroSGbis"};
    // Runoff raised, lowered or not affected: an arrow and its word, or "not".
    ui::Image ImageRunoff{&PanelROfield, "ImageRunoff"};
    ui::Label LabelNOT{&PanelROfield, "LabelNOT"};
    ui::Panel PanelCN100{&PanelROfield, "PanelCN100"};
    ui::Panel PanelCN40{&PanelROfield, "PanelCN40"};
    ui::Panel PanelNoRO{&SurfaceSheet, "PanelNoRO"};
    ui::Label LabelNoRO{&PanelNoRO, "LabelNoRO"};
    ui::Panel StorageGroup{&SurfaceSheet, "StorageGroup"};
    ui::Label LabelStorage1{&StorageGroup, "LabelStorage1"};
    ui::Label LabelStorage2{&StorageGroup, "LabelStorage2"};
    ui::Label LabelBundHeight{&StorageGroup, "LabelBundHeight"};
    ui::Edit EditBundHeight{&StorageGroup, "EditBundHeight"};
    ui::Label LabelBundMeter{&StorageGroup, "LabelBundMeter"};
    // The summary column: one box per alternative, enabled and marked only while it is chosen.
    ui::Label LabelSummaryCN{&SurfaceSheet, "LabelSummaryCN"};
    ui::Panel BoxSoil{&SurfaceSheet, "BoxSoil"};
    ui::Label LabelBoxSoil1{&BoxSoil, "LabelBoxSoil1"};
    ui::Label LabelBoxSoil2{&BoxSoil, "LabelBoxSoil2"};
    ui::Label LabelDefaultCN{&BoxSoil, "LabelDefaultCN"};
    ui::Label LabelHydroSGtris{&BoxSoil, "LabelHydroSGtris"};
    ui::Panel BoxField{&SurfaceSheet, "BoxField"};
    ui::Label LabelBoxField1{&BoxField, "LabelBoxField1"};
    ui::Label LabelPlusMin{&BoxField, "LabelPlusMin"};
    ui::Label LabelCNadj{&BoxField, "LabelCNadj"};
    ui::Panel BoxNoRO{&SurfaceSheet, "BoxNoRO"};
    ui::Label LabelBoxNoRO1{&BoxNoRO, "LabelBoxNoRO1"};
    ui::Label LabelBoxNoRO2{&BoxNoRO, "LabelBoxNoRO2"};
    ui::Label LabelNA1{&BoxNoRO, "LabelNA1"};
    ui::Panel BoxStorage{&SurfaceSheet, "BoxStorage"};
    ui::Label LabelBoxStorage1{&BoxStorage, "LabelBoxStorage1"};
    ui::Label LabelBoxStorage2{&BoxStorage, "LabelBoxStorage2"};
    ui::Label LabelNA2{&BoxStorage, "LabelNA2"};
    // The docking mark and dot joining the chosen alternative to its box.
    ui::Shape ShapeDock1{&SurfaceSheet, "ShapeDock1"};
    ui::Shape ShapeDock2{&SurfaceSheet, "ShapeDock2"};
    ui::Shape ShapeDock3{&SurfaceSheet, "ShapeDock3"};
    ui::Shape ShapeDock4{&SurfaceSheet, "ShapeDock4"};

    // ---- Weeds ----
    // Classes of weed management (by the relative cover) and of the change of cover in mid-season.
    ui::Label LabelWeedTitle{&WeedSheet, "LabelWeedTitle"};
    ui::Label LabelWeedClass{&WeedSheet, "LabelWeedClass"};
    ui::ComboBox ComboBoxTypeWeed{&WeedSheet, "ComboBoxTypeWeed"};
    // Under soil fertility stress the canopy of crop and weeds is held to the stressed CCx.
    ui::Panel PanelWeedSFstress{&WeedSheet, "PanelWeedSFstress"};
    ui::Label LabelLimitedSF{&PanelWeedSFstress, "LabelLimitedSF"};
    ui::Label LabelRestricted{&PanelWeedSFstress, "LabelRestricted"};
    ui::Label CCxWandCC{&PanelWeedSFstress, "CCxWandCC"};
    ui::Label LabelRC{&WeedSheet, "LabelRC"};
    ui::Edit EditRC{&WeedSheet, "EditRC"};
    ui::SpinButton SpinButtonWeedRC{&WeedSheet, "SpinButtonWeedRC"};
    ui::Label LabelRCPercent{&WeedSheet, "LabelRCPercent"};
    // How the weed cover changes from canopy closure to the end of the season; only with weeds.
    ui::Panel PanelDeltaRC{&WeedSheet, "PanelDeltaRC"};
    ui::Label LabelMidSeason{&PanelDeltaRC, "LabelMidSeason"};
    ui::ComboBox ComboBoxDeltaRC{&PanelDeltaRC, "ComboBoxDeltaRC"};
    ui::Label LabelRCmid{&PanelDeltaRC, "LabelRCmid"};
    ui::Edit EditRCmid{&PanelDeltaRC, "EditRCmid"}; // the cover at the end of the season
    ui::SpinButton SpinButtonDeltaRC{&PanelDeltaRC, "SpinButtonDeltaRC"};
    ui::Label LabelRCmidPercent{&PanelDeltaRC, "LabelRCmidPercent"};
    // How far the weeds push the total canopy beyond the crop's CCx on a fertile soil; only with weeds.
    ui::Panel PanelExpansionCCx{&WeedSheet, "PanelExpansionCCx"};
    ui::Label LabelExpansion{&PanelExpansionCCx, "LabelExpansion"};
    ui::Label LabelExpansionSF{&PanelExpansionCCx, "LabelExpansionSF"};
    // Classes of the expansion of the canopy by weeds, each a shape factor.
    ui::ComboBox ComboBoxCCexpansion{&PanelExpansionCCx, "ComboBoxCCexpansion"};
    // The rise of CCx the weeds make, typed or stepped; it sets the shape factor.
    ui::Edit EditRiseinCCx{&PanelExpansionCCx, "EditRiseinCCx"};
    ui::SpinButton SpinRiseInCCx{&PanelExpansionCCx, "SpinRiseInCCx"};
    ui::Label LabelRisePercent{&PanelExpansionCCx, "LabelRisePercent"};
    ui::Button BitBtnfShape{&PanelExpansionCCx, "BitBtnfShape"};
    // Relative biomass of the season with the weeds and the soil fertility stress.
    ui::Label LabelWeedBiomass{&WeedSheet, "LabelWeedBiomass"};
    // The previews: canopy of crop and weeds, relative biomass, and (forage crops) self-thinning.
    ui::PageControl PageControlWeed{&WeedSheet, "PageControlWeed"};
    ui::TabSheet TabSheetCCweed{&PageControlWeed, "TabSheetCCweed"};
    ui::TabSheet TabSheetBweed{&PageControlWeed, "TabSheetBweed"};
    ui::TabSheet TabSheetSelfTh{&PageControlWeed, "TabSheetSelfTh"};
    // Total cover of crop and weeds over the cycle, with the soil fertility stress.
    ui::Image ChartWeed{&TabSheetCCweed, "ChartWeed"};
    ui::Image ChartWeedStages{&TabSheetCCweed, "ChartWeedStages"};
    ui::GroupBox GroupBoxLegendCC{&TabSheetCCweed, "GroupBoxLegendCC"};
    // Heads the weeds and crop rows: together they make the total cover.
    ui::Label LabelLegendTotal{&GroupBoxLegendCC, "LabelLegendTotal"};
    ui::Shape ShapeRefWeed4{&GroupBoxLegendCC, "ShapeRefWeed4"};
    ui::Label LabelLegendTotalSF{&GroupBoxLegendCC, "LabelLegendTotalSF"};
    ui::Shape ShapeLegendWeeds{&GroupBoxLegendCC, "ShapeLegendWeeds"};
    ui::Label LabelLegendWeeds{&GroupBoxLegendCC, "LabelLegendWeeds"};
    ui::Shape ShapeLegendCrop{&GroupBoxLegendCC, "ShapeLegendCrop"};
    ui::Label LabelLegendCrop{&GroupBoxLegendCC, "LabelLegendCrop"};
    ui::Shape ShapeRefWeed2{&GroupBoxLegendCC, "ShapeRefWeed2"};
    ui::Label LabelLegendNoWeeds{&GroupBoxLegendCC, "LabelLegendNoWeeds"};
    // The shape factor estimated from the total cover of crop and weeds observed in mid-season; it
    // opens over the chart.
    ui::Panel PanelfShape{&TabSheetCCweed, "PanelfShape"};
    ui::GroupBox GroupBoxUnlimitedSF{&PanelfShape, "GroupBoxUnlimitedSF"};
    ui::Label LabelNoWeedsWF{&GroupBoxUnlimitedSF, "LabelNoWeedsWF"};
    ui::Label LabelCCxWF{&GroupBoxUnlimitedSF, "LabelCCxWF"};
    ui::Label LabelCCxTot{&GroupBoxUnlimitedSF, "LabelCCxTot"};
    ui::Label LabelCCxTotWeeds{&GroupBoxUnlimitedSF, "LabelCCxTotWeeds"};
    ui::Edit EditCCxTot{&GroupBoxUnlimitedSF, "EditCCxTot"};
    ui::SpinButton SpinButtonCCxTot{&GroupBoxUnlimitedSF, "SpinButtonCCxTot"};
    ui::Label LabelCCxTotPercent{&GroupBoxUnlimitedSF, "LabelCCxTotPercent"};
    ui::Button ShapeButton{&PanelfShape, "ShapeButton"};
    ui::Button BitBtnClosefShape{&PanelfShape, "BitBtnClosefShape"};
    // The shape factor itself, for who knows it; opened on demand.
    ui::GroupBox GroupBoxShape{&PanelfShape, "GroupBoxShape"};
    ui::Edit EditShapeFweed{&GroupBoxShape, "EditShapeFweed"};
    ui::Button CloseShapeButton{&GroupBoxShape, "CloseShapeButton"};
    // Relative biomass of the season under the weeds and the soil fertility stress, each marked.
    ui::Label LabelBrelative{&TabSheetBweed, "LabelBrelative"};
    ui::Gauge GaugeBsfW{&TabSheetBweed, "GaugeBsfW"};
    // Under fertility stress too: the share the weeds take of what the soil allows, a band on the gauge
    // from the biomass under fertility stress alone down to the biomass with the weeds.
    ui::Shape PanelBweed{&TabSheetBweed, "PanelBweed"};
    ui::Label LabelBrelWeeds{&TabSheetBweed, "LabelBrelWeeds"};
    // The biomass the soil fertility stress alone allows, marked beside the gauge.
    ui::Label LabelBrelSF{&TabSheetBweed, "LabelBrelSF"};
    ui::Label LabelConstraints{&TabSheetBweed, "LabelConstraints"};
    ui::Label LabelRCweedsTitle{&TabSheetBweed, "LabelRCweedsTitle"};
    ui::Label LabelRCweeds{&TabSheetBweed, "LabelRCweeds"};
    ui::Label LabelSFTitle{&TabSheetBweed, "LabelSFTitle"};
    ui::Label LabelSF2{&TabSheetBweed, "LabelSF2"};
    // Forage crops: the canopy of crop and weeds in a chosen year of a self-thinning stand, and how much
    // of the thinned canopy the weeds take.
    ui::Image ImageCC4{&TabSheetSelfTh, "ImageCC4"};
    ui::Image ChartCCStages4{&TabSheetSelfTh, "ChartCCStages4"};
    ui::GroupBox GroupBoxPlotYear{&TabSheetSelfTh, "GroupBoxPlotYear"};
    ui::Label LabelYearSelfTh{&GroupBoxPlotYear, "LabelYearSelfTh"};
    ui::Edit EditYearSelfTh{&GroupBoxPlotYear, "EditYearSelfTh"};
    ui::SpinButton SpinButtonYearSelfTh{&GroupBoxPlotYear, "SpinButtonYearSelfTh"};
    ui::GroupBox GroupBoxOpenSpots{&TabSheetSelfTh, "GroupBoxOpenSpots"};
    ui::Label LabelWeedAdj{&GroupBoxOpenSpots, "LabelWeedAdj"};
    ui::Edit EditWeedAdj{&GroupBoxOpenSpots, "EditWeedAdj"};
    ui::SpinButton SpinButtonWeedAdj{&GroupBoxOpenSpots, "SpinButtonWeedAdj"};
    ui::Label LabelWeedAdjPercent{&GroupBoxOpenSpots, "LabelWeedAdjPercent"};
    ui::ComboBox ComboBoxReplacement{&GroupBoxOpenSpots, "ComboBoxReplacement"};
    // The legend of the self-thinning chart, opened over it on demand.
    ui::Button BitBtnLegendST{&TabSheetSelfTh, "BitBtnLegendST"};
    // A panel under the legend, so that the chart does not show through.
    ui::Panel PanelLegendST{&TabSheetSelfTh, "PanelLegendST"};
    ui::GroupBox GroupBoxCCWeedST{&PanelLegendST, "GroupBoxCCWeedST"};
    // Heads the weeds and crop rows, as in the canopy legend.
    ui::Label LabelSTTotal{&GroupBoxCCWeedST, "LabelSTTotal"};
    ui::Shape ShapeSTTotalSF{&GroupBoxCCWeedST, "ShapeSTTotalSF"};
    ui::Label PanelCaptionWeedSFBis{&GroupBoxCCWeedST, "PanelCaptionWeedSFBis"};
    ui::Shape ShapeSTWeeds{&GroupBoxCCWeedST, "ShapeSTWeeds"};
    ui::Label LabelSTWeeds{&GroupBoxCCWeedST, "LabelSTWeeds"};
    ui::Shape ShapeSTCrop{&GroupBoxCCWeedST, "ShapeSTCrop"};
    ui::Label LabelSTCrop{&GroupBoxCCWeedST, "LabelSTCrop"};
    ui::Shape ShapeSTNoWeeds{&GroupBoxCCWeedST, "ShapeSTNoWeeds"};
    ui::Label LabelSTNoWeeds{&GroupBoxCCWeedST, "LabelSTNoWeeds"};
    ui::Button BitBtnCloseST{&GroupBoxCCWeedST, "BitBtnCloseST"};

    // ---- Multiple harvests ----
    ui::Label LabelMC1{&CutsSheet, "LabelMC1"};
    ui::RadioButton RadioCuttingsOFF{&CutsSheet, "RadioCuttingsOFF"};
    ui::RadioButton RadioCuttingsON{&CutsSheet, "RadioCuttingsON"};
    ui::Label LabelCutsNotConsidered{&CutsSheet, "LabelCutsNotConsidered"};
    ui::PageControl PageControlCuts{&CutsSheet, "PageControlCuts"};
    ui::TabSheet TabSheetSpecifyCuts{&PageControlCuts, "TabSheetSpecifyCuts"};
    ui::TabSheet TabSheetCalendarCuts{&PageControlCuts, "TabSheetCalendarCuts"};
    ui::TabSheet TabSheetGenerateCuts{&PageControlCuts, "TabSheetGenerateCuts"};
    // The first tab: how the harvests are timed and the cover a cutting leaves.
    ui::Label LabelMC11{&TabSheetSpecifyCuts, "LabelMC11"};
    ui::RadioButton RadioCuttingSchedule{&TabSheetSpecifyCuts, "RadioCuttingSchedule"};
    ui::Label LabelScheduleHint{&TabSheetSpecifyCuts, "LabelScheduleHint"};
    ui::RadioButton RadioGenereateCuttings{&TabSheetSpecifyCuts, "RadioGenereateCuttings"};
    ui::Label LabelGenerateHint{&TabSheetSpecifyCuts, "LabelGenerateHint"};
    ui::Label LabelMC10{&TabSheetSpecifyCuts, "LabelMC10"};
    ui::Edit EditCCcut{&TabSheetSpecifyCuts, "EditCCcut"};
    ui::SpinButton SpinCCcut{&TabSheetSpecifyCuts, "SpinCCcut"};
    ui::Label LabelCCcutPercent{&TabSheetSpecifyCuts, "LabelCCcutPercent"};
    // Regrowth of the canopy from the cover left after a cutting.
    ui::Label LabelCCcuttingsCC{&TabSheetSpecifyCuts, "LabelCCcuttingsCC"};
    ui::Image ImageCCcuttings{&TabSheetSpecifyCuts, "ImageCCcuttings"};
    ui::Label LabelCCcuttingsHarvest1{&TabSheetSpecifyCuts, "LabelCCcuttingsHarvest1"};
    ui::Label LabelCCcuttingsHarvest2{&TabSheetSpecifyCuts, "LabelCCcuttingsHarvest2"};
    ui::Label LabelCCcuttingsPeriod{&TabSheetSpecifyCuts, "LabelCCcuttingsPeriod"};
    ui::Label LabelCycleLTitle{&TabSheetSpecifyCuts, "LabelCycleLTitle"};
    ui::Label LabelCycleL{&TabSheetSpecifyCuts, "LabelCycleL"};
    // The cutting-interval estimator, which may give another cover after cutting.
    ui::Button EstimateButton{&TabSheetSpecifyCuts, "EstimateButton"};
    ui::Label LabelEstimate{&TabSheetSpecifyCuts, "LabelEstimate"};
    // Schedule: harvest days, number, date and day counted from Day 1.
    ui::Label LabelWhen{&TabSheetCalendarCuts, "LabelWhen"};
    ui::StringGrid EventGrid{&TabSheetCalendarCuts, "EventGrid"};
    ui::Label Ref1Label{&TabSheetCalendarCuts, "Ref1Label"};
    ui::Label Ref2Label{&TabSheetCalendarCuts, "Ref2Label"};
    ui::Label LabelCycleTitle{&TabSheetCalendarCuts, "LabelCycleTitle"};
    ui::Label LabelCycle{&TabSheetCalendarCuts, "LabelCycle"};
    // More rows for the schedule, a chosen number at a time.
    ui::ComboBox ComboBoxAdd{&TabSheetCalendarCuts, "ComboBoxAdd"};
    ui::Button AddButton{&TabSheetCalendarCuts, "AddButton"};
    ui::Label LabelAddEvents{&TabSheetCalendarCuts, "LabelAddEvents"};
    ui::Button ClearButtonSchedule{&TabSheetCalendarCuts, "ClearButtonSchedule"};
    // Day 1 of the schedule: the first day of the growing period, or a fixed date.
    ui::Button Day1ScheduleButton{&TabSheetCalendarCuts, "Day1ScheduleButton"};
    ui::Panel Day1SchedulePanel{&TabSheetCalendarCuts, "Day1SchedulePanel"};
    ui::Label LabelReferenceDay{&Day1SchedulePanel, "LabelReferenceDay"};
    ui::ComboBox ComboBoxDay1Schedule{&Day1SchedulePanel, "ComboBoxDay1Schedule"};
    ui::ComboBox ComboDay1Schedule{&Day1SchedulePanel, "ComboDay1Schedule"};
    ui::ComboBox ComboMonth1Schedule{&Day1SchedulePanel, "ComboMonth1Schedule"};
    ui::Edit EditYear1Schedule{&Day1SchedulePanel, "EditYear1Schedule"};
    ui::Button CloseDButton{&Day1SchedulePanel, "CloseDButton"};
    // Rules: the time criterion, then date and day from which a rule holds and its value.
    ui::GroupBox GroupBoxCriteria{&TabSheetGenerateCuts, "GroupBoxCriteria"};
    ui::RadioButton RadioFixedInterval{&GroupBoxCriteria, "RadioFixedInterval"};
    ui::ComboBox ComboBoxIntv{&GroupBoxCriteria, "ComboBoxIntv"};
    ui::RadioButton RadioBdry{&GroupBoxCriteria, "RadioBdry"};
    ui::RadioButton RadioYield{&GroupBoxCriteria, "RadioYield"};
    ui::ComboBox ComboBoxYield{&GroupBoxCriteria, "ComboBoxYield"};
    ui::Label LabelValidFrom{&TabSheetGenerateCuts, "LabelValidFrom"};
    ui::StringGrid ParamGrid{&TabSheetGenerateCuts, "ParamGrid"};
    ui::Button ClearButtonGenerate{&TabSheetGenerateCuts, "ClearButtonGenerate"};
    ui::Label Ref1bisLabel{&TabSheetGenerateCuts, "Ref1bisLabel"};
    ui::Label Ref2bisLabel{&TabSheetGenerateCuts, "Ref2bisLabel"};
    ui::Label LabelCycleBis{&TabSheetGenerateCuts, "LabelCycleBis"};
    // When harvests may be generated, and a last harvest at maturity.
    ui::CheckBox CheckBoxFinalCut{&TabSheetGenerateCuts, "CheckBoxFinalCut"};
    ui::Button BitBtnTimeWindow{&TabSheetGenerateCuts, "BitBtnTimeWindow"};
    ui::Panel GroupBoxWindow{&TabSheetGenerateCuts, "GroupBoxWindow"};
    ui::Label LabelWindow{&GroupBoxWindow, "LabelWindow"};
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
    ui::GroupBox GroupBoxFrom{&GroupBoxWindow, "GroupBoxFrom"};
    ui::RadioButton RadioButtonFrom1{&GroupBoxFrom, "RadioButtonFrom1"};
    ui::RadioButton RadioButtonFromX{&GroupBoxFrom, "RadioButtonFromX"};
    ui::Edit EditDayCut1{&GroupBoxFrom, "EditDayCut1"};
    ui::SpinButton SpinDay1Cut{&GroupBoxFrom, "SpinDay1Cut"};
    ui::GroupBox GroupBoxLength{&GroupBoxWindow, "GroupBoxLength"};
    ui::RadioButton RadioButtonToN{&GroupBoxLength, "RadioButtonToN"};
    ui::RadioButton RadioButtonToX{&GroupBoxLength, "RadioButtonToX"};
    ui::Edit EditDayCutN{&GroupBoxLength, "EditDayCutN"};
    ui::SpinButton SpinNrDaysCut{&GroupBoxLength, "SpinNrDaysCut"};
    ui::Button BitBtnCloseWindow{&GroupBoxWindow, "BitBtnCloseWindow"};
    ui::Label LabelCutsLimit{&CutsSheet, "LabelCutsLimit"};

    // ---- button bar ----
    ui::Button CancelButton{this, "CancelButton"};
    ui::Button SettingsButton{this, "SettingsButton"};
    ui::Button MainMenuButton{this, "MainMenuButton"};
    ui::Button SaveAsButton{this, "SaveAsButton"};

    // ---- working copy ----
    ManagementWorkingCopy Work;

    // ---- handlers ----
    void FormActivate(ui::Control& sender);
    void MainMenuButtonClick(ui::Control& sender);
    void SaveAsButtonClick(ui::Control& sender);
    void CancelButtonClick(ui::Control& sender);
    void SettingsButtonClick(ui::Control& sender);

    // ---- routines ----
    void SetManagementMenuCaptions();
    void FillManagementMenu();
    void PrepareManagementMenu();
    void StoreManagementEdits();
    void ManagementEditsChanged(bool& Changed);

private:
    bool newShowing_ = false;
    bool filling_ = false;
    // What the harvests page held for a choice left, given back when the choice is picked again in the
    // same showing: a switch undone leaves the file as it was. The cuttings as they were when said off,
    // the schedule when rules were chosen, the criterion and final harvest of the rules when a schedule
    // was chosen, the rules of each criterion left and the kind of interval and yield left.
    using HeldCells = std::vector<std::vector<std::string>>;
    struct HeldCuttings {
        ManagementWorkingCopy Work;
        HeldCells Schedule, Rules;
    };
    std::optional<HeldCuttings> heldOff_;
    std::optional<HeldCells> heldSchedule_;
    std::optional<std::pair<int, bool>> heldGeneration_;
    std::map<int, HeldCells> heldCutRules_;
    std::pair<int, int> leftCriterion_{0, 0}; // the interval and the yield criterion last left, 0 none
    // A class list picked gives the value of its class; the class of the value the editor held before
    // the picks (read or typed, not a class's), picked back after another, gives back that value. The
    // class shown picked again is a wish for the class's own value.
    struct HeldClassValue {
        std::optional<double> Held, Picked;
        std::optional<int> PickedItem;
    };
    std::map<const ui::Control*, HeldClassValue> heldClassValues_;
    double PickedClassValue(const ui::ComboBox& List, double Current, double OfClass,
                            const std::function<int(double)>& ClassOf);
    // A weed cover picked moves the change and the shape with it; the cover held, picked back, gives back
    // the change and the shape held with it, unless they were changed since by other than a cover's pick.
    struct WeedLinks {
        int Change = 0;
        double Shape = 0.0;
        bool operator==(const WeedLinks&) const = default;
    };
    std::optional<WeedLinks> weedLinksHeld_, weedLinksPicked_;
    // A fertility class picked down to no stress, or a steeper weed expansion, may raise the weeds' change
    // (they keep the room their rise of CCx made); the value held, picked back, gives back the change held
    // with it, unless the change was changed since by other than that list's pick.
    struct HeldWeedChange {
        std::optional<int> Held, Picked;
    };
    std::map<const ui::Control*, HeldWeedChange> weedChangeHeldWith_;
    void HoldWeedChangeWith(const ui::ComboBox& List, double Current);
    void GiveBackWeedChangeWith(const ui::ComboBox& List, double Picked);
    void ShowCuttingsChoices();
    void GiveBackCutRules();

    // ---- the frame, the description and the typed fields (ManagementUnit.cpp) ----
    void ManagementPagesChange();
    // A field of the table (ManagementFields.h): leaving it or Enter checks the typed value against its
    // limits and stores it, its spin button steps it; Changed then shows what follows from the value.
    void WireField(ui::Edit& Edit, ui::SpinButton* Spin, void (TManagementMenu::*Changed)());
    // The value typed into a field of the table, checked against its limits (the range message and the
    // limit in the field when past one).
    int CheckedFieldValue(ui::Edit& Edit);
    void FieldTyped(const ManagementFieldSpec& f, ui::Edit& Edit, void (TManagementMenu::*Changed)());
    void FieldStepped(const ManagementFieldSpec& f, int Direction, void (TManagementMenu::*Changed)());
    // Stores and writes FileName; false when the list of cuttings is refused (nothing stored or written).
    bool StoreAndWrite(const std::string& FileName);
    // The save of the practices, with the list of cuttings read from its table, into FileName.
    EditorSave ManagementSave(const std::string& FileName, const std::vector<int>& Days,
                              const std::vector<rep_CuttingsRule>& Rules);
    // The one question of both exits, "Main Menu" and the close box; false: the window stays open.
    bool SaveBeforeLeaving();
    void Leave();
    // The class of relative biomass that names the soil fertility stress in the description.
    std::string FertilityClassShown() const;
    // The description the creation dialog would propose for the file with the given fertility stress.
    std::string ProposedDescription(const rep_FieldManagement& F) const;
    // The proposed description of the file as it was opened: while the description still reads it, the
    // description follows what the file holds when it is saved.
    std::string proposedAtOpening_;

    // ---- soil fertility (ManagementUnitFertility.cpp) ----
    FertilityRelation relation_;  // of the crop, found once per showing
    HeldCycleTemperatures cycle_; // the temperatures of the crop's cycle, read once per showing
    GrowingTemperatures Temperatures(const rep_Crop& c) const { return GrowingTemperaturesOf(c, cycle_); }
    void BuildFertilityPage();
    void WireFertilityPage();
    void SetFertilityCaptions();
    void OpenSFButtonClick();
    void CloseSFButtonClick();
    void ComboBoxSoilFertilityChange();
    // The spin buttons step the relative biomass by 1 % and find the stress that gives it; without a
    // calibrated crop they step the stress itself.
    void StepRelativeBiomass(int Delta);
    // Once per showing: the crop's relation between stress and biomass, and its chart.
    void FindFertilityRelation();
    void ShowFertility();
    void ShowFertilityCharts();
    void ShowFertilityParameters();
    FullCanopyColumn CanopyColumn();
    void PlotFertilityBiomassRelation();
    PlotFertility WorkFertilityCanopy() const;

    // ---- mulches (ManagementUnitMulches.cpp) ----
    void BuildMulchPage();
    void WireMulchPage();
    void SetMulchCaptions();
    // The relative soil evaporation, or the coefficients Ke and Kc(Tr), in the place of the charts.
    void ShowEvaporationPlot(bool Relative);
    EvaporationLegends Legends();
    void ComboBoxMulchesChange();
    void ComboBoxTypeMulchChange();
    void ShowMulches();
    void PlotEvaporationCharts();

    // ---- field surface practices (ManagementUnitSurface.cpp) ----
    int adjustedCN_ = 0; // the curve number the working change gives
    void BuildSurfacePage();
    void WireSurfacePage();
    void SetSurfaceCaptions();
    void FillSurfacePage();
    void RadioROsoilClick();
    void RadioROfieldClick();
    void RadioROnoClick();
    void RadioBundsClick();
    void EditBundHeightExit();
    void ComboBoxAdjustCNChange();
    void CNChangeTyped();
    void AdjustedCNTyped();
    void InfoButtonClick();
    // The panel, box and docking mark of alternative 1..4; the others hidden and disabled.
    void ShowSurfacePractice(int Alternative);
    // Shows the adjusted curve number of a change, with its warnings; returns it.
    int ShowAdjustedCN(int SoilCN, int Change);
    void ShowCNChange();
    int CNChangeToStore() const;
    void ShowSurface();
    int SurfaceChoice() const;
    double BundHeightToStore() const;

    // ---- weeds (ManagementUnitWeeds.cpp) ----
    std::string shapeShown_; // the shape factor as the editor last wrote it
    void BuildWeedPage();
    void WireWeedPage();
    void SetWeedCaptions();
    void ComboBoxTypeWeedChange();
    void ComboBoxDeltaRCChange();
    void ComboBoxCCexpansionChange();
    void ComboBoxReplacementChange();
    void EditShapeFweedExit();
    void EditCCxTotExit();
    void StepTotalCanopy(int Step);
    void BitBtnfShapeClick();
    // After the weed cover was chosen, typed or stepped.
    void WeedCoverChanged();
    // After the shape factor was set from the rise of CCx or the total cover.
    void WeedShapeChanged();
    void ShowWeeds();
    void ShowWeedClasses();
    // The relative biomass with the weeds and the soil fertility stress on the gauge, each marked.
    void ShowWeedStress();
    void ShowWeedShape();
    // Raises the shape factor until the crop's own share of the canopy keeps within its CCx.
    void LimitWeedShape();
    // The change in mid-season corrected so that the cover at the end stays between its limits.
    void KeepWeedCoverAtEndInRange();
    void PlotSelfThinningWeeds();
    WeedCanopyLegend CanopyLegend();
    WeedCanopyLegend SelfThinningLegend();

    // ---- multiple harvests (ManagementUnitHarvests.cpp) ----
    void BuildHarvestPage();
    void WireHarvestPage();
    void SetHarvestCaptions();
    void FillHarvestPage();
    void RadioCuttingsOFFClick();
    void RadioCuttingsONClick();
    void RadioCuttingScheduleClick();
    void RadioGenereateCuttingsClick();
    // Every change of the time criterion throws the rules away: their values meant another unit.
    void ChooseCriterion(int Criterion);
    int IntervalCriterion() const;
    int YieldCriterion() const;
    void AddButtonClick();
    void ClearButtonScheduleClick();
    void ClearButtonGenerateClick();
    void CheckBoxFinalCutClick();
    void RadioButtonFrom1Click();
    void RadioButtonFromXClick();
    void RadioButtonToNClick();
    void RadioButtonToXClick();
    void CutWindowStartTyped();
    void CutWindowLengthTyped();
    // A step of the window's first day or length selects the choice it belongs to.
    void StepCutWindowStart(int Delta);
    void StepCutWindowLength(int Delta);
    void EstimateButtonClick();
    void Day1ScheduleButtonClick();
    void ComboBoxDay1ScheduleChange();
    void CloseDButtonClick();
    void ShowCuts();
    // The date columns of the two lists, from the days typed.
    void DateCuttingsLists();
    void ShowCriterionHeading();
    // The rules grid back to its first rule, the default of the time criterion.
    void ResetCuttingsRules();
    void EmphasiseCuttingsMode();
    // The criterion radio buttons and unit lists from the working criterion, the heading of its column.
    void ShowCriterionControls();
    // The bar of the window of harvests under the bar of the crop's cycle (first day, length; -9 to the end).
    void ShowCuttingWindow(int FirstDay, int Length);
    CuttingWindowBar WindowBar();
    void CheckScheduleCell();
    void CheckRuleCell();
    // The schedule grid with Count numbered rows (room to type when there are none); Add enabled.
    void SizeSchedule(int Count);
    void ShowCuttingsDay1();
    void ShowDay1Date(int DayNr);
    // The list of the page's table; false (with a message) when a cell holds no number.
    // Tell: a row that cannot be read is shown and said (the change test reads without a word).
    bool ReadCuttingsTables(std::vector<int>& Days, std::vector<rep_CuttingsRule>& Rules, bool Tell = true);
    void ShowIncompleteCutting(int Row, const std::string& Day, bool DayValid, const std::string& Value);
    bool CheckCuttingsBeforeStore();
};

extern TManagementMenu* ManagementMenu; // created by CreateManagementForms()
