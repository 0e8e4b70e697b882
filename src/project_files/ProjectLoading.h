#pragma once
// The one road from a project file to a prepared run. The main window's file selection loads a project
// with LoadProject; its run button prepares the first run with PrepareProjectForRun before it opens the
// run window, whose season runner starts from that state. The tests and the benchmarks take the same two
// steps through LoadProjectForRunning, so that what they certify is what a user runs.
//
// Window-less: failures raise rt::InOutError naming the file; nothing is shown here.
#include <string>

enum class ProjectLoadResult {
    Loaded,
    RunFilesMissing, // a file named in a run does not exist: the initial settings are left in force
};

// What choosing a project file does: the initial settings first (the environment becomes the
// project's), then, when every file named in its runs exists, the project's program settings (the ".PP1"
// or ".PPn" beside it, or the settings files of the SIMUL folder when it has none) before any run is read,
// so that what a run derives from them is the project's; then run 1 into the shared state, the project's
// name and description, the common name part of the saved outputs, and for a ".PRM" (the extension in any
// letter case) its number of runs and the deepest rooting over the runs that keep the soil water of the
// previous run; every later run is then loaded in turn and its climate held as its start holds it, and a
// run that its files refuse raises rt::InOutError naming the project, the run, the project's line and the
// file's own refusal (the state is run 1's in every other case). The project is read once: its digest is
// the one of the bytes parsed, and its contents are kept for the runs to come (HoldProjectContents). A
// malformed file raises rt::InOutError with the shared state put back as it was before the call.
//
// Every window that loads or reloads a project (the file selection, the composer, the update window) ends
// with this, so that what the user runs is what a test of LoadProject certifies.
ProjectLoadResult LoadProject(const std::string& FullName);

// LoadProject for the windows that have just written or changed the project: a file named in a run that
// does not exist raises rt::InOutError naming the project, with "Project NOT loaded" and
// MissingProjectFileText. The name is taken by value, as by CheckProjectCopy: the load resets the names of
// the shared state (MultipleProjectFileFull) that a caller may pass.
void LoadProjectOrThrow(std::string FullName);

// What LoadProjectOrThrow(FullName) would raise were the bytes of FullName those of Copy, a file written to
// take its place: rt::InOutError naming the project (or Copy for a malformed file), and the shared state as
// it was before the call, whatever the outcome.
void CheckProjectCopy(std::string Copy, std::string FullName);

// Which file of which run of a project is missing and in which folder it was looked for, in the current
// language (MissingRunFileText); the reading error when the project cannot be read; empty when every
// file is there.
std::string MissingProjectFileText(const std::string& FullName);

// What the run button does before it opens the run window: run 1 of a multiple-run project is loaded
// again (from the contents the load kept, HoldProjectContents) unless the state is still the one the load
// left, and FitCompartmentsForRun (core/Project.h). Without a project, only the fit.
void PrepareProjectForRun();

// LoadProject, then PrepareProjectForRun: the project ready for SeasonRunner::Activate. A project that
// names a missing file raises rt::InOutError naming the project, the run and the file.
void LoadProjectForRunning(const std::string& FullName);
