#include "crop_tools/windows/CropPlots.h"

#include "core/CropFile.h"
#include "core/CropResponse.h"
#include "core/Fertility.h"
#include "core/RootZone.h"
#include "core/SoilFile.h"
#include "core/TempProcessing.h"
#include "engine/RootUnit.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"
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

} // namespace crop_plots

using namespace crop_plots;

namespace {

constexpr double ReferenceCO2 = 369.41; // ppm

// Canopy cover on the scale of the canopy plots (top 1.1, so that full cover stays below the edge).
int CanopyY(double cc, int height) {
    return Rnd((1.1 - cc) * height / 1.1);
}

// Growing degrees of the days 1..n of the cycle (index 0 unused), from "TCrop.SIM" when a temperature
// file is in use, else from the default temperatures. Calendar-day crops need none (all 0).
std::vector<double> CycleDegrees(bool CalendarDays, int n, double Tbase, double Tupper, double Tmin,
                                 double Tmax) {
    std::vector<double> gd(static_cast<size_t>(std::max(n, 0)) + 1, 0.0);
    if (CalendarDays || n <= 0) return gd;
    rt::TextReader tcrop;
    const bool fromFile = TemperatureFile != NoFileName;
    if (fromFile) tcrop.Open(SimulPath + "TCrop.SIM");
    for (int i = 1; i <= n; ++i) {
        double tmin = Tmin;
        double tmax = Tmax;
        if (fromFile) {
            const auto v = tcrop.ReadReals(2);
            tmin = v[0];
            tmax = v[1];
        }
        gd[i] = DailyGrowingDegrees(ProgramSettings.GDDMethod, Tbase, Tupper, tmin, tmax);
    }
    return gd;
}

// Time of a plotted day and the state of the degree-day sums after it.
struct PlotDay {
    int t = 0;                 // calendar crop time
    double dd = -9.0;          // degree-day crop time (-9 for calendar-day crops)
    double sumGDD = -9.0;      // Simulation.SumGDD after the day
    double sumDay1 = 0.0;      // degree-days since the first plotted day
    bool canopyStarts = false; // the day on which the curve leaves the bottom (or the start cover)
};

// Crop time of the plotted days for a run that may start from an initial canopy.
class CropClock {
public:
    // fullCanopyShift: the shift for a run starting at full canopy is L12 (coefficient plots) in place of
    // L12 - L0.
    CropClock(bool CalendarDays, int DaysToCCini, int GDDaysToCCini, int L0, int L12, int L123, int L1234,
              int GDDL0, int GDDL12, int GDDL123, int GDDL1234, bool fullCanopyShift = false)
        : calendar_(CalendarDays), daysToCCini_(DaysToCCini), gddToCCini_(GDDaysToCCini), L0_(L0), L12_(L12),
          L123_(L123), L1234_(L1234), gL0_(GDDL0), gL12_(GDDL12), gL123_(GDDL123), gL1234_(GDDL1234) {
        if (DaysToCCini > 0)
            shift_ = DaysToCCini;
        else if (DaysToCCini == -9)
            shift_ = fullCanopyShift ? L12 : L12 - L0;
        if (GDDaysToCCini > 0)
            shiftGDD_ = GDDaysToCCini;
        else if (GDDaysToCCini == -9)
            shiftGDD_ = GDDL12 - GDDL0;
        if (DaysToCCini != 0) {
            // A run that starts so late that nothing of the mid-season is left is not compressed.
            const int den = shift_ + L0 + (L123 - L12);
            if (den != 0) ratio_ = static_cast<double>(L123 - L12) / den;
            const int denGDD = shiftGDD_ + GDDL0 + (GDDL123 - GDDL12);
            if (denGDD != 0) ratioGDD_ = static_cast<double>(GDDL123 - GDDL12) / denGDD;
        }
        if (DaysToCCini > 0)
            startSum_ = GDDL0 + GDDaysToCCini;
        else if (DaysToCCini == -9)
            startSum_ = GDDL12;
    }

    int Shift() const { return shift_; }
    // Simulation.SumGDD at the start of a walk.
    double StartSum() const { return calendar_ ? -9.0 : startSum_; }

    int DayTime(int i) const {
        if (daysToCCini_ == 0) return i;
        int t = std::min(i + shift_ + L0_, L1234_);
        if (t > L12_) t = i <= L123_ ? L12_ + Rnd((i + shift_ + L0_ - L12_) * ratio_) : i;
        return t;
    }

    double DegreeDayTime(double sumGDD, double sumDay1) const {
        if (calendar_) return -9.0;
        if (gddToCCini_ == 0) return sumDay1;
        double v = std::min(sumGDD, static_cast<double>(gL1234_));
        if (v > gL12_)
            v = sumDay1 <= gL123_ ? gL12_ + Rnd((shiftGDD_ + sumDay1 + gL0_ - gL12_) * ratioGDD_) : sumDay1;
        return v;
    }

