// What the calendar editor shows after a change is what it shows when opened again on the calendar its
// save wrote: the length of the crop's cycle (a meadow's is its growing period) and a description the
// program gave follow the onset at once.
#include "calendar/windows/Calendar.h"
#include "calendar/windows/CalendarForms.h"
#include "core/CropFile.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/ValidatedInput.h"
#include "environment/ChooseFile.h"
#include "shell/ShellForms.h"
#include "support/ConfirmAnswer.h"
#include "support/DataFiles.h"
#include "support/DrawEveryControl.h"
#include "support/FieldInput.h"
#include "support/MeadowCrop.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"
#include "support/ShownTexts.h"

#include <functional>
#include <string>

namespace calendar_shown_as_reopened {

// Texts that are not the file's: the name of the file, and what a chart shows (the user's choice of a
// view, which the editor opened again chooses afresh).
const std::set<std::string> NotOfTheFile = {"FileNameEdit", "ComboBoxPlot", "ComboBoxM1"};

class CalendarShownAsReopened : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateShellDialogs();
        CreateCalendarForms();
        LoadInitialSettings();
        folder.CopyResource("DATA");
        Language = 0;
        DialogAccepted = false;
        // A meadow restarting on 1 March, and the annual crops, on Wageningen.
        ReadCropFile(DataPath + "Generic.CRO");
        test::WriteAsMeadow("Meadow.CRO", "meadow");
        // Onset after 20 mm of rain from 1 March, a window of 60 days.
        folder.Write("DATA/Rain.CAL", test::GeneratedCalendarText("20 mm of rain", 60, 60, 1, "20"));
    }

    // The project's run with `crop` and the calendar chosen as the main window chooses them.
    // The calendar waiting for 20 mm of rain, under a crop drawn among the meadow, the degree-day crop and
    // the generic crop.
    void DrawnEnvironment(test::Dice& dice) {
        folder.Write("DATA/Rain.CAL", test::GeneratedCalendarText("20 mm of rain", 60, 60, 1, "20"));
        Environment(dice.Pick(std::vector<std::string>{"Meadow.CRO", "GenericGDD.CRO", "Generic.CRO"}));
    }
    void Environment(const std::string& crop) {
        LoadProjectRun(DataPath + "Wageningen.PRM", 1);
        for (const auto& [kind, name] : {std::pair{"CRO", crop}, std::pair{"CAL", std::string("Rain.CAL")}}) {
            GrowingPeriodFit fit;
            const EnvironmentResult refused = ChooseFileAndFit(kind, name, fit);
            ASSERT_FALSE(refused) << name;
        }
    }

    // The editor's texts after `change`, saved with Main menu (and Yes where it asks), and its texts when
    // opened again.
    void ChangeAndReopen(const std::function<void(TCalendarForm&)>& change, test::ShownTexts& shown,
                         test::ShownTexts& reopened) {
        test::OpenModal(
            user, *CalendarForm, [] { OpenCalendarForm(CalendarOpening::Edit); },
            [&](TCalendarForm& f) {
                change(f);
                shown = test::ShownTextsOf(f);
                if (f.CalendarChanged()) test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                f.MainButton.Click();
                if (f.Showing()) {
                    ADD_FAILURE() << "the editor did not save: "
                                  << testing::PrintToString(user.MessageTexts());
                    f.BitBtnCancel.Click();
                }
            });
        test::OpenModal(
            user, *CalendarForm, [] { OpenCalendarForm(CalendarOpening::Edit); },
            [&](TCalendarForm& f) {
                reopened = test::ShownTextsOf(f);
                f.BitBtnCancel.Click();
            });
    }
};

