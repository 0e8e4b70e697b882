/*
 * Estimates the reference evapotranspiration of a day with the Penman-Monteith equation from
 * whichever weather readings are present. DailyETo runs the chain: it completes temperature and
 * humidity, derives vapour pressures, wind and radiation, and passes the results to
 * PenmanMonteithETo. A missing reading is marked by UndefinedValue; a step tries its other sources
 * first and otherwise hands the marker on, so a gap that cannot be filled ends as an undefined
 * result. DayOfYearOfRecord gives the day number that the solar formulas need for daily, ten-day
 * and monthly records.
 */
#include "climate_import/GlobalEToCalc.h"

#include "core/DayNumbers.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

ModuleState<MissingMarkerState> MissingMarker;

namespace {

// 24·60/pi times the solar constant 0.0820 MJ/m2.min.
constexpr double RaFactor = 37.586031360582005;
// Stefan-Boltzmann constant in MJ/(K^4.m2.day).
constexpr double Sigma = 4.903e-9;

bool Present(double x) {
    return IsDefined(x);
}

// Shared by temperature and relative humidity.
double MeanOfTriple(double& Max, double Mean, double& Min) {
    // Max and Min are references, so a derived extreme reaches the caller as well. A mean of 20
    // and a minimum of 14 give a maximum of 26.
    if (IsUndefined(Max) && Present(Mean) && Present(Min)) Max = 2.0 * Mean - Min;
    if (IsUndefined(Min) && Present(Mean) && Present(Max)) Min = 2.0 * Mean - Max;
    // Two extremes take precedence over a given mean: 30 and 18 return 24 even when Mean says 23.
    // With fewer than two the mean is returned as it came, which may be undefined.
    if (Present(Max) && Present(Min)) return (Max + Min) / 2.0;
    return Mean;
}

} // namespace

bool IsUndefined(double x) {
    // Compared as reals: a huge value read from a file must not overflow an integer conversion.
    return std::nearbyint(1000.0 * x) == std::nearbyint(1000.0 * UndefinedValue);
}

RepClimateDay UndefinedClimateDay() {
    RepClimateDay day;
    day.fill(UndefinedValue);
    return day;
}

// Record i counts from 1. The result is a date in 1901, a year of 365 days, so the year of the
// record plays no part. Ten-day records stand for day 5, 15 or 25 and monthly ones for day 15.
int DayOfYearOfRecord(int i, int FirstDayNr, int FirstDay, int RecordKind, int FirstMonth) {
    switch (RecordKind) {
    case 0: {
        int day = 0, month = 0, year = 0;
        DayNumberToDate(FirstDayNr + i - 1, day, month, year);
        return DateToDayNumber(day, month, 1901);
    }
    case 1: {
        // k is the third of the month, counted on from the first record. Starting on day 21 of
        // December, record 2 gives k = 3 + 1 = 4, which wraps to k = 1 in January and so to 5
        // January.
        int k = FirstDay < 11 ? 1 : (FirstDay < 21 ? 2 : 3);
        k += i - 1;
        int m = FirstMonth;
        while (k > 3) {
            k -= 3;
            m = m == 12 ? 1 : m + 1;
        }
        return DateToDayNumber(10 * (k - 1) + 5, m, 1901);
    }
    default: {
        int m = FirstMonth + i - 1;
        while (m > 12)
            m -= 12;
        return DateToDayNumber(15, m, 1901);
    }
    }
}

double MeanTemperature(double& Tmax, double Tmean, double& Tmin) {
    return MeanOfTriple(Tmax, Tmean, Tmin);
}

double MeanRelativeHumidity(double& RHmax, double RHmean, double& RHmin) {
    return MeanOfTriple(RHmax, RHmean, RHmin);
}

double AtmosphericPressure(int Altitude) {
    const double ratio = (293.0 - 0.0065 * Altitude) / 293.0;
    // The logarithm needs a positive ratio, which fails above about 45 km. At altitude 0 the ratio
    // is 1 and the pressure 101.3 kPa.
    if (ratio <= 0.0) return UndefinedValue;
    return std::exp(std::log(101.3) + 5.26 * std::log(ratio));
}

double PsychrometricConstant(double P) {
    if (IsUndefined(P)) return UndefinedValue;
    return 0.664742 * P / 1000.0;
}

double SaturationVapourPressure(double T) {
    // At -237.3 the exponent would divide by zero, and below that the formula has no meaning. At
    // 20 degrees the result is about 2.34 kPa.
    if (IsUndefined(T) || T + 237.3 <= 0.0) return UndefinedValue;
    return 0.6108 * std::exp(17.27 * T / (T + 237.3));
}

double MeanSaturationVapourPressure(double Tmax, double Tmin, double T) {
    // The pressures are averaged, not the temperatures, because the curve bends upwards: 30 and 10
    // degrees give about 2.74 kPa, against 2.34 at their mean of 20.
    if (Present(Tmax) && Present(Tmin)) {
        const double high = SaturationVapourPressure(Tmax);
        const double low = SaturationVapourPressure(Tmin);
        if (Present(high) && Present(low)) return (high + low) / 2.0;
        return UndefinedValue;
    }
    return SaturationVapourPressure(T);
}

