// The temperature stress page of the crop characteristics displays: the temperatures of crop development,
// the cold stress on crop transpiration over the record or the cycle, and for an annual crop the cold and
// heat stress on pollination.
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/TempProcessing.h"
#include "crop_annual/CropDisplayTexts.h"
#include "crop_annual/windows/CropDisplay.h"
#include "crop_annual/windows/CropDisplayShared.h"
#include "crop_tools/windows/CropPlots.h"

#include <array>

using namespace crop_display;

using namespace crop_display_window;

namespace {
// Lays out, wires and fills the temperature pages, using -9 as the mark of a stress that is not
// considered. FillTemperatureStress writes the captions and the Ks curves from crop_, while
// ShowTranspirationColdStressChart draws the daily chart by itself and runs again whenever a range
// radio button is clicked. That chart moves with the presence of a temperature file, so everything
// below it is placed anew from its top at each drawing. The offsets used there repeat those of
// LayoutTemperatureStress and have to be changed together with them.
constexpr int ColdStressChartTop = 56;
// The top used when there is no temperature file. The other value leaves room for the two radio
// buttons, which end at 50; this one moves the chart up into their place.
constexpr int ColdStressChartTopWithoutRadios = 8;
} // namespace

void TCropDisplayBase::LayoutTemperatureStress() {
    Say(TabSheetStressTemp, " Temperature ", "Température ");
    Say(CropTempTabSheet, " Crop development  ", " Développement de la couverture végétale ");
    Say(TranspTabSheet, " Crop transpiration  ", " Transpiration de la culture  ");
    Say(HITSTabSheet, " Pollination ", " Pollinisation ");
    Say(TabSheetKsCurveTransp, " Ks curve  ", " Courbe de Ks  ");
    Say(TabSheetColdStressTransp, " Cold stress affecting crop transpiration  ",
        " Stress du froid affectant la transpiration  ");
    TSPageControl.SetBounds(8, 8, InnerWidth, InnerHeight());
    Row(CropTempTabSheet, 16, "Base temperature:", "Température de base:", LabelTbasebis, 300);
    Row(CropTempTabSheet, 40, "Upper temperature:", "Température supérieure:", LabelTxbis, 300);
    Row(CropTempTabSheet, 64,
        "Growing degrees of a day at the defaults:", "Degrés d'un jour par défaut:", GDDLabel2, 300);
    // The source of the temperatures, under what each page shows.
    auto source = [this](ui::Panel& noFile, ui::Label& noFileText, std::array<ui::Label*, 3> defaults,
                         ui::Panel& file, std::array<ui::Label*, 3> record, int top) {
        // Both panels get the same bounds, since they are alternatives for one spot: default
        // temperatures or the file with its period.
        for (ui::Panel* p : {&noFile, &file}) {
            p->SetBounds(16, top, 600, 64);
            p->BevelOuter = ui::bvNone;
        }
        noFileText.SetBounds(0, 4, 0, 0);
        Say(noFileText, "No temperature file: default air temperatures",
            "Pas de fichier de température: températures par défaut");
        // An entry may be null: the development page has no third label here, as its growing
        // degrees stand in a row of their own. The labels go to 0, 150 and 300.
        for (int i = 0; i < 3; ++i)
            if (defaults[i]) defaults[i]->SetBounds(i == 2 ? 300 : 150 * i, 28, 0, 0);
        Title(file, 0, 4, "Temperature file:", "Fichier de température:");
        record[0]->SetBounds(200, 4, 0, 0);
        record[0]->Font.Style = ui::fsBold;
        record[1]->SetBounds(0, 28, 0, 0);
        record[2]->SetBounds(240, 28, 0, 0);
    };
    source(PanelNoTempFile2, LabelNoTempFile2, {&TMinGSlabel2, &TmaxGSlabel2, nullptr}, PanelTempFile2,
           {&LabelTempFile2, &LabelFromTempFile2, &LabelToTempFile2}, 100);
    // The top of 350 is what ShowTranspirationColdStressChart computes with the radio buttons in
    // place: 8 + 330 + 12.
    source(PanelNoTempFile3, LabelNoTempFile3, {&TMinGSlabel3, &TmaxGSlabel3, &GDDLabel3}, PanelTimeRange2,
           {&LabelTempFile3, &LabelFromTempFile3, &LabelToTempFile3}, 350);
    Row(TranspTabSheet, 16,
        "Cold stress on crop transpiration:", "Stress du froid sur la transpiration:", LabelGDlowOnOff, 330);
    PageControlTempTranspiration.SetBounds(8, 40, InnerWidth - 24, InnerHeight() - 76);
    PanelKsBio.SetBounds(16, 8, 430, 330);
    Title(PanelKsBio, 8, 8,
          "Growing degrees for full transpiration:", "Degrés pour une transpiration complète:");
    LabelGDbioLow.SetBounds(290, 8, 0, 0);
    ChartfGDD.SetBounds(8, 32, 412, 282);
    ShapeGDDup.SetBounds(8, 32, 2, 282);
    Mark(ShapeGDDup, ui::clRed);
    ShapeRed.SetBounds(8, 316, 0, 6);
    Mark(ShapeRed, ui::clRed);
    ShapeGDDup2.SetBounds(8, 314, 8, 10);
    Mark(ShapeGDDup2, ui::clRed, ui::stCircle);
    PanelColdStressTr.SetBounds(16, 8, 460, 330);
    RadioRangeFile2.SetBounds(8, 8, 440, 20);
    RadioRangeCycle2.SetBounds(8, 30, 440, 20);
    ChartColdStress.SetBounds(8, ColdStressChartTop, 444, 220);
    ShapeCycle2.SetBounds(8, 277, 444, 5);
    Mark(ShapeCycle2, ui::clGreen);
    // The ticks stand on the first and the last pixel of the chart, 8 and 451.
    // ShowTranspirationColdStressChart measures the cycle bar from the distance between them.
    ShapeRefL11.SetBounds(8, 277, 1, 8);
    ShapeRefLnn.SetBounds(8 + 444 - 1, 277, 1, 8);
    Mark(ShapeRefL11, ui::clBlack);
    Mark(ShapeRefLnn, ui::clBlack);
    LabelTemp1bis.SetBounds(8, 290, 0, 0);
    LabelTempNbis.SetBounds(252, 290, 200, 18);
    LabelTempNbis.AutoSize = false;
    LabelTempNbis.Alignment = ui::taRightJustify;
    LabelNoColdTranpStress.SetBounds(8, 308, 0, 0);
    Say(LabelNoColdTranpStress, "No cold stress on transpiration in the period",
        "Pas de stress du froid sur la transpiration");
    Row(HITSTabSheet, 16,
        "Cold stress on pollination:", "Stress du froid sur la pollinisation:", LabelTcoldOnOff, 300);
    PanelKsCold.SetBounds(16, 44, 440, 320);
    LabelTnn.SetBounds(8, 8, 0, 0);
    LabelTcold.SetBounds(340, 8, 0, 0);
    ImageKsCold.SetBounds(8, 32, 424, 280);
    LabelTheatOnOff.SetBounds(780, 16, 0, 0);
    Title(HITSTabSheet, 480, 16, "Heat stress on pollination:", "Stress de chaleur sur la pollinisation:");
    PanelKsHeat.SetBounds(480, 44, 440, 320);
    LabelTheat.SetBounds(8, 8, 0, 0);
    LabelTxx.SetBounds(340, 8, 0, 0);
    ImageKsHeat.SetBounds(8, 32, 424, 280);
    Say(RadioRangeFile2, RangeOfFileEn, RangeOfFileFr);
    Say(RadioRangeCycle2, RangeOfCycleEn, RangeOfCycleFr);
}

