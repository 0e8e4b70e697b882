#pragma once
// Whether a run can start on what the run before it leaves: the soil water KEEP keeps (KeepSWC), or the day
// after the run before that the link of the runs gives. The project windows refuse KEEP or the link at
// Accept by this rule, and the project reader refuses a run written KeepSWC by it, so that no file a user
// edits by hand loads what the windows would not write.
#include <string>

// A run's simulation days and the climate file it is simulated on (its full name; "(None)": none).
struct RunSeason {
    int FirstSimDay = 0;
    int LastSimDay = 0;
    std::string ClimateFull;
};

// The days the run before a run simulated, as its load or its run placed them (PlaceKeptRunAfterRunBefore).
struct KeptRunBefore {
    int FirstDay = -9;  // its first day
    int EndedPast = -9; // the day after its last day (-9: no run to follow)
    bool Dated = false; // on a climate of dated years
};

// Whether two climate file names (full, as a project's entries and the shared state give them) are one: no
// climate file for both, or the same file.
bool OneClimateFile(const std::string& A, const std::string& B);

// Whether the days of two runs compare, as the runner and the loader compare them when they place a run
// after the run before: on one climate file, or on two whose days are both dated (a date is a date at any
// station) or both not (typical years and no climate lay their runs in 1901, 1902, ...). A typical year's
// days and a station's do not compare.
bool RunDaysCompare(const RunSeason& A, const RunSeason& B);

// Whether Run shares the season of Before, the run before it: their simulations have days in common, days
// that compare (RunDaysCompare); on a typical year a run of an earlier year comes after the run before, as
// the same days of every year do. A run that shares the season of the run before cannot start on what that
// run leaves: it leaves it after the run started.
bool SharesSeasonOfRunBefore(const RunSeason& Before, const RunSeason& Run);

// Whether a climate file (its full name, as RunSeason holds it) has years of its own: a series it names is
// dated (DatedClimateData). Only the file and its series' headers are read; one that cannot be read is taken
// as a climate without years (its run's own load names it), and so is no climate file: a run season names
// its climate by the file alone, and series chosen without one are not compared.
bool ClimateFileHasYears(const std::string& ClimateFull);

// Why Run cannot start on what Before, the run before it, leaves: it shares its season, or it lies wholly
// before it on climates of years of their own (a station's, or two stations'), where it would start years
// before that soil water is left. On a typical year an earlier year is no earlier weather, and is taken.
enum class KeptSeasonFault { None, SharesSeason, LiesBefore };
KeptSeasonFault KeptSeasonFaultOf(const RunSeason& Before, const RunSeason& Run);

// The first words of the refusal, in the language in use, e.g. "Run 2 shares the season of run 1: it starts
// on 16 April 1995, before run 1 ends (2 September 1995)" or "Run 2 lies before run 1 on a climate of
// dated years: it ends on 30 September 1991, before run 1 starts (1 January 1992)". RunNr counts from 1.
std::string KeptSeasonWords(KeptSeasonFault Fault, int RunNr, const RunSeason& Before, const RunSeason& Run);
