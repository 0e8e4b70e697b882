#pragma once
// What the sheet files of the crop editor share to write numbers into captions and to blank a chart.
#include "crop_tools/windows/CropPlots.h"
#include "runtime/Numbers.h"
#include "ui/Ui.h"

#include <string>

namespace crop_unit {

inline int RoundInt(double v) {
    return static_cast<int>(rt::Round(v));
}

inline std::string Whole(double v, int width = 6) {
    return rt::Trim(rt::FormatReal(v, width, 0));
}

inline std::string Real(double v, int width, int decimals) {
    return rt::Trim(rt::FormatReal(v, width, decimals));
}

// A chart with nothing to draw keeps its silver frame.
inline void EmptyChart(ui::Image& image) {
    crop_plots::SilverBackground(image, image.Width, image.Height);
}

} // namespace crop_unit
