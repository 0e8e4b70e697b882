// The climate file window drawn by the Qt front end for the example station: each series page, and the
// mean monthly and yearly panel opened from it, and the CO2 page, in both languages, kept in the build tree
// (screenshots/); the layout is checked with Qt's real text metrics.
#include "climate/windows/ClimateFileWindow.h"
#include "climate/windows/ClimateForms.h"
#include "climate/windows/ClimateTexts.h"
#include "core/ClimateFile.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "shell/ShellForms.h"
#include "support/DataFiles.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "ui_qt/QtDriver.h"

#include <QImage>

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// The example station's climate in use.
void UseExampleClimate(test::ProgramFolder& folder) {
    // The windows are created first because the tests then dereference DisplayClimMenu. The
    // initial settings are loaded before the climate names are assigned, so they cannot overwrite
    // the station chosen here.
    CreateShellDialogs();
    CreateClimateForms();
    LoadInitialSettings();
    folder.CopyResource("DATA");
    ClimFile = "Wageningen.CLI";
    ClimFileFull = DataPath + ClimFile;
    // This call fills the description and the names of the four component files from the .CLI
    // file. The loads below take those names, so they have to come after it.
    LoadClimateFile(ClimFileFull, ClimDescription, TemperatureFile, EToFile, RainFile, CO2File);
    LoadClimateComponent("PLU", RainFile, ClimContentsNoFileTexts);
    LoadClimateComponent("ETo", EToFile, ClimContentsNoFileTexts);
    LoadClimateComponent("TMP", TemperatureFile, ClimContentsNoFileTexts);
    LoadClimateComponent("CO2", CO2File, ClimContentsNoFileTexts);
}

TEST(ClimateWindowOnScreen, SeriesPagesAndTheirPanelInBothLanguages) {
    // Locals are destroyed in reverse order, so the program folder outlives the driver, and the
    // driver outlives the scripted user that refers to it.
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    UseExampleClimate(folder);
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);

    TDisplayClimMenu& w = *DisplayClimMenu;
    // One panel serves the rain, ETo and temperature pages, so its state carries over from one
    // page to the next unless it is closed.
    TClimMonthlyPanel& panel = w.GroupBoxRainEToTmpPlot;
    struct Page {
        ui::TabSheet* Sheet;
        ui::Button* Monthly;
        ui::Button* Yearly;
    };
    // Each row pairs a page with the two buttons that open the panel from it. With the plain page
    // as a third view, 3 pages, 3 views and 2 languages give 18 pictures, and the CO2 page adds 2.
    const Page pages[] = {{&w.TabRain, &w.ButtonRainMM, &w.ButtonRainY},
                          {&w.TabETo, &w.ButtonEToMM, &w.ButtonEToY},
                          {&w.TabTemp, &w.ButtonTmpMM, &w.ButtonTmpY}};
    for (int language : {0, 1}) {
        // Language is a global, 0 for English and 1 for French. It is set before the window opens,
        // so that the whole pass runs in that language.
        Language = language;
        test::OpenModal(
            user, w, [] { OpenClimateFileWindow(); },
            [&](TDisplayClimMenu&) {
                for (const Page& p : pages) {
                    ASSERT_TRUE(w.PageControlClim.SelectTab(p.Sheet->PageIndex()));
                    // The null entry is the page before any button is pressed and has to come
                    // first, while the panel is still closed. The cast is needed because a braced
                    // list in a range loop must have a single element type, and a bare nullptr has
                    // its own.
                    for (ui::Button* view : {static_cast<ui::Button*>(nullptr), p.Monthly, p.Yearly}) {
                        if (view) {
                            ASSERT_TRUE(view->Click());
                        }
                        // For the null view this also checks that closing the panel on the
                        // previous page really hid it.
                        EXPECT_EQ(panel.Visible, view != nullptr);
                        // The name marks both the picture and the failure messages. A sheet named
                        // TabRain with a button named ButtonRainMM gives TabRain-ButtonRainMM-fr
                        // in French, and TabRain-fr when no button was pressed.
                        const std::string name = std::string(p.Sheet->Name) +
                                                 (view ? "-" + view->Name : std::string()) +
                                                 (language == 1 ? "-fr" : "-en");
                        SCOPED_TRACE(name);
                        // The driver is synchronised after the clicks and before the layout is
                        // measured and the picture saved, so that both are taken from the state
                        // the clicks produced.
                        driver.Synchronise();
                        test::ExpectUsableLayout(w, name);
                        const std::string path = out + "/DisplayClimMenu-" + name + ".png";
                        driver.SavePng(w, path);
                        // Reading the picture back catches a failed save: QImage is null when the
                        // file is missing or cannot be decoded.
                        EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
                    }
                    // The panel is closed before the next page, whose first view expects it
                    // hidden. A failing ASSERT here returns from the lambda only, not from the
                    // test.
                    ASSERT_TRUE(panel.ButtonCloseRainETo.Click());
                }
                // The CO2 page, its scale beside the yearly bars.
                ASSERT_TRUE(w.PageControlClim.SelectTab(w.TabCO2.PageIndex()));
                const std::string name = std::string("TabCO2") + (language == 1 ? "-fr" : "-en");
                driver.Synchronise();
                test::ExpectUsableLayout(w, name);
                driver.SavePng(w, out + "/DisplayClimMenu-" + name + ".png");
                ASSERT_TRUE(w.CancelButton.Click());
            });
    }
}

