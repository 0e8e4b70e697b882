#include "run/RunDisplays.h"

#include "core/Global.h"
#include "engine/SeasonRunner.h"
#include "run/RunDisplaysCommon.h"
#include "run/RunWindow.h"
#include "runtime/Numbers.h"

using namespace run_displays;

TRunDisplays::TRunDisplays(TRunMenu& window, ui::Control* parent)
    : PageControlOutput(parent, "PageControlOutput"), GroupBoxClimateFiles(parent, "GroupBoxClimateFiles"),
      w_(window) {
    // The pages in the order of their tabs; each places, fills and wires its own controls.
    BuildDayPlots();
    BuildParameterPlot();
    BuildProfile();
    BuildSalinity();
    BuildWaterBalance();
    BuildProduction();
    BuildEnvironment();
    BuildRunTotals();
    PageControlOutput.OnChange = [this](ui::Control& s) { PageControlOutputChange(s); };
}

TRunDisplays::~TRunDisplays() = default;

void TRunDisplays::PrepareShowing() {
    for (ui::Panel* p : {&PanelParam, &PanelScalePar, &PanelScaleTr, &PanelLegendCC, &PanelLegendTr,
                         &PanelLegendDr, RunPlots[0].Panel.get(), RunPlots[1].Panel.get(), &SaltCropPanel})
        p->Visible = false;
    RunPlots[0].Combo->SetItemIndex(25);
    RunPlots[1].Combo->SetItemIndex(30);
    PanelPlotSalt.Visible = true;
    StringGridECe.Visible = false;
    ComboBoxEC.SetItemIndex(0);
    ComboBoxSWC.SetItemIndex(0);
    PanelTAW.Visible = true;
    EditTAW.SetText(" 100");
    ComboBoxYield.SetItemIndex(0);
    // The climate's series open over the pages, below the environment page's row of the climate.
    GroupBoxClimateFiles.SetBounds(PageControlOutput.Left + 10, PageControlOutput.Top + 58, 1000, 140);
    GroupBoxClimateFiles.Visible = false;
    PageControlOutput.SetActivePage(&TabSheetContinuum);
}

// ------------------------------------------------------------------------------------------ Captions

void TRunDisplays::SetCaptions() {
    SetDayPlotCaptions();
    SetParameterPlotCaptions();
    SetProfileCaptions();
    SetSalinityCaptions();
    SetWaterBalanceCaptions();
    SetEnvironmentCaptions();
    SetProductionCaptions();
    SetRunTotalsCaptions();
    ShowDayDates();
    if (PanelParam.Visible || PanelScalePar.Visible || PanelScaleTr.Visible || RunPlots[0].Panel->Visible ||
        RunPlots[1].Panel->Visible) {
        for (ui::Button* b : {&ParamButton, &ScaleButtonPar, &ScaleButtonTr, RunPlots[0].Button.get(),
                              RunPlots[1].Button.get()})
            if (b->Caption() == "Assign" || b->Caption() == "Attribuer")
                b->SetCaption(LangText("Assign", "Attribuer"));
    }
    SelectPlotParameter(PlotParameterNr);
}

// ------------------------------------------------------------------------------------------ Run steps

void TRunDisplays::DrawFrames() {
    DrawDepletionFrame(PlotChart, geometry_);
    DrawDepletionFrame(PlotChart2, geometry2_);
    DrawTimeAxis(PlotTime1, geometry_.PlotLeft);
    PlotTime2.Canvas.Draw(0, 0, PlotTime1.Picture);
    ClearDayPlot(PlotParamChart, geometry_.PlotLeft);
    ClearDayPlot(PlotClimChart, geometry_.PlotLeft);
    ClearDayPlot(PlotCropChart, geometry_.PlotLeft);
    lastCanopyBar_.Drawn = false;
}

