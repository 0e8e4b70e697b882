#pragma once
// What the pages of the run window's displays share: the geometry of the day plots and of the soil-water
// column, the two-language lists of the pages, and the small helpers that lay out and fill their controls.
// Only the files of TRunDisplays include it.
#include "core/Global.h"
#include "runtime/Numbers.h"
#include "ui/Ui.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace run_displays {

// Pixels: a value far outside any picture (an odd day value against a small axis) is kept to a size that
// rounds, so that drawing a day never ends the run.
inline int R(double x) {
    if (x != x) return 0;
    return static_cast<int>(rt::Round(std::clamp(x, -1e6, 1e6)));
}

inline std::string Two(int i) {
    return (i < 10 ? "0" : "") + rt::IntToStr(i);
}

// Plot geometry of the pages (pixels): the day plots share one day axis.
constexpr int PlotLeftEdge = 140, PlotWidth = 870;
// The soil-water column: 300 pixels stand for the whole profile, the width of WaterGauge0 for 60 vol %.
constexpr int ColumnTop = 40, ColumnHeight = 300, ColumnLeft = 150, ColumnWidth = 300;

// Plot-parameter lists and rows of the pages by position (English, French).
struct Item {
    const char* en;
    const char* fr;
};

template <std::size_t N> void FillList(ui::ComboBox& box, const Item (&items)[N]) {
    const int index = box.ItemIndex();
    box.Items.clear();
    for (const Item& i : items)
        box.Items.push_back(LangText(i.en, i.fr));
    box.SetItemIndex(index);
}

inline void ReadOnly(ui::Edit& e, int left, int top, int width) {
    e.SetBounds(left, top, width, 21);
    e.ReadOnly = true;
    e.TabStop = false;
}

// A panel that opens over a plot: hidden until asked for, in the colour of a hint.
inline void Popup(ui::Panel& p) {
    p.Visible = false;
    p.Color = ui::clInfoBk;
    p.BevelOuter = ui::bvRaised;
}

inline std::string Real(double v, int w, int d) {
    return rt::FormatReal(v, w, d);
}

} // namespace run_displays
