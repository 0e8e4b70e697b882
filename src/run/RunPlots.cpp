/*
 * Draws the charts of a run: the root-zone depletion chart, the time axis, the bars per day, and
 * the results per harvest and per run. DrawDepletionFrame sets up a rep_PlotGeometry and its start
 * point, and each PlotDepletion call goes on from the point the call before left there, so the
 * frame comes first and the days follow in order. The day bars get their edges from the caller,
 * while the Replot functions rebuild a whole plot from the run's output files. Rows count
 * downwards from the top edge, which is why heights are turned round as 1 - value / top.
 */
#include "run/RunPlots.h"

#include "core/Compartments.h"
#include "core/CropResponse.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/RootExpansion.h"
#include "core/RootZone.h"
#include "core/TempProcessing.h"
#include "core/TrialSeasonBiomass.h"
#include "dialogs/ValidatedInput.h"
#include "engine/CanopyRunState.h"
#include "engine/DailyBudget.h"
#include "results/OutputDescriptions.h"
#include "results/OutputReaders.h"
#include "runtime/Numbers.h"
#include "ui/Ui.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Pixels: a value far outside any picture (an odd day value against a small axis) is kept to a size that
// rounds, so that drawing a day never ends the run.
int R(double x) {
    // NaN is the one value unequal to itself; the clamp would let it through, and it has no int to
    // convert to.
    if (x != x) return 0;
    return static_cast<int>(rt::Round(std::clamp(x, -1e6, 1e6)));
}

// The root-zone sums a drawing needs, for the crop of the run; the run's own sums are left as they are.
rep_RootZoneWater SumRootZone(double Z) {
    return RootZoneWaterOf(Crop, Z).Water;
}

// Linear scale with depletion 0 on the field-capacity line and PlotDepletionScale at the bottom
// edge; water above field capacity is a negative depletion and lies above the line. With the line
// at 50, a scale of 100 and H 250, a depletion of 50 gives 50 + 0.5 * 200 = 150.
int DepletionY(const rep_PlotGeometry& g, double D, int H) {
    return R(g.PlotFCLine + D / g.PlotDepletionScale * (H - g.PlotFCLine));
}

// A bar from the bottom edge up to value v of an axis whose top is `top`.
void Bar(ui::TCanvas& c, int x1, int x2, int H, double v, double top) {
    // A value of 25 on an axis of 100 in a picture 200 high gives row 150. The top must not be
    // zero; the callers pass 100 or a scale held at 1 or more.
    c.Rectangle(x1, H, x2, R((1.0 - v / top) * H));
}

// Text at (x, y) moved as little as needed to lie wholly inside the picture; returns its top-left corner.
ui::TPoint FitText(ui::TCanvas& c, int W, int H, int x, int y, const std::string& text) {
    // The inner max keeps the upper bound from falling below 0 when the text is wider than the
    // picture, since clamp needs its bounds in order.
    const int left = std::clamp(x, 0, std::max(0, W - c.TextWidth(text) - 1));
    const int top = std::clamp(y, 0, std::max(0, H - c.TextHeight(text) - 1));
    c.TextOut(left, top, text);
    return {left, top};
}

// Keeps the place the text really took after fitting, not the one asked for, so that PlotDepletion
// can tell whether a day's drawing ran into it and write it again there.
void WriteLineName(ui::TCanvas& c, int W, int H, rep_PlotGeometry& g, int x, int y, const std::string& text) {
    const ui::TPoint at = FitText(c, W, H, x, y, text);
    g.LineNames.push_back({at.X, at.Y, text});
}

// Where the chart writes the names of its field-capacity and wilting-point lines: "FC" at the right
// edge, on the line or under it when "SAT" leaves no room above; "PWP" above the end of the crop's
// wilting-point curve, kept right of the depletion scale so that it never covers one of its numbers.
int FcNameY(const rep_PlotGeometry& g, int textH) {
    // With text 12 high, a line at row 30 leaves 17 above it and the name goes there; a line at
    // row 20 leaves only 7, so the name goes to row 22.
    const int above = g.PlotFCLine - textH - 1;
    return above > textH ? above : g.PlotFCLine + 2;
}
int PwpNameX(const rep_PlotGeometry& g, int curveEndX, int W) {
    return std::max(g.PlotLeft + 2, R(curveEndX - 0.05 * W));
}

void Note(ui::Image& image, const std::string& text) {
    ui::TCanvas& c = image.Canvas;
    c.Font.Color = ui::clMaroon;
    c.Font.Size = 8;
    c.Brush.Color = ui::clBtnFace;
    c.TextOut(R(0.15 * image.Width), R(0.4 * image.Height), text);
}

} // namespace

// The width right of PlotLeft is shared equally by the days of the period, both ends included. For
// days 1 to 10, PlotLeft 10 and W 110, day 1 ends at 20 and day 10 at 110. The left edge of a day
// is the right edge of the day before.
int DayRightEdge(int DayNr, int W, int PlotLeft) {
    const int first = Simulation.FirstSimDay, last = Simulation.LastSimDay;
    return R((DayNr + 1.0 - first) * (W - PlotLeft) / (last - first + 1.0) + PlotLeft);
}

