// What the off-season editor shows after a change is what it shows when opened again on the file its save
// wrote: the mulches and their effect, the water quality and its class, the wetted surface, and the events
// before and after the season with their dates.
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Management.h"
#include "core/Project.h"
#include "dialogs/ConfirmUnit.h"
#include "environment/ChooseFile.h"
#include "management/windows/ManagementForms.h"
#include "management/windows/OffSeason.h"
#include "runtime/Numbers.h"
#include "shell/ShellForms.h"
#include "support/ChangeSequence.h"
#include "support/ConfirmAnswer.h"
#include "support/DrawEveryControl.h"
#include "support/FieldInput.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"
#include "support/ShownTexts.h"

#include <functional>
#include <string>

namespace off_season_shown_as_reopened {

// Mulches before the season, water of 1.2 dS/m before it, two events before and one after.
constexpr const char* StrawFile =
    "Straw and a pre-irrigation\r\n"
    "     7.1       : Selvanor Version (August 2023)\r\n"
    "    30         : percentage (%) of ground surface covered by mulches BEFORE growing period\r\n"
    "     0         : percentage (%) of ground surface covered by mulches AFTER growing period\r\n"
    "    50         : effect (%) of mulches on reduction of soil evaporation\r\n"
    "     2         : number of irrigation events BEFORE growing period\r\n"
    "     1.2       : quality of irrigation water BEFORE growing period (dS/m)\r\n"
    "     1         : number of irrigation events AFTER growing period\r\n"
    "     0.0       : quality of irrigation water AFTER growing period (dS/m)\r\n"
    "    60         : percentage (%) of soil surface wetted by off-season irrigation\r\n"
    "\r\n"
    "   Day    Depth(mm)    When         \r\n"
    "   =================================\r\n"
    "    10        40       before season\r\n"
    "    30        25       before season\r\n"
    "     5        20       after season\r\n";

// Texts that are not the file's: the name of the file.
const std::set<std::string> NotOfTheFile = {"EditFile"};
// Left out of the draws: that, and the description, which every save types.
std::set<std::string> NotDrawn() {
    std::set<std::string> names = NotOfTheFile;
    names.insert("DescriptionEdit");
    return names;
}

class OffSeasonShownAsReopened : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateShellDialogs();
        CreateManagementForms();
        folder.CopyResource("DATA");
        LoadInitialSettings();
        Language = 0;
        // The whole of 1992 simulated, the crop from 1 May to 2 September: days on both sides of the season.
        LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    }

    // The file chosen as the main window chooses it.
    void ChooseStraw() {
        folder.Write("DATA/Straw.OFF", StrawFile);
        ASSERT_FALSE(ChooseFile("OFF", "Straw.OFF"));
    }

    // The editor as the main window opens it, `change` made, saved with Main Menu and Yes; then the saved
    // file chosen again and the editor opened on it.
    void ChangeAndReopen(const std::function<void(TOffSeasonForm&)>& change, test::ShownTexts& shown,
                         test::ShownTexts& reopened) {
        test::OpenModalClosedByScript(
            user, *OffSeasonForm, [] { OffSeasonForm->ShowModal(); },
            [&](TOffSeasonForm& f) {
                change(f);
                shown = test::ShownTextsOf(f);
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                f.MainButton.Click();
                user.DropScripts("ConfirmForm"); // nothing changed: nothing asked
                if (f.Showing()) {
                    ADD_FAILURE() << "the editor did not save: "
                                  << testing::PrintToString(user.MessageTexts());
                    f.CancelButton.Click();
                }
            });
        ASSERT_FALSE(ChooseFile("OFF", std::string(OffSeasonFile)));
        test::OpenModalClosedByScript(
            user, *OffSeasonForm, [] { OffSeasonForm->ShowModal(); },
            [&](TOffSeasonForm& f) {
                reopened = test::ShownTextsOf(f);
                f.CancelButton.Click();
            });
    }

    // A cell of the day or the depth of an event typed as a person types over it, and the table left.
    static void TypeOneCell(ui::StringGrid& grid, test::Dice& dice) {
        const int col = dice.Int(2, 3), row = dice.Int(1, 5);
        if (grid.EditCell(col, row, test::TypedNear(dice, grid.Cells(col, row))))
            grid.PressKey(ui::VK_RETURN);
        grid.Leave();
    }
};

