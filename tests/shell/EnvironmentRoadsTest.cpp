// The main window's choices, whatever their order and road, leave the state the project loader gives for
// the same files: the initial conditions with their crop state and pond, the bunds' start water, the
// off-season irrigation of its file, and the compartments dialog's new compartments.
#include "core/Compartments.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Management.h"
#include "core/Project.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/SelectSimple.h"
#include "engine/SeasonRunner.h"
#include "environment/Environment.h"
#include "project/windows/CreateProjM.h"
#include "project/windows/ProjectForms.h"
#include "project/windows/UpdateProject.h"
#include "runtime/Numbers.h"
#include "shell/Main.h"
#include "shell/Select.h"
#include "soil/windows/SoilComp.h"
#include "soil/windows/SoilForms.h"
#include "support/ConfirmAnswer.h"
#include "support/FieldInput.h"
#include "support/FileSelection.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// 20 vol % and no salt, a crop already standing (40 %, 1.2 t/ha, 0.50 m) and 80 mm between the bunds.
const char* const PondStart = "Pond and standing crop\n"
                              "     7.1   : Selvanor Version (August 2023)\n"
                              "    40.00  : initial canopy cover\n"
                              "     1.200 : initial dry above-ground biomass\n"
                              "     0.50  : initial effective rooting depth\n"
                              "    80.0   : water layer (mm) stored between soil bunds\n"
                              "     0.00  : electrical conductivity of water layer\n"
                              "     0     : soil water content specified for specific layers\n"
                              "     1     : number of layers considered\n"
                              "\n"
                              "Thickness layer (m)     Water content (vol%)     ECe(dS/m)\n"
                              "==============================================================\n"
                              "     4.00                  20.00                    0.00\n";

class EnvironmentRoads : public testing::Test {
public:
    test::ProgramFolder folder;
    test::ScriptedUser user;
    TMainMenu* m = nullptr;

    void SetUp() override {
        folder.CopyResource("DATA");
        folder.Write("DATA/Pond.SW0", PondStart);
        folder.Write("DATA/Gone.SW0", PondStart);
        CreateMainForms();
        CreateSoilForms();
        CreateProjectForms();
        m = MainMenu;
        LoadInitialSettings();
        // Bunds of 0.25 m, and an off-season of 2 x 40 mm before and 1 x 30 mm after the season.
        FieldManagement.BundHeight = 0.25;
        ManagementDescription = "Bunds of 0.25 m";
        SaveFieldManagement(DataPath + "Bunds.MAN");
        IrriBeforeSeason[0] = {10, 40};
        IrriBeforeSeason[1] = {20, 40};
        IrriAfterSeason[0] = {15, 30};
        IrriECwBeforeSeason = 1.5;
        OffSeasonDescription = "Off-season irrigation";
        SaveOffSeasonFile(DataPath + "Off.OFF");
        StartAfresh();
        user.Show(*m);
    }
    // The initial settings, with a simulation that starts 30 days before the crop: the off-season counts.
    void StartAfresh() {
        LoadInitialSettings();
        Simulation.FirstSimDay = Crop.FirstCropDay - 30;
        Simulation.PeriodFollowsCrop = false;
        m->RefreshMainMenu();
    }
    void TearDown() override { Language = 0; }

