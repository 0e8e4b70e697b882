/*
 * Builds and refreshes the output pages of the run window: day plots, soil-water column, salinity,
 * water balance, production, input files and totals of the runs. The constructor lays out and
 * wires the controls, StartOfRun sets them for a new run, and DayDone then adds one day at a time
 * from the runner and the shared model state. Much of DayDone refreshes just the page in view, so
 * ClickEnded brings the others up to date when a click ends or another page is chosen. The plot
 * choice, its scale and its mode are shared variables that SelectPlotParameter turns into
 * captions, and Replot redraws the earlier days from the output files. Those files are closed
 * while a plot reads them and must be reopened before the run goes on.
 */
#include "engine/windows/RunDisplays.h"

#include "core/Compartments.h"
#include "core/CropResponse.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "engine/Canopy.h"
#include "engine/SeasonRunner.h"
#include "engine/windows/RunWindow.h"
#include "results/OutputDescriptions.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Pixels: a value far outside any picture (an odd day value against a small axis) is kept to a size that
// rounds, so that drawing a day never ends the run.
int R(double x) {
    // NaN is the one value unequal to itself. It has to go first, because clamp would hand it on
    // unchanged and converting it to int is undefined.
    if (x != x) return 0;
    // The limits of one million lie far outside the pictures and well inside the range of int, so
    // the conversion after rounding cannot overflow.
    return static_cast<int>(rt::Round(std::clamp(x, -1e6, 1e6)));
}

// Pads to two digits for the names of the twelve compartment controls: 3 gives "03", as in
// WaterGauge03, and 12 stays "12".
std::string Two(int i) {
    return (i < 10 ? "0" : "") + rt::IntToStr(i);
}

// Plot geometry of the pages (pixels): the day plots share one day axis.
constexpr int PlotLeftEdge = 140, PlotWidth = 870;
// The soil-water column: 300 pixels stand for the whole profile, the width of WaterGauge0 for 60 vol %.
constexpr int ColumnTop = 40, ColumnHeight = 300, ColumnLeft = 150, ColumnWidth = 300;

// Indexed by horizon number minus 1. SetUpWaterGauges clamps the number to 1..5 before the lookup,
// so the clamp and the length of this array have to change together.
const ui::TColor HorizonColours[5] = {ui::clTeal, ui::clOlive, ui::clMaroon, ui::clGray, ui::clGreen};

// Plot-parameter lists by position (English, French).
struct Item {
    const char* en;
    const char* fr;
};
// The order is part of the logic: ParamButtonClick uses the position in this list directly as
// parameter number 0 to 20 and picks the scale by position. Moving an entry means changing the
// tests there and the positions that PlotParameterTable returns.
const Item WaterItems[] = {
    {"Capillary rise", "Remontée capillaire"},
    {"Capillary rise (cumulative)", "Remontée capillaire (cumulative)"},
    {"Deep percolation", "Percolation profonde"},
    {"Deep percolation (cumulative)", "Percolation profonde (cumulative)"},
    {"Depth groundwater table", "Profondeur de la nappe phréatique"},
    {"Evapotranspiration", "Evapotranspiration"},
    {"Evapotranspiration (cumulative)", "Evapotranspiration (cumulative)"},
    {"Evapotranspiration (maximum)", "Evapotranspiration (maximum)"},
    {"Evapotranspriation (relative)", "Evapotranspriation (relative)"},
    {"Infiltrated water", "Eau infiltrée"},
    {"Infiltrated water (cumulative)", "Eau infiltrée (cumulative)"},
    {"Irrigation", "Irrigation"},
    {"Irrigation (cumulative)", "Irrigation (cumulative)"},
    {"Rainfall", "Pluie"},
    {"Rainfall (cumulative)", "Précipitations (cumulatives)"},
    {"Soil evaporation", "Evaporation du sol"},
    {"Soil evaporation (cumulative)", "Evaporation du sol (cumulative)"},
    {"Soil evaporation (maximum)", "Evaporation du sol (maximum)"},
    {"Soil evaporation (relative)", "Evaporation du sol (relative)"},
    {"Surface runoff", "Ruissellement de surface"},
    {"Surface runoff (cumulative)", "Ruissellement de surface (cumulatif)"},
};
// Positions 0 to 8 become parameters 21 to 29, position 9 (fresh yield) becomes 30, and positions
// 10 and 11 become 31 and 32. Fresh yield has its own branch in ParamButtonClick because its scale
// depends on the dry matter content.
const Item CropItems[] = {
    {"Dry above-ground biomass (cumulative)", "Biomasse sèche au-dessus du sol (cumulative)"},
    {"Dry above-ground biomass (relative)", "Biomasse sèche au-dessus du sol (relative)"},
    {"Transpiration (cumulative)", "Transpiration (cumulative)"},
    {"Transpiration (relative)", "Transpiration (relative)"},
    {"Growing degrees", "Degrés de croissance"},
    {"Harvest Index (HI)", "Indice de récolte (HI)"},
    {"Rooting depth (effective)", "Profondeur d'enracinement (efficace)"},
    {"Water Productivity (WP)", "Productivité de l'eau (WP)"},
    {"Dry yield", "Rendement sec"},
    {"Fresh yield", "Rendement frais"},
    {"Remobilized biomass from below-ground organs", "Biomasse remobilisée des organes souterrains"},
    {"Stored biomass in below-ground organs", "Biomasse stockée dans les organes souterrains"},
};
// Position i becomes parameter 33 + i, so the eleven entries cover 33 to 43. The default scales in
// ParamButtonClick are chosen by the same positions.
const Item SaltItems[] = {
    {"Salt infiltrated in the profile", "Sel infiltré dans le profil"},
    {"Salt infiltrated in the profile (cumulative)", "Sel infiltré dans le profil (cumulatif)"},
    {"Salt drained out of the profile", "Sel drainé hors du profil"},
    {"Salt drained out of the profile (cumulative)", "Sel drainé hors du profil (cumulatif)"},
    {"Salt moved upward from groundwater table", "Sel remontée de la nappe phréatique"},
    {"Salt moved upward (cumulative)", "Sel remontée (cumulé)"},
    {"Salt stored in the profile", "Sel accumulée dans le profil de sol"},
    {"Salt stored in the root zone", "Sel accumulée dans la zone racinaire"},
    {"EC of saturated soil-paste extract from root zone",
     "CE de l'extrait saturé du sol de la zone racinaire"},
    {"EC of soil water in root zone", "CE de l'eau du sol dans la zone racinaire"},
    {"EC of groundwater table", "CE de la nappe phréatique"},
};
// Position i becomes parameter 44 + i. These are all percentages and share the scale of 100. The
// weeds entry comes last here, while the stress table of the production page has a seventh row for
// soil fertility.
const Item StressItems[] = {
    {"Water stress reducing canopy expansion", "Stress hydrique réduisant l'expansion de la canopée"},
    {"Water stress inducing stomatal closure", "Stress hydrique induisant la fermeture stomatique"},
    {"Water stress triggering early canopy senescence", "Stress hydrique déclenchant la sénescence précoce"},
    {"Cold stress affecting crop transpiration", "Stress du froid affectant la transpiration de la culture"},
    {"Salinity stress affecting development and production", "Stress de salinité affectant le développement"},
    {"Weed infestation (relative cover of weeds)", "Infestation mauvaises herbes (couverture relative)"},
};
// Threshold lines of the soil-water profile; the list is the same in both languages.
const char* const SWCItems[] = {" Field Capacity (FC)",
                                "FC adjusted for watertable",
                                "Threshold deficient aeration",
                                "Threshold canopy expansion",
                                "Threshold stomatal closure",
                                "Threshold early senescence",
                                "Permanent Wilting Point",
                                "    % TAW",
                                "     no line"};
// Rows of the water balance page.
const Item BalanceRowNames[] = {
    {"Reference ET (ETo)", "ET de référence (ETo)"},
    {"Rain", "Pluie"},
    {"Irrigation", "Irrigation"},
    {"Net irrigation requirement", "Besoin net d'irrigation"},
    {"Infiltrated", "Infiltrée"},
    {"Runoff", "Ruissellement"},
    {"Drainage", "Drainage"},
    {"Capillary rise", "Remontée capillaire"},
    {"Soil evaporation (maximum)", "Evaporation du sol (maximale)"},
    {"Soil evaporation", "Evaporation du sol"},
    {"Transpiration (maximum)", "Transpiration (maximale)"},
    {"Transpiration", "Transpiration"},
    {"Growing degrees (°C.day)", "Degrés de croissance (°C.jour)"},
};

// Refills a box in the current language. The array is taken by reference so that its length N is
// deduced and no count has to be kept beside the list.
template <size_t N> void FillList(ui::ComboBox& box, const Item (&items)[N]) {
    // The selection is read before the items are cleared and set again after the refill, so
    // changing the language keeps the chosen position.
    const int index = box.ItemIndex();
    box.Items.clear();
    for (const Item& i : items)
        box.Items.push_back(LangText(i.en, i.fr));
    box.SetItemIndex(index);
}

// Gives a box for a result its place at the common height of 21 pixels, closes it to typing and
// takes it out of the tab order, as the user has nothing to enter there.
void ReadOnly(ui::Edit& e, int left, int top, int width) {
    e.SetBounds(left, top, width, 21);
    e.ReadOnly = true;
    e.TabStop = false;
}

// Common look of the panels that open over a plot. They start hidden, so a panel passed through
// here stays out of sight until a button shows it.
void Popup(ui::Panel& p) {
    p.Visible = false;
    p.Color = ui::clInfoBk;
    p.BevelOuter = ui::bvRaised;
}

std::string Real(double v, int w, int d) {
    return rt::FormatReal(v, w, d);
}

} // namespace

