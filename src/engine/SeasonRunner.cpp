#include "engine/SeasonRunner.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/CropResponse.h"
#include "core/CroppingEnd.h"
#include "core/DayNumbers.h"
#include "core/FieldCanopy.h"
#include "core/Groundwater.h"
#include "core/InitialConditions.h"
#include "core/Project.h"
#include "core/RootZone.h"
#include "core/RunClimate.h"
#include "core/TempProcessing.h"
#include "engine/Canopy.h"
#include "engine/ClimateWorkFiles.h"
#include "engine/CompartmentWater.h"
#include "engine/EvaluationOutputs.h"
#include "engine/IrrigationOfDay.h"
#include "engine/RootUnit.h"
#include "engine/SaltStress.h"
#include "engine/ShiftCropCalendar.h"
#include "engine/Simul.h"
#include "results/Evaluation.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

namespace {

bool MultipleRunProject() {
    return Simulation.IsMultipleRun && Simulation.RunCount > 1;
}

const std::string& ProjectFileOfRuns() {
    return Simulation.IsMultipleRun ? MultipleProjectFileFull : ProjectFileFull;
}

// Salt (ton/ha) held in the compartments, dissolved and deposited.
double SaltInProfile() {
    double total = 0.0;
    for (int i = 0; i < NrCompartments; ++i) {
        const rep_Compartment& c = SoilCompartments[i];
        const int cells = SoilHorizons[c.HorizonNr - 1].SaltCellCountPlusOne;
        for (int k = 0; k < cells; ++k)
            total += (c.SaltDissolved[k] + c.SaltDeposited[k]) / 100.0;
    }
    return total;
}

// The day-by-day work files the climate of a run is read from (and the crop-cycle temperatures).
void EraseClimateWorkFiles() {
    for (const char* name : {"EToData.SIM", "RainData.SIM", "TempData.SIM", "TCrop.SIM"})
        rt::EraseIfExists(SimulPath + name);
}

std::string Typed51(double value) {
    return rt::FormatReal(value, 5, 1);
}

// The output work files as the runs finished so far left them, taken before run `nextRun` is loaded. A
// later run only appends to the files of the runs before it, and has an evaluation data file of its own;
// run 1 (REPEAT) writes them all anew.
rt::HeldFiles OutputsBeforeRun(int nextRun) {
    rt::HeldFiles held;
    auto hold = [&](const std::string& path) {
        if (nextRun == 1)
            held.HoldBytes(path);
        else
            held.HoldLength(path);
    };
    for (const char* name : DailyOutputFileNames)
        hold(SimulPath + name);
    for (const char* name : {"Harvest.OUT", "Run.OUT", "EvalInfo.OUT"})
        hold(SimulPath + name);
    // Run 1 erases the evaluation data of every run as it starts.
    if (nextRun == 1)
        for (const std::string& file : EvaluationDataWorkFiles())
            held.HoldBytes(file);
    held.HoldBytes(EvaluationDataFileName(EvaluationRunText(nextRun)));
    return held;
}

} // namespace

SeasonRunner::SeasonRunner(RunObserver* observer) : observer_(observer) {}

SeasonRunner::~SeasonRunner() {
    // A runner that goes away with open files leaves them closed, never half-open.
    try {
        CloseRunFiles();
    } catch (...) {
    }
}

int SeasonRunner::RunCount() const {
    return MultipleRunProject() ? Simulation.RunCount : 1;
}

int SeasonRunner::LastSimulatedDay() const {
    if (FirstDayPending_) return -9;
    return std::min(CurrentDayNr_ - 1, Simulation.LastSimDay);
}

// ---------------------------------------------------------------------------------------------------
// Activation and the start of a run
// ---------------------------------------------------------------------------------------------------

void SeasonRunner::Activate() {
    CloseRunFiles();
    finished_.reset();
    activated_ = true;
    outputsIncomplete_ = false;
    finishedRunsKept_ = false;
    NextRunFirstDay_ = -9;
    runBeforeEndedPast_ = -9;
    runMoved_ = false;
    stagesKept_ = false;
    startMessages_.clear();
    RunState_ = RunPhase::NotStarted;
    DayStep_ = Simulation.RunDaysStep;
    StartDayNr_ = Simulation.FirstSimDay;
    environment_.emplace();
    // The salt the window shows before the first day is the run's, and goes with the environment given back.
    SaltTotals.TotalEnd = SaltInProfile();
    std::exception_ptr failed;
    {
        // The run file is made in the folder of the run's work files: one listing serves both.
        const rt::FolderBatch simul(SimulPath);
        CreateRunFile();
        RunNumber_ = 1;
        ResetSeasonTotals(SeasonTotals);
        try {
            StartRun();
        } catch (...) {
            failed = std::current_exception();
        }
    }
    if (failed) {
        AbandonRun();
        startRefused_ = true;
        std::rethrow_exception(failed);
    }
    startRefused_ = false;
    Obs().RunStarted(*this);
}

void SeasonRunner::CheckClimateOfRun() {
    try {
        HoldClimateOfRun(stagesKept_);
    } catch (...) {
        EraseClimateWorkFiles();
        throw;
    }
}

// The start of a run, in the order its steps depend on each other: the period and its climate files
// first, then the crop and what is calibrated on it, the output files, and the first day's state.
void SeasonRunner::StartRun() {
    const rt::FolderBatch simul(SimulPath); // the run's work and output files are made here
    StartDayValuesOfRun();
    StartPeriodOfRun();
    // A cropping end the files moved past the project's, one that takes the crop off the field before its
    // maturity, or a simulation that ends before the crop does, is said, and so is a forage season too short
    // for the crop's senescence.
    // A crop its calendar now starts on another day than the project writes is said too, unless the run
    // was moved past the run before, which says so itself.
    for (std::string note :
         {runMoved_ ? std::string() : CroppingStartMovedText(ProjectFileOfRuns(), RunNumber_),
          CroppingEndMovedText(ProjectFileOfRuns(), RunNumber_), CroppingEndShortOfMaturityText(),
          SimulationEndShortOfCropText(), ForageSeasonShortOfSenescenceText()})
        if (!note.empty()) startMessages_.push_back(std::move(note));
    StartGroundwaterOfRun();
    StartCropOfRun();
    const HeldCycleTemperatures cycle = StartCycleTemperaturesOfRun();
    StartStressesOfRun(cycle);
    StartCanopyParametersOfRun();
    StartOutputFilesOfRun();
    StartDayCounterOfRun();
    StartClimateOfRun();
    StartIrrigationOfRun();
    StartGrowthOfRun();
    StartCuttingsAndBundsOfRun();
    StartStageOfRun();
    StartYieldOfRun();
}

