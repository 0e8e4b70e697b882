// The exchange window's periods of the runs: working them out, the choices of the simulation period, and
// leaving with or without them.
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "dialogs/ValidatedInput.h"
#include "project/windows/UpdateCCC.h"
#include "project_files/ProjectWorkFiles.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <initializer_list>

// ---------------------------------------------------------------------------------------------- Periods

void TUpdateCCCform::MarkGrowingPeriodChanged() {
    if (Activating) return;
    TabSheetCalendar.TabVisible = TabSheetSim.TabVisible = false;
    PageControlChange.SetActivePage(&TabSheetGrow);
    GroupBoxAdjustGrow.Visible = true;
    BitBtnAccept.Enabled = false;
}

void TUpdateCCCform::BitBtnAdjustGrowClick(ui::Control&) {
    // A season the crop cannot grow is refused: the growing periods wait for another choice.
    if (!UpdateRunCalendar(true)) return;
    TabSheetSim.TabVisible = TabSheetCalendar.TabVisible = true;
    GroupBoxAdjustGrow.Visible = false;
    BitBtnAccept.Enabled = NrRuns >= 1;
}

bool TUpdateCCCform::UpdateRunCalendar(bool RecomputeCrop) {
    const bool climate = FileInUse(ClimFile);
    const bool perennial = CropHeader.CropKind == CropKindForage;
    if (RecomputeCrop) {
        int asked = 0;
        std::string problem;
        const std::vector<RunPeriod> runs =
            OwnRuns() ? OwnGrowingPeriods(asked, problem) : ComposedGrowingPeriods(asked, problem);
        if (!problem.empty()) {
            // Nothing moves: the runs keep the periods they had until the user chooses otherwise.
            ui::ShowMessage(std::string(LangText("The calendar cannot be changed",
                                                 "Le calendrier ne peut pas être modifié")) +
                            "\r" + problem);
            return false;
        }
        const int found = static_cast<int>(runs.size());
        growing_ = runs;
        if (found >= 1) {
            FirstCropDay = runs[0].FirstDay;
            StaticTextCropDay1.SetCaption(rt::Trim(DayNumberToText(runs[0].FirstDay)));
            StaticTextCropDayN.SetCaption(rt::Trim(DayNumberToText(runs[0].LastDay)));
            if (RadioSim1Cycle.Checked()) FirstSimDay = FirstCropDay;
            KeepSimulationStartBeforeGrowth();
            // A growing period that now ends later takes the end of the simulation with it.
            const int last = PeriodAsShown(runs[0]).LastDay; // past the year end without a year
            if (last > LastSimDay) {
                LastSimDay = last;
                ShowDate(ComboSim1endDay, ComboSim1endMonth, EditSim1endYear, LastSimDay);
            }
        }
        runsCutToClimate_ = found >= 1 && found < asked && climate;
        runsCutToLifetime_ = !runsCutToClimate_ && asked != NrRuns;
        if (found != NrRuns) {
            NrRuns = found;
            EditNrRuns.SetText(rt::FormatInt(NrRuns, 8));
        }
        if (found < 1) {
            // On a typical year a season sown in the last year a project takes may end past its last day.
            const bool tooLate =
                ClimateWithoutYears() && rt::ParseInt(rt::Trim(EditCropYear.Text())).value_or(1901) >= 2099;
            ui::ShowMessage(
                std::string(
                    LangText("The calendar cannot be changed", "Le calendrier ne peut pas être modifié")) +
                "\r" +
                (tooLate
                     ? LangText("The growing period would end after 31 December 2099, the last day a project "
                                "holds: choose an earlier year",
                                "La période de croissance finirait après le 31 décembre 2099, dernier jour "
                                "qu'un projet contient : choisissez une année antérieure")
                     : LangText(
                           "Climatic data do not cover full growing cycle",
                           "Les données climatiques ne couvrent pas complètement le cycle de croissance")));
        }
    }

    const int type = SingleRunProject || NrRuns == 1 ? ProjectTypeSingleRun : ProjectTypeSuccessiveYears;
    const std::vector<RunPeriod> growing = ShownGrowingPeriods(growing_, NrRuns);
    const SimulationChoices c = ShownSimulationChoices(SimulationChoiceControls::Of(*this), FirstSimDay,
                                                       LastSimDay, type, !SingleRunProject);
    std::vector<RunPeriod> sim = ComputeSimulationPeriods(growing, c, type);
    // Until the crop is exchanged every run has its own simulation period, which only a choice made on it
    // or on the run it is linked to changes; runs on climates of their own keep theirs whatever the crop.
    if (!SingleRunProject && (NewCropFileFull == CropFileFullAtOpening || OwnRuns()))
        ScopeSimulationChoices(HeldRuns(), growing, c, chosen_, AddedRunsClimate(), sim);
    if (!perennial && !OwnRuns())
        for (RunPeriod& p : sim)
            p.YearNr = 1;
    sim_ = sim;
    ShowPeriods();
    return true;
}

