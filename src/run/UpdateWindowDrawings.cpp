// The drawings of the update window: the soil water profile of the revised compartments, its water-content
// scale, and the chart of the canopy cover over the crop cycle.
#include <algorithm>
#include <string>

#include "core/Global.h"
#include "engine/CanopyChart.h"
#include "run/UpdateWindow.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

namespace {

int RoundToInt(double x) {
    return static_cast<int>(rt::Round(x));
}

// Horizon bands of the profile, by horizon number.
ui::TColor HorizonColour(int h) {
    switch (h) {
    case 1:
    case 3:
        return ui::clMaroon;
    case 2:
        return ui::clOlive;
    case 4:
        return ui::clGray;
    default:
        return ui::clGreen;
    }
}

} // namespace

// Paints in layers, each over the last: horizon bands across the full width, compartment bars,
// dotted depth lines and finally the water-content curve. Thicknesses are in metres and water
// contents are fractions, while SAT is in vol %.
void TUpdateSimForm::DrawSoilWaterProfile(ui::Image& image,
                                          const std::array<rep_Compartment, MaxCompartments>& comp) {
    image.Picture.Clear();
    ui::TCanvas& c = image.Canvas;
    const int W = image.Width, H = image.Height;
    double Z = 0.0;
    for (int i = 0; i < NrCompartments; ++i)
        Z += comp[static_cast<size_t>(i)].Thickness;
    // Without compartments the image stays empty, and y never divides by a zero depth.
    if (Z <= 0.0) return;
    auto y = [&](double z) { return RoundToInt(z / Z * H); };
    // The right three quarters span 0..70 vol %.
    auto x = [&](double percent) { return RoundToInt(W / 4.0 + (3.0 * W / 4.0) * percent / 70.0); };

    c.Pen = ui::TPen{};
    c.Brush.Style = ui::bsSolid;
    c.Brush.Color = ui::clSilver;
    c.Rectangle(0, 0, W, H);

    double top = 0.0;
    for (int h = 0; h < SoilProfile.HorizonCount && h < MaxHorizons && top < Z; ++h) {
        // The last band is cut at the compartments' depth: with Z = 1.2, a 4 m horizon starting at
        // 0.5 ends at 1.2.
        const double bottom = std::min(Z, top + SoilHorizons[static_cast<size_t>(h)].Thickness);
        c.Brush.Color = HorizonColour(h + 1);
        c.Rectangle(0, y(top), W, y(bottom));
        top = bottom;
    }

    c.Pen.Color = ui::clGray;
    top = 0.0;
    // The middle of a compartment decides whether the water table covers it: one from 0.4 to 0.6 m
    // is filled to SAT at GroundWaterDepth 45, since 0.5 >= 0.45.
    for (int i = 0; i < NrCompartments; ++i) {
        const rep_Compartment& k = comp[static_cast<size_t>(i)];
        const double SAT = SoilHorizons[static_cast<size_t>(k.HorizonNr - 1)].SAT;
        const double bottom = top + k.Thickness;
        c.Brush.Color = ui::clSilver;
        // Silver reaches to saturation and navy is painted over it, so the silver left visible is
        // pore space without water.
        c.Rectangle(x(0.0), y(top), x(SAT), y(bottom));
        // Under the water table the compartment is saturated whatever its water content.
        const bool saturated = GroundwaterInProfile && top + k.Thickness / 2.0 >= GroundWaterDepth / 100.0;
        c.Brush.Color = ui::clNavy;
        c.Rectangle(x(0.0), y(top), x(saturated ? SAT : 100.0 * k.WaterContent), y(bottom));
        top = bottom;
    }

    const double step = Z <= 1.0 ? 0.1 : (Z <= 2.0 ? 0.2 : 0.5);
    c.Pen.Color = ui::clBlack;
    c.Pen.Style = ui::psDot;
    c.Brush.Style = ui::bsClear;
    c.Font.Color = ui::clWhite;
    // Stopping short of 0.98 Z drops the line that would fall on the bottom edge: a depth of 1.2 m
    // gives lines at 0.2 to 1.0 only.
    for (int k = 1; k * step < 0.98 * Z; ++k) {
        const double d = k * step;
        c.MoveTo(0, y(d));
        c.LineTo(W, y(d));
        const std::string label = rt::FormatReal(d, 5, 2) + " m  ";
        c.TextOut(RoundToInt(0.05 * W), y(d) - c.TextHeight(label) / 2, label);
    }
    c.Brush.Style = ui::bsSolid;

    c.Pen.Color = ui::clAqua;
    c.Pen.Style = ui::psSolid;
    c.Pen.Width = 3;
    c.MoveTo(x(100.0 * comp[0].WaterContent), 0);
    top = 0.0;
    int lastX = x(100.0 * comp[0].WaterContent);
    // Going to lastX at the compartment's top before going down draws the change between two
    // compartments as a horizontal step. The curve follows the stored water content even where the
    // bar was filled to SAT.
    for (int i = 0; i < NrCompartments && top < Z; ++i) {
        const rep_Compartment& k = comp[static_cast<size_t>(i)];
        lastX = x(100.0 * k.WaterContent);
        c.LineTo(lastX, y(top));
        c.LineTo(lastX, y(top + k.Thickness));
        top += k.Thickness;
    }
    c.LineTo(lastX, H);
    // Puts back the default pen, so that the width of 3 does not carry over to a later drawing on
    // this canvas.
    c.Pen = ui::TPen{};
}

