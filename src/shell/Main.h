#pragma once
// The main window: the current file and description of every input kind, the project, the simulation
// and cropping periods, and the way to every editor, display and dialog. Shown once, modally, by the
// start window; closing it ends the program.
//
// Everything it shows is shared state: every activation (its first showing and the return from every
// modal window opened from it) relabels it, closes the side panels and refreshes it from that state, so
// a file chosen or saved in an editor shows at once. Its own state is only the kind the side panels act
// on (hidden FileExtEdit), the run number shown for a multiple-run project and which side panel is open.
//
// Topic files: Main.cpp (layout and captions), MainRefresh.cpp (activation and refresh), MainPanels.cpp
// (side panels and the windows opened from them), MainSelect.cpp (choosing and creating files),
// MainGrowingPeriod.cpp (growing period, year of simulation and year of cultivation).
#include "core/Global.h"
#include "environment/ClimateEnvironment.h"
#include "ui/Ui.h"

#include <functional>
#include <optional>
#include <string>

class TMainMenu : public ui::Form {
public:
    TMainMenu();

    // The kind on which the side panels act: "CLI", "CAL", "CRO", "IRR", "MAN", "SOL", "GWT", "SW0",
    // "OFF", "PRO", "PRM" or "OBS"; "SOL" after every activation.
    ui::Edit FileExtEdit{this, "FileExtEdit"};

    // ---- Environment and crop ----
    ui::Panel EnvirPanel{this, "EnvirPanel"};
    ui::Label DataBaseText{&EnvirPanel, "DataBaseText"};
    ui::Shape DockClim{&EnvirPanel, "DockClim"};
    ui::Button ClimateButton{&EnvirPanel, "ClimateButton"};
    ui::Image ImageMClim{&EnvirPanel, "ImageMClim"};
    ui::Label ClimateFileText{&EnvirPanel, "ClimateFileText"};
    ui::Label ClimateDescrText{&EnvirPanel, "ClimateDescrText"};
    ui::Label WarningLabel{&EnvirPanel, "WarningLabel"};
    ui::Shape DockCalendar{&EnvirPanel, "DockCalendar"};
    ui::Button CallendarButton{&EnvirPanel, "CallendarButton"};
    ui::Image ImageCalendar{&EnvirPanel, "ImageCalendar"};
    ui::Label CalendarFileText{&EnvirPanel, "CalendarFileText"};
    ui::Label CalendarDescrText{&EnvirPanel, "CalendarDescrText"};
    ui::Shape DockCrop{&EnvirPanel, "DockCrop"};
    ui::Button CropButton{&EnvirPanel, "CropButton"};
    ui::Image ImageMCrop{&EnvirPanel, "ImageMCrop"};
    ui::Label CropFileText{&EnvirPanel, "CropFileText"};
    ui::Label CropDescrText{&EnvirPanel, "CropDescrText"};
    ui::Label GrowingPeriodlabel{&EnvirPanel, "GrowingPeriodlabel"};
    ui::Label LabelGDDay{&EnvirPanel, "LabelGDDay"};
    ui::Shape ShapePerennial{&EnvirPanel, "ShapePerennial"};
    ui::GroupBox GroupBoxPerennials{&EnvirPanel, "GroupBoxPerennials"};
    ui::Edit EditYforage{&GroupBoxPerennials, "EditYforage"};
    ui::SpinButton SpinYforage{&GroupBoxPerennials, "SpinYforage"};
    ui::Label LabelYforage{&GroupBoxPerennials, "LabelYforage"};
    ui::Panel ManagementPanel{&EnvirPanel, "ManagementPanel"};
    ui::Shape DockIrri{&ManagementPanel, "DockIrri"};
    ui::Button IrrigationButton{&ManagementPanel, "IrrigationButton"};
    ui::Image ImageMIrri{&ManagementPanel, "ImageMIrri"};
    ui::Label IrriFileText{&ManagementPanel, "IrriFileText"};
    ui::Label IrriDescrText{&ManagementPanel, "IrriDescrText"};
    ui::Shape DockField{&ManagementPanel, "DockField"};
    ui::Button FieldButton{&ManagementPanel, "FieldButton"};
    ui::Image ImageMField{&ManagementPanel, "ImageMField"};
    ui::Label ManFileText{&ManagementPanel, "ManFileText"};
    ui::Label ManDescrText{&ManagementPanel, "ManDescrText"};
    ui::Image ImageMManag{&ManagementPanel, "ImageMManag"};
    ui::Shape DockSoil{&EnvirPanel, "DockSoil"};
    ui::Button SoilButton{&EnvirPanel, "SoilButton"};
    ui::Image ImageMSoil{&EnvirPanel, "ImageMSoil"};
    ui::Label ProfFileText{&EnvirPanel, "ProfFileText"};
    ui::Label SoilDescrText{&EnvirPanel, "SoilDescrText"};
    ui::Image ImageSSoil{&EnvirPanel, "ImageSSoil"};
    ui::Shape DockPhreat{&EnvirPanel, "DockPhreat"};
    ui::Button PhreatButton{&EnvirPanel, "PhreatButton"};
    ui::Image ImageSPhreat{&EnvirPanel, "ImageSPhreat"};
    ui::Label PhreatFileText{&EnvirPanel, "PhreatFileText"};
    ui::Label PhreatDescrText{&EnvirPanel, "PhreatDescrText"};
    // Why the soil button is greyed while the soil water of the previous run is kept, and how to choose
    // another soil.
    ui::Label LabelSoilKept{&EnvirPanel, "LabelSoilKept"};
    ui::Bevel BevelProj1{&EnvirPanel, "BevelProj1"};
    ui::Bevel BevelProj2{&EnvirPanel, "BevelProj2"};
    ui::Bevel BevelProj3{&EnvirPanel, "BevelProj3"};
    ui::Panel DisplayProjectPanel{&EnvirPanel, "DisplayProjectPanel"};
    ui::Label LabelTypeProject{&DisplayProjectPanel, "LabelTypeProject"};
    ui::Panel MultiplePanel{&EnvirPanel, "MultiplePanel"};
    ui::Edit EditRunNr{&MultiplePanel, "EditRunNr"};
    ui::SpinButton SpinButtonRun{&MultiplePanel, "SpinButtonRun"};

