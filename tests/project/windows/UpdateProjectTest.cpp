// The project update window used as a person uses it, on the example's three-run project and on a
// single-run project.
#include "project/windows/UpdateProject.h"

#include "climate/windows/ParamTemp.h"
#include "core/CalendarFile.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/ProgramSettings.h"
#include "core/Project.h"
#include "crop_annual/windows/CropDisplay.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/SelectSimple.h"
#include "dialogs/SetPath.h"
#include "dialogs/ValidatedInput.h"
#include "engine/SeasonRunner.h"
#include "project/windows/ProjectForms.h"
#include "project/windows/UpdateCCC.h"
#include "project_files/ProjectLoading.h"
#include "project_files/ProjectWorkFiles.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"
#include "shell/DisplayPeriod.h"
#include "shell/Main.h"
#include "soil/windows/ParamRunoff.h"
#include "support/ConfirmAnswer.h"
#include "support/ExampleProject.h"
#include "support/FieldInput.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"
#include "support/TextHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing::HasSubstr;

class ProjectUpdate : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;
    TUpdateProjectForm* w = nullptr;

    void SetUp() override {
        folder.CopyResource("DATA");
        SetProgramFolders(folder.Root());
        CreateMainForms();
        CreateProjectForms();
        w = UpdateProjectForm;
        LoadInitialSettings();
        Language = 0;
    }

    void LoadExample() { test::LoadExampleProject(); }
    void LoadSingle() { test::LoadSingleRunOfExample(); }

    void Show(const std::string& Kind, const std::function<void()>& Work) {
        user.OnModal("UpdateProjectForm", [Work](ui::Form&) { Work(); });
        OpenUpdateProject(Kind);
        EXPECT_FALSE(w->Showing());
        EXPECT_FALSE(folder.Exists("SIMUL/CopyA.PRM"));
        EXPECT_FALSE(folder.Exists("SIMUL/DayNumbers.CCC"));
    }

    void Answer(ui::Button TConfirmForm::*Button) { test::AnswerConfirm(user, Button); }

    void Pick(const std::string& Name) {
        user.OnModal("SelectSimpleMenu", [Name](ui::Form& f) {
            auto& s = static_cast<TSelectSimpleMenu&>(f);
            int row = -1;
            for (int r = 1; r < s.StringGrid1.RowCount(); ++r)
                if (s.StringGrid1.Cells(0, r) == Name) row = r;
            ASSERT_GT(row, 0) << Name;
            s.StringGrid1.SelectCell(0, row);
            s.OkButton.Click();
        });
    }

    void PickNone() {
        user.OnModal("SelectSimpleMenu", [](ui::Form& f) {
            auto& s = static_cast<TSelectSimpleMenu&>(f);
            s.UndoClimateButton.Click();
            s.OkButton.Click();
        });
    }

    // The example project with file entry Entry of run Run naming Name, a file of the data folder or
    // "(None)".
    void NameInRun(int Run, ProjectEntry Entry, const std::string& Name) {
        const std::string file = DataPath + "Wageningen.PRM";
        ProjectContents p = ReadProjectFile(file);
        ProjectRunEntry& e = p.Runs[static_cast<size_t>(Run - 1)].Entries[Entry];
        e = ProjectEntryOfLines(e.Lines[0], "   " + Name, FileInUse(Name) ? "   DATA/" : "   (None)");
        WriteProjectFile(file, p);
    }

    // What run 2 of the example project gives, run as the run window runs it.
    rep_SeasonTotals Run2Totals() {
        LoadProjectForRunning(DataPath + "Wageningen.PRM");
        SeasonRunner runner;
        runner.Activate();
        rep_StopPoint two;
        two.RunNrToGo = 2;
        runner.Continue(two);
        EXPECT_EQ(runner.RunState(), RunPhase::RunEnded);
        const rep_SeasonTotals totals = SeasonTotals;
        runner.Close(false);
        return totals;
    }

    std::string IrrigationOfRun(int Run) {
        LoadProjectRun(DataPath + "Wageningen.PRM", Run);
        return IrrigationFile;
    }
};

// The tick says where a file chosen for the shown run goes: ticked, into every run; unticked, into the
// shown run only. Choosing the file leaves the tick as the user set it.
TEST_F(ProjectUpdate, AFileForTheShownRunGoesIntoThatRunOrIntoEveryRun) {
    for (bool all : {false, true}) {
        SCOPED_TRACE(all ? "all runs" : "run 2");
        folder.CopyResource("DATA/Wageningen.PRM");
        LoadExample();
        Show("PRM", [&] {
            EXPECT_EQ(w->LabelInfoProject.Caption(), "Sequence of 3 simulation runs");
            // Every run shares the irrigation file: it applies to all of them.
            EXPECT_TRUE(w->CheckIrri.Checked());
            ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
            w->SpinRuni.ClickUp();
            EXPECT_EQ(w->Work.ShownRun, 2);
            if (!all) w->CheckIrri.Click();
            Pick("Sprinkler.IRR");
            w->IrriButton.Click();
            EXPECT_EQ(w->LabelIrriFile.Caption(), "Sprinkler.IRR");
            EXPECT_EQ(w->CheckIrri.Checked(), all);
            Answer(&TConfirmForm::BitBtnYes);
            w->MainButton.Click();
        });
        EXPECT_EQ(IrrigationOfRun(1), all ? "Sprinkler.IRR" : "SalineRules.IRR");
        EXPECT_EQ(IrrigationOfRun(2), "Sprinkler.IRR");
        EXPECT_EQ(IrrigationOfRun(3), all ? "Sprinkler.IRR" : "SalineRules.IRR");
    }
}

// A file chosen for the shown run is loaded at once: the window and the displays show it. One that cannot
// be read is named and changes nothing.
TEST_F(ProjectUpdate, TheRunFollowsTheFileChosenOrStaysAsItWas) {
    folder.Write("DATA/Broken.SOL", "a soil that is not one\r\n   7.1\r\n   not a number\r\n");
    LoadExample();
    Show("PRM", [&] {
        ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
        EXPECT_EQ(w->LabelIrriMethod.Caption(), "- Sprinkler Irrigation -");
        EXPECT_EQ(w->LabelFw.Caption(), "100 %");
        EXPECT_TRUE(w->LabelIrriInfo.Visible);
        PickNone();
        w->IrriButton.Click();
        EXPECT_EQ(IrrigationMode, 0);
        EXPECT_FALSE(w->LabelIrriInfo.Visible);
        EXPECT_EQ(w->LabelIrriMethod.Caption(), "");
        Pick("DeepLoam.SOL");
        w->SoilButton.Click();
        EXPECT_EQ(SoilProfile.CurveNumber, 61);
        EXPECT_EQ(w->LabelSoilDescr.Caption(), "deep loamy soil profile");
        const SharedStateSnapshot before;
        user.ExpectMessage(
            testing::AllOf(HasSubstr("Broken.SOL\", line 3"), HasSubstr("Soil profile file: Broken.SOL")));
        Pick("Broken.SOL");
        w->SoilButton.Click();
        EXPECT_EQ(SoilFile, "DeepLoam.SOL");
        EXPECT_EQ(SoilProfile.CurveNumber, 61);
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before));
        w->CancelButton.Click();
    });
}

// A refused file is refused in the user's language, and the message starts by naming it as a file of its
// kind.
TEST_F(ProjectUpdate, ARefusedFileIsNamedAsAFileOfItsKindInTheUsersLanguage) {
    folder.Write("DATA/Broken.SOL", "a soil that is not one\r\n   7.1\r\n   not a number\r\n");
    LoadExample();
    const std::string shown[2] = {
        "Soil profile file: Broken.SOL\n"
        "\"{DATA}Broken.SOL\", line 3: a whole number was expected: correct the line",
        "Fichier de profil de sol: Broken.SOL\n"
        "\"{DATA}Broken.SOL\", ligne 3: un nombre entier était attendu: corrigez la ligne"};
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 1 ? "in French" : "in English");
        Language = language;
        std::string text = shown[language];
        text.replace(text.find("{DATA}"), 6, DataPath);
        Show("PRM", [&] {
            ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
            user.ExpectMessage(text);
            Pick("Broken.SOL");
            w->SoilButton.Click();
            w->CancelButton.Click();
        });
    }
    Language = 0;
}

TEST_F(ProjectUpdate, CancelAndAnUnchangedMainMenuLeaveTheProjectFileAsItWas) {
    LoadExample();
    const std::string before = folder.Read("DATA/Wageningen.PRM");
    Show("PRM", [&] {
        w->EditDescription.SelectAll();
        test::TypeOver(w->EditDescription, "Changed");
        ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
        Pick("Sprinkler.IRR");
        w->IrriButton.Click();
        w->CancelButton.Click();
    });
    EXPECT_EQ(folder.Read("DATA/Wageningen.PRM"), before);
    EXPECT_EQ(IrrigationFile, "SalineRules.IRR");
    EXPECT_EQ(MultipleProjectDescription, before.substr(0, MultipleProjectDescription.size()));
    // Nothing changed: no question.
    Show("PRM", [&] { w->MainButton.Click(); });
    EXPECT_EQ(folder.Read("DATA/Wageningen.PRM"), before);
}

// A run without a CO2 file runs on the default one, and stays without one: showing every run and leaving
// asks nothing and leaves the file as it was; a change saved writes "(None)" back where it stood.
TEST_F(ProjectUpdate, ARunWithoutACO2FileStaysWithoutOne) {
    NameInRun(1, EntryCO2, NoFileName);
    NameInRun(3, EntryCO2, NoFileName);
    const std::string before = folder.Read("DATA/Wageningen.PRM");
    for (bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "a change saved" : "nothing changed");
        LoadExample();
        Show("PRM", [&] {
            if (saved) {
                w->EditDescription.SelectAll();
                test::TypeOver(w->EditDescription, "Changed");
                Answer(&TConfirmForm::BitBtnYes);
            }
            ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
            w->SpinRuni.ClickUp();
            w->SpinRuni.ClickUp();
            w->SpinRuni.ClickDown();
            w->MainButton.Click();
        });
        const ProjectContents p = ReadProjectFile(DataPath + "Wageningen.PRM");
        ASSERT_EQ(p.Runs.size(), 3u);
        EXPECT_EQ(p.Runs[0][EntryCO2].Name, NoFileName);
        EXPECT_EQ(p.Runs[1][EntryCO2].Name, "MaunaLoa.CO2");
        EXPECT_EQ(p.Runs[2][EntryCO2].Name, NoFileName);
        if (!saved) EXPECT_EQ(folder.Read("DATA/Wageningen.PRM"), before);
    }
    // A single run likewise: Main Menu asks nothing.
    LoadSingle();
    ProjectContents single = ReadProjectFile(ProjectFileFull);
    ProjectRunEntry& co2 = single.Runs[0].Entries[EntryCO2];
    co2 = ProjectEntryOfLines(co2.Lines[0], "   (None)", "   (None)");
    WriteProjectFile(ProjectFileFull, single);
    LoadProjectRun(ProjectFileFull, 1);
    const std::string singleBefore = folder.Read("DATA/Single.PRO");
    Show("PRO", [&] { w->MainButton.Click(); });
    EXPECT_EQ(folder.Read("DATA/Single.PRO"), singleBefore);
}

