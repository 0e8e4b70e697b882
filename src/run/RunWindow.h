#pragma once
// The run window: where the loaded project run (or the current environment) is simulated. The main window
// shows it modally after loading the first run; its run button drives the season runner through four run
// states, the stop-point controls choose how far one click runs, and its buttons open the viewers of the
// run's own output files and the displays of the input files in use. Closing it decides whether the
// output work files are kept (copied to OUTP) or erased.
//
// The day loop is not here: the window-less season runner (engine/SeasonRunner.h) runs the days; the
// window tells it how far to go and shows its state after each day through RunWindowObserver. The
// observer is the one place where the labels, plots and gauges of the day are refreshed, so the later
// displays of the window plug in there.
//
// Run states (RunState, a RunPhase): prepared, no day simulated ("START"); running or paused within a run
// ("CONTINUE"); a run ended and further runs follow ("NEXT RUN"); the last run ended ("REPEAT").
//
// A click that runs more than one day keeps the window painting (the driver's throttled repaint) and
// offers StopButton, which is answered between two days. An input/output error inside the day loop ends
// the click with the buttons back and a message naming the file; the failed run can be repeated but its
// outputs are not kept.
//
// The window prepares the run once per showing, before it opens (OpenRunMenu): activation comes back after
// every viewer or message opened from it and then only relabels the window, so the run goes on where it
// was. A run that cannot start never has the window: the first run is refused before the window opens,
// and a later one (NEXT RUN, REPEAT) closes it, so that no label, gauge, plot or output range of an
// earlier run stands beside the refusal. The runs that finished before it are not lost unasked: after the
// refusal the user is asked the exit panel's question, and their outputs are kept or erased as leaving
// by Main Menu would.
#include "ui/Ui.h"

#include "engine/SeasonRunner.h"
#include "run/RunDisplays.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class SeasonRunner;
class RunWindowObserver;

class TRunMenu : public ui::Form {
public:
    TRunMenu();
    ~TRunMenu() override;

    // ---- Run and its progress ----
    ui::Panel PanelRunInfo{this, "PanelRunInfo"};
    ui::Label LabelRunNr{&PanelRunInfo, "LabelRunNr"};     // "Run 2 of 3"
    ui::Label LabelProject{&PanelRunInfo, "LabelProject"}; // project file or "(None)"
    ui::Label LabelDayTitle{&PanelRunInfo, "LabelDayTitle"};
    ui::Label DayIN{&PanelRunInfo, "DayIN"};           // date of the next day to simulate
    ui::Label LabelDayNr{&PanelRunInfo, "LabelDayNr"}; // "day 12 of 365"
    ui::Gauge GaugeProgress{&PanelRunInfo, "GaugeProgress"};
    ui::Label LabelStage{&PanelRunInfo, "LabelStage"};

    // ---- Stop point of a click ----
    ui::GroupBox GroupBoxStop{this, "GroupBoxStop"};
    ui::RadioButton RadioRun{&GroupBoxStop, "RadioRun"};
    ui::Label RunToLabel{&GroupBoxStop, "RunToLabel"};
    ui::RadioButton RadioDay{&GroupBoxStop, "RadioDay"};
    ui::Label LabelAdvance{&GroupBoxStop, "LabelAdvance"}; // " advance " [EditStep] "  days "
    ui::Edit EditStep{&GroupBoxStop, "EditStep"};
    ui::Label LabelDays{&GroupBoxStop, "LabelDays"};
    ui::Label StepToLabel{&GroupBoxStop, "StepToLabel"};
    ui::RadioButton RadioDate{&GroupBoxStop, "RadioDate"};
    ui::ComboBox ToDayRunBox{&GroupBoxStop, "ToDayRunBox"};
    ui::ComboBox ToMonthRunBox{&GroupBoxStop, "ToMonthRunBox"};
    ui::Edit ToYearRunEdit{&GroupBoxStop, "ToYearRunEdit"};
    // Never shown: the name the year box's messages give it, which no label beside it carries.
    ui::Label LabelStopYear{&GroupBoxStop, "LabelStopYear"};
    ui::Panel PanelMultRun{&GroupBoxStop, "PanelMultRun"};
    ui::Label LabelRunNrGo{&PanelMultRun, "LabelRunNrGo"};
    ui::Edit EditRunNrGo{&PanelMultRun, "EditRunNrGo"};
    ui::SpinButton SpinButtonNrRunToGo{&PanelMultRun, "SpinButtonNrRunToGo"};

