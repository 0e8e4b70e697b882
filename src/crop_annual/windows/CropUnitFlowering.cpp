// The flowering (yield formation) sheet beyond its fields and charts: the panels the full set shows its
// determinancy and build-up after flowering in, the days beside the flowering bars, the words under the
// time axes of the copies of the canopy chart, the reference harvest index on the charts and, for a leafy
// crop, when its harvest index reaches HIo.
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "crop_annual/CropDisplayTexts.h"
#include "crop_annual/windows/CropUnit.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <initializer_list>
#include <set>

namespace {

std::string Blanked(int v) {
    return " " + rt::Trim(rt::FormatInt(v, 6)) + " ";
}

} // namespace

void TCropNewMenu::BuildFloweringExtras() {
    // The perennial editor built on this window has a harvest index sheet of its own with these names.
    if (Name != "CropNewMenu")
        for (ui::Control* k : std::initializer_list<ui::Control*>{
                 &ButtonReached, &PanelHIreached, &LabelReached, &CloseReachedButton, &LabelHIaxis1,
                 &LabelHIaxis2, &LabelHIaxis3, &LabelHIaxis4})
            k->Name += "Annual";
    for (ui::Panel* p : {&PanelDeterminancy, &PanelBuildingHI, &Panelblank}) {
        p->BevelOuter = ui::bvNone;
        p->Color = ui::clWhite;
    }
    Panelblank.SetBounds(PanelBuildingHI.Left, PanelBuildingHI.Top, PanelBuildingHI.Width,
                         PanelBuildingHI.Height);
    for (ui::Label* l : {&LFlorTubLabel, &LFloweringLabel, &LabelFruit})
        l->Font.Color = ui::clOlive;
    for (ui::Label* l : {&LabelST1, &LabelST2, &LabelST3, &LabelST4, &LabelST5})
        l->Font.Color = ui::clGray;
    LabelHI.Font.Color = LabelHIref.Font.Color = ui::clRed;
    // Shown only once the chart has put it on the line of HIo.
    LabelHI.Visible = false;
    // Beside the harvest index chart, where the texts of a crop with fruits stand.
    ButtonReached.SetBounds(LabelHIharvest.Left, LabelHIharvest.Top + 28, 90, 24);
    PanelHIreached.SetBounds(ButtonReached.Left, ButtonReached.Top + 30, 320, 80);
    // Until the chart says otherwise.
    PanelHIreached.Visible = ButtonReached.Visible = LabelHIfinal.Visible = LabelHIWarning.Visible =
        LabelToEarlyHarvested.Visible = false;
    LabelReached.AutoSize = false;
    LabelReached.WordWrap = true;
    LabelReached.SetBounds(8, 6, 304, 40);
    CloseReachedButton.SetBounds(8, 48, 88, 26);
    ButtonReached.OnClick = [this](ui::Control&) { PanelHIreached.Visible = true; };
    CloseReachedButton.OnClick = [this](ui::Control&) { PanelHIreached.Visible = false; };
    // The harvest index axis left of its chart.
    ui::Label* axis[] = {&LabelHIaxis1, &LabelHIaxis2, &LabelHIaxis3, &LabelHIaxis4};
    for (int i = 0; i < 4; ++i) {
        ui::Label& l = *axis[i];
        l.AutoSize = false;
        l.Alignment = ui::taRightJustify;
        l.SetBounds(ChartHI.Left - 52,
                    ChartHI.Top + static_cast<int>(rt::Round((1 - (i + 1) / 4.0) * ChartHI.Height)) - 8, 48,
                    16);
    }
    for (ui::Shape* s : {&ShapeRange, &ShapeTop, &ShapeLHItop})
        s->Brush.Color = s->Pen.Color = ui::clRed;
    ShapeRange.Brush.Color = ShapeRange.Pen.Color = ui::clNavy;
    ShapeRange.Pen.Style = ui::psDot;
    ShapeRange.SetBounds(ChartHIante.Left, ChartHIante.Top, 2, 2);
    ShapeTop.SetBounds(ChartHIante.Left, ChartHIante.Top, 2, ChartHIante.Height);
    ShapeLHItop.SetBounds(ChartHIante.Left + ChartHIante.Width, ChartHIante.Top,
                          ShapeHIRange.Left + ShapeHIRange.Width - ChartHIante.Left - ChartHIante.Width, 2);
    // The axis of the increase ends at flowering: over the chart's right end.
    LabelHIincr1.AutoSize = false;
    LabelHIincr1.Alignment = ui::taRightJustify;
    LabelHIincr1.SetBounds(ChartHIante.Left + ChartHIante.Width - 200, ChartHIante.Top - 18, 200, 16);
}