    // ---- Environment side panel ----
    ui::Panel BackPanel{this, "BackPanel"};
    ui::Shape ShapeBack{&BackPanel, "ShapeBack"};
    ui::Bevel BevelLeftDock{&BackPanel, "BevelLeftDock"};
    ui::Shape ShapeCX{&BackPanel, "ShapeCX"};
    ui::Shape ShapeCX2{&BackPanel, "ShapeCX2"};
    ui::Panel DBPanel{&BackPanel, "DBPanel"};
    ui::Shape ShapeDock{&DBPanel, "ShapeDock"};
    ui::Image ImageClimate{&DBPanel, "ImageClimate"};
    ui::Image ImageCrop{&DBPanel, "ImageCrop"};
    ui::Image ImageIrri{&DBPanel, "ImageIrri"};
    ui::Image ImageField{&DBPanel, "ImageField"};
    ui::Image ImageSoil{&DBPanel, "ImageSoil"};
    ui::Image ImagePhreat{&DBPanel, "ImagePhreat"};
    ui::Button SelectButton{&DBPanel, "SelectButton"};
    ui::Button CharacteristicsButton{&DBPanel, "CharacteristicsButton"};
    ui::Button PathButton{&DBPanel, "PathButton"};
    // The growing period: a calendar file or a typed start day.
    ui::Panel CropPanel{&BackPanel, "CropPanel"};
    ui::GroupBox GroupBoxCalendar{&CropPanel, "GroupBoxCalendar"};
    ui::RadioButton RadioCalSpecify{&GroupBoxCalendar, "RadioCalSpecify"};
    ui::Label LabelSpecifyStart{&GroupBoxCalendar, "LabelSpecifyStart"};
    ui::Panel PanelSpecifyStart{&GroupBoxCalendar, "PanelSpecifyStart"};
    ui::ComboBox ComboDay{&PanelSpecifyStart, "ComboDay"};
    ui::ComboBox ComboMonth{&PanelSpecifyStart, "ComboMonth"};
    ui::Panel YearPanel{&GroupBoxCalendar, "YearPanel"};
    ui::Label LabelCal1{&YearPanel, "LabelCal1"};
    ui::Edit EditYear{&YearPanel, "EditYear"};
    ui::Label LabelNoClimateFile{&GroupBoxCalendar, "LabelNoClimateFile"};
    ui::RadioButton RadioCalFile{&GroupBoxCalendar, "RadioCalFile"};
    ui::GroupBox GroupBoxSelected{&GroupBoxCalendar, "GroupBoxSelected"};
    ui::Label CalendarFileTextBis{&GroupBoxSelected, "CalendarFileTextBis"};
    ui::Label CalendarDescrTextBis{&GroupBoxSelected, "CalendarDescrTextBis"};
    ui::Label LabelGrowingCycleBis{&GroupBoxCalendar, "LabelGrowingCycleBis"};
    ui::Label LabelGrowingCycle{&GroupBoxCalendar, "LabelGrowingCycle"};
    ui::GroupBox GroupBoxCalendarPerennial{&CropPanel, "GroupBoxCalendarPerennial"};
    ui::Label LabelNo1stYear{&GroupBoxCalendarPerennial, "LabelNo1stYear"};
    ui::Label LabelGPperennail{&GroupBoxCalendarPerennial, "LabelGPperennail"};
    ui::Button CloseDBButton{&DBPanel, "CloseDBButton"}; // beside Path

