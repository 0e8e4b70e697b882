// The pages of the run window on screen (offscreen), in both languages: before the run, in the middle of
// run 1 and at its end, one picture per page (kept in SELVANOR_PNG_DIR when it is set), each with no text
// cut and no two controls on top of each other.
#include "core/Compartments.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "engine/RunEnvironment.h"
#include "engine/SeasonRunner.h"
#include "project_files/ProjectLoading.h"
#include "run/EngineForms.h"
#include "run/RunPlots.h"
#include "run/RunWindow.h"
#include "shell/Main.h"
#include "support/FieldInput.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/QtTesting.h"
#include "ui_qt/Painting.h"
#include "ui_qt/QtDriver.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTabBar>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using test::When;

// Every test here follows one path. Two waiters are registered with When before driver.Run is
// entered: the one for the main menu clicks its simulation button, and the one for the run window
// then does the work and the checks. Leaving the run window meets a third condition, which hides
// the main menu, and only then does Run return and the next language start. The lambdas capture
// locals by reference, which holds because Run returns within the same turn of the loop. The
// forms, the language, the crop and the soil are globals, so what a test changes in them outlives
// its window.
class RunDisplaysOnScreen : public testing::Test {
protected:
    // Declared before the driver, so it is destroyed after it.
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    // The starting value lies an hour after the clock's epoch; from there only the lambda set in
    // SetUp moves it.
    std::chrono::steady_clock::time_point now =
        std::chrono::steady_clock::time_point{} + std::chrono::hours(1);

    void SetUp() override {
        // Time advances 40 ms at each reading, so 25 readings make one second however fast the
        // machine is. What depends on the clock follows the number of readings, not the real
        // duration of the test.
        driver.SetClock([this] { return now += std::chrono::milliseconds(40); });
        CreateMainForms();
        CreateEngineForms();
        LoadInitialSettings();
        // The copy has to come before the load below, which reads the project from that folder. A
        // failed load is a fatal failure in SetUp, so the test body is skipped while TearDown
        // still runs.
        folder.CopyResource("DATA");
        ASSERT_EQ(LoadProject(DataPath + "Wageningen.PRM"), ProjectLoadResult::Loaded);
    }
    void TearDown() override {
        ui::App().HideAll();
        // The language loops leave the global at 1; without this the next test in the same process
        // would start in French.
        Language = 0;
    }

    // Returns the path written, so that callers can read the picture back or use the path as the
    // label of a layout failure.
    std::string Save(ui::Form& form, const std::string& name) {
        const char* dir = std::getenv("SELVANOR_PNG_DIR");
        // With SELVANOR_PNG_DIR set, the pictures of all tests land in one directory and an equal
        // name would overwrite an earlier picture. That is why callers build the name from the
        // moment, the kind of run, the language and the page.
        const std::string path = dir ? std::string(dir) + "/" + name : folder.Path("OUTP/" + name);
        driver.SavePng(form, path);
        return path;
    }
    // One picture per page of the run's displays.
    void SavePages(TRunMenu& r, const std::string& moment, const std::string& tag) {
        ui::PageControl& pages = r.Displays.PageControlOutput;
        for (int i = 0; i < pages.PageCount(); ++i) {
            // Hidden pages are skipped but keep their index, so the numbers in the file names can
            // have gaps: with page 2 hidden the pictures are 0, 1, 3 and so on.
            if (!pages.Pages(i).TabVisible) continue;
            driver.Dispatch([&] { pages.SelectTab(i); });
            const std::string path =
                Save(r, "run-window-" + moment + "-" + tag + "-" + std::to_string(i) + ".png");
            // Reading the file back proves that it was written and can be decoded: a missing or
            // broken file gives a null image of width 0, which fails both checks below.
            QImage picture(QString::fromStdString(path));
            EXPECT_FALSE(picture.isNull()) << path;
            EXPECT_GE(picture.width(), r.Width) << path;
            // With the real font: no text cut and no two controls on top of each other.
            test::ExpectUsableLayout(r, path);
        }
    }
    // The window as a laptop screen shows it (scrolled to its top), one picture per page.
    void SaveWindowPages(TRunMenu& r, const std::string& name) {
        const char* dir = std::getenv("SELVANOR_PNG_DIR");
        // This method makes pictures and checks nothing, so without a directory to keep them in
        // there is no work to do.
        if (!dir) return;
        ui::PageControl& pages = r.Displays.PageControlOutput;
        for (int i = 0; i < pages.PageCount(); ++i) {
            if (!pages.Pages(i).TabVisible) continue;
            driver.Dispatch([&] { pages.SelectTab(i); });
            driver.Synchronise();
            // grab() renders the Qt widget at its present size, so the picture holds what the
            // window has room for, whereas SavePages saves the form through the driver.
            driver.WindowOf(r)->grab().save(
                QString::fromStdString(std::string(dir) + "/" + name + "-" + std::to_string(i) + ".png"));
        }
    }
};