// Tries the sources in a fixed order and keeps the first that yields a value: measured pressure,
// dew point, wet and dry bulb, both humidity extremes, the maximum humidity alone, mean humidity,
// and last the minimum temperature less its correction. The result is held between 0 and es.
double ActualVapourPressure(double Eact, double Tdew, double Tdry, double Twet, double RHmax, double RHmin,
                            double Tmax, double Tmin, double RHm, double T, double apsy, double P,
                            double TminCorrection, double es) {
    double ea = Eact;
    if (IsUndefined(ea) && Present(Tdew)) ea = SaturationVapourPressure(Tdew);
    if (IsUndefined(ea) && Present(Tdry) && Present(Twet) && Present(P)) {
        // A wet bulb above the dry one would make the difference negative and add pressure, so it
        // counts as equal.
        if (Twet > Tdry) Twet = Tdry;
        const double wet = SaturationVapourPressure(Twet);
        if (Present(wet)) ea = wet - apsy * P * (Tdry - Twet);
    }
    if (IsUndefined(ea) && Present(RHmax) && Present(RHmin) && Present(Tmax) && Present(Tmin)) {
        const double low = SaturationVapourPressure(Tmin);
        const double high = SaturationVapourPressure(Tmax);
        // The extremes are crossed on purpose: relative humidity is highest when the air is
        // coldest, so RHmax goes with Tmin.
        if (Present(low) && Present(high)) ea = (low * RHmax / 100.0 + high * RHmin / 100.0) / 2.0;
    }
    if (IsUndefined(ea) && Present(RHmax) && Present(Tmin)) {
        const double low = SaturationVapourPressure(Tmin);
        if (Present(low)) ea = low * RHmax / 100.0;
    }
    if (IsUndefined(ea) && Present(RHm) && Present(T)) {
        const double mean = SaturationVapourPressure(T);
        if (Present(mean)) ea = mean * RHm / 100.0;
    }
    if (IsUndefined(ea) && Present(Tmin)) ea = SaturationVapourPressure(Tmin - TminCorrection);

    if (Present(ea) && Present(es) && ea > es) ea = es;
    // A very dry wet-bulb reading or a negative humidity would give a negative pressure, and with it the
    // square root of a negative number in the longwave balance.
    if (Present(ea) && ea < 0.0) ea = 0.0;
    return ea;
}

double SlopeVapourPressureCurve(double T) {
    if (IsUndefined(T) || T + 237.3 <= 0.0) return UndefinedValue;
    // The derivative of the curve in SaturationVapourPressure, 4098 being 17.27 * 237.3 rounded;
    // hence the same guard on T.
    return 4098.0 * 0.6108 * std::exp(17.27 * T / (T + 237.3)) / ((T + 237.3) * (T + 237.3));
}

double WindSpeedAt2m(double Ux, double Zw, double DefaultU2) {
    // The logarithm is positive only when profile exceeds 1, which takes a height above about
    // 0.095 m. At 2 m the factor is almost exactly 1, so the speed stays as measured.
    const double profile = 67.8 * Zw - 5.42;
    // At a height where the logarithm is 0 or undefined the measured speed cannot be converted.
    if (IsUndefined(Ux) || profile <= 1.0) return DefaultU2;
    return 4.87 * Ux / std::log(profile);
}

void CalculateRaAndDaylength(int J, double Latitude, double& Ra, double& N) {
    constexpr double pi = std::numbers::pi;
    const double phi = pi * Latitude / 180.0;
    const double dr = 1.0 + 0.033 * std::cos(2.0 * pi * J / 365.0);
    const double delta = 0.409 * std::sin(2.0 * pi * J / 365.0 - 1.39);
    const double X = -std::tan(phi) * std::tan(delta);
    double omega = 0.0;
    // acos accepts only -1 to 1. Beyond that the sun does not rise, with 0 hours, or does not set,
    // with 24. At the equator X is 0 and N is 12.
    if (X > 1.0)
        omega = 0.0;
    else if (X < -1.0)
        omega = pi;
    else
        omega = std::acos(X);
    Ra = RaFactor * dr *
         (omega * std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::sin(omega));
    N = 24.0 * omega / pi;
}

double ClearSkyRadiation(double Ra, int Altitude, double AsPlusBs, bool FromAltitude) {
    if (FromAltitude) return (0.75 + 2.0 * Altitude / 100000.0) * Ra;
    return AsPlusBs * Ra;
}

