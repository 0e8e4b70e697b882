#pragma once
// Crop development plots. Every routine paints the whole picture of the image it is given (no text,
// no legend: the windows label their charts) from the values it receives; the crop windows pass their
// working copies or the shared `Crop`.
//
// Conventions shared by the plots:
// - the image is first filled silver (a rectangle over the whole surface, which leaves a frame in the
//   pen of the background);
// - a plot over N days ends day i at x = Round(i x Width / N); the time axis strip drawn below a chart
//   with the same N puts its ticks on the same days;
// - a value v on a scale with top S lies at y = Round((1 - v / S) x Height);
// - daily curves are filled day by day as four-corner polygons standing on the bottom edge.
//
// Crop time of a plotted day: a run may start from an initial canopy (DaysToCCini > 0: the days after
// emergence at which an unstressed canopy reaches it; -9: from full canopy). The plotted day is then
// shifted forward and the mid-season compressed so that senescence still starts on day L123.
//
// Degree-day crops take the temperatures of each day from the cycle the GrowingTemperatures passed in
// hold, and the default minimum and maximum after them (on every day without a cycle). The plots keep
// their degree-day sums to themselves and leave the model as they found it.
#include "core/CropResponse.h"
#include "core/Global.h"
#include "core/RootExpansion.h"
#include "crop_tools/CropPlotValues.h"
#include "ui/Colors.h"

#include <vector>

// The plots draw the crop's own cycle, which has no development delay, whatever delay a run has.
inline constexpr int NoDelay = 0;

namespace ui {
class Image;
class Label;
class Shape;
} // namespace ui

// The soil fertility stress of a canopy plot: its level (%) and effects, full canopy under it on day L12SF
// (GDDL12SF), and the calendar days per degree-day between full canopy and senescence under it (Ratio,
// 1.0 without stress).
struct PlotFertility {
    int Level = 0;
    rep_EffectStress Effects;
    int L12SF = 0, GDDL12SF = -9;
    double Ratio = 1.0;
};

// The weeds of a canopy plot: relative cover at canopy closure (%), its change in mid-season (%) and the
// shape factor of canopy expansion with weeds.
struct PlotWeeds {
    int Cover = 0;
    int Change = 0;
    double Shape = -0.01;
};

// Mulches: the share of the ground they cover (%) and their effect on soil evaporation (%).
struct PlotMulches {
    int Cover = 0;
    int Effect = 0;
};

// The days of the initial conditions plots: the first day of the crop and of the simulation.
struct IniCondDays {
    int FirstCropDay = 0;
    int FirstSimDay = 0;
};

// The harvest index of a plot: yield formation starts on day LF of the cycle; the reference harvest index
// HIo (%) builds up by dHI %/day for a crop planted by PlantingMethod.
struct PlotHarvestIndex {
    int LF = 0;
    int HIo = 0;
    double dHI = 0.0;
    int PlantingMethod = 0;
};

namespace crop_plots {
// The year of a thinning perennial stand in the weed plots.
struct SelfThinningYear {
    bool Applied = false;
    double CCxFactor = 1.0;
    double LinearFactor = 1.0;
    int Replacement = 0; // % of the thinned canopy taken by weeds
    int Year = 1;
};
} // namespace crop_plots

// The day scale strip below a chart spanning Length days: silver, with black ticks and their day
// labels every 10, 15, 20, 25, 30, 40, 50 ... days (the smallest step of which ten cover Length).
// Nothing but the background for Length <= 0.
void PlotTimeAxis(ui::Image& Image, int Length);

// Green canopy cover without water stress over the cycle (scale top 1.1), with the senescence period
// hatched in yellow. Rewrites SIMUL "Test.OUT", a day-by-day trace of the drawing (CanopyPlotTrace).
void PlotCanopyDevelopment(ui::Image& Image, const CanopyCycle& crop, const GrowingTemperatures& temperatures,
                           bool NoSenescenceHatch, const rep_EffectStress& Effects);

// Soil evaporation (blue, hatched over the transpiration) and transpiration (lime) coefficients for a
// reference evapotranspiration of 1 mm (scale top 1.5). fertility: the soil fertility stress (level 0 and
// no reductions for none; its Ratio is derived here from the crop). Caps soil evaporation while it draws
// (`Simulation.LimitSoilEvaporation`, false again at the end).
void PlotCropCoefficients(ui::Image& Image, const CanopyCycle& crop, const CropTranspiration& transpiration,
                          const GrowingTemperatures& temperatures, PlotMulches mulches,
                          const PlotFertility& fertility);

