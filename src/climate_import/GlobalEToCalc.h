#pragma once
// Reference evapotranspiration of one weather record by the Penman-Monteith method for a grass reference
// surface (no soil heat flux), with the estimates that stand in for data a weather station did not
// record: dewpoint from Tmin, radiation from sunshine or from the temperature range, a default wind
// speed.
//
// Missing data are marked by the user's marker `UndefinedValue`, never by -9: a value counts as missing
// when it equals the marker at a resolution of 1/1000. Every routine returns `UndefinedValue` for a result
// it cannot form, and is otherwise a pure function of its arguments.
#include "core/ModuleState.h"

#include <array>

// The missing-value marker of the weather import (the import window sets it; -999.0 at start).
inline constexpr double DefaultUndefinedValue = -999.0;
struct MissingMarkerState {
    double UndefinedValue = DefaultUndefinedValue;
    bool operator==(const MissingMarkerState&) const = default;
};
extern ModuleState<MissingMarkerState> MissingMarker;
inline constexpr double& UndefinedValue = MissingMarker.Value.UndefinedValue;

// True when x is the missing-value marker: Round(1000·x) = Round(1000·UndefinedValue).
bool IsUndefined(double x);
inline bool IsDefined(double x) {
    return !IsUndefined(x);
}

// One weather record in the fixed units of the import (38 slots; slots that no column fills stay at
// `UndefinedValue`). The enumerators name the slots that are used.
using RepClimateDay = std::array<double, 38>;
enum ClimateDaySlot : int {
    cdTmax = 0,      // degC
    cdTmean = 1,     // degC
    cdTmin = 2,      // degC
    cdRHmax = 6,     // %
    cdRHmean = 7,    // %
    cdRHmin = 8,     // %
    cdTdew = 9,      // degC
    cdEact = 11,     // kPa
    cdTdry = 16,     // degC
    cdTwet = 17,     // degC
    cdWind = 20,     // m/s at the measurement height
    cdSunHours = 24, // hour/day
    cdSunRatio = 25, // n/N
    cdRs = 26,       // MJ/m2.day
    cdRn = 31,       // MJ/m2.day
    cdETo = 36,      // mm/day
    cdRain = 37,     // mm
};
// A record with every slot missing.
RepClimateDay UndefinedClimateDay();

// Day of the year (1..365, positions in the year 1901, so 29 February and 1 March both give 60) of the
// i-th record (i from 1) of an import whose time range starts at FirstDayNr (day FirstDay of month
// FirstMonth). RecordKind: 0 daily, 1 10-daily (the 5th, 15th or 25th of the month), 2 monthly (the
// 15th).
int DayOfYearOfRecord(int i, int FirstDayNr, int FirstDay, int RecordKind, int FirstMonth);

// Completes a triple of maximum, mean and minimum (temperature or relative humidity): a missing extreme
// is taken as 2·mean minus the other extreme; the mean is then (max + min)/2 when both are known, else
// the given mean (which may be missing). Max and Min are completed in place.
double MeanTemperature(double& Tmax, double Tmean, double& Tmin);
double MeanRelativeHumidity(double& RHmax, double RHmean, double& RHmin);

// kPa at an altitude in m. Missing at heights where the standard atmosphere has no pressure left.
double AtmosphericPressure(int Altitude);
// kPa/degC from the pressure in kPa.
double PsychrometricConstant(double P);
// kPa at T (degC). Missing at or below -237.3 degC, where the formula has no meaning.
double SaturationVapourPressure(double T);
// Mean of the two extremes' saturation pressures when both are known, else at the mean temperature T.
double MeanSaturationVapourPressure(double Tmax, double Tmin, double T);
// kPa, from the first source that is available: e(act), the dewpoint, the dry and wet bulb (apsy in
// 1/degC, P in kPa), RHmax and RHmin with both extremes, RHmax with Tmin, the mean humidity RHm with the
// mean temperature T, and last the dewpoint estimated as Tmin - TminCorrection. Never above es (when
// known) and never below 0.
double ActualVapourPressure(double Eact, double Tdew, double Tdry, double Twet, double RHmax, double RHmin,
                            double Tmax, double Tmin, double RHm, double T, double apsy, double P,
                            double TminCorrection, double es);
// kPa/degC at T (degC).
double SlopeVapourPressureCurve(double T);
// m/s at 2 m from the speed Ux measured at Zw m; the default speed when Ux is missing or Zw is too low
// for the logarithmic wind profile (67.8·Zw - 5.42 at most 1).
double WindSpeedAt2m(double Ux, double Zw, double DefaultU2);
// Extraterrestrial radiation Ra (MJ/m2.day) and daylight hours N of day J at a latitude in decimal
// degrees (south negative). Polar night gives 0 and 0, polar day N = 24.
void CalculateRaAndDaylength(int J, double Latitude, double& Ra, double& N);
// Clear-sky radiation (MJ/m2.day): (0.75 + 2·altitude/100000)·Ra, or (as + bs)·Ra without the altitude
// correction.
double ClearSkyRadiation(double Ra, int Altitude, double AsPlusBs, bool FromAltitude);
// MJ/m2.day: the given Rs, else from sunshine hours n, else from n/N, else kRs·sqrt(Tmax - Tmin)·Ra;
// 0 when there is (practically) no daylight or no extraterrestrial radiation; never above Rso.
double SolarRadiation(double Rs, double SunHours, double SunRatio, double Tmax, double Tmin, double Ra,
                      double N, double Rso, double As, double Bs, double kRs);
// MJ/m2.day, never negative; 0 when Rso rounds to 0.
double NetLongwaveRadiation(double Tmax, double Tmin, double T, double ea, double Rs, double Rso);
// MJ/m2.day: the given Rn, else (1 - albedo)·Rs - Rnl.
double NetRadiation(double Rn, double Rs, double Rnl, double Albedo);
// mm/day, never negative.
double PenmanMonteithETo(double Rn, double u2, double es, double ea, double T, double Delta, double Gamma);

// The station of an ETo calculation and the coefficients that stand in for its missing data: the albedo,
// the Angstrom coefficients As and Bs, the altitude (m), kRs the Hargreaves coefficient, DefaultU2 the
// wind speed at 2 m used without wind data, TminCorrection the dewpoint depression below Tmin, apsy the
// psychrometer coefficient, Zw the wind measurement height (m), the latitude in decimal degrees, and
// whether the clear-sky radiation follows from the altitude (else from As + Bs).
struct EToStation {
    double Albedo = 0.23, As = 0.25, Bs = 0.50;
    int Altitude = 0;
    double kRs = 0.16, DefaultU2 = 2.0, TminCorrection = 0.0, apsy = 0.000662, Zw = 2.0;
    double Latitude = 0.0;
    bool ClearSkyFromAltitude = true;
};

// ETo (mm/day) of one record for day J. The record is the caller's and is never changed.
double DailyETo(int J, RepClimateDay Day, const EToStation& station);
