/*
 * Turns the restart and end of a perennial crop's growing period, held as day, month and window
 * length, into day numbers, fits them to the climate record, searches the generated days and
 * builds the record to be stored. All working state sits in the PerennialCalendarEdit passed
 * along; the climate's limits come from the shared ClimRecord. StartPerennialCalendarEdit fills
 * it, and the day numbers must be computed or fitted before GenerateRestartDay, which then runs
 * the end search and the length in turn. Two time scales run through the code: real years, limited
 * by the climate, and the any-year, in which days past 365 are folded back.
 */
#include "core/PerennialCalendar.h"

#include "core/CalendarReader.h"
#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/FileSteps.h"
#include "core/InitialConditions.h"
#include "core/OnsetProcessing.h"
#include "core/RunDays.h"
#include "core/SettingsFiles.h"
#include "runtime/Numbers.h"

#include <algorithm>

namespace {

// The any-year has no leap day, so folding a day back or moving it on is a shift of 365.
constexpr int DaysInAnyYear = 365;
// Upper limit of the asked occurrence, the same as the searches of OnsetDate accept.
constexpr int MaxOccurrences = 3;

int FirstClimateDay() {
    return ClimRecord.PeriodStartDayNumber;
}

int LastClimateDay() {
    return ClimRecord.PeriodEndDayNumber;
}

// The same day and month in Year.
int PlaceInYear(int DayNr, int Year) {
    // Going through the date, rather than adding 365 per year, keeps day and month right across
    // leap years.
    int d = 0, m = 0, y = 0;
    DayNumberToDate(DayNr, d, m, y);
    return DateToDayNumber(d, m, Year);
}

// The last day of the end of growth. The editor keeps every day of the any-year in its first year: an end
// across the year end is given back in 1901, as the restart window's last day is.
int EndDayOfPeriod(const PerennialCalendarEdit& e) {
    // The end year follows from StartYear, so the result is outdated as soon as StartYear changes.
    // In the any-year an end on 15 January of the following year is day 380 and comes back as 15.
    // One year at most is taken off.
    const rep_PerennialPeriod& p = e.Period;
    const int day = DateToDayNumber(p.EndDay, p.EndMonth, PerennialEndYear(p, e.StartYear));
    return WithoutYears(e.StartYear) && day > DaysInAnyYear ? day - DaysInAnyYear : day;
}

// The last day of a restart window of the any-year that runs over the end of the year is given back in
// the first year (before its first day), as the searches expect it; they then give a day found after
// the year end back in the first year too.
void WrapAnyYearRestartWindow(rep_PerennialPeriod& p) {
    // A window of 60 days from day 335 ends on 394 and is folded to 29. A window longer than 365
    // days is left unfolded: 400 days from day 1 would end on 35 and pass for a window of 35 days.
    // Calling this again changes nothing, since a folded day is below 366.
    if (p.RestartWindow <= DaysInAnyYear && p.OnsetStopSearchDayNr > DaysInAnyYear)
        p.OnsetStopSearchDayNr -= DaysInAnyYear;
}

// Days of a calendar linked to a year are compared as they are; in the any-year an end before the restart
// lies in the next year.
bool LinkedToClimateYears(const PerennialCalendarEdit& e) {
    // Both conditions count: with no climate in use, or with a start year that stands for no year,
    // the end may be moved on by whole years to follow the restart.
    return PerennialHasClimateData() && !WithoutYears(e.StartYear);
}

int Round10(double x) {
    // Thresholds are compared in tenths, so that differences too small to alter the first decimal
    // do not count as an edit: 8.04 and 8.0 both give 80.
    return static_cast<int>(rt::Round(10.0 * x));
}

double ChosenThreshold(int Criterion, const PerennialCriterionValues& v) {
    // Code 1 is mean air temperature; every other code falls to growing degrees. The restart and
    // the end share this coding, and ChosenDays must choose in the same way or a threshold would
    // be paired with the days of the other criterion.
    return Criterion == 1 ? v.Tmean : v.GDD;
}

int ChosenDays(int Criterion, const PerennialCriterionValues& v) {
    return Criterion == 1 ? v.TmeanDays : v.GDDDays;
}

// A date in a message, without the blanks of its column.
std::string DateText(int DayNr) {
    return rt::Trim(DayNumberToText(DayNr));
}

std::string ClimatePeriodText() {
    return " (" + RecordDateText(ClimRecord.PeriodStartText) + " - " +
           RecordDateText(ClimRecord.PeriodEndText) + ")";
}

} // namespace

