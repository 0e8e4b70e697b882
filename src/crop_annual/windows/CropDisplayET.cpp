// The evapotranspiration page of the crop characteristics displays: the crop coefficient and its decline
// as the canopy ages, the effect of the canopy and of mulches on soil evaporation, and the root water
// extraction over the quarters of the root zone, also in a root zone that the soil cuts short.
#include "core/Global.h"
#include "core/SoilFile.h"
#include "crop_annual/CropRootExtraction.h"
#include "crop_annual/windows/CropDisplay.h"
#include "crop_annual/windows/CropDisplayShared.h"
#include "crop_tools/windows/CropPlots.h"

using namespace crop_display_window;

// Lays out, wires and fills the page that shows the crop's transpiration coefficient and its root
// water extraction. The layout step sets positions and bilingual texts, the wiring step attaches
// the clicks that open and close the explanation panels, and the two filling steps turn the values
// of crop_ into captions, gauges and a picture. The filling steps share state through the controls
// themselves: some captions are copied from others set just before, and the rooting depth is read
// back from a label. The panel for a restricted root zone takes its contents from the fill, but is
// opened only by a click.
void TCropDisplayBase::LayoutET() {
    Say(ETSheet, " ET ", "ET ");
    Say(TabSheetKc, "  Coefficients ", "  Coefficients ");
    Say(TabSheetExtract, "  Water extraction pattern    ", "  Modèle d'extraction de l'eau    ");
    ETPageControl.SetBounds(8, 8, InnerWidth, InnerHeight());
    Row(TabSheetKc, 16,
        "Crop coefficient at full canopy (KcTr,x):", "Coefficient cultural (KcTr,x):", LabelKcTop, 380);
    Label593.SetBounds(16, 40, 0, 0);
    Say(Label593, "Decline of KcTr,x due to ageing:", "Déclin de KcTr,x par vieillissement:");
    LabelKcDecline.SetBounds(380, 40, 0, 0);
    AgeingButton.SetBounds(600, 36, 200, 26);
    AgeingPanel.SetBounds(300, 130, 600, 150);
    Heading(LabelAgeingTitle, 12, 10);
    Say(LabelAgeingTitle, "Ageing of the canopy", "Vieillissement de la canopée");
    LabelAgeingText1.SetBounds(12, 36, 0, 0);
    Say(LabelAgeingText1, "Once the canopy has reached its maximum cover, KcTr,x declines every",
        "Une fois la couverture maximale atteinte, KcTr,x diminue chaque jour,");
    LabelAgeingText2.SetBounds(12, 56, 0, 0);
    Say(LabelAgeingText2, "day, as the leaves age and lose some of their capacity to transpire:",
        "car les feuilles vieillissent et perdent une part de leur transpiration:");
    LabelKcDeclinebis.SetBounds(40, 84, 0, 0);
    CloseButton.SetBounds(480, 110, 100, 28);
    Row(TabSheetKc, 64, "Effect of canopy cover on soil evaporation (late season):",
        "Effet de la couverture sur l'évaporation (fin de saison):", LabelCCeffectLate, 380);
    Row(TabSheetKc, 88,
        "Mulch cover in the growing season (%):", "Couverture de paillis en saison (%):", LabelMulch, 380);
    ChartKc.SetBounds(16, 120, 900, 300);
    ChartGrSt.SetBounds(16, 422, 900, 24);
    // CycleEnds receives the left edge and width of ChartGrSt, so the bounds of that strip must be
    // set first. The strip ends at 422 + 24 = 446, which leaves the labels at 448 just under it.
    CycleEnds(LabelST2, LabelMH2, ChartGrSt.Left, ChartGrSt.Width, 448);
    Row(TabSheetExtract, 16,
        "Maximum root water extraction, top quarter:", "Extraction maximale, quart supérieur:", LabelStop,
        400);
    Row(TabSheetExtract, 40, "Maximum root water extraction, bottom quarter:",
        "Extraction maximale, quart inférieur:", LabelSbottom, 400);
    Row(TabSheetExtract, 64,
        "Maximum extraction over the root zone:", "Extraction maximale dans la zone racinaire:", LabelEToMax,
        400);
    LabelWat12.SetBounds(460, 64, 0, 0);
    Say(LabelWat12, "mm/day", "mm/jour");
    Title(TabSheetExtract, 16, 100, "Share of the extraction by quarter of the root zone:",
          "Part de l'extraction par quart de la zone racinaire:");
    ui::Label* shares[] = {&LabelP1, &LabelP2, &LabelP3, &LabelP4};
    ui::Gauge* gauges[] = {&GaugeP1, &GaugeP2, &GaugeP3, &GaugeP4};
    // Each quarter takes a row of 36 pixels, from the top of the root zone down. The fourth gauge
    // starts at 128 + 108 = 236 and ends at 258, clear of SmaxButton at 268; a fifth row or a
    // larger step would run into the button.
    for (int i = 0; i < 4; ++i) {
        shares[i]->SetBounds(40, 130 + 36 * i, 0, 0);
        gauges[i]->SetBounds(100, 128 + 36 * i, 300, 22);
        gauges[i]->ForeColor = ui::clBlue;
        gauges[i]->ShowText = false;
    }
    // Right of the extraction values, clear of the Smax explanations that open under it.
    PanelSLrestrictedTris.SetBounds(560, 4, 350, 128);
    Title(PanelSLrestrictedTris, 8, 6, "Root zone restricted by the soil profile to",
          "Zone racinaire limitée par le profil du sol à");
    LayOutReferenceRootZone(RefZone(), 12, 24);
    SmaxButton.SetBounds(16, 268, 280, 28);
    SmaxPanel.SetBounds(16, 304, 410, 220);
    Heading(LabelSmaxTitle, 8, 8);
    Say(LabelSmaxTitle, "Maximum root water extraction (Smax)", "Extraction maximale par les racines (Smax)");
    LabelSmaxText1.SetBounds(8, 32, 0, 0);
    Say(LabelSmaxText1, "The most water the roots can take up in a day from a",
        "Le maximum d'eau que les racines peuvent extraire");
    LabelSmaxText2.SetBounds(8, 52, 0, 0);
    Say(LabelSmaxText2, "unit of soil volume. It falls in a straight line from",
        "par jour d'un volume de sol. Il diminue en ligne");
    LabelSmaxText3.SetBounds(8, 72, 0, 0);
    Say(LabelSmaxText3,
        "the top to the bottom of the root zone:", "droite du haut vers le bas de la zone racinaire:");
    LabelStopbis.SetBounds(24, 104, 0, 0);
    LabelSbottombis.SetBounds(24, 126, 0, 0);
    CloseSmax.SetBounds(296, 182, 100, 28);
    // Starts at 440, right of SmaxPanel, which ends at 16 + 410 = 426, because one click can open
    // both side by side. Its top at 136 also clears PanelSLrestrictedTris, which ends at 4 + 128 =
    // 132.
    SmaxPanelAdj.SetBounds(440, 136, 470, 330);
    Title(SmaxPanelAdj, 8, 8, "Extraction in a root zone restricted by the soil",
          "Extraction dans une zone racinaire limitée par le sol");
    ImageExtLim.SetBounds(8, 32, 200, 280);
    Title(SmaxPanelAdj, 220, 40, "top quarter:", "quart supérieur:");
    LabelSxTopQAdj.SetBounds(220, 60, 0, 0);
    Title(SmaxPanelAdj, 220, 100, "bottom quarter:", "quart inférieur:");
    LabelSxBotQAdj.SetBounds(220, 120, 0, 0);
    BitBtnAdjPaternON.SetBounds(220, 150, 240, 28);
    PanelAdjPattern.SetBounds(8, 190, 454, 132);
    LabelAdjPattern1.SetBounds(8, 8, 0, 0);
    Say(LabelAdjPattern1, "The soil stops the roots above Zmax. The crop takes up",
        "Le sol arrête les racines au-dessus de Zmax. La culture");
    LabelAdjPattern2.SetBounds(8, 28, 0, 0);
    Say(LabelAdjPattern2, "as much water from the shallower root zone as from the",
        "extrait autant d'eau de la zone réduite que de la zone");
    LabelAdjPattern3.SetBounds(8, 48, 0, 0);
    Say(LabelAdjPattern3, "whole one: Smax rises (at most 0.06 m3/m3.day).",
        "entière: Smax augmente (au plus 0.06 m3/m3.jour).");
    BitBtnAdjPaternOFF.SetBounds(344, 96, 100, 28);
    Say(SmaxButton, "Maximum root water extraction", "Extraction maximale par les racines");
    Say(CloseSmax, CloseEn, CloseFr);
}

