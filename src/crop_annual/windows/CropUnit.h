#pragma once
// The annual crop editor (leafy vegetable, fruit/grain, root/tuber crops). The openers check
// RadioSpecificParam (limited set) or RadioAllParam (full set) and show it modally; the result is the
// stored `Crop` and the written crop file.
//
// The editor works on a working copy filled once per showing: message boxes of the range checks
// re-activate the window, and a refill then would throw away what the user typed.
#include "core/CropResponse.h"
#include "crop_annual/CropSheetFields.h"
#include "crop_annual/CropWorkingCopy.h"
#include "ui/Ui.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

struct CropProductionSummary;
struct EditorSave;
struct ReferenceRootZone;

class TCropNewMenu : public ui::Form {
public:
    // The perennial editor is built on this window under its own form name.
    explicit TCropNewMenu(const char* FormName = "CropNewMenu");

    // Tool bar
    ui::Panel ToolPanel{this, "ToolPanel"};
    ui::Button SaveButton{&ToolPanel, "SaveButton"};
    ui::Button SaveAsButton{&ToolPanel, "SaveAsButton"};
    ui::Button CancelButton{&ToolPanel, "CancelButton"};
    ui::Label LabelProtect{&ToolPanel, "LabelProtect"};
    ui::Button SettingsButton{&ToolPanel, "SettingsButton"};