void TCropDisplayBase::WireTemperatureStress() {
    // Each visit to the transpiration page starts on its Ks curve, whichever inner page was open
    // before.
    TSPageControl.OnChange = [this](ui::Control&) {
        OkButton.SetFocus();
        if (TSPageControl.ActivePage() == &TranspTabSheet)
            PageControlTempTranspiration.SetActivePage(&TabSheetKsCurveTransp);
    };
    OnClickDo(RadioRangeFile2, [this] { ShowTranspirationColdStressChart(); });
    OnClickDo(RadioRangeCycle2, [this] { ShowTranspirationColdStressChart(); });
}

void TCropDisplayBase::FillTemperatureStress() {
    const rep_Crop& c = crop_;
    // The threshold is a real number, so it is rounded before the comparison with -9.
    const double GD = c.TranspirationGDDMin;
    PanelKsBio.Visible = RoundInt(GD) != -9;
    if (RoundInt(GD) == -9) {
        LabelGDlowOnOff.SetCaption(LangText("Not considered", "Pas considéré"));
    } else {
        LabelGDbioLow.SetCaption(R(GD, 5, 1) + LangText(" °C-day", " °C-jours"));
        LabelGDlowOnOff.SetCaption(LangText("Considered", "Considéré"));
        PlotTranspirationColdStress(ChartfGDD, GD);
        // One pixel position serves all three marks, so they agree: the line on the chart, the bar
        // below it from the left edge to x, and the circle centred on the bar's end.
        const int x = AxisPixel(GD, 20, ChartfGDD.Width);
        PlaceOnChart(ShapeGDDup, ChartfGDD, x, 2);
        ShapeRed.Width = x;
        ShapeGDDup2.Left = ChartfGDD.Left + x - ShapeGDDup2.Width / 2;
    }
    // The transpiration part above is filled for every crop; a perennial crop leaves before the
    // pollination part.
    if (perennial_) return;
    const int Tc = c.PollinationColdLimit, Th = c.PollinationHeatLimit;
    PanelKsCold.Visible = Tc != -9;
    LabelTcoldOnOff.SetCaption(Tc == -9 ? LangText("Not considered", "Pas considéré")
                                        : LangText("Considered", "Considéré"));
    // The curve covers the 5 degrees below the limit: a limit of 8 gives an axis from 3 at the
    // left to 8 at the right.
    if (Tc != -9) {
        LabelTcold.SetCaption(" " + SignedDegrees(Tc) + " °C");
        LabelTnn.SetCaption(SignedDegrees(Tc - 5) + " °C");
        PlotPollinationColdStress(ImageKsCold, Tc - 5, Tc);
    }
    PanelKsHeat.Visible = Th != -9;
    LabelTheatOnOff.SetCaption(Th == -9 ? LangText("Not considered", "Pas considéré")
                                        : LangText("Considered", "Considéré"));
    // Here the 5 degrees lie above the limit, which therefore stands at the left: 35 gives an axis
    // from 35 to 40.
    if (Th != -9) {
        LabelTheat.SetCaption("+" + N(Th) + " °C");
        LabelTxx.SetCaption("+" + N(Th + 5) + " °C");
        PlotPollinationHeatStress(ImageKsHeat, Th + 5, Th);
    }
}

