// The response charts of the annual crop editor: the harvest index build-up, the aeration stress, the
// temperature sheet (pollination under cold and heat, degree-days of a period, cold stress on
// transpiration and the variation of degree-days between years), the salinity preview at a chosen soil
// salinity and the effects of a soil fertility stress level.
//
// Only the charts of the sheet in front are drawn: some run trial seasons or walk a temperature file of
// many years, and a field typed on another sheet must not wait for them. A chart that needs something the
// crop or the environment does not have (no yield formation before maturity, no temperature file, a stress
// that is not considered) keeps its silver frame and says why in its note; nothing divides by it.
#include "core/ClimateFile.h"
#include "core/CropResponse.h"
#include "core/DayNumbers.h"
#include "core/Fertility.h"
#include "core/TempProcessing.h"
#include "core/TrialSeasonBiomass.h"
#include "crop_annual/CropDisplayTexts.h"
#include "crop_annual/windows/CropUnit.h"
#include "crop_tools/windows/CropPlots.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

int RoundInt(double v) {
    return static_cast<int>(rt::Round(v));
}

std::string Whole(double v, int width = 6) {
    return rt::Trim(rt::FormatReal(v, width, 0));
}

std::string Real(double v, int width, int decimals) {
    return rt::Trim(rt::FormatReal(v, width, decimals));
}

void EmptyChart(ui::Image& image) {
    crop_plots::SilverBackground(image, image.Width, image.Height);
}

// The crop cycle as a green bar under a chart of the days first..last (nothing for a single day).
void PlaceCycle(ui::Shape& bar, const ui::Image& chart, int first, int last, int sowing, int days) {
    bar.Visible = last > first && days > 0;
    if (!bar.Visible) return;
    const double perDay = static_cast<double>(chart.Width) / (last - first);
    const int left = std::clamp(chart.Left + RoundInt((sowing - first) * perDay), chart.Left,
                                chart.Left + chart.Width - 1);
    const int width = std::min(RoundInt((days - 1) * perDay) + 1, chart.Left + chart.Width - left);
    bar.SetBounds(left, chart.Top + chart.Height + 1, std::max(width, 1), 4);
}

bool NoTemperatureData() {
    const std::string t = rt::Trim(TemperatureFile);
    return t.empty() || !FileInUse(t);
}

// Data for any year: day and month only.
std::string DayText(int day) {
    std::string text = rt::Trim(DayNumberToText(day));
    if (TemperatureRecord.PeriodStartYear == 1901) {
        const size_t first = text.find(' ');
        const size_t second = first == std::string::npos ? first : text.find(' ', first + 1);
        if (second != std::string::npos) text = text.substr(0, second);
    }
    return text;
}

} // namespace