// One run is taken through its whole life in each language: untouched, stopped after 150 days, run
// to its end, then left through the exit panel. The side panels are opened on the way, and each is
// closed again before the next step needs the window.
TEST_F(RunDisplaysOnScreen, EveryPageBeforeInTheMiddleAndAtTheEndOfARunInBothLanguages) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        Language = language;
        const std::string tag = language == 1 ? "fr" : "en";
        TRunMenu& r = *RunMenu;
        // Waits for the runner as well as for the window, because the steps below dereference
        // Runner().
        When([] { return RunMenu->Showing() && RunMenu->Runner(); },
             [&] {
                 SavePages(r, "before", tag);
                 driver.Dispatch([&] {
                     test::TypeInto(r.EditStep, "150");
                     r.ContinueButton.Click();
                 });
                 // The current day is the next one to simulate: 150 steps cover FirstSimDay to
                 // FirstSimDay + 149, which leaves the run at FirstSimDay + 150.
                 EXPECT_EQ(r.Runner()->CurrentDayNr(), Simulation.FirstSimDay + 150);
                 SavePages(r, "middle", tag);
                 // The parameter panel open holds the run button back, and the label beside the day axis.
                 driver.Dispatch([&] {
                     r.Displays.PageControlOutput.SelectTab(r.Displays.TabSheetDepletion.PageIndex());
                     r.Displays.ParamButton.Click();
                 });
                 EXPECT_FALSE(r.Displays.LabelRescale2.Enabled);
                 test::ExpectUsableLayout(r, Save(r, "run-window-parameter-panel-" + tag + ".png"));
                 // The same button closes the panel. This must come before the next clicks, since
                 // the open panel holds the run button back.
                 driver.Dispatch([&] { r.Displays.ParamButton.Click(); });
                 driver.Dispatch([&] {
                     // Choosing this radio button makes the next click on the continue button go
                     // on to the end instead of by the number of days typed.
                     r.RadioRun.Click();
                     r.ContinueButton.Click();
                 });
                 EXPECT_EQ(r.Runner()->RunState(), RunPhase::RunEnded);
                 SavePages(r, "end", tag);
                 // The climate's series opened over the pages from the environment page.
                 driver.Dispatch([&] {
                     r.Displays.PageControlOutput.SelectTab(r.Displays.TabSheetEnv.PageIndex());
                     r.Displays.BitBtnClimateFiles.Click();
                 });
                 EXPECT_TRUE(r.Displays.GroupBoxClimateFiles.Visible);
                 test::ExpectUsableLayout(r, Save(r, "run-window-climate-files-" + tag + ".png"));
                 driver.Dispatch([&] { r.Displays.BitBtnCloseClimPanel.Click(); });
                 // The exit panel with the outputs to keep.
                 driver.Dispatch([&] {
                     r.ExitButton.Click();
                     // Choosing to save is what brings up the output check boxes. The test only
                     // looks at them: it switches to the other choice below before it leaves.
                     r.RadioButtonSave.Click();
                 });
                 EXPECT_TRUE(r.CheckBoxDay.Visible);
                 test::ExpectUsableLayout(r, Save(r, "run-window-exit-" + tag + ".png"));
                 driver.Dispatch([&] {
                     r.RadioButtonNoSave.Click();
                     r.BitBtnExitNOS.Click();
                 });
                 // Registered from inside the running step, because its condition is also true
                 // before the run window has opened. Hiding the main menu ends driver.Run.
                 When([] { return !RunMenu->Showing(); }, [&] { driver.Dispatch([] { MainMenu->Hide(); }); });
             });
        // Registered second but met first: at the start only the main menu shows, and this click
        // opens the run window that the waiter above is waiting for.
        When([] { return MainMenu->Showing() && !RunMenu->Showing(); },
             [&] { driver.Dispatch([] { MainMenu->SimulationButton.Click(); }); });
        driver.Run(*MainMenu);
        EXPECT_FALSE(RunMenu->Showing());
    }
}

