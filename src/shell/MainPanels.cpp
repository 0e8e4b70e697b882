// The main window: the two side panels, the kind buttons that open them, and the windows reached from
// them and from the pictures of the window.
#include "shell/Main.h"

#include "calendar/windows/Calendar.h"
#include "calendar/windows/DisplayCalendar.h"
#include "climate/windows/ClimateFileWindow.h"
#include "climate/windows/DisplayClim.h"
#include "core/ClimateFile.h"
#include "core/Compartments.h"
#include "core/CropTimings.h"
#include "core/FileSteps.h"
#include "core/GivingBack.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "core/InitialConditions.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "core/SettingsFiles.h"
#include "crop_annual/windows/CropUnit.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/ErrorTexts.h"
#include "dialogs/SetPath.h"
#include "dialogs/ValidatedInput.h"
#include "environment/ChangedOnDisk.h"
#include "environment/Environment.h"
#include "environment/ProjectRuns.h"
#include "environment/SaveEdited.h"
#include "environment/Transition.h"
#include "environment/windows/ChangedFileQuestions.h"
#include "groundwater/windows/DisplayGroundWater.h"
#include "groundwater/windows/GroundWaterUnit.h"
#include "initial_conditions/windows/DisplayIniChar.h"
#include "initial_conditions/windows/IniCondNew.h"
#include "management/windows/DisplayFieldChar.h"
#include "management/windows/DisplayIrriChar.h"
#include "management/windows/DisplayOffChar.h"
#include "management/windows/IrriUnit.h"
#include "management/windows/ManagementUnit.h"
#include "management/windows/OffSeason.h"
#include "project/windows/ProjectCharact.h"
#include "project/windows/UpdateProject.h"
#include "project_files/ProjectLoading.h"
#include "results/windows/DisplayObservations.h"
#include "results/windows/ObsInput.h"
#include "run/DisplayChoice.h"
#include "run/RunWindow.h"
#include "run/SelectDisplay.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"
#include "shell/DisplayPeriod.h"
#include "shell/Period.h"
#include "soil/windows/DisplaySoilChar.h"
#include "soil/windows/SoilUnit.h"

namespace {

// The project file the project slot names; the slot's caption shows "no file" in the chosen language.
std::string ShownProjectFile() {
    return Simulation.IsMultipleRun && FileInUse(MultipleProjectFile) ? MultipleProjectFile : ProjectFile;
}

} // namespace

// ---- Opening and closing the side panels ----

void TMainMenu::CloseBackPanel() {
    BackPanel.Visible = false;
    ImageEnvirScene.Visible = true;
    RefreshMainMenu();
}

void TMainMenu::CloseSimulPanel() {
    BackPanelSimul.Visible = false;
    ImageSimulScene.Visible = true;
    RefreshMainMenu();
}

void TMainMenu::ShowBackPanel(int DockTop, bool Calendar, bool ShowShapeBack, int PictureNr) {
    CloseSimulPanel();
    BackPanel.Visible = true;
    ImageEnvirScene.Visible = false;
    SelectButton.Enabled = true;
    CharacteristicsButton.Enabled = true;
    PathButton.Enabled = true;
    ui::Image* pictures[] = {&ImageClimate, &ImageCrop, &ImageIrri, &ImageField, &ImageSoil, &ImagePhreat};
    for (int i = 0; i < 6; ++i)
        pictures[i]->Visible = PictureNr == i + 1;
    DBPanel.Top = DockTop - ShapeDock.Top;
    if (Calendar) {
        CropPanel.Visible = true;
        ShapeCX.Visible = true;
        ShapeCX2.Visible = false;
        BevelLeftDock.Visible = true;
        const bool wasSetting = settingControls_;
        settingControls_ = true;
        if (!FileInUse(CalendarFile)) {
            SelectButton.Enabled = false;
            CharacteristicsButton.Enabled = false;
            PathButton.Enabled = false;
            GroupBoxSelected.Visible = false;
            RadioCalSpecify.SetChecked(true);
        } else {
            GroupBoxSelected.Visible = true;
            RadioCalFile.SetChecked(true);
        }
        settingControls_ = wasSetting;
        GroupBoxCalendarPerennial.Visible = Crop.CropKind == CropKindForage && Simulation.CultivationYear > 1;
    } else {
        CropPanel.Visible = false;
        ShapeCX.Visible = false;
        BevelLeftDock.Visible = false;
        ShapeCX2.Visible = true;
    }
    ShapeBack.Visible = ShowShapeBack;
}

