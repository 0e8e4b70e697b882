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

#include <string>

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
