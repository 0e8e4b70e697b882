#pragma once
// Output work files that summarise a run rather than its days, in the SIMUL folder: "Run.OUT" with one
// line of seasonal results per run of the project, and "Harvest.OUT" with, per run, the biomass and yield
// of every cutting of a forage crop and a closing line of season totals. The season runner writes them;
// the run window reads them back for its plots and lists, and copies or erases them when it closes.
//
// Window-less: the run window redraws its harvest display after the lines it asks for here. Each file is
// opened and closed around every write. Every year of a run on a climate without years (a typical year,
// whatever its year number, or no climate) is written 9999 (WrittenYearOfRunDay).
#include <string>

#include "core/Global.h"
#include "engine/RunSeasonValues.h"
#include "results/OutputColumns.h"

// The cutting number of the closing line of a run in "Harvest.OUT".
inline constexpr int HarvestClosingNr = HarvestClosingLineNr;

// Creates SIMUL "Run.OUT" with its header (time stamp, title, column headers and units) and closes it.
void CreateRunFile();

// Appends the line of the run that has just ended (RunNumber) to "Run.OUT": the season totals of
// `SeasonTotals`, the salt left in the profile, the run's values and the yields. "Run.OUT" must exist.
void WriteSeasonalLine(int RunNumber, const rep_RunSeasonValues& Run);

// Erases SIMUL "Run.OUT" (nothing happens when it is not there).
void EraseRunFile();

// The header block of a run in SIMUL "Harvest.OUT": run 1 creates the file with the time stamp and title,
// a later run appends; then an empty line, the run line "** Run number:" + RunText, the column headers and
// line 0 with the crop's first day and the season biomass and yields so far.
void WriteHarvestHeader(int RunNumber, const std::string& RunText);

// Appends one line to "Harvest.OUT": a cutting (Nr 1, 2, ...) with the biomass and yield since the previous
// cutting and of the season so far, or the closing line of the run (Nr = HarvestClosingNr) with the season
// totals. DayNr: the day of the line; DAP: days after the crop's first day.
void WriteHarvestLine(int Nr, int DayNr, int DAP, int DaysSinceCut, double BiomassAtLastCut,
                      double YieldAtLastCut);
