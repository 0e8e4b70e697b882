#include "engine/RootUnit.h"

#include "core/CropResponse.h"
#include "core/Global.h"
#include "core/RootExpansion.h"
#include "core/SoilFile.h"
#include "engine/Canopy.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// The compartment holding the root front at depth Zfront: the first whose bottom reaches it, or the last.
int FrontCompartment(double Zfront) {
    double bottom = 0;
    for (int i = 0; i < NrCompartments; ++i) {
        bottom += SoilCompartments[i].Thickness;
        if (bottom >= Zfront) return i;
    }
    return NrCompartments - 1;
}

// Reduction of the deepening by a root front in dry soil.
double DryFrontFactor(double Zfront) {
    double p = Crop.PStomataUpper + (1 - Crop.PStomataUpper) / 2;
    const rep_Compartment& c = SoilCompartments[FrontCompartment(Zfront)];
    const rep_SoilHorizon& h = SoilHorizons[c.HorizonNr - 1];
    double FC = h.FC / 100, WP = h.WP / 100;
    double thetaStar = FC - p * (FC - WP);
    if (c.WaterContent >= thetaStar) return 1.0;
    if (c.WaterContent <= WP || FC - WP <= 0) return 0.0;
    return StressCoefficient((FC - c.WaterContent) / (FC - WP), p, 1.0, Crop.StomataStressShape);
}

} // namespace

double AdjustRootingDepth(const RootExpansion& roots, int day, int delay, const RootingDay& today) {
    const double Zmax = roots.Zmax;
    const auto& [CCprev, CCwithoutWaterStress, Trx, Tr, KsExpansion, KsSenescence, SumGDDPrev, SumGDD,
                 Zprev] = today;
    auto depthOn = [&](int d, double sum) {
        return RootingDepthOnDayResettingRootZone(roots, d, delay, sum);
    };
    if (rt::Round(Zprev) == -9) return depthOn(day, SumGDD);

    // The depth the roots would reach if the profile did not hold them back.
    float savedLimit = SoilProfile.ProfileRootLimit;
    if (SoilProfile.ProfileRootLimit < Zmax) SoilProfile.ProfileRootLimit = static_cast<float>(Zmax);
    double Zfree = depthOn(day, SumGDD);
    SoilProfile.ProfileRootLimit = savedLimit;

    double dZ = depthOn(day, SumGDD) - depthOn(day - 1, SumGDDPrev);

    if (Trx > 0 && Tr < Trx) dZ *= RootDeepeningUnderWaterStress(Tr / Trx, ProgramSettings.RootStressShape);
    if (dZ > 0.001) dZ *= DryFrontFactor(Zprev + dZ);
    if (CCprev <= 0 && CCwithoutWaterStress > 50) dZ = 0;
    if (!Simulation.GerminationDone) dZ = 0;

    double Z = Zprev + dZ;
    // Each day the crop waits for its germination takes back the degree-days of its cycle, which starts
    // again on the day it germinates: the roots the sowing day's degree-days grew go back with them.
    // Roots left deeper than the curve of the new cycle would keep that lead and end below Zmax.
    if (!Simulation.GerminationDone) Z = std::min(Z, depthOn(day, SumGDD));
    if (rt::Round(1000 * Z) < rt::Round(1000 * Zfree)) {
        double Stop = Crop.ExtractionTop, Sbot = Crop.ExtractionBottom;
        // Without extraction at the bottom, or without a root zone, nothing can be raised there.
        double factor = 1.0;
        if (Sbot > 0 && Z > 0) factor = (2 * (Zfree / Z) * (Stop + Sbot) / 2 - Stop) / Sbot;
        double TrxSum = SeasonTotals[SeasonSum::Trx], TrSum = SeasonTotals[SeasonSum::Transpiration];
        if (TrxSum > 0) factor *= TrSum / TrxSum;
        Simulation.RootZoneFactor = static_cast<float>(factor < 1 ? 1.0 : factor);
    } else {
        Simulation.RootZoneFactor = 1.0f;
    }
    return Z;
}