    // ---- Inputs of the day that no file supplies ----
    ui::GroupBox GroupBoxTyped{this, "GroupBoxTyped"};
    ui::Label LabelETo{&GroupBoxTyped, "LabelETo"};
    ui::Edit EditETo{&GroupBoxTyped, "EditETo"};
    ui::Label LabelRain{&GroupBoxTyped, "LabelRain"};
    ui::Edit EditRain{&GroupBoxTyped, "EditRain"};
    ui::Label LabelIrri{&GroupBoxTyped, "LabelIrri"};
    ui::Edit EditIrri{&GroupBoxTyped, "EditIrri"};
    ui::Label LabelECwIrri{&GroupBoxTyped, "LabelECwIrri"};
    ui::Edit EditECwIrri{&GroupBoxTyped, "EditECwIrri"};
    // The degree-days of the coming day (read-only: they follow from its temperatures).
    ui::Label LabelGDD{&GroupBoxTyped, "LabelGDD"};
    ui::Edit EditGDD{&GroupBoxTyped, "EditGDD"};
    // Either side of the day's irrigation, except when the run works out the net irrigation requirement.
    ui::Shape ShapeIrri1{&GroupBoxTyped, "ShapeIrri1"};
    ui::Shape ShapeIrri2{&GroupBoxTyped, "ShapeIrri2"};

    // ---- State of the last simulated day ----
    ui::GroupBox GroupBoxDay{this, "GroupBoxDay"};
    ui::Label LabelCCTitle{&GroupBoxDay, "LabelCCTitle"};
    ui::Label LabelCC{&GroupBoxDay, "LabelCC"};
    ui::Label LabelZrTitle{&GroupBoxDay, "LabelZrTitle"};
    ui::Label LabelZr{&GroupBoxDay, "LabelZr"};
    ui::Label LabelBiomassTitle{&GroupBoxDay, "LabelBiomassTitle"};
    ui::Label LabelBiomass{&GroupBoxDay, "LabelBiomass"};
    ui::Label LabelYieldTitle{&GroupBoxDay, "LabelYieldTitle"};
    ui::Label LabelYield{&GroupBoxDay, "LabelYield"};
    ui::Label LabelRainTitle{&GroupBoxDay, "LabelRainTitle"};
    ui::Label LabelSumRain{&GroupBoxDay, "LabelSumRain"};
    ui::Label LabelIrriTitle{&GroupBoxDay, "LabelIrriTitle"};
    ui::Label LabelSumIrri{&GroupBoxDay, "LabelSumIrri"};

    // ---- Viewers and displays ----
    ui::GroupBox GroupBoxResults{this, "GroupBoxResults"};
    ui::Button OutputButton{&GroupBoxResults, "OutputButton"};
    ui::Button ObservationsButton{&GroupBoxResults, "ObservationsButton"};
    ui::Button HarvestButton{&GroupBoxResults, "HarvestButton"};
    ui::Button IrriButton{&GroupBoxResults, "IrriButton"};
    ui::Button UpdateButton{&GroupBoxResults, "UpdateButton"}; // the mid-run update of conditions
    ui::GroupBox GroupBoxInputs{this, "GroupBoxInputs"};
    ui::Image ImageClim{&GroupBoxInputs, "ImageClim"};
    ui::Image ImageCrop{&GroupBoxInputs, "ImageCrop"};
    ui::Image ImageCalendar{&GroupBoxInputs, "ImageCalendar"};
    ui::Image ImageManagement{&GroupBoxInputs, "ImageManagement"};
    ui::Image ImageSoil{&GroupBoxInputs, "ImageSoil"};
    ui::Image ImageIni{&GroupBoxInputs, "ImageIni"};
    ui::Image ImageOff{&GroupBoxInputs, "ImageOff"};
    ui::Image ImageFieldData{&GroupBoxInputs, "ImageFieldData"};
    ui::Button ProgSettingsButton{&GroupBoxInputs, "ProgSettingsButton"};

    // ---- Run button, stop and exit ----
    ui::Button ContinueButton{this, "ContinueButton"};
    ui::Button StopButton{this, "StopButton"};
    ui::Button ExitButton{this, "ExitButton"};

