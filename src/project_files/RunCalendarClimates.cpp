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

std::vector<RunPeriod> OwnGrowingPeriods(const std::vector<OwnRun>& Runs, const OwnRunsChange& Change,
                                         std::string* Problem) {
    std::vector<RunPeriod> runs;
    if (Runs.empty()) return runs;
    const RunClimate run1Climate = ClimateInUse();
    const auto inClimate = [](const RunPeriod& p, const RunClimate& c) { return WithinDatedClimate(p, c); };
    const bool exchanged = Change.Crop || Change.CalendarFileFull;
    // Run 1's onset window that its climate cannot search in the winter its sowing gives (the window would
    // start before the climate's first day) is searched a winter later: the runs that move with run 1 move
    // with it, as the runs of one climate laid again do, so that none is left in the winter of the run after.
    const OwnRun& first = Runs.front();
    const bool run1Derived = (Change.Crop || first.Crop) && (first.Derived || exchanged);
    const int pushed = DatedClimate(run1Climate) && run1Derived
                           ? OnsetWindowYearsPushedByClimate(
                                 Change.Run1Sowing,
                                 Change.CalendarFileFull ? *Change.CalendarFileFull : first.CalendarFileFull,
                                 first.Held.Days.YearNr)
                           : 0;
    const int shift = DatedClimate(run1Climate)
                          ? YearOf(Change.Run1Sowing) - YearOf(first.Held.Days.FirstCropDay) + pushed
                          : 0;
    // Run 1 as written may lie off the climate it is given (a station chosen after a typical year took it to
    // 1901): it is then placed anew where that climate first holds its onset, which is no crop year typed.
    // A run that lies on the climate it is given keeps its years; only a crop year typed from that place
    // moves it. A run its climate does not hold moves with run 1 all the way, so that a rotation stays whole.
    const std::string run1Calendar =
        Change.CalendarFileFull ? *Change.CalendarFileFull : first.CalendarFileFull;
    const int typedShift = [&] {
        if (!DatedClimate(run1Climate) || WithinDatedClimate(first.Held.Days, run1Climate)) return shift;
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
        const int runShift = DatedClimate(climate) && WithinDatedClimate(own, climate) ? typedShift : shift;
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
        if (!DatedClimate(climate) && i > 0)
            sown = MovedByYears(sown, YearOf(own.FirstCropDay) - YearOf(sown));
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