    // One walk over the days 1..n with the degrees gd; entry 0 holds the start. Leaves Simulation.SumGDD
    // at the last day.
    std::vector<PlotDay> Walk(const std::vector<double>& gd, int n) const {
        std::vector<PlotDay> days(static_cast<size_t>(std::max(n, 0)) + 1);
        double sumGDD = StartSum();
        double sumDay1 = 0.0;
        days[0].sumGDD = sumGDD;
        days[0].dd = daysToCCini_ > 0 ? sumGDD : -9.0;
        bool started = false;
        for (int i = 1; i <= n; ++i) {
            PlotDay& d = days[i];
            if (!calendar_) {
                sumGDD += gd[i];
                sumDay1 += gd[i];
            }
            d.sumGDD = sumGDD;
            d.sumDay1 = sumDay1;
            d.t = DayTime(i);
            d.dd = DegreeDayTime(sumGDD, sumDay1);
            if (!started) {
                if (daysToCCini_ != 0)
                    started = i == 1;
                else
                    started = calendar_ ? i == L0_ + 1 : sumGDD > gL0_;
                d.canopyStarts = started;
            }
        }
        Simulation.SumGDD = sumGDD;
        return days;
    }

private:
    bool calendar_;
    int daysToCCini_, gddToCCini_;
    int L0_, L12_, L123_, L1234_;
    int gL0_, gL12_, gL123_, gL1234_;
    int shift_ = 0;
    int shiftGDD_ = 0;
    double ratio_ = 1.0;
    double ratioGDD_ = 1.0;
    double startSum_ = 0.0;
};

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
    const int step = Rnd(10.0 * x);
    int position = 0;
    do {
        position += step;
        const int X = Rnd(static_cast<double>(static_cast<long long>(w) * position) / Length);
        c.MoveTo(X, 0);
        c.LineTo(X, h);
        c.TextOut(Rnd(X - 0.02 * w), Rnd(0.1 * h), rt::IntToStr(position));
    } while (position + step < Length);
}

// ---------------------------------------------------------------------------------------------------
// Canopy cover development
// ---------------------------------------------------------------------------------------------------

void PlotCanopyDevelopment(ui::Image& Image, int /*FirstCropDay*/, int DaysToCCini, int GDDaysToCCini,
                           double CCo, double CGC, double CCx, double CDC, double GDDCGC, double GDDCDC,
                           int L0, int L12, int L123, int L1234, int GDDL0, int GDDL12, int GDDL123,
                           int GDDL1234, bool CalendarDays, double Tbase, double Tupper, double TminDefault,
                           double TmaxDefault, bool NoSenescenceHatch, const rep_EffectStress& Effects) {
    rt::TextWriter trace(SimulPath + "Test.OUT");
    trace.WriteLn();
    trace.WriteLn("        L0       L12      L123     L1234");
    trace.Write(L0, 10).Write(L12, 10).Write(L123, 10).Write(L1234, 10).WriteLn();
    trace.Write(GDDL0, 10).Write(GDDL12, 10).Write(GDDL123, 10).Write(GDDL1234, 10).WriteLn();
    trace.Write("   DaysToCCini :").Write(DaysToCCini, 5).Write("    remainingL12 :");
    trace.Write(L12 - DaysToCCini, 5).WriteLn();
    trace.Write(" GDDdaysToCCini:").Write(GDDaysToCCini, 5).Write(" remainingGDDL12 :");
    trace.Write(GDDL12 - GDDaysToCCini, 5).WriteLn();
    trace.WriteLn();
    trace.WriteLn("       DAY      CC     SumDay1    SumGDD   SumPlot");
    trace.WriteLn();

    TCanvas& c = Image.Canvas;
    const int w = Image.Width;
    const int h = Image.Height;
    SilverBackground(Image, w, h);
    if (L1234 > L123 && L1234 > 0 && !NoSenescenceHatch)
        SenescenceHatch(c, w, h, Rnd(static_cast<double>(w) * L123 / L1234), Rnd(w * (L0 / 2.0) / L1234),
                        CCx);

    const CropClock clock(CalendarDays, DaysToCCini, GDDaysToCCini, L0, L12, L123, L1234, GDDL0, GDDL12,
                          GDDL123, GDDL1234);
    Simulation.SumGDD = clock.StartSum();
    if (L1234 <= 0) {
        trace.Close();
        return;
    }
    const std::vector<double> gd = CycleDegrees(CalendarDays, L1234, Tbase, Tupper, TminDefault, TmaxDefault);
    const std::vector<PlotDay> days = clock.Walk(gd, L1234);
    const double C0 = CanopyCoverFertilityStress(DaysToCCini, GDDaysToCCini, L0, L12, L123, L1234, GDDL0,
                                                 GDDL12, GDDL123, GDDL1234, CCo, CCx, CGC, GDDCGC, CDC,
                                                 GDDCDC, 1.0, 1.0, 0, 0, 0.0, CalendarDays);

    c.Pen.Color = clGreen;
    c.Brush.Color = clGreen;
    auto cover = [&](int i) {
        return CanopyCoverNoWaterStress(days[i].t, L0, L123, L1234, GDDL0, GDDL123, GDDL1234, CCo, CCx, CGC,
                                        CDC, GDDCGC, GDDCDC, days[i].dd, CalendarDays, Effects.CGCReduction,
                                        Effects.CCxReduction);
    };
    FillCanopy(c, w, h, days, L1234, h, C0, cover, [](int) {});

    for (int i = 1; i <= L1234; ++i) {
        const PlotDay& d = days[i];
        trace.Write(i, 10).Write(100.0 * cover(i), 10, 2).Write(d.sumDay1, 10, 2);
        trace.Write(d.sumGDD, 10, 2).Write(d.dd, 10, 2).WriteLn();
    }
    trace.Close();
}

