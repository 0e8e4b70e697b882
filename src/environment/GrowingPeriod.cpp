#include "environment/GrowingPeriod.h"

#include "core/CalendarReader.h"
#include "core/ClimateFile.h"
#include "core/CropTimings.h"
#include "core/CroppingEnd.h"
#include "core/DayNumbers.h"
#include "core/Fertility.h"
#include "core/FileSteps.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "core/InitialConditions.h"
#include "core/OnsetProcessing.h"
#include "core/PerennialCalendar.h"
#include "core/Project.h"
#include "core/RunDays.h"
#include "core/TempProcessing.h"
#include "environment/EnvironmentInternal.h"
#include "environment/Transition.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <exception>

namespace {

bool InsideClimateData(int First, int Last, int From) {
    if (!ClimateDataInUse()) return true;
    // A whole any-year climate repeats over any crop that starts in its year or the next (the onset of a
    // window over the turn of the year), or in the year of the day it moves from or the next (a run of a
    // project laid in its own typical year): it is stretched over the crop's days once the crop stands there.
    if (ClimateOfAnyYear()) {
        return First >= ClimRecord.PeriodStartDayNumber &&
               First <= std::max(LastStartDayOfAnyYear(), DateToDayNumber(31, 12, YearOfDayNumber(From) + 1));
    }
    return First >= ClimRecord.PeriodStartDayNumber && Last <= ClimRecord.PeriodEndDayNumber;
}

} // namespace

// A project holds no link of the period to the crop: the period follows the crop when it is the cropping
// period, as the loader takes it.
void LinkPeriodAsLoaded() {
    const rep_sim& s = Simulation;
    Simulation.PeriodFollowsCrop = s.FirstSimDay == Crop.FirstCropDay && s.LastSimDay == Crop.LastCropDay;
}

// What a crop the temperatures cannot time is refused for: the temperature file, or the default
// temperatures of the settings when no file is in use.
std::string TemperaturesInForce() {
    return FileInUse(TemperatureFile) ? TemperatureFileFull : SimulPath + "Temperature.PAR";
}

void SettleYearOfSimulation() {
    // The year of the crop's days, as a loaded run holds it, never the one of the climate before nor the
    // one of an onset found past 31 December.
    SettleYearAndCalendarOnset();
}

void KeepDaysOverFileReadAgain(const DaysSet& Days) {
    rep_Crop& c = Crop;
    rep_sim& s = Simulation;
    const bool moved = c.FirstCropDay != Days.CropFirst || c.LastCropDay != Days.CropLast ||
                       s.CultivationYear != Days.YearNr;
    if (moved && DaysHeld(Days.CropFirst, Days.CropLast, FirstDayHeld())) {
        s.CultivationYear = Days.YearNr;
        c.FirstCropDay = Days.CropFirst;
        c.LastCropDay = Days.CropLast;
        // As the loader takes a run's crop on its written days, before it searches a season: a perennial
        // crop's season is those days (the fit of a climate, a calendar or a crop read again then searches
        // it anew), an annual crop's end follows the cycle the files now give (the stages timed by the
        // temperatures now in force) unless the simulation runs past it.
        TakeCropFileOnItsDays(CropFile, CropFileFull);
        int simLast = Days.SimLast;
        FitCroppingEndToCycle(Days.CropLast, Days.SimLast, simLast);
        if (s.PeriodFollowsCrop) FitPeriodToCropInClimate();
    }
    KeepPeriodOverFileReadAgain(Days);
}

void KeepPeriodOverFileReadAgain(const DaysSet& Days) {
    const rep_Crop& c = Crop;
    rep_sim& s = Simulation;
    // Each end of a period set apart by the rule the loader and a choice of the same files share.
    int first = Days.SimFirst, last = Days.SimLast;
    PeriodOverCropDaysNow(Days.CropFirst, Days.CropLast, Days.SimFirst, Days.SimLast, first, last);
    // A crop moved out of the typed period altogether (placed in another year) takes the period the fit gave.
    if (!Days.PeriodFollowsCrop && DaysHeld(Days.SimFirst, Days.SimLast, FirstDayHeld()) &&
        CropHasDayInSimulation(c.FirstCropDay, c.LastCropDay, Days.SimFirst, Days.SimLast) &&
        DaysHeld(first, last, FirstDayHeld())) {
        const bool newFirst = s.FirstSimDay != first;
        s.FirstSimDay = first;
        s.LastSimDay = last;
        if (newFirst) FitProfileToGroundwaterOfFirstDay();
    } else if (Days.PeriodFollowsCrop && !s.PeriodFollowsCrop) {
        s.PeriodFollowsCrop = true;
        FitPeriodToCropInClimate();
    }
    // Files read again that left every day where it was leave the link as the user set it: a period set
    // apart on the crop's very days stays apart.
    const bool daysKept = c.FirstCropDay == Days.CropFirst && c.LastCropDay == Days.CropLast &&
                          s.FirstSimDay == Days.SimFirst && s.LastSimDay == Days.SimLast;
    if (daysKept)
        s.PeriodFollowsCrop = Days.PeriodFollowsCrop;
    else
        LinkPeriodAsLoaded();
    SettleYearOfSimulation();
}

