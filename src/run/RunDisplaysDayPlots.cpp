// The run window's first page, "Climate-Crop-Soil water": the canopy cover, the transpiration and the
// soil-water depletion of the root zone on the run's day axis, their legends and the scale of the
// transpiration plot.
#include "run/RunDisplays.h"

#include "engine/SeasonRunner.h"
#include "run/RunDisplaysCommon.h"
#include "run/RunWindow.h"

#include <algorithm>

using namespace run_displays;

// Builds and runs the first page of the run window in three stages: fixed positions, colours and
// click handlers are set once, then the texts, then the axis values. The building step also
// creates the four legend rows of the depletion plot, so it has to run before the captions are
// filled in. The caption step can be repeated, because it works out positions and sizes afresh
// from the texts and from whether weeds are present. The spin buttons and the scale button share
// TranspirationScale: the spins change it at once, and the scale button's closing click carries it
// to the axis label and the plot.
void TRunDisplays::BuildDayPlots() {
    LabelCC.SetBounds(8, 8, 0, 0);
    LabelCC.Font.Style = ui::fsBold;
    LabelPlotCC.SetBounds(110, 20, 0, 0);
    LabelCCZero.SetBounds(122, 90, 0, 0);
    // The three plots and the time axis take the same left edge and width, pixels 140 to 1010, so
    // a given day stands at the same x in each. Changing one of them alone would break that
    // vertical alignment.
    PlotCropChart.SetBounds(PlotLeftEdge, 6, PlotWidth, 100);
    LegendButtonCC.SetBounds(8, 76, 80, 24);
    for (ui::Label* l : {&LabelDelayed00, &LabelDelayed01, &LabelDelayedDays0}) {
        l->Font.Color = ui::clRed;
        l->Font.Style = ui::fsBold;
    }
    LabelDelayed00.SetBounds(8, 24, 0, 0);
    LabelDelayed01.SetBounds(8, 38, 0, 0);
    LabelDelayedDays0.SetBounds(8, 52, 0, 0);
    // The title wraps within the room left of the axis's top value; the unit follows it.
    LabelTr.WordWrap = true;
    LabelTr.SetBounds(8, 112, 104, 0);
    LabelTr.Font.Style = ui::fsBold;
    LabelPlotTr.SetBounds(118, 114, 0, 0);
    LabelUnitTr.SetBounds(8, 142, 0, 0);
    PlotClimChart.SetBounds(PlotLeftEdge, 112, PlotWidth, 72);
    ScaleButtonTr.SetBounds(8, 160, 60, 22);
    LegendButtonTr.SetBounds(72, 160, 60, 22);
    // The title wraps within the column left of the plot, whatever the font; the depletion unit follows it.
    LabelSWB.WordWrap = true;
    // The wrap width is 140 - 12 = 128, so the title runs from pixel 8 to 136 and stops 4 pixels
    // short of the plot.
    LabelSWB.SetBounds(8, 194, PlotLeftEdge - 12, 0);
    LabelSWB.Font.Style = ui::fsBold;
    LabelDr1.SetBounds(8, 242, 0, 0);
    // The next day's date, where the plots will go on.
    DayINbis.SetBounds(8, 272, 0, 0);
    DayINbis.Font.Style = ui::fsBold;
    DayINbis.Font.Color = ui::clNavy;
    DayINbis.MeasureLater = true; // a date of every simulated day
    PlotChart.SetBounds(PlotLeftEdge, 190, PlotWidth, 140);
    LegendButtonDr.SetBounds(8, 300, 80, 24);
    LabelTime1.SetBounds(8, 336, 0, 0);
    PlotTime1.SetBounds(PlotLeftEdge, 334, PlotWidth, 22);
    LabelRescale1.SetBounds(56, 336, 0, 0);
    LabelRescale1.Font.Color = ui::clBlue;
    LabelRescale1.Font.Style = ui::fsUnderline;
    LabelRescale1.OnClick = [this](ui::Control& s) { w_.ContinueButtonClick(s); };
    Popup(PanelScaleTr);
    PanelScaleTr.SetBounds(PlotLeftEdge + 8, 116, 230, 36);
    LabelScaleTr.SetBounds(8, 10, 0, 0);
    EditScaleTr.SetBounds(150, 7, 44, 21);
    // Typing is shut off so that the value changes through the spin buttons alone, which hold it
    // to their limits of 1 and 20.
    EditScaleTr.ReadOnly = true;
    SpinButtonScaleTr.SetBounds(196, 5, 17, 25);
    Popup(PanelLegendCC);
    PanelLegendCC.SetBounds(PlotLeftEdge + 8, 8, 520, 70);
    Popup(PanelLegendTr);
    PanelLegendTr.SetBounds(PlotLeftEdge + 8, 112, 520, 70);
    Popup(PanelLegendDr);
    PanelLegendDr.SetBounds(PlotLeftEdge + 8, 194, 420, 110);
    // Lays out one legend row: a 24 by 10 colour patch, set 2 pixels below the top of its text.
    // Brush and pen get the same colour so that the patch has no contrasting outline.
    auto legendRow = [](ui::Shape& s, ui::Label& l, int top, ui::TColor colour) {
        s.SetBounds(10, top + 2, 24, 10);
        s.Brush.Color = colour;
        s.Pen.Color = colour;
        l.SetBounds(42, top, 0, 0);
    };
    legendRow(ShapeLegendCC1, LabelLegendCC1, 10, ui::clLime);
    legendRow(ShapeLegendCC2, LabelLegendCC2, 34, ui::clSilver);
    legendRow(ShapeLegendTr1, LabelLegendTr1, 10, ui::clNavy);
    legendRow(ShapeLegendTr2, LabelLegendTr2, 34, ui::clSilver);
    // The colours of crop and weeds in the plots: lime the cover of both, green the crop's, olive the
    // cover of both without water stress; aqua the transpiration of both, navy the crop's.
    legendRow(ShapeLegendCC3, LabelLegendCC3, 56, ui::clGreen);
    legendRow(ShapeLegendCC4, LabelLegendCC4, 78, ui::clOlive);
    legendRow(ShapeLegendTr3, LabelLegendTr3, 58, ui::clNavy);
    // The order has to match the captions in SetDayPlotCaptions: canopy expansion, stomatal
    // closure, early senescence, wilting point.
    const ui::TColor drColours[4] = {ui::clLime, ui::clRed, ui::clYellow, ui::clBlue};
    for (int i = 0; i < 4; ++i) {
        ShapeLegendDr[i] = std::make_unique<ui::Shape>(&PanelLegendDr, "ShapeLegendDr" + rt::IntToStr(i + 1));
        LabelLegendDr[i] = std::make_unique<ui::Label>(&PanelLegendDr, "LabelLegendDr" + rt::IntToStr(i + 1));
        legendRow(*ShapeLegendDr[i], *LabelLegendDr[i], 8 + 22 * i, drColours[i]);
        ShapeLegendDr[i]->SetBounds(10, 14 + 22 * i, 24, 2);
    }
    CloseButtonCC.SetBounds(430, 40, 80, 24);
    CloseButtonTr.SetBounds(430, 40, 80, 24);
    CloseButtonDr.SetBounds(330, 80, 80, 24);
    ScaleButtonTr.OnClick = [this](ui::Control& s) { ScaleButtonTrClick(s); };
    SpinButtonScaleTr.OnUpClick = [this](ui::Control& s) { SpinButtonScaleTrUpClick(s); };
    SpinButtonScaleTr.OnDownClick = [this](ui::Control& s) { SpinButtonScaleTrDownClick(s); };
    auto toggle = [](ui::Button& b, ui::Panel& p) {
        // The handler outlives this function, so it refers to the panel itself and not to a local.
        // It stays valid as long as the panel exists.
        b.OnClick = [&p](ui::Control&) { p.Visible = !p.Visible; };
    };
    toggle(LegendButtonCC, PanelLegendCC);
    toggle(LegendButtonTr, PanelLegendTr);
    toggle(LegendButtonDr, PanelLegendDr);
    CloseButtonCC.OnClick = [this](ui::Control&) { PanelLegendCC.Visible = false; };
    CloseButtonTr.OnClick = [this](ui::Control&) { PanelLegendTr.Visible = false; };
    CloseButtonDr.OnClick = [this](ui::Control&) { PanelLegendDr.Visible = false; };
}

