#pragma once
// The calendar display: shows, read-only, how the growing period of the current run starts (fixed day,
// rain or temperature criterion of the calendar file, or the restart of growth of a perennial crop) and
// how it ends, with the growing period on the 12-month bar, the mean climate plot and the climate files.
// It writes no file; with a project whose calendar generates the onset it marks Onset as generated.
//
// Opened modally from the main window, the run window and the project update window. Its onset and end
// warning boxes (GroupBoxWarningOnset with LabelMessageOnset and LabelOnsetDay, GroupBoxWarningEnd with
// LabelMessageEnd and LabelEndDay) are filled by the windows that last searched the onset (the calendar
// editor, the crop editor, the main window) and are left as they were.
#include "calendar/windows/CalendarPages.h"
#include "ui/Ui.h"

#include <string>

class TDisplayTheCalendar : public ui::Form {
public:
    TDisplayTheCalendar();

    ui::PageControl PageControlCalendar{this, "PageControlCalendar"};
    ui::TabSheet TabSheetDescription{&PageControlCalendar, "TabSheetDescription"};
    ui::TabSheet TabSheetMode{&PageControlCalendar, "TabSheetMode"};
    ui::TabSheet TabProject1st{&PageControlCalendar, "TabProject1st"};
    ui::TabSheet TabProjectN{&PageControlCalendar, "TabProjectN"};
    ui::TabSheet TabSheetCrop{&PageControlCalendar, "TabSheetCrop"};
    ui::TabSheet TabSheetClim{&PageControlCalendar, "TabSheetClim"};

    // ---- Description -----------------------------------------------------------------------------
    ui::Label LabelFileName{&TabSheetDescription, "LabelFileName"};
    ui::Edit FileNameEdit{&TabSheetDescription, "FileNameEdit"};
    ui::Label LabelDescription{&TabSheetDescription, "LabelDescription"};
    ui::Edit CalendarDescriptionEdit{&TabSheetDescription, "CalendarDescriptionEdit"};
    ui::GroupBox GroupBoxNoFile{&TabSheetDescription, "GroupBoxNoFile"};
    ui::Label LabelNoFile{&GroupBoxNoFile, "LabelNoFile"};

    // ---- Onset and end (runs without a project) --------------------------------------------------
    ui::GroupBox GroupBoxOnset{&TabSheetMode, "GroupBoxOnset"};
    ui::Label LabelPerennialOnset1{&GroupBoxOnset, "LabelPerennialOnset1"};
    ui::Label LabelPerennialOnset2{&GroupBoxOnset, "LabelPerennialOnset2"};
    ui::Label LabelNot1stYear{&GroupBoxOnset, "LabelNot1stYear"};
    ui::Label DateLabelONSET{&GroupBoxOnset, "DateLabelONSET"};
    ui::Label LabelTypeOnsetCriterion{&GroupBoxOnset, "LabelTypeOnsetCriterion"};
    ui::Panel PanelOnsetCalendar{&GroupBoxOnset, "PanelOnsetCalendar"};
    ui::Panel PanelImageCalendar{&PanelOnsetCalendar, "PanelImageCalendar"};
    ui::Image ImageCalendar{&PanelImageCalendar, "ImageCalendar"};
    ui::Label LabelNoCalendarFile1{&PanelOnsetCalendar, "LabelNoCalendarFile1"};
    ui::Panel PanelOnsetPerennial{&GroupBoxOnset, "PanelOnsetPerennial"};
    ui::Panel PanelImageCrop{&PanelOnsetPerennial, "PanelImageCrop"};
    ui::Image ImageCrop{&PanelImageCrop, "ImageCrop"};
    ui::Button DetailsOnsetButton{&GroupBoxOnset, "DetailsOnsetButton"};
    ui::GroupBox GroupBoxEnd{&TabSheetMode, "GroupBoxEnd"};
    ui::Label DateLabelEnd{&GroupBoxEnd, "DateLabelEnd"};
    ui::Label LabelTypeENDCriterion{&GroupBoxEnd, "LabelTypeENDCriterion"};
    ui::Panel PanelLengthCropfile{&GroupBoxEnd, "PanelLengthCropfile"};
    ui::Label LabelCycleCaption{&PanelLengthCropfile, "LabelCycleCaption"};
    ui::Label LabelLengthCycle{&PanelLengthCropfile, "LabelLengthCycle"};
    ui::Label LabelUnitsLengthCycle{&PanelLengthCropfile, "LabelUnitsLengthCycle"};
    ui::Label LabelExtraInfoL{&PanelLengthCropfile, "LabelExtraInfoL"};
    ui::Button DetailsEndButton{&GroupBoxEnd, "DetailsEndButton"};

    ui::Panel PanelDetailsOnset{&TabSheetMode, "PanelDetailsOnset"};
    ui::GroupBox GroupBoxONSETcriterion{&PanelDetailsOnset, "GroupBoxONSETcriterion"};
    ui::Label LabelTypeOnsetCriterionBis{&GroupBoxONSETcriterion, "LabelTypeOnsetCriterionBis"};
    ui::Label LabelCriterionOnset{&GroupBoxONSETcriterion, "LabelCriterionOnset"};
    ui::Label LabelOnsetSince{&GroupBoxONSETcriterion, "LabelOnsetSince"};
    ui::Button ButtonSearchOnset{&GroupBoxONSETcriterion, "ButtonSearchOnset"};
    ui::GroupBox GroupBoxWarningOnset{&PanelDetailsOnset, "GroupBoxWarningOnset"};
    ui::Label LabelMessageOnset{&GroupBoxWarningOnset, "LabelMessageOnset"};
    ui::Label LabelOnsetDay{&GroupBoxWarningOnset, "LabelOnsetDay"};
    ui::GroupBox BoxSearchWindowONSET{&PanelDetailsOnset, "BoxSearchWindowONSET"};
    ui::Label LabelSearchStartOnset{&BoxSearchWindowONSET, "LabelSearchStartOnset"};
    ui::Label LabelSearchLengthOnset{&BoxSearchWindowONSET, "LabelSearchLengthOnset"};
    ui::Label LabelSearchEndOnset{&BoxSearchWindowONSET, "LabelSearchEndOnset"};
    ui::Button CloseButtonSearchOnset{&BoxSearchWindowONSET, "CloseButtonSearchOnset"};
    ui::Button CloseDetailsOnsetButton{&PanelDetailsOnset, "CloseDetailsOnsetButton"};

