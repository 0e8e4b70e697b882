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

// The canopy of a crop up to full cover: the days (or degree-days) to emergence L0, to full canopy L12
// and to the start of senescence L123, the start Lflow and length LflowLen of flowering, whether the
// crop's determinancy is linked with flowering, and its CCo, CCx and CGC (per day or per degree-day).
struct CanopyClosure {
    int L0 = 0, L12 = 0, L123 = 0;
    int Lflow = 0, LflowLen = 0;
    bool FloweringDeterminancy = false;
    double CCo = 0.0, CCx = 0.0, CGC = 0.0;
};
// The canopy closure of a crop in calendar days and in growing degree-days.
CanopyClosure CanopyClosureInDays(const rep_Crop& crop);
CanopyClosure CanopyClosureInGDD(const rep_Crop& crop);

// Day at which the canopy under a fertility stress of S % reaches full cover (L12SF). When that would
// come after mid-flowering (determinancy linked with flowering) or after the start of senescence, the CGC
// reduction of Effects is lowered first and then its CCx reduction raised (up to 51 %) until it fits.
int FullCanopyDaysFertilityStress(const CanopyClosure& crop, int S, rep_EffectStress& Effects);

// ---- Weeds ----

// Factor by which the maximum cover of crop and weeds together exceeds the crop's CCx, for a relative
// weed cover W (%) at canopy closure and the shape factor s of canopy expansion with weeds. The shape is
// used as given, however near 0; only at 0 itself, where the curve divides 0 by 0, the straight line
// it tends to stands in.
double WeedCCxFactor(int W, double CCx, double s);
// The shape factor s as a crop of maximum cover CCx can have it: raised in steps of 0.1 (0 itself becomes
// 0.01) until the crop's own share of the canopy, WeedCCxFactor x (1 - W/100) x CCx, does not pass its
// CCx. A field's shape made for a denser crop is steeper than a sparse one allows.
double AdmissibleWeedShape(int W, double CCx, double s);
// CCx factor for weeds at the start of a run. For a forage crop after its first year the weeds also
// take (R %) the part of the canopy lost by self-thinning (fST: the self-thinning CCx factor).
// WeedCover receives the relative weed cover of the run (%). Reads the kind of the current crop.
double WeedStressOnCanopy(int W, int Year, int R, int& WeedCover, double fST, double s, double CCx);
// The weeds of a season: relative cover W (%) at canopy closure, its change (%) in mid-season and the
// share R (%) of the canopy lost by self-thinning that they take.
struct WeedInfestation {
    int W = 0;
    int Change = 0;
    int R = 0;
};
// The mid-season over which the weed cover changes: from full canopy under soil fertility stress (L12SF,
// GDDL12SF) to the start of senescence (L123, GDDL123), in days or in degree-days.
struct WeedChangePeriod {
    bool CalendarDays = true;
    int L12SF = 0, L123 = 0;
    int GDDL12SF = -9, GDDL123 = -9;
};
// Relative weed cover (%) of a crop day (or degree-day sum): W until full canopy, then changing linearly
// by Change % up to the start of senescence. fST: the self-thinning CCx factor of the stand.
double WeedCoverOnDay(const WeedInfestation& weeds, const WeedChangePeriod& period, int Day, double SumGDD,
                      double fST);
// The relative weed cover (%) of a canopy CC of crop and weeds whose weeds take RC % of it, where the crop's
// own share, CC x (1 - cover / 100), cannot pass the crop's CCx: weeds that decrease in mid-season leave
// the canopy the weeds of canopy closure widened, and of it the crop holds no more than its CCx.
double WeedCoverWithinCropCCx(double RC, double CC, double CCx);

// ---- Self-thinning of perennial forage crops ----
// Year: year of cultivation; N90: years after which CCx has declined to 90 %; s: shape factor.

// From 1 down to 0.9 in year N90 and to 0 at the end of the stand.
double SelfThinningCCxFactor(int Year, int N90, double s);
// Straight decline from 1 in year 1 to 0 at the end of the stand (applied to CCo).
double SelfThinningLinearFactor(int Year, int N90, double s);

// Sets the planting method, Zmin, the regrowth size of a plant, the initial canopy covers (CCo and
// RegrowthCCo) and the days (degree-days) to the initial canopy of a perennial crop for its year of
// cultivation: year 1 as planted in the first year with its own Zmin, later years regrowth from the full
// root system the stand kept (Zmin = Zmax).
void AdjustCropToCultivationYear(int Year, rep_Crop& crop);