// The flows, sums and weights of the last day of an earlier run belong to that run: the first day of this
// one starts from the values of a program just started, so that a season does not depend on the one
// before it (the soil water and salt a kept profile carries over are the soil's, not the day's).
void SeasonRunner::StartDayValuesOfRun() {
    const ModelState fresh;
    DayEx = fresh.DayEx;
    DayE = fresh.DayE;
    DayTrx = fresh.DayTrx;
    DayTr = fresh.DayTr;
    DayTrW = fresh.DayTrW;
    DayRunoff = fresh.DayRunoff;
    DayInfiltration = fresh.DayInfiltration;
    DayDrainage = fresh.DayDrainage;
    DayCapillaryRise = fresh.DayCapillaryRise;
    DayExtraSalt = fresh.DayExtraSalt;
    DaySaltInflow = fresh.DaySaltInflow;
    DrainageEC = fresh.DrainageEC;
    RootZoneWater = fresh.RootZoneWater;
    RootZoneSalt = fresh.RootZoneSalt;
    WaterTotals.TotalEnd = fresh.WaterTotals.TotalEnd;
    WaterTotals.BalanceError = fresh.WaterTotals.BalanceError;
    SaltTotals.TotalStart = fresh.SaltTotals.TotalStart;
    SaltTotals.BalanceError = fresh.SaltTotals.BalanceError;
    // The days the crop has stood in water or in waterlogged soil are the crop's: a kept pond or wet
    // profile waterlogs the new crop from its first day on, not from the days the crop before counted.
    SubmergedDays = fresh.SubmergedDays;
    for (rep_Compartment& c : SoilCompartments) {
        c.DepthWeight = 0.0;
        c.RootExtractionMax = 0.0;
        c.DrainFlux = 0.0;
        c.AnaerobicDays = 0;
    }
    BudgetDay.Reset();
}

// Soil water kept from the previous run: a run whose crop starts before the day after that run's last would
// simulate days of it again (their rain counted twice), whether the run before ran past its written days
// (its load took it to its crop's maturity, a late germination lengthened it) or this run's load moved it
// earlier (its calendar's onset). It is moved whole, crop and simulation, so that its crop starts on that
// day, as if written so many days later, and the user is told; one whose simulation alone starts within
// the run before starts the day after it. A run on a climate that dates its days otherwise than the run
// before (a typical year's after a station's) shares no day with it, nor does one of an earlier typical year.
void SeasonRunner::MoveRunPastTheRunBefore() {
    runMoved_ = false;
    stagesKept_ = false;
    const int endedPast = runBeforeEndedPast_;
    const KeptRunPlacement placed = PlaceKeptRunAfterRunBefore(
        nullptr, ProjectFileOfRuns(), RunNumber_, {runBeforeFirstDay_, endedPast, runBeforeDated_});
    if (placed.DaysLater == 0) return;
    stagesKept_ = placed.StagesKept;
    runMoved_ = true;
    std::string told =
        LangText("Run ", "La simulation ") + rt::IntToStr(RunNumber_) +
        LangText(" keeps the soil water of run ", " garde l'eau du sol de la simulation ") +
        rt::IntToStr(RunNumber_ - 1) + LangText(", which now ends on ", ", qui se termine maintenant le ") +
        rt::Trim(DayNumberToText(endedPast - 1)) +
        LangText(". So that no day is simulated twice, run ",
                 ". Pour qu'aucun jour ne soit simulé deux fois, la simulation ") +
        rt::IntToStr(RunNumber_) + LangText(" is moved ", " est déplacée de ") +
        rt::IntToStr(placed.DaysLater) +
        LangText(" days later: its crop starts on ", " jours plus tard: sa culture commence le ") +
        rt::Trim(DayNumberToText(Crop.FirstCropDay)) +
        LangText(" and the run ends on ", " et la simulation se termine le ") +
        rt::Trim(DayNumberToText(Simulation.LastSimDay));
    if (placed.CutByData)
        told += LangText(", the last day of the climate data: the cropping period and the simulation end on "
                         "that day, cut by the data",
                         ", le dernier jour des données climatiques: la période de culture et la simulation "
                         "s'arrêtent ce jour-là, coupées par les données");
    startMessages_.push_back(told + ".");
}

void SeasonRunner::StartPeriodOfRun() {
    runBeforeEndedPast_ = -9;
    NextRunFirstDay_ = -9;
    CheckClimateOfRun();
}

void SeasonRunner::StartGroundwaterOfRun() {
    bool inCompartments = false;
    GroundwaterWithinCompartments(SoilCompartments, inCompartments, GroundWaterDepth / 100.0);
    // What the table fills at the run's start is groundwater the first day brings up, as on any other
    // day: a run that keeps the soil water of the run before starts from what that run left.
    if (inCompartments) SaturateBelowWaterTableBeforeDay();
    gwt_ = rep_GwtInterval{};
    gwtTable_ = GroundwaterTable{};
    if (!ProgramSettings.GroundwaterConstant) {
        gwtTable_ = LoadGroundwaterTable();
        GroundwaterIntervalOfDay(Simulation.FirstSimDay, gwtTable_, gwt_);
    }
}

void SeasonRunner::StartCropOfRun() {
    ResetCropAndSimulationForRun(Simulation, Crop);
    ReferenceCCxReached_ = 0.0;
}

// The temperatures of the crop's cycle within the run, in memory for the calibrations of the run's start,
// and in "TCrop.SIM", the run's own work file, which nothing in the program reads back.
HeldCycleTemperatures SeasonRunner::StartCycleTemperaturesOfRun() {
    const rep_Crop& c = Crop;
    const int day1 = c.FirstCropDay;
    auto cycle = std::make_shared<CycleTemperatures>();
    if (FileInUse(TemperatureFile)) {
        const int last = std::min(c.LastCropDay, Simulation.LastSimDay);
        if (std::optional<CycleTemperatures> held = CycleTemperaturesOfDays(day1, last)) {
            *cycle = std::move(*held);
            WriteTCropFile(*cycle);
        } else {
            WriteTCropFile(day1, last); // removes the cycle of an earlier run
            throw rt::InOutError(TemperatureFileFull, 0, "the climate file of the run cannot be found");
        }
    }
    return cycle;
}