// The window's crop, calendar and onset laid over every run in successive years, as the composer lays them.
std::vector<RunPeriod> TUpdateCCCform::ComposedGrowingPeriods(int& Asked, std::string& Problem) {
    GrowingSettings s;
    s.ProjectType = SingleRunProject ? ProjectTypeSingleRun : ProjectTypeSuccessiveYears;
    s.NrRuns = NrRuns;
    s.Crop = CropHeader;
    s.CalendarFileFull = ShownCalendarFull();
    // The year typed is the year of the crop's first day; the onset window is placed in its own year.
    const int typed = rt::ParseInt(rt::Trim(EditCropYear.Text())).value_or(2000);
    s.Year = FileInUse(ClimFile)
                 ? OnsetWindowYearOfRun(
                       DateWithinMonth(ComboCropDay.ItemIndex() + 1, ComboCropMonth.ItemIndex() + 1, typed),
                       s.CalendarFileFull, YearNrFirstRun)
                 : 1901;
    s.OnsetDay = ComboCropDay.ItemIndex() + 1;
    s.OnsetMonth = ComboCropMonth.ItemIndex() + 1;
    s.YearNrFirstRun = YearNrFirstRun;
    s.Lifetime = std::max(Lifetime, 1);
    s.RestartLifetime = RestartLifetime;
    return ::ComposedGrowingPeriods(s, Asked, &Problem);
}

bool TUpdateCCCform::OnOtherClimate(size_t Run) const {
    if (Run >= runClimates_.size() || ClimateExchanged()) return false;
    return !SameClimateFile(runClimates_[Run].FileFull, ClimFileFullAtOpening);
}

bool TUpdateCCCform::RunsOnOwnClimates() const {
    for (size_t i = 0; i < runsAtOpening_.size(); ++i)
        if (OnOtherClimate(i)) return true;
    return false;
}

bool TUpdateCCCform::ClimateExchanged() const {
    return !SameClimateFile(FileInUse(ClimFile) ? ClimFileFull : std::string(NoFileName),
                            ClimFileFullAtOpening);
}

std::vector<HeldRun> TUpdateCCCform::HeldRuns() const {
    const size_t held = std::min(runsAtOpening_.size(), static_cast<size_t>(std::max(NrRuns, 0)));
    const RunClimate window = ClimateInUse();
    std::vector<HeldRun> runs;
    for (size_t i = 0; i < held; ++i)
        runs.push_back({runsAtOpening_[i], OnOtherClimate(i) ? runClimates_[i] : window});
    return runs;
}

