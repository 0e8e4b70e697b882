// The mode page of the crop characteristics displays: the mode of development (calendar days or growing
// degree-days), the base and upper temperatures, the default air temperatures when no temperature file is
// in use, the degree-days of every day of the record or of the cycle, and their variation between years.
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/ProgramSettings.h"
#include "core/RunDays.h"
#include "core/TempProcessing.h"
#include "crop_annual/CropDisplayTexts.h"
#include "crop_annual/windows/CropDisplay.h"
#include "crop_annual/windows/CropDisplayShared.h"
#include "crop_tools/windows/CropPlots.h"

#include <algorithm>
#include <utility>

using namespace crop_display;
using namespace crop_display_window;

void TCropDisplayBase::LayoutMode() {
    Say(SheetMode, " Mode ", "Mode ");
    LabelModeDevelopment.SetBounds(16, 16, 0, 0);
    LabelModeDevelopment.Font.Style = ui::fsBold;
    PanelModeTime.SetBounds(16, 40, 200, 24);
    PanelModeTime.BevelOuter = ui::bvLowered;
    PanelModeTime.Font.Style = ui::fsBold;
    LabelAdjusted.SetBounds(232, 44, 0, 0);
    // Follows LabelAdjusted, whose length depends on the mode and the language.
    LabelAdjustedTemp.SetBounds(232, 44, 0, 0);
    Say(LabelAdjustedTemp, " air temperature", "régime thermique de l'air");
    Row(SheetMode, 76, "Base temperature:", "Température de base:", LabelTbase, 220);
    Row(SheetMode, 100, "Upper temperature:", "Température supérieure:", LabelTx, 220);
    PanelNoTempFile1.SetBounds(480, 70, 470, 110);
    LabelNoTempFile1.SetBounds(12, 10, 0, 0);
    TMinGSlabel1.SetBounds(12, 40, 0, 0);
    TmaxGSlabel1.SetBounds(160, 40, 0, 0);
    GDDLabel1.SetBounds(12, 72, 0, 0);
    PanelTimeRange1.SetBounds(480, 70, 470, 110);
    LabelTempFile1.SetBounds(12, 8, 0, 0);
    LabelFromTempFile1.SetBounds(12, 30, 0, 0);
    LabelToTempFile1.SetBounds(240, 30, 0, 0);
    RadioRangeFile1.SetBounds(12, 56, 440, 20);
    RadioRangeCycle1.SetBounds(12, 80, 440, 20);
    Title(SheetMode, 16, 188, "Growing degrees of the days (°C day)",
          "Degrés de croissance des jours (°C jour)");
    // The axis labels at the top, the quarters and the bottom of the chart (150 high from 212).
    L44.SetBounds(16, 212, 0, 0);
    L34.SetBounds(16, 247, 0, 0);
    L24.SetBounds(16, 282, 0, 0);
    L14.SetBounds(16, 317, 0, 0);
    L00.SetBounds(16, 352, 0, 0);
    ChartGDD.SetBounds(70, 212, 860, 150);
    ShapeCycle1.SetBounds(70, 363, 860, 5);
    Mark(ShapeCycle1, ui::clGreen);
    LabelTemp1.SetBounds(70, 370, 0, 0);
    LabelTempN.SetBounds(760, 370, 0, 0);
    LabelInfoYears.SetBounds(16, 410, 0, 0);
    ButtonPlotCVgdd.SetBounds(300, 404, 380, 28);
    PanelCVgdd.SetBounds(16, 436, 940, 146);
    Title(PanelCVgdd, 12, 6, "Coefficient of variation of the monthly degree-days between the years",
          "Coefficient de variation des degrés-jours mensuels entre les années");
    ChartCVgdd.SetBounds(96, 26, 732, 90);
    ComboBoxCV4.SetBounds(8, 26, 80, 22);
    ComboBoxCV4.Style = ui::csDropDownList;
    ComboBoxCV4.Items = {"  20 %", "  40 %", "  60 %", "  80 %", " 100 %"};
    // The chart's axis from 0 (bottom, 116) to the top that the list chooses (26): its three quarters
    // (just below the list), half and quarter, right-aligned against the chart.
    for (auto [label, top] : {std::pair{&LabelCV3, 49}, {&LabelCV2, 64}, {&LabelCV1, 86}}) {
        label->AutoSize = false;
        label->Alignment = ui::taRightJustify;
        label->SetBounds(40, top, 52, 14);
    }
    BitBtnCloseCV.SetBounds(840, 108, 90, 28);
    // One mark under each month of the chart, green for the months of the crop cycle.
    for (int i = 0; i < 12; ++i) {
        const int w = ChartCVgdd.Width / 12;
        ShapeGC[i].SetBounds(ChartCVgdd.Left + i * w + 1, 118, w - 2, 6);
        Mark(ShapeGC[i], ui::clSilver);
        LabelGC[i].SetBounds(ChartCVgdd.Left + i * w + w / 2 - 10, 126, 0, 0);
    }
    Say(LabelNoTempFile1, "No temperature file: default air temperatures",
        "Pas de fichier de température: températures par défaut");
    Say(RadioRangeFile1, RangeOfFileEn, RangeOfFileFr);
    Say(RadioRangeCycle1, RangeOfCycleEn, RangeOfCycleFr);
    Say(ButtonPlotCVgdd, "Variation of the degree-days between years",
        "Variation des degrés-jours entre années");
}

