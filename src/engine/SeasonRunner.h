#pragma once
// The season runner: the one day loop of the program. It prepares a run of the loaded project run (output
// headers, the climate of the simulation period as day-by-day work files, the irrigation schedule and the
// cuttings list opened, the initial state), advances it day by day up to a stop point, ends it (harvest and
// seasonal lines), strings the runs of a multiple-run project together (NEXT RUN; a run whose initial
// conditions are "KeepSWC" starts from the soil water and salt the previous run left) and starts again
// (REPEAT). Every change of model state the loop makes lives here, including the day's inputs the run
// window's labels used to set (typed ETo, rain and irrigation when no file supplies them) and the running
// means of the stresses; the run window only shows what it is told through RunObserver.
//
// What lives where. The runner keeps the state of the loop itself: the run phase, run number, current and
// stop day, a pending mid-run update, the environment the window was opened on (for REPEAT and closing), the
// run's values that no other code reads (the day's canopy age and degree-days, the adjusted canopy
// parameters, the stresses of the day, the harvest-index and assimilate state, the cutting counters, the
// season sums and stress means of the seasonal line, the salinity calibration, the groundwater interval
// and table) and the open output and evaluation files. A day writes the program-wide model state that the
// displays, the editors and the next day read: the soil compartments and the water between the bunds, the
// day's inputs and flows (DayETo, DayRain, DayIrrigation, DayTmin, DayTmax, DayE, DayTr, DayDrainage ...),
// the groundwater of the day, CanopyCover and CanopyCoverPrev, RootingDepth with RootZoneWater and
// RootZoneSalt, SeasonTotals, WaterTotals and SaltTotals, the running sums and flags of Simulation
// (SumGDD, germination, dormancy, and the period and development delay a late germination moves), Crop
// (its cycle after a late germination, its canopy after a cutting), and the module states of the climate
// work files, the irrigation schedule and the cuttings list it reads from.
//
// Window-less: failures raise rt::InOutError naming the file (or rt::ConvertError for a typed value that
// is not a number); nothing is shown here.
//
// Life of a runner, as the run window drives it:
//
//   SeasonRunner runner(&observer);
//   runner.Activate();                 // state NotStarted; run 1 prepared; RunStarted()
//   runner.Continue(stop);             // START / CONTINUE / NEXT RUN / REPEAT: runs days up to the stop
//   ...                                // DayDone() after every day, RunEnded() after the last day of a run
//   runner.Close(saveOutputs);         // outputs transferred to OUTP (or erased), work files gone
//
// States (RunState(), a RunPhase; the run button's caption):
//   NotStarted   activated, run prepared, no day simulated        START
//   Running      running or paused within a run                   CONTINUE
//   RunEnded     a run ended and further runs follow               NEXT RUN
//   AllRunsEnded the last (or only) run ended; RunNumber is 1 again REPEAT
//
// An input/output error inside Continue() leaves the runner in state NotStarted with OutputsIncomplete()
// set: the files of the broken run are closed, a later Continue() starts the project again from run 1, and
// Close(true) erases the work files instead of transferring half-written outputs. A run that follows
// finished runs (NEXT RUN or REPEAT), refused at its start or broken off in its days, is the exception:
// the output work files and the shared state are put back as the runs finished before it left them
// (FinishedRunsKept()), and Close(true) transfers those runs.
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/GivingBack.h"
#include "core/Global.h"
#include "core/KeptSeason.h"
#include "engine/Biomass.h"
#include "engine/Cuttings.h"
#include "engine/DailyBudget.h"
#include "engine/ExchangeData.h"
#include "engine/GroundwaterOfDay.h"
#include "engine/IrrigationOfDay.h"
#include "engine/OutputFiles.h"
#include "engine/SeasonOutputs.h"
#include "engine/Transpiration.h"
#include "runtime/Files.h"
#include "runtime/TextFile.h"

// The state of a run (RunState(); see the table above).
enum class RunPhase { NotStarted, Running, RunEnded, AllRunsEnded };

// How far one Continue() runs (the run window's stop-point controls).
enum class StopChoice {
    EndOfRun, // RadioRun: to the end of run RunNrToGo (further runs are loaded on the way)
    DayStep,  // RadioDay: DayStep days (a step of 1 or less: one day), never past the end of the run
    Date,     // RadioDate: up to and including StopDayNr, through further runs when it lies in a later one
};