void TRunDisplays::StartOfRun(const SeasonRunner& runner) {
    runText_ = runner.Outputs().RunText;
    hasDay_ = false;
    for (ui::Label* l : {&LabelDelayed00, &LabelDelayed01, &LabelDelayedDays0, &LabelDelayed10,
                         &LabelDelayed11, &LabelDelayedDays1})
        l->SetCaption("");
    runCount_ = runner.RunCount();
    runNumber_ = rt::ParseInt(rt::Trim(runText_)).value_or(1);
    ccxTotal_ = runner.CCxTotal() > 0 ? runner.CCxTotal() : 1.0;
    previousDayValid_ = PreviousDayValid;
    SetCaptions();
    DrawFrames();
    ShowTranspirationScale();
    ShowCanopyScale(runner.CCxTotal());
    SetUpSalinityProfile();
    SetUpWaterGauges();
    ShowWaterThresholdLines();
    ShowWaterGauges();
    ShowRootingDepth();
    ShowDayWaterBalance(previousDayValid_);
    ButtonOpenPanelSC.Enabled = Simulation.SalinityConsidered;
    nrCut_ = 0;
    for (StressRow& st : Stresses) {
        st.Day->SetCaption("");
        st.Season->SetCaption("");
    }
    ShowStressLabels(runner, 0.0, 0.0);
    // Before the first day the weed row tells the cover the weeds will have.
    if (Simulation.RunWeedCover > 0) {
        Stresses[5].Season->SetCaption(" " + rt::IntToStr(Simulation.RunWeedCover) + " %");
        Stresses[5].Season->Font.Color = ui::clRed;
    }
    // The production is the end of a day: there is none before the first.
    YieldPanel.Visible = previousDayValid_;
    // Nothing of the day before the first day: its stresses, the cycle so far, its water productivity.
    GroupBoxCycle.Visible = false;
    LabelStrDay.Visible = false;
    for (StressRow& st : Stresses)
        st.Day->Visible = false;
    ShowBiomass();
    EditWPYS.SetText("");
    LabelHImax.SetCaption(Real(Crop.HIo, 6, 1));
    // A run that starts after the start of flowering has no biomass of that day: it counts as the whole.
    const bool afterFlowering =
        Simulation.DevelopmentDelay + Crop.FirstCropDay + Crop.DaysToFloweringStart < Simulation.FirstSimDay;
    PanelBMrelAF.Visible = afterFlowering;
    EditBMrelAF.SetText(afterFlowering ? "  100" : "");
    EditBPratioAF.SetText(afterFlowering ? "  100" : "");
    ShowPeriodAdjusted(false);
    // The bunds stand either side of the water they hold.
    ShapeBund1.Visible = ShapeBund2.Visible = FieldManagement.BundHeight >= 0.01;
    ShowDayDates();
    // Only a crop that flowers or forms tubers has a harvest index; with cuttings the harvests are plotted
    // where it stands: one or the other.
    GroupBoxHI.Visible = (Crop.CropKind == CropKindFruitGrain || Crop.CropKind == CropKindRootTuber) &&
                         !FieldManagement.CuttingsOn;
    PanelBlank.Visible = Crop.CropKind == CropKindForage || FieldManagement.CuttingsOn;
    GroupBoxBCut.Visible = FieldManagement.CuttingsOn;
    GroupBoxTransfer.Visible = Crop.CropKind == CropKindForage;
    ShowHarvestIndex(runner);
    // A canopy too thin for the harvest index is a finding of the days run, not of the start.
    PanelUnCC.Visible = ShapeUnCC1.Visible = ShapeUnCC2.Visible = false;
    ShowSalinityLabels();
    ShowAssimilateTransfer(rep_BiomassRunState{});
    // Harvests: the yield fresh when the crop's dry matter of the fresh yield is known.
    ComboBoxYieldBis.SetItemIndex(Crop.FreshYieldDryMatter == -9 ? 0 : 1);
    ComboBoxYieldBis.Enabled = Crop.FreshYieldDryMatter != -9;
    RadioBHarvest.SetChecked(true);
    GroupBoxPlotHarvest.Visible = false;
    DrawCutNumberStrip(ImageHarvestEvents, 0);
    TabSheetRun.TabVisible = runCount_ > 1;
    if (runCount_ > 1) {
        DrawRunNumberStrip(ImageRunNrs, runCount_);
        for (int k = 0; k < 2; ++k) {
            ShowRunParameterNames(k);
            ScaleRunResultsPlot(k);
        }
    }
}

