#pragma once
// Root-zone water and its thresholds, and the resets of the season sums and of the start of a run.
#include <array>

#include "core/Global.h"

// Fills `RootZoneWater` for the root zone down to Z (m), using the day's working depletion fractions of
// `Crop`, and tells whether the top soil (the wetter one) decides the water stresses.
void SumRootZoneWater(bool& TopSoilDecides, double Z);

// The same sums for a given crop's working depletion fractions, returned instead of stored: for a
// picture that must leave the run's state as it found it.
struct RootZoneSums {
    rep_RootZoneWater Water;
    bool TopSoilDecides = false;
};
RootZoneSums RootZoneWaterOf(const rep_Crop& crop, double Z);

// All season sums 0; the water of the profile (WaterInProfile, its gravel holding none) becomes the first
// total of `WaterTotals`.
void ResetSeasonTotals(rep_SeasonTotals& Totals);

// The start of a run: the working stress thresholds of `crop` back at their upper values, the soil surface
// evaporating from a wet start (stage 1 used up, the evaporating layer at its default depth), no dormant
// ETo, no anaerobic days and no delay of development, and germination still to come for a crop sown on or
// after the first simulated day (a transplanted crop, or one sown before, has germinated).
void ResetCropAndSimulationForRun(rep_sim& sim, rep_Crop& crop);
