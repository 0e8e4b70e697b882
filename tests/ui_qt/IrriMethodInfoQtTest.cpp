// The panel of indicative wetted surfaces by irrigation method, which the irrigation editor, the
// irrigation display and the off-season editor open with "Info ?": its methods read in the language in
// use and fit the panel with the real font.
#include "core/Global.h"
#include "core/Management.h"
#include "management/windows/DisplayIrriChar.h"
#include "management/windows/IrriUnit.h"
#include "management/windows/ManagementForms.h"
#include "management/windows/OffSeason.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "ui_qt/QtDriver.h"

#include <cstdlib>
#include <functional>
#include <string>

namespace {

// Every text the labels under `c` show, one after the other.
std::string PanelText(const ui::Control& c) {
    // Only labels add their caption, but the walk goes down through the children of other controls
    // too, so a label nested in a group box or a panel is found. The line end after each caption
    // keeps a search from matching across two labels.
    std::string text = c.Type() == ui::ControlType::Label ? c.Caption() + "\n" : std::string();
    for (const ui::Control* child : c.Controls())
        text += PanelText(*child);
    return text;
}

// A click on the info button as a person makes it: on its page first.
void OpenInfo(ui::Button& info) {
    // Goes from the button's parent up to the form and selects each tab sheet met on the way, so
    // an info button on a page inside another page is brought into view as well.
    for (ui::Control* c = info.Parent(); c; c = c->Parent())
        if (c->Type() == ui::ControlType::TabSheet) {
            auto& page = static_cast<ui::TabSheet&>(*c);
            page.Owner().SelectTab(page.PageIndex());
        }
    // A failed ASSERT leaves this helper only, not the test that called it; the caller therefore
    // makes its own check that the panel is visible.
    ASSERT_TRUE(info.Click());
}

TEST(IrrigationMethodInfo, ReadsInTheLanguageInUseInEveryWindowThatShowsIt) {
    struct Window {
        const char* Name;
        // These are functions rather than references because the table is filled before
        // CreateManagementForms runs in the loop: the global form pointers are read when the
        // function is called, for the round under way.
        std::function<ui::Form&()> Form;
        std::function<ui::Button&()> Info;
        std::function<ui::Panel&()> Panel;
    };
    // std::ref makes each lambda hand back a wrapper that converts to the base reference asked
    // for; a plain return would deduce a value and try to copy the form or control.
    const Window windows[] = {
        {"IrrigationMenu", [] { return std::ref(*IrrigationMenu); },
         [] { return std::ref(IrrigationMenu->InfoButton); },
         [] { return std::ref(IrrigationMenu->InfoMethodPanel); }},
        {"DisplayIrriForm", [] { return std::ref(*DisplayIrriForm); },
         [] { return std::ref(DisplayIrriForm->InfoButton); },
         [] { return std::ref(DisplayIrriForm->InfoMethodPanel); }},
        {"OffSeasonForm", [] { return std::ref(*OffSeasonForm); },
         [] { return std::ref(OffSeasonForm->InfoButton); },
         [] { return std::ref(OffSeasonForm->InfoMethodPanel); }},
    };
    for (int language : {0, 1})
        for (const Window& w : windows) {
            SCOPED_TRACE(std::string(w.Name) + (language == 1 ? " (fr)" : " (en)"));
            // Folder and driver belong to one round, so each window in each language starts from a
            // new program folder, a new driver and newly made forms.
            test::ProgramFolder folder;
            ui_qt::QtDriver driver;
            CreateManagementForms();
            // The language is set after the forms are made and before the window shows, so texts
            // fixed at construction would fail the French rounds.
            Language = language;
            // The method page is shown for an irrigated crop.
            folder.Write("DATA/Furrows.IRR", "Two furrow irrigations\n"
                                             "   3.1   : old version\n"
                                             "   4     : Surface irrigation: Furrow\n"
                                             "  80     : Percentage of soil surface wetted by irrigation\n"
                                             "   1     : Irrigation schedule\n"
                                             "\n"
                                             "   Day    Depth (mm)\n"
                                             "====================================\n"
                                             "     5        60\n"
                                             "    20        35\n");
            IrrigationFile = "Furrows.IRR";
            IrrigationFileFull = folder.Path("DATA/Furrows.IRR");
            LoadIrrigationHeader(IrrigationFileFull);
            w.Form().Show();
            OpenInfo(w.Info());
            ASSERT_TRUE(w.Panel().Visible);
            const std::string text = PanelText(w.Panel());
            const bool fr = language == 1;
            EXPECT_NE(text.find(fr ? "- Irrigation par aspersion " : "- Sprinkler irrigation "),
                      std::string::npos)
                << text;
            EXPECT_NE(text.find(fr ? "- Irrigation à la raie (raies alternées) "
                                   : "- Furrow irrigation (alternated furrows) "),
                      std::string::npos)
                << text;
            EXPECT_NE(text.find(fr ? "Localisée :" : "Drip :"), std::string::npos) << text;
            // The other language's word for the sprinkler method must be absent, so a panel that
            // is only partly translated, or that shows both texts, fails.
            EXPECT_EQ(text.find(fr ? "Sprinkler" : "aspersion"), std::string::npos) << text;
            driver.Synchronise();
            test::ExpectUsableLayout(w.Panel(), w.Name);
            if (const char* keep = std::getenv("SELVANOR_KEEP_PNG"))
                driver.SavePng(w.Form(),
                               std::string(keep) + "/" + w.Name + "-info-" + (fr ? "fr" : "en") + ".png");
            // The windows are hidden while this round's driver still exists; it is destroyed at
            // the end of the loop body.
            ui::App().HideAll();
        }
}

} // namespace
