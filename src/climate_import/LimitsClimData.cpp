/*
 * Turns the user's climate limits into a lower and upper bound for an import column, written in
 * that column's own unit, and keeps those limits consistent while they are edited. ParameterLimits
 * works in base units (degC, kPa, m/s, MJ, mm) and converts at the end; ColumnLimits widens its
 * result over the year where the bound depends on the day, and ColumnRangeVerdict compares the
 * data with the outcome. The spin functions and SetClimLimit change the caller's rep_ClimLimits in
 * place. They move neighbouring limits along, so that Tmin stays 5 degrees below Tmax and rain per
 * day never exceeds rain per decade or month.
 */
#include "climate_import/LimitsClimData.h"

#include "climate_import/GlobalEToCalc.h"
#include "core/DayNumbers.h"
#include "core/FieldLimits.h"
#include "core/Global.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// The size of one unit in kPa, so conversion divides: 3 kPa / 0.1 = 30 mbar. The order follows
// codes 222 to 225.
constexpr std::array<double, 4> KPaPerUnit{0.1, 6.89476, 101.325, 0.133322}; // mbar, psi, atm, mmHg
constexpr std::array<double, 4> MJPerUnit{0.0864, 0.01, 2.45, 0.041868};     // W/m2, J/cm2, mm, cal/cm2

bool InRange(int Code, int Low, int High) {
    return Code >= Low && Code <= High;
}

bool TemperatureCelsius(int Code) {
    return InRange(Code, 101, 103) || Code == 210 || Code == 231 || Code == 232;
}

bool TemperatureFahrenheit(int Code) {
    return InRange(Code, 111, 113) || Code == 211 || Code == 233 || Code == 234;
}

double Fahrenheit(double Celsius) {
    return Celsius * 9.0 / 5.0 + 32.0;
}

bool RadiationCode(int Code) {
    return InRange(Code, 421, 425) || InRange(Code, 431, 435);
}

// Only the end in the direction of the step is checked. With High 45, a value of 60 stepped up
// becomes 45, but stepped down it becomes 59.
void StepWithin(int& Value, bool Up, int Low, int High) {
    Value = Up ? std::min(Value + 1, High) : std::max(Value - 1, Low);
}

// The limits go no further than what the series files hold, which their readers take: a column let in by
// wider limits would be refused by Create. The lowest temperature is that of a minimum temperature, the
// highest that of a maximum, kept 5 degrees apart.
constexpr int LowestTmin = limits::SeriesTmin.LowWhole();
// Raising Tmin pushes Tmax to Tmin + 5 without a range check of its own, so this value plus 5 has
// to stay within HighestTmax.
constexpr int HighestTmin = 45;
constexpr int LowestTmax = LowestTmin + 5;
constexpr int HighestTmax = limits::SeriesTmax.HighWhole();
constexpr int HighestETo = limits::SeriesETo.HighWhole();
constexpr int HighestRain[] = {2000, 5000, limits::SeriesRain.HighWhole()}; // per day, 10 days, month

// A column that becomes a series is bounded by what the series holds as well.
void BoundBySeries(double& Lower, double& Upper, const FieldLimits& Series) {
    // Can only narrow the range: a limit already stricter than the series is kept.
    Lower = std::max(Lower, Series.Low);
    Upper = std::min(Upper, Series.High);
}

} // namespace

// Must list the same codes as the branches of ParameterLimits. Its last branch takes whatever is
// left as rain, so a code added here alone would get rain limits.
bool CodeHasLimits(int Code) {
    return TemperatureCelsius(Code) || TemperatureFahrenheit(Code) || InRange(Code, 201, 203) ||
           InRange(Code, 221, 225) || InRange(Code, 301, 304) || Code == 401 || Code == 402 ||
           RadiationCode(Code) || Code == 501 || Code == 601 || Code == 602;
}

