#include "project_files/RunCalendar.h"

#include "core/CalendarReader.h"
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/FieldLimits.h"
#include "core/InitialConditions.h"
#include "core/OnsetProcessing.h"
#include "core/RunDays.h"
#include "core/TempProcessing.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

bool NoYear() {
    return WithoutYears(ClimRecord);
}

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

int YearOf(int DayNr) {
    return YearOfDayNr(DayNr);
}

// The last year the windows let a run's date take: successive runs on a climate without years stop there.
constexpr int LastRunYear = 2099;

// A period worked out in 1901 whose end lies before its first day ends in the next year.
RunPeriod WithEndAfterStart(RunPeriod p) {
    if (p.LastDay < p.FirstDay) p.LastDay = MovedByYears(p.LastDay, 1);
    return p;
}

void DayMonthOf(int DayNr, int& Day, int& Month) {
    int y = 0;
    DayNumberToDate(DayNr, Day, Month, y);
}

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

// Why run Index (from 0), moved to be sown on Sown with run 1's year, cannot be: its own climate Climate does
// not hold its season. Names the run and the climate file.
std::string RunNotHeldByItsClimate(size_t Index, int Sown, const RunClimate& Climate) {
    const auto date = [](int DayNr) { return rt::Trim(DayNumberToText(DayNr)); };
    const std::string run = std::to_string(Index + 1), file = rt::ExtractFileName(Climate.FileFull);
    const std::string days = date(Climate.FirstDay) + " - " + date(Climate.LastDay);
    if (Language == 1)
        return "La simulation " + run + " se déplacerait avec l'année de la simulation 1 (semis le " +
               date(Sown) + "), mais son climat " + file + " ne contient pas sa saison (" + days +
               ").\rChoisissez une autre année de culture, ou un climat qui contient la saison de chaque "
               "simulation.";
    return "Run " + run + " would move with run 1's year (sown on " + date(Sown) + "), but its climate " +
           file + " does not hold its season (" + days +
           ").\rChoose another crop year, or a climate that holds the season of every run.";
}

} // namespace

int YearOfDayNr(int DayNr) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(DayNr, d, m, y);
    return y;
}

int MovedByYears(int DayNr, int Years) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(DayNr, d, m, y);
    return DateToDayNumber(d, m, y + Years);
}

RunPeriod EndAfterStart(RunPeriod Period) {
    return WithEndAfterStart(Period);
}

