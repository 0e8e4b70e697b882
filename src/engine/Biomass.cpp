#include "engine/Biomass.h"

#include <algorithm>
#include <cmath>

#include "core/CropResponse.h"
#include "core/Fertility.h"
#include "core/FieldCanopy.h"
#include "core/RootZone.h"
#include "core/TempProcessing.h"
#include "core/TrialSeason.h"
#include "core/TrialSeasonBiomass.h"
#include "engine/Canopy.h"
#include "runtime/Numbers.h"

namespace {

constexpr long long ReferenceCO2x100 = 36941; // 369.41 ppm

int RoundInt(double x) {
    return static_cast<int>(rt::Round(x));
}

bool YieldFromFlowersOrTubers(int kind) {
    return kind == CropKindFruitGrain || kind == CropKindRootTuber;
}

// Days of the harvest-index build-up, 0 when there is none.
int HIBuildUpDays(int HIo, double dHIdt) {
    if (dHIdt > 99.0 || dHIdt <= 0.0) return 0;
    return RoundInt(HIo / dHIdt);
}

// Days over which the water productivity of yield formation sets in. A build-up within one day
// (dHIdt > 99) has no build-up for the harvest index but still a yield formation, so its WP is reduced
// as the reference biomass reduces it.
int YieldFormationDays(int HIo, double dHIdt) {
    return dHIdt > 0.0 ? RoundInt(HIo / dHIdt) : 0;
}

// Relative depletion of the root zone (or of the top soil when it decides), 0 for a zone without
// available water.
double RelativeDepletion() {
    SumRootZoneWater(Simulation.TopSoilDecides, RootingDepth);
    const rep_RootZoneWater& w = RootZoneWater;
    const double FC = Simulation.TopSoilDecides ? w.WrTopFC : w.WrFC;
    const double WP = Simulation.TopSoilDecides ? w.WrTopWP : w.WrWP;
    const double Wr = Simulation.TopSoilDecides ? w.WrTop : w.Wr;
    return (FC - WP > 0.0) ? (FC - Wr) / (FC - WP) : 0.0;
}

// A fertility calibration whose fit failed leaves -9 for its three coefficients.
bool FertilityFitFailed(const rep_BiomassRunState& run) {
    return std::all_of(run.FertilityStressCoefficients.begin(), run.FertilityStressCoefficients.end(),
                       [](double c) { return rt::Round(c) == -9; });
}

// The biomass ratio under the field's fertility stress; a failed calibration means no known response.
double FertilityRatio(const rep_BiomassRunState& run) {
    return FertilityFitFailed(run) ? 1.0 : run.FertilityBiomassRatio;
}

int FertilityStressOfDay(int DayNr, const rep_BiomassRunState& run, const rep_SeasonTotals& Totals) {
    const int fieldStress = FieldManagement.FertilityStress;
    if (fieldStress <= 0 || !Crop.FertilityResponseOn || FertilityFitFailed(run)) return 0;
    const double reference = Totals[SeasonSum::ReferenceBiomass];
    if (reference <= 0.001) return fieldStress;
    const double RB =
        100.0 * (2.0 * run.FertilityBiomassRatio - Totals[SeasonSum::BiomassWithoutWeeds] / reference);
    int stress;
    if (RB >= 100.0) {
        stress = 0;
    } else if (RB <= 0.0) {
        stress = 80;
    } else {
        const auto& c = run.FertilityStressCoefficients;
        stress = RoundInt(c[1] * RB + c[0] + c[2] * RB * RB);
        if (stress < 0) stress = fieldStress;
        if (stress > 80) stress = 80;
    }
    stress = std::min(stress, fieldStress);
    if (Crop.CropKind == CropKindFruitGrain && Crop.FloweringDeterminancy) {
        const int midFlowering = Simulation.DevelopmentDelay + Crop.FirstCropDay + Crop.DaysToFloweringStart +
                                 RoundInt(Crop.FloweringDays / 2.0);
        if (DayNr > midFlowering) stress = std::min(std::max(stress, run.PrevFertilityStress), fieldStress);
    }
    return stress;
}

} // namespace