// Creates the fixed layout page by page and connects the handlers at the end. Most texts are left
// to SetCaptions, which depends on the language and the crop, and the bounds of the compartment
// gauges to SetUpWaterGauges, which needs the soil. The handlers capture this, so the object has
// to stay at one address as long as its controls can fire.
TRunDisplays::TRunDisplays(TRunMenu& window, ui::Control* parent)
    : PageControlOutput(parent, "PageControlOutput"), w_(window) {
    // ---- Climate-Crop-Soil water ----
    LabelCC.SetBounds(8, 8, 0, 0);
    LabelCC.Font.Style = ui::fsBold;
    LabelPlotCC.SetBounds(110, 20, 0, 0);
    LabelCCZero.SetBounds(122, 90, 0, 0);
    PlotCropChart.SetBounds(PlotLeftEdge, 6, PlotWidth, 100);
    LegendButtonCC.SetBounds(8, 76, 80, 24);
    for (ui::Label* l : {&LabelDelayed00, &LabelDelayed01, &LabelDelayedDays0}) {
        l->Font.Color = ui::clRed;
        l->Font.Style = ui::fsBold;
    }
    LabelDelayed00.SetBounds(8, 24, 0, 0);
    LabelDelayed01.SetBounds(8, 38, 0, 0);
    LabelDelayedDays0.SetBounds(8, 52, 0, 0);
    LabelTr.SetBounds(8, 116, 0, 0);
    LabelTr.Font.Style = ui::fsBold;
    LabelPlotTr.SetBounds(118, 114, 0, 0);
    LabelUnitTr.SetBounds(8, 134, 0, 0);
    PlotClimChart.SetBounds(PlotLeftEdge, 112, PlotWidth, 72);
    ScaleButtonTr.SetBounds(8, 156, 60, 24);
    LegendButtonTr.SetBounds(72, 156, 60, 24);
    LabelSWB.SetBounds(8, 194, 0, 0);
    LabelSWB.Font.Style = ui::fsBold;
    LabelDr1.SetBounds(8, 212, 0, 0);
    PlotChart.SetBounds(PlotLeftEdge, 190, PlotWidth, 140);
    LegendButtonDr.SetBounds(8, 300, 80, 24);
    LabelTime1.SetBounds(8, 336, 0, 0);
    PlotTime1.SetBounds(PlotLeftEdge, 334, PlotWidth, 22);
    Popup(PanelScaleTr);
    PanelScaleTr.SetBounds(PlotLeftEdge + 8, 116, 230, 36);
    LabelScaleTr.SetBounds(8, 10, 0, 0);
    EditScaleTr.SetBounds(150, 7, 44, 21);
    EditScaleTr.ReadOnly = true;
    SpinButtonScaleTr.SetBounds(196, 5, 17, 25);
    Popup(PanelLegendCC);
    PanelLegendCC.SetBounds(PlotLeftEdge + 8, 8, 420, 70);
    Popup(PanelLegendTr);
    PanelLegendTr.SetBounds(PlotLeftEdge + 8, 112, 420, 70);
    Popup(PanelLegendDr);
    PanelLegendDr.SetBounds(PlotLeftEdge + 8, 194, 420, 110);
    // Places a colour sample and its text on one row of a legend. Pen and brush get the same
    // colour so that the sample shows no border, and it sits 2 pixels lower to line up with the
    // text.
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
    // Same order as the texts in SetCaptions: canopy expansion, stomatal closure, early
    // senescence, wilting point. The first three colours are also those that
    // ShowWaterThresholdLines gives to the same thresholds in the profile.
    const ui::TColor drColours[4] = {ui::clLime, ui::clRed, ui::clYellow, ui::clBlue};
    for (int i = 0; i < 4; ++i) {
        ShapeLegendDr[i] = std::make_unique<ui::Shape>(&PanelLegendDr, "ShapeLegendDr" + rt::IntToStr(i + 1));
        LabelLegendDr[i] = std::make_unique<ui::Label>(&PanelLegendDr, "LabelLegendDr" + rt::IntToStr(i + 1));
        legendRow(*ShapeLegendDr[i], *LabelLegendDr[i], 8 + 22 * i, drColours[i]);
        // legendRow has just made a block 10 pixels high. It is thinned to 2 pixels here because
        // the depletion plot shows these thresholds as lines and not as bars.
        ShapeLegendDr[i]->SetBounds(10, 14 + 22 * i, 24, 2);
    }
    CloseButtonCC.SetBounds(330, 40, 80, 24);
    CloseButtonTr.SetBounds(330, 40, 80, 24);
    CloseButtonDr.SetBounds(330, 80, 80, 24);

    // ---- Parameter plot ----
    LabelPlotPar.SetBounds(8, 8, 0, 0);
    LabelPlotPar.Font.Style = ui::fsBold;
    LabelPlotPar.Font.Color = ui::clNavy;
    LabelPlotUnit.SetBounds(8, 28, 0, 0);
    ParamButton.SetBounds(PlotLeftEdge + PlotWidth - 320, 3, 180, 24);
    ScaleButtonPar.SetBounds(PlotLeftEdge + PlotWidth - 134, 3, 124, 24);
    // A fixed width with right alignment makes the scale numbers end at pixel 130, ten pixels
    // before the plot, whatever their number of digits.
    LabelPlotParx.SetBounds(60, 32, 70, 14);
    LabelPlotParx.AutoSize = false;
    LabelPlotParx.Alignment = ui::taRightJustify;
    LabelPlotParxZero.SetBounds(60, 168, 70, 14);
    LabelPlotParxZero.AutoSize = false;
    LabelPlotParxZero.Alignment = ui::taRightJustify;
    PlotParamChart.SetBounds(PlotLeftEdge, 32, PlotWidth, 150);
    LabelTime2.SetBounds(8, 188, 0, 0);
    PlotTime2.SetBounds(PlotLeftEdge, 186, PlotWidth, 22);
    LabelDr2.SetBounds(8, 216, 0, 0);
    PlotChart2.SetBounds(PlotLeftEdge, 212, PlotWidth, 140);
    Popup(PanelParam);
    PanelParam.SetBounds(PlotLeftEdge + 20, 32, 560, 148);
    RadioWater.SetBounds(10, 10, 140, 17);
    ComboPlotWaBal.SetBounds(156, 8, 390, 21);
    RadioCrop.SetBounds(10, 44, 140, 17);
    ComboPlotCrop.SetBounds(156, 42, 390, 21);
    RadioSalt.SetBounds(10, 78, 140, 17);
    ComboPlotSalt.SetBounds(156, 76, 390, 21);
    RadioStresses.SetBounds(10, 112, 140, 17);
    ComboPlotStress.SetBounds(156, 110, 390, 21);
    for (ui::ComboBox* box : {&ComboPlotWaBal, &ComboPlotCrop, &ComboPlotSalt, &ComboPlotStress})
        box->Style = ui::csDropDownList;
    FillList(ComboPlotWaBal, WaterItems);
    FillList(ComboPlotCrop, CropItems);
    FillList(ComboPlotSalt, SaltItems);
    FillList(ComboPlotStress, StressItems);
    Popup(PanelScalePar);
    PanelScalePar.SetBounds(PlotLeftEdge + PlotWidth - 300, 32, 290, 36);
    LabelScalePar.SetBounds(8, 10, 0, 0);
    EditPlotParx.SetBounds(190, 7, 70, 21);
    EditPlotParx.ReadOnly = true;
    SpinButtonScalePar.SetBounds(262, 5, 17, 25);

    // ---- Soil water profile ----
    LabelSWC10.SetBounds(ColumnLeft, 4, 0, 0);
    LabelSWC10.Font.Style = ui::fsBold;
    LabelWaterScale0.SetBounds(ColumnLeft, 22, 0, 0);
    LabelWaterScale0.SetCaption("0");
    LabelWaterScale60.SetBounds(ColumnLeft + ColumnWidth - 14, 22, 0, 0);
    LabelWaterScale60.SetCaption("60");
    LabelSurface.SetBounds(8, ColumnTop + ColumnHeight + 8, 0, 0);
    WaterGauge0.SetBounds(ColumnLeft, ColumnTop + ColumnHeight + 8, ColumnWidth, 14);
    WaterGauge0.ForeColor = ui::clAqua;
    WaterGauge0.ShowText = false;
    // There are twelve sets of controls, the most compartments these pages can show. Loops over
    // NrCompartments therefore also stop at 12, and SetUpWaterGauges hides the sets that a shorter
    // profile leaves over.
    for (int i = 0; i < 12; ++i) {
        const std::string n = Two(i + 1);
        WaterGauge[i] = std::make_unique<ui::Gauge>(&TabSheetProfile, "WaterGauge" + n);
        WaterGauge[i]->ForeColor = ui::clBlue;
        WaterGauge[i]->BackColor = ui::clWhite;
        WaterGauge[i]->ShowText = false;
        SoilGauge[i] = std::make_unique<ui::Gauge>(&TabSheetProfile, "SoilGauge" + n);
        SoilGauge[i]->ShowText = false;
        // A gauge at 100 is one solid block, which is how the strip beside the water column shows
        // the colour of the horizon.
        SoilGauge[i]->SetProgress(100);
        ShapeTAW[i] = std::make_unique<ui::Shape>(&TabSheetProfile, "ShapeTAW" + n);
        ShapeTAW[i]->Visible = false;
        SoilLabel[i] = std::make_unique<ui::Label>(&TabSheetProfile, "SoilLabel" + n);
    }
    LabelRoots.SetBounds(ColumnLeft + ColumnWidth + 30, 22, 0, 0);
    RootFrame.SetBounds(ColumnLeft + ColumnWidth + 40, ColumnTop, 24, ColumnHeight);
    RootFrame.Brush.Color = ui::clWhite;
    RootFrame.Pen.Color = ui::clGray;
    RootGauge.SetBounds(ColumnLeft + ColumnWidth + 40, ColumnTop, 24, 0);
    RootGauge.Brush.Color = ui::clMaroon;
    RootGauge.Pen.Color = ui::clMaroon;
    LabelRootDepth.SetBounds(ColumnLeft + ColumnWidth + 70, ColumnTop, 0, 0);
    StaticTextZr.SetBounds(560, 20, 0, 0);
    ComboBoxSWC.SetBounds(560, 40, 220, 21);
    ComboBoxSWC.Style = ui::csDropDownList;
    for (const char* item : SWCItems)
        ComboBoxSWC.Items.push_back(item);
    ComboBoxSWC.SetItemIndex(0);
    ShapeLineColor.SetBounds(786, 44, 14, 14);
    PanelTAW.SetBounds(560, 68, 220, 32);
    PanelTAW.BevelOuter = ui::bvNone;
    LabelTAWsel.SetBounds(0, 8, 0, 0);
    EditTAW.SetBounds(120, 4, 50, 21);
    EditTAW.ReadOnly = true;
    EditTAW.SetText(" 100");
    SpinTAW.SetBounds(172, 2, 17, 25);

    // ---- Soil salinity ----
    LabelSaltProf.SetBounds(8, 8, 0, 0);
    LabelSaltProf.Font.Style = ui::fsBold;
    ComboBoxEC.SetBounds(160, 4, 80, 21);
    ComboBoxEC.Style = ui::csDropDownList;
    ComboBoxEC.Items = {"  ECe", "  ECsw"};
    ComboBoxEC.SetItemIndex(0);
    BitBtnSalt.SetBounds(248, 3, 90, 24);
    ButtonOpenPanelSC.SetBounds(346, 3, 200, 24);
    PanelPlotSalt.SetBounds(4, 32, 420, 322);
    PanelPlotSalt.BevelOuter = ui::bvNone;
    LabelSoilD.SetBounds(4, 4, 0, 0);
    LabelECZero.SetBounds(100, 4, 0, 0);
    LabelECZero.SetCaption("0");
    LabelECx.SetBounds(370, 4, 40, 14);
    LabelECx.AutoSize = false;
    LabelECx.Alignment = ui::taRightJustify;
    for (int i = 0; i < 12; ++i) {
        const std::string n = Two(i + 1);
        SaltDepthLabel[i] = std::make_unique<ui::Label>(&PanelPlotSalt, "SaltDepthLabel" + n);
        // Rows are 24 pixels apart. The twelfth gauge starts at 24 + 24 x 11 = 288 and ends at
        // 306, which still fits in the panel of 322.
        SaltDepthLabel[i]->SetBounds(4, 26 + 24 * i, 90, 14);
        SaltDepthLabel[i]->AutoSize = false;
        SaltDepthLabel[i]->Alignment = ui::taRightJustify;
        GaugeS[i] = std::make_unique<ui::Gauge>(&PanelPlotSalt, "GaugeS" + n);
        GaugeS[i]->SetBounds(100, 24 + 24 * i, 310, 18);
        GaugeS[i]->ForeColor = ui::clMaroon;
        GaugeS[i]->ShowText = false;
    }
    // Hatched rather than filled, so that the salinity bars stay readable under the zone beyond
    // the crop's lower threshold. ShowSalinityThresholds gives it its place and decides when it
    // shows.
    ShapeECeThres.Brush.Color = ui::clRed;
    ShapeECeThres.Brush.Style = ui::bsBDiagonal;
    ShapeECeThres.Pen.Color = ui::clRed;
    ShapeECeThres.Visible = false;
    for (ui::Shape* s : {&ShapeSC1, &ShapeSC2}) {
        s->Brush.Color = ui::clRed;
        s->Pen.Color = ui::clRed;
        s->Visible = false;
    }
    StringGridECe.SetBounds(4, 32, 420, 322);
    StringGridECe.SetColCount(3);
    // One heading row and twelve compartments, which is why compartment i is written to row i + 1
    // elsewhere.
    StringGridECe.SetRowCount(13);
    StringGridECe.FixedCols = 0;
    StringGridECe.ColWidths(0) = 180;
    StringGridECe.ColWidths(1) = 110;
    StringGridECe.ColWidths(2) = 110;
    StringGridECe.Visible = false;
    SaltCropPanel.SetBounds(440, 32, 370, 60);
    // Besides the look this hides the panel. Its visibility later serves as the switch that tells
    // ShowSalinityThresholds whether the crop thresholds are wanted.
    Popup(SaltCropPanel);
    LabelECe.SetBounds(10, 8, 0, 0);
    ButtonCloseSC.SetBounds(280, 30, 80, 24);
    PanelCropThresholds.SetBounds(440, 96, 370, 24);
    PanelCropThresholds.BevelOuter = ui::bvNone;
    PanelCropThresholds.Visible = false;
    LabelCropThresholds.SetBounds(10, 4, 0, 0);
    LabelCropThresholds.Font.Color = ui::clRed;
    LabelSaltBal.SetBounds(440, 124, 370, 230);
    LabelSaltDay.SetBounds(190, 20, 0, 0);
    LabelSaltSeason.SetBounds(280, 20, 0, 0);
    const int saltRow0 = 40;
    GroupBoxSaltTop.SetBounds(10, saltRow0 + 3, 0, 0);
    ReadOnly(EditSaltStore, 190, saltRow0, 80);
    LabelSaltIn.SetBounds(10, saltRow0 + 31, 0, 0);
    ReadOnly(EditSaltIn, 190, saltRow0 + 28, 80);
    ReadOnly(EditSumIN, 280, saltRow0 + 28, 80);
    LabelSaltOut.SetBounds(10, saltRow0 + 59, 0, 0);
    ReadOnly(EditSaltOut, 190, saltRow0 + 56, 80);
    ReadOnly(EditSumOUT, 280, saltRow0 + 56, 80);
    GroupBoxSaltCR.SetBounds(10, saltRow0 + 87, 0, 0);
    ReadOnly(EditSaltCR, 190, saltRow0 + 84, 80);
    ReadOnly(EditSumCR, 280, saltRow0 + 84, 80);
    LabelSaltInProfile.SetBounds(10, saltRow0 + 115, 0, 0);
    ReadOnly(EditSaltProf, 190, saltRow0 + 112, 80);
    BoxSaltZr.SetBounds(10, saltRow0 + 143, 0, 0);
    ReadOnly(EditSaltZr, 190, saltRow0 + 140, 80);
    Labeltpha1.SetBounds(280, saltRow0 + 171, 0, 0);

    // ---- Climate and water balance ----
    LabelDayCol.SetBounds(300, 6, 0, 0);
    LabelDayCol.Font.Style = ui::fsBold;
    LabelSeasonCol.SetBounds(400, 6, 0, 0);
    LabelSeasonCol.Font.Style = ui::fsBold;
    // Row i holds the quantity named by BalanceRowNames[i]. ShowDayWaterBalance and
    // ShowSeasonTotals address the rows by fixed numbers from 0 to 12, so a new row changes the
    // names and both methods.
    for (int i = 0; i < static_cast<int>(Balance.size()); ++i) {
        BalanceRow& row = Balance[i];
        const std::string n = rt::IntToStr(i + 1);
        row.Title = std::make_unique<ui::Label>(&TabSheetParam, "LabelBalance" + n);
        row.Day = std::make_unique<ui::Edit>(&TabSheetParam, "EditBalanceDay" + n);
        row.Season = std::make_unique<ui::Edit>(&TabSheetParam, "EditBalanceSeason" + n);
        const int top = 26 + 24 * i;
        row.Title->SetBounds(16, top + 3, 0, 0);
        ReadOnly(*row.Day, 300, top, 80);
        ReadOnly(*row.Season, 400, top, 80);
    }
    // Biomass and yield of the season beside the balance.
    const int bioTop = 26;
    LabelBiomassTitle.SetBounds(540, bioTop + 3, 0, 0);
    ReadOnly(EditBiomass, 640, bioTop, 80);
    TonLabelB.SetBounds(728, bioTop + 3, 0, 0);
    YieldLabel.SetBounds(540, bioTop + 31, 0, 0);
    ComboBoxYield.SetBounds(540, bioTop + 52, 80, 21);
    ComboBoxYield.Style = ui::csDropDownList;
    // Position 0 is dry and position 1 is fresh. The code tests the position and not the text, so
    // SetCaptions can replace the words by another language without changing the meaning.
    ComboBoxYield.Items = {"dry", "fresh"};
    ComboBoxYield.SetItemIndex(0);
    ReadOnly(EditYield, 640, bioTop + 28, 80);
    TonLabelY.SetBounds(728, bioTop + 31, 0, 0);

    // ---- Production ----
    GroupBoxB.SetBounds(8, 8, 380, 160);
    auto row = [](ui::Label& title, ui::Control& value, int top) {
        title.SetBounds(10, top + 3, 0, 0);
        value.SetBounds(270, top, 90, 21);
    };
    row(LabelBact, EditBioAct, 22);
    row(LabelBpot, EditBioUnlim, 48);
    row(LabelRatio, EditBPratio, 74);
    LabelHIo.SetBounds(10, 103, 0, 0);
    LabelHImax.SetBounds(270, 103, 90, 14);
    LabelHImax.AutoSize = false;
    LabelHImax.Alignment = ui::taRightJustify;
    row(LabelWPYSTitle, EditWPYS, 124);
    for (ui::Edit* e : {&EditBioAct, &EditBioUnlim, &EditBPratio, &EditWPYS}) {
        e->ReadOnly = true;
        e->TabStop = false;
    }
    StressBox.SetBounds(8, 176, 380, 184);
    LabelStrDay.SetBounds(230, 18, 0, 0);
    LabelStrSeason.SetBounds(310, 18, 0, 0);
    // The seven rows follow the names in SetCaptions and the arrays in ShowStressLabels. The
    // seventh, soil fertility, has a season value but no day value.
    for (int i = 0; i < static_cast<int>(Stresses.size()); ++i) {
        StressRow& st = Stresses[i];
        const std::string n = rt::IntToStr(i + 1);
        st.Title = std::make_unique<ui::Label>(&StressBox, "LabelStress" + n);
        st.Day = std::make_unique<ui::Label>(&StressBox, "LabelStressDay" + n);
        st.Season = std::make_unique<ui::Label>(&StressBox, "LabelStressSeason" + n);
        const int top = 38 + 20 * i;
        st.Title->SetBounds(10, top, 0, 0);
        st.Day->SetBounds(230, top, 0, 0);
        st.Season->SetBounds(310, top, 0, 0);
        st.Day->Font.Style = ui::fsBold;
        st.Season->Font.Style = ui::fsBold;
    }
    // This box overlaps both the harvest box, which starts at the same corner, and the right-hand
    // box of the assimilates. StartOfRun shows it for crops other than forage and the assimilates
    // for forage, so these two are not on screen together.
    GroupBoxHI.SetBounds(400, 8, 440, 352);
    auto hiRow = [](ui::Label& title, ui::Control& value, int top) {
        title.SetBounds(10, top + 3, 0, 0);
        value.SetBounds(330, top, 48, 21);
    };
    PanelBMrelAF.SetBounds(6, 18, 428, 52);
    PanelBMrelAF.BevelOuter = ui::bvNone;
    LabelBMrelAF.SetBounds(4, 5, 0, 0);
    EditBMrelAF.SetBounds(324, 2, 48, 21);
    LabelBPratioAF.SetBounds(4, 31, 0, 0);
    EditBPratioAF.SetBounds(324, 28, 48, 21);
    hiRow(LabelHIBEFTitle, EditHIBEF, 76);
    LabelMCBEF.SetBounds(384, 79, 0, 0);
    LabelNoCCa.SetBounds(10, 100, 0, 0);
    LabelNoCCb.SetBounds(10, 114, 0, 0);
    hiRow(LabelHIATTitle, EditHIAT, 132);
    LabelHIDM.SetBounds(308, 135, 0, 0);
    hiRow(LabelHITimesTitle, EditHITimes1, 158);
    EditHITimes2.SetBounds(384, 158, 48, 21);
    LabelMCTOT.SetBounds(10, 182, 0, 0);
    PanelPol.SetBounds(6, 200, 428, 46);
    PanelPol.BevelOuter = ui::bvNone;
    LabelPolTitle.SetBounds(4, 4, 0, 0);
    LabelHImaxAdjusted.SetBounds(324, 4, 48, 14);
    LabelHImaxAdjusted.AutoSize = false;
    LabelHImaxAdjusted.Alignment = ui::taRightJustify;
    LabelDegreePol.SetBounds(4, 24, 0, 0);
    LabelLimPol.SetBounds(200, 24, 0, 0);
    LabelLimPol.Font.Color = ui::clRed;
    hiRow(LabelHImaxTitle, EditHImax1, 250);
    EditHImax2.SetBounds(384, 250, 48, 21);
    LabelFIL.SetBounds(10, 276, 0, 0);
    LabelFIL.Font.Style = ui::fsBold;
    PanelUnCC.SetBounds(6, 292, 428, 22);
    PanelUnCC.BevelOuter = ui::bvNone;
    LabelUnCC.SetBounds(4, 4, 0, 0);
    LabelUnCC.Font.Color = ui::clRed;
    LabelAlfa.SetBounds(324, 4, 48, 14);
    LabelAlfa.AutoSize = false;
    LabelAlfa.Alignment = ui::taRightJustify;
    LabelHIadjTitle.SetBounds(10, 324, 0, 0);
    LabelHIadjTitle.Font.Style = ui::fsBold;
    LabelHIadj.SetBounds(330, 324, 48, 14);
    LabelHIadj.AutoSize = false;
    LabelHIadj.Alignment = ui::taRightJustify;
    LabelHIadj.Font.Style = ui::fsBold;
    for (ui::Edit* e : {&EditBMrelAF, &EditBPratioAF, &EditHIBEF, &EditHIAT, &EditHITimes1, &EditHITimes2,
                        &EditHImax1, &EditHImax2}) {
        e->ReadOnly = true;
        e->TabStop = false;
    }
    GroupBoxTransfer.SetBounds(816, 8, 196, 200);
    LabelAssimAction.SetBounds(10, 22, 0, 0);
    LabelAssimAction.Font.Style = ui::fsBold;
    EditAssimkg.SetBounds(10, 42, 70, 21);
    LabelAssimUnit.SetBounds(86, 45, 0, 0);
    LabelTransfer2.SetBounds(10, 68, 180, 30);
    LabelTransfer2.AutoSize = false;
    LabelTransfer2.WordWrap = true;
    LabelSumBinTitle.SetBounds(10, 104, 0, 0);
    EditSumBin.SetBounds(10, 120, 90, 21);
    LabelSumBoutTitle.SetBounds(10, 148, 0, 0);
    EditSumBout.SetBounds(10, 164, 90, 21);
    for (ui::Edit* e : {&EditAssimkg, &EditSumBin, &EditSumBout}) {
        e->ReadOnly = true;
        e->TabStop = false;
    }
    GroupBoxPlotHarvest.SetBounds(400, 8, 408, 352);
    RadioBHarvest.SetBounds(10, 22, 130, 17);
    RadioYHarvest.SetBounds(150, 22, 130, 17);
    ComboBoxYieldBis.SetBounds(290, 20, 100, 21);
    ComboBoxYieldBis.Style = ui::csDropDownList;
    ComboBoxYieldBis.Items = {"dry", "fresh"};
    // Both titles have the same place on purpose, as have the two picture panels below them.
    // PlotHarvestsOfRun shows one of each pair.
    LabelTitleBiomassCuts.SetBounds(10, 50, 0, 0);
    LabelTitleYieldCuts.SetBounds(10, 50, 0, 0);
    PanelBHarvest.SetBounds(50, 70, 348, 220);
    PanelBHarvest.BevelOuter = ui::bvNone;
    ImageBHarvest.SetBounds(0, 0, 348, 220);
    PanelYHarvest.SetBounds(50, 70, 348, 220);
    PanelYHarvest.BevelOuter = ui::bvNone;
    ImageYHarvest.SetBounds(0, 0, 348, 220);
    for (int k = 0; k < 4; ++k) {
        HarvestAxis[k] =
            std::make_unique<ui::Label>(&GroupBoxPlotHarvest, "LabelHarvestAxis" + rt::IntToStr(k + 1));
        // Label k stands at (k + 1)/4 of the picture height, counted from below. For k = 0 the top
        // is 70 + 165 - 1 = 234, and for k = 3 it is 69, at the upper edge. The zero line has no
        // label.
        HarvestAxis[k]->SetBounds(4, 70 + R(220 * (1.0 - (k + 1) / 4.0)) - 1, 42, 14);
        HarvestAxis[k]->AutoSize = false;
        HarvestAxis[k]->Alignment = ui::taRightJustify;
    }
    ImageHarvestEvents.SetBounds(50, 296, 348, 22);
    LabelHE.SetBounds(50, 324, 0, 0);
    RadioBHarvest.OnClick = [this](ui::Control& s) { RadioBHarvestClick(s); };
    RadioYHarvest.OnClick = [this](ui::Control& s) { RadioYHarvestClick(s); };
    ComboBoxYieldBis.OnChange = [this](ui::Control& s) { ComboBoxYieldBisChange(s); };

    // ---- Environment ----
    for (int i = 0; i < static_cast<int>(Environment.size()); ++i) {
        EnvRow& e = Environment[i];
        const std::string n = rt::IntToStr(i + 1);
        e.Title = std::make_unique<ui::Label>(&TabSheetEnv, "LabelEnv" + n);
        e.File = std::make_unique<ui::Label>(&TabSheetEnv, "LabelEnvFile" + n);
        e.Description = std::make_unique<ui::Label>(&TabSheetEnv, "LabelEnvDescription" + n);
        const int top = 8 + 19 * i;
        e.Title->SetBounds(8, top, 0, 0);
        e.File->SetBounds(190, top, 200, 15);
        e.File->AutoSize = false;
        e.File->Font.Style = ui::fsBold;
        e.File->Font.Color = ui::clNavy;
        e.Description->SetBounds(400, top, 610, 15);
        e.Description->AutoSize = false;
    }
    const int periodTop = 8 + 19 * static_cast<int>(Environment.size()) + 8;
    LabelEsim.SetBounds(8, periodTop, 0, 0);
    FromSimLabel.SetBounds(190, periodTop, 0, 0);
    ToSimLabel.SetBounds(400, periodTop, 0, 0);
    LabelEcycl.SetBounds(8, periodTop + 20, 0, 0);
    FromCropLabel.SetBounds(190, periodTop + 20, 0, 0);
    ToCropLabel.SetBounds(400, periodTop + 20, 0, 0);
    LabelInfoIrri.SetBounds(8, periodTop + 40, 0, 0);
    LabelInfoIrri.Font.Color = ui::clNavy;

    // ---- Totals of the runs ----
    for (int k = 0; k < 2; ++k) {
        RunPlot& p = RunPlots[k];
        const std::string n = rt::IntToStr(k + 1);
        // The two plots lie one above the other. With a picture 24 pixels below the top and 130
        // high, the first ends at 158 and the second at 320, just above the strip of run numbers
        // at 324.
        const int top = k == 0 ? 4 : 166;
        p.Name = std::make_unique<ui::Label>(&TabSheetRun, "LabelRun" + n);
        p.Name->SetBounds(8, top + 4, 0, 0);
        p.Name->Font.Style = ui::fsBold;
        p.Name->Font.Color = ui::clNavy;
        p.Unit = std::make_unique<ui::Label>(&TabSheetRun, "LabelRunU" + n);
        p.Unit->SetBounds(8, top + 24, 0, 0);
        p.Image = std::make_unique<ui::Image>(&TabSheetRun, "ImageRunResults" + n);
        p.Image->SetBounds(PlotLeftEdge, top + 24, PlotWidth - 10, 130);
        for (int a = 0; a < 5; ++a) {
            // Axis 0 is the top of the scale and each next label lies 26 pixels lower, a fifth of
            // the picture height of 130. The bottom line gets no label. The component names count
            // the other way, from 5 at the top to 1.
            p.Axis[a] =
                std::make_unique<ui::Label>(&TabSheetRun, "LabelRun" + n + "Axis" + rt::IntToStr(5 - a));
            p.Axis[a]->SetBounds(PlotLeftEdge - 64, top + 24 + 26 * a - 6, 60, 14);
            p.Axis[a]->AutoSize = false;
            p.Axis[a]->Alignment = ui::taRightJustify;
        }
        p.Button = std::make_unique<ui::Button>(&TabSheetRun, "Button" + n + "Run");
        p.Button->SetBounds(PlotLeftEdge + PlotWidth - 200, top, 190, 22);
        p.Panel = std::make_unique<ui::Panel>(&TabSheetRun, "Panel" + n + "Run");
        Popup(*p.Panel);
        p.Panel->SetBounds(PlotLeftEdge + 100, top + 24, 450, 36);
        p.Combo = std::make_unique<ui::ComboBox>(p.Panel.get(), "ComboBox" + n + "ParamRun");
        p.Combo->SetBounds(8, 7, 434, 21);
        p.Combo->Style = ui::csDropDownList;
        // k is captured by value because the loop variable is gone when the button is clicked.
        p.Button->OnClick = [this, k](ui::Control&) { RunButtonClick(k); };
    }
    ImageRunNrs.SetBounds(PlotLeftEdge, 324, PlotWidth - 10, 22);
    LabelNrSim.SetBounds(8, 328, 0, 0);

    // ---- Wiring ----
    ParamButton.OnClick = [this](ui::Control& s) { ParamButtonClick(s); };
    // The four buttons share one handler, which finds out by the address of the sender which group
    // was chosen.
    for (ui::RadioButton* r : {&RadioWater, &RadioCrop, &RadioSalt, &RadioStresses})
        r->OnClick = [this](ui::Control& s) { GroupRadioClick(s); };
    ScaleButtonPar.OnClick = [this](ui::Control& s) { ScaleButtonParClick(s); };
    SpinButtonScalePar.OnUpClick = [this](ui::Control& s) { SpinButtonScaleParUpClick(s); };
    SpinButtonScalePar.OnDownClick = [this](ui::Control& s) { SpinButtonScaleParDownClick(s); };
    ScaleButtonTr.OnClick = [this](ui::Control& s) { ScaleButtonTrClick(s); };
    SpinButtonScaleTr.OnUpClick = [this](ui::Control& s) { SpinButtonScaleTrUpClick(s); };
    SpinButtonScaleTr.OnDownClick = [this](ui::Control& s) { SpinButtonScaleTrDownClick(s); };
    SpinTAW.OnUpClick = [this](ui::Control& s) { SpinTAWUpClick(s); };
    SpinTAW.OnDownClick = [this](ui::Control& s) { SpinTAWDownClick(s); };
    ComboBoxSWC.OnChange = [this](ui::Control& s) { ComboBoxSWCChange(s); };
    PageControlOutput.OnChange = [this](ui::Control& s) { PageControlOutputChange(s); };
    BitBtnSalt.OnClick = [this](ui::Control& s) { BitBtnSaltClick(s); };
    ComboBoxEC.OnChange = [this](ui::Control& s) { ComboBoxECChange(s); };
    ButtonOpenPanelSC.OnClick = [this](ui::Control& s) { ButtonOpenPanelSCClick(s); };
    ButtonCloseSC.OnClick = [this](ui::Control& s) { ButtonCloseSCClick(s); };
    ComboBoxYield.OnChange = [this](ui::Control& s) { ComboBoxYieldChange(s); };
    // Opens or closes a legend with the same button. These buttons do not test Busy and leave the
    // Continue button alone, as a legend changes nothing in the plot and may be looked at while
    // the run goes on.
    auto toggle = [](ui::Button& b, ui::Panel& p) {
        b.OnClick = [&p](ui::Control&) { p.Visible = !p.Visible; };
    };
    toggle(LegendButtonCC, PanelLegendCC);
    toggle(LegendButtonTr, PanelLegendTr);
    toggle(LegendButtonDr, PanelLegendDr);
    CloseButtonCC.OnClick = [this](ui::Control&) { PanelLegendCC.Visible = false; };
    CloseButtonTr.OnClick = [this](ui::Control&) { PanelLegendTr.Visible = false; };
    CloseButtonDr.OnClick = [this](ui::Control&) { PanelLegendDr.Visible = false; };
}

