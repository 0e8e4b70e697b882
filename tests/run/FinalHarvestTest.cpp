// The final harvest at crop maturity as the user reads it after a run: in the harvest list and in
// "Harvest.OUT" it stands on the last day of the run, with the DAP and the interval of that day.
#include "RunWindowFixture.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Management.h"
#include "core/Project.h"
#include "engine/SeasonRunner.h"
#include "management/CuttingsFile.h"
#include "project_files/ProjectLoading.h"
#include "run/DisplayHarvestMenu.h"
#include "run/EngineForms.h"
#include "run/RunWindow.h"
#include "runtime/Numbers.h"
#include "shell/Main.h"
#include "support/GridInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/TextHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class FinalHarvest : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        test::PrepareRunWindow(folder);
        user.Show(*MainMenu);
    }
    void TearDown() override { Language = 0; }
};

TEST_F(FinalHarvest, TheCuttingAtMaturityIsDatedOnTheLastDayOfTheRun) {
    LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    test::WriteCuttingDays(folder, {40, 80});
    FieldManagement.CuttingsOn = true;
    FieldManagement.FinalHarvestAtMaturity = true;
    const int first = Crop.FirstCropDay;
    const int last = Simulation.LastSimDay;
    ASSERT_GT(last, first + 80);
    const int cutAt80 = first + 80 - 1;
    bool listed = false;
    user.OnModal("HarvestMenu", [&](ui::Form& f) {
        auto& m = static_cast<THarvestMenu&>(f);
        listed = true;
        const std::vector<std::string> row = test::GridRow(m.StringGridCuts, 3, 4);
        EXPECT_EQ(rt::Trim(row[0]), "3");
        EXPECT_EQ(rt::Trim(row[1]), rt::Trim(DayNumberToText(last))) << "the run ended on this day";
        EXPECT_EQ(rt::Trim(row[2]), std::to_string(last - first + 1)) << "DAP of the last day";
        EXPECT_EQ(rt::Trim(row[3]), std::to_string(last - cutAt80)) << "the interval agrees with the dates";
        m.CloseButton.Click();
    });
    std::vector<std::string> harvestFile;
    test::RunInWindow(user, [&](TRunMenu& r) {
        ASSERT_TRUE(r.ContinueButton.Click());
        ASSERT_EQ(r.Runner()->Cuttings().NrCut, 3) << "two listed cuttings and the one at maturity";
        harvestFile = test::SplitCrLf(folder.Read("SIMUL/Harvest.OUT"));
        ASSERT_TRUE(r.HarvestButton.Click());
    });
    EXPECT_TRUE(listed);
    // The closing line of the season is dated on the same day.
    int d = 0, m = 0, y = 0;
    DayNumberToDate(last, d, m, y);
    int closing = 0;
    for (const std::string& line : harvestFile) {
        const std::vector<std::string> t = test::Tokens(line);
        if (t.empty() || t[0] != "9999") continue;
        ++closing;
        EXPECT_EQ(t[1], std::to_string(d));
        EXPECT_EQ(t[2], std::to_string(m));
        EXPECT_EQ(t[3], std::to_string(y));
    }
    EXPECT_EQ(closing, 1);
}

// In a project the list shows the run just ended, although the run number has moved on to the next run.
TEST_F(FinalHarvest, InAProjectTheListIsOfTheRunJustEnded) {
    // Every run of the example project harvests its crop at maturity, and only then.
    SetFieldManagementToNone();
    FieldManagement.CuttingsOn = true;
    FieldManagement.FinalHarvestAtMaturity = true;
    ManagementDescription = "harvest at maturity";
    SaveFieldManagement(folder.Path("DATA/Maturity.MAN"));
    AppendCuttingsList(folder.Path("DATA/Maturity.MAN"), {}, {});
    std::string project;
    for (char c : folder.Read("DATA/Wageningen.PRM"))
        if (c != '\r') project += c;
    const std::string none = "-- 5. Field management (MAN) file\n   (None)\n   (None)\n";
    int runs = 0;
    for (size_t at = project.find(none); at != std::string::npos; at = project.find(none, at), ++runs)
        project.replace(at, none.size(), "-- 5. Field management (MAN) file\n   Maturity.MAN\n   DATA/\n");
    ASSERT_EQ(runs, 3);
    folder.Write("DATA/Wageningen.PRM", project);
    test::SelectExampleProject(user);
    test::RunInWindow(user, [&](TRunMenu& r) {
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE("run " + std::to_string(run));
            ASSERT_TRUE(r.ContinueButton.Click());
            ASSERT_EQ(r.Runner()->Cuttings().NrCut, 1);
            bool listed = false;
            user.OnModal("HarvestMenu", [&](ui::Form& f) {
                auto& m = static_cast<THarvestMenu&>(f);
                listed = true;
                // The runs are of 1992, 1993 and 1994.
                EXPECT_THAT(rt::Trim(test::GridRow(m.StringGridCuts, 1, 2)[1]),
                            testing::EndsWith(std::to_string(1991 + run)));
                m.CloseButton.Click();
            });
            ASSERT_TRUE(r.HarvestButton.Click());
            EXPECT_TRUE(listed);
        }
    });
}

} // namespace
