// The root sheet and the root water extraction on the ET sheet, as both crop editors show them: the depth
// scale of the root chart and the time to maximum rooting under it, the horizons of the soil profile that
// restrict the roots, how deep the roots can go there and how the maximum extraction is spread over the
// shallower zone so that it still takes up as much a day.
#include "core/CropFile.h"
#include "core/Global.h"
#include "core/SoilFile.h"
#include "crop_annual/CropRootExtraction.h"
#include "crop_annual/windows/CropUnit.h"
#include "crop_tools/CropPlotValues.h"
#include "crop_tools/windows/CropPlots.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <string>

namespace {

std::string Metres(double z) {
    return rt::Trim(rt::FormatReal(z, 5, 2)) + " m";
}

// The depth the soil lets the roots reach; Zmax without horizons.
double SoilRootLimit(double Zmax) {
    // Starting from Zmax makes the unrestricted depth the answer when the profile has no horizons,
    // since the call below is then skipped. With horizons, reach is the value handed over to be
    // lowered to what the profile allows.
    double reach = Zmax;
    if (SoilProfile.HorizonCount > 0)
        RestrictedRootingDepth(SoilProfile.HorizonCount, SoilHorizons, reach, Zmax);
    return reach;
}

// A label that sizes itself to its caption is only moved.
void Place(ui::Label& l, int left, int top) {
    // Width and height stay as the label set them from its caption. Code that needs those sizes,
    // such as the limit panel in ShowRootZoneDeepening, has to set the caption before it reads
    // them.
    l.Left = left;
    l.Top = top;
}

// Both depths are compared in whole millimetres, so rounding noise does not count as a
// restriction: a Zmax of 1 m and a reach of 0.9996 m both give 1000 and the roots are free, while
// 0.999 m gives 999 and they are restricted. A reach of zero or less counts as no restriction.
// ShowRootZoneDeepening and ShowRestrictedRootExtraction share this test so that the panels and
// the adjusted values agree.
bool RootsRestricted(double Zmax, double reach) {
    return reach > 0 && rt::Round(1000 * Zmax) > rt::Round(1000 * reach);
}

} // namespace

// Sets the fonts, colours and first visibility that do not depend on the crop. Positions and texts
// of these controls come later, from the Show methods and CopyCanopyCharts, because they depend on
// where the charts end up. The pop-ups are wired last.
void TCropNewMenu::BuildRootSheetControls() {
    for (ui::Label* l : {&LabelZ1, &LabelZ2, &LabelZ3, &LabelZ4, &LabelD1, &LabelD2, &LabelD3, &LabelD4})
        l->Font.Size = 8;
    // Pen and brush get the same colour, so these thin shapes appear as solid bars and lines
    // without a contrasting outline.
    ShapeZmax.Pen.Color = ShapeZmax.Brush.Color = ui::clNavy;
    ShapeLZmax.Pen.Color = ShapeLZmax.Brush.Color = ui::clNavy;
    // The five shapes stand for the first five soil horizons by position. They start hidden, and
    // ShowRootZoneDeepening shows the ones whose horizon restricts the roots.
    for (ui::Shape* s : {&ShapeSL1, &ShapeSL2, &ShapeSL3, &ShapeSL4, &ShapeSL5}) {
        s->Pen.Color = ui::clMaroon;
        s->Brush.Color = ui::clOlive;
        s->Visible = false;
    }
    PanelSLrestricted.Font.Color = ui::clOlive;
    LabelZrLimited.Font.Color = LabelZrLimitedTitle.Font.Color = ui::clMaroon;
    PanelSLrestrictedBis.BevelOuter = ui::bvNone;
    PanelSLrestrictedBis.Visible = false;
    PanelCtZr.Font.Color = PanelCtZrbis.Font.Color = ui::clNavy;
    CClabel.Font.Size = CClabelCopy.Font.Size = FloLabel.Font.Size = SSLabel.Font.Size = 8;
    ShapeStartFlowering.Pen.Color = ShapeStartFlowering.Brush.Color = ui::clNavy;
    ShapeFlowerTuber.Pen.Color = ShapeFlowerTuber.Brush.Color = ui::clNavy;
    ShapeFlDuration.Pen.Color = ShapeFlDuration.Brush.Color = ui::clYellow;
    ShapeYF.Pen.Color = ShapeYF.Brush.Color = ui::RGB(0, 128, 0);
    BuildExtractionPopups();
    BuildRootPopups();
}

