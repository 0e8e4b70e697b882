/*
 * Turns crop and stress figures into pictures, texts and gauge positions for the field management
 * windows. The stored stress level becomes a canopy record first; that record then feeds both the
 * canopy plot and the parameter texts, so it has to be computed for the same crop. The routines
 * keep no state of their own, but the canopy ones read the global crop, field management and
 * program settings. Pixel rows count downwards, so a percentage is placed at (1 - value / 100)
 * times the height, with 100 % at the top.
 */
#include "management/windows/FieldDrawings.h"

#include "core/Fertility.h"
#include "core/TempProcessing.h"
#include "crop_tools/windows/CropPlots.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <vector>

// Works in a fixed order: the effects of the level, then the days to full canopy that depend on
// them, then the degree-day figures that depend on those days.
FertilityCanopy StoredFertilityCanopy() {
    const rep_Crop& c = Crop;
    FertilityCanopy f;
    f.Level = FieldManagement.FertilityStress;
    FertilityStressEffects(c, f.Level, f.Effects);
    f.L12SF = c.DaysToCCx;
    // Needs the effects filled in by the call above, and its result is the day count that the
    // degree-day step below starts from.
    f.L12SF = FullCanopyDaysFertilityStress(CanopyClosureInDays(c), f.Level, f.Effects);
    // In calendar-day mode the degree-day total and the ratio keep the initial values of the
    // record.
    if (!c.CalendarDaysMode) {
        // The degree days gathered over the first L12SF days of the crop, on the program's default
        // minimum and maximum temperatures.
        f.GDDL12SF = SumGDDOverDays(f.L12SF, c.FirstCropDay, c.Tbase, c.Tupper, ProgramSettings.DefaultTmin,
                                    ProgramSettings.DefaultTmax);
        // The ratio is calendar days per degree day between full canopy and the start of
        // senescence: 40 days over 600 degree days give 0.067. The test keeps the divisor above
        // zero; otherwise the ratio is left as it was. The cast keeps the fraction.
        if (c.GDDToSenescenceStart > f.GDDL12SF)
            f.Ratio = static_cast<double>(c.DaysToSenescenceStart - f.L12SF) /
                      (c.GDDToSenescenceStart - f.GDDL12SF);
    }
    return f;
}

void DrawRunoffArrow(ui::Image& Image, bool Up, ui::TColor Colour, bool Shaft) {
    Image.Picture.Clear();
    // Pen and brush share the colour, so the outline of the head does not stand out from its
    // filling.
    Image.Canvas.Pen.Color = Colour;
    Image.Canvas.Brush.Color = Colour;
    const int w = Image.Width, h = Image.Height;
    // The head fills one half of the image, its base on the middle line. In a 40 by 40 image the
    // upward head has its tip at (20, 2) and its base from x = 2 to 37 at y = 20.
    if (Up)
        Image.Canvas.Polygon({{w / 2, 2}, {w - 3, h / 2}, {2, h / 2}});
    else
        Image.Canvas.Polygon({{2, h / 2}, {w - 3, h / 2}, {w / 2, h - 3}});
    // The stem takes the half that the head leaves free, six pixels wide around the centre.
    if (Shaft)
        Image.Canvas.FillRect(Up ? ui::Rect(w / 2 - 3, h / 2, w / 2 + 3, h - 2)
                                 : ui::Rect(w / 2 - 3, 2, w / 2 + 3, h / 2));
}

void PlotFertilityCanopy(ui::Image& Chart, const FertilityCanopy& F,
                         const GrowingTemperatures& Temperatures) {
    // The cycle comes from the global crop, so F must have been worked out for that same crop.
    PlotStressedCanopyCover(Chart, CanopyCycleOf(Crop), Temperatures, F);
}

void DrawFilePicture(ui::Image& Image) {
    Image.Picture.Clear();
    ui::TCanvas& cv = Image.Canvas;
    // The folded corner is a quarter of the width, so the picture scales with the image.
    const int w = Image.Width, h = Image.Height, fold = w / 4;
    cv.Pen = {ui::clNavy, 1};
    cv.Brush.Color = ui::clWhite;
    cv.Polygon({{2, 1}, {w - 2 - fold, 1}, {w - 2, 1 + fold}, {w - 2, h - 2}, {2, h - 2}});
    cv.Polyline({{w - 2 - fold, 1}, {w - 2 - fold, 1 + fold}, {w - 2, 1 + fold}});
    cv.Pen = {ui::clGray, 1};
    // The first line starts below the fold and the last stays clear of the lower edge. With a
    // width of 32 and a height of 40 the fold is 8 and the lines fall at 14, 19, 24, 29 and 34.
    for (int y = fold + 6; y < h - 5; y += 5) {
        cv.MoveTo(6, y);
        cv.LineTo(w - 6, y);
    }
}

