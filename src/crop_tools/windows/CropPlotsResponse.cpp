// Single response curves of a crop: harvest index and biomass build-up, and stress coefficients.
#include "core/CropResponse.h"
#include "core/TempProcessing.h"
#include "crop_tools/windows/CropPlots.h"
#include "runtime/Numbers.h"
#include "ui/Controls.h"

#include <algorithm>
#include <cmath>

using namespace ui;
using namespace crop_plots;

namespace {

// Fills the image silver with a black frame in a pen of the given width.
void Frame(ui::Image& Image, int penWidth) {
    TCanvas& c = Image.Canvas;
    c.Pen.Width = penWidth;
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
    c.Brush.Color = clSilver;
    c.Brush.Style = bsSolid;
    Background(Image, Image.Width, Image.Height);
}

// Height of a stress coefficient, kept below the frame when it is (nearly) 1.
int KsY(double K, int h, double limit = 0.999, double drawnAs = 0.98) {
    if (K >= limit) K = drawnAs;
    return Rnd((1.0 - K) * h);
}

// The WP* of day d of a cycle with yield formation from day LF on: WPy % of it, reached gradually over
// the first third of yield formation.
double YieldFormationFactor(int d, int LF, int L1234, int WPy) {
    const int k = Rnd((L1234 - LF + 1) / 3.0);
    if (d < LF + k && k > 0) return 1.0 - (1.0 - WPy / 100.0) * (d - LF + 1) / k;
    return WPy / 100.0;
}

// The marker of the start of yield formation: a vertical line, a horizontal line at yLine to the right
// edge and the caption beside it.
void YieldFormationMarker(TCanvas& c, int x, int yLine, int xText, int w, int h) {
    c.MoveTo(x, 0);
    c.LineTo(x, h);
    c.MoveTo(x, yLine);
    c.LineTo(w, yLine);
    const int t = c.TextWidth(" (yield formation) ");
    // Half the caption's width above the line: near the top of a chart that would be above the chart,
    // where nobody sees it; it then starts at the top.
    // A caption that would run past the right edge is moved back into the chart.
    const std::string caption = " ( yield formation ) ";
    const int left = std::max(0, std::min(xText, w - c.TextWidth(caption)));
    c.TextOut(left, std::max(0, Rnd(yLine - t / 2.0)), caption);
}

} // namespace

void PlotHIBuildUp(ui::Image& Image, int FirstCropDay, const CanopyCycle& crop,
                   const GrowingTemperatures& temperatures, const PlotHarvestIndex& harvest,
                   const rep_EffectStress& Effects, int& EndPixel, int& HIReached) {
    const int L1234 = crop.L1234;
    const int LF = harvest.LF;
    const int HIo = harvest.HIo;
    const double dHIGiven = harvest.dHI;
    const int PlantingMethod = harvest.PlantingMethod;
    double dHI = dHIGiven;
    EndPixel = 0;
    bool firstTime = true;
    double CCxReached = 0.0;
    TCanvas& c = Image.Canvas;
    const int w = Image.Width;
    const int h = Image.Height;
    Frame(Image, 1);
    if (L1234 <= LF) {
        HIReached = 0;
        return;
    }

    int n = 1;
    while (HIo - 20 * n > 0)
        ++n;
    auto y = [&](double v) { return Rnd((1.0 - v / (20.0 * n)) * h); };
    auto x = [&](int d) { return Rnd(static_cast<double>(d) / (L1234 - LF) * w); };

    c.Brush.Color = clBlue;
    c.Pen.Color = clBlue;
    if ((Crop.CropKind == CropKindLeafy || Crop.CropKind == CropKindForage) &&
        PlantingMethod == PlantingRegrowth)
        dHI = 100.0;
    // Without a daily increase the harvest index is there at once, as for the fastest build-up.
    if (dHI > 99.0 || dHI <= 0.0) {
        c.Rectangle(0, h, w, y(HIo));
        return;
    }

    const int last = Rnd(HIo / dHI);
    // The degree-days up to each day, read once: a long temperature file is not walked again every day.
    const std::vector<int> sums =
        crop.CalendarDays
            ? std::vector<int>{}
            : CumulativeGDDOverDays(std::min(LF + last, L1234 - 1), FirstCropDay, temperatures.Tbase,
                                    temperatures.Tupper, temperatures.TminDefault, temperatures.TmaxDefault);
    int prevY = h;
    for (int d = 1; d <= last; ++d) {
        const int day = LF + d;
        const double sumGDD = !crop.CalendarDays && day < L1234 ? (day > 0 ? sums[day] : 0) : -9.0;
        const double cc = CanopyCoverNoWaterStress(
            crop, day, NoDelay, sumGDD, {.CGCred = Effects.CGCReduction, .CCxred = Effects.CCxReduction});
        CCxReached = std::max(CCxReached, cc);
        int percent = 0;
        const double HI = HIBuildUpOnDay(day, NoDelay, LF, HIo, HIReached, percent, PlantingMethod,
                                         ProgramSettings.CCThresholdHI, CCxReached, cc, dHI);
        if (firstTime && percent >= 100) {
            EndPixel = x(d - 1);
            firstTime = false;
        }
        const int yd = y(HI);
        DayPolygon(c, x(d - 1), x(d), h, prevY, yd);
        prevY = yd;
    }
    c.Rectangle(x(last), h, w, y(HIReached));
}

