// The save step is the only writer of a user's file, and it refuses what the run would refuse before its
// first day: the file-writing layer's guard names every user file written otherwise during an editor
// session (the perennial calendar's window, the calendar's presets), and each file the run refuses is
// refused at the save, the file's bytes and the editor as they were, the loader and the run refusing it
// with the same words.
#include "calendar/windows/Calendar.h"
#include "calendar/windows/CalendarForms.h"
#include "calendar/windows/GrowingPeriod.h"
#include "core/CropFile.h"
#include "core/FileSteps.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Management.h"
#include "core/PerennialCalendar.h"
#include "core/SettingsFiles.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "engine/IrrigationOfDay.h"
#include "environment/SaveEdited.h"
#include "management/windows/IrriUnit.h"
#include "runtime/InOutError.h"
#include "runtime/TextFile.h"
#include "shell/Main.h"
#include "shell/Select.h"
#include "support/ConfirmAnswer.h"
#include "support/FieldInput.h"
#include "support/FileSelection.h"
#include "support/GridInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"

#include <gtest/gtest-spi.h>

#include <functional>
#include <string>
#include <vector>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace save_step_alone {

class SaveStepAlone : public testing::Test {
public:
    test::ProgramFolder folder;
    test::ScriptedUser user;
    TMainMenu* m = nullptr;

    void SetUp() override {
        folder.CopyResource("DATA");
        CreateMainForms();
        CreateCropPerennialForms();
        CreateCalendarForms();
        m = MainMenu;
        LoadInitialSettings();
        user.Show(*m);
    }
    void TearDown() override { Language = 0; }

    void Choose(ui::Button& kind, const std::string& name) {
        test::PickInSelectMenu(user, name);
        ASSERT_TRUE(kind.Click());
        if (&kind == &m->CallendarButton) ASSERT_TRUE(m->RadioCalFile.Click());
        ASSERT_TRUE(m->SelectButton.Click());
    }
    // The editor of the file in use, from the side panel.
    void OpenEditor(ui::Button& kind) {
        ASSERT_TRUE(kind.Click());
        ASSERT_TRUE(m->CharacteristicsButton.Click());
    }
};

// The guard itself: the step writes its own file and its copy unnamed; a file written by itself, a file of
// another name written from a step's Take, and the calendar's presets written outside a step are named.
// Files of no user (an output) are not.
TEST_F(SaveStepAlone, TheGuardNamesEveryUserFileWrittenOutsideTheStep) {
    const std::string crop = DataPath + "Generic.CRO", other = DataPath + "Other.CRO";
    ReadCropFile(crop);
    const UserFileWritesOutsideSave guard;
    const auto save = [&](std::function<EnvironmentResult()> Take) {
        return SaveEditedFile({.FullName = crop,
                               .Write = [](const std::string& Path) { WriteCropFile(Path); },
                               .ReadBack = ReaderOfKind(EnvironmentKind::Crop),
                               .Take = std::move(Take)});
    };
    EXPECT_FALSE(save({}));
    rt::TextWriter output(OutputPath + "Season.OUT");
    output.WriteLn("not a user's file");
    output.Close();
    EXPECT_THAT(guard.Files(), IsEmpty());

    WriteCropFile(crop);
    EXPECT_FALSE(save([&]() -> EnvironmentResult {
        WriteCropFile(other);
        return std::nullopt;
    }));
    rep_OnsetCriteria presets;
    ReadOnsetPAR(presets);
    WriteOnsetPAR(presets);
    EXPECT_THAT(guard.Files(), ElementsAre(crop, other, OnsetPARFile()));
    EXPECT_TRUE(IsUserFile(DataPath + "deep.sol"));
    EXPECT_FALSE(IsUserFile(DataPath + "Generic.CRO.new~"));
    // The built-in defaults, which every load of the initial settings writes anew, are the program's own.
    EXPECT_FALSE(IsUserFile(SimulPath + "DEFAULT.SOL"));
    EXPECT_TRUE(IsUserFile(SimulPath + "Own.SOL"));
}

