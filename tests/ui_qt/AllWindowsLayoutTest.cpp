// Every window of the program as the Qt front end draws it, in English and in French, measured with the
// real font: no text cut by its control and no two controls on top of each other. A window added to
// CreateAllForms() is checked without a change here. Each window is saved as a picture, into
// $SELVANOR_PNG_DIR when set, else into screens/all/ beside the test, to be looked at.
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "shell/AllForms.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "ui_qt/QtDriver.h"

#include <QDir>
#include <QImage>

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Windows shown one after the other without a person: a message a window shows while it opens is kept
// (and answered with its most cautious button), and a window that another one opens modally closes at
// once.
class UnattendedDriver : public ui_qt::QtDriver {
public:
    std::vector<std::string> Messages;
    int ShowMessageBox(const ui::MessageBoxRequest& box) override {
        Messages.push_back(box.Text);
        if (box.Buttons & ui::mbCancel) return ui::mrCancel;
        if (box.Buttons & ui::mbNo) return ui::mrNo;
        return ui::mrOk;
    }
    void RunModal(ui::Form&) override {}
};

TEST(AllWindows, EveryWindowFitsItsTextsInBothLanguages) {
    test::ProgramFolder folder;
    UnattendedDriver driver;
    CreateAllForms();
    LoadInitialSettings();
    const char* env = std::getenv("SELVANOR_PNG_DIR");
    const std::string dir = env ? std::string(env) : std::string("screens/all");
    QDir().mkpath(QString::fromStdString(dir));
    const std::vector<ui::Form*> forms = ui::App().Forms();
    ASSERT_GT(forms.size(), 40u);
    for (int language : {0, 1}) {
        Language = language;
        const std::string lang = language == 1 ? "fr" : "en";
        for (ui::Form* form : forms) {
            Language = language; // the start window sets it from its own list
            form->Show();
            if (!form->Showing()) continue; // it closed itself while opening
            driver.Synchronise();
            test::ExpectUsableLayout(*form, form->Name + " (" + lang + ")");
            const std::string path = dir + "/" + form->Name + "-" + lang + ".png";
            driver.SavePng(*form, path);
            EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull()) << path;
            ui::App().HideAll();
            driver.Synchronise();
        }
    }
}

} // namespace
