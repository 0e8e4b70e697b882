#pragma once
// A header that no source includes yet: its writable inline variable reaches no object, beside constants
// that may stay.
#include <string>

inline constexpr int ProbeDaysInAWeek = 7;
inline const std::string ProbeSeasonName = "dry";

inline int ProbeLastDaySimulated = 0;