std::vector<RunPeriod> TUpdateCCCform::OwnGrowingPeriods(int& Asked, std::string& Problem) {
    Asked = NrRuns;
    std::vector<OwnRun> runs;
    const std::vector<HeldRun> held = HeldRuns();
    for (size_t i = 0; i < held.size(); ++i)
        runs.push_back({held[i], runCrops_[i], ProjectRunFiles[i].CalendarFileFull, runsDerivedAtOpening_[i],
                        SameClimateFile(runClimates_.at(i).FileFull, runClimates_.front().FileFull)});
    OwnRunsChange c;
    c.Run1Sowing = FirstCropDay;
    c.NrRuns = NrRuns;
    const std::string calendar = ShownCalendarFull();
    if (NewCropFileFull != CropFileFullAtOpening) c.Crop = CropHeader;
    if (NewCalendarFileFull != CalendarFileFullAtOpening) c.CalendarFileFull = calendar;
    c.Added.Crop = CropHeader;
    c.Added.CalendarFileFull = calendar;
    c.Added.OnsetDay = ComboCropDay.ItemIndex() + 1;
    c.Added.OnsetMonth = ComboCropMonth.ItemIndex() + 1;
    c.Added.Lifetime = Lifetime;
    if (!held.empty()) c.StandGoesOn = ProjectRunFiles[held.size() - 1].CropFile == NewCropFile;
    c.AddedOn = AddedRunsClimate();
    return ::OwnGrowingPeriods(runs, c, &Problem);
}

// Runs added take the climate of the shared state when they are written: the one chosen here, else the shown
// run's.
RunClimate TUpdateCCCform::AddedRunsClimate() const {
    return onRun1Climate_ && !ClimateExchanged() ? shownClimate_ : ClimateInUse();
}

bool TUpdateCCCform::OwnRuns() const {
    return runsDiffer_ && (NewCropFileFull == CropFileFullAtOpening || RunsOnOwnClimates());
}

// The runs differ when they name other crops or calendars, or hold days that the window's crop, calendar
// and onset would not give them: those the composer lays over successive years.
void TUpdateCCCform::FindWhetherRunsDiffer() {
    runsDiffer_ = false;
    runCrops_.clear();
    runsDerivedAtOpening_.clear();
    if (SingleRunProject) return;
    std::vector<HeldRunFiles> files;
    for (size_t i = 0; i < ProjectRunFiles.size(); ++i) {
        const RunFiles& f = ProjectRunFiles[i];
        files.push_back({f.CropFile, f.CropFileFull, f.CalendarFileFull,
                         i < runClimates_.size() ? runClimates_[i].FileFull : ClimFileFull});
    }
    const RunsAtOpening opened = ReadRunsAtOpening(files, runsAtOpening_, RunsOnOwnClimates(),
                                                   CropHeader.CropKind == CropKindForage, [this](int& asked) {
                                                       std::string problem;
                                                       return ComposedGrowingPeriods(asked, problem);
                                                   });
    runCrops_ = opened.Crops;
    runsDerivedAtOpening_ = opened.Derived;
    runsDiffer_ = opened.Differ;
}

void TUpdateCCCform::SetSim1Start(bool OnDate) {
    if (!Activating) chosen_.Run1Start = true;
    ComboSim1Day.Visible = ComboSim1Month.Visible = OnDate;
    EditSim1Year.Visible = OnDate && ClimateWithYears();
    if (OnDate)
        ShowDate(ComboSim1Day, ComboSim1Month, EditSim1Year, FirstSimDay);
    else if (!Activating)
        FirstSimDay = FirstCropDay;
    PlaceSimulationBars();
    if (!Activating) UpdateRunCalendar(false);
}

void TUpdateCCCform::SetSim1End(bool OnDate) {
    if (!Activating) chosen_.Run1End = true;
    ComboSim1endDay.Visible = ComboSim1endMonth.Visible = OnDate;
    EditSim1endYear.Visible = OnDate && ClimateWithYears();
    if (OnDate) ShowDate(ComboSim1endDay, ComboSim1endMonth, EditSim1endYear, LastSimDay);
    PlaceSimulationBars();
    if (!Activating) UpdateRunCalendar(false);
}