// The run's CO2, the stresses calibrated on the crop at it, and the crop's reference transpiration over
// its cycle.
void SeasonRunner::StartStressesOfRun(const HeldCycleTemperatures& cycle) {
    const rep_Crop& c = Crop;
    SetRunCO2();

    Simulation.SalinityConsidered = c.ECeLower != -9 && c.ECeUpper != -9 && c.ECeLower < c.ECeUpper;
    if (IrrigationMode == IrrigationNetRequirement) Simulation.SalinityConsidered = false;

    season_ = rep_RunSeasonValues{};
    biomass_ = rep_BiomassRunState{};
    CalibrateStressesOfRun(biomass_.FertilityStressCoefficients, biomass_.FertilityBiomassRatio, salinity_,
                           cycle);

    StartFertilityStressOfRun(biomass_);

    biomass_.ReferenceSumKcTr =
        SumKcTrOverCycle(CanopyCycleOf(c), CropTranspirationOf(c), GrowingTemperaturesOf(c, cycle), RunCO2);
    biomass_.ReferenceSumKcTrSF = biomass_.ReferenceSumKcTr * biomass_.FertilityBiomassRatio;
    biomass_.SumTrRelative = 0.0;
}

// Weeds and self-thinning fold into the run's canopy parameters.
void SeasonRunner::StartCanopyParametersOfRun() {
    const rep_RunCanopy run = CanopyOfRun(Crop, FieldManagement, Simulation.CultivationYear,
                                          Simulation.FertilityEffects.CCxReduction);
    Simulation.RunWeedCover = run.WeedCover;
    RunWeedCCxFactor_ = run.WeedCCxFactor;
    biomass_.CanopyWeedFactor = run.CanopyWeedFactor;
    CCxTotal_ = run.CCxTotal;
    budget_.RunCCx = run.CCx;
    budget_.RunCDC = run.CDC;
    budget_.RunCDCGDD = run.CDCGDD;
    budget_.RunCCo = run.CCo;
}

void SeasonRunner::StartOutputFilesOfRun() {
    filesOpen_ = true;
    outputsOpened_ = true;
    OpenDailyOutputFiles(outputs_, RunNumber_);
    WriteHarvestHeader(RunNumber_, outputs_.RunText);
    OpenEvaluationFiles(RunNumber_, evalData_, evalInfo_);
}

// No update of an earlier run carries over; the first day is the period's.
void SeasonRunner::StartDayCounterOfRun() {
    FirstDayPending_ = true;
    UpdatePending_ = false;
    pendingUpdate_.reset();
    revisedWater_ = 0.0;
    revisionApplied_ = false;
    revisionWater_ = 0.0;
    // Under KEEP the day before the run is the last day simulated, if there was one: a profile kept before
    // any run (or given back to the user's environment) has no such day, and its evaporating layer starts
    // from the profile as under RESET.
    PreviousDayValid = PreviousDayValid && !Simulation.ResetProfileAtStart;
    CurrentDayNr_ = Simulation.FirstSimDay;
}

// Climate of the run, and the first day's values: its degree-days, and those the crop gathered before the
// run when its cycle began earlier.
void SeasonRunner::StartClimateOfRun() {
    const rep_Crop& c = Crop;
    const int day1 = c.FirstCropDay;
    WriteClimateDataFiles(Simulation.FirstSimDay, Simulation.LastSimDay);
    OpenClimateDataFiles(CurrentDayNr_);

    Simulation.SumGDD = 0.0;
    Simulation.SumGDDFromDay1 = 0.0;
    if (!c.CalendarDaysMode && day1 < CurrentDayNr_) {
        double atDay = 0.0;
        double beforeDay = 0.0;
        if (!SumGDDToStartDay(CurrentDayNr_, atDay, beforeDay))
            throw rt::InOutError(TemperatureFileFull, 0, "the temperature series cannot be found");
        Simulation.SumGDD = atDay;
        Simulation.SumGDDFromDay1 = beforeDay;
    }
    SumGDDPrev_ = Simulation.SumGDDFromDay1;
    budget_.DayGDD = DailyGrowingDegrees(ProgramSettings.GDDMethod, c.Tbase, c.Tupper, DayTmin, DayTmax);
    if (day1 <= CurrentDayNr_) {
        Simulation.SumGDDFromDay1 += budget_.DayGDD;
        if (day1 == CurrentDayNr_) Simulation.SumGDD += budget_.DayGDD;
    }
    DayInputsOfNewDay();
    season_.RunSumETo = 0.0;
    season_.RunSumGDD = 0.0;
}

void SeasonRunner::StartIrrigationOfRun() {
    DaysSinceIrrigation = 1;
    OpenIrrigationSchedule(CurrentDayNr_);
}

// The canopy, the biomass a perennial crop starts with, its stored assimilates and the roots of the first
// day. The initial biomass is the crop's, as its initial cover and roots are: a run that starts before the
// crop's first day (or after its last) leaves it out, and the crop grows from nothing from its first day.
void SeasonRunner::StartGrowthOfRun() {
    StartCanopyOfRun(CurrentDayNr_, budget_, canopy_);
    if (rt::Round(1000.0 * Simulation.StartBiomass) > 0 && CropStandsAtStart(Crop, CurrentDayNr_)) {
        SeasonTotals[SeasonSum::Biomass] = Simulation.StartBiomass;
        SeasonTotals[SeasonSum::PotentialBiomass] = Simulation.StartBiomass;
        SeasonTotals[SeasonSum::ReferenceBiomass] = Simulation.StartBiomass;
        SeasonTotals[SeasonSum::BiomassWithoutWeeds] = Simulation.StartBiomass;
    }

    StartAssimilatesOfRun(biomass_);
    season_.SeasonBin = biomass_.SeasonBin;

    RootingDepthPrev_ = StartRootingOfRun(CurrentDayNr_, Simulation.SumGDDFromDay1 - budget_.DayGDD);
}

void SeasonRunner::StartCuttingsAndBundsOfRun() {
    StartCuttingsOfRun(cuts_);
    cutYesterday_ = false;
    budget_.SavedCGC = Crop.CGC;
    budget_.SavedGDDCGC = Crop.CGCPerGDD;
    if (!simul::HasBunds()) {
        // A kept profile's pond that no bunds hold runs off on the first day, where the files show it.
        if (SWCIniFile == KeepSWCName || !Simulation.ResetProfileAtStart) {
            PondRunOffAtStart = SurfaceWater;
            PondSaltRunOffAtStart = 0.64 * SurfaceWater * SurfaceWaterEC / 100.0;
        }
        SurfaceWater = 0.0;
        SurfaceWaterEC = 0.0;
    }
}

void SeasonRunner::StartStageOfRun() {
    CropStageName(CurrentDayNr_, StageCode_, StageText_, CanopyCoverPrev);
    if (RootingDepth > 0.0)
        RootZoneSalinity(RootZoneSalt.ECe, RootZoneSalt.ECsw, RootZoneSalt.ECswFC, RootZoneSalt.KsSalt,
                         RootingDepth);
}

