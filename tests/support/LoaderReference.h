#pragma once
// The state and the season the project loader gives for the files the environment names, compared with
// the state a road through the windows reached. The compartments are the user's choice, not a file's: the
// loader's state is taken with the same ones. The state reached stays.
#include "core/Compartments.h"
#include "core/GivingBack.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/ProgramSettings.h"
#include "core/Project.h"
#include "engine/SeasonRunner.h"
#include "environment/Environment.h"
#include "environment/EnvironmentInternal.h"
#include "environment/ProjectRuns.h"
#include "project_files/ProjectLoading.h"
#include "runtime/InOutError.h"
#include "support/ProgramFolder.h"
#include "support/StatesEqual.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace test {

// The initial settings under the names of the project in use.
inline void FreshStateUnderTheSameProjectName() {
    const std::string names[] = {ProjectFile, ProjectFileFull, ProjectDescription, OutputFilePrefix};
    LoadInitialSettings();
    ProjectFile = names[0];
    ProjectFileFull = names[1];
    ProjectDescription = names[2];
    OutputFilePrefix = names[3];
}

// The loader's state for the environment's files over the compartments in use, or its refusal.
inline EnvironmentResult LoadTheSameFiles() {
    const ProjectRunBlock run = EnvironmentRunBlock();
    CompartmentValues thickness{};
    for (int i = 0; i < MaxCompartments; ++i)
        thickness[i] = SoilCompartments[i].Thickness;
    const int count = NrCompartments;
    FreshStateUnderTheSameProjectName();
    if (EnvironmentResult refused = LoadEnvironmentRunBlock(run)) return refused;
    return ChangeCompartments(count, thickness, true);
}

// A season (to the end of the run) from the state as it is; the state stays.
inline rep_SeasonTotals SeasonFromHere() {
    const SharedStateSnapshot before;
    FitCompartmentsForRun();
    rep_SeasonTotals totals;
    {
        SeasonRunner runner(nullptr);
        runner.Activate();
        runner.Continue(rep_StopPoint{});
        totals = SeasonTotals;
        runner.Close(false);
    }
    before.Restore();
    return totals;
}

// The whole state, as the loader gives it for the same files.
inline testing::AssertionResult StateAsTheLoaderGivesIt() {
    const SharedStateSnapshot reached;
    if (const EnvironmentResult refused = LoadTheSameFiles()) {
        reached.Restore();
        return testing::AssertionFailure() << "the loader refused: " << refused->Text;
    }
    const SharedStateSnapshot loaded;
    reached.Restore();
    return StatesEqual(reached, loaded);
}

// Two seasons' sums, the first that differs named.
inline testing::AssertionResult SameSeasonSums(const rep_SeasonTotals& shown,
                                               const rep_SeasonTotals& loaded) {
    for (size_t k = 0; k < shown.Sums.size(); ++k)
        if (std::abs(shown.Sums[k] - loaded.Sums[k]) > 1e-6)
            return testing::AssertionFailure()
                   << "season sum " << k + 1 << ": " << shown.Sums[k] << " vs " << loaded.Sums[k];
    return testing::AssertionSuccess();
}

// The season, as the loader's state for the same files gives it.
inline testing::AssertionResult SeasonAsTheLoaderGivesIt() {
    const SharedStateSnapshot reached;
    const rep_SeasonTotals shown = SeasonFromHere();
    const EnvironmentResult refused = LoadTheSameFiles();
    const rep_SeasonTotals loaded = refused ? rep_SeasonTotals{} : SeasonFromHere();
    reached.Restore();
    if (refused) return testing::AssertionFailure() << "the loader refused: " << refused->Text;
    return SameSeasonSums(shown, loaded);
}

// The state the project loader gives for the environment's files, from a fresh shared state: the
// environment written as the one-run project REF/Environment.PRO of `Folder` with its program settings
// beside it, and that project loaded. What is no file's is taken over from the state `Reached`: the
// compartments in use, the soil water a KEEP carries over and what a run leaves for the next (as the run
// window gives them back, when `Ran`), the session's choices, and the names of the project in use. Leaves
// that state in force. With `SameCompartments` false the compartments are the loader's too: a road on
// which the user never set them must leave them as the files give them.
inline testing::AssertionResult LoadWrittenProjectFresh(const ProgramFolder& Folder,
                                                        const SharedStateSnapshot& Reached,
                                                        bool SameCompartments = true, bool Ran = false) {
    const std::string project = Folder.Path("REF/Environment.PRO");
    CompartmentValues thickness{};
    for (int i = 0; i < MaxCompartments; ++i)
        thickness[i] = SoilCompartments[i].Thickness;
    const int count = NrCompartments;
    try {
        if (!Folder.Exists("REF")) Folder.Write("REF/.keep", "");
        ProjectDescription = "Environment";
        WriteProjectRun(project, 1, Simulation.CultivationYear);
        SaveProgramSettings(GetSettingsFileName(project));
        ResetSharedState();
        if (LoadProject(project) != ProjectLoadResult::Loaded)
            return testing::AssertionFailure() << MissingProjectFileText(project);
    } catch (const rt::InOutError& e) {
        return testing::AssertionFailure() << "the loader refused: " << e.what();
    }
    if (SameCompartments)
        if (const EnvironmentResult refused = ChangeCompartments(count, thickness, true))
            return testing::AssertionFailure() << refused->Text;
    const ModelState& r = Reached.Model();
    // A project file holds the simulation period's days, not whether they follow the crop: the loader
    // reads a period on the crop's days as following it. A period set apart by the user (a date typed
    // in the period window, a new crop that starts the simulation on its own first day) that happens
    // to fall on the crop's days is therefore the one state the files cannot tell; it alone is taken
    // over. A period off the crop's days still has to come out unlinked from the loader.
    if (!r.Simulation.PeriodFollowsCrop && r.Simulation.FirstSimDay == r.Crop.FirstCropDay &&
        r.Simulation.LastSimDay == r.Crop.LastCropDay && Simulation.FirstSimDay == r.Simulation.FirstSimDay &&
        Simulation.LastSimDay == r.Simulation.LastSimDay && Crop.FirstCropDay == r.Crop.FirstCropDay &&
        Crop.LastCropDay == r.Crop.LastCropDay)
        Simulation.PeriodFollowsCrop = false;
    const bool kept = !r.Simulation.ResetProfileAtStart;
    KeepOverEnvironment(r, Ran || kept ? GivingBack::RunClosed : GivingBack::Undo);
    ProjectFile = r.ProjectFile;
    ProjectFileFull = r.ProjectFileFull;
    ProjectDescription = r.ProjectDescription;
    OutputFilePrefix = r.OutputFilePrefix;
    ProgramParametersFileFull = r.ProgramParametersFileFull;
    // The highest harvest index the crop windows' chart reached, which they leave behind: a run sets it
    // anew at its start.
    Simulation.ReachableHI = r.Simulation.ReachableHI;
    return testing::AssertionSuccess();
}

// The whole state in force compared with the state its files give written as a project and loaded fresh
// (LoadWrittenProjectFresh). The state in force stays.
inline testing::AssertionResult AsAFreshLoadGivesIt(const ProgramFolder& Folder, bool SameCompartments = true,
                                                    bool Ran = false) {
    const SharedStateSnapshot reached;
    const testing::AssertionResult loadedOk = LoadWrittenProjectFresh(Folder, reached, SameCompartments, Ran);
    const SharedStateSnapshot loaded;
    reached.Restore();
    if (!loadedOk) return loadedOk;
    return StatesEqual(reached, loaded);
}

} // namespace test
