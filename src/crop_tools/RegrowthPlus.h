#pragma once
// One interval between two cuttings of a forage crop: the canopy regrows from the cover a cutting leaves,
// along the crop's canopy growth curve, under the air temperature of the time of year. Gives the days the
// canopy needs to reach 98 % of its maximum cover and the potential biomass and yield of the interval
// (under the field's soil fertility stress only; cold stress included).
//
// Every routine ends on every input: a canopy that cannot grow (no growth coefficient, no cover to grow
// from, no growing degrees) is "never" (NeverReached days) rather than a loop or a division by zero.
#include "core/ClimateTotals.h"
#include "core/Global.h"

#include <string>

inline constexpr int NeverReached = 999; // days: the canopy does not reach 98 % of its maximum

// Whole days from the cutting (cover CCcut %) to 98 % of CCx, 0..NeverReached.
int DaysToNearFullCanopy(bool CalendarDays, int CCcut, double CCo, double CCx, double CGCPerDay,
                         double CGCPerGDD, double Tbase, double Tupper, double Tmin, double Tmax);

// Mean monthly minimum and maximum air temperature of the current temperature file (January first, to
// 0.1 degC), and the number of years averaged. Without a temperature file every month is -9.0. A file
// that cannot be read raises rt::InOutError.
void LoadMonthlyAirTemperature(MonthlyValues& Tmin, MonthlyValues& Tmax, int& NrYears);

// The month (1..12) with the highest mean of minimum and maximum (the earlier one of equals); -9 when no
// month has temperatures.
int ChooseWarmestMonth(const MonthlyValues& Tmin, const MonthlyValues& Tmax);

// Air temperature and cold-stress coefficient of an interval of L days around month m: the month alone up
// to 31 days, with its neighbours (over the year end) for longer intervals. Without monthly temperatures
// (m -9) the default temperatures of ProgramSettings.
struct IntervalTemperature {
    double Tmin = 0.0, Tmax = 0.0, Tmean = 0.0;
    double Ks = 1.0; // 0..1, 1: no cold stress
};
IntervalTemperature IntervalAirTemperature(int L, int m, const MonthlyValues& Tmin, const MonthlyValues& Tmax,
                                           double Tbase, double Tupper, double GDtranspLow);

// Growing degrees of a day (method 3, whatever the program's method).
double IntervalGrowingDegrees(double Tbase, double Tupper, double Tmin, double Tmax);

// Where regrowth starts on the canopy curve: the cover C0 (CCcut %, at least CCo, at most 0.98 CCx), the
// time t0 (whole days) and t0G (degree-days) at which the curve passes C0.
struct RegrowthStart {
    double C0 = 0.0;
    int t0 = 0;
    double t0G = 0.0;
};
RegrowthStart RegrowthStartPoint(int CCcut, double CCo, double CCx, double CGCPerDay, double CGCPerGDD,
                                 bool CalendarDays);

// Cover on day i (1..L) of the interval.
double RegrowthCanopy(int i, const RegrowthStart& Start, bool CalendarDays, double CCo, double CGC,
                      double CCx, double GDPerDay);

// Sum over the interval of the relative crop transpiration (KcTr,x corrected for CO2, cold stress Ks).
double SumRelativeTranspiration(int L, const RegrowthStart& Start, bool CalendarDays, double CCo, double CGC,
                                double CCx, double GDPerDay, double KcTrx, double MeanCO2, double Ks);

// Top of the cover scale of the regrowth plot: the first multiple of 0.2 above CCx + 0.02 (at most 1.2).
double RegrowthScaleTop(double CCx);

// " non limiting", " near optimal" ... for a soil fertility stress of SF %, in the current language.
std::string SoilFertilityClassText(int SF);

// Potential production of the interval: dry biomass and dry yield (ton/ha) and the fresh yield (-9 when
// the crop gives no dry matter content).
struct RegrowthProduction {
    double Biomass = 0.0, DryYield = 0.0, FreshYield = -9.0;
};
RegrowthProduction RegrowthProductionOf(double SumTr, int SF, double WPStar, int HIo, int DryMatter);
