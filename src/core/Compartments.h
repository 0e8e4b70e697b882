#pragma once
// Soil compartments and their salt cells: dividing the profile into compartments, rebuilding and
// extending them while carrying the soil water and salt over, spreading a profile given per layer or
// at depths over them, and the salt-cell routines (active cells,
// mobility, EC from salt and salt from EC, solubility limit).
//
// Arrays follow Global.h: compartment i is element [i - 1], salt cell k is element [k - 1]. Routines
// that name no horizons read the shared SoilHorizons through the compartment's HorizonNr.
#include "core/Global.h"

#include <array>

using CompartmentArray = std::array<rep_Compartment, MaxCompartments>;
using HorizonArray = std::array<rep_SoilHorizon, MaxHorizons>;
using CompartmentValues = std::array<double, MaxCompartments>;

// The horizon of SoilHorizons a compartment lies in. Only the assignment to horizons sets a compartment's
// HorizonNr, always to a horizon of the profile: the day's budget reads it unchecked, many times a day.
inline const rep_SoilHorizon& HorizonOf(const rep_Compartment& c) {
    return SoilHorizons[c.HorizonNr - 1];
}

// Share of a horizon's volume that is fine earth: its gravel holds no water and no salt. A gravel never
// set (-9, as in a horizon beyond the profile) is none. Every volume of water or salt goes through it.
inline double FineEarthShare(const rep_SoilHorizon& horizon) {
    return horizon.GravelVolume > 0.0 ? 1.0 - horizon.GravelVolume / 100.0 : 1.0;
}

// Total available water of a horizon (mm per m of soil): what its fine earth holds between field capacity
// and wilting point, as the water of the root zone counts it. The soil windows show this very number.
inline double TotalAvailableWater(const rep_SoilHorizon& horizon) {
    return 10.0 * (horizon.FC - horizon.WP) * FineEarthShare(horizon);
}

// Water (mm) a compartment of `horizon` holds, or its upper `share` (0..1) holds. Every total of the
// profile's water, in the day's balance and outside it, and the water of the root zone and the top soil,
// is a sum of this, so that a total taken between runs is the one the next day starts from.
inline double WaterInCompartment(const rep_Compartment& c, const rep_SoilHorizon& horizon,
                                 double share = 1.0) {
    return 1000.0 * c.WaterContent * (share * c.Thickness * FineEarthShare(horizon));
}
inline double WaterInCompartment(const rep_Compartment& c) {
    return WaterInCompartment(c, HorizonOf(c));
}

// Water (mm) the NrCompartments compartments of SoilCompartments hold.
double WaterInProfile();

// The water the compartments hold becomes each horizon's water (HorizonWater) and the start total of the
// water balance: whatever road set the soil water, these follow it.
void TakeProfileWaterAsStart();

// Covers the soil profile with compartments of the default thickness (the last one takes the rest),
// at most MaxCompartments of them; sets NrCompartments. A profile deeper than twelve default
// compartments is covered only to that depth.
void DivideProfileIntoCompartments();

// Gives every compartment the number of the horizon in which its middle lies (a middle exactly at a
// horizon's bottom belongs to that horizon; compartments below the last horizon belong to it).
// Compartments beyond the count get thickness -9.9.
void AssignCompartmentsToHorizons(int compartmentCount, int horizonCount, CompartmentArray& compartments);

// Puts every compartment at the field capacity of its horizon without salt, recomputes the water of
// each horizon and returns their sum in totalWater; the start values of Simulation follow, the initial
// conditions become "none" and the anaerobic day count is cleared.
void InitialiseCompartmentsAtFC(int compartmentCount, int horizonCount, HorizonArray& horizons,
                                double& totalWater, CompartmentArray& compartments);

// The compartments beyond NrCompartments hold no water, salt or start values, only their last thickness:
// the state of a profile does not depend on the larger profiles it had before.
void ClearCompartmentsBeyondCount();

// Carries the soil water and salt over to the compartments now in SoilCompartments/NrCompartments:
// from the initial conditions of Simulation when ResetProfileAtStart is set, else from the old
// compartments given as layers (thickness m, water content vol %, ECe dS/m). The last horizon is
// thickened when the compartments reach below it. The compartments beyond the count are cleared.
void TransferProfileToNewCompartments(int oldCount, const CompartmentValues& oldThickness,
                                      const CompartmentValues& oldWaterContent,
                                      const CompartmentValues& oldECe);

