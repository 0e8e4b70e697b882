#pragma once
// The exchange of the climate, calendar and crop of every run of a project under revision: the person
// chooses the three files, the onset of the growing period, the number of runs and, for a perennial crop,
// the year of cultivation of run 1 and the lifetime of the stand; the growing periods of every run are then
// worked out again ("accept changes"). The simulation period of run 1 and how the next runs start change
// the simulation periods at once. Accepting writes the day numbers of the runs into "DayNumbers.CCC" and
// puts the calendar and crop chosen into the shared state; the project update window takes them into the
// project.
//
// The caller writes "DayNumbers.CCC" (one block of five lines per run), sets the hidden FileExtEdit ("PRO"
// or "PRM"), CheckBoxSim (opened on the simulation period) and CheckBoxKeep, shows the window modally and
// reads DialogAccepted, NrRuns and CheckBoxKeep after it. For a multiple-run project it also names each
// run's own crop, calendar and climate (ProjectRunFiles): a project whose runs differ in them, or in days the
// window's crop and calendar would not give (a rotation, a sowing-date study), keeps each run's own until
// the crop is exchanged. A climate chosen here goes into the shared state
// at once; when nothing is accepted, the shared state is given back as the window found it.
#include "project/windows/ScheduleCalendar.h"
#include "project_files/RunPeriods.h"
#include "ui/Ui.h"

#include "dialogs/ConfirmUnit.h"
#include "project_files/ProjectWorkFiles.h"

#include <optional>
#include <string>
#include <vector>

class TUpdateCCCform : public ui::Form {
public:
    TUpdateCCCform();

    ui::Edit FileExtEdit{this, "FileExtEdit"};       // hidden
    ui::CheckBox CheckBoxSim{this, "CheckBoxSim"};   // hidden: opened on the simulation period
    ui::CheckBox CheckBoxKeep{this, "CheckBoxKeep"}; // hidden: the next runs keep the soil water

    ui::PageControl PageControlResults{this, "PageControlResults"};
    ui::TabSheet TabSheetAdjust{&PageControlResults, "TabSheetAdjust"};
    ui::TabSheet TabSheetCalendar{&PageControlResults, "TabSheetCalendar"};
    ui::PageControl PageControlChange{&TabSheetAdjust, "PageControlChange"};
    ui::TabSheet TabSheetGrow{&PageControlChange, "TabSheetGrow"};
    ui::TabSheet TabSheetSim{&PageControlChange, "TabSheetSim"};

    // ---- Growing period ----
    ui::GroupBox GroupBoxSelectCrop{&TabSheetGrow, "GroupBoxSelectCrop"};
    ui::Button ClimateButton{&GroupBoxSelectCrop, "ClimateButton"};
    ui::Button CalendarButton{&GroupBoxSelectCrop, "CalendarButton"};
    ui::Button CropButton{&GroupBoxSelectCrop, "CropButton"};
    ui::Shape ShapeClim{&GroupBoxSelectCrop, "ShapeClim"}, ShapeCal{&GroupBoxSelectCrop, "ShapeCal"},
        ShapeCrop{&GroupBoxSelectCrop, "ShapeCrop"};
    ui::Label ClimateFileText{&GroupBoxSelectCrop, "ClimateFileText"};
    ui::Label ClimateDescrText{&GroupBoxSelectCrop, "ClimateDescrText"};
    ui::Label CalendarFileText{&GroupBoxSelectCrop, "CalendarFileText"};
    ui::Label CalendarFileDescrText{&GroupBoxSelectCrop, "CalendarFileDescrText"};
    ui::Label CropFileTextA{&GroupBoxSelectCrop, "CropFileTextA"};
    ui::Label CropDescrTextA{&GroupBoxSelectCrop, "CropDescrTextA"};
    ui::Panel PanelSelect{&GroupBoxSelectCrop, "PanelSelect"};
    ui::Button SelectFileButton{&PanelSelect, "SelectFileButton"};
    ui::Button PathButton{&PanelSelect, "PathButton"};
    ui::Panel PanelNoClimate{&TabSheetGrow, "PanelNoClimate"};