struct rep_StopPoint {
    StopChoice Choice = StopChoice::EndOfRun;
    int DayStep = 10;  // days, for StopChoice::DayStep
    int StopDayNr = 0; // day number, for StopChoice::Date
    int RunNrToGo = 0; // for StopChoice::EndOfRun: the run to end with; 0 or below = the current run
};

// The run window's typed values of the day, used when no file supplies them: ETo and rain when their series
// is "(None)", irrigation while the typed irrigation is enabled (see TypedIrrigationEnabled()).
struct rep_TypedInputs {
    std::string ETo = "0.0";
    std::string Rain = "0.0";
    std::string Irrigation = "0.0";
};

// What one simulated day left, beyond the shared state (DayETo, DayRain, CanopyCover, SeasonTotals ...) and
// the runner's own values, which an observer reads from the runner.
struct rep_DayDone {
    int DayNr = 0; // the day just simulated (CurrentDayNr() is already the next day)
    // Inputs of the day just simulated (DayETo, DayRain ... already hold those of the next day).
    double ETo = 0.0, Rain = 0.0, Irrigation = 0.0, Tmin = 0.0, Tmax = 0.0, GDD = 0.0;
    bool LastDayOfClick = false; // the stop day of this Continue()
    bool LastDayOfRun = false;
    bool GerminationPending = false; // a sown crop waits for germination: nothing to plot
    bool CalendarShifted = false;    // germination came late: the crop cycle moved today (plots redrawn)
    // What the moved cycle could not find (its temperature file, the series of a lengthened period),
    // in the order the window shows them.
    std::vector<std::string> Messages;
    bool CutToday = false;
    bool Irrigated = false;         // DayIrrigation > 0 outside the net-requirement mode: a row of the list
    double IrrigationECw = 0.0;     // dS/m of that irrigation
    double DayWP = 0.0;             // water productivity of the day
    double ColdStress = 0.0;        // % stress on transpiration by cold (0 without canopy)
    double SaltStress = 0.0;        // % salinity stress of the root zone (0 without roots)
    double WaterBalanceError = 0.0; // mm, of the day's water balance
    // mm a mid-run update added to the profile (negative: took from it) before the day's budget; the
    // day's balance starts from the revised profile.
    double WaterRevised = 0.0;
    double SaltBalanceError = 0.0; // ton/ha, of the day's salt balance
    // Canopy cover (fraction) of the day without water stress, of the crop among its weeds and of the crop
    // alone; 0 outside the cropping period.
    double CCNoWaterStress = 0.0, CropCCNoWaterStress = 0.0;
};

class SeasonRunner;

// The run window (or a test) follows the run through these calls. Every call has a no-op default.
struct RunObserver {
    virtual ~RunObserver() = default;
    // A run was prepared (Activate, NEXT RUN, REPEAT): the first day's state and displays. The runner is
    // NotStarted then, whichever click prepared the run.
    virtual void RunStarted(const SeasonRunner&) {}
    // The inputs of the day are gathered (climate, groundwater, irrigation) and the day's budget comes
    // next: the last moment to change them. The run window has nothing to do here; test harnesses that
    // impose the day's water (DayIrrigation, GroundWaterDepth with a constant table, IrriTimeValue) do.
    virtual void DayInputsGathered(SeasonRunner&) {}
    // One day was simulated; CurrentDayNr() and the day's climate already belong to the next day.
    virtual void DayDone(const SeasonRunner&, const rep_DayDone&) {}
    // A cutting of a forage crop (also the final harvest at maturity): Harvest.OUT has its line.
    virtual void CuttingMade(const SeasonRunner&, int /*NrCut*/) {}
    // The last day of a run was simulated and Run.OUT has the run's line; RunState() says what follows.
    virtual void RunEnded(const SeasonRunner&) {}
    // Continue() returned (normally or by a stop request); the buttons come back.
    virtual void ClickEnded(const SeasonRunner&) {}
};

class SeasonRunner {
public:
    explicit SeasonRunner(RunObserver* observer = nullptr);
    ~SeasonRunner();
    SeasonRunner(const SeasonRunner&) = delete;
    SeasonRunner& operator=(const SeasonRunner&) = delete;