    // ---- Exit panel: keep or erase the outputs ----
    ui::Panel ExitPanel{this, "ExitPanel"};
    ui::Label LabelX1{&ExitPanel, "LabelX1"}; // the panel's title
    ui::Label LabelExit{&ExitPanel, "LabelExit"};
    ui::RadioButton RadioButtonSave{&ExitPanel, "RadioButtonSave"};
    ui::RadioButton RadioButtonNoSave{&ExitPanel, "RadioButtonNoSave"};
    // Beside the choice, a picture of it: kept (green tick) or erased (red cross).
    ui::Image ImageSave{&ExitPanel, "ImageSave"};
    ui::Image ImageNoSave{&ExitPanel, "ImageNoSave"};
    ui::Button ButtonOutputFiles{&ExitPanel, "ButtonOutputFiles"};
    ui::Button BitBtnExitS{&ExitPanel, "BitBtnExitS"};
    ui::Button BitBtnExitNOS{&ExitPanel, "BitBtnExitNOS"};
    ui::Button BitBtnCancel{&ExitPanel, "BitBtnCancel"};
    // What is kept, shown only when the outputs are kept.
    ui::Panel PanelYes{&ExitPanel, "PanelYes"};
    ui::Label LabelOutputFolder{&PanelYes, "LabelOutputFolder"};
    ui::CheckBox CheckBoxSeason{&PanelYes, "CheckBoxSeason"};
    ui::CheckBox CheckBoxDay{&PanelYes, "CheckBoxDay"};
    ui::Label LabelNrDayFiles{&PanelYes, "LabelNrDayFiles"};
    ui::CheckBox CheckBoxEval{&PanelYes, "CheckBoxEval"};
    ui::Panel PanelDetailsEval{&PanelYes, "PanelDetailsEval"};
    ui::Label LabelDetailsEval{&PanelDetailsEval, "LabelDetailsEval"};

    // ---- Plots, gauges and panels of the run (PageControlOutput) ----
    TRunDisplays Displays{*this, this};

    // ---- Run variables the window keeps ----
    RunPhase RunState = RunPhase::NotStarted;
    bool RunToEnd = false; // the stop point is the end of the run
    int DayStep = 10;      // days per click with RadioDay
    int chosenStep_ = 10;  // the step typed, which DayStep follows up to the days left in the run
    int StartDayNr = 0;    // first simulation day when the window was prepared
    bool SaveOutputs = false;

    // The runner of this showing (nullptr while the window is not showing).
    SeasonRunner* Runner() const { return runner_.get(); }
    // True while a click of the run button is running days.
    bool Running() const { return running_; }
    // The run's last click failed on a file: its outputs cannot be kept.
    bool RunFailed() const { return runFailed_; }

    // What OpenRunMenu does: prepares run 1 and shows the window on it. False when a run could not start
    // (before the window opened, or at NEXT RUN or REPEAT, which closed it); the refusal, naming the file,
    // was then shown over the caller's window, followed by the exit question for the runs that finished.
    bool ShowForRun();

    // ---- Routines ----
    void SetRunCaptions();
    // The off-season picture, enabled only when the simulation reaches outside the cropping period, and
    // drawn disabled when it does not.
    void ShowOffSeasonPicture();
    void SetStopChoice();
    // The run number in the run-to-go box and the run label; ShowRunLabel relabels only, so that the run
    // the user chose to go to stays.
    void ShowRunNumber(int RunNr);
    void ShowRunLabel(int RunNr);
    void KeepStopDateInReach();
    void ShowStopDate(int DayNr);
    void ShowDayProgress();
    // The last day of the run the run-to-go box names, beside "to end of simulation".
    void ShowRunEnd();
    void ShowDayValues();
    void RefreshExitPanel();
    // The output choices of the exit panel: which outputs are kept, with the count of the daily files and
    // the evaluation files selected.
    void ShowOutputChoices();
    // The choices as the exit panel settles them before it shows them: the nine daily files when daily
    // results are kept with none of them, both evaluation files when neither, no evaluation when it is
    // not possible.
    void SettleOutputChoices(bool evaluationPossible);
    std::string DailyFilesChoiceText();
    std::string EvalFilesChoiceText();
    // Whether evaluation files can be kept: the simulation has field observations, or (a project of several
    // runs) a run left its evaluation work file.
    bool EvaluationPossible() const;
    bool AnyEvalDataFile() const;
    void CheckRunNumberToGo();
    // The day step typed: 10 days for text that is not a number, 1..400 with the range message.
    void CheckStepEdit();
    void ShowRunButtonCaption();
    // The viewers' buttons shown, laid out in their group.
    void PlaceResultButtons();
    // The run button and the labels that stand for it beside the day axes.
    void EnableRunButton(bool on);
    void ShowTypedInputs();

