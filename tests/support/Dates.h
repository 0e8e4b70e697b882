#pragma once
// Days of the model's calendar written as dates, for the tests that set or expect day numbers.
#include "core/DayNumbers.h"

namespace test {

// The day number of d/m/y.
inline int Day(int d, int m, int y) {
    return DateToDayNumber(d, m, y);
}

// `Day` on its day and month in `year`.
inline int InYear(int Day, int year) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(Day, d, m, y);
    return DateToDayNumber(d, m, year);
}

} // namespace test