    static bool SimulationKind(const ui::Button& kind) {
        return &kind == &MainMenu->InitialButton || &kind == &MainMenu->OffSeasonButton;
    }
    void OpenSelection(ui::Button& kind) {
        ASSERT_TRUE(kind.Click());
        ASSERT_TRUE((SimulationKind(kind) ? m->SelectButtonBis : m->SelectButton).Click());
    }
    // The file chosen in the dialog of the kind, and Main Menu.
    void Choose(ui::Button& kind, const std::string& name) {
        test::PickInSelectMenu(user, name);
        OpenSelection(kind);
    }
    // "UNDO selection" (the kind's no-file value), and Main Menu.
    void ChooseNone(ui::Button& kind) {
        user.OnModal("SelectMenu", [](ui::Form& f) {
            auto& s = static_cast<TSelectMenu&>(f);
            // Hidden when the kind holds no file already.
            if (s.UndoClimateButton.Visible) ASSERT_TRUE(s.UndoClimateButton.Click());
            ASSERT_TRUE(s.OkButton.Click());
        });
        OpenSelection(kind);
    }
    // The file in use deleted in the dialog, which is then left by Cancel.
    void DeleteCurrentThenCancel(ui::Button& kind, const std::string& name) {
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        user.OnModal("SelectMenu", [name](ui::Form& f) {
            auto& s = static_cast<TSelectMenu&>(f);
            for (int r = 1; r < s.StringGrid1.RowCount(); ++r)
                if (s.StringGrid1.Cells(0, r) == name) s.StringGrid1.SelectCell(0, r);
            ASSERT_TRUE(s.DeleteButton.Click());
            ASSERT_TRUE(s.CancelButton.Click());
        });
        OpenSelection(kind);
    }
    // The environment as a one-run project, and in the project update window the irrigation "(None)" and
    // then the same file again ("Sprinkler.IRR" when rainfed), Main Menu and Yes when it asks.
    void UpdateIrrigationAsProject() {
        ProjectFile = "Environment.PRO";
        ProjectFileFull = DataPath + ProjectFile;
        ProjectDescription = "Environment";
        WriteProjectRun(ProjectFileFull, 1, Simulation.CultivationYear);
        const std::string again = FileInUse(IrrigationFile) ? IrrigationFile : "Sprinkler.IRR";
        const bool asks = again != IrrigationFile;
        user.OnModal("UpdateProjectForm", [this, again, asks](ui::Form&) {
            TUpdateProjectForm& w = *UpdateProjectForm;
            ASSERT_TRUE(w.PageControlProj.SelectTab(w.TabSheetContent.PageIndex()));
            if (FileInUse(IrrigationFile)) {
                user.OnModal("SelectSimpleMenu", [](ui::Form& f) {
                    auto& s = static_cast<TSelectSimpleMenu&>(f);
                    ASSERT_TRUE(s.UndoClimateButton.Click());
                    ASSERT_TRUE(s.OkButton.Click());
                });
                ASSERT_TRUE(w.IrriButton.Click());
                ASSERT_EQ(IrrigationFile, "(None)");
            }
            user.OnModal("SelectSimpleMenu", [again](ui::Form& f) {
                auto& s = static_cast<TSelectSimpleMenu&>(f);
                for (int r = 1; r < s.StringGrid1.RowCount(); ++r)
                    if (s.StringGrid1.Cells(0, r) == again) s.StringGrid1.SelectCell(0, r);
                ASSERT_TRUE(s.OkButton.Click());
            });
            ASSERT_TRUE(w.IrriButton.Click());
            if (asks) test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            ASSERT_TRUE(w.MainButton.Click());
        });
        OpenUpdateProject("PRO");
    }
    // The environment composed as a one-run project from the main window: the composer's Create, named
    // "Composed", and the project loaded.
    void ComposeAsProject() {
        if (folder.Exists("DATA/Composed.PRO")) folder.Remove("DATA/Composed.PRO");
        user.OnModal("SelectMenu", [](ui::Form& f) {
            auto& s = static_cast<TSelectMenu&>(f);
            ASSERT_TRUE(s.RadioCreate1.Click());
            ASSERT_TRUE(s.CreateButton.Click());
        });
        user.OnModal("CreateProjMMenu", [this](ui::Form& f) {
            user.OnModal("CopyMenu", [](ui::Form& c) {
                auto& copy = static_cast<TCopyMenu&>(c);
                test::TypeOver(copy.EditNewName, "Composed");
                test::TypeOver(copy.EditDescription, "Composed");
                ASSERT_TRUE(copy.CopyButton.Click());
            });
            ASSERT_TRUE(static_cast<TCreateProjMMenu&>(f).CreateButton.Click());
        });
        m->ProjectButton.Click();
        m->SelectButtonBis.Click();
        ASSERT_EQ(ProjectFile, "Composed.PRO");
    }
    // The compartments dialog: `count` compartments of `thickness` m, and OK.
    void NewCompartments(int count, double thickness) {
        test::ShowModal(user, *CompartmentsMenu, [count, thickness](TCompartmentsMenu& w) {
            w.PageControl1.SelectTab(1);
            w.CompartmentBox.Pick(count - 1);
            test::TypeOver(w.EditCT, rt::FloatToStr(thickness));
            ASSERT_TRUE(w.SetCommonButton.Click());
            ASSERT_TRUE(w.OKButton.Click());
        });
    }

