#include "core/Compartments.h"

#include "core/InitialConditions.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Compartment sums and horizon bottoms are built by adding thicknesses, so a middle "exactly at" a
// horizon's bottom can land a rounding error below or above it.
constexpr double DepthTolerance = 1e-10;

int ClampHorizonCount(int count) {
    return std::clamp(count, 1, MaxHorizons);
}
int ClampCompartmentCount(int count) {
    return std::clamp(count, 0, MaxCompartments);
}

double TotalSalt(const rep_Compartment& compartment) {
    const int cells = std::clamp(HorizonOf(compartment).SaltCellCountPlusOne, 0, MaxSaltCells);
    double total = 0.0;
    for (int k = 0; k < cells; ++k)
        total += compartment.SaltDissolved[k] + compartment.SaltDeposited[k];
    return total;
}

// Concentration (g/l) of a salt amount (g/m2) in a water volume (mm = l/m2), capped at the solubility.
double CappedConcentration(double salt, double volume) {
    const double solubility = ProgramSettings.SaltSolubility;
    if (volume <= 0.0) return salt > 0.0 ? solubility : 0.0;
    return std::min(salt / volume, solubility);
}

void AssignToHorizons(int compartmentCount, int horizonCount, const HorizonArray& horizons,
                      CompartmentArray& compartments) {
    compartmentCount = ClampCompartmentCount(compartmentCount);
    horizonCount = ClampHorizonCount(horizonCount);
    int h = 0;
    double bottom = horizons[0].Thickness;
    double top = 0.0;
    for (int i = 0; i < compartmentCount; ++i) {
        const double middle = top + compartments[i].Thickness / 2.0;
        while (h < horizonCount - 1 && middle > bottom + DepthTolerance) {
            ++h;
            bottom += horizons[h].Thickness;
        }
        compartments[i].HorizonNr = h + 1;
        top += compartments[i].Thickness;
    }
    for (int i = compartmentCount; i < MaxCompartments; ++i)
        compartments[i].Thickness = -9.9;
}

double CompartmentsDepth() {
    double depth = 0.0;
    for (int i = 0; i < ClampCompartmentCount(NrCompartments); ++i)
        depth += SoilCompartments[i].Thickness;
    return depth;
}

double HorizonSaturation(const rep_Compartment& comp) {
    int h = std::clamp(comp.HorizonNr, 1, MaxHorizons);
    return SoilHorizons[h - 1].SAT;
}

// Stores the spread values into the compartments: water limited to saturation, salt from the ECe.
void StoreSpreadValues(std::array<rep_Compartment, MaxCompartments>& comps, int count,
                       const std::array<double, MaxCompartments>& water,
                       const std::array<double, MaxCompartments>& ece) {
    for (int i = 0; i < count; ++i) {
        rep_Compartment& comp = comps[i];
        comp.WaterContent = std::min(water[i] / 100.0, HorizonSaturation(comp) / 100.0);
        SetCompartmentSalinity(comp, ece[i]);
    }
}

// Position in the profile used to find which piece of a depth profile a segment belongs to.
struct DepthProfile {
    int n;
    const IniSWCValues& depth;
    const IniSWCValues& value;

    // Value at z of the piece of the profile that holds the point `inside` (a point strictly inside
    // the segment being integrated), so that a jump at two equal depths is integrated correctly.
    double At(double z, double inside) const {
        if (inside <= depth[0]) return value[0];
        if (inside >= depth[n - 1]) return value[n - 1];
        int k = 1;
        while (k < n - 1 && inside > depth[k])
            ++k;
        double d0 = depth[k - 1], d1 = depth[k];
        if (d1 <= d0) return value[k];
        return value[k - 1] + (value[k] - value[k - 1]) * (z - d0) / (d1 - d0);
    }

