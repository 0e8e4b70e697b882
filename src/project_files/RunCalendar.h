#pragma once
// The run calendar of a project being composed: for every run the growing period of the crop and the
// simulation period, kept inside the climate data of the shared state (ClimFile, ClimRecord and the
// series). Window-less: the composer fills its period grids from these results and reads them back when
// the project is written.
//
// All dates are day numbers. A climate whose first year is 1901 has no year of its own: every run then
// lies in 1901 and a period that crosses the end of the year ends on a day before its first day (the
// grids and the writer read it as ending in the next year).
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
    int Year = 1901;                           // onset year of run 1 (1901 without a climate file)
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
// one). Complete is false when a run left the climate data before NrRuns were found.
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
// Year, its end after its first day; a period of another year is returned as it is.
RunPeriod PeriodInYear(RunPeriod Period, int Year);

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
