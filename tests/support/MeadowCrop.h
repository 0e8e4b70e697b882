#pragma once
// The crop in memory written as a forage crop that regrows from 1 March and ends on 31 October each year (or
// earlier in the cold): a meadow of the roads' tests, made from whichever crop the test read.
#include "core/CropFile.h"
#include "core/Global.h"

#include <string>

namespace test {

namespace detail {
inline void WriteMeadow(const std::string& name, const std::string& description, int endDay, int endMonth,
                        int coldWindow) {
    Crop.CropKind = CropKindForage;
    PerennialPeriod = rep_PerennialPeriod{};
    PerennialPeriod.RestartDay = 1;
    PerennialPeriod.RestartMonth = 3;
    PerennialPeriod.EndDay = endDay;
    PerennialPeriod.EndMonth = endMonth;
    if (coldWindow > 0) {
        PerennialPeriod.GenerateEnd = true;
        PerennialPeriod.EndCriterion = 1;
        PerennialPeriod.EndWindow = coldWindow;
        PerennialPeriod.EndThreshold = 10.0;
        PerennialPeriod.EndSuccessiveDays = 3;
        PerennialPeriod.EndOccurrences = 1;
    }
    CropDescription = description;
    WriteCropFile(DataPath + name);
    AppendPerennialCalendar(DataPath + name, PerennialPeriod);
}
} // namespace detail

// Sets the crop's kind, PerennialPeriod and description as the file holds them, and writes DATA/`name`.
inline void WriteAsMeadow(const std::string& name, const std::string& description) {
    detail::WriteMeadow(name, description, 31, 10, 0);
}

// As WriteAsMeadow, its season ending on the first three days below 10 degrees of the `window` days up to
// `endDay`/`endMonth`, or on that last day.
inline void WriteAsMeadowEndingInTheCold(const std::string& name, const std::string& description, int endDay,
                                         int endMonth, int window) {
    detail::WriteMeadow(name, description, endDay, endMonth, window);
}

} // namespace test
