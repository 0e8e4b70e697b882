// Cuttings and self-thinning plots of perennial forage crops.
#include "core/CropResponse.h"
#include "core/Fertility.h"
#include "crop_tools/windows/CropPlots.h"
#include "runtime/Numbers.h"
#include "ui/Controls.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace ui;
using namespace crop_plots;

namespace {

// A generic canopy (CCo 0.1, CCx 0.7, CGC 0.14, CDC 0.128 per day, senescence from day 90 to maturity at
// day 100) that stands for any crop in the cuttings plot.
double GenericCanopy(int t) {
    // Built once on the first call and reused, since the plot asks for this curve once per step.
    static const CanopyCycle generic{.L0 = 0,
                                     .L123 = 90,
                                     .L1234 = 100,
                                     .CCo = 0.1,
                                     .CCx = 0.7,
                                     .CGC = 0.14,
                                     .CDC = 0.128,
                                     .CalendarDays = true};
    return CanopyCoverNoWaterStress(generic, t, NoDelay, 0.0);
}

// The day of the generic curve at which regrowth starts from the cover left after a cutting.
int RegrowthStart(int CCleftPercent, double CCo, double CCx) {
    // The cover is first mapped from CCo..CCx onto the generic 0.1..0.7, then the growth curve is
    // inverted. Up to half of 0.7 the curve is 0.1 exp(0.14 t), above it 0.7 - 1.225 exp(-0.14 t);
    // both give the same day at 0.35. With 25 % left, CCo 0.05 and CCx 0.85, x is 0.25 and t =
    // ln(2.5) / 0.14 = 6.5, so day 7.
    const double left = CCleftPercent * 0.01;
    // These two exits keep the logarithms within their domain and also catch CCo equal to CCx,
    // which would divide by zero below. Day 55 as the latest start leaves 30 days of regrowth
    // ending on day 85, before senescence begins on day 90.
    if (left >= CCx) return 55;
    if (left <= CCo) return 2;
    const double x = (left - CCo) * 0.6 / (CCx - CCo) + 0.1;
    const double t = x <= 0.35 ? std::log(x / 0.1) / 0.14 : std::log(1.225 / (0.7 - x)) / 0.14;
    return std::clamp(Rnd(t), 2, 55);
}

// The year in which the straight decline of the stand reaches 0, as an x on an axis of NrYears years.
int EndOfStandX(int Y90, double Shape, int width, int NrYears) {
    // With Shape 0 the power is 1 and the end falls in year Y90: Y90 4 on 10 years and 200 pixels
    // gives x = 80.
    return Rnd((std::pow(10.0, Shape) * (Y90 - 1) + 1.0) * width / NrYears);
}

} // namespace

void PlotCuttings(int CCleftPercent, ui::Image& Image, double CCo, double CCx) {
    const int r = RegrowthStart(CCleftPercent, CCo, CCx);
    TCanvas& c = Image.Canvas;
    const int w = Image.Width;
    const int h = Image.Height;
    c.Pen.Width = 0;
    c.Pen.Color = clSilver;
    c.Pen.Style = psSolid;
    c.Brush.Color = clSilver;
    c.Brush.Style = bsSolid;
    Background(Image, w, h);

    // The scale top is 0.8, so the generic maximum of 0.7 stays an eighth of the height below the
    // upper edge.
    auto y = [h](double v) { return Rnd((0.8 - v) * h / 0.8); };
    auto paint = [&c](TColor colour) {
        c.Pen.Color = colour;
        c.Brush.Color = colour;
    };
    // Day 10 is the left side of the first polygon, whose right side is day 11.
    int prevY = y(GenericCanopy(10));
    // Steps 1-20 show days 10 to 30 of the curve, steps 21-50 a regrowth of 30 days from r, and
    // steps 51-70 a second one of 20 days.
    for (int k = 1; k <= 70; ++k) {
        if (k == 1 || k == 65) paint(clGray);
        if (k == 6) paint(clGreen);
        int t;
        if (k <= 20) {
            t = 10 + k;
        } else if (k <= 50) {
            // Restarting the left height at day r gives the vertical drop of the cutting;
            // otherwise the polygon would slope down from the uncut canopy.
            if (k == 21) prevY = y(GenericCanopy(r));
            t = r + k - 20;
        } else {
            if (k == 51) prevY = y(GenericCanopy(r));
            t = r + k - 50;
        }
        const int yk = y(GenericCanopy(t));
        DayPolygon(c, DayX(k - 1, w, 70), DayX(k, w, 70), h, prevY, yk);
        prevY = yk;
    }
}

