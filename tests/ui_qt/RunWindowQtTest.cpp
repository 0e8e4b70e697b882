// The run window on screen (offscreen): the run button clicked through Qt, the window painting while the
// days run, the stop button answered between two days, and pictures of the window before and after a run
// in both languages (kept in SELVANOR_PNG_DIR when it is set).
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "engine/SeasonRunner.h"
#include "project_files/ProjectLoading.h"
#include "run/EngineForms.h"
#include "run/RunWindow.h"
#include "shell/Main.h"
#include "support/ProgramFolder.h"
#include "support/QtTesting.h"
#include "ui_qt/QtDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using test::When;

class RunWindowOnScreen : public testing::Test {
protected:
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    // Every repaint request is due: the test sees each day's painting without waiting for real time.
    std::chrono::steady_clock::time_point now =
        std::chrono::steady_clock::time_point{} + std::chrono::hours(1);

    void SetUp() override {
        driver.SetClock([this] { return now += std::chrono::milliseconds(40); });
        CreateMainForms();
        CreateEngineForms();
        LoadInitialSettings();
        // The example project, loaded as its selection in the main window loads it.
        folder.CopyResource("DATA");
        ASSERT_EQ(LoadProject(DataPath + "Wageningen.PRM"), ProjectLoadResult::Loaded);
    }
    void TearDown() override { ui::App().HideAll(); }

    QAbstractButton* Button(ui::Button& b) { return qobject_cast<QAbstractButton*>(driver.WidgetOf(b)); }
    QString Text(ui::Label& l) { return qobject_cast<QLabel*>(driver.WidgetOf(l))->text(); }
    void Save(ui::Form& form, const std::string& name) {
        const char* dir = std::getenv("SELVANOR_PNG_DIR");
        driver.SavePng(form, dir ? std::string(dir) + "/" + name : folder.Path("OUTP/" + name));
    }
};

TEST_F(RunWindowOnScreen, ARunPaintsAsItGoesAndStopsBetweenTwoDaysOnTheStopButton) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        Language = language;
        const std::string tag = language == 1 ? "fr" : "en";
        TRunMenu& r = *RunMenu;
        int stopDay = 0;
        QString dayShownWhileRunning;
        // Stops the run once ten days are done, from the event processing of the run's repaint.
        std::function<void()> stopAfterTenDays = [&] {
            if (r.Running() && r.Runner()->CurrentDayNr() >= Simulation.FirstSimDay + 10) {
                dayShownWhileRunning = Text(r.LabelDayNr);
                stopDay = r.Runner()->CurrentDayNr();
                Button(r.StopButton)->click();
            } else {
                QTimer::singleShot(0, stopAfterTenDays);
            }
        };
        When([] { return RunMenu->Showing() && RunMenu->Runner(); },
             [&] {
                 Save(r, "run-window-before-" + tag + ".png");
                 EXPECT_EQ(Button(r.ContinueButton)->text().toStdString(),
                           language == 1 ? "COMMENCER" : "START");
                 EXPECT_TRUE(r.RadioRun.Checked()) << "to the end of the run";
                 QTimer::singleShot(0, stopAfterTenDays);
                 Button(r.ContinueButton)->click();
                 // The click has returned: the stop came while the days were painted, no further day ran.
                 EXPECT_EQ(r.Runner()->CurrentDayNr(), stopDay) << "no day after the one in hand";
                 EXPECT_FALSE(dayShownWhileRunning.isEmpty()) << "the window painted during the run";
                 EXPECT_TRUE(Button(r.ContinueButton)->isEnabled());
                 EXPECT_FALSE(Button(r.StopButton)->isEnabled());
                 EXPECT_EQ(Button(r.ContinueButton)->text().toStdString(),
                           language == 1 ? "CONTINUER" : "CONTINUE");
                 // On to the end of the run.
                 Button(r.ContinueButton)->click();
                 EXPECT_EQ(r.Runner()->RunState(), RunPhase::RunEnded);
                 EXPECT_EQ(Button(r.ContinueButton)->text().toStdString(),
                           language == 1 ? "Nr SUIVANT" : "NEXT RUN");
                 Save(r, "run-window-after-" + tag + ".png");
                 Button(r.ExitButton)->click();
                 Button(r.BitBtnExitNOS)->click();
                 When([] { return !RunMenu->Showing(); }, [&] { driver.Dispatch([] { MainMenu->Hide(); }); });
             });
        When([] { return MainMenu->Showing() && !RunMenu->Showing(); },
             [&] { Button(MainMenu->SimulationButton)->click(); });
        driver.Run(*MainMenu);
        EXPECT_FALSE(RunMenu->Showing());
        EXPECT_GT(stopDay, Simulation.FirstSimDay);
    }
}

