// Salt carried by the water of the day: salt of the infiltrating water, leaching with the drainage,
// mixing of the salt cells of a compartment, diffusion between compartments, and the salt picked up by
// non-effective rain on its way below the root zone.
#include "engine/SaltMovement.h"

#include "core/Compartments.h"
#include "engine/CompartmentWater.h"
#include "engine/Simul.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace simul;

namespace {

// Active cells of the compartment at water content theta.
int ActiveCellsAt(const rep_Compartment& c, double theta) {
    const rep_SoilHorizon& hz = HorizonOf(c);
    const int all = hz.SaltCellCountPlusOne;
    if (theta > hz.CellVolumeLimit) return all;
    if (hz.CellVolumeStep <= 0.0) return theta > 0.0 ? all : 0;
    int n = 0;
    while (n < all && n * hz.CellVolumeStep < theta)
        ++n;
    return n;
}

double Solubility() {
    return ProgramSettings.SaltSolubility;
}

} // namespace

void MixSaltCells(double& saltA, double& saltB, double& depositA, double& depositB, double volumeB,
                  double volumeA, double mobility) {
    LimitSaltToSolubility(saltA, depositA, volumeA);
    LimitSaltToSolubility(saltB, depositB, volumeB);
    if (volumeA <= 0.0 || volumeB <= 0.0) return; // a cell without water has no concentration to share
    double ECa = saltA / (0.64 * volumeA);
    double ECb = saltB / (0.64 * volumeB);
    const double ECmix = (ECa * volumeA + ECb * volumeB) / (volumeA + volumeB);
    ECa = ECa + (ECmix - ECa) * mobility;
    ECb = ECb + (ECmix - ECb) * mobility;
    saltA = ECa * volumeA * 0.64;
    saltB = ECb * volumeB * 0.64;
    LimitSaltToSolubility(saltA, depositA, volumeA);
    LimitSaltToSolubility(saltB, depositB, volumeB);
}

void AddSaltToCell(rep_Compartment& compartment, int k, double amount) {
    rep_Compartment& c = compartment;
    const int last = LastCell(c);
    if (amount >= 0.0) {
        Dissolved(c, k) += amount;
        LimitSaltToSolubility(Dissolved(c, k), Deposited(c, k), CellVolume(c, k));
        return;
    }
    // Taken from the wettest cell; a cell that runs short passes its debt on to the cell below it.
    Dissolved(c, last) += amount;
    LimitSaltToSolubility(Dissolved(c, last), Deposited(c, last), CellVolume(c, last));
    int current = last;
    while (current > 1 && Dissolved(c, current) < 0.0) {
        Dissolved(c, current - 1) += Dissolved(c, current);
        Dissolved(c, current) = 0.0;
        --current;
        LimitSaltToSolubility(Dissolved(c, current), Deposited(c, current), NormalCellVolume(c));
    }
}

namespace {

// A compartment's cells as the water of the day finds them: how many hold water and the volumes they mix in.
struct CellsOfDay {
    int active = 0;            // cells that hold water (0 also for a compartment that holds nothing)
    double thetaMax = 0.0;     // water content before today's water passed on
    double normalVolume = 0.0; // mm
    double lastCellWater = 0.0;
};

CellsOfDay CellsOfCompartment(const rep_Compartment& c) {
    CellsOfDay cells;
    const rep_SoilHorizon& hz = HorizonOf(c);
    const double perTheta = MmPerTheta(c);
    if (perTheta <= 0.0) return cells;
    const double UL = hz.CellVolumeLimit;
    const double sat = hz.SAT / 100.0;
    cells.thetaMax = c.WaterContent + c.DrainFlux / perTheta;
    cells.active = ActiveCellsAt(c, cells.thetaMax);
    cells.normalVolume = NormalCellVolume(c);
    cells.lastCellWater = cells.thetaMax > sat ? (cells.thetaMax - UL) * perTheta : (sat - UL) * perTheta;
    return cells;
}

// Mixes the cell pairs (j, j + 1) of the compartment for j from `from` to `to`. Cell j + 1, once mixed with
// cell j, is mixed with the cell below it: its salt is carried from one pair to the next in locals.
void MixCellPairs(rep_Compartment& c, const CellsOfDay& cells, int from, int to) {
    if (from > to) return;
    const rep_SoilHorizon& hz = HorizonOf(c);
    double salt = Dissolved(c, from);
    double deposit = Deposited(c, from);
    for (int j = from; j <= to; ++j) {
        const double volumeNext = j < hz.SaltCellCount ? cells.normalVolume : cells.lastCellWater;
        double saltNext = Dissolved(c, j + 1);
        double depositNext = Deposited(c, j + 1);
        MixSaltCells(salt, saltNext, deposit, depositNext, volumeNext, cells.normalVolume,
                     hz.SaltMobility[j - 1]);
        Dissolved(c, j) = salt;
        Deposited(c, j) = deposit;
        salt = saltNext;
        deposit = depositNext;
    }
    Dissolved(c, to + 1) = salt;
    Deposited(c, to + 1) = deposit;
}

// The pairs of cells above the last active one, in every compartment: the salt the day's water brings from
// above enters the last active cell, so these pairs mix the same before as after it. Each compartment's
// pairs wait one for the other (a chain of divisions), but the chains of different compartments do not:
// taken side by side, a pair of each compartment in turn, the processor runs them at once.
void MixPairsAboveTheLastCells(const std::array<CellsOfDay, MaxCompartments>& cells, int count) {
    int deepest = 0;
    for (int i = 0; i < count; ++i)
        deepest = std::max(deepest, cells[i].active - 2);
    for (int j = 1; j <= deepest; ++j)
        for (int i = 0; i < count; ++i)
            if (j <= cells[i].active - 2) MixCellPairs(SoilCompartments[i], cells[i], j, j);
}

} // namespace