double SolarRadiation(double Rs, double SunHours, double SunRatio, double Tmax, double Tmin, double Ra,
                      double N, double Rso, double As, double Bs, double kRs) {
    // Without daylight the answer is 0 even if a reading exists. This also keeps N away from 0 in
    // the division below.
    if ((Present(Ra) && rt::Round(Ra) == 0) || (Present(N) && rt::Round(N) == 0)) return 0.0;
    if (IsUndefined(Rs) && Present(SunHours) && Present(N) && Present(Ra)) Rs = (As + Bs * SunHours / N) * Ra;
    if (IsUndefined(Rs) && Present(SunRatio) && Present(Ra)) Rs = (As + Bs * SunRatio) * Ra;
    if (IsUndefined(Rs) && Present(Tmax) && Present(Tmin) && Present(Ra) && Tmax > Tmin)
        Rs = kRs * std::sqrt(Tmax - Tmin) * Ra;
    // Measured and estimated values alike are capped at the clear-sky radiation.
    if (Present(Rs) && Present(Rso) && Rs > Rso) Rs = Rso;
    return Rs;
}

double NetLongwaveRadiation(double Tmax, double Tmin, double T, double ea, double Rs, double Rso) {
    // Rso is a divisor further down, so a day without sun is settled first.
    if (Present(Rso) && rt::Round(Rso) == 0) return 0.0;
    const bool extremes = Present(Tmax) && Present(Tmin);
    if (!(extremes || Present(T)) || IsUndefined(ea) || IsUndefined(Rs) || IsUndefined(Rso))
        return UndefinedValue;
    double term = 0.0;
    if (extremes)
        term = Sigma * (std::pow(Tmax + 273.16, 4) + std::pow(Tmin + 273.16, 4)) / 2.0;
    else
        term = Sigma * std::pow(T + 273.16, 4);
    // The last factor is 1 under a clear sky, where Rs equals Rso, and turns negative when Rs /
    // Rso drops below about 0.26. The limit on the next line then gives 0.
    const double Rnl = term * (0.34 - 0.14 * std::sqrt(std::max(ea, 0.0))) * (1.35 * Rs / Rso - 0.35);
    return std::max(Rnl, 0.0);
}

double NetRadiation(double Rn, double Rs, double Rnl, double Albedo) {
    if (Present(Rn)) return Rn;
    if (Present(Rs) && Present(Rnl)) return (1.0 - Albedo) * Rs - Rnl;
    return UndefinedValue;
}

double PenmanMonteithETo(double Rn, double u2, double es, double ea, double T, double Delta, double Gamma) {
    if (IsUndefined(Rn) || IsUndefined(u2) || IsUndefined(es) || IsUndefined(ea) || IsUndefined(T) ||
        IsUndefined(Delta) || IsUndefined(Gamma))
        return UndefinedValue;
    const double denominator = Delta + Gamma * (1.0 + 0.34 * u2);
    // Only a negative wind speed in the data can bring the denominator to zero or below.
    if (denominator <= 0.0) return UndefinedValue;
    const double ETo = (0.408 * Delta * Rn + 900.0 / (T + 273.0) * Gamma * u2 * (es - ea)) / denominator;
    // A negative net radiation can push the sum below 0, which is reported as no
    // evapotranspiration.
    return std::max(ETo, 0.0);
}

// Day is passed by value, so the extremes filled in through the references below stay in this copy
// and the caller's record is unchanged.
double DailyETo(int J, RepClimateDay Day, const EToStation& station) {
    // The names are bound by position, so they must follow the order of the members of EToStation.
    const auto [Albedo, As, Bs, Altitude, kRs, DefaultU2, TminCorrection, apsy, Zw, Latitude,
                ClearSkyFromAltitude] = station;
    double& Tmax = Day[cdTmax];
    double& Tmin = Day[cdTmin];
    double& RHmax = Day[cdRHmax];
    double& RHmin = Day[cdRHmin];
    // Must run before the vapour pressure and radiation steps, which use the Tmax and Tmin it may
    // complete.
    const double T = MeanTemperature(Tmax, Day[cdTmean], Tmin);
    const double RHm = MeanRelativeHumidity(RHmax, Day[cdRHmean], RHmin);

    const double P = AtmosphericPressure(Altitude);
    const double gamma = PsychrometricConstant(P);
    const double es = MeanSaturationVapourPressure(Tmax, Tmin, T);
    const double ea = ActualVapourPressure(Day[cdEact], Day[cdTdew], Day[cdTdry], Day[cdTwet], RHmax, RHmin,
                                           Tmax, Tmin, RHm, T, apsy, P, TminCorrection, es);
    const double delta = SlopeVapourPressureCurve(T);
    const double u2 = WindSpeedAt2m(Day[cdWind], Zw, DefaultU2);

    double Ra = 0.0, N = 0.0;
    CalculateRaAndDaylength(J, Latitude, Ra, N);
    const double Rso = ClearSkyRadiation(Ra, Altitude, As + Bs, ClearSkyFromAltitude);
    const double Rs =
        SolarRadiation(Day[cdRs], Day[cdSunHours], Day[cdSunRatio], Tmax, Tmin, Ra, N, Rso, As, Bs, kRs);
    const double Rnl = NetLongwaveRadiation(Tmax, Tmin, T, ea, Rs, Rso);
    const double Rn = NetRadiation(Day[cdRn], Rs, Rnl, Albedo);
    return PenmanMonteithETo(Rn, u2, es, ea, T, delta, gamma);
}
