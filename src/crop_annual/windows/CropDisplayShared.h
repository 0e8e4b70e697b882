#pragma once
// What the page files of the crop characteristics displays share: the measures of the window, the texts
// of numbers, the placing of marks on charts and under them, and the wiring of a control to a routine.
#include "core/CropResponse.h"
#include "core/Global.h"
#include "core/TrialSeasonBiomass.h"
#include "crop_annual/windows/CropDisplay.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

namespace crop_display_window {

constexpr int FormWidth = 980;
constexpr int FormHeight = 720;
// The room of a page inside a sheet of the display, across (its height is TCropDisplayBase::InnerHeight).
constexpr int InnerWidth = FormWidth - 24;
constexpr int ValueLeft = 330;
// The stage bars of the canopy page and the cycle bar of the flowering page span the cycle over this many
// pixels.
constexpr int StageBarScale = 417;
constexpr int StageBarLeft = 499;
constexpr int FloweringBarLeft = 72;
constexpr int AerationScaleLeft = 120;

// The caption of the buttons that close a pop-up explanation.
constexpr const char* CloseEn = "close";
constexpr const char* CloseFr = "fermer";
// The two periods over which the degree-day chart (mode page) and the cold stress chart (temperature page)
// can run.
constexpr const char* RangeOfFileEn = "Time range of the temperature file";
constexpr const char* RangeOfFileFr = "Période du fichier de température";
constexpr const char* RangeOfCycleEn = "Growing cycle of the crop";
constexpr const char* RangeOfCycleFr = "Cycle de croissance de la culture";

// Whole numbers of texts and pixels; a fitted relation far off its range must not overflow them.
inline int RoundInt(double x) {
    if (!std::isfinite(x)) return 0;
    return static_cast<int>(rt::Round(std::clamp(x, -1.0e9, 1.0e9)));
}
// A real right-aligned in w characters with d decimals, trimmed.
inline std::string R(double x, int w, int d) {
    return rt::Trim(rt::FormatReal(x, w, d));
}
inline std::string N(long long x, int w = 0) {
    return rt::Trim(rt::FormatInt(x, w));
}
inline std::string Days() {
    return LangText(" days", " jours");
}
inline bool NoTemperatureFile() {
    const std::string t = rt::Trim(TemperatureFile);
    return t.empty() || !FileInUse(t);
}

// A mark that spans `width` pixels from `offset` of a chart, kept within the chart.
inline void PlaceOnChart(ui::Shape& mark, const ui::Image& chart, int offset, int width) {
    const int left = std::clamp(offset, 0, chart.Width - 1);
    mark.Left = chart.Left + left;
    mark.Width = std::clamp(width - (left - offset), 1, chart.Width - left);
}

// The canopy of the display: the cycle of the crop it shows.
inline CanopyCycle Cycle(const rep_Crop& crop) {
    return CanopyCycleOf(crop);
}

// A title line of a pop-up panel.
inline void Heading(ui::Label& label, int left, int top) {
    label.SetBounds(left, top, 0, 0);
    label.Font.Style = ui::fsBold;
}

// The ends of the cycle under a day scale (or a bar) from `left` over `width` pixels; with `days`, the
// length of the cycle stands under the scale's end and the names of the ends a line lower.
inline void CycleEnds(ui::Label& start, ui::Label& end, int left, int width, int top,
                      ui::Label* days = nullptr) {
    if (days) {
        days->SetBounds(left + width - 200, top, 200, 16);
        days->AutoSize = false;
        days->Alignment = ui::taRightJustify;
        top += 16;
    }
    start.SetBounds(left, top, 0, 0);
    end.SetBounds(left + width - 200, top, 200, 18);
    end.AutoSize = false;
    end.Alignment = ui::taRightJustify;
}

inline void OnClickDo(ui::Control& c, std::function<void()> f) {
    c.OnClick = [f = std::move(f)](ui::Control&) { f(); };
}
inline void OnChangeDo(ui::Control& c, std::function<void()> f) {
    c.OnChange = [f = std::move(f)](ui::Control&) { f(); };
}

} // namespace crop_display_window
