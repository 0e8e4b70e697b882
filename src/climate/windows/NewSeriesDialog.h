#pragma once
// The new series file dialog: a new ETo, rain or temperature file (ClimDataKind 0, 1 or 2) in the data
// folder with its kind of records and its period. It writes the header and a first record, makes the
// file the current file of its kind and opens the matching editor, in which the user types the values.
#include "core/Global.h"
#include "ui/Ui.h"

#include <string>

class TCreateMenu : public ui::Form {
public:
    TCreateMenu();

    ui::Label LabelFN{this, "LabelFN"};
    ui::Edit EditFileName{this, "EditFileName"};
    ui::Label LabelDot{this, "LabelDot"};
    ui::Edit EditExtension{this, "EditExtension"};
    ui::Label LabelDesc{this, "LabelDesc"};
    ui::Edit EditDescription{this, "EditDescription"};
    ui::GroupBox GroupBoxInp{this, "GroupBoxInp"};
    ui::RadioButton RadioDay{&GroupBoxInp, "RadioDay"};
    ui::RadioButton RadioDecade{&GroupBoxInp, "RadioDecade"};
    ui::RadioButton RadioMonth{&GroupBoxInp, "RadioMonth"};
    ui::CheckBox CheckBoxNOTYear{this, "CheckBoxNOTYear"};

    ui::GroupBox GroupBoxFrom{this, "GroupBoxFrom"};
    ui::Label LabelFromD{&GroupBoxFrom, "LabelFromD"};
    ui::ComboBox BoxFromDay{&GroupBoxFrom, "BoxFromDay"};
    ui::ComboBox BoxFromDec{&GroupBoxFrom, "BoxFromDec"};
    ui::Label LabelM1{&GroupBoxFrom, "LabelM1"};
    ui::ComboBox BoxFromMonth{&GroupBoxFrom, "BoxFromMonth"};
    ui::Label LabelFromYear{&GroupBoxFrom, "LabelFromYear"};
    ui::Edit EditFromYear{&GroupBoxFrom, "EditFromYear"};

    ui::GroupBox GroupBoxTo{this, "GroupBoxTo"};
    ui::Label LabelToD{&GroupBoxTo, "LabelToD"};
    ui::ComboBox BoxToDay{&GroupBoxTo, "BoxToDay"};
    ui::ComboBox BoxToDec{&GroupBoxTo, "BoxToDec"};
    ui::Label LabelMn{&GroupBoxTo, "LabelMn"};
    ui::ComboBox BoxToMonth{&GroupBoxTo, "BoxToMonth"};
    ui::Label LabelToYear{&GroupBoxTo, "LabelToYear"};
    ui::Edit EditToYear{&GroupBoxTo, "EditToYear"};

    ui::Button CancelButton{this, "CancelButton"};
    ui::Button CreateButton{this, "CreateButton"};

    void FormActivate(ui::Control& sender);
    void RadioDayClick(ui::Control& sender);
    void RadioDecadeClick(ui::Control& sender);
    void RadioMonthClick(ui::Control& sender);
    void CheckBoxNOTYearClick(ui::Control& sender);
    void BoxFromDayChange(ui::Control& sender);
    void BoxFromMonthChange(ui::Control& sender);
    void BoxToDayChange(ui::Control& sender);
    void BoxToMonthChange(ui::Control& sender);
    void EditFromYearClick(ui::Control& sender);
    void EditToYearClick(ui::Control& sender);
    void EditFromYearKeyDown(ui::Control& sender, int& key);
    void EditToYearKeyDown(ui::Control& sender, int& key);
    void EditFromYearExit(ui::Control& sender);
    void EditToYearExit(ui::Control& sender);
    void CreateButtonClick(ui::Control& sender);
    void CancelButtonClick(ui::Control& sender);

private:
    bool newShowing_ = false;

    void SetCreateMenuCaptions();
    void ShowDailyDateControls();
    void ShowDecadeDateControls();
    void ShowMonthlyDateControls();
    void ShowYearControls();
    void FitDayBoxToMonth(ui::ComboBox& DayBox, ui::ComboBox& MonthBox, ui::Edit& YearEdit);
    void CheckYearEdit(ui::Edit& YearEdit);
    int RecordKind() const; // 0 daily, 1 10-daily, 2 monthly
    void ReadPeriodDate(bool First, int& Day, int& Month, int& Year) const;
    void FillNewClimRecord(rep_clim& Record) const;
};

extern TCreateMenu* CreateMenu; // created by CreateClimateForms()
