// A run works on the environment the user composed and leaves it as it was: a late germination moves the
// crop cycle (and may lengthen the simulation period) only for the run, and whatever the session did
// before, the same environment gives the same season. Everything goes through the main window's file
// selection, its run button and the run window.
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "core/SoilFile.h"
#include "engine/ReferenceSeasons.h"
#include "engine/SeasonRunner.h"
#include "initial_conditions/InitialConditionsFile.h"
#include "run/RunWindowFixture.h"
#include "runtime/Files.h"
#include "shell/Main.h"
#include "soil/windows/SoilUnit.h"
#include "support/FieldInput.h"
#include "support/FileSelection.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"
#include "support/TextHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Every text a person reads on a window and its children, by control.
void CollectTexts(const ui::Control& c, std::map<std::string, std::string>& texts) {
    const std::string at = c.Name;
    if (const auto* edit = dynamic_cast<const ui::CustomEdit*>(&c))
        texts[at] = edit->Text();
    else if (c.Type() == ui::ControlType::ComboBox)
        texts[at] = static_cast<const ui::ComboBox&>(c).Text();
    else
        texts[at] = c.Caption();
    for (const ui::Control* child : c.Controls())
        if (child->Visible) CollectTexts(*child, texts);
}

std::map<std::string, std::string> MainWindowTexts() {
    std::map<std::string, std::string> texts;
    CollectTexts(*MainMenu, texts);
    return texts;
}

// The environment of the delayed germination: the example's weather, its degree-day crop sown on 1 July
// 1995 with the simulation period linked to it, the deep loam over the shallow water table, and a profile
// at wilting point in every layer; rainfed, no field management.
struct DelayedGermination : testing::Test {
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        test::PrepareRunWindow(folder);
        // The initial conditions at wilting point, written by the program's own writer for the deep loam.
        LoadSoilProfile(DataPath + "DeepLoam.SOL");
        rep_IniSWC& p = Simulation.InitialProfile;
        p = rep_IniSWC{};
        p.GivenAtDepths = false;
        p.ProfileAtFC = false;
        p.PointCount = SoilProfile.HorizonCount;
        for (int i = 0; i < p.PointCount; ++i) {
            p.PointDepth[i] = SoilHorizons[i].Thickness;
            p.PointWaterContent[i] = SoilHorizons[i].WP;
            p.PointECe[i] = 0.0;
        }
        SWCIniDescription = "the deep loam at wilting point";
        SaveInitialConditions(DataPath + "WiltingPoint.SW0", -9.0, 0.0, -9.0);
        // The program starts afresh on these files.
        test::RunResetHook();
        LoadInitialSettings();
        user.Show(*MainMenu);
    }

    // The user's choice of a file of the kind `button` offers (in the side panel its button opens).
    void Choose(ui::Button& button, const std::string& name, bool simulationPanel = false) {
        button.Click();
        ui::Control& panel = simulationPanel ? static_cast<ui::Control&>(MainMenu->BackPanelSimul)
                                             : static_cast<ui::Control&>(MainMenu->BackPanel);
        if (!panel.Visible) button.Click();
        test::PickInSelectMenu(user, name);
        ASSERT_TRUE((simulationPanel ? MainMenu->SelectButtonBis : MainMenu->SelectButton).Click());
    }

    void ChooseSowingDay(int day, int month, int year) {
        MainMenu->CallendarButton.Click();
        if (!MainMenu->BackPanel.Visible) MainMenu->CallendarButton.Click();
        ASSERT_TRUE(test::TypeInto(MainMenu->EditYear, std::to_string(year)));
        ASSERT_TRUE(MainMenu->ComboMonth.Pick(month - 1));
        ASSERT_TRUE(MainMenu->ComboDay.Pick(day - 1));
    }

    void ComposeEnvironment() {
        Choose(MainMenu->ClimateButton, "Wageningen.CLI");
        Choose(MainMenu->CropButton, "GenericGDD.CRO");
        ChooseSowingDay(1, 7, 1995);
        Choose(MainMenu->SoilButton, "DeepLoam.SOL");
        Choose(MainMenu->PhreatButton, "Shallow.GWT");
        Choose(MainMenu->InitialButton, "WiltingPoint.SW0", true);
        ASSERT_EQ(Crop.FirstCropDay, DateToDayNumber(1, 7, 1995));
        ASSERT_TRUE(Simulation.PeriodFollowsCrop);
        ASSERT_EQ(Simulation.FirstSimDay, Crop.FirstCropDay);
    }

    // The outputs of every run of a click of the run button up to the end of the last run, without the
    // moment of writing; `start` receives the whole shared state as the run window prepared the run.
    static std::string RunToTheEnd(TRunMenu& r, SharedStateSnapshot* start = nullptr) {
        if (start) {
            // The choice of output files made on leaving the window is the user's, not the season's.
            ModelState model = SharedState;
            model.OutputFilesSelected = {};
            *start = SharedStateSnapshot(model);
        }
        EXPECT_TRUE(r.ContinueButton.Click());
        while (r.Runner()->RunState() == RunPhase::RunEnded)
            EXPECT_TRUE(r.ContinueButton.Click());
        EXPECT_EQ(r.Runner()->RunState(), RunPhase::AllRunsEnded);
        r.Runner()->CloseOutputsForViewing();
        std::string outputs = reference::Outputs();
        r.Runner()->ReopenOutputsAfterViewing();
        return outputs;
    }

    // The output files kept in the output folder, each without its first line (the moment of writing).
    static std::string SavedOutputs() {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(OutputPath))
            files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        std::string all;
        for (const auto& f : files) {
            all += "==== " + f.filename().string() + "\n";
            const std::vector<std::string> lines = test::SplitLines(rt::ReadWholeFile(f.string()));
            for (size_t i = 1; i < lines.size(); ++i)
                all += lines[i] + "\n";
        }
        return all;
    }

    // Run from the main window to the end, the outputs kept in the emptied output folder; gives them.
    std::string Run(SharedStateSnapshot* start = nullptr) {
        std::filesystem::remove_all(OutputPath);
        std::filesystem::create_directories(OutputPath);
        test::RunInWindow(
            user, [&](TRunMenu& r) { RunToTheEnd(r, start); }, true);
        return SavedOutputs();
    }
};

