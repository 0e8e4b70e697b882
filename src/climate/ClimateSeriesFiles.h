#pragma once
// The series files of the climate: reference evapotranspiration (".ETo"), rain (".PLU") and air
// temperature (".Tnx", older files ".TMP"). Eight header lines (description, kind of records, first day,
// month and year, an empty line, a column title and a ruler) followed by one record per line.
//
// The header is read by LoadClimateHeader (core/ClimateFile.h) and the records by the reader of
// core/SeriesReaders.h; this module writes the files and gives the records to the editors. Writers replace
// the file only once it is written completely.
#include "core/Global.h"

#include <optional>
#include <string>
#include <vector>

// The series kinds, numbered as ClimDataKind numbers them.
enum class ClimSeries { ETo = 0, Rain = 1, Temperature = 2 };

// Length of the "=" ruler on line 8: the temperature editor has always written one more.
inline constexpr int SeriesRulerLength = 23;
inline constexpr int TemperatureEditorRulerLength = 24;

// Extension of a new file of the kind, without the dot: "ETo", "PLU" or "Tnx".
std::string ClimSeriesExtension(ClimSeries Series);

// One temperature record; an empty cell of the editor is an absent value.
struct TemperatureRecordValues {
    std::optional<double> Tmin;
    std::optional<double> Tmax;
};

// How the writers below write a value: 10 wide with 1 decimal, or (KeepDecimals) with as many decimals as
// the value needs to be read back as it is, one at least, so that a value the user did not edit keeps the
// decimals its file gave it.
enum class SeriesDecimals { One, KeepDecimals };

// ETo or rain: the header from Description and Record (kind, first day, month and year) and one value
// per record, 10 wide with 1 decimal. The record count of Record is not written (the lines are the count).
void SaveClimSeriesFile(const std::string& FullName, ClimSeries Series, const std::string& Description,
                        const rep_clim& Record, const std::vector<double>& Values,
                        int RulerLength = SeriesRulerLength, SeriesDecimals Decimals = SeriesDecimals::One);

// Temperature: Tmin then Tmax of each record, each 10 wide with 1 decimal. Every value must be present;
// a record without Tmin or Tmax raises rt::InOutError naming the file and the record before the file is
// touched.
void SaveTemperatureSeriesFile(const std::string& FullName, const std::string& Description,
                               const rep_clim& Record, const std::vector<TemperatureRecordValues>& Values,
                               int RulerLength = TemperatureEditorRulerLength,
                               SeriesDecimals Decimals = SeriesDecimals::One);

// A new series file: the header with DataKind (0 daily, 1 10-daily, 2 monthly, stored into Record) and a
// single record of 0.0 (temperature: 0.0 and 0.0); the editor then shows the remaining records empty.
void CreateClimDataFile(ClimSeries Series, const std::string& FullName, const std::string& Description,
                        int DataKind, rep_clim& Record);

// The records of an ETo or rain file (Series) as the editor's cells, read by the one reader of series
// records (core/SeriesReaders.h): every record holds its value. A file that reader refuses raises
// rt::InOutError naming the file and the line.
std::vector<std::optional<double>> LoadClimSeriesValues(const std::string& FullName, ClimSeries Series);

// The records of a temperature file, Tmin and Tmax, as for LoadClimSeriesValues.
std::vector<TemperatureRecordValues> LoadTemperatureSeriesValues(const std::string& FullName);