void PlotFertilityBiomassRelation(ui::Image& Image, const FertilityRelation& r) {
    Image.Picture.Clear();
    ui::TCanvas& cv = Image.Canvas;
    const int w = Image.Width, h = Image.Height;
    cv.Pen = {ui::clBlack, 1};
    cv.Brush.Color = ui::clSilver;
    cv.Rectangle(0, 0, w, h);
    // All three coefficients at -9 mean that there is no relation; the frame is already drawn by
    // then, and the curve and dots are left out.
    if (r.b0 == -9.0 && r.b1 == -9.0 && r.b2 == -9.0) return; // nothing fitted
    cv.Pen = {ui::clNavy, 2};
    std::vector<ui::TPoint> line{{0, 0}};
    // The relation gives stress as a function of biomass, so the loop steps through biomass and
    // computes x from it. The line starts at the upper left corner, no stress and full biomass,
    // and stops at 10 % biomass. In a 200 by 100 image a stress of 40 at a biomass of 50 lands on
    // (80, 50).
    for (int B = 99; B >= 10; --B) {
        const double S = r.b0 + r.b1 * B + r.b2 * B * B;
        line.push_back(
            {static_cast<int>(rt::Round(w * S / 100.0)), static_cast<int>(rt::Round((1.0 - B / 100.0) * h))});
    }
    cv.Polyline(line);
    cv.Pen = {ui::clBlack, 1};
    cv.Brush.Color = ui::clRed;
    // Half the size of a dot, at least one pixel so that it stays visible in a small image.
    const int dx = std::max(1, w / 100), dy = std::max(1, h / 50);
    for (int i = 1; i <= 7; ++i) {
        const int x = i * w / 10;
        // RB counts from zero: RB[0] belongs to 10 % stress and RB[6] to 70 %.
        const int y = static_cast<int>(rt::Round((1.0 - r.RB[i - 1] / 100.0) * h));
        cv.Ellipse(x - dx, y - dy, x + dx, y + dy);
    }
}

FertilityParameterTexts FertilityParameters(const rep_Crop& c, const PlotFertility& f, int CCxWidth,
                                            int CCxDecimals, int GDDDecimals) {
    FertilityParameterTexts t;
    const bool days = c.CalendarDaysMode;
    const std::string unit =
        days ? LangText(" %/day", " %/jour") : LangText(" %/degree day", " %/degré-jour");
    // A fraction per day or per degree day, in step with the unit chosen above; the texts multiply
    // it by 100.
    const double cgc = days ? c.CGC : c.CGCPerGDD;
    const rep_EffectStress& E = f.Effects;
    t.CGC = rt::Trim(rt::FormatReal(100.0 * cgc, 10, 1)) + unit;
    t.Decline = LangText("none", "aucun");
    t.CCx = rt::Trim(rt::FormatReal(100.0 * c.CCx, CCxWidth, CCxDecimals)) + " %";
    // The reduction is a percentage of the rate itself: 0.12 with a reduction of 25 becomes 9.0 %,
    // not 12 minus 25.
    t.CGCAdj =
        "CGC(adj) = " + rt::Trim(rt::FormatReal(100.0 * cgc * (1.0 - E.CGCReduction / 100.0), 10, 1)) + unit;
    // The ratio turns the decline per day into one per degree day: 0.5 % per day times 0.0667 is
    // 0.0333, written as 0.03 with two decimals. That is why the caller chooses the decimals.
    if (!days)
        t.DeclineGDD = std::string(LangText("or ", "ou ")) +
                       rt::Trim(rt::FormatReal(f.Ratio * E.CCDecline, 10, GDDDecimals)) +
                       LangText("  % per growing degree", "  % par degré-jour");
    t.DeclineAdj = std::string(LangText("Average decline CCx = ", "Déclin moyen CCx = ")) +
                   rt::Trim(rt::FormatReal(E.CCDecline, 10, 2)) + LangText("  % per day", "  % par jour");
    t.CCxAdjValue =
        rt::Trim(rt::FormatReal(100.0 * c.CCx * (1.0 - E.CCxReduction / 100.0), CCxWidth, CCxDecimals)) +
        " %";
    t.CCxAdj = "CCx(adj) = " + t.CCxAdjValue;
    // Water productivity, with its reduction in yield formation when the crop has one.
    const std::string from = LangText(" from ", " de "), to = LangText(" to ", " à ");
    const std::string w = rt::Trim(rt::FormatReal(c.WPStar, 5, 1));
    // The reductions follow one another: 17 g/m2 at 80 % in yield formation is 13.6, and a stress
    // reduction of 25 % brings that to 10.2.
    const double wy = c.WPStar * c.WPYieldFormation / 100.0;
    const double wa = wy * (1.0 - E.WPReduction / 100.0);
    // At 100 or more there is no drop to report, so one figure is enough; the adjusted text below
    // is written as a range in either case.
    t.WP = c.WPYieldFormation >= 100 ? w + " g/m2"
                                     : from + w + to + rt::Trim(rt::FormatReal(wy, 6, 1)) + " g/m2";
    t.WPAdjRange = from + w + to + rt::Trim(rt::FormatReal(wa, 5, 1)) + " g/m2";
    t.WPAdj = "WP*(adj) = " + t.WPAdjRange;
    return t;
}