    ui::PageControl CropPages{this, "CropPages"};
    // Description
    ui::TabSheet SheetDescript{&CropPages, "SheetDescript"};
    ui::PageControl PageControlDescription{&SheetDescript, "PageControlDescription"};
    ui::TabSheet TabSheetPureDescript{&PageControlDescription, "TabSheetPureDescript"};
    ui::Label LabelFileName{&TabSheetPureDescript, "LabelFileName"};
    ui::Edit FileNameEdit{&TabSheetPureDescript, "FileNameEdit"};
    ui::Label LabelDescription{&TabSheetPureDescript, "LabelDescription"};
    ui::Edit CropDescriptionEdit{&TabSheetPureDescript, "CropDescriptionEdit"};
    ui::Label LabelCropKind{&TabSheetPureDescript, "LabelCropKind"};
    ui::TabSheet TabSheetWarning{&PageControlDescription, "TabSheetWarning"};
    ui::Label LabelWarning1{&TabSheetWarning, "LabelWarning1"};
    ui::Label LabelWarning2{&TabSheetWarning, "LabelWarning2"};
    ui::TabSheet TabSheetEditFields{&PageControlDescription, "TabSheetEditFields"};
    ui::Edit Edit1{&TabSheetEditFields, "Edit1"};
    ui::Label LabelEdit1{&TabSheetEditFields, "LabelEdit1"};
    ui::Edit Edit2{&TabSheetEditFields, "Edit2"};
    ui::Label LabelEdit2{&TabSheetEditFields, "LabelEdit2"};
    ui::GroupBox GroupBoxParamSet{&SheetDescript, "GroupBoxParamSet"};
    ui::RadioButton RadioSpecificParam{&GroupBoxParamSet, "RadioSpecificParam"};
    ui::RadioButton RadioAllParam{&GroupBoxParamSet, "RadioAllParam"};
    // Mode
    ui::TabSheet SheetMode{&CropPages, "SheetMode"};
    ui::GroupBox GroupBoxMode{&SheetMode, "GroupBoxMode"};
    ui::RadioButton RadioCalendarDays{&GroupBoxMode, "RadioCalendarDays"};
    ui::RadioButton RadioGDDays{&GroupBoxMode, "RadioGDDays"};
    ui::Label LabelModeDevelopment{&SheetMode, "LabelModeDevelopment"};
    // Development
    ui::TabSheet DevelopmentSheet{&CropPages, "DevelopmentSheet"};
    ui::PageControl DevPageControl{&DevelopmentSheet, "DevPageControl"};
    ui::TabSheet TabSheetCCo{&DevPageControl, "TabSheetCCo"};
    ui::GroupBox GroupBoxPlanting{&TabSheetCCo, "GroupBoxPlanting"};
    ui::RadioButton RadioSown{&GroupBoxPlanting, "RadioSown"};
    ui::RadioButton RadioTransplanted{&GroupBoxPlanting, "RadioTransplanted"};
    ui::RadioButton RadioRegrowth{&GroupBoxPlanting, "RadioRegrowth"};
    ui::Label LabelPlantDens{&TabSheetCCo, "LabelPlantDens"};
    ui::Edit EditPlantDens{&TabSheetCCo, "EditPlantDens"};
    ui::Label LabelPlantDensUnit{&TabSheetCCo, "LabelPlantDensUnit"};
    ui::Label LabelCoverSeedling{&TabSheetCCo, "LabelCoverSeedling"};
    ui::Edit EditCoverSeedling{&TabSheetCCo, "EditCoverSeedling"};
    ui::Label LabelCoverSeedlingUnit{&TabSheetCCo, "LabelCoverSeedlingUnit"};
    ui::Label LabelCCo{&TabSheetCCo, "LabelCCo"};
    ui::Edit EditCCo{&TabSheetCCo, "EditCCo"};
    ui::Label LabelCCoUnit{&TabSheetCCo, "LabelCCoUnit"};
    ui::SpinButton SpinButtonCCo{&TabSheetCCo, "SpinButtonCCo"};
    ui::ComboBox StartCanopySizeComboBox{&TabSheetCCo, "StartCanopySizeComboBox"};
    ui::Label LabelPlperm2{&TabSheetCCo, "LabelPlperm2"};
    ui::Button CCoButton{&TabSheetCCo, "CCoButton"};            // the plant density estimator
    ui::Panel PanelTransplant{&TabSheetCCo, "PanelTransplant"}; // a regrowing plant's size
    ui::Label LabelCoverTransplant{&PanelTransplant, "LabelCoverTransplant"};
    ui::Edit EditCoverTransplant{&PanelTransplant, "EditCoverTransplant"};
    ui::Label LabelCoverTransplantUnit{&PanelTransplant, "LabelCoverTransplantUnit"};
    ui::Label LabelDaysToCC1{&PanelTransplant, "LabelDaysToCC1"};
    ui::TabSheet CanopySheet{&DevPageControl, "CanopySheet"};
    ui::Label LabelCCx{&CanopySheet, "LabelCCx"};
    ui::Edit EditCCx{&CanopySheet, "EditCCx"};
    ui::SpinButton SpinButtonCCx{&CanopySheet, "SpinButtonCCx"};
    ui::Label LabelCCxUnit{&CanopySheet, "LabelCCxUnit"};
    ui::ComboBox MaximumCanopyComboBox{&CanopySheet, "MaximumCanopyComboBox"};
    ui::Label LabelL0{&CanopySheet, "LabelL0"};
    ui::Edit EditL0{&CanopySheet, "EditL0"};
    ui::SpinButton SpinButtonL0{&CanopySheet, "SpinButtonL0"};
    ui::Label LabelGDDL0{&CanopySheet, "LabelGDDL0"};
    ui::Label LabelL12{&CanopySheet, "LabelL12"};
    ui::Edit EditL12{&CanopySheet, "EditL12"};
    ui::SpinButton SpinButtonL12{&CanopySheet, "SpinButtonL12"};
    ui::Label LabelGDDL12{&CanopySheet, "LabelGDDL12"};
    ui::Label LabelL123{&CanopySheet, "LabelL123"};
    ui::Edit EditL123{&CanopySheet, "EditL123"};
    ui::SpinButton SpinButtonL123{&CanopySheet, "SpinButtonL123"};
    ui::Label LabelGDDL123{&CanopySheet, "LabelGDDL123"};
    ui::Label LabelL1234{&CanopySheet, "LabelL1234"};
    ui::Edit EditL1234{&CanopySheet, "EditL1234"};
    ui::SpinButton SpinButtonL1234{&CanopySheet, "SpinButtonL1234"};
    ui::Label LabelGDDL1234{&CanopySheet, "LabelGDDL1234"};
    ui::Image ImageCC{&CanopySheet, "ImageCC"}; // the canopy cover over the cycle
    ui::Image ImageCCAxis{&CanopySheet, "ImageCCAxis"};
    ui::Panel CGCPanel{&CanopySheet, "CGCPanel"};
    ui::Label LabelCGC{&CGCPanel, "LabelCGC"};
    ui::Edit EditCGC{&CGCPanel, "EditCGC"}; // shown when CGC is the input
    ui::SpinButton SpinButtonCGC{&CGCPanel, "SpinButtonCGC"};
    ui::Label LabelCGCValue{&CGCPanel, "LabelCGCValue"};
    ui::ComboBox CGCComboBox{&CGCPanel, "CGCComboBox"};
    ui::Button ButtonArrowUP{&CGCPanel, "ButtonArrowUP"};     // CGC becomes the input
    ui::Button ButtonArrowDown{&CGCPanel, "ButtonArrowDown"}; // the days to full canopy become the input
    ui::Panel PanelGDDCGC{&CanopySheet, "PanelGDDCGC"};
    ui::Label LabelGDDCGC{&PanelGDDCGC, "LabelGDDCGC"};
    ui::Edit EditGDDCGC{&PanelGDDCGC, "EditGDDCGC"};
    ui::SpinButton SpinButtonGDDCGC{&PanelGDDCGC, "SpinButtonGDDCGC"};
    ui::Label LabelGDDCGCUnit{&PanelGDDCGC, "LabelGDDCGCUnit"};
    ui::Panel CDCPanel{&CanopySheet, "CDCPanel"};
    ui::Label LabelCDC{&CDCPanel, "LabelCDC"};
    ui::Edit EditCDC{&CDCPanel, "EditCDC"};
    ui::SpinButton SpinButtonCDC{&CDCPanel, "SpinButtonCDC"};
    ui::Label LabelCDCUnit{&CDCPanel, "LabelCDCUnit"};
    ui::ComboBox CanopyDeclineComboBox{&CDCPanel, "CanopyDeclineComboBox"};
    ui::Label LabelL4{&CDCPanel, "LabelL4"};
    ui::Edit EditL4{&CDCPanel, "EditL4"};
    ui::SpinButton SpinButtonL4{&CDCPanel, "SpinButtonL4"};
    ui::Label LabelL4Value{&CDCPanel, "LabelL4Value"}; // the unit, or "not defined"
    ui::Label LabelGDDCDC{&CDCPanel, "LabelGDDCDC"};
    ui::Edit EditGDDCDC{&CDCPanel, "EditGDDCDC"};
    ui::Label LabelGDDCDCUnit{&CDCPanel, "LabelGDDCDCUnit"};
    // The limited set hides the coefficients: their classes in words stand where their panels would.
    ui::Label LabelClassCGC{&CanopySheet, "LabelClassCGC"};
    ui::Label LabelClassCDC{&CanopySheet, "LabelClassCDC"};
    // In the limited set, what each class is of: the row headings of the hidden panels.
    ui::Label LabelClassCGCTitle{&CanopySheet, "LabelClassCGCTitle"};
    ui::Label LabelClassCDCTitle{&CanopySheet, "LabelClassCDCTitle"};
    void ShowCanopyClassLabels();
    // The kind of crop, beside its caption on the description sheet.
    ui::Label SubKind0Label{&TabSheetPureDescript, "SubKind0Label"};
    // The stages as bars in proportion to the days to maturity, each with its days (CropUnitStageBars.cpp);
    // a bar is this wide for the whole cycle.
    static constexpr int StageBarWidth = 417;
    ui::Label Label1From{&CanopySheet, "Label1From"};
    ui::Label GerminationLabel{&CanopySheet, "GerminationLabel"};
    ui::Shape ShapeEmergence{&CanopySheet, "ShapeEmergence"};
    ui::Label LGerminationLabel{&CanopySheet, "LGerminationLabel"};
    ui::Label LabelMaxCanopy{&CanopySheet, "LabelMaxCanopy"};
    ui::Shape ShapeFullCanopy{&CanopySheet, "ShapeFullCanopy"};
    ui::Label LMaxCanopyLabel{&CanopySheet, "LMaxCanopyLabel"};
    ui::Label LabelSenescence{&CanopySheet, "LabelSenescence"};
    ui::Shape ShapeSenescence{&CanopySheet, "ShapeSenescence"};
    ui::Label LSenescenceLabel{&CanopySheet, "LSenescenceLabel"};
    ui::Label LabelEndCycle{&CanopySheet, "LabelEndCycle"};
    ui::Shape ShapeSeason{&CanopySheet, "ShapeSeason"}; // the whole cycle, the scale of the other bars
    ui::Label LSeasonLabel{&CanopySheet, "LSeasonLabel"};
    // The four stages the cycle divides into, and the length of the cycle (the stages need not fill it).
    ui::Label LabelCal3{&CanopySheet, "LabelCal3"};
    ui::Label LabelCal4{&CanopySheet, "LabelCal4"};
    ui::Label LabelCal5{&CanopySheet, "LabelCal5"};
    ui::Label LabelCal6{&CanopySheet, "LabelCal6"};
    ui::Label LabelCal7{&CanopySheet, "LabelCal7"};
    ui::Label LabelIni3{&CanopySheet, "LabelIni3"};
    ui::Label LabelDev3{&CanopySheet, "LabelDev3"};
    ui::Label LabelMid3{&CanopySheet, "LabelMid3"};
    ui::Label LabelEnd3{&CanopySheet, "LabelEnd3"};
    ui::Label LabelCal8{&CanopySheet, "LabelCal8"};
    ui::Label LabelCal9{&CanopySheet, "LabelCal9"};
    ui::Label LabelCal10{&CanopySheet, "LabelCal10"};
    ui::Label LabelCal11{&CanopySheet, "LabelCal11"};
    ui::Label LabelCycleLength{&CanopySheet, "LabelCycleLength"};
    ui::Label TotLabel{&CanopySheet, "TotLabel"};
    ui::Label LabelCal13{&CanopySheet, "LabelCal13"};
    ui::TabSheet TabSheetFlower{&DevPageControl, "TabSheetFlower"};
    // The full set's frames of the determinancy and of the build-up in days after flowering, and the blank
    // the limited set shows in the build-up's place; made before what they frame, so as to lie under it.
    ui::Panel PanelDeterminancy{&TabSheetFlower, "PanelDeterminancy"};
    ui::Panel PanelBuildingHI{&TabSheetFlower, "PanelBuildingHI"};
    ui::Panel Panelblank{&TabSheetFlower, "Panelblank"};
    ui::CheckBox CheckBoxDeterminancy{&PanelDeterminancy, "CheckBoxDeterminancy"};
    ui::Label LabelBUpHIday{&TabSheetFlower, "LabelBUpHIday"};
    ui::TabSheet TabSheetRoot{&DevPageControl, "TabSheetRoot"};
    ui::Image ImageRoot{&TabSheetRoot, "ImageRoot"};
    ui::Label LabelRootNote{&TabSheetRoot, "LabelRootNote"}; // why the chart is only a frame
    ui::Label LabelZrate{&TabSheetRoot, "LabelZrate"};
    // The sheets of the remaining parameters; their fields are laid out from the field table
    // (CropUnitSheets.cpp).
    ui::TabSheet ETSheet{&CropPages, "ETSheet"};
    ui::Image ImageKc{&ETSheet, "ImageKc"}; // transpiration and evaporation coefficients over the cycle
    ui::Label LabelKcChart{&ETSheet, "LabelKcChart"};
    ui::Label LabelKcNote{&ETSheet, "LabelKcNote"}; // why the chart is only a frame
    // The shares of the root zone's quarters in the maximum extraction (CropUnitCharts.cpp).
    ui::GroupBox GroupBoxShares{&ETSheet, "GroupBoxShares"};
    ui::Label LabelP1{&GroupBoxShares, "LabelP1"};
    ui::Label LabelP2{&GroupBoxShares, "LabelP2"};
    ui::Label LabelP3{&GroupBoxShares, "LabelP3"};
    ui::Label LabelP4{&GroupBoxShares, "LabelP4"};
    ui::Gauge GaugeP1{&GroupBoxShares, "GaugeP1"};
    ui::Gauge GaugeP2{&GroupBoxShares, "GaugeP2"};
    ui::Gauge GaugeP3{&GroupBoxShares, "GaugeP3"};
    ui::Gauge GaugeP4{&GroupBoxShares, "GaugeP4"};
    ui::SpinButton SpinButtonP1{&GroupBoxShares, "SpinButtonP1"};
    ui::CheckBox CheckBoxProcent{&GroupBoxShares, "CheckBoxProcent"}; // keep the top/bottom ratio
    ui::Label LabelEToMax{&GroupBoxShares, "LabelEToMax"};
    ui::TabSheet ProductionSheet{&CropPages, "ProductionSheet"};
    // Its pages: water productivity, harvest index, water content of the fresh yield, and the yield the
    // crop gives without water stress.
    ui::PageControl PageControlProduction{&ProductionSheet, "PageControlProduction"};
    ui::TabSheet CWPtabsheet{&PageControlProduction, "CWPtabsheet"};
    ui::TabSheet HItabSheet{&PageControlProduction, "HItabSheet"};
    ui::TabSheet TabSheetDryMatter{&PageControlProduction, "TabSheetDryMatter"};
    ui::TabSheet TabSheetProductionSim{&PageControlProduction, "TabSheetProductionSim"};
    // WP* in tonnes per hectare; in the limited set panels cover its field and spin (read-only there).
    ui::Label LabelWPton{&CWPtabsheet, "LabelWPton"};
    ui::Label LabelWPtonUnit{&CWPtabsheet, "LabelWPtonUnit"};
    ui::Panel PanelShield1WP{&CWPtabsheet, "PanelShield1WP"};
    ui::Panel PanelShield2WP{&CWPtabsheet, "PanelShield2WP"};
    // What adjusts WP*: a lower WP in yield formation, and the crop's performance under elevated CO2,
    // each in a box its button opens.
    ui::Button ButtonWPy{&CWPtabsheet, "ButtonWPy"};
    ui::Button AdaptedButton{&CWPtabsheet, "AdaptedButton"};
    // The sink strength beside its button, joined to it and underlined.
    ui::Shape ShapePerf1{&CWPtabsheet, "ShapePerf1"};
    ui::Shape ShapePerf2{&CWPtabsheet, "ShapePerf2"};
    ui::GroupBox GroupBoxWPy{&CWPtabsheet, "GroupBoxWPy"};
    ui::Button CloseWPyButton{&GroupBoxWPy, "CloseWPyButton"};
    ui::GroupBox AdaptedBox{&CWPtabsheet, "AdaptedBox"};
    ui::Button CloseAdaptButton{&AdaptedBox, "CloseAdaptButton"};
    ui::Panel PanelCO2{&CWPtabsheet, "PanelCO2"};  // WP* against CO2
    ui::Image ChartWPCO2{&PanelCO2, "ChartWPCO2"}; // WP against CO2 (300 to 550 ppm)
    ui::Label LabelWPCO2{&PanelCO2, "LabelWPCO2"};
    // The CO2 axis runs to 550 ppm or, with a warning, to 800 ppm; the mark stands at the reference.
    ui::ComboBox ComboBoxCO2max{&PanelCO2, "ComboBoxCO2max"};
    ui::Label Labelppm1{&PanelCO2, "Labelppm1"};
    ui::Label Labelppm2{&PanelCO2, "Labelppm2"};
    ui::Label Labelppm3{&PanelCO2, "Labelppm3"};
    ui::Label Labelppm4{&PanelCO2, "Labelppm4"};
    ui::Shape ShapeRefCO2{&PanelCO2, "ShapeRefCO2"};
    ui::Panel PanelWarningCO2{&PanelCO2, "PanelWarningCO2"};
    ui::Label LabelCO2warning{&PanelWarningCO2, "LabelCO2warning"};
    // The dry matter of the fresh yield: specified or not, its composition, and what is usual per kind.
    ui::GroupBox GroupBoxDryMatter{&TabSheetDryMatter, "GroupBoxDryMatter"};
    ui::RadioButton RadioDMnot{&GroupBoxDryMatter, "RadioDMnot"};
    ui::RadioButton RadioDMyes{&GroupBoxDryMatter, "RadioDMyes"};
    ui::Shape ShapeDMC{&TabSheetDryMatter, "ShapeDMC"}; // joins "specified" to the composition
    ui::GroupBox GroupBoxDCM{&TabSheetDryMatter, "GroupBoxDCM"};
    ui::Gauge GaugeFYield{&GroupBoxDCM, "GaugeFYield"}; // dry matter of the fresh yield
    ui::Label LabelGaugeDry{&GroupBoxDCM, "LabelGaugeDry"};
    ui::Label LabelGaugeWater{&GroupBoxDCM, "LabelGaugeWater"};
    ui::Button BitBtnFYield{&TabSheetDryMatter, "BitBtnFYield"};
    ui::Panel PanelFYield{&TabSheetDryMatter, "PanelFYield"};
    ui::Label LabelIndicative{&PanelFYield, "LabelIndicative"};
    ui::Label LabelFYieldKinds{&PanelFYield, "LabelFYieldKinds"};
    ui::Button BitBtnFYieldClose{&PanelFYield, "BitBtnFYieldClose"};
    ui::TabSheet TabSheetStress{&CropPages, "TabSheetStress"};
    // Around the Sum(ETo) of a dormant period (a field of the field table).
    ui::GroupBox GroupBoxRecovery{&TabSheetStress, "GroupBoxRecovery"};
    ui::GroupBox AdjustmentpBox{&TabSheetStress, "AdjustmentpBox"};
    ui::RadioButton RadioNoCor{&AdjustmentpBox, "RadioNoCor"};
    ui::RadioButton RadioZEMCor{&AdjustmentpBox, "RadioZEMCor"};
    // The water stress coefficients against the depletion: canopy expansion, stomatal closure, early
    // senescence, pollination.
    ui::Image ImageStress{&TabSheetStress, "ImageStress"};
    // Beside the classes of p-exp, p-sto and p-sen: their thresholds move with the day's ETo.
    ui::Panel PanelEToC1{&TabSheetStress, "PanelEToC1"};
    ui::Panel PanelEToC2{&TabSheetStress, "PanelEToC2"};
    ui::Panel PanelEToC3{&TabSheetStress, "PanelEToC3"};
    ui::Label LabelEToC1{&PanelEToC1, "LabelEToC1"};
    ui::Label LabelEToC2{&PanelEToC2, "LabelEToC2"};
    ui::Label LabelEToC3{&PanelEToC3, "LabelEToC3"};
    ui::Image ImageStressLeaf{&TabSheetStress, "ImageStressLeaf"};
    ui::Image ImageStressSen{&TabSheetStress, "ImageStressSen"};
    ui::Image ImageStressPol{&TabSheetStress, "ImageStressPol"};
    ui::Label LabelStressLeaf{&TabSheetStress, "LabelStressLeaf"};
    ui::Label LabelStress{&TabSheetStress, "LabelStress"};
    ui::Label LabelStressSen{&TabSheetStress, "LabelStressSen"};
    ui::Label LabelStressPol{&TabSheetStress, "LabelStressPol"};
    ui::TabSheet TabSheetStressTemp{&CropPages, "TabSheetStressTemp"};
    ui::TabSheet TabSheetSalinity{&CropPages, "TabSheetSalinity"};
    ui::Button HIadjustButton2{&HItabSheet, "HIadjustButton2"};
    ui::Label LabelHIadjust{&HItabSheet, "LabelHIadjust"};
    ui::Label LabelHIx{&HItabSheet, "LabelHIx"};
    // The crop's cycle (and its degree-days in degree-day mode) above what it produces.
    ui::GroupBox GroupBoxCrop{&TabSheetProductionSim, "GroupBoxCrop"};
    ui::Label LabelLengthGCycle{&GroupBoxCrop, "LabelLengthGCycle"};
    ui::Panel PanelGDD{&GroupBoxCrop, "PanelGDD"};
    ui::Label LabelGDDCycle{&PanelGDD, "LabelGDDCycle"};
    ui::GroupBox GroupBoxProduction{&TabSheetProductionSim, "GroupBoxProduction"}; // without water stress
    ui::GroupBox GroupBoxBbis{&GroupBoxProduction, "GroupBoxBbis"};
    ui::GroupBox GroupBoxYbis{&GroupBoxProduction, "GroupBoxYbis"};
    ui::Label LabelWPadj{&GroupBoxProduction, "LabelWPadj"};
    ui::Label LabelSumTr{&GroupBoxProduction, "LabelSumTr"};
    ui::Label LabelBpot{&GroupBoxBbis, "LabelBpot"};
    ui::Label LabelHItris{&GroupBoxProduction, "LabelHItris"};
    ui::Label LabelYdry{&GroupBoxYbis, "LabelYdry"};
    ui::Label LabelYfresh{&GroupBoxYbis, "LabelYfresh"};
    // Beside the production: the drop of WP in yield formation and the cold stress on transpiration in
    // the cycle.
    ui::Label LabelWPdrop{&GroupBoxProduction, "LabelWPdrop"};
    ui::Label LabelColdCycle{&GroupBoxProduction, "LabelColdCycle"};
    ui::Image ImageColdCycle{&GroupBoxProduction, "ImageColdCycle"};
    ui::TabSheet SheetBiomassAffected{&CropPages, "SheetBiomassAffected"};
    ui::Button CalibrationSFButton{&SheetBiomassAffected, "CalibrationSFButton"};
    ui::Label LabelRelation{&SheetBiomassAffected, "LabelRelation"};
    ui::Image ImageRelationship{&SheetBiomassAffected, "ImageRelationship"}; // stress against biomass
    ui::Label LabelRelationNote{&SheetBiomassAffected, "LabelRelationNote"};
    // What the stress level chosen on the right leaves of CGC, CCx and WP, and WP over the cycle.
    ui::Label LCGCout{&SheetBiomassAffected, "LCGCout"};
    ui::Label LCCxOut{&SheetBiomassAffected, "LCCxOut"};
    ui::Label LWPOut{&SheetBiomassAffected, "LWPOut"};
    ui::Label LabelWPSF{&SheetBiomassAffected, "LabelWPSF"};
    ui::Image ImageWPSF{&SheetBiomassAffected, "ImageWPSF"};
    ui::TabSheet TabGrowingPeriod{&CropPages, "TabGrowingPeriod"};
    ui::Label LabelFirstDay{&TabGrowingPeriod, "LabelFirstDay"};
    ui::ComboBox ComboDay{&TabGrowingPeriod, "ComboDay"};
    ui::ComboBox ComboMonth{&TabGrowingPeriod, "ComboMonth"};
    ui::Edit EditYear{&TabGrowingPeriod, "EditYear"};
    ui::Label LabelStageDates{&TabGrowingPeriod, "LabelStageDates"}; // the frame of the stage rows
    // A stage a row: its name, its date and a spin that moves it by a day as the stage's own spin does.
    ui::Label LabelDateEmergence{&TabGrowingPeriod, "LabelDateEmergence"};
    ui::Label EmergenceDateLabel{&TabGrowingPeriod, "EmergenceDateLabel"};
    ui::SpinButton SpinDateEmergence{&TabGrowingPeriod, "SpinDateEmergence"};
    ui::Label LabelDateFull{&TabGrowingPeriod, "LabelDateFull"};
    ui::Label MaxCoverDateLabel{&TabGrowingPeriod, "MaxCoverDateLabel"};
    ui::SpinButton SpinDateFull{&TabGrowingPeriod, "SpinDateFull"};
    ui::Label LabelDateFlor{&TabGrowingPeriod, "LabelDateFlor"};
    ui::Label FlorTubLabel{&TabGrowingPeriod, "FlorTubLabel"};
    ui::SpinButton SpinDateFlor{&TabGrowingPeriod, "SpinDateFlor"};
    ui::Label LabelDateEndF{&TabGrowingPeriod, "LabelDateEndF"};
    ui::Label EndFloDateLabel{&TabGrowingPeriod, "EndFloDateLabel"};
    ui::SpinButton SpinDateEndF{&TabGrowingPeriod, "SpinDateEndF"};
    ui::Label LabelDateYF{&TabGrowingPeriod, "LabelDateYF"};
    ui::Label MaturityDateLabel{&TabGrowingPeriod, "MaturityDateLabel"}; // end of the HI build-up
    ui::SpinButton SpinDateYF{&TabGrowingPeriod, "SpinDateYF"};
    ui::Label LabelCalendarZr{&TabGrowingPeriod, "LabelCalendarZr"};
    ui::Label ZmaxDateLabel{&TabGrowingPeriod, "ZmaxDateLabel"};
    ui::SpinButton SpinDateLZmax{&TabGrowingPeriod, "SpinDateLZmax"};
    ui::Label LabelDateSenes{&TabGrowingPeriod, "LabelDateSenes"};
    ui::Label StartSenesenceDateLabel{&TabGrowingPeriod, "StartSenesenceDateLabel"};
    ui::SpinButton SpinDateSenes{&TabGrowingPeriod, "SpinDateSenes"};
    ui::Label LabelDateMat{&TabGrowingPeriod, "LabelDateMat"};
    ui::Label HarvestDateLabel{&TabGrowingPeriod, "HarvestDateLabel"};
    ui::SpinButton SpinDateMat{&TabGrowingPeriod, "SpinDateMat"};
    // Over the stage rows, what day 1 is; a dot leader from each row's caption to its date; in calendar
    // days, why the degree-day column is empty; the stages of the crop coefficient on request.
    ui::Label LabelIniCrop{&TabGrowingPeriod, "LabelIniCrop"};
    ui::Label LabelAppearDot{&TabGrowingPeriod, "LabelAppearDot"};
    ui::Label LabelFullDot{&TabGrowingPeriod, "LabelFullDot"};
    ui::Label LabelTubFlorDot{&TabGrowingPeriod, "LabelTubFlorDot"};
    ui::Label LabelLFloDot{&TabGrowingPeriod, "LabelLFloDot"};
    ui::Label LabelLYieldDot{&TabGrowingPeriod, "LabelLYieldDot"};
    ui::Label LabelCalendarZrDot{&TabGrowingPeriod, "LabelCalendarZrDot"};
    ui::Label LabelSenesDot{&TabGrowingPeriod, "LabelSenesDot"};
    ui::Label LabelMatDot{&TabGrowingPeriod, "LabelMatDot"};
    ui::Label NoGDDLabelbis{&TabGrowingPeriod, "NoGDDLabelbis"};
    ui::Button BitBtnStages{&TabGrowingPeriod, "BitBtnStages"};
    ui::Panel GSPanel3{&TabGrowingPeriod, "GSPanel3"};
    ui::Label LabelGSTitle{&GSPanel3, "LabelGSTitle"};
    ui::Label LabelGSIni{&GSPanel3, "LabelGSIni"};
    ui::Label LabelGSDev{&GSPanel3, "LabelGSDev"};
    ui::Label LabelGSMid{&GSPanel3, "LabelGSMid"};
    ui::Label LabelGSEnd{&GSPanel3, "LabelGSEnd"};
    ui::Label LabelIni3bis{&GSPanel3, "LabelIni3bis"};
    ui::Label LabelDev3bis{&GSPanel3, "LabelDev3bis"};
    ui::Label LabelMid3bis{&GSPanel3, "LabelMid3bis"};
    ui::Label LabelEnd3bis{&GSPanel3, "LabelEnd3bis"};
    ui::Button ClosePanel3Button{&GSPanel3, "ClosePanel3Button"};
    // The canopy sheet's degree-day column in calendar days.
    ui::Label NoGDDLabel{&CanopySheet, "NoGDDLabel"};
    // The onset of the calendar file of the environment, when there is one.
    ui::Panel PanelCalendarFile{&TabGrowingPeriod, "PanelCalendarFile"};
    ui::Label LabelOnsetRule{&PanelCalendarFile, "LabelOnsetRule"};
    ui::Label LabelOnsetDate{&PanelCalendarFile, "LabelOnsetDate"};

