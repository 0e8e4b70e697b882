#pragma once
// The irrigation editor: the mode of the season (rainfed, schedule, generation of a schedule, net
// irrigation requirement), the method and wetted surface, the table of events of a schedule, the time and
// depth criteria with their table of generation rules, and the allowable depletion of the net requirement.
//
// The window works on a private copy: nothing reaches the shared state before an exit stores it (opening a
// rainfed irrigation puts the method back to sprinkler and the wetted surface to 100 %). The two tables
// live in the grids and in the irrigation file, or in "IrriSchedule.Svn" when the irrigation has no file.
//
// Opened by OpenIrrigationMenu, from the main window and the file selection: on the current irrigation, or
// to create a new file of one kind (the kind written into the hidden LabelType).
//
// Topic files: IrriUnit.cpp (layout and captions), IrriUnitExits.cpp (opening, modes, fields, change
// tests and exits), IrriUnitTables.cpp (event and rule grids), IrriUnitDrawings.cpp (plots and panels).
#include "dialogs/ConfirmUnit.h"
#include "environment/SaveEdited.h"
#include "management/IrrigationFile.h"
#include "management/windows/IrriPanels.h"
#include "ui/Ui.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The class (0 excellent .. 4 very poor) of an irrigation water salinity, from round(10 x ECw).
int IrrigationWaterClass(double ECw);

class TIrrigationMenu : public ui::Form {
public:
    TIrrigationMenu();

    // ---- top: the mode of the irrigation ----
    ui::Label LabelIrriMode{this, "LabelIrriMode"};

    ui::PageControl PageControlIrri{this, "PageControlIrri"};
    ui::TabSheet TabDescription{&PageControlIrri, "TabDescription"};
    ui::TabSheet TabMethod{&PageControlIrri, "TabMethod"};
    ui::TabSheet TabEvents{&PageControlIrri, "TabEvents"};
    ui::TabSheet TabParam{&PageControlIrri, "TabParam"};
    ui::TabSheet TabInet{&PageControlIrri, "TabInet"};

    // ---- Mode page ----
    ui::Label LabelFile{&TabDescription, "LabelFile"};
    ui::Edit EditIrriFile{&TabDescription, "EditIrriFile"};
    ui::Label LabelDescription{&TabDescription, "LabelDescription"};
    ui::Edit IrriDescriptionEdit{&TabDescription, "IrriDescriptionEdit"};
    ui::Image ImageFile{&TabDescription, "ImageFile"};
    ui::Label LabelModeTitle{&TabDescription, "LabelModeTitle"};
    ui::Label LabelModeFixed{&TabDescription, "LabelModeFixed"};
    ui::Label LabelModeExplain{&TabDescription, "LabelModeExplain"};
    ui::Panel ModePanel{&TabDescription, "ModePanel"};
    ui::Label LabelModePanelTitle{&ModePanel, "LabelModePanelTitle"};
    ui::RadioButton RadioNO{&ModePanel, "RadioNO"};
    ui::RadioButton RadioInet{&ModePanel, "RadioInet"};
    ui::RadioButton RadioManual{&ModePanel, "RadioManual"};
    ui::Label LabelManualExplain{&ModePanel, "LabelManualExplain"};
    ui::RadioButton RadioGenerate{&ModePanel, "RadioGenerate"};
    ui::Label LabelGenerateExplain{&ModePanel, "LabelGenerateExplain"};
    ui::Image ImageRainfed{&TabDescription, "ImageRainfed"};
    ui::Image ImageQuestion{&TabDescription, "ImageQuestion"};

