// Reading settings and climate files is dominated by number scanning and formatting.
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <benchmark/benchmark.h>

static void BM_FormatReal(benchmark::State& state) {
    double v = 1234.5678;
    for (auto _ : state)
        benchmark::DoNotOptimize(rt::FormatReal(v, 10, 2));
}
BENCHMARK(BM_FormatReal);

// A daily output line: the day's start, then twenty numbers of the widths and decimals the files use.
static void BM_NumberLine(benchmark::State& state) {
    rt::NumberLine line;
    double v = 0.0;
    for (auto _ : state) {
        line.Truncate(0);
        line.AddInt(14, 6);
        line.AddInt(7, 6);
        line.AddInt(1992, 6);
        for (int k = 0; k < 20; ++k) {
            v += 1.37;
            line.AddReal(k % 3 == 0 ? -v : v, 8 + k % 3, k % 4);
        }
        benchmark::DoNotOptimize(line.Text().data());
        if (v > 1e5) v = 0.0;
    }
    state.SetItemsProcessed(state.iterations() * 23);
}
BENCHMARK(BM_NumberLine);

static void BM_ScanLeadingNumber(benchmark::State& state) {
    const std::string line = "     25.73  : Maximum air temperature";
    for (auto _ : state) {
        double v;
        benchmark::DoNotOptimize(rt::ScanReal(line, v));
    }
}
BENCHMARK(BM_ScanLeadingNumber);

static void BM_ParseReal(benchmark::State& state) {
    const std::string text = " 1234.5678 ";
    for (auto _ : state) {
        double v;
        benchmark::DoNotOptimize(rt::TryStrToFloat(text, v));
    }
}
BENCHMARK(BM_ParseReal);

// The model rounds in its daily loop; the range check must stay out of the way.
static void BM_Round(benchmark::State& state) {
    double x = 0.25;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rt::Round(x));
        x += 1.0;
    }
}
BENCHMARK(BM_Round);
