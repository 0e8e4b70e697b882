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
#include "core/RunDays.h"
#include "core/TempProcessing.h"
#include "core/TrialSeasonBiomass.h"
#include "crop_annual/CropDisplayTexts.h"
#include "crop_annual/windows/CropUnit.h"
#include "crop_annual/windows/CropUnitTexts.h"
#include "crop_tools/windows/CropPlots.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>
#include <tuple>

using namespace crop_unit;

namespace {

// The crop cycle as a green bar under a chart of the days first..last (nothing for a single day).
void PlaceCycle(ui::Shape& bar, const ui::Image& chart, int first, int last, int sowing, int days) {
    // Two days or more are needed because the scale below divides by last - first. A count of 0
    // days is how callers ask for no bar: they pass it when there is no temperature file.
    bar.Visible = last > first && days > 0;
    if (!bar.Visible) return;
    // The first day sits on the left edge and the last on the right, so n days span n - 1 steps. A
    // chart 400 pixels wide over days 101 to 301 has 200 steps of 2 pixels.
    const double perDay = static_cast<double>(chart.Width) / (last - first);
    // A sowing day before the range starts the bar at the left edge, one after it on the chart's
    // last pixel, so the bar cannot begin outside the chart.
    const int left = std::clamp(chart.Left + RoundInt((sowing - first) * perDay), chart.Left,
                                chart.Left + chart.Width - 1);
    // As on the axis, a cycle of n days covers n - 1 steps, plus one pixel so that a single day
    // still shows. At 2 pixels a day, 100 days give 99 * 2 + 1 = 199 pixels, cut off where the
    // chart ends.
    const int width = std::min(RoundInt((days - 1) * perDay) + 1, chart.Left + chart.Width - left);
    bar.SetBounds(left, chart.Top + chart.Height + 1, std::max(width, 1), 4);
}

// A blank name and a name that FileInUse turns down both count as no file. The charts of the
// temperature sheet then draw without it, hide their range choices or keep an empty frame.
bool NoTemperatureData() {
    const std::string t = rt::Trim(TemperatureFile);
    return t.empty() || !FileInUse(t);
}

// Data for any year: day and month only.
std::string DayText(int day) {
    // Trimmed before the blanks are counted below, since a leading blank would be taken for the
    // one between day and month.
    std::string text = rt::Trim(DayNumberToText(day));
    // The text is cut at its second blank, so "12 May 1901" becomes "12 May". A text with fewer
    // than two blanks is left whole.
    if (WithoutYears(TemperatureRecord)) {
        const size_t first = text.find(' ');
        const size_t second = first == std::string::npos ? first : text.find(' ', first + 1);
        if (second != std::string::npos) text = text.substr(0, second);
    }
    return text;
}

} // namespace