// Whatever way the user leaves the window, the program is left as loading the project file gives it:
// the run that the user runs next is the one LoadProject certifies.
TEST_F(ProjectUpdate, EveryWayOutLeavesWhatLoadingTheProjectGives) {
    const auto expectAsLoaded = [](const std::string& file) {
        const SharedStateSnapshot after;
        ASSERT_EQ(LoadProject(file), ProjectLoadResult::Loaded);
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), after));
    };
    struct Case {
        const char* what;
        std::function<void()> work;
    };
    const Case cases[] = {
        {"another file stored",
         [&] {
             Pick("Sprinkler.IRR");
             w->IrriButton.Click();
             Answer(&TConfirmForm::BitBtnYes);
             w->MainButton.Click();
         }},
        {"a change not stored",
         [&] {
             Pick("Sprinkler.IRR");
             w->IrriButton.Click();
             Answer(&TConfirmForm::BitBtnNo);
             w->MainButton.Click();
         }},
        {"Cancel",
         [&] {
             Pick("Sprinkler.IRR");
             w->IrriButton.Click();
             w->CancelButton.Click();
         }},
        {"nothing changed, another run shown",
         [&] {
             w->SpinRuniClick(1);
             w->MainButton.Click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.CopyResource("DATA");
        ASSERT_EQ(LoadProject(DataPath + "Wageningen.PRM"), ProjectLoadResult::Loaded);
        Show("PRM", [&] {
            ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
            c.work();
        });
        expectAsLoaded(DataPath + "Wageningen.PRM");
    }

    // A single-run project with settings of its own that change what its run derives (the salt mobility
    // of the soil): stored through the window, it runs as the file selection loads it.
    LoadSingle();
    const int diffusion = ProgramSettings.SaltDiffusion;
    ProgramSettings.SaltDiffusion = diffusion == 80 ? 20 : 80;
    SaveProgramSettings(ProgramParametersFileFull);
    LoadInitialSettings();
    ASSERT_EQ(LoadProject(DataPath + "Single.PRO"), ProjectLoadResult::Loaded);
    ModelState bySelection = SharedState;
    Show("PRO", [&] {
        w->EditDescription.SelectAll();
        test::TypeOver(w->EditDescription, "One season, revised");
        Answer(&TConfirmForm::BitBtnYes);
        w->MainButton.Click();
    });
    EXPECT_EQ(ProgramSettings.SaltDiffusion, diffusion == 80 ? 20 : 80);
    bySelection.ProjectDescription = ProjectDescription;
    EXPECT_TRUE(test::StatesEqual(bySelection, SharedState))
        << "the update window's road and the file selection's agree";
    expectAsLoaded(DataPath + "Single.PRO");
}

TEST_F(ProjectUpdate, TheCloseBoxAsksAndKeepsTheTypedDescription) {
    LoadExample();
    Show("PRM", [&] {
        w->EditDescription.SelectAll();
        test::TypeOver(w->EditDescription, "Three seasons, revised");
        // Cancel keeps the window open with what was typed.
        Answer(&TConfirmForm::BitBtnCancel);
        w->CloseByUser();
        EXPECT_TRUE(w->Showing());
        EXPECT_EQ(w->EditDescription.Text(), "Three seasons, revised");
        Answer(&TConfirmForm::BitBtnYes);
        w->CloseByUser();
    });
    EXPECT_EQ(folder.Read("DATA/Wageningen.PRM").substr(0, 22), "Three seasons, revised");
    EXPECT_EQ(MultipleProjectDescription, "Three seasons, revised");
    EXPECT_EQ(Simulation.RunCount, 3);
}

// A project file edited by hand since it was loaded is never written over unasked: the window's save asks
// first; No keeps the hand edit on disk and the window open with what was typed, Yes writes. Main Menu on a
// single run, the close box on the example's three runs.
TEST_F(ProjectUpdate, AProjectChangedOnDiskIsNeverWrittenOverUnasked) {
    for (const bool single : {true, false}) {
        SCOPED_TRACE(single ? "single run, Main Menu" : "three runs, close box");
        const std::string name = single ? "Single.PRO" : "Wageningen.PRM";
        if (single) LoadSingle();
        ASSERT_EQ(LoadProject(DataPath + name), ProjectLoadResult::Loaded);
        const std::string read = folder.Read("DATA/" + name);
        const std::string handEdited = "Edited by hand" + read.substr(read.find_first_of("\r\n"));
        folder.Write("DATA/" + name, handEdited);
        const auto leave = [&] {
            if (single)
                w->MainButton.Click();
            else
                w->CloseByUser();
        };
        Show(single ? "PRO" : "PRM", [&] {
            w->EditDescription.SelectAll();
            test::TypeOver(w->EditDescription, "Revised in the window");
            Answer(&TConfirmForm::BitBtnYes);
            test::AnswerConfirm(user, &TConfirmForm::BitBtnNo,
                                {name + " was changed on disk", "Write your changes over it ?"});
            leave();
            EXPECT_TRUE(w->Showing()) << "the edits stay in the window";
            EXPECT_EQ(w->EditDescription.Text(), "Revised in the window");
            EXPECT_EQ(folder.Read("DATA/" + name), handEdited);
            Answer(&TConfirmForm::BitBtnYes);
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes, {name + " was changed on disk", ""});
            leave();
        });
        EXPECT_EQ(folder.Read("DATA/" + name).rfind("Revised in the window", 0), 0u) << "Yes writes";
    }
}

// The refusal and the note on the runs page name exactly the runs that keep the soil water, and the refusal
// says how to go on, in the user's language.
TEST_F(ProjectUpdate, InitialConditionsCannotApplyToRunsThatKeepTheSoilWater) {
    struct Case {
        const char* what;
        bool run3FromFieldCapacity;
        int language;
        const char* runs;
        const char* howOn;
        const char* note;
    };
    const Case cases[] = {
        {"as shipped", false, 0, "\rruns 2 and 3 keep the soil water of the run before.\r",
         "click \"Update\" of the simulation period", "Runs 2 and 3 keep the soil water of the run before"},
        {"only run 2 keeps it", true, 0, "\rrun 2 keeps the soil water of the run before.\r",
         "then tick the box again", "Run 2 keeps the soil water of the run before"},
        {"only run 2 keeps it, in French", true, 1,
         "\rla simulation 2 garde l'eau du sol de la simulation précédente.\r",
         "cliquez d'abord sur \"Edition\" de la période de simulation",
         "La simulation 2 garde l'eau du sol de la précédente"},
        {"as shipped, in French", false, 1,
         "\rles simulations 2 et 3 gardent l'eau du sol de la simulation précédente.\r",
         "REMETTRE les conditions initiales de la première simulation",
         "Les simulations 2 et 3 gardent l'eau du sol de la précédente"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.CopyResource("DATA/Wageningen.PRM");
        if (c.run3FromFieldCapacity) NameInRun(3, EntryInitialConditions, NoFileName);
        LoadExample();
        Language = c.language;
        const std::string before = folder.Read("DATA/Wageningen.PRM");
        Show("PRM", [&] {
            ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
            EXPECT_TRUE(w->PanelKeepSWC.Visible);
            EXPECT_EQ(w->LabelKeepSWC.Caption(), c.note);
            user.ExpectMessage(testing::AllOf(HasSubstr(c.runs), HasSubstr(c.howOn)));
            w->CheckIni.Click();
            EXPECT_FALSE(w->CheckIni.Checked());
            EXPECT_FALSE(w->Work.ApplyToAll[4]);
            w->SpinRuni.ClickUp();
            EXPECT_EQ(w->LabelSWCiniFile.Caption(), KeepSWCName);
            EXPECT_FALSE(w->IniButton.Enabled);
            EXPECT_FALSE(w->PathButtonIni.Enabled);
            EXPECT_FALSE(w->IniImage.Enabled);
            w->MainButton.Click();
        });
        EXPECT_EQ(folder.Read("DATA/Wageningen.PRM"), before);
    }
    Language = 0;
}

// The "..." beside a run's file sets the folder of that file, with Cancel offered; the data folder, which
// holds the project, never moves.
TEST_F(ProjectUpdate, TheFolderButtonSetsTheFolderOfTheRunsFile) {
    ASSERT_EQ(LoadProject(DataPath + "Wageningen.PRM"), ProjectLoadResult::Loaded);
    const std::string data = DataPath, obs = ObsPath;
    std::filesystem::create_directory(folder.Path("ALT"));
    std::filesystem::copy_file(folder.Path("DATA/SalineRules.IRR"), folder.Path("ALT/SalineRules.IRR"));
    const std::string alt = folder.Path("ALT/");
    const auto chooseFolder = [&](const std::string& chosen, bool ok) {
        user.OnModal("PathMenu", [chosen, ok](ui::Form& f) {
            auto& p = static_cast<TPathMenu&>(f);
            EXPECT_TRUE(p.CancelButton.CanUserAct());
            p.DirectoryListBox1.SetDirectory(chosen);
            (ok ? p.OkButton : p.CancelButton).Click();
        });
    };
    for (int language : {0, 1}) {
        Language = language;
        Show("PRM", [&] {
            ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
            w->SpinRuniClick(1);  // run 2
            w->CheckIrri.Click(); // the file goes into run 2 only
            // Cancel: nothing moves.
            chooseFolder(alt, false);
            ASSERT_TRUE(w->PathButtonIrri.Click());
            EXPECT_EQ(IrrigationFileFull, data + "SalineRules.IRR");
            // A folder without the run's file: the run keeps its file, and the message says where it was
            // looked for and how to go back.
            chooseFolder(folder.Path("OBS/"), true);
            user.ExpectMessage(testing::AllOf(
                HasSubstr("\"" + folder.Path("OBS/") + "\""),
                HasSubstr(language == 1 ? "revenez au dossier \"" + data : "go back to the folder \"" + data),
                HasSubstr("\"...\"")));
            ASSERT_TRUE(w->PathButtonIrri.Click());
            EXPECT_EQ(IrrigationFileFull, data + "SalineRules.IRR");
            // The folder that holds it: the run's file is now that one.
            chooseFolder(alt, true);
            ASSERT_TRUE(w->PathButtonIrri.Click());
            EXPECT_EQ(IrrigationFileFull, alt + "SalineRules.IRR");
            EXPECT_EQ(DataPath, data) << "the project's folder stays";
            EXPECT_EQ(ObsPath, obs);
            // The kind's file list now looks in that folder, and the program's folder is back after it.
            user.OnModal("SelectSimpleMenu", [&](ui::Form& f) {
                auto& l = static_cast<TSelectSimpleMenu&>(f);
                EXPECT_EQ(l.StringGrid1.RowCount(), 2) << "ALT/ holds one irrigation file";
                EXPECT_EQ(l.StringGrid1.Cells(0, 1), "SalineRules.IRR");
                l.CancelButton.Click();
            });
            w->IrriButton.Click();
            EXPECT_EQ(DataPath, data);
            Answer(&TConfirmForm::BitBtnYes);
            w->MainButton.Click();
        });
        EXPECT_EQ(DataPath, data);
        EXPECT_EQ(MultipleProjectFileFull, data + "Wageningen.PRM");
        LoadProjectRun(DataPath + "Wageningen.PRM", 2);
        EXPECT_EQ(IrrigationFileFull, alt + "SalineRules.IRR") << "stored for run 2";
        LoadProjectRun(DataPath + "Wageningen.PRM", 1);
        EXPECT_EQ(IrrigationFileFull, data + "SalineRules.IRR") << "run 1 as it was";
        folder.CopyResource("DATA");
        ASSERT_EQ(LoadProject(DataPath + "Wageningen.PRM"), ProjectLoadResult::Loaded);
    }
    Language = 0;
}

TEST_F(ProjectUpdate, ASingleRunSaveThatFailsLeavesTheFileAndTheWindowOpen) {
    LoadSingle();
    const std::string before = folder.Read("DATA/Single.PRO");
    std::filesystem::create_directory(folder.Path("DATA/Single.PRO.new~"));
    Show("PRO", [&] {
        EXPECT_FALSE(w->MultiplePanel.Visible);
        EXPECT_FALSE(w->CheckIrri.Visible);
        w->EditDescription.SelectAll();
        test::TypeOver(w->EditDescription, "One revised season");
        Answer(&TConfirmForm::BitBtnYes);
        user.ExpectMessage(HasSubstr("could not be saved"));
        w->MainButton.Click();
        EXPECT_TRUE(w->Showing());
        std::filesystem::remove(folder.Path("DATA/Single.PRO.new~"));
        Answer(&TConfirmForm::BitBtnYes);
        w->MainButton.Click();
    });
    EXPECT_NE(folder.Read("DATA/Single.PRO"), before);
    EXPECT_EQ(folder.Read("DATA/Single.PRO").substr(0, 18), "One revised season");
    EXPECT_EQ(ProjectDescription, "One revised season");
}

// A multiple-run project whose file or program settings file cannot be written keeps both as they were,
// and the window stays open to try again.
TEST_F(ProjectUpdate, AMultipleRunSaveThatFailsLeavesProjectAndSettingsAsTheyWere) {
    LoadExample();
    for (const std::string& blocked :
         {DataPath + "Wageningen.PRM.new~", ProgramParametersFileFull + ".tmp~"}) {
        SCOPED_TRACE(blocked);
        SaveProgramSettings(ProgramParametersFileFull);
        const std::string project = folder.Read("DATA/Wageningen.PRM");
        const std::string settings = rt::ReadWholeFile(ProgramParametersFileFull);
        std::filesystem::create_directory(blocked);
        Show("PRM", [&] {
            w->EditDescription.SelectAll();
            test::TypeOver(w->EditDescription, "Three seasons, warmer nights");
            ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetProg.PageIndex()));
            user.OnModal("DefTempMenu", [](ui::Form& f) {
                auto& t = static_cast<TDefTempMenu&>(f);
                t.EditTmin.SelectAll();
                test::TypeOver(t.EditTmin, "9.5");
                t.OKButton.Click();
            });
            w->SettingTempButton.Click();
            Answer(&TConfirmForm::BitBtnYes);
            user.ExpectMessage(HasSubstr("could not be saved"));
            w->MainButton.Click();
            EXPECT_TRUE(w->Showing());
            EXPECT_EQ(folder.Read("DATA/Wageningen.PRM"), project);
            EXPECT_EQ(rt::ReadWholeFile(ProgramParametersFileFull), settings);
            Answer(&TConfirmForm::BitBtnNo);
            w->MainButton.Click();
        });
        std::filesystem::remove(blocked);
        EXPECT_EQ(folder.Read("DATA/Wageningen.PRM"), project);
    }
}

