// The irrigation editor: the root zone reservoir of the net requirement page, the thresholds panel, the
// crop panels and the plot of the irrigation events.
#include "management/IrriUnit.h"

#include "core/DayNumbers.h"
#include "core/Fertility.h"
#include "core/Global.h"
#include "core/TempProcessing.h"
#include "crop_tools/GraphUnit.h"
#include "runtime/Numbers.h"

#include <algorithm>

namespace {

int RoundInt(double x) {
    return static_cast<int>(rt::Round(x));
}

// Places a label so that its text is centred vertically on y.
void CentreOn(ui::Label& label, int y) {
    label.Top = y - label.Height / 2;
}

// The gauge step of the event plot for an axis maximum.
int PlotStep(int maximum) {
    // Coarser steps for higher axes keep the gauge lines apart: a maximum of 45 gets lines at 10,
    // 20, 30 and 40, a maximum of 200 at 50, 100 and 150.
    if (maximum <= 60) return 10;
    if (maximum <= 100) return 20;
    if (maximum <= 150) return 25;
    return 50;
}

} // namespace

// The gauge is filled with what remains after the allowable depletion, while the markers are
// measured as depletion from its top. With an allowable depletion of 30 the progress is 70 and the
// label stands at 30 % of the height.
void TIrrigationMenu::ShowNetRequirementMarkers() {
    InetGauge.SetProgress(100 - WorkAllowableDepletion);
    const int top = InetGauge.Top;
    const int height = InetGauge.Height;
    const double pSto = Crop.PStomataUpper;
    // The leaf expansion threshold as a share of the stomatal one: 0.2 against 0.5 puts the marker
    // at 40 % of the height. A stomatal threshold of zero would divide by zero, so the marker then
    // stays at the top.
    const double fraction = pSto > 0.0 ? std::clamp(Crop.PExpansionUpper / pSto, 0.0, 1.0) : 0.0;
    ShapeLeafExpansion.Top = top + RoundInt(fraction * height);
    LabelLeafExpansion.Top = ShapeLeafExpansion.Top - 7;
    const int y = top + RoundInt(WorkAllowableDepletion / 100.0 * height);
    CentreOn(LabelRemaining1, y);
    // The second label hangs under the first, which must be placed before it. Near full depletion
    // it is held back so that its lower edge does not pass the bottom of the gauge.
    LabelRemaining2.Top =
        std::min(LabelRemaining1.Top + LabelRemaining1.Height, top + height - LabelRemaining2.Height);
}

void TIrrigationMenu::ThresholdButtonClick(ui::Control&) {
    DrawThresholds();
    ThresholdPanel.Visible = true;
}

// Here the full height stands for a depletion fraction of 1, not for 100 % RAW as in
// ShowNetRequirementMarkers. Each threshold p sits at p times the height from the top, and its
// caption restates it as a share of the stomatal threshold.
void TIrrigationMenu::DrawThresholds() {
    const double pSto = Crop.PStomataUpper;
    const bool known = pSto > 0.0;
    ThresholdGauge.SetProgress(RoundInt((1.0 - pSto) * 100.0));
    const int top = ThresholdGauge.Top;
    const int height = ThresholdGauge.Height;
    // With p 0.25 and a stomatal threshold of 0.5 the text is "50". Without a positive threshold
    // there is nothing to divide by and a question mark stands in.
    auto percentRAW = [&](double p) {
        return known ? rt::Trim(rt::FormatReal(100.0 * p / pSto, 4, 0)) : std::string("?");
    };
    // Fractions up to 1.5 are let through, so a mark can stand below the gauge by up to half its
    // height; anything further is held there.
    auto mark = [&](ui::Label& label, double fraction, const std::string& text) {
        label.SetCaption(text);
        CentreOn(label, top + RoundInt(std::clamp(fraction, 0.0, 1.5) * height));
    };
    mark(LabelMark2, pSto, "2a: (100% RAW) ");
    // The depletion at the foot of the gauge in terms of RAW: a stomatal threshold of 0.5 gives
    // 200 % RAW.
    LabelMark2Scale.SetCaption(
        " " + (known ? rt::Trim(rt::FormatReal(100.0 / pSto, 4, 0)) : std::string("?")) + "% RAW");
    mark(LabelMark1a, Crop.PExpansionUpper, " 1a: (" + percentRAW(Crop.PExpansionUpper) + "% RAW)");
    mark(LabelMark1b, Crop.PExpansionLower, " 1b: (" + percentRAW(Crop.PExpansionLower) + "% RAW)");
    mark(LabelMark3a, Crop.PSenescenceUpper, " 3a: (" + percentRAW(Crop.PSenescenceUpper) + "% RAW)");
    mark(LabelMark50, 0.5 * pSto, " 50% RAW");
    mark(LabelMark150, 1.5 * pSto, " 150% RAW");
    // Shown only when 150 % RAW still falls inside the gauge: a threshold of 0.6 puts it at 0.9 of
    // the height, 0.7 would put it at 1.05. Testing known first keeps it hidden for a threshold of
    // zero.
    LabelMark150.Visible = known && 1.0 / pSto > 1.5;
}

