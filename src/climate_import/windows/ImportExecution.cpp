/*
 * Turns a scanned weather text file into rain, temperature and ETo series files, and supplies the
 * names and descriptions that go with them. CreateSeriesFiles checks the wanted names, fills the
 * targets and hands over to ImportClimDataFiles, which converts each line into a day record in
 * series units and gathers the values in memory. Files are written only after the last record has
 * passed, through one joint save. A refused name comes back in the result, while a bad line or a
 * failed save is thrown as rt::InOutError. ExistingSeriesFiles applies the same name rules
 * beforehand to list what would be replaced, and CreatedFilesList keeps a short history of created
 * files.
 */
#include "climate_import/windows/ImportExecution.h"

#include "climate/ClimateSeriesFiles.h"
#include "climate_import/ImportScan.h"
#include "core/ClimateFile.h"
#include "core/FieldLimits.h"
#include "core/Global.h"
#include "dialogs/ValidatedInput.h"
#include "environment/ClimateEnvironment.h"
#include "environment/SaveEdited.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// The offset goes before the scaling: 50 gives 18 * 5 / 9 = 10. The undefined marker must not come
// in here, since it would turn into an ordinary number.
double FromFahrenheit(double x) {
    return (x - 32.0) * 5.0 / 9.0;
}

// Characters of UTF-8 text (the month names hold accented letters).
std::string FitCharacters(const std::string& text, int width) {
    std::string out;
    // Counts characters, not bytes, so an accented month name takes the same width as a plain one.
    int n = 0;
    for (size_t i = 0; i < text.size() && n < width; ++n) {
        size_t next = i + 1;
        // Bytes of the form 10xxxxxx continue a character in UTF-8; taking them along with their
        // lead byte means the cut at the width never splits a character.
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
            ++next;
        out.append(text, i, next - i);
        i = next;
    }
    // The loop stops at width, so n cannot exceed it and the padding count is zero or more. A
    // negative width would break this, as the cast would make it huge.
    return out + std::string(static_cast<size_t>(width - n), ' ');
}

// Only the record kind and the first date are carried over; the last date in s is not copied. One
// such record serves all the series of an import, so they share the same start.
rep_clim SeriesRecord(const RepClimateFile& s) {
    rep_clim record;
    record.SeriesKind = s.RecordKind;
    record.PeriodStartDay = s.FirstDay;
    record.PeriodStartMonth = s.FirstMonth;
    record.PeriodStartYear = s.FirstYear;
    return record;
}

// Any kind other than ETo and temperature becomes rain, whereas the text functions of this file
// fall back to ETo. Pass one of the three ImportSeries kinds, or the extension and the wording
// will disagree.
ClimSeries SeriesOfKind(int SeriesKind) {
    switch (SeriesKind) {
    case ImportSeriesETo:
        return ClimSeries::ETo;
    case ImportSeriesTemperature:
        return ClimSeries::Temperature;
    default:
        return ClimSeries::Rain;
    }
}

// Why the ETo of a record could not be formed: the temperatures the estimate of its radiation rests on, or
// the temperature itself. The reason and what to do stand on lines of their own under the line named.
std::string EToNotFormedText(const RepClimateDay& day) {
    // Inputs that the line did not give still hold the undefined marker, so both temperatures are
    // tested with IsDefined before they are compared.
    const double Tmax = day[cdTmax], Tmin = day[cdTmin];
    const bool radiationGiven = IsDefined(day[cdRs]) || IsDefined(day[cdRn]) || IsDefined(day[cdSunHours]) ||
                                IsDefined(day[cdSunRatio]);
    // Equal temperatures count as well: with 12 and 12 the difference is zero, which leaves
    // nothing to estimate the radiation from. The test applies only when none of the four
    // radiation or sunshine inputs is present.
    if (!radiationGiven && IsDefined(Tmax) && IsDefined(Tmin) && Tmax <= Tmin)
        return LangText("the ETo of this day cannot be formed.\n"
                        "Without radiation or sunshine its solar radiation is estimated from how far the "
                        "maximum temperature lies above the minimum, and here it does not lie above it.\n"
                        "Correct the temperatures of the line, or import ETo from a file with radiation.",
                        "l'ETo de ce jour ne peut pas être calculée.\n"
                        "Sans radiation ni ensoleillement, sa radiation solaire est estimée de l'écart entre "
                        "la température maximale et la minimale, et ici la maximale ne dépasse pas la "
                        "minimale.\n"
                        "Corrigez les températures de la ligne, ou importez l'ETo d'un fichier avec "
                        "radiation.");
    // Covers every other cause, such as a line without temperatures, so the text lists what is
    // needed instead of naming one culprit.
    return LangText("the ETo of this day cannot be formed from the values of the line.\n"
                    "It needs a temperature, and radiation, sunshine or a maximum temperature above the "
                    "minimum.\n"
                    "Correct the line.",
                    "l'ETo de ce jour ne peut pas être calculée des valeurs de la ligne.\n"
                    "Il faut une température, et la radiation, l'ensoleillement ou une température "
                    "maximale au-dessus de la minimale.\n"
                    "Corrigez la ligne.");
}