double FloweringFractionOfDay(int DayNr) {
    const int n = DayNr - (Simulation.DevelopmentDelay + Crop.FirstCropDay + Crop.DaysToFloweringStart);
    return FloweringFractionOfPeriodDay(n, Crop.FloweringDays);
}

void ComputeReferenceBiomass(int CanopyDay, double& ReferenceCCxReached, double& ReferenceBiomass,
                             double CanopyGDD, double CO2, double DayGDD) {
    const rep_Crop& c = Crop;
    const int delay = Simulation.DevelopmentDelay;
    const CanopyCycle cycle = CanopyCycleOf(c);
    double CCref = CanopyCoverNoWaterStress(cycle, CanopyDay + delay + 1, delay, CanopyGDD);
    CCref = std::max(CCref, 0.0);
    ReferenceCCxReached = std::max(ReferenceCCxReached, CCref);

    int time = CanopyDay;
    if (!c.CalendarDaysMode)
        time = DaysToAccumulateGDD(RoundInt(CanopyGDD), c.FirstCropDay, c.Tbase, c.Tupper,
                                   ProgramSettings.DefaultTmin, ProgramSettings.DefaultTmax) +
               delay;

    const double TrRef = DeterminePotentialET(cycle, CropTranspirationOf(c),
                                              {.CropAge = time,
                                               .CC = CCref,
                                               .CCxAdjusted = ReferenceCCxReached,
                                               .CCxReached = ReferenceCCxReached,
                                               .ETo = DayETo,
                                               .CO2 = CO2,
                                               .GDDayi = DayGDD},
                                              delay)
                             .Trx;

    double WPref = c.WPStar / 100.0;
    if (YieldFromFlowersOrTubers(c.CropKind) && c.WPYieldFormation < 100 && c.HIDailyIncrease > 0.0 &&
        CanopyDay >= c.DaysToFloweringStart) {
        const int tmax = RoundInt(c.HIo / c.HIDailyIncrease);
        const int t = CanopyDay - c.DaysToFloweringStart;
        const double f = (tmax > 0 && t < tmax / 3.0) ? t / (tmax / 3.0) : 1.0;
        WPref *= 1.0 - (1.0 - c.WPYieldFormation / 100.0) * f;
    }
    if (rt::Round(100.0 * CO2) != ReferenceCO2x100)
        WPref *= CO2WaterProductivityFactor(c.CO2SinkStrength, CO2, c.WPStar);
    if (DayETo > 0.0) ReferenceBiomass += WPref * TrRef / DayETo;
}