// Pairs each button with the panel it opens or closes, so the handlers are written once. The
// panels get their size later in CopyCanopyCharts, since they lie over the root chart and follow
// its bounds.
void TCropNewMenu::BuildRootPopups() {
    const std::pair<ui::Button*, ui::Panel*> popups[] = {{&ZminButton, &ZminPanel},
                                                         {&ShapeRootButton, &ShapePanel},
                                                         {&ButtonRootzoneExpansion, &PanelExpansion}};
    const std::pair<ui::Button*, ui::Panel*> closes[] = {
        {&CloseZminPanel, &ZminPanel}, {&CloseZshapeButton, &ShapePanel}, {&CloseRZEButton, &PanelExpansion}};
    // One explanation at a time.
    for (auto [button, panel] : popups) {
        panel->Visible = false;
        // The handler copies the panel pointer, because the loop variables are gone by the time of
        // a click. The buttons and panels themselves are members of the form, which the handler
        // reaches through this.
        button->OnClick = [this, panel = panel](ui::Control&) {
            // Closing the three panels first also covers a second click on the same button. The
            // values are then refreshed before the panel is shown, so it opens with the current
            // crop and not with the one it last quoted.
            ZminPanel.Visible = ShapePanel.Visible = PanelExpansion.Visible = false;
            ShowRootPopupValues();
            panel->Visible = true;
        };
    }
    for (auto [button, panel] : closes)
        button->OnClick = [panel = panel](ui::Control&) { panel->Visible = false; };
    for (ui::Label* l : {&LabelZminTitle, &LabelShapeTitle, &LabelExpansionTitle}) {
        // A width and height of zero leave the size to the label, which takes it from its caption.
        // Only the position is fixed here.
        l->SetBounds(12, 10, 0, 0);
        l->Font.Style = ui::fsBold;
    }
    for (ui::Label* l : {&LabelZminText1, &LabelShapeText1, &LabelD0})
        l->SetBounds(12, 38, 0, 0);
    for (ui::Label* l : {&LabelZminText2, &LabelShapeText2, &LabelDZmax})
        l->SetBounds(12, 58, 0, 0);
    LabelTZmaxbis.SetBounds(12, 78, 0, 0);
    // One position serves the three value lines, as no two of the explanations are open together.
    // Navy sets the crop's own values apart from the fixed text above them.
    for (ui::Label* l : {&LabelZminStart, &LabelZrNbis, &LabelZratebis}) {
        l->SetBounds(32, 104, 0, 0);
        l->Font.Color = ui::clNavy;
    }
}

// The values the explanations quote, as they stand when one is opened.
void TCropNewMenu::ShowRootPopupValues() {
    const rep_Crop& c = Work.c;
    LabelZminStart.SetCaption(std::string(LangText("Zmin = ", "Zmin = ")) + Metres(c.Zmin) +
                              LangText(", expansion starts at ", ", l'expansion débute à ") +
                              rt::IntToStr(ProgramSettings.RootStartDepthPercent) +
                              LangText(" % of Zmin", " % de Zmin"));
    // The shape factor is stored as a whole number of tenths: a stored 15 is shown as 1.5.
    // Dividing by 10.0 rather than 10 keeps the decimal.
    LabelZrNbis.SetCaption(std::string(LangText("shape factor: ", "facteur de forme : ")) +
                           rt::Trim(rt::FormatReal(c.RootExpansionShape / 10.0, 6, 1)));
    LabelD0.SetCaption(std::string(LangText("from the minimum depth ", "de la profondeur minimale ")) +
                       Metres(c.Zmin));
    LabelDZmax.SetCaption(std::string(LangText("to the maximum depth ", "à la profondeur maximale ")) +
                          Metres(c.Zmax));
    LabelTZmaxbis.SetCaption(std::string(LangText("reached after ", "atteinte après ")) +
                             rt::IntToStr(c.DaysToMaxRootDepth) + LangText(" days", " jours"));
    // The rate is not worked out again but copied from the label on the sheet, so both show the
    // same text. That label has to be up to date before an explanation is opened.
    LabelZratebis.SetCaption(LabelZrate.Caption());
}

// Only the fixed texts are set here, English first and French second in each call. The lines that
// quote crop values are filled by ShowRootPopupValues when a panel opens, so they need no entry in
// this method.
void TCropNewMenu::SetRootPopupCaptions() {
    ZminButton.SetCaption(LangText("Minimum rooting depth", "Enracinement minimal"));
    ShapeRootButton.SetCaption(LangText("Shape factor", "Facteur de forme"));
    ButtonRootzoneExpansion.SetCaption(LangText("Root zone expansion", "Expansion racinaire"));
    for (ui::Button* b : {&CloseZminPanel, &CloseZshapeButton, &CloseRZEButton})
        b->SetCaption(LangText("Close", "Fermer"));
    LabelZminTitle.SetCaption(LangText("Minimum effective rooting depth (Zmin)",
                                       "Profondeur minimale d'enracinement effectif (Zmin)"));
    // The explanation is one sentence cut over two labels, since these labels do not wrap. The
    // first and second halves must read on from each other within each language, so a change to
    // one usually needs a change to the other.
    LabelZminText1.SetCaption(
        LangText("The effective rooting depth at sowing or planting: the root zone",
                 "La profondeur d'enracinement effectif au semis ou à la plantation :"));
    LabelZminText2.SetCaption(LangText("deepens from there to Zmax, starting at a share of Zmin.",
                                       "la zone racinaire s'approfondit de là jusqu'à Zmax."));
    LabelShapeTitle.SetCaption(
        LangText("Shape factor of the root zone expansion", "Facteur de forme de l'expansion racinaire"));
    LabelShapeText1.SetCaption(LangText("1.0: the root zone deepens at a constant rate until Zmax;",
                                        "1.0 : la zone racinaire s'approfondit à vitesse constante ;"));
    LabelShapeText2.SetCaption(LangText("above 1.0: fast at first, then slower as the roots go deeper.",
                                        "au-dessus de 1.0 : rapide d'abord, puis plus lente en profondeur."));
    LabelExpansionTitle.SetCaption(LangText("Root zone expansion", "Expansion de la zone racinaire"));
}

// Gathers the controls of the reference root zone for the two helpers that work on it:
// BuildExtractionPopups lays the zone out once and ShowRootZoneDeepening marks the limit on it.
// The entries are matched by position, so their order has to follow that of ReferenceRootZone.
ReferenceRootZone TCropNewMenu::RefZone() {
    return {ImageRefZmax, ShapeRefExp, ShapeZrLimBis, ShapeZrLim, LabelZrLimitedBis, LabelRefZmax};
}