// The series, as a refusal names it: "the temperature series".
std::string SeriesText(int SeriesKind) {
    switch (SeriesKind) {
    case ImportSeriesTemperature:
        return LangText("the temperature series", "la série de températures");
    case ImportSeriesRain:
        return LangText("the rain series", "la série de pluie");
    default:
        return LangText("the ETo series", "la série d'ETo");
    }
}

// What to do about a line that one series cannot take: the other series can be made without it.
std::string WithoutTheSeries(int SeriesKind) {
    // Ends the refusals that concern a single series. It works as advice because
    // ImportClimDataFiles checks the values of ticked series only, so unticking one removes its
    // checks.
    return LangText("Uncheck ", "Décochez ") + SeriesText(SeriesKind) +
           LangText(" to create the other series, or correct the line of the file.",
                    " pour créer les autres séries, ou corrigez la ligne du fichier.");
}

// A value beyond what its series holds, which every reader of the series would refuse.
std::string BeyondSeriesText(double Value, const FieldLimits& Limits, int SeriesKind) {
    // The limits record brings its own bilingual name for the quantity, so the same function
    // serves rain, both temperatures and ETo. The number shown is the converted value, which can
    // differ from the one in the file.
    return std::string(LangText(Limits.English, Limits.French)) + " " + rt::FloatToStr(Value) +
           LangText(" lies outside ", " est hors de ") + rt::FloatToStr(Limits.Low) + ".." +
           rt::FloatToStr(Limits.High) + LangText(", what ", ", ce que ") + SeriesText(SeriesKind) +
           LangText(" holds.\n", " admet.\n") + WithoutTheSeries(SeriesKind);
}

// A day whose minimum lies above its maximum: in an import, the columns are the likely cause.
std::string TminAboveTmaxText(double Tmin, double Tmax) {
    return LangText("the minimum temperature ", "la température minimale ") + rt::FloatToStr(Tmin) +
           LangText(" lies above the maximum temperature ", " est au-dessus de la température maximale ") +
           rt::FloatToStr(Tmax) +
           LangText(".\nCheck that the columns of the minimum and the maximum temperature are not swapped. ",
                    ".\nVérifiez que les colonnes des températures minimale et maximale ne sont pas "
                    "interverties. ") +
           WithoutTheSeries(ImportSeriesTemperature);
}

} // namespace

// Looks the code up in a table that gives the slot of the day record and the factor to its unit,
// then overwrites that slot. A code that is not in the table leaves the day unchanged, without an
// error. Several codes share a slot, so if two columns of a line feed the same one, the later
// column wins. For example, code 602 with 2 stores 25.4 * 2 = 50.8 as rain, and code 111 with 50
// stores 10 as maximum temperature.
void StoreValueByParameterCode(int Code, RepClimateDay& Day, double x) {
    struct Slot {
        int Code;
        int Index;
        double Factor; // 0: Fahrenheit
    };
    // A factor of 0 is a signal, not a multiplier: it selects the Fahrenheit conversion, which
    // needs an offset as well. A new unit that is a plain multiple needs only a row here; one with
    // another offset needs a branch below.
    static constexpr Slot slots[] = {
        {101, cdTmax, 1},          {102, cdTmean, 1},      {103, cdTmin, 1},
        {111, cdTmax, 0},          {112, cdTmean, 0},      {113, cdTmin, 0},
        {201, cdRHmax, 1},         {202, cdRHmean, 1},     {203, cdRHmin, 1},
        {210, cdTdew, 1},          {211, cdTdew, 0},       {221, cdEact, 1},
        {222, cdEact, 0.1},        {223, cdEact, 6.89476}, {224, cdEact, 101.325},
        {225, cdEact, 0.133322},   {231, cdTdry, 1},       {233, cdTdry, 0},
        {232, cdTwet, 1},          {234, cdTwet, 0},       {301, cdWind, 1},
        {302, cdWind, 1 / 86.4},   {303, cdWind, 0.5144},  {304, cdWind, 0.3048},
        {401, cdSunHours, 1},      {402, cdSunRatio, 1},   {421, cdRs, 1},
        {422, cdRs, 0.0864},       {423, cdRs, 0.01},      {424, cdRs, 2.45},
        {425, cdRs, 4.1868 / 100}, {431, cdRn, 1},         {432, cdRn, 0.0864},
        {433, cdRn, 0.01},         {434, cdRn, 2.45},      {435, cdRn, 4.1868 / 100},
        {501, cdETo, 1},           {601, cdRain, 1},       {602, cdRain, 25.4},
    };
    for (const Slot& slot : slots) {
        if (slot.Code != Code) continue;
        double& target = Day[static_cast<size_t>(slot.Index)];
        // The marker converted to another unit would be read as a value.
        if (IsUndefined(x))
            target = UndefinedValue;
        else if (slot.Factor == 0)
            target = FromFahrenheit(x);
        else if (slot.Factor == 1)
            target = x;
        else
            target = slot.Factor * x;
        // Each code stands in the table once, so the search can end at the first match.
        return;
    }
}

