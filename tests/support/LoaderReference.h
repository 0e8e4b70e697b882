#pragma once
// The state and the season the project loader gives for the files the environment names, compared with
// the state a road through the windows reached. The compartments are the user's choice, not a file's: the
// loader's state is taken with the same ones. The state reached stays.
#include "core/Compartments.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "engine/SeasonRunner.h"
#include "environment/Environment.h"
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

} // namespace test