// The ET sheet's explanations. They open over the coefficients' chart and are closed on opening the window.
void TCropNewMenu::BuildExtractionPopups() {
    // The panels start hidden. The restriction panel then follows the soil in
    // ShowRootZoneDeepening, while the others wait for a click on their button.
    PanelSLrestrictedTris.Visible = SmaxPanel.Visible = SmaxPanelAdj.Visible = PanelAdjPattern.Visible =
        false;
    PanelSLrestrictedTris.BevelOuter = ui::bvLowered;
    LabelZrLimitedTris.SetBounds(8, 6, 0, 0);
    LabelZrLimitedTris.Font.Color = ui::clMaroon;
    LayOutReferenceRootZone(RefZone(), 12, 30);
    LabelSmaxTitle.SetBounds(8, 8, 0, 0);
    LabelSmaxTitle.Font.Style = ui::fsBold;
    LabelSmaxText1.SetBounds(8, 30, 0, 0);
    LabelSmaxText2.SetBounds(8, 48, 0, 0);
    LabelSmaxText3.SetBounds(8, 66, 0, 0);
    LabelStopbis.SetBounds(24, 92, 0, 0);
    LabelSbottombis.SetBounds(24, 112, 0, 0);
    LabelStopbis.Font.Color = LabelSbottombis.Font.Color = ui::clNavy;
    LabelSxAdjTitle.SetBounds(6, 4, 0, 0);
    LabelSxAdjTitle.Font.Style = ui::fsBold;
    // The chart of the adjusted pattern is 120 high, like the chart of the whole root zone in
    // ShowRootExtraction. The reduced depth is shown by the share passed to the plot and not by a
    // smaller image.
    ImageExtLim.SetBounds(10, 24, 100, 120);
    LabelSxTopAdjTitle.SetBounds(120, 28, 0, 0);
    LabelSxTopQAdj.SetBounds(120, 46, 0, 0);
    LabelSxBotAdjTitle.SetBounds(120, 74, 0, 0);
    LabelSxBotQAdj.SetBounds(120, 92, 0, 0);
    LabelSxTopQAdj.Font.Color = LabelSxBotQAdj.Font.Color = ui::clMaroon;
    for (ui::Label* l : {&LabelAdjPattern1, &LabelAdjPattern2, &LabelAdjPattern3, &LabelAdjPattern4})
        l->Font.Size = 8;
    AgeingPanel.Visible = false;
    // The ageing panel has its own button and close button and shares no state with the extraction
    // terms. Its bounds and the quoted decline are set in ShowRootExtraction.
    AgeingButton.OnClick = [this](ui::Control&) { AgeingPanel.Visible = true; };
    CloseButton.OnClick = [this](ui::Control&) { AgeingPanel.Visible = false; };
    LabelAgeingTitle.SetBounds(8, 8, 0, 0);
    LabelAgeingTitle.Font.Style = ui::fsBold;
    LabelAgeing1.SetBounds(8, 30, 0, 0);
    LabelAgeing2.SetBounds(8, 48, 0, 0);
    LabelKcDeclinebis.SetBounds(24, 74, 0, 0);
    LabelKcDeclinebis.Font.Color = LabelMulch.Font.Color = ui::clNavy;
    // The terms open for any crop, but the adjusted pattern beside them only where
    // SmaxShowsAdjusted allows it and the soil restricts the roots. The visibility of the
    // restriction panel serves as the record of that second condition, so ShowRootZoneDeepening
    // must have set it before the click.
    SmaxButton.OnClick = [this](ui::Control&) {
        SmaxPanel.Visible = true;
        SmaxPanelAdj.Visible = SmaxShowsAdjusted() && PanelSLrestrictedTris.Visible;
    };
    // The adjusted pattern belongs to the terms and is closed with them. It has no close button of
    // its own.
    CloseSmax.OnClick = [this](ui::Control&) { SmaxPanel.Visible = SmaxPanelAdj.Visible = false; };
    BitBtnAdjPaternON.OnClick = [this](ui::Control&) { ShowAdjustedPatternText(true); };
    BitBtnAdjPaternOFF.OnClick = [this](ui::Control&) { ShowAdjustedPatternText(false); };
}

// Swaps the two faces of the adjusted panel: with true the explanation covers the chart, with
// false the chart, the two quarter values and the display button return. ShowRootZoneDeepening
// calls it with false, so a refresh goes back to the chart.
void TCropNewMenu::ShowAdjustedPatternText(bool on) {
    PanelAdjPattern.Visible = on;
    // The list names its element type because it mixes images, labels and a button. Their pointers
    // have no common type that the compiler would deduce by itself.
    for (ui::Control* k :
         std::initializer_list<ui::Control*>{&ImageExtLim, &LabelSxTopAdjTitle, &LabelSxTopQAdj,
                                             &LabelSxBotAdjTitle, &LabelSxBotQAdj, &BitBtnAdjPaternON})
        k->Visible = !on;
}

