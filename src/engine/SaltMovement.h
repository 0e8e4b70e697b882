#pragma once
// Salt carried by the water of the day: salt of the infiltrating water, leaching with the drainage,
// mixing of the salt cells of a compartment, diffusion between compartments, and the salt picked up by
// non-effective rain on its way below the root zone.
//
// A step of the daily soil water and salt budget, which engine/DailyBudget strings together. Window-less:
// the routines read and write only the shared model state of core/Global.h, the day values of
// engine/Simul.h and the values handed in; they open no file and show nothing.
//
// Compartments, horizons and salt cells are stored from 0 (see core/Global.h) but named from 1 in the
// arguments of these routines: horizon h is SoilHorizons[h - 1], cell k is SaltDissolved[k - 1].
#include "core/Global.h"

// Brings two salt cells towards their common concentration. Note the order: volume of B before A.
void MixSaltCells(double& saltA, double& saltB, double& depositA, double& depositB, double volumeB,
                  double volumeA, double mobility);
// Adds amount (g/m2) to cell k (1-based) of the compartment; a negative amount is taken from the
// wettest cell downward.
void AddSaltToCell(rep_Compartment& compartment, int k, double amount);
// Salt of the infiltrating water and of the compartments carried down with the drainage, mixing inside
// and between compartments, salt of non-effective rain. Sets DaySaltInflow and DrainageEC.
void MoveSalts(double rain, double irrigation, double storedWater, int dayNr);
