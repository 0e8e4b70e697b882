#pragma once
// A crop file of DATA made the current crop, as the program does when the user chooses it.
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/Global.h"

#include <string>

namespace test {

// Reads DATA/`name` as the current crop and derives its timings.
inline void UseCropFile(const std::string& name) {
    CropFile = name;
    CropFileFull = DataPath + name;
    ReadCropFile(CropFileFull);
    DeriveCropTimings();
}

} // namespace test