    // The initial settings, under the names of the project in use (the project is named, not a file of the
    // environment).
    static void FreshStateUnderTheSameProjectName() {
        const std::string names[] = {ProjectFile, ProjectFileFull, ProjectDescription, OutputFilePrefix};
        LoadInitialSettings();
        ProjectFile = names[0];
        ProjectFileFull = names[1];
        ProjectDescription = names[2];
        OutputFilePrefix = names[3];
    }
    // A season (to the end of the run) from the state as it is; the state stays.
    static rep_SeasonTotals Season() {
        const SharedStateSnapshot before;
        FitCompartmentsForRun();
        rep_SeasonTotals totals;
        {
            SeasonRunner runner(nullptr);
            runner.Activate();
            runner.Continue(rep_StopPoint{});
            totals = SeasonTotals;
            runner.Close(false);
        }
        before.Restore();
        return totals;
    }
    // The season of the main window's state and that of the state the loader gives for the same files.
    static testing::AssertionResult SameSeasonAsTheLoaders() {
        const SharedStateSnapshot reached;
        const rep_SeasonTotals shown = Season();
        const ProjectRunBlock run = EnvironmentRunBlock();
        CompartmentValues thickness{};
        for (int i = 0; i < MaxCompartments; ++i)
            thickness[i] = SoilCompartments[i].Thickness;
        const int count = NrCompartments;
        FreshStateUnderTheSameProjectName();
        const EnvironmentResult refused = LoadEnvironmentRunBlock(run);
        if (!refused) ChangeCompartments(count, thickness, true);
        const rep_SeasonTotals loaded = Season();
        reached.Restore();
        if (refused) return testing::AssertionFailure() << "the loader refused: " << refused->Text;
        for (size_t k = 0; k < shown.Sums.size(); ++k)
            if (std::abs(shown.Sums[k] - loaded.Sums[k]) > 1e-6)
                return testing::AssertionFailure()
                       << "season sum " << k + 1 << ": " << shown.Sums[k] << " vs " << loaded.Sums[k];
        return testing::AssertionSuccess();
    }

    // The whole state the project loader gives for the environment's files (and the compartments in use),
    // compared with the main window's. The main window's state stays.
    static testing::AssertionResult AsTheLoaderGivesIt() {
        const SharedStateSnapshot reached;
        const ProjectRunBlock run = EnvironmentRunBlock();
        CompartmentValues thickness{};
        for (int i = 0; i < MaxCompartments; ++i)
            thickness[i] = SoilCompartments[i].Thickness;
        const int count = NrCompartments;
        FreshStateUnderTheSameProjectName();
        if (const EnvironmentResult refused = LoadEnvironmentRunBlock(run)) {
            reached.Restore();
            return testing::AssertionFailure() << "the loader refused: " << refused->Text;
        }
        // The compartments are the user's choice, not a file's: the loader's state with the same ones.
        if (const EnvironmentResult refused = ChangeCompartments(count, thickness, true)) {
            reached.Restore();
            return testing::AssertionFailure() << refused->Text;
        }
        const SharedStateSnapshot loaded;
        reached.Restore();
        return test::StatesEqual(reached, loaded);
    }
};

