#pragma once
// A model header that no source includes yet: three variables initialised in parentheses that any caller
// may write for the whole program. Beside them a constant initialised the same way, a function declared
// and one defined may stay.
#include <memory>

struct ProbeDayRecord {
    int Day = 0;
};

inline int ProbeRunsStarted(0);
inline ProbeDayRecord* const ProbeLastDay(new ProbeDayRecord);
inline const std::unique_ptr<ProbeDayRecord> ProbeToday(std::make_unique<ProbeDayRecord>());

inline const int ProbeDaysInYear(365);
int ProbeDayOfYear(int dayNumber);
inline int ProbeTwice(int days) {
    return 2 * days;
}
