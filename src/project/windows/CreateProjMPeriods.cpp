// The project composer: the run calendar, the onset and simulation-period controls, the perennial settings
// and writing the project.
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "dialogs/DateControls.h"
#include "dialogs/ErrorTexts.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/ValidatedInput.h"
#include "environment/Environment.h"
#include "environment/ProjectRuns.h"
#include "environment/windows/SaveAsTaken.h"
#include "project/windows/CreateProjM.h"
#include "project_files/ProjectWriter.h"
#include "project_files/RunPeriods.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <initializer_list>

// ---------------------------------------------------------------------------------------------- Run calendar

void TCreateProjMMenu::UpdateRunCalendar(bool FromCalendar, bool Recompute) {
    if (Recompute) {
        GrowingSettings s;
        s.ProjectType = ProjectType;
        s.NrRuns = ProjectType == ProjectTypeSingleRun ? 1 : NrRuns;
        s.Crop = CropHeader;
        s.CalendarFileFull = FromCalendar ? CalendarChoice.Full : std::string(NoFileName);
        // Dated series chosen without a climate file date the runs as a climate does: the year shown is the
        // run's, as every other control of the calendar takes it (DatedClimateRecord).
        s.Year = RunPeriods::DatedRecord() ? RunPeriods::YearTyped(EditCropYear.Text()) : OnsetYear();
        s.OnsetDay = ComboCropDay.ItemIndex() + 1;
        s.OnsetMonth = ComboCropMonth.ItemIndex() + 1;
        s.YearNrFirstRun = YearNrFirstRun < 1 ? 1 : YearNrFirstRun;
        s.Lifetime = Lifetime < 1 ? 1 : Lifetime;
        s.RestartLifetime = RestartLifetime;
        const GrowingPeriods g = RunPeriods::ComposedRuns(s);
        const int found = static_cast<int>(g.Runs.size());
        growing_ = g.Runs;
        if (found >= 1) {
            FirstCropDay = g.Runs[0].FirstDay;
            // Whatever moved the crop (a crop, calendar or climate chosen), run 1 does not start after it.
            if (!RadioSim1Date.Checked() || FirstSimDay > FirstCropDay) {
                FirstSimDay = FirstCropDay;
                const bool keep = SettingControls;
                SettingControls = true;
                ShowDate(ComboSim1Day, ComboSim1Month, EditSim1Year, FirstSimDay);
                SettingControls = keep;
            }
            StaticTextCropDay1.SetCaption(rt::Trim(DayNumberToText(g.Runs[0].FirstDay)));
            StaticTextCropDayN.SetCaption(rt::Trim(DayNumberToText(g.Runs[0].LastDay)));
            // The end of a single run follows a growing period that grew past it. Without years of the
            // climate the end of a growing period that crosses the end of the year lies in the next one.
            const RunPeriod& run1 = g.Runs[0];
            const int cropEnd = RunPeriods::EndAfterStart(run1).LastDay;
            if (ProjectType == ProjectTypeSingleRun && (SettingControls || cropEnd > LastSimDay)) {
                LastSimDay = cropEnd;
                const bool keep = SettingControls;
                SettingControls = true;
                ShowDate(ComboSim1endDay, ComboSim1endMonth, EditSim1endYear, LastSimDay);
                SettingControls = keep;
            }
        }
        const bool limited = ProjectType == ProjectTypeSuccessiveYears && found >= 1 && found < s.NrRuns;
        // Say what sets the limit: the climate data, or the years left of a forage stand's lifetime.
        LabelRunsFound.SetCaption(
            !limited     ? std::string()
            : g.Complete ? LangText("Limited to the ", "Limité aux ") + rt::IntToStr(found) +
                               LangText(" years left of the lifetime", " années restantes de la durée de vie")
                         : LangText("Limited to the ", "Limité aux ") + rt::IntToStr(found) +
                               LangText(" years the climate data cover", " années couvertes par le climat"));
        // The number shown is the number of runs the grids hold, whatever was asked before.
        EditNrRuns.SetText(rt::FormatInt(found, 8));
        if (found != NrRuns) {
            NrRuns = found;
            if (NrRuns < 1) {
                ui::ShowMessage(
                    std::string(LangText("Project can not be created", "Le projet ne peut pas être créé")) +
                    "\r" +
                    (!g.Problem.empty()
                         ? g.Problem
                         : std::string(LangText("Climatic data do not cover full growing cycle",
                                                "Les données climatiques ne couvrent pas complètement le "
                                                "cycle de croissance"))));
            }
        }
    }

    const SimulationChoices c = ShownSimulationChoices(SimulationChoiceControls::Of(*this), FirstSimDay,
                                                       LastSimDay, ProjectType, true);
    sim_ = RunPeriods::SimulationPeriods(RunPeriods::ShownGrowingPeriods(growing_, NrRuns), c, ProjectType);
    growing_.resize(std::min(growing_.size(), sim_.size()));
    ShowRunPeriods(CalendarView(), growing_, sim_, {" - ", CropHeader.CropKind == CropKindForage},
                   MonthAbbreviations(Language));
}

