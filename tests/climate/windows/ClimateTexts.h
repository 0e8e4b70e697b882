#pragma once
// The texts of climate files for the tests of the climate windows: a series file (rain, ETo or
// temperature, test::SeriesText) and a climate file that names its series.
#include "climate/windows/ClimateFileWindow.h"
#include "core/ClimateFile.h"
#include "core/FileSteps.h"
#include "core/Global.h"
#include "support/DataFiles.h"

#include <string>

namespace test {

// The climate file in use (ClimFile) and its series read from disk, as the choice of the file reads them,
// remembering the bytes it read.
inline void ReadClimateInUse() {
    ClimFileFull = DataPath + ClimFile;
    LoadClimateFile(ClimFileFull, ClimDescription, TemperatureFile, EToFile, RainFile, CO2File);
    RememberFileRead("CLI", ClimFileFull);
    for (const char* kind : {"PLU", "ETo", "TMP", "CO2"}) {
        const std::string& file = std::string(kind) == "PLU"   ? RainFile
                                  : std::string(kind) == "ETo" ? EToFile
                                  : std::string(kind) == "TMP" ? TemperatureFile
                                                               : CO2File;
        LoadClimateComponent(kind, file, ClimContentsNoFileTexts);
    }
}

// A climate file naming its temperature, ETo, rain and CO2 files ("(None)" for none).
inline std::string ClimateFileText(const std::string& description, const std::string& temp,
                                   const std::string& eto, const std::string& rain, const std::string& co2) {
    return description + "\r\n 7.1   : Selvanor Version (August 2023)\r\n" + temp + "\r\n" + eto + "\r\n" +
           rain + "\r\n" + co2 + "\r\n";
}

} // namespace test
