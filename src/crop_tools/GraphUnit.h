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
// Degree-day crops take the temperatures of each day from SIMUL "TCrop.SIM" (one line a day of the
// cycle) when a temperature file is in use, else the default minimum and maximum passed in. A missing
// or short "TCrop.SIM" raises rt::InOutError. The canopy plots keep the running degree-day sum in
// `Simulation.SumGDD` (-9 for calendar-day crops) and leave it at the last plotted day.
#include "core/Global.h"

namespace ui {
class Image;
}

// The day scale strip below a chart spanning Length days: silver, with black ticks and their day
// labels every 10, 15, 20, 25, 30, 40, 50 ... days (the smallest step of which ten cover Length).
// Nothing but the background for Length <= 0.
void PlotTimeAxis(ui::Image& Image, int Length);

// Green canopy cover without water stress over the cycle (scale top 1.1), with the senescence period
// hatched in yellow. Rewrites SIMUL "Test.OUT", a day-by-day trace of the drawing.
void PlotCanopyDevelopment(ui::Image& Image, int FirstCropDay, int DaysToCCini, int GDDaysToCCini, double CCo,
                           double CGC, double CCx, double CDC, double GDDCGC, double GDDCDC, int L0, int L12,
                           int L123, int L1234, int GDDL0, int GDDL12, int GDDL123, int GDDL1234,
                           bool CalendarDays, double Tbase, double Tupper, double TminDefault,
                           double TmaxDefault, bool NoSenescenceHatch, const rep_EffectStress& Effects);

// Soil evaporation (blue, hatched over the transpiration) and transpiration (lime) coefficients for a
// reference evapotranspiration of 1 mm (scale top 1.5). CCo and CCx in %. StressLevel and Effects: the
// soil fertility stress (0 and no reductions for none). Caps soil evaporation while it draws
// (`Simulation.LimitSoilEvaporation`, false again at the end).
void PlotCropCoefficients(int FirstCropDay, int DaysToCCini, int GDDaysToCCini, int L0, int L12, int L12SF,
                          int L123, int L1234, int GDDL0, int GDDL12, int GDDL12SF, int GDDL123, int GDDL1234,
                          double CCoPercent, double CCxPercent, double CGC, double CDC, double GDDCGC,
                          double GDDCDC, double KcTrx, double KcDecline, double GDtranspLow, int MulchCover,
                          int MulchEffect, int CCeffectPercent, bool CalendarDays, double Tbase,
                          double Tupper, double TminDefault, double TmaxDefault, ui::Image& Image,
                          int StressLevel, const rep_EffectStress& Effects);

// Canopy cover (lime) and soil evaporation relative to Ke(x) (blue) on a scale of 0..1. Ratio: calendar
// days per degree-day between full canopy and senescence under the stress (1.0 when there is none).
void PlotRelativeEvaporation(int FirstCropDay, int DaysToCCini, int GDDaysToCCini, int L0, int L12, int L12SF,
                             int L123, int L1234, int GDDL0, int GDDL12, int GDDL12SF, int GDDL123,
                             int GDDL1234, double CCoPercent, double CCxPercent, double CGC, double CDC,
                             double GDDCGC, double GDDCDC, double KcTrx, double KcDecline, double GDtranspLow,
                             int MulchCover, int MulchEffect, int CCeffectPercent, bool CalendarDays,
                             double Tbase, double Tupper, double TminDefault, double TmaxDefault,
                             double Ratio, ui::Image& Image, int StressLevel,
                             const rep_EffectStress& Effects);

// The canopy without stress (grey) and under the stress of Effects (green), scale top 1.1.
void PlotStressedCanopyCover(ui::Image& Image, int FirstCropDay, int DaysToCCini, int GDDaysToCCini,
                             double CCo, double CGC, double CCx, double CDC, double GDDCGC, double GDDCDC,
                             int L0, int L12, int L12SF, int L123, int L1234, int GDDL0, int GDDL12,
                             int GDDL12SF, int GDDL123, int GDDL1234, bool CalendarDays, double Ratio,
                             double Tbase, double Tupper, double TminDefault, double TmaxDefault,
                             const rep_EffectStress& Effects);

