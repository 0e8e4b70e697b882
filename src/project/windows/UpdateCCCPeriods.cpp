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
    if (RecomputeCrop) {
        int asked = 0;
        const std::string problem = periods_.WorkOutGrowingPeriods(Shown(), asked);
        if (!problem.empty()) {
            ui::ShowMessage(std::string(LangText("The calendar cannot be changed",
                                                 "Le calendrier ne peut pas être modifié")) +
                            "\r" + problem);
            return false;
        }
        const std::vector<RunPeriod>& runs = periods_.Growing();
        const int found = static_cast<int>(runs.size());
        if (found >= 1) {
            FirstCropDay = runs[0].FirstDay;
            // A calendar gives run 1's onset: the hidden day and month and the year shown become the onset it
            // found, so that a crop year stepped next moves the window from there, not from a day typed
            // before.
            if (FileInUse(NewCalendarFile) && !(CropHeader.CropKind == CropKindForage && YearNrFirstRun != 1))
                ShowDate(ComboCropDay, ComboCropMonth, EditCropYear, FirstCropDay);
            StaticTextCropDay1.SetCaption(rt::Trim(DayNumberToText(runs[0].FirstDay)));
            StaticTextCropDayN.SetCaption(rt::Trim(DayNumberToText(runs[0].LastDay)));
            if (RadioSim1Cycle.Checked()) FirstSimDay = FirstCropDay;
            KeepSimulationStartBeforeGrowth();
            // A growing period that now ends later takes the end of the simulation with it.
            const int last = RunPeriods::PeriodAsShown(runs[0]).LastDay; // past the year end without a year
            if (last > LastSimDay) {
                LastSimDay = last;
                ShowDate(ComboSim1endDay, ComboSim1endMonth, EditSim1endYear, LastSimDay);
            }
        }
        periods_.NoteRunsFound(asked, NrRuns);
        if (found != NrRuns) {
            NrRuns = found;
            EditNrRuns.SetText(rt::FormatInt(NrRuns, 8));
        }
        if (found < 1)
            ui::ShowMessage(RunPeriods::NoRunText(RunPeriods::YearTyped(EditCropYear.Text(), 1901)));
    }

    const int type = SingleRunProject || NrRuns == 1 ? ProjectTypeSingleRun : ProjectTypeSuccessiveYears;
    periods_.LaySimulationPeriods(Shown(),
                                  ShownSimulationChoices(SimulationChoiceControls::Of(*this), FirstSimDay,
                                                         LastSimDay, type, !SingleRunProject));
    ShowPeriods();
    // The choice is applied to the runs it reaches; the runs it leaves at their start are named with the
    // reason, once for as long as that stays so.
    const std::string notTaken = periods_.NextStartNotTakenText();
    if (!notTaken.empty() && notTaken != nextStartTold_) ui::ShowMessage(notTaken);
    nextStartTold_ = notTaken;
    return true;
}

RunPeriods::Shown TUpdateCCCform::Shown() const {
    RunPeriods::Shown s;
    s.SingleRun = SingleRunProject;
    s.NrRuns = NrRuns;
    s.FirstCropDay = FirstCropDay;
    s.OnsetDay = ComboCropDay.ItemIndex() + 1;
    s.OnsetMonth = ComboCropMonth.ItemIndex() + 1;
    s.TypedYear = RunPeriods::YearTyped(EditCropYear.Text());
    s.Crop = CropHeader;
    s.CropFile = NewCropFile;
    s.CropFileFull = NewCropFileFull;
    s.CalendarFile = NewCalendarFile;
    s.CalendarFileFull = NewCalendarFileFull;
    s.YearNrFirstRun = YearNrFirstRun;
    s.Lifetime = Lifetime;
    s.RestartLifetime = RestartLifetime;
    s.KeepsSoilWater = !SingleRunProject && RadioIniLink.Checked();
    return s;
}

bool TUpdateCCCform::ClimateExchanged() const {
    return periods_.ClimateExchanged();
}

