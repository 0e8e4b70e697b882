#pragma once
// The field management editor: soil fertility stress, mulches in the growing period, field surface
// practices, weeds and, for forage crops, multiple cuttings.
//
// The window works on a private copy of the practices, filled once per showing: a message box or a
// dialog opened from it re-activates the window without throwing away what the user typed. Every
// number typed is checked as its field is left; a value past its limits becomes the limit with the
// range message (never wrapped around a small storage type). Leaving through "Main Menu" or the close
// box asks whether to save when a file is in use; without a file the practices are stored and the
// description is composed from them. A list of cuttings that the file cannot hold is refused before
// anything is stored or written.
#include "crop_tools/windows/CropPlots.h"
#include "management/CuttingsFile.h"
#include "management/FertilityStressSearch.h"
#include "ui/Ui.h"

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

    // ---- Soil fertility ----
    ui::Label LabelSoilFertilityTitle{&FertilitySheet, "LabelSoilFertilityTitle"};
    ui::Edit EditSoilFertility{&FertilitySheet, "EditSoilFertility"};
    ui::SpinButton SpinSoilFertility{&FertilitySheet, "SpinSoilFertility"};
    ui::Label LabelSoilFertility{&FertilitySheet, "LabelSoilFertility"};
    ui::Label LabelNotConsidered{&FertilitySheet, "LabelNotConsidered"};
    ui::GroupBox GroupEffects{&FertilitySheet, "GroupEffects"};
    ui::Label LabelCGC{&GroupEffects, "LabelCGC"};
    ui::Label LabelCGCValue{&GroupEffects, "LabelCGCValue"};
    ui::Label LabelCCx{&GroupEffects, "LabelCCx"};
    ui::Label LabelCCxValue{&GroupEffects, "LabelCCxValue"};
    ui::Label LabelWP{&GroupEffects, "LabelWP"};
    ui::Label LabelWPValue{&GroupEffects, "LabelWPValue"};
    ui::Label LabelDecline{&GroupEffects, "LabelDecline"};
    ui::Label LabelDeclineValue{&GroupEffects, "LabelDeclineValue"};
    // Response of the maximum canopy cover to soil fertility stress, the chosen level marked.
    ui::Label LabelFertilityChart{&FertilitySheet, "LabelFertilityChart"};
    ui::Image ImageFertility{&FertilitySheet, "ImageFertility"};
    // The biomass production aimed at: a class of relative biomass, the stress found for it and the
    // relative biomass that stress gives.
    ui::Label LabelBiomassClass{&FertilitySheet, "LabelBiomassClass"};
    ui::ComboBox ComboBoxSoilFertility{&FertilitySheet, "ComboBoxSoilFertility"};
    ui::Edit EditBpot{&FertilitySheet, "EditBpot"};
    ui::Label LabelBpotUnit{&FertilitySheet, "LabelBpotUnit"};
    // Canopy with and without the stress, and the response of water productivity.
    ui::Image ChartCCSF{&FertilitySheet, "ChartCCSF"};
    ui::Image ChartCCSFStages{&FertilitySheet, "ChartCCSFStages"};
    ui::Image ImageWPSF{&FertilitySheet, "ImageWPSF"};

    // ---- Mulches ----
    ui::Label LabelMulchCover{&MulchSheet, "LabelMulchCover"};
    ui::Edit EditMulchCover{&MulchSheet, "EditMulchCover"};
    ui::SpinButton SpinMulchCover{&MulchSheet, "SpinMulchCover"};
    ui::Label LabelMulchCoverPercent{&MulchSheet, "LabelMulchCoverPercent"};
    ui::Label LabelMulchEffect{&MulchSheet, "LabelMulchEffect"};
    ui::Edit EditMulchEffect{&MulchSheet, "EditMulchEffect"};
    ui::Label LabelMulchEffectPercent{&MulchSheet, "LabelMulchEffectPercent"};
    ui::Label LabelEvapReduction{&MulchSheet, "LabelEvapReduction"};
    ui::Label LabelEvapReductionValue{&MulchSheet, "LabelEvapReductionValue"};
    // Soil evaporation and transpiration over the cycle with the mulches (and the soil fertility stress).
    ui::Image ChartKc{&MulchSheet, "ChartKc"};
    ui::Image ChartGrSt{&MulchSheet, "ChartGrSt"};

    // ---- Field surface practices ----
    ui::GroupBox GroupRunoff{&SurfaceSheet, "GroupRunoff"};
    ui::RadioButton RadioNoEffect{&GroupRunoff, "RadioNoEffect"};
    ui::RadioButton RadioAffect{&GroupRunoff, "RadioAffect"};
    ui::RadioButton RadioPrevent{&GroupRunoff, "RadioPrevent"};
    ui::RadioButton RadioBunds{&GroupRunoff, "RadioBunds"};
    ui::Label LabelBundHeight{&SurfaceSheet, "LabelBundHeight"};
    ui::Edit EditBundHeight{&SurfaceSheet, "EditBundHeight"};
    ui::Label LabelBundMeter{&SurfaceSheet, "LabelBundMeter"};
    ui::Label LabelCNChange{&SurfaceSheet, "LabelCNChange"};
    ui::Edit EditCNChange{&SurfaceSheet, "EditCNChange"};
    ui::Label LabelCNPercent{&SurfaceSheet, "LabelCNPercent"};
    ui::Label LabelCNSoil{&SurfaceSheet, "LabelCNSoil"};
    ui::Label LabelCNAdjusted{&SurfaceSheet, "LabelCNAdjusted"};

    // ---- Weeds ----
    ui::Label LabelRC{&WeedSheet, "LabelRC"};
    ui::Edit EditRC{&WeedSheet, "EditRC"};
    ui::SpinButton SpinButtonWeedRC{&WeedSheet, "SpinButtonWeedRC"};
    ui::Label LabelRCPercent{&WeedSheet, "LabelRCPercent"};
    ui::Label LabelRCmid{&WeedSheet, "LabelRCmid"};
    ui::Edit EditRCmid{&WeedSheet, "EditRCmid"};
    ui::Label LabelRCmidPercent{&WeedSheet, "LabelRCmidPercent"};
    ui::Label LabelShape{&WeedSheet, "LabelShape"};
    ui::Edit EditShapeFweed{&WeedSheet, "EditShapeFweed"};
    ui::Label LabelWeedAdj{&WeedSheet, "LabelWeedAdj"};
    ui::Edit EditWeedAdj{&WeedSheet, "EditWeedAdj"};
    ui::SpinButton SpinButtonWeedAdj{&WeedSheet, "SpinButtonWeedAdj"};
    ui::Label LabelWeedAdjPercent{&WeedSheet, "LabelWeedAdjPercent"};
    ui::Label LabelCCxRise{&WeedSheet, "LabelCCxRise"};
    // Relative biomass of the season with the weeds and the soil fertility stress.
    ui::Label LabelWeedBiomass{&WeedSheet, "LabelWeedBiomass"};
    // The shape factor estimated from the total cover of crop and weeds observed in mid-season.
    ui::Button BitBtnfShape{&WeedSheet, "BitBtnfShape"};
    ui::Panel PanelfShape{&WeedSheet, "PanelfShape"};
    ui::Label LabelUnlimitedSF{&PanelfShape, "LabelUnlimitedSF"};
    ui::Label LabelCCxWF{&PanelfShape, "LabelCCxWF"};
    ui::Label LabelCCxTot{&PanelfShape, "LabelCCxTot"};
    ui::Edit EditCCxTot{&PanelfShape, "EditCCxTot"};
    ui::Button BitBtnClosefShape{&PanelfShape, "BitBtnClosefShape"};
    // Forage crops: the canopy of crop and weeds in a chosen year of a self-thinning stand.
    ui::Label LabelYearSelfTh{&WeedSheet, "LabelYearSelfTh"};
    ui::Edit EditYearSelfTh{&WeedSheet, "EditYearSelfTh"};
    ui::SpinButton SpinButtonYearSelfTh{&WeedSheet, "SpinButtonYearSelfTh"};
    ui::Image ImageCC4{&WeedSheet, "ImageCC4"};
    ui::Image ChartCCStages4{&WeedSheet, "ChartCCStages4"};
    // Total cover of crop and weeds over the cycle, with the soil fertility stress.
    ui::Image ChartWeed{&WeedSheet, "ChartWeed"};
    ui::Image ChartWeedStages{&WeedSheet, "ChartWeedStages"};

    // ---- Multiple harvests ----
    ui::CheckBox CheckBoxCuts{&CutsSheet, "CheckBoxCuts"};
    ui::Label LabelCCcut{&CutsSheet, "LabelCCcut"};
    ui::Edit EditCCcut{&CutsSheet, "EditCCcut"};
    ui::SpinButton SpinCCcut{&CutsSheet, "SpinCCcut"};
    ui::Label LabelCCcutPercent{&CutsSheet, "LabelCCcutPercent"};
    ui::RadioButton RadioCuttingSchedule{&CutsSheet, "RadioCuttingSchedule"};
    ui::RadioButton RadioCuttingRules{&CutsSheet, "RadioCuttingRules"};
    // Harvest days: number, date and day counted from Day 1.
    ui::StringGrid EventGrid{&CutsSheet, "EventGrid"};
    // Rules: date and day from which a rule holds, and its value for the time criterion.
    ui::Label LabelCriterion{&CutsSheet, "LabelCriterion"};
    ui::ComboBox ComboBoxCriterion{&CutsSheet, "ComboBoxCriterion"};
    ui::StringGrid ParamGrid{&CutsSheet, "ParamGrid"};
    ui::Button ClearButtonSchedule{&CutsSheet, "ClearButtonSchedule"};
    // Day 1 of the schedule: the first day of the growing period, or a fixed date.
    ui::Button Day1ScheduleButton{&CutsSheet, "Day1ScheduleButton"};
    ui::Label Ref1Label{&CutsSheet, "Ref1Label"};
    ui::Panel Day1SchedulePanel{&CutsSheet, "Day1SchedulePanel"};
    ui::Label LabelReferenceDay{&Day1SchedulePanel, "LabelReferenceDay"};
    ui::ComboBox ComboBoxDay1Schedule{&Day1SchedulePanel, "ComboBoxDay1Schedule"};
    ui::ComboBox ComboDay1Schedule{&Day1SchedulePanel, "ComboDay1Schedule"};
    ui::ComboBox ComboMonth1Schedule{&Day1SchedulePanel, "ComboMonth1Schedule"};
    ui::Edit EditYear1Schedule{&Day1SchedulePanel, "EditYear1Schedule"};
    ui::Button CloseDButton{&Day1SchedulePanel, "CloseDButton"};
    ui::Button ClearButtonGenerate{&CutsSheet, "ClearButtonGenerate"};
    // When harvests may be generated, and a last harvest at maturity.
    ui::CheckBox CheckBoxFinalCut{&CutsSheet, "CheckBoxFinalCut"};
    ui::Button BitBtnTimeWindow{&CutsSheet, "BitBtnTimeWindow"};
    ui::Panel GroupBoxWindow{&CutsSheet, "GroupBoxWindow"};
    ui::Label LabelWindow{&GroupBoxWindow, "LabelWindow"};
    ui::GroupBox GroupBoxFrom{&GroupBoxWindow, "GroupBoxFrom"};
    ui::RadioButton RadioButtonFrom1{&GroupBoxFrom, "RadioButtonFrom1"};
    ui::RadioButton RadioButtonFromX{&GroupBoxFrom, "RadioButtonFromX"};
    ui::Edit EditDayCut1{&GroupBoxFrom, "EditDayCut1"};
    ui::GroupBox GroupBoxLength{&GroupBoxWindow, "GroupBoxLength"};
    ui::RadioButton RadioButtonToN{&GroupBoxLength, "RadioButtonToN"};
    ui::RadioButton RadioButtonToX{&GroupBoxLength, "RadioButtonToX"};
    ui::Edit EditDayCutN{&GroupBoxLength, "EditDayCutN"};
    ui::Button BitBtnCloseWindow{&GroupBoxWindow, "BitBtnCloseWindow"};
    ui::Label LabelCutsLimit{&CutsSheet, "LabelCutsLimit"};
    // Regrowth of the canopy from the cover left after a cutting.
    ui::Image ImageCuts{&CutsSheet, "ImageCuts"};
    // The cutting-interval estimator, which may give another cover after cutting.
    ui::Button EstimateButton{&CutsSheet, "EstimateButton"};

    // ---- button bar ----
    ui::Button CancelButton{this, "CancelButton"};
    ui::Button SettingsButton{this, "SettingsButton"};
    ui::Button MainMenuButton{this, "MainMenuButton"};
    ui::Button SaveAsButton{this, "SaveAsButton"};

    // ---- working copy ----
    int WorkFertilityStress = 0; // %, 0..80
    rep_EffectStress WorkEffects;
    int WorkMulchCover = 0;   // %
    int WorkMulchEffect = 50; // %
    int WorkCNChange = 0;     // %
    int WorkWeedCover = 0;    // %
    int WorkWeedChange = 0;   // %
    double WorkWeedShape = -0.01;
    int WorkWeedReplacement = 100; // %
    bool WorkCuttingsOn = false;
    int WorkCCAfterCutting = 30; // %
    bool WorkCuttingsGenerated = false;
    int WorkCutWindowStart = 1;   // day of the growth cycle
    int WorkCutWindowLength = -9; // days; -9: to the end of the growth cycle
    bool WorkFinalHarvest = false;
    int WorkCuttingListDay1 = -9; // day number; -9: the first day of the growing period
    int WorkCuttingCriterion = 0; // 1 days, 2 degree-days, 3 dry biomass, 4 dry yield, 5 fresh yield
    bool CloseQuestion = false;
    int WorkSelfThinningYear = 1; // year of the self-thinning preview

    // ---- handlers ----
    void FormActivate(ui::Control& sender);
    void FormClose(ui::Control& sender, ui::TCloseAction& action);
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
    FertilityRelation relation_; // of the crop, found once per showing

    void ComboBoxSoilFertilityChange();
    void StepRelativeBiomass(int Delta);
    void ShowFertilityCharts();
    void PlotSelfThinningWeeds();
    // The date columns of the two lists, from the days typed.
    void DateCuttingsLists();
    void ShowCriterionHeading();
    void ShowCuttingsDay1();
    void ShowDay1Date(int DayNr);
    PlotFertility WorkFertilityCanopy() const;

    void WireFields();
    void ShowFertility();
    void ShowMulches();
    void ShowSurface();
    void ShowWeeds();
    void ShowCuts();
    int SurfaceChoice() const;
    double BundHeightToStore() const;
    // The list of the page's table; false (with a message) when a cell holds no number.
    bool ReadCuttingsTables(std::vector<int>& Days, std::vector<rep_CuttingsRule>& Rules);
    // Stores and writes FileName; false when the list of cuttings is refused (nothing stored or written).
    bool StoreAndWrite(const std::string& FileName);
    bool CheckCuttingsBeforeStore();
    void Leave();
};

extern TManagementMenu* ManagementMenu; // created by CreateManagementForms()
