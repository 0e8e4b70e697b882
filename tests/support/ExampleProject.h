#pragma once
// The shipped example project as the window tests load it: copied into the program folder by the caller
// (test::ProgramFolder::CopyResource("DATA")), then read as the file selection reads a project.
#include "core/FileSteps.h"
#include "core/Global.h"
#include "core/ProgramSettings.h"
#include "core/Project.h"

#include <string>

namespace test {

// The example's three runs, loaded as the file selection loads a multiple-run project.
inline void LoadExampleProject() {
    MultipleProjectFile = "Wageningen.PRM";
    MultipleProjectFileFull = DataPath + MultipleProjectFile;
    ReadFileDescription(MultipleProjectFileFull, MultipleProjectDescription);
    LoadProjectRun(MultipleProjectFileFull, 1);
    Simulation.IsMultipleRun = true;
    Simulation.RunCount = CountProjectRuns(MultipleProjectFileFull);
    ProgramParametersFileFull = GetSettingsFileName(MultipleProjectFileFull);
    RememberFileRead("PRM", MultipleProjectFileFull);
}

// A single-run project, "Single.PRO" beside the example, made of the example's run 1 and loaded.
inline void LoadSingleRunOfExample() {
    LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    ProjectFile = "Single.PRO";
    ProjectFileFull = DataPath + ProjectFile;
    ProjectDescription = "One season";
    WriteProjectRun(ProjectFileFull, 1, 1);
    ProgramParametersFileFull = GetSettingsFileName(ProjectFileFull);
    SaveProgramSettings(ProgramParametersFileFull);
    Simulation.IsMultipleRun = false;
    Simulation.RunCount = 1;
    RememberFileRead("PRO", ProjectFileFull);
}

} // namespace test