// Canopy cover (lime) and soil evaporation relative to Ke(x) (blue) on a scale of 0..1.
void PlotRelativeEvaporation(ui::Image& Image, const CanopyCycle& crop,
                             const CropTranspiration& transpiration, const GrowingTemperatures& temperatures,
                             PlotMulches mulches, const PlotFertility& fertility);

// The canopy without stress (grey) and under the stress (green), scale top 1.1. The level is not used.
void PlotStressedCanopyCover(ui::Image& Image, const CanopyCycle& crop,
                             const GrowingTemperatures& temperatures, const PlotFertility& stress);

// Total cover of crop and weeds without fertility stress (olive outline, or grey without weeds), under
// the fertility stress (lime), the crop's share of it (green) and, without fertility stress, the
// weed-free crop canopy as a black line.
void PlotFertilityWeedCanopyCover(ui::Image& Image, const CanopyCycle& crop,
                                  const GrowingTemperatures& temperatures, const PlotFertility& fertility,
                                  PlotWeeds weeds);

// As PlotFertilityWeedCanopyCover for the initial conditions windows: the days before the first day of
// the simulation are grey, the fertility effects are those of the run (`Simulation.FertilityEffects`; the
// Effects of fertility are not used).
void PlotIniCondCanopyCover(ui::Image& Image, IniCondDays days, const CanopyCycle& crop,
                            const GrowingTemperatures& temperatures, const PlotFertility& fertility,
                            PlotWeeds weeds);

// Effective rooting depth day by day, growing down from the top edge, with the root front in black.
// Where the soil profile stops the roots above Zmax, the unrestricted zone is grey and the restricted
// one olive. The plot spans the days to maturity of the roots. Leaves `SoilProfile.ProfileRootLimit` at
// the limit of its last walk.
void PlotRootZone(ui::Image& Image, const RootExpansion& roots, const GrowingTemperatures& temperatures);
// The same for the initial conditions windows: days before the first day of the simulation are grey.
void PlotRootZoneIniCond(ui::Image& Image, IniCondDays days, const RootExpansion& roots,
                         const GrowingTemperatures& temperatures);

// Water stress coefficient against the relative depletion (0..1 left to right), as a thick black curve;
// with Adjusted 1 the band between a low and a high evaporative demand. Kind: 1 canopy expansion,
// 2 stomatal closure, 3 canopy senescence, 4 pollination (always a straight line).
void PlotStressCurves(int Adjusted, int Kind, ui::Image& Image, double PStomata, double PExpansionUpper,
                      double PExpansionLower, double Shape, double PSenescence, double PPollination);

// The canopy of PlotCanopyDevelopment from the start of yield formation (day F, or emergence when F is
// 0) to maturity, stretched over the whole image; no trace file.
void PlotYieldFormationCanopy(ui::Image& Image, const CanopyCycle& crop,
                              const GrowingTemperatures& temperatures, int F,
                              const rep_EffectStress& Effects);

// ---- Degree-days and cold stress (temperature file of TemperatureFileFull / TemperatureRecord) ----

// The days FirstDay..LastDay (day numbers) of a temperature plot; NoTemperatureFile: the default
// temperatures of the crop stand for every day.
struct PlotTemperatureDays {
    int FirstDay = 0, LastDay = 0;
    bool NoTemperatureFile = false;
};

// Growing degree-days of each day as navy bars on a scale fitted to every record of the temperature file
// (the smallest multiple of 10 above them; AxisTop returns it), with dotted lines at its quarters.
// Without a temperature file: one bar of the default temperatures over the whole width.
void PlotGDDRangeByFile(ui::Image& Image, const PlotTemperatureDays& days,
                        const GrowingTemperatures& temperatures, double& AxisTop);
// Cold stress on transpiration (1 - Ks of the day's growing degrees against GDtranspLow) of each day as
// red bars on a scale of 0..1; NoStress returns whether no day is stressed (to the whole percent).
void PlotDailyColdStress(ui::Image& Image, const PlotTemperatureDays& days,
                         const GrowingTemperatures& temperatures, double GDtranspLow, bool& NoStress);
// Coefficient of variation (%) of each calendar month's degree-days over NrYears years from 1 January of
// FirstYear, as navy bars on a scale of 0..AxisTop. Fewer than two years: the background only.
void PlotGDDVariation(ui::Image& Image, int NrYears, int AxisTop, int FirstYear, double Tbase, double Tupper);