void TCropNewMenu::BuildStressCharts() {
    auto caption = [](ui::Label& l, int x, int y, int width, int height) {
        l.AutoSize = false;
        l.WordWrap = true;
        l.SetBounds(x, y, width, height);
    };
    // Flowering and yield formation
    const int hiTop = LabelBUpHIday.Top + 32;
    LabelHIChart.SetBounds(16, hiTop, 0, 0);
    // Room on the left for the harvest index axis.
    ChartHI.SetBounds(68, hiTop + 26, 548, 204);
    ShapeHI.Visible = false;
    caption(LabelHIfinal, 632, hiTop + 60, 320, 36);
    LabelHIharvest.SetBounds(632, hiTop + 102, 0, 0);
    const int barTop = ChartHI.Top + ChartHI.Height + 4;
    int row = 0;
    for (auto [bar, label, color] : {std::tuple{&ShapeFlowering, &LabelFloweringBar, ui::clYellow},
                                     {&ShapeLagPhase, &LabelLagPhaseBar, ui::clGray},
                                     {&ShapeRipening, &LabelRipeningBar, ui::clMaroon}}) {
        bar->Brush.Color = color;
        bar->Pen.Color = ui::clBlack;
        bar->SetBounds(ChartHI.Left, barTop + 16 * row, 1, 10);
        label->SetBounds(ChartHI.Left + ChartHI.Width + 8, barTop + 16 * row - 2, 0, 0);
        ++row;
    }
    caption(LabelVeg, 632, hiTop + 126, 320, 32);
    GaugeVeg.SetBounds(632, hiTop + 160, 150, 16);
    LabelClassveg.SetBounds(792, hiTop + 161, 0, 0);
    caption(LabelSto, 632, hiTop + 182, 320, 28);
    GaugeSto.SetBounds(632, hiTop + 212, 150, 16);
    LabelClassSto.SetBounds(792, hiTop + 213, 0, 0);
    for (ui::Gauge* g : {&GaugeVeg, &GaugeSto}) {
        g->ForeColor = ui::clNavy;
        g->ShowText = false;
    }
    // Aeration, below the depletion factors
    const int aeroTop = AdjustmentpBox.Top + AdjustmentpBox.Height + 10;
    LabelAero.SetBounds(16, aeroTop, 0, 0);
    ChartAero.SetBounds(16, aeroTop + 20, 300, 84);
    caption(LabelAeroNote, 332, aeroTop + 20, 400, 40);
    // Temperature
    GroupBoxPollination.SetBounds(664, 6, 320, 166);
    LabelKsCold.SetBounds(12, 22, 0, 0);
    ImageKsCold.SetBounds(12, 42, 144, 90);
    caption(LabelTnn, 12, 136, 144, 28);
    LabelKsHeat.SetBounds(164, 22, 0, 0);
    ImageKsHeat.SetBounds(164, 42, 144, 90);
    caption(LabelTxx, 164, 136, 144, 28);
    GroupBoxGDD.SetBounds(8, 180, 484, 196);
    RadioRangeCycle1.SetBounds(12, 22, 200, 20);
    RadioRangeFile1.SetBounds(220, 22, 250, 20);
    LabelGDDTop.SetBounds(12, 48, 0, 0);
    ChartGDD.SetBounds(60, 68, 412, 90);
    LabelTemp1.SetBounds(60, 164, 0, 0);
    // Each axis label right-aligned against the chart, centred on its height.
    {
        int i = 0;
        for (ui::Label* label : {&L44, &L34, &L24, &L14, &L00}) {
            label->AutoSize = false;
            label->Alignment = ui::taRightJustify;
            label->SetBounds(6, ChartGDD.Top + RoundInt(ChartGDD.Height * i++ / 4.0) - 7, 52, 14);
        }
    }
    for (ui::Shape* bar : {&ShapeCycle1, &ShapeCycle2}) {
        bar->Brush.Color = ui::clGreen;
        bar->Pen.Color = ui::clGreen;
        bar->Visible = false;
    }
    caption(LabelTempN, 240, 164, 232, 18);
    LabelTempN.Alignment = ui::taRightJustify;
    GroupBoxColdTransp.SetBounds(500, 180, 484, 196);
    caption(LabelfGDD, 12, 22, 124, 44);
    ChartfGDD.SetBounds(12, 68, 124, 90);
    ShapeGDDup.SetBounds(12, 68, 2, 90);
    ShapeRed.SetBounds(12, 160, 0, 6);
    ShapeGDDup2.SetBounds(8, 168, 8, 8);
    ShapeGDDup2.ShapeType = ui::stCircle;
    for (ui::Shape* s : {&ShapeGDDup, &ShapeRed, &ShapeGDDup2})
        s->Brush.Color = s->Pen.Color = ui::clRed;
    RadioRangeCycle2.SetBounds(148, 22, 150, 20);
    RadioRangeFile2.SetBounds(300, 22, 176, 20);
    LabelColdNote.SetBounds(148, 48, 0, 0);
    ChartColdStress.SetBounds(148, 68, 324, 90);
    LabelTemp1bis.SetBounds(148, 164, 0, 0);
    caption(LabelTempNbis, 300, 164, 172, 18);
    LabelTempNbis.Alignment = ui::taRightJustify;
    GroupBoxCVgdd.SetBounds(8, 384, 976, 168);
    caption(LabelCVNote, 648, 76, 316, 84);
    ComboBoxCV4.SetBounds(12, 44, 90, 22);
    ComboBoxCV4.Style = ui::csDropDownList;
    for (int p = 20; p <= 100; p += 20)
        ComboBoxCV4.Items.push_back(std::to_string(p) + " %");
    ComboBoxCV4.SetItemIndex(2);
    LabelInfoYears.SetBounds(116, 48, 0, 0);
    ChartCVgdd.SetBounds(60, 76, 576, 64);
    ImageMonths.SetBounds(60, 142, 576, 18);
    {
        int i = 1;
        for (ui::Label* label : {&LabelCV3, &LabelCV2, &LabelCV1}) {
            label->AutoSize = false;
            label->Alignment = ui::taRightJustify;
            label->SetBounds(6, ChartCVgdd.Top + RoundInt(ChartCVgdd.Height * i++ / 4.0) - 7, 52, 14);
        }
    }
    RadioRangeCycle1.SetChecked(true);
    RadioRangeCycle2.SetChecked(true);
    for (ui::RadioButton* r : {&RadioRangeCycle1, &RadioRangeFile1})
        r->OnClick = [this](ui::Control&) { ShowDegreeDayRange(); };
    for (ui::RadioButton* r : {&RadioRangeCycle2, &RadioRangeFile2})
        r->OnClick = [this](ui::Control&) { ShowColdStressRange(); };
    ComboBoxCV4.OnChange = [this](ui::Control&) { ShowGDDVariationYears(); };
    ButtonPlotCVgdd.SetBounds(648, 20, 200, 26);
    BitBtnCloseCV.SetBounds(856, 20, 108, 26);
    ButtonPlotCVgdd.OnClick = [this](ui::Control&) {
        gddVariationPlotted_ = true;
        ShowGDDVariationYears();
    };
    BitBtnCloseCV.OnClick = [this](ui::Control&) {
        gddVariationPlotted_ = false;
        ShowGDDVariationYears();
    };
    // Salinity
    GroupBoxSaltPreview.SetBounds(8, 148, 976, 404);
    LabelECe.SetBounds(12, 26, 0, 0);
    EditECe.SetBounds(236, 22, 64, 22);
    SpinECe.SetBounds(302, 22, 16, 22);
    LabelECeUnit.SetBounds(324, 26, 0, 0);
    LabelSaltStress.SetBounds(400, 26, 0, 0);
    GaugeSaltStress.SetBounds(600, 26, 150, 16);
    GaugeSaltStress.ForeColor = ui::clRed;
    GaugeSaltStress.ShowText = false;
    LabelCCxRed.SetBounds(766, 26, 0, 0);
    caption(LabelSaltNote, 12, 26, 950, 20);
    LabelSaltNote.Visible = false;
    LabelSaltChart.SetBounds(12, 56, 0, 0);
    ImageSalt.SetBounds(12, 76, 300, 110);
    LabelCCxSaltChart.SetBounds(330, 56, 0, 0);
    ImageCCxSalt.SetBounds(330, 76, 300, 110);
    LabelKsStoChart.SetBounds(648, 56, 0, 0);
    ImageKsSto.SetBounds(648, 76, 316, 110);
    LabelSaltb0.SetBounds(330, 190, 0, 0);
    LabelSaltb1.SetBounds(480, 190, 0, 0);
    LabelSaltb2.SetBounds(330, 204, 0, 0);
    for (ui::Label* l : {&LabelEC10, &LabelEC20, &LabelEC30, &LabelEC40, &LabelEC50})
        l->SetBounds(0, ImageSalt.Top + ImageSalt.Height + 6, 0, 0);
    for (ui::Shape* tick : {&ShapeEC10, &ShapeEC20, &ShapeEC30, &ShapeEC40, &ShapeEC50}) {
        tick->Pen.Color = tick->Brush.Color = ui::clBlack;
        tick->SetBounds(ImageSalt.Left, ImageSalt.Top + ImageSalt.Height, 2, 5);
    }
    LineKsStobis.Pen.Color = LineKsStobis.Brush.Color = ui::clRed;
    LineKsStobis.SetBounds(ImageKsSto.Left, ImageKsSto.Top, ImageKsSto.Width, 2);
    ShapeWelWat.Pen.Color = ShapeWelWat.Brush.Color = ui::clBlue;
    ShapeWelWat.SetBounds(ImageKsSto.Left, ImageKsSto.Top + ImageKsSto.Height + 1, 1, 4);
    ShapeWelWat.Visible = false;
    LabelCCSSChart.SetBounds(12, 222, 0, 0);
    ChartCCSS.SetBounds(12, 240, 618, 120);
    ChartGSSS.SetBounds(12, 360, 618, 20);
    LabelLayer.SetBounds(648, 224, 0, 0);
    ComboBoxLayer.SetBounds(800, 220, 60, 22);
    ComboBoxLayer.Style = ui::csDropDownList;
    for (int i = 1; i <= 5; ++i)
        ComboBoxLayer.Items.push_back(" " + std::to_string(i));
    ComboBoxLayer.SetItemIndex(0);
    caption(LabelSoilWater, 648, 252, 316, 80);
    EditECe.OnClick = [this](ui::Control&) { EditECe.SelectAll(); };
    EditECe.OnExit = [this](ui::Control& s) { EditECeExit(s); };
    EditECe.OnKeyDown = [this](ui::Control& s, int& key) {
        if (key == ui::VK_RETURN) EditECeExit(s);
    };
    SpinECe.OnUpClick = [this](ui::Control&) { StepECe(1); };
    SpinECe.OnDownClick = [this](ui::Control&) { StepECe(-1); };
    ComboBoxLayer.OnChange = [this](ui::Control&) { ShowSalinityPreview(previewECe_); };
    // Soil fertility: the effects of a level beside the fields and the relation, whose note goes below
    // its chart to leave the right side to them.
    caption(LabelRelationNote, ImageRelationship.Left, ImageRelationship.Top + ImageRelationship.Height + 8,
            560, 40);
    const int adjLeft = ImageRelationship.Left + ImageRelationship.Width + 16;
    const int adjWidth = 590 - adjLeft;
    int adjTop = ImageRelationship.Top;
    for (ui::Label* l : {&LCGCout, &LCCxOut, &LWP, &LWPOut}) {
        caption(*l, adjLeft, adjTop, adjWidth, 18);
        adjTop += 20;
    }
    LWPOut.Height = 32;
    caption(LabelWPSF, adjLeft, adjTop + 20, adjWidth, 32);
    ImageWPSF.SetBounds(adjLeft, adjTop + 56, adjWidth,
                        ImageRelationship.Top + ImageRelationship.Height - adjTop - 56);
    GroupBoxSF.SetBounds(600, 6, 384, 546);
    ComboBoxSoilFertility.SetBounds(12, 22, 200, 22);
    ComboBoxSoilFertility.Style = ui::csDropDownList;
    ComboBoxSoilFertility.Items.assign(5, "");
    ComboBoxSoilFertility.SetItemIndex(4);
    LabelPercStress.SetBounds(224, 26, 0, 0);
    caption(LabelSFNote, 12, 56, 360, 60);
    LabelSFNote.Visible = false;
    int y = 54;
    for (ui::Label* l : {&LabelSFCGC, &LabelSFCCx, &LabelSFWP, &LabelSFCdec, &LabelGDDCD, &LabelL12SF}) {
        l->SetBounds(12, y, 0, 0);
        y += 18;
    }
    LabelCCSFChart.SetBounds(12, 162, 0, 0);
    // Room at the end of the time axis for the days to maturity.
    ChartCCSF.SetBounds(12, 182, 330, 100);
    ChartGSSF.SetBounds(12, 282, 330, 18);
    SFLabel.SetBounds(ChartGSSF.Left + ChartGSSF.Width + 4, ChartGSSF.Top + 2, 0, 0);
    LabelBiomassSF.SetBounds(12, 306, 0, 0);
    GaugeB.SetBounds(230, 306, 142, 16);
    LabelDropB.SetBounds(12, 324, 0, 0);
    GaugeB.ForeColor = ui::clGreen;
    GaugeB.ShowText = false;
    EffectButton.SetBounds(12, 344, 120, 26);
    DisplayEffectsPanel.SetBounds(12, 344, 360, 190);
    DisplayEffectsPanel.BevelOuter = ui::bvNone;
    DisplayEffectsPanel.Color = ui::clWhite;
    DisplayEffectsPanel.Visible = false;
    ComboBoxKsSF.SetBounds(0, 0, 250, 22);
    ComboBoxKsSF.Style = ui::csDropDownList;
    ComboBoxKsSF.Items.assign(4, "");
    ComboBoxKsSF.SetItemIndex(0);
    CloseESFPanel.SetBounds(272, 0, 88, 24);
    ImageKsSF.SetBounds(0, 26, 360, 114);
    caption(LabelKsSF, 0, 146, 360, 40);
    EffectButton.OnClick = [this](ui::Control&) {
        DisplayEffectsPanel.Visible = true;
        EffectButton.Visible = false;
        ShowFertilityEffects();
    };
    CloseESFPanel.OnClick = [this](ui::Control&) {
        DisplayEffectsPanel.Visible = false;
        EffectButton.Visible = true;
    };
    ComboBoxSoilFertility.OnChange = [this](ui::Control&) {
        ShowFertilitySwitch();
        ShowFertilityEffects();
    };
    ComboBoxKsSF.OnChange = [this](ui::Control&) { ShowFertilityEffects(); };
    DevPageControl.OnChange = [this](ui::Control&) { PlotStressCharts(); };
    BuildHarvestIndexSheet();
}

