#pragma once
// The values of the current crop derived from its stored parameters: the stage lengths, the times to the
// initial and to full canopy (also under soil fertility stress), the degree-day twins, the daily increase
// of the harvest index, the initial canopy covers, and the canopy a crop starts from.
//
// DeriveCropTimings works on the program-wide `Crop`, `FieldManagement`, `Simulation` and `SeasonTotals`
// (Global.h); the others on the values handed in. Window-less; no file is read or written.
#include "core/CropResponse.h"
#include "core/Global.h"

#include <array>

// The four stage lengths (initial, development, mid-season, late; days) from the days to emergence L0,
// to full canopy L12, to senescence L123 and the cycle length. With CGCGiven false the CGC is first
// derived from L0 and L12 (at most 0.40 per day, L12 then recomputed). Without canopy growth (CCo not
// below CCx, full canopy not after emergence) L12 and the first two stages become 0 and CGC -9.
// DaysToCCini is the seedling-to-regrowth time of a regrowth crop (-9 = starts at full canopy).
void DeriveStageLengths(int L0, int TotalLength, bool CGCGiven, double& CGC, int& L12,
                        std::array<int, 4>& Stages, int& L123, int PlantingMethod, int DaysToCCini,
                        double CDC, double CCo, double CCx);

// Derives the dependent values of `Crop` after it was read, created or changed: the daily increase of
// the harvest index, the times to the initial and to full canopy (also under the soil fertility stress
// of `FieldManagement`, which may adjust `Simulation.FertilityEffects`), the degree-day twins (all -9
// in calendar-day mode) and the stage lengths. Resets the crop sums of `SeasonTotals` and
// `Simulation.LimitSoilEvaporation`.
//
// `Crop.DerivedDayCounts` holds, in days from sowing: the ends of the four stages (cumulative stage
// lengths), then the days to full canopy and to senescence as the stage derivation left them.
void DeriveCropTimings();

// Leafy vegetables and forage crops have no flowering and no fruits.
bool LeafyOrForage(int kind);
// The canopy covers at 90 % emergence (CCo) and at the start of regrowth (RegrowthCCo), in fraction of
// the soil surface, from the number of plants and the cover of a seedling or of a plant at regrowth.
void SetInitialCanopyCovers(rep_Crop& c);
// A crop whose cycle runs by calendar days has no degree-day values: every one is -9.
void ClearDegreeDayValues(rep_Crop& c);

// Canopy cover at the start of a crop whose canopy starts from an initial cover: the cover of the
// canopy curve DaysToCCini days (GDDaysToCCini degree-days) after emergence under soil fertility stress
// (CGCred, CCxred in %, dec the season decline, r the days per degree-day ratio), from the moment of
// full canopy (L12SF) when DaysToCCini is -9. fCCx scales CCo and CCx (for weeds or self-thinning; 1 for
// none), and the decline coefficients with (fCCx x CCx + 2.29) / (CCx + 2.29). A crop that starts from
// its seedlings (DaysToCCini 0) has CCo x fCCx.
// The crop's L12 and GDDL12 are not used: full canopy is the stress's L12SF (GDDL12SF).
// delay: the development delay of the run (0 for the cycle itself).
double CanopyCoverFertilityStress(const CanopyCycle& crop, const CanopyDecline& stress, double fCCx,
                                  int delay);