void TCreateProjMMenu::DrawCalendar() {
    DrawRunCalendar(CalendarView(), growing_, sim_, MonthAbbreviations(Language));
}

RunPeriod TCreateProjMMenu::Run1GrowingPeriod() const {
    return growing_.empty() ? RunPeriod{} : RunPeriods::PeriodAsShown(growing_.front());
}

void TCreateProjMMenu::ComboBoxM1Change(ui::Control&) {
    DrawCalendar();
}

// ---------------------------------------------------------------------------------------------- Onset

bool TCreateProjMMenu::ReadYearEdit(ui::Edit& Edit) {
    int year = rt::ParseInt(rt::Trim(Edit.Text())).value_or(2000);
    return CheckIntegerRange(year, 1902, 2099, Edit, 6);
}

void TCreateProjMMenu::ComboCropChange(ui::Control&) {
    int day = 0;
    DateControlsToDayNumber(ComboCropDay, ComboCropMonth, EditCropYear, day);
    if (RunPeriods::DatedRecord() && day < ClimRecord.PeriodStartDayNumber) {
        day = ClimRecord.PeriodStartDayNumber;
        ShowDate(ComboCropDay, ComboCropMonth, EditCropYear, day);
    }
    MoveSimulationDatesWithCrop(RunPeriods::YearOf(day) - RunPeriods::YearOf(FirstCropDay));
    FirstCropDay = day;
    // A first run that starts with its crop follows the crop; a fixed start never lies after it.
    if (RadioSim1Cycle.Checked() || FirstCropDay < FirstSimDay) {
        FirstSimDay = FirstCropDay;
        const bool keep = SettingControls;
        SettingControls = true;
        ShowDate(ComboSim1Day, ComboSim1Month, EditSim1Year, FirstSimDay);
        SettingControls = keep;
    }
    if (!SettingControls) UpdateRunCalendar(FileInUse(CalendarChoice.Name), true);
}

void TCreateProjMMenu::EditCropYearExit(ui::Control& sender) {
    // The field is checked wherever it shows, a series of dated rain without a climate file too: the dates
    // are read from it next.
    if (!ReadYearEdit(EditCropYear)) return;
    ComboCropChange(sender);
}

void TCreateProjMMenu::SpinButtonCropYearClick(int Step) {
    const int year = RunPeriods::YearTyped(EditCropYear.Text()) + Step;
    EditCropYear.SetText(rt::FormatInt(year, 6));
    ComboCropChange(EditCropYear);
}

void TCreateProjMMenu::SpinNrRunsClick(int Step) {
    if ((Step < 0 && NrRuns <= 1) || (Step > 0 && NrRuns >= 1000000)) return;
    NrRuns += Step;
    EditNrRuns.SetText(rt::FormatInt(NrRuns, 8));
    UpdateRunCalendar(FileInUse(CalendarChoice.Name), true);
}

