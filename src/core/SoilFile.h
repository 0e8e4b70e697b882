#pragma once
// The soil profile file (".SOL"), the soil values derived from texture, the rooting depth a profile
// allows and the default soil "DEFAULT.SOL".
#include "core/Compartments.h"
#include "core/Global.h"

#include <string>

// Writes the soil `Description`, `Profile` and `Horizons` in the current layout (version 7.1), the state
// untouched: an editor writes the profile it holds. A horizon count outside 1..5 raises rt::InOutError.
void SaveSoilProfile(const std::string& fileName, const std::string& Description,
                     const rep_SoilProfile& Profile,
                     const std::array<rep_SoilHorizon, MaxHorizons>& Horizons);
// The soil in use (SoilDescription, SoilProfile, SoilHorizons) written as above, then its last horizon as
// the file holds it and the profile's rooting limit for the current crop set: for a program that composes
// the state in code (the example data, the tests' files).
void SaveSoilProfile(const std::string& fileName);

// Reads a soil profile file of any version into SoilDescription, SoilProfile and SoilHorizons with the
// derived values of every horizon, divides the profile into compartments and sets the rooting limit.
// A horizon's name follows the separator after its last number, be it three blanks, one blank or a tab. A
// malformed file, a horizon count outside 1..5, a horizon where the column heading belongs (a line of it
// deleted by hand) or beyond the count, or a horizon thickness of 0 or less raises rt::InOutError naming the
// file and line.
void LoadSoilProfile(const std::string& fileName);

// The thickness (m) of horizon h (0-based) as the soil file holds it: the last one before the state deepened
// it to the compartments.
double HorizonThicknessInFile(int h);

// After a soil is loaded or created: clears the unused horizons, resets the profile at every start and
// puts the compartments at field capacity, with no simulated day before them.
void FinishSoilProfile();

// The profile in use as loading its file gives it, without reading the file: the last horizon back to the
// depth the file holds (a crop's roots deepened it in the state), divided into compartments of the default
// thickness at field capacity without initial conditions (FinishSoilProfile), as loading the file leaves
// it. What a crop's roots then need, and the initial conditions, are the caller's.
void SoilProfileAsItsFile();

// Gives a horizon the values of an unused one.
void ResetSoilHorizon(rep_SoilHorizon& horizon);

// Curve number from Ksat (mm/day).
int EstimateCN(double Ksat);
// Curve numbers for dry and wet antecedent moisture from the curve number of normal conditions.
void CNforAMC(int CN, int& CNdry, int& CNwet);
// Readily evaporable water (mm) from WP and FC (vol %).
int EstimateREW(double WP, double FC);
// Drainage coefficient (0..1) from Ksat (mm/day).
double EstimateTau(double Ksat);
// Gravel volume (%) of a horizon from its gravel mass (%) and its saturated water content (vol %).
double EstimateGravelVolume(int GravelMass, double SAT);
// 1 sandy, 2 loamy, 3 sandy clayey, 4 silty clayey.
int DetermineSoilClass(double SAT, double FC, double WP, double Ksat);
// Parameters a and b of capillary rise; both -9.0 when Ksat is 0.
void EstimateCapillaryRiseParameters(int soilClass, double Ksat, double& a, double& b);
// 1..4 for the hydrologic groups A..D.
int HydrologicSoilGroup(double Ksat);
// The caption of a hydrologic soil group (1..4): " 'A' " to " 'D' ", as the soil windows show it.
std::string HydrologicGroupText(int Group);

// Depth Z (m) that roots reach when they would reach Zmax in an unrestricted profile.
void RestrictedRootingDepth(int horizonCount, const HorizonArray& horizons, double& Z, double Zmax);
// Deepest rooting (m) that the profile allows a crop of maximum rooting depth Zmax.
float MaxRootDepthInProfile(int horizonCount, const HorizonArray& horizons, double Zmax);

// Sets the built-in deep loamy soil and writes it to SimulPath + "DEFAULT.SOL".
void WriteDefaultSoil();