namespace {

// The day on which yield formation starts: flowering, or the start of tuber formation.
int StartOfYieldFormation() {
    return Simulation.DevelopmentDelay + Crop.FirstCropDay + Crop.DaysToFloweringStart;
}

// Step 2: the harvest index of the day, and how far the lag phase of its build-up has come (%). A leafy or
// forage crop regrowing has its whole HI from the start.
double HarvestIndexOfDay(const BiomassDay& day, int& percentLagPhase) {
    const rep_Crop& c = Crop;
    const int kind = c.CropKind;
    if ((kind == CropKindLeafy || kind == CropKindForage) && c.PlantingMethod == PlantingRegrowth)
        return c.HIo;
    return HIBuildUpOnDay(day.DayNr - c.FirstCropDay, Simulation.DevelopmentDelay, c.DaysToFloweringStart,
                          c.HIo, Simulation.ReachableHI, percentLagPhase, c.PlantingMethod,
                          ProgramSettings.CCThresholdHI, c.CCxReached, day.CC, c.HIDailyIncrease);
}

// Step 3: the water productivity of a day with ETo, lowered while the yield forms, and the effect of CO2.
void AdjustWPForYieldFormationAndCO2(const BiomassDay& day, const rep_BiomassRunState& run,
                                     int percentLagPhase, double& DayWP) {
    const rep_Crop& c = Crop;
    const int tmax = YieldFormationDays(c.HIo, c.HIDailyIncrease);
    if (YieldFromFlowersOrTubers(c.CropKind) && run.DayHI > 0.0 && tmax > 0) {
        double f;
        if (c.FloweringDeterminancy) {
            f = percentLagPhase / 100.0;
        } else {
            const int t = day.DayNr - StartOfYieldFormation();
            f = (t < tmax / 3.0) ? t / (tmax / 3.0) : 1.0;
        }
        DayWP *= 1.0 - (1.0 - c.WPYieldFormation / 100.0) * f;
    }
    if (rt::Round(100.0 * day.CO2) != ReferenceCO2x100)
        DayWP *= CO2WaterProductivityFactor(c.CO2SinkStrength, day.CO2, c.WPStar);
}

// Step 4: soil fertility on WP. The reduction grows with the season's transpiration up to the reference of
// the stressed field, as in the trial seasons the stress is calibrated on; the day that passes the reference
// has the full reduction, not more. Without any reference transpiration (a fully stressed field) that
// reference is reached from the start.
void AdjustWPForFertility(const BiomassDay& day, rep_BiomassRunState& run, double& DayWP) {
    const int WPReduction = Simulation.FertilityEffects.WPReduction;
    if (WPReduction > 0) {
        const double reference = run.ReferenceSumKcTrSF;
        if (reference <= 0.0 || run.SumTrRelative / reference >= 1.0) {
            DayWP *= 1.0 - WPReduction / 100.0;
        } else {
            run.SumTrRelative += day.Tr / day.ETo;
            if (run.SumTrRelative > 0.0)
                DayWP *= FertilityWPFactor(WPReduction, run.SumTrRelative, reference);
        }
    } else {
        run.SumTrRelative += day.Tr / day.ETo;
    }
}

// Step 5: weeds take their share of the transpiration; returns the crop's own.
double TranspirationLeftByWeeds(const BiomassDay& day, rep_BiomassRunState& run) {
    const rep_Crop& c = Crop;
    const double CC = day.CC;
    if (!(Simulation.RunWeedCover > 0 && rt::Round(10000.0 * CC) > 0)) {
        run.WeedRelativeCover = 0.0;
        run.DayCCw = CC;
        return day.Tr;
    }
    if (FieldManagement.WeedCoverChange != 0) {
        const double fST =
            (c.CropKind == CropKindForage)
                ? SelfThinningCCxFactor(Simulation.CultivationYear, c.SelfThinningYears, c.SelfThinningShape)
                : 1.0;
        run.WeedRelativeCover = WeedCoverOnDay({.W = Simulation.RunWeedCover,
                                                .Change = FieldManagement.WeedCoverChange,
                                                .R = FieldManagement.WeedReplacement},
                                               {.CalendarDays = c.CalendarDaysMode,
                                                .L12SF = c.DaysToCCxFertility,
                                                .L123 = c.DaysToSenescenceStart,
                                                .GDDL12SF = c.GDDToCCxFertility,
                                                .GDDL123 = c.GDDToSenescenceStart},
                                               day.CanopyDay, day.CanopyGDD, fST);
    } else {
        run.WeedRelativeCover = Simulation.RunWeedCover;
    }
    run.WeedRelativeCover = WeedCoverWithinCropCCx(run.WeedRelativeCover, CC, c.CCx);
    run.DayCCw = CC * (1.0 - run.WeedRelativeCover / 100.0);
    return CropShareOfTranspiration(CC, run.DayCCw, run.CanopyWeedFactor) * day.Tr;
}

// Step 6: assimilates moved between the roots and the shoots of a forage crop.
void MoveAssimilates(double ETo, double DayWP, rep_BiomassRunState& run) {
    if (run.MobilisingAssimilates) {
        run.DayBin = run.AssimilateTransferFraction * DayWP * DayTrW / ETo;
        run.DayBin = std::max(std::min(run.DayBin, run.SeasonBin - run.SeasonBinSoFar), 0.0);
        run.SeasonBinSoFar += run.DayBin;
        if (rt::Round(1000.0 * run.SeasonBinSoFar) >= rt::Round(1000.0 * run.SeasonBin))
            run.MobilisingAssimilates = false;
    }
    if (run.StoringAssimilates) {
        run.DayBout = run.AssimilateTransferFraction * DayWP * DayTrW / ETo;
        Simulation.Storage.StoredBiomass += run.DayBout;
    }
}

// Step 11: water stress before flowering changes the HI, decided once, on the first day of yield formation.
void HIFactorOfPreFloweringStress(const BiomassDay& day, rep_BiomassRunState& run, double biomass,
                                  double potentialBiomass) {
    const rep_Crop& c = Crop;
    if (potentialBiomass < 0.0001) {
        run.PreFloweringHIFactor = 1.0;
    } else {
        const double ratio = std::min(biomass / potentialBiomass, 1.0);
        run.PreFloweringHIFactor = HIFactorBeforeFlowering(c.HIIncreaseBeforeFlowering, ratio,
                                                           HIIncreaseRange(c.HIIncreaseBeforeFlowering));
    }
    if (day.CC <= 0.01) run.PreFloweringHIFactor = (c.CCxReached > 0.0 && day.CC < c.CCxReached) ? 0.0 : 1.0;
}

// Step 13: the flowers pollinated today under water, cold and heat stress raise the HI the crop can reach.
void PollinateFlowers(const BiomassDay& day, rep_BiomassRunState& run, double Dr) {
    const rep_Crop& c = Crop;
    if (c.CropKind != CropKindFruitGrain) {
        run.PollinationHI = c.HIo;
        return;
    }
    // A flowering of 0 days is one day of flowering, as short as a flowering can be: its flowers open
    // on the first day of yield formation.
    const int floweringDays = std::max(c.FloweringDays, 1);
    if (day.DayNr <= StartOfYieldFormation() + floweringDays &&
        100.0 * day.CC > ProgramSettings.CCThresholdHI) {
        const double F = FloweringFractionOfDay(day.DayNr);
        const double Kspol = PollinationWaterStressCoefficient(Dr, c.PPollinationUpper);
        const double Kscold =
            TemperatureStressCoefficient(c.PollinationColdLimit - 5.0, c.PollinationColdLimit, day.Tmin);
        const double Ksheat =
            TemperatureStressCoefficient(c.PollinationHeatLimit + 5.0, c.PollinationHeatLimit, day.Tmax);
        const double Ks = std::min({Kspol, Kscold, Ksheat});
        run.PollinationHI =
            std::min(run.PollinationHI + FruitExcessFactor(c.PotentialFruitExcess) * Ks * F * c.HIo,
                     static_cast<double>(c.HIo));
    }
}

// Steps 14 to 17: water stress during yield formation. Restricted vegetative growth raises the HI, stomatal
// closure lowers it.
void HIFactorOfYieldFormation(const BiomassDay& day, rep_BiomassRunState& run, double Dr, int tYield) {
    const rep_Crop& c = Crop;
    const double CC = day.CC;
    const double ETo = day.ETo;
    const int tHI = HIBuildUpDays(c.HIo, c.HIDailyIncrease);
    const int t = day.DayNr - StartOfYieldFormation();
    const double a = c.HIRestrictedGrowthCoeff;
    const double b = c.HIStomatalClosureCoeff;
    // A coefficient of 0 would divide by zero; it is taken as "no effect", as -9 is.
    const bool aApplies = rt::Round(a) != -9 && a != 0.0;
    const bool bApplies = rt::Round(b) != -9 && b != 0.0;

    if (run.PreFloweringHIFactor > 0.99 && t <= tYield && tYield > 0 && aApplies && CC > 0.001) {
        double pUpper, pLower;
        AdjustExpansionThresholdsForETo(ETo, pUpper, pLower);
        const double Ksexp = StressCoefficient(Dr, pUpper, pLower, c.ExpansionStressShape);
        run.SumVegetativeGrowthFactor += LeafExpansionHIMultiplier(Ksexp, a) / tYield;
        run.VegetativeGrowthFactor = run.SumVegetativeGrowthFactor * tYield / t;
    }
    if (run.PreFloweringHIFactor > 0.99 && t <= tHI && tHI > 0 && bApplies && CC > 0.001) {
        const double Kssto = StressCoefficient(Dr, AdjustThresholdForETo(ETo), 1.0, c.StomataStressShape);
        run.SumStomatalClosureFactor += StomatalClosureHIMultiplier(Kssto, b) / tHI;
        run.StomatalClosureFactor = run.SumStomatalClosureFactor * tHI / t;
    }

    run.YieldFormationHIFactor =
        CombineHIAdjustments(tYield, tHI, a, b, run.VegetativeGrowthFactor, run.StomatalClosureFactor);
}

// Steps 11 to 19: the yield of a fruit, grain, root or tuber crop, the biomass times the HI the day's
// build-up, the pollination and the stresses before and during yield formation allow.
void YieldOfFlowersOrTubers(const BiomassDay& day, rep_BiomassRunState& run, const rep_SeasonTotals& Totals,
                            double& dryYield) {
    const rep_Crop& c = Crop;
    const double biomass = Totals[SeasonSum::Biomass];
    const int tYield = (c.FloweringDeterminancy) ? RoundInt(c.FloweringDays / 2.0)
                                                 : c.DaysToSenescenceStart - c.DaysToFloweringStart;
    if (run.PreFloweringHIFactor < -0.1)
        HIFactorOfPreFloweringStress(day, run, biomass, Totals[SeasonSum::PotentialBiomass]);
    const double Dr = RelativeDepletion();
    PollinateFlowers(day, run, Dr);
    HIFactorOfYieldFormation(day, run, Dr, tYield);
    const double HIadj =
        std::min(run.PreFloweringHIFactor * run.YieldFormationHIFactor, 1.0 + c.HIAllowableIncrease / 100.0);
    dryYield = biomass * HarvestIndexOfYield(HIadj * std::min(run.DayHI, run.PollinationHI)) / 100.0;
}

// Steps 20 and 21: soil fertility stress for the following days.
void FertilityStressForNextDays(int DayNr, rep_BiomassRunState& run, const rep_SeasonTotals& Totals) {
    const int stress = FertilityStressOfDay(DayNr, run, Totals);
    run.DayFertilityStress = stress;
    run.PrevFertilityStress = stress;
    run.ReferenceSumKcTrSF = run.ReferenceSumKcTr * (1.0 - stress / 100.0);
}

} // namespace

