#pragma once
// The calendar editor: the crop calendar of the current project, a fixed onset day or a rain or
// air-temperature criterion with its time window and occurrences. While the user edits, the onset is
// searched in the current climate for the year shown, and the onset, the end of the crop cycle and the
// growing period are shown on the mode page and on the 12-month bar of the growing-period page.
//
// Opened by OpenCalendarForm from the main window and the file selection: to edit the current calendar,
// or to create a new one. The shared state changes only when a calendar is
// saved (the ".CAL" file, "Onset.PAR", Onset, the crop's first and last day, the year of the growing
// period) or when the main-menu button leaves after only the year was changed.
//
// Topic files: Calendar.cpp (layout and captions), CalendarEvents.cpp (activation, searching, fields,
// saving).
#include "calendar/windows/CalendarPages.h"
#include "core/CalendarFile.h"
#include "core/OnsetProcessing.h"
#include "core/RunDays.h"
#include "environment/SaveEdited.h"
#include "ui/Ui.h"

#include <string>

class TCalendarForm : public ui::Form {
public:
    TCalendarForm();

    ui::PageControl PageControlCalendar{this, "PageControlCalendar"};
    ui::TabSheet TabSheetDescription{&PageControlCalendar, "TabSheetDescription"};
    ui::TabSheet TabSheetMode{&PageControlCalendar, "TabSheetMode"};
    ui::TabSheet TabSheetRainCriteriaOnset{&PageControlCalendar, "TabSheetRainCriteriaOnset"};
    ui::TabSheet TabSheetTempCriteriaOnset{&PageControlCalendar, "TabSheetTempCriteriaOnset"};
    ui::TabSheet TabSheetCrop{&PageControlCalendar, "TabSheetCrop"};
    ui::TabSheet TabSheetClim{&PageControlCalendar, "TabSheetClim"};

    // ---- Description -----------------------------------------------------------------------------
    ui::Label LabelFileName{&TabSheetDescription, "LabelFileName"};
    ui::Edit FileNameEdit{&TabSheetDescription, "FileNameEdit"};
    ui::Image FileImage{&TabSheetDescription, "FileImage"};
    ui::Label LabelDescription{&TabSheetDescription, "LabelDescription"};
    ui::Edit CalendarDescriptionEdit{&TabSheetDescription, "CalendarDescriptionEdit"};
    ui::GroupBox GroupBoxWarning{&TabSheetDescription, "GroupBoxWarning"};
    ui::Label LabelWarning1{&GroupBoxWarning, "LabelWarning1"};
    ui::Label LabelWarning2{&GroupBoxWarning, "LabelWarning2"};

    // ---- Mode of the onset -----------------------------------------------------------------------
    ui::GroupBox GroupBoxMode{&TabSheetMode, "GroupBoxMode"};
    ui::RadioButton RadioOnsetDay{&GroupBoxMode, "RadioOnsetDay"};
    ui::RadioButton RadioOnsetRain{&GroupBoxMode, "RadioOnsetRain"};
    ui::RadioButton RadioOnsetTemp{&GroupBoxMode, "RadioOnsetTemp"};
    ui::Label DateLabelBis{&GroupBoxMode, "DateLabelBis"};
    ui::Panel PanelCalendar{&GroupBoxMode, "PanelCalendar"};
    ui::Panel SpecifyOnsetPanel{&PanelCalendar, "SpecifyOnsetPanel"};
    ui::ComboBox ComboDay{&SpecifyOnsetPanel, "ComboDay"};
    ui::ComboBox ComboMonth{&SpecifyOnsetPanel, "ComboMonth"};
    ui::Panel YearPanel{&PanelCalendar, "YearPanel"};
    ui::Label LabelCal1{&YearPanel, "LabelCal1"};
    ui::Edit EditYearOnset{&YearPanel, "EditYearOnset"};
    ui::GroupBox GroupBoxMessageOnset{&TabSheetMode, "GroupBoxMessageOnset"};
    ui::Label LabelMessageOnset1{&GroupBoxMessageOnset, "LabelMessageOnset1"};
    ui::Label LabelMessageOnset2{&GroupBoxMessageOnset, "LabelMessageOnset2"};
    ui::GroupBox GroupBoxEnd{&TabSheetMode, "GroupBoxEnd"};
    ui::Label LabelPerennialEnd1{&GroupBoxEnd, "LabelPerennialEnd1"};
    ui::Label LabelPerennialEnd2{&GroupBoxEnd, "LabelPerennialEnd2"};
    ui::Label LabelCycleCaption{&GroupBoxEnd, "LabelCycleCaption"};
    ui::Label LabelLengthCycle{&GroupBoxEnd, "LabelLengthCycle"};
    ui::Label LabelUnitsLengthCycle{&GroupBoxEnd, "LabelUnitsLengthCycle"};
    ui::Label LabelEndCaption{&GroupBoxEnd, "LabelEndCaption"};
    ui::Label DateLabelEndBis{&GroupBoxEnd, "DateLabelEndBis"};
    ui::Label LabelExtraInfoL{&GroupBoxEnd, "LabelExtraInfoL"};
    ui::Label LabelNoClimateFileBis{&GroupBoxEnd, "LabelNoClimateFileBis"};
    ui::Label LabelErrorMessage{&GroupBoxEnd, "LabelErrorMessage"};

