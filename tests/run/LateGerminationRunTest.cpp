// A crop that germinates on the last day of its simulation period lengthens the run within that day. The
// run window's click to the end of the run runs on to the end of the lengthened run, writes its days and
// closes the run, so that the run button offers REPEAT; the saved statistics take the observations of the
// days it gained.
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
#include "support/DataFiles.h"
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

// A degree-day crop sown in June 1996 into a dry loam over a hardpan: it germinates on the last day of
// its simulation period. The project is written and loaded.
reference::Season PrepareLateGermination(test::ProgramFolder& folder) {
    test::PrepareRunWindow(folder);
    // The crop needs the whole TAW of its top soil to germinate.
    std::vector<std::string> cropSettings = test::SplitLines(folder.Read("SIMUL/Crop.PAR"));
    cropSettings[6] = "  100       : Required soil water content in top soil for germination (% TAW)";
    folder.WriteLines("SIMUL/Crop.PAR", cropSettings);
    LoadInitialSettings();
    EXPECT_EQ(ProgramSettings.GerminationSWC, 100);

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
    return s;
}

TEST(LateGermination, TheRunWindowsClickToTheEndRunsToTheEndOfTheLengthenedRun) {
    test::ProgramFolder folder;
    const reference::Season s = PrepareLateGermination(folder);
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

TEST(LateGermination, TheSavedStatisticsTakeTheObservationsOfTheDaysTheRunGained) {
    test::ProgramFolder folder;
    const reference::Season s = PrepareLateGermination(folder);
    const int first = Simulation.FirstSimDay, lastAsSown = Simulation.LastSimDay;
    // Canopy cover, biomass and soil water seen every 10 days, on to 100 days past the sown end.
    std::string rows;
    for (int day = 10; first + day - 1 <= lastAsSown + 100; day += 10)
        rows +=
            rt::FormatInt(day, 6) + "      20.0     2.0         0.500     0.100          100.0      5.0\n";
    int d = 0, m = 0, y = 0;
    DayNumberToDate(first, d, m, y);
    folder.Write("OBS/late.OBS", test::FieldDataFile("seen after the sowing", 0.40, d, m, y, rows));
    const std::string project = "DATA/" + reference::ProjectName(s);
    std::vector<std::string> lines = test::SplitLines(folder.Read(project));
    for (size_t i = 0; i + 2 < lines.size(); ++i)
        if (lines[i].find("Field data (OBS)") != std::string::npos) {
            lines[i + 1] = "   late.OBS";
            lines[i + 2] = "   " + ObsPath;
        }
    folder.WriteLines(project, lines);
    OutputFilesSelected.fill(true);

    test::ScriptedUser user;
    user.Show(*MainMenu);
    test::SelectProject(user, reference::ProjectName(s));
    ASSERT_EQ(ObservationsFile, "late.OBS");
    test::RunInWindow(
        user,
        [&](TRunMenu& r) {
            ASSERT_TRUE(r.ContinueButton.Click());
            ASSERT_GT(Simulation.LastSimDay, lastAsSown) << "the germination no longer lengthens the run";
        },
        true);

    // The observed days of the saved evaluation data, those past the sown end among them.
    int observed = 0, gained = 0;
    for (const std::string& line :
         test::SplitLines(folder.Read("OUTP/" + OutputFilePrefix + "EvalData.OUT"))) {
        const std::vector<std::string> t = test::Tokens(line);
        std::vector<int> date(3);
        if (t.size() != 14 || !rt::TryStrToInt(t[0], date[0]) || !rt::TryStrToInt(t[1], date[1]) ||
            !rt::TryStrToInt(t[2], date[2]) || t[6] == "-9.0")
            continue;
        ++observed;
        if (DateToDayNumber(date[0], date[1], date[2]) > lastAsSown) ++gained;
    }
    ASSERT_GT(gained, 0) << "no observation on a day the run gained";
    // Each variable's statistics take every observed day of the data.
    int blocks = 0;
    for (const std::string& line :
         test::SplitLines(folder.Read("OUTP/" + OutputFilePrefix + "EvalStat.OUT"))) {
        if (line.find("(n) ....... :") == std::string::npos) continue;
        ++blocks;
        EXPECT_EQ(test::Tokens(line).back(), std::to_string(observed)) << line;
    }
    EXPECT_EQ(blocks, 3);
}

} // namespace
