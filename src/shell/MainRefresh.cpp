// The main window: activation and the refresh of everything it shows from the shared state.
#include "shell/Main.h"

#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Project.h"
#include "core/RunDays.h"
#include "engine/SeasonRunner.h"
#include "run/RunWindow.h"
#include "runtime/Numbers.h"

namespace {

// The first Count characters (not bytes) of a UTF-8 text.
std::string FirstCharacters(const std::string& text, int Count) {
    size_t i = 0;
    for (int n = 0; i < text.size() && n < Count; ++n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i;
    }
    return text.substr(0, i);
}

// A description is the file's own first line, of any length: one longer than its row ends in an ellipsis
// and shows whole as the row's hint.
void ShowFile(ui::Label& fileText, ui::Label& descrText, const std::string& name, const std::string& descr) {
    fileText.SetCaption(ShownFileName(name));
    descrText.SetCaption(name == KeepSWCName ? KeptSoilWaterDescription() : descr);
    descrText.Hint = descrText.Caption();
}

} // namespace

bool TMainMenu::ProjectLoaded() const {
    return !(!FileInUse(ProjectFile) && !FileInUse(MultipleProjectFile));
}

void TMainMenu::ShowRunNr() {
    EditRunNr.SetText(rt::FormatInt(runNr_, 8));
}

void TMainMenu::FormActivate(ui::Control&) {
    // A message box of the window's own (a refused value, a question) changed nothing it shows: the user
    // goes on in the side panel and the field where the message left the focus.
    if (ui::App().ActivatedByMessageBox(*this)) return;
    SetMainCaptions();
    CropPanel.Visible = false;
    LabelSidePanel("SOL");
    FileExtEdit.SetText("SOL");
    ShowCurrentFiles();
    const bool climate = ClimRecord.RecordCount >= 1;
    SimulationButton.Enabled = climate;
    PeriodButton.Enabled = climate;
    WarningLabel.SetCaption(climate ? std::string() : ClimDataSetDescription);
    // The focus goes to the run button once its state is known, so that Enter runs a simulation.
    if (SimulationButton.Enabled && SimulationButton.Visible) SimulationButton.SetFocus();
    ShowGrowingPeriod();
    CloseBackPanel();
    CloseSimulPanel();
    // Behind a refused NEXT RUN or REPEAT the state is that of the last run that finished, until the
    // question about the finished runs is answered: the run box names that run, not run 1.
    if (const SeasonRunner* runner = RunMenu ? RunMenu->Runner() : nullptr;
        runner && runner->FinishedRunsKept()) {
        runNr_ = runner->OutputRunCount();
        ShowRunNr();
    }
    ShowProjectState();
}

void TMainMenu::RefreshMainMenu() {
    ShowCurrentFiles();
    const bool climate = ClimRecord.RecordCount >= 1;
    SimulationButton.Enabled = climate;
    WarningLabel.SetCaption(climate ? std::string() : ClimDataSetDescription);
    PeriodButton.Enabled = climate;
    ShowGrowingPeriod();
    if (Crop.CalendarDaysMode) {
        LabelGDDay.SetCaption(LangText("Calendar mode", "Jours calendaires"));
        SimulationButton.ShowHint = !Simulation.IsMultipleRun;
    } else {
        LabelGDDay.SetCaption(LangText("GDDay mode", "Degrés-jours (GDD)"));
        SimulationButton.ShowHint = false;
    }
    ShowProjectState();
}

