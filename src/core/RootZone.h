#pragma once
// Root-zone water and its thresholds, the potential transpiration and soil evaporation of a day, the
// reset of the season sums, and small groundwater helpers.
#include <array>

#include "core/CropResponse.h"
#include "core/Global.h"

// Fills `RootZoneWater` for the root zone down to Z (m), using the day's working depletion fractions of
// `Crop`, and tells whether the top soil (the wetter one) decides the water stresses.
void SumRootZoneWater(bool& TopSoilDecides, double Z);

// One day of the crop for its potential transpiration and soil evaporation. CropAge is counted in days
// from the first day of the crop (the development delay is subtracted from it); LastCutDay: crop day of
// the last cutting (0: none), from which the ageing of the canopy starts again; CC: the canopy cover of
// the day, CCxAdjusted and CCxReached the maximum cover of the season and the one reached so far; ETo in
// mm; CO2 in ppm; GDDayi: degree-days of the day (negative: no cold stress on transpiration).
struct PotentialETDay {
    int CropAge = 0;
    int LastCutDay = 0;
    double CC = 0.0, CCxAdjusted = 0.0, CCxReached = 0.0;
    double ETo = 0.0, CO2 = 0.0, GDDayi = -9.0;
};

// Potential transpiration Trx and soil evaporation Ex (mm) of a day.
struct PotentialET {
    double Trx = 0.0, Ex = 0.0;
};

// The stage ends L0, L12, L123 and L1234 of the crop cycle are used, and the whole of its transpiration.
PotentialET DeterminePotentialET(const CanopyCycle& crop, const CropTranspiration& transpiration,
                                 const PotentialETDay& day);

// All season sums 0; the water of the profile (without gravel reduction) becomes the first total of
// `WaterTotals`.
void ResetSeasonTotals(rep_SeasonTotals& Totals);

// Whether the water table at depth Zgw (m; negative: none) lies within the compartments in use: true
// when the middle of a compartment is at or below it.
void GroundwaterWithinCompartments(const std::array<rep_Compartment, MaxCompartments>& Compartments,
                                   bool& WaterTableInProfile, double Zgw);

// Maximum capillary rise (mm/day) to depth z (m) from a water table at Zgw (m) in a soil with the
// capillary-rise parameters a, b and saturated conductivity Ksat (mm/day). 0 without a table, without
// conductivity or more than 4 m away; at most 99.
double CapillaryRiseAtDepth(double a, double b, double Ksat, double z, double Zgw);

// Depth (whole cm) and salinity of the groundwater on day, between the observations of day1 and day2.
// With both observations on the same day, that observation.
void InterpolateGroundwaterValues(int Day, int Day1, int Day2, double Depth1, double EC1, double Depth2,
                                  double EC2, int& DepthCm, double& EC);
