#pragma once
// The drawings of a soil profile that do not depend on a window: the colour bands of the horizons and the
// capillary rise from a water table. The soil profile editor draws its working copy with them, the soil
// profile display the stored horizons.
#include "ui/Ui.h"

#include <array>

inline constexpr int SoilChartHorizons = 5;

// Every horizon keeps one colour in all the drawings (horizon 1 first).
inline constexpr std::array<ui::TColor, SoilChartHorizons> DefaultHorizonColours = {
    ui::clMaroon, ui::clOlive, ui::clYellow, ui::clGray, ui::clGreen};

// What the drawings need of a profile; horizon i is element [i - 1].
struct SoilChartProfile {
    int NrSoilLayers = 1;
    std::array<double, SoilChartHorizons> Thickness{}; // m
    std::array<double, SoilChartHorizons> Ksat{};      // mm/day
    std::array<double, SoilChartHorizons> CRa{};
    std::array<double, SoilChartHorizons> CRb{};
    std::array<ui::TColor, SoilChartHorizons> HorizonColour = DefaultHorizonColours;
};

// The horizon (1-based) that holds a depth (m) and the depth of its top. A depth within 0.001 m below a
// boundary belongs to the horizon above it; a depth below the profile to the last horizon.
int HorizonAtDepth(const SoilChartProfile& profile, double depth, double& top);

// Colour bands of the horizons over 0..5 m of the image height; a deeper profile is cut at the bottom.
void PaintHorizonBands(ui::Image& image, const SoilChartProfile& profile);

// Capillary rise (0..10 mm/day over the image width) from a water table at zgwt (m) to every 0.05 m step
// up to the surface (0..5 m over the image height), each step limited by the horizon with the smallest
// rise among those crossed on the way up.
void PlotCapillaryRise(ui::Image& image, const SoilChartProfile& profile, double zgwt);