void TMainMenu::ShowCurrentFiles() {
    const bool wasSetting = settingControls_;
    settingControls_ = true;

    // 1. The environment.
    ShowFile(ProfFileText, SoilDescrText, SoilFile, SoilDescription);
    ShowFile(PhreatFileText, PhreatDescrText, GroundWaterFile, GroundWaterDescription);
    ShowFile(CropFileText, CropDescrText, CropFile, CropDescription);
    ShowFile(ClimateFileText, ClimateDescrText, ClimFile, ClimDescription);
    ShowFile(ManFileText, ManDescrText, ManagementFile, ManagementDescription);
    ShowFile(IrriFileText, IrriDescrText, IrrigationFile, IrrigationDescription);
    ShowFile(CalendarFileText, CalendarDescrText, CalendarFile, CalendarDescription);
    ShowFile(CalendarFileTextBis, CalendarDescrTextBis, CalendarFile, CalendarDescription);

    // 2. The start of the growing period and the year of simulation.
    if (!FileInUse(CalendarFile)) {
        PanelSpecifyStart.Visible = true;
        LabelGrowingCycleBis.Visible = false;
        // Shown only: the year of simulation is the module's, settled by every road that moves the crop.
        int day, month, year;
        DayNumberToDate(Crop.FirstCropDay, day, month, year);
        ComboDay.SetItemIndex(day - 1);
        ComboMonth.SetItemIndex(month - 1);
    } else {
        PanelSpecifyStart.Visible = false;
        LabelGrowingCycleBis.Visible = true;
    }
    YearPanel.Visible = !WithoutYears(Simulation.OnsetYear);
    LabelNoClimateFile.Visible = !YearPanel.Visible;
    EditYear.SetText(rt::FormatInt(Simulation.OnsetYear, 6));

    // 3. The year of cultivation of a perennial crop.
    EditYforage.SetText(rt::FormatInt(Simulation.CultivationYear, 5));
    LabelYforage.SetCaption(rt::IntToStr(Simulation.CultivationYear));
    const bool perennial = Crop.CropKind == CropKindForage;
    ShapePerennial.Visible = perennial;
    GroupBoxPerennials.Visible = perennial;

    // 4. The project.
    if (Simulation.IsMultipleRun && FileInUse(MultipleProjectFile)) {
        ShowFile(ProjectFileText, ProjectDescrText, MultipleProjectFile, MultipleProjectDescription);
        const std::string runs = rt::Trim(rt::FormatInt(Simulation.RunCount, 3));
        LabelTypeProject.SetCaption(Language == 1 ? "Séquence de " + runs + " simulations"
                                                  : "Sequence of " + runs + " runs");
    } else {
        ShowFile(ProjectFileText, ProjectDescrText, ProjectFile, ProjectDescription);
        LabelTypeProject.SetCaption(LangText("Single project", "Projet simple"));
    }

    // 5. The simulation period, each text right of the one before.
    const int firstSim = Simulation.FirstSimDay, lastSim = Simulation.LastSimDay;
    FromSimLabel.SetCaption(LangText("from ", "de ") + rt::Trim(DayNumberToText(firstSim)));
    ToSimLabel.SetCaption(
        FirstCharacters(LangText("-  to ", "-  à ") + DayNumberToText(lastSim), Language == 1 ? 22 : 23));
    FromSimLabel.Left = LabelSimP.Left + LabelSimP.Width + 2;
    ToSimLabel.Left = FromSimLabel.Left + FromSimLabel.Width + 4;

    // 6. Does the simulation period cover the growing period at all?
    PanelSimCropNoCover.Visible = !(firstSim < Crop.LastCropDay && lastSim > Crop.FirstCropDay);

    // 7. Initial conditions, off-season and field data.
    ShowFile(SWCIniFileText, SWCIniDescrText, SWCIniFile, SWCIniDescription);
    // Under KEEP, once a run has left its soil water, the next run starts from that water, not from the
    // initial conditions named.
    if (!Simulation.ResetProfileAtStart && PreviousDayValid) {
        SWCIniDescrText.SetCaption(KeptSoilWaterDescription());
        SWCIniDescrText.Hint = SWCIniDescrText.Caption();
    }
    ShowFile(OffSeasonFileText, OffSeasonDescrText, OffSeasonFile, OffSeasonDescription);
    ShowFile(ObsFileText, ObsDescrText, ObservationsFile, ObservationsDescription);

    // 8. Off-season conditions matter only when the simulation reaches outside the cropping period.
    const bool offSeason = firstSim < Crop.FirstCropDay || lastSim > Crop.LastCropDay;
    OffSeasonButton.Enabled = offSeason;
    ImageMOff.Enabled = offSeason;
    OffSeasonFileText.Visible = offSeason;
    OffSeasonDescrText.Visible = offSeason;
    ImageMOff.ShowHint = offSeason;
    LabelNoOffS.Visible = !offSeason;
    DockOffS.Pen.Color = offSeason ? ui::clNavy : ui::clGray;

    settingControls_ = wasSetting;
}

