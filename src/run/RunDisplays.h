#pragma once
// The pages of the run window that show the run as it goes: the day plots (canopy cover, transpiration,
// soil-water depletion of the root zone on a time axis), the plot of one chosen parameter, the soil-water
// profile with its threshold line and the root gauge, the soil salinity (gauges or list, crop thresholds,
// salt balance of the day), the water balance of the day and of the season, and the seasonal results of
// every run of a multiple-run project.
//
// The pages belong to the run window (TRunMenu holds one TRunDisplays) and follow the run through the
// window's observer: StartOfRun, DayDone, RunEnded and ClickEnded. They read the model and the run's output
// work files and never change what the run computes; the display choices (parameter, scales, threshold
// line, ECe or ECsw, yield dry or fresh) are shared settings or stay in the window.
//
// A selection panel open (parameter, scales, run-result parameters) disables the run button, so that no
// day runs with a half-made choice; applying the panel enables it again.
#include "ui/Ui.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "run/RunPlots.h"

class TRunMenu;

// A stress of the day or season in %: "X" when undefined (negative), NoStressText() when 0, else the whole
// percent.
std::string StressPercentText(double x);
// The word of a stress label without stress: "none", French "aucun". The update window takes the run
// window's labels and tells a stress from this word.
std::string NoStressText();

// Full scale of the salinity gauges (dS/m) for the largest salinity shown: the smallest even number, at least
// 2, that is not below it.
double EvenSalinityScale(double Largest);

class SeasonRunner;
struct rep_BiomassRunState;
struct rep_DayDone;

class TRunDisplays {
public:
    TRunDisplays(TRunMenu& window, ui::Control* parent);
    ~TRunDisplays();
    TRunDisplays(const TRunDisplays&) = delete;
    TRunDisplays& operator=(const TRunDisplays&) = delete;

    ui::PageControl PageControlOutput;

    // ---- Climate-Crop-Soil water: the day plots ----
    ui::TabSheet TabSheetContinuum{&PageControlOutput, "TabSheetContinuum"};
    ui::Label LabelCC{&TabSheetContinuum, "LabelCC"};
    ui::Label LabelPlotCC{&TabSheetContinuum, "LabelPlotCC"};
    ui::Label LabelCCZero{&TabSheetContinuum, "LabelCCZero"};
    ui::Image PlotCropChart{&TabSheetContinuum, "PlotCropChart"};
    ui::Button LegendButtonCC{&TabSheetContinuum, "LegendButtonCC"};
    // While a sown crop waits for germination: "Delayed" "germination" "for n days".
    ui::Label LabelDelayed00{&TabSheetContinuum, "LabelDelayed00"};
    ui::Label LabelDelayed01{&TabSheetContinuum, "LabelDelayed01"};
    ui::Label LabelDelayedDays0{&TabSheetContinuum, "LabelDelayedDays0"};
    ui::Label LabelTr{&TabSheetContinuum, "LabelTr"};
    ui::Label LabelPlotTr{&TabSheetContinuum, "LabelPlotTr"};
    ui::Label LabelUnitTr{&TabSheetContinuum, "LabelUnitTr"};
    ui::Image PlotClimChart{&TabSheetContinuum, "PlotClimChart"};
    ui::Button ScaleButtonTr{&TabSheetContinuum, "ScaleButtonTr"};
    ui::Button LegendButtonTr{&TabSheetContinuum, "LegendButtonTr"};
    ui::Label LabelSWB{&TabSheetContinuum, "LabelSWB"};
    ui::Label LabelDr1{&TabSheetContinuum, "LabelDr1"};
    ui::Image PlotChart{&TabSheetContinuum, "PlotChart"};
    ui::Button LegendButtonDr{&TabSheetContinuum, "LegendButtonDr"};
    ui::Label LabelTime1{&TabSheetContinuum, "LabelTime1"};
    ui::Image PlotTime1{&TabSheetContinuum, "PlotTime1"};
    // Beside each day axis: runs on as the run button does, and only when it may.
    ui::Label LabelRescale1{&TabSheetContinuum, "LabelRescale1"};
    ui::Panel PanelScaleTr{&TabSheetContinuum, "PanelScaleTr"};
    ui::Label LabelScaleTr{&PanelScaleTr, "LabelScaleTr"};
    ui::Edit EditScaleTr{&PanelScaleTr, "EditScaleTr"};
    ui::SpinButton SpinButtonScaleTr{&PanelScaleTr, "SpinButtonScaleTr"};
    ui::Panel PanelLegendCC{&TabSheetContinuum, "PanelLegendCC"};
    ui::Shape ShapeLegendCC1{&PanelLegendCC, "ShapeLegendCC1"};
    ui::Label LabelLegendCC1{&PanelLegendCC, "LabelLegendCC1"};
    ui::Shape ShapeLegendCC2{&PanelLegendCC, "ShapeLegendCC2"};
    ui::Label LabelLegendCC2{&PanelLegendCC, "LabelLegendCC2"};
    // With weeds: the crop's own cover and the cover of crop and weeds without water stress.
    ui::Shape ShapeLegendCC3{&PanelLegendCC, "ShapeLegendCC3"};
    ui::Label LabelLegendCC3{&PanelLegendCC, "LabelLegendCC3"};
    ui::Shape ShapeLegendCC4{&PanelLegendCC, "ShapeLegendCC4"};
    ui::Label LabelLegendCC4{&PanelLegendCC, "LabelLegendCC4"};
    ui::Button CloseButtonCC{&PanelLegendCC, "CloseButtonCC"};
    ui::Panel PanelLegendTr{&TabSheetContinuum, "PanelLegendTr"};
    ui::Shape ShapeLegendTr1{&PanelLegendTr, "ShapeLegendTr1"};
    ui::Label LabelLegendTr1{&PanelLegendTr, "LabelLegendTr1"};
    ui::Shape ShapeLegendTr2{&PanelLegendTr, "ShapeLegendTr2"};
    ui::Label LabelLegendTr2{&PanelLegendTr, "LabelLegendTr2"};
    ui::Shape ShapeLegendTr3{&PanelLegendTr, "ShapeLegendTr3"}; // with weeds: the crop's own
    ui::Label LabelLegendTr3{&PanelLegendTr, "LabelLegendTr3"};
    ui::Button CloseButtonTr{&PanelLegendTr, "CloseButtonTr"};
    ui::Panel PanelLegendDr{&TabSheetContinuum, "PanelLegendDr"};
    std::array<std::unique_ptr<ui::Shape>, 4> ShapeLegendDr;
    std::array<std::unique_ptr<ui::Label>, 4> LabelLegendDr;
    ui::Button CloseButtonDr{&PanelLegendDr, "CloseButtonDr"};