    // Mean over [top, bottom]: trapezoids between the depths that fall inside.
    double Mean(double top, double bottom) const {
        if (bottom <= top) return At(top, top);
        std::vector<double> cuts{top};
        for (int k = 0; k < n; ++k)
            if (depth[k] > top && depth[k] < bottom) cuts.push_back(depth[k]);
        cuts.push_back(bottom);
        std::sort(cuts.begin(), cuts.end());
        double sum = 0;
        for (size_t s = 0; s + 1 < cuts.size(); ++s) {
            double a = cuts[s], b = cuts[s + 1];
            if (b <= a) continue;
            double mid = (a + b) / 2;
            sum += (At(a, mid) + At(b, mid)) / 2 * (b - a);
        }
        return sum / (bottom - top);
    }
};

} // namespace

void DivideProfileIntoCompartments() {
    double profileDepth = 0.0;
    for (int h = 0; h < ClampHorizonCount(SoilProfile.HorizonCount); ++h)
        profileDepth += SoilHorizons[h].Thickness;
    const double standard = ProgramSettings.DefaultCompartmentThickness;
    int count = 0;
    double covered = 0.0;
    while (count < MaxCompartments && std::fabs(profileDepth - covered) >= 0.0001) {
        const double left = profileDepth - covered;
        // A default thickness of 0 or less would add empty compartments: take the rest at once.
        const double thickness = (standard <= 0.0 || left < standard) ? left : standard;
        SoilCompartments[count].Thickness = thickness;
        covered += thickness;
        ++count;
    }
    if (count == 0) { // no profile to cover: keep one compartment so that the count stays in 1..12
        SoilCompartments[0].Thickness = standard > 0.0 ? standard : 0.1;
        count = 1;
    }
    NrCompartments = count;
}

void AssignCompartmentsToHorizons(int compartmentCount, int horizonCount, CompartmentArray& compartments) {
    AssignToHorizons(compartmentCount, horizonCount, SoilHorizons, compartments);
}

double WaterInProfile() {
    double total = 0.0;
    for (int i = 0; i < ClampCompartmentCount(NrCompartments); ++i)
        total += WaterInCompartment(SoilCompartments[i]);
    return total;
}

void TakeProfileWaterAsStart() {
    const int horizonCount = ClampHorizonCount(SoilProfile.HorizonCount);
    for (int h = 0; h < horizonCount; ++h)
        SoilHorizons[h].HorizonWater = 0.0;
    double total = 0.0;
    for (int i = 0; i < ClampCompartmentCount(NrCompartments); ++i) {
        const rep_Compartment& c = SoilCompartments[i];
        if (c.HorizonNr < 1 || c.HorizonNr > horizonCount) continue;
        const double water = WaterInCompartment(c, SoilHorizons[c.HorizonNr - 1]);
        SoilHorizons[c.HorizonNr - 1].HorizonWater += water;
        total += water;
    }
    WaterTotals.TotalStart = total;
}

void InitialiseCompartmentsAtFC(int compartmentCount, int horizonCount, HorizonArray& horizons,
                                double& totalWater, CompartmentArray& compartments) {
    compartmentCount = ClampCompartmentCount(compartmentCount);
    horizonCount = ClampHorizonCount(horizonCount);
    AssignToHorizons(compartmentCount, horizonCount, horizons, compartments);
    for (int h = 0; h < horizonCount; ++h)
        horizons[h].HorizonWater = 0.0;
    for (int i = 0; i < compartmentCount; ++i) {
        rep_Compartment& c = compartments[i];
        rep_SoilHorizon& horizon = horizons[c.HorizonNr - 1];
        c.WaterContent = horizon.FC / 100.0;
        c.FCAdjusted = horizon.FC;
        c.AnaerobicDays = 0;
        c.SaltDissolved.fill(0.0);
        c.SaltDeposited.fill(0.0);
        Simulation.CompartmentThetaStart[i] = c.WaterContent;
        Simulation.CompartmentECeStart[i] = 0.0;
        horizon.HorizonWater += WaterInCompartment(c, horizon);
    }
    totalWater = 0.0;
    for (int h = 0; h < horizonCount; ++h)
        totalWater += horizons[h].HorizonWater;
    SetInitialConditionsToNone();
    Simulation.DaysAnaerobic = 0;
}

