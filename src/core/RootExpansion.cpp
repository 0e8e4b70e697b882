#include "core/RootExpansion.h"

#include "core/Global.h"
#include "core/SoilFile.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>

double RootShapeFraction(int s, double t, double tmax, double t0) {
    // Callers take the linear branch when tmax <= t0; keep the curve finite for any other caller.
    if (tmax - t0 <= 0) return 1.0;
    double ratio = (t - t0) / (tmax - t0);
    if (ratio <= 0) return 0.0;
    // A shape of 0 would divide by zero; treat it as the straight line.
    if (s <= 0) return ratio;
    return std::pow(ratio, 10.0 / s);
}

double RootDepthByDays(int day, int delay, int L0, int Lx, int DaysToMaturity, double Zmin, double Zmax,
                       int s) {
    int t = day - delay;
    if (t < 1 || t > DaysToMaturity) return 0.0;
    if (t >= Lx || Zmin >= Zmax) return Zmax;
    double Zini = ProgramSettings.RootStartDepthPercent / 100.0 * Zmin;
    double t0 = static_cast<double>(rt::Round(L0 / 2.0));
    double Z;
    if (Lx <= t0)
        Z = Zini + (Zmax - Zini) * t / Lx;
    else if (t <= t0)
        Z = Zini;
    else
        Z = Zini + (Zmax - Zini) * RootShapeFraction(s, t, Lx, t0);
    return Z > Zmin ? Z : Zmin;
}

double RootDepthByGDD(int day, int delay, int DaysToMaturity, int GDDL0, int GDDLx, double SumGDD,
                      double Zmin, double Zmax, int s) {
    int t = day - delay;
    if (t < 1 || t > DaysToMaturity) return 0.0;
    if (GDDLx <= SumGDD || Zmin >= Zmax) return Zmax;
    double Zini = ProgramSettings.RootStartDepthPercent / 100.0 * Zmin;
    double t0 = GDDL0 / 2.0;
    double Z;
    if (GDDLx <= t0)
        Z = Zini + (Zmax - Zini) * SumGDD / GDDLx;
    else if (SumGDD <= t0)
        Z = Zini;
    else
        Z = Zini + (Zmax - Zini) * RootShapeFraction(s, SumGDD, GDDLx, t0);
    return Z > Zmin ? Z : Zmin;
}

RootExpansion RootExpansionOf(const rep_Crop& c) {
    return {.L0 = c.DaysToEmergence,
            .Lx = c.DaysToMaxRootDepth,
            .DaysToMaturity = c.DaysToMaturity,
            .GDDL0 = c.GDDToEmergence,
            .GDDLx = c.GDDToMaxRootDepth,
            .GDDMaturity = c.GDDToMaturity,
            .Zmin = c.Zmin,
            .Zmax = c.Zmax,
            .Shape = c.RootExpansionShape,
            .CalendarDays = c.CalendarDaysMode};
}

// The cycle is bounded in days in both modes: GDDMaturity is not used.
double RootingDepthOnDayResettingRootZone(const RootExpansion& roots, int day, int delay, double SumGDD) {
    Simulation.RootZoneFactor = 1.0f;
    return RootingDepthOnDay(roots, day, delay, SumGDD, SoilProfile.ProfileRootLimit);
}

double RootingDepthOnDay(const RootExpansion& roots, int day, int delay, double SumGDD,
                         double ProfileRootLimit) {
    const auto& [L0, Lx, DaysToMaturity, GDDL0, GDDLx, GDDMaturity, Zmin, Zmax, s, CalendarDays] = roots;
    double Z = CalendarDays ? RootDepthByDays(day, delay, L0, Lx, DaysToMaturity, Zmin, Zmax, s)
                            : RootDepthByGDD(day, delay, DaysToMaturity, GDDL0, GDDLx, SumGDD, Zmin, Zmax, s);
    // A restrictive horizon slows the roots from the day they reach it: the day's own depth is restricted
    // (0 outside the cycle stays 0), not the crop's maximum.
    if (rt::Round(1000 * Zmax) > rt::Round(1000.0 * ProfileRootLimit)) {
        const double unrestricted = Z;
        RestrictedRootingDepth(SoilProfile.HorizonCount, SoilHorizons, Z, unrestricted);
    }
    return Z;
}

double ZminInProfile(const rep_Crop& crop) {
    double Z = crop.Zmin;
    // The same restriction, on the same condition, as that of the day's depth: a day's depth is never
    // above this one.
    if (rt::Round(1000 * crop.Zmax) > rt::Round(1000.0 * SoilProfile.ProfileRootLimit))
        RestrictedRootingDepth(SoilProfile.HorizonCount, SoilHorizons, Z, crop.Zmin);
    return std::min(Z, crop.Zmin);
}