void TCreateProjMMenu::EditNrRunsExit(ui::Control&) {
    // 0 runs shown where the climate holds none of the crop's seasons is what was found, not a number typed
    // out of range: left as it stands it takes nothing, or the field could never be left.
    if (NrRuns < 1 && EditNrRuns.Text() == EditNrRuns.ProgramText()) return;
    int runs = rt::ParseInt(rt::Trim(EditNrRuns.Text())).value_or(3);
    CheckIntegerRange(runs, 1, 1000000, EditNrRuns, 8);
    NrRuns = runs;
    if (!SettingControls) UpdateRunCalendar(FileInUse(CalendarChoice.Name), true);
}

// ---------------------------------------------------------------------------------------------- Simulation

void TCreateProjMMenu::ApplyOffSeasonRule() {
    const bool same = RadioSim1Maturity.Checked() && RadioSim1Cycle.Checked() && RadioSimiCycle.Checked();
    OffButton.Enabled = !same;
    ImageOff.Enabled = !same;
}

void TCreateProjMMenu::PlaceSketches() {
    ShapeSim1.Left = RadioSim1Cycle.Checked() ? ShapeCrop1.Left : ShapeCrop1.Left - 25;
    ShapeSim1.Width =
        ShapeCrop1.Left - ShapeSim1.Left + ShapeCrop1.Width + (RadioSim1Maturity.Checked() ? 0 : 25);
    ShapeSimi.Left = RadioSimiCycle.Checked() ? ShapeCropi.Left : ShapeCropi.Left - 25;
    ShapeSimi.Width = ShapeCropi.Left - ShapeSimi.Left + ShapeCropi.Width;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&ShapeLink1, &ShapeLinki, &ShapeLinkiP1, &PanelSimLinked})
        c->Visible = false;
    if (!RadioSimiLink.Checked()) return;
    ShapeLink1.Left = ShapeSim1.Left + ShapeSim1.Width;
    ShapeLinki.Left = ShapeSimi.Left - ShapeLinki.Width;
    ShapeLinkiP1.Left = ShapeSimi.Left + ShapeSimi.Width;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&ShapeLink1, &ShapeLinki, &ShapeLinkiP1, &PanelSimLinked})
        c->Visible = true;
}

void TCreateProjMMenu::RadioSim1Click(ui::Control&) {
    const bool onDate = RadioSim1Date.Checked();
    ComboSim1Day.Visible = ComboSim1Month.Visible = onDate;
    EditSim1Year.Visible = onDate && RunPeriods::DatedRecord();
    PlaceSketches();
    ApplyOffSeasonRule();
    if (onDate) {
        const bool keep = SettingControls;
        SettingControls = true;
        ShowDate(ComboSim1Day, ComboSim1Month, EditSim1Year, FirstSimDay);
        SettingControls = keep;
    } else {
        FirstSimDay = FirstCropDay;
    }
    if (!SettingControls) UpdateRunCalendar(FileInUse(CalendarChoice.Name), false);
}

// A simulation start or end set on a date moves by the years the crop of run 1 moved (a crop year typed),
// so that the season keeps the time the user gave it before and after the crop; held to the climate.
void TCreateProjMMenu::MoveSimulationDatesWithCrop(int Years) {
    // With no run the climate holds, there is no season to keep: the growing period worked out next sets it.
    if (Years == 0 || NrRuns < 1) return;
    RunPeriod crop = Run1GrowingPeriod();
    const RunPeriod sim = RunPeriods::SimulationMovedWithCrop({FirstSimDay, LastSimDay}, crop, Years);
    const bool keep = SettingControls;
    SettingControls = true;
    if (RadioSim1Date.Checked()) {
        FirstSimDay = sim.FirstDay;
        ShowDate(ComboSim1Day, ComboSim1Month, EditSim1Year, FirstSimDay);
    }
    if (RadioSim1endDate.Checked()) {
        LastSimDay = sim.LastDay;
        ShowDate(ComboSim1endDay, ComboSim1endMonth, EditSim1endYear, LastSimDay);
    }
    SettingControls = keep;
}