// A Save as that the folder refuses, at whichever file (the project, or a file written only on the way to
// it: the run put together beside it, the program settings), leaves the name of the project shown in the
// file field, and the message names the file the person chose, in either language.
TEST_F(ProjectUpdate, ASaveAsThatCannotBeWrittenKeepsTheNameShownAndNamesTheChosenFile) {
    const struct {
        const char* kind;
        const char* blocked;
        int language;
    } cases[] = {{"PRO", "Copy3.PRO.new~", 0},
                 {"PRO", "Copy3.PP1", 1},
                 {"PRM", "Copy3.PPn", 0},
                 {"PRM", "Copy3.PRM.new~", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blocked);
        const bool single = c.kind == std::string("PRO");
        single ? LoadSingle() : LoadExample();
        Language = c.language;
        const std::string shown = single ? ProjectFile : MultipleProjectFile;
        const std::string chosen = DataPath + "Copy3." + c.kind;
        const std::string blocked = folder.Path(std::string("DATA/") + c.blocked);
        std::filesystem::create_directory(blocked);
        Show(c.kind, [&] {
            EXPECT_EQ(w->EditFileName.Text(), shown);
            user.OnModal("CopyMenu", [](ui::Form& f) {
                auto& copy = static_cast<TCopyMenu&>(f);
                test::TypeOver(copy.EditNewName, "Copy3");
                copy.CopyButton.Click();
            });
            user.ExpectMessage(testing::AllOf(
                HasSubstr(c.language == 1 ? "n'a pas pu être enregistré" : "could not be saved"),
                HasSubstr("\"" + chosen + "\""), testing::Not(HasSubstr("~")),
                testing::Not(HasSubstr(".PP"))));
            w->SaveButton.Click();
            EXPECT_TRUE(w->Showing());
            EXPECT_EQ(w->EditFileName.Text(), shown) << "the file field names the project kept";
            EXPECT_EQ(single ? ProjectFile : MultipleProjectFile, shown);
            w->CancelButton.Click();
        });
        EXPECT_FALSE(rt::FileExists(chosen));
        std::filesystem::remove(blocked);
    }
    Language = 0;
}

// A project its loader refuses (a run names a file that left the disk after it was chosen) is never stored:
// by Main Menu or by Save as, on a single run or on several, the project's bytes and the folder stay as they
// were (Save as writes nothing under the new name), and Cancel or the close box still leave the window on the
// project as it was loaded.
TEST_F(ProjectUpdate, ASaveTheLoaderRefusesLeavesEveryFileAsItWas) {
    const struct {
        const char* kind;
        bool saveAs, closeBox;
    } cases[] = {{"PRO", false, false}, {"PRO", true, true}, {"PRM", false, true}, {"PRM", true, false}};
    for (const auto& c : cases) {
        const bool single = c.kind == std::string("PRO");
        SCOPED_TRACE(std::string(c.kind) + (c.saveAs ? ", Save as" : ", Main Menu") +
                     (c.closeBox ? ", close box" : ", Cancel"));
        folder.CopyResource("DATA/Wageningen.PRM");
        single ? LoadSingle() : LoadExample();
        const std::string project = std::string("DATA/") + (single ? "Single.PRO" : "Wageningen.PRM");
        folder.Write("DATA/Drip.IRR", folder.Read("DATA/SalineRules.IRR"));
        std::string bytes;
        std::vector<std::string> files;
        const auto unchanged = [&] {
            EXPECT_EQ(folder.Read(project), bytes);
            EXPECT_EQ(rt::ListFiles(DataPath, "*"), files);
        };
        Show(c.kind, [&] {
            ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
            Pick("Drip.IRR");
            w->IrriButton.Click();
            ASSERT_EQ(w->LabelIrriFile.Caption(), "Drip.IRR");
            std::filesystem::remove(folder.Path("DATA/Drip.IRR"));
            bytes = folder.Read(project);
            files = rt::ListFiles(DataPath, "*");
            user.ExpectMessage(testing::AllOf(HasSubstr("could not be saved"), HasSubstr("Drip.IRR")));
            if (c.saveAs) {
                user.OnModal("CopyMenu", [](ui::Form& f) {
                    auto& copy = static_cast<TCopyMenu&>(f);
                    test::TypeOver(copy.EditNewName, "Copy3");
                    copy.CopyButton.Click();
                });
                w->SaveButton.Click();
            } else {
                Answer(&TConfirmForm::BitBtnYes);
                w->MainButton.Click();
            }
            EXPECT_TRUE(w->Showing());
            unchanged();
            if (c.closeBox) {
                Answer(&TConfirmForm::BitBtnNo);
                w->CloseByUser();
            } else {
                w->CancelButton.Click();
            }
        });
        unchanged();
        EXPECT_EQ(IrrigationFile, "SalineRules.IRR");
    }
}

// A file the stored project runs on broken on disk while the window is open (run 3's irrigation of a
// three-run project, the one run's of a single-run project): Main Menu -> Yes is refused naming the user's
// project (not "(None)") and the file, and the window stays with the project's bytes as they were. Every way
// out then leaves the window although the project as stored can no longer be loaded: Cancel, the close box
// and Main Menu (No, or nothing changed) name the project and leave no project, the environment of the
// initial settings, as a project refused when chosen leaves it.
TEST_F(ProjectUpdate, EveryWayOutLeavesTheWindowWhenTheProjectCanNoLongerBeLoaded) {
    enum class Road { Cancel, CloseBox, MainMenuNo, MainMenuUnchanged };
    const struct {
        const char* kind;
        Road road;
        const char* name;
    } cases[] = {
        {"PRM", Road::Cancel, "Cancel"},
        {"PRM", Road::CloseBox, "close box, No"},
        {"PRM", Road::MainMenuNo, "Main Menu, No"},
        {"PRM", Road::MainMenuUnchanged, "Main Menu, nothing changed"},
        {"PRO", Road::Cancel, "Cancel"},
        {"PRO", Road::CloseBox, "close box, No"},
        {"PRO", Road::MainMenuNo, "Main Menu, No"},
    };
    for (const auto& c : cases) {
        const bool single = c.kind == std::string("PRO");
        SCOPED_TRACE(std::string(c.kind) + ", " + c.name);
        folder.CopyResource("DATA");
        NameInRun(single ? 1 : 3, EntryIrrigation, "Sprinkler.IRR");
        single ? LoadSingle() : LoadExample();
        const std::string projectName = single ? "Single.PRO" : "Wageningen.PRM";
        const std::string project = "DATA/" + projectName;
        const std::string bytes = folder.Read(project);
        std::string broken = folder.Read("DATA/Sprinkler.IRR");
        const size_t at = broken.find("    60        25");
        ASSERT_NE(at, std::string::npos);
        broken.replace(at, 16, "    60        2x5");
        Show(c.kind, [&] {
            folder.Write("DATA/Sprinkler.IRR", broken);
            if (c.road != Road::MainMenuUnchanged) {
                w->EditDescription.SelectAll();
                test::TypeOver(w->EditDescription, "Revised while a file broke");
                Answer(&TConfirmForm::BitBtnYes);
                // A later run's refusal names the project and the run; a single run's, the file.
                user.ExpectMessage(testing::AllOf(HasSubstr("could not be saved"), HasSubstr("Sprinkler.IRR"),
                                                  HasSubstr(single ? "line 10" : projectName),
                                                  testing::Not(HasSubstr("(None)"))));
                w->MainButton.Click();
                ASSERT_TRUE(w->Showing());
                EXPECT_EQ(folder.Read(project), bytes);
            }
            user.ExpectMessage(testing::AllOf(HasSubstr("can no longer be loaded"),
                                              HasSubstr(single ? "Sprinkler.IRR" : projectName)));
            switch (c.road) {
            case Road::Cancel:
                w->CancelButton.Click();
                break;
            case Road::CloseBox:
                Answer(&TConfirmForm::BitBtnNo);
                w->CloseByUser();
                break;
            case Road::MainMenuNo:
                Answer(&TConfirmForm::BitBtnNo);
                w->MainButton.Click();
                break;
            case Road::MainMenuUnchanged:
                w->MainButton.Click();
                break;
            }
            EXPECT_FALSE(w->Showing());
        });
        EXPECT_EQ(user.DropScripts("ConfirmForm"), 0u) << "a question not asked";
        EXPECT_EQ(folder.Read(project), bytes);
        EXPECT_EQ(MultipleProjectFile, NoFileName);
        EXPECT_EQ(ProjectFile, NoFileName);
        const SharedStateSnapshot left;
        LoadInitialSettings();
        EXPECT_TRUE(test::StatesEqual(left, SharedStateSnapshot())) << "the initial settings";
    }
}

