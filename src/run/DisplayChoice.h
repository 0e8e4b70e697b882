#pragma once
// The display choice dialog as the main window and the run window open it: on one of its two pairs of
// displays.
enum class DisplayPair { Soil, Management };

// Shows the dialog modally on `pair`: the soil profile or the groundwater table, else the irrigation or the
// field management.
void OpenDisplayChoice(DisplayPair pair);