namespace {

// The canopy of the crop with and without the field's soil fertility stress, as the crop panels show it.
struct StressedCanopy {
    rep_EffectStress Effects;
    int L12SF = 0;      // days to full canopy under the stress
    int GDDL12SF = -9;  // the same in degree-days; -9 for a crop timed in calendar days
    double Ratio = 1.0; // days per degree-day of the canopy decline between full canopy and senescence
};

// Reads the shared Crop and FieldManagement. The effects come first because their canopy
// reductions go into the day of full canopy, and that day in turn gives the degree-days and the
// ratio.
StressedCanopy FieldStressedCanopy() {
    const rep_Crop& c = Crop;
    StressedCanopy s;
    const int stress = FieldManagement.FertilityStress;
    FertilityStressEffects(c, stress, s.Effects);
    // Starts from the full canopy day of the crop without stress.
    s.L12SF = c.DaysToCCx;
    FullCanopyDaysFertilityStress(c.DaysToEmergence, c.DaysToCCx, c.DaysToSenescenceStart, stress,
                                  s.Effects.CCxReduction, s.Effects.CGCReduction, s.L12SF,
                                  c.FloweringDeterminancy, c.FloweringDays, c.DaysToFloweringStart, c.CCx,
                                  c.CGC, c.CCo);
    if (!c.CalendarDaysMode) {
        s.GDDL12SF = SumGDDOverDays(s.L12SF, c.FirstCropDay, c.Tbase, c.Tupper, ProgramSettings.DefaultTmin,
                                    ProgramSettings.DefaultTmax);
        // Guards the division: if senescence does not start later than full canopy in degree-days,
        // Ratio stays 1. With 40 days and 600 degree-days between the two it becomes about 0.067.
        // The cast keeps the division from being done in whole numbers.
        if (c.GDDToSenescenceStart > s.GDDL12SF)
            s.Ratio = static_cast<double>(c.DaysToSenescenceStart - s.L12SF) /
                      (c.GDDToSenescenceStart - s.GDDL12SF);
    }
    return s;
}

constexpr int TimeAxisHeight = 18;
constexpr int FloweringBarHeight = 12;

// The picture of a crop panel: the canopy chart on top, the flowering period below it (fruit or grain
// crops) and the time axis of the cycle at the bottom. The chart and the axis are drawn apart and copied
// in, as every plot paints the whole of its image.
void DrawCropPicture(ui::Image& image, const StressedCanopy& s, bool flowering) {
    const rep_Crop& c = Crop;
    const int w = image.Width;
    const int h = image.Height;
    // An image 150 high leaves 120 for the chart, then 12 for flowering and 18 for the axis. At
    // least one row is kept for the chart in a very low image.
    const int chartHeight = std::max(h - TimeAxisHeight - FloweringBarHeight, 1);
    ui::TCanvas& canvas = image.Canvas;
    canvas.Pen.Style = ui::psSolid;
    canvas.Brush.Style = ui::bsSolid;
    canvas.Brush.Color = ui::clBtnFace;
    // The background goes first, as the parts are laid over it; for a crop without a flowering bar
    // its band simply stays in this colour.
    canvas.FillRect(ui::Rect(0, 0, w, h));

    ui::Image chart(nullptr, "ChartCC");
    chart.SetBounds(0, 0, w, chartHeight);
    PlotStressedCanopyCover(chart, c.FirstCropDay, c.DaysSeedlingToRegrowthCC, c.GDDSeedlingToRegrowthCC,
                            c.CCo, c.CGC, c.CCx, c.CDC, c.CGCPerGDD, c.CDCPerGDD, c.DaysToEmergence,
                            c.DaysToCCx, s.L12SF, c.DaysToSenescenceStart, c.DaysToMaturity, c.GDDToEmergence,
                            c.GDDToCCx, s.GDDL12SF, c.GDDToSenescenceStart, c.GDDToMaturity,
                            c.CalendarDaysMode, s.Ratio, c.Tbase, c.Tupper, ProgramSettings.DefaultTmin,
                            ProgramSettings.DefaultTmax, s.Effects);
    canvas.Draw(0, 0, chart.Picture);

    if (flowering) {
        // Days are scaled to the width of the whole cycle: flowering from day 60 for 20 days, in a
        // cycle of 120 days and an image 300 wide, gives a bar from 150 to 200. DaysToMaturity
        // must not be zero, which the caller ensures through the flowering flag.
        const int x1 = RoundInt(static_cast<double>(c.DaysToFloweringStart) / c.DaysToMaturity * w);
        const int x2 = x1 + RoundInt(static_cast<double>(c.FloweringDays) / c.DaysToMaturity * w);
        canvas.Brush.Color = ui::clYellow;
        canvas.Pen.Color = ui::clOlive;
        // A very short flowering still gets a bar one pixel wide.
        canvas.Rectangle(x1, chartHeight, std::max(x2, x1 + 1), chartHeight + FloweringBarHeight);
    }

    ui::Image axis(nullptr, "ChartTime");
    axis.SetBounds(0, 0, w, TimeAxisHeight);
    PlotTimeAxis(axis, c.DaysToMaturity);
    canvas.Draw(0, h - TimeAxisHeight, axis.Picture);
}

} // namespace