// ---------------------------------------------------------------------------------------------------
// Evaporation and transpiration coefficients
// ---------------------------------------------------------------------------------------------------

namespace {

struct CoefficientInputs {
    int DaysToCCini, GDDaysToCCini, L0, L12, L12SF, L123, L1234, GDDL0, GDDL12, GDDL12SF, GDDL123, GDDL1234;
    double CCo, CCx, CGC, CDC, GDDCGC, GDDCDC, KcTrx, KcDecline, GDtranspLow;
    int MulchCover, MulchEffect, CCeffect;
    bool CalendarDays;
    double Tbase, Tupper, Tmin, Tmax, Ratio;
    int StressLevel;
    rep_EffectStress Effects;
};

struct CoefficientSeries {
    std::vector<PlotDay> days;
    std::vector<double> CC, E, Tr; // per day, index 0 unused
    double C0 = 0.0;
    double E0 = 0.0;
    double Tr0 = 0.0;
    double MulchFactor = 1.0;
};

// Sets the cap on soil evaporation for the time of the drawing, also when the drawing fails.
class EvaporationCapWhilePlotting {
public:
    EvaporationCapWhilePlotting() { Simulation.LimitSoilEvaporation = true; }
    ~EvaporationCapWhilePlotting() { Simulation.LimitSoilEvaporation = false; }
};

CoefficientSeries ComputeCoefficients(const CoefficientInputs& p) {
    CoefficientSeries s;
    const double CCo = p.CCo / 100.0;
    const double CCx = p.CCx / 100.0;
    const double CCxReduced = CCx * (1.0 - p.Effects.CCxReduction / 100.0);
    const double dec = p.Effects.CCDecline;
    s.MulchFactor = 1.0 - p.MulchCover / 100.0 * p.MulchEffect / 100.0;

    auto potential = [&](int t, double cc, double ccMax, double ccxW, double& E, double& Tr) {
        DeterminePotentialET(t, p.L0, p.L12, p.L123, p.L1234, 0, cc, 1.0, p.KcTrx, p.KcDecline, ccxW, ccMax,
                             p.CCeffect, ReferenceCO2, -9.0, p.GDtranspLow, Tr, E);
        E *= s.MulchFactor;
    };

    int t0 = -9;
    if (p.DaysToCCini != 0) {
        s.C0 = CanopyCoverFertilityStress(p.DaysToCCini, p.GDDaysToCCini, p.L0, p.L12SF, p.L123, p.L1234,
                                          p.GDDL0, p.GDDL12SF, p.GDDL123, p.GDDL1234, CCo, CCx, p.CGC,
                                          p.GDDCGC, p.CDC, p.GDDCDC, p.Ratio, 1.0, p.Effects.CGCReduction,
                                          p.Effects.CCxReduction, dec, p.CalendarDays);
        if (p.DaysToCCini != -9) t0 = p.DaysToCCini + p.L0;
    } else {
        s.C0 = p.L0 != 0 ? 0.0 : CCo;
    }
    if (s.C0 != 0.0) potential(t0, s.C0, s.C0, p.StressLevel != 0 ? CCxReduced : CCx, s.E0, s.Tr0);

    const CropClock clock(p.CalendarDays, p.DaysToCCini, p.GDDaysToCCini, p.L0, p.L12, p.L123, p.L1234,
                          p.GDDL0, p.GDDL12, p.GDDL123, p.GDDL1234, true);
    Simulation.SumGDD = clock.StartSum();
    const int n = std::max(p.L1234, 0);
    s.CC.assign(n + 1, 0.0);
    s.E.assign(n + 1, 0.0);
    s.Tr.assign(n + 1, 0.0);
    if (n == 0) return s;
    s.days = clock.Walk(CycleDegrees(p.CalendarDays, n, p.Tbase, p.Tupper, p.Tmin, p.Tmax), n);

    double ccMax = 0.0;
    for (int i = 1; i <= n; ++i) {
        const int t = s.days[i].t;
        const double dd = s.days[i].dd;
        const double cc = std::max(
            0.0, CanopyCoverWithDecline(t, p.L0, p.L12SF, p.L123, p.L1234, p.GDDL0, p.GDDL12SF, p.GDDL123,
                                        p.GDDL1234, CCo, CCx, p.CGC, p.GDDCGC, p.CDC, p.GDDCDC, dd, p.Ratio,
                                        p.Effects.CGCReduction, p.Effects.CCxReduction, dec, p.CalendarDays));
        ccMax = std::max(ccMax, cc);
        const bool beforeFull = p.CalendarDays ? t <= p.L12SF : dd <= p.GDDL12SF;
        const bool beforeSenescence = p.CalendarDays ? t < p.L123 : dd < p.GDDL123;
        double ccxW;
        if (beforeFull)
            ccxW = CCxReduced;
        else if (beforeSenescence)
            ccxW = cc;
        else if (p.CalendarDays)
            ccxW = CCxReduced - dec / 100.0 * (p.L123 - p.L12SF);
        else
            ccxW = CCxReduced - p.Ratio * dec / 100.0 * (p.GDDL123 - p.GDDL12SF);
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

void PlotCropCoefficients(int /*FirstCropDay*/, int DaysToCCini, int GDDaysToCCini, int L0, int L12,
                          int L12SF, int L123, int L1234, int GDDL0, int GDDL12, int GDDL12SF, int GDDL123,
                          int GDDL1234, double CCoPercent, double CCxPercent, double CGC, double CDC,
                          double GDDCGC, double GDDCDC, double KcTrx, double KcDecline, double GDtranspLow,
                          int MulchCover, int MulchEffect, int CCeffectPercent, bool CalendarDays,
                          double Tbase, double Tupper, double TminDefault, double TmaxDefault,
                          ui::Image& Image, int StressLevel, const rep_EffectStress& Effects) {
    EvaporationCapWhilePlotting cap;
    double ratio = 1.0;
    if (!CalendarDays && GDDL123 > GDDL12SF && L12SF != L12)
        ratio = static_cast<double>(L123 - L12SF) / (GDDL123 - GDDL12SF);
    const CoefficientInputs p{
        DaysToCCini,  GDDaysToCCini, L0,          L12,         L12SF,       L123,
        L1234,        GDDL0,         GDDL12,      GDDL12SF,    GDDL123,     GDDL1234,
        CCoPercent,   CCxPercent,    CGC,         CDC,         GDDCGC,      GDDCDC,
        KcTrx,        KcDecline,     GDtranspLow, MulchCover,  MulchEffect, CCeffectPercent,
        CalendarDays, Tbase,         Tupper,      TminDefault, TmaxDefault, ratio,
        StressLevel,  Effects};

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
    const int n = std::max(L1234, 0);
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

void PlotRelativeEvaporation(int /*FirstCropDay*/, int DaysToCCini, int GDDaysToCCini, int L0, int L12,
                             int L12SF, int L123, int L1234, int GDDL0, int GDDL12, int GDDL12SF, int GDDL123,
                             int GDDL1234, double CCoPercent, double CCxPercent, double CGC, double CDC,
                             double GDDCGC, double GDDCDC, double KcTrx, double KcDecline, double GDtranspLow,
                             int MulchCover, int MulchEffect, int CCeffectPercent, bool CalendarDays,
                             double Tbase, double Tupper, double TminDefault, double TmaxDefault,
                             double Ratio, ui::Image& Image, int StressLevel,
                             const rep_EffectStress& Effects) {
    EvaporationCapWhilePlotting cap;
    const CoefficientInputs p{
        DaysToCCini,  GDDaysToCCini, L0,          L12,         L12SF,       L123,
        L1234,        GDDL0,         GDDL12,      GDDL12SF,    GDDL123,     GDDL1234,
        CCoPercent,   CCxPercent,    CGC,         CDC,         GDDCGC,      GDDCDC,
        KcTrx,        KcDecline,     GDtranspLow, MulchCover,  MulchEffect, CCeffectPercent,
        CalendarDays, Tbase,         Tupper,      TminDefault, TmaxDefault, Ratio,
        StressLevel,  Effects};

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
    const int n = std::max(L1234, 0);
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

void PlotStressedCanopyCover(ui::Image& Image, int /*FirstCropDay*/, int DaysToCCini, int GDDaysToCCini,
                             double CCo, double CGC, double CCx, double CDC, double GDDCGC, double GDDCDC,
                             int L0, int L12, int L12SF, int L123, int L1234, int GDDL0, int GDDL12,
                             int GDDL12SF, int GDDL123, int GDDL1234, bool CalendarDays, double Ratio,
                             double Tbase, double Tupper, double TminDefault, double TmaxDefault,
                             const rep_EffectStress& Effects) {
    TCanvas& c = Image.Canvas;
    const int w = Image.Width;
    const int h = Image.Height;
    SilverBackground(Image, w, h);
    rep_EffectStress reference;
    FertilityStressEffects(Crop, 0, reference);

    const CropClock clock(CalendarDays, DaysToCCini, GDDaysToCCini, L0, L12, L123, L1234, GDDL0, GDDL12,
                          GDDL123, GDDL1234);
    Simulation.SumGDD = clock.StartSum();
    if (L1234 <= 0) return;
    const std::vector<PlotDay> days =
        clock.Walk(CycleDegrees(CalendarDays, L1234, Tbase, Tupper, TminDefault, TmaxDefault), L1234);

    c.Pen.Color = clGray;
    c.Brush.Color = clGray;
    const double C0ref = CanopyCoverFertilityStress(DaysToCCini, GDDaysToCCini, L0, L12, L123, L1234, GDDL0,
                                                    GDDL12, GDDL123, GDDL1234, CCo, CCx, CGC, GDDCGC, CDC,
                                                    GDDCDC, 1.0, 1.0, 0, 0, 0.0, CalendarDays);
    FillCanopy(
        c, w, h, days, L1234, h, C0ref,
        [&](int i) {
            return CanopyCoverNoWaterStress(days[i].t, L0, L123, L1234, GDDL0, GDDL123, GDDL1234, CCo, CCx,
                                            CGC, CDC, GDDCGC, GDDCDC, days[i].dd, CalendarDays,
                                            reference.CGCReduction, reference.CCxReduction);
        },
        [](int) {});

    c.Pen.Color = clGreen;
    c.Brush.Color = clGreen;
    const double C0 = CanopyCoverFertilityStress(DaysToCCini, GDDaysToCCini, L0, L12SF, L123, L1234, GDDL0,
                                                 GDDL12SF, GDDL123, GDDL1234, CCo, CCx, CGC, GDDCGC, CDC,
                                                 GDDCDC, Ratio, 1.0, Effects.CGCReduction,
                                                 Effects.CCxReduction, Effects.CCDecline, CalendarDays);
    FillCanopy(
        c, w, h, days, L1234, h, C0,
        [&](int i) {
            return CanopyCoverWithDecline(days[i].t, L0, L12SF, L123, L1234, GDDL0, GDDL12SF, GDDL123,
                                          GDDL1234, CCo, CCx, CGC, GDDCGC, CDC, GDDCDC, days[i].dd, Ratio,
                                          Effects.CGCReduction, Effects.CCxReduction, Effects.CCDecline,
                                          CalendarDays);
        },
        [](int) {});
}

namespace {

struct WeedPlotInputs {
    int DaysToCCini, GDDaysToCCini;
    double CCo, CGC, CCx, CDC, GDDCGC, GDDCDC;
    int L0, L12, L12SF, L123, L1234, GDDL0, GDDL12, GDDL12SF, GDDL123, GDDL1234;
    bool CalendarDays;
    double Ratio, Tbase, Tupper, Tmin, Tmax;
    int WeedCover, WeedChange;
    double WeedShape;
    int FertilityStress;
    rep_EffectStress Effects;
};

// The canopy under fertility stress and weeds. firstGreenDay: the first plotted day drawn in colour
// (earlier days grey; 1 for all); iniCond: the picture of the initial conditions windows; thinning: the
// year of a perennial crop whose canopy thins out (weeds then also take part of the lost canopy).
void DrawWeedCanopy(ui::Image& Image, const WeedPlotInputs& p, int firstGreenDay, bool iniCond,
                    const crop_plots::SelfThinningYear& thinning = {}) {
    TCanvas& c = Image.Canvas;
    const int w = Image.Width;
    const int h = Image.Height;
    c.Pen.Style = psSolid;
    c.Brush.Style = bsSolid;
    SilverBackground(Image, w, h);

    const CropClock clock(p.CalendarDays, p.DaysToCCini, p.GDDaysToCCini, p.L0, p.L12, p.L123, p.L1234,
                          p.GDDL0, p.GDDL12, p.GDDL123, p.GDDL1234);
    Simulation.SumGDD = clock.StartSum();
    if (p.L1234 <= 0) return;
    const int n = p.L1234;
    const std::vector<PlotDay> days =
        clock.Walk(CycleDegrees(p.CalendarDays, n, p.Tbase, p.Tupper, p.Tmin, p.Tmax), n);

    const bool weeds = p.WeedCover > 0;
    const bool thins = thinning.Applied;
    const double fST = thins ? thinning.CCxFactor : 1.0;
    const int P = thinning.Replacement;
    if (thins) Simulation.RunWeedCover = p.WeedCover;
    int yearCover = 0; // the weed cover of the year as the weed factor sees it; not drawn
    const double fw =
        !weeds  ? 1.0
        : thins ? WeedStressOnCanopy(p.WeedCover, thinning.Year, P, yearCover, fST, p.WeedShape, Crop.CCx)
                : WeedCCxFactor(p.WeedCover, Crop.CCx, p.WeedShape);
    auto declineScale = [&](double f, double ccx = -1.0) {
        if (ccx < 0.0) ccx = p.CCx;
        return (f * ccx + 2.29) / (ccx + 2.29);
    };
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
    const double C0ref = CanopyCoverFertilityStress(
        p.DaysToCCini, p.GDDaysToCCini, p.L0, p.L12, p.L123, p.L1234, p.GDDL0, p.GDDL12, p.GDDL123,
        p.GDDL1234, p.CCo, p.CCx, p.CGC, p.GDDCGC, p.CDC, p.GDDCDC, 1.0, fw, 0, 0, 0.0, p.CalendarDays);
    FillCanopy(
        c, w, h, days, n, h, C0ref,
        [&](int i) {
            return CanopyCoverNoWaterStress(days[i].t, p.L0, p.L123, p.L1234, p.GDDL0, p.GDDL123, p.GDDL1234,
                                            p.CCo * fw, p.CCx * fw, p.CGC, p.CDC * declineScale(fw), p.GDDCGC,
                                            p.GDDCDC * declineScale(fw), days[i].dd, p.CalendarDays,
                                            none.CGCReduction, none.CCxReduction);
        },
        [](int) {});

    // Walks 2 and 3: under the fertility stress; weeds enlarge the total cover only without it. A thinning
    // stand keeps the CCx of its year, partly made up by weeds when the soil is also poor.
    const double fwStress = p.FertilityStress < 1 ? fw : 1.0;
    const int F = thins && p.FertilityStress >= 1 && weeds && fST > 0.0 ? 1 : 0;
    const double CCxYear = thins ? (fST + F * P / 100.0 * (1.0 - fST)) * p.CCx : p.CCx;
    auto stressed = [&](int i, double f, double ccx) {
        return CanopyCoverWithDecline(days[i].t, p.L0, p.L12SF, p.L123, p.L1234, p.GDDL0, p.GDDL12SF,
                                      p.GDDL123, p.GDDL1234, p.CCo * f, ccx * f, p.CGC, p.GDDCGC,
                                      p.CDC * declineScale(f, ccx), p.GDDCDC * declineScale(f, ccx),
                                      days[i].dd, p.Ratio, p.Effects.CGCReduction, p.Effects.CCxReduction,
                                      p.Effects.CCDecline, p.CalendarDays);
    };
    auto stressedStart = [&](double f, double ccx) {
        return CanopyCoverFertilityStress(p.DaysToCCini, p.GDDaysToCCini, p.L0, p.L12SF, p.L123, p.L1234,
                                          p.GDDL0, p.GDDL12SF, p.GDDL123, p.GDDL1234, p.CCo, ccx, p.CGC,
                                          p.GDDCGC, p.CDC, p.GDDCDC, p.Ratio, f, p.Effects.CGCReduction,
                                          p.Effects.CCxReduction, p.Effects.CCDecline, p.CalendarDays);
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
    int weedCover = p.WeedCover;
    if (thins && p.FertilityStress > 0) {
        if (fST <= 0.005) {
            weedCover = 100;
        } else {
            weedCover =
                Rnd(p.WeedCover + (1.0 - fST) * F * p.CCx * (1.0 - p.Effects.CCxReduction / 100.0) * P);
            const double least = (1.0 - fST / (P / 100.0 * (1.0 - fST) + fST)) * 100.0;
            if (weedCover < least) weedCover = Rnd(least);
            if (weedCover > 100) weedCover = 98;
        }
        Simulation.RunWeedCover = weedCover;
    }
    const int replacement = thins ? P : iniCond ? FieldManagement.WeedReplacement : 100;
    auto weedShare = [&](int t, double dd) {
        return WeedCoverOnDay(t, weedCover, replacement, p.CalendarDays, p.GDDL123, p.GDDL12SF, p.L123,
                              p.L12SF, p.WeedChange, fST, dd);
    };
    const double fCrop = weeds ? fwStress : 1.0;
    const int startTime = p.DaysToCCini == 0 ? 0 : p.L0 + clock.Shift();
    const double C0crop =
        stressedStart(fCrop, CCxYear) * (1.0 - weedShare(startTime, days[0].sumGDD) / 100.0);
    c.Pen.Color = clGreen;
    c.Brush.Color = clGreen;
    FillCanopy(
        c, w, h, days, n, h, C0crop,
        [&](int i) { return stressed(i, fCrop, CCxYear) * (1.0 - weedShare(days[i].t, days[i].dd) / 100.0); },
        brushOfDay(clGreen));

    // Walk 4: the crop without weeds, as a line, when there is no fertility stress. A thinning stand
    // without weeds keeps only its own CCx of the year and starts from its thinned initial cover.
    if (iniCond || p.FertilityStress != 0) return;
    c.Pen.Color = clBlack;
    c.Pen.Width = 2;
    c.Pen.Style = psSolid;
    auto weedFree = [&](int i) {
        if (!thins) return stressed(i, 1.0, p.CCx);
        return CanopyCoverWithDecline(
            days[i].t, p.L0, p.L12SF, p.L123, p.L1234, p.GDDL0, p.GDDL12SF, p.GDDL123, p.GDDL1234, p.CCo,
            p.CCx * fST, p.CGC, p.GDDCGC, p.CDC * declineScale(fST), p.GDDCDC * declineScale(fST), days[i].dd,
            p.Ratio, p.Effects.CGCReduction, p.Effects.CCxReduction, p.Effects.CCDecline, p.CalendarDays);
    };
    const double C0free =
        !thins ? stressedStart(1.0, p.CCx)
               : CanopyCoverFertilityStress(
                     p.DaysToCCini, p.GDDaysToCCini, p.L0, p.L12SF, p.L123, p.L1234, p.GDDL0, p.GDDL12SF,
                     p.GDDL123, p.GDDL1234, p.CCo * thinning.LinearFactor, p.CCx * fST, p.CGC, p.GDDCGC,
                     p.CDC * declineScale(fST), p.GDDCDC * declineScale(fST), p.Ratio, 1.0,
                     p.Effects.CGCReduction, p.Effects.CCxReduction, p.Effects.CCDecline, p.CalendarDays);
    c.MoveTo(0, p.L0 != 0 ? h : CanopyY(C0free, h));
    for (int i = 1; i <= n; ++i) {
        if (days[i].canopyStarts) c.MoveTo(DayX(i - 1, w, n), CanopyY(C0free, h));
        c.LineTo(DayX(i, w, n), CanopyY(weedFree(i), h));
    }
}

} // namespace

void PlotFertilityWeedCanopyCover(ui::Image& Image, int /*FirstCropDay*/, int DaysToCCini, int GDDaysToCCini,
                                  double CCo, double CGC, double CCx, double CDC, double GDDCGC,
                                  double GDDCDC, int L0, int L12, int L12SF, int L123, int L1234, int GDDL0,
                                  int GDDL12, int GDDL12SF, int GDDL123, int GDDL1234, bool CalendarDays,
                                  double Ratio, double Tbase, double Tupper, double TminDefault,
                                  double TmaxDefault, int WeedCover, int WeedChange, double WeedShape,
                                  int FertilityStress, const rep_EffectStress& Effects) {
    const WeedPlotInputs p{DaysToCCini, GDDaysToCCini, CCo,          CGC,
                           CCx,         CDC,           GDDCGC,       GDDCDC,
                           L0,          L12,           L12SF,        L123,
                           L1234,       GDDL0,         GDDL12,       GDDL12SF,
                           GDDL123,     GDDL1234,      CalendarDays, Ratio,
                           Tbase,       Tupper,        TminDefault,  TmaxDefault,
                           WeedCover,   WeedChange,    WeedShape,    FertilityStress,
                           Effects};
    DrawWeedCanopy(Image, p, 1, false);
}

void PlotWeedInfestation(ui::Image& Image, int /*FirstCropDay*/, int DaysToCCini, int GDDaysToCCini,
                         double CCo, double CGC, double CCx, double CDC, double GDDCGC, double GDDCDC, int L0,
                         int L12, int L12SF, int L123, int L1234, int GDDL0, int GDDL12, int GDDL12SF,
                         int GDDL123, int GDDL1234, bool CalendarDays, double Ratio, double Tbase,
                         double Tupper, double TminDefault, double TmaxDefault, int WeedCover, int WeedChange,
                         double WeedShape, int FertilityStress, const rep_EffectStress& Effects,
                         double fCCxThinning, double fLinearThinning, int WeedReplacement, int Year) {
    const WeedPlotInputs p{DaysToCCini, GDDaysToCCini, CCo,          CGC,
                           CCx,         CDC,           GDDCGC,       GDDCDC,
                           L0,          L12,           L12SF,        L123,
                           L1234,       GDDL0,         GDDL12,       GDDL12SF,
                           GDDL123,     GDDL1234,      CalendarDays, Ratio,
                           Tbase,       Tupper,        TminDefault,  TmaxDefault,
                           WeedCover,   WeedChange,    WeedShape,    FertilityStress,
                           Effects};
    DrawWeedCanopy(Image, p, 1, false, {true, fCCxThinning, fLinearThinning, WeedReplacement, Year});
}

void PlotIniCondCanopyCover(ui::Image& Image, int FirstCropDay, int FirstSimDay, int DaysToCCini,
                            int GDDaysToCCini, double CCo, double CGC, double CCx, double CDC, double GDDCGC,
                            double GDDCDC, int L0, int L12, int L12SF, int L123, int L1234, int GDDL0,
                            int GDDL12, int GDDL12SF, int GDDL123, int GDDL1234, bool CalendarDays,
                            double Ratio, double Tbase, double Tupper, double TminDefault, double TmaxDefault,
                            int WeedCover, int WeedChange, double WeedShape, int FertilityStress) {
    const WeedPlotInputs p{DaysToCCini,
                           GDDaysToCCini,
                           CCo,
                           CGC,
                           CCx,
                           CDC,
                           GDDCGC,
                           GDDCDC,
                           L0,
                           L12,
                           L12SF,
                           L123,
                           L1234,
                           GDDL0,
                           GDDL12,
                           GDDL12SF,
                           GDDL123,
                           GDDL1234,
                           CalendarDays,
                           Ratio,
                           Tbase,
                           Tupper,
                           TminDefault,
                           TmaxDefault,
                           WeedCover,
                           WeedChange,
                           WeedShape,
                           FertilityStress,
                           Simulation.FertilityEffects};
    DrawWeedCanopy(Image, p, FirstSimDay - FirstCropDay + 1, true);
}

// ---------------------------------------------------------------------------------------------------
// Root zone
// ---------------------------------------------------------------------------------------------------

namespace {

void DrawRootZone(int RootShape, int L0, double Zmin, double Zmax, int DaysToMaxRoot, int L1234, int GDDL0,
                  int GDDToMaxRoot, int GDDL1234, double Tbase, double Tupper, double TminDefault,
                  double TmaxDefault, bool CalendarDays, ui::Image& Image, int firstColouredDay,
                  bool iniCond) {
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

    const int n = std::max(L1234, 0);
    const std::vector<double> gd = CycleDegrees(CalendarDays, n, Tbase, Tupper, TminDefault, TmaxDefault);
    auto walk = [&](float limit, TColor colour, double zStart, int frontWidth, bool greyBefore,
                    bool penAsBrush) {
        SoilProfile.ProfileRootLimit = limit;
        c.Brush.Color = colour;
        c.MoveTo(0, y(zStart));
        Simulation.SumGDD = 0.0;
        for (int i = 1; i <= n; ++i) {
            c.Brush.Color = greyBefore && i < firstColouredDay ? clGray : colour;
            c.Pen.Width = 0;
            c.Pen.Color = penAsBrush ? c.Brush.Color : clOlive;
            if (CalendarDays)
                Simulation.SumGDD = -9.0;
            else
                Simulation.SumGDD += gd[i];
            const double z = RootingDepthOnDay(i, L0, DaysToMaxRoot, L1234, GDDL0, GDDToMaxRoot, GDDL1234,
                                               Simulation.SumGDD, Zmin, Zmax, RootShape, CalendarDays);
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

void PlotRootZone(int /*FirstCropDay*/, int RootShape, int L0, double Zmin, double Zmax, int DaysToMaxRoot,
                  int L1234, int GDDL0, int GDDToMaxRoot, int GDDL1234, double Tbase, double Tupper,
                  double TminDefault, double TmaxDefault, bool CalendarDays, ui::Image& Image) {
    DrawRootZone(RootShape, L0, Zmin, Zmax, DaysToMaxRoot, L1234, GDDL0, GDDToMaxRoot, GDDL1234, Tbase,
                 Tupper, TminDefault, TmaxDefault, CalendarDays, Image, 1, false);
}

void PlotRootZoneIniCond(int FirstCropDay, int FirstSimDay, int RootShape, double Zmin, double Zmax, int L0,
                         int DaysToMaxRoot, int L1234, int GDDL0, int GDDToMaxRoot, int GDDL1234,
                         double Tbase, double Tupper, double TminDefault, double TmaxDefault,
                         bool CalendarDays, ui::Image& Image) {
    DrawRootZone(RootShape, L0, Zmin, Zmax, DaysToMaxRoot, L1234, GDDL0, GDDToMaxRoot, GDDL1234, Tbase,
                 Tupper, TminDefault, TmaxDefault, CalendarDays, Image, FirstSimDay - FirstCropDay + 1, true);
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
    auto ks = [&](int k, double shift) {
        return StressCoefficient(k / 100.0, upper + shift, lower + shift, shape);
    };
    auto d = [&](int k) {
        return Adjusted * ProgramSettings.PAdjustFactorETo * std::log10(10.0 - 9.0 * k / 100.0);
    };

    if (Kind >= 1 && Kind <= 3) {
        c.Pen.Color = clGray;
        c.Pen.Width = 0;
        c.Brush.Color = dark;
        for (int k = 1; k <= 100; ++k)
            c.Rectangle(x(k - 1), h, x(k), y(ks(k, 0.16 * d(k))));
        c.Brush.Color = light;
        for (int k = 1; k <= 100; ++k)
            c.Rectangle(x(k - 1), h, x(k), y(ks(k, 0.0)));
        c.Pen.Color = clSilver;
        c.Brush.Color = clSilver;
        for (int k = 1; k <= 100; ++k)
            c.Rectangle(x(k - 1), h, x(k), y(ks(k, -0.2 * d(k))));
    }
    c.Pen.Color = clBlack;
    c.Pen.Width = 6;
    c.MoveTo(0, 0);
    for (int k = 1; k <= 100; ++k) {
        double v = ks(k, 0.0);
        if (v >= 0.999) v = 0.99;
        c.LineTo(x(k), y(v));
    }
}

// ---------------------------------------------------------------------------------------------------
// Canopy cover during yield formation
// ---------------------------------------------------------------------------------------------------

void PlotYieldFormationCanopy(ui::Image& Image, int /*FirstCropDay*/, int DaysToCCini, int GDDaysToCCini,
                              double CCo, double CGC, double CCx, double CDC, double GDDCGC, double GDDCDC,
                              int L0, int L12, int F, int L123, int L1234, int GDDL0, int GDDL12, int GDDL123,
                              int GDDL1234, bool CalendarDays, double Tbase, double Tupper,
                              double TminDefault, double TmaxDefault, const rep_EffectStress& Effects) {
    TCanvas& c = Image.Canvas;
    const int w = Image.Width;
    const int h = Image.Height;
    SilverBackground(Image, w, h);
    const int s = F == 0 ? L0 : F;
    const CropClock clock(CalendarDays, DaysToCCini, GDDaysToCCini, L0, L12, L123, L1234, GDDL0, GDDL12,
                          GDDL123, GDDL1234);
    Simulation.SumGDD = clock.StartSum();
    if (L1234 <= s) return;
    const int n = L1234 - s;
    auto x = [&](int i) { return DayX(i - s, w, n); };
    if (L1234 > L123)
        SenescenceHatch(c, w, h, Rnd(static_cast<double>(L123 - s) * w / n), Rnd((L0 / 2.0 - s) * w / n),
                        CCx);

    c.Pen.Color = clGreen;
    c.Brush.Color = clGreen;
    const std::vector<PlotDay> days =
        clock.Walk(CycleDegrees(CalendarDays, L1234, Tbase, Tupper, TminDefault, TmaxDefault), L1234);
    auto cover = [&](int i) {
        // Day s may be 0 (no emergence phase): its time is then the start of the cycle.
        const int t = i == 0 ? clock.DayTime(0) : days[i].t;
        const double dd = i == 0 ? clock.DegreeDayTime(days[0].sumGDD, 0.0) : days[i].dd;
        return CanopyCoverNoWaterStress(t, L0, L123, L1234, GDDL0, GDDL123, GDDL1234, CCo, CCx, CGC, CDC,
                                        GDDCGC, GDDCDC, dd, CalendarDays, Effects.CGCReduction,
                                        Effects.CCxReduction);
    };
    int prevY = CanopyY(cover(std::max(s, 0)), h);
    for (int i = std::max(s, 0) + 1; i <= L1234; ++i) {
        const int yi = CanopyY(cover(i), h);
        DayPolygon(c, x(i - 1), x(i), h, prevY, yi);
        prevY = yi;
    }
}
