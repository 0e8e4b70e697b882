#pragma once
// The heading line of each file entry of a project's run, as the program writes it.
#include "core/Project.h"

namespace test {

inline const char* const ProjectHeadings[ProjectFileEntries] = {
    "-- 1. Climate (CLI) file",
    "   1.1 Temperature (Tnx or TMP) file",
    "   1.2 Reference ET (ETo) file",
    "   1.3 Rain (PLU) file",
    "   1.4 Atmospheric CO2 concentration (CO2) file",
    "-- 2. Calendar (CAL) file",
    "-- 3. Crop (CRO) file",
    "-- 4. Irrigation management (IRR) file",
    "-- 5. Field management (MAN) file",
    "-- 6. Soil profile (SOL) file",
    "-- 7. Groundwater table (GWT) file",
    "-- 8. Initial conditions (SW0) file",
    "-- 9. Off-season conditions (OFF) file",
    "-- 10. Field data (OBS) file",
};

} // namespace test