// Builds the date from the parts that apply and pads or cuts it to 17 characters. Day 5 of month 5
// in 2001 gives "5 May 2001", 10 characters, followed by 7 blanks.
std::string FormatDateText(int Day, int Month, int Year, int RecordKind) {
    std::vector<std::string> parts;
    // A monthly record stands for a whole month, so its day is left out.
    if (RecordKind != ImportMonthly) parts.push_back(rt::IntToStr(Day));
    // Months count from 1 and the name tables from 0. A month outside 1..12 is dropped instead of
    // reading beyond the table.
    if (Month >= 1 && Month <= 12)
        parts.push_back(rt::Trim(Language == 1 ? MonthNamesFR[static_cast<size_t>(Month - 1)]
                                               : MonthNamesEN[static_cast<size_t>(Month - 1)]));
    if (!WithoutYears(Year)) parts.push_back(rt::IntToStr(Year));
    std::string text;
    for (const std::string& p : parts)
        text += (text.empty() ? "" : " ") + p;
    return FitCharacters(text, 17);
}

// Composes the default description in the current language. For a station X with daily rain linked
// to years, the English text starts "X : daily rainfall data (" and continues with the first and
// last dates. Each date keeps its padding to 17 characters, so blanks can stand before the dash
// and the closing bracket.
std::string SeriesDescription(const RepClimateFile& s, int SeriesKind) {
    const std::string station = rt::Trim(s.Station);
    std::string text = station.empty() ? std::string("Station :") : station + " :";
    // English puts the qualifiers before the noun, French after it: "mean daily rainfall data",
    // "données de précipitations journalières moyennes".
    const bool mean = IsNotLinkedToYear(s);
    // Each piece starts with its own blank, so the pieces can be joined in either language's order
    // without further separators.
    std::string period;
    switch (s.RecordKind) {
    case ImportTenDaily:
        period = LangText(" 10-daily", " 10-jours");
        break;
    case ImportMonthly:
        period = LangText(" monthly", " mensuelles");
        break;
    default:
        period = LangText(" daily", " journalières");
        break;
    }
    std::string kind;
    switch (SeriesKind) {
    case ImportSeriesTemperature:
        kind = LangText(" temperature", " de température");
        break;
    case ImportSeriesRain:
        kind = LangText(" rainfall", " de précipitations");
        break;
    default:
        kind = LangText(" ETo", " d'ETo");
        break;
    }
    if (Language == 1)
        text += " données" + kind + period + (mean ? " moyennes" : "") + " (";
    else
        text += (mean ? " mean" : "") + period + kind + " data (";
    return text + FormatDateText(s.FirstDay, s.FirstMonth, s.FirstYear, s.RecordKind) + " - " +
           FormatDateText(s.LastDay, s.LastMonth, s.LastYear, s.RecordKind) + ")";
}

// ClimSeriesExtension gives the extension without a dot; it is added here for building file names.
std::string SeriesExtension(int SeriesKind) {
    return "." + ClimSeriesExtension(SeriesOfKind(SeriesKind));
}