    // ---- Method page ----
    ui::Label LabelMethodTitle{&TabMethod, "LabelMethodTitle"};
    ui::GroupBox MethodGroup{&TabMethod, "MethodGroup"};
    ui::RadioButton RadioSprinkler{&MethodGroup, "RadioSprinkler"};
    ui::RadioButton RadioSurface{&MethodGroup, "RadioSurface"};
    ui::Panel SurfacePanel{&MethodGroup, "SurfacePanel"};
    ui::RadioButton RadioBasin{&SurfacePanel, "RadioBasin"};
    ui::RadioButton RadioBorder{&SurfacePanel, "RadioBorder"};
    ui::RadioButton RadioFurrow{&SurfacePanel, "RadioFurrow"};
    ui::RadioButton RadioDrip{&MethodGroup, "RadioDrip"};
    ui::GroupBox WettedGroup{&TabMethod, "WettedGroup"};
    ui::Label LabelWetted{&WettedGroup, "LabelWetted"};
    ui::ComboBox fwComboBox{&WettedGroup, "fwComboBox"};
    ui::Label LabelWettedPercent{&WettedGroup, "LabelWettedPercent"};
    ui::Gauge fwGauge{&WettedGroup, "fwGauge"};
    ui::Button InfoButton{&WettedGroup, "InfoButton"};
    ui::Panel InfoMethodPanel{&TabMethod, "InfoMethodPanel"};
    ui::Label LabelInfoTitle{&InfoMethodPanel, "LabelInfoTitle"};
    ui::Label LabelInfoMethod{&InfoMethodPanel, "LabelInfoMethod"};
    ui::Label LabelInfoSurface1{&InfoMethodPanel, "LabelInfoSurface1"};
    ui::Label LabelInfoSurface2{&InfoMethodPanel, "LabelInfoSurface2"};
    ui::Label LabelInfoSurface3{&InfoMethodPanel, "LabelInfoSurface3"};
    ui::Button CloseInfoMethodPanelButton{&InfoMethodPanel, "CloseInfoMethodPanelButton"};
    // The rows of indicative values: heading, method and wetted surface of each row.
    std::vector<std::unique_ptr<ui::Label>> InfoRowLabels;

    // ---- Events page ----
    ui::Label LabelEventsTitle{&TabEvents, "LabelEventsTitle"};
    ui::Label LabelWhen{&TabEvents, "LabelWhen"};
    ui::Label LabelDepth{&TabEvents, "LabelDepth"};
    ui::Label LabelQuality{&TabEvents, "LabelQuality"};
    ui::StringGrid EventGrid{&TabEvents, "EventGrid"};
    ui::Button ClearButton{&TabEvents, "ClearButton"};
    ui::Panel AddPanel{&TabEvents, "AddPanel"};
    ui::ComboBox AddComboBox{&AddPanel, "AddComboBox"};
    ui::Label LabelAddEvents{&AddPanel, "LabelAddEvents"};
    ui::Button AddButton{&AddPanel, "AddButton"};
    ui::GroupBox ECwGroup{&TabEvents, "ECwGroup"};
    ui::Label LabelEC{&ECwGroup, "LabelEC"};
    ui::Label LabelW{&ECwGroup, "LabelW"};
    ui::Edit EditECw{&ECwGroup, "EditECw"};
    ui::SpinButton SpinECw{&ECwGroup, "SpinECw"};
    ui::Label LabelDsm{&ECwGroup, "LabelDsm"};
    ui::ComboBox ComboBoxECw{&ECwGroup, "ComboBoxECw"};
    ui::Button AssingECwButton{&ECwGroup, "AssingECwButton"};
    ui::Button Day1ScheduleButton{&TabEvents, "Day1ScheduleButton"};
    ui::Panel Day1Panel{&TabEvents, "Day1Panel"};
    ui::Label LabelReferenceDay{&Day1Panel, "LabelReferenceDay"};
    ui::ComboBox ComboBoxDay1Schedule{&Day1Panel, "ComboBoxDay1Schedule"};
    ui::ComboBox ComboBoxDay1Day{&Day1Panel, "ComboBoxDay1Day"};
    ui::ComboBox ComboBoxDay1Month{&Day1Panel, "ComboBoxDay1Month"};
    ui::Edit EditYear1Schedule{&Day1Panel, "EditYear1Schedule"};
    ui::Button CloseDButton{&Day1Panel, "CloseDButton"};
    ui::Label LabelDay1Events{&TabEvents, "LabelDay1Events"};
    ui::Label LabelMaturityEvents{&TabEvents, "LabelMaturityEvents"};
    ui::Panel GrowingPanel1{&TabEvents, "GrowingPanel1"};
    ui::Label LabelGrowing1{&GrowingPanel1, "LabelGrowing1"};
    ui::Button CC1Button{&GrowingPanel1, "CC1Button"};
    ui::Button PlotButton{&GrowingPanel1, "PlotButton"};
    // Crop panel 1 and the event plot cover the event table while they are open.
    TIrriCropPanel CropPanel1{&TabEvents, "1", {16, 50, 492, 350}};
    ui::Panel PlotPanel{&TabEvents, "PlotPanel"};
    ui::Label LabelPlotTitle{&PlotPanel, "LabelPlotTitle"};
    ui::Image ImageScale{&PlotPanel, "ImageScale"};
    ui::Image ImagePlot{&PlotPanel, "ImagePlot"};
    ui::Label LabelPlotAxis{&PlotPanel, "LabelPlotAxis"};
    ui::Button ClosePlotPanel{&PlotPanel, "ClosePlotPanel"};

