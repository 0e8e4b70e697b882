#pragma once
// Plausible ranges of the columns of a weather file, derived per climatic parameter code from a few
// user-adjustable limits and from the station (latitude, altitude, Angstrom coefficients), and the rules
// by which the limits dialog changes those limits. Window-less: the import window and the limits dialog
// show what is computed here.
//
// Record kinds: 0 daily, 1 10-daily, 2 monthly.
#include <array>
#include <string>

// The data limits of the import settings. Ranges kept by the dialog are given with each field: they go
// no further than what the series files hold.
struct rep_ClimLimits {
    int TminLimit = -15;      // degC, lower bound of every temperature (-40..45)
    int TmaxLimit = 45;       // degC, upper bound of every temperature (-35..60), at least TminLimit + 5
    int RHminLimit = 15;      // %, lower bound of relative humidity (1..90)
    int UmaxLimit = 8;        // m/s, upper bound of wind speed (1..15)
    int Deviation = 5;        // %, accepted excess of sunshine and radiation over clear sky (0..25)
    int EToMaxLimit = 10;     // mm/day (1..20)
    int RainMaxDay = 300;     // mm (1..2000)
    int RainMaxDecade = 1000; // mm (1..5000), at least RainMaxDay
    int RainMaxMonth = 2000;  // mm (1..9999), at least RainMaxDecade
    bool operator==(const rep_ClimLimits&) const = default;
};

// Fills Upper and Lower for a parameter code for day J of the year; a code without bounds (999, or one
// that is not a climatic parameter) leaves both untouched. AsPlusBs is the clear-sky factor without the
// altitude correction. A column that becomes a series (minimum or maximum temperature, ETo, rain) is also
// bounded by what that series holds.
void ParameterLimits(int Code, const rep_ClimLimits& Limits, bool ClearSkyFromAltitude, double& Upper,
                     double& Lower, int RecordKind, int J, double Latitude, int Altitude, double AsPlusBs);

// True for the codes that ParameterLimits gives bounds for.
bool CodeHasLimits(int Code);

// The bounds shown under a column: for sunshine hours and radiation (codes 401, 421-435) the upper
// bound is the largest day bound of the year and the lower bound 0; for every other code the bounds of
// day 180. False (bounds untouched) for a code without bounds.
bool ColumnLimits(int Code, const rep_ClimLimits& Limits, bool ClearSkyFromAltitude, int RecordKind,
                  double Latitude, int Altitude, double AsPlusBs, double& Upper, double& Lower);

// A bound as written under a column whose parameter has the given decimals: width decimals + 5, at most 7.
std::string LimitText(double Value, int Decimals);

// The verdict of a column's data range against its bounds as written (rounded to the parameter's
// decimals); a value equal to a bound is within limits.
enum class RangeVerdict { NotRelevant, WithinLimits, ExceedsLimits };
RangeVerdict ColumnRangeVerdict(int Code, double DataMin, double DataMax, double Upper, double Lower,
                                int Decimals);
// "not relevant", "within program limits", "Range of climatic data exceeds limits".
const char* RangeVerdictText(RangeVerdict Verdict);

// Unit conversions of the dialog's unit boxes (and of the codes in those units).
// Vapour pressure from kPa: item 0 mbar, 1 psi, 2 atm, 3 mmHg.
double VapourPressureInUnit(double kPa, int Item);
// Wind speed from m/s: item 0 km/day, 1 knot, 2 ft/sec.
double WindSpeedInUnit(double MetresPerSecond, int Item);
// Radiation from MJ/m2.day: item 0 W/m2, 1 J/cm2.day, 2 mm/day, 3 cal/cm2.day.
double RadiationInUnit(double MJ, int Item);
// Rain from mm to inch.
double RainInInch(double mm);

// Items of the unit boxes preset from the codes of the file's columns (NrColumns of them): psi, atm or
// mmHg when a column holds it, else mbar; knot or ft/sec, else km/day; W/m2, J/cm2.day or cal/cm2.day,
// else mm/day.
void UnitItemsOfColumns(const int* Codes, int NrColumns, int& ItemE, int& ItemU, int& ItemR);

// "50° 48 North " (French " Nord ", " Sud "): whole degrees and minutes of a latitude.
std::string LatitudeText(double Latitude, int Language);
// "correction for altitude (222 m)" (French "correction pour altitude (222 m)").
std::string AltitudeCorrectionText(int Altitude, int Language);
// "21 June" (French "21 Juin"): day and month name of day J of the year.
std::string DayOfYearText(int J, int Language);

// Sunshine bound (1 + Deviation/100)·N, at most 24 hours; radiation bound (1 + Deviation/100)·Rso.
double SunshineBound(double N, int Deviation);
double RadiationBound(double Rso, int Deviation);
// The first day of the year with the lowest and the first with the highest extraterrestrial radiation.
void ExtremeRaDays(double Latitude, int& DayLowest, int& DayHighest);

// The limits at the far end of every range of the dialog: a column beyond the bounds they give cannot be
// let in by any limits.
rep_ClimLimits WidestClimLimits();

// Spin buttons of the limits dialog: one step down or up within the field's range, keeping TmaxLimit at
// least 5 above TminLimit.
void SpinTminLimit(rep_ClimLimits& Limits, bool Up);
void SpinTmaxLimit(rep_ClimLimits& Limits, bool Up);
void SpinRHminLimit(rep_ClimLimits& Limits, bool Up);
void SpinUmaxLimit(rep_ClimLimits& Limits, bool Up);
void SpinDeviation(rep_ClimLimits& Limits, bool Up);
void SpinEToMaxLimit(rep_ClimLimits& Limits, bool Up);

// A limit typed into its field of the limits dialog: within the range the spin buttons keep, and with the
// same order kept (TmaxLimit at least 5 above TminLimit, the one typed moving the other; the rain bounds of
// a day, 10 days and a month in that order). False, with nothing changed, for a value outside the range.
enum class ClimLimit { Tmin, Tmax, RHmin, Umax, Deviation, EToMax, Rain };
void ClimLimitRange(ClimLimit Which, int RecordKind, int& Lowest, int& Highest);
bool SetClimLimit(rep_ClimLimits& Limits, ClimLimit Which, int RecordKind, int Value);

// Rain steps of the step box items 0..6 (mm), and the step item that suits a record kind.
inline constexpr std::array<int, 7> RainSteps{1, 2, 5, 10, 20, 50, 100};
int RainStepItem(int RecordKind);
// The rain bound of a record kind.
int RainBound(const rep_ClimLimits& Limits, int RecordKind);
// Moves the rain bound of a record kind by the step of StepItem, within 1 and its maximum, keeping
// RainMaxDay <= RainMaxDecade <= RainMaxMonth.
void SpinRainLimit(rep_ClimLimits& Limits, int RecordKind, int StepItem, bool Up);