// Total cover of crop and weeds without fertility stress (olive outline, or grey without weeds), under
// the fertility stress (lime), the crop's share of it (green) and, without fertility stress, the
// weed-free crop canopy as a black line.
void PlotFertilityWeedCanopyCover(ui::Image& Image, int FirstCropDay, int DaysToCCini, int GDDaysToCCini,
                                  double CCo, double CGC, double CCx, double CDC, double GDDCGC,
                                  double GDDCDC, int L0, int L12, int L12SF, int L123, int L1234, int GDDL0,
                                  int GDDL12, int GDDL12SF, int GDDL123, int GDDL1234, bool CalendarDays,
                                  double Ratio, double Tbase, double Tupper, double TminDefault,
                                  double TmaxDefault, int WeedCover, int WeedChange, double WeedShape,
                                  int FertilityStress, const rep_EffectStress& Effects);

// As PlotFertilityWeedCanopyCover for the initial conditions windows: the days before the first day of
// the simulation are grey, the fertility effects are those of the run (`Simulation.FertilityEffects`).
void PlotIniCondCanopyCover(ui::Image& Image, int FirstCropDay, int FirstSimDay, int DaysToCCini,
                            int GDDaysToCCini, double CCo, double CGC, double CCx, double CDC, double GDDCGC,
                            double GDDCDC, int L0, int L12, int L12SF, int L123, int L1234, int GDDL0,
                            int GDDL12, int GDDL12SF, int GDDL123, int GDDL1234, bool CalendarDays,
                            double Ratio, double Tbase, double Tupper, double TminDefault, double TmaxDefault,
                            int WeedCover, int WeedChange, double WeedShape, int FertilityStress);

// Depth scale of the root zone plots: the smallest multiple of 0.2 m not below Zmax (0.2 at least).
double RootZoneScale(double Zmax);

// Effective rooting depth day by day, growing down from the top edge, with the root front in black.
// Where the soil profile stops the roots above Zmax, the unrestricted zone is grey and the restricted
// one olive. Leaves `SoilProfile.ProfileRootLimit` at the limit of its last walk.
void PlotRootZone(int FirstCropDay, int RootShape, int L0, double Zmin, double Zmax, int DaysToMaxRoot,
                  int L1234, int GDDL0, int GDDToMaxRoot, int GDDL1234, double Tbase, double Tupper,
                  double TminDefault, double TmaxDefault, bool CalendarDays, ui::Image& Image);
// The same for the initial conditions windows: days before the first day of the simulation are grey.
void PlotRootZoneIniCond(int FirstCropDay, int FirstSimDay, int RootShape, double Zmin, double Zmax, int L0,
                         int DaysToMaxRoot, int L1234, int GDDL0, int GDDToMaxRoot, int GDDL1234,
                         double Tbase, double Tupper, double TminDefault, double TmaxDefault,
                         bool CalendarDays, ui::Image& Image);

// Water stress coefficient against the relative depletion (0..1 left to right), as a thick black curve;
// with Adjusted 1 the band between a low and a high evaporative demand. Kind: 1 canopy expansion,
// 2 stomatal closure, 3 canopy senescence, 4 pollination (always a straight line).
void PlotStressCurves(int Adjusted, int Kind, ui::Image& Image, double PStomata, double PExpansionUpper,
                      double PExpansionLower, double Shape, double PSenescence, double PPollination);

// The canopy of PlotCanopyDevelopment from the start of yield formation (day F, or emergence when F is
// 0) to maturity, stretched over the whole image; no trace file.
void PlotYieldFormationCanopy(ui::Image& Image, int FirstCropDay, int DaysToCCini, int GDDaysToCCini,
                              double CCo, double CGC, double CCx, double CDC, double GDDCGC, double GDDCDC,
                              int L0, int L12, int F, int L123, int L1234, int GDDL0, int GDDL12, int GDDL123,
                              int GDDL1234, bool CalendarDays, double Tbase, double Tupper,
                              double TminDefault, double TmaxDefault, const rep_EffectStress& Effects);