    // ---- Criteria page ----
    ui::Label LabelParamTitle{&TabParam, "LabelParamTitle"};
    ui::GroupBox TimeGroup{&TabParam, "TimeGroup"};
    ui::RadioButton RadioFixedTime{&TimeGroup, "RadioFixedTime"};
    ui::RadioButton RadioDepletion{&TimeGroup, "RadioDepletion"};
    ui::RadioButton RadioRAW{&TimeGroup, "RadioRAW"};
    ui::RadioButton RadioWaterBunds{&TimeGroup, "RadioWaterBunds"};
    ui::GroupBox DepthGroup{&TabParam, "DepthGroup"};
    ui::RadioButton RadioFC{&DepthGroup, "RadioFC"};
    ui::RadioButton RadioFixedDepth{&DepthGroup, "RadioFixedDepth"};
    ui::Button BundsButton{&TabParam, "BundsButton"};
    ui::Label LabelValidFrom{&TabParam, "LabelValidFrom"};
    ui::Label LabelWhenBis{&TabParam, "LabelWhenBis"};
    ui::Label LabelDepthBis{&TabParam, "LabelDepthBis"};
    ui::Label LabelQualityBis{&TabParam, "LabelQualityBis"};
    ui::StringGrid ParamGrid{&TabParam, "ParamGrid"};
    ui::Button ClearPGridButton{&TabParam, "ClearPGridButton"};
    ui::GroupBox ECwGroupBis{&TabParam, "ECwGroupBis"};
    ui::Label LabelECBis{&ECwGroupBis, "LabelECBis"};
    ui::Label LabelWBis{&ECwGroupBis, "LabelWBis"};
    ui::Edit EditECwBis{&ECwGroupBis, "EditECwBis"};
    ui::SpinButton SpinButton2{&ECwGroupBis, "SpinButton2"};
    ui::Label LabelDsmBis{&ECwGroupBis, "LabelDsmBis"};
    ui::ComboBox ComboBoxECwBis{&ECwGroupBis, "ComboBoxECwBis"};
    ui::Button AssignECwBisButton{&ECwGroupBis, "AssignECwBisButton"};
    ui::Label LabelDay1Param{&TabParam, "LabelDay1Param"};
    ui::Label LabelMaturityParam{&TabParam, "LabelMaturityParam"};
    ui::Panel GrowingPanel2{&TabParam, "GrowingPanel2"};
    ui::Label LabelGrowing2{&GrowingPanel2, "LabelGrowing2"};
    ui::Button CC2Button{&GrowingPanel2, "CC2Button"};
    ui::Button ThresholdButton{&GrowingPanel2, "ThresholdButton"};
    ui::Panel BundPanel{&TabParam, "BundPanel"};
    ui::Label LabelBundHeight{&BundPanel, "LabelBundHeight"};
    ui::Label LabelBundValue{&BundPanel, "LabelBundValue"};
    ui::Label LabelBundNone1{&BundPanel, "LabelBundNone1"};
    ui::Label LabelBundNone2{&BundPanel, "LabelBundNone2"};
    ui::Label LabelBundNone3{&BundPanel, "LabelBundNone3"};
    ui::Button BitBtnCloseBunds{&BundPanel, "BitBtnCloseBunds"};
    // Crop panel 2 and the thresholds panel cover the rule table while they are open.
    TIrriCropPanel CropPanel2{&TabParam, "2", {16, 180, 516, 406}};
    TIrriThresholdPanel ThresholdPanel{&TabParam, 16, 164};

    // ---- Net requirement page ----
    ui::Label LabelInetTitle{&TabInet, "LabelInetTitle"};
    ui::Label LabelMayNotDrop{&TabInet, "LabelMayNotDrop"};
    ui::Edit PercRAWEdit{&TabInet, "PercRAWEdit"};
    ui::SpinButton SpinButton1{&TabInet, "SpinButton1"};
    ui::Label LabelPercRAW{&TabInet, "LabelPercRAW"};
    TIrriReservoir Reservoir{&TabInet};

