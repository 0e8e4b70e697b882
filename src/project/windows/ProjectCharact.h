#pragma once
// The read-only display of a project: for the run chosen, the files of the environment, the crop and the
// simulation with their descriptions (marking the ones that cannot be found), the year of cultivation,
// the growing and simulation periods; for a multiple-run project a run selector and, when the displayed
// project is the loaded one, a calendar page with the periods of all its runs; and the program settings
// stored with the project (or the current ones when it has none). Without a project only the current
// program settings are offered.
//
// Every caller opens it through OpenProjectCharMenu, which prepares it through its hidden controls
// (PrepareForProject or PrepareForProgramSettings do that) before showing it modally: EditTypeProject ("PRO",
// "PRM" or "(None)"), LabelProjFile (the project file name in the DATA folder), CheckBoxPrelimView (checked:
// a preview, no calendar page), the visibility of TabSheetContent, ReturnButton and FileInfoPanel, and the
// window caption. Nothing is handed back and nothing is written; the shared state is left as it was.
#include "core/Global.h"
#include "project/windows/ScheduleCalendar.h"
#include "ui/Ui.h"

#include <array>
#include <string>
#include <vector>

// A file row of the content page: its title, the file name (silver background; fuchsia when the file is
// missing) and its description.
struct FileRow {
    ui::Label& Title;
    ui::Label& File;
    ui::Label& Description;
};

// A value row of the program-settings page: the explanation and the value.
struct SettingRow {
    ui::Label& Text;
    ui::Label& Value;
};

class TProjectCharMenu : public ui::Form {
public:
    TProjectCharMenu();

    // ---- Set by the callers (hidden) ----
    ui::Edit EditTypeProject{this, "EditTypeProject"};
    ui::CheckBox CheckBoxPrelimView{this, "CheckBoxPrelimView"};

    ui::Panel FileInfoPanel{this, "FileInfoPanel"};
    ui::Image ImageFileProject{&FileInfoPanel, "ImageFileProject"};
    ui::Label LabelProjFile{&FileInfoPanel, "LabelProjFile"};
    ui::Label LabelProjDescription{&FileInfoPanel, "LabelProjDescription"};

    ui::PageControl PageControlProj{this, "PageControlProj"};
    ui::TabSheet TabSheetContent{&PageControlProj, "TabSheetContent"};
    ui::TabSheet TabSheetCalendar{&PageControlProj, "TabSheetCalendar"};
    ui::TabSheet TabSheetProg{&PageControlProj, "TabSheetProg"};

    // ---- Content page ----
    ui::Panel MultiplePanel{&TabSheetContent, "MultiplePanel"};
    ui::Label LabelRun{&MultiplePanel, "LabelRun"};
    ui::Edit EditNri{&MultiplePanel, "EditNri"};
    ui::SpinButton SpinButton1{&MultiplePanel, "SpinButton1"};
    ui::Label LabelRunTot{&MultiplePanel, "LabelRunTot"};
    ui::Panel PanelError{&TabSheetContent, "PanelError"};
    ui::Label LabelError{&PanelError, "LabelError"};
    ui::Label LabelErrorProject{&PanelError, "LabelErrorProject"};
    ui::Label LabelErrorFiles{&PanelError, "LabelErrorFiles"};

    ui::GroupBox GroupBoxClimate{&TabSheetContent, "GroupBoxClimate"};
    ui::Label LabelClimTitle{&GroupBoxClimate, "LabelClimTitle"};
    ui::Label LabelClimFile{&GroupBoxClimate, "LabelClimFile"};
    ui::Label LabelClimDescription{&GroupBoxClimate, "LabelClimDescription"};
    ui::Label LabelTempTitle{&GroupBoxClimate, "LabelTempTitle"};
    ui::Label LabelTempFile{&GroupBoxClimate, "LabelTempFile"};
    ui::Label LabelTempDescription{&GroupBoxClimate, "LabelTempDescription"};
    ui::Label LabelEToTitle{&GroupBoxClimate, "LabelEToTitle"};
    ui::Label LabelEToFile{&GroupBoxClimate, "LabelEToFile"};
    ui::Label LabelEToDescription{&GroupBoxClimate, "LabelEToDescription"};
    ui::Label LabelRainTitle{&GroupBoxClimate, "LabelRainTitle"};
    ui::Label LabelRainFile{&GroupBoxClimate, "LabelRainFile"};
    ui::Label LabelRainDescription{&GroupBoxClimate, "LabelRainDescription"};
    ui::Label LabelCO2Title{&GroupBoxClimate, "LabelCO2Title"};
    ui::Label LabelCO2File{&GroupBoxClimate, "LabelCO2File"};
    ui::Label LabelCO2Description{&GroupBoxClimate, "LabelCO2Description"};