    // ---- The parameter plot ----
    ui::TabSheet TabSheetDepletion{&PageControlOutput, "TabSheetDepletion"};
    ui::Label LabelPlotPar{&TabSheetDepletion, "LabelPlotPar"};
    ui::Label LabelPlotUnit{&TabSheetDepletion, "LabelPlotUnit"};
    ui::Label LabelPlotParx{&TabSheetDepletion, "LabelPlotParx"};
    ui::Label LabelPlotParxZero{&TabSheetDepletion, "LabelPlotParxZero"};
    ui::Image PlotParamChart{&TabSheetDepletion, "PlotParamChart"};
    ui::Label LabelTime2{&TabSheetDepletion, "LabelTime2"};
    ui::Image PlotTime2{&TabSheetDepletion, "PlotTime2"};
    ui::Label LabelRescale2{&TabSheetDepletion, "LabelRescale2"};
    ui::Label LabelDr2{&TabSheetDepletion, "LabelDr2"};
    ui::Image PlotChart2{&TabSheetDepletion, "PlotChart2"};
    ui::Button ParamButton{&TabSheetDepletion, "ParamButton"};
    ui::Button ScaleButtonPar{&TabSheetDepletion, "ScaleButtonPar"};
    ui::Panel PanelParam{&TabSheetDepletion, "PanelParam"};
    ui::RadioButton RadioWater{&PanelParam, "RadioWater"};
    ui::ComboBox ComboPlotWaBal{&PanelParam, "ComboPlotWaBal"};
    ui::RadioButton RadioCrop{&PanelParam, "RadioCrop"};
    ui::ComboBox ComboPlotCrop{&PanelParam, "ComboPlotCrop"};
    ui::RadioButton RadioSalt{&PanelParam, "RadioSalt"};
    ui::ComboBox ComboPlotSalt{&PanelParam, "ComboPlotSalt"};
    ui::RadioButton RadioStresses{&PanelParam, "RadioStresses"};
    ui::ComboBox ComboPlotStress{&PanelParam, "ComboPlotStress"};
    ui::Panel PanelScalePar{&TabSheetDepletion, "PanelScalePar"};
    ui::Label LabelScalePar{&PanelScalePar, "LabelScalePar"};
    ui::Edit EditPlotParx{&PanelScalePar, "EditPlotParx"};
    ui::SpinButton SpinButtonScalePar{&PanelScalePar, "SpinButtonScalePar"};

