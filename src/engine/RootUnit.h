#pragma once
// Rooting depth of a day: the unstressed depth along the root expansion curve, and the day-by-day depth of
// a run, held back by water stress at the root front and by the lack of transpiration.

// ((t - t0) / (tmax - t0))^(10 / s): the share of the way from the start depth to Zmax.
double RootShapeFraction(int s, double t, double tmax, double t0);

// Unstressed rooting depth (m) on day `day` of the crop cycle of a crop whose development is `delay` days
// late (a run's days without germination; 0 for a picture of the crop itself).
double RootDepthByDays(int day, int delay, int L0, int Lx, int DaysToMaturity, double Zmin, double Zmax,
                       int s);
// The same against the degree-day sum SumGDD; `day` still bounds the cycle.
double RootDepthByGDD(int day, int delay, int DaysToMaturity, int GDDL0, int GDDLx, double SumGDD,
                      double Zmin, double Zmax, int s);

struct rep_Crop;

// The root expansion of a crop: emergence (L0), maximum rooting (Lx) and maturity in days of the cycle and
// in degree-days (-9 for calendar-day crops), the minimum and maximum rooting depth (m) and the shape of
// the expansion curve.
struct RootExpansion {
    int L0 = 0, Lx = 0, DaysToMaturity = 0;
    int GDDL0 = -9, GDDLx = -9, GDDMaturity = -9;
    double Zmin = 0.0, Zmax = 0.0;
    int Shape = 15;
    bool CalendarDays = true;
};
RootExpansion RootExpansionOf(const rep_Crop& crop);

// Unstressed depth on `day` of the cycle (degree-day sum SumGDD, development `delay` days late) by the cycle
// mode, limited to what the soil profile allows. Sets the root zone factor of the simulation to 1.
double RootingDepthOnDay(const RootExpansion& roots, int day, int delay, double SumGDD);
// The same depth where the profile lets roots reach ProfileRootLimit (m); changes nothing, for pictures.
double RootingDepthOnDay(const RootExpansion& roots, int day, int delay, double SumGDD,
                         double ProfileRootLimit);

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