    ui::GroupBox GroupBoxCrop{&TabSheetContent, "GroupBoxCrop"};
    ui::Label LabelCalendarTitle{&GroupBoxCrop, "LabelCalendarTitle"};
    ui::Label LabelCalendarFile{&GroupBoxCrop, "LabelCalendarFile"};
    ui::Label LabelCalendarDescription{&GroupBoxCrop, "LabelCalendarDescription"};
    ui::Label LabelCropTitle{&GroupBoxCrop, "LabelCropTitle"};
    ui::Label LabelCropFile{&GroupBoxCrop, "LabelCropFile"};
    ui::Label LabelCropDescription{&GroupBoxCrop, "LabelCropDescription"};
    ui::Label LabelTypeYear{&GroupBoxCrop, "LabelTypeYear"};
    ui::Label GrowingPeriodlabel{&GroupBoxCrop, "GrowingPeriodlabel"};

    ui::GroupBox GroupBoxManagement{&TabSheetContent, "GroupBoxManagement"};
    ui::Label LabelIrriTitle{&GroupBoxManagement, "LabelIrriTitle"};
    ui::Label LabelIrriFile{&GroupBoxManagement, "LabelIrriFile"};
    ui::Label LabelIrriDescription{&GroupBoxManagement, "LabelIrriDescription"};
    ui::Label LabelManTitle{&GroupBoxManagement, "LabelManTitle"};
    ui::Label LabelManFile{&GroupBoxManagement, "LabelManFile"};
    ui::Label LabelManDescription{&GroupBoxManagement, "LabelManDescription"};

    ui::GroupBox GroupBoxSoil{&TabSheetContent, "GroupBoxSoil"};
    ui::Label LabelSoilTitle{&GroupBoxSoil, "LabelSoilTitle"};
    ui::Label LabelSoilFile{&GroupBoxSoil, "LabelSoilFile"};
    ui::Label LabelSoilDescription{&GroupBoxSoil, "LabelSoilDescription"};
    ui::Label LabelPhreatTitle{&GroupBoxSoil, "LabelPhreatTitle"};
    ui::Label LabelPhreatFile{&GroupBoxSoil, "LabelPhreatFile"};
    ui::Label LabelPhreatDescription{&GroupBoxSoil, "LabelPhreatDescription"};

    ui::GroupBox GroupBoxSimulation{&TabSheetContent, "GroupBoxSimulation"};
    ui::Label LabelSimTitle{&GroupBoxSimulation, "LabelSimTitle"};
    ui::Label FromSimLabel{&GroupBoxSimulation, "FromSimLabel"};
    ui::Label ToSimLabel{&GroupBoxSimulation, "ToSimLabel"};
    ui::Label LabelSWCiniTitle{&GroupBoxSimulation, "LabelSWCiniTitle"};
    ui::Label LabelSWCiniFile{&GroupBoxSimulation, "LabelSWCiniFile"};
    ui::Label LabelSWCiniDescription{&GroupBoxSimulation, "LabelSWCiniDescription"};
    ui::Label LabelOffSeasonTitle{&GroupBoxSimulation, "LabelOffSeasonTitle"};
    ui::Label LabelOffSesonFile{&GroupBoxSimulation, "LabelOffSesonFile"};
    ui::Label LabelOffSeasonDescription{&GroupBoxSimulation, "LabelOffSeasonDescription"};
    ui::Label LabelFieldDataTitle{&GroupBoxSimulation, "LabelFieldDataTitle"};
    ui::Label LabelFieldDateFile{&GroupBoxSimulation, "LabelFieldDateFile"};
    ui::Label LabelFieldDateDescription{&GroupBoxSimulation, "LabelFieldDateDescription"};

