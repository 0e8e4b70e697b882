#pragma once
// Capillary rise from a shallow groundwater table into the compartments that did not drain today.
//
// A step of the daily soil water and salt budget, which engine/DailyBudget strings together. Window-less:
// the routines read and write only the shared model state of core/Global.h, the day values of
// engine/Simul.h and the values handed in; they open no file and show nothing.
//
// Compartments, horizons and salt cells are stored from 0 (see core/Global.h) but named from 1 in the
// arguments of these routines: horizon h is SoilHorizons[h - 1], cell k is SaltDissolved[k - 1].

// Rise from the groundwater table into the compartments that did not drain today; adds the water (mm)
// to rise and the salt it brings (g/m2) to salt.
void ComputeCapillaryRise(double& rise, double& salt);