void TMainMenu::ShowSimulPanel(int DockTop, bool Project, int PictureNr) {
    CloseBackPanel();
    BackPanelSimul.Visible = true;
    ImageSimulScene.Visible = false;
    ui::Image* pictures[] = {&ImageIni, &ImageOffS, &ImageProj, &ImageObs};
    for (int i = 0; i < 4; ++i)
        pictures[i]->Visible = PictureNr == i + 1;
    DBPanelBis.Top = DockTop - ShapeDockBis.Top;
    if (Project) FileExtEdit.SetText(FileInUse(MultipleProjectFile) ? "PRM" : "PRO");
}

void TMainMenu::CloseDBButtonClick(ui::Control&) {
    CloseBackPanel();
}

void TMainMenu::CloseSimulButtonClick(ui::Control&) {
    CloseSimulPanel();
}

// ---- The kind buttons: a second click on the kind whose panel is open closes it ----

void TMainMenu::ClimateButtonClick(ui::Control&) {
    if (BackPanel.Visible && FileExtEdit.Text() == "CLI") {
        BackPanel.Visible = false;
        return;
    }
    LabelSidePanel("CLI");
    FileExtEdit.SetText("CLI");
    ShowBackPanel(DockClim.Top, false, true, 1);
}

void TMainMenu::CropButtonClick(ui::Control&) {
    if (BackPanel.Visible && FileExtEdit.Text() == "CRO") {
        BackPanel.Visible = false;
        return;
    }
    LabelSidePanel("CRO");
    FileExtEdit.SetText("CRO");
    ShowBackPanel(DockCrop.Top, false, true, 2);
}

void TMainMenu::IrrigationButtonClick(ui::Control&) {
    if (BackPanel.Visible && FileExtEdit.Text() == "IRR") {
        BackPanel.Visible = false;
        return;
    }
    LabelSidePanel("IRR");
    FileExtEdit.SetText("IRR");
    ShowBackPanel(ManagementPanel.Top + DockIrri.Top, false, true, 3);
}

void TMainMenu::FieldButtonClick(ui::Control&) {
    if (BackPanel.Visible && FileExtEdit.Text() == "MAN") {
        BackPanel.Visible = false;
        return;
    }
    LabelSidePanel("MAN");
    FileExtEdit.SetText("MAN");
    ShowBackPanel(ManagementPanel.Top + DockField.Top, false, true, 4);
}

void TMainMenu::SoilButtonClick(ui::Control&) {
    if (BackPanel.Visible && FileExtEdit.Text() == "SOL") {
        BackPanel.Visible = false;
        return;
    }
    LabelSidePanel("SOL");
    FileExtEdit.SetText("SOL");
    ShowBackPanel(DockSoil.Top, false, true, 5);
}

void TMainMenu::PhreatButtonClick(ui::Control&) {
    if (BackPanel.Visible && FileExtEdit.Text() == "GWT") {
        BackPanel.Visible = false;
        return;
    }
    LabelSidePanel("GWT");
    FileExtEdit.SetText("GWT");
    ShowBackPanel(DockPhreat.Top, false, true, 6);
}

void TMainMenu::CallendarButtonClick(ui::Control&) {
    if (BackPanel.Visible && FileExtEdit.Text() == "CAL") {
        BackPanel.Visible = false;
        return;
    }
    LabelSidePanel("CAL");
    FileExtEdit.SetText("CAL");
    ShowBackPanel(DockCalendar.Top, true, false, 7);
}

