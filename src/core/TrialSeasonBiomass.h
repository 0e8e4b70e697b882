#pragma once
// The trial season: a reduced crop season without water stress (transpiration is the potential one at an
// ETo of 5 mm/day, so its results are relative measures independent of rain and ETo), and what is built
// on it: the biomass of a soil fertility stress relative to the unstressed season, the effects of a soil
// salinity stress level, and the calibration of both stresses as a quadratic function of the relative
// biomass (fertility) or of the biomass reduction (salinity).
//
// Only the air temperature of the cycle enters: the cycle temperatures the crop's GrowingTemperatures hold
// (the defaults after them), or without them the default temperatures on every day. A calibration takes
// them once and runs all of its trial seasons on them.
//
// Stage lengths are in days from the first day of the cycle (L...) and in growing degree-days
// (GDD...; -9 for calendar-day crops). Biomass of a trial season is in g/m2 (100 g/m2 = 1 ton/ha).
#include <array>
#include <span>
#include <vector>

#include "core/CropResponse.h"
#include "core/Global.h"

// Everything a trial season needs: the crop's canopy, transpiration and temperatures, and the season's
// stress. L12SF (GDDL12SF) is full canopy under the stress, Lflow the start of flowering.
struct TrialSeasonInput : CanopyCycle, CropTranspiration, GrowingTemperatures {
    int L12SF = 0, Lflow = 0;
    int GDDL12SF = -9;
    int WPy = 100;        // % of WP during yield formation
    int tHI = -9;         // days of the harvest-index build-up, -9 when not applicable
    int tSwitch = 0;      // days of yield formation over which WP moves to its yield-formation value
    double WP = 0.0;      // g/m2
    double CO2 = 369.41;  // ppm
    double r = 1.0;       // days per degree-day between full canopy under stress and senescence
    double SumKcTr = 0.0; // sum of Tpot/ETo over the unstressed cycle
    int S = 0;            // stress level, %
    int CGCReduction = 0, CCxReduction = 0, WPReduction = 0, StomatalReduction = 0; // %
    int W = 0;                // relative weed cover at canopy closure, %
    int WeedChange = 0;       // change of the weed cover in mid-season, %
    double CCDecline = 0.0;   // decline of the canopy in the season
    double WeedShape = -0.01; // shape factor of canopy expansion with weeds
    bool GradualWP = false;   // true: WPReduction grows with the season's transpiration; false: stomatal
};

// One trial season, without development delay, on the given cycle temperatures (at least L1234 days).
// Reads the kind of `Crop`.
double SimulateBiomassTest(const TrialSeasonInput& in, const CycleTemperatures& temperatures);

// The factor on WP of a soil fertility stress that reduces WP by WPReduction (%) once the season has
// transpired its stressed reference, when it has transpired `Transpired` of that `Reference` (both as
// Sum(Tr/ETo), the reference above 0): the reduction grows with the square of the share up to the reference
// and stays there after it, so that a day that carries the sum past the reference never makes WP negative.
// The trial seasons and the run's days both take it.
double FertilityWPFactor(int WPReduction, double Transpired, double Reference);

// The crop as the stress calibrations see it: its development, canopy, transpiration and productivity
// without stress. Lflow/LflowLen (GDDLflow/GDDLflowLen) are the start and length of flowering.
struct TrialCrop : CanopyCycle, CropTranspiration, GrowingTemperatures {
    int Lflow = 0, LflowLen = 0;
    int GDDLflow = -9, GDDLflowLen = -9;
    int WPy = 100;       // % of WP* during yield formation
    int HIo = 0;         // %
    double WPStar = 0.0; // g/m2
    double dHIdt = 0.0;  // %/day
    double CO2 = 369.41; // ppm of the calibrations (the relative biomass uses the reference CO2)
    int CropDay1 = 1;    // day number of the first day of the cycle
    int CropKind = 0;
    bool FloweringDeterminancy = false;
};

// The crop c at CO2 with the program's default temperatures and the temperatures of its cycle (Cycle, as
// GrowingTemperaturesOf takes it).
TrialCrop TrialCropOf(const rep_Crop& c, double CO2, HeldCycleTemperatures Cycle);

