#pragma once
// The unstressed root expansion of a crop: the rooting depth a day of the cycle reaches along the
// expansion curve, in calendar days or degree-days, held back only by a restrictive soil horizon. The
// engine deepens a run's roots from it, and the crop, initial-condition and run pictures draw it.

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
// mode, where the profile lets roots reach ProfileRootLimit (m); changes nothing, for pictures.
double RootingDepthOnDay(const RootExpansion& roots, int day, int delay, double SumGDD,
                         double ProfileRootLimit);
// The same depth limited to what the soil profile of the simulation allows; a run's day starts from it, so
// it also sets the root zone factor of the simulation back to 1.
double RootingDepthOnDayResettingRootZone(const RootExpansion& roots, int day, int delay, double SumGDD);

// The crop's minimum rooting depth as deep as the soil profile lets the roots go (m). A restrictive
// horizon or a shallow soil can hold the whole root zone above Zmin (later years of a forage crop take
// Zmin = Zmax): the depth the roots then reach is the least root zone the crop has, for its salinity,
// its germination and its floor above a water table.
double ZminInProfile(const rep_Crop& crop);