EnvironmentResult StartCropOn(int Day, int FromFirst, int FromLast) {
    if (Day != FromFirst && !InsideClimateData(Day, Day, FromFirst))
        return EnvironmentRefusal{
            ClimFileFull, 0,
            std::string(LangText("The growing period cannot start on ",
                                 "La période de croissance ne peut pas commencer le ")) +
                DayNumberToText(Day) +
                LangText(":\nit lies outside the climatic data (",
                         ":\nce jour est en dehors des données climatiques (") +
                DayNumberToText(ClimRecord.PeriodStartDayNumber) + " - " +
                DayNumberToText(ClimRecord.PeriodEndDayNumber) + ")."};
    return Transition(TemperaturesInForce(), [&] {
        rep_Crop& c = Crop;
        // Temperatures that hold the degree-days to maturity may still not time every stage from the day.
        if (!c.CalendarDaysMode && ClimateDataInUse() && Day != FromFirst) {
            // The default temperatures hold every day of every year: under rain or ETo data alone the day
            // typed stays in its year, where the record of no temperature series (of 1901) would move it.
            const int timedOn = FileInUse(TemperatureFile) ? ShiftDayToTemperatureYear(Day, false) : Day;
            StartCropOnDay(timedOn);
            // Timed in the one year of temperatures of no date, the crop keeps its day's year, as the loader
            // keeps it: an onset found after New Year, a later typical year of a project.
            if (timedOn != Day) {
                c.LastCropDay += Day - timedOn;
                c.FirstCropDay = Day;
            }
            // A forage crop's degree-days are those of its season: timed again from a timing, its stages
            // would part from the ones the loader derives from its file for these days.
            if (c.CropKind == CropKindForage && FileInUse(CropFile))
                TakeCropFileOnItsDays(CropFile, CropFileFull);
        } else {
            c.FirstCropDay = Day;
        }
        std::string text;
        ComputeMaturityDay(c.FirstCropDay, c.LastCropDay, text);
        // A period set apart from the crop is the user's: fitting it to a cycle that did not move (an editor
        // left by Cancel, a refused value) would only pull its end back to the crop's maturity.
        if (Simulation.PeriodFollowsCrop || c.FirstCropDay != FromFirst || c.LastCropDay != FromLast) {
            FitPeriodToCropInClimate();
            LinkPeriodAsLoaded();
        }
        c.DaysToCCxFertility = FullCanopyDaysFertilityStress(
            CanopyClosureInDays(c), FieldManagement.FertilityStress, Simulation.FertilityEffects);
        SettleYearOfSimulation();
    });
}

EnvironmentResult ChangeSimulationPeriod(int FirstSimDay, int LastSimDay) {
    // A period without a day of the crop would run a season with no crop, and a project holding it could
    // not be read back: it is refused here as the project reader refuses it.
    const rep_Crop& c = Crop;
    if (!CropHasDayInSimulation(c.FirstCropDay, c.LastCropDay, FirstSimDay, LastSimDay)) {
        auto date = [](int Day) { return rt::Trim(DayNumberToText(Day)); };
        return EnvironmentRefusal{
            "", 0,
            LangText("The simulation period from ", "La période de simulation du ") + date(FirstSimDay) +
                LangText(" to ", " au ") + date(LastSimDay) +
                LangText(" holds no day of the growing period of the crop (",
                         " ne contient aucun jour de la période de croissance de la culture (du ") +
                date(c.FirstCropDay) + LangText(" to ", " au ") + date(c.LastCropDay) +
                LangText(
                    "):\nchoose a period that holds at least one of its days, or link the period to the "
                    "growing period.",
                    "):\nchoisissez une période qui en contient au moins un jour, ou liez la période à la "
                    "période de croissance.")};
    }
    return Transition(GroundwaterFileInUse(), [&] {
        Simulation.FirstSimDay = FirstSimDay;
        Simulation.LastSimDay = LastSimDay;
        LinkPeriodAsLoaded();
        FitProfileToGroundwaterOfFirstDay();
    });
}

