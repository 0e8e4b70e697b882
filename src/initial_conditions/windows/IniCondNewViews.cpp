// The views of the initial conditions shared by the editor and the display: the profile table, the soil
// water and salinity charts with their scales, the water table labels and the crop development page.
#include "initial_conditions/windows/IniCondNew.h"

#include "core/Compartments.h"
#include "core/DayNumbers.h"
#include "core/Groundwater.h"
#include "crop_tools/windows/CropPlots.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

std::string Fixed(double value, int width, int decimals) {
    return rt::FormatReal(value, width, decimals);
}

// Band and bar edges go through this one rounding, so the bottom of one compartment and the top of
// the next land on the same pixel row.
int Px(double x) {
    return static_cast<int>(rt::Round(x));
}

// The global count is forced into 1..MaxCompartments, so the loops below stay inside the arrays,
// and even a count of 0 reads one compartment.
int CompartmentCount() {
    return std::clamp(NrCompartments, 1, MaxCompartments);
}

// At least one point is assumed to exist: DrawSpecifiedProfile reads values[0] before its loop.
// The upper limit keeps the index within the fixed arrays of the profile.
int PointCount(const rep_IniSWC& p) {
    return std::clamp(p.PointCount, 1, MaxIniSWCPoints);
}

// The depth is a running sum of binary fractions, so it can differ from the nominal depth in the
// last digits; comparisons with it need a small tolerance.
double ProfileDepth(const CompartmentArray& comps) {
    double d = 0;
    for (int i = 0; i < CompartmentCount(); ++i)
        d += comps[i].Thickness;
    return d;
}

// The depth axis of both charts: y of a depth (m) on an image of height H for a profile of depth D.
struct DepthAxis {
    double D;
    int H;
    // A profile without depth maps everything to the top instead of dividing by zero. With D = 2 m
    // and H = 160, a depth of 0.5 m gives y = 40. Depths beyond D are not cut off and give a y
    // greater than H.
    int Y(double d) const { return D > 0 ? Px(d / D * H) : 0; }
};

// A compartment lies below the water table when the table is at or above its middle.
bool BelowWaterTable(double bottom, double thickness, const IniWaterTable& table) {
    // InProfile has to be tested first: without a table DepthCm is -9, which as -0.09 m would lie
    // above the middle of every compartment. For a compartment from 0.20 to 0.30 m the middle is
    // 0.25 m, so a table at 20 cm saturates it and one at 28 cm does not.
    return table.InProfile && table.DepthCm / 100.0 <= bottom - thickness / 2;
}

// Steps 1 and 2 of both charts: the silver background and a band per horizon in the colour of its rank.
void DrawFrame(ui::TCanvas& c, const DepthAxis& axis, int W) {
    c.Pen = {ui::clBlack, 1, ui::psSolid};
    c.Brush = {ui::clSilver, ui::bsSolid};
    c.Rectangle(0, 0, W, axis.H);
    static const ui::TColor rank[MaxHorizons] = {ui::clMaroon, ui::clOlive, ui::clMaroon, ui::clGray,
                                                 ui::clGreen};
    double top = 0;
    // Without horizons the silver background stays bare. The horizon thicknesses are summed
    // independently of the compartments, so the last band may reach below the image.
    for (int i = 0; i < std::clamp(SoilProfile.HorizonCount, 0, MaxHorizons); ++i) {
        const double bottom = top + SoilHorizons[i].Thickness;
        c.Brush.Color = rank[i];
        // The bands span the full width here; the charts then draw their bars from a quarter of
        // the width onwards, which leaves the left quarter as the visible strip of soil layers.
        c.Rectangle(0, axis.Y(top), W, axis.Y(bottom));
        top = bottom;
    }
}

// Step 3: dotted depth lines with their labels.
void DrawDepthLines(ui::TCanvas& c, const DepthAxis& axis, int W) {
    c.Pen = {ui::clBlack, 1, ui::psDot};
    c.Brush = {ui::clSilver, ui::bsSolid};
    // Summed thicknesses carry binary rounding: 5 x 0.20 m is a profile of 1 m.
    const double step = axis.D <= 1 + 1e-9 ? 0.1 : (axis.D <= 2 + 1e-9 ? 0.2 : 0.5);
    // Counted in steps, so that 0.1 m added ten times does not miss a line.
    for (int k = 1; k * step < 0.98 * axis.D - 1e-9; ++k) {
        // The loop ends before 98 % of the depth, which keeps a line and its label off the bottom
        // edge. A profile of 1.5 m has a step of 0.2 m and gets lines from 0.2 to 1.4 m, because
        // 1.6 is past the limit of 1.47.
        const double d = k * step;
        const int y = axis.Y(d);
        c.MoveTo(0, y);
        c.LineTo(W, y);
        const std::string text = Fixed(d, 5, 2) + " m  ";
        // Half the text height is subtracted so that the label sits centred on its line, starting
        // in the strip of horizon bands at the left.
        c.TextOut(Px(0.05 * W), y - c.TextHeight(text) / 2, text);
    }
}