    // ---- Rain criteria ---------------------------------------------------------------------------
    ui::GroupBox GroupBoxWindowRain{&TabSheetRainCriteriaOnset, "GroupBoxWindowRain"};
    ui::Label LabelStartRain{&GroupBoxWindowRain, "LabelStartRain"};
    ui::ComboBox ComboDay0{&GroupBoxWindowRain, "ComboDay0"};
    ui::ComboBox ComboMonth0{&GroupBoxWindowRain, "ComboMonth0"};
    ui::Edit EditYear0{&GroupBoxWindowRain, "EditYear0"};
    ui::Label LabelLengthRain{&GroupBoxWindowRain, "LabelLengthRain"};
    ui::Edit EditDays{&GroupBoxWindowRain, "EditDays"};
    ui::Label LabelDaysRain{&GroupBoxWindowRain, "LabelDaysRain"};
    ui::Label LabelEndRain{&GroupBoxWindowRain, "LabelEndRain"};
    ui::Edit EditDayN{&GroupBoxWindowRain, "EditDayN"};
    ui::Edit EditMonthN{&GroupBoxWindowRain, "EditMonthN"};
    ui::Edit EditYearN{&GroupBoxWindowRain, "EditYearN"};
    ui::Button RangeRainOnset{&GroupBoxWindowRain, "RangeRainOnset"};
    ui::Panel PanelClimRainOnset{&TabSheetRainCriteriaOnset, "PanelClimRainOnset"};
    ui::Label LabelClimRain{&PanelClimRainOnset, "LabelClimRain"};
    ui::Label FromClimLabel{&PanelClimRainOnset, "FromClimLabel"};
    ui::Label ToClimLabel{&PanelClimRainOnset, "ToClimLabel"};
    ui::Button CloseR{&PanelClimRainOnset, "CloseR"};
    ui::GroupBox GroupBoxRainCriteria{&TabSheetRainCriteriaOnset, "GroupBoxRainCriteria"};
    ui::RadioButton CumulRainRadio{&GroupBoxRainCriteria, "CumulRainRadio"};
    ui::Edit EditTotRain1{&GroupBoxRainCriteria, "EditTotRain1"};
    ui::Label LabelUnitRain1{&GroupBoxRainCriteria, "LabelUnitRain1"};
    ui::RadioButton RainPeriodRadio{&GroupBoxRainCriteria, "RainPeriodRadio"};
    ui::Edit EditTotRain2{&GroupBoxRainCriteria, "EditTotRain2"};
    ui::Label LabelUnitRain2{&GroupBoxRainCriteria, "LabelUnitRain2"};
    ui::Edit EditTotDays{&GroupBoxRainCriteria, "EditTotDays"};
    ui::Label LabelUnitTotDays{&GroupBoxRainCriteria, "LabelUnitTotDays"};
    ui::RadioButton RainDecadeRadio{&GroupBoxRainCriteria, "RainDecadeRadio"};
    ui::Edit EditRainDec{&GroupBoxRainCriteria, "EditRainDec"};
    ui::Label LabelUnitRainDec{&GroupBoxRainCriteria, "LabelUnitRainDec"};
    ui::RadioButton RainVsEToRadio{&GroupBoxRainCriteria, "RainVsEToRadio"};
    ui::Edit EditProcETo{&GroupBoxRainCriteria, "EditProcETo"};
    ui::Label LabelUnitProcETo{&GroupBoxRainCriteria, "LabelUnitProcETo"};
    ui::Label LabelOccurenceRain{&TabSheetRainCriteriaOnset, "LabelOccurenceRain"};
    ui::ComboBox ComboBoxOccurenceRain{&TabSheetRainCriteriaOnset, "ComboBoxOccurenceRain"};
    ui::Label LabelOnsetRain{&TabSheetRainCriteriaOnset, "LabelOnsetRain"};
    ui::Label DateLabel{&TabSheetRainCriteriaOnset, "DateLabel"};
    ui::GroupBox GroupBoxMessageRain{&TabSheetRainCriteriaOnset, "GroupBoxMessageRain"};
    ui::Label LabelMessageRain1{&GroupBoxMessageRain, "LabelMessageRain1"};
    ui::Label LabelMessageRain2{&GroupBoxMessageRain, "LabelMessageRain2"};