// Fills both crop panels with the same content. The texts and the stressed canopy are worked out
// once, before the loop, so the two panels cannot differ except in the size of their images.
void TIrrigationMenu::ShowCropPanels() {
    // Any method other than transplanting or regrowth is shown as sowing.
    const char* planting = Crop.PlantingMethod == PlantingTransplanted ? LangText("planting", "repiquage")
                           : Crop.PlantingMethod == PlantingRegrowth   ? LangText("regrowth", "repousse")
                                                                       : LangText("sowing", "semis");
    const std::string first = rt::Trim(DayNumberToText(Crop.FirstCropDay));
    const std::string last = rt::Trim(DayNumberToText(Crop.LastCropDay));
    // The test on DaysToMaturity also protects DrawCropPicture, which divides by it when flowering
    // is set.
    const bool flowering = Crop.CropKind == CropKindFruitGrain && Crop.DaysToMaturity > 0;
    const bool fertility = FieldManagement.FertilityStress > 0;
    const StressedCanopy canopy = FieldStressedCanopy();
    // Holds references to the controls, so the loop can change them through a const Panel.
    struct Panel {
        ui::Label &Planting, &First, &Last, &Flowering, &Fertility;
        ui::Image& Image;
    };
    for (const Panel& p :
         {Panel{LabelPlanting1, LabelFirstDay1, LabelLastDay1, LabelFlowering1, LabelFertility1, ImageCrop1},
          Panel{LabelPlanting2, LabelFirstDay2, LabelLastDay2, LabelFlowering2, LabelFertility2,
                ImageCrop2}}) {
        p.Planting.SetCaption(planting);
        p.First.SetCaption(first);
        p.Last.SetCaption(last);
        p.Flowering.Visible = flowering;
        p.Fertility.Visible = fertility;
        DrawCropPicture(p.Image, canopy, flowering);
    }
}

// The plot is drawn anew at each click, so it follows the edits made in the table since the last
// one.
void TIrrigationMenu::PlotButtonClick(ui::Control&) {
    DrawEventPlot();
    PlotPanel.Visible = true;
    CropPanel1.Visible = false;
}