void PlotWaterProductivity(ui::Image& Image, const CanopyCycle& crop, const PlotProductivity& productivity) {
    CanopyCycle days = crop;
    days.CalendarDays = true;
    const int L1234 = crop.L1234;
    const int LF = productivity.LF;
    const double WPstar = productivity.WPstar;
    const int WPy = productivity.WPy;
    auto canopy = [&days](int d) { return CanopyCoverNoWaterStress(days, d, NoDelay, -9.0); };
    double S = 0.0;
    for (int d = 1; d <= L1234; ++d)
        S += canopy(d);

    TCanvas& c = Image.Canvas;
    const int w = Image.Width;
    const int h = Image.Height;
    Frame(Image, 1);

    // The bands between two water productivities: the line of WP* p meets the top at 35/p of the width.
    auto band = [&](double p, double q, TColor colour) {
        c.Pen.Color = clSilver;
        c.Pen.Width = 0;
        c.Brush.Color = colour;
        for (int i = 1; i <= 100; ++i) {
            const double r = i / 100.0;
            const int yi = r < 35.0 / p ? Rnd((1.0 - r / (35.0 / p)) * h) : 0;
            c.Rectangle(DayX(i - 1, w, 100), yi, DayX(i, w, 100), h);
        }
        c.Brush.Color = clSilver;
        c.Polygon({{0, h}, {Rnd(w * 35.0 / q), 0}, {w, 0}, {w, h}});
    };
    band(35.0, 30.0, clLime);
    band(20.0, 15.0, clYellow);

    c.Pen.Color = clNavy;
    c.Pen.Width = 1;
    c.Pen.Style = psDot;
    c.MoveTo(0, h);
    c.LineTo(w, Rnd((1.0 - WPstar / 35.0) * h));
    // Without any canopy there is no biomass to relate to it.
    if (S <= 0.0) return;

    c.Pen.Style = psSolid;
    c.Pen.Width = 3;
    c.MoveTo(0, h);
    double B = 0.0;
    double C = 0.0;
    for (int d = 1; d <= L1234; ++d) {
        const double cc = canopy(d);
        C += cc;
        double wp = WPstar;
        if (d >= LF && WPy != 100) {
            if (d == LF) {
                const TPoint back = c.PenPos();
                c.Pen.Width = 1;
                c.Font.Color = clNavy;
                YieldFormationMarker(c, Rnd(w * C / S), Rnd(0.8 * h), Rnd(w * (C + cc) / S), w, h);
                c.MoveTo(back.X, back.Y);
                c.Pen.Width = 4;
            }
            wp = YieldFormationFactor(d, LF, L1234, WPy) * WPstar;
        }
        B += cc * wp;
        c.LineTo(Rnd(w * C / S), Rnd(h - B / (35.0 * S) * h));
    }
}

