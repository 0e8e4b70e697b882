// The mulches page of the field management editor: the share of the soil the mulches cover in the
// growing period, the kind of mulches and their effect on soil evaporation, and the relative soil
// evaporation or the crop coefficients over the cycle with them.
#include "core/Global.h"
#include "crop_tools/windows/CropPlots.h"
#include "management/windows/FieldPanels.h"
#include "management/windows/ManagementUnit.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

namespace {

// Rising vapour over a wet soil; crossed out when nothing evaporates.
void DrawEvaporation(ui::Image& Image, bool Stopped) {
    ui::TCanvas& cv = Image.Canvas;
    Image.Picture.Clear();
    const int w = Image.Width, h = Image.Height;
    cv.Pen = {ui::clMaroon, 1};
    cv.Brush.Color = ui::clMaroon;
    cv.Rectangle(0, h - 8, w, h);
    cv.Pen = {ui::clBlue, 2};
    // The step is a quarter of the width, so a picture 44 wide gets arrows at x = 11, 22 and 33; x
    // = 44 is no longer below w and ends the loop.
    for (int x = w / 4; x < w; x += w / 4) {
        cv.MoveTo(x, h - 10);
        cv.LineTo(x, 6);
        cv.MoveTo(x - 4, 10);
        cv.LineTo(x, 4);
        cv.LineTo(x + 4, 10);
    }
    // The cross comes last so that it lies over the arrows. Both variants share everything drawn
    // before this point.
    if (!Stopped) return;
    cv.Pen = {ui::clRed, 3};
    cv.MoveTo(2, 2);
    cv.LineTo(w - 2, h - 10);
    cv.MoveTo(w - 2, 2);
    cv.LineTo(2, h - 10);
}

} // namespace

// Gives the controls their places and the two lists their empty items, without any text. It has to
// run before SetMulchCaptions, which writes into those items by index and does not add any.
void TManagementMenu::BuildMulchPage() {
    LabelMulchTitle.SetBounds(24, 10, 0, 0);
    LabelMulchTitle.Font.Style = ui::fsBold;
    LabelSoilCover.SetBounds(24, 44, 0, 0);
    EditProcentMulch.SetBounds(230, 40, 56, 24);
    SpinButton1.SetBounds(288, 40, 18, 24);
    LabelMulchPercent.SetBounds(310, 44, 0, 0);
    ComboBoxMulches.SetBounds(340, 40, 150, 24);
    ComboBoxMulches.Style = ui::csDropDownList;
    // The position of an item is its cover class: ShowMulches selects by MulchCoverClassIndex, and
    // a pick passes its position to MulchCoverOfClass. Reordering the items would break both
    // directions.
    ComboBoxMulches.Items.assign(5, "");
    // Overlaps the group box below on purpose: ShowMulches makes one of the two visible, depending
    // on whether there is any cover.
    LabelNoMulches.SetBounds(24, 84, 0, 0);
    GroupBoxTypeMulch.SetBounds(24, 76, 466, 60);
    ComboBoxTypeMulch.SetBounds(12, 24, 280, 24);
    ComboBoxTypeMulch.Style = ui::csDropDownList;
    ComboBoxTypeMulch.Items.assign(3, "");
    PanelEffect.SetBounds(310, 20, 110, 32);
    PanelEffect.BevelOuter = ui::bvNone;
    EditEffectEvap.SetBounds(4, 4, 56, 24);
    LabelEffectPercent.SetBounds(66, 8, 0, 0);
    PanelMulches.SetBounds(24, 142, 466, 30);
    PanelMulches.BevelOuter = ui::bvNone;
    LabelEffectEvap.SetBounds(4, 6, 0, 0);
    LabelEffectEvap.Font.Style = ui::fsBold;
    LabelEffectEvapText.SetBounds(70, 6, 0, 0);
    LabelTotalReduction.SetBounds(24, 184, 0, 0);
    ERedInLabel.SetBounds(330, 184, 0, 0);
    ERedInLabel.Font.Style = ui::fsBold;
    // Both pictures occupy the same spot and ShowMulches switches between them. The bounds must be
    // set before DrawEvaporation, which takes its drawing size from Width and Height.
    ImageEvap.SetBounds(440, 168, 44, 40);
    ImageNoEvap.SetBounds(440, 168, 44, 40);
    DrawEvaporation(ImageEvap, false);
    DrawEvaporation(ImageNoEvap, true);
    GroupBoxPlot.SetBounds(510, 36, 230, 80);
    RadioPlotErel.SetBounds(12, 22, 214, 22);
    RadioPlotCoeff.SetBounds(12, 48, 214, 22);

    // The two charts share one place; the relative evaporation lies over the coefficients.
    for (ui::Panel* p : {&ETpotPanel, &ErelPanel}) {
        p->SetBounds(16, 214, 724, 256);
        p->BevelOuter = ui::bvNone;
    }
    for (ui::Image* chart : {&ChartKc, &ChartErel})
        chart->SetBounds(8, 4, 708, 196);
    for (ui::Image* axis : {&ChartGrSt, &ChartGrStEr})
        axis->SetBounds(8, 202, 708, 22);
    LayOutEvaporationLegends(Legends(), 8, 232, 708, false);
}