    // The response charts of the flowering, water stress, temperature, salinity and soil fertility sheets
    // (CropUnitStressCharts.cpp). A chart that needs a value the crop does not have keeps its frame and
    // says why in its note.
    ui::Label LabelHIChart{&TabSheetFlower, "LabelHIChart"};
    ui::Image ChartHI{&TabSheetFlower, "ChartHI"}; // harvest index from yield formation to maturity
    ui::Label LabelHIfinal{&TabSheetFlower, "LabelHIfinal"};
    ui::Label LabelHIWarning{&TabSheetFlower, "LabelHIWarning"};
    ui::Label LabelToEarlyHarvested{&TabSheetFlower, "LabelToEarlyHarvested"};
    ui::Shape ShapeHI{&TabSheetFlower, "ShapeHI"}; // the highest harvest index on the chart
    // Under the chart, on its scale: flowering, the lag phase of the build-up and the ripening after it.
    ui::Shape ShapeFlowering{&TabSheetFlower, "ShapeFlowering"};
    ui::Label LabelFloweringBar{&TabSheetFlower, "LabelFloweringBar"};
    ui::Shape ShapeLagPhase{&TabSheetFlower, "ShapeLagPhase"};
    ui::Label LabelLagPhaseBar{&TabSheetFlower, "LabelLagPhaseBar"};
    ui::Shape ShapeRipening{&TabSheetFlower, "ShapeRipening"};
    ui::Label LabelRipeningBar{&TabSheetFlower, "LabelRipeningBar"};
    // The days the harvest index builds up in, their end over the chart and HIo reached there.
    ui::Shape ShapeNrDaysHI{&TabSheetFlower, "ShapeNrDaysHI"};
    ui::Label LabelNrDaysHIBar{&TabSheetFlower, "LabelNrDaysHIBar"};
    ui::Shape ShapeNrDaysHILine{&TabSheetFlower, "ShapeNrDaysHILine"};
    ui::Label LabelHIo6{&TabSheetFlower, "LabelHIo6"};
    // How much of the build-up water stress after flowering can still act on: vegetative growth and
    // stomatal closure.
    ui::Label LabelVeg{&TabSheetFlower, "LabelVeg"};
    ui::Gauge GaugeVeg{&TabSheetFlower, "GaugeVeg"};
    ui::Label LabelClassveg{&TabSheetFlower, "LabelClassveg"};
    ui::Label LabelSto{&TabSheetFlower, "LabelSto"};
    ui::Gauge GaugeSto{&TabSheetFlower, "GaugeSto"};
    ui::Label LabelClassSto{&TabSheetFlower, "LabelClassSto"};
    ui::Label LabelAero{&TabSheetStress, "LabelAero"};
    ui::Image ChartAero{&TabSheetStress, "ChartAero"};
    ui::Label LabelAeroNote{&TabSheetStress, "LabelAeroNote"};
    // Temperature sheet (CropUnitTemperature.cpp): the thresholds of development over the degree-days of
    // each day, the cold stress on transpiration beside them, pollination below. GroupBoxPollination holds
    // all that only a flowering crop has.
    ui::GroupBox GroupBoxTThres{&TabSheetStressTemp, "GroupBoxTThres"}; // Tbase and Tupper
    ui::Panel GroupBoxPollination{&TabSheetStressTemp, "GroupBoxPollination"};
    ui::GroupBox GroupBoxTcold{&GroupBoxPollination, "GroupBoxTcold"};
    ui::RadioButton RadioTcoldOFF{&GroupBoxTcold, "RadioTcoldOFF"};
    ui::RadioButton RadioTcoldON{&GroupBoxTcold, "RadioTcoldON"};
    ui::Label LabelKsCold{&GroupBoxTcold, "LabelKsCold"};
    ui::Image ImageKsCold{&GroupBoxTcold, "ImageKsCold"};
    ui::Label LabelFailCold{&GroupBoxTcold, "LabelFailCold"};
    ui::Label LabelTnn{&GroupBoxTcold, "LabelTnn"};
    ui::Label LabelT28{&GroupBoxTcold, "LabelT28"}; // in place of the chart while not considered
    ui::GroupBox GroupBoxTheat{&GroupBoxPollination, "GroupBoxTheat"};
    ui::RadioButton RadioTheatOFF{&GroupBoxTheat, "RadioTheatOFF"};
    ui::RadioButton RadioTheatON{&GroupBoxTheat, "RadioTheatON"};
    ui::Label LabelKsHeat{&GroupBoxTheat, "LabelKsHeat"};
    ui::Image ImageKsHeat{&GroupBoxTheat, "ImageKsHeat"};
    ui::Label LabelFailHeat{&GroupBoxTheat, "LabelFailHeat"};
    ui::Label LabelTxx{&GroupBoxTheat, "LabelTxx"};
    ui::Label LabelT28bis{&GroupBoxTheat, "LabelT28bis"};
    // The excess of potential fruits again, in step with its field on the water stress sheet.
    ui::Label LabelExcessBis{&GroupBoxPollination, "LabelExcessBis"};
    ui::ComboBox ComboBoxExcessBis{&GroupBoxPollination, "ComboBoxExcessBis"};
    ui::Label LabelfExcessBis{&GroupBoxPollination, "LabelfExcessBis"};
    // The water stress sheet's Ks scale and depletion axis; "not considered" where the salinity and
    // fertility responses are switched off.
    ui::Label LabelWat15{&TabSheetStress, "LabelWat15"};
    ui::Label LabelWat20{&TabSheetStress, "LabelWat20"};
    ui::Label LabelWAT104{&TabSheetStress, "LabelWAT104"};
    ui::Label LabelSalt16{&TabSheetSalinity, "LabelSalt16"};
    ui::Label LabelSF58{&SheetBiomassAffected, "LabelSF58"};
    ui::Control& TemperatureFieldParent(const std::string& name, ui::Control& sheet);
    void BuildTemperatureSheet();
    void BuildModeSheet();
    void TSPageControlOpened();
    void SwitchTemperatureField(const char* name, bool on);
    void ShowTemperatureSwitches();
    void SetTemperatureSheetCaptions();
    void ShowModeSheetThresholds();
    void SetWindowTexts(); // last of the captions: the texts many sheets and both editors share
    void SetSymbolHints();
    ui::GroupBox GroupBoxGDD{&TabSheetStressTemp, "GroupBoxGDD"};
    ui::GroupBox GroupBoxTrange{&GroupBoxGDD, "GroupBoxTrange"};
    ui::RadioButton RadioRangeCycle1{&GroupBoxTrange, "RadioRangeCycle1"};
    ui::RadioButton RadioRangeFile1{&GroupBoxTrange, "RadioRangeFile1"};
    ui::Label LabelGDDTop{&GroupBoxGDD, "LabelGDDTop"};
    ui::Image ChartGDD{&GroupBoxGDD, "ChartGDD"};
    ui::Label LabelTemp1{&GroupBoxGDD, "LabelTemp1"};
    ui::Label LabelTempN{&GroupBoxGDD, "LabelTempN"};
    ui::Shape ShapeCycle1{&GroupBoxGDD, "ShapeCycle1"}; // the crop cycle within the period
    // The degree-day axis: its top, three quarters, half, quarter and zero.
    ui::Label L44{&GroupBoxGDD, "L44"};
    ui::Label L34{&GroupBoxGDD, "L34"};
    ui::Label L24{&GroupBoxGDD, "L24"};
    ui::Label L14{&GroupBoxGDD, "L14"};
    ui::Label L00{&GroupBoxGDD, "L00"};
    ui::GroupBox GroupBoxTstress{&TabSheetStressTemp, "GroupBoxTstress"};
    ui::RadioButton RadioGDlowOFF{&GroupBoxTstress, "RadioGDlowOFF"};
    ui::RadioButton RadioGDlowON{&GroupBoxTstress, "RadioGDlowON"};
    ui::PageControl PageControlTempTransp{&GroupBoxTstress, "PageControlTempTransp"};
    ui::TabSheet TabSheetKsCurveTransp{&PageControlTempTransp, "TabSheetKsCurveTransp"};
    ui::TabSheet TabSheetColdStressTransp{&PageControlTempTransp, "TabSheetColdStressTransp"};
    ui::Image ChartfGDD{&TabSheetKsCurveTransp, "ChartfGDD"};   // transpiration against the growing degrees
    ui::Label LabelTplus{&TabSheetKsCurveTransp, "LabelTplus"}; // the end of its axis
    ui::Panel PanelT1{&TabSheetKsCurveTransp, "PanelT1"};       // over the chart while not considered
    ui::Panel PanelT2{&TabSheetColdStressTransp, "PanelT2"};
    ui::Panel PanelNoColdTranpStress{&TabSheetColdStressTransp, "PanelNoColdTranpStress"};
    ui::Label LabelT9{&TabSheetKsCurveTransp, "LabelT9"}; // the Ks scale of the curve
    ui::Label LabelT10{&TabSheetKsCurveTransp, "LabelT10"};
    // The degree-days for full transpiration on the 0 to 20 scale of ChartfGDD: a line, a dot under it
    // and a bar from zero.
    ui::Shape ShapeGDDup{&TabSheetKsCurveTransp, "ShapeGDDup"};
    ui::Shape ShapeGDDup2{&TabSheetKsCurveTransp, "ShapeGDDup2"};
    ui::Shape ShapeRed{&TabSheetKsCurveTransp, "ShapeRed"};
    ui::Label LabelfGDD{&TabSheetKsCurveTransp, "LabelfGDD"};
    ui::RadioButton RadioRangeCycle2{&TabSheetColdStressTransp, "RadioRangeCycle2"};
    ui::RadioButton RadioRangeFile2{&TabSheetColdStressTransp, "RadioRangeFile2"};
    ui::Image ChartColdStress{&TabSheetColdStressTransp, "ChartColdStress"};
    ui::Label LabelTemp1bis{&TabSheetColdStressTransp, "LabelTemp1bis"};
    ui::Label LabelTempNbis{&TabSheetColdStressTransp, "LabelTempNbis"};
    ui::Shape ShapeCycle2{&TabSheetColdStressTransp, "ShapeCycle2"};
    ui::Label LabelColdNote{&TabSheetColdStressTransp, "LabelColdNote"};
    // The excess of potential fruits explained beside the pollination stresses, opening
    // in the free space below them; it opens and closes with the one of the production sheet.
    ui::Button FruitButtonBis{&GroupBoxPollination, "FruitButtonBis"};
    ui::Panel PanelExcessBis{&TabSheetStressTemp, "PanelExcessBis"};
    ui::GroupBox GroupBoxExcessBis{&PanelExcessBis, "GroupBoxExcessBis"};
    ui::Label LabelExcessInfoBis{&GroupBoxExcessBis, "LabelExcessInfoBis"};
    ui::Button ClosePotFruitBis{&GroupBoxExcessBis, "ClosePotFruitBis"};
    ui::GroupBox GroupBoxCVgdd{&SheetMode, "GroupBoxCVgdd"}; // reached in both sets
    ui::ComboBox ComboBoxCV4{&GroupBoxCVgdd, "ComboBoxCV4"}; // top of the scale, 20 to 100 %
    ui::Label LabelInfoYears{&GroupBoxCVgdd, "LabelInfoYears"};
    ui::Button ButtonPlotCVgdd{&GroupBoxCVgdd, "ButtonPlotCVgdd"};
    ui::Button BitBtnCloseCV{&GroupBoxCVgdd, "BitBtnCloseCV"};
    ui::Image ChartCVgdd{&GroupBoxCVgdd, "ChartCVgdd"};
    ui::Label LabelCV1{&GroupBoxCVgdd, "LabelCV1"}; // a quarter, half and three quarters of the scale
    ui::Label LabelCV2{&GroupBoxCVgdd, "LabelCV2"};
    ui::Label LabelCV3{&GroupBoxCVgdd, "LabelCV3"};
    ui::Image ImageMonths{&GroupBoxCVgdd, "ImageMonths"}; // the months of the cycle in green
    ui::Label LabelCVNote{&GroupBoxCVgdd, "LabelCVNote"};
    // Salinity: the switch, then two pages: the crop's tolerance, and its response at a soil salinity
    // the user chooses (canopy cover, and stomata in the water of a soil horizon).
    ui::RadioButton RadioSaltOff{&TabSheetSalinity, "RadioSaltOff"};
    ui::RadioButton RadioSaltON{&TabSheetSalinity, "RadioSaltON"};
    ui::Label LabelSaltNote{&TabSheetSalinity, "LabelSaltNote"};
    ui::Panel PanelSalt{&TabSheetSalinity, "PanelSalt"};
    ui::PageControl PageControlSalt{&PanelSalt, "PageControlSalt"};
    ui::TabSheet TabSheetKs{&PageControlSalt, "TabSheetKs"};
    ui::GroupBox GroupBoxSalt1{&TabSheetKs, "GroupBoxSalt1"};
    ui::Label LabelSaltChart{&GroupBoxSalt1, "LabelSaltChart"};
    ui::Image ImageSalt{&GroupBoxSalt1, "ImageSalt"}; // Ks against ECe
    // The thresholds on the scale, named above their marks, and the range without stress under it.
    ui::Label LabelECeLower{&GroupBoxSalt1, "LabelECeLower"};
    ui::Label LabelECeUpper{&GroupBoxSalt1, "LabelECeUpper"};
    ui::Shape ShapeECemin{&GroupBoxSalt1, "ShapeECemin"};
    ui::Shape ShapeECemax{&GroupBoxSalt1, "ShapeECemax"};
    ui::Shape ShapeSalt{&GroupBoxSalt1, "ShapeSalt"};
    // The scale of ImageSalt at 10, 20, ... 50 dS/m (those beyond its top hidden) and its top.
    ui::Shape ShapeEC10{&GroupBoxSalt1, "ShapeEC10"};
    ui::Shape ShapeEC20{&GroupBoxSalt1, "ShapeEC20"};
    ui::Shape ShapeEC30{&GroupBoxSalt1, "ShapeEC30"};
    ui::Shape ShapeEC40{&GroupBoxSalt1, "ShapeEC40"};
    ui::Shape ShapeEC50{&GroupBoxSalt1, "ShapeEC50"};
    ui::Label LabelEC10{&GroupBoxSalt1, "LabelEC10"};
    ui::Label LabelEC20{&GroupBoxSalt1, "LabelEC20"};
    ui::Label LabelEC30{&GroupBoxSalt1, "LabelEC30"};
    ui::Label LabelEC40{&GroupBoxSalt1, "LabelEC40"};
    ui::Label LabelEC50{&GroupBoxSalt1, "LabelEC50"};
    ui::Label LabelECetop2{&GroupBoxSalt1, "LabelECetop2"};
    ui::TabSheet TabSheetSaltResponse{&PageControlSalt, "TabSheetSaltResponse"};
    ui::PageControl PageControlSaltResp{&TabSheetSaltResponse, "PageControlSaltResp"};
    ui::TabSheet TabSheetSaltCC{&PageControlSaltResp, "TabSheetSaltCC"};
    ui::Panel PanelSalt1{&TabSheetSaltCC, "PanelSalt1"};
    ui::Label LabelECe{&TabSheetSaltCC, "LabelECe"};
    ui::Edit EditECe{&TabSheetSaltCC, "EditECe"}; // not stored: the soil salinity to preview
    ui::SpinButton SpinECe{&TabSheetSaltCC, "SpinECe"};
    ui::Label LabelECeUnit{&TabSheetSaltCC, "LabelECeUnit"};
    ui::Label LabelSaltStress{&TabSheetSaltCC, "LabelSaltStress"};
    ui::Gauge GaugeSaltStress{&TabSheetSaltCC, "GaugeSaltStress"};
    ui::Label LabelCCxRed{&TabSheetSaltCC, "LabelCCxRed"};
    ui::Label LabelCCSSChart{&TabSheetSaltCC, "LabelCCSSChart"};
    ui::Image ChartCCSS{&TabSheetSaltCC, "ChartCCSS"};
    ui::Image ChartGSSS{&TabSheetSaltCC, "ChartGSSS"};
    // How the canopy distortion is calibrated, with the CCx reduction the trial seasons give.
    ui::Button BitBtnCalibCCsalt{&TabSheetSaltCC, "BitBtnCalibCCsalt"};
    ui::Panel PanelCCdistortion{&TabSheetSaltCC, "PanelCCdistortion"};
    ui::Label LabelCalibCCsalt{&PanelCCdistortion, "LabelCalibCCsalt"};
    ui::Button CCxSaltButton{&PanelCCdistortion, "CCxSaltButton"};
    ui::Button BitBtnCloseSaltCalib{&PanelCCdistortion, "BitBtnCloseSaltCalib"};
    ui::GroupBox GroupBoxCCxSalt{&TabSheetSaltCC, "GroupBoxCCxSalt"};
    ui::Label LabelCCxSaltChart{&GroupBoxCCxSalt, "LabelCCxSaltChart"};
    ui::Image ImageCCxSalt{&GroupBoxCCxSalt, "ImageCCxSalt"}; // CCx reduction against the stress
    ui::Shape ShapeECe{&GroupBoxCCxSalt, "ShapeECe"};         // the chosen soil salinity on the curve
    // The coefficients of the CCx reduction fitted to the stress.
    ui::Panel Panel60{&GroupBoxCCxSalt, "Panel60"};
    ui::Label LabelSaltb0{&Panel60, "LabelSaltb0"};
    ui::Label LabelSaltb1{&Panel60, "LabelSaltb1"};
    ui::Label LabelSaltb2{&Panel60, "LabelSaltb2"};
    ui::Button CloseCCxButton{&GroupBoxCCxSalt, "CloseCCxButton"};
    ui::TabSheet TabSheetSaltSto{&PageControlSaltResp, "TabSheetSaltSto"};
    ui::Panel PanelSalt3{&TabSheetSaltSto, "PanelSalt3"};
    // The same soil salinity as on the canopy page: both edits and both spins act on one value.
    ui::Label LabelECeBis{&TabSheetSaltSto, "LabelECeBis"};
    ui::Edit EditECeBis{&TabSheetSaltSto, "EditECeBis"};
    ui::SpinButton SpinECeBis{&TabSheetSaltSto, "SpinECeBis"};
    ui::Label LabelECeUnitBis{&TabSheetSaltSto, "LabelECeUnitBis"};
    ui::Label LabelSaltStressBis{&TabSheetSaltSto, "LabelSaltStressBis"};
    ui::Gauge GaugeSaltStressBis{&TabSheetSaltSto, "GaugeSaltStressBis"};
    ui::Label LabelKsStoChart{&TabSheetSaltSto, "LabelKsStoChart"};
    ui::Image ImageKsSto{&TabSheetSaltSto, "ImageKsSto"}; // stomata against the depletion
    // The stomatal stress of the chosen soil salinity on ImageKsSto.
    ui::Shape LineKsStobis{&TabSheetSaltSto, "LineKsStobis"};
    // Under ImageKsSto: the depletion up to which the canopy still expands at the chosen soil salinity.
    ui::Shape ShapeWelWat{&TabSheetSaltSto, "ShapeWelWat"};
    ui::Button BitBtnCalibECswResp{&TabSheetSaltSto, "BitBtnCalibECswResp"};
    ui::Panel PanelECswResp{&TabSheetSaltSto, "PanelECswResp"}; // how the stomatal response is calibrated
    ui::Label LabelCalibECsw{&PanelECswResp, "LabelCalibECsw"};
    ui::Button BitBtnCloseECswResp{&PanelECswResp, "BitBtnCloseECswResp"};
    ui::Button BitBtnSoil{&TabSheetSaltSto, "BitBtnSoil"};
    ui::GroupBox GroupBoxSoil{&TabSheetSaltSto, "GroupBoxSoil"};
    ui::Label LabelLayer{&GroupBoxSoil, "LabelLayer"};
    ui::ComboBox ComboBoxLayer{&GroupBoxSoil, "ComboBoxLayer"};
    ui::Label LabelSoilWater{&GroupBoxSoil, "LabelSoilWater"};
    ui::Button BitBtnSoilClose{&GroupBoxSoil, "BitBtnSoilClose"};
    ui::GroupBox GroupBoxSF{&SheetBiomassAffected, "GroupBoxSF"};
    ui::ComboBox ComboBoxSoilFertility{&GroupBoxSF, "ComboBoxSoilFertility"};
    ui::Label LabelPercStress{&GroupBoxSF, "LabelPercStress"};
    ui::Label LabelSFNote{&GroupBoxSF, "LabelSFNote"};
    ui::Label LabelSFCGC{&GroupBoxSF, "LabelSFCGC"};
    ui::Label LabelSFCCx{&GroupBoxSF, "LabelSFCCx"};
    ui::Label LabelSFWP{&GroupBoxSF, "LabelSFWP"};
    ui::Label LabelSFCdec{&GroupBoxSF, "LabelSFCdec"};
    ui::Label LabelL12SF{&GroupBoxSF, "LabelL12SF"};
    ui::Label LabelCCSFChart{&GroupBoxSF, "LabelCCSFChart"};
    ui::Image ChartCCSF{&GroupBoxSF, "ChartCCSF"};
    ui::Image ChartGSSF{&GroupBoxSF, "ChartGSSF"};
    ui::Label LabelBiomassSF{&GroupBoxSF, "LabelBiomassSF"};
    ui::Gauge GaugeB{&GroupBoxSF, "GaugeB"};
    // The end of the time axis of the fertility sheet's canopy chart.
    ui::Label SFLabel{&GroupBoxSF, "SFLabel"};
    // The response curves of the stress coefficients, opened on request in the place of their button.
    ui::Button EffectButton{&GroupBoxSF, "EffectButton"};
    ui::Panel DisplayEffectsPanel{&GroupBoxSF, "DisplayEffectsPanel"};
    ui::ComboBox ComboBoxKsSF{&DisplayEffectsPanel, "ComboBoxKsSF"};
    ui::Button CloseESFPanel{&DisplayEffectsPanel, "CloseESFPanel"};
    ui::Image ImageKsSF{&DisplayEffectsPanel, "ImageKsSF"};
    ui::Label LabelKsSF{&DisplayEffectsPanel, "LabelKsSF"};

