#include "engine/IrrigationOfDay.h"

#include "core/DayNumbers.h"
#include "core/IrrigationTable.h"
#include "core/Management.h"
#include "core/TableLines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/CompartmentWater.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

ModuleState<IrrigationOfDayState> IrrigationOfDay;

namespace {

// The event of the schedule that waits for its day.
struct PendingEvent {
    int Day = 0;
    int Depth = 0;
    double ECw = 0.0;
    bool HasECw = false;
    bool operator==(const PendingEvent&) const = default;
};

// Water salinity of a rule held (a file of an old version has none).
struct RuleSalinity {
    double ECw = 0.0;
    bool HasECw = false;
    bool operator==(const RuleSalinity&) const = default;
};

// Where the run is in its irrigation file: model state, so that a reset closes the file and a snapshot
// takes the read position with it.
struct ScheduleReading {
    rt::TextReader File; // the open irrigation file, read one entry ahead of the day
    PendingEvent Pending;
    RuleSalinity CurrentRuleECw, NextRuleECw; // of the two rules held
    bool NextRuleHeld = false; // NextIrriRule holds a rule read from the file that is not current yet
    bool operator==(const ScheduleReading&) const = default;
};
ModuleState<ScheduleReading> reading;
constexpr rt::TextReader& scheduleFile = reading.Value.File;
constexpr PendingEvent& pending = reading.Value.Pending;
constexpr RuleSalinity& currentRuleECw = reading.Value.CurrentRuleECw;
constexpr RuleSalinity& nextRuleECw = reading.Value.NextRuleECw;
constexpr bool& nextRuleHeld = reading.Value.NextRuleHeld;

bool ScheduleOrRules() {
    return IrrigationMode == IrrigationSchedule || IrrigationMode == IrrigationGeneration;
}

// Day number of day 1 of the schedule.
int ScheduleDay1() {
    return IrrigationDay1 == -9 ? Crop.FirstCropDay : IrrigationDay1;
}

int CycleLength() {
    return Crop.LastCropDay - Crop.FirstCropDay + 1;
}

// True when a further entry follows; blank lines (left-overs of an edited file, between the entries or after
// them) are no entries.
bool MoreEntries() {
    return PassEmptyLines(scheduleFile);
}

// The next event of a schedule, read as the choice of the file checked it; its day follows the day of the
// event read before it (pending.Day, 0 when the file is opened).
void ReadEvent() {
    const int line = scheduleFile.LineNumber();
    const IrrigationEventLine e = ReadIrrigationEventLine(scheduleFile.ReadLineView(), OldScheduleFormat,
                                                          pending.Day, scheduleFile.FileName(), line);
    pending = {e.Day, e.Depth, e.ECw, e.HasECw};
}

// The next generation rule, whose first day follows PreviousDay (the first day of the rule in force, 0
// for the first rule); a file of an older version carries no salinity.
void ReadRule(rep_IrriRule& rule, RuleSalinity& salinity, int PreviousDay) {
    const int line = scheduleFile.LineNumber();
    const IrrigationRuleLine r =
        ReadIrrigationRuleLine(scheduleFile.ReadLineView(), OldScheduleFormat, IrriTimeCriterion,
                               IrriDepthCriterion, PreviousDay, scheduleFile.FileName(), line);
    rule.FirstDay = r.FromDay;
    rule.TimeValue = r.TimeValue;
    rule.DepthValue = r.DepthValue;
    salinity = {r.ECw, r.HasECw};
}

void TakeRuleSalinity(const RuleSalinity& salinity) {
    if (salinity.HasECw) Simulation.IrriECwSeason = salinity.ECw;
}

// The current rule lasts to the day before the next rule, the last one to the end of the crop cycle.
void EndCurrentRule() {
    if (MoreEntries()) {
        ReadRule(NextIrriRule, nextRuleECw, CurrentIrriRule.FirstDay);
        nextRuleHeld = true;
        CurrentIrriRule.LastDay = NextIrriRule.FirstDay - 1;
    } else {
        nextRuleHeld = false;
        CurrentIrriRule.LastDay = CycleLength();
    }
}

} // namespace

void OpenIrrigationSchedule(int CurrentDayNr) {
    OldScheduleFormat = true;
    if (!ScheduleOrRules()) return;
    scheduleFile.Close();
    ScheduleEnded = false;
    pending = PendingEvent{};
    nextRuleHeld = false;

    scheduleFile.Open(IrrigationFileInUse());
    OldScheduleFormat = ReadIrrigationHeader(scheduleFile).OldFormat;
    PassIrrigationTableHead(scheduleFile, IrrigationMode == IrrigationGeneration);

    if (IrrigationMode == IrrigationSchedule) {
        // Events are applied only inside the crop cycle: one dated before it (a fixed day 1 of the
        // schedule) would stay pending for ever and hold back all the events after it.
        const int R = std::max(CurrentDayNr, Crop.FirstCropDay) - ScheduleDay1() + 1;
        for (;;) {
            if (!MoreEntries()) {
                ScheduleEnded = true;
                break;
            }
            ReadEvent();
            if (pending.Day >= R) break;
        }
    } else {
        // Refused when the file was chosen or saved; a file changed on disk since is refused alike.
        HoldGenerationRulesFound(MoreEntries() ? 1 : 0, scheduleFile.FileName());
        ReadRule(CurrentIrriRule, currentRuleECw, 0);
        TakeRuleSalinity(currentRuleECw);
        EndCurrentRule();
    }
}

