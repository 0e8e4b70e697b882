#include "project_files/RunPeriods.h"

#include "project_files/RunCalendar.h"

#include "core/DayNumbers.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cctype>
#include <map>

std::string RunPeriods::Shown::CalendarShownFull() const {
    return FileInUse(CalendarFile) ? CalendarFileFull : std::string(NoFileName);
}

// ---------------------------------------------------------------------------------------------- Opening

std::vector<RunClimate> RunPeriods::ClimatesOfRuns(const std::vector<HeldRunFiles>& Files,
                                                   const std::string& ShownClimateFull) {
    std::vector<RunClimate> climates;
    std::map<std::string, RunClimate> read;
    for (const HeldRunFiles& f : Files) {
        const std::string climate =
            rt::Trim(f.ClimateFileFull.empty() ? ShownClimateFull : f.ClimateFileFull);
        auto it = read.find(climate);
        if (it == read.end()) {
            RunClimate c;
            try {
                c = ClimateOfRun(climate);
            } catch (const rt::InOutError&) {
                c = ClimateInUse();
                c.FileFull = climate;
            }
            it = read.emplace(climate, c).first;
        }
        climates.push_back(it->second);
    }
    return climates;
}

void RunPeriods::TakeClimates(std::vector<RunClimate> Climates, RunClimate ShownRunClimate) {
    runClimates_ = std::move(Climates);
    shownClimate_ = std::move(ShownRunClimate);
    onRun1Climate_ = false;
}

void RunPeriods::Open(const std::vector<RunDayNumbers>& Runs, std::vector<HeldRunFiles> Files,
                      const Opened& At) {
    opened_ = At;
    files_ = std::move(Files);
    runsAtOpening_ = Runs;
    runsDiffer_ = false;
    runCrops_.clear();
    runsDerivedAtOpening_.clear();
    growing_.clear();
    sim_.clear();
    nextNotTaken_.clear();
    for (const RunDayNumbers& d : Runs) {
        growing_.push_back({d.FirstCropDay, d.LastCropDay, d.YearNr});
        sim_.push_back({d.FirstSimDay, d.LastSimDay, d.YearNr});
    }
    chosen_ = {};
    runsCutToClimate_ = runsCutToLifetime_ = false;
    runLeftOut_.reset();
    runsAsked_ = 0;
    runsTyped_ = 0;
    cropChosen_ = calendarChosen_ = climateChosen_ = false;
}

// The runs differ when they name other crops or calendars, or hold days that the window's crop, calendar
// and onset would not give them: those the composer lays over successive years.
void RunPeriods::FindWhetherRunsDiffer(const Shown& S) {
    runsDiffer_ = false;
    runCrops_.clear();
    runsDerivedAtOpening_.clear();
    if (S.SingleRun) return;
    std::vector<HeldRunFiles> files = files_;
    for (size_t i = 0; i < files.size(); ++i)
        files[i].ClimateFileFull = i < runClimates_.size() ? runClimates_[i].FileFull : ClimFileFull;
    const RunsAtOpening opened = ReadRunsAtOpening(files, runsAtOpening_, RunsOnOwnClimates(),
                                                   S.Crop.CropKind == CropKindForage, [this, &S](int& asked) {
                                                       std::string problem;
                                                       return ComposedGrowingPeriods(S, asked, problem);
                                                   });
    runCrops_ = opened.Crops;
    runsDerivedAtOpening_ = opened.Derived;
    runsDiffer_ = opened.Differ;
}

// ---------------------------------------------------------------------------------------------- Files chosen
// A run's crop or calendar is the file chosen when their full names are one (compared as climate files are).

bool RunPeriods::CropExchanged(const Shown& S) const {
    if (S.CropFileFull != opened_.CropFileFull) return true;
    return cropChosen_ && std::any_of(files_.begin(), files_.end(), [&S](const HeldRunFiles& f) {
               return !SameClimateFile(f.CropFileFull, S.CropFileFull);
           });
}

bool RunPeriods::CalendarExchanged(const Shown& S) const {
    if (S.CalendarFileFull != opened_.CalendarFileFull) return true;
    const std::string shown = S.CalendarShownFull();
    return calendarChosen_ && std::any_of(files_.begin(), files_.end(), [&shown](const HeldRunFiles& f) {
               return !SameClimateFile(f.CalendarFileFull, shown);
           });
}

