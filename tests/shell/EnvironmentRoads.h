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
#include "support/EnvironmentFiles.h"
#include "support/FieldInput.h"
#include "support/FileSelection.h"
#include "support/LoaderReference.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"

#include <cmath>
#include <string>

class EnvironmentRoads : public testing::Test {
public:
    test::ProgramFolder folder;
    test::ScriptedUser user;
    TMainMenu* m = nullptr;
    // A season ran through the run window: what a run leaves for the next (a perennial crop's storage, the
    // ETo and rain typed last) stays beside the files.
    bool ran = false;

    void WriteShallowCropAndThinSoil() { test::WriteShallowCropAndThinSoil(folder); }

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

    // The state the project loader gives for the main window's files (test::LoadWrittenProjectFresh),
    // what a run left for the next taken over once a season ran; the main window's state is `reached`.
    testing::AssertionResult LoadFromDisk(const SharedStateSnapshot& reached,
                                          bool SameCompartments = true) const {
        return test::LoadWrittenProjectFresh(folder, reached, SameCompartments, ran);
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
        return test::AsAFreshLoadGivesIt(folder, SameCompartments, ran);
    }
};