// A file only a later run names gone from the disk while the window is open: the save is refused at once
// naming that run and the file, as the project's load names them, in either language, and the project's
// bytes stay as they were.
TEST_F(ProjectUpdate, ASaveRefusedForALaterRunsFileGoneNamesTheRunAndTheFile) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 1 ? "in French" : "in English");
        folder.CopyResource("DATA");
        NameInRun(3, EntryIrrigation, "Sprinkler.IRR");
        LoadExample();
        Language = language;
        const std::string bytes = folder.Read("DATA/Wageningen.PRM");
        Show("PRM", [&] {
            std::filesystem::remove(folder.Path("DATA/Sprinkler.IRR"));
            w->EditDescription.SelectAll();
            test::TypeOver(w->EditDescription, "Revised while a file went");
            Answer(&TConfirmForm::BitBtnYes);
            user.ExpectMessage(testing::AllOf(
                HasSubstr(language == 1 ? "n'a pas pu être enregistré" : "could not be saved"),
                HasSubstr(language == 1 ? "Simulation 3 : le fichier d'irrigation \"Sprinkler.IRR\""
                                        : "Run 3: the irrigation file \"Sprinkler.IRR\""),
                HasSubstr("Wageningen.PRM")));
            w->MainButton.Click();
            ASSERT_TRUE(w->Showing());
            EXPECT_EQ(folder.Read("DATA/Wageningen.PRM"), bytes);
            user.ExpectMessage(HasSubstr("Sprinkler.IRR"));
            w->CancelButton.Click();
        });
        EXPECT_EQ(folder.Read("DATA/Wageningen.PRM"), bytes);
    }
    Language = 0;
}

TEST_F(ProjectUpdate, TheSoilSettingsNameTheHydrologicGroupOfTheTopHorizon) {
    LoadExample();
    RunoffSetting->LabelHydrologicSG.SetCaption("");
    Show("PRM", [&] {
        ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetProg.PageIndex()));
        user.OnModal("RunoffSetting", [](ui::Form& f) {
            auto& r = static_cast<TRunoffSetting&>(f);
            EXPECT_TRUE(r.LabelHydrologicSG.Visible);
            EXPECT_EQ(rt::Trim(r.LabelHydrologicSG.Caption()), "'C'") << "the example's loam";
            r.CancelButton.Click();
        });
        w->SettingROButton.Click();
        w->MainButton.Click();
    });
}

TEST_F(ProjectUpdate, EveryPageIsUsableInBothLanguages) {
    LoadExample();
    for (int lang : {0, 1}) {
        Language = lang;
        Show("PRM", [&] {
            for (ui::TabSheet* t :
                 {&w->TabSheetDescr, &w->TabSheetContent, &w->TabSheetCalendar, &w->TabSheetProg}) {
                ASSERT_TRUE(w->PageControlProj.SelectTab(t->PageIndex()));
                test::ExpectUsableLayout(*w, t->Name + std::to_string(lang));
            }
            EXPECT_EQ(w->Caption(), lang == 1 ? "  Caractéristiques du projet" : "  Project characteristics");
            // Each kind's select button names the kind it selects.
            const std::pair<ui::Button*, std::array<const char*, 2>> selects[] = {
                {&w->IrriButton, {"Select Irrigation file", "Sélectionner Fichier d'irrigation"}},
                {&w->FieldButton,
                 {"Select Field management file", "Sélectionner Fichier de gestion du champ"}},
                {&w->SoilButton, {"Select Soil profile file", "Sélectionner Fichier de profil"}},
                {&w->GwButton, {"Select Groundwater file", "Sélectionner Fichier d'aquifère"}},
                {&w->IniButton,
                 {"Select file Initial conditions", "Sélectionner Fichier des conditions initiales"}},
                {&w->OffButton,
                 {"Select Off-Season conditions", "Sélectionner Fichier des conditions hors-saison"}},
                {&w->ObsButton, {" Select field data file", "Sélectionner Fichier des données de terrain"}},
            };
            for (const auto& [button, caption] : selects)
                EXPECT_EQ(button->Caption(), caption[static_cast<size_t>(lang)]);
            w->MainButton.Click();
        });
    }
    Language = 0;
}

// The words over the period grids of the exchange window, each over its columns, in both languages.
TEST_F(ProjectUpdate, TheExchangeGridsAreHeadedInBothLanguages) {
    LoadExample();
    struct Heading {
        ui::Label TUpdateCCCform::*Label;
        const char* En;
        const char* Fr;
        int FirstCol;
    };
    const Heading headings[] = {
        {&TUpdateCCCform::LabelStartGP, "start", "début", 1},
        {&TUpdateCCCform::LabelEndGP, "end", "fin", 5},
        {&TUpdateCCCform::LabelLengthGP, "length", "durée", 9},
        {&TUpdateCCCform::LabelYearGP, "year", "année", 10},
        {&TUpdateCCCform::LabelFromSP, "from", "de", 1},
        {&TUpdateCCCform::LabelToSP, "to", "à", 5},
        {&TUpdateCCCform::LabelLengthSP, "length", "durée", 9},
        {&TUpdateCCCform::LabelYearSP, "year", "année", 10},
    };
    for (int lang : {0, 1}) {
        Language = lang;
        Show("PRM", [&] {
            ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
            user.OnModal("UpdateCCCform", [&](ui::Form& f) {
                auto& x = static_cast<TUpdateCCCform&>(f);
                ASSERT_TRUE(x.PageControlResults.SelectTab(x.TabSheetCalendar.PageIndex()));
                for (ui::TabSheet* t : {&x.TabSheetCycle, &x.TabSheetSimPeriod}) {
                    ASSERT_TRUE(x.PageControlCalendarYear.SelectTab(t->PageIndex()));
                    test::ExpectUsableLayout(x, t->Name + std::to_string(lang));
                }
                for (const Heading& h : headings) {
                    const ui::Label& l = x.*h.Label;
                    EXPECT_EQ(l.Caption(), lang == 1 ? h.Fr : h.En);
                    int left = x.StringGridCropCalendarY.Left;
                    for (int c = 0; c < h.FirstCol; ++c)
                        left += x.StringGridCropCalendarY.ColWidths(c) + 1;
                    EXPECT_TRUE(l.Left <= left && left < l.Left + l.Width) << h.En << " over its column";
                    EXPECT_LT(l.Top + l.Height, x.StringGridCropCalendarY.Top) << h.En;
                }
                // The months over the graphical calendar, in the window's language.
                ASSERT_TRUE(x.PageControlCalendarYear.SelectTab(x.TabSheetPeriod.PageIndex()));
                EXPECT_EQ(x.LabelM1.Caption(), "Jan");
                EXPECT_EQ(x.LabelM2.Caption(), lang == 1 ? "Fév" : "Feb");
                EXPECT_EQ(x.LabelM4.Caption(), lang == 1 ? "Avr" : "Apr");
                EXPECT_EQ(x.Labelm12.Caption(), lang == 1 ? "Déc" : "Dec");
                x.BitBtnCancel.Click();
            });
            w->UpdateButtonCCC.Click();
            w->CancelButton.Click();
        });
    }
    Language = 0;
}

TEST_F(ProjectUpdate, TheExchangeRefitsThePeriodsOfEveryRunAcrossTheYearEnd) {
    LoadExample();
    Show("PRM", [&] {
        ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
        user.OnModal("UpdateCCCform", [this](ui::Form& f) {
            auto& x = static_cast<TUpdateCCCform&>(f);
            EXPECT_EQ(x.NrRuns, 3);
            EXPECT_EQ(x.PageControlChange.ActivePage(), &x.TabSheetGrow);
            EXPECT_TRUE(x.RadioSimiLink.Checked());
            EXPECT_TRUE(x.RadioIniLink.Checked());
            // An autumn crop of the generic cycle: each run ends in February of the next year.
            x.ComboCropMonth.Pick(9);
            EXPECT_FALSE(x.BitBtnAccept.Enabled) << "a new onset waits for accept changes";
            x.EditNrRuns.SelectAll();
            test::TypeInto(x.EditNrRuns, "2");
            Pick("GenericGDD.CRO");
            x.CropButton.Click();
            x.SelectFileButton.Click();
            EXPECT_FALSE(x.BitBtnAccept.Enabled);
            EXPECT_FALSE(x.TabSheetSim.TabVisible);
            x.BitBtnAdjustGrow.Click();
            EXPECT_TRUE(x.BitBtnAccept.Enabled);
            Answer(&TConfirmForm::BitBtnYes);
            x.BitBtnAccept.Click();
        });
        w->UpdateButtonCCC.Click();
        EXPECT_EQ(w->LabelInfoProject.Caption(), "Sequence of 2 simulation runs");
        EXPECT_EQ(w->LabelCropFile.Caption(), "GenericGDD.CRO");
        Answer(&TConfirmForm::BitBtnYes);
        w->MainButton.Click();
    });
    EXPECT_EQ(Simulation.RunCount, 2);
    ASSERT_EQ(CountProjectRuns(DataPath + "Wageningen.PRM"), 2);
    const std::vector<RunDayNumbers> runs = ReadProjectDayNumbers(DataPath + "Wageningen.PRM", 2);
    EXPECT_EQ(runs[0].FirstCropDay, DateToDayNumber(1, 10, 1992));
    EXPECT_EQ(runs[1].FirstCropDay, DateToDayNumber(1, 10, 1993));
    int d = 0, m = 0, y = 0;
    DayNumberToDate(runs[0].LastCropDay, d, m, y);
    EXPECT_EQ(y, 1993) << "the degree-day cycle of an autumn sowing ends in the next year";
    // Linked runs: run 2 starts the day after run 1's growing period ends and keeps its soil water.
    EXPECT_EQ(runs[1].FirstSimDay, runs[0].LastCropDay + 1);
    LoadProjectRun(DataPath + "Wageningen.PRM", 2);
    EXPECT_EQ(CropFile, "GenericGDD.CRO");
    EXPECT_EQ(SWCIniFile, KeepSWCName);
}

