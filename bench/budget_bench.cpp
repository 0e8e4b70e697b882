// The daily soil water and salt budget is the inner loop of every run: one call per simulated day.
// Measured on the default crop and soil (12 compartments of 0.10 m) with salt in the profile and a water
// table at 0.8 m, one day at mid-season and a whole 150-day season.
#include "core/Compartments.h"
#include "core/CropFile.h"
#include "core/CropResponse.h"
#include "core/CropTimings.h"
#include "core/Global.h"
#include "core/RootZone.h"
#include "core/SoilFile.h"
#include "core/TempProcessing.h"
#include "engine/Canopy.h"
#include "engine/DailyBudget.h"
#include "engine/RootUnit.h"
#include "engine/Transpiration.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

constexpr int Sowing = 42000;
constexpr int SeasonDays = 150;

// The shipped default program settings (the values the settings files hold).
void DefaultSettings() {
    rep_param& p = ProgramSettings;
    p.EvapDeclineFactor = 4;
    p.KeX = 1.10;
    p.CCThresholdHI = 10;
    p.RootStartDepthPercent = 70;
    p.RootStressShape = -6;
    p.GerminationSWC = 20;
    p.PAdjustFactorETo = 1.0;
    p.AerationDays = 3;
    p.SenescenceExponent = 1.0;
    p.PSenDecrease = 12;
    p.TopSoilThickness = 10;
    p.EvapDepth = 15;
    p.CNDepth = 0.30;
    p.CNAdjustedToAMC = true;
    p.SaltDiffusion = 20;
    p.SaltSolubility = 100;
    p.CRShapeFactor = 16;
    p.DefaultTmin = 12.0;
    p.DefaultTmax = 28.0;
    p.GDDMethod = 3;
    p.EffectiveRainMethod = 1;
    p.EffectiveRainPercent = 70;
    p.ShowersPerDecade = 3;
    p.EvapReductionParam = 5;
    p.NetIrriDepletion = 50;
    p.DefaultCompartmentThickness = 0.10;
    p.WettedSurfaceSeason = 100;
    p.WettedSurfaceOffSeason = 100;
}

// The shared state at the start of the run; copied back before every season.
struct Snapshot {
    rep_sim simulation;
    rep_Crop crop;
    std::array<rep_Compartment, MaxCompartments> compartments;
    std::array<rep_SoilHorizon, MaxHorizons> horizons;

    static Snapshot Take() { return {Simulation, Crop, SoilCompartments, SoilHorizons}; }
    void Restore() const {
        Simulation = simulation;
        Crop = crop;
        SoilCompartments = compartments;
        SoilHorizons = horizons;
        CanopyCover = CanopyCoverPrev = CanopyCoverMaxReached = 0.0;
        RootingDepth = 0.0;
        SurfaceWater = SurfaceWaterEC = 0.0;
        DayTr = DayTrx = DayE = DayEx = 0.0;
        PreviousDayValid = false;
        ResetSeasonTotals(SeasonTotals);
    }
};

// Default soil and crop, salinised, with a shallow water table; files go to a scratch SIMUL folder.
Snapshot Prepare() {
    ResetSharedState();
    DefaultSettings();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "selvanor-budget-bench";
    std::filesystem::create_directories(folder);
    SimulPath = folder.string() + "/";
    WriteDefaultSoil();
    LoadSoilProfile(SimulPath + "DEFAULT.SOL");
    FinishSoilProfile();
    WriteDefaultCrop();
    ReadCropFile(SimulPath + "DEFAULT.CRO");
    Crop.FirstCropDay = Sowing;
    DeriveCropTimings();
    Crop.LastCropDay = Sowing + Crop.DaysToMaturity - 1;
    if (NrCompartments != 12) throw std::runtime_error("the default soil should have 12 compartments");
    for (int i = 0; i < NrCompartments; ++i)
        SetCompartmentSalinity(SoilCompartments[i], 3.0);

    Simulation.SalinityConsidered = true;
    Simulation.IrriECwSeason = 1.5;
    Simulation.RootZoneFactor = 1.0f;
    Crop.PStomataWorking = Crop.PStomataUpper;
    Crop.PSenescenceWorking = Crop.PSenescenceUpper;
    Crop.PExpansionWorking = Crop.PExpansionUpper;
    Crop.CCxAdjusted = Crop.CCx;
    Crop.CCoAdjusted = Crop.CCo;
    Crop.CCxReached = 0.0;
    EvapSurfaceFlag = true;
    GroundWaterDepth = 80;
    GroundWaterEC = 2.0;
    return Snapshot::Take();
}

