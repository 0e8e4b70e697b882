#pragma once
// The texts of climate files for the tests of the climate windows: a series file (rain, ETo or
// temperature) and a climate file that names its series.
#include <string>

namespace test {

// A series file of `records` equal records from day/month/year; kindCode 1 daily, 2 10-daily, 3 monthly.
inline std::string SeriesText(const std::string& description, int kindCode, int day, int month, int year,
                              int records, const std::string& record) {
    std::string text = description + "\n" + std::to_string(kindCode) + "  : kind\n" + std::to_string(day) +
                       "  : day\n" + std::to_string(month) + "  : month\n" + std::to_string(year) +
                       "  : year\n\n  title\n=======================\n";
    for (int i = 0; i < records; ++i)
        text += record + "\n";
    return text;
}

// A climate file naming its temperature, ETo, rain and CO2 files ("(None)" for none).
inline std::string ClimateFileText(const std::string& description, const std::string& temp,
                                   const std::string& eto, const std::string& rain, const std::string& co2) {
    return description + "\r\n 7.1   : Selvanor Version (August 2023)\r\n" + temp + "\r\n" + eto + "\r\n" +
           rain + "\r\n" + co2 + "\r\n";
}

} // namespace test