void TCropNewMenu::SetExtractionPopupCaptions() {
    SmaxButton.SetCaption(LangText("Extraction terms", "Termes d'extraction"));
    AgeingButton.SetCaption(LangText("Ageing", "Vieillissement"));
    CloseButton.SetCaption(LangText("Close", "Fermer"));
    LabelAgeingTitle.SetCaption(LangText("Ageing of the canopy", "Vieillissement de la canopée"));
    LabelAgeing1.SetCaption(LangText("Once the canopy has reached its maximum, KcTr,x falls a little",
                                     "Une fois la canopée à son maximum, KcTr,x diminue un peu"));
    LabelAgeing2.SetCaption(LangText("each day as the leaves age and transpire less:",
                                     "chaque jour : les feuilles vieillissent et transpirent moins :"));
    LabelSxAdjTitle.SetCaption(LangText(" Sx adjusted", " Sx adjusté"));
    BitBtnAdjPaternON.SetCaption(LangText("display", "affichage"));
    BitBtnAdjPaternOFF.SetCaption(LangText("Close", "Fermer"));
    CloseSmax.SetCaption(LangText("Close", "Fermer"));
    // The same sentence is set for two labels, one on the ET sheet and the next on the root sheet.
    // They are to be changed together.
    LabelZrLimitedTris.SetCaption(LangText("Root zone restricted by the soil profile to",
                                           "Zone racinaire limitée par le profil du sol à"));
    LabelZrLimitedTitle.SetCaption(LangText("Root zone restricted by the soil profile to",
                                            "Zone racinaire limitée par le profil du sol à"));
    LabelSmaxTitle.SetCaption(
        LangText("Maximum root water extraction (Sx)", "Extraction maximale par les racines (Sx)"));
    LabelSmaxText1.SetCaption(LangText("The most water the roots can take up in a day from a",
                                       "Le maximum d'eau que les racines peuvent extraire par"));
    LabelSmaxText2.SetCaption(LangText("unit of soil volume. It falls in a straight line from",
                                       "jour d'un volume de sol. Il diminue en ligne droite"));
    LabelSmaxText3.SetCaption(
        LangText("the top to the bottom of the root zone:", "du haut vers le bas de la zone racinaire :"));
    LabelSxTopAdjTitle.SetCaption(LangText("top quarter:", "quart supérieur :"));
    LabelSxBotAdjTitle.SetCaption(LangText("bottom quarter:", "quart inférieur :"));
    // One explanation runs over four short lines, and each language breaks it at its own places. A
    // French line is therefore not the translation of the English line beside it; only the four
    // together correspond.
    LabelAdjPattern1.SetCaption(
        LangText("The soil stops the roots above Zmax.", "Le sol arrête les racines"));
    LabelAdjPattern2.SetCaption(
        LangText("The crop takes up as much water", "au-dessus de Zmax. La culture extrait"));
    LabelAdjPattern3.SetCaption(
        LangText("from the shallower zone as from the", "autant d'eau de la zone réduite"));
    LabelAdjPattern4.SetCaption(
        LangText("whole one: Sx rises (at most 0.06).", "que de l'entière : Sx augmente."));
    // A root or tuber crop does not flower: its yield forms from a day on (the dot).
    LabelCCFlowering.SetCaption(Crop.CropKind == CropKindRootTuber
                                    ? LangText("Start of yield formation (yellow), HI build-up (green)",
                                               "Début du rendement (jaune), formation de l'IR (vert)")
                                    : LangText("Flowering (yellow), HI build-up (green)",
                                               "Floraison (jaune), formation de l'IR (vert)"));
}

// The entry point for the texts of the root sheet and of the extraction pop-ups. It sets captions
// only, so a caller that changes the language still needs the Show methods for the texts that
// carry numbers.
void TCropNewMenu::SetRootSheetCaptions() {
    PanelCtZr.SetCaption(LangText("constant rooting depth", "enracinement constante"));
    // Copied from the first panel so that the wording exists in one place. The line above must
    // therefore stay first.
    PanelCtZrbis.SetCaption(PanelCtZr.Caption());
    PanelSLrestricted.SetCaption(LangText("restrictive soil horizon", "horizon de sol restrictif"));
    LabelExtraction.SetCaption(
        LangText("Maximum extraction through the root zone", "Extraction maximale dans la zone racinaire"));
    SetExtractionPopupCaptions();
    SetRootPopupCaptions();
}