// Gives the controls their places, fixed looks and handlers; texts come from
// SetStressChartCaptions and values from the Show methods. Several positions are worked out from
// LabelBUpHIday, AdjustmentpBox and ImageRelationship, so those must have their bounds before this
// runs, and moving one of them moves the charts that hang on it.
void TCropNewMenu::BuildStressCharts() {
    // A text box of fixed size: with AutoSize off the label keeps the width given here, and a
    // longer translation wraps inside it instead of running over its neighbour.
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
    // The marker has no place yet. PlotHIBuildUpOn sets its bounds and ShowHIBuildUpChart then
    // decides whether it is seen.
    ShapeHI.Visible = false;
    // Under the stage chart on the right: the warning over the text it warns of.
    LabelHIWarning.SetBounds(632, hiTop + 58, 0, 0);
    LabelHIWarning.Font.Color = ui::clRed;
    caption(LabelHIfinal, 632, hiTop + 74, 320, 30);
    // Shares its place with LabelHIfinal. ShowHIBuildUpChart shows at most one of the two, and a
    // change there that shows both would print them over each other.
    LabelToEarlyHarvested.SetBounds(632, hiTop + 74, 0, 0);
    LabelToEarlyHarvested.Font.Color = ui::clRed;
    LabelHIharvest.SetBounds(632, hiTop + 106, 0, 0);
    const int barTop = ChartHI.Top + ChartHI.Height + 4;
    int row = 0;
    for (auto [bar, label, color] : {std::tuple{&ShapeFlowering, &LabelFloweringBar, ui::clYellow},
                                     {&ShapeNrDaysHI, &LabelNrDaysHIBar, ui::clGreen},
                                     {&ShapeLagPhase, &LabelLagPhaseBar, ui::clGray},
                                     {&ShapeRipening, &LabelRipeningBar, ui::clMaroon}}) {
        bar->Brush.Color = color;
        bar->Pen.Color = ui::clBlack;
        // The width of 1 is provisional. ShowHIBars sets left and width for the crop but reads Top
        // and Height back from the bar, so the rows, 16 pixels apart, are fixed here alone.
        bar->SetBounds(ChartHI.Left, barTop + 16 * row, 1, 10);
        label->SetBounds(ChartHI.Left + ChartHI.Width + 8, barTop + 16 * row - 2, 0, 0);
        ++row;
    }
    // ShowHIBars later moves just the Left of this line; its top, its width of 2 and its height
    // over the whole chart stay as set here.
    ShapeNrDaysHILine.SetBounds(ChartHI.Left, ChartHI.Top, 2, ChartHI.Height);
    ShapeNrDaysHILine.Brush.Color = ShapeNrDaysHILine.Pen.Color = ui::clNavy;
    ShapeNrDaysHILine.Visible = LabelHIo6.Visible = false;
    LabelHIo6.SetBounds(ChartHI.Left + 4, ChartHI.Top + ChartHI.Height - 18, 0, 0);
    LabelHIo6.Transparent = true;
    LabelHIo6.Font.Color = ui::clWhite;
    caption(LabelVeg, 632, hiTop + 126, 320, 32);
    GaugeVeg.SetBounds(632, hiTop + 160, 150, 16);
    LabelClassveg.SetBounds(792, hiTop + 161, 0, 0);
    caption(LabelSto, 632, hiTop + 182, 320, 28);
    GaugeSto.SetBounds(632, hiTop + 212, 150, 16);
    LabelClassSto.SetBounds(792, hiTop + 213, 0, 0);
    // The gauges print no number of their own because the class label beside each one carries the
    // percentage.
    for (ui::Gauge* g : {&GaugeVeg, &GaugeSto}) {
        g->ForeColor = ui::clNavy;
        g->ShowText = false;
    }
    // Aeration, below the depletion factors
    const int aeroTop = AdjustmentpBox.Top + AdjustmentpBox.Height + 10;
    LabelAero.SetBounds(16, aeroTop, 0, 0);
    ChartAero.SetBounds(16, aeroTop + 20, 300, 84);
    caption(LabelAeroNote, 332, aeroTop + 20, 400, 40);
    GroupBoxCVgdd.SetBounds(8, 384, 976, 168);
    caption(LabelCVNote, 648, 76, 316, 84);
    ComboBoxCV4.SetBounds(12, 44, 90, 22);
    ComboBoxCV4.Style = ui::csDropDownList;
    // The items must stay 20 to 100 in steps of 20: ShowGDDVariationYears does not read their text
    // but works the top of the scale out from the position, as 20 * index + 20.
    for (int p = 20; p <= 100; p += 20)
        ComboBoxCV4.Items.push_back(std::to_string(p) + " %");
    // Position 2 is 60 %, the scale the chart starts with.
    ComboBoxCV4.SetItemIndex(2);
    LabelInfoYears.SetBounds(116, 48, 0, 0);
    ChartCVgdd.SetBounds(60, 76, 576, 64);
    // Same left and width as the chart above, so the strip of twelve months spans the chart
    // exactly. Change both together.
    ImageMonths.SetBounds(60, 142, 576, 18);
    {
        // Counts the quarters down from the top of the chart, so the highest value comes first.
        // With the top at 76 and a height of 64 the quarters lie at 92, 108 and 124; taking off 7,
        // half a label's height, puts the labels at 85, 101 and 117.
        int i = 1;
        for (ui::Label* label : {&LabelCV3, &LabelCV2, &LabelCV1}) {
            label->AutoSize = false;
            label->Alignment = ui::taRightJustify;
            label->SetBounds(6, ChartCVgdd.Top + RoundInt(ChartCVgdd.Height * i++ / 4.0) - 7, 52, 14);
        }
    }
    ComboBoxCV4.OnChange = [this](ui::Control&) { ShowGDDVariationYears(); };
    ButtonPlotCVgdd.SetBounds(648, 20, 200, 26);
    BitBtnCloseCV.SetBounds(856, 20, 108, 26);
    // The button just asks for the plot. ShowGDDVariationYears does the drawing and sets the flag
    // back when there are too few years or the file cannot be read.
    ButtonPlotCVgdd.OnClick = [this](ui::Control&) {
        gddVariationPlotted_ = true;
        ShowGDDVariationYears();
    };
    BitBtnCloseCV.OnClick = [this](ui::Control&) {
        gddVariationPlotted_ = false;
        ShowGDDVariationYears();
    };
    BuildSalinitySheet();
    // Soil fertility: the effects of a level beside the fields and the relation, whose note goes below
    // its chart to leave the right side to them.
    caption(LabelRelationNote, ImageRelationship.Left, ImageRelationship.Top + ImageRelationship.Height + 8,
            560, 40);
    // The column starts 16 pixels right of the relation chart and ends at 590, which leaves 10
    // pixels before the fertility group box at 600.
    const int adjLeft = ImageRelationship.Left + ImageRelationship.Width + 16;
    const int adjWidth = 590 - adjLeft;
    int adjTop = ImageRelationship.Top;
    for (ui::Label* l : {&LCGCout, &LCCxOut, &LWP, &LWPOut}) {
        caption(*l, adjLeft, adjTop, adjWidth, 18);
        adjTop += 20;
    }
    // The last row may take two lines. It starts 20 above adjTop and now ends 12 below it, still
    // clear of LabelWPSF, which starts 20 below.
    LWPOut.Height = 32;
    caption(LabelWPSF, adjLeft, adjTop + 20, adjWidth, 32);
    // The height is what remains down to the foot of ImageRelationship, so the two charts end on
    // the same line.
    ImageWPSF.SetBounds(adjLeft, adjTop + 56, adjWidth,
                        ImageRelationship.Top + ImageRelationship.Height - adjTop - 56);
    GroupBoxSF.SetBounds(600, 6, 384, 546);
    ComboBoxSoilFertility.SetBounds(12, 22, 200, 22);
    ComboBoxSoilFertility.Style = ui::csDropDownList;
    // Empty places to be filled later: SetStressChartCaptions writes the five texts by index, so
    // it has to run after this. Position 4 is the calibrated level.
    ComboBoxSoilFertility.Items.assign(5, "");
    ComboBoxSoilFertility.SetItemIndex(4);
    LabelPercStress.SetBounds(224, 26, 0, 0);
    // Lies over the lines of the reductions that start at 54. ShowFertilityEffects shows either
    // this note or those lines, depending on whether the crop responds.
    caption(LabelSFNote, 12, 56, 360, 60);
    LabelSFNote.Visible = false;
    int y = 54;
    // Six lines from 54 in steps of 18, the last at 144, which ends above the chart's caption at
    // 162. A seventh would run into it. The fifth place, LabelGDDCD, stays blank for a crop in
    // calendar days.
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
    // The panel opens on the spot of its button, so one is hidden whenever the other shows. The
    // two handlers below and ShowFertilityEffects keep to that.
    DisplayEffectsPanel.SetBounds(12, 344, 360, 190);
    DisplayEffectsPanel.BevelOuter = ui::bvNone;
    DisplayEffectsPanel.Color = ui::clWhite;
    DisplayEffectsPanel.Visible = false;
    ComboBoxKsSF.SetBounds(0, 0, 250, 22);
    ComboBoxKsSF.Style = ui::csDropDownList;
    // Four places, filled by index in SetStressChartCaptions, whose order must match the shape
    // factors picked at the end of ShowFertilityEffects.
    ComboBoxKsSF.Items.assign(4, "");
    ComboBoxKsSF.SetItemIndex(0);
    CloseESFPanel.SetBounds(272, 0, 88, 24);
    ImageKsSF.SetBounds(0, 26, 360, 114);
    caption(LabelKsSF, 0, 146, 360, 40);
    // The panel has to be visible before ShowFertilityEffects is called: that method derives the
    // button from the panel, and with the panel still hidden it would bring the button back.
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
    // The build-up chart is skipped while its tab is not in front, so a change of tab has to ask
    // for the drawing.
    DevPageControl.OnChange = [this](ui::Control&) { PlotStressCharts(); };
    BuildHarvestIndexSheet();
}

