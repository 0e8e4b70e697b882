/*
 * Loads a project file into the shared state and readies its first run. LoadProject works on
 * globals, so it takes a snapshot first and puts it back when a step throws; the early return for
 * missing files is no exception and bypasses that. PrepareProjectForRun builds on what LoadProject
 * left in those globals and therefore comes second, as in LoadProjectForRunning.
 */
#include "project/ProjectLoading.h"

#include "core/ClimateFile.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "core/InitialConditions.h"
#include "core/InitialSettings.h"
#include "core/ProgramSettings.h"
#include "core/Project.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <array>

namespace {

// Only the combined answer is passed on; the flags for the separate entries are dropped.
bool RunFilesPresent(const std::string& FullName, int RunNr) {
    bool all = false;
    std::array<bool, ProjectFileEntries> present{};
    CheckProjectRunFiles(FullName, RunNr, all, present);
    return all;
}

} // namespace

ProjectLoadResult LoadProject(const std::string& FullName) {
    const size_t slash = FullName.find_last_of('/');
    const std::string name = slash == std::string::npos ? FullName : FullName.substr(slash + 1);
    // The last three characters decide: "field.prm" is a multiple-run project, and a name shorter
    // than three characters is taken as a single run.
    const std::string extension = name.size() >= 3 ? rt::UpperCase(name.substr(name.size() - 3)) : "";
    const bool multiple = extension == "PRM";
    const SharedStateSnapshot before;
    try {
        LoadInitialSettings();
        const int runs = multiple ? CountProjectRuns(FullName) : 1;
        // The runs are checked before a project name is stored or run 1 is loaded, so a file
        // missing in the last run already stops the load here.
        for (int run = 1; run <= runs; ++run)
            if (!RunFilesPresent(FullName, run)) return ProjectLoadResult::RunFilesMissing;
        if (multiple) {
            MultipleProjectFile = name;
            MultipleProjectFileFull = FullName;
            ReadFileDescription(FullName, MultipleProjectDescription);
            LoadProjectRun(FullName, 1);
            Simulation.IsMultipleRun = true;
            Simulation.RunCount = runs;
            CheckKeepSWCRuns(FullName, runs, Simulation.AnyRunKeepsProfile,
                             Simulation.KeepProfileMaxRootDepth);
        } else {
            ProjectFile = name;
            ProjectFileFull = FullName;
            ReadFileDescription(FullName, ProjectDescription);
            LoadProjectRun(FullName, 1);
        }
        StoreProjectBaseName(name);
        ProgramParametersFileFull = GetSettingsFileName(FullName);
        LoadProgramSettings(ProgramParametersFileFull);
    } catch (...) {
        before.Restore();
        throw;
    }
    return ProjectLoadResult::Loaded;
}

void PrepareProjectForRun() {
    if (Simulation.IsMultipleRun && FileInUse(MultipleProjectFile))
        LoadProjectRun(MultipleProjectFileFull, 1);
    // The fit stands first in the condition because it has to run even when a run keeps its
    // profile; in the other order && would skip it.
    if (FitCompartmentsToRootingDepth() && !Simulation.AnyRunKeepsProfile) {
        AdjustFCToGroundwater(SoilCompartments, GroundWaterDepth / 100.0);
        if (Simulation.InitialProfile.ProfileAtFC) SetSoilWaterToFieldCapacity();
    }
}

void LoadProjectForRunning(const std::string& FullName) {
    if (LoadProject(FullName) == ProjectLoadResult::RunFilesMissing)
        throw rt::InOutError(FullName, 0, "a file named in the project cannot be found");
    PrepareProjectForRun();
}