TRunDisplays::~TRunDisplays() = default;

// Puts the pages back to their first state before the window is shown: selection panels closed,
// default choices set and the first page in front. It draws nothing and leaves the captions of the
// buttons alone, which SetCaptions and SelectPlotParameter take care of.
void TRunDisplays::PrepareShowing() {
    for (ui::Panel* p : {&PanelParam, &PanelScalePar, &PanelScaleTr, &PanelLegendCC, &PanelLegendTr,
                         &PanelLegendDr, RunPlots[0].Panel.get(), RunPlots[1].Panel.get(), &SaltCropPanel})
        p->Visible = false;
    // The position in this list is itself the number of the seasonal parameter, from 0 to 30.
    // SetCaptions keeps the position when it refills the list.
    RunPlots[0].Combo->SetItemIndex(25);
    RunPlots[1].Combo->SetItemIndex(30);
    PanelPlotSalt.Visible = true;
    StringGridECe.Visible = false;
    ComboBoxEC.SetItemIndex(0);
    ComboBoxSWC.SetItemIndex(0);
    PanelTAW.Visible = true;
    EditTAW.SetText(" 100");
    ComboBoxYield.SetItemIndex(0);
    PageControlOutput.SetActivePage(&TabSheetContinuum);
}

// ------------------------------------------------------------------------------------------ Captions