    // ---- Soil water profile ----
    ui::TabSheet TabSheetProfile{&PageControlOutput, "TabSheetProfile"};
    ui::Label LabelSWC10{&TabSheetProfile, "LabelSWC10"};
    ui::Label LabelWaterScale0{&TabSheetProfile, "LabelWaterScale0"};
    ui::Label LabelWaterScale60{&TabSheetProfile, "LabelWaterScale60"};
    ui::Label LabelSurface{&TabSheetProfile, "LabelSurface"};
    ui::Gauge WaterGauge0{&TabSheetProfile, "WaterGauge0"};
    std::array<std::unique_ptr<ui::Gauge>, 12> WaterGauge;
    std::array<std::unique_ptr<ui::Gauge>, 12> SoilGauge;
    std::array<std::unique_ptr<ui::Shape>, 12> ShapeTAW;
    // Where compartment i + 1 begins a new horizon, the threshold line steps across from the marker of
    // compartment i to its own.
    std::array<std::unique_ptr<ui::Shape>, 11> ShapeTAWStep;
    std::array<std::unique_ptr<ui::Label>, 12> SoilLabel;
    ui::Label LabelRoots{&TabSheetProfile, "LabelRoots"};
    ui::Shape RootFrame{&TabSheetProfile, "RootFrame"};
    ui::Shape RootGauge{&TabSheetProfile, "RootGauge"};
    ui::Label LabelRootDepth{&TabSheetProfile, "LabelRootDepth"};
    ui::Label StaticTextZr{&TabSheetProfile, "StaticTextZr"};
    ui::ComboBox ComboBoxSWC{&TabSheetProfile, "ComboBoxSWC"};
    ui::Shape ShapeLineColor{&TabSheetProfile, "ShapeLineColor"};
    ui::Panel PanelTAW{&TabSheetProfile, "PanelTAW"};
    ui::Label LabelTAWsel{&PanelTAW, "LabelTAWsel"};
    ui::Edit EditTAW{&PanelTAW, "EditTAW"};
    ui::SpinButton SpinTAW{&PanelTAW, "SpinTAW"};

    // ---- Soil salinity ----
    ui::TabSheet TabSheetSalt{&PageControlOutput, "TabSheetSalt"};
    ui::Label LabelSaltProf{&TabSheetSalt, "LabelSaltProf"};
    ui::ComboBox ComboBoxEC{&TabSheetSalt, "ComboBoxEC"};
    ui::Button BitBtnSalt{&TabSheetSalt, "BitBtnSalt"};
    ui::Panel PanelPlotSalt{&TabSheetSalt, "PanelPlotSalt"};
    ui::Label LabelSoilD{&PanelPlotSalt, "LabelSoilD"};
    ui::Label LabelECZero{&PanelPlotSalt, "LabelECZero"};
    ui::Label LabelECx{&PanelPlotSalt, "LabelECx"};
    std::array<std::unique_ptr<ui::Label>, 12> SaltDepthLabel;
    std::array<std::unique_ptr<ui::Gauge>, 12> GaugeS;
    ui::Label LabelProfX{&PanelPlotSalt, "LabelProfX"}; // depth of the profile
    ui::Shape ShapeECeThres{&PanelPlotSalt, "ShapeECeThres"};
    ui::Shape ShapeSC1{&PanelPlotSalt, "ShapeSC1"};
    ui::Shape ShapeSC2{&PanelPlotSalt, "ShapeSC2"};
    ui::StringGrid StringGridECe{&TabSheetSalt, "StringGridECe"};
    ui::Button ButtonOpenPanelSC{&TabSheetSalt, "ButtonOpenPanelSC"};
    ui::Panel SaltCropPanel{&TabSheetSalt, "SaltCropPanel"};
    ui::Label LabelECe{&SaltCropPanel, "LabelECe"};
    ui::Button ButtonCloseSC{&SaltCropPanel, "ButtonCloseSC"};
    ui::Panel PanelCropThresholds{&TabSheetSalt, "PanelCropThresholds"};
    ui::Label LabelCropThresholds{&PanelCropThresholds, "LabelCropThresholds"};
    ui::GroupBox LabelSaltBal{&TabSheetSalt, "LabelSaltBal"};
    ui::Label LabelSaltDay{&LabelSaltBal, "LabelSaltDay"};
    ui::Label LabelSaltSeason{&LabelSaltBal, "LabelSaltSeason"};
    ui::Label GroupBoxSaltTop{&LabelSaltBal, "GroupBoxSaltTop"};
    ui::Edit EditSaltStore{&LabelSaltBal, "EditSaltStore"};
    ui::Label LabelSaltIn{&LabelSaltBal, "LabelSaltIn"};
    ui::Edit EditSaltIn{&LabelSaltBal, "EditSaltIn"};
    ui::Edit EditSumIN{&LabelSaltBal, "EditSumIN"};
    ui::Label LabelSaltOut{&LabelSaltBal, "LabelSaltOut"};
    ui::Edit EditSaltOut{&LabelSaltBal, "EditSaltOut"};
    ui::Edit EditSumOUT{&LabelSaltBal, "EditSumOUT"};
    ui::Label GroupBoxSaltCR{&LabelSaltBal, "GroupBoxSaltCR"};
    ui::Edit EditSaltCR{&LabelSaltBal, "EditSaltCR"};
    ui::Edit EditSumCR{&LabelSaltBal, "EditSumCR"};
    ui::Label LabelSaltInProfile{&LabelSaltBal, "LabelSaltInProfile"};
    ui::Edit EditSaltProf{&LabelSaltBal, "EditSaltProf"};
    ui::Label BoxSaltZr{&LabelSaltBal, "BoxSaltZr"};
    ui::Edit EditSaltZr{&LabelSaltBal, "EditSaltZr"};
    ui::Label Labeltpha1{&LabelSaltBal, "Labeltpha1"};
    // Salt moved on the day: a picture beside each flow that is not nil.
    ui::Image ImageSaltIN{&LabelSaltBal, "ImageSaltIN"};
    ui::Image ImageSaltOUT{&LabelSaltBal, "ImageSaltOUT"};
    ui::Image ImageSaltCR{&LabelSaltBal, "ImageSaltCR"};
    // The root zone's salinity beside the crop's ECe thresholds (hidden without roots).
    ui::GroupBox PanelSaltZr{&TabSheetSalt, "PanelSaltZr"};
    ui::Label LabelZrECe{&PanelSaltZr, "LabelZrECe"};
    ui::Edit EditZrECe{&PanelSaltZr, "EditZrECe"};
    ui::Label LabelZrECsw{&PanelSaltZr, "LabelZrECsw"};
    ui::Edit EditZrECsw{&PanelSaltZr, "EditZrECsw"};
    ui::Label LabelZrUnit{&PanelSaltZr, "LabelZrUnit"};
    ui::Label LabelECeThresholds{&PanelSaltZr, "LabelECeThresholds"};
    ui::Edit EditECeMin{&PanelSaltZr, "EditECeMin"};
    ui::Label LabelECeDash{&PanelSaltZr, "LabelECeDash"};
    ui::Edit EditECeMax{&PanelSaltZr, "EditECeMax"};