void SeasonRunner::StartYieldOfRun() {
    StartHarvestIndexOfRun(biomass_);

    budget_.CanopyGDD = -9.0;
    budget_.CanopyDay = 0;
    budget_.CropDay = 0;
    NetIrrigationDay1_ = 0.0;
    FirstDayPending_ = true;
}

// ---------------------------------------------------------------------------------------------------
// Clicks: run sequencing and the stop day
// ---------------------------------------------------------------------------------------------------

int SeasonRunner::DetermineTargetDay(const rep_StopPoint& stop) const {
    switch (stop.Choice) {
    case StopChoice::EndOfRun:
        return stop.RunNrToGo > RunNumber_ ? Simulation.LastSimDay + 1 : Simulation.LastSimDay;
    case StopChoice::DayStep:
        return Simulation.LastSimDay - 1;
    case StopChoice::Date:
        return stop.StopDayNr;
    }
    return Simulation.LastSimDay;
}

bool SeasonRunner::StopDateRunsNothing(const rep_StopPoint& stop) const {
    if (stop.Choice != StopChoice::Date) return false;
    const int D = stop.StopDayNr;
    switch (RunState_) {
    case RunPhase::Running:
        return D < CurrentDayNr_;
    case RunPhase::RunEnded:
        return D <= CurrentDayNr_;
    default:
        return D <= StartDayNr_;
    }
}

void SeasonRunner::ApplyUpdateNow() {
    if (RunState_ != RunPhase::Running || FirstDayPending_) return;
    const rep_UpdatedConditions update = ReadUpdatedConditions(NrCompartments);
    const rep_ExchangeRevision revision = ApplyUpdatedConditions(update, canopy_.NoMoreCrop, cuts_);
    UpdatePending_ = false;
    pendingUpdate_.reset();
    revisionApplied_ = true;
    revisionWater_ += revision.WaterAdded;
}

void SeasonRunner::TakeFilesChangedBeforeStart() {
    if (!activated_ || RunState_ != RunPhase::NotStarted || !changed_ || !readAgain_) return;
    // A project that broke off starts again from its first run at the next click, reading the disk then.
    if (outputsIncomplete_ && !filesOpen_) return;
    if (!changed_()) return;
    // A file changed on disk since the run was prepared: the run is prepared anew on what the disk holds.
    startRefused_ = true;
    if (environment_) environment_->Restore();
    if (MultipleRunProject())
        LoadProjectRun(ProjectFileOfRuns(), 1);
    else
        readAgain_();
    Activate();
}

void SeasonRunner::Continue(const rep_StopPoint& stop) {
    stopRequested_ = false;
    startRefused_ = false;
    finishedRunsKept_ = false;
    if (!activated_) throw rt::InOutError("", 0, "the run was not prepared");
    // A project whose run broke on a file error starts again from its first run.
    if (outputsIncomplete_ && RunState_ == RunPhase::NotStarted && !filesOpen_) {
        startRefused_ = true; // until run 1 is prepared again
        if (MultipleRunProject())
            LoadProjectRun(ProjectFileOfRuns(), 1);
        else
            ResetSingleRun();
        Activate();
    } else {
        TakeFilesChangedBeforeStart();
    }

    // A revision of the mid-run update is read whole before any day runs: a file that cannot be read
    // leaves the run as it was, and the update is dropped so that the run can go on.
    if (UpdatePending_) {
        UpdatePending_ = false;
        if (RunState_ == RunPhase::Running && !FirstDayPending_)
            pendingUpdate_ = ReadUpdatedConditions(NrCompartments);
    }

    // A typed value that is not a number is refused before any day runs: the run stays as it was.
    if (RunState_ == RunPhase::NotStarted || RunState_ == RunPhase::Running) {
        if (!FileInUse(EToFile)) rt::StrToFloat(rt::Trim(typed_.ETo));
        if (!FileInUse(RainFile)) rt::StrToFloat(rt::Trim(typed_.Rain));
        if (typedIrrigationEnabled_) rt::StrToFloat(rt::Trim(typed_.Irrigation));
    }

    stopDateMovedTo_ = -9;
    const bool runsNothing = StopDateRunsNothing(stop);
    try {
        bool firstPass = true;
        while (!runsNothing) {
            if (!firstPass && RunState_ == RunPhase::AllRunsEnded) break;
            if (RunState_ == RunPhase::RunEnded || RunState_ == RunPhase::AllRunsEnded) {
                startRefused_ = true; // until the next run is prepared
                // Held only once closed: the lines a click still buffers belong to the finished runs.
                CloseRunFiles();
                finished_.emplace(FinishedRuns{OutputsBeforeRun(RunNumber_), outputs_.OutputRunCount,
                                               outputs_.RunText, SharedStateSnapshot()});
                NextRun();
                startRefused_ = false;
            }
            const int target = DetermineTargetDay(stop);
            const bool intoNextRun = target > Simulation.LastSimDay;
            RunState_ = RunPhase::Running;
            AdvanceRun(stop);
            // The run ended whole: the outputs now hold it with the runs before it.
            if (RunState_ != RunPhase::Running) finished_.reset();
            firstPass = false;
            if (stopRequested_ || !intoNextRun || RunState_ == RunPhase::Running) break;
        }
        // What the click wrote is on disk: the viewers and lists read the work files between clicks.
        FlushOutputs();
    } catch (...) {
        AbandonRun();
        // The files of the refused or broken run are closed: nothing of it stays in the outputs of the runs
        // that finished before it, whether it was refused at its start or broke off in its days. Those that
        // cannot be put back are not offered for keeping.
        if (std::optional<FinishedRuns> finished = std::exchange(finished_, std::nullopt)) {
            // The windows show the runs the user is left with, not the half-loaded run that was refused.
            finished->state.Restore();
            try {
                finished->files.PutBack();
                outputs_.OutputRunCount = finished->runCount;
                outputs_.RunText = finished->runText;
                finishedRunsKept_ = true;
            } catch (const rt::InOutError&) {
            }
        }
        Obs().ClickEnded(*this);
        throw;
    }
    Obs().ClickEnded(*this);
}

void SeasonRunner::FlushOutputs() {
    if (!filesOpen_) return;
    for (rt::TextWriter* f :
         {&outputs_.OutCompWC, &outputs_.OutCompEC, &outputs_.OutProf, &outputs_.OutWabal, &outputs_.OutCrop,
          &outputs_.OutInet, &outputs_.OutSalt, &outputs_.OutClim, &evalData_, &evalInfo_})
        f->Flush();
}

