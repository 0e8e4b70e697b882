#pragma once
// What the crop characteristics displays say about a crop, without a window: the class words of its
// parameters (English or French by `Language`), the scales of their charts, and the default air
// temperatures a degree-day crop needs to grow on a day without temperature data.
#include "core/Global.h"

#include <array>
#include <string>

namespace crop_display {

// ---- Development ----
std::string InitialCanopyClass(double CCoPercent);
std::string MaximumCanopyClass(double CCxPercent);
std::string CanopyGrowthClass(double CGCPerDay);
std::string CanopyDeclineClass(int Days);
std::string RootingDepthClass(double Zmax);
std::string FruitExcessClass(int Excess);
// Plants per hectare in digit groups of three: width 10, a blank after the 1st, 4th and 7th character.
std::string PlantsPerHectareText(int Plants);
// Number of steps of 0.2 m of the root zone chart (20 n >= 100 Zmax), and of 20 % of the HI chart.
int DepthAxisSteps(double Zmax);
int HarvestIndexAxisSteps(int HIo);

// ---- Water, aeration and temperature stress ----
enum class StressCurve { Stomata, Expansion, Senescence, Pollination };
// Sensitivity class 0 (extremely sensitive) .. 5 (extremely tolerant) of a depletion threshold; -1
// when the value lies in none of the bands (the label then keeps what it showed).
int WaterStressSensitivity(StressCurve curve, double p);
std::string WaterStressSensitivityText(int sensitivity);
// The strength of the pollination effect on the harvest index for a pollination sensitivity class.
std::string PollinationStrengthText(int sensitivity);
std::string AerationClass(int AnaerobicPoint);
// The class word of the HI increase by water stress before flowering and its framed twin.
std::string HIIncreaseClass(int Increase);
std::string HIIncreaseFramed(int Increase);
// Leaf expansion (a) and stomatal closure (b) effects in yield formation: class 0 none .. 4 very strong.
int HILeafExpansionClass(double a);
int HIStomatalClass(double b);
std::string HIEffectWord(int cls);
std::string HIEffectFramed(int cls, bool stomatal);
// Ks curve of a pollination stress temperature with its sign ("+8", "-2").
std::string SignedDegrees(int T);

// ---- Salinity and soil fertility ----
std::string SalinityToleranceClass(double ECe);
std::string CanopyDistortionClass(int Distortion);
std::string StomatalECswClass(int Response);
// Top of the ECe scale of the salinity chart: the smallest of 25, 30, 35 .. above ECeUpper.
int SalinityScaleTop(int ECeUpper);
bool SalinityStressConsideredFor(int ECeLower, int ECeUpper);
// The soil fertility stress level (%) of an item of the stress list (0, 20, 40, 60, as calibrated).
int FertilityLevelOfItem(int Item, int CalibrationLevel);
// Whether the crop responds to soil fertility stress (one shape factor not above 24.9).
bool FertilityResponseConsidered(const rep_Crop& c);

// ---- Perennial crops ----
std::string SelfThinningShapeClass(double Shape);
// Item (0..24, 4 k + 5 seasons) of the list of seasons that first holds Y years.
int SeasonsItemForYears(int Y);
// The item that holds season m (never below 0; not limited to the list).
int SeasonsItemToShow(int m);

// ---- Calendar and temperatures ----
// The degree-days of a day at the default temperatures ("12.5 °C day"), or, where no default temperatures
// give any (gdd not above 0), that none can be reached.
std::string DefaultDayGDDCaption(double gdd);
// Complete calendar years of a temperature record (0 and first year -9 for one not linked to a year).
void CompleteYearsOfRecord(const rep_clim& record, int& Count, int& FirstYear);
// Position (days from the start of the bar) and parts of a crop cycle of n days starting on day d on the
// one-year calendar bar that starts on the first day of month k + 1: the first part runs from Start
// for Length1 days; when the cycle wraps, the second part runs from the bar's start for Length2 days;
// Extra marks a cycle that wraps more than once.
struct CalendarBarParts {
    int Start = 0, Length1 = 0, Length2 = 0;
    bool Wraps = false, Extra = false;
};
CalendarBarParts CalendarBar(int FirstMonthIndex, int d, int n);
// Which calendar months (0 = January) a crop cycle from day D1 to day Dn touches.
std::array<bool, 12> MonthsOfCycle(int D1, int Dn);

// ---- Marks on the charts ----
// A chart of `scale` pixels spans a crop cycle of M days. Width of the bar from the start of the cycle
// to day `days`: the whole scale once the stage reaches the end of the cycle (or the cycle has no days).
int StageBarWidth(int days, int M, int scale);
// Width of a mark that covers `days` days of the cycle, one pixel more than its span so that a mark of
// a single day still shows; never wider than the scale, none for a cycle without days.
int PeriodMarkWidth(int days, int M, int scale);
// The yield formation chart spans the days F to M. Width of its flowering part (flowering of L days),
// none without flowering or yield formation days.
int FloweringShareWidth(int L, int M, int F, int scale);
// Width of its harvest-index build-up part (B days); one pixel when the build-up does not fit.
int BuildUpShareWidth(int B, int M, int F, int scale);
// The harvest-index chart spans the `range` days from the start of yield formation to maturity over
// `width` pixels. Pixels of the lag phase of a build-up of HIo % at dHIdt %/day: the days before the
// build-up turns linear, as the model grows it; none without a gradual build-up.
int HILagPhasePixels(int HIo, double dHIdt, int range, int width);
// Pixel of `value` on an axis of `width` pixels from 0 to `top`.
int AxisPixel(double value, double top, int width);
// The crop cycle (first day D1, M days) on a chart of `width` pixels spanning the days First..Last:
// its offset and width; false when the chart spans no more than a day.
bool CycleOnPeriod(int D1, int M, int First, int Last, int width, int& Offset, int& Width);

} // namespace crop_display
