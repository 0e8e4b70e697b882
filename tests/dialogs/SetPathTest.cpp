// The folder dialog edits one of three working folders; OK and the close box both store the folder shown.
#include "dialogs/SetPath.h"
#include "core/Global.h"
#include "dialogs/ValidatedInput.h"
#include "shell/ShellForms.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include "support/LayoutCheck.h"

#include <filesystem>
#include <functional>

namespace {

// The handler is registered before OpenPathMenu because the dialog is modal: act has to run while
// that call is still in progress. The handler keeps its own copy of act. The cast is unchecked, so
// the form named "PathMenu" must be the TPathMenu.
void ChooseFolder(test::ScriptedUser& user, ProgramFolderKind kind, std::function<void(TPathMenu&)> act) {
    CreateShellDialogs();
    user.OnModal("PathMenu", [act](ui::Form& f) { act(static_cast<TPathMenu&>(f)); });
    OpenPathMenu(kind);
}

// Matches the whole item text. A missing folder is recorded as a failure without stopping the
// test, and the caller goes on with item 0.
int IndexOf(const ui::DirectoryListBox& list, const std::string& item) {
    for (size_t i = 0; i < list.Items.size(); ++i)
        if (list.Items[i] == item) return static_cast<int>(i);
    ADD_FAILURE() << "no folder " << item << " in " << list.Directory();
    return 0;
}

TEST(FolderDialog, TheKindChoosesTheFolderEditedAndOnlyThatOneChanges) {
    struct Case {
        ProgramFolderKind Kind;
        std::string* Edited;
        const char* Start;
    };
    const Case cases[] = {
        {ProgramFolderKind::Data, &DataPath, "DATA/"},
        {ProgramFolderKind::Observations, &ObsPath, "OBS/"},
        {ProgramFolderKind::Output, &OutputPath, "OUTP/"},
    };
    test::ProgramFolder folder;
    test::ScriptedUser user;
    for (const Case& c : cases) {
        // Copied anew each round, before the dialog opens, so the two folders not edited are
        // compared with what they held just then. The round ends by putting the edited one back to
        // its start folder.
        const std::string data = DataPath, obs = ObsPath, out = OutputPath;
        // The subfolder must exist before the dialog opens, or the list would have no "Trial 2024"
        // to open.
        std::filesystem::create_directories(folder.Path(std::string(c.Start) + "Trial 2024"));
        ChooseFolder(user, c.Kind, [&](TPathMenu& f) {
            EXPECT_EQ(f.DirectoryListBox1.Directory(), folder.Path(c.Start));
            EXPECT_EQ(f.PathNameLabel.Caption(), folder.Path(c.Start));
            EXPECT_TRUE(f.DirectoryListBox1.OpenItem(IndexOf(f.DirectoryListBox1, "Trial 2024")));
            EXPECT_EQ(f.PathNameLabel.Caption(), folder.Path(c.Start) + "Trial 2024/");
            f.OkButton.Click();
        });
        EXPECT_EQ(*c.Edited, folder.Path(c.Start) + "Trial 2024/");
        for (std::string* other : {&DataPath, &ObsPath, &OutputPath})
            if (other != c.Edited) {
                // Picks the copy that belongs to the folder looked at: in the Data round, ObsPath
                // is compared with obs and OutputPath with out.
                EXPECT_EQ(*other, other == &DataPath ? data : other == &ObsPath ? obs : out);
            }
        *c.Edited = folder.Path(c.Start);
    }
}

TEST(FolderDialog, TheCloseBoxStoresTheFolderShownWithOneSeparator) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    const std::string before = DataPath;
    ChooseFolder(user, ProgramFolderKind::Data, [](TPathMenu& f) { f.CloseByUser(); });
    EXPECT_EQ(DataPath, before) << "closing without choosing keeps the folder";

    ChooseFolder(user, ProgramFolderKind::Observations, [](TPathMenu& f) {
        EXPECT_TRUE(f.DriveComboBox1.Pick(0));
        EXPECT_EQ(f.PathNameLabel.Caption(), "/");
        f.CloseByUser();
    });
    // "/" already ends in a separator, so adding one as for other folders would store "//".
    EXPECT_EQ(ObsPath, "/") << "the root keeps a single separator";
}

TEST(FolderDialog, CaptionInBothLanguagesAndLayout) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    ChooseFolder(user, ProgramFolderKind::Data, [](TPathMenu& f) {
        EXPECT_EQ(f.Caption(), " Set Path");
        test::ExpectUsableLayout(f, "folder dialog");
        f.OkButton.Click();
    });
    Language = 1;
    ChooseFolder(user, ProgramFolderKind::Data, [](TPathMenu& f) {
        EXPECT_EQ(f.Caption(), "  Sélection du dossier");
        // The first opening is confirmed with a click, this one with Return on the button.
        f.OkButton.PressKey(ui::VK_RETURN);
    });
}

} // namespace
