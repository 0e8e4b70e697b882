// From rain and irrigation to water in the soil: curve-number runoff, effective part of 10-day or
// monthly rain, generated irrigation, the store between bunds and the infiltration into the compartments.
#include "engine/Infiltration.h"

#include "core/RootZone.h"
#include "core/SoilFile.h"
#include "engine/CompartmentWater.h"
#include "engine/Drainage.h"
#include "engine/Simul.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>

using namespace simul;

namespace {

double KsatTop() {
    return HorizonOf(SoilCompartments[0]).Ksat;
}

// Water above bund height overflows into the runoff of the day.
void SpillOverBunds() {
    const double maxStore = FieldManagement.BundHeight * 1000.0;
    if (SurfaceWater > maxStore) {
        DayRunoff += SurfaceWater - maxStore;
        SaltSpilledOverBunds += 0.64 * (SurfaceWater - maxStore) * SurfaceWaterEC / 100.0;
        SurfaceWater = maxStore;
    }
}

} // namespace

void DepthWeightingFactors(double Z) {
    for (int i = 0; i < NrCompartments; ++i)
        SoilCompartments[i].DepthWeight = 0.0;
    if (Z <= 0.0) return; // an empty top layer weighs nothing
    double cumulative = 0.0;
    double wAbove = 0.0;
    for (int i = 0; i < NrCompartments; ++i) {
        cumulative += SoilCompartments[i].Thickness;
        const double z = std::min(cumulative, Z);
        const double w = 1.016 * (1.0 - std::exp(-4.16 * z / Z));
        SoilCompartments[i].DepthWeight = std::clamp(w - wAbove, 0.0, 1.0);
        wAbove = w;
        if (z >= Z) break;
    }
}

double TopsoilWetness(double Z) {
    DepthWeightingFactors(Z);
    double wetness = 0.0;
    double cumulative = 0.0;
    for (int i = 0; i < NrCompartments; ++i) {
        const rep_Compartment& c = SoilCompartments[i];
        const double wp = WpOf(c);
        const double fc = FcOf(c);
        if (fc > wp) wetness += c.DepthWeight * (std::max(c.WaterContent, wp) - wp) / (fc - wp);
        cumulative += c.Thickness;
        if (cumulative >= Z) break;
    }
    return std::clamp(wetness, 0.0, 1.0);
}

void ComputeRunoff(double CNDepth) {
    // A change the field management allows can take the soil's number past 100, where the retention
    // turns negative: the field sheds at most the whole shower, as a number of 100 does.
    const int CN2 = static_cast<int>(std::min<long long>(
        rt::Round(SoilProfile.CurveNumber * (100.0 + FieldManagement.CNChange) / 100.0), 100));
    const bool daily = DailyRainSeries();
    int CN;
    double P;
    if (daily) {
        if (ProgramSettings.CNAdjustedToAMC) {
            int CN1 = 0, CN3 = 0;
            CNforAMC(CN2, CN1, CN3);
            CN = static_cast<int>(rt::Round(CN1 + (CN3 - CN1) * TopsoilWetness(CNDepth)));
        } else {
            CN = CN2;
        }
        P = DayRain;
    } else {
        CN = CN2;
        // A decade without showers is taken as one shower.
        P = DayRain * 10.0 / std::max(ProgramSettings.ShowersPerDecade, 1);
    }
    // A curve number of 0 or less stores every shower: no runoff.
    if (CN <= 0) {
        DayRunoff = 0.0;
        return;
    }
    const double S = 254.0 * (100.0 / CN - 1.0);
    const double Ia = ProgramSettings.InitialAbstraction / 100.0 * S;
    double runoff = 0.0;
    if (P - Ia > 0.0)
        runoff = (P - Ia) * (P - Ia) / (P + (1.0 - ProgramSettings.InitialAbstraction / 100.0) * S);
    if (!daily && runoff > 0.0) {
        if (runoff >= P)
            runoff = DayRain;
        else
            runoff = std::min(runoff * std::max(ProgramSettings.ShowersPerDecade, 1) / 10.14, DayRain);
    }
    DayRunoff = runoff;
}

