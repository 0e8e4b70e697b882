// Closing the season runner gives the user's environment back: after Activate, the runs and Close, the
// whole shared state is the one before Activate, apart from what closing keeps over it; and a project run
// again through the same runner gives the same work files. The example's three-run project is run with
// the degree-day crop in its third run, so that the last run's crop is not the first run's.
#include "ReferenceSeasons.h"
#include "RunEnvironment.h"
#include "core/Compartments.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/RootZone.h"
#include "core/SoilFile.h"
#include "engine/DailyBudget.h"
#include "engine/SeasonRunner.h"
#include "engine/Simul.h"
#include "project_files/ProjectLoading.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "support/DataFiles.h"
#include "support/OutputAndWorkFiles.h"
#include "support/ProgramFolder.h"
#include "support/StatesEqual.h"
#include "support/TextHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// The state the last run ended with, as the observer saw it before closing.
struct LastRunEnd : RunObserver {
    std::array<rep_Compartment, MaxCompartments> compartments{};
    rep_storage storage;
    std::string cropFile;
    void RunEnded(const SeasonRunner&) override {
        compartments = SoilCompartments;
        storage = Simulation.Storage;
        cropFile = CropFile;
    }
};

class SeasonRunnerClosing : public testing::Test {
protected:
    void SetUp() override {
        folder_.CopyResource("DATA");
        runenv::StartProgramIn(folder_.Root());
        // The example's project with the degree-day crop in place of the generic crop in its third run.
        std::vector<std::string> lines = test::SplitLines(folder_.Read("DATA/Wageningen.PRM"));
        int crops = 0;
        for (std::string& line : lines)
            if (rt::Trim(line) == "Generic.CRO" && ++crops == 3) line = "   GenericGDD.CRO";
        ASSERT_EQ(crops, 3);
        folder_.WriteLines("DATA/Mixed.PRM", lines);
        LoadProjectForRunning(DataPath + "Mixed.PRM");
        ASSERT_EQ(Simulation.RunCount, 3);
        ASSERT_EQ(CropFile, "Generic.CRO");
    }

    // Activate, every run to its end; the outputs of the runs (without the moment of writing), then Close.
    std::string RunAllAndClose(SeasonRunner& runner) {
        EXPECT_TRUE(runenv::RunEveryRun(runner));
        std::string outputs = reference::Outputs();
        runner.Close(false);
        return outputs;
    }

    // The example's project with each `name` in place of the `nr`th naming of its `file`, written as
    // `project`.
    struct Naming {
        std::string file;
        int nr;
        std::string name;
    };
    void WriteProjectNaming(const std::string& project, const std::vector<Naming>& namings) const {
        std::vector<std::string> lines = test::SplitLines(folder_.Read("DATA/Wageningen.PRM"));
        for (const Naming& n : namings) {
            int found = 0;
            for (std::string& line : lines)
                if (rt::Trim(line) == n.file && ++found == n.nr) line = "   " + n.name;
            ASSERT_GE(found, n.nr) << n.file;
        }
        folder_.WriteLines("DATA/" + project, lines);
    }

    // Every output kept on closing: the seasonal results and the nine daily files.
    static void KeepEveryOutput() {
        for (int flag = 1; flag <= 11; ++flag)
            OutputFilesSelected[flag - 1] = true;
    }

    test::ProgramFolder folder_;
};

// With the profile reset at the start (the default), closing gives the start profile back; with the profile
// kept, it keeps the soil water and salt the last run reached as the start of the next showing.
class ClosingGivesBack : public SeasonRunnerClosing, public testing::WithParamInterface<bool> {};

