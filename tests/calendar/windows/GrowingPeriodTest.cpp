// The internal calendar window of a perennial crop as a user works in it: what it shows for a stored
// calendar, switching between fixed and generated dates, a year outside the climate, the checked fields
// and the exits that ask, store and write the crop file.
#include "calendar/windows/GrowingPeriod.h"

#include "calendar/windows/CalendarForms.h"
#include "calendar/windows/DisplayGrowingPeriod.h"
#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "dialogs/ConfirmUnit.h"
#include "runtime/Numbers.h"
#include "shell/ShellForms.h"
#include "support/ConfirmAnswer.h"
#include "support/DataFiles.h"
#include "support/FieldInput.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <functional>
#include <optional>
#include <string>

using testing::HasSubstr;

namespace {

// Fixture for the internal calendar of a perennial crop. It builds a forage crop file, one year of
// temperatures and a fixed calendar from 15 March to 15 November. Tests alter what they need, then
// work in the editor through EditPerennialPeriod or open the read-only display.
class GrowingPeriodWindow : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    // Also called in the middle of a test, between the cases of the display, so it has to put back
    // the calendar fields that a case has changed.
    void SetUp() override {
        CreateShellDialogs();
        CreateCalendarForms();
        ProgramSettings.GDDMethod = 1;
        WriteDefaultCrop();
        Crop.CropKind = CropKindForage;
        CropFile = "Forage.CRO";
        CropFileFull = DataPath + CropFile;
        // The crop file must be on disk before a test starts, because two tests compare its text
        // before and after the window was open.
        WriteCropFile(CropFileFull);
        // 2014: 5 degC up to 31 March and from 1 November, 20 degC in between.
        std::vector<std::string> records;
        // Stepping by day number and converting back gives the month of each of the 365 days,
        // which decides between the cold and the warm temperature.
        for (int i = 0; i < 365; ++i) {
            int d = 0, m = 0, y = 0;
            DayNumberToDate(DateToDayNumber(1, 1, 2014) + i, d, m, y);
            const double t = (m >= 4 && m <= 10) ? 20.0 : 5.0;
            // Both columns get the same value, so the daily mean equals it. With a base
            // temperature of 5, a day of 20 degC yields 15 degree-days and a day of 5 degC yields
            // none.
            records.push_back(rt::FormatReal(t, 10, 1) + rt::FormatReal(t, 10, 1));
        }
        folder.Write("DATA/test.Tnx", test::SeriesText("test series", 1, 1, 1, 2014, records));
        TemperatureFile = "test.Tnx";
        TemperatureFileFull = DataPath + TemperatureFile;
        std::string description;
        // The header is read back from the file just written, so the file has to come first.
        // ClimRecord then takes over the same period, and the climate covers 2014 alone.
        LoadClimateHeader(TemperatureFileFull, description, TemperatureRecord);
        ClimFile = ClimDataSetName = "test.CLI";
        ClimDescription = ClimDataSetDescription = "test climate";
        ClimRecord = TemperatureRecord;

        // The whole record is reset before the fixed dates are filled in. Otherwise a criterion or
        // a number of extra years set by earlier work would still be in it.
        PerennialPeriod = rep_PerennialPeriod{};
        PerennialPeriod.RestartDay = 15;
        PerennialPeriod.RestartMonth = 3;
        PerennialPeriod.RestartWindow = 60;
        PerennialPeriod.EndDay = 15;
        PerennialPeriod.EndMonth = 11;
        PerennialPeriod.EndWindow = 60;
    }

    // Registers act for the window and then opens it. Nothing is clicked after act, so act has to
    // close the window itself, with the return button, the close box or Cancel. The result holds
    // the stored calendar, and is empty when the window was left unchanged.
    std::optional<PerennialCalendarStore> EditPerennialPeriod(std::function<void(TGrowingPeriodForm&)> act,
                                                              int year = 2014) {
        user.OnModal("GrowingPeriodForm",
                     [act](ui::Form& form) { act(static_cast<TGrowingPeriodForm&>(form)); });
        // The 5.0 is the base temperature that the window shows in EditTbase and that the
        // degree-day sums below rest on.
        return EditPerennialCalendar(5.0, 30.0, 0.0, true, year, false);
    }

    // Call this before the click that raises the question, because the answer is needed while that
    // click is still being handled.
    void Answer(ui::Button TConfirmForm::*button) { test::AnswerConfirm(user, button); }
};

} // namespace

