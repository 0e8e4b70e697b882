// The groundwater editor on the example's shallow groundwater drawn by the Qt front end, every page in both
// languages, kept in the build tree (screenshots/) to be looked at; the layout is checked with Qt's text
// metrics.
#include "core/Global.h"
#include "core/Groundwater.h"
#include "core/InitialSettings.h"
#include "core/ProgramSettings.h"
#include "dialogs/ValidatedInput.h"
#include "groundwater/windows/GroundWaterUnit.h"
#include "groundwater/windows/GroundwaterForms.h"
#include "shell/ShellForms.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "ui_qt/QtDriver.h"

#include <QImage>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Every page of `pages` (and of the page controls on them) shot under `prefix`.
void ShootPages(ui_qt::QtDriver& driver, ui::Form& form, ui::PageControl& pages, const std::string& prefix) {
    for (int i = 0; i < pages.PageCount(); ++i) {
        if (!pages.SelectTab(i)) continue; // a page the window hides
        const std::string name = prefix + "-" + std::to_string(i);
        SCOPED_TRACE(name);
        test::ExpectUsableLayout(form, name);
        const std::string path = std::string(SELVANOR_SCREENSHOT_DIR) + "/" + name + ".png";
        driver.SavePng(form, path);
        EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull()) << path;
    }
}

TEST(GroundwaterEditorOnScreen, ShallowGroundwaterInBothLanguages) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    // A message the editor shows on closing is answered with its most cautious button.
    test::ScriptedUser user(driver);
    user.Unattended();
    folder.CopyResource("DATA");
    SetProgramFolders(folder.Root());
    CreateShellDialogs();
    CreateGroundwaterForms();
    LoadInitialSettings();
    std::filesystem::create_directories(SELVANOR_SCREENSHOT_DIR);
    ProgramSettings.GroundwaterConstant = false;
    GroundWaterFile = "Shallow.GWT";
    GroundWaterFileFull = DataPath + GroundWaterFile;
    GetGwtForDay(GroundWaterFileFull, Simulation.FirstSimDay, GroundWaterDepth, GroundWaterEC);

    for (int language : {0, 1}) {
        Language = language;
        test::OpenModal(
            user, *GroundWaterMenu, [] { OpenGroundWaterMenu(GroundWaterOpening::Edit); },
            [&](TGroundWaterMenu& g) {
                ShootPages(driver, g, g.PageControlWT,
                           std::string("GroundWaterMenu-") + (language == 1 ? "fr" : "en"));
                g.Close();
            });
        EXPECT_FALSE(GroundWaterMenu->Showing());
    }
    Language = 0;
}

} // namespace