// Guards the fitting functions: without a climate in use they do not hold a window to the first
// and last day of ClimRecord.
bool PerennialHasClimateData() {
    return FileInUse(ClimDataSetName);
}

// Starts from a blank edit, takes the preset criteria, then lays the crop's own values over them.
// The presets have to be read first, or they would overwrite the values of the crop.
void StartPerennialCalendarEdit(PerennialCalendarEdit& e, int StartYear, double Tbase, double Tupper) {
    e = PerennialCalendarEdit{};
    e.Tbase = Tbase;
    e.Tupper = Tupper;
    // These criteria are not used by the restart search here. They are carried along because
    // StoredPerennialCalendar writes the onset presets as one whole record.
    OnsetParOthers& o = e.OnsetOthers;
    rep_OnsetCriteria onset;
    ReadOnsetPAR(onset);
    o.CumulRain = onset.CumulRain;
    o.RainSuccessive = onset.RainSuccessive;
    o.RainSuccessiveDays = onset.RainSuccessiveDays;
    o.DecadeRain = onset.DecadeRain;
    o.PercentETo = onset.PercentETo;
    o.Tmin = onset.Tmin;
    o.TminDays = onset.TminDays;
    e.Restart.Tmean = onset.Tmean;
    e.Restart.TmeanDays = onset.TmeanDays;
    e.Restart.GDD = onset.GDDSuccessive;
    e.Restart.GDDDays = onset.GDDDays;
    o.CumulGDD = onset.CumulGDD;
    ReadEndSeasonPAR(e.End.TmeanDays, e.End.GDDDays, e.End.Tmean, e.End.GDD);
    e.Period = PerennialPeriod;
    rep_PerennialPeriod& p = e.Period;
    // Only the criterion the crop uses is replaced; the other one keeps its preset, ready for when
    // the criterion is switched.
    if (p.GenerateRestart) {
        (p.RestartCriterion == 1 ? e.Restart.Tmean : e.Restart.GDD) = p.RestartThreshold;
        (p.RestartCriterion == 1 ? e.Restart.TmeanDays : e.Restart.GDDDays) = p.RestartSuccessiveDays;
        // A record holding 0 gives 1 and one holding 5 gives 3, so the search gets an occurrence
        // it can look for.
        e.Restart.Occurrences = std::clamp(p.RestartOccurrences, 1, MaxOccurrences);
    }
    if (p.GenerateEnd) {
        (p.EndCriterion == 1 ? e.End.Tmean : e.End.GDD) = p.EndThreshold;
        (p.EndCriterion == 1 ? e.End.TmeanDays : e.End.GDDDays) = p.EndSuccessiveDays;
        e.End.Occurrences = std::clamp(p.EndOccurrences, 1, MaxOccurrences);
    }
    // Has to be set before the day numbers are computed, as each of them is placed in or counted
    // from this year.
    e.StartYear = StartYear;
    ComputeCalendarDayNumbers(e);
    // Only a real year can need fitting to the climate; for the any-year the end window from the
    // step before is already final.
    if (!WithoutYears(e.StartYear)) RedateEndWindow(e);
    GenerateRestartDay(e);
}