bool TCreateProjMMenu::KeepUsersSimulationPeriod(int First, int Last) {
    LabelSim1Replaced.SetCaption("");
    // Without climate data every run follows its crop; a period that follows the crop has nothing to keep.
    if (!FileInUse(ClimFile) || NrRuns < 1) return false;
    const int first = First, last = Last;
    const RunPeriod run1 = Run1GrowingPeriod();
    const int cropFirst = run1.FirstDay, cropLast = run1.LastDay;
    // A typical year holds the year of the crop and the crop's end: days of the environment's dated
    // climate lie outside it.
    const DayRange days = RunPeriods::RunClimateDays({cropFirst, cropLast});
    auto inClimate = [&days](int day) { return day >= days.First && day <= days.Last; };
    bool kept = false;
    if (first < cropFirst && inClimate(first)) {
        FirstSimDay = first;
        RadioSim1Date.SetChecked(true);
        kept = true;
    }
    if (last != cropLast && last > cropLast && inClimate(last)) {
        if (ProjectType == ProjectTypeSingleRun) {
            LastSimDay = last;
            RadioSim1endDate.SetChecked(true);
            kept = true;
        } else {
            const std::string set = rt::Trim(DayNumberToText(last));
            LabelSim1Replaced.SetCaption(
                Language == 1 ? "Au lieu du " + set +
                                    " choisi: en années successives, chaque simulation finit avec sa culture"
                              : "Instead of " + set +
                                    " as set: in successive years each run ends with its growing period");
        }
    }
    return kept;
}

void TCreateProjMMenu::ComboSim1Change(ui::Control&) {
    // No run the climate holds: the date shown goes back to the one held until a crop or year gives a run.
    if (NrRuns < 1) {
        const bool keep = SettingControls;
        SettingControls = true;
        ShowDate(ComboSim1Day, ComboSim1Month, EditSim1Year, FirstSimDay);
        SettingControls = keep;
        return;
    }
    // The year is typed only where the climate record is dated.
    const int year = RunPeriods::YearOfDateChosen(EditSim1Year.Text());
    const int day = RunPeriods::Run1StartOnDate(ComboSim1Day.ItemIndex() + 1, ComboSim1Month.ItemIndex() + 1,
                                                year, Run1GrowingPeriod());
    const bool keep = SettingControls;
    SettingControls = true;
    ShowDate(ComboSim1Day, ComboSim1Month, EditSim1Year, day);
    SettingControls = keep;
    FirstSimDay = day;
    if (!SettingControls) UpdateRunCalendar(FileInUse(CalendarChoice.Name), false);
}

void TCreateProjMMenu::RadioSim1EndClick(ui::Control&) {
    const bool onDate = RadioSim1endDate.Checked();
    ComboSim1endDay.Visible = ComboSim1endMonth.Visible = onDate;
    EditSim1endYear.Visible = onDate && RunPeriods::DatedRecord();
    PlaceSketches();
    ApplyOffSeasonRule();
    if (onDate) {
        const bool keep = SettingControls;
        SettingControls = true;
        ShowDate(ComboSim1endDay, ComboSim1endMonth, EditSim1endYear, LastSimDay);
        SettingControls = keep;
    }
    if (!SettingControls) UpdateRunCalendar(FileInUse(CalendarChoice.Name), false);
}