void DrawDepletionFrame(ui::Image& image, rep_PlotGeometry& g) {
    ui::TCanvas& c = image.Canvas;
    const int W = image.Width, H = image.Height;
    const int first = Simulation.FirstSimDay, last = Simulation.LastSimDay;
    c.Pen = ui::TPen{ui::clBtnFace};
    c.Brush = ui::TBrush{ui::clBtnFace};
    c.FillRect(ui::TRect{0, 0, W, H});
    g.PlotLeft = R(0.11 * W);
    c.Pen = ui::TPen{ui::clNavy};
    c.MoveTo(g.PlotLeft, 0);
    c.LineTo(g.PlotLeft, H);
    c.Font.Color = ui::clNavy;
    c.Font.Size = 8;

    // Flowering band of a fruit or grain crop.
    const int flowering = Crop.FirstCropDay + Crop.DaysToFloweringStart;
    // The band is drawn only when flowering begins within the period; its end may lie past the
    // last day and so past the right edge. It comes first so that the lines of the chart go over
    // it.
    if (Crop.CropKind == CropKindFruitGrain && flowering >= first && flowering < last && last > first) {
        const int x1 = g.PlotLeft + R(double(W - g.PlotLeft) * (flowering - first) / (last - first));
        const int x2 = g.PlotLeft +
                       R(double(W - g.PlotLeft) * (flowering + Crop.FloweringDays - first) / (last - first));
        c.Pen = ui::TPen{ui::clBtnFace};
        c.Brush = ui::TBrush{ui::clYellow, ui::bsFDiagonal};
        c.Rectangle(x1, 0, x2, H);
        // A clear brush keeps the text from blanking the hatching behind it.
        c.Brush = ui::TBrush{ui::clBtnFace, ui::bsClear};
        FitText(c, W, H, x1, R(0.05 * H), LangText("Flowering", "Floraison"));
    }

    rep_RootZoneWater rz = SumRootZone(Crop.Zmax);
    // A quarter more than the water between field capacity and wilting point at the greatest
    // rooting depth, so the wilting point stays above the bottom edge. The floor of 1 keeps the
    // later divisions by S from dividing by zero.
    const double S = std::max(1.25 * (rz.WrFC - rz.WrWP), 1.0);
    g.PlotDepletionScale = S;
    // Puts saturation at the top edge with the same mm per pixel above and below the line. With
    // SAT 400, FC 300 and S 150 the line is at 1 - 150 / 250 = 0.4 of the height: 100 mm above it
    // and 150 mm below.
    g.PlotFCLine = R((1.0 - S / (rz.WrSAT - rz.WrFC + S)) * H);
    c.Pen = ui::TPen{ui::clNavy};
    c.Brush = ui::TBrush{ui::clBtnFace, ui::bsClear};
    // The field-capacity line starts at the scale's ticks, so that its "0 mm" stands clear of it like
    // every other value of the scale.
    const int tickLeft = R(g.PlotLeft - 0.02 * W);
    c.MoveTo(tickLeft, g.PlotFCLine);
    c.LineTo(W, g.PlotFCLine);
    const int textH = c.TextHeight();
    // Names from an earlier frame would otherwise be written again by PlotDepletion at their old
    // places.
    g.LineNames.clear();
    WriteLineName(c, W, H, g, R(0.94 * W), FcNameY(g, textH), LangText("FC", "CC"));

    // Depletion scale: each value right-aligned against its tick and centred on it; a value that would
    // run into the one above it at the bottom edge is left out.
    int step = 10;
    // Steps of 10 serve a scale up to 50, steps of 20 up to 100 and steps of 50 beyond. A scale of
    // 150 therefore gets 0, 50 and 100.
    if (S / 10 > 5) {
        step = 20;
        if (S / 20 > 5) step = 50;
    }
    // The depletion at the top edge, zero or negative. With the line at 100, H 250 and S 150 it is
    // -100, and the ticks start at the first multiple of the step at or below that edge.
    const double topD = -double(g.PlotFCLine) / (H - g.PlotFCLine) * S;
    int freeFrom = 0; // first row not taken by a value above
    for (int D = static_cast<int>(std::ceil(topD / step)) * step; D < S; D += step) {
        const int y = DepletionY(g, D, H);
        c.MoveTo(tickLeft, y);
        c.LineTo(g.PlotLeft, y);
        // Above field capacity only the tick is drawn, without a number.
        if (D < 0) continue;
        // The blanks after "0 mm" keep it off the tick like the numbers below it.
        const std::string text = D == 0 ? " 0 mm  " : rt::Trim(rt::FormatReal(D, 5, 0));
        const int top = std::clamp(y - textH / 2, 0, std::max(0, H - textH - 1));
        if (top < freeFrom) continue;
        freeFrom = FitText(c, W, H, tickLeft - 3 - c.TextWidth(text), top, text).Y + textH;
    }

    // PWP curve over the crop's days in the period.
    c.Pen = ui::TPen{ui::clNavy, 1, ui::psDot};
    const RootExpansion roots = RootExpansionOf(Crop);
    // The days that crop and period share. When there are none, dEnd is below d0 and neither the
    // curve nor its name is drawn.
    const int d0 = std::max(first, Crop.FirstCropDay);
    const int dEnd = std::min(Crop.LastCropDay, last);
    // The degree-days of the crop's days: from the temperatures of the run's cycle (from the crop's first
    // day to the end of the cycle or of the period) when a temperature file is in use.
    CycleTemperatures temperatures;
    const bool degreeDayClock = !Crop.CalendarDaysMode && dEnd >= d0;
    if (degreeDayClock)
        temperatures =
            CycleTemperaturesOf(GrowingTemperaturesOf(Crop, HeldTemperaturesOfDays(Crop.FirstCropDay, dEnd)),
                                dEnd - Crop.FirstCropDay + 1);
    auto degreeDays = [&](int d) {
        // The temperatures are indexed from the crop's first day, not from the period's, which is
        // why they are asked for from FirstCropDay on.
        const size_t k = static_cast<size_t>(d - Crop.FirstCropDay);
        return DailyGrowingDegrees(ProgramSettings.GDDMethod, Crop.Tbase, Crop.Tupper, temperatures.Tmin[k],
                                   temperatures.Tmax[k]);
    };
    double sumGDD = 0.0;
    if (degreeDayClock) {
        // The sum runs from the crop's first day, so days before the period are added first; the
        // loop does nothing when the crop starts within it.
        for (int d = Crop.FirstCropDay; d < d0; ++d)
            sumGDD += degreeDays(d);
    }
    const double zmin = ZminInProfile(Crop);
    int lastX = g.PlotLeft, lastY = g.PlotFCLine;
    for (int d = d0; d <= dEnd; ++d) {
        if (degreeDayClock) sumGDD += degreeDays(d);
        // The least root zone is the one the run takes: Zmin, or the depth the soil lets the roots reach.
        const double Z = d == Crop.FirstCropDay ? zmin
                                                : RootingDepthOnDay(roots, d - Crop.FirstCropDay + 1,
                                                                    Simulation.DevelopmentDelay, sumGDD,
                                                                    SoilProfile.ProfileRootLimit);
        rz = SumRootZone(std::max(Z, zmin));
        // The left edge of day d, one day's width before the edge DayRightEdge gives.
        lastX = R(g.PlotLeft + double(W - g.PlotLeft) * (d - first) / (last - first + 1.0));
        // At wilting point the depletion equals all the water held between field capacity and
        // wilting point, so the curve sinks as the roots deepen.
        lastY = DepletionY(g, rz.WrFC - rz.WrWP, H);
        if (d == d0)
            c.MoveTo(lastX, lastY);
        else
            c.LineTo(lastX, lastY);
    }
    c.Pen = ui::TPen{ui::clNavy};
    if (dEnd >= d0)
        WriteLineName(c, W, H, g, PwpNameX(g, lastX, W), lastY - textH - 1, LangText("PWP", "PFP"));
    c.MoveTo(g.PlotLeft, 0);
    c.LineTo(W, 0);
    WriteLineName(c, W, H, g, R(0.94 * W), 1, " SAT ");

    // The start point: the root zone of the day.
    rz = SumRootZone(RootingDepth > 0.0 ? RootingDepth : zmin);
    // The depletion now, before a day is drawn, becomes the point from which the first
    // PlotDepletion call starts.
    g.PlotDepletionValue = rz.WrFC - rz.Wr;
    g.PlotY = DepletionY(g, g.PlotDepletionValue, H);
    g.PlotX = g.PlotLeft;
}

