// The save-as dialog as an editor uses it: it checks the typed name and makes it the current file of the
// kind; the caller writes the file afterwards.
#include "dialogs/SaveAsDialog.h"
#include "core/Global.h"
#include "dialogs/SelectSimple.h"
#include "dialogs/ValidatedInput.h"
#include "shell/ShellForms.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include "support/FieldInput.h"
#include "support/LayoutCheck.h"

#include <functional>

using testing::HasSubstr;

namespace {

// Asks as an editor of that kind does; the answer of the question.
bool SaveAs(test::ScriptedUser& user, const std::string& ext, const std::string& oldName,
            const std::string& description, std::function<void(TCopyMenu&)> act) {
    // The dialogs are created on every call, so a test can ask several times through this helper
    // without preparing anything itself.
    CreateShellDialogs();
    // The script is registered before AskSaveAs, because that call returns only after the dialog
    // has closed. Anything registered later would come too late to act on it.
    user.OnModal("CopyMenu", [act](ui::Form& f) { act(static_cast<TCopyMenu&>(f)); });
    const bool saved = AskSaveAs(oldName, ext, description);
    EXPECT_FALSE(DialogAccepted) << "the answer is handed back, not left behind for the next dialog";
    return saved;
}

// Types a name and a description and presses Save.
std::function<void(TCopyMenu&)> TypeAndSave(const std::string& name, const std::string& description) {
    // Both texts are captured by value: the function runs after TypeAndSave has returned, when
    // references to its arguments could already be dangling.
    return [=](TCopyMenu& f) {
        test::TypeOver(f.EditNewName, name);
        test::TypeOver(f.EditDescription, description);
        EXPECT_TRUE(f.CopyButton.Click());
    };
}

// Runs one save per kind against the shared variables of that kind, so a kind wired to the wrong
// name, full name, description or folder fails on its own row.
TEST(SaveAsDialog, TheNewNameBecomesTheCurrentFileOfEveryKind) {
    // The row holds pointers to the shared variables, not their texts, so the checks read what the
    // save has put there and not what was there when the table was built.
    struct Case {
        const char* Ext;
        std::string *Name, *Full, *Description;
        const char* Folder;
    };
    // Field data is the one kind expected in OBS/; the other rows are expected in DATA/. A new
    // kind needs its own row here to be covered.
    const Case cases[] = {
        {"SOL", &SoilFile, &SoilFileFull, &SoilDescription, "DATA/"},
        {"CRO", &CropFile, &CropFileFull, &CropDescription, "DATA/"},
        {"CLI", &ClimFile, &ClimFileFull, &ClimDescription, "DATA/"},
        {"MAN", &ManagementFile, &ManagementFileFull, &ManagementDescription, "DATA/"},
        {"IRR", &IrrigationFile, &IrrigationFileFull, &IrrigationDescription, "DATA/"},
        {"SW0", &SWCIniFile, &SWCIniFileFull, &SWCIniDescription, "DATA/"},
        {"OFF", &OffSeasonFile, &OffSeasonFileFull, &OffSeasonDescription, "DATA/"},
        {"PRO", &ProjectFile, &ProjectFileFull, &ProjectDescription, "DATA/"},
        {"PRM", &MultipleProjectFile, &MultipleProjectFileFull, &MultipleProjectDescription, "DATA/"},
        {"GWT", &GroundWaterFile, &GroundWaterFileFull, &GroundWaterDescription, "DATA/"},
        {"CAL", &CalendarFile, &CalendarFileFull, &CalendarDescription, "DATA/"},
        {"OBS", &ObservationsFile, &ObservationsFileFull, &ObservationsDescription, "OBS/"},
    };
    test::ProgramFolder folder;
    test::ScriptedUser user;
    for (const Case& c : cases) {
        // Taken afresh on each row, because the CRO row changes CropFile itself: the rows after it
        // have to find "myfieldCRO.CRO" unchanged.
        const std::string before = CropFile;
        // For the SOL row the typed text is "my field SOL". Without its blanks and with the
        // extension added it becomes "myfieldSOL.SOL", which is the name built below for the
        // comparison.
        const bool saved = SaveAs(user, c.Ext, "old", "old description",
                                  TypeAndSave("my field " + std::string(c.Ext), "Trial 2024"));
        const std::string name = std::string("myfield") + c.Ext + "." + c.Ext;
        EXPECT_TRUE(saved) << c.Ext;
        EXPECT_EQ(*c.Name, name) << "blanks are removed from the typed name";
        EXPECT_EQ(*c.Full, folder.Path(c.Folder + name)) << c.Ext;
        EXPECT_EQ(*c.Description, "Trial 2024") << c.Ext;
        EXPECT_FALSE(CopyMenu->Showing());
        EXPECT_FALSE(folder.Exists(c.Folder + name)) << "the dialog writes nothing; the caller does";
        // The CRO row is left out because there CropFile is the variable that has to change.
        if (c.Name != &CropFile) {
            EXPECT_EQ(CropFile, before) << "only the kind of the dialog changes";
        }
    }
}

// One showing goes through three refusals and then a good name. This shows that a refusal neither
// closes the dialog nor spoils the next attempt.
TEST(SaveAsDialog, ARefusedNameKeepsTheDialogOpenWithWhatWasTyped) {
    test::ProgramFolder folder;
    folder.Write("DATA/maize.CRO", "Maize of the trial\n");
    test::ScriptedUser user;
    CreateShellDialogs();
    CropFile = "Old.CRO";
    // The three messages stand in the order in which the script provokes them: "MAIZE" meets
    // maize.CRO, the blanks leave no name, and "../SIMUL/Crop" holds a path.
    user.ExpectMessage("ERROR:\nFilename exists already");
    user.ExpectMessage("ERROR:\nFileName is not yet specified");
    user.ExpectMessage("ERROR:\nillegal filename");
    const bool saved = SaveAs(user, "CRO", "Old.CRO", "Old crop", [](TCopyMenu& f) {
        // Another letter case names the same file.
        test::TypeOver(f.EditNewName, "MAIZE");
        f.CopyButton.Click();
        EXPECT_TRUE(f.Showing());
        EXPECT_TRUE(f.EditNewName.Focused()) << "the focus returns to the name";
        EXPECT_EQ(f.EditNewName.Text(), "MAIZE") << "the message must not empty the field";
        EXPECT_FALSE(DialogAccepted);

        // Blanks are removed from a typed name, so three of them count as no name at all and not
        // as a name made of blanks.
        test::TypeOver(f.EditNewName, "   ");
        f.CopyButton.Click();
        // Taken literally, this name would lead out of DATA into SIMUL. The check at the end of
        // the test looks for a file in that very place.
        test::TypeOver(f.EditNewName, "../SIMUL/Crop");
        f.CopyButton.Click();
        EXPECT_TRUE(f.Showing());
        EXPECT_EQ(CropFile, "Old.CRO");

        // The description is not touched in any attempt, so the accepted save has to hand on the
        // "Old crop" that was offered.
        test::TypeOver(f.EditNewName, "maize2");
        f.CopyButton.Click();
    });
    EXPECT_TRUE(saved);
    EXPECT_EQ(CropFile, "maize2.CRO");
    EXPECT_EQ(CropDescription, "Old crop") << "the description offered is kept when not changed";
    // The test wrote the line with a plain line feed and reads it back with a carriage return
    // before it; the text itself has to be the same.
    EXPECT_EQ(folder.Read("DATA/maize.CRO"), "Maize of the trial\r\n") << "the existing file is untouched";
    EXPECT_FALSE(folder.Exists("SIMUL/Crop.CRO"));
}

// Tries the Cancel button, the Escape key and closing the window. Each time a valid name has been
// typed first, so there is something that could wrongly be taken over.
TEST(SaveAsDialog, LeavingWithoutSavingChangesNothing) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    const std::function<void(TCopyMenu&)> leave[] = {
        [](TCopyMenu& f) { f.CancelButton.Click(); },
        [](TCopyMenu& f) { f.EditNewName.PressKey(ui::VK_ESCAPE); },
        [](TCopyMenu& f) { f.CloseByUser(); },
    };
    for (const auto& act : leave) {
        // Set again for each way of leaving, so that a change let through by one of them cannot
        // disturb the check of the next.
        CropFile = "Old.CRO";
        // Capturing by reference is fine here: SaveAs runs the script before it returns, while act
        // is still in scope.
        const bool saved = SaveAs(user, "CRO", "Old.CRO", "Old crop", [&](TCopyMenu& f) {
            test::TypeOver(f.EditNewName, "newcrop");
            act(f);
        });
        EXPECT_FALSE(saved);
        EXPECT_EQ(CropFile, "Old.CRO");
        EXPECT_FALSE(CopyMenu->Showing());
    }
}