// The user's environment comes back, so that the next run does not depend on what came before it:
// everything a run wrote (the crop cycle and period a late germination moved, a lengthened climate
// record, the canopy growth a cutting changed, the last day's flows and crop state, the module states of
// the work files) goes, and what stays is the one list of KeepOverEnvironment.
void SeasonRunner::GiveBackEnvironment(GivingBack how) {
    const ModelState reached = SharedState;
    if (environment_) environment_->Restore();
    KeepOverEnvironment(reached, how);
}

// A single run starts again from the user's environment, whatever a late germination made of it, with
// (RESET) its initial soil water and salinity or (KEEP) those the run reached.
void SeasonRunner::ResetSingleRun() {
    if (!readAgain_) {
        GiveBackEnvironment(GivingBack::RunAgain);
        return;
    }
    // Files changed on disk are read again into the environment itself, which closing then gives back.
    const ModelState reached = SharedState;
    if (environment_) environment_->Restore();
    readAgain_();
    environment_.emplace();
    KeepOverEnvironment(reached, GivingBack::RunAgain);
}

void SeasonRunner::NextRun() {
    CloseRunFiles();
    runMoved_ = false;
    stagesKept_ = false;
    Crop.CGC = budget_.SavedCGC;
    Crop.CGCPerGDD = budget_.SavedGDDCGC;
    if (RunState_ == RunPhase::AllRunsEnded) {
        if (MultipleRunProject()) {
            LoadProjectRun(ProjectFileOfRuns(), RunNumber_);
        } else {
            ResetSingleRun();
        }
        CreateRunFile();
    } else {
        LoadProjectRun(ProjectFileOfRuns(), RunNumber_);
        MoveRunPastTheRunBefore();
    }
    ResetSeasonTotals(SeasonTotals);
    StartRun();
    // The run just prepared has not started, as at Activate: the observers show it as the run in hand,
    // not as the run that ended before it (the window named run 3 ended while REPEAT ran run 1).
    RunState_ = RunPhase::NotStarted;
    Obs().RunStarted(*this);
}

// ---------------------------------------------------------------------------------------------------
// Files of a run
// ---------------------------------------------------------------------------------------------------

void SeasonRunner::CloseRunFiles() {
    if (!filesOpen_) return;
    filesOpen_ = false;
    // A file that cannot be closed leaves none of the others open; the first failure is raised.
    std::exception_ptr failed;
    const auto attempt = [&failed](const auto& close) {
        try {
            close();
        } catch (...) {
            if (!failed) failed = std::current_exception();
        }
    };
    attempt([this] { CloseOutputFiles(outputs_); });
    attempt([this] { CloseEvaluationFiles(evalData_, evalInfo_); });
    attempt(CloseClimateDataFiles);
    attempt(CloseIrrigationSchedule);
    attempt(CloseCuttingsFile);
    if (failed) std::rethrow_exception(failed);
}

void SeasonRunner::AbandonRun() {
    // Whatever broke, the files of the run are closed and the outputs are known to be incomplete; the
    // window can go on (a new click starts the project again, closing erases the work files).
    try {
        CloseRunFiles();
    } catch (...) {
        filesOpen_ = false;
    }
    outputsIncomplete_ = true;
    RunState_ = RunPhase::NotStarted;
}

void SeasonRunner::CloseOutputsForViewing() {
    if (!filesOpen_) return;
    CloseOutputFiles(outputs_);
    CloseEvaluationFiles(evalData_, evalInfo_);
}

void SeasonRunner::ReopenOutputsAfterViewing() {
    if (!filesOpen_) return;
    ReopenOutputFiles(outputs_);
    // Once a run has ended, RunNumber_ names the next one while the files are still those of the run.
    ReopenEvaluationFiles(outputs_.OutputRunCount, evalData_, evalInfo_);
}

void SeasonRunner::WithOutputsClosed(const std::function<void()>& view) {
    CloseOutputsForViewing();
    try {
        view();
    } catch (...) {
        ReopenOutputsAfterViewing();
        throw;
    }
    ReopenOutputsAfterViewing();
}

bool SeasonRunner::Close(bool SaveOutputs) {
    // Whatever fails on the way, the closing goes to its end (the environment given back, the work files
    // gone) and raises the first failure after it.
    std::exception_ptr failed;
    try {
        CloseRunFiles();
    } catch (...) {
        failed = std::current_exception();
        // A file that could not be written to its end is not whole.
        outputsIncomplete_ = true;
        finishedRunsKept_ = false;
    }
    GiveBackEnvironment(GivingBack::RunClosed);
    activated_ = false;
    const int runs = outputs_.OutputRunCount;
    // Half-written outputs of a broken run are never handed to the output folder; those of the runs that
    // finished before a run refused at its start are whole.
    const bool transfer = SaveOutputs && (!outputsIncomplete_ || finishedRunsKept_);
    try {
        if (transfer && outputsOpened_)
            FinishOutputFiles(true, runs);
        else
            EraseOutputWorkFiles();
    } catch (...) {
        if (!failed) failed = std::current_exception();
    }
    outputsOpened_ = false;
    EraseClimateWorkFiles();
    // The state of the last stop, kept for the update window only while the run window shows the run.
    try {
        rt::EraseIfExists(ExchangeFilePath());
    } catch (...) {
        if (!failed) failed = std::current_exception();
    }
    if (failed) std::rethrow_exception(failed);
    return transfer == SaveOutputs;
}

void SeasonRunner::EraseOutputWorkFiles() {
    const rt::FolderBatch simul(SimulPath);
    for (const char* name : DailyOutputFileNames)
        rt::EraseIfExists(SimulPath + name);
    for (const char* name : {"Harvest.OUT", "Run.OUT", "EvalStat.OUT"})
        rt::EraseIfExists(SimulPath + name);
    EraseEvaluationDataFiles();
}

// ---------------------------------------------------------------------------------------------------
// The days
// ---------------------------------------------------------------------------------------------------

int SeasonRunner::StopDayOfClick() const {
    return std::min(TargetDay_, Simulation.LastSimDay);
}

