// A 365-day season of the example environment (1993, the second run of the example project, loaded as the
// current environment) with all daily and season outputs: run by the season runner alone (no observer)
// and by the run window's run button headless, whose observer refreshes the day's labels, progress and
// irrigation list and offers the driver a repaint after every day.
#include "BenchSupport.h"
#include "engine/SeasonRunner.h"
#include "run/EngineForms.h"
#include "run/RunWindow.h"

#include <benchmark/benchmark.h>

namespace {

using bench::BenchDriver;
using bench::LoadSeason;

void BM_SeasonRunnerAlone(benchmark::State& state) {
    bench::BenchFolder folder("selvanor_run_window_bench");
    for (auto _ : state) {
        state.PauseTiming();
        LoadSeason();
        state.ResumeTiming();
        SeasonRunner runner;
        runner.Activate();
        runner.Continue(rep_StopPoint{});
        runner.Close(false);
        if (runner.RunState() != RunPhase::AllRunsEnded) state.SkipWithError("the season did not end");
    }
}
BENCHMARK(BM_SeasonRunnerAlone)->Unit(benchmark::kMillisecond);

void BM_SeasonThroughTheRunWindow(benchmark::State& state) {
    bench::BenchFolder folder("selvanor_run_window_bench");
    BenchDriver driver;
    ui::Driver* previous = ui::App().SetDriver(&driver);
    CreateEngineForms();
    bool ended = false;
    driver.work = [&](ui::Form& form) {
        auto& r = static_cast<TRunMenu&>(form);
        r.ContinueButton.Click(); // to the end of the run: ETo and rain come from files
        ended = r.Runner()->RunState() == RunPhase::AllRunsEnded;
        r.ExitButton.Click();
        r.BitBtnExitNOS.Click();
    };
    for (auto _ : state) {
        state.PauseTiming();
        LoadSeason();
        ended = false;
        state.ResumeTiming();
        RunMenu->ShowModal();
        if (!ended) state.SkipWithError("the season did not end");
    }
    ui::App().SetDriver(previous);
}
BENCHMARK(BM_SeasonThroughTheRunWindow)->Unit(benchmark::kMillisecond);

// The same season with every display at work every day: a cumulative salt parameter, the threshold line at
// a % of TAW, the salinity page in view (the costliest page to refresh) and a stop by a step of days, so
// that the page is refreshed every day.
void BM_SeasonThroughTheRunWindowEveryDisplay(benchmark::State& state) {
    bench::BenchFolder folder("selvanor_run_window_bench");
    BenchDriver driver;
    ui::Driver* previous = ui::App().SetDriver(&driver);
    CreateEngineForms();
    bool ended = false;
    driver.work = [&](ui::Form& form) {
        auto& r = static_cast<TRunMenu&>(form);
        TRunDisplays& d = r.Displays;
        d.PageControlOutput.SelectTab(d.TabSheetDepletion.PageIndex());
        d.ParamButton.Click();
        d.RadioSalt.Click();
        d.ComboPlotSalt.Pick(1);
        d.ParamButton.Click();
        d.ComboBoxSWC.SetItemIndex(7);
        d.PageControlOutput.SelectTab(d.TabSheetSalt.PageIndex());
        r.EditStep.Click();
        r.EditStep.TypeText("366");
        r.EditStep.Leave();
        r.ContinueButton.Click();
        ended = r.Runner()->RunState() == RunPhase::AllRunsEnded;
        r.ExitButton.Click();
        r.BitBtnExitNOS.Click();
    };
    for (auto _ : state) {
        state.PauseTiming();
        LoadSeason();
        ended = false;
        state.ResumeTiming();
        RunMenu->ShowModal();
        if (!ended) state.SkipWithError("the season did not end");
    }
    ui::App().SetDriver(previous);
}
BENCHMARK(BM_SeasonThroughTheRunWindowEveryDisplay)->Unit(benchmark::kMillisecond);

} // namespace
