// The root deepening page of the crop characteristics displays: the minimum and maximum rooting depth, the
// time to reach it, the shape and mean rate of the expansion, the horizons that slow the roots down and a
// soil profile that stops them, with the explanations of Zmin, of the shape factor and of the expansion.
#include "core/Global.h"
#include "core/RootExpansion.h"
#include "core/SoilFile.h"
#include "crop_annual/CropDisplayTexts.h"
#include "crop_annual/windows/CropDisplay.h"
#include "crop_annual/windows/CropDisplayShared.h"
#include "crop_tools/windows/CropPlots.h"

#include <algorithm>
#include <utility>

using namespace crop_display;

using namespace crop_display_window;

// Places the rooting depth controls and fills them from the crop in crop_, the program settings
// and the soil profile held in SoilProfile and SoilHorizons. LayoutRoots gives the fixed
// positions, texts and colours; FillRoots then writes the figures, hides what makes no sense for a
// constant depth and has PlaceRestrictiveLayers hatch the slowing horizons over the chart. The
// marks over the chart are computed from the bounds of ChartRoot, so the layout has to come before
// the filling. FillRoots also sets a few controls of the calendar and extraction pages, which
// depend on the same depths.
void TCropDisplayBase::LayoutRoots() {
    Say(TabSheetRoot, " Root deepening ",
        perennial_ ? " Enfoncement racinaire " : " Enfoncement racinaires ");
    Row(TabSheetRoot, 16,
        "Minimum effective rooting depth:", "Profondeur minimale d'enracinement:", LabelZ1bis, 330);
    Row(TabSheetRoot, 36,
        "Maximum effective rooting depth (m):", "Profondeur maximale d'enracinement (m):", LabelZ3bis, 330);
    LabelZrMax.SetBounds(420, 36, 0, 0);
    Row(TabSheetRoot, 56,
        "Shape factor of root zone expansion:", "Facteur de forme de l'expansion:", LabelZrN, 330);
    Row(TabSheetRoot, 76, "Mean rate of root deepening:", "Vitesse moyenne d'enracinement:", LabelZrate, 330);
    // The time to the maximum depth counts from the day the other stages do.
    Label3From.SetBounds(16, 98, 0, 0);
    Title(TabSheetRoot, 40, 118, "maximum effective rooting depth", "profondeur maximale d'enracinement");
    LabelTZmax.SetBounds(330, 118, 0, 0);
    GDDZmaxLab.SetBounds(460, 118, 0, 0);
    PanelCtZr.SetBounds(620, 12, 300, 40);
    LabelCtZr.SetBounds(12, 12, 0, 0);
    Say(LabelCtZr, "Constant rooting depth", "Profondeur d'enracinement constante");
    PanelSLrestrictedBis.SetBounds(620, 60, 300, 40);
    LabelZrLimited.SetBounds(200, 12, 0, 0);
    Title(PanelSLrestrictedBis, 8, 12, "Restricted by the soil to", "Limitée par le sol à");
    PanelSLrestricted.SetBounds(620, 104, 300, 30);
    PanelSLrestricted.BevelOuter = ui::bvNone;
    ShapeSLlegend.SetBounds(8, 8, 24, 14);
    Mark(ShapeSLlegend, ui::clMaroon);
    ShapeSLlegend.Brush.Style = ui::bsBDiagonal;
    LabelSLrestricted.SetBounds(40, 8, 0, 0);
    Say(LabelSLrestricted, "restrictive soil horizon", "horizon restrictif du sol");
    // The three charts share their left edge and width, so that a day falls at the same x in each
    // of them. A change to one has to be made to all three.
    ChartCCZ.SetBounds(80, 140, 830, 56);
    ChartRoot.SetBounds(80, 200, 830, 240);
    ChartRootSt.SetBounds(80, 442, 830, 22);
    // Reads the bounds of ChartRootSt, so it has to follow the line that sets them.
    CycleEnds(LabelST3, LabelMH6, ChartRootSt.Left, ChartRootSt.Width, 472, &TotLabel);
    Title(TabSheetRoot, 16, 200, "0 m", "0 m");
    // The depth axis beside the chart, at its quarters (the chart is 300 high from 150).
    LabelZ1.SetBounds(16, 253, 0, 0);
    LabelZ2.SetBounds(16, 313, 0, 0);
    LabelZ3.SetBounds(16, 373, 0, 0);
    LabelZ4.SetBounds(16, 428, 0, 0);
    // Left and width are final here, as a horizon spans the whole chart. The height of 0 is a
    // placeholder: PlaceRestrictiveLayers sets top and height from the soil.
    for (ui::Shape& sl : ShapeSL) {
        sl.SetBounds(ChartRoot.Left, ChartRoot.Top, ChartRoot.Width, 0);
        Mark(sl, ui::clMaroon);
        sl.Brush.Style = ui::bsBDiagonal;
    }
    // The width stays 0 until FillRoots knows the days to the maximum depth.
    ShapeZmax.SetBounds(ChartRoot.Left, 466, 0, 6);
    Mark(ShapeZmax, ui::clNavy);
    ShapeLZmax.SetBounds(ChartRoot.Left, ChartRoot.Top, 2, ChartRoot.Height);
    Mark(ShapeLZmax, ui::clNavy);
    ZminButton.SetBounds(16, 506, 240, 26);
    ShapeRootButton.SetBounds(270, 506, 240, 26);
    ButtonRootzoneExpansion.SetBounds(524, 506, 260, 26);
    // The three explanations take the same rectangle over the chart, so two that are visible
    // together cover each other.
    for (ui::Panel* p : {&ZminPanel, &ShapePanel, &PanelExpansion})
        p->SetBounds(140, 160, 660, 170);
    Heading(LabelZminTitle, 12, 10);
    Say(LabelZminTitle, "Minimum effective rooting depth (Zmin)",
        "Profondeur minimale d'enracinement effectif (Zmin)");
    LabelZminText1.SetBounds(12, 40, 0, 0);
    Say(LabelZminText1, "The effective rooting depth at sowing or planting: the root zone deepens",
        "La profondeur d'enracinement effectif au semis ou à la plantation: la zone");
    LabelZminText2.SetBounds(12, 62, 0, 0);
    Say(LabelZminText2, "from there to Zmax. Its expansion starts at a share of Zmin:",
        "racinaire s'approfondit de là jusqu'à Zmax. L'expansion débute à une part de Zmin:");
    LabelZminStart.SetBounds(40, 92, 0, 0);
    CloseZminPanel.SetBounds(540, 130, 100, 28);
    Heading(LabelShapeTitle, 12, 10);
    Say(LabelShapeTitle, "Shape factor of the root zone expansion",
        "Facteur de forme de l'expansion racinaire");
    LabelShapeText1.SetBounds(12, 40, 0, 0);
    Say(LabelShapeText1, "1.0: the root zone deepens at a constant rate until it reaches Zmax;",
        "1.0: la zone racinaire s'approfondit à vitesse constante jusqu'à Zmax;");
    LabelShapeText2.SetBounds(12, 62, 0, 0);
    Say(LabelShapeText2, "above 1.0: fast at first, then slower as the roots go deeper.",
        "au-dessus de 1.0: rapide d'abord, puis plus lente en profondeur.");
    LabelZrNbis.SetBounds(40, 92, 0, 0);
    CloseZshapeButton.SetBounds(540, 130, 100, 28);
    Heading(LabelExpansionTitle, 12, 10);
    Say(LabelExpansionTitle, "Root zone expansion", "Expansion de la zone racinaire");
    LabelD0.SetBounds(40, 40, 0, 0);
    LabelD4.SetBounds(40, 62, 0, 0);
    LabelTZmaxbis.SetBounds(40, 84, 0, 0);
    LabelZratebis.SetBounds(40, 106, 0, 0);
    ShapeRefExp.SetBounds(420, 40, 12, 100);
    Mark(ShapeRefExp, ui::RGB(150, 100, 60));
    // The bar ShapeRefExp runs from 40 to 140, which puts its quarters at 65, 90 and 115. Each
    // label starts 7 pixels higher to be centred on its quarter, hence 58, 83 and 108. Moving the
    // bar means moving these too.
    for (auto [label, top] : {std::pair{&LabelD1, 58}, {&LabelD2, 83}, {&LabelD3, 108}})
        label->SetBounds(440, top, 0, 0);
    Rootmaxlabel.SetBounds(440, 132, 0, 0);
    CloseRZEButton.SetBounds(540, 130, 100, 28);
}