void TCropNewMenu::SetFloweringExtraCaptions() {
    const int method = Work.c.PlantingMethod;
    const std::string start = method == PlantingSown           ? LangText("sowing", "semis")
                              : method == PlantingTransplanted ? LangText("transplanting", "repiquage")
                                                               : LangText("regrowth", "repousse");
    for (ui::Label* l : {&LabelST1, &LabelST2, &LabelST3, &LabelST4, &LabelST5})
        l->SetCaption(start);
    Label2From.SetCaption(Label1From.Caption());
    Label3From.SetCaption(Label1From.Caption());
    const bool root = Crop.CropKind == CropKindRootTuber;
    LabelFruit.SetCaption(root ? LangText("start yield", "Démarrer ") : LangText("flowering", "floraison"));
    LabelHIincr1.SetCaption(root ? LangText("start yield formation", "début formation de rendement")
                                 : LangText("flowering ", "floraison"));
    ButtonReached.SetCaption(LangText("reached", "atteint"));
    CloseReachedButton.SetCaption(LangText("close", "fermer"));
}

// What the sheets show of the flowering and of the build-up, after every change of the crop.
void TCropNewMenu::ShowFloweringExtras() {
    const rep_Crop& c = Work.c;
    const bool limited = RadioSpecificParam.Checked();
    const bool fruits = c.CropKind == CropKindFruitGrain || c.CropKind == CropKindRootTuber;
    PanelDeterminancy.Visible = c.CropKind == CropKindFruitGrain && !limited;
    PanelBuildingHI.Visible = fruits && !limited;
    Panelblank.Visible = fruits && limited;
    SetFloweringExtraCaptions();
    // No harvest index builds up in a cycle that ends before flowering does: nothing to set.
    if (FieldRow* r = Row("EditYDuration"))
        r->Edit->Enabled = r->Spin->Enabled =
            !fruits || c.DaysToFloweringStart + std::max(c.FloweringDays, 0) <= c.DaysToMaturity;
    // The days to flowering and of flowering beside their bars under the canopy copy.
    LFlorTubLabel.Visible = fruits && ShapeFlowerTuber.Visible;
    LFloweringLabel.Visible = c.CropKind == CropKindFruitGrain && ShapeFlDuration.Visible;
    LabelFruit.Visible = LabelST2.Visible = fruits && ChartFlowStages.Visible;
    // Under the bars: the first day, the days to flowering up to it, and flowering (or the start of yield
    // formation) from it on.
    const int under = ShapeYF.Top + ShapeYF.Height + 4, x0 = ShapeStartFlowering.Left;
    if (LabelST2.Visible) LabelST2.SetBounds(ChartFlowStages.Left, under, 0, 0);
    int next = LabelST2.Left + LabelST2.Width + 6;
    if (LFlorTubLabel.Visible) {
        LFlorTubLabel.SetCaption(Blanked(c.DaysToFloweringStart));
        LFlorTubLabel.SetBounds(std::max(x0 - LFlorTubLabel.Width - 2, next), under, 0, 0);
        next = LFlorTubLabel.Left + LFlorTubLabel.Width + 4;
    }
    if (LabelFruit.Visible) {
        LabelFruit.SetBounds(std::max(x0 + 2, next), under, 0, 0);
        // Flowering at the end of the axis (a cycle that ends before it): the words end at the sheet's
        // edge and the days stand before them.
        const int room = TabSheetFlower.Width - LabelFruit.Width - 4;
        if (LabelFruit.Left > room) {
            LabelFruit.Left = room;
            if (LFlorTubLabel.Visible) LFlorTubLabel.Left = room - LFlorTubLabel.Width - 4;
        }
    }
    // The days of flowering at the end of its bar.
    if (LFloweringLabel.Visible) {
        LFloweringLabel.SetCaption(Blanked(c.FloweringDays));
        LFloweringLabel.SetBounds(ShapeFlDuration.Left + ShapeFlDuration.Width + 2, ShapeFlDuration.Top - 5,
                                  0, 0);
    }
    Label2From.Visible = ChartFlowering.Visible;
    Label2From.SetBounds(ChartFlowering.Left, 4, 0, 0);
    // A regrowing crop's panel says where its canopy starts.
    Label3From.Visible = ChartCCcopy.Visible && c.PlantingMethod != PlantingRegrowth;
    Label3From.SetBounds(ChartCCcopy.Left, ChartCCcopy.Top - 18, 0, 0);
    // The first day before the other copies' axes, or under them where the room is there.
    LabelST1.SetBounds(ImageCCAxis.Left - LabelST1.Width - 4, ImageCCAxis.Top + 4, 0, 0);
    LabelST3.SetBounds(ChartRootSt.Left, ChartRootSt.Top + ChartRootSt.Height + 2, 0, 0);
    LabelST4.SetBounds(ChartCCoStages.Left, ChartCCoStages.Top + ChartCCoStages.Height + 2, 0, 0);
    LabelST5.SetBounds(ChartHITimeAxis.Left, ChartHITimeAxis.Top + ChartHITimeAxis.Height + 2, 0, 0);
    LabelST3.Visible = ChartRootSt.Visible;
    // A regrowing crop's plant size takes the room under that axis; its panel says where the cycle starts.
    LabelST4.Visible = ChartCCoStages.Visible && !PanelTransplant.Visible;
    LabelST5.Visible = ChartHITimeAxis.Visible;
    // The reference harvest index: on its line of the build-up chart, and at the foot of the bar of the
    // increase before flowering (under the chart), whose top is the HI the increase allows.
    LabelHIref.SetCaption(" " + rt::Trim(rt::FormatInt(c.HIo, 6)) + " %");
    LabelHIref.SetBounds(ShapeHIRange.Left, ChartHIante.Top + ChartHIante.Height + 2, 0, 0);
    LiftFloweringSheet();
}

