// The output files dialog: the fourteen selection flags shown as file lines and read back, the common
// name part checked and assigned, and what OK, Cancel and the close box store.
#include "results/windows/OutputFilesDialog.h"
#include "core/Global.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/ValidatedInput.h"
#include "results/windows/ResultsForms.h"
#include "shell/ShellForms.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include "support/FieldInput.h"
#include "support/LayoutCheck.h"

#include <functional>
#include <string>

using testing::HasSubstr;

namespace {

using Flags = std::array<bool, NrOutputFiles>;

// Entry i holds flag i + 1, so flag 11 is [10] and flag 14 is [13]. The tests below subtract one
// wherever they loop over flag numbers.
Flags AllFlags(bool value) {
    Flags f;
    f.fill(value);
    return f;
}

// The dialog reads and stores its result in the globals OutputFilesSelected and OutputFilePrefix.
// The tests therefore work the controls inside Show and check those globals once it has returned.
struct OutputFilesDialog : testing::Test {
    test::ProgramFolder folder;
    test::ScriptedUser user;

    // Every test starts with all fourteen flags on and the name "Project", so a flag found off or
    // another name afterwards comes from the test's own clicks.
    void SetUp() override {
        CreateShellDialogs();
        CreateResultsForms();
        OutputFilesSelected = AllFlags(true);
        OutputFilePrefix = "Project";
    }

    // Whether the simulation has anything to evaluate against.
    bool evaluationPossible = true;

