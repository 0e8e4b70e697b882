// The water stress page of the crop characteristics displays: the thresholds and shapes of the Ks curves of
// canopy expansion, stomatal closure and early senescence, the aeration stress near saturation, and for an
// annual crop the effects of water stress on the harvest index before, during and after flowering.
#include "core/CropResponse.h"
#include "core/Global.h"
#include "crop_annual/CropDisplayTexts.h"
#include "crop_annual/windows/CropDisplay.h"
#include "crop_annual/windows/CropDisplayShared.h"
#include "crop_tools/windows/CropPlots.h"

#include <algorithm>
#include <utility>

using namespace crop_display;

using namespace crop_display_window;

// Draws the Ks curves with their thresholds and turns the harvest index settings of the crop into
// charts, gauges and pictures. LayoutWaterStress gives the charts their places first, because the
// threshold lines, the bars and many labels are positioned from them. FillWaterStress then moves
// those marks to the values of crop_ and, for a crop that is not perennial, goes on to
// FillHarvestIndexStress. Relative depletions are placed as fractions of a chart's width, and a
// negative threshold hides its mark. A coefficient of -9 stands for an effect that is not
// considered.
void TCropDisplayBase::LayoutWaterStress() {
    Say(TabSheetStress, " Water ", "Eau ");
    Say(LeafExpSheet, " Canopy expansion   ", " Expansion CC ");
    Say(StomataSheet, " Stomatal closure  ", " Fermeture des stomates ");
    Say(SenescenceSheet, " Early canopy senescence  ", " Sénescence précoce ");
    Say(AerationSheet, " Aeration stress  ", " Stress d'aération");
    Say(HISheet, " Harvest Index  ", " Indice de Récolte ");
    Say(PolinationWSTabSheet, " During flowering  ", " Pendant Floraison ");
    Say(DuringFlorTabSheet, " During yield formation  ", " Pendant la formation du rendement ");
    Say(CombinedHITabSheet, " Overview  ", " Synopsis ");
    AdjustmentpBox.SetBounds(0, 6, 700, 24);
    AdjustmentpBox.BevelOuter = ui::bvNone;
    Title(AdjustmentpBox, 16, 6, "Adjustment of the thresholds to ETo:", "Ajustement des seuils à ETo:");
    LabelAdjETo.SetBounds(330, 6, 0, 0);
    WSPageControl.SetBounds(8, 36, InnerWidth, InnerHeight() - 28);
    // The layout shared by three pages. Height 40 is left free between the two rows for the lower
    // threshold, which the canopy expansion page alone adds.
    auto thresholds = [&](ui::TabSheet& sheet, ui::Label& upper, ui::Label& shape, ui::Label& cls,
                          ui::Image& img) {
        Row(sheet, 16, "Upper threshold (p):", "Seuil supérieur (p):", upper, 300);
        Row(sheet, 64, "Shape factor of the Ks curve:", "Facteur de forme de la courbe Ks:", shape, 300);
        cls.SetBounds(16, 92, 0, 0);
        cls.Font.Style = ui::fsBold;
        img.SetBounds(480, 16, 420, 340);
    };
    thresholds(LeafExpSheet, LabelpLeafdefUL, LabelShapeLeaf, LabelLeafExpansion, StressLeafImage);
    // The depletion thresholds as lines across their Ks curves.
    const std::pair<ui::Shape*, ui::Image*> thresholdLines[] = {
        {&ShapeLeafLineU, &StressLeafImage},
        {&ShapeLeafLineL, &StressLeafImage},
        {&ShapeRAWLine, &SressStomataImage},
        {&ShapeSenesLine, &StressSenesImage},
        {&ShapePollinationLine, &StressPollinationImage}};
    Row(LeafExpSheet, 40, "Lower threshold (p):", "Seuil inférieur (p):", LabelpLeafdefLL, 300);
    thresholds(StomataSheet, Labelpdef, LabelShapeStom, LabelClassBox, SressStomataImage);
    thresholds(SenescenceSheet, LabelpSenescence, LabelShapeSen, LabelClassSenescence, StressSenesImage);
    LabelWat49.SetBounds(16, 130, 0, 0);
    Row(AerationSheet, 16,
        "Anaerobiotic point (below saturation):", "Point d'anaérobiose (sous saturation):", LabelAnaero, 330);
    LabelAeraClass.SetBounds(16, 44, 0, 0);
    LabelAeraClass.Font.Style = ui::fsBold;
    DeficientPanel.SetBounds(16, 76, 400, 40);
    LabelDeficient.SetBounds(8, 10, 0, 0);
    Say(LabelDeficient, "Deficient aeration near saturation", "Aération déficiente près de la saturation");
    ChartAero.SetBounds(480, 16, 420, 300);
    Title(AerationSheet, 16, 136,
          "Soil water below saturation (vol %):", "Eau du sol sous la saturation (vol %):");
    // Ten pixels for each vol % over a range of 30, plus one for the zero pixel: 301.
    // FillWaterStress uses the same factor of 10.
    ShapeSatScale.SetBounds(AerationScaleLeft, 160, 301, 12);
    Mark(ShapeSatScale, ui::clSilver);
    ShapeWaterlogging.SetBounds(AerationScaleLeft, 160, 1, 12);
    Mark(ShapeWaterlogging, ui::clBlue);
    ShapeAnaero.SetBounds(AerationScaleLeft, 154, 2, 24);
    Mark(ShapeAnaero, ui::clRed);
    LabelSatScale0.SetBounds(AerationScaleLeft - 30, 158, 0, 0);
    LabelSatScale0.SetCaption("SAT");
    LabelSatScale30.SetBounds(AerationScaleLeft + 308, 158, 0, 0);
    LabelSatScale30.SetCaption("-30");
    HIPageControl.SetBounds(8, 8, InnerWidth - 16, InnerHeight() - 80);
    Row(BeforeFlorTabSheet, 16, "Possible increase of HI:", "Augmentation possible de HI:", LabelHIadd, 300);
    LabelHIIncrease.SetBounds(380, 16, 0, 0);
    // The chart of the HI factor over the relative biomass at flowering (0 to 100 %), the increase on
    // a scale of 0 to 20 % to its right.
    ChartHIante.SetBounds(60, 80, 760, 240);
    LabelAnteY20.SetBounds(16, 74, 0, 0);
    LabelAnteY20.SetCaption("+20 %");
    LabelAnteY0.SetBounds(16, 310, 0, 0);
    LabelAnteY0.SetCaption(" +0 %");
    LabelAnteX0.SetBounds(56, 324, 0, 0);
    LabelAnteX0.SetCaption("0 %");
    LabelAnteX100.SetBounds(800, 324, 0, 0);
    LabelAnteX100.SetCaption("100 %");
    LabelHIincr1.AutoSize = false;
    LabelHIincr1.Alignment = ui::taRightJustify;
    LabelHIincr1.SetBounds(560, 60, 260, 14);
    LabelAnteAxisX.SetBounds(300, 324, 0, 0);
    Say(LabelAnteAxisX, "relative biomass at flowering (% of potential)",
        "biomasse relative à la floraison (% du potentiel)");
    // Width 0 for now; FillHarvestIndexStress gives the bar its length and aligns its right end
    // with the chart.
    ShapeRini.SetBounds(60, 344, 0, 6);
    Mark(ShapeRini, ui::clBlue);
    LabelRini.AutoSize = false;
    LabelRini.Alignment = ui::taRightJustify;
    LabelRini.SetBounds(60, 340, 0, 14);
    ShapeRange.SetBounds(60, 80, 0, 2);
    Mark(ShapeRange, ui::clNavy);
    ShapeRange.Pen.Style = ui::psDot;
    ShapeTop.SetBounds(60, 80, 2, 240);
    Mark(ShapeTop, ui::clRed);
    ShapeLHItop.SetBounds(ChartHIante.Left + ChartHIante.Width, 80, 24, 2);
    Mark(ShapeLHItop, ui::clRed);
    ShapeHIRange.SetBounds(ChartHIante.Left + ChartHIante.Width + 8, 80, 8, 0);
    Mark(ShapeHIRange, ui::clRed);
    LabelHIadjTitle.SetBounds(ChartHIante.Left + ChartHIante.Width + 28, 66, 0, 0);
    LabelHIadjTitle.Font.Color = ui::clRed;
    Say(LabelHIadjTitle, "adjusted HI", "HI ajusté");
    HIadjLabel.SetBounds(ChartHIante.Left + ChartHIante.Width + 28, 80, 0, 0);
    HIadjLabel.Font.Color = ui::clRed;
    Row(PolinationWSTabSheet, 16, "Upper threshold (p):", "Seuil supérieur (p):", LabelpPollination, 300);
    LabelPollinationClass.SetBounds(16, 44, 0, 0);
    LabelPollinationClass.Font.Style = ui::fsBold;
    StressPollinationImage.SetBounds(480, 16, 400, 300);
    // Placed after the last of the charts, StressPollinationImage, has its bounds, because each
    // line copies the top and height of its chart. FillWaterStress later changes the horizontal
    // place and the width.
    for (const auto& [line, chart] : thresholdLines) {
        line->SetBounds(chart->Left, chart->Top, 2, chart->Height);
        Mark(*line, ui::clNavy);
    }
    // Under each curve, bars from no depletion: up to the curve's own threshold and, to compare with, up
    // to stomatal closure.
    struct ThresholdBars {
        ui::TabSheet* Sheet;
        ui::Image* Chart;
        ui::Shape *Own, *RAW;
    };
    const ThresholdBars bars[] = {
        {&LeafExpSheet, &StressLeafImage, &ShapeLeaf, &ShapeRAW1},
        {&StomataSheet, &SressStomataImage, &ShapeRAW, &ShapeRAW2},
        {&SenescenceSheet, &StressSenesImage, &ShapeSenes, &ShapeRAW3},
        {&PolinationWSTabSheet, &StressPollinationImage, &ShapePollination, &ShapeRAW4}};
    for (const ThresholdBars& b : bars) {
        // Taken from the chart's own height, since the pollination chart is lower than the others:
        // its bars start at 16 + 300 + 8 = 324, those of the other pages at 364.
        const int top = b.Chart->Top + b.Chart->Height + 8;
        b.Own->SetBounds(b.Chart->Left, top, 1, 10);
        Mark(*b.Own, ui::clNavy);
        Title(*b.Sheet, 250, top - 2, "depletion up to the threshold", "épuisement jusqu'au seuil");
        b.RAW->SetBounds(b.Chart->Left, top + 18, 1, 10);
        Mark(*b.RAW, ui::clTeal);
        Title(*b.Sheet, 250, top + 16, "readily available water (RAW)", "eau facilement utilisable (RAW)");
    }
    Row(DuringFlorTabSheet, 16, "Positive effect (restricted leaf expansion):",
        "Effet positif (expansion foliaire limitée):", LabelClassveg, 380);
    GaugeVeg.SetBounds(540, 14, 300, 20);
    GaugeVeg.ForeColor = ui::clGreen;
    Row(DuringFlorTabSheet, 44,
        "Negative effect (stomatal closure):", "Effet négatif (fermeture stomatale):", LabelClassSto, 380);
    GaugeSto.SetBounds(540, 42, 300, 20);
    GaugeSto.ForeColor = ui::clRed;
    // The vertical scale of the chart: its top, and HIo level with its red line.
    for (ui::Label* l : {&LabelHImax, &LabelHIoNr}) {
        l->AutoSize = false;
        l->Alignment = ui::taRightJustify;
    }
    LabelHImax.SetBounds(240, 70, 76, 14);
    LabelHIoNr.SetBounds(240, 76, 76, 14);
    LabelHIoNr.Font.Color = ui::clRed;
    LabelHioText.SetBounds(200, 76, 0, 0);
    LabelHioText.Font.Color = ui::clRed;
    LabelHioText.SetCaption("HIo");
    LabelHIoNr.Visible = false; // placed, and shown, with the chart
    LabelHioText.Visible = false;
    ImageHIadj.SetBounds(320, 76, 560, 270);
    // As wide as the chart and 2 pixels high; FillHarvestIndexStress moves it to the level of HIo
    // once the scale of the chart is known.
    ShapeHIo.SetBounds(320, 76, 560, 2);
    Mark(ShapeHIo, ui::clRed);
    Title(DuringFlorTabSheet, 16, 358, "Potential vegetative growth:", "Croissance végétative potentielle:");
    ChartFlowering.SetBounds(320, 356, 560, 20);
    LabelMH9.SetBounds(ChartFlowering.Left + ChartFlowering.Width - 200, 378, 200, 18);
    LabelMH9.AutoSize = false;
    LabelMH9.Alignment = ui::taRightJustify;
    ShapePotVeg.SetBounds(320, 352, 1, 8);
    Mark(ShapePotVeg, ui::clGreen);
    LabelCBTitle.SetBounds(16, 16, 0, 0);
    LabelCB.SetBounds(300, 16, 0, 0);
    LabelPol1.SetBounds(16, 44, 0, 0);
    Say(LabelPol1, "During flowering (pollination):", "Pendant floraison (pollinisation):");
    ShapePol1.SetBounds(16, 39, 900, 1);
    ShapePol2.SetBounds(16, 65, 900, 1);
    for (ui::Shape* s : {&ShapePol1, &ShapePol2})
        Mark(*s, ui::clSilver);
    LabelPol2.SetBounds(672, 44, 0, 0);
    Say(LabelPol2, "fewer fruits", "moins de fruits");
    LabelPol3.SetBounds(16, 196, 0, 0);
    LabelPol3.Font.Color = ui::clGray;
    Say(LabelPol3, "Cold and heat stress on pollination: see the Temperature page",
        "Stress du froid et de chaleur sur la pollinisation: voir la page Température");
    LabelCP.SetBounds(300, 44, 0, 0);
    Row(CombinedHITabSheet, 72,
        "Yield formation, leaf expansion:", "Formation, expansion foliaire:", LabelCAP, 300);
    LabelClassHIleaf.SetBounds(640, 72, 0, 0);
    Row(CombinedHITabSheet, 100,
        "Yield formation, stomatal closure:", "Formation, fermeture stomatale:", LabelCAM, 300);
    LabelHIClassStomClosure.SetBounds(640, 100, 0, 0);
    Row(CombinedHITabSheet, 136,
        "Allowable maximum increase of HI:", "Augmentation maximale de HI:", LabelHIincr, 300);
    Title(CombinedHITabSheet, 16, 160, "by water stress before", "par stress hydrique avant");
    LabelHIincr2.SetBounds(300, 160, 0, 0);
    // The pictures of the effects, drawn once: each row shows one of its two.
    for (auto [image, top] : {std::pair{&ImageAB, 12},
                              {&ImageXB, 12},
                              {&ImageAD, 40},
                              {&ImageAA1, 68},
                              {&ImageXA1, 68},
                              {&ImageAA2, 96},
                              {&ImageXA2, 96}})
        image->SetBounds(612, top, 20, 20);
    crop_plots::DrawEffectArrow(ImageAB, true, ui::clGreen);
    crop_plots::DrawEffectArrow(ImageAD, false, ui::clRed);
    crop_plots::DrawNotConsideredCross(ImageXB);
    crop_plots::DrawEffectArrow(ImageAA1, true, ui::clGreen);
    crop_plots::DrawEffectArrow(ImageAA2, false, ui::clRed);
    crop_plots::DrawNotConsideredCross(ImageXA1);
    crop_plots::DrawNotConsideredCross(ImageXA2);
}

