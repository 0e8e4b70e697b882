#pragma once
// Texts of the data files the tests write: a field data file's header and rows, and a climate series.
// Written with ProgramFolder::Write, which gives them the program's line ends.
#include "runtime/Numbers.h"
#include "support/ProgramFolder.h"

#include <string>
#include <vector>

namespace test {

// A field data file: its description, the depth of the sampled profile, the date of the first observation
// (year 1901 when not linked to a year) and its rows as the file holds them, each ended by "\n".
inline std::string FieldDataFile(const std::string& description, double depth, int day, int month, int year,
                                 const std::string& rows) {
    return description + "\n" + "     7.1   : Selvanor Version (August 2023)\n" +
           rt::FormatReal(depth, 8, 2) + "  : depth of sampled soil profile\n" + rt::FormatInt(day, 6) +
           "     : first day of observations\n" + rt::FormatInt(month, 6) +
           "     : first month of observations\n" + rt::FormatInt(year, 6) +
           "     : first year of observations (1901 if not linked to a specific year)\n"
           "\n"
           "   Day    Canopy cover (%)    dry Biomass (ton/ha)    Soil water content (mm)\n"
           "            Mean     Std         Mean       Std           Mean      Std\n"
           "=============================================================================\n" +
           rows;
}

// A climate series file (rain, ETo or temperature): its description, the kind of its records (1 daily,
// 2 10-daily, 3 monthly), the date of its first record (year 1901 when not linked to a year) and its records,
// one a line from line 9 on.
inline std::string SeriesText(const std::string& description, int kindCode, int day, int month, int year,
                              const std::vector<std::string>& records) {
    std::string text = description + "\n" + rt::FormatInt(kindCode, 6) + "  : kind of records\n" +
                       rt::FormatInt(day, 6) + "  : first day\n" + rt::FormatInt(month, 6) +
                       "  : first month\n" + rt::FormatInt(year, 6) +
                       "  : first year\n\n  values\n=======================\n";
    for (const std::string& r : records)
        text += r + "\n";
    return text;
}

// A series of `count` equal records.
inline std::string SeriesText(const std::string& description, int kindCode, int day, int month, int year,
                              int count, const std::string& record) {
    return SeriesText(description, kindCode, day, month, year, std::vector<std::string>(count, record));
}

// A daily series from the first of `month` of `year`: `days` records of each value in `yearValues`, one
// value a year.
inline std::string DailySeries(const std::string& description, int year,
                               const std::vector<std::string>& yearValues, int days = 365, int month = 1) {
    std::vector<std::string> records;
    for (const std::string& v : yearValues)
        records.insert(records.end(), days, v);
    return SeriesText(description, 1, 1, month, year, records);
}

// A sprinkler irrigation schedule of one irrigation, 30 mm on day 1, described as `description`.
inline std::string OneIrrigationSchedule(const std::string& description) {
    return description + "\n"
                         "   7.1   : Selvanor Version (August 2023)\n"
                         "   1     : Sprinkler irrigation\n"
                         " 100     : Percentage of soil surface wetted by irrigation\n"
                         "   1     : Irrigation schedule\n"
                         "      -9 : Day 1 is first day of growing period\n"
                         "   Day    Depth (mm)   ECw (dS/m)\n"
                         "====================================\n"
                         "     1        30          0.5\n";
}

// The faults a series file is refused for: a letter where a record's number stands, a blank line among its
// records, and no file at all.
enum class SeriesFault { Letter, BlankLine, Missing };

// The series `text` with the record on `line` replaced by `record`, its line end kept.
inline std::string WithRecord(const std::string& text, int line, const std::string& record) {
    size_t at = 0;
    for (int n = 1; n < line; ++n)
        at = text.find('\n', at) + 1;
    return text.substr(0, at) + record + text.substr(text.find_first_of("\r\n", at));
}

// The series `text` with `fault` on `line` (a record line, 9 or later): the record of that line a letter,
// or a blank line put before it, as a text editor leaves one, so that `line` is blank.
inline std::string WithFault(const std::string& text, SeriesFault fault, int line) {
    if (fault == SeriesFault::Letter) return WithRecord(text, line, "       abc");
    size_t at = 0;
    for (int n = 1; n < line; ++n)
        at = text.find('\n', at) + 1;
    return text.substr(0, at) + "\r\n" + text.substr(at);
}

// Writes the series `text` as `rel` with `fault` on `line`; Missing removes the file instead.
inline void WriteWithFault(const ProgramFolder& folder, const std::string& rel, const std::string& text,
                           SeriesFault fault, int line) {
    if (fault == SeriesFault::Missing) {
        if (folder.Exists(rel)) folder.Remove(rel);
        return;
    }
    folder.Write(rel, WithFault(text, fault, line));
}

} // namespace test