RunPeriod PeriodAsShown(RunPeriod Period) {
    // The grid writes no year for 1901 and reads an end without a year before the first day as the next
    // year's. A period worked out in 1901 whose onset was found after the end of that year starts in 1902:
    // its end before its first day lies in 1903, as for every period worked out without years.
    const int lastYear = YearOfDayNr(Period.LastDay);
    const bool onsetAfterTheYear =
        lastYear == YearNotLinked + 1 && YearOfDayNr(Period.FirstDay) == YearNotLinked + 1;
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

bool ClimateWithoutYears() {
    return FileInUse(ClimFile) && NoYear();
}

bool ClimateWithYears() {
    return FileInUse(ClimFile) && !NoYear();
}

bool DatedClimateRecord() {
    return !NoYear();
}

DayRange RunClimateDays(RunPeriod Crop) {
    return RunClimateDays(Crop, ClimateInUse());
}

DayRange RunClimateDays(RunPeriod Crop, const RunClimate& Climate) {
    Crop = WithEndAfterStart(Crop);
    if (!Climate.InUse) return {std::min(Crop.FirstDay, 1) - MaxDayNumber, MaxDayNumber};
    if (!Climate.WithoutYears) return {Climate.FirstDay, Climate.LastDay};
    const int year = YearOf(Crop.FirstDay);
    const int first = DateToDayNumber(1, 1, year), last = DateToDayNumber(31, 12, year);
    // A crop that crosses the end of its year (a winter crop) may be followed after maturity as on a station,
    // for no longer than a year besides its cycle.
    if (Crop.LastDay > last) return {first, first + 365 + (Crop.LastDay - Crop.FirstDay)};
    return {first, last};
}

RunClimate ClimateInUse() {
    RunClimate c;
    c.InUse = FileInUse(ClimFile);
    c.FileFull = c.InUse ? rt::Trim(ClimFileFull) : std::string(NoFileName);
    c.WithoutYears = c.InUse && NoYear();
    c.DataSet = FileInUse(ClimDataSetName);
    c.StartYear = ClimRecord.PeriodStartYear;
    c.FirstDay = ClimRecord.PeriodStartDayNumber;
    c.LastDay = ClimRecord.PeriodEndDayNumber;
    return c;
}

bool DatedClimate(const RunClimate& Climate) {
    return Climate.InUse && !Climate.WithoutYears;
}

bool WithinDatedClimate(const RunPeriod& Crop, const RunClimate& Climate) {
    return !DatedClimate(Climate) || (Crop.FirstDay >= Climate.FirstDay && Crop.LastDay <= Climate.LastDay);
}

bool WithinDatedClimate(const RunDayNumbers& Run, const RunClimate& Climate) {
    return WithinDatedClimate(RunPeriod{Run.FirstCropDay, Run.LastCropDay, Run.YearNr}, Climate);
}

bool SameClimateFile(const std::string& A, const std::string& B) {
    const std::string a = rt::Trim(A), b = rt::Trim(B);
    const bool inUseA = FileInUse(rt::ExtractFileName(a)), inUseB = FileInUse(rt::ExtractFileName(b));
    return inUseA == inUseB && (!inUseA || a == b);
}

OnRunClimate::OnRunClimate(const std::string& ClimateFileFull) {
    const std::string inUse = FileInUse(ClimFile) ? ClimFileFull : std::string(NoFileName);
    if (SameClimateFile(ClimateFileFull, inUse)) return;
    kept_.emplace();
    const std::string full = rt::Trim(ClimateFileFull), name = rt::ExtractFileName(full);
    ClimFile = FileInUse(name) ? name : std::string(NoFileName);
    ClimFileFull = FileInUse(name) ? full : std::string(NoFileName);
    try {
        LoadProjectClimate();
    } catch (...) {
        kept_->Restore();
        throw;
    }
}

OnRunClimate::~OnRunClimate() {
    if (kept_) kept_->Restore();
}

RunClimate ClimateOfRun(const std::string& ClimateFileFull) {
    const OnRunClimate on(ClimateFileFull);
    return ClimateInUse();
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
            if (!climate && last <= day1) last += 365;
        } else {
            ComputeCropEndDay(s.Crop, day1, ok, last);
        }
        if (!ok || (!noYear && last > climLast)) {
            result.Complete = false;
            break;
        }
        // On a climate with years the end of growth lies in the year the crop's calendar gives: a first day
        // after it is no season, and the loader would take its days as a one-day cycle.
        if (forage && climate && !noYear) {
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
    // As the crop windows do: a stand needs three weeks of growth before its end.
    if (Season.LastDay - Season.FirstDay + 1 > 20) return {};
    const std::string from = rt::Trim(DayNumberToText(Season.FirstDay));
    const std::string to = rt::Trim(DayNumberToText(Season.LastDay));
    if (Language == 1)
        return "La culture fourragère ne peut pas commencer le " + from + " : sa croissance finit le " + to +
               " dans cette année de culture, et une saison demande au moins 21 jours. Choisissez un début "
               "plus tôt, ou déplacez la fin de croissance dans le calendrier de la culture.";
    return "The forage crop cannot start on " + from + ": its growth ends on " + to +
           " in that year of cultivation, and a season needs at least 21 days. Choose an earlier start, or "
           "move the end of growth in the crop's calendar.";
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

namespace {

// The end of the run before as a run linked to it on a climate without years counts it. That climate's
// weather is every year's: an end more than a year before the run's sowing (a run before laid in another
// year, as a typical year chosen for a station's rotation lays run 1 in 1901) is taken on its day and month
// in the last year before the sowing, so that the linked run starts the day after it, as it would on the
// station, never a year or more before its crop.
int LinkedEndWithoutYears(int LastDay, int Sowing) {
    if (LastDay + 1 >= Sowing - 365) return LastDay;
    const int years = YearOfDayNr(Sowing) - YearOfDayNr(LastDay);
    const int end = MovedByYears(LastDay, years);
    return end < Sowing ? end : MovedByYears(LastDay, years - 1);
}

} // namespace

std::vector<RunPeriod> ComputeSimulationPeriods(const std::vector<RunPeriod>& Growing,
                                                const SimulationChoices& c, int ProjectType) {
    std::vector<RunPeriod> sim;
    const bool climate = FileInUse(ClimFile), noYear = climate && NoYear();
    for (size_t i = 0; i < Growing.size(); ++i) {
        const RunPeriod& g = Growing[i];
        RunPeriod p = g;
        if (i == 0) {
            if (c.Run1StartOnDate) p.FirstDay = c.FirstSimDay;
            if (ProjectType == ProjectTypeSingleRun && c.Run1EndOnDate) p.LastDay = c.LastSimDay;
        } else if (climate && c.Next != NextRunStart::Growth) {
            const int next = Growing[i - 1].LastDay + 1;
            if (c.Next == NextRunStart::Link) {
                p.FirstDay = next;
                // On a climate without years a run holds a year before its sowing at most: after a gap of
                // more than a year (a stand sown anew) the link counts the run before's end by its day and
                // month, as for runs of their own.
                if (noYear) p.FirstDay = LinkedEndWithoutYears(Growing[i - 1].LastDay, g.FirstDay) + 1;
            } else {
                // The date lies after the run before and, on a climate without years, in the year before the
                // sowing at the earliest.
                const int before =
                    noYear ? std::max(sim[i - 1].LastDay, g.FirstDay - 366) : sim[i - 1].LastDay;
                int start = DateToDayNumber(c.NextDay, c.NextMonth, YearOf(before));
                if (start < std::max(next, before + 1))
                    start = DateToDayNumber(c.NextDay, c.NextMonth, YearOf(before) + 1);
                p.FirstDay = std::min(start, g.FirstDay);
            }
        }
        sim.push_back(p);
    }
    return sim;
}

int StartAfter(const RunPeriod& Before, const RunPeriod& Growing, const SimulationChoices& c) {
    const int after = Before.LastDay + 1;
    int first = Growing.FirstDay;
    if (c.Next == NextRunStart::Link) {
        first = after;
    } else if (c.Next == NextRunStart::Date) {
        first = DateToDayNumber(c.NextDay, c.NextMonth, YearOf(Before.LastDay));
        if (first < after) first = DateToDayNumber(c.NextDay, c.NextMonth, YearOf(Before.LastDay) + 1);
    }
    return std::min(first, Growing.FirstDay);
}

std::optional<RunPeriod> PatternOfHeldRuns(const std::vector<HeldRun>& Held, const RunPeriod& Growing,
                                           const RunClimate& Climate) {
    if (Held.size() < 2) return std::nullopt;
    const auto dayMonth = [](int DayNr) {
        int d = 0, m = 0;
        DayMonthOf(DayNr, d, m);
        return std::array<int, 2>{d, m};
    };
    const RunDayNumbers& first = Held.front().Days;
    bool sameDays = true, sameDates = true;
    for (size_t i = 1; i < Held.size(); ++i) {
        const RunDayNumbers& r = Held[i].Days;
        sameDays = sameDays && r.FirstCropDay - r.FirstSimDay == first.FirstCropDay - first.FirstSimDay &&
                   r.LastSimDay - r.LastCropDay == first.LastSimDay - first.LastCropDay;
        const int year = YearOf(r.FirstCropDay), firstYear = YearOf(first.FirstCropDay);
        sameDates = sameDates && dayMonth(r.FirstSimDay) == dayMonth(first.FirstSimDay) &&
                    dayMonth(r.LastSimDay) == dayMonth(first.LastSimDay) &&
                    YearOf(r.FirstSimDay) - year == YearOf(first.FirstSimDay) - firstYear &&
                    YearOf(r.LastSimDay) - year == YearOf(first.LastSimDay) - firstYear;
    }
    RunPeriod p = Growing;
    if (sameDays) {
        p.FirstDay = Growing.FirstDay - (first.FirstCropDay - first.FirstSimDay);
        p.LastDay = Growing.LastDay + (first.LastSimDay - first.LastCropDay);
    } else if (sameDates) {
        const int years = YearOf(Growing.FirstDay) - YearOf(first.FirstCropDay);
        p.FirstDay = MovedByYears(first.FirstSimDay, years);
        p.LastDay = MovedByYears(first.LastSimDay, years);
    } else {
        return std::nullopt;
    }
    if (Climate.InUse && !Climate.WithoutYears) {
        p.FirstDay = std::max(p.FirstDay, Climate.FirstDay);
        p.LastDay = std::min(p.LastDay, Climate.LastDay);
    }
    p.FirstDay = std::min(p.FirstDay, Growing.FirstDay);
    p.LastDay = std::max(p.LastDay, Growing.LastDay);
    return p;
}

void KeepOwnSimulationPeriods(const std::vector<HeldRun>& Held, const std::vector<RunPeriod>& Growing,
                              std::vector<RunPeriod>& Sim) {
    const size_t held = std::min({Sim.size(), Growing.size(), Held.size()});
    for (size_t i = 0; i < held; ++i) {
        const RunDayNumbers& own = Held[i].Days;
        DayRange days = RunClimateDays(Growing[i], Held[i].Climate);
        // A typical year's weather is every year's: a run whose crop stays where it was keeps the days its
        // simulation had, those after the crop's year (a fallow into the next winter) too.
        if (Held[i].Climate.WithoutYears && Growing[i].FirstDay == own.FirstCropDay &&
            Growing[i].LastDay == own.LastCropDay) {
            days.First = std::min(days.First, own.FirstSimDay);
            days.Last = std::max(days.Last, own.LastSimDay);
        }
        int first = std::max(Growing[i].FirstDay - (own.FirstCropDay - own.FirstSimDay), days.First);
        int last = std::min(Growing[i].LastDay + (own.LastSimDay - own.LastCropDay), days.Last);
        // A start or end set apart from the crop (a whole year, a date before sowing) that still holds the
        // moved crop stays on its date: it is the date the period page shows, and a run linked to it stays
        // where it was. A start at sowing or an end at maturity follows the crop.
        if (own.FirstSimDay < own.FirstCropDay && own.FirstSimDay <= Growing[i].FirstDay &&
            own.FirstSimDay >= days.First)
            first = own.FirstSimDay;
        if (own.LastSimDay > own.LastCropDay && own.LastSimDay >= Growing[i].LastDay &&
            own.LastSimDay <= days.Last)
            last = own.LastSimDay;
        // A crop moved into another year (a crop year typed) takes the season with it: its start and end
        // keep their day and month in the crop's new year, as run 1's dates on the period page do, where
        // that keeps them nearer the time the user gave before and after the crop than their old dates.
        const int years = YearOf(Growing[i].FirstDay) - YearOf(own.FirstCropDay);
        // Moved by whole years a date's distance from the crop changes by a day where a 29 February comes
        // in or drops out (a season from 1 January, a cycle across February): that day leaves it its date.
        const auto nearer = [](int Moved, int Kept, int Wanted) {
            return std::abs(Moved - Wanted) <= std::max(std::abs(Kept - Wanted), 1);
        };
        if (years != 0 && own.FirstSimDay < own.FirstCropDay) {
            const int moved = MovedByYears(own.FirstSimDay, years);
            if (moved <= Growing[i].FirstDay && moved >= days.First &&
                nearer(Growing[i].FirstDay - moved, Growing[i].FirstDay - first,
                       own.FirstCropDay - own.FirstSimDay))
                first = moved;
        }
        if (years != 0 && own.LastSimDay > own.LastCropDay) {
            const int moved = MovedByYears(own.LastSimDay, years);
            if (moved >= Growing[i].LastDay && moved <= days.Last &&
                nearer(moved - Growing[i].LastDay, last - Growing[i].LastDay,
                       own.LastSimDay - own.LastCropDay))
                last = moved;
        }
        Sim[i].FirstDay = std::min(first, Growing[i].FirstDay);
        Sim[i].LastDay = std::max(last, Growing[i].LastDay);
    }
}

std::string NextStartNotTakenText(const std::vector<NextStartNotTaken>& Runs, NextRunStart Next) {
    if (Runs.empty()) return {};
    const bool fr = Language == 1;
    // Each date as its own climate gives it: a climate not linked to a year names no year.
    const auto date = [](int DayNr, const RunClimate& Climate) {
        int d = 0, m = 0, y = 0;
        DayNumberToDate(DayNr, d, m, y);
        std::string text = std::to_string(d) + " " + MonthName(m);
        if (Climate.InUse && !Climate.WithoutYears) text += " " + std::to_string(y);
        return text;
    };
    const auto file = [](const RunClimate& Climate) {
        return rt::ExtractFileName(rt::Trim(Climate.FileFull));
    };
    const bool link = Next == NextRunStart::Link;
    std::string text =
        link ? LangText("Linking the runs does not reach every run:",
                        "La liaison des simulations n'atteint pas toutes les simulations :")
             : LangText("The date chosen for the next runs does not reach every run:",
                        "La date choisie pour les simulations suivantes n'atteint pas toutes les "
                        "simulations :");
    for (const NextStartNotTaken& r : Runs) {
        const std::string run = std::to_string(r.Run + 1);
        const std::string before = std::to_string(r.Over ? *r.Over + 1 : r.Run);
        const std::string ends = date(r.RunBeforeEnds, r.ClimateBefore), start = date(r.Start, r.Climate);
        // What the run starts on instead, as the sentence's end.
        std::string stays;
        switch (r.How) {
        case NextStartNotTaken::Stays::Kept:
            stays = fr ? " et garde son début (" + start + ")." : ": it keeps its start (" + start + ").";
            break;
        case NextStartNotTaken::Stays::Linked:
            stays = fr ? " et reste liée à la fin de la simulation " + std::to_string(r.Run) +
                             " : elle commence le " + start + "."
                       : ": it stays linked to the end of run " + std::to_string(r.Run) + " and starts on " +
                             start + ".";
            break;
        case NextStartNotTaken::Stays::WithItsCrop:
            stays = fr ? " et commence avec sa culture (" + start + ")."
                       : ": it starts with its crop (" + start + ").";
            break;
        case NextStartNotTaken::Stays::ClimateStart:
            stays =
                fr ? " et reste liée à la simulation " + std::to_string(r.Run) +
                         ", qui finit maintenant avant le début des données de son climat : elle commence à "
                         "leur premier jour (" +
                         start + ")."
                   : ": it stays linked to run " + std::to_string(r.Run) +
                         ", which now ends before its climate's records begin, and starts on their first "
                         "day (" +
                         start + ").";
            break;
        case NextStartNotTaken::Stays::BeforeItsCrop:
            stays = fr ? " et garde son début avant sa culture, qui a bougé : elle commence le " + start + "."
                       : ": it keeps its start before its crop, which moved, and starts on " + start + ".";
            break;
        }
        text += "\r";
        if (link)
            text += fr ? "La simulation " + run + " (" + file(r.Climate) + ") est sur un autre climat que " +
                             "la simulation " + before + " (" + file(r.ClimateBefore) +
                             ") : elle ne peut pas commencer le jour après la fin de la simulation " +
                             before + " (" + ends + ")" + stays
                       : "Run " + run + " (" + file(r.Climate) + ") lies on another climate than run " +
                             before + " (" + file(r.ClimateBefore) +
                             "), so it cannot start the day after run " + before + " ends (" + ends + ")" +
                             stays;
        else if (r.Over)
            // An earlier run on the run's own climate ends after its crop starts: its days would be simulated
            // twice.
            text += fr ? "La culture de la simulation " + run + " (" + file(r.Climate) + ") commence le " +
                             date(r.CropStarts, r.Climate) + ", avant la fin de la simulation " + before +
                             " sur le même climat (" + ends +
                             ") : elle ne peut pas commencer après celle-ci sans en simuler les jours une "
                             "seconde fois" +
                             stays
                       : "The crop of run " + run + " (" + file(r.Climate) + ") starts on " +
                             date(r.CropStarts, r.Climate) + ", before run " + before +
                             " on the same climate ends (" + ends +
                             "), so it cannot start after that run without simulating its days twice" + stays;
        else if (r.Climate.WithoutYears)
            text += fr ? "La simulation " + run + " est sur un climat non lié à une année spécifique (" +
                             file(r.Climate) + ") dont les jours viennent avant la fin de la simulation " +
                             before + " (" + file(r.ClimateBefore) + ", " + ends +
                             ") : elle ne peut pas commencer après elle" + stays
                       : "Run " + run + " lies on a climate not linked to a specific year (" +
                             file(r.Climate) + ") whose days come before the end of run " + before + " (" +
                             file(r.ClimateBefore) + ", " + ends + "), so it cannot start after it" + stays;
        else
            text += fr ? "La culture de la simulation " + run + " (" + file(r.Climate) + ") commence le " +
                             date(r.CropStarts, r.Climate) + ", avant la fin de la simulation " + before +
                             " (" + file(r.ClimateBefore) + ", " + ends +
                             ") : elle ne peut pas commencer après elle" + stays
                       : "The crop of run " + run + " (" + file(r.Climate) + ") starts on " +
                             date(r.CropStarts, r.Climate) + ", before run " + before + " (" +
                             file(r.ClimateBefore) + ") ends (" + ends + "), so it cannot start after it" +
                             stays;
    }
    return text;
}

void ScopeSimulationChoices(const std::vector<HeldRun>& Held, const std::vector<RunPeriod>& Growing,
                            const SimulationChoices& c, const ChoicesMade& Made, const RunClimate& AddedOn,
                            std::vector<RunPeriod>& Sim, std::vector<NextStartNotTaken>* NotTaken) {
    std::vector<RunPeriod> own = Sim;
    KeepOwnSimulationPeriods(Held, Growing, own);
    const size_t held = std::min({Sim.size(), Growing.size(), Held.size()});
    const auto climateOf = [&](size_t r) -> const RunClimate& {
        return r < held ? Held[r].Climate : AddedOn;
    };
    // The run before I on I's own climate that ends last, as the choices lay it.
    const auto lastOnOwnClimate = [&](size_t I) {
        std::optional<size_t> last;
        for (size_t j = 0; j < I; ++j)
            if (SameClimateFile(climateOf(j).FileFull, climateOf(I).FileFull) &&
                (!last || Sim[j].LastDay > Sim[*last].LastDay))
                last = j;
        return last;
    };
    // Where the date for the next runs starts run I, whose run before lies on another climate and ends before
    // its crop starts: after the run before and on its own climate's days after every earlier run on that
    // climate (their days are never simulated twice), no more than a year before its sowing. nullopt where an
    // earlier run on its climate ends on or after the crop's first day: that run is *Over.
    const auto dateAfterRunsOnOwnClimate = [&](size_t I, std::optional<size_t>& Over) -> std::optional<int> {
        const RunClimate& climate = climateOf(I);
        const int sown = Growing[I].FirstDay;
        RunPeriod before = Sim[I - 1];
        before.LastDay = std::max(before.LastDay, sown - 366);
        if (!climate.WithoutYears)
            before.LastDay = std::max(before.LastDay, RunClimateDays(Growing[I], climate).First - 1);
        if (const std::optional<size_t> last = lastOnOwnClimate(I)) {
            if (Sim[*last].LastDay >= sown) {
                Over = last;
                return std::nullopt;
            }
            before.LastDay = std::max(before.LastDay, Sim[*last].LastDay);
        }
        return StartAfter(before, Growing[I], c);
    };
    const auto notTaken = [&](size_t I, std::optional<size_t> Over, NextStartNotTaken::Stays Stays) {
        const size_t b = Over ? *Over : I - 1;
        NotTaken->push_back({I, climateOf(I), climateOf(b), Sim[b].LastDay, Growing[I].FirstDay,
                             Sim[I].FirstDay, Stays, Over});
    };
    for (size_t i = 0; i < Sim.size() && i < Growing.size(); ++i) {
        RunPeriod& p = Sim[i];
        if (i == 0) {
            if (!Made.Run1Start) p.FirstDay = own[0].FirstDay;
            if (!Made.Run1End) p.LastDay = own[0].LastDay;
            continue;
        }
        const bool sameClimate = SameClimateFile(climateOf(i).FileFull, climateOf(i - 1).FileFull);
        // The choice for the next runs starts a run with its growing period whatever the climates, and on a
        // date whatever their climates (a rotation of two stations) where the run before ends before the run
        // is sown: after the run before and after every earlier run on the run's own climate. A run whose
        // crop lies before the end of the run before on another climate (a typical year's run after a
        // station's season) or before the end of an earlier run on its own climate does not start so, and is
        // named. Linking lays a run after the one before on one climate only (on another the soil water it
        // keeps would wait over the gap), and names the others.
        const bool afterRunBefore =
            c.Next == NextRunStart::Growth ||
            (c.Next == NextRunStart::Date && Sim[i - 1].LastDay < Growing[i].FirstDay);
        std::optional<size_t> over;
        std::optional<int> onDate;
        if (Made.NextStart && !sameClimate && c.Next == NextRunStart::Date && afterRunBefore)
            onDate = dateAfterRunsOnOwnClimate(i, over);
        const bool reached = Made.NextStart && (sameClimate || (afterRunBefore && !over));
        if (i < held) {
            p.LastDay = own[i].LastDay;
            const RunDayNumbers &days = Held[i].Days, &before = Held[i - 1].Days;
            const bool linked = days.FirstSimDay == before.LastSimDay + 1;
            NextStartNotTaken::Stays stays = NextStartNotTaken::Stays::Kept;
            if (reached && onDate) {
                p.FirstDay = *onDate;
            } else if (reached) {
                // After the run before, or from the first of the run's own days when that one ended before
                // them (on a typical year a run holds a year before its sowing at most, and a link counts
                // the run before's end by its day and month).
                const RunClimate& runClimate = Held[i].Climate;
                RunPeriod runBefore = Sim[i - 1];
                if (runClimate.WithoutYears && c.Next == NextRunStart::Link) {
                    runBefore.LastDay = LinkedEndWithoutYears(runBefore.LastDay, Growing[i].FirstDay);
                } else {
                    const int earliest = runClimate.WithoutYears
                                             ? Growing[i].FirstDay - 365
                                             : RunClimateDays(Growing[i], runClimate).First;
                    runBefore.LastDay = std::max(runBefore.LastDay, earliest - 1);
                }
                p.FirstDay = StartAfter(runBefore, Growing[i], c);
            } else if (linked && sameClimate) {
                // A run linked as it was written stays linked, by the rule a link chosen follows.
                const int before = Held[i].Climate.WithoutYears
                                       ? LinkedEndWithoutYears(Sim[i - 1].LastDay, Growing[i].FirstDay)
                                       : Sim[i - 1].LastDay;
                p.FirstDay = std::min(before + 1, Growing[i].FirstDay);
            } else if (linked) {
                // A run linked to the run before follows its end whatever its climate, within the days its
                // own holds: on a typical year the year before its sowing, as a link on it gives.
                const RunClimate& runClimate = Held[i].Climate;
                const int earliest = runClimate.WithoutYears ? Growing[i].FirstDay - 365
                                                             : RunClimateDays(Growing[i], runClimate).First;
                p.FirstDay = std::max(std::min(Sim[i - 1].LastDay + 1, Growing[i].FirstDay),
                                      std::min(earliest, Growing[i].FirstDay));
                // Neither: the run before now ends before the first day its own climate holds.
                stays = p.FirstDay == Sim[i - 1].LastDay + 1 ? NextStartNotTaken::Stays::Linked
                        : p.FirstDay == Growing[i].FirstDay  ? NextStartNotTaken::Stays::WithItsCrop
                                                             : NextStartNotTaken::Stays::ClimateStart;
            } else {
                p.FirstDay = own[i].FirstDay;
                // Its own start follows its crop where the crop moved (a crop year typed).
                if (p.FirstDay != days.FirstSimDay)
                    stays = p.FirstDay == Growing[i].FirstDay ? NextStartNotTaken::Stays::WithItsCrop
                                                              : NextStartNotTaken::Stays::BeforeItsCrop;
            }
            // The choice reaches every next run or says which it does not: a run that keeps a start other
            // than the one asked is named, and so is every run an earlier one on its climate stands over.
            if (NotTaken && Made.NextStart && !reached &&
                (over || p.FirstDay != StartAfter(Sim[i - 1], Growing[i], c)))
                notTaken(i, over, stays);
            continue;
        }
        // A run added after the runs held lies on its own climate: only the runs held on that climate give it
        // a pattern. It starts after the run before on the same climate; after one on another climate as a
        // run held does (a station run is never linked to the end of a typical year's run, nor the other way
        // round).
        std::vector<HeldRun> onClimate;
        for (size_t j = 0; j < held; ++j)
            if (SameClimateFile(Held[j].Climate.FileFull, AddedOn.FileFull)) onClimate.push_back(Held[j]);
        // Its days: those of a dated climate; on a typical year, no more than a year before its sowing.
        const int earliest = std::min(AddedOn.WithoutYears ? Growing[i].FirstDay - 365
                                                           : RunClimateDays(Growing[i], AddedOn).First,
                                      Growing[i].FirstDay);
        const bool afterOnClimate = sameClimate && Sim[i - 1].LastDay + 1 >= earliest;
        const std::optional<RunPeriod> pattern =
            Made.NextStart ? std::nullopt : PatternOfHeldRuns(onClimate, Growing[i], AddedOn);
        if (pattern) {
            p.FirstDay = pattern->FirstDay;
            p.LastDay = pattern->LastDay;
            if (afterOnClimate && p.FirstDay <= Sim[i - 1].LastDay)
                p.FirstDay = std::min(Sim[i - 1].LastDay + 1, Growing[i].FirstDay);
        } else {
            p.FirstDay = onDate           ? *onDate
                         : afterOnClimate ? StartAfter(Sim[i - 1], Growing[i], c)
                                          : Growing[i].FirstDay;
            p.LastDay = Growing[i].LastDay;
        }
        if (NotTaken && Made.NextStart && !reached &&
            (over || p.FirstDay != StartAfter(Sim[i - 1], Growing[i], c)))
            notTaken(i, over, NextStartNotTaken::Stays::WithItsCrop);
    }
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

std::vector<RunPeriod> OwnGrowingPeriods(const std::vector<OwnRun>& Runs, const OwnRunsChange& Change,
                                         std::string* Problem) {
    std::vector<RunPeriod> runs;
    if (Runs.empty()) return runs;
    const RunClimate run1Climate = ClimateInUse();
    const auto dated = [](const RunClimate& c) { return DatedClimate(c); };
    const auto inClimate = [](const RunPeriod& p, const RunClimate& c) { return WithinDatedClimate(p, c); };
    const bool exchanged = Change.Crop || Change.CalendarFileFull;
    // Run 1's onset window that its climate cannot search in the winter its sowing gives (the window would
    // start before the climate's first day) is searched a winter later: the runs that move with run 1 move
    // with it, as the runs of one climate laid again do, so that none is left in the winter of the run after.
    const OwnRun& first = Runs.front();
    const bool run1Derived = (Change.Crop || first.Crop) && (first.Derived || exchanged);
    const int pushed = dated(run1Climate) && run1Derived
                           ? OnsetWindowYearsPushedByClimate(
                                 Change.Run1Sowing,
                                 Change.CalendarFileFull ? *Change.CalendarFileFull : first.CalendarFileFull,
                                 first.Held.Days.YearNr)
                           : 0;
    const int shift =
        dated(run1Climate) ? YearOf(Change.Run1Sowing) - YearOf(first.Held.Days.FirstCropDay) + pushed : 0;
    // Run 1 as written may lie off the climate it is given (a station chosen after a typical year took it to
    // 1901): it is then placed anew where that climate first holds its onset, which is no crop year typed.
    // A run that lies on the climate it is given keeps its years; only a crop year typed from that place
    // moves it. A run its climate does not hold moves with run 1 all the way, so that a rotation stays whole.
    const std::string run1Calendar =
        Change.CalendarFileFull ? *Change.CalendarFileFull : first.CalendarFileFull;
    const int typedShift = [&] {
        if (!dated(run1Climate) || WithinDatedClimate(first.Held.Days, run1Climate)) return shift;
        int d = 0, m = 0;
        DayMonthOf(Change.Run1Sowing, d, m);
        const int placed = FirstOnsetDayOnClimate(d, m, run1Calendar, first.Held.Days.YearNr);
        return YearOf(Change.Run1Sowing) - YearOf(placed) + pushed;
    }();
    const size_t held = std::min(Runs.size(), static_cast<size_t>(std::max(Change.NrRuns, 0)));
    for (size_t i = 0; i < held; ++i) {
        const OwnRun& run = Runs[i];
        const RunDayNumbers& own = run.Held.Days;
        const RunClimate& climate = run.Held.Climate;
        const bool onRun1Climate = SameClimateFile(climate.FileFull, run1Climate.FileFull);
        const int runShift = dated(climate) && WithinDatedClimate(own, climate) ? typedShift : shift;
        // A rotation of stations moves whole with run 1's year, whichever station a run lies on.
        const bool moves = i > 0 && runShift != 0 && run.MovesWithRun1;
        if (!onRun1Climate && !exchanged && !moves) {
            runs.push_back({own.FirstCropDay, own.LastCropDay, own.YearNr});
            continue;
        }
        int sown = i == 0              ? Change.Run1Sowing
                   : run.MovesWithRun1 ? MovedByYears(own.FirstCropDay, runShift)
                                       : own.FirstCropDay;
        // Without years of the climate each run stays in the year the project gives it, run 1 in the year
        // typed.
        if (!dated(climate) && i > 0) sown = MovedByYears(sown, YearOf(own.FirstCropDay) - YearOf(sown));
        const std::optional<CropFileHeader> crop = Change.Crop ? Change.Crop : run.Crop;
        std::optional<RunPeriod> p;
        if (crop && (run.Derived || exchanged)) {
            OwnRunSettings s;
            s.Crop = *crop;
            s.CalendarFileFull = Change.CalendarFileFull ? *Change.CalendarFileFull : run.CalendarFileFull;
            s.SowingDay = sown;
            s.YearNr = own.YearNr;
            const OnRunClimate on(climate.FileFull);
            p = ComputeOwnGrowingPeriod(s, Problem);
        } else {
            // Days written apart from the crop's cycle keep their length.
            p = RunPeriod{sown, sown + own.LastCropDay - own.FirstCropDay, own.YearNr};
        }
        if (!p || !inClimate(*p, climate)) {
            // Runs that run 1's climate no longer holds are cut, as the question before saving says; a run
            // moved on a climate of its own that does not hold it would drop the runs after it unsaid.
            if (moves && !onRun1Climate && Problem && Problem->empty())
                *Problem = RunNotHeldByItsClimate(i, sown, climate);
            return runs;
        }
        runs.push_back(*p);
    }
    const int added = Change.NrRuns - static_cast<int>(held);
    if (added <= 0 || runs.empty()) return runs;

    GrowingSettings s = Change.Added;
    s.ProjectType = ProjectTypeSuccessiveYears;
    s.NrRuns = added;
    // A stand of the last run goes on in its next years; the runs asked are not cut by its lifetime.
    s.YearNrFirstRun = s.Crop.CropKind == CropKindForage && Change.StandGoesOn ? runs.back().YearNr + 1 : 1;
    s.Lifetime = std::max(s.Lifetime, s.YearNrFirstRun + added - 1);
    // The runs added follow the simulation period that ends last, its days after harvest included (a run
    // on a typical year may stand before station runs); without years of the climate they are laid in the
    // years after it all the same.
    const RunPeriod& lastRun = runs.back();
    int lastDay = WithEndAfterStart(lastRun).LastDay;
    for (size_t i = 0; i < runs.size(); ++i) {
        const RunDayNumbers& own = Runs[i].Held.Days;
        lastDay = std::max(lastDay, runs[i].LastDay + std::max(0, own.LastSimDay - own.LastCropDay));
    }
    s.Year = YearOf(lastDay);
    const OnRunClimate on(Change.AddedOn.FileFull);
    GrowingPeriods more = ComputeGrowingPeriods(s);
    if (!more.Runs.empty() && more.Runs.front().FirstDay <= lastDay) {
        ++s.Year;
        more = ComputeGrowingPeriods(s);
    }
    if (Problem && !more.Problem.empty()) *Problem = more.Problem;
    runs.insert(runs.end(), more.Runs.begin(), more.Runs.end());
    return runs;
}

std::string RunOrderProblem(const std::vector<ComposedRunPeriods>& Runs,
                            const std::vector<bool>& SharesSeason,
                            const std::vector<bool>& OtherClimateThanRunBefore,
                            const std::vector<std::string>& ClimateNames) {
    const bool fr = Language == 1;
    // A typical year's dates are shown without a year; once a run lies in a later year every date is named
    // with its year, or two runs of different years would seem to overlap.
    const bool withYears =
        ClimateWithoutYears() && std::any_of(Runs.begin(), Runs.end(), [](const auto& r) {
            return !WithoutYears(YearOf(r.FirstSimDay)) || !WithoutYears(YearOf(r.LastSimDay));
        });
    const auto date = [withYears](int DayNr) {
        const std::string text = rt::Trim(DayNumberToText(DayNr));
        return withYears ? text + " " + rt::IntToStr(YearOf(DayNr)) : text;
    };
    for (size_t i = 0; i < Runs.size(); ++i) {
        const ComposedRunPeriods& r = Runs[i];
        const std::string run = rt::IntToStr(static_cast<long long>(i + 1));
        if (r.FirstSimDay > r.LastSimDay || r.FirstCropDay > r.LastCropDay) {
            const bool sim = r.FirstSimDay > r.LastSimDay;
            const std::string from = date(sim ? r.FirstSimDay : r.FirstCropDay);
            const std::string to = date(sim ? r.LastSimDay : r.LastCropDay);
            return fr ? "La période " + std::string(sim ? "de simulation" : "de croissance") +
                            " de l'exécution " + run + " finit (" + to + ") avant son début (" + from +
                            ").\rDonnez-lui une fin après son début."
                      : "The " + std::string(sim ? "simulation" : "growing") + " period of run " + run +
                            " ends (" + to + ") before it starts (" + from +
                            ").\rGive it an end after its start.";
        }
        const bool shares = i < SharesSeason.size() && SharesSeason[i];
        if (i > 0 && r.FirstSimDay <= Runs[i - 1].LastSimDay && !shares) {
            const std::string before = rt::IntToStr(static_cast<long long>(i));
            const std::string start = date(r.FirstSimDay), end = date(Runs[i - 1].LastSimDay);
            // Linking the runs is the one choice that cannot overlap: each starts the day after the last. It
            // cannot part growing periods that overlap, nor link runs on two climates: then only an earlier
            // season of the run before does.
            const bool cropsOverlap = r.FirstCropDay <= Runs[i - 1].LastCropDay;
            const bool otherClimate = i < OtherClimateThanRunBefore.size() && OtherClimateThanRunBefore[i];
            if (cropsOverlap || otherClimate) {
                // The climates named, where the caller knows their files.
                const auto named = [&ClimateNames](size_t Run) {
                    return Run < ClimateNames.size() ? " (" + ClimateNames[Run] + ")" : std::string();
                };
                const std::string why =
                    cropsOverlap ? (fr ? "Leurs périodes de croissance se chevauchent (l'exécution " +
                                             before + " croît jusqu'au " + date(Runs[i - 1].LastCropDay) + ")"
                                       : "Their growing periods overlap (run " + before + " grows until " +
                                             date(Runs[i - 1].LastCropDay) + ")")
                                 : (fr ? "L'exécution " + run + " est sur un autre climat" + named(i) +
                                             " que l'exécution " + before + named(i - 1) +
                                             ", les lier ne s'applique pas"
                                       : "Run " + run + " lies on another climate" + named(i) + " than run " +
                                             before + named(i - 1) + ", so linking them does not apply");
                return fr ? "La simulation de l'exécution " + run + " commence (" + start +
                                ") avant la fin de l'exécution " + before + " (" + end + ").\r" + why +
                                " : donnez à l'exécution " + before +
                                " une année de culture ou un jour de semis antérieur, pour que sa saison "
                                "finisse avant le " +
                                start + "."
                          : "The simulation of run " + run + " starts (" + start +
                                ") before the end of run " + before + " (" + end + ").\r" + why +
                                ": give run " + before +
                                " an earlier crop year or sowing day, so that its season ends before " +
                                start + ".";
            }
            return fr ? "La simulation de l'exécution " + run + " commence (" + start +
                            ") avant la fin de l'exécution " + before + " (" + end +
                            ").\rChoisissez \"Lier les simulations\" pour les simulations suivantes, "
                            "chacune commence alors le jour après la fin de la précédente, ou faites finir "
                            "l'exécution " +
                            before + " avant le " + start + "."
                      : "The simulation of run " + run + " starts (" + start + ") before the end of run " +
                            before + " (" + end +
                            ").\rChoose \"Link simulation runs\" for the next runs, so that each starts "
                            "the day after the run before ends, or end run " +
                            before + " before " + start + ".";
        }
    }
    return {};
}

void LoadProjectClimate() {
    const bool fr = Language == 1;
    if (FileInUse(ClimFile)) {
        LoadClimateFile(ClimFileFull, ClimDescription, TemperatureFile, EToFile, RainFile, CO2File);
    } else {
        ClimDescription = fr ? "Spécifiez les données climatiques lors de l'exécution de Selvanor"
                             : "Specify climatic data when Running Selvanor";
        TemperatureFile = EToFile = RainFile = NoFileName;
        CO2File = "MaunaLoa.CO2";
    }
    struct Series {
        std::string& Name;
        std::string& Full;
        std::string& Description;
        rep_clim& Record;
        std::string None;
    };
    const std::string tmin = rt::Trim(rt::FormatReal(ProgramSettings.DefaultTmin, 8, 1));
    const std::string tmax = rt::Trim(rt::FormatReal(ProgramSettings.DefaultTmax, 8, 1));
    for (const Series& s :
         {Series{TemperatureFile, TemperatureFileFull, TemperatureDescription, TemperatureRecord,
                 fr ? "Données de température par défaut: Tmin = " + tmin + " et Tmax = " + tmax + " °C"
                    : "Default temperature data: Tmin = " + tmin + " and Tmax = " + tmax + " °C"},
          Series{EToFile, EToFileFull, EToDescription, EToRecord,
                 fr ? "Spécifiez ETo lors de l'exécution de Selvanor"
                    : "Specify ETo data when Running Selvanor"},
          Series{RainFile, RainFileFull, RainDescription, RainRecord,
                 fr ? "Précisez les précipitations lors de l'exécution de Selvanor"
                    : "Specify Rain data when Running Selvanor"}}) {
        if (FileInUse(s.Name)) {
            s.Full = DataPath + s.Name;
            LoadClimateHeader(s.Full, s.Description, s.Record);
            CompleteClimRecord(s.Record);
        } else {
            s.Full = NoFileName;
            s.Record.RecordCount = 0;
            s.Record.PeriodStartText = s.Record.PeriodEndText = LangText("any date", "toute date");
            s.Record.PeriodStartYear = 1901;
            s.Description = s.None;
        }
    }
    CO2FileFull = (CO2File == "MaunaLoa.CO2" ? SimulPath : DataPath) + CO2File;
    LoadCO2Description(CO2FileFull, CO2Description);
    CombineClimateRecords();
}

// ---- The runs of a project under revision as the exchange window opens them ----

StandLifetime LifetimeOfRuns(const std::vector<RunDayNumbers>& Runs) {
    StandLifetime s;
    if (Runs.empty()) return s;
    s.Lifetime = std::max(1, Runs.front().YearNr);
    for (size_t r = 1; r < Runs.size() && !s.Restart; ++r) {
        if (Runs[r].YearNr > s.Lifetime)
            s.Lifetime = Runs[r].YearNr;
        else if (Runs[r].YearNr < s.Lifetime)
            s.Restart = true;
    }
    return s;
}

RunsAtOpening ReadRunsAtOpening(const std::vector<HeldRunFiles>& Files,
                                const std::vector<RunDayNumbers>& Days, bool OnOwnClimates, bool Forage,
                                const std::function<std::vector<RunPeriod>(int& Asked)>& Composed) {
    RunsAtOpening a;
    const size_t runs = Days.size();
    if (runs < 2 || Files.size() < runs) return a;
    for (size_t i = 0; i < runs; ++i) {
        const HeldRunFiles& f = Files[i];
        const RunDayNumbers& own = Days[i];
        std::optional<CropFileHeader> header;
        bool derived = false;
        // A crop or calendar that cannot be read leaves the run's days as they are; loading the run, or
        // working the periods out when asked, says why.
        try {
            if (FileInUse(f.CropFile)) {
                CropFileHeader h;
                ReadCropFileHeader(f.CropFileFull, h);
                header = h;
                const OnRunClimate on(f.ClimateFileFull);
                const std::optional<RunPeriod> p =
                    ComputeOwnGrowingPeriod({h, f.CalendarFileFull, own.FirstCropDay, own.YearNr});
                derived = p && p->FirstDay == own.FirstCropDay && p->LastDay == own.LastCropDay;
            }
        } catch (const rt::InOutError&) {
            derived = false;
        }
        a.Crops.push_back(header);
        a.Derived.push_back(derived);
        if (f.CropFileFull != Files[0].CropFileFull || f.CalendarFileFull != Files[0].CalendarFileFull)
            a.Differ = true;
    }
    // Runs on climates of their own are worked out each on its own, never laid over run 1's years.
    if (a.Differ || OnOwnClimates) {
        a.Differ = true;
        return a;
    }
    int asked = 0;
    std::vector<RunPeriod> composed;
    try {
        composed = Composed(asked);
    } catch (const rt::InOutError&) {
        return a; // one crop and one calendar that cannot be read: the runs are worked out as one project
    }
    if (composed.size() < runs) {
        a.Differ = true;
        return a;
    }
    for (size_t i = 0; i < runs && !a.Differ; ++i) {
        const RunPeriod& p = composed[i];
        const RunDayNumbers& own = Days[i];
        a.Differ = p.FirstDay != own.FirstCropDay || p.LastDay != own.LastCropDay ||
                   (Forage && p.YearNr != own.YearNr);
    }
    return a;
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

int WindowFirstDayIn(const rep_Onset& Window, int Year) {
    int d = 0, m = 0;
    DayMonthOf(Window.WindowFirstDay, d, m);
    return DateWithinMonth(d, m, Year);
}

} // namespace

int OnsetWindowYearsPushedByClimate(int DayNr, const std::string& CalendarFileFull, int YearNr) {
    if (YearNr != 1 || !FileInUse(CalendarFileFull) || NoYear()) return 0;
    const rep_Onset window = OnsetWindowOrFixed(CalendarFileFull);
    if (!window.OnsetGenerated) return 0;
    const int year = OnsetWindowYear(DayNr, window);
    return SearchableOnsetWindowYear(window, year, ClimRecord.PeriodStartDayNumber) - year;
}

int OnsetWindowYearOfRun(int DayNr, const std::string& CalendarFileFull, int YearNr) {
    if (YearNr != 1 || !FileInUse(CalendarFileFull)) return YearOf(DayNr);
    const rep_Onset window = OnsetWindowOrFixed(CalendarFileFull);
    const int year = OnsetWindowYear(DayNr, window);
    // A window that would start before a dated climate's first day cannot be searched: the loader places it
    // in the next year, and so does every project window. Dated series without a climate file date it alike.
    if (window.OnsetGenerated && !NoYear())
        return SearchableOnsetWindowYear(window, year, ClimRecord.PeriodStartDayNumber);
    // 1901 is the first year a project's date takes.
    return std::max(year, 1901);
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
    // An onset before the window's first day in its year is found after the end of that year.
    const std::optional<rep_Onset> window = GeneratedWindow(CalendarFileFull, YearNr);
    return window && day < WindowFirstDayIn(*window, year) ? DateWithinMonth(Day, Month, year + 1) : day;
}

std::string RunLeftOutByClimate(const std::vector<RunDayNumbers>& Held, int NrRuns, const RunClimate& Chosen,
                                const std::string& ClimateName) {
    if (!Chosen.InUse || Chosen.WithoutYears || !Chosen.DataSet) return {};
    const auto within = [&Chosen](const RunDayNumbers& r) {
        return r.FirstCropDay >= Chosen.FirstDay && r.LastCropDay <= Chosen.LastDay;
    };
    const size_t runs = std::min(Held.size(), static_cast<size_t>(std::max(NrRuns, 0)));
    for (size_t i = 1; i < runs; ++i) {
        if (within(Held[i])) continue;
        if (std::none_of(Held.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                         Held.begin() + static_cast<std::ptrdiff_t>(runs), within))
            return {};
        const RunDayNumbers& r = Held[i];
        const auto date = [](int DayNr) { return rt::Trim(DayNumberToText(DayNr)); };
        const std::string run = std::to_string(i + 1);
        return Language == 1
                   ? "Le climat " + ClimateName +
                         " ne peut pas être pris pour toutes les simulations : la période de "
                         "croissance de la simulation " +
                         run + " (" + date(r.FirstCropDay) + " - " + date(r.LastCropDay) +
                         ") est en dehors de ses données (" + date(Chosen.FirstDay) + " - " +
                         date(Chosen.LastDay) +
                         "), alors que des simulations suivantes s'y trouvent.\rRien n'a été modifié."
                   : "The climate " + ClimateName +
                         " cannot be taken for every run: the growing period of run " + run + " (" +
                         date(r.FirstCropDay) + " - " + date(r.LastCropDay) + ") lies outside its data (" +
                         date(Chosen.FirstDay) + " - " + date(Chosen.LastDay) +
                         "), while later runs lie within them.\rNothing was changed.";
    }
    return {};
}

namespace {

// Why run Index (from 0), in the season of the run before, cannot start on what that run leaves.
std::string SharedSeasonNotKept(const std::vector<RunDayNumbers>& Runs, size_t Index) {
    const auto date = [](int DayNr) {
        std::string text = rt::Trim(DayNumberToText(DayNr));
        const int year = YearOfDayNr(DayNr);
        // A typical year's date names no year: a run of a later year is named with its own.
        if (!WithoutYears(year) && text.find(std::to_string(year)) == std::string::npos)
            text += " " + std::to_string(year);
        return text;
    };
    const std::string run = std::to_string(Index + 1), before = std::to_string(Index);
    const std::string start = date(Runs[Index].FirstSimDay), end = date(Runs[Index - 1].LastSimDay);
    if (Language == 1)
        return "La simulation " + run + " partage la saison de la simulation " + before +
               " : elle commence le " + start + ", avant la fin de la simulation " + before + " (" + end +
               "). Elle ne peut donc ni garder les conditions finales de la simulation " + before +
               " (GARDER) ni lui être liée.\rPour une étude d'une saison, choisissez \"REMETTRE les "
               "conditions initiales de la première simulation\" et \"Liées à la période de croissance\" ; "
               "sinon donnez à chaque simulation une saison après celle de la précédente. Rien n'a été "
               "enregistré.";
    return "Run " + run + " shares the season of run " + before + ": it starts on " + start +
           ", before run " + before + " ends (" + end +
           "), so it can neither keep the final conditions of run " + before +
           " (KEEP) nor be linked to it.\rFor a study of one season choose \"RESET to specified "
           "Initial conditions of first run\" and \"Linked to growing period\"; else give each run a season "
           "after the one of the run before. Nothing was saved.";
}

} // namespace

std::string HeldRunsOrderProblem(const std::vector<RunDayNumbers>& Runs,
                                 const std::vector<RunDayNumbers>& AtOpening,
                                 const std::vector<std::string>& Climates, bool StartOnRunBefore) {
    std::vector<ComposedRunPeriods> order;
    std::vector<bool> sharesSeason, otherClimate;
    std::vector<std::string> names;
    const auto climateOf = [&Climates](size_t i) {
        return Climates.empty() ? std::string(NoFileName) : Climates[std::min(i, Climates.size() - 1)];
    };
    // A run shares the season of the run before where their simulations have days in common on one climate
    // (on another a run's days are its own climate's, and do not compare; on a typical year a run of an
    // earlier year comes after the run before as the same days of every year do).
    const auto sharesDays = [&Runs](size_t i) {
        return Runs[i].FirstSimDay <= Runs[i - 1].LastSimDay && Runs[i].LastSimDay >= Runs[i - 1].FirstSimDay;
    };
    if (StartOnRunBefore)
        for (size_t i = 1; i < Runs.size(); ++i)
            if (sharesDays(i) && SameClimateFile(climateOf(i), climateOf(i - 1)))
                return SharedSeasonNotKept(Runs, i);
    for (size_t i = 0; i < Runs.size(); ++i) {
        const RunDayNumbers& d = Runs[i];
        order.push_back({d.FirstSimDay, d.LastSimDay, d.FirstCropDay, d.LastCropDay});
        sharesSeason.push_back(i > 0 && i < AtOpening.size() &&
                               AtOpening[i].FirstSimDay <= AtOpening[i - 1].LastSimDay);
        otherClimate.push_back(i > 0 && !SameClimateFile(climateOf(i), climateOf(i - 1)));
        names.push_back(rt::ExtractFileName(rt::Trim(climateOf(i))));
    }
    return RunOrderProblem(order, sharesSeason, otherClimate, names);
}
