/*
 * Carries out changes to a project's runs by handing Transition a lambda that does the work, along
 * with a file name. Changes to a single run go through the global state: the names and days in
 * force are gathered into a run block, and the loader then builds the state from that block. Saves
 * and merges write a project file first and load from it afterwards. Inside the lambdas a failure
 * has to be an exception, so a nested step that returns a refusal is wrapped in RaiseIfRefused.
 */
#include "environment/ProjectRuns.h"

#include "core/Global.h"
#include "core/ModelHooks.h"
#include "core/Project.h"
#include "environment/ChangedOnDisk.h"
#include "environment/EnvironmentInternal.h"
#include "environment/Transition.h"
#include "project_files/ProjectLoading.h"
#include "project_files/RunCalendar.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"

namespace {

// The loader's state for a project of the one run `Run`, in the version this program writes.
void LoadOneRunBlock(const ProjectRunBlock& Run, const std::string& ProjectFile) {
    // The project is put together in memory with Run as its only entry, so the loader is asked for
    // run 1 whatever number the run has in a file on disk.
    ProjectContents project;
    project.DescriptionLine = ProjectDescription;
    project.Description = ProjectDescription;
    project.VersionLine = ProjectVersionLine;
    project.Version = 71; // the version this program writes (ProjectVersionLine)
    project.Runs.push_back(Run);
    LoadProjectRun(project, ProjectFile, 1);
}

} // namespace

EnvironmentResult LoadRunOfProject(const std::string& ProjectFile, int RunNr) {
    RequireModelHooks("The project loader");
    return Transition(
        ProjectFile, [&] { LoadProjectRun(ProjectFile, RunNr); }, TransitionEnd::ByTheLoader);
}

ProjectRunBlock EnvironmentRunBlock() {
    // Built from the globals as they stand, so a caller sets the new names or days before asking
    // for the block.
    return CurrentProjectRun(Simulation.CultivationYear);
}

EnvironmentResult LoadEnvironmentRunBlock(const ProjectRunBlock& Run) {
    return Transition(
        ProjectFileFull, [&] { LoadOneRunBlock(Run, ProjectFileFull); }, TransitionEnd::ByTheLoader);
}

EnvironmentResult LoadEnvironmentIntoProjectRun(const std::string& ProjectFile, int RunNr) {
    return Transition(
        ProjectFile,
        [&] {
            // Only this copy in memory gets the new run; nothing here writes it back to
            // ProjectFile.
            ProjectContents project = ReadProjectFile(ProjectFile);
            // Runs count from 1 and the vector from 0: with three runs, 1 to 3 pass and 0 or 4
            // throws. The test has to come before the cast below, where 0 would become a huge
            // index.
            if (RunNr < 1 || RunNr > static_cast<int>(project.Runs.size()))
                throw rt::InOutError(
                    ProjectFile, 0,
                    LangText("the project holds no run ", "le projet n'a pas de simulation ") +
                        std::to_string(RunNr));
            // Taken before the load, which replaces the state the block is built from.
            project.Runs[static_cast<size_t>(RunNr - 1)] = EnvironmentRunBlock();
            LoadProjectRun(project, ProjectFile, RunNr);
        },
        TransitionEnd::ByTheLoader);
}

// The kind goes unused because the block is rebuilt whole from the state, whichever file changed.
// With an empty MultiRunProject, RunNr is not used either.
EnvironmentResult ChooseRunFile(EnvironmentKind, const std::string& MultiRunProject, int RunNr) {
    return MultiRunProject.empty() ? LoadEnvironmentRunBlock(EnvironmentRunBlock())
                                   : LoadEnvironmentIntoProjectRun(MultiRunProject, RunNr);
}

EnvironmentResult ChangeRunDays(const RunDayNumbers& Days, const std::string& ProjectFile) {
    // Days typed in the exchange window: refused as the run would refuse them, as every typed period is.
    return Transition(ProjectFile, [&] {
        // The typed days go into the state first because EnvironmentRunBlock reads them from
        // there.
        Simulation.CultivationYear = Days.YearNr;
        Simulation.FirstSimDay = Days.FirstSimDay;
        Simulation.LastSimDay = Days.LastSimDay;
        Crop.FirstCropDay = Days.FirstCropDay;
        Crop.LastCropDay = Days.LastCropDay;
        LoadOneRunBlock(EnvironmentRunBlock(), ProjectFile);
    });
}