void TManagementMenu::WireMulchPage() {
    WireField(EditProcentMulch, &SpinButton1, &TManagementMenu::ShowMulches);
    WireField(EditEffectEvap, nullptr, &TManagementMenu::ShowMulches);
    ComboBoxMulches.OnChange = [this](ui::Control&) { ComboBoxMulchesChange(); };
    ComboBoxTypeMulch.OnChange = [this](ui::Control&) { ComboBoxTypeMulchChange(); };
    // Both buttons report whether the relative evaporation is to be shown, so the coefficients
    // button passes its state inverted.
    RadioPlotErel.OnClick = [this](ui::Control&) { ShowEvaporationPlot(RadioPlotErel.Checked()); };
    RadioPlotCoeff.OnClick = [this](ui::Control&) { ShowEvaporationPlot(!RadioPlotCoeff.Checked()); };
}

void TManagementMenu::SetMulchCaptions() {
    LabelMulchTitle.SetCaption(LangText("Mulches", "Paillis"));
    LabelSoilCover.SetCaption(LangText(" Soil cover by mulches", " Couverture de sol par paillis"));
    LabelMulchPercent.SetCaption("  % ");
    const char* coverEN[] = {" none", " sparse", " about half", " significant", " complete"};
    const char* coverFR[] = {" aucune", " clairsemée", " environ 50%", " importante", " complète"};
    for (int i = 0; i < 5; ++i)
        ComboBoxMulches.Items[i] = LangText(coverEN[i], coverFR[i]);
    LabelNoMulches.SetCaption(LangText(" no mulches", " pas de paillis"));
    GroupBoxTypeMulch.SetCaption(LangText(" Type of surface mulches ", " Type de paillis "));
    const char* typeEN[] = {" organic plant materials", " synthetic (plastic) mulches",
                            " user specified mulches"};
    const char* typeFR[] = {" matières végétales organique", " paillis synthétique (plastique)",
                            " paillis spécifiés par l'utilisateur"};
    for (int i = 0; i < 3; ++i)
        ComboBoxTypeMulch.Items[i] = LangText(typeEN[i], typeFR[i]);
    LabelEffectPercent.SetCaption("%");
    LabelEffectEvapText.SetCaption(
        LangText(" reduction of evaporation losses ", " réduction des pertes par évaporation "));
    LabelTotalReduction.SetCaption(
        LangText(" Total Reduction in Soil evaporation ", " Réduction totale de l'évaporation du sol "));
    GroupBoxPlot.SetCaption(LangText(" Plot ", " Graphique "));
    RadioPlotErel.SetCaption(LangText("Relative soil evaporation", "Evaporation relative du sol"));
    RadioPlotCoeff.SetCaption(LangText("Coefficients Ke and Kc(Tr)", "Coefficients Ke et Kc(Tr)"));
    SetEvaporationLegendCaptions(Legends());
}

// The entries are matched by position, so their order must follow the fields of
// EvaporationLegends. Layout and captions both go through this one list.
EvaporationLegends TManagementMenu::Legends() {
    return {LabelErelCC, LabelErelReference, LabelBred3, LabelKeKc, ShapeKe, LabelKe, ShapeKcTr, LabelKcTr};
}

void TManagementMenu::ShowEvaporationPlot(bool Relative) {
    ErelPanel.Visible = Relative;
    ETpotPanel.Visible = !Relative;
}

// Turns a picked list item into a value without losing a more exact one entered earlier. Suppose
// 35 was typed and an item standing for 80 is picked: 80 is returned and 35 is held. Picking the
// item whose class contains 35 then returns 35 instead of that class's own value. The caller must
// store the result as it is, because the next call recognises its own pick by comparing it with
// Current.
double TManagementMenu::PickedClassValue(const ui::ComboBox& List, double Current, double OfClass,
                                         const std::function<int(double)>& ClassOf) {
    // The memory is kept per list, keyed by the control's address, so cover and mulch type do not
    // disturb each other.
    HeldClassValue& h = heldClassValues_[&List];
    if (!h.Picked || *h.Picked != Current) { // not a pick's: the user's or the file's
        h.Held = Current;
        h.PickedItem.reset();
    }
    const int item = List.ItemIndex();
    // Requires an earlier pick of a different item. The first pick after a typed or loaded value
    // therefore gives the class value, even when that value already lies in the picked class.
    const bool pickedBack = h.PickedItem && *h.PickedItem != item;
    const double value = pickedBack && h.Held && ClassOf(*h.Held) == item ? *h.Held : OfClass;
    // Held is left alone here, so the user can go back and forth between items and still return to
    // the held value.
    h.Picked = value;
    h.PickedItem = item;
    return value;
}

