#pragma once
// The program's pictures, drawn on the images' canvases: one small picture per kind of file (the main
// window, the display choice, the climate file creation window), and the two scenes that fill the right
// of the main window while no side panel is open.
#include "ui/Ui.h"

#include <string>

// `kind` is the kind's code ("CLI", "CAL", "CRO", "IRR", "MAN", "SOL", "GWT", "SIM", "SW0", "OFF", "PRO",
// "OBS", "RUN", and "DB" for a data base of series); the picture fills the image. Returns false for a code
// without a picture.
bool DrawKindPicture(ui::Image& image, const std::string& kind);
// A field under the sky above its soil: the environment and the crop.
void DrawEnvironmentScene(ui::Image& image);
// A canopy growing over a season with the soil water beneath it: the simulation.
void DrawSimulationScene(ui::Image& image);
