#pragma once
// The settings of one weather import: the station, the time range and kind of the records, the
// coefficients that stand in for missing ETo inputs, the parameter code of every column and the data
// limits. They live only in memory: every choice of an input file and every activation of the import
// window resets them. Window-less: the window shows and edits what is kept and checked here.
#include "climate_import/LimitsClimData.h"
#include "core/ModuleState.h"
#include "core/RunDays.h"

#include <array>
#include <string>
#include <string_view>

inline constexpr int MaxColumnCodes = 37; // stored per column; only the first 10 columns are used
inline constexpr int NoColumnCode = -9;

// Record kinds of the import (the series files number them 1, 2, 3).
inline constexpr int ImportDaily = 0;
inline constexpr int ImportTenDaily = 1;
inline constexpr int ImportMonthly = 2;

// The year a range takes when it is linked to a year again (not linked, it takes YearNotLinked).
inline constexpr int DefaultImportYear = 2005;

inline constexpr double DefaultLatitude = 22.37;
inline constexpr int DefaultAltitude = 222;

struct RepClimateFile {
    std::string Station;
    double Latitude = DefaultLatitude; // degrees, south negative
    int Altitude = DefaultAltitude;    // m
    bool CoordinatesConfirmed = false; // false while latitude and altitude keep their defaults
    int RecordKind = ImportDaily;
    int FirstDayNr = 0, LastDayNr = 0;
    // The first day as the person chose it (0: none), which daily records take back after a switch to
    // 10-day or monthly records moved the first day to the start of its period.
    int ChosenFirstDayNr = 0;
    int FirstDay = 1, FirstMonth = 1, FirstYear = DefaultImportYear;
    int LastDay = 31, LastMonth = 12, LastYear = DefaultImportYear;
    double apsy = 0.000662;        // psychrometer coefficient
    double WindHeight = 2.0;       // m above the soil surface
    double TminCorrection = 0.0;   // degC: Tdew = Tmin - correction
    double kRs = 0.16;             // Rs from (Tmax - Tmin)
    double DefaultWindSpeed = 2.0; // m/s at 2 m when wind data are missing
    int NrRecords = -9;
    int NrColumns = -9; // -9 until a file is scanned successfully
    std::array<int, MaxColumnCodes> ColumnCodes{};
    double Albedo = 0.23, As = 0.25, Bs = 0.50;
    bool ClearSkyFromAltitude = true; // Rso = (0.75 + 2e-5·altitude)·Ra, else (as + bs)·Ra
    rep_ClimLimits Limits;

    RepClimateFile() { ColumnCodes.fill(NoColumnCode); }
    bool operator==(const RepClimateFile&) const = default;
};

extern ModuleState<RepClimateFile> ClimateFileImportState;
inline constexpr RepClimateFile& ClimateFileImport = ClimateFileImportState.Value;

// Every default except the station, which is kept; the time range is 1 January to 31 December 2005 and
// its record count is set.
void ResetImportSettings(RepClimateFile& Settings);

// The station of an input file name: the name with the four characters from its first "." removed
// (the extension of "NAME.TXT"; "STATION.A.TXT" gives "STATIONXT").
std::string StationFromFileName(const std::string& FileName);

// ---- Time range ---------------------------------------------------------------------------------------

// Decade of a day of the month: 1 below 11, 2 below 21, else 3.
int DecadeOfDay(int Day);
// Number of records from the dates and the record kind.
void CountRecords(RepClimateFile& Settings);

// Changes the record kind. The first date moves to the start of its 10-day period or month, since a
// series of that kind starts there; back to daily records, it is the day chosen again when that day still
// falls in the period the first record covered.
void SetRecordKind(RepClimateFile& Settings, int RecordKind);
// A new first or last date (day, month, year as chosen; an impossible day such as 31 April runs on into
// the next month). A first date chosen after the last date is put back on the last date (at the start of
// its record period), a last date chosen before the first date on the first date: a range of one record.
// The record count follows.
void SetFirstDate(RepClimateFile& Settings, int Day, int Month, int Year);
void SetLastDate(RepClimateFile& Settings, int Day, int Month, int Year);
// Not linked to a year: both dates keep day and month and take 1901; linked again, they take 2005.
void SetNotLinkedToYear(RepClimateFile& Settings, bool NotLinked);
inline bool IsNotLinkedToYear(const RepClimateFile& Settings) {
    return WithoutYears(Settings.FirstYear);
}

