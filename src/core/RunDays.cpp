#include "core/RunDays.h"

#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"

namespace {

// DayNr's day and month in the year To + (DayNr's year - From).
int MovedYears(int DayNr, int From, int To) {
    return MovedByYears(DayNr, To - From);
}

} // namespace

RunDating DatingOfCurrentRun() {
    return {Simulation.FirstSimDay, !ClimateLinkedToYear()};
}

bool LinkedToAYear(const DatedTable& Table) {
    return !WithoutYears(YearOfDayNumber(Table.FirstDay));
}

int TableDayOfRunDay(const RunDating& Run, const DatedTable& Table, int D) {
    const int runYear = YearOfDayNumber(Run.FirstDay);
    if (LinkedToAYear(Table))
        return Run.WithoutYears ? MovedYears(D, runYear, YearOfDayNumber(Table.FirstDay)) : D;
    if (Table.RepeatsEveryYear) return MovedYears(D, YearOfDayNumber(D), YearNotLinked);
    return MovedYears(D, runYear, YearNotLinked);
}

int RunDayOfTableDay(const RunDating& Run, const DatedTable& Table, int T) {
    const int runYear = YearOfDayNumber(Run.FirstDay);
    if (LinkedToAYear(Table))
        return Run.WithoutYears ? MovedYears(T, YearOfDayNumber(Table.FirstDay), runYear) : T;
    if (Table.RepeatsEveryYear) return MovedYears(T, YearOfDayNumber(T), runYear);
    // A day and month that come before the run's first day in its first year lie in the year after it: the
    // days of a run that crosses 31 December are found whichever day the table counts its days from.
    const int day = MovedYears(T, YearNotLinked, runYear);
    return day < Run.FirstDay ? MovedYears(T, YearNotLinked, runYear + 1) : day;
}

int WrittenYearOfRunDay(const RunDating& Run, int D) {
    return Run.WithoutYears ? YearNotLinkedWritten : YearOfDayNumber(D);
}

int PerennialEndYear(const rep_PerennialPeriod& Period, int Year) {
    if (!WithoutYears(Year)) return Year + Period.EndYearsToAdd;
    const int end = DateToDayNumber(Period.EndDay, Period.EndMonth, YearNotLinked);
    const int restart = DateToDayNumber(Period.RestartDay, Period.RestartMonth, YearNotLinked);
    return end < restart ? YearNotLinked + 1 : YearNotLinked;
}

std::optional<int> CO2YearOfRunDay(const RunDating& Run, int D) {
    if (Run.WithoutYears) return std::nullopt;
    return YearOfDayNumber(D);
}