void TRunDisplays::SetCaptions() {
    TabSheetContinuum.SetCaption(LangText(" Climate-Crop-Soil water  ", " Climat-Culture-Eau du sol "));
    TabSheetProfile.SetCaption(LangText(" Soil water profile  ", " Profil d'eau "));
    TabSheetSalt.SetCaption(LangText(" Soil salinity ", " Salinité "));
    TabSheetParam.SetCaption(LangText(" Climate and Water balance  ", " Climat et Bilan hydrique "));
    TabSheetRun.SetCaption(LangText(" Totals Run  ", " Totaux simulations "));

    // With weeds in the field the plotted cover, transpiration and water balance are those of crop
    // and weeds together, so the captions and hints have to say so.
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
    LabelTr.SetCaption("Transpiration");
    LabelTr.Hint = weeds ? LangText("Total transpiration (crop and weeds)",
                                    "Transpiration totale (culture et mauvaises herbes)")
                         : LangText("Crop transpiration", "Transpiration de la culture");
    LabelUnitTr.SetCaption(LangText("mm/day", "mm/jour"));
    LabelSWB.SetCaption(
        weeds ? LangText("Soil water balance (crop and weeds)", "Bilan d'eau (culture et mauvaises herbes)")
              : LangText("Soil water balance", "Bilan de l'eau"));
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
    LabelLegendTr1.SetCaption(LangText("actual transpiration", "transpiration actuelle"));
    LabelLegendTr2.SetCaption(
        LangText("maximum transpiration (well watered soil)", "transpiration maximale (sol bien arrosé)"));
    const Item dr[4] = {{"threshold canopy expansion", "seuil expansion de la canopée"},
                        {"threshold stomatal closure", "seuil fermeture stomatique"},
                        {"threshold early senescence", "seuil sénescence précoce"},
                        {"permanent wilting point", "point de flétrissement permanent"}};
    // The texts go to the samples that the constructor coloured in the same order. Changing one
    // order without the other would label a line wrongly.
    for (int i = 0; i < 4; ++i)
        LabelLegendDr[i]->SetCaption(LangText(dr[i].en, dr[i].fr));

    RadioWater.SetCaption(LangText("Water balance", "Bilan hydrique"));
    RadioCrop.SetCaption(LangText("Crop", "Culture"));
    RadioSalt.SetCaption(LangText("Salinity", "Salinité"));
    RadioStresses.SetCaption(LangText("Stresses", "Stress"));
    FillList(ComboPlotWaBal, WaterItems);
    FillList(ComboPlotCrop, CropItems);
    FillList(ComboPlotSalt, SaltItems);
    FillList(ComboPlotStress, StressItems);
    LabelScalePar.SetCaption(LangText("Top of the axis", "Haut de l'axe"));

    LabelSWC10.SetCaption(LangText("Soil water content (vol %)", "Teneur en eau du sol (vol %)"));
    LabelSurface.SetCaption(LangText("between bunds", "entre diguettes"));
    LabelRoots.SetCaption(LangText("Roots", "Racines"));
    StaticTextZr.SetCaption(LangText("Line in the profile:", "Ligne dans le profil:"));
    LabelTAWsel.SetCaption(LangText("% of TAW:", "% de l'eau totale:"));
    LabelTAWsel.Hint =
        LangText("Total available soil water (between FC and PWP)", "Eau totale disponible (entre CC et PF)");

    LabelSaltProf.SetCaption(LangText("Salinity of the soil", "Salinité du sol"));
    LabelSoilD.SetCaption(LangText("depth (m)", "prof. (m)"));
    LabelECe.SetCaption(rt::Trim(LangText("Crop ECe thresholds: ", "Seuils ECe de la culture: ") +
                                 rt::IntToStr(Crop.ECeLower) + " - " + rt::IntToStr(Crop.ECeUpper) +
                                 " dS/m"));
    LabelECe.Hint = LangText("Electrical conductivity of the saturated soil-paste extract",
                             "Conductivité électrique de l'extrait saturé du sol");
    ButtonOpenPanelSC.SetCaption(LangText("Crop salinity thresholds", "Seuils de salinité culture"));
    ButtonCloseSC.SetCaption(LangText("Close", "Fermer"));
    LabelCropThresholds.SetCaption(LangText("hatched: beyond the crop's lower threshold",
                                            "hachuré: au-delà du seuil inférieur de la culture"));
    LabelSaltBal.SetCaption(LangText(" Salt balance ", " Bilan de sel "));
    LabelSaltDay.SetCaption(LangText("day", "jour"));
    LabelSaltSeason.SetCaption(LangText("season", "saison"));
    GroupBoxSaltTop.SetCaption(LangText("between bunds", "entre diguettes"));
    LabelSaltIn.SetCaption(LangText("in (infiltration)", "entrée (infiltration)"));
    LabelSaltOut.SetCaption(LangText("out (drainage)", "sortie (drainage)"));
    GroupBoxSaltCR.SetCaption(LangText("up (capillary rise)", "remontée capillaire"));
    LabelSaltInProfile.SetCaption(LangText("in the soil profile", "dans le profil de sol"));
    BoxSaltZr.SetCaption(LangText("in the root zone", "dans la zone racinaire"));
    Labeltpha1.SetCaption(LangText("ton/ha", "tonne/ha"));
    StringGridECe.Cells(0, 0) = (LangText("  depth (m)", "  profondeur (m)"));
    StringGridECe.Cells(1, 0) = ("  ECe (dS/m)");
    StringGridECe.Cells(2, 0) = ("  ECsw (dS/m)");
    // The button names the view it leads to and not the one on screen: "List" while the plot is
    // visible, "Plot" while the values are.
    BitBtnSalt.SetCaption(PanelPlotSalt.Visible ? LangText("List", "Valeurs")
                                                : LangText("Plot", "Graphique"));

    LabelDayCol.SetCaption(LangText("day (mm)", "jour (mm)"));
    LabelSeasonCol.SetCaption(LangText("season (mm)", "saison (mm)"));
    for (size_t i = 0; i < Balance.size(); ++i)
        Balance[i].Title->SetCaption(LangText(BalanceRowNames[i].en, BalanceRowNames[i].fr));
    LabelBiomassTitle.SetCaption(LangText("Biomass", "Biomasse"));
    YieldLabel.SetCaption(LangText("Yield", "Rendement"));
    TonLabelB.SetCaption(LangText("ton/ha", "tonne/ha"));
    TonLabelY.SetCaption(TonLabelB.Caption());
    {
        // Assigning the items replaces the list, so the position is saved first and restored
        // after. ShowSeasonTotals depends on it to tell dry from fresh.
        const int index = ComboBoxYield.ItemIndex();
        ComboBoxYield.Items = {LangText("dry", "sec"), LangText("fresh", "frais")};
        ComboBoxYield.SetItemIndex(index);
    }
    // -9 means that the crop file gives no dry matter content. Fresh yield cannot be derived then,
    // so the box is set to dry and disabled.
    if (Crop.FreshYieldDryMatter != -9) {
        ComboBoxYield.Enabled = true;
        YieldLabel.Hint =
            LangText("Dry matter content of fresh yield: ", "Teneur en matière sèche du rendement frais: ") +
            rt::IntToStr(Crop.FreshYieldDryMatter) + " %";
    } else {
        ComboBoxYield.SetItemIndex(0);
        ComboBoxYield.Enabled = false;
        YieldLabel.Hint = LangText("Dry Yield (dry matter content of fresh yield not specified)",
                                   "Rendement Sec (teneur en matière sèche du rendement frais non précisée)");
    }

    TabSheetHI.SetCaption(LangText(" Production  ", " Production  "));
    TabSheetEnv.SetCaption(LangText(" Environment  ", " Environnement "));
    ShowEnvironment();
    GroupBoxB.SetCaption(weeds ? LangText(" Crop biomass ", " Biomasse culture ")
                               : LangText(" Biomass ", "Biomasse "));
    LabelBact.SetCaption(LangText("actual (ton/ha)", "actuelle (tonne/ha)"));
    LabelBpot.SetCaption(LangText("without stresses (ton/ha)", "sans stress (tonne/ha)"));
    LabelRatio.SetCaption(LangText("relative (%)", "relative (%)"));
    LabelHIo.SetCaption(LangText("reference harvest index (%)", "indice de récolte de référence (%)"));
    LabelWPYSTitle.SetCaption(LangText("ET water productivity (kg/m3)", "productivité de l'eau ET (kg/m3)"));
    GroupBoxHI.SetCaption(LangText(" Harvest index ", " Indice de récolte "));
    LabelBMrelAF.SetCaption(LangText("biomass at the start of flowering (% of potential)",
                                     "biomasse au début de la floraison (% du potentiel)"));
    LabelBPratioAF.SetCaption(LangText("relative biomass at the start of flowering (%)",
                                       "biomasse relative au début de la floraison (%)"));
    LabelHIBEFTitle.SetCaption(LangText("adjustment before flowering (%)", "ajustement avant floraison (%)"));
    LabelNoCCa.SetCaption(
        LangText("no harvest index: too little biomass", "pas d'indice de récolte: trop peu de biomasse"));
    LabelNoCCb.SetCaption(LangText("before the start of flowering", "avant le début de la floraison"));
    LabelHIATTitle.SetCaption(LangText("adjustment during yield formation (%)",
                                       "ajustement pendant la formation du rendement (%)"));
    LabelHITimesTitle.SetCaption(LangText("total adjustment (%, factor)", "ajustement total (%, facteur)"));
    LabelPolTitle.SetCaption(
        LangText("harvest index after pollination (%)", "indice de récolte après pollinisation (%)"));
    LabelLimPol.SetCaption(LangText("pollination limited", "pollinisation limitée"));
    LabelHImaxTitle.SetCaption(LangText("harvest index reached (%)", "indice de récolte atteint (%)"));
    LabelFIL.SetCaption(LangText("yield formation", "formation du rendement"));
    LabelUnCC.SetCaption(
        LangText("too little green canopy: HI stays at (%)", "couvert vert trop faible: IR reste à (%)"));
    LabelHIadjTitle.SetCaption(LangText("adjusted harvest index (%)", "indice de récolte ajusté (%)"));
    GroupBoxTransfer.SetCaption(LangText(" Assimilates ", " Assimilats "));
    LabelAssimUnit.SetCaption("kg/ha");
    LabelSumBinTitle.SetCaption(LangText("remobilized (ton/ha)", "remobilisés (tonne/ha)"));
    LabelSumBoutTitle.SetCaption(LangText("stored (ton/ha)", "stockés (tonne/ha)"));
    StressBox.SetCaption(LangText(" Stresses ", " Stress "));
    LabelStrDay.SetCaption(LangText("day", "jour"));
    LabelStrSeason.SetCaption(LangText("season", "saison"));
    const Item stressNames[7] = {{"canopy expansion", "expansion de la canopée"},
                                 {"stomatal closure", "fermeture stomatique"},
                                 {"early senescence", "sénescence précoce"},
                                 {"cold (transpiration)", "froid (transpiration)"},
                                 {"soil salinity", "salinité du sol"},
                                 {"weeds (relative cover)", "mauvaises herbes (couverture)"},
                                 {"soil fertility", "fertilité du sol"}};
    for (size_t i = 0; i < Stresses.size(); ++i)
        Stresses[i].Title->SetCaption(LangText(stressNames[i].en, stressNames[i].fr));
    GroupBoxPlotHarvest.SetCaption(LangText(" Harvests ", " Récoltes "));
    RadioBHarvest.SetCaption(LangText("Biomass", "Biomasse"));
    RadioYHarvest.SetCaption(LangText("Yield", "Rendement"));
    {
        // Takes over the words just written to the box of the balance page and therefore comes
        // after it. The two boxes keep separate positions, so one page can show dry yield and the
        // other fresh.
        const int index = ComboBoxYieldBis.ItemIndex();
        ComboBoxYieldBis.Items = ComboBoxYield.Items;
        ComboBoxYieldBis.SetItemIndex(index);
    }
    LabelTitleBiomassCuts.SetCaption(
        LangText("Harvested dry Biomass (ton/ha)", "Biomasse sèche récoltée (tonne/ha)"));
    LabelTitleYieldCuts.SetCaption(
        ComboBoxYieldBis.ItemIndex() == 1
            ? LangText("Harvested fresh Yield (ton/ha)", "Rendement frais récolté (tonne/ha)")
            : LangText("Harvested dry Yield (ton/ha)", "Rendement sec récolté (tonne/ha)"));
    LabelHE.SetCaption(LangText("Cutting number", "Numéro de la coupe"));
    LabelNrSim.SetCaption(LangText("Run number", "Simulation n°"));
    for (RunPlot& p : RunPlots) {
        const int index = p.Combo->ItemIndex();
        p.Combo->Items.clear();
        // The table is asked for each number from 0 to 30, in order, so that the position in the
        // list can be used as the parameter number. Skipping an entry here would shift the ones
        // after it.
        for (int i = 0; i <= 30; ++i) {
            std::string symbol, description, unit;
            SeasonalParameterTable(i, symbol, description, unit);
            p.Combo->Items.push_back(rt::Trim(description));
        }
        p.Combo->SetItemIndex(index);
        // While its panel is open the button reads "Assign" and must keep doing so, since the next
        // click then applies the choice. The opening caption is therefore written only when the
        // panel is closed.
        if (!p.Panel->Visible) p.Button->SetCaption(LangText("Select parameter", "Sélection du paramètre"));
    }
    if (!PanelParam.Visible) ParamButton.SetCaption(LangText("Select parameter", "Sélection du paramètre"));
    if (!PanelScalePar.Visible) ScaleButtonPar.SetCaption(LangText("Scale", "Échelle"));
    if (!PanelScaleTr.Visible) ScaleButtonTr.SetCaption(LangText("Scale", "Echelle"));
    if (PanelParam.Visible || PanelScalePar.Visible || PanelScaleTr.Visible || RunPlots[0].Panel->Visible ||
        RunPlots[1].Panel->Visible) {
        // Translates the word on the buttons of open panels. The caption is compared with the word
        // in both languages, because the button may still carry the one of the language used
        // before.
        for (ui::Button* b : {&ParamButton, &ScaleButtonPar, &ScaleButtonTr, RunPlots[0].Button.get(),
                              RunPlots[1].Button.get()})
            if (b->Caption() == "Assign" || b->Caption() == "Attribuer")
                b->SetCaption(LangText("Assign", "Attribuer"));
    }
    // Comes last because it closes the parameter and scale panels and gives their two buttons the
    // opening captions again, whatever was written above.
    SelectPlotParameter(PlotParameterNr);
}

// ------------------------------------------------------------------------------------------ Run steps

void TRunDisplays::DrawFrames() {
    DrawDepletionFrame(PlotChart, geometry_);
    DrawDepletionFrame(PlotChart2, geometry2_);
    DrawTimeAxis(PlotTime1, geometry_.PlotLeft);
    // Both strips have the same size and the same axis, so the picture is copied instead of being
    // drawn a second time.
    PlotTime2.Canvas.Draw(0, 0, PlotTime1.Picture);
    ClearDayPlot(PlotParamChart, geometry_.PlotLeft);
    ClearDayPlot(PlotClimChart, geometry_.PlotLeft);
    ClearDayPlot(PlotCropChart, geometry_.PlotLeft);
}

// Prepares the pages for a run before its first day. The copies of run number, counts and scale
// are taken first because the calls below read them. No day of this run is known yet, which
// hasDay_ records, even if the shared state still holds a valid day from before.
void TRunDisplays::StartOfRun(const SeasonRunner& runner) {
    runText_ = runner.Outputs().RunText;
    hasDay_ = false;
    for (ui::Label* l : {&LabelDelayed00, &LabelDelayed01, &LabelDelayedDays0})
        l->SetCaption("");
    runCount_ = runner.RunCount();
    // DayDone divides by this value. A largest cover of zero, as without a crop, is replaced by 1
    // so that the bars come out as 0 and not as an undefined number.
    ccxTotal_ = runner.CCxTotal() > 0 ? runner.CCxTotal() : 1.0;
    previousDayValid_ = PreviousDayValid;
    SetCaptions();
    DrawFrames();
    ShowTranspirationScale();
    ShowCanopyScale(runner.CCxTotal());
    // Has to run before SetUpWaterGauges: it sets the salinity gauges to zero, and
    // SetUpWaterGauges ends by filling them with the initial salinity of the soil.
    SetUpSalinityProfile();
    SetUpWaterGauges();
    ShowWaterThresholdLines();
    ShowWaterGauges();
    ShowRootingDepth();
    ShowDayWaterBalance(previousDayValid_);
    ButtonOpenPanelSC.Enabled = Simulation.SalinityConsidered;
    // A text without a number, such as a blank one, counts as run 1.
    runNumber_ = rt::ParseInt(rt::Trim(runText_)).value_or(1);
    // No cuts yet, which keeps PlotHarvestsOfRun from plotting anything until CuttingMade reports
    // the first one.
    nrCut_ = 0;
    // The rows are blanked first because ShowStressLabels leaves two cells alone: the season value
    // of early senescence and the day value of soil fertility. Without this they could keep a text
    // from elsewhere.
    for (StressRow& st : Stresses) {
        st.Day->SetCaption("");
        st.Season->SetCaption("");
    }
    ShowStressLabels(runner, 0.0, 0.0);
    ShowBiomass();
    LabelHImax.SetCaption(Real(Crop.HIo, 6, 1));
    // Stays hidden until the day that flowering starts, when ShowHarvestIndex fills in the two
    // values of that day.
    PanelBMrelAF.Visible = false;
    GroupBoxHI.Visible = Crop.CropKind != CropKindForage;
    GroupBoxTransfer.Visible = Crop.CropKind == CropKindForage;
    ShowHarvestIndex(runner);
    // A newly made state stands for a season in which nothing has been transferred yet. The stored
    // total is not part of it: that is read from Simulation.Storage and can already have a value.
    ShowAssimilateTransfer(rep_BiomassRunState{});
    // Harvests: the yield fresh when the crop's dry matter of the fresh yield is known.
    ComboBoxYieldBis.SetItemIndex(Crop.FreshYieldDryMatter == -9 ? 0 : 1);
    ComboBoxYieldBis.Enabled = Crop.FreshYieldDryMatter != -9;
    RadioBHarvest.SetChecked(true);
    GroupBoxPlotHarvest.Visible = false;
    DrawCutNumberStrip(ImageHarvestEvents, 0);
    // Totals are worth comparing only between runs, so a single run has no such page. The plots
    // are scaled here already, so the page is in order before this run has added its result.
    TabSheetRun.TabVisible = runCount_ > 1;
    if (runCount_ > 1) {
        DrawRunNumberStrip(ImageRunNrs, runCount_);
        for (int k = 0; k < 2; ++k) {
            ShowRunParameterNames(k);
            ScaleRunResultsPlot(k);
        }
    }
}