// Writes the texts that depend on the language. The two lists are filled by index, so
// BuildStressCharts must have given them their five and four places first. Texts that also depend
// on the crop or on a chosen level are written by the Show methods, which have to run again after
// a change of language.
void TCropNewMenu::SetStressChartCaptions() {
    SetHarvestIndexCaptions();
    // The chart holds the lower water productivity alone; the relative biomass beside it holds every effect.
    LabelWPSF.SetCaption(
        LangText("Biomass over the cycle without (grey) and with (navy) the reduction of WP",
                 "Biomasse au cours du cycle sans (gris) et avec (bleu) la réduction du WP"));
    // A starting text. ShowHIBars replaces it by "Start of yield formation" for a root or tuber
    // crop, so calling this method alone puts "Flowering" back until the chart is shown again.
    LabelFloweringBar.SetCaption(LangText("Flowering", "Floraison"));
    LabelNrDaysHIBar.SetCaption(LangText("Building up of HI", "Construction de l'IR"));
    LabelHIo6.SetCaption(LangText("HIo", "IRo"));
    LabelLagPhaseBar.SetCaption(LangText("Lag phase", "Phase de latence"));
    LabelRipeningBar.SetCaption(LangText("Ripening", "Maturation"));
    LabelVeg.SetCaption(LangText("Water stress after flowering acting on vegetative growth:",
                                 "Stress hydrique après floraison agissant sur la croissance végétative :"));
    LabelSto.SetCaption(LangText("Water stress after flowering acting on stomatal closure:",
                                 "Stress hydrique après floraison agissant sur la fermeture des stomates :"));
    LabelAero.SetCaption(LangText("Aeration stress over 36 days of waterlogging",
                                  "Stress d'aération sur 36 jours de sol saturé"));
    ButtonPlotCVgdd.SetCaption(LangText("GDDays variation in years", "Variation de GDD en années"));
    BitBtnCloseCV.SetCaption(LangText("close", "fermer"));
    GroupBoxCVgdd.SetCaption(LangText(" Variation of the degree-days between years ",
                                      " Variation des degrés-jours entre les années "));
    LabelCVNote.SetCaption(
        LangText("Coefficient of variation (%) of the degree-days of each month over the "
                 "complete years of the temperature file; the months of the cycle are green.",
                 "Coefficient de variation (%) des degrés-jours de chaque mois sur les années "
                 "complètes du fichier de température; les mois du cycle sont en vert."));
    SetSalinityCaptions();
    GroupBoxSF.SetCaption(
        LangText(" Effects of a soil fertility stress ", " Effets d'un stress de fertilité "));
    // The order counts, not the words: ShowFertilityEffects hands the position of the chosen item
    // to FertilityLevelOfItem. Both languages must list the levels in the same order.
    static const char* levelsEn[] = {"No stress", "Mild stress", "Moderate stress", "Severe stress",
                                     "As calibrated"};
    static const char* levelsFr[] = {"Pas de stress", "Stress léger", "Stress modéré", "Stress sévère",
                                     "Comme calibré"};
    for (int i = 0; i < 5; ++i)
        ComboBoxSoilFertility.Items[i] = LangText(levelsEn[i], levelsFr[i]);
    // In the order of the array of shape factors in ShowFertilityEffects: CGC, CCx, decline, WP.
    // Moving a name here without its factor there would put the wrong curve under it.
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

// Compares the sheet in front with each sheet that has charts, so at most one branch runs and a
// sheet without charts costs nothing. It can be called after any change of a field, since the
// charts are worked out again from the current crop.
void TCropNewMenu::PlotStressCharts() {
    const ui::TabSheet* page = CropPages.ActivePage();
    // Both levels are tested because the inner tab stays selected while another main sheet is in
    // front.
    if (page == &DevelopmentSheet && DevPageControl.ActivePage() == &TabSheetFlower) ShowHIBuildUpChart();
    if (page == &TabSheetStress) ShowAerationChart();
    if (page == &TabSheetStressTemp) ShowTemperatureCharts();
    // Drawn at the soil salinity kept in previewECe_, so a redraw does not lose the level the user
    // was looking at.
    if (page == &TabSheetSalinity) ShowSalinityPreview(previewECe_);
    if (page == &SheetBiomassAffected) ShowFertilityEffects();
    if (page == &HISheet) ShowHarvestIndexSheet();
}

// The harvest index from the start of yield formation (flowering, or emergence for leafy crops) to
// maturity, on a scale of a multiple of 20 %.
void TCropNewMenu::ShowHIBuildUpChart() {
    // Drawn from the crop that StoredCrop makes of the edited values and the state of the
    // controls, not from Work.c directly. The other charts that call StoredCrop follow the same
    // rule, so they agree with one another.
    const rep_Crop c = StoredCrop(Work, ControlStates());
    const bool fruits = c.CropKind == CropKindFruitGrain || c.CropKind == CropKindRootTuber;
    const int F = fruits ? c.DaysToFloweringStart : 0;
    // The axis goes up in steps of 20 %: 3 steps give "0 to 60 %" in the caption. PlotHIBuildUpOn
    // asks for the same steps to place its marker, so text and marker stay on one scale.
    const int steps = crop_display::HarvestIndexAxisSteps(c.HIo);
    LabelHIChart.SetCaption(
        std::string(LangText("Harvest index from the start of yield formation to maturity "
                             "(0 to ",
                             "Indice de récolte du début de la formation du rendement à "
                             "la maturité (0 à ")) +
        std::to_string(20 * steps) + " %)");
    // Needs the crop's figures but not the curve, so it comes before the plot and is right even
    // when the plot fails.
    ShowHIPostFloweringEffects(c);
    int endPixel = 0, reached = c.HIo;
    // On failure the chart has already been emptied. What is left is to take away the bars, the
    // marker and the warning of an earlier drawing and to give the reason.
    if (!PlotHIBuildUpOn(ChartHI, ShapeHI, c, endPixel, reached)) {
        ShowHIBars(c, -1);
        ShapeHI.Visible = false;
        LabelHIWarning.Visible = false;
        // Harvested before flowering (or the start of yield formation) says so in its own words; a cycle
        // that ends on that day or has no temperatures says why nothing builds up.
        const bool early = c.DaysToMaturity - F < 0;
        LabelToEarlyHarvested.Visible = early;
        LabelToEarlyHarvested.SetCaption(
            c.CropKind == CropKindRootTuber
                ? LangText("Harvested before start yield formation",
                           "Récolté avant début formation de rendement")
                : LangText("Harvested before flowering", "Récolté avant floraison"));
        // Repeats the test that PlotHIBuildUpOn makes before it draws. If the days are sufficient
        // and it still failed, the temperatures were the cause. With flowering on day 70, maturity
        // on day 60 is early, on day 70 nothing builds up, and on day 71 only the temperatures can
        // stop the plot. The two tests must change together.
        const bool formed = c.DaysToMaturity >= 1 && c.DaysToMaturity - F >= 1;
        LabelHIfinal.Visible = !early;
        LabelHIfinal.SetCaption(formed ? LangText("The temperatures of the cycle are not available.",
                                                  "Les températures du cycle ne sont pas disponibles.")
                                       : LangText("No harvest index builds up.", "Pas d'indice de récolte."));
        // Without a curve no shortfall is known, so HIo itself is passed on as reached, while the
        // text gets -1 for no result.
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
    LabelToEarlyHarvested.Visible = false;
    // Warning and figure appear only when the build-up stays below HIo; reaching it exactly is no
    // shortfall.
    LabelHIWarning.Visible = LabelHIfinal.Visible = reached < c.HIo;
    LabelHIWarning.SetCaption(LangText("WARNING:", "ATTENTION:"));
    LabelHIfinal.SetCaption(reached < c.HIo
                                ? "maxium HI that can be reached =" + rt::FormatInt(reached, 3) + " %"
                                : std::string());
    ShowHIReachedText(reached);
}

// Draws the build-up on the given chart and lays the marker across it at the harvest index
// reached. It returns false when no day of yield formation exists or the temperatures cannot be
// read; the chart is then empty, endPixel is 0, reached is HIo and the marker has not been moved.
// Whether the marker shows is left to the caller.
bool TCropNewMenu::PlotHIBuildUpOn(ui::Image& chart, ui::Shape& marker, const rep_Crop& c, int& endPixel,
                                   int& reached) {
    const bool fruits = c.CropKind == CropKindFruitGrain || c.CropKind == CropKindRootTuber;
    const int F = fruits ? c.DaysToFloweringStart : 0;
    endPixel = 0;
    reached = c.HIo;
    // At least one day must lie between the start of yield formation and maturity. Flowering on
    // day 65 and maturity on day 125 give 60 days; both on the same day give none and an empty
    // chart.
    if (c.DaysToMaturity < 1 || c.DaysToMaturity - F < 1) {
        EmptyChart(chart);
        return false;
    }
    // The daily rise in percent: an HIo of 48 over 60 days is 0.8 a day. No build-up days, or a
    // rise that would exceed 100 a day, give 100, so there is no division by zero and the full
    // index can be there within a day.
    const double dHI = c.HIBuildUpDays > 0 && c.HIo <= 100.0 * c.HIBuildUpDays
                           ? static_cast<double>(c.HIo) / c.HIBuildUpDays
                           : 100.0;
    // The stress record is an empty one, so the fertility level chosen on the other sheet does not
    // enter this curve.
    try {
        PlotHIBuildUp(chart, c.FirstCropDay, CanopyCycleOf(c), Temperatures(c),
                      {.LF = F, .HIo = c.HIo, .dHI = dHI, .PlantingMethod = c.PlantingMethod},
                      rep_EffectStress{}, endPixel, reached);
    } catch (const rt::InOutError&) {
        // The plot may have set its results before it failed. They go back to their starting
        // values so that the caller never works with half a result.
        EmptyChart(chart);
        endPixel = 0;
        reached = c.HIo;
        return false;
    }
    const int top = 20 * crop_display::HarvestIndexAxisSteps(c.HIo);
    // Pixels count down from the top: 36 % on a scale to 60 % and a height of 204 gives 0.4 * 204
    // = 81.6, so 82. The limits 1 and Height - 1 keep both pixel rows of the marker inside the
    // chart.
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
    // The days the chart's width stands for, the divisor in the shares below.
    const int Y = c.DaysToMaturity - (fruits ? c.DaysToFloweringStart : 0);
    const int W = ChartHI.Width;
    // Tested together because a scale of no days would divide by zero further down; with shown
    // false the method returns before it gets there.
    const bool shown = lagPixels >= 0 && Y >= 1;
    for (ui::Control* k : std::initializer_list<ui::Control*>{&ShapeLagPhase, &LabelLagPhaseBar,
                                                              &ShapeRipening, &LabelRipeningBar, &LabelHIo6})
        k->Visible = shown;
    ShapeFlowering.Visible = LabelFloweringBar.Visible = shown && fruits;
    // A leafy crop that regrows has its HIo from the first day: no build-up to mark.
    const bool atOnce = c.CropKind == CropKindLeafy && c.PlantingMethod == PlantingRegrowth;
    ShapeNrDaysHI.Visible = ShapeNrDaysHILine.Visible = LabelNrDaysHIBar.Visible = shown && !atOnce;
    LabelHIo6.Enabled = !atOnce;
    if (!shown) return;
    if (fruits) {
        LabelFloweringBar.SetCaption(
            c.CropKind == CropKindRootTuber
                ? LangText("Start of yield formation", "Début de la formation du rendement")
                : LangText("Flowering", "Floraison"));
        // A root or tuber crop starts its yield formation on a day: a dot, not a period.
        const bool grain = c.CropKind == CropKindFruitGrain && c.FloweringDays >= 1;
        // The dot is also used for a grain crop with no days of flowering, for which a bar would
        // have no length.
        ShapeFlowering.ShapeType = grain ? ui::stRectangle : ui::stCircle;
        const double r = grain ? std::min(1.0, static_cast<double>(c.FloweringDays) / Y) : 0.0;
        // Flowering of 15 days on a scale of 60 takes a quarter of the width: 137 of 548 pixels,
        // plus one so that a very short period can be seen. The dot is 10 wide and starts 5 to the
        // left, which centres it on the chart's edge.
        ShapeFlowering.SetBounds(grain ? ChartHI.Left : ChartHI.Left - 5, ShapeFlowering.Top,
                                 grain ? RoundInt(r * W) + 1 : 10, ShapeFlowering.Height);
    }
    // lagPixels is the last pixel of the lag phase as the plot returned it, counted from 0, hence
    // the one added. No lag still leaves a bar of one pixel.
    ShapeLagPhase.SetBounds(ChartHI.Left, ShapeLagPhase.Top, std::clamp(lagPixels + 1, 1, W),
                            ShapeLagPhase.Height);
    // Ripening: from the end of the build-up to maturity.
    const double q = c.HIBuildUpDays > 0 ? std::min(1.0, static_cast<double>(c.HIBuildUpDays) / Y) : 1.0;
    // A build-up of 50 days on a scale of 60 ends at 0.833 * 548, so pixel 457, and ripening has
    // the other 91.
    const int start = RoundInt(q * W);
    // When the build-up lasts to maturity or beyond, or has no days, its end is the full width and
    // no ripening is left. This replaces the visibility given at the top of the method.
    ShapeRipening.Visible = LabelRipeningBar.Visible = start < W;
    ShapeRipening.SetBounds(ChartHI.Left + start, ShapeRipening.Top, std::max(W - start, 1),
                            ShapeRipening.Height);
    // The build-up, up to maturity when it would last longer; HIo where it ends, at the foot of the chart
    // (under the curve), on the side of its line the chart has room on.
    const int end = atOnce ? 0 : start;
    ShapeNrDaysHI.SetBounds(ChartHI.Left, ShapeNrDaysHI.Top, end + 1, ShapeNrDaysHI.Height);
    // The line is 2 pixels wide. Stopping at W - 1 keeps it within the chart when the build-up
    // ends at maturity, where it would otherwise hang over the edge.
    ShapeNrDaysHILine.Left = ChartHI.Left + std::min(end, W - 1) - 1;
    const int x = ChartHI.Left + end + 4;
    // To the right of the line if the text ends 2 pixels or more before the edge, otherwise to the
    // left with the same gap of 4. On a width of 548, a label 30 wide fits on the right of pixel
    // 457 (up to 491) but has to go left of pixel 548.
    LabelHIo6.SetBounds(x + LabelHIo6.Width <= ChartHI.Left + W - 2 ? x : x - LabelHIo6.Width - 8,
                        ChartHI.Top + ChartHI.Height - LabelHIo6.Height - 2, 0, 0);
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
    // A determinant crop can grow for half of its flowering, any other until senescence starts.
    // Flowering of 16 days gives 8 days; flowering on day 65 with senescence on day 110 gives 45.
    // Senescence before flowering gives 0, not a negative number.
    int n = c.FloweringDeterminancy ? RoundInt(c.FloweringDays / 2.0)
                                    : std::max(0, c.DaysToSenescenceStart - c.DaysToFloweringStart);
    // Held within the build-up, so the share worked out below cannot pass 100 %.
    n = std::min(n, std::max(days, 0));
    // The classes read as the harvest index adjustment names them, in English in both languages.
    const std::string none = "none";
    // A coefficient of -9 means that the effect is not considered; it is a real number, so it is
    // rounded before the comparison. The test on the days also protects the division in the other
    // branch.
    if (RoundInt(c.HIRestrictedGrowthCoeff) == -9 || days <= 0) {
        GaugeVeg.Visible = false;
        LabelClassveg.SetCaption(none);
    } else {
        const double p = n * 100.0 / days;
        GaugeVeg.SetProgress(RoundInt(p));
        const std::string t = Whole(p) + " %)";
        // The class follows the unrounded share: 8 of 60 days is 13.3 %, small; 45 of 60 is 75 %,
        // strong; 60 of 60 is total. The text t already holds the closing bracket.
        LabelClassveg.SetCaption(p <= 29   ? "small (" + t
                                 : p <= 65 ? "moderate (" + t
                                 : p <= 98 ? "strong (" + t
                                           : "total (" + t + "  ");
    }
    const bool stomata = RoundInt(c.HIStomatalClosureCoeff) != -9 && days != 0;
    GaugeSto.Visible = stomata;
    // There is no partial value here: stomatal closure acts over the whole build-up or not at all,
    // so the gauge is either full or hidden.
    if (stomata) GaugeSto.SetProgress(100);
    LabelClassSto.SetCaption(stomata ? std::string("total (100 %)") : none);
}

// The anaerobic point is a number of vol% below saturation. Below 1 the crop has no aeration
// stress and the note says so; the chart is drawn in either case, so it always belongs to the
// current value.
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
        // The temperature at which pollination fails completely, after "fails at ".
        if (!flowers || s.T == -9) {
            // A limit of -9 means that the stress is not considered. Without this branch it would
            // be taken for a temperature, and the cold side would print a failure at -14 °C.
            EmptyChart(s.Image);
            s.Label.SetCaption(!flowers ? LangText("no flowering", "pas de floraison") : "");
        } else if (s.Cold) {
            // The chart takes the temperature of complete failure first and the limit second: a
            // cold limit of 8 °C fails at 3 °C.
            PlotPollinationColdStress(s.Image, s.T - 5, s.T);
            s.Label.SetCaption(crop_display::SignedDegrees(s.T - 5) + " °C");
        } else {
            // For heat the failure lies above the limit: 40 °C gives 45 °C.
            PlotPollinationHeatStress(s.Image, s.T + 5, s.T);
            s.Label.SetCaption(crop_display::SignedDegrees(s.T + 5) + " °C");
        }
    }
    ShowDegreeDayRange();
}