// The specified profile: a line through the points, or steps down the layers, then to the bottom.
template <typename X>
void DrawSpecifiedProfile(ui::TCanvas& c, const DepthAxis& axis, const rep_IniSWC& p,
                          const std::array<double, MaxIniSWCPoints>& values, X x) {
    const int n = PointCount(p);
    // The pen starts at the surface with the first value, so that value holds from the surface
    // down to the first point. Points of 20 at 0.30 m and 30 at 0.60 m give a vertical line at 20,
    // a slanted one to 30, then a vertical one to the bottom.
    c.MoveTo(x(values[0]), 0);
    bool complete = true;
    double top = 0;
    for (int i = 0; i < n; ++i) {
        // PointDepth has two meanings: the depth of a point below the surface when GivenAtDepths
        // is set, otherwise the thickness of a layer, which has to be summed to get its position.
        if (p.GivenAtDepths) {
            if (p.PointDepth[i] >= axis.D) {
                complete = false;
                break;
            }
            c.LineTo(x(values[i]), axis.Y(p.PointDepth[i]));
        } else {
            // A layer that starts at or below the bottom of the compartments is not drawn. The
            // layer before it has already taken the line to the bottom, so the closing stretch is
            // not needed either.
            if (top >= axis.D) {
                complete = false;
                break;
            }
            const double bottom = top + p.PointDepth[i];
            // The first segment is the horizontal step to this layer's value at its top, the
            // second runs down the layer. For the first layer the step has no length, as the pen
            // already stands there.
            c.LineTo(x(values[i]), axis.Y(top));
            c.LineTo(x(values[i]), axis.Y(bottom));
            top = bottom;
        }
    }
    // Keeping the pen's x carries the last value unchanged down to the bottom of the compartments,
    // below the last point or layer given.
    if (complete) c.LineTo(c.PenPos().X, axis.H);
}

void CentredLabel(ui::TCanvas& c, int x, int H, const std::string& text) {
    c.TextOut(x - c.TextWidth(text) / 2, (H - c.TextHeight(text)) / 2, text);
}

} // namespace

// ---- Profile table ----

TIniProfileRow::TIniProfileRow(ui::Control* table, int nr)
    : LabelNr(table, "LabelNr" + std::to_string(nr)), EditDepth(table, "EditD" + std::to_string(nr) + "SWC"),
      LabelFromTo(table, "LabelFromTo" + std::to_string(nr)), EditSW(table, "EditSW" + std::to_string(nr)),
      EditEC(table, "EditEC" + std::to_string(nr)),
      LabelGroundwater(table, "LabelGroundwater" + std::to_string(nr)) {
    // Rows follow each other at 24 pixels: row 1 starts at 0 and row 3 at 48. ShowProfileRows
    // sizes the table with the same spacing, so both have to change together.
    const int top = (nr - 1) * (ProfileRowHeight - 2);
    LabelNr.SetCaption(std::to_string(nr));
    // Room for two digits: rows 10 to 12 keep their number whole beside the depth field.
    LabelNr.AutoSize = false;
    LabelNr.Alignment = ui::taRightJustify;
    LabelNr.SetBounds(0, top + 6, 16, 13);
    EditDepth.SetBounds(18, top + 2, 34, 21);
    LabelFromTo.AutoSize = false;
    LabelFromTo.Font.Size = 7;
    LabelFromTo.SetBounds(55, top + 6, 70, 13);
    EditSW.SetBounds(GroundwaterMarkLeft, top + 2, 52, 21);
    EditEC.SetBounds(184, top + 2, 48, 21);
    LabelGroundwater.AutoSize = false;
    LabelGroundwater.WordWrap = true;
    LabelGroundwater.Font.Size = 6;
    LabelGroundwater.Font.Color = ui::clNavy;
    // These are the bounds of EditSW. The two controls occupy one place, and ShowProfileTable
    // makes one of them visible at a time.
    LabelGroundwater.SetBounds(GroundwaterMarkLeft, top + 2, 52, 21);
    LabelGroundwater.Visible = false;
    // The Tag counts from 1 like the row number on screen, while the array of rows counts from 0:
    // Tag 3 belongs to rows[2].
    for (ui::Control* c : {static_cast<ui::Control*>(&EditDepth), static_cast<ui::Control*>(&EditSW),
                           static_cast<ui::Control*>(&EditEC)})
        c->Tag = nr;
}

// Every entry of rows must have been created, since the rows beyond n are visited too in order to
// hide them. A count outside 1..MaxIniSWCPoints is brought to the nearest limit.
void ShowProfileRows(TIniProfileRows& rows, ui::Control& table, int n) {
    n = std::clamp(n, 1, MaxIniSWCPoints);
    for (int k = 0; k < MaxIniSWCPoints; ++k) {
        TIniProfileRow& r = *rows[k];
        const bool shown = k < n;
        for (ui::Control* c : std::initializer_list<ui::Control*>{&r.LabelNr, &r.EditDepth, &r.LabelFromTo,
                                                                  &r.EditSW, &r.EditEC})
            c->Visible = shown;
        // The mark is hidden with its row but not switched on with it: whether a shown row carries
        // one depends on the water table, which ShowProfileTable decides.
        if (!shown) r.LabelGroundwater.Visible = false;
    }
    table.Height = (ProfileRowHeight - 2) * n + 1;
}