void ClearCompartmentsBeyondCount() {
    for (int i = ClampCompartmentCount(NrCompartments); i < MaxCompartments; ++i) {
        const double thickness = SoilCompartments[i].Thickness;
        SoilCompartments[i] = rep_Compartment{};
        SoilCompartments[i].Thickness = thickness;
        Simulation.CompartmentThetaStart[i] = 0.0;
        Simulation.CompartmentECeStart[i] = 0.0;
    }
}

void TransferProfileToNewCompartments(int oldCount, const CompartmentValues& oldThickness,
                                      const CompartmentValues& oldWaterContent,
                                      const CompartmentValues& oldECe) {
    const int horizonCount = ClampHorizonCount(SoilProfile.HorizonCount);
    const int count = ClampCompartmentCount(NrCompartments);
    double horizonsDepth = 0.0;
    for (int h = 0; h < horizonCount; ++h)
        horizonsDepth += SoilHorizons[h].Thickness;
    const double compartmentsDepth = CompartmentsDepth();
    if (compartmentsDepth > horizonsDepth)
        SoilHorizons[horizonCount - 1].Thickness += compartmentsDepth - horizonsDepth;
    AssignCompartmentsToHorizons(count, horizonCount, SoilCompartments);

    if (Simulation.ResetProfileAtStart) {
        const rep_IniSWC& ini = Simulation.InitialProfile;
        if (ini.GivenAtDepths)
            InterpolateDepthsOverCompartments(ini.PointCount, ini.PointDepth, ini.PointWaterContent,
                                              SoilCompartments, count, ini.PointECe);
        else
            SpreadLayersOverCompartments(ini.PointCount, ini.PointDepth, ini.PointWaterContent,
                                         SoilCompartments, count, ini.PointECe);
    } else {
        SpreadLayersOverCompartments(ClampCompartmentCount(oldCount), oldThickness, oldWaterContent,
                                     SoilCompartments, count, oldECe);
    }

    for (int h = 0; h < horizonCount; ++h)
        SoilHorizons[h].HorizonWater = 0.0;
    double total = 0.0;
    for (int i = 0; i < count; ++i) {
        const rep_Compartment& c = SoilCompartments[i];
        rep_SoilHorizon& horizon = SoilHorizons[c.HorizonNr - 1];
        const double water = WaterInCompartment(c, horizon);
        horizon.HorizonWater += water;
        total += water;
        Simulation.CompartmentThetaStart[i] = c.WaterContent;
        Simulation.CompartmentECeStart[i] = CompartmentECe(c);
    }
    WaterTotals.TotalStart = total;
    ClearCompartmentsBeyondCount();
}

CompartmentLayers CompartmentsAsLayers() {
    CompartmentLayers layers;
    layers.Count = ClampCompartmentCount(NrCompartments);
    for (int i = 0; i < layers.Count; ++i) {
        layers.Thickness[i] = SoilCompartments[i].Thickness;
        layers.WaterContent[i] = SoilCompartments[i].WaterContent * 100.0;
        layers.ECe[i] = CompartmentECe(SoilCompartments[i]);
    }
    return layers;
}

void TransferProfileToNewCompartments(const CompartmentLayers& Old) {
    TransferProfileToNewCompartments(Old.Count, Old.Thickness, Old.WaterContent, Old.ECe);
}

