#pragma once
// The crop's growing period and the simulation period: a start, a year or a year of cultivation typed, a
// period typed, and the fit of the growing period to a calendar, a crop or a climate. Each is one
// transition (environment/Transition) that leaves the state the project loader gives for the days and
// files now in force.
//
// Window-free: a change that cannot be made returns a refusal (the file, its line, and what to do, in the
// current language) and leaves the state as it was; the windows show it.
#include "core/EnvironmentRefusal.h"

#include <string>
#include <vector>

// What fitting the growing period tells the user, in the order the windows show it.
struct GrowingPeriodFit {
    // A conflict with the end of a perennial crop's growing period that replaced the first day or dropped
    // the calendar: shown first.
    std::vector<std::string> Conflicts;
    // Why the onset (or restart) and the end of growth are not where the calendar or the perennial period
    // asked for them, with the day taken instead; empty messages for none.
    std::string OnsetMessage, OnsetDayText, EndMessage, EndDayText;
    // The crop could not start on the day found: it stays on the day the change was measured from.
    EnvironmentResult StartRefused;
    // A calendar or a series that could not be read: nothing changed.
    EnvironmentResult Unreadable;
};

// The crop's start moved to the day it now has, measured from `ReferenceDay` (and `ReferenceLastDay`) as
// StartCropOn does; refused, the crop starts on `ReferenceDay` again in the year of simulation of that day.
[[nodiscard]] EnvironmentResult StartCropOrKeepReference(int ReferenceDay, int ReferenceLastDay);

// The year of cultivation of a perennial crop set to `Year` (1 to 125): the crop as it starts in that year
// (sown or transplanted in the first, regrowing in the later ones) and, when the year moves into or out of
// the first, the growing period fitted again from the crop's first day as FitGrowingPeriod fits it (a
// calendar too close to the end of the period dropped on the way back to the first year, as Conflicts say).
// All or nothing, as StartCropInYear: refused, the year, the crop and its days are as they were.
[[nodiscard]] GrowingPeriodFit ChangeCultivationYear(int Year);

// The calendar in use dropped for a start given by hand: the year of simulation is the crop's first day's
// again, not the year its onset window was placed in (the year before, for a window from December). None
// in use, nothing done.
[[nodiscard]] EnvironmentResult DropCalendarForTypedStart();

// The year of simulation typed: the crop's start moved to `Day` of `Year`, the growing period fitted from it
// as FitGrowingPeriod fits it, and the crop started there, measured from the day it had. All or nothing: a
// start the climate data or the temperatures refuse, or a file that cannot be read, puts the whole state
// back as it was (the crop's days and stages, its period and the year), and the fit then holds only the
// refusal.
[[nodiscard]] GrowingPeriodFit StartCropInYear(int Day, int Year);

// The day and month of the crop's start typed, in `Year` (the year shown): the calendar in use dropped for
// the day given by hand (the day then in the year of simulation of the crop's first day, not the one its
// onset window was placed in), the crop's start moved to that day and started there, measured from the day it
// had; a perennial crop's growing period then fitted from it (a first day too close to the end of its period
// first goes back to the day it had, as Conflicts say). All or nothing, as StartCropInYear: a refused start
// puts the whole state back as it was, the calendar too, and the fit then holds only the refusal.
[[nodiscard]] GrowingPeriodFit StartCropOnTypedDay(int DayOfMonth, int Month, int Year);

// After a calendar was chosen, edited or created: a perennial crop in its first year drops a calendar
// whose onset comes too close to the end of its growing period, then the growing period is fitted from
// `ReferenceDay` (the crop's first day before the calendar changed).
[[nodiscard]] GrowingPeriodFit FitGrowingPeriodToCalendar(int ReferenceDay);

// The simulation period becomes `FirstSimDay`..`LastSimDay`, the crop's days unchanged: it follows the crop
// when it is the cropping period, as a project holding those days loads, and the groundwater of its first
// day sets the soil water near the table. Refused, nothing changed, when the period holds no day of the
// crop's cropping period (as the project reader refuses such a run) or the groundwater file cannot be read.
[[nodiscard]] EnvironmentResult ChangeSimulationPeriod(int FirstSimDay, int LastSimDay);

// What of a fit refuses the change it followed: a file that could not be read, else a start refused.
const EnvironmentResult& RefusalOfFit(const GrowingPeriodFit& Fit);
