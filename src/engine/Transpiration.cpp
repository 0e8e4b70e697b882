// Transpiration from the root zone under water, salinity and aeration stress (or, while water stands
// between the bunds, from that water first), and the adjustments at the end of the day: canopy kept
// without transpiration, compartments below a shallow water table, salt of dried-out salt cells.
#include "engine/Transpiration.h"

#include "core/Compartments.h"
#include "core/CropResponse.h"
#include "core/RootZone.h"
#include "engine/CompartmentWater.h"
#include "engine/Simul.h"

#include <algorithm>
#include <cmath>

using namespace simul;

namespace {

bool NetRequirementMode() {
    return IrrigationMode == IrrigationNetRequirement;
}

// Relative depletion of a water content between field capacity (0) and wilting point (1).
double RelativeDepletion(double fc, double wp, double theta) {
    return fc > wp ? (fc - theta) / (fc - wp) : 0.0;
}

} // namespace

void RootZoneShares(double Z) {
    double top = 0.0;
    for (int i = 0; i < NrCompartments; ++i) {
        rep_Compartment& c = SoilCompartments[i];
        const double bottom = top + c.Thickness;
        if (bottom <= Z)
            c.DepthWeight = 1.0;
        else if (top < Z && c.Thickness > 0.0)
            c.DepthWeight = (Z - top) / c.Thickness;
        else
            c.DepthWeight = 0.0;
        top = bottom;
    }
}

double StomatalThresholdTheta(int h) {
    const rep_SoilHorizon& hz = Horizon(h);
    const double fc = hz.FC / 100.0;
    const double wp = hz.WP / 100.0;
    return fc - Crop.PStomataWorking * (fc - wp);
}

void SetRootExtractionMax(double Z) {
    const double top = Crop.ExtractionTop;
    const double bottom = Crop.ExtractionBottom;
    if (NetRequirementMode()) {
        for (int i = 0; i < NrCompartments; ++i)
            SoilCompartments[i].RootExtractionMax = (top + bottom) / 2.0;
        return;
    }
    const double bottomRate = bottom * static_cast<double>(Simulation.RootZoneFactor);
    double c = 0.0;         // depth of the top of compartment i
    double rateAbove = top; // rate at the top of compartment i
    int i = 0;
    for (; i < NrCompartments && c < Z; ++i) {
        rep_Compartment& comp = SoilCompartments[i];
        c += comp.Thickness;
        const double rateBelow = c <= Z ? bottomRate + (top - bottomRate) * (Z - c) / Z : bottomRate;
        comp.RootExtractionMax = std::min((rateAbove + rateBelow) / 2.0, 0.06);
        rateAbove = rateBelow;
    }
    for (; i < NrCompartments; ++i)
        SoilCompartments[i].RootExtractionMax = 0.0;
}

void AerationStressRootZone(double& Ks, double Z, int anaerobicPoint, double rootZoneWater,
                            double rootZoneWaterSAT) {
    Ks = 1.0;
    if (anaerobicPoint <= 0 || Z <= 0.0) return;
    const double thetaSat = rootZoneWaterSAT / (10.0 * Z); // vol %
    const double theta = std::min(rootZoneWater / (10.0 * Z), thetaSat);
    const int fullDays = ProgramSettings.AerationDays;
    if (thetaSat - anaerobicPoint < theta) {
        Simulation.DaysAnaerobic = std::min(Simulation.DaysAnaerobic + 1, std::max(fullDays, 0));
        // Without a delay the deficient aeration acts in full at once.
        const double onset = fullDays > 0 ? static_cast<double>(Simulation.DaysAnaerobic) / fullDays : 1.0;
        Ks = 1.0 - (1.0 - (thetaSat - theta) / anaerobicPoint) * onset;
    } else {
        Simulation.DaysAnaerobic = 0;
    }
}

void AerationStressCompartment(rep_Compartment& compartment, double& Ks) {
    const int fullDays = ProgramSettings.AerationDays;
    const int point = Crop.AnaerobicPoint;
    double K;
    if (SubmergedDays >= fullDays && point > 0) {
        K = 0.0;
    } else if (point > 0 && compartment.WaterContent > SatOf(compartment) - point / 100.0) {
        ++compartment.AnaerobicDays;
        double w = 1.0; // weight of the onset of the stress
        if (compartment.AnaerobicDays >= fullDays) {
            compartment.AnaerobicDays = fullDays;
            w = 0.0;
        }
        K = std::max((SatOf(compartment) - compartment.WaterContent) / (point / 100.0), 0.0);
        if (fullDays > 1) K = ((compartment.AnaerobicDays - 1) * K + w) / (w + compartment.AnaerobicDays - 1);
    } else {
        K = 1.0;
        compartment.AnaerobicDays = 0;
    }
    Ks = std::min(Ks, K);
}