void SeasonRunner::AdvanceRun(const rep_StopPoint& stop) {
    bool targetPending = true;
    const bool oneDayOnly = stop.Choice == StopChoice::DayStep && stop.DayStep <= 1;
    if (stop.Choice == StopChoice::DayStep) DayStep_ = stop.DayStep;
    for (;;) {
        // The stop day the click asks for. The end of the run is not fixed here: a late germination
        // lengthens the run within a day, so the click stops at the end of the run as each day leaves it
        // (StopDayOfClick), while a number of days or a date stays as the user gave it.
        if (oneDayOnly) {
            TargetDay_ = CurrentDayNr_;
        } else if (stop.Choice == StopChoice::EndOfRun) {
            TargetDay_ = std::numeric_limits<int>::max();
        } else if (targetPending) {
            if (stop.Choice == StopChoice::DayStep) {
                TargetDay_ = CurrentDayNr_ + DayStep_ - 1;
            } else {
                TargetDay_ = stop.StopDayNr;
                if (TargetDay_ < CurrentDayNr_) {
                    // The date lay before the run this click loaded: one day, and the date follows.
                    stopDateMovedTo_ = CurrentDayNr_ - 1;
                    TargetDay_ = CurrentDayNr_;
                }
            }
            targetPending = false;
        }
        SimulateDay();
        if (CurrentDayNr_ - 1 >= StopDayOfClick() || stopRequested_) break;
    }
    WriteStopDay();
    // The day step never passes the end of the run.
    const int T = CurrentDayNr_ + DayStep_;
    if (T > Simulation.LastSimDay) DayStep_ = std::max(1, DayStep_ - (T - Simulation.LastSimDay) + 1);
    if (CurrentDayNr_ - 1 == Simulation.LastSimDay) EndRun();
}

void SeasonRunner::SimulateDay() {
    rep_Crop& c = Crop;
    const int day = CurrentDayNr_;
    const int day1 = c.FirstCropDay;
    rep_DayDone done;
    done.DayNr = day;

    GatherDayInputs(done);

    CanopyAgeOfDay(day, budget_);
    // Canopy at the start of the crop, when the simulation began before it.
    if (Simulation.FirstSimDay < day1 && day == day1)
        CanopyAtCropStart(day, budget_, biomass_.DayFertilityStress);

    DeepenRootsOfDay(day, budget_, canopy_, CCxTotal_, SumGDDPrev_, RootingDepthPrev_);

    if (RootingDepth > 0.0 && day == day1) {
        SumRootZoneWater(Simulation.TopSoilDecides, RootingDepth);
        if (IrrigationMode == IrrigationNetRequirement) FillRootZoneToThreshold(NetIrrigationDay1_);
    }

    RemobiliseAssimilates(day, canopy_.NoMoreCrop, cutYesterday_, budget_.RunCCx, biomass_);
    RunDailyBudget(day, {.Biomass = biomass_, .Season = season_, .Cuttings = cuts_, .Salinity = salinity_},
                   budget_, canopy_);
    done.WaterBalanceError = WaterTotals.BalanceError;
    done.SaltBalanceError = SaltTotals.BalanceError;

    if (day == day1 && RootingDepth > 0.0 && IrrigationMode == IrrigationNetRequirement) {
        DayIrrigation += NetIrrigationDay1_;
        SeasonTotals[SeasonSum::Irrigation] += NetIrrigationDay1_;
        NetIrrigationDay1_ = 0.0;
    }
    if (CanopyCover > 0.0)
        season_.DaysWithCanopy = season_.DaysWithCanopy < 0 ? 1 : season_.DaysWithCanopy + 1;

    // The unstressed crop the biomass is judged against ends with the cropping period as the crop does,
    // also where a degree-day cycle would run on beyond it.
    if (day - Simulation.DevelopmentDelay <= c.LastCropDay)
        ComputeReferenceBiomass(budget_.CanopyDay, ReferenceCCxReached_,
                                SeasonTotals[SeasonSum::ReferenceBiomass], budget_.CanopyGDD, RunCO2,
                                budget_.DayGDD);

    GrowCropOfDay(done);
    PreviousDayValid = true;
    if (day >= day1) {
        CanopyCoverPrev = CanopyCover;
        if (RootingDepth > RootingDepthPrev_) RootingDepthPrev_ = RootingDepth;
        SumGDDPrev_ = Simulation.SumGDD;
    }
    if (IrriTimeValue == 1) DaysSinceIrrigation = 0;

    // Cuttings of a forage crop.
    cutYesterday_ = false;
    if (FieldManagement.CuttingsOn) {
        int DAPcut = 0;
        if (CuttingFallsToday(day, budget_.DayGDD, SeasonTotals[SeasonSum::Biomass],
                              SeasonTotals[SeasonSum::Yield], cuts_, DAPcut)) {
            MakeCutting(DAPcut);
            done.CutToday = true;
            cutYesterday_ = true;
        }
    }

    season_.RunSumETo += DayETo;
    season_.RunSumGDD += budget_.DayGDD;
    UpdateStressMeans();

    WriteOutputsOfDay(done);

    done.GerminationPending = !Simulation.GerminationDone && day >= day1;
    if (Simulation.DevelopmentDelay > 0 && Simulation.GerminationDone) {
        // Germination came late: the crop cycle moves to start today.
        const std::vector<std::string> shifted = ShiftCropCalendar(day, NextRunFirstDay_);
        done.Messages.insert(done.Messages.end(), shifted.begin(), shifted.end());
        done.CalendarShifted = true;
        // The ageing of the crop coefficient counts in days of the moved cycle.
        cuts_.LastCutDay = std::max(0, cuts_.LastCutDay - (c.FirstCropDay - day1));
    }
    done.ETo = DayETo;
    done.Rain = DayRain;
    done.Irrigation = DayIrrigation;
    done.Tmin = DayTmin;
    done.Tmax = DayTmax;
    done.GDD = budget_.DayGDD;
    done.Irrigated = DayIrrigation > 0.0 && IrrigationMode != IrrigationNetRequirement;
    done.IrrigationECw = IrrigationWaterEC(day);

    MoveToNextDay(day1);
    done.LastDayOfRun = day == Simulation.LastSimDay;
    done.LastDayOfClick = day == StopDayOfClick();
    if (day >= Crop.FirstCropDay && day <= Crop.LastCropDay)
        UnstressedCanopyOfDay(Crop, budget_, RunWeedCCxFactor_,
                              budget_.CanopyDay + Simulation.DevelopmentDelay + 1, Simulation.SumGDD,
                              Simulation.FertilityEffects, done.CCNoWaterStress, done.CropCCNoWaterStress);
    Obs().DayDone(*this, done);
}