// One kind of run and how the environment is set up for it. Each kind is a test of its own, so that a
// parallel run of the suite is not held up by all of them one after the other.
struct KindOfRun {
    // Used in the failure traces, in the picture names and, with hyphens replaced, in the name of
    // the test.
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; the fixture's
    // folder is handed to them instead. It is called once per language and must set up the whole
    // environment each time, because the run before has changed the globals.
    void (*prepare)(test::ProgramFolder& folder);
};
// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// KindOfRun. Without it a failing parameter would be printed as the raw bytes of its two pointers.
void PrintTo(const KindOfRun& kind, std::ostream* os) {
    *os << kind.name;
}

// Runs of the example's first year (with its shallow water table) changed as named: a changed run is the
// current environment, not a project that the run window would load again.
void AsCurrentEnvironment() {
    LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    // These three assignments follow the load so that they replace whatever it left in the flag
    // and in the two file names.
    Simulation.IsMultipleRun = false;
    MultipleProjectFile = NoFileName;
    ProjectFile = NoFileName;
}

// The first two kinds are loaded as projects; the other three start from AsCurrentEnvironment and
// then change globals. A failed ASSERT leaves only its own lambda, so the test looks at
// HasFatalFailure after calling it.
const KindOfRun kindsOfRun[] = {
    {"example",
     [](test::ProgramFolder&) {
         ASSERT_EQ(LoadProject(DataPath + "Wageningen.PRM"), ProjectLoadResult::Loaded);
     }},
    {"gdd",
     [](test::ProgramFolder& folder) {
         // Each "Generic.CRO" (11 characters) becomes "GenericGDD.CRO". The new name does not
         // contain the old one, so searching on from at + 1 cannot find the same place twice. The
         // result goes to a file of its own, which leaves the example as it was for the second
         // language.
         std::string project = folder.Read("DATA/Wageningen.PRM");
         for (size_t at = project.find("Generic.CRO"); at != std::string::npos;
              at = project.find("Generic.CRO", at + 1))
             project.replace(at, 11, "GenericGDD.CRO");
         folder.Write("DATA/Degrees.PRM", project);
         ASSERT_EQ(LoadProject(DataPath + "Degrees.PRM"), ProjectLoadResult::Loaded);
         // Makes sure that the replacement took effect: with a crop still in calendar days this
         // kind would only repeat the example.
         ASSERT_FALSE(Crop.CalendarDaysMode);
     }},
    {"forage",
     [](test::ProgramFolder& folder) {
         AsCurrentEnvironment();
         Crop.CropKind = CropKindForage;
         std::string list =
             "Schedule of multiple cuttings\n     7.1       : Selvanor Version (August 2023)\n";
         for (int line = 3; line <= 11; ++line)
             list += "     0         : setting " + std::to_string(line) + "\n";
         list += "\n Harvest Day\n==============\n    40\n    80\n";
         folder.Write("SIMUL/Cuttings.Svn", list);
         FieldManagement.CuttingsOn = true;
     }},
    {"weeds",
     [](test::ProgramFolder&) {
         AsCurrentEnvironment();
         FieldManagement.WeedCoverClosure = 30;
     }},
    {"bunded-saline",
     [](test::ProgramFolder&) {
         AsCurrentEnvironment();
         FieldManagement.BundHeight = 0.25;
         // The starting value and the current value are set together, for the amount here and for
         // the salinity below, so that the two agree when the run opens. The soil compartments get
         // the same 6.0 as the water on the surface.
         Simulation.BundWaterStart = SurfaceWater = 40.0;
         Simulation.BundWaterECStart = SurfaceWaterEC = 6.0;
         for (int i = 0; i < NrCompartments; ++i)
             SetCompartmentSalinity(SoilCompartments[i], 6.0);
     }},
};