// Works in three passes: collect the bars and their largest depth, fix the axis maximum from it,
// then draw the bars and the gauge lines to that scale. The scale image uses the same height
// formula as the plot, so its lines meet those of the plot when both images are equally high.
void TIrrigationMenu::DrawEventPlot() {
    // The events of the table as the user sees them; cells that hold no number are left out.
    struct Bar {
        int Day;
        int Depth;
    };
    std::vector<Bar> bars;
    int largest = 0;
    // Row 0 is passed over; the day is read from column 2 and the depth from column 3.
    for (int r = 1; r < EventGrid.RowCount(); ++r) {
        int day = 0, depth = 0;
        if (!rt::TryStrToInt(rt::Trim(EventGrid.Cells(2, r)), day)) continue;
        if (!rt::TryStrToInt(rt::Trim(EventGrid.Cells(3, r)), depth)) continue;
        bars.push_back({day, depth});
        largest = std::max(largest, depth);
    }
    // The maximum ends above the largest depth, so no bar fills the full height: 34 gives 40,
    // while 40 gives 45 through the extra 5. An empty table gives 10.
    int maximum = 10;
    while (maximum < largest)
        maximum += 10;
    if (maximum == largest) maximum += 5;
    const int step = PlotStep(maximum);

    ui::TCanvas& c = ImagePlot.Canvas;
    const int w = ImagePlot.Width;
    const int h = ImagePlot.Height;
    c.Brush.Style = ui::bsSolid;
    c.Brush.Color = ui::clSilver;
    c.Pen.Style = ui::psSolid;
    c.Pen.Color = ui::clNavy;
    c.Pen.Width = 1;
    c.Rectangle(0, 0, w, h);

    const int length = Crop.DaysToMaturity;
    // A cycle of no length has no time scale, so the bars are left out; the gauge lines below are
    // still drawn.
    if (length > 0) {
        c.Brush.Color = ui::clBlue;
        c.Pen.Color = ui::clBlue;
        for (const Bar& b : bars) {
            if (b.Depth <= 0) continue;
            // The day within the crop cycle. With -9 the table already counts from the start of
            // the cycle; otherwise Day 1 is a day number: Day 1 at 1000, an event on day 5 and a
            // crop starting at 990 give 15.
            const int k = WorkIrrigationDay1 == -9 ? b.Day : WorkIrrigationDay1 + b.Day - Crop.FirstCropDay;
            // Day k covers the strip from k - 1 to k, so day 1 begins at the left edge. In a cycle
            // of 100 days and a plot 500 wide, day 15 runs from 70 to 75.
            const int x1 = RoundInt(static_cast<double>(k - 1) / length * w);
            const int x2 = RoundInt(static_cast<double>(k) / length * w);
            // Canvas rows count downwards, hence the subtraction: a depth of 30 on an axis of 40
            // and a height of 200 gives row 50.
            const int y = h - RoundInt(static_cast<double>(b.Depth) / maximum * h);
            c.Rectangle(x1, y, std::max(x2, x1 + 1), h);
        }
    }

    ui::TCanvas& s = ImageScale.Canvas;
    s.Brush.Style = ui::bsSolid;
    s.Brush.Color = ui::clGray;
    s.Pen.Color = ui::clGray;
    s.FillRect(ui::Rect(0, 0, ImageScale.Width, ImageScale.Height));
    c.Pen.Color = ui::clBlack;
    c.Pen.Style = ui::psDot;
    s.Pen.Color = ui::clBlack;
    s.Pen.Style = ui::psDot;
    // Changed only after the fill above, which needs the solid brush.
    s.Brush.Style = ui::bsClear;
    // Stopping 2 below the maximum keeps a line off the top edge: an axis of 60 ends with the line
    // at 50, and an axis of 10 gets none.
    for (int v = step; v <= maximum - 2; v += step) {
        const int y = h - RoundInt(static_cast<double>(v) / maximum * h);
        c.MoveTo(0, y);
        c.LineTo(w, y);
        s.MoveTo(0, y);
        s.LineTo(ImageScale.Width, y);
        const std::string label = " " + std::to_string(v) + " ";
        s.TextOut(RoundInt(0.1 * ImageScale.Width), y - s.TextHeight(label) / 2, label);
    }
    c.Pen.Style = ui::psSolid;
}