// Only the first n rows get new texts. Rows hidden beyond them keep the texts of an earlier
// profile, so their fields must not be read as part of this one.
void ShowProfileTable(TIniProfileRows& rows, ui::Control& table, const TIniProfileCaptions& captions,
                      const rep_IniSWC& p, const IniWaterTable& water) {
    const int n = PointCount(p);
    // This has to run before the marks are set, because it makes EditSW visible again in every
    // shown row; done afterwards, it would uncover the fields that the marks replace.
    ShowProfileRows(rows, table, n);
    const bool atDepths = p.GivenAtDepths;
    captions.Considered.SetCaption(atDepths ? LangText("depth(s) considered", "profondeur(s) considérée(s)")
                                            : LangText("layer(s) considered", "horizon(s) considéré(s)"));
    captions.Position.SetCaption(atDepths ? LangText("depth", "profondeur")
                                          : LangText("thickness", "épaisseur"));
    captions.FromTo.SetCaption(LangText("from - to", "de - à"));
    captions.FromTo.Visible = !atDepths;
    captions.FromToUnit.Visible = !atDepths;
    const double zgw = water.DepthCm / 100.0;
    double top = 0;
    for (int i = 0; i < n; ++i) {
        TIniProfileRow& r = *rows[i];
        r.EditDepth.SetText(Fixed(p.PointDepth[i], 5, 2));
        double upper = 0;
        if (atDepths) {
            // A point stands for the soil from the previous point down to its own depth, so its
            // upper bound is the depth of the point before it, or the surface for the first.
            upper = i == 0 ? 0.0 : p.PointDepth[i - 1];
            r.LabelFromTo.SetCaption("");
            r.LabelFromTo.Visible = false;
        } else {
            upper = top;
            const double bottom = top + p.PointDepth[i];
            // Thicknesses of 0.30 and 0.40 m give rows running from 0.00 to 0.30 and from 0.30 to
            // 0.70.
            r.LabelFromTo.SetCaption(Fixed(top, 5, 2) + " - " + Fixed(bottom, 5, 2));
            top = bottom;
        }
        r.EditSW.SetText(Fixed(p.PointWaterContent[i], 7, 2));
        r.EditEC.SetText(Fixed(p.PointECe[i], 6, 2));
        // Water below the table is saturated whatever was given: the mark takes the field's place.
        const bool marked = water.InProfile && zgw <= upper + 1e-9;
        // With layers starting at 0, 0.30 and 0.70 m and a table at 0.60 m, only the third row is
        // marked: the second is partly above the table and keeps its field. The tolerance lets a
        // table exactly on a boundary count despite the rounding in the summed thicknesses.
        r.LabelGroundwater.SetCaption(LangText("groundwater", "nappe phréatique"));
        r.LabelGroundwater.Visible = marked;
        r.EditSW.Visible = !marked;
    }
}

// ---- Charts ----

void DrawSoilWaterProfile(ui::Image& image, const rep_IniSWC& p, const CompartmentArray& comps,
                          const IniWaterTable& table) {
    ui::TCanvas& c = image.Canvas;
    const int W = image.Width;
    const DepthAxis axis{ProfileDepth(comps), image.Height};
    // A water content of 0 % lies at a quarter of the width and 70 % at the right edge: on an
    // image 280 pixels wide, 35 % falls at x = 175. DrawSoilWaterScale repeats this formula, so a
    // change to one needs the same change in the other.
    const auto x = [W](double v) { return Px(W / 4.0 + (3.0 * W / 4.0) * v / 70.0); };
    image.Picture.Clear();
    DrawFrame(c, axis, W);
    c.Pen = {ui::clGray, 1, ui::psSolid};
    double top = 0;
    for (int i = 0; i < CompartmentCount(); ++i) {
        const rep_Compartment& comp = comps[i];
        const double bottom = top + comp.Thickness;
        const double SAT = HorizonOf(comp).SAT;
        c.Brush = {ui::clSilver, ui::bsSolid};
        // The silver bar reaches to saturation and the navy one is painted over it from the same
        // left edge, so the silver left showing is the pore space not filled with water. Drawing
        // them in the other order would hide the water.
        c.Rectangle(Px(W / 4.0), axis.Y(top), x(SAT), axis.Y(bottom));
        // The horizon's SAT is already a percentage, whereas the compartment holds a fraction:
        // 0.25 is drawn as 25.
        const double water = BelowWaterTable(bottom, comp.Thickness, table) ? SAT : 100 * comp.WaterContent;
        c.Brush.Color = ui::clNavy;
        c.Rectangle(Px(W / 4.0), axis.Y(top), x(water), axis.Y(bottom));
        top = bottom;
    }
    // The depth lines and the specified profile come after the bars, which are filled and would
    // otherwise cover them.
    DrawDepthLines(c, axis, W);
    c.Pen = {ui::clAqua, 3, ui::psSolid};
    DrawSpecifiedProfile(c, axis, p, p.PointWaterContent, x);
}

