// The reference seasons reached the way a user reaches them: the program's start window, the main
// window's project selection, its run button and the run window's run button. The outputs must be those
// the season runner's reference test keeps (ReferenceSeasons.h), so that what the runner's tests certify
// is what a user runs.
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "engine/ReferenceSeasons.h"
#include "engine/SeasonRunner.h"
#include "run/RunWindow.h"
#include "shell/AllForms.h"
#include "shell/Main.h"
#include "shell/OpenUnit.h"
#include "shell/Select.h"
#include "support/ConfirmAnswer.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ReferenceSeasonsByUser, ProjectsChosenInTheMainWindowRunToTheReferenceSeasons) {
    test::ProgramFolder folder;
    folder.CopyResource("DATA");
    CreateAllForms();
    // The single-run reference seasons lie in the data folder beside the example project; writing them
    // loads drafts of them, which the start window's settings wipe out.
    SetProgramFolders(folder.Root());
    LoadInitialSettings();
    for (const reference::Season& s : reference::Seasons)
        reference::WriteSeasonProject(s);

    struct Case {
        std::string project;   // as listed in the selection dialog
        std::string reference; // its reference seasons
        int runs;
    };
    std::vector<Case> cases = {{"Wageningen.PRM", reference::ThreeRuns, 3}};
    for (const reference::Season& s : reference::Seasons)
        cases.push_back({reference::ProjectName(s), s.name, s.years});

    test::ScriptedUser user;
    user.Show(*OpenMenu);
    user.OnModal("MainMenu", [&](ui::Form& main) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.project);
            user.OnModal("SelectMenu", [&c](ui::Form& f) {
                auto& s = static_cast<TSelectMenu&>(f);
                bool listed = false;
                for (int r = 1; r < s.StringGrid1.RowCount(); ++r) {
                    if (s.StringGrid1.Cells(0, r) != c.project) continue;
                    s.StringGrid1.SelectCell(0, r);
                    listed = true;
                }
                EXPECT_TRUE(listed);
                ASSERT_TRUE(s.OkButton.Click());
            });
            ASSERT_TRUE(MainMenu->ProjectButton.Click());
            ASSERT_TRUE(MainMenu->SelectButtonBis.Click());

            std::string actual;
            user.OnModal("RunMenu", [&](ui::Form& f) {
                auto& r = static_cast<TRunMenu&>(f);
                EXPECT_TRUE(r.RadioRun.Checked()) << "ETo and rain come from files: a click runs a whole run";
                for (int run = 1; run <= c.runs; ++run)
                    ASSERT_TRUE(r.ContinueButton.Click());
                ASSERT_EQ(r.Runner()->RunState(), RunPhase::AllRunsEnded);
                r.Runner()->CloseOutputsForViewing();
                actual = reference::Outputs();
                r.Runner()->ReopenOutputsAfterViewing();
                ASSERT_TRUE(r.ExitButton.Click());
                ASSERT_TRUE(r.BitBtnExitNOS.Click());
            });
            ASSERT_TRUE(MainMenu->SimulationButton.Click());
            const std::string difference = reference::Compare(reference::ReadReference(c.reference), actual);
            EXPECT_TRUE(difference.empty()) << c.reference << ", " << difference;
        }
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes); // the close box asks as Exit Program does
        main.CloseByUser();
    });
    ASSERT_TRUE(OpenMenu->StartButton.Click());
    EXPECT_TRUE(user.Messages().empty());
}

} // namespace