// Fills in the texts in the current language and adapts titles, legends and panel sizes to the
// presence of weeds. BuildDayPlots must have run first, because the entries of LabelLegendDr are
// dereferenced here.
void TRunDisplays::SetDayPlotCaptions() {
    TabSheetContinuum.SetCaption(LangText(" Climate-Crop-Soil water  ", " Climat-Culture-Eau du sol "));
    DayINbis.Hint = LangText("Next day", "Jour suivant");
    // From a closure of 1 upwards the page speaks of crop and weeds together and shows the extra
    // legend rows; below that it speaks of the crop alone.
    const bool weeds = FieldManagement.WeedCoverClosure >= 1;
    LabelCC.SetCaption(LangText("Canopy cover", "Couverture"));
    LabelCC.Hint = weeds ? LangText("Total green Canopy Cover (crop and weeds)",
                                    "Couverture totale (culture et mauvaises herbes)")
                         : LangText("Green Canopy Cover", "Couverture végétale verte");
    LabelCCZero.SetCaption("0");
    LegendButtonCC.SetCaption(LangText("Legend", "Légende"));
    LegendButtonTr.SetCaption(LangText("Legend", "Légende"));
    LegendButtonDr.SetCaption(LangText("Legend", "Légende"));
    CloseButtonCC.SetCaption(LangText("Close", "Fermer"));
    CloseButtonTr.SetCaption(LangText("Close", "Fermer"));
    CloseButtonDr.SetCaption(LangText("Close", "Fermer"));
    LabelTr.SetCaption(weeds ? LangText(" Total Transpiration ", " Transpiration totale ")
                             : LangText(" Crop transpiration ", " Transpiration de la culture "));
    LabelTr.Hint = weeds ? LangText("Total transpiration (crop and weeds)",
                                    "Transpiration totale (culture et mauvaises herbes)")
                         : LangText("Crop transpiration", "Transpiration de la culture");
    LabelUnitTr.SetCaption(LangText("mm/day", "mm/jour"));
    // The height of the title depends on how its text wraps, so this follows the caption. With the
    // title at 112, a height of 13 gives 127 and the unit stays at the minimum of 130; a height of
    // 26 moves it to 140.
    LabelUnitTr.Top = std::max(130, LabelTr.Top + LabelTr.Height + 2);
    LabelRescale1.SetCaption(LangText("continue >>", "continuer >>"));
    LabelRescale1.Hint = LangText("Run on as the run button does", "Continuer comme le bouton de simulation");
    // Copied from the first label, as are the other texts ending in 2 below, so the pairs cannot
    // drift apart; each copy has to come after its source is set.
    LabelRescale2.SetCaption(LabelRescale1.Caption());
    LabelRescale2.Hint = LabelRescale1.Hint;
    LabelSWB.SetCaption(
        weeds ? LangText("Soil water balance (crop and weeds)", "Bilan d'eau (culture et mauvaises herbes)")
              : LangText("Soil water balance", "Bilan de l'eau"));
    // The same rule as for the transpiration unit: with the title at 194, a height of 39 gives 239
    // and the minimum of 242 holds, while 52 gives 252.
    LabelDr1.Top = std::max(242, LabelSWB.Top + LabelSWB.Height + 6);
    LabelDr1.SetCaption(LangText("depletion (mm)", "épuisement (mm)"));
    LabelDr1.Hint = LangText("Soil water depletion of the root zone below field capacity",
                             "Epuisement de l'eau du sol de la zone racinaire sous la capacité au champ");
    LabelDr2.SetCaption(LabelDr1.Caption());
    LabelDr2.Hint = LabelDr1.Hint;
    LabelTime1.SetCaption(LangText("days", "jours"));
    LabelTime2.SetCaption(LabelTime1.Caption());
    LabelScaleTr.SetCaption(LangText("Top of the axis (mm/day)", "Haut de l'axe (mm/jour)"));
    LabelLegendCC1.SetCaption(weeds ? LangText("total green canopy cover", "couverture totale")
                                    : LangText("green canopy cover", "couverture végétale verte"));
    LabelLegendCC2.SetCaption(
        LangText("canopy cover without water stress", "couverture sans stress hydrique"));
    LabelLegendTr1.SetCaption(weeds ? LangText("actual transpiration of crop and weeds",
                                               "transpiration actuelle culture et mauvaises herbes")
                                    : LangText("actual transpiration", "transpiration actuelle"));
    // With weeds, navy belongs to the crop's own row, so the total takes aqua; without weeds this
    // row is the crop and takes navy.
    ShapeLegendTr1.Brush.Color = weeds ? ui::clAqua : ui::clNavy;
    LabelLegendCC3.SetCaption(LangText("green canopy cover of the crop", "couverture verte de la culture"));
    LabelLegendCC4.SetCaption(LangText("cover of crop and weeds without water stress",
                                       "couverture culture et mauvaises herbes sans stress hydrique"));
    LabelLegendTr3.SetCaption(
        LangText("actual transpiration of the crop", "transpiration actuelle de la culture"));
    // Hiding is needed besides shrinking the panels: the rows at 56 and 58 start inside the 70
    // pixel height used without weeds and would still show.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&ShapeLegendCC3, &LabelLegendCC3, &ShapeLegendCC4,
                                             &LabelLegendCC4, &ShapeLegendTr3, &LabelLegendTr3})
        c->Visible = weeds;
    // The canopy legend gains two rows and grows to 98, the transpiration legend gains one and
    // grows to 82. The close buttons move down with them and stay inside, ending at 66 + 24 = 90
    // and 52 + 24 = 76.
    PanelLegendCC.SetBounds(PanelLegendCC.Left, PanelLegendCC.Top, PanelLegendCC.Width, weeds ? 98 : 70);
    PanelLegendTr.SetBounds(PanelLegendTr.Left, PanelLegendTr.Top, PanelLegendTr.Width, weeds ? 82 : 70);
    CloseButtonCC.SetBounds(CloseButtonCC.Left, weeds ? 66 : 40, CloseButtonCC.Width, CloseButtonCC.Height);
    CloseButtonTr.SetBounds(CloseButtonTr.Left, weeds ? 52 : 40, CloseButtonTr.Width, CloseButtonTr.Height);
    LabelLegendTr2.SetCaption(
        weeds ? LangText("maximum total (crop and weeds) transpiration (well watered soil)",
                         "transpiration totale (culture et mauvaises herbes) maximale (sol bien arrosé)")
              : LangText("maximum crop transpiration (well watered soil)",
                         "transpiration maximale de la culture (sol bien arrosé)"));
    LabelLegendTr2.Hint = LabelLegendTr2.Caption();
    const Item dr[4] = {{"threshold canopy expansion", "seuil expansion de la canopée"},
                        {"threshold stomatal closure", "seuil fermeture stomatique"},
                        {"threshold early senescence", "seuil sénescence précoce"},
                        {"permanent wilting point", "point de flétrissement permanent"}};
    for (int i = 0; i < 4; ++i)
        LabelLegendDr[i]->SetCaption(LangText(dr[i].en, dr[i].fr));
    // While the scale panel is open the button's caption is left alone; it becomes "Scale" again
    // when the panel closes.
    if (!PanelScaleTr.Visible) ScaleButtonTr.SetCaption(LangText("Scale", "Echelle"));
}

