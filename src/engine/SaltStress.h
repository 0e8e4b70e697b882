#pragma once
// What holds the crop back before the canopy of the day is computed: the salinity of the root zone and
// the germination of a sown crop in a dry topsoil.
#include "core/Global.h"

// Mean ECe, ECsw and ECsw at field capacity of the root zone down to Z (m), weighted by the share of each
// compartment in it, and the salinity stress coefficient of that ECe. All four are -9 when there is no
// root zone: Z is above the least depth the crop roots to in this profile (ZminInProfile).
void RootZoneSalinity(double& ECe, double& ECsw, double& ECswFC, double& KsSalt, double Z);

// The salinity stress (%) of a root zone's stress coefficient; a root zone marked absent (-9) has none.
double SaltStressPercent(double KsSalt);

void ResetStressEffects(rep_EffectStress& effects);

// The day's stress effects on canopy growth, maximum canopy, canopy decline, water productivity and
// stomata from the mean salinity stress of the season so far and the soil fertility stress of the day.
// a, b, c: the run's salinity calibration (-9 when there is none: no salinity effects). CanopyDay is the
// crop's age on its canopy curve, CropDay its age within its cropping period (they differ by the head
// start of a canopy that starts ahead). Also sets the days (and degree-days) to full canopy under stress of
// the crop.
void ApplySalinityStress(rep_EffectStress& effects, int DaysWithCanopy, double MeanSaltStress, int CanopyDay,
                         int CropDay, int DayFertilityStress, double a, double b, double c);

// Delays the crop calendar by a day while the topsoil down to Zmin (as deep as the soil lets the roots go)
// is drier than the germination level, else marks the crop as germinated (a seedling when sown).
void CheckGermination();