    // ---- create panel (create mode only) ----
    ui::Panel CreatePanel{this, "CreatePanel"};
    ui::Label LabelCreateFile{&CreatePanel, "LabelCreateFile"};
    ui::Edit EditFileName{&CreatePanel, "EditFileName"};
    ui::Label LabelDot{&CreatePanel, "LabelDot"};
    ui::Edit EditExt{&CreatePanel, "EditExt"};
    ui::Label LabelCreateDescription{&CreatePanel, "LabelCreateDescription"};
    ui::Edit EditDescription{&CreatePanel, "EditDescription"};
    ui::Label LabelTypeTitle{&CreatePanel, "LabelTypeTitle"};
    ui::Label LabelTypeDispl{&CreatePanel, "LabelTypeDispl"};
    // Hidden: the kind of the new file, written by the opener in English.
    ui::Label LabelType{this, "LabelType"};

    // ---- button bar ----
    ui::Button CancelButton{this, "CancelButton"};
    ui::Button SaveButton{this, "SaveButton"};
    ui::Button SaveDiskButton{this, "SaveDiskButton"};

    // ---- working copy ----
    int WorkIrriTimeCriterion = 2;
    int WorkIrriDepthCriterion = 0;
    int WorkIrrigationDay1 = -9;
    int WorkAllowableDepletion = 50;
    double WorkIrriECw = 0.0;
    bool CreatingIrrigationFile = false;
    // Set at activation and cleared by every button that closes: the close box of a new file (where the
    // exit button reads "Create") leaves its settings without a file.
    bool PendingExit = true;

    // ---- handlers ----
    void FormActivate(ui::Control& sender);
    void FormClose(ui::Control& sender, ui::TCloseAction& action);
    void CancelButtonClick(ui::Control& sender);
    void SaveButtonClick(ui::Control& sender);
    void SaveDiskButtonClick(ui::Control& sender);
    void PageControlIrriChange(ui::Control& sender);
    void ModeButtonClick(ui::Control& sender);
    void MethodButtonClick(ui::Control& sender);
    void fwComboBoxChange(ui::Control& sender);
    void ECwEditExit(ui::Control& sender);
    void ECwSpinUp(ui::Control& sender);
    void ECwSpinDown(ui::Control& sender);
    void ECwClassChange(ui::Control& sender);
    void PercRAWEditExit(ui::Control& sender);
    void SpinButton1UpClick(ui::Control& sender);
    void SpinButton1DownClick(ui::Control& sender);
    // The grid is left: the cell is checked and the rows put in order.
    void EventGridEdit(ui::Control& sender);
    void ParamGridEdit(ui::Control& sender);
    void GridKeyDown(ui::Control& sender, int& key);
    void AddButtonClick(ui::Control& sender);
    void ClearButtonClick(ui::Control& sender);
    void ClearPGridButtonClick(ui::Control& sender);
    void AssingECwButtonClick(ui::Control& sender);
    void AssignECwBisButtonClick(ui::Control& sender);
    void CriteriaButtonClick(ui::Control& sender);
    void Day1ScheduleButtonClick(ui::Control& sender);
    void ComboBoxDay1ScheduleChange(ui::Control& sender);
    void EditYear1ScheduleExit(ui::Control& sender);
    void CloseDButtonClick(ui::Control& sender);
    void PlotButtonClick(ui::Control& sender);
    void ThresholdButtonClick(ui::Control& sender);

    // ---- routines of the editor ----
    // The method of the method buttons, as IrrigationMethod.
    int ReadMethodControls() const;
    // The mode of the pressed mode button (0 rainfed .. 3 net requirement).
    int PressedMode() const;
    bool ScheduleChanged();
    bool NetRequirementChanged();
    bool RulesChanged();
    void StoreRainfed();
    void StoreNetRequirement();
    bool StoreGenerationRules();
    void StoreSchedule();
    // What leaving without a file stores for the pressed mode button. A new file abandoned by the close box
    // stores its schedule as rainfed, and its generation rules refused as the default first rule.
    void StorePressedMode(bool NewFileAbandoned);
    // The state a schedule or its generation rules (Mode) takes without a file, their table aside: that
    // one goes into the work file.
    void StoreTableSettings(int Mode);
    // Whether the table of Mode would write into the work file other rows than it holds.
    bool TablesDifferFromWorkFile(int Mode) const;
    bool CreateScheduleFile();
    bool CreateNetRequirementFile();
    bool CreateGenerationFile();
    bool CheckFirstRule();

