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
// project's), then, when every file named in its runs exists, run 1 into the shared state, the project's
// name and description, the common name part of the saved outputs, for a ".PRM" (the extension in any
// letter case) its number of runs and the deepest rooting over the runs that keep the soil water of the
// previous run, and last the project's program settings (the ".PP1" or ".PPn" beside it, or the settings
// files of the SIMUL folder when it has none). A malformed file raises rt::InOutError with the shared
// state put back as it was before the call.
ProjectLoadResult LoadProject(const std::string& FullName);

// What the run button does before it opens the run window: run 1 of a multiple-run project is loaded
// again, and the compartments are fitted to the rooting depth (FitCompartmentsToRootingDepth); after an
// extension in a project whose runs do not keep the soil water, field capacity follows the groundwater
// and a profile at field capacity is set to it again. Without a project, only the fit and its
// adjustment.
void PrepareProjectForRun();

// LoadProject, then PrepareProjectForRun: the project ready for SeasonRunner::Activate. A project that
// names a missing file raises rt::InOutError naming the project.
void LoadProjectForRunning(const std::string& FullName);
