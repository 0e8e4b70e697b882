#pragma once
// Soil fertility stress, weed infestation and the self-thinning of perennial forage crops, translated
// into adjustments of the crop's canopy and water productivity; and the gravel volume of a soil horizon.
// Percentages are whole numbers unless said otherwise.
#include "core/Global.h"

// ---- Soil fertility ----

// Reductions of CGC, CCx and WP (whole %) and the canopy decline in the season (fraction, used as %
// per day) for a soil fertility stress of S %. StomatalReduction becomes 0.
void FertilityStressEffects(double ShapeCGC, double ShapeCCx, double ShapeWP, double ShapeDecline, int S,
                            rep_EffectStress& Effects);
// The same from the crop's fertility shape factors.
void FertilityStressEffects(const rep_Crop& crop, int S, rep_EffectStress& Effects);

// Day at which the canopy under fertility stress reaches full cover (L12SF). When that would come after
// mid-flowering (determinancy linked with flowering) or after the start of senescence, the CGC reduction
// is lowered first and then the CCx reduction raised (up to 51 %) until it fits.
void FullCanopyDaysFertilityStress(int L0, int L12, int L123, int S, int& CCxReduction, int& CGCReduction,
                                   int& L12SF, bool FloweringDeterminancy, int LflowLen, int Lflow,
                                   double CCx, double CGC, double CCo);

// ---- Weeds ----

// Factor by which the maximum cover of crop and weeds together exceeds the crop's CCx, for a relative
// weed cover W (%) at canopy closure and the shape factor s of canopy expansion with weeds.
double WeedCCxFactor(int W, double CCx, double s);
// CCx factor for weeds at the start of a run. For a forage crop after its first year the weeds also
// take (R %) the part of the canopy lost by self-thinning (fST: the self-thinning CCx factor).
// WeedCover receives the relative weed cover of the run (%). Reads the kind of the current crop.
double WeedStressOnCanopy(int W, int Year, int R, int& WeedCover, double fST, double s, double CCx);
// Relative weed cover (%) of a crop day (or degree-day sum): W until full canopy, then changing linearly
// by change % up to the start of senescence.
double WeedCoverOnDay(int Day, int W, int R, bool CalendarDays, int GDDL123, int GDDL12SF, int L123,
                      int L12SF, int Change, double fST, double SumGDD);

// ---- Self-thinning of perennial forage crops ----
// Year: year of cultivation; N90: years after which CCx has declined to 90 %; s: shape factor.

// From 1 down to 0.9 in year N90 and to 0 at the end of the stand.
double SelfThinningCCxFactor(int Year, int N90, double s);
// Straight decline from 1 in year 1 to 0 at the end of the stand (applied to CCo).
double SelfThinningLinearFactor(int Year, int N90, double s);

// Sets the planting method, Zmin, the regrowth size of a plant, the initial canopy cover and the days
// (degree-days) to the initial canopy of a perennial crop for its year of cultivation: year 1 as planted
// in the first year, later years regrowth from full rooting depth.
void AdjustCropToCultivationYear(int Year, bool FirstYearSown, bool CalendarDays, int PlantsPerHa, double CGC,
                                 double GDDCGC, double CCx, double SeedlingCover, double FirstYearZmin,
                                 double Zmax, int& PlantingMethod, double& Zmin, double& RegrowthPlantCover,
                                 double& CCo, int& DaysToCCini, int& GDDaysToCCini);
// The same on a crop record (also keeps its RegrowthCCo in step).
void AdjustCropToCultivationYear(int Year, rep_Crop& crop);

// ---- Soil gravel ----

// Gravel volume (%) of a horizon from its gravel mass (%) and its saturated water content (vol %).
double EstimateGravelVolume(int GravelMass, double SAT);