    // ---- Harvest index, water productivity, water stress and soil fertility: charts and choices beside
    // the fields of the yield formation, production, water stress and fertility sheets, and the harvest
    // index adjustment sheet (CropUnitSheets.cpp, CropUnitCharts.cpp, CropUnitStressCharts.cpp) ----
    ui::Label LabelDeterminancy{&PanelDeterminancy, "LabelDeterminancy"};
    // A leafy crop builds its harvest index up from the start of the cycle: the share of the cycle that
    // takes, and the day HIo is reached.
    ui::Label LabelPercCycle{&TabSheetFlower, "LabelPercCycle"};
    ui::Label LabelHIreached{&TabSheetFlower, "LabelHIreached"};
    ui::Label LabelHIharvest{&TabSheetFlower, "LabelHIharvest"}; // the days the harvest index builds up in
    // WP over the cycle (transpiration against biomass) or WP against CO2, in the same place.
    ui::RadioButton RadioTrB{&CWPtabsheet, "RadioTrB"};
    ui::RadioButton RadioWPCO2{&CWPtabsheet, "RadioWPCO2"};
    ui::Image ChartWP{&CWPtabsheet, "ChartWP"};
    ui::Label LabelWPy{&GroupBoxWPy, "LabelWPy"};       // WP in yield formation, g/m2
    ui::Label LabelProd12{&CWPtabsheet, "LabelProd12"}; // the sink strength
    ui::Label LabelFileCli{&GroupBoxProduction, "LabelFileCli"};
    ui::Label LabelWPref{&GroupBoxProduction, "LabelWPref"};
    // The production without water stress as a flowchart: Sum(Tr/ETo) x WP = biomass, x HI = dry yield,
    // / dry matter = fresh yield. The frames are drawn over the values they hold.
    ui::Shape ShapeFlowTr{&GroupBoxProduction, "ShapeFlowTr"};
    ui::Shape ShapeFlowWP{&GroupBoxProduction, "ShapeFlowWP"};
    ui::Shape ShapeFlowHI{&GroupBoxProduction, "ShapeFlowHI"};
    ui::Label LabelFlowTimes1{&GroupBoxProduction, "LabelFlowTimes1"};
    ui::Label LabelFlowGives1{&GroupBoxProduction, "LabelFlowGives1"};
    ui::Label LabelFlowTimes2{&GroupBoxProduction, "LabelFlowTimes2"};
    ui::Label LabelFlowGives2{&GroupBoxProduction, "LabelFlowGives2"};
    ui::Label LabelFlowDivide{&GroupBoxYbis, "LabelFlowDivide"};
    ui::Label LabelCopyCC{&GroupBoxProduction, "LabelCopyCC"};
    ui::Image ImageCopyCC{&GroupBoxProduction, "ImageCopyCC"}; // the canopy chart of the canopy sheet
    // The pictures of the flowchart, one over each of its boxes (CropUnitExplain.cpp draws them).
    ui::Image ImageFlowTr{&GroupBoxProduction, "ImageFlowTr"};
    ui::Image ImageFlowWP{&GroupBoxProduction, "ImageFlowWP"};
    ui::Image ImageFlowB{&GroupBoxProduction, "ImageFlowB"};
    ui::Image ImageFlowHI{&GroupBoxProduction, "ImageFlowHI"};
    ui::Image ImageFlowY{&GroupBoxProduction, "ImageFlowY"};
    // Whether the temperature at flowering lowers the harvest index of a fruit or grain crop.
    ui::Label LabelCHStress{&GroupBoxProduction, "LabelCHStress"};
    // Straight-line or shaped stress curves of canopy expansion, stomatal closure and senescence.
    ui::Panel PanelShapeLeaf{&TabSheetStress, "PanelShapeLeaf"};
    ui::RadioButton RadioLinLeaf{&PanelShapeLeaf, "RadioLinLeaf"};
    ui::RadioButton RadioShapeLeaf{&PanelShapeLeaf, "RadioShapeLeaf"};
    ui::Panel PanelShapeStom{&TabSheetStress, "PanelShapeStom"};
    ui::RadioButton RadioLinStom{&PanelShapeStom, "RadioLinStom"};
    ui::RadioButton RadioShapeStom{&PanelShapeStom, "RadioShapeStom"};
    ui::Panel PanelShapeSen{&TabSheetStress, "PanelShapeSen"};
    ui::RadioButton RadioLinSen{&PanelShapeSen, "RadioLinSen"};
    ui::RadioButton RadioShapeSen{&PanelShapeSen, "RadioShapeSen"};
    ui::Label LabelCP{&TabSheetStress, "LabelCP"}; // the strength of the pollination effect
    // Whether the crop responds to soil fertility stress at all.
    ui::GroupBox GroupBoxSF1{&SheetBiomassAffected, "GroupBoxSF1"};
    ui::RadioButton RadioSFON{&GroupBoxSF1, "RadioSFON"};
    ui::RadioButton RadioSFOff{&GroupBoxSF1, "RadioSFOff"};
    ui::Shape ShapeCalibrate1{&SheetBiomassAffected, "ShapeCalibrate1"}; // the calibrated level is shown
    ui::Label LabelGDDCD{&GroupBoxSF, "LabelGDDCD"};                     // the decline per degree-day
    ui::Label LabelDropB{&GroupBoxSF, "LabelDropB"};                     // the biomass lost
    ui::Label LWP{&SheetBiomassAffected, "LWP"};                         // WP without the stress
    // Water stress and the harvest index: before flowering, and during yield formation.
    ui::TabSheet HISheet{&CropPages, "HISheet"};
    ui::GroupBox GroupBoxHIante{&HISheet, "GroupBoxHIante"};
    ui::Label LabelHIinc{&GroupBoxHIante, "LabelHIinc"};
    ui::Image ChartHIante{&GroupBoxHIante, "ChartHIante"}; // HI factor against the biomass at flowering
    ui::Shape ShapeRini{&GroupBoxHIante, "ShapeRini"};     // the biomass range in which HI rises
    ui::Label LabelRini{&GroupBoxHIante, "LabelRini"};
    ui::Label LabelHIanteAxis{&GroupBoxHIante, "LabelHIanteAxis"};
    ui::Label HIadjLabel{&GroupBoxHIante, "HIadjLabel"};
    ui::Shape ShapeHIRange{&GroupBoxHIante, "ShapeHIRange"}; // the possible increase on a 0..20 % scale
    ui::GroupBox GroupBoxHIpost{&HISheet, "GroupBoxHIpost"};
    ui::Label LabelHIleaf{&GroupBoxHIpost, "LabelHIleaf"};
    ui::ComboBox ComboBoxHIleaf{&GroupBoxHIpost, "ComboBoxHIleaf"};
    ui::Label LabelCAP{&GroupBoxHIpost, "LabelCAP"};
    ui::Label LabelHIStomata{&GroupBoxHIpost, "LabelHIStomata"};
    ui::ComboBox ComboBoxHIStomata{&GroupBoxHIpost, "ComboBoxHIStomata"};
    ui::Label LabelCAM{&GroupBoxHIpost, "LabelCAM"};
    ui::Label LabelHIadjChart{&GroupBoxHIpost, "LabelHIadjChart"};
    ui::Image ImageHIadj{&GroupBoxHIpost, "ImageHIadj"}; // adjusted HI against the depletion
    ui::Shape ShapeHIo{&GroupBoxHIpost, "ShapeHIo"};
    ui::Label LabelHIoNr{&GroupBoxHIpost, "LabelHIoNr"};
    ui::Label LabelHImax{&GroupBoxHIpost, "LabelHImax"};
    ui::Label LabelPotVeg{&GroupBoxHIpost, "LabelPotVeg"};
    ui::Image ChartHITimeAxis{&GroupBoxHIpost, "ChartHITimeAxis"}; // the cycle's time axis
    ui::Shape ShapePotVeg{&GroupBoxHIpost, "ShapePotVeg"}; // flowering and potential vegetative growth
    ui::Shape ShapeFlowerVeg{&GroupBoxHIpost, "ShapeFlowerVeg"};
    ui::GroupBox GroupBoxCCHI{&HISheet, "GroupBoxCCHI"};
    ui::Image ChartCCHI{&GroupBoxCCHI, "ChartCCHI"}; // canopy cover from the start of yield formation
    ui::Shape ShapeDurFlor{&GroupBoxCCHI, "ShapeDurFlor"};
    ui::Label LabelDurFlor{&GroupBoxCCHI, "LabelDurFlor"};
    void BuildHarvestIndexSheet();
    void SetHarvestIndexCaptions();
    void ShowHarvestIndexSheet();
    void ShowWaterProductivity();
    void ShowShapeChoices();
    void ShapeChoiceClick(const char* field, bool line);
    void ShowThresholdMarks();
    void ShowFertilitySwitch();
    void RadioSFOnOffClick(bool on);
    void ShowLeafyHIBuildUp();
    void BuildProductionFlowchart();
    void BuildProductionPages(int hiTop);
    void CloseProductionPanels();
    void SetProductionCaptions();
    void RadioDMClick(bool specified);
    void ShowProductionValues();
    void ShowDeterminancy();
    // ---- end of the harvest index, water productivity, stress and fertility block ----

