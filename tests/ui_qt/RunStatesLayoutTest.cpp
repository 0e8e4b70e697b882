// The displays the run window opens, as the Qt front end draws them in the states a run reaches: before
// the crop is sown, while its germination waits, after it germinated, and after its cycle ended while the
// simulation goes on. Each display is opened from the run window's pictures, in English and in French, and
// each of its pages is measured with the real font: no text cut and no two controls on top of each other.
// A window opened at the start of the program shows none of these states. Each page is saved as a
// picture, into $SELVANOR_PNG_DIR when set, else into screens/run-states/ beside the test.
#include "core/Global.h"
#include "core/Project.h"
#include "crop_annual/windows/CropDisplay.h"
#include "crop_tools/windows/CropToolsForms.h"
#include "engine/SeasonRunner.h"
#include "run/RunDisplaysFixture.h"
#include "run/RunWindowFixture.h"
#include "support/ClickCheck.h"
#include "support/DataFiles.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "ui_qt/QtDriver.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// The page controls under `parent`, without those on their pages.
void CollectPageControls(ui::Control& parent, std::vector<ui::PageControl*>& found) {
    for (ui::Control* c : parent.Controls()) {
        if (c->Type() == ui::ControlType::PageControl)
            found.push_back(static_cast<ui::PageControl*>(c));
        else
            CollectPageControls(*c, found);
    }
}

// A picture of the run window and the displays it opens: straight away, or through the choice between
// two displays (the soil and its water table, the irrigation and the field management).
struct Opening {
    ui::Image TRunMenu::*Picture;
    const char* Display;
    const char* Choice = nullptr; // the picture of the display in the choice window
};

const Opening openings[] = {
    {&TRunMenu::ImageClim, "DisplayClimForm"},
    {&TRunMenu::ImageCrop, "DisplayCropForm"},
    {&TRunMenu::ImageCalendar, "DisplayTheCalendar"},
    {&TRunMenu::ImageManagement, "DisplayIrriForm", "ImageIrri"},
    {&TRunMenu::ImageManagement, "DisplayFieldForm", "ImageField"},
    {&TRunMenu::ImageSoil, "DisplaySoilForm", "ImageSoil"},
    {&TRunMenu::ImageSoil, "DisplayGwtForm", "ImagePhreat"},
    {&TRunMenu::ImageIni, "DisplayIniForm"},
    {&TRunMenu::ImageOff, "DisplayOffForm"},
    {&TRunMenu::ImageFieldData, "DisplayObsMenu"},
};

class RunStatesLayout : public testing::Test {
protected:
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user{driver};
    std::string dir;

    void SetUp() override {
        test::PrepareRunWindow(folder);
        CreateCropToolsForms();
        CreateCropDisplayForms();
        const char* env = std::getenv("SELVANOR_PNG_DIR");
        dir = env ? std::string(env) : std::string("screens/run-states");
        QDir().mkpath(QString::fromStdString(dir));
        user.AllowMessages(); // a display may say what it cannot show
        user.Show(*MainMenu);
    }
    // Hidden, not closed: closing the main window ends the application for the tests after this one.
    void TearDown() override {
        ui::App().HideAll();
        Language = 0;
    }

    static void Step(TRunMenu& r, int days) {
        ASSERT_TRUE(test::TypeInto(r.EditStep, std::to_string(days)));
        ASSERT_TRUE(r.ContinueButton.Click());
    }

    // `form` as it shows now, measured, clicked at the centre of what takes clicks, and saved.
    void Look(ui::Form& form, const std::string& where, const std::string& name) {
        driver.Synchronise();
        test::ExpectUsableLayout(form, where);
        test::ExpectEveryClickReaches(driver, form, where);
        driver.SavePng(form, dir + "/" + name + ".png");
    }
    // Each page the person can turn to under `parent`, and the pages on it, looked at.
    void TurnThePages(ui::Form& form, ui::Control& parent, const std::string& where,
                      const std::string& name) {
        std::vector<ui::PageControl*> pageControls;
        CollectPageControls(parent, pageControls);
        for (ui::PageControl* pc : pageControls) {
            if (!pc->CanUserAct()) continue;
            ui::TabSheet* shown = pc->ActivePage();
            for (int i = 0; i < pc->PageCount(); ++i) {
                ui::TabSheet& page = pc->Pages(i);
                if (&page == shown) {
                    TurnThePages(form, page, where, name);
                } else if (pc->SelectTab(i)) {
                    Look(form, where + " " + page.Name, name + "-" + page.Name);
                    TurnThePages(form, page, where + " " + page.Name, name + "-" + page.Name);
                }
            }
            if (shown) pc->SelectTab(shown->PageIndex());
        }
    }