// Each fault as a row: the steps of a road, what the user then sees, and the state of the same files.
TEST_F(EnvironmentRoads, TheStateOfTheFilesWhateverTheRoad) {
    struct Case {
        const char* Name;
        std::function<void(EnvironmentRoads&)> Steps;
        std::function<void()> Then; // what the user sees afterwards
    };
    const Case cases[] = {
        {"rainfed keeps the off-season irrigation",
         [](EnvironmentRoads& t) {
             t.Choose(t.m->OffSeasonButton, "Off.OFF");
             t.Choose(t.m->IrrigationButton, "Sprinkler.IRR");
             t.ChooseNone(t.m->IrrigationButton);
         },
         [] {
             EXPECT_EQ(IrriBeforeSeason[1].EventDepth, 40);
             EXPECT_EQ(IrriAfterSeason[0].EventDepth, 30);
             EXPECT_EQ(IrriECwBeforeSeason, 1.5);
         }},
        {"bunds after the initial conditions keep their pond",
         [](EnvironmentRoads& t) {
             t.Choose(t.m->InitialButton, "Pond.SW0");
             t.Choose(t.m->FieldButton, "Bunds.MAN");
         },
         [] { EXPECT_EQ(Simulation.BundWaterStart, 80.0) << "the second run starts with the pond too"; }},
        {"no initial conditions, no pond",
         [](EnvironmentRoads& t) {
             t.Choose(t.m->FieldButton, "Bunds.MAN");
             t.Choose(t.m->InitialButton, "Pond.SW0");
             t.ChooseNone(t.m->InitialButton);
         },
         [] {
             EXPECT_EQ(SurfaceWater, 0.0);
             EXPECT_EQ(Simulation.BundWaterStart, 0.0);
         }},
        {"another soil drops the initial conditions with their pond",
         [](EnvironmentRoads& t) {
             t.Choose(t.m->FieldButton, "Bunds.MAN");
             t.Choose(t.m->InitialButton, "Pond.SW0");
             t.Choose(t.m->SoilButton, "SiltyClayLoam.SOL");
         },
         [] { EXPECT_EQ(SurfaceWater, 0.0); }},
        {"a crop chosen after the initial conditions keeps their crop state",
         [](EnvironmentRoads& t) {
             t.Choose(t.m->InitialButton, "Pond.SW0");
             t.Choose(t.m->CropButton, "Generic.CRO");
         },
         [] {
             EXPECT_EQ(Simulation.StartCanopyCover, 40.0);
             EXPECT_EQ(Simulation.StartBiomass, 1.2);
             EXPECT_EQ(Simulation.StartRootingDepth, 0.5);
         }},
        {"new compartments keep the initial conditions",
         [](EnvironmentRoads& t) {
             t.Choose(t.m->InitialButton, "Pond.SW0");
             t.NewCompartments(8, 0.15);
         },
         [] {
             EXPECT_EQ(SWCIniFile, "Pond.SW0");
             EXPECT_NEAR(SoilCompartments[7].WaterContent, 0.20, 1e-9);
         }},
        {"the deleted initial conditions are gone after Cancel",
         [](EnvironmentRoads& t) {
             t.Choose(t.m->InitialButton, "Gone.SW0");
             t.DeleteCurrentThenCancel(t.m->InitialButton, "Gone.SW0");
         },
         [] {
             EXPECT_EQ(SWCIniFile, "(None)");
             EXPECT_EQ(SoilCompartments[0].WaterContent, SoilCompartments[0].FCAdjusted / 100.0);
             EXPECT_EQ(Simulation.StartBiomass, 0.0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        folder.Write("DATA/Gone.SW0", PondStart);
        StartAfresh();
        c.Steps(*this);
        c.Then();
        EXPECT_TRUE(AsTheLoaderGivesIt());
        EXPECT_TRUE(SameSeasonAsTheLoaders());
    }
}

// Under KEEP the water and salt kept (33 %, 4 dS/m) go over the new compartments, and KEEP stays.
TEST_F(EnvironmentRoads, NewCompartmentsUnderKeepKeepTheKeptWaterAndSalt) {
    Simulation.ResetProfileAtStart = false;
    for (int i = 0; i < NrCompartments; ++i) {
        SoilCompartments[i].WaterContent = 0.33;
        SetCompartmentSalinity(SoilCompartments[i], 4.0);
    }
    test::ShowModal(user, *CompartmentsMenu, [](TCompartmentsMenu& w) {
        EXPECT_TRUE(w.KeepWC.Checked());
        w.PageControl1.SelectTab(1);
        w.CompartmentBox.Pick(7);
        test::TypeOver(w.EditCT, "0.15");
        ASSERT_TRUE(w.SetCommonButton.Click());
        ASSERT_TRUE(w.OKButton.Click());
    });
    EXPECT_FALSE(Simulation.ResetProfileAtStart);
    ASSERT_EQ(NrCompartments, 8);
    for (int i = 0; i < NrCompartments; ++i) {
        EXPECT_NEAR(SoilCompartments[i].WaterContent, 0.33, 1e-9) << "compartment " << i + 1;
        EXPECT_NEAR(CompartmentECe(SoilCompartments[i]), 4.0, 0.01) << "compartment " << i + 1;
    }
}

// Random sequences of the main window's choices; after each, the state of the same files.
enum class Step {
    Pond,
    NoIni,
    Bunds,
    NoMan,
    Crop,
    Off,
    Rainfed,
    Sprinkler,
    Soil,
    Compartments,
    Delete,
    Update,
    Compose
};
// The main window's steps, drawn at random; the update window's step closes every other sequence, since
// the main window then holds a project.
constexpr int StepKinds = 11;

class EnvironmentSequences : public EnvironmentRoads, public testing::WithParamInterface<unsigned> {
protected:
    void Take(Step s) {
        switch (s) {
        case Step::Pond:
            return Choose(m->InitialButton, "Pond.SW0");
        case Step::NoIni:
            return ChooseNone(m->InitialButton);
        case Step::Bunds:
            return Choose(m->FieldButton, "Bunds.MAN");
        case Step::NoMan:
            return ChooseNone(m->FieldButton);
        case Step::Crop:
            return Choose(m->CropButton, CropFile == "Generic.CRO" ? "GenericGDD.CRO" : "Generic.CRO");
        case Step::Off:
            return Choose(m->OffSeasonButton, "Off.OFF");
        case Step::Rainfed:
            return ChooseNone(m->IrrigationButton);
        case Step::Sprinkler:
            return Choose(m->IrrigationButton, "Sprinkler.IRR");
        case Step::Soil:
            return Choose(m->SoilButton, SoilFile == "DeepLoam.SOL" ? "SiltyClayLoam.SOL" : "DeepLoam.SOL");
        case Step::Compartments:
            return NewCompartments(6 + static_cast<int>(NrCompartments % 3), 0.2);
        case Step::Delete:
            folder.Write("DATA/Gone.SW0", PondStart);
            Choose(m->InitialButton, "Gone.SW0");
            return DeleteCurrentThenCancel(m->InitialButton, "Gone.SW0");
        case Step::Update:
            return UpdateIrrigationAsProject();
        case Step::Compose:
            return ComposeAsProject();
        }
    }
};

TEST_P(EnvironmentSequences, LeaveTheStateOfTheirFiles) {
    std::mt19937 random(GetParam());
    const int length = std::uniform_int_distribution<int>(4, 8)(random);
    std::string done;
    for (int k = 0; k < length; ++k) {
        const Step s = static_cast<Step>(std::uniform_int_distribution<int>(0, StepKinds - 1)(random));
        done += " " + std::to_string(static_cast<int>(s));
        SCOPED_TRACE("steps" + done);
        Take(s);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(AsTheLoaderGivesIt());
    }
    if (GetParam() % 2 == 0) {
        // Half of these with the off-season file in use, whose events the update window's irrigation
        // "(None)" once emptied.
        if (GetParam() % 4 == 0 && !FileInUse(OffSeasonFile)) {
            done += " " + std::to_string(static_cast<int>(Step::Off));
            Take(Step::Off);
            if (HasFatalFailure()) return;
        }
        // Every other one of these through the composer instead.
        const Step last = GetParam() % 6 == 0 ? Step::Compose : Step::Update;
        done += " " + std::to_string(static_cast<int>(last));
        SCOPED_TRACE("steps" + done);
        Take(last);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(AsTheLoaderGivesIt());
    }
    EXPECT_TRUE(SameSeasonAsTheLoaders()) << "steps" << done;
}

INSTANTIATE_TEST_SUITE_P(Seeded, EnvironmentSequences, testing::Range(1u, 25u),
                         [](const testing::TestParamInfo<unsigned>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

// The comparison refuses a road that leaves out one step: the old crop choice dropped the crop state of
// the initial conditions still named.
TEST_F(EnvironmentRoads, TheComparisonRefusesARoadWithoutOneOfItsSteps) {
    Choose(m->InitialButton, "Pond.SW0");
    Choose(m->CropButton, "Generic.CRO");
    ASSERT_TRUE(AsTheLoaderGivesIt());
    Simulation.StartCanopyCover = -9.0;
    Simulation.StartBiomass = 0.0;
    Simulation.StartRootingDepth = -9.0;
    EXPECT_FALSE(AsTheLoaderGivesIt());
}

} // namespace