void TUpdateCCCform::SetNextStart(ui::RadioButton& Choice) {
    if (!Choice.Checked()) return;
    if (!Activating) chosen_.NextStart = true;
    const bool onDate = &Choice == &RadioSimiDate;
    ComboSimiDay.Visible = ComboSimiMonth.Visible = onDate;
    if (!Activating) {
        if (onDate) ShowNextRunsDate(FirstCropDay);
        // Linking the runs and keeping the soil water of the run before go together.
        (&Choice == &RadioSimiLink ? RadioIniLink : RadioIniFile).SetChecked(true);
    }
    PlaceSimulationBars();
    if (!Activating) UpdateRunCalendar(false);
}

void TUpdateCCCform::PlaceSimulationBars() {
    ShapeSim1.Left = RadioSim1Cycle.Checked() ? ShapeCrop1.Left : ShapeCrop1.Left - 25;
    ShapeSim1.Width =
        ShapeCrop1.Left - ShapeSim1.Left + ShapeCrop1.Width + (RadioSim1Maturity.Checked() ? 0 : 25);
    ShapeSimi.Left = RadioSimiCycle.Checked() ? ShapeCropi.Left : ShapeCropi.Left - 25;
    ShapeSimi.Width = ShapeCropi.Left - ShapeSimi.Left + ShapeCropi.Width;
    const bool linked = !SingleRunProject && RadioSimiLink.Checked();
    ShapeLink1.Left = ShapeSim1.Left + ShapeSim1.Width;
    ShapeLinki.Left = ShapeSimi.Left - ShapeLinki.Width;
    ShapeLinkiP1.Left = ShapeSimi.Left + ShapeSimi.Width;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&ShapeLink1, &ShapeLinki, &ShapeLinkiP1, &PanelSimLinked})
        c->Visible = linked;
}

// Run 1's end on the period page of several runs, as it will be saved: the end of its growing period, or the
// date it keeps apart from it (a fallow, a whole year).
void TUpdateCCCform::ShowRun1End() {
    std::string text = LangText(" End of growing period", " Fin de la période de croissance");
    if (NrRuns >= 1 && !sim_.empty() && !growing_.empty()) {
        const int simLast = PeriodAsShown(sim_.front()).LastDay;
        if (simLast != PeriodAsShown(growing_.front()).LastDay)
            text = " " + rt::Trim(DayNumberToText(simLast));
    }
    LabelSP1ToMultiple.SetCaption(text);
}

// ---------------------------------------------------------------------------------------------- Leaving

std::vector<RunDayNumbers> TUpdateCCCform::HeldDayNumbers() const {
    const bool perennial = CropHeader.CropKind == CropKindForage;
    // The window's crop is laid over every run only once it is exchanged: until then each run keeps its own
    // crop, and so its own year (a forage stand in a rotation shown from an annual run).
    const bool ownCrops = NewCropFileFull == CropFileFullAtOpening;
    std::vector<RunDayNumbers> runs;
    for (size_t i = 0; i < growing_.size() && i < sim_.size() && static_cast<int>(i) < NrRuns; ++i) {
        const RunPeriod crop = PeriodAsShown(growing_[i]), sim = PeriodAsShown(sim_[i]);
        RunDayNumbers d;
        const bool held = ownCrops && i < runsAtOpening_.size();
        d.YearNr = perennial || OwnRuns() ? crop.YearNr : held ? runsAtOpening_[i].YearNr : 1;
        d.FirstSimDay = sim.FirstDay;
        d.LastSimDay = sim.LastDay;
        d.FirstCropDay = crop.FirstDay;
        d.LastCropDay = crop.LastDay;
        runs.push_back(d);
    }
    return runs;
}

