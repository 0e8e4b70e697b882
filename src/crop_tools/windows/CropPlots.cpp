#include "crop_tools/windows/CropPlots.h"

#include "core/CropResponse.h"
#include "core/CropTimings.h"
#include "core/Fertility.h"
#include "core/FieldCanopy.h"
#include "core/RootExpansion.h"
#include "core/SoilFile.h"
#include "core/TempProcessing.h"
#include "crop_tools/CanopyPlotTrace.h"
#include "runtime/Numbers.h"
#include "ui/Controls.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace ui;

namespace crop_plots {

int Rnd(double x) {
    return static_cast<int>(rt::Round(x));
}

// End of day (or step) i of a plot over n of them.
int DayX(int i, int width, int n) {
    return Rnd(static_cast<double>(i) * width / n);
}

// Fills the whole image with the brush in the current pen. What was drawn before is hidden by it, so a
// solid fill also starts the display list afresh (a chart redrawn on every edit does not pile up).
void Background(ui::Image& image, int width, int height) {
    TCanvas& c = image.Canvas;
    if (c.Brush.Style == bsSolid && image.Picture.FileName.empty()) image.Picture.Ops.clear();
    c.Rectangle(0, 0, width, height);
}

// The usual start of a plot: silver with a black frame of one pixel.
void SilverBackground(ui::Image& image, int width, int height) {
    TCanvas& c = image.Canvas;
    c.Pen.Width = 0;
    c.Pen.Color = clBlack;
    c.Brush.Color = clSilver;
    Background(image, width, height);
}

void DayPolygon(TCanvas& c, int x0, int x1, int height, int y0, int y1) {
    c.Polygon({{x0, height}, {x1, height}, {x1, y1}, {x0, y0}});
}

void DrawEffectArrow(ui::Image& image, bool up, TColor colour) {
    image.Picture.Clear();
    TCanvas& c = image.Canvas;
    const int w = image.Width, h = image.Height;
    c.Brush = {colour, ui::bsSolid};
    c.Pen = {colour, 1, ui::psSolid};
    const int tip = up ? 1 : h - 1, base = h / 2;
    c.Polygon({{w / 2, tip}, {w - 2, base}, {1, base}});
    c.Rectangle(w / 2 - 3, up ? base : 1, w / 2 + 3, up ? h - 1 : base);
}

void DrawNotConsideredCross(ui::Image& image) {
    image.Picture.Clear();
    TCanvas& c = image.Canvas;
    c.Pen = {clGray, 3, ui::psSolid};
    c.MoveTo(3, 3);
    c.LineTo(image.Width - 3, image.Height - 3);
    c.MoveTo(image.Width - 3, 3);
    c.LineTo(3, image.Height - 3);
}

void DrawFlowArrow(ui::Image& image, ui::TColor colour) {
    ui::TCanvas& c = image.Canvas;
    const int w = image.Width, h = image.Height, mid = h / 2;
    c.Brush.Color = ui::clBtnFace;
    c.Brush.Style = ui::bsSolid;
    c.FillRect({0, 0, w, h});
    c.Pen.Color = colour;
    c.Pen.Width = 1;
    c.Brush.Color = colour;
    c.Brush.Style = ui::bsSolid;
    c.Polygon({{0, mid - 3},
               {w - 12, mid - 3},
               {w - 12, 0},
               {w - 1, mid},
               {w - 12, h - 1},
               {w - 12, mid + 3},
               {0, mid + 3}});
}

void DrawBlockedFlowArrow(ui::Image& image) {
    DrawFlowArrow(image, ui::clGray);
    ui::TCanvas& c = image.Canvas;
    const int w = image.Width, h = image.Height, x0 = w / 2 - h / 2;
    c.Pen.Color = ui::clRed;
    c.Pen.Width = 3;
    c.MoveTo(x0, 0);
    c.LineTo(x0 + h, h);
    c.MoveTo(x0, h);
    c.LineTo(x0 + h, 0);
}

} // namespace crop_plots

using namespace crop_plots;