TEST_P(ClosingGivesBack, TheWholeStateBeforeActivateApartFromTheListedCarryOvers) {
    const bool keep = GetParam();
    if (keep) Simulation.ResetProfileAtStart = false;
    // A germination delay left over in the state: the seasons count their own, and closing leaves none.
    Simulation.DevelopmentDelay = 4;
    const ModelState before = SharedState;
    const SharedStateSnapshot wholeBefore;

    LastRunEnd last;
    SeasonRunner runner(&last);
    RunAllAndClose(runner);
    ASSERT_EQ(last.cropFile, "GenericGDD.CRO") << "the last run grows another crop";
    ASSERT_NE(last.compartments, before.SoilCompartments) << "the seasons moved the soil water";

    // The crop given back is the first run's as loaded, not the last run's.
    EXPECT_EQ(Crop.CGC, before.Crop.CGC);
    EXPECT_EQ(Crop.CGCPerGDD, before.Crop.CGCPerGDD);
    if (!keep)
        EXPECT_EQ(WaterTotals.TotalStart, before.WaterTotals.TotalStart) << "the start total of the water";

    // What closing keeps over the environment.
    ModelState expected = before;
    expected.Simulation.Storage = last.storage; // the assimilates stored for a next season
    expected.Simulation.DevelopmentDelay = 0;   // no germination delay over the crop given back
    if (keep) {
        double water = 0.0;
        std::array<double, MaxHorizons> horizonWater{};
        for (int i = 0; i < NrCompartments; ++i) {
            const rep_Compartment& r = last.compartments[i];
            rep_Compartment& c = expected.SoilCompartments[i];
            c.WaterContent = r.WaterContent;
            c.SaltDissolved = r.SaltDissolved;
            c.SaltDeposited = r.SaltDeposited;
            expected.Simulation.CompartmentThetaStart[i] = r.WaterContent;
            expected.Simulation.CompartmentECeStart[i] = CompartmentECe(r);
            water += 1000.0 * r.WaterContent * r.Thickness; // the example's soil holds no gravel
            horizonWater[r.HorizonNr - 1] += 1000.0 * r.WaterContent * r.Thickness;
        }
        EXPECT_NEAR(WaterTotals.TotalStart, water, 1e-9) << "the water balance starts from the kept profile";
        expected.WaterTotals.TotalStart = WaterTotals.TotalStart;
        expected.PreviousDayValid = true; // the kept profile is a simulated day's
        for (int h = 0; h < SoilProfile.HorizonCount; ++h) {
            EXPECT_NEAR(SoilHorizons[h].HorizonWater, horizonWater[h], 1e-9) << "horizon " << h + 1;
            expected.SoilHorizons[h].HorizonWater = SoilHorizons[h].HorizonWater;
        }
    }
    EXPECT_TRUE(test::StatesEqual(SharedState, expected)) << "the model state, apart from the carry-overs";
    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(before), wholeBefore)) << "the module states";
}

INSTANTIATE_TEST_SUITE_P(ResetAndKeep, ClosingGivesBack, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& p) { return p.param ? "Keep" : "Reset"; });

TEST_F(SeasonRunnerClosing, TheProjectRunAgainThroughTheRunnerGivesTheSameWorkFiles) {
    SeasonRunner runner;
    const std::string first = RunAllAndClose(runner);
    const std::string second = RunAllAndClose(runner);
    ASSERT_NE(first.find("==== Run.OUT"), std::string::npos);
    EXPECT_TRUE(second == first) << reference::Compare(first, second);
}