    // ---- Calendar page (multiple-run project loaded in the main window) ----
    ui::PageControl PageControlCalendar{&TabSheetCalendar, "PageControlCalendar"};
    ui::TabSheet TabSheetPeriod{&PageControlCalendar, "TabSheetPeriod"};
    ui::TabSheet TabSheetCycle{&PageControlCalendar, "TabSheetCycle"};
    ui::TabSheet TabSheetSimPeriod{&PageControlCalendar, "TabSheetSimPeriod"};
    ui::Label LabelFirstMonth{&TabSheetPeriod, "LabelFirstMonth"};
    ui::ComboBox ComboBoxM1{&TabSheetPeriod, "ComboBoxM1"};
    ui::Panel ScrollPanelMY{&TabSheetPeriod, "ScrollPanelMY"};
    ui::Edit EditPeriodY1{&ScrollPanelMY, "EditPeriodY1"};
    ui::SpinButton SpinY1MY{&ScrollPanelMY, "SpinY1MY"};
    ui::Panel LegendPanel{&TabSheetPeriod, "LegendPanel"};
    ui::Shape ShapeLegendCrop{&LegendPanel, "ShapeLegendCrop"};
    ui::Label LabelLegendCrop{&LegendPanel, "LabelLegendCrop"};
    ui::Shape ShapeLegendSim{&LegendPanel, "ShapeLegendSim"};
    ui::Label LabelLegendSim{&LegendPanel, "LabelLegendSim"};
    ui::Label LabelM1{&TabSheetPeriod, "LabelM1"};
    ui::Label LabelM2{&TabSheetPeriod, "LabelM2"};
    ui::Label LabelM3{&TabSheetPeriod, "LabelM3"};
    ui::Label LabelM4{&TabSheetPeriod, "LabelM4"};
    ui::Label LabelM5{&TabSheetPeriod, "LabelM5"};
    ui::Label LabelM6{&TabSheetPeriod, "LabelM6"};
    ui::Label LabelM7{&TabSheetPeriod, "LabelM7"};
    ui::Label LabelM8{&TabSheetPeriod, "LabelM8"};
    ui::Label LabelM9{&TabSheetPeriod, "LabelM9"};
    ui::Label LabelM10{&TabSheetPeriod, "LabelM10"};
    ui::Label LabelM11{&TabSheetPeriod, "LabelM11"};
    ui::Label Labelm12{&TabSheetPeriod, "Labelm12"};
    ui::Label LabelMY1{&TabSheetPeriod, "LabelMY1"};
    ui::Label LabelMY2{&TabSheetPeriod, "LabelMY2"};
    ui::Label LabelMY3{&TabSheetPeriod, "LabelMY3"};
    ui::Label LabelMY4{&TabSheetPeriod, "LabelMY4"};
    ui::Label LabelMY5{&TabSheetPeriod, "LabelMY5"};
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