// Adds one simulated day to the pages. The day plots get a new bar each day even when their page
// is hidden, as they build up piece by piece. The balance, gauges and salinity show a state and
// are refreshed just for the page in view. During a run to the end they wait for the last day.
void TRunDisplays::DayDone(const SeasonRunner& runner, const rep_DayDone& day, bool runToEnd) {
    previousDayValid_ = true;
    if (day.CalendarShifted) {
        // The crop cycle moved: the frames for the new cycle, and the days so far from the output files.
        DrawFrames();
        // The replot calls read the output files of this run, which is why the runner closes them
        // first and reopens them afterwards.
        if (SeasonRunner* r = w_.Runner()) {
            r->CloseOutputsForViewing();
            ReplotParameter(PlotParamChart, geometry_.PlotLeft, runText_);
            ReplotTranspiration(PlotClimChart, geometry_.PlotLeft, runText_);
            r->ReopenOutputsAfterViewing();
        }
        // PlotX is where the next bar starts. The frames have just been redrawn, so it is put back
        // to the edge that belongs to this day, for each depletion plot with its own width.
        geometry_.PlotX = DayRightEdge(day.DayNr, PlotChart.Width, geometry_.PlotLeft);
        geometry2_.PlotX = DayRightEdge(day.DayNr, PlotChart2.Width, geometry2_.PlotLeft);
    }
    // As long as germination is pending there is no crop day to plot, so no bars are drawn and the
    // red labels tell how long the delay has lasted. The labels stay after germination as a
    // reminder and are cleared at the start of the next run.
    if (day.GerminationPending) {
        LabelDelayed00.SetCaption(LangText("Delayed", "Germination"));
        LabelDelayed01.SetCaption(LangText("germination", "retardée"));
        LabelDelayedDays0.SetCaption(LangText("for ", "pour ") + rt::IntToStr(Simulation.DevelopmentDelay) +
                                     LangText(" days", " jours"));
    } else {
        // PlotDepletion moves PlotX on by the day it draws. The position before and after that
        // call gives the left and right edge for the bars in the other plots, so x1 and x2 must be
        // read on either side of it.
        const int x1 = geometry_.PlotX;
        // The delay in development is taken off the day number, as the axis follows the crop
        // cycle: with a delay of 4 days, day 120 is drawn as day 116.
        PlotDepletion(PlotChart, day.DayNr - Simulation.DevelopmentDelay, geometry_,
                      runner.Canopy().StressLeafExpansion);
        // The depletion plot under the parameter plot is drawn alongside rather than copied: a copy of the
        // whole drawing every day would cost the square of the season's length.
        PlotDepletion(PlotChart2, day.DayNr - Simulation.DevelopmentDelay, geometry2_,
                      runner.Canopy().StressLeafExpansion);
        const int x2 = geometry_.PlotX;
        // Collects the values of the day that PlotValueOfDay cannot find in the shared model
        // state. Which of them is used depends on PlotParameterNr.
        rep_PlotDay pd;
        pd.DayGDD = day.GDD;
        pd.DayWP = day.DayWP;
        pd.DayBin = runner.Biomass().DayBin;
        pd.DayBout = runner.Biomass().DayBout;
        pd.StressLeafExpansion = runner.Canopy().StressLeafExpansion;
        pd.StressSenescence = runner.Canopy().StressSenescence;
        pd.ColdStress = day.ColdStress;
        pd.SaltStress = day.SaltStress;
        pd.WeedRelativeCover = runner.Biomass().WeedRelativeCover;
        // The rain and irrigation of the plot are those of the day simulated, not of the coming day.
        const double rainNext = DayRain;
        // The shared value is replaced just for the call below and put back right after it,
        // because the simulation still needs the rain of the coming day.
        DayRain = day.Rain;
        const double value = PlotValueOfDay(PlotParameterNr, pd);
        DayRain = rainNext;
        DrawParameterBar(PlotParamChart, x1, x2, -9.9, value);
        DrawClimateBar(PlotClimChart, x1, x2, DayTrW, DayTrx, DayTr);

        // Canopy cover of the day and without water stress, in % of the largest cover of crop and weeds.
        double noWater = 0.0, noWaterNoWeeds = 0.0;
        const int d = day.DayNr;
        // Outside the crop cycle both reference covers stay zero. The bar is drawn all the same,
        // so that the plot remains continuous.
        if (d >= Crop.FirstCropDay && d <= Crop.LastCropDay) {
            const rep_Crop& c = Crop;
            const rep_BudgetDay& b = runner.Budget();
            const double fw = runner.RunWeedCCxFactor();
            // The canopy day with the delay added back, plus one: canopy day 30 after a delay of 4
            // gives day 35. Both reference curves use the same t.
            const int t = runner.CanopyDay() + Simulation.DevelopmentDelay + 1;
            // Weeds raise the largest cover by fw, and the decline coefficient is scaled to match.
            // With CCx = 0.80 and fw = 1.10 the factor is (0.88 + 2.29) / (0.80 + 2.29) = 1.026.
            // With fw = 1 it is exactly 1 and the crop's own decline remains.
            const double cdcFactor = (fw * c.CCx + 2.29) / (c.CCx + 2.29);
            CanopyCycle withWeeds = CanopyCycleOf(c);
            withWeeds.CCo = c.CCo * fw;
            withWeeds.CCx = c.CCx * fw;
            withWeeds.CGC = b.SavedCGC;
            withWeeds.CDC = c.CDC * cdcFactor;
            withWeeds.GDDCGC = b.SavedGDDCGC;
            withWeeds.GDDCDC = c.CDCPerGDD * cdcFactor;
            noWater = CanopyCoverNoWaterStress(withWeeds, t, Simulation.SumGDD);
            const rep_EffectStress& fe = Simulation.FertilityEffects;
            // The curve of the crop without weeds starts from the cycle of this run and takes the
            // reductions by soil fertility as separate arguments, so it shows what the crop would
            // reach with enough water but with the given fertility.
            noWaterNoWeeds = CanopyCoverNoWaterStress(RunCanopyCycle(c, b), t, Simulation.SumGDD,
                                                      {.CGCred = fe.CGCReduction, .CCxred = fe.CCxReduction});
        }
        // Covers are fractions and are drawn as a percentage of the top of the plot. A cover of
        // 0.60 with a largest cover of 0.80 fills 75 % of the height, and ShowCanopyScale has
        // labelled that top as 80.
        DrawCanopyBar(PlotCropChart, x1, x2, runner.Biomass().WeedRelativeCover,
                      100.0 * noWaterNoWeeds / ccxTotal_, 100.0 * noWater / ccxTotal_,
                      100.0 * CanopyCover / ccxTotal_);
    }
    ShowStressLabels(runner, day.ColdStress, day.SaltStress);
    // Must come before ShowHarvestIndex, which on the first day of flowering copies the relative
    // biomass from the text box filled here.
    ShowBiomass();
    ShowHarvestIndex(runner);
    if (Crop.CropKind == CropKindForage) ShowAssimilateTransfer(runner.Biomass());
    // Kept for ShowDayWaterBalance, which may be called much later, when the user opens the
    // balance page and the day record handed in here is gone.
    lastETo_ = day.ETo;
    lastRain_ = day.Rain;
    lastIrri_ = day.Irrigation;
    lastGDD_ = day.GDD;
    hasDay_ = true;
    // A run to the end refreshes the balance panel and the gauges on its last day only. Of the pages only
    // the one in view follows the days; the others are brought up to date when they come into view and
    // when the click ends.
    const ui::TabSheet* page = PageControlOutput.ActivePage();
    // Stepping shows every day, while a run to the end skips these slower updates until the run or
    // the click is over.
    if (!runToEnd || day.LastDayOfRun || day.LastDayOfClick) {
        if (page == &TabSheetParam) ShowDayWaterBalance(true);
        if (page == &TabSheetProfile) {
            ShowWaterGauges();
            ShowWaterThresholdLines();
        }
        if (page == &TabSheetSalt) ShowSoilSalinity(true);
    }
    if (page == &TabSheetProfile) {
        ShowRootingDepth();
        // Field capacity follows a water table that moves: its line goes with it every day.
        if (runToEnd && ComboBoxSWC.ItemIndex() == 1 && !ProgramSettings.GroundwaterConstant)
            ShowWaterThresholdLines();
    }
}

// Draws the totals again when a run is finished, since its result can raise the maximum of the
// axis and so change the scale of all bars.
void TRunDisplays::RunEnded(const SeasonRunner& runner) {
    runCount_ = runner.RunCount();
    if (runCount_ > 1)
        for (int k = 0; k < 2; ++k)
            ScaleRunResultsPlot(k);
}

// Refreshes the pages that show a state, whether in view or not, because DayDone has left the
// hidden ones behind. Changing page calls it too. It does not touch the day plots, which are
// complete already.
void TRunDisplays::ClickEnded() {
    ShowDayWaterBalance(previousDayValid_);
    ShowWaterGauges();
    ShowWaterThresholdLines();
    ShowSoilSalinity(previousDayValid_);
    ShowRootingDepth();
}

// True while one of the five panels in which something is chosen is open. Legends and the panel
// with the crop's salinity thresholds do not count, as they have no choice waiting to be assigned.
// ClosePanel uses this to decide whether the run may continue.
bool TRunDisplays::SelectionOpen() const {
    return PanelParam.Visible || PanelScalePar.Visible || PanelScaleTr.Visible ||
           RunPlots[0].Panel->Visible || RunPlots[1].Panel->Visible;
}

// ------------------------------------------------------------------------------------------ Scales

void TRunDisplays::SelectPlotParameter(int Nr) {
    // Brings the captions, radio buttons and lists into line with parameter Nr. It also stores the
    // step and limit for the spin buttons. The scale and the axis mode are read from shared
    // variables, so a caller changing them has to do that first. It draws no bars: that is left to
    // Replot.
    bool water = true, salt = false, cumulative = false, stress = false;
    int column = 0, position = 0;
    std::string name, symbol, unit = LangText("mm/day", "mm/jour");
    PlotParameterTable(Nr, water, salt, column, scaleStep_, scaleLimit_, name, unit, symbol, position,
                       cumulative, stress);
    // The table reports three groups. What belongs to none of them is a crop parameter.
    const bool crop = !water && !salt && !stress;
    RadioWater.SetChecked(water);
    RadioCrop.SetChecked(crop);
    RadioSalt.SetChecked(salt);
    RadioStresses.SetChecked(stress);
    struct Group {
        ui::ComboBox* box;
        bool on;
        int fixed;
    };
    // The last number is the position shown in a list whose group is not in use: deep percolation,
    // biomass, salt in the root zone and cold stress. The list in use gets the position that goes
    // with Nr.
    for (const Group& g : {Group{&ComboPlotWaBal, water, 2}, Group{&ComboPlotCrop, crop, 0},
                           Group{&ComboPlotSalt, salt, 7}, Group{&ComboPlotStress, stress, 3}}) {
        g.box->Enabled = g.on;
        g.box->SetItemIndex(g.on ? position : g.fixed);
    }
    LabelPlotPar.SetCaption(name);
    LabelPlotPar.Hint = symbol;
    // The tab takes a fixed caption: the names of the parameters are too long for a row of eight tabs, and
    // the page shows the name above the plot.
    TabSheetDepletion.SetCaption(LangText(" Parameter  ", " Paramètre  "));
    LabelPlotUnit.SetCaption(unit);
    const std::string scale = rt::Trim(rt::FormatInt(ParameterScale, 8));
    EditPlotParx.SetText(rt::FormatInt(ParameterScale, 8));
    // In modes 1 and 2 the axis runs downward, with zero at the top and the scale at the bottom.
    // ParamButtonClick sets them for the groundwater depth, the rooting depth and the stored
    // biomass.
    if (PlotParameterMode == 1 || PlotParameterMode == 2) {
        LabelPlotParxZero.SetCaption(scale);
        LabelPlotParx.SetCaption("0");
    } else {
        LabelPlotParx.SetCaption(scale);
        LabelPlotParxZero.SetCaption("0");
    }
    // The panels are hidden here without looking at the Continue button. The two click handlers
    // that assign a choice call ClosePanel afterwards, and that settles the button.
    PanelScalePar.Visible = false;
    PanelParam.Visible = false;
    ScaleButtonPar.SetCaption(LangText("Scale", "Échelle"));
    ParamButton.SetCaption(LangText("Select parameter", "Sélection du paramètre"));
}

// Shows the top of the transpiration axis beside the plot and in its panel, and closes that panel.
// As with the parameter plot, the bars themselves are redrawn by the click handler.
void TRunDisplays::ShowTranspirationScale() {
    LabelPlotTr.SetCaption(rt::FormatInt(TranspirationScale, 2));
    EditScaleTr.SetText(rt::FormatInt(TranspirationScale, 4));
    PanelScaleTr.Visible = false;
    ScaleButtonTr.SetCaption(LangText("Scale", "Echelle"));
}

// Turns the largest cover into a whole percentage for the top of the axis: 0.85 is shown as 85. It
// takes the value as handed in, so a cover of zero reads 0 even though the divisor kept in
// ccxTotal_ is 1.
void TRunDisplays::ShowCanopyScale(double CCxTotal) {
    LabelPlotCC.SetCaption(rt::FormatInt(rt::Round(100.0 * CCxTotal), 3));
}

// ------------------------------------------------------------------------------------------ Water balance

void TRunDisplays::ShowDayWaterBalance(bool previousDayValid) {
    auto set = [&](int row, bool day, double v) {
        (day ? *Balance[row].Day : *Balance[row].Season).SetText(Real(v, day ? 4 : 8, 1));
    };
    // The second test matters at the start of a run: the shared state may hold a valid day while
    // DayDone has not yet supplied one of this run.
    if (previousDayValid && hasDay_) {
        set(0, true, lastETo_);
        set(1, true, lastRain_);
        set(2, true, lastIrri_);
        set(12, true, lastGDD_);
    } else {
        for (int row : {0, 1, 2, 12})
            Balance[row].Day->SetText("");
    }
    // The net irrigation requirement is given for the season alone, so its day cell stays empty.
    Balance[3].Day->SetText("");
    if (previousDayValid) {
        set(4, true, DayInfiltration);
        set(5, true, DayRunoff);
        set(6, true, DayDrainage);
        set(7, true, DayCapillaryRise);
        set(8, true, DayEx);
        set(9, true, DayE);
        set(10, true, DayTrx);
        set(11, true, DayTr);
    } else {
        for (int row = 4; row <= 11; ++row)
            Balance[row].Day->SetText("");
    }
    // The bund height is in metres and the water in millimetres: 100 mm between bunds of 0.25 m
    // fills 40 % of the gauge. The lower limit also avoids division by zero and is the one
    // SetUpWaterGauges uses to show the gauge.
    if (FieldManagement.BundHeight >= 0.01)
        WaterGauge0.SetProgress(R(100.0 * SurfaceWater / (1000.0 * FieldManagement.BundHeight)));
    ShowSeasonTotals();
}