void TCropNewMenu::SetStressChartCaptions() {
    SetHarvestIndexCaptions();
    // The chart holds the lower water productivity alone; the relative biomass beside it holds every effect.
    LabelWPSF.SetCaption(
        LangText("Biomass over the cycle without (grey) and with (navy) the reduction of WP",
                 "Biomasse au cours du cycle sans (gris) et avec (bleu) la réduction du WP"));
    LabelFloweringBar.SetCaption(LangText("Flowering", "Floraison"));
    LabelLagPhaseBar.SetCaption(LangText("Lag phase", "Phase de latence"));
    LabelRipeningBar.SetCaption(LangText("Ripening", "Maturation"));
    LabelVeg.SetCaption(LangText("Water stress after flowering acting on vegetative growth:",
                                 "Stress hydrique après floraison agissant sur la croissance végétative :"));
    LabelSto.SetCaption(LangText("Water stress after flowering acting on stomatal closure:",
                                 "Stress hydrique après floraison agissant sur la fermeture des stomates :"));
    LabelAero.SetCaption(LangText("Aeration stress over 36 days of waterlogging",
                                  "Stress d'aération sur 36 jours de sol saturé"));
    GroupBoxPollination.SetCaption(LangText(" Pollination ", " Pollinisation "));
    LabelKsCold.SetCaption(LangText("Cold (Tmin)", "Froid (Tmin)"));
    LabelKsHeat.SetCaption(LangText("Heat (Tmax)", "Chaleur (Tmax)"));
    GroupBoxGDD.SetCaption(LangText(" Growing degrees of each day ", " Degrés-jours de chaque jour "));
    RadioRangeCycle1.SetCaption(LangText("Crop cycle", "Cycle de la culture"));
    RadioRangeFile1.SetCaption(LangText("Temperature file", "Fichier de température"));
    GroupBoxColdTransp.SetCaption(
        LangText(" Cold stress on transpiration ", " Stress de froid sur la transpiration "));
    LabelfGDD.SetCaption(
        LangText("Transpiration against 0 to 20 growing degrees", "Transpiration selon 0 à 20 degrés-jours"));
    RadioRangeCycle2.SetCaption(LangText("Crop cycle", "Cycle de la culture"));
    RadioRangeFile2.SetCaption(LangText("Temperature file", "Fichier de température"));
    ButtonPlotCVgdd.SetCaption(LangText("GDDays variation in years", "Variation de GDD en années"));
    BitBtnCloseCV.SetCaption(LangText("close", "fermer"));
    GroupBoxCVgdd.SetCaption(LangText(" Variation of the degree-days between years ",
                                      " Variation des degrés-jours entre les années "));
    LabelCVNote.SetCaption(
        LangText("Coefficient of variation (%) of the degree-days of each month over the "
                 "complete years of the temperature file; the months of the cycle are green.",
                 "Coefficient de variation (%) des degrés-jours de chaque mois sur les années "
                 "complètes du fichier de température; les mois du cycle sont en vert."));
    GroupBoxSaltPreview.SetCaption(LangText(" Effect of a soil salinity ", " Effet d'une salinité du sol "));
    LabelECe.SetCaption(LangText("Soil salinity (ECe) to preview", "Salinité du sol (ECe) à afficher"));
    LabelECeUnit.SetCaption("dS/m");
    LabelCCxSaltChart.SetCaption(
        LangText("CCx reduction against salinity stress", "Réduction de CCx selon le stress salin"));
    LabelKsStoChart.SetCaption(
        LangText("Stomata against depletion (navy: saline)", "Stomates selon l'épuisement (bleu: salin)"));
    ShapeWelWat.Hint =
        LangText("Depletion up to which the canopy still expands at this soil salinity",
                 "Épuisement jusqu'auquel la couverture s'étend encore à cette salinité du sol");
    LabelCCSSChart.SetCaption(LangText("Canopy cover without (grey) and with (green) the salinity stress",
                                       "Couverture sans (gris) et avec (vert) le stress salin"));
    LabelLayer.SetCaption(LangText("Soil horizon", "Horizon du sol"));
    GroupBoxSF.SetCaption(
        LangText(" Effects of a soil fertility stress ", " Effets d'un stress de fertilité "));
    static const char* levelsEn[] = {"No stress", "Mild stress", "Moderate stress", "Severe stress",
                                     "As calibrated"};
    static const char* levelsFr[] = {"Pas de stress", "Stress léger", "Stress modéré", "Stress sévère",
                                     "Comme calibré"};
    for (int i = 0; i < 5; ++i)
        ComboBoxSoilFertility.Items[i] = LangText(levelsEn[i], levelsFr[i]);
    static const char* ksEn[] = {"Leaf expansion growth", "Maximum canopy cover", "Decline canopy cover",
                                 "Crop water productivity"};
    static const char* ksFr[] = {"L'expansion des feuilles", "Couverture maximale", "Déclin de la couverture",
                                 "Productivité de l'eau"};
    for (int i = 0; i < 4; ++i)
        ComboBoxKsSF.Items[i] = LangText(ksEn[i], ksFr[i]);
    LabelCCSFChart.SetCaption(LangText("Canopy cover without (grey) and with (green) the stress",
                                       "Couverture sans (gris) et avec (vert) le stress"));
    LabelKsSF.SetCaption(LangText("Stress coefficient against soil fertility stress (0 to 100 %); the line "
                                  "is the level shown, the box the calibrated level.",
                                  "Coefficient de stress selon le stress de fertilité (0 à 100 %); la ligne "
                                  "est le niveau affiché, la boîte le niveau calibré."));
}