void ComputeBiomassAndYield(const BiomassDay& day, rep_BiomassRunState& run, rep_SeasonTotals& Totals,
                            double& BinSoFar, double& DayWP) {
    const double ETo = day.ETo;
    const rep_Crop& c = Crop;
    double& biomass = Totals[SeasonSum::Biomass];
    double& referenceBiomass = Totals[SeasonSum::ReferenceBiomass];
    double& biomassWithoutWeeds = Totals[SeasonSum::BiomassWithoutWeeds];
    const int kind = c.CropKind;

    BinSoFar = -9.0;
    int percentLagPhase = 0;
    run.DayHI = HarvestIndexOfDay(day, percentLagPhase);

    DayWP = c.WPStar / 100.0;
    // The weeds take their share of the day's transpiration whatever the day's ETo: a day without ETo
    // makes no biomass, but its transpiration among the weeds is that of the day, not of the day before.
    DayTrW = TranspirationLeftByWeeds(day, run);
    if (ETo > 0.0) {
        AdjustWPForYieldFormationAndCO2(day, run, percentLagPhase, DayWP);
        AdjustWPForFertility(day, run, DayWP);
        biomass += DayTrW / ETo * DayWP;
        MoveAssimilates(ETo, DayWP, run);
        if (kind == CropKindForage) BinSoFar = run.SeasonBinSoFar;

        // Steps 7 to 9.
        biomass += run.DayBin - run.DayBout;
        biomassWithoutWeeds += day.Tr / ETo * DayWP + run.DayBin - run.DayBout;
        referenceBiomass += run.DayBin - run.DayBout;
    }
    // Step 10.
    Totals[SeasonSum::PotentialBiomass] = FertilityRatio(run) * referenceBiomass;

    if (YieldFromFlowersOrTubers(kind)) {
        if (day.DayNr > StartOfYieldFormation())
            YieldOfFlowersOrTubers(day, run, Totals, Totals[SeasonSum::Yield]);
    } else if (day.DayNr >= StartOfYieldFormation() && rt::Round(100.0 * ETo) > 0) {
        // Leafy vegetables and forage: the harvestable part of each day's growth.
        Totals[SeasonSum::Yield] +=
            (DayTrW / ETo * DayWP + run.DayBin - run.DayBout) * HarvestIndexOfYield(run.DayHI) / 100.0;
    }

    FertilityStressForNextDays(day.DayNr, run, Totals);
}

