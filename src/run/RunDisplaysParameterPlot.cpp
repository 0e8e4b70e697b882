// The run window's parameter page: the plot of one parameter of the water balance, the crop, the salinity
// or the stresses chosen in its panel, with the scale of its axis and the depletion plot beneath.
#include "run/RunDisplays.h"

#include "engine/SeasonRunner.h"
#include "results/OutputDescriptions.h"
#include "run/RunDisplaysCommon.h"
#include "run/RunWindow.h"

#include <algorithm>

using namespace run_displays;

namespace {

// The order of the four lists is part of the logic: ParamButtonClick turns an index into a
// parameter number and an axis scale. Water entries are parameters 0 to 20, so moving or inserting
// one here shifts the numbers and the scales chosen by index there.
const Item WaterItems[] = {
    // All the water the groundwater gives, as the water balance page names it.
    {"Upflow from groundwater", "Remontée de la nappe"},
    {"Upflow from groundwater (cumulative)", "Remontée de la nappe (cumulée)"},
    {"Deep percolation", "Percolation profonde"},
    {"Deep percolation (cumulative)", "Percolation profonde (cumulative)"},
    {"Depth groundwater table", "Profondeur de la nappe phréatique"},
    {"Evapotranspiration", "Evapotranspiration"},
    {"Evapotranspiration (cumulative)", "Evapotranspiration (cumulative)"},
    {"Evapotranspiration (maximum)", "Evapotranspiration (maximum)"},
    {"Evapotranspiration (relative)", "Evapotranspiration (relative)"},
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
// These entries are parameters 21 to 32: index 0 gives 21 and index 11 gives 32. Indexes 6 and 11
// are plotted with the axis turned over.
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
// Parameters 33 to 43 in this order. The scale in ParamButtonClick is chosen by the same index.
const Item SaltItems[] = {
    {"Salt infiltrated in the profile", "Sel infiltré dans le profil"},
    {"Salt infiltrated in the profile (cumulative)", "Sel infiltré dans le profil (cumulatif)"},
    {"Salt drained out of the profile", "Sel drainé hors du profil"},
    {"Salt drained out of the profile (cumulative)", "Sel drainé hors du profil (cumulatif)"},
    {"Salt moved upward from groundwater table", "Sel remonté de la nappe phréatique"},
    {"Salt moved upward (cumulative)", "Sel remonté (cumulé)"},
    {"Salt stored in the profile", "Sel accumulé dans le profil de sol"},
    {"Salt stored in the root zone", "Sel accumulé dans la zone racinaire"},
    {"EC of saturated soil-paste extract from root zone",
     "CE de l'extrait saturé du sol de la zone racinaire"},
    {"EC of soil water in root zone", "CE de l'eau du sol dans la zone racinaire"},
    {"EC of groundwater table", "CE de la nappe phréatique"},
};
// Parameters 44 to 49, all on a scale of 100 because they are percentages.
const Item StressItems[] = {
    {"Water stress reducing canopy expansion", "Stress hydrique réduisant l'expansion de la canopée"},
    {"Water stress inducing stomatal closure", "Stress hydrique induisant la fermeture stomatique"},
    {"Water stress triggering early canopy senescence", "Stress hydrique déclenchant la sénescence précoce"},
    {"Cold stress affecting crop transpiration", "Stress du froid affectant la transpiration de la culture"},
    {"Salinity stress affecting development and production", "Stress de salinité affectant le développement"},
    {"Weed infestation (relative cover of weeds)", "Infestation mauvaises herbes (couverture relative)"},
};

} // namespace

// Places the controls of the page and connects them. The two panels are opened and closed by their
// own buttons: a first click opens the panel, a second one applies the choice and closes it.
void TRunDisplays::BuildParameterPlot() {
    LabelPlotPar.SetBounds(8, 8, 0, 0);
    LabelPlotPar.Font.Style = ui::fsBold;
    LabelPlotPar.Font.Color = ui::clNavy;
    LabelPlotUnit.SetBounds(8, 28, 0, 0);
    ParamButton.SetBounds(PlotLeftEdge + PlotWidth - 320, 3, 180, 24);
    ScaleButtonPar.SetBounds(PlotLeftEdge + PlotWidth - 134, 3, 124, 24);
    LabelPlotParx.SetBounds(60, 32, 70, 14);
    LabelPlotParx.AutoSize = false;
    LabelPlotParx.Alignment = ui::taRightJustify;
    // This label stands at the foot of the axis and LabelPlotParx at its top. Which of them shows
    // the zero depends on the plot mode, in SelectPlotParameter.
    LabelPlotParxZero.SetBounds(60, 168, 70, 14);
    LabelDelayed10.SetBounds(8, 60, 0, 0);
    LabelDelayed11.SetBounds(8, 74, 0, 0);
    LabelDelayedDays1.SetBounds(8, 88, 0, 0);
    for (ui::Label* l : {&LabelDelayed10, &LabelDelayed11, &LabelDelayedDays1}) {
        l->Font.Color = ui::clRed;
        l->Font.Style = ui::fsBold;
    }
    LabelPlotParxZero.AutoSize = false;
    LabelPlotParxZero.Alignment = ui::taRightJustify;
    PlotParamChart.SetBounds(PlotLeftEdge, 32, PlotWidth, 150);
    LabelTime2.SetBounds(8, 188, 0, 0);
    PlotTime2.SetBounds(PlotLeftEdge, 186, PlotWidth, 22);
    LabelRescale2.SetBounds(56, 188, 0, 0);
    LabelRescale2.Font.Color = ui::clBlue;
    LabelRescale2.Font.Style = ui::fsUnderline;
    // The click is passed on to the window, which handles it as its own continue button.
    LabelRescale2.OnClick = [this](ui::Control& s) { w_.ContinueButtonClick(s); };
    LabelDr2.SetBounds(8, 216, 0, 0);
    PlotChart2.SetBounds(PlotLeftEdge, 212, PlotWidth, 140);
    Popup(PanelParam);
    // The choice hides the plot from its top to its foot: no strip of bars shows beneath it.
    PanelParam.SetBounds(PlotLeftEdge + 20, PlotParamChart.Top, 560, PlotParamChart.Height);
    RadioWater.SetBounds(10, 10, 140, 17);
    ComboPlotWaBal.SetBounds(156, 8, 390, 21);
    RadioCrop.SetBounds(10, 44, 140, 17);
    ComboPlotCrop.SetBounds(156, 42, 390, 21);
    RadioSalt.SetBounds(10, 78, 140, 17);
    ComboPlotSalt.SetBounds(156, 76, 390, 21);
    RadioStresses.SetBounds(10, 112, 140, 17);
    ComboPlotStress.SetBounds(156, 110, 390, 21);
    // A pure list allows no typed text, so the index stays tied to an entry of the tables.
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
    // The scale is changed with the spin buttons only, which keep it inside its limits; typed text
    // would never be read.
    EditPlotParx.ReadOnly = true;
    SpinButtonScalePar.SetBounds(262, 5, 17, 25);
    ParamButton.OnClick = [this](ui::Control& s) { ParamButtonClick(s); };
    for (ui::RadioButton* r : {&RadioWater, &RadioCrop, &RadioSalt, &RadioStresses})
        r->OnClick = [this](ui::Control& s) { GroupRadioClick(s); };
    ScaleButtonPar.OnClick = [this](ui::Control& s) { ScaleButtonParClick(s); };
    SpinButtonScalePar.OnUpClick = [this](ui::Control& s) { SpinButtonScaleParUpClick(s); };
    SpinButtonScalePar.OnDownClick = [this](ui::Control& s) { SpinButtonScaleParDownClick(s); };
}

void TRunDisplays::SetParameterPlotCaptions() {
    RadioWater.SetCaption(LangText("Water balance", "Bilan hydrique"));
    RadioCrop.SetCaption(LangText("Crop", "Culture"));
    RadioSalt.SetCaption(LangText("Salinity", "Salinité"));
    RadioStresses.SetCaption(LangText("Stresses", "Stress"));
    // The lists hold translated texts, so a change of language has to fill them anew.
    FillList(ComboPlotWaBal, WaterItems);
    FillList(ComboPlotCrop, CropItems);
    FillList(ComboPlotSalt, SaltItems);
    FillList(ComboPlotStress, StressItems);
    LabelScalePar.SetCaption(LangText("Top of the axis", "Haut de l'axe"));
    // While a panel is open its button carries another caption, so the closed caption is written
    // only when the panel is hidden.
    if (!PanelParam.Visible) ParamButton.SetCaption(LangText("Select parameter", "Sélection du paramètre"));
    if (!PanelScalePar.Visible) ScaleButtonPar.SetCaption(LangText("Scale", "Échelle"));
}

// Brings the controls in line with parameter Nr: the radio buttons, the lists, the names and the
// ends of the axis. It reads PlotParameterMode and ParameterScale, so a caller that changes these
// must do so first. It does not plot; callers follow it with Replot.
void TRunDisplays::SelectPlotParameter(int Nr) {
    bool water = true, salt = false, cumulative = false, stress = false;
    int column = 0, position = 0;
    std::string name, symbol, unit = LangText("mm/day", "mm/jour");
    // The table gives its answers through the arguments. The step and limit go into members
    // because the spin buttons need them later; the rest is used up in this method.
    PlotParameterTable(Nr, water, salt, column, scaleStep_, scaleLimit_, name, unit, symbol, position,
                       cumulative, stress);
    // The table has no flag for the crop group: it is what remains when the three others are
    // false.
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
    // Exactly the lists of the active groups get the parameter's position. The others are disabled
    // and go back to a fixed entry, such as index 2, deep percolation, for water or index 7, salt
    // stored in the root zone, for salinity.
    for (const Group& g : {Group{&ComboPlotWaBal, water, 2}, Group{&ComboPlotCrop, crop, 0},
                           Group{&ComboPlotSalt, salt, 7}, Group{&ComboPlotStress, stress, 3}}) {
        g.box->Enabled = g.on;
        g.box->SetItemIndex(g.on ? position : g.fixed);
    }
    LabelPlotPar.SetCaption(name);
    LabelPlotPar.Hint = symbol;
    // The tab names the parameter by its symbol: most names are far too long for a row of eight tabs, and
    // the page shows the whole name above the plot.
    TabSheetDepletion.SetCaption(" " + rt::Trim(symbol) + "  ");
    LabelPlotUnit.SetCaption(unit);
    const std::string scale = rt::Trim(rt::FormatInt(ParameterScale, 8));
    EditPlotParx.SetText(rt::FormatInt(ParameterScale, 8));
    // In these two modes the axis runs downward, as suits a depth: zero stands at the top and the
    // scale at the foot. With a scale of 3 for rooting depth the top reads 0 and the foot 3.
    if (PlotParameterMode == 1 || PlotParameterMode == 2) {
        LabelPlotParxZero.SetCaption(scale);
        LabelPlotParx.SetCaption("0");
    } else {
        LabelPlotParx.SetCaption(scale);
        LabelPlotParxZero.SetCaption("0");
    }
    PanelScalePar.Visible = false;
    PanelParam.Visible = false;
    ScaleButtonPar.SetCaption(LangText("Scale", "Échelle"));
    ParamButton.SetCaption(LangText("Select parameter", "Sélection du paramètre"));
}

// Clears the chart before anything else, so an unstarted run leaves it empty rather than with old
// bars. Once a run has started, the plot is drawn again from the output files.
void TRunDisplays::Replot() {
    ClearDayPlot(PlotParamChart, geometry_.PlotLeft);
    if (w_.RunState == RunPhase::NotStarted) return;
    FromOutputFiles([this] { ReplotParameter(PlotParamChart, geometry_.PlotLeft, runText_); });
}

// The first click only opens the panel. The second turns the chosen list entry into a parameter
// number, a default scale and a plot mode, updates the controls and draws the plot. Clicks are
// ignored while the page is busy.
void TRunDisplays::ParamButtonClick(ui::Control&) {
    if (Busy()) return;
    if (!PanelParam.Visible) {
        OpenPanel(ParamButton, PanelParam);
        return;
    }
    // Reset first, because only three choices set another mode; without this the turned axis of a
    // groundwater depth would stay on for the next parameter.
    PlotParameterMode = 0;
    int nr = PlotParameterNr, scale = ParameterScale;
    if (RadioWater.Checked()) {
        // A list without a selection gives a negative index, which is taken as the first entry.
        const int i = std::max(0, ComboPlotWaBal.ItemIndex());
        nr = std::min(i, 20);
        // Cumulative amounts get 500, relative ones 100, and daily amounts 10. Infiltration
        // follows the conductivity of the top horizon instead. Index 4, the groundwater depth,
        // keeps 10 but is drawn downward.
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
            // Four of the scales come from the crop in use, so the array is built at each click
            // and not kept static. The added 1 leaves room above the largest value expected.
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
            // Only index 9, the fresh yield, comes here, and 21 + 9 is 30.
            nr = 30;
            // The scale matches the 20 of the dry yield: with 20 % dry matter it is 20 / 0.2 =
            // 100. A dry matter of -9 or 0 cannot be divided by, so the dry scale is used.
            scale = Crop.FreshYieldDryMatter == -9 || Crop.FreshYieldDryMatter == 0
                        ? 20
                        : R(20.0 / (Crop.FreshYieldDryMatter / 100.0));
        }
    } else if (RadioSalt.Checked()) {
        const int i = std::max(0, ComboPlotSalt.ItemIndex());
        nr = 33 + std::min(i, 10);
        // Daily salt amounts get 1, the two stored amounts 50, the EC of the extract and of the
        // groundwater 5. What is left, the cumulative amounts and the EC of the soil water, gets
        // 10.
        scale = i >= 10 ? 5 : (i == 0 || i == 2 || i == 4) ? 1 : (i == 6 || i == 7) ? 50 : i == 8 ? 5 : 10;
    } else {
        nr = 44 + std::clamp(ComboPlotStress.ItemIndex(), 0, 5);
        scale = 100;
    }
    PlotParameterNr = nr;
    // The scale may come from crop data, and a reference harvest index of 0 would give an axis
    // without height.
    ParameterScale = std::max(scale, 1);
    SelectPlotParameter(PlotParameterNr);
    ClosePanel(ParamButton, PanelParam, LangText("Select parameter", "Sélection du paramètre"));
    Replot();
}