// The environment as the file selection composed it, or saved as a single-run project (by the program's
// own writer) and chosen as a project.
struct LeftAsItWas : DelayedGermination, testing::WithParamInterface<bool> {};

TEST_P(LeftAsItWas, TheRunKeepsTheUsersSowingDateAndRunsAgainAsBefore) {
    ComposeEnvironment();
    if (GetParam()) {
        ProjectDescription = "the delayed germination";
        WriteProjectRun(DataPath + "Delayed.PRO", 1, 1);
        test::SelectProject(user, "Delayed.PRO");
        ASSERT_EQ(ProjectFile, "Delayed.PRO");
    }
    const auto shownBefore = MainWindowTexts();
    const int sowing = Crop.FirstCropDay;
    const int firstDay = Simulation.FirstSimDay, lastDay = Simulation.LastSimDay;

    std::string first, repeated;
    bool delayed = false, lengthened = false;
    std::filesystem::remove_all(OutputPath);
    std::filesystem::create_directories(OutputPath);
    test::RunInWindow(
        user,
        [&](TRunMenu& r) {
            first = RunToTheEnd(r);
            delayed = Crop.FirstCropDay > sowing;
            lengthened = Simulation.LastSimDay > lastDay;
            repeated = RunToTheEnd(r); // REPEAT
        },
        true);
    const std::string saved = SavedOutputs();
    ASSERT_NE(saved.find("Run.OUT"), std::string::npos);
    ASSERT_TRUE(delayed && lengthened) << "germination comes late, the crop cycle moves and the period grows";
    EXPECT_EQ(Crop.FirstCropDay, sowing);
    EXPECT_EQ(Simulation.FirstSimDay, firstDay);
    EXPECT_EQ(Simulation.LastSimDay, lastDay);
    EXPECT_EQ(MainWindowTexts(), shownBefore);
    EXPECT_EQ(repeated, first) << "REPEAT";
    EXPECT_EQ(Run(), saved) << "Run from the main window";
    EXPECT_EQ(MainWindowTexts(), shownBefore);
}

INSTANTIATE_TEST_SUITE_P(EnvironmentAndProject, LeftAsItWas, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "SingleRunProject" : "Environment";
                         });

// What the session did before the environment was composed and run again.
struct History {
    const char* name;
    std::function<void(DelayedGermination&)> act;
};

const History Histories[] = {
    // The delayed-germination run itself: the same environment run twice.
    {"RunAgain", [](DelayedGermination&) {}},
    {"OtherSoilAndBack",
     [](DelayedGermination& t) {
         t.Choose(MainMenu->SoilButton, "SiltyClayLoam.SOL");
         t.Choose(MainMenu->SoilButton, "DeepLoam.SOL");
     }},
    // Another soil, then the example's three runs, which keep the soil water from run to run.
    {"OtherSoilThenProjectKeepingSoilWater",
     [](DelayedGermination& t) {
         t.Choose(MainMenu->SoilButton, "SiltyClayLoam.SOL");
         test::SelectExampleProject(t.user);
         t.Run();
         ASSERT_TRUE(MainMenu->UndoProjButton2.CanUserAct());
         MainMenu->UndoProjButton2.Click();
     }},
    {"ShallowSoilAndBack",
     [](DelayedGermination& t) {
         LoadSoilProfile(DataPath + "DeepLoam.SOL");
         SoilHorizons[0].Thickness = 0.5;
         SoilDescription = "shallow";
         SaveSoilProfile(DataPath + "ShallowLoam.SOL");
         t.Choose(MainMenu->SoilButton, "ShallowLoam.SOL");
         t.Run();
         t.Choose(MainMenu->SoilButton, "DeepLoam.SOL");
     }},
    {"SoilEditorOpenedAndSaved",
     [](DelayedGermination& t) {
         MainMenu->SoilButton.Click();
         if (!MainMenu->BackPanel.Visible) MainMenu->SoilButton.Click();
         t.user.OnModal("SoilNewMenu",
                        [](ui::Form& f) { ASSERT_TRUE(static_cast<TSoilNewMenu&>(f).SaveButton.Click()); });
         ASSERT_TRUE(MainMenu->CharacteristicsButton.Click());
     }},
};

struct AfterHistory : DelayedGermination, testing::WithParamInterface<History> {};

TEST_P(AfterHistory, TheSameEnvironmentGivesTheSameSeason) {
    ComposeEnvironment();
    SharedStateSnapshot freshStart;
    const std::string fresh = Run(&freshStart);
    GetParam().act(*this);
    ComposeEnvironment();
    SharedStateSnapshot start;
    EXPECT_EQ(Run(&start), fresh);
    EXPECT_TRUE(test::StatesEqual(start, freshStart)) << "the whole shared state at the start of the run";
}

INSTANTIATE_TEST_SUITE_P(Histories, AfterHistory, testing::ValuesIn(Histories),
                         [](const testing::TestParamInfo<History>& info) { return info.param.name; });

} // namespace
