#pragma once
// The drawings of the run window that grow by one day at a time on a common day axis (the simulation
// period): the soil-water depletion of the root zone with its thresholds, the time axis, the plot of one
// chosen parameter, the transpiration plot and the canopy cover plot; the bars of biomass and yield per
// cutting of a forage crop with their numbered strip, and the seasonal result of each run of a multiple-run
// project with its run-number strip.
//
// The drawings read the shared state and the run's output work files; they never change the model: the
// root-zone sums they need for the depletion scale are taken on a copy that is put back before they return,
// so a run looks the same to the model with or without the window.
#include <array>
#include <string>
#include <vector>

namespace ui {
class Image;
} // namespace ui

// Geometry shared by the day plots, set by DrawDepletionFrame and advanced by PlotDepletion (pixels unless
// said).
struct rep_PlotGeometry {
    int PlotLeft = 0;                // x of the left axis
    int PlotFCLine = 0;              // y of the field-capacity line of the depletion plot
    double PlotDepletionScale = 1.0; // mm of depletion at the bottom edge
    int PlotX = 0;                   // right end of the last day drawn
    int PlotY = 0;                   // y of the last point of the depletion line
    double PlotDepletionValue = 0.0; // mm, root-zone depletion of that point
    // The names of the water lines where the frame wrote them (top-left corner), written again over any
    // day that reaches into them.
    struct LineName {
        int X = 0, Y = 0;
        std::string Text;
    };
    std::vector<LineName> LineNames;
};

// Right edge of day DayNr on a day axis of image width W with the left axis at PlotLeft.
int DayRightEdge(int DayNr, int W, int PlotLeft);

void DrawDepletionFrame(ui::Image& image, rep_PlotGeometry& g);
void PlotDepletion(ui::Image& image, int DayNr, rep_PlotGeometry& g, double StressLeafExpansion);
void DrawTimeAxis(ui::Image& image, int PlotLeft);
// The three day plots start empty: button face, navy outline and the left axis.
void ClearDayPlot(ui::Image& image, int PlotLeft);

// Bars of one day from x1 to x2 (the previous and the new right edge).
void DrawParameterBar(ui::Image& image, int x1, int x2, double SecondValue, double Value);
void DrawClimateBar(ui::Image& image, int x1, int x2, double TrW, double Trx, double Tr);
void DrawCanopyBar(ui::Image& image, int x1, int x2, double WeedRC, double CCnoWaterNoWeeds, double CCnoWater,
                   double CC);

// Redraws the parameter (or transpiration) plot of run RunText from its daily output work file. Returns
// false, with the plot left empty and a note written on it, when the file holds no block of that run (the
// run's outputs are not there): an old file is never taken for this run's.
bool ReplotParameter(ui::Image& image, int PlotLeft, const std::string& RunText);
bool ReplotTranspiration(ui::Image& image, int PlotLeft, const std::string& RunText);

// Value of the day of parameter Nr (0..49) of the parameter plot, from the shared state and the day's
// values the run holds.
struct rep_PlotDay {
    double DayGDD = 0.0;
    double DayWP = 0.0;
    double DayBin = 0.0, DayBout = 0.0;
    double StressLeafExpansion = -9.0, StressSenescence = -9.0;
    double ColdStress = 0.0, SaltStress = 0.0;
    double WeedRelativeCover = 0.0;
    double Rain = 0.0, Irrigation = 0.0; // mm
};
double PlotValueOfDay(int Nr, const rep_PlotDay& day);

// Biomass or yield of every cutting of run RunNumber from SIMUL "Harvest.OUT"; Labels get the axis values
// at a quarter, half, three quarters and the whole of the axis.
void PlotHarvests(bool IsBiomass, bool IsDry, ui::Image& image, int RunNumber, int NrCut,
                  std::array<std::string, 4>& Labels);
void DrawCutNumberStrip(ui::Image& image, int NrCuts);

// Axis of a run-result plot: maximum -9 and empty labels when no run has a positive value.
struct rep_RunAxis {
    double Maximum = -9.0;
    std::array<std::string, 5> Labels; // top to bottom: A, 4A/5 .. A/5, each followed by one blank
};
rep_RunAxis RunResultsAxis(double Largest, int Parameter);
// The largest value of seasonal parameter p (0..30) in SIMUL "Run.OUT"; -9 when there is none.
double LargestRunResult(int Parameter);
void PlotRunResults(ui::Image& image, int Parameter, double Maximum, int RunCount);
void DrawRunNumberStrip(ui::Image& image, int RunCount);