void PlotFertilityResponse(int LevelA, int LevelB, ui::Image& Image, double Shape) {
    TCanvas& c = Image.Canvas;
    const int w = Image.Width;
    const int h = Image.Height;
    Frame(Image, 0);
    auto Ks = [Shape](double s) { return StressCoefficient(s, 0.0, 1.0, Shape); };
    c.Pen.Width = 6;
    c.MoveTo(0, 0);
    for (int i = 1; i <= 100; ++i)
        c.LineTo(DayX(i, w, 100), KsY(Ks(i / 100.0), h));

    c.Pen.Width = 1;
    const int xA = Rnd(LevelA / 100.0 * w);
    c.MoveTo(xA, 0);
    c.LineTo(xA, h);

    const double KsB = Ks(LevelB / 100.0);
    c.Pen.Color = clRed;
    c.Brush.Color = clRed;
    c.Rectangle(Rnd((LevelB - 1.5) / 100.0 * w), Rnd((1.0 - (KsB - 0.05)) * h),
                Rnd((LevelB + 1.5) / 100.0 * w), Rnd((1.0 - (KsB + 0.05)) * h));
}

void PlotFertilityWPResponse(ui::Image& Image, int WPy, int LF, double WPstar, int L1234, int WPReduction) {
    TCanvas& c = Image.Canvas;
    const int w = Image.Width;
    const int h = Image.Height;
    Frame(Image, 1);
    c.Pen.Style = psDot;
    c.MoveTo(0, h);
    c.LineTo(w, 0);
    if (L1234 <= 0) return;

    const double b = WPstar / L1234;
    // A crop without water productivity stays at the bottom.
    auto y = [&](double s) { return Rnd((1.0 - (WPstar > 0.0 ? s / WPstar : 0.0)) * h); };
    auto x = [&](int d) { return Rnd(static_cast<double>(w) * d / L1234); };
    // The day's term of the biomass; reduction: the multiplier for the fertility stress of the day.
    auto term = [&](int d, double reduction) {
        if (d < LF || WPy >= 100) return reduction * b;
        return reduction * YieldFormationFactor(d, LF, L1234, WPy) * b;
    };

    c.Pen.Style = psSolid;
    c.Pen.Color = clGray;
    c.Pen.Width = 2;
    c.MoveTo(0, h);
    double s = 0.0;
    for (int d = 1; d <= L1234; ++d) {
        if (d == LF && WPy < 100) {
            const TPoint back = c.PenPos();
            c.Pen.Width = 1;
            c.Pen.Style = psDot;
            c.Pen.Color = clBlack;
            c.Font.Color = clNavy;
            c.Font.Size = 8;
            YieldFormationMarker(c, Rnd(w * (d - 1.0) / L1234), Rnd(0.1 * h), Rnd(w * (d + 1.0) / L1234), w,
                                 h);
            c.MoveTo(back.X, back.Y);
            c.Pen.Color = clGray;
            c.Pen.Style = psSolid;
            c.Pen.Width = 2;
        }
        s += term(d, 1.0);
        c.LineTo(x(d), y(s));
    }

    c.Pen.Color = clNavy;
    c.MoveTo(0, h);
    s = 0.0;
    for (int d = 1; d <= L1234; ++d) {
        const double f = (static_cast<double>(d) / L1234) * (static_cast<double>(d) / L1234);
        s += term(d, 1.0 - f * WPReduction / 100.0);
        c.LineTo(x(d), y(s));
    }
}

void PlotHIAdjustment(ui::Image& Image, int nLeaf, int nSto, double PStomataUpper, double PExpansionUpper,
                      double PExpansionLower, double ShapeExpansion, double ShapeStomata, int HIo, double a,
                      double b, double& AxisTop) {
    // The scale reaches the largest harvest index: leaf expansion stopped (Ks 0) and stomata open.
    const double fLeafMax = LeafExpansionHIMultiplier(0.0, a);
    double T = CombineHIAdjustments(nLeaf, nSto, a, b, fLeafMax, 1.0) * HIo;
    if (T < 1.2 * HIo)
        T = 1.2 * HIo;
    else
        T = (rt::Int(T / 5.0) + 1.0) * 5.0;
    // A run takes no harvest index above the whole biomass: neither the scale nor a bar goes past it.
    T = HarvestIndexOfYield(T);
    AxisTop = T;

    TCanvas& c = Image.Canvas;
    const int w = Image.Width;
    const int h = Image.Height;
    Frame(Image, 0);
    c.Pen.Color = clNavy;
    c.Pen.Width = 1;
    c.Brush.Color = clBlue;
    // Without a harvest index there is no scale.
    if (T <= 0.0) return;
    int prevX = 0;
    for (int i = 0; i <= 100; ++i) {
        const double D = i / 100.0;
        const double KsLeaf = StressCoefficient(D, PExpansionUpper, PExpansionLower, ShapeExpansion);
        const double fLeaf = LeafExpansionHIMultiplier(KsLeaf, a);
        const double KsSto = StressCoefficient(D, PStomataUpper, 1.0, ShapeStomata);
        const double fSto = StomatalClosureHIMultiplier(KsSto, b);
        const double HI = HarvestIndexOfYield(CombineHIAdjustments(nLeaf, nSto, a, b, fLeaf, fSto) * HIo);
        const int x = DayX(i, w, 100);
        c.Rectangle(prevX, Rnd((T - HI) * h / T), x, h);
        prevX = x;
    }
}