// Every window test holds the guard while its user works: a window that writes a user's file by itself, in
// what it does for the user, fails the test naming the file; the test's own writes between the user's
// actions are the test's.
TEST_F(SaveStepAlone, EveryWindowTestFailsOnAUserFileAWindowWroteOutsideTheStep) {
    struct Window : ui::Form {
        Window() : Form("Probe") {}
        ui::Button Write{this, "Write"};
    };
    const std::string crop = DataPath + "Generic.CRO";
    ReadCropFile(crop);
    EXPECT_NONFATAL_FAILURE(
        {
            test::ScriptedUser session;
            Window w;
            w.Write.OnClick = [&crop](ui::Control&) { WriteCropFile(crop); };
            session.Show(w);
            WriteCropFile(crop);
            EXPECT_TRUE(w.Write.Click());
        },
        "a user file was written outside the save step: " + crop);
}

// A forage crop restarting on 1 March, its calendar changed in the perennial editor's calendar window to
// a restart generated from 30 degree-days in 3 days: the window stores it for the editor, and writes
// nothing. Cancel in the editor then leaves the crop file, the presets and the calendar as they were; Main
// Menu -> Yes writes the calendar and its presets, through the save step alone.
TEST_F(SaveStepAlone, ThePerennialCalendarIsWrittenByTheEditorsSaveAlone) {
    ReadCropFile(DataPath + "Generic.CRO");
    Crop.CropKind = CropKindForage;
    PerennialPeriod = rep_PerennialPeriod{};
    PerennialPeriod.RestartDay = 1;
    PerennialPeriod.RestartMonth = 3;
    PerennialPeriod.RestartWindow = 60;
    PerennialPeriod.EndDay = 31;
    PerennialPeriod.EndMonth = 10;
    PerennialPeriod.EndWindow = 60;
    CropDescription = "meadow";
    WriteCropFile(DataPath + "Meadow.CRO");
    AppendPerennialCalendar(DataPath + "Meadow.CRO", PerennialPeriod);
    Choose(m->ClimateButton, "Wageningen.CLI");
    Choose(m->CropButton, "Meadow.CRO");
    ASSERT_EQ(CropFile, "Meadow.CRO");
    const std::string crop = folder.Read("DATA/Meadow.CRO"), onset = folder.Read("SIMUL/Onset.PAR");
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "Main Menu -> Yes" : "Cancel");
        const UserFileWritesOutsideSave guard;
        user.OnModal("CropPlusMenu", [&](ui::Form& f) {
            auto& e = static_cast<TCropPlusMenu&>(f);
            user.OnModal("GrowingPeriodForm", [&](ui::Form& g) {
                auto& p = static_cast<TGrowingPeriodForm&>(g);
                ASSERT_TRUE(p.RadioOnsetTemp.Click());
                ASSERT_TRUE(p.PageControlGrowingPeriod.SelectTab(p.TabSheetTempCriteriaOnset.PageIndex()));
                test::TypeOver(p.Restart.EditGDDSum, "30");
                p.Restart.EditDaysGDD.Click();
                test::TypeOver(p.Restart.EditDaysGDD, "3");
                p.Restart.EditDaysGDD.PressKey(ui::VK_RETURN);
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                ASSERT_TRUE(p.ReturnButton.Click());
            });
            test::ShowSheetsOf(e.UpdateButtonGP);
            ASSERT_TRUE(e.UpdateButtonGP.Click());
            EXPECT_TRUE(PerennialPeriod.GenerateRestart) << "the editor holds the calendar stored";
            EXPECT_EQ(folder.Read("DATA/Meadow.CRO"), crop) << "the window writes nothing";
            EXPECT_EQ(folder.Read("SIMUL/Onset.PAR"), onset);
            if (save) {
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                ASSERT_TRUE(e.SaveButton.Click());
            } else {
                ASSERT_TRUE(e.CancelButton.Click());
            }
            EXPECT_FALSE(e.Showing());
        });
        OpenEditor(m->CropButton);
        EXPECT_THAT(guard.Files(), IsEmpty()) << "only the save step writes the crop file and its presets";
        const rep_PerennialPeriod inMemory = PerennialPeriod;
        EXPECT_EQ(inMemory.GenerateRestart, save);
        EXPECT_TRUE(FileReadAndUnchanged(CropFileFull)) << "what runs is what the file holds";
        if (!save) {
            EXPECT_EQ(folder.Read("DATA/Meadow.CRO"), crop);
            EXPECT_EQ(folder.Read("SIMUL/Onset.PAR"), onset);
            EXPECT_EQ(PerennialPeriod.RestartMonth, 3);
            continue;
        }
        ReadCropFile(CropFileFull);
        EXPECT_EQ(PerennialPeriod, inMemory) << "the file holds the calendar the program keeps";
        rep_OnsetCriteria presets;
        ReadOnsetPAR(presets);
        EXPECT_DOUBLE_EQ(presets.GDDSuccessive, 30.0);
        EXPECT_EQ(presets.GDDDays, 3);
    }
}

