#pragma once
// Crop response functions: canopy growth and decline, the potential transpiration and soil evaporation
// of a day, the degree-days of a day, water, temperature and salinity stress coefficients, harvest-index
// build-up and the CO2 effect on water productivity. Everything here is a pure function of its
// arguments, apart from the program settings the potential evaporation reads and, where documented, the
// kind of the current crop and the crop-cycle temperature file read when no cycle temperatures are held.
//
// Canopy covers are fractions, times are whole days or growing degree-days (degree-C day), HI is in %.
#include <memory>
#include <vector>

// The canopy of a crop cycle without stress: the ends of the stages counted from the first day of the
// cycle, in days (L...) and in growing degree-days (GDD...; -9 for calendar-day crops), and the canopy
// curve. A cycle may start from an initial canopy: DaysToCCini (GDDaysToCCini) is the time after
// emergence at which the unstressed canopy reaches it, 0 for a crop from seed, -9 for a full canopy.
struct CanopyCycle {
    int DaysToCCini = 0, GDDaysToCCini = 0;
    int L0 = 0, L12 = 0, L123 = 0, L1234 = 0;
    int GDDL0 = -9, GDDL12 = -9, GDDL123 = -9, GDDL1234 = -9;
    double CCo = 0.0, CCx = 0.0, CGC = 0.0, GDDCGC = -9.0, CDC = 0.0, GDDCDC = -9.0;
    bool CalendarDays = true;
};

// The cover a canopy CC transpires and shades as: a sparse canopy acts beyond its cover at its edges.
double CCStar(double CC);

// The canopy decline coefficient CDC of a canopy whose maximum cover CCx became CCxNew: the canopy takes
// as long to decline from its new maximum, CDC x (CCxNew + 2.29) / (CCx + 2.29).
double DeclineForCCx(double CDC, double CCxNew, double CCx);

// Crop transpiration without stress: the coefficient at full canopy, its decline with age (%/day), the
// effect (%) of the late-season canopy on soil evaporation and the degree-days needed for full
// transpiration (-9: no cold stress).
struct CropTranspiration {
    double KcTrx = 0.0, KcDecline = 0.0, CCeffectProcent = 0.0, GDtranspLow = -9.0;
};

// Minimum and maximum air temperature (degC) of each day of a crop cycle; element i - 1 is day i.
struct CycleTemperatures {
    std::vector<double> Tmin;
    std::vector<double> Tmax;
};
// The temperatures of a cycle's days held in memory (from its first day on), shared by the values that
// carry them; the days after those held take the default temperatures.
using HeldCycleTemperatures = std::shared_ptr<const CycleTemperatures>;

// The crop's base and upper temperature for growing degrees and the air temperatures (degC) of a day
// when no temperature file is in use. Cycle, when given, holds the temperatures of the cycle's days (the
// defaults after them); without it every day has the default temperatures. Nothing here reads a file:
// the caller reads the cycle from the temperature record once and hands it on.
struct GrowingTemperatures {
    double Tbase = 0.0, Tupper = 0.0, TminDefault = 0.0, TmaxDefault = 0.0;
    HeldCycleTemperatures Cycle = nullptr;
};

// The first NrDays days of the cycle of `temperatures`: those it holds, the defaults after them (on every
// day without a cycle).
CycleTemperatures CycleTemperaturesOf(const GrowingTemperatures& temperatures, int NrDays);

// Reductions (%) of CGC and CCx by soil fertility stress.
struct CanopyReductions {
    int CGCred = 0, CCxred = 0;
};

struct rep_Crop;
// The cycle, transpiration and temperatures of a crop; the default day temperatures are the program's,
// and Cycle the temperatures of the crop's cycle (nullptr or empty: the defaults on every day).
CanopyCycle CanopyCycleOf(const rep_Crop& crop);
CropTranspiration CropTranspirationOf(const rep_Crop& crop);
GrowingTemperatures GrowingTemperaturesOf(const rep_Crop& crop, HeldCycleTemperatures Cycle);