int ECeAxisMaximum(const CompartmentValues& ece, const IniWaterTable& table) {
    const auto powerOfTwoFor = [](double value) {
        int m = 2;
        // Doubling starts at 2, so 5.3 gives 8 and exactly 8 stays 8. The second condition ends it
        // at 1048576, which keeps an extreme value from overflowing the int.
        while (m < value && m < (1 << 20))
            m *= 2;
        return m;
    };
    double largest = 0;
    for (int i = 0; i < CompartmentCount(); ++i)
        largest = std::max(largest, ece[i]);
    int m = powerOfTwoFor(largest);
    // The table can raise the maximum but not lower it: with compartments up to 5.3 and a table of
    // 20 dS/m the axis goes from 8 to 32.
    if (table.InProfile && m < table.EC) m = powerOfTwoFor(table.EC);
    return m;
}

std::string SaltSolubilityText() {
    // DrawSalinityProfile divides the setting by the same 0.64 for its threshold, so the text
    // names the limit that the returned flag is tested against. A setting of 100 reads as 156.25.
    return "ECe > " + Fixed(ProgramSettings.SaltSolubility / 0.64, 5, 2) + " dS/m";
}

bool DrawSalinityProfile(ui::Image& image, const rep_IniSWC& p, const CompartmentArray& comps,
                         const CompartmentValues& ece, int axisMax, const IniWaterTable& table) {
    ui::TCanvas& c = image.Canvas;
    const int W = image.Width;
    const DepthAxis axis{ProfileDepth(comps), image.Height};
    // An axis maximum of zero or less falls back to 2, since it is the divisor in the scale below.
    const double maxECe = axisMax > 0 ? axisMax : 2;
    // Zero lies at a quarter of the width and the axis maximum at 90 %, leaving a margin at the
    // right. With 200 pixels and a maximum of 8, an ECe of 4 falls at x = 115.
    const auto x = [W, maxECe](double e) { return Px(0.65 * W * e / maxECe + W / 4.0); };
    image.Picture.Clear();
    DrawFrame(c, axis, W);
    c.Pen = {ui::clGray, 1, ui::psSolid};
    c.Brush = {ui::clSilver, ui::bsSolid};
    c.Rectangle(Px(W / 4.0), 0, W, axis.H);
    bool exceeded = false;
    const double solubleECe = ProgramSettings.SaltSolubility / 0.64;
    double top = 0;
    for (int i = 0; i < CompartmentCount(); ++i) {
        const double bottom = top + comps[i].Thickness;
        c.Brush = {ui::clSilver, ui::bsSolid};
        c.Rectangle(Px(W / 4.0), axis.Y(top), W, axis.Y(bottom));
        const double e = BelowWaterTable(bottom, comps[i].Thickness, table) ? table.EC : ece[i];
        c.Brush.Color = ui::clGray;
        c.Rectangle(Px(W / 4.0), axis.Y(top), x(e), axis.Y(bottom));
        // The flag looks at the compartment's own ECe, not at the salinity of the water table that
        // is drawn for compartments below it. A salty water table alone therefore does not set it.
        if (ece[i] > solubleECe) exceeded = true;
        top = bottom;
    }
    DrawDepthLines(c, axis, W);
    c.Pen = {ui::clBlack, 3, ui::psSolid};
    DrawSpecifiedProfile(c, axis, p, p.PointECe, x);
    return exceeded;
}

void DrawSoilWaterScale(ui::Image& image) {
    ui::TCanvas& c = image.Canvas;
    const int W = image.Width, H = image.Height;
    image.Picture.Clear();
    c.Pen = {ui::clBlack, 1, ui::psSolid};
    c.Brush = {ui::clSilver, ui::bsSolid};
    c.Rectangle(0, 0, W, H);
    double largestSAT = 0;
    for (int i = 0; i < std::clamp(SoilProfile.HorizonCount, 0, MaxHorizons); ++i)
        largestSAT = std::max(largestSAT, SoilHorizons[i].SAT);
    // The number of marks follows the largest SAT of the horizons. A SAT of 46 % rounds to 5
    // marks, labelled 0 to 40; without horizons there are none.
    const long long n = rt::Round(largestSAT / 10);
    for (long long i = 1; i <= n; ++i) {
        // The mapping is that of DrawSoilWaterProfile, so the marks match the bars as long as the
        // scale and the chart have the same width.
        const int x = Px((3.0 * W / 4.0) * 10.0 * (i - 1) / 70.0 + W / 4.0);
        c.MoveTo(x, 0);
        c.LineTo(x, H);
        CentredLabel(c, x, H, std::to_string(10 * (i - 1)));
    }
}

void DrawSalinityScale(ui::Image& image, int axisMax) {
    ui::TCanvas& c = image.Canvas;
    const int W = image.Width, H = image.Height;
    image.Picture.Clear();
    c.Pen = {ui::clBlack, 1, ui::psSolid};
    c.Brush = {ui::clSilver, ui::bsSolid};
    c.Rectangle(0, 0, W, H);
    for (int i = 1; i <= 5; ++i) {
        // Each mark is a quarter of the 0.65 W that DrawSalinityProfile gives its axis: the fifth
        // falls at W / 4 + 52 W / 80, or 0.90 W, where that chart puts its maximum.
        const int x = Px(W / 4.0 + 13.0 * (i - 1) * W / 80.0);
        c.MoveTo(x, 0);
        c.LineTo(x, H);
        // The labels are quarters of the maximum, so an axis of 2 reads 0.0, 0.5, 1.0, 1.5 and
        // 2.0. Scale and chart agree only when both are given the same axisMax.
        CentredLabel(c, x, H, rt::Trim(Fixed((i - 1) * axisMax / 4.0, 4, 1)));
    }
}

