/*
 * Paints a soil profile and the capillary rise through it onto images, using nothing but the
 * profile passed in. HorizonAtDepth turns a depth into a horizon, and the plot uses it to start at
 * the water table and to move up one horizon at each boundary. Depths and rates become pixels
 * through Scaled, with the full image standing for 5 m and 10 mm/day.
 */
#include "soil/windows/SoilUnitCharts.h"

#include "core/Groundwater.h"
#include "runtime/Numbers.h"

#include <algorithm>

namespace {

constexpr double ChartDepth = 5.0; // m over the image height
constexpr double ChartRise = 10.0; // mm/day over the image width
constexpr double StepDepth = 0.05; // m

int Scaled(int pixels, double value, double full) {
    return static_cast<int>(rt::Round(pixels * value / full));
}

double RiseOfHorizon(const SoilChartProfile& p, int horizon, double zgwt, double z) {
    const int k = horizon - 1;
    return CapillaryRiseAtDepth(p.CRa[k], p.CRb[k], p.Ksat[k], z, zgwt);
}

} // namespace

int HorizonAtDepth(const SoilChartProfile& profile, double depth, double& top) {
    const int count = std::clamp(profile.NrSoilLayers, 1, SoilChartHorizons);
    int horizon = 1;
    top = 0.0;
    // With thicknesses 0.5 and 0.7, a depth of 0.5 stays in horizon 1, as it is not above 0.501,
    // while 0.6 gives horizon 2 with its top at 0.5.
    while (horizon < count && depth > top + profile.Thickness[horizon - 1] + 0.001) {
        top += profile.Thickness[horizon - 1];
        ++horizon;
    }
    return horizon;
}

void PaintHorizonBands(ui::Image& image, const SoilChartProfile& profile) {
    ui::TCanvas& c = image.Canvas;
    const int W = image.Width;
    const int H = image.Height;
    const int count = std::clamp(profile.NrSoilLayers, 1, SoilChartHorizons);
    c.Pen = ui::TPen{ui::clBlack, 1, ui::psSolid};
    c.Brush = ui::TBrush{profile.HorizonColour[0], ui::bsSolid};
    c.FillRect(ui::Rect(0, 0, W, H)); // starts the drawing afresh
    double top = 0.0;
    for (int i = 0; i < count; ++i) {
        c.Brush.Color = profile.HorizonColour[i];
        // Each band is drawn down to the image bottom and the next one paints over its lower part,
        // so the last horizon fills the rest.
        c.Rectangle(0, Scaled(H, top, ChartDepth), W, H);
        top += profile.Thickness[i];
    }
}

void PlotCapillaryRise(ui::Image& image, const SoilChartProfile& profile, double zgwt) {
    ui::TCanvas& c = image.Canvas;
    const int W = image.Width;
    const int H = image.Height;
    c.Pen = ui::TPen{ui::clBlack, 1, ui::psSolid};
    c.Brush = ui::TBrush{ui::clSilver, ui::bsSolid};
    c.FillRect(ui::Rect(0, 0, W, H));
    c.Brush.Style = ui::bsClear;
    c.Rectangle(0, 0, W, H);
    c.Brush = ui::TBrush{ui::clNavy, ui::bsSolid};

    double topi = 0.0;
    int i = HorizonAtDepth(profile, zgwt, topi);
    bool crossed = false;
    int j = i; // the horizon that limits the rise so far
    double z = zgwt;
    do {
        const double zbottom = z;
        z = zbottom - StepDepth;
        const double zmid = (zbottom + z) / 2.0;
        double CR1 = RiseOfHorizon(profile, i, zgwt, zmid);
        double CR2 = crossed ? RiseOfHorizon(profile, j, zgwt, zmid) : CR1;
        if (topi > 0.001 && zmid - topi <= 0.0001) {
            // The step reaches the top of horizon i: the upper horizon takes over, and the limit stays
            // with whichever crossed horizon lets the least water rise.
            if (!crossed || CR1 < CR2) {
                j = i;
                CR2 = CR1;
            }
            // The depth is passed by value, so resetting top inside the call does no harm. A depth
            // on the boundary counts as the horizon above, which is what moves i up.
            i = HorizonAtDepth(profile, topi, topi);
            crossed = true;
            CR1 = RiseOfHorizon(profile, i, zgwt, zmid);
        }
        double CR = std::min(CR1, CR2);
        // Steps below 5 m are not drawn but still calculated, because a horizon crossed there can
        // limit the rise higher up.
        if (zbottom <= ChartDepth) {
            CR = std::min(CR, ChartRise);
            c.FillRect(ui::NormalRect(0, Scaled(H, z, ChartDepth), Scaled(W, CR, ChartRise),
                                      Scaled(H, zbottom, ChartDepth)));
        }
    } while (z > 0.001);
}