// Laid out where the sheets' fields end: the root chart and the ET sheet's share box are placed by then.
void TCropNewMenu::ShowRootZoneDeepening() {
    const rep_Crop& c = Work.c;
    const int H = ImageRoot.Height, T = ImageRoot.Top, right = ImageRoot.Left + ImageRoot.Width;
    // The chart reaches down to Zmax rounded up to a multiple of 20 cm: a quarter of that a mark.
    const double scale = RootZoneScale(c.Zmax);
    ui::Label* marks[] = {&LabelZ1, &LabelZ2, &LabelZ3, &LabelZ4};
    // With a scale of 1.4 m the marks read 0.35, 0.70, 1.05 and 1.40 m at a quarter, half, three
    // quarters and the bottom of the chart. Multiplying by H before dividing by 4 keeps the pixels
    // exact, and the 7 pixels lift the small text so that its middle lies at the depth.
    for (int i = 0; i < 4; ++i) {
        Place(*marks[i], right + 18, T + H * (i + 1) / 4 - 7);
        marks[i]->SetCaption(Metres(scale * (i + 1) / 4));
        marks[i]->Visible = ImageRoot.Visible;
    }
    // The time to maximum rooting under the chart, on the scale of the cycle.
    const int maturity = std::max(c.DaysToMaturity, 1);
    // The bar covers the same share of the chart as rooting takes of the cycle: 60 of 120 days on
    // a chart 400 wide gives 200, plus one so that the pixel of the last day is included. Rooting
    // that lasts until maturity or beyond fills the whole width.
    const int barWidth = c.DaysToMaxRootDepth < maturity
                             ? static_cast<int>(rt::Round(c.DaysToMaxRootDepth *
                                                          static_cast<double>(ImageRoot.Width) / maturity)) +
                                   1
                             : ImageRoot.Width;
    ShapeZmax.SetBounds(ImageRoot.Left, T + H + 4, std::max(barWidth, 1), 6);
    // The vertical line stands on the last pixel of the bar and runs from the top of the chart to
    // the bottom of the bar: the bar starts 4 under the chart and is 6 high, hence H + 10. It
    // depends on the bar's width, so the bar is placed first.
    ShapeLZmax.SetBounds(ImageRoot.Left + ShapeZmax.Width - 1, T, 1, H + 10);
    LZmaxLabel.SetCaption(" " + rt::Trim(rt::FormatInt(c.DaysToMaxRootDepth, 6)) +
                          LangText(" days to maximum rooting ", " jours à l'enracinement maximal "));
    // The text follows the end of the bar, but starts no closer than 200 pixels to the chart's
    // right edge, which keeps room for it when rooting ends late in the cycle.
    Place(LZmaxLabel, ImageRoot.Left + std::min(ShapeZmax.Width + 4, ImageRoot.Width - 200), T + H + 12);
    BevelZmax.SetBounds(ImageRoot.Left - 2, T + H + 1, ImageRoot.Width + 4, 32);
    BevelZmax.Shape = ui::bsFrame;
    // The two ticks stand at the ends of the bar, the first at day 0 and the second at the day of
    // maximum rooting.
    ShapeZ2.SetBounds(ImageRoot.Left, T + H + 2, 1, 10);
    ShapeZ3.SetBounds(ImageRoot.Left + ShapeZmax.Width - 1, T + H + 2, 1, 10);
    for (ui::Shape* tick : {&ShapeZ2, &ShapeZ3})
        tick->Pen.Color = tick->Brush.Color = ui::clNavy;
    // The horizons that restrict root penetration, as marks at their depths beside the chart.
    ui::Shape* shapes[] = {&ShapeSL1, &ShapeSL2, &ShapeSL3, &ShapeSL4, &ShapeSL5};
    // The marks are hidden before the horizons are read, or those of a deeper or more restrictive
    // profile shown earlier would remain beside the chart.
    for (ui::Shape* s : shapes)
        s->Visible = false;
    PanelSLrestricted.Visible = false;
    double z = 0;
    // The count is held within the array, so a negative count draws nothing and one that is too
    // large cannot read past the last horizon.
    const int count = std::clamp(SoilProfile.HorizonCount, 0, static_cast<int>(SoilHorizons.size()));
    for (int i = 0; i < count; ++i) {
        const rep_SoilHorizon& h = SoilHorizons[i];
        // A penetrability of 100 means that the horizon does not hinder the roots and gets no
        // mark. The limit of five is the number of shapes, and later horizons still add to the
        // depth below.
        if (h.Penetrability < 100 && i < 5) {
            ui::Shape& s = *shapes[i];
            // z is the depth of the horizon's top. At 0.6 m on a scale of 1.2 m and a chart 200
            // high, the mark starts 100 pixels down. A horizon that starts at or under the chart's
            // bottom is left out by the next test.
            const int top = T + static_cast<int>(rt::Round(z / scale * H));
            if (T + H > top) {
                // The last horizon is taken to continue downwards, so it gets the full chart
                // height whatever its thickness. The next line then cuts it at the bottom:
                // starting 100 down in a chart of 200, it becomes 100 high.
                int height = i + 1 < count ? static_cast<int>(rt::Round(H * h.Thickness / scale)) : H;
                if (top + height > T + H) height = H - (top - T);
                // A very thin horizon may round to zero pixels; it is drawn one pixel high so that
                // it does not disappear.
                s.SetBounds(right + 2, top, 12, std::max(height, 1));
                s.Visible = ImageRoot.Visible;
                PanelSLrestricted.Visible = ImageRoot.Visible;
            }
        }
        // The thickness is added outside the condition. Horizons without a mark must count too, or
        // the ones below them would be drawn too high.
        z += h.Thickness;
    }
    const int below = T + H + 30;
    Place(PanelSLrestricted, right + 18, T + H + 12);
    // The limit is worked out from the same profile as the marks but by its own routine, so a
    // marked horizon does not by itself mean a restriction: it may restrict the roots too little,
    // or lie below Zmax.
    const double reach = SoilRootLimit(c.Zmax);
    const bool restricted = RootsRestricted(c.Zmax, reach);
    PanelSLrestrictedBis.Visible = PanelSLrestrictedTris.Visible = LabelZrLimited.Visible = restricted;
    // An open adjusted pattern stays open only while the terms are open and the soil still
    // restricts the roots. When a change of crop or soil ends the restriction, it closes here.
    SmaxPanelAdj.Visible = SmaxShowsAdjusted() && SmaxPanel.Visible && restricted;
    ShowAdjustedPatternText(false);
    if (restricted) {
        Place(LabelZrLimitedTitle, 0, 0);
        // The caption comes first, because the label's width follows from it and the panel below
        // is sized by that width. Left is in turn taken from the width of the title, so the value
        // stands just after the sentence.
        LabelZrLimited.SetCaption(" " + rt::Trim(rt::FormatReal(reach, 6, 2)) +
                                  LangText(" meter ", " mètre "));
        LabelZrLimited.Top = 0;
        LabelZrLimited.Left = LabelZrLimitedTitle.Width + 2;
        // The panel moves down by 40 when the root note is visible, so that the two do not lie on
        // each other.
        PanelSLrestrictedBis.SetBounds(ImageRoot.Left, below + (LabelRootNote.Visible ? 40 : 0),
                                       LabelZrLimited.Left + LabelZrLimited.Width + 4, 18);
        // The reference zone of the ET sheet spans Zmax: the limit is marked at its share of that depth.
        MarkRootZoneLimit(RefZone(), reach, c.Zmax);
    }
    // A root zone that starts at its maximum depth (a regrowing crop, or Zmin = Zmax) does not deepen: no
    // time to maximum rooting, rate or shape of deepening to set.
    const double start = c.PlantingMethod == PlantingRegrowth ? c.Zmax : c.Zmin;
    // The depths are compared in whole centimetres, which is how the sheet shows them: 0.298 and
    // 0.302 m both give 30 and count as constant. This is coarser than the millimetres used for
    // the soil's restriction.
    const bool constant = rt::Round(100 * start) == rt::Round(100 * c.Zmax);
    PanelCtZr.Visible = PanelCtZrbis.Visible = constant;
    ButtonRootzoneExpansion.Visible = !constant;
    ShapeRootButton.Enabled = ZminButton.Enabled = !constant;
    // An explanation that is open is closed too, because its button has just been disabled or
    // hidden.
    if (constant) ZminPanel.Visible = ShapePanel.Visible = PanelExpansion.Visible = false;
    // The text on the constant depth takes the place of the expansion rate. The two exclude each
    // other, so they can share the position.
    Place(PanelCtZr, LabelZrate.Left, LabelZrate.Top);
    LabelZrate.Visible = !constant;
    ShapeLZmax.Visible = ShapeZmax.Visible = LZmaxLabel.Visible = !constant && ImageRoot.Visible;
    BevelZmax.Visible = ShapeZ2.Visible = ShapeZ3.Visible = !constant && ImageRoot.Visible;
    if (constant) {
        // The fields of deepening are hidden row by row. A name may have no row and a row may lack
        // some of its controls, such as a unit or class, so both are tested. The branch only
        // hides: for a root zone that does deepen, the rows keep the visibility they had on entry.
        for (const char* name : {"EditTZmax", "EditZrate", "EditZrN"})
            if (FieldRow* r = Row(name))
                for (ui::Control* k : std::initializer_list<ui::Control*>{r->Label, r->On, r->Edit, r->Spin,
                                                                          r->Unit, r->Class})
                    if (k) k->Visible = false;
        GDDZmaxLab.Visible = ZmaxDateLabel.Visible = SpinDateLZmax.Visible = false;
    }
}