void TCropNewMenu::PlotStressCharts() {
    const ui::TabSheet* page = CropPages.ActivePage();
    if (page == &DevelopmentSheet && DevPageControl.ActivePage() == &TabSheetFlower) ShowHIBuildUpChart();
    if (page == &TabSheetStress) ShowAerationChart();
    if (page == &TabSheetStressTemp) ShowTemperatureCharts();
    if (page == &TabSheetSalinity) ShowSalinityPreview(previewECe_);
    if (page == &SheetBiomassAffected) ShowFertilityEffects();
    if (page == &HISheet) ShowHarvestIndexSheet();
}

// The harvest index from the start of yield formation (flowering, or emergence for leafy crops) to
// maturity, on a scale of a multiple of 20 %.
void TCropNewMenu::ShowHIBuildUpChart() {
    const rep_Crop c = StoredCrop(Work, ControlStates());
    const bool fruits = c.CropKind == CropKindFruitGrain || c.CropKind == CropKindRootTuber;
    const int F = fruits ? c.DaysToFloweringStart : 0;
    const int steps = crop_display::HarvestIndexAxisSteps(c.HIo);
    LabelHIChart.SetCaption(
        std::string(LangText("Harvest index from the start of yield formation to maturity "
                             "(0 to ",
                             "Indice de récolte du début de la formation du rendement à "
                             "la maturité (0 à ")) +
        std::to_string(20 * steps) + " %)");
    ShowHIPostFloweringEffects(c);
    int endPixel = 0, reached = c.HIo;
    if (!PlotHIBuildUpOn(ChartHI, ShapeHI, c, endPixel, reached)) {
        ShowHIBars(c, -1);
        ShapeHI.Visible = false;
        LabelHIfinal.Visible = true;
        const bool formed = c.DaysToMaturity >= 1 && c.DaysToMaturity - F >= 1;
        LabelHIfinal.SetCaption(
            formed ? LangText("The temperatures of the cycle are not available.",
                              "Les températures du cycle ne sont pas disponibles.")
            : c.CropKind == CropKindRootTuber
                ? LangText("Harvested before start yield formation: no harvest index builds up.",
                           "Recolté avant debut formation de rendement : pas d'indice de récolte.")
                : LangText("Harvested before flowering: no harvest index builds up.",
                           "Recolté avant floraison : pas d'indice de récolte."));
        HIBuildUpReached(c.HIo);
        ShowHIReachedText(-1);
        return;
    }
    HIBuildUpReached(reached);
    ShowHIBars(c, endPixel);
    // A shortfall is marked on the chart; a leafy crop's HIo is marked in the full set, where its time to
    // harvest is set.
    ShapeHI.Visible = reached < c.HIo || (c.CropKind == CropKindLeafy && RadioAllParam.Checked());
    // The system's own text, in English in both languages.
    LabelHIfinal.Visible = reached < c.HIo;
    LabelHIfinal.SetCaption(reached < c.HIo
                                ? "maxium HI that can be reached =" + rt::FormatInt(reached, 3) + " %"
                                : std::string());
    ShowHIReachedText(reached);
}

bool TCropNewMenu::PlotHIBuildUpOn(ui::Image& chart, ui::Shape& marker, const rep_Crop& c, int& endPixel,
                                   int& reached) {
    const bool fruits = c.CropKind == CropKindFruitGrain || c.CropKind == CropKindRootTuber;
    const int F = fruits ? c.DaysToFloweringStart : 0;
    endPixel = 0;
    reached = c.HIo;
    if (c.DaysToMaturity < 1 || c.DaysToMaturity - F < 1) {
        EmptyChart(chart);
        return false;
    }
    const double dHI = c.HIBuildUpDays > 0 && c.HIo <= 100.0 * c.HIBuildUpDays
                           ? static_cast<double>(c.HIo) / c.HIBuildUpDays
                           : 100.0;
    try {
        PlotHIBuildUp(chart, c.FirstCropDay, CanopyCycleOf(c), GrowingTemperaturesOf(c),
                      {.LF = F, .HIo = c.HIo, .dHI = dHI, .PlantingMethod = c.PlantingMethod},
                      rep_EffectStress{}, endPixel, reached);
    } catch (const rt::InOutError&) {
        EmptyChart(chart);
        endPixel = 0;
        reached = c.HIo;
        return false;
    }
    const int top = 20 * crop_display::HarvestIndexAxisSteps(c.HIo);
    const int y =
        std::clamp(RoundInt((1.0 - static_cast<double>(reached) / top) * chart.Height), 1, chart.Height - 1);
    marker.Pen.Color = marker.Brush.Color = ui::clRed;
    marker.SetBounds(chart.Left, chart.Top + y - 1, chart.Width, 2);
    return true;
}

// The bars on the chart's scale (from the start of yield formation to maturity); without a build-up to
// show (lagPixels < 0) there are none.
void TCropNewMenu::ShowHIBars(const rep_Crop& c, int lagPixels) {
    const bool fruits = c.CropKind == CropKindFruitGrain || c.CropKind == CropKindRootTuber;
    const int Y = c.DaysToMaturity - (fruits ? c.DaysToFloweringStart : 0);
    const int W = ChartHI.Width;
    const bool shown = lagPixels >= 0 && Y >= 1;
    for (ui::Control* k : std::initializer_list<ui::Control*>{&ShapeLagPhase, &LabelLagPhaseBar,
                                                              &ShapeRipening, &LabelRipeningBar})
        k->Visible = shown;
    ShapeFlowering.Visible = LabelFloweringBar.Visible = shown && fruits;
    if (!shown) return;
    if (fruits) {
        // A root or tuber crop starts its yield formation on a day: a dot, not a period.
        const bool grain = c.CropKind == CropKindFruitGrain && c.FloweringDays >= 1;
        ShapeFlowering.ShapeType = grain ? ui::stRectangle : ui::stCircle;
        const double r = grain ? std::min(1.0, static_cast<double>(c.FloweringDays) / Y) : 0.0;
        ShapeFlowering.SetBounds(grain ? ChartHI.Left : ChartHI.Left - 5, ShapeFlowering.Top,
                                 grain ? RoundInt(r * W) + 1 : 10, ShapeFlowering.Height);
    }
    ShapeLagPhase.SetBounds(ChartHI.Left, ShapeLagPhase.Top, std::clamp(lagPixels + 1, 1, W),
                            ShapeLagPhase.Height);
    // Ripening: from the end of the build-up to maturity.
    const double q = c.HIBuildUpDays > 0 ? std::min(1.0, static_cast<double>(c.HIBuildUpDays) / Y) : 1.0;
    const int start = RoundInt(q * W);
    ShapeRipening.Visible = LabelRipeningBar.Visible = start < W;
    ShapeRipening.SetBounds(ChartHI.Left + start, ShapeRipening.Top, std::max(W - start, 1),
                            ShapeRipening.Height);
}

// The days after flowering in which vegetative growth can still go on, as a share of the build-up, and
// whether stomatal closure acts on it; only crops that flower or start yield formation have them.
void TCropNewMenu::ShowHIPostFloweringEffects(const rep_Crop& c) {
    const bool fruits = c.CropKind == CropKindFruitGrain || c.CropKind == CropKindRootTuber;
    for (ui::Control* k : std::initializer_list<ui::Control*>{&LabelVeg, &GaugeVeg, &LabelClassveg, &LabelSto,
                                                              &GaugeSto, &LabelClassSto})
        k->Visible = fruits;
    if (!fruits) return;
    const int days = c.HIBuildUpDays;
    int n = c.FloweringDeterminancy ? RoundInt(c.FloweringDays / 2.0)
                                    : std::max(0, c.DaysToSenescenceStart - c.DaysToFloweringStart);
    n = std::min(n, std::max(days, 0));
    // The classes read as the harvest index adjustment names them, in English in both languages.
    const std::string none = "none";
    if (RoundInt(c.HIRestrictedGrowthCoeff) == -9 || days <= 0) {
        GaugeVeg.Visible = false;
        LabelClassveg.SetCaption(none);
    } else {
        const double p = n * 100.0 / days;
        GaugeVeg.SetProgress(RoundInt(p));
        const std::string t = Whole(p) + " %)";
        LabelClassveg.SetCaption(p <= 29   ? "small (" + t
                                 : p <= 65 ? "moderate (" + t
                                 : p <= 98 ? "strong (" + t
                                           : "total (" + t + "  ");
    }
    const bool stomata = RoundInt(c.HIStomatalClosureCoeff) != -9 && days != 0;
    GaugeSto.Visible = stomata;
    if (stomata) GaugeSto.SetProgress(100);
    LabelClassSto.SetCaption(stomata ? std::string("total (100 %)") : none);
}