    // ---- Event handlers ----
    void FormShow(ui::Control& sender);
    void FormActivate(ui::Control& sender);
    void FormCloseQuery(ui::Control& sender, bool& canClose);
    void FormClose(ui::Control& sender, ui::TCloseAction& action);
    void ContinueButtonClick(ui::Control& sender);
    void StopButtonClick(ui::Control& sender);
    void RadioRunClick(ui::Control& sender);
    void RadioDayClick(ui::Control& sender);
    void RadioDateClick(ui::Control& sender);
    void EditStepClick(ui::Control& sender);
    void EditStepExit(ui::Control& sender);
    void EditStepKeyDown(ui::Control& sender, int& key);
    void ToDayRunBoxClick(ui::Control& sender);
    void ToDayRunBoxChange(ui::Control& sender);
    void ToYearRunEditClick(ui::Control& sender);
    void ToYearRunEditExit(ui::Control& sender);
    void ToYearRunEditKeyDown(ui::Control& sender, int& key);
    void EditRunNrGoClick(ui::Control& sender);
    void EditRunNrGoExit(ui::Control& sender);
    void EditRunNrGoKeyDown(ui::Control& sender, int& key);
    void SpinButtonNrRunToGoDownClick(ui::Control& sender);
    void SpinButtonNrRunToGoUpClick(ui::Control& sender);
    void EditTypedClick(ui::Control& sender);
    void EditEToExit(ui::Control& sender);
    void EditRainExit(ui::Control& sender);
    void EditIrriExit(ui::Control& sender);
    void EditECwIrriExit(ui::Control& sender);
    void OutputButtonClick(ui::Control& sender);
    void ObservationsButtonClick(ui::Control& sender);
    void HarvestButtonClick(ui::Control& sender);
    void IrriButtonClick(ui::Control& sender);
    void UpdateButtonClick(ui::Control& sender);
    void ProgSettingsButtonClick(ui::Control& sender);
    void ImageCropClick(ui::Control& sender);
    void ImageClimClick(ui::Control& sender);
    void ImageSoilClick(ui::Control& sender);
    void ImageIniClick(ui::Control& sender);
    void ImageOffClick(ui::Control& sender);
    void ImageManagementClick(ui::Control& sender);
    void ImageCalendarClick(ui::Control& sender);
    void ImageFieldDataClick(ui::Control& sender);
    void ExitButtonClick(ui::Control& sender);
    void RadioButtonSaveClick(ui::Control& sender);
    void RadioButtonNoSaveClick(ui::Control& sender);
    void ButtonOutputFilesClick(ui::Control& sender);
    void BitBtnCancelClick(ui::Control& sender);
    void BitBtnExitClick(ui::Control& sender);
    void CheckBoxSeasonClick(ui::Control& sender);
    void CheckBoxDayClick(ui::Control& sender);
    void CheckBoxEvalClick(ui::Control& sender);

private:
    friend class RunWindowObserver;
    // The observer outlives the runner that calls it.
    std::unique_ptr<RunWindowObserver> observer_;
    std::unique_ptr<SeasonRunner> runner_;
    bool newShowing_ = false;
    bool prepared_ = false; // ShowForRun prepared the run of this showing before the window opened
    bool running_ = false;
    bool runFailed_ = false;
    std::string refusal_;      // why a run of this showing could not start; shown once the window is closed
    bool shownForRun_ = false; // ShowForRun opened the window: it gives the refusal and asks what follows
    bool evaluationOfFinishedRuns_ = false; // EvaluationPossible() as the last run that ended left it
    int stopDate_ = 0;                      // day number of the stop date boxes
    std::vector<int> runLastDays_;          // last simulation day of each run of the project
    bool repeating_ = false;                // REPEAT clicked: the project starts again from its first run

    // Activation of the run: the window's controls and run 1 prepared. False when the run cannot start:
    // refusal_ says why, and the runner is closed (its work files erased, the environment given back).
    bool PrepareRun();
    // Closes the runner of this showing: the outputs kept (moved to the output folder) or erased.
    void CloseRunner(bool keepOutputs);
    // The exit panel's question, after a refused NEXT RUN or REPEAT, about the runs that finished.
    std::string FinishedRunsQuestion() const;
    int LastDayReached() const;
    // Salinity of the irrigation water on the next day: before, in or after the cropping period.
    double IrrigationWaterECOfDay() const;
    // Runs `days` under the run's error handling; false when a file error ended it.
    bool Guarded(const std::function<void()>& days);
    // Opens a display of the run's inputs by `show` on what START will run: before the first day, the files
    // changed on disk since the run was prepared are taken first. A file that cannot be read refuses the
    // run as START does (the window closes, its opener says why) and nothing is shown.
    void ShowInputDisplay(const std::function<void()>& show);
    // Closes the output work files for a viewer, opens it by `open`, and reopens them.
    void ShowViewer(const std::function<void()>& open);
    void DrawInputPicture(ui::Image& image, const char* en, const char* fr);
    void DrawSaveChoicePictures();
    // A typed value of the day, limited to 0..maximum: text that is not a number gives 0, a value out of
    // range the limit, with the range message; the field shows the value taken.
    double TypedValue(ui::Edit& edit, double maximum, int width, int decimals);
};

extern TRunMenu* RunMenu; // created by CreateEngineForms()

// The main window's Run: shows the run window on the loaded project run, prepared before the window opens.
// A run that cannot start (a climate file missing, a series that does not cover the period or cannot be
// read), the first one or one that NEXT RUN or REPEAT loads, is refused over the main window, naming the
// file, without the run window; after runs that finished, the user is then asked whether their outputs
// are kept. False when a run was refused.
bool OpenRunMenu();
