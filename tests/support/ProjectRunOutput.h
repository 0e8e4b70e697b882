#pragma once
// What one run of a saved project gives when the run window runs it: the season's rain and the CO2 the
// run took (the figures a user reads off the run's output).
#include "core/Global.h"
#include "engine/SeasonRunner.h"
#include "project_files/ProjectLoading.h"

#include <gtest/gtest.h>

#include <string>

namespace test {

struct RunOutput {
    double Rain = 0.0; // mm over the simulation period
    double CO2 = 0.0;  // ppm
};

inline RunOutput RunOfProject(const std::string& File, int Run) {
    LoadProjectForRunning(File);
    SeasonRunner runner;
    runner.Activate();
    rep_StopPoint stop;
    stop.RunNrToGo = Run;
    runner.Continue(stop);
    EXPECT_TRUE(runner.RunState() == RunPhase::RunEnded || runner.RunState() == RunPhase::AllRunsEnded);
    const RunOutput out{SeasonTotals[SeasonSum::Rain], RunCO2};
    runner.Close(false);
    return out;
}

} // namespace test