void TRunDisplays::DayDone(const SeasonRunner& runner, const rep_DayDone& day, bool runToEnd) {
    previousDayValid_ = true;
    YieldPanel.Visible = true;
    if (day.CalendarShifted) {
        // The environment page names the periods as they are now, with the notice of the move.
        ShowEnvironment();
        ShowPeriodAdjusted(true, runner.NextRunFirstDay() != -9);
        // The crop cycle moved: the frames for the new cycle, and the days so far from the output files.
        DrawFrames();
        FromOutputFiles([this] {
            ReplotParameter(PlotParamChart, geometry_.PlotLeft, runText_);
            ReplotTranspiration(PlotClimChart, geometry_.PlotLeft, runText_);
        });
        geometry_.PlotX = DayRightEdge(day.DayNr, PlotChart.Width, geometry_.PlotLeft);
        geometry2_.PlotX = DayRightEdge(day.DayNr, PlotChart2.Width, geometry2_.PlotLeft);
    }
    if (day.GerminationPending) {
        LabelDelayed00.SetCaption(LangText("Delayed", "Germination"));
        LabelDelayed01.SetCaption(LangText("germination", "retardée"));
        LabelDelayedDays0.SetCaption(LangText("for ", "pour ") + rt::IntToStr(Simulation.DevelopmentDelay) +
                                     LangText(" days", " jours"));
        LabelDelayed10.SetCaption(LabelDelayed00.Caption());
        LabelDelayed11.SetCaption(LabelDelayed01.Caption());
        LabelDelayedDays1.SetCaption(LabelDelayedDays0.Caption());
    } else {
        const int x1 = geometry_.PlotX;
        PlotDepletion(PlotChart, day.DayNr - Simulation.DevelopmentDelay, geometry_,
                      runner.Canopy().StressLeafExpansion);
        // The depletion plot under the parameter plot is drawn alongside rather than copied: a copy of the
        // whole drawing every day would cost the square of the season's length.
        PlotDepletion(PlotChart2, day.DayNr - Simulation.DevelopmentDelay, geometry2_,
                      runner.Canopy().StressLeafExpansion);
        const int x2 = geometry_.PlotX;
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
        pd.Rain = day.Rain;
        pd.Irrigation = day.Irrigation;
        DrawParameterBar(PlotParamChart, x1, x2, -9.9, PlotValueOfDay(PlotParameterNr, pd));
        DrawClimateBar(PlotClimChart, x1, x2, DayTrW, DayTrx, DayTr);
        // Canopy cover of the day and without water stress, in % of the largest cover of crop and weeds.
        lastCanopyBar_ = {true,
                          x1,
                          x2,
                          runner.Biomass().WeedRelativeCover,
                          100.0 * day.CropCCNoWaterStress / ccxTotal_,
                          100.0 * day.CCNoWaterStress / ccxTotal_};
        DrawCanopyBar(PlotCropChart, x1, x2, lastCanopyBar_.WeedRC, lastCanopyBar_.CCnoWaterNoWeeds,
                      lastCanopyBar_.CCnoWater, 100.0 * CanopyCover / ccxTotal_);
    }
    ShowStressLabels(runner, day.ColdStress, day.SaltStress);
    ShowBiomass();
    ShowHarvestIndex(runner);
    ShowDayDates();
    if (Crop.CropKind == CropKindForage) ShowAssimilateTransfer(runner.Biomass());
    lastETo_ = day.ETo;
    lastRain_ = day.Rain;
    lastIrri_ = day.Irrigation;
    lastGDD_ = day.GDD;
    hasDay_ = true;
    // A run to the end refreshes the balance panel and the gauges on its last day only. Of the pages only
    // the one in view follows the days; the others are brought up to date when they come into view and
    // when the click ends.
    const ui::TabSheet* page = PageControlOutput.ActivePage();
    if (!runToEnd || day.LastDayOfRun || day.LastDayOfClick) {
        if (page == &TabSheetParam) ShowDayWaterBalance(true);
        if (page == &TabSheetProfile) {
            ShowWaterGauges();
            ShowWaterThresholdLines();
        }
        if (page == &TabSheetSalt) ShowSoilSalinity(true);
    }
    if (page == &TabSheetHI) ShowSalinityLabels();
    if (page == &TabSheetProfile) {
        ShowRootingDepth();
        // Field capacity follows a water table that moves: its line goes with it every day.
        if (runToEnd && ComboBoxSWC.ItemIndex() == 1 && !ProgramSettings.GroundwaterConstant)
            ShowWaterThresholdLines();
    }
}

