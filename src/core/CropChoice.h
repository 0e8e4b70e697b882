#pragma once
// The one step that makes a crop file the crop in use, whether the user chose it or just created it.
#include <string>

struct rep_Crop;

// Reads the crop file FullName (named Name) into the crop in use, in its first year of cultivation, and
// times it where it starts: a crop in degree-days gets its stages from the temperatures of the climate in
// use, on the day the crop in use starts; without climate data the crop moves into the climate's year.
// The simulation period then follows the crop (FitPeriodToCropInClimate).
//
// A crop whose degree-days the temperatures cannot time from that day raises std::runtime_error with the
// reason (GDDShortageReason); what was taken before is then in an undefined state, and the caller gives
// back the state it had (SharedStateSnapshot).
void TakeCropFile(const std::string& Name, const std::string& FullName);

// A forage crop's cycle is its season, from its first to its last day, in the year of cultivation in use:
// its degree-days to maturity and senescence are the ones the temperatures give over those days. The
// crop's stages are timed after this, never before: a stage beyond a cycle the temperatures cannot hold
// would lose the crop's given canopy growth.
void TakeForageSeasonAsCycle(rep_Crop& c);