void ExtendCompartmentsToDepth(double depth) {
    const CompartmentLayers old = CompartmentsAsLayers();
    const int oldCount = old.Count;

    const double standard = ProgramSettings.DefaultCompartmentThickness;
    int count = oldCount;
    double covered = CompartmentsDepth();
    while (count < MaxCompartments && covered + 0.00001 < depth) {
        const double left = depth - covered;
        const double thickness = (standard <= 0.0 || left < standard) ? left : standard;
        SoilCompartments[count].Thickness = thickness;
        covered += thickness;
        ++count;
    }
    NrCompartments = count;

    if (covered + 0.00001 < depth) {
        // The depth often arrives in single precision (a profile's root limit): 1.6 as 1.60000002 must
        // not take one more step of 0.05 m. A total within this tolerance covers the depth.
        constexpr double covers = 0.00001;
        constexpr double step = 0.05;
        if (depth <= MaxCompartments * step + covers) {
            // Thin default compartments fall short of a depth that twelve steps of 0.05 m already
            // reach: the twelve share it equally, so that none is left without a thickness.
            for (int i = 0; i < MaxCompartments; ++i)
                SoilCompartments[i].Thickness = depth / MaxCompartments;
        } else {
            // Twelve compartments growing downwards, in steps of 0.05 m. The lengths are kept as whole
            // numbers of steps so that the total lands on the depth instead of drifting around it. Below
            // 1.2 m the growth turns into a shrinking, which would leave the deepest compartments without
            // a thickness: none is thinner than one step, and the deepest give back their extra steps
            // first.
            const double x = (depth / 0.1 - 12.0) / 78.0;
            std::array<long long, MaxCompartments> steps{};
            long long total = 0;
            for (int i = 0; i < MaxCompartments; ++i) {
                steps[i] = std::max(1LL, rt::Round(20.0 * ((i + 1) * x + 1.0) * 0.1));
                total += steps[i];
            }
            for (int i = MaxCompartments - 1; i >= 0; --i)
                while (steps[i] > 1 && (total - 1) * step + covers >= depth) {
                    --steps[i];
                    --total;
                }
            while (total * step + covers < depth) {
                ++steps[MaxCompartments - 1];
                ++total;
            }
            // The total the steps stand for: the depth itself when it is a whole number of steps.
            const double target = std::fabs(total * step - depth) < covers ? depth : total * step;
            double upper = 0.0;
            for (int i = 0; i < MaxCompartments - 1; ++i) {
                SoilCompartments[i].Thickness = steps[i] * step;
                upper += SoilCompartments[i].Thickness;
            }
            SoilCompartments[MaxCompartments - 1].Thickness = target - upper;
        }
        NrCompartments = MaxCompartments;
    }
    TransferProfileToNewCompartments(old);
}

void SetHorizonSaltCells(rep_SoilHorizon& horizon) {
    if (horizon.Ksat <= 112.0)
        horizon.SaltCellCountPlusOne = MaxSaltCells;
    else
        horizon.SaltCellCountPlusOne =
            static_cast<int>(std::clamp<long long>(rt::Round(1000.0 / horizon.Ksat + 1.6), 2, MaxSaltCells));
    horizon.SaltCellCount = horizon.SaltCellCountPlusOne - 1;
    horizon.MacroporeLimit = static_cast<int>(rt::Round(horizon.FC));
    const double cells = horizon.SaltCellCount;
    horizon.CellVolumeLimit = cells / (cells + 2.0) * horizon.SAT / 100.0;
    horizon.CellVolumeStep = horizon.CellVolumeLimit / cells;
    horizon.SaltMobility.fill(-9.9);
    DetermineSaltMobility(horizon, ProgramSettings.SaltDiffusion, horizon.MacroporeLimit,
                          horizon.SaltMobility);
}

int CountActiveSaltCells(const rep_Compartment& compartment) {
    const rep_SoilHorizon& horizon = HorizonOf(compartment);
    const int all = std::clamp(horizon.SaltCellCountPlusOne, 0, MaxSaltCells);
    const double theta = compartment.WaterContent;
    if (theta > horizon.CellVolumeLimit) return all;
    if (horizon.CellVolumeStep <= 0.0) return theta > 0.0 ? all : 0;
    // The step is the limit divided by the count, so n x step can fall a rounding error short of the
    // water content it stands for.
    int n = 0;
    while (n < all && n * horizon.CellVolumeStep < theta - 1e-12)
        ++n;
    return n;
}