// Adds the parameter to the fixture, so that these tests share its set-up and its picture methods.
class EachKindOfRun : public RunDisplaysOnScreen, public testing::WithParamInterface<KindOfRun> {};

TEST_P(EachKindOfRun, EveryPageInEnglishAndInFrenchOnALaptopScreen) {
    const KindOfRun& kind = GetParam();
    const QRect laptop{0, 0, 1366, 728};
    for (int language : {0, 1}) {
        SCOPED_TRACE(std::string(kind.name) + (language == 1 ? " fr" : " en"));
        Language = language;
        const std::string tag = std::string(kind.name) + (language == 1 ? "-fr" : "-en");
        // French on a laptop screen, English at full size.
        driver.SetScreenArea(language == 1 ? std::optional<QRect>(laptop) : std::nullopt);
        kind.prepare(folder);
        // Without this return a kind whose preparation failed would go on to open the run window
        // with a half-prepared environment.
        if (HasFatalFailure()) return;
        TRunMenu& r = *RunMenu;
        When([] { return RunMenu->Showing() && RunMenu->Runner(); },
             [&] {
                 driver.Dispatch([&] {
                     test::TypeInto(r.EditStep, "200");
                     r.ContinueButton.Click();
                 });
                 EXPECT_EQ(r.Runner()->CurrentDayNr(), Simulation.FirstSimDay + 200);
                 SavePages(r, "middle", tag);
                 if (language == 1) SaveWindowPages(r, "run-window-laptop-middle-" + tag);
                 driver.Dispatch([&] {
                     r.RadioRun.Click();
                     r.ContinueButton.Click();
                 });
                 // The kinds share this check, so it asks only that the run has come to a stop,
                 // not in which state.
                 EXPECT_NE(r.Runner()->RunState(), RunPhase::Running);
                 SavePages(r, "end", tag);
                 if (language == 1) SaveWindowPages(r, "run-window-laptop-end-" + tag);
                 driver.Dispatch([&] {
                     r.ExitButton.Click();
                     r.RadioButtonNoSave.Click();
                     r.BitBtnExitNOS.Click();
                 });
                 When([] { return !RunMenu->Showing(); }, [&] { driver.Dispatch([] { MainMenu->Hide(); }); });
             });
        When([] { return MainMenu->Showing() && !RunMenu->Showing(); },
             [&] { driver.Dispatch([] { MainMenu->SimulationButton.Click(); }); });
        driver.Run(*MainMenu);
        EXPECT_FALSE(RunMenu->Showing());
    }
    driver.SetScreenArea(std::nullopt);
}