std::string CheckPerennialOnsetAgainstEnd(int FallbackDay) {
    int first, last;
    GetPerennialPeriodDays(Simulation.OnsetYear, PerennialPeriod, first, last);
    if (Crop.FirstCropDay <= last - 20) return {};
    Crop.FirstCropDay = FallbackDay;
    const std::string day = rt::Trim(DayNumberToText(FallbackDay));
    if (Language == 1)
        return std::string(SErrorFR) +
               "\nConflit:   Jour de début <-> Fin de la période de croissance (Culture vivace)\n\n" + day +
               ":  est considéré comme le début de la période de croissance";
    return std::string(SErrorEN) + "\nConflict:   Onset day <-> End of growing period (Perennial crop)\n\n" +
           day + ":  is considered as the onset of the growing period";
}

std::string CheckPerennialCalendarAgainstEnd(int Year) {
    int first = 0, last = 0;
    if (FileInUse(CalendarFile)) {
        if (!PerennialCalendarConflictsWithEnd(CalendarFileFull, Year, PerennialPeriod, first)) return {};
    } else {
        GetPerennialPeriodDays(Year, PerennialPeriod, first, last);
        if (Crop.FirstCropDay <= last - 20) return {};
    }
    Crop.FirstCropDay = first;
    SetCalendarToNone();
    return Language == 1
               ? std::string(SErrorFR) +
                     "\nConflit:   Fichier de calendrier <-> Fin de la période de croissance (Culture "
                     "vivace)\nFichier de calendrier n'est pas chargé"
               : std::string(SErrorEN) +
                     "\nConflict:   Calendar file <-> End of growing period (Perennial crop)\nCalendar "
                     "file NOT loaded";
}

EnvironmentResult StartCropOrKeepReference(int ReferenceDay, int ReferenceLastDay) {
    rep_Crop& c = Crop;
    EnvironmentResult refused = StartCropOn(c.FirstCropDay, ReferenceDay, ReferenceLastDay);
    if (!refused) return refused;
    c.FirstCropDay = ReferenceDay;
    Simulation.OnsetYear = YearOfSimulationOfCrop(ReferenceDay, Simulation.CultivationYear, Onset);
    Onset = OnsetWindowInYear(Onset, Simulation.OnsetYear);
    return refused;
}

