#pragma once
// The environment's transitions: the files the user chose (and the soil water a KEEP carries over) make
// the state, whatever the order or the road of the choices. Each transition takes the steps the project
// loader takes for the same files, in the loader's order (climate, calendar, crop, irrigation, management,
// soil, groundwater, period, soil water, off-season, field data), from the kind changed on.
//
// Window-free: a transition that cannot be made returns a refusal (the file, its line, and what to do, in
// the current language) and leaves the state as it was; the windows show it.
#include "core/Compartments.h"
#include "core/EnvironmentRefusal.h"
#include "core/Project.h"
#include "project_files/ProjectWorkFiles.h"
#include "project_files/ProjectWriter.h"

#include <functional>
#include <optional>
#include <string>

enum class EnvironmentKind {
    Climate,
    Calendar,
    Crop,
    Irrigation,
    Management,
    Soil,
    Groundwater,
    InitialConditions,
    OffSeason,
    Observations,
};

// Runs `Step` all or nothing: on failure the state is put back and the failure returned as a refusal, with
// the failure's file and line, or `File` when it names none. Every transition of the environment is made
// through it.
[[nodiscard]] EnvironmentResult AllOrNothing(const std::string& File, const std::function<void()>& Step);

// For a window whose failures the application shows as they come (a button's handler): a refusal raised
// as the read error it stands for, after the state was put back.
void RaiseIfRefused(const EnvironmentResult& Result);

// The last step of every transition of the environment, whatever the road: the compartments reaching the
// roots the run needs (FitCompartmentsForRun, as the loader and the run button fit them; a soil water kept
// under KEEP stays as it is), then, with `Check`, the loader's check of the days (CheckDaysAsTheLoader),
// which raises what the loader or the run would refuse.
void EndAsTheLoader(bool Check = true);

// A transition: `Step`, then EndAsTheLoader, all or nothing (AllOrNothing). The choices, the editors'
// exits, the climate and series changes and the typed periods and days of the environment are made
// through it, so that none of them leaves a state the loader would refuse. A state the loader refused
// already before the step (days set outside any road) is not the step's to refuse: the step is taken and
// the run refuses the days, naming them, as it always does.
[[nodiscard]] EnvironmentResult Transition(const std::string& File, const std::function<void()>& Step);

// Held while the steps of a transition run: a transition made meanwhile (a step of this one) leaves the
// end to the outermost, which ends as the loader on the state the whole change leaves.
class InsideTransition {
public:
    InsideTransition();
    ~InsideTransition();
    InsideTransition(const InsideTransition&) = delete;
    InsideTransition& operator=(const InsideTransition&) = delete;
    // Whether no other transition was open when this one began.
    bool Outermost() const { return outermost_; }

private:
    bool outermost_;
};

// The first step of an outermost transition, whatever its road (Transition, the growing period's fits, a
// start typed): the temperatures in use as the disk holds them. The state holds only their record, and
// every timing of a crop in degree-days reads the file: one changed on disk since it was read is read
// again first, as before a run (ReadAgainIfChanged), so the step times the crop on the temperatures the
// state then holds, as the loader would. A file that no longer reads is the refusal returned. Nothing done
// inside another transition, whose outermost took that step.
[[nodiscard]] EnvironmentResult TemperaturesAsOnDisk(const InsideTransition& Inside);

// The days the user set: the year of cultivation, the crop's days and the simulation period, set apart
// from the crop or following it.
struct DaysSet {
    int YearNr = 1;
    int CropFirst = 0, CropLast = 0;
    int SimFirst = 0, SimLast = 0;
    bool PeriodFollowsCrop = true;
};
DaysSet DaysInUse();

// The crop file in use read again from disk (not chosen): the crop the file now holds on the days the
// user set, as the loader takes a run's crop, with the soil water spread over its compartments. A period
// set apart from the crop is the caller's to keep (KeepDaysOverFileReadAgain). Raises what refuses it.
void ReadCropAgainSteps();

// The kind of a file extension of the selection dialog ("SW0", "CRO" ...), from the table of kinds the
// choice of a file goes by (environment/ChooseFile); nullopt for other kinds (series, projects).
std::optional<EnvironmentKind> EnvironmentKindOfExtension(const std::string& Extension);

// The steps that follow a change of the file of `Kind` (chosen, created, "(None)" or deleted), once the
// file itself is read: the soil water the initial conditions give over the compartments in use, with
// their crop state and their water between the bunds, fitted to the water table. A crop also brings the
// soil back to the profile its file holds (not the one the roots of the crop before deepened), in
// compartments of the default thickness reaching its own roots, as loading it does; a soil starts without
// initial conditions, its compartments reaching the crop's roots.
[[nodiscard]] EnvironmentResult SettleAfterFileChange(EnvironmentKind Kind);