// A leafy crop has neither the flowering rows nor the determinancy under them: its own rows take their
// place at the top of the sheet and the chart of the build-up closes up under them. The copy of the
// canopy chart on the right, shown only for crops that flower, keeps its place.
void TCropNewMenu::LiftFloweringSheet() {
    const FieldRow* first = Row("EditFlowering");
    const FieldRow* own = Row("EditDaysToHIo");
    if (first == nullptr || own == nullptr) return;
    if (floweringLifts_.empty()) {
        // Taken once, before any lift, from where the sheet was built.
        const int ownTop = own->Edit->Top, bodyTop = PanelDeterminancy.Top + PanelDeterminancy.Height;
        const int rowsLift = ownTop - first->Edit->Top, bodyLift = rowsLift + PanelDeterminancy.Height + 10;
        const std::set<const ui::Control*> copy = {&LabelCCFlowering, &ChartFlowering, &ShapeStartFlowering,
                                                   &ChartFlowStages,  &FloLabel,       &ShapeFlowerTuber,
                                                   &ShapeFlDuration,  &ShapeYF,        &LFlorTubLabel,
                                                   &LFloweringLabel,  &LabelFruit,     &LabelST2,
                                                   &Label2From};
        for (ui::Control* k : TabSheetFlower.Controls()) {
            // The mark of HIo and its value are placed on the chart when it is drawn: they go with it.
            const bool onChart = k == &ShapeHI || k == &LabelHI;
            if (!onChart && (copy.count(k) || k == &PanelDeterminancy || k->Top < ownTop)) continue;
            floweringLifts_.emplace_back(k, onChart || k->Top >= bodyTop ? bodyLift : rowsLift);
        }
    }
    const bool lift = Work.c.CropKind == CropKindLeafy;
    if (lift == floweringLifted_) return;
    for (auto [k, by] : floweringLifts_)
        k->Top += lift ? -by : by;
    floweringLifted_ = lift;
}

// The line the chart of the build-up draws at the HI reached (HIo, or less where the build-up falls
// short of it) with that value on it, and for a leafy crop of the full set the day HIo is reached (a leafy
// crop's build-up is its time to harvestable size).
void TCropNewMenu::ShowHIReachedText(int reached) {
    const rep_Crop& c = Work.c;
    // A scale of k x 20 %, the smallest that holds HIo.
    const int k = crop_display::HarvestIndexAxisSteps(c.HIo);
    ui::Label* axis[] = {&LabelHIaxis1, &LabelHIaxis2, &LabelHIaxis3, &LabelHIaxis4};
    for (int i = 0; i < 4; ++i)
        axis[i]->SetCaption(rt::Trim(rt::FormatInt(5 * k * (i + 1), 5)) + " %");
    LabelHI.Visible = ChartHI.Visible && ShapeHI.Visible && reached >= 0;
    LabelHI.SetCaption(" " + rt::Trim(rt::FormatInt(std::max(reached, 0), 6)));
    if (LabelHI.Visible) LabelHI.SetBounds(ChartHI.Left + 4, ShapeHI.Top - LabelHI.Height - 1, 0, 0);
    const bool shown = c.CropKind == CropKindLeafy && RadioAllParam.Checked() && reached >= c.HIo;
    ButtonReached.Visible = shown;
    if (!shown) {
        PanelHIreached.Visible = false;
        return;
    }
    const int M = c.DaysToMaturity, B = std::max(c.HIBuildUpDays, 0);
    std::string text;
    if (B < 1 || c.PlantingMethod == PlantingRegrowth) {
        text = LangText("HIo (", "IRo (") + rt::Trim(rt::FormatInt(c.HIo, 6)) +
               LangText(" %) is reached at once, on the first day of the cycle.",
                        " %) est atteint tout de suite, le premier jour du cycle.");
    } else {
        const int day = std::min(B, std::max(M, 1));
        text = LangText("HIo (", "IRo (") + rt::Trim(rt::FormatInt(c.HIo, 6)) +
               LangText(" %) is reached after ", " %) est atteint après ") + rt::Trim(rt::FormatInt(day, 6)) +
               LangText(" days, on ", " jours, le ") + rt::Trim(DayNumberToText(Work.SowingDay + day - 1)) +
               LangText(", and kept until harvest.", ", et reste jusqu'à la récolte.");
    }
    LabelReached.SetCaption(text);
}