// Writes the season column from the accumulated sums, plus biomass and yield. It also serves the
// dry/fresh box, so it has to give the same result when called repeatedly between two days.
void TRunDisplays::ShowSeasonTotals() {
    // The numbering of the sums differs from that of the rows: sum 2 is rain and goes to row 1,
    // sum 0 is the maximum evaporation and goes to row 8, sum 11 is the capillary rise and goes to
    // row 7.
    const auto& s = SeasonTotals.Sums;
    auto set = [&](int row, double v) { Balance[row].Season->SetText(Real(v, 8, 1)); };
    // The sums of ETo and growing degrees are kept by the runner and not in the shared totals.
    // Without a runner they are shown as zero.
    const rep_RunSeasonValues* run = w_.Runner() ? &w_.Runner()->Season() : nullptr;
    set(0, run ? run->RunSumETo : 0.0);
    set(1, s[2]);
    // In irrigation mode 3 the sum holds the net requirement instead of water applied, so it moves
    // to its own row and irrigation reads 0.0. In the other modes the requirement is left blank.
    if (IrrigationMode == 3) {
        Balance[2].Season->SetText("     0.0");
        set(3, s[3]);
    } else {
        set(2, s[3]);
        Balance[3].Season->SetText("");
    }
    set(4, s[4]);
    set(5, s[5]);
    set(6, s[6]);
    set(7, s[11]);
    set(8, s[0]);
    set(9, s[7]);
    set(10, s[1]);
    set(11, s[8]);
    set(12, run ? run->RunSumGDD : 0.0);
    EditBiomass.SetText(Real(s[12], 8, 3));
    // Sum 13 is dry yield. Fresh yield is that divided by the dry matter fraction: 6 ton/ha at 30
    // % gives 20 ton/ha. The test for more than zero covers both -9 and a content of 0.
    if (ComboBoxYield.ItemIndex() == 1 && Crop.FreshYieldDryMatter > 0)
        EditYield.SetText(Real(s[13] / (Crop.FreshYieldDryMatter / 100.0), 8, 3));
    else
        EditYield.SetText(Real(s[13], 8, 3));
}

// ------------------------------------------------------------------------------------------ Profile

namespace {
// Depth in metres as the sum of the compartment thicknesses. It is 0 for a profile without
// compartments, which the callers have to allow for before they divide.
double ProfileDepth() {
    double z = 0.0;
    for (int i = 0; i < NrCompartments; ++i)
        z += SoilCompartments[i].Thickness;
    return z;
}
} // namespace

// Scales the root bar to the column: roots of 0.30 m in a profile of 1.20 m take 75 of the 300
// pixels. Roots reaching the bottom or beyond fill the column, as does an empty profile, where no
// ratio exists. A negative depth counts as no roots.
void TRunDisplays::ShowRootingDepth() {
    const double P = ProfileDepth();
    const double Zr = std::max(RootingDepth, 0.0);
    const int h = P <= 0 || Zr >= P ? ColumnHeight : R(ColumnHeight * Zr / P);
    RootGauge.SetBounds(RootGauge.Left, ColumnTop, RootGauge.Width, h);
    LabelRootDepth.SetCaption(Real(Zr, 0, 2) + " m");
    // The text is raised by 7 pixels to stand level with the tip of the roots, but not above the
    // top of the column when the roots are very short.
    LabelRootDepth.SetBounds(LabelRootDepth.Left, ColumnTop + std::max(0, h - 7), LabelRootDepth.Width,
                             LabelRootDepth.Height);
}

// Lays out the column for the soil of this run. Height stands for thickness and width for
// saturation, and ShowWaterGauges then fills each gauge relative to its own width. It must run
// before ShowWaterThresholdLines, which reuses the top and height that the lines get here.
void TRunDisplays::SetUpWaterGauges() {
    // The small lower limit prevents division by zero for a profile without depth.
    const double Z = std::max(ProfileDepth(), 1e-6);
    const int reference = WaterGauge0.Width;
    int top = ColumnTop;
    double bottom = 0.0;
    for (int i = 0; i < 12; ++i) {
        const bool used = i < NrCompartments;
        WaterGauge[i]->Visible = used;
        SoilGauge[i]->Visible = used;
        SoilLabel[i]->Visible = used;
        if (!used) {
            ShapeTAW[i]->Visible = false;
            continue;
        }
        const rep_Compartment& comp = SoilCompartments[i];
        const rep_SoilHorizon& hz = SoilHorizons[std::clamp(comp.HorizonNr, 1, MaxHorizons) - 1];
        // One pixel is added so that neighbouring gauges share a border line. A compartment of
        // 0.10 m in 1.20 m is 26 pixels high while the next one starts 25 lower.
        const int h = R(ColumnHeight * comp.Thickness / Z) + 1;
        // All gauges share the scale of 60 vol % across 300 pixels, so a horizon with saturation
        // at 45 vol % gets a gauge of 225 pixels.
        WaterGauge[i]->SetBounds(ColumnLeft, top, R(reference * hz.SAT / 60.0), h);
        SoilGauge[i]->SetBounds(ColumnLeft - 16, top, 12, h);
        SoilGauge[i]->ForeColor = HorizonColours[(std::clamp(comp.HorizonNr, 1, 5) - 1)];
        // Just the vertical place is known here. The horizontal one depends on the chosen
        // threshold and is set by ShowWaterThresholdLines, so the current Left is passed back
        // unchanged.
        ShapeTAW[i]->SetBounds(ShapeTAW[i]->Left, top, 2, h);
        bottom += comp.Thickness;
        // Advanced without the extra pixel of h. The depth label below uses the new top, as it
        // marks the lower boundary of the compartment.
        top += R(ColumnHeight * comp.Thickness / Z);
        SoilLabel[i]->SetCaption(Real(bottom, 0, 2));
        SoilLabel[i]->SetBounds(ColumnLeft - 56, top - 8, SoilLabel[i]->Width, SoilLabel[i]->Height);
    }
    // Without bunds of at least 0.01 m no water can be kept on the field, so the gauge, its label
    // and the salt stored in that water disappear together.
    WaterGauge0.Visible = FieldManagement.BundHeight >= 0.01;
    LabelSurface.Visible = WaterGauge0.Visible;
    GroupBoxSaltTop.Visible = WaterGauge0.Visible;
    EditSaltStore.Visible = WaterGauge0.Visible;
    ShowSoilSalinity(previousDayValid_);
}

void TRunDisplays::ShowWaterGauges() {
    for (int i = 0; i < NrCompartments && i < 12; ++i) {
        const rep_SoilHorizon& hz =
            SoilHorizons[std::clamp(SoilCompartments[i].HorizonNr, 1, MaxHorizons) - 1];
        // Water content is in m3/m3 and saturation in vol %, hence the extra factor 100. A content
        // of 0.30 at a saturation of 50 fills 60 % of a gauge 250 pixels wide: 150 pixels, which
        // is 30 vol % on the common scale. Saturation 0 gives an empty gauge.
        WaterGauge[i]->SetProgress(hz.SAT > 0 ? R(100.0 * (100.0 * SoilCompartments[i].WaterContent) / hz.SAT)
                                              : 0);
    }
}

// Draws the chosen threshold as a short vertical line in each compartment. Most choices come down
// to a percentage t of the available water between wilting point and field capacity. The adjusted
// field capacity and the aeration threshold are water contents of their own and replace that value
// per compartment.
void TRunDisplays::ShowWaterThresholdLines() {
    for (auto& s : ShapeTAW)
        s->Visible = false;
    const int item = ComboBoxSWC.ItemIndex();
    // Position 8 is "no line", and a negative position means that nothing is selected. All lines
    // have been hidden above, so nothing remains to be done.
    if (item == 8 || item < 0) {
        ShapeLineColor.Visible = false;
        PanelTAW.Visible = false;
        return;
    }
    ShapeLineColor.Visible = true;
    PanelTAW.Visible = item != 1 && item != 2;
    // The crop gives the depletion at which a stress begins, whereas the line shows the water
    // still present: a depletion fraction of 0.25 puts the line at 75 % of the available water.
    const int exp = R((1.0 - Crop.PExpansionUpper) * 100.0);
    const int sto = R((1.0 - Crop.PStomataUpper) * 100.0);
    const int sen = R((1.0 - Crop.PSenescenceUpper) * 100.0);
    int t = 100;
    switch (item) {
    case 3:
        t = exp;
        break;
    case 4:
        t = sto;
        break;
    case 5:
        t = sen;
        break;
    case 6:
        t = 0;
        break;
    case 7:
        // Here the box is the input: the spin buttons have written the percentage into it. A text
        // that is no number counts as 100, the field capacity.
        t = rt::ParseInt(rt::Trim(EditTAW.Text())).value_or(100);
        break;
    default:
        t = 100;
    }
    EditTAW.SetText(item == 1 || item == 2 ? " 100" : rt::FormatInt(t, 4));
    // The colour goes by the value of t and not by the list position. Spinning to exactly the
    // percentage of a threshold therefore gives the line its colour. When two thresholds coincide
    // the first in this order wins.
    const ui::TColor colour = item == 1 || item == 2 ? ui::clAqua
                              : t == exp             ? ui::clLime
                              : t == sto             ? ui::clRed
                              : t == sen             ? ui::clYellow
                                                     : ui::clAqua;
    const int reference = WaterGauge0.Width;
    for (int i = 0; i < NrCompartments && i < 12; ++i) {
        const rep_SoilHorizon& hz =
            SoilHorizons[std::clamp(SoilCompartments[i].HorizonNr, 1, MaxHorizons) - 1];
        // In vol %: with WP 10, FC 30 and t = 50 the line is at 20. Each compartment uses its own
        // horizon, so one percentage can give a stepped line.
        double v = hz.WP + (hz.FC - hz.WP) * t / 100.0;
        if (item == 1) v = SoilCompartments[i].FCAdjusted;
        if (item == 2) v = hz.SAT - Crop.AnaerobicPoint;
        ui::Shape& s = *ShapeTAW[i];
        s.Brush.Color = colour;
        s.Pen.Color = colour;
        // 20 vol % lies at 20 / 60 x 300 = 100 pixels from the left. One pixel is taken off to
        // centre the line, which is 2 pixels wide. Top and height remain those of
        // SetUpWaterGauges.
        s.SetBounds(ColumnLeft + R(v / 60.0 * reference) - 1, s.Top, 2, s.Height);
        s.Visible = true;
    }
    ShapeLineColor.Brush.Color = colour;
    ShapeLineColor.Pen.Color = colour;
}

// ------------------------------------------------------------------------------------------ Salinity

double EvenSalinityScale(double Largest) {
    int k = 1;
    while (2.0 * k < Largest)
        ++k;
    return 2.0 * k;
}

// Writes the depths for the soil of this run and clears the bars. Compartments beyond the profile
// get a white background and empty texts, so that they seem absent while their controls stay in
// place.
void TRunDisplays::SetUpSalinityProfile() {
    double z = 0.0;
    for (int i = 0; i < 12; ++i) {
        std::string text;
        if (i < NrCompartments) {
            const double top = z;
            z += SoilCompartments[i].Thickness;
            text = Real(z, 0, 2);
            GaugeS[i]->BackColor = ui::clSilver;
            // The list gives the range of each compartment, for example 0.10 - 0.20 for the second
            // of two of 0.10 m, while the plot has room for the lower depth alone.
            StringGridECe.Cells(0, i + 1) = ("   " + Real(top, 0, 2) + " - " + text);
        } else {
            GaugeS[i]->BackColor = ui::clWhite;
            StringGridECe.Cells(0, i + 1) = ("");
        }
        SaltDepthLabel[i]->SetCaption(text);
        GaugeS[i]->SetProgress(0);
    }
}

// Fills the list and the plot of salinity and the salt balance. The bars need a second loop, since
// their scale depends on the largest value of all compartments. The list gets both conductivities
// whatever the choice, so switching between list and plot needs no calculation.
void TRunDisplays::ShowSoilSalinity(bool previousDayValid) {
    const bool ece = ComboBoxEC.ItemIndex() != 1;
    double largest = 0.0;
    std::array<double, 12> shown{};
    for (int i = 0; i < 12; ++i) {
        if (i >= NrCompartments) {
            StringGridECe.Cells(1, i + 1) = ("");
            StringGridECe.Cells(2, i + 1) = ("");
            continue;
        }
        const double e = CompartmentECe(SoilCompartments[i]);
        const double sw = CompartmentECsw(SoilCompartments[i], false);
        StringGridECe.Cells(1, i + 1) = (Real(e, 9, 2));
        StringGridECe.Cells(2, i + 1) = (Real(sw, 9, 2));
        shown[i] = ece ? e : sw;
        largest = std::max(largest, shown[i]);
    }
    // Set before the bars are filled and before ShowSalinityThresholds is called, as both convert
    // with this scale.
    salinityScale_ = EvenSalinityScale(largest);
    LabelECx.SetCaption(rt::Trim(Real(salinityScale_, 5, 0)));
    for (int i = 0; i < NrCompartments && i < 12; ++i)
        GaugeS[i]->SetProgress(R(100.0 * shown[i] / salinityScale_));
    ShowSalinityThresholds();

    // Water in mm times conductivity in dS/m times 0.64 / 100 gives ton/ha: 50 mm at 2 dS/m hold
    // 0.64 ton/ha. Less than 0.1 mm of water is shown as no salt.
    EditSaltStore.SetText(SurfaceWater >= 0.1 ? Real(SurfaceWater * SurfaceWaterEC * 0.64 / 100.0, 6, 3)
                                              : " 0.000");
    EditSaltIn.SetText(DayInfiltration > 0.01 ? Real(DaySaltInflow, 11, 3) : "      0.000");
    EditSumIN.SetText(Real(SeasonTotals.Sums[17], 11, 3));
    // The salt of the day follows from the water drained and its conductivity. With hardly any
    // drainage a plain zero is shown.
    EditSaltOut.SetText(DayDrainage > 0.01 ? Real(DayDrainage * DrainageEC * 0.64 / 100.0, 11, 3)
                                           : "      0.000");
    EditSumOUT.SetText(Real(SeasonTotals.Sums[18], 11, 3));
    EditSaltCR.SetText(DayExtraSalt > 0.0001 ? Real(DayExtraSalt / 100.0, 11, 3) : "      0.000");
    EditSumCR.SetText(Real(SeasonTotals.Sums[19], 11, 3));
    EditSaltProf.SetText(Real(SaltTotals.TotalEnd, 11, 3));
    // Salt in the root zone is taken from the saturated extract, so the conductivity ECe is
    // combined with the water the root zone holds at saturation and not with its present content.
    EditSaltZr.SetText(Real(RootZoneWater.WrSAT * RootZoneSalt.ECe * 0.64 / 100.0, 11, 3));
    // Without a valid day these cells are blanked after being filled. The season sums and the salt
    // in the profile do not depend on a day and stay.
    if (!previousDayValid)
        for (ui::Edit* e : {&EditSaltIn, &EditSaltZr, &EditSaltOut, &EditSaltCR})
            e->SetText("");
}

// Hides the markings and shows them again if they apply, so that each caller may simply call it
// after a change. They need the threshold panel to be open, the plot to be in view and ECe to be
// chosen, because the crop's thresholds are given as ECe.
void TRunDisplays::ShowSalinityThresholds() {
    ShapeECeThres.Visible = false;
    PanelCropThresholds.Visible = false;
    ShapeSC1.Visible = false;
    ShapeSC2.Visible = false;
    if (!SaltCropPanel.Visible || ComboBoxEC.ItemIndex() == 1 || !PanelPlotSalt.Visible) return;
    // The lower threshold lies off the scale, so no compartment exceeds it and there is no zone to
    // hatch.
    if (Crop.ECeLower >= salinityScale_) return;
    const ui::Gauge& g = *GaugeS[0];
    const int bottom = GaugeS[std::clamp(NrCompartments, 1, 12) - 1]->Top + g.Height;
    // On a gauge 310 pixels wide with a scale of 10 dS/m, a lower threshold of 3 lies 93 pixels
    // from the left, and the hatching takes up the other 217.
    const int left = g.Left + R(g.Width * Crop.ECeLower / salinityScale_);
    ShapeECeThres.SetBounds(left, g.Top, R((salinityScale_ - Crop.ECeLower) * g.Width / salinityScale_),
                            bottom - g.Top);
    ShapeECeThres.Visible = true;
    PanelCropThresholds.Visible = true;
    ShapeSC1.SetBounds(left - 1, g.Top - 6, 3, bottom - g.Top + 6);
    ShapeSC1.Visible = true;
    // The upper threshold may fall beyond the scale even when the lower one is on it. Its line is
    // then left out, while the hatching still runs to the right edge.
    if (Crop.ECeUpper < salinityScale_) {
        ShapeSC2.SetBounds(g.Left + R(g.Width * Crop.ECeUpper / salinityScale_) - 1, g.Top - 6, 3,
                           bottom - g.Top + 6);
        ShapeSC2.Visible = true;
    }
}