// The inputs of the day: typed values, a revision of a mid-run update, groundwater and irrigation.
void SeasonRunner::GatherDayInputs(rep_DayDone& done) {
    const int day = CurrentDayNr_;
    if (!FileInUse(EToFile) || !FileInUse(RainFile)) ReadTypedEToAndRain(typed_.ETo, typed_.Rain);
    if (FirstDayPending_) {
        FirstDayPending_ = false;
        done.Messages = std::move(startMessages_);
        startMessages_.clear();
        CanopyCoverPrev = CanopyCover;
        // The stress labels start the run undefined.
        canopy_.StressLeafExpansion = -9.0;
        canopy_.StressSenescence = -9.0;
    } else if (pendingUpdate_) {
        // The state revised by the mid-run update, before anything of the day happens: the day's balance
        // starts from the revised profile, and the water the revision brought is counted apart.
        const rep_ExchangeRevision revision =
            ApplyUpdatedConditions(*pendingUpdate_, canopy_.NoMoreCrop, cuts_);
        pendingUpdate_.reset();
        done.WaterRevised = revision.WaterAdded;
        revisedWater_ += revision.WaterAdded;
    } else if (revisionApplied_) {
        revisionApplied_ = false;
        done.WaterRevised = revisionWater_;
        revisedWater_ += revisionWater_;
        revisionWater_ = 0.0;
    }
    if (!ProgramSettings.GroundwaterConstant) {
        // Found afresh each day from the table in memory (a lookup, no file read): the day's interval is
        // then always the one the single-day reading gives, also where a repeating table turns the year.
        if (gwtTable_.Observations.empty()) gwtTable_ = LoadGroundwaterTable();
        GroundwaterIntervalOfDay(day, gwtTable_, gwt_);
        InterpolateGroundwater(day, gwt_, GroundWaterDepth, GroundWaterEC);
        bool inCompartments = false;
        GroundwaterWithinCompartments(SoilCompartments, inCompartments, GroundWaterDepth / 100.0);
        if (inCompartments) SaturateBelowWaterTableBeforeDay();
    }
    GetIrrigationOfDay(day, typedIrrigationEnabled_, typed_.Irrigation);
    Obs().DayInputsGathered(*this);
}

// The crop's biomass and yield of the day, with the cold and salinity stresses of its transpiration.
void SeasonRunner::GrowCropOfDay(rep_DayDone& done) {
    const rep_Crop& c = Crop;
    const int day = CurrentDayNr_;
    double dayWP = 0.0;
    // The budget summed the day's transpiration of the crop among the weeds before the biomass of the
    // day set it; the season sum follows the value the day ends with, which the daily lines show.
    const double TrWOfBudget = DayTrW;
    if (RootingDepth > 0.0 && !canopy_.NoMoreCrop) {
        SumRootZoneWater(Simulation.TopSoilDecides, RootingDepth);
        // The cold stress the budget applied to the transpiration of the day.
        const double KsTr = CanopyCover <= 1e-7
                                ? 1.0
                                : TemperatureStressCoefficient(0.0, c.TranspirationGDDMin, budget_.DayGDD);
        done.ColdStress = (1.0 - KsTr) * 100.0;
        if (season_.DaysWithCanopy >= 1)
            season_.MeanColdStress =
                ((season_.DaysWithCanopy - 1) * season_.MeanColdStress + done.ColdStress) /
                season_.DaysWithCanopy;
        RootZoneSalinity(RootZoneSalt.ECe, RootZoneSalt.ECsw, RootZoneSalt.ECswFC, RootZoneSalt.KsSalt,
                         RootingDepth);
        done.SaltStress = SaltStressOfDay(true);
        double binSoFar = 0.0;
        ComputeBiomassAndYield({.DayNr = day,
                                .CanopyDay = budget_.CanopyDay,
                                .ETo = DayETo,
                                .Tmin = DayTmin,
                                .Tmax = DayTmax,
                                .CO2 = RunCO2,
                                .Tr = DayTr,
                                .CC = CanopyCover,
                                .CanopyGDD = budget_.CanopyGDD},
                               biomass_, SeasonTotals, binSoFar, dayWP);
    } else {
        biomass_.WeedRelativeCover = -9.0;
        biomass_.DayCCw = 0.0;
        DayTrW = 0.0;
        // The roots a crop that is over leaves stand in soil that goes on changing: the root zone's
        // salinity the files show is that of the day, not of the crop's last day.
        if (RootingDepth > 0.0)
            RootZoneSalinity(RootZoneSalt.ECe, RootZoneSalt.ECsw, RootZoneSalt.ECswFC, RootZoneSalt.KsSalt,
                             RootingDepth);
    }
    SeasonTotals[SeasonSum::TrW] += DayTrW - TrWOfBudget;
    done.DayWP = dayWP;
}

void SeasonRunner::WriteOutputsOfDay(const rep_DayDone& done) {
    const int day = CurrentDayNr_;
    const int day1 = Crop.FirstCropDay;
    rep_OutputDay out;
    out.CurrentDayNr = day;
    out.DAP = day - Simulation.DevelopmentDelay - day1 + 1;
    out.StageCode = StageCode_;
    out.DayWP = done.DayWP;
    out.DayGDD = budget_.DayGDD;
    out.StressLeafExpansion = canopy_.StressLeafExpansion;
    out.StressSenescence = canopy_.StressSenescence;
    out.WeedRelativeCover = biomass_.WeedRelativeCover;
    out.DayCCw = biomass_.DayCCw;
    out.DayBin = biomass_.DayBin;
    out.DayBout = biomass_.DayBout;
    out.SaltUp = DaySaltUp();
    out.WaterUp = DayWaterUp();
    WriteDailyOutput(out, outputs_);
    if (ObservationsInUse()) WriteEvaluationDataLine(day, out.DAP, StageCode_, evalData_);
}

// The next day (of a crop cycle that may just have moved from day1, the first day of the simulated day).
void SeasonRunner::MoveToNextDay(int day1) {
    const rep_Crop& c = Crop;
    CurrentDayNr_ += 1;
    const int next = CurrentDayNr_;
    const int newDay1 = c.FirstCropDay;
    typedIrrigationEnabled_ =
        !((IrrigationMode == IrrigationGeneration || IrrigationMode == IrrigationNetRequirement) &&
          day1 <= next && next <= c.LastCropDay);
    DaysSinceIrrigation = next == day1 ? 1 : DaysSinceIrrigation + 1;
    CropStageName(next, StageCode_, StageText_, CanopyCoverPrev);
    // No ageing of the crop coefficient counts from before a dormant period: the count restarts from the
    // day the canopy went dormant, in days of the crop cycle like a cutting.
    if (Simulation.SumEToDormant >= 0.1 && next >= newDay1) cuts_.LastCutDay = next - newDay1 + 1;
    if (next <= Simulation.LastSimDay) {
        ReadNextDayClimate();
        DayInputsOfNewDay();
    }
}