// The maximum extraction from the top to the bottom of the root zone, with the depths of its quarters.
void TCropNewMenu::ShowRootExtraction() {
    const rep_Crop& c = Work.c;
    const int left = GroupBoxShares.Left, top = GroupBoxShares.Top + GroupBoxShares.Height + 8;
    Place(LabelExtraction, left, top);
    ImageExtraction.SetBounds(left, top + 20, 150, 120);
    ui::Label* depths[] = {&LabelD1, &LabelD2, &LabelD3, &LabelD4};
    for (int i = 0; i < 4; ++i) {
        // The quarters divide Zmax itself and not the rounded scale of the root chart: a Zmax of
        // 1.2 m gives 0.30, 0.60, 0.90 and 1.20 m. The chart is 150 wide, so 154 leaves a gap of
        // 4.
        Place(*depths[i], left + 154, top + 20 + 120 * (i + 1) / 4 - 7);
        depths[i]->SetCaption(Metres(c.Zmax * (i + 1) / 4.0));
    }
    double T = 0, B = 0;
    // The crop stores the extraction of the top and bottom quarters, while the chart needs the
    // values at the two ends of the line. T and B are filled from the quarters before the plot.
    // The two values of 1.0 then stand for an unadjusted pattern over the full depth.
    RootExtractionTopBottom(T, B, c.ExtractionTopQuarter, c.ExtractionBottomQuarter);
    PlotRootExtraction(ImageExtraction, T, B, 1.0, 1.0);
    // Under the coefficients' chart: the button of the terms and the soil's limit; the pop-ups open over
    // the chart.
    const int below = ImageKc.Top + ImageKc.Height + 10;
    SmaxButton.SetBounds(ImageKc.Left, below, 190, 26);
    PanelSLrestrictedTris.SetBounds(ImageKc.Left + 200, below, ImageKc.Width - 200, 140);
    // The two panels lie side by side over the chart: the terms are 336 wide, and the adjusted
    // pattern starts at 342 and takes the rest. Both are 170 high, and the inner buttons and text
    // are placed from their sizes, so these lines come first.
    SmaxPanel.SetBounds(ImageKc.Left, ImageKc.Top, 336, 170);
    CloseSmax.SetBounds(SmaxPanel.Width - 96, SmaxPanel.Height - 34, 88, 26);
    SmaxPanelAdj.SetBounds(ImageKc.Left + 342, ImageKc.Top, ImageKc.Width - 342, 170);
    BitBtnAdjPaternON.SetBounds(120, 124, 100, 26);
    // The explanation covers the inside of the adjusted panel but starts 22 down, which leaves the
    // panel's title in sight.
    PanelAdjPattern.SetBounds(4, 22, SmaxPanelAdj.Width - 8, SmaxPanelAdj.Height - 26);
    for (int i = 0;
         ui::Label * l : {&LabelAdjPattern1, &LabelAdjPattern2, &LabelAdjPattern3, &LabelAdjPattern4})
        Place(*l, 8, 8 + 20 * i++);
    BitBtnAdjPaternOFF.SetBounds(PanelAdjPattern.Width - 96, PanelAdjPattern.Height - 34, 88, 26);
    // Beside the decline and the canopy's effect on evaporation: the explanation and the field's mulches.
    if (const FieldRow* r = Row("EditKcDecline"); r && r->Unit)
        AgeingButton.SetBounds(GroupBoxShares.Left, r->Edit->Top - 1, 160, 24);
    // The label stands level with the field it belongs to. Without that row or its unit it keeps
    // its earlier position, while its text is still refreshed below.
    if (const FieldRow* r = Row("EditCCeffectLate"); r && r->Unit)
        Place(LabelMulch, GroupBoxShares.Left, r->Edit->Top + 3);
    LabelMulch.SetCaption(
        std::string(LangText("Mulch cover in the season: ", "Couverture de paillis en saison : ")) +
        rt::Trim(rt::FormatInt(FieldManagement.MulchCoverSeason, 3)) + " %");
    AgeingPanel.SetBounds(ImageKc.Left, ImageKc.Top, 440, 140);
    CloseButton.SetBounds(AgeingPanel.Width - 96, AgeingPanel.Height - 34, 88, 26);
    // Puts the maximum coefficient and its daily decline in one line. Values of 1.1 and 0.15 read
    // "KcTr,x: 1.10, less 0.150 %/day"; the decline gets three decimals because it is small.
    LabelKcDeclinebis.SetCaption(
        "KcTr,x: " + rt::Trim(rt::FormatReal(c.KcTrx, 6, 2)) + LangText(", less ", ", moins ") +
        rt::Trim(rt::FormatReal(c.KcAgeingDecline, 6, 3)) + LangText(" %/day", " %/jour"));
    const char* unit = LangText(" m3/m3.day", " m3/m3.jour");
    LabelStopbis.SetCaption(std::string(LangText("top quarter: ", "quart supérieur : ")) +
                            rt::Trim(rt::FormatReal(c.ExtractionTopQuarter, 8, 4)) + unit);
    LabelSbottombis.SetCaption(std::string(LangText("bottom quarter: ", "quart inférieur : ")) +
                               rt::Trim(rt::FormatReal(c.ExtractionBottomQuarter, 8, 4)) + unit);
    ShowRestrictedRootExtraction();
}

