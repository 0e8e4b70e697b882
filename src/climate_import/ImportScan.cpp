/*
 * Reads the text file of an import into per-column statistics (minimum, maximum, number of missing
 * values), explains why a file is refused, and keeps the rules by which climatic parameters are
 * given to columns. SelectImportFile names the file, ScanImportFile checks and measures it,
 * AssignParameterToColumn sets the codes, and DisplayParameterColumns compares the measured ranges
 * with the limits; they are to be called in that order. They share NrLines, the file name and
 * ImportColumnsScan. Each refusal of a scan goes through ShowImportFileStatus, which leaves
 * settings with -9 columns and no codes.
 */
#include "climate_import/ImportScan.h"

#include "climate_import/GlobalEToCalc.h"
#include "core/Global.h"
#include "core/SeriesReaders.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <algorithm>
#include <array>

ModuleState<ImportScanState> ImportScan;

namespace {

bool IsSeparator(char c) {
    // Blank is 32, so tabs, carriage returns and other control characters separate values too.
    // Without the cast, the bytes of accented letters would be negative where char is signed, and
    // pass for separators.
    return static_cast<unsigned char>(c) < 33;
}

// The characters a number can consist of, not a test for a number: "1-2" passes here and fails on
// conversion. A comma is not among them, so a line with decimal commas is refused.
bool IsAllowed(char c) {
    return IsSeparator(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'E' ||
           c == 'e';
}

void ClearColumnStatistics() {
    for (ImportColumnScan& c : ImportColumnsScan) {
        // The marker stands for "no value seen yet": ScanImportFile takes the first real value of
        // a column as both minimum and maximum.
        c.DataMin = UndefinedValue;
        c.DataMax = UndefinedValue;
        c.NrMissing = 0;
        c.OutOfLimits = false;
    }
}

std::string CentreIn(const std::string& text, int width) {
    // The length is cast to int before the subtraction: for a text wider than the width the
    // difference is then negative and becomes 0, where an unsigned one would wrap to a huge count.
    // An odd blank goes to the right: 5 blanks give 2 before and 3 after.
    const int blanks = std::max(0, width - static_cast<int>(rt::CharacterCount(text)));
    return std::string(static_cast<size_t>(blanks / 2), ' ') + text +
           std::string(static_cast<size_t>(blanks - blanks / 2), ' ');
}

// One parameter in one unit, with both languages side by side; ClimaticParameterTable picks the
// language.
struct ParameterText {
    int Code;
    const char *SymbolEN, *SymbolFR, *DescriptionEN, *DescriptionFR, *UnitEN, *UnitFR;
    // Passed on to ColumnRangeVerdict when a column's range is compared with its limits.
    int Decimals;
};

constexpr const char* TmaxEN = "maximum air temperature";
constexpr const char* TmaxFR = "température maximale de l'air";
constexpr const char* TmeanEN = "mean air temperature";
constexpr const char* TmeanFR = "température moyenne de l'air";
constexpr const char* TminEN = "minimum air temperature";
constexpr const char* TminFR = "température minimale de l'air";
constexpr const char* TdewEN = "dewpoint temperature";
constexpr const char* TdewFR = "température du point de rosée";
constexpr const char* EactEN = "actual vapour pressure";
constexpr const char* EactFR = "pression de vapeur réelle";
constexpr const char* TdryEN = "temperature of dry bulb";
constexpr const char* TdryFR = "température du bulbe sèche";
constexpr const char* TwetEN = "temperature of wet bulb";
constexpr const char* TwetFR = "température du bulbe humide";
constexpr const char* WindEN = "wind speed (x m above soil surface)";
constexpr const char* WindFR = "vitesse vent (x m au-dessus sol)";
constexpr const char* RsEN = "solar or shortwave radiation";
constexpr const char* RsFR = "rayonnement solaire (ondes courtes)";
constexpr const char* RnEN = "net radiation";
constexpr const char* RnFR = "rayonnement net";
constexpr const char* RainEN = "Rainfall";
constexpr const char* RainFR = "Précipitations";

// The same parameter in another unit is a row with a code of its own. The codes are repeated in
// ParameterGroupOf, OtherScaleCode, CodesExclude and the lists of ImportReport.cpp, so a new row
// has to be entered there as well. NrClimParameters must match the number of rows: one too many
// does not compile, one too few leaves a row of null texts.
const ParameterText ParameterTexts[NrClimParameters] = {
    {101, "Tmax", "Tmax", TmaxEN, TmaxFR, "°C", "°C", 1},
    {102, "Tmean", "Tmoyen", TmeanEN, TmeanFR, "°C", "°C", 1},
    {103, "Tmin", "Tmin", TminEN, TminFR, "°C", "°C", 1},
    {111, "Tmax", "Tmax", TmaxEN, TmaxFR, "°F", "°F", 1},
    {112, "Tmean", "Tmoyen", TmeanEN, TmeanFR, "°F", "°F", 1},
    {113, "Tmin", "Tmin", TminEN, TminFR, "°F", "°F", 1},
    {201, "RHmax", "HRmax", "maximum relative humidity", "humidité relative maximale", "%", "%", 1},
    {202, "RHmean", "HRmoyen", "mean relative humidity", "humidité relative moyenne", "%", "%", 1},
    {203, "RHmin", "HRmin", "minimum relative humidity", "humidité relative minimale", "%", "%", 1},
    {210, "Tdew", "Trosée", TdewEN, TdewFR, "°C", "°C", 1},
    {211, "Tdew", "Trosée", TdewEN, TdewFR, "°F", "°F", 1},
    {221, "e(act)", "e(act)", EactEN, EactFR, "kPa", "kPa", 4},
    {222, "e(act)", "e(act)", EactEN, EactFR, "hPa (mbar)", "hPa (mbar)", 4},
    {223, "e(act)", "e(act)", EactEN, EactFR, "psi", "psi", 4},
    {224, "e(act)", "e(act)", EactEN, EactFR, "atm", "atm", 4},
    {225, "e(act)", "e(act)", EactEN, EactFR, "mmHg", "mmHg", 4},
    {231, "Tdry", "Tsèche", TdryEN, TdryFR, "°C", "°C", 1},
    {232, "Twet", "Thum", TwetEN, TwetFR, "°C", "°C", 1},
    {233, "Tdry", "Tsèche", TdryEN, TdryFR, "°F", "°F", 1},
    {234, "Twet", "Thum", TwetEN, TwetFR, "°F", "°F", 1},
    {301, "u(x)", "u(x)", WindEN, WindFR, "m/sec", "m/sec", 2},
    {302, "u(x)", "u(x)", WindEN, WindFR, "km/day", "km/jour", 2},
    {303, "u(x)", "u(x)", WindEN, WindFR, "knot", "knot", 2},
    {304, "u(x)", "u(x)", WindEN, WindFR, "ft/sec", "ft/sec", 2},
    {401, "n", "n", "actual duration of sunshine in a day", "durée réelle d'ensoleillement", "hour/day",
     "heure/jour", 2},
    {402, "n/N", "n/N", "relative sunshine duration", "durée relative d'ensoleillement", "-", "-", 2},
    {421, "Rs", "Rs", RsEN, RsFR, "MJ/m2.day", "MJ/m2.jour", 2},
    {422, "Rs", "Rs", RsEN, RsFR, "W/m2", "W/m2", 2},
    {423, "Rs", "Rs", RsEN, RsFR, "J/cm2.day", "J/cm2.jour", 2},
    {424, "Rs", "Rs", RsEN, RsFR, "mm/day", "mm/jour", 2},
    {425, "Rs", "Rs", RsEN, RsFR, "cal/cm2.day", "cal/cm2.j.", 2},
    {431, "Rn", "Rn", RnEN, RnFR, "MJ/m2.day", "MJ/m2.jour", 2},
    {432, "Rn", "Rn", RnEN, RnFR, "W/m2", "W/m2", 2},
    {433, "Rn", "Rn", RnEN, RnFR, "J/cm2.day", "J/cm2.jour", 2},
    {434, "Rn", "Rn", RnEN, RnFR, "mm/day", "mm/jour", 2},
    {435, "Rn", "Rn", RnEN, RnFR, "cal/cm2.day", "cal/cm2.j.", 2},
    {501, "ETo", "ETo", "reference evapotranspiration", "évapotranspiration de référence", "mm/day",
     "mm/jour", 1},
    {601, "Rain", "Pluie", RainEN, RainFR, "mm", "mm", 1},
    {602, "Rain", "Pluie", RainEN, RainFR, "inch", "pouce", 2},
    {999, "N/A", "N/A", "Not relevant parameter", "Paramètre non pertinent", "-", "-", -9},
};

// " 1, 3": each entry a blank, the number and ","; the last "," dropped.
std::string ColumnList(const std::vector<int>& columns) {
    std::string list;
    for (int c : columns)
        list += " " + rt::IntToStr(c) + ",";
    // pop_back on an empty string is undefined, hence the test.
    if (!list.empty()) list.pop_back();
    return list;
}

// Why a line holds fewer values than line 1, when it says so itself: a field left empty between two tabs
// (or before the first, or after the last), which the tabs around it, taken as one separator, would hide;
// empty for any other line.
std::string FieldsMissingText(std::string_view Line, int Fields, int FirstLineFields) {
    const std::string_view text = Line;
    const bool emptyField =
        text.find("\t\t") != std::string_view::npos || text.starts_with('\t') || text.ends_with('\t');
    if (Fields >= FirstLineFields || !emptyField) return {};
    return "the line holds " + rt::IntToStr(Fields) + " values where line 1 holds " +
           rt::IntToStr(FirstLineFields) + ": a field between two tabs is empty: write its value, or " +
           rt::FloatToStr(UndefinedValue) + " where it is missing";
}

// The number of values most lines hold (FirstLineFields, line 1's, where as many hold it as any other).
int UsualFieldCount(const std::vector<std::string>& Lines, int FirstLineFields) {
    // One place more than there are columns, because the index is the number of values itself,
    // from 0 up to and including MaxImportColumns.
    std::array<int, MaxImportColumns + 1> counts{};
    for (const std::string& text : Lines) {
        const ImportLine line = ParseImportLine(text);
        // Lines with text or an illegal number are left out, as their count stops at the fault or
        // does not start.
        if (line.Status == ifsGood) ++counts[static_cast<size_t>(line.NrFields)];
    }
    int usual = FirstLineFields;
    for (int n = 0; n <= MaxImportColumns; ++n)
        if (counts[static_cast<size_t>(n)] > counts[static_cast<size_t>(usual)]) usual = n;
    return usual;
}

// Why a line holds another number of values than the file's other lines.
std::string UnequalFieldsText(int Fields, int UsualFields) {
    const std::string counts = "the line holds " + rt::IntToStr(Fields) +
                               " values where the other lines hold " + rt::IntToStr(UsualFields);
    // The two counts are expected to differ; equal ones would be told as a value too many.
    if (Fields < UsualFields)
        return counts + ": write the missing value, or " + rt::FloatToStr(UndefinedValue) +
               " where it is missing";
    return counts + ": remove the value too many, or give every line the same values";
}

} // namespace

// ---- Scan ---------------------------------------------------------------------------------------------

void ResetImportScan() {
    NrLines = 0;
    ImportFileName = NoFileSelected;
    ImportFileFull.clear();
    ClearColumnStatistics();
}

// An empty name deselects the file. Only the name and path are set here; the file is not opened
// until ScanImportFile.
void SelectImportFile(const std::string& FileName) {
    ImportFileName = FileName.empty() ? std::string(NoFileSelected) : FileName;
    // ImportFileName has to be set first, as the test and the path both use it. Nothing is put
    // between folder and name, so ImportPath must end with its own separator.
    ImportFileFull = ImportFileIsSelected() ? ImportPath + ImportFileName : std::string();
    // Line count and statistics of the previous file would otherwise be taken for those of the new
    // one until it is scanned.
    NrLines = 0;
    ClearColumnStatistics();
}

// Gives the first Count lines as they come: unlike the scan it does not stop at an empty or
// unreadable line, so callers have to look at the Status of each. A Count of 0 or less gives an
// empty list.
std::vector<ImportLine> ReadImportLines(const std::string& FileName, int Count) {
    std::vector<ImportLine> lines;
    rt::TextReader f(FileName);
    while (!f.Eof() && static_cast<int>(lines.size()) < Count)
        lines.push_back(ParseImportLine(f.ReadLine()));
    return lines;
}

ImportLine ParseImportLine(std::string_view Line) {
    ImportLine result;
    // The whole line: a fixed-column file of long lines would otherwise lose the last digits of its last
    // values, and be read without a word.
    const std::string_view text = Line;
    // all_of is true for an empty range, so an empty line is refused along with a line of blanks.
    // One character that cannot belong to a number refuses the whole line before any value is
    // read.
    if (std::all_of(text.begin(), text.end(), IsSeparator) ||
        !std::all_of(text.begin(), text.end(), IsAllowed)) {
        result.Status = ifsBadLine;
        return result;
    }
    size_t i = 0;
    // Reading ends at MaxImportColumns, the size of Values: a longer line counts as having just
    // that many values.
    while (result.NrFields < MaxImportColumns) {
        while (i < text.size() && IsSeparator(text[i]))
            ++i;
        if (i >= text.size()) break;
        const size_t start = i;
        while (i < text.size() && !IsSeparator(text[i]))
            ++i;
        double value = 0.0;
        // Pieces such as "1-2" or "+" consist of allowed characters only and are caught here. The
        // piece is still counted in NrFields, so that count includes the illegal value.
        const bool converted = rt::TryStrToFloat(text.substr(start, i - start), value);
        result.Values[static_cast<size_t>(result.NrFields)] = value;
        ++result.NrFields;
        if (!converted) {
            result.Status = ifsIllegalNumber;
            break;
        }
    }
    return result;
}

// Holds all lines in memory, since a line with the wrong number of values can only be judged
// against the whole file. Stops at the first fault; values measured up to there stay in
// ImportColumnsScan, but the -9 columns set on refusal keep the loops over columns from using
// them.
ImportScanResult ScanImportFile(RepClimateFile& Settings) {
    ImportScanResult result;
    NrLines = 0;
    Settings.NrColumns = 0;
    ClearColumnStatistics();
    if (!ImportFileIsSelected()) {
        result.Status = ifsNoFile;
        ShowImportFileStatus(Settings);
        return result;
    }
    rt::TextReader f(ImportFileFull);
    std::vector<std::string> lines;
    while (!f.Eof()) {
        std::string line = f.ReadLine();
        // Only a line without any character ends the records. A line of blanks is kept and later
        // refused as a bad line.
        if (line.empty()) break;
        lines.push_back(std::move(line));
    }
    // The lines end at the first empty line; a note may follow it, but records after it would be dropped
    // without a word (seven years of an eight-year file): such an empty line is refused, as the series
    // readers refuse it.
    bool recordsFollow = false;
    // Goes on reading where the loop above stopped and ends at the first line that parses as a
    // record; notes in words do not count.
    while (!f.Eof() && !recordsFollow)
        recordsFollow = ParseImportLine(f.ReadLine()).Status == ifsGood;
    f.Close();
    NrLines = static_cast<int>(lines.size());
    const auto refuseEmptyLine = [&] {
        result = {ifsBadLine, NrLines + 1, BlankLineBeforeRecordsText};
        ShowImportFileStatus(Settings);
        return result;
    };
    if (NrLines == 0) {
        // The file starts with an empty line: with records after it the empty line is at fault,
        // without them the file counts as empty.
        if (recordsFollow) return refuseEmptyLine();
        result.Status = ifsEmpty;
        ShowImportFileStatus(Settings);
        return result;
    }
    for (int i = 1; i <= NrLines; ++i) {
        const ImportLine line = ParseImportLine(lines[static_cast<size_t>(i - 1)]);
        if (i == 1) Settings.NrColumns = line.NrFields;
        if (line.Status == ifsGood)
            for (int c = 0; c < line.NrFields; ++c) {
                const double x = line.Values[static_cast<size_t>(c)];
                ImportColumnScan& column = ImportColumnsScan[static_cast<size_t>(c)];
                // Counted but kept out of the range: a marker of -999 would otherwise become the
                // minimum and put the column outside its limits.
                if (IsUndefined(x)) {
                    ++column.NrMissing;
                    continue;
                }
                // An undefined bound means that no value has been seen. Both bounds are tested, so
                // the first value of a column sets the two.
                if (IsUndefined(column.DataMax) || x > column.DataMax) column.DataMax = x;
                if (IsUndefined(column.DataMin) || x < column.DataMin) column.DataMin = x;
            }
        // The count is compared for good lines only: an unreadable line has an incomplete count,
        // and its own status says more.
        if (line.Status == ifsGood && line.NrFields != Settings.NrColumns)
            result.Status = ifsUnequalColumns;
        else
            result.Status = line.Status;
        if (result.Status != ifsGood) {
            result.Line = i;
            int fields = line.NrFields;
            if (result.Status == ifsUnequalColumns) {
                // The count most lines hold is the file's: a value missing on line 1 is line 1's fault, not
                // that of the complete line after it.
                const int usual = UsualFieldCount(lines, Settings.NrColumns);
                if (usual != Settings.NrColumns) {
                    result.Line = 1;
                    fields = Settings.NrColumns;
                    // Serves the reason text below as the count to compare with;
                    // ShowImportFileStatus overwrites it before the return.
                    Settings.NrColumns = usual;
                }
            }
            const std::string& text = lines[static_cast<size_t>(result.Line - 1)];
            if (result.Status == ifsUnequalColumns) {
                // FieldsMissingText compares a line with line 1: line 1 itself is told by the other lines.
                if (result.Line > 1) result.Reason = FieldsMissingText(text, fields, Settings.NrColumns);
                if (result.Reason.empty()) result.Reason = UnequalFieldsText(fields, Settings.NrColumns);
            } else {
                result.Reason = RefusedImportLine(text);
            }
            ShowImportFileStatus(Settings);
            return result;
        }
    }
    // Tested after the records, so a fault in a line above the empty one is reported first.
    if (recordsFollow) return refuseEmptyLine();
    // A successful scan drops the codes as well: those given for an earlier file or scan say
    // nothing about these columns, and have to be assigned again.
    Settings.ColumnCodes.fill(NoColumnCode);
    return result;
}

namespace {

// Whether the piece is a mark a spreadsheet or a station writes for a missing value ("NA", "N/A", "NaN").
bool IsMissingValueWord(std::string_view Piece) {
    // Written in lower case, as the piece is lowered before the comparison. Only a whole piece
    // matches: "NaN" does, "NaN5" does not.
    static constexpr std::string_view Marks[] = {"na", "n/a", "#n/a", "nan",    "null",
                                                 "-",  "--",  "?",    "missing"};
    const std::string piece = rt::LowerCase(Piece);
    return std::find(std::begin(Marks), std::end(Marks), piece) != std::end(Marks);
}

// Whether no piece of the line is a number: a heading row ("Year Month Day Rain").
bool HoldsNoNumber(std::string_view Text) {
    for (const std::string_view piece : rt::SplitPieces(Text)) {
        double value = 0.0;
        // One number is enough to make the line something other than a heading: "Rain 2001" is not
        // taken for one.
        if (rt::TryStrToFloat(piece, value)) return false;
    }
    return true;
}

} // namespace

// Cuts the line as ParseImportLine does and words the fault of the first piece that is no number.
// Returns an empty text when all pieces are numbers, and for a line of blanks.
std::string RefusedImportLine(std::string_view Line) {
    const std::string_view text = Line;
    const std::string missing = rt::FloatToStr(UndefinedValue);
    size_t i = 0;
    for (bool first = true;; first = false) {
        while (i < text.size() && IsSeparator(text[i]))
            ++i;
        if (i >= text.size()) return {};
        const size_t start = i;
        while (i < text.size() && !IsSeparator(text[i]))
            ++i;
        const std::string_view piece = text.substr(start, i - start);
        double value = 0.0;
        // The same two conditions as in ParseImportLine, so the piece named here is the one that
        // made the scan refuse the line.
        if (std::all_of(piece.begin(), piece.end(), IsAllowed) && rt::TryStrToFloat(piece, value)) continue;
        // A row saved as CSV (commas or semicolons between its values) is quoted whole, as the other readers
        // quote it; a decimal comma, a date or a unit is told as they tell it.
        const std::string why = first ? rt::RefusedShortRow(text, {}) : rt::RefusedNumberText(piece);
        // Depends on the exact ending of the runtime's message: only this general text is replaced
        // by the more helpful ones below. If the wording there changes, they are no longer
        // reached.
        if (!why.ends_with("\" is not a number")) return why;
        // Text is told what to write in its place.
        if (IsMissingValueWord(piece))
            return "\"" + std::string(piece) + "\" marks a missing value: write " + missing +
                   " where a value is missing";
        // Comes after the test for missing-value words, so a line "NA NA" is told as a missing
        // value and not as a heading.
        if (first && HoldsNoNumber(text))
            return "\"" + rt::Trim(text) +
                   "\" is a heading where a record belongs: remove the line, as the file holds its records "
                   "only";
        // Text among numbers, for instance a station name in front of the values.
        return "\"" + std::string(piece) + "\" is not a number: write the value, or " + missing +
               " where it is missing";
    }
}

std::string NrLinesText(int Lines) {
    if (Lines <= 0) return LangText("empty file (no data)", "fichier vide (pas de données)");
    return rt::IntToStr(Lines) + LangText(" lines (Time range)", " lignes (Gamme du temps)");
}

std::string NrColumnsText(int Columns) {
    return rt::IntToStr(Columns) +
           LangText(" columns (Climatic parameters)", " colonnes (Paramètres climatiques)");
}

// Meant for a refused file: a status without a case of its own, ifsGood included, gets the text
// for illegal numbers. Line is used only for faults that belong to a line.
ImportStatusTexts ImportFileStatusTexts(int Status, int Line) {
    ImportStatusTexts t;
    t.ParameterMessage =
        LangText("Undefined number of Climatic parameters", "Nombre indéterminé de paramètres climatiques");
    if (Status == ifsNoFile) {
        t.FirstLine =
            LangText("Climatic Parameters can only be specified if file with climatic data is selected",
                     "Paramètres climatiques ne peuvent être spécifiés que si un fichier est sélectionné");
        t.TimeRangeMessage =
            LangText("Time range can only be specified if file with climatic data is selected",
                     "La gamme du temps ne peut être spécifiée que si un fichier est sélectionné");
        t.EToMessage =
            LangText("Settings for ETo can only be specified if file with climatic data is selected",
                     "Calcul d'ETo ne peut être effectué que si un fichier est sélectionné");
        t.FileMessage = LangText("no file selected", "aucun fichier sélectionné");
        t.SecondLine = LangText("Select file with climatic data",
                                "Sélectionner un fichier avec des données climatiques");
        return t;
    }
    t.FirstLine = LangText("CAN NOT import data from requested file",
                           "NE PEUT PAS importer de données du fichier sélectionné");
    switch (Status) {
    case ifsEmpty:
        // Returns before LineInfo and CheckLine are filled, as an empty file has no line to check.
        t.SecondLine = LangText("empty file (no data)", "fichier vide (pas de données)");
        return t;
    case ifsBadLine:
        t.SecondLine = LangText("(some) lines might contain text, or are empty",
                                "(certaines) lignes peuvent contenir du texte ou sont vides");
        break;
    case ifsUnequalColumns:
        t.SecondLine = LangText("not all lines have the same number of columns",
                                "toutes les lignes n'ont pas le même nombre de colonnes");
        break;
    default:
        t.SecondLine = LangText("contain illegal number(s)", "Contient des numéros illégaux");
        break;
    }
    // Repeats the reason chosen in the switch, so it has to follow it.
    t.LineInfo = LangText("cannot read data : ", "à corriger: ") + t.SecondLine;
    t.CheckLine = LangText("check line : ", "vérifier la ligne : ") + rt::IntToStr(Line);
    return t;
}

// Puts the settings into the state of "no usable file". The negative count makes the loops over
// columns here and in ImportReport.cpp run zero times.
void ShowImportFileStatus(RepClimateFile& Settings) {
    Settings.NrColumns = -9;
    Settings.ColumnCodes.fill(NoColumnCode);
}

ImportFileList ListImportFiles(const std::string& Folder) {
    ImportFileList list;
    list.Files = rt::ListFiles(Folder, ImportFileMask);
    if (!list.Files.empty()) {
        list.Heading = LangText("file", "fichier");
        list.Info = LangText("Select file from list", "Sélectionner le fichier dans la liste");
    } else {
        list.Heading = LangText("no files", "aucun fichier");
        list.Info = std::string(LangText("No import files (", "Aucun fichier d'importation (")) +
                    ImportFileMask + LangText(") found in this directory", ") trouvé dans ce répertoire");
    }
    return list;
}

// ---- Climatic parameters ------------------------------------------------------------------------------

std::array<rep_ClimParameter, NrClimParameters> ClimaticParameterTable() {
    const bool fr = Language == 1;
    std::array<rep_ClimParameter, NrClimParameters> table;
    for (int i = 0; i < NrClimParameters; ++i) {
        const ParameterText& p = ParameterTexts[i];
        rep_ClimParameter& row = table[static_cast<size_t>(i)];
        row.Code = p.Code;
        row.Symbol = rt::PadRight(fr ? p.SymbolFR : p.SymbolEN, SymbolWidth);
        row.Description = rt::PadRight(fr ? p.DescriptionFR : p.DescriptionEN, DescriptionWidth);
        row.Unit = CentreIn(fr ? p.UnitFR : p.UnitEN, UnitWidth);
        row.Decimals = p.Decimals;
    }
    return table;
}

// Returns a copy of the row, as the table it searches is gone when the function ends. A code
// without a row, such as that of an unassigned column, gives nullopt.
std::optional<rep_ClimParameter> FindClimParameter(int Code) {
    for (const rep_ClimParameter& row : ClimaticParameterTable())
        if (row.Code == Code) return row;
    return std::nullopt;
}

ParameterGroup ParameterGroupOf(int Code) {
    // The last digit separates the codes in use from the gap between the two scales: 103 and 111
    // pass, while 104 to 110 end in 4 to 9 or 0 and do not.
    if (Code >= 101 && Code <= 113 && Code % 10 >= 1 && Code % 10 <= 3) return ParameterGroup::Temperature;
    if ((Code >= 201 && Code <= 203) || Code == 210 || Code == 211 || (Code >= 221 && Code <= 225) ||
        (Code >= 231 && Code <= 234))
        return ParameterGroup::Humidity;
    if (Code >= 301 && Code <= 304) return ParameterGroup::Wind;
    if (Code == 401 || Code == 402 || (Code >= 421 && Code <= 425) || (Code >= 431 && Code <= 435))
        return ParameterGroup::Radiation;
    if (Code == 501) return ParameterGroup::ETo;
    if (Code == 601 || Code == 602) return ParameterGroup::Rain;
    if (Code == NotRelevantCode) return ParameterGroup::NotRelevant;
    return ParameterGroup::None;
}

// Wider than the Temperature group: dewpoint and bulb temperatures belong to Humidity there, but
// they have a scale too and must change with it.
bool IsTemperatureCode(int Code) {
    return ParameterGroupOf(Code) == ParameterGroup::Temperature || Code == 210 || Code == 211 ||
           (Code >= 231 && Code <= 234);
}

// Pairs the Celsius and Fahrenheit codes of one parameter; applied twice it gives the code back.
// The distance differs by parameter: 101 goes with 111, 210 with 211, and 231 with 233, because
// 232 is the wet bulb. Other codes come back unchanged.
int OtherScaleCode(int Code) {
    switch (Code) {
    case 101:
    case 102:
    case 103:
        return Code + 10;
    case 111:
    case 112:
    case 113:
        return Code - 10;
    case 210:
        return 211;
    case 211:
        return 210;
    case 231:
        return 233;
    case 233:
        return 231;
    case 232:
        return 234;
    case 234:
        return 232;
    default:
        return Code;
    }
}

bool CodesExclude(int Chosen, int Other) {
    // Has to precede the test for equality, or only one column of a file could be marked as not
    // relevant.
    if (Chosen == NotRelevantCode) return false;
    if (Chosen == Other) return true;
    const auto within = [](int code, int low, int high) { return code >= low && code <= high; };
    // Equality is already ruled out, so a temperature excludes just its own parameter in the other
    // scale: 101 excludes 111 but not 103.
    if (IsTemperatureCode(Chosen)) return OtherScaleCode(Chosen) == Other;
    if (within(Chosen, 221, 225)) return within(Other, 221, 225);
    if (within(Chosen, 301, 304)) return within(Other, 301, 304);
    if (within(Chosen, 421, 425)) return within(Other, 421, 425);
    if (within(Chosen, 431, 435)) return within(Other, 431, 435);
    if (Chosen == 601 || Chosen == 602) return Other == 601 || Other == 602;
    // The remaining codes exclude only themselves: sunshine hours (401) and the ratio n/N (402)
    // can both be assigned, as can the three relative humidities.
    return false;
}

// Gives a column (counted from 1) its parameter and adapts the other columns. A column outside the
// file or an unknown code is ignored and leaves the settings as they were.
void AssignParameterToColumn(RepClimateFile& Settings, int Column, int Code) {
    const int columns = std::min(Settings.NrColumns, MaxImportColumns);
    if (Column < 1 || Column > columns || ParameterGroupOf(Code) == ParameterGroup::None) return;
    auto& codes = Settings.ColumnCodes;
    // Keeps a parameter in one column: with 601 in column 2, giving 602 to column 4 takes the code
    // from column 2, which then has to be specified again.
    for (int c = 1; c <= columns; ++c)
        if (c != Column && CodesExclude(Code, codes[static_cast<size_t>(c - 1)]))
            codes[static_cast<size_t>(c - 1)] = NoColumnCode;
    codes[static_cast<size_t>(Column - 1)] = Code;
    if (!IsTemperatureCode(Code)) return;
    const bool fahrenheit =
        Code == 111 || Code == 112 || Code == 113 || Code == 211 || Code == 233 || Code == 234;
    // Keeps all temperatures of a file in one scale, that of the last choice: with 101 and 103 in
    // two columns, giving 211 to a third turns them into 111 and 113. Only the codes change; the
    // values in the file are not converted.
    for (int c = 1; c <= columns; ++c) {
        int& other = codes[static_cast<size_t>(c - 1)];
        if (c == Column || !IsTemperatureCode(other)) continue;
        const bool otherFahrenheit =
            other == 111 || other == 112 || other == 113 || other == 211 || other == 233 || other == 234;
        if (otherFahrenheit != fahrenheit) other = OtherScaleCode(other);
    }
}

// ---- Column display -----------------------------------------------------------------------------------

ParameterColumnsReport DisplayParameterColumns(const RepClimateFile& Settings) {
    ParameterColumnsReport report;
    const int columns = std::min(Settings.NrColumns, MaxImportColumns);
    std::vector<int> notRelevant, errors;
    for (int c = 1; c <= columns; ++c) {
        ColumnVerdict& v = report.Columns[static_cast<size_t>(c - 1)];
        ImportColumnScan& scan = ImportColumnsScan[static_cast<size_t>(c - 1)];
        v.Code = Settings.ColumnCodes[static_cast<size_t>(c - 1)];
        // Cleared before the branches, so a flag earned under an earlier code does not stay on a
        // column that is now disregarded or unassigned.
        scan.OutOfLimits = false;
        const std::optional<rep_ClimParameter> parameter = FindClimParameter(v.Code);
        if (!parameter) {
            v.Kind = ColumnInformation::NotSpecified;
            v.Information = "Climatic parameter not yet specified";
        } else if (v.Code == NotRelevantCode) {
            v.Kind = ColumnInformation::Disregarded;
            v.Range = RangeVerdictText(RangeVerdict::NotRelevant);
            v.Information = "Disregarded parameter";
            notRelevant.push_back(c);
        } else {
            // The bounds depend on more than the code: limits, record kind, station and the way of
            // finding clear-sky radiation are passed along, so a change in any of them can change
            // the verdict.
            v.HasBounds = ColumnLimits(v.Code, Settings.Limits, Settings.ClearSkyFromAltitude,
                                       Settings.RecordKind, Settings.Latitude, Settings.Altitude,
                                       Settings.As + Settings.Bs, v.Upper, v.Lower);
            // A column of markers only has no range that could exceed its bounds; its missing values
            // already keep it from being imported.
            const bool anyValue = IsDefined(scan.DataMin) && IsDefined(scan.DataMax);
            // Without bounds, or without a single value to compare, nothing can be exceeded and
            // the column counts as within limits.
            const RangeVerdict verdict = v.HasBounds && anyValue
                                             ? ColumnRangeVerdict(v.Code, scan.DataMin, scan.DataMax, v.Upper,
                                                                  v.Lower, parameter->Decimals)
                                             : RangeVerdict::WithinLimits;
            v.Range = RangeVerdictText(verdict);
            if (verdict == RangeVerdict::ExceedsLimits) {
                v.Kind = ColumnInformation::ExceedsLimits;
                // Limits can let a column in only as far as the series files hold: beyond that, no update
                // of the data range helps, and the column is to be disregarded or the file corrected.
                double upper = v.Upper, lower = v.Lower;
                // Repeats the comparison with the widest limits in separate variables, so that
                // v.Upper and v.Lower keep the bounds of the present settings for display.
                ColumnLimits(v.Code, WidestClimLimits(), Settings.ClearSkyFromAltitude, Settings.RecordKind,
                             Settings.Latitude, Settings.Altitude, Settings.As + Settings.Bs, upper, lower);
                v.BeyondEveryLimit = ColumnRangeVerdict(v.Code, scan.DataMin, scan.DataMax, upper, lower,
                                                        parameter->Decimals) == RangeVerdict::ExceedsLimits;
                v.Information = v.BeyondEveryLimit ? "Beyond what a series holds" : "Update data range";
                // This flag is how the verdict reaches ImportReport.cpp, where it refuses the
                // series of the column or a computed ETo.
                scan.OutOfLimits = true;
                report.AnyExceeds = true;
            } else {
                // Says nothing of gaps: a column with missing values can be within limits here and
                // still be refused as incomplete by CheckImportFeasibility.
                v.Kind = ColumnInformation::WithinLimits;
                v.Information = ".......................................";
            }
        }
        // A column without a parameter blocks the import as much as one out of range, so a column
        // that is not wanted has to be marked as not relevant.
        if (v.Kind == ColumnInformation::NotSpecified || v.Kind == ColumnInformation::ExceedsLimits)
            errors.push_back(c);
    }
    if (!notRelevant.empty())
        report.NotRelevantList =
            LangText("Not relevant parameters : ", "Paramètres non pertinents : ") + ColumnList(notRelevant);
    report.ErrorList = ColumnList(errors);
    report.ImportBlocked = !errors.empty();
    return report;
}
