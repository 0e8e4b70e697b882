// Soil evaporation: water standing on the surface first, then stage 1 (full demand while readily
// evaporable water is left) and stage 2 (falling rate from an evaporating layer that deepens as the soil
// dries, drawing salt up into the top compartment).
#include "engine/Evaporation.h"

#include "core/Compartments.h"
#include "core/CropResponse.h"
#include "engine/CompartmentWater.h"
#include "engine/SaltMovement.h"
#include "engine/Simul.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>

using namespace simul;

namespace {

constexpr double ResetLayerDepth = 0.15; // m

bool InSeason(int dayNr) {
    return dayNr >= Crop.FirstCropDay && dayNr < Crop.FirstCropDay + Crop.DaysToMaturity;
}

int WettedPercent(int dayNr) {
    return InSeason(dayNr) ? ProgramSettings.WettedSurfaceSeason : ProgramSettings.WettedSurfaceOffSeason;
}

// Share of a compartment, whose bottom lies at `bottom`, inside a layer of depth Z whose upper part down
// to `reached` is already counted.
double ShareInside(const rep_Compartment& c, double reached, double bottom, double Z) {
    if (bottom > Z && c.Thickness > 0.0) return (Z - reached) / c.Thickness;
    return 1.0;
}

} // namespace

double WaterInTopLayer(int kind, double Z) {
    double water = 0.0;
    double reached = 0.0;
    double bottom = 0.0;
    for (int i = 0; i < NrCompartments && std::abs(Z - reached) > 0.0001; ++i) {
        const rep_Compartment& c = SoilCompartments[i];
        bottom += c.Thickness;
        const double s = ShareInside(c, reached, bottom, Z);
        const rep_SoilHorizon& hz = HorizonOf(c);
        const double g = FineEarthShare(hz);
        switch (kind) {
        case LayerAtSaturation:
            water += s * 10.0 * hz.SAT * c.Thickness * g;
            break;
        case LayerAtFieldCapacity:
            water += s * 10.0 * hz.FC * c.Thickness * g;
            break;
        case LayerAtWiltingPoint:
            water += s * 10.0 * hz.WP * c.Thickness * g;
            break;
        default:
            water += s * 1000.0 * c.WaterContent * c.Thickness * g;
        }
        reached += s * c.Thickness;
    }
    return water;
}

void InitialiseEvaporationLayer() {
    Simulation.EvapLayerDepth = ResetLayerDepth;
    const double Wsat = WaterInTopLayer(LayerAtSaturation, ResetLayerDepth);
    const double Wfc = WaterInTopLayer(LayerAtFieldCapacity, ResetLayerDepth);
    const double Wact = WaterInTopLayer(LayerActual, ResetLayerDepth);
    const double stage2Top = Wfc - SoilProfile.REW;
    int startWC = 0;
    if (Wact - stage2Top > 0.0) {
        // A layer without room above the start of stage 2 counts as fully wet.
        startWC = Wsat - stage2Top > 0.0
                      ? static_cast<int>(rt::Round(100.0 * (Wact - stage2Top) / (Wsat - stage2Top)))
                      : 100;
    }
    Simulation.StageTwoStartWC = std::max(startWC, 0);
}

void PrepareStage1Evaporation() {
    if (SurfaceWater > 1e-7)
        Simulation.SurfaceREWLeft = SoilProfile.REW;
    else
        Simulation.SurfaceREWLeft = std::min<double>(DayRain + DayIrrigation - DayRunoff, SoilProfile.REW);
    Simulation.StageTwoStartWC = -9;
    Simulation.EvapLayerDepth = ResetLayerDepth;
}