// The panel of the variation between years opens and closes as the other pop-up explanations do.
void TCropDisplayBase::WireMode() {
    OnClickDo(RadioRangeFile1, [this] { ShowGrowingDegreeDayCharts(); });
    OnClickDo(RadioRangeCycle1, [this] { ShowGrowingDegreeDayCharts(); });
    OnChangeDo(ComboBoxCV4, [this] { ShowGDDVariationBetweenYears(); });
}

void TCropDisplayBase::SetModeCaptions() {
    const auto months = MonthAbbreviations(Language);
    for (int i = 0; i < 12; ++i)
        LabelGC[i].SetCaption(months[i]);
}

void TCropDisplayBase::FillMode() {
    const rep_Crop& c = crop_;
    rep_param& p = ProgramSettings;
    LabelTbase.SetCaption(R(c.Tbase, 5, 1) + " °C ");
    LabelTx.SetCaption(R(c.Tupper, 5, 1) + " °C ");
    // The temperature stress page repeats the temperatures, the degree-days of a default day and the
    // choice of period.
    LabelTbasebis.SetCaption(LabelTbase.Caption());
    LabelTxbis.SetCaption(LabelTx.Caption());
    const double gdd = FitDefaultTemperaturesForGDD(p, c.Tbase, c.Tupper);
    TMinGSlabel1.SetCaption(" Tmin: " + R(p.DefaultTmin, 5, 1) + " °C ");
    TmaxGSlabel1.SetCaption(" Tmax: " + R(p.DefaultTmax, 5, 1) + " °C ");
    GDDLabel1.SetCaption(crop_display::DefaultDayGDDCaption(gdd));
    GDDLabel2.SetCaption(GDDLabel1.Caption());
    LabelTempFile1.SetCaption(ShownFileName(TemperatureFile));
    LabelFromTempFile1.SetCaption(LangText("From: ", "De: ") +
                                  rt::Trim(RecordDateText(TemperatureRecord.PeriodStartText)));
    LabelToTempFile1.SetCaption(LangText("To  : ", "A  : ") +
                                rt::Trim(RecordDateText(TemperatureRecord.PeriodEndText)));
    // The temperature pages repeat the source of the temperatures.
    TMinGSlabel2.SetCaption(TMinGSlabel1.Caption());
    TmaxGSlabel2.SetCaption(TmaxGSlabel1.Caption());
    TMinGSlabel3.SetCaption(TMinGSlabel1.Caption());
    TmaxGSlabel3.SetCaption(TmaxGSlabel1.Caption());
    GDDLabel3.SetCaption(GDDLabel1.Caption());
    LabelTempFile2.SetCaption(ShownFileName(TemperatureFile));
    LabelTempFile3.SetCaption(ShownFileName(rt::Trim(TemperatureFile)) + " ");
    for (ui::Label* l : {&LabelFromTempFile2, &LabelFromTempFile3})
        l->SetCaption(LabelFromTempFile1.Caption());
    for (ui::Label* l : {&LabelToTempFile2, &LabelToTempFile3})
        l->SetCaption(LabelToTempFile1.Caption());
    const bool none = NoTemperatureFile();
    PanelNoTempFile1.Visible = none;
    PanelTimeRange1.Visible = !none;
    PanelNoTempFile2.Visible = none;
    PanelNoTempFile3.Visible = none;
    PanelTempFile2.Visible = !none;
    PanelTimeRange2.Visible = !none;
    if (!none) {
        RadioRangeFile1.SetChecked(true);
        const bool linked = !WithoutYears(TemperatureRecord);
        RadioRangeCycle1.Enabled = linked;
        RadioRangeCycle2.Enabled = linked;
    }
    RadioRangeFile2.SetChecked(RadioRangeFile1.Checked());
    if (!RadioRangeFile2.Checked()) RadioRangeCycle2.SetChecked(true);
    RadioRangeFile2.Visible = !none;
    RadioRangeCycle2.Visible = !none;
}