    // ---- Cycle on the calendar, mode, root and ET sheets (both editors; CropUnitCalendar.cpp,
    // CropUnitStageBars.cpp, CropUnitRoots.cpp) ----
    // Canopy sheet: the mode the stage lengths are counted in, over them, and the unit of their column.
    ui::Label PanelModeTime{&CanopySheet, "PanelModeTime"};
    ui::Label LabelUnitCDbis{&CanopySheet, "LabelUnitCDbis"};
    void ShowModeTexts();
    // Mode sheet: the temperature file and its period, and the day that stands in for every day without
    // one: its default temperatures and its degree-days (also beside the degree-day range chart).
    ui::GroupBox GroupBoxTF1{&SheetMode, "GroupBoxTF1"};
    ui::Label LabelTempFile1{&GroupBoxTF1, "LabelTempFile1"};
    ui::Label LabelFromTempFile1{&GroupBoxTF1, "LabelFromTempFile1"};
    ui::Label LabelToTempFile1{&GroupBoxTF1, "LabelToTempFile1"};
    ui::Label LabelDefaultDay{&SheetMode, "LabelDefaultDay"};
    // The default day's temperatures beside the crop's thresholds: below Tbase and above Tupper a day
    // adds no growing degrees.
    ui::GroupBox GroupBoxTnRange{&SheetMode, "GroupBoxTnRange"};
    ui::Label TMinGSlabel1{&GroupBoxTnRange, "TMinGSlabel1"};
    ui::Label LabelTbaseName{&GroupBoxTnRange, "LabelTbaseName"};
    ui::Label LabelTbase{&GroupBoxTnRange, "LabelTbase"};
    ui::GroupBox GroupBoxTxRange{&SheetMode, "GroupBoxTxRange"};
    ui::Label TmaxGSlabel1{&GroupBoxTxRange, "TmaxGSlabel1"};
    ui::Label LabelTxName{&GroupBoxTxRange, "LabelTxName"};
    ui::Label LabelTx{&GroupBoxTxRange, "LabelTx"};
    ui::Label GDDLabel1{&SheetMode, "GDDLabel1"};
    ui::Label TMinGSlabel2{&GroupBoxGDD, "TMinGSlabel2"};
    ui::Label TmaxGSlabel2{&GroupBoxGDD, "TmaxGSlabel2"};
    ui::Label GDDLabel2{&GroupBoxGDD, "GDDLabel2"};
    // The year bar of the calendar sheet: 360 pixels for 365 days from the first day of the month chosen
    // in ComboBoxM1; ShapeDNr1 is the bar, its left edge that first day.
    ui::ComboBox ComboBoxM1{&TabGrowingPeriod, "ComboBoxM1"};
    ui::Shape ShapeDNr1{&TabGrowingPeriod, "ShapeDNr1"};
    ui::Label LabelM1{&TabGrowingPeriod, "LabelM1"};
    ui::Label LabelM2{&TabGrowingPeriod, "LabelM2"};
    ui::Label LabelM3{&TabGrowingPeriod, "LabelM3"};
    ui::Label LabelM4{&TabGrowingPeriod, "LabelM4"};
    ui::Label LabelM5{&TabGrowingPeriod, "LabelM5"};
    ui::Label LabelM6{&TabGrowingPeriod, "LabelM6"};
    ui::Label LabelM7{&TabGrowingPeriod, "LabelM7"};
    ui::Label LabelM8{&TabGrowingPeriod, "LabelM8"};
    ui::Label LabelM9{&TabGrowingPeriod, "LabelM9"};
    ui::Label LabelM10{&TabGrowingPeriod, "LabelM10"};
    ui::Label LabelM11{&TabGrowingPeriod, "LabelM11"};
    ui::Label Labelm12{&TabGrowingPeriod, "Labelm12"};
    ui::Shape Shape1Cycle{&TabGrowingPeriod, "Shape1Cycle"};       // the cycle up to the end of the bar
    ui::Shape Shape2Cycle{&TabGrowingPeriod, "Shape2Cycle"};       // its part in the next year
    ui::Shape ShapeDL2{&TabGrowingPeriod, "ShapeDL2"};             // the cycle runs on into the next year
    ui::Shape ShapeExtraLine{&TabGrowingPeriod, "ShapeExtraLine"}; // ... and round the bar more than once
    ui::Shape ShapeExtraLineBack{&TabGrowingPeriod, "ShapeExtraLineBack"};
    ui::Shape ShapeC1{&TabGrowingPeriod, "ShapeC1"}; // day 1 of the cycle
    ui::Label LabelC2{&TabGrowingPeriod, "LabelC2"};
    ui::Label LabelC1{&TabGrowingPeriod, "LabelC1"};
    ui::Shape ShapeCN{&TabGrowingPeriod, "ShapeCN"}; // its end
    ui::Label LabelMH5{&TabGrowingPeriod, "LabelMH5"};
    // The degree-days of the stages beside their dates (degree-day mode); blank where the temperature
    // record cannot give them.
    ui::Label LabelUnit{&TabGrowingPeriod, "LabelUnit"};
    ui::Label GDDGerminationLab{&TabGrowingPeriod, "GDDGerminationLab"};
    ui::Label GDDMaxCanopyLab{&TabGrowingPeriod, "GDDMaxCanopyLab"};
    ui::Label GDDFlorTubLab{&TabGrowingPeriod, "GDDFlorTubLab"};
    ui::Label GDDFlorDurationLab{&TabGrowingPeriod, "GDDFlorDurationLab"};
    ui::Label GDDMaturityLab{&TabGrowingPeriod, "GDDMaturityLab"}; // of the HI build-up
    ui::Label GDDZmaxLab{&TabGrowingPeriod, "GDDZmaxLab"};
    ui::Label GDDStartSenesenceLab{&TabGrowingPeriod, "GDDStartSenesenceLab"};
    ui::Label GDDHarvestLab{&TabGrowingPeriod, "GDDHarvestLab"};
    // Root sheet: the depth scale of the chart, the time to maximum rooting under it, the horizons of the
    // soil that restrict the roots and how deep they can go there.
    ui::Label LabelZ1{&TabSheetRoot, "LabelZ1"};
    ui::Label LabelZ2{&TabSheetRoot, "LabelZ2"};
    ui::Label LabelZ3{&TabSheetRoot, "LabelZ3"};
    ui::Label LabelZ4{&TabSheetRoot, "LabelZ4"};
    // The time to maximum rooting framed under the chart, with a tick at each end of its bar.
    ui::Bevel BevelZmax{&TabSheetRoot, "BevelZmax"};
    ui::Shape ShapeZ2{&TabSheetRoot, "ShapeZ2"};
    ui::Shape ShapeZ3{&TabSheetRoot, "ShapeZ3"};
    ui::Shape ShapeZmax{&TabSheetRoot, "ShapeZmax"};   // from the first day to maximum rooting
    ui::Shape ShapeLZmax{&TabSheetRoot, "ShapeLZmax"}; // the day of maximum rooting
    ui::Label LZmaxLabel{&TabSheetRoot, "LZmaxLabel"};
    ui::Shape ShapeSL1{&TabSheetRoot, "ShapeSL1"};
    ui::Shape ShapeSL2{&TabSheetRoot, "ShapeSL2"};
    ui::Shape ShapeSL3{&TabSheetRoot, "ShapeSL3"};
    ui::Shape ShapeSL4{&TabSheetRoot, "ShapeSL4"};
    ui::Shape ShapeSL5{&TabSheetRoot, "ShapeSL5"};
    ui::Label PanelSLrestricted{&TabSheetRoot, "PanelSLrestricted"}; // the legend of the horizon marks
    ui::Label PanelCtZr{&TabSheetRoot, "PanelCtZr"};                 // a root zone that does not deepen
    // ET sheet: the maximum extraction through the root zone, and through the zone a soil restricts with
    // the quarter values it then takes.
    ui::Label LabelExtraction{&ETSheet, "LabelExtraction"};
    ui::Image ImageExtraction{&ETSheet, "ImageExtraction"};
    ui::Label LabelD1{&ETSheet, "LabelD1"};
    ui::Label LabelD2{&ETSheet, "LabelD2"};
    ui::Label LabelD3{&ETSheet, "LabelD3"};
    ui::Label LabelD4{&ETSheet, "LabelD4"};
    // ---- Root zone limited by the soil, and the pop-ups that explain the extraction terms: on the root
    // sheet the limit beside the chart, on the ET sheet a reference root zone with the limit marked, the
    // terms of the maximum extraction and the pattern adjusted to the shallower zone (CropUnitRoots.cpp);
    // the canopy chart and its time axis again on the root and initial-canopy sheets.
    ui::Panel PanelSLrestrictedBis{&TabSheetRoot, "PanelSLrestrictedBis"};
    ui::Label LabelZrLimitedTitle{&PanelSLrestrictedBis, "LabelZrLimitedTitle"};
    ui::Label LabelZrLimited{&PanelSLrestrictedBis, "LabelZrLimited"}; // "x meter"
    // The root sheet's explanations: Zmin, the shape factor and the expansion of the root zone.
    ui::Button ZminButton{&TabSheetRoot, "ZminButton"};
    ui::Button ShapeRootButton{&TabSheetRoot, "ShapeRootButton"};
    ui::Button ButtonRootzoneExpansion{&TabSheetRoot, "ButtonRootzoneExpansion"};
    ui::Panel ZminPanel{&TabSheetRoot, "ZminPanel"};
    ui::Label LabelZminTitle{&ZminPanel, "LabelZminTitle"};
    ui::Label LabelZminText1{&ZminPanel, "LabelZminText1"};
    ui::Label LabelZminText2{&ZminPanel, "LabelZminText2"};
    ui::Label LabelZminStart{&ZminPanel, "LabelZminStart"};
    ui::Button CloseZminPanel{&ZminPanel, "CloseZminPanel"};
    ui::Panel ShapePanel{&TabSheetRoot, "ShapePanel"};
    ui::Label LabelShapeTitle{&ShapePanel, "LabelShapeTitle"};
    ui::Label LabelShapeText1{&ShapePanel, "LabelShapeText1"};
    ui::Label LabelShapeText2{&ShapePanel, "LabelShapeText2"};
    ui::Label LabelZrNbis{&ShapePanel, "LabelZrNbis"};
    ui::Button CloseZshapeButton{&ShapePanel, "CloseZshapeButton"};
    ui::Panel PanelExpansion{&TabSheetRoot, "PanelExpansion"};
    ui::Label LabelExpansionTitle{&PanelExpansion, "LabelExpansionTitle"};
    ui::Label LabelD0{&PanelExpansion, "LabelD0"};
    ui::Label LabelDZmax{&PanelExpansion, "LabelDZmax"};
    ui::Label LabelTZmaxbis{&PanelExpansion, "LabelTZmaxbis"};
    ui::Label LabelZratebis{&PanelExpansion, "LabelZratebis"};
    ui::Button CloseRZEButton{&PanelExpansion, "CloseRZEButton"};
    void BuildRootPopups();
    void SetRootPopupCaptions();
    void ShowRootPopupValues();
    ui::Label PanelCtZrbis{&TabGrowingPeriod, "PanelCtZrbis"}; // in the calendar's row of maximum rooting
    ui::Image ChartCCZ{&TabSheetRoot, "ChartCCZ"};
    ui::Image ChartRootSt{&TabSheetRoot, "ChartRootSt"};
    ui::Label CClabel{&TabSheetRoot, "CClabel"}; // the days to maturity at the end of the axis
    // The flowering sheet's copy of the canopy chart with its flowering bars (fruit/grain and root/tuber
    // crops).
    ui::Label LabelCCFlowering{&TabSheetFlower, "LabelCCFlowering"};
    ui::Image ChartFlowering{&TabSheetFlower, "ChartFlowering"};
    ui::Shape ShapeStartFlowering{&TabSheetFlower, "ShapeStartFlowering"};
    ui::Image ChartFlowStages{&TabSheetFlower, "ChartFlowStages"};
    ui::Label FloLabel{&TabSheetFlower, "FloLabel"};
    ui::Shape ShapeFlowerTuber{&TabSheetFlower, "ShapeFlowerTuber"}; // from day 1 to flowering
    ui::Shape ShapeFlDuration{&TabSheetFlower, "ShapeFlDuration"};   // flowering
    ui::Shape ShapeYF{&TabSheetFlower, "ShapeYF"};                   // the build-up of the harvest index
    // ---- Flowering sheet: the days beside its bars, what starts the cycle and yield formation on its
    // axes, the reference harvest index on its chart and, for a leafy crop, when HIo is reached
    // (CropUnitFlowering.cpp) ----
    ui::Label LFlorTubLabel{&TabSheetFlower, "LFlorTubLabel"};     // the days to flowering
    ui::Label LFloweringLabel{&TabSheetFlower, "LFloweringLabel"}; // the days of flowering
    ui::Label LabelFruit{&TabSheetFlower, "LabelFruit"};           // flowering, or the start of yield
    // The first day of the cycle (sowing, transplanting, regrowth) at the start of the copies' time axes
    // (LabelST1 is the canopy sheet's).
    ui::Label LabelST1{&CanopySheet, "LabelST1"};
    ui::Label LabelST2{&TabSheetFlower, "LabelST2"};
    ui::Label LabelST3{&TabSheetRoot, "LabelST3"};
    ui::Label LabelST4{&TabSheetCCo, "LabelST4"};
    ui::Label LabelST5{&GroupBoxHIpost, "LabelST5"};
    // Over the copies of the flowering and initial-canopy sheets: from which first day their axes count.
    ui::Label Label2From{&TabSheetFlower, "Label2From"};
    ui::Label Label3From{&TabSheetCCo, "Label3From"};
    ui::Label LabelHI{&TabSheetFlower, "LabelHI"}; // HIo beside its line on the chart
    // The harvest index axis of the chart, a quarter to the whole of its scale.
    ui::Label LabelHIaxis1{&TabSheetFlower, "LabelHI1"};
    ui::Label LabelHIaxis2{&TabSheetFlower, "LabelHI2"};
    ui::Label LabelHIaxis3{&TabSheetFlower, "LabelHI3"};
    ui::Label LabelHIaxis4{&TabSheetFlower, "LabelHI4"};
    ui::Label LabelHIref{&GroupBoxHIante, "LabelHIref"}; // with its unit at the foot of the increase
    ui::Button ButtonReached{&TabSheetFlower, "ButtonReached"};
    ui::Panel PanelHIreached{&TabSheetFlower, "PanelHIreached"};
    ui::Label LabelReached{&PanelHIreached, "LabelReached"};
    ui::Button CloseReachedButton{&PanelHIreached, "CloseReachedButton"};
    // The axis of the harvest index before flowering ends at flowering (or at the start of yield
    // formation).
    ui::Label LabelHIincr1{&GroupBoxHIante, "LabelHIincr1"};
    // On the chart of the increase: its biomass range along the top, the biomass at which the increase is
    // highest, and the top of the allowed increase beside it.
    ui::Shape ShapeRange{&GroupBoxHIante, "ShapeRange"};
    ui::Shape ShapeTop{&GroupBoxHIante, "ShapeTop"};
    ui::Shape ShapeLHItop{&GroupBoxHIante, "ShapeLHItop"};
    void BuildFloweringExtras();
    void SetFloweringExtraCaptions();
    void ShowFloweringExtras();
    void LiftFloweringSheet();
    void ShowHIReachedText(int reached);
    // ---- end of the flowering sheet block ----
    ui::Label SSLabel{&TabSheetSaltCC, "SSLabel"}; // the days to maturity, salinity sheet's axis
    ui::Image ChartCCcopy{&TabSheetCCo, "ChartCCcopy"};
    ui::Image ChartCCoStages{&TabSheetCCo, "ChartCCoStages"};
    ui::Label CClabelCopy{&TabSheetCCo, "CClabelCopy"};
    // The ET sheet: the mulch cover of the field in season, and what the ageing of the canopy does.
    ui::Label LabelMulch{&ETSheet, "LabelMulch"};
    ui::Button AgeingButton{&ETSheet, "AgeingButton"};
    ui::Panel AgeingPanel{&ETSheet, "AgeingPanel"};
    ui::Label LabelAgeingTitle{&AgeingPanel, "LabelAgeingTitle"};
    ui::Label LabelAgeing1{&AgeingPanel, "LabelAgeing1"};
    ui::Label LabelAgeing2{&AgeingPanel, "LabelAgeing2"};
    ui::Label LabelKcDeclinebis{&AgeingPanel, "LabelKcDeclinebis"};
    ui::Button CloseButton{&AgeingPanel, "CloseButton"};
    ui::Panel PanelSLrestrictedTris{&ETSheet, "PanelSLrestrictedTris"};
    ui::Label LabelZrLimitedTris{&PanelSLrestrictedTris, "LabelZrLimitedTris"};
    ui::Image ImageRefZmax{&PanelSLrestrictedTris, "ImageRefZmax"};   // a root zone down to Zmax
    ui::Shape ShapeRefExp{&PanelSLrestrictedTris, "ShapeRefExp"};     // its depth, from the top to Zmax
    ui::Shape ShapeZrLimBis{&PanelSLrestrictedTris, "ShapeZrLimBis"}; // the part the roots reach
    ui::Shape ShapeZrLim{&PanelSLrestrictedTris, "ShapeZrLim"};       // the limit across the zone
    ui::Label LabelZrLimitedBis{&PanelSLrestrictedTris, "LabelZrLimitedBis"};
    ui::Label LabelRefZmax{&PanelSLrestrictedTris, "LabelRefZmax"};
    ui::Button SmaxButton{&ETSheet, "SmaxButton"};
    ui::Panel SmaxPanel{&ETSheet, "SmaxPanel"};
    ui::Label LabelSmaxTitle{&SmaxPanel, "LabelSmaxTitle"};
    ui::Label LabelSmaxText1{&SmaxPanel, "LabelSmaxText1"};
    ui::Label LabelSmaxText2{&SmaxPanel, "LabelSmaxText2"};
    ui::Label LabelSmaxText3{&SmaxPanel, "LabelSmaxText3"};
    ui::Label LabelStopbis{&SmaxPanel, "LabelStopbis"};
    ui::Label LabelSbottombis{&SmaxPanel, "LabelSbottombis"};
    ui::Button CloseSmax{&SmaxPanel, "CloseSmax"};
    ui::Panel SmaxPanelAdj{&ETSheet, "SmaxPanelAdj"}; // a panel: it has to hide the chart it opens over
    ui::Label LabelSxAdjTitle{&SmaxPanelAdj, "LabelSxAdjTitle"};
    ui::Image ImageExtLim{&SmaxPanelAdj, "ImageExtLim"};
    ui::Label LabelSxTopAdjTitle{&SmaxPanelAdj, "LabelSxTopAdjTitle"};
    ui::Label LabelSxTopQAdj{&SmaxPanelAdj, "LabelSxTopQAdj"};
    ui::Label LabelSxBotAdjTitle{&SmaxPanelAdj, "LabelSxBotAdjTitle"};
    ui::Label LabelSxBotQAdj{&SmaxPanelAdj, "LabelSxBotQAdj"};
    ui::Button BitBtnAdjPaternON{&SmaxPanelAdj, "BitBtnAdjPaternON"};
    ui::Panel PanelAdjPattern{&SmaxPanelAdj, "PanelAdjPattern"};
    ui::Label LabelAdjPattern1{&PanelAdjPattern, "LabelAdjPattern1"};
    ui::Label LabelAdjPattern2{&PanelAdjPattern, "LabelAdjPattern2"};
    ui::Label LabelAdjPattern3{&PanelAdjPattern, "LabelAdjPattern3"};
    ui::Label LabelAdjPattern4{&PanelAdjPattern, "LabelAdjPattern4"};
    ui::Button BitBtnAdjPaternOFF{&PanelAdjPattern, "BitBtnAdjPaternOFF"};
    // The perennial editor's extraction terms come without the adjusted pattern.
    virtual bool SmaxShowsAdjusted() const { return true; }
    void BuildExtractionPopups();
    ReferenceRootZone RefZone();
    void SetExtractionPopupCaptions();
    // AxisDays: the length of the canopy sheet's time axis (0 when its chart could not be drawn).
    void CopyCanopyCharts(int AxisDays);
    void ShowFloweringBars();
    // The explanation of the adjusted pattern takes the place of the pattern in its box.
    void ShowAdjustedPatternText(bool on);
    // ---- end of the root-limit block
    void BuildCycleControls();
    void BuildRootSheetControls();
    void SetRootSheetCaptions();
    void SetCycleCaptions();
    void ShowTemperatureFileOnModeSheet();
    // The growing degrees of a day at the default temperatures, which stand in for every day without a
    // temperature file: widened a degree at a time until such a day has growing degrees. The widened
    // defaults stay with the editor and are kept in the settings when it closes; where no widening gives
    // degree-days the defaults stay as they were and the labels say so.
    std::string DefaultDayGDDText();
    // The temperatures of the cycle the degree-day charts and trial seasons walk.
    const HeldCycleTemperatures& CycleTemperaturesShown() const { return cycle_; }
    void ComboBoxM1Change(ui::Control& sender);
    void ShowCropYearBarMonths(int FirstMonth);
    void ShowCycleOnYearBar(int FirstDay, int Length);
    // The degree-days of the stages; false, with the message the first time and Save disabled, while the
    // temperature record cannot give them all.
    bool ShowStageGDD();
    // Degree-days (or the days they take) that the temperature record cannot give: the crop cannot be
    // saved, and its degree-days are not taken from the days shown.
    bool DegreeDaysMissing() const;
    bool StageDaysMissing() const;
    void ShowRootZoneDeepening();
    void ShowRestrictedRootExtraction();
    void ShowRootExtraction();
    // The canopy cover at regrowth (%) is a point of the canopy curve at a whole number of days: from
    // Value, probing in steps of 0.1 % away from Before, the first point other than Before. Typed: CCx or
    // more gives CCx, CCo or less CCo; spun (Typed false): beyond them the step is refused (-1).
    double RegrowthCoverOnCurve(double Value, double Before, bool Typed) const;
    void ApplyRegrowthCover(double cover);
    // A regrowing degree-day crop's full canopy as reading its saved file times it on the temperatures of
    // the editor: its CGC per degree-day kept, the degree-days to full canopy from the canopy curve, the
    // days and the CGC per day from them. False (nothing changed) for a crop in calendar days, another
    // planting method, or degree-days the temperatures cannot turn into days.
    bool TimeRegrowthAsRead();
    bool gddMissingReported_ = false;
    // The default temperatures as the window fitted them to the crop its file gives (Tmin, Tmax): those an
    // edit the user declines leaves, whatever the temperatures typed since moved them to.
    std::pair<double, double> defaultsOfFile_{};
    void ForgetDefaultsOfDeclinedEdits() { std::tie(Work.TminDefault, Work.TmaxDefault) = defaultsOfFile_; }
    // While a window that times the stages again once it has opened (the perennial editor, for its growing
    // period) is opening, stages the crop in memory lacks are not told.
    bool stagesTimedAfterOpening_ = false;
    // The degree-days as they last gave the days (on opening, after a new first day or new temperatures),
    // with the decline per degree-day and the CDC per day and days it went with: a stage or a decline moved
    // and put back is the crop's own again.
    rep_Crop gddAligned_{};
    void KeepDegreeDaysAsAligned();