// The daily degree-days of the cycle or of the whole temperature file.
void TCropNewMenu::ShowDegreeDayRange() {
    const rep_Crop c = StoredCrop(Work, ControlStates());
    const bool none = NoTemperatureData();
    int first = TemperatureRecord.PeriodStartDayNumber, last = TemperatureRecord.PeriodEndDayNumber;
    // The cycle is the range only if the user has not chosen the file and the file holds real
    // years. Data for any year carry no year that the sowing day could be matched with, so their
    // whole period is drawn instead.
    if (!RadioRangeFile1.Checked() && !none && !WithoutYears(TemperatureRecord)) {
        first = Work.SowingDay;
        // The sowing day counts as day 1 of the cycle, hence the one taken off: 125 days from day
        // number 1000 end on 1124.
        last = Work.SowingDay + c.DaysToMaturity - 1;
    }
    GroupBoxTrange.Visible = !none;
    LabelTempN.Visible = !none;
    double top = 0;
    bool drawn = true;
    // A file that cannot be read costs this chart only: the frame is emptied, the note says why
    // and the method goes on to the two charts that follow.
    try {
        PlotGDDRangeByFile(ChartGDD, {.FirstDay = first, .LastDay = last, .NoTemperatureFile = none},
                           Temperatures(c), top);
    } catch (const rt::InOutError&) {
        EmptyChart(ChartGDD);
        drawn = false;
    }
    // From the top down, in the order of the labels below: a top of 20 gives 20, 15, 10, 5 and 0.
    // Reordering either list mislabels the axis.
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
                     "Sans fichier de température : chaque jour aux températures par défaut"));
    } else {
        LabelTemp1.SetCaption(DayText(first) + " ");
        LabelTempN.SetCaption(" " + DayText(last));
    }
    // Without a file there is no calendar to place the cycle on, and 0 days makes PlaceCycle hide
    // the bar.
    PlaceCycle(ShapeCycle1, ChartGDD, first, last, Work.SowingDay, none ? 0 : c.DaysToMaturity);
    // Both are called from here and not one from the other, so the early returns in
    // ShowColdStressRange do not keep the variation between years from being brought up to date.
    ShowColdStressRange();
    ShowGDDVariationYears();
}

