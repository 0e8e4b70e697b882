// RESET chosen in the soil compartments window after a run under KEEP, the compartments left as they are:
// the next run starts from the initial conditions in use, as the project loader gives them for the same
// files, not from the soil water the run under KEEP left.
#include "core/Global.h"
#include "core/Project.h"
#include "engine/SeasonRunner.h"
#include "environment/Environment.h"
#include "run/RunWindowFixture.h"
#include "soil/windows/SoilComp.h"
#include "soil/windows/SoilForms.h"
#include "support/ModalWork.h"
#include "support/StatesEqual.h"

#include <gtest/gtest.h>

namespace {

// A season of the state as it is, prepared as the run button prepares it; the state stays.
rep_SeasonTotals Season() {
    const SharedStateSnapshot before;
    FitCompartmentsForRun();
    SeasonRunner runner(nullptr);
    runner.Activate();
    runner.Continue(rep_StopPoint{});
    EXPECT_EQ(runner.RunState(), RunPhase::AllRunsEnded);
    const rep_SeasonTotals totals = SeasonTotals;
    runner.Close(false);
    before.Restore();
    return totals;
}

TEST(ResetAfterKeep, TheNextRunStartsFromTheInitialConditionsAsTheLoaderGivesThem) {
    test::ProgramFolder folder;
    test::PrepareRunWindow(folder);
    CreateSoilForms();
    test::ScriptedUser user;
    // The example's first run as the files the user chose, the profile at field capacity over its table.
    LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    Simulation.IsMultipleRun = false;
    const SharedStateSnapshot loaded;
    const rep_SeasonTotals fromTheFiles = Season();
    user.Show(*MainMenu);

    auto chooseStart = [&](bool keep) {
        test::ShowModalClosedByScript(user, *CompartmentsMenu, [keep](TCompartmentsMenu& w) {
            ASSERT_TRUE((keep ? w.KeepWC : w.ResetWC).Click());
            ASSERT_TRUE(w.OKButton.Click());
        });
    };
    rep_SeasonTotals season;
    auto run = [&] {
        test::RunInWindow(user, [&](TRunMenu& r) {
            ASSERT_TRUE(r.ContinueButton.Click());
            season = SeasonTotals;
        });
    };
    chooseStart(true);
    run();
    EXPECT_TRUE(test::StatesEqual(season, fromTheFiles)) << "the first run has no run before to keep from";
    ASSERT_NE(SoilCompartments[0].WaterContent, loaded.Model().SoilCompartments[0].WaterContent)
        << "the run kept no other soil water";
    chooseStart(false);
    EXPECT_TRUE(Simulation.ResetProfileAtStart);
    EXPECT_TRUE(test::StatesEqual(SoilCompartments, loaded.Model().SoilCompartments));
    // The stored assimilates of a perennial crop are what a run leaves on purpose, KEEP or RESET.
    rep_sim expected = loaded.Model().Simulation;
    expected.Storage = Simulation.Storage;
    EXPECT_TRUE(test::StatesEqual(Simulation, expected));
    run();
    EXPECT_TRUE(test::StatesEqual(season, fromTheFiles));
}

} // namespace
