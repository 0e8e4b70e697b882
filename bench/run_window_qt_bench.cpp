// The 365-day season of run_window_bench.cpp through the Qt front end without a screen (offscreen), as a
// person runs it: the main window showing, the run window shown over it and settled (its posted polish and
// layout handled, as before any click a person can make), its run button clicked through Qt, the days
// painted as they go (at most about thirty times a second, on the real clock), the last day painted, and
// the window left by its exit panel. Beside it, the same season through the run window headless. Each is
// timed from the click of the run button to the last day painted. The figures of two separate benchmarks
// drift with the machine's load from one minute to the next: each season on screen is therefore paired
// with a headless season run just before it, and `OverHeadless` gives their ratio, season for season.
// With SELVANOR_PNG_DIR set, a picture of every page after the season is saved there, to compare what the
// plots show from one version to the next.
#include "BenchSupport.h"
#include "engine/SeasonRunner.h"
#include "run/EngineForms.h"
#include "run/RunWindow.h"
#include "shell/Main.h"
#include "ui/Ui.h"
#include "ui_qt/QtDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// One QApplication for the whole program, offscreen unless QT_QPA_PLATFORM names another platform.
QApplication& Qt() {
    static int argc = 1;
    static char name[] = "bench_run_window_qt";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the forms and their widgets live until the program ends, and a QApplication
    // destroyed at exit before them crashes in its clean-up.
    static QApplication& app = *new QApplication(argc, argv);
    // The offscreen platform says at every window shown that it has no window frame to size.
    static const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (previous && !message.contains(QLatin1String("propagateSizeHints")))
                previous(type, context, message);
        });
    return app;
}

using bench::BenchDriver;
using bench::LoadSeason;

// One season through the run window headless; returns the seconds from the click to the last day.
double HeadlessSeason(bool& ended) {
    BenchDriver driver;
    ui::Driver* previous = ui::App().SetDriver(&driver);
    double seconds = 0;
    driver.work = [&](ui::Form& form) {
        auto& r = static_cast<TRunMenu&>(form);
        const auto start = std::chrono::steady_clock::now();
        r.ContinueButton.Click();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ended = r.Runner()->RunState() == RunPhase::AllRunsEnded;
        r.ExitButton.Click();
        r.BitBtnExitNOS.Click();
    };
    LoadSeason();
    ended = false;
    RunMenu->ShowModal();
    ui::App().SetDriver(previous);
    return seconds;
}

void BM_SeasonThroughTheRunWindowHeadless(benchmark::State& state) {
    bench::BenchFolder folder("selvanor_run_window_qt_bench");
    CreateEngineForms();
    for (auto _ : state) {
        bool ended = false;
        state.SetIterationTime(HeadlessSeason(ended));
        if (!ended) state.SkipWithError("the season did not end");
    }
}
BENCHMARK(BM_SeasonThroughTheRunWindowHeadless)->Unit(benchmark::kMillisecond)->UseManualTime();

// The run window on the Qt front end, with the page `page` of its displays in view. Each season is the
// first that its front end shows (the program just started): nothing measured or painted before is kept.
void SeasonOnScreen(benchmark::State& state, ui::TabSheet TRunDisplays::*page) {
    Qt();
    bench::BenchFolder folder("selvanor_run_window_qt_bench");
    CreateMainForms();
    CreateEngineForms();
    TRunMenu& r = *RunMenu;
    double onScreen = 0, headless = 0;
    for (auto _ : state) {
        bool ended = false;
        headless += HeadlessSeason(ended);
        if (!ended) state.SkipWithError("the headless season did not end");
        LoadSeason();
        ended = false;
        double seconds = 0;
        ui_qt::QtDriver driver;
        auto button = [&](ui::Button& b) { return qobject_cast<QAbstractButton*>(driver.WidgetOf(b)); };
        driver.Dispatch([] { MainMenu->Show(); });
        QTimer::singleShot(0, [&] {
            driver.Dispatch([&] { r.Displays.PageControlOutput.SelectTab((r.Displays.*page).PageIndex()); });
            // The window as the person sees it before the click: this call is itself handled among the
            // events the showing posted, so the polish and layout they ask for are handled by a second round.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            const auto start = std::chrono::steady_clock::now();
            button(r.ContinueButton)->click();
            ended = r.Runner()->RunState() == RunPhase::AllRunsEnded;
            // The last day painted.
            QCoreApplication::processEvents();
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            // Pictures of every page after the season, to compare what the plots show.
            if (const char* dir = std::getenv("SELVANOR_PNG_DIR"))
                for (int i = 0; i < r.Displays.PageControlOutput.PageCount(); ++i) {
                    driver.Dispatch([&] { r.Displays.PageControlOutput.SelectTab(i); });
                    driver.SavePng(r, std::string(dir) + "/run-window-season-" +
                                          r.Displays.PageControlOutput.Pages(i).Name + ".png");
                }
            button(r.ExitButton)->click();
            button(r.BitBtnExitNOS)->click();
        });
        driver.Dispatch([] { RunMenu->ShowModal(); });
        driver.Dispatch([] { MainMenu->Hide(); });
        if (!ended) state.SkipWithError("the season did not end");
        state.SetIterationTime(seconds);
        onScreen += seconds;
    }
    if (headless > 0) state.counters["OverHeadless"] = onScreen / headless;
}

void BM_SeasonThroughTheRunWindowOnQt(benchmark::State& state) {
    SeasonOnScreen(state, &TRunDisplays::TabSheetContinuum);
}
BENCHMARK(BM_SeasonThroughTheRunWindowOnQt)->Unit(benchmark::kMillisecond)->UseManualTime();

// The salinity page in view, whose charts differ from the first page's.
void BM_SeasonThroughTheRunWindowOnQtSalinityPage(benchmark::State& state) {
    SeasonOnScreen(state, &TRunDisplays::TabSheetSalt);
}
BENCHMARK(BM_SeasonThroughTheRunWindowOnQtSalinityPage)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
