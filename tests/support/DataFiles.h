#pragma once
// Texts of the data files the tests write: a field data file's header and rows, and a daily climate series
// of whole years. Written with ProgramFolder::Write, which gives them the program's line ends.
#include "runtime/Numbers.h"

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

// A daily series from the first of `month` of `year`: `days` records of each value in `yearValues`, one
// value a year.
inline std::string DailySeries(const std::string& description, int year,
                               const std::vector<std::string>& yearValues, int days = 365, int month = 1) {
    std::string text = description + "\n1  : daily\n1  : day\n" + std::to_string(month) + "  : month\n" +
                       std::to_string(year) + "  : year\n\n  title\n=======================\n";
    for (const std::string& v : yearValues)
        for (int d = 0; d < days; ++d)
            text += v + "\n";
    return text;
}

} // namespace test