// The title bar's close box reaches the window's own close box: after ten days it shows the exit panel with
// its save question and the window stays with the run; the user leaves from the panel.
TEST_F(RunWindowOnScreen, TheTitleBarCloseShowsTheExitPanelAndTheWindowStays) {
    TRunMenu& r = *RunMenu;
    When([] { return RunMenu->Showing() && RunMenu->Runner(); },
         [&] {
             driver.Dispatch([&] {
                 r.EditStep.Click();
                 r.EditStep.TypeText("10");
             });
             Button(r.ContinueButton)->click();
             ASSERT_EQ(r.Runner()->CurrentDayNr(), Simulation.FirstSimDay + 10);
             driver.WindowOf(r)->close();
             EXPECT_TRUE(r.Showing());
             EXPECT_TRUE(driver.WindowOf(r)->isVisible());
             EXPECT_TRUE(driver.WidgetOf(r.ExitPanel)->isVisible()) << "the save question shows";
             EXPECT_TRUE(folder.Exists("SIMUL/Crop.OUT")) << "the outputs are kept";
             Button(r.BitBtnExitNOS)->click();
             When([] { return !RunMenu->Showing(); }, [&] { driver.Dispatch([] { MainMenu->Hide(); }); });
         });
    When([] { return MainMenu->Showing() && !RunMenu->Showing(); },
         [&] { Button(MainMenu->SimulationButton)->click(); });
    driver.Run(*MainMenu);
    EXPECT_FALSE(RunMenu->Showing());
}

// A NEXT RUN that cannot start: the run window closes, the refusal comes over the main window, and only
// once it is answered the exit question about the run that finished, whose Yes keeps that run's outputs.
TEST_F(RunWindowOnScreen, ARefusedNextRunGivesTheRefusalThenTheExitQuestionOverTheMainWindow) {
    TRunMenu& r = *RunMenu;
    const std::string rain = folder.Read("DATA/Wageningen.PLU");
    std::string spoilt = rain;
    size_t line61 = 0;
    for (int n = 1; n < 61; ++n)
        line61 = spoilt.find('\n', line61) + 1;
    spoilt.insert(line61, "\r\n");
    auto box = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };
    struct Shown {
        std::string text;
        bool runWindowVisible;
        QWidget* over;
    };
    std::vector<Shown> shown;
    auto record = [&] {
        shown.push_back(
            {box()->text().toStdString(), driver.WindowOf(r)->isVisible(), box()->parentWidget()});
    };
    When([] { return RunMenu->Showing() && RunMenu->Runner(); },
         [&] {
             Button(r.ContinueButton)->click();
             ASSERT_EQ(r.Runner()->RunState(), RunPhase::RunEnded);
             folder.Write("DATA/Wageningen.PLU", spoilt);
             When([&] { return box() != nullptr; },
                  [&] {
                      record();
                      box()->button(QMessageBox::Ok)->click();
                      When([&] { return box() != nullptr; },
                           [&] {
                               record();
                               box()->button(QMessageBox::Yes)->click();
                               When([] { return MainMenu->Showing() && !RunMenu->Showing(); },
                                    [&] { driver.Dispatch([] { MainMenu->Hide(); }); });
                           });
                  });
             Button(r.ContinueButton)->click();
         });
    When([] { return MainMenu->Showing() && !RunMenu->Showing(); },
         [&] { Button(MainMenu->SimulationButton)->click(); });
    driver.Run(*MainMenu);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0].text.find("Wageningen.PLU"), std::string::npos)
        << "the refusal first: " << shown[0].text;
    EXPECT_EQ(shown[1].text, "Run 1 of 3 ended\nSave output on disk ?");
    for (const Shown& s : shown) {
        EXPECT_FALSE(s.runWindowVisible);
        EXPECT_EQ(s.over, driver.WindowOf(*MainMenu));
    }
    EXPECT_TRUE(folder.Exists("OUTP/" + OutputFilePrefix + "Crop.OUT")) << "run 1's outputs are kept";
    EXPECT_FALSE(folder.Exists("SIMUL/Crop.OUT"));
}

} // namespace