void PlotWPAdaptation(ui::Image& Image, int LowestCO2, int HighestCO2, double WPstar, int SinkStrength) {
    TCanvas& c = Image.Canvas;
    const int w = Image.Width;
    const int h = Image.Height;
    Frame(Image, 1);
    if (HighestCO2 <= LowestCO2) return;
    auto y = [h](double f) { return Rnd((1.0 - (f - 0.8) / 0.8) * h); };
    auto x = [&](int co2) {
        return Rnd(static_cast<double>(co2 - LowestCO2) * w / (HighestCO2 - LowestCO2));
    };
    auto curve = [&](int sink, double wp) {
        c.MoveTo(0, y(CO2WaterProductivityFactor(sink, LowestCO2, wp)));
        for (int co2 = LowestCO2 + 1; co2 <= HighestCO2; ++co2)
            c.LineTo(x(co2), y(CO2WaterProductivityFactor(sink, co2, wp)));
    };
    c.Pen.Color = clNavy;
    c.Pen.Width = 1;
    c.Pen.Style = psDot;
    curve(100, 1.0);
    c.Pen.Style = psSolid;
    c.Pen.Width = 5;
    curve(SinkStrength, WPstar);
}

void PlotAerationStress(ui::Image& Image, int N) {
    TCanvas& c = Image.Canvas;
    const int w = Image.Width;
    const int h = Image.Height;
    Frame(Image, 1);
    c.Pen.Width = 6;
    c.MoveTo(0, h);
    c.LineTo(Rnd(static_cast<double>(w) * N / 36), Rnd(0.01 * h));
    c.LineTo(w, Rnd(0.01 * h));
}

namespace {

// A pollination or transpiration response as a black line: the temperature (or degrees) runs in steps of
// 0.1 from `from` (at x0) over `steps` steps towards `to`.
template <class CoefficientOf>
void TemperatureCurve(ui::Image& Image, int penWidth, double from, double to, int x0, int steps,
                      CoefficientOf K) {
    TCanvas& c = Image.Canvas;
    const int w = Image.Width;
    const int h = Image.Height;
    Frame(Image, 0);
    c.Pen.Width = penWidth;
    c.MoveTo(x0, h);
    const double dir = to > from ? 1.0 : -1.0;
    const double lowest = std::min(from, to);
    const double span = std::abs(to - from);
    for (int k = 1; k <= steps; ++k) {
        const double T = from + dir * k / 10.0;
        c.LineTo(Rnd((T - lowest) * w / span), KsY(K(T), h, 0.98, 0.98));
    }
}

// Steps of 0.1 from `from` until the first one at or beyond `to`.
int TenthSteps(double from, double to) {
    return static_cast<int>(std::ceil(std::abs(to - from) * 10.0 - 1e-9));
}

} // namespace

void PlotPollinationColdStress(ui::Image& Image, int T0, int T1) {
    const double top = T1 + 2.4;
    if (top <= T0) {
        // A scale without width: nothing to draw on.
        Frame(Image, 0);
        return;
    }
    TemperatureCurve(Image, 4, T0, top, 0, TenthSteps(T0, top),
                     [&](double T) { return TemperatureStressCoefficient(T0, T1, T); });
}

