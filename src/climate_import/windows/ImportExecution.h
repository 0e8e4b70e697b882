#pragma once
// Writing the imported weather as series files in the data folder: rain ".PLU", temperature ".Tnx" and
// reference evapotranspiration ".ETo". One pass over the input file turns every line into a day record in
// fixed units and gives one record to each series; ETo is taken from the file or computed for the day.
#include "climate_import/GlobalEToCalc.h"
#include "climate_import/ImportSettings.h"

#include <array>
#include <string>
#include <vector>

// The series an import writes, as the import numbers them.
inline constexpr int ImportSeriesETo = 0;
inline constexpr int ImportSeriesTemperature = 1;
inline constexpr int ImportSeriesRain = 2;

// Puts one input value into the day record, converted to its fixed unit. Codes outside the table (999
// among them) change nothing. A missing value stays missing in every unit.
void StoreValueByParameterCode(int Code, RepClimateDay& Day, double Value);

// A date of a description: day (not for monthly records), month name and year (not when not linked to a
// year), padded and cut to 17 characters.
std::string FormatDateText(int Day, int Month, int Year, int RecordKind);
// "STATION : daily rainfall data (1 January 2005    - 31 December 2005  )".
std::string SeriesDescription(const RepClimateFile& Settings, int SeriesKind);

// The name typed for a series (trimmed; the extension is added): "missing filename", "illegal filename",
// or empty when a file of that name can be written in Folder. Nothing is created or erased.
std::string CheckSeriesFileName(const std::string& NameText, const std::string& Folder, int SeriesKind);
// ".PLU", ".Tnx" or ".ETo".
std::string SeriesExtension(int SeriesKind);

// One series to write: the full path and the description of line 1.
struct SeriesTarget {
    bool Checked = false;
    std::string FullName;
    std::string Description;
};
struct ImportTargets {
    SeriesTarget Rain, Temperature, ETo;
};

// The record loop: reads the number of records of the time range from InputFile (the columns and their
// codes from Settings) and writes every checked series whole, header included. EToDirect takes ETo from
// the file's ETo column; otherwise it is computed for each record's day of the year. An input line that is
// missing or does not hold the scanned columns, a record whose ETo cannot be formed, or one that leaves a
// checked series without its value (the marker) raises rt::InOutError naming the input file and the line,
// and why in the language in use: no series holds a marker. The series go in place together or not at all,
// through the editors' save step: each written beside its file and read back as the loader reads a series,
// then all put in place, and a series in use taken as the loader takes the files now on disk
// (TakeSeriesWrittenInUse). A series that cannot be written, read back or put in place, or a climate in use
// the loader would refuse with it, raises rt::InOutError naming the series file and why. Refused, whatever
// the cause, every series file and the state are left as they were.
void ImportClimDataFiles(const std::string& InputFile, const RepClimateFile& Settings,
                         const ImportTargets& Targets, bool EToDirect);

// What the create button does without its window: checks the names of the checked series (rain, then
// temperature, then ETo; the first failure stops everything) and imports them into Folder.
struct SeriesName {
    bool Checked = false;
    std::string Name; // as typed
    std::string Description;
};
struct CreateSeriesResult {
    int FailedSeries = 0;  // 0 none, 2 rain, 3 temperature, 4 ETo
    std::string Message;   // the name check's message
    std::string WhichFile; // "Rainfall file", "Temperature file" or "ETo file" of the failure
    ImportTargets Targets; // the files written
};
CreateSeriesResult CreateSeriesFiles(const std::string& InputFile, const RepClimateFile& Settings,
                                     const SeriesName& Rain, const SeriesName& Temperature,
                                     const SeriesName& ETo, bool EToDirect, const std::string& Folder);

// The files of the checked series whose names are good and that exist in Folder already (whatever the
// letter case of their names), as they are named on disk: rain, temperature, ETo.
std::vector<std::string> ExistingSeriesFiles(const SeriesName& Rain, const SeriesName& Temperature,
                                             const SeriesName& ETo, const std::string& Folder);

// The list of files created since the window was activated: the last five, oldest first.
struct CreatedFilesList {
    int Count = 0;
    std::array<std::string, 5> Kinds, Names;
    void Clear();
    // "Rain", "Temp" or "ETo" with the file name.
    void Add(const std::string& Kind, const std::string& FileName);
};