// A click to the end of the third run whose second run cannot start (its ETo series, cut to 1992 since the
// project was chosen: a project whose run cannot start is not loaded) keeps the first run as closing after
// it keeps it: every line the click wrote, and the state that run left.
TEST_F(SeasonRunnerClosing, ARunRefusedWithinAClickKeepsTheFinishedRunAsClosingAfterItDoes) {
    const std::string wholeETo = folder_.Read("DATA/Wageningen.ETo");
    WriteProjectNaming("ShortETo.PRM", {{"Wageningen.ETo", 2, "Short.ETo"}});
    KeepEveryOutput();
    const SharedStateSnapshot start;

    LastRunEnd end;
    auto runAndClose = [&](int runNrToGo) {
        start.Restore();
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path("OUTP")))
            std::filesystem::remove(entry.path());
        folder_.Write("DATA/Short.ETo", wholeETo);
        LoadProjectForRunning(DataPath + "ShortETo.PRM");
        folder_.Write("DATA/Short.ETo",
                      test::SeriesText("ETo of 1992 only", 1, 1, 1, 1992, 366, "      2.5"));
        SeasonRunner runner(&end);
        runner.Activate();
        rep_StopPoint stop;
        stop.RunNrToGo = runNrToGo;
        if (runNrToGo == 1) {
            runner.Continue(stop);
        } else {
            EXPECT_THROW(runner.Continue(stop), rt::InOutError);
            EXPECT_TRUE(runner.FinishedRunsKept());
            EXPECT_EQ(runner.OutputRunCount(), 1);
            EXPECT_TRUE(test::StatesEqual(SoilCompartments, end.compartments))
                << "the state is the one the first run left";
            EXPECT_EQ(CropFile, end.cropFile);
        }
        const ModelState beforeClosing = SharedState;
        EXPECT_TRUE(runner.Close(true));
        return std::tuple{beforeClosing, SharedStateSnapshot(), test::OutputAndWorkFiles(folder_)};
    };
    const auto [afterRun1, givenAfterRun1, filesAfterRun1] = runAndClose(1);
    ASSERT_EQ(filesAfterRun1.count("OUTP/" + OutputFilePrefix + "Clim.OUT"), 1u);
    const auto [afterRefusal, givenAfterRefusal, filesAfterRefusal] = runAndClose(3);
    EXPECT_THAT(test::Differing(filesAfterRefusal, filesAfterRun1), testing::IsEmpty());
    EXPECT_TRUE(test::StatesEqual(afterRefusal, afterRun1)) << "before closing";
    EXPECT_TRUE(test::StatesEqual(givenAfterRefusal, givenAfterRun1)) << "after closing";
}

// Closing whose output file cannot take its last lines (Linux's full device takes them until they are
// written) ends as closing without keeping the outputs does, and then names the file.
TEST_F(SeasonRunnerClosing, AFileThatCannotBeWrittenAtClosingStillGivesTheEnvironmentBack) {
    KeepEveryOutput();
    const SharedStateSnapshot start;
    auto fiveDaysThenClose = [&](bool fullDevice) {
        start.Restore();
        if (fullDevice) std::filesystem::create_symlink("/dev/full", folder_.Path("SIMUL/Clim.OUT"));
        SeasonRunner runner;
        runner.Activate();
        rep_StopPoint five;
        five.Choice = StopChoice::DayStep;
        five.DayStep = 5;
        runner.Continue(five);
        if (!fullDevice) {
            runner.Close(false);
        } else {
            try {
                runner.Close(true);
                ADD_FAILURE() << "the failure was not reported";
            } catch (const rt::InOutError& e) {
                EXPECT_THAT(e.FileName(), testing::HasSubstr("Clim.OUT"));
            }
        }
        return std::pair{SharedStateSnapshot(), test::OutputAndWorkFiles(folder_)};
    };
    const auto [given, files] = fiveDaysThenClose(false);
    const auto [givenAfterFailure, filesAfterFailure] = fiveDaysThenClose(true);
    EXPECT_TRUE(test::StatesEqual(givenAfterFailure, given));
    EXPECT_THAT(test::Differing(filesAfterFailure, files), testing::IsEmpty());
}