    // ---- Climate and water balance ----
    ui::TabSheet TabSheetParam{&PageControlOutput, "TabSheetParam"};
    ui::Label LabelDayCol{&TabSheetParam, "LabelDayCol"};
    ui::Label LabelSeasonCol{&TabSheetParam, "LabelSeasonCol"};
    struct BalanceRow {
        std::unique_ptr<ui::Label> Title;
        std::unique_ptr<ui::Edit> Day;
        std::unique_ptr<ui::Edit> Season;
    };
    std::array<BalanceRow, 13> Balance; // rows below, see BalanceRowNames
    // The season's production, shown once a day was simulated.
    ui::GroupBox YieldPanel{&TabSheetParam, "YieldPanel"};
    ui::Label YieldLabel{&YieldPanel, "YieldLabel"};
    ui::ComboBox ComboBoxYield{&YieldPanel, "ComboBoxYield"};
    ui::Label LabelBiomassTitle{&YieldPanel, "LabelBiomassTitle"};
    ui::Edit EditBiomass{&YieldPanel, "EditBiomass"};
    ui::Edit EditYield{&YieldPanel, "EditYield"};
    ui::Label TonLabelB{&YieldPanel, "TonLabelB"};
    ui::Label TonLabelY{&YieldPanel, "TonLabelY"};
    // Beside the balance: its period, the water between the bunds, the soil evaporation within the crop
    // cycle, the degree-days of the coming day, the run's CO2 and the water table of the day.
    ui::Label LabelDayA{&TabSheetParam, "LabelDayA"}; // "From: <first day>  to <DayOUT>"
    ui::Label LabelSurfaceTitle{&TabSheetParam, "LabelSurfaceTitle"};
    ui::Edit MkSurface{&TabSheetParam, "MkSurface"};
    ui::Label LabelECycleTitle{&TabSheetParam, "LabelECycleTitle"};
    ui::Edit MkSumECycle{&TabSheetParam, "MkSumECycle"};
    ui::Label LabelCO2Title{&TabSheetParam, "LabelCO2Title"};
    ui::Edit MkSumCO2{&TabSheetParam, "MkSumCO2"}; // "  369.47"
    ui::Label LabelCO2Unit{&TabSheetParam, "LabelCO2Unit"};
    ui::Label LabelGwt{&TabSheetParam, "LabelGwt"};
    ui::Label LabelGwtZ{&TabSheetParam, "LabelGwtZ"};
    ui::Label LabelGwtEC{&TabSheetParam, "LabelGwtEC"};
    ui::Label PanelNoGWT{&TabSheetParam, "PanelNoGWT"};
    // Above the day column: the date of the last simulated day, empty before the first.
    ui::Label DayOUT{&TabSheetParam, "DayOUT"};

