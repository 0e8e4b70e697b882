// The main of every benchmark: the hooks installed as the program's own main() installs them (the windows'
// with the windows), so that a benchmarked run reads, writes and tells its files as the program does.
#include "core/ModelHooks.h"
#ifdef SELVANOR_BENCH_WINDOWS
#include "environment/ChangedOnDisk.h"
#endif

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
#ifdef SELVANOR_BENCH_WINDOWS
    InstallTransitionHooks();
#else
    InstallModelHooks();
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