void ComputeEffectiveRain() {
    if (DayRain <= 0.0) return;
    const double R = DayRain - DayRunoff;
    double E;
    switch (ProgramSettings.EffectiveRainMethod) {
    case 1: { // from the monthly rain and ETc, in inches a month
        const double ETc = (DayEx + DayTrx) * 30.0 / 25.4;
        const double Rm = R * 30.0 / 25.4;
        if (Rm <= 0.1)
            E = Rm;
        else
            E = (0.70917 * std::pow(Rm, 0.82416) - 0.11556) * std::pow(10.0, 0.02426 * ETc);
        E = E * 25.4 / 30.0;
        break;
    }
    case 2:
        E = R * ProgramSettings.EffectiveRainPercent / 100.0;
        break;
    default:
        E = R;
    }
    E = std::clamp(E, 0.0, std::max(R, 0.0));
    SubDrain = R - E;
    if (SubDrain <= 0.0) return;

    // The most that can pass below the root zone today.
    double Dmax = KsatTop();
    if (SurfaceWater > 0.0) {
        Dmax = 0.0;
    } else {
        const double Z = RootZoneOrEvaporationDepth();
        const double dTheta = Z > 0.0 ? SubDrain / (1000.0 * Z) : 0.0;
        double cumulative = 0.0;
        for (int i = 0; i < NrCompartments; ++i) {
            const rep_Compartment& c = SoilCompartments[i];
            if (SatOf(c) - (c.WaterContent + dTheta) <= 0.0) Dmax = 0.0;
            Dmax = std::min(Dmax, HorizonOf(c).Ksat);
            cumulative += c.Thickness;
            if (cumulative >= Z) break;
        }
    }
    if (SubDrain > Dmax) {
        if (!HasBunds()) DayRunoff += SubDrain - Dmax;
        SubDrain = Dmax;
    }
}

void GenerateIrrigation(int& timeValue, int depthValue) {
    SumRootZoneWater(Simulation.TopSoilDecides, RootingDepth);
    const double expected = RootZoneWater.Wr - DayEx - DayTrx + DayRain - DayRunoff - SubDrain;
    const double depletion = RootZoneWater.WrFC - expected;
    bool irrigate;
    switch (IrriTimeCriterion) {
    case 1: // allowable depletion (mm)
        irrigate = depletion >= timeValue;
        timeValue = irrigate ? 1 : 0;
        break;
    case 2: // % of readily available water
        irrigate = depletion >= timeValue / 100.0 * (RootZoneWater.WrFC - RootZoneWater.WrSto);
        timeValue = irrigate ? 1 : 0;
        break;
    default: // the rule of the day has decided
        irrigate = timeValue == 1;
    }
    if (!irrigate)
        DayIrrigation = 0.0;
    else if (IrriDepthCriterion == 1)
        DayIrrigation = depthValue;
    else
        DayIrrigation = std::max(depletion + depthValue, 0.0);
}

void LimitInfiltration() {
    InfiltratedSurfaceWater = 0.0;
    InfiltratedRain = DayRain - DayRunoff;
    const double share = InfiltratedRain > 0.0 ? SubDrain / InfiltratedRain : 0.0;
    const double ksat = KsatTop();
    if (DayIrrigation + InfiltratedRain > ksat) {
        if (DayIrrigation > ksat) {
            InfiltratedIrrigation = ksat;
            DayRunoff = DayIrrigation - ksat + DayRain;
            InfiltratedRain = 0.0;
            SubDrain = 0.0;
        } else {
            InfiltratedIrrigation = DayIrrigation;
            InfiltratedRain = ksat - DayIrrigation;
            SubDrain = share * InfiltratedRain;
            DayRunoff = DayRain - InfiltratedRain;
        }
    } else {
        InfiltratedIrrigation = DayIrrigation;
    }
}

void UpdateSurfaceWater(int dayNr) {
    const bool daily = DailyRainSeries();
    // 10-day or monthly rain that goes below the root zone never reaches the pond: it enters the soil
    // whatever the pond does, and what the subsoil sends back must find it there to join the root zone.
    InfiltratedRain = daily ? 0.0 : SubDrain;
    InfiltratedIrrigation = 0.0;
    const double stored = daily ? SurfaceWater + DayIrrigation + DayRain
                                : SurfaceWater + DayIrrigation + DayRain - DayRunoff - SubDrain;
    if (stored <= 0.0) {
        InfiltratedSurfaceWater = 0.0;
        SurfaceWaterEC = 0.0;
        return;
    }
    const double ECw = IrrigationWaterEC(dayNr);
    SurfaceWaterEC = (SurfaceWaterEC * SurfaceWater + ECw * DayIrrigation) / stored;
    SurfaceWaterInflowEC = SurfaceWaterEC;
    const double ksat = KsatTop();
    if (stored > ksat) {
        InfiltratedSurfaceWater = ksat;
        SurfaceWater = stored - ksat;
    } else {
        if (daily) {
            InfiltratedSurfaceWater = stored;
        } else {
            // The effective rain goes to the root zone on its own, so the pond's salt enters with the
            // pond water alone: at its EC before the rain thinned it, or the rain's share would be lost.
            InfiltratedSurfaceWater = SurfaceWater + DayIrrigation;
            InfiltratedRain = DayRain - DayRunoff;
            if (InfiltratedSurfaceWater > 0.0) {
                SurfaceWaterEC *= stored / InfiltratedSurfaceWater;
                SurfaceWaterInflowEC = SurfaceWaterEC;
            }
        }
        SurfaceWater = 0.0;
    }
    SpillOverBunds();
}