void TCropDisplayBase::WireWaterStress() {
    // Entering the harvest index page leads to its overview, whichever inner page was open before.
    // The box with the ETo adjustment is checked at each change of page.
    WSPageControl.OnChange = [this](ui::Control&) {
        if (WSPageControl.ActivePage() == &HISheet) HIPageControl.SetActivePage(&CombinedHITabSheet);
        ShowThresholdAdjustment();
    };
}

// Aeration and the harvest index have no depletion thresholds that ETo could adjust.
void TCropDisplayBase::ShowThresholdAdjustment() {
    const ui::TabSheet* page = WSPageControl.ActivePage();
    AdjustmentpBox.Visible = page != &AerationSheet && page != &HISheet;
}

void TCropDisplayBase::FillWaterStress() {
    const rep_Crop& c = crop_;
    const int adj = c.PAdjustedToETo ? 1 : 0;
    // The second argument picks the curve: 1 expansion, 2 stomata, 3 senescence, and 4 pollination
    // further down. Every call passes the full set of thresholds, and the shape factor is the one
    // of the curve drawn.
    PlotStressCurves(adj, 1, StressLeafImage, c.PStomataUpper, c.PExpansionUpper, c.PExpansionLower,
                     c.ExpansionStressShape, c.PSenescenceUpper, c.PPollinationUpper);
    PlotStressCurves(adj, 2, SressStomataImage, c.PStomataUpper, c.PExpansionUpper, c.PExpansionLower,
                     c.StomataStressShape, c.PSenescenceUpper, c.PPollinationUpper);
    PlotStressCurves(adj, 3, StressSenesImage, c.PStomataUpper, c.PExpansionUpper, c.PExpansionLower,
                     c.SenescenceStressShape, c.PSenescenceUpper, c.PPollinationUpper);
    Labelpdef.SetCaption(" " + R(c.PStomataUpper, 6, 2));
    auto classInto = [](ui::Label& label, StressCurve curve, double p) {
        // A negative class leaves the caption as it was. The class is returned so that the
        // pollination part can reuse it for the overview page.
        const int cls = WaterStressSensitivity(curve, p);
        if (cls >= 0) label.SetCaption(WaterStressSensitivityText(cls));
        return cls;
    };
    classInto(LabelClassBox, StressCurve::Stomata, c.PStomataUpper);
    LabelpLeafdefUL.SetCaption(" " + R(c.PExpansionUpper, 6, 2) + " ");
    classInto(LabelLeafExpansion, StressCurve::Expansion, c.PExpansionUpper);
    LabelpLeafdefLL.SetCaption(" " + R(c.PExpansionLower, 6, 2) + " ");
    LabelpSenescence.SetCaption(" " + R(c.PSenescenceUpper, 6, 2));
    classInto(LabelClassSenescence, StressCurve::Senescence, c.PSenescenceUpper);
    if (c.DormantEToSum >= 1)
        LabelWat49.SetCaption(LangText("Period ends when the sum of ETo exceeds ",
                                       perennial_
                                           ? "La période termine lorsque la somme de ETo dépasse "
                                           : "La période se termine lorsque la somme de ETo dépasse ") +
                              N(c.DormantEToSum, 6) + " mm");
    else
        LabelWat49.SetCaption(
            LangText("Dormant period not considered", "Période de dormance non considérée"));
    LabelShapeStom.SetCaption(R(c.StomataStressShape, 6, 1));
    LabelShapeLeaf.SetCaption(R(c.ExpansionStressShape, 6, 1));
    LabelShapeSen.SetCaption(R(c.SenescenceStressShape, 6, 1));
    LabelAdjETo.SetCaption(c.PAdjustedToETo ? LangText("Considered", "Ajuster Ks pour ETo")
                                            : LangText("None", "Aucun"));
    // The thresholds on the relative depletion (0 to 1 from left to right) of their charts.
    auto threshold = [](ui::Shape& line, const ui::Image& chart, double p) {
        // A negative p hides the line. The clamp still gives it a valid position, and PlaceOnChart
        // keeps it within the chart at p = 1.
        line.Visible = p >= 0;
        PlaceOnChart(line, chart, AxisPixel(std::clamp(p, 0.0, 1.0), 1.0, chart.Width), 2);
    };
    threshold(ShapeLeafLineU, StressLeafImage, c.PExpansionUpper);
    threshold(ShapeLeafLineL, StressLeafImage, c.PExpansionLower);
    threshold(ShapeRAWLine, SressStomataImage, c.PStomataUpper);
    threshold(ShapeSenesLine, StressSenesImage, c.PSenescenceUpper);
    threshold(ShapePollinationLine, StressPollinationImage, c.PPollinationUpper);
    auto bar = [](ui::Shape& bar, const ui::Image& chart, double p) {
        // The extra pixel makes the bar include the pixel of the threshold, so a p of 0 still
        // gives a bar 1 pixel wide.
        bar.Visible = p >= 0;
        PlaceOnChart(bar, chart, 0, AxisPixel(std::clamp(p, 0.0, 1.0), 1.0, chart.Width) + 1);
    };
    bar(ShapeLeaf, StressLeafImage, c.PExpansionUpper);
    bar(ShapeRAW, SressStomataImage, c.PStomataUpper);
    bar(ShapeSenes, StressSenesImage, c.PSenescenceUpper);
    bar(ShapePollination, StressPollinationImage, c.PPollinationUpper);
    // The second bar of each page has the same stomatal threshold everywhere, for comparison. On
    // the stomata page it is as long as the first.
    bar(ShapeRAW1, StressLeafImage, c.PStomataUpper);
    bar(ShapeRAW2, SressStomataImage, c.PStomataUpper);
    bar(ShapeRAW3, StressSenesImage, c.PStomataUpper);
    bar(ShapeRAW4, StressPollinationImage, c.PStomataUpper);
    LabelAnaero.SetCaption(N(c.AnaerobicPoint, 4) + " vol %");
    DeficientPanel.Visible = c.AnaerobicPoint >= 1;
    // From here on this number hides the text function N within the method, so the caption of
    // LabelAnaero has to be written before it. A value of 5 gives a bar of 51 pixels and puts the
    // mark 50 pixels from the start of the scale.
    const int N = std::clamp(c.AnaerobicPoint, 0, 30);
    ShapeWaterlogging.Width = 10 * N + 1;
    ShapeAnaero.Left = ShapeSatScale.Left + 10 * N;
    PlotAerationStress(ChartAero, c.AnaerobicPoint);
    LabelAeraClass.SetCaption(AerationClass(c.AnaerobicPoint));
    if (!perennial_) {
        // The first argument is 0, so the pollination curve is drawn without the ETo adjustment
        // even when the crop has it on.
        PlotStressCurves(0, 4, StressPollinationImage, c.PStomataUpper, c.PExpansionUpper, c.PExpansionLower,
                         c.SenescenceStressShape, c.PSenescenceUpper, c.PPollinationUpper);
        LabelpPollination.SetCaption(R(c.PPollinationUpper, 6, 2));
        const int cls = classInto(LabelPollinationClass, StressCurve::Pollination, c.PPollinationUpper);
        if (cls >= 0) LabelCP.SetCaption(PollinationStrengthText(cls));
        const bool flowers = c.CropKind == CropKindFruitGrain;
        // The flowering row of the overview page, with its frame lines and the note on
        // temperature, is for fruit and grain crops. The element type is spelled out because
        // labels, shapes and images have no common type that could be deduced.
        for (ui::Control* p : std::initializer_list<ui::Control*>{&LabelPol1, &LabelCP, &ImageAD, &ShapePol1,
                                                                  &ShapePol2, &LabelPol2, &LabelPol3})
            p->Visible = flowers;
        FillHarvestIndexStress();
    }
}