namespace {

// FitGrowingPeriod's steps; a file that cannot be read raises.
void FitGrowingPeriodSteps(GrowingPeriodFit& Fit) {
    rep_Crop& c = Crop;
    const bool perennial = c.CropKind == CropKindForage;
    const int reference = Simulation.CropDay1Selected;
    // The last day the crop had before the fit: a season the fit ends elsewhere moves the end of a period
    // set apart from the crop with it, as a crop chosen after its calendar ends that period.
    const int lastBefore = c.LastCropDay;
    if (Simulation.CultivationYear == 1 && FileInUse(CalendarFile)) {
        // The onset is searched with the calendar's file as it is now: one changed on disk since it was
        // read is taken whole first, so that its settings and what the program knows of it are the disk's;
        // one gone is refused naming it, as every file in use is.
        const FileOnDisk calendar = FileInUseOnDisk(CalendarFile, CalendarFileFull);
        if (calendar == FileOnDisk::Gone) RaiseFileGone(CalendarFileFull);
        if (calendar == FileOnDisk::Changed) TakeCalendarFile(CalendarFile, CalendarFileFull);
        const int near = c.FirstCropDay;
        DetermineOnsetDay(CalendarFileFull, Simulation.OnsetYear, c.FirstCropDay, Fit.OnsetMessage,
                          Fit.OnsetDayText, c.Tbase, c.Tupper);
        c.FirstCropDay = OnsetOfCropDay(c.FirstCropDay, Onset, near);
        if (!perennial) {
            Fit.StartRefused = StartCropOrKeepReference(reference, c.LastCropDay);
            return;
        }
    }
    if (!perennial) return;
    if (Simulation.CultivationYear > 1) {
        const int near = c.FirstCropDay;
        DetermineRestartDay(Simulation.OnsetYear, c.FirstCropDay, Fit.OnsetMessage, Fit.OnsetDayText, c.Tbase,
                            c.Tupper);
        c.FirstCropDay = OnsetNearCropDay(c.FirstCropDay, near);
    }
    // The crop of its file on the season found, as the loader takes a run's crop on its days: nothing of a
    // timing from another day stays (a stage the season's degree-days cannot time keeps the file's value).
    c.LastCropDay = ForageSeasonEnd(c.FirstCropDay, Simulation.OnsetYear, Fit.EndMessage, Fit.EndDayText,
                                    c.Tbase, c.Tupper);
    // A season longer than one run holds is refused as the loader refuses it in a project.
    if (std::string problem = ForageSeasonTooLong(c.FirstCropDay, c.LastCropDay); !problem.empty()) {
        Fit.StartRefused = EnvironmentRefusal{CropFileFull, 0, std::move(problem)};
        return;
    }
    // A first day of the crop's own (no calendar places it) too near the end of growth holds no season:
    // refused as the reader refuses it, not taken as a season of a few days.
    if (Simulation.CultivationYear == 1 && !FileInUse(CalendarFile)) {
        if (std::string problem = ForageSeasonProblem(c.FirstCropDay, c.LastCropDay); !problem.empty()) {
            Fit.StartRefused = EnvironmentRefusal{CropFileFull, 0, std::move(problem)};
            return;
        }
    }
    TakeCropFileOnItsDays(CropFile, CropFileFull);
    Fit.StartRefused = StartCropOrKeepReference(reference, lastBefore);
    // Starting the crop timed it again in place, from what the timing before left (a conversion the
    // temperatures refused from the file's values may pass from those): the crop on the days it now has is
    // the one of its file, timed once.
    if (!Fit.StartRefused) TakeCropFileOnItsDays(CropFile, CropFileFull);
}

void AddConflict(GrowingPeriodFit& Fit, std::string Text) {
    if (!Text.empty()) Fit.Conflicts.push_back(std::move(Text));
}

// How a fit takes a start it cannot make.
enum class StartRefused {
    // The crop stays on the day the change was measured from, and the fit says so.
    KeepsTheReference,
    // The whole fit is refused, as a start the user typed applies whole or not at all.
    RefusesTheFit,
};

// A fit of the growing period made as one transition. What refuses its steps (a file that cannot be read)
// is the fit's Unreadable; a start the loader's check of the days refuses at the end is its StartRefused.
// Refused, nothing of the fit stays and it tells only the refusal, not the conflicts of a season that was
// not taken.
GrowingPeriodFit FitAsTransition(const std::function<void(GrowingPeriodFit&)>& Steps,
                                 StartRefused Refused = StartRefused::KeepsTheReference) {
    GrowingPeriodFit fit;
    bool stepsTaken = false;
    const EnvironmentResult refused = Transition(
        TemperaturesInForce(),
        [&] {
            Steps(fit);
            stepsTaken = true;
            if (Refused == StartRefused::RefusesTheFit) RaiseIfRefused(fit.StartRefused);
        },
        TransitionEnd::PlacesTheDays);
    if (!refused) return fit;
    GrowingPeriodFit only;
    if (stepsTaken)
        only.StartRefused = fit.StartRefused ? fit.StartRefused : refused;
    else
        only.Unreadable = refused;
    return only;
}

// StartCropOnTypedDay's steps.
void StartCropOnTypedDaySteps(GrowingPeriodFit& Fit, int DayOfMonth, int Month, int Year) {
    // The year of simulation is the crop's first day's again, not the one a dropped calendar's window was
    // placed in (the year before, for a window from December).
    if (FileInUse(CalendarFile)) {
        SetCalendarToNone();
        SettleYearOfSimulation();
        Year = Simulation.OnsetYear;
    }
    const int Day = DateToDayNumber(DayOfMonth, Month, Year);
    rep_Crop& c = Crop;
    const bool perennial = c.CropKind == CropKindForage;
    const int reference = c.FirstCropDay;
    Simulation.CropDay1Selected = reference;
    c.FirstCropDay = Day;
    // A year of no date holds the season too: a start after its end would leave a meadow one day.
    if (perennial && Simulation.CultivationYear == 1)
        AddConflict(Fit, CheckPerennialOnsetAgainstEnd(reference));
    Fit.StartRefused = StartCropOrKeepReference(reference, c.LastCropDay);
    if (!Fit.StartRefused && perennial) {
        GrowingPeriodFit season;
        season.Conflicts = std::move(Fit.Conflicts);
        FitGrowingPeriodSteps(season);
        Fit = std::move(season);
    }
    Simulation.CropDay1Selected = 0;
}

void FitToClimateSteps(GrowingPeriodFit& Fit) {
    SettleYearOfSimulation();
    Simulation.CropDay1Selected = Crop.FirstCropDay;
    FitGrowingPeriodSteps(Fit);
    Simulation.CropDay1Selected = 0;
}

} // namespace

