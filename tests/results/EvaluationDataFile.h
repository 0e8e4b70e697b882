#pragma once
// The evaluation data file as the run writes it, for the tests of the evaluation and of its window.
#include "core/DayNumbers.h"
#include "runtime/Numbers.h"

#include <string>
#include <vector>

namespace test {

// One simulated day: simulated, observed and standard deviation of CC, B and SWC (-9: not observed).
struct EvaluationDay {
    double ccSim, ccObs, ccStd, bSim, bObs, bStd, swcSim, swcObs, swcStd;
};

// 5 header lines, then one line per day from FirstDay.
inline std::string EvaluationDataFile(int FirstDay, const std::vector<EvaluationDay>& days) {
    std::string text =
        "Selvanor 7.1 (August 2023) - Output created on (date) : 01/01/2024   at (time) : 10:00:00\n"
        "Evaluation of simulation results - Data\n"
        "     for soil depth: 0.60 m\n"
        "   Day Month  Year   DAP Stage   CCsim   CCobs   CCstd    Bsim      Bobs      Bstd   SWCsim  "
        "SWCobs   SWstd\n"
        "       %\n";
    for (size_t i = 0; i < days.size(); ++i) {
        int d = 0, m = 0, y = 0;
        DayNumberToDate(FirstDay + static_cast<int>(i), d, m, y);
        const EvaluationDay& v = days[i];
        text +=
            rt::FormatInt(d, 6) + rt::FormatInt(m, 6) + rt::FormatInt(y, 6) +
            rt::FormatInt(static_cast<int>(i) + 1, 6) + rt::FormatInt(1, 5) + rt::FormatReal(v.ccSim, 8, 1) +
            rt::FormatReal(v.ccObs, 8, 1) + rt::FormatReal(v.ccStd, 8, 1) + rt::FormatReal(v.bSim, 10, 3) +
            rt::FormatReal(v.bObs, 10, 3) + rt::FormatReal(v.bStd, 10, 3) + rt::FormatReal(v.swcSim, 8, 1) +
            rt::FormatReal(v.swcObs, 8, 1) + rt::FormatReal(v.swcStd, 8, 1) + "\n";
    }
    return text;
}

} // namespace test