// Draws one day between PlotX and the day's right edge: a vertical step for the water that came
// in, then a slope to the depletion at the end of the day. It reads the flows and water contents
// of the day from the globals, so it must follow the day's water budget and be called once per
// day, without gaps.
void PlotDepletion(ui::Image& image, int DayNr, rep_PlotGeometry& g, double StressLeafExpansion) {
    ui::TCanvas& c = image.Canvas;
    const int W = image.Width, H = image.Height;
    // Without roots the sums cover the least root zone up to the day after the crop's first day,
    // and the greatest rooting depth later.
    const rep_RootZoneWater rz = SumRootZone(RootingDepth > 0.0               ? RootingDepth
                                             : DayNr - 1 <= Crop.FirstCropDay ? ZminInProfile(Crop)
                                                                              : Crop.Zmax);
    c.Pen = ui::TPen{ui::clBlue};
    c.MoveTo(g.PlotX, g.PlotY);
    // With daily rain or water on the surface the step is the whole infiltration; otherwise rain
    // less runoff is left out of it. For depletion 40, infiltration 12, rain 10 and runoff 2 the
    // step ends at 28 in the first case and at 40 - 12 + 8 = 36 in the second.
    const bool dailyRain = RainRecord.SeriesKind == SeriesDaily || !FileInUse(RainFile);
    if (dailyRain || SurfaceWater > 0.0)
        g.PlotDepletionValue -= DayInfiltration;
    else
        g.PlotDepletionValue += -DayInfiltration + (DayRain - DayRunoff);
    const int refillY = DepletionY(g, g.PlotDepletionValue, H);
    c.LineTo(g.PlotX, refillY);
    // The rows the day's drawing spans, to find the names of the lines it reaches into.
    int reachTop = std::min(g.PlotY, refillY), reachBottom = std::max(g.PlotY, refillY);
    const auto reach = [&](int y) {
        reachTop = std::min(reachTop, y);
        reachBottom = std::max(reachBottom, y);
    };
    // Taken anew from the root zone instead of summed from the flows, so that differences do not
    // build up from day to day.
    g.PlotDepletionValue = rz.WrFC - rz.Wr;
    g.PlotY = DepletionY(g, g.PlotDepletionValue, H);
    const int x2 = DayRightEdge(DayNr, W, g.PlotLeft);
    c.LineTo(x2, g.PlotY);
    reach(g.PlotY);
    const int pwpY = DepletionY(g, rz.WrFC - rz.WrWP, H);
    if (RootingDepth > 1e-6) {
        reach(g.PlotFCLine);
        reach(pwpY);
        c.Pen = ui::TPen{ui::clNavy};
        c.Brush = ui::TBrush{ui::clNavy, ui::bsClear};
        c.Rectangle(g.PlotX, g.PlotFCLine, x2, pwpY);
        // A refill above the line fills the area with navy as water in excess of field capacity;
        // below it, the area up to the line is blanked as the emptied part.
        c.Brush = ui::TBrush{refillY < g.PlotFCLine ? ui::clNavy : ui::clBtnFace};
        c.Polygon({{g.PlotX, g.PlotFCLine}, {g.PlotX, refillY}, {x2, g.PlotY}, {x2, g.PlotFCLine}});
        c.MoveTo(g.PlotX, g.PlotFCLine);
        c.LineTo(x2, g.PlotFCLine);
        // The depletion line goes over what was filled.
        c.Pen = ui::TPen{ui::clBlue};
        c.MoveTo(g.PlotX, refillY);
        c.LineTo(x2, g.PlotY);
    }
    if (DayNr >= Crop.FirstCropDay && DayNr <= Crop.LastCropDay + 1) {
        // Takes a water content and draws it as the depletion at which the root zone holds that
        // much, a flat line over this day only.
        auto threshold = [&](double water, ui::TColor colour) {
            const int y = DepletionY(g, rz.WrFC - water, H);
            reach(y);
            c.Pen = ui::TPen{colour};
            c.MoveTo(g.PlotX, y);
            c.LineTo(x2, y);
        };
        if (StressLeafExpansion > CanopyExpandsNoMore) threshold(rz.WrExp, ui::clLime);
        threshold(rz.WrSto, ui::clRed);
        threshold(rz.WrSen, ui::clYellow);
        threshold(rz.WrWP, ui::clBlue);
        // True on one day of the chart: the day after the crop's last day, or the last day of the
        // period when that comes first.
        if (DayNr == Crop.LastCropDay + 1 || DayNr == Simulation.LastSimDay) {
            c.Font.Color = ui::clNavy;
            c.Font.Size = 8;
            c.Brush = ui::TBrush{ui::clBtnFace};
            const int textH = c.TextHeight();
            const std::string fc = LangText(" FC ", " CC ");
            const std::string ownFc = LangText("FC", "CC"), ownPwp = LangText("PWP", "PFP");
            // The days drawn since the frame may have covered the chart's own names of the lines; they are
            // written again on top. The name at the crop's last day ends at that day, over days already
            // drawn, so that the days still to come do not cover it.
            const int first = Simulation.FirstSimDay, last = Simulation.LastSimDay;
            const int curveEnd = std::min(Crop.LastCropDay, last);
            int ownPwpX = PwpNameX(
                g, R(g.PlotLeft + double(W - g.PlotLeft) * (curveEnd - first) / (last - first + 1.0)), W);
            int ownPwpY = DepletionY(g, rz.WrFC - rz.WrWP, H) - textH - 1;
            // The place the frame recorded wins over the one worked out above, which serves only
            // when no such name was recorded.
            for (const rep_PlotGeometry::LineName& name : g.LineNames)
                if (name.Text == ownPwp) {
                    ownPwpX = name.X;
                    ownPwpY = name.Y;
                }
            const int ownFcX = R(0.94 * W), ownFcY = FcNameY(g, textH);
            // True when the two text boxes do not overlap: one lies wholly beside, above or below
            // the other. Boxes that just touch count as apart.
            const auto apart = [&](int ax, int ay, const std::string& a, int bx, int by,
                                   const std::string& b) {
                return ax + c.TextWidth(a) <= bx || bx + c.TextWidth(b) <= ax || ay + textH <= by ||
                       by + textH <= ay;
            };
            const auto endX = [&](const std::string& name) {
                return std::max(g.PlotLeft + 2, x2 - c.TextWidth(name) - 1);
            };
            // On the last day the second name would end at the right edge, where the chart has its
            // own; before that it is written only if it keeps clear of that name.
            if (DayNr < last && apart(endX(fc), g.PlotFCLine - textH / 2, fc, ownFcX, ownFcY, ownFc))
                FitText(c, W, H, endX(fc), g.PlotFCLine - textH / 2, fc);
            // The wilting-point curve ends at the crop's last day, and its name already stands there: a
            // second name beside it, at the day's own wilting point, would read as the name written twice.
            FitText(c, W, H, ownPwpX, ownPwpY, ownPwp);
        }
    }
    // Water above field capacity rises to saturation past "FC" and "SAT", and each day's frame runs
    // through the wilting-point name: a name the day reaches into is written again on its own background,
    // so that it reads clear wherever the run is stopped.
    c.Font.Color = ui::clNavy;
    // The same size as in the frame, since the boxes below are measured with the current font.
    c.Font.Size = 8;
    c.Brush = ui::TBrush{ui::clBtnFace};
    for (const rep_PlotGeometry::LineName& name : g.LineNames) {
        const int right = name.X + c.TextWidth(name.Text), bottom = name.Y + c.TextHeight(name.Text);
        // Compares the name's box with the day's columns and the rows gathered by reach.
        if (g.PlotX < right && x2 >= name.X && reachTop < bottom && reachBottom >= name.Y)
            c.TextOut(name.X, name.Y, name.Text);
    }
    // The next day starts where this one ends; PlotY was already set to the depletion at the end
    // of the day.
    g.PlotX = x2;
}