void TCropNewMenu::ShowColdStressRange() {
    const rep_Crop c = StoredCrop(Work, ControlStates());
    const bool none = NoTemperatureData();
    // -9 means that the crop's transpiration has no cold limit. Both charts are then emptied, and
    // the markers and range choices go with them.
    const bool considered = RoundInt(c.TranspirationGDDMin) != -9;
    for (ui::Control* k : std::initializer_list<ui::Control*>{&RadioRangeCycle2, &RadioRangeFile2,
                                                              &LabelTemp1bis, &LabelTempNbis})
        k->Visible = considered && !none;
    // Hidden before anything else so that neither early return below leaves the bar or the panel
    // of a previous drawing on the sheet.
    ShapeCycle2.Visible = false;
    PanelNoColdTranpStress.Visible = false;
    for (ui::Shape* s : {&ShapeGDDup, &ShapeGDDup2, &ShapeRed})
        s->Visible = considered;
    if (!considered) {
        EmptyChart(ChartfGDD);
        EmptyChart(ChartColdStress);
        LabelColdNote.SetCaption("");
        return;
    }
    PlotTranspirationColdStress(ChartfGDD, c.TranspirationGDDMin);
    // The pixel of the crop's limit on an axis that runs to 20 degree-days. The three markers
    // below are all placed from it, so they move together when the limit changes.
    const int x =
        std::clamp(crop_display::AxisPixel(c.TranspirationGDDMin, 20, ChartfGDD.Width), 0, ChartfGDD.Width);
    // Pulled back by its own width at the right end so that it stays inside the chart, while the
    // second marker is centred on the pixel itself.
    ShapeGDDup.Left = ChartfGDD.Left + std::min(x, ChartfGDD.Width - ShapeGDDup.Width);
    ShapeGDDup2.Left = ChartfGDD.Left + x - ShapeGDDup2.Width / 2;
    ShapeRed.Left = ChartfGDD.Left;
    ShapeRed.Width = x;
    // A limit at the very start of the axis leaves no stretch to colour, so the shape is hidden
    // and not drawn with a width of 0.
    ShapeRed.Visible = x > 0;
    // Here the cycle is the starting range and the file's period the exception, the reverse of
    // ShowDegreeDayRange. The cycle therefore also serves when there is no file and the default
    // temperatures are used.
    int first = Work.SowingDay, last = Work.SowingDay + c.DaysToMaturity - 1;
    if (RadioRangeFile2.Checked() && !none) {
        first = TemperatureRecord.PeriodStartDayNumber;
        last = TemperatureRecord.PeriodEndDayNumber;
    }
    // Passed to the plot, which returns in it whether the panel about the absence of cold stress
    // is to show.
    bool free = true;
    try {
        PlotDailyColdStress(ChartColdStress, {.FirstDay = first, .LastDay = last, .NoTemperatureFile = none},
                            Temperatures(c), c.TranspirationGDDMin, free);
    } catch (const rt::InOutError&) {
        EmptyChart(ChartColdStress);
        LabelColdNote.SetCaption(LangText("The temperature file cannot be read.",
                                          "Le fichier de température ne peut pas être lu."));
        return;
    }
    LabelColdNote.SetCaption(LangText("Ks for transpiration of each day (0 to 1)",
                                      "Ks de la transpiration de chaque jour (0 à 1)"));
    PanelNoColdTranpStress.Visible = free;
    LabelTemp1bis.SetCaption(DayText(first) + " ");
    LabelTempNbis.SetCaption(" " + DayText(last));
    PlaceCycle(ShapeCycle2, ChartColdStress, first, last, Work.SowingDay, none ? 0 : c.DaysToMaturity);
}

