#pragma once
// What the rules of the run calendar share among themselves (project_files/RunCalendar*.cpp): the questions
// on the climate record in use and the year of a day, and a period's end as it ends. Not for the windows,
// which reach the rules through the period presenter (RunPeriods).
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/RunDays.h"
#include "project_files/RunCalendar.h"

namespace runcalendar {

inline bool NoYear() {
    return WithoutYears(ClimRecord);
}

inline int YearOf(int DayNr) {
    return YearOfDayNumber(DayNr);
}

// The last year the windows let a run's date take: successive runs on a climate without years stop there.
constexpr int LastRunYear = 2099;

// A period worked out in 1901 whose end lies before its first day ends in the next year.
inline RunPeriod WithEndAfterStart(RunPeriod p) {
    if (p.LastDay < p.FirstDay) p.LastDay = MovedByYears(p.LastDay, 1);
    return p;
}

inline void DayMonthOf(int DayNr, int& Day, int& Month) {
    int y = 0;
    DayNumberToDate(DayNr, Day, Month, y);
}

} // namespace runcalendar