void DrawTimeAxis(ui::Image& image, int PlotLeft) {
    ui::TCanvas& c = image.Canvas;
    const int W = image.Width, H = image.Height;
    c.Pen = ui::TPen{ui::clBtnFace};
    c.Brush = ui::TBrush{ui::clBtnFace};
    c.FillRect(ui::TRect{0, 0, W, H});
    c.Pen = ui::TPen{ui::clNavy};
    c.Brush = ui::TBrush{ui::clSilver};
    c.Rectangle(0, R(0.6 * H), W, H);
    c.MoveTo(PlotLeft, 0);
    c.LineTo(PlotLeft, H);
    const int first = Simulation.FirstSimDay, last = Simulation.LastSimDay;
    const int N = last - first;
    // Ticks stand every step days and numbers every interval days; the interval grows while it
    // would give more than 12 numbers, up to 300. For N 365, 10 and 20 give too many and 50 gives
    // 7, so ticks stay at 10 and numbers come every 50 days.
    int step = 10, interval = 10;
    if (N / 10.0 > 12) {
        interval = 20;
        if (N / 20.0 > 12) {
            interval = 50;
            if (N / 50.0 > 12) {
                step = 50;
                interval = 100;
                if (N / 100.0 > 12) {
                    step = 100;
                    interval = 300;
                }
            }
        }
    }
    c.Font.Color = ui::clNavy;
    c.Font.Size = 6;
    c.Brush = ui::TBrush{ui::clBtnFace, ui::bsClear};
    // Stops short of the right edge: for days 1 to 31 the ticks are 10 and 20, not 30.
    for (int t = step; t + 1 + first <= last; t += step) {
        // The tick for t stands at the right edge of day t of the run, matching DayRightEdge.
        const int x = R(double(W - PlotLeft) * t / (N + 1.0) + PlotLeft);
        c.Pen = ui::TPen{ui::clBlack};
        c.MoveTo(x, H);
        c.LineTo(x, R(H / 2.0));
        if (t % interval == 0) {
            const std::string text = rt::IntToStr(t);
            // Moves the number left by a part of the width for each digit, counting at least two,
            // to bring it over its tick.
            const int k = std::max<int>(2, static_cast<int>(text.size()));
            c.TextOut(x - R(k * 0.003 * W), 0, text);
        }
    }
}

