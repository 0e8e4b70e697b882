// The growing periods of the runs, worked out on a dated climate in its years, and on a climate without
// years in 1901 and laid in each run's own year; the year an onset window is placed in.
#include "project_files/RunCalendar.h"

#include "project_files/RunCalendarRules.h"

#include "core/CalendarReader.h"
#include "core/ClimateFile.h"
#include "core/FieldLimits.h"
#include "core/InitialConditions.h"
#include "core/OnsetProcessing.h"
#include "core/TempProcessing.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using namespace runcalendar;

namespace {

// The onset searches report through the shared onset window and perennial calendar; the composer only
// asks questions, so both are put back whatever happens.
class KeepSearchState {
public:
    KeepSearchState() : onset_(Onset), perennial_(PerennialPeriod) {}
    ~KeepSearchState() {
        Onset = onset_;
        PerennialPeriod = perennial_;
    }
    KeepSearchState(const KeepSearchState&) = delete;
    KeepSearchState& operator=(const KeepSearchState&) = delete;

private:
    rep_Onset onset_;
    rep_PerennialPeriod perennial_;
};

// A period worked out with its onset window in 1901 (its first day in 1902 for an onset found after
// 31 December, its end before its first day when it crosses the end of the year) laid with that window in
// Year: moved by whole years, its days as many (a period across the end of a leap year's February ends a
// day earlier).
RunPeriod LaidFrom1901(RunPeriod Period, int Year) {
    const int years = Year - 1901;
    if (years == 0) return Period;
    const int length = WithEndAfterStart(Period).LastDay - Period.FirstDay;
    Period.FirstDay = MovedByYears(Period.FirstDay, years);
    Period.LastDay = Period.FirstDay + length;
    return Period;
}

// The onset settings of a calendar file in any year: its window when it generates the onset.
rep_Onset OnsetWindowOf(const std::string& CalendarFileFull) {
    if (!FileInUse(CalendarFileFull)) return CalendarOnsetSettings(nullptr, 1901);
    const rep_CalendarFileContents file = ReadCalendarFile(CalendarFileFull);
    return CalendarOnsetSettings(&file, 1901);
}

// Day 1 of a run of a calendar file in Year: its fixed onset, or the day its criterion finds in its
// window (the window's last day when the criterion is not met). WindowStart is the first day searched.
// On a dated climate a window that would start before the climate's first day cannot be searched: it is
// searched in the next year, as the loader places it.
int CalendarOnset(const std::string& CalendarFileFull, int Year, const CropFileHeader& Crop,
                  int& WindowStart) {
    int day = -9;
    std::string message, dayText;
    DetermineOnsetDay(CalendarFileFull, Year, day, message, dayText, Crop.Tbase, Crop.Tupper);
    if (Onset.OnsetGenerated && !NoYear()) {
        const int searchable = SearchableOnsetWindowYear(Onset, Year, ClimRecord.PeriodStartDayNumber);
        if (searchable != Year)
            DetermineOnsetDay(CalendarFileFull, searchable, day, message, dayText, Crop.Tbase, Crop.Tupper);
    }
    WindowStart = Onset.OnsetGenerated ? Onset.WindowFirstDay : day;
    return day;
}

} // namespace

void ComputeCropEndDay(const CropFileHeader& Crop, int Day1, bool& Ok, int& LastDay) {
    if (Crop.CycleInGDD) {
        const double available = GDDRemainingInData(Day1, Crop.Tbase, Crop.Tupper,
                                                    ProgramSettings.DefaultTmin, ProgramSettings.DefaultTmax);
        if (Crop.CycleLength > available) {
            Ok = false;
            return;
        }
        LastDay = Day1 - 1 +
                  DaysToAccumulateGDD(Crop.CycleLength, Day1, Crop.Tbase, Crop.Tupper,
                                      ProgramSettings.DefaultTmin, ProgramSettings.DefaultTmax);
    } else {
        LastDay = Day1 + Crop.CycleLength - 1;
    }
    if (NoYear() && LastDay > 365) LastDay -= 365;
}