// The extraction pattern of a root zone the soil cuts short pivots on its top, its bottom raised so that
// the shallower zone extracts as much a day as the whole one would. A soil that leaves the whole root zone
// leaves the adjusted values as they were.
void TCropNewMenu::ShowRestrictedRootExtraction() {
    const rep_Crop& c = Work.c;
    const double reach = SoilRootLimit(c.Zmax);
    // Past this test reach is above zero and below Zmax, so the division by Zmax further down
    // cannot meet a zero and the share lies under 1.
    if (!RootsRestricted(c.Zmax, reach)) return;
    double T = 0, B = 0, factor = 1, topQuarter = 0, bottomQuarter = 0;
    RootExtractionTopBottom(T, B, c.ExtractionTopQuarter, c.ExtractionBottomQuarter);
    // T and B still describe the whole root zone here. The call adds what the restriction changes:
    // the factor for the chart and the two quarter values for the labels.
    LimitedRootExtraction(T, B, c.Zmax, reach, factor, topQuarter, bottomQuarter);
    // The last argument is the part of the depth that the roots keep. A reach of 0.6 m under a
    // Zmax of 1.2 m gives 0.5.
    PlotRootExtraction(ImageExtLim, T, B, factor, reach / c.Zmax);
    const char* unit = LangText(" m3/m3.day", " m3/m3.jour");
    LabelSxTopQAdj.SetCaption(" " + rt::Trim(rt::FormatReal(topQuarter, 8, 4)) + unit);
    LabelSxBotQAdj.SetCaption(" " + rt::Trim(rt::FormatReal(bottomQuarter, 8, 4)) + unit);
}

