#pragma once
// The internal calendar of a perennial crop: the restart and the end of growth, each a calendar day or the
// day a temperature criterion (mean air temperature, or growing degrees within successive days) is met
// inside a time window of the current climate. The window shows the resulting dates for one year, the
// growing period on a 12-month bar above a plot of the mean monthly climate, and the climate in use.
//
// Opened modally by the perennial crop editor, which fills the five hidden edits of TabSheetImportExport
// (crop Tbase, Tupper, degree-days for full transpiration, cycle mode, year of the start of the cycle)
// and reads PerennialPeriod back after it closes. Only "close" with Yes to the save question stores:
// PerennialPeriod, the crop file (from Crop, with the calendar appended) and the presets of a generated
// side in "Onset.PAR" and "EndSeason.PAR". Cancel and the close box store nothing.
#include "calendar/windows/CalendarPages.h"
#include "core/PerennialCalendar.h"
#include "ui/Ui.h"

#include <optional>
#include <string>

// The controls of one generated side (restart or end): the two criteria, the occurrence, the result and
// its warning, and the panels of the climate period and of the crop's temperatures.
struct TGrowingPeriodCriterionControls {
    TGrowingPeriodCriterionControls(ui::TabSheet* page, bool end);

    ui::GroupBox GroupBoxCriterion;
    ui::RadioButton RadioTmean;
    ui::Edit EditTmean;
    ui::Label LabelTmeanUnit;
    ui::Edit EditDaysTmean;
    ui::Label LabelTmeanDays;
    ui::RadioButton RadioSumGDD;
    ui::Edit EditGDDSum;
    ui::Label LabelGDDUnit;
    ui::Edit EditDaysGDD;
    ui::Label LabelGDDDays;
    ui::Label LabelOccurrence;
    ui::ComboBox ComboBoxOccurenceTemp;
    ui::GroupBox GroupBoxWindow;
    ui::Label LabelWindowFirst;
    ui::Label LabelWindowLength;
    ui::Label LabelWindowDays;
    ui::Label LabelWindowLast;
    ui::Label LabelResult;
    ui::Label DateLabelTemp;
    ui::GroupBox GroupBoxMessageTemp;
    ui::Label LabelMessageTemp1;
    ui::Label LabelMessageTemp2;
    ui::Button RangeTemp;
    ui::Panel PanelClimTemp;
    ui::Label LabelClimPeriod;
    ui::Label TopTempLabel;
    ui::Label EndTempLabel;
    ui::Button CloseT;
    ui::Button ButtonCrop;
    ui::GroupBox GroupBoxCrop;
    ui::Label LabelTbaseCaption;
    ui::Label LabelTbase;
    ui::Label LabelTupperCaption;
    ui::Label LabelTupper;
    ui::Label LabelGDtranspCaption;
    ui::Label LabelGDtransp;
    ui::Button CloseCropT;

    void SetCaptions(bool end);
};

class TGrowingPeriodForm : public ui::Form {
public:
    TGrowingPeriodForm();

    ui::PageControl PageControlGrowingPeriod{this, "PageControlGrowingPeriod"};
    ui::TabSheet TabSheetMode{&PageControlGrowingPeriod, "TabSheetMode"};
    ui::TabSheet TabSheetTempCriteriaOnset{&PageControlGrowingPeriod, "TabSheetTempCriteriaOnset"};
    ui::TabSheet TabSheetTempCriteriaEnd{&PageControlGrowingPeriod, "TabSheetTempCriteriaEnd"};
    ui::TabSheet TabSheetCrop{&PageControlGrowingPeriod, "TabSheetCrop"};
    ui::TabSheet TabSheetClim{&PageControlGrowingPeriod, "TabSheetClim"};
    ui::TabSheet TabSheetImportExport{&PageControlGrowingPeriod, "TabSheetImportExport"};

    // ---- Dates of restart and end -----------------------------------------------------------------------
    ui::GroupBox GroupBoxOnset{&TabSheetMode, "GroupBoxOnset"};
    ui::RadioButton RadioOnsetDay{&GroupBoxOnset, "RadioOnsetDay"};
    ui::Panel SpecifyOnsetPanel{&GroupBoxOnset, "SpecifyOnsetPanel"};
    ui::ComboBox ComboDay{&SpecifyOnsetPanel, "ComboDay"};
    ui::ComboBox ComboMonth{&SpecifyOnsetPanel, "ComboMonth"};
    ui::RadioButton RadioOnsetTemp{&GroupBoxOnset, "RadioOnsetTemp"};
    ui::Label LabelCal1X{&GroupBoxOnset, "LabelCal1X"};
    ui::Label DateLabelBis{&GroupBoxOnset, "DateLabelBis"};
    ui::Panel YearPanel{&GroupBoxOnset, "YearPanel"};
    ui::Label LabelCal1bis{&YearPanel, "LabelCal1bis"};
    ui::Edit EditYearOnset{&YearPanel, "EditYearOnset"};
    ui::GroupBox GroupBoxMessageOnset{&GroupBoxOnset, "GroupBoxMessageOnset"};
    ui::Label LabelMessageOnset1{&GroupBoxMessageOnset, "LabelMessageOnset1"};
    ui::Label LabelMessageOnset2{&GroupBoxMessageOnset, "LabelMessageOnset2"};
    ui::Label LabelNoClimateFile{&GroupBoxOnset, "LabelNoClimateFile"};
    ui::Label LabelM13{&GroupBoxOnset, "LabelM13"};

