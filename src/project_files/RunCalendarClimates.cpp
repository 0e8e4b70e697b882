// Each run on its own climate: the climate in use and the one a run names, whether a climate is dated and
// holds a run, the runs held as they were opened, and each run's growing period worked out on its own
// climate (a run that lies on the climate it is given keeps its years).
#include "project_files/RunCalendar.h"

#include "project_files/RunCalendarRules.h"

#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/KeptSeason.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace runcalendar;

namespace {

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

// The questions on the climate file in use are those on any run's climate.
bool ClimateWithoutYears() {
    const RunClimate inUse = ClimateInUse();
    return inUse.InUse && inUse.WithoutYears;
}

bool ClimateWithYears() {
    return DatedClimate(ClimateInUse());
}

bool DatedClimateRecord() {
    return ClimateLinkedToYear();
}

DayRange RunClimateDays(RunPeriod Crop) {
    return RunClimateDays(Crop, ClimateInUse());
}

DayRange RunClimateDays(RunPeriod Crop, const RunClimate& Climate) {
    Crop = WithEndAfterStart(Crop);
    if (DatedClimate(Climate)) return {Climate.FirstDay, Climate.LastDay};
    if (!Climate.InUse) return {std::min(Crop.FirstDay, 1) - MaxDayNumber, MaxDayNumber};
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
    return DatedClimateData(Climate.DataSet, Climate.StartYear);
}

bool WithinDatedClimate(const RunPeriod& Crop, const RunClimate& Climate) {
    return !DatedClimate(Climate) || (Crop.FirstDay >= Climate.FirstDay && Crop.LastDay <= Climate.LastDay);
}

bool WithinDatedClimate(const RunDayNumbers& Run, const RunClimate& Climate) {
    return WithinDatedClimate(RunPeriod{Run.FirstCropDay, Run.LastCropDay, Run.YearNr}, Climate);
}

bool SameClimateFile(const std::string& A, const std::string& B) {
    return OneClimateFile(A, B);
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

namespace {

// The years of its onset window that run 1's climate cannot search in the winter its sowing gives (the window
// would start before the climate's first day): the runs that move with run 1 move a winter later with it, as
// the runs of one climate laid again do, so that none is left in the winter of the run after.
int Run1OnsetYearsPushed(const OwnRun& First, const OwnRunsChange& Change, const RunClimate& Run1Climate) {
    const bool exchanged = Change.Crop || Change.CalendarFileFull;
    const bool derived = (Change.Crop || First.Crop) && (First.Derived || exchanged);
    if (!DatedClimate(Run1Climate) || !derived) return 0;
    return OnsetWindowYearsPushedByClimate(
        Change.Run1Sowing, Change.CalendarFileFull ? *Change.CalendarFileFull : First.CalendarFileFull,
        First.Held.Days.YearNr);
}

// How far run 1 moved on a dated climate: from where it was written (the years a run its climate does not
// hold moves with it, so that a rotation stays whole), and from where it lies on the climate it is given
// (the crop year typed, which alone moves a run that lies on that climate). Run 1 written off that climate
// (a station chosen after a typical year took it to 1901) lies where the climate first holds its onset.
struct Run1Moves {
    int Years = 0;
    int YearsTyped = 0;
};
Run1Moves Run1Moved(const OwnRun& First, const OwnRunsChange& Change, const RunClimate& Run1Climate) {
    // On a typical year the crop year typed moves run 1 from the year it lies in, and the runs that move
    // with it by as many years, as on a station: a study of one season stays one season.
    if (!DatedClimate(Run1Climate)) {
        if (!Run1Climate.InUse || !Run1Climate.WithoutYears) return {};
        const int years = YearOf(Change.Run1Sowing) - YearOf(First.Held.Days.FirstCropDay);
        return {years, years};
    }
    const int pushed = Run1OnsetYearsPushed(First, Change, Run1Climate);
    Run1Moves m;
    m.Years = YearOf(Change.Run1Sowing) - YearOf(First.Held.Days.FirstCropDay) + pushed;
    m.YearsTyped = m.Years;
    if (!WithinDatedClimate(First.Held.Days, Run1Climate)) {
        int d = 0, m1 = 0;
        DayMonthOf(Change.Run1Sowing, d, m1);
        const std::string calendar =
            Change.CalendarFileFull ? *Change.CalendarFileFull : First.CalendarFileFull;
        const int placed = FirstOnsetDayOnClimate(d, m1, calendar, First.Held.Days.YearNr);
        m.YearsTyped = YearOf(Change.Run1Sowing) - YearOf(placed) + pushed;
    }
    return m;
}

// Where held run Index (from 0) is sown before its climate is asked whether it holds it: run 1 on the sowing
// shown, a run that moves with run 1 by the years it moved (Years), another on its own day; on a typical
// year it moves as on a station; without a climate each run stays in the year the project gives it.
int SownWhereItLies(size_t Index, const OwnRun& Run, const OwnRunsChange& Change, int Years) {
    const RunDayNumbers& own = Run.Held.Days;
    if (Index == 0) return Change.Run1Sowing;
    const int sown = Run.MovesWithRun1 ? MovedByYears(own.FirstCropDay, Years) : own.FirstCropDay;
    if (DatedClimate(Run.Held.Climate) || Run.Held.Climate.WithoutYears) return sown;
    return MovedByYears(sown, YearOf(own.FirstCropDay) - YearOf(sown));
}

// The growing period of a held run sown on Sown on its climate: from its crop and calendar where its days
// were theirs (or a crop or calendar is chosen for every run), else its written days' length from Sown.
std::optional<RunPeriod> HeldRunSownOn(const OwnRun& Run, const OwnRunsChange& Change, int Sown,
                                       std::string* Problem) {
    const RunDayNumbers& own = Run.Held.Days;
    const bool exchanged = Change.Crop || Change.CalendarFileFull;
    const std::optional<CropFileHeader> crop = Change.Crop ? Change.Crop : Run.Crop;
    if (!crop || !(Run.Derived || exchanged))
        return RunPeriod{Sown, Sown + own.LastCropDay - own.FirstCropDay, own.YearNr};
    OwnRunSettings s;
    s.Crop = *crop;
    s.CalendarFileFull = Change.CalendarFileFull ? *Change.CalendarFileFull : Run.CalendarFileFull;
    s.SowingDay = Sown;
    s.YearNr = own.YearNr;
    const OnRunClimate on(Run.Held.Climate.FileFull);
    return ComputeOwnGrowingPeriod(s, Problem);
}

// Where a held run goes on a dated climate that does not hold it where it would lie: its season (the day
// and month of Sown) in the first year the climate holds it whole with its simulation starting on or after
// From, the days it was written with before sowing (Lead) included. None when the climate holds no such
// season.
std::optional<RunPeriod> PlacedOnClimate(const OwnRun& Run, const OwnRunsChange& Change, int Sown, int From,
                                         int Lead) {
    const RunClimate& climate = Run.Held.Climate;
    int d = 0, m = 0;
    DayMonthOf(Sown, d, m);
    // A typical year holds its season in every year: the first after From, or the next.
    const bool dated = DatedClimate(climate);
    const int firstYear = YearOf(dated ? std::max(From, climate.FirstDay) : From);
    const int lastYear = dated ? YearOf(climate.LastDay) : std::min(firstYear + 1, 2099);
    for (int year = firstYear; year <= lastYear; ++year) {
        const int sown = DateWithinMonth(d, m, year);
        if (sown - Lead < From) continue;
        std::string cannotGrow;
        const std::optional<RunPeriod> p = HeldRunSownOn(Run, Change, sown, &cannotGrow);
        if (p && cannotGrow.empty() && p->FirstDay - Lead >= From && WithinDatedClimate(*p, climate))
            return p;
    }
    return std::nullopt;
}

// The first day a held run's simulation may take after the run before (Before, as now worked out): after
// its end and the days it was written with after harvest; in its season's year where the run shared it.
int FirstDayAfterRunBefore(const OwnRun& Run, const OwnRun& RunBefore, const RunPeriod& Before) {
    if (Run.SharesSeasonOfRunBefore) return DateToDayNumber(1, 1, YearOf(Before.FirstDay));
    const RunDayNumbers& written = RunBefore.Held.Days;
    return WithEndAfterStart(Before).LastDay + std::max(0, written.LastSimDay - written.LastCropDay) + 1;
}

// The runs added after the held ones, as the composer lays them on their climate, following the simulation
// period that ends last, its days after harvest included (a run on a typical year may stand before station
// runs); without years of the climate they are laid in the years after it all the same.
std::vector<RunPeriod> RunsAdded(const std::vector<OwnRun>& Runs, const OwnRunsChange& Change,
                                 const std::vector<RunPeriod>& Held, int Added, std::string* Problem) {
    GrowingSettings s = Change.Added;
    s.ProjectType = ProjectTypeSuccessiveYears;
    s.NrRuns = Added;
    // A stand of the last run goes on in its next years; the runs asked are not cut by its lifetime.
    s.YearNrFirstRun = s.Crop.CropKind == CropKindForage && Change.StandGoesOn ? Held.back().YearNr + 1 : 1;
    s.Lifetime = std::max(s.Lifetime, s.YearNrFirstRun + Added - 1);
    int lastDay = WithEndAfterStart(Held.back()).LastDay;
    for (size_t i = 0; i < Held.size(); ++i) {
        const RunDayNumbers& own = Runs[i].Held.Days;
        lastDay = std::max(lastDay, Held[i].LastDay + std::max(0, own.LastSimDay - own.LastCropDay));
    }
    s.Year = YearOf(lastDay);
    const OnRunClimate on(Change.AddedOn.FileFull);
    GrowingPeriods more = ComputeGrowingPeriods(s);
    if (!more.Runs.empty() && more.Runs.front().FirstDay <= lastDay) {
        ++s.Year;
        more = ComputeGrowingPeriods(s);
    }
    if (Problem && !more.Problem.empty()) *Problem = more.Problem;
    return more.Runs;
}

} // namespace

std::vector<RunPeriod> OwnGrowingPeriods(const std::vector<OwnRun>& Runs, const OwnRunsChange& Change,
                                         std::string* Problem, std::optional<RunNotHeld>* Cut) {
    std::vector<RunPeriod> runs;
    if (Cut) Cut->reset();
    if (Runs.empty()) return runs;
    const auto cut = [&](size_t Index, int Sown, const RunClimate& Climate) {
        if (Cut && !(Problem && !Problem->empty())) *Cut = RunNotHeld{Index, Sown, Climate};
        return runs;
    };
    const RunClimate run1Climate = ClimateInUse();
    const bool exchanged = Change.Crop || Change.CalendarFileFull;
    const Run1Moves moved = Run1Moved(Runs.front(), Change, run1Climate);
    // Run 1 is placed anew where it was written off the climate it is given; a run placed anew is followed
    // by the runs after it, never overlapped.
    bool placedBefore = DatedClimate(run1Climate) && !WithinDatedClimate(Runs.front().Held.Days, run1Climate);
    const size_t held = std::min(Runs.size(), static_cast<size_t>(std::max(Change.NrRuns, 0)));
    for (size_t i = 0; i < held; ++i) {
        const OwnRun& run = Runs[i];
        const RunDayNumbers& own = run.Held.Days;
        const RunClimate& climate = run.Held.Climate;
        const bool onRun1Climate = SameClimateFile(climate.FileFull, run1Climate.FileFull);
        const int years =
            DatedClimate(climate) && WithinDatedClimate(own, climate) ? moved.YearsTyped : moved.Years;
        // A rotation of stations moves whole with run 1's year, whichever station a run lies on.
        const bool moves = i > 0 && years != 0 && run.MovesWithRun1;
        if (!onRun1Climate && !exchanged && !moves) {
            runs.push_back({own.FirstCropDay, own.LastCropDay, own.YearNr});
            placedBefore = false;
            continue;
        }
        const int sown = SownWhereItLies(i, run, Change, years);
        std::optional<RunPeriod> p = HeldRunSownOn(run, Change, sown, Problem);
        if (Problem && !Problem->empty()) return runs;
        // On run 1's dated climate a run it does not hold where it would lie is placed where the climate
        // holds its season after the run before; so is a run that would lie on the days of a run placed anew
        // before it, unless it shared that run's season as written: the runs keep their order.
        // A typical year given to a run written on another climate (a run without one lies in 1901 on no
        // data) holds it where it lies unless it would lie before the run before: it is then placed after
        // it, as a station places it, so that the runs keep their order and a kept soil water its source.
        const bool typical = climate.InUse && climate.WithoutYears && run.OnNewClimate;
        const bool placeable = i > 0 && onRun1Climate && (DatedClimate(climate) || typical);
        const int lead = std::max(0, own.FirstCropDay - own.FirstSimDay);
        const int from = placeable ? FirstDayAfterRunBefore(run, Runs[i - 1], runs.back()) : 0;
        const bool off = !p || !WithinDatedClimate(*p, climate);
        const bool beforeRunBefore = typical && i > 0 && p && p->FirstDay < runs.back().FirstDay;
        const bool onRunBefore = placeable && (placedBefore || beforeRunBefore) && p &&
                                 !run.SharesSeasonOfRunBefore && p->FirstDay - lead < from;
        placedBefore = i == 0 && placedBefore;
        if (placeable && (off || onRunBefore)) {
            p = PlacedOnClimate(run, Change, sown, from, run.SharesSeasonOfRunBefore ? 0 : lead);
            placedBefore = true;
        } else if (off) {
            // A run moved on a climate of its own that does not hold it would drop the runs after it unsaid.
            if (moves && !onRun1Climate && Problem && Problem->empty())
                *Problem = RunNotHeldByItsClimate(i, sown, climate);
            return cut(i, sown, climate);
        }
        // The climate holds no season for it: it and the runs after it are cut, as the question before
        // saving says, naming it.
        if (!p) return cut(i, sown, climate);
        runs.push_back(*p);
    }
    const int added = Change.NrRuns - static_cast<int>(held);
    if (added <= 0 || runs.empty()) return runs;
    std::vector<RunPeriod> more = RunsAdded(Runs, Change, runs, added, Problem);
    const size_t first = runs.size() + more.size();
    runs.insert(runs.end(), more.begin(), more.end());
    if (static_cast<int>(more.size()) < added)
        return cut(first, DateWithinMonth(Change.Added.OnsetDay, Change.Added.OnsetMonth, 1901),
                   Change.AddedOn);
    return runs;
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