// Each way of exchanging on the three-run example, accepted and saved: what the runs then hold.
TEST_F(ProjectUpdate, EachExchangeReFitsThePeriodsOfEveryRun) {
    CalendarDescription = "sown on 15 June";
    rep_CalendarOnset june;
    june.FixedOnsetDay = DateToDayNumber(15, 6, 1901);
    SaveCalendarFile(DataPath + "June.CAL", june, rep_OnsetCriteria{}, rep_Onset{});
    struct Case {
        const char* name;
        std::function<void(TUpdateCCCform&)> work;
        int runs;
        std::function<void(const std::vector<RunDayNumbers>&)> check;
    };
    folder.Write("DATA/Other.CLI", folder.Read("DATA/Wageningen.CLI"));
    const Case cases[] = {
        {"another climate: 120 runs asked, cut to the eight years the climate holds",
         [this](TUpdateCCCform& x) {
             Pick("Other.CLI");
             x.ClimateButton.Click();
             x.SelectFileButton.Click();
             EXPECT_EQ(x.NrRuns, 120);
             x.BitBtnAdjustGrow.Click();
             EXPECT_EQ(x.NrRuns, 8);
         },
         8,
         [](const std::vector<RunDayNumbers>& r) {
             EXPECT_EQ(r[7].FirstCropDay, DateToDayNumber(1, 5, 1999));
             // Each run is simulated over its year, as the example's runs are, and stays linked.
             EXPECT_EQ(r[7].FirstSimDay, DateToDayNumber(1, 1, 1999));
             EXPECT_EQ(r[7].FirstSimDay, r[6].LastSimDay + 1) << "the runs stay linked";
         }},
        {"another crop: the growing periods follow its degree-days",
         [this](TUpdateCCCform& x) {
             Pick("GenericGDD.CRO");
             x.CropButton.Click();
             x.SelectFileButton.Click();
             x.BitBtnAdjustGrow.Click();
         },
         3,
         [](const std::vector<RunDayNumbers>& r) {
             for (const RunDayNumbers& run : r) {
                 EXPECT_NE(run.LastCropDay - run.FirstCropDay,
                           DateToDayNumber(2, 9, 1992) - DateToDayNumber(1, 5, 1992));
                 EXPECT_EQ(run.YearNr, 1);
             }
         }},
        {"a calendar file: every run starts on its onset",
         [this](TUpdateCCCform& x) {
             Pick("June.CAL");
             x.CalendarButton.Click();
             x.SelectFileButton.Click();
             EXPECT_TRUE(x.PanelCalendarFile.Visible);
             EXPECT_EQ(x.LabelCalendarFileSelected.Caption(), "As specified in calendar file ");
             x.BitBtnAdjustGrow.Click();
         },
         3,
         [](const std::vector<RunDayNumbers>& r) {
             for (int y = 0; y < 3; ++y)
                 EXPECT_EQ(r[static_cast<size_t>(y)].FirstCropDay, DateToDayNumber(15, 6, 1992 + y));
         }},
        {"a fixed start of run 1 and of the next runs: the soil water is no longer kept",
         [](TUpdateCCCform& x) {
             ASSERT_TRUE(x.PageControlChange.SelectTab(x.TabSheetSim.PageIndex()));
             x.RadioSim1Date.Click();
             x.ComboSim1Month.Pick(1); // 1 February 1992
             x.RadioSimiDate.Click();
             EXPECT_TRUE(x.RadioIniFile.Checked());
             x.ComboSimiDay.Pick(14);
             x.ComboSimiMonth.Pick(2); // 15 March
         },
         3,
         [](const std::vector<RunDayNumbers>& r) {
             EXPECT_EQ(r[0].FirstSimDay, DateToDayNumber(1, 2, 1992));
             EXPECT_EQ(r[1].FirstSimDay, DateToDayNumber(15, 3, 1993));
             EXPECT_EQ(r[2].FirstSimDay, DateToDayNumber(15, 3, 1994));
             EXPECT_EQ(r[2].FirstCropDay, DateToDayNumber(1, 5, 1994));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.CopyResource("DATA/Wageningen.PRM");
        LoadExample();
        Show("PRM", [&] {
            user.OnModal("UpdateCCCform", [&c, this](ui::Form& f) {
                auto& x = static_cast<TUpdateCCCform&>(f);
                c.work(x);
                ASSERT_TRUE(x.BitBtnAccept.Enabled);
                Answer(&TConfirmForm::BitBtnYes);
                x.BitBtnAccept.Click();
            });
            ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
            ASSERT_TRUE(w->UpdateButtonCCC.Click());
            Answer(&TConfirmForm::BitBtnYes);
            w->MainButton.Click();
        });
        ASSERT_EQ(CountProjectRuns(DataPath + "Wageningen.PRM"), c.runs);
        const std::vector<RunDayNumbers> runs = ReadProjectDayNumbers(DataPath + "Wageningen.PRM", c.runs);
        c.check(runs);
        for (size_t r = 1; r < runs.size(); ++r)
            EXPECT_GT(runs[r].FirstSimDay, runs[r - 1].LastSimDay) << "run " << r + 1;
        // The saved project loads run by run.
        for (int r = 1; r <= c.runs; ++r)
            EXPECT_NO_THROW(LoadProjectRun(DataPath + "Wageningen.PRM", r));
    }
}

// An onset so late that the climate holds no complete growing period: no run is left, the person is told
// in the language of the program, and nothing can be accepted.
TEST_F(ProjectUpdate, NoRunFitsTheClimate) {
    LoadExample();
    for (int lang : {0, 1}) {
        Language = lang;
        Show("PRM", [&] {
            user.OnModal("UpdateCCCform", [lang, this](ui::Form& f) {
                auto& x = static_cast<TUpdateCCCform&>(f);
                x.EditCropYear.SelectAll();
                test::TypeOver(x.EditCropYear, "1999");
                x.EditCropYear.PressKey(ui::VK_RETURN);
                x.ComboCropMonth.Pick(11); // 1 December 1999: the cycle ends after the climate's last day
                user.ExpectMessage(HasSubstr(lang == 1 ? "Le calendrier ne peut pas être modifié"
                                                       : "The calendar cannot be changed"));
                x.BitBtnAdjustGrow.Click();
                EXPECT_EQ(x.NrRuns, 0);
                EXPECT_FALSE(x.BitBtnAccept.Enabled);
                x.BitBtnCancel.Click();
            });
            ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
            ASSERT_TRUE(w->UpdateButtonCCC.Click());
            EXPECT_EQ(Simulation.RunCount, 3);
            w->MainButton.Click();
        });
    }
    Language = 0;
}

// A "no" to the question that Accept, Cancel and the close box ask keeps nothing: the climate, calendar
// and crop are those of the opening and the project file is as it was.
TEST_F(ProjectUpdate, AnExchangeNotKeptChangesNothing) {
    const std::function<void(TUpdateCCCform&)> leaves[] = {
        [this](TUpdateCCCform& x) {
            // "accept changes" waits: Cancel asks as the close box does.
            Answer(&TConfirmForm::BitBtnNo);
            x.BitBtnCancel.Click();
        },
        [this](TUpdateCCCform& x) {
            x.BitBtnAdjustGrow.Click();
            Answer(&TConfirmForm::BitBtnNo);
            x.BitBtnAccept.Click();
        },
        [this](TUpdateCCCform& x) {
            // "accept changes" waits: the close box still asks.
            Answer(&TConfirmForm::BitBtnNo);
            x.CloseByUser();
        },
    };
    LoadExample();
    const std::string before = folder.Read("DATA/Wageningen.PRM");
    for (const auto& leave : leaves) {
        Show("PRM", [&] {
            user.OnModal("UpdateCCCform", [&leave, this](ui::Form& f) {
                auto& x = static_cast<TUpdateCCCform&>(f);
                Pick("GenericGDD.CRO");
                x.CropButton.Click();
                x.SelectFileButton.Click();
                PickNone();
                x.ClimateButton.Click();
                x.SelectFileButton.Click();
                EXPECT_EQ(ClimFile, NoFileName);
                leave(x);
                EXPECT_FALSE(x.Showing());
            });
            ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
            ASSERT_TRUE(w->UpdateButtonCCC.Click());
            const std::string days = folder.Read("SIMUL/DayNumbers.CCC");
            EXPECT_EQ(folder.Read("SIMUL/DayNumbers.CCC"), days);
            EXPECT_EQ(ClimFile, "Wageningen.CLI");
            EXPECT_EQ(ClimRecord.PeriodStartYear, 1992);
            EXPECT_EQ(CropFile, "Generic.CRO");
            EXPECT_EQ(w->LabelInfoProject.Caption(), "Sequence of 3 simulation runs");
            w->MainButton.Click();
        });
        EXPECT_EQ(folder.Read("DATA/Wageningen.PRM"), before);
    }
}

// Cancel with unsaved work asks, as the close box does, in the window's language: "yes" saves what the
// window shows, "no" leaves the project as it was. With nothing changed Cancel leaves without a word.
TEST_F(ProjectUpdate, CancelAsksAboutUnsavedWorkAsTheCloseBoxDoes) {
    struct Case {
        int language;
        bool changed;
        ui::Button TConfirmForm::*answer;
        const char* question;
    };
    const Case cases[] = {
        {0, true, &TConfirmForm::BitBtnYes, "Save changes to"},
        {1, true, &TConfirmForm::BitBtnNo, "Enregistrer les modifications apportées à"},
        {0, false, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.language) + (c.changed ? ", changed" : ", unchanged"));
        folder.CopyResource("DATA/Wageningen.PRM");
        LoadExample();
        Language = c.language;
        const std::vector<RunDayNumbers> before = ReadProjectDayNumbers(DataPath + "Wageningen.PRM", 3);
        bool left = false;
        Show("PRM", [&] {
            user.OnModal("UpdateCCCform", [&](ui::Form& f) {
                auto& x = static_cast<TUpdateCCCform&>(f);
                if (c.changed) {
                    // Run 1 from 1 February: a change of the simulation period, taken at once.
                    ASSERT_TRUE(x.PageControlChange.SelectTab(x.TabSheetSim.PageIndex()));
                    ASSERT_TRUE(x.RadioSim1Date.Click());
                    ASSERT_TRUE(x.ComboSim1Month.Pick(1));
                    ASSERT_TRUE(x.ComboSim1Day.Pick(0));
                    ASSERT_FALSE(x.GroupBoxAdjustGrow.Visible);
                    test::AnswerConfirm(user, c.answer, {c.question, ""});
                }
                x.BitBtnCancel.Click();
                left = !x.Showing();
            });
            ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
            ASSERT_TRUE(w->UpdateButtonSim.Click());
            if (c.answer == &TConfirmForm::BitBtnYes) Answer(&TConfirmForm::BitBtnYes);
            w->MainButton.Click();
        });
        Language = 0;
        EXPECT_TRUE(left);
        const std::vector<RunDayNumbers> after = ReadProjectDayNumbers(DataPath + "Wageningen.PRM", 3);
        if (c.answer == &TConfirmForm::BitBtnYes) {
            EXPECT_EQ(after[0].FirstSimDay, DateToDayNumber(1, 2, YearOfDayNumber(before[0].FirstCropDay)));
            EXPECT_EQ(after[0].FirstCropDay, before[0].FirstCropDay);
        } else {
            EXPECT_EQ(after, before);
        }
    }
}

// The keep choice is offered as some run keeps the soil water; left as offered, an exchange of the crop
// alone leaves each run's initial conditions: run 2 still starts from its own and runs as before.
TEST_F(ProjectUpdate, AnExchangeOfTheCropLeavesEachRunsInitialConditions) {
    NameInRun(2, EntryInitialConditions, NoFileName);
    folder.Write("DATA/Generic2.CRO", folder.Read("DATA/Generic.CRO"));
    LoadExample();
    Show("PRM", [&] {
        user.OnModal("UpdateCCCform", [this](ui::Form& f) {
            auto& x = static_cast<TUpdateCCCform&>(f);
            EXPECT_TRUE(x.RadioIniLink.Checked()) << "run 3 keeps the soil water";
            Pick("Generic2.CRO");
            x.CropButton.Click();
            x.SelectFileButton.Click();
            x.BitBtnAdjustGrow.Click();
            Answer(&TConfirmForm::BitBtnYes);
            x.BitBtnAccept.Click();
        });
        ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
        ASSERT_TRUE(w->UpdateButtonCCC.Click());
        EXPECT_EQ(CropFile, "Generic2.CRO");
        Answer(&TConfirmForm::BitBtnYes);
        w->MainButton.Click();
    });
    const ProjectContents saved = ReadProjectFile(DataPath + "Wageningen.PRM");
    const std::string initial[] = {NoFileName, NoFileName, KeepSWCName};
    for (size_t r = 0; r < 3; ++r) {
        EXPECT_EQ(saved.Runs[r][EntryCrop].Name, "Generic2.CRO") << r + 1;
        EXPECT_EQ(saved.Runs[r][EntryInitialConditions].Name, initial[r]) << r + 1;
    }
    // Run 2 of the stored project runs from the soil water of its own initial conditions.
    const rep_SeasonTotals stored = Run2Totals();
    NameInRun(2, EntryInitialConditions, NoFileName);
    EXPECT_EQ(Run2Totals().Sums, stored.Sums);
}

// The climate in use chosen again in the exchange window keeps the run's own series (here no rain file),
// though the climate file names others; Cancel gives back everything, and there is nothing to save.
TEST_F(ProjectUpdate, TheSameClimateChosenAgainAndCancelledChangesNothing) {
    NameInRun(1, EntryRain, NoFileName);
    const std::string stored = folder.Read("DATA/Wageningen.PRM");
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        LoadExample();
        Language = language;
        Show("PRM", [&] {
            ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
            const SharedStateSnapshot opened;
            user.OnModal("UpdateCCCform", [this](ui::Form& f) {
                auto& x = static_cast<TUpdateCCCform&>(f);
                Pick("Wageningen.CLI");
                x.ClimateButton.Click();
                x.SelectFileButton.Click();
                EXPECT_EQ(RainFile, NoFileName) << "the climate in use chosen again is not loaded again";
                x.BitBtnCancel.Click();
            });
            ASSERT_TRUE(w->UpdateButtonCCC.Click());
            EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), opened));
            EXPECT_EQ(w->LabelClimFile.Caption(), "Wageningen.CLI");
            w->MainButton.Click(); // nothing changed: no question
        });
        EXPECT_EQ(folder.Read("DATA/Wageningen.PRM"), stored);
    }
    Language = 0;
}

