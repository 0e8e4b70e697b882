// The soil profile editor's drawings: horizon rows and total depth, the water-retention and penetrability
// drawings, and the marks of the capillary-rise page.
#include "soil/windows/SoilUnit.h"

#include "core/Compartments.h"
#include "core/Global.h"
#include "core/SoilFile.h"
#include "runtime/Numbers.h"

#include <algorithm>

namespace {

// Water-retention drawing: the profile over RetentionHeight pixels, 4 pixels per vol%, 100 per unit of tau.
constexpr int RetentionLeft = 70;
constexpr int RetentionTop = 60;
constexpr int RetentionHeight = 80;
constexpr int TauFrameLeft = 320;

// Penetrability drawing: the crop's Zmax at the bottom of a mark PenetrabilityHz pixels high.
constexpr int SurfaceTop = 40;
constexpr int PenetrabilityHz = 200;
// 40 + 300 = 340, half of Zmax further down than the mark, which leaves room for horizons below
// the root zone and for the label at 1.4 times Zmax.
constexpr int DrawingBottom = SurfaceTop + PenetrabilityHz * 3 / 2;
constexpr int ReferenceLeft = 100;
constexpr int ReferenceWidth = 20;
constexpr int DrawingWidth = 200;

constexpr double PlotDepth = 5.0; // m over the height of the capillary-rise plot

int Px(double v) {
    return static_cast<int>(rt::Round(v));
}

std::string DepthText(double depth) {
    return " " + rt::Trim(rt::FormatReal(depth, 5, 2)) + " m ";
}

} // namespace

// Copies the values, so the chart code never holds a reference into the editor.
SoilChartProfile TSoilNewMenu::ChartProfile() const {
    SoilChartProfile p;
    p.NrSoilLayers = work_.NrSoilLayers;
    p.Thickness = work_.Thickness;
    p.Ksat = work_.Ksat;
    p.CRa = work_.CRa;
    p.CRb = work_.CRb;
    p.HorizonColour = work_.HorizonColour;
    return p;
}

// Without a crop the drawing still needs a depth scale.
double TSoilNewMenu::ZmaxForDrawing() const {
    // Serves as a divisor, so it must not be zero. The captions of the potential and restricted
    // depth still use the real Crop.Zmax.
    return Crop.Zmax > 0.0 ? Crop.Zmax : 1.0;
}

void TSoilNewMenu::HideHorizonRows() {
    // Starts at 1, the second horizon: a profile has at least one horizon, so the first row is
    // never hidden.
    for (int k = 1; k < NrHorizonRows; ++k) {
        ShapeWP[k].Visible = false;
        GaugeWater[k].Visible = false;
        ShapeTau[k].Visible = false;
        ShapePen[k].Visible = false;
        GroupBoxCR[k].Visible = false;
        GroupBoxParam[k].Visible = false;
    }
}

void TSoilNewMenu::PlaceHorizonRow(int horizon, double top, double bottom) {
    const int k = horizon - 1;
    EditD[k].SetText(rt::FormatReal(bottom - top, 6, 2));
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &LabelNr[k], &EditL[k], &EditD[k], &LabelTAW[k], &Lib[k], &LabelNrHydro[k], &EditWP[k],
             &EditFC[k], &EditSAT[k], &EditKsat[k], &LabelTau[k], &LabelNrGravel[k], &EditG[k],
             &GaugeFineSoil[k], &LabelPAW[k], &LabelNrPen[k], &EditZexp[k], &GaugeZexp[k]})
        c->Visible = true;
}

void TSoilNewMenu::DrawSoilProfile(double& TotalDepth) {
    // Hides rows 2 to 5 before showing those in use, so that no row is left over when the number
    // of horizons has become smaller.
    for (int k = 1; k < NrHorizonRows; ++k)
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &LabelNr[k], &EditL[k], &EditD[k], &LabelTAW[k], &Lib[k], &LabelNrHydro[k], &EditWP[k],
                 &EditFC[k], &EditSAT[k], &EditKsat[k], &LabelTau[k], &LabelNrGravel[k], &EditG[k],
                 &GaugeFineSoil[k], &LabelPAW[k], &LabelNrPen[k], &EditZexp[k], &GaugeZexp[k]})
            c->Visible = false;
    double top = 0.0;
    for (int i = 1; i <= work_.NrSoilLayers; ++i) {
        const double bottom = top + work_.Thickness[i - 1];
        // The running depth is kept in the local top, so the argument may be the working copy's
        // own TotalDepth.
        TotalDepth = bottom;
        PlaceHorizonRow(i, top, bottom);
        top = bottom;
    }
    TotalDepthLabel.SetCaption(rt::FormatReal(TotalDepth, 6, 2) + LangText(" meter", " mètre"));
    PaintHorizonBands(ImageSL, ChartProfile());
}