TEST_F(GrowingPeriodWindow, ShowsAFixedCalendarInBothLanguagesAndClosesUnchangedWithoutAQuestion) {
    const std::string before = folder.Read("DATA/Forage.CRO");
    for (int language : {0, 1}) {
        Language = language;
        // The lambda uses language by reference, which works because the window opens and closes
        // within this one call.
        EditPerennialPeriod([&](TGrowingPeriodForm& f) {
            EXPECT_EQ(f.Caption(), language == 1 ? "  Calendrier interne (Cultures vivaces)"
                                                 : "  Internal crop calendar (Perennial crops)");
            EXPECT_EQ(f.TabSheetMode.Caption(), language == 1 ? " Définition " : " Definition ");
            EXPECT_EQ(f.LabelGP1.Caption(), language == 1 ? "Graphique" : "Plot");
            EXPECT_TRUE(f.LabelGP1.Visible) << "beside the choice of plot";
            EXPECT_EQ(f.GroupBoxRainEToTmpPlot.Caption(),
                      language == 1 ? " Conditions climatiques moyennes " : " Mean climatic conditions ");
            EXPECT_TRUE(f.Climate.ClimDescriptionEdit.Visible);
            EXPECT_FALSE(f.Climate.ClimLabel.Visible);
            EXPECT_TRUE(f.RadioOnsetDay.Checked());
            EXPECT_TRUE(f.RadioEndDay.Checked());
            // Both dates are fixed, so neither side has a criterion to edit and both criterion
            // pages stay hidden.
            EXPECT_FALSE(f.TabSheetTempCriteriaOnset.TabVisible);
            EXPECT_FALSE(f.TabSheetTempCriteriaEnd.TabVisible);
            EXPECT_FALSE(f.TabSheetImportExport.TabVisible);
            EXPECT_EQ(f.EditTbase.Text(), "  5.0");
            EXPECT_EQ(f.EditModeCycle.Text(), "0");
            // The lists count from 0, so item 14 is the 15th and, in the month list, item 2 is
            // March.
            EXPECT_EQ(f.ComboDay.ItemIndex(), 14);
            EXPECT_EQ(f.ComboMonth.ItemIndex(), 2);
            EXPECT_EQ(rt::Trim(f.EditYearOnset.Text()), "2014");
            // Both end days are counted: 15 March is day 74 and 15 November day 319, so the length
            // is 319 - 74 + 1 = 246.
            EXPECT_EQ(f.GrowingPeriod.LabelGrowingSeason.Caption(),
                      language == 1 ? "15 Mars 2014 - 15 Novembre 2014 (246 jours)"
                                    : "15 March 2014 - 15 November 2014 (246 days)");
            EXPECT_TRUE(f.GrowingPeriod.Shape1Cycle.Visible);
            EXPECT_TRUE(f.BitBtnCancel.Focused());
            // No answer to a confirmation is scripted here, so the return button has to close the
            // window without asking.
            EXPECT_TRUE(f.ReturnButton.Click());
        });
        EXPECT_FALSE(GrowingPeriodForm->Showing());
    }
    Language = 0;
    EXPECT_EQ(folder.Read("DATA/Forage.CRO"), before);
}