    void SetObserver(RunObserver* observer) { observer_ = observer; }

    // Prepares run 1 of the loaded project run (the shared state holds it, the compartments are fitted):
    // Run.OUT header, state NotStarted, StartRun. Refuses a run whose climate file or one of its series is
    // missing (its work files erased first) and a daily series that does not cover the simulation period,
    // with rt::InOutError naming the file.
    void Activate();

    // One click of the run button: loads the next run (state RunEnded) or run 1 again (AllRunsEnded), then
    // runs days up to the stop point, on into further runs as the stop point asks. A stop date before the
    // first day (NotStarted, AllRunsEnded), or not after the current day (RunEnded), runs nothing.
    void Continue(const rep_StopPoint& stop);
    // Asks a running Continue() to return after the day being simulated. Safe from an observer call and
    // from another thread; cleared at the start of every Continue().
    void RequestStop() { stopRequested_ = true; }

    // The run window closes: files closed, the user's environment given back with what closing keeps over
    // it (KeepOverEnvironment: the soil water and salt reached when the profile is kept), then with
    // SaveOutputs the evaluation statistics (when selected) and the transfer to the output folder, else the
    // work files erased. Returns false when the outputs were incomplete (an error in the loop) and were
    // erased instead of transferred. Either way the climate work files and the update window's exchange
    // file (ExchangeData.SIM) go. After a refused NEXT RUN or REPEAT, the runs that finished before it
    // are transferred as closing after them would have. A file of the run that cannot be written to its
    // end makes the outputs incomplete: the closing still goes to its end (the environment given back, the
    // work files erased) and then raises rt::InOutError naming the file.
    bool Close(bool SaveOutputs);

    // The viewers read the output work files: close them, and reopen them for appending afterwards.
    void CloseOutputsForViewing();
    void ReopenOutputsAfterViewing();
    // Runs `view` (a viewer of the output work files, or a plot redrawn from them) with the files closed, so
    // that it reads every line written so far, and reopens them afterwards, also when `view` throws.
    void WithOutputsClosed(const std::function<void()>& view);

    // The mid-run update window accepted changes that the next day must read. The next Continue() reads
    // them from the exchange file before any day runs: a missing or malformed file raises
    // ExchangeFileError naming it, with the run as it was and the update dropped (the click after runs
    // on from the simulated state). The revision is applied at the start of the first day of that click.
    // Setting it to false also forgets a revision applied at this stop by ApplyUpdateNow(), so that the
    // stop can be revised again from scratch; the water that revision added is then not counted.
    void SetUpdatePending(bool pending) {
        UpdatePending_ = pending;
        if (!pending) {
            revisionApplied_ = false;
            revisionWater_ = 0.0;
        }
    }
    // The update window accepted changes at a stop: they are read from the exchange file and taken into the
    // state at once, so that the window shows the revised state before the next day runs; the water the
    // revision added is counted with that next day, as a revision read by Continue() is. A missing or
    // malformed file raises ExchangeFileError and changes nothing.
    void ApplyUpdateNow();

    // Typed values of the day (the run window's edits).
    rep_TypedInputs& Typed() { return typed_; }

    // Where a run starts from the environment the window was opened on (START, when `changed` says a file
    // in use changed on disk since the run was prepared; REPEAT of a single run; a run started again after
    // a failure), `readAgain` takes into that environment the files changed on disk since they were read,
    // so the run is what the disk holds; it raises rt::InOutError to refuse the run. None: the
    // environment as it was.
    void SetReadAgain(std::function<bool()> changed, std::function<void()> readAgain) {
        changed_ = std::move(changed);
        readAgain_ = std::move(readAgain);
    }

    // Before the first day of the project: when a file in use changed on disk since the run was prepared,
    // the run is prepared anew on what the disk holds, as START prepares it, so that a window shows what
    // START will run. Raises what START raises for a file that cannot be read (StartRefused() then).
    void TakeFilesChangedBeforeStart();