// The calendar editor's presets of the onset criteria go in place with the calendar, by the same step.
TEST_F(SaveStepAlone, TheCalendarsPresetsAreSavedWithTheCalendar) {
    Choose(m->ClimateButton, "Wageningen.CLI");
    const UserFileWritesOutsideSave guard;
    user.OnModal("CalendarForm", [&](ui::Form& f) {
        auto& c = static_cast<TCalendarForm&>(f);
        ASSERT_TRUE(test::TypeInto(c.CalendarDescriptionEdit, "Edited"));
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        ASSERT_TRUE(c.MainButton.Click());
        EXPECT_FALSE(c.Showing());
    });
    folder.Write("DATA/May.CAL", "Onset on 1 May\n"
                                 "   7.1   : Selvanor Version (August 2023)\n"
                                 "   0     : The onset of the growing period is fixed on a specific date\n"
                                 " -9      : Day-number (1 ... 366) of the Start of the time window for the "
                                 "onset criterion: Not applicable\n"
                                 " -9      : Length (days) of the time window for the onset criterion: Not "
                                 "applicable\n"
                                 " 121     : Day-number (1 ... 366) for the onset of the growing period\n"
                                 " -9      : Number of successive days: Not applicable\n"
                                 " -9      : Number of occurrences: Not applicable\n");
    Choose(m->CallendarButton, "May.CAL");
    ASSERT_EQ(CalendarFile, "May.CAL");
    OpenEditor(m->CallendarButton);
    EXPECT_EQ(folder.Read("DATA/May.CAL").rfind("Edited", 0), 0u);
    EXPECT_THAT(guard.Files(), IsEmpty()) << "the presets are written by the calendar's save step";
}

// ---- Files the run refuses, refused at the save ------------------------------------------------------

// An edit of an editor that leaves a file the run would refuse before its first day, and what the
// refusal names of it.
struct RefusedSaveRow {
    const char* name;
    const char* file;
    ui::Button TMainMenu::*kind;
    const char* editor;
    std::function<void(ui::Form&)> edit;
    std::function<ui::Button&(ui::Form&)> save; // Main Menu, which asks to save the edits
    std::function<ui::Button&(ui::Form&)> cancel;
    const char* words; // what the refusal says, beside the file and the line
    int line;
};