// A soil fertility stress on the canopy: full canopy on day L12SF (GDDL12SF), CGC and CCx reduced by
// CGCred and CCxred %, and the maximum cover declining by dec % per day from full canopy on. r converts
// the decline per day to one per degree-day for degree-day crops (1 for calendar-day crops).
struct CanopyDecline {
    int L12SF = 0, GDDL12SF = -9;
    int CGCred = 0, CCxred = 0;
    double dec = 0.0;
    double r = 1.0;
};

// ---- Canopy growth curve ----

// Exponential growth from CCo until CCx/2 is passed, then the mirrored curve that approaches CCx.
double CanopyGrowthCurve(int t, double CCo, double CGC, double CCx);
double CanopyGrowthCurveGDD(double t, double CCo, double CGC, double CCx);

// The inverse of the growth curve: L0 + the days to grow from CCo to CCtarget (at most 0.98 x CCx).
// L0 itself when the canopy starts at or above the target. -9 when the canopy can never grow
// (CCo <= 0 or CGC <= 0) while the target lies above CCo.
int DaysToCanopyCover(int L0, double CCtarget, double CCo, double CCx, double CGC);

// The inverse of the growth curve in time: when the curve from C0 towards Cx at rate g reaches cover C.
// -9 when it never gets there (no start cover, no growth, or C not below Cx on its upper branch).
double TimeToReachCanopy(double C, double C0, double Cx, double g);
// The growth rate with which the curve from CCo reaches cover CC at time t (CC above CCx/2, below CCx).
double CGCToReach(double CC, double CCo, double CCx, double t);
// The growth rate from the time t to full canopy, 0.98 x CCx (t > 0, 0 < CCo < CCx).
double CGCForFullCanopy(double CCo, double CCx, double t);

// Days (or degree-days, with a CGC per degree-day) a regrowing crop needs to grow from the cover of its
// seedlings to the cover of its plants on the first day. 0 when the crop does not start by regrowth or
// its plants are not larger than a seedling; -9 when that cover is at or beyond full canopy, or cannot
// be reached (no plants, no seedling cover, no growth).
int DaysToInitialCanopy(int PlantingMethod, int PlantsPerHa, double CGC, double CCx,
                        double RegrowthPlantCover, double SeedlingCover);

// ---- Canopy without water stress ----

// The development delay `delay` of the routines below: the days a run's crop lags behind its own cycle (0
// for the cycle itself, as the displays and trial seasons draw it).
//
// Cover of crop day Dayi (delay subtracted) with reductions of CGC and CCx in %.
double CanopyCoverByDays(int Dayi, int delay, int L0, int L123, int L1234, double CCo, double CCx, double CGC,
                         double CDC, int CGCred, int CCxred);
// The same against the degree-day sum since the start of the crop (no delay is subtracted).
double CanopyCoverByGDD(int GDDL0, int GDDL123, int GDDL1234, double SumGDD, double CCo, double CCx,
                        double GDDCGC, double GDDCDC, int CGCred, int CCxred);
// One of the two above, by the cycle mode of the crop (its L12, GDDL12 and initial canopy are not used).
double CanopyCoverNoWaterStress(const CanopyCycle& crop, int Dayi, int delay, double SumGDD,
                                CanopyReductions reductions = {});

// Cover of crop day Dayi (degree-day sum SumGDD) under soil fertility stress: besides the reduced CGC
// and CCx, the maximum cover declines gradually from full canopy under the stress on. The cycle's L12,
// GDDL12 and initial canopy are not used.
double CanopyCoverWithDecline(const CanopyCycle& crop, const CanopyDecline& stress, int Dayi, int delay,
                              double SumGDD);

// ---- Canopy decline ----

// The decline curve: the cover at time t (days, or degree-days for a CDC per degree-day) after the start
// of the decline from CCx. Below 0 past the end of the decline.
double CanopyDeclineCurve(double CCx, double CDC, double t);
// Its inverse in time: when the decline from CCx at CDC (> 0) reaches cover CC (0 for CC = CCx).
double TimeOnDeclineCurve(double CC, double CCx, double CDC);
// Its inverse in rate: the CDC with which the decline from CCx reaches CCend at time t. -9 when t <= 0 or
// CCend is 1.05 x CCx or more, which no decline curve from CCx has.
double CDCToDeclineTo(double CCx, double CCend, double t);

