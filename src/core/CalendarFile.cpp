#include "core/CalendarFile.h"

#include <algorithm>
#include <vector>

#include "core/CalendarReader.h"
#include "core/DayNumbers.h"
#include "core/FieldLimits.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

namespace {

constexpr const char* VersionLine = "         7.1  : Selvanor Version (August 2023)";
constexpr int DefaultWindowLength = 60;

std::string Int(int value) {
    return rt::FormatInt(value, 10);
}

std::string Real(double value) {
    return rt::FormatReal(value, 12, 1);
}

// Drops the year by moving the date into 1901: 15 April gives 31 + 28 + 31 + 15 = 105, also when
// the calendar was edited in a leap year.
int DayOf1901(int DayNr) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(DayNr, d, m, y);
    return DateToDayNumber(d, m, 1901);
}

// Lines 6 to 8 of a generated onset: the criterion with its text, its value and its successive days.
struct CriterionLayout {
    int Nr;
    const char* Text;      // line 6
    // Also decides the rounding on saving: 12.6 is written as 13 when this is true.
    bool IntegerValue;     // line 7 written as an integer
    const char* ValueText; // line 7
    bool WithDays;         // line 8 holds successive days
};

// Each text is appended directly to a number, so it has to begin with a blank to keep the two
// apart when the line is read back.
constexpr CriterionLayout Layouts[] = {
    {1,
     "    : Criterion Nr (Cumulative rainfall since start of time window is equal to or exceeds a preset "
     "value)",
     true, "    : Preset value of Cumulative rainfall (mm)", false},
    {2,
     "    : Criterion Nr (Observed rainfall during a number of successive days is equal to or exceeds a "
     "preset "
     "value)",
     true, "    : Preset value of Observed rainfall (mm)", true},
    {3, "    : Criterion Nr (10-day rainfall is equal to or exceeds a preset value)", true,
     "    : Preset value of 10-day rainfall (mm)", false},
    {4, "    : Criterion Nr (10-day rainfall exceeds a preset fraction of the 10-day ETo)", true,
     "    : Preset 10-day Rain percentage of 10-day ETo", false},
    {11,
     "    : Criterion Nr (Daily minimum air temperature in each day of a number of successive days is equal "
     "to "
     "or exceeds a preset value)",
     false, "  : Preset value of Minimum air temperature (°C)", true},
    {12,
     "    : Criterion Nr (Daily average air temperature in each day of a number of successive days is equal "
     "to "
     "or exceeds a preset value)",
     false, "  : Preset value of Average air temperature (°C)", true},
    {13,
     "    : Criterion Nr (Cumulative Growing-degrees in a given number of successive days is equal to or "
     "exceeds a preset value)",
     false, "  : Preset value of Cumulative Growing-degrees (°C)", true},
    {14,
     "    : Criterion Nr (Cumulative Growing-degrees since start of the time window is equal to or exceed a "
     "preset value)",
     false, "  : Preset value of Cumulative Growing-degrees (°C)", false},
    {15, "    : Criterion Nr (Average cold stress in a number of successive days is maximum a preset value)",
     true, "    : Preset value of Average cold stress (%)", true},
    {19, "    : Criterion Nr (Daily average ETo to be reached in a decade)", false,
     "  : Preset daily average ETo (mm/day)", false},
};

// The result points into the static table; it is null for a number without an entry, so the caller
// has to test it before use.
const CriterionLayout* LayoutOf(int nr) {
    for (const CriterionLayout& l : Layouts)
        if (l.Nr == nr) return &l;
    return nullptr;
}

