// The run window's page of the totals of the runs of a multiple-run project: two plots of a seasonal
// result per run, each with its parameter chosen in its panel.
#include "run/RunDisplays.h"

#include "engine/SeasonRunner.h"
#include "results/OutputDescriptions.h"
#include "run/RunDisplaysCommon.h"
#include "run/RunPlots.h"
#include "run/RunWindow.h"

using namespace run_displays;

// Builds and drives the page of run totals, where two independent plots keep their labels, axis,
// picture and parameter list together in one RunPlots entry. The controls must exist before the
// captions routine fills the lists, and an item's position in a list is the index handed to the
// parameter table, the axis and the plot. The first click on a plot's button opens its panel. The
// next one closes it, renews the names and, once a run has started, redraws the plot.
void TRunDisplays::BuildRunTotals() {
    for (int k = 0; k < 2; ++k) {
        RunPlot& p = RunPlots[k];
        const std::string n = rt::IntToStr(k + 1);
        // The first picture ends at 4 + 24 + 130 = 158, so the second block starts just below it.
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
            // The labels are laid from the top down but named from the bottom up: a = 0 is Axis5
            // at the top edge of the picture, a = 4 is Axis1, 104 pixels lower. The bottom edge
            // has no label.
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
}

void TRunDisplays::SetRunTotalsCaptions() {
    TabSheetRun.SetCaption(LangText(" Totals Run  ", " Totaux simulations "));
    LabelNrSim.SetCaption(LangText("Run number", "Simulation n°"));
    for (RunPlot& p : RunPlots) {
        // The choice is kept as a position, so it survives the refill in another language.
        const int index = p.Combo->ItemIndex();
        p.Combo->Items.clear();
        // Item i must stay parameter i, 31 in all, because the chosen position is used directly as
        // the index.
        for (int i = 0; i <= 30; ++i) {
            std::string symbol, description, unit;
            SeasonalParameterTable(i, symbol, description, unit);
            p.Combo->Items.push_back(rt::Trim(description));
        }
        // This list names the first and the last result in its own words.
        p.Combo->Items.front() = LangText("Rainfall", "Precipitations");
        p.Combo->Items.back() = LangText("ET water productivity (kg yield per m3 ET)",
                                         "Productivité de l'eau (kg(rendement) par m3 ET)");
        p.Combo->SetItemIndex(index);
        // An open panel keeps its button's caption, since that button then serves to close it.
        if (!p.Panel->Visible) p.Button->SetCaption(LangText("Select parameter", "Sélection du paramètre"));
    }
    // The plots' names are symbols some of which each language writes its own way ("Biomasse").
    for (int k = 0; k < 2; ++k)
        if (RunPlots[k].Combo->ItemIndex() >= 0) ShowRunParameterNames(k);
}

void TRunDisplays::ShowRunParameterNames(int which) {
    RunPlot& p = RunPlots[which];
    int index = p.Combo->ItemIndex();
    // Parameter 29 needs the dry matter content of the fresh yield. When that is -9, not
    // specified, 28 takes its place while the list keeps the user's choice.
    if (index == 29 && Crop.FreshYieldDryMatter == -9) index = 28;
    std::string symbol, description, unit;
    SeasonalParameterTable(index, symbol, description, unit);
    p.Name->SetCaption(rt::Trim(symbol));
    p.Name->Hint = description;
    p.Unit->SetCaption(unit);
}

void TRunDisplays::ScaleRunResultsPlot(int which) {
    RunPlot& p = RunPlots[which];
    int index = p.Combo->ItemIndex();
    // Must be the same substitution as in ShowRunParameterNames, or the plot would not match its
    // name.
    if (index == 29 && Crop.FreshYieldDryMatter == -9) index = 28;
    // One axis supplies both the labels and the maximum of the plot, so the two agree.
    const rep_RunAxis axis = RunResultsAxis(LargestRunResult(index), index);
    for (int a = 0; a < 5; ++a)
        p.Axis[a]->SetCaption(axis.Labels[a]);
    PlotRunResults(*p.Image, index, axis.Maximum, runCount_);
}

void TRunDisplays::RunButtonClick(int which) {
    if (Busy()) return;
    RunPlot& p = RunPlots[which];
    if (!p.Panel->Visible) {
        OpenPanel(*p.Button, *p.Panel);
        return;
    }
    ClosePanel(*p.Button, *p.Panel, LangText("Select parameter", "Sélection du paramètre"));
    ShowRunParameterNames(which);
    // Before the first run starts there are no results to scale, so just the names change.
    if (w_.RunState != RunPhase::NotStarted) ScaleRunResultsPlot(which);
}