// ---- Cuttings, self-thinning and weeds of perennial forage crops ----

// A generic canopy that regrows twice from the cover left after a cutting (CCleftPercent, %), mapped
// from the crop's range CCo..CCx; green where it grows, grey before and after.
void PlotCuttings(int CCleftPercent, ui::Image& Image, double CCo, double CCx);
// CCx of the stand year after year (100 % at the top, the 90 % level in yellow) with, in lime, the
// straight decline to the end of the stand.
void PlotSelfThinningCanopy(ui::Image& Image, int NrYears, int Y90, double Shape);
// One green bar per year of the relative biomass in Ratios (fractions of the reference; a negative
// ratio marks a stand that is gone and draws a thin bar), ReferenceLevel (%) as a yellow line.
void PlotRelativeBiomassBars(ui::Image& Image, const std::vector<double>& Ratios, int ReferenceLevel);
// The share of each day's assimilates sent to the roots over the storage period, rising steeply to
// StoredPercent on the last day: green bars hanging from the top of a silver image.
void PlotAssimilateStorage(ui::Image& Image, int StoredPercent);
// The stored assimilates mobilised at the start of the next season: a falling curve over the fraction
// StoredPercent x MobilizedPercent of the width.
void PlotAssimilateMobilisation(ui::Image& Image, int StoredPercent, int MobilizedPercent);
// PlotFertilityWeedCanopyCover for one year of a thinning stand: the year's factors on CCx and CCo, and
// the share of the thinned canopy that weeds replace (its Applied flag is not used). Gives the weed cover
// of the year (%), which on a poor soil includes the part of the thinned canopy the weeds fill.
int PlotWeedInfestation(ui::Image& Image, const CanopyCycle& crop, const GrowingTemperatures& temperatures,
                        const PlotFertility& fertility, PlotWeeds weeds,
                        const crop_plots::SelfThinningYear& year);

// ---- Crop response curves (a stress coefficient K lies at y = Round((1 - K) x Height)) ----

// Harvest index (blue) from the start of yield formation (LF) to maturity, on a scale of a multiple of
// 20 %. FirstCropDay: the day number of the first day of the cycle (for its degree-days). EndPixel: where
// the build-up ends (0 when it does not); HIReached: in/out as `HIBuildUpOnDay`.
void PlotHIBuildUp(ui::Image& Image, int FirstCropDay, const CanopyCycle& crop,
                   const GrowingTemperatures& temperatures, const PlotHarvestIndex& harvest,
                   const rep_EffectStress& Effects, int& EndPixel, int& HIReached);
// The water productivity of a biomass plot: WPstar (g/m2), and WPy, WP* in yield formation (% of WP*)
// from day LF of the cycle on.
struct PlotProductivity {
    int LF = 0;
    double WPstar = 0.0;
    int WPy = 100;
};

// Biomass against cumulative canopy cover (navy, 3 px) over the reference bands of WP* 30-35 (lime) and
// 15-20 (yellow) g/m2 (35 at the top right corner). The canopy runs on the calendar days of the cycle.
void PlotWaterProductivity(ui::Image& Image, const CanopyCycle& crop, const PlotProductivity& productivity);
// Ks of a soil fertility stress response (black, 6 px) against the stress 0..100 %, a line at level A and
// a red box on the curve at level B.
void PlotFertilityResponse(int LevelA, int LevelB, ui::Image& Image, double Shape);
// Cumulative biomass over the cycle (relative to WP* over the cycle) without (grey) and with (navy) the
// WP* reduction (%) by soil fertility stress.
void PlotFertilityWPResponse(ui::Image& Image, int WPy, int LF, double WPstar, int L1234, int WPReduction);
// Harvest index adjusted for water stress (blue bars) against the root-zone depletion 0..1. AxisTop
// returns the top of the scale (%).
void PlotHIAdjustment(ui::Image& Image, int nLeaf, int nSto, double PStomataUpper, double PExpansionUpper,
                      double PExpansionLower, double ShapeExpansion, double ShapeStomata, int HIo, double a,
                      double b, double& AxisTop);
