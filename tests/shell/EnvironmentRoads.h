#pragma once
// The main window driven as a new user drives it, and the state it reaches compared with the state of
// its files: the environment written to disk as a one-run project with its program settings beside it,
// and loaded fresh through the project loader. Shared by the roads of the environment and by their
// generated sequences.
#include "core/Compartments.h"
#include "core/CropFile.h"
#include "core/GivingBack.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Management.h"
#include "core/ProgramSettings.h"
#include "core/Project.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/SelectSimple.h"
#include "engine/SeasonRunner.h"
#include "environment/Environment.h"
#include "project/windows/CreateProjM.h"
#include "project/windows/ProjectForms.h"
#include "project/windows/UpdateProject.h"
#include "project_files/ProjectLoading.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "shell/Main.h"
#include "shell/Select.h"
#include "soil/windows/SoilComp.h"
#include "soil/windows/SoilForms.h"
#include "support/ConfirmAnswer.h"
#include "support/FieldInput.h"
#include "support/FileSelection.h"
#include "support/LoaderReference.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"

#include <cmath>
#include <string>

// 20 vol % and no salt, a crop already standing (40 %, 1.2 t/ha, 0.50 m) and 80 mm between the bunds.
inline const char* const PondStart = "Pond and standing crop\n"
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

// A water table at 1.0 m that never moves.
inline const char* const ConstantTable = "constant table at 1.0 m\n"
                                         "     7.1   : Selvanor Version (August 2023)\n"
                                         "     1     : groundwater table at fixed depth and with constant "
                                         "salinity\n"
                                         "\n"
                                         "   Day    Depth (m)    ECw (dS/m)\n"
                                         "====================================\n"
                                         "     1      1.00          1.5\n";

class EnvironmentRoads : public testing::Test {
public:
    test::ProgramFolder folder;
    test::ScriptedUser user;
    TMainMenu* m = nullptr;
    // A season ran through the run window: what a run leaves for the next (a perennial crop's storage, the
    // ETo and rain typed last) stays beside the files.
    bool ran = false;

    // The generic crop rooting to 0.40 m (Roots40.CRO) and the example's deep loam cut to 0.50 m (Thin.SOL):
    // a soil and a crop whose compartments differ from those of the files the environment starts with.
    void WriteShallowCropAndThinSoil() {
        const SharedStateSnapshot before;
        ReadCropFile(DataPath + "Generic.CRO");
        Crop.Zmin = 0.30;
        Crop.Zmax = 0.40;
        CropDescription = "Shallow roots";
        WriteCropFile(DataPath + "Roots40.CRO");
        before.Restore();
        std::string soil = folder.Read("DATA/DeepLoam.SOL");
        soil.replace(soil.find("    4.00    50.0"), 8, "    0.50");
        folder.Write("DATA/Thin.SOL", soil);
    }

    void SetUp() override {
        folder.CopyResource("DATA");
        folder.Write("DATA/Pond.SW0", PondStart);
        folder.Write("DATA/Gone.SW0", PondStart);
        folder.Write("DATA/Table.GWT", ConstantTable);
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
        ran = false;
        m->RefreshMainMenu();
    }
    void TearDown() override { Language = 0; }

