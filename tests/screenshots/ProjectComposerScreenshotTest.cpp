// The project composer drawn by the Qt front end, one picture per page and language, kept in the build tree
// (screenshots/) to be looked at; the layout is checked with Qt's real text metrics.
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/ProgramSettings.h"
#include "core/Project.h"
#include "dialogs/DialogForms.h"
#include "project/windows/CreateProjM.h"
#include "project/windows/ProjectForms.h"
#include "project/windows/UpdateCCC.h"
#include "project/windows/UpdateProject.h"
#include "project_files/RunCalendar.h"
#include "support/ConfirmAnswer.h"
#include "support/ExampleProject.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/TypicalYear.h"
#include "ui_qt/QtDriver.h"

#include <QImage>

#include <filesystem>

namespace {

// Drives the project composer and the project update windows through the Qt driver and saves a PNG
// of what each step shows, in English (Language 0) and then in French (1). The tests share one
// setup order: a program folder with DATA copied in, the driver and its scripted user, the forms,
// the initial settings, and then a project. Each window is opened by one lambda and worked by
// another, which selects pages, checks the layout on most of them, saves the picture and leaves
// with Cancel. Language and the project in use are globals, so the loops set them before a window
// opens.
TEST(ProjectComposerOnScreen, EveryPageInBothLanguages) {
    test::ProgramFolder folder;
    folder.CopyResource("DATA");
    SetProgramFolders(folder.Root());
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    CreateDialogs();
    CreateProjectForms();
    LoadInitialSettings();
    LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    // Does nothing when the folder exists already, so the tests can run in any order or alone.
    std::filesystem::create_directories(out);
    for (int language : {0, 1}) {
        Language = language;
        test::OpenModal(
            user, *CreateProjMMenu, [] { OpenCreateProjMMenu(ProjectTypeSuccessiveYears); },
            [&](TCreateProjMMenu& w) {
                w.RadioSimiLink.SetChecked(true);
                ui::Button* const pages[] = {&w.ClimButton,    &w.CalendarFileButton, &w.CropButton,
                                             &w.IrriButton,    &w.SoilButton,         &w.SimulationButton,
                                             &w.IniButton,     &w.OffButton,          &w.ObsButton,
                                             &w.CalendarButton};
                for (ui::Button* b : pages) {
                    // ASSERT_TRUE returns from this lambda only, not from the test; a page whose
                    // button cannot be pressed is never measured or saved under that name.
                    ASSERT_TRUE(b->Click()) << b->Name;
                    const std::string name = b->Name + (language == 1 ? "-fr" : "-en");
                    SCOPED_TRACE(name);
                    test::ExpectUsableLayout(w, name);
                    const std::string path = out + "/CreateProjMMenu-" + name + ".png";
                    driver.SavePng(w, path);
                    // Reads the file back: QImage is null when the PNG is absent or cannot be
                    // decoded, so a failed save does not pass unnoticed.
                    EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
                }
                // The loop ended on CalendarButton, so the calendar page is in front when its
                // inner tab is chosen.
                ASSERT_TRUE(w.PageControlCalendar.SelectTab(w.TabSheetCycle.PageIndex()));
                driver.SavePng(w, out + "/CreateProjMMenu-grid" + (language == 1 ? "-fr" : "-en") + ".png");
                // Back to the climate page first, since the rain tab belongs to that page's own
                // tab control.
                ASSERT_TRUE(w.ClimButton.Click());
                ASSERT_TRUE(w.PageControlClim.SelectTab(w.TabSheetRain.PageIndex()));
                driver.SavePng(w, out + "/CreateProjMMenu-rain" + (language == 1 ? "-fr" : "-en") + ".png");
                ASSERT_TRUE(w.CancelButton.Click());
            });
    }
    // Language outlives the test, so it goes back to English for whatever runs next in the same
    // process.
    Language = 0;
}

// Three winters on a typical year: the number of years, the grid of runs in their own years with the
// crop's days, and the simulation page.
TEST(ProjectComposerOnScreen, SuccessiveYearsOnATypicalYearInBothLanguages) {
    test::ProgramFolder folder;
    folder.CopyResource("DATA");
    SetProgramFolders(folder.Root());
    // Written after DATA is copied in; the loop below picks it up as MeanYear.CLI.
    test::WriteTypicalYearClimate(folder, "MeanYear");
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    CreateDialogs();
    CreateProjectForms();
    LoadInitialSettings();
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    for (int language : {0, 1}) {
        Language = language;
        // Loaded afresh for each language, and before the climate is replaced: the typical year
        // has to be set on top of the project's own settings.
        LoadProjectRun(DataPath + "Wageningen.PRM", 1);
        ClimFile = "MeanYear.CLI";
        // LoadProjectClimate takes no arguments, so the name and the full path must both be set
        // before it is called.
        ClimFileFull = DataPath + ClimFile;
        LoadProjectClimate();
        test::OpenModal(
            user, *CreateProjMMenu, [] { OpenCreateProjMMenu(ProjectTypeSuccessiveYears); },
            [&](TCreateProjMMenu& w) {
                ASSERT_TRUE(w.CropButton.Click());
                // Pick counts from 0, so 9 is the tenth month, October, which makes each season a
                // winter one.
                w.ComboCropMonth.Pick(9);
                w.EditNrRuns.SetText("3");
                // Setting the text does not stand for leaving the box, so the exit handler is
                // called directly; it turns the text "3" into NrRuns 3.
                w.EditNrRuns.OnExit(w.EditNrRuns);
                EXPECT_EQ(w.NrRuns, 3);
                for (ui::Button* b : {&w.CropButton, &w.SimulationButton, &w.CalendarButton}) {
                    ASSERT_TRUE(b->Click()) << b->Name;
                    // Of these three pages, only the calendar needs an inner tab chosen, and that
                    // before the layout is measured.
                    if (b == &w.CalendarButton)
                        ASSERT_TRUE(w.PageControlCalendar.SelectTab(w.TabSheetCycle.PageIndex()));
                    // The "typical-" prefix keeps these pictures from overwriting those of the
                    // first test, which are also named after the buttons.
                    const std::string name = "typical-" + b->Name + (language == 1 ? "-fr" : "-en");
                    SCOPED_TRACE(name);
                    test::ExpectUsableLayout(w, name);
                    driver.SavePng(w, out + "/CreateProjMMenu-" + name + ".png");
                }
                ASSERT_TRUE(w.CancelButton.Click());
            });
    }
    Language = 0;
}

// Two windows are nested here. The exchange window's script is queued first and runs when the
// update window's script presses the button that opens it; control then returns to the update
// window. Each language does this twice, for the whole example project and for a single run.
TEST(ProjectUpdateOnScreen, EveryPageInBothLanguages) {
    test::ProgramFolder folder;
    folder.CopyResource("DATA");
    SetProgramFolders(folder.Root());
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    CreateDialogs();
    CreateProjectForms();
    LoadInitialSettings();
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    for (int language : {0, 1}) {
        Language = language;
        const std::string lang = language == 1 ? "-fr" : "-en";
        // Needed on each pass, because the previous one ended with the single run loaded.
        test::LoadExampleProject();
        // The exchange window, opened by the update window's button beside the crop. The scripts keep the
        // language's names by value: one the window never ran stays queued.
        user.OnModal(UpdateCCCform->Name, [&driver, &out, &user, lang](ui::Form& f) {
            // The script is queued under UpdateCCCform's name, so the form handed in is that
            // window and the cast holds.
            auto& x = static_cast<TUpdateCCCform&>(f);
            EXPECT_TRUE(x.CheckBoxKeep.Checked()) << "the example's later runs keep the soil water";
            // Holds references, so the addresses compared below are those of the window's own
            // controls.
            struct Page {
                ui::PageControl& control;
                ui::TabSheet& page;
                const char* name;
            };
            for (const Page& p : {Page{x.PageControlChange, x.TabSheetGrow, "grow"},
                                  Page{x.PageControlChange, x.TabSheetSim, "sim"},
                                  Page{x.PageControlResults, x.TabSheetCalendar, "calendar"},
                                  Page{x.PageControlCalendarYear, x.TabSheetCycle, "cropgrid"},
                                  Page{x.PageControlCalendarYear, x.TabSheetSimPeriod, "simgrid"}}) {
                // The outer tab comes first: 0 holds PageControlChange, 1 the calendar and its
                // grids. So "grow" selects 0 and "cropgrid" selects 1 before the inner tab is
                // chosen. For "calendar" the outer control is itself the one selected again.
                ASSERT_TRUE(x.PageControlResults.SelectTab(&p.control == &x.PageControlChange ? 0 : 1));
                ASSERT_TRUE(p.control.SelectTab(p.page.PageIndex()));
                // These buttons are pressed once their tab is in front, so the check and the
                // picture take in the state they leave.
                if (&p.page == &x.TabSheetSim) {
                    ASSERT_TRUE(x.PanelSimButton.Click());
                    ASSERT_TRUE(x.ButtonCropGP.Click());
                }
                const std::string name = p.name + lang;
                SCOPED_TRACE(name);
                test::ExpectUsableLayout(x, "UpdateCCCform " + name);
                const std::string exchange = out + "/UpdateCCCform-" + name + ".png";
                driver.SavePng(x, exchange);
                EXPECT_FALSE(QImage(QString::fromStdString(exchange)).isNull());
            }
            // "accept changes" offered after a change of the growing period.
            ASSERT_TRUE(x.PageControlResults.SelectTab(0));
            ASSERT_TRUE(x.PageControlChange.SelectTab(0));
            ASSERT_TRUE(x.SpinNrRuns.ClickUp());
            test::ExpectUsableLayout(x, "UpdateCCCform pending");
            driver.SavePng(x, out + "/UpdateCCCform-pending" + lang + ".png");
            // Cancel asks whether to keep the change waiting to be accepted: it is not kept.
            test::AnswerConfirm(user, &TConfirmForm::BitBtnNo);
            // The answer had to be queued beforehand, as the question comes up during this click.
            ASSERT_TRUE(x.BitBtnCancel.Click());
        });
        test::OpenModal(
            user, *UpdateProjectForm, [] { OpenUpdateProject(); },
            [&](TUpdateProjectForm& w) {
                for (ui::TabSheet* t :
                     {&w.TabSheetDescr, &w.TabSheetContent, &w.TabSheetCalendar, &w.TabSheetProg}) {
                    ASSERT_TRUE(w.PageControlProj.SelectTab(t->PageIndex()));
                    const std::string name = t->Name + lang;
                    SCOPED_TRACE(name);
                    test::ExpectUsableLayout(w, name);
                    const std::string path = out + "/UpdateProjectForm-" + name + ".png";
                    driver.SavePng(w, path);
                    EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
                }
                // The button lies on the files page, which must show for it to be pressed.
                ASSERT_TRUE(w.PageControlProj.SelectTab(w.TabSheetContent.PageIndex()));
                // Runs the queued exchange script, up to its own Cancel, before the next line is
                // reached.
                ASSERT_TRUE(w.UpdateButtonCCC.Click());
                ASSERT_TRUE(w.CancelButton.Click());
            });

        // A single run: its own end of the simulation, on a fixed date, opened for the simulation period.
        test::LoadSingleRunOfExample();
        const std::string single = std::string("single-") + (language == 1 ? "fr" : "en");
        // Queued anew for the second opening, with `single` captured by value like `lang` above.
        user.OnModal(UpdateCCCform->Name, [&driver, &out, single](ui::Form& f) {
            auto& x = static_cast<TUpdateCCCform&>(f);
            // Checked before anything is drawn, so the picture cannot show another choice for the
            // end of the simulation.
            ASSERT_TRUE(x.RadioSim1endDate.Checked());
            test::ExpectUsableLayout(x, "UpdateCCCform " + single);
            driver.SavePng(x, out + "/UpdateCCCform-" + single + ".png");
            // Nothing was changed in this script, so no answer to a question is queued.
            ASSERT_TRUE(x.BitBtnCancel.Click());
        });
        test::OpenModal(
            user, *UpdateProjectForm, [] { OpenUpdateProject(); },
            [&](TUpdateProjectForm& w) {
                ASSERT_TRUE(w.PageControlProj.SelectTab(w.TabSheetContent.PageIndex()));
                ASSERT_TRUE(w.UpdateButtonSim.Click());
                ASSERT_TRUE(w.CancelButton.Click());
            });
    }
    // Puts the shared language back to English, as the other tests do.
    Language = 0;
}

} // namespace