void TCreateProjMMenu::ComboSim1endChange(ui::Control&) {
    if (NrRuns < 1) {
        const bool keep = SettingControls;
        SettingControls = true;
        ShowDate(ComboSim1endDay, ComboSim1endMonth, EditSim1endYear, LastSimDay);
        SettingControls = keep;
        return;
    }
    const int year = RunPeriods::YearOfDateChosen(EditSim1endYear.Text());
    const int day = RunPeriods::Run1EndOnDate(ComboSim1endDay.ItemIndex() + 1,
                                              ComboSim1endMonth.ItemIndex() + 1, year, Run1GrowingPeriod());
    const bool keep = SettingControls;
    SettingControls = true;
    ShowDate(ComboSim1endDay, ComboSim1endMonth, EditSim1endYear, day);
    SettingControls = keep;
    LastSimDay = day;
    if (!SettingControls) UpdateRunCalendar(FileInUse(CalendarChoice.Name), false);
}

void TCreateProjMMenu::RadioSimiClick(ui::Control& sender) {
    const bool onDate = RadioSimiDate.Checked();
    ComboSimiDay.Visible = ComboSimiMonth.Visible = onDate;
    if (&sender == &RadioSimiDate && onDate) {
        int d = 0, m = 0, y = 0;
        DayNumberToDate(FirstCropDay, d, m, y);
        const bool keep = SettingControls;
        SettingControls = true;
        ComboSimiDay.SetItemIndex(d - 1);
        ComboSimiMonth.SetItemIndex(m - 1);
        SettingControls = keep;
    }
    // Linking the runs and keeping the soil water of the run before go together.
    if (RadioSimiLink.Checked())
        RadioIniLink.SetChecked(true);
    else
        RadioIniFile.SetChecked(true);
    PlaceSketches();
    ApplyOffSeasonRule();
    if (!SettingControls) UpdateRunCalendar(FileInUse(CalendarChoice.Name), false);
}

void TCreateProjMMenu::ComboSimiChange(ui::Control&) {
    int day = 0;
    DateControlsToDayNumber(ComboSimiDay, ComboSimiMonth, EditYearUndef, day);
    if (RunPeriods::NextRunsStartOnDate(day, FirstCropDay) != day) {
        int d = 0, m = 0, y = 0;
        DayNumberToDate(FirstCropDay, d, m, y);
        ComboSimiDay.SetItemIndex(d - 1);
        ComboSimiMonth.SetItemIndex(m - 1);
    }
    if (!SettingControls) UpdateRunCalendar(FileInUse(CalendarChoice.Name), false);
}

void TCreateProjMMenu::RadioIniLinkClick(ui::Control&) {
    if (RadioIniLink.Checked()) RadioSimiLink.SetChecked(true);
}

// ---------------------------------------------------------------------------------------------- Perennial

void TCreateProjMMenu::SpinButtonYearPerennialClick(int Step) {
    int year = rt::ParseInt(rt::Trim(EditYearPerennial.Text())).value_or(1);
    if ((Step < 0 && year <= 1) || (Step > 0 && year >= 125)) return;
    year += Step;
    EditYearPerennial.SetText(rt::FormatInt(year, 6));
    LabelYearPlanting.SetCaption(
        year == 1 ? LangText(" Seeding/Planting year", " Année de Semis/Repiquage")
                  : LangText(" Not a Seeding/Planting year", " Pas une année de Semis/Repiquage"));
}

void TCreateProjMMenu::EditYearLifeTimeExit(ui::Control&) {
    int years = rt::ParseInt(rt::Trim(EditYearLifeTime.Text())).value_or(5);
    CheckIntegerRange(years, 1, 127, EditYearLifeTime, 6);
    LabelRestartLifeCycle.SetCaption(Language == 1 ? "(après " + rt::IntToStr(years) + " ans)"
                                                   : "(after year " + rt::IntToStr(years) + ")");
}