    // The day number the click must reach (the stop point against the current run).
    int DetermineTargetDay(const rep_StopPoint& stop) const;
    // A stop date that does not lie after the days already simulated (or, before the first day of the
    // project, after its first day): a click with it runs nothing.
    bool StopDateRunsNothing(const rep_StopPoint& stop) const;
    // A stop date the last click found before the first day of the run it loaded: that click ran one day,
    // and the stop date is now the day before it (-9 when the last click moved no stop date).
    int StopDateMovedTo() const { return stopDateMovedTo_; }

    // --- State, read by the run window and the tests -----------------------------------------------------
    RunPhase RunState() const { return RunState_; }
    int RunNumber() const { return RunNumber_; }
    int RunCount() const;                              // runs of the project (1 for a single run)
    int CurrentDayNr() const { return CurrentDayNr_; } // the next day to simulate
    int LastSimulatedDay() const;                      // -9 before the first day of a run
    int StartDayNr() const { return StartDayNr_; }
    int NextRunFirstDay() const { return NextRunFirstDay_; }
    bool FirstDayPending() const { return FirstDayPending_; }
    // An accepted update not yet applied (set, or read and held for the first day of the next click).
    bool UpdatePending() const { return UpdatePending_ || pendingUpdate_.has_value() || revisionApplied_; }
    bool OutputsIncomplete() const { return outputsIncomplete_; }
    // The last Activate() or Continue() failed because a run could not start (a file of the run missing,
    // a series that does not cover its period or cannot be read; NEXT RUN and REPEAT included), before
    // any day of it ran.
    bool StartRefused() const { return startRefused_; }
    // The last Continue() failed in a run that follows finished runs (as NEXT RUN or REPEAT loaded it, or
    // in its days), and the output work files are as the runs finished before it left them, with nothing
    // of the failed run (OutputRunCount() counts those runs): they can still be kept.
    bool FinishedRunsKept() const { return finishedRunsKept_; }
    bool TypedIrrigationEnabled() const { return typedIrrigationEnabled_; }
    bool TypedEToEnabled() const { return !FileInUse(EToFile); }
    bool TypedRainEnabled() const { return !FileInUse(RainFile); }
    int DayStep() const { return DayStep_; } // the step, trimmed so that it does not pass the end of the run

    double DayGDD() const { return budget_.DayGDD; }
    double CCxTotal() const { return CCxTotal_; }
    double RunWeedCCxFactor() const { return RunWeedCCxFactor_; }
    double RootingDepthPrev() const { return RootingDepthPrev_; }
    int StageCode() const { return StageCode_; }
    const std::string& StageText() const { return StageText_; }
    int CanopyDay() const { return budget_.CanopyDay; }
    double CanopyGDD() const { return budget_.CanopyGDD; }
    int DaysSinceLastIrrigation() const { return DaysSinceIrrigation; }
    const rep_BudgetDay& Budget() const { return budget_; }         // RunCCx, RunCCo, SavedCGC ...
    const rep_CanopyRunState& Canopy() const { return canopy_; }    // stresses of the day, NoMoreCrop
    const rep_BiomassRunState& Biomass() const { return biomass_; } // HI state, weeds, assimilates
    const rep_CuttingCounters& Cuttings() const { return cuts_; }
    const rep_RunSeasonValues& Season() const { return season_; } // sums and stress means of the run
    const rep_DailyOutputFiles& Outputs() const { return outputs_; }
    int OutputRunCount() const { return outputs_.OutputRunCount; }
    // Water (mm) the mid-run updates of this run added to the profile (negative: took from it).
    double RevisedWaterOfRun() const { return revisedWater_; }

private:
    RunObserver* observer_;
    RunObserver noObserver_;
    std::atomic<bool> stopRequested_{false};
    rep_TypedInputs typed_;

