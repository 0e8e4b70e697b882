#pragma once
// Transpiration from the root zone under water, salinity and aeration stress (or, while water stands
// between the bunds, from that water first), and the adjustments at the end of the day: canopy kept
// without transpiration, compartments below a shallow water table, salt of dried-out salt cells.
//
// A step of the daily soil water and salt budget, which engine/DailyBudget strings together. Window-less:
// the routines read and write only the shared model state of core/Global.h, the day values of
// engine/Simul.h and the values handed in; they open no file and show nothing.
//
// Compartments, horizons and salt cells are stored from 0 (see core/Global.h) but named from 1 in the
// arguments of these routines: horizon h is SoilHorizons[h - 1], cell k is SaltDissolved[k - 1].
#include "core/Global.h"

// The run's three coefficients of stomatal closure against salinity stress (-9 without calibration).
struct SalinityCalibration {
    double a = -9.0;
    double b = -9.0;
    double c = -9.0;
};

// DepthWeight of every compartment = its share above Z (m).
void RootZoneShares(double Z);
// FC - p(sto) x (FC - WP) of horizon h (m3/m3).
double StomatalThresholdTheta(int h);
void SetRootExtractionMax(double Z);
void AerationStressCompartment(rep_Compartment& compartment, double& Ks);
void AerationStressRootZone(double& Ks, double Z, int anaerobicPoint, double rootZoneWater,
                            double rootZoneWaterSAT);
// Transpiration Tr (mm) from the soil for a demand Trx.
void ExtractRootWater(double& Tr, double Trx, const SalinityCalibration& calibration);
// Transpiration while water stands between the bunds: that water first, then the soil.
void TranspirePonded(const SalinityCalibration& calibration);
void HoldCanopy();
void FillBelowWaterTable(double Zgw);
void GatherSalts();