// The canopy chart of the canopy sheet again on the root, initial-canopy and flowering sheets, each with a
// time axis laid out for its own width (a copy of the wide axis squeezes its values into one another),
// the days to maturity at the end of each axis.
void TCropNewMenu::CopyCanopyCharts(int AxisDays) {
    const int rootLeft = ImageRoot.Left + ImageRoot.Width + 80;
    // The 44 pixels at the right are kept for the days to maturity at the end of the axis. On a
    // narrow sheet the chart stays at least 120 wide.
    const int width = std::max(TabSheetRoot.Width - rootLeft - 44, 120);
    ChartCCZ.SetBounds(rootLeft, ImageRoot.Top, width, ImageRoot.Height * 2 / 5);
    ChartRootSt.SetBounds(rootLeft, ChartCCZ.Top + ChartCCZ.Height + 2, width, ImageCCAxis.Height);
    ChartCCcopy.SetBounds(ImageCC.Left, 76, ImageCC.Width - 40, ImageCC.Height - 40);
    // The cover classes' list ends before the copy, or the chart cuts its longest class.
    StartCanopySizeComboBox.Width = std::min(220, ChartCCcopy.Left - 8 - StartCanopySizeComboBox.Left);
    ChartCCoStages.SetBounds(ChartCCcopy.Left, ChartCCcopy.Top + ChartCCcopy.Height + 2, ChartCCcopy.Width,
                             ImageCCAxis.Height);
    ChartFlowering.SetBounds(ImageCC.Left, 44, ImageCC.Width - 20, ImageCC.Height - 60);
    Place(LabelCCFlowering, ChartFlowering.Left, 24);
    ChartFlowStages.SetBounds(ChartFlowering.Left, ChartFlowering.Top + ChartFlowering.Height + 2,
                              ChartFlowering.Width, ImageCCAxis.Height);
    // The source is the whole canopy chart and the target the whole copy, so the picture is scaled
    // to each size. Only the curves go this way.
    for (ui::Image* copy : {&ChartFlowering, &ChartCCZ, &ChartCCcopy})
        copy->Canvas.CopyRect({0, 0, copy->Width, copy->Height}, ImageCC.Canvas,
                              {0, 0, ImageCC.Width, ImageCC.Height});
    for (ui::Image* axis : {&ChartFlowStages, &ChartRootSt, &ChartCCoStages})
        PlotTimeAxis(*axis, AxisDays);
    // The explanations' buttons under the copy (and the first day under its axis), their panels over the
    // root chart.
    for (int i = 0; ui::Button * b : {&ZminButton, &ShapeRootButton, &ButtonRootzoneExpansion})
        b->SetBounds(rootLeft, ChartRootSt.Top + ChartRootSt.Height + 24 + 28 * i++, 200, 26);
    for (ui::Panel* p : {&ZminPanel, &ShapePanel, &PanelExpansion}) {
        p->SetBounds(ImageRoot.Left + 20, ImageRoot.Top + 20, ImageRoot.Width - 40,
                     std::min(ImageRoot.Height - 24, 170));
        p->BevelOuter = ui::bvRaised;
    }
    // The three panels have just been given the same size, so the size of one of them places the
    // close buttons of all three.
    for (ui::Button* b : {&CloseZminPanel, &CloseZshapeButton, &CloseRZEButton})
        b->SetBounds(ZminPanel.Width - 96, ZminPanel.Height - 34, 88, 26);
    const std::string days = rt::Trim(rt::FormatInt(Work.c.DaysToMaturity, 8));
    CClabel.SetCaption(days);
    CClabelCopy.SetCaption(days);
    FloLabel.SetCaption(days);
    SSLabel.SetCaption(days);
    SFLabel.SetCaption(days);
    Place(SSLabel, ChartGSSS.Left + ChartGSSS.Width + 4, ChartGSSS.Top + 3);
    Place(FloLabel, ChartFlowStages.Left + ChartFlowStages.Width + 4, ChartFlowStages.Top + 4);
    // The bars take their position and time scale from the flowering chart and its axis, both
    // placed above. Calling this earlier would put them at the old bounds.
    ShowFloweringBars();
    ShowFloweringExtras();
    Place(CClabel, ChartRootSt.Left + ChartRootSt.Width + 4, ChartRootSt.Top + 4);
    Place(CClabelCopy, ChartCCoStages.Left + ChartCCoStages.Width + 4, ChartCCoStages.Top + 4);
}

// Under the flowering sheet's canopy copy, on its time scale: the time to flowering, flowering (a bar for
// a fruit or grain crop, a dot where the start of tuber formation is a moment) and the build-up of the
// harvest index.
void TCropNewMenu::ShowFloweringBars() {
    const rep_Crop& c = Work.c;
    const bool shown = c.CropKind == CropKindFruitGrain || c.CropKind == CropKindRootTuber;
    for (ui::Control* k : std::initializer_list<ui::Control*>{
             &LabelCCFlowering, &ChartFlowering, &ChartFlowStages, &FloLabel, &ShapeStartFlowering,
             &ShapeFlowerTuber, &ShapeFlDuration, &ShapeYF})
        k->Visible = shown;
    if (!shown) return;
    const int left = ChartFlowering.Left, W = ChartFlowering.Width;
    const double M = std::max(c.DaysToMaturity, 1);
    // The share of the cycle is held between 0 and 1, so a period beyond maturity ends at the
    // chart's edge. Day 60 of 120 on a width of 500 gives 250. M is a real of at least 1, which
    // avoids both whole-number division and a division by zero.
    auto at = [&](double days) { return static_cast<int>(rt::Round(std::clamp(days / M, 0.0, 1.0) * W)); };
    const int x0 = left + at(c.DaysToFloweringStart);
    const int bars = ChartFlowStages.Top + ChartFlowStages.Height + 4;
    // The line runs from the top of the chart through the axis and past both rows of bars: the
    // second row starts 10 under the first and is 6 high, so 18 ends it 2 pixels lower.
    ShapeStartFlowering.SetBounds(x0, ChartFlowering.Top, 1, bars + 18 - ChartFlowering.Top);
    ShapeFlowerTuber.SetBounds(left, bars, std::max(x0 - left + 1, 1), 6);
    if (c.CropKind == CropKindFruitGrain) {
        ShapeFlDuration.ShapeType = ui::stRectangle;
        // FloweringDays is a duration, so it gives the width and not the end of the bar. The bar
        // is at least 2 pixels wide and remains visible when flowering is very short.
        ShapeFlDuration.SetBounds(x0, bars, std::max(at(c.FloweringDays), 1) + 1, 6);
    } else {
        ShapeFlDuration.ShapeType = ui::stCircle;
        // The dot is 10 across and moved by half of that, so its middle is on the starting day.
        // Two pixels higher than the bar, it also shares the bar's middle line, which is 3 pixels
        // under its top.
        ShapeFlDuration.SetBounds(x0 - 5, bars - 2, 10, 10);
    }
    const int buildUp = c.HIBuildUpDays > 0 ? at(c.HIBuildUpDays) : 0;
    // The build-up starts at flowering and may not pass the end of the chart: starting 300 into a
    // width of 500, a build-up of 250 pixels is cut to 200. The inner max keeps the upper bound at
    // 1 or more, because std::clamp needs bounds in ascending order.
    ShapeYF.SetBounds(x0, bars + 10, std::clamp(buildUp, 1, std::max(left + W - x0, 1)), 6);
}
