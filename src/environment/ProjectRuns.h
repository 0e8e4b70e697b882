#pragma once
// The environment as a run of a project: a run loaded, a file or days of a run changed in the update
// window, a project composed. Each leaves the state the project loader gives for that run.
//
// Window-free: a change that cannot be made returns a refusal (the file, its line, and what to do, in the
// current language) and leaves the state as it was; the windows show it.
#include "core/EnvironmentRefusal.h"
#include "environment/Environment.h"
#include "project_files/ProjectWorkFiles.h"
#include "project_files/ProjectWriter.h"

#include <functional>
#include <string>
#include <vector>

// Run `RunNr` of the project in `ProjectFile` as the loader gives it: the main window's run spinner, and
// the first run again after the runs or in the update window.
[[nodiscard]] EnvironmentResult LoadRunOfProject(const std::string& ProjectFile, int RunNr);

// The update window's choice of a file for a run (the kind's name, full name and description already
// set): the state the project loader gives for that run with the files now named. `MultiRunProject` is
// the file that holds the other runs (run `RunNr` is replaced by the environment); empty for a one-run
// project. A run without irrigation waters the whole surface again, as the selection dialog's rainfed
// choice does.
[[nodiscard]] EnvironmentResult ChooseRunFile(EnvironmentKind Kind, const std::string& MultiRunProject,
                                              int RunNr);

// A one-run project's new days (the update window's period exchange): the environment with those days, as
// the loader gives it. Refusals name `ProjectFile`.
[[nodiscard]] EnvironmentResult ChangeRunDays(const RunDayNumbers& Days, const std::string& ProjectFile);

// The composer's project written with its program settings and loaded as the project selection loads it,
// after the files in use changed on disk are read again (ReadAgainWhatChanged), as before a run.
[[nodiscard]] EnvironmentResult ComposeProject(const ComposedProject& Project);

// The update window's save of a single-run project: `Description` the project's, run 1 written as the state
// holds it over `ProjectFileFull` (StoreProject), and the project as stored in `Work` loaded from it, one
// transition, the loader's own. Refused, the file and the state are as they were.
[[nodiscard]] EnvironmentResult StoreSingleRunProject(const ProjectWork& Work,
                                                      const std::string& Description);

// The update window's save of a multiple-run project: the periods `Shown` rewritten into `Work`'s copy,
// `Description` its description, the copy stored over `MultipleProjectFileFull` and the project loaded from
// it, one transition, the loader's own. Refused, the file and the state are as they were (`Work` is the
// caller's to put back).
[[nodiscard]] EnvironmentResult StoreMultipleRunProject(ProjectWork& Work,
                                                        const std::vector<RunDayNumbers>& Shown,
                                                        const std::string& Description);

// The days the exchange window wrote for a single-run project (`Work`'s day numbers file), taken as
// ChangeRunDays takes them.
[[nodiscard]] EnvironmentResult ChangeRunDaysExchanged(const ProjectWork& Work);

// The exchange window's runs merged into `Work`'s copy of a multiple-run project
// (MergeDayNumbersIntoProject) and run 1 loaded from it, one transition, the loader's own. Refused, the
// state is as it was (the copy and `Work` are the caller's to put back).
[[nodiscard]] EnvironmentResult MergeExchangedRuns(ProjectWork& Work, bool KeepChecked, int NrRuns,
                                                   const ExchangedFiles& Exchanged);

// The climate file `FileFull` in force for the exchange window as its project's run 1 names it, its series
// loaded as a project's climate (LoadProjectClimate), the loader's own step.
[[nodiscard]] EnvironmentResult TakeClimateOfRun1(const std::string& FileFull);

// The climate `Name` (`FileFull`, `Description`) chosen in the exchange window, loaded as a project's
// climate; the runs are placed on it afterwards. One transition, the loader's own.
[[nodiscard]] EnvironmentResult ChooseClimateForRuns(const std::string& Name, const std::string& FileFull,
                                                     const std::string& Description);
