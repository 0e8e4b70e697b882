// The evaluation files of a run belong to that run alone, as a user meets them in the run window: what a
// run without field data shows in the statistics and the assembled data is "no field observation file",
// whatever an earlier pass, an earlier project or a viewer left in SIMUL, and the window closed leaves no
// evaluation data of any run there.
#include "../engine/RunEnvironment.h"
#include "RunWindowFixture.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "run/RunWindow.h"
#include "runtime/Files.h"
#include "support/DataFiles.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/TextHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

int Day(int d, int m, int y) {
    return DateToDayNumber(d, m, y);
}

// Canopy cover, biomass and soil water seen on 4, 8, 12 and 16 May of any year.
const std::string FieldData =
    test::FieldDataFile("plot seen every year", 0.40, 1, 5, 1901,
                        "     4      10.0     1.0         0.100     0.050          120.0      4.0\n"
                        "     8      14.0     1.0         0.200     0.050          118.0      4.0\n"
                        "    12      20.0     2.0         0.400     0.100          115.0      5.0\n"
                        "    16      26.0     2.0         0.600     0.100          110.0      5.0\n");

// The statistics block of each run of OUTP "EvalStat.OUT" (or of the assembled "EvalData.OUT"): the lines
// from its "Run number" line to the next one.
std::vector<std::string> BlocksOfRuns(const std::string& text) {
    std::vector<std::string> blocks;
    for (const std::string& line : test::SplitLines(text)) {
        if (line.find("Run number:") != std::string::npos)
            blocks.emplace_back();
        else if (!blocks.empty())
            blocks.back() += line + "\n";
    }
    return blocks;
}

class EvaluationFilesOfRuns : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        test::PrepareRunWindow(folder);
        folder.Write("OBS/plot.OBS", FieldData);
        OutputFilesSelected.fill(true);
        user.Show(*MainMenu);
    }

    // A project of runs of 1 to 20 May of 1992, 1993 ..., each stopped 20 days into its crop's cycle and
    // evaluated against the plot when `observed`.
    static void WriteProject(const std::string& name, const std::vector<bool>& observed) {
        std::vector<runenv::Run> runs;
        for (size_t i = 0; i < observed.size(); ++i) {
            const int year = 1992 + static_cast<int>(i);
            runenv::Run r =
                runenv::RunOfFiles(DataPath, "Wageningen", "Generic.CRO", "DeepLoam.SOL", 1, Day(1, 5, year),
                                   Day(20, 5, year), Day(1, 5, year), Day(2, 9, year));
            if (observed[i]) r.files[EntryObservations] = {"plot.OBS", ObsPath};
            runs.push_back(r);
        }
        runenv::WriteProject(DataPath + name, "short runs of the example", runs);
    }

    // Each run stopped 20 days into its crop's cycle says so as it starts, in the order the runs start.
    void ExpectCutShort(std::initializer_list<int> years) {
        for (const int year : years)
            user.ExpectMessage(testing::StartsWith("The simulation ends on 20 May " + std::to_string(year)));
    }

    static std::vector<std::string> EvaluationWorkFiles() {
        return rt::ListFiles(SimulPath, "EvalData*.OUT");
    }

    std::string Saved(const std::string& name) const {
        return folder.Read("OUTP/" + OutputFilePrefix + name);
    }

    // The saved statistics and evaluation data of a project of runs evaluated against the plot when
    // `observed`: four pairs in each such run, "no field observation file" for the others.
    void ExpectSavedEvaluation(const std::vector<bool>& observed) {
        const std::vector<std::string> statistics = BlocksOfRuns(Saved("EvalStat.OUT"));
        const std::vector<std::string> data = BlocksOfRuns(Saved("EvalData.OUT"));
        ASSERT_EQ(statistics.size(), observed.size());
        ASSERT_EQ(data.size(), observed.size());
        for (size_t r = 0; r < observed.size(); ++r) {
            SCOPED_TRACE("run " + std::to_string(r + 1));
            if (observed[r]) {
                EXPECT_NE(statistics[r].find("(n) ....... :     4"), std::string::npos) << statistics[r];
            } else {
                EXPECT_EQ(rt::Trim(statistics[r]), "No field observation file") << statistics[r];
                EXPECT_EQ(test::SplitLines(data[r]).at(0), "  No field observation file") << data[r];
            }
        }
        EXPECT_EQ(EvaluationWorkFiles(), std::vector<std::string>{}) << "left in SIMUL";
    }
};

