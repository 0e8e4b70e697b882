/*
 * Steps through a crop cycle one day at a time at a fixed evaporative demand to find the biomass
 * moved to the roots in the last days, and builds up a harvest index over a flowering period from
 * the flowers that open each day. Both computations read the temperatures of the cycle as arrays
 * in which day d sits at index d - 1. The storage run shares its canopy clock and canopy curve
 * with the trial season, while the pollination run needs only temperatures and the flowering
 * curve.
 */
#include "core/TrialSeason.h"

#include <algorithm>
#include <cmath>

#include "core/CropResponse.h"
#include "core/Global.h"
#include "core/TempProcessing.h"
#include "core/TrialSeasonBiomass.h"
#include "runtime/Numbers.h"

namespace {
constexpr double TrialETo = 5.0; // mm/day
}

double FloweringFraction(int n, int LflowLen) {
    if (n <= 0 || LflowLen <= 0) return 0.0;
    const double x = 100.0 * n / LflowLen;
    if (x > 100.0) return 1.0;
    // The power curve dips below zero close to the start (at x = 0.5 it gives about -0.0007), so
    // it is cut off at 0. Halfway through the period, at x = 50, the density is about 0.0133 per
    // %.
    return std::max(0.00558 * std::pow(x, 0.63) - 0.000969 * x - 0.00383, 0.0);
}

double FloweringFractionOfPeriodDay(int n, int LflowLen) {
    if (LflowLen <= 1) return 1.0;
    const double F1 = FloweringFraction(n, LflowLen);
    const double F0 = FloweringFraction(n - 1, LflowLen);
    if (std::abs(F1 - F0) < 1e-7) return 0.0;
    // Trapezium rule: the mean density at both ends of the day times the width of a day in %. For
    // day 5 of 10 this is about (0.0133 + 0.0144) / 2 * 10 = 0.14 of the flowers.
    return (F1 + F0) / 2.0 * 100.0 / LflowLen;
}

void TrialStorageBiomass(const TrialSeasonInput& season, StoragePeriod period, double& Produced,
                         double& Stored) {
    const TrialSeasonInput& in = season;
    const int n = period.Days;
    const int P = period.Percent;
    const CycleTemperatures temperatures = CycleTemperaturesOf(in, in.L1234);
    Produced = 0.0;
    Stored = 0.0;
    // First day of storage: a cycle of 200 days with n = 30 gives day 171. With n <= 0 it lies
    // past the end of the cycle, so the division by n below is not reached.
    const int i0 = in.L1234 - n + 1;
    TrialCanopyClock clock(in);
    const CanopyDecline noStress{.L12SF = in.L12, .GDDL12SF = in.GDDL12, .r = in.r};
    double Cmax = 0.0;
    for (int i = 1; i <= in.L1234; ++i) {
        const double GD = DailyGrowingDegrees(ProgramSettings.GDDMethod, in.Tbase, in.Tupper,
                                              temperatures.Tmin[i - 1], temperatures.Tmax[i - 1]);
        clock.Advance(i, GD);
        const int d = clock.Day();
        double CC = 0.0;
        if (clock.StartsToday())
            CC = in.CCo;
        else if (clock.Started())
            CC = CanopyCoverWithDecline(in, noStress, d, 0, clock.CurveGDD());
        Cmax = std::max(Cmax, CC);

        double Tr = 0.0;
        if (CC > 0.0001) {
            Tr = DeterminePotentialET(in, in,
                                      {.CropAge = d,
                                       .CC = CC,
                                       .CCxAdjusted = in.CCx,
                                       .CCxReached = Cmax,
                                       .ETo = TrialETo,
                                       .CO2 = in.CO2,
                                       .GDDayi = GD},
                                      0)
                     .Trx;
        }
        if (i >= i0) {
            const double biomass = Tr / TrialETo * in.WP;
            // Rises from 1 / n on the first storage day to 1 on the last.
            const double x = static_cast<double>(i - i0 + 1) / n;
            Produced += biomass;
            Stored += (1.0 - StressCoefficient(x, 0.0, 1.0, -5.0)) * biomass * P * 0.01;
        }
    }
}

PollinationResult TrialPollinationHI(const PollinationPeriod& period, const PollinationCrop& crop) {
    const int FirstDay = period.FirstDay, Days = period.Days;
    const double TminDefault = period.TminDefault, TmaxDefault = period.TmaxDefault;
    const int HIo = crop.HIo, Tcold = crop.Tcold, Theat = crop.Theat, FruitExcess = crop.FruitExcess;
    PollinationResult result;
    double& HI = result.HI;
    bool& ColdStress = result.ColdStress;
    bool& HeatStress = result.HeatStress;
    // Days after those of the cycle held (the simulation period ends before the crop matures) take the
    // default temperatures.
    const CycleTemperatures cycle =
        CycleTemperaturesOf({.TminDefault = TminDefault, .TmaxDefault = TmaxDefault, .Cycle = period.Cycle},
                            std::max(FirstDay - 1, 0) + std::max(Days, 0));
    // FirstDay = 60 with Days = 10 asks for 69 temperatures and reads indices 59 to 68; a FirstDay
    // below 1 counts as day 1.
    const size_t first = static_cast<size_t>(std::max(FirstDay - 1, 0));
    HI = 0.0;
    ColdStress = false;
    HeatStress = false;
    for (int d = 1; d <= Days; ++d) {
        const double Tmin = cycle.Tmin[first + static_cast<size_t>(d - 1)];
        const double Tmax = cycle.Tmax[first + static_cast<size_t>(d - 1)];
        const double F = FloweringFractionOfPeriodDay(d, Days);
        const double Kcold = TemperatureStressCoefficient(Tcold - 5.0, Tcold, Tmin);
        const double Kheat = TemperatureStressCoefficient(Theat + 5.0, Theat, Tmax);
        // Rounding to four decimals keeps a coefficient such as 0.99996 from being reported as
        // stress.
        if (rt::Round(10000.0 * Kcold) < 10000) ColdStress = true;
        if (rt::Round(10000.0 * Kheat) < 10000) HeatStress = true;
        const double K = std::min({1.0, Kcold, Kheat});
        // With HIo = 50, F = 0.14, K = 1 and an excess factor of 1.5 the day adds 10.5. Excess
        // fruits can so make up for days lost to stress, but HI does not pass HIo.
        HI = std::min(HI + FruitExcessFactor(FruitExcess) * K * F * HIo, static_cast<double>(HIo));
    }
    return result;
}
