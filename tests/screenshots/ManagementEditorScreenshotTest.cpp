// The field management editor on the example crop drawn by the Qt front end, every page in both
// languages, kept in the build tree (screenshots/) to be looked at; the layout is checked with Qt's text
// metrics.
#include "core/CropFile.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "management/windows/CreateMan.h"
#include "management/windows/ManagementForms.h"
#include "management/windows/ManagementUnit.h"
#include "shell/ShellForms.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "ui_qt/QtDriver.h"

#include <QImage>

#include <filesystem>

namespace {

// Walks the tabs of ManagementMenu by index, then takes CreateManagementMenu as one picture, once
// per language; each window is measured for layout before its picture is saved.
TEST(ManagementEditorOnScreen, EveryPageWithTheExampleCropInBothLanguages) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    CreateShellDialogs();
    CreateManagementForms();
    LoadInitialSettings();
    // The project read next lies under DataPath, so the example data has to be in the test folder
    // first.
    folder.CopyResource("DATA");
    LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    // Set after the run is loaded, so that loading cannot replace these values before the pages
    // are drawn.
    FieldManagement.FertilityStress = 30;
    FieldManagement.MulchCoverSeason = 50;
    FieldManagement.WeedCoverClosure = 15;
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    for (int language : {0, 1}) {
        Language = language;
        TManagementMenu& m = *ManagementMenu;
        m.Show();
        for (int i = 0; i < m.ManagementPages.PageCount(); ++i) {
            ASSERT_TRUE(m.ManagementPages.SelectTab(i));
            // Built from the control's name, not its translated caption, so a page's two pictures
            // differ only in the suffix: 0 gives "-en", 1 gives "-fr".
            const std::string name =
                "ManagementMenu-" + m.ManagementPages.Pages(i).Name + (language ? "-fr" : "-en");
            SCOPED_TRACE(name);
            test::ExpectUsableLayout(m, name);
            const std::string path = out + "/" + name + ".png";
            driver.SavePng(m, path);
            // Reads the picture back from disk: a missing or undecodable file gives a null image.
            EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
        }
        m.Hide();
        TCreateManagementMenu& c = *CreateManagementMenu;
        c.Show();
        const std::string name = std::string("CreateManagementMenu") + (language ? "-fr" : "-en");
        test::ExpectUsableLayout(c, name);
        driver.SavePng(c, out + "/" + name + ".png");
        c.Hide();
    }
    // Language is global and outlives this test, so it goes back to 0 for whatever runs next in
    // the process.
    Language = 0;
}

} // namespace