// Derives the day numbers from the day, month and window length of the record, without holding
// them to the climate. For a fixed restart or end it also sets the resulting day; a generated one
// waits for its search.
void ComputeCalendarDayNumbers(PerennialCalendarEdit& e) {
    rep_PerennialPeriod& p = e.Period;
    const int Y = e.StartYear;
    p.OnsetStartSearchDayNr = DateToDayNumber(p.RestartDay, p.RestartMonth, Y);
    // First and last day both count, hence the - 1: a window of 1 day starts and ends on the same
    // day.
    p.OnsetStopSearchDayNr = p.OnsetStartSearchDayNr + p.RestartWindow - 1;
    if (WithoutYears(Y)) WrapAnyYearRestartWindow(p);
    if (!p.GenerateRestart) e.RestartDayNr = p.OnsetStartSearchDayNr;
    p.EndStopSearchDayNr = EndDayOfPeriod(e);
    p.EndStartSearchDayNr = p.EndStopSearchDayNr - p.EndWindow + 1;
    // An end window reaching back over 1 January starts late in the same any-year: 30 days ending
    // on day 15 would start on -14 and start on 351 instead, leaving 15 days before the year end
    // and 15 after it.
    if (WithoutYears(e.StartYear) && p.EndStartSearchDayNr <= 0) p.EndStartSearchDayNr += DaysInAnyYear;
    if (!p.GenerateEnd) e.EndDayNr = p.EndStopSearchDayNr;
}

// Keeps the first day of the window where it can and gives up length instead, unlike the end
// window, which is shifted first. Run GenerateRestartDay afterwards to renew the days found.
void FitRestartWindowToClimate(PerennialCalendarEdit& e) {
    rep_PerennialPeriod& p = e.Period;
    // References into the record: assigning to F, Z or L changes the edit itself.
    int& F = p.OnsetStartSearchDayNr;
    int& Z = p.OnsetStopSearchDayNr;
    int& L = p.RestartWindow;
    if (!WithoutYears(e.StartYear) && PerennialHasClimateData()) {
        // A start outside the climate goes to the nearest climate day. The start year, day and
        // month must follow it, since later steps rebuild the day number from them. A start moved
        // to the last climate day leaves a window of 1 day after the cut below.
        if (F < FirstClimateDay() || F > LastClimateDay()) {
            F = F < FirstClimateDay() ? FirstClimateDay() : LastClimateDay();
            e.StartYear = YearOfDayNumber(F);
            Z = F + L - 1;
            int d = 0, m = 0, y = 0;
            DayNumberToDate(F, d, m, y);
            p.RestartDay = d;
            p.RestartMonth = m;
        }
        if (Z > LastClimateDay()) {
            Z = LastClimateDay();
            L = Z - F + 1;
        }
    } else if (WithoutYears(e.StartYear)) {
        WrapAnyYearRestartWindow(p);
    }
    // The end year is counted from StartYear, which may just have moved, so the end window is
    // placed anew.
    if (!WithoutYears(e.StartYear)) RedateEndWindow(e);
}

// Places the end window again from its day and month after the start year changed, then holds it
// to the climate. In the any-year the fitting step returns at once and only the folding counts.
void RedateEndWindow(PerennialCalendarEdit& e) {
    rep_PerennialPeriod& p = e.Period;
    p.EndStopSearchDayNr = EndDayOfPeriod(e);
    p.EndStartSearchDayNr = p.EndStopSearchDayNr - p.EndWindow + 1;
    if (WithoutYears(e.StartYear) && p.EndStartSearchDayNr <= 0) p.EndStartSearchDayNr += DaysInAnyYear;
    FitEndWindowToClimate(e);
}

// Shifts the window into the climate at its full length and shortens it only when the climate is
// shorter than the window. With climate days 1000 to 1100 and 30 days, 990..1019 becomes
// 1000..1029 and 1090..1119 becomes 1071..1100.
void FitEndWindowToClimate(PerennialCalendarEdit& e) {
    rep_PerennialPeriod& p = e.Period;
    int& F = p.EndStartSearchDayNr;
    int& Z = p.EndStopSearchDayNr;
    int& L = p.EndWindow;
    if (!PerennialHasClimateData() || WithoutYears(e.StartYear)) return;
    if (F < FirstClimateDay()) {
        F = FirstClimateDay();
        Z = F + L - 1;
        if (Z > LastClimateDay()) {
            Z = LastClimateDay();
            L = Z - F + 1;
        }
    }
    // Not reached by a window moved forward above, whose last day is by then within the climate.
    if (Z > LastClimateDay()) {
        Z = LastClimateDay();
        F = Z - L + 1;
        if (F < FirstClimateDay()) {
            F = FirstClimateDay();
            L = Z - F + 1;
        }
    }
    // The record stores the end as a date with a number of years, so the shifted last day is
    // written back; otherwise the next RedateEndWindow would undo the shift.
    int d = 0, m = 0, y = 0;
    DayNumberToDate(Z, d, m, y);
    p.EndDay = d;
    p.EndMonth = m;
    p.EndYearsToAdd = std::max(0, y - e.StartYear);
}