void TCropNewMenu::ShowAerationChart() {
    const int a = Work.c.AnaerobicPoint;
    PlotAerationStress(ChartAero, a);
    LabelAeroNote.SetCaption(a < 1 ? LangText("Not stressed when the soil is water logged.",
                                              "Pas de stress lorsque le sol est saturé.")
                                   : std::string(LangText("Stress from ", "Stress à partir de ")) +
                                         std::to_string(a) +
                                         LangText(" vol% below saturation.", " vol% sous la saturation."));
}

// Pollination: failure from T - 5 (cold) or T + 5 (heat) degC; only a crop that flowers has it.
void TCropNewMenu::ShowTemperatureCharts() {
    const rep_Crop& c = Work.c;
    const bool flowers = c.CropKind == CropKindFruitGrain;
    struct Side {
        ui::Image& Image;
        ui::Label& Label;
        int T;
        bool Cold;
    };
    for (const Side& s : {Side{ImageKsCold, LabelTnn, c.PollinationColdLimit, true},
                          Side{ImageKsHeat, LabelTxx, c.PollinationHeatLimit, false}}) {
        if (!flowers || s.T == -9) {
            EmptyChart(s.Image);
            s.Label.SetCaption(!flowers ? LangText("no flowering", "pas de floraison")
                                        : LangText("not considered", "non considéré"));
        } else if (s.Cold) {
            PlotPollinationColdStress(s.Image, s.T - 5, s.T);
            s.Label.SetCaption(std::string(LangText("fails at ", "échoue à ")) +
                               crop_display::SignedDegrees(s.T - 5) + " °C");
        } else {
            PlotPollinationHeatStress(s.Image, s.T + 5, s.T);
            s.Label.SetCaption(std::string(LangText("fails at ", "échoue à ")) +
                               crop_display::SignedDegrees(s.T + 5) + " °C");
        }
    }
    ShowDegreeDayRange();
}

// The daily degree-days of the cycle or of the whole temperature file.
void TCropNewMenu::ShowDegreeDayRange() {
    const rep_Crop c = StoredCrop(Work, ControlStates());
    const bool none = NoTemperatureData();
    int first = TemperatureRecord.PeriodStartDayNumber, last = TemperatureRecord.PeriodEndDayNumber;
    if (!RadioRangeFile1.Checked() && !none && TemperatureRecord.PeriodStartYear != 1901) {
        first = Work.SowingDay;
        last = Work.SowingDay + c.DaysToMaturity - 1;
    }
    RadioRangeCycle1.Visible = RadioRangeFile1.Visible = !none;
    LabelTempN.Visible = !none;
    double top = 0;
    bool drawn = true;
    try {
        PlotGDDRangeByFile(ChartGDD, {.FirstDay = first, .LastDay = last, .NoTemperatureFile = none},
                           GrowingTemperaturesOf(c), top);
    } catch (const rt::InOutError&) {
        EmptyChart(ChartGDD);
        drawn = false;
    }
    const double quarters[] = {top, 3 * top / 4, top / 2, top / 4, 0.0};
    int i = 0;
    for (ui::Label* label : {&L44, &L34, &L24, &L14, &L00})
        label->SetCaption(drawn ? rt::FormatReal(quarters[i++], 5, 1) + " " : std::string());
    LabelGDDTop.SetCaption(drawn ? std::string(LangText("Scale: 0 to ", "Échelle : 0 à ")) + Real(top, 5, 1) +
                                       LangText(" °C day", " °C jour")
                                 : std::string(LangText("The temperature file cannot be read.",
                                                        "Le fichier de température ne peut pas être lu.")));
    if (none) {
        LabelTemp1.SetCaption(
            LangText("No temperature file: every day at the default temperatures",
                     "Pas de fichier de température : chaque jour aux températures par défaut"));
    } else {
        LabelTemp1.SetCaption(DayText(first) + " ");
        LabelTempN.SetCaption(" " + DayText(last));
    }
    PlaceCycle(ShapeCycle1, ChartGDD, first, last, Work.SowingDay, none ? 0 : c.DaysToMaturity);
    ShowColdStressRange();
    ShowGDDVariationYears();
}

void TCropNewMenu::ShowColdStressRange() {
    const rep_Crop c = StoredCrop(Work, ControlStates());
    const bool none = NoTemperatureData();
    const bool considered = RoundInt(c.TranspirationGDDMin) != -9;
    for (ui::Control* k : std::initializer_list<ui::Control*>{&RadioRangeCycle2, &RadioRangeFile2,
                                                              &LabelTemp1bis, &LabelTempNbis})
        k->Visible = considered && !none;
    ShapeCycle2.Visible = false;
    for (ui::Shape* s : {&ShapeGDDup, &ShapeGDDup2, &ShapeRed})
        s->Visible = considered;
    if (!considered) {
        EmptyChart(ChartfGDD);
        EmptyChart(ChartColdStress);
        LabelColdNote.SetCaption(LangText("Not considered", "Non considéré"));
        return;
    }
    PlotTranspirationColdStress(ChartfGDD, c.TranspirationGDDMin);
    const int x =
        std::clamp(crop_display::AxisPixel(c.TranspirationGDDMin, 20, ChartfGDD.Width), 0, ChartfGDD.Width);
    ShapeGDDup.Left = ChartfGDD.Left + std::min(x, ChartfGDD.Width - ShapeGDDup.Width);
    ShapeGDDup2.Left = ChartfGDD.Left + x - ShapeGDDup2.Width / 2;
    ShapeRed.Left = ChartfGDD.Left;
    ShapeRed.Width = x;
    ShapeRed.Visible = x > 0;
    int first = Work.SowingDay, last = Work.SowingDay + c.DaysToMaturity - 1;
    if (RadioRangeFile2.Checked() && !none) {
        first = TemperatureRecord.PeriodStartDayNumber;
        last = TemperatureRecord.PeriodEndDayNumber;
    }
    bool free = true;
    try {
        PlotDailyColdStress(ChartColdStress, {.FirstDay = first, .LastDay = last, .NoTemperatureFile = none},
                            GrowingTemperaturesOf(c), c.TranspirationGDDMin, free);
    } catch (const rt::InOutError&) {
        EmptyChart(ChartColdStress);
        LabelColdNote.SetCaption(LangText("The temperature file cannot be read.",
                                          "Le fichier de température ne peut pas être lu."));
        return;
    }
    LabelColdNote.SetCaption(free ? LangText("No day of the period is stressed", "Aucun jour stressé")
                                  : LangText("Stress of each day (0 to 1)", "Stress de chaque jour (0 à 1)"));
    LabelTemp1bis.SetCaption(DayText(first) + " ");
    LabelTempNbis.SetCaption(" " + DayText(last));
    PlaceCycle(ShapeCycle2, ChartColdStress, first, last, Work.SowingDay, none ? 0 : c.DaysToMaturity);
}