ReferenceRootZone TCropDisplayBase::RefZone() {
    // The initializers are matched to ReferenceRootZone by position, so their order has to follow
    // that type; two shapes swapped here would still compile.
    return {ImageRefZmax, ShapeRefDepth, ShapeZrLimBis, ShapeZrLim, LabelZrLimitedBis, LabelRefZmax};
}

void TCropDisplayBase::WireET() {
    // For a perennial crop the label gets no handler here, so a click on it does not open the
    // ageing explanation.
    if (!perennial_) OnClickDo(Label593, [this] { AgeingPanel.Visible = true; });
    // Beside its own explanation, Smax shows the pattern of a root zone that the soil cuts short (in both
    // windows: the perennial crop's roots are cut short by the soil all the same).
    OnClickDo(SmaxButton, [this] {
        SmaxPanel.Visible = true;
        // The visibility of PanelSLrestrictedTris serves as the flag for a restricted root zone.
        // It is read at the moment of the click, so a crop or soil loaded later is followed
        // without wiring the button again.
        SmaxPanelAdj.Visible = PanelSLrestrictedTris.Visible;
    });
    OnClickDo(CloseSmax, [this] {
        SmaxPanel.Visible = false;
        SmaxPanelAdj.Visible = false;
    });
}

// The crop coefficient of the full canopy, its decline with age, and the canopy and mulch effects on soil
// evaporation.
void TCropDisplayBase::ShowCropCoefficients() {
    const rep_Crop& c = crop_;
    LabelKcTop.SetCaption("  " + R(c.KcTrx, 6, 2) + "  ");
    LabelKcDecline.SetCaption(R(c.KcAgeingDecline, 6, 3) + LangText(" %/day", " %/jour"));
    // Copies the finished caption, so the explanation panel shows the same number and unit as the
    // page. It has to come after LabelKcDecline is set, or it would repeat the previous crop's
    // value.
    LabelKcDeclinebis.SetCaption(LabelKcDecline.Caption());
    LabelCCeffectLate.SetCaption(rt::Trim(rt::FormatInt(c.LateCanopyEvapEffect, 6)) + " %");
    // The mulch cover comes from the global field management and not from the crop, so this
    // caption goes stale if the management changes without a new call.
    LabelMulch.SetCaption(rt::FormatInt(FieldManagement.MulchCoverSeason, 3));
}