// Writes TranspirationScale to the axis label and the edit field and puts the panel and its button
// in the closed state. It does not redraw the plot; ScaleButtonTrClick does that separately.
void TRunDisplays::ShowTranspirationScale() {
    LabelPlotTr.SetCaption(rt::FormatInt(TranspirationScale, 2));
    EditScaleTr.SetText(rt::FormatInt(TranspirationScale, 4));
    PanelScaleTr.Visible = false;
    ScaleButtonTr.SetCaption(LangText("Scale", "Echelle"));
}

// Takes the cover as a fraction and shows it as a whole percentage: 0.85 becomes 85. Three places
// leave room for 100.
void TRunDisplays::ShowCanopyScale(double CCxTotal) {
    LabelPlotCC.SetCaption(rt::FormatInt(rt::Round(100.0 * CCxTotal), 3));
}

// One button serves two steps: the first click opens the panel, the next one closes it and applies
// the scale. Clicks are ignored while Busy() holds.
void TRunDisplays::ScaleButtonTrClick(ui::Control&) {
    if (Busy()) return;
    if (!PanelScaleTr.Visible) {
        OpenPanel(ScaleButtonTr, PanelScaleTr);
        return;
    }
    ShowTranspirationScale();
    ClosePanel(ScaleButtonTr, PanelScaleTr, LangText("Scale", "Echelle"));
    // Before a run has started only the axis label changes; the replot is skipped.
    if (w_.RunState == RunPhase::NotStarted) return;
    FromOutputFiles([this] { ReplotTranspiration(PlotClimChart, geometry_.PlotLeft, runText_); });
}

// Raises the top of the axis by 1 mm/day, up to 20; at 20 a click leaves it there. Only the edit
// field follows at once, while the axis label waits until the panel is closed.
void TRunDisplays::SpinButtonScaleTrUpClick(ui::Control&) {
    if (TranspirationScale < 20) ++TranspirationScale;
    EditScaleTr.SetText(rt::FormatInt(TranspirationScale, 4));
}

void TRunDisplays::SpinButtonScaleTrDownClick(ui::Control&) {
    // The lower limit of 1 keeps these clicks from bringing the top of the axis down to zero.
    if (TranspirationScale > 1) --TranspirationScale;
    EditScaleTr.SetText(rt::FormatInt(TranspirationScale, 4));
}