// Holds a fixed end date to the climate and writes it back as a date. EndDayNr is not touched
// here: GenerateEndDay derives it from that date.
void FitFixedEndToClimate(PerennialCalendarEdit& e) {
    rep_PerennialPeriod& p = e.Period;
    int& S = p.EndStopSearchDayNr;
    if (PerennialHasClimateData() && !WithoutYears(e.StartYear))
        S = std::clamp(S, FirstClimateDay(), LastClimateDay());
    int d = 0, m = 0, y = 0;
    DayNumberToDate(S, d, m, y);
    p.EndDay = d;
    p.EndMonth = m;
    // In the any-year the last day may have been folded into the first year, so its year says
    // nothing about the years to add and the stored number is kept.
    if (!WithoutYears(e.StartYear)) p.EndYearsToAdd = std::max(0, y - e.StartYear);
}

// Finds the restart day, or takes the fixed date, and then renews the end and the length, which
// both depend on it. After a change to the restart this one call therefore brings all results up
// to date.
void GenerateRestartDay(PerennialCalendarEdit& e) {
    rep_PerennialPeriod& p = e.Period;
    e.RestartMessage.clear();
    e.RestartDayText.clear();
    if (!p.GenerateRestart) {
        e.RestartDayNr = DateToDayNumber(p.RestartDay, p.RestartMonth, e.StartYear);
    } else {
        rep_Onset window;
        window.OnsetGenerated = true;
        window.OnsetByTemperature = true;
        window.Criterion = 1;
        // The search wants the criterion number less 11, which is how RestartCriterion is coded: 1
        // for criterion 12, 2 for criterion 13. The number passed to OnsetDate below must agree
        // with it.
        window.AirTCriterion = p.RestartCriterion;
        window.WindowFirstDay = p.OnsetStartSearchDayNr;
        window.WindowLastDay = p.OnsetStopSearchDayNr;
        window.WindowLength = p.RestartWindow;
        rep_OnsetCriteria values;
        values.Tmean = e.Restart.Tmean;
        values.TmeanDays = e.Restart.TmeanDays;
        values.GDDSuccessive = e.Restart.GDD;
        values.GDDDays = e.Restart.GDDDays;
        const int criterion = p.RestartCriterion == 1 ? 12 : 13;
        int day = -9;
        OnsetDate(criterion, e.Restart.Occurrences, values, window, e.Tbase, e.Tupper, day, e.RestartMessage);
        // A message comes with two outcomes: fewer occurrences than asked, where day holds the
        // last one found and is kept, or none at all, where day is -9.
        if (!e.RestartMessage.empty()) {
            if (day != -9) {
                e.RestartDayText = OutOfWindowText(e.Restart.Occurrences);
            } else {
                // Without a day found, the last day of the window serves, so that RestartDayNr is
                // a real day for the end and the length.
                day = p.OnsetStopSearchDayNr;
                e.RestartDayText =
                    (Language == 1
                         ? "Le jour de début: Le dernier jour de la fenêtre de temps est pris en compte ("
                         : "Onset day: The last day of time window is considered (") +
                    DateText(day) + ")";
            }
        }
        e.RestartDayNr = day;
    }
    // Order matters: the end is checked against RestartDayNr, and the length needs both days.
    GenerateEndDay(e);
    ComputeGrowingPeriodLength(e);
}

