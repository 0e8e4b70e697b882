#pragma once
// A small soil profile in the shared state for the budget's tests: horizons with their salt cells,
// compartments with water contents, and the totals that the conservation checks compare.
#include "core/Compartments.h"
#include "core/Global.h"
#include "core/SoilFile.h"
#include "engine/Simul.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace enginetest {

struct HorizonSpec {
    double thickness;   // m
    double SAT, FC, WP; // vol %
    double Ksat;        // mm/day
    double tau;
    double gravel = 0.0; // vol %
};

// A loam and a clay that drains slowly.
inline const HorizonSpec Loam{1.0, 45.0, 30.0, 12.0, 300.0, 0.5};
inline const HorizonSpec Clay{2.0, 50.0, 40.0, 25.0, 20.0, 0.1};

// Shared state with settings that every budget step needs, and no crop, bunds or groundwater.
inline void ResetEngineState() {
    ResetSharedState();
    ProgramSettings.SaltSolubility = 100;
    ProgramSettings.SaltDiffusion = 20;
    ProgramSettings.EvapDepth = 30;
    ProgramSettings.EvapDeclineFactor = 4;
    ProgramSettings.AerationDays = 3;
    ProgramSettings.TopSoilThickness = 10;
    ProgramSettings.CNDepth = 0.3;
    ProgramSettings.InitialAbstraction = 5;
    ProgramSettings.ShowersPerDecade = 2;
    ProgramSettings.CRShapeFactor = 16;
    ProgramSettings.NetIrriDepletion = 50;
    RainRecord.SeriesKind = SeriesDaily;
    FieldManagement = rep_FieldManagement{};
    IrrigationMode = IrrigationRainfed;
    GroundWaterDepth = -9;
    GroundWaterEC = -9.0;
    SoilProfile.REW = 9;
    SoilProfile.CurveNumber = 72;
    DayRain = DayIrrigation = DayRunoff = DayDrainage = DayCapillaryRise = 0.0;
    DayE = DayEx = DayTr = DayTrx = 0.0;
    SurfaceWater = SurfaceWaterEC = 0.0;
    SubmergedDays = 0;
    DayExtraSalt = 0.0;
    DrainageEC = 0.0;
    DaySaltInflow = 0.0;
    RootingDepth = 0.0;
    InfiltratedRain = InfiltratedIrrigation = InfiltratedSurfaceWater = 0.0;
    SurfaceWaterInflowEC = SubDrain = WaterAddedBelowTable = SaltAddedBelowTable = 0.0;
    GroundwaterInProfile = false;
}

inline void SetHorizons(const std::vector<HorizonSpec>& specs) {
    SoilProfile.HorizonCount = static_cast<int>(specs.size());
    for (size_t h = 0; h < specs.size(); ++h) {
        rep_SoilHorizon& hz = SoilHorizons[h];
        hz = rep_SoilHorizon{};
        hz.Thickness = specs[h].thickness;
        hz.SAT = specs[h].SAT;
        hz.FC = specs[h].FC;
        hz.WP = specs[h].WP;
        hz.Ksat = specs[h].Ksat;
        hz.Tau = specs[h].tau;
        hz.GravelVolume = specs[h].gravel;
        hz.GravelMass = 0;
        hz.Penetrability = 100;
        EstimateCapillaryRiseParameters(DetermineSoilClass(hz.SAT, hz.FC, hz.WP, hz.Ksat), hz.Ksat, hz.CRa,
                                        hz.CRb);
        SetHorizonSaltCells(hz);
    }
}

// Compartments of the given thicknesses (m) and water contents (m3/m3), each in the horizon whose
// number is given; the adjusted field capacity is the horizon's.
inline void SetCompartments(const std::vector<double>& thickness, const std::vector<int>& horizon,
                            const std::vector<double>& theta) {
    NrCompartments = static_cast<int>(thickness.size());
    for (int i = 0; i < NrCompartments; ++i) {
        rep_Compartment& c = SoilCompartments[i];
        c = rep_Compartment{};
        c.Thickness = thickness[i];
        c.HorizonNr = horizon[i];
        c.WaterContent = theta[i];
        c.FCAdjusted = SoilHorizons[horizon[i] - 1].FC;
    }
}

inline double Gravel(const rep_Compartment& c) {
    return 1.0 - SoilHorizons[c.HorizonNr - 1].GravelVolume / 100.0;
}

inline double WaterOf(int i) {
    const rep_Compartment& c = SoilCompartments[i];
    return 1000.0 * c.WaterContent * c.Thickness * Gravel(c);
}

inline double ProfileWater() {
    double total = 0.0;
    for (int i = 0; i < NrCompartments; ++i)
        total += WaterOf(i);
    return total;
}

inline double SaltOf(int i) {
    const rep_Compartment& c = SoilCompartments[i];
    double total = 0.0;
    for (int k = 0; k < SoilHorizons[c.HorizonNr - 1].SaltCellCountPlusOne; ++k)
        total += c.SaltDissolved[k] + c.SaltDeposited[k];
    return total;
}

inline double ProfileSalt() {
    double total = 0.0;
    for (int i = 0; i < NrCompartments; ++i)
        total += SaltOf(i);
    return total;
}

inline double Theta(int i) {
    return SoilCompartments[i].WaterContent;
}

// A random profile of two or three horizons and 3 to 12 compartments, water between wilting point and
// saturation (sometimes a little above), and salt at a random ECe.
inline void RandomProfile(std::mt19937& rng, bool withSalt = true) {
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const int horizons = 2 + static_cast<int>(u(rng) * 2.0);
    std::vector<HorizonSpec> specs;
    for (int h = 0; h < horizons; ++h) {
        const double WP = 5.0 + 20.0 * u(rng);
        const double FC = WP + 8.0 + 15.0 * u(rng);
        const double SAT = FC + 3.0 + 15.0 * u(rng);
        const double Ksat = u(rng) < 0.2 ? 2.0 + 10.0 * u(rng) : 20.0 + 800.0 * u(rng);
        const double tau = u(rng) < 0.1 ? 0.0 : 0.05 + 0.95 * u(rng);
        const double gravel = u(rng) < 0.3 ? 40.0 * u(rng) : 0.0;
        specs.push_back({0.2 + 0.8 * u(rng), SAT, FC, WP, Ksat, tau, gravel});
    }
    SetHorizons(specs);
    const int n = 3 + static_cast<int>(u(rng) * 10.0);
    std::vector<double> thickness(n), theta(n);
    std::vector<int> horizon(n);
    double depth = 0.0;
    double horizonBottom = specs[0].thickness;
    int h = 1;
    for (int i = 0; i < n; ++i) {
        thickness[i] = 0.05 + 0.2 * u(rng);
        const double middle = depth + thickness[i] / 2.0;
        while (middle > horizonBottom && h < horizons)
            horizonBottom += specs[h++].thickness;
        horizon[i] = h;
        depth += thickness[i];
        const HorizonSpec& s = specs[h - 1];
        const double top = u(rng) < 0.1 ? s.SAT + 3.0 : s.SAT;
        theta[i] = (s.WP + (top - s.WP) * u(rng)) / 100.0;
    }
    SetCompartments(thickness, horizon, theta);
    for (int i = 0; i < n; ++i) {
        // Field capacity raised towards saturation near a water table now and then.
        const HorizonSpec& s = specs[horizon[i] - 1];
        if (u(rng) < 0.2) SoilCompartments[i].FCAdjusted = s.FC + (s.SAT - s.FC) * u(rng);
        if (withSalt) SetCompartmentSalinity(SoilCompartments[i], 8.0 * u(rng));
    }
}

} // namespace enginetest