    // ---- Simulation ----
    ui::Panel SimulationPanel{this, "SimulationPanel"};
    ui::Label SimulationText{&SimulationPanel, "SimulationText"};
    ui::Button PeriodButton{&SimulationPanel, "PeriodButton"};
    ui::Image ImagePeriod{&SimulationPanel, "ImagePeriod"};
    ui::Label LabelSimP{&SimulationPanel, "LabelSimP"};
    ui::Label FromSimLabel{&SimulationPanel, "FromSimLabel"};
    ui::Label ToSimLabel{&SimulationPanel, "ToSimLabel"};
    ui::Shape DockIni{&SimulationPanel, "DockIni"};
    ui::Button InitialButton{&SimulationPanel, "InitialButton"};
    ui::Image ImageMIni{&SimulationPanel, "ImageMIni"};
    ui::Label SWCIniFileText{&SimulationPanel, "SWCIniFileText"};
    ui::Label SWCIniDescrText{&SimulationPanel, "SWCIniDescrText"};
    ui::Shape DockOffS{&SimulationPanel, "DockOffS"};
    ui::Button OffSeasonButton{&SimulationPanel, "OffSeasonButton"};
    ui::Image ImageMOff{&SimulationPanel, "ImageMOff"};
    ui::Label OffSeasonFileText{&SimulationPanel, "OffSeasonFileText"};
    ui::Label OffSeasonDescrText{&SimulationPanel, "OffSeasonDescrText"};
    ui::Label LabelNoOffS{&SimulationPanel, "LabelNoOffS"};
    ui::Shape DockProject{&SimulationPanel, "DockProject"};
    ui::Button ProjectButton{&SimulationPanel, "ProjectButton"};
    ui::Image ImageMProj{&SimulationPanel, "ImageMProj"};
    ui::Label ProjectFileText{&SimulationPanel, "ProjectFileText"};
    ui::Label ProjectDescrText{&SimulationPanel, "ProjectDescrText"};
    ui::Shape DockObs{&SimulationPanel, "DockObs"};
    ui::Button ObservationsButton{&SimulationPanel, "ObservationsButton"};
    ui::Image ImageMObs{&SimulationPanel, "ImageMObs"};
    ui::Label ObsFileText{&SimulationPanel, "ObsFileText"};
    ui::Label ObsDescrText{&SimulationPanel, "ObsDescrText"};
    ui::Button UndoProjButton2{&SimulationPanel, "UndoProjButton2"};
    ui::Button SimulationButton{&SimulationPanel, "SimulationButton"};
    ui::Image ImageAC{&SimulationPanel, "ImageAC"};