void PlotPollinationHeatStress(ui::Image& Image, int T0, int T1) {
    const double bottom = T1 - 2.4;
    if (bottom >= T0) {
        Frame(Image, 0);
        return;
    }
    TemperatureCurve(Image, 4, T0, bottom, Image.Width, TenthSteps(T0, bottom),
                     [&](double T) { return TemperatureStressCoefficient(T0, T1, T); });
}

void PlotTranspirationColdStress(ui::Image& Image, double G) {
    TemperatureCurve(Image, 4, 0.0, 20.0, 0, 200,
                     [G](double g) { return TemperatureStressCoefficient(0.0, G, g); });
}

void PlotSalinityStress(ui::Image& Image, int ECeLower, int ECeUpper, int ECeMax, double Shape) {
    TCanvas& c = Image.Canvas;
    const int w = Image.Width;
    const int h = Image.Height;
    Frame(Image, 0);
    const bool valid = ECeLower != -9 && ECeUpper != -9 && ECeLower < ECeUpper;
    c.Pen.Width = 6;
    c.MoveTo(0, 0);
    for (int i = 1; i <= 100; ++i) {
        const double ECe = i / 100.0 * ECeMax;
        c.LineTo(DayX(i, w, 100), KsY(SalinityStressCoefficient(valid, ECeLower, ECeUpper, ECe, Shape), h));
    }
}

double PlotSalinityEffects(ui::Image& Image, const PlotStomatalSalinity& crop, const PlotSalineSoil& soil,
                           double p) {
    const int ECeLower = crop.ECeLower, ECeUpper = crop.ECeUpper, ResponseECsw = crop.ResponseECsw;
    const double PExpansion = crop.PExpansion, PStomata = crop.PStomata, PLower = crop.PLower,
                 ShapeStomata = crop.ShapeStomata;
    const double ECe = soil.ECe, SAT = soil.SAT, FC = soil.FC, WP = soil.WP;
    TCanvas& c = Image.Canvas;
    const int w = Image.Width;
    const int h = Image.Height;
    Frame(Image, 0);
    auto Ks = [&](double D) { return StressCoefficient(D, PStomata, PLower, ShapeStomata); };
    c.Pen.Color = clGray;
    c.Pen.Width = 4;
    c.MoveTo(0, 0);
    for (int i = 1; i <= 100; ++i)
        c.LineTo(DayX(i, w, 100), KsY(Ks(i / 100.0), h));

    double DStar = 1.0;
    const double limit = 1.0 - rt::Round(100.0 * p) / 100.0 - 0.05;
    c.Pen.Color = clNavy;
    c.MoveTo(0, Rnd(h * p));
    for (int i = 1; i <= 100; ++i) {
        const double D = i / 100.0;
        double K = Ks(D);
        if (ECe > 0.0) {
            const double K1 = (1.0 - p) * Ks(D);
            K = K1;
            if (ResponseECsw >= 1) {
                // Soil water that holds nothing (no water left at this depletion) closes the stomata.
                const double water = FC - (FC - WP) * D;
                if (FC <= 0.0 || water <= 0.0) {
                    K = 0.0;
                } else {
                    const double ECswFC = ECe * SAT / FC;
                    const double ECsw = ECe * SAT / water;
                    K = StomatalSalinityCoefficient({.ECn = ECeLower,
                                                     .ECx = ECeUpper,
                                                     .ResponseECsw = ResponseECsw,
                                                     .a = crop.b0,
                                                     .b = crop.b1,
                                                     .c = crop.b2},
                                                    {.ECe = ECe, .ECsw = ECsw, .ECswFC = ECswFC, .KsSalt = D},
                                                    K1);
                }
            }
        }
        if (DStar > 0.999) {
            if (D >= PExpansion)
                DStar = PExpansion;
            else if (rt::Round(100.0 * K) / 100.0 < limit)
                DStar = std::max(D - 0.02, 0.0);
        }
        if (ECe >= ECeUpper - 0.0001) DStar = 0.0;
        c.LineTo(DayX(i, w, 100), Rnd((1.0 - std::max(K, 0.02)) * h));
    }

    c.Pen.Width = 1;
    c.Pen.Style = psDot;
    const int xSto = Rnd(w * PStomata);
    c.MoveTo(xSto, 0);
    c.LineTo(xSto, h);
    c.Pen.Style = psSolid;
    return DStar;
}

