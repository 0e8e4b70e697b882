#pragma once
// The project update window: the description of a loaded project, the files of one run at a time (with
// the choice of another file for the shown run and whether a kind applies to every run), the periods of
// all runs; left by Main Menu (asks when something changed), Save as, Cancel or the close box (asks).
// A multiple-run project is edited in its work copy in the SIMUL folder; the project file changes only
// when the person saves, and a save that fails leaves it as it was.
//
// Callers load the project (names, run 1, the number of runs of a multiple-run project) and open it through
// OpenUpdateProject, which sets the hidden FileExtEdit to "PRO" (single run; any other text is a
// multiple-run project) and shows it modally.
#include "environment/Environment.h"
#include "project/windows/ScheduleCalendar.h"
#include "project_files/ProjectWorkFiles.h"
#include "ui/Ui.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class TUpdateProjectForm : public ui::Form {
public:
    TUpdateProjectForm();

    ui::Edit FileExtEdit{this, "FileExtEdit"}; // hidden: "PRO" or "PRM"
    ui::PageControl PageControlProj{this, "PageControlProj"};
    ui::TabSheet TabSheetDescr{&PageControlProj, "TabSheetDescr"};
    ui::TabSheet TabSheetContent{&PageControlProj, "TabSheetContent"};
    ui::TabSheet TabSheetCalendar{&PageControlProj, "TabSheetCalendar"};
    ui::TabSheet TabSheetProg{&PageControlProj, "TabSheetProg"};

    // ---- Description ----
    ui::Label LabelFileName{&TabSheetDescr, "LabelFileName"};
    ui::Edit EditFileName{&TabSheetDescr, "EditFileName"};
    ui::Label LabelDescription{&TabSheetDescr, "LabelDescription"};
    ui::Edit EditDescription{&TabSheetDescr, "EditDescription"};
    ui::Label LabelTypeProject{&TabSheetDescr, "LabelTypeProject"};
    ui::Label LabelInfoProject{&TabSheetDescr, "LabelInfoProject"};

    // ---- Files of the shown run ----
    ui::Panel MultiplePanel{&TabSheetContent, "MultiplePanel"};
    ui::Label LabelRun{&MultiplePanel, "LabelRun"};
    ui::Edit EditNri{&MultiplePanel, "EditNri"};
    ui::SpinButton SpinRuni{&MultiplePanel, "SpinRuni"};
    ui::Label LabelRunTot{&MultiplePanel, "LabelRunTot"};
    ui::Label LabelCom2{&TabSheetContent, "LabelCom2"};
    ui::Label TitleClim{&TabSheetContent, "TitleClim"}, LabelClimFile{&TabSheetContent, "LabelClimFile"},
        LabelClimDescr{&TabSheetContent, "LabelClimDescr"};
    ui::Label TitleCalendar{&TabSheetContent, "TitleCalendar"},
        LabelClalendarFile{&TabSheetContent, "LabelClalendarFile"},
        LabelCalendarDescr{&TabSheetContent, "LabelCalendarDescr"};
    ui::Label TitleCrop{&TabSheetContent, "TitleCrop"}, LabelCropFile{&TabSheetContent, "LabelCropFile"},
        LabelCropDescr{&TabSheetContent, "LabelCropDescr"};
    ui::Label LabelCropYeari{&TabSheetContent, "LabelCropYeari"};
    ui::Label GrowingPeriodlabel{&TabSheetContent, "GrowingPeriodlabel"};
    ui::Label SimulationPeriodLabel{&TabSheetContent, "SimulationPeriodLabel"};
    ui::Label TitleIrri{&TabSheetContent, "TitleIrri"}, LabelIrriFile{&TabSheetContent, "LabelIrriFile"},
        LabelIrriDescr{&TabSheetContent, "LabelIrriDescr"};
    // Method and wetted surface of an irrigation that applies water (schedule or generation rules).
    ui::Label LabelIrriMethod{&TabSheetContent, "LabelIrriMethod"};
    ui::Label LabelIrriInfo{&TabSheetContent, "LabelIrriInfo"};
    ui::Label LabelFw{&TabSheetContent, "LabelFw"};
    ui::Label TitleMan{&TabSheetContent, "TitleMan"}, LabelManFile{&TabSheetContent, "LabelManFile"},
        LabelManDescr{&TabSheetContent, "LabelManDescr"};
    ui::Label TitleSoil{&TabSheetContent, "TitleSoil"}, LabelSoilFile{&TabSheetContent, "LabelSoilFile"},
        LabelSoilDescr{&TabSheetContent, "LabelSoilDescr"};
    ui::Label TitlePhreat{&TabSheetContent, "TitlePhreat"},
        LabelPhreatFile{&TabSheetContent, "LabelPhreatFile"},
        LabelPhreatDescr{&TabSheetContent, "LabelPhreatDescr"};
    ui::Label TitleIni{&TabSheetContent, "TitleIni"}, LabelSWCiniFile{&TabSheetContent, "LabelSWCiniFile"},
        LabelSWCiniDescr{&TabSheetContent, "LabelSWCiniDescr"};
    ui::Label TitleOff{&TabSheetContent, "TitleOff"},
        LabelOffSesonFile{&TabSheetContent, "LabelOffSesonFile"},
        LabelOffDescr{&TabSheetContent, "LabelOffDescr"};
    ui::Label TitleObs{&TabSheetContent, "TitleObs"},
        LabelObservations{&TabSheetContent, "LabelObservations"},
        LabelObsDescr{&TabSheetContent, "LabelObsDescr"};
    // The seven kinds a run can change, in project order: irrigation, field management, soil,
    // groundwater, initial conditions, off-season, field data.
    ui::Button IrriButton{&TabSheetContent, "IrriButton"}, FieldButton{&TabSheetContent, "FieldButton"},
        SoilButton{&TabSheetContent, "SoilButton"}, GwButton{&TabSheetContent, "GwButton"},
        IniButton{&TabSheetContent, "IniButton"}, OffButton{&TabSheetContent, "OffButton"},
        ObsButton{&TabSheetContent, "ObsButton"};
    // Beside each Select button: the folder its files are listed from (the data folder; the field-data
    // folder for field data), so that a run can take a file of another folder.
    ui::Button PathButtonIrri{&TabSheetContent, "PathButtonIrri"},
        PathButtonField{&TabSheetContent, "PathButtonField"},
        PathButtonSoil{&TabSheetContent, "PathButtonSoil"}, PathButtonGw{&TabSheetContent, "PathButtonGw"},
        PathButtonIni{&TabSheetContent, "PathButtonIni"}, PathButtonOff{&TabSheetContent, "PathButtonOff"},
        PathButtonObs{&TabSheetContent, "PathButtonObs"};
    ui::CheckBox CheckIrri{&TabSheetContent, "CheckIrri"}, CheckField{&TabSheetContent, "CheckField"},
        CheckSoil{&TabSheetContent, "CheckSoil"}, CheckPhreat{&TabSheetContent, "CheckPhreat"},
        CheckIni{&TabSheetContent, "CheckIni"}, CheckOff{&TabSheetContent, "CheckOff"},
        CheckObs{&TabSheetContent, "CheckObs"};
    ui::Button UpdateButtonCCC{&TabSheetContent,
                               "UpdateButtonCCC"}; // climate, calendar and crop of every run
    ui::Button UpdateButtonSim{&TabSheetContent, "UpdateButtonSim"}; // the same window, on its periods
    ui::Image PeriodImage{&TabSheetContent, "PeriodImage"}; // opens the display of the shown run's periods
    // A picture of each kind beside its file; a click opens the kind's display, as the file label does.
    ui::Image ClimImage{&TabSheetContent, "ClimImage"}, CalendarImage{&TabSheetContent, "CalendarImage"},
        CropImage{&TabSheetContent, "CropImage"}, IrriImage{&TabSheetContent, "IrriImage"},
        FieldImage{&TabSheetContent, "FieldImage"}, SoilImage{&TabSheetContent, "SoilImage"},
        PhreatImage{&TabSheetContent, "PhreatImage"}, IniImage{&TabSheetContent, "IniImage"},
        OffImage{&TabSheetContent, "OffImage"}, ObsImage{&TabSheetContent, "ObsImage"};
    ui::Panel PanelKeepSWC{&TabSheetContent, "PanelKeepSWC"};
    ui::Label LabelKeepSWC{&PanelKeepSWC, "LabelKeepSWC"};

    // ---- Calendar of the runs ----
    ui::PageControl PageControlCalendarYear{&TabSheetCalendar, "PageControlCalendarYear"};
    ui::TabSheet TabSheetPeriod{&PageControlCalendarYear, "TabSheetPeriod"};
    ui::TabSheet TabSheetCycle{&PageControlCalendarYear, "TabSheetCycle"};
    ui::TabSheet TabSheetSimPeriod{&PageControlCalendarYear, "TabSheetSimPeriod"};
    ui::Label LabelFirstMonth{&TabSheetPeriod, "LabelFirstMonth"};
    ui::ComboBox ComboBoxM1{&TabSheetPeriod, "ComboBoxM1"};
    ui::Panel ScrollPanelMY{&TabSheetPeriod, "ScrollPanelMY"};
    ui::Edit EditPeriodY1{&ScrollPanelMY, "EditPeriodY1"};
    ui::SpinButton SpinY1MY{&ScrollPanelMY, "SpinY1MY"};
    ui::Label LabelM1{&TabSheetPeriod, "LabelM1"}, LabelM2{&TabSheetPeriod, "LabelM2"},
        LabelM3{&TabSheetPeriod, "LabelM3"}, LabelM4{&TabSheetPeriod, "LabelM4"},
        LabelM5{&TabSheetPeriod, "LabelM5"}, LabelM6{&TabSheetPeriod, "LabelM6"},
        LabelM7{&TabSheetPeriod, "LabelM7"}, LabelM8{&TabSheetPeriod, "LabelM8"},
        LabelM9{&TabSheetPeriod, "LabelM9"}, LabelM10{&TabSheetPeriod, "LabelM10"},
        LabelM11{&TabSheetPeriod, "LabelM11"}, Labelm12{&TabSheetPeriod, "Labelm12"};
    ui::Label LabelMY1{&TabSheetPeriod, "LabelMY1"}, LabelMY2{&TabSheetPeriod, "LabelMY2"},
        LabelMY3{&TabSheetPeriod, "LabelMY3"}, LabelMY4{&TabSheetPeriod, "LabelMY4"},
        LabelMY5{&TabSheetPeriod, "LabelMY5"};
    ui::Shape ShapeThMY1{&TabSheetPeriod, "ShapeThMY1"};
    ui::Shape ShapeThMY2{&TabSheetPeriod, "ShapeThMY2"};
    RunBarRow ShapeMYC1{&TabSheetPeriod, 'C', 1}, ShapeMYC2{&TabSheetPeriod, 'C', 2},
        ShapeMYC3{&TabSheetPeriod, 'C', 3}, ShapeMYC4{&TabSheetPeriod, 'C', 4},
        ShapeMYC5{&TabSheetPeriod, 'C', 5};
    RunBarRow ShapeMYS1{&TabSheetPeriod, 'S', 1}, ShapeMYS2{&TabSheetPeriod, 'S', 2},
        ShapeMYS3{&TabSheetPeriod, 'S', 3}, ShapeMYS4{&TabSheetPeriod, 'S', 4},
        ShapeMYS5{&TabSheetPeriod, 'S', 5};
    ui::StringGrid StringGridCropCalendarY{&TabSheetCycle, "StringGridCropCalendarY"};
    ui::StringGrid StringGridSimCalendarY{&TabSheetSimPeriod, "StringGridSimCalendarY"};

    // ---- Program settings of the project: five groups, each with its settings window ----
    ui::GroupBox GroupBoxCropPP{&TabSheetProg, "GroupBoxCropPP"};
    ui::GroupBox GroupBoxFieldPP{&TabSheetProg, "GroupBoxFieldPP"};
    ui::GroupBox GroupBoxSoilPP{&TabSheetProg, "GroupBoxSoilPP"};
    ui::GroupBox GroupBoxTempPP{&TabSheetProg, "GroupBoxTempPP"};
    ui::GroupBox GroupBoxRainPP{&TabSheetProg, "GroupBoxRainPP"};
    ui::Button SettingCropButton{&GroupBoxCropPP, "SettingCropButton"};
    ui::Button SettingFieldButton{&GroupBoxFieldPP, "SettingFieldButton"};
    ui::Button SettingROButton{&GroupBoxSoilPP, "SettingROButton"};
    ui::Button SettingTempButton{&GroupBoxTempPP, "SettingTempButton"};
    ui::Button SettingRainButton{&GroupBoxRainPP, "SettingRainButton"};
    ui::Label LabelEvapDecText{&GroupBoxCropPP, "LabelEvapDecText"},
        LabelEvapDec{&GroupBoxCropPP, "LabelEvapDec"};
    ui::Label LabelKeText{&GroupBoxCropPP, "LabelKeText"}, LabelKe{&GroupBoxCropPP, "LabelKe"};
    ui::Label LabelPerCCText{&GroupBoxCropPP, "LabelPerCCText"}, LabelPerCC{&GroupBoxCropPP, "LabelPerCC"};
    ui::Label LabelPZminText{&GroupBoxCropPP, "LabelPZminText"}, LabelPZmin{&GroupBoxCropPP, "LabelPZmin"};
    ui::Label LabelZrExpText{&GroupBoxCropPP, "LabelZrExpText"}, LabelZrExp{&GroupBoxCropPP, "LabelZrExp"};
    ui::Label LabelKsRootText{&GroupBoxCropPP, "LabelKsRootText"},
        LabelKsRoot{&GroupBoxCropPP, "LabelKsRoot"};
    ui::Label LabelTAWText{&GroupBoxCropPP, "LabelTAWText"}, LabelTAW{&GroupBoxCropPP, "LabelTAW"};
    ui::Label LabelpText{&GroupBoxCropPP, "LabelpText"}, Labelp{&GroupBoxCropPP, "Labelp"};
    ui::Label LabelDelayText{&GroupBoxCropPP, "LabelDelayText"}, LabelDelay{&GroupBoxCropPP, "LabelDelay"};
    ui::Label LabelExpFText{&GroupBoxCropPP, "LabelExpFText"}, LabelExpF{&GroupBoxCropPP, "LabelExpF"};
    ui::Label LabelBetaText{&GroupBoxCropPP, "LabelBetaText"}, LabelBeta{&GroupBoxCropPP, "LabelBeta"};
    ui::Label LabelTopText{&GroupBoxCropPP, "LabelTopText"}, LabelTop{&GroupBoxCropPP, "LabelTop"};
    ui::Label LabelEvapZText{&GroupBoxFieldPP, "LabelEvapZText"}, LabelEvapZ{&GroupBoxFieldPP, "LabelEvapZ"};
    ui::Label LabelROZText{&GroupBoxSoilPP, "LabelROZText"}, LabelROZ{&GroupBoxSoilPP, "LabelROZ"};
    ui::Label LabelCNText{&GroupBoxSoilPP, "LabelCNText"}, LabelCN{&GroupBoxSoilPP, "LabelCN"};
    ui::Label LabelSDiffText{&GroupBoxSoilPP, "LabelSDiffText"}, LabelSDiff{&GroupBoxSoilPP, "LabelSDiff"};
    ui::Label LabelSSolubText{&GroupBoxSoilPP, "LabelSSolubText"},
        LabelSSolub{&GroupBoxSoilPP, "LabelSSolub"};
    ui::Label LabelCRText{&GroupBoxSoilPP, "LabelCRText"}, LabelCR{&GroupBoxSoilPP, "LabelCR"};
    ui::Label LabelTminText{&GroupBoxTempPP, "LabelTminText"}, LabelTmin{&GroupBoxTempPP, "LabelTmin"};
    ui::Label LabelTmaxText{&GroupBoxTempPP, "LabelTmaxText"}, LabelTmax{&GroupBoxTempPP, "LabelTmax"};
    ui::Label LabelGDDText{&GroupBoxTempPP, "LabelGDDText"}, LabelGDD{&GroupBoxTempPP, "LabelGDD"};
    ui::Label LabelEffRainText{&GroupBoxRainPP, "LabelEffRainText"},
        LabelEffRain{&GroupBoxRainPP, "LabelEffRain"};
    ui::Label LabelPercPeffText{&GroupBoxRainPP, "LabelPercPeffText"},
        LabelPercPeff{&GroupBoxRainPP, "LabelPercPeff"};
    ui::Label LabelShowersText{&GroupBoxRainPP, "LabelShowersText"},
        LabelShowers{&GroupBoxRainPP, "LabelShowers"};
    ui::Label LabelRootEvapText{&GroupBoxRainPP, "LabelRootEvapText"},
        LabelRootEvap{&GroupBoxRainPP, "LabelRootEvap"};

    ui::Button CancelButton{this, "CancelButton"};
    ui::Button SaveButton{this, "SaveButton"};
    ui::Button MainButton{this, "MainButton"};

    // The state of the edit and its work files.
    ProjectWork Work;

    // ---- Routines ----
    void SetUpdateProjectCaptions();
    void ReadProjectKind();
    void ShowProjectHeader();
    void ShowGrowingCycle();
    void ShowRunFiles();
    void SetApplyToAllChecks();
    void ShowKeepSWCState();
    // The periods of every run from the working copy, held and shown in the grids and the calendar.
    void FillPeriodGridsFromCopy();
    // The periods of every run as the grids show them.
    std::vector<RunDayNumbers> ShownRuns() const;
    // The program settings page: the values as the window opened, or as they now are.
    void ShowProgramSettingsSnapshot();
    void ShowProgramSettings(const rep_param& Settings);

    // ---- Event handlers ----
    void FormActivate(ui::Control& sender);
    void FormCloseQuery(ui::Control& sender, bool& CanClose);
    void FormClose(ui::Control& sender, ui::TCloseAction& action);
    void SpinRuniClick(int Step);
    void KindButtonClick(ui::Control& sender);
    void PathButtonClick(ui::Control& sender);
    void CheckClick(ui::Control& sender);
    void MainButtonClick(ui::Control& sender);
    void SaveButtonClick(ui::Control& sender);
    void CancelButtonClick(ui::Control& sender);
    void UpdateButtonCCCClick(ui::Control& sender);
    void SettingButtonClick(ui::Control& sender);
    // A file label (or the image beside it) opens the display window of its kind.
    void FileLabelClick(ui::Control& sender);
    void PeriodImageClick(ui::Control& sender);
    // A kind's picture opens the kind's display, as its file label does.
    void KindImageClick(ui::Control& sender);

