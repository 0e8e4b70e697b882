#pragma once
// The weather file to import and what the scan learns of it, the table of climatic parameters a column
// can hold, the assignment of a parameter to a column and the verdict on every column.
//
// Input file: one record a line, no header, numbers separated by one or more characters below code 33;
// every character of a line counts, and its first 10 fields. The lines end at the first empty
// line; an empty line with records after it is refused, since the records after it would be lost without
// a word. A value equal to the marker `UndefinedValue` (at 1/1000) is missing.
#include "climate_import/ImportSettings.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int MaxImportColumns = 10;
inline constexpr const char* NoFileSelected = "(none)";
inline constexpr const char* ImportFileMask = "*.CXT;*.TXT";

// ---- Scan ---------------------------------------------------------------------------------------------

struct ImportColumnScan {
    double DataMin = 0.0, DataMax = 0.0; // UndefinedValue while the column has no present value
    int NrMissing = 0;
    bool OutOfLimits = false;
    bool operator==(const ImportColumnScan&) const = default;
};

struct ImportScanState {
    int NrLines = 0;
    std::array<ImportColumnScan, MaxImportColumns> ImportColumnsScan;
    std::string ImportFileName = NoFileSelected; // "(none)" when no file is selected
    std::string ImportFileFull;
    bool operator==(const ImportScanState&) const = default;
};
extern ModuleState<ImportScanState> ImportScan;
inline constexpr int& NrLines = ImportScan.Value.NrLines;
inline constexpr std::array<ImportColumnScan, MaxImportColumns>& ImportColumnsScan =
    ImportScan.Value.ImportColumnsScan;
inline constexpr std::string& ImportFileName = ImportScan.Value.ImportFileName;
inline constexpr std::string& ImportFileFull = ImportScan.Value.ImportFileFull;

// No file selected: name "(none)", no lines, no column statistics.
void ResetImportScan();
// Selects a file of the import folder ImportPath by name ("(none)" selects none).
void SelectImportFile(const std::string& FileName);
inline bool ImportFileIsSelected() {
    return ImportFileName != NoFileSelected;
}

enum ImportFileStatus : int {
    ifsGood = 0,
    ifsNoFile = 1,
    ifsEmpty = 2,
    ifsBadLine = 3,        // characters that are not allowed, or a line of blanks only
    ifsUnequalColumns = 4, // not the number of fields of line 1
    ifsIllegalNumber = 5,  // a field that is not a number
};

// One line of the input file split into its numbers.
struct ImportLine {
    int Status = ifsGood;
    int NrFields = 0; // a field that is not a number still counts
    std::array<double, MaxImportColumns> Values{};
};
ImportLine ParseImportLine(std::string_view Line);
// The first `Count` lines of an input file (fewer when the file ends), each split as ParseImportLine splits
// it. A file that cannot be opened raises rt::InOutError.
std::vector<ImportLine> ReadImportLines(const std::string& FileName, int Count);

struct ImportScanResult {
    int Status = ifsGood;
    int Line = 0; // the line that failed (status 3-5)
    // What is wrong with that line, in the readers' words (English; the windows give it in French):
    // values separated by commas or semicolons (whatever the first value, a number, a date or a heading),
    // a decimal comma, text, a field left empty between two tabs, or an empty line with records after it.
    // Empty when the status says all there is to say.
    std::string Reason;
};
// Scans ImportFileFull: sets NrLines and the column statistics, and the number of columns of the settings
// (-9 after a failure); after a good scan every column code is -9 (none assigned). A file that cannot be
// opened raises rt::InOutError. No file selected gives status 1. An empty line followed by a line of
// numbers is refused as a bad line (status 3) naming the empty line.
ImportScanResult ScanImportFile(RepClimateFile& Settings);
// Why a line that ParseImportLine refuses (status 3 or 5) cannot be read, in the words the other readers
// use for the same fault; empty for a line of blanks only.
std::string RefusedImportLine(std::string_view Line);