    ui::Panel PanelDetailsEnd{&TabSheetMode, "PanelDetailsEnd"};
    ui::GroupBox GroupBoxENDcriterion{&PanelDetailsEnd, "GroupBoxENDcriterion"};
    ui::Label LabelCriterionEND{&GroupBoxENDcriterion, "LabelCriterionEND"};
    ui::Label LabelEndSince{&GroupBoxENDcriterion, "LabelEndSince"};
    ui::Button ButtonSearchEnd{&GroupBoxENDcriterion, "ButtonSearchEnd"};
    ui::GroupBox GroupBoxWarningEnd{&PanelDetailsEnd, "GroupBoxWarningEnd"};
    ui::Label LabelMessageEnd{&GroupBoxWarningEnd, "LabelMessageEnd"};
    ui::Label LabelEndDay{&GroupBoxWarningEnd, "LabelEndDay"};
    ui::GroupBox BoxSearchWindowEND{&PanelDetailsEnd, "BoxSearchWindowEND"};
    ui::Label LabelSearchStartEnd{&BoxSearchWindowEND, "LabelSearchStartEnd"};
    ui::Label LabelSearchLengthEnd{&BoxSearchWindowEND, "LabelSearchLengthEnd"};
    ui::Label LabelSearchEndEnd{&BoxSearchWindowEND, "LabelSearchEndEnd"};
    ui::Button CloseButtonSearchEnd{&BoxSearchWindowEND, "CloseButtonSearchEnd"};
    ui::Button CloseDetailsEndButton{&PanelDetailsEnd, "CloseDetailsEndButton"};

    // ---- Project, planting year ------------------------------------------------------------------
    ui::Label LabelPr100{&TabProject1st, "LabelPr100"};
    ui::Label DateLabelONSETbis{&TabProject1st, "DateLabelONSETbis"};
    ui::Label LabelPr101{&TabProject1st, "LabelPr101"};
    ui::Label DateLabelEndBis{&TabProject1st, "DateLabelEndBis"};
    ui::Label LabelPr102{&TabProject1st, "LabelPr102"};
    ui::Label LabelOnsetdate{&TabProject1st, "LabelOnsetdate"};
    ui::GroupBox GroupBoxPr1Window{&TabProject1st, "GroupBoxPr1Window"};
    ui::Label LabelPr106{&GroupBoxPr1Window, "LabelPr106"};
    ui::Label LabelPr107{&GroupBoxPr1Window, "LabelPr107"};
    ui::Label LabelPr108{&GroupBoxPr1Window, "LabelPr108"};
    ui::GroupBox GroupBoxPr1Criterion{&TabProject1st, "GroupBoxPr1Criterion"};
    ui::Label LabelPr109{&GroupBoxPr1Criterion, "LabelPr109"};
    ui::Label LabelPr110{&GroupBoxPr1Criterion, "LabelPr110"};
    ui::Label LabelPr111{&GroupBoxPr1Criterion, "LabelPr111"};
    ui::Label LabelPr112{&TabProject1st, "LabelPr112"};
    ui::Label LabelPr113{&TabProject1st, "LabelPr113"};
    ui::Panel PanelNoCalendarFile{&TabProject1st, "PanelNoCalendarFile"};

    // ---- Project, later year of a perennial crop -------------------------------------------------
    ui::Label LabelPrN1{&TabProjectN, "LabelPrN1"};
    ui::Label DateLabelONSETtris{&TabProjectN, "DateLabelONSETtris"};
    ui::Label LabelPrN2{&TabProjectN, "LabelPrN2"};
    ui::Label DateLabelEndTris{&TabProjectN, "DateLabelEndTris"};
    ui::Panel PanelPr2NonSeeding{&TabProjectN, "PanelPr2NonSeeding"};

    // ---- Growing period and climate --------------------------------------------------------------
    TCalendarGrowingPeriodPage GrowingPeriod{&TabSheetCrop};
    TCalendarClimatePage Climate{&TabSheetClim};

    ui::Button OkButton{this, "OkButton"};

    void FormActivate(ui::Control& sender);
    void SetDisplayCalendarLanguage();
    void ComboBoxM1Change(ui::Control& sender);
    void ComboBoxPlotChange(ui::Control& sender);

private:
    bool Forage() const;
    void ShowDisplayFileNames();
    void DescribeCropForDisplay();
    void ShowCalendarMode();
    // Fills the onset criterion texts from the calendar file; for Project the project page too.
    void DescribeOnsetOfCalendar();
    void DescribeRestartOfGrowth();
    void DescribeEndOfGrowth();
    void ShowProjectCalendar();
    void ShowDisplayGrowingPeriod();
};

extern TDisplayTheCalendar* DisplayTheCalendar; // created by CreateCalendarForms()