// Fills the harvest index pages: first the effect before flowering, then the overview, and last
// the yield formation, which applies to two kinds of crop. The order matters in the first part,
// where each mark is placed from the one set before it.
void TCropDisplayBase::FillHarvestIndexStress() {
    const rep_Crop& c = crop_;
    const int inc = c.HIIncreaseBeforeFlowering;
    LabelHIIncrease.SetCaption(HIIncreaseClass(inc));
    LabelCB.SetCaption(HIIncreaseFramed(inc));
    // An increase of 0 or less counts as no effect: the cross replaces the arrow, and the marks of
    // the range are hidden further down.
    ImageXB.Visible = inc <= 0;
    ImageAB.Visible = !ImageXB.Visible;
    LabelHIadd.SetCaption(N(inc) + " %");
    // The increase is relative to HIo, not added in points: a HIo of 50 with 10 % becomes 55
    // before HarvestIndexOfYield is applied.
    HIadjLabel.SetCaption(rt::FormatReal(HarvestIndexOfYield(c.HIo * (1 + inc / 100.0)), 3, 0) + " %");
    // The width of the range as a fraction of the axis, counted back from 100 %. With r = 0.4 the
    // caption says from 60 %, and on 760 pixels the bar is 304 + 2 = 306 wide and starts at 514.
    const double r = HIIncreaseRange(inc);
    LabelRini.SetCaption(LangText("from ", "de ") + N(RoundInt(100 - 100 * r), 6) + " %");
    ShapeRini.Width = std::clamp(RoundInt(ChartHIante.Width * r) + 2, 2, ChartHIante.Width);
    ShapeRini.Left = ChartHIante.Left + ChartHIante.Width - ShapeRini.Width;
    // The label ends 5 pixels before the bar. When the bar fills the chart no room is left, and
    // the maximum keeps the width from going negative.
    LabelRini.SetBounds(ChartHIante.Left, LabelRini.Top, std::max(ShapeRini.Left - 5 - ChartHIante.Left, 0),
                        14);
    ShapeRange.SetBounds(ShapeRini.Left, ChartHIante.Top, ShapeRini.Width, 2);
    // The line stands two thirds of the way into the range, which is 1 - r / 3 of the width: for r
    // = 0.4 at 0.867, pixel 659 of 760.
    ShapeTop.Left = ChartHIante.Left + RoundInt((1 - r + 2.0 / 3.0 * r) * ChartHIante.Width);
    ShapeTop.Visible = inc > 0;
    ShapeRange.Visible = inc > 0;
    // The increase on the scale of 0 to 20 % beside the chart, the adjusted HI just above it.
    const int H = ChartHIante.Height, bottom = ChartHIante.Top + H;
    // An increase of 10 is half the scale, 120 of 240 pixels, so the top lies at 320 - 120 = 200.
    // The clamp keeps larger values at the top of the chart.
    const int top = bottom - RoundInt(std::clamp(inc, 0, 20) / 20.0 * H);
    ShapeLHItop.Top = top;
    ShapeHIRange.SetBounds(ShapeHIRange.Left, top, ShapeHIRange.Width, bottom - top);
    // The label sits 2 pixels above the mark and the title 14 above the label. Neither goes above
    // the edge of the page.
    HIadjLabel.Top = std::max(top - HIadjLabel.Height - 2, 0);
    LabelHIadjTitle.Top = std::max(HIadjLabel.Top - 14, 0);
    ui::Image& im = ChartHIante;
    crop_plots::SilverBackground(im, im.Width, im.Height);
    im.Canvas.Pen.Color = ui::clNavy;
    im.Canvas.Brush.Color = ui::clBlue;
    // One column for each percent of relative biomass. Both edges are rounded by the same formula,
    // so a column starts where the last one ended: 0 to 8, then 8 to 15.
    for (int i = 1; i <= 100; ++i) {
        const double f = HIFactorBeforeFlowering(inc, i / 100.0, r);
        const int x0 = RoundInt((i - 1) * im.Width / 100.0), x1 = RoundInt(i * im.Width / 100.0);
        // A factor of 1.2 is the top of the image and 1.0 its bottom: 1.1 gives 120 of 240 pixels.
        // A factor of 1 or less has no height and is skipped. This top counts within the image and
        // hides the outer one, which counts within the page.
        const int top = RoundInt((1.2 - f) * im.Height / 0.2);
        if (top < im.Height) im.Canvas.Rectangle(x0, top, x1, im.Height);
    }
    const int a = HILeafExpansionClass(c.HIRestrictedGrowthCoeff),
              b = HIStomatalClass(c.HIStomatalClosureCoeff);
    LabelClassHIleaf.SetCaption(HIEffectWord(a));
    LabelCAP.SetCaption(HIEffectFramed(a, false));
    LabelHIClassStomClosure.SetCaption(HIEffectWord(b));
    LabelCAM.SetCaption(HIEffectFramed(b, true));
    // The coefficients are real numbers, so they are rounded before the comparison with -9. Each
    // flag then chooses between arrow and cross.
    const bool noLeaf = rt::Round(c.HIRestrictedGrowthCoeff) == -9,
               noStomata = rt::Round(c.HIStomatalClosureCoeff) == -9;
    ImageAA1.Visible = !noLeaf;
    ImageXA1.Visible = noLeaf;
    ImageAA2.Visible = !noStomata;
    ImageXA2.Visible = noStomata;
    LabelHIincr.SetCaption(N(c.HIAllowableIncrease, 4) + " %");
    // Water stress during yield formation.
    if (c.CropKind != CropKindFruitGrain && c.CropKind != CropKindRootTuber) return;
    // Only fruit or grain and root or tuber crops come this far. A negative length counts as 0,
    // which the tests below treat as no yield formation.
    const int build = std::max(c.HIBuildUpDays, 0);
    // The days of vegetative growth that remain after flowering starts. With determinancy it is
    // half the flowering, 10 days out of 20; otherwise it lasts until senescence starts, and at
    // least 0 days.
    int V = c.FloweringDeterminancy ? RoundInt(c.FloweringDays / 2.0)
                                    : std::max(c.DaysToSenescenceStart - c.DaysToFloweringStart, 0);
    // Growth beyond the building up of HI does not count, which also keeps the share P at 100 or
    // less.
    V = std::min(V, build);
    const bool noA = rt::Round(c.HIRestrictedGrowthCoeff) == -9,
               noB = rt::Round(c.HIStomatalClosureCoeff) == -9;
    // Hiding the gauge for a build of 0 also keeps that case out of the branch that divides by
    // build.
    GaugeVeg.Visible = !(noA || build == 0);
    if (!GaugeVeg.Visible) {
        LabelClassveg.SetCaption(LangText("none", "non"));
    } else if (noB) {
        // Without the stomatal effect the share of days is not worked out and the positive effect
        // is shown as total.
        GaugeVeg.SetProgress(100);
        LabelClassveg.SetCaption("total");
    } else {
        // The share of the HI build-up during which leaves can still grow: 10 of 40 days give 25,
        // called small, and 20 of 40 give 50, called moderate. The class is chosen on the
        // unrounded share.
        const double P = 100.0 * V / build;
        GaugeVeg.SetProgress(RoundInt(P));
        const std::string p = R(P, 6, 0);
        if (P <= 29)
            LabelClassveg.SetCaption(LangText("small (", "petit (") + p + " %)");
        else if (P <= 65)
            LabelClassveg.SetCaption(LangText("moderate (", "modéré (") + p + " %)");
        else if (P <= 98)
            LabelClassveg.SetCaption(LangText("strong (", "fort (") + p + " %)");
        else
            LabelClassveg.SetCaption("total (" + p + " %)  ");
    }
    // The negative effect is not limited to a part of the period, so its gauge is either full or
    // hidden.
    GaugeSto.Visible = !(noB || build == 0);
    LabelClassSto.SetCaption(!GaugeSto.Visible ? LangText("none", "non") : noA ? "total" : "total (100 %)");
    if (GaugeSto.Visible) GaugeSto.SetProgress(100);
    PlotTimeAxis(ChartFlowering, c.DaysToMaturity);
    // The bar runs from the start of the cycle to the end of vegetative growth on the same scale
    // as ChartFlowering, and it keeps at least 1 pixel.
    ShapePotVeg.Width =
        std::max(1, StageBarWidth(c.DaysToFloweringStart + V, c.DaysToMaturity, ChartFlowering.Width));
    // T becomes the top of the chart's vertical scale, so the plot has to come before the marks of
    // HIo are placed. If it stays 0, the line and its labels are hidden and the division by T is
    // skipped.
    double T = 0;
    PlotHIAdjustment(ImageHIadj, V, build, c.PStomataUpper, c.PExpansionUpper, c.PExpansionLower,
                     c.ExpansionStressShape, c.StomataStressShape, c.HIo, c.HIRestrictedGrowthCoeff,
                     c.HIStomatalClosureCoeff, T);
    LabelHIoNr.SetCaption(R(c.HIo, 6, 1) + " % ");
    ShapeHIo.Visible = T > 0;
    if (T > 0)
        ShapeHIo.Top = ImageHIadj.Top + std::clamp(RoundInt((T - c.HIo) * ImageHIadj.Height / T), 0,
                                                   ImageHIadj.Height - ShapeHIo.Height);
    // Both labels are centred on the red line. With T = 60 and HIo = 50 the line lies 10 * 270 /
    // 60 = 45 pixels down, at 121, and a label 14 high starts at 115.
    for (ui::Label* l : {&LabelHIoNr, &LabelHioText}) {
        l->Visible = ShapeHIo.Visible;
        l->Top = ShapeHIo.Top + ShapeHIo.Height / 2 - l->Height / 2;
    }
    // The top label covers 70 to 84. With T = 60, a HIo of 50 puts its number at 115 and both
    // show; a HIo of 58 puts it at 79, and the top label gives way.
    LabelHImax.SetCaption(R(T, 6, 1) + " % ");
    // HIo at or near the top of the scale names the top itself.
    LabelHImax.Visible = !LabelHIoNr.Visible || LabelHIoNr.Top >= LabelHImax.Top + LabelHImax.Height;
}