IniWaterTable WaterTableOfModel() {
    IniWaterTable t{.DepthCm = GroundWaterDepth, .EC = GroundWaterEC};
    // The depth is passed in metres, while DepthCm keeps the centimetres of the model state.
    GroundwaterWithinCompartments(SoilCompartments, t.InProfile, t.DepthCm / 100.0);
    return t;
}

void ShowGroundwaterInProfile(const TIniGroundwaterLabels& l, const IniWaterTable& t) {
    const bool table = t.DepthCm != -9;
    l.DepthPanel.Visible = table;
    l.ECPanel.Visible = table;
    l.Banner1.Visible = table && t.InProfile;
    l.Banner2.Visible = table && t.InProfile;
    // Without a table the values are left as they were: their panels are hidden, and -9 must not
    // be turned into a depth of -0.09 m on screen.
    if (!table) return;
    l.DepthValue.SetCaption(rt::Trim(Fixed(t.DepthCm / 100.0, 8, 2)) +
                            LangText(" m below soil surface", " m sous surface sol"));
    l.ECValue.SetCaption(rt::Trim(Fixed(t.EC, 8, 2)) + " dS/m");
}

// ---- Crop development page ----

TIniConflictBar::TIniConflictBar(ui::Control* page, const std::string& prefix)
    : PanelConflict(page, "Panel" + prefix), LabelConflict(&PanelConflict, "Label" + prefix),
      LabelMessage(&PanelConflict, "Label" + prefix + "Message"),
      LabelDefault(&PanelConflict, "Label" + prefix + "Default") {
    PanelConflict.Color = ui::clYellow;
    PanelConflict.Visible = false;
    LabelConflict.SetBounds(6, 4, 0, 13);
    LabelConflict.Font.Style = ui::fsBold;
    LabelMessage.AutoSize = false;
    LabelMessage.WordWrap = true;
    // The message ends at 612, 8 pixels before the default value, and wraps within its height
    // instead of running into it.
    LabelMessage.SetBounds(92, 4, 520, 26);
    LabelDefault.SetBounds(620, 4, 0, 13);
}

