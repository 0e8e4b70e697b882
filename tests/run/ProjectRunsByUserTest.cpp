// A run of a project depends on the runs before it only through what it keeps, also as a user runs it: the
// project chosen in the main window, Run, and the run window's clicks. A project of two short runs on the
// example's weather, bunds on the silty clay loam, where one run starts a standing crop (canopy, biomass,
// roots) with a pond between the bunds under saline irrigation rules, and the other names no initial
// conditions and a schedule of a version without a salinity column. Along each road (one click to the end
// of all runs, NEXT RUN after NEXT RUN, REPEAT after the runs, the main window's run spinner moved before
// Run) each run writes its season line and its daily lines as the same run writes them as a project of its
// own, run through the same windows.
#include "RunWindowFixture.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Management.h"
#include "core/Project.h"
#include "engine/OutputFiles.h"
#include "engine/SeasonRunner.h"
#include "initial_conditions/InitialConditionsFile.h"
#include "run/RunWindow.h"
#include "runtime/Numbers.h"
#include "shell/Main.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/TextHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// What one run names besides the example's climate, crop and soil.
struct RunFiles {
    const char* initial;
    const char* irrigation;
};
const RunFiles Standing{"Standing.SW0", "SalineRules.IRR"}; // ends its rules at 2.0 dS/m
const RunFiles Bare{NoFileName, "Old.IRR"};

// A schedule of a version before salinity columns: its water carries no salt.
const char* const OldSchedule = R"(schedule of version 3.1: 30 mm on days 5, 15 and 25
   3.1   : version
   1     : Sprinkler irrigation
 100     : Percentage of soil surface wetted by irrigation
   1     : Irrigation events given by day

   Day    Depth (mm)
======================
     5        30
    15        30
    25        30
)";

void WriteRunFiles(const test::ProgramFolder& folder) {
    SWCIniDescription = "a standing crop: 40 % canopy, 1.2 t/ha, roots at 0.50 m; 21.3 mm between bunds";
    rep_IniSWC& p = Simulation.InitialProfile;
    p = rep_IniSWC();
    p.GivenAtDepths = false;
    p.ProfileAtFC = false;
    p.PointCount = 1;
    p.PointDepth[0] = 2.00; // thickness (m)
    p.PointWaterContent[0] = 30.0;
    p.PointECe[0] = 1.0;
    SurfaceWater = 21.3;
    SurfaceWaterEC = 1.5;
    SaveInitialConditions(DataPath + Standing.initial, 40.0, 1.2, 0.50);
    SurfaceWater = 0.0;
    SurfaceWaterEC = 0.0;

    SetFieldManagementToNone();
    ManagementDescription = "bunds of 0.25 m";
    FieldManagement.BundHeight = 0.25;
    SaveFieldManagement(DataPath + "Bunds.MAN");
    SetFieldManagementToNone();

    folder.Write("DATA/Old.IRR", OldSchedule);
}

void Name(ProjectRunBlock& b, ProjectEntry entry, const std::string& name) {
    ProjectRunEntry& e = b.Entries[entry];
    e.Name = name;
    e.FolderLine = FileInUse(name) ? "DATA/" : NoFileName;
    e.Lines[1] = "   " + name;
    e.Lines[2] = "   " + e.FolderLine;
}

// The example's run 1 moved to `year`, simulated five weeks from sowing on 1 May, naming `files`.
ProjectRunBlock BlockOf(const ProjectContents& example, const RunFiles& files, int year) {
    ProjectRunBlock b = example.Runs[0];
    const int sowing = DateToDayNumber(1, 5, year);
    b.DayLines = ProjectDayLines(1, sowing, sowing + 35, sowing, sowing + 124);
    Name(b, EntryInitialConditions, files.initial);
    Name(b, EntryIrrigation, files.irrigation);
    Name(b, EntryManagement, "Bunds.MAN");
    Name(b, EntryGroundwater, NoFileName);
    return b;
}

void WriteProject(const std::string& name, const ProjectContents& example, const std::vector<RunFiles>& runs,
                  int firstYear) {
    ProjectContents project = example;
    project.DescriptionLine = "runs of a standing crop and of a bare field";
    project.Runs.clear();
    for (size_t r = 0; r < runs.size(); ++r)
        project.Runs.push_back(BlockOf(example, runs[r], firstYear + static_cast<int>(r)));
    WriteProjectFile(DataPath + name, project);
}

// Per run in the output files of the run in hand: its lines of every daily file and its season line of
// Run.OUT without the run number.
std::vector<std::string> WrittenRuns(const test::ProgramFolder& folder) {
    std::vector<std::vector<std::string>> files;
    for (const char* name : DailyOutputFileNames) {
        std::vector<std::string> runs;
        for (const std::string& line : test::SplitLines(folder.Read(std::string("SIMUL/") + name))) {
            if (line.rfind("**", 0) == 0)
                runs.emplace_back();
            else if (!runs.empty() && !rt::Trim(line).empty())
                runs.back() += line + "\n";
        }
        files.push_back(runs);
    }
    std::vector<std::string> seasons;
    for (const std::string& line : test::SplitLines(folder.Read("SIMUL/Run.OUT"))) {
        const std::vector<std::string> t = test::Tokens(line);
        if (t.size() < 22 || !rt::ParseReal(t[0]) || !rt::ParseReal(t[21])) continue;
        std::string rest;
        for (size_t i = 1; i < t.size(); ++i)
            rest += t[i] + " ";
        seasons.push_back(rest);
    }
    files.push_back(seasons);
    std::vector<std::string> runs(seasons.size());
    for (size_t r = 0; r < runs.size(); ++r)
        for (size_t k = 0; k < files.size(); ++k)
            runs[r] += "== " + std::to_string(k) + "\n" + (r < files[k].size() ? files[k][r] : "(missing)\n");
    return runs;
}