void PlotSelfThinningCanopy(ui::Image& Image, int NrYears, int Y90, double Shape) {
    TCanvas& c = Image.Canvas;
    const int w = Image.Width;
    const int h = Image.Height;
    c.Pen.Width = 1;
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
    c.Brush.Color = clSilver;
    c.Brush.Style = bsSolid;
    Background(Image, w, h);

    c.Pen.Color = clYellow;
    c.Pen.Width = 2;
    c.MoveTo(0, Rnd(0.1 * h));
    c.LineTo(w, Rnd(0.1 * h));

    c.Pen.Width = 1;
    c.Pen.Color = clGreen;
    c.Brush.Color = clGreen;
    int prevX = 0;
    int prevY = 0;
    // Year 1 is the full cover at the left edge, so drawing starts at year 2. A single year skips
    // the loop and with it the division by NrYears - 1.
    for (int j = 2; j <= NrYears; ++j) {
        int x = Rnd(static_cast<double>(j - 1) / (NrYears - 1) * w);
        double f = SelfThinningCCxFactor(j, Y90, Shape);
        int y;
        // Once no cover is left, the outline closes on the bottom edge at the end of the stand.
        // Further years without cover land on the same point and add no area.
        if (f <= 0.0) {
            y = h;
            x = EndOfStandX(Y90, Shape, w, NrYears);
        } else {
            f = std::min(f, 0.995);
            y = Rnd((1.0 - f) * h);
        }
        c.Polygon({{prevX, h}, {x, h}, {x, y}, {prevX, prevY}});
        prevX = x;
        prevY = y;
    }

    // Drawn last so that the lime triangle lies over the green curve.
    if (Y90 > 0 && NrYears >= 1) {
        c.Pen.Color = clLime;
        c.Brush.Color = clLime;
        c.Polygon({{0, 0}, {EndOfStandX(Y90, Shape, w, NrYears), h}, {0, h}});
    }
}

namespace {

// The run's curve of storage and of remobilisation at r (0..1): from 0 to 1, steeply at first.
double StorageShare(double r) {
    return ShapeCurve(r, AssimilateTransferShape);
}

void GreenBars(ui::Image& im) {
    SilverBackground(im, im.Width, im.Height);
    // The colours must follow the background, which sets its own silver fill and black frame.
    im.Canvas.Pen.Color = clGreen;
    im.Canvas.Brush.Color = clGreen;
}

} // namespace

void PlotAssimilateStorage(ui::Image& Image, int StoredPercent) {
    GreenBars(Image);
    int x0 = 0;
    for (int i = 1; i <= 100; ++i) {
        const int x1 = Rnd(Image.Width * i / 100.0);
        // Depth is measured down from the top: 60 % stored on a height of 200 reaches y = 120 at
        // the last step, where the share is 1.
        const int y = Rnd(Image.Height * StoredPercent * StorageShare(i / 100.0) / 100);
        if (y > 0) Image.Canvas.Rectangle(x0, 0, x1, y);
        x0 = x1;
    }
}

void PlotAssimilateMobilisation(ui::Image& Image, int StoredPercent, int MobilizedPercent) {
    GreenBars(Image);
    // Storing 60 % and mobilising 50 % of it gives 0.3, so the curve ends at 30 % of the width.
    const double f = StoredPercent / 100.0 * MobilizedPercent / 100.0;
    int x0 = 0;
    for (int i = 1; i <= 100; ++i) {
        const int x1 = Rnd(Image.Width * i / 100.0 * f);
        // The share is read backwards, from nearly 1 down to 0, which turns the rising storage
        // curve into a falling one.
        const int y = Rnd(Image.Height * StorageShare(1 - i / 100.0));
        // On a narrow curve several steps round to the same pixel; those are skipped, and a
        // fraction of 0 draws no bars.
        if (y > 0 && x1 > x0) Image.Canvas.Rectangle(x0, 0, x1, y);
        x0 = x1;
    }
}

void PlotRelativeBiomassBars(ui::Image& Image, const std::vector<double>& Ratios, int ReferenceLevel) {
    TCanvas& c = Image.Canvas;
    const int w = Image.Width;
    const int h = Image.Height;
    c.Pen.Width = 1;
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
    c.Brush.Color = clSilver;
    c.Brush.Style = bsSolid;
    Background(Image, w, h);

    c.Pen.Color = clYellow;
    c.Pen.Width = 2;
    const int yRef = Rnd((100.0 - ReferenceLevel) * h / 100.0);
    c.MoveTo(0, yRef);
    c.LineTo(w, yRef);
    c.Pen.Width = 1;
    c.Pen.Color = clBlack;
    c.Brush.Color = clGreen;
    // An empty list leaves just the background and the reference line, and DayX is never called
    // with n = 0.
    const int n = static_cast<int>(Ratios.size());
    for (int j = 1; j <= n; ++j) {
        // A ratio of exactly 0 draws nothing, unlike a negative one. Ratios above 0.995 are cut
        // there, so 1.2 looks the same as 1.0. Bars that rise past the reference level cover its
        // line, which is drawn before them.
        const double r = Ratios[j - 1];
        if (r < 0.0) // the stand is gone: a thin bar at the bottom
            c.Rectangle(DayX(j - 1, w, n), h, DayX(j, w, n), Rnd(0.99 * h));
        else if (r > 0.0)
            c.Rectangle(DayX(j - 1, w, n), h, DayX(j, w, n), Rnd((1.0 - std::min(r, 0.995)) * h));
    }
}