    ui::GroupBox GroupBoxCropD1{&TabSheetGrow, "GroupBoxCropD1"};
    ui::ComboBox ComboCropDay{&GroupBoxCropD1, "ComboCropDay"};
    ui::ComboBox ComboCropMonth{&GroupBoxCropD1, "ComboCropMonth"};
    ui::Panel PanelYear1{&GroupBoxCropD1, "PanelYear1"};
    ui::Edit EditCropYear{&PanelYear1, "EditCropYear"};
    ui::SpinButton SpinButtonCropYear{&PanelYear1, "SpinButtonCropYear"};
    // Stands in place of the day and month when the onset is not typed.
    ui::Panel PanelCalendarFile{&GroupBoxCropD1, "PanelCalendarFile"};
    ui::Label LabelCalendarFileSelected{&PanelCalendarFile, "LabelCalendarFileSelected"};
    ui::Panel MultiplePanel{&TabSheetGrow, "MultiplePanel"};
    ui::Label LabelNrRuns{&MultiplePanel, "LabelNrRuns"};
    ui::Edit EditNrRuns{&MultiplePanel, "EditNrRuns"};
    ui::SpinButton SpinNrRuns{&MultiplePanel, "SpinNrRuns"};
    ui::GroupBox GroupBoxPerennial{&TabSheetGrow, "GroupBoxPerennial"};
    ui::Label LabelYearNr{&GroupBoxPerennial, "LabelYearNr"};
    ui::Edit EditYearPerennial{&GroupBoxPerennial, "EditYearPerennial"};
    ui::SpinButton SpinButtonYearPerennial{&GroupBoxPerennial, "SpinButtonYearPerennial"};
    ui::Label LabelYearPlanting{&GroupBoxPerennial, "LabelYearPlanting"};
    ui::Label LabelLifetime{&GroupBoxPerennial, "LabelLifetime"};
    ui::Edit EditYearLifeTime{&GroupBoxPerennial, "EditYearLifeTime"};
    ui::RadioButton RadioButtonStopCycle{&GroupBoxPerennial, "RadioButtonStopCycle"};
    ui::RadioButton RadioButtonRestartCycle{&GroupBoxPerennial, "RadioButtonRestartCycle"};
    ui::Label LabelRestartLifeCycle{&GroupBoxPerennial, "LabelRestartLifeCycle"};
    ui::GroupBox GroupBoxAdjustGrow{&TabSheetGrow, "GroupBoxAdjustGrow"};
    ui::Button BitBtnAdjustGrow{&GroupBoxAdjustGrow, "BitBtnAdjustGrow"};