void TCropNewMenu::ShowGDDVariationYears() {
    const int top = 20 * std::max(ComboBoxCV4.ItemIndex(), 0) + 20;
    LabelCV1.SetCaption(rt::FormatInt(RoundInt(top / 4.0), 4) + " %");
    LabelCV2.SetCaption(rt::FormatInt(RoundInt(top / 2.0), 4) + " %");
    LabelCV3.SetCaption(rt::FormatInt(RoundInt(3 * top / 4.0), 4) + " %");
    int count = 0, firstYear = -9;
    if (!NoTemperatureData()) crop_display::CompleteYearsOfRecord(TemperatureRecord, count, firstYear);
    if (count <= 1) gddVariationPlotted_ = false;
    ButtonPlotCVgdd.Enabled = count > 1 && !gddVariationPlotted_;
    BitBtnCloseCV.Enabled = gddVariationPlotted_;
    if (!gddVariationPlotted_) {
        EmptyChart(ChartCVgdd);
    } else {
        try {
            PlotGDDVariation(ChartCVgdd, count, top, firstYear, Work.c.Tbase, Work.c.Tupper);
        } catch (const rt::InOutError&) {
            EmptyChart(ChartCVgdd);
            gddVariationPlotted_ = false;
            ButtonPlotCVgdd.Enabled = BitBtnCloseCV.Enabled = false;
            count = 0;
        }
    }
    const std::string n = std::to_string(count);
    LabelInfoYears.SetCaption(
        count > 1 ? (count > 6 ? n : LangText("only ", "seulement ") + n) + LangText(" years", " ans")
                  : std::string(LangText("only 1 year: no variation to show",
                                         "seulement 1 an : pas de variation à montrer")));
    // The months the cycle runs through, stepping month by month from sowing to maturity.
    ui::TCanvas& k = ImageMonths.Canvas;
    const int W = ImageMonths.Width, H = ImageMonths.Height;
    bool inCycle[12] = {};
    int d, m, y, dEnd, mEnd, yEnd;
    DayNumberToDate(Work.SowingDay, d, m, y);
    DayNumberToDate(Work.SowingDay + std::max(Work.c.DaysToMaturity - 1, 0), dEnd, mEnd, yEnd);
    for (int i = 0; i < 12; ++i) {
        inCycle[m - 1] = true;
        if (m == mEnd && y == yEnd) break;
        if (++m > 12) {
            m = 1;
            ++y;
        }
    }
    // The program's month abbreviations: a name cut to a few letters ("Avri", "Octo") is no word.
    const std::array<std::string, 12> names = MonthAbbreviations(Language);
    ImageMonths.Picture.Clear(); // each showing draws the strip afresh
    k.Pen = ui::TPen{};
    for (int i = 0; i < 12; ++i) {
        const int x0 = RoundInt(W * i / 12.0), x1 = RoundInt(W * (i + 1) / 12.0);
        k.Brush.Color = inCycle[i] ? ui::clGreen : ui::clSilver;
        k.Brush.Style = ui::bsSolid;
        k.Rectangle(x0, 0, x1, H);
        k.Font.Color = inCycle[i] ? ui::clWhite : ui::clBlack;
        k.TextOut(x0 + 4, 2, names[static_cast<size_t>(i)]);
    }
}

