#pragma once
// The irrigation of a simulated day: the off-season events before and after the crop cycle, the events
// of the irrigation schedule, an amount typed in the run window, and the generation rules, whose time and
// depth criteria either decide the irrigation here or are handed to the daily budget's generator. In the
// net-irrigation-requirement mode nothing is read here inside the crop cycle.
//
// The schedule or the rules are read from the irrigation file (IrrigationFileFull, or ProgramPath +
// "IrriSchedule.Svn" for an irrigation without a file of its own) one entry ahead of the day, through a
// file kept open by this module from OpenIrrigationSchedule to CloseIrrigationSchedule. Window-less: the
// run window hands in the state of its typed irrigation field.
#include "core/Global.h"
#include "core/IrrigationWorkFile.h"

#include <string>

// One generation rule: the days of the crop cycle it covers (day 1 = the crop's first day) and its
// values in the units of the time and depth criteria.
struct rep_IrriRule {
    int FirstDay = 1;
    int LastDay = 1;
    int TimeValue = -999;
    int DepthValue = -999;
    bool operator==(const rep_IrriRule&) const = default;
};

// Values of the run kept between days (the season runner resets them for every run).
struct IrrigationOfDayState {
    bool OldScheduleFormat = true; // the file's version is below 3.2: its lines carry no water salinity
    bool ScheduleEnded = false;    // the schedule has no further event
    rep_IrriRule CurrentIrriRule, NextIrriRule;
    int IrriTimeValue = -999,
        IrriDepthValue = -999; // rule values of the day for the daily budget; -999 = none
    // Days since the last irrigation by the time criterion: 1 on the crop's first day and at the start of
    // a run, one more every day, 0 after a day on which the budget irrigated by the rule (IrriTimeValue =
    // 1). Kept by the day loop.
    int DaysSinceIrrigation = 1;
    bool operator==(const IrrigationOfDayState&) const = default;
};
extern ModuleState<IrrigationOfDayState> IrrigationOfDay;
inline constexpr bool& OldScheduleFormat = IrrigationOfDay.Value.OldScheduleFormat;
inline constexpr bool& ScheduleEnded = IrrigationOfDay.Value.ScheduleEnded;
inline constexpr rep_IrriRule& CurrentIrriRule = IrrigationOfDay.Value.CurrentIrriRule;
inline constexpr rep_IrriRule& NextIrriRule = IrrigationOfDay.Value.NextIrriRule;
inline constexpr int& IrriTimeValue = IrrigationOfDay.Value.IrriTimeValue;
inline constexpr int& IrriDepthValue = IrrigationOfDay.Value.IrriDepthValue;
inline constexpr int& DaysSinceIrrigation = IrrigationOfDay.Value.DaysSinceIrrigation;

// Modes 1 and 2: opens the irrigation file and positions it for the day CurrentDayNr. A schedule skips
// the events before that day and before the crop's first day (the first later event is pending); rules
// read the first rule (and the next one, which ends it). Sets OldScheduleFormat and, for rules with salinity,
// IrriECwSeason. A missing or malformed file raises rt::InOutError naming the file and the line. Other modes:
// nothing.
void OpenIrrigationSchedule(int CurrentDayNr);
// Closes the file opened for modes 1 and 2.
void CloseIrrigationSchedule();

// Depth (mm) of the off-season event of day D: IrriBeforeSeason counted from the first day of the
// simulation period before the crop, IrriAfterSeason counted from the day after the crop's last day.
int IrrigationOutOfSeason(int D);
// Depth (mm) of the schedule's pending event when it falls on day D (which moves the schedule on and
// takes the event's water salinity into IrriECwSeason), else 0.
int IrrigationOnScheduleDay(int D);

// Sets DayIrrigation, IrriTimeValue and IrriDepthValue for the day CurrentDayNr (and IrriECwSeason from
// the file). TypedEnabled / TypedText: the run window's irrigation field, which applies on a day without
// other irrigation while it is enabled; text that is not a number raises rt::ConvertError.
void GetIrrigationOfDay(int CurrentDayNr, bool TypedEnabled, const std::string& TypedText);

// Net irrigation requirement on the crop's first day: raises every compartment down to the rooting depth
// whose water content is below FC - (allowable depletion of RAW) x p x (FC - WP) of its horizon to that
// threshold. WaterAdded: the water added (mm).
void FillRootZoneToThreshold(double& WaterAdded);