    // ---- Production: biomass, stresses of the day and of the season, harvests of a forage crop ----
    ui::TabSheet TabSheetHI{&PageControlOutput, "TabSheetHI"};
    ui::GroupBox GroupBoxB{&TabSheetHI, "GroupBoxB"};
    ui::Label LabelBact{&GroupBoxB, "LabelBact"};
    ui::Edit EditBioAct{&GroupBoxB, "EditBioAct"};
    ui::Label LabelBpot{&GroupBoxB, "LabelBpot"};
    ui::Edit EditBioUnlim{&GroupBoxB, "EditBioUnlim"};
    ui::Label LabelRatio{&GroupBoxB, "LabelRatio"};
    ui::Edit EditBPratio{&GroupBoxB, "EditBPratio"};
    ui::Label LabelHIo{&GroupBoxB, "LabelHIo"};
    ui::Label LabelHImax{&GroupBoxB, "LabelHImax"};
    ui::Label LabelWPYSTitle{&GroupBoxB, "LabelWPYSTitle"};
    ui::Edit EditWPYS{&GroupBoxB, "EditWPYS"};
    ui::GroupBox StressBox{&TabSheetHI, "StressBox"};
    ui::Label LabelStrDay{&StressBox, "LabelStrDay"};
    ui::Label LabelStrSeason{&StressBox, "LabelStrSeason"};
    // Heading of the first three rows (LabelLeaf, LabelStomata, LabelSenescence).
    ui::Label LabelStrWater{&StressBox, "LabelStrWater"};
    struct StressRow {
        std::unique_ptr<ui::Label> Title, Day, Season;
    };
    // Canopy expansion, stomatal closure, early senescence, cold on transpiration, salinity, weeds,
    // soil fertility (season only).
    std::array<StressRow, 7> Stresses;
    // The crop cycle so far: the days with green canopy.
    ui::GroupBox GroupBoxCycle{&TabSheetHI, "GroupBoxCycle"};
    ui::Label LabelL1{&GroupBoxCycle, "LabelL1"};
    ui::Label LabelL2{&GroupBoxCycle, "LabelL2"};
    ui::Label LabelDaysS{&GroupBoxCycle, "LabelDaysS"};
    // Harvest index of a crop that is not a forage crop: its adjustments and the HI of the day.
    ui::GroupBox GroupBoxHI{&TabSheetHI, "GroupBoxHI"};
    ui::Panel PanelBMrelAF{&GroupBoxHI, "PanelBMrelAF"}; // at the start of flowering
    ui::Label LabelBMrelAF{&PanelBMrelAF, "LabelBMrelAF"};
    ui::Edit EditBMrelAF{&PanelBMrelAF, "EditBMrelAF"};
    ui::Label LabelBPratioAF{&PanelBMrelAF, "LabelBPratioAF"};
    ui::Edit EditBPratioAF{&PanelBMrelAF, "EditBPratioAF"};
    ui::Label LabelHIBEFTitle{&GroupBoxHI, "LabelHIBEFTitle"};
    ui::Label LabelMCBEF{&GroupBoxHI, "LabelMCBEF"};
    ui::Edit EditHIBEF{&GroupBoxHI, "EditHIBEF"};
    ui::Label LabelNoCCa{&GroupBoxHI, "LabelNoCCa"};
    ui::Label LabelNoCCb{&GroupBoxHI, "LabelNoCCb"};
    ui::Label LabelHIATTitle{&GroupBoxHI, "LabelHIATTitle"};
    ui::Label LabelHIDM{&GroupBoxHI, "LabelHIDM"};
    ui::Edit EditHIAT{&GroupBoxHI, "EditHIAT"};
    ui::Label LabelHITimesTitle{&GroupBoxHI, "LabelHITimesTitle"};
    ui::Label LabelMCTOT{&GroupBoxHI, "LabelMCTOT"};
    ui::Edit EditHITimes1{&GroupBoxHI, "EditHITimes1"};
    ui::Edit EditHITimes2{&GroupBoxHI, "EditHITimes2"};
    ui::Panel PanelPol{&GroupBoxHI, "PanelPol"};
    ui::Label LabelPolTitle{&PanelPol, "LabelPolTitle"};
    ui::Label LabelHImaxAdjusted{&PanelPol, "LabelHImaxAdjusted"};
    ui::Label LabelDegreePol{&PanelPol, "LabelDegreePol"};
    ui::Label LabelLimPol{&PanelPol, "LabelLimPol"};
    ui::Label LabelHImaxTitle{&GroupBoxHI, "LabelHImaxTitle"};
    ui::Edit EditHImax1{&GroupBoxHI, "EditHImax1"};
    ui::Edit EditHImax2{&GroupBoxHI, "EditHImax2"};
    ui::Label LabelFIL{&GroupBoxHI, "LabelFIL"};
    ui::Label LabelCCthresholdTitle{&GroupBoxHI, "LabelCCthresholdTitle"};
    ui::Label LabelCCthreshold{&GroupBoxHI, "LabelCCthreshold"};
    ui::Panel PanelUnCC{&GroupBoxHI, "PanelUnCC"};
    ui::Label LabelUnCC{&PanelUnCC, "LabelUnCC"};
    ui::Label LabelAlfa{&PanelUnCC, "LabelAlfa"};
    ui::Label LabelHIadjTitle{&GroupBoxHI, "LabelHIadjTitle"};
    ui::Label LabelHIadj{&GroupBoxHI, "LabelHIadj"};
    // Assimilates of a forage crop moved between its shoots and its below-ground organs.
    ui::GroupBox GroupBoxTransfer{&TabSheetHI, "GroupBoxTransfer"};
    ui::Label LabelAssimAction{&GroupBoxTransfer, "LabelAssimAction"};
    ui::Edit EditAssimkg{&GroupBoxTransfer, "EditAssimkg"};
    ui::Label LabelAssimUnit{&GroupBoxTransfer, "LabelAssimUnit"};
    ui::Label LabelTransfer2{&GroupBoxTransfer, "LabelTransfer2"};
    ui::Label LabelSumBinTitle{&GroupBoxTransfer, "LabelSumBinTitle"};
    ui::Edit EditSumBin{&GroupBoxTransfer, "EditSumBin"};
    ui::Label LabelSumBoutTitle{&GroupBoxTransfer, "LabelSumBoutTitle"};
    ui::Edit EditSumBout{&GroupBoxTransfer, "EditSumBout"};
    // The way the assimilates go today: up from the below-ground organs, down into them, or nowhere.
    ui::Image ImageBin{&GroupBoxTransfer, "ImageBin"};
    ui::Image ImageBout{&GroupBoxTransfer, "ImageBout"};
    ui::Image ImageNoTransfer{&GroupBoxTransfer, "ImageNoTransfer"};
    // With cuttings (or for a forage crop) the harvests take the place of the harvest index.
    ui::Panel PanelBlank{&TabSheetHI, "PanelBlank"};
    ui::Panel GroupBoxBCut{&PanelBlank, "GroupBoxBCut"}; // only with cuttings
    ui::GroupBox GroupBoxPlotHarvest{&GroupBoxBCut, "GroupBoxPlotHarvest"};
    ui::Label LabelCut1{&GroupBoxPlotHarvest, "LabelCut1"};
    ui::RadioButton RadioBHarvest{&GroupBoxPlotHarvest, "RadioBHarvest"};
    ui::RadioButton RadioYHarvest{&GroupBoxPlotHarvest, "RadioYHarvest"};
    ui::ComboBox ComboBoxYieldBis{&GroupBoxPlotHarvest, "ComboBoxYieldBis"};
    ui::Label LabelTitleBiomassCuts{&GroupBoxPlotHarvest, "LabelTitleBiomassCuts"};
    ui::Label LabelTitleYieldCuts{&GroupBoxPlotHarvest, "LabelTitleYieldCuts"};
    ui::Panel PanelBHarvest{&GroupBoxPlotHarvest, "PanelBHarvest"};
    ui::Image ImageBHarvest{&PanelBHarvest, "ImageBHarvest"};
    ui::Panel PanelYHarvest{&GroupBoxPlotHarvest, "PanelYHarvest"};
    ui::Image ImageYHarvest{&PanelYHarvest, "ImageYHarvest"};
    std::array<std::unique_ptr<ui::Label>, 4> HarvestAxis; // a quarter .. the whole of the axis
    ui::Image ImageHarvestEvents{&GroupBoxPlotHarvest, "ImageHarvestEvents"};
    ui::Label LabelHE{&GroupBoxPlotHarvest, "LabelHE"};