    ui::GroupBox GroupBoxEnd{&TabSheetMode, "GroupBoxEnd"};
    ui::RadioButton RadioEndDay{&GroupBoxEnd, "RadioEndDay"};
    ui::Panel PanelRadioEndDay{&GroupBoxEnd, "PanelRadioEndDay"};
    ui::ComboBox ComboDayEnd{&PanelRadioEndDay, "ComboDayEnd"};
    ui::ComboBox ComboMonthEnd{&PanelRadioEndDay, "ComboMonthEnd"};
    ui::Edit EditYearEnd{&PanelRadioEndDay, "EditYearEnd"};
    ui::Panel PanelCalculEndYearBis{&PanelRadioEndDay, "PanelCalculEndYearBis"};
    ui::Edit EditYearOnset4{&PanelCalculEndYearBis, "EditYearOnset4"};
    ui::Label LabelPlusBis{&PanelCalculEndYearBis, "LabelPlusBis"};
    ui::ComboBox ComboBoxExtraYbis{&PanelCalculEndYearBis, "ComboBoxExtraYbis"};
    ui::Edit EditExtraYbis{&PanelCalculEndYearBis, "EditExtraYbis"};
    ui::Label LabelYearsBis{&PanelCalculEndYearBis, "LabelYearsBis"};
    ui::RadioButton RadioEndTemp{&GroupBoxEnd, "RadioEndTemp"};
    ui::Label DateLabelEndBis{&GroupBoxEnd, "DateLabelEndBis"};
    ui::GroupBox GroupBoxMessageEnd{&GroupBoxEnd, "GroupBoxMessageEnd"};
    ui::Label LabelMessageEnd1{&GroupBoxMessageEnd, "LabelMessageEnd1"};
    ui::Label LabelMessageEnd2{&GroupBoxMessageEnd, "LabelMessageEnd2"};
    ui::Label LabelNoClimateFileBis{&GroupBoxEnd, "LabelNoClimateFileBis"};
    ui::Panel YearPanelEnd{&GroupBoxEnd, "YearPanelEnd"};
    ui::Label LabelEndAdjusted{&YearPanelEnd, "LabelEndAdjusted"};

    // ---- Generated restart -------------------------------------------------------------------------
    TGrowingPeriodCriterionControls Restart{&TabSheetTempCriteriaOnset, false};
    ui::ComboBox ComboDay0T{&Restart.GroupBoxWindow, "ComboDay0T"};
    ui::ComboBox ComboMonth0T{&Restart.GroupBoxWindow, "ComboMonth0T"};
    ui::Edit EditYear0T{&Restart.GroupBoxWindow, "EditYear0T"};
    ui::Edit EditDaysTemp{&Restart.GroupBoxWindow, "EditDaysTemp"};
    ui::Edit EditDayNT{&Restart.GroupBoxWindow, "EditDayNT"};
    ui::Edit EditMonthNT{&Restart.GroupBoxWindow, "EditMonthNT"};
    ui::Edit EditYearNT{&Restart.GroupBoxWindow, "EditYearNT"};

    // ---- Generated end -----------------------------------------------------------------------------
    TGrowingPeriodCriterionControls End{&TabSheetTempCriteriaEnd, true};
    ui::Edit EditDayEnd0T{&End.GroupBoxWindow, "EditDayEnd0T"};
    ui::Edit EditMonthEnd0T{&End.GroupBoxWindow, "EditMonthEnd0T"};
    ui::Edit EditYearEnd0T{&End.GroupBoxWindow, "EditYearEnd0T"};
    ui::Edit EditDaysEndTemp{&End.GroupBoxWindow, "EditDaysEndTemp"};
    ui::ComboBox ComboDayEndNT{&End.GroupBoxWindow, "ComboDayEndNT"};
    ui::ComboBox ComboMonthEndNT{&End.GroupBoxWindow, "ComboMonthEndNT"};
    ui::Edit EditYearEndNT{&End.GroupBoxWindow, "EditYearEndNT"};
    ui::Panel PanelCalculEndYear{&TabSheetTempCriteriaEnd, "PanelCalculEndYear"};
    ui::Label LabelYearOfRestart{&PanelCalculEndYear, "LabelYearOfRestart"};
    ui::Edit EditYearOnsetTris{&PanelCalculEndYear, "EditYearOnsetTris"};
    ui::Label LabelPlus{&PanelCalculEndYear, "LabelPlus"};
    ui::ComboBox ComboBoxExtraY{&PanelCalculEndYear, "ComboBoxExtraY"};
    ui::Edit EditExtraY{&PanelCalculEndYear, "EditExtraY"};
    ui::Label LabelYears{&PanelCalculEndYear, "LabelYears"};