// An empty result means that the name can be used. Blanks around the name are ignored, as they are
// when the path is built, so the name checked is the name written.
std::string CheckSeriesFileName(const std::string& NameText, const std::string& Folder, int SeriesKind) {
    std::string name = rt::Trim(NameText);
    // A blank name is caught first, so that it is reported as missing and not as illegal.
    if (name.empty()) return LangText("missing filename", "nom de fichier manquant");
    if (!NewFileNameProblem(Folder, name, ClimSeriesExtension(SeriesOfKind(SeriesKind)), true).empty())
        return LangText("illegal filename", "nom de fichier illégal");
    return {};
}

// Works in two phases: every record is read, converted and checked into vectors, then the ticked
// series are saved together. A refusal on the last line therefore still leaves no series written.
// With no target ticked, the lines are read and checked all the same, but there is nothing to
// save. EToDirect chooses between taking ETo from its column and computing it from the other
// values.
void ImportClimDataFiles(const std::string& InputFile, const RepClimateFile& s, const ImportTargets& Targets,
                         bool EToDirect) {
    // The cap keeps the column index within MaxImportColumns, whatever number of columns the
    // settings claim.
    const int columns = std::min(s.NrColumns, MaxImportColumns);
    if (columns < 1) throw rt::InOutError(InputFile, 0, "no columns of the file are known");
    const std::vector<ImportLine> lines = ReadImportLines(InputFile, s.NrRecords);

    std::vector<double> rain, eto;
    std::vector<TemperatureRecordValues> temperature;
    // i counts from 1 because it serves both as the line number in refusals and as the record
    // number from which the day of the year is derived.
    for (int i = 1; i <= s.NrRecords; ++i) {
        // The settings promise NrRecords records; a file that has since become shorter is refused
        // at the first missing one instead of giving a shorter series.
        if (i > static_cast<int>(lines.size()))
            throw rt::InOutError(InputFile, i, "the file ends before the last record");
        const ImportLine& line = lines[static_cast<size_t>(i - 1)];
        // Extra fields beyond the known columns are tolerated and ignored; a line with fewer is
        // refused, because the loop below reads a value for each column.
        if (line.Status != ifsGood || line.NrFields < columns)
            throw rt::InOutError(InputFile, i,
                                 "the line does not hold " + rt::IntToStr(columns) + " numbers");
        // Each record starts with all values undefined. Nothing carries over from the line before,
        // and an input without a column stays recognisable as absent.
        RepClimateDay day = UndefinedClimateDay();
        for (int c = 0; c < columns; ++c) {
            const int code = s.ColumnCodes[static_cast<size_t>(c)];
            // Columns without a parameter, or marked as not relevant, take no part, but they must
            // still hold numbers for the line to pass the check above.
            if (code != NoColumnCode && code != NotRelevantCode)
                StoreValueByParameterCode(code, day, line.Values[static_cast<size_t>(c)]);
        }
        // A value the series files cannot hold (a unit conversion or the ETo of absurd inputs can leave
        // the range any reader takes) stops the import before anything is written. The refusal names the
        // series, since the others can still be made without it.
        const auto held = [&](double value, const char* what, const char* whatFR, const FieldLimits& limits,
                              int series) {
            // The marker is tested before the limits, so that a missing value is reported as
            // missing and not as a number out of range.
            if (IsUndefined(value))
                throw rt::InOutError(
                    InputFile, i,
                    std::string(LangText("the line gives no ", "la ligne ne donne pas de ")) +
                        LangText(what, whatFR) +
                        LangText(": give the value of this record",
                                 " : donnez la valeur de cet enregistrement"));
            // A value the series editors refuse would be written, and then refused by every reader.
            if (!limits.Holds(value))
                throw rt::InOutError(InputFile, i, BeyondSeriesText(value, limits, series));
            return value;
        };
        // An ETo the record cannot give is refused with its line: written as the marker it would be read as
        // weather, or a hole in the series.
        const auto formed = [&](double value, const RepClimateDay& record) {
            // Tested ahead of held, which would only say that the line gives no ETo; this text
            // explains which inputs prevented the computation.
            if (IsUndefined(value)) throw rt::InOutError(InputFile, i, EToNotFormedText(record));
            return held(value, "ETo", "ETo", limits::SeriesETo, ImportSeriesETo);
        };
        // Vectors are filled only for ticked series, one value per record and in file order. The
        // series files therefore depend on no record being skipped.
        if (Targets.Rain.Checked)
            rain.push_back(held(day[cdRain], "rain", "pluie", limits::SeriesRain, ImportSeriesRain));
        if (Targets.Temperature.Checked) {
            const double Tmin = held(day[cdTmin], "minimum temperature", "température minimale",
                                     limits::SeriesTmin, ImportSeriesTemperature);
            const double Tmax = held(day[cdTmax], "maximum temperature", "température maximale",
                                     limits::SeriesTmax, ImportSeriesTemperature);
            // Each temperature can lie within its own limits and the pair still be impossible,
            // such as a minimum of 18 with a maximum of 9. Equal values are accepted here, though
            // an ETo that has to estimate radiation from them is refused.
            if (Tmin > Tmax) throw rt::InOutError(InputFile, i, TminAboveTmaxText(Tmin, Tmax));
            temperature.push_back({Tmin, Tmax});
        }
        if (Targets.ETo.Checked) {
            // A column value that is undefined gets the general message of held, since no
            // computation was involved that could be explained.
            if (EToDirect) {
                eto.push_back(held(day[cdETo], "ETo", "ETo", limits::SeriesETo, ImportSeriesETo));
            } else {
                // The computation needs the day of the year, which the file does not hold per
                // line; it follows from the record number, the record kind and the first date.
                const int J = DayOfYearOfRecord(i, s.FirstDayNr, s.FirstDay, s.RecordKind, s.FirstMonth);
                // The day goes in with its gaps still marked as undefined, together with the
                // station data and the coefficients that stand in for missing inputs. The result
                // is checked by formed before it joins the series.
                eto.push_back(formed(DailyETo(J, day,
                                              {.Albedo = s.Albedo,
                                               .As = s.As,
                                               .Bs = s.Bs,
                                               .Altitude = s.Altitude,
                                               .kRs = s.kRs,
                                               .DefaultU2 = s.DefaultWindSpeed,
                                               .TminCorrection = s.TminCorrection,
                                               .apsy = s.apsy,
                                               .Zw = s.WindHeight,
                                               .Latitude = s.Latitude,
                                               .ClearSkyFromAltitude = s.ClearSkyFromAltitude}),
                                     day));
            }
        }
    }

    // Through the editors' one save step, the series together: each written beside its file and read back
    // as the loader reads a series, then all put in place, and a series in use taken as the loader takes
    // the files now on disk. A file that cannot be written, read back or replaced, or a climate the loader
    // would refuse, leaves every series file and the state as they were.
    const rep_clim record = SeriesRecord(s);
    std::vector<EditorSave> saves;
    // Queues one file without writing it yet. The write functions passed in refer to the vectors,
    // the record and the targets of this call, so the queue must be used up before this function
    // returns.
    const auto save = [&](const SeriesTarget& target, SeriesValues values,
                          std::function<void(const std::string&)> write) {
        EditorSave one;
        one.FullName = target.FullName;
        one.Write = std::move(write);
        // The kind is captured by value because this function runs after save has returned, when
        // its parameter no longer exists.
        one.ReadBack = [values](const std::string& Path) { CheckClimateSeries(Path, values); };
        saves.push_back(std::move(one));
    };
    if (Targets.Rain.Checked)
        save(Targets.Rain, SeriesValues::Rain, [&](const std::string& Path) {
            SaveClimSeriesFile(Path, ClimSeries::Rain, Targets.Rain.Description, record, rain,
                               SeriesRulerLength);
        });
    if (Targets.Temperature.Checked)
        save(Targets.Temperature, SeriesValues::MinMax, [&](const std::string& Path) {
            SaveTemperatureSeriesFile(Path, Targets.Temperature.Description, record, temperature,
                                      SeriesRulerLength);
        });
    if (Targets.ETo.Checked)
        save(Targets.ETo, SeriesValues::ETo, [&](const std::string& Path) {
            SaveClimSeriesFile(Path, ClimSeries::ETo, Targets.ETo.Description, record, eto,
                               SeriesRulerLength);
        });
    // The full names are listed apart from the queue because the step that takes over series in
    // use needs names only.
    std::vector<std::string> written;
    for (const EditorSave& one : saves)
        written.push_back(one.FullName);
    // A result that holds something is a refusal. It is rethrown as the same exception type as a
    // bad line, so the caller handles both in one place, with file, line and text kept.
    if (const EnvironmentResult refused =
            SaveEditedFiles(saves, [&written] { return TakeSeriesWrittenInUse(written); }))
        throw rt::InOutError(refused->File, refused->Line, refused->Text);
}