    // ---- Explanations opened on request, each stress curve's thresholds on its own depletion scale, the
    // pictures of the harvest index effects and the WP drop on the canopy copy (CropUnitExplain.cpp) ----
    // The steps of the production summary in detail, over the summary.
    ui::Button BitBtnDetails{&GroupBoxProduction, "BitBtnDetails"};
    ui::Shape ShapeWPdrop{&GroupBoxProduction, "ShapeWPdrop"}; // yield formation on the canopy copy
    ui::Panel PanelDetails{&TabSheetProductionSim, "PanelDetails"};
    ui::GroupBox GroupBoxClim{&PanelDetails, "GroupBoxClim"};
    ui::Label LabelDetClim{&GroupBoxClim, "LabelDetClim"};
    ui::GroupBox GroupBoxCC{&PanelDetails, "GroupBoxCC"};
    ui::Label LabelDetCC{&GroupBoxCC, "LabelDetCC"};
    ui::GroupBox GroupBoxTr{&PanelDetails, "GroupBoxTr"};
    ui::Label LabelDetTr{&GroupBoxTr, "LabelDetTr"};
    ui::GroupBox GroupBoxB{&PanelDetails, "GroupBoxB"};
    ui::Label LabelDetB{&GroupBoxB, "LabelDetB"};
    ui::GroupBox GroupBoxY{&PanelDetails, "GroupBoxY"};
    ui::Label LabelDetY{&GroupBoxY, "LabelDetY"};
    ui::Image ImageDetClim{&GroupBoxClim, "ImageDetClim"};
    ui::Image ImageDetCC{&GroupBoxCC, "ImageDetCC"};
    ui::Image ImageDetTr{&GroupBoxTr, "ImageDetTr"};
    ui::Image ImageDetB{&GroupBoxB, "ImageDetB"};
    ui::Image ImageDetY{&GroupBoxY, "ImageDetY"};
    ui::Button BitBtnDetailsClose{&PanelDetails, "BitBtnDetailsClose"};
    // What the lines of ChartWP stand for.
    ui::Button BitBtnOpenLegend{&CWPtabsheet, "BitBtnOpenLegend"};
    // A group box lets what lies under it show through: the panel holds the pop-ups opaque.
    ui::Panel PanelLegend{&CWPtabsheet, "PanelLegend"};
    ui::GroupBox GroupBoxLegend{&PanelLegend, "GroupBoxLegend"};
    ui::Shape ShapeLegendCrop{&GroupBoxLegend, "ShapeLegendCrop"};
    ui::Label LabelLegendCrop{&GroupBoxLegend, "LabelLegendCrop"};
    ui::Shape ShapeLegendC4{&GroupBoxLegend, "ShapeLegendC4"};
    ui::Label LabelLegendC4{&GroupBoxLegend, "LabelLegendC4"};
    ui::Shape ShapeLegendC3{&GroupBoxLegend, "ShapeLegendC3"};
    ui::Label LabelLegendC3{&GroupBoxLegend, "LabelLegendC3"};
    ui::Button BitBtnCloseLegend{&GroupBoxLegend, "BitBtnCloseLegend"};
    // What an excess of potential fruits does.
    ui::Button FruitButton{&HItabSheet, "FruitButton"};
    ui::Panel PanelExcess{&HItabSheet, "PanelExcess"};
    ui::GroupBox GroupBoxExcess{&PanelExcess, "GroupBoxExcess"};
    ui::Label LabelExcessInfo{&GroupBoxExcess, "LabelExcessInfo"};
    ui::Button ClosePotFruit{&GroupBoxExcess, "ClosePotFruit"};
    // Under the stress curves, a row a curve: its own thresholds and, for comparison, p-sto (the readily
    // available water) on a depletion scale of 361 pixels from pixel 120 of the panel.
    ui::Panel PanelThresholds{&TabSheetStress, "PanelThresholds"};
    ui::Image ImageThresholdScale{&PanelThresholds, "ImageThresholdScale"};
    ui::Label LabelScaleLeaf{&PanelThresholds, "LabelScaleLeaf"};
    ui::Label LabelScaleStom{&PanelThresholds, "LabelScaleStom"};
    ui::Label LabelScaleSen{&PanelThresholds, "LabelScaleSen"};
    ui::Label LabelScalePol{&PanelThresholds, "LabelScalePol"};
    ui::Shape ShapeLeaf{&PanelThresholds, "ShapeLeaf"};
    ui::Shape ShapeRAW1{&PanelThresholds, "ShapeRAW1"};
    ui::Shape ShapeRAW{&PanelThresholds, "ShapeRAW"};
    ui::Shape ShapeSenes{&PanelThresholds, "ShapeSenes"};
    ui::Shape ShapeRAW3{&PanelThresholds, "ShapeRAW3"};
    ui::Shape ShapePollination{&PanelThresholds, "ShapePollination"};
    ui::Shape ShapeRAW4{&PanelThresholds, "ShapeRAW4"};
    ui::Shape ShapeLeafLineU{&PanelThresholds, "ShapeLeafLineU"};
    ui::Shape ShapeLeafLineL{&PanelThresholds, "ShapeLeafLineL"};
    ui::Shape ShapeRAWLine{&PanelThresholds, "ShapeRAWLine"};
    ui::Shape ShapeSenesLine{&PanelThresholds, "ShapeSenesLine"};
    ui::Shape ShapePollinationLine{&PanelThresholds, "ShapePollinationLine"};
    ui::Shape ShapeRAW2{&GroupBoxHIpost, "ShapeRAW2"}; // p-sto under the adjusted HI chart
    // Beside the classes of a and b: the arrow of the effect, or the cross of an effect not considered.
    ui::Image ImageAA1{&GroupBoxHIpost, "ImageAA1"};
    ui::Image ImageXA1{&GroupBoxHIpost, "ImageXA1"};
    ui::Image ImageAA2{&GroupBoxHIpost, "ImageAA2"};
    ui::Image ImageXA2{&GroupBoxHIpost, "ImageXA2"};
    ui::Label LabelHioText{&GroupBoxHIpost, "LabelHioText"};
    // Before flowering: the arrow of a possible HI increase, or the cross of none.
    ui::Image ImageAB{&GroupBoxHIante, "ImageAB"};
    ui::Image ImageXB{&GroupBoxHIante, "ImageXB"};
    // Round the harvest index of the summary when temperature stress at pollination lowered it below HIo.
    ui::Shape ShapeRedCH{&GroupBoxProduction, "ShapeRedCH"};
    // The flowers of a fruit or grain crop in the HI box: its harvest index passes by pollination.
    ui::Shape ShapeCH1{&GroupBoxProduction, "ShapeCH1"};
    ui::Shape ShapeCH2{&GroupBoxProduction, "ShapeCH2"};
    ui::Shape ShapeCH3{&GroupBoxProduction, "ShapeCH3"};
    void BuildExplanations();
    void SetExplanationCaptions();
    void CloseExplanations();
    void ShowExplanationButtons();
    void ShowProductionDetails(const rep_Crop& c, const CropProductionSummary& s);
    void ShowPollinationStress(const rep_Crop& c, const CropProductionSummary& s);
    void ShowHIEffectPictures(const rep_Crop& c);
    // ---- end of the explanations, threshold scales and effect pictures block ----

