#pragma once
// A header that no source includes yet: the count kept by its inline function reaches no object, beside a
// constant table that may stay.
#include <array>

inline int ProbeRunsStarted() {
    static constexpr std::array<int, 2> limits{1, 9};
    static int runs = 0;
    return ++runs + limits[0];
}