TEST_F(EvaluationFilesOfRuns, ARepeatStoppedInRunOneLeavesNoRunsDataForALaterProject) {
    WriteProject("Observed.PRM", {true, true, true});
    test::SelectProject(user, "Observed.PRM");
    ASSERT_EQ(Simulation.RunCount, 3);
    ExpectCutShort({1992, 1993, 1994, 1992});
    test::RunInWindow(
        user,
        [&](TRunMenu& r) {
            ASSERT_TRUE(r.RadioRun.Checked());
            for (int run = 1; run <= 3; ++run)
                ASSERT_TRUE(r.ContinueButton.Click());
            ASSERT_EQ(r.ContinueButton.Caption(), "REPEAT");
            ASSERT_TRUE(folder.Exists("SIMUL/EvalData3.OUT"));
            test::ChooseStopDate(r, Day(10, 5, 1992));
            ASSERT_TRUE(r.ContinueButton.Click());
            ASSERT_EQ(r.Runner()->RunNumber(), 1);
            ASSERT_EQ(r.Runner()->CurrentDayNr(), Day(11, 5, 1992));
        },
        true);
    EXPECT_EQ(EvaluationWorkFiles(), std::vector<std::string>{}) << "left in SIMUL";
    // The run that was stopped is saved with the observations it reached.
    const std::vector<std::string> stopped = BlocksOfRuns(Saved("EvalStat.OUT"));
    ASSERT_EQ(stopped.size(), 1u);
    EXPECT_NE(stopped[0].find("(n) ....... :     2"), std::string::npos) << stopped[0];

    WriteProject("Later.PRM", {true, false, false});
    test::SelectProject(user, "Later.PRM");
    ExpectCutShort({1992, 1993, 1994});
    test::RunInWindow(
        user,
        [&](TRunMenu& r) {
            for (int run = 1; run <= 3; ++run)
                ASSERT_TRUE(r.ContinueButton.Click());
        },
        true);
    ExpectSavedEvaluation({true, false, false});
}

// REPEAT refused as run 1 starts (its field data spoilt meanwhile) keeps the runs that finished, each with
// the evaluation data it made.
TEST_F(EvaluationFilesOfRuns, ARepeatRefusedAtItsStartKeepsTheDataOfTheFinishedRuns) {
    WriteProject("Observed.PRM", {true, true, true});
    test::SelectProject(user, "Observed.PRM");
    ExpectCutShort({1992, 1993, 1994});
    user.ExpectMessage(testing::HasSubstr("plot.OBS"));
    user.ExpectMessage(testing::HasSubstr("Save output on disk ?"), ui::mrYes);
    test::RunInWindow(user, [&](TRunMenu& r) {
        for (int run = 1; run <= 3; ++run)
            ASSERT_TRUE(r.ContinueButton.Click());
        ASSERT_EQ(r.ContinueButton.Caption(), "REPEAT");
        folder.Write("OBS/plot.OBS", test::FieldDataFile("plot seen every year", 0.40, 1, 5, 1901,
                                                         "     4      1O.0     1.0         0.100     0.050"
                                                         "          120.0      4.0\n"));
        r.ContinueButton.Click();
    });
    EXPECT_EQ(user.Messages().size(), 5u);
    ExpectSavedEvaluation({true, true, true});
}

TEST_F(EvaluationFilesOfRuns, AViewerOpenedAfterARunMakesNoDataOfAnotherRun) {
    struct Row {
        const char* viewer;
        const char* form;
        ui::Button TRunMenu::*button;
        std::vector<bool> observed;
        int after; // the run after which the viewer is opened and closed
    };
    // After run 1 the window names run 2; after the last run, run 1 again. The files are still those of
    // the run that ended.
    const Row rows[] = {
        {"numeric outputs", "ResultsMenu", &TRunMenu::OutputButton, {true, false, false}, 1},
        {"field data", "ObsMenu", &TRunMenu::ObservationsButton, {true, false, false}, 1},
        {"numeric outputs", "ResultsMenu", &TRunMenu::OutputButton, {false, false, true}, 3},
        {"field data", "ObsMenu", &TRunMenu::ObservationsButton, {false, false, true}, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.viewer) + " after run " + std::to_string(row.after));
        WriteProject("Observed.PRM", row.observed);
        test::SelectProject(user, "Observed.PRM");
        ExpectCutShort({1992, 1993, 1994});
        test::RunInWindow(
            user,
            [&](TRunMenu& r) {
                for (int run = 1; run <= 3; ++run) {
                    ASSERT_TRUE(r.ContinueButton.Click());
                    if (run != row.after) continue;
                    const std::vector<std::string> before = EvaluationWorkFiles();
                    user.OnModal(row.form, [](ui::Form& f) { EXPECT_TRUE(f.CloseByUser()); });
                    ASSERT_TRUE((r.*row.button).Click());
                    EXPECT_EQ(EvaluationWorkFiles(), before);
                }
                ASSERT_EQ(r.ContinueButton.Caption(), "REPEAT");
            },
            true);
        ExpectSavedEvaluation(row.observed);
    }
}

} // namespace