void TMainMenu::InitialButtonClick(ui::Control&) {
    if (BackPanelSimul.Visible && FileExtEdit.Text() == "SW0") {
        CloseSimulPanel();
        return;
    }
    LabelSidePanel("SW0");
    FileExtEdit.SetText("SW0");
    ShowSimulPanel(DockIni.Top, false, 1);
}

void TMainMenu::OffSeasonButtonClick(ui::Control&) {
    if (BackPanelSimul.Visible && FileExtEdit.Text() == "OFF") {
        CloseSimulPanel();
        return;
    }
    LabelSidePanel("OFF");
    FileExtEdit.SetText("OFF");
    ShowSimulPanel(DockOffS.Top, false, 2);
}

void TMainMenu::ObservationsButtonClick(ui::Control&) {
    if (BackPanelSimul.Visible && FileExtEdit.Text() == "OBS") {
        CloseSimulPanel();
        return;
    }
    LabelSidePanel("OBS");
    FileExtEdit.SetText("OBS");
    ShowSimulPanel(DockObs.Top, false, 4);
}

void TMainMenu::ProjectButtonClick(ui::Control&) {
    const std::string kind = FileExtEdit.Text();
    if (BackPanelSimul.Visible && (kind == "PRO" || kind == "PRM")) {
        const bool multiple = FileInUse(ShownProjectFile()) && Simulation.IsMultipleRun;
        FileExtEdit.SetText(multiple ? "PRM" : "PRO");
        CloseSimulPanel();
        return;
    }
    LabelSidePanel("PRO");
    if (!FileInUse(ShownProjectFile())) {
        CharacteristicsButtonBis.Enabled = false;
        ShapeGray.Visible = true;
    }
    ShowSimulPanel(DockProject.Top, true, 3);
    CloseBackPanel();
}

// ---- Buttons of the side panels ----

void TMainMenu::PathButtonClick(ui::Control&) {
    OpenPathMenu(FileExtEdit.Text() == "OBS" ? ProgramFolderKind::Observations : ProgramFolderKind::Data);
}

bool TMainMenu::EditCurrentFile(const std::string& Kind) {
    if (Kind == "SOL") {
        SoilNewMenu->ShowModal();
    } else if (Kind == "CRO") {
        // Both crop editors leave the crop as the loader takes it.
        OpenCropEditor(true);
        RefreshMainMenu();
    } else if (Kind == "GWT") {
        OpenGroundWaterMenu(GroundWaterOpening::Edit);
    } else if (Kind == "SW0") {
        // The editors and displays of the initial conditions see the compartments the run will have.
        OpenIniCondMenu(IniCondOpening::Current);
    } else if (Kind == "CAL") {
        EditCalendar(false);
    } else {
        return false;
    }
    return true;
}

void TMainMenu::EditCalendar(bool Create) {
    const int reference = Crop.FirstCropDay;
    const std::string inUse = FileInUse(CalendarFile) ? CalendarFileFull : std::string();
    // An exit whose onset the crop cannot start on is refused whole, as a calendar chosen is: the state,
    // the calendar's bytes and the presets saved with it as before the editor.
    const HeldEdit before(std::vector<std::string>{inUse, OnsetPARFile()});
    OpenCalendarForm(Create ? CalendarOpening::Create : CalendarOpening::Edit);
    GrowingPeriodFit fit = FitGrowingPeriodToCalendar(reference);
    if (fit.StartRefused && !fit.Unreadable) {
        // A file the editor wrote under a new name (a creation, a Save as) did not exist before it: a new
        // name is one no file in the folder had.
        const std::string written = FileInUse(CalendarFile) && !rt::SameText(CalendarFileFull, inUse)
                                        ? CalendarFileFull
                                        : std::string();
        before.PutBack();
        if (!written.empty()) rt::EraseIfExists(written);
        const EnvironmentResult refused = fit.StartRefused;
        fit = GrowingPeriodFit{};
        fit.StartRefused = refused;
    }
    ShowGrowingPeriodFit(fit);
}

