// The windows' doors that hold a project's state (the selection dialog's project load, the main window's
// undo of a project, the update window's exchange, the exchange window's climate): a step refused in the
// middle leaves the whole state as it was before the door, as one transition leaves it.
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/SelectSimple.h"
#include "project/windows/ProjectForms.h"
#include "project/windows/UpdateCCC.h"
#include "project/windows/UpdateProject.h"
#include "project_files/ProjectLoading.h"
#include "shell/Main.h"
#include "shell/Select.h"
#include "support/ConfirmAnswer.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

using testing::AllOf;
using testing::HasSubstr;

namespace {

class Doors : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;
    TMainMenu* m = nullptr;
    // The state as the update window opens the exchange window.
    std::optional<SharedStateSnapshot> exchangeOpened;

    void SetUp() override {
        folder.CopyResource("DATA");
        // A main window of its own: one an earlier test left may hold the environment it had before its
        // project, which the undo would give back in place of the initial settings this test reads.
        delete MainMenu;
        MainMenu = nullptr;
        CreateMainForms();
        CreateProjectForms();
        m = MainMenu;
        LoadInitialSettings();
        Language = 0;
    }
    void TearDown() override { Language = 0; }

    // The example project loaded as the selection dialog loads it, shown in the main window.
    void ShowExample() {
        ASSERT_EQ(LoadProject(DataPath + "Wageningen.PRM"), ProjectLoadResult::Loaded);
        user.Show(*m);
        ASSERT_TRUE(m->ProjectButton.Click());
    }

    // The text of line `Line` (from 1) of a file of the program folder replaced by `Text`.
    void Rewrite(const std::string& File, size_t Line, const std::string& Text) {
        std::string text = folder.Read(File);
        size_t start = 0;
        for (size_t l = 1; l < Line; ++l)
            start = text.find('\n', start) + 1;
        text.replace(start, text.find('\r', start) - start, Text);
        folder.Write(File, text);
    }

    void PickSimple(const std::string& Name) {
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

    // The exchange window of the project update window, worked by `Work`; the update window then left
    // as `Leave` leaves it.
    void InExchangeWindow(const std::function<void(TUpdateCCCform&)>& Work,
                          const std::function<void(TUpdateProjectForm&)>& Leave) {
        user.OnModal("UpdateProjectForm", [&](ui::Form& f) {
            auto& w = static_cast<TUpdateProjectForm&>(f);
            user.OnModal("UpdateCCCform", [&](ui::Form& g) { Work(static_cast<TUpdateCCCform&>(g)); });
            ASSERT_TRUE(w.PageControlProj.SelectTab(w.TabSheetContent.PageIndex()));
            exchangeOpened.emplace();
            ASSERT_TRUE(w.UpdateButtonCCC.Click());
            Leave(w);
        });
        ASSERT_TRUE(m->CharacteristicsButtonBis.Click());
    }
};

// Whole states compared: the check these doors are held to sees a step that changed the state and was
// refused without the transition putting it back.
TEST_F(Doors, TheCheckSeesAStepRefusedInTheMiddleWithoutTheTransition) {
    ShowExample();
    const SharedStateSnapshot before;
    try {
        SoilFile = "Half.SOL"; // a step's first half, then its refusal, the state not put back
        throw std::runtime_error("refused");
    } catch (const std::exception&) {
    }
    EXPECT_FALSE(test::StatesEqual(SharedStateSnapshot(), before));
}

// The selection dialog's project load refused by a later run's file that cannot be read: the project
// shown before stays whole.
TEST_F(Doors, AProjectChosenAndRefusedLeavesTheStateAsItWas) {
    ShowExample();
    ProjectContents contents = ReadProjectFile(DataPath + "Wageningen.PRM");
    ProjectRunEntry& irrigation = contents.Runs[2].Entries[EntryIrrigation];
    irrigation = ProjectEntryOfLines(irrigation.Lines[0], "   Broken.IRR", "   DATA/");
    WriteProjectFile(DataPath + "Broken.PRM", contents);
    std::string broken = folder.Read("DATA/Sprinkler.IRR");
    broken.replace(broken.find("    60        25"), 16, "    60        2x5");
    folder.Write("DATA/Broken.IRR", broken);
    const SharedStateSnapshot before;
    user.OnModal("SelectMenu", [](ui::Form& f) {
        auto& s = static_cast<TSelectMenu&>(f);
        for (int r = 1; r < s.StringGrid1.RowCount(); ++r)
            if (s.StringGrid1.Cells(0, r) == "Broken.PRM") s.StringGrid1.SelectCell(0, r);
        s.OkButton.Click();
        EXPECT_TRUE(s.Showing()) << "a refused project keeps the dialog open";
        s.CancelButton.Click();
    });
    user.ExpectMessage(AllOf(HasSubstr("Broken.IRR"), HasSubstr("Broken.PRM")));
    ASSERT_TRUE(m->SelectButtonBis.Click());
    EXPECT_EQ(MultipleProjectFile, "Wageningen.PRM");
    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before));
}