void CloseIrrigationSchedule() {
    if (ScheduleOrRules()) scheduleFile.Close();
}

int IrrigationOutOfSeason(int D) {
    const std::array<rep_IrriEvent, MaxIrriEvents>* events = nullptr;
    int R = 0;
    if (D < Crop.FirstCropDay) {
        events = &IrriBeforeSeason;
        R = D - Simulation.FirstSimDay + 1;
    } else if (D > Crop.LastCropDay) {
        events = &IrriAfterSeason;
        R = D - Crop.LastCropDay;
    } else {
        return 0;
    }
    if (R < 1) return 0;
    for (const rep_IrriEvent& e : *events) {
        if (e.EventDay == 0 || e.EventDay > R) break;
        if (e.EventDay == R) return e.EventDepth;
    }
    return 0;
}

int IrrigationOnScheduleDay(int D) {
    if (ScheduleEnded) return 0;
    const int R = D - ScheduleDay1() + 1;
    if (R != pending.Day) return 0;
    const int depth = pending.Depth;
    if (pending.HasECw) Simulation.IrriECwSeason = pending.ECw;
    if (MoreEntries())
        ReadEvent();
    else
        ScheduleEnded = true;
    return depth;
}

void GetIrrigationOfDay(int CurrentDayNr, bool TypedEnabled, const std::string& TypedText) {
    const int D = CurrentDayNr;
    IrriTimeValue = -999;
    IrriDepthValue = -999;
    const bool inCycle = D >= Crop.FirstCropDay && D <= Crop.LastCropDay;
    if (!inCycle)
        DayIrrigation = IrrigationOutOfSeason(D);
    else if (IrrigationMode == IrrigationSchedule)
        DayIrrigation = IrrigationOnScheduleDay(D);
    else
        DayIrrigation = 0.0;
    if (DayIrrigation == 0.0 && TypedEnabled) DayIrrigation = rt::StrToFloat(rt::Trim(TypedText));

    if (IrrigationMode != IrrigationGeneration || !inCycle) return;
    // A run that starts late in the cycle passes over the rules of the days it did not simulate.
    const int C = D - Crop.FirstCropDay + 1;
    while (C > CurrentIrriRule.LastDay && nextRuleHeld) {
        CurrentIrriRule = NextIrriRule;
        currentRuleECw = nextRuleECw;
        TakeRuleSalinity(currentRuleECw);
        EndCurrentRule();
    }
    IrriDepthValue = CurrentIrriRule.DepthValue;
    switch (IrriTimeCriterion) {
    case 0: // fixed intervals
        IrriTimeValue = CurrentIrriRule.TimeValue <= DaysSinceIrrigation ? 1 : 0;
        if (IrriTimeValue == 1 && IrriDepthCriterion == 1) DayIrrigation = IrriDepthValue;
        break;
    case 1: // allowable depletion (mm)
    case 2: // allowable fraction of RAW (%)
        IrriTimeValue = CurrentIrriRule.TimeValue;
        break;
    case 3: { // minimum level of the water between the bunds (mm)
        const int level = CurrentIrriRule.TimeValue;
        const double bund = FieldManagement.BundHeight;
        if (bund >= 0.01 && IrriDepthCriterion == 1 && level < 1000.0 * bund &&
            level >= rt::Round(SurfaceWater))
            DayIrrigation = IrriDepthValue;
        else
            DayIrrigation = 0.0;
        IrriTimeValue = -999;
        break;
    }
    default:
        break;
    }
}

void FillRootZoneToThreshold(double& WaterAdded) {
    WaterAdded = 0.0;
    const double depletion = ProgramSettings.NetIrriDepletion / 100.0;
    const int count = std::clamp(NrCompartments, 0, MaxCompartments);
    double bottom = 0.0;
    for (int i = 0; i < count; ++i) {
        rep_Compartment& c = SoilCompartments[i];
        const double fc = simul::FcOf(c);
        const double threshold = fc - depletion * Crop.PStomataUpper * (fc - simul::WpOf(c));
        if (c.WaterContent < threshold) {
            WaterAdded += (threshold - c.WaterContent) * simul::MmPerTheta(c);
            c.WaterContent = threshold;
        }
        bottom += c.Thickness;
        // Summed thicknesses carry rounding: a bottom a hair short of the rooting depth reaches it.
        if (bottom >= RootingDepth - 1e-9) break;
    }
}