// Needs a current RestartDayNr, against which a generated end is checked. It leaves Length alone,
// so ComputeGrowingPeriodLength has to follow.
void GenerateEndDay(PerennialCalendarEdit& e) {
    rep_PerennialPeriod& p = e.Period;
    e.EndMessage.clear();
    e.EndDayText.clear();
    if (!p.GenerateEnd) {
        e.EndDayNr = EndDayOfPeriod(e);
        return;
    }
    EndSearchWindow window;
    window.ExtraYears = p.EndYearsToAdd;
    window.Generated = true;
    // The criterion number less 61: 1 for criterion 62 and 2 for 63, in line with the number
    // chosen below.
    window.EndCode = p.EndCriterion;
    window.StartSearchDayNr = p.EndStartSearchDayNr;
    window.StopSearchDayNr = p.EndStopSearchDayNr;
    window.LengthSearchPeriod = p.EndWindow;
    rep_EndCriteria values;
    values.Tmean = e.End.Tmean;
    values.TmeanDays = e.End.TmeanDays;
    values.GDD = e.End.GDD;
    values.GDDDays = e.End.GDDDays;
    const int criterion = p.EndCriterion == 1 ? 62 : 63;
    int day = -9;
    EndSeasonDate(criterion, e.End.Occurrences, values, window, e.Tbase, e.Tupper, day, e.EndMessage);
    // The day the period would end on, whether found or taken from the window, so that the
    // conflict check covers both.
    const int D = day == -9 ? p.EndStopSearchDayNr : day;
    // True when the end lies before the restart; an end on the restart day itself passes, as a
    // period of 1 day. In the any-year such an end belongs to the next year and is moved there by
    // ComputeGrowingPeriodLength.
    if (LinkedToClimateYears(e) && D - e.RestartDayNr + 1 < 1) {
        // An end before the restart: told, and the day of the window kept so that the period stays defined.
        e.EndMessage = (Language == 1 ? "La date générée de fin de la période (" + DateText(D) +
                                            ") est en conflit avec la date du début du cycle"
                                      : "The generated END period date (" + DateText(D) +
                                            ") is in conflict with the ONSET date");
        e.EndDayText = LangText("The end of period: Given by the length of the growing cycle",
                                "La fin de la période: Donnée par la durée du cycle de croissance");
        e.EndDayNr = D;
        return;
    }
    if (!e.EndMessage.empty()) {
        if (day != -9) {
            e.EndDayText = OutOfWindowText(e.End.Occurrences);
        } else {
            day = p.EndStopSearchDayNr;
            e.EndDayText =
                (Language == 1 ? "Jour de fin de la période: Le dernier jour de la fenêtere de temps ("
                               : "End period day: Last day of the time window: (") +
                DateText(day) + ")";
        }
    }
    e.EndDayNr = day;
}

// Counts the days from restart to end, both included, and outside real climate years first moves
// EndDayNr behind the restart. The window days in Period stay folded.
void ComputeGrowingPeriodLength(PerennialCalendarEdit& e) {
    if (LinkedToClimateYears(e)) {
        // Gives 0 or less when the end lies before the restart, the case GenerateEndDay reports
        // for a generated end.
        e.Length = e.EndDayNr - e.RestartDayNr + 1;
        return;
    }
    // Adds as many whole years as it takes to pass the restart: restart 335 and end 29 give 306 /
    // 365 + 1 = 1 year, so the end becomes 394 and the length 60. An end equal to the restart also
    // moves on by one year.
    if (e.EndDayNr <= e.RestartDayNr)
        e.EndDayNr += ((e.RestartDayNr - e.EndDayNr) / DaysInAnyYear + 1) * DaysInAnyYear;
    e.Length = e.EndDayNr - e.RestartDayNr + 1;
    // A period under 10 days is counted as running on into the next year: 6 days become 371.
    if (e.Length < 10) e.Length += DaysInAnyYear;
}

// Tests whether a restart window starting on F in year Y can be used with the climate. Text is
// filled whatever the result, so the return value decides whether it applies.
bool RestartYearCovered(const PerennialCalendarEdit& e, int Y, int F, std::string& Text) {
    Text = LangText("The ONSET search window is not covered by the available climatic data",
                    "La période indiquée du début du cycle n'est pas couverte par les données climatiques "
                    "disponibles");
    bool covered = F >= FirstClimateDay();
    if (covered) {
        // With a fixed end, only the restart window has to be covered; with a generated end, the
        // climate must reach the end date itself, and Text changes to name that end.
        int D = F + e.Period.RestartWindow - 1;
        if (e.Period.GenerateEnd) {
            D = DateToDayNumber(e.Period.EndDay, e.Period.EndMonth, Y + e.Period.EndYearsToAdd);
            Text =
                LangText("The END of the growing period is not covered by the available climatic data",
                         "La période indiquée de la fin de la période de croissance n'est pas couverte par "
                         "les données climatiques disponibles");
        }
        covered = D <= LastClimateDay();
    }
    Text += ClimatePeriodText();
    return covered;
}

