#pragma once
// Two more trial-season computations (see TrialSeasonBiomass.h) that explain a crop's parameters to the user:
// the assimilates a perennial forage crop stores in its roots at the end of the season, and the harvest
// index that pollination reaches when only cold and heat act on the flowers. The flowering distribution
// is shared with the simulation's pollination.
//
// Temperatures are those of the cycle held in the inputs, else the defaults passed in.
#include "core/TrialSeasonBiomass.h"

// Share (density per % of the flowering period) of the flowers that open n whole days after the start of
// a flowering period of LflowLen days: 0 before it, 1 after it.
double FloweringFraction(int n, int LflowLen);
// Share of all flowers that open on day n (1 = the first day) of a flowering period of LflowLen days;
// a period of one day or less opens all flowers at once.
double FloweringFractionOfPeriodDay(int n, int LflowLen);

// The last Days days of a trial season, in which a share of the biomass rising steeply to Percent % on the
// last day is moved to the root system.
struct StoragePeriod {
    int Days = 0;
    int Percent = 0;
};

// Biomass produced during the storage period of the trial season without stress and weeds (g/m2) and the
// part of it moved to the root system. Of the season only the crop's canopy, transpiration and
// temperatures, WP (the crop's WP* already adjusted for CO2), CO2 and r are used (r is 1 for the
// callers). Nothing is stored without a storage period (Days <= 0).
void TrialStorageBiomass(const TrialSeasonInput& season, StoragePeriod period, double& Produced,
                         double& Stored);

// A flowering period of Days days whose first day is day FirstDay of the cycle, whose temperatures are
// those of Cycle (the defaults after them, and on every day without it).
struct PollinationPeriod {
    int FirstDay = 1, Days = 0;
    double TminDefault = 0.0, TmaxDefault = 0.0;
    HeldCycleTemperatures Cycle = nullptr;
};
// The crop's pollination: reference HIo (%), the cold (below Tcold) and heat (above Theat) limits (degC;
// -9 for a limit means it is not considered) and FruitExcess, the % of potential fruits beyond those
// needed for HIo.
struct PollinationCrop {
    int HIo = 0;
    int Tcold = -9, Theat = -9;
    int FruitExcess = 0;
};
// HI (%) that pollination reaches, and whether any day was cold or hot enough to hurt pollination.
struct PollinationResult {
    double HI = 0.0;
    bool ColdStress = false, HeatStress = false;
};
// Pollination over the period with only cold and heat stress acting.
PollinationResult TrialPollinationHI(const PollinationPeriod& period, const PollinationCrop& crop);