bool TUpdateCCCform::DayNumbersChanged() {
    if ((SingleRunProject ? 1 : Simulation.RunCount) != NrRuns) return true;
    if (ClimFileFull != ClimFileFullAtOpening || NewCalendarFileFull != CalendarFileFullAtOpening ||
        NewCropFileFull != CropFileFullAtOpening)
        return true;
    if (!SingleRunProject && CheckBoxKeep.Checked() != RadioIniLink.Checked()) return true;
    return ReadDayNumbersFile(DayNumbersFileFull(), NrRuns) != HeldDayNumbers();
}

void TUpdateCCCform::WriteDayNumbers(int Runs) {
    std::vector<RunDayNumbers> runs = HeldDayNumbers();
    runs.resize(static_cast<size_t>(std::max(Runs, 0)));
    // Each run's dates are written as its own climate gives them.
    std::vector<RunClimate> climates;
    for (const HeldRun& r : HeldRuns())
        climates.push_back(r.Climate);
    climates.resize(runs.size(), AddedRunsClimate());
    WriteDayNumbersFile(DayNumbersFileFull(), runs, climates);
}

bool TUpdateCCCform::Leave(bool Save) {
    if (Save) {
        // Runs out of order would make a project that the run window cannot go through: nothing is kept.
        // Runs that shared one season as the project was written (a study of sowing dates or treatments in
        // one year) may go on sharing it.
        const std::vector<RunDayNumbers> runs = HeldDayNumbers();
        std::vector<std::string> climates;
        for (const HeldRun& r : HeldRuns())
            climates.push_back(r.Climate.FileFull);
        climates.resize(runs.size(), AddedRunsClimate().FileFull);
        const std::string problem = HeldRunsOrderProblem(runs, runsAtOpening_, climates);
        if (!problem.empty()) {
            ui::ShowMessage(problem);
            return false;
        }
        WriteDayNumbers(NrRuns);
        DialogAccepted = true;
        ClimateTakenByEveryRun = ClimateExchanged();
        // Run 1's climate was taken only to read its controls: the shown run's climate is given back.
        if (onRun1Climate_ && !ClimateTakenByEveryRun) RestoreStateAtOpening();
        CalendarFile = NewCalendarFile;
        CalendarFileFull = NewCalendarFileFull;
        CalendarDescription = NewCalendarDescription;
        CropFile = NewCropFile;
        CropFileFull = NewCropFileFull;
        CropDescription = CropHeader.Description;
        if (!SingleRunProject) CheckBoxKeep.SetChecked(RadioIniLink.Checked());
    } else {
        DialogAccepted = false;
        ClimateTakenByEveryRun = false;
        RestoreStateAtOpening();
    }
    CloseCheckPending = false;
    return true;
}

bool TUpdateCCCform::TypedRunsNotTaken() const {
    return runsCutToLifetime_ && runsTyped_ != 0 && runsTyped_ != NrRuns;
}