// Upper comes before Lower here, the reverse of BoundBySeries, and both are doubles, so a swap
// compiles. A code without limits leaves both untouched. J and Latitude matter only to sunshine
// and radiation, RecordKind only to rain.
void ParameterLimits(int Code, const rep_ClimLimits& Limits, bool ClearSkyFromAltitude, double& Upper,
                     double& Lower, int RecordKind, int J, double Latitude, int Altitude, double AsPlusBs) {
    if (!CodeHasLimits(Code)) return;
    if (TemperatureCelsius(Code) || TemperatureFahrenheit(Code)) {
        double lower = Limits.TminLimit, upper = Limits.TmaxLimit;
        // The series bounds are in Celsius, so they are applied before the conversion to
        // Fahrenheit. Other temperature codes keep the plain Tmin to Tmax range.
        if (Code == 101 || Code == 111) BoundBySeries(lower, upper, limits::SeriesTmax);
        if (Code == 103 || Code == 113) BoundBySeries(lower, upper, limits::SeriesTmin);
        const bool celsius = TemperatureCelsius(Code);
        Lower = celsius ? lower : Fahrenheit(lower);
        Upper = celsius ? upper : Fahrenheit(upper);
    } else if (InRange(Code, 201, 203)) {
        Lower = Limits.RHminLimit;
        Upper = 100.0;
    } else if (InRange(Code, 221, 225)) {
        // The driest air is the lowest humidity at the lowest temperature, the moistest is
        // saturated air at the highest temperature. Both are in kPa, which code 221 keeps.
        Lower = SaturationVapourPressure(Limits.TminLimit) * Limits.RHminLimit / 100.0;
        Upper = SaturationVapourPressure(Limits.TmaxLimit);
        if (Code != 221) {
            Lower = VapourPressureInUnit(Lower, Code - 222);
            Upper = VapourPressureInUnit(Upper, Code - 222);
        }
    } else if (InRange(Code, 301, 304)) {
        Lower = 0.0;
        // Code 301 stays in m/s; 302 to 304 become items 0 to 2 of WindSpeedInUnit.
        Upper = Code == 301 ? Limits.UmaxLimit : WindSpeedInUnit(Limits.UmaxLimit, Code - 302);
    } else if (Code == 401 || RadiationCode(Code)) {
        double Ra = 0.0, N = 0.0;
        CalculateRaAndDaylength(J, Latitude, Ra, N);
        Lower = 0.0;
        if (Code == 401) {
            Upper = SunshineBound(N, Limits.Deviation);
        } else {
            Upper = RadiationBound(ClearSkyRadiation(Ra, Altitude, AsPlusBs, ClearSkyFromAltitude),
                                   Limits.Deviation);
            // The 42x and 43x codes share their last digit: 424 and 434 both give unit 4, item 2,
            // which divides by 2.45.
            const int unit = Code % 10; // 1 MJ/m2.day, 2..5 the other units
            if (unit != 1) Upper = RadiationInUnit(Upper, unit - 2);
        }
    } else if (Code == 402) {
        Lower = 0.0;
        Upper = 1.0;
    } else if (Code == 501) {
        Lower = 0.0;
        // The limit is an int and the series bound a double, hence the explicit type of std::min.
        Upper = std::min<double>(Limits.EToMaxLimit, limits::SeriesETo.High);
    } else { // 601, 602
        Lower = 0.0;
        // Capped in mm, the unit of the series bound, before any conversion to inches.
        Upper = std::min<double>(RainBound(Limits, RecordKind), limits::SeriesRain.High);
        if (Code == 602) Upper = RainInInch(Upper);
    }
}

// Returns false, with Upper and Lower unchanged, for a code without limits.
bool ColumnLimits(int Code, const rep_ClimLimits& Limits, bool ClearSkyFromAltitude, int RecordKind,
                  double Latitude, int Altitude, double AsPlusBs, double& Upper, double& Lower) {
    if (!CodeHasLimits(Code)) return false;
    if (Code == 401 || RadiationCode(Code)) {
        // A column spans many days while the bound for sunshine and radiation changes daily, so
        // the highest daily bound of a 365-day year serves for the whole column.
        double highest = -9.0;
        for (int J = 1; J <= 365; ++J) {
            double up = -9.0, low = 0.0;
            ParameterLimits(Code, Limits, ClearSkyFromAltitude, up, low, RecordKind, J, Latitude, Altitude,
                            AsPlusBs);
            if (up > highest) highest = up;
        }
        Upper = highest;
        Lower = 0.0;
    } else {
        // The remaining codes do not use the day, so 180 is just a filler and has no effect on the
        // result.
        ParameterLimits(Code, Limits, ClearSkyFromAltitude, Upper, Lower, RecordKind, 180, Latitude, Altitude,
                        AsPlusBs);
    }
    return true;
}

