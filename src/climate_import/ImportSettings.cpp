/*
 * Keeps the settings of a climate import consistent while the user edits them: the time range and
 * its number of records, the station, and the coefficients of solar radiation. The two day numbers
 * are the master form of the range; each date setter adjusts them first, then rebuilds the
 * calendar fields and the record count from them. Typed text is parsed by a table of rules that
 * gives each field its range, decimals and fallback value. The record count is finally compared
 * with the number of lines in the file. The functions work on the settings object passed to them,
 * not on the module state defined here.
 */
#include "climate_import/ImportSettings.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>

ModuleState<RepClimateFile> ClimateFileImportState;

namespace {

// Call this after any change to the day numbers. The count comes last because 10-day and monthly
// counts read the calendar fields written just before it.
void StoreDates(RepClimateFile& s) {
    DayNumberToDate(s.FirstDayNr, s.FirstDay, s.FirstMonth, s.FirstYear);
    DayNumberToDate(s.LastDayNr, s.LastDay, s.LastMonth, s.LastYear);
    CountRecords(s);
}

// A series of 10-day or monthly records starts on the first day of its period.
int PeriodStart(int Day, int RecordKind) {
    switch (RecordKind) {
    case ImportTenDaily:
        // Day 25 lies in period 3, so 10 * (3 - 1) + 1 gives 21.
        return 10 * (DecadeOfDay(Day) - 1) + 1;
    case ImportMonthly:
        return 1;
    default:
        return Day;
    }
}

// The first day of the 10-day period or month (of RecordKind) that holds day DayNr.
int StartOfPeriod(int DayNr, int RecordKind) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(DayNr, d, m, y);
    return DateToDayNumber(PeriodStart(d, RecordKind), m, y);
}

std::string AngstromSumError() {
    return std::string(LangText(SErrorEN, SErrorFR)) + "\n" +
           LangText("Sum of Coefficients > ", "La somme des coefficients > ") + rt::FormatReal(0.9, 4, 2);
}

} // namespace

// Puts everything back to its default except the station name. The default dates exist as day,
// month and year, so here the day numbers are derived from them, the reverse of StoreDates.
void ResetImportSettings(RepClimateFile& Settings) {
    RepClimateFile defaults;
    defaults.Station = Settings.Station;
    Settings = defaults;
    Settings.FirstDayNr = DateToDayNumber(Settings.FirstDay, Settings.FirstMonth, Settings.FirstYear);
    Settings.LastDayNr = DateToDayNumber(Settings.LastDay, Settings.LastMonth, Settings.LastYear);
    Settings.ChosenFirstDayNr = Settings.FirstDayNr;
    CountRecords(Settings);
}

// Cuts out the first dot and the three characters after it, and keeps what follows: "Delta.TXT"
// gives "Delta". The length test avoids a substr past the end, which would throw when the
// extension is shorter.
std::string StationFromFileName(const std::string& FileName) {
    const size_t dot = FileName.find('.');
    if (dot == std::string::npos) return FileName;
    return FileName.substr(0, dot) + (dot + 4 < FileName.size() ? FileName.substr(dot + 4) : std::string());
}

// The third period takes all days from 21 on, so it runs to the end of the month whatever its
// length.
int DecadeOfDay(int Day) {
    return Day < 11 ? 1 : (Day < 21 ? 2 : 3);
}

void CountRecords(RepClimateFile& s) {
    switch (s.RecordKind) {
    case ImportTenDaily:
        // Takes a full year of 36 periods, drops those before the first date, adds 36 for each
        // further year and drops those after the last date. 5 March to 25 April of one year: 36 -
        // 6 + 0 - 24 = 6. A period counts whole even if the last date falls inside it.
        s.NrRecords = 36 - ((s.FirstMonth - 1) * 3 + (DecadeOfDay(s.FirstDay) - 1)) +
                      (s.LastYear - s.FirstYear) * 36 -
                      ((12 - s.LastMonth) * 3 + (3 - DecadeOfDay(s.LastDay)));
        break;
    case ImportMonthly:
        // The same scheme in months: November 2000 to February 2001 gives 13 - 11 + 12 - 10 = 4.
        s.NrRecords = 13 - s.FirstMonth + (s.LastYear - s.FirstYear) * 12 - (12 - s.LastMonth);
        break;
    default:
        // Both end days belong to the range, hence the + 1.
        s.NrRecords = s.LastDayNr - s.FirstDayNr + 1;
        break;
    }
}

