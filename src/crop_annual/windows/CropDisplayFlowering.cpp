// The flowering and yield formation page of the crop characteristics displays (fruit/grain and root/tuber
// crops): the time to flowering or to the start of yield formation, the duration of flowering, the
// build-up of the harvest index, the excess of potential fruits, and the periods marked over the canopy
// and under the bar of the cycle.
#include "core/Global.h"
#include "crop_annual/CropDisplayTexts.h"
#include "crop_annual/windows/CropDisplay.h"
#include "crop_annual/windows/CropDisplayShared.h"

#include <algorithm>
#include <initializer_list>

using namespace crop_display;

using namespace crop_display_window;

namespace {
// The rows of the marks under the chart of yield formation and of the bar of the whole cycle.
constexpr int DurationRowTop = 398, FloweringRowTop = 432;
} // namespace

void TCropDisplayBase::LayoutFlowering() {
    // The day the lengths count from, over their rows.
    Label2From.SetBounds(16, 8, 0, 0);
    Row(TabSheetFlower, 30, "Time to flowering (or start of yield formation):",
        "Temps jusqu'à la floraison (ou début de la formation):", LabelFlowering, 420);
    GDDFlorTubLab.SetBounds(560, 30, 0, 0);
    NoGDDLabelbis.SetBounds(560, 30, 0, 0);
    NoGDDLabelbis.Font.Color = ui::clGray;
    Say(NoGDDLabelbis, "(no degree-days in calendar mode)", "(pas de degrés-jours en jours calendaires)");
    Label44.SetBounds(16, 52, 0, 0);
    Say(Label44, "Duration of flowering:", "Durée de la floraison:");
    LabelFlowerDuration.SetBounds(420, 52, 0, 0);
    GDDFlorDurationLab.SetBounds(560, 52, 0, 0);
    Row(TabSheetFlower, 74,
        "Building up of Harvest Index:", "Augmentation de l'indice de récolte:", LabelYDuration, 420);
    GDDMaturityLab.SetBounds(560, 74, 0, 0);
    LabelHIharvest.SetBounds(16, 96, 0, 0);
    LabelToEarlyHarvested.SetBounds(420, 96, 0, 0);
    LabelToEarlyHarvested.Font.Color = ui::clRed;
    GroupBoxExcess.SetBounds(16, 116, 520, 56);
    Say(GroupBoxExcess, " Excess of potential fruits ", " Excès de fruits potentiels ");
    LabelExcess.SetBounds(16, 26, 0, 0);
    LabelfExcess.SetBounds(200, 26, 0, 0);
    ChartCCHI.SetBounds(16, 190, 900, 206);
    ShapeDurFlor1.SetBounds(16, DurationRowTop, 0, 6);
    Mark(ShapeDurFlor1, ui::clYellow);
    ShapeNrDaysHI.SetBounds(16, 406, 0, 6);
    Mark(ShapeNrDaysHI, ui::clBlue);
    ShapeLFlorEnd.SetBounds(16, 190, 2, 206);
    Mark(ShapeLFlorEnd, ui::clOlive);
    ShapeNrDaysHILine.SetBounds(16, 190, 2, 206);
    Mark(ShapeNrDaysHILine, ui::clBlue);
    Shape2NrDaysHI.SetBounds(16, 190, 0, 3);
    Mark(Shape2NrDaysHI, ui::clBlue);
    ShapeRip.SetBounds(16, 406, 0, 6);
    Mark(ShapeRip, ui::clSilver);
    LabelHIo6.SetBounds(16, 196, 0, 0);
    LabelHIo6.Font.Color = ui::clBlue;
    Say(LabelHIo6, "HIo", "HIo");
    ShapeFlowerTuber.SetBounds(FloweringBarLeft, FloweringRowTop, 0, 10);
    Mark(ShapeFlowerTuber, ui::clGreen);
    ShapeFlowering.SetBounds(FloweringBarLeft, FloweringRowTop, 0, 10);
    ShapeStartFlowering.SetBounds(FloweringBarLeft, 426, 2, 22);
    Mark(ShapeStartFlowering, ui::clBlack);
    ShapeEndFlowering.SetBounds(FloweringBarLeft, 426, 2, 22);
    Mark(ShapeEndFlowering, ui::clBlack);
    ShapeYF.SetBounds(FloweringBarLeft, 448, 0, 8);
    Mark(ShapeYF, ui::clBlue);
    ShapeEYF.SetBounds(FloweringBarLeft, 442, 2, 20);
    Mark(ShapeEYF, ui::clNavy);
    ShapeFlDuration.SetBounds(FloweringBarLeft, 443, 0, 2);
    Mark(ShapeFlDuration, ui::clOlive);
    ShapeYF2.SetBounds(FloweringBarLeft, 457, 0, 2);
    Mark(ShapeYF2, ui::clNavy);
    ShapeRipening.SetBounds(FloweringBarLeft, 450, 0, 4);
    Mark(ShapeRipening, ui::clSilver);
    ShapeYFDuration.SetBounds(FloweringBarLeft, 445, 0, 14);
    Mark(ShapeYFDuration, ui::clNavy);
    ShapeYFDuration.Brush.Style = ui::bsClear;
    // Placed, and shown, with the marks of a crop that forms a yield.
    for (ui::Label* l : {&LabelPhM, &LabelBuHIM}) {
        l->AutoSize = false;
        l->Alignment = ui::taRightJustify;
        l->Font.Size = 7;
        l->Visible = false;
    }
    LabelPhM.SetBounds(FloweringBarLeft, 412, 0, 13);
    LabelBuHIM.SetBounds(FloweringBarLeft, 445, 0, 13);
    Say(LabelBuHIM, "HI build-up ", "augmentation HI ");
    LabelDuration.AutoSize = false;
    LabelDuration.Alignment = ui::taRightJustify;
    LabelDuration.Font.Size = 7;
    LabelDuration.Font.Color = ui::clOlive;
    LabelDuration.SetBounds(FloweringBarLeft, 459, 0, 13);
    LabelFruit.SetBounds(16, 174, 0, 0);
    LabelFruit.Font.Color = ui::clOlive;
    LabelLegendFlowering.SetBounds(FloweringBarLeft + StageBarScale + 30, 428, 0, 0);
    LabelLegendFlowering.Font.Color = ui::clOlive;
    Say(LabelLegendFlowering, "flowering", "floraison");
    LabelLegendYield.SetBounds(FloweringBarLeft + StageBarScale + 30, 446, 0, 0);
    CycleEnds(LabelST4, LabelMH4, FloweringBarLeft, StageBarScale, 500, &FloLabel);
    LabelLegendYield.Font.Color = ui::clBlue;
    // The cycle's stages on the scale of its bar above, the ends named under them.
    ChartFlowStages.SetBounds(FloweringBarLeft, 476, StageBarScale + 1, 20);
    Say(LabelLegendYield, "building up of the harvest index", "augmentation de l'indice de récolte");
}

