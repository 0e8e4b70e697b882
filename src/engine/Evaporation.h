#pragma once
// Soil evaporation: water standing on the surface first, then stage 1 (full demand while readily
// evaporable water is left) and stage 2 (falling rate from an evaporating layer that deepens as the soil
// dries, drawing salt up into the top compartment).
//
// A step of the daily soil water and salt budget, which engine/DailyBudget strings together. Window-less:
// the routines read and write only the shared model state of core/Global.h, the day values of
// engine/Simul.h and the values handed in; they open no file and show nothing.
//
// Compartments, horizons and salt cells are stored from 0 (see core/Global.h) but named from 1 in the
// arguments of these routines: horizon h is SoilHorizons[h - 1], cell k is SaltDissolved[k - 1].

inline constexpr int LayerAtSaturation = 0;
inline constexpr int LayerAtFieldCapacity = 1;
inline constexpr int LayerAtWiltingPoint = 2;
inline constexpr int LayerActual = 3;
// Water (mm) of the top Z m of the profile for one of the four kinds above.
double WaterInTopLayer(int kind, double Z);
void InitialiseEvaporationLayer();
void PrepareStage1Evaporation();
// Mulch and wetted-fraction reductions of the demand Ex from the potential evaporation Ep.
void ReduceEvaporationDemand(int dayNr, double& Ex, double& REWLeft, double Ep);
// Evaporation from the water between the bunds; a pond that dries leaves its salt in the top compartment
// (SaltLeftByPond).
void EvaporateSurfaceWater();
// Takes up to amount (mm) from the compartments down to Z (m), never below air-dry.
void ExtractSoilEvaporation(bool stage1, double Z, double amount);
void EvaporateStage1();
void Stage2WaterBounds(double& upper, double& lower, double percentage);
double SaltUpwardFraction(double theta);
void EvaporateStage2();