// ------------------------------------------------------------------------------------------ Run results

void TRunDisplays::ShowRunParameterNames(int which) {
    RunPlot& p = RunPlots[which];
    int index = p.Combo->ItemIndex();
    // Position 29 is the fresh yield. Without a dry matter content the entry before it is shown in
    // its place. ScaleRunResultsPlot makes the same switch, and the two must agree or the name
    // would not fit the bars.
    if (index == 29 && Crop.FreshYieldDryMatter == -9) index = 28;
    std::string symbol, description, unit;
    SeasonalParameterTable(index, symbol, description, unit);
    p.Name->SetCaption(rt::Trim(symbol));
    p.Name->Hint = description;
    p.Unit->SetCaption(unit);
}

// Derives the axis from the largest result of the runs so far, then draws the bars with that same
// maximum. It takes its numbers from the stored results, so no output files have to be closed for
// it.
void TRunDisplays::ScaleRunResultsPlot(int which) {
    RunPlot& p = RunPlots[which];
    int index = p.Combo->ItemIndex();
    if (index == 29 && Crop.FreshYieldDryMatter == -9) index = 28;
    const rep_RunAxis axis = RunResultsAxis(LargestRunResult(index), index);
    for (int a = 0; a < 5; ++a)
        p.Axis[a]->SetCaption(axis.Labels[a]);
    PlotRunResults(*p.Image, index, axis.Maximum, runCount_);
}

// ------------------------------------------------------------------------------------------ Environment

void TRunDisplays::ShowEnvironment() {
    const bool multiple = Simulation.IsMultipleRun && MultipleProjectFile != NoFileName;
    struct Row {
        const char* en;
        const char* fr;
        // References to the shared names, so building the table copies no strings. They are read
        // within this call, while the variables cannot change.
        const std::string& file;
        const std::string& description;
    };
    const Row rows[15] = {
        {"Climate", "Climat", ClimFile, ClimDescription},
        {"  temperature", "  température", TemperatureFile, TemperatureDescription},
        {"  reference ET (ETo)", "  ET de référence (ETo)", EToFile, EToDescription},
        {"  rainfall", "  pluie", RainFile, RainDescription},
        {"  CO2", "  CO2", CO2File, CO2Description},
        {"Calendar", "Calendrier", CalendarFile, CalendarDescription},
        {"Crop", "Culture", CropFile, CropDescription},
        {"Irrigation", "Irrigation", IrrigationFile, IrrigationDescription},
        {"Field management", "Gestion du champ", ManagementFile, ManagementDescription},
        {"Soil profile", "Profil du sol", SoilFile, SoilDescription},
        {"Groundwater", "Nappe phréatique", GroundWaterFile, GroundWaterDescription},
        {"Project", "Projet", multiple ? MultipleProjectFile : ProjectFile,
         multiple ? MultipleProjectDescription : ProjectDescription},
        {"Initial conditions", "Conditions initiales", SWCIniFile, SWCIniDescription},
        {"Off-season conditions", "Conditions hors saison", OffSeasonFile, OffSeasonDescription},
        {"Field data", "Données de terrain", ObservationsFile, ObservationsDescription},
    };
    for (size_t i = 0; i < Environment.size(); ++i) {
        Environment[i].Title->SetCaption(LangText(rows[i].en, rows[i].fr));
        Environment[i].File->SetCaption(rows[i].file);
        // If no file is in use the description is suppressed, since the text left in the variable
        // would not belong to a file.
        Environment[i].Description->SetCaption(rows[i].file == NoFileName ? "" : rows[i].description);
    }
    LabelEsim.SetCaption(LangText("Simulation period", "Période de simulation"));
    FromSimLabel.SetCaption(LangText("From: ", "De: ") + rt::Trim(DayNumberToText(Simulation.FirstSimDay)));
    ToSimLabel.SetCaption(LangText("-  To: ", "-  à: ") + rt::Trim(DayNumberToText(Simulation.LastSimDay)));
    LabelEcycl.SetCaption(Crop.CropKind == CropKindForage
                              ? LangText(" Perennial crop (year: ", " Culture vivace (année: ") +
                                    rt::IntToStr(Simulation.CultivationYear) + ")"
                              : LangText("Cropping period", "Période de culture"));
    FromCropLabel.SetCaption(LangText("From: ", "De: ") + rt::Trim(DayNumberToText(Crop.FirstCropDay)));
    ToCropLabel.SetCaption(LangText("-  To: ", "-  à: ") + rt::Trim(DayNumberToText(Crop.LastCropDay)));
    // Indexed by the irrigation method from 0 to 4, which is clamped before the lookup.
    static const Item methods[5] = {{"- Basin Irrigation -", "- Irrigation par submersion (bassin) -"},
                                    {"- Border Irrigation -", "- Irrigation par planches -"},
                                    {"- Drip Irrigation -", "- Goutte à goutte -"},
                                    {"- Furrow Irrigation -", "- Irrigation à la raie -"},
                                    {"- Sprinkler Irrigation -", "- Irrigation par aspersion -"}};
    // The method is shown for irrigation modes 1 and 2. The text is filled in the other modes as
    // well but is not visible.
    LabelInfoIrri.Visible = IrrigationMode == 1 || IrrigationMode == 2;
    const Item& m = methods[std::clamp(IrrigationMethod, 0, 4)];
    LabelInfoIrri.SetCaption(std::string(LangText(m.en, m.fr)) + "  " +
                             rt::IntToStr(ProgramSettings.WettedSurfaceSeason) + " %");
}

// ------------------------------------------------------------------------------------------ Production

std::string StressPercentText(double x) {
    if (x < -0.0001) return "X";
    if (x <= 0.0001) return LangText("none", "aucun");
    return rt::Trim(rt::FormatReal(x, 5, 0)) + " %";
}

void TRunDisplays::ShowStressLabels(const SeasonRunner& runner, double ColdStress, double SaltStress) {
    const rep_CanopyRunState& cs = runner.Canopy();
    const rep_RunSeasonValues& season = runner.Season();
    // Without a green canopy, or before a valid day, the crop has no stress to report. The day
    // column then shows "none" whatever the values are.
    const bool canopy = CanopyCover > 0.0 && previousDayValid_;
    // Stomatal closure is the shortfall of transpiration against its maximum: 3 mm out of 4 mm is
    // 25 %. With no maximum the ratio does not exist, and -9 makes the text "X".
    const double stomata = DayTrx > 0 ? (1.0 - DayTr / DayTrx) * 100.0 : -9.0;
    const double day[6] = {cs.StressLeafExpansion,
                           stomata,
                           cs.StressSenescence,
                           ColdStress,
                           SaltStress,
                           runner.Biomass().WeedRelativeCover};
    // One entry more than the day values, for soil fertility. The -1 for early senescence just
    // keeps the positions aligned with the rows: the loop skips it.
    const double mean[7] = {season.MeanExpStress,
                            season.MeanStoStress,
                            -1.0,
                            season.MeanColdStress,
                            season.MeanSaltStress,
                            season.MeanWeedStress,
                            static_cast<double>(FieldManagement.FertilityStress)};
    for (size_t i = 0; i < Stresses.size(); ++i) {
        StressRow& st = Stresses[i];
        if (i < 6) {
            st.Day->SetCaption(StressPercentText(canopy ? day[i] : 0.0));
            // The colour is decided from the finished text, so "none" and "X" are navy in either
            // language and a real stress is red.
            st.Day->Font.Color = st.Day->Caption() == StressPercentText(0.0) || st.Day->Caption() == "X"
                                     ? ui::clNavy
                                     : ui::clRed;
        }
        // The season mean of early senescence is not kept.
        if (i == 2) continue;
        // Rounded before it is tested, so a mean of 0.4 % is shown as none.
        const long long m = rt::Round(mean[i]);
        st.Season->SetCaption(m == 0 ? StressPercentText(0.0) : rt::IntToStr(m) + " %");
        st.Season->Font.Color = m == 0 ? ui::clNavy : ui::clRed;
    }
}

void TRunDisplays::ShowBiomass() {
    const auto& s = SeasonTotals.Sums;
    EditBioAct.SetText(Real(s[12], 8, 3));
    EditBioUnlim.SetText(Real(s[15], 8, 3));
    // Actual biomass as a percentage of the biomass without stresses. The box is blank while the
    // latter is still zero at the start of the season.
    EditBPratio.SetText(s[15] > 0 ? rt::FormatInt(rt::Round(100.0 * s[12] / s[15]), 5) : "");
    const double water = s[8] + s[10];
    // Yield in ton/ha times 1000 is kg/ha, and water in mm times 10 is m3/ha: 6 ton/ha on 400 mm
    // gives 6000 / 4000 = 1.50 kg/m3. Without yield or water it shows 0.
    EditWPYS.SetText(Real(water > 0 && s[13] > 0 ? s[13] * 1000.0 / (10.0 * water) : 0.0, 5, 2));
}

// Explains on screen how the harvest index came about: the adjustment before flowering, the one
// during yield formation, the limit set by pollination and the result. Negative values in the
// biomass state mean "not known yet" and lead to empty boxes.
void TRunDisplays::ShowHarvestIndex(const SeasonRunner& runner) {
    const rep_BiomassRunState& b = runner.Biomass();
    const auto& s = SeasonTotals.Sums;
    // A delay in development moves the start of flowering back by the same number of days.
    const int flowering = Simulation.DevelopmentDelay + Crop.FirstCropDay + Crop.DaysToFloweringStart;
    const int today = runner.CurrentDayNr() - 1; // the day just simulated
    // True on one day only. The two values are written then and not again, so they keep the state
    // at the start of flowering. DayDone therefore has to call this method for each day, even in a
    // run to the end.
    if (today == flowering) {
        EditBMrelAF.SetText(
            s[14] > 0 ? rt::FormatInt(std::min<long long>(100, rt::Round(100.0 * s[12] / s[14])), 5) : "");
        EditBPratioAF.SetText(EditBPratio.Text());
        PanelBMrelAF.Visible = true;
    }
    LabelMCBEF.SetCaption("max. +" + rt::IntToStr(Crop.HIIncreaseBeforeFlowering));
    LabelMCTOT.SetCaption(
        LangText("allowable maximum increase (%): ", "augmentation maximale permise (%): ") +
        rt::FormatInt(Crop.HIAllowableIncrease, 3));

    const double F1 = b.PreFloweringHIFactor, F2 = b.YieldFormationHIFactor;
    const bool known = F1 > -0.1;
    LabelNoCCa.Visible = LabelNoCCb.Visible = false;
    if (!known) {
        EditHIBEF.SetText("");
    } else {
        // Change in percent: a factor of 1.05 gives 5. An adjustment before flowering should not
        // be negative, so anything below -1 marks the case of too little biomass, shown as XXX
        // with the two explaining labels. The margin of 1 allows for rounding.
        const long long v = rt::Round(100.0 * F1 - 100.0);
        EditHIBEF.SetText(v >= -1 ? rt::FormatInt(v, 6) : "  XXX");
        LabelNoCCa.Visible = LabelNoCCb.Visible = v < -1;
    }
    const long long during = rt::Round(100.0 * F2 - 100.0);
    EditHIAT.SetText(known ? rt::FormatInt(during, 6) : "");
    LabelHIDM.SetCaption(during < 0 ? "      " : " + ");
    LabelHIDM.Font.Color = during == 0 ? ui::clNavy : (during > 0 ? ui::clGreen : ui::clRed);
    // The two factors multiply, but the crop limits the total gain. With 1.05 and 1.10 the product
    // is 1.155, and an allowable increase of 15 % brings it down to 1.15. There is no such limit
    // downward.
    const double HIadj = std::min(F1 * F2, 1.0 + Crop.HIAllowableIncrease / 100.0);
    const ui::TColor colour = HIadj < 0.999 ? ui::clRed : ui::clNavy;
    EditHITimes1.Font.Color = EditHITimes2.Font.Color = colour;
    EditHITimes2.SetText(known ? Real(HIadj, 6, 2) : "");
    EditHITimes1.SetText(known ? rt::FormatInt(rt::Round(100.0 * HIadj - 100.0), 6) : "");

    const bool floweringBegun = today >= flowering;
    // Pollination puts a ceiling on the index: what has built up by this day counts no further
    // than the pollinated share permits.
    const double reached = std::min(b.DayHI, b.PollinationHI);
    if (b.DayHI > -0.1) {
        LabelHImaxAdjusted.SetCaption(Real(b.PollinationHI, 6, 1));
        EditHImax1.SetText(Real(reached, 6, 1));
        EditHImax2.SetText(Real(reached, 6, 1));
        PanelPol.Visible = Crop.CropKind == CropKindFruitGrain && floweringBegun;
    } else {
        LabelHImaxAdjusted.SetCaption("");
        EditHImax1.SetText("");
        EditHImax2.SetText("");
        PanelPol.Visible = false;
    }
    // Pollination as a percentage of the reference index: 40 against a reference of 50 is 80. A
    // crop without a reference index gives 0 instead of a division by zero.
    const long long degree = Crop.HIo > 0 ? rt::Round(100.0 * b.PollinationHI / Crop.HIo) : 0;
    LabelDegreePol.SetCaption(LangText("pollination (% of reference): ", "pollinisation (% de référence): ") +
                              rt::FormatInt(degree, 3));
    // Judged once flowering is over, since pollination is naturally incomplete before that. During
    // flowering the label keeps its earlier state, and it disappears together with the panel. Up
    // to 99 % counts as limited, so a value that rounds to 100 does not.
    if (PanelPol.Visible && today >= flowering + Crop.FloweringDays)
        LabelLimPol.Visible = degree <= 99;
    else if (!PanelPol.Visible)
        LabelLimPol.Visible = false;

    // Length of yield formation from the daily growth of the index: a reference of 48 at 1.2 per
    // day takes 40 days. Without daily growth the period is empty apart from the first day of
    // flowering.
    const int formationDays =
        Crop.HIDailyIncrease > 0 ? static_cast<int>(rt::Round(Crop.HIo / Crop.HIDailyIncrease)) : 0;
    LabelFIL.Visible = today >= flowering && today <= flowering + formationDays;
    // Warns that the index has stopped growing for lack of green cover. The cover must be below
    // the threshold and also below its earlier maximum, which excludes a young canopy that is
    // still expanding. The index must not have reached its ceiling yet either.
    PanelUnCC.Visible = LabelFIL.Visible && 100.0 * CanopyCover < ProgramSettings.CCThresholdHI &&
                        b.DayHI < b.PollinationHI && CanopyCoverMaxReached > 0 &&
                        CanopyCoverMaxReached > CanopyCover;
    if (PanelUnCC.Visible) LabelAlfa.SetCaption(Real(b.DayHI, 6, 1));
    // DayHI may lie just below zero here, down to -0.1. Taking the absolute value keeps a minus
    // sign out of the text.
    LabelHIadj.SetCaption(b.DayHI > -0.1 ? rt::Trim(Real(std::fabs(HIadj * reached), 6, 1)) : "");
}

void TRunDisplays::ShowAssimilateTransfer(const rep_BiomassRunState& b) {
    if (b.MobilisingAssimilates) {
        EditAssimkg.SetText(rt::FormatInt(rt::Round(b.DayBin * 1000.0), 6));
        LabelAssimAction.SetCaption(LangText("remobilization", "remobilisation"));
        LabelTransfer2.SetCaption(
            LangText("remobilized from below-ground organs", "remobilisés des organes souterrains"));
    } else if (b.StoringAssimilates) {
        EditAssimkg.SetText(rt::FormatInt(rt::Round(b.DayBout * 1000.0), 6));
        LabelAssimAction.SetCaption(LangText("storage", "stockage"));
        LabelTransfer2.SetCaption(
            LangText("stored in below-ground organs", "stockés dans les organes souterrains"));
    } else {
        EditAssimkg.SetText(rt::FormatInt(0, 6));
        LabelAssimAction.SetCaption(LangText("no transfer", "aucun transfert"));
        LabelTransfer2.SetCaption(LangText("from/to below-ground organs", "des/aux organes souterrains"));
    }
    EditSumBin.SetText(Real(b.SeasonBin, 8, 3));
    EditSumBout.SetText(Real(Simulation.Storage.StoredBiomass, 8, 3));
}