void DetermineSaltMobility(const rep_SoilHorizon& horizon, int saltDiffusion, int macroporeLimit,
                           std::array<double, MaxSaltCells>& mobility) {
    const int all = std::clamp(horizon.SaltCellCountPlusOne, 1, MaxSaltCells);
    const double limit = horizon.CellVolumeLimit * 100.0;
    int mobile = all;
    if (limit > 0.0 && macroporeLimit <= limit)
        mobile = std::max(1, static_cast<int>(rt::Round(macroporeLimit / limit * horizon.SaltCellCount)));
    mobile = std::min(mobile, all);

    const double d = saltDiffusion / 100.0;
    double a, b;
    if (d < 0.5) {
        a = 2.0 * d;
        b = std::pow(10.0, 10.0 * (0.5 - d));
    } else {
        a = 2.0 * (1.0 - d);
        b = std::pow(10.0, 10.0 * (d - 0.5));
    }
    for (int i = 1; i <= mobile - 1; ++i) {
        const double x = static_cast<double>(i) / (mobile - 1);
        double m;
        if (d <= 0.0)
            m = 0.0;
        else if (d < 0.5)
            m = (a * std::pow(b, x) - a) / (a * b - a);
        else if (d == 0.5)
            m = x;
        else if (d < 1.0)
            m = 1.0 - (a * std::pow(b, 1.0 - x) - a) / (a * b - a);
        else
            m = 1.0;
        mobility[i - 1] = m;
    }
    for (int i = mobile; i <= all; ++i)
        mobility[i - 1] = 1.0;
}

double SaltAboveDepth(double Z) {
    double salt = 0.0;
    double top = 0.0;
    for (int i = 0; i < NrCompartments && top < Z; ++i) {
        const rep_Compartment& c = SoilCompartments[i];
        const double share = c.Thickness > 0.0 ? std::min(1.0, (Z - top) / c.Thickness) : 0.0;
        salt += share * TotalSalt(c) / 100.0;
        top += c.Thickness;
    }
    return salt;
}

double CompartmentECe(const rep_Compartment& compartment) {
    const rep_SoilHorizon& horizon = HorizonOf(compartment);
    const double volume = horizon.SAT * 10.0 * compartment.Thickness * FineEarthShare(horizon);
    return CappedConcentration(TotalSalt(compartment), volume) / 0.64;
}

double CompartmentECsw(const rep_Compartment& compartment, bool atFieldCapacity) {
    const rep_SoilHorizon& horizon = HorizonOf(compartment);
    const double water = atFieldCapacity ? horizon.FC * 10.0 : 1000.0 * compartment.WaterContent;
    const double volume = water * compartment.Thickness * FineEarthShare(horizon);
    return CappedConcentration(TotalSalt(compartment), volume) / 0.64;
}