// The Replot functions call this before they look for the run, so the old bars are gone even when
// there is nothing to draw.
void ClearDayPlot(ui::Image& image, int PlotLeft) {
    ui::TCanvas& c = image.Canvas;
    c.Pen = ui::TPen{ui::clNavy};
    c.Brush = ui::TBrush{ui::clBtnFace};
    c.FillRect(ui::TRect{0, 0, image.Width, image.Height});
    c.Rectangle(0, 0, image.Width, image.Height);
    c.MoveTo(PlotLeft, 0);
    c.LineTo(PlotLeft, image.Height);
}

// PlotParameterMode sets how the bar is laid out, PlotParameterNr only its colours. A SecondValue
// above 0 is painted first in gray, so the bar of Value covers it where they overlap.
void DrawParameterBar(ui::Image& image, int x1, int x2, double SecondValue, double Value) {
    ui::TCanvas& c = image.Canvas;
    const int H = image.Height;
    // A scale below 1 counts as 1, which also keeps the divisions below from dividing by zero.
    const double top = std::max(ParameterScale, 1);
    if (SecondValue > 0) {
        c.Pen = ui::TPen{ui::clBlack};
        c.Brush = ui::TBrush{ui::clGray};
        Bar(c, x1, x2, H, SecondValue, top);
    }
    switch (PlotParameterMode) {
    case 1:
        c.Pen = ui::TPen{ui::clBlue};
        c.Brush = ui::TBrush{ui::clAqua};
        // Here the value is a distance down from the top edge, and the bar fills what lies beneath
        // it: with top 4 and H 100, value 1 gives row 25 and value 2 row 50. Zero or less leaves
        // no height.
        c.Rectangle(x1, H, x2, Value > 0 ? R(Value / top * H) : H);
        break;
    case 2:
        if (PlotParameterNr == 32) {
            c.Pen = ui::TPen{ui::clGray};
            c.Brush = ui::TBrush{ui::clGreen};
        } else {
            c.Pen = ui::TPen{ui::clMaroon};
            c.Brush = ui::TBrush{ui::clOlive};
        }
        // The bar hangs from the top edge and reaches the bottom when Value equals the scale.
        c.Rectangle(x1, 0, x2, R(Value / top * H));
        break;
    default:
        if (PlotParameterNr == 21 || PlotParameterNr == 22 || PlotParameterNr == 29 ||
            PlotParameterNr == 31) {
            c.Pen = ui::TPen{ui::clGray};
            c.Brush = ui::TBrush{ui::clGreen};
        } else if (PlotParameterNr >= 44 && PlotParameterNr <= 49) {
            c.Pen = ui::TPen{ui::clGray};
            c.Brush = ui::TBrush{ui::clRed};
        } else {
            c.Pen = ui::TPen{ui::clNavy};
            c.Brush = ui::TBrush{ui::clBlue};
        }
        Bar(c, x1, x2, H, Value, top);
    }
}

// The bars are painted from back to front over the same columns, so each shows only where the next
// is shorter. With weeds, Trx 6, Tr 4 and TrW 3 leave 2 of silver, 1 of aqua and 3 of navy;
// another order of painting would hide the lower bars.
void DrawClimateBar(ui::Image& image, int x1, int x2, double TrW, double Trx, double Tr) {
    ui::TCanvas& c = image.Canvas;
    const int H = image.Height;
    const double top = std::max(TranspirationScale, 1);
    const bool weeds = FieldManagement.WeedCoverClosure >= 1;
    if (Trx > 0) {
        c.Pen = ui::TPen{ui::clSilver};
        c.Brush = ui::TBrush{ui::clSilver};
        Bar(c, x1, x2, H, Trx, top);
    }
    c.Pen = ui::TPen{ui::clBlue};
    c.Brush = ui::TBrush{weeds ? ui::clAqua : ui::clNavy};
    Bar(c, x1, x2, H, Tr, top);
    if (weeds) {
        c.Brush = ui::TBrush{ui::clNavy};
        Bar(c, x1, x2, H, TrW, top);
    }
}

