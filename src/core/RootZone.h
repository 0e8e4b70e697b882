#pragma once
// Root-zone water and its thresholds, the potential transpiration and soil evaporation of a day, the
// reset of the season sums, and small groundwater helpers.
#include <array>

#include "core/Global.h"

// Fills `RootZoneWater` for the root zone down to Z (m), using the day's working depletion fractions of
// `Crop`, and tells whether the top soil (the wetter one) decides the water stresses.
void SumRootZoneWater(bool& TopSoilDecides, double Z);

// Potential transpiration Trx and soil evaporation Ex (mm) of a day. CropAge is counted in days from the
// first day of the crop (the development delay is subtracted here); effect: % reduction of soil
// evaporation by the late-season canopy; GDDayi: degree-days of the day; GDtranspLow: degree-days
// needed for full transpiration (-9: no cold stress on transpiration).
void DeterminePotentialET(int CropAge, int L0, int L12, int L123, int L1234, int LastCutDay, double CC,
                          double ETo, double KcTrx, double KcDecline, double CCxAdjusted, double CCxReached,
                          double CCeffectProcent, double CO2, double GDDayi, double GDtranspLow, double& Trx,
                          double& Ex);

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