// Shows the dialog twice. The first showing leaves "half typed" in the name field, and the second
// has to open with that field empty and the captions in French.
TEST(SaveAsDialog, EachShowingStartsWithAnEmptyNameInTheLanguageChosen) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SaveAs(user, "SOL", "Old.SOL", "Old soil", [](TCopyMenu& f) {
        EXPECT_EQ(f.Caption(), " Save as");
        EXPECT_EQ(f.CopyButton.Caption(), "Save");
        EXPECT_EQ(f.CancelButton.Caption(), "Cancel");
        EXPECT_EQ(f.LabelFileName.Caption(), "Existing File name");
        EXPECT_EQ(f.LabelSaveAs.Caption(), " Save as >>");
        EXPECT_EQ(f.LabelDescription.Caption(), "Description");
        EXPECT_EQ(f.LabelFileNameNew.Caption(), "File name");
        EXPECT_FALSE(f.EditOldName.CanUserAct());
        EXPECT_FALSE(f.EditExt.CanUserAct());
        EXPECT_FALSE(f.EditFullName.Visible);
        test::ExpectUsableLayout(f, "save as, English");
        test::TypeOver(f.EditNewName, "half typed");
        f.CancelButton.Click();
    });
    // Switched between the two showings, so the first is checked with the English captions and the
    // second with the French ones.
    Language = 1;
    SaveAs(user, "SOL", "Old.SOL", "Old soil", [](TCopyMenu& f) {
        EXPECT_EQ(f.EditNewName.Text(), "");
        EXPECT_TRUE(f.EditNewName.Focused());
        EXPECT_EQ(f.EditOldName.Text(), "Old.SOL");
        EXPECT_EQ(f.EditDescription.Text(), "Old soil");
        EXPECT_EQ(f.Caption(), " Enregistrer sous");
        EXPECT_EQ(f.CopyButton.Caption(), "Enregistrer");
        EXPECT_EQ(f.CancelButton.Caption(), "Annuler");
        EXPECT_EQ(f.LabelFileName.Caption(), "Nom de fichier existant");
        EXPECT_EQ(f.LabelSaveAs.Caption(), " Enregistrer sous >>");
        EXPECT_EQ(f.LabelFileNameNew.Caption(), "Nom de fichier");
        test::ExpectUsableLayout(f, "save as, French");
        // With a single letter typed, a selection of length 1 is the whole name.
        test::TypeOver(f.EditNewName, "x");
        f.EditNewName.Click();
        EXPECT_EQ(f.EditNewName.SelLength, 1) << "a click selects the whole name";
        f.CloseByUser();
    });
}