// GoogleTest accepts only letters, digits and underscores in a test name, so "bunded-saline"
// becomes "bunded_saline" here. The name in the table keeps its hyphen for traces and pictures.
INSTANTIATE_TEST_SUITE_P(RunDisplaysOnScreen, EachKindOfRun, testing::ValuesIn(kindsOfRun),
                         [](const testing::TestParamInfo<KindOfRun>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

// A wet December fills the water chart above field capacity up to saturation. The run is stopped on the
// first day drawn under the chart's field-capacity name: every column of the name still shows the chart's
// background between its letters, so no day's line or fill runs through it.
TEST_F(RunDisplaysOnScreen, AWetDayStoppedUnderTheFieldCapacityNameLeavesItReadable) {
    std::istringstream rain(folder.Read("DATA/Wageningen.PLU"));
    std::string wet;
    int line = 0;
    for (std::string text; std::getline(rain, text); ++line)
        wet += (line >= 8 + 335 && line < 8 + 366 ? std::string("      80.0") : text) + "\n";
    folder.Write("DATA/Wageningen.PLU", wet);
    // SetUp loaded the project before the rain was changed, so it is loaded again.
    ASSERT_EQ(LoadProject(DataPath + "Wageningen.PRM"), ProjectLoadResult::Loaded);
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        Language = language;
        const std::string tag = language == 1 ? "fr" : "en";
        TRunMenu& r = *RunMenu;
        When([] { return RunMenu->Showing() && RunMenu->Runner(); },
             [&] {
                 TRunDisplays& d = r.Displays;
                 const ui::Image& chart = d.PlotChart;
                 const std::string name = LangText("FC", "CC");
                 QRect box;
                 // The place of the name is taken from the chart's recorded drawing operations:
                 // the first text equal to it gives the corner, and the driver measures its size
                 // in the same font. The isNull test keeps the first match if the name is drawn
                 // again.
                 for (const ui::DrawOp& op : chart.Picture.Ops)
                     if (op.Kind == ui::DrawKind::TextOut && op.Text == name && box.isNull())
                         box = QRect(op.Points[0].X, op.Points[0].Y, driver.TextWidth(op.Font, name),
                                     driver.TextHeight(op.Font));
                 ASSERT_FALSE(box.isNull()) << "the chart names its field-capacity line";
                 int day = Simulation.FirstSimDay;
                 // Finds the first day whose right edge lies at least 3 pixels inside the name:
                 // for a box starting at 100, the first edge at 103 or beyond. A run stopped there
                 // has just begun to draw under the name.
                 while (DayRightEdge(day, chart.Width, d.Geometry().PlotLeft) < box.left() + 3)
                     ++day;
                 driver.Dispatch([&] {
                     // The + 1 counts the day itself, which has to be simulated to be drawn. For
                     // day FirstSimDay + 334 the step is 335, and the run then stands at
                     // FirstSimDay + 335, which is day + 1.
                     test::TypeInto(r.EditStep, std::to_string(day - Simulation.FirstSimDay + 1));
                     r.ContinueButton.Click();
                 });
                 ASSERT_EQ(r.Runner()->CurrentDayNr(), day + 1);
                 // Heights on the chart grow downwards, so a smaller PlotY is a wetter soil. On a
                 // drier soil the drawing would stay below the line, and the check of the name
                 // would pass without testing anything.
                 ASSERT_LT(d.Geometry().PlotY, d.Geometry().PlotFCLine)
                     << "the soil is wetter than field capacity";
                 driver.Dispatch([&] { d.PageControlOutput.SelectTab(d.TabSheetContinuum.PageIndex()); });
                 Save(r, "run-window-wet-december-" + tag + ".png");
                 // The chart's own picture is rendered, not the window, so the box found above
                 // applies to it without any shift.
                 const QImage picture = ui_qt::RenderPicture(chart.Picture);
                 picture.save(QString::fromStdString(folder.Path("OUTP/water-chart-" + tag + ".png")));
                 if (const char* dir = std::getenv("SELVANOR_PNG_DIR"))
                     picture.save(QString::fromStdString(std::string(dir) + "/water-chart-" + tag + ".png"));
                 const QColor background = ui_qt::ToQColor(ui::clBtnFace);
                 // QRect::right() is left + width - 1, so the loop includes it: a box at 100 that
                 // is 12 wide covers columns 100 to 111. One pixel of exactly the background
                 // colour clears a column, whereas a fill over the full height leaves none. EXPECT
                 // reports every covered column, not just the first.
                 for (int x = box.left(); x <= box.right(); ++x) {
                     bool clear = false;
                     for (int y = box.top(); y <= box.bottom() && !clear; ++y)
                         clear = picture.pixelColor(x, y) == background;
                     EXPECT_TRUE(clear) << "column " << x << " of \"" << name << "\" is painted over";
                 }
                 driver.Dispatch([&] {
                     r.ExitButton.Click();
                     r.RadioButtonNoSave.Click();
                     r.BitBtnExitNOS.Click();
                 });
                 When([] { return !RunMenu->Showing(); }, [&] { driver.Dispatch([] { MainMenu->Hide(); }); });
             });
        When([] { return MainMenu->Showing() && !RunMenu->Showing(); },
             [&] { driver.Dispatch([] { MainMenu->SimulationButton.Click(); }); });
        driver.Run(*MainMenu);
        EXPECT_FALSE(RunMenu->Showing());
    }
}

// The crop, the weeds and the soil are changed through the globals while the run window is open,
// and the displays have to follow. The order matters: captions before the run, legends while their
// page is looked at, and the soil last, once the earlier pictures are taken.
TEST_F(RunDisplaysOnScreen,
       TheLegendsOfCropAndWeedsTheTuberWordingAndTheStepOfTheThresholdLineInBothLanguages) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        Language = language;
        const std::string tag = language == 1 ? "fr" : "en";
        TRunMenu& r = *RunMenu;
        When([] { return RunMenu->Showing() && RunMenu->Runner(); },
             [&] {
                 TRunDisplays& d = r.Displays;
                 // The window loaded the example as it opened: weeds come in now, and the captions with them.
                 FieldManagement.WeedCoverClosure = 30;
                 Crop.CropKind = CropKindRootTuber;
                 driver.Dispatch([&] {
                     // Has to follow the two assignments above, so that the captions are made for
                     // the changed weeds and crop, and comes before the days are run.
                     r.SetRunCaptions();
                     test::TypeInto(r.EditStep, "210");
                     r.ContinueButton.Click();
                     d.LegendButtonCC.Click();
                     d.LegendButtonTr.Click();
                 });
                 EXPECT_TRUE(d.ShapeLegendCC3.Visible);
                 // The biomass at the start of tuber formation, past it.
                 driver.Dispatch([&] { d.PageControlOutput.SelectTab(d.TabSheetHI.PageIndex()); });
                 EXPECT_TRUE(d.PanelBMrelAF.Visible);
                 const std::string production = Save(r, "run-window-tuber-production-" + tag + ".png");
                 test::ExpectUsableLayout(r, production);
                 driver.Dispatch([&] { d.PageControlOutput.SelectTab(d.TabSheetContinuum.PageIndex()); });
                 const std::string legends = Save(r, "run-window-weed-legends-" + tag + ".png");
                 test::ExpectUsableLayout(r, legends);
                 // A second, sandier horizon from compartment 4 down.
                 SoilHorizons[1] = SoilHorizons[0];
                 // Field capacity falls by 12 and wilting point by 6, so the range between them
                 // narrows by 6: from 30 and 15, for example, to 18 and 9. Both limits therefore
                 // shift at the boundary. Horizon 1 is left alone, so a second pass computes the
                 // same values.
                 SoilHorizons[1].FC = SoilHorizons[0].FC - 12.0;
                 SoilHorizons[1].WP = SoilHorizons[0].WP - 6.0;
                 // Compartments are indexed from 0 and horizons numbered from 1: index 3 is
                 // compartment 4, and HorizonNr 2 means SoilHorizons[1].
                 for (int i = 3; i < NrCompartments; ++i)
                     SoilCompartments[i].HorizonNr = 2;
                 driver.Dispatch([&] {
                     d.CloseButtonCC.Click();
                     d.CloseButtonTr.Click();
                     d.PageControlOutput.SelectTab(d.TabSheetProfile.PageIndex());
                     // Picks count from 0, so this is the fourth entry of the list.
                     d.ComboBoxSWC.Pick(3);
                 });
                 EXPECT_TRUE(d.ShapeTAWStep[2]->Visible);
                 const std::string profile = Save(r, "run-window-horizon-step-" + tag + ".png");
                 test::ExpectUsableLayout(r, profile);
                 driver.Dispatch([&] {
                     r.ExitButton.Click();
                     r.RadioButtonNoSave.Click();
                     r.BitBtnExitNOS.Click();
                 });
                 When([] { return !RunMenu->Showing(); }, [&] { driver.Dispatch([] { MainMenu->Hide(); }); });
             });
        When([] { return MainMenu->Showing() && !RunMenu->Showing(); },
             [&] { driver.Dispatch([] { MainMenu->SimulationButton.Click(); }); });
        driver.Run(*MainMenu);
        EXPECT_FALSE(RunMenu->Showing());
    }
}

