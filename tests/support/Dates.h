#pragma once
// Days of the model's calendar written as dates, for the tests that set or expect day numbers.
#include "core/DayNumbers.h"

namespace test {

// The day number of d/m/y.
inline int Day(int d, int m, int y) {
    return DateToDayNumber(d, m, y);
}

} // namespace test