// The decline within a crop cycle whose senescence starts senescenceToMaturity (days or degree-days)
// before maturity: to 0 over its whole length when the canopy dies before maturity, else up to maturity.
// A crop that matures at or before the start of senescence declines over one unit: a CDC per day over
// one day, so that its decline coefficient still converts to degree-days (those of that day).
struct DeclineInCycle {
    int Length = 0;
    double CCend = 0.0;
};
DeclineInCycle DeclineWithinCycle(double CCx, double CDC, int senescenceToMaturity);

// Time (days, or degree-days for a CDC per degree-day) for the decline curve to bring CCx to zero.
// 0 without canopy, -9 when the canopy does not decline (CDC <= 0).
int DaysCanopyDecline(double CCx, double CDC);

// Relative transpiration of a whole crop cycle without stress or development delay: the sum over the days
// of the cycle of Tpot/ETo for an ETo of 5 mm/day. The day temperatures are those of the cycle
// (CycleTemperaturesOf): a run holds them to the end of its simulation period, the defaults after.
double SumKcTrOverCycle(const CanopyCycle& crop, const CropTranspiration& transpiration,
                        const GrowingTemperatures& temperatures, double CO2);

// ---- Stress coefficients ----

// (e^(shape x) - 1) / (e^shape - 1): from 0 at x = 0 to 1 at x = 1, convex for a positive shape, concave
// for a negative one; a shape of exactly 0 gives the straight line x, the curve's limit. Every other shape
// is used as given: the responses with a rule of their own near 0 apply it before they call.
double ShapeCurve(double x, double shape);
// 1 at or above the upper threshold, 0 at or below the lower one (x is a depletion: it grows from pUpper
// to pLower): 1 - ShapeCurve of the share of the way, with a shape that rounds to 0.0 at one decimal
// taken as 0.01 whatever its sign.
double StressCoefficient(double x, double pUpper, double pLower, double shape);
// The share of the unstressed deepening the roots keep at a ratio Tr/Trx (0..1) of actual to maximum
// transpiration, for the program's shape factor of water stress on root expansion (-9: not considered,
// 1; 0 or more: the ratio itself).
double RootDeepeningUnderWaterStress(double TrRatio, int shape);
// The shape of the curves by which a forage crop stores assimilates and moves them back to its shoots.
inline constexpr double AssimilateTransferShape = -5.0;

// A threshold p of depletion moved by the day's ETo (mm/day): p + 0.04 (5 - ETo) log10(10 - 9p) x the
// program's adjustment factor. Not kept within 0..1.
double PAdjustedForETo(double p, double ETo, double factor);

// The harvest index multipliers of a day of yield formation under water stress: restricted leaf expansion
// (Ks of expansion, coefficient a) raises it, stomatal closure (Ks of the stomata, coefficient b) lowers
// it; a coefficient of -9 (not considered) or 0 leaves it at 1. A Ks of 0.001 or less closes the stomata
// for good (0).
double LeafExpansionHIMultiplier(double Ks, double a);
double StomatalClosureHIMultiplier(double Ks, double b);
// Both multipliers over the periods in which they act, nLeaf and nSto days (fLeaf, fSto: their means): the
// shorter effect is spread over the longer period.
double CombineHIAdjustments(int nLeaf, int nSto, double a, double b, double fLeaf, double fSto);
// 0 at X = A, 0.98 at X = B.
double LogisticStressCurve(double A, double B, double X);
// A is the bound of full stress, B the bound of no stress; -9 for either means "not considered" (1).
double TemperatureStressCoefficient(double A, double B, double X);
// The flowers a day's pollination sets, as a multiple of those the HI needs: 1 + excess / 100; a crop file's
// excess of -9 ("not applicable") sets no excess.
double FruitExcessFactor(int PotentialFruitExcess);
// Water stress on pollination at the root zone's depletion Dr; p-pol of -9 ("not applicable") is none.
double PollinationWaterStressCoefficient(double Dr, double PPollinationUpper);
// ECn, ECx: the crop's ECe thresholds (dS/m); shape 0 linear, 99 logistic, else convex/concave.
double SalinityStressCoefficient(bool Considered, int ECn, int ECx, double ECe, double shape);
// The response of a crop's stomata to the salinity of the soil water: whether salinity is considered, the
// crop's ECe thresholds ECn and ECx (dS/m), its response to the soil water's salinity (%, 0: none) and
// the coefficients a, b, c of the closure (%) against the salinity stress (%).
struct StomatalSalinityResponse {
    bool Considered = true;
    int ECn = 0, ECx = 0;
    int ResponseECsw = 0;
    double a = 0.0, b = 0.0, c = 0.0;
};
// The salinity (dS/m) of a soil, of its water and of its water at field capacity, and KsSalt, the
// relative depletion of the soil water that a response above 100 % turns into more felt salinity.
struct SoilWaterSalinity {
    double ECe = 0.0, ECsw = 0.0, ECswFC = 0.0;
    double KsSalt = 0.0;
};
// Stomatal closure by the salinity of the soil water, never above the given Ks.
double StomatalSalinityCoefficient(const StomatalSalinityResponse& crop, const SoilWaterSalinity& soil,
                                   double Ks);