// The run is stopped twice, once while the crop still waits for rain and once after it has
// germinated, because the window shows a different notice in each case. The weather, the project
// and the dry soil are made anew for each language.
TEST_F(RunDisplaysOnScreen, TheEnvironmentPageAfterALateGerminationInBothLanguages) {
    // A crop sown into a dry soil, 12 days before the rain that lets it germinate; the simulation ends with
    // the crop, so that the move lengthens it.
    const int sowing = DateToDayNumber(1, 4, runenv::WeatherYear);
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        Language = language;
        const std::string tag = language == 1 ? "fr" : "en";
        runenv::WriteWeather(DataPath);
        std::vector<std::string> rain;
        const int first = DateToDayNumber(1, 1, runenv::WeatherYear);
        for (int i = 0; i < runenv::WeatherDays; ++i) {
            const int day = first + i;
            // With sowing at index 90, indexes 90 to 101 get no rain, index 102 gets 40 mm and all
            // other days keep their usual rain.
            const double mm =
                day == sowing + 12 ? 40.0 : (day >= sowing && day < sowing + 12 ? 0.0 : runenv::RainOfDay(i));
            rain.push_back(rt::FormatReal(mm, 9, 1));
        }
        // Written after WriteWeather, so that this series is the one left in Test.PLU.
        runenv::WriteSeries(DataPath + "Test.PLU", "Dry spell", rain);
        // The last day counts as part of the crop's life, hence the - 1: 125 days from sowing end
        // on sowing + 124. The length comes from the crop in memory at this point, before the new
        // project is loaded.
        const int last = sowing + Crop.DaysToMaturity - 1;
        runenv::WriteProject(DataPath + "Late.PRO", "Late germination",
                             {runenv::DefaultRun(DataPath, 1, sowing, last, sowing, last)});
        LoadProjectForRunning(DataPath + "Late.PRO");
        // Set after the load and before the window opens, together with the water contents below,
        // so that the run starts from the dry profile and not from a reset one.
        Simulation.ResetProfileAtStart = false;
        // Brings every compartment to the wilting point of its own horizon. WP is a percentage and
        // WaterContent a fraction, so 14 becomes 0.14.
        for (int i = 0; i < NrCompartments; ++i)
            SoilCompartments[i].WaterContent = SoilHorizons[SoilCompartments[i].HorizonNr - 1].WP / 100.0;
        TRunMenu& r = *RunMenu;
        When([] { return RunMenu->Showing() && RunMenu->Runner(); },
             [&] {
                 TRunDisplays& d = r.Displays;
                 // While the crop waits: the delay beside both plots of the days.
                 driver.Dispatch([&] {
                     d.PageControlOutput.SelectTab(d.TabSheetDepletion.PageIndex());
                     // The rain falls on sowing + 12: a step of 5 stops well before it, and the
                     // step of 15 further down carries the run past it.
                     test::TypeInto(r.EditStep, "5");
                     r.ContinueButton.Click();
                 });
                 EXPECT_NE(d.LabelDelayedDays1.Caption(), "");
                 const std::string waiting = Save(r, "run-window-germination-delayed-" + tag + ".png");
                 test::ExpectUsableLayout(r, waiting);
                 driver.Dispatch([&] {
                     d.PageControlOutput.SelectTab(d.TabSheetEnv.PageIndex());
                     test::TypeInto(r.EditStep, "15");
                     r.ContinueButton.Click();
                 });
                 // Guards the check below: the marks of a shifted period mean something only if
                 // the first crop day really moved.
                 EXPECT_GT(Crop.FirstCropDay, sowing) << "germination was not late";
                 EXPECT_TRUE(d.RedShape1.Visible && d.RedShape2.Visible && d.LabelAdjPeriod.Visible);
                 const std::string page = Save(r, "run-window-late-germination-" + tag + ".png");
                 test::ExpectUsableLayout(r, page);
                 driver.Dispatch([&] {
                     r.ExitButton.Click();
                     r.RadioButtonNoSave.Click();
                     r.BitBtnExitNOS.Click();
                 });
                 When([] { return !RunMenu->Showing(); }, [&] { driver.Dispatch([] { MainMenu->Hide(); }); });
             });
        When([] { return MainMenu->Showing() && !RunMenu->Showing(); },
             [&] { driver.Dispatch([] { MainMenu->SimulationButton.Click(); }); });
        driver.Run(*MainMenu);
        EXPECT_FALSE(RunMenu->Showing());
    }
}