void SetCompartmentSalinity(rep_Compartment& compartment, double ECe) {
    const rep_SoilHorizon& horizon = HorizonOf(compartment);
    // The gravel holds no salt: the total fills the fine earth at saturation, the volume CompartmentECe
    // reads the salt from, so that the ECe set here reads back as set.
    // An ECe below nothing (the -9.9 an initial conditions file holds where it gives no value) is no salt,
    // as the initial conditions editor shows it: a compartment never starts with less than no salt.
    const double total =
        0.64 * std::max(ECe, 0.0) * horizon.SAT * 10.0 * compartment.Thickness * FineEarthShare(horizon);
    const int active = CountActiveSaltCells(compartment);
    compartment.SaltDissolved.fill(0.0);
    compartment.SaltDeposited.fill(0.0);
    // A dry compartment holds its salt as a deposit in its first cell, so that the salt follows the ECe
    // typed for it as it does for a compartment with the least water, and dissolves as water comes in.
    if (active == 0) {
        compartment.SaltDeposited[0] = total;
        return;
    }

    double mobilitySum = 0.0;
    for (int k = 0; k < active; ++k)
        mobilitySum += horizon.SaltMobility[k];
    const double cellVolume =
        horizon.CellVolumeStep * 1000.0 * compartment.Thickness * FineEarthShare(horizon);
    for (int k = 0; k < active; ++k) {
        double share;
        if (mobilitySum > 0.0)
            share = horizon.SaltMobility[k] / mobilitySum;
        else // no mobile cell among the active ones: the salt sits in the wettest active cell
            share = (k == active - 1) ? 1.0 : 0.0;
        const double volume = (k + 1 == horizon.SaltCellCountPlusOne) ? 2.0 * cellVolume : cellVolume;
        compartment.SaltDissolved[k] = total * share;
        LimitSaltToSolubility(compartment.SaltDissolved[k], compartment.SaltDeposited[k], volume);
    }
}

void SpreadLayersOverCompartments(int LayerCount, const IniSWCValues& Thickness,
                                  const IniSWCValues& WaterContent,
                                  std::array<rep_Compartment, MaxCompartments>& Compartments,
                                  int CompartmentCount, const IniSWCValues& ECe) {
    int layers = std::clamp(LayerCount, 0, MaxIniSWCPoints);
    int count = std::clamp(CompartmentCount, 0, MaxCompartments);
    std::array<double, MaxCompartments> water{}, ece{};
    // The shares of a compartment add up to one only within rounding: a compartment under layers of one
    // value takes that value as it is, so that a profile at the wilting point is read back at exactly that
    // point, where the capillary rise does not wet it.
    struct Mean {
        double Sum = 0.0, Only = 0.0;
        bool Any = false, Uniform = true;
        void Add(double share, double value) {
            Sum += share * value;
            if (Any && value != Only) Uniform = false;
            Only = value;
            Any = true;
        }
        double Value() const { return Any && Uniform ? Only : Sum; }
    };
    double compTop = 0;
    for (int i = 0; i < count; ++i) {
        double compBottom = compTop + Compartments[i].Thickness;
        Mean w, e;
        double layerTop = 0;
        for (int j = 0; j < layers; ++j) {
            double layerBottom = layerTop + Thickness[j];
            double overlap = std::min(compBottom, layerBottom) - std::max(compTop, layerTop);
            if (overlap > 0) {
                double share = overlap / Compartments[i].Thickness;
                w.Add(share, WaterContent[j]);
                e.Add(share, ECe[j]);
            }
            layerTop = layerBottom;
        }
        // The part of the compartment below the last layer takes the last layer's values.
        double below = compBottom - std::max(compTop, layerTop);
        if (layers > 0 && below > 0) {
            double share = below / Compartments[i].Thickness;
            w.Add(share, WaterContent[layers - 1]);
            e.Add(share, ECe[layers - 1]);
        }
        water[i] = w.Value();
        ece[i] = e.Value();
        compTop = compBottom;
    }
    StoreSpreadValues(Compartments, count, water, ece);
}

void InterpolateDepthsOverCompartments(int DepthCount, const IniSWCValues& Depth,
                                       const IniSWCValues& WaterContent,
                                       std::array<rep_Compartment, MaxCompartments>& Compartments,
                                       int CompartmentCount, const IniSWCValues& ECe) {
    int n = std::clamp(DepthCount, 0, MaxIniSWCPoints);
    int count = std::clamp(CompartmentCount, 0, MaxCompartments);
    std::array<double, MaxCompartments> water{}, ece{};
    if (n > 0) {
        DepthProfile wc{n, Depth, WaterContent};
        DepthProfile ec{n, Depth, ECe};
        double top = 0;
        for (int i = 0; i < count; ++i) {
            double bottom = top + Compartments[i].Thickness;
            water[i] = wc.Mean(top, bottom);
            ece[i] = ec.Mean(top, bottom);
            top = bottom;
        }
    }
    StoreSpreadValues(Compartments, count, water, ece);
}

