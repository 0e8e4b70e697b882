// The project windows that list a project's files (its update window and the display of its
// characteristics) drawn by the Qt front end on the example project, in both languages: each file name
// stands in the middle of its grey box, not against its top edge. The pictures are kept in the build tree
// (screenshots/) to be looked at.
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "project/windows/ProjectCharact.h"
#include "project/windows/UpdateProject.h"
#include "shell/AllForms.h"
#include "support/AsOpened.h"
#include "support/ExampleProject.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "ui_qt/QtDriver.h"

#include <QImage>
#include <QWidget>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The labels under `parent` shown in a box of grey.
void CollectGreyBoxes(ui::Control& parent, std::vector<const ui::Label*>& found) {
    for (ui::Control* c : parent.Controls()) {
        if (!c->Visible) continue;
        if (c->Type() == ui::ControlType::Label && c->Color == ui::clSilver)
            found.push_back(static_cast<const ui::Label*>(c));
        CollectGreyBoxes(*c, found);
    }
}

// The rows of pixels left clear above and below the text drawn in `box` of `picture`; {-1, -1} when no
// text shows in it.
std::pair<int, int> ClearRows(const QImage& picture, const QRect& box) {
    int first = -1, last = -1;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (qGray(picture.pixel(x, y)) < 100) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    if (first < 0) return {-1, -1};
    return {first - box.top(), box.bottom() - last};
}

TEST(ProjectFileBoxesOnScreen, EachFileNameStandsInTheMiddleOfItsBox) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    user.Unattended();
    CreateAllForms();
    LoadInitialSettings();
    folder.CopyResource("DATA");
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    struct Window {
        ui::Form* Form;
        std::function<ui::TabSheet&()> Files;
    };
    const Window windows[] = {
        {UpdateProjectForm, []() -> ui::TabSheet& { return UpdateProjectForm->TabSheetContent; }},
        {ProjectCharMenu, []() -> ui::TabSheet& { return ProjectCharMenu->TabSheetContent; }},
    };
    for (int language : {0, 1}) {
        Language = language;
        test::LoadExampleProject();
        for (const Window& w : windows) {
            const std::string name = w.Form->Name + (language ? "-files-fr" : "-files-en");
            SCOPED_TRACE(name);
            bool looked = false;
            const bool opened = test::OpenAsTheProgramDoes(user, *w.Form, [&](ui::Form& shown) {
                ui::TabSheet& files = w.Files();
                ASSERT_TRUE(files.Owner().SelectTab(files.PageIndex()));
                driver.Synchronise();
                const QImage picture = driver.Render(shown);
                driver.SavePng(shown, out + "/" + name + ".png");
                std::vector<const ui::Label*> boxes;
                CollectGreyBoxes(files, boxes);
                EXPECT_GE(boxes.size(), 8u);
                for (const ui::Label* box : boxes) {
                    QWidget* own = driver.WidgetOf(const_cast<ui::Label&>(*box));
                    ASSERT_NE(own, nullptr) << box->Name;
                    const QRect area(own->mapTo(driver.WidgetOf(shown), QPoint(0, 0)), own->size());
                    const auto [above, below] = ClearRows(picture, area);
                    ASSERT_GE(above, 0) << box->Name << ": no text shows";
                    EXPECT_GE(above, 3) << box->Name << " \"" << box->Caption() << "\" touches the box's top";
                    EXPECT_LE(std::abs(above - below), 1)
                        << box->Name << " \"" << box->Caption() << "\": " << above << " px clear above, "
                        << below << " below";
                }
                looked = true;
            });
            EXPECT_TRUE(opened && looked);
            ui::App().HideAll();
        }
    }
}

} // namespace