// A run that keeps the soil water runs on the soil of the run before: the window shows that soil for it and
// offers no other, while the project keeps the run's own soil, which the run takes again once it no longer
// keeps the soil water; nothing changed, nothing is asked or written.
TEST_F(ProjectUpdate, ARunThatKeepsTheSoilWaterShowsTheSoilItRunsOnAndKeepsItsOwn) {
    NameInRun(2, EntrySoil, "DeepLoam.SOL");
    NameInRun(3, EntrySoil, "DeepLoam.SOL");
    const std::string silty = rt::Trim(test::SplitCrLf(folder.Read("DATA/SiltyClayLoam.SOL"))[0]);
    const std::string bytes = folder.Read("DATA/Wageningen.PRM");
    LoadExample();
    Show("PRM", [&] {
        ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
        EXPECT_TRUE(w->SoilButton.Enabled) << "run 1 loads its own soil";
        for (int run : {2, 3}) {
            SCOPED_TRACE(run);
            w->SpinRuni.ClickUp();
            EXPECT_EQ(w->LabelSoilFile.Caption(), "SiltyClayLoam.SOL");
            EXPECT_EQ(rt::Trim(w->LabelSoilDescr.Caption()), silty);
            EXPECT_FALSE(w->SoilButton.Enabled);
            EXPECT_FALSE(w->PathButtonSoil.Enabled);
        }
        w->MainButton.Click();
    });
    EXPECT_EQ(folder.Read("DATA/Wageningen.PRM"), bytes);
}

// A perennial crop: the year of cultivation of run 1 and the lifetime of the stand give the runs, the
// question says so, and the window opened again reads them back from the project.
TEST_F(ProjectUpdate, APerennialStandGivesTheYearsOfTheRuns) {
    ReadCropFile(DataPath + "Generic.CRO");
    Crop.CropKind = CropKindForage;
    WriteCropFile(DataPath + "Grass.CRO");
    AppendPerennialCalendar(DataPath + "Grass.CRO",
                            {.RestartDay = 1, .RestartMonth = 4, .EndDay = 31, .EndMonth = 10});
    struct Case {
        bool restart;
        std::vector<int> years;
        const char* said; // why the number of runs changes
    };
    for (const Case& c : {Case{false,
                               {2, 3, 4, 5},
                               "The project will have 4 runs instead of 3: the stand lives 5 years and run 1 "
                               "is its year 2."},
                          Case{true,
                               {2, 3, 4, 5, 1, 2, 3, 4},
                               "The project will have 8 runs instead of 3, as set in the number of "
                               "runs."}}) {
        SCOPED_TRACE(c.restart ? "restart" : "stop");
        folder.CopyResource("DATA/Wageningen.PRM");
        LoadExample();
        Show("PRM", [&] {
            user.OnModal("UpdateCCCform", [&c, this](ui::Form& f) {
                auto& x = static_cast<TUpdateCCCform&>(f);
                EXPECT_FALSE(x.GroupBoxPerennial.Visible);
                Pick("Grass.CRO");
                x.CropButton.Click();
                x.SelectFileButton.Click();
                ASSERT_TRUE(x.GroupBoxPerennial.Visible);
                EXPECT_EQ(x.LabelYearPlanting.Caption(), " Seeding/Planting year");
                x.SpinButtonYearPerennial.ClickUp();
                EXPECT_EQ(x.LabelYearPlanting.Caption(), " Not a Seeding/Planting year");
                EXPECT_EQ(x.LabelCalendarFileSelected.Caption(), "As specified in internal calendar ");
                EXPECT_TRUE(x.PanelCalendarFile.Visible);
                if (c.restart) {
                    // Restarting stands go on for as many runs as asked.
                    x.RadioButtonRestartCycle.Click();
                    x.EditNrRuns.SelectAll();
                    test::TypeInto(x.EditNrRuns, "8");
                }
                x.BitBtnAdjustGrow.Click();
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes, {c.said, ""});
                x.BitBtnAccept.Click();
            });
            ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
            ASSERT_TRUE(w->UpdateButtonCCC.Click());
            EXPECT_THAT(w->LabelCropYeari.Caption(), HasSubstr("2nd year"));
            // Opened again, the window reads the stand back from the runs.
            user.OnModal("UpdateCCCform", [&c](ui::Form& f) {
                auto& x = static_cast<TUpdateCCCform&>(f);
                EXPECT_EQ(x.YearNrFirstRun, 2);
                EXPECT_EQ(x.Lifetime, 5);
                EXPECT_EQ(x.RestartLifetime, c.restart);
                EXPECT_EQ(x.RadioButtonRestartCycle.Checked(), c.restart);
                x.BitBtnAccept.Click();
            });
            ASSERT_TRUE(w->UpdateButtonCCC.Click());
            Answer(&TConfirmForm::BitBtnYes);
            w->MainButton.Click();
        });
        const int runs = static_cast<int>(c.years.size());
        ASSERT_EQ(CountProjectRuns(DataPath + "Wageningen.PRM"), runs);
        const std::vector<RunDayNumbers> days = ReadProjectDayNumbers(DataPath + "Wageningen.PRM", runs);
        for (int r = 0; r < runs; ++r)
            EXPECT_EQ(days[static_cast<size_t>(r)].YearNr, c.years[static_cast<size_t>(r)])
                << "run " << r + 1;
    }
}

// Run 3 names an irrigation file that can no longer be read (a project with such a run is not loaded; this
// one is broken on disk while the window is open): the spinner stays on run 2, the message names the run and
// the file in the user's language, and Main Menu stores nothing of run 2 into run 3.
TEST_F(ProjectUpdate, ARunThatCannotBeLoadedIsNotShownAndGetsNothing) {
    struct Case {
        int language;
        const char* run;
    };
    for (const Case& c :
         {Case{0, "Run 3 cannot be shown"}, Case{1, "La simulation 3 ne peut pas être affichée"}}) {
        SCOPED_TRACE(c.run);
        folder.CopyResource("DATA/Wageningen.PRM");
        folder.Write("DATA/Bad.IRR", folder.Read("DATA/Sprinkler.IRR"));
        NameInRun(3, EntryIrrigation, "Bad.IRR");
        const std::string before = folder.Read("DATA/Wageningen.PRM");
        LoadExample();
        Language = c.language;
        Show("PRM", [&] {
            folder.Write("DATA/Bad.IRR", "Malformed schedule\n   7.1   : version\n   one   : method\n");
            ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
            w->SpinRuni.ClickUp();
            ASSERT_EQ(rt::Trim(w->EditNri.Text()), "2");
            const std::string run2Irrigation = IrrigationFile;
            user.ExpectMessage(testing::AllOf(HasSubstr(c.run), HasSubstr("Bad.IRR")));
            w->SpinRuni.ClickUp();
            EXPECT_EQ(rt::Trim(w->EditNri.Text()), "2");
            EXPECT_EQ(IrrigationFile, run2Irrigation);
            // Mended, so that the project the window loads again on leaving is one that loads.
            folder.Write("DATA/Bad.IRR", folder.Read("DATA/Sprinkler.IRR"));
            w->MainButton.Click();
        });
        EXPECT_EQ(folder.Read("DATA/Wageningen.PRM"), before);
        Language = 0;
    }
}