    // ---- Temperature criteria --------------------------------------------------------------------
    ui::GroupBox GroupBoxWindowTemp{&TabSheetTempCriteriaOnset, "GroupBoxWindowTemp"};
    ui::Label LabelStartTemp{&GroupBoxWindowTemp, "LabelStartTemp"};
    ui::ComboBox ComboDay0T{&GroupBoxWindowTemp, "ComboDay0T"};
    ui::ComboBox ComboMonth0T{&GroupBoxWindowTemp, "ComboMonth0T"};
    ui::Edit EditYear0T{&GroupBoxWindowTemp, "EditYear0T"};
    ui::Label LabelLengthTemp{&GroupBoxWindowTemp, "LabelLengthTemp"};
    ui::Edit EditDaysTemp{&GroupBoxWindowTemp, "EditDaysTemp"};
    ui::Label LabelDaysTemp{&GroupBoxWindowTemp, "LabelDaysTemp"};
    ui::Label LabelEndTemp{&GroupBoxWindowTemp, "LabelEndTemp"};
    ui::Edit EditDayNT{&GroupBoxWindowTemp, "EditDayNT"};
    ui::Edit EditMonthNT{&GroupBoxWindowTemp, "EditMonthNT"};
    ui::Edit EditYearNT{&GroupBoxWindowTemp, "EditYearNT"};
    ui::Button RangeTempOnset{&GroupBoxWindowTemp, "RangeTempOnset"};
    ui::Panel PanelClimTempOnset{&TabSheetTempCriteriaOnset, "PanelClimTempOnset"};
    ui::Label LabelClimTemp{&PanelClimTempOnset, "LabelClimTemp"};
    ui::Label TopTempLabel{&PanelClimTempOnset, "TopTempLabel"};
    ui::Label EndTempLabel{&PanelClimTempOnset, "EndTempLabel"};
    ui::Button CloseT{&PanelClimTempOnset, "CloseT"};
    ui::GroupBox GroupBoxTempCriteria{&TabSheetTempCriteriaOnset, "GroupBoxTempCriteria"};
    ui::RadioButton RadioTmin{&GroupBoxTempCriteria, "RadioTmin"};
    ui::Edit EditTmin{&GroupBoxTempCriteria, "EditTmin"};
    ui::Label LabelUnitTmin{&GroupBoxTempCriteria, "LabelUnitTmin"};
    ui::Edit EditDaysTmin{&GroupBoxTempCriteria, "EditDaysTmin"};
    ui::Label LabelUnitDaysTmin{&GroupBoxTempCriteria, "LabelUnitDaysTmin"};
    ui::RadioButton RadioTmean{&GroupBoxTempCriteria, "RadioTmean"};
    ui::Edit EditTmean{&GroupBoxTempCriteria, "EditTmean"};
    ui::Label LabelUnitTmean{&GroupBoxTempCriteria, "LabelUnitTmean"};
    ui::Edit EditDaysTmean{&GroupBoxTempCriteria, "EditDaysTmean"};
    ui::Label LabelUnitDaysTmean{&GroupBoxTempCriteria, "LabelUnitDaysTmean"};
    ui::RadioButton RadioSumGDD{&GroupBoxTempCriteria, "RadioSumGDD"};
    ui::Edit EditGDDSum{&GroupBoxTempCriteria, "EditGDDSum"};
    ui::Label LabelUnitGDDSum{&GroupBoxTempCriteria, "LabelUnitGDDSum"};
    ui::Edit EditDaysGDD{&GroupBoxTempCriteria, "EditDaysGDD"};
    ui::Label LabelUnitDaysGDD{&GroupBoxTempCriteria, "LabelUnitDaysGDD"};
    ui::RadioButton RadioGDDcumul{&GroupBoxTempCriteria, "RadioGDDcumul"};
    ui::Edit EditGDDCumul{&GroupBoxTempCriteria, "EditGDDCumul"};
    ui::Label LabelUnitGDDCumul{&GroupBoxTempCriteria, "LabelUnitGDDCumul"};
    ui::Label LabelOccurenceTemp{&TabSheetTempCriteriaOnset, "LabelOccurenceTemp"};
    ui::ComboBox ComboBoxOccurenceTemp{&TabSheetTempCriteriaOnset, "ComboBoxOccurenceTemp"};
    ui::Label LabelOnsetTemp{&TabSheetTempCriteriaOnset, "LabelOnsetTemp"};
    ui::Label DateLabelTemp{&TabSheetTempCriteriaOnset, "DateLabelTemp"};
    ui::GroupBox GroupBoxMessageTemp{&TabSheetTempCriteriaOnset, "GroupBoxMessageTemp"};
    ui::Label LabelMessageTemp1{&GroupBoxMessageTemp, "LabelMessageTemp1"};
    ui::Label LabelMessageTemp2{&GroupBoxMessageTemp, "LabelMessageTemp2"};
    ui::Button ButtonCropT{&TabSheetTempCriteriaOnset, "ButtonCropT"};
    ui::GroupBox GroupBoxCrop{&TabSheetTempCriteriaOnset, "GroupBoxCrop"};
    ui::Label LabelTbaseCaption{&GroupBoxCrop, "LabelTbaseCaption"};
    ui::Label LabelTbase{&GroupBoxCrop, "LabelTbase"};
    ui::Label LabelTupperCaption{&GroupBoxCrop, "LabelTupperCaption"};
    ui::Label LabelTupper{&GroupBoxCrop, "LabelTupper"};
    ui::Label LabelGDtranspCaption{&GroupBoxCrop, "LabelGDtranspCaption"};
    ui::Label LabelGDtransp{&GroupBoxCrop, "LabelGDtransp"};
    ui::Button CloseCropT{&GroupBoxCrop, "CloseCropT"};

