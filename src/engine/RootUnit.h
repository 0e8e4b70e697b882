#pragma once
// Rooting depth of a day: the unstressed depth along the root expansion curve, and the day-by-day depth of
// a run, held back by water stress at the root front and by the lack of transpiration.

// ((t - t0) / (tmax - t0))^(10 / s): the share of the way from the start depth to Zmax.
double RootShapeFraction(int s, double t, double tmax, double t0);

// Unstressed rooting depth (m) on day `day` of the crop cycle (the development delay is subtracted).
double RootDepthByDays(int day, int L0, int Lx, int DaysToMaturity, double Zmin, double Zmax, int s);
// The same against the degree-day sum SumGDD; `day` still bounds the cycle.
double RootDepthByGDD(int day, int DaysToMaturity, int GDDL0, int GDDLx, double SumGDD, double Zmin,
                      double Zmax, int s);

// Unstressed depth by the cycle mode, limited to what the soil profile allows. Sets the root zone factor
// of the simulation to 1.
double RootingDepthOnDay(int day, int L0, int Lx, int DaysToMaturity, int GDDL0, int GDDLx, int GDDMaturity,
                         double SumGDD, double Zmin, double Zmax, int s, bool CalendarDays);

// The day's rooting depth of a run (m). CCprev and CCwithoutWaterStress are % of the run's total CCx.
// Zprev is the previous day's depth (-9: none yet). Also sets the root zone factor of the simulation,
// which raises the extraction at the bottom of a root zone held back by stress.
double AdjustRootingDepth(int day, int L0, int Lx, double CCprev, double CCwithoutWaterStress, double Trx,
                          double Tr, double KsExpansion, double KsSenescence, int DaysToMaturity, int GDDL0,
                          int GDDLx, int GDDMaturity, double SumGDDPrev, double SumGDD, double Zmin,
                          double Zmax, double Zprev, int s, bool CalendarDays);
