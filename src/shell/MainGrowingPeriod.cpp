// The main window: the start of the growing period (a calendar file or a typed day and month), the year
// of simulation and, for a perennial crop, the year of cultivation; with the routines that keep the
// cropping period, the simulation period and the perennial growing period consistent after a change.
#include "dialogs/DateControls.h"
#include "shell/Main.h"

#include "calendar/OnsetProcessing.h"
#include "calendar/windows/DisplayCalendar.h"
#include "core/CalendarReader.h"
#include "core/ClimateFile.h"
#include "core/CropTimings.h"
#include "core/DayNumbers.h"
#include "core/Fertility.h"
#include "core/Global.h"
#include "core/InitialConditions.h"
#include "core/TempProcessing.h"
#include "dialogs/ValidatedInput.h"
#include "environment/ClimateEnvironment.h"
#include "runtime/Numbers.h"

#include <stdexcept>

namespace {

bool Perennial() {
    return Crop.CropKind == CropKindForage;
}

// The reference start day: the first day before a change, kept so that a rejected change can be undone.
int KeepReferenceDay() {
    Simulation.CropDay1Selected = Crop.FirstCropDay;
    return Crop.FirstCropDay;
}

} // namespace

void GetPerennialPeriodDays(int Year, const rep_PerennialPeriod& Period, int& FirstDay, int& LastDay) {
    FirstDay = DateToDayNumber(Period.RestartDay, Period.RestartMonth, Year);
    if (Period.GenerateRestart) FirstDay += Period.RestartWindow - 1;
    LastDay = DateToDayNumber(Period.EndDay, Period.EndMonth, PerennialEndYear(Period, Year));
    if (Period.GenerateEnd) LastDay -= Period.EndWindow - 1;
}