// Writes the page from crop_ in an order that matters: some captions are built from the caption of
// another label, so the source label has to be filled first. LabelZratebis takes LabelZrate,
// LabelZrNbis takes LabelZrN and LabelTZmaxbis takes LabelTZmax.
void TCropDisplayBase::FillRoots() {
    const rep_Crop& c = crop_;
    // Compared in whole centimetres: depths of 0.301 and 0.304 m both give 30 and count as
    // constant, although the stored values differ.
    const bool constant = RoundInt(100 * c.Zmin) == RoundInt(100 * c.Zmax);
    PanelCtZr.Visible = constant;
    // The calendar page says the depth is constant in place of the days and date of maximum rooting.
    PanelCtZrbis.Visible = constant;
    ZmaxDateLabel.Visible = LZmaxLabel.Visible = BevelZmax.Visible = !constant;
    LabelCalendarZr.Enabled = LabelCalendarZrDot.Enabled = !constant;
    LZmaxLabel.SetCaption(" " + N(c.DaysToMaxRootDepth, 6) + " ");
    LabelTZmax.Visible = !constant;
    LabelZrate.Visible = !constant;
    LabelZ1bis.SetCaption(R(c.Zmin, 6, 2) + LangText(" meter ", " mètre "));
    LabelTZmax.SetCaption(" " + N(c.DaysToMaxRootDepth, 6) + LangText(" days ", " jours "));
    LabelZ3bis.SetCaption(R(c.Zmax, 6, 2));
    LabelZrMax.SetCaption(RootingDepthClass(c.Zmax));
    LabelZrN.SetCaption(R(c.RootExpansionShape / 10.0, 6, 1));
    // The deepening is counted from half the days to emergence. With 60 days to the maximum depth
    // and 10 to emergence, 55 days remain. A crop that has its depth by then gives 0 or less,
    // which must not reach the division below.
    const int divisor = c.DaysToMaxRootDepth - RoundInt(c.DaysToEmergence / 2.0);
    if (divisor > 0) {
        // The depth at the start is a share of Zmin, not Zmin itself, and the factor 100 turns
        // metres into centimetres. With Zmin 0.30, a share of 70 %, Zmax 1.00 and 55 days: (1.00 -
        // 0.21) * 100 / 55 = 1.4 cm/day.
        const double rate = (c.Zmax - c.Zmin * ProgramSettings.RootStartDepthPercent / 100.0) * 100 / divisor;
        LabelZrate.SetCaption(rt::FormatReal(rate, 8, 1) + LangText(" cm/day ", " cm/jour "));
    } else {
        // The roots reach their depth by half the emergence: no rate to speak of.
        LabelZrate.SetCaption("    -" + std::string(LangText(" cm/day ", " cm/jour ")));
    }
    // The caption of LabelZrate is padded to a fixed width, so it is trimmed before it joins a
    // sentence.
    LabelZratebis.SetCaption(LangText("mean rate of deepening: ", "vitesse moyenne: ") +
                             rt::Trim(LabelZrate.Caption()));
    // The axis in quarters of its 0.2 n metres; the scale of the explanation in quarters of Zmax.
    const double axis = 0.2 * DepthAxisSteps(c.Zmax);
    // The axis labels follow the rounded axis of the chart and the depth labels the exact Zmax, so
    // the two series differ as a rule. An axis of 1.2 m reads 0.30, 0.60, 0.90 and 1.20, while a
    // Zmax of 1.00 reads 0.25, 0.50 and 0.75.
    ui::Label* axisLabels[] = {&LabelZ1, &LabelZ2, &LabelZ3, &LabelZ4};
    ui::Label* depthLabels[] = {&LabelD1, &LabelD2, &LabelD3};
    for (int q = 1; q <= 4; ++q) {
        axisLabels[q - 1]->SetCaption(rt::FitToCharacters(rt::FormatReal(axis * q / 4, 5, 2), 5) + " m");
        // There are three depth labels only; the fourth quarter is Zmax itself, which Rootmaxlabel
        // shows in brackets.
        if (q < 4)
            depthLabels[q - 1]->SetCaption(rt::FitToCharacters(rt::FormatReal(c.Zmax * q / 4, 5, 2), 5) +
                                           " m");
    }
    Rootmaxlabel.SetCaption("(" + rt::FitToCharacters(rt::FormatReal(c.Zmax, 5, 2), 5) + " m)");
    ButtonRootzoneExpansion.Visible = !constant;
    ShapeLZmax.Visible = !constant;
    ShapeZmax.Visible = !constant;
    if (constant) {
        ZminButton.Visible = false;
        ShapeRootButton.Visible = false;
    }
    // A maximum depth reached at or after maturity fills the whole chart. PeriodMarkWidth is thus
    // called only with a period shorter than the cycle.
    ShapeZmax.Width = c.DaysToMaxRootDepth < c.DaysToMaturity
                          ? PeriodMarkWidth(c.DaysToMaxRootDepth, c.DaysToMaturity, ChartRoot.Width)
                          : ChartRoot.Width;
    // The vertical line stands on the last pixel of the bar: with the chart at 80 and a bar of
    // 400, at 479. The lower bound of 0 keeps it from falling left of the chart when the bar has
    // no width.
    ShapeLZmax.Left = ChartRoot.Left + std::max(ShapeZmax.Width - 1, 0);
    // The same starting depth as in the mean rate: 70 % of a Zmin of 0.30 shows as 0.21 m.
    LabelZminStart.SetCaption(N(ProgramSettings.RootStartDepthPercent) +
                              LangText(" % of Zmin (", " % de Zmin (") +
                              R(c.Zmin * ProgramSettings.RootStartDepthPercent / 100.0, 6, 2) + " m)");
    LabelZrNbis.SetCaption(LangText("Shape factor of the crop: ", "Facteur de forme de la culture: ") +
                           LabelZrN.Caption());
    LabelD0.SetCaption(LangText("from the minimum depth ", "de la profondeur minimale ") + R(c.Zmin, 6, 2) +
                       " m");
    LabelD4.SetCaption(LangText("to the maximum depth ", "à la profondeur maximale ") + R(c.Zmax, 6, 2) +
                       " m");
    LabelTZmaxbis.SetCaption(LangText("reached after", "atteinte après") + LabelTZmax.Caption());
    PlaceRestrictiveLayers();
    // Horizons that slow the roots, and a profile that stops them above Zmax.
    bool restricted = false;
    // Starts at Zmax, so that without a slowing horizon there is nothing to compare; the
    // restricted depth is worked out only when a horizon has a penetrability below 100.
    double reach = c.Zmax;
    for (int i = 0; i < SoilProfile.HorizonCount; ++i)
        if (SoilHorizons[i].Penetrability < 100) restricted = true;
    if (restricted) RestrictedRootingDepth(SoilProfile.HorizonCount, SoilHorizons, reach, c.Zmax);
    const double allowed = SoilProfile.ProfileRootLimit;
    // Both tests are made in whole millimetres, so a tiny difference does not raise the warning:
    // with a Zmax of 1.0 m, a limit of 0.9996 m rounds to 1000 as well and counts as no limit.
    const bool limited = (restricted && rt::Round(1000 * c.Zmax) > rt::Round(1000 * reach)) ||
                         rt::Round(1000 * c.Zmax) > rt::Round(1000 * allowed);
    PanelSLrestrictedBis.Visible = limited;
    if (limited) {
        const double depth = rt::Round(1000 * c.Zmax) > rt::Round(1000 * allowed) ? allowed : reach;
        LabelZrLimited.SetCaption(" " + R(depth, 6, 2) + LangText(" meter ", " mètre "));
    }
    // The extraction page says when the profile itself holds the roots above Zmax.
    PanelSLrestrictedTris.Visible = rt::Round(1000 * c.Zmax) > rt::Round(1000 * allowed);
    MarkRootZoneLimit(RefZone(), allowed, c.Zmax);
}