// Reduction of soil evaporation in stage II for the relative water content W of the evaporating layer.
double EvapReductionCoefficient(double W, double f);

// ---- Harvest index ----

// The harvest index (%) a yield is taken with: no more than the whole biomass, however far a reference
// HI and the increases the crop allows would take it.
double HarvestIndexOfYield(double HI);

// Fresh yield (ton/ha) of a dry yield for the crop's dry matter content of the fresh yield (%); -9 when
// that content is not given (-9) or 0.
double FreshYield(double DryYield, int DryMatterPercent);

// Rate k (per day) of the logistic HI build-up that reaches 98 % of HIo in HIo/dHIdt days.
// -9 when there is no logistic build-up (HIo <= 1, or no daily increase).
double HIBuildUpRate(int HIo, double dHIdt);
// Day from which the build-up of a fruit/grain crop continues linearly, and that linear rate.
// Without build-up time (HIo/dHIdt below half a day, or no daily increase) the switch is at day 0 and the
// whole HIo comes in one day.
void LinearHIBuildUpStart(int HIo, int& tSwitch, double& dHIdtLinear, double dHIdt, double k);
// HI (%) of crop day Day for a build-up starting at day start. percent: share of the logistic phase
// done. HIfinal is lowered when the canopy dies early (a crop without daily increase gets HIo at once).
// Reads the kind of the current crop; Day is counted after the development delay.
double HIBuildUpOnDay(int Day, int delay, int start, int HIo, int& HIfinal, int& percent, int PlantingMethod,
                      int ThresholdCCPercent, double CCxReached, double CCi, double dHIdt);
// HI multiplier for water stress before flowering: ratio is the relative biomass, range the width of
// the band of ratios in which the HI can rise (see HIIncreaseRange).
double HIFactorBeforeFlowering(double HIinc, double ratio, double range);
double HIIncreaseRange(int n);

// ---- Potential transpiration and soil evaporation of a day ----

// One day of the crop for its potential transpiration and soil evaporation. CropAge is counted in days
// from the first day of the crop (the development delay passed with it is subtracted); LastCutDay: crop day
// of the last cutting (0: none), from which the ageing of the canopy starts again; CC: the canopy cover of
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
                                 const PotentialETDay& day, int delay);

// ---- Degree-days ----

// Degrees of a day (never negative) by method 1, 2 or 3 (any other value: method 3).
double DailyGrowingDegrees(int Method, double Tbase, double Tupper, double Tmin, double Tmax);

// ---- CO2 ----

inline constexpr double ReferenceCO2 = 369.41; // ppm, at which the crop's CO2 response is neutral

// Factor on WP* for the CO2 concentration; 1 at the reference 369.41 ppm.
double CO2WaterProductivityFactor(int SinkStrength, double CO2, double WPstar);