// The first line where two takes of a run differ, or "" when they are the same.
std::string FirstDifference(const std::string& a, const std::string& b) {
    const std::vector<std::string> x = test::SplitLines(a), y = test::SplitLines(b);
    for (size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
        const std::string l = i < x.size() ? x[i] : "(none)", m = i < y.size() ? y[i] : "(none)";
        if (l != m) return "line " + std::to_string(i + 1) + ":\n  " + l + "\n  " + m;
    }
    return "";
}

enum class Road { OneClick, NextRun, Repeat, Spinner };

class ProjectRunsByUser : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        test::PrepareRunWindow(folder);
        WriteRunFiles(folder);
        user.Show(*MainMenu);
        // The short runs say at their starts that they stop before their crop's maturity, as many times as
        // a road starts them; RunAlong lets nothing else be shown.
        user.AllowMessages();
    }

    // The project chosen in the main window, run along the road; what each run wrote.
    std::vector<std::string> RunAlong(const std::string& project, Road road, int count) {
        test::SelectProject(user, project);
        if (road == Road::Spinner)
            for (int r = 2; r <= count; ++r)
                EXPECT_TRUE(MainMenu->SpinButtonRun.ClickUp());
        std::vector<std::string> written;
        test::RunInWindow(user, [&](TRunMenu& r) {
            ASSERT_TRUE(r.RadioRun.Checked());
            if (road == Road::NextRun) {
                for (int run = 1; run <= count; ++run)
                    ASSERT_TRUE(r.ContinueButton.Click());
            } else if (count > 1) { // a project of one run has no box of runs
                ASSERT_TRUE(r.EditRunNrGo.Click());
                test::TypeOver(r.EditRunNrGo, std::to_string(count));
                ASSERT_TRUE(r.EditRunNrGo.Leave());
                ASSERT_TRUE(r.ContinueButton.Click());
            } else {
                ASSERT_TRUE(r.ContinueButton.Click());
            }
            ASSERT_EQ(r.Runner()->RunState(), RunPhase::AllRunsEnded);
            if (road == Road::Repeat) {
                EXPECT_EQ(r.ContinueButton.Caption(), "REPEAT");
                ASSERT_TRUE(r.ContinueButton.Click()); // run 1 again, its outputs begun anew
                ASSERT_EQ(r.Runner()->RunNumber(), 2);
            }
            r.Runner()->CloseOutputsForViewing();
            written = WrittenRuns(folder);
            r.Runner()->ReopenOutputsAfterViewing();
        });
        for (const std::string& text : user.MessageTexts())
            EXPECT_THAT(text, testing::StartsWith("The simulation ends on "));
        user.ForgetMessages();
        return written;
    }
};

TEST_F(ProjectRunsByUser, EachRunWritesWhatItWritesAsAProjectOfItsOwnAlongEveryRoad) {
    const ProjectContents example = ReadProjectFile(DataPath + "Wageningen.PRM");
    struct Row {
        const char* name;
        std::vector<RunFiles> runs;
        Road road;
        int compared; // the runs the road leaves in the outputs
    };
    // Run 2 of a bare field follows the standing crop; run 1 of the bare field is run again by REPEAT or
    // runs after the spinner loaded the standing crop of run 2.
    const Row rows[] = {
        {"one click to the end of all runs", {Standing, Bare}, Road::OneClick, 2},
        {"NEXT RUN", {Standing, Bare}, Road::NextRun, 2},
        {"REPEAT after the runs", {Bare, Standing}, Road::Repeat, 1},
        {"the main window's spinner on run 2 before Run", {Bare, Standing}, Road::Spinner, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WriteProject("Runs.PRM", example, row.runs, 1992);
        const std::vector<std::string> together =
            RunAlong("Runs.PRM", row.road, static_cast<int>(row.runs.size()));
        ASSERT_EQ(together.size(), static_cast<size_t>(row.compared));
        for (int r = 0; r < row.compared; ++r) {
            SCOPED_TRACE("run " + std::to_string(r + 1));
            WriteProject("Alone.PRO", example, {row.runs[static_cast<size_t>(r)]}, 1992 + r);
            const std::vector<std::string> alone = RunAlong("Alone.PRO", Road::OneClick, 1);
            ASSERT_EQ(alone.size(), 1u);
            EXPECT_EQ(FirstDifference(together[static_cast<size_t>(r)], alone[0]), "")
                << "in the project, then alone";
        }
    }
}

} // namespace