namespace {

// Canopy cover on the scale of the canopy plots (top 1.1, so that full cover stays below the edge).
int CanopyY(double cc, int height) {
    return Rnd((1.1 - cc) * height / 1.1);
}

// The canopy cover of a plotted day without water stress, with the reductions of CGC and CCx of effects.
double CoverWithoutWaterStress(const CanopyCycle& k, const PlotDay& day, const rep_EffectStress& effects) {
    return CanopyCoverNoWaterStress(k, day.t, NoDelay, day.dd,
                                    {.CGCred = effects.CGCReduction, .CCxred = effects.CCxReduction});
}

// The canopy of the cycle with CCo multiplied by fCCo, and CCx by fCCx with the decline that goes with it.
CanopyCycle ScaledCanopy(const CanopyCycle& crop, double fCCo, double fCCx) {
    CanopyCycle k = CanopyWithWeeds(crop, fCCx);
    k.CCo = crop.CCo * fCCo;
    return k;
}

// The decline of the canopy under the fertility stress of a plot.
CanopyDecline DeclineOf(const PlotFertility& f) {
    return {.L12SF = f.L12SF,
            .GDDL12SF = f.GDDL12SF,
            .CGCred = f.Effects.CGCReduction,
            .CCxred = f.Effects.CCxReduction,
            .dec = f.Effects.CCDecline,
            .r = f.Ratio};
}

// No fertility stress: full canopy when the crop reaches it, nothing reduced.
CanopyDecline NoDecline(const CanopyCycle& crop) {
    return {.L12SF = crop.L12, .GDDL12SF = crop.GDDL12};
}

// Draws a canopy series as filled daily polygons: prev starts at `startY` and is replaced by y(C0) on the
// day the canopy starts.
template <class CoverOfDay, class BrushOfDay>
void FillCanopy(TCanvas& c, int width, int height, const std::vector<PlotDay>& days, int n, int startY,
                double C0, CoverOfDay cover, BrushOfDay brush) {
    int prevY = startY;
    for (int i = 1; i <= n; ++i) {
        if (days[i].canopyStarts) prevY = CanopyY(C0, height);
        const int y = CanopyY(cover(i), height);
        brush(i);
        DayPolygon(c, DayX(i - 1, width, n), DayX(i, width, n), height, prevY, y);
        prevY = y;
    }
}

// Yellow hatching of the senescence period: from X1 to the right edge, up to the height of CCx.
void SenescenceHatch(TCanvas& c, int width, int height, int X1, int xb, double CCx) {
    const int ytop = CanopyY(CCx, height);
    c.Pen.Color = clYellow;
    c.Brush.Color = clSilver;
    c.Rectangle(X1, height, width, ytop);
    // On a very narrow image the spacing would round to 0 and never reach the edge.
    const int spacing = std::max(1, Rnd(width / 30.0));
    int xt = X1;
    while (xb < width) {
        c.MoveTo(xb, height);
        c.LineTo(xt, ytop);
        xb += spacing;
        xt += spacing;
    }
    c.Pen.Color = clSilver;
    c.Rectangle(0, 0, X1, height);
    c.Pen.Color = clBlack;
    c.MoveTo(0, height);
    c.LineTo(0, 0);
    c.LineTo(width, 0);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Time axis
// ---------------------------------------------------------------------------------------------------

void PlotTimeAxis(ui::Image& Image, int Length) {
    TCanvas& c = Image.Canvas;
    const int w = Image.Width;
    const int h = Image.Height;
    c.Brush.Color = clSilver;
    Background(Image, w, h);
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    c.Font.Size = 8;
    c.Font.Color = clBlack;
    if (Length <= 0) return;

    double x = 1.0;
    while (rt::Round(100.0 * x) < Length)
        x += x < 2.9 ? 0.5 : 1.0;
    int step = Rnd(10.0 * x);
    // On a narrow strip the steps widen until each value fits between its tick and the one before.
    if (w > 0)
        while (static_cast<long long>(w) * step <
               static_cast<long long>(Length) * (c.TextWidth(rt::IntToStr(Length + step)) + 4))
            step *= 2;
    int position = 0;
    int freeFrom = 0; // first pixel right of the last value written
    do {
        position += step;
        const int X = Rnd(static_cast<double>(static_cast<long long>(w) * position) / Length);
        c.MoveTo(X, 0);
        c.LineTo(X, h);
        // A value ends just left of its tick, so the tick never crosses its digits; one at the right end
        // is moved in rather than cut by the edge, and left out should that run it into the one before:
        // two touching values read as one number.
        const std::string text = rt::IntToStr(position);
        const int width = c.TextWidth(text);
        const int left = std::min(X - 2 - width, w - width);
        if (left >= freeFrom) {
            c.TextOut(left, Rnd(0.1 * h), text);
            freeFrom = left + width + 4;
        }
    } while (position + step < Length);
}

// ---------------------------------------------------------------------------------------------------
// Canopy cover development
// ---------------------------------------------------------------------------------------------------

void PlotCanopyDevelopment(ui::Image& Image, const CanopyCycle& crop, const GrowingTemperatures& temperatures,
                           bool NoSenescenceHatch, const rep_EffectStress& Effects) {
    const auto& [DaysToCCini, GDDaysToCCini, L0, L12, L123, L1234, GDDL0, GDDL12, GDDL123, GDDL1234, CCo, CCx,
                 CGC, GDDCGC, CDC, GDDCDC, CalendarDays] = crop;
    CanopyPlotTrace trace(crop);

    TCanvas& c = Image.Canvas;
    const int w = Image.Width;
    const int h = Image.Height;
    SilverBackground(Image, w, h);
    if (L1234 > L123 && L1234 > 0 && !NoSenescenceHatch)
        SenescenceHatch(c, w, h, Rnd(static_cast<double>(w) * L123 / L1234), Rnd(w * (L0 / 2.0) / L1234),
                        CCx);

    const CropClock clock(crop);
    if (L1234 <= 0) {
        trace.Close();
        return;
    }
    const std::vector<double> gd = CycleDegrees(CalendarDays, L1234, temperatures);
    const std::vector<PlotDay> days = clock.Walk(gd, L1234);
    const double C0 = CanopyCoverFertilityStress(crop, NoDecline(crop), 1.0, NoDelay);

    c.Pen.Color = clGreen;
    c.Brush.Color = clGreen;
    auto cover = [&](int i) { return CoverWithoutWaterStress(crop, days[i], Effects); };
    FillCanopy(c, w, h, days, L1234, h, C0, cover, [](int) {});

    for (int i = 1; i <= L1234; ++i)
        trace.WriteDay(i, cover(i), days[i]);
    trace.Close();
}

// ---------------------------------------------------------------------------------------------------
// Evaporation and transpiration coefficients
// ---------------------------------------------------------------------------------------------------

namespace {

struct CoefficientInputs {
    const CanopyCycle& crop;
    const CropTranspiration& transpiration;
    const GrowingTemperatures& temperatures;
    PlotMulches mulches;
    const PlotFertility& fertility;
};

struct CoefficientSeries {
    std::vector<PlotDay> days;
    std::vector<double> CC, E, Tr; // per day, index 0 unused
    double C0 = 0.0;
    double E0 = 0.0;
    double Tr0 = 0.0;
    double MulchFactor = 1.0;
};

// Sets the cap on soil evaporation for the time of the drawing and gives back the run's own setting,
// also when the drawing fails: a drawing in the middle of a run leaves the run as it was.
class EvaporationCapWhilePlotting {
public:
    EvaporationCapWhilePlotting() : was_(Simulation.LimitSoilEvaporation) {
        Simulation.LimitSoilEvaporation = true;
    }
    ~EvaporationCapWhilePlotting() { Simulation.LimitSoilEvaporation = was_; }
    EvaporationCapWhilePlotting(const EvaporationCapWhilePlotting&) = delete;
    EvaporationCapWhilePlotting& operator=(const EvaporationCapWhilePlotting&) = delete;

private:
    bool was_;
};

CoefficientSeries ComputeCoefficients(const CoefficientInputs& p) {
    const CanopyCycle& k = p.crop;
    const CropTranspiration& tr = p.transpiration;
    const PlotFertility& f = p.fertility;
    CoefficientSeries s;
    const double CCxReduced = k.CCx * (1.0 - f.Effects.CCxReduction / 100.0);
    const double dec = f.Effects.CCDecline;
    s.MulchFactor = 1.0 - p.mulches.Cover / 100.0 * p.mulches.Effect / 100.0;

    auto potential = [&](int t, double cc, double ccMax, double ccxW, double& E, double& Tr) {
        const PotentialET et = DeterminePotentialET(k, tr,
                                                    {.CropAge = t,
                                                     .CC = cc,
                                                     .CCxAdjusted = ccxW,
                                                     .CCxReached = ccMax,
                                                     .ETo = 1.0,
                                                     .CO2 = ReferenceCO2},
                                                    NoDelay);
        Tr = et.Trx;
        E = et.Ex * s.MulchFactor;
    };

    const CanopyDecline decline = DeclineOf(f);
    int t0 = -9;
    if (k.DaysToCCini != 0) {
        s.C0 = CanopyCoverFertilityStress(k, decline, 1.0, NoDelay);
        if (k.DaysToCCini != -9) t0 = k.DaysToCCini + k.L0;
    } else {
        s.C0 = k.L0 != 0 ? 0.0 : k.CCo;
    }
    if (s.C0 != 0.0) potential(t0, s.C0, s.C0, f.Level != 0 ? CCxReduced : k.CCx, s.E0, s.Tr0);

    const CropClock clock(k, true);
    const int n = std::max(k.L1234, 0);
    s.CC.assign(n + 1, 0.0);
    s.E.assign(n + 1, 0.0);
    s.Tr.assign(n + 1, 0.0);
    if (n == 0) return s;
    s.days = clock.Walk(CycleDegrees(k.CalendarDays, n, p.temperatures), n);

    double ccMax = 0.0;
    for (int i = 1; i <= n; ++i) {
        const int t = s.days[i].t;
        const double dd = s.days[i].dd;
        const double cc = std::max(0.0, CanopyCoverWithDecline(k, decline, t, NoDelay, dd));
        ccMax = std::max(ccMax, cc);
        const bool beforeFull = k.CalendarDays ? t <= f.L12SF : dd <= f.GDDL12SF;
        const bool beforeSenescence = k.CalendarDays ? t < k.L123 : dd < k.GDDL123;
        double ccxW;
        if (beforeFull)
            ccxW = CCxReduced;
        else if (beforeSenescence)
            ccxW = cc;
        else if (k.CalendarDays)
            ccxW = CCxReduced - dec / 100.0 * (k.L123 - f.L12SF);
        else
            ccxW = CCxReduced - f.Ratio * dec / 100.0 * (k.GDDL123 - f.GDDL12SF);
        ccxW = std::max(ccxW, 0.0);
        s.CC[i] = cc;
        potential(t, cc, ccMax, ccxW, s.E[i], s.Tr[i]);
    }
    return s;
}

// Filled daily polygons of a series on the scale y(v), starting at startY.
template <class YOf>
void FillSeries(TCanvas& c, int width, int height, const std::vector<double>& v, int n, int startY, YOf y) {
    int prevY = startY;
    for (int i = 1; i <= n; ++i) {
        const int yi = y(v[i]);
        DayPolygon(c, DayX(i - 1, width, n), DayX(i, width, n), height, prevY, yi);
        prevY = yi;
    }
}

} // namespace

void PlotCropCoefficients(ui::Image& Image, const CanopyCycle& crop, const CropTranspiration& transpiration,
                          const GrowingTemperatures& temperatures, PlotMulches mulches,
                          const PlotFertility& fertility) {
    EvaporationCapWhilePlotting cap;
    PlotFertility stress = fertility;
    stress.Ratio = 1.0;
    if (!crop.CalendarDays && crop.GDDL123 > fertility.GDDL12SF && fertility.L12SF != crop.L12)
        stress.Ratio = static_cast<double>(crop.L123 - fertility.L12SF) / (crop.GDDL123 - fertility.GDDL12SF);
    const CoefficientInputs p{crop, transpiration, temperatures, mulches, stress};

    TCanvas& c = Image.Canvas;
    const int w = Image.Width;
    const int h = Image.Height;
    c.Pen.Width = 0;
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
    c.Brush.Color = clSilver;
    c.Brush.Style = bsSolid;
    Background(Image, w, h);

    const CoefficientSeries s = ComputeCoefficients(p);
    const int n = std::max(crop.L1234, 0);
    if (n == 0) return;
    auto y = [h](double v) { return Rnd((1.0 - v / 1.5) * h); };
    const double Es = s.C0 == 0.0 ? s.MulchFactor * ProgramSettings.KeX : s.E0;
    const int trStart = s.C0 == 0.0 ? h : y(s.Tr0);

    c.Pen.Color = clBlue;
    c.Brush.Color = clBlue;
    FillSeries(c, w, h, s.E, n, y(Es), y);
    c.Pen.Color = clLime;
    c.Brush.Color = clLime;
    FillSeries(c, w, h, s.Tr, n, trStart, y);
    c.Pen.Style = psClear;
    c.Brush.Color = clBlue;
    c.Brush.Style = bsBDiagonal;
    FillSeries(c, w, h, s.E, n, y(Es), y);
    c.Pen.Color = clBlue;
    c.Pen.Style = psDot;
    c.MoveTo(0, y(Es));
    for (int i = 1; i <= n; ++i)
        c.LineTo(DayX(i, w, n), y(s.E[i]));
}

void PlotRelativeEvaporation(ui::Image& Image, const CanopyCycle& crop,
                             const CropTranspiration& transpiration, const GrowingTemperatures& temperatures,
                             PlotMulches mulches, const PlotFertility& fertility) {
    EvaporationCapWhilePlotting cap;
    const CoefficientInputs p{crop, transpiration, temperatures, mulches, fertility};

    TCanvas& c = Image.Canvas;
    const int w = Image.Width;
    const int h = Image.Height;
    c.Pen.Width = 0;
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
    c.Brush.Color = clSilver;
    c.Brush.Style = bsSolid;
    Background(Image, w, h);
    const int xLine = Rnd(0.4883 * w);
    c.MoveTo(xLine, h);
    c.LineTo(xLine, 0);

    const CoefficientSeries s = ComputeCoefficients(p);
    const int n = std::max(crop.L1234, 0);
    if (n == 0) return;
    auto y = [h](double v) { return Rnd((1.0 - v) * h); };
    // Without a soil evaporation coefficient there is no evaporation to show relative to it.
    const double KeX = ProgramSettings.KeX;
    auto relative = [KeX](double E) { return KeX > 0.0 ? E / KeX : 0.0; };

    auto canopy = [&]() {
        int prevY = h;
        for (int i = 1; i <= n; ++i) {
            if (s.days[i].canopyStarts) prevY = y(s.C0);
            const int yi = y(s.CC[i]);
            DayPolygon(c, DayX(i - 1, w, n), DayX(i, w, n), h, prevY, yi);
            prevY = yi;
        }
    };
    c.Pen.Color = clLime;
    c.Brush.Color = clLime;
    canopy();

    c.Pen.Color = clBlue;
    c.Brush.Color = clBlue;
    std::vector<double> rel(n + 1, 0.0);
    for (int i = 1; i <= n; ++i)
        rel[i] = relative(s.E[i]);
    const double start = s.C0 == 0.0 ? s.MulchFactor : relative(s.E0);
    FillSeries(c, w, h, rel, n, y(start), y);

    c.Pen.Style = psClear;
    c.Brush.Color = clLime;
    c.Brush.Style = bsBDiagonal;
    canopy();
}

// ---------------------------------------------------------------------------------------------------
// Stressed canopy
// ---------------------------------------------------------------------------------------------------

void PlotStressedCanopyCover(ui::Image& Image, const CanopyCycle& crop,
                             const GrowingTemperatures& temperatures, const PlotFertility& stress) {
    TCanvas& c = Image.Canvas;
    const int w = Image.Width;
    const int h = Image.Height;
    SilverBackground(Image, w, h);
    rep_EffectStress reference;
    FertilityStressEffects(Crop, 0, reference);

    const CropClock clock(crop);
    const int L1234 = crop.L1234;
    if (L1234 <= 0) return;
    const std::vector<PlotDay> days = clock.Walk(CycleDegrees(crop.CalendarDays, L1234, temperatures), L1234);

    c.Pen.Color = clGray;
    c.Brush.Color = clGray;
    const double C0ref = CanopyCoverFertilityStress(crop, NoDecline(crop), 1.0, NoDelay);
    FillCanopy(
        c, w, h, days, L1234, h, C0ref,
        [&](int i) { return CoverWithoutWaterStress(crop, days[i], reference); }, [](int) {});

    c.Pen.Color = clGreen;
    c.Brush.Color = clGreen;
    const CanopyDecline decline = DeclineOf(stress);
    const double C0 = CanopyCoverFertilityStress(crop, decline, 1.0, NoDelay);
    FillCanopy(
        c, w, h, days, L1234, h, C0,
        [&](int i) { return CanopyCoverWithDecline(crop, decline, days[i].t, NoDelay, days[i].dd); },
        [](int) {});
}

namespace {

struct WeedPlotInputs {
    const CanopyCycle& crop;
    const GrowingTemperatures& temperatures;
    const PlotFertility& fertility;
    PlotWeeds weeds;
};

// The canopy under fertility stress and weeds. firstGreenDay: the first plotted day drawn in colour
// (earlier days grey; 1 for all); iniCond: the picture of the initial conditions windows; thinning: the
// year of a perennial crop whose canopy thins out (weeds then also take part of the lost canopy). Gives the
// weed cover of the year (%): on a poor soil the weeds of a thinning stand also fill part of its gaps.
int DrawWeedCanopy(ui::Image& Image, const WeedPlotInputs& p, int firstGreenDay, bool iniCond,
                   const crop_plots::SelfThinningYear& thinning = {}) {
    const CanopyCycle& k = p.crop;
    const PlotFertility& stress = p.fertility;
    const CanopyDecline decline = DeclineOf(stress);
    TCanvas& c = Image.Canvas;
    const int w = Image.Width;
    const int h = Image.Height;
    c.Pen.Style = psSolid;
    c.Brush.Style = bsSolid;
    SilverBackground(Image, w, h);

    const CropClock clock(k);
    if (k.L1234 <= 0) return p.weeds.Cover;
    const int n = k.L1234;
    const std::vector<PlotDay> days = clock.Walk(CycleDegrees(k.CalendarDays, n, p.temperatures), n);

    const bool weeds = p.weeds.Cover > 0;
    const bool thins = thinning.Applied;
    const double fST = thins ? thinning.CCxFactor : 1.0;
    const int P = thinning.Replacement;
    int yearCover = 0; // the weed cover of the year as the weed factor sees it; not drawn
    // The shape as the run takes it for this crop, so that the preview shows the season that runs.
    const double shape = AdmissibleWeedShape(p.weeds.Cover, Crop.CCx, p.weeds.Shape);
    const double fw =
        !weeds  ? 1.0
        : thins ? WeedStressOnCanopy(p.weeds.Cover, thinning.Year, P, yearCover, fST, shape, Crop.CCx)
                : WeedCCxFactorOfField(p.weeds.Cover, 0, Crop.CCx, shape);
    rep_EffectStress none;
    FertilityStressEffects(Crop, 0, none);

    // Walk 1: total cover without fertility stress.
    if (iniCond) {
        c.Pen.Color = clOlive;
        c.Brush.Color = clOlive;
    } else if (weeds) {
        c.Brush.Color = clSilver;
        c.Pen.Color = clOlive;
    } else {
        c.Pen.Color = clGray;
        c.Brush.Color = clGray;
    }
    const double C0ref = CanopyCoverFertilityStress(k, NoDecline(k), fw, NoDelay);
    const CanopyCycle total = CanopyWithWeeds(k, fw);
    FillCanopy(
        c, w, h, days, n, h, C0ref, [&](int i) { return CoverWithoutWaterStress(total, days[i], none); },
        [](int) {});

    // Walks 2 and 3: under the fertility stress; weeds enlarge the total cover only without it. A thinning
    // stand keeps the CCx of its year, partly made up by weeds when the soil is also poor.
    const double fwStress = stress.Level < 1 ? fw : 1.0;
    const int F = thins && stress.Level >= 1 && weeds && fST > 0.0 ? 1 : 0;
    const double CCxYear = thins ? (fST + F * P / 100.0 * (1.0 - fST)) * k.CCx : k.CCx;
    // The crop with a maximum cover of ccx.
    auto withCCx = [&](double ccx) {
        CanopyCycle year = k;
        year.CCx = ccx;
        return year;
    };
    auto stressed = [&](int i, double f, double ccx) {
        return CanopyCoverWithDecline(CanopyWithWeeds(withCCx(ccx), f), decline, days[i].t, NoDelay,
                                      days[i].dd);
    };
    auto stressedStart = [&](double f, double ccx) {
        return CanopyCoverFertilityStress(withCCx(ccx), decline, f, NoDelay);
    };
    auto brushOfDay = [&](TColor colour) {
        return [&c, firstGreenDay, colour](int i) { c.Brush.Color = i < firstGreenDay ? clGray : colour; };
    };
    if (weeds) {
        c.Pen.Color = clLime;
        c.Brush.Color = clLime;
        FillCanopy(
            c, w, h, days, n, h, stressedStart(fwStress, CCxYear),
            [&](int i) { return stressed(i, fwStress, CCxYear); }, brushOfDay(clLime));
    }

    // The weed cover of the year: on a poor soil the weeds also fill part of the thinned-out canopy.
    int weedCover = p.weeds.Cover;
    if (thins && stress.Level > 0) {
        if (fST <= 0.005) {
            weedCover = 100;
        } else {
            weedCover = Rnd(p.weeds.Cover +
                            (1.0 - fST) * F * k.CCx * (1.0 - stress.Effects.CCxReduction / 100.0) * P);
            const double least = (1.0 - fST / (P / 100.0 * (1.0 - fST) + fST)) * 100.0;
            if (weedCover < least) weedCover = Rnd(least);
            if (weedCover > 100) weedCover = 98;
        }
    }
    const int replacement = thins ? P : iniCond ? FieldManagement.WeedReplacement : 100;
    const WeedInfestation infestation{.W = weedCover, .Change = p.weeds.Change, .R = replacement};
    const WeedChangePeriod period{.CalendarDays = k.CalendarDays,
                                  .L12SF = stress.L12SF,
                                  .L123 = k.L123,
                                  .GDDL12SF = stress.GDDL12SF,
                                  .GDDL123 = k.GDDL123};
    auto weedShare = [&](int t, double dd) { return WeedCoverOnDay(infestation, period, t, dd, fST); };
    // The crop's own share of a cover CC, which never passes its CCx, as the run takes it: weeds that
    // decrease in mid-season leave the canopy they widened, of which the crop holds no more than its CCx.
    auto cropShare = [&](double CC, int t, double dd) {
        return CC * (1.0 - WeedCoverWithinCropCCx(weedShare(t, dd), CC, k.CCx) / 100.0);
    };
    const double fCrop = weeds ? fwStress : 1.0;
    const int startTime = k.DaysToCCini == 0 ? 0 : k.L0 + clock.Shift();
    const double C0crop = cropShare(stressedStart(fCrop, CCxYear), startTime, days[0].sumGDD);
    c.Pen.Color = clGreen;
    c.Brush.Color = clGreen;
    FillCanopy(
        c, w, h, days, n, h, C0crop,
        [&](int i) { return cropShare(stressed(i, fCrop, CCxYear), days[i].t, days[i].dd); },
        brushOfDay(clGreen));

    // Walk 4: the crop without weeds, as a line, when there is no fertility stress. A thinning stand
    // without weeds keeps only its own CCx of the year and starts from its thinned initial cover.
    if (iniCond || stress.Level != 0) return weedCover;
    c.Pen.Color = clBlack;
    c.Pen.Width = 2;
    c.Pen.Style = psSolid;
    auto weedFree = [&](int i) {
        if (!thins) return stressed(i, 1.0, k.CCx);
        return CanopyCoverWithDecline(ScaledCanopy(k, 1.0, fST), decline, days[i].t, NoDelay, days[i].dd);
    };
    const double C0free = !thins ? stressedStart(1.0, k.CCx)
                                 : CanopyCoverFertilityStress(ScaledCanopy(k, thinning.LinearFactor, fST),
                                                              decline, 1.0, NoDelay);
    c.MoveTo(0, k.L0 != 0 ? h : CanopyY(C0free, h));
    for (int i = 1; i <= n; ++i) {
        if (days[i].canopyStarts) c.MoveTo(DayX(i - 1, w, n), CanopyY(C0free, h));
        c.LineTo(DayX(i, w, n), CanopyY(weedFree(i), h));
    }
    return weedCover;
}

} // namespace

void PlotFertilityWeedCanopyCover(ui::Image& Image, const CanopyCycle& crop,
                                  const GrowingTemperatures& temperatures, const PlotFertility& fertility,
                                  PlotWeeds weeds) {
    DrawWeedCanopy(Image, {crop, temperatures, fertility, weeds}, 1, false);
}

int PlotWeedInfestation(ui::Image& Image, const CanopyCycle& crop, const GrowingTemperatures& temperatures,
                        const PlotFertility& fertility, PlotWeeds weeds,
                        const crop_plots::SelfThinningYear& year) {
    crop_plots::SelfThinningYear thinning = year;
    thinning.Applied = true;
    return DrawWeedCanopy(Image, {crop, temperatures, fertility, weeds}, 1, false, thinning);
}

void PlotIniCondCanopyCover(ui::Image& Image, IniCondDays days, const CanopyCycle& crop,
                            const GrowingTemperatures& temperatures, const PlotFertility& fertility,
                            PlotWeeds weeds) {
    PlotFertility run = fertility;
    run.Effects = Simulation.FertilityEffects;
    DrawWeedCanopy(Image, {crop, temperatures, run, weeds}, days.FirstSimDay - days.FirstCropDay + 1, true);
}

// ---------------------------------------------------------------------------------------------------
// Root zone
// ---------------------------------------------------------------------------------------------------

namespace {

void DrawRootZone(ui::Image& Image, const RootExpansion& roots, const GrowingTemperatures& temperatures,
                  int firstColouredDay, bool iniCond) {
    const double Zmin = roots.Zmin;
    const double Zmax = roots.Zmax;
    const bool CalendarDays = roots.CalendarDays;
    double Zlimit = MaxRootDepthInProfile(SoilProfile.HorizonCount, SoilHorizons, Zmax);
    // A profile that gives no depth sets no limit.
    if (Zlimit < 0.0) Zlimit = Zmax;
    const bool unrestricted = rt::Round(1000.0 * Zlimit) == rt::Round(1000.0 * Zmax);
    const bool restricted = rt::Round(1000.0 * Zmax) > rt::Round(1000.0 * Zlimit);

    TCanvas& c = Image.Canvas;
    const int w = Image.Width;
    const int h = Image.Height;
    SilverBackground(Image, w, h);
    const double Zs = RootZoneScale(Zmax);
    auto y = [h, Zs](double z) { return Rnd(h * z / Zs); };

    if (!iniCond && Zmax <= Zmin) {
        const TColor colour = unrestricted ? clOlive : clGray;
        c.Pen.Color = colour;
        c.Brush.Color = colour;
        c.Rectangle(0, 0, w, y(Zmax));
        if (restricted) {
            c.Pen.Color = clOlive;
            c.Brush.Color = clOlive;
            c.Rectangle(0, 0, w, y(Zlimit));
        }
        c.Pen.Color = clBlack;
        c.Pen.Width = 4;
        c.MoveTo(0, y(Zlimit));
        c.LineTo(w, y(Zlimit));
        return;
    }

    const int n = std::max(roots.DaysToMaturity, 0);
    const std::vector<double> gd = CycleDegrees(CalendarDays, n, temperatures);
    auto walk = [&](float limit, TColor colour, double zStart, int frontWidth, bool greyBefore,
                    bool penAsBrush) {
        c.Brush.Color = colour;
        c.MoveTo(0, y(zStart));
        double sumGDD = 0.0;
        for (int i = 1; i <= n; ++i) {
            c.Brush.Color = greyBefore && i < firstColouredDay ? clGray : colour;
            c.Pen.Width = 0;
            c.Pen.Color = penAsBrush ? c.Brush.Color : clOlive;
            if (CalendarDays)
                sumGDD = -9.0;
            else
                sumGDD += gd[i];
            // A picture of the crop: its cycle as the crop file gives it, never a run's delay.
            const double z = RootingDepthOnDay(roots, i, 0, sumGDD, limit);
            // A rectangle leaves the pen where it was: the front goes on from the previous day's point.
            c.Rectangle(DayX(i - 1, w, n), 0, DayX(i, w, n), y(z));
            c.Pen.Color = clBlack;
            c.Pen.Width = frontWidth;
            c.LineTo(DayX(i, w, n), y(z));
        }
    };
    walk(static_cast<float>(Zmax), unrestricted ? clOlive : clGray, Zmin, unrestricted ? 4 : 1,
         iniCond && unrestricted, true);
    if (restricted)
        walk(static_cast<float>(Zlimit), clOlive,
             MaxRootDepthInProfile(SoilProfile.HorizonCount, SoilHorizons, Zmin), 4, iniCond, false);
}

} // namespace

void PlotRootZone(ui::Image& Image, const RootExpansion& roots, const GrowingTemperatures& temperatures) {
    DrawRootZone(Image, roots, temperatures, 1, false);
}

void PlotRootZoneIniCond(ui::Image& Image, IniCondDays days, const RootExpansion& roots,
                         const GrowingTemperatures& temperatures) {
    DrawRootZone(Image, roots, temperatures, days.FirstSimDay - days.FirstCropDay + 1, true);
}

// ---------------------------------------------------------------------------------------------------
// Water stress coefficient curves
// ---------------------------------------------------------------------------------------------------

void PlotStressCurves(int Adjusted, int Kind, ui::Image& Image, double PStomata, double PExpansionUpper,
                      double PExpansionLower, double Shape, double PSenescence, double PPollination) {
    TCanvas& c = Image.Canvas;
    const int w = Image.Width;
    const int h = Image.Height;
    SilverBackground(Image, w, h);
    c.Pen.Width = 1;

    double upper = PPollination;
    double lower = 1.0;
    double shape = 0.0;
    TColor dark = clSilver;
    TColor light = clSilver;
    switch (Kind) {
    case 1:
        upper = PExpansionUpper, lower = PExpansionLower, shape = Shape, dark = clGreen, light = clLime;
        break;
    case 2:
        upper = PStomata, shape = Shape, dark = clMaroon, light = clRed;
        break;
    case 3:
        upper = PSenescence, shape = Shape, dark = clOlive, light = clYellow;
        break;
    default:
        break;
    }
    auto x = [w](int k) { return DayX(k, w, 100); };
    auto y = [h](double ks) { return Rnd((1.0 - ks) * h); };
    // The thresholds as a day of the given ETo (mm/day) moves them in a run; 5 mm/day leaves them.
    auto ks = [&](int k, double ETo) {
        auto moved = [&](double p) {
            return Adjusted ? std::clamp(PAdjustedForETo(p, ETo, ProgramSettings.PAdjustFactorETo), 0.0, 1.0)
                            : p;
        };
        return StressCoefficient(k / 100.0, moved(upper), moved(lower), shape);
    };
    // The band between a low and a high evaporative demand.
    constexpr double LowETo = 1.0, MeanETo = 5.0, HighETo = 10.0;

    if (Kind >= 1 && Kind <= 3) {
        c.Pen.Color = clGray;
        c.Pen.Width = 0;
        c.Brush.Color = dark;
        for (int k = 1; k <= 100; ++k)
            c.Rectangle(x(k - 1), h, x(k), y(ks(k, LowETo)));
        c.Brush.Color = light;
        for (int k = 1; k <= 100; ++k)
            c.Rectangle(x(k - 1), h, x(k), y(ks(k, MeanETo)));
        c.Pen.Color = clSilver;
        c.Brush.Color = clSilver;
        for (int k = 1; k <= 100; ++k)
            c.Rectangle(x(k - 1), h, x(k), y(ks(k, HighETo)));
    }
    c.Pen.Color = clBlack;
    c.Pen.Width = 6;
    c.MoveTo(0, 0);
    for (int k = 1; k <= 100; ++k) {
        double v = ks(k, MeanETo);
        if (v >= 0.999) v = 0.99;
        c.LineTo(x(k), y(v));
    }
}

// ---------------------------------------------------------------------------------------------------
// Canopy cover during yield formation
// ---------------------------------------------------------------------------------------------------

void PlotYieldFormationCanopy(ui::Image& Image, const CanopyCycle& crop,
                              const GrowingTemperatures& temperatures, int F,
                              const rep_EffectStress& Effects) {
    const int L0 = crop.L0;
    const int L123 = crop.L123;
    const int L1234 = crop.L1234;
    TCanvas& c = Image.Canvas;
    const int w = Image.Width;
    const int h = Image.Height;
    SilverBackground(Image, w, h);
    const int s = F == 0 ? L0 : F;
    const CropClock clock(crop);
    if (L1234 <= s) return;
    const int n = L1234 - s;
    auto x = [&](int i) { return DayX(i - s, w, n); };
    if (L1234 > L123)
        SenescenceHatch(c, w, h, Rnd(static_cast<double>(L123 - s) * w / n), Rnd((L0 / 2.0 - s) * w / n),
                        crop.CCx);

    c.Pen.Color = clGreen;
    c.Brush.Color = clGreen;
    const std::vector<PlotDay> days = clock.Walk(CycleDegrees(crop.CalendarDays, L1234, temperatures), L1234);
    auto cover = [&](int i) {
        // Day s may be 0 (no emergence phase): its time is then the start of the cycle.
        PlotDay day;
        day.t = i == 0 ? clock.DayTime(0) : days[i].t;
        day.dd = i == 0 ? clock.DegreeDayTime(days[0].sumGDD, 0.0) : days[i].dd;
        return CoverWithoutWaterStress(crop, day, Effects);
    };
    int prevY = CanopyY(cover(std::max(s, 0)), h);
    for (int i = std::max(s, 0) + 1; i <= L1234; ++i) {
        const int yi = CanopyY(cover(i), h);
        DayPolygon(c, x(i - 1), x(i), h, prevY, yi);
        prevY = yi;
    }
}