    // ---- Growing period and climate --------------------------------------------------------------
    TCalendarGrowingPeriodPage GrowingPeriod{&TabSheetCrop};
    ui::Panel YearPanelBis{&TabSheetCrop, "YearPanelBis"};
    ui::Label LabelYearBis{&YearPanelBis, "LabelYearBis"};
    ui::SpinButton SpinButtonYear{&YearPanelBis, "SpinButtonYear"};
    TCalendarClimatePage Climate{&TabSheetClim};

    // ---- Exits -----------------------------------------------------------------------------------
    ui::Panel PanelButtons{this, "PanelButtons"};
    ui::Button BitBtnCancel{&PanelButtons, "BitBtnCancel"};
    ui::Button MainButton{&PanelButtons, "MainButton"};
    ui::Button BitBtnSaveAs{&PanelButtons, "BitBtnSaveAs"};

    // Events
    void FormShow(ui::Control& sender);
    void FormActivate(ui::Control& sender);
    void FormClose(ui::Control& sender, ui::TCloseAction& action);
    void CumulRainRadioClick(ui::Control& sender);
    void RadioOnsetDayClick(ui::Control& sender);
    void RadioOnsetRainClick(ui::Control& sender);
    void RadioOnsetTempClick(ui::Control& sender);
    void ComboDayChange(ui::Control& sender);
    void ComboDay0Change(ui::Control& sender);
    void EditDaysExit(ui::Control& sender);
    void EditYear0Exit(ui::Control& sender);
    void SpinButtonYearUpClick(ui::Control& sender);
    void SpinButtonYearDownClick(ui::Control& sender);
    void ValueFieldExit(ui::Control& sender);
    void ComboBoxOccurenceChange(ui::Control& sender);
    void ComboBoxM1Change(ui::Control& sender);
    void ComboBoxPlotChange(ui::Control& sender);
    void PageControlCalendarChange(ui::Control& sender);
    void MainButtonClick(ui::Control& sender);
    void BitBtnSaveAsClick(ui::Control& sender);
    void BitBtnCancelClick(ui::Control& sender);

    // Captions, items and hints in the current language.
    void SetCalendarFormLanguage();

