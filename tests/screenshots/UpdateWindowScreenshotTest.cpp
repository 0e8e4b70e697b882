// The update window drawn by the Qt front end on a stop day of the example project, one picture per page
// and language, plus a revised state and a day before sowing, kept in the build tree (screenshots/); the
// layout is checked with Qt's real text metrics.
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "engine/ClimateWorkFiles.h"
#include "engine/SeasonRunner.h"
#include "project_files/ProjectLoading.h"
#include "run/EngineForms.h"
#include "run/UpdateWindow.h"
#include "support/FieldInput.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "ui_qt/QtDriver.h"

#include <QImage>

#include <filesystem>
#include <gtest/gtest.h>

namespace {

void ExpectUsable(TUpdateSimForm& u, const std::string& where) {
    // The bar of the day stands on the chart by design; everything else keeps apart.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&u.GroupBoxCC, &u.GroupBoxB, &u.PanelStress,
                                                              &u.TabSheetSWC, &u.GroupBoxProject})
        if (c->Visible) test::ExpectUsableLayout(*c, where + " " + c->Name);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&u.ResetButton, &u.CancelButton, &u.SaveButton})
        EXPECT_LE(ui::App().CurrentDriver().TextWidth(c->Font, c->Caption()) + 8, c->Width)
            << where << c->Name;
    // The line that says a revision lies outside the day's balance, whole between the pages and the buttons.
    const ui::Label& note = u.LabelOutsideBalance;
    EXPECT_LE(note.Left + ui::App().CurrentDriver().TextWidth(note.Font, note.Caption()), u.ClientWidth() - 8)
        << where;
    EXPECT_GE(note.Top, u.PageControlUpdate.Top + u.PageControlUpdate.Height) << where;
    EXPECT_LE(note.Top + ui::App().CurrentDriver().TextHeight(note.Font), u.ResetButton.Top) << where;
}

TEST(UpdateWindowOnScreen, EveryPageInBothLanguages) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    CreateEngineForms();
    LoadInitialSettings();
    folder.CopyResource("DATA");
    LoadProjectForRunning(DataPath + "Wageningen.PRM");
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);

    SeasonRunner runner;
    runner.Activate();
    struct Stop {
        const char* name;
        int day;
        bool revise;
    };
    const Stop stops[] = {{"before-sowing", DateToDayNumber(10, 4, 1992), false},
                          {"day", DateToDayNumber(20, 6, 1992), false},
                          {"revised", DateToDayNumber(20, 6, 1992), true}};
    for (const Stop& s : stops) {
        if (runner.CurrentDayNr() <= s.day) {
            rep_StopPoint stop;
            stop.Choice = StopChoice::Date;
            stop.StopDayNr = s.day;
            runner.Continue(stop);
        }
        for (int language : {0, 1}) {
            Language = language;
            // As the run window opens it on a day of some salinity and weed stress, the output files closed.
            test::OpenModal(
                user, *UpdateSimForm,
                [&runner] { runner.WithOutputsClosed([] { OpenUpdateSimForm(0, 4, 12); }); },
                [&](TUpdateSimForm& u) {
                    if (s.revise) {
                        ASSERT_TRUE(u.PageControlUpdate.SelectTab(u.TabSheetSWC.PageIndex()));
                        ASSERT_TRUE(u.EditSW(2).Click());
                        test::TypeOver(u.EditSW(2), "20");
                        ASSERT_TRUE(u.EditSW(2).PressKey(ui::VK_RETURN));
                        ASSERT_TRUE(u.PageControlUpdate.SelectTab(u.TabSheetCCandB.PageIndex()));
                        ASSERT_TRUE(u.EditCC.Click());
                        test::TypeOver(u.EditCC, "30");
                        ASSERT_TRUE(u.EditCC.PressKey(ui::VK_RETURN));
                        ASSERT_TRUE(u.EditB.Click());
                        test::TypeOver(u.EditB, "4");
                        ASSERT_TRUE(u.EditB.PressKey(ui::VK_RETURN));
                        ASSERT_TRUE(u.PanelUpdate.Visible);
                    }
                    for (ui::TabSheet* sheet : {&u.TabSheetSWC, &u.TabSheetCCandB, &u.TabSheetSalt}) {
                        if (s.revise && sheet == &u.TabSheetSalt) continue;
                        ASSERT_TRUE(u.PageControlUpdate.SelectTab(sheet->PageIndex()));
                        const std::string name =
                            std::string(s.name) + "-" + sheet->Name + (language == 1 ? "-fr" : "-en");
                        SCOPED_TRACE(name);
                        ExpectUsable(u, name);
                        const std::string path = out + "/UpdateSimForm-" + name + ".png";
                        driver.SavePng(u, path);
                        EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
                    }
                    ASSERT_TRUE(u.CancelButton.Click());
                });
        }
    }
    runner.Close(false);
    CloseClimateDataFiles();
}

} // namespace