void TRunDisplays::RunEnded(const SeasonRunner& runner) {
    runCount_ = runner.RunCount();
    if (runCount_ > 1)
        for (int k = 0; k < 2; ++k)
            ScaleRunResultsPlot(k);
}

void TRunDisplays::ClickEnded() {
    ShowDayWaterBalance(previousDayValid_);
    ShowWaterGauges();
    ShowWaterThresholdLines();
    ShowSoilSalinity(previousDayValid_);
    ShowRootingDepth();
}

void TRunDisplays::ShowRevisedState() {
    // The bar of the revised day shows the cover the run goes on from, not the one it had reached.
    if (lastCanopyBar_.Drawn && lastCanopyBar_.X2 > lastCanopyBar_.X1) {
        ui::TCanvas& c = PlotCropChart.Canvas;
        c.Pen = ui::TPen{ui::clBtnFace};
        c.Brush = ui::TBrush{ui::clBtnFace};
        c.FillRect(ui::TRect{lastCanopyBar_.X1, 1, lastCanopyBar_.X2, PlotCropChart.Height - 1});
        DrawCanopyBar(PlotCropChart, lastCanopyBar_.X1, lastCanopyBar_.X2, lastCanopyBar_.WeedRC,
                      lastCanopyBar_.CCnoWaterNoWeeds, lastCanopyBar_.CCnoWater,
                      100.0 * CanopyCover / ccxTotal_);
    }
    ClickEnded();
    ShowBiomass();
}

bool TRunDisplays::SelectionOpen() const {
    return PanelParam.Visible || PanelScalePar.Visible || PanelScaleTr.Visible ||
           RunPlots[0].Panel->Visible || RunPlots[1].Panel->Visible;
}

void TRunDisplays::ShowRunButtonState() {
    LabelRescale1.Enabled = LabelRescale2.Enabled = w_.ContinueButton.Enabled;
}

// ------------------------------------------------------------------------------------------ Panels

bool TRunDisplays::Busy() const {
    return w_.Running();
}

void TRunDisplays::OpenPanel(ui::Button& button, ui::Panel& panel) {
    panel.Visible = true;
    button.SetCaption(LangText("Assign", "Attribuer"));
    w_.EnableRunButton(false);
}

void TRunDisplays::ClosePanel(ui::Button& button, ui::Panel& panel, const std::string& caption) {
    panel.Visible = false;
    button.SetCaption(caption);
    w_.EnableRunButton(!SelectionOpen() && w_.Runner() != nullptr);
}

void TRunDisplays::FromOutputFiles(const std::function<void()>& read) {
    if (SeasonRunner* r = w_.Runner()) r->WithOutputsClosed(read);
}

void TRunDisplays::PageControlOutputChange(ui::Control&) {
    // The climate's series belong to the environment page they were opened from.
    GroupBoxClimateFiles.Visible = false;
    ClickEnded();
}