    // Each display the run window opens, in both languages, at the stop the run has reached.
    void LookAtEveryDisplay(TRunMenu& r, const std::string& state) {
        int opened = 0;
        for (int language : {0, 1}) {
            Language = language;
            const std::string lang = language == 1 ? "fr" : "en";
            r.SetRunCaptions();
            driver.Synchronise();
            driver.SavePng(r, dir + "/RunMenu-" + state + "-" + lang + ".png");
            for (const Opening& o : openings) {
                ui::Image& picture = r.*o.Picture;
                if (!picture.Visible || !picture.Enabled) continue;
                const std::string name = std::string(o.Display) + "-" + state + "-" + lang;
                const std::string where = std::string(o.Display) + ", " + state + " (" + lang + ")";
                user.OnModal(o.Display, [&](ui::Form& f) {
                    ++opened;
                    Look(f, where, name);
                    TurnThePages(f, f, where, name);
                    if (f.Showing()) EXPECT_TRUE(f.CloseByUser());
                });
                if (o.Choice) {
                    const std::string choice = o.Choice;
                    user.OnModal("SelectDisplayForm", [choice](ui::Form& f) {
                        for (ui::Control* c : f.Controls())
                            if (c->Name == choice) c->Click();
                        if (f.Showing()) f.CloseByUser();
                    });
                }
                ASSERT_TRUE(picture.Click()) << where;
            }
        }
        EXPECT_GE(opened, 16) << "the run window opened fewer displays than it shows pictures";
    }
};

TEST_F(RunStatesLayout, BeforeTheCropIsSown) {
    test::SelectExampleProject(user);
    test::RunInWindow(user, [&](TRunMenu& r) {
        Step(r, 40);
        ASSERT_LT(r.Runner()->CurrentDayNr(), Crop.FirstCropDay) << "the crop is sown already";
        LookAtEveryDisplay(r, "before-sowing");
    });
}

TEST_F(RunStatesLayout, WhileGerminationWaits) {
    run_displays_test::LoadLateGermination();
    test::RunInWindow(user, [&](TRunMenu& r) {
        Step(r, 6);
        ASSERT_GT(Simulation.DevelopmentDelay, 0) << "the crop does not wait for germination";
        LookAtEveryDisplay(r, "germination-waits");
    });
}

TEST_F(RunStatesLayout, AfterALateGermination) {
    const int sowing = run_displays_test::LoadLateGermination();
    test::RunInWindow(user, [&](TRunMenu& r) {
        Step(r, 20);
        ASSERT_TRUE(Simulation.GerminationDone);
        ASSERT_GT(Crop.FirstCropDay, sowing) << "germination was not late";
        LookAtEveryDisplay(r, "germinated");
    });
}

TEST_F(RunStatesLayout, AfterTheCropCycle) {
    run_displays_test::LoadLateGermination(40);
    test::RunInWindow(user, [&](TRunMenu& r) {
        Step(r, 20); // the crop germinates, and its cycle moves with it
        Step(r, Crop.LastCropDay - r.Runner()->CurrentDayNr() + 10);
        ASSERT_GT(r.Runner()->CurrentDayNr(), Crop.LastCropDay);
        ASSERT_LT(r.Runner()->CurrentDayNr(), Simulation.LastSimDay) << "the run has ended";
        LookAtEveryDisplay(r, "after-the-cycle");
    });
}

// The end of a run with field data in use: each page of the run's charts as the run drew them in the
// language it ran in, and the exit panel with the outputs kept, where the evaluation of the results is
// offered beside the daily results.
TEST_F(RunStatesLayout, AtTheEndOfARunWithFieldDataAndItsOutputsKept) {
    for (int language : {0, 1}) {
        const std::string lang = language == 1 ? "fr" : "en";
        Language = language;
        LoadProjectRun(DataPath + "Wageningen.PRM", 1);
        folder.Write("OBS/Plot.OBS",
                     test::FieldDataFile("Canopy cover observed", 1.0, 1, 5, 1992,
                                         "    30     20.0    2.0    -9.0   -9.0   -9.0   -9.0\n"
                                         "    60     70.0    5.0    -9.0   -9.0   -9.0   -9.0\n"));
        ObservationsFile = "Plot.OBS";
        ObservationsFileFull = ObsPath + ObservationsFile;
        test::RunInWindow(user, [&](TRunMenu& r) {
            ASSERT_TRUE(r.RadioRun.Click());
            ASSERT_TRUE(r.ContinueButton.Click());
            ASSERT_GE(r.Runner()->RunState(), RunPhase::RunEnded);
            const std::string where = "the end of the run (" + lang + ")";
            Look(r, where, "RunMenu-end-of-run-" + lang);
            TurnThePages(r, r, where, "RunMenu-end-of-run-" + lang);
            ASSERT_TRUE(r.ExitButton.Click());
            ASSERT_TRUE(r.RadioButtonSave.Click());
            ASSERT_TRUE(r.CheckBoxEval.Visible) << "the field data are not offered for evaluation";
            Look(r, "the exit panel, outputs kept (" + lang + ")", "RunMenu-exit-kept-" + lang);
            ASSERT_TRUE(r.BitBtnCancel.Click());
        });
    }
}

} // namespace
