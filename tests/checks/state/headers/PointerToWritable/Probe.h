#pragma once
// A model header that no source includes yet: the pointer is constant, but what it points to is a day
// record that any caller may write for the whole program. Beside it, pointers and references that reach
// only constants may stay.
#include <string>

struct ProbeDayRecord {
    int Day = 0;
};

inline constexpr int ProbeDaysInAWeek = 7;
inline const int* const ProbeWeekLength = &ProbeDaysInAWeek;
inline const char* const ProbeSeasonNames[] = {"dry", "wet"};
inline const std::string& ProbeSeasonName = "dry";

ProbeDayRecord* const ProbeToday = new ProbeDayRecord;
