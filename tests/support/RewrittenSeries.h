#pragma once
// A series file of the climate rewritten as the program's writers write one (the weather import, the series
// editors): another description, its first records only, its values moved.
#include "climate/ClimateSeriesFiles.h"
#include "core/ClimateFile.h"

#include <algorithm>
#include <string>
#include <vector>

namespace test {

// The series at `Full` written at `To` (Full itself when empty) with `Description`, its first `Records`
// records (all of them for 0), each value `Plus` higher (rain and ETo not below 0).
inline void RewriteSeries(const std::string& Full, ClimSeries Series, const std::string& Description,
                          std::size_t Records, double Plus, const std::string& To = "") {
    std::string description;
    rep_clim record;
    LoadClimateHeader(Full, description, record);
    const std::string target = To.empty() ? Full : To;
    if (Series == ClimSeries::Temperature) {
        std::vector<TemperatureRecordValues> values = LoadTemperatureSeriesValues(Full);
        if (Records > 0) values.resize(Records);
        for (TemperatureRecordValues& v : values) {
            *v.Tmin += Plus;
            *v.Tmax += Plus;
        }
        SaveTemperatureSeriesFile(target, Description, record, values, SeriesRulerLength);
        return;
    }
    std::vector<double> values;
    for (const std::optional<double>& v : LoadClimSeriesValues(Full, Series))
        values.push_back(std::max(0.0, *v + Plus));
    if (Records > 0) values.resize(Records);
    SaveClimSeriesFile(target, Series, Description, record, values, SeriesRulerLength);
}

} // namespace test