GrowingPeriods ComputeGrowingPeriods(const GrowingSettings& s) {
    KeepSearchState keep;
    GrowingPeriods result;
    const bool climate = FileInUse(ClimFile);
    const int climLast = ClimRecord.PeriodEndDayNumber;
    const bool withCalendar = FileInUse(s.CalendarFileFull);
    const bool forage = s.Crop.CropKind == CropKindForage;
    int nrRuns = std::max(s.NrRuns, 1);
    if (forage) {
        if (!climate)
            nrRuns = 1;
        else if (s.ProjectType == ProjectTypeSuccessiveYears && !s.RestartLifetime)
            // The years left of the stand's lifetime are the most; fewer, as asked, stand.
            nrRuns = std::min(nrRuns, std::max(s.Lifetime - s.YearNrFirstRun + 1, 1));
        PerennialPeriod = s.Crop.Calendar;
    }

    // On a climate without years every run is worked out in 1901, the one year of its weather, and laid
    // in its own year.
    const bool noYear = NoYear();
    int year = s.Year;
    int yearNr = s.YearNrFirstRun - 1;
    for (int r = 1; r <= nrRuns; ++r) {
        if (noYear && year > LastRunYear) {
            result.Complete = false;
            break;
        }
        const int calcYear = noYear ? 1901 : year;
        int day1 = -9, windowStart = -9;
        if (forage) {
            if (++yearNr > s.Lifetime) yearNr = 1;
            std::string message, dayText;
            if (yearNr != 1) {
                windowStart =
                    DateToDayNumber(PerennialPeriod.RestartDay, PerennialPeriod.RestartMonth, calcYear);
                if (!noYear && windowStart > climLast) {
                    result.Complete = false;
                    break;
                }
                DetermineRestartDay(calcYear, day1, message, dayText, s.Crop.Tbase, s.Crop.Tupper);
            } else if (withCalendar) {
                day1 = CalendarOnset(s.CalendarFileFull, calcYear, s.Crop, windowStart);
            } else {
                day1 = DateToDayNumber(s.OnsetDay, s.OnsetMonth, calcYear);
            }
        } else if (withCalendar) {
            day1 = CalendarOnset(s.CalendarFileFull, calcYear, s.Crop, windowStart);
        } else {
            day1 = DateToDayNumber(s.OnsetDay, s.OnsetMonth, calcYear);
        }
        if (!noYear && (day1 > climLast || windowStart > climLast)) {
            result.Complete = false;
            break;
        }

        int last = -9;
        bool ok = true;
        if (forage) {
            std::string message, dayText;
            DetermineEndPeriodDay(calcYear, last, message, dayText, s.Crop.Tbase, s.Crop.Tupper);
        } else {
            ComputeCropEndDay(s.Crop, day1, ok, last);
        }
        if (!ok || (!noYear && last > climLast)) {
            result.Complete = false;
            break;
        }
        // The end of growth lies in the year the crop's calendar gives, on any climate: a first day after it
        // is no season, and the loader would take its days as a one-day cycle.
        if (forage) {
            result.Problem = ForageSeasonProblem({day1, last, yearNr});
            if (!result.Problem.empty()) {
                result.Complete = false;
                break;
            }
        }
        const RunPeriod worked{day1, last, forage ? yearNr : 1};
        const RunPeriod placed = noYear ? LaidFrom1901(worked, year) : worked;
        last = WithEndAfterStart(placed).LastDay;
        // Laid in a late year, a season across the year end would pass the last day a project holds.
        if (last > static_cast<int>(limits::LastProjectDay)) {
            result.Complete = false;
            break;
        }
        result.Runs.push_back(placed);

        if (forage) {
            // The stand restarts every year: the next run is the first restart after this season's end
            // (an end in the next year, February for a cycle from March, leaves that year's restart).
            ++year;
            while (DateToDayNumber(PerennialPeriod.RestartDay, PerennialPeriod.RestartMonth, year) <= last)
                ++year;
            continue;
        }
        // The next run starts on the first onset on or after the end of this growing period.
        int d = 0, m = 0;
        DayMonthOf(withCalendar ? windowStart : day1, d, m);
        year = YearOf(last);
        if (DateToDayNumber(d, m, year) < last) ++year;
    }
    return result;
}

std::string ForageSeasonProblem(const RunPeriod& Season) {
    return ::ForageSeasonProblem(Season.FirstDay, Season.LastDay);
}

std::optional<RunPeriod> ComputeOwnGrowingPeriod(const OwnRunSettings& Run, std::string* Problem) {
    GrowingSettings s;
    s.ProjectType = ProjectTypeSuccessiveYears;
    s.NrRuns = 1;
    s.Crop = Run.Crop;
    s.CalendarFileFull = Run.CalendarFileFull;
    // A stand in a later year restarts as its own calendar says, whatever the lifetime of other stands.
    s.YearNrFirstRun = std::max(Run.YearNr, 1);
    s.Lifetime = s.YearNrFirstRun;
    // The run's onset window lies in the year that reaches its sowing day, the year before for a window
    // from December that found its onset in January.
    const int year = OnsetWindowYearOfRun(Run.SowingDay, Run.CalendarFileFull, s.YearNrFirstRun);
    s.Year = FileInUse(ClimFile) ? year : 1901;
    DayMonthOf(Run.SowingDay, s.OnsetDay, s.OnsetMonth);
    const GrowingPeriods g = ComputeGrowingPeriods(s);
    if (Problem && !g.Problem.empty()) *Problem = g.Problem;
    if (g.Runs.empty()) return std::nullopt;
    // Worked out in 1901 without a climate, the period of a run of another year lies in that year, as the
    // project gives it.
    return FileInUse(ClimFile) ? g.Runs.front() : LaidFrom1901(g.Runs.front(), year);
}

