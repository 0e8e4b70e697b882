// The confirm dialog as the editors use it: they ask through AskConfirm, which sets the question, shows it
// modally and turns the two hidden check boxes into the answer.
#include "dialogs/ConfirmUnit.h"
#include "core/Global.h"
#include "runtime/Numbers.h"
#include "shell/ShellForms.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include "support/LayoutCheck.h"

#include <functional>

namespace {

struct Answer {
    bool Cancelled;
    bool Yes;
};

// Asks as a caller does, through AskConfirm, and returns the answer it hands back.
Answer Ask(test::ScriptedUser& user, const std::string& line1, const std::string& line2, bool threeWay,
           std::function<void(TConfirmForm&)> act) {
    CreateShellDialogs();
    user.OnModal(ConfirmForm->Name, [act](ui::Form& f) { act(static_cast<TConfirmForm&>(f)); });
    const ConfirmAnswer answer = AskConfirm(line1, line2, threeWay);
    return {answer == ConfirmAnswer::Cancel, answer == ConfirmAnswer::Yes};
}

TEST(ConfirmDialog, EveryWayOfAnsweringReachesTheCaller) {
    struct Case {
        const char* What;
        bool ThreeWay;
        std::function<void(TConfirmForm&)> Act;
        bool Cancelled, Yes;
    };
    const Case cases[] = {
        {"Yes", true, [](TConfirmForm& f) { f.BitBtnYes.Click(); }, false, true},
        {"No", true, [](TConfirmForm& f) { f.BitBtnNo.Click(); }, false, false},
        {"Cancel", true, [](TConfirmForm& f) { f.BitBtnCancel.Click(); }, true, false},
        {"Escape", true, [](TConfirmForm& f) { f.BitBtnNo.PressKey(ui::VK_ESCAPE); }, true, false},
        {"Enter on the first focus", true,
         [](TConfirmForm& f) {
             EXPECT_TRUE(f.BitBtnYes.Focused());
             f.BitBtnYes.PressKey(ui::VK_RETURN);
         },
         false, true},
        {"close box", true, [](TConfirmForm& f) { f.CloseByUser(); }, true, false},
        {"Yes to a yes/no question", false, [](TConfirmForm& f) { f.BitBtnYes.Click(); }, false, true},
        {"No to a yes/no question", false, [](TConfirmForm& f) { f.BitBtnNo.Click(); }, false, false},
        {"close box of a yes/no question", false, [](TConfirmForm& f) { f.CloseByUser(); }, true, false},
    };
    test::ProgramFolder folder;
    test::ScriptedUser user;
    for (const Case& c : cases) {
        // The previous answer must not leak into this one.
        Answer a = Ask(user, "Save changes", "to Crop File ?", c.ThreeWay, c.Act);
        EXPECT_EQ(a.Cancelled, c.Cancelled) << c.What;
        EXPECT_EQ(a.Yes, c.Yes) << c.What;
        EXPECT_FALSE(ConfirmForm->Showing()) << c.What;
    }
}

// The callers ask through AskConfirm: it must show their two lines, offer Cancel only when asked to,
// and turn the hidden check boxes into the answer, the close box counting as cancel.
TEST(ConfirmDialog, AskConfirmShowsTheQuestionAndReturnsTheAnswer) {
    struct Case {
        const char* What;
        bool WithCancel;
        std::function<void(TConfirmForm&)> Act;
        ConfirmAnswer Expected;
    };
    const Case cases[] = {
        {"Yes", true, [](TConfirmForm& f) { f.BitBtnYes.Click(); }, ConfirmAnswer::Yes},
        {"No", true, [](TConfirmForm& f) { f.BitBtnNo.Click(); }, ConfirmAnswer::No},
        {"Cancel", true, [](TConfirmForm& f) { f.BitBtnCancel.Click(); }, ConfirmAnswer::Cancel},
        {"No to a yes/no question", false, [](TConfirmForm& f) { f.BitBtnNo.Click(); }, ConfirmAnswer::No},
        {"close box of a yes/no question", false, [](TConfirmForm& f) { f.CloseByUser(); },
         ConfirmAnswer::Cancel},
    };
    test::ProgramFolder folder;
    test::ScriptedUser user;
    CreateShellDialogs();
    for (const Case& c : cases) {
        std::string line1, line2;
        bool cancelShown = !c.WithCancel;
        user.OnModal("ConfirmForm", [&](ui::Form& f) {
            auto& form = static_cast<TConfirmForm&>(f);
            line1 = form.StaticTextLine1.Caption();
            line2 = form.StaticTextLine2.Caption();
            cancelShown = form.BitBtnCancel.Visible;
            c.Act(form);
        });
        EXPECT_EQ(AskConfirm("Delete File", " «A.CRO» ?", c.WithCancel), c.Expected) << c.What;
        EXPECT_EQ(line1, "Delete File") << c.What;
        EXPECT_EQ(line2, " «A.CRO» ?") << c.What;
        EXPECT_EQ(cancelShown, c.WithCancel) << c.What;
    }
}

TEST(ConfirmDialog, CaptionsInBothLanguagesAndTheCancelButtonOnlyForThreeWayQuestions) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    struct Seen {
        std::string Window, Yes, No, Cancel;
        bool CancelShown;
    } seen;
    auto look = [&](TConfirmForm& f) {
        seen = {f.Caption(), f.BitBtnYes.Caption(), f.BitBtnNo.Caption(), f.BitBtnCancel.Caption(),
                f.BitBtnCancel.Visible};
        f.BitBtnNo.Click();
    };
    Ask(user, "Save changes", "to Crop File ?", true, look);
    EXPECT_EQ(seen.Window, "  Confirm");
    EXPECT_EQ(seen.Yes, "Yes");
    EXPECT_EQ(seen.No, "No");
    EXPECT_EQ(seen.Cancel, "Cancel");
    EXPECT_TRUE(seen.CancelShown);