// The texts that report a scan: "365 lines (Time range)" or "empty file (no data)", and
// "3 columns (Climatic parameters)".
std::string NrLinesText(int Lines);
std::string NrColumnsText(int Columns);
struct ImportStatusTexts {
    std::string FirstLine, SecondLine;
    std::string LineInfo, CheckLine; // "cannot read data : ..." and "check line : 7" (status 3-5)
    std::string ParameterMessage;    // "Undefined number of Climatic parameters"
    // Status 1 only: what the other sheets say without a file.
    std::string TimeRangeMessage, EToMessage, FileMessage;
};
ImportStatusTexts ImportFileStatusTexts(int Status, int Line);
// After a failed scan (or without a file) no column is known.
void ShowImportFileStatus(RepClimateFile& Settings);

// The file list of the import folder, and its texts ("Select file from list" or "No import files ...").
struct ImportFileList {
    std::vector<std::string> Files;
    std::string Heading; // row 0: "file" or "no files"
    std::string Info;
};
ImportFileList ListImportFiles(const std::string& Folder);

// ---- Climatic parameters ------------------------------------------------------------------------------

inline constexpr int NrClimParameters = 40;
inline constexpr int NotRelevantCode = 999;
inline constexpr int SymbolWidth = 7, DescriptionWidth = 36, UnitWidth = 11;

struct rep_ClimParameter {
    int Code = 0;
    std::string Symbol;      // padded to 7
    std::string Description; // padded to 36
    std::string Unit;        // 11 wide, centred ("    °C     ")
    int Decimals = 0;        // a displayed value is Decimals + 5 wide; -9 for 999
};
// The table in the language of `Language`, made at each call: nothing of it outlives a change of language
// or a reset.
std::array<rep_ClimParameter, NrClimParameters> ClimaticParameterTable();
// The table row of a code, in the language of `Language`; none for a code that is not in the table.
std::optional<rep_ClimParameter> FindClimParameter(int Code);

// The choice grids of the window, each a group of codes.
enum class ParameterGroup { Temperature, Humidity, Wind, Radiation, ETo, Rain, NotRelevant, None };
ParameterGroup ParameterGroupOf(int Code);
// True when a column holding Other must give way to a column that takes Chosen.
bool CodesExclude(int Chosen, int Other);
// Air, dewpoint and bulb temperatures, in degC or degF.
bool IsTemperatureCode(int Code);
// The same parameter in the other temperature scale (101 <-> 111, 210 <-> 211, 231 <-> 233 ...).
int OtherScaleCode(int Code);

// Gives the code to column Column (1..number of columns): frees the other columns that hold the code or
// one it excludes, and brings every other temperature column into the scale of a chosen temperature code.
// A column outside the scanned columns, or a code outside the table, changes nothing.
void AssignParameterToColumn(RepClimateFile& Settings, int Column, int Code);

// ---- Column display -----------------------------------------------------------------------------------

enum class ColumnInformation { NotSpecified, Disregarded, WithinLimits, ExceedsLimits };
struct ColumnVerdict {
    int Code = NoColumnCode;
    bool HasBounds = false;
    double Upper = 0.0, Lower = 0.0; // the bounds as shown under the column
    ColumnInformation Kind = ColumnInformation::NotSpecified;
    std::string Range;             // "within program limits", "not relevant", ...
    std::string Information;       // "Climatic parameter not yet specified", ...
    bool BeyondEveryLimit = false; // exceeds the bounds of the widest limits too (WidestClimLimits)
};
struct ParameterColumnsReport {
    std::array<ColumnVerdict, MaxImportColumns> Columns;
    std::string NotRelevantList; // "Not relevant parameters :  3, 5" or empty
    std::string ErrorList;       // " 1, 2": columns without a parameter or out of limits
    bool AnyExceeds = false;     // shows the "Update data range" panel
    bool ImportBlocked = false;  // a column lacks a parameter or exceeds its limits
};
// The bounds and verdict of every scanned column; also sets the out-of-limits flag of each column.
ParameterColumnsReport DisplayParameterColumns(const RepClimateFile& Settings);