void TManagementMenu::ComboBoxMulchesChange() {
    const int item = ComboBoxMulches.ItemIndex();
    // An index below zero means that nothing is selected, and there is no class to look up.
    if (item < 0) return;
    Work.MulchCover = static_cast<int>(
        PickedClassValue(ComboBoxMulches, Work.MulchCover, MulchCoverOfClass(item),
                         [](double v) { return MulchCoverClassIndex(static_cast<int>(v)); }));
    ShowMulches();
}

void TManagementMenu::ComboBoxTypeMulchChange() {
    const int item = ComboBoxTypeMulch.ItemIndex();
    if (item < 0) return;
    // The effect is a whole number that passes through double for the shared helper; an int
    // survives that exactly, which the equality test in PickedClassValue relies on.
    Work.MulchEffect =
        static_cast<int>(PickedClassValue(ComboBoxTypeMulch, Work.MulchEffect, MulchEffectOfType(item),
                                          [](double v) { return ManagementMulchType(static_cast<int>(v)); }));
    ShowMulches();
}

// Rewrites the page's fields from Work, so a handler changes Work first and then calls this. Typed
// fields and list picks both end here, which keeps number, list item and charts in step.
void TManagementMenu::ShowMulches() {
    EditProcentMulch.SetText(rt::FormatInt(Work.MulchCover, 6));
    ComboBoxMulches.SetItemIndex(MulchCoverClassIndex(Work.MulchCover));
    // With a cover of 0 the type and effect controls are hidden, but Work.MulchEffect keeps its
    // value and reappears once there is cover again.
    const bool mulches = Work.MulchCover >= 1;
    GroupBoxTypeMulch.Visible = PanelMulches.Visible = mulches;
    LabelNoMulches.Visible = !mulches;
    // The effect counts for the covered share only: an effect of 50 % with 80 % cover gives 40 %.
    // Dividing by 100.0 avoids integer division, which would turn an effect below 100 into 0.
    const long long reduction = rt::Round(Work.MulchEffect / 100.0 * Work.MulchCover);
    ERedInLabel.SetCaption(" " + rt::Trim(rt::FormatInt(reduction, 6)) + " %");
    EditEffectEvap.SetText(rt::FormatInt(Work.MulchEffect, 6));
    // Reads back the text set just above, so the order of these two lines matters; trimming
    // removes the padding of the fixed-width format.
    LabelEffectEvap.SetCaption(" " + rt::Trim(EditEffectEvap.Text()) + " %");
    const int type = ManagementMulchType(Work.MulchEffect);
    ComboBoxTypeMulch.SetItemIndex(type);
    // Type 2 is the last list item, the user specified mulches, and the effect can be edited only
    // for that one.
    PanelEffect.Visible = type == 2;
    // The crossed-out picture needs the full reduction: effect 100 with cover 100 gives it, while
    // cover 99 gives 99 and keeps the vapour.
    ImageNoEvap.Visible = reduction >= 100;
    ImageEvap.Visible = !ImageNoEvap.Visible;
    PlotEvaporationCharts();
}

// Draws both charts although one panel is hidden, so ShowEvaporationPlot can swap the panels
// without plotting again.
void TManagementMenu::PlotEvaporationCharts() {
    const PlotMulches mulches{.Cover = Work.MulchCover, .Effect = Work.MulchEffect};
    try {
        // Computed once and passed to both plots, so they describe the same canopy. It stands
        // inside the try so that an InOutError raised here is also caught.
        const PlotFertility fertility = WorkFertilityCanopy();
        PlotCropCoefficients(ChartKc, CanopyCycleOf(Crop), CropTranspirationOf(Crop), Temperatures(Crop),
                             mulches, fertility);
        PlotRelativeEvaporation(ChartErel, CanopyCycleOf(Crop), CropTranspirationOf(Crop), Temperatures(Crop),
                                mulches, fertility);
        // The axes follow the curves, so an InOutError from a plot skips them as well.
        PlotTimeAxis(ChartGrSt, Crop.DaysToMaturity);
        PlotTimeAxis(ChartGrStEr, Crop.DaysToMaturity);
    } catch (const rt::InOutError&) {
        // A cycle beyond the temperature record leaves the charts empty; the fields stay usable.
    }
}
