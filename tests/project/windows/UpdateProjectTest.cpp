// The project update window used as a person uses it, on the example's three-run project and on a
// single-run project.
#include "project/windows/UpdateProject.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/ProgramSettings.h"
#include "core/Project.h"
#include "crop_annual/windows/CropDisplay.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/SelectSimple.h"
#include "project/ProjectWorkFiles.h"
#include "project/windows/ProjectForms.h"
#include "project/windows/UpdateCCC.h"
#include "shell/Main.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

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

    // The three-run example loaded as the file selection dialog loads it.
    void LoadExample() {
        MultipleProjectFile = "Wageningen.PRM";
        MultipleProjectFileFull = DataPath + MultipleProjectFile;
        ReadFileDescription(MultipleProjectFileFull, MultipleProjectDescription);
        LoadProjectRun(MultipleProjectFileFull, 1);
        Simulation.IsMultipleRun = true;
        Simulation.RunCount = CountProjectRuns(MultipleProjectFileFull);
        ProgramParametersFileFull = GetSettingsFileName(MultipleProjectFileFull);
    }

    // A single-run project made of run 1 of the example.
    void LoadSingle() {
        LoadProjectRun(DataPath + "Wageningen.PRM", 1);
        ProjectFile = "Single.PRO";
        ProjectFileFull = DataPath + ProjectFile;
        ProjectDescription = "One season";
        WriteProjectRun(ProjectFileFull, 1, 1);
        ProgramParametersFileFull = GetSettingsFileName(ProjectFileFull);
        SaveProgramSettings(ProgramParametersFileFull);
        Simulation.IsMultipleRun = false;
        Simulation.RunCount = 1;
    }

    void Show(const std::string& Kind, const std::function<void()>& Work) {
        w->FileExtEdit.SetText(Kind);
        user.OnModal("UpdateProjectForm", [Work](ui::Form&) { Work(); });
        w->ShowModal();
        EXPECT_FALSE(w->Showing());
        EXPECT_FALSE(folder.Exists("SIMUL/CopyA.PRM"));
        EXPECT_FALSE(folder.Exists("SIMUL/DayNumbers.CCC"));
    }

    void Answer(ui::Button TConfirmForm::*Button) {
        user.OnModal("ConfirmForm",
                     [Button](ui::Form& f) { (static_cast<TConfirmForm&>(f).*Button).Click(); });
    }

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

    std::string IrrigationOfRun(int Run) {
        LoadProjectRun(DataPath + "Wageningen.PRM", Run);
        return IrrigationFile;
    }
};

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
            Pick("Sprinkler.IRR");
            w->IrriButton.Click();
            EXPECT_EQ(w->LabelIrriFile.Caption(), "Sprinkler.IRR");
            EXPECT_FALSE(w->CheckIrri.Checked());
            if (all) w->CheckIrri.Click();
            Answer(&TConfirmForm::BitBtnYes);
            w->MainButton.Click();
        });
        EXPECT_EQ(IrrigationOfRun(1), all ? "Sprinkler.IRR" : "SalineRules.IRR");
        EXPECT_EQ(IrrigationOfRun(2), "Sprinkler.IRR");
        EXPECT_EQ(IrrigationOfRun(3), all ? "Sprinkler.IRR" : "SalineRules.IRR");
    }
}

TEST_F(ProjectUpdate, CancelAndAnUnchangedMainMenuLeaveTheProjectFileAsItWas) {
    LoadExample();
    const std::string before = folder.Read("DATA/Wageningen.PRM");
    Show("PRM", [&] {
        w->EditDescription.SelectAll();
        w->EditDescription.TypeText("Changed");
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

TEST_F(ProjectUpdate, TheCloseBoxAsksAndKeepsTheTypedDescription) {
    LoadExample();
    Show("PRM", [&] {
        w->EditDescription.SelectAll();
        w->EditDescription.TypeText("Three seasons, revised");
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

TEST_F(ProjectUpdate, InitialConditionsCannotApplyToRunsThatKeepTheSoilWater) {
    LoadExample();
    const std::string before = folder.Read("DATA/Wageningen.PRM");
    Show("PRM", [&] {
        ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
        EXPECT_TRUE(w->PanelKeepSWC.Visible);
        user.ExpectMessage(HasSubstr("from run 2 on keep the soil water"));
        w->CheckIni.Click();
        EXPECT_FALSE(w->CheckIni.Checked());
        EXPECT_FALSE(w->Work.ApplyToAll[4]);
        w->SpinRuni.ClickUp();
        EXPECT_EQ(w->LabelSWCiniFile.Caption(), KeepSWCName);
        EXPECT_FALSE(w->IniButton.Enabled);
        w->MainButton.Click();
    });
    EXPECT_EQ(folder.Read("DATA/Wageningen.PRM"), before);
}

TEST_F(ProjectUpdate, ASingleRunSaveThatFailsLeavesTheFileAndTheWindowOpen) {
    LoadSingle();
    const std::string before = folder.Read("DATA/Single.PRO");
    std::filesystem::create_directory(folder.Path("DATA/Single.PRO.new~"));
    Show("PRO", [&] {
        EXPECT_FALSE(w->MultiplePanel.Visible);
        EXPECT_FALSE(w->CheckIrri.Visible);
        w->EditDescription.SelectAll();
        w->EditDescription.TypeText("One revised season");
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

TEST_F(ProjectUpdate, EveryPageIsUsableInBothLanguages) {
    LoadExample();
    for (int lang : {0, 1}) {
        Language = lang;
        Show("PRM", [&] {
            for (ui::TabSheet* t : {&w->TabSheetDescr, &w->TabSheetContent, &w->TabSheetCalendar}) {
                ASSERT_TRUE(w->PageControlProj.SelectTab(t->PageIndex()));
                test::ExpectUsableLayout(*w, t->Name + std::to_string(lang));
            }
            EXPECT_EQ(w->Caption(), lang == 1 ? "  Caractéristiques du projet" : "  Project characteristics");
            w->MainButton.Click();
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
            EXPECT_TRUE(x.RadioSimiLink.Checked());
            // An autumn crop of the generic cycle: each run ends in February of the next year.
            x.ComboCropMonth.Pick(9);
            x.EditNrRuns.SelectAll();
            x.EditNrRuns.TypeText("2");
            x.EditNrRuns.Leave();
            Pick("GenericGDD.CRO");
            x.CropButton.Click();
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

} // namespace