// Paints the covers without water stress first and the actual cover over them, so what shows of
// the back bars is the cover lost. The axis is fixed at 100 percent.
void DrawCanopyBar(ui::Image& image, int x1, int x2, double WeedRC, double CCnoWaterNoWeeds, double CCnoWater,
                   double CC) {
    ui::TCanvas& c = image.Canvas;
    const int H = image.Height;
    const bool weeds = FieldManagement.WeedCoverClosure >= 1;
    if (CCnoWater > 0) {
        c.Pen = ui::TPen{ui::clOlive};
        c.Brush = ui::TBrush{ui::clOlive};
        Bar(c, x1, x2, H, CCnoWater, 100.0);
    }
    if (CCnoWaterNoWeeds > 0) {
        c.Pen = ui::TPen{ui::clSilver};
        c.Brush = ui::TBrush{ui::clSilver};
        Bar(c, x1, x2, H, CCnoWaterNoWeeds, 100.0);
    }
    c.Pen = ui::TPen{weeds ? ui::clLime : ui::clGreen};
    c.Brush = ui::TBrush{ui::clLime};
    Bar(c, x1, x2, H, CC, 100.0);
    int topY = R((1.0 - CC / 100.0) * H);
    if (weeds) {
        // Takes the weeds' share off the cover: WeedRC 25 and CC 80 give 60, and the lime left
        // between 60 and 80 is the weeds' part.
        const double crop = (1.0 - WeedRC / 100.0) * CC;
        c.Pen = ui::TPen{ui::clGreen};
        c.Brush = ui::TBrush{ui::clGreen};
        Bar(c, x1, x2, H, crop, 100.0);
        topY = R((1.0 - crop / 100.0) * H);
    }
    // Leaves the canvas position at the top right corner of the crop's bar.
    c.MoveTo(x2, topY);
}

// Draws the current parameter again for the whole run from its daily output and returns false,
// with a note in the picture, when the run is not found.
bool ReplotParameter(ui::Image& image, int PlotLeft, const std::string& RunText) {
    bool water = true, salt = false, cumulative = false, stress = false;
    int column = 0, step = 0, limit = 0, position = 0;
    std::string name, unit, symbol;
    // Fills its arguments by reference; of these only water, salt, column and cumulative are used
    // below.
    PlotParameterTable(PlotParameterNr, water, salt, column, step, limit, name, unit, symbol, position,
                       cumulative, stress);
    const char* file = water ? "Wabal.OUT" : (salt ? "Salt.OUT" : "Crop.OUT");
    ClearDayPlot(image, PlotLeft);
    const auto lines = ReadDailyOutputRun(SimulPath + file, RunText);
    if (!lines) {
        Note(image, LangText("No output of this run in ", "Pas de résultats de cette simulation dans ") +
                        std::string(file));
        return false;
    }
    // The file holds the daily mass of assimilates in ton/ha; the plot shows kg/ha.
    const bool tons =
        !water && !salt && (column == ColumnNr(CropOut::Bin) || column == ColumnNr(CropOut::Bout));
    const int days = Simulation.LastSimDay - Simulation.FirstSimDay + 1;
    const int W = image.Width;
    int i = 0, x = PlotLeft;
    double sum = 0.0;
    for (const rep_OutputLine& line : *lines) {
        // The first line too short to hold the column ends the plot, and later lines are not
        // looked at.
        if (!line.Has(column)) break;
        ++i;
        double value = line(column);
        if (tons) value *= 1000.0;
        // The first DevelopmentDelay lines are passed over: with a delay of 5 the sixth line
        // becomes day 1. They do not count in the cumulative sum either.
        const int j = i - Simulation.DevelopmentDelay;
        if (j <= 0) continue;
        if (cumulative) {
            sum += value;
            value = sum;
        }
        const int x2 = R(PlotLeft + double(j) * (W - PlotLeft) / days);
        // The negative second value means that no gray bar is drawn.
        DrawParameterBar(image, x, x2, -9.9, value);
        x = x2;
    }
    return true;
}

// Walks the lines as ReplotParameter does, with the same shift by DevelopmentDelay, but draws
// three columns of Crop.OUT in each bar.
bool ReplotTranspiration(ui::Image& image, int PlotLeft, const std::string& RunText) {
    ClearDayPlot(image, PlotLeft);
    const auto lines = ReadDailyOutputRun(SimulPath + "Crop.OUT", RunText);
    if (!lines) {
        Note(image, LangText("No output of this run in Crop.OUT",
                             "Pas de résultats de cette simulation dans Crop.OUT"));
        return false;
    }
    const int days = Simulation.LastSimDay - Simulation.FirstSimDay + 1;
    const int W = image.Width;
    int i = 0, x = PlotLeft;
    for (const rep_OutputLine& line : *lines) {
        using namespace CropOut;
        if (!line.Has(ColumnNr(TrW))) break;
        ++i;
        const int j = i - Simulation.DevelopmentDelay;
        if (j <= 0) continue;
        const int x2 = R(PlotLeft + double(j) * (W - PlotLeft) / days);
        DrawClimateBar(image, x, x2, line(ColumnNr(TrW)), line(ColumnNr(Trx)), line(ColumnNr(Tr)));
        x = x2;
    }
    return true;
}