TIniCropCharts::TIniCropCharts(ui::Control* page)
    : Conflict1(page, "Conflict1"), Conflict2(page, "Conflict2"), GroupPlot(page, "GroupPlot"),
      RadioPlotCC(&GroupPlot, "RadioPlotCC"), RadioPlotZr(&GroupPlot, "RadioPlotZr"),
      PanelCC(page, "PanelCC"), LabelCC(&PanelCC, "LabelCC"), ImageCC(&PanelCC, "ImageCC"),
      PanelLegend(page, "PanelLegend"), LabelLegend1(&PanelLegend, "LabelLegend1"),
      LabelLegend2(&PanelLegend, "LabelLegend2"), ShapeLegendOlive(&PanelLegend, "ShapeLegendOlive"),
      ShapeLegendGreen(&PanelLegend, "ShapeLegendGreen"), LabelLegendCrop(&PanelLegend, "LabelLegendCrop"),
      ShapeLegendLime(&PanelLegend, "ShapeLegendLime"), LabelLegendWeed(&PanelLegend, "LabelLegendWeed"),
      PanelZr(page, "PanelZr"), LabelZ(&PanelZr, "LabelZ"), LabelRoot0(&PanelZr, "LabelRoot0"),
      ImageZr(&PanelZr, "ImageZr"), LabelHotStart(page, "LabelHotStart"),
      ShapeHotStart(page, "ShapeHotStart"), LabelGrowingPeriodTitle(page, "LabelGrowingPeriodTitle"),
      ShapeGrowingPeriod(page, "ShapeGrowingPeriod"), LabelGrowingPeriod(page, "LabelGrowingPeriod"),
      LabelSimPeriod(page, "LabelSimPeriod"), LabelBefore(page, "LabelBefore"), GaugeSim(page, "GaugeSim"),
      ShapeSimCut(page, "ShapeSimCut"), LabelAfter(page, "LabelAfter"),
      ShapeStartLine(page, "ShapeStartLine"), ShapeStartLineCC(&PanelCC, "ShapeStartLineCC"),
      ShapeStartLineZr(&PanelZr, "ShapeStartLineZr"), ShapeCCini(&PanelCC, "ShapeCCini"),
      ShapeZrini(&PanelZr, "ShapeZrini"), LabelStage(page, "LabelStage"), LabelStart(page, "LabelStart") {
    Conflict1.PanelConflict.SetBounds(8, 4, 717, 34);
    Conflict2.PanelConflict.SetBounds(8, 40, 717, 34);

    GroupPlot.SetBounds(8, 78, 84, 64);
    RadioPlotCC.SetBounds(8, 18, 70, 17);
    RadioPlotZr.SetBounds(8, 40, 70, 17);

    // Both charts in the same place; one of them is shown.
    for (ui::Panel* p : {&PanelCC, &PanelZr}) {
        p->SetBounds(96, 78, 340, 176);
        p->BevelOuter = ui::bvNone;
    }
    LabelCC.SetBounds(6, 4, 0, 13);
    LabelCC.Font.Style = ui::fsBold;
    ImageCC.SetBounds(60, 8, 270, 160);
    for (int i = 0; i < 5; ++i) {
        LabelCCAxis[i] = std::make_unique<ui::Label>(&PanelCC, "LabelCCAxis" + std::to_string(i + 1));
        const int percent = 20 * (i + 1);
        LabelCCAxis[i]->SetCaption(std::to_string(percent) + "%");
        // The axis runs to 110 %, which leaves room above full cover: on the image of 160 pixels,
        // 100 % lies 15 pixels below the top edge and 20 % at 131. Taking off 6 centres the label
        // on its height. PlaceCCiniMarker uses the same axis.
        LabelCCAxis[i]->SetBounds(26, ImageCC.Top + Px((110.0 - percent) / 110 * ImageCC.Height) - 6, 0, 13);
    }
    LabelZ.SetBounds(6, 4, 0, 13);
    LabelZ.Font.Style = ui::fsBold;
    ImageZr.SetBounds(60, 8, 270, 160);
    LabelRoot0.SetBounds(14, ImageZr.Top + 2, 0, 13);
    for (int i = 0; i < 4; ++i) {
        LabelRootDepth[i] = std::make_unique<ui::Label>(&PanelZr, "LabelRootDepth" + std::to_string(i + 1));
        // The labels stand at each quarter of the image, raised so that their lower edge meets the
        // depth they name. Their texts depend on the crop and are filled in by Show.
        LabelRootDepth[i]->SetBounds(14, ImageZr.Top + Px(0.25 * (i + 1) * ImageZr.Height) - 12, 0, 13);
    }
    PanelZr.Visible = false;

    PanelLegend.SetBounds(444, 78, 150, 80);
    LabelLegend1.SetBounds(32, 4, 0, 13);
    LabelLegend2.SetBounds(32, 18, 0, 13);
    ShapeLegendOlive.SetBounds(6, 14, 20, 4);
    ShapeLegendGreen.SetBounds(6, 42, 20, 4);
    LabelLegendCrop.SetBounds(32, 38, 0, 13);
    ShapeLegendLime.SetBounds(6, 62, 20, 4);
    LabelLegendWeed.SetBounds(32, 58, 0, 13);
    for (auto [shape, colour] :
         {std::pair{&ShapeLegendOlive, ui::clOlive}, std::pair{&ShapeLegendGreen, ui::clGreen},
          std::pair{&ShapeLegendLime, ui::clLime}}) {
        shape->Brush.Color = colour;
        shape->Pen.Color = colour;
    }

    LabelHotStart.SetBounds(444, 166, 0, 13);
    ShapeHotStart.ShapeType = ui::stEllipse;
    ShapeHotStart.Brush.Color = ui::clLime;
    ShapeHotStart.SetBounds(452, 167, 10, 10);

    // The growing period strip and the simulation bar take the left edge and width of the chart
    // images, so one x position means the same moment on all of them and the start line can run
    // straight through.
    const int barLeft = PanelCC.Left + ImageCC.Left, barWidth = ImageCC.Width;
    LabelGrowingPeriodTitle.SetBounds(8, 258, 0, 13);
    ShapeGrowingPeriod.SetBounds(barLeft, 258, barWidth, 12);
    ShapeGrowingPeriod.Brush.Color = ui::clGreen;
    LabelGrowingPeriod.SetBounds(barLeft + barWidth + 24, 258, 0, 13);
    LabelSimPeriod.SetBounds(8, 276, 0, 13);
    // Its right edge stays beside the bar whatever the font makes of its width.
    LabelBefore.Alignment = ui::taRightJustify;
    LabelBefore.SetBounds(barLeft - 20, 276, 16, 13);
    LabelBefore.SetCaption("<<");
    GaugeSim.SetBounds(barLeft, 274, barWidth, 14);
    GaugeSim.ForeColor = ui::clBlue;
    GaugeSim.ShowText = false;
    // This shape covers the right end of the gauge in the background colour, which makes the bar
    // look shorter. It has no width until Show finds a simulation that ends within the growing
    // period.
    ShapeSimCut.Brush.Color = ui::clBtnFace;
    ShapeSimCut.Pen.Color = ui::clBtnFace;
    ShapeSimCut.SetBounds(barLeft + barWidth, 274, 0, 14);
    LabelAfter.SetCaption(">>");
    LabelAfter.SetBounds(barLeft + barWidth + 4, 276, 0, 13);
    for (ui::Shape* line : {&ShapeStartLine, &ShapeStartLineCC, &ShapeStartLineZr})
        line->Pen.Color = line->Brush.Color = ui::clRed;
    const int chartsBottom = PanelCC.Top + PanelCC.Height;
    // The line runs from the lower edge of the chart panels at 254 down to 290, just above the
    // stage and start labels.
    ShapeStartLine.SetBounds(barLeft, chartsBottom, 1, 290 - chartsBottom);
    ShapeStartLineCC.SetBounds(ImageCC.Left, ImageCC.Top - 2, 1, PanelCC.Height - ImageCC.Top + 2);
    ShapeStartLineZr.SetBounds(ImageZr.Left, ImageZr.Top - 2, 1, PanelZr.Height - ImageZr.Top + 2);
    for (ui::Shape* m : {&ShapeCCini, &ShapeZrini}) {
        m->ShapeType = ui::stEllipse;
        m->Brush.Color = ui::clLime;
        m->SetBounds(ImageCC.Left - 5, 0, 10, 10);
    }
    ShapeZrini.Visible = false;
    LabelStage.SetBounds(barLeft, 292, 0, 13);
    LabelStart.SetBounds(barLeft, 306, 0, 13);
}

