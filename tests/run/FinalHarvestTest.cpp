// The final harvest at crop maturity as the user reads it after a run: in the harvest list and in
// "Harvest.OUT" it stands on the last day of the run, with the DAP and the interval of that day.
#include "RunWindowFixture.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Management.h"
#include "core/Project.h"
#include "engine/SeasonRunner.h"
#include "project/ProjectLoading.h"
#include "run/DisplayHarvestMenu.h"
#include "run/EngineForms.h"
#include "run/RunWindow.h"
#include "runtime/Numbers.h"
#include "shell/Main.h"
#include "support/GridInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/TextHelpers.h"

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

} // namespace