// Going to periods moves the first day back to the start of its period; returning to daily records
// restores the day the user chose. With 17 March chosen, 10-day records start on 11 March, and
// daily records start on 17 March again.
void SetRecordKind(RepClimateFile& s, int RecordKind) {
    const int before = s.RecordKind;
    s.RecordKind = std::clamp(RecordKind, ImportDaily, ImportMonthly);
    const int chosen = s.ChosenFirstDayNr;
    const int first = PeriodStart(s.FirstDay, s.RecordKind);
    // The chosen day is restored only if the current first day still stems from it under the
    // previous kind. It may also lie after the last day, since SetFirstDate compares the period
    // start, not the chosen day, with the end of the range.
    if (s.RecordKind == ImportDaily && chosen > 0 && chosen <= s.LastDayNr &&
        StartOfPeriod(chosen, before) == s.FirstDayNr) {
        s.FirstDayNr = chosen;
    } else if (first != s.FirstDay) {
        s.FirstDayNr = DateToDayNumber(first, s.FirstMonth, s.FirstYear);
        if (s.LastDayNr < s.FirstDayNr) s.LastDayNr = s.FirstDayNr;
    }
    StoreDates(s);
}

// A date chosen past the other end goes back to that end, a range of one record: the end already set
// stays as it was, and the range never turns over.
void SetFirstDate(RepClimateFile& s, int Day, int Month, int Year) {
    s.ChosenFirstDayNr = DateToDayNumber(Day, Month, Year);
    s.FirstDayNr = DateToDayNumber(PeriodStart(Day, s.RecordKind), Month, Year);
    if (s.FirstDayNr > s.LastDayNr) {
        s.ChosenFirstDayNr = s.LastDayNr;
        // With 10-day records ending on 25 March, a first date of 4 April becomes 21 March, the
        // start of the period that holds the last day.
        s.FirstDayNr = StartOfPeriod(s.LastDayNr, s.RecordKind);
    }
    StoreDates(s);
}

void SetLastDate(RepClimateFile& s, int Day, int Month, int Year) {
    s.LastDayNr = DateToDayNumber(Day, Month, Year);
    if (s.LastDayNr < s.FirstDayNr) s.LastDayNr = s.FirstDayNr;
    StoreDates(s);
}

// Both ends move into the same year, so a range over several years shrinks. From 1 November to 28
// February of the next year, the end would come before the start, and the range becomes the single
// day 1 November.
void SetNotLinkedToYear(RepClimateFile& s, bool NotLinked) {
    const int year = NotLinked ? YearNotLinked : DefaultImportYear;
    // 29 February has no place in 1901: it becomes 1 March, as a date typed into the boxes would.
    if (s.ChosenFirstDayNr > 0) {
        int d = 0, m = 0, y = 0;
        DayNumberToDate(s.ChosenFirstDayNr, d, m, y);
        s.ChosenFirstDayNr = DateToDayNumber(d, m, year);
    }
    s.FirstDayNr = DateToDayNumber(s.FirstDay, s.FirstMonth, year);
    s.LastDayNr = DateToDayNumber(s.LastDay, s.LastMonth, year);
    if (s.LastDayNr < s.FirstDayNr) s.LastDayNr = s.FirstDayNr;
    StoreDates(s);
}

std::string RecordCountText(const RepClimateFile& s, bool ShortForm) {
    std::string text;
    switch (s.RecordKind) {
    case ImportTenDaily:
        text = LangText("number of 10-daily records", "nombre de données 10-jours");
        break;
    case ImportMonthly:
        text = LangText("number of monthly records", "nombre de données mensuelles");
        break;
    default:
        text = LangText("number of daily records", "nombre de données journalières");
        break;
    }
    const std::string count = rt::IntToStr(s.NrRecords);
    if (ShortForm) return text + " = " + count;
    return text + " (=" + count + LangText(") in specified time range", ") dans la gamme de temps spécifiée");
}