GrowingPeriodFit FitGrowingPeriod() {
    return FitAsTransition(FitGrowingPeriodSteps);
}

GrowingPeriodFit StartCropInYear(int Day, int Year) {
    return FitAsTransition(
        [Day, Year](GrowingPeriodFit& fit) {
            const int reference = Crop.FirstCropDay;
            Simulation.OnsetYear = Year;
            Simulation.CropDay1Selected = reference;
            Crop.FirstCropDay = Day;
            FitGrowingPeriodSteps(fit);
            // The fit of a perennial crop times its stages on the season it found before the start is
            // tried: a start refused there would leave that timing on the day the crop keeps.
            if (!fit.StartRefused) fit.StartRefused = StartCropOrKeepReference(reference, Crop.LastCropDay);
            Simulation.CropDay1Selected = 0;
        },
        StartRefused::RefusesTheFit);
}

GrowingPeriodFit StartCropOnTypedDay(int DayOfMonth, int Month, int Year) {
    return FitAsTransition(
        [=](GrowingPeriodFit& fit) { StartCropOnTypedDaySteps(fit, DayOfMonth, Month, Year); },
        StartRefused::RefusesTheFit);
}

GrowingPeriodFit ChangeCultivationYear(int Year) {
    return FitAsTransition(
        [Year](GrowingPeriodFit& fit) {
            const bool wasFirst = Simulation.CultivationYear == 1;
            Simulation.CultivationYear = Year;
            // Within the later years the crop regrows alike: only a move into or out of the first year
            // changes how it starts, and so its growing period.
            if (wasFirst != (Year == 1)) {
                AdjustCropToCultivationYear(Year, Crop);
                Simulation.CropDay1Selected = Crop.FirstCropDay;
                if (Year == 1) AddConflict(fit, CheckPerennialCalendarAgainstEnd(Simulation.OnsetYear));
                FitGrowingPeriodSteps(fit);
                Simulation.CropDay1Selected = 0;
            }
            AdjustCropToCultivationYear(Year, Crop);
        },
        StartRefused::RefusesTheFit);
}

EnvironmentResult DropCalendarForTypedStart() {
    if (!FileInUse(CalendarFile)) return std::nullopt;
    return Transition(CalendarFileFull, [] {
        SetCalendarToNone();
        SettleYearOfSimulation();
    });
}

GrowingPeriodFit FitGrowingPeriodToChosenCrop() {
    return FitAsTransition([](GrowingPeriodFit& fit) {
        Simulation.CropDay1Selected = Crop.FirstCropDay;
        // The calendar's window, or the crop's first day, is held against the end of the season in a year
        // of no date too: an onset after that end gives no season there either.
        if (Crop.CropKind == CropKindForage && FileInUse(CalendarFile)) {
            AddConflict(fit, CheckPerennialCalendarAgainstEnd(Simulation.OnsetYear));
        } else if (Crop.CropKind == CropKindForage) {
            int first, last;
            GetPerennialPeriodDays(Simulation.OnsetYear, PerennialPeriod, first, last);
            Simulation.CropDay1Selected = first;
            AddConflict(fit, CheckPerennialOnsetAgainstEnd(first));
        }
        FitGrowingPeriodSteps(fit);
        Simulation.CropDay1Selected = 0;
    });
}

GrowingPeriodFit FitGrowingPeriodToCalendar(int ReferenceDay) {
    return FitAsTransition([ReferenceDay](GrowingPeriodFit& fit) {
        // A calendar removed leaves no window to place: the year is the crop's days', as the loader gives
        // it, not the one the window was placed in (the year before, for a window from December).
        if (!FileInUse(CalendarFile)) SettleYearOfSimulation();
        Simulation.CropDay1Selected = ReferenceDay;
        if (Crop.CropKind == CropKindForage && Simulation.CultivationYear == 1)
            AddConflict(fit, CheckPerennialCalendarAgainstEnd(Simulation.OnsetYear));
        FitGrowingPeriodSteps(fit);
        Simulation.CropDay1Selected = 0;
    });
}

GrowingPeriodFit FitGrowingPeriodToClimate() {
    return FitAsTransition(FitToClimateSteps);
}

GrowingPeriodFit FitGrowingPeriodToClimateWhole() {
    return FitAsTransition(FitToClimateSteps, StartRefused::RefusesTheFit);
}

const EnvironmentResult& RefusalOfFit(const GrowingPeriodFit& Fit) {
    return Fit.Unreadable ? Fit.Unreadable : Fit.StartRefused;
}