void TMainMenu::CharacteristicsButtonClick(ui::Control&) {
    const std::string kind = FileExtEdit.Text();
    // An editor opens on what the disk holds.
    if (!ReadAgainChangedFiles()) {
        CloseBackPanel();
        return;
    }
    if (EditCurrentFile(kind)) {
        // soil, crop, groundwater, calendar
    } else if (kind == "IRR") {
        OpenIrrigationMenu(IrrigationOpening::Edit);
    } else if (kind == "MAN") {
        ManagementMenu->ShowModal();
    } else if (kind == "CLI") {
        OpenClimateFileWindow();
        // Every exit of the window that changed the climate took it through the step of a climate change
        // there: its result is shown.
        ShowClimateWindowFit();
    }
    // However the editor was left (No to writing over a hand edit, then Cancel), what runs is the disk.
    ReadAgainChangedFiles();
    CloseBackPanel();
}

void TMainMenu::CharacteristicsButtonBisClick(ui::Control&) {
    const std::string kind = FileExtEdit.Text();
    if (!ReadAgainChangedFiles()) {
        CloseSimulPanel();
        return;
    }
    if (EditCurrentFile(kind)) {
        // initial conditions
    } else if (kind == "OFF") {
        OffSeasonForm->ShowModal();
    } else if (kind == "OBS") {
        OpenObsInputForm(ObsInputOpening::Edit);
    } else if ((kind == "PRO" || kind == "PRM") && ProjectLoaded()) {
        const bool multiple = Simulation.IsMultipleRun && FileInUse(MultipleProjectFile);
        OpenUpdateProject();
        // A project that could no longer be loaded when the window was left is refused as it would be
        // when chosen: the environment the user had before it is in force again.
        if (!ProjectLoaded()) {
            RestoreEnvironmentBeforeProject();
            runNr_ = 1;
            FileExtEdit.SetText("PRO");
        } else if (multiple) {
            // The update window leaves a multiple-run project with its first run loaded.
            runNr_ = 1;
            ShowRunNr();
        }
        RefreshMainMenu();
    }
    ReadAgainChangedFiles();
    CloseSimulPanel();
}

// ---- Displays ----

void TMainMenu::DisplaySoilClick(ui::Control&) {
    ShowDisplay([] { DisplaySoilForm->ShowModal(); });
}

void TMainMenu::DisplayGroundwaterClick(ui::Control&) {
    ShowDisplay([] { DisplayGwtForm->ShowModal(); });
}

void TMainMenu::DisplayFieldClick(ui::Control&) {
    ShowDisplay([] { DisplayFieldForm->ShowModal(); });
}

void TMainMenu::DisplayIniClick(ui::Control&) {
    ShowDisplay([] { OpenDisplayIniForm(IniDisplayOpening::MainWindow); });
}

void TMainMenu::ImagePeriodClick(ui::Control&) {
    ShowDisplay([] { DisplayPeriodForm->ShowModal(); });
}

void TMainMenu::DisplayProjectClick(ui::Control&) {
    ShowDisplay([] { OpenProjectCharMenu(ProjectCharView::ProjectInUse); });
}

void TMainMenu::DisplayClimateClick(ui::Control&) {
    ShowDisplay([] { DisplayClimForm->ShowModal(); });
}

void TMainMenu::DisplayCalendarClick(ui::Control&) {
    ShowDisplay([] { DisplayTheCalendar->ShowModal(); });
}

void TMainMenu::DisplayIrrigationClick(ui::Control&) {
    ShowDisplay([] { DisplayIrriForm->ShowModal(); });
}

void TMainMenu::DisplayOffSeasonClick(ui::Control&) {
    ShowDisplay([] { DisplayOffForm->ShowModal(); });
}

void TMainMenu::DisplayObservationsClick(ui::Control&) {
    ShowDisplay([] { DisplayObsMenu->ShowModal(); });
}

void TMainMenu::ImageMSoilClick(ui::Control&) {
    ShowDisplay([] { OpenDisplayChoice(DisplayPair::Soil); });
}

