#pragma once
// What the field management windows draw alike: the crop's canopy under the field's soil fertility
// stress (the crop panels of the irrigation editor, the previews of the field management display) and
// the arrows of a runoff that rises or falls (the display and the curve-number adjustment).
#include "core/Global.h"
#include "crop_tools/windows/CropPlots.h"
#include "management/FertilityStressSearch.h"
#include "ui/Ui.h"

#include <string>

// The crop's canopy under a soil fertility stress, as the canopy plots take it: Level is the field's
// stress (%), Effects as adjusted for the canopy to reach full cover in time.
using FertilityCanopy = PlotFertility;

// The canopy of the current crop under the stored field management's fertility stress.
FertilityCanopy StoredFertilityCanopy();
// The current crop's canopy over its cycle with and without that stress, on the temperatures of its cycle.
void PlotFertilityCanopy(ui::Image& Chart, const FertilityCanopy& F, const GrowingTemperatures& Temperatures);

// An arrow pointing up or down over the whole image, in one colour; with Shaft a stem below (above) the
// head.
void DrawRunoffArrow(ui::Image& Image, bool Up, ui::TColor Colour, bool Shaft);

// A sheet of paper with a folded corner and lines of text: the file the practices are kept in.
void DrawFilePicture(ui::Image& Image);

// Soil fertility stress (across, 0..100 %) against relative biomass (down, 100 % at the top): the fitted
// relation in navy and the trial seasons at 10 .. 70 % stress as red dots; only the frame when nothing
// was fitted.
void PlotFertilityBiomassRelation(ui::Image& Image, const FertilityRelation& Relation);

// The crop's parameters without and with a soil fertility stress, as the fertility page writes them. The
// editor writes CCx with one decimal and the decline per degree-day with four; the display CCx without
// decimals and the decline with two.
struct FertilityParameterTexts {
    std::string CGC, Decline, CCx, WP;                  // without the stress
    std::string CGCAdj, DeclineGDD, DeclineAdj, CCxAdj; // with it (DeclineGDD empty in calendar days)
    std::string CCxAdjValue;                            // the adjusted CCx alone, with " %"
    std::string WPAdjRange, WPAdj;                      // " from w to wa g/m2", "WP*(adj) = " + that
};
FertilityParameterTexts FertilityParameters(const rep_Crop& Crop, const PlotFertility& Fertility,
                                            int CCxWidth, int CCxDecimals, int GDDDecimals);

// The controls of the gauge of relative biomass under weeds and soil fertility stress (the weed pages of
// the editor and the display).
struct WeedBiomassGauge {
    ui::Gauge& Gauge;
    ui::Shape& Band;        // what the weeds take of the biomass the soil allows
    ui::Label& MarkWeeds;   // the biomass with the weeds, beside the gauge
    ui::Label& MarkSF;      // the biomass under the soil fertility stress alone
    ui::Label& Cover;       // the weed cover among the constraints
    ui::Label& StressTitle; // the soil fertility constraint and its level
    ui::Label& Stress;
};
// Bf: relative biomass (%) under the fertility stress alone, B: with the weeds too; Fertility: a stress
// of 1 % or more on a crop that responds to it; CoverText: the weed cover as the constraints show it.
void ShowWeedBiomassGauge(const WeedBiomassGauge& g, int Bf, int B, bool Fertility, int Stress, int WeedCover,
                          const std::string& CoverText);
