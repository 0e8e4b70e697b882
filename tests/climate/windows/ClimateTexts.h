#pragma once
// The texts of climate files for the tests of the climate windows: a series file (rain, ETo or
// temperature, test::SeriesText) and a climate file that names its series.
#include "support/DataFiles.h"

#include <string>

namespace test {

// A climate file naming its temperature, ETo, rain and CO2 files ("(None)" for none).
inline std::string ClimateFileText(const std::string& description, const std::string& temp,
                                   const std::string& eto, const std::string& rain, const std::string& co2) {
    return description + "\r\n 7.1   : Selvanor Version (August 2023)\r\n" + temp + "\r\n" + eto + "\r\n" +
           rain + "\r\n" + co2 + "\r\n";
}

} // namespace test
