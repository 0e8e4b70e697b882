#pragma once
// The temperatures of the crop's cycle that the irrigation and field management windows plot and check
// against, read from the temperature record before such a window fills itself.
#include "core/CropResponse.h"

// Reads them into Cycle (an empty cycle, the default temperatures on every day, without a temperature
// file). When the temperature file cannot be found it says so, Cycle stays empty and the window goes on;
// when the crop's cycle runs past the temperature data it names both periods and returns false: the window
// closes rather than open half-built.
bool ReadCropTemperaturesForWindow(HeldCycleTemperatures& Cycle);
