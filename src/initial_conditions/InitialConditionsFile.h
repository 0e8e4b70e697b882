#pragma once
// The writer of the initial conditions file (".SW0"): the crop at the start of the simulation period, the
// water between the bunds and the soil water and salinity profile, at depths or per layer. The file of
// any version is read by LoadInitialConditionsFile (core/InitialConditions.h).
#include "core/Global.h"

#include <string>

// Writes the file (version 7.1) from SWCIniDescription, the editor's working canopy cover (%), biomass
// (ton/ha) and rooting depth (m), SurfaceWater and SurfaceWaterEC (the water between the bunds) and
// Simulation.InitialProfile; a value that rounds to -9 is written as the default. Whether the profile is
// at field capacity is not written. A profile without points or with more than 12 raises rt::InOutError
// naming the file before it is touched; the file is replaced only once it is written completely.
void SaveInitialConditions(const std::string& FullName, double CCini, double Bini, double Zrini);
