// Windows larger than the screen: on a small screen the main window and the run window keep to the screen
// and scroll their contents, so that every control can still be reached; on a laptop's screen they show
// whole; on a large screen nothing changes. Pictures of the windows as shown are kept in SELVANOR_PNG_DIR
// when it is set.
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "project_files/ProjectLoading.h"
#include "run/EngineForms.h"
#include "run/RunWindow.h"
#include "shell/Main.h"
#include "shell/OpenUnit.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "ui_qt/QtDriver.h"

#include <QApplication>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>

namespace {

class SmallScreen : public testing::Test {
protected:
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    // 1366x768 less a panel of the desktop along the bottom.
    const QRect laptop{0, 0, 1366, 728};
    // A screen as wide, less tall: 1366x600 less the same panel.
    const QRect small{0, 0, 1366, 560};

    void SetUp() override {
        CreateMainForms();
        CreateEngineForms();
        LoadInitialSettings();
        folder.CopyResource("DATA");
    }
    // The example project, as the run window runs it (the main window then offers no environment panel).
    void LoadExample() { ASSERT_EQ(LoadProject(DataPath + "Wageningen.PRM"), ProjectLoadResult::Loaded); }
    void TearDown() override {
        ui::App().HideAll();
        driver.SetScreenArea(std::nullopt);
    }

    QScrollArea* Scroller(ui::Form& form) {
        // The windows as after the last action, laid out as after their first events.
        driver.Synchronise();
        QApplication::processEvents();
        QWidget* client = driver.WidgetOf(form);
        return qobject_cast<QScrollArea*>(client->parentWidget()->parentWidget());
    }
    void SaveWindow(ui::Form& form, const std::string& name) {
        driver.Synchronise();
        if (const char* dir = std::getenv("SELVANOR_PNG_DIR"))
            driver.WindowOf(form)->grab().save(QString::fromStdString(std::string(dir) + "/" + name));
    }
    // Every control that shows can be scrolled into the window: wholly when it is smaller than the
    // window's view, else its top left corner.
    void ExpectEveryShownControlReachable(ui::Form& form) {
        QScrollArea* scroll = Scroller(form);
        ASSERT_NE(scroll, nullptr);
        QWidget* view = scroll->viewport();
        int checked = 0;
        std::function<void(ui::Control&)> walk = [&](ui::Control& parent) {
            for (ui::Control* c : parent.Controls()) {
                QWidget* w = driver.WidgetOf(*c);
                if (!w || !w->isVisible() || w->width() == 0 || w->height() == 0) continue;
                scroll->ensureWidgetVisible(w, 0, 0);
                const QRect placed(w->mapTo(view, QPoint(0, 0)), w->size());
                const bool fits = w->width() <= view->width() && w->height() <= view->height();
                if (fits)
                    EXPECT_TRUE(view->rect().contains(placed)) << form.Name << ": " << c->Name;
                else
                    EXPECT_TRUE(view->rect().contains(placed.topLeft())) << form.Name << ": " << c->Name;
                ++checked;
                walk(*c);
            }
        };
        walk(form);
        EXPECT_GT(checked, 20) << form.Name;
    }
    void ExpectWithinScreen(ui::Form& form, const QRect& area) {
        QWidget* window = driver.WindowOf(form);
        const QSize frame = driver.FrameAllowance(*window);
        EXPECT_LE(window->width() + frame.width(), area.width()) << form.Name;
        EXPECT_LE(window->height() + frame.height(), area.height()) << form.Name;
        EXPECT_TRUE(area.contains(QRect(window->pos(), window->size() + frame))) << form.Name;
    }
};

TEST_F(SmallScreen, TheMainAndRunWindowsScrollOnASmallScreenInBothLanguages) {
    driver.SetScreenArea(small);
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        Language = language;
        const std::string tag = language == 1 ? "fr" : "en";
        LoadInitialSettings();
        TMainMenu& m = *MainMenu;
        m.Show();
        m.SetMainCaptions();
        ASSERT_GT(m.Height, small.height()) << "the test needs a window taller than the screen";
        ExpectWithinScreen(m, small);
        EXPECT_TRUE(Scroller(m)->verticalScrollBar()->isVisible());
        EXPECT_FALSE(Scroller(m)->horizontalScrollBar()->isVisible()) << "the window is wide enough";
        ExpectEveryShownControlReachable(m);
        // Each side panel with its Close button.
        EXPECT_TRUE(driver.WidgetOf(m.ExitButton)->isVisible());
        ASSERT_TRUE(m.SoilButton.Click());
        ASSERT_TRUE(m.BackPanel.Visible);
        ExpectEveryShownControlReachable(m);
        EXPECT_TRUE(driver.WidgetOf(m.CloseDBButton)->isVisible());
        SaveWindow(m, "MainMenu-small-" + tag + ".png");
        ASSERT_TRUE(m.ProjectButton.Click());
        ASSERT_TRUE(m.BackPanelSimul.Visible);
        ExpectEveryShownControlReachable(m);
        {
            // Without a project the characteristics button is disabled, and still says what it is for.
            ASSERT_FALSE(m.CharacteristicsButtonBis.Enabled);
            const ui::TRect r = test::FormRect(m.CharacteristicsButtonBis);
            const QImage button = driver.Render(m).copy(QRect(r.Left, r.Top, r.Width(), r.Height()));
            std::set<QRgb> colours;
            for (int y = 0; y < button.height(); ++y)
                for (int x = 0; x < button.width(); ++x)
                    colours.insert(button.pixel(x, y));
            EXPECT_GT(colours.size(), 8u) << "the disabled button shows no caption";
        }
        SaveWindow(m, "MainMenu-project-small-" + tag + ".png");
        EXPECT_TRUE(driver.WidgetOf(m.CloseSimulButton)->isVisible());
        m.Hide();

        LoadExample();
        TRunMenu& r = *RunMenu;
        r.Show();
        r.SetRunCaptions();
        ExpectWithinScreen(r, small);
        ExpectEveryShownControlReachable(r);
        EXPECT_TRUE(driver.WidgetOf(r.ImageOff)->isVisible()) << "an input file at the bottom";
        SaveWindow(r, "RunMenu-small-" + tag + ".png");
        r.Hide();
    }
}

