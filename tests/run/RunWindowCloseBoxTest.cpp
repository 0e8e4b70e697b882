// The run window's close box asks as Main Menu does: it shows the exit panel with its save question and the
// window stays, with every output of the runs done so far; the outputs reach the output folder only once
// the user has answered.
#include "RunWindowFixture.h"
#include "core/Global.h"
#include "engine/SeasonRunner.h"
#include "run/RunWindow.h"
#include "shell/Main.h"
#include "shell/Select.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

// Checks that the run window's close box asks about saving instead of closing. SetUp cuts the
// example project down to two runs, and each case brings them to a different point, in both
// languages. The same sequence follows: close box, Save chosen, close box again, Cancel, close
// box, Save confirmed. The daily files named here are looked for under their plain names in SIMUL
// while the window is open, and with OutputFilePrefix in OUTP once they are kept.
const char* const DailyFiles[] = {"Crop.OUT", "Wabal.OUT", "Clim.OUT", "Salt.OUT"};

class RunWindowCloseBox : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        test::PrepareRunWindow(folder);
        // The example's first two runs as a project of their own.
        const std::string example = folder.Read("DATA/Wageningen.PRM");
        size_t third = 0;
        // Each search starts one character past the last match, so three passes end at the heading
        // of the third run.
        for (int block = 0; block < 3; ++block)
            third = example.find("Year number of cultivation", third + 1);
        ASSERT_NE(third, std::string::npos);
        // Cuts just after the last line break before that heading, so the project keeps whole
        // lines up to the end of run 2.
        folder.Write("DATA/Two.PRM", example.substr(0, example.rfind('\n', third) + 1));
    }
    // Language is global and the test's last pass is in French, so it is set back for whatever
    // runs next.
    void TearDown() override { Language = 0; }

    void SelectTwoRunProject() {
        test::SelectProject(user, "Two.PRM");
        ASSERT_EQ(MultipleProjectFile, "Two.PRM");
        // Confirms that the shortened text is read as a project of two runs.
        ASSERT_EQ(Simulation.RunCount, 2);
    }
    bool AnyOutputKept() {
        // One kept file is enough for true, so a false result means that none of the four is in
        // OUTP.
        for (const char* name : DailyFiles)
            if (folder.Exists("OUTP/" + OutputFilePrefix + name)) return true;
        return false;
    }
};

TEST_F(RunWindowCloseBox, ShowsTheSaveQuestionAndKeepsEveryOutputUntilTheUserAnswers) {
    struct Case {
        const char* what;
        std::function<void(TRunMenu&)> run;
        const char* stateEn;
        const char* stateFr;
    };
    const Case cases[] = {
        {"both runs to the end",
         [](TRunMenu& r) {
             // Each click takes one run to its end, so the second click loads and finishes run 2.
             for (int run = 1; run <= 2; ++run)
                 ASSERT_TRUE(r.ContinueButton.Click());
             ASSERT_EQ(r.Runner()->RunState(), RunPhase::AllRunsEnded);
         },
         "Run 2 of 2 ended", "Simulation 2 de 2 terminée"},
        {"paused after ten days",
         [](TRunMenu& r) {
             ASSERT_TRUE(r.EditStep.Click());
             test::TypeOver(r.EditStep, "10");
             ASSERT_TRUE(r.ContinueButton.Click());
             // The current day is the next one to simulate: after ten days, FirstSimDay to
             // FirstSimDay + 9 are done.
             ASSERT_EQ(r.Runner()->CurrentDayNr(), Simulation.FirstSimDay + 10);
         },
         "Run 1 of 2", "Simulation 1 de 2"},
    };
    user.Show(*MainMenu);
    SelectTwoRunProject();
    for (int language : {0, 1})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (language == 1 ? ", in French" : ", in English"));
            Language = language;
            // Every pass ends by saving, so the files of the pass before must go or AnyOutputKept
            // would find them.
            for (const char* name : DailyFiles)
                std::filesystem::remove(folder.Path("OUTP/" + OutputFilePrefix + name));
            // The work leaves the window itself through the save button, so the helper's own way
            // out, which does not save, is not taken.
            test::RunInWindow(user, [&](TRunMenu& r) {
                c.run(r);
                EXPECT_EQ(r.LabelRunNr.Caption(), language == 1 ? c.stateFr : c.stateEn);
                EXPECT_FALSE(r.CloseByUser()) << "the window stays";
                ASSERT_TRUE(r.Showing());
                EXPECT_TRUE(r.ExitPanel.Visible) << "the exit panel asks";
                EXPECT_EQ(r.LabelExit.Caption(),
                          language == 1 ? " Enregistrer résultats sur disque? " : " Save output on disk ? ");
                // Not saving is the choice at the first question, even after an earlier pass that
                // ended with Save.
                EXPECT_TRUE(r.RadioButtonNoSave.Checked());
                for (const char* name : DailyFiles)
                    EXPECT_TRUE(folder.Exists(std::string("SIMUL/") + name)) << name << " is not erased";
                EXPECT_FALSE(AnyOutputKept()) << "nothing is kept before the answer";
                // The choice made in the panel stands through another click of the close box.
                ASSERT_TRUE(r.RadioButtonSave.Click());
                EXPECT_FALSE(r.CloseByUser());
                EXPECT_TRUE(r.ExitPanel.Visible);
                EXPECT_TRUE(r.RadioButtonSave.Checked());
                EXPECT_TRUE(r.BitBtnExitS.Visible);
                // Cancel gives the run back where it was.
                const int next = r.Runner()->CurrentDayNr();
                // The day noted before Cancel must still be the current one afterwards: asking and
                // cancelling neither runs a day nor rewinds the run.
                ASSERT_TRUE(r.BitBtnCancel.Click());
                EXPECT_FALSE(r.ExitPanel.Visible);
                EXPECT_EQ(r.Runner()->CurrentDayNr(), next);
                EXPECT_TRUE(r.ContinueButton.Enabled);
                EXPECT_FALSE(AnyOutputKept());
                // The close box again, and the user keeps the outputs.
                EXPECT_FALSE(r.CloseByUser());
                ASSERT_TRUE(r.ExitPanel.Visible);
                // Save is chosen anew, so the test does not depend on whether Cancel kept the
                // earlier choice.
                ASSERT_TRUE(r.RadioButtonSave.Click());
                ASSERT_TRUE(r.BitBtnExitS.Click());
            });
            // Checked once the modal window has ended: only the confirmed answer brings the four
            // files into OUTP, for finished and paused runs alike.
            EXPECT_FALSE(RunMenu->Showing());
            for (const char* name : DailyFiles)
                EXPECT_TRUE(folder.Exists("OUTP/" + OutputFilePrefix + name)) << name << " is kept";
        }
}

} // namespace
