#pragma once
// The green canopy cover over the crop cycle as the update window charts it: two reference curves (without
// water stress, with the weeds of the field; and with the run's soil fertility stress and its decline) and
// the canopy cover simulated so far, read back from the run's "Crop.OUT".
//
// Window-less: reads the shared state, the temperature record of the run's cycle (degree-day crops with a
// temperature file) and SIMUL "Crop.OUT"; a missing or malformed file raises rt::InOutError naming it.
#include <vector>

struct rep_CanopyChart {
    int ChartDays = 0; // days on the time axis
    // Crop days of the cycle before ChartFirstDay: computed, not drawn (they shift the time origin).
    int SkippedDays = 0;
    // Canopy cover (fractions) of every drawn crop day, from the first chart day on.
    std::vector<double> Potential;   // without water stress, weeds considered, no fertility stress
    std::vector<double> WithDecline; // under the run's soil fertility stress, weeds considered
    // Canopy cover (fractions) simulated on the chart days so far, from the first chart day on.
    std::vector<double> Simulated;
};

// Chart of run RunNr between ChartFirstDay and ChartLastDay (the later of the first simulation and crop
// day, the earlier of the last ones).
rep_CanopyChart CanopyChartOfRun(int ChartFirstDay, int ChartLastDay, int RunNr);