// The compartments in use as layers (thickness m, water content vol %, ECe dS/m): what a change of the
// compartments carries over, taken before the change.
struct CompartmentLayers {
    int Count = 0;
    CompartmentValues Thickness{}, WaterContent{}, ECe{};
};
CompartmentLayers CompartmentsAsLayers();
void TransferProfileToNewCompartments(const CompartmentLayers& Old);

// Adds compartments (thicker ones when twelve of the default thickness fall short) until they cover
// depth (m), then carries the water and salt over.
void ExtendCompartmentsToDepth(double depth);

// Salt-cell geometry of a horizon from its Ksat, FC and SAT, with the mobilities of the salt diffusion
// setting of ProgramSettings. Cells beyond the horizon's count get mobility -9.9.
void SetHorizonSaltCells(rep_SoilHorizon& horizon);

// Number of salt cells that hold water (0 for a dry compartment, all cells above the cell volume limit).
int CountActiveSaltCells(const rep_Compartment& compartment);

// Mobility of the salt of each cell of the horizon for a diffusion capacity (%) and macropore limit
// (vol %). Sets cells 1 .. SaltCellCountPlusOne.
void DetermineSaltMobility(const rep_SoilHorizon& horizon, int saltDiffusion, int macroporeLimit,
                           std::array<double, MaxSaltCells>& mobility);

// ECe (dS/m): all salt over the water at saturation, at most the solubility.
double CompartmentECe(const rep_Compartment& compartment);
// The salt (ton/ha) of the compartments down to Z (m), a compartment the depth cuts counted for its share
// above it: what a root zone of that depth holds, whatever the horizons it spans.
double SaltAboveDepth(double Z);
// EC of the soil water (dS/m) at field capacity or at the actual water content; deposited salt counts as
// dissolved. A compartment without water but with salt is at the solubility limit.
double CompartmentECsw(const rep_Compartment& compartment, bool atFieldCapacity);

// Dissolves deposited salt into the dissolved salt and deposits what a volume (mm) cannot hold. Inline:
// the salt movement of a day calls it for every pair of cells it mixes.
inline void LimitSaltToSolubility(double& dissolved, double& deposited, double volume) {
    const double capacity = ProgramSettings.SaltSolubility * volume;
    dissolved += deposited;
    if (dissolved > capacity) {
        deposited = dissolved - capacity;
        dissolved = capacity;
    } else {
        deposited = 0.0;
    }
}

// Replaces the salt of a compartment by the salt of an ECe (dS/m), shared over the active cells by
// mobility. A dry compartment holds it as a deposit in its first cell.
void SetCompartmentSalinity(rep_Compartment& compartment, double ECe);

// Values given per layer (thickness m, water content vol %, ECe dS/m), from the surface down: every
// compartment receives the thickness-weighted mean of the layers it overlaps; below the last layer the
// last layer's values hold. Water contents are limited to the saturation of the compartment's horizon,
// and the salt of every compartment is set from its ECe.
void SpreadLayersOverCompartments(int LayerCount, const IniSWCValues& Thickness,
                                  const IniSWCValues& WaterContent,
                                  std::array<rep_Compartment, MaxCompartments>& Compartments,
                                  int CompartmentCount, const IniSWCValues& ECe);

// Values given at depths (m): linear between consecutive depths, the first value above the first depth
// and the last below the last depth; every compartment receives the mean of that profile over its own
// depth range. Saturation limit and salt as for layers.
void InterpolateDepthsOverCompartments(int DepthCount, const IniSWCValues& Depth,
                                       const IniSWCValues& WaterContent,
                                       std::array<rep_Compartment, MaxCompartments>& Compartments,
                                       int CompartmentCount, const IniSWCValues& ECe);

// Puts the initial soil water at the field capacity of the compartments (raised above a water table),
// without salt.
void SetSoilWaterToFieldCapacity();
// The initial profile of SetSoilWaterToFieldCapacity alone (the horizons at field capacity, or the
// compartments at the field capacity a water table gives them), the soil water left as it is.
void DescribeProfileAtFieldCapacity();

// The start of a season from the initial conditions in use (SWCIniFile) over the compartments as they are:
// the file's soil water and salt, its crop state and its water between the bunds; without a file, field
// capacity without salt, crop state or pond; no simulated day before the start (PreviousDayValid). Soil
// water kept from the last run (KEEP) is left as it is, with its day.
void TakeInitialConditions();