// Tries the end window with n years added to the start year, without changing the edit.
bool ExtraYearsCovered(const PerennialCalendarEdit& e, int n, std::string& Text) {
    return EndWindowCovered(PlaceInYear(e.Period.EndStopSearchDayNr, e.StartYear + n), e.Period.EndWindow,
                            Text);
}

// S is the last day of the window and L its length; the whole window must lie within the climate,
// so S = 100 with L = 30 needs data from day 71 on. Text is filled in both cases.
bool EndWindowCovered(int S, int L, std::string& Text) {
    Text = std::string(LangText("The period indicated in the time window is not covered by the available "
                                "climatic data",
                                "La période indiquée dans la fenêtre de temps n'est pas couverte par les "
                                "données climatiques disponibles")) +
           ClimatePeriodText();
    return S <= LastClimateDay() && S - L + 1 >= FirstClimateDay();
}

// Compares only what is in use: a window and its criterion count when that day is generated, and
// the values of the criterion not chosen are ignored. Day numbers and search results are left out,
// as they follow from the settings.
bool PerennialCalendarChanged(const PerennialCalendarEdit& e, const rep_PerennialPeriod& s) {
    const rep_PerennialPeriod& p = e.Period;
    if (p.GenerateRestart != s.GenerateRestart || p.RestartDay != s.RestartDay ||
        p.RestartMonth != s.RestartMonth || p.GenerateEnd != s.GenerateEnd || p.EndDay != s.EndDay ||
        p.EndMonth != s.EndMonth || p.EndYearsToAdd != s.EndYearsToAdd)
        return true;
    if (p.GenerateRestart &&
        (p.RestartWindow != s.RestartWindow || p.RestartCriterion != s.RestartCriterion ||
         e.Restart.Occurrences != s.RestartOccurrences ||
         Round10(ChosenThreshold(p.RestartCriterion, e.Restart)) != Round10(s.RestartThreshold) ||
         ChosenDays(p.RestartCriterion, e.Restart) != s.RestartSuccessiveDays))
        return true;
    return p.GenerateEnd && (p.EndWindow != s.EndWindow || p.EndCriterion != s.EndCriterion ||
                             e.End.Occurrences != s.EndOccurrences ||
                             Round10(ChosenThreshold(p.EndCriterion, e.End)) != Round10(s.EndThreshold) ||
                             ChosenDays(p.EndCriterion, e.End) != s.EndSuccessiveDays);
}

// Takes the values of the chosen criteria from the edit into the record, where they are kept apart
// while editing. A fixed day gets neutral values, so no leftover of an earlier criterion is
// stored.
rep_PerennialPeriod CompleteCalendarRecord(const PerennialCalendarEdit& e) {
    rep_PerennialPeriod r = e.Period;
    r.RestartThreshold = -9.9;
    r.RestartSuccessiveDays = 0;
    r.RestartOccurrences = 1;
    r.EndThreshold = -9.9;
    r.EndSuccessiveDays = 0;
    r.EndOccurrences = 1;
    if (r.GenerateRestart) {
        r.RestartThreshold = ChosenThreshold(r.RestartCriterion, e.Restart);
        r.RestartSuccessiveDays = ChosenDays(r.RestartCriterion, e.Restart);
        r.RestartOccurrences = e.Restart.Occurrences;
    }
    if (r.GenerateEnd) {
        r.EndThreshold = ChosenThreshold(r.EndCriterion, e.End);
        r.EndSuccessiveDays = ChosenDays(r.EndCriterion, e.End);
        r.EndOccurrences = e.End.Occurrences;
    }
    // Days found by a search belong to one year and are not part of the calendar, so they are
    // cleared.
    r.GeneratedDayNrOnset = 0;
    r.GeneratedDayNrEnd = 0;
    return r;
}