// CO2 factor on WP* (0.8 at the bottom, 1.6 at the top) from LowestCO2 to HighestCO2 ppm: dotted for full
// sink strength, solid for the crop's.
void PlotWPAdaptation(ui::Image& Image, int LowestCO2, int HighestCO2, double WPstar, int SinkStrength);
// Aeration stress effect building up over N days of waterlogging on an axis of 36 days.
void PlotAerationStress(ui::Image& Image, int N);
// Pollination success against the minimum (cold) or maximum (heat) air temperature: full failure at T0,
// none beyond T1.
void PlotPollinationColdStress(ui::Image& Image, int T0, int T1);
void PlotPollinationHeatStress(ui::Image& Image, int T0, int T1);
// Transpiration against the growing degrees of the day (0..20), full from G on.
void PlotTranspirationColdStress(ui::Image& Image, double G);
// Salinity stress coefficient against ECe (0..ECeMax dS/m); thresholds of -9 or in the wrong order: no
// response.
void PlotSalinityStress(ui::Image& Image, int ECeLower, int ECeUpper, int ECeMax, double Shape);
// The crop of a salinity plot: its ECe thresholds (dS/m), the response of the stomata to the salinity of
// the soil water (%, 0: none) with the coefficients b0, b1, b2 of the stomatal closure, and the depletion
// thresholds of canopy expansion (upper) and of stomatal closure (upper, lower and shape).
struct PlotStomatalSalinity {
    int ECeLower = 0, ECeUpper = 0;
    int ResponseECsw = 0;
    double b0 = 0.0, b1 = 0.0, b2 = 0.0;
    double PExpansion = 0.0, PStomata = 0.0, PLower = 1.0, ShapeStomata = 0.0;
};

// The soil of a salinity plot: its ECe (dS/m) and its water content at saturation, field capacity and
// wilting point (vol %).
struct PlotSalineSoil {
    double ECe = 0.0;
    double SAT = 0.0, FC = 0.0, WP = 0.0;
};

// Stomatal stress coefficient against the root-zone depletion without (grey) and with (navy) the soil
// salinity; p: the reduction of the stomatal coefficient by salinity (fraction). Returns the depletion
// at which the salinity curve drops away (1 when it never does, 0 at or above ECeUpper).
double PlotSalinityEffects(ui::Image& Image, const PlotStomatalSalinity& crop, const PlotSalineSoil& soil,
                           double p);
// Maximum root water extraction (blue) through a root zone cut off at r (relative depth) by a restrictive
// layer: A at the top, B x C at the layer, dotted lines at the quarters.
void PlotRootExtraction(ui::Image& Image, double A, double B, double C, double r);

// The reference root zone of the ET sheets, the same in the editor and the display: a wedge down to Zmax,
// its depth as a bar beside it, and the line where the soil profile stops the roots, with that depth
// beside the bar and "Zmax" at its foot.
struct ReferenceRootZone {
    ui::Image& Zone;      // ImageRefZmax
    ui::Shape& Depth;     // ShapeRefExp: the whole depth, top to Zmax
    ui::Shape& Reach;     // ShapeZrLimBis: the part the roots reach
    ui::Shape& Limit;     // ShapeZrLim: the limit across the zone
    ui::Label& LimitText; // LabelZrLimitedBis
    ui::Label& ZmaxText;  // LabelRefZmax
};
void LayOutReferenceRootZone(const ReferenceRootZone& z, int left, int top);
// Puts the limit at its share `depth` / `Zmax` of the zone and writes the depth (m) beside it.
void MarkRootZoneLimit(const ReferenceRootZone& z, double depth, double Zmax);

// Drawing helpers shared by the plot topic files.
namespace ui {
class TCanvas;
}
namespace crop_plots {
int Rnd(double x);
// End of day (or step) i of a plot over n of them.
int DayX(int i, int width, int n);
// Fills the whole image with the brush in the current pen (and starts its display list afresh).
void Background(ui::Image& image, int width, int height);
// Silver with a black frame of one pixel.
void SilverBackground(ui::Image& image, int width, int height);
// The polygon under a curve between x0 and x1, standing on the bottom edge.
void DayPolygon(ui::TCanvas& c, int x0, int x1, int height, int y0, int y1);
// The pictures of an effect on the harvest index: an arrow up (it raises HI) or down (it lowers HI) in
// `colour`, or a grey cross for an effect the crop does not consider. Each fills the whole image.
void DrawEffectArrow(ui::Image& image, bool up, ui::TColor colour);
void DrawNotConsideredCross(ui::Image& image);
// An arrow pointing right across the picture, in `colour`: assimilates passed on; the arrow in grey crossed
// out in red: nothing goes that way.
void DrawFlowArrow(ui::Image& image, ui::TColor colour);
void DrawBlockedFlowArrow(ui::Image& image);
} // namespace crop_plots
