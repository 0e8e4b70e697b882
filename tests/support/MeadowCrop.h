#pragma once
// The crop in memory written as a forage crop that regrows from 1 March and ends on 31 October each year:
// a meadow of the roads' tests, made from whichever crop the test read.
#include "core/CropFile.h"
#include "core/Global.h"

#include <string>

namespace test {

// Sets the crop's kind, PerennialPeriod and description as the file holds them, and writes DATA/`name`.
inline void WriteAsMeadow(const std::string& name, const std::string& description) {
    Crop.CropKind = CropKindForage;
    PerennialPeriod = rep_PerennialPeriod{};
    PerennialPeriod.RestartDay = 1;
    PerennialPeriod.RestartMonth = 3;
    PerennialPeriod.EndDay = 31;
    PerennialPeriod.EndMonth = 10;
    CropDescription = description;
    WriteCropFile(DataPath + name);
    AppendPerennialCalendar(DataPath + name, PerennialPeriod);
}

} // namespace test