    // ---- Simulation period ----
    ui::GroupBox GroupBoxIniRun{&TabSheetSim, "GroupBoxIniRun"};
    ui::RadioButton RadioSim1Cycle{&GroupBoxIniRun, "RadioSim1Cycle"};
    ui::RadioButton RadioSim1Date{&GroupBoxIniRun, "RadioSim1Date"};
    ui::ComboBox ComboSim1Day{&GroupBoxIniRun, "ComboSim1Day"};
    ui::ComboBox ComboSim1Month{&GroupBoxIniRun, "ComboSim1Month"};
    ui::Edit EditSim1Year{&GroupBoxIniRun, "EditSim1Year"};
    ui::GroupBox GroupBoxSP1To{&GroupBoxIniRun, "GroupBoxSP1To"};
    ui::RadioButton RadioSim1Maturity{&GroupBoxSP1To, "RadioSim1Maturity"};
    ui::RadioButton RadioSim1endDate{&GroupBoxSP1To, "RadioSim1endDate"};
    ui::ComboBox ComboSim1endDay{&GroupBoxSP1To, "ComboSim1endDay"};
    ui::ComboBox ComboSim1endMonth{&GroupBoxSP1To, "ComboSim1endMonth"};
    ui::Edit EditSim1endYear{&GroupBoxSP1To, "EditSim1endYear"};
    ui::GroupBox GroupBoxSP1ToMultiple{&GroupBoxIniRun, "GroupBoxSP1ToMultiple"};
    ui::Label LabelSP1ToMultiple{&GroupBoxSP1ToMultiple, "LabelSP1ToMultiple"};
    ui::GroupBox GroupBoxSimNext{&TabSheetSim, "GroupBoxSimNext"};
    ui::RadioButton RadioSimiCycle{&GroupBoxSimNext, "RadioSimiCycle"};
    ui::RadioButton RadioSimiLink{&GroupBoxSimNext, "RadioSimiLink"};
    ui::RadioButton RadioSimiDate{&GroupBoxSimNext, "RadioSimiDate"};
    ui::ComboBox ComboSimiDay{&GroupBoxSimNext, "ComboSimiDay"};
    ui::ComboBox ComboSimiMonth{&GroupBoxSimNext, "ComboSimiMonth"};
    ui::Edit EditYearUndef{&GroupBoxSimNext, "EditYearUndef"}; // hidden: the year of that date
    ui::GroupBox GroupBoxIniNext{&TabSheetSim, "GroupBoxIniNext"};
    ui::RadioButton RadioIniFile{&GroupBoxIniNext, "RadioIniFile"};
    ui::RadioButton RadioIniLink{&GroupBoxIniNext, "RadioIniLink"};
    ui::Button ButtonCropGP{&TabSheetSim, "ButtonCropGP"};
    ui::Panel PanelCropGP{&TabSheetSim, "PanelCropGP"};
    ui::Label StaticTextCropDay1{&PanelCropGP, "StaticTextCropDay1"};
    ui::Label StaticTextCropDayN{&PanelCropGP, "StaticTextCropDayN"};
    ui::Button CloseButtonCropGP{&PanelCropGP, "CloseButtonCropGP"};
    ui::Button PanelSimButton{&TabSheetSim, "PanelSimButton"};
    ui::Button CloseButtonSimPanel{&TabSheetSim, "CloseButtonSimPanel"};
    ui::Panel PanelSim1{&TabSheetSim, "PanelSim1"};
    ui::Shape ShapeCrop1{&PanelSim1, "ShapeCrop1"}, ShapeSim1{&PanelSim1, "ShapeSim1"},
        ShapeLink1{&PanelSim1, "ShapeLink1"};
    ui::Panel PanelSimNext{&TabSheetSim, "PanelSimNext"};
    ui::Shape ShapeCropi{&PanelSimNext, "ShapeCropi"}, ShapeSimi{&PanelSimNext, "ShapeSimi"},
        ShapeLinki{&PanelSimNext, "ShapeLinki"}, ShapeLinkiP1{&PanelSimNext, "ShapeLinkiP1"};
    ui::Panel PanelSimLinked{&PanelSimNext, "PanelSimLinked"};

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
    // Above the grids: the start, end, length and year number of each run's period.
    ui::Label LabelStartGP{&TabSheetCycle, "LabelStartGP"}, LabelEndGP{&TabSheetCycle, "LabelEndGP"},
        LabelLengthGP{&TabSheetCycle, "LabelLengthGP"}, LabelYearGP{&TabSheetCycle, "LabelYearGP"};
    ui::StringGrid StringGridCropCalendarY{&TabSheetCycle, "StringGridCropCalendarY"};
    ui::Label LabelFromSP{&TabSheetSimPeriod, "LabelFromSP"}, LabelToSP{&TabSheetSimPeriod, "LabelToSP"},
        LabelLengthSP{&TabSheetSimPeriod, "LabelLengthSP"}, LabelYearSP{&TabSheetSimPeriod, "LabelYearSP"};
    ui::StringGrid StringGridSimCalendarY{&TabSheetSimPeriod, "StringGridSimCalendarY"};

    ui::Button BitBtnCancel{this, "BitBtnCancel"};
    ui::Button BitBtnAccept{this, "BitBtnAccept"};

    // Set by the caller of a multiple-run project, run r at index r - 1: the crop and calendar the run
    // names, as the project holds them.
    struct RunFiles {
        std::string CropFile, CropFileFull, CalendarFileFull;
        std::string ClimateFileFull; // empty: the window's
    };
    std::vector<RunFiles> ProjectRunFiles;

    // ---- Window state ----
    bool SingleRunProject = false;
    int NrRuns = 1;
    int FirstCropDay = 0, FirstSimDay = 0, LastSimDay = 0;
    CropFileHeader CropHeader;
    int YearNrFirstRun = 1, Lifetime = 1;
    bool RestartLifetime = false;
    std::string NewCalendarFile, NewCalendarFileFull, NewCalendarDescription;
    std::string NewCropFile, NewCropFileFull;
    bool Activating = false;
    bool CloseCheckPending = false;

