#pragma once
// Small helpers shared by the budget's topic files: horizons by number, the conversions between water
// content and millimetres, salt cells numbered from 1. A compartment's horizon and its fine-earth share
// are those of core/Compartments.h.
#include "core/Compartments.h"
#include "core/FieldLimits.h"
#include "core/Global.h"

#include <algorithm>

namespace simul {

// Horizon h, numbered from 1.
inline const rep_SoilHorizon& Horizon(int h) {
    return SoilHorizons[h - 1];
}

// Millimetres of water per unit of water content (m3/m3) in the compartment.
inline double MmPerTheta(const rep_Compartment& c) {
    return 1000.0 * c.Thickness * FineEarthShare(HorizonOf(c));
}

// Water of the compartment (mm), as every total of the profile's water counts it.
inline double CompartmentWater(const rep_Compartment& c) {
    return WaterInCompartment(c);
}

// Water content change of the compartment for an amount of water (mm); 0 for a compartment that holds
// no soil (no thickness or all gravel), which the compartment builder does not produce.
inline double ThetaOfMm(const rep_Compartment& c, double mm) {
    const double perTheta = MmPerTheta(c);
    return perTheta > 0.0 ? mm / perTheta : 0.0;
}

// Saturation, field capacity and wilting point of the compartment's horizon as fractions.
inline double SatOf(const rep_Compartment& c) {
    return HorizonOf(c).SAT / 100.0;
}
inline double FcOf(const rep_Compartment& c) {
    return HorizonOf(c).FC / 100.0;
}
inline double WpOf(const rep_Compartment& c) {
    return HorizonOf(c).WP / 100.0;
}
inline double FcAdjOf(const rep_Compartment& c) {
    return c.FCAdjusted / 100.0;
}

// Salt cells, numbered from 1 (cell k is element k - 1).
inline double& Dissolved(rep_Compartment& c, int k) {
    return c.SaltDissolved[k - 1];
}
inline double& Deposited(rep_Compartment& c, int k) {
    return c.SaltDeposited[k - 1];
}
inline int LastCell(const rep_Compartment& c) {
    return HorizonOf(c).SaltCellCountPlusOne;
}
// Water (mm) a normal cell holds; the last cell holds twice as much.
inline double NormalCellVolume(const rep_Compartment& c) {
    return HorizonOf(c).CellVolumeStep * MmPerTheta(c);
}
inline double CellVolume(const rep_Compartment& c, int k) {
    return k == LastCell(c) ? 2.0 * NormalCellVolume(c) : NormalCellVolume(c);
}
// All salt of the compartment (g/m2), dissolved and deposited.
inline double CompartmentSalt(const rep_Compartment& c) {
    double total = 0.0;
    for (int k = 1; k <= LastCell(c); ++k)
        total += c.SaltDissolved[k - 1] + c.SaltDeposited[k - 1];
    return total;
}

// Depth (m) that bounds the root zone for the water and salt of non-effective rain: the rooting depth,
// or the depth affected by soil evaporation when there are no roots.
inline double RootZoneOrEvaporationDepth() {
    return RootingDepth > 0.0 ? RootingDepth : ProgramSettings.EvapDepth / 100.0;
}

// Bunds of a height the field management file may hold: the one rule of the loader, the editor and the run.
inline bool HasBunds() {
    return FieldManagement.BundHeight >= limits::LowestBundHeight;
}

// Pushes water that cannot pass down back up, starting in compartment `from` (index from 0): each
// compartment fills up to saturation and hands the rest to the one above, whose downward flux shrinks
// by what comes back through its bottom. With lowerOwnFlux the flux of `from` shrinks as well (it had
// already counted the water). Returns what is left above the first compartment.
double PushWaterUp(int from, double excess, bool lowerOwnFlux);

} // namespace simul