    // ---- Totals of the runs of a multiple-run project ----
    ui::TabSheet TabSheetRun{&PageControlOutput, "TabSheetRun"};
    struct RunPlot {
        std::unique_ptr<ui::Label> Name, Unit;
        std::unique_ptr<ui::Image> Image;
        std::array<std::unique_ptr<ui::Label>, 5> Axis; // top to bottom
        std::unique_ptr<ui::Button> Button;
        std::unique_ptr<ui::Panel> Panel;
        std::unique_ptr<ui::ComboBox> Combo;
    };
    std::array<RunPlot, 2> RunPlots; // upper (Button1Run, ComboBox1ParamRun ...) and lower
    ui::Image ImageRunNrs{&TabSheetRun, "ImageRunNrs"};
    ui::Label LabelNrSim{&TabSheetRun, "LabelNrSim"};

    // ---- Environment: the files of the run and its periods ----
    ui::TabSheet TabSheetEnv{&PageControlOutput, "TabSheetEnv"};
    struct EnvRow {
        std::unique_ptr<ui::Label> Title, File, Description;
    };
    // Climate .. field data; the rows of the climate's own series (temperature, ETo, rain, CO2) are in
    // GroupBoxClimateFiles.
    std::array<EnvRow, 15> Environment;
    ui::Button BitBtnClimateFiles{&TabSheetEnv, "BitBtnClimateFiles"};
    ui::Label LabelEsim{&TabSheetEnv, "LabelEsim"};
    ui::Label FromSimLabel{&TabSheetEnv, "FromSimLabel"};
    ui::Label ToSimLabel{&TabSheetEnv, "ToSimLabel"};
    ui::Label LabelEcycl{&TabSheetEnv, "LabelEcycl"};
    ui::Label FromCropLabel{&TabSheetEnv, "FromCropLabel"};
    ui::Label ToCropLabel{&TabSheetEnv, "ToCropLabel"};
    ui::Label LabelTypeYear{&TabSheetEnv, "LabelTypeYear"};
    ui::Label LabelCO2{&TabSheetEnv, "LabelCO2"}; // "[CO2] = 369.47 ppm", the mean of the cropping period
    // After a late germination moved the crop cycle: the notice and a red mark at each period.
    ui::Label LabelAdjPeriod{&TabSheetEnv, "LabelAdjPeriod"};
    ui::Shape RedShape1{&TabSheetEnv, "RedShape1"};
    ui::Shape RedShape2{&TabSheetEnv, "RedShape2"};
    ui::Label LabelInfoIrri{&TabSheetEnv, "LabelInfoIrri"};
    // Which run of a multiple-run project these files belong to.
    ui::Panel MultiplePanel{&TabSheetEnv, "MultiplePanel"};
    ui::Label LabelSimRun{&MultiplePanel, "LabelSimRun"};
    // The climate's series, opened over the pages from the environment page.
    ui::GroupBox GroupBoxClimateFiles;
    ui::Button BitBtnCloseClimPanel{&GroupBoxClimateFiles, "BitBtnCloseClimPanel"};