// The state of the last day of a click, for a mid-run update of conditions.
void SeasonRunner::WriteStopDay() {
    const rep_Crop& c = Crop;
    rep_DayExchange x;
    x.DayNr = CurrentDayNr_ - 1;
    x.RunNr = RunNumber_;
    x.NoMoreCrop = true;
    if (x.DayNr >= c.FirstCropDay && x.DayNr <= c.LastCropDay) {
        x.NoMoreCrop = canopy_.NoMoreCrop;
        x.CanopyCover = CanopyCover;
        x.PotentialCC = CanopyCoverWithDecline(
            RunCanopyCycle(c, budget_),
            FertilityDecline(c, Simulation.FertilityEffects, DeclineDaysPerDegreeDay(Crop)),
            budget_.CanopyDay + Simulation.DevelopmentDelay + 1, Simulation.DevelopmentDelay,
            budget_.CanopyGDD);
        x.Biomass = SeasonTotals[SeasonSum::Biomass];
        x.PotentialBiomass = SeasonTotals[SeasonSum::ReferenceBiomass];
        double HI = biomass_.DayHI;
        if (c.CropKind == CropKindFruitGrain || c.CropKind == CropKindRootTuber) {
            // Before yield formation the factor of the stress before flowering is not fixed yet.
            const double before = biomass_.PreFloweringHIFactor < 0.0 ? 1.0 : biomass_.PreFloweringHIFactor;
            HI *= std::min(before * biomass_.YieldFormationHIFactor, 1.0 + c.HIAllowableIncrease / 100.0);
        }
        x.HarvestIndex = HarvestIndexOfYield(HI);
    }
    try {
        WriteExchangeFile(x);
    } catch (const rt::InOutError&) {
        // The run does not depend on it; but no state of an earlier day may be left for an update to revise:
        // without the file the update window says it cannot read it.
        try {
            rt::EraseIfExists(ExchangeFilePath());
        } catch (...) {
        }
    }
}

void SeasonRunner::ReadNextDayClimate() {
    ReadClimateOfDay();
    budget_.DayGDD =
        DailyGrowingDegrees(ProgramSettings.GDDMethod, Crop.Tbase, Crop.Tupper, DayTmin, DayTmax);
    if (CurrentDayNr_ >= Crop.FirstCropDay) {
        Simulation.SumGDD += budget_.DayGDD;
        Simulation.SumGDDFromDay1 += budget_.DayGDD;
    }
}

// What the day labels did to the inputs of the new day: the typed values start from the day's ETo, no
// rain and no irrigation (a value typed for one day does not carry over to the next).
void SeasonRunner::DayInputsOfNewDay() {
    if (!FileInUse(RainFile)) DayRain = 0.0;
    DayIrrigation = 0.0;
    typed_.ETo = Typed51(DayETo);
    typed_.Rain = Typed51(DayRain);
    typed_.Irrigation = Typed51(0.0);
}

double SeasonRunner::SaltStressOfDay(bool updateMean) {
    const double s = static_cast<double>(rt::Round(SaltStressPercent(RootZoneSalt.KsSalt)));
    // A mean over no day with canopy is no mean: the days before the canopy leave it at 0.
    if (updateMean && season_.DaysWithCanopy >= 1)
        season_.MeanSaltStress =
            ((season_.DaysWithCanopy - 1) * season_.MeanSaltStress + s) / season_.DaysWithCanopy;
    return s;
}

// The running means of the water and weed stresses over the days with canopy.
void SeasonRunner::UpdateStressMeans() {
    if (CanopyCover <= 0.0 || season_.DaysWithCanopy < 1) return;
    const int n = season_.DaysWithCanopy;
    auto add = [n](double& mean, double x) {
        if (x <= -0.000001) return;
        mean = ((n - 1) * mean + x) / n;
    };
    add(season_.MeanExpStress, canopy_.StressLeafExpansion);
    add(season_.MeanStoStress, DayTrx > 0.0 ? (1.0 - DayTr / DayTrx) * 100.0 : -9.0);
    add(season_.MeanWeedStress, biomass_.WeedRelativeCover);
}

void SeasonRunner::MakeCutting(int DAPcut) {
    cuts_.NrCut += 1;
    cuts_.LastCutDay = DAPcut;
    const double after = FieldManagement.CCAfterCutting / 100.0;
    if (after < CanopyCoverPrev) {
        CanopyCoverPrev = after;
        Crop.CCxReached = 0.0;
        Crop.CCxAdjusted = CanopyCoverPrev;
        ReferenceCCxReached_ = 0.0;
    }
    WriteHarvestLine(cuts_.NrCut, CurrentDayNr_, DAPcut, cuts_.DaysSinceCut, cuts_.BiomassAtLastCut,
                     cuts_.YieldAtLastCut);
    Obs().CuttingMade(*this, cuts_.NrCut);
    cuts_.DaysSinceCut = 0;
    cuts_.GDDSinceCut = 0.0;
    cuts_.BiomassAtLastCut = SeasonTotals[SeasonSum::Biomass];
    cuts_.YieldAtLastCut = SeasonTotals[SeasonSum::Yield];
}

void SeasonRunner::EndRun() {
    // The day counter has already moved past the run: the final harvest and the season's closing line
    // belong to the last day simulated, so that their date, DAP and interval agree with the run.
    const int lastDay = CurrentDayNr_ - 1;
    const int dap = lastDay - Crop.FirstCropDay + 1;
    if (FieldManagement.CuttingsOn && FieldManagement.FinalHarvestAtMaturity) {
        cuts_.NrCut += 1;
        WriteHarvestLine(cuts_.NrCut, lastDay, dap, cuts_.DaysSinceCut, cuts_.BiomassAtLastCut,
                         cuts_.YieldAtLastCut);
        Obs().CuttingMade(*this, cuts_.NrCut);
    }
    WriteHarvestLine(HarvestClosingNr, lastDay, dap, cuts_.DaysSinceCut, cuts_.BiomassAtLastCut,
                     cuts_.YieldAtLastCut);
    season_.SeasonBin = biomass_.SeasonBin;
    WriteSeasonalLine(RunNumber_, season_);
    // The next run that keeps its soil water starts after the last day this run simulated, wherever its
    // load or its days placed that day. Without a climate file a run's load may take its crop into the year
    // the weather is read in, whatever year it is laid in: there only a run that went past its days (a late
    // germination lengthened it, or it was moved) is followed.
    runBeforeFirstDay_ = Simulation.FirstSimDay;
    runBeforeEndedPast_ = ClimateLinkedToYear() || FileInUse(ClimFile) || NextRunFirstDay_ != -9 || runMoved_
                              ? CurrentDayNr_
                              : -9;
    runBeforeDated_ = ClimateLinkedToYear();
    if (MultipleRunProject()) RunNumber_ += 1;
    if (!MultipleRunProject() || RunNumber_ > Simulation.RunCount) {
        RunState_ = RunPhase::AllRunsEnded;
        RunNumber_ = 1;
        runBeforeEndedPast_ = -9; // run 1 follows no run
    } else {
        RunState_ = RunPhase::RunEnded;
    }
    DayStep_ = Simulation.RunDaysStep;
    Obs().RunEnded(*this);
}