// The parameter page's tab names the parameter chosen: for each of the fifty, in both languages, the eight
// tabs of a three-run project stay in one row at their full width (one picture of the row per language).
TEST_F(RunDisplaysOnScreen, TheParameterTabNamesEachParameterAndTheTabsKeepTheirRowInBothLanguages) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        Language = language;
        TRunMenu& r = *RunMenu;
        When([] { return RunMenu->Showing() && RunMenu->Runner(); },
             [&] {
                 TRunDisplays& d = r.Displays;
                 driver.Dispatch([&] { d.PageControlOutput.SelectTab(d.TabSheetDepletion.PageIndex()); });
                 // Ties each group's radio button to the list that holds its parameters.
                 struct Group {
                     ui::RadioButton* radio;
                     ui::ComboBox* list;
                 };
                 std::vector<QImage> rows;
                 int chosen = 0;
                 for (const Group& g :
                      {Group{&d.RadioWater, &d.ComboPlotWaBal}, Group{&d.RadioCrop, &d.ComboPlotCrop},
                       Group{&d.RadioSalt, &d.ComboPlotSalt}, Group{&d.RadioStresses, &d.ComboPlotStress}}) {
                     for (int item = 0; item < static_cast<int>(g.list->Items.size()); ++item) {
                         // One full choice as a user makes it: open the panel, choose the group,
                         // pick the parameter, close the panel. The button toggles, so an even
                         // number of clicks leaves the panel closed for the next turn, which is
                         // checked below.
                         driver.Dispatch([&] {
                             d.ParamButton.Click();
                             g.radio->Click();
                             g.list->Pick(item);
                             d.ParamButton.Click();
                         });
                         // The checks below read the real Qt tab bar, not the form's own controls,
                         // so the widgets are brought up to date first.
                         driver.Synchronise();
                         ++chosen;
                         const std::string caption = d.TabSheetDepletion.Caption();
                         SCOPED_TRACE(caption);
                         EXPECT_FALSE(d.PanelParam.Visible);
                         QTabBar* bar = driver.WindowOf(r)->findChild<QTabBar*>();
                         ASSERT_NE(bar, nullptr);
                         ASSERT_EQ(bar->count(), 8);
                         EXPECT_EQ(bar->tabText(1).toStdString(), caption);
                         // The tab must be wider than its text, not just equal to it: a text of 60
                         // pixels needs a tab of at least 61.
                         for (int t = 0; t < bar->count(); ++t)
                             EXPECT_GT(bar->tabRect(t).width(),
                                       bar->fontMetrics().horizontalAdvance(bar->tabText(t)))
                                 << "tab " << t << " squeezed";
                         // Both sides are the index of a last column: a bar 800 wide ends at
                         // column 799, and the last tab may reach that column but not go beyond
                         // it.
                         EXPECT_LE(bar->tabRect(bar->count() - 1).right(), bar->width() - 1)
                             << "the row overflows";
                         rows.push_back(bar->grab().toImage());
                     }
                 }
                 // Catches a list that came up short or empty, for which the loop above would have
                 // passed without checking its parameters.
                 EXPECT_EQ(chosen, 50);
                 if (const char* dir = std::getenv("SELVANOR_PNG_DIR")) {
                     // The rows are stacked in the order of choice, each at its index times the
                     // height of the first: with rows 30 high, row 2 starts at 60 and fifty rows
                     // make 1500.
                     QImage all(rows.front().width(), rows.front().height() * static_cast<int>(rows.size()),
                                QImage::Format_ARGB32);
                     all.fill(Qt::white);
                     QPainter painter(&all);
                     for (size_t i = 0; i < rows.size(); ++i)
                         painter.drawImage(0, static_cast<int>(i) * rows.front().height(), rows[i]);
                     // The painter is ended before the image it draws on is saved.
                     painter.end();
                     all.save(QString::fromStdString(std::string(dir) + "/run-window-parameter-tabs-" +
                                                     (language == 1 ? "fr" : "en") + ".png"));
                 }
                 driver.Dispatch([&] {
                     r.ExitButton.Click();
                     r.RadioButtonNoSave.Click();
                     r.BitBtnExitNOS.Click();
                 });
                 When([] { return !RunMenu->Showing(); }, [&] { driver.Dispatch([] { MainMenu->Hide(); }); });
             });
        When([] { return MainMenu->Showing() && !RunMenu->Showing(); },
             [&] { driver.Dispatch([] { MainMenu->SimulationButton.Click(); }); });
        driver.Run(*MainMenu);
        EXPECT_FALSE(RunMenu->Showing());
    }
}

} // namespace