void TCreateProjMMenu::ButtonAssignClick(ui::Control& sender) {
    EditYearLifeTimeExit(sender);
    YearNrFirstRun = rt::ParseInt(rt::Trim(EditYearPerennial.Text())).value_or(1);
    Lifetime = rt::ParseInt(rt::Trim(EditYearLifeTime.Text())).value_or(5);
    RestartLifetime = !RadioButtonStopCycle.Checked();
    if (ProjectType == ProjectTypeSuccessiveYears) {
        NrRuns = !FileInUse(ClimFile) ? 1
                 : RestartLifetime    ? 120
                                      : std::max(Lifetime - YearNrFirstRun + 1, 1);
    }
    DescribePerennialCycle();
    GroupBoxPerennial.Visible = false;
    UpdateRunCalendar(FileInUse(CalendarChoice.Name), true);
}

// ---------------------------------------------------------------------------------------------- Create

ComposedProject TCreateProjMMenu::ComposedFromPeriods() const {
    ComposedProject p;
    p.ProjectType = ProjectType;
    p.NrRuns = NrRuns;
    p.YearNrFirstRun = YearNrFirstRun < 1 ? 1 : YearNrFirstRun;
    p.Lifetime = Lifetime < 1 ? 1 : Lifetime;
    p.CropKind = CropHeader.CropKind;
    p.KeepSWC =
        ProjectType == ProjectTypeSuccessiveYears && GroupBoxIniNext.Visible && RadioIniLink.Checked();
    const auto take = [](const ComposerFile& f) { return ComposedFile{f.Name, f.Full}; };
    p.Irrigation = take(IrrigationChoice);
    p.Management = take(ManagementChoice);
    p.Soil = take(SoilChoice);
    p.GroundWater = take(GroundWaterChoice);
    p.SWCIni = take(SWCIniChoice);
    p.OffSeason = take(OffSeasonChoice);
    p.Calendar = take(CalendarChoice);
    p.Observations = take(ObservationsChoice);
    p.Crop = take(CropChoice);
    for (size_t i = 0; i < growing_.size() && i < sim_.size() && static_cast<int>(i) < NrRuns; ++i) {
        const RunPeriod crop = RunPeriods::PeriodAsShown(growing_[i]),
                        sim = RunPeriods::PeriodAsShown(sim_[i]);
        p.Runs.push_back({sim.FirstDay, sim.LastDay, crop.FirstDay, crop.LastDay});
    }
    return p;
}

void TCreateProjMMenu::CreateButtonClick(ui::Control&) {
    bool refused = false;
    if (NrRuns < 1) {
        ui::ShowMessage(ComposeCheckMessage(ComposeCheck::NoRuns));
        refused = true;
    }
    if (ProjectType == ProjectTypeSuccessiveYears && !FileInUse(ClimFile)) {
        ui::ShowMessage(ComposeCheckMessage(ComposeCheck::NoClimate));
        ShowPage(ClimButton);
        refused = true;
    }
    if (refused) return;
    const ComposedProject project = ComposedFromPeriods();
    const std::string order = RunPeriods::ComposedOrderProblem(project.Runs);
    if (!order.empty()) {
        ui::ShowMessage(
            std::string(LangText("Project can not be created", "Le projet ne peut pas être créé")) + "\r" +
            order);
        return;
    }

    const bool multiple = ProjectType == ProjectTypeSuccessiveYears;
    // The dialog names the new project in the shared state; a project that cannot be written leaves the
    // names of the current one, which Cancel reloads.
    EnvironmentResult notWritten;
    std::string named; // the project as the person named it
    const bool written = SaveAsTaken(NoFileName, multiple ? "PRM" : "PRO", "", [&] {
        named = multiple ? MultipleProjectFileFull : ProjectFileFull;
        notWritten = ComposeProject(project);
        return !notWritten;
    });
    if (notWritten) {
        notWritten->File = ProjectFileOfFailure(notWritten->File, named);
        ShowRefusal(*notWritten,
                    LangText("The project could not be written:", "Le projet n'a pas pu être écrit:"));
    }
    if (!written) return;
    ReloadOnClose = false;
    ModalResult = ui::mrOk;
}