void TMainMenu::ImageMManagClick(ui::Control&) {
    ShowDisplay([] { OpenDisplayChoice(DisplayPair::Management); });
}

// ---- Simulation period, project run, exit ----

void TMainMenu::PeriodButtonClick(ui::Control&) {
    PeriodMenu->ShowModal();
    CloseSimulPanel();
    ShowProjectState();
}

// What runs is what the disk holds: a file in use changed since it was read is read again, and one that
// can no longer be read refuses the run.
void TMainMenu::ShowDisplay(const std::function<void()>& Show) {
    if (ReadAgainChangedFiles()) Show();
}

bool TMainMenu::ReadAgainChangedFiles() {
    // Before and after every editor, whichever way it was left (Cancel too): the answers an editor was
    // given about a hand edit end with it, and the hand edit is the file in use.
    ForgetHandEditsKept();
    if (!AnyFileInUseChanged()) return true;
    const bool taken = TakeFilesChangedOnDisk();
    if (taken) RefreshMainMenu();
    return taken;
}

void TMainMenu::SimulationButtonClick(ui::Control&) {
    if (!ReadAgainChangedFiles()) {
        CloseBackPanel();
        CloseSimulPanel();
        return;
    }
    const bool multiple = Simulation.IsMultipleRun && FileInUse(MultipleProjectFile);
    PrepareProjectForRun();
    CloseBackPanel();
    CloseSimulPanel();
    const bool ran = OpenRunMenu();
    if (multiple) {
        runNr_ = 1;
        ShowRunNr();
        // A refused run gave run 1 back as it was loaded above; loading it again would read the file that
        // refused the run and refuse it a second time.
        if (ran) RaiseIfRefused(LoadRunOfProject(MultipleProjectFileFull, 1));
        // The files and periods shown are those of run 1 again, as the run number says.
        RefreshMainMenu();
        return;
    }
    ShowProjectState();
}

// The state the user had composed before the first project was loaded, with the choices made since that
// are no part of a project (language, folders, displays, output files); without one, the initial
// settings with the program's settings of the SIMUL folder.
void TMainMenu::RestoreEnvironmentBeforeProject() {
    // Given back through one transition: refused (settings that can no longer be read), the project stays
    // in force whole and the refusal is shown.
    const std::string project = FileInUse(MultipleProjectFile) ? MultipleProjectFileFull : ProjectFileFull;
    const EnvironmentResult refused = environmentBeforeProject_
                                          ? GiveBack(project, *environmentBeforeProject_, GivingBack::Undo)
                                          : TakeInitialSettings(project);
    if (refused) {
        ShowRefusal(*refused);
        return;
    }
    environmentBeforeProject_.reset();
}

void TMainMenu::UndoProjButton2Click(ui::Control&) {
    RestoreEnvironmentBeforeProject();
    runNr_ = 1;
    FileExtEdit.SetText("PRO");
    RefreshMainMenu();
    LabelSidePanel("PRO");
}

// A run that cannot be loaded leaves the shown run, and the shared state, as they were (the module puts
// the state back before its refusal reaches the user).
void TMainMenu::SpinButtonRunDownClick(ui::Control&) {
    if (runNr_ <= 1) return;
    RaiseIfRefused(LoadRunOfProject(MultipleProjectFileFull, runNr_ - 1));
    --runNr_;
    ShowRunNr();
    RefreshMainMenu();
}

void TMainMenu::SpinButtonRunUpClick(ui::Control&) {
    if (runNr_ >= Simulation.RunCount) return;
    RaiseIfRefused(LoadRunOfProject(MultipleProjectFileFull, runNr_ + 1));
    ++runNr_;
    ShowRunNr();
    RefreshMainMenu();
}

void TMainMenu::ExitButtonClick(ui::Control&) {
    if (AskConfirm(LangText("Exit Selvanor ?", "Quitter Selvanor ?"), "", false) == ConfirmAnswer::Yes)
        Close();
}