// Works on the record passed in, so that LoadCalendarFile can reset a copy while
// ResetOnsetSettings resets the shared Onset. The first and last day of the window are left as
// they were.
void ResetOnsetFields(rep_Onset& onset) {
    onset.OnsetGenerated = false;
    onset.OnsetByTemperature = false;
    onset.Criterion = 0;
    // The code that belongs to criterion 14, just as the 0 above is the code of criterion 1.
    onset.AirTCriterion = 3;
    // A forage crop's restart fixed on a date has no window of its own (0): the calendar's window takes
    // the usual length, which a calendar file can hold.
    const bool restartWindow = Crop.CropKind == CropKindForage &&
                               PerennialPeriod.RestartWindow >= limits::OnsetWindowLength.LowWhole() &&
                               PerennialPeriod.RestartWindow <= limits::OnsetWindowLength.HighWhole();
    // A forage crop whose restart window of 45 days lies within the limits gets 45; an annual crop
    // gets 60.
    onset.WindowLength = restartWindow ? PerennialPeriod.RestartWindow : DefaultWindowLength;
}

} // namespace

void OnsetCriterionValue(int Nr, const rep_CalendarOnset& Settings, const rep_OnsetCriteria& Values,
                         double& Value, int& Days) {
    // Set before the switch, so that criteria without successive days, such as 1 or 4, report
    // none.
    Days = -9;
    switch (Nr) {
    case 1:
        Value = Values.CumulRain;
        break;
    case 2:
        Value = Values.RainSuccessive;
        Days = Values.RainSuccessiveDays;
        break;
    case 3:
        Value = Values.DecadeRain;
        break;
    case 4:
        Value = Values.PercentETo;
        break;
    case 11:
        Value = Values.Tmin;
        Days = Values.TminDays;
        break;
    case 12:
        Value = Values.Tmean;
        Days = Values.TmeanDays;
        break;
    case 13:
        Value = Values.GDDSuccessive;
        Days = Values.GDDDays;
        break;
    case 14:
        Value = Values.CumulGDD;
        break;
    default: // 15 and 19: kept as they were read
        Value = Settings.Value;
        Days = Settings.SuccessiveDays;
        break;
    }
}

// The window length depends on the current Crop and PerennialPeriod, so these have to be in place
// before the call.
void ResetOnsetSettings(rep_CalendarOnset& Settings) {
    Settings = rep_CalendarOnset{};
    ResetOnsetFields(Onset);
}

void LoadCalendarFile(const std::string& FileName, rep_CalendarOnset& Settings, rep_OnsetCriteria& Values) {
    // Read into copies, so that a file that fails half-way leaves the editor's state as it was.
    rep_CalendarOnset s;
    // Starts from the shared Onset, so that fields which neither the reset nor the file sets keep
    // their values.
    rep_Onset onset = Onset;
    ResetOnsetFields(onset);
    // Only the fields of the criterion found in the file are replaced; the values of the other
    // criteria stay as the caller had them.
    rep_OnsetCriteria v = Values;

    const rep_CalendarFileContents file = ReadCalendarFile(FileName);
    const std::string& description = file.Description;
    if (file.Generated) {
        onset.OnsetGenerated = true;
        onset.WindowFirstDay = file.WindowFirstDay;
        onset.WindowLength = file.WindowLength;
        // Both ends belong to the window: a start on day 80 with a length of 60 ends on 139.
        onset.WindowLastDay = onset.WindowFirstDay + onset.WindowLength - 1;
        s.CriterionNr = file.CriterionNr;
        // Criterion 2 gives false and 13 gives true. Numbers 15 and 19 give true as well and keep
        // the codes of the reset, as the switch has no case for them.
        onset.OnsetByTemperature = s.CriterionNr > 10;
        s.Value = file.Value;
        // Used by the rain criteria only, while the temperature cases take the unrounded value. A
        // half goes to the even side: 12.5 gives 12 and 13.5 gives 14.
        const int rounded = static_cast<int>(rt::Round(s.Value));
        s.SuccessiveDays = file.SuccessiveDays;
        s.Occurrences = file.Occurrences;
        switch (s.CriterionNr) {
        case 1:
            onset.Criterion = 0;
            v.CumulRain = rounded;
            break;
        case 2:
            onset.Criterion = 1;
            v.RainSuccessive = rounded;
            v.RainSuccessiveDays = s.SuccessiveDays;
            break;
        case 3:
            onset.Criterion = 2;
            v.DecadeRain = rounded;
            break;
        case 4:
            onset.Criterion = 3;
            v.PercentETo = rounded;
            break;
        case 11:
            onset.AirTCriterion = 0;
            v.Tmin = s.Value;
            v.TminDays = s.SuccessiveDays;
            break;
        case 12:
            onset.AirTCriterion = 1;
            v.Tmean = s.Value;
            v.TmeanDays = s.SuccessiveDays;
            break;
        case 13:
            onset.AirTCriterion = 2;
            v.GDDSuccessive = s.Value;
            v.GDDDays = s.SuccessiveDays;
            break;
        case 14:
            onset.AirTCriterion = 3;
            v.CumulGDD = s.Value;
            break;
        // Criteria 15 and 19 have no field in Values. Their value stays in the settings record,
        // where OnsetCriterionValue finds it on saving.
        default:
            break;
        }
    } else {
        s.FixedOnsetDay = file.FixedOnsetDay;
    }

    // The shared state and the caller's records change only from here on, after the reading that
    // can throw.
    CalendarDescription = description;
    Onset = onset;
    Settings = s;
    Values = v;
}