    static bool SimulationKind(const ui::Button& kind) {
        return &kind == &MainMenu->InitialButton || &kind == &MainMenu->OffSeasonButton ||
               &kind == &MainMenu->ObservationsButton || &kind == &MainMenu->ProjectButton;
    }
    ui::Button& SelectButtonOf(const ui::Button& kind) {
        return SimulationKind(kind) ? m->SelectButtonBis : m->SelectButton;
    }
    void OpenSelection(ui::Button& kind) {
        ASSERT_TRUE(kind.Click());
        ASSERT_TRUE(SelectButtonOf(kind).Click());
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
    // The environment as a one-run project "Environment.PRO" that the main window holds.
    static void EnvironmentAsProject() {
        ProjectFile = "Environment.PRO";
        ProjectFileFull = DataPath + ProjectFile;
        ProjectDescription = "Environment";
        WriteProjectRun(ProjectFileFull, 1, Simulation.CultivationYear);
    }
    // The environment as a one-run project, and in the project update window the irrigation "(None)" and
    // then the same file again ("Sprinkler.IRR" when rainfed), Main Menu and Yes when it asks.
    void UpdateIrrigationAsProject() {
        EnvironmentAsProject();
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
    // The compartments dialog: `count` compartments of `thickness` m, RESET, and OK.
    void NewCompartments(int count, double thickness) {
        test::ShowModal(user, *CompartmentsMenu, [count, thickness](TCompartmentsMenu& w) {
            w.PageControl1.SelectTab(1);
            w.CompartmentBox.Pick(count - 1);
            test::TypeOver(w.EditCT, rt::FloatToStr(thickness));
            ASSERT_TRUE(w.SetCommonButton.Click());
            ASSERT_TRUE(w.OKButton.Click());
        });
    }

    // The state the project loader gives for the main window's files, from a fresh shared state: the
    // environment written as the one-run project REF/Environment.PRO with its program settings beside it,
    // and that project loaded. What is no file's is taken over from the main window's state: the
    // compartments in use, the soil water a KEEP carries over and what a run leaves for the next (as the
    // run window gives them back), the session's choices, and the names of the project the main window
    // holds. Leaves that state in force; the main window's state is `reached`. With `SameCompartments`
    // false the compartments are the loader's too: a road on which the user never set them must leave them
    // as the files give them.
    testing::AssertionResult LoadFromDisk(const SharedStateSnapshot& reached,
                                          bool SameCompartments = true) const {
        const std::string project = folder.Path("REF/Environment.PRO");
        CompartmentValues thickness{};
        for (int i = 0; i < MaxCompartments; ++i)
            thickness[i] = SoilCompartments[i].Thickness;
        const int count = NrCompartments;
        try {
            if (!folder.Exists("REF")) folder.Write("REF/.keep", "");
            ProjectDescription = "Environment";
            WriteProjectRun(project, 1, Simulation.CultivationYear);
            SaveProgramSettings(GetSettingsFileName(project));
            ResetSharedState();
            if (LoadProject(project) != ProjectLoadResult::Loaded)
                return testing::AssertionFailure() << MissingProjectFileText(project);
        } catch (const rt::InOutError& e) {
            return testing::AssertionFailure() << "the loader refused: " << e.what();
        }
        if (SameCompartments)
            if (const EnvironmentResult refused = ChangeCompartments(count, thickness, true))
                return testing::AssertionFailure() << refused->Text;
        const ModelState& r = reached.Model();
        // A project file holds the simulation period's days, not whether they follow the crop: the loader
        // reads a period on the crop's days as following it. A period set apart by the user (a date typed
        // in the period window, a new crop that starts the simulation on its own first day) that happens
        // to fall on the crop's days is therefore the one state the files cannot tell; it alone is taken
        // over. A period off the crop's days still has to come out unlinked from the loader.
        if (!r.Simulation.PeriodFollowsCrop && r.Simulation.FirstSimDay == r.Crop.FirstCropDay &&
            r.Simulation.LastSimDay == r.Crop.LastCropDay &&
            Simulation.FirstSimDay == r.Simulation.FirstSimDay &&
            Simulation.LastSimDay == r.Simulation.LastSimDay && Crop.FirstCropDay == r.Crop.FirstCropDay &&
            Crop.LastCropDay == r.Crop.LastCropDay)
            Simulation.PeriodFollowsCrop = false;
        const bool kept = !r.Simulation.ResetProfileAtStart;
        KeepOverEnvironment(r, ran || kept ? GivingBack::RunClosed : GivingBack::Undo);
        ProjectFile = r.ProjectFile;
        ProjectFileFull = r.ProjectFileFull;
        ProjectDescription = r.ProjectDescription;
        OutputFilePrefix = r.OutputFilePrefix;
        ProgramParametersFileFull = r.ProgramParametersFileFull;
        // The highest harvest index the crop windows' chart reached, which they leave behind: a run sets it
        // anew at its start.
        Simulation.ReachableHI = r.Simulation.ReachableHI;
        return testing::AssertionSuccess();
    }

    // A season (to the end of the run) from the state as it is; the state stays.
    static rep_SeasonTotals Season() { return test::SeasonFromHere(); }
    // The season of the main window's state and that of the state its files give.
    testing::AssertionResult SameSeasonAsTheLoaders(bool SameCompartments = true) const {
        const SharedStateSnapshot reached;
        const rep_SeasonTotals shown = Season();
        const testing::AssertionResult loadedOk = LoadFromDisk(reached, SameCompartments);
        const rep_SeasonTotals loaded = loadedOk ? Season() : rep_SeasonTotals{};
        reached.Restore();
        if (!loadedOk) return loadedOk;
        return test::SameSeasonSums(shown, loaded);
    }

    // The whole state of the main window compared with the state its files give. The main window's state
    // stays.
    testing::AssertionResult AsTheLoaderGivesIt(bool SameCompartments = true) const {
        const SharedStateSnapshot reached;
        const testing::AssertionResult loadedOk = LoadFromDisk(reached, SameCompartments);
        const SharedStateSnapshot loaded;
        reached.Restore();
        if (!loadedOk) return loadedOk;
        return test::StatesEqual(reached, loaded);
    }
};