TEST_F(GrowingPeriodWindow, AGeneratedRestartStartsWithDegreeDaysAndAFixedDateKeepsTheDateShown) {
    EditPerennialPeriod([&](TGrowingPeriodForm& f) {
        // The stored calendar is a fixed one, so switching to a generated restart has to supply a
        // criterion: number 2, the sum of degree-days, is expected along with its page.
        EXPECT_TRUE(f.RadioOnsetTemp.Click());
        EXPECT_TRUE(f.TabSheetTempCriteriaOnset.TabVisible);
        EXPECT_TRUE(f.Restart.RadioSumGDD.Checked());
        EXPECT_EQ(f.Edit().Period.RestartCriterion, 2);
        ASSERT_TRUE(f.PageControlGrowingPeriod.SelectTab(f.TabSheetTempCriteriaOnset.PageIndex()));
        // 30 degree-days within 3 days: 15 a day from 1 April, met on 2 April, restart on 3 April.
        test::TypeOver(f.Restart.EditGDDSum, "30");
        // The user moves on to the number of days by clicking it, and Enter then completes that
        // entry. The mean temperature further down is completed by leaving the field instead.
        f.Restart.EditDaysGDD.Click();
        test::TypeOver(f.Restart.EditDaysGDD, "3");
        f.Restart.EditDaysGDD.PressKey(ui::VK_RETURN);
        EXPECT_EQ(f.Edit().RestartDayNr, DateToDayNumber(3, 4, 2014));
        EXPECT_EQ(rt::Trim(f.Restart.DateLabelTemp.Caption()), "3 April 2014");
        EXPECT_FALSE(f.Restart.GroupBoxMessageTemp.Visible);

        // Mean air temperature of 30 degC is never reached: the window's last day (15 March + 59), with a
        // warning.
        test::TypeOver(f.Restart.EditTmean, "30");
        f.Restart.EditTmean.Leave();
        // The test does not click this radio button: entering a mean temperature must by itself
        // replace the degree-day criterion.
        EXPECT_TRUE(f.Restart.RadioTmean.Checked());
        // The window of 60 days counts 15 March as its first. The 59 days after it are 16 in
        // March, 30 in April and 13 in May, which gives 13 May.
        EXPECT_EQ(f.Edit().RestartDayNr, DateToDayNumber(13, 5, 2014));
        EXPECT_TRUE(f.Restart.GroupBoxMessageTemp.Visible);
        EXPECT_THAT(f.Restart.LabelMessageTemp2.Caption(), HasSubstr("(13 May 2014)"));

        // The message has to be expected before the field is left, since leaving it runs the
        // check. The 50 is then replaced by the maximum, 45.0.
        user.ExpectMessage(HasSubstr("value is larger than Maximum (="));
        test::TypeOver(f.Restart.EditTmean, "50");
        f.Restart.EditTmean.Leave();
        EXPECT_EQ(f.Restart.EditTmean.Text(), "    45.0");

        ASSERT_TRUE(f.PageControlGrowingPeriod.SelectTab(f.TabSheetMode.PageIndex()));
        EXPECT_TRUE(f.RadioOnsetDay.Click());
        EXPECT_FALSE(f.TabSheetTempCriteriaOnset.TabVisible);
        // No day is warmer than 20 degC, so 45.0 is not reached either and the restart stays on 13
        // May. The fixed date takes that over: item 12 is the 13th and item 4 is May, not the
        // stored 15 March.
        EXPECT_EQ(f.ComboDay.ItemIndex(), 12);
        EXPECT_EQ(f.ComboMonth.ItemIndex(), 4);
        EXPECT_TRUE(f.BitBtnCancel.Click());
    });
    EXPECT_EQ(PerennialPeriod.RestartDay, 15) << "Cancel stores nothing";
}

TEST_F(GrowingPeriodWindow, AYearOutsideTheClimateIsRefusedAndThePreviousYearComesBack) {
    EditPerennialPeriod([&](TGrowingPeriodForm& f) {
        user.ExpectMessage(
            HasSubstr("The ONSET search window is not covered by the available climatic data"));
        // The climate ends with 2014, so a search window starting in March 2015 has no data at
        // all.
        test::TypeOver(f.EditYearOnset, "2015");
        f.EditYearOnset.Leave();
        EXPECT_EQ(rt::Trim(f.EditYearOnset.Text()), "2014");
        // The year appears in a second field and in the edited data too. All three have to go back
        // together, or the window would show one year and calculate with another.
        EXPECT_EQ(rt::Trim(f.EditYearOnset4.Text()), "2014");
        EXPECT_EQ(f.Edit().StartYear, 2014);
        EXPECT_TRUE(f.BitBtnCancel.Click());
    });
}