void TUpdateSimForm::ShowWaterContentScale() {
    double largest = -1.0;
    for (int h = 0; h < SoilProfile.HorizonCount && h < MaxHorizons; ++h)
        largest = std::max(largest, SoilHorizons[static_cast<size_t>(h)].SAT);
    DrawWaterContentScale(largest < 0.0 ? 0 : RoundToInt(largest / 10.0), ImageScale1);
}

// Labels n tens starting from 0, so a largest SAT of 46 gives n = 5 and the marks 0 to 40.
void TUpdateSimForm::DrawWaterContentScale(int n, ui::Image& image) {
    image.Picture.Clear();
    ui::TCanvas& c = image.Canvas;
    const int W = image.Width, H = image.Height;
    c.Pen = ui::TPen{};
    c.Brush.Style = ui::bsSolid;
    c.Brush.Color = ui::clSilver;
    c.Rectangle(0, 0, W, H);
    c.Brush.Style = ui::bsClear;
    c.Font.Color = ui::clNavy;
    for (int k = 1; k <= n; ++k) {
        // The same mapping as x in DrawSoilWaterProfile; the two must change together for the
        // marks to fit the profile.
        const int x = RoundToInt(W / 4.0 + (3.0 * W / 4.0) * 10.0 * (k - 1) / 70.0);
        c.MoveTo(x, 0);
        c.LineTo(x, H);
        const std::string label = std::to_string(10 * (k - 1));
        c.TextOut(x - c.TextWidth(label) / 2, (H - c.TextHeight(label)) / 2, label);
    }
    c.Brush.Style = ui::bsSolid;
}

void TUpdateSimForm::PlotCanopyCoverChart(ui::Image& image) {
    image.Picture.Clear();
    ui::TCanvas& c = image.Canvas;
    const int W = image.Width, H = image.Height;
    c.Pen = ui::TPen{};
    c.Brush.Style = ui::bsSolid;
    c.Brush.Color = ui::clSilver;
    c.Rectangle(0, 0, W, H);
    if (ChartLastDay < ChartFirstDay) return;

    rep_CanopyChart chart;
    try {
        chart = CanopyChartOfRun(ChartFirstDay, ChartLastDay, ExchangeRunNr);
    } catch (const rt::InOutError& e) {
        // The chart stays empty; the values can still be revised.
        ui::MessageDlg(ui::Application::ExceptionText(e), ui::mtWarning, ui::mbOK);
        return;
    }
    const double dx = static_cast<double>(W) / chart.ChartDays;
    // Cover is a fraction here, and the 1.1 leaves room above full cover: with H = 110, 0 falls at
    // 110 and 1.0 at 10.
    auto y = [&](double cc) { return RoundToInt(H * (1.1 - cc) / 1.1); };
    // Each day a quadrilateral under the curve; only its top edge is drawn in the curve's colour.
    auto curve = [&](const std::vector<double>& values, ui::TColor pen) {
        c.Brush.Color = ui::clSilver;
        std::vector<ui::TPoint> top{{0, H}};
        int prevX = 0, prevY = H;
        for (size_t j = 0; j < values.size(); ++j) {
            const int x = RoundToInt(static_cast<double>(j + 1) * dx);
            const int yy = y(values[j]);
            c.Pen.Style = ui::psClear;
            c.Polygon({{prevX, H}, {x, H}, {x, yy}, {prevX, prevY}});
            top.push_back({x, yy});
            prevX = x;
            prevY = yy;
        }
        // The fill above cleared the pen style, so it must be solid again before the line is
        // drawn.
        c.Pen.Style = ui::psSolid;
        c.Pen.Color = pen;
        c.Pen.Width = 2;
        c.Polyline(top);
        c.Pen.Width = 1;
    };
    // The order matters: the silver under each curve hides what was drawn there before, so the
    // potential goes first and the simulated bars last.
    curve(chart.Potential, ui::clOlive);
    curve(chart.WithDecline, ui::clGray);
    c.Pen.Color = ui::clGreen;
    c.Brush.Color = ui::clLime;
    for (size_t n = 1; n <= chart.Simulated.size(); ++n) {
        // Bar n ends at the rounded x where bar n + 1 starts, which leaves no gap between days
        // even when dx is not whole.
        const int x0 = RoundToInt(static_cast<double>(n - 1) * dx),
                  x1 = RoundToInt(static_cast<double>(n) * dx);
        const int yy = y(chart.Simulated[n - 1]);
        c.Polygon({{x0, H}, {x1, H}, {x1, yy}, {x0, yy}});
    }
    c.Pen = ui::TPen{};
}