// Modes 1 and 2 give their message without looking at the counts. Otherwise equal counts settle
// the matter, and a missing file is reported only when they differ; the lines panel is for a
// selected file with a different count.
RecordCountCheck CheckRecordCount(int Mode, const RepClimateFile& s, int NrLines, bool FileSelected) {
    RecordCountCheck check;
    const char* selectFile =
        LangText("Select file with climatic data", "Sélectionner un fichier avec des données climatiques");
    if (Mode == 1) {
        check.Message = selectFile;
        return check;
    }
    if (Mode == 2) {
        check.Message = LangText("Check climatic file", "Vérifier le fichier climatique");
        return check;
    }
    if (s.NrRecords == NrLines) {
        check.Matches = true;
        return check;
    }
    if (!FileSelected) {
        check.Message = selectFile;
        return check;
    }
    check.Message = LangText("number of records DIFFERENT FROM lines in file",
                             "nombre des données DIFFÉRENTS DES lignes dans le fichier");
    check.ShowLinesPanel = true;
    switch (s.RecordKind) {
    case ImportTenDaily:
        check.LinesInfo1 = LangText("number of 10-day periods in specified time range",
                                    "nombre de 10-jours dans la gamme de temps spécifiée");
        break;
    case ImportMonthly:
        check.LinesInfo1 = LangText("number of months in specified time range",
                                    "nombre de mois dans la gamme de temps spécifiée");
        break;
    default:
        check.LinesInfo1 = LangText("number of days in specified time range",
                                    "nombre de jours dans la gamme de temps spécifiée");
        break;
    }
    check.LinesInfo1 += " (" + rt::IntToStr(s.NrRecords) + ")";
    check.LinesInfo = std::string(LangText("does not correspond with number of lines (",
                                           "ne correspond pas au nombre de lignes  (")) +
                      rt::IntToStr(NrLines) + LangText(") in file", ") dans le fichier");
    return check;
}

const ImportFieldRule& ImportFieldRuleOf(ImportField Field) {
    // The rows are indexed by the value of ImportField, so their order must follow that
    // enumeration. The last number in a row replaces text that is not a number.
    static const ImportFieldRule rules[] = {
        {1902, 2099, 6, 0, 2000},             // Year
        {0, 69, 3, 0, 30},                    // LatitudeDegrees
        {0, 59, 3, 0, 30},                    // LatitudeMinutes
        {0, 69.99, 9, 2, DefaultLatitude},    // LatitudeDecimal
        {-500, 5000, 6, 0, DefaultAltitude},  // Altitude
        {0.05, 0.4, 6, 2, kRsInterior},       // kRs
        {0, 9.9, 6, 1, TminCorrHumid},        // TminCorrection
        {0.1, 9.9, 6, 1, WindDefault},        // DefaultWindSpeed
        {0.5, 30, 6, 1, 2.0},                 // WindHeight
        {0.01, 0.6, 7, 2, 0.25},              // As
        {0.25, 0.9, 7, 2, 0.50},              // Bs
        {-99999999, 99999999, 10, 3, -999.0}, // UndefinedMarker
    };
    return rules[static_cast<int>(Field)];
}

bool ParseImportField(ImportField Field, std::string_view Text, double& Value) {
    const ImportFieldRule& rule = ImportFieldRuleOf(Field);
    double value = 0.0;
    // Infinity and NaN are refused as well: NaN would pass through the later clamp unchanged.
    if (!rt::TryStrToFloat(rt::Trim(Text), value) || !std::isfinite(value)) {
        Value = rule.NotANumber;
        return false;
    }
    // A whole-number field typed with a fraction ("1208.5" m) is a number all the same: it is rounded.
    if (rule.Decimals == 0) value = rt::Round(value);
    Value = value;
    return true;
}

