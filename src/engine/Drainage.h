#pragma once
// Gravity drainage of the compartments, top to bottom, with the drainage curve of each horizon.
//
// A step of the daily soil water and salt budget, which engine/DailyBudget strings together. Window-less:
// the routines read and write only the shared model state of core/Global.h, the day values of
// engine/Simul.h and the values handed in; they open no file and show nothing.
//
// Compartments, horizons and salt cells are stored from 0 (see core/Global.h) but named from 1 in the
// arguments of these routines: horizon h is SoilHorizons[h - 1], cell k is SaltDissolved[k - 1].

// Drop of water content (m3/m3) horizon h drains in one day from theta, never below thetaFC.
double DrainageRate(int h, double theta, double thetaFC);
// The water content at which horizon h drains at rate (m3/m3 per day); above saturation when the
// horizon cannot drain at that rate.
double ThetaForDrainageRate(int h, double rate, double thetaFC);
// Caps flux (mm) at the Ksat of horizon h; what is cut off is added to excess.
void LimitDrainToKsat(int h, double& flux, double& excess);
// The day's gravity drainage: new water contents, DrainFlux of every compartment and DayDrainage.
void DrainCompartments();