// Checks the names of all ticked series before any data is read, so a bad third name does not
// leave the first two created. Name problems are returned in FailedSeries, Message and WhichFile;
// exceptions from the import itself pass through to the caller. Folder must end with its
// separator, because the name is appended to it directly.
CreateSeriesResult CreateSeriesFiles(const std::string& InputFile, const RepClimateFile& Settings,
                                     const SeriesName& Rain, const SeriesName& Temperature,
                                     const SeriesName& ETo, bool EToDirect, const std::string& Folder) {
    CreateSeriesResult result;
    // Name and Target are references: filling Target writes straight into result.Targets, which
    // the import then uses.
    struct Entry {
        const SeriesName& Name;
        int Kind;
        int Failure;
        const char *WhichEN, *WhichFR;
        SeriesTarget& Target;
    };
    // The numbers 2, 3 and 4 are the codes the window keeps for rain, temperature and ETo in
    // failedSeries_, where 0 means none, so both places must agree. The order here decides which
    // series is reported when several names are bad.
    Entry entries[] = {
        {Rain, ImportSeriesRain, 2, "Rainfall file", "Fichier de Pluie", result.Targets.Rain},
        {Temperature, ImportSeriesTemperature, 3, "Temperature file", "Fichier Température",
         result.Targets.Temperature},
        {ETo, ImportSeriesETo, 4, "ETo file", "Fichier ETo", result.Targets.ETo},
    };
    for (Entry& e : entries) {
        if (!e.Name.Checked) continue;
        const std::string problem = CheckSeriesFileName(e.Name.Name, Folder, e.Kind);
        if (!problem.empty()) {
            result.FailedSeries = e.Failure;
            result.Message = problem;
            result.WhichFile = LangText(e.WhichEN, e.WhichFR);
            // Series accepted earlier in the loop are already filled in. If rain passes and
            // temperature fails, this takes the rain target back, so a refused result lists no
            // files.
            result.Targets = {};
            return result;
        }
        e.Target.Checked = true;
        // An existing file whose name differs only in case is the one replaced: name that one, so that the
        // list of created files shows what is on disk.
        e.Target.FullName = rt::PathForWriting(Folder + rt::Trim(e.Name.Name) + SeriesExtension(e.Kind));
        e.Target.Description = e.Name.Description;
    }
    ImportClimDataFiles(InputFile, Settings, result.Targets, EToDirect);
    return result;
}