void TSoilNewMenu::StackRetentionRow(int horizon) {
    const int k = horizon - 1;
    // Taken from the pixels of the row above and not from the depth, so rounding leaves no gap or
    // overlap: three equal horizons are 27 pixels high each (80 / 3) and start at 60, 87 and 114.
    const int top = ShapeWP[k - 1].Top + ShapeWP[k - 1].Height;
    ShapeWP[k].Top = top;
    GaugeWater[k].Top = top;
    ShapeTau[k].Top = top;
    ShapeWP[k].Visible = true;
    GaugeWater[k].Visible = true;
    ShapeTau[k].Visible = true;
}

void TSoilNewMenu::ShowHorizonRow(int horizon) {
    const rep_SoilWorkingCopy& w = work_;
    const int k = horizon - 1;

    // Water retention: below the wilting point, between it and saturation (filled up to field capacity),
    // and the drainage coefficient.
    const int height = Px(RetentionHeight * w.Thickness[k] / w.TotalDepth);
    if (horizon == 1) {
        ShapeWP[k].Top = RetentionTop;
        GaugeWater[k].Top = RetentionTop;
        ShapeTau[k].Top = RetentionTop;
    }
    // At 4 pixels per vol%, a wilting point of 10 gives 40 pixels, and with saturation at 41 the
    // gauge beside it gets 124.
    const int wpWidth = Px(4.0 * w.WP[k]);
    ShapeWP[k].SetBounds(RetentionLeft, ShapeWP[k].Top, wpWidth, height);
    GaugeWater[k].SetBounds(RetentionLeft + wpWidth, GaugeWater[k].Top, Px(4.0 * (w.SAT[k] - w.WP[k])),
                            height);
    // Field capacity as a percentage of the span from wilting point to saturation: 10, 22 and 41
    // vol% give 100 * 12 / 31, or 39. The test avoids a division by zero when saturation does not
    // exceed the wilting point.
    GaugeWater[k].SetProgress(w.SAT[k] > w.WP[k] ? Px(100.0 * (w.FC[k] - w.WP[k]) / (w.SAT[k] - w.WP[k]))
                                                 : 0);
    const int tauWidth = Px(100.0 * w.Tau[k]);
    // Half the width is taken off the left, which centres the bar on pixel 380: a tau of 0.5 is 50
    // pixels wide and runs from 355 to 405.
    ShapeTau[k].SetBounds(TauFrameLeft + 60 - tauWidth / 2, ShapeTau[k].Top, tauWidth, height);

    // Penetrability: restrictive horizons span the drawing in magenta, the others the reference column
    // in lime.
    const double zmax = ZmaxForDrawing();
    double top = 0.0;
    for (int j = 0; j < k; ++j)
        top += w.Thickness[j];
    // Depth 0 falls on the first pixel of the mark and Zmax on its last, hence 199 steps and the
    // extra 1 in the height. With Zmax 2.0, a horizon from 0.5 to 1.1 m starts at 40 + 50 = 90 and
    // is 61 pixels high.
    const int barTop = SurfaceTop + Px((PenetrabilityHz - 1) * top / zmax);
    int barHeight = Px((PenetrabilityHz - 1) * w.Thickness[k] / zmax + 1);
    // Nothing lies below the last horizon, so its bar is drawn to the bottom of the drawing
    // whatever its thickness.
    if (horizon == w.NrSoilLayers) barHeight = DrawingBottom - barTop;
    // A horizon that starts below the drawing gets a negative height here; the bar is then given
    // height 0 and hidden.
    barHeight = std::min(barHeight, DrawingBottom - barTop);
    ui::Shape& bar = ShapePen[k];
    const bool restrictive = w.Penetrability[k] != 100;
    bar.SetBounds(ReferenceLeft, barTop, restrictive ? DrawingWidth : ReferenceWidth, std::max(barHeight, 0));
    bar.Brush.Color = restrictive ? ui::clFuchsia : ui::clLime;
    bar.Visible = barHeight > 0;
}

