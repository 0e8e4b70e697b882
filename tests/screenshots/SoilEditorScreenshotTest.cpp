// The soil profile editor drawn by the Qt front end with its two plots open, in both languages, kept in
// the build tree (screenshots/) to be looked at; the layout is checked with Qt's text metrics.
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "soil/SoilTextures.h"
#include "soil/windows/NewSoilTexturePicker.h"
#include "soil/windows/SoilForms.h"
#include "soil/windows/SoilUnit.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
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
            // The scale's captions stand clear of the drawing beside them, not against its edge.
            if (inner == 0)
                for (const ui::Label* l : {&e.LabelZeroMeter, &e.LabelSoilDepth1, &e.LabelSoilDepth2})
                    EXPECT_LE(test::FormRect(*l).Right + 4, test::FormRect(e.ShapeWP[0]).Left)
                        << l->Name << " \"" << l->Caption() << "\" touches the drawing";
            const std::string path = out + "/" + name + ".png";
            driver.SavePng(e, path);
            const QImage picture(QString::fromStdString(path));
            EXPECT_FALSE(picture.isNull());
            // The button that picks a horizon's class says it is one: an empty square does not.
            const ui::TRect r = test::FormRect(e.Lib[0]);
            const QImage button = picture.copy(QRect(r.Left + 3, r.Top + 3, r.Width() - 6, r.Height() - 6));
            int dark = 0;
            for (int y = 0; y < button.height(); ++y)
                for (int x = 0; x < button.width(); ++x)
                    dark += qGray(button.pixel(x, y)) < 128 ? 1 : 0;
            EXPECT_GT(dark, 2) << "nothing shows on the horizon's class button: " << dark;
        }
        ui::App().HideAll();
    }
}

// The textural class picker of the new-soil dialog with the program's own classes: its list, and its title
// beside the title bar's icon and buttons (some 120 px), whole in both languages.
TEST(SoilEditorOnScreen, TheTexturePickerInBothLanguages) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    CreateSoilForms();
    LoadInitialSettings();
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    for (int language : {0, 1}) {
        Language = language;
        LoadSoilTextures(); // the table names the classes in the language of the program
        const std::string name = std::string("SoilTypeMenu") + (language ? "-fr" : "-en");
        test::OpenModal(
            user, *SoilTypeMenu, [] { SoilTypeMenu->ShowModal(); },
            [&](TSoilTypeMenu& p) {
                SCOPED_TRACE(name);
                ASSERT_TRUE(p.HasClasses());
                test::ExpectUsableLayout(p, name);
                const int title = ui::App().CurrentDriver().TextWidth(p.Font, p.Caption()) + 120;
                EXPECT_LE(title, p.Width) << "the title \"" << p.Caption() << "\" is cut";
                driver.SavePng(p, out + "/" + name + ".png");
                p.LayerString.PressKey(ui::VK_RETURN);
            });
        EXPECT_FALSE(SoilTypeMenu->Showing());
    }
    Language = 0;
}

} // namespace