// Fills the extraction tab from the crop and the soil profile. The values for the top and bottom
// quarter are enough for the whole pattern, because the extraction is taken to fall in a straight
// line between them; their mean S is then the mean over the root zone.
void TCropDisplayBase::FillET() {
    const rep_Crop& c = crop_;
    LabelStop.SetCaption(" " + R(c.ExtractionTopQuarter, 8, 4) + LangText(" m3/m3.day", " m3/m3.jour"));
    LabelSbottom.SetCaption(" " + R(c.ExtractionBottomQuarter, 8, 4) + LangText(" m3/m3.day", " m3/m3.jour"));
    const double T = c.ExtractionTopQuarter, B = c.ExtractionBottomQuarter, S = (T + B) / 2;
    // The depth is read from the text of LabelZ3bis, so that label must be filled before this
    // method runs. Text that does not parse as a number falls back to Zmax. With Z = 1 m and S =
    // 0.03 the next line shows 1 * 1000 * 0.03 = 30 mm/day.
    const double Z = rt::ParseReal(rt::Trim(LabelZ3bis.Caption())).value_or(c.Zmax);
    LabelEToMax.SetCaption(R(Z * 1000 * S, 6, 1));
    // The two middle quarters lie at two thirds and one third of the way from B up to T, and the
    // four values add up to 4 * S, so the shares total 100 before rounding. With T = 0.048 and B =
    // 0.012, S is 0.03 and the shares are 40, 30, 20 and 10 %. When S is zero every share is 0,
    // which avoids a division by zero.
    const double shares[4] = {S > 0 ? T * 100 / (4 * S) : 0,
                              S > 0 ? ((T - B) * 2 / 3 + B) * 100 / (4 * S) : 0,
                              S > 0 ? ((T - B) / 3 + B) * 100 / (4 * S) : 0, S > 0 ? B * 100 / (4 * S) : 0};
    ui::Label* labels[] = {&LabelP1, &LabelP2, &LabelP3, &LabelP4};
    ui::Gauge* gauges[] = {&GaugeP1, &GaugeP2, &GaugeP3, &GaugeP4};
    for (int i = 0; i < 4; ++i) {
        labels[i]->SetCaption(rt::FormatReal(shares[i], 2, 0) + " %");
        // A share cannot pass 50 % while T and B are not negative: with B = 0 the top quarter gets
        // T * 100 / (2 * T) = 50. Doubling therefore keeps the bar within 100 and makes small
        // shares easier to see; the label keeps the real figure.
        gauges[i]->SetProgress(2 * RoundInt(shares[i]));
    }
    LabelStopbis.SetCaption(LangText("top quarter:", "quart supérieur:") + LabelStop.Caption());
    LabelSbottombis.SetCaption(LangText("bottom quarter:", "quart inférieur:") + LabelSbottom.Caption());
    const double Zs = SoilProfile.ProfileRootLimit;
    // Both panels are closed on each fill, so an explanation opened for an earlier crop does not
    // stay on screen beside new values.
    SmaxPanelAdj.Visible = false;
    PanelAdjPattern.Visible = false;
    // Depths are compared in whole millimetres, so a difference that vanishes in the rounding does
    // not count as a restriction. A limit of zero is skipped, as is a pattern whose extraction at
    // the bottom is zero. With Zmax = 1.0 m and a limit of 0.6 m the test is 1000 > 600 and the
    // adjusted pattern is worked out.
    if (rt::Round(1000 * c.Zmax) > rt::Round(1000 * Zs) && Zs > 0 && c.ExtractionBottom != 0) {
        double k = 1, top = 0, bottom = 0;
        // Works from the extraction at the very top and bottom of the root zone, not from the
        // quarter values used above. The factor k has to be computed before the plot, which takes
        // it together with the fraction of Zmax that is left, 0.6 in the example.
        LimitedRootExtraction(c.ExtractionTop, c.ExtractionBottom, c.Zmax, Zs, k, top, bottom);
        PlotRootExtraction(ImageExtLim, c.ExtractionTop, k, c.ExtractionBottom, Zs / c.Zmax);
        LabelSxTopQAdj.SetCaption(" " + R(top, 8, 4) + LangText(" m3/m3.day", " m3/m3.jour"));
        LabelSxBotQAdj.SetCaption(" " + R(bottom, 8, 4) + LangText(" m3/m3.day", " m3/m3.jour"));
    }
}
