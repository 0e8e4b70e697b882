#pragma once
// Searches of the climate series for the onset of a growing period (a crop calendar's onset, or the
// restart of growth of a perennial crop) and for the end of growth of a perennial crop.
//
// A criterion is named by its number:
//   1 rain summed from the window start reaches the value (mm)
//   2 rain summed within a run of at most N successive days reaches the value (mm)
//   3 rain of a 10-day period reaches the value (mm)
//   4 rain of a 10-day period exceeds a percentage of the ETo of the same days (%)
//  11 minimum air temperature reaches the value on each of N successive days (degC)
//  12 mean air temperature reaches the value on each of N successive days (degC)
//  13 growing degrees summed within a run of at most N successive days reach the value
//  14 growing degrees summed from the window start reach the value
//  61 minimum air temperature stays below the value on each of N successive days (end of growth)
//  62 mean air temperature stays below the value on each of N successive days (end of growth)
//  63 growing degrees summed over N successive days stay below the value (end of growth)
// The search itself is chosen by the code in the window record (Criterion or AirTCriterion of the onset
// window: number - 1 or number - 11; the end code: number - 61).
//
// Nothing here raises for a criterion that cannot be met: the day is -9 and, as a rule, a message tells
// why. Only a series file that cannot be read raises rt::InOutError. No state is kept between calls;
// every search reads the series of the current climate (RainFile, EToFile, TemperatureFile with their
// records) from their start.
//
// Windows are day numbers S (first) .. E (last). A window of a climate not linked to a year may run over
// the end of the year with E < S (1 December .. 29 January is 335 .. 29); it is searched as S .. E + 365
// and a day found after 365 is given back in the first year again.
#include <string>

#include "core/Global.h"
#include "core/OnsetCriteria.h"
#include "core/RunDays.h" // PerennialEndYear

// The value of each end-of-growth criterion and its successive days.
struct rep_EndCriteria {
    double Tmin = -9.9;  // 61: degC
    int TminDays = -9;   // 61: days
    double Tmean = -9.9; // 62: degC
    int TmeanDays = -9;  // 62: days
    double GDD = -9.9;   // 63: degC-day
    int GDDDays = -9;    // 63: days
};

// The window of the end-of-growth search of a perennial crop.
struct EndSearchWindow {
    int ExtraYears = 0;         // years added to the restart year
    bool Generated = false;     // false: the end is a fixed date and nothing is searched
    int EndCode = 0;            // 0 minimum air temperature, 1 mean air temperature, 2 growing degrees
    int StartSearchDayNr = 0;   // first day of the window (day number)
    int StopSearchDayNr = 0;    // last day of the window (day number)
    int LengthSearchPeriod = 0; // days
};

// "1st occurrence is out of the time window" (and so on), in the current language.
std::string OutOfWindowText(int Occurrences);

// Onset (or restart) day of criterion CriterionNr in Window (its first and last day and its code),
// looking for the Occurrences-th time the criterion is met (at most 3). CriterionNr -9 (fixed onset)
// leaves Day as it is. Otherwise Day becomes the day found or -9, and Message tells why a day is missing
// or that fewer occurrences were found (Day then holds the last one found); Message is empty when the
// asked occurrence was found.
void OnsetDate(int CriterionNr, int Occurrences, const rep_OnsetCriteria& Values, rep_Onset Window,
               double Tbase, double Tupper, int& Day, std::string& Message);

// End-of-growth day of criterion CriterionNr (61..63) in Window, as OnsetDate. A window that is not
// generated, or of length 0, leaves Day as it is.
void EndSeasonDate(int CriterionNr, int Occurrences, const rep_EndCriteria& Values, EndSearchWindow Window,
                   double Tbase, double Tupper, int& Day, std::string& Message);

// Onset day in Year of the calendar file CalendarFileName (full name). For a generated onset the window
// of the file is placed in Year (kept as it is for 1901) and searched; the shared Onset takes the window
// and the criterion code of the file. For a fixed onset Day becomes the file's day placed in Year.
// Message is that of OnsetDate; DayText explains which day was taken when the criterion failed (the last
// day of the window) or the asked occurrence lies outside the window. A file that cannot be read raises
// rt::InOutError.
void DetermineOnsetDay(const std::string& CalendarFileName, int Year, int& Day, std::string& Message,
                       std::string& DayText, double Tbase, double Tupper);

// Restart day in Year of the perennial crop of PerennialPeriod: its fixed date, or the day found by its
// restart criterion (mean air temperature or growing degrees) in its window. Texts as DetermineOnsetDay.
void DetermineRestartDay(int Year, int& Day, std::string& Message, std::string& DayText, double Tbase,
                         double Tupper);

// End of growth of the perennial crop of PerennialPeriod that restarted in Year (in the year of
// PerennialEndYear). Texts as DetermineOnsetDay. Like the restart, it leaves PerennialPeriod as the crop's
// file gives it: the search's window is the search's own.
void DetermineEndPeriodDay(int Year, int& Day, std::string& Message, std::string& DayText, double Tbase,
                           double Tupper);

// The last day of a forage crop's season that starts on FirstDay, searched in Year by DetermineEndPeriodDay
// (texts as it gives them); a climate of no date is searched in its one year and the end laid in the
// first day's own year, where the successive typical years of a project lie (1901, 1902, ...). Never before
// FirstDay.
int ForageSeasonEnd(int FirstDay, int Year, std::string& Message, std::string& DayText, double Tbase,
                    double Tupper);

// Why a forage crop cannot grow a season from First to Last, the end of its growth: a stand needs 21 days
// of growth before its end, as the crop windows hold it. Empty when it can.
std::string ForageSeasonProblem(int First, int Last);

// The longest forage season one run holds: a year, leap day included. A cycle whose end of growth is
// found in the year after its first day gives a longer one, which the loader refuses in a project.
inline constexpr int LongestForageSeason = 366;
// Why a forage crop cannot grow a season from First to Last in one run: longer than LongestForageSeason.
// Empty when it can. In the language in use.
std::string ForageSeasonTooLong(int First, int Last);

// A date of a forage season as its texts give it, with its year unless it lies in the any-year (or in the
// year after it, where an end across 31 December lies).
std::string SeasonDate(int DayNr);
// Why a forage season from First to Last holds too little for the crop: `Held` (days, or degree-days) no
// more than the `Needed` from the start of its senescence to maturity, so that its canopy senesces from the
// first day; empty when it holds more. The forage crop's editor refuses such a season in these words, and a
// run on one says them at its start. In the language in use.
std::string ForageSenescenceWords(int First, int Last, int Held, int Needed, bool CalendarDays);

// Days from Day to the last day of its 10-day period (day 10, day 20 or the month's last day), but at most
// LastDay - Day + 1.
int DaysToEndOfDecade(int Day, int LastDay);
// First day of the 10-day period after the one holding Day (day 11, day 21 or the 1st of the next month).
int NextDecadeStart(int Day);