EnvironmentResult ComposeProject(const ComposedProject& Project) {
    const std::string file =
        Project.ProjectType != ProjectTypeSingleRun ? MultipleProjectFileFull : ProjectFileFull;
    // The files as the disk holds them, as before a run: a file edited by hand while the composer was open
    // is read again before the settings are compared with the files the project names.
    if (EnvironmentResult refused = ReadAgainWhatChanged()) return refused;
    return Transition(
        file, [&] { WriteComposedProject(Project); }, TransitionEnd::ByTheLoader);
}

EnvironmentResult StoreSingleRunProject(const ProjectWork& Work, const std::string& Description) {
    return Transition(
        ProjectFileFull,
        [&] {
            // Set before storing, since WriteProjectRun is passed only the path, the run number
            // and the year.
            ProjectDescription = Description;
            StoreProject(ProjectFileFull, [](const std::string& copy) {
                WriteProjectRun(copy, 1, Simulation.CultivationYear);
            });
            LoadProjectOrThrow(Work.SavedProjectFileFull);
        },
        TransitionEnd::ByTheLoader);
}

EnvironmentResult StoreMultipleRunProject(ProjectWork& Work, const std::vector<RunDayNumbers>& Shown,
                                          const std::string& Description) {
    return Transition(
        MultipleProjectFileFull,
        [&] {
            // The periods are rewritten before StoreEditedProject takes the working copy as its
            // source; the other way round, the stored project would miss them.
            Work.RewriteRunsApplyToAll(Shown);
            Work.SavedMultipleProjectDescription = Description;
            StoreProject(MultipleProjectFileFull, [&Work](const std::string& copy) {
                Work.StoreEditedProject(Work.CopyAFileFull, copy);
            });
            // Read before the load below, so it is the run count in force when the project was
            // stored.
            Work.SavedNrRuns = Simulation.RunCount;
            LoadProjectOrThrow(Work.SavedMultipleProjectFileFull);
        },
        TransitionEnd::ByTheLoader);
}

EnvironmentResult ChangeRunDaysExchanged(const ProjectWork& Work) {
    return Transition(Work.SavedProjectFileFull, [&] {
        // ChangeRunDays reports a refusal by returning it; raised here, it fails the outer
        // transition too instead of being lost. The at(0) throws if the file yields no entry.
        RaiseIfRefused(
            ChangeRunDays(ReadDayNumbersFile(Work.DayNumbersFileFull, 1).at(0), Work.SavedProjectFileFull));
    });
}

EnvironmentResult MergeExchangedRuns(ProjectWork& Work, bool KeepChecked, int NrRuns,
                                     const ExchangedFiles& Exchanged) {
    return Transition(
        Work.CopyAFileFull,
        [&] {
            Work.MergeDayNumbersIntoProject(KeepChecked, NrRuns, Exchanged);
            // Loaded after the merge and from the same copy, so run 1 already has the exchanged
            // days.
            RaiseIfRefused(LoadRunOfProject(Work.CopyAFileFull, 1));
        },
        TransitionEnd::ByTheLoader);
}

EnvironmentResult TakeClimateOfRun1(const std::string& FileFull) {
    const std::string name = rt::ExtractFileName(FileFull);
    return Transition(
        FileFull,
        [&] {
            // A name that stands for no file becomes NoFileName, while the full path is kept as
            // given. Both are set before LoadProjectClimate, which takes no arguments and works
            // from the state.
            ClimFile = FileInUse(name) ? name : std::string(NoFileName);
            ClimFileFull = FileFull;
            LoadProjectClimate();
        },
        TransitionEnd::ByTheLoader);
}

EnvironmentResult ChooseClimateForRuns(const std::string& Name, const std::string& FileFull,
                                       const std::string& Description) {
    return Transition(
        FileFull,
        [&] {
            // Unlike TakeClimateOfRun1, the name is stored as the caller gives it, without the
            // FileInUse test, and the description is replaced as well.
            ClimFile = Name;
            ClimFileFull = FileFull;
            ClimDescription = Description;
            LoadProjectClimate();
        },
        TransitionEnd::ByTheLoader);
}