    // ---- Program-settings page ----
    ui::Panel PanelPP{&TabSheetProg, "PanelPP"};
    ui::Label LabelPPFile{&PanelPP, "LabelPPFile"};
    ui::Label StaticTextPP{&PanelPP, "StaticTextPP"};
    ui::GroupBox GroupBoxCropPP{&PanelPP, "GroupBoxCropPP"};
    ui::Label LabelEvapDecText{&GroupBoxCropPP, "LabelEvapDecText"};
    ui::Label LabelEvapDec{&GroupBoxCropPP, "LabelEvapDec"};
    ui::Label LabelKeText{&GroupBoxCropPP, "LabelKeText"};
    ui::Label LabelKe{&GroupBoxCropPP, "LabelKe"};
    ui::Label LabelPerCCText{&GroupBoxCropPP, "LabelPerCCText"};
    ui::Label LabelPerCC{&GroupBoxCropPP, "LabelPerCC"};
    ui::Label LabelPZminText{&GroupBoxCropPP, "LabelPZminText"};
    ui::Label LabelPZmin{&GroupBoxCropPP, "LabelPZmin"};
    ui::Label LabelZrExpText{&GroupBoxCropPP, "LabelZrExpText"};
    ui::Label LabelZrExp{&GroupBoxCropPP, "LabelZrExp"};
    ui::Label LabelKsRootText{&GroupBoxCropPP, "LabelKsRootText"};
    ui::Label LabelKsRoot{&GroupBoxCropPP, "LabelKsRoot"};
    ui::Label LabelTAWText{&GroupBoxCropPP, "LabelTAWText"};
    ui::Label LabelTAW{&GroupBoxCropPP, "LabelTAW"};
    ui::Label LabelpText{&GroupBoxCropPP, "LabelpText"};
    ui::Label Labelp{&GroupBoxCropPP, "Labelp"};
    ui::Label LabelDelayText{&GroupBoxCropPP, "LabelDelayText"};
    ui::Label LabelDelay{&GroupBoxCropPP, "LabelDelay"};
    ui::Label LabelExpFText{&GroupBoxCropPP, "LabelExpFText"};
    ui::Label LabelExpF{&GroupBoxCropPP, "LabelExpF"};
    ui::Label LabelBetaText{&GroupBoxCropPP, "LabelBetaText"};
    ui::Label LabelBeta{&GroupBoxCropPP, "LabelBeta"};
    ui::Label LabelTopText{&GroupBoxCropPP, "LabelTopText"};
    ui::Label LabelTop{&GroupBoxCropPP, "LabelTop"};
    ui::GroupBox GroupBoxFieldPP{&PanelPP, "GroupBoxFieldPP"};
    ui::Label LabelEvapZText{&GroupBoxFieldPP, "LabelEvapZText"};
    ui::Label LabelEvapZ{&GroupBoxFieldPP, "LabelEvapZ"};
    ui::GroupBox GroupBoxSoilPP{&PanelPP, "GroupBoxSoilPP"};
    ui::Label LabelROZText{&GroupBoxSoilPP, "LabelROZText"};
    ui::Label LabelROZ{&GroupBoxSoilPP, "LabelROZ"};
    ui::Label LabelCNText{&GroupBoxSoilPP, "LabelCNText"};
    ui::Label LabelCN{&GroupBoxSoilPP, "LabelCN"};
    ui::Label LabelSDiffText{&GroupBoxSoilPP, "LabelSDiffText"};
    ui::Label LabelSDiff{&GroupBoxSoilPP, "LabelSDiff"};
    ui::Label LabelSSolubText{&GroupBoxSoilPP, "LabelSSolubText"};
    ui::Label LabelSSolub{&GroupBoxSoilPP, "LabelSSolub"};
    ui::Label LabelCRText{&GroupBoxSoilPP, "LabelCRText"};
    ui::Label LabelCR{&GroupBoxSoilPP, "LabelCR"};
    ui::GroupBox GroupBoxTempPP{&PanelPP, "GroupBoxTempPP"};
    ui::Label LabelTminText{&GroupBoxTempPP, "LabelTminText"};
    ui::Label LabelTmin{&GroupBoxTempPP, "LabelTmin"};
    ui::Label LabelTmaxText{&GroupBoxTempPP, "LabelTmaxText"};
    ui::Label LabelTmax{&GroupBoxTempPP, "LabelTmax"};
    ui::Label LabelGDDText{&GroupBoxTempPP, "LabelGDDText"};
    ui::Label LabelGDD{&GroupBoxTempPP, "LabelGDD"};
    ui::GroupBox GroupBoxRainPP{&PanelPP, "GroupBoxRainPP"};
    ui::Label LabelEffRainText{&GroupBoxRainPP, "LabelEffRainText"};
    ui::Label LabelEffRain{&GroupBoxRainPP, "LabelEffRain"};
    ui::Label LabelPercPeffText{&GroupBoxRainPP, "LabelPercPeffText"};
    ui::Label LabelPercPeff{&GroupBoxRainPP, "LabelPercPeff"};
    ui::Label LabelShowersText{&GroupBoxRainPP, "LabelShowersText"};
    ui::Label LabelShowers{&GroupBoxRainPP, "LabelShowers"};
    ui::Label LabelRootEvapText{&GroupBoxRainPP, "LabelRootEvapText"};
    ui::Label LabelRootEvap{&GroupBoxRainPP, "LabelRootEvap"};

    ui::Button ReturnButton{this, "ReturnButton"};
    ui::Button BitBtn2{this, "BitBtn2"};

