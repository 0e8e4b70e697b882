#pragma once
// Natural self-thinning of a perennial forage crop as its editor sets it: from year to year of cultivation
// the maximum canopy cover declines (to 90 % after SelfThinningYears years, with SelfThinningShape as the
// shape of the decline), and with it the biomass of a season. The editor sets the decline directly (years
// and shape) or through the year in which the relative biomass has fallen to a chosen percentage; these
// routines give one from the other. Year 2 is the reference (100 %).
//
// Every search ends: years are sought up to 127, shapes down to 0.05.
#include "core/CropResponse.h"
#include "core/Global.h"

#include <vector>

inline constexpr int MaxSelfThinningYear = 127;

// Item (0 slow, 1 medium, 2 fast) of the speed lists for a shape factor.
int SelfThinningSpeedClass(double Shape);
// The shape of a speed item: 0.7, 0.5 or 0.2 (0.5 for any other item).
double SelfThinningShapeOfSpeed(int Item);

// Days (and degree-days) a regrowing crop needs from its seedlings to the canopy it regrows with, for a
// plant that regrows at least ten times the seedling cover (at most the plant's share of full canopy).
// The crop itself is not changed.
void DaysToRegrowthCanopy(const rep_Crop& Work, int& Days, int& GDDays);

// Relative biomass (%) of year Year of cultivation for a decline of Years to 90 % and Shape: the cycle's
// relative transpiration with CCx and CDC thinned, CCo thinned linearly, against year 2. Reference (if
// given) receives the year-2 sum. Cycle: the temperatures of the crop's cycle (GrowingTemperatures).
double RelativeBiomassOfYear(const rep_Crop& Work, int Year, int Years, double Shape,
                             double* Reference = nullptr, const HeldCycleTemperatures& Cycle = nullptr);

// Relative biomass (%) of years 1..NrYears, all against the same year-2 sum: what the editor charts.
std::vector<double> RelativeBiomassOfYears(const rep_Crop& Work, int NrYears, int Years, double Shape,
                                           const HeldCycleTemperatures& Cycle = nullptr);

// The first year from 3 on whose relative biomass is at or below Percentage (MaxSelfThinningYear when it
// never falls that far).
int FindYearOfRelativeBiomass(const rep_Crop& Work, double Percentage, int Years, double Shape,
                              const HeldCycleTemperatures& Cycle = nullptr);

// The decline (years to 90 % and shape, starting from the shape of SpeedItem) that brings the relative
// biomass to Percentage in year Year.
void FitSelfThinningToBiomass(const rep_Crop& Work, int Year, double Percentage, int SpeedItem, int& Years,
                              double& Shape, const HeldCycleTemperatures& Cycle = nullptr);
