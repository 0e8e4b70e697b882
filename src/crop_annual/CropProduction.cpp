#include "crop_annual/CropProduction.h"

#include "core/ClimateFile.h"
#include "core/CropResponse.h"
#include "core/TrialSeason.h"
#include "runtime/Numbers.h"

#include <algorithm>

CropProductionSummary SummarizeProduction(const rep_Crop& c, double TminDefault, double TmaxDefault,
                                          const HeldCycleTemperatures& Cycle) {
    CropProductionSummary s;
    const int first = c.FirstCropDay, last = c.FirstCropDay + c.DaysToMaturity - 1;
    s.CO2 = MeanCO2OfDaysInUse(first, last);
    s.WPAdjusted = CO2WaterProductivityFactor(c.CO2SinkStrength, s.CO2, c.WPStar) * c.WPStar;

    TrialSeasonInput in;
    static_cast<CanopyCycle&>(in) = CanopyCycleOf(c);
    static_cast<CropTranspiration&>(in) = CropTranspirationOf(c);
    GrowingTemperatures t = GrowingTemperaturesOf(c, Cycle);
    t.TminDefault = TminDefault;
    t.TmaxDefault = TmaxDefault;
    static_cast<GrowingTemperatures&>(in) = t;
    in.L12SF = in.L12;
    in.GDDL12SF = in.GDDL12;
    in.Lflow = c.DaysToFloweringStart;
    in.WPy = c.WPYieldFormation;
    in.WP = s.WPAdjusted;
    in.CO2 = s.CO2;
    // The build-up of the harvest index of crops with fruits or tubers, and the day from which WP moves
    // to its value in yield formation.
    const bool fruits = c.CropKind == CropKindFruitGrain || c.CropKind == CropKindRootTuber;
    // The daily increase follows the build-up the user may just have changed.
    const double dHI = c.HIBuildUpDays > 0 ? static_cast<double>(c.HIo) / c.HIBuildUpDays : c.HIDailyIncrease;
    if (fruits && dHI > 0) {
        in.tHI = static_cast<int>(rt::Round(c.HIo / dHI));
        if (c.FloweringDeterminancy) {
            const double k = HIBuildUpRate(c.HIo, dHI);
            double linear = 0.0;
            if (k > 0.0) LinearHIBuildUpStart(c.HIo, in.tSwitch, linear, dHI, k);
        } else {
            in.tSwitch = static_cast<int>(rt::Round(in.tHI / 3.0));
        }
    }
    s.SumKcTr = SumKcTrOverCycle(in, in, in, s.CO2);
    in.SumKcTr = s.SumKcTr;
    const CycleTemperatures temperatures = CycleTemperaturesOf(t, c.DaysToMaturity);
    s.Biomass = SimulateBiomassTest(in, temperatures) / 100.0;

    const PollinationResult p = CropPollinationHI(c, TminDefault, TmaxDefault, Cycle);
    s.HI = p.HI;
    s.ColdStress = p.ColdStress;
    s.HeatStress = p.HeatStress;
    s.DryYield = s.HI / 100.0 * s.Biomass;
    if (c.FreshYieldDryMatter > 0) s.FreshYield = s.DryYield / (c.FreshYieldDryMatter / 100.0);
    return s;
}

PollinationResult CropPollinationHI(const rep_Crop& c, double TminDefault, double TmaxDefault,
                                    const HeldCycleTemperatures& Cycle) {
    // Only the flowering days within the cycle are pollinated: the temperatures of the cycle end at its last
    // day, and a crop harvested before it flowers has no pollination to judge.
    const int pollinated = std::min(c.FloweringDays, c.DaysToMaturity - c.DaysToFloweringStart);
    if (c.CropKind != CropKindFruitGrain || pollinated <= 0) return {.HI = static_cast<double>(c.HIo)};
    return TrialPollinationHI({.FirstDay = c.DaysToFloweringStart + 1,
                               .Days = pollinated,
                               .TminDefault = TminDefault,
                               .TmaxDefault = TmaxDefault,
                               .Cycle = Cycle},
                              {.HIo = c.HIo,
                               .Tcold = c.PollinationColdLimit,
                               .Theat = c.PollinationHeatLimit,
                               .FruitExcess = c.PotentialFruitExcess});
}
