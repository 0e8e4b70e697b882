// A project whose cropping period runs past the crop's maturity, or ends before it, prepared for its run by
// the main window (the project chosen in the selection dialog, then Run) and by the project loader: both
// roads start the run from one state and give one season. A period past maturity ends with the crop: the
// days after would otherwise be irrigated by the generation rules as cropping days of a crop that is gone.
// A period that ends first, the simulation running past it, is the project's: the crop ends with it,
// whatever the main window shows, and the run says so.
#include "RunWindowFixture.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "engine/RunEnvironment.h"
#include "engine/SeasonRunner.h"
#include "project_files/ProjectLoading.h"
#include "run/RunWindow.h"
#include "support/StatesEqual.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

TEST(CroppingPeriodEnd, TheMainWindowAndTheLoaderStartTheRunFromOneStateAndGiveOneSeason) {
    test::ProgramFolder folder;
    test::PrepareRunWindow(folder);
    test::ScriptedUser user;
    user.Show(*MainMenu);
    // Sown on 1 May; the project's period ends on 31 October, long after either crop matures, or on
    // 15 July, long before.
    const int sowing = DateToDayNumber(1, 5, 1992), midJuly = DateToDayNumber(15, 7, 1992);
    for (const int periodEnd : {DateToDayNumber(31, 10, 1992), midJuly})
        for (const char* crop : {"GenericGDD.CRO", "Generic.CRO"}) {
            const bool pastMaturity = periodEnd != midJuly;
            SCOPED_TRACE(std::string(crop) + (pastMaturity ? ", past maturity" : ", before maturity"));
            runenv::Run r = runenv::RunOfFiles(DataPath, "Wageningen", crop, "DeepLoam.SOL", 1,
                                               DateToDayNumber(1, 1, 1992), DateToDayNumber(31, 12, 1992),
                                               sowing, periodEnd);
            r.files[EntryIrrigation] = {"SalineRules.IRR", DataPath}; // every 10 days back to field capacity
            runenv::WriteProject(DataPath + "Past.PRO", "a cropping period and a maturity", {r});

            LoadProjectForRunning(DataPath + "Past.PRO");
            const int maturity = sowing + Crop.DaysToMaturity - 1;
            ASSERT_EQ(maturity < periodEnd, pastMaturity);
            EXPECT_EQ(Crop.LastCropDay, std::min(maturity, periodEnd))
                << "the period ends with the crop or first";
            std::optional<SharedStateSnapshot> loaderStart;
            rep_SeasonTotals loaderSeason;
            {
                SeasonRunner runner(nullptr);
                runner.Activate();
                loaderStart.emplace();
                runner.Continue(rep_StopPoint{});
                ASSERT_EQ(runner.RunState(), RunPhase::AllRunsEnded);
                loaderSeason = SeasonTotals;
                runner.Close(false);
            }
            ASSERT_GT(loaderSeason[SeasonSum::Irrigation], 0.0) << "the rules irrigated nothing";

            // The other road starts from another state: the initial settings with the example project shown.
            LoadInitialSettings();
            test::SelectExampleProject(user);
            test::SelectProject(user, "Past.PRO");
            ASSERT_EQ(ProjectFile, "Past.PRO");
            // A crop taken off the field before its maturity: the run says so as it starts.
            if (!pastMaturity)
                user.ExpectMessage(testing::HasSubstr("days before the crop reaches maturity"));
            rep_SeasonTotals userSeason;
            test::RunInWindow(user, [&](TRunMenu& w) {
                EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), *loaderStart));
                ASSERT_TRUE(w.ContinueButton.Click());
                ASSERT_EQ(w.Runner()->RunState(), RunPhase::AllRunsEnded);
                userSeason = SeasonTotals;
            });
            EXPECT_TRUE(test::StatesEqual(userSeason, loaderSeason));
        }
}

} // namespace