// "number of daily records = 365" (short form) or "number of daily records (=365) in specified time range".
std::string RecordCountText(const RepClimateFile& Settings, bool ShortForm);

// The verdict on the number of records against the lines of the file. Mode 1: no file; mode 2: a file
// that cannot be used; otherwise the comparison. Message is empty when the count matches the lines.
struct RecordCountCheck {
    std::string Message;
    bool Matches = false;
    bool ShowLinesPanel = false; // the count differs from the lines of a selected file
    std::string LinesInfo1;      // "number of days in specified time range (365)"
    std::string LinesInfo;       // "does not correspond with number of lines (300) in file"
};
RecordCountCheck CheckRecordCount(int Mode, const RepClimateFile& Settings, int NrLines, bool FileSelected);

// ---- Input fields -------------------------------------------------------------------------------------

// The fields of the time range, station and ETo settings: their range, display format and the value a
// text that is not a number becomes. The window passes the range to the shared range check, which
// reports a value outside it.
enum class ImportField {
    Year,
    LatitudeDegrees,
    LatitudeMinutes,
    LatitudeDecimal,
    Altitude,
    kRs,
    TminCorrection,
    DefaultWindSpeed,
    WindHeight,
    As,
    Bs,
    UndefinedMarker,
};
struct ImportFieldRule {
    double Minimum, Maximum;
    int Width, Decimals;
    double NotANumber;
};
const ImportFieldRule& ImportFieldRuleOf(ImportField Field);
// The text converted (rounded for a whole-number field), or the field's value for a text that is not a
// number, held within the range. The Try form tells whether the text was a number, so that the window
// can say so instead of putting a default in silently.
bool TryReadImportField(ImportField Field, std::string_view Text, double& Value);
// The text converted (rounded for a whole-number field) but not held within the range, so that a window
// can tell the user which limit was passed. False, with the field's value, for a text that is not a number.
bool ParseImportField(ImportField Field, std::string_view Text, double& Value);
double ReadImportField(ImportField Field, std::string_view Text);

// ---- Station ------------------------------------------------------------------------------------------

double LatitudeFromDegMin(int Degrees, int Minutes, bool South);
// Whole degrees and rounded minutes of |latitude|; 60 minutes carry into the next degree.
void LatitudeToDegMin(double Latitude, int& Degrees, int& Minutes);
// The default pair 22.37 / 222 m counts as not confirmed; any other pair confirms the coordinates.
bool CheckStationCoordinates(RepClimateFile& Settings);

// ---- ETo settings -------------------------------------------------------------------------------------

inline constexpr double kRsCoast = 0.19, kRsInterior = 0.16;
inline constexpr double TminCorrArid = 2.0, TminCorrHumid = 0.0;
inline constexpr double WindSmall = 0.5, WindDefault = 2.0, WindStrong = 4.0;

// The wind preset matching a default wind speed: 0 small (up to 1.25), 2 strong (from 3.0), else 1.
int WindPresetOf(double WindSpeed);

// A new Angstrom coefficient (already within its field's range). A value other than the default (0.25,
// 0.50) drops the clear-sky estimate from the altitude. A sum above 0.9 keeps the other coefficient and
// sets the edited one to 0.9 minus it (as at least 0.05, bs at least 0.25, the other then following) and
// returns the error text; otherwise the text is empty.
std::string SetAngstromAs(RepClimateFile& Settings, double As);
std::string SetAngstromBs(RepClimateFile& Settings, double Bs);
// The default coefficients with the clear-sky estimate from the altitude.
void SetDefaultAngstrom(RepClimateFile& Settings);
// Rso/Ra: 0.75 + 2·altitude/100000 with the altitude estimate, else as + bs; and as text "0.754 Ra".
double ClearSkyFactor(const RepClimateFile& Settings);
std::string ClearSkyFactorText(const RepClimateFile& Settings);