    // ---- Simulation side panel ----
    ui::Panel BackPanelSimul{this, "BackPanelSimul"};
    // Pictures in the places of the side panels while they are closed.
    ui::Image ImageEnvirScene{this, "ImageEnvirScene"};
    ui::Image ImageSimulScene{this, "ImageSimulScene"};
    ui::Panel DBPanelBis{&BackPanelSimul, "DBPanelBis"};
    ui::Shape ShapeDockBis{&DBPanelBis, "ShapeDockBis"};
    ui::Image ImageIni{&DBPanelBis, "ImageIni"};
    ui::Image ImageOffS{&DBPanelBis, "ImageOffS"};
    ui::Image ImageProj{&DBPanelBis, "ImageProj"};
    ui::Image ImageObs{&DBPanelBis, "ImageObs"};
    ui::Button SelectButtonBis{&DBPanelBis, "SelectButtonBis"};
    ui::Button CharacteristicsButtonBis{&DBPanelBis, "CharacteristicsButtonBis"};
    ui::Shape ShapeGray{&DBPanelBis, "ShapeGray"}; // greys out CharacteristicsButtonBis
    ui::Button PathButtonBis{&DBPanelBis, "PathButtonBis"};
    ui::Button CloseSimulButton{&DBPanelBis, "CloseSimulButton"}; // beside Path

    ui::Panel PanelSimCropNoCover{this, "PanelSimCropNoCover"};
    ui::Label LabelWarningSimPeriod{&PanelSimCropNoCover, "LabelWarningSimPeriod"};
    ui::Button ExitButton{this, "ExitButton"};

    // ---- Routines ----
    void SetMainCaptions();
    void RefreshMainMenu();
    void ShowCurrentFiles();
    void ShowGrowingPeriod();
    void ShowProjectState();
    void CloseBackPanel();
    void CloseSimulPanel();
    // PictureNr 1..6: ImageClimate, ImageCrop, ImageIrri, ImageField, ImageSoil, ImagePhreat; 7: none.
    void ShowBackPanel(int DockTop, bool Calendar, bool ShowShapeBack, int PictureNr);
    // PictureNr 1..4: ImageIni, ImageOffS, ImageProj, ImageObs.
    void ShowSimulPanel(int DockTop, bool Project, int PictureNr);
    // The select and characteristics buttons of the side panel of a kind, in the current language.
    void LabelSidePanel(const std::string& Kind);
    void RestoreEnvironmentBeforeProject();
    int RunNr() const { return runNr_; }

    // ---- Growing period, year of simulation, year of cultivation ----
    // False when the text was refused (not a number): the field shows its last value again and nothing
    // else may follow from it. The year is read into `Year`, the state left as it is.
    bool ReadSimulationYear(int& Year);
    bool ReadCultivationYear(int& Year);
    // The year of cultivation set through the module's one step, and what it tells shown.
    void SetCultivationYear(int Year);
    // ReferenceLastDay: the crop's last day before the change, when the caller kept it (-1: the crop's last
    // day now). A start the module refuses is shown, and the controls show the day the crop keeps.
    void ApplyCropStartDay(int ReferenceDay, int ReferenceLastDay = -1);
    void ShowStartRefused(const EnvironmentResult& Refused);
    // What the module's fit of the growing period tells shown: its conflicts, the calendar display's
    // warnings, a start refused; a file that cannot be read is raised, nothing changed.
    void ShowGrowingPeriodFit(const GrowingPeriodFit& Fit);
    // What the step of a climate change told in the climate window or the climate creation window (every
    // road that changes the climate there takes it through that step, refused whole), shown once.
    void ShowClimateWindowFit();