void ReduceEvaporationDemand(int dayNr, double& Ex, double& REWLeft, double Ep) {
    // Mulches.
    if (SurfaceWater <= 1e-6) {
        const rep_FieldManagement& fm = FieldManagement;
        if (dayNr < Crop.FirstCropDay)
            Ex = Ep * (1.0 - fm.OffSeasonMulchEffect / 100.0 * fm.MulchCoverBefore / 100.0);
        else if (InSeason(dayNr))
            Ex = Ep * (1.0 - fm.MulchEffect / 100.0 * fm.MulchCoverSeason / 100.0);
        else
            Ex = Ep * (1.0 - fm.OffSeasonMulchEffect / 100.0 * fm.MulchCoverAfter / 100.0);
    } else {
        Ex = Ep;
    }

    // Surface wetted only in part by irrigation.
    const int wetted = WettedPercent(dayNr);
    if (DayIrrigation > 0.0 && wetted < 100) EvapSurfaceFlag = false;
    if (DayRain > 1.0 || SurfaceWater > 0.0) EvapSurfaceFlag = true;
    if (InSeason(dayNr) && IrrigationMode == IrrigationNetRequirement) EvapSurfaceFlag = true;
    if (!EvapSurfaceFlag) {
        const double w = wetted / 100.0;
        REWLeft = REWLeft * w;
        // DayE still holds yesterday's evaporation here.
        const double Ew = std::max(w * Ep, DayE);
        Ex = std::min(Ex, Ew);
    }
}

void EvaporateSurfaceWater() {
    if (SurfaceWater > DayEx) {
        const double salt = 0.64 * SurfaceWater * SurfaceWaterEC; // stays behind in the water
        DayE = DayEx;
        SurfaceWater -= DayE;
        SurfaceWaterEC = salt / (0.64 * SurfaceWater);
    } else {
        // Evaporation takes the water, not its salt: what the pond held stays in the top compartment.
        rep_Compartment& top = SoilCompartments[0];
        const double salt = 0.64 * SurfaceWater * SurfaceWaterEC; // g/m2
        AddSaltToCell(top, std::max(CountActiveSaltCells(top), 1), salt);
        SaltLeftByPond += salt / 100.0;
        DayE = SurfaceWater;
        SurfaceWater = 0.0;
        Simulation.SurfaceREWLeft = SoilProfile.REW;
        Simulation.EvapLayerDepth = ResetLayerDepth;
        if (Simulation.SurfaceREWLeft < 0.0001)
            InitialiseEvaporationLayer();
        else
            Simulation.StageTwoStartWC = -9;
    }
}

void ExtractSoilEvaporation(bool stage1, double Z, double amount) {
    double extracted = 0.0;
    double reached = 0.0;
    double bottom = 0.0;
    for (int i = 0; i < NrCompartments; ++i) {
        rep_Compartment& c = SoilCompartments[i];
        bottom += c.Thickness;
        const double s = ShareInside(c, reached, bottom, Z);
        const double perTheta = MmPerTheta(c);
        const double water = c.WaterContent * perTheta;
        const double airDry = 10.0 * HorizonOf(c).WP / 2.0 * c.Thickness * FineEarthShare(HorizonOf(c));
        const double available = s * (water - airDry);
        const double need = amount - extracted;
        if (available > 0.0 && need > 0.0 && perTheta > 0.0) {
            const double given = std::min(available, need);
            DayE += given;
            extracted += given;
            c.WaterContent = (water - given) / perTheta;
        }
        reached += s * c.Thickness;
        if (need < 1e-7 || reached >= 0.999999 * Z) break;
    }
    if (stage1) {
        Simulation.SurfaceREWLeft -= extracted;
        if (std::abs(amount - extracted) > 0.0001) Simulation.SurfaceREWLeft = 0.0;
    }
}

void EvaporateStage1() {
    const double need = DayEx - DayE;
    // The whole profile may give water in stage 1, the top first.
    ExtractSoilEvaporation(true, 15.0, std::min(need, Simulation.SurfaceREWLeft));
    if (Simulation.SurfaceREWLeft < 1e-7) InitialiseEvaporationLayer();
}

void Stage2WaterBounds(double& upper, double& lower, double percentage) {
    const double Z = Simulation.EvapLayerDepth;
    const double Wsat = WaterInTopLayer(LayerAtSaturation, Z);
    const double Wfc = WaterInTopLayer(LayerAtFieldCapacity, Z);
    const double Wwp = WaterInTopLayer(LayerAtWiltingPoint, Z);
    const double stage2Top = Wfc - SoilProfile.REW;
    upper = stage2Top + (Wsat - stage2Top) * percentage / 100.0;
    lower = Wwp / 2.0;
}