    RunPhase RunState_ = RunPhase::NotStarted;
    int RunNumber_ = 1;
    int CurrentDayNr_ = 0;
    int StartDayNr_ = 0;
    int NextRunFirstDay_ = -9;
    // The days of the run that ended last: its first day, the day after its last (-9: none), and whether its
    // climate dates its days. A run that keeps its soil water simulates none of its days again.
    int runBeforeFirstDay_ = -9;
    int runBeforeEndedPast_ = -9;
    bool runBeforeDated_ = false;
    bool runMoved_ = false;   // the run in hand was moved past the run before it
    bool stagesKept_ = false; // moved and cut by the data, its degree-day crop keeps its stages as written
    // What the run window is told with the first day of the run in hand (the run was moved).
    std::vector<std::string> startMessages_;
    int DayStep_ = 10;
    int TargetDay_ = 0;
    bool FirstDayPending_ = false;
    bool UpdatePending_ = false;
    std::optional<rep_UpdatedConditions> pendingUpdate_; // read by Continue(), applied by the next day
    double revisedWater_ = 0.0;
    // A revision applied at a stop (ApplyUpdateNow) whose water the next day counts.
    bool revisionApplied_ = false;
    double revisionWater_ = 0.0;
    int stopDateMovedTo_ = -9;
    bool outputsIncomplete_ = false;
    bool startRefused_ = false;
    bool finishedRunsKept_ = false;
    // From the start of a run that follows finished runs (NEXT RUN, REPEAT) to its end: the outputs of the
    // runs before it, the count and text of their runs, and the state they ended with, which a run refused
    // at its start or broken off in its days gives back.
    struct FinishedRuns {
        rt::HeldFiles files;
        int runCount;
        std::string runText;
        SharedStateSnapshot state;
    };
    std::optional<FinishedRuns> finished_;
    bool filesOpen_ = false;
    bool typedIrrigationEnabled_ = true;
    bool cutYesterday_ = false;
    bool activated_ = false;

    // The whole shared state the window was opened on: the user's environment, which a run may move (a
    // late germination moves the crop cycle and may lengthen the period and the climate record) and which
    // REPEAT starts from and closing gives back.
    std::optional<SharedStateSnapshot> environment_;
    std::function<bool()> changed_;
    std::function<void()> readAgain_;
    bool outputsOpened_ = false; // output work files of this showing exist

    rep_BudgetDay budget_;
    rep_CanopyRunState canopy_;
    rep_BiomassRunState biomass_;
    rep_CuttingCounters cuts_;
    rep_RunSeasonValues season_;
    rep_DailyOutputFiles outputs_;
    rep_GwtInterval gwt_;
    GroundwaterTable gwtTable_; // the varying table of the run, read at its start
    rt::TextWriter evalData_, evalInfo_;
    SalinityCalibration salinity_;

    double CCxTotal_ = 0.0;
    double RunWeedCCxFactor_ = 1.0;
    double RootingDepthPrev_ = -9.0;
    double SumGDDPrev_ = 0.0;
    double ReferenceCCxReached_ = 0.0;
    double NetIrrigationDay1_ = 0.0;
    int StageCode_ = 0;
    std::string StageText_;

    void StartRun();
    void MoveRunPastTheRunBefore();
    // The steps of StartRun, in its order.
    void StartDayValuesOfRun();
    void StartPeriodOfRun();
    void StartGroundwaterOfRun();
    void StartCropOfRun();
    HeldCycleTemperatures StartCycleTemperaturesOfRun();
    void StartStressesOfRun(const HeldCycleTemperatures& cycle);
    void StartCanopyParametersOfRun();
    void StartOutputFilesOfRun();
    void StartDayCounterOfRun();
    void StartClimateOfRun();
    void StartIrrigationOfRun();
    void StartGrowthOfRun();
    void StartCuttingsAndBundsOfRun();
    void StartStageOfRun();
    void StartYieldOfRun();
    void CheckClimateOfRun();
    void AdvanceRun(const rep_StopPoint& stop);
    // The day the click stops after: the day it asks for, cut back to the end of the run as it now stands.
    int StopDayOfClick() const;
    void SimulateDay();
    void GatherDayInputs(rep_DayDone& done);
    void GrowCropOfDay(rep_DayDone& done);
    void WriteOutputsOfDay(const rep_DayDone& done);
    void MoveToNextDay(int day1);
    void MakeCutting(int DAPcut);
    void EndRun();
    void NextRun();
    void CloseRunFiles();
    void FlushOutputs();
    void AbandonRun();
    void ResetSingleRun();
    void GiveBackEnvironment(GivingBack how);
    void EraseOutputWorkFiles();
    void ReadNextDayClimate();
    void DayInputsOfNewDay();
    void UpdateStressMeans();
    void WriteStopDay();
    double SaltStressOfDay(bool updateMean);
    RunObserver& Obs() { return observer_ ? *observer_ : noObserver_; }
};