TEST(SaveAsDialog, TheNewFileIsListedByTheSimpleSelectionOnceWritten) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    folder.Write("DATA/a.MAN", "First management\n");
    CreateShellDialogs();
    // Opens the selection list anew on each call and returns the names it shows. The script is
    // registered again inside, since each opening needs its own.
    auto listed = [&] {
        std::vector<std::string> names;
        user.OnModal("SelectSimpleMenu", [&](ui::Form& f) {
            auto& s = static_cast<TSelectSimpleMenu&>(f);
            // Row 0 holds the column headings, so the file names start at row 1.
            for (int r = 1; r < s.StringGrid1.RowCount(); ++r)
                names.push_back(s.StringGrid1.Cells(0, r));
            // Cancelled, because only the listing is wanted and no choice should come out of it.
            s.CancelButton.Click();
        });
        OpenSelectSimple({"Select", "OK", "MAN", "(None)", "", ""});
        return names;
    };
    EXPECT_THAT(listed(), testing::ElementsAre("a.MAN"));
    // Asserted and not merely expected: the write below takes its file name from ManagementFile,
    // which is "b.MAN" only if this save succeeded.
    ASSERT_TRUE(SaveAs(user, "MAN", "a.MAN", "First management", TypeAndSave("b", "Second management")));
    folder.Write("DATA/" + ManagementFile, ManagementDescription + "\n"); // the editor writes it
    EXPECT_THAT(listed(), testing::ElementsAre("a.MAN", "b.MAN"));
}

} // namespace