void SaveCalendarFile(const std::string& FileName, const rep_CalendarOnset& Settings,
                      const rep_OnsetCriteria& Values, const rep_Onset& Window) {
    // The lines are gathered in memory first, so both exceptions below are raised before the file
    // is opened.
    std::vector<std::string> lines{CalendarDescription, VersionLine};
    if (Settings.CriterionNr != -9) {
        const CriterionLayout* layout = LayoutOf(Settings.CriterionNr);
        if (!layout)
            throw rt::InOutError(FileName, 6,
                                 "criterion number " + std::to_string(Settings.CriterionNr) +
                                     " cannot be written in a calendar file");
        double value = 0.0;
        int days = -9;
        // For a criterion that can be searched, Settings.Value may be older than the edited field
        // in Values, and the field in Values is the one written.
        OnsetCriterionValue(Settings.CriterionNr, Settings, Values, value, days);
        lines.push_back(
            Int(1) +
            "    : The onset of the growing period is generated by a rainfall or air temperature criterion");
        lines.push_back(
            Int(DayOf1901(Window.WindowFirstDay)) +
            "    : Day-number (1 ... 366) of the Start of the time window for the onset criterion");
        lines.push_back(Int(Window.WindowLength) +
                        "    : Length (days) of the time window for the onset criterion");
        lines.push_back(Int(Settings.CriterionNr) + layout->Text);
        lines.push_back((layout->IntegerValue ? Int(static_cast<int>(rt::Round(value))) : Real(value)) +
                        layout->ValueText);
        if (layout->WithDays)
            lines.push_back(Int(days) + "    : Number of successive days for the onset criterion");
        else
            lines.push_back(Int(-9) +
                            "    : Number of successive days for the onset criterion: Not applicable");
        lines.push_back(Int(Settings.Occurrences) +
                        "    : Number of occurrences before the onset criterion applies (max = 3)");
    } else {
        // Stops settings that still hold the default of -9, which stands for no day and has no
        // date to convert.
        if (Settings.FixedOnsetDay < 1)
            throw rt::InOutError(FileName, 6, "a fixed onset needs its onset day");
        lines.push_back(Int(0) + "    : The onset of the growing period is fixed on a specific date");
        lines.push_back(Int(-9) + "    : Day-number (1 ... 366) of the Start of the time window for the "
                                  "onset criterion: Not applicable");
        lines.push_back(Int(-9) +
                        "    : Length (days) of the time window for the onset criterion: Not applicable");
        lines.push_back(Int(DayOf1901(Settings.FixedOnsetDay)) +
                        "    : Day-number (1 ... 366) for the onset of the growing period");
        lines.push_back(Int(-9) + "    : preset value for generation of the onset: Not applicable");
        lines.push_back(Int(-9) + "    : Number of successive days: Not applicable");
        lines.push_back(Int(-9) + "    : Number of occurrences: Not applicable");
    }
    rt::TextWriter f(FileName, rt::TextWriter::Mode::Replace);
    for (const std::string& line : lines)
        f.WriteLn(line);
    f.Close();
}