    // Tables.
    int CountScheduleEvents() const;
    void FillEventGrid(int Count);
    void AddEventRows(int Count);
    // Check the selected cell against its column's limits and fill the row's defaults; the rows are put
    // in order only when the row is left (a row that moved under the cursor would take what is typed
    // next).
    void EditEventGrid();
    void RefreshEventDates();
    void SetRuleGridHeaders();
    void SetDefaultFirstRule();
    void ResetRules();
    void FillRuleGrid(int Mode);
    void EditParamGrid();
    // The water salinity (dS/m) of the first event (Mode 1) or rule (Mode 2) of the table, else 0.
    double TableWaterQuality(int Mode) const;
    // The crop cycle length in days (last day - first day + 1).
    int CropCycleDays() const;
    // The date text of an event day and of a rule's from day.
    std::string EventDateText(int Day) const;
    std::string RuleDateText(int FromDay) const;

    // Drawings.
    void ShowNetRequirementMarkers();
    void DrawEventPlot();
    void DrawThresholds();
    void ShowCropPanels();

private:
    bool newShowing_ = false;
    HeldCycleTemperatures cycle_; // of the crop, read once per showing
    // While the window fills itself, buttons and lists set from code do nothing else.
    bool filling_ = false;
    // What the editor held for a choice the user left, given back when the choice is picked again in the
    // same showing: a switch undone leaves the file as it was. The method shown, the wetted surface and
    // the criteria of each method left, the rule table of each method and criteria left, the criteria
    // the bunds' criterion set aside, and the fixed first day with the events it cut.
    int shownMethod_ = 4;
    std::map<int, std::array<int, 3>> heldOfMethod_; // wetted entry, time and depth criterion
    std::map<std::array<int, 3>, std::vector<std::vector<std::string>>> heldRules_;
    std::array<int, 2> beforeBunds_{-1, -1}; // time and depth criterion
    int heldDay1_ = -9;
    std::vector<std::vector<std::string>> heldCutEvents_;

    void SetCaptions();
    void ShowIrrigationModeAndMethod();
    void ShowNetRequirement();
    void ShowIrrigationDay1();
    void ShowReferenceTexts();
    void ApplyMode(int Mode);
    void CloseAllPanels();
    void SetMethodButtons(int Method);
    void SetECw(double Value);
    void ReadECwField(ui::Edit& Field);
    void ReadPercRAW();
    void ReadYear1();
    void TakeDay1Panel();
    void SetAllowableDepletion(int Value);
    bool ChangeTest();
    void SaveToFile(const std::string& FullName);
    // The file written by the editors' one save step, with Store's values in the state; false, the
    // refusal shown and the file and state as they were, when the reader or the loader refuses it.
    bool SaveAndTake(const std::string& FullName, const std::function<void()>& Store = {});
    // The save of the irrigation shown into FullName (Store first), as the exit writes it.
    EditorSave IrrigationSave(const std::string& FullName, const std::function<void()>& Store);
    rep_IrriEditorSettings EditorSettings() const;
    std::vector<rep_IrriScheduleEvent> EventsOfGrid(const std::string& FileName) const;
    std::vector<rep_IrriGenerationRule> RulesOfGrid(const std::string& FileName) const;
    bool CreateFile(int Mode);
    void Leave();
    void LeaveWithoutFile();
    void CompactEvents();
    void CompactRules();
    void ForgetHeldChoices();
    void HoldRuleTable();
    bool GiveBackRuleTable();
    void ShowCriteriaButtons();
};

extern TIrrigationMenu* IrrigationMenu; // created by CreateManagementForms()

// Every caller opens the editor here, so that the dialog flag and the kind a new file gets are set the one
// way the editor reads them when it shows. Returns the modal result.
enum class IrrigationOpening { Edit, CreateRequirement, CreateSchedule, CreateGeneration };
int OpenIrrigationMenu(IrrigationOpening opening);