void PlotRootExtraction(ui::Image& Image, double A, double B, double C, double r) {
    TCanvas& c = Image.Canvas;
    const int w = Image.Width;
    const int h = Image.Height;
    Frame(Image, 0);
    const int y0 = Rnd(h * r);
    c.Rectangle(0, y0, w, h);

    const double Sb = B * C;
    double S;
    if (Sb < A)
        S = 1.1 * A;
    else
        S = Sb < 0.06 ? 1.1 * Sb : 0.066;
    // No extraction at all: the profile stays on the left edge.
    auto x = [&](double v) { return S > 0.0 ? Rnd(std::min(v, 0.06) / S * w) : 0; };

    c.Brush.Color = clBlue;
    c.Pen.Color = clBlue;
    int xPrev = x(A);
    for (int i = 1; i <= 20; ++i) {
        const int xi = x(Sb + (A - Sb) * (1.0 - i / 20.0));
        const int yTop = Rnd(y0 * (i - 1) / 20.0);
        const int yBottom = Rnd(y0 * i / 20.0);
        c.Polygon({{xPrev, yTop}, {xi, yBottom}, {0, yBottom}, {0, yTop}});
        xPrev = xi;
    }

    c.Pen.Color = clBlack;
    c.Pen.Style = psDot;
    c.Pen.Width = 1;
    for (int k = 1; k <= 3; ++k) {
        const int y = Rnd(h * r * k / 4.0);
        c.MoveTo(0, y);
        c.LineTo(w, y);
    }
    c.Pen.Style = psSolid;
}

void LayOutReferenceRootZone(const ReferenceRootZone& z, int left, int top) {
    z.Zone.SetBounds(left, top, 90, 100);
    z.Depth.Pen.Color = z.Depth.Brush.Color = clSilver;
    z.Reach.Pen.Color = z.Reach.Brush.Color = clNavy;
    z.Limit.Pen.Color = z.Limit.Brush.Color = clMaroon;
    z.Depth.SetBounds(z.Zone.Left + z.Zone.Width + 6, z.Zone.Top, 8, z.Zone.Height);
    z.Reach.SetBounds(z.Depth.Left, z.Depth.Top, z.Depth.Width, z.Depth.Height);
    z.Limit.SetBounds(z.Zone.Left - 4, z.Zone.Top, z.Depth.Left + z.Depth.Width - z.Zone.Left + 8, 2);
    z.LimitText.Left = z.Depth.Left + z.Depth.Width + 8;
    z.LimitText.Font.Color = clMaroon;
    z.ZmaxText.Font.Size = 8;
    z.ZmaxText.SetCaption("Zmax");
    z.Zone.Picture.Clear();
    TCanvas& k = z.Zone.Canvas;
    k.Brush.Color = RGB(150, 100, 60);
    k.Pen.Color = clBlack;
    k.Rectangle(0, 0, z.Zone.Width, z.Zone.Height);
    // The root zone as a wedge narrowing to Zmax.
    k.Brush.Color = k.Pen.Color = clOlive;
    k.Polygon({{10, 0}, {z.Zone.Width - 10, 0}, {z.Zone.Width / 2, z.Zone.Height - 1}});
}

void MarkRootZoneLimit(const ReferenceRootZone& z, double depth, double Zmax) {
    z.LimitText.SetCaption(" " + rt::Trim(rt::FormatReal(depth, 6, 2)) + " m");
    const double y = (Zmax > 0 ? depth / Zmax : 1.0) * z.Zone.Height + z.Zone.Top;
    z.Limit.Top = static_cast<int>(rt::Round(y));
    z.LimitText.Top = static_cast<int>(rt::Round(y - z.LimitText.Height / 2.0));
    z.Reach.Height = std::max(1, static_cast<int>(rt::Round(y - z.Depth.Top)));
    z.ZmaxText.Left = z.LimitText.Left;
    z.ZmaxText.Top = z.Zone.Top + z.Zone.Height - z.ZmaxText.Height + 2;
    // "Zmax" gives way to the depth when the limit lies near the foot of the zone.
    z.ZmaxText.Visible = z.LimitText.Top + z.LimitText.Height < z.ZmaxText.Top;
}
