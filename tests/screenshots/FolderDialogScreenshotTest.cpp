// The folder dialog drawn by the Qt front end as the project update window opens it for a run's file:
// with Cancel beside OK, in both languages.
#include "core/Global.h"
#include "dialogs/DialogForms.h"
#include "dialogs/SetPath.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "ui_qt/QtDriver.h"

#include <QImage>

#include <filesystem>

namespace {

TEST(FolderDialogOnScreen, ARunsFolderWithCancelInBothLanguages) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    CreateDialogs();
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    std::string runFolder = DataPath;
    for (int language : {0, 1}) {
        Language = language;
        const std::string name = std::string("PathMenu-run-") + (language == 1 ? "fr" : "en");
        SCOPED_TRACE(name);
        user.OnModal("PathMenu", [&](ui::Form& f) {
            auto& p = static_cast<TPathMenu&>(f);
            EXPECT_TRUE(p.CancelButton.Visible);
            test::ExpectUsableLayout(p, name);
            driver.SavePng(p, out + "/" + name + ".png");
            EXPECT_FALSE(QImage(QString::fromStdString(out + "/" + name + ".png")).isNull());
            p.CloseByUser();
        });
        EXPECT_FALSE(OpenPathMenu(runFolder));
    }
    EXPECT_EQ(runFolder, DataPath) << "closed without OK";
    Language = 0;
}

} // namespace