    // ---- Growing period ----------------------------------------------------------------------------
    // The frame of the mean climate plot, behind the plot's controls.
    ui::Bevel BevelClimatePlot{&TabSheetCrop, "BevelClimatePlot"};
    TCalendarGrowingPeriodPage GrowingPeriod{&TabSheetCrop};
    ui::Label GroupBoxRainEToTmpPlot{&TabSheetCrop, "GroupBoxRainEToTmpPlot"}; // the frame's caption
    ui::Label LabelGP1{&TabSheetCrop, "LabelGP1"};
    ui::Panel YearPanelBis{&TabSheetCrop, "YearPanelBis"};
    ui::Label LabelYearBis{&YearPanelBis, "LabelYearBis"};
    ui::SpinButton SpinButtonYear{&YearPanelBis, "SpinButtonYear"};

    // ---- Climate -----------------------------------------------------------------------------------
    TCalendarClimatePage Climate{&TabSheetClim};

    // ---- Hidden inputs -----------------------------------------------------------------------------
    ui::Edit EditTbase{&TabSheetImportExport, "EditTbase"};
    ui::Edit EditTupper{&TabSheetImportExport, "EditTupper"};
    ui::Edit EditGDtranspLow{&TabSheetImportExport, "EditGDtranspLow"};
    ui::Edit EditModeCycle{&TabSheetImportExport, "EditModeCycle"};
    ui::Edit EditLocalYearStartCropCycle{&TabSheetImportExport, "EditLocalYearStartCropCycle"};

    ui::Button BitBtnCancel{this, "BitBtnCancel"};
    ui::Button ReturnButton{this, "ReturnButton"};

    void FormActivate(ui::Control& sender);
    void ReturnButtonClick(ui::Control& sender);

    // The edit in progress (read by tests and by the window's own handlers).
    const PerennialCalendarEdit& Edit() const { return edit_; }

    // The handlers, as the user's actions reach them.
    void RadioOnsetDayClick();
    void RadioOnsetTempClick();
    void RadioEndDayClick();
    void RadioEndTempClick();
    void ComboDayChange();
    void RestartCriterionClick(int Criterion);
    void ReadCriterionEdit(bool End, ui::Edit& Field, bool Threshold, int Criterion);
    void ComboBoxOccurenceTempChange(bool End);
    void ComboDay0TChange();
    void EditDaysTempExit();
    void YearOnsetExit(ui::Edit& YearEdit);
    void SpinYear(int Step);
    void EndCriterionClick(int Criterion);
    void ComboDayEndNTChange();
    void EditYearEndNTExit();
    void EditDaysEndTempExit();
    void ComboBoxExtraYChange();
    void ComboDayEndChange();
    void EditYearEndExit();
    void ComboBoxExtraYbisChange();
    void ComboBoxM1Change();

    friend std::optional<PerennialCalendarStore> EditPerennialCalendar(double Tbase, double Tupper,
                                                                       double GDtranspLow, bool CalendarDays,
                                                                       int Year, bool SowingYear);

private:
    PerennialCalendarEdit edit_;
    std::optional<PerennialCalendarStore> stored_; // what Return stored, for the editor to save
    double gdTranspLow_ = 0.0;
    bool activating_ = false;
    bool sowingYear_ = false; // the year shown is the crop's first year, not a year of restart only

    void SetGrowingPeriodCaptions();
    void ReadCropTemperatureInputs();
    void ShowCriterionValues();
    void ShowRestartWindow();
    void ShowEndWindow();
    void ShowRestart();
    void ShowEnd();
    void ShowPeriod();
    void AfterRestartChange();
    void AfterEndChange();
    void ShowPages();
    void ShowClimateFiles();
    void PlotMeanClimateForPerennial();
    int ReadYear(ui::Edit& Field, int Previous);
};

extern TGrowingPeriodForm* GrowingPeriodForm;

// What the perennial crop editor does to edit its calendar: the hidden inputs filled (temperatures with one
// decimal, the cycle mode "0" in calendar days and "1" in degree-days, the year shown) and the window shown
// modally. SowingYear: the year shown is the crop's year of sowing or planting, which the window then does
// not call a year of restart only. PerennialPeriod holds the calendar afterwards, and the calendar
// stored is returned (none when the window was left without storing): the window writes no file, the
// editor saves the calendar and its presets with the crop file, or puts PerennialPeriod back.
std::optional<PerennialCalendarStore> EditPerennialCalendar(double Tbase, double Tupper, double GDtranspLow,
                                                            bool CalendarDays, int Year, bool SowingYear);