// The window opened on the station's climate once its ETo file holds a letter: the description and the
// empty ETo page, with its plots disabled and nothing of its chart left.
TEST(ClimateWindowOnScreen, ARefusedEToPageInBothLanguages) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    UseExampleClimate(folder);
    // The ETo file is read whole and then written back with the fault under the same name, so the
    // .CLI file still refers to it. This follows UseExampleClimate, which had loaded the intact
    // series.
    test::WriteWithFault(folder, "DATA/Wageningen.ETo", folder.Read("DATA/Wageningen.ETo"),
                         test::SeriesFault::Letter, 120);
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    TDisplayClimMenu& w = *DisplayClimMenu;
    for (int language : {0, 1}) {
        Language = language;
        // The expectation is registered before every opening, since the message comes while the
        // window opens. Matching only the file name lets one expectation serve both languages.
        user.ExpectMessage(testing::HasSubstr("Wageningen.ETo"));
        test::OpenModal(
            user, w, [] { OpenClimateFileWindow(); },
            [&](TDisplayClimMenu&) {
                for (ui::TabSheet* page : {&w.TabDescription, &w.TabETo}) {
                    ASSERT_TRUE(w.PageControlClim.SelectTab(page->PageIndex()));
                    const std::string name =
                        std::string(page->Name) + "-refused" + (language == 1 ? "-fr" : "-en");
                    driver.Synchronise();
                    test::ExpectUsableLayout(w, name);
                    driver.SavePng(w, out + "/DisplayClimMenu-" + name + ".png");
                }
                ASSERT_TRUE(w.CancelButton.Click());
            });
    }
    // The global outlives the test, so English is restored for tests that run later in the same
    // process.
    Language = 0;
}

// The rain page of a 10-day series with its daily line: the box of the rain axis shows beside it, named, in
// both languages.
TEST(ClimateWindowOnScreen, TheRainAxisBoxOfTheDailyLineInBothLanguages) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    UseExampleClimate(folder);
    folder.Write("DATA/Decades.PLU",
                 test::SeriesText("Rain in 10-day totals", 2, 1, 1, 2000, 36, "      20.0"));
    folder.Write("DATA/Decades.CLI",
                 test::ClimateFileText("Decades", "(None)", "(None)", "Decades.PLU", "MaunaLoa.CO2"));
    ClimFile = "Decades.CLI";
    ClimFileFull = DataPath + ClimFile;
    // The example station is already loaded at this point. Its component names are replaced by
    // those of Decades.CLI, and the four components must then be loaded again to match.
    LoadClimateFile(ClimFileFull, ClimDescription, TemperatureFile, EToFile, RainFile, CO2File);
    for (const char* kind : {"PLU", "ETo", "TMP", "CO2"}) {
        // The copy to std::string makes the comparisons below compare text; on the raw pointers ==
        // would compare addresses. Whatever is not PLU, ETo or TMP falls through to the CO2 file.
        const std::string k = kind;
        LoadClimateComponent(kind,
                             k == "PLU"   ? RainFile
                             : k == "ETo" ? EToFile
                             : k == "TMP" ? TemperatureFile
                                          : CO2File,
                             ClimContentsNoFileTexts);
    }
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    TDisplayClimMenu& w = *DisplayClimMenu;
    for (int language : {0, 1}) {
        Language = language;
        test::OpenModal(
            user, w, [] { OpenClimateFileWindow(); },
            [&](TDisplayClimMenu&) {
                ASSERT_TRUE(w.PageControlClim.SelectTab(w.TabRain.PageIndex()));
                // The click is made in both passes and the axis box is expected after both, so the
                // check box has to start unticked at every opening. A tick kept from the English
                // pass would be cleared by the French one.
                ASSERT_TRUE(w.CheckDailyR.Click());
                EXPECT_TRUE(w.GroupBoxRainScale.Visible);
                // The comparison is exact, including the space at either end of the caption.
                EXPECT_EQ(w.GroupBoxRainScale.Caption(),
                          language == 1 ? " Axe des pluies (mm) " : " Rain axis (mm) ");
                const std::string name = std::string("TabRain-daily") + (language == 1 ? "-fr" : "-en");
                driver.Synchronise();
                test::ExpectUsableLayout(w, name);
                driver.SavePng(w, out + "/DisplayClimMenu-" + name + ".png");
                ASSERT_TRUE(w.CancelButton.Click());
            });
    }
    Language = 0;
}

} // namespace