// A laptop's screen of 1366x768, under a title bar and above a desktop panel, shows both windows whole:
// no scroll bar, with either side panel of the main window open.
TEST_F(SmallScreen, OnALaptopScreenTheMainAndRunWindowsShowWholeInBothLanguages) {
    driver.SetScreenArea(laptop);
    const auto expectWhole = [&](ui::Form& form, const std::string& where) {
        QWidget* window = driver.WindowOf(form);
        ExpectWithinScreen(form, laptop);
        EXPECT_EQ(window->size(), QSize(form.Width, form.Height)) << where;
        EXPECT_FALSE(Scroller(form)->verticalScrollBar()->isVisible()) << where;
        EXPECT_FALSE(Scroller(form)->horizontalScrollBar()->isVisible()) << where;
    };
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        Language = language;
        LoadInitialSettings();
        TMainMenu& m = *MainMenu;
        m.Show();
        m.SetMainCaptions();
        expectWhole(m, "main window");
        ASSERT_TRUE(m.PhreatButton.Click());
        expectWhole(m, "groundwater side panel");
        EXPECT_TRUE(driver.WidgetOf(m.PathButton)->isVisible());
        ASSERT_TRUE(m.ObservationsButton.Click());
        expectWhole(m, "field data side panel");
        EXPECT_TRUE(driver.WidgetOf(m.PathButtonBis)->isVisible());
        m.Hide();

        LoadExample();
        TRunMenu& r = *RunMenu;
        r.Show();
        r.SetRunCaptions();
        expectWhole(r, "run window");
        EXPECT_TRUE(driver.WidgetOf(r.GroupBoxInputs)->isVisible());
        r.Hide();
    }
}

TEST_F(SmallScreen, AWindowThatFitsTheScreenShowsItsWholeFormWithoutScrollBars) {
    driver.SetScreenArea(QRect(0, 0, 1920, 1040));
    LoadExample();
    for (ui::Form* form : std::initializer_list<ui::Form*>{MainMenu, RunMenu}) {
        form->Show();
        QWidget* window = driver.WindowOf(*form);
        EXPECT_EQ(window->size(), QSize(form->Width, form->Height)) << form->Name;
        EXPECT_FALSE(Scroller(*form)->verticalScrollBar()->isVisible()) << form->Name;
        EXPECT_FALSE(Scroller(*form)->horizontalScrollBar()->isVisible()) << form->Name;
        EXPECT_EQ(window->grab().toImage().convertToFormat(QImage::Format_RGB32),
                  driver.Render(*form).convertToFormat(QImage::Format_RGB32))
            << form->Name << ": the window shows the form as it is, nothing more";
        SaveWindow(*form, form->Name + "-full-en.png");
        form->Hide();
    }
}

// A window whose form grows while it shows (a panel opened) moves up as far as its frame needs, and once
// it is taller than the screen keeps its title bar on the screen and scrolls; shown again after a person
// moved it partly off the screen, it comes back within it.
TEST_F(SmallScreen, AWindowStaysWithinTheScreenAsItGrowsAndWhenShownAgain) {
    driver.SetScreenArea(laptop);
    ui::Form form("Growing");
    form.SetCaption("Growing");
    form.Position = ui::poDesigned;
    form.SetBounds(100, 400, 500, 280);
    form.Show();
    driver.Synchronise();
    ExpectWithinScreen(form, laptop);
    QWidget* window = driver.WindowOf(form);
    const int designedTop = window->pos().y();
    form.Height = 560;
    driver.Synchronise();
    ExpectWithinScreen(form, laptop);
    EXPECT_LT(window->pos().y(), designedTop) << "moved up to keep its bottom on the screen";
    form.Height = 900;
    driver.Synchronise();
    ExpectWithinScreen(form, laptop);
    EXPECT_EQ(window->pos(), QPoint(100, 0));
    EXPECT_TRUE(Scroller(form)->verticalScrollBar()->isVisible());
    form.Hide();
    driver.Synchronise();

    form.Height = 280;
    window->move(40, -30); // the title bar above the screen
    form.Show();
    driver.Synchronise();
    ExpectWithinScreen(form, laptop);
    form.Hide();
}

// The start window is its picture: a window stretched beyond it (maximised on a laptop screen) showed the
// bare form beside and under the picture. A window of fixed size is one the window manager does not
// maximise.
TEST_F(SmallScreen, TheStartWindowShowsItsPictureAndNothingElse) {
    driver.SetScreenArea(laptop);
    if (!OpenMenu) OpenMenu = new TOpenMenu;
    OpenMenu->Show();
    driver.Synchronise();
    QWidget* window = driver.WindowOf(*OpenMenu);
    EXPECT_EQ(window->size(), QSize(OpenMenu->Width, OpenMenu->Height));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the window cannot be stretched";
    ExpectWithinScreen(*OpenMenu, laptop);
    SaveWindow(*OpenMenu, "OpenMenu-laptop.png");
    OpenMenu->Hide();
}

} // namespace