void TUpdateCCCform::SetSim1Start(bool OnDate) {
    if (!Activating) periods_.Chosen().Run1Start = true;
    ComboSim1Day.Visible = ComboSim1Month.Visible = OnDate;
    EditSim1Year.Visible = OnDate && RunPeriods::DatedRecord();
    if (OnDate)
        ShowDate(ComboSim1Day, ComboSim1Month, EditSim1Year, FirstSimDay);
    else if (!Activating)
        FirstSimDay = FirstCropDay;
    PlaceSimulationBars();
    if (!Activating) UpdateRunCalendar(false);
}

void TUpdateCCCform::SetSim1End(bool OnDate) {
    if (!Activating) periods_.Chosen().Run1End = true;
    ComboSim1endDay.Visible = ComboSim1endMonth.Visible = OnDate;
    EditSim1endYear.Visible = OnDate && RunPeriods::DatedRecord();
    if (OnDate) ShowDate(ComboSim1endDay, ComboSim1endMonth, EditSim1endYear, LastSimDay);
    PlaceSimulationBars();
    if (!Activating) UpdateRunCalendar(false);
}

void TUpdateCCCform::SetNextStart(ui::RadioButton& Choice) {
    if (!Choice.Checked()) return;
    if (!Activating) periods_.Chosen().NextStart = true;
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

void TUpdateCCCform::ShowRun1End() {
    LabelSP1ToMultiple.SetCaption(periods_.Run1EndText(NrRuns));
}

// ---------------------------------------------------------------------------------------------- Leaving

int TUpdateCCCform::RunsOfProject() const {
    return SingleRunProject ? 1 : Simulation.RunCount;
}

bool TUpdateCCCform::DayNumbersChanged() {
    const RunPeriods::Shown shown = Shown();
    // The file holds as many runs as the project: it is read only when their number stays.
    return periods_.FilesOrCountChanged(shown, RunsOfProject(),
                                        CheckBoxKeep.Checked() != RadioIniLink.Checked()) ||
           ReadDayNumbersFile(DayNumbersFileFull(), NrRuns) != periods_.HeldDayNumbers(shown);
}

void TUpdateCCCform::WriteDayNumbers(int Runs) {
    const RunPeriods::Shown shown = Shown();
    std::vector<RunDayNumbers> runs = periods_.HeldDayNumbers(shown);
    runs.resize(static_cast<size_t>(std::max(Runs, 0)));
    // Each run's dates are written as its own climate gives them.
    WriteDayNumbersFile(DayNumbersFileFull(), runs, periods_.ClimatesToWrite(shown, runs.size()));
}

bool TUpdateCCCform::Leave(bool Save) {
    if (Save) {
        // Runs out of order would make a project that the run window cannot go through: nothing is kept.
        const std::string problem = periods_.OrderProblem(Shown());
        if (!problem.empty()) {
            ui::ShowMessage(problem);
            return false;
        }
        WriteDayNumbers(NrRuns);
        DialogAccepted = true;
        ClimateTakenByEveryRun = ClimateExchanged();
        CalendarTakenByEveryRun = !SingleRunProject && periods_.CalendarExchanged(Shown());
        CropTakenByEveryRun = !SingleRunProject && periods_.CropExchanged(Shown());
        // Run 1's climate was taken only to read its controls: the shown run's climate is given back.
        if (periods_.OnRun1Climate() && !ClimateTakenByEveryRun) RestoreStateAtOpening();
        CalendarFile = NewCalendarFile;
        CalendarFileFull = NewCalendarFileFull;
        CalendarDescription = NewCalendarDescription;
        CropFile = NewCropFile;
        CropFileFull = NewCropFileFull;
        CropDescription = CropHeader.Description;
        if (!SingleRunProject) CheckBoxKeep.SetChecked(RadioIniLink.Checked());
    } else {
        DialogAccepted = false;
        ClimateTakenByEveryRun = CalendarTakenByEveryRun = CropTakenByEveryRun = false;
        RestoreStateAtOpening();
    }
    CloseCheckPending = false;
    return true;
}

ConfirmAnswer TUpdateCCCform::AskSave(bool WithCancel) const {
    const std::string change = periods_.RunCountChange(Shown(), RunsOfProject());
    if (change.empty()) return AskSaveChanges(SaveTarget::PeriodsOfRuns, WithCancel);
    return AskConfirm(
        change,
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
