#pragma once
// Initial soil water and salinity, and the calendar's onset.
//
// Arrays follow Global.h: point i is element [i - 1].
#include "core/Global.h"

#include <array>
#include <string>

// ---- Initial soil water ----

// No initial conditions file: one layer per soil horizon at its field capacity without salt, and no
// salt in any compartment. The compartments' water content is left as it is.
void SetInitialConditionsToNone();

// Reads a ".SW0" file of any version into SWCIniDescription, the start canopy cover, biomass and
// rooting depth of Simulation, SurfaceWaterDepth (mm between the bunds), SurfaceWaterEC (also kept as
// Simulation's BundWaterECStart) and Profile. A count of points outside 1..12, or a point line without
// its numbers, raises rt::InOutError naming the file and the line.
void LoadInitialConditionsFile(const std::string& FileName, double& SurfaceWaterDepth, rep_IniSWC& Profile);

// ---- Calendar ----

void SetCalendarToNone();

// Reads the onset of a ".CAL" file: CalendarDescription; whether the onset is generated, and then
// whether by a temperature criterion; for a fixed onset its day and month placed in Year as OnsetDayNr
// (left unchanged for a generated onset).
void LoadCalendarOnset(const std::string& FileName, bool& Generated, bool& ByTemperature, int Year,
                       int& OnsetDayNr);
