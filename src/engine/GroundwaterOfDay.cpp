/*
 * Reads the groundwater table in use, derives a day's depth and salinity from the enclosing
 * observations, and imposes them on the soil compartments, with depths held in cm and converted to
 * m.
 */
#include "engine/GroundwaterOfDay.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/ClimateFile.h"
#include "core/Compartments.h"
#include "core/CropTimings.h"
#include "core/DayNumbers.h"
#include "core/Fertility.h"
#include "core/Groundwater.h"
#include "core/TempProcessing.h"
#include "engine/ClimateWorkFiles.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

GroundwaterTable LoadGroundwaterTable() {
    return ReadGroundwaterTable(GroundwaterFileInUse());
}

// Reads the file anew on each call; a caller stepping through many days can load the table once
// instead.
void ReadGroundwaterOfDay(int D, rep_GwtInterval& Interval) {
    GroundwaterIntervalOfDay(D, LoadGroundwaterTable(), Interval);
}

void InterpolateGroundwater(int D, const rep_GwtInterval& Interval, int& Depth, double& EC) {
    // Kept because the call below overwrites Depth; an unchanged depth skips the refit.
    const int before = Depth;
    GroundwaterValuesOfDay(D, Interval, Depth, EC);
    if (Depth != before) AdjustFCToGroundwater(SoilCompartments, Depth / 100.0);
}

void SaturateBelowWaterTable() {
    if (GroundWaterDepth < 0) return; // no table
    const double Zgw = GroundWaterDepth / 100.0;
    const int count = std::clamp(NrCompartments, 0, MaxCompartments);
    double depth = 0.0;
    for (int i = 0; i < count; ++i) {
        rep_Compartment& c = SoilCompartments[i];
        depth += c.Thickness;
        // With 0.1 m compartments and a table at 1.00 m, the tenth (middle 0.95) stays as it is
        // and the eleventh (1.05) is saturated.
        if (Zgw <= depth - c.Thickness / 2.0) {
            // HorizonNr counts from 1 and SAT is a percentage.
            c.WaterContent = SoilHorizons[std::clamp(c.HorizonNr, 1, MaxHorizons) - 1].SAT / 100.0;
            SetCompartmentSalinity(c, GroundWaterEC);
        }
    }
}

std::string GroundwaterDepthText() {
    return rt::Trim(rt::FormatReal(GroundWaterDepth / 100.0, 5, 2));
}

std::string GroundwaterECText() {
    return rt::Trim(rt::FormatReal(GroundWaterEC, 6, 2));
}
