#pragma once
// Initial soil water and salinity in the initial conditions editor: the working profile (at depths or per
// layer) and the working compartments, kept consistent in both directions; the preset profiles, one
// salinity for the whole profile, the limits on depths and water contents, changing the number of points
// and switching between depths and layers.
//
// Everything works on an IniSoilWaterWork taken from the shared state; nothing here stores into the
// shared state. The salt of the working compartments follows their ECe when the profile is spread over
// them; the ECe itself is kept per compartment in CompartmentECeWork (a compartment holds salt, not an ECe).
//
// Arrays follow Global.h: point i and compartment i are element [i - 1]; `row` arguments are 1-based.
#include "core/Compartments.h"
#include "core/Global.h"

#include <optional>
#include <string>

namespace ui {
class Edit;
} // namespace ui

struct IniSoilWaterWork {
    rep_IniSWC IniSWCWork;                  // the working profile
    CompartmentArray CompartmentsWork;      // all twelve; the first NrCompartments are used
    CompartmentValues CompartmentECeWork{}; // dS/m of each working compartment
    int PercentTAWWork = 50;                // % TAW of the %TAW preset, -500..500
    double ProfileECe = 0.0;                // dS/m, the salinity last given for the whole profile
    bool GroundwaterInProfile = false;      // the water table lies at or above the middle of a compartment
    int PreviousPointCount = 1;             // number of points or layers before the last change of the count
    std::string ProposedDescription;        // the description a profile without a file receives
    // The profile as it stood before the count or the mode was last picked, and the profile the picks
    // left: a count and a mode picked back to that profile's, with nothing else changed meanwhile, give
    // it back as it was (the file's values, or those the user set).
    std::optional<rep_IniSWC> PickedFrom;
    rep_IniSWC PickedTo;
};

// ---- Taking the working copies ----

// The profile, proposed description, %TAW and compartments from the shared state, the water table flag
// from GroundWaterDepth; then the working compartments as at the editor's activation
// (FillCompartmentsWork). ProfileECe becomes 0.
void TakeIniSoilWaterWork(IniSoilWaterWork& w);
// Working compartments from the profile when every run starts from the initial conditions; else (the
// runs keep the soil water of the previous run) the compartments keep their water and salt and only their
// ECe follows from the salt. PreviousPointCount becomes the number of points.
void FillCompartmentsWork(IniSoilWaterWork& w);

// ---- Profile and compartments ----

// SAT (vol %) of the horizon of the working compartment that holds the depth (m): the first compartment
// whose bottom reaches the depth, the last one below the profile, the top one at or above the surface.
double SaturationAtDepth(const IniSoilWaterWork& w, double depth);
// Spreads the working profile over the working compartments (water limited to saturation, ECe and salt).
void ProfileToCompartments(IniSoilWaterWork& w);
// The values of every point or layer from the working compartments.
void ProfileFromCompartments(IniSoilWaterWork& w);
// Layer values as the overlap-weighted means of the compartments (depths compared in whole cm); layers
// below the last compartment take its values.
void CompartmentsToLayers(IniSoilWaterWork& w);
// Point values interpolated linearly between the middles of the compartments; constant above the first
// middle and below the last one.
void CompartmentsToDepths(IniSoilWaterWork& w);

// ---- Positions ----

// Every depth or thickness rounded to 0.01 m (halves to even).
void RoundProfilePositions(rep_IniSWC& p);
// Keeps the deepest point at 10 m at most (moving the points above it up, 0.01 m apart, where needed),
// then lowers every water content above the saturation at its depth.
void LimitProfileDepths(IniSoilWaterWork& w);
// Makes the depths strictly increasing (a point not below the one above it goes 0.01 m below it), then
// LimitProfileDepths.
void OrderProfileDepths(IniSoilWaterWork& w);
// Each layer becomes a point at its middle.
void LayersToDepths(IniSoilWaterWork& w);
// Each point becomes a layer bounded half-way between the points; the last layer reaches as far below
// its point as its top lies above it.
void DepthsToLayers(IniSoilWaterWork& w);
// Switches the profile to depths or to layers (nothing happens when it is given that way already), then
// spreads it over the compartments.
void SwitchProfileMode(IniSoilWaterWork& w, bool toDepths);

// ---- Presets ----

void SetCompartmentsToSaturation(IniSoilWaterWork& w);
// Field capacity of the horizons, or with a water table (GroundWaterDepth of 1 cm or more) the adjusted
// field capacity of each compartment, and then one layer per compartment. The profile is marked at field
// capacity only while the initial conditions have no file.
void SetCompartmentsToFieldCapacity(IniSoilWaterWork& w);
void SetCompartmentsToWiltingPoint(IniSoilWaterWork& w);
// WP + (FC - WP) x PercentTAWWork / 100, at least 0.001 m3/m3 and at most SAT.
void SetCompartmentsToPercentTAW(IniSoilWaterWork& w);
// Every compartment at ECe (dS/m), which becomes ProfileECe; then the profile from the compartments.
void SetProfileECe(IniSoilWaterWork& w, double ECe);

// True when every compartment holds its adjusted field capacity (to 4 decimals of m3/m3).
bool CompartmentsAtFieldCapacity(const IniSoilWaterWork& w);

// ---- Number of points ----

// New points or layers beyond PreviousPointCount, placed and (not from the compartments) valued; then
// rounded and, at depths, limited.
void ExtendProfilePoints(IniSoilWaterWork& w, int n);
// The count list: n points or layers (1..12); new ones are placed, their values come from the compartments
// when the profile had one point or reached 9.5 m, and the profile is spread over the compartments.
void ChangePointCount(IniSoilWaterWork& w, int n);

// ---- Fields (read when the user leaves them) ----
// Each converts the edit's text (text that is not a number becomes the field's fixed value), checks the
// range with its message, writes the value back in the field's format and applies it.

// Water content of a row: 0 .. the saturation at the point (or at the middle of the layer), 7:2.
void ReadIniWaterContent(IniSoilWaterWork& w, int row, ui::Edit& edit);
// Depth or thickness of a row: 0.01 .. 10.00 m, 5:2 (0.30 for text that is not a number).
void ReadIniDepth(IniSoilWaterWork& w, int row, ui::Edit& edit);
// ECe of a row: 0 .. 50 dS/m, 6:2.
void ReadIniRowECe(IniSoilWaterWork& w, int row, ui::Edit& edit);
// ECe of the whole profile: 0 .. 50 dS/m, 6:2, applied to every compartment.
void ReadIniProfileECe(IniSoilWaterWork& w, ui::Edit& edit);
// %TAW: -500 .. 500, 5 wide (50 for text that is not a number), then the %TAW preset.
void ReadPercentTAW(IniSoilWaterWork& w, ui::Edit& edit);
// An ECe field: 0 .. 50 dS/m, 6:2, 0 for text that is not a number.
double ReadIniECe(ui::Edit& edit);