// Gives the value to plot for parameter Nr, from the day's globals, the season totals and the
// values handed over in day. It must be called while these still hold the day wanted. A number
// without a case gives 0.
double PlotValueOfDay(int Nr, const rep_PlotDay& day) {
    const rep_SeasonTotals& s = SeasonTotals;
    switch (Nr) {
    case 0:
        return DayWaterUp();
    case 1:
        return s[SeasonSum::CapillaryRise];
    case 2:
        return DayDrainage;
    case 3:
        return s[SeasonSum::Drainage];
    case 4:
        return GroundWaterDepth / 100.0;
    case 5:
        return DayE + DayTr;
    case 6:
        return s[SeasonSum::Evaporation] + s[SeasonSum::Transpiration];
    case 7:
        return DayEx + DayTrx;
    case 8:
        // With no evaporation or transpiration possible the ratio has no meaning and counts as
        // fully met, 100; case 24 gives 0 instead.
        return DayEx > 0 || DayTrx > 0 ? (DayE + DayTr) / (DayEx + DayTrx) * 100.0 : 100.0;
    case 9:
        return DayInfiltration;
    case 10:
        return s[SeasonSum::Infiltrated];
    case 11:
        return day.Irrigation;
    case 12:
        return s[SeasonSum::Irrigation];
    case 13:
        return day.Rain;
    case 14:
        return s[SeasonSum::Rain];
    case 15:
        return DayE;
    case 16:
        return s[SeasonSum::Evaporation];
    case 17:
        return DayEx;
    case 18:
        return DayEx > 0 ? DayE / DayEx * 100.0 : 100.0;
    case 19:
        return DayRunoff;
    case 20:
        return s[SeasonSum::Runoff];
    case 21:
        return s[SeasonSum::Biomass];
    case 22:
        return s[SeasonSum::ReferenceBiomass] > 0
                   ? s[SeasonSum::Biomass] / s[SeasonSum::ReferenceBiomass] * 100.0
                   : 0.0;
    case 23:
        return s[SeasonSum::Transpiration];
    case 24:
        return DayTrx > 0 ? DayTr / DayTrx * 100.0 : 0.0;
    case 25:
        return day.DayGDD;
    case 26:
        // Once the canopy cover rounds to 0 in thousandths, for example 0.0004, the ratio is shown
        // as 0 even though yield and biomass remain.
        return s[SeasonSum::Biomass] > 0 && rt::Round(CanopyCover * 1000) > 0
                   ? s[SeasonSum::Yield] / s[SeasonSum::Biomass] * 100.0
                   : 0.0;
    case 27:
        return RootingDepth;
    case 28:
        return 100.0 * day.DayWP;
    case 29:
        return s[SeasonSum::Yield];
    case 30:
        // A dry-matter content of -9 leaves the yield as it is. Otherwise a yield of 4 at 20
        // percent dry matter becomes 4 / 0.2 = 20.
        return Crop.FreshYieldDryMatter == -9 ? s[SeasonSum::Yield]
                                              : s[SeasonSum::Yield] / (Crop.FreshYieldDryMatter / 100.0);
    case 31:
        // Turned from ton to whole kg, the unit in which ReplotParameter shows this value from the
        // file.
        return static_cast<double>(rt::Round(day.DayBin * 1000));
    case 32:
        return static_cast<double>(rt::Round(day.DayBout * 1000));
    case 33:
        return DaySaltInflow;
    case 34:
        return s[SeasonSum::SaltIn];
    case 35:
        // A drainage of 10 at an EC of 2 gives 10 * 2 * 0.64 / 100 = 0.128.
        return DayDrainage * DrainageEC * 0.64 / 100.0;
    case 36:
        return s[SeasonSum::SaltOut];
    case 37:
        return DaySaltUp();
    case 38:
        return s[SeasonSum::SaltUp];
    case 39:
        return SaltTotals.TotalEnd;
    case 40:
        return SaltAboveDepth(RootingDepth);
    case 41:
        return RootZoneSalt.ECe;
    case 42:
        return RootZoneSalt.ECsw;
    case 43:
        return GroundWaterEC;
    case 44:
        // Negative values are shown as no stress.
        return day.StressLeafExpansion >= 0 ? static_cast<double>(rt::Round(day.StressLeafExpansion)) : 0.0;
    case 45:
        // The shortfall of transpiration in percent: 3 out of a possible 4 gives 25, where case 24
        // gives 75.
        return DayTrx > 0 ? static_cast<double>(rt::Round((1.0 - DayTr / DayTrx) * 100.0)) : 0.0;
    case 46:
        return day.StressSenescence;
    case 47:
        return CanopyCover <= 1e-7 ? 0.0 : static_cast<double>(rt::Round(day.ColdStress));
    case 48:
        return std::max(0.0, day.SaltStress);
    case 49:
        return CanopyCover <= 1e-7 ? 0.0 : static_cast<double>(rt::Round(day.WeedRelativeCover));
    default:
        return 0.0;
    }
}

// Draws one bar per cutting of the run and hands back the four axis labels, lowest first. When the
// run is not found the axis still gets labels, up to 2, over an empty picture.
void PlotHarvests(bool IsBiomass, bool IsDry, ui::Image& image, int RunNumber, int NrCut,
                  std::array<std::string, 4>& Labels) {
    const auto run = ReadHarvestRun(SimulPath + "Harvest.OUT", RunNumber);
    std::vector<double> values;
    if (run)
        for (const rep_HarvestCutting& cut : run->Cuttings) {
            if (static_cast<int>(values.size()) >= NrCut) break;
            values.push_back(IsBiomass ? cut.Biomass : (IsDry ? cut.DryYield : cut.FreshYield));
        }
    double largest = 1.0;
    for (double v : values)
        largest = std::max(largest, v);
    // The next whole number above the largest value, so the highest bar stays below the top edge:
    // 7.3 gives 8 and the labels 2.0, 4.0, 6.0 and 8.0.
    const double M = std::trunc(largest) + 1.0;
    for (int k = 0; k < 4; ++k)
        Labels[k] = rt::Trim(rt::FormatReal(M * (k + 1) / 4.0, 6, 1));
    ui::TCanvas& c = image.Canvas;
    const int W = image.Width, H = image.Height;
    c.Pen = ui::TPen{ui::clNavy};
    c.Brush = ui::TBrush{ui::clSilver};
    c.Rectangle(0, 0, W, H);
    // At least four slots, as in DrawCutNumberStrip, so that the numbers stand with their bars;
    // two cuttings fill only the left half.
    const int n = std::max(NrCut, 4);
    c.Pen = ui::TPen{ui::clBlack};
    c.Brush = ui::TBrush{ui::clGreen};
    for (int i = 1; i <= static_cast<int>(values.size()); ++i)
        c.Rectangle(R((i - 1.0) * W / n), H, R(double(i) * W / n), R((1.0 - values[i - 1] / M) * H));
}