void TCropDisplayBase::ShowGrowingDegreeDayCharts() {
    if (DisplayActivating) return;
    const rep_Crop& c = crop_;
    const int Dn = c.FirstCropDay + c.DaysToMaturity - 1;
    int first = TemperatureRecord.PeriodStartDayNumber, last = TemperatureRecord.PeriodEndDayNumber;
    // Without a temperature file the record left from an earlier one means nothing: the defaults are
    // drawn over the crop's own cycle.
    if (NoTemperatureFile() || (!RadioRangeFile1.Checked() && !WithoutYears(TemperatureRecord))) {
        first = c.FirstCropDay;
        last = Dn;
    }
    LabelTemp1.SetCaption(rt::Trim(DayNumberToText(first)) + " ");
    LabelTempN.SetCaption(" " + rt::Trim(DayNumberToText(last)));
    double top = 0;
    Guarded([&] {
        PlotGDDRangeByFile(ChartGDD,
                           {.FirstDay = first, .LastDay = last, .NoTemperatureFile = NoTemperatureFile()},
                           Temperatures(), top);
    });
    L44.SetCaption(rt::FormatReal(top, 5, 1) + " ");
    L34.SetCaption(rt::FormatReal(3 * top / 4, 5, 1) + " ");
    L24.SetCaption(rt::FormatReal(top / 2, 5, 1) + " ");
    L14.SetCaption(rt::FormatReal(top / 4, 5, 1) + " ");
    L00.SetCaption(rt::FormatReal(0, 5, 1) + " ");
    int offset = 0, width = 0;
    ShapeCycle1.Visible =
        CycleOnPeriod(c.FirstCropDay, c.DaysToMaturity, first, last, ChartGDD.Width, offset, width);
    PlaceOnChart(ShapeCycle1, ChartGDD, offset, width);
    ShowTranspirationColdStressChart();
    ShowGDDVariationBetweenYears();
}

void TCropDisplayBase::ShowGDDVariationBetweenYears() {
    const int V = 20 * std::max(ComboBoxCV4.ItemIndex(), 0) + 20;
    LabelCV1.SetCaption(rt::FormatInt(RoundInt(V / 4.0), 4) + " %");
    LabelCV2.SetCaption(rt::FormatInt(RoundInt(V / 2.0), 4) + " %");
    LabelCV3.SetCaption(rt::FormatInt(RoundInt(3 * V / 4.0), 4) + " %");
    int count = 0, firstYear = -9;
    if (!NoTemperatureFile()) CompleteYearsOfRecord(TemperatureRecord, count, firstYear);
    Guarded([&] { PlotGDDVariation(ChartCVgdd, count, V, firstYear, crop_.Tbase, crop_.Tupper); });
    ButtonPlotCVgdd.Enabled = count > 1;
    if (count > 1)
        LabelInfoYears.SetCaption(count > 6 ? N(count, 6) + LangText(" years", " ans")
                                            : LangText("only ", "seulement ") + N(count, 6) +
                                                  LangText(" years", " ans"));
    else
        LabelInfoYears.SetCaption(LangText("only 1 year", "seulement 1 an"));
    const std::array<bool, 12> months =
        MonthsOfCycle(crop_.FirstCropDay, crop_.FirstCropDay + crop_.DaysToMaturity - 1);
    for (int i = 0; i < 12; ++i)
        ShapeGC[i].Brush.Color = ShapeGC[i].Pen.Color = months[i] ? ui::clGreen : ui::clSilver;
}