// Shape factors of the soil fertility stress response of CGC, CCx, WP and the canopy decline.
struct FertilityShapes {
    double CGC = 0.0, CCx = 0.0, WP = 0.0, Decline = 0.0;
};

// A fertility trial season: stress level S (%) with its effects, full canopy on day L12SF (GDDL12SF),
// and the weeds (relative cover W % at canopy closure, its mid-season change and the expansion shape).
struct FertilityTrial {
    int S = 0;
    rep_EffectStress Effects;
    int L12SF = 0, GDDL12SF = -9;
    int W = 0, WeedChange = 0;
    double WeedShape = -0.01;
    bool GradualWP = true; // true: WP is reduced as the season's transpiration grows; false: stomatal
};

// Biomass of the trial season under soil fertility stress over that of the season without stress and
// weeds, both at the reference CO2 (crop.CO2 is not used). A season that produces no biomass even without
// stress has nothing to compare with and gives 1.
double RelativeBiomassFertility(const TrialCrop& crop, const FertilityTrial& trial);

// A salinity stress level (%) and the canopy distortion (%) of the crop under salinity stress.
struct SalinityStress {
    int Level = 0;
    int Distortion = 0;
};

// Effects of a salinity stress on CGC, CCx, the canopy decline and the stomata of the crop (its canopy,
// flowering and determinancy enter). Reductions stay within 0..100 %.
void SalinityStressEffects(const TrialCrop& crop, SalinityStress stress, rep_EffectStress& E);

// Least squares of S = c0 + c1 y + c2 y^2 over the pairs (S[k], y[k]). False (and c0 = c1 = c2 = -9) when
// the data do not determine a quadratic: all y equal, fewer than three distinct y, or mismatched lengths.
bool QuadraticFit(std::span<const double> S, std::span<const double> y, double& c0, double& c1, double& c2);

// Trial seasons at the fertility stress levels 0, 10, .., 70 % and the fit of the level against the
// relative biomass RB (%). RB receives the relative biomass at 10 .. 70 % (left as it was when the fit
// fails; the coefficients are then -9). The effects of a level depend only on the shape factors.
void MatchFertilityStressToBiomass(const TrialCrop& crop, const FertilityShapes& shapes, double& c0,
                                   double& c1, double& c2, std::array<double, 7>& RB);

// Trial seasons at the salinity stress levels 0, 10, .., 90 % and the fit of the level against the
// biomass reduction (%). Reduction receives the reductions at 10 .. 90 % (left as it was when the fit
// fails; the coefficients are then -9).
// D: the canopy distortion (%) of the crop under salinity stress.
void MatchSalinityStressToBiomass(const TrialCrop& crop, int D, double& c0, double& c1, double& c2,
                                  std::array<double, 9>& Reduction);

// ---- Shared with the other trial-season computations ----

// The clock of a trial season's canopy: the day d of the canopy curve and the degree-day sum Sc of the
// curve for day i of the cycle. A crop that starts from an initial canopy (DaysToCCini not 0) is on its
// curve from day 1, shifted to that canopy and stretched after full canopy so that it still reaches
// senescence at L123; a crop from seed starts its canopy after emergence.
class TrialCanopyClock {
public:
    explicit TrialCanopyClock(const CanopyCycle& cycle);
    // Moves to day i (1, 2, ...) whose growing degrees are GD.
    void Advance(int i, double GD);
    bool Started() const { return started_; }
    // The canopy started on the current day: it is CCo, not yet a point of the curve.
    bool StartsToday() const { return startsToday_; }
    int Day() const { return d_; }
    double CurveGDD() const { return Sc_; }

private:
    CanopyCycle c_;
    int shift_ = 0, shiftGDD_ = 0;
    double F_ = 1.0, FG_ = 1.0;
    double SumGDD_ = 0.0, G_ = 0.0, Sc_ = 0.0;
    bool started_ = false, startsToday_ = false;
    int d_ = 0;
};

// Length of the harvest-index build-up (tHI, -9 when not applicable) and the days over which WP moves to
// its yield-formation value (tSwitch) for a fruit/grain or root/tuber crop.
void HITiming(int CropKind, int HIo, double dHIdt, bool FloweringDeterminancy, int& tHI, int& tSwitch);
