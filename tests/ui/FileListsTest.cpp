// File and folder lists over a real folder.
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <filesystem>
#include <string>

using testing::ElementsAre;

namespace {

// Checks the file, folder and drive lists against a real folder built by test::ProgramFolder. The
// window links the lists in a chain: picking a drive moves the folder list, and a new folder in
// that list refills the file list, so a test can act at one end and check the other. The links are
// plain addresses of sibling members, set once all three controls exist and valid as long as the
// window. Every test builds its own folder and window, so nothing carries over between tests.
struct Window : ui::Form {
    Window() : Form("Window") {
        Folders.FileList = &Files;
        Drive.DirList = &Folders;
    }
    ui::FileListBox Files{this, "Files"};
    ui::DirectoryListBox Folders{this, "Folders"};
    ui::DriveComboBox Drive{this, "Drive"};
};

TEST(FileList, AMaskOfSeveralPatternsMatchesWithoutRegardToCaseSorted) {
    test::ProgramFolder folder;
    // c.dat matches neither pattern, and TXT has no dot, so it shows that *.TXT compares the dot
    // too and not just the ending.
    for (const char* name : {"b.CXT", "a.txt", "c.dat", "D.Txt", "TXT"})
        folder.Write(std::string("IMPORT/") + name, "x");
    Window w;
    w.Files.SetMask("*.CXT;*.TXT");
    w.Files.SetDirectory(folder.Path("IMPORT"));
    EXPECT_THAT(w.Files.Items, ElementsAre("a.txt", "b.CXT", "D.Txt"));

    // Index 1 is b.CXT. Once 0.TXT sorts in front, b.CXT sits at index 2, so a selection kept by
    // number would name a.txt instead.
    w.Files.SetItemIndex(1);
    folder.Write("IMPORT/0.TXT", "x");
    EXPECT_EQ(w.Files.Items.size(), 3u) << "the list is what the folder held when read";
    w.Files.Update();
    EXPECT_THAT(w.Files.Items, ElementsAre("0.TXT", "a.txt", "b.CXT", "D.Txt"));
    EXPECT_EQ(w.Files.FileName(), folder.Path("IMPORT/b.CXT")) << "the selection follows its file";
}

TEST(FileList, FoldersAndTheDriveLeadTheFileList) {
    test::ProgramFolder folder;
    folder.Write("DATA/Demo.CLI", "x");
    test::ScriptedUser user;
    Window w;
    user.Show(w);
    w.Files.SetMask("*.CLI");
    w.Folders.SetDirectory(folder.Root());
    EXPECT_THAT(w.Folders.Items, ElementsAre("..", "DATA", "IMPORT", "OBS", "OUTP", "SIMUL"));

    // Counting starts after the first SetDirectory, so the total of 2 is just the way into DATA
    // (item 1) and back out through ".." (item 0).
    int changes = 0;
    w.Folders.OnChange = [&](ui::Control&) { ++changes; };
    EXPECT_TRUE(w.Folders.OpenItem(1));
    EXPECT_EQ(w.Folders.Directory(), folder.Path("DATA/"));
    EXPECT_THAT(w.Files.Items, ElementsAre("Demo.CLI"));
    EXPECT_TRUE(w.Folders.OpenItem(0));
    EXPECT_EQ(w.Folders.Directory(), folder.Root());
    EXPECT_EQ(changes, 2);

    EXPECT_THAT(w.Drive.Items, ElementsAre("/"));
    EXPECT_TRUE(w.Drive.Pick(0));
    EXPECT_EQ(w.Folders.Directory(), "/");
    EXPECT_THAT(w.Folders.Items, testing::Not(testing::Contains(".."))) << "the root has no parent";
}

TEST(FileList, ARootKeepsTheFolderListInsideIt) {
    test::ProgramFolder folder;
    folder.Write("IMPORT/1992/May/x.TXT", "x");
    folder.Write("DATA/y.TXT", "x");
    // The link lies under IMPORT by its path but leads to DATA beside it, so a test of the path
    // text alone would wrongly let it in.
    std::filesystem::create_directory_symlink(folder.Path("DATA"), folder.Path("IMPORT/data"));
    test::ScriptedUser user;
    Window w;
    user.Show(w);
    w.Folders.SetRoot(folder.Path("IMPORT"));
    EXPECT_EQ(w.Folders.Directory(), folder.Path("IMPORT/"));
    EXPECT_THAT(w.Folders.Items, ElementsAre("1992")) << "no way up, no link out";
    EXPECT_TRUE(w.Folders.OpenItem(0));
    EXPECT_EQ(w.Folders.FromRoot(), "1992/");
    EXPECT_THAT(w.Folders.Items, ElementsAre("..", "May"));
    EXPECT_TRUE(w.Folders.Inside(folder.Path("IMPORT/1992/May/x.TXT")));
    EXPECT_FALSE(w.Folders.Inside(folder.Path("IMPORT/data/y.TXT")));
    for (const std::string& outside :
         {folder.Path("DATA"), folder.Path("IMPORT/1992/../.."), std::string("/")}) {
        // Starting each pass below the root tells a return to the root apart from a refused move,
        // which would leave the list in 1992.
        w.Folders.SetDirectory(folder.Path("IMPORT/1992"));
        w.Folders.SetDirectory(outside);
        EXPECT_EQ(w.Folders.Directory(), folder.Path("IMPORT/")) << outside;
    }
    EXPECT_TRUE(w.Drive.Pick(0));
    EXPECT_EQ(w.Folders.Directory(), folder.Path("IMPORT/")) << "the drive box does not lead out either";
}

} // namespace
