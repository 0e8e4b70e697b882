#include "project_files/ProjectLoading.h"

#include "core/FileSteps.h"
#include "core/Global.h"
#include "core/InitialConditions.h"
#include "core/InitialSettings.h"
#include "core/ProgramSettings.h"
#include "core/Project.h"
#include "runtime/FilesRead.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

ProjectLoadResult LoadProject(const std::string& FullName) {
    const size_t slash = FullName.find_last_of('/');
    const std::string name = slash == std::string::npos ? FullName : FullName.substr(slash + 1);
    const std::string extension = name.size() >= 3 ? rt::UpperCase(name.substr(name.size() - 3)) : "";
    const bool multiple = extension == "PRM";
    // The project and the files of its run are remembered from the bytes read here.
    const rt::DigestedReads digested;
    const SharedStateSnapshot before;
    try {
        const ProjectContents contents = ReadProjectFile(FullName);
        const int runs = multiple ? static_cast<int>(contents.Runs.size()) : 1;
        LoadInitialSettings();
        if (FindMissingRunFile(contents, runs)) return ProjectLoadResult::RunFilesMissing;
        // The project's own settings come before any run is read: what is derived while a run is read
        // (the salt mobility of the soil, the crop's degree-day conversions) must come from them.
        ProgramParametersFileFull = GetSettingsFileName(FullName);
        LoadProgramSettings(ProgramParametersFileFull);
        if (multiple) {
            MultipleProjectFile = name;
            MultipleProjectFileFull = FullName;
            MultipleProjectDescription = contents.Description;
            LoadProjectRun(contents, FullName, 1);
            Simulation.IsMultipleRun = true;
            Simulation.RunCount = runs;
            CheckKeepSWCRuns(contents, FullName, runs, Simulation.AnyRunKeepsProfile,
                             Simulation.KeepProfileMaxRootDepth);
        } else {
            ProjectFile = name;
            ProjectFileFull = FullName;
            ProjectDescription = contents.Description;
            LoadProjectRun(contents, FullName, 1);
        }
        StoreProjectBaseName(name);
        // The project window writes the file over: a hand edit made since is not to be lost unasked.
        RememberFileRead(multiple ? "PRM" : "PRO", FullName);
    } catch (...) {
        before.Restore();
        throw;
    }
    return ProjectLoadResult::Loaded;
}

std::string MissingProjectFileText(const std::string& FullName) {
    const size_t slash = FullName.find_last_of('/');
    const std::string name = slash == std::string::npos ? FullName : FullName.substr(slash + 1);
    const bool multiple = name.size() >= 3 && rt::UpperCase(name.substr(name.size() - 3)) == "PRM";
    try {
        const ProjectContents contents = ReadProjectFile(FullName);
        if (const auto missing =
                FindMissingRunFile(contents, multiple ? static_cast<int>(contents.Runs.size()) : 1))
            return MissingRunFileText(*missing);
    } catch (const rt::InOutError& e) {
        return e.what();
    }
    return std::string();
}

void PrepareProjectForRun() {
    if (Simulation.IsMultipleRun && FileInUse(MultipleProjectFile))
        LoadProjectRun(MultipleProjectFileFull, 1);
    FitCompartmentsForRun();
}

void LoadProjectOrThrow(const std::string& FullName) {
    if (LoadProject(FullName) == ProjectLoadResult::RunFilesMissing)
        throw rt::InOutError(FullName, 0,
                             std::string(LangText("Project NOT loaded", "Projet non chargé")) + "\n" +
                                 MissingProjectFileText(FullName));
}

void LoadProjectForRunning(const std::string& FullName) {
    LoadProjectOrThrow(FullName);
    PrepareProjectForRun();
}