// The width grows with the decimals but stops at 7: 1 decimal gives 6, 3 decimals give 7.
std::string LimitText(double Value, int Decimals) {
    return rt::FormatReal(Value, std::min(Decimals + 5, 7), Decimals);
}

// The limits are rounded through their text form first, so data equal to the limit as written
// pass. An upper limit of 39.37 with 1 decimal becomes 39.4, and a maximum of 39.4 is within it.
// The data themselves are not rounded.
RangeVerdict ColumnRangeVerdict(int Code, double DataMin, double DataMax, double Upper, double Lower,
                                int Decimals) {
    if (Code == 999) return RangeVerdict::NotRelevant;
    const double upper = rt::StrToFloat(LimitText(Upper, Decimals));
    const double lower = rt::StrToFloat(LimitText(Lower, Decimals));
    if (DataMax > upper || DataMin < lower) return RangeVerdict::ExceedsLimits;
    return RangeVerdict::WithinLimits;
}

const char* RangeVerdictText(RangeVerdict Verdict) {
    switch (Verdict) {
    case RangeVerdict::NotRelevant:
        return "not relevant";
    case RangeVerdict::WithinLimits:
        return "within program limits";
    default:
        return "Range of climatic data exceeds limits";
    }
}

// Item runs from 0 to 3; at() throws for anything else.
double VapourPressureInUnit(double kPa, int Item) {
    return kPa / KPaPerUnit.at(Item);
}

// 1 m/s is 86400 m or 86.4 km a day. Unlike the table lookups, an item other than 0 or 1 does not
// fail but gives ft/sec.
double WindSpeedInUnit(double MetresPerSecond, int Item) {
    switch (Item) {
    case 0:
        return MetresPerSecond * 86.4; // km/day
    case 1:
        return MetresPerSecond / 0.5144; // knot
    default:
        return MetresPerSecond / 0.3048; // ft/sec
    }
}

double RadiationInUnit(double MJ, int Item) {
    return MJ / MJPerUnit.at(Item);
}

double RainInInch(double mm) {
    return mm * 0.03937;
}

// Finds the unit items that the conversion functions above take. When several columns name a unit
// of the same kind, the last one wins. With NrColumns zero or negative (-9 before a scan) the
// starting values remain.
void UnitItemsOfColumns(const int* Codes, int NrColumns, int& ItemE, int& ItemU, int& ItemR) {
    ItemE = 0;
    ItemU = 0;
    // Item 2 is mm, which is also what code 424 would give, so the loop need not test for 424.
    ItemR = 2;
    for (int c = 0; c < NrColumns; ++c) {
        const int code = Codes[c];
        if (InRange(code, 223, 225))
            ItemE = code - 222;
        else if (code == 303 || code == 304)
            ItemU = code - 302;
        else if (code == 422 || code == 423 || code == 425)
            ItemR = code - 422;
    }
}

std::string LatitudeText(double Latitude, int Language) {
    const double a = std::fabs(Latitude);
    long long degrees = rt::Trunc(a);
    // Minutes to the nearest one: 50.8 is 50° 48', though 0.8·60 falls just short of 48 in binary.
    long long minutes = rt::Round(rt::Frac(a) * 60.0);
    // Rounding can reach a full degree: 22.995 gives 59.7, rounded to 60 minutes, and is written
    // as 23° 0'.
    if (minutes == 60) {
        ++degrees;
        minutes = 0;
    }
    const char* side =
        Latitude < 0.0 ? (Language == 1 ? " Sud " : " South ") : (Language == 1 ? " Nord " : " North ");
    return rt::IntToStr(degrees) + "° " + rt::IntToStr(minutes) + side;
}

std::string AltitudeCorrectionText(int Altitude, int Language) {
    return std::string(Language == 1 ? "correction pour altitude (" : "correction for altitude (") +
           rt::IntToStr(Altitude) + " m)";
}

std::string DayOfYearText(int J, int Language) {
    // J is passed as a plain day number and the year that comes back is dropped. Months count from
    // 1, the name arrays from 0.
    int day = 0, month = 0, year = 0;
    DayNumberToDate(J, day, month, year);
    const auto& names = Language == 1 ? MonthNamesFR : MonthNamesEN;
    return rt::IntToStr(day) + " " + names[month - 1];
}

// Deviation is a percentage on top of the day length, held to the 24 hours of a day: 12 h with 10
// % gives 13.2, 23 h gives 24 rather than 25.3.
double SunshineBound(double N, int Deviation) {
    return std::min((1.0 + Deviation / 100.0) * N, 24.0);
}