    Language = 1;
    Ask(user, "Enregistrer les modifications", "au Fichier de Culture ?", false, look);
    EXPECT_EQ(seen.Window, "  Confirmer");
    EXPECT_EQ(seen.Yes, "Oui");
    EXPECT_EQ(seen.No, "Non");
    EXPECT_EQ(seen.Cancel, "Annuler");
    EXPECT_FALSE(seen.CancelShown);
}

TEST(ConfirmDialog, TheTextColumnSetsTheWidthButNeverBelowTheButtons) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    CreateShellDialogs();
    TConfirmForm& f = *ConfirmForm;
    const int charWidth = ui::App().CurrentDriver().TextWidth(f.StaticTextLine1.Font, "x");

    // A long question: the window is the text column with its margins (left edge 70, right margin 10),
    // the shorter line as wide as the longer one, centred over it.
    const std::string longLine(60, 'x');
    Ask(user, longLine, "to Crop File ?", true, [&](TConfirmForm& form) {
        EXPECT_EQ(form.Width, 60 * charWidth + 80);
        EXPECT_EQ(form.StaticTextLine1.Left, 70);
        EXPECT_EQ(form.StaticTextLine2.Left, 70);
        EXPECT_EQ(form.StaticTextLine2.Width, form.StaticTextLine1.Width);
        EXPECT_EQ(form.StaticTextLine2.Caption(), "to Crop File ?");
        EXPECT_EQ(form.StaticTextLine2.Alignment, ui::taCenter);
        test::ExpectUsableLayout(form, "long question");
        form.BitBtnNo.Click();
    });

    // A short three-way question: 1.3 x (3 buttons of 90) = 351 wide, the buttons placed by the rule
    // (halves rounded to even: 130.5 -> 130, 231.5 -> 232), the lines widened by 0.9 of the gap.
    Ask(user, "Delete File", "", true, [&](TConfirmForm& form) {
        EXPECT_EQ(form.Width, 351);
        EXPECT_EQ(form.BitBtnCancel.Left, 130);
        EXPECT_EQ(form.BitBtnYes.Left, 29);
        EXPECT_EQ(form.BitBtnNo.Left, 232);
        const int w = 11 * charWidth;
        EXPECT_EQ(form.StaticTextLine1.Width, w + static_cast<int>(rt::Round(0.9 * (351 - (w + 80)))));
        EXPECT_TRUE(form.StaticTextLine1.Visible);
        EXPECT_FALSE(form.StaticTextLine2.Visible) << "an empty second line shows one text line";
        test::ExpectUsableLayout(form, "short three-way question");
        form.BitBtnNo.Click();
    });

    // A short yes/no question: 1.3 x 180 = 234, Yes in the first quarter, No in the last.
    Ask(user, "Exit Selvanor ?", "", false, [&](TConfirmForm& form) {
        EXPECT_EQ(form.Width, 234);
        EXPECT_EQ(form.BitBtnYes.Left, 22); // Round(58.5 - 36) = Round(22.5)
        EXPECT_EQ(form.BitBtnNo.Left, 122); // Round(175.5 - 54) = Round(121.5)
        test::ExpectUsableLayout(form, "yes/no question");
        form.BitBtnYes.Click();
    });
}

} // namespace