    // ---- Event handlers ----
    void FormActivate(ui::Control& sender);
    void ExitButtonClick(ui::Control& sender);
    void ClimateButtonClick(ui::Control& sender);
    void CallendarButtonClick(ui::Control& sender);
    void CropButtonClick(ui::Control& sender);
    void IrrigationButtonClick(ui::Control& sender);
    void FieldButtonClick(ui::Control& sender);
    void SoilButtonClick(ui::Control& sender);
    void PhreatButtonClick(ui::Control& sender);
    void InitialButtonClick(ui::Control& sender);
    void OffSeasonButtonClick(ui::Control& sender);
    void ProjectButtonClick(ui::Control& sender);
    void ObservationsButtonClick(ui::Control& sender);
    void CloseDBButtonClick(ui::Control& sender);
    void CloseSimulButtonClick(ui::Control& sender);
    void PathButtonClick(ui::Control& sender);
    void PeriodButtonClick(ui::Control& sender);
    // The run window on the current environment or on run 1 of the loaded project.
    void SimulationButtonClick(ui::Control& sender);
    void UndoProjButton2Click(ui::Control& sender);
    void SpinButtonRunDownClick(ui::Control& sender);
    void SpinButtonRunUpClick(ui::Control& sender);
    void CharacteristicsButtonClick(ui::Control& sender);
    void CharacteristicsButtonBisClick(ui::Control& sender);
    // Both select buttons: the selection dialog for the kind, the creation window of the kind when a new
    // file was asked for, then the shared state brought in line with the file chosen or created.
    void SelectButtonClick(ui::Control& sender);
    // Displays opened by a click on a picture or a file text.
    void DisplaySoilClick(ui::Control& sender);
    void DisplayClimateClick(ui::Control& sender);
    void DisplayCalendarClick(ui::Control& sender);
    void DisplayIrrigationClick(ui::Control& sender);
    void DisplayOffSeasonClick(ui::Control& sender);
    void DisplayObservationsClick(ui::Control& sender);
    void ImageMSoilClick(ui::Control& sender);
    void ImageMManagClick(ui::Control& sender);
    void DisplayGroundwaterClick(ui::Control& sender);
    void DisplayFieldClick(ui::Control& sender);
    void DisplayIniClick(ui::Control& sender);
    void ImagePeriodClick(ui::Control& sender);
    // The project display, or the program settings alone when no project is loaded.
    void DisplayProjectClick(ui::Control& sender);
    // Growing period and years.
    void ComboDayChange(ui::Control& sender);
    void ComboMonthChange(ui::Control& sender);
    void EditYearClick(ui::Control& sender);
    void EditYearExit(ui::Control& sender);
    void EditYearKeyDown(ui::Control& sender, int& key);
    void RadioCalFileClick(ui::Control& sender);
    void RadioCalSpecifyClick(ui::Control& sender);
    void LabelSpecifyStartClick(ui::Control& sender);
    void EditYforageClick(ui::Control& sender);
    void EditYforageExit(ui::Control& sender);
    void EditYforageKeyDown(ui::Control& sender, int& key);
    void SpinYforageDownClick(ui::Control& sender);
    void SpinYforageUpClick(ui::Control& sender);

private:
    int runNr_ = 1; // run of a multiple-run project shown
    // The environment the user had composed when the first project was chosen; undoing the project
    // restores it (RestoreEnvironmentBeforeProject).
    std::optional<SharedStateSnapshot> environmentBeforeProject_;
    bool settingControls_ = false; // the display fills the calendar controls: their handlers stay idle
    void ShowRunNr();
    bool ProjectLoaded() const;
    void CreateFileOfKind(const std::string& Kind);
    // The editor of the current soil, crop, groundwater, initial conditions or calendar with the steps
    // after it, one road whether the side panel or the selection dialog opens it; false for the other
    // kinds.
    bool EditCurrentFile(const std::string& Kind);
    // Every file in use changed on disk read again (shown then); false, the refusal shown, when one cannot
    // be read.
    bool ReadAgainChangedFiles();
    // A display of a file's values opens by `Show` on what the disk holds, as an editor does: the files in
    // use changed on disk are read again first; one that cannot be read is refused and nothing is shown.
    void ShowDisplay(const std::function<void()>& Show);
    // The calendar editor on the calendar in use, or on a new one (Create), and its exit as one step,
    // whichever road opened it: the editor's save and crop placement, then the growing period fitted to the
    // calendar, measured from the crop's first day before the editor (a forage crop in its first year drops
    // a calendar whose onset comes too close to the end of its growing period). A fit that refuses the
    // crop's start puts the state, the calendar's bytes and the presets back as before the editor, and
    // erases a calendar file the editor created; the fit's words are shown.
    void EditCalendar(bool Create);
    // Said by the buttons of windows this version does not have yet, so that a click never goes unanswered.
    static void WindowNotAvailable();
};

extern TMainMenu* MainMenu; // created by CreateMainForms()

// Creates the main window and the windows it opens (the shell dialogs and the soil, groundwater,
// management, calendar, climate and field data windows), each only when it is missing, so tests may call it
// freely. CreateAllForms() calls it once at start-up.
void CreateMainForms();