// First resets what an earlier call may have left, then splits into four cases: full biomass, a
// loss without weeds, weeds together with fertility stress, and weeds alone.
void ShowWeedBiomassGauge(const WeedBiomassGauge& g, int Bf, int B, bool Fertility, int Stress, int WeedCover,
                          const std::string& CoverText) {
    g.Gauge.SetProgress(B);
    g.Gauge.BackColor = ui::clSilver;
    g.Gauge.ShowText = true;
    g.Band.Visible = false;
    // Distance from the top of the gauge in pixels: 75 % on a gauge 200 high gives 50.
    const auto gaugeY = [&g](int Biomass) {
        return static_cast<int>(rt::Round((1.0 - Biomass / 100.0) * g.Gauge.Height));
    };
    // The marker beside the gauge at the height of the relative biomass.
    auto mark = [&g, &gaugeY](int Biomass, const std::string& Text) {
        g.MarkWeeds.Visible = true;
        // Half the label's height is taken off so that its middle, not its top, points at the
        // level.
        g.MarkWeeds.Top = g.Gauge.Top + gaugeY(Biomass) - g.MarkWeeds.Height / 2;
        g.MarkWeeds.SetCaption(" " + rt::Trim(rt::FormatInt(Biomass, 4)) + " % " + Text);
    };
    g.Stress.SetCaption(" " + rt::IntToStr(Stress) + " % ");
    g.MarkWeeds.Visible = false;
    // The soil fertility constraint and the biomass it alone allows, only when there is such a stress.
    g.StressTitle.Visible = g.Stress.Visible = g.MarkSF.Visible = Fertility;
    if (Fertility) {
        g.MarkSF.Top = g.Gauge.Top + gaugeY(Bf) - g.MarkSF.Height / 2;
        g.MarkSF.SetCaption(" " + rt::Trim(rt::FormatInt(Bf, 4)) +
                            LangText(" % ------ soil fertility stress (no weeds)",
                                     " % ------ uniquement stress de fertilité"));
    }
    if (B == 100) {
        g.Cover.SetCaption(LangText(" none ", " aucune "));
        mark(100, LangText("------ none", "------ aucun"));
        return;
    }
    // Biomass is below 100 but there are no weeds to blame, so the weed marker stays hidden.
    if (WeedCover < 1) {
        g.Cover.SetCaption(LangText(" none ", " aucune "));
        return;
    }
    g.Cover.SetCaption(CoverText);
    if (Fertility) {
        // The green bar ends at B; the band above it is what the weeds take, the silver above that what
        // the soil withholds. Its top marks the biomass under fertility stress alone.
        g.Gauge.ShowText = false;
        // With a height of 200, Bf 80 and B 60 the band starts at 40 and is 40 high. The lower
        // limit of zero prevents a negative height when B exceeds Bf.
        g.Band.SetBounds(g.Gauge.Left, g.Gauge.Top + gaugeY(Bf), g.Gauge.Width,
                         std::max(gaugeY(B) - gaugeY(Bf), 0));
        g.Band.Visible = true;
        // Has to come before the overlap test, which reads the position set here.
        mark(B, LangText("------ soil fertility and weed stress", "------ stress Fertilité et Herbes"));
        // Two markers close together: the one of the weeds goes under the other.
        if (g.MarkWeeds.Top < g.MarkSF.Top + g.MarkSF.Height)
            g.MarkWeeds.Top = g.MarkSF.Top + g.MarkSF.Height;
    } else {
        // Without a fertility stress everything above the bar is lost to weeds, so the background
        // itself takes the weed colour and no band is needed.
        g.Gauge.BackColor = ui::clLime;
        mark(B, LangText("------ weed stress", "------ stress des mauvaises herbes"));
    }
}