bool TMainMenu::ReadSimulationYear() {
    int year = 2000;
    if (!rt::TryStrToInt(rt::Trim(EditYear.Text()), year)) year = 2000;
    MinimumInt = 1902;
    MaximumInt = 2099;
    FieldWidth = 6;
    if (!CheckIntegerRange(year, MinimumInt, MaximumInt, EditYear, FieldWidth)) return false;
    Simulation.OnsetYear = year;
    return true;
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
    rep_Crop& c = Crop;
    const int day = c.FirstCropDay;
    const int lastDay = ReferenceLastDay >= 0 ? ReferenceLastDay : c.LastCropDay;
    const EnvironmentResult refused = StartCropOn(day, ReferenceDay, lastDay);
    if (!refused) return;
    ui::ShowMessage(std::string(LangText("ERROR:\r", "ERREUR:\r")) + refused->Text);
    // The start goes back to the day the change was measured from, in the controls too.
    c.FirstCropDay = ReferenceDay;
    int d, month, year;
    DayNumberToDate(ReferenceDay, d, month, year);
    Simulation.OnsetYear = !ClimateDataInUse() ? 1901 : year;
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

void TMainMenu::DetermineGrowingPeriod() {
    rep_Crop& c = Crop;
    // The calendar display tells why the onset or the end is not where the calendar asked for it.
    TDisplayTheCalendar* display = DisplayTheCalendar;
    auto warnOnset = [display](const std::string& message, const std::string& dayText) {
        if (!display || rt::Trim(message).empty()) return;
        display->LabelMessageOnset.SetCaption(rt::Trim(message));
        display->LabelOnsetDay.SetCaption(dayText);
        display->GroupBoxWarningOnset.Visible = true;
    };
    if (display) {
        display->GroupBoxWarningOnset.Visible = false;
        display->GroupBoxWarningEnd.Visible = false;
    }
    CalendarDescrTextBis.SetCaption(!FileInUse(CalendarFile) ? std::string() : CalendarDescription);
    std::string message, dayText;
    if (Simulation.CultivationYear == 1 && FileInUse(CalendarFile)) {
        DetermineOnsetDay(CalendarFileFull, Simulation.OnsetYear, c.FirstCropDay, message, dayText, c.Tbase,
                          c.Tupper);
        warnOnset(message, dayText);
        if (!Perennial()) {
            ApplyCropStartDay(Simulation.CropDay1Selected);
            RefreshMainMenu();
        }
    }
    if (!Perennial()) return;
    if (Simulation.CultivationYear > 1) {
        message.clear();
        DetermineRestartDay(Simulation.OnsetYear, c.FirstCropDay, message, dayText, c.Tbase, c.Tupper);
        warnOnset(message, dayText);
    }
    int endDay = c.LastCropDay;
    message.clear();
    DetermineEndPeriodDay(Simulation.OnsetYear, endDay, message, dayText, c.Tbase, c.Tupper);
    if (display && !rt::Trim(message).empty()) {
        display->LabelMessageEnd.SetCaption(rt::Trim(message));
        display->LabelEndDay.SetCaption(dayText);
        display->GroupBoxWarningEnd.Visible = true;
    }
    CycleGDDFromDay(CropCycleLengths, endDay - c.FirstCropDay + 1, c.FirstCropDay, c.Tbase, c.Tupper,
                    c.GDDToMaturity, c.GDDToSenescenceStart, c.DaysToMaturity, c.DaysToSenescenceStart,
                    c.CalendarDaysMode);
    DeriveCropTimings();
    ApplyCropStartDay(Simulation.CropDay1Selected);
    RefreshMainMenu();
}

void TMainMenu::CheckOnsetAgainstEnd(int FallbackDay) {
    int first, last;
    GetPerennialPeriodDays(Simulation.OnsetYear, PerennialPeriod, first, last);
    if (Crop.FirstCropDay <= last - 20) return;
    Crop.FirstCropDay = FallbackDay;
    const std::string day = rt::Trim(DayNumberToText(FallbackDay));
    if (Language == 1)
        ui::ShowMessage(
            std::string(SErrorFR) +
            "\nConflit:   Jour de début <-> Fin de la période de croissance (Culture vivace)\n\n" + day +
            ":  est considéré comme le début de la période de croissance");
    else
        ui::ShowMessage(std::string(SErrorEN) +
                        "\nConflict:   Onset day <-> End of growing period (Perennial crop)\n\n" + day +
                        ":  is considered as the onset of the growing period");
}

void TMainMenu::CheckCalendarAgainstEnd(int Year) {
    int onset = Crop.FirstCropDay;
    if (FileInUse(CalendarFile)) {
        const rep_CalendarFileContents file = ReadCalendarFile(CalendarFileFull);
        onset = file.Generated ? file.WindowFirstDay + file.WindowLength - 1 : file.FixedOnsetDay;
        int day, month, year;
        DayNumberToDate(onset, day, month, year);
        onset = DateToDayNumber(day, month, Year);
    }
    int first, last;
    GetPerennialPeriodDays(Year, PerennialPeriod, first, last);
    if (onset <= last - 20) return;
    ui::ShowMessage(
        Language == 1
            ? std::string(SErrorFR) +
                  "\nConflit:   Fichier de calendrier <-> Fin de la période de croissance (Culture "
                  "vivace)\nFichier de calendrier n'est pas chargé"
            : std::string(SErrorEN) +
                  "\nConflict:   Calendar file <-> End of growing period (Perennial crop)\nCalendar "
                  "file NOT loaded");
    Crop.FirstCropDay = first;
    SetCalendarToNone();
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
    SetCalendarToNone();

    const int reference = KeepReferenceDay();
    DateControlsToDayNumber(ComboDay, ComboMonth, EditYear, Crop.FirstCropDay);
    if (Perennial() && Simulation.CultivationYear == 1 && Simulation.OnsetYear != 1901)
        CheckOnsetAgainstEnd(reference);
    ApplyCropStartDay(reference);
    if (Perennial()) DetermineGrowingPeriod();
    ForgetReferenceStartDay();
    RefreshMainMenu();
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
    if (!ReadSimulationYear()) return;
    const int reference = KeepReferenceDay();
    DateControlsToDayNumber(ComboDay, ComboMonth, EditYear, Crop.FirstCropDay);
    DetermineGrowingPeriod();
    ApplyCropStartDay(reference);
    ForgetReferenceStartDay();
    RefreshMainMenu();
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
    SetCalendarToNone();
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
    if (!ReadCultivationYear()) return;
    const int year = Simulation.CultivationYear;
    if ((old == 1 && year > 1) || (old >= 2 && year == 1)) {
        KeepReferenceDay();
        if (year == 1) CheckCalendarAgainstEnd(Simulation.OnsetYear);
        DetermineGrowingPeriod();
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
    if (year > 1) {
        --year;
        EditYforage.SetText(rt::FormatInt(year, 5));
        LabelYforage.SetCaption(rt::IntToStr(year));
        if (year == 1) {
            KeepReferenceDay();
            CheckCalendarAgainstEnd(Simulation.OnsetYear);
            DetermineGrowingPeriod();
            ForgetReferenceStartDay();
        }
    }
    RefreshMainMenu();
    AdjustCropToCultivationYear(Simulation.CultivationYear, Crop);
}

void TMainMenu::SpinYforageUpClick(ui::Control&) {
    int& year = Simulation.CultivationYear;
    if (year < 125) {
        const bool wasFirst = year == 1;
        ++year;
        EditYforage.SetText(rt::FormatInt(year, 5));
        LabelYforage.SetCaption(rt::IntToStr(year));
        if (wasFirst) {
            KeepReferenceDay();
            DetermineGrowingPeriod();
            ForgetReferenceStartDay();
        }
    }
    RefreshMainMenu();
    AdjustCropToCultivationYear(Simulation.CultivationYear, Crop);
}
