#pragma once
// The values the run calendar works with and the project windows hold: growing and simulation periods, the
// climate a run is worked out on, the choices of simulation periods, the runs as a window opens them. The
// rules that give them are the run calendar's (RunCalendar.h); the windows reach those rules through the
// period presenter (RunPeriods) only.
#include "core/CropFile.h"
#include "core/Global.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// What the growing periods follow.
struct GrowingSettings {
    int ProjectType = ProjectTypeSingleRun;
    int NrRuns = 1; // wanted
    CropFileHeader Crop;
    std::string CalendarFileFull = NoFileName; // "(None)": the onset is OnsetDay/OnsetMonth
    // Onset year of run 1 (1901 without a climate file). On a climate without years any year: the runs
    // are worked out in 1901 and lie in that year and the next ones.
    int Year = 1901;
    int OnsetDay = 1, OnsetMonth = 1;
    int YearNrFirstRun = 1; // forage crops: year of the stand's lifetime of run 1
    int Lifetime = 1;
    bool RestartLifetime = false;
};

struct RunPeriod {
    int FirstDay = 0;
    int LastDay = 0;
    int YearNr = 1; // year of the stand's lifetime (forage crops)
    bool operator==(const RunPeriod&) const = default;
};

// The growing periods found for the runs, and why they stopped.
struct GrowingPeriods {
    std::vector<RunPeriod> Runs;
    bool Complete = true;
    std::string Problem;
};

// A span of days, both ends included.
struct DayRange {
    int First = 0;
    int Last = 0;
};

// How the simulation periods are chosen.
enum class NextRunStart { Growth, Link, Date };

struct SimulationChoices {
    bool Run1StartOnDate = false;
    int FirstSimDay = 0;
    bool Run1EndOnDate = false; // single runs only
    int LastSimDay = 0;
    NextRunStart Next = NextRunStart::Growth;
    int NextDay = 1, NextMonth = 1;
};

// What the periods of a run take of its climate: whether it names a climate file, whether that climate has
// no years of its own, and the days it holds.
struct RunClimate {
    std::string FileFull = NoFileName;
    bool InUse = false;
    bool WithoutYears = false;
    bool DataSet = false; // its series give a period (else the days of any year)
    int StartYear = 1901;
    int FirstDay = 0, LastDay = 0;
};

// The first run the climate holds no season for, where the runs were cut: which run, the season it was
// sought for (the day and month of Sown), and the climate that holds none for it after the run before.
struct RunNotHeld {
    size_t Run = 0; // from 0; a run added after the runs held counts on from them
    int Sown = 0;
    RunClimate Climate;
};

// A run of a project under revision as it was opened, and the climate it is worked out on (its own, or the
// one chosen for every run once a climate is exchanged).
struct HeldRun {
    RunDayNumbers Days;
    RunClimate Climate;
};

// What the user chose of the simulation periods since the window opened: run 1's start, run 1's end, how
// the next runs start.
struct ChoicesMade {
    bool Run1Start = false, Run1End = false, NextStart = false;
};

// A run that the choice for the next runs cannot start where it asks: it lies on another climate than the run
// before, and the runs are to be linked (a run is linked to the one before on one climate only), or, for a
// date, its crop starts before the run before ends (a typical year's run after a station's season, a second
// station's run in the same season) or before an earlier run on its own climate ends (its days would be
// simulated twice).
struct NextStartNotTaken {
    // What it starts on instead: the start it had, the day after the run before ends (linked to it as it was
    // written), its first day of growth (a run added, or one that started on it and whose crop moved), the
    // first day its own climate holds (linked to a run before on another climate that now ends before that
    // day), or a start before its crop that moved with the crop.
    enum class Stays { Kept, Linked, WithItsCrop, ClimateStart, BeforeItsCrop };
    size_t Run = 0; // from 0
    RunClimate Climate, ClimateBefore;
    int RunBeforeEnds = 0; // the last day of the run it cannot start after (on ClimateBefore)
    int CropStarts = 0;    // the run's first day of growth
    int Start = 0;         // the first day of its simulation as it stays
    Stays How = Stays::Kept;
    // The earlier run on its own climate that it cannot start after (from 0); none: the run before.
    std::optional<size_t> Over;
};

// The lifetime of a forage stand laid over the runs in successive years: the highest year of cultivation
// before the first fall back to an earlier one (Restart then set), at least run 1's year.
struct StandLifetime {
    int Lifetime = 1;
    bool Restart = false;
    bool operator==(const StandLifetime&) const = default;
};

// The files a run held names that decide its growing period.
struct HeldRunFiles {
    std::string CropFile, CropFileFull, CalendarFileFull;
    std::string ClimateFileFull; // the climate the run is worked out on
};