// The depth of an event emptied: the event is one of 0 mm, which its file keeps and the table then shows.
TEST_F(OffSeasonShownAsReopened, AnEventWithoutADepthShowsTheZeroItsFileKeeps) {
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before ? "before the season" : "after the season");
        ChooseStraw();
        test::ShownTexts shown, reopened;
        ChangeAndReopen(
            [&](TOffSeasonForm& f) {
                ui::StringGrid& grid = before ? f.BeforeGrid : f.AfterGrid;
                test::ShowSheetsOf(grid);
                ASSERT_TRUE(grid.EditCell(3, 1, ""));
                grid.PressKey(ui::VK_RETURN);
                ASSERT_TRUE(grid.Leave());
                EXPECT_EQ(rt::Trim(grid.Cells(3, 1)), "0");
            },
            shown, reopened);
        EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile));
    }
}

// Events of the file beyond the off-seasons of the day (121 days before the crop, 120 after it): on day 200
// before the season and day 150 after it, which the tables cannot show. They are the file's: nothing
// changed writes nothing, a description-only save changes the description line alone.
TEST_F(OffSeasonShownAsReopened, EventsBeyondTheOffSeasonAreKeptAsTheFileGivesThem) {
    std::string file = StrawFile;
    file.replace(file.find("     2         : number of irrigation events BEFORE"), 6, "     3");
    file.replace(file.find("     1         : number of irrigation events AFTER"), 6, "     2");
    file.replace(file.find("     5        20       after season"), 0,
                 "   200        35       before season\r\n");
    file += "   150        15       after season\r\n";
    for (const bool described : {false, true}) {
        SCOPED_TRACE(described ? "a description-only save" : "nothing changed");
        folder.Write("DATA/Straw.OFF", file);
        ASSERT_FALSE(ChooseFile("OFF", "Straw.OFF"));
        test::ShownTexts shown, reopened;
        ChangeAndReopen(
            [&](TOffSeasonForm& f) {
                EXPECT_EQ(rt::Trim(f.BeforeGrid.Cells(2, 2)), "30");
                EXPECT_EQ(rt::Trim(f.BeforeGrid.Cells(2, 3)), "") << "beyond the off-season";
                if (described) test::TypeInto(f.DescriptionEdit, "Straw, described again");
            },
            shown, reopened);
        EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile));
        std::string expected = file;
        if (described) expected.replace(0, expected.find("\r\n"), "Straw, described again");
        EXPECT_EQ(folder.Read("DATA/Straw.OFF"), expected);
    }
}

// The file of the test above with one event before the season beyond the off-season of the day (day 200).
std::string WithAnEventBeyond() {
    std::string file = StrawFile;
    file.replace(file.find("     2         : number of irrigation events BEFORE"), 6, "     3");
    file.replace(file.find("     5        20       after season"), 0,
                 "   200        35       before season\r\n");
    return file;
}

// Clear All Events asks whether the event beyond the off-season goes too: Yes writes no event before the
// season, No keeps it alone, as read.
TEST_F(OffSeasonShownAsReopened, ClearAllAsksWhetherTheEventsBeyondTheOffSeasonGoToo) {
    const std::string file = WithAnEventBeyond();
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "cleared too" : "kept");
        folder.Write("DATA/Straw.OFF", file);
        ASSERT_FALSE(ChooseFile("OFF", "Straw.OFF"));
        test::ShownTexts shown, reopened;
        ChangeAndReopen(
            [&](TOffSeasonForm& f) {
                test::ShowSheetsOf(f.BeforeGrid);
                test::AnswerConfirm(
                    user, yes ? &TConfirmForm::BitBtnYes : &TConfirmForm::BitBtnNo,
                    {"The file also holds 1 irrigation event(s) beyond the off-season, not shown",
                     "Clear them too ?"});
                f.ClearBeforeButton.Click();
            },
            shown, reopened);
        const std::string saved = folder.Read("DATA/Straw.OFF");
        EXPECT_NE(saved.find(yes ? "     0         : number of irrigation events BEFORE"
                                 : "     1         : number of irrigation events BEFORE"),
                  std::string::npos)
            << saved;
        EXPECT_EQ(saved.find("    10        40       before season"), std::string::npos) << saved;
        EXPECT_EQ(saved.find("   200        35       before season") == std::string::npos, yes) << saved;
    }
}

