// The main window: the start of the growing period (a calendar file or a typed day and month), the year
// of simulation and, for a perennial crop, the year of cultivation; with the routines that keep the
// cropping period, the simulation period and the perennial growing period consistent after a change.
#include "dialogs/DateControls.h"
#include "shell/Main.h"

#include "calendar/windows/DisplayCalendar.h"
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Fertility.h"
#include "core/Global.h"
#include "core/InitialConditions.h"
#include "dialogs/ValidatedInput.h"
#include "environment/ClimateEnvironment.h"
#include "runtime/Numbers.h"

#include <stdexcept>

bool TMainMenu::ReadSimulationYear(int& Year) {
    Year = 2000;
    if (!rt::TryStrToInt(rt::Trim(EditYear.Text()), Year)) Year = 2000;
    MinimumInt = 1902;
    MaximumInt = 2099;
    FieldWidth = 6;
    return CheckIntegerRange(Year, MinimumInt, MaximumInt, EditYear, FieldWidth);
}

bool TMainMenu::ReadCultivationYear(int& year) {
    year = 2;
    if (!rt::TryStrToInt(rt::Trim(EditYforage.Text()), year)) year = 2;
    MinimumInt = 1;
    MaximumInt = 125;
    FieldWidth = 5;
    return CheckByteRange(year, MinimumInt, MaximumInt, EditYforage, FieldWidth);
}

void TMainMenu::ApplyCropStartDay(int ReferenceDay, int ReferenceLastDay) {
    ShowStartRefused(
        StartCropOrKeepReference(ReferenceDay, ReferenceLastDay >= 0 ? ReferenceLastDay : Crop.LastCropDay));
}

void TMainMenu::ShowStartRefused(const EnvironmentResult& Refused) {
    if (!Refused) return;
    ui::ShowMessage(std::string(LangText("ERROR:\r", "ERREUR:\r")) + Refused->Text);
    // The start went back to the day the change was measured from: the controls show it.
    int d, month, year;
    DayNumberToDate(Crop.FirstCropDay, d, month, year);
    const bool wasSetting = settingControls_;
    settingControls_ = true;
    ComboDay.SetItemIndex(d - 1);
    ComboMonth.SetItemIndex(month - 1);
    EditYear.SetText(rt::FormatInt(Simulation.OnsetYear, 6));
    settingControls_ = wasSetting;
}

void TMainMenu::ShowGrowingPeriodFit(const GrowingPeriodFit& Fit) {
    for (const std::string& conflict : Fit.Conflicts)
        ui::ShowMessage(conflict);
    // The calendar display tells why the onset or the end is not where the calendar asked for it.
    if (TDisplayTheCalendar* display = DisplayTheCalendar) {
        display->GroupBoxWarningOnset.Visible = false;
        display->GroupBoxWarningEnd.Visible = false;
        if (!rt::Trim(Fit.OnsetMessage).empty()) {
            display->LabelMessageOnset.SetCaption(rt::Trim(Fit.OnsetMessage));
            display->LabelOnsetDay.SetCaption(Fit.OnsetDayText);
            display->GroupBoxWarningOnset.Visible = true;
        }
        if (!rt::Trim(Fit.EndMessage).empty()) {
            display->LabelMessageEnd.SetCaption(rt::Trim(Fit.EndMessage));
            display->LabelEndDay.SetCaption(Fit.EndDayText);
            display->GroupBoxWarningEnd.Visible = true;
        }
    }
    CalendarDescrTextBis.SetCaption(!FileInUse(CalendarFile) ? std::string() : CalendarDescription);
    RaiseIfRefused(Fit.Unreadable);
    ShowStartRefused(Fit.StartRefused);
    RefreshMainMenu();
}

// ---- Day and month of the start, year of simulation ----

void TMainMenu::ComboDayChange(ui::Control&) {
    if (settingControls_) return;
    settingControls_ = true;
    RadioCalSpecify.SetChecked(true);
    settingControls_ = false;
    SelectButton.Enabled = false;
    CharacteristicsButton.Enabled = false;
    PathButton.Enabled = false;
    GroupBoxSelected.Visible = false;
    // A day refused leaves everything as it was (the calendar too), the controls showing it again.
    ShowGrowingPeriodFit(StartCropOnTypedDay(ComboDay.ItemIndex() + 1, ComboMonth.ItemIndex() + 1,
                                             rt::StrToInt(rt::Trim(EditYear.Text()))));
}

void TMainMenu::ComboMonthChange(ui::Control& sender) {
    ComboDayChange(sender);
}

void TMainMenu::EditYearClick(ui::Control&) {
    EditYear.SelectAll();
}

void TMainMenu::EditYearExit(ui::Control&) {
    // Hidden (climate data not linked to a year), the field holds no year the user typed.
    if (settingControls_ || !YearPanel.Visible) return;
    int year = 0;
    if (!ReadSimulationYear(year)) return;
    int day = Crop.FirstCropDay;
    DateControlsToDayNumber(ComboDay, ComboMonth, EditYear, day);
    // A year refused leaves everything as it was, the controls showing it again.
    ShowGrowingPeriodFit(StartCropInYear(day, year));
}

void TMainMenu::EditYearKeyDown(ui::Control& sender, int& key) {
    if (key == ui::VK_RETURN) EditYearExit(sender);
}

// ---- Calendar file or typed start ----

void TMainMenu::RadioCalFileClick(ui::Control&) {
    if (settingControls_) return;
    SelectButton.Enabled = true;
    CharacteristicsButton.Enabled = true;
    PathButton.Enabled = true;
    GroupBoxSelected.Visible = true;
    CalendarDescrTextBis.SetCaption("");
}

void TMainMenu::RadioCalSpecifyClick(ui::Control&) {
    if (settingControls_) return;
    SelectButton.Enabled = false;
    CharacteristicsButton.Enabled = false;
    PathButton.Enabled = false;
    GroupBoxSelected.Visible = false;
    ShowStartRefused(DropCalendarForTypedStart());
    ShowCurrentFiles();
}

void TMainMenu::LabelSpecifyStartClick(ui::Control& sender) {
    if (!FileInUse(CalendarFile)) return;
    settingControls_ = true;
    RadioCalSpecify.SetChecked(true);
    settingControls_ = false;
    RadioCalSpecifyClick(sender);
}

// ---- Year of cultivation of a perennial crop ----

void TMainMenu::EditYforageClick(ui::Control&) {
    EditYforage.SelectAll();
}

void TMainMenu::EditYforageExit(ui::Control&) {
    if (settingControls_) return;
    int year = 1;
    if (!ReadCultivationYear(year)) return;
    SetCultivationYear(year);
}

void TMainMenu::EditYforageKeyDown(ui::Control& sender, int& key) {
    if (key == ui::VK_RETURN) EditYforageExit(sender);
}

void TMainMenu::SpinYforageDownClick(ui::Control&) {
    if (Simulation.CultivationYear > 1) SetCultivationYear(Simulation.CultivationYear - 1);
}

void TMainMenu::SpinYforageUpClick(ui::Control&) {
    if (Simulation.CultivationYear < 125) SetCultivationYear(Simulation.CultivationYear + 1);
}

// A year refused leaves everything as it was, the controls showing it again.
void TMainMenu::SetCultivationYear(int Year) {
    ShowGrowingPeriodFit(ChangeCultivationYear(Year));
}
