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
#include "support/ClickCheck.h"
#include "support/ExampleProject.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "ui_qt/QtDriver.h"

#include <QDir>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <functional>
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
// pages, a picture of it and of each of its other pages, and on each page a click on every control that
// takes one reaching that control.
void LookAt(ui_qt::QtDriver& driver, ui::Form& form, const std::string& dir, const std::string& lang) {
    driver.Synchronise();
    test::ExpectUsableLayout(form, form.Name + " (" + lang + ")");
    test::ExpectEveryClickReaches(driver, form, form.Name + " (" + lang + ")");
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
    // The other pages of its page controls, as they are filled when the window opens; a page inside
    // another page is brought forward with the pages that hold it.
    std::vector<ui::PageControl*> pageControls;
    CollectPageControls(form, pageControls);
    std::vector<ui::TabSheet*> shown;
    for (ui::PageControl* pc : pageControls)
        shown.push_back(pc->ActivePage());
    for (size_t k = 0; k < pageControls.size(); ++k) {
        ui::PageControl* pc = pageControls[k];
        for (int i = 0; i < pc->PageCount(); ++i) {
            ui::TabSheet& page = pc->Pages(i);
            if (&page == shown[k] || !page.TabVisible) continue;
            for (ui::Control* c = &page; c; c = c->Parent())
                if (c->Type() == ui::ControlType::TabSheet)
                    static_cast<ui::TabSheet*>(c)->Owner().SetActivePage(static_cast<ui::TabSheet*>(c));
            driver.Synchronise();
            driver.SavePng(form, dir + "/" + form.Name + "-" + page.Name + "-" + lang + ".png");
            test::ExpectEveryClickReaches(driver, form, form.Name + " (" + lang + ") " + page.Name);
        }
        for (size_t j = 0; j < pageControls.size(); ++j)
            pageControls[j]->SetActivePage(shown[j]);
    }
}

// The click check names each control that takes clicks whose centre another control keeps from it, and
// only those.
TEST(AllWindows, TheClickCheckNamesAControlThatAnotherKeepsFromItsClicks) {
    ui_qt::QtDriver driver;
    struct Probe : ui::Form {
        Probe() : Form("Probe") {
            SetBounds(0, 0, 300, 200);
            Button.SetBounds(10, 10, 100, 26);
            Table.SetBounds(10, 60, 200, 80);
            Frame.SetBounds(6, 6, 108, 34);
            Band.SetBounds(0, 0, 0, 0);
        }
        ui::Button Button{this, "Button"};
        ui::StringGrid Table{this, "Table"};
        ui::Shape Frame{this, "Frame"};
        ui::Panel Band{this, "Band"};
    };
    const auto noop = [](ui::Control&) {};
    struct Case {
        const char* What;
        std::function<void(Probe&)> Lay;
        std::vector<std::string> Named;
    };
    const Case cases[] = {
        {"a shape that answers clicks, stacked over a button",
         [&](Probe& p) { p.Frame.OnClick = noop; },
         {"Probe.Button under Probe.Frame"}},
        {"a shape without a handler, stacked over a button, lets the clicks through", [](Probe&) {}, {}},
        {"a panel laid over a button",
         [](Probe& p) { p.Band.SetBounds(0, 0, 120, 50); },
         {"Probe.Button under Probe.Band"}},
        {"a band over a table only to read", [](Probe& p) { p.Band.SetBounds(60, 60, 60, 80); }, {}},
        {"a band over a table whose cells are picked",
         [](Probe& p) {
             p.Band.SetBounds(60, 60, 60, 80);
             p.Table.OnSelectCell = [](ui::Control&, int, int, bool&) {};
         },
         {"Probe.Table under Probe.Band"}},
        {"a view laid over the whole of such a table, which it hides",
         [](Probe& p) {
             p.Band.SetBounds(5, 55, 210, 90);
             p.Table.OnSelectCell = [](ui::Control&, int, int, bool&) {};
         },
         {}},
        {"a panel over a disabled button",
         [](Probe& p) {
             p.Band.SetBounds(0, 0, 120, 50);
             p.Button.Enabled = false;
         },
         {}},
    };
    for (const Case& c : cases) {
        Probe p;
        c.Lay(p);
        p.Show();
        driver.Synchronise();
        // As a front end that kept the order the controls were made in would stack it.
        driver.WidgetOf(p.Frame)->raise();
        EXPECT_EQ(test::UnclickableControls(driver, p), c.Named) << c.What;
        p.Hide();
    }
}

// The windows are looked at in parts (a language and every third window), each a case of its own, so that
// the parts of a long look run side by side.
struct WindowsPart {
    int Language;
    int Third;
};

class AllWindowsInParts : public testing::TestWithParam<WindowsPart> {};

TEST_P(AllWindowsInParts, EveryWindowFitsItsTexts) {
    const WindowsPart part = GetParam();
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
    const std::vector<ui::Form*> all = ui::App().Forms();
    ASSERT_GT(all.size(), 40u);
    std::vector<ui::Form*> forms;
    for (size_t i = 0; i < all.size(); ++i)
        if (static_cast<int>(i % 3) == part.Third) forms.push_back(all[i]);
    const int language = part.Language;
    // Each window opened as the person opens it; false when it is offered only with a project loaded and
    // there is none. `tag` leads the language in the names of its pictures.
    const auto look = [&](ui::Form& form, const std::string& tag = "") {
        const std::string lang = tag + (language == 1 ? "fr" : "en");
        Language = language; // the start window sets it from its own list
        const bool opened = test::OpenAsTheProgramDoes(user, form, [&](ui::Form& shown) {
            Language = language;
            LookAt(driver, shown, dir, lang);
        });
        ui::App().HideAll();
        driver.Synchronise();
        return opened;
    };
    // The windows offered only with a project are opened once one is loaded.
    std::vector<ui::Form*> withAProject;
    for (ui::Form* form : forms)
        if (!look(*form)) withAProject.push_back(form);
    // Every window again on the example's three runs, in a program that has just loaded them in the
    // person's language: what the project brings (its climate's descriptions and periods, its runs, its
    // files) shows in them. Those a fresh program opened keep their first pictures; these are named
    // "project-".
    folder.CopyResource("DATA");
    Language = language;
    test::LoadExampleProject();
    for (ui::Form* form : forms) {
        const bool first = std::find(withAProject.begin(), withAProject.end(), form) != withAProject.end();
        EXPECT_TRUE(look(*form, first ? "" : "project-")) << form->Name;
    }
}

INSTANTIATE_TEST_SUITE_P(AllWindows, AllWindowsInParts,
                         testing::Values(WindowsPart{0, 0}, WindowsPart{0, 1}, WindowsPart{0, 2},
                                         WindowsPart{1, 0}, WindowsPart{1, 1}, WindowsPart{1, 2}),
                         [](const testing::TestParamInfo<WindowsPart>& info) {
                             return std::string(info.param.Language == 1 ? "French" : "English") + "Part" +
                                    std::to_string(info.param.Third + 1);
                         });

} // namespace
