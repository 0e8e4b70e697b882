// The folder dialog drawn by the Qt front end as the project update window opens it for a run's file:
// with Cancel beside OK, in both languages.
#include "core/Global.h"
#include "dialogs/DialogForms.h"
#include "dialogs/SetPath.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "ui_qt/QtDriver.h"

#include <QImage>

#include <filesystem>

namespace {

TEST(FolderDialogOnScreen, ARunsFolderWithCancelInBothLanguages) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    CreateDialogs();
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    std::string runFolder = DataPath;
    TPathMenu& p = *PathMenu;
    for (int language : {0, 1}) {
        Language = language;
        p.Folder = &runFolder;
        p.Show();
        EXPECT_TRUE(p.CancelButton.Visible);
        const std::string name = std::string("PathMenu-run-") + (language == 1 ? "fr" : "en");
        SCOPED_TRACE(name);
        test::ExpectUsableLayout(p, name);
        driver.SavePng(p, out + "/" + name + ".png");
        EXPECT_FALSE(QImage(QString::fromStdString(out + "/" + name + ".png")).isNull());
        p.Close();
        p.Folder = nullptr;
    }
    EXPECT_EQ(runFolder, DataPath) << "closed without OK";
    Language = 0;
}

} // namespace