void TMainMenu::ShowGrowingPeriod() {
    const std::string first = rt::Trim(DayNumberToText(Crop.FirstCropDay));
    // A crop timed in degree-days whose stages the temperature data cannot give has no last day to show:
    // the run refuses it, and the window says why before it is tried.
    const std::string last = CropCycleHasDays(Crop)
                                 ? rt::Trim(DayNumberToText(Crop.LastCropDay))
                                 : LangText("the temperature data do not hold the degree-days of the crop",
                                            "les données de température ne contiennent pas les degrés-jours "
                                            "de la culture");
    const std::string period = LangText("Period:  ", "Période:  ") + first + " - " + last;
    GrowingPeriodlabel.SetCaption(period);
    LabelGrowingCycle.SetCaption(period);
    LabelGrowingCycleBis.SetCaption(!FileInUse(CalendarFile) ? std::string() : "--> " + first + " - " + last);
    LabelYforage.SetCaption(rt::IntToStr(Simulation.CultivationYear));
}

void TMainMenu::ShowProjectState() {
    ui::Button* kindButtons[] = {&ClimateButton, &CallendarButton, &CropButton,        &IrrigationButton,
                                 &FieldButton,   &SoilButton,      &PhreatButton,      &PeriodButton,
                                 &InitialButton, &OffSeasonButton, &ObservationsButton};
    if (!ProjectLoaded()) {
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&DisplayProjectPanel, &MultiplePanel, &BevelProj1,
                                                 &BevelProj2, &BevelProj3, &UndoProjButton2})
            c->Visible = false;
        for (ui::Button* b : kindButtons) {
            b->Visible = true;
            b->Enabled = true;
        }
        // With the soil water of a previous run carried over, the profile must stay as it is. The user is
        // told so beside the greyed button, and which way leads back to a soil of their choice.
        SoilButton.Enabled = Simulation.ResetProfileAtStart;
        LabelSoilKept.SetCaption(LangText(
            "Soil profile: not changed while the soil water of the previous run is kept (KEEP).\n"
            "To choose another soil: Initial conditions > Display/Update Initial conditions\n"
            "> Program Settings > RESET.",
            "Profil de sol: inchangé tant que l'eau du sol de la simulation précédente est gardée (GARDER).\n"
            "Pour choisir un autre sol: Conditions initiales > Afficher/Editer Conditions initiales\n"
            "> Paramètres > RÉINITIALISER."));
        LabelSoilKept.Visible = !SoilButton.Enabled;
        SoilButton.Hint = SoilButton.Enabled ? std::string() : LabelSoilKept.Caption();
        EditYforage.Visible = true;
        SpinYforage.Visible = true;
        LabelYforage.Visible = false; // the edit shows the year
        ShowCurrentFiles();
    } else {
        DisplayProjectPanel.Visible = true;
        MultiplePanel.Visible = Simulation.IsMultipleRun && FileInUse(MultipleProjectFile);
        ShowRunNr();
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&BevelProj1, &BevelProj2, &BevelProj3, &UndoProjButton2})
            c->Visible = true;
        // The environment of a project is changed only through the project windows.
        for (ui::Button* b : kindButtons) {
            b->Enabled = false;
            b->Visible = false;
        }
        LabelSoilKept.Visible = false;
        EditYforage.Visible = false;
        SpinYforage.Visible = false;
        LabelYforage.Visible = true;
    }
}
