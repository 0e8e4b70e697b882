// The trial seasons behind the stress calibrations run on the window thread (crop windows, the start of
// a run): one season, and a full soil fertility calibration of the generic crop (eight seasons).
#include "core/CropFile.h"
#include "core/CropResponse.h"
#include "core/CropTimings.h"
#include "core/Global.h"
#include "core/TrialSeasonBiomass.h"
#include "runtime/TextFile.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// A program folder in the temporary directory holding the generic crop and, when asked, a crop-cycle
// temperature file for it.
struct GenericCropSetup {
    std::filesystem::path folder;
    // Stays empty without a temperature file; the calibration is handed it in either case.
    HeldCycleTemperatures cycle;

    // Leaves the generic crop in the shared `Crop` and the settings in `ProgramSettings`. Both
    // benchmarks read these after construction, so the setup has to come first in each.
    explicit GenericCropSetup(bool withTemperatureFile) {
        folder = std::filesystem::temp_directory_path() / "selvanor-biomass-bench";
        std::filesystem::create_directories(folder / "SIMUL");
        ResetSharedState();
        // The trailing slash is needed because file names are appended to this path directly.
        SimulPath = (folder / "SIMUL").string() + "/";
        ProgramSettings.KeX = 1.1;
        ProgramSettings.SenescenceExponent = 1.0;
        ProgramSettings.GDDMethod = 3;
        ProgramSettings.DefaultTmin = 12.0;
        ProgramSettings.DefaultTmax = 28.0;
        WriteDefaultCrop();
        // Comes before the temperatures are filled in, as the loop below takes its length from
        // `Crop.DaysToMaturity`.
        DeriveCropTimings();
        TemperatureFile = NoFileName;
        if (withTemperatureFile) {
            TemperatureFile = "Bench.TMP";
            auto days = std::make_shared<CycleTemperatures>();
            // One pair per day of the cycle. Tmin runs through 10 to 16 and Tmax through 24 to 28,
            // so the pattern repeats after 35 days and Tmax stays at least 8 degrees above Tmin:
            // day 20 has 16 and 24.
            for (int i = 0; i < Crop.DaysToMaturity; ++i) {
                days->Tmin.push_back(10.0 + (i % 7));
                days->Tmax.push_back(24.0 + (i % 5));
            }
            cycle = std::move(days);
        }
    }
    ~GenericCropSetup() { std::filesystem::remove_all(folder); }
};

// The results come back through `c0`, `c1`, `c2` and `RB`; the crop and its temperatures are only
// read.
void Calibrate(const rep_Crop& c, const HeldCycleTemperatures& cycle, double& c0, double& c1, double& c2,
               std::array<double, 7>& RB) {
    MatchFertilityStressToBiomass(
        TrialCropOf(c, 369.41, cycle),
        {c.FertilityShapeCGC, c.FertilityShapeCCx, c.FertilityShapeWP, c.FertilityShapeDecline}, c0, c1, c2,
        RB);
}

// Times the simulation of one season only: the input and the daily temperatures are prepared once,
// before the loop.
void BM_TrialSeason(benchmark::State& state) {
    GenericCropSetup setup(false);
    const rep_Crop& c = Crop;
    TrialSeasonInput in;
    in.DaysToCCini = c.DaysSeedlingToRegrowthCC;
    in.L0 = c.DaysToEmergence;
    in.L12 = in.L12SF = c.DaysToCCx;
    in.L123 = c.DaysToSenescenceStart;
    in.L1234 = c.DaysToMaturity;
    in.Lflow = c.DaysToFloweringStart;
    in.CCo = c.CCo;
    in.CCx = c.CCx;
    in.CGC = c.CGC;
    in.CDC = c.CDC;
    in.KcTrx = c.KcTrx;
    in.KcDecline = c.KcAgeingDecline;
    in.CCeffectProcent = c.LateCanopyEvapEffect;
    in.WP = c.WPStar;
    in.Tbase = c.Tbase;
    in.Tupper = c.Tupper;
    in.TminDefault = ProgramSettings.DefaultTmin;
    in.TmaxDefault = ProgramSettings.DefaultTmax;
    in.GDtranspLow = c.TranspirationGDDMin;
    in.SumKcTr = 50.0;
    // Fixed stress effects, so that every pass simulates the same stressed season without a
    // calibration first.
    in.S = 30;
    in.CGCReduction = 10;
    in.CCxReduction = 15;
    in.WPReduction = 20;
    in.CCDecline = 0.1;
    in.GradualWP = true;
    // Built from `in`, so it has to follow the assignments above.
    const CycleTemperatures temperatures = CycleTemperaturesOf(in, in.L1234);
    for (auto _ : state)
        benchmark::DoNotOptimize(SimulateBiomassTest(in, temperatures));
}
BENCHMARK(BM_TrialSeason)->Unit(benchmark::kMicrosecond);

void BM_FertilityCalibration(benchmark::State& state) {
    GenericCropSetup setup(state.range(0) != 0);
    double c0, c1, c2;
    std::array<double, 7> RB{};
    for (auto _ : state) {
        Calibrate(Crop, setup.cycle, c0, c1, c2, RB);
        benchmark::DoNotOptimize(c0);
    }
    // A `c0` of -9 marks a failed fit. One check after the loop is enough, since every pass
    // calibrates the same crop, and it stays out of the timing.
    if (c0 == -9.0) state.SkipWithError("the calibration of the generic crop failed");
}
// 0: default temperatures; 1: the temperatures of the cycle's days.
BENCHMARK(BM_FertilityCalibration)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