    // ---- Marks beside the panels they go with, and copies of the run's dates on the pages without them ----
    ui::Shape ShapeBund1{&TabSheetProfile, "ShapeBund1"}; // the bunds either side of the water between them
    ui::Shape ShapeBund2{&TabSheetProfile, "ShapeBund2"};
    ui::Shape ShapeRB1{&GroupBoxHI, "ShapeRB1"}; // with PanelBMrelAF
    ui::Shape ShapeRB2{&GroupBoxHI, "ShapeRB2"};
    ui::Shape ShapePol{&GroupBoxHI, "ShapePol"};     // with PanelPol
    ui::Shape ShapeUnCC1{&GroupBoxHI, "ShapeUnCC1"}; // with PanelUnCC
    ui::Shape ShapeUnCC2{&GroupBoxHI, "ShapeUnCC2"};
    ui::Label LabelOUT{&TabSheetParam, "LabelOUT"};   // before DayOUT once a day is simulated
    ui::Shape ShapeProd{&TabSheetParam, "ShapeProd"}; // beside the production of the season so far
    ui::Label DayINbis{&TabSheetContinuum, "DayINbis"};
    ui::Label DayOUTtris{&TabSheetProfile, "DayOUTtris"};
    ui::Label DayOUT4{&TabSheetSalt, "DayOUT4"}; // "on <DayOUT>"
    ui::Label DayOUTbis{&TabSheetHI, "DayOUTbis"};
    ui::Panel MultiplePanelBis{&TabSheetHI, "MultiplePanelBis"};
    ui::Label LabelSimRunBis{&MultiplePanelBis, "LabelSimRunBis"};
    ui::GroupBox PanelSaltZrBis{&TabSheetHI, "PanelSaltZrBis"}; // the root zone's salinity
    ui::Label LabelZrECeBis{&PanelSaltZrBis, "LabelZrECeBis"};
    ui::Edit EditZrECeBis{&PanelSaltZrBis, "EditZrECeBis"};
    ui::Label LabelZrECswBis{&PanelSaltZrBis, "LabelZrECswBis"};
    ui::Edit EditZrECswBis{&PanelSaltZrBis, "EditZrECswBis"};
    ui::Label LabelZrUnitBis{&PanelSaltZrBis, "LabelZrUnitBis"};
    // The delay of germination beside the parameter plot too.
    ui::Label LabelDelayed10{&TabSheetDepletion, "LabelDelayed10"};
    ui::Label LabelDelayed11{&TabSheetDepletion, "LabelDelayed11"};
    ui::Label LabelDelayedDays1{&TabSheetDepletion, "LabelDelayedDays1"};

    // ---- Routines ----
    void ShowEnvironment();
    // A new showing of the window: the choices of the pages come back to where a run starts them.
    void PrepareShowing();
    void SetCaptions();
    void StartOfRun(const SeasonRunner& runner);
    void DayDone(const SeasonRunner& runner, const rep_DayDone& day, bool runToEnd);
    void RunEnded(const SeasonRunner& runner);
    // A cutting of a forage crop (Harvest.OUT has its line).
    void CuttingMade(const SeasonRunner& runner, int NrCut);
    void ShowStressLabels(const SeasonRunner& runner, double ColdStress, double SaltStress);
    void ShowBiomass();
    void ShowHarvestIndex(const SeasonRunner& runner);
    void ShowAssimilateTransfer(const rep_BiomassRunState& b);
    enum class TransferWay { Up, Down, None };
    static void DrawTransferPicture(ui::Image& image, TransferWay way);
    std::string RunOfRunsText() const; // "Run 2/3"
    void PlotHarvestsOfRun();
    // After a click: the panels that a run to the end refreshes only on its last day are brought up to
    // the day where the click stopped.
    void ClickEnded();
    // A mid-run update took the revised canopy, biomass and soil water into the state of the stop day.
    void ShowRevisedState();
    // True while a selection panel is open.
    bool SelectionOpen() const;
    // The labels beside the day axes follow the run button.
    void ShowRunButtonState();