namespace {

// What limits the uptake of a day: the stomatal threshold, the stomata left open by soil fertility stress and
// the salinity response. The net irrigation requirement knows no stress.
struct UptakeLimits {
    bool net = false;
    double pSto = 0.0;
    double openStomata = 1.0;
    bool salinity = false;
    StomatalSalinityResponse response;
};

UptakeLimits UptakeLimitsOfDay(const SalinityCalibration& calibration) {
    UptakeLimits u;
    u.net = NetRequirementMode();
    u.pSto = Crop.PStomataWorking;
    u.openStomata = 1.0 - Simulation.FertilityEffects.StomatalReduction / 100.0;
    u.salinity = Simulation.SalinityConsidered && !u.net;
    u.response = {.ECn = Crop.ECeLower,
                  .ECx = Crop.ECeUpper,
                  .ResponseECsw = Crop.StomataECswResponse,
                  .a = calibration.a,
                  .b = calibration.b,
                  .c = calibration.c};
    return u;
}

// The root zone decides how much of the crop's demand the stomata let through.
double DemandOfRootZone(double Trx, const UptakeLimits& u) {
    if (u.net) return Trx;
    SumRootZoneWater(Simulation.TopSoilDecides, RootingDepth);
    const rep_RootZoneWater& rz = RootZoneWater;
    const double Dr = rz.WrFC - rz.WrWP > 0.0 ? (rz.WrFC - rz.Wr) / (rz.WrFC - rz.WrWP) : 0.0;
    double Ks;
    if (Simulation.TopSoilDecides) {
        const double Dtop =
            rz.WrTopFC - rz.WrTopWP > 0.0 ? (rz.WrTopFC - rz.WrTop) / (rz.WrTopFC - rz.WrTopWP) : 0.0;
        Ks = rz.WrTop < 0.999 * rz.WrTopSto ? StressCoefficient(Dtop, u.pSto, 1.0, 0.0) * u.openStomata
                                            : u.openStomata;
    } else {
        Ks = rz.Wr < 0.999 * rz.WrSto ? StressCoefficient(Dr, u.pSto, 1.0, 0.0) * u.openStomata
                                      : u.openStomata;
    }
    Ks = std::clamp(Ks, 0.0, 1.0);
    if (u.salinity)
        Ks = StomatalSalinityCoefficient(
            u.response,
            {.ECe = RootZoneSalt.ECe, .ECsw = RootZoneSalt.ECsw, .ECswFC = RootZoneSalt.ECswFC, .KsSalt = Dr},
            Ks);
    double Ka = 1.0;
    AerationStressRootZone(Ka, RootingDepth, Crop.AnaerobicPoint, rz.Wr, rz.WrSAT);
    return Ks * Trx * Ka;
}

// Each compartment's own water and salt decide how much of the demand its roots may take.
double CompartmentStressCoefficient(rep_Compartment& c, const UptakeLimits& u) {
    const double theta = c.WaterContent;
    const double fc = FcOf(c);
    const double wp = WpOf(c);
    const double thetaS = StomatalThresholdTheta(c.HorizonNr);
    double Kc;
    if (u.net) {
        Kc = 1.0;
    } else {
        if (theta >= thetaS)
            Kc = u.openStomata;
        else if (theta <= wp)
            Kc = 0.0;
        else if (wp >= thetaS)
            Kc = u.openStomata;
        else
            Kc = StressCoefficient(RelativeDepletion(fc, wp, theta), u.pSto, 1.0, Crop.StomataStressShape) *
                 u.openStomata;
        if (u.salinity)
            Kc = StomatalSalinityCoefficient(u.response,
                                             {.ECe = CompartmentECe(c),
                                              .ECsw = CompartmentECsw(c, false),
                                              .ECswFC = CompartmentECsw(c, true),
                                              .KsSalt = RelativeDepletion(fc, wp, theta)},
                                             Kc);
    }
    if (Crop.AnaerobicPoint > 0) AerationStressCompartment(c, Kc);
    return Kc;
}

// The demand is taken from the top down until it is met or the root zone gives no more.
void TakeDemandFromCompartments(double demand, double& Tr, const UptakeLimits& u) {
    double left = demand;
    for (int i = 0; i < NrCompartments && left > 0.0; ++i) {
        rep_Compartment& c = SoilCompartments[i];
        const double Kc = CompartmentStressCoefficient(c, u);

        const double perTheta = MmPerTheta(c);
        if (perTheta <= 0.0) continue;
        // The rate counts the whole compartment; the gravel holds no water, so the amount is bounded by
        // the water the compartment has.
        double available = Kc * c.DepthWeight * c.RootExtractionMax * 1000.0 * c.Thickness;
        available = std::min({available, left, std::max(c.WaterContent * perTheta, 0.0)});
        if (available <= 0.0) continue;
        c.WaterContent -= available / perTheta;
        Tr += available;
        left -= available;
    }
}

// Net requirement: the root zone is topped up to the allowable depletion, counted as irrigation.
void TopUpToNetRequirement() {
    SumRootZoneWater(Simulation.TopSoilDecides, RootingDepth);
    const rep_RootZoneWater& rz = RootZoneWater;
    const double depletion = ProgramSettings.NetIrriDepletion / 100.0;
    const double target = rz.WrFC - (rz.WrFC - rz.WrSto) * depletion;
    if (rz.Wr >= target) return;
    for (int i = 0; i < NrCompartments; ++i) {
        rep_Compartment& c = SoilCompartments[i];
        const double fc = FcOf(c);
        const double thetaT = fc - (fc - StomatalThresholdTheta(c.HorizonNr)) * depletion;
        const double added = (thetaT - c.WaterContent) * c.DepthWeight * MmPerTheta(c);
        c.WaterContent += ThetaOfMm(c, added);
        DayIrrigation += added;
    }
}

} // namespace

