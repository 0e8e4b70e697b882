#pragma once
// The crop calendar file (".CAL"): how the growing period of an annual crop starts, on a fixed day of
// the year or on the day that an onset criterion generates inside a time window. Day numbers in the file
// are days of the year counted in 1901 (1 January = 1), whatever the year the calendar was edited in.
#include <string>

#include "core/Global.h"
#include "core/OnsetProcessing.h"

// The onset settings that the calendar editor keeps besides the shared Onset.
struct rep_CalendarOnset {
    int CriterionNr = -9;   // -9: fixed onset
    int FixedOnsetDay = -9; // day number of a fixed onset (a day of 1901 when read from a file)
    double Value = -9.0;    // value of the criterion, as on line 7 of the file
    int SuccessiveDays = -9;
    int Occurrences = 1; // 1..3
};

// Settings of a calendar with a fixed onset and no day yet: Settings as declared above; Onset not
// generated, rain code 0, temperature code 3 and a window of 60 days (for a forage crop the restart
// window of PerennialPeriod).
void ResetOnsetSettings(rep_CalendarOnset& Settings);

// The value and successive days (-9: none) of criterion Nr: taken from Values for the criteria that can
// be searched, from Settings (as read from the file) for the others.
void OnsetCriterionValue(int Nr, const rep_CalendarOnset& Settings, const rep_OnsetCriteria& Values,
                         double& Value, int& Days);

// Reads a calendar file (full name) after ResetOnsetSettings: CalendarDescription from line 1; for a
// generated onset the window start (day of 1901) and length, the criterion codes and flags into Onset,
// and the criterion's value into the matching field of Values (rain values rounded, halves to even); at
// most 3 occurrences. A file that cannot be read, or a line without the number it should start with,
// raises rt::InOutError.
void LoadCalendarFile(const std::string& FileName, rep_CalendarOnset& Settings, rep_OnsetCriteria& Values);

// Writes a calendar file (full name): CalendarDescription, and for a generated onset (CriterionNr not -9)
// the window of Window (its first day turned into a day of 1901, its length), the criterion with its
// value and successive days taken from Values, and the occurrences; for a fixed onset the day of 1901 of
// Settings.FixedOnsetDay. Criteria 15 and 19, which have a layout but no search, are written with
// Settings.Value and Settings.SuccessiveDays, so that a loaded file keeps them. A criterion number
// without a layout raises rt::InOutError before the file is touched; an existing file is only replaced
// once the new one is complete.
void SaveCalendarFile(const std::string& FileName, const rep_CalendarOnset& Settings,
                      const rep_OnsetCriteria& Values, const rep_Onset& Window);
