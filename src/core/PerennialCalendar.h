#pragma once
// The internal calendar of a perennial crop as its editor works on it: the restart and the end of growth
// placed in one year, each a fixed date or the day a temperature criterion is met inside a time window,
// the growing period between them, the tests that keep a changed year inside the climate data, and the
// calendar to store (the record the crop file holds, the presets of "Onset.PAR" and "EndSeason.PAR"), which
// the crop editor writes with the crop file by its save step.
//
// Time windows of a calendar not linked to a year (1901) may run over the end of the year in both
// directions: a restart window from 1 December of 45 days ends on 14 January (its last day is given back
// in 1901, before its first), an end window ending on 10 January of 30 days starts on 12 December. The
// searches of OnsetProcessing read such a window over the year end.
#include "core/Global.h"
#include "core/OnsetCriteria.h"

#include <optional>
#include <string>

// The values of one side's two criteria (mean air temperature and growing degrees, each with its
// successive days) and the occurrence sought. The editor keeps both pairs; the chosen criterion's pair is
// the one used and stored.
struct PerennialCriterionValues {
    double Tmean = 5.0;
    int TmeanDays = 5;
    double GDD = 5.0;
    int GDDDays = 5;
    int Occurrences = 1;
};

// The values of "Onset.PAR" that the internal calendar does not use, kept to write the file back.
struct OnsetParOthers {
    int CumulRain = 0, RainSuccessive = 0, RainSuccessiveDays = 0, DecadeRain = 0, TminDays = 0,
        PercentETo = 0;
    double Tmin = 0.0, CumulGDD = 0.0;
};

struct PerennialCalendarEdit {
    rep_PerennialPeriod Period; // the editor's copy; its threshold fields are completed only when stored
    PerennialCriterionValues Restart, End;
    OnsetParOthers OnsetOthers;
    int StartYear = 1901; // 1901: a calendar not linked to a year
    double Tbase = 5.0, Tupper = 30.0;
    int RestartDayNr = -9, EndDayNr = -9, Length = 0; // -9: not found
    // Two lines of warning per side: the search's message and which day was taken.
    std::string RestartMessage, RestartDayText, EndMessage, EndDayText;
};

// Whether a climate data set is in use (its days run from ClimRecord's first to its last day number).
bool PerennialHasClimateData();

// A fresh edit of PerennialPeriod for StartYear: the criterion pairs from the preset files, replaced on a
// generated side by the stored criterion; the windows placed in the year and kept inside the climate
// data; the restart, the end and the period generated. A preset file that cannot be read raises
// rt::InOutError.
void StartPerennialCalendarEdit(PerennialCalendarEdit& e, int StartYear, double Tbase, double Tupper);

// The fixed days and the two time windows in the start year (the end lies ExtraYears later).
void ComputeCalendarDayNumbers(PerennialCalendarEdit& e);
// Keeps the restart window inside the climate data (for a calendar linked to a year) or wraps its last
// day into the any-year, then re-places the end window for the start year.
void FitRestartWindowToClimate(PerennialCalendarEdit& e);
// The end window placed in the start year + ExtraYears, kept inside the climate data.
void RedateEndWindow(PerennialCalendarEdit& e);
// Keeps the end window inside the climate data and takes ExtraYears from its last day.
void FitEndWindowToClimate(PerennialCalendarEdit& e);
// Keeps the fixed end (EndStopSearchDayNr) inside the climate data and takes its date and ExtraYears.
void FitFixedEndToClimate(PerennialCalendarEdit& e);

// The restart day (and with it the end and the period), with the warning texts.
void GenerateRestartDay(PerennialCalendarEdit& e);
// The end day for the current restart day, with the warning texts (a conflict with the restart is told
// and leaves the end day as found).
void GenerateEndDay(PerennialCalendarEdit& e);
// The length of the growing period. Without climate data the end may move a year (or more) on, and a
// period under 10 days is taken as one of more than a year.
void ComputeGrowingPeriodLength(PerennialCalendarEdit& e);

// Coverage of a changed year by the climate data. Text receives what is not covered (current language).
// RestartYearCovered: the restart window from F for the year Y (and with a generated end the end of that
// year + ExtraYears).
bool RestartYearCovered(const PerennialCalendarEdit& e, int Y, int F, std::string& Text);
// The end window for ExtraYears n.
bool ExtraYearsCovered(const PerennialCalendarEdit& e, int n, std::string& Text);
// An end window of length L ending on S.
bool EndWindowCovered(int S, int L, std::string& Text);

// Whether the edit differs from the stored calendar in what the user sees (thresholds to 0.1).
bool PerennialCalendarChanged(const PerennialCalendarEdit& e, const rep_PerennialPeriod& Stored);
// The calendar record to store: thresholds, days and occurrences of the chosen criterion on a generated
// side, -9.9 / 0 / 1 on a fixed side.
rep_PerennialPeriod CompleteCalendarRecord(const PerennialCalendarEdit& e);
// The presets of "EndSeason.PAR".
struct EndSeasonPresets {
    int TmeanDays = 0, GDDDays = 0;
    double Tmean = 0.0, GDD = 0.0;
    bool operator==(const EndSeasonPresets&) const = default;
};
// What an edit stores: the calendar record, and the presets of each generated side, kept for the next
// edit ("Onset.PAR" with the restart's criterion pair, "EndSeason.PAR" with the end's). Nothing is written
// here: the crop editor writes them with the crop file when it saves (WritePerennialCropFile and its save
// step), and leaves them unwritten when it is left without saving.
struct PerennialCalendarStore {
    rep_PerennialPeriod Period;
    std::optional<rep_OnsetCriteria> Onset;
    std::optional<EndSeasonPresets> End;
};
PerennialCalendarStore StoredPerennialCalendar(const PerennialCalendarEdit& e);
// Appends the calendar r to a crop file just written by WriteCropFile (restart code 12 or 13, end code 62
// or 63 on a generated side with a known criterion, 0 otherwise).
void AppendPerennialPeriod(const std::string& FileName, const rep_PerennialPeriod& r);
