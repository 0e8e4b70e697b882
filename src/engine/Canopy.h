#pragma once
// Green canopy cover of a day while the crop is alive: expansion along the crop's growth curve, slowed by
// water stress in the root zone; senescence; early senescence under a dry root zone, down to a dormant
// remnant; and the depletion thresholds of the day adjusted for the evaporative demand.
//
// The two variants work on the calendar-day and the degree-day clock of the crop. Both read the root-zone
// water of the day (`RootZoneWater`, filled just before) and the crop's working fields, and write the
// canopy of the day and the run's canopy state.
#include "core/CropResponse.h"
#include "core/Global.h"
#include "engine/CanopyRunState.h"

// Stomatal closure threshold of the day: the crop's upper p, adjusted for ETo (clipped to 0..1) when the
// crop asks for it.
double AdjustThresholdForETo(double ETo);
// Upper and lower threshold of canopy expansion of the day.
void AdjustExpansionThresholdsForETo(double ETo, double& pUpper, double& pLower);
// Threshold of canopy senescence of the day; with earlySenescence set and time above 0.0001 it is lowered
// by the program's decrease once early senescence is under way. Adjusted values stay below 1 (0.98).
double AdjustSenescenceThresholdForETo(double ETo, bool earlySenescence, double time);

// Canopy of the day for a crop whose cycle is in calendar days (CanopyCover is written), and its twin on
// the degree-day clock. The other run values of the day come from `day`.
void DevelopCanopyByDays(double& CanopyCover, double RunCCo, double RunCCx, const rep_BudgetDay& day,
                         rep_CanopyRunState& state);
void DevelopCanopyByGDD(double& CanopyCover, double RunCCo, double RunCCx, const rep_BudgetDay& day,
                        rep_CanopyRunState& state);

// The run's canopy cycle: the crop's stage ends with the run's CCo, CCx and decline coefficients (the
// crop's L12 and initial canopy are not part of it).
CanopyCycle RunCanopyCycle(const rep_Crop& crop, const rep_BudgetDay& day);
// Canopy cover (fractions) of time t on the run's canopy curve (degree-day sum sumGDD) without water
// stress: withWeeds of the crop among its weeds (CCo and CCx by the weed factor, the decline coefficients
// by (f CCx + 2.29) / (CCx + 2.29), growth at the run's saved CGC), cropAlone of the run's cycle under the
// soil fertility stress.
void UnstressedCanopyOfDay(const rep_Crop& crop, const rep_BudgetDay& day, double weedFactor, int t,
                           double sumGDD, const rep_EffectStress& fertility, double& withWeeds,
                           double& cropAlone);
// Soil fertility stress fx on the canopy of the crop, full canopy at the crop's fertility-stressed day;
// r converts a decline per day to one per degree-day.
CanopyDecline FertilityDecline(const rep_Crop& crop, const rep_EffectStress& fx, double r);

// The canopy of a run's first day FirstDayNr (the climate of that day read, the degree-day sums set): the
// head start of a transplanted or regrowing crop into budget, CanopyCoverPrev (the cover at the end of the
// day before, or the start cover of the initial conditions when it lies within reach), the crop's
// adjusted covers, CanopyCover, and the canopy state of the run from its start.
void StartCanopyOfRun(int FirstDayNr, rep_BudgetDay& budget, rep_CanopyRunState& canopy);

// The age of the canopy on day DayNr in days and degree-days (budget.CanopyDay, budget.CanopyGDD), a
// transplanted crop's head start included.
void CanopyAgeOfDay(int DayNr, rep_BudgetDay& budget);

// CanopyCoverPrev on the crop's first day DayNr when the simulation began before it: a transplanted crop
// starts from its seedlings' cover under the fertility stress of the day, a crop that emerges that day
// from the run's CCo.
void CanopyAtCropStart(int DayNr, const rep_BudgetDay& budget, int DayFertilityStress);
