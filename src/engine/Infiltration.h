#pragma once
// From rain and irrigation to water in the soil: curve-number runoff, effective part of 10-day or
// monthly rain, generated irrigation, the store between bunds and the infiltration into the compartments.
//
// A step of the daily soil water and salt budget, which engine/DailyBudget strings together. Window-less:
// the routines read and write only the shared model state of core/Global.h, the day values of
// engine/Simul.h and the values handed in; they open no file and show nothing.
//
// Compartments, horizons and salt cells are stored from 0 (see core/Global.h) but named from 1 in the
// arguments of these routines: horizon h is SoilHorizons[h - 1], cell k is SaltDissolved[k - 1].

// DepthWeight of every compartment for a top layer of depth Z (m).
void DepthWeightingFactors(double Z);
// Relative wetness (0..1) of the soil down to Z (m), weighted towards the surface.
double TopsoilWetness(double Z);
// Curve-number runoff of the day's rain into DayRunoff. CNDepth (m): depth of the wetness adjustment.
void ComputeRunoff(double CNDepth);
// Effective part of 10-day or monthly rain; the rest becomes SubDrain (or runoff).
void ComputeEffectiveRain();
// Irrigation of the day by the generation rule: timeValue (written back: 1 irrigate, 0 not, for the
// depletion criteria) and depthValue as given by the rule of the day.
void GenerateIrrigation(int& timeValue, int depthValue);
// Surface without bunds: what of rain and irrigation can enter, the rest runs off.
void LimitInfiltration();
// Surface with bunds: the store between the bunds, its salinity, infiltration and overflow.
void UpdateSurfaceWater(int dayNr);
// Ratio of the Ksat of horizon h to the drainage of compartment i (1-based) at saturation.
double KsatDrainageFactor(int h, int i);
// Moves the infiltrating water of the day into the compartments.
void InfiltrateWater();