// A rotation whose run 3 is a forage stand in its second year, shown from its annual run 1: the exchange
// window keeps each run's own year of cultivation, whether the simulation period of run 1 moves or
// nothing changes (and then it asks nothing either).
TEST_F(ProjectUpdate, EachRunKeepsItsYearOfCultivationThroughTheExchange) {
    ReadCropFile(DataPath + "Generic.CRO");
    Crop.CropKind = CropKindForage;
    WriteCropFile(DataPath + "Grass.CRO");
    AppendPerennialCalendar(DataPath + "Grass.CRO",
                            {.RestartDay = 1, .RestartMonth = 4, .EndDay = 31, .EndMonth = 10});
    struct Case {
        const char* name;
        bool changes;
        std::function<void(TUpdateCCCform&)> exchange;
    };
    const Case cases[] = {
        {"run 1 starts earlier", true,
         [this](TUpdateCCCform& x) {
             x.RadioSim1Date.Click();
             x.ComboSim1Month.Pick(1); // run 1 starts on 1 February
             Answer(&TConfirmForm::BitBtnYes);
             x.BitBtnAccept.Click();
         }},
        {"nothing changed", false, [](TUpdateCCCform& x) { x.BitBtnAccept.Click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.CopyResource("DATA/Wageningen.PRM");
        NameInRun(3, EntryCrop, "Grass.CRO");
        {
            ProjectContents p = ReadProjectFile(DataPath + "Wageningen.PRM");
            ProjectRunBlock& b = p.Runs[2];
            b.DayLines = ProjectDayLines(2, b.FirstSimDay, b.LastSimDay, b.FirstCropDay, b.LastCropDay);
            WriteProjectFile(DataPath + "Wageningen.PRM", p);
        }
        const std::string before = folder.Read("DATA/Wageningen.PRM");
        LoadExample();
        Show("PRM", [&] {
            user.OnModal("UpdateCCCform", [&c](ui::Form& f) { c.exchange(static_cast<TUpdateCCCform&>(f)); });
            ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
            ASSERT_TRUE(w->UpdateButtonSim.Click());
            if (c.changes) Answer(&TConfirmForm::BitBtnYes);
            w->MainButton.Click();
        });
        if (!c.changes) EXPECT_EQ(folder.Read("DATA/Wageningen.PRM"), before);
        const std::vector<RunDayNumbers> days = ReadProjectDayNumbers(DataPath + "Wageningen.PRM", 3);
        EXPECT_EQ(days[0].YearNr, 1);
        EXPECT_EQ(days[2].YearNr, 2) << "run 3 is the stand's second year";
        LoadProjectRun(DataPath + "Wageningen.PRM", 3);
        EXPECT_EQ(Simulation.CultivationYear, 2);
    }
}

// A single-run project: the end of the simulation on a fixed date, saved, loaded again and run.
TEST_F(ProjectUpdate, ASingleRunSavedFromTheExchangeLoadsAndRuns) {
    LoadSingle();
    const int end = DateToDayNumber(30, 11, 1992);
    Show("PRO", [&] {
        user.OnModal("UpdateCCCform", [this](ui::Form& f) {
            auto& x = static_cast<TUpdateCCCform&>(f);
            EXPECT_EQ(x.PageControlChange.ActivePage(), &x.TabSheetSim) << "opened on the simulation period";
            EXPECT_FALSE(x.GroupBoxSimNext.Visible);
            EXPECT_TRUE(x.RadioSim1endDate.Checked());
            x.RadioSim1Maturity.Click();
            x.RadioSim1endDate.Click();
            x.ComboSim1endDay.Pick(29);
            x.ComboSim1endMonth.Pick(10);
            test::ExpectUsableLayout(x.TabSheetSim, "end of a single run on a fixed date");
            Answer(&TConfirmForm::BitBtnYes);
            x.BitBtnAccept.Click();
        });
        ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
        ASSERT_TRUE(w->UpdateButtonSim.Click());
        EXPECT_EQ(Simulation.LastSimDay, end);
        EXPECT_THAT(w->SimulationPeriodLabel.Caption(), HasSubstr("30 November 1992"));
        Answer(&TConfirmForm::BitBtnYes);
        w->MainButton.Click();
    });
    Simulation.LastSimDay = 0;
    LoadProjectForRunning(DataPath + "Single.PRO");
    EXPECT_EQ(Simulation.LastSimDay, end);
    SeasonRunner runner;
    runner.Activate();
    runner.Continue(rep_StopPoint{});
    EXPECT_EQ(runner.CurrentDayNr(), end + 1);
}

// A crop year typed in the exchange window takes the single run's season along: the start on 1 January and
// the end on 31 December stay a season around the crop, in the crop's new year.
TEST_F(ProjectUpdate, ACropYearTypedTakesTheSeasonOfASingleRunAlong) {
    LoadSingle();
    Show("PRO", [&] {
        user.OnModal("UpdateCCCform", [this](ui::Form& f) {
            auto& x = static_cast<TUpdateCCCform&>(f);
            EXPECT_TRUE(x.RadioSim1Date.Checked());
            EXPECT_TRUE(x.RadioSim1endDate.Checked());
            ASSERT_TRUE(x.PageControlChange.SelectTab(x.TabSheetGrow.PageIndex()));
            test::TypeOver(x.EditCropYear, "1995");
            x.EditCropYear.PressKey(ui::VK_RETURN);
            x.BitBtnAdjustGrow.Click();
            Answer(&TConfirmForm::BitBtnYes);
            x.BitBtnAccept.Click();
        });
        ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
        ASSERT_TRUE(w->UpdateButtonCCC.Click());
        Answer(&TConfirmForm::BitBtnYes);
        w->MainButton.Click();
    });
    const RunDayNumbers run = ReadProjectDayNumbers(DataPath + "Single.PRO", 1).at(0);
    EXPECT_EQ(run.FirstCropDay, DateToDayNumber(1, 5, 1995));
    EXPECT_EQ(run.LastCropDay, DateToDayNumber(2, 9, 1995));
    EXPECT_EQ(run.FirstSimDay, DateToDayNumber(1, 1, 1995));
    EXPECT_EQ(run.LastSimDay, DateToDayNumber(31, 12, 1995));
}

// Without a climate file the runs lie in no particular year: a growing period from November keeps its
// true length across the end of the year, and the project saved from it loads.
TEST_F(ProjectUpdate, WithoutClimateAGrowingPeriodRunsOnPastTheYearEnd) {
    LoadSingle();
    Show("PRO", [&] {
        user.OnModal("UpdateCCCform", [this](ui::Form& f) {
            auto& x = static_cast<TUpdateCCCform&>(f);
            PickNone();
            x.ClimateButton.Click();
            x.SelectFileButton.Click();
            EXPECT_TRUE(x.PanelNoClimate.Visible);
            EXPECT_FALSE(x.PanelYear1.Visible);
            x.ComboCropMonth.Pick(10); // 1 November
            x.BitBtnAdjustGrow.Click();
            EXPECT_EQ(x.StringGridCropCalendarY.Cells(9, 1), "     125");
            EXPECT_EQ(rt::Trim(x.StringGridCropCalendarY.Cells(3, 1)), "") << "no year";
            Answer(&TConfirmForm::BitBtnYes);
            x.BitBtnAccept.Click();
        });
        ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
        ASSERT_TRUE(w->UpdateButtonCCC.Click());
        Answer(&TConfirmForm::BitBtnYes);
        w->MainButton.Click();
    });
    const RunDayNumbers run = ReadProjectDayNumbers(DataPath + "Single.PRO", 1).at(0);
    EXPECT_EQ(run.FirstCropDay, DateToDayNumber(1, 11, 1901));
    EXPECT_EQ(run.LastCropDay - run.FirstCropDay + 1, 125) << "the cycle of the crop";
    EXPECT_EQ(run.LastSimDay, run.LastCropDay) << "the end in the years of the former climate is gone";
    EXPECT_LE(run.FirstSimDay, run.FirstCropDay);
    LoadProjectRun(DataPath + "Single.PRO", 1);
    EXPECT_EQ(ClimFile, NoFileName);
    EXPECT_EQ(Crop.FirstCropDay, DateToDayNumber(1, 11, 1901));
}

// The program settings page shows the project's settings; a change in a settings window shows at once
// and makes Main Menu ask, and the answer Yes stores it with the project.
TEST_F(ProjectUpdate, AChangedProgramSettingIsShownAskedForAndStored) {
    LoadExample();
    for (int lang : {0, 1}) {
        Language = lang;
        ProgramSettings.DefaultTmin = 4.0;
        ProgramSettings.EffectiveRainMethod = 0;
        SaveProgramSettings(ProgramParametersFileFull);
        Show("PRM", [&] {
            ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetProg.PageIndex()));
            test::ExpectUsableLayout(w->TabSheetProg, "program settings " + std::to_string(lang));
            EXPECT_EQ(w->LabelTmin.Caption(), "         4.0");
            EXPECT_EQ(w->LabelCN.Caption(), ProgramSettings.CNAdjustedToAMC ? (lang == 1 ? "oui" : "yes")
                                                                            : (lang == 1 ? "non" : "no"));
            EXPECT_EQ(w->LabelEffRain.Caption(), "100 %");
            user.OnModal("DefTempMenu", [](ui::Form& f) {
                auto& t = static_cast<TDefTempMenu&>(f);
                t.EditTmin.SelectAll();
                test::TypeOver(t.EditTmin, "6.5");
                t.OKButton.Click();
            });
            w->SettingTempButton.Click();
            EXPECT_EQ(w->LabelTmin.Caption(), "         6.5");
            Answer(lang == 0 ? &TConfirmForm::BitBtnYes : &TConfirmForm::BitBtnNo);
            w->MainButton.Click();
        });
        LoadProgramSettings(ProgramParametersFileFull);
        EXPECT_DOUBLE_EQ(ProgramSettings.DefaultTmin, lang == 0 ? 6.5 : 4.0) << "stored by Yes, left by No";
    }
    Language = 0;
}

// Every file of the shown run opens its display window from its label and from the picture beside it.
TEST_F(ProjectUpdate, EachFileLabelAndPictureOpensItsDisplay) {
    LoadExample();
    Show("PRM", [&] {
        struct Kind {
            ui::Label* label;
            ui::Image* image;
            const char* display;
        };
        const Kind kinds[] = {
            {&w->LabelClimFile, &w->ClimImage, "DisplayClimForm"},
            {&w->LabelClalendarFile, &w->CalendarImage, "DisplayTheCalendar"},
            {&w->LabelCropFile, &w->CropImage, "DisplayCropForm"},
            {&w->LabelIrriFile, &w->IrriImage, "DisplayIrriForm"},
            {&w->LabelManFile, &w->FieldImage, "DisplayFieldForm"},
            {&w->LabelSoilFile, &w->SoilImage, "DisplaySoilForm"},
            {&w->LabelPhreatFile, &w->PhreatImage, "DisplayGwtForm"},
            {&w->LabelSWCiniFile, &w->IniImage, "DisplayIniForm"},
            {&w->LabelOffSesonFile, &w->OffImage, "DisplayOffForm"},
            {&w->LabelObservations, &w->ObsImage, "DisplayObsMenu"},
        };
        ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
        for (const Kind& k : kinds) {
            for (ui::Control* c : {static_cast<ui::Control*>(k.label), static_cast<ui::Control*>(k.image)}) {
                bool shown = false;
                user.OnModal(k.display, [&shown](ui::Form& f) {
                    shown = true;
                    f.CloseByUser();
                });
                ASSERT_TRUE(c->Click()) << k.display;
                EXPECT_TRUE(shown) << c->Name;
            }
        }
        w->MainButton.Click();
    });
}

TEST_F(ProjectUpdate, TheCropOfTheShownRunOpensItsDisplay) {
    LoadExample();
    Show("PRM", [&] {
        bool shown = false;
        user.OnModal("DisplayCropForm", [&shown](ui::Form& f) {
            shown = true;
            EXPECT_EQ(static_cast<TCropDisplayBase&>(f).FileNameEdit.Text(), CropFile);
            ASSERT_TRUE(static_cast<TCropDisplayBase&>(f).OkButton.Click());
        });
        ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
        ASSERT_TRUE(w->LabelCropFile.Click());
        EXPECT_TRUE(shown);
        ASSERT_TRUE(w->CancelButton.Click());
    });
}