// Walks down the profile with the depth of the current horizon in top and turns each horizon with
// a penetrability below 100 into a hatched rectangle. The depth axis is the one FillRoots labels,
// so the rectangles agree with the figures beside the chart.
void TCropDisplayBase::PlaceRestrictiveLayers() {
    const double axis = 0.2 * DepthAxisSteps(crop_.Zmax);
    const int H = ChartRoot.Height, bottom = ChartRoot.Top + H;
    // Shapes of an earlier soil would otherwise stay on the chart, as the loop below only ever
    // shows them.
    for (ui::Shape& sl : ShapeSL)
        sl.Visible = false;
    double top = 0;
    for (int i = 0; i < SoilProfile.HorizonCount; ++i) {
        const rep_SoilHorizon& h = SoilHorizons[i];
        if (h.Penetrability < 100) {
            // A shape belongs to the horizon of the same index; the cap keeps the index at 4 at
            // most.
            ui::Shape& sl = ShapeSL[std::min(i, 4)];
            // On an axis of 1.2 m and a chart 240 high from 200, a horizon that starts at 0.6 m
            // gets 0.6 / 1.2 * 240 + 200 = 320.
            sl.Top = RoundInt(top / axis * H) + ChartRoot.Top;
            // A horizon that starts at or below the end of the axis has no room and stays hidden.
            if (sl.Top < bottom) {
                const bool last = i == SoilProfile.HorizonCount - 1;
                // The last horizon is taken to go on below the profile: it asks for the full chart
                // height and is cut at the bottom edge. From 320 with the bottom at 440 that
                // leaves 120, where a thickness of 0.4 m in an upper horizon would give 80.
                sl.Height = std::min(last ? H : RoundInt(H * h.Thickness / axis), bottom - sl.Top);
                sl.Visible = true;
            }
        }
        // Added for the horizons that do not slow the roots too, or those below them would be
        // drawn too high.
        top += h.Thickness;
    }
    // The legend follows the shapes really shown, so a slowing horizon below the axis does not
    // bring it up.
    PanelSLrestricted.Visible =
        std::any_of(ShapeSL.begin(), ShapeSL.end(), [](const ui::Shape& sl) { return sl.Visible; });
}