// Draws the variation chart only while gddVariationPlotted_ is set, because the plot goes through
// the years of the temperature file. It also sets the two buttons and the note and redraws the
// strip of months, which needs no temperatures. Both buttons, the list of scales and
// ShowDegreeDayRange end here, so this is the one place to change how these controls follow each
// other.
void TCropNewMenu::ShowGDDVariationYears() {
    // Turns the position in the list back into its percentage: position 2 is 60, with 15, 30 and
    // 45 on the axis. No selection (-1) counts as the first item, 20.
    const int top = 20 * std::max(ComboBoxCV4.ItemIndex(), 0) + 20;
    LabelCV1.SetCaption(rt::FormatInt(RoundInt(top / 4.0), 4) + " %");
    LabelCV2.SetCaption(rt::FormatInt(RoundInt(top / 2.0), 4) + " %");
    LabelCV3.SetCaption(rt::FormatInt(RoundInt(3 * top / 4.0), 4) + " %");
    int count = 0, firstYear = -9;
    if (!NoTemperatureData()) crop_display::CompleteYearsOfRecord(TemperatureRecord, count, firstYear);
    // One year has no variation. Dropping the flag before the buttons are set also closes a plot
    // left open when the file in use has changed for one with too few years.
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
            // Neither plotting nor closing makes sense after a failed reading. The next call
            // counts the years again and can enable the plot button once more.
            ButtonPlotCVgdd.Enabled = BitBtnCloseCV.Enabled = false;
            count = 0;
        }
    }
    const std::string n = std::to_string(count);
    // Two to six years read "only 4 years", as a warning of a small sample; from seven on the word
    // is left out. A count of 0, also the one set after a failed reading, gets the text of a
    // single year.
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
    // Without days to maturity the end is the sowing day itself and not the day before, which
    // could lie in an earlier month that the loop below would never meet.
    DayNumberToDate(Work.SowingDay + std::max(Work.c.DaysToMaturity - 1, 0), dEnd, mEnd, yEnd);
    // A cycle from November to February marks November, December, January and February, going into
    // the next year after December. The year is compared as well, or a cycle from March to the
    // next March would stop at once. Twelve steps are the limit, so a longer cycle marks the whole
    // year and the loop still ends.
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
        // Each edge is worked out from the full width, and a month ends where the next one starts.
        // Rounding therefore leaves no gaps and does not add up along the strip; at a width of 576
        // each month has 48 pixels.
        const int x0 = RoundInt(W * i / 12.0), x1 = RoundInt(W * (i + 1) / 12.0);
        k.Brush.Color = inCycle[i] ? ui::clGreen : ui::clSilver;
        k.Brush.Style = ui::bsSolid;
        k.Rectangle(x0, 0, x1, H);
        k.Font.Color = inCycle[i] ? ui::clWhite : ui::clBlack;
        k.TextOut(x0 + 4, 2, names[static_cast<size_t>(i)]);
    }
}