// The period picture opens the shell's period display on the run the window shows.
TEST_F(ProjectUpdate, ThePeriodPictureShowsThePeriodsOfTheShownRun) {
    LoadExample();
    const std::vector<RunDayNumbers> runs = ReadProjectDayNumbers(DataPath + "Wageningen.PRM", 3);
    Show("PRM", [&] {
        ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
        for (int run : {1, 2}) {
            if (run == 2) w->SpinRuni.ClickUp();
            int day = 0, month = 0, year = 0;
            DayNumberToDate(runs[static_cast<size_t>(run - 1)].FirstSimDay, day, month, year);
            bool shown = false;
            user.OnModal("DisplayPeriodForm", [&](ui::Form& f) {
                shown = true;
                const std::string first = static_cast<TDisplayPeriodForm&>(f).LabelFirstDaySim.Caption();
                EXPECT_EQ(first.substr(0, first.find(' ')), std::to_string(day)) << "run " << run;
                EXPECT_THAT(first, testing::EndsWith(" " + std::to_string(year))) << "run " << run;
                f.CloseByUser();
            });
            ASSERT_TRUE(w->PeriodImage.Click());
            EXPECT_TRUE(shown) << "run " << run;
        }
        w->CancelButton.Click();
    });
}

// The simulation period's "Update" changes days: every run keeps its own climate, calendar and crop, and
// the project stored runs run 2 on its own crop.
TEST_F(ProjectUpdate, AChangeOfTheSimulationPeriodChangesDaysOnly) {
    NameInRun(2, EntryCrop, "GenericGDD.CRO");
    const ProjectContents stored = ReadProjectFile(DataPath + "Wageningen.PRM");
    LoadExample();
    Show("PRM", [&] {
        user.OnModal("UpdateCCCform", [this](ui::Form& f) {
            auto& x = static_cast<TUpdateCCCform&>(f);
            EXPECT_EQ(x.PageControlChange.ActivePage(), &x.TabSheetSim);
            x.RadioSim1Date.Click();
            x.ComboSim1Month.Pick(1); // run 1 starts on 1 February 1992
            Answer(&TConfirmForm::BitBtnYes);
            x.BitBtnAccept.Click();
        });
        ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
        ASSERT_TRUE(w->UpdateButtonSim.Click());
        Answer(&TConfirmForm::BitBtnYes);
        w->MainButton.Click();
    });
    const ProjectContents saved = ReadProjectFile(DataPath + "Wageningen.PRM");
    ASSERT_EQ(saved.Runs.size(), 3u);
    EXPECT_EQ(saved.Runs[0].FirstSimDay, DateToDayNumber(1, 2, 1992)) << "the days changed";
    for (size_t r = 0; r < 3; ++r)
        for (int k = 0; k < ProjectFileEntries; ++k)
            EXPECT_EQ(saved.Runs[r].Entries[k].Name, stored.Runs[r].Entries[k].Name)
                << "run " << r + 1 << ", entry " << k;
    LoadProjectRun(DataPath + "Wageningen.PRM", 2);
    EXPECT_EQ(CropFile, "GenericGDD.CRO");
    EXPECT_FALSE(Crop.CalendarDaysMode) << "run 2 runs on its own degree-day crop";
}

// A crop taken in the exchange of a single-run project is loaded, not only named: the window holds what
// the project loader gives for the same files, and the crop display shows that crop.
TEST_F(ProjectUpdate, ACropExchangedInASingleRunProjectIsLoaded) {
    LoadSingle();
    ASSERT_EQ(LoadProject(DataPath + "Single.PRO"), ProjectLoadResult::Loaded);
    std::optional<SharedStateSnapshot> inWindow;
    Show("PRO", [&] {
        user.OnModal("UpdateCCCform", [this](ui::Form& f) {
            auto& x = static_cast<TUpdateCCCform&>(f);
            ASSERT_TRUE(x.PageControlChange.SelectTab(x.TabSheetGrow.PageIndex()));
            Pick("GenericGDD.CRO");
            x.CropButton.Click();
            x.SelectFileButton.Click();
            x.BitBtnAdjustGrow.Click();
            Answer(&TConfirmForm::BitBtnYes);
            x.BitBtnAccept.Click();
        });
        ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
        ASSERT_TRUE(w->UpdateButtonCCC.Click());
        EXPECT_EQ(w->LabelCropFile.Caption(), "GenericGDD.CRO");
        EXPECT_FALSE(Crop.CalendarDaysMode) << "the crop's values, not only its name";
        inWindow.emplace();
        Answer(&TConfirmForm::BitBtnYes);
        w->MainButton.Click();
    });
    ASSERT_TRUE(inWindow);
    ASSERT_EQ(LoadProject(DataPath + "Single.PRO"), ProjectLoadResult::Loaded);
    EXPECT_EQ(CropFile, "GenericGDD.CRO");
    EXPECT_TRUE(test::StatesEqual(*inWindow, SharedStateSnapshot()));
}

// The climate in use chosen again changes nothing; a change of the number of runs is said, with its reason,
// before it is taken.
TEST_F(ProjectUpdate, TheClimateInUseChosenAgainChangesNothingAndAChangeOfRunsIsSaid) {
    LoadExample();
    const std::string before = folder.Read("DATA/Wageningen.PRM");
    Show("PRM", [&] {
        user.OnModal("UpdateCCCform", [this](ui::Form& f) {
            auto& x = static_cast<TUpdateCCCform&>(f);
            Pick("Wageningen.CLI");
            x.ClimateButton.Click();
            x.SelectFileButton.Click();
            EXPECT_EQ(x.NrRuns, 3);
            EXPECT_EQ(rt::Trim(x.EditNrRuns.Text()), "3");
            EXPECT_TRUE(x.BitBtnAccept.Enabled) << "nothing waits to be worked out";
            x.BitBtnAccept.Click(); // nothing changed: no question
        });
        ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
        ASSERT_TRUE(w->UpdateButtonCCC.Click());
        EXPECT_EQ(w->LabelInfoProject.Caption(), "Sequence of 3 simulation runs");
        w->MainButton.Click(); // nothing changed: no question
    });
    EXPECT_EQ(folder.Read("DATA/Wageningen.PRM"), before);

    folder.Write("DATA/Other.CLI", folder.Read("DATA/Wageningen.CLI"));
    const std::string said[] = {
        "The project will have 8 runs instead of 3: the climate holds 8 complete growing periods.",
        "Le projet aura 8 simulations au lieu de 3: le climat contient 8 périodes de croissance complètes."};
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        Language = language;
        Show("PRM", [&] {
            user.OnModal("UpdateCCCform", [&](ui::Form& f) {
                auto& x = static_cast<TUpdateCCCform&>(f);
                Pick("Other.CLI");
                x.ClimateButton.Click();
                x.SelectFileButton.Click();
                x.BitBtnAdjustGrow.Click();
                test::AnswerConfirm(user, &TConfirmForm::BitBtnNo, {said[language], ""});
                x.BitBtnAccept.Click();
            });
            ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
            ASSERT_TRUE(w->UpdateButtonCCC.Click());
            EXPECT_EQ(Simulation.RunCount, 3) << "not taken";
            w->CancelButton.Click();
        });
    }
    Language = 0;
    EXPECT_EQ(folder.Read("DATA/Wageningen.PRM"), before);
}

} // namespace

// A climate of rain only under a degree-day crop: the crop's stages are timed on the program's default
// temperatures, and the run stays in the years the rain is dated in. Exchanged to it in either order, with
// a year typed, and the year typed again on the project saved so, the run lies in the typed year, the state
// is the one the loader gives for the file written, and the run goes to its end.
TEST_F(ProjectUpdate, ARainOnlyClimateUnderADegreeDayCropKeepsTheTypedYear) {
    folder.Write("DATA/RainOnly.CLI", "Rain only\n"
                                      " 7.1   : Selvanor Version (August 2023)\n"
                                      "(None)\n"
                                      "(None)\n"
                                      "Wageningen.PLU\n"
                                      "MaunaLoa.CO2\n");
    const auto exchange =
        [this](const std::vector<std::pair<ui::Button TUpdateCCCform::*, std::string>>& choices,
               const std::string& year) {
            Show("PRO", [&] {
                user.OnModal("UpdateCCCform", [&](ui::Form& f) {
                    auto& x = static_cast<TUpdateCCCform&>(f);
                    ASSERT_TRUE(x.PageControlChange.SelectTab(x.TabSheetGrow.PageIndex()));
                    for (const auto& [button, name] : choices) {
                        Pick(name);
                        (x.*button).Click();
                        x.SelectFileButton.Click();
                    }
                    test::TypeOver(x.EditCropYear, year);
                    x.EditCropYear.PressKey(ui::VK_RETURN);
                    x.BitBtnAdjustGrow.Click();
                    Answer(&TConfirmForm::BitBtnYes);
                    x.BitBtnAccept.Click();
                });
                ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
                ASSERT_TRUE(w->UpdateButtonCCC.Click());
                Answer(&TConfirmForm::BitBtnYes);
                w->MainButton.Click();
            });
        };
    const auto expectRunIn = [](int year) {
        const int sowing = DateToDayNumber(1, 5, year);
        EXPECT_EQ(Crop.FirstCropDay, sowing);
        const int firstSimDay = Simulation.FirstSimDay, lastSimDay = Simulation.LastSimDay;
        const int lastCropDay = Crop.LastCropDay;
        LoadProjectRun(DataPath + "Single.PRO", 1);
        EXPECT_EQ(Crop.FirstCropDay, sowing) << "as the loader reads it";
        EXPECT_EQ(Crop.LastCropDay, lastCropDay);
        EXPECT_EQ(Simulation.FirstSimDay, firstSimDay);
        EXPECT_EQ(Simulation.LastSimDay, lastSimDay);
        EXPECT_GE(Simulation.FirstSimDay, DateToDayNumber(1, 1, 1992)) << "no start before the rain";
        EXPECT_EQ(CropFile, "GenericGDD.CRO");
        EXPECT_EQ(ClimFile, "RainOnly.CLI");
        LoadProjectForRunning(DataPath + "Single.PRO");
        SeasonRunner runner;
        runner.Activate();
        runner.Continue(rep_StopPoint{});
        EXPECT_EQ(runner.RunState(), RunPhase::AllRunsEnded);
        runner.Close(false);
        LoadProjectRun(DataPath + "Single.PRO", 1);
    };
    using Choice = std::pair<ui::Button TUpdateCCCform::*, std::string>;
    const Choice climate{&TUpdateCCCform::ClimateButton, "RainOnly.CLI"};
    const Choice crop{&TUpdateCCCform::CropButton, "GenericGDD.CRO"};
    for (const auto& order : {std::vector<Choice>{climate, crop}, std::vector<Choice>{crop, climate}}) {
        SCOPED_TRACE(order.front().second + " chosen first");
        LoadSingle();
        exchange(order, "1993");
        expectRunIn(1993);
        exchange({}, "1994");
        expectRunIn(1994);
    }
}