    // Opens the dialog as the run window does; `act` works in it and must leave it closed. True unless
    // cancelled.
    bool Show(std::function<void(TOutputMenu&)> act) {
        // The handler has to be registered before OpenOutputMenu, because that call returns only
        // after the dialog has closed. `act` is copied into the handler, while the tests' own
        // lambdas may capture locals by reference since they run before Show returns.
        user.OnModal("OutputMenu", [act](ui::Form& f) {
            act(static_cast<TOutputMenu&>(f));
            EXPECT_FALSE(f.Showing()) << "the test left the dialog open";
            // A dialog left open is already reported as a failure above. Closing it here lets the
            // modal call end so that the remaining checks can still run.
            if (f.Showing()) f.CloseByUser();
        });
        // evaluationPossible is read at this moment, so a test that changes it must do so before
        // calling Show.
        return OpenOutputMenu(evaluationPossible);
    }
    // Call this before the Show whose OK button raises the question: the question opens inside
    // that Show, while `act` is still running. The handler is found by the form's name, so it may
    // be registered ahead of the one for "OutputMenu".
    void AnswerConfirm(bool yes) {
        user.OnModal("ConfirmForm", [yes](ui::Form& f) {
            auto& c = static_cast<TConfirmForm&>(f);
            EXPECT_FALSE(c.BitBtnCancel.Enabled) << "a yes/no question";
            (yes ? c.BitBtnYes : c.BitBtnNo).Click();
        });
    }
};

// The boxes of the lines in the order of the flags 1..10, 12, 13.
std::vector<ui::CheckBox*> Boxes(TOutputMenu& d) {
    // For flags 1 to 10 the box of flag n is at n - 1. Flag 11 has no box, so positions 10 and 11
    // hold flags 12 and 13, and loops that use n - 1 must stop at 10.
    return {&d.CheckBoxRun,  &d.CheckBoxClim,    &d.CheckBoxCrop,     &d.CheckBoxWabal,
            &d.CheckBoxProf, &d.CheckBoxSalt,    &d.CheckBoxCompWC,   &d.CheckBoxCompEC,
            &d.CheckBoxInet, &d.CheckBoxHarvest, &d.CheckBoxEvalData, &d.CheckBoxEvalStat};
}

TEST_F(OutputFilesDialog, CaptionsAndLinesInBothLanguages) {
    for (int language : {0, 1}) {
        Language = language;
        const bool fr = language == 1;
        OutputFilesSelected = AllFlags(true);
        // One line off among lines that are on lets a single showing check both states: climate
        // stands for the unchecked line, crop for the checked one.
        OutputFilesSelected[1] = false; // climate
        Show([&](TOutputMenu& d) {
            EXPECT_EQ(d.Caption(), fr ? " Fichiers Output" : " Output files");
            EXPECT_EQ(d.PathButton.Caption(), fr ? "Dossier" : "Path");
            EXPECT_EQ(d.AcceptButton.Caption(), fr ? "Attribuer" : "Assign");
            EXPECT_EQ(d.CancelButton.Caption(), fr ? "Annuler" : "Cancel");
            EXPECT_EQ(d.ReturnButton.Caption(), "OK");
            EXPECT_EQ(d.LabelOut1.Caption(),
                      fr ? "Partie commune du nom de fichier" : "Common part File Name");
            EXPECT_EQ(d.GroupBoxDaily.Caption(), fr ? " résultats journalières: " : " daily results: ");
            EXPECT_EQ(d.GroupBoxEval.Caption(), fr ? " évaluation des résultats de la simulation: "
                                                   : " evaluation of simulation results: ");
            EXPECT_EQ(d.BitBtnDailyAll.Caption(), fr ? "tous" : "all");
            EXPECT_EQ(d.LabelOut3.Caption(), fr ? "aucun" : "none");
            EXPECT_EQ(d.LabelNameHeading.Caption(),
                      fr ? "  nom de fichier       " : "  file name            ");
            EXPECT_EQ(d.LabelPathName.Caption(), OutputPath);
            EXPECT_TRUE(d.ReturnButton.Focused());
            EXPECT_FALSE(d.CheckBoxNotEval.Visible);
            // A checked line shows its description, an unchecked one its plain text, in the language.
            EXPECT_TRUE(d.StaticTextCrop.Visible);
            // Two controls share the text of a line and swap visibility: StaticTextCrop while the
            // box is checked, LabelCropS while it is not. The file name in LabelCrop stays in
            // place and is only enabled or disabled.
            EXPECT_FALSE(d.LabelCropS.Visible);
            EXPECT_EQ(d.StaticTextCrop.Caption(), fr ? "  Développement et production de la culture"
                                                     : "  Crop development and production");
            EXPECT_FALSE(d.CheckBoxClim.Checked());
            EXPECT_FALSE(d.StaticTextClim.Visible);
            EXPECT_TRUE(d.LabelClimS.Visible);
            EXPECT_EQ(d.LabelClimS.Caption(), fr ? "Données d'entrée du climat" : "Climate input data");
            EXPECT_FALSE(d.LabelClim.Enabled);
            EXPECT_TRUE(d.LabelCrop.Enabled);
            // Name and ending read as one file name.
            EXPECT_EQ(d.LabelClim.Caption() + d.LabelXclim.Caption(), "ProjectClim.OUT");
            // The ending is a separate label, so it must start exactly where the name label stops.
            // Its position depends on the width of the common part and has to be worked out again
            // after each assignment.
            EXPECT_EQ(d.LabelXclim.Left, d.LabelClim.Left + d.LabelClim.Width);
            EXPECT_EQ(d.LabelEvalStat.Caption() + d.LabelXEvalStat.Caption(), "ProjectEvalStat.OUT");
            test::ExpectUsableLayout(d, "OutputMenu");
            d.CancelButton.Click();
        });
    }
}

// Flags 11 and 14 are the switches of the daily and the evaluation group. A group switched off
// shows its lines unchecked even where their own flags are on, and OK then stores those lines as
// off.
TEST_F(OutputFilesDialog, TheGroupFlagsDecideWhatTheLinesShowAndOKWritesThemBack) {
    struct Case {
        const char* what;
        Flags in;
        bool notEval;
        // Serves twice: as the state of the boxes when the dialog opens, and as the flags stored
        // by an OK without any click.
        Flags out;
    };
    Flags noDailyGroup = AllFlags(true);
    noDailyGroup[10] = false; // flag 11
    Flags noDailyOut = AllFlags(true);
    // Clears the nine daily lines, flags 2 to 10, together with their group flag 11. Flag 1, the
    // run file, is outside the group and stays on.
    for (int n = 2; n <= 11; ++n)
        noDailyOut[static_cast<size_t>(n - 1)] = false;
    Flags noEvalGroup = AllFlags(true);
    noEvalGroup[13] = false; // flag 14
    Flags noEvalOut = AllFlags(true);
    noEvalOut[11] = noEvalOut[12] = noEvalOut[13] = false;
    // The mixture is deliberate: with 12 off but 13 and 14 on, the case would fail if OK set,
    // cleared or recomputed the three flags while the evaluation group is hidden.
    Flags notAvailable = AllFlags(true);
    notAvailable[11] = false; // flag 12 off, 13 and 14 on: kept as they are
    const Case cases[] = {
        {"daily group off", noDailyGroup, false, noDailyOut},
        {"evaluation group off", noEvalGroup, false, noEvalOut},
        {"no evaluation data", notAvailable, true, notAvailable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OutputFilesSelected = c.in;
        evaluationPossible = !c.notEval;
        const bool accepted = Show([&](TOutputMenu& d) {
            EXPECT_EQ(d.GroupBoxEval.Visible, !c.notEval);
            auto boxes = Boxes(d);
            for (int n = 1; n <= 10; ++n)
                EXPECT_EQ(boxes[static_cast<size_t>(n - 1)]->Checked(), c.out[static_cast<size_t>(n - 1)])
                    << "flag " << n;
            // When the group is hidden the state of its boxes does not matter. Only the stored
            // flags are checked then, after the dialog has closed.
            if (!c.notEval) {
                EXPECT_EQ(d.CheckBoxEvalData.Checked(), c.out[11]);
                EXPECT_EQ(d.CheckBoxEvalStat.Checked(), c.out[12]);
            }
            d.ReturnButton.Click();
        });
        EXPECT_EQ(OutputFilesSelected, c.out);
        EXPECT_TRUE(accepted);
    }
}

// Two showings in a row: the second opens on the flags the first one stored, so its starting state
// depends on the clicks made in the first.
TEST_F(OutputFilesDialog, AllNoneAndTheLineTextsChangeOnlyTheirBoxes) {
    Show([](TOutputMenu& d) {
        EXPECT_TRUE(d.LabelOut3.Click()); // "none"
        EXPECT_TRUE(d.CheckBoxRun.Checked());
        EXPECT_TRUE(d.CheckBoxEvalData.Checked());
        auto boxes = Boxes(d);
        for (int n = 2; n <= 10; ++n)
            EXPECT_FALSE(boxes[static_cast<size_t>(n - 1)]->Checked()) << "flag " << n;
        EXPECT_TRUE(d.LabelSaltS.Visible);
        EXPECT_FALSE(d.StaticTextSalt.Visible);
        // A click on the text of a line toggles it as a click on its box does.
        EXPECT_TRUE(d.LabelSaltS.Click());
        EXPECT_TRUE(d.CheckBoxSalt.Checked());
        EXPECT_TRUE(d.StaticTextSalt.Visible);
        EXPECT_TRUE(d.LabelSalt.Enabled);
        EXPECT_TRUE(d.LabelHarvestS.Click());
        EXPECT_TRUE(d.CheckBoxHarvest.Checked());
        // The run line is still checked, so here the text to click is the StaticText one.
        EXPECT_TRUE(d.StaticTextRun.Click());
        EXPECT_FALSE(d.CheckBoxRun.Checked());
        EXPECT_FALSE(d.LabelRun.Enabled);
        EXPECT_TRUE(d.CheckBoxEvalStat.Click());
        d.ReturnButton.Click();
    });
    Flags expected = AllFlags(false);
    // Flags 6 and 10 were clicked back on, 11 follows because a daily line is on, 12 was never
    // touched, and 14 follows from 12. Flags 1 and 13 were clicked off.
    for (int n : {6, 10, 11, 12, 14})
        expected[static_cast<size_t>(n - 1)] = true;
    EXPECT_EQ(OutputFilesSelected, expected);

    // "All" reaches only flags 2 to 10, so the run and evaluation statistics lines must still be
    // off, as the first showing stored them.
    Show([](TOutputMenu& d) {
        EXPECT_TRUE(d.BitBtnDailyAll.Click());
        auto boxes = Boxes(d);
        for (int n = 2; n <= 10; ++n)
            EXPECT_TRUE(boxes[static_cast<size_t>(n - 1)]->Checked()) << "flag " << n;
        EXPECT_TRUE(d.StaticTextInet.Visible);
        EXPECT_FALSE(d.CheckBoxRun.Checked());
        EXPECT_FALSE(d.CheckBoxEvalStat.Checked());
        // The panel around "none" clears the daily lines just as its label does.
        d.PanelNone.Click();
        EXPECT_FALSE(d.CheckBoxClim.Checked());
        d.ReturnButton.Click();
    });
    // The stored group flag follows the lines: one daily line on was enough to set it in the first
    // showing, and with all nine off it is cleared.
    EXPECT_FALSE(OutputFilesSelected[10]) << "no daily file: flag 11 off";
}

TEST_F(OutputFilesDialog, AssignTakesANameWithoutBlanksAndKeepsAFileOfThatName) {
    // The file carries the very name about to be assigned, which shows that taking a name neither
    // removes nor empties an existing file.
    folder.Write("OUTP/MyRun.OUT", "results of another day\n");
    Show([&](TOutputMenu& d) {
        test::TypeOver(d.EditFileName, "My Run");
        EXPECT_TRUE(d.AcceptButton.Click());
        EXPECT_EQ(d.EditFileName.Text(), "MyRun");
        // EditedPrefix holds the assigned name while the dialog is open. The global
        // OutputFilePrefix takes it over only when the dialog closes.
        EXPECT_EQ(d.EditedPrefix, "MyRun");
        EXPECT_EQ(d.LabelClim.Caption() + d.LabelXclim.Caption(), "MyRunClim.OUT");
        EXPECT_EQ(d.LabelXclim.Left, d.LabelClim.Left + d.LabelClim.Width);
        EXPECT_TRUE(d.Showing());
        EXPECT_EQ(OutputFilePrefix, "Project") << "Assign stores nothing yet";
        d.ReturnButton.Click(); // the name is the one assigned: no question
    });
    EXPECT_EQ(OutputFilePrefix, "MyRun");
    // The text was handed over with \n and is read back with \r\n, so the comparison has to use
    // the latter.
    EXPECT_EQ(folder.Read("OUTP/MyRun.OUT"), "results of another day\r\n");
}

TEST_F(OutputFilesDialog, ANameThatWouldLeaveTheOutputFolderIsRefused) {
    for (int language : {0, 1}) {
        Language = language;
        // The first three contain a path separator, / or \. The last consists of blanks only,
        // which leaves an empty name once the blanks are taken out.
        for (const char* bad : {"../up", "sub/run", "a\\b", "   "}) {
            SCOPED_TRACE(bad);
            user.ExpectMessage(HasSubstr(language == 1 ? "ERREUR:" : "ERROR:"));
            const bool accepted = Show([&](TOutputMenu& d) {
                d.CheckBoxCrop.Click(); // work that a refused name must not undo
                test::TypeOver(d.EditFileName, bad);
                EXPECT_TRUE(d.AcceptButton.Click());
                EXPECT_EQ(d.EditFileName.Text(), "Project");
                EXPECT_TRUE(d.EditFileName.Focused());
                EXPECT_EQ(d.EditedPrefix, "Project");
                EXPECT_FALSE(d.CheckBoxCrop.Checked()) << "the message's closing keeps the boxes";
                EXPECT_TRUE(d.Showing());
                // Cancel also prepares the next pass: since nothing is stored, the crop line opens
                // checked again and the single click above unchecks it each time.
                d.CancelButton.Click();
            });
            EXPECT_FALSE(accepted);
        }
    }
    EXPECT_EQ(OutputFilePrefix, "Project");
    EXPECT_TRUE(OutputFilesSelected[2]);
}

// The three parts build on each other: the name goes from "Project" to "Trial2" in the second
// part, and French set there also applies to the message expected in the third.
TEST_F(OutputFilesDialog, OKWithAChangedNameAsksWhetherToAssignIt) {
    // No: the old name stays, the selection is stored and the dialog closes.
    AnswerConfirm(false);
    Show([](TOutputMenu& d) {
        d.CheckBoxWabal.Click();
        test::TypeOver(d.EditFileName, "Trial");
        d.ReturnButton.Click();
    });
    EXPECT_EQ(OutputFilePrefix, "Project");
    // "No" turns down only the name. The water balance line clicked off in the same showing is
    // stored all the same.
    EXPECT_FALSE(OutputFilesSelected[3]);
    EXPECT_EQ(ConfirmForm->LabelQuestion.Caption(), "Assign 'Trial'");
    EXPECT_EQ(ConfirmForm->LabelFileType.Caption(), "as common part of File Name ?");

    // Yes with a good name: assigned and stored.
    Language = 1;
    AnswerConfirm(true);
    Show([](TOutputMenu& d) {
        test::TypeOver(d.EditFileName, " Trial 2 ");
        d.ReturnButton.Click();
    });
    // The question shows the typed name without its outer blanks, 'Trial 2', whereas the stored
    // name loses the inner blank too and becomes "Trial2".
    EXPECT_EQ(ConfirmForm->LabelQuestion.Caption(), "Assigner 'Trial 2'");
    EXPECT_EQ(ConfirmForm->LabelFileType.Caption(), "comme pièce commune du nom de fichier?");
    EXPECT_EQ(OutputFilePrefix, "Trial2");

    // Yes with a refused name: the message, and the dialog stays open with nothing stored.
    AnswerConfirm(true);
    user.ExpectMessage(HasSubstr("nom de fichier illégal"));
    Show([](TOutputMenu& d) {
        d.CheckBoxProf.Click();
        test::TypeOver(d.EditFileName, "x/y");
        d.ReturnButton.Click();
        EXPECT_TRUE(d.Showing());
        // After a refusal the field shows "Project" even though "Trial2" is the stored name at
        // this point. It does not return to the last assigned name.
        EXPECT_EQ(d.EditFileName.Text(), "Project");
        d.CancelButton.Click();
    });
    EXPECT_EQ(OutputFilePrefix, "Trial2");
    // The profile line was clicked off before the refused OK. It is still on here because neither
    // that OK nor the Cancel stored the boxes.
    EXPECT_TRUE(OutputFilesSelected[4]);
}

// The close box lies between OK and Cancel: the assigned name is stored as with OK, the boxes are
// dropped as with Cancel, and the opening call reports true.
TEST_F(OutputFilesDialog, TheCloseBoxKeepsAnAssignedNameButNotTheBoxes) {
    const bool closed = Show([](TOutputMenu& d) {
        d.CheckBoxRun.Click();
        test::TypeOver(d.EditFileName, "Season");
        d.AcceptButton.Click();
        d.CloseByUser();
    });
    EXPECT_EQ(OutputFilePrefix, "Season");
    EXPECT_TRUE(OutputFilesSelected[0]);
    EXPECT_TRUE(closed) << "the close box is no Cancel";
    EXPECT_FALSE(DialogAccepted) << "the answer is not left for a later window";

    // A new showing starts from the shared state again.
    const bool cancelled = !Show([](TOutputMenu& d) {
        // The box was unchecked when the first showing closed, so finding it checked proves that
        // the dialog reloads from the globals and not from its own controls.
        EXPECT_TRUE(d.CheckBoxRun.Checked());
        EXPECT_EQ(d.EditFileName.Text(), "Season");
        // Typed but never assigned: Cancel must drop it without asking. No answer to the question
        // is prepared here.
        test::TypeOver(d.EditFileName, "Other");
        d.CancelButton.Click();
    });
    EXPECT_EQ(OutputFilePrefix, "Season");
    EXPECT_TRUE(cancelled);
}

TEST_F(OutputFilesDialog, PathOpensTheFolderDialogForTheOutputFolder) {
    // Both switches start as true so that it shows when the Path button clears them. The folder
    // dialog must find both off to work on the output folder.
    PathDialogData = true;
    PathDialogObs = true;
    // This dialog opens on top of the output dialog, from the click inside `act`, so its handler
    // has to be in place before Show.
    user.OnModal("PathMenu", [](ui::Form& f) {
        EXPECT_FALSE(PathDialogData);
        EXPECT_FALSE(PathDialogObs);
        f.CloseByUser();
    });
    Show([&](TOutputMenu& d) {
        d.CheckBoxClim.Click();
        EXPECT_TRUE(d.PathButton.Click());
        EXPECT_EQ(d.LabelPathName.Caption(), OutputPath);
        // Coming back from another window must not reload the boxes from the stored flags, in
        // which climate is still on.
        EXPECT_FALSE(d.CheckBoxClim.Checked()) << "kept across the folder dialog";
        d.ReturnButton.Click();
    });
    EXPECT_FALSE(OutputFilesSelected[1]);
}

} // namespace