TEST_F(SaveStepAlone, EveryFileTheRunRefusesIsRefusedAtTheSave) {
    const auto irrigation = [](ui::Form& f) -> TIrrigationMenu& { return static_cast<TIrrigationMenu&>(f); };
    // Every rule's day cell emptied, as the user empties them (the table closes up on a row emptied).
    const auto emptyDays = [irrigation](ui::Form& f) {
        TIrrigationMenu& i = irrigation(f);
        test::ShowSheetsOf(i.ParamGrid);
        const auto filled = [&] {
            for (int r = 1; r < i.ParamGrid.RowCount(); ++r)
                if (!rt::Trim(i.ParamGrid.Cells(1, r)).empty()) return r;
            return 0;
        };
        for (int r = filled(), typed = 0; r > 0 && typed < 10; r = filled(), ++typed)
            test::TypeCell(i.ParamGrid, 1, r, "");
        EXPECT_EQ(filled(), 0);
    };
    const RefusedSaveRow rows[] = {
        {"both rules' days emptied", "SalineRules.IRR", &TMainMenu::IrrigationButton, "IrrigationMenu",
         emptyDays, [irrigation](ui::Form& f) -> ui::Button& { return irrigation(f).SaveButton; },
         [irrigation](ui::Form& f) -> ui::Button& { return irrigation(f).CancelButton; },
         "the file holds no generation rule", 11},
        {"surface irrigation, then the rule left emptied", "SalineRules.IRR", &TMainMenu::IrrigationButton,
         "IrrigationMenu",
         [irrigation, emptyDays](ui::Form& f) {
             TIrrigationMenu& i = irrigation(f);
             test::ShowSheetsOf(i.RadioSurface);
             ASSERT_TRUE(i.RadioSurface.Click());
             emptyDays(f);
         },
         [irrigation](ui::Form& f) -> ui::Button& { return irrigation(f).SaveButton; },
         [irrigation](ui::Form& f) -> ui::Button& { return irrigation(f).CancelButton; },
         "the file holds no generation rule", 11},
    };
    const SharedStateSnapshot start;
    for (const RefusedSaveRow& row : rows) {
        SCOPED_TRACE(row.name);
        start.Restore();
        m->RefreshMainMenu();
        Choose(m->ClimateButton, "Wageningen.CLI");
        Choose(m->*row.kind, row.file);
        const std::string path = "DATA/" + std::string(row.file);
        const std::string bytes = folder.Read(path);
        const UserFileWritesOutsideSave guard;
        user.OnModal(row.editor, [&](ui::Form& f) {
            row.edit(f);
            const SharedStateSnapshot beforeSave;
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            user.ExpectMessage(testing::AllOf(HasSubstr(row.file),
                                              HasSubstr("line " + std::to_string(row.line)),
                                              HasSubstr(row.words), HasSubstr("type")));
            row.save(f).Click();
            EXPECT_TRUE(f.Showing()) << "a refused save keeps the editor open";
            EXPECT_EQ(folder.Read(path), bytes) << "and leaves the file's bytes";
            EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), beforeSave)) << "and the state";
            ASSERT_TRUE(row.cancel(f).Click());
        });
        OpenEditor(m->*row.kind);
        EXPECT_EQ(folder.Read(path), bytes);
        EXPECT_THAT(guard.Files(), IsEmpty());
    }
}

// The same words from the loader and from the run: a generation file of no rule written by hand is refused
// when it is chosen, and a file changed on disk after it was taken stops the run before its first day with
// the reason the save gives.
TEST_F(SaveStepAlone, AFileOfNoRuleIsRefusedByTheLoaderAndTheRunAlike) {
    std::string text = folder.Read("DATA/SalineRules.IRR");
    text = text.substr(0, text.find("       1             10"));
    folder.Write("DATA/NoRule.IRR", text);
    std::string loaderSays;
    try {
        LoadIrrigationHeader(DataPath + "NoRule.IRR");
    } catch (const rt::InOutError& e) {
        loaderSays = e.What();
        EXPECT_EQ(e.FileName(), DataPath + "NoRule.IRR");
        EXPECT_EQ(e.Line(), 11);
    }
    EXPECT_THAT(loaderSays, HasSubstr("the file holds no generation rule: type"));
    Choose(m->IrrigationButton, "SalineRules.IRR");
    ASSERT_EQ(IrrigationFile, "SalineRules.IRR");
    folder.Write("DATA/SalineRules.IRR", text);
    std::string runSays;
    try {
        OpenIrrigationSchedule(Crop.FirstCropDay);
    } catch (const rt::InOutError& e) {
        runSays = e.What();
    }
    EXPECT_EQ(runSays, loaderSays);
}

} // namespace save_step_alone