RunPeriod PeriodInYear(RunPeriod Period, int Year) {
    const int years = Year - YearOf(Period.FirstDay);
    if (!WithoutYears(YearOf(Period.FirstDay)) || years == 0) return Period;
    // The crop keeps its days: a period across the end of a leap year's February ends a day earlier.
    const int length = WithEndAfterStart(Period).LastDay - Period.FirstDay;
    Period.FirstDay = MovedByYears(Period.FirstDay, years);
    Period.LastDay = Period.FirstDay + length;
    return Period;
}

std::vector<RunPeriod> ComposedGrowingPeriods(GrowingSettings Settings, int& Asked, std::string* Problem) {
    if (Settings.ProjectType == ProjectTypeSingleRun)
        Settings.NrRuns = 1;
    else if (Settings.Crop.CropKind == CropKindForage && FileInUse(ClimFile) && !Settings.RestartLifetime)
        Settings.NrRuns = std::max(Settings.Lifetime - Settings.YearNrFirstRun + 1, 1);
    Asked = Settings.NrRuns;
    GrowingPeriods g = ComputeGrowingPeriods(Settings);
    if (Problem) *Problem = g.Problem;
    return std::move(g.Runs);
}

// ---------------------------------------------------------------------------------------------- Window runs

namespace {

// The onset settings of a calendar in any year; a fixed onset for a calendar that cannot be read.
rep_Onset OnsetWindowOrFixed(const std::string& CalendarFileFull) {
    try {
        return OnsetWindowOf(CalendarFileFull);
    } catch (const rt::InOutError&) {
        return OnsetWindowOf(NoFileName);
    }
}

} // namespace

int OnsetWindowYearsPushedByClimate(int DayNr, const std::string& CalendarFileFull, int YearNr) {
    if (YearNr != 1 || !FileInUse(CalendarFileFull) || NoYear()) return 0;
    const rep_Onset window = OnsetWindowOrFixed(CalendarFileFull);
    if (!window.OnsetGenerated) return 0;
    return OnsetWindowYearOfDay(DayNr, window) - OnsetWindowYear(DayNr, window);
}

int OnsetWindowYearOfRun(int DayNr, const std::string& CalendarFileFull, int YearNr) {
    if (YearNr != 1 || !FileInUse(CalendarFileFull)) return YearOf(DayNr);
    const rep_Onset window = OnsetWindowOrFixed(CalendarFileFull);
    // Without climate data a run keeps its own year (1901 is the first a project's date takes), which the
    // loader then takes into the one year of the weather.
    if (!ClimateDataInUse()) return std::max(OnsetWindowYear(DayNr, window), 1901);
    // The loader's year of the window: a window that would start before a dated climate's first day cannot
    // be searched and lies in the next year. Dated series without a climate file date it alike.
    return OnsetWindowYearOfDay(DayNr, window);
}

namespace {

// The onset window a calendar generates the onset of run 1 in; none (a fixed onset) otherwise.
std::optional<rep_Onset> GeneratedWindow(const std::string& CalendarFileFull, int YearNr) {
    if (YearNr != 1 || !FileInUse(CalendarFileFull)) return std::nullopt;
    const rep_Onset window = OnsetWindowOrFixed(CalendarFileFull);
    return window.OnsetGenerated ? std::optional(window) : std::nullopt;
}

} // namespace

int FirstOnsetWindowYearOnClimate(int Day, int Month, const std::string& CalendarFileFull, int YearNr) {
    // Dated series without a climate file date the runs as a climate does.
    if (!FileInUse(ClimFile) && NoYear()) return 1901;
    // A climate without years holds any year from 1901 on.
    const int firstYear = NoYear() ? 1901 : ClimRecord.PeriodStartYear;
    const int firstDay = NoYear() ? DateToDayNumber(1, 1, 1901) : ClimRecord.PeriodStartDayNumber;
    if (const std::optional<rep_Onset> window = GeneratedWindow(CalendarFileFull, YearNr))
        return SearchableOnsetWindowYear(*window, firstYear, firstDay);
    return DateWithinMonth(Day, Month, firstYear) < firstDay ? firstYear + 1 : firstYear;
}

int FirstOnsetDayOnClimate(int Day, int Month, const std::string& CalendarFileFull, int YearNr) {
    const int year = FirstOnsetWindowYearOnClimate(Day, Month, CalendarFileFull, YearNr);
    const int day = DateWithinMonth(Day, Month, year);
    // An onset before the window's first day in its year is found after the end of that year, as the loader
    // lays it.
    const std::optional<rep_Onset> window = GeneratedWindow(CalendarFileFull, YearNr);
    return window ? OnsetLaidInWindowYear(day, *window, year) : day;
}