// The return button and the close box ask alike: Cancel keeps the window with its edits, Yes stores them
// for the crop editor, which saves them with the crop file: the window writes no file.
TEST_F(GrowingPeriodWindow, SavingAsksAndStoresTheCalendarForTheEditorWritingNothing) {
    // Both texts are taken before the first edit, so the comparisons in the loop cover either way
    // of leaving.
    const std::string file = folder.Read("DATA/Forage.CRO"), onset = folder.Read("SIMUL/Onset.PAR");
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "return button");
        // After the first pass the stored calendar starts on 1 April. Picking April again would
        // change nothing and raise no question, so the second pass picks May.
        const int month = closeBox ? 5 : 4; // another month each time, so that there is an edit
        const std::optional<PerennialCalendarStore> stored = EditPerennialPeriod([&](TGrowingPeriodForm& f) {
            // One lambda for both exits, so that the same steps run for each. It returns the
            // result of the exit, which is checked after Yes; after Cancel the test looks at the
            // window itself.
            const auto leave = [&] { return closeBox ? f.CloseByUser() : f.ReturnButton.Click(); };
            EXPECT_TRUE(f.ComboDay.Pick(0)) << "pick day";
            EXPECT_TRUE(f.ComboMonth.Pick(month - 1)) << "pick month";
            EXPECT_EQ(f.Edit().RestartDayNr, DateToDayNumber(1, month, 2014));
            // Each answer is scripted just before the exit it belongs to: Cancel for the first
            // attempt, Yes for the second.
            Answer(&TConfirmForm::BitBtnCancel);
            leave();
            EXPECT_TRUE(f.Showing()) << "Cancel keeps the window with its edits";
            EXPECT_EQ(f.ComboMonth.ItemIndex(), month - 1);
            Answer(&TConfirmForm::BitBtnYes);
            EXPECT_TRUE(leave());
        });
        EXPECT_EQ(PerennialPeriod.RestartDay, 1);
        EXPECT_EQ(PerennialPeriod.RestartMonth, month);
        ASSERT_TRUE(stored.has_value());
        // Yes both updates the global calendar and returns a copy for the caller, and the two must
        // agree.
        EXPECT_EQ(stored->Period, PerennialPeriod);
        EXPECT_FALSE(stored->Onset.has_value()) << "a fixed restart has no presets to keep";
        EXPECT_EQ(folder.Read("DATA/Forage.CRO"), file);
        EXPECT_EQ(folder.Read("SIMUL/Onset.PAR"), onset);
    }
    // Left unchanged, the window stores nothing.
    EXPECT_FALSE(EditPerennialPeriod([](TGrowingPeriodForm& f) { EXPECT_TRUE(f.ReturnButton.Click()); }));
}

// ---- The read-only display ---------------------------------------------------------------------------

TEST_F(GrowingPeriodWindow, TheDisplayTellsEachSideInBothLanguages) {
    // One row of the table: set turns one side of the fixed calendar into a generated one, and
    // check looks at the window in that language. The other side stays fixed, so each row covers
    // both kinds of panel.
    struct Case {
        int language;
        std::function<void(rep_PerennialPeriod&)> set;
        std::function<void(TDisplayGPform&)> check;
    };
    const Case cases[] = {
        {0,
         [](rep_PerennialPeriod& p) {
             p.GenerateRestart = true;
             p.RestartCriterion = 1;
             p.RestartThreshold = 8.0;
             p.RestartSuccessiveDays = 5;
             p.RestartDay = 1;
             p.RestartMonth = 12;
             // The window includes its first day: 45 days from 1 December take 31 in December and
             // 14 in January, so it ends on 14 January.
             p.RestartWindow = 45;
             p.RestartOccurrences = 3;
         },
         [](TDisplayGPform& d) {
             EXPECT_TRUE(d.GroupBoxStartCriterion.Visible);
             EXPECT_FALSE(d.PanelFixedStart.Visible);
             EXPECT_EQ(d.LabelOccurenceStart.Caption(), "The third occurrence");
             EXPECT_EQ(d.LabelValueStart.Caption(),
                       "when the daily mean air temperature is equal to or exceeds 8.0 °C");
             EXPECT_EQ(d.LabelPeriodStart.Caption(), "in a period of 5 days");
             EXPECT_EQ(d.Label1Start.Caption(), "1 December");
             EXPECT_EQ(d.Label1End.Caption(), "14 January"); // over the year end
             EXPECT_TRUE(d.PanelFixedEnd.Visible);
             EXPECT_FALSE(d.GroupBoxEndCriterion.Visible);
             EXPECT_EQ(d.LabelEndDate.Caption(), "15 November");
         }},
        {1,
         [](rep_PerennialPeriod& p) {
             p.GenerateEnd = true;
             p.EndCriterion = 2;
             p.EndThreshold = 20.0;
             p.EndSuccessiveDays = 10;
             p.EndDay = 10;
             p.EndMonth = 1;
             // The window of the end is counted back from its last day: 10 days in January and 20
             // in December make 30, so it starts on 12 December.
             p.EndWindow = 30;
             // An occurrence count of 0 is expected to read as the third occurrence, the same
             // wording that 3 gives in the first case.
             p.EndOccurrences = 0;
         },
         [](TDisplayGPform& d) {
             EXPECT_EQ(d.Caption(),
                       "  Affichage des caractéristiques du calendrier interne d'une culture vivace");
             EXPECT_EQ(d.LabelStartDate.Caption(), "15 Mars");
             EXPECT_EQ(d.LabelOccurenceEnd.Caption(), "La troisième occurrence");
             EXPECT_EQ(d.LabelValueEnd.Caption(),
                       "lorsque la somme de GDD est inférieure à 20.0 degrés-jours");
             EXPECT_EQ(d.LabelPeriodEnd.Caption(), "dans une période de 10 jours,");
             EXPECT_EQ(d.Label2Start.Caption(), "12 Décembre"); // over the year end, backwards
             EXPECT_EQ(d.Label2Length.Caption(), "30 jours");
         }},
    };
    for (const Case& c : cases) {
        Language = c.language;
        c.set(PerennialPeriod);
        // The handler holds c by reference, which stays valid because the display is opened and
        // closed within the same pass of the loop.
        user.OnModal("DisplayGPform", [&c](ui::Form& f) {
            c.check(static_cast<TDisplayGPform&>(f));
            EXPECT_TRUE(static_cast<TDisplayGPform&>(f).BitBtnOK.Click());
        });
        OpenGrowingPeriodDisplay();
        SetUp(); // the fixed calendar again for the next case
    }
    Language = 0;
}