    CropWorkingCopy Work; // the working copy

    // A field of the field table as laid out on its sheet.
    struct FieldRow {
        const CropFieldSpec* Spec = nullptr;
        ui::Label* Label = nullptr;
        ui::CheckBox* On = nullptr; // optional values: considered or not (-9)
        ui::Edit* Edit = nullptr;
        ui::SpinButton* Spin = nullptr;
        ui::Label* Unit = nullptr;
        ui::ComboBox* Class = nullptr;
    };
    FieldRow* Row(const std::string& editName);

    void FormShow(ui::Control& sender);
    virtual void FormActivate(ui::Control& sender);
    virtual void SaveButtonClick(ui::Control& sender);
    virtual void SaveAsButtonClick(ui::Control& sender);
    void CancelButtonClick(ui::Control& sender);
    void RadioSpecificParamClick(ui::Control& sender);
    void RadioAllParamClick(ui::Control& sender);
    void RadioCalendarDaysClick(ui::Control& sender);
    void RadioGDDaysClick(ui::Control& sender);
    void RefuseModeSwitch(ui::RadioButton& refused, ui::RadioButton& kept);
    void PlantingClick(ui::Control& sender);
    void EditPlantDensExit(ui::Control& sender);
    void EditCoverSeedlingExit(ui::Control& sender);
    void EditCCxExit(ui::Control& sender);
    void MaximumCanopyComboBoxChange(ui::Control& sender);
    void EditCDCExit(ui::Control& sender);
    void EditCGCExit(ui::Control& sender);
    void StageEditExit(ui::Control& sender);
    void CropPagesChange(ui::Control& sender);
    // Canopy (CropUnitCanopy.cpp)
    void StartCanopySizeComboBoxChange(ui::Control& sender);
    void EditCCoExit(ui::Control& sender);
    void StepCCo(int delta);
    void CCoButtonClick(ui::Control& sender);
    void EditCoverTransplantExit(ui::Control& sender);
    void CGCComboBoxChange(ui::Control& sender);
    void EditGDDCGCExit(ui::Control& sender);
    void StepGDDCGC(int delta);
    void CanopyDeclineComboBoxChange(ui::Control& sender);
    void EditL4Exit(ui::Control& sender);
    void StepL4(int delta);
    void EditGDDCDCExit(ui::Control& sender);
    void ButtonArrowClick(ui::Control& sender);
    // Other sheets (CropUnitSheets.cpp)
    void FieldExit(FieldRow& row);
    void FieldStep(FieldRow& row, int direction);
    void FieldClassChange(FieldRow& row);
    void FieldOnClick(FieldRow& row);
    void HIadjustButton2Click(ui::Control& sender);
    void SettingsButtonClick(ui::Control& sender);
    void ShowProductionSummary();
    void ShowCO2Axis();
    void ShowCycleOfProduction(const rep_Crop& c);
    virtual void FirstDayChange(ui::Control& sender); // ComboDay, ComboMonth, EditYear
    virtual void ShowStageDates();
    // The days (degree-days) to full canopy as the canopy and calendar sheets show them: from the first
    // day, or from where a crop's canopy curve starts (-9: full canopy is not reached that way).
    virtual int ShownDaysToFullCanopy() const { return Work.c.DaysToCCx; }
    virtual int ShownGDDToFullCanopy() const { return Work.c.GDDToCCx; }
    void BuildCalendarSheet();
    void ShowCalendarFile();
    // The calendar file's rule for the onset on its panel, and the onset it gives for the year shown;
    // false, the panel hidden, without a calendar file that can be read.
    bool ShowCalendarFileRule(bool& generated, bool& byTemperature, int& onset);
    void ShowOnsetDate(int day);
    void ApplyCropStartDay(int day);
    void PassOnsetToCalendarDisplay();
    void CalibrationSFButtonClick(ui::Control& sender);
    // The calibration window opened on the crop, and its result taken back.
    void Calibrate();
    void ShowFertilityRelation();
    // The response charts of the sheet in front (CropUnitStressCharts.cpp).
    void PlotStressCharts();
    void ShowHIBuildUpChart();
    // The build-up of crop c's harvest index on `chart` (a scale of a multiple of 20 %) with the line of the
    // highest HI reached on `marker`; false, with an empty chart, when it has no yield formation or its
    // temperatures cannot be read.
    bool PlotHIBuildUpOn(ui::Image& chart, ui::Shape& marker, const rep_Crop& c, int& endPixel, int& reached);
    void ShowHIBars(const rep_Crop& c, int lagPixels);
    void ShowHIPostFloweringEffects(const rep_Crop& c);
    void ShowAerationChart();
    void ShowTemperatureCharts();
    void ShowDegreeDayRange();
    void ShowEToAdjustment();
    void ShowColdStressRange();
    void ShowGDDVariationYears();
    void ShowSalinityPreview(double ECe);
    void StepECe(int direction);
    void EditECeExit(ui::Edit& edit);
    void RadioSaltClick(bool on);
    void ShowSalinitySwitch();
    void BuildSalinitySheet();
    void SetSalinityCaptions();
    void CloseSalinityPanels();
    void ShowFertilityEffects();
    void ShowSalinityScale(int top);
    void ShowFertilityAdjusted(const rep_Crop& c, const rep_EffectStress& E);

protected:
    std::vector<FieldRow> rows_;
    // The flowering sheet's controls that close up under a leafy crop's rows, with the lift each takes
    // there, and the lift they stand at now.
    std::vector<std::pair<ui::Control*, int>> floweringLifts_;
    bool floweringLifted_ = false;
    std::array<double, 2> temperaturesBefore_{}; // Tbase and Tupper before a typed temperature
    std::vector<std::unique_ptr<ui::Control>> owned_;
    void BuildSheetFields();
    void SetSheetCaptions();
    double keptExtractionRatio_ = 0.0; // top/bottom quarter as last shown
    void BuildRootExtractionShares(int top);
    void SetRootExtractionCaptions();
    void ShowRootExtractionShares();
    void BuildStressCharts();
    void SetStressChartCaptions();
    double previewECe_ = -9.9; // the soil salinity of the preview; -9.9 while none was chosen
    // The fitted CCx reduction against salinity stress and the points it went through, for the crop as
    // it was fitted (trial seasons are run again only when the crop changed).
    std::array<double, 3> saltFit_{-9, -9, -9};
    std::array<double, 9> saltPoints_{};
    rep_Crop saltFitCrop_{};
    bool saltFitted_ = false;
    // The variation of the degree-days between years walks every year of the file: only on request.
    bool gddVariationPlotted_ = false;
    virtual void ShowSheetFields();
    void PlotSheets();
    // What a chart of the sheets was last drawn from, and the drawing it left: the sheets are shown again
    // after every field left, and a chart whose inputs did not change since keeps its drawing.
    struct ChartInputs {
        std::vector<double> Key;
        const ui::DrawOp* Ops = nullptr;
        size_t Count = 0;
    };
    std::map<const ui::Image*, ChartInputs> chartsDrawnFrom_;
    // Calls `draw` unless `image` still shows what it drew from the same `key` at the same size.
    void DrawChart(ui::Image& image, std::vector<double> key, const std::function<void()>& draw);
    virtual void AfterFieldChange(const CropFieldSpec& f);
    void BuildCanopyControls();
    void SetCanopyCaptions();
    void ShowCGCEntryPanels();
    void ShowParameterSet();
    void ShowInitialCanopy();
    void ShowInitialCanopyTexts();
    void ShowPlantsPerSquareMetre();
    // Whether the seedling cover is an entry for the planting method and parameter set shown.
    virtual bool SeedlingCoverShown(bool limited) const;
    // The highest harvest index the build-up reaches within the cycle, once the chart is drawn.
    virtual void HIBuildUpReached(int /*reached*/) {}
    // The days to full canopy without and with a soil fertility stress (Dfs) as the canopy chart counts
    // them.
    virtual void FullCanopyDaysOnChart(const rep_Crop& c, int Dfs, int& L, int& Ls) const {
        L = c.DaysToCCx;
        Ls = Dfs;
    }
    // Whether a later start of senescence moves maturity with it; otherwise it stops at maturity.
    virtual bool MaturityFollowsSenescence() const { return true; }
    void PlotCanopy();
    void DeriveCCoFromPlantDensity();
    void ApplyCCoPercent(double ccoPercent);
    void ApplyCDC(double cdc);
    void FullCanopyFromGDDCGC();
    // The smallest CGC with which the canopy reaches full cover no later than the start of senescence, in
    // the steps of its field: per degree-day in thousandths of a percent, per day in tenths of a percent;
    // 0 when any reaches it (no span to senescence, no canopy to grow).
    int SlowestCanopyGrowth(bool DegreeDays) const;
    // A number typed in the CGC field (per degree-day or per day) below SlowestCanopyGrowth is refused with
    // a word and the field given back, before the field's range would put a limit in its place: true then.
    bool RefusedAsTooSlow(ui::Edit& Edit, bool DegreeDays);
    // A step of the CGC down to `Steps` (in the steps of SlowestCanopyGrowth) below the slowest growth is
    // refused with the same word: true then.
    bool RefusedStepAsTooSlow(long long Steps, bool DegreeDays);
    bool newShowing_ = false;
    // The working copy as the editor showed the file it opened on (none while it opens): the values derived
    // from others are its own wherever what they derive from is its own again (KeepFileValues).
    std::optional<CropWorkingCopy> fileWork_;
    // The record its file holds, as written (none for a crop not written yet): what a save keeps of it.
    std::optional<rep_Crop> fileRecord_;
    void KeepFileValues();
    std::optional<double> FileCDCForDecline(int Days) const;
    // The salinity flag of the simulation as the window was shown: the editor sets it as it shows the crop,
    // and Cancel gives it back.
    bool salinityShownWith_ = false;
    // The temperatures of the cycle's days tcropFirst_..tcropLast_, read once from the temperature record
    // (empty without a temperature file): the degree-day plots and trial seasons walk them, so they follow
    // the cycle.
    int tcropFirst_ = -9, tcropLast_ = -9;
    HeldCycleTemperatures cycle_ = std::make_shared<const CycleTemperatures>();
    void RefreshCycleTemperatures();
    GrowingTemperatures Temperatures(const rep_Crop& c) const { return GrowingTemperaturesOf(c, cycle_); }
    // The calendar file generates the onset: a new first day is the onset it finds in the year chosen.
    bool onsetGenerated_ = false;
    bool onsetByTemperature_ = false; // by a temperature criterion: new crop temperatures move it
    // A day and month typed off the calendar's onset are the user's, as a day typed in the main window is:
    // the calendar is dropped when the crop is taken (not by Cancel), and the panel says so meanwhile.
    bool calendarDropped_ = false;
    void DropCalendarForTypedDay();
    std::string onsetMessage_, onsetDayText_; // why the onset is not where the calendar asked for it
    bool CropFormActivating = false;
    bool protected_ = false;
    virtual void SetCropFormLanguage();
    void FillControls();
    void ShowCanopy();
    void ShowStages();
    void BuildStageBars();
    void SetStageBarCaptions();
    void ShowStageLengthsAndPeriods();
    // CGC follows the time to full canopy only when that time or the covers changed: re-deriving it from
    // rounded days on every edit would change a crop's CGC that the user never touched.
    // The degree-days follow the days only when a stage length changed, for the same reason.
    void UpdateCropDevelopment(bool canopyGrowthChanged = true, bool stagesChanged = true);
    StageLengths alignedDays_{}; // the day lengths the degree-days were last taken from
    // The most days the stage fields take.
    static constexpr int MostStageDays = 500;
    // Whether the degree-days to maturity of c, a crop of this window started on firstDay, lie within those
    // the temperatures hold from that day, as reading its file asks (always for a calendar-day crop): a
    // first day, temperatures or stages that time it otherwise are refused.
    bool DegreeDaysHeld(const rep_Crop& c, int firstDay) const;
    // Whether its stages, timed, stay within what the stage fields take.
    static bool StageDaysInFields(const rep_Crop& c);
    // Both: temperatures or stages that time it otherwise are refused, and so is a first day that would
    // take stages the fields hold out of them, so that no stage field shows days it would not take.
    bool StagesKeptInFields(const rep_Crop& c, int firstDay) const;
    // Gives the window back the stages it had before a stage or CGC edit whose crop they do not keep (or
    // that times beyond their fields stages they held, in days as in degree-days), and says why.
    struct StageEditState {
        CropWorkingCopy Work;
        StageLengths AlignedDays;
        rep_Crop GDDAligned;
    };
    StageEditState StageState() const { return {Work, alignedDays_, gddAligned_}; }
    // The last field whose exit changed the crop, with the crop before and after it: typed back to the
    // text it showed before, with nothing else changed since, it gives the crop back as it was, not
    // derived again from the rounded texts (a CGC from whole days, a density from plants per m2).
    struct TypedField {
        const ui::Edit* Field = nullptr;
        std::string TextBefore;
        StageEditState Before, After;
        std::vector<std::string> TypableTexts; // what every field one types in showed before
    };
    std::vector<std::string> TypableTexts() const;
    std::optional<TypedField> typedField_;
    static bool SameState(const StageEditState& a, const StageEditState& b);
    // The last switch of mode, with the crop before and after it: switched back with nothing changed since,
    // the crop is the one it was, not converted again from the other mode's rounded lengths.
    struct ModeSwitch {
        StageEditState Before, After;
    };
    std::optional<ModeSwitch> modeSwitch_;
    bool SwitchedBack();
    // Applies the exit of field `e` under that rule.
    void ApplyFieldExit(ui::Edit& e, const std::function<void()>& apply);
    // The crop and its days as they were before an edit not taken, shown again.
    void GiveBackStageState(const StageEditState& before);
    bool KeepStagesOrGiveBack(const StageEditState& before);
    // A field whose value, once the crop is timed again (a degree-day crop's days follow its degree-days),
    // lies outside what the field itself takes: the edit is given back whole and said to be, unless a
    // message already said so. The field is never left holding a value its next exit would refuse.
    void GiveBackIfNotTaken(const FieldRow& row, const StageEditState& before, int dialogsBefore);
    void ShiftStagesAfterEmergence(int oldL0);
    void StepStage(ui::Edit& edit, int delta);
    void StepCCx(int delta);
    void StepCDC(int delta);
    void StepCGC(int delta);
    void FullCanopyFromCGC();
    // Whether the CGC the crop holds (per degree-day for a degree-day crop, per day otherwise) would take the
    // canopy at its present CCo and CCx to full cover after the start of senescence.
    bool FullCanopyAfterSenescence(bool DegreeDays) const;
    // After a change of the canopy while the CGC is the input: full canopy timed from the CGC as reading the
    // file times it (in degree-days for a degree-day crop). A change with which it would come after the start
    // of senescence is given back whole (as before) and said, naming Field: false then.
    bool TimeFullCanopyFromTypedCGC(const StageEditState& before, const std::string& Field);
    // After a new CCx (Work.CCxPercent): the time to full canopy follows a given CGC, or CGC follows the
    // given days; a CCx refused by the first is given back (before), false then.
    bool ApplyCCxToCanopy(const StageEditState& before);
    CropEditControls ControlStates() const;
    // The save step of the edits into fileName, the default temperatures the window timed the crop with
    // taken with them (WithDefaultTemperatures); false when the user kept a hand edit of the file on disk
    // (asked by the step before anything is written), the window then open with its edits. A refusal is
    // raised.
    virtual bool StoreAndWrite(const std::string& fileName);
    // The crop file as a save into fileName writes it.
    EditorSave CropFileSave(const std::string& fileName) const;
    // Every file a save of the edits into fileName writes, the crop file first.
    virtual std::vector<EditorSave> FileSaves(const std::string& fileName) const;
    // What the exit step compares with the files on disk: the saves as the save stores them, on the first
    // day shown, with the default temperatures the window timed the crop with.
    std::vector<EditorSave> SavesOnDayShown();
    // Yes to the exit step's question with edits: the crop's own questions, then the save step; false
    // when the window stays open.
    bool StoreOnExit();
    void FitSimulationToCrop();
    // The default temperatures the window timed the crop with become the program's, and reach the
    // temperature settings file the loader reads them from; true when they changed. For an exit that
    // saves no crop: a save takes them in its step.
    bool TakeDefaultTemperatures();
    // The program's settings take the window's default temperatures (the state only); true when they
    // changed.
    bool PutDefaultTemperaturesInSettings();
    // Adds to a crop's save (Saves holding it first) the settings file of the window's default
    // temperatures, where they changed and the settings dialogs write their files: it goes in place with
    // the crop file, or neither does, and only once the step has the user's answers. Every Write of the
    // step puts the defaults in the settings (PutDefaultTemperaturesInSettings), as the crop is taken with
    // them.
    void WithDefaultTemperatures(std::vector<EditorSave>& Saves);
};

// Shows an input that the present mode derives in silver, read-only, or gives it back to the user.
void ShowDerived(ui::Edit& e, bool derived);
// The error that `text`, typed into the field captioned `field`, is not a number; the caller keeps the
// field's value.
void RefuseTypedNumber(const std::string& field, const std::string& text);

extern TCropNewMenu* CropNewMenu; // created by CreateCropAnnualForms()

// Opens the editor of the current crop from the shell: the annual editor for crop kinds 0 to 2 with the
// parameter set asked for, the perennial editor for a forage crop.
void OpenCropEditor(bool LimitedSet);
// The perennial editor is built on this one, so it cannot be known here: it installs its opener when its
// window is made. Opening a forage crop before that raises std::logic_error.
extern std::function<void(bool LimitedSet)> OpenForageCropEditor;