    void SetUpdateCCCCaptions();
    // Works the periods of every run out again (the growing periods too when RecomputeCrop) and shows them;
    // false, said to the user and with nothing moved, when the crop cannot grow a season of them.
    bool UpdateRunCalendar(bool RecomputeCrop);
    // What the window shows, from which its presenter works the periods out.
    RunPeriods::Shown Shown() const;
    void MarkGrowingPeriodChanged();
    // Whether the window's choices differ from those it opened with.
    bool DayNumbersChanged();
    // A climate was chosen here for every run (run 1's own climate included, when another run was shown).
    bool ClimateExchanged() const;
    // Set on leaving: the climate, calendar or crop chosen goes into every run, even one the shown run
    // already names.
    bool ClimateTakenByEveryRun = false, CalendarTakenByEveryRun = false, CropTakenByEveryRun = false;
    void WriteDayNumbers(int Runs);

    void FormActivate(ui::Control& sender);
    void FormCloseQuery(ui::Control& sender, bool& CanClose);
    void ClimateButtonClick(ui::Control& sender);
    void SelectFileButtonClick(ui::Control& sender);
    void BitBtnAdjustGrowClick(ui::Control& sender);
    void BitBtnAcceptClick(ui::Control& sender);
    void BitBtnCancelClick(ui::Control& sender);

private:
    // Shows Day in the date the next runs start on, without the change handlers of those controls.
    void ShowNextRunsDate(int Day);
    bool newShowing_ = false;
    bool settingDates_ = false; // the program fills date controls: their change handlers wait
    // The periods of every run and their rules: the window shows them and hands its values in.
    RunPeriods periods_;
    // What the user was last told of the runs the choice for the next runs does not reach: told once.
    std::string nextStartTold_;
    RunCalendarView CalendarView();
    void DrawCalendar();
    // Both grids and the calendar page drawn from the periods held.
    void ShowPeriods();
    static std::string DayNumbersFileFull();
    void ShowDate(ui::ComboBox& Day, ui::ComboBox& Month, ui::Edit& Year, int DayNr);
    void ReadDayNumbersAtOpening();
    void ShowExchangeFiles();
    void LoadNewCropHeader();
    void ShowSeedingYear();
    void ShowPerennialCycle();
    void PlaceSimulationBars();
    void DeriveOnsetFromClimate();
    // The date of day, month and year controls (the onset of the growing period unless named), moved to the
    // first day of the climate when it lies before.
    void ReadOnsetControls(int& DayNr);
    // The growing period of run 1 as the window holds and shows it (an end after the first day).
    RunPeriod Run1GrowingPeriod() const;
    // Simulation dates of a single run set apart from the crop follow a crop moved by Years.
    void MoveSimulationDatesWithCrop(int Years);
    // Shows a date of the simulation period without the change it makes reading it again.
    void ShowSimulationDate(ui::ComboBox& Day, ui::ComboBox& Month, ui::Edit& Year, int DayNr);
    void ReadOnsetControls(int& DayNr, ui::ComboBox& Day, ui::ComboBox& Month, ui::Edit& Year);
    void KeepSimulationStartBeforeGrowth();
    void OnsetYearChanged();
    void SetSim1Start(bool OnDate);
    void SetSim1End(bool OnDate);
    void SetNextStart(ui::RadioButton& Choice);
    // Saves (true) or discards the window's choices; false when the runs cannot be saved in their order,
    // after saying so (the window then stays open).
    bool Leave(bool Save);
    // The save question; a change of the number of runs is said first.
    ConfirmAnswer AskSave(bool WithCancel) const;
    bool TypedRunsNotTaken() const { return periods_.TypedRunsNotTaken(NrRuns); }
    // The number of runs the project has now.
    int RunsOfProject() const;
    // The window reads run 1's controls on run 1's climate, whichever run the project window shows: the
    // climate of the shown run is put back when the window is left without a climate chosen.
    void TakeRun1Climate();
    // Each run keeps its own crop, calendar and sowing day while the crop is not exchanged.
    bool OwnRuns() const { return periods_.OwnRuns(Shown()); }
    void ShowRun1End();
    void ShowOwnRuns();
    void RestoreStateAtOpening();
    std::optional<SharedStateSnapshot> stateAtOpening_;
};

extern TUpdateCCCform* UpdateCCCform; // created by CreateProjectForms()