void ExtractRootWater(double& Tr, double Trx, const SalinityCalibration& calibration) {
    Tr = 0.0;
    if (Trx <= 0.0) return;
    const UptakeLimits u = UptakeLimitsOfDay(calibration);
    const double demand = DemandOfRootZone(Trx, u);
    RootZoneShares(RootingDepth);
    SetRootExtractionMax(RootingDepth);
    TakeDemandFromCompartments(demand, Tr, u);
    if (u.net) TopUpToNetRequirement();
}

void TranspirePonded(const SalinityCalibration& calibration) {
    const int fullDays = ProgramSettings.AerationDays;
    ++SubmergedDays;
    for (int i = 0; i < NrCompartments; ++i) {
        rep_Compartment& c = SoilCompartments[i];
        c.AnaerobicDays = std::min(c.AnaerobicDays + 1, fullDays);
    }
    double Ka = 1.0;
    if (Crop.AnaerobicPoint > 0)
        Ka = fullDays > 0 ? std::clamp(1.0 - static_cast<double>(SubmergedDays) / fullDays, 0.0, 1.0) : 0.0;
    const double Ks = SalinityStressCoefficient(Simulation.SalinityConsidered, Crop.ECeLower, Crop.ECeUpper,
                                                SurfaceWaterEC, 0.0);
    const double T = Ks * Ka * DayTrx;
    if (T < SurfaceWater) {
        const double salt = 0.64 * SurfaceWater * SurfaceWaterEC; // stays in the water left
        SurfaceWater -= T;
        DayTr = T;
        SurfaceWaterEC = salt / (0.64 * SurfaceWater);
    } else if (SurfaceWater > 0.1) {
        // 0.1 mm stays on the surface, with all the salt of the water the crop took.
        const double salt = 0.64 * SurfaceWater * SurfaceWaterEC;
        DayTr = SurfaceWater - 0.1;
        SurfaceWater = 0.1;
        SurfaceWaterEC = salt / (0.64 * SurfaceWater);
    } else {
        // No more than 0.1 mm stands: the crop takes none of it (and creates none).
        DayTr = 0.0;
    }
    if (T > DayTr) {
        double fromSoil = 0.0;
        ExtractRootWater(fromSoil, T - DayTr, calibration);
        DayTr += fromSoil;
    }
}

void HoldCanopy() {
    if (CanopyCover - CanopyCoverPrev > 0.005 && DayTr == 0.0) CanopyCover = CanopyCoverPrev;
}

void FillBelowWaterTable(double Zgw) {
    if (Zgw < 0.0) return; // no water table
    double top = 0.0;
    for (int i = 0; i < NrCompartments; ++i) {
        rep_Compartment& c = SoilCompartments[i];
        const double middle = top + c.Thickness / 2.0;
        top += c.Thickness;
        if (middle < Zgw) continue;
        const double sat = SatOf(c);
        if (c.WaterContent < sat) {
            WaterAddedBelowTable += (sat - c.WaterContent) * MmPerTheta(c);
            c.WaterContent = sat;
        }
        if (std::abs(CompartmentECe(c) - GroundWaterEC) > 0.0001) {
            const double before = CompartmentSalt(c);
            SetCompartmentSalinity(c, GroundWaterEC);
            SaltAddedBelowTable += (CompartmentSalt(c) - before) / 100.0;
        }
    }
}

void GatherSalts() {
    for (int i = 0; i < NrCompartments; ++i) {
        rep_Compartment& c = SoilCompartments[i];
        const int n = CountActiveSaltCells(c);
        const int last = LastCell(c);
        if (n < 1 || n >= last) continue;
        for (int k = n + 1; k <= last; ++k) {
            Dissolved(c, n) += Dissolved(c, k) + Deposited(c, k);
            Dissolved(c, k) = 0.0;
            Deposited(c, k) = 0.0;
        }
        LimitSaltToSolubility(Dissolved(c, n), Deposited(c, n), NormalCellVolume(c));
    }
}