// The file of `Kind` in use was written by its editor, or made by a creation dialog: the state the loader
// gives for the files now named, taken by the kind's loading step and then SettleAfterFileChange. The soil
// water of the last run stays only under KEEP. A setting held without a file (practices or a schedule
// typed in and not saved) stays as it is. A crop is taken here as a new file is, from its own first day
// (the crop editor keeps the days the crop had); the climate and calendar kinds have their own roads.
[[nodiscard]] EnvironmentResult TakeWrittenFile(EnvironmentKind Kind);

// The crop file in use was written by the crop editor, or the editor moved the crop's first day: the
// crop as the loader reads it, on `FirstDay` and in the year of cultivation in use. An annual crop ends
// at its maturity from that day; a perennial crop keeps its season. The simulation period follows the
// crop when it is linked to it or when the crop's days moved (a period set apart then ends at the new
// maturity); the initial conditions are spread over the crop's compartments as a chosen crop has them.
// Without climate data the crop stands in the climate's year. A first day moved off a fixed onset drops
// the calendar; `DayTyped` (a day and month the user typed in the editor) drops any calendar, one that
// generates the onset too, as a day typed in the main window does.
[[nodiscard]] EnvironmentResult TakeEditedCrop(int FirstDay, bool DayTyped = false);

// The soil settings in force changed (salt diffusion and solubility): the horizons' salt cells under them,
// and the initial conditions in use spread again over the compartments as the loader spreads them now.
[[nodiscard]] EnvironmentResult TakeChangedSoilSettings();

// Run `RunNr` of the project in `ProjectFile` as the loader gives it: the main window's run spinner, and
// the first run again after the runs or in the update window.
[[nodiscard]] EnvironmentResult LoadRunOfProject(const std::string& ProjectFile, int RunNr);

// The soil water of the initial conditions in use over the compartments, fitted to the water table: the
// loader's soil water step. Soil water kept from the last run (KEEP) stays.
[[nodiscard]] EnvironmentResult SettleSoilWater();

// The current initial conditions become "(None)": field capacity, no salt, no crop state, no pond.
[[nodiscard]] EnvironmentResult ChooseNoInitialConditions();

// Deletes the file `FullName` of `Kind`; when it was the file in use, the kind then holds no file
// ("(None)") and the state is the one of the environment without it.
[[nodiscard]] EnvironmentResult DeleteEnvironmentFile(EnvironmentKind Kind, const std::string& FullName,
                                                      bool WasInUse);

// The compartments dialog's OK: `Count` compartments of the thicknesses given, and RESET or KEEP. The
// initial conditions stay in use and are spread over the new compartments; under KEEP the kept water and
// salt are spread over them instead.
[[nodiscard]] EnvironmentResult ChangeCompartments(int Count, const CompartmentValues& Thickness,
                                                   bool ResetAtStart);

// The environment as a project's run block (its files and days), and the state the project loader gives
// for such a block: what the composer and the update window load after they changed files or days.
ProjectRunBlock EnvironmentRunBlock();
[[nodiscard]] EnvironmentResult LoadEnvironmentRunBlock(const ProjectRunBlock& Run);

// The update window's choice of a file for a run (the kind's name, full name and description already
// set): the state the project loader gives for that run with the files now named. `MultiRunProject` is
// the file that holds the other runs (run `RunNr` is replaced by the environment); empty for a one-run
// project. A run without irrigation waters the whole surface again, as the selection dialog's rainfed
// choice does.
[[nodiscard]] EnvironmentResult ChooseRunFile(EnvironmentKind Kind, const std::string& MultiRunProject,
                                              int RunNr);

// The environment as run `RunNr` of the project in `ProjectFile`, the other runs as they are there: the
// state the loader gives for that run.
[[nodiscard]] EnvironmentResult LoadEnvironmentIntoProjectRun(const std::string& ProjectFile, int RunNr);

// A one-run project's new days (the update window's period exchange): the environment with those days, as
// the loader gives it. Refusals name `ProjectFile`.
[[nodiscard]] EnvironmentResult ChangeRunDays(const RunDayNumbers& Days, const std::string& ProjectFile);

// The composer's project written with its program settings and loaded as the project selection loads it,
// after the files in use changed on disk are read again (ReadAgainWhatChanged), as before a run.
[[nodiscard]] EnvironmentResult ComposeProject(const ComposedProject& Project);