    // ---- Preparing the window (what its callers set before showing it) ----
    // A project file of the DATA folder: Kind "PRO" (single run) or "PRM" (multiple runs). Preview:
    // the file selection dialog's preview (no calendar page; the return button shown).
    void PrepareForProject(const std::string& Kind, const std::string& FileName, bool Preview);
    // Only the program settings: those of ShownProject ("(None)": the current ones) of Kind.
    void PrepareForProgramSettings(bool Preview, const std::string& Kind = NoFileName,
                                   const std::string& FileName = NoFileName);

    // ---- Routines ----
    void SetProjectCharCaptions();
    void LoadProgramSettingsForDisplay(const std::string& ProjectFileFull);
    void ShowCurrentProgramSettings();
    // The settings shown on the program-parameter page; FullyEffective names effective-rain method 0.
    void ShowSettingValues(const rep_param& Settings, const char* FullyEffective);
    void PrepareRunSelector(const std::string& ProjectFileFull);
    void LoadProjectRunForDisplay(const std::string& ProjectFileFull, int RunNr, bool& AllFound);
    void ShowRunFileEntry(const FileRow& Row, const std::string& Name, const std::string& FullName,
                          const std::string& NoneText, bool& AllFound);
    void ShowCurrentEnvironmentFiles();
    void PreparePeriodGrids();
    void FillPeriodGridsFromProject();
    void DrawProjectCalendar();

    // ---- Event handlers ----
    void FormActivate(ui::Control& sender);
    void SpinButton1DownClick(ui::Control& sender);
    void SpinButton1UpClick(ui::Control& sender);
    void PageControlProjChange(ui::Control& sender);
    void ComboBoxM1Change(ui::Control& sender);
    void SpinY1MYDownClick(ui::Control& sender);
    void SpinY1MYUpClick(ui::Control& sender);

    // ---- Window state ----
    int RunCount = 1;
    int RunShown = 1;
    double DefaultTmin = 0.0;
    double DefaultTmax = 0.0;
    // The program-parameter file of the displayed project; the shared ProgramParametersFileFull (the
    // loaded project's) is not touched by a display.
    std::string ShownSettingsFileFull;

    // The 14 file rows in project order (climate ... field data) and the 25 settings in file order.
    std::array<FileRow, 14> FileRows();
    std::array<SettingRow, 25> SettingRows();

private:
    std::string projectFull_;
    std::vector<RunDayNumbers> runs_; // the runs' periods the grids and the calendar are drawn from
    void ShowRun();
    // The controls of the calendar page as the shared calendar routines take them.
    RunCalendarView CalendarView();
};

// The year of cultivation and the kind of crop, as the display words them (e.g. "Fruit/Grain producing
// crop", "Herbaceous forage crop (perennial) -  Not a sowing year (2nd year)").
std::string ShowCropTypeAndYear(int YearNr, int CropKind);
// "Growing period:  Sowing: 1 May 2014  -  Maturity: 28 August 2014", the words following Crop.
std::string ShowGrowingPeriodText(int YearNr, int FirstDay, int LastDay);
// The same for dates already written, for a crop of CropKind.
std::string ShowGrowingPeriodText(int YearNr, const std::string& FirstDay, const std::string& LastDay,
                                  int CropKind);
// The date of a day number as a project file means it: with its year when WithYear (and the year is not
// the any-year 1901), else day and month.
std::string ProjectDateText(int DayNr, bool WithYear);
// The year line of a project run: "Seeding/Planting year" or e.g. "2nd year (Not a Seeding/Planting
// year)".
std::string ProjectYearText(int YearNr);

extern TProjectCharMenu* ProjectCharMenu; // created by CreateProjectForms()

// What the window shows, by the window it is reached from.
enum class ProjectCharView {
    // The main window's: the project in use (the multiple-run one when runs are set up from it), else
    // the current program settings.
    ProjectInUse,
    // The file selection's preview of a project file not loaded.
    Preview,
    // The run window's: the program settings only, those stored with the project in use.
    RunSettings,
};

// Prepares the window for `view` and shows it modally. A preview shows `previewFile`, a project file of
// the DATA folder of `previewKind` ("PRO" or "PRM"); the other views take the project in use.
void OpenProjectCharMenu(ProjectCharView view, const std::string& previewKind = NoFileName,
                         const std::string& previewFile = NoFileName);
