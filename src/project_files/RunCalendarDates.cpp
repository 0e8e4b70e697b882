// The date rule of the run calendar: a day's year, a date moved by years or held within its month, a
// period's end as it ends and as the grids show it, and a run's simulation start and end on a day and month.
#include "project_files/RunCalendar.h"

#include "project_files/RunCalendarRules.h"

#include "core/ClimateFile.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <vector>

using namespace runcalendar;

RunPeriod EndAfterStart(RunPeriod Period) {
    return WithEndAfterStart(Period);
}

RunPeriod PeriodAsShown(RunPeriod Period) {
    // The grid writes no year for 1901 and reads an end without a year before the first day as the next
    // year's. A period worked out in 1901 whose onset was found after the end of that year starts in 1902:
    // its end before its first day lies in 1903, as for every period worked out without years.
    const int lastYear = YearOfDayNumber(Period.LastDay);
    const bool onsetAfterTheYear =
        lastYear == YearNotLinked + 1 && YearOfDayNumber(Period.FirstDay) == YearNotLinked + 1;
    return WithoutYears(lastYear) || onsetAfterTheYear ? WithEndAfterStart(Period) : Period;
}

std::vector<RunPeriod> ShownGrowingPeriods(const std::vector<RunPeriod>& Growing, int NrRuns) {
    std::vector<RunPeriod> shown;
    for (size_t i = 0; i < Growing.size() && static_cast<int>(i) < NrRuns; ++i)
        shown.push_back(PeriodAsShown(Growing[i]));
    return shown;
}

int DateWithinMonth(int Day, int Month, int Year) {
    const int days = DaysInMonth[static_cast<size_t>(Month - 1)] + (Month == 2 && IsLeapYear(Year) ? 1 : 0);
    return DateToDayNumber(std::min(Day, days), Month, Year);
}

bool SimulationPeriodFits(const RunPeriod& Sim, const RunPeriod& Crop) {
    const RunPeriod crop = WithEndAfterStart(Crop), sim = WithEndAfterStart(Sim);
    const DayRange days = RunClimateDays(crop);
    return sim.FirstDay <= crop.FirstDay && sim.LastDay >= crop.LastDay && sim.FirstDay >= days.First &&
           sim.LastDay <= days.Last;
}

RunPeriod SimulationMovedWithCrop(RunPeriod Sim, RunPeriod& Crop, int Years) {
    Crop = WithEndAfterStart(Crop);
    Crop.FirstDay = MovedByYears(Crop.FirstDay, Years);
    Crop.LastDay = MovedByYears(Crop.LastDay, Years);
    const DayRange days = RunClimateDays(Crop);
    Sim.FirstDay =
        std::clamp(MovedByYears(Sim.FirstDay, Years), days.First, std::max(days.First, Crop.FirstDay));
    Sim.LastDay = std::clamp(MovedByYears(Sim.LastDay, Years), std::min(Crop.LastDay, days.Last), days.Last);
    return Sim;
}

int SimulationStartOnDate(int Day, int Month, RunPeriod Crop) {
    return std::min(DateWithinMonth(Day, Month, YearOf(Crop.FirstDay)), Crop.FirstDay);
}

int SimulationEndOnDate(int Day, int Month, RunPeriod Crop) {
    Crop = WithEndAfterStart(Crop);
    // The first such date from the crop's first year on that is not before maturity: a winter crop's end
    // after maturity lies in the year it matures.
    for (int year = YearOf(Crop.FirstDay); year <= YearOf(Crop.LastDay); ++year)
        if (const int day = DateWithinMonth(Day, Month, year); day >= Crop.LastDay)
            return std::min(day, std::max(RunClimateDays(Crop).Last, Crop.LastDay));
    return Crop.LastDay;
}