void TIniCropCharts::SetCaptions() {
    GroupPlot.SetCaption(LangText(" Plot ", " Graphique "));
    RadioPlotCC.SetCaption(LangText("canopy", "canopée"));
    RadioPlotCC.Hint = LangText("Canopy Cover", "Couverture végétale");
    RadioPlotZr.SetCaption(LangText("roots", "racines"));
    RadioPlotZr.Hint = LangText("Rooting depth", "Profondeur d'enracinement");
    LabelCC.SetCaption("CC");
    LabelCC.Hint = LangText("Green Canopy Cover", "Couverture végétale verte");
    LabelZ.SetCaption("Z");
    LabelZ.Hint = LangText("effective rooting depth", "profondeur d'enracinement efficace");
    LabelRoot0.SetCaption("0 m ");
    LabelHotStart.SetCaption(LangText("(     Hot start)", "(     Démarrage à chaud)"));
    LabelGrowingPeriodTitle.SetCaption(LangText("Growing period", "Période de croissance"));
    LabelSimPeriod.SetCaption(LangText("Simulation period ", "Période de simulation "));
    // Show replaces this caption with "limited" when there are no weeds, so SetCaptions has to
    // come before Show, not after it.
    LabelLegendCrop.SetCaption(LangText("crop", "culture"));
    LabelLegendWeed.SetCaption(LangText("weed", "herbes"));
    Conflict1.LabelConflict.SetCaption(LangText("1  Conflict : ", "1  Conflit : "));
    Conflict2.LabelConflict.SetCaption(LangText("2  Conflict : ", "2  Conflit : "));
}

void TIniCropCharts::Show(IniCropStateWork& w, const HeldCycleTemperatures& cycle) {
    // This comes first because the fertility values handed to the canopy plot below are read from
    // w.
    FullCanopyFertilityStressAtStart(w);
    LabelGrowingPeriod.SetCaption(GrowingPeriodText());

    // Legend of the canopy chart.
    const bool stress = FieldManagement.FertilityStress > 0;
    const bool weeds = FieldManagement.WeedCoverClosure >= 1;
    if (stress) {
        LabelLegend1.SetCaption(LangText("soil fertility", "fertilité du sol"));
        LabelLegend2.SetCaption(LangText("unlimited", "illimitée"));
    } else {
        // The caption is split over two labels, and the split follows the word order of each
        // language: the English pair begins with the adjective, the French pair with the noun.
        LabelLegend1.SetCaption(LangText("non limiting", "fertilité du sol"));
        LabelLegend2.SetCaption(LangText("soil fertility", "non limitative"));
    }
    ShapeLegendOlive.Visible = stress;
    ShapeLegendLime.Visible = weeds;
    LabelLegendWeed.Visible = weeds;
    if (weeds) {
        LabelLegendCrop.SetCaption(LangText("crop", "culture"));
    } else {
        LabelLegendCrop.SetCaption(LangText("limited", "limitée"));
    }
    // With neither weeds nor fertility stress there is a single curve to name, so the green entry
    // disappears and the caption chosen above is not seen.
    ShapeLegendGreen.Visible = weeds || stress;
    LabelLegendCrop.Visible = weeds || stress;

    // Canopy and roots over the cycle; the days before the start of the simulation are grey.
    const rep_Crop& c = Crop;
    const IniCondDays days{.FirstCropDay = c.FirstCropDay, .FirstSimDay = Simulation.FirstSimDay};
    const PlotFertility fertility{.Level = FieldManagement.FertilityStress,
                                  .Effects = Simulation.FertilityEffects,
                                  .L12SF = w.DaysToFullCanopySF,
                                  .GDDL12SF = w.GDDToFullCanopySF,
                                  .Ratio = w.DaysPerGDDRatio};
    PlotIniCondCanopyCover(ImageCC, days, CanopyCycleOf(c), GrowingTemperaturesOf(c, cycle), fertility,
                           {.Cover = FieldManagement.WeedCoverClosure,
                            .Change = FieldManagement.WeedCoverChange,
                            .Shape = FieldManagement.WeedShape});
    // This call also sets the root axis maximum in w, which PlaceZriniMarker needs; the root
    // marker can be placed correctly only after Show.
    const std::array<std::string, 4> depths = RootAxisLabels(w);
    for (int i = 0; i < 4; ++i)
        LabelRootDepth[i]->SetCaption(depths[i]);
    PlotRootZoneIniCond(ImageZr, days, RootExpansionOf(c), GrowingTemperaturesOf(c, cycle));

    // The simulation period against the growing period.
    const int s = Simulation.FirstSimDay, e = Simulation.LastSimDay;
    const int day1 = Crop.FirstCropDay, dayN = Crop.LastCropDay;
    const int barLeft = GaugeSim.Left, barWidth = ShapeGrowingPeriod.Width;
    GaugeSim.Visible = true;
    GaugeSim.Width = barWidth;
    ShapeSimCut.Visible = false;
    LabelAfter.Visible = e > dayN;
    // A simulation that ends no later than the first crop day has nothing in common with the
    // growing period, so no bar is shown.
    if (e <= day1) {
        GaugeSim.Visible = false;
    } else if (e < dayN) {
        // For a growing period from day 100 to 219 and a simulation ending on day 179, 40 of the
        // 120 days are cut: 90 of the 270 pixels.
        const int cut = Px(barWidth * static_cast<double>(dayN - e) / (dayN - day1 + 1));
        ShapeSimCut.SetBounds(barLeft + barWidth - cut, GaugeSim.Top, cut, GaugeSim.Height);
        ShapeSimCut.Visible = cut > 0;
    }
    LabelBefore.Visible = s < day1;
    const double f = SimulationStartFraction();
    GaugeSim.SetProgress(static_cast<int>(rt::Round(100 * f)));
    if (s < day1) {
        startX_ = barLeft;
    } else if (s > dayN) {
        GaugeSim.Visible = false;
        // A start after the growing period is shown just outside the bar, so it cannot be mistaken
        // for a start on the last day.
        startX_ = barLeft + barWidth + 2;
    } else {
        startX_ = barLeft + Px(f * barWidth);
        // A start that rounds to the left edge is moved one pixel inwards, which sets it apart
        // from a simulation that begins before the growing period.
        if (startX_ == barLeft && s < dayN) startX_ += 1;
    }
    ShapeStartLine.Left = startX_;
    // startX_ is measured on the page, but this line belongs to the chart panel, so the panel's
    // own offset is taken off: 210 on the page is 114 on the panel.
    ShapeStartLineCC.Left = startX_ - PanelCC.Left;
    ShapeStartLineZr.Left = startX_ - PanelZr.Left;
    LabelStart.SetCaption(LangText("Start:", "Start:") + std::string(" ") + rt::Trim(DayNumberToText(s)));
    const int pageWidth = LabelStart.Parent()->Width;
    // The label is centred under the line but kept on the page. The inner maximum matters when the
    // label is wider than the page: std::clamp must not get an upper limit below its lower one.
    LabelStart.Left =
        std::clamp(startX_ - LabelStart.Width / 2, 0, std::max(0, pageWidth - LabelStart.Width));
    ShapeCCini.Left = startX_ - PanelCC.Left - ShapeCCini.Width / 2;
    ShapeZrini.Left = startX_ - PanelZr.Left - ShapeZrini.Width / 2;
}