double StartRootingOfRun(int FirstDayNr, double SumGDDBefore) {
    const rep_Crop& c = Crop;
    const int day1 = c.FirstCropDay;
    const int d0 = FirstDayNr - day1;
    double prev = -9.0;
    if (day1 >= FirstDayNr || c.LastCropDay < FirstDayNr) {
        prev = -9.0;
    } else {
        prev = RootingDepthOnDayResettingRootZone(RootExpansionOf(c), d0, Simulation.DevelopmentDelay,
                                                  SumGDDBefore);
    }
    if (Simulation.StartRootingDepth > 0.0 && prev > 0.0 && Simulation.StartRootingDepth <= prev) {
        prev = std::clamp(Simulation.StartRootingDepth, ZminInProfile(c), c.Zmax);
        if (rt::Round(1000.0 * c.Zmax) > rt::Round(1000.0 * SoilProfile.ProfileRootLimit))
            prev = std::min(prev, static_cast<double>(SoilProfile.ProfileRootLimit));
        RootingDepth = prev;
    } else {
        RootingDepth = RootingDepthOnDayResettingRootZone(
            RootExpansionOf(c), d0 + 1, Simulation.DevelopmentDelay, Simulation.SumGDDFromDay1);
    }

    return prev;
}

void DeepenRootsOfDay(int DayNr, const rep_BudgetDay& budget, const rep_CanopyRunState& canopy,
                      double CCxTotal, double SumGDDPrev, double& RootingDepthPrev) {
    const rep_Crop& c = Crop;
    const int day = DayNr;
    const int day1 = c.FirstCropDay;
    // A crop that is over (its canopy died, or its cycle or its cropping period ended) grows no roots: they
    // stay where they are, and the root zone the files show is that of the roots it had.
    if (canopy.NoMoreCrop) return;
    const bool inCycle =
        c.CalendarDaysMode ? day - day1 + 1 < c.DaysToMaturity : c.GDDToMaturity > Simulation.SumGDD;
    const bool periodOver = day - Simulation.DevelopmentDelay > c.LastCropDay;
    if (inCycle && !periodOver) {
        if (day - Simulation.DevelopmentDelay < day1) {
            RootingDepth = 0.0;
        } else {
            const rep_EffectStress& fe = Simulation.FertilityEffects;
            const double unstressed = CanopyCoverNoWaterStress(
                RunCanopyCycle(c, budget), budget.CanopyDay + Simulation.DevelopmentDelay + 1,
                Simulation.DevelopmentDelay, Simulation.SumGDD,
                {.CGCred = fe.CGCReduction, .CCxred = fe.CCxReduction});
            RootingDepth = AdjustRootingDepth(RootExpansionOf(c), day - day1 + 1, Simulation.DevelopmentDelay,
                                              {.CCprev = 100.0 * CanopyCoverPrev / CCxTotal,
                                               .CCwithoutWaterStress = 100.0 * unstressed / CCxTotal,
                                               .Trx = DayTrx,
                                               .Tr = DayTr,
                                               .KsExpansion = canopy.StressLeafExpansion,
                                               .KsSenescence = canopy.StressSenescence,
                                               .SumGDDPrev = SumGDDPrev,
                                               .SumGDD = Simulation.SumGDD,
                                               .Zprev = RootingDepthPrev});
            RootingDepthPrev = RootingDepth;
            if (GroundWaterDepth >= 0 && GroundWaterDepth / 100.0 < RootingDepth && c.AnaerobicPoint > 0)
                RootingDepth = std::max(GroundWaterDepth / 100.0, ZminInProfile(c));
        }
    } else {
        // After the cycle, or after a cropping period that ended before it, the roots stay where they got
        // to; a run that never had roots has none.
        RootingDepth = std::max(0.0, RootingDepthPrev);
    }
}
