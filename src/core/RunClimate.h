#pragma once
// What the climate of the loaded run holds for its days, asked before anything of the run is written: by a
// run's start, and by the loading of a project for each of its later runs.
#include "core/Global.h"

// The record (0 for the first) of a daily series that holds the weather of Day, or -1 when it holds none. A
// series of its dates holds the days from its first record to its last. A series not linked to a year
// holds days and months: a day of any year takes the record of its own day and month (29 February,
// which such a series does not hold, that of 1 March, as every day-and-month reading of the program does);
// a day the series holds as a date takes that record, so that a period of the series' own years reads its
// records in turn.
int DailyRecordOfDay(const rep_clim& Series, int Day);

// What a run's start refuses of the loaded run's climate before it writes anything: a climate series named
// but missing, a daily series that does not hold every day of the simulation period, a degree-day crop
// the temperatures cannot time. Raises rt::InOutError naming the file; the state is left as it was.
// StagesKept: the crop keeps stage lengths in days its run gave it already (a run moved past the run
// before it and cut by the data), which the temperatures are not asked to time again.
void HoldClimateOfRun(bool StagesKept = false);