rep_BudgetDay RunValues() {
    rep_BudgetDay day;
    day.RunCCx = Crop.CCx;
    day.RunCCo = Crop.CCo;
    day.RunCDC = Crop.CDC;
    day.RunCDCGDD = Crop.CDCPerGDD;
    day.SavedCGC = Crop.CGC;
    day.DayGDD = DailyGrowingDegrees(ProgramSettings.GDDMethod, Crop.Tbase, Crop.Tupper,
                                     ProgramSettings.DefaultTmin, ProgramSettings.DefaultTmax);
    return day;
}

// The state of the run the day loop keeps for the budget.
struct RunState {
    rep_BiomassRunState biomass;
    rep_RunSeasonValues season;
    rep_CuttingCounters cuts;
    SalinityCalibration salinity;
    rep_BudgetRun View() const {
        return {.Biomass = biomass, .Season = season, .Cuttings = cuts, .Salinity = salinity};
    }
};

// One day at mid-season, run again and again: rain and the water table keep the profile in a steady state.
void BM_RunDailyBudgetDay(benchmark::State& state) {
    Prepare();
    rep_BudgetDay day = RunValues();
    rep_CanopyRunState canopy;
    Simulation.GerminationDone = true;
    day.CanopyDay = day.CropDay = 60;
    RunState run;
    run.season.DaysWithCanopy = 55;
    CanopyCoverPrev = CanopyCover = 0.75;
    RootingDepth = 0.8;
    DayETo = 5.0;
    DayRain = 4.0;
    DayIrrigation = 0.0;
    PreviousDayValid = true;
    for (auto _ : state) {
        RunDailyBudget(Sowing + 60, run.View(), day, canopy);
        CanopyCoverPrev = CanopyCover;
        benchmark::DoNotOptimize(WaterTotals.BalanceError);
    }
}
BENCHMARK(BM_RunDailyBudgetDay);

// A season as the day loop drives it: inputs, canopy clock and rooting depth of the day, then the budget.
void BM_Season150Days(benchmark::State& state) {
    const Snapshot start = Prepare();
    for (auto _ : state) {
        start.Restore();
        rep_BudgetDay day = RunValues();
        rep_CanopyRunState canopy;
        RunState run;
        double rootingDepthPrev = -9.0;
        RootExpansion roots = RootExpansionOf(Crop);
        roots.CalendarDays = true;
        for (int i = 0; i < SeasonDays; ++i) {
            DayETo = 3.0 + (i % 5);
            DayRain = i % 6 == 0 ? 12.0 : 0.0;
            DayIrrigation = i % 14 == 7 ? 30.0 : 0.0;
            Simulation.SumGDD += day.DayGDD;
            day.CanopyDay = day.CropDay = i - Simulation.DevelopmentDelay;
            if (i + 1 < Crop.DaysToMaturity) {
                CanopyCycle cycle = RunCanopyCycle(Crop, day);
                cycle.CalendarDays = true;
                const double unstressed = CanopyCoverNoWaterStress(
                    cycle, day.CanopyDay + 1, Simulation.DevelopmentDelay, Simulation.SumGDD);
                RootingDepth = AdjustRootingDepth(roots, i + 1, Simulation.DevelopmentDelay,
                                                  {.CCprev = 100.0 * CanopyCoverPrev / Crop.CCx,
                                                   .CCwithoutWaterStress = 100.0 * unstressed / Crop.CCx,
                                                   .Trx = DayTrx,
                                                   .Tr = DayTr,
                                                   .KsExpansion = canopy.StressLeafExpansion,
                                                   .KsSenescence = canopy.StressSenescence,
                                                   .SumGDDPrev = Simulation.SumGDD,
                                                   .SumGDD = Simulation.SumGDD,
                                                   .Zprev = rootingDepthPrev});
                rootingDepthPrev = RootingDepth;
            }
            RunDailyBudget(Sowing + i, run.View(), day, canopy);
            int& withCanopy = run.season.DaysWithCanopy;
            if (CanopyCover > 0.0) withCanopy = withCanopy < 0 ? 1 : withCanopy + 1;
            PreviousDayValid = true;
            CanopyCoverPrev = CanopyCover;
        }
        benchmark::DoNotOptimize(SeasonTotals[SeasonSum::Transpiration]);
    }
    // Time per simulated day.
    state.counters["per_day"] = benchmark::Counter(SeasonDays, benchmark::Counter::kIsIterationInvariantRate |
                                                                   benchmark::Counter::kInvert);
}
BENCHMARK(BM_Season150Days);

} // namespace
