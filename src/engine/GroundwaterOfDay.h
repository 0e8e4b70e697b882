#pragma once
// The groundwater table of a simulated day and the shift of the crop calendar after a late germination:
// two adjustments the day loop makes to the state of a run before the day's budget. Window-less: the
// run window keeps the interval of observations and the day after a lengthened simulation period, and
// shows the texts built here.
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/Groundwater.h"

// The groundwater file in use: the work file "GroundWater.Svn" of the program folder when the groundwater
// has no file of its own, else GroundWaterFileFull.
std::string GroundwaterFileInUse();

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

// Moves the crop cycle to start on the germination day G after germination was delayed. A forage crop
// keeps its last day (its cycle shortens); a degree-day crop gets new stage lengths in days when the
// temperature data hold its degree-days from G; a calendar-day crop keeps its stage lengths. When the
// crop now ends after the simulation period, the period is lengthened (its climate work files are
// rewritten and reopened on G) and NextRunFirstDay receives the day after the crop's last day; otherwise
// it receives -9. The fertility stress effects and the crop-cycle temperature file follow the new cycle,
// and the development delay is cleared. Returns the messages the run window shows, in order: the
// missing temperature file of the crop cycle, then the missing series of the lengthened period.
std::vector<std::string> ShiftCropCalendar(int G, int& NextRunFirstDay);