// Gathers what is to be saved: the crop's record, plus the presets of a criterion set only where
// that search is in use.
PerennialCalendarStore StoredPerennialCalendar(const PerennialCalendarEdit& e) {
    PerennialCalendarStore store;
    store.Period = CompleteCalendarRecord(e);
    if (store.Period.GenerateRestart) {
        const OnsetParOthers& o = e.OnsetOthers;
        // The edited restart values are joined with those carried unchanged since the start of the
        // edit. Designated initialisers must follow the member order of rep_OnsetCriteria.
        store.Onset = rep_OnsetCriteria{.CumulRain = o.CumulRain,
                                        .RainSuccessive = o.RainSuccessive,
                                        .RainSuccessiveDays = o.RainSuccessiveDays,
                                        .DecadeRain = o.DecadeRain,
                                        .PercentETo = o.PercentETo,
                                        .Tmin = o.Tmin,
                                        .TminDays = o.TminDays,
                                        .Tmean = e.Restart.Tmean,
                                        .TmeanDays = e.Restart.TmeanDays,
                                        .GDDSuccessive = e.Restart.GDD,
                                        .GDDDays = e.Restart.GDDDays,
                                        .CumulGDD = o.CumulGDD};
    }
    if (store.Period.GenerateEnd)
        store.End = EndSeasonPresets{
            .TmeanDays = e.End.TmeanDays, .GDDDays = e.End.GDDDays, .Tmean = e.End.Tmean, .GDD = e.End.GDD};
    return store;
}

void AppendPerennialPeriod(const std::string& FileName, const rep_PerennialPeriod& r) {
    AppendPerennialCalendar(FileName, r);
}

// Gives the shortest period the calendar allows: from the last day of a generated restart window
// to the first day of a generated end window. A 30-day window from day 60 gives 89, and a 20-day
// window ending on 300 gives 281. LastDay is not checked against FirstDay.
void GetPerennialPeriodDays(int Year, const rep_PerennialPeriod& Period, int& FirstDay, int& LastDay) {
    FirstDay = DateToDayNumber(Period.RestartDay, Period.RestartMonth, Year);
    if (Period.GenerateRestart) FirstDay += Period.RestartWindow - 1;
    LastDay = DateToDayNumber(Period.EndDay, Period.EndMonth, PerennialEndYear(Period, Year));
    if (Period.GenerateEnd) LastDay -= Period.EndWindow - 1;
}

// Tells whether the latest onset of a crop calendar leaves too little of the perennial period.
// SeasonFirst receives the latest restart day, in the year finally used.
bool PerennialCalendarConflictsWithEnd(const std::string& CalendarFull, int Year,
                                       const rep_PerennialPeriod& Period, int& SeasonFirst) {
    const rep_CalendarFileContents file = ReadCalendarFile(CalendarFull);
    // The window is searched in the year the one onset rule gives, as the loader places it: the next one
    // when it would start before the climate's first day.
    if (file.Generated && ClimateLinkedToYear()) {
        // A copy, so that the shared Onset keeps its own window. The year chosen here also places
        // the perennial period below, which keeps both in the same season.
        rep_Onset window = Onset;
        window.OnsetGenerated = true;
        window.WindowFirstDay = file.WindowFirstDay;
        Year = SearchableOnsetWindowYear(window, Year, ClimRecord.PeriodStartDayNumber);
    }
    int day, month, year;
    DayNumberToDate(file.Generated ? file.WindowFirstDay : file.FixedOnsetDay, day, month, year);
    // The window starts in Year and is searched to its last day, in the next year when it runs past
    // 31 December: folded back into Year, a window of December and January would pass for one of January
    // and find an onset after the end of the season (a season of one day).
    const int onset = DateToDayNumber(day, month, Year) + (file.Generated ? file.WindowLength - 1 : 0);
    int last = 0;
    GetPerennialPeriodDays(Year, Period, SeasonFirst, last);
    // At least 21 days must remain, onset and last day included: with the last day 300, an onset
    // on 280 is accepted and one on 281 conflicts.
    return onset > last - 20;
}