// The result tells whether the text was a number, not whether it was in range. For latitude
// degrees, "75" gives 69 and true, while "abc" gives 30 and false.
bool TryReadImportField(ImportField Field, std::string_view Text, double& Value) {
    const ImportFieldRule& rule = ImportFieldRuleOf(Field);
    const bool number = ParseImportField(Field, Text, Value);
    Value = std::clamp(Value, rule.Minimum, rule.Maximum);
    return number;
}

double ReadImportField(ImportField Field, std::string_view Text) {
    double value = 0.0;
    TryReadImportField(Field, Text, value);
    return value;
}

// The hemisphere is a separate flag because zero degrees cannot carry a sign: 0°30' south is -0.5.
double LatitudeFromDegMin(int Degrees, int Minutes, bool South) {
    const double latitude = Degrees + Minutes / 60.0;
    return South ? -latitude : latitude;
}

// The sign is dropped, so the caller must keep the hemisphere itself.
void LatitudeToDegMin(double Latitude, int& Degrees, int& Minutes) {
    const double a = std::fabs(Latitude);
    Degrees = static_cast<int>(rt::Int(a));
    Minutes = static_cast<int>(rt::Round(rt::Frac(a) * 60.0));
    if (Minutes >= 60) { // 22.999 is 23°00', not 22°60'
        ++Degrees;
        Minutes -= 60;
    }
}

// The coordinates count as unconfirmed only while latitude, to two decimals, and altitude both
// equal the defaults; changing either one confirms them.
bool CheckStationCoordinates(RepClimateFile& s) {
    s.CoordinatesConfirmed = !(rt::Round(100.0 * s.Latitude) == rt::Round(100.0 * DefaultLatitude) &&
                               s.Altitude == DefaultAltitude);
    return s.CoordinatesConfirmed;
}

int WindPresetOf(double WindSpeed) {
    if (WindSpeed <= 1.25) return 0;
    if (WindSpeed >= 3.0) return 2;
    return 1;
}

std::string SetAngstromAs(RepClimateFile& s, double As) {
    s.As = As;
    // Any other value than 0.25 ends the use of altitude for the clear-sky factor. Entering 0.25
    // again does not bring it back; SetDefaultAngstrom does.
    if (rt::Round(100.0 * s.As) != 25) s.ClearSkyFromAltitude = false;
    // The margin above 0.9 lets a sum of exactly 0.9 pass despite floating-point rounding.
    if (s.As + s.Bs <= 0.9001) return {};
    s.As = 0.9 - s.Bs;
    // Reached when Bs is above 0.85: As stops at its minimum and Bs has to give way too, so that
    // the sum is still 0.9.
    if (s.As < 0.05) {
        s.As = 0.05;
        s.Bs = 0.85;
    }
    return AngstromSumError();
}

// Mirror of SetAngstromAs: here Bs gives way first, and As drops to 0.65 only if Bs would fall
// below 0.25.
std::string SetAngstromBs(RepClimateFile& s, double Bs) {
    s.Bs = Bs;
    if (rt::Round(100.0 * s.Bs) != 50) s.ClearSkyFromAltitude = false;
    if (s.As + s.Bs <= 0.9001) return {};
    s.Bs = 0.9 - s.As;
    if (s.Bs < 0.25) {
        s.Bs = 0.25;
        s.As = 0.65;
    }
    return AngstromSumError();
}

void SetDefaultAngstrom(RepClimateFile& s) {
    s.As = 0.25;
    s.Bs = 0.50;
    s.ClearSkyFromAltitude = true;
}

// At 1000 m the altitude form gives 0.75 + 0.02 = 0.77; at sea level it equals the sum of the
// default coefficients, 0.25 + 0.50.
double ClearSkyFactor(const RepClimateFile& s) {
    return s.ClearSkyFromAltitude ? 0.75 + 2.0 * s.Altitude / 100000.0 : s.As + s.Bs;
}

std::string ClearSkyFactorText(const RepClimateFile& s) {
    return rt::Trim(rt::FormatReal(ClearSkyFactor(s), 10, 3)) + " Ra";
}