void StartHarvestIndexOfRun(rep_BiomassRunState& run) {
    const rep_Crop& c = Crop;
    const int day1 = c.FirstCropDay;
    Simulation.ReachableHI = c.HIo;
    double f1 = 0.0;
    double f2 = 0.0;
    const int flowering = Simulation.DevelopmentDelay + day1 + c.DaysToFloweringStart;
    if (flowering < Simulation.FirstSimDay) {
        const int L1 = c.FloweringDeterminancy ? static_cast<int>(rt::Round(c.FloweringDays / 2.0))
                                               : c.DaysToSenescenceStart - c.DaysToFloweringStart;
        f1 = (flowering + L1 >= Simulation.FirstSimDay && L1 >= 1)
                 ? std::min(1.0, static_cast<double>(Simulation.FirstSimDay - flowering) / L1)
                 : 1.0;
        // A crop without a daily increase of its HI (-9) has no build-up to be part-way through.
        const int L2 = HIBuildUpDays(c.HIo, c.HIDailyIncrease);
        f2 = (flowering + L2 >= Simulation.FirstSimDay && L2 >= 1)
                 ? std::min(1.0, static_cast<double>(Simulation.FirstSimDay - flowering) / L2)
                 : 1.0;
    }
    run.PreFloweringHIFactor = -9.0;
    run.SumVegetativeGrowthFactor = f1;
    run.SumStomatalClosureFactor = f2;
    run.VegetativeGrowthFactor = 1.0;
    run.StomatalClosureFactor = 1.0;
    run.YieldFormationHIFactor = 1.0;
    run.DayHI = -9.0;
    run.PollinationHI = 0.0;
}

void StartFertilityStressOfRun(rep_BiomassRunState& run) {
    rep_Crop& c = Crop;
    const int S = FieldManagement.FertilityStress;
    FertilityStressEffects(c, S, Simulation.FertilityEffects);
    c.DaysToCCxFertility =
        FullCanopyDaysFertilityStress(CanopyClosureInDays(c), S, Simulation.FertilityEffects);
    run.DayFertilityStress = S;
    run.PrevFertilityStress = S;
    if (!c.CalendarDaysMode)
        c.GDDToCCxFertility =
            S != 0 ? GDDToCCxUnderStress(c, ProgramSettings.DefaultTmin, ProgramSettings.DefaultTmax)
                   : c.GDDToCCx;
}
