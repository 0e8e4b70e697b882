#pragma once
// The run calendar of a project being composed: for every run the growing period of the crop and the
// simulation period, kept inside the climate data of the shared state (ClimFile, ClimRecord and the
// series). Window-less: the composer fills its period grids from these results and reads them back when
// the project is written.
//
// All dates are day numbers. A climate whose first year is 1901 has no year of its own: its weather is
// the same every year. Run 1 is worked out in 1901 (a period that crosses the end of the year then ends
// on a day before its first day, which the grids and the writer read as ending in the next year); a run
// of a later year (a rotation or successive years on a typical year, a run dated by hand) takes the
// same weather in its own year, its end after its first day.
#include "core/CropFile.h"
#include "core/Global.h"
#include "project_files/ProjectWriter.h"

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

// The growing periods of the runs that lie within the climate data, at most NrRuns (with NrRuns below 1,
// one). Complete is false when a run left the climate data before NrRuns were found. On a climate
// without years successive runs follow each other in successive years, up to the last year a project
// date may take.
struct GrowingPeriods {
    std::vector<RunPeriod> Runs;
    bool Complete = true;
};
GrowingPeriods ComputeGrowingPeriods(const GrowingSettings& Settings);

// One run of a project whose runs differ (a rotation, a sowing-date study), worked out on its own: its own
// crop and calendar ("(None)": it is sown on the day and month of SowingDay), in the year of SowingDay (1901
// for a climate without years) and in its own year of cultivation.
struct OwnRunSettings {
    CropFileHeader Crop;
    std::string CalendarFileFull = NoFileName;
    int SowingDay = 0;
    int YearNr = 1;
};
// The growing period that the run calendar gives for that run alone, with its year of cultivation;
// nullopt when the climate data do not hold it. Without years of the climate it lies in the year of
// SowingDay all the same, its end after its first day.
std::optional<RunPeriod> ComputeOwnGrowingPeriod(const OwnRunSettings& Run);
// A period worked out in 1901 (its end before its first day when it crosses the end of the year) moved into
// Year, its end after its first day and its days as many; a period of another year is returned as it is.
RunPeriod PeriodInYear(RunPeriod Period, int Year);

// ---- A run's simulation period on its climate ----
// The days every window and the loader hold a run's simulation period to.

// Whether the climate file in use has no years of its own (a typical year, written from 1901).
bool ClimateWithoutYears();

// The days a run's simulation may cover around its growing period Crop: on a dated climate the days of
// the climate; on a climate without years the year of the crop's first day, on to the crop's end when
// the crop crosses the end of that year; without a climate file, any day. Crop's end may lie before
// its first day (a period worked out in 1901 that crosses the end of the year).
struct DayRange {
    int First = 0;
    int Last = 0;
};
DayRange RunClimateDays(RunPeriod Crop);
// Whether Sim holds the growing period Crop and lies within RunClimateDays(Crop) (both periods as the
// grids read them, ends after first days).
bool SimulationPeriodFits(const RunPeriod& Sim, const RunPeriod& Crop);

// A simulation period Sim around the growing period Crop when the crop moves by Years (a crop year
// typed): both ends move alike, so that the season keeps the time set before and after the crop, held to
// RunClimateDays of the moved crop and never inside it. Returns the moved growing period in Crop.
RunPeriod SimulationMovedWithCrop(RunPeriod Sim, RunPeriod& Crop, int Years);

// A start or end of a run's simulation chosen as a day and month on a climate without years (no year
// to type): the date in the year of the crop's first day, held to the growing period (a start never
// after the crop's first day, an end never before its last day). A day past the end of the month is
// the month's last day.
int SimulationStartOnDate(int Day, int Month, RunPeriod Crop);
int SimulationEndOnDate(int Day, int Month, RunPeriod Crop);
// A date chosen in day and month lists: a day past the end of its month (31 November) is the month's
// last day, not a day of the next month.
int DateWithinMonth(int Day, int Month, int Year);
// DayNr moved by whole years, its day and month kept (29 February becomes 1 March out of leap years).
int MovedByYears(int DayNr, int Years);
// The calendar year of a day number.
int YearOfDayNr(int DayNr);

// Last day of a growing period that starts on Day1; Ok false when the temperature data do not hold the
// degree-days of the cycle (LastDay is then left as it was).
void ComputeCropEndDay(const CropFileHeader& Crop, int Day1, bool& Ok, int& LastDay);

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
// One simulation period per growing period.
std::vector<RunPeriod> ComputeSimulationPeriods(const std::vector<RunPeriod>& Growing,
                                                const SimulationChoices& Choices, int ProjectType);

// Why the runs of a composed project cannot be written in this order: a period that ends before it
// starts, or a simulation period that does not start after the one of the run before. The text names the
// runs in the current language; empty when the order is sound. Run i (from 0) may share the season of
// the run before when SharesSeason[i] is set: a study of sowing dates or treatments in one year, as
// written.
std::string RunOrderProblem(const std::vector<ComposedRunPeriods>& Runs,
                            const std::vector<bool>& SharesSeason = {});

// The climate the runs of a project are composed on: the series of the current climate file, or for each
// missing series the text and the any-date record the program runs with, and the combined record.
void LoadProjectClimate();
