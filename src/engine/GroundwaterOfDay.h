#pragma once
// The groundwater table of a simulated day: the adjustment the day loop makes to the state of a run before
// the day's budget. Window-less: the season runner keeps the interval of observations and the table it read
// for the run; the run window shows the texts built here.
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/Groundwater.h"

// Reads the observations of the groundwater file in use that enclose day D into Interval, as
// GroundwaterIntervalOfDay finds them. A missing file, a file without observations or a line without
// three numbers raises rt::InOutError naming the file.
void ReadGroundwaterOfDay(int D, rep_GwtInterval& Interval);

// The table of the groundwater file in use, read once for a run; raises as ReadGroundwaterOfDay. The
// intervals of its days come from GroundwaterIntervalOfDay (core/Groundwater.h).
GroundwaterTable LoadGroundwaterTable();

// Depth (whole cm) and salinity of the table on day D within Interval. A depth that differs from the one
// held refits the field capacity of the compartments to the new table.
void InterpolateGroundwater(int D, const rep_GwtInterval& Interval, int& Depth, double& EC);

// Compartments whose middle lies at or below the table are saturated and take the salinity of the
// groundwater. Nothing happens without a table (negative depth).
void SaturateBelowWaterTable();

// The texts of the run window's groundwater labels: the depth in m with 2 decimals and the salinity in
// dS/m with 2 decimals.
std::string GroundwaterDepthText();
std::string GroundwaterECText();
