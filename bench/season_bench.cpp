// Whole runs by the season runner on the shipped example environment (observed weather of Wageningen, the
// generic crop with saline irrigation rules on a silty clay loam over a shallow water table): a 365-day
// season with all eight daily output files and the season files, the three-run project and a 30-run
// project built from it. The output floor writes the same number of bytes to the same folder with
// std::to_chars and plain stdio: the season should cost at most about twice that, a ratio that
// BM_SeasonOverFloor prints.
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "engine/OutputFiles.h"
#include "engine/SeasonRunner.h"
#include "project_files/ProjectLoading.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary);
    for (const std::string& l : lines)
        out << l << "\r\n";
}

// A program folder with the shipped files, and the projects of the benchmarks in its DATA folder.
struct Environment {
    std::string year;   // one run: 1992 of the example project, 1 January to 31 December
    std::string three;  // the example project
    std::string thirty; // its three runs ten times over

    Environment() {
        const fs::path root = fs::temp_directory_path() / "selvanor-season-bench";
        fs::remove_all(root);
        fs::create_directories(root);
        fs::copy(SELVANOR_RESOURCES_DIR, root, fs::copy_options::recursive);
        for (const char* d : {"DATA", "SIMUL", "OUTP", "OBS", "IMPORT"})
            fs::create_directories(root / d);
        SetProgramFolders(root.string() + "/");
        LoadInitialSettings();
        ApplyStartSettings();

        three = DataPath + "Wageningen.PRM";
        const std::vector<std::string> prm = ReadLines(three);
        const size_t block = 47;
        std::vector<std::string> one(prm.begin(), prm.begin() + 2 + block);
        year = DataPath + "Year1992.PRO";
        WriteLines(year, one);
        std::vector<std::string> many(prm.begin(), prm.begin() + 2);
        for (int k = 0; k < 10; ++k)
            many.insert(many.end(), prm.begin() + 2, prm.begin() + 2 + 3 * block);
        thirty = DataPath + "Thirty.PRM";
        WriteLines(thirty, many);
    }
};

Environment& Env() {
    static Environment env;
    return env;
}

// Runs every run of the project to its end; the work files are erased afterwards.
void RunProject(const std::string& project, RunObserver* observer) {
    LoadProjectForRunning(project);
    SeasonRunner runner(observer);
    runner.Activate();
    rep_StopPoint all;
    all.RunNrToGo = runner.RunCount();
    runner.Continue(all);
    runner.Close(false);
}

// The season as the run window runs it: the project is loaded before the window opens.
void BM_Season365Days(benchmark::State& state) {
    Env();
    for (auto _ : state) {
        state.PauseTiming();
        LoadProjectForRunning(Env().year);
        state.ResumeTiming();
        SeasonRunner runner;
        runner.Activate();
        runner.Continue(rep_StopPoint{});
        runner.Close(false);
    }
    state.counters["per_day"] =
        benchmark::Counter(366, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Season365Days)->Unit(benchmark::kMillisecond);

// The start of that season alone: output headers, the climate work files, the crop-cycle temperatures and
// the stress calibration of the run.
void BM_SeasonStart(benchmark::State& state) {
    Env();
    for (auto _ : state) {
        state.PauseTiming();
        LoadProjectForRunning(Env().year);
        state.ResumeTiming();
        SeasonRunner runner;
        runner.Activate();
        state.PauseTiming();
        runner.Close(false);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SeasonStart)->Unit(benchmark::kMillisecond);

// The bytes each output work file of the 365-day season holds.
std::map<std::string, uintmax_t> SeasonOutputSizes() {
    LoadProjectForRunning(Env().year);
    SeasonRunner runner;
    runner.Activate();
    runner.Continue(rep_StopPoint{});
    runner.CloseOutputsForViewing();
    std::map<std::string, uintmax_t> sizes;
    std::vector<std::string> names(std::begin(DailyOutputFileNames), std::end(DailyOutputFileNames));
    names.push_back("Run.OUT");
    names.push_back("Harvest.OUT");
    names.push_back("EvalInfo.OUT");
    for (const std::string& n : names)
        if (fs::exists(SimulPath + n)) sizes[n] = fs::file_size(SimulPath + n);
    runner.Close(false);
    return sizes;
}

// The floor: the same bytes to the same files, lines of numbers formatted with std::to_chars.
void WriteFloor(const std::map<std::string, uintmax_t>& sizes) {
    double value = 0.0;
    for (const auto& [name, size] : sizes) {
        FILE* f = std::fopen((SimulPath + name).c_str(), "wb");
        uintmax_t written = 0;
        char line[256];
        while (written < size) {
            size_t n = 0;
            for (int k = 0; k < 12; ++k) {
                line[n++] = ' ';
                value += 0.137;
                n = static_cast<size_t>(
                    std::to_chars(line + n, line + sizeof line, value, std::chars_format::fixed, 2).ptr -
                    line);
            }
            line[n++] = '\r';
            line[n++] = '\n';
            const size_t take = static_cast<size_t>(std::min<uintmax_t>(n, size - written));
            std::fwrite(line, 1, take, f);
            written += take;
        }
        std::fclose(f);
    }
    for (const auto& [name, size] : sizes)
        std::remove((SimulPath + name).c_str());
}

void BM_OutputFloor(benchmark::State& state) {
    Env();
    const std::map<std::string, uintmax_t> sizes = SeasonOutputSizes();
    uintmax_t total = 0;
    for (const auto& [name, size] : sizes)
        total += size;
    for (auto _ : state)
        WriteFloor(sizes);
    state.counters["bytes"] = static_cast<double>(total);
}
BENCHMARK(BM_OutputFloor)->Unit(benchmark::kMillisecond);

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The season against its floor, the two taken in turn so that a busy machine slows both alike: the CPU
// time of each (ms) and their ratio, which should stay at about 2 or below.
void BM_SeasonOverFloor(benchmark::State& state) {
    Env();
    const std::map<std::string, uintmax_t> sizes = SeasonOutputSizes();
    double season = 0.0;
    double floor = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        LoadProjectForRunning(Env().year);
        state.ResumeTiming();
        const double t0 = ThreadCpuSeconds();
        {
            SeasonRunner runner;
            runner.Activate();
            runner.Continue(rep_StopPoint{});
            runner.Close(false);
        }
        const double t1 = ThreadCpuSeconds();
        WriteFloor(sizes);
        const double t2 = ThreadCpuSeconds();
        season += t1 - t0;
        floor += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["season_ms"] = 1e3 * season / n;
    state.counters["floor_ms"] = 1e3 * floor / n;
    state.counters["ratio"] = floor > 0.0 ? season / floor : 0.0;
}
BENCHMARK(BM_SeasonOverFloor)->Unit(benchmark::kMillisecond);

void BM_ThreeRunProject(benchmark::State& state) {
    Env();
    for (auto _ : state)
        RunProject(Env().three, nullptr);
}
BENCHMARK(BM_ThreeRunProject)->Unit(benchmark::kMillisecond);

void BM_ThirtyRunProject(benchmark::State& state) {
    Env();
    for (auto _ : state)
        RunProject(Env().thirty, nullptr);
}
BENCHMARK(BM_ThirtyRunProject)->Unit(benchmark::kMillisecond);

} // namespace