// The position comes from startX_, which Show computes, so Show must have run for the current
// simulation period. The caption is set before the label's width is used to centre it.
void TIniCropCharts::ShowStage(const IniCropStateWork& w) {
    LabelStage.SetCaption(w.StageText);
    const int pageWidth = LabelStage.Parent()->Width;
    LabelStage.Left =
        std::clamp(startX_ - LabelStage.Width / 2, 0, std::max(0, pageWidth - LabelStage.Width));
}

void TIniCropCharts::PlaceCCiniMarker(double cover) {
    // Full height stands for 110 %, and half the marker is taken off to centre it on the value: a
    // cover of 55 % on the image of 160 pixels gives a Top of 75 + 8 + 1 = 84.
    ShapeCCini.Top = Px((110 - cover) / 110 * ImageCC.Height - ShapeCCini.Height / 2.0) + ImageCC.Top + 1;
}

void TIniCropCharts::PlaceZriniMarker(double depth, double rootAxisMax) {
    // The axis runs downwards from the surface: 0.5 m on an axis of 2 m is a quarter of the image
    // height. Without a valid axis the marker stays at the surface.
    const double f = rootAxisMax > 0 ? depth / rootAxisMax : 0.0;
    ShapeZrini.Top = Px(f * ImageZr.Height - ShapeZrini.Height / 2.0) + ImageZr.Top + 1;
}

void TIniCropCharts::ShowCanopyChart(bool canopy) {
    PanelCC.Visible = canopy;
    // The legend sits on the page rather than on the canopy panel, so hiding that panel would not
    // hide it; it has to be switched separately.
    PanelLegend.Visible = canopy;
    ShapeCCini.Visible = canopy;
    PanelZr.Visible = !canopy;
    ShapeZrini.Visible = !canopy;
}

bool ShowConflict(TIniConflictBar& bar, ui::Shape& marker, const IniCropConflict& conflict) {
    // Both outcomes set everything, so a conflict that has been resolved leaves no old message
    // behind and its marker turns lime again.
    bar.PanelConflict.Visible = conflict.Shown;
    bar.LabelMessage.SetCaption(conflict.Shown ? conflict.Message : "");
    bar.LabelDefault.SetCaption(conflict.Shown ? conflict.DefaultLabel : "");
    marker.Brush.Color = conflict.Shown ? ui::clRed : ui::clLime;
    return conflict.Shown;
}
