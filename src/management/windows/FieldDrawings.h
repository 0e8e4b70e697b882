#pragma once
// What the field management windows draw alike: the crop's canopy under the field's soil fertility
// stress (the crop panels of the irrigation editor, the previews of the field management display) and
// the arrows of a runoff that rises or falls (the display and the curve-number adjustment).
#include "core/Global.h"
#include "crop_tools/windows/CropPlots.h"
#include "ui/Ui.h"

// The crop's canopy under a soil fertility stress, as the canopy plots take it: Level is the field's
// stress (%), Effects as adjusted for the canopy to reach full cover in time.
using FertilityCanopy = PlotFertility;

// The canopy of the current crop under the stored field management's fertility stress.
FertilityCanopy StoredFertilityCanopy();
// The current crop's canopy over its cycle with and without that stress.
void PlotFertilityCanopy(ui::Image& Chart, const FertilityCanopy& F);

// An arrow pointing up or down over the whole image, in one colour; with Shaft a stem below (above) the
// head.
void DrawRunoffArrow(ui::Image& Image, bool Up, ui::TColor Colour, bool Shaft);

// A sheet of paper with a folded corner and lines of text: the file the practices are kept in.
void DrawFilePicture(ui::Image& Image);