double RadiationBound(double Rso, int Deviation) {
    return (1.0 + Deviation / 100.0) * Rso;
}

void ExtremeRaDays(double Latitude, int& DayLowest, int& DayHighest) {
    double lowest = 0.0, highest = 0.0;
    for (int J = 1; J <= 365; ++J) {
        double Ra = 0.0, N = 0.0;
        CalculateRaAndDaylength(J, Latitude, Ra, N);
        // Day 1 sets both starting values. The strict comparisons keep the earliest day when
        // several share the same Ra.
        if (J == 1 || Ra < lowest) {
            lowest = Ra;
            DayLowest = J;
        }
        if (J == 1 || Ra > highest) {
            highest = Ra;
            DayHighest = J;
        }
    }
}

// Takes the outer end of each range, the lowest for lower limits and the highest for upper ones.
// Reading them from ClimLimitRange keeps this in step with what SetClimLimit accepts.
rep_ClimLimits WidestClimLimits() {
    const auto end = [](ClimLimit Which, bool Highest, int RecordKind = 0) {
        int low = 0, high = 0;
        ClimLimitRange(Which, RecordKind, low, high);
        return Highest ? high : low;
    };
    rep_ClimLimits l;
    l.TminLimit = end(ClimLimit::Tmin, false);
    l.TmaxLimit = end(ClimLimit::Tmax, true);
    l.RHminLimit = end(ClimLimit::RHmin, false);
    l.UmaxLimit = end(ClimLimit::Umax, true);
    l.Deviation = end(ClimLimit::Deviation, true);
    l.EToMaxLimit = end(ClimLimit::EToMax, true);
    l.RainMaxDay = end(ClimLimit::Rain, true, 0);
    l.RainMaxDecade = end(ClimLimit::Rain, true, 1);
    l.RainMaxMonth = end(ClimLimit::Rain, true, 2);
    return l;
}

void SpinTminLimit(rep_ClimLimits& Limits, bool Up) {
    StepWithin(Limits.TminLimit, Up, LowestTmin, HighestTmin);
    // Only a step up can close the gap: from 40 and 45, Tmin goes to 41 and takes Tmax to 46.
    // SpinTmaxLimit mirrors this for a step down.
    if (Up && Limits.TminLimit > Limits.TmaxLimit - 5) Limits.TmaxLimit = Limits.TminLimit + 5;
}

void SpinTmaxLimit(rep_ClimLimits& Limits, bool Up) {
    StepWithin(Limits.TmaxLimit, Up, LowestTmax, HighestTmax);
    if (!Up && Limits.TmaxLimit < Limits.TminLimit + 5) Limits.TminLimit = Limits.TmaxLimit - 5;
}

// The ends used here and in the next two functions are repeated in ClimLimitRange; change them
// together, or spinning and typing a value would allow different ranges.
void SpinRHminLimit(rep_ClimLimits& Limits, bool Up) {
    StepWithin(Limits.RHminLimit, Up, 1, 90);
}

void SpinUmaxLimit(rep_ClimLimits& Limits, bool Up) {
    StepWithin(Limits.UmaxLimit, Up, 1, 15);
}

void SpinDeviation(rep_ClimLimits& Limits, bool Up) {
    StepWithin(Limits.Deviation, Up, 0, 25);
}

void SpinEToMaxLimit(rep_ClimLimits& Limits, bool Up) {
    StepWithin(Limits.EToMaxLimit, Up, 1, HighestETo);
}

// RecordKind counts for rain alone and is clamped to keep the index inside HighestRain.
void ClimLimitRange(ClimLimit Which, int RecordKind, int& Lowest, int& Highest) {
    switch (Which) {
    case ClimLimit::Tmin:
        Lowest = LowestTmin, Highest = HighestTmin;
        break;
    case ClimLimit::Tmax:
        Lowest = LowestTmax, Highest = HighestTmax;
        break;
    case ClimLimit::RHmin:
        Lowest = 1, Highest = 90;
        break;
    case ClimLimit::Umax:
        Lowest = 1, Highest = 15;
        break;
    case ClimLimit::Deviation:
        Lowest = 0, Highest = 25;
        break;
    case ClimLimit::EToMax:
        Lowest = 1, Highest = HighestETo;
        break;
    case ClimLimit::Rain:
        Lowest = 1, Highest = HighestRain[std::clamp(RecordKind, 0, 2)];
        break;
    }
}