// The preview of a soil salinity: its stress, the CCx reduction it brings (from trial seasons of the crop),
// the canopy with and without it and the response of the stomata in the chosen soil horizon.
void TCropNewMenu::ShowSalinityPreview(double ECe) {
    const rep_Crop c = StoredCrop(Work, ControlStates());
    const bool considered = crop_display::SalinityStressConsideredFor(c.ECeLower, c.ECeUpper);
    for (ui::Control* k : std::initializer_list<ui::Control*>{
             &LabelECe, &EditECe, &SpinECe, &LabelECeUnit, &LabelSaltStress, &GaugeSaltStress, &LabelCCxRed,
             &LabelLayer, &ComboBoxLayer, &LabelSoilWater})
        k->Visible = considered;
    LabelSaltNote.Visible = !considered;
    const int T = crop_display::SalinityScaleTop(c.ECeUpper);
    LabelSaltChart.SetCaption(std::string(LangText("Stress coefficient against ECe (0 to ",
                                                   "Coefficient de stress selon ECe (0 à ")) +
                              std::to_string(T) + " dS/m)");
    if (!considered) {
        previewECe_ = -9.9;
        EditECe.SetText(rt::FormatReal(-9.9, 5, 1));
        LabelSaltNote.SetCaption(
            LangText("Soil salinity stress is not considered for this crop.",
                     "Le stress de salinité du sol n'est pas considéré pour cette culture."));
        for (ui::Image* im : {&ImageSalt, &ImageCCxSalt, &ImageKsSto, &ChartCCSS})
            EmptyChart(*im);
        for (ui::Control* k : std::initializer_list<ui::Control*>{
                 &ShapeEC10, &ShapeEC20, &ShapeEC30, &ShapeEC40, &ShapeEC50, &LabelEC10, &LabelEC20,
                 &LabelEC30, &LabelEC40, &LabelEC50, &LabelSaltb0, &LabelSaltb1, &LabelSaltb2, &LineKsStobis,
                 &ShapeWelWat})
            k->Visible = false;
        PlotTimeAxis(ChartGSSS, 0);
        return;
    }
    if (ECe < 0) ECe = c.ECeLower + (c.ECeUpper - c.ECeLower) / 4.0;
    previewECe_ = ECe;
    EditECe.SetText(rt::FormatReal(ECe, 5, 1));
    PlotSalinityStress(ImageSalt, c.ECeLower, c.ECeUpper, T, 0.0);
    ShowSalinityScale(T);
    // The soil salinity of the preview on the scale.
    const int xECe = std::min(RoundInt(ImageSalt.Width * ECe / T), ImageSalt.Width - 1);
    ImageSalt.Canvas.Pen = ui::TPen{};
    ImageSalt.Canvas.Pen.Color = ui::clRed;
    ImageSalt.Canvas.Pen.Width = 2;
    ImageSalt.Canvas.MoveTo(xECe, 0);
    ImageSalt.Canvas.LineTo(xECe, ImageSalt.Height);
    const double Ks = SalinityStressCoefficient(true, c.ECeLower, c.ECeUpper, ECe, 0.0);
    const double S = (1 - Ks) * 100;
    GaugeSaltStress.SetProgress(RoundInt(S));
    LabelSaltStress.SetCaption(std::string(LangText("Salinity stress: ", "Stress salin : ")) + Whole(S) +
                               " %");
    // The fit runs ten trial seasons: only again when the crop changed.
    const TrialCrop trial = TrialCropOf(c, ReferenceCO2);
    if (!saltFitted_ || !(saltFitCrop_ == c)) {
        saltFit_ = {-9, -9, -9};
        try {
            MatchSalinityStressToBiomass(trial, c.SalinityCCDistortion, saltFit_[0], saltFit_[1], saltFit_[2],
                                         saltPoints_);
        } catch (const rt::InOutError&) {
            saltFit_ = {-9, -9, -9};
        }
        saltFitCrop_ = c;
        saltFitted_ = true;
    }
    const bool fitted = saltFit_[0] > -8.99 || saltFit_[1] > -8.99 || saltFit_[2] > -8.99;
    ui::Image& im = ImageCCxSalt;
    const int W = im.Width, H = im.Height;
    EmptyChart(im);
    int level = 0;
    if (fitted) {
        im.Canvas.Pen.Color = ui::clNavy;
        im.Canvas.Pen.Width = 2;
        im.Canvas.MoveTo(0, 0);
        for (int j = 0; j <= 99; ++j)
            im.Canvas.LineTo(
                RoundInt(W * j / 100.0),
                RoundInt(H * std::clamp(saltFit_[0] + saltFit_[1] * j + saltFit_[2] * j * j, 0.0, 100.0) /
                         100));
        im.Canvas.Pen = ui::TPen{};
        im.Canvas.Brush.Color = ui::clRed;
        for (int i = 1; i <= 9; ++i) {
            const double x = W * saltPoints_[i - 1] / 100, y = H * i / 10.0;
            im.Canvas.Ellipse(RoundInt(x - 0.01 * W), RoundInt(y - 0.02 * H), RoundInt(x + 0.01 * W),
                              RoundInt(y + 0.02 * H));
        }
        const int L = RoundInt(saltFit_[0] + saltFit_[1] * S + saltFit_[2] * S * S);
        level = (L < 0 || S <= 0.1) ? 0 : (L > 100 || S >= 99.9) ? 100 : L;
        // Where the chosen soil salinity lies on the curve.
        const int x = RoundInt(W * S / 100), y = RoundInt(H * level / 100.0);
        im.Canvas.Brush.Color = ui::clYellow;
        im.Canvas.Rectangle(x - 4, y - 4, x + 4, y + 4);
    }
    for (ui::Label* l : {&LabelSaltb0, &LabelSaltb1, &LabelSaltb2})
        l->Visible = fitted;
    for (int i = 0; i < 3 && fitted; ++i)
        (i == 0   ? LabelSaltb0
         : i == 1 ? LabelSaltb1
                  : LabelSaltb2)
            .SetCaption("b" + std::to_string(i) + " = " + Real(saltFit_[i], 10, 6));
    LabelCCxRed.SetCaption(fitted
                               ? std::string(LangText("CCx reduction: ", "Réduction de CCx : ")) +
                                     std::to_string(level) + " %"
                               : std::string(LangText("CCx reduction: none", "Réduction de CCx : aucune")));
    rep_EffectStress E;
    SalinityStressEffects(trial, {.Level = level, .Distortion = c.SalinityCCDistortion}, E);
    PlotFertility stress{
        .Level = level, .Effects = E, .L12SF = c.DaysToCCx, .GDDL12SF = c.GDDToCCx, .Ratio = 1.0};
    if (E.CGCReduction != 0 || E.CCxReduction != 0) {
        const double CCx = c.CCx * (1 - E.CCxReduction / 100.0);
        stress.L12SF = DaysToCanopyCover(c.DaysToEmergence, 0.98 * CCx, c.CCo, CCx,
                                         c.CGC * (1 - E.CGCReduction / 100.0));
        stress.GDDL12SF = -9;
        if (!c.CalendarDaysMode && stress.L12SF >= 0) {
            stress.GDDL12SF = SumGDDOverDays(stress.L12SF, Work.SowingDay, c.Tbase, c.Tupper,
                                             Work.TminDefault, Work.TmaxDefault);
            if (stress.GDDL12SF != -9 && stress.GDDL12SF < c.GDDToSenescenceStart)
                stress.Ratio = static_cast<double>(c.DaysToSenescenceStart - stress.L12SF) /
                               (c.GDDToSenescenceStart - stress.GDDL12SF);
        }
    }
    try {
        PlotStressedCanopyCover(ChartCCSS, CanopyCycleOf(c), GrowingTemperaturesOf(c), stress);
    } catch (const rt::InOutError&) {
        EmptyChart(ChartCCSS);
    }
    PlotTimeAxis(ChartGSSS, c.DaysToMaturity);
    int n = std::max(ComboBoxLayer.ItemIndex(), 0);
    if (SoilProfile.HorizonCount > 0 && n >= SoilProfile.HorizonCount) {
        n = SoilProfile.HorizonCount - 1;
        ComboBoxLayer.SetItemIndex(n);
    }
    // The stomatal stress of this soil salinity, a little above the bottom so that it stays in sight.
    const double stomatal = E.StomatalReduction;
    int lineTop = ImageKsSto.Top + RoundInt(stomatal / 100 * ImageKsSto.Height) - (stomatal > 1 ? 2 : 0);
    lineTop = std::min(lineTop, RoundInt(0.98 * ImageKsSto.Height + ImageKsSto.Top - 3));
    LineKsStobis.Top = lineTop;
    const auto& h = SoilHorizons[n];
    // Without a soil profile there are no water contents for the stomata to respond in.
    if (SoilProfile.HorizonCount < 1 || h.SAT <= h.FC || h.FC <= h.WP || h.WP < 0) {
        LabelSoilWater.SetCaption(
            LangText("No soil profile with water contents to show the stomata in.",
                     "Pas de profil de sol avec ses teneurs en eau pour les stomates."));
        EmptyChart(ImageKsSto);
        LineKsStobis.Visible = ShapeWelWat.Visible = false;
        return;
    }
    LineKsStobis.Visible = true;
    LabelSoilWater.SetCaption(rt::Trim(SoilFile) + "\nSAT: " + Real(h.SAT, 6, 1) + " vol %\nFC: " +
                              Real(h.FC, 6, 1) + " vol %\nPWP: " + Real(h.WP, 6, 1) + " vol %");
    const double dropAway =
        PlotSalinityEffects(ImageKsSto,
                            {.ECeLower = c.ECeLower,
                             .ECeUpper = c.ECeUpper,
                             .ResponseECsw = c.StomataECswResponse,
                             .b0 = saltFit_[0],
                             .b1 = saltFit_[1],
                             .b2 = saltFit_[2],
                             .PExpansion = c.PExpansionUpper,
                             .PStomata = c.PStomataUpper,
                             .PLower = 1.0,
                             .ShapeStomata = c.StomataStressShape},
                            {.ECe = ECe, .SAT = h.SAT, .FC = h.FC, .WP = h.WP}, E.StomatalReduction / 100.0);
    // The canopy expands until the depletion where the saline curve drops away or, earlier, p-exp.
    const auto hundredths = [](double v) { return rt::Round(100 * v); };
    const double reach = hundredths(dropAway) < hundredths(c.PExpansionUpper) ? dropAway : c.PExpansionUpper;
    ShapeWelWat.Width = std::max(RoundInt(ImageKsSto.Width * reach), 1);
    ShapeWelWat.Visible = RoundInt(ImageKsSto.Width * reach) > 0;
}

// Ticks at 10 to 50 dS/m on the scale of the stress coefficient, up to its top.
void TCropNewMenu::ShowSalinityScale(int top) {
    ui::Shape* ticks[] = {&ShapeEC10, &ShapeEC20, &ShapeEC30, &ShapeEC40, &ShapeEC50};
    ui::Label* labels[] = {&LabelEC10, &LabelEC20, &LabelEC30, &LabelEC40, &LabelEC50};
    for (int i = 0; i < 5; ++i) {
        const int v = 10 * (i + 1);
        // 10 and 20 are always on the scale (its top is at least 25).
        const bool shown = v <= 20 || top > v;
        ticks[i]->Visible = labels[i]->Visible = shown;
        if (!shown) continue;
        const int x = ImageSalt.Left + RoundInt(ImageSalt.Width * static_cast<double>(v) / top);
        ticks[i]->Left = x - 1;
        labels[i]->SetCaption(std::to_string(v));
        labels[i]->Left = x - labels[i]->Width / 2;
    }
}

void TCropNewMenu::EditECeExit(ui::Control&) {
    const rep_Crop& c = Work.c;
    if (!crop_display::SalinityStressConsideredFor(c.ECeLower, c.ECeUpper)) return;
    double v = rt::ParseReal(rt::Trim(EditECe.Text())).value_or((c.ECeLower + c.ECeUpper) / 2.0);
    CheckRealRange(v, 5, 1, 0.0, 60.2, EditECe);
    ShowSalinityPreview(v);
}