// The main window's undo of a project loaded without an environment before it reads the initial settings:
// a settings file that can no longer be read, after another read changed, refuses the undo whole.
TEST_F(Doors, AnUndoRefusedInTheMiddleLeavesTheProjectWhole) {
    ShowExample();
    Rewrite("SIMUL/General.PAR", 2, "    40    : Allowable depletion of readily available water (% RAW)");
    Rewrite("SIMUL/Temperature.PAR", 3, "  12.x              Default minimum temperature");
    const SharedStateSnapshot before;
    user.ExpectMessage(HasSubstr("Temperature.PAR"));
    ASSERT_TRUE(m->UndoProjButton2.CanUserAct());
    m->UndoProjButton2.Click();
    EXPECT_EQ(MultipleProjectFile, "Wageningen.PRM");
    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before));
}

// The exchange window's climate whose series cannot be read, chosen for the runs: refused whole, the
// climate and the runs as they were.
TEST_F(Doors, AClimateRefusedInTheExchangeWindowLeavesTheStateAsItWas) {
    std::string climate = folder.Read("DATA/Wageningen.CLI");
    climate.replace(climate.find("Wageningen.PLU"), 14, "Gone.PLU");
    folder.Write("DATA/Broken.CLI", climate);
    ShowExample();
    InExchangeWindow(
        [&](TUpdateCCCform& x) {
            const SharedStateSnapshot before;
            PickSimple("Broken.CLI");
            user.ExpectMessage(HasSubstr("Gone.PLU"));
            x.ClimateButton.Click();
            x.SelectFileButton.Click();
            EXPECT_EQ(ClimFile, "Wageningen.CLI");
            EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before));
            x.BitBtnCancel.Click();
        },
        [](TUpdateProjectForm& w) { w.MainButton.Click(); });
}

// The update window's exchange accepted whose run 1 cannot be loaded (its soil gone from the disk
// meanwhile): refused whole, the state the exchange window was opened on, the crop chosen there not kept.
TEST_F(Doors, AnExchangeRefusedAtItsLoadGivesBackTheStateItOpenedOn) {
    ShowExample();
    const std::string soil = folder.Path("DATA/SiltyClayLoam.SOL"), away = folder.Path("DATA/Away.SOL~");
    InExchangeWindow(
        [&](TUpdateCCCform& x) {
            PickSimple("GenericGDD.CRO");
            x.CropButton.Click();
            x.SelectFileButton.Click();
            x.BitBtnAdjustGrow.Click();
            std::filesystem::rename(soil, away);
            user.ExpectMessage(HasSubstr("SiltyClayLoam.SOL"));
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            x.BitBtnAccept.Click();
        },
        [&](TUpdateProjectForm& w) {
            std::filesystem::rename(away, soil);
            EXPECT_EQ(CropFile, "Generic.CRO");
            ASSERT_TRUE(exchangeOpened);
            EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), *exchangeOpened));
            w.MainButton.Click();
        });
}

} // namespace