ConfirmAnswer TUpdateCCCform::AskSave(bool WithCancel) const {
    const int runs = SingleRunProject ? 1 : Simulation.RunCount;
    if (NrRuns == runs && !TypedRunsNotTaken()) return AskSaveChanges(SaveTarget::PeriodsOfRuns, WithCancel);
    // A change of the number of runs is said before it is taken, with what gave it, and so is a number
    // typed that is not taken.
    const bool fr = Language == 1;
    const auto count = [fr](int n) {
        return std::to_string(n) +
               (fr ? (n == 1 ? " simulation" : " simulations") : (n == 1 ? " run" : " runs"));
    };
    const std::string now = std::to_string(NrRuns), typed = std::to_string(runsTyped_);
    std::string change =
        NrRuns == runs
            ? (fr ? "Le projet garde " + count(NrRuns) + ", et non " +
                        (runsTyped_ == 1 ? "la " + typed + " indiquée" : "les " + typed + " indiquées")
                  : "The project keeps " + count(NrRuns) + ", not the " + typed + " typed")
        : fr ? "Le projet aura " + count(NrRuns) + " au lieu de " + std::to_string(runs)
             : "The project will have " + count(NrRuns) + " instead of " + std::to_string(runs);
    if (!FileInUse(ClimFile) && ClimFileFull != ClimFileFullAtOpening)
        change += fr ? ": sans données climatiques, un projet n'a qu'une simulation"
                     : ": without climate data a project has one run";
    else if (runsCutToClimate_ && OwnRuns())
        change +=
            fr ? (NrRuns == 1
                      ? ": le climat ne contient que la période de croissance de la première simulation"
                      : ": le climat ne contient que les périodes de croissance des " + now +
                            " premières simulations")
               : (NrRuns == 1 ? ": the climate holds the growing period of run 1 only"
                              : ": the climate holds the growing periods of the first " + now + " runs only");
    else if (runsCutToClimate_)
        change += fr ? (NrRuns == 1 ? ": le climat contient 1 période de croissance complète"
                                    : ": le climat contient " + now + " périodes de croissance complètes")
                     : (NrRuns == 1 ? ": the climate holds 1 complete growing period"
                                    : ": the climate holds " + now + " complete growing periods");
    else if (runsCutToLifetime_) {
        const std::string years = std::to_string(Lifetime), first = std::to_string(YearNrFirstRun);
        change += fr ? ": le peuplement vit " + years + (Lifetime == 1 ? " an" : " ans") +
                           " et la simulation 1 est son année " + first
                     : ": the stand lives " + years + (Lifetime == 1 ? " year" : " years") +
                           " and run 1 is its year " + first;
    } else
        change += fr ? ", comme indiqué dans le nombre de simulations" : ", as set in the number of runs";
    return AskConfirm(
        change + ".",
        LangText("Save changes to the Growing and/or Simulation period ?",
                 "Enregistrer les modifications de la Période de Croissance et/ou de Simulation ?"),
        WithCancel);
}

void TUpdateCCCform::BitBtnAcceptClick(ui::Control&) {
    DialogAccepted = false;
    bool save = false;
    if (DayNumbersChanged() || TypedRunsNotTaken()) {
        const ConfirmAnswer a = AskSave(true);
        if (a == ConfirmAnswer::Cancel) return;
        save = a == ConfirmAnswer::Yes;
    }
    if (Leave(save)) ModalResult = ui::mrOk;
}

// Cancel leaves as the close box does: the close query that follows the button asks about unsaved work,
// and leaves at once when there is none.
void TUpdateCCCform::BitBtnCancelClick(ui::Control&) {}

// The close box and Cancel ask whenever something changed, also while "accept changes" waits: Yes works the
// periods out first.
void TUpdateCCCform::FormCloseQuery(ui::Control&, bool& CanClose) {
    if (!CloseCheckPending) return;
    DialogAccepted = false;
    const bool pending = GroupBoxAdjustGrow.Visible;
    bool save = false;
    // Without a run there is nothing that could be saved (Accept is refused too): nothing to ask.
    const bool savable = pending || NrRuns >= 1;
    if (savable && (pending || DayNumbersChanged() || TypedRunsNotTaken()))
        save = AskSave(false) == ConfirmAnswer::Yes;
    if (save && pending) {
        BitBtnAdjustGrowClick(BitBtnAdjustGrow);
        // A refused season stays waiting: the window stays for another choice.
        if (GroupBoxAdjustGrow.Visible) {
            CanClose = false;
            return;
        }
        save = NrRuns >= 1;
    }
    if (!Leave(save)) CanClose = false;
}

void TUpdateCCCform::ShowNextRunsDate(int Day) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(Day, d, m, y);
    settingDates_ = true;
    ComboSimiDay.SetItemIndex(d - 1);
    ComboSimiMonth.SetItemIndex(m - 1);
    EditYearUndef.SetText(rt::IntToStr(y));
    settingDates_ = false;
}