    void SelectPlotParameter(int Nr);
    void ShowTranspirationScale();
    void ShowCanopyScale(double CCxTotal);
    void ShowDayWaterBalance(bool previousDayValid);
    void ShowSeasonTotals();
    void LayBalanceRows();
    void ShowGroundwater();
    void ShowSalinityLabels();
    void ShowDaysLabel(int n);
    // A late germination moved the crop cycle; `lengthened`: the simulation period grew with it.
    void ShowPeriodAdjusted(bool adjusted, bool lengthened = false);
    // The dates of the next and of the last simulated day on every page, and what goes with them.
    void ShowDayDates();
    void ShowRootingDepth();
    void SetUpWaterGauges();
    void ShowWaterGauges();
    void ShowWaterThresholdLines();
    void SetUpSalinityProfile();
    void ShowSoilSalinity(bool previousDayValid);
    void ShowSalinityThresholds();
    void ShowRunParameterNames(int which);
    void ScaleRunResultsPlot(int which);

    // ---- Event handlers ----
    void ParamButtonClick(ui::Control& sender);
    void GroupRadioClick(ui::Control& sender);
    void ScaleButtonParClick(ui::Control& sender);
    void SpinButtonScaleParUpClick(ui::Control& sender);
    void SpinButtonScaleParDownClick(ui::Control& sender);
    void ScaleButtonTrClick(ui::Control& sender);
    void SpinButtonScaleTrUpClick(ui::Control& sender);
    void SpinButtonScaleTrDownClick(ui::Control& sender);
    void RunButtonClick(int which);
    void SpinTAWUpClick(ui::Control& sender);
    void SpinTAWDownClick(ui::Control& sender);
    void ComboBoxSWCChange(ui::Control& sender);
    void PageControlOutputChange(ui::Control& sender);
    void BitBtnSaltClick(ui::Control& sender);
    void ComboBoxECChange(ui::Control& sender);
    void ButtonOpenPanelSCClick(ui::Control& sender);
    void ButtonCloseSCClick(ui::Control& sender);
    void ComboBoxYieldChange(ui::Control& sender);
    void RadioBHarvestClick(ui::Control& sender);
    void RadioYHarvestClick(ui::Control& sender);
    void ComboBoxYieldBisChange(ui::Control& sender);

    // The geometry of the day plots (read by the tests).
    const rep_PlotGeometry& Geometry() const { return geometry_; }
    // Scale of the salinity gauges (dS/m) of the last refresh.
    double SalinityScale() const { return salinityScale_; }

private:
    TRunMenu& w_;
    rep_PlotGeometry geometry_, geometry2_;
    double salinityScale_ = 2.0;
    double ccxTotal_ = 1.0;
    // The canopy bar of the last day drawn, so that a revised cover of that day replaces it.
    struct CanopyBar {
        bool Drawn = false;
        int X1 = 0, X2 = 0;
        double WeedRC = 0, CCnoWaterNoWeeds = 0, CCnoWater = 0;
    } lastCanopyBar_;
    bool previousDayValid_ = false;
    bool hasDay_ = false; // a day was simulated in this run: the inputs of that day
    double lastETo_ = 0.0, lastRain_ = 0.0, lastIrri_ = 0.0, lastGDD_ = 0.0;
    int nrCut_ = 0;
    int runNumber_ = 1;
    int scaleStep_ = 1, scaleLimit_ = 1; // of the parameter plot's axis
    std::string runText_ = "  1";
    int runCount_ = 1;

    // Each page's file places, fills and wires its controls and sets their captions.
    void BuildDayPlots();
    void SetDayPlotCaptions();
    void BuildParameterPlot();
    void SetParameterPlotCaptions();
    void BuildProfile();
    void SetProfileCaptions();
    void BuildSalinity();
    void SetSalinityCaptions();
    // The rows of the salt balance, closed up where the field has no bunds (no row of salt between them).
    void LaySaltBalanceRows(bool bunds);
    struct SaltRowControl {
        ui::Control* control;
        int row, dy;
    };
    std::vector<SaltRowControl> saltRows_;
    void BuildWaterBalance();
    void SetWaterBalanceCaptions();
    void BuildProduction();
    void SetProductionCaptions();
    void BuildEnvironment();
    void SetEnvironmentCaptions();
    void BuildRunTotals();
    void SetRunTotalsCaptions();

    void DrawFrames();
    // Runs `read`, which redraws a plot from the run's output work files, with the files closed and so
    // complete up to the last day; nothing is redrawn without a runner.
    void FromOutputFiles(const std::function<void()>& read);
    void Replot();
    void OpenPanel(ui::Button& button, ui::Panel& panel);
    void ClosePanel(ui::Button& button, ui::Panel& panel, const std::string& caption);
    bool Busy() const;
};