// Adds a cut to the harvest plots. The run number is read again from the outputs because the plots
// look up the cuts by run and number. NrCut is the count so far, from which all cuts of the run
// are drawn anew.
void TRunDisplays::CuttingMade(const SeasonRunner& runner, int NrCut) {
    nrCut_ = NrCut;
    runNumber_ = rt::ParseInt(rt::Trim(runner.Outputs().RunText)).value_or(1);
    DrawCutNumberStrip(ImageHarvestEvents, NrCut);
    GroupBoxPlotHarvest.Visible = true;
    LabelHE.Visible = false;
    PlotHarvestsOfRun();
}

// Draws biomass and yield into their own pictures and then shows the one chosen. The title is set
// before the early return so that it is right even when no cut has been made yet.
void TRunDisplays::PlotHarvestsOfRun() {
    LabelTitleYieldCuts.SetCaption(
        ComboBoxYieldBis.ItemIndex() == 1
            ? LangText("Harvested fresh Yield (ton/ha)", "Rendement frais récolté (tonne/ha)")
            : LangText("Harvested dry Yield (ton/ha)", "Rendement sec récolté (tonne/ha)"));
    if (nrCut_ < 1) return;
    std::array<std::string, 4> biomass, yield;
    PlotHarvests(true, true, ImageBHarvest, runNumber_, nrCut_, biomass);
    // The first argument chooses between biomass and yield, the second between dry and fresh.
    // Biomass is plotted dry in any case, while yield follows the box.
    PlotHarvests(false, ComboBoxYieldBis.ItemIndex() != 1, ImageYHarvest, runNumber_, nrCut_, yield);
    const bool showYield = RadioYHarvest.Checked();
    PanelYHarvest.Visible = showYield;
    PanelBHarvest.Visible = !showYield;
    LabelTitleYieldCuts.Visible = showYield;
    LabelTitleBiomassCuts.Visible = !showYield;
    // The four labels are shared by both pictures, so they take the scale of the one in view.
    for (int k = 0; k < 4; ++k)
        HarvestAxis[k]->SetCaption(showYield ? yield[k] : biomass[k]);
}

void TRunDisplays::RadioBHarvestClick(ui::Control&) {
    PlotHarvestsOfRun();
}

void TRunDisplays::RadioYHarvestClick(ui::Control&) {
    PlotHarvestsOfRun();
}

// Dry or fresh has a meaning for yield alone, so changing it also switches the plot to yield.
void TRunDisplays::ComboBoxYieldBisChange(ui::Control&) {
    RadioYHarvest.SetChecked(true);
    PlotHarvestsOfRun();
}

// ------------------------------------------------------------------------------------------ Handlers

bool TRunDisplays::Busy() const {
    return w_.Running();
}

// First half of a button with two roles: it opens the panel and becomes "Assign". The run cannot
// be continued until the choice is assigned, so the plot does not go on with a setting that is
// half changed.
void TRunDisplays::OpenPanel(ui::Button& button, ui::Panel& panel) {
    panel.Visible = true;
    button.SetCaption(LangText("Assign", "Attribuer"));
    w_.ContinueButton.Enabled = false;
}

// Second half: closes the panel and gives the button its old caption. The panel is hidden first,
// because SelectionOpen would otherwise still count it. The run can go on when no other panel is
// open and there is a runner.
void TRunDisplays::ClosePanel(ui::Button& button, ui::Panel& panel, const std::string& caption) {
    panel.Visible = false;
    button.SetCaption(caption);
    w_.ContinueButton.Enabled = !SelectionOpen() && w_.Runner() != nullptr;
}

// Redraws the parameter plot for the days so far with the current parameter and scale. The plot is
// cleared before the test, so that before a run the old bars are gone too.
void TRunDisplays::Replot() {
    SeasonRunner* r = w_.Runner();
    ClearDayPlot(PlotParamChart, geometry_.PlotLeft);
    if (!r || w_.RunState == RunStateNotStarted) return;
    r->CloseOutputsForViewing();
    // If reading fails, the files are reopened before the error is passed on. Otherwise the next
    // simulated day would find them closed.
    try {
        ReplotParameter(PlotParamChart, geometry_.PlotLeft, runText_);
    } catch (...) {
        r->ReopenOutputsAfterViewing();
        throw;
    }
    r->ReopenOutputsAfterViewing();
}

// The first click opens the panel. The second turns the chosen group and list position into a
// parameter number, a default scale and an axis mode, and redraws the plot. A scale set earlier by
// hand is replaced, as it would seldom suit another quantity.
void TRunDisplays::ParamButtonClick(ui::Control&) {
    if (Busy()) return;
    if (!PanelParam.Visible) {
        OpenPanel(ParamButton, PanelParam);
        return;
    }
    // Zero at the bottom is the normal case. The branches below set another mode for the
    // quantities measured downward.
    PlotParameterMode = 0;
    int nr = PlotParameterNr, scale = ParameterScale;
    if (RadioWater.Checked()) {
        // A list without a selection reports a negative position, which is taken as its first
        // entry.
        const int i = std::max(0, ComboPlotWaBal.ItemIndex());
        nr = std::min(i, 20);
        if (i >= 20)
            scale = 500;
        else if (i == 1 || i == 3 || i == 6 || i == 10 || i == 12 || i == 14 || i == 16)
            scale = 500;
        else if (i == 8 || i == 18)
            scale = 100;
        else if (i == 9)
            scale = R(SoilHorizons[0].Ksat) + 1;
        else
            scale = 10;
        if (i == 4) PlotParameterMode = 1;
    } else if (RadioCrop.Checked()) {
        const int i = std::max(0, ComboPlotCrop.ItemIndex());
        if (i <= 8) {
            nr = 21 + i;
            // By position in CropItems, with fixed values or with one derived from the crop. The
            // added 1 keeps the top above the largest value and above zero: base 8 and upper
            // temperature 30 give 23.
            const int scales[9] = {20,
                                   100,
                                   500,
                                   100,
                                   R(Crop.Tupper - Crop.Tbase) + 1,
                                   Crop.HIo,
                                   R(Crop.Zmax + 1),
                                   R(Crop.WPStar) + 1,
                                   20};
            scale = scales[i];
            if (i == 6) PlotParameterMode = 2;
        } else if (i == 10 || i == 11) {
            nr = 21 + i;
            scale = 400;
            if (i == 11) PlotParameterMode = 2;
        } else {
            nr = 30;
            // Fresh yield needs a taller axis than the 20 used for dry yield: at 25 % dry matter
            // it is 20 / 0.25 = 80. An unknown or zero content falls back to 20.
            scale = Crop.FreshYieldDryMatter == -9 || Crop.FreshYieldDryMatter == 0
                        ? 20
                        : R(20.0 / (Crop.FreshYieldDryMatter / 100.0));
        }
    } else if (RadioSalt.Checked()) {
        const int i = std::max(0, ComboPlotSalt.ItemIndex());
        nr = 33 + std::min(i, 10);
        // Salt of one day gets 1, cumulative salt 10, stored salt 50, the conductivity of the
        // extract and of the groundwater 5, and that of the soil water 10.
        scale = i >= 10 ? 5 : (i == 0 || i == 2 || i == 4) ? 1 : (i == 6 || i == 7) ? 50 : i == 8 ? 5 : 10;
    } else {
        nr = 44 + std::clamp(ComboPlotStress.ItemIndex(), 0, 5);
        scale = 100;
    }
    PlotParameterNr = nr;
    // Derived scales can come out at zero or below. The minimum of 1 keeps the axis valid.
    ParameterScale = std::max(scale, 1);
    // Comes after the number, scale and mode have been stored, because it reads all three. Replot
    // comes last, when the captions and scale are final.
    SelectPlotParameter(PlotParameterNr);
    ClosePanel(ParamButton, PanelParam, LangText("Select parameter", "Sélection du paramètre"));
    Replot();
}

// Enables the list of the chosen group and disables the other three. The choice has no further
// effect until "Assign" is clicked.
void TRunDisplays::GroupRadioClick(ui::Control& sender) {
    ComboPlotWaBal.Enabled = &sender == &RadioWater;
    ComboPlotCrop.Enabled = &sender == &RadioCrop;
    ComboPlotSalt.Enabled = &sender == &RadioSalt;
    ComboPlotStress.Enabled = &sender == &RadioStresses;
}

void TRunDisplays::ScaleButtonParClick(ui::Control&) {
    if (Busy()) return;
    if (!PanelScalePar.Visible) {
        EditPlotParx.SetText(rt::FormatInt(ParameterScale, 8));
        OpenPanel(ScaleButtonPar, PanelScalePar);
        return;
    }
    // The spin buttons have changed ParameterScale directly, so assigning has nothing to copy: it
    // renews the axis labels and redraws the bars.
    SelectPlotParameter(PlotParameterNr);
    ClosePanel(ScaleButtonPar, PanelScalePar, LangText("Scale", "Échelle"));
    // Applying the scale does not bring back the run button once the run has reached its end.
    SeasonRunner* r = w_.Runner();
    if (r && r->CurrentDayNr() > Simulation.LastSimDay && w_.RunState == RunStateRunning)
        w_.ContinueButton.Enabled = false;
    Replot();
}

// Raises the scale by the step of the current parameter, up to its limit. The step is at least 1
// and the limit at least the step, which clamp needs for its bounds. With step 10 and limit 500, a
// scale of 500 stays as it is.
void TRunDisplays::SpinButtonScaleParUpClick(ui::Control&) {
    const int step = std::max(scaleStep_, 1), limit = std::max(scaleLimit_, step);
    ParameterScale = std::clamp(ParameterScale + step, step, limit);
    EditPlotParx.SetText(rt::FormatInt(ParameterScale, 8));
}

// The lowest scale is one step and not zero, so the axis keeps a height: with step 10, a scale of
// 10 stays 10.
void TRunDisplays::SpinButtonScaleParDownClick(ui::Control&) {
    const int step = std::max(scaleStep_, 1), limit = std::max(scaleLimit_, step);
    ParameterScale = std::clamp(ParameterScale - step, step, limit);
    EditPlotParx.SetText(rt::FormatInt(ParameterScale, 8));
}

// Works as the scale button of the parameter plot, but with a fixed range and a plot of its own.
// The labels are updated even before a run, when there are no days to redraw.
void TRunDisplays::ScaleButtonTrClick(ui::Control&) {
    if (Busy()) return;
    if (!PanelScaleTr.Visible) {
        OpenPanel(ScaleButtonTr, PanelScaleTr);
        return;
    }
    ShowTranspirationScale();
    ClosePanel(ScaleButtonTr, PanelScaleTr, LangText("Scale", "Echelle"));
    SeasonRunner* r = w_.Runner();
    if (!r || w_.RunState == RunStateNotStarted) return;
    r->CloseOutputsForViewing();
    try {
        ReplotTranspiration(PlotClimChart, geometry_.PlotLeft, runText_);
    } catch (...) {
        r->ReopenOutputsAfterViewing();
        throw;
    }
    r->ReopenOutputsAfterViewing();
}

// The top of this axis stays within 1 to 20 mm/day, in steps of 1. The plot follows when the
// choice is assigned.
void TRunDisplays::SpinButtonScaleTrUpClick(ui::Control&) {
    if (TranspirationScale < 20) ++TranspirationScale;
    EditScaleTr.SetText(rt::FormatInt(TranspirationScale, 4));
}

void TRunDisplays::SpinButtonScaleTrDownClick(ui::Control&) {
    if (TranspirationScale > 1) --TranspirationScale;
    EditScaleTr.SetText(rt::FormatInt(TranspirationScale, 4));
}

// Applies the choice for one of the two plots of totals. Here the choice is the position in the
// list itself, so closing the panel is enough to accept it, and the names and bars are then
// renewed.
void TRunDisplays::RunButtonClick(int which) {
    if (Busy()) return;
    RunPlot& p = RunPlots[which];
    if (!p.Panel->Visible) {
        OpenPanel(*p.Button, *p.Panel);
        return;
    }
    ClosePanel(*p.Button, *p.Panel, LangText("Select parameter", "Sélection du paramètre"));
    ShowRunParameterNames(which);
    if (w_.RunState != RunStateNotStarted) ScaleRunResultsPlot(which);
}

// Moves the line by 1 % of the available water, starting from the percentage on display. A choice
// such as stomatal closure thus serves as a starting point for moving on.
void TRunDisplays::SpinTAWUpClick(ui::Control&) {
    const int t = rt::ParseInt(rt::Trim(EditTAW.Text())).value_or(100);
    if (t >= 100) return;
    EditTAW.SetText(rt::FormatInt(t + 1, 4));
    // At 100 % the line is the field capacity, so the list shows that entry, and otherwise "%
    // TAW". The text is written first because ShowWaterThresholdLines reads it back for position
    // 7.
    ComboBoxSWC.SetItemIndex(t + 1 == 100 ? 0 : 7);
    ShowWaterThresholdLines();
}

// Mirror of the step upward: it stops at 0, where the line is the permanent wilting point and the
// list changes to that entry.
void TRunDisplays::SpinTAWDownClick(ui::Control&) {
    const int t = rt::ParseInt(rt::Trim(EditTAW.Text())).value_or(100);
    if (t <= 0) return;
    EditTAW.SetText(rt::FormatInt(t - 1, 4));
    ComboBoxSWC.SetItemIndex(t - 1 == 0 ? 6 : 7);
    ShowWaterThresholdLines();
}

void TRunDisplays::ComboBoxSWCChange(ui::Control&) {
    ShowWaterThresholdLines();
}

// The page coming into view may have missed days, as DayDone updates the visible page alone.
void TRunDisplays::PageControlOutputChange(ui::Control&) {
    ClickEnded();
}

// Switches between the plot and the list of values, which share the same place. Both are kept
// filled by ShowSoilSalinity, so nothing has to be calculated here.
void TRunDisplays::BitBtnSaltClick(ui::Control&) {
    if (PanelPlotSalt.Visible) {
        BitBtnSalt.SetCaption(LangText("Plot", "Graphique"));
        PanelPlotSalt.Visible = false;
        PanelCropThresholds.Visible = false;
        StringGridECe.Visible = true;
    } else {
        BitBtnSalt.SetCaption(LangText("List", "Valeurs"));
        PanelPlotSalt.Visible = true;
        StringGridECe.Visible = false;
        // The explanation of the hatching was hidden when the list was opened. It returns only if
        // the thresholds still apply, so the decision is left to this call.
        ShowSalinityThresholds();
    }
}

// The other conductivity has another maximum, so the scale, bars and threshold markings are all
// worked out again.
void TRunDisplays::ComboBoxECChange(ui::Control&) {
    ShowSoilSalinity(previousDayValid_);
}

// The visibility of the panel is what ShowSalinityThresholds tests, so it has to be set before the
// call. Closing the panel removes the markings in the same way.
void TRunDisplays::ButtonOpenPanelSCClick(ui::Control&) {
    SaltCropPanel.Visible = true;
    ShowSalinityThresholds();
}

void TRunDisplays::ButtonCloseSCClick(ui::Control&) {
    SaltCropPanel.Visible = false;
    ShowSalinityThresholds();
}

// Both yields derive from the same sum, so rewriting the season column is enough and no simulation
// is needed.
void TRunDisplays::ComboBoxYieldChange(ui::Control&) {
    ShowSeasonTotals();
}