// A value out of range is refused with nothing changed, where the spin functions stop at the end
// of the range instead.
bool SetClimLimit(rep_ClimLimits& Limits, ClimLimit Which, int RecordKind, int Value) {
    int lowest = 0, highest = 0;
    ClimLimitRange(Which, RecordKind, lowest, highest);
    if (Value < lowest || Value > highest) return false;
    switch (Which) {
    case ClimLimit::Tmin:
        Limits.TminLimit = Value;
        // Moves the other limit only when the gap would drop below 5: Tmin 43 with Tmax 45 gives
        // Tmax 48, while a Tmax of 50 stays.
        Limits.TmaxLimit = std::max(Limits.TmaxLimit, Value + 5);
        break;
    case ClimLimit::Tmax:
        Limits.TmaxLimit = Value;
        Limits.TminLimit = std::min(Limits.TminLimit, Value - 5);
        break;
    case ClimLimit::RHmin:
        Limits.RHminLimit = Value;
        break;
    case ClimLimit::Umax:
        Limits.UmaxLimit = Value;
        break;
    case ClimLimit::Deviation:
        Limits.Deviation = Value;
        break;
    case ClimLimit::EToMax:
        Limits.EToMaxLimit = Value;
        break;
    case ClimLimit::Rain:
        if (RecordKind == 0) {
            Limits.RainMaxDay = Value;
            // A higher daily limit lifts the longer periods: day 300 with decade 200 and month 250
            // makes all three 300. Lowering it cannot break the order.
            Limits.RainMaxDecade = std::max(Limits.RainMaxDecade, Value);
            Limits.RainMaxMonth = std::max(Limits.RainMaxMonth, Limits.RainMaxDecade);
        } else if (RecordKind == 1) {
            // The middle limit can break the order on both sides, so the month is raised or the
            // day lowered to it.
            Limits.RainMaxDecade = Value;
            Limits.RainMaxMonth = std::max(Limits.RainMaxMonth, Value);
            Limits.RainMaxDay = std::min(Limits.RainMaxDay, Value);
        } else {
            Limits.RainMaxMonth = Value;
            // The decade goes first because the day is then held to the new decade: month 100 with
            // decade 250 and day 120 makes all three 100.
            Limits.RainMaxDecade = std::min(Limits.RainMaxDecade, Value);
            Limits.RainMaxDay = std::min(Limits.RainMaxDay, Limits.RainMaxDecade);
        }
        break;
    }
    return true;
}

int RainStepItem(int RecordKind) {
    return RecordKind == 0 ? 0 : (RecordKind == 1 ? 2 : 3);
}

// A record kind other than 0 and 1 counts as monthly.
int RainBound(const rep_ClimLimits& Limits, int RecordKind) {
    return RecordKind == 0 ? Limits.RainMaxDay
                           : (RecordKind == 1 ? Limits.RainMaxDecade : Limits.RainMaxMonth);
}

void SpinRainLimit(rep_ClimLimits& Limits, int RecordKind, int StepItem, bool Up) {
    const int step = RainSteps.at(std::clamp(StepItem, 0, static_cast<int>(RainSteps.size()) - 1));
    // A reference into Limits, so the adjustments below already see the stepped value.
    int& bound =
        RecordKind == 0 ? Limits.RainMaxDay : (RecordKind == 1 ? Limits.RainMaxDecade : Limits.RainMaxMonth);
    const int maximum = HighestRain[std::clamp(RecordKind, 0, 2)];
    // A step that would overshoot stops at the end: 30 less a step of 50 becomes 1.
    bound = Up ? std::min(bound + step, maximum) : std::max(bound - step, 1);
    // Going up, the order is restored from day to month, going down from month to day. Each second
    // line relies on the decade set by the first, so one pass is enough whichever limit was
    // stepped.
    if (Up) {
        Limits.RainMaxDecade = std::max(Limits.RainMaxDecade, Limits.RainMaxDay);
        Limits.RainMaxMonth = std::max(Limits.RainMaxMonth, Limits.RainMaxDecade);
    } else {
        Limits.RainMaxDecade = std::min(Limits.RainMaxDecade, Limits.RainMaxMonth);
        Limits.RainMaxDay = std::min(Limits.RainMaxDay, Limits.RainMaxDecade);
    }
}