    // What the window holds between its events (for the tests and the windows that read it back).
    int CriterionNr() const { return criterionNr_; } // -9: fixed onset
    int Occurrences() const { return occurrences_; }
    int OnsetDay() const { return onsetDay_; }
    int LastDay() const { return lastDay_; }
    int GrowingPeriodLength() const { return gpLength_; }
    int YearShown() const { return year_; }
    const rep_Onset& WindowCopy() const { return window_; }
    const rep_OnsetCriteria& CriterionValues() const { return values_; }
    // The onset text offered as description when the calendar is saved under a new name.
    std::string DescribeOnsetCriterion() const;
    // Whether the editor's calendar differs from the one loaded.
    bool CalendarChanged() const;

private:
    rep_CalendarOnset loaded_; // as loaded from the file (or reset)
    // The description the program would give the loaded criterion: a description still equal to it was
    // not written by the user and follows the criterion when the calendar is saved.
    std::string generatedDescription_;
    int criterionNr_ = -9;
    int occurrences_ = 1;
    rep_OnsetCriteria values_; // one value per criterion: the presets of "Onset.PAR"
    // The presets as opened or last saved: a value typed for a criterion not kept is still shown, so it is
    // a change the save must write.
    rep_OnsetCriteria presetsRead_;
    rep_Onset window_; // day numbers of the year shown
    // The shared onset as the window was shown: a calendar started afresh resets it, and Cancel gives it
    // back.
    rep_Onset onsetShownWith_;
    int onsetDay_ = -9;
    // The fixed onset the calendar holds (the file's, or the day picked since), which the fixed mode shows
    // again after a criterion; none when the calendar came with a criterion.
    int fixedOnsetDay_ = -9;
    int lastDay_ = -9;
    int gpLength_ = 0;
    int year_ = 1901;
    bool ready_ = false;
    bool creating_ = false; // a new calendar, which leaves by its file only
    bool activating_ = false;
    bool newShowing_ = false;
    bool busy_ = false; // a handler checks radios that would otherwise run their own handlers
    std::string onsetText_;

    bool Forage() const;
    bool YearsShown() const { return !WithoutYears(year_); }
    void ShowSaveButtons();
    void DescribeCropForCalendar();
    void ShowCriterionValues();
    void ShowOnsetMode();
    void SelectCriterion(int Nr);
    void PlaceOnsetWindowInYear(int Year, bool Activation);
    void ShowOnsetWindow();
    void ShowClimatePeriod();
    void FitWindowToClimate();
    bool CheckOnsetWindowCovered(int OldYear, const rep_Onset& OldWindow);
    bool CheckWindowBeforeEnd(int Start, int Length);
    // A fixed onset on Day (in the year shown) of a perennial crop's first year that leaves less than 21
    // days of its season is refused with the reason; true when it stands.
    bool CheckOnsetDayBeforeEnd(int Day);
    // The onset the window holds stands against the season: checked before any write.
    bool OnsetFitsSeason();
    void SearchOnsetAndDisplay();
    void ShowOnsetDate();
    int DetermineEndOfCycle(int OnsetDay, int Year);
    int ShowGrowingPeriod(int OnsetDay, int LastDay);
    // After every change of the onset: the end of the cycle, the growing period, the crop's cycle and a
    // description the program gave, each as the calendar saved now gives them.
    void ShowCycleFromOnset();
    // The crop as a save of the calendar now leaves it: on the onset shown, a perennial crop's cycle its
    // growing period.
    rep_Crop CropOfCalendar() const;
    void ChangeYear(int NewYear);
    // False, the refusal shown and the file and state as they were, when the save step refuses it.
    bool SaveCalendar(const std::string& FileName);
    // The calendar and the presets of its criteria as a save into FileName writes them.
    std::vector<EditorSave> CalendarSaves(const std::string& FileName);
    // The exit step of a calendar file in use (Main Menu, the close box): true when the window may close,
    // `Saved` when Yes saved it.
    bool LeaveCalendarFile(bool& Saved);
    // The same step without a file: the close box (ByCloseBox) asks whether to keep the calendar, the exit
    // button keeps it unasked; true when the window may close, `Kept` when the onset was kept.
    bool LeaveWithoutFile(bool ByCloseBox, bool& Kept);
    bool KeepWithoutFile();
    void KeepNewYear();
    bool OfferSaveAs(const std::string& Description);
    std::string DescriptionToOffer() const;
    // Reads a field into Value within its limits; text that is not a number puts Value back into the
    // field and raises rt::ConvertError, which the window system reports.
    void ReadIntegerField(ui::Edit& Edit, int& Value, int Minimum, int Maximum);
    void ReadRealField(ui::Edit& Edit, double& Value, double Minimum, double Maximum);
};

extern TCalendarForm* CalendarForm; // created by CreateCalendarForms()

enum class CalendarOpening { Create, Edit };
void OpenCalendarForm(CalendarOpening opening);