namespace {

void NumberStrip(ui::Image& image, int n) {
    ui::TCanvas& c = image.Canvas;
    const int W = image.Width, H = image.Height;
    c.Pen = ui::TPen{ui::clNavy};
    c.Brush = ui::TBrush{ui::clSilver};
    c.Rectangle(0, 0, W, H);
    if (n < 1) return;
    c.Font.Color = ui::clNavy;
    c.Font.Size = 8;
    c.Font.Style = ui::fsBold;
    // Keeps the strip to ten numbers at most: up to 10 slots each gets one, 11 to 20 every second,
    // and 25 slots show 3, 6 and so on to 24.
    const int s = 1 + (n - 1) / 10;
    for (int i = 1; i <= n; ++i) {
        const int x = R(double(i) * W / n);
        if (i < n) {
            c.MoveTo(x, 0);
            c.LineTo(x, H);
        }
        if (i % s == 0) {
            const std::string text = rt::IntToStr(i);
            const double k = static_cast<double>(text.size());
            // Starts the text 0.4 of a slot in, divided by its number of digits: in a slot 100
            // wide, one digit starts at 40 and two at 20.
            c.TextOut(R((i - 1.0) * W / n + 0.8 / k * 0.5 * W / n), R(0.2 * H), text);
        }
    }
}

} // namespace

void DrawCutNumberStrip(ui::Image& image, int NrCuts) {
    NumberStrip(image, std::max(NrCuts, 4));
}

void DrawRunNumberStrip(ui::Image& image, int RunCount) {
    NumberStrip(image, RunCount);
}

// Picks the smallest of 1, 2.5 and 5 times a power of ten that reaches Largest + 1, and five
// labels from the top down. For 7.3 it needs 8.3, so 5 is too small and the axis ends at 10, with
// labels 10, 8, 6, 4 and 2.
rep_RunAxis RunResultsAxis(double Largest, int Parameter) {
    rep_RunAxis axis;
    // Written as a negation so that NaN, which fails every comparison, also gets the default axis.
    if (!(Largest > 0) || !std::isfinite(Largest)) return axis;
    const double m = Largest + 1.0;
    // Lies below any m, which is above 1 here, so the search runs at least once.
    double A = 0.5;
    for (double power = 1.0; A < m; power *= 10.0) {
        for (double f : {1.0, 2.5, 5.0}) {
            A = f * power;
            if (A >= m) break;
        }
    }
    static constexpr int percentages[] = {10, 13, 19, 20, 21, 22, 23, 24, 26};
    // Without this limit a result of 100 would need 101 and get an axis of 250.
    if (A > 100 &&
        std::find(std::begin(percentages), std::end(percentages), Parameter) != std::end(percentages))
        A = 100;
    // An axis of 2.5 needs a decimal for its labels 2.5, 2.0 and so on; from 5 up a fifth of the
    // maximum is a whole number.
    const int d = A <= 2.6 ? 1 : 0;
    axis.Maximum = A;
    for (int k = 0; k < 5; ++k)
        axis.Labels[k] = rt::Trim(rt::FormatReal(A * (5 - k) / 5.0, 10, d)) + " ";
    return axis;
}

// Returns -9 when there are no runs, which RunResultsAxis answers with its default axis.
double LargestRunResult(int Parameter) {
    double largest = -9.0;
    const int column = SeasonalParameterColumn(Parameter);
    for (const rep_OutputLine& run : ReadRunLines(SimulPath + "Run.OUT"))
        largest = std::max(largest, run(column));
    return largest;
}

void PlotRunResults(ui::Image& image, int Parameter, double Maximum, int RunCount) {
    ui::TCanvas& c = image.Canvas;
    const int W = image.Width, H = image.Height;
    // The plot is drawn anew after every run: what it painted over goes, or the picture grows a run's
    // worth of bars each time.
    image.Picture.Clear();
    c.Pen = ui::TPen{ui::clNavy};
    c.Brush = ui::TBrush{ui::clSilver};
    c.Rectangle(0, 0, W, H);
    // The empty frame stays as the picture when there is no scale or no run to divide the width
    // by.
    if (Maximum <= 0 || RunCount < 1) return;
    const std::vector<rep_OutputLine> runs = ReadRunLines(SimulPath + "Run.OUT");
    const int column = SeasonalParameterColumn(Parameter);
    c.Brush = ui::TBrush{ui::clNavy};
    int k = 0, left = 0;
    for (const rep_OutputLine& run : runs) {
        if (k >= RunCount) break;
        ++k;
        // Each edge is worked out from the run's number, not by adding rounded widths, so the last
        // one falls exactly on W.
        const int right = R(double(k) * W / RunCount);
        const double value = run(column);
        // A value above Maximum is cut to the full height instead of running out of the picture.
        if (value > 0) c.Rectangle(left, H, right, R((1.0 - std::min(value, Maximum) / Maximum) * H));
        // Moves on even when no bar was drawn, so that a run without a positive value keeps its
        // empty slot.
        left = right;
    }
}