// Another criterion of onset moves a meadow's growing period, and with it the length of its cycle; a
// description the program gave the criterion names the new one as soon as it is chosen, one the user wrote
// stays.
TEST_F(CalendarShownAsReopened, AnotherCriterionShowsWhatItsFileGives) {
    struct Case {
        const char* what;
        std::function<void(TCalendarForm&)> change;
    };
    const Case cases[] = {
        {"rain in a decade",
         [](TCalendarForm& f) {
             ASSERT_TRUE(f.PageControlCalendar.SelectTab(f.TabSheetRainCriteriaOnset.PageIndex()));
             ASSERT_TRUE(f.RainDecadeRadio.Click());
         }},
        {"a fixed onset",
         [](TCalendarForm& f) {
             test::SelectPage(f.TabSheetMode);
             ASSERT_TRUE(f.RadioOnsetDay.Click());
             ASSERT_TRUE(f.ComboMonth.Pick(3));
             ASSERT_TRUE(f.ComboDay.Pick(19)); // 20 April
         }},
        {"a temperature criterion",
         [](TCalendarForm& f) {
             test::SelectPage(f.TabSheetMode);
             ASSERT_TRUE(f.RadioOnsetTemp.Click());
         }},
    };
    // The words the program gives the calendar's criterion.
    std::string programs;
    folder.Write("DATA/Rain.CAL", test::GeneratedCalendarText("20 mm of rain", 60, 60, 1, "20"));
    Environment("Meadow.CRO");
    test::OpenModal(
        user, *CalendarForm, [] { OpenCalendarForm(CalendarOpening::Edit); },
        [&](TCalendarForm& f) {
            programs = f.DescribeOnsetCriterion();
            f.BitBtnCancel.Click();
        });
    ASSERT_NE(programs, "20 mm of rain");
    for (const Case& c : cases)
        for (const char* crop : {"Meadow.CRO", "GenericGDD.CRO"})
            for (const std::string& description : {std::string("20 mm of rain"), programs}) {
                SCOPED_TRACE(std::string(c.what) + ", " + crop + ", described \"" + description + "\"");
                folder.Write("DATA/Rain.CAL", test::GeneratedCalendarText(description, 60, 60, 1, "20"));
                Environment(crop);
                test::ShownTexts shown, reopened;
                ChangeAndReopen(c.change, shown, reopened);
                EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile));
                EXPECT_EQ(shown["CalendarDescriptionEdit"] == description, description != programs);
            }
}

// A value of another criterion typed, then the criterion of the file given back with its own value: the
// calendar is as it was, but the value typed is shown beside it and must be saved with the presets.
TEST_F(CalendarShownAsReopened, AValueOfAnotherCriterionTypedIsSavedWhenTheCriterionIsGivenBack) {
    struct Case {
        const char* field;
        ui::Edit TCalendarForm::*edit;
        const char* typed;
    };
    const Case cases[] = {{"% of ETo", &TCalendarForm::EditProcETo, "56"},
                          {"rain in a decade", &TCalendarForm::EditRainDec, "35"},
                          {"rain in successive days", &TCalendarForm::EditTotRain2, "25"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        folder.Write("DATA/Rain.CAL", test::GeneratedCalendarText("20 mm of rain", 60, 60, 1, "20"));
        Environment("Generic.CRO");
        test::ShownTexts shown, reopened;
        ChangeAndReopen(
            [&](TCalendarForm& f) {
                ASSERT_TRUE(test::TypeInto(f.*c.edit, c.typed));
                ASSERT_TRUE(test::TypeInto(f.EditTotRain1, "20"));
            },
            shown, reopened);
        EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile));
    }
}

// One change at a time over the controls of the editor, each saved and the editor opened again on the
// calendar: it shows what it showed.
TEST_F(CalendarShownAsReopened, EachChangeShowsWhatTheSavedFileShows) {
    user.Unattended();
    for (unsigned seed : test::RoundTripSeeds(48)) {
        SCOPED_TRACE(test::RoundTripCase("calendar editor", seed));
        test::Dice dice(seed);
        DrawnEnvironment(dice);
        std::string drawn;
        test::ShownTexts shown, reopened;
        ChangeAndReopen([&](TCalendarForm& f) { drawn = test::DrawOneReachable(f, dice, NotOfTheFile); },
                        shown, reopened);
        EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile)) << "after a change of " << drawn;
    }
}

// Sequences of two to four changes in one session (a value typed and typed back, a month moved and given
// back, a mode switched and switched back, a control drawn as above), saved and the editor opened again on
// the file: it shows what it showed.
TEST_F(CalendarShownAsReopened, EachSequenceOfChangesShowsWhatTheSavedFileShows) {
    user.Unattended();
    for (unsigned seed : test::RoundTripSeeds(48)) {
        SCOPED_TRACE(test::RoundTripCase("calendar editor", seed));
        test::Dice dice(seed);
        DrawnEnvironment(dice);
        std::string made;
        test::ShownTexts shown, reopened;
        ChangeAndReopen([&](TCalendarForm& f) { made = test::DrawChangeSequence(f, dice, NotOfTheFile); },
                        shown, reopened);
        EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile)) << "after " << made;
    }
}

} // namespace calendar_shown_as_reopened