// What the soil fertility stress of the chosen level does to the crop: the reductions, the time to full
// canopy, the canopy with and without it, the relative biomass and a response curve.
void TCropNewMenu::ShowFertilityEffects() {
    const rep_Crop c = StoredCrop(Work, ControlStates());
    const bool on = crop_display::FertilityResponseConsidered(c);
    ComboBoxSoilFertility.Visible = on;
    // The response curves open from their button, only for a crop that responds.
    if (!on) DisplayEffectsPanel.Visible = false;
    // Derived from the panel after the line above may have closed it. Setting the button first
    // could leave both hidden.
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
    // No selection (-1) is read as the first item, no stress.
    const int item = std::max(ComboBoxSoilFertility.ItemIndex(), 0);
    const int level = crop_display::FertilityLevelOfItem(item, c.FertilityCalibrationStress);
    LabelPercStress.SetCaption(std::to_string(level) + " %");
    rep_EffectStress E;
    // E must be filled first: the time to full canopy, the texts, the canopy plot and the biomass
    // below are all worked out from these reductions.
    FertilityStressEffects(c, level, E);
    int F = c.DaysToCCx;
    // Without stress the crop's own time to full canopy stands. With stress it is worked out anew
    // from the canopy in days and the reductions in E.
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
    // Narrows the visibility given to the whole group above: a crop in calendar days has its
    // decline per day and needs no figure per degree-day.
    LabelGDDCD.Visible = !c.CalendarDaysMode;
    // These two days are for the text alone; the calculations below go on with F.
    int L = c.DaysToCCx, Ls = F;
    FullCanopyDaysOnChart(c, F, L, Ls);
    LabelL12SF.SetCaption(std::string(LangText("Full canopy on day ", "Couverture maximale au jour ")) +
                          std::to_string(Ls) + LangText(" (without stress ", " (sans stress ") +
                          std::to_string(L) + ")");
    int GF = -9;
    double ratio = 1;
    if (!c.CalendarDaysMode) {
        GF = SumGDDOverDays(F, Work.SowingDay, c.Tbase, c.Tupper, Work.TminDefault, Work.TmaxDefault);
        // The ratio needs a known sum (-9 means there is none) and a senescence later than full
        // canopy in degree-days, which keeps the divisor above zero. Otherwise it stays 1. Full
        // canopy on day 60 at 800 and senescence on day 110 at 1400 give 50 / 600 = 0.083 days per
        // degree-day, so a decline of 0.12 % per day becomes 0.01 %.
        if (GF != -9 && c.GDDToSenescenceStart > GF)
            ratio = static_cast<double>(c.DaysToSenescenceStart - F) / (c.GDDToSenescenceStart - GF);
    }
    // The same decline per degree-day, in the ratio of days to degree-days after full canopy.
    LabelGDDCD.SetCaption(LangText("or ", "ou ") + Real(ratio * E.CCDecline, 10, 2) +
                          LangText("  % per growing degree", "  % par degré-jour"));
    const PlotFertility stress{.Level = level, .Effects = E, .L12SF = F, .GDDL12SF = GF, .Ratio = ratio};
    try {
        PlotStressedCanopyCover(ChartCCSF, CanopyCycleOf(c), Temperatures(c), stress);
    } catch (const rt::InOutError&) {
        EmptyChart(ChartCCSF);
    }
    PlotTimeAxis(ChartGSSF, c.DaysToMaturity);
    double B = 1;
    try {
        B = RelativeBiomassFertility(
            TrialCropOf(c, ReferenceCO2, cycle_),
            {.S = level, .Effects = E, .L12SF = F, .GDDL12SF = GF, .WeedShape = FieldManagement.WeedShape});
    } catch (const rt::InOutError&) {
        B = 1;
    }
    // B is a fraction of the biomass without the stress: 0.72 fills the gauge to 72 and reads as a
    // drop of 28 %.
    GaugeB.SetProgress(RoundInt(100 * B));
    LabelBiomassSF.SetCaption(std::string(LangText("Relative biomass: ", "Biomasse relative : ")) +
                              Whole(100 * B) + " %");
    LabelDropB.SetCaption(std::string(LangText("Drop of biomass: ", "Baisse de la biomasse : ")) +
                          Whole(100 * (1 - B)) + " %");
    // In the order of the items of ComboBoxKsSF, whose position picks the factor. The clamp below
    // takes a missing selection as the first one, so the index stays inside the array.
    const double shapes[4] = {c.FertilityShapeCGC, c.FertilityShapeCCx, c.FertilityShapeDecline,
                              c.FertilityShapeWP};
    PlotFertilityResponse(level, c.FertilityCalibrationStress, ImageKsSF,
                          shapes[std::clamp(ComboBoxKsSF.ItemIndex(), 0, 3)]);
}

