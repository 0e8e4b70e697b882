// A 365-day season of the example environment (1993, the second run of the example project, loaded as the
// current environment) with all daily and season outputs: run by the season runner alone (no observer)
// and by the run window's run button headless, whose observer refreshes the day's labels, progress and
// irrigation list and offers the driver a repaint after every day.
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "engine/SeasonRunner.h"
#include "run/EngineForms.h"
#include "run/RunWindow.h"
#include "ui/Ui.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

// A program folder of its own in the temporary folder, with the shipped SIMUL and DATA files.
struct BenchFolder {
    fs::path root = fs::temp_directory_path() / "selvanor_run_window_bench";
    BenchFolder() {
        fs::remove_all(root);
        fs::create_directories(root);
        for (const char* sub : {"SIMUL", "DATA"})
            fs::copy(fs::path(SELVANOR_RESOURCES_DIR) / sub, root / sub, fs::copy_options::recursive);
        for (const char* sub : {"OUTP", "OBS", "IMPORT"})
            fs::create_directories(root / sub);
        ui::App().ExeName = (root / "selvanor").string();
        SetProgramFolders(root.string() + "/");
    }
    ~BenchFolder() { fs::remove_all(root); }
};

// Loads the 365-day season as the current environment (the shared state a run starts from).
void LoadSeason() {
    ResetSharedState();
    SetProgramFolders(ProgramPath);
    LoadInitialSettings();
    LoadProjectRun(DataPath + "Wageningen.PRM", 2);
    if (Simulation.LastSimDay - Simulation.FirstSimDay + 1 != 365) throw std::runtime_error("not 365 days");
}

// The screen of the benchmark: shows modal forms by running the given work in them; no message expected.
class BenchDriver : public ui::Driver {
public:
    std::function<void(ui::Form&)> work;
    void RunModal(ui::Form& form) override { work(form); }
    int ShowMessageBox(const ui::MessageBoxRequest& box) override { throw std::runtime_error(box.Text); }
};

void BM_SeasonRunnerAlone(benchmark::State& state) {
    BenchFolder folder;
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
    BenchFolder folder;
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
    BenchFolder folder;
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
