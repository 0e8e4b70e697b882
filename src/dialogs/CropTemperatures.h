#pragma once
// The temperatures of the crop's cycle that the irrigation and field management windows plot and check
// against, written before such a window fills itself.

// Writes them (WriteTCropFile). Without a temperature file it says so and the window goes on; when the
// crop's cycle runs past the temperature data it names both periods and returns false: the window
// closes rather than open half-built.
bool WriteCropTemperaturesForWindow();
