// Every window of the program as the Qt front end draws it, in English and in French, measured with the
// real font: no text cut by its control and no two controls on top of each other. Each window is opened as
// the program opens it, in a fresh program, and the project's windows again with the example project
// loaded. A window added to CreateAllForms() is checked without a change here. Each window is saved
// as a picture, into $SELVANOR_PNG_DIR when set, else into screens/all/ beside the test, to be looked at.
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/ProgramSettings.h"
#include "core/Project.h"
#include "project/windows/ProjectCharact.h"
#include "shell/AllForms.h"
#include "support/AsOpened.h"
#include "support/ExampleProject.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "ui_qt/QtDriver.h"

#include <QDir>
#include <QImage>

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

void CollectPageControls(ui::Control& parent, std::vector<ui::PageControl*>& found) {
    for (ui::Control* c : parent.Controls()) {
        if (!c->Visible) continue;
        if (c->Type() == ui::ControlType::PageControl) found.push_back(static_cast<ui::PageControl*>(c));
        CollectPageControls(*c, found);
    }
}

// A panel laid over the pages hides them: what shows where it lies is the same whether the pages under it
// are there or not.
void ExpectHidesThePages(ui_qt::QtDriver& driver, ui::Form& form, ui::Control& overlay, ui::Control& pages,
                         const std::string& where) {
    driver.Synchronise();
    const ui::TRect r = test::FormRect(overlay);
    const QRect area(r.Left, r.Top, r.Width(), r.Height());
    const QImage over = driver.Render(form).copy(area);
    pages.Visible = false;
    driver.Synchronise();
    const QImage alone = driver.Render(form).copy(area);
    pages.Visible = true;
    driver.Synchronise();
    EXPECT_TRUE(over == alone) << where << ": the pages show through " << test::PathOf(overlay);
}

// What the person sees of one window as it shows, in language `lang`: its layout, each view laid over its
// pages, and a picture of it and of each of its other pages.
void LookAt(ui_qt::QtDriver& driver, ui::Form& form, const std::string& dir, const std::string& lang) {
    driver.Synchronise();
    test::ExpectUsableLayout(form, form.Name + " (" + lang + ")");
    // Each view laid over the pages, opened as it comes.
    std::vector<test::Overlay> overlays;
    test::CollectOverlays(form, overlays);
    for (auto [overlay, pages] : overlays) {
        if (overlay->Visible || !pages->Visible) continue;
        const std::string where = form.Name + " (" + lang + ") " + overlay->Name;
        overlay->Visible = true;
        driver.Synchronise();
        test::ExpectUsableLayout(form, where);
        ExpectHidesThePages(driver, form, *overlay, *pages, where);
        overlay->Visible = false;
    }
    driver.Synchronise();
    const std::string path = dir + "/" + form.Name + "-" + lang + ".png";
    driver.SavePng(form, path);
    EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull()) << path;
    // The other pages of its page controls, as they are filled when the window opens.
    std::vector<ui::PageControl*> pageControls;
    CollectPageControls(form, pageControls);
    for (ui::PageControl* pc : pageControls) {
        ui::TabSheet* shown = pc->ActivePage();
        for (int i = 0; i < pc->PageCount(); ++i) {
            ui::TabSheet& page = pc->Pages(i);
            if (&page == shown || !page.TabVisible) continue;
            pc->SetActivePage(&page);
            driver.Synchronise();
            driver.SavePng(form, dir + "/" + form.Name + "-" + page.Name + "-" + lang + ".png");
        }
        pc->SetActivePage(shown);
    }
}

TEST(AllWindows, EveryWindowFitsItsTextsInBothLanguages) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    // Windows opened one after the other without a person.
    test::ScriptedUser user(driver);
    user.Unattended();
    CreateAllForms();
    LoadInitialSettings();
    const char* env = std::getenv("SELVANOR_PNG_DIR");
    const std::string dir = env ? std::string(env) : std::string("screens/all");
    QDir().mkpath(QString::fromStdString(dir));
    const std::vector<ui::Form*> forms = ui::App().Forms();
    ASSERT_GT(forms.size(), 40u);
    // Each window opened as the person opens it, in `language`; false when it is offered only with a
    // project loaded and there is none.
    const auto look = [&](ui::Form& form, int language) {
        const std::string lang = language == 1 ? "fr" : "en";
        Language = language; // the start window sets it from its own list
        const bool opened = test::OpenAsTheProgramDoes(user, form, [&](ui::Form& shown) {
            Language = language;
            LookAt(driver, shown, dir, lang);
        });
        ui::App().HideAll();
        driver.Synchronise();
        return opened;
    };
    // The project's windows: those offered only with a project, and the project's characteristics, which
    // show its runs where a fresh program shows only the program settings.
    std::vector<ui::Form*> withAProject{ProjectCharMenu};
    for (int language : {0, 1})
        for (ui::Form* form : forms)
            if (!look(*form, language) && language == 0) withAProject.push_back(form);
    // They are opened again on the example's three runs, in a program that has just loaded them.
    folder.CopyResource("DATA");
    test::LoadExampleProject();
    for (int language : {0, 1})
        for (ui::Form* form : withAProject)
            EXPECT_TRUE(look(*form, language)) << form->Name;
}

} // namespace
