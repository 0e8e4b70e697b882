// The about box opens on its version page in the language chosen.
#include "shell/AboutNew.h"
#include "core/Global.h"
#include "shell/ShellForms.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include "support/LayoutCheck.h"

namespace {

// Both answers to the dialog are queued before it is first shown, since ShowModal returns only
// once a handler has closed the form. The first handler meets the English opening and the second
// the French one, on the same form object.
TEST(AboutBox, OpensOnTheVersionPageInTheLanguageChosen) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    CreateShellDialogs();
    user.OnModal("FormAbout", [](ui::Form& form) {
        auto& f = static_cast<TFormAbout&>(form);
        EXPECT_EQ(f.Caption(), " About");
        EXPECT_EQ(f.PageControl1.ActivePage(), &f.TabSheetVersion);
        EXPECT_EQ(f.TabSheetVersion.Caption(), " Version 7.0 ");
        EXPECT_EQ(f.LabelVersion.Caption(), "Version 7.1");
        EXPECT_EQ(f.LabelDate.Caption(), "August 2023");
        // The walk ends with the last page in front, and OK closes the box there, so the second
        // opening has to select the version page itself.
        for (int page = 0; page < f.PageControl1.PageCount(); ++page) {
            EXPECT_TRUE(f.PageControl1.SelectTab(page));
            test::ExpectUsableLayout(f, "about, page " + std::to_string(page));
        }
        EXPECT_FALSE(f.MemoReferences.Text().empty());
        f.OkButton.Click();
    });
    user.OnModal("FormAbout", [](ui::Form& form) {
        auto& f = static_cast<TFormAbout&>(form);
        EXPECT_EQ(f.Caption(), " Info");
        EXPECT_EQ(f.PageControl1.ActivePage(), &f.TabSheetVersion)
            << "the version page comes to the front again";
        EXPECT_EQ(f.TabSheetVersion.Caption(), " Version 7.0 ");
        EXPECT_EQ(f.LabelDate.Caption(), "Août 2023");
        EXPECT_EQ(f.TabSheetReferences.Caption(), "Références");
        EXPECT_NE(f.MemoDisclaimer.Text().find("sans garantie"), std::string::npos);
        f.CloseByUser();
    });
    FormAbout->ShowModal();
    // The form already exists when the language changes, so the French captions checked above show
    // that its texts are set at each opening, not just at creation.
    Language = 1;
    FormAbout->ShowModal();
}

} // namespace
