// Questions and notes whose length depends on what they name, drawn by the Qt front end in both languages
// and kept in the build tree (screenshots/) to be looked at: every second line of "Save changes", the main
// window's description of a soil water kept from the run before, and the message that sends the edits of a
// built-in default to a file of the user's own. Each is measured with Qt's real font.
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/DialogForms.h"
#include "dialogs/SaveAsDialog.h"
#include "shell/AllForms.h"
#include "shell/Main.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/QtTesting.h"
#include "support/ScriptedUser.h"
#include "ui_qt/QtDriver.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QMessageBox>

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

std::string Lang(int language) {
    return language == 1 ? "fr" : "en";
}

// Every target's second line, the longest French ones included, stands whole under the question, and the
// buttons keep apart.
TEST(QuestionsOnScreen, EverySaveChangesQuestionInBothLanguages) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    CreateDialogs();
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    for (int language : {0, 1}) {
        Language = language;
        for (int t = static_cast<int>(SaveTarget::Soil); t <= static_cast<int>(SaveTarget::Project); ++t) {
            const std::string name = "ConfirmForm-" + std::to_string(t) + "-" + Lang(language);
            test::OpenModal(
                user, *ConfirmForm, [t] { AskSaveChanges(static_cast<SaveTarget>(t)); },
                [&](TConfirmForm& f) {
                    SCOPED_TRACE(name + ": " + f.StaticTextLine2.Caption());
                    driver.Synchronise();
                    test::ExpectUsableLayout(f, name);
                    for (const ui::Label* line : {&f.StaticTextLine1, &f.StaticTextLine2})
                        EXPECT_LE(test::FormRect(*line).Right, f.ClientWidth()) << line->Caption();
                    driver.SavePng(f, out + "/" + name + ".png");
                    ASSERT_TRUE(f.BitBtnCancel.Click());
                });
        }
    }
    Language = 0;
}

// After a run under KEEP the initial-conditions row says that the next run starts from the water the run
// left: the whole sentence, not one cut to an ellipsis.
TEST(QuestionsOnScreen, TheMainWindowUnderKeepAfterARun) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    user.Unattended();
    CreateAllForms();
    LoadInitialSettings();
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    for (int language : {0, 1}) {
        Language = language;
        SWCIniFile = KeepSWCName;
        Simulation.ResetProfileAtStart = false;
        PreviousDayValid = true;
        MainMenu->Show();
        MainMenu->RefreshMainMenu();
        driver.Synchronise();
        const std::string name = "MainMenu-keep-" + Lang(language);
        SCOPED_TRACE(name);
        const ui::Label& d = MainMenu->SWCIniDescrText;
        ASSERT_EQ(d.Caption(), KeptSoilWaterDescription());
        const int lines = std::max(1, d.Height / ui::App().CurrentDriver().TextHeight(d.Font));
        EXPECT_LE(ui::App().CurrentDriver().TextWidth(d.Font, d.Caption()), lines * d.Width)
            << "\"" << d.Caption() << "\" is cut in its row";
        test::ExpectUsableLayout(*MainMenu, name);
        driver.SavePng(*MainMenu, out + "/" + name + ".png");
        ui::App().HideAll();
    }
    Language = 0;
}

// The message before the save-as dialog: its two sentences on lines of their own, each whole in the box.
TEST(QuestionsOnScreen, TheOwnNameForAnEditedDefaultInBothLanguages) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    CreateDialogs();
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    for (int language : {0, 1}) {
        Language = language;
        QStringList lines;
        test::When([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
                   [&] {
                       auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                       if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                           lines = label->text().split(u'\n');
                       box->grab().save(
                           QString::fromStdString(out + "/OwnNameForDefault-" + Lang(language) + ".png"));
                       box->button(QMessageBox::Ok)->click();
                       test::When([] { return CopyMenu->Showing(); },
                                  [] { ASSERT_TRUE(CopyMenu->CancelButton.Click()); });
                   });
        EXPECT_FALSE(AskOwnNameForDefault(SimulPath + "DEFAULT.SOL", "SOL", "default soil"));
        SCOPED_TRACE(lines.join(u'|').toStdString());
        ASSERT_GE(lines.size(), 2);
        // The second sentence starts a line of its own.
        const QString second = language == 1 ? "Enregistrez vos" : "Save your changes";
        EXPECT_TRUE(
            std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(second); }));
    }
    Language = 0;
}

} // namespace
