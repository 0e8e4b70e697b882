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

namespace {

// The calendar dropped for a start given by hand: the year of simulation is the crop's first day's again,
// not the year its onset window was placed in (the year before, for a window from December).
// True when a calendar was in use.
bool DropCalendar() {
    const bool inUse = FileInUse(CalendarFile);
    SetCalendarToNone();
    if (inUse) SettleYearOfSimulation();
    return inUse;
}

// The reference start day: the first day before a change, kept so that a rejected change can be undone.
int KeepReferenceDay() {
    Simulation.CropDay1Selected = Crop.FirstCropDay;
    return Crop.FirstCropDay;
}

} // namespace

bool TMainMenu::ReadSimulationYear(int& Year) {
    Year = 2000;
    if (!rt::TryStrToInt(rt::Trim(EditYear.Text()), Year)) Year = 2000;
    MinimumInt = 1902;
    MaximumInt = 2099;
    FieldWidth = 6;
    return CheckIntegerRange(Year, MinimumInt, MaximumInt, EditYear, FieldWidth);
}

bool TMainMenu::ReadCultivationYear() {
    int year = 2;
    if (!rt::TryStrToInt(rt::Trim(EditYforage.Text()), year)) year = 2;
    MinimumInt = 1;
    MaximumInt = 125;
    FieldWidth = 5;
    if (!CheckByteRange(year, MinimumInt, MaximumInt, EditYforage, FieldWidth)) return false;
    Simulation.CultivationYear = year;
    return true;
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

void TMainMenu::ForgetReferenceStartDay() {
    Simulation.CropDay1Selected = 0;
}

void TMainMenu::DetermineGrowingPeriod(const SharedStateSnapshot& BeforeStep) {
    const GrowingPeriodFit fit = FitGrowingPeriod();
    if (fit.StartRefused || fit.Unreadable) BeforeStep.Restore();
    ShowGrowingPeriodFit(fit);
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

void TMainMenu::CheckOnsetAgainstEnd(int FallbackDay) {
    if (const std::string conflict = CheckPerennialOnsetAgainstEnd(FallbackDay); !conflict.empty())
        ui::ShowMessage(conflict);
}

void TMainMenu::CheckCalendarAgainstEnd(int Year) {
    if (const std::string conflict = CheckPerennialCalendarAgainstEnd(Year); !conflict.empty())
        ui::ShowMessage(conflict);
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
    DropCalendar();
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
    const int old = Simulation.CultivationYear;
    const SharedStateSnapshot before;
    if (!ReadCultivationYear()) return;
    const int year = Simulation.CultivationYear;
    if ((old == 1 && year > 1) || (old >= 2 && year == 1)) {
        AdjustCropToCultivationYear(year, Crop);
        KeepReferenceDay();
        if (year == 1) CheckCalendarAgainstEnd(Simulation.OnsetYear);
        DetermineGrowingPeriod(before);
        ForgetReferenceStartDay();
    }
    RefreshMainMenu();
    AdjustCropToCultivationYear(Simulation.CultivationYear, Crop);
}

void TMainMenu::EditYforageKeyDown(ui::Control& sender, int& key) {
    if (key == ui::VK_RETURN) EditYforageExit(sender);
}

void TMainMenu::SpinYforageDownClick(ui::Control&) {
    int& year = Simulation.CultivationYear;
    const SharedStateSnapshot before;
    if (year > 1) {
        --year;
        EditYforage.SetText(rt::FormatInt(year, 5));
        LabelYforage.SetCaption(rt::IntToStr(year));
        if (year == 1) {
            AdjustCropToCultivationYear(year, Crop);
            KeepReferenceDay();
            CheckCalendarAgainstEnd(Simulation.OnsetYear);
            DetermineGrowingPeriod(before);
            ForgetReferenceStartDay();
        }
    }
    RefreshMainMenu();
    AdjustCropToCultivationYear(Simulation.CultivationYear, Crop);
}

void TMainMenu::SpinYforageUpClick(ui::Control&) {
    int& year = Simulation.CultivationYear;
    const SharedStateSnapshot before;
    if (year < 125) {
        const bool wasFirst = year == 1;
        ++year;
        EditYforage.SetText(rt::FormatInt(year, 5));
        LabelYforage.SetCaption(rt::IntToStr(year));
        if (wasFirst) {
            // A regrowing crop reaches its canopy in other days than a sown one: the fit times the stages
            // of the crop as it is in the new year, as the loader does.
            AdjustCropToCultivationYear(year, Crop);
            KeepReferenceDay();
            DetermineGrowingPeriod(before);
            ForgetReferenceStartDay();
        }
    }
    RefreshMainMenu();
    AdjustCropToCultivationYear(Simulation.CultivationYear, Crop);
}