// Draws the daily cold stress over the chosen period, then places the cycle bar under it. It
// leaves at once, with the panel hidden, when the crop has no cold stress threshold.
void TCropDisplayBase::ShowTranspirationColdStressChart() {
    const rep_Crop& c = crop_;
    PanelColdStressTr.Visible = RoundInt(c.TranspirationGDDMin) != -9;
    if (!PanelColdStressTr.Visible) return;
    // Without a temperature file the range radios are hidden and the record left from an earlier file
    // means nothing: the defaults are drawn over the crop's cycle, the chart in the radios' room.
    const bool none = NoTemperatureFile();
    // Both ends are included, hence the minus one: a crop of 100 days that starts on day 1000 ends
    // on day 1099.
    int first = c.FirstCropDay, last = c.FirstCropDay + c.DaysToMaturity - 1;
    if (RadioRangeFile2.Checked() && !none) {
        first = TemperatureRecord.PeriodStartDayNumber;
        last = TemperatureRecord.PeriodEndDayNumber;
    }
    // All that follows hangs on this top. At 56 the panel is 56 + 220 + 54 = 330 high and the
    // source panels start at 350; at 8 it is 282 high and they start at 302.
    const int top = none ? ColdStressChartTopWithoutRadios : ColdStressChartTop;
    ChartColdStress.Top = top;
    ShapeCycle2.Top = top + ChartColdStress.Height + 1;
    ShapeRefL11.Top = ShapeRefLnn.Top = ShapeCycle2.Top - 1;
    LabelTemp1bis.Top = LabelTempNbis.Top = top + ChartColdStress.Height + 14;
    LabelNoColdTranpStress.Top = top + ChartColdStress.Height + 32;
    PanelColdStressTr.Height = top + ChartColdStress.Height + 54;
    PanelNoTempFile3.Top = PanelTimeRange2.Top = PanelColdStressTr.Top + PanelColdStressTr.Height + 12;
    // Starts as true and goes into the plot; the label that reports no cold stress shows if it is
    // still true afterwards.
    bool free = true;
    Guarded([&] {
        PlotDailyColdStress(ChartColdStress,
                            {.FirstDay = first, .LastDay = last, .NoTemperatureFile = NoTemperatureFile()},
                            Temperatures(), c.TranspirationGDDMin, free);
    });
    LabelNoColdTranpStress.Visible = free;
    LabelTemp1bis.SetCaption(rt::Trim(DayNumberToText(first)) + " ");
    LabelTempNbis.SetCaption(" " + rt::Trim(DayNumberToText(last)));
    int offset = 0, width = 0;
    // One less than the chart's width, 443 for 444 pixels, as it runs from first to last pixel.
    // The width below therefore allows span + 1.
    const int span = ShapeRefLnn.Left - ShapeRefL11.Left;
    ShapeCycle2.Visible = CycleOnPeriod(c.FirstCropDay, c.DaysToMaturity, first, last, span, offset, width);
    // The part of the cycle outside the period is cut off. An offset of -40 with a width of 200
    // gives left 0 and width 160; an offset of 400 with the same width is cut to 44. As left is at
    // most span, the upper limit of the width stays at 1 or more.
    const int left = std::clamp(offset, 0, span);
    ShapeCycle2.Left = ShapeRefL11.Left + left;
    ShapeCycle2.Width = std::clamp(width - (left - offset), 1, span + 1 - left);
}