// CGC, CCx and WP as the stress of the chosen level leaves them; WP runs from WP* to its value in yield
// formation, lowered by the stress.
void TCropNewMenu::ShowFertilityAdjusted(const rep_Crop& c, const rep_EffectStress& E) {
    const bool days = c.CalendarDaysMode;
    // The growth coefficient is stored per day and per degree-day. The mode picks both the value
    // and the unit printed after it, so they have to switch together.
    const double cgc = days ? c.CGC : c.CGCPerGDD;
    // The reduction is a percentage and the coefficient a fraction: 0.12 per day reduced by 25 %
    // gives 0.75 * 100 * 0.12 = 9 % per day. Dividing by 100.0 keeps the whole-number reduction
    // from being cut to 0.
    LCGCout.SetCaption("CGC(adj) = " + Real((1 - E.CGCReduction / 100.0) * 100 * cgc, 10, 2) +
                       (days ? LangText(" %/day", " %/jour") : LangText(" %/degree day", " %/degré-jour")));
    LCCxOut.SetCaption("CCx(adj) = " + Whole((1 - E.CCxReduction / 100.0) * 100 * c.CCx) + " %");
    // Two percentages in a row: a WP* of 17 with 80 % in yield formation is 13.6, and a reduction
    // of 50 % leaves 6.8 g/m2.
    const double yield = c.WPYieldFormation / 100.0 * c.WPStar * (1 - E.WPReduction / 100.0);
    // At 100 % or more in yield formation a single value is printed, since WP does not fall there;
    // below that the line gives both ends.
    LWP.SetCaption(std::string("WP = ") +
                   (c.WPYieldFormation >= 100
                        ? Real(c.WPStar, 5, 1) + " g/m2"
                        : LangText("from ", "de ") + Real(c.WPStar, 5, 1) + LangText(" to ", " à ") +
                              Real(c.WPYieldFormation / 100.0 * c.WPStar, 6, 1) + " g/m2"));
    LWPOut.SetCaption(std::string("WP(adj) = ") + LangText("from ", "de ") + Real(c.WPStar, 5, 1) +
                      LangText(" to ", " à ") + Real(yield, 5, 1) + " g/m2");
    // A crop without flowering or tuber formation passes day 0, so its yield formation counts from
    // the start of the cycle, as in the harvest index chart.
    const bool fruits = c.CropKind == CropKindFruitGrain || c.CropKind == CropKindRootTuber;
    PlotFertilityWPResponse(ImageWPSF, c.WPYieldFormation, fruits ? c.DaysToFloweringStart : 0, c.WPStar,
                            c.DaysToMaturity, E.WPReduction);
}
