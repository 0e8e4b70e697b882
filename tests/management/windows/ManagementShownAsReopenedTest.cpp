// What the field management editor shows after a change is what it shows when opened again on the file
// its save wrote: a practice that changes the curve number by 0 % is one that does not affect runoff.
#include "ManagementEditorFixture.h"
#include "core/FileSteps.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Management.h"
#include "core/Project.h"
#include "dialogs/ConfirmUnit.h"
#include "management/windows/ManagementUnit.h"
#include "support/ChangeSequence.h"
#include "support/ConfirmAnswer.h"
#include "support/DrawEveryControl.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"
#include "support/ShownTexts.h"

#include <functional>
#include <string>

namespace management_shown_as_reopened {

// Texts that are not the file's: the name of the file, and what a chart shows (the user's choice of a
// view, which the editor opened again chooses afresh).
const std::set<std::string> NotOfTheFile = {"FileNameEdit", "RadioPlotCoeff", "RadioPlotErel"};
// Left out of the draws: those, and the description, which every save types.
std::set<std::string> NotDrawn() {
    std::set<std::string> names = NotOfTheFile;
    names.insert("ManDescriptionEdit");
    return names;
}

class ManagementShownAsReopened : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        folder.CopyResource("DATA");
        LoadInitialSettings();
        Language = 0;
        LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    }

    // Practices of none in a file of the user's, in use.
    static void StartPractices() {
        SetFieldManagementToNone();
        ManagementDescription = "no practices";
        SaveFieldManagement(DataPath + "field.MAN");
        TakeManagementFile("field.MAN", DataPath + "field.MAN");
    }

    void ChangeAndReopen(const std::function<void(TManagementMenu&)>& change, test::ShownTexts& shown,
                         test::ShownTexts& reopened) {
        test::OpenManagementEditor(user, [&](TManagementMenu& f) {
            change(f);
            shown = test::ShownTextsOf(f);
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            f.MainMenuButton.Click();
            user.DropScripts("ConfirmForm"); // nothing changed: nothing asked
            if (f.Showing()) {
                ADD_FAILURE() << "the editor did not save: " << testing::PrintToString(user.MessageTexts());
                f.CancelButton.Click();
            }
        });
        test::OpenManagementEditor(user, [&](TManagementMenu& f) {
            reopened = test::ShownTextsOf(f);
            f.CancelButton.Click();
        });
    }
};

// The field's practices chosen, then their change of the curve number brought to 0 %: typed, or stepped.
TEST_F(ManagementShownAsReopened, NoChangeOfTheCurveNumberIsShownAsRunoffNotAffected) {
    for (const bool stepped : {false, true}) {
        SCOPED_TRACE(stepped ? "stepped to 0 %" : "0 % typed");
        StartPractices();
        test::ShownTexts shown, reopened;
        ChangeAndReopen(
            [&](TManagementMenu& f) {
                test::ShowSheetsOf(f.RadioROfield);
                ASSERT_TRUE(f.RadioROfield.Click());
                if (stepped)
                    for (int i = 0; i < 10 && f.SpinButtonProcCN.CanUserAct(); ++i)
                        f.SpinButtonProcCN.ClickDown();
                else // the field is left for the other alternative's panel
                    test::TypeInto(f.EditAdjustCNProc, "0");
                EXPECT_TRUE(f.RadioROsoil.Checked()) << "no change of the curve number: runoff not affected";
            },
            shown, reopened);
        EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile));
    }
}

// One change at a time over the controls of the editor, each saved and the editor opened again on the
// file: it shows what it showed.
TEST_F(ManagementShownAsReopened, EachChangeShowsWhatTheSavedFileShows) {
    user.Unattended();
    for (unsigned seed : test::RoundTripSeeds(48)) {
        SCOPED_TRACE(test::RoundTripCase("field management editor", seed));
        test::Dice dice(seed);
        StartPractices();
        std::string drawn;
        test::ShownTexts shown, reopened;
        ChangeAndReopen(
            [&](TManagementMenu& f) {
                drawn = test::DrawOneReachable(f, dice, NotDrawn());
                test::TypeInto(f.ManDescriptionEdit, "changed " + drawn); // saved in any case
            },
            shown, reopened);
        EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile)) << "after a change of " << drawn;
    }
}

// Sequences of two to four changes in one session (a value typed and typed back, a month moved and given
// back, a mode switched and switched back, a control drawn as above), saved and the editor opened again on
// the file: it shows what it showed, and when every change was given back, what it showed when opened.
TEST_F(ManagementShownAsReopened, EachSequenceOfChangesShowsWhatTheSavedFileShows) {
    user.Unattended();
    for (unsigned seed : test::RoundTripSeeds(48)) {
        SCOPED_TRACE(test::RoundTripCase("field management editor", seed));
        test::Dice dice(seed);
        StartPractices();
        test::ChangeSequence sequence;
        test::ShownTexts shown, reopened;
        ChangeAndReopen(
            [&](TManagementMenu& f) {
                sequence.Draw(f, dice, NotDrawn(), {}, [&] {
                    test::TypeInto(f.ManDescriptionEdit, "changed in a sequence"); // saved in any case
                });
            },
            shown, reopened);
        sequence.ExpectShownAgain(shown, reopened, NotOfTheFile);
    }
}

} // namespace management_shown_as_reopened
