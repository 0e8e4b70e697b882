#pragma once
// Rooting depth of a run's day: the unstressed depth along the root expansion curve (core/RootExpansion.h)
// held back by water stress at the root front and by the lack of transpiration.
#include "core/RootExpansion.h"

// What the roots of a run meet on a day. CCprev and CCwithoutWaterStress are % of the run's total CCx;
// Trx and Tr the day's maximum and actual transpiration; SumGDDPrev and SumGDD the degree-day sums of the
// previous day and of the day; Zprev the previous day's depth (-9: none yet). The stress coefficients are
// not used.
struct RootingDay {
    double CCprev = 0.0, CCwithoutWaterStress = 0.0;
    double Trx = 0.0, Tr = 0.0;
    double KsExpansion = 1.0, KsSenescence = 1.0;
    double SumGDDPrev = 0.0, SumGDD = 0.0;
    double Zprev = -9.0;
};

// The day's rooting depth of a run (m) on `day` of the cycle. Also sets the root zone factor of the
// simulation, which raises the extraction at the bottom of a root zone held back by stress.
double AdjustRootingDepth(const RootExpansion& roots, int day, int delay, const RootingDay& today);

struct rep_BudgetDay;
struct rep_CanopyRunState;

// The rooting depth of a run's first day FirstDayNr (SumGDDBefore: the degree-days of the crop up to the
// day before): sets RootingDepth and gives the depth of the day before (-9: none), or the start depth of
// the initial conditions when it lies within reach.
double StartRootingOfRun(int FirstDayNr, double SumGDDBefore);

// The rooting depth (RootingDepth) of day DayNr of a run, by the canopy and the stresses of the day: CCxTotal
// the run's total CCx, SumGDDPrev the degree-days up to the day before; RootingDepthPrev the depth of the
// day before, which it updates.
void DeepenRootsOfDay(int DayNr, const rep_BudgetDay& budget, const rep_CanopyRunState& canopy,
                      double CCxTotal, double SumGDDPrev, double& RootingDepthPrev);
