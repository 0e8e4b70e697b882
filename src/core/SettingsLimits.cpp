/*
 * Copies a constant temperature limit and sets its low end from a related temperature.
 */
#include "core/SettingsLimits.h"

FieldLimits DefaultTmaxLimits(double Tmin) {
    FieldLimits l = limits::DefaultTmax;
    l.Low = Tmin;
    return l;
}

FieldLimits DefaultTupperLimits(double Tbase) {
    FieldLimits l = limits::DefaultTupper;
    // A base of 8 gives 13 to 60.
    l.Low = Tbase + limits::LowestTemperatureSpan;
    return l;
}
