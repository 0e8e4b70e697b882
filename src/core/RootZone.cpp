#include "core/RootZone.h"

#include <algorithm>
#include <cmath>

#include "core/ClimateFile.h"

#include "core/CropResponse.h"
#include "runtime/Numbers.h"

namespace {

double CCStar(double CC) {
    return std::clamp(1.72 * CC - CC * CC + 0.3 * CC * CC * CC, 0.0, 1.0);
}

const rep_SoilHorizon& HorizonOf(const rep_Compartment& c) {
    return SoilHorizons[c.HorizonNr - 1];
}

// Water at a depletion fraction p between field capacity and wilting point (mm per m of soil / 10).
double Threshold(const rep_SoilHorizon& h, double p) {
    return h.FC - p * (h.FC - h.WP);
}

struct Layer {
    double Wr = 0, FC = 0, WP = 0, SAT = 0, Exp = 0, Sto = 0, Sen = 0;
};

// The water of the soil down to Z, compartment by compartment, the last one in proportion to the part
// above Z.
Layer SumDownTo(double Z) {
    Layer sum;
    double bottom = 0.0;
    for (int i = 0; i < NrCompartments; ++i) {
        const rep_Compartment& c = SoilCompartments[i];
        const double top = bottom;
        bottom += c.Thickness;
        double share = 1.0;
        if (bottom > Z) share = std::max((Z - top) / c.Thickness, 0.0);
        const rep_SoilHorizon& h = HorizonOf(c);
        const double mm = share * c.Thickness * (1.0 - h.GravelVolume / 100.0); // m of fine soil
        sum.Wr += 1000.0 * c.WaterContent * mm;
        sum.FC += 10.0 * h.FC * mm;
        sum.Exp += 10.0 * Threshold(h, Crop.PExpansionWorking) * mm;
        sum.Sto += 10.0 * Threshold(h, Crop.PStomataWorking) * mm;
        sum.Sen += 10.0 * Threshold(h, Crop.PSenescenceWorking) * mm;
        sum.WP += 10.0 * h.WP * mm;
        sum.SAT += 10.0 * h.SAT * mm;
        if (bottom >= Z) break;
    }
    return sum;
}

double RelativeDepletion(double W, double FC, double WP) {
    return (rt::Round(1000.0 * (FC - WP)) > 0) ? (FC - W) / (FC - WP) : 0.0;
}

} // namespace

void SumRootZoneWater(bool& TopSoilDecides, double Z) {
    const Layer root = SumDownTo(Z);
    rep_RootZoneWater& r = RootZoneWater;
    r = rep_RootZoneWater{};
    r.Wr = root.Wr;
    r.WrFC = root.FC;
    r.WrWP = root.WP;
    r.WrSAT = root.SAT;
    r.WrExp = root.Exp;
    r.WrSto = root.Sto;
    r.WrSen = root.Sen;
    if (Z * 100.0 <= ProgramSettings.TopSoilThickness) {
        r.WrTop = r.Wr;
        r.WrTopFC = r.WrFC;
        r.WrTopWP = r.WrWP;
        r.WrTopSto = r.WrSto;
    } else {
        const Layer top = SumDownTo(ProgramSettings.TopSoilThickness / 100.0);
        r.WrTop = top.Wr;
        r.WrTopFC = top.FC;
        r.WrTopWP = top.WP;
        r.WrTopSto = top.Sto;
    }
    const double Dr = RelativeDepletion(r.Wr, r.WrFC, r.WrWP);
    const double Dtop = RelativeDepletion(r.WrTop, r.WrTopFC, r.WrTopWP);
    TopSoilDecides = Dtop < Dr;
}