// Five rows typed beside an event beyond the off-season: the writer would drop one, so the save is refused
// in the user's language, the editor stays, and the file is left as it was.
TEST_F(OffSeasonShownAsReopened, ATableFullBesideEventsBeyondTheOffSeasonIsRefused) {
    const std::string file = WithAnEventBeyond();
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language == 0 ? "English" : "French");
        Language = language;
        folder.Write("DATA/Straw.OFF", file);
        ASSERT_FALSE(ChooseFile("OFF", "Straw.OFF"));
        test::OpenModalClosedByScript(
            user, *OffSeasonForm, [] { OffSeasonForm->ShowModal(); },
            [&](TOffSeasonForm& f) {
                test::ShowSheetsOf(f.BeforeGrid);
                for (const int row : {3, 4, 5}) {
                    ASSERT_TRUE(f.BeforeGrid.EditCell(2, row, std::to_string(30 + 10 * row)));
                    f.BeforeGrid.PressKey(ui::VK_RETURN);
                    ASSERT_TRUE(f.BeforeGrid.EditCell(3, row, "10"));
                    f.BeforeGrid.PressKey(ui::VK_RETURN);
                }
                ASSERT_TRUE(f.BeforeGrid.Leave());
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                user.ExpectMessage(testing::HasSubstr(
                    language == 0 ? "1 irrigation event(s) of the file lie beyond the off-season before"
                                  : "1 application(s) d'irrigation du fichier se trouve(nt) au-delà"));
                f.MainButton.Click();
                EXPECT_TRUE(f.Showing()) << "the editor stays";
                f.CancelButton.Click();
            });
        EXPECT_EQ(folder.Read("DATA/Straw.OFF"), file);
    }
}

// The class of the water before the season picked and picked back: the water is the file's 1.2 dS/m, not
// the value of its class; the file is left as it was.
TEST_F(OffSeasonShownAsReopened, AWaterClassPickedBackGivesBackTheFilesWater) {
    for (int other : {0, 3}) {
        SCOPED_TRACE("class " + std::to_string(other) + " picked, then the file's again");
        ChooseStraw();
        test::ShownTexts opened, shown, reopened;
        ChangeAndReopen(
            [&](TOffSeasonForm& f) {
                test::ShowSheetsOf(f.ComboBoxECwPre);
                opened = test::ShownTextsOf(f);
                const int held = f.ComboBoxECwPre.ItemIndex();
                ASSERT_TRUE(f.ComboBoxECwPre.Pick(other));
                ASSERT_TRUE(f.ComboBoxECwPre.Pick(held));
                EXPECT_EQ(rt::Trim(f.EditECwPre.Text()), "1.2");
            },
            shown, reopened);
        EXPECT_TRUE(test::ShownAlike(opened, reopened, NotOfTheFile));
        EXPECT_EQ(folder.Read("DATA/Straw.OFF"), StrawFile);
    }
}

// One change at a time over the controls of the editor (a cell of a table of events among them), each saved
// and the editor opened again on the file: it shows what it showed.
TEST_F(OffSeasonShownAsReopened, EachChangeShowsWhatTheSavedFileShows) {
    user.Unattended();
    for (unsigned seed : test::RoundTripSeeds(48)) {
        SCOPED_TRACE(test::RoundTripCase("off-season editor", seed));
        test::Dice dice(seed);
        ChooseStraw();
        std::string drawn;
        test::ShownTexts shown, reopened;
        ChangeAndReopen(
            [&](TOffSeasonForm& f) {
                drawn = test::DrawOneReachable(f, dice, NotDrawn());
                // The tables are typed into cell by cell.
                if (drawn == "BeforeGrid" || drawn == "AfterGrid")
                    TypeOneCell(drawn == "BeforeGrid" ? f.BeforeGrid : f.AfterGrid, dice);
                test::TypeInto(f.DescriptionEdit, "changed " + drawn); // saved in any case
            },
            shown, reopened);
        EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile)) << "after a change of " << drawn;
    }
}

// Sequences of two to four changes in one session (a value typed and typed back, a month moved and given
// back, a mode switched and switched back, a control drawn as above), saved and the editor opened again on
// the file: it shows what it showed, and when every change was given back, what it showed when opened.
TEST_F(OffSeasonShownAsReopened, EachSequenceOfChangesShowsWhatTheSavedFileShows) {
    user.Unattended();
    for (unsigned seed : test::RoundTripSeeds(48)) {
        SCOPED_TRACE(test::RoundTripCase("off-season editor", seed));
        test::Dice dice(seed);
        ChooseStraw();
        test::ChangeSequence sequence;
        test::ShownTexts shown, reopened;
        ChangeAndReopen(
            [&](TOffSeasonForm& f) {
                sequence.Draw(f, dice, NotDrawn(), {},
                              [&] { test::TypeInto(f.DescriptionEdit, "changed in a sequence"); });
            },
            shown, reopened);
        sequence.ExpectShownAgain(shown, reopened, NotOfTheFile);
    }
}

} // namespace off_season_shown_as_reopened
