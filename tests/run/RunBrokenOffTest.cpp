// A later run of a project that breaks off in its days, on a climate work file lost while it was paused:
// the outputs of the runs that finished before it are offered for keeping, as when a NEXT RUN is refused.
#include "../engine/RunEnvironment.h"
#include "RunWindowFixture.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "engine/ClimateWorkFiles.h"
#include "runtime/TextFile.h"
#include "support/DataFiles.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using testing::HasSubstr;

int Day(int d, int m, int y) {
    return DateToDayNumber(d, m, y);
}

// Lines of a daily output file that date a day of `year`.
int LinesOfYear(const std::string& text, int year) {
    int n = 0;
    const std::string y = rt::FormatInt(year, 6);
    for (const std::string& line : test::SplitLines(text))
        if (line.size() > 18 && line.substr(12, 6) == y && line.substr(0, 6) != "      ") ++n;
    return n;
}

class RunBrokenOff : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        test::PrepareRunWindow(folder);
        // Two short runs of the example's weather, each stopped 20 days into its crop's cycle; the second is
        // evaluated against field data.
        runenv::Run first =
            runenv::RunOfFiles(DataPath, "Wageningen", "Generic.CRO", "DeepLoam.SOL", 1, Day(1, 5, 1992),
                               Day(20, 5, 1992), Day(1, 5, 1992), Day(2, 9, 1992));
        runenv::Run second =
            runenv::RunOfFiles(DataPath, "Wageningen", "Generic.CRO", "DeepLoam.SOL", 1, Day(1, 5, 1993),
                               Day(20, 5, 1993), Day(1, 5, 1993), Day(2, 9, 1993));
        second.files[EntryObservations] = {"plot.OBS", ObsPath};
        folder.Write("OBS/plot.OBS", Observations("    12      20.0     2.0         0.500     0.100          "
                                                  "100.0      5.0\n"));
        runenv::WriteProject(DataPath + "Short.PRM", "two short runs", {first, second});
    }

    static std::string Observations(const std::string& rows) {
        return test::FieldDataFile(
            "field data of run 2", 0.40, 1, 5, 1993,
            "     3      10.0     1.0         0.100     0.050          120.0      4.0\n" + rows);
    }
};

TEST_F(RunBrokenOff, ARunBrokenOffInItsDaysOffersTheOutputsOfTheRunsBeforeIt) {
    user.Show(*MainMenu);
    test::SelectProject(user, "Short.PRM");
    ASSERT_EQ(Simulation.RunCount, 2);
    OutputFilesSelected.fill(true);
    auto overTheMainWindow =
        testing::Truly([](const std::string&) { return MainMenu->Showing() && !RunMenu->Showing(); });
    // Each run says as it starts that it stops 20 days into its crop's cycle. The refusal names the work
    // file; then the exit question about run 1, answered Yes.
    user.ExpectMessage(testing::StartsWith("The simulation ends on 20 May 1992"));
    user.ExpectMessage(testing::StartsWith("The simulation ends on 20 May 1993"));
    user.ExpectMessage(testing::AllOf(HasSubstr("The simulation stopped on a file error"),
                                      HasSubstr("EToData.SIM"), overTheMainWindow));
    user.ExpectMessage(testing::AllOf(testing::StartsWith("Run 1 of 2 ended"),
                                      testing::EndsWith("Save output on disk ?"), overTheMainWindow),
                       ui::mrYes);
    test::RunInWindow(user, [&](TRunMenu& r) {
        ASSERT_TRUE(r.RadioRun.Click());
        ASSERT_TRUE(r.ContinueButton.Click());
        ASSERT_EQ(r.ContinueButton.Caption(), "NEXT RUN");
        // Run 2 paused after its evaluation began, its climate work files lost in the meantime. (The field
        // data are read whole as the run starts: an edit now is no longer the run's.)
        test::ChooseStopDate(r, Day(5, 5, 1993));
        ASSERT_TRUE(r.ContinueButton.Click());
        ASSERT_EQ(r.Runner()->CurrentDayNr(), Day(6, 5, 1993));
        folder.Write("OBS/plot.OBS", Observations("    12      20.0     2.0         0.5OO     0.100          "
                                                  "100.0      5.0\n"));
        CloseClimateDataFiles();
        ASSERT_TRUE(r.RadioRun.Click());
        r.ContinueButton.Click();
        EXPECT_FALSE(r.Showing()) << "the window of the broken run stayed open";
    });
    EXPECT_EQ(user.Messages().size(), 4u);
    EXPECT_FALSE(folder.Exists("SIMUL/Wabal.OUT")) << "the work files are gone";
    // Run 1 is kept whole, with nothing of run 2.
    const std::string wabal = folder.Read("OUTP/" + OutputFilePrefix + "Wabal.OUT");
    EXPECT_EQ(LinesOfYear(wabal, 1992), 20);
    EXPECT_EQ(LinesOfYear(wabal, 1993), 0);
    // Run.OUT: a line per run, its number and its first day leading it.
    std::vector<std::string> runs;
    for (const std::string& line : test::SplitLines(folder.Read("OUTP/" + OutputFilePrefix + "Run.OUT"))) {
        const std::vector<std::string_view> p = rt::SplitPieces(line, 4);
        if (p.size() == 4 && p[1] == "1" && p[2] == "5")
            runs.push_back(std::string(p[0]) + " " + std::string(p[3]));
    }
    EXPECT_EQ(runs, std::vector<std::string>{"1 1992"});
}

} // namespace