void DescribeProfileAtFieldCapacity() {
    rep_IniSWC& p = Simulation.InitialProfile;
    p.GivenAtDepths = false;
    if (GroundWaterDepth < 0) {
        p.PointCount = std::clamp(SoilProfile.HorizonCount, 0, MaxHorizons);
        for (int i = 0; i < MaxIniSWCPoints; ++i) {
            bool used = i < p.PointCount;
            p.PointDepth[i] = used ? SoilHorizons[i].Thickness : -9.9;
            p.PointWaterContent[i] = used ? SoilHorizons[i].FC : -9.9;
            p.PointECe[i] = used ? 0.0 : -9.9;
        }
    } else {
        // The layers beyond the compartments are not given, whatever profile was given before: the state
        // is the files' and not the road's.
        p.PointCount = std::clamp(NrCompartments, 0, MaxCompartments);
        for (int i = 0; i < MaxIniSWCPoints; ++i) {
            bool used = i < p.PointCount;
            p.PointDepth[i] = used ? SoilCompartments[i].Thickness : -9.9;
            p.PointWaterContent[i] = used ? SoilCompartments[i].FCAdjusted : -9.9;
            p.PointECe[i] = used ? 0.0 : -9.9;
        }
    }
}

void SetSoilWaterToFieldCapacity() {
    DescribeProfileAtFieldCapacity();
    for (int i = 0; i < std::clamp(NrCompartments, 0, MaxCompartments); ++i) {
        rep_Compartment& comp = SoilCompartments[i];
        comp.WaterContent = comp.FCAdjusted / 100;
        Simulation.CompartmentThetaStart[i] = comp.WaterContent;
        comp.SaltDissolved.fill(0.0);
        comp.SaltDeposited.fill(0.0);
    }
    TakeProfileWaterAsStart();
}

void TakeInitialConditions() {
    if (!Simulation.ResetProfileAtStart) return;
    // The soil water is the initial conditions', not a simulated day's: the evaporating layer of the day
    // before went with the water a run left.
    PreviousDayValid = false;
    if (FileInUse(SWCIniFile)) {
        LoadInitialConditionsFile(SWCIniFileFull, SurfaceWater, Simulation.InitialProfile);
    } else {
        SetInitialConditionsToNone();
        Simulation.StartCanopyCover = -9.0;
        Simulation.StartBiomass = 0.0;
        Simulation.StartRootingDepth = -9.0;
    }
    const rep_IniSWC& p = Simulation.InitialProfile;
    const int count = ClampCompartmentCount(NrCompartments);
    if (p.GivenAtDepths)
        InterpolateDepthsOverCompartments(p.PointCount, p.PointDepth, p.PointWaterContent, SoilCompartments,
                                          count, p.PointECe);
    else
        SpreadLayersOverCompartments(p.PointCount, p.PointDepth, p.PointWaterContent, SoilCompartments, count,
                                     p.PointECe);
    for (int i = 0; i < count; ++i) {
        Simulation.CompartmentThetaStart[i] = SoilCompartments[i].WaterContent;
        Simulation.CompartmentECeStart[i] = CompartmentECe(SoilCompartments[i]);
    }
    ClearCompartmentsBeyondCount();
    // The water balance starts from the water the initial conditions give, not the field capacity of the
    // soil just read.
    TakeProfileWaterAsStart();
    // A pond is held only between bunds; the run starts each season from what the file gives them.
    const bool bunds = FieldManagement.BundHeight >= 0.01;
    Simulation.BundWaterStart = bunds ? SurfaceWater : 0.0;
    Simulation.BundWaterECStart = bunds ? SurfaceWaterEC : 0.0;
}