// The runs of a project may root to different depths: the legends of a file of several runs name no depth
// that the heading of one of its runs contradicts. The third run starts afresh on 0.40 m of soil over a
// hardpan that roots hardly enter.
TEST_F(SeasonRunnerClosing, TheLegendsOfSeveralRunsHoldForTheHeadingOfEachRun) {
    std::vector<std::string> soil = test::SplitLines(folder_.Read("DATA/SiltyClayLoam.SOL"));
    ASSERT_EQ(soil.size(), 9u);
    soil[4] = "        2                   : number of soil horizons";
    soil[8] = "    0.40    52.0  44.0  23.0   150.0        100         0     -0.516600  1.622512   loam";
    soil.push_back(
        "    1.60    52.0  44.0  23.0   150.0         20         0     -0.516600  1.622512   hardpan");
    folder_.WriteLines("DATA/Hardpan.SOL", soil);
    WriteProjectNaming("Hardpan.PRM", {{"SiltyClayLoam.SOL", 3, "Hardpan.SOL"},
                                       {"KeepSWC", 2, "(None)"},
                                       {"Keep soil water profile of previous run", 2, "(None)"}});
    KeepEveryOutput();
    // The depths a line names: that of the profile ("0.00 - 2.00 m") and that of the root zone ("Zx = 1.00").
    const auto depthsOf = [](const std::string& line) {
        std::map<std::string, std::string> depths;
        for (const char* mark : {"0.00 - ", "Zx = "})
            if (const size_t at = line.find(mark); at != std::string::npos) {
                const size_t from = at + std::string(mark).size();
                depths[mark] = line.substr(from, line.find(' ', from) - from);
            }
        return depths;
    };
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 1 ? "in French" : "in English");
        Language = language;
        LoadProjectForRunning(DataPath + "Hardpan.PRM");
        SeasonRunner runner;
        runner.Activate();
        rep_StopPoint all;
        all.RunNrToGo = 3;
        runner.Continue(all);
        ASSERT_TRUE(runner.Close(true));

        for (const char* file : {"Prof.OUT", "Salt.OUT"}) {
            SCOPED_TRACE(file);
            std::vector<std::map<std::string, std::string>> headings;
            std::vector<std::string> legend;
            bool inLegend = false;
            for (const std::string& line :
                 test::SplitLines(folder_.Read("OUTP/" + OutputFilePrefix + file))) {
                if (line.rfind("** ", 0) == 0) headings.push_back(depthsOf(line));
                inLegend = inLegend || line == (language == 1 ? "Légende" : "Legend");
                if (inLegend) legend.push_back(line);
            }
            ASSERT_EQ(headings.size(), 3u);
            ASSERT_FALSE(headings[0].empty());
            if (headings[0].count("Zx = "))
                ASSERT_NE(headings[2].at("Zx = "), headings[0].at("Zx = "))
                    << "the third run roots less deep";
            for (const std::string& line : legend)
                for (const auto& [mark, depth] : depthsOf(line))
                    for (const auto& heading : headings)
                        EXPECT_EQ(heading.at(mark), depth) << line;
        }
    }
}

// Every total of the profile's water counts the gravel out: the total a load or a reset of the season sums
// leaves is the one the day's balance starts from.
TEST(ProfileWater, EveryTotalCountsTheGravelOut) {
    test::ProgramFolder folder;
    SetProgramFolders(folder.Root());
    LoadInitialSettings();
    LoadSoilProfile(SimulPath + "DEFAULT.SOL");
    SoilHorizons[0].GravelVolume = 25.0;
    double atFieldCapacity = 0.0;
    InitialiseCompartmentsAtFC(NrCompartments, SoilProfile.HorizonCount, SoilHorizons, atFieldCapacity,
                               SoilCompartments);
    double depth = 0.0;
    for (int i = 0; i < NrCompartments; ++i)
        depth += SoilCompartments[i].Thickness;
    const double fineEarth = 1000.0 * depth * SoilHorizons[0].FC / 100.0 * 0.75;
    EXPECT_NEAR(atFieldCapacity, fineEarth, 1e-9) << "the soil loaded at field capacity";
    EXPECT_NEAR(SoilHorizons[0].HorizonWater, fineEarth, 1e-9) << "the water of its horizon";

    ResetSeasonTotals(SeasonTotals);
    EXPECT_NEAR(WaterTotals.TotalStart, fineEarth, 1e-9) << "the season sums reset";

    WaterAddedBeforeDay = 0.0;
    TallyWaterAndSalt(0, Simulation.FirstSimDay);
    EXPECT_NEAR(WaterTotals.TotalStart, fineEarth, 1e-9) << "the start of the day's balance";
}

} // namespace