TEST_F(GrowingPeriodWindow, WithoutClimateTheYearsAreHiddenAndTheEndMovesIntoTheNextYear) {
    // Both names are taken away after SetUp has set them, so there is neither a climate nor a
    // temperature file to tie the calendar to a year.
    ClimDataSetName = TemperatureFile = NoFileName;
    PerennialPeriod.RestartDay = 1;
    PerennialPeriod.RestartMonth = 3;
    // 28 February comes before 1 March within a year, so the end has to fall in the next one.
    // Counting both end days, that is exactly 365 days.
    PerennialPeriod.EndDay = 28;
    PerennialPeriod.EndMonth = 2;
    EditPerennialPeriod(
        [&](TGrowingPeriodForm& f) {
            EXPECT_FALSE(f.YearPanel.Visible);
            EXPECT_FALSE(f.YearPanelBis.Visible);
            EXPECT_FALSE(f.EditYear0T.Visible);
            EXPECT_FALSE(f.EditYearNT.Visible);
            EXPECT_FALSE(f.YearPanelEnd.Visible);
            EXPECT_FALSE(f.PanelCalculEndYear.Visible);
            EXPECT_EQ(f.LabelNoClimateFile.Caption(), "No climate file is selected");
            // The climate page names the missing data set in place of a description; the plot and its
            // "Plot" label are gone, the frame's caption stays.
            EXPECT_FALSE(f.Climate.ClimDescriptionEdit.Visible);
            EXPECT_TRUE(f.Climate.ClimLabel.Visible);
            EXPECT_FALSE(f.GrowingPeriod.ComboBoxPlot.Visible);
            EXPECT_FALSE(f.LabelGP1.Visible);
            EXPECT_EQ(f.GroupBoxRainEToTmpPlot.Caption(), " Mean climatic conditions ");
            EXPECT_EQ(f.Edit().Length, 365);
            EXPECT_THAT(f.GrowingPeriod.LabelGrowingSeason.Caption(), HasSubstr("(365 days)"));
            // 5 March: a period under 10 days is taken as one of more than a year.
            f.ComboDayEnd.Pick(4);
            f.ComboMonthEnd.Pick(2);
            EXPECT_EQ(f.Edit().Length, 370);
            EXPECT_TRUE(f.GrowingPeriod.Shape2Cycle.Visible)
                << "the bar continues from the start of the axis";
            EXPECT_TRUE(f.BitBtnCancel.Click());
        },
        1901);
}

TEST_F(GrowingPeriodWindow, MoreThanThreeYearsToTheEndShowOnlyAsANumber) {
    // Five years on from the restart in 2014 is 2019, the year expected in EditYearEnd. The list
    // of extra years gives way to a plain field holding the number.
    PerennialPeriod.EndYearsToAdd = 5;
    // A climate of 2014 .. 2020 holds the end five years on.
    ClimRecord.PeriodEndDayNumber = DateToDayNumber(31, 12, 2020);
    ClimRecord.PeriodEndYear = 2020;
    EditPerennialPeriod([&](TGrowingPeriodForm& f) {
        EXPECT_FALSE(f.ComboBoxExtraYbis.Visible);
        EXPECT_TRUE(f.EditExtraYbis.Visible);
        EXPECT_EQ(rt::Trim(f.EditExtraYbis.Text()), "5");
        EXPECT_EQ(rt::Trim(f.EditYearEnd.Text()), "2019");
        EXPECT_TRUE(f.BitBtnCancel.Click());
    });
}