double KsatDrainageFactor(int h, int i) {
    const rep_SoilHorizon& hz = Horizon(h);
    const double r = DrainageRate(h, hz.SAT / 100.0, hz.FC / 100.0);
    const double perTheta = MmPerTheta(SoilCompartments[i - 1]);
    if (r > 0.0 && perTheta > 0.0) return hz.Ksat / (r * perTheta);
    return 1.0;
}

namespace {

// What enters from the top (rain of a daily series, irrigation and the water between the bunds), and what
// 10-day or monthly rain brings straight to the root zone.
struct WaterToInfiltrate {
    double fromTop = 0.0;  // mm
    double rootZone = 0.0; // mm
};

WaterToInfiltrate WaterToInfiltrateToday() {
    if (DailyRainSeries())
        return {.fromTop = InfiltratedRain + InfiltratedIrrigation + InfiltratedSurfaceWater,
                .rootZone = 0.0};
    return {.fromTop = InfiltratedIrrigation + InfiltratedSurfaceWater,
            .rootZone = InfiltratedRain - SubDrain};
}

// One compartment of the top-down pass: it fills up to the water content at which it drains what comes in,
// passes on at most what it can drain, and pushes the rest up. Returns what passes on.
double InfiltrateIntoCompartment(int i, double A) {
    rep_Compartment& c = SoilCompartments[i];
    const int h = c.HorizonNr;
    const rep_SoilHorizon& hz = Horizon(h);
    const double sat = hz.SAT / 100.0;
    const double fc = hz.FC / 100.0;
    const double perTheta = MmPerTheta(c);
    if (perTheta <= 0.0) return A; // holds nothing: everything passes on

    const double f = KsatDrainageFactor(h, i + 1);
    double r = A / perTheta;
    const double rS = DrainageRate(h, sat, fc);
    double theta0;
    if (r < rS) {
        theta0 = ThetaForDrainageRate(h, r, fc);
        if (FcAdjOf(c) >= theta0) {
            theta0 = FcAdjOf(c);
            r = DrainageRate(h, theta0, fc);
        }
        theta0 = std::min(theta0, sat);
    } else {
        theta0 = sat;
        r = rS;
    }
    double Dmax = f * r * perTheta;
    if (c.DrainFlux + Dmax > hz.Ksat) Dmax = hz.Ksat - c.DrainFlux;
    Dmax = std::max(Dmax, 0.0); // a flux already at Ksat lets nothing more through

    if (theta0 > c.WaterContent) {
        c.WaterContent += A / perTheta;
        if (c.WaterContent > theta0) {
            A = (c.WaterContent - theta0) * perTheta;
            c.WaterContent = theta0;
        } else {
            A = 0.0;
        }
    }
    c.DrainFlux += A;
    const double excess = std::max(A - Dmax, 0.0);
    A -= excess;
    if (excess > 0.0) DayRunoff += PushWaterUp(i, excess, true);
    return A;
}

// Water that could not enter (the runoff above runoff0) stays between the bunds, or runs off and is taken
// from the rain first.
void KeepWaterThatCouldNotEnter(double runoff0) {
    const double rise = DayRunoff - runoff0;
    if (HasBunds()) {
        SurfaceWater += rise;
        InfiltratedSurfaceWater -= rise;
        DayRunoff = runoff0;
        SpillOverBunds();
    } else {
        InfiltratedRain -= rise;
        if (InfiltratedRain < 0.0) {
            InfiltratedIrrigation += InfiltratedRain;
            InfiltratedRain = 0.0;
        }
    }
}

void InfiltrateFromTheTop(double A) {
    const double runoff0 = DayRunoff;
    for (int i = 0; i < NrCompartments && A > 0.0; ++i)
        A = InfiltrateIntoCompartment(i, A);
    if (A > 0.0) DayDrainage += A;
    if (DayRunoff > runoff0) KeepWaterThatCouldNotEnter(runoff0);
}

// Non-effective rain enters below the root zone; what the compartments there cannot pass on goes back to the
// root zone's share (Rs).
void SubDrainBelowRootZone(double Z, double& Rs) {
    int k = 0;
    double cumulative = 0.0;
    for (k = 0; k < NrCompartments; ++k) {
        cumulative += SoilCompartments[k].Thickness;
        if (cumulative >= Z) break;
    }
    k = std::min(k, NrCompartments - 1);
    double part = std::max(cumulative - Z, 0.0); // m of compartment k below the root zone
    double amount = SubDrain;
    while (amount > 0.0 && (part > 0.0 || k < NrCompartments - 1)) {
        if (part <= 0.0) {
            ++k;
            part = SoilCompartments[k].Thickness;
        }
        rep_Compartment& c = SoilCompartments[k];
        const double perTheta = MmPerTheta(c);
        const double room =
            std::max((SatOf(c) - c.WaterContent) * 1000.0 * part * FineEarthShare(HorizonOf(c)), 0.0);
        if (room > amount) {
            c.WaterContent += ThetaOfMm(c, amount);
            amount = 0.0;
        } else if (perTheta > 0.0) {
            amount -= room;
            c.WaterContent += room / perTheta;
        }
        part = 0.0;
        const double ksat = HorizonOf(c).Ksat;
        if (amount > ksat) {
            const double back = amount - ksat;
            SubDrain -= back;
            amount -= back;
            Rs += back;
        }
    }
    if (amount > 0.0) DayDrainage += amount;
}

// What the root zone cannot hold of the effective rain joins the pond or runs off.
void ShedRainTheRootZoneCannotHold(double amount) {
    if (InfiltratedRain > 0.0) InfiltratedRain -= amount;
    if (HasBunds()) {
        // Rain water joins the pond: the pond's salt is shared over more water, none is made.
        const double pond = SurfaceWater;
        SurfaceWater += amount;
        SurfaceWaterEC *= pond / SurfaceWater;
        SpillOverBunds();
    } else {
        DayRunoff += amount;
    }
}

// Effective 10-day or monthly rain fills the root zone: first up to field capacity going down, then
// up to saturation going back up.
void FillRootZoneWithRain(double Z, double Rs) {
    double amount = Rs;
    auto take = [&](rep_Compartment& c, double part, double limit) {
        const double perTheta = MmPerTheta(c);
        if (perTheta <= 0.0) return;
        const double room =
            std::max((limit - c.WaterContent) * 1000.0 * part * FineEarthShare(HorizonOf(c)), 0.0);
        if (room > amount) {
            c.WaterContent += amount / perTheta;
            amount = 0.0;
        } else {
            c.WaterContent += room / perTheta;
            amount -= room;
        }
    };
    auto partAbove = [&](const rep_Compartment& c, double bottom) {
        return bottom > Z ? c.Thickness - (bottom - Z) : c.Thickness;
    };
    double c = 0.0; // depth of the bottom of compartment i
    int i = 0;
    for (;; ++i) {
        rep_Compartment& comp = SoilCompartments[i];
        c += comp.Thickness;
        take(comp, partAbove(comp, c), FcAdjOf(comp));
        if (c >= Z || i == NrCompartments - 1 || amount <= 0.0) break;
    }
    for (; i >= 0 && amount > 0.0; --i) {
        rep_Compartment& comp = SoilCompartments[i];
        take(comp, partAbove(comp, c), SatOf(comp));
        c -= comp.Thickness;
    }
    if (amount > 0.0) ShedRainTheRootZoneCannotHold(amount);
}

} // namespace

void InfiltrateWater() {
    const WaterToInfiltrate water = WaterToInfiltrateToday();
    double Rs = water.rootZone;
    if (water.fromTop > 0.0) InfiltrateFromTheTop(water.fromTop);
    const double Z = RootZoneOrEvaporationDepth();
    if (SubDrain > 0.0) SubDrainBelowRootZone(Z, Rs);
    if (Rs > 0.0) FillRootZoneWithRain(Z, Rs);
}