void TCropNewMenu::StepECe(int direction) {
    const rep_Crop& c = Work.c;
    if (!crop_display::SalinityStressConsideredFor(c.ECeLower, c.ECeUpper)) return;
    double v = rt::ParseReal(rt::Trim(EditECe.Text())).value_or(previewECe_);
    if (direction > 0 && v >= 60) return;
    if (direction < 0 && v <= 0) return;
    v = std::max(0.0, v + 0.2 * direction);
    ShowSalinityPreview(v);
}

// What the soil fertility stress of the chosen level does to the crop: the reductions, the time to full
// canopy, the canopy with and without it, the relative biomass and a response curve.
void TCropNewMenu::ShowFertilityEffects() {
    const rep_Crop c = StoredCrop(Work, ControlStates());
    const bool on = crop_display::FertilityResponseConsidered(c);
    ComboBoxSoilFertility.Visible = on;
    // The response curves open from their button, only for a crop that responds.
    if (!on) DisplayEffectsPanel.Visible = false;
    EffectButton.Visible = on && !DisplayEffectsPanel.Visible;
    for (ui::Control* k :
         std::initializer_list<ui::Control*>{&LCGCout, &LCCxOut, &LWPOut, &LabelWPSF, &ImageWPSF})
        k->Visible = on;
    for (ui::Control* k : std::initializer_list<ui::Control*>{
             &LabelPercStress, &LabelSFCGC, &LabelSFCCx, &LabelSFWP, &LabelSFCdec, &LabelL12SF, &GaugeB,
             &LabelBiomassSF, &LabelDropB, &LabelGDDCD, &LWP})
        k->Visible = on;
    LabelSFNote.Visible = !on;
    if (!on) {
        LabelSFNote.SetCaption(LangText("The crop does not respond to soil fertility stress.",
                                        "La culture ne répond pas au stress de fertilité du sol."));
        for (ui::Image* im : {&ChartCCSF, &ImageKsSF})
            EmptyChart(*im);
        PlotTimeAxis(ChartGSSF, 0);
        return;
    }
    const int item = std::max(ComboBoxSoilFertility.ItemIndex(), 0);
    const int level = crop_display::FertilityLevelOfItem(item, c.FertilityCalibrationStress);
    LabelPercStress.SetCaption(std::to_string(level) + " %");
    rep_EffectStress E;
    FertilityStressEffects(c, level, E);
    int F = c.DaysToCCx;
    if (level > 0) F = FullCanopyDaysFertilityStress(CanopyClosureInDays(c), level, E);
    ShowFertilityAdjusted(c, E);
    LabelSFCGC.SetCaption(std::string(LangText("Reduction of CGC: ", "Réduction du CGC : ")) +
                          std::to_string(E.CGCReduction) + " %");
    LabelSFCCx.SetCaption(std::string(LangText("Reduction of CCx: ", "Réduction du CCx : ")) +
                          std::to_string(E.CCxReduction) + " %");
    LabelSFWP.SetCaption(std::string(LangText("Reduction of WP: ", "Réduction du WP : ")) +
                         std::to_string(E.WPReduction) + " %");
    LabelSFCdec.SetCaption(std::string(LangText("Average decline of CCx: ", "Déclin moyen du CCx : ")) +
                           Real(E.CCDecline, 5, 2) + LangText(" % per day", " % par jour"));
    LabelGDDCD.Visible = !c.CalendarDaysMode;
    int L = c.DaysToCCx, Ls = F;
    FullCanopyDaysOnChart(c, F, L, Ls);
    LabelL12SF.SetCaption(std::string(LangText("Full canopy on day ", "Couverture maximale au jour ")) +
                          std::to_string(Ls) + LangText(" (without stress ", " (sans stress ") +
                          std::to_string(L) + ")");
    int GF = -9;
    double ratio = 1;
    if (!c.CalendarDaysMode) {
        GF = SumGDDOverDays(F, Work.SowingDay, c.Tbase, c.Tupper, Work.TminDefault, Work.TmaxDefault);
        if (GF != -9 && c.GDDToSenescenceStart > GF)
            ratio = static_cast<double>(c.DaysToSenescenceStart - F) / (c.GDDToSenescenceStart - GF);
    }
    // The same decline per degree-day, in the ratio of days to degree-days after full canopy.
    LabelGDDCD.SetCaption(LangText("or ", "ou ") + Real(ratio * E.CCDecline, 10, 2) +
                          LangText("  % per growing degree", "  % par degré-jour"));
    const PlotFertility stress{.Level = level, .Effects = E, .L12SF = F, .GDDL12SF = GF, .Ratio = ratio};
    try {
        PlotStressedCanopyCover(ChartCCSF, CanopyCycleOf(c), GrowingTemperaturesOf(c), stress);
    } catch (const rt::InOutError&) {
        EmptyChart(ChartCCSF);
    }
    PlotTimeAxis(ChartGSSF, c.DaysToMaturity);
    double B = 1;
    try {
        B = RelativeBiomassFertility(
            TrialCropOf(c, ReferenceCO2),
            {.S = level, .Effects = E, .L12SF = F, .GDDL12SF = GF, .WeedShape = FieldManagement.WeedShape});
    } catch (const rt::InOutError&) {
        B = 1;
    }
    GaugeB.SetProgress(RoundInt(100 * B));
    LabelBiomassSF.SetCaption(std::string(LangText("Relative biomass: ", "Biomasse relative : ")) +
                              Whole(100 * B) + " %");
    LabelDropB.SetCaption(std::string(LangText("Drop of biomass: ", "Baisse de la biomasse : ")) +
                          Whole(100 * (1 - B)) + " %");
    const double shapes[4] = {c.FertilityShapeCGC, c.FertilityShapeCCx, c.FertilityShapeDecline,
                              c.FertilityShapeWP};
    PlotFertilityResponse(level, c.FertilityCalibrationStress, ImageKsSF,
                          shapes[std::clamp(ComboBoxKsSF.ItemIndex(), 0, 3)]);
}

// CGC, CCx and WP as the stress of the chosen level leaves them; WP runs from WP* to its value in yield
// formation, lowered by the stress.
void TCropNewMenu::ShowFertilityAdjusted(const rep_Crop& c, const rep_EffectStress& E) {
    const bool days = c.CalendarDaysMode;
    const double cgc = days ? c.CGC : c.CGCPerGDD;
    LCGCout.SetCaption("CGC(adj) = " + Real((1 - E.CGCReduction / 100.0) * 100 * cgc, 10, 2) +
                       (days ? LangText(" %/day", " %/jour") : LangText(" %/degree day", " %/degré-jour")));
    LCCxOut.SetCaption("CCx(adj) = " + Whole((1 - E.CCxReduction / 100.0) * 100 * c.CCx) + " %");
    const double yield = c.WPYieldFormation / 100.0 * c.WPStar * (1 - E.WPReduction / 100.0);
    LWP.SetCaption(std::string("WP = ") +
                   (c.WPYieldFormation >= 100
                        ? Real(c.WPStar, 5, 1) + " g/m2"
                        : LangText("from ", "de ") + Real(c.WPStar, 5, 1) + LangText(" to ", " à ") +
                              Real(c.WPYieldFormation / 100.0 * c.WPStar, 6, 1) + " g/m2"));
    LWPOut.SetCaption(std::string("WP(adj) = ") + LangText("from ", "de ") + Real(c.WPStar, 5, 1) +
                      LangText(" to ", " à ") + Real(yield, 5, 1) + " g/m2");
    const bool fruits = c.CropKind == CropKindFruitGrain || c.CropKind == CropKindRootTuber;
    PlotFertilityWPResponse(ImageWPSF, c.WPYieldFormation, fruits ? c.DaysToFloweringStart : 0, c.WPStar,
                            c.DaysToMaturity, E.WPReduction);
}