namespace {

// Leaching of one compartment: the draining water empties the wettest cells first, from the last active cell
// n (of water content up to thetaMax) upwards. Returns the salt the water carries out.
double LeachCompartment(rep_Compartment& c, const rep_SoilHorizon& hz, double perTheta, double thetaMax,
                        int n) {
    const int last = hz.SaltCellCountPlusOne;
    const double Dx = hz.CellVolumeStep;
    const double UL = hz.CellVolumeLimit;
    double saltOut = 0.0;
    double dThetaOut = c.DrainFlux / perTheta;
    while (dThetaOut > 0.0 && n >= 1) {
        const double thetaLow = n < last ? (n - 1) * Dx : UL;
        if (thetaMax - dThetaOut < thetaLow) {
            saltOut += Dissolved(c, n) + Deposited(c, n);
            Dissolved(c, n) = 0.0;
            const double Vn = (thetaMax - thetaLow) * perTheta;
            if (saltOut > Solubility() * Vn) {
                Deposited(c, n) = saltOut - Solubility() * Vn;
                saltOut = Solubility() * Vn;
            } else {
                Deposited(c, n) = 0.0;
            }
            dThetaOut -= thetaMax - thetaLow;
            thetaMax = thetaLow;
            --n;
        } else {
            const double f = dThetaOut / (thetaMax - thetaLow);
            saltOut += f * (Dissolved(c, n) + Deposited(c, n));
            Dissolved(c, n) *= 1.0 - f;
            Deposited(c, n) *= 1.0 - f;
            const double Vout = dThetaOut * perTheta;
            if (saltOut > Solubility() * Vout) {
                Deposited(c, n) += saltOut - Solubility() * Vout;
                saltOut = Solubility() * Vout;
            }
            dThetaOut = 0.0;
            LimitSaltToSolubility(Dissolved(c, n), Deposited(c, n), CellVolume(c, n));
        }
    }
    return saltOut;
}

// Down the profile with the water that passed through each compartment today: the salt that comes in enters
// the last active cell, mixes with the cell above it and leaves with the drainage. Returns the salt that
// leaves the bottom of the profile.
double LeachDownTheProfile(double saltIn, double waterIn) {
    double saltOut = 0.0;
    const int count = std::clamp(NrCompartments, 0, MaxCompartments);
    std::array<CellsOfDay, MaxCompartments> cells;
    for (int i = 0; i < count; ++i)
        cells[i] = CellsOfCompartment(SoilCompartments[i]);
    MixPairsAboveTheLastCells(cells, count);

    for (int i = 0; i < count; ++i) {
        rep_Compartment& c = SoilCompartments[i];
        const rep_SoilHorizon& hz = HorizonOf(c);
        const double perTheta = MmPerTheta(c);
        saltOut = 0.0;
        if (perTheta <= 0.0) { // holds nothing: the salt goes on with the water
            saltOut = saltIn;
            waterIn = c.DrainFlux;
            continue;
        }
        const double dThetaIn = waterIn / perTheta;
        const int n = cells[i].active;

        if (dThetaIn > 0.0) Dissolved(c, std::max(n, 1)) += saltIn;

        // Diffusion between the cells of the compartment: the last pair, now that the salt is in.
        if (n >= 2) MixCellPairs(c, cells[i], n - 1, n - 1);

        if (c.DrainFlux > 0.0) saltOut += LeachCompartment(c, hz, perTheta, cells[i].thetaMax, n);
        waterIn = c.DrainFlux;
        saltIn = saltOut;
    }
    return saltOut;
}

// The salt of the drainage gives its EC; too little water left the profile to carry salt out, and what it
// took stays in the last compartment.
void SaltOfTheDrainage(double saltOut) {
    if (DayDrainage > 0.001) {
        DrainageEC = saltOut / (0.64 * DayDrainage);
    } else if (saltOut > 0.0 && NrCompartments > 0) {
        rep_Compartment& lastComp = SoilCompartments[NrCompartments - 1];
        AddSaltToCell(lastComp, std::max(CountActiveSaltCells(lastComp), 1), saltOut);
    }
}

// Diffusion between neighbouring compartments.
void DiffuseBetweenCompartments() {
    for (int i = 1; i < NrCompartments; ++i) {
        rep_Compartment& p = SoilCompartments[i - 1];
        rep_Compartment& q = SoilCompartments[i];
        const int np = CountActiveSaltCells(p);
        const int nq = CountActiveSaltCells(q);
        if (np < 1 || nq < 1) continue; // a dry compartment takes no part in the exchange
        const double dp = HorizonOf(p).SaltMobility[np - 1] / 4.0;
        const double dq = HorizonOf(q).SaltMobility[nq - 1] / 4.0;
        const double ECp = CompartmentECsw(p, false);
        const double ECq = CompartmentECsw(q, false);
        const double Wp = CompartmentWater(p);
        const double Wq = CompartmentWater(q);
        if (Wp + Wq <= 0.0) continue;
        const double ECmix = (ECp * Wp + ECq * Wq) / (Wp + Wq);
        const double Sp = (ECp - (ECp + (ECmix - ECp) * dp)) * Wp * 0.64;
        const double Sq = (ECq - (ECq + (ECmix - ECq) * dq)) * Wq * 0.64;
        const double moved = std::min(std::abs(Sp), std::abs(Sq));
        if (moved > 0.0) {
            if (ECp > ECmix) {
                AddSaltToCell(p, np, -moved);
                AddSaltToCell(q, nq, moved);
            } else {
                AddSaltToCell(q, nq, -moved);
                AddSaltToCell(p, np, moved);
            }
        }
    }
}

// Non-effective rain takes up salt of the root zone on its way below it.
void SaltTakenUpBelowTheRootZone() {
    const double Z = RootZoneOrEvaporationDepth();
    double ECsub = 0.0;
    double cumulative = 0.0;
    int i = 0;
    for (; i < NrCompartments && cumulative < Z; ++i) {
        rep_Compartment& c = SoilCompartments[i];
        cumulative += c.Thickness;
        const double p =
            cumulative > Z && c.Thickness > 0.0 ? (c.Thickness - (cumulative - Z)) / c.Thickness : 1.0;
        const int n = CountActiveSaltCells(c);
        const double Vn = n >= 1 ? CellVolume(c, n) : 0.0;
        if (Vn <= 0.0) continue; // a dry compartment passes the water on unchanged
        const double ECn = Dissolved(c, n) / (0.64 * Vn);
        ECsub = (ECn * Vn * p + ECsub * SubDrain) / (p * Vn + SubDrain);
        Dissolved(c, n) = (1.0 - p) * Dissolved(c, n) + p * ECsub * Vn * 0.64;
        LimitSaltToSolubility(Dissolved(c, n), Deposited(c, n), Vn);
    }
    const double saltSub = 0.64 * ECsub * SubDrain;
    if (i < NrCompartments) {
        rep_Compartment& next = SoilCompartments[i];
        AddSaltToCell(next, std::max(CountActiveSaltCells(next), 1), saltSub);
    } else if (DayDrainage > 0.0) {
        DrainageEC = (0.64 * DayDrainage * DrainageEC + saltSub) / (0.64 * DayDrainage);
    } else {
        // Nothing drained out of the bottom today: the salt stays in the last compartment.
        rep_Compartment& lastComp = SoilCompartments[NrCompartments - 1];
        AddSaltToCell(lastComp, std::max(CountActiveSaltCells(lastComp), 1), saltSub);
    }
}

} // namespace

void MoveSalts(double rain, double irrigation, double storedWater, int dayNr) {
    const double ECw = IrrigationWaterEC(dayNr);
    // The water from between the bunds enters at the EC it had on leaving them: rain that the root zone
    // could not hold may since have joined the pond and thinned what stands there now.
    const double saltIn = 0.64 * irrigation * ECw + 0.64 * storedWater * SurfaceWaterInflowEC; // g/m2
    DaySaltInflow = saltIn / 100.0;
    const double saltOut = LeachDownTheProfile(saltIn, rain + irrigation + storedWater);
    SaltOfTheDrainage(saltOut);
    DiffuseBetweenCompartments();
    if (SubDrain > 0.0) SaltTakenUpBelowTheRootZone();
}
