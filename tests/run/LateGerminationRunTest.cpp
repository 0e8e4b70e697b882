// A crop that germinates on the last day of its simulation period lengthens the run within that day. The
// run window's click to the end of the run runs on to the end of the lengthened run, writes its days and
// closes the run, so that the run button offers REPEAT.
#include "RunWindowFixture.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/ProgramSettings.h"
#include "engine/ReferenceSeasons.h"
#include "engine/RunEnvironment.h"
#include "engine/SeasonRunner.h"
#include "initial_conditions/InitialConditionsFile.h"
#include "project_files/ProjectLoading.h"
#include "run/RunWindow.h"
#include "runtime/Numbers.h"
#include "support/TextHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The leading day, month and year columns of a daily output line.
std::string DateColumns(int DayNr) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(DayNr, d, m, y);
    return rt::FormatInt(d, 6) + rt::FormatInt(m, 6) + rt::FormatInt(y, 6);
}

TEST(LateGermination, TheRunWindowsClickToTheEndRunsToTheEndOfTheLengthenedRun) {
    test::ProgramFolder folder;
    test::PrepareRunWindow(folder);
    // The crop needs the whole TAW of its top soil to germinate.
    std::vector<std::string> cropSettings = test::SplitLines(folder.Read("SIMUL/Crop.PAR"));
    cropSettings[6] = "  100       : Required soil water content in top soil for germination (% TAW)";
    folder.WriteLines("SIMUL/Crop.PAR", cropSettings);
    LoadInitialSettings();
    ASSERT_EQ(ProgramSettings.GerminationSWC, 100);

    // A degree-day crop sown in June 1996 into a dry loam over a hardpan: it germinates on the last day.
    const std::string loam = "  50.0  30.0  10.0   500.0", cr = "     -0.453600  0.837340";
    runenv::WriteLines(
        DataPath + "Hardpan.SOL",
        {"0.40 m of loam over a hardpan", "        7.1                 : Selvanor Version (August 2023)",
         "       61                   : CN (Curve Number)",
         "        9                   : Readily evaporable water from top layer (mm)",
         "        2                   : number of soil horizons",
         "       -9                   : variable no longer applicable",
         "  Thickness  Sat   FC    WP     Ksat   Penetrability  Gravel  CRa       CRb           desc",
         "  ---(m)-   ----(vol %)-----  (mm/day)      (%)        (%)    ----------------------------",
         "    0.40  " + loam + "        100         0" + cr + "   loam",
         "    1.60  " + loam + "         20         0" + cr + "   hardpan"});
    SWCIniDescription = "a dry profile";
    rep_IniSWC& p = Simulation.InitialProfile;
    p = rep_IniSWC();
    p.GivenAtDepths = true;
    p.PointCount = 2;
    p.PointDepth[0] = 0.05;
    p.PointDepth[1] = 3.00;
    p.PointWaterContent[0] = p.PointWaterContent[1] = 12.0;
    SaveInitialConditions(DataPath + "DryStart.SW0", -9, -9, -9);
    const reference::Season s{.name = "LateGermination",
                              .crop = "GenericGDD.CRO",
                              .soil = "Hardpan.SOL",
                              .irrigation = "",
                              .groundwater = "",
                              .year = 1996,
                              .sowingMonth = 6,
                              .initialConditions = "DryStart.SW0"};
    LoadProjectForRunning(reference::WriteSeasonProject(s));
    const int lastAsSown = Simulation.LastSimDay;

    test::ScriptedUser user;
    user.Show(*MainMenu);
    test::SelectProject(user, reference::ProjectName(s));
    ASSERT_EQ(Simulation.LastSimDay, lastAsSown);
    test::RunInWindow(user, [&](TRunMenu& r) {
        ASSERT_TRUE(r.RadioRun.Checked());
        ASSERT_TRUE(r.ContinueButton.Click());
        const int lastDay = Simulation.LastSimDay;
        ASSERT_GT(lastDay, lastAsSown) << "the germination no longer lengthens the run";
        EXPECT_EQ(r.Runner()->RunState(), RunPhase::AllRunsEnded);
        EXPECT_EQ(r.ContinueButton.Caption(), "REPEAT");
        EXPECT_EQ(r.Runner()->CurrentDayNr(), lastDay + 1);
        const std::vector<std::string> days = test::SplitLines(folder.Read("SIMUL/Crop.OUT"));
        ASSERT_FALSE(days.empty());
        EXPECT_EQ(days.back().substr(0, 18), DateColumns(lastDay)) << days.back();
    });
}

} // namespace
