// The test support itself: the scripted user must catch what nobody expected, and the program folder
// must be fresh and found by the program.
#include "runtime/Files.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <gtest/gtest-spi.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Checks the helpers other tests lean on: a scripted user that stands in for the person at message
// boxes and modal windows, and a temporary program folder. Tests that must see the user complain
// build it inside EXPECT_NONFATAL_FAILURE, whose block has to end with exactly one failure
// containing the given text. The inner braces matter, because the user's destructor then runs
// within the capture and its closing complaints are caught too. A scripted user is the
// application's current driver while it lives, so users must be nested and end in reverse order.
struct Dialog : ui::Form {
    Dialog() : Form("Dialog") { OKButton.ModalResult = ui::mrOk; }
    ui::Button OKButton{this, "OKButton"};
};

TEST(ScriptedUser, FailsTheTestOnAMessageOrWindowNobodyExpected) {
    Dialog d;
    EXPECT_NONFATAL_FAILURE(
        {
            test::ScriptedUser user;
            ui::ShowMessage("surprise");
        },
        "unexpected message \"surprise\"");
    // The unexpected window must still return mrCancel instead of blocking. Another result would
    // make the inner EXPECT_EQ fail as well, and two failures do not satisfy the macro.
    EXPECT_NONFATAL_FAILURE(
        {
            test::ScriptedUser user;
            EXPECT_EQ(d.ShowModal(), ui::mrCancel);
        },
        "unexpected modal window \"Dialog\"");
    EXPECT_FALSE(d.Showing());
    // The message that fails to match must use up the expectation: were it also reported as never
    // met, there would be two failures.
    EXPECT_NONFATAL_FAILURE(
        {
            test::ScriptedUser user;
            user.ExpectMessage(HasSubstr("Onset.PAR"));
            ui::ShowMessage("Crop.PAR is missing");
        },
        "Crop.PAR is missing");
    // The text matches, but a question also needs a button, given either as the second argument of
    // ExpectMessage or through Answer().
    EXPECT_NONFATAL_FAILURE(
        {
            test::ScriptedUser user;
            user.ExpectMessage("Save?");
            ui::MessageDlg("Save?", ui::mtConfirmation, ui::mbYesNo);
        },
        "nobody answered");
}

TEST(ScriptedUser, FailsTheTestWhenWhatItWasToldOfNeverHappens) {
    // Nothing happens after the expectation is set, so the complaint has to come from the user's
    // destructor at the closing brace.
    EXPECT_NONFATAL_FAILURE(
        {
            test::ScriptedUser user;
            user.ExpectMessage("Done");
        },
        "expected a message");
    EXPECT_NONFATAL_FAILURE(
        {
            test::ScriptedUser user;
            user.OnModal("Dialog", [](ui::Form&) {});
        },
        "never shown");
    Dialog d;
    EXPECT_NONFATAL_FAILURE(
        {
            test::ScriptedUser user;
            user.OnModal("Dialog", [](ui::Form&) {});
            d.ShowModal();
        },
        "left it open");
}

TEST(ScriptedUser, AnswersQuestionsInOrderAndRecordsEveryMessage) {
    test::ScriptedUser user;
    user.ExpectMessage(HasSubstr("first"), ui::mrNo);
    user.ExpectMessage("plain");
    // This answer is queued before any question is asked, yet the first one takes the mrNo given
    // with its own expectation. mrYes waits for "another", which needs no ExpectMessage because an
    // answer is ready for it.
    user.Answer(ui::mrYes);
    EXPECT_EQ(ui::MessageDlg("the first question", ui::mtConfirmation, ui::mbYesNo), ui::mrNo);
    ui::ShowMessage("plain");
    EXPECT_EQ(ui::MessageDlg("another", ui::mtWarning, ui::mbYesNoCancel), ui::mrYes);
    EXPECT_THAT(user.MessageTexts(), ElementsAre("the first question", "plain", "another"));
    EXPECT_TRUE(user.Messages()[1].Plain);
    EXPECT_EQ(user.Messages()[2].Type, ui::mtWarning);
}

// Unattended, nothing fails the test: questions get their most cautious button, a window nobody scripted
// and one its script leaves open close without asking, and every message is kept.
TEST(ScriptedUser, UnattendedAnswersCautiouslyAndClosesWhatItIsShown) {
    Dialog d;
    bool asked = false;
    d.OnCloseQuery = [&asked](ui::Control&, bool&) { asked = true; };
    test::ScriptedUser user;
    user.Unattended();
    // Cancel is taken where it is offered; with only Yes and No, as in the next question, it is
    // No.
    EXPECT_EQ(ui::MessageDlg("keep?", ui::mtConfirmation, ui::mbYesNoCancel), ui::mrCancel);
    EXPECT_EQ(ui::MessageDlg("overwrite?", ui::mtConfirmation, ui::mbYesNo), ui::mrNo);
    ui::ShowMessage("done");
    EXPECT_EQ(d.ShowModal(), ui::mrCancel);
    // The same empty script fails an attended user with "left it open"; here the window is just
    // closed with mrCancel.
    user.OnModal("Dialog", [](ui::Form&) {});
    EXPECT_EQ(d.ShowModal(), ui::mrCancel);
    EXPECT_FALSE(d.Showing());
    EXPECT_FALSE(asked);
    EXPECT_THAT(user.MessageTexts(), ElementsAre("keep?", "overwrite?", "done"));
    user.ForgetMessages();
    EXPECT_TRUE(user.Messages().empty());
}