// Opens the list of the clicked group and closes the others. Nothing is plotted until the panel's
// button is clicked again.
void TRunDisplays::GroupRadioClick(ui::Control& sender) {
    ComboPlotWaBal.Enabled = &sender == &RadioWater;
    ComboPlotCrop.Enabled = &sender == &RadioCrop;
    ComboPlotSalt.Enabled = &sender == &RadioSalt;
    ComboPlotStress.Enabled = &sender == &RadioStresses;
}

// Works in two clicks like ParamButtonClick. The spin buttons change ParameterScale at once, but
// the axis labels and the plot follow only at the second click.
void TRunDisplays::ScaleButtonParClick(ui::Control&) {
    if (Busy()) return;
    if (!PanelScalePar.Visible) {
        EditPlotParx.SetText(rt::FormatInt(ParameterScale, 8));
        OpenPanel(ScaleButtonPar, PanelScalePar);
        return;
    }
    // Called with the same parameter to rewrite the ends of the axis from the new scale.
    SelectPlotParameter(PlotParameterNr);
    ClosePanel(ScaleButtonPar, PanelScalePar, LangText("Scale", "Échelle"));
    // Applying the scale does not bring back the run button once the run has reached its end.
    SeasonRunner* r = w_.Runner();
    // The runner may be null, so it is tested before its day is asked for. A current day past the
    // last simulation day means that there is nothing left to run.
    if (r && r->CurrentDayNr() > Simulation.LastSimDay && w_.RunState == RunPhase::Running)
        w_.EnableRunButton(false);
    Replot();
}

void TRunDisplays::SpinButtonScaleParUpClick(ui::Control&) {
    // The step is at least 1 and the limit at least one step, which std::clamp needs: its lower
    // bound may not exceed the upper one.
    const int step = std::max(scaleStep_, 1), limit = std::max(scaleLimit_, step);
    // With a step of 10 and a limit of 1000, a scale of 995 becomes 1000 and stays there.
    ParameterScale = std::clamp(ParameterScale + step, step, limit);
    EditPlotParx.SetText(rt::FormatInt(ParameterScale, 8));
}

void TRunDisplays::SpinButtonScaleParDownClick(ui::Control&) {
    const int step = std::max(scaleStep_, 1), limit = std::max(scaleLimit_, step);
    // The lowest scale is one step, never zero: with a step of 10, going down from 15 gives 5,
    // which is raised to 10.
    ParameterScale = std::clamp(ParameterScale - step, step, limit);
    EditPlotParx.SetText(rt::FormatInt(ParameterScale, 8));
}
