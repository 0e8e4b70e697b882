// The soil profile editor drawn by the Qt front end with its two plots open, in both languages, kept in
// the build tree (screenshots/) to be looked at; the layout is checked with Qt's text metrics.
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "soil/windows/SoilForms.h"
#include "soil/windows/SoilUnit.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "ui_qt/QtDriver.h"

#include <QImage>

#include <filesystem>

namespace {

TEST(SoilEditorOnScreen, BothPlotsOfTheHorizonsPageInBothLanguages) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    CreateSoilForms();
    LoadInitialSettings();
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    for (int language : {0, 1}) {
        Language = language;
        TSoilNewMenu& e = *SoilNewMenu;
        e.Show();
        ASSERT_TRUE(e.PageControlSoilProfile.SelectTab(1));
        for (int inner : {0, 2}) {
            ASSERT_TRUE(e.PageControlCharac.SelectTab(inner));
            ASSERT_TRUE(e.PlotSelection.Click());
            const std::string name = std::string("SoilNewMenu-") + (inner == 0 ? "water" : "penetrability") +
                                     (language ? "-fr" : "-en");
            SCOPED_TRACE(name);
            test::ExpectUsableLayout(e, name);
            const std::string path = out + "/" + name + ".png";
            driver.SavePng(e, path);
            EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
        }
        ui::App().HideAll();
    }
}

} // namespace
