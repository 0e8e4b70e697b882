// The irrigation editor: the root zone reservoir of the net requirement page, the thresholds panel, the
// crop panels and the plot of the irrigation events.
#include "management/windows/IrriUnit.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "crop_tools/windows/CropPlots.h"
#include "management/windows/FieldDrawings.h"
#include "management/windows/IrriDrawings.h"
#include "runtime/Numbers.h"

#include <algorithm>

namespace {

int RoundInt(double x) {
    return static_cast<int>(rt::Round(x));
}

} // namespace

void TIrrigationMenu::ShowNetRequirementMarkers() {
    ShowDepletionMarkers({InetGauge, ShapeLeafExpansion, LabelLeafExpansion, LabelRemaining1, LabelRemaining2,
                          LabelInetFCText, LabelInetThreshold},
                         WorkAllowableDepletion);
}

void TIrrigationMenu::ThresholdButtonClick(ui::Control&) {
    DrawThresholds();
    ThresholdPanel.Visible = true;
}

void TIrrigationMenu::DrawThresholds() {
    DrawThresholdMarks({ThresholdGauge, LabelMark2, LabelMark2Scale, LabelMark1a, LabelMark1b, LabelMark3a,
                        LabelMark50, LabelMark150});
}

namespace {

constexpr int TimeAxisHeight = 18;
constexpr int FloweringBarHeight = 12;

// The picture of a crop panel: the canopy chart on top, the flowering period below it (fruit or grain
// crops) and the time axis of the cycle at the bottom. The chart and the axis are drawn apart and copied
// in, as every plot paints the whole of its image.
void DrawCropPicture(ui::Image& image, const FertilityCanopy& s, bool flowering) {
    const rep_Crop& c = Crop;
    const int w = image.Width;
    const int h = image.Height;
    const int chartHeight = std::max(h - TimeAxisHeight - FloweringBarHeight, 1);
    ui::TCanvas& canvas = image.Canvas;
    canvas.Pen.Style = ui::psSolid;
    canvas.Brush.Style = ui::bsSolid;
    canvas.Brush.Color = ui::clBtnFace;
    canvas.FillRect(ui::Rect(0, 0, w, h));

    ui::Image chart(nullptr, "ChartCC");
    chart.SetBounds(0, 0, w, chartHeight);
    PlotFertilityCanopy(chart, s);
    canvas.Draw(0, 0, chart.Picture);

    if (flowering) {
        const int x1 = RoundInt(static_cast<double>(c.DaysToFloweringStart) / c.DaysToMaturity * w);
        const int x2 = x1 + RoundInt(static_cast<double>(c.FloweringDays) / c.DaysToMaturity * w);
        canvas.Brush.Color = ui::clYellow;
        canvas.Pen.Color = ui::clOlive;
        canvas.Rectangle(x1, chartHeight, std::max(x2, x1 + 1), chartHeight + FloweringBarHeight);
    }

    ui::Image axis(nullptr, "ChartTime");
    axis.SetBounds(0, 0, w, TimeAxisHeight);
    PlotTimeAxis(axis, c.DaysToMaturity);
    canvas.Draw(0, h - TimeAxisHeight, axis.Picture);
}

} // namespace

void TIrrigationMenu::ShowCropPanels() {
    const char* planting = PlantingWord();
    const std::string first = rt::Trim(DayNumberToText(Crop.FirstCropDay));
    const std::string last = rt::Trim(DayNumberToText(Crop.LastCropDay));
    const bool flowering = Crop.CropKind == CropKindFruitGrain && Crop.DaysToMaturity > 0;
    const bool fertility = FieldManagement.FertilityStress > 0;
    const FertilityCanopy canopy = StoredFertilityCanopy();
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

void TIrrigationMenu::PlotButtonClick(ui::Control&) {
    DrawEventPlot();
    PlotPanel.Visible = true;
    CropPanel1.Visible = false;
}

void TIrrigationMenu::DrawEventPlot() {
    DrawIrrigationEventPlot(ImagePlot, ImageScale, EventGrid, WorkIrrigationDay1);
}