double SaltUpwardFraction(double theta) {
    const rep_SoilHorizon& top = Horizon(1);
    const double airDry = top.WP / 2.0; // vol %
    if (theta <= top.WP / 200.0 || top.SAT - airDry <= 0.0) return 0.0;
    const double r = (100.0 * theta - airDry) / (top.SAT - airDry);
    return (r / 10.0) * std::pow(10.0, r);
}

void EvaporateStage2() {
    // Water content and active salt cells before evaporation of the compartments below the first one.
    std::array<double, MaxCompartments> keptTheta{};
    std::array<int, MaxCompartments> keptCells{};
    double Zkept = SoilCompartments[0].Thickness;
    {
        int i = 0;
        // The setting in cm is compared with a depth in m: in practice every compartment is kept.
        while (Zkept < ProgramSettings.EvapDepth && i + 1 < NrCompartments) {
            ++i;
            keptTheta[i] = SoilCompartments[i].WaterContent;
            keptCells[i] = CountActiveSaltCells(SoilCompartments[i]);
            Zkept += SoilCompartments[i].Thickness;
        }
    }

    // Stage 2 can begin without stage 1 (no readily evaporable water, or none on a surface that irrigation
    // does not wet): its start wetness is then that of the layer now, as when a pond dries on such a soil.
    if (Simulation.StageTwoStartWC < 0) InitialiseEvaporationLayer();
    const double need = DayEx - DayE;
    const double EvapZmax = ProgramSettings.EvapDepth; // cm
    double upper = 0.0, lower = 0.0;
    Stage2WaterBounds(upper, lower, Simulation.StageTwoStartWC);
    auto relativeWater = [&] {
        const double Wact = WaterInTopLayer(LayerActual, Simulation.EvapLayerDepth);
        // Without a range between the bounds nothing evaporates in stage 2.
        return upper - lower > 0.0 ? (Wact - lower) / (upper - lower) : 0.0;
    };
    for (int step = 0; step < 20; ++step) {
        double Wrel = relativeWater();
        if (EvapZmax > 15) {
            while (0.4 * (EvapZmax - 100.0 * Simulation.EvapLayerDepth) / (EvapZmax - 15.0) > Wrel &&
                   Simulation.EvapLayerDepth < EvapZmax / 100.0) {
                Simulation.EvapLayerDepth += 0.001;
                Stage2WaterBounds(upper, lower, Simulation.StageTwoStartWC);
                Wrel = relativeWater();
            }
        }
        const double Kr = EvapReductionCoefficient(Wrel, ProgramSettings.EvapDeclineFactor);
        ExtractSoilEvaporation(false, Simulation.EvapLayerDepth, need / 20.0 * Kr);
    }

    // Salt drawn up with the water into the top compartment.
    const double f = SaltUpwardFraction(SoilCompartments[0].WaterContent);
    if (f <= 0.01) return;
    rep_Compartment& top = SoilCompartments[0];
    const int ntop = std::max(CountActiveSaltCells(top), 1);
    double bottom = SoilCompartments[0].Thickness;
    for (int i = 1; i < NrCompartments; ++i) {
        rep_Compartment& c = SoilCompartments[i];
        bottom += c.Thickness;
        if (rt::Round(100.0 * bottom) > rt::Round(100.0 * Zkept)) break;
        if (rt::Round(100000.0 * c.WaterContent) == rt::Round(100000.0 * keptTheta[i])) break;
        const rep_SoilHorizon& hz = HorizonOf(c);
        const int n = CountActiveSaltCells(c);
        const int last = hz.SaltCellCountPlusOne;
        int k = keptCells[i];
        double keptContent = keptTheta[i];
        while (k >= 1) {
            double moved;
            if (k > n) { // the cell dried out
                moved = f * Dissolved(c, k);
                Dissolved(c, k) -= moved;
                Dissolved(top, ntop) += moved;
                --k;
                keptContent = k * hz.CellVolumeStep;
            } else {
                const double cellBottom = n == last ? hz.CellVolumeLimit : (n - 1) * hz.CellVolumeStep;
                const double span = keptContent - cellBottom;
                moved = span > 0.0 ? f * Dissolved(c, k) * (keptContent - c.WaterContent) / span : 0.0;
                Dissolved(c, k) -= moved;
                Dissolved(top, ntop) += moved;
                break;
            }
        }
    }
}