// At a real front end the toolkit measures the texts and sees the windows come and go.
TEST(ScriptedUser, LeavesDrawingAndMeasuringToTheToolkit) {
    // The two overrides that fail must not be reached, as the scripted user handles windows and
    // messages itself; the others must be passed through to this driver.
    struct Toolkit : ui::Driver {
        void RunModal(ui::Form&) override { ADD_FAILURE() << "the user works in modal windows"; }
        int ShowMessageBox(const ui::MessageBoxRequest&) override {
            ADD_FAILURE() << "the user answers messages";
            return ui::mrNone;
        }
        int TextWidth(const ui::TFont&, std::string_view text) override { return 100 * int(text.size()); }
        int TextHeight(const ui::TFont&) override { return 77; }
        void FormShown(ui::Form& f) override { events.push_back("shown " + f.Name); }
        void FormHidden(ui::Form& f) override { events.push_back("hidden " + f.Name); }
        std::vector<std::string> events;
    } toolkit;
    Dialog d;
    {
        test::ScriptedUser user(toolkit);
        // Three characters at 100 each give 300, a figure that shows the toolkit's own measure is
        // used.
        EXPECT_EQ(ui::App().CurrentDriver().TextWidth(d.Font, "abc"), 300);
        EXPECT_EQ(ui::App().CurrentDriver().TextHeight(d.Font), 77);
        user.ExpectMessage("saved");
        ui::ShowMessage("saved");
        test::ShowModal(user, d, [](Dialog& w) { w.OKButton.Click(); });
    }
    EXPECT_THAT(toolkit.events, ElementsAre("shown Dialog", "hidden Dialog"));
}

TEST(ScriptedUser, RestoresThePreviousDriver) {
    test::ScriptedUser outer;
    {
        test::ScriptedUser inner;
        EXPECT_EQ(&ui::App().CurrentDriver(), &inner);
    }
    EXPECT_EQ(&ui::App().CurrentDriver(), &outer);
}

TEST(ProgramFolder, IsFreshFoundByTheProgramAndRemovedAfterwards) {
    std::string root;
    {
        test::ProgramFolder folder;
        // Copied out because the folder object is gone by the time its removal is checked.
        root = folder.Root();
        EXPECT_EQ(rt::ExtractFilePath(ui::App().ExeName), root);
        for (const char* dir : {"DATA", "SIMUL", "OUTP", "OBS", "IMPORT"})
            EXPECT_TRUE(std::filesystem::is_directory(folder.Path(dir))) << dir;

        folder.Write("DATA/Test.txt", "20 °C\nline 2\n");
        // Opened as binary so that the line ends are compared exactly as they lie on disk.
        std::ifstream in(folder.Path("DATA/Test.txt"), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        // On disk the degree sign is the single byte B0 and each \n has become \r\n. The literal
        // is split because C is a hex digit and would otherwise be read as part of the \x escape.
        // Read() turns the byte back into the sign but keeps the \r\n.
        EXPECT_EQ(bytes.str(), "20 \xB0"
                               "C\r\nline 2\r\n");
        EXPECT_EQ(folder.Read("DATA/Test.txt"), "20 °C\r\nline 2\r\n");

        // Exists() and Remove() find the file whatever the case of its name.
        EXPECT_TRUE(folder.Exists("DATA/TEST.TXT"));
        folder.Remove("data/test.TXT");
        EXPECT_FALSE(folder.Exists("DATA/Test.txt"));
        EXPECT_NONFATAL_FAILURE(folder.Remove("DATA/Test.txt"), "no file");
    }
    EXPECT_FALSE(std::filesystem::exists(root));
    test::ProgramFolder other;
    EXPECT_NE(other.Root(), root);
}

TEST(ProgramFolder, HoldsTheShippedSettingsFiles) {
    test::ProgramFolder folder;
    std::filesystem::path shipped = std::filesystem::path(SELVANOR_RESOURCES_DIR) / "SIMUL";
    if (!std::filesystem::is_directory(shipped)) GTEST_SKIP() << "nothing shipped yet";
    for (const auto& entry : std::filesystem::directory_iterator(shipped))
        EXPECT_TRUE(folder.Exists("SIMUL/" + entry.path().filename().string())) << entry.path();
}

TEST(ResetHook, RunsForEveryProgramFolder) {
    int resets = 0;
    test::SetResetHook([&] { ++resets; });
    {
        test::ProgramFolder a;
        test::ProgramFolder b;
    }
    // Clearing the hook keeps c from being counted, so the total stays at 2, one for a and one for
    // b. It also matters after the test, since the lambda refers to the local variable resets.
    test::SetResetHook(nullptr);
    test::ProgramFolder c;
    EXPECT_EQ(resets, 2);
}

} // namespace