private:
    std::vector<RunDayNumbers> runs_; // the runs' periods the grids and the calendar are drawn from
    std::vector<int> keepingRuns_;    // the runs that keep the soil water of the run before, as shown
    bool newShowing_ = false;
    bool settingChecks_ = false;
    // Per kind (irrigation .. field data): the folder its "..." button chose, where the kind's file list
    // looks; empty for the data folder (the field-data folder for field data). The project's own folder
    // never follows it.
    std::array<std::string, ApplyToAllKinds> kindFolders_{};
    std::string& FolderOfKind(int Kind);
    RunCalendarView CalendarView();
    void LayOutProgramSettings();
    // Loads the file just chosen for kind Kind (0 irrigation .. 6 field data) into the run's state; the
    // refusal, if any, leaves the state as it was.
    [[nodiscard]] EnvironmentResult LoadChosenFile(int Kind);
    void SetProgramSettingsCaptions();
    std::array<ui::CheckBox*, ApplyToAllKinds> Checks();
    bool SomethingChanged();
    // Stores the project under its names (the typed description first); false when it could not be
    // written, after saying so: the project file is then as it was.
    bool StoreProject();
    void Leave();
    // The project as stored, with its program settings, loaded again; one that can no longer be loaded is
    // named and leaves no project (ProjectWork::RestoreProject), so that the window can always be left.
    void RestoreProject();
};

extern TUpdateProjectForm* UpdateProjectForm; // created by CreateProjectForms()

// Shows the window modally on the loaded project, of `kind` ("PRO" or "PRM"); "(None)": the kind of the
// project in use (the multiple-run one when runs are set up from it).
void OpenUpdateProject(const std::string& kind = NoFileName);

namespace project_windows {

// Shows the shell's read-only display of the simulation and growing periods of the loaded run (the shell
// sits above this layer and installs it). Does nothing until it is installed.
extern std::function<void()> ShowPeriodDisplay;

} // namespace project_windows