void TCropDisplayBase::ShowFloweringAndExcessFruits() {
    const rep_Crop& c = crop_;
    LabelFlowering.SetCaption(N(c.DaysToFloweringStart, 6) + Days());
    LabelFlowerDuration.SetCaption(N(c.FloweringDays, 6) + LangText(" days ", " jours "));
    LabelDuration.SetCaption(N(c.FloweringDays) + Days() + " ");
    LFlorTubLabel.SetCaption(" " + N(c.DaysToFloweringStart, 6) + " ");
    LFloweringLabel.SetCaption(" " + N(c.FloweringDays, 6) + " ");
    GroupBoxExcess.Visible = c.PotentialFruitExcess != -9 && RadioAllParam.Checked();
    GroupBoxExcessBis.Visible = GroupBoxExcess.Visible; // the harvest index of the production page
    if (c.PotentialFruitExcess != -9) {
        LabelExcess.SetCaption(FruitExcessClass(c.PotentialFruitExcess));
        LabelfExcess.SetCaption(" = " + rt::FormatInt(c.PotentialFruitExcess, 3) + " %");
        LabelExcessBis.SetCaption(LabelExcess.Caption());
        LabelfExcessBis.SetCaption(LabelfExcess.Caption());
    }
}

void TCropDisplayBase::PlaceFloweringShapes() {
    const rep_Crop& c = crop_;
    const int F = c.DaysToFloweringStart, L = c.FloweringDays, M = c.DaysToMaturity;
    const int B = std::max(c.HIBuildUpDays, 0);
    const int left = ShapeFlowerTuber.Left, scale = 417, chart = ChartCCHI.Width;
    const int x0 = M < 1 ? left : left + std::min(RoundInt(static_cast<double>(F) / M * scale), scale);
    ShapeFlowerTuber.Width = x0 - left + 1;
    ShapeStartFlowering.Left = x0;
    ShapeYF.Left = x0;
    ShapeYF.Width = std::min(PeriodMarkWidth(B, M, scale), left + scale - x0 + 1);
    ShapeEYF.Left = ShapeYF.Left + ShapeYF.Width - 1;
    ShapeDurFlor1.Visible = true;
    if (c.CropKind == CropKindFruitGrain) {
        Mark(ShapeFlowering, ui::clYellow, ui::stRectangle);
        Mark(ShapeDurFlor1, ui::clYellow, ui::stRectangle);
        ShapeFlowering.SetBounds(x0, FloweringRowTop,
                                 std::min(PeriodMarkWidth(L, M, scale), left + scale - x0 + 1), 10);
        ShapeEndFlowering.Visible = true;
        ShapeEndFlowering.Left = ShapeFlowering.Left + ShapeFlowering.Width - 1;
        ShapeDurFlor1.SetBounds(ChartCCHI.Left, DurationRowTop, FloweringShareWidth(L, M, F, chart), 6);
        ShapeLFlorEnd.Visible = ShapeDurFlor1.Width > 0;
        ShapeLFlorEnd.Left = ChartCCHI.Left + std::max(ShapeDurFlor1.Width - 1, 0);
    } else {
        // Root and tuber crops start their yield formation on a day: a dot, not a period.
        Mark(ShapeFlowering, ui::clYellow, ui::stCircle);
        Mark(ShapeDurFlor1, ui::clYellow, ui::stCircle);
        ShapeFlowering.SetBounds(x0 - 5, FloweringRowTop, 10, 10);
        ShapeDurFlor1.SetBounds(ChartCCHI.Left - 5, DurationRowTop - 2, 10, 10);
        ShapeEndFlowering.Visible = false;
        ShapeLFlorEnd.Visible = false;
        ShapeDurFlor1.Visible = c.CropKind != CropKindLeafy;
    }
    // The names of the start, right-aligned on it, and the periods' lengths under the bars.
    for (ui::Label* l : {&LabelPhM, &LabelBuHIM, &LabelDuration}) {
        const int w = std::max(x0 - left, 0);
        l->SetBounds(left, l->Top, w, 13);
    }
    ShapeFlDuration.Visible = c.CropKind == CropKindFruitGrain;
    LabelDuration.Visible = ShapeFlDuration.Visible;
    ShapeFlDuration.SetBounds(ShapeFlowering.Left, ShapeFlDuration.Top, ShapeFlowering.Width, 2);
    ShapeYF2.SetBounds(ShapeYF.Left, ShapeYF2.Top, ShapeYF.Width, 2);
    ShapeYFDuration.SetBounds(ShapeYF.Left, ShapeYFDuration.Top, ShapeYF.Width, ShapeYFDuration.Height);
    const int ripeningLeft = ShapeYF.Left + ShapeYF.Width;
    ShapeRipening.SetBounds(ripeningLeft, ShapeRipening.Top, std::max(left + scale - ripeningLeft, 0), 4);
    ShapeNrDaysHI.Width = BuildUpShareWidth(B, M, F, chart);
    ShapeNrDaysHILine.Left = ChartCCHI.Left + ShapeNrDaysHI.Width - 1;
    Shape2NrDaysHI.Width = ShapeNrDaysHI.Width;
    ShapeRip.Left = ChartCCHI.Left + ShapeNrDaysHI.Width;
    ShapeRip.Width = std::max(chart - ShapeNrDaysHI.Width, 0);
    // Left of the line where the build-up ends, unless the build-up is too short to hold it.
    LabelHIo6.Left = std::max(ShapeNrDaysHILine.Left - LabelHIo6.Width - 2, ChartCCHI.Left + 2);
    // Harvested before flowering (or before the start of yield formation): no yield formation to mark.
    const bool forms = M - F >= 0;
    for (ui::Control* m : std::initializer_list<ui::Control*>{
             &ShapeYF, &ShapeEYF, &ShapeFlowering, &ShapeNrDaysHI, &ShapeNrDaysHILine, &ShapeYF2,
             &ShapeRipening, &LabelPhM, &LabelBuHIM, &ShapeYFDuration, &Shape2NrDaysHI, &ShapeRip,
             &LabelHIo6})
        m->Visible = forms;
    if (!forms) ShapeFlDuration.Visible = LabelDuration.Visible = false;
    if (!forms) {
        ShapeEndFlowering.Visible = false;
        ShapeLFlorEnd.Visible = false;
        ShapeDurFlor1.Visible = false;
    }
    const bool regrowingLeafy = c.CropKind == CropKindLeafy && c.PlantingMethod == PlantingRegrowth;
    ShapeNrDaysHI.Visible = forms && !regrowingLeafy;
    LabelHIo6.Enabled = !regrowingLeafy;
}
