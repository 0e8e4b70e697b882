#pragma once
// The drop-down lists of the settings windows that offer a field's values by steps (Ke(x) by 0.05, a depth
// by 5 cm ...). A settings file written by hand may hold a value between the steps that its reader takes:
// the list then holds that value too, in its order, so that the window shows the value the file gives and
// an OK with nothing chosen writes it back as it was, not the nearest step.
#include <string>

namespace ui {
class ComboBox;
}

// Fills Box with the values Low to High by Step, each written FormatReal(Width, Decimals), and Value among
// them in its order when no step is Value; the item of Value is chosen (no event runs).
void FillStepList(ui::ComboBox& Box, double Low, double High, double Step, double Value, int Width,
                  int Decimals);
// The value of the item chosen in Box (its text read back); Otherwise when none is chosen.
double StepListValue(const ui::ComboBox& Box, double Otherwise);