bool RunPeriods::AnyRunOnAnotherClimateThan(const std::string& ClimateFull) const {
    const size_t runs = std::min(runClimates_.size(), runsAtOpening_.size());
    for (size_t i = 0; i < runs; ++i)
        if (!SameClimateFile(runClimates_[i].FileFull, ClimateFull)) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------- Runs held

bool RunPeriods::ClimateExchanged() const {
    const std::string inUse = FileInUse(ClimFile) ? ClimFileFull : std::string(NoFileName);
    return !SameClimateFile(inUse, opened_.ClimateFileFull) ||
           (climateChosen_ && AnyRunOnAnotherClimateThan(inUse));
}

bool RunPeriods::OnOtherClimate(size_t Run) const {
    if (Run >= runClimates_.size() || ClimateExchanged()) return false;
    return !SameClimateFile(runClimates_[Run].FileFull, opened_.ClimateFileFull);
}

bool RunPeriods::MovesWithRun1(size_t Run) const {
    const RunClimate &own = runClimates_.at(Run), &run1 = runClimates_.front();
    return SameClimateFile(own.FileFull, run1.FileFull) || (DatedClimate(own) && DatedClimate(run1));
}

bool RunPeriods::SharedSeasonAtOpening(size_t Run) const {
    if (Run == 0 || Run >= runsAtOpening_.size() || Run >= runClimates_.size()) return false;
    if (!SameClimateFile(runClimates_[Run].FileFull, runClimates_[Run - 1].FileFull)) return false;
    const RunDayNumbers &run = runsAtOpening_[Run], &before = runsAtOpening_[Run - 1];
    const RunPeriod a = ::EndAfterStart({run.FirstCropDay, run.LastCropDay}),
                    b = ::EndAfterStart({before.FirstCropDay, before.LastCropDay});
    return a.FirstDay <= b.LastDay && a.LastDay >= b.FirstDay;
}

bool RunPeriods::RunsOnOwnClimates() const {
    for (size_t i = 0; i < runsAtOpening_.size(); ++i)
        if (OnOtherClimate(i)) return true;
    return false;
}

std::vector<HeldRun> RunPeriods::HeldRuns(int NrRuns) const {
    const size_t held = std::min(runsAtOpening_.size(), static_cast<size_t>(std::max(NrRuns, 0)));
    const RunClimate window = ClimateInUse();
    std::vector<HeldRun> runs;
    for (size_t i = 0; i < held; ++i)
        runs.push_back({runsAtOpening_[i], OnOtherClimate(i) ? runClimates_[i] : window});
    return runs;
}

RunClimate RunPeriods::AddedRunsClimate() const {
    return onRun1Climate_ && !ClimateExchanged() ? shownClimate_ : ClimateInUse();
}

bool RunPeriods::OwnRuns(const Shown& S) const {
    return runsDiffer_ && (!CropExchanged(S) || RunsOnOwnClimates());
}

bool RunPeriods::AnyStandAmongRuns() const {
    return std::any_of(runCrops_.begin(), runCrops_.end(),
                       [](const auto& h) { return h && h->CropKind == CropKindForage; });
}

// ---------------------------------------------------------------------------------------------- Growing

// The window's crop, calendar and onset laid over every run in successive years, as the composer lays them.
std::vector<RunPeriod> RunPeriods::ComposedGrowingPeriods(const Shown& S, int& Asked,
                                                          std::string& Problem) const {
    GrowingSettings s;
    s.ProjectType = S.SingleRun ? ProjectTypeSingleRun : ProjectTypeSuccessiveYears;
    s.NrRuns = S.NrRuns;
    s.Crop = S.Crop;
    s.CalendarFileFull = S.CalendarShownFull();
    // The year typed is the year of the crop's first day; the onset window is placed in its own year, never
    // before a dated climate's first day (where it could not be searched), as the loader places it.
    s.Year = FileInUse(ClimFile)
                 ? OnsetWindowYearOfRun(DateWithinMonth(S.OnsetDay, S.OnsetMonth, S.TypedYear),
                                        s.CalendarFileFull, S.YearNrFirstRun)
                 : 1901;
    s.OnsetDay = S.OnsetDay;
    s.OnsetMonth = S.OnsetMonth;
    s.YearNrFirstRun = S.YearNrFirstRun;
    s.Lifetime = std::max(S.Lifetime, 1);
    s.RestartLifetime = S.RestartLifetime;
    return ::ComposedGrowingPeriods(s, Asked, &Problem);
}

std::vector<RunPeriod> RunPeriods::OwnGrowingPeriods(const Shown& S, int& Asked, std::string& Problem,
                                                     std::optional<RunNotHeld>* Cut) const {
    Asked = S.NrRuns;
    std::vector<OwnRun> runs;
    const std::vector<HeldRun> held = HeldRuns(S.NrRuns);
    for (size_t i = 0; i < held.size(); ++i)
        runs.push_back({held[i], runCrops_[i], files_[i].CalendarFileFull, runsDerivedAtOpening_[i],
                        MovesWithRun1(i), SharedSeasonAtOpening(i),
                        !SameClimateFile(runClimates_.at(i).FileFull, held[i].Climate.FileFull)});
    OwnRunsChange c;
    c.Run1Sowing = S.FirstCropDay;
    c.NrRuns = S.NrRuns;
    const std::string calendar = S.CalendarShownFull();
    if (CropExchanged(S)) c.Crop = S.Crop;
    if (CalendarExchanged(S)) c.CalendarFileFull = calendar;
    c.Added.Crop = S.Crop;
    c.Added.CalendarFileFull = calendar;
    c.Added.OnsetDay = S.OnsetDay;
    c.Added.OnsetMonth = S.OnsetMonth;
    c.Added.Lifetime = S.Lifetime;
    if (!held.empty()) c.StandGoesOn = files_[held.size() - 1].CropFile == S.CropFile;
    c.AddedOn = AddedRunsClimate();
    return ::OwnGrowingPeriods(runs, c, &Problem, Cut);
}

std::string RunPeriods::WorkOutGrowingPeriods(const Shown& S, int& Asked) {
    Asked = 0;
    std::string problem;
    std::optional<RunNotHeld> leftOut;
    std::vector<RunPeriod> runs = OwnRuns(S) ? OwnGrowingPeriods(S, Asked, problem, &leftOut)
                                             : ComposedGrowingPeriods(S, Asked, problem);
    // Nothing moves: the runs keep the periods they had until the user chooses otherwise.
    if (!problem.empty()) return problem;
    growing_ = std::move(runs);
    runLeftOut_ = leftOut;
    // A run held keeps its own crop until one is chosen for every run; a run added takes the one shown.
    runLeftOutCrop_ = leftOut && leftOut->Run < files_.size() && !CropExchanged(S)
                          ? files_[leftOut->Run].CropFile
                          : S.CropFile;
    return {};
}

void RunPeriods::NoteRunsFound(int Asked, int NrRunsShown) {
    const int found = static_cast<int>(growing_.size());
    runsAsked_ = Asked;
    runsCutToClimate_ = found >= 1 && found < Asked && FileInUse(ClimFile);
    runsCutToLifetime_ = !runsCutToClimate_ && Asked != NrRunsShown;
}

std::string RunPeriods::NoRunText(int TypedYear) {
    // On a typical year a season sown in the last year a project takes may end past its last day.
    const bool tooLate = ClimateWithoutYears() && TypedYear >= 2099;
    return std::string(LangText("The calendar cannot be changed", "Le calendrier ne peut pas être modifié")) +
           "\r" +
           (tooLate
                ? LangText("The growing period would end after 31 December 2099, the last day a project "
                           "holds: choose an earlier year",
                           "La période de croissance finirait après le 31 décembre 2099, dernier jour "
                           "qu'un projet contient : choisissez une année antérieure")
                : LangText("Climatic data do not cover full growing cycle",
                           "Les données climatiques ne couvrent pas complètement le cycle de croissance"));
}

// ---------------------------------------------------------------------------------------------- Simulation

void RunPeriods::LaySimulationPeriods(const Shown& S, const SimulationChoices& Choices) {
    const std::vector<RunPeriod> growing = ShownGrowingPeriods(growing_, S.NrRuns);
    std::vector<RunPeriod> sim = ComputeSimulationPeriods(growing, Choices, S.ProjectType());
    // Until the crop is exchanged every run has its own simulation period, which only a choice made on it
    // or on the run it is linked to changes; runs on climates of their own keep theirs whatever the crop.
    const bool own = OwnRuns(S);
    nextNotTaken_.clear();
    next_ = Choices.Next;
    if (!S.SingleRun && (!CropExchanged(S) || own))
        ScopeSimulationChoices(HeldRuns(S.NrRuns), growing, Choices, chosen_, AddedRunsClimate(), sim,
                               &nextNotTaken_);
    if (S.Crop.CropKind != CropKindForage && !own)
        for (RunPeriod& p : sim)
            p.YearNr = 1;
    sim_ = std::move(sim);
}

std::string RunPeriods::NextStartNotTakenText() const {
    return ::NextStartNotTakenText(nextNotTaken_, next_);
}

NextRunStart RunPeriods::NextStartAtOpening() const {
    if (runsAtOpening_.size() < 2) return NextRunStart::Growth;
    const RunDayNumbers &run1 = runsAtOpening_[0], &run2 = runsAtOpening_[1];
    if (run2.FirstSimDay == run1.LastSimDay + 1) return NextRunStart::Link;
    return run2.FirstSimDay == run2.FirstCropDay ? NextRunStart::Growth : NextRunStart::Date;
}

int RunPeriods::NextRunsDayAtOpening() const {
    if (runsAtOpening_.size() < 2) return 0;
    const RunDayNumbers& run2 = runsAtOpening_[1];
    return NextStartAtOpening() == NextRunStart::Link ? run2.FirstCropDay : run2.FirstSimDay;
}

bool RunPeriods::BackOnOpeningClimate() const {
    return !runsAtOpening_.empty() && !ClimateExchanged();
}

int RunPeriods::Run1SowingOnNewClimate(const Shown& S) const {
    // Back on the climate the window opened with, run 1 is where it was written, whatever the design.
    if (BackOnOpeningClimate()) return runsAtOpening_.front().FirstCropDay;
    // A typical year holds runs of their own in the years they lie in, run 1 as the others.
    if (ClimateWithoutYears() && OwnRuns(S) && YearOf(S.FirstCropDay) >= 1901 &&
        YearOf(S.FirstCropDay) <= 2099)
        return S.FirstCropDay;
    // Runs of their own stay in their years where the new data hold run 1's sowing day, as its copy does;
    // and where they hold run 1 as it was written (a station chosen again after a typical year took run 1
    // to 1901), run 1 goes back to its own years rather than to the first the data hold.
    if (ClimateWithYears() && OwnRuns(S)) {
        const RunClimate climate = ClimateInUse();
        if (S.FirstCropDay >= climate.FirstDay && S.FirstCropDay <= climate.LastDay) return S.FirstCropDay;
        if (!runsAtOpening_.empty() && WithinDatedClimate(runsAtOpening_.front(), climate))
            return runsAtOpening_.front().FirstCropDay;
    }
    return FirstOnsetDayOnClimate(S.OnsetDay, S.OnsetMonth, S.CalendarShownFull(), S.YearNrFirstRun);
}

std::optional<RunPeriod> RunPeriods::Run1SimulationOnNewClimate() const {
    if (!BackOnOpeningClimate()) return std::nullopt;
    const RunDayNumbers& run1 = runsAtOpening_.front();
    return RunPeriod{run1.FirstSimDay, run1.LastSimDay, run1.YearNr};
}

int RunPeriods::RunsOnNewClimate(const Shown& S, bool OwnRunsBefore) {
    // Back on the climate the window opened with, the project has its runs again.
    if (!S.SingleRun && BackOnOpeningClimate()) {
        runsTyped_ = 0;
        return static_cast<int>(runsAtOpening_.size());
    }
    // A project of one crop fills a new dated climate with runs, as many as it holds; a climate without
    // years holds any number of them, and the project keeps its own. Runs of their own stay as many.
    if (S.SingleRun || (OwnRunsBefore && FileInUse(ClimFile))) return S.NrRuns;
    // A number typed for the climate before is forgotten.
    runsTyped_ = 0;
    if (!FileInUse(ClimFile)) return 1;
    return ClimateWithoutYears() ? S.NrRuns : 120;
}

// ---------------------------------------------------------------------------------------------- Dates

int RunPeriods::Run1StartOnDate(int Day, int Month, int Year, const RunPeriod& Run1Crop) {
    if (DatedClimateRecord())
        return std::min(std::max(DateWithinMonth(Day, Month, Year), ClimRecord.PeriodStartDayNumber),
                        std::max(Run1Crop.FirstDay, ClimRecord.PeriodStartDayNumber));
    // No year to type: the start lies in the year of run 1's crop, whichever year that is.
    return SimulationStartOnDate(Day, Month, Run1Crop);
}

int RunPeriods::Run1EndOnDate(int Day, int Month, int Year, const RunPeriod& Run1Crop) {
    if (DatedClimateRecord())
        return std::clamp(DateWithinMonth(Day, Month, Year), Run1Crop.LastDay,
                          std::max(Run1Crop.LastDay, ClimRecord.PeriodEndDayNumber));
    // No year to type: the end lies in the year of run 1's crop, never before the crop's end.
    return SimulationEndOnDate(Day, Month, Run1Crop);
}

int RunPeriods::NextRunsStartOnDate(int DayNr, int Run1Sowing, bool OwnRuns) {
    return !OwnRuns && !DatedClimateRecord() && DayNr > Run1Sowing ? Run1Sowing : DayNr;
}

int RunPeriods::YearTyped(const std::string& Text, int Unreadable) {
    return rt::ParseInt(rt::Trim(Text)).value_or(Unreadable);
}

int RunPeriods::YearOfDateChosen(const std::string& Text) {
    return DatedClimateRecord() ? YearTyped(Text) : 1901;
}

// ---------------------------------------------------------------------------------------------- Count

bool RunPeriods::TypedRunsNotTaken(int NrRuns) const {
    return runsCutToLifetime_ && runsTyped_ != 0 && runsTyped_ != NrRuns;
}

std::string RunPeriods::RunCountChange(const Shown& S, int RunsOfProject) const {
    const int nrRuns = S.NrRuns, runs = RunsOfProject;
    if (nrRuns == runs && !TypedRunsNotTaken(nrRuns)) return {};
    // A change of the number of runs is said before it is taken, with what gave it, and so is a number
    // typed that is not taken.
    const bool fr = Language == 1;
    const auto count = [fr](int n) {
        return std::to_string(n) +
               (fr ? (n == 1 ? " simulation" : " simulations") : (n == 1 ? " run" : " runs"));
    };
    const std::string now = std::to_string(nrRuns), typed = std::to_string(runsTyped_);
    std::string change =
        nrRuns == runs
            ? (fr ? "Le projet garde " + count(nrRuns) + ", et non " +
                        (runsTyped_ == 1 ? "la " + typed + " indiquée" : "les " + typed + " indiquées")
                  : "The project keeps " + count(nrRuns) + ", not the " + typed + " typed")
        : fr ? "Le projet aura " + count(nrRuns) + " au lieu de " + std::to_string(runs)
             : "The project will have " + count(nrRuns) + " instead of " + std::to_string(runs);
    if (!FileInUse(ClimFile) && ClimFileFull != opened_.ClimateFileFull)
        change += fr ? ": sans données climatiques, un projet n'a qu'une simulation"
                     : ": without climate data a project has one run";
    else if (runsCutToClimate_ && OwnRuns(S) && runLeftOut_)
        change += RunLeftOutText(fr);
    else if (runsCutToClimate_ && OwnRuns(S))
        change +=
            fr ? (nrRuns == 1
                      ? ": le climat ne contient que la période de croissance de la première simulation"
                      : ": le climat ne contient que les périodes de croissance des " + now +
                            " premières simulations")
               : (nrRuns == 1 ? ": the climate holds the growing period of run 1 only"
                              : ": the climate holds the growing periods of the first " + now + " runs only");
    else if (runsCutToClimate_)
        change += fr ? (nrRuns == 1 ? ": le climat contient 1 période de croissance complète"
                                    : ": le climat contient " + now + " périodes de croissance complètes")
                     : (nrRuns == 1 ? ": the climate holds 1 complete growing period"
                                    : ": the climate holds " + now + " complete growing periods");
    else if (runsCutToLifetime_) {
        const std::string years = std::to_string(S.Lifetime), first = std::to_string(S.YearNrFirstRun);
        change += fr ? ": le peuplement vit " + years + (S.Lifetime == 1 ? " an" : " ans") +
                           " et la simulation 1 est son année " + first
                     : ": the stand lives " + years + (S.Lifetime == 1 ? " year" : " years") +
                           " and run 1 is its year " + first;
    } else
        change += fr ? ", comme indiqué dans le nombre de simulations" : ", as set in the number of runs";
    return change + ".";
}

std::string RunPeriods::RunLeftOutText(bool Fr) const {
    const RunNotHeld& r = *runLeftOut_;
    const RunClimate& c = r.Climate;
    const auto date = [&c](int DayNr, bool WithYear) {
        int d = 0, m = 0, y = 0;
        DayNumberToDate(DayNr, d, m, y);
        std::string month = MonthName(m);
        // A month is written in lower case within a French sentence.
        if (Language == 1 && !month.empty()) month[0] = static_cast<char>(std::tolower(month[0]));
        std::string text = std::to_string(d) + " " + month;
        if (WithYear && c.InUse && !c.WithoutYears) text += " " + std::to_string(y);
        return text;
    };
    const std::string run = std::to_string(r.Run + 1), before = std::to_string(r.Run);
    const std::string crop = rt::Trim(runLeftOutCrop_), file = rt::ExtractFileName(rt::Trim(c.FileFull));
    // The season sought before the climate's first day (a run of its own climate that stays in its year)
    // finds none for the data's start; any other for their end.
    const bool beforeData = DatedClimate(c) && r.Sown < c.FirstDay;
    const std::string data = beforeData ? date(c.FirstDay, true) : date(c.LastDay, true);
    const bool more = static_cast<int>(r.Run) + 1 < runsAsked_;
    // The run dropped, then on a line of its own why: the question stays as wide as its longer sentence.
    if (Fr)
        return ": la simulation " + run + " (" + crop + ", sa saison à partir du " + date(r.Sown, false) +
               ") est supprimée" + (more ? ", avec les simulations suivantes" : "") + ".\nLe climat " + file +
               " ne contient aucune saison pour elle" +
               (r.Run > 0 ? " après la simulation " + before : std::string()) +
               (beforeData ? " : ses données commencent le " : " : ses données se terminent le ") + data;
    return ": run " + run + " (" + crop + ", its season from " + date(r.Sown, false) + ") is dropped" +
           (more ? ", with the runs after it" : "") + ".\nThe climate " + file + " holds no season for it" +
           (r.Run > 0 ? " after run " + before : std::string()) +
           (beforeData ? ": its data start on " : ": its data end on ") + data;
}

// ---------------------------------------------------------------------------------------------- Leaving

std::vector<RunDayNumbers> RunPeriods::HeldDayNumbers(const Shown& S) const {
    const bool perennial = S.Crop.CropKind == CropKindForage;
    // The window's crop is laid over every run only once it is exchanged: until then each run keeps its own
    // crop, and so its own year (a forage stand in a rotation shown from an annual run).
    const bool ownCrops = !CropExchanged(S);
    const bool own = OwnRuns(S);
    std::vector<RunDayNumbers> runs;
    for (size_t i = 0; i < growing_.size() && i < sim_.size() && static_cast<int>(i) < S.NrRuns; ++i) {
        const RunPeriod crop = PeriodAsShown(growing_[i]), sim = PeriodAsShown(sim_[i]);
        RunDayNumbers d;
        const bool held = ownCrops && i < runsAtOpening_.size();
        d.YearNr = perennial || own ? crop.YearNr : held ? runsAtOpening_[i].YearNr : 1;
        d.FirstSimDay = sim.FirstDay;
        d.LastSimDay = sim.LastDay;
        d.FirstCropDay = crop.FirstDay;
        d.LastCropDay = crop.LastDay;
        runs.push_back(d);
    }
    return runs;
}

bool RunPeriods::FilesOrCountChanged(const Shown& S, int RunsOfProject, bool KeepTurned) const {
    if (RunsOfProject != S.NrRuns) return true;
    if (ClimFileFull != opened_.ClimateFileFull || ClimateExchanged() || CalendarExchanged(S) ||
        CropExchanged(S))
        return true;
    return !S.SingleRun && KeepTurned;
}

std::string RunPeriods::OrderProblem(const Shown& S) const {
    // Runs out of order would make a project that the run window cannot go through. Runs that shared one
    // season as the project was written (a study of sowing dates or treatments in one year) may go on
    // sharing it.
    const std::vector<RunDayNumbers> runs = HeldDayNumbers(S);
    std::vector<std::string> climates;
    for (const RunClimate& c : ClimatesToWrite(S, runs.size()))
        climates.push_back(c.FileFull);
    const bool startOnRunBefore = !S.SingleRun && (S.KeepsSoilWater || next_ == NextRunStart::Link);
    return HeldRunsOrderProblem(runs, runsAtOpening_, climates, startOnRunBefore);
}

std::vector<RunClimate> RunPeriods::ClimatesToWrite(const Shown& S, size_t Runs) const {
    std::vector<RunClimate> climates;
    for (const HeldRun& r : HeldRuns(S.NrRuns))
        climates.push_back(r.Climate);
    climates.resize(Runs, AddedRunsClimate());
    return climates;
}

std::string RunPeriods::Run1EndText(int NrRuns) const {
    if (NrRuns >= 1 && !sim_.empty() && !growing_.empty()) {
        const int simLast = PeriodAsShown(sim_.front()).LastDay;
        if (simLast != PeriodAsShown(growing_.front()).LastDay)
            return " " + rt::Trim(DayNumberToText(simLast));
    }
    return LangText(" End of growing period", " Fin de la période de croissance");
}

// ---------------------------------------------------------------------------------------------- The rules

RunPeriod RunPeriods::PeriodAsShown(const RunPeriod& Period) {
    return ::PeriodAsShown(Period);
}

RunPeriod RunPeriods::EndAfterStart(const RunPeriod& Period) {
    return ::EndAfterStart(Period);
}

std::vector<RunPeriod> RunPeriods::ShownGrowingPeriods(const std::vector<RunPeriod>& Growing, int NrRuns) {
    return ::ShownGrowingPeriods(Growing, NrRuns);
}

bool RunPeriods::DatedRecord() {
    return DatedClimateRecord();
}

bool RunPeriods::ClimateWithYears() {
    return ::ClimateWithYears();
}

bool RunPeriods::ClimateWithoutYears() {
    return ::ClimateWithoutYears();
}

RunClimate RunPeriods::ClimateInUse() {
    return ::ClimateInUse();
}

bool RunPeriods::SameClimateFile(const std::string& A, const std::string& B) {
    return ::SameClimateFile(A, B);
}

void RunPeriods::LoadProjectClimate() {
    ::LoadProjectClimate();
}

DayRange RunPeriods::RunClimateDays(const RunPeriod& Crop) {
    return ::RunClimateDays(Crop);
}

RunPeriod RunPeriods::SimulationMovedWithCrop(const RunPeriod& Sim, RunPeriod& Crop, int Years) {
    return ::SimulationMovedWithCrop(Sim, Crop, Years);
}

GrowingPeriods RunPeriods::ComposedRuns(const GrowingSettings& Settings) {
    return ComputeGrowingPeriods(Settings);
}

std::vector<RunPeriod> RunPeriods::SimulationPeriods(const std::vector<RunPeriod>& Growing,
                                                     const SimulationChoices& Choices, int ProjectType) {
    return ComputeSimulationPeriods(Growing, Choices, ProjectType);
}

std::string RunPeriods::ComposedOrderProblem(const std::vector<ComposedRunPeriods>& Runs) {
    return RunOrderProblem(Runs);
}

int RunPeriods::FirstOnsetWindowYear(int Day, int Month, const std::string& CalendarFileFull, int YearNr) {
    return FirstOnsetWindowYearOnClimate(Day, Month, CalendarFileFull, YearNr);
}

StandLifetime RunPeriods::LifetimeOf(const std::vector<RunDayNumbers>& Runs) {
    return LifetimeOfRuns(Runs);
}