void TSoilNewMenu::ShowRestrictedRootingDepth() {
    const rep_SoilWorkingCopy& w = work_;
    // A copy of the shared horizons, so that fields which the editor does not fill in below keep
    // their stored values and SoilHorizons itself is not changed.
    HorizonArray horizons = SoilHorizons;
    for (int k = 0; k < w.NrSoilLayers; ++k) {
        horizons[k].Thickness = w.Thickness[k];
        horizons[k].Penetrability = w.Penetrability[k];
    }
    // Starts at the full Zmax; a value that is still the same after the call means that no horizon
    // restricts the roots.
    double zr = Crop.Zmax;
    RestrictedRootingDepth(w.NrSoilLayers, horizons, zr, Crop.Zmax);
    const double zmax = ZmaxForDrawing();
    LabelRestrictedValue.SetCaption(DepthText(zr));
    LabelZrDepth.SetCaption(DepthText(zr));
    ShapeZr.Height = Px((PenetrabilityHz - 1) * zr / zmax + 1);
    LabelZrDepth.Top = SurfaceTop + ShapeZr.Height - LabelZrDepth.Height / 2;
    LabelZrDepth.Left = ReferenceLeft + DrawingWidth + 6;
    // Compared in whole millimetres, because two depths that should be equal may differ in their
    // last binary digits.
    const bool unrestricted = rt::Round(1000.0 * zr) == rt::Round(1000.0 * Crop.Zmax);
    ShapeZr.Visible = !unrestricted;
    LabelZrDepth.Visible = !unrestricted;
    LabelRestricted.Visible = !unrestricted;
    LabelRestrictedValue.Visible = !unrestricted;
    LabelNo.Visible = unrestricted;
}

void TSoilNewMenu::WritePenetrabilityDepthLabels() {
    const double zmax = ZmaxForDrawing();
    // Half of Zmax, Zmax and a point below it. With Zmax 1.0 the labels read 0.50, 1.00 and 1.40
    // m, each centred on its depth.
    const std::pair<ui::Label*, double> labels[] = {
        {&LabelZmaxHalf, zmax / 2.0}, {&LabelZmaxDepth, zmax}, {&LabelZmaxDeeper, 1.4 * zmax}};
    for (const auto& [label, depth] : labels) {
        label->SetCaption(DepthText(depth));
        label->Left = 2;
        label->Top = SurfaceTop + Px((PenetrabilityHz - 1) * depth / zmax) - label->Height / 2;
    }
    ShapeZmax.SetBounds(60, SurfaceTop, 14, PenetrabilityHz);
    ShapeZr.Top = SurfaceTop;
    LabelPotentialValue.SetCaption(DepthText(Crop.Zmax));
}

void TSoilNewMenu::PlaceWaterTableMarks() {
    const double z = work_.GwtDepthForPlot;
    const int H = ImageCR.Height;
    // The band is as high as the image; only its part within the image is kept.
    const int offset = Px(H / PlotDepth * z);
    // With an image of 300 pixels and the table at 4 m, the offset is 240 and the band keeps the
    // lower 60. From 5 m on the offset reaches the image height and nothing is left to show.
    ShapeGroundwater.Top = ImageCR.Top + std::min(offset, H);
    ShapeGroundwater.Height = std::max(H - offset, 0);
    ShapeGroundwater.Visible = offset < H;
    // Centres the text halfway between the water table and the bottom of the plot: at 4 m the
    // factor is 1 - 0.2 * 0.5 = 0.9 of the image height.
    LabelGroundwater.Top =
        ImageCR.Top + Px((1.0 - (1.0 - z / PlotDepth) * 0.5) * H - LabelGroundwater.Height / 2.0);
}

void TSoilNewMenu::ShowEvaporationAndRootZoneMarks() {
    const int H = ImageCR.Height;
    // The setting is in centimetres, while the caption and the plot scale need metres.
    const double evapDepth = ProgramSettings.EvapDepth / 100.0;
    CheckBoxEvap.SetChecked(false);
    LabelEvapMax.SetCaption("( max : " + rt::Trim(rt::FormatReal(evapDepth, 5, 2)) + "m )");
    LabelEvapMax.Enabled = false;
    ShapeEvapZone.SetBounds(ShapeEvapZone.Left, ImageCR.Top, ShapeEvapZone.Width,
                            Px(H * evapDepth / PlotDepth));
    ShapeEvapZone.Visible = false;
    CheckBoxZmax.SetChecked(true);
    LabelZmaxMax.SetCaption("( max : " + rt::Trim(rt::FormatReal(Crop.Zmax, 5, 2)) + "m )");
    LabelZmaxMax.Enabled = true;
    ShapeRootZone.SetBounds(ShapeRootZone.Left, ImageCR.Top, ShapeRootZone.Width,
                            Px(H * Crop.Zmax / PlotDepth));
    ShapeRootZone.Visible = true;
}

void TSoilNewMenu::RedrawCapillaryRise() {
    // The plot clears the whole image first, so it can be called repeatedly without traces of the
    // previous curve.
    PlotCapillaryRise(ImageCR, ChartProfile(), work_.GwtDepthForPlot);
}
