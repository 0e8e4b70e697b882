#pragma once
// What the field management windows draw alike: the crop's canopy under the field's soil fertility
// stress (the crop panels of the irrigation editor, the previews of the field management display) and
// the arrows of a runoff that rises or falls (the display and the curve-number adjustment).
#include "core/Global.h"
#include "ui/Ui.h"

struct FertilityCanopy {
    int Stress = 0;           // the field's soil fertility stress (%)
    rep_EffectStress Effects; // as adjusted for the canopy to reach full cover in time
    int L12SF = 0;            // days to full canopy under the stress
    int GDDL12SF = -9;        // the same in degree-days; -9 for a crop timed in calendar days
    double Ratio = 1.0;       // days per degree-day of the decline between full canopy and senescence
};

// The canopy of the current crop under the stored field management's fertility stress.
FertilityCanopy StoredFertilityCanopy();
// The current crop's canopy over its cycle with and without that stress.
void PlotFertilityCanopy(ui::Image& Chart, const FertilityCanopy& F);

// An arrow pointing up or down over the whole image, in one colour; with Shaft a stem below (above) the
// head.
void DrawRunoffArrow(ui::Image& Image, bool Up, ui::TColor Colour, bool Shaft);