// Lists, as bare file names, the files that creating the ticked series would replace. Folder needs
// its closing separator here too.
std::vector<std::string> ExistingSeriesFiles(const SeriesName& Rain, const SeriesName& Temperature,
                                             const SeriesName& ETo, const std::string& Folder) {
    std::vector<std::string> existing;
    const std::pair<const SeriesName*, int> series[] = {
        {&Rain, ImportSeriesRain}, {&Temperature, ImportSeriesTemperature}, {&ETo, ImportSeriesETo}};
    for (const auto& [name, kind] : series) {
        // Names that cannot be used are passed over without a message; CreateSeriesFiles reports
        // them.
        if (!name->Checked || !CheckSeriesFileName(name->Name, Folder, kind).empty()) continue;
        const std::string full = Folder + rt::Trim(name->Name) + SeriesExtension(kind);
        if (!rt::FileExists(full)) continue;
        const std::string onDisk = rt::PathForWriting(full);
        // Uses the spelling found on disk, which may differ in case from the typed one. A path
        // without a slash is kept whole, since npos + 1 wraps to 0.
        existing.push_back(onDisk.substr(onDisk.find_last_of('/') + 1));
    }
    return existing;
}

void CreatedFilesList::Clear() {
    Count = 0;
    Kinds.fill({});
    Names.fill({});
}

// Keeps the five latest entries, oldest first. Kinds and Names belong together by index, so any
// move has to be made in both.
void CreatedFilesList::Add(const std::string& Kind, const std::string& FileName) {
    if (Count < 5) {
        ++Count;
    } else {
        // When a sixth file arrives, the rotation shifts entries 2 to 5 down to 1 to 4 and Count
        // stays 5, so the new entry takes the last place and the oldest is lost.
        std::rotate(Kinds.begin(), Kinds.begin() + 1, Kinds.end());
        std::rotate(Names.begin(), Names.begin() + 1, Names.end());
    }
    Kinds[static_cast<size_t>(Count - 1)] = Kind;
    Names[static_cast<size_t>(Count - 1)] = FileName;
}