PotentialET DeterminePotentialET(const CanopyCycle& crop, const CropTranspiration& transpiration,
                                 const PotentialETDay& day) {
    const int L0 = crop.L0, L12 = crop.L12, L123 = crop.L123, L1234 = crop.L1234;
    const auto [KcTrx, KcDecline, CCeffectProcent, GDtranspLow] = transpiration;
    const auto [CropAge, LastCutDay, CC, CCxAdjusted, CCxReached, ETo, CO2, GDDayi] = day;
    double Trx = 0.0;
    double Ex = 0.0;
    const int t = CropAge - Simulation.DevelopmentDelay;
    const double Kex = ProgramSettings.KeX;
    if ((t < L0 && rt::Round(100.0 * CC) == 0) || t > L1234) {
        Ex = Kex * ETo;
        return {.Trx = Trx, .Ex = Ex};
    }
    const double CCs = CCStar(CC);

    double KcTr = KcTrx;
    if (t - LastCutDay > L12 + 5) KcTr -= (t - LastCutDay - (L12 + 5)) * KcDecline / 100.0 * CCxReached;
    if (CO2 > ReferenceCO2) KcTr *= 1.0 - 0.05 * (CO2 - ReferenceCO2) / (550.0 - ReferenceCO2);

    double Kst = 1.0;
    if (!(CCs <= 1e-7 || rt::Round(GDDayi) < 0)) Kst = TemperatureStressCoefficient(0.0, GDtranspLow, GDDayi);

    Trx = CCs * Kst * KcTr * ETo;
    Ex = (1.0 - CCs) * Kex * ETo;
    const double ExMin = Kex * ETo * (1.0 - CCxReached * CCeffectProcent / 100.0);

    if (t > L123 && CCxAdjusted > 0.0) {
        double m;
        if (CC <= CCxAdjusted / 2.0)
            m = 1.0;
        else if (CC > CCxAdjusted)
            m = 0.0;
        else
            m = (CCxAdjusted - CC) / (CCxAdjusted / 2.0);
        Ex *= 1.0 - CCxAdjusted * CCeffectProcent / 100.0 * m;
        Ex = std::max(Ex, std::max(Kex * (1.0 - CCStar(CCxAdjusted)) * ETo, 0.0));
        Ex = std::min(Ex, ExMin);
    }
    if (Simulation.LimitSoilEvaporation) Ex = std::min(Ex, ExMin);

    if (CC < CCxReached && CCxReached > 0.01 && CC > 0.001)
        Trx *= std::pow(CC / CCxReached, ProgramSettings.SenescenceExponent);
    return {.Trx = Trx, .Ex = Ex};
}

void ResetSeasonTotals(rep_SeasonTotals& Totals) {
    Totals.Sums.fill(0.0);
    double water = 0.0;
    for (int i = 0; i < NrCompartments; ++i)
        water += 1000.0 * SoilCompartments[i].WaterContent * SoilCompartments[i].Thickness;
    WaterTotals.TotalStart = water;
}

void GroundwaterWithinCompartments(const std::array<rep_Compartment, MaxCompartments>& Compartments,
                                   bool& WaterTableInProfile, double Zgw) {
    WaterTableInProfile = false;
    if (Zgw < 0.0) return;
    double bottom = 0.0;
    for (int i = 0; i < NrCompartments; ++i) {
        bottom += Compartments[i].Thickness;
        // Depths are sums of thicknesses in binary: a middle exactly at the table must not be missed by
        // the last bit (6 x 0.20 m puts the sixth middle at 1.0999...).
        if (bottom - Compartments[i].Thickness / 2.0 >= Zgw - 1e-9) {
            WaterTableInProfile = true;
            return;
        }
    }
}

double CapillaryRiseAtDepth(double a, double b, double Ksat, double z, double Zgw) {
    if (Ksat <= 0.0 || Zgw <= 0.0 || Zgw - z >= 4.0) return 0.0;
    if (z >= Zgw) return 99.0;
    // Without a slope (a = 0) the soil has no defined capillary-rise relation: no rise.
    if (a == 0.0) return 0.0;
    return std::min(std::exp((std::log(Zgw - z) - b) / a), 99.0);
}

void InterpolateGroundwaterValues(int Day, int Day1, int Day2, double Depth1, double EC1, double Depth2,
                                  double EC2, int& DepthCm, double& EC) {
    const double f = (Day2 != Day1) ? static_cast<double>(Day - Day1) / (Day2 - Day1) : 0.0;
    DepthCm = static_cast<int>(rt::Round(100.0 * (Depth1 + (Depth2 - Depth1) * f)));
    EC = EC1 + (EC2 - EC1) * f;
}
