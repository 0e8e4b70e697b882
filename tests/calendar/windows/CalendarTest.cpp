// The calendar editor as a user works in it: a fixed or generated onset of the current calendar, the
// criterion fields checked as they are left, the onset searched over a small climate written here, and
// the exits that ask, store and write the ".CAL" file.
#include "calendar/windows/Calendar.h"

#include "calendar/windows/CalendarForms.h"
#include "calendar/windows/DisplayCalendar.h"
#include "climate/windows/ClimateForms.h"
#include "climate/windows/DisplayClim.h"
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Numbers.h"
#include "shell/ShellForms.h"
#include "support/ConfirmAnswer.h"
#include "support/DataFiles.h"
#include "support/DisplayList.h"
#include "support/FieldInput.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using testing::HasSubstr;

namespace {

// Generated onset: cumulative rain of 20 mm in a window of 60 days from 1 March (day 60 of 1901).
const char* const RainCalendar = "Rains of March\n"
                                 "         7.1  : Selvanor Version (August 2023)\n"
                                 "         1    : generated\n"
                                 "        60    : window start\n"
                                 "        60    : window length\n"
                                 "         1    : criterion\n"
                                 "        20    : value\n"
                                 "        -9    : days\n"
                                 "         1    : occurrences\n";

// The fixture gives the editor a known crop, climate and calendar through the program's global
// state. A test writes the climate, points the current calendar at a file, sets the crop's first
// day itself and then opens the editor modally with a lambda that plays the user. Messages and
// confirmations are scripted before the action that raises them, because that action runs the
// dialog to its end before the next line of the test is reached.
class CalendarEditor : public testing::Test {
protected:
    // The tests name files relative to this folder, as in "DATA/Test.CAL", while the program
    // reaches the same files through DataPath.
    test::ProgramFolder folder;
    test::ScriptedUser user;

    // The crop is fixed so that dates can be worked out by hand: counted in calendar days, 100
    // days to maturity put the last day 99 days after the first. With a base of 10 degC, a day of
    // 15 degC yields 5 degree-days and a day of 5 degC none.
    void SetUp() override {
        CreateShellDialogs();
        CreateCalendarForms();
        ProgramSettings.GDDMethod = 1;
        ProgramSettings.DefaultTmin = 5.0;
        ProgramSettings.DefaultTmax = 25.0;
        Crop.CropKind = CropKindFruitGrain;
        Crop.CalendarDaysMode = true;
        Crop.DaysToMaturity = 100;
        Crop.Tbase = 10.0;
        Crop.Tupper = 30.0;
        // Cleared so that a test which cancels can tell that the editor did not set it.
        DialogAccepted = false;
    }

    // A year of daily series from 1 January of Year: rain only on 20 March (12 mm) and 22 March (10 mm);
    // 4 mm ETo a day; 5 degC until 9 April and 15 degC from 10 April on (5 degree-days a day).
    void WriteClimate(int Year) {
        std::vector<std::string> rain, eto, temp;
        // The loop writes 365 records, which reach 31 December in the years used here, 1901 and
        // 2014. In a leap year the series would stop at 30 December, and the periods named in the
        // expected messages would no longer hold.
        for (int i = 0; i < 365; ++i) {
            const int day = DateToDayNumber(1, 1, Year) + i;
            double r = 0.0;
            // The running total is 12 mm from 20 March and 22 mm from 22 March. A total of 20 or
            // 22 mm is thus reached on 22 March, while 10 mm is already reached by the first rain
            // alone.
            if (day == DateToDayNumber(20, 3, Year)) r = 12.0;
            if (day == DateToDayNumber(22, 3, Year)) r = 10.0;
            rain.push_back(rt::FormatReal(r, 10, 1));
            eto.push_back(rt::FormatReal(4.0, 10, 1));
            // The step at 10 April lies inside the window of 1 March to 29 April, so a temperature
            // criterion is met well after the rain criterion and the two onsets cannot be
            // confused.
            const double t = day < DateToDayNumber(10, 4, Year) ? 5.0 : 15.0;
            // The two columns of a temperature record hold the same value, so the daily mean
            // equals it too.
            temp.push_back(rt::FormatReal(t, 10, 1) + rt::FormatReal(t, 10, 1));
        }
        Series("test.PLU", Year, rain, RainFile, RainFileFull, RainRecord);
        Series("test.ETo", Year, eto, EToFile, EToFileFull, EToRecord);
        Series("test.Tnx", Year, temp, TemperatureFile, TemperatureFileFull, TemperatureRecord);
        ClimFile = ClimDataSetName = "test.CLI";
        ClimDescription = ClimDataSetDescription = "test climate";
        // Copied after the Series calls, since the rain record is filled there when the header of
        // the rain file is loaded.
        ClimRecord = RainRecord;
        Simulation.OnsetYear = Year;
    }

    // Makes the text the current calendar by writing it and setting the globals that name it. The
    // description is set to "Rains of March" whatever the first line of the text says, so a test
    // with other words must set CalendarDescription after this call.
    void UseCalendar(const std::string& text) {
        folder.Write("DATA/Test.CAL", text);
        CalendarFile = "Test.CAL";
        // Built from CalendarFile, so it has to follow that assignment.
        CalendarFileFull = DataPath + CalendarFile;
        CalendarDescription = "Rains of March";
    }

    // Queues the answer to a question still to come, so it must be called before the click that
    // raises the question. The button is given as a pointer to member, such as
    // &TConfirmForm::BitBtnYes.
    void Answer(ui::Button TConfirmForm::*button) { test::AnswerConfirm(user, button); }

    // Splits a file of the folder into lines without their ends, so that a line can be addressed
    // by its place in the calendar format: index 2 tells fixed from generated, and index 5 holds
    // the criterion or the fixed onset day.
    std::vector<std::string> CalendarLines(const std::string& rel) const {
        std::vector<std::string> lines;
        std::string text = folder.Read(rel), line;
        for (char c : text) {
            // A line is stored when its line feed is met and carriage returns are dropped, so both
            // kinds of line end give the same result. Text after the last line feed is not
            // returned: "a\r\nb" gives the single line "a".
            if (c == '\n') {
                lines.push_back(line);
                line.clear();
            } else if (c != '\r') {
                line += c;
            }
        }
        return lines;
    }

private:
    // Writes one series and fills the three globals passed by reference: its name, its full path
    // and its record. The record is read back from the header just written instead of being filled
    // in by hand, so it agrees with the file on the period covered.
    void Series(const std::string& name, int year, const std::vector<std::string>& records, std::string& file,
                std::string& full, rep_clim& record) {
        folder.Write("DATA/" + name, test::SeriesText("test series", 1, 1, 1, year, records));
        file = name;
        // The full path must be set before the header is loaded, because it is the path the loader
        // is given.
        full = DataPath + name;
        // The loader hands back a description as well; it is dropped here, since WriteClimate sets
        // the descriptions the tests use.
        std::string description;
        LoadClimateHeader(full, description, record);
    }
};

// The onset that RainCalendar gives in the climate of 2014. Tests store it as the crop's first day
// so that the crop already agrees with the calendar when the editor opens, and a later difference
// comes from what the test does.
const int Mar23 = DateToDayNumber(23, 3, 2014);

} // namespace

// Opens the same calendar once in each language and leaves by the main button without touching a
// field. No confirmation is scripted, and the file is compared as a whole at the end, so neither
// opening nor leaving may rewrite it.
TEST_F(CalendarEditor, ShowsAGeneratedOnsetInBothLanguagesAndLeavesUnchangedWithoutAQuestion) {
    WriteClimate(2014);
    UseCalendar(RainCalendar);
    Crop.FirstCropDay = Mar23;
    const std::string before = folder.Read("DATA/Test.CAL");
    for (int language : {0, 1}) {
        // Set before the editor is opened, as the captions and month names checked inside are
        // those of the language in force at opening.
        Language = language;
        test::OpenModal(
            user, *CalendarForm, [&] { OpenCalendarForm(CalendarOpening::Edit); },
            [&](TCalendarForm& f) {
                EXPECT_EQ(f.Caption(), language == 1 ? "  Caractéristiques du calendrier de la culture"
                                                     : "  Crop calendar characteristics");
                EXPECT_EQ(f.BitBtnSaveAs.Caption(), language == 1 ? "Enregistrer sous" : "Save as");
                EXPECT_EQ(f.PageControlCalendar.ActivePage(), &f.TabSheetMode);
                EXPECT_EQ(f.CalendarDescriptionEdit.Text(), "Rains of March");
                EXPECT_TRUE(f.RadioOnsetRain.Checked());
                EXPECT_TRUE(f.CumulRainRadio.Checked());
                EXPECT_TRUE(f.TabSheetRainCriteriaOnset.TabVisible);
                EXPECT_FALSE(f.TabSheetTempCriteriaOnset.TabVisible);
                EXPECT_FALSE(f.SpecifyOnsetPanel.Visible);
                // The number fields are padded on the left to a fixed width, so the expected texts
                // carry their leading spaces.
                EXPECT_EQ(f.EditTotRain1.Text(), "    20");
                EXPECT_EQ(f.EditTmin.Text(), "     8.5") << "presets of Onset.PAR";
                // The file holds the window's start as day 60 of 1901: 31 days of January, 28 of
                // February and 1 make 1 March. The lists count from zero, hence day index 0 and
                // month index 2.
                EXPECT_EQ(f.ComboDay0.ItemIndex(), 0);
                EXPECT_EQ(f.ComboMonth0.ItemIndex(), 2);
                EXPECT_EQ(f.EditYear0.Text(), "  2014");
                EXPECT_EQ(f.ComboBoxOccurenceRain.Items.at(0), language == 1 ? " 1ère" : "  1st");
                EXPECT_EQ(f.ComboBoxOccurenceTemp.Items.at(2), language == 1 ? " 3ème" : "  3th");
                EXPECT_EQ(f.ComboBoxOccurenceRain.ItemIndex(), 0);
                EXPECT_EQ(f.EditDays.Text(), "    60");
                // Sixty days counted from 1 March, that day included, are the 31 days of March and
                // 29 of April.
                EXPECT_EQ(f.EditDayN.Text(), "29");
                EXPECT_EQ(f.EditMonthN.Text(), language == 1 ? "  Avril" : "  April");
                // 12 + 10 mm reach 20 mm on 22 March: the onset is the day after.
                EXPECT_EQ(f.OnsetDay(), Mar23);
                EXPECT_EQ(rt::Trim(f.DateLabel.Caption()), language == 1 ? "23 Mars 2014" : "23 March 2014");
                EXPECT_FALSE(f.GroupBoxMessageOnset.Visible);
                // The first day counts as a day of the cycle, so 100 days end 99 days later, on 30
                // June.
                EXPECT_EQ(f.LastDay(), Mar23 + 99);
                EXPECT_THAT(f.GrowingPeriod.LabelGrowingSeason.Caption(),
                            HasSubstr(language == 1 ? "(100 jours)" : "(100 days)"));
                EXPECT_TRUE(f.BitBtnCancel.Focused());
                EXPECT_TRUE(f.MainButton.Click()); // nothing changed: no question
            });
        EXPECT_FALSE(CalendarForm->Showing());
    }
    EXPECT_EQ(folder.Read("DATA/Test.CAL"), before);
}

// One session goes through the ways a criterion field can be left: a value above the maximum, a
// good one, text that is no number, and a field of another criterion. It then moves to temperature
// and saves, so the file and the shared state must show the last choice and not an earlier one.
TEST_F(CalendarEditor, CriterionValuesAreCheckedOnLeaveAndSearchedAgain) {
    WriteClimate(2014);
    UseCalendar(RainCalendar);
    Crop.FirstCropDay = Mar23;
    // The simulation period starts out linked to the crop and equal to its 100 days, so that the
    // checks after saving can tell whether the editor unlinked or moved it.
    Simulation.PeriodFollowsCrop = true;
    Simulation.FirstSimDay = Mar23;
    Simulation.LastSimDay = Mar23 + 99;
    test::OpenModal(
        user, *CalendarForm, [&] { OpenCalendarForm(CalendarOpening::Edit); },
        [&](TCalendarForm& f) {
            f.PageControlCalendar.SelectTab(f.TabSheetRainCriteriaOnset.PageIndex());
            user.ExpectMessage(HasSubstr("value is larger than Maximum (="));
            test::TypeOver(f.EditTotRain1, "2000");
            f.EditTotRain1.Leave();
            // The value too large is replaced by the maximum itself, not by the previous value,
            // and the search runs again with it. Text that is not a number is treated differently
            // further down: there the last good value returns.
            EXPECT_EQ(f.EditTotRain1.Text(), "  1000");
            // Never reached: the onset falls on the window's last day, with both warning lines.
            EXPECT_EQ(f.OnsetDay(), DateToDayNumber(29, 4, 2014));
            EXPECT_TRUE(f.GroupBoxMessageRain.Visible);
            EXPECT_EQ(f.LabelMessageRain1.Caption(), "Cumulative Rainfall in time window < 1000 mm");
            EXPECT_EQ(f.LabelMessageOnset2.Caption(),
                      "Onset day: The last day of time window is considered (29 April 2014)");

            // The rain of the window adds up to exactly 22 mm, so this also checks that reaching
            // the value is enough and that it need not be exceeded.
            test::TypeOver(f.EditTotRain1, "22");
            // Enter checks the field and searches again just as leaving it does.
            f.EditTotRain1.PressKey(ui::VK_RETURN);
            EXPECT_EQ(f.OnsetDay(), Mar23);
            EXPECT_FALSE(f.GroupBoxMessageRain.Visible);

            user.ExpectMessage(HasSubstr("\"abc\" is not a number"));
            test::TypeOver(f.EditTotRain1, "abc");
            f.EditTotRain1.Leave();
            EXPECT_EQ(f.EditTotRain1.Text(), "    22") << "the last good value comes back";
            // The stored value is checked beside the text, since a field could show 22 again while
            // the criterion behind it had changed.
            EXPECT_EQ(f.CriterionValues().CumulRain, 22);

            // Leaving a field of another criterion selects that criterion.
            test::TypeOver(f.EditTotRain2, "10");
            f.EditTotRain2.Leave();
            EXPECT_EQ(f.CriterionNr(), 2);
            EXPECT_TRUE(f.RainPeriodRadio.Checked());
            EXPECT_EQ(f.OnsetDay(), DateToDayNumber(21, 3, 2014)) << "12 mm on 20 March alone";

            // Temperature: 5 days of a mean of at least 10 degC are 10-14 April.
            EXPECT_TRUE(f.PageControlCalendar.SelectTab(f.TabSheetMode.PageIndex()));
            EXPECT_TRUE(f.RadioOnsetTemp.Click());
            // Choosing temperature on the mode page selects a criterion at once, before a value is
            // typed; typing a mean temperature below changes it from 14 to 12.
            EXPECT_EQ(f.CriterionNr(), 14) << "the temperature criterion of the file's reset code";
            EXPECT_TRUE(f.TabSheetTempCriteriaOnset.TabVisible);
            EXPECT_FALSE(f.TabSheetRainCriteriaOnset.TabVisible);
            EXPECT_TRUE(f.PageControlCalendar.SelectTab(f.TabSheetTempCriteriaOnset.PageIndex()));
            test::TypeOver(f.EditTmean, "10");
            f.EditTmean.PressKey(ui::VK_RETURN);
            EXPECT_EQ(f.CriterionNr(), 12);
            EXPECT_TRUE(f.RadioTmean.Checked());
            EXPECT_EQ(rt::Trim(f.DateLabelTemp.Caption()), "15 April 2014");

            // The criterion has changed, so leaving by the main button asks whether to save, and
            // the Yes has to be waiting before the click.
            Answer(&TConfirmForm::BitBtnYes);
            f.MainButton.Click();
        });
    EXPECT_FALSE(CalendarForm->Showing());
    const std::vector<std::string> lines = CalendarLines("DATA/Test.CAL");
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[2], "         1    : The onset of the growing period is generated by a rainfall or air "
                        "temperature criterion");
    EXPECT_EQ(lines[3].substr(0, 10), "        60");
    // The file keeps the number of the criterion, 12, which is the one shown in the editor when it
    // was saved.
    EXPECT_EQ(lines[5].substr(0, 10), "        12");
    EXPECT_EQ(lines[6], "        10.0  : Preset value of Average air temperature (°C)");
    EXPECT_EQ(lines[7].substr(0, 10), "         5");
    // The 22 mm typed for the rain criterion have no place in a calendar saved with a temperature
    // criterion. They are kept among the presets, so a value typed on the way is not lost.
    EXPECT_THAT(folder.Read("SIMUL/Onset.PAR"), HasSubstr("    22     : Cumulative rainfall"));
    // The shared state follows the saved calendar.
    EXPECT_EQ(Crop.FirstCropDay, DateToDayNumber(15, 4, 2014));
    EXPECT_EQ(Crop.LastCropDay, DateToDayNumber(15, 4, 2014) + 99);
    EXPECT_TRUE(Onset.OnsetGenerated);
    EXPECT_TRUE(Onset.OnsetByTemperature);
    // The shared state numbers the temperature criteria separately from the file: the 12 written
    // to the calendar is held here as 1 together with the temperature flag.
    EXPECT_EQ(Onset.AirTCriterion, 1);
    // The window's start stays a day of 1901, as in the file, although the editor showed it in
    // 2014.
    EXPECT_EQ(Onset.WindowFirstDay, 60);
    // The simulation period stays linked to the crop, for the step after the editor to fit to the onset:
    // not unlinked on the window's first day, a day of 1901 that holds no day of the crop.
    EXPECT_TRUE(Simulation.PeriodFollowsCrop);
    EXPECT_EQ(Simulation.FirstSimDay, Mar23);
    EXPECT_EQ(Simulation.LastSimDay, Mar23 + 99);
}

// A description the program generated names the criterion: it follows a new criterion when the calendar
// is saved, while one the user wrote is kept.
TEST_F(CalendarEditor, AGeneratedDescriptionFollowsTheCriterionThatIsSaved) {
    WriteClimate(2014);
    Crop.FirstCropDay = Mar23;
    UseCalendar(RainCalendar);
    // The program's wording is read from the editor in a first session that is cancelled, so the
    // test does not depend on the exact words and leaves the calendar as it was.
    std::string generated;
    test::OpenModal(
        user, *CalendarForm, [&] { OpenCalendarForm(CalendarOpening::Edit); },
        [&](TCalendarForm& f) {
            generated = f.DescribeOnsetCriterion();
            f.BitBtnCancel.Click();
        });
    for (const bool ownWords : {false, true}) {
        std::string text = RainCalendar;
        const std::string description = ownWords ? "Rains of March" : generated;
        // The first line is replaced and the rest stays, so both passes start from the same
        // criterion and differ in the description alone.
        text.replace(0, std::string("Rains of March").size(), description);
        UseCalendar(text);
        // Has to come after UseCalendar, which has just set the description to "Rains of March".
        CalendarDescription = description;
        std::string expected = description;
        test::OpenModal(
            user, *CalendarForm, [&] { OpenCalendarForm(CalendarOpening::Edit); },
            [&](TCalendarForm& f) {
                f.PageControlCalendar.SelectTab(f.TabSheetRainCriteriaOnset.PageIndex());
                test::TypeOver(f.EditTotRain2, "10");
                f.EditTotRain2.Leave();
                ASSERT_EQ(f.CriterionNr(), 2);
                // Read before saving and after the criterion has changed to 2, so it holds the
                // words for the new criterion.
                if (!ownWords) expected = f.DescribeOnsetCriterion();
                Answer(&TConfirmForm::BitBtnYes);
                f.MainButton.Click();
            });
        ASSERT_FALSE(CalendarForm->Showing());
        // In the first pass this shows that the wording really changed with the criterion; without
        // it, a description left as it was could pass the checks below. In the second it shows
        // that the user's words are not the generated ones.
        EXPECT_NE(expected, generated);
        EXPECT_EQ(CalendarLines("DATA/Test.CAL")[0], ownWords ? "Rains of March" : expected);
        EXPECT_EQ(CalendarDescription, ownWords ? "Rains of March" : expected);
    }
}

// The same question is answered twice in one session: Cancel returns to the editor with the change
// still pending, and No closes it and drops the change. The second exit goes through CloseByUser,
// so closing the window asks as the main button does.
TEST_F(CalendarEditor, CancelKeepsTheEditorOpenAndNoDiscards) {
    WriteClimate(2014);
    UseCalendar(RainCalendar);
    Crop.FirstCropDay = Mar23;
    const std::string before = folder.Read("DATA/Test.CAL");
    test::OpenModal(
        user, *CalendarForm, [&] { OpenCalendarForm(CalendarOpening::Edit); },
        [&](TCalendarForm& f) {
            f.PageControlCalendar.SelectTab(f.TabSheetDescription.PageIndex());
            test::TypeOver(f.CalendarDescriptionEdit, "Renamed");
            Answer(&TConfirmForm::BitBtnCancel);
            f.MainButton.Click();
            EXPECT_TRUE(f.Showing());
            // The confirmation form keeps its captions after it has closed, so its text can be
            // read here.
            EXPECT_EQ(ConfirmForm->LabelFileType.Caption(), "to Calendar File ?");
            Answer(&TConfirmForm::BitBtnNo);
            f.CloseByUser();
        });
    EXPECT_FALSE(CalendarForm->Showing());
    // The new name must not reach the shared description either, not just stay out of the file.
    EXPECT_EQ(CalendarDescription, "Rains of March");
    EXPECT_EQ(folder.Read("DATA/Test.CAL"), before);
}

// The onset's mode switched away and back, on a fixed calendar and on a generated one: the fixed onset comes
// back as the calendar holds it (the file's day, or the day picked since), not as the onset a criterion
// found meanwhile, and the exit asks nothing when nothing else changed.
TEST_F(CalendarEditor, AModeSwitchedAwayAndBackGivesBackTheCalendarsOnset) {
    // Day 135 of 1901 is 15 May: 120 days up to the end of April and 15 more. The window lines
    // hold -9, as a fixed onset has no search window.
    const char* const FixedCalendar = "Sown on 15 May\n"
                                      "         7.1  : Selvanor Version (August 2023)\n"
                                      "         0    : fixed onset\n"
                                      "        -9    : not applicable\n"
                                      "        -9    : not applicable\n"
                                      "       135    : onset day\n";
    using Radio = ui::RadioButton TCalendarForm::*;
    // A case with an onset line is expected to ask and to write that line; a case without one must
    // ask nothing and leave the file as it was. In the case with a day picked, index 19 is the
    // 20th, and 20 May is day 140.
    const struct {
        const char* What;
        const char* Calendar;
        int FirstDay;
        int DayPicked; // a fixed day picked first (an index of the day list), or -1
        std::vector<Radio> Modes;
        const char* OnsetLine; // the onset line written, where the calendar is changed
    } cases[] = {
        {"fixed, by rain and back",
         FixedCalendar,
         DateToDayNumber(15, 5, 2014),
         -1,
         {&TCalendarForm::RadioOnsetRain, &TCalendarForm::RadioOnsetDay},
         nullptr},
        {"fixed, by temperature and rain and back",
         FixedCalendar,
         DateToDayNumber(15, 5, 2014),
         -1,
         {&TCalendarForm::RadioOnsetTemp, &TCalendarForm::RadioOnsetRain, &TCalendarForm::RadioOnsetDay},
         nullptr},
        {"fixed, a day picked, by rain and back",
         FixedCalendar,
         DateToDayNumber(15, 5, 2014),
         19,
         {&TCalendarForm::RadioOnsetRain, &TCalendarForm::RadioOnsetDay},
         "       140"},
        {"rain, by the fixed day and back",
         RainCalendar,
         Mar23,
         -1,
         {&TCalendarForm::RadioOnsetDay, &TCalendarForm::RadioOnsetRain},
         nullptr},
        {"rain, by temperature and back",
         RainCalendar,
         Mar23,
         -1,
         {&TCalendarForm::RadioOnsetTemp, &TCalendarForm::RadioOnsetRain},
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // Climate, calendar and crop are set up afresh for each case, because a case that saves
        // changes the file and the shared state the next one starts from.
        WriteClimate(2014);
        UseCalendar(c.Calendar);
        Crop.FirstCropDay = c.FirstDay;
        const std::string before = folder.Read("DATA/Test.CAL");
        // The Yes is queued for the case that changes the calendar and for no other.
        if (c.OnsetLine) Answer(&TConfirmForm::BitBtnYes);
        test::OpenModal(
            user, *CalendarForm, [&] { OpenCalendarForm(CalendarOpening::Edit); },
            [&](TCalendarForm& f) {
                // The day is picked before the modes are switched, so coming back to the fixed
                // onset must restore this day rather than the one in the file.
                if (c.DayPicked >= 0) ASSERT_TRUE(f.ComboDay.Pick(c.DayPicked));
                for (Radio mode : c.Modes)
                    ASSERT_TRUE((f.*mode).Click());
                EXPECT_TRUE(f.MainButton.Click());
            });
        EXPECT_FALSE(CalendarForm->Showing());
        // An answer still waiting would mean that a case which changed the calendar closed without
        // asking.
        EXPECT_EQ(user.DropScripts("ConfirmForm"), 0u) << "asked as the changes ask";
        if (c.OnsetLine)
            EXPECT_EQ(CalendarLines("DATA/Test.CAL").at(5).substr(0, 10), c.OnsetLine);
        else
            EXPECT_EQ(folder.Read("DATA/Test.CAL"), before);
    }
}

// With no calendar file there is nothing to write back to, so the main button is hidden and saving
// goes through a dialog that asks for a name. The test follows the new calendar from a picked day
// to the file and the shared state.
TEST_F(CalendarEditor, AFixedOnsetWithoutFileIsSavedOnDiskUnderANewName) {
    WriteClimate(2014);
    CalendarFile = NoFileName;
    CalendarDescription = "";
    Crop.FirstCropDay = DateToDayNumber(1, 5, 2014);
    test::OpenModal(
        user, *CalendarForm, [&] { OpenCalendarForm(CalendarOpening::Edit); },
        [&](TCalendarForm& f) {
            EXPECT_TRUE(f.RadioOnsetDay.Checked());
            EXPECT_TRUE(f.SpecifyOnsetPanel.Visible);
            EXPECT_FALSE(f.MainButton.Visible);
            EXPECT_EQ(f.BitBtnSaveAs.Caption(), "Save on disk");
            EXPECT_EQ(f.ComboMonth.ItemIndex(), 4);
            EXPECT_EQ(f.WindowCopy().WindowLength, 60);
            // The day list counts from zero, so index 14 is the 15th.
            EXPECT_TRUE(f.ComboDay.Pick(14));
            EXPECT_EQ(f.OnsetDay(), DateToDayNumber(15, 5, 2014));
            EXPECT_EQ(f.LastDay(), DateToDayNumber(15, 5, 2014) + 99);
            // The script for the copy dialog is registered before the click, which opens that
            // dialog and returns when it is closed.
            user.OnModal("CopyMenu", [](ui::Form& c) {
                auto& copy = static_cast<TCopyMenu&>(c);
                EXPECT_EQ(copy.EditDescription.Text(), "Onset: 15 May");
                test::TypeOver(copy.EditNewName, "MyCal");
                copy.CopyButton.Click();
            });
            f.BitBtnSaveAs.Click();
        });
    EXPECT_FALSE(CalendarForm->Showing());
    // The name was typed without an extension; the program adds ".CAL" and makes the new file the
    // current calendar.
    EXPECT_EQ(CalendarFile, "MyCal.CAL");
    const std::vector<std::string> lines = CalendarLines("DATA/MyCal.CAL");
    // A fixed onset is written with as many lines as a generated one, so a line keeps its place
    // whatever the mode.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "Onset: 15 May");
    EXPECT_EQ(lines[2].substr(0, 10), "         0");
    EXPECT_EQ(lines[5].substr(0, 10), "       135") << "15 May as a day of 1901";
    // The file holds the onset as a day of 1901, while the crop receives the same date in the year
    // of the climate.
    EXPECT_EQ(Crop.FirstCropDay, DateToDayNumber(15, 5, 2014));
    EXPECT_FALSE(Onset.OnsetGenerated);
}

// Create must not take over the current calendar. The crop starts on 10 June, a date that
// RainCalendar cannot give, so the onset shown can only come from the crop.
TEST_F(CalendarEditor, ANewCalendarStartsFixedOnTheCropsFirstDay) {
    WriteClimate(2014);
    UseCalendar(RainCalendar);
    Crop.FirstCropDay = DateToDayNumber(10, 6, 2014);
    test::OpenModal(
        user, *CalendarForm, [&] { OpenCalendarForm(CalendarOpening::Create); },
        [&](TCalendarForm& f) {
            EXPECT_FALSE(f.TabSheetDescription.TabVisible);
            // The value -9 stands for no criterion, as it does in the files of a fixed onset.
            EXPECT_EQ(f.CriterionNr(), -9);
            EXPECT_TRUE(f.RadioOnsetDay.Checked());
            EXPECT_EQ(f.OnsetDay(), DateToDayNumber(10, 6, 2014));
            EXPECT_EQ(f.WindowCopy().WindowLength, 60);
            f.BitBtnCancel.Click();
        });
    EXPECT_FALSE(DialogAccepted);
}

// The climate covers 2014 alone. Typing 2016 must give the message and then bring back the year in
// the field, in the editor's own value and in the onset.
TEST_F(CalendarEditor, AYearOutsideTheClimateIsRefused) {
    WriteClimate(2014);
    UseCalendar(RainCalendar);
    Crop.FirstCropDay = Mar23;
    test::OpenModal(
        user, *CalendarForm, [&] { OpenCalendarForm(CalendarOpening::Edit); },
        [&](TCalendarForm& f) {
            f.PageControlCalendar.SelectTab(f.TabSheetRainCriteriaOnset.PageIndex());
            user.ExpectMessage(
                "ERROR:\nThe ONSET search window is not covered by the available climatic data "
                "(1 January 2014 - 31 December 2014)");
            test::TypeOver(f.EditYear0, "2016");
            f.EditYear0.Leave();
            EXPECT_EQ(f.EditYear0.Text(), "  2014");
            EXPECT_EQ(f.YearShown(), 2014);
            EXPECT_EQ(f.OnsetDay(), Mar23);
            f.BitBtnCancel.Click();
        });
}

// On dated climate data a window start or length that would run the window past their end is refused,
// naming their period in the language in use, and the window, the onset and the crop stay as they were.
TEST_F(CalendarEditor, AWindowPastTheEndOfDatedClimateDataIsRefused) {
    WriteClimate(2014);
    UseCalendar(RainCalendar);
    const std::string file = folder.Read("DATA/Test.CAL");
    Crop.FirstCropDay = Mar23;
    // Two ways to push the window past 31 December 2014. From 1 December, 60 days end on 29
    // January 2015; from 1 March, 400 days end on 4 April 2015. Both are tried in both languages,
    // each in a newly opened editor.
    const std::function<void(TCalendarForm&)> changes[] = {
        [](TCalendarForm& f) {
            ASSERT_TRUE(f.ComboMonth0.Pick(11)); // 1 December, 60 days
        },
        [](TCalendarForm& f) {
            test::TypeOver(f.EditDays, "400");
            f.EditDays.Leave();
        },
    };
    for (int language : {0, 1})
        for (const auto& change : changes) {
            Language = language;
            test::OpenModal(
                user, *CalendarForm, [&] { OpenCalendarForm(CalendarOpening::Edit); },
                [&](TCalendarForm& f) {
                    f.PageControlCalendar.SelectTab(f.TabSheetRainCriteriaOnset.PageIndex());
                    // A copy taken before the change, so the start, end and length can be compared
                    // afterwards; a refusal that restored the fields alone would be caught.
                    const rep_Onset before = f.WindowCopy();
                    const std::string length = f.EditDays.Text();
                    user.ExpectMessage(
                        language == 1 ? "ERREUR:\nLa période indiquée du début du cycle n'est pas couverte "
                                        "par les données climatiques disponibles (1 Janvier 2014 - 31 "
                                        "Décembre 2014)"
                                      : "ERROR:\nThe ONSET search window is not covered by the available "
                                        "climatic data (1 January 2014 - 31 December 2014)");
                    change(f);
                    EXPECT_EQ(f.WindowCopy().WindowFirstDay, before.WindowFirstDay);
                    EXPECT_EQ(f.WindowCopy().WindowLastDay, before.WindowLastDay);
                    EXPECT_EQ(f.WindowCopy().WindowLength, before.WindowLength);
                    EXPECT_EQ(f.ComboMonth0.ItemIndex(), 2);
                    EXPECT_EQ(f.EditDays.Text(), length);
                    EXPECT_EQ(f.OnsetDay(), Mar23);
                    f.BitBtnCancel.Click();
                });
        }
    Language = 0;
    EXPECT_EQ(Crop.FirstCropDay, Mar23);
    EXPECT_EQ(folder.Read("DATA/Test.CAL"), file);
}

// When the occurrence asked for does not fit in the window, the choice itself stays at three but
// the onset falls back to the first occurrence, and two message lines say so.
TEST_F(CalendarEditor, OccurrencesBeyondTheWindowKeepTheFirst) {
    WriteClimate(2014);
    // A window of 23 days, 1-23 March: the first occurrence is its last day.
    std::string text = RainCalendar;
    // The search text includes the label because the number 60 also stands on the window start
    // line. Ten characters are replaced, the width of the number column, so the label stays in
    // place.
    text.replace(text.find("        60    : window length"), 10, "        23");
    UseCalendar(text);
    Crop.FirstCropDay = Mar23;
    test::OpenModal(
        user, *CalendarForm, [&] { OpenCalendarForm(CalendarOpening::Edit); },
        [&](TCalendarForm& f) {
            f.PageControlCalendar.SelectTab(f.TabSheetRainCriteriaOnset.PageIndex());
            // Index 2 is the third occurrence.
            EXPECT_TRUE(f.ComboBoxOccurenceRain.Pick(2));
            EXPECT_EQ(f.Occurrences(), 3);
            EXPECT_EQ(f.OnsetDay(), Mar23);
            EXPECT_EQ(f.LabelMessageRain1.Caption(), "The onset date of crop season is the 1st occurrence");
            EXPECT_EQ(f.LabelMessageRain2.Caption(), "3rd occurrence is out of the time window");
            EXPECT_EQ(f.DescribeOnsetCriterion(), "3th occurrence 20 mm cumulative Rain since 1/3");
            f.BitBtnCancel.Click();
        });
}

// A climate of 1901 counts as not linked to a year, so the year controls are hidden and a window
// may cross into January. The same window on the climate of 2014 is refused.
TEST_F(CalendarEditor, AClimateNotLinkedToAYearRunsTheWindowIntoTheNextYear) {
    WriteClimate(1901);
    std::string text = RainCalendar;
    text.replace(text.find("        60    : window start"), 10, "       335"); // 1 December
    UseCalendar(text);
    // Day numbers count from 1 January 1901, so day 335 of that year can be written directly: 334
    // days up to the end of November and 1 more.
    Crop.FirstCropDay = 335;
    test::OpenModal(
        user, *CalendarForm, [&] { OpenCalendarForm(CalendarOpening::Edit); },
        [&](TCalendarForm& f) {
            EXPECT_FALSE(f.EditYear0.Visible);
            EXPECT_FALSE(f.YearPanel.Visible);
            // Sixty days from 1 December are its 31 days and 29 of January. As a day number this
            // is 335 + 59 = 394, which is 365 + 29.
            EXPECT_EQ(f.EditDayN.Text(), "29");
            EXPECT_EQ(f.EditMonthN.Text(), "  January");
            // 29 January of the next year, as the loader places the window of the same file.
            EXPECT_EQ(f.WindowCopy().WindowLastDay, 365 + 29);
            // No rain in the window: its last day, searched over the turn of the year.
            EXPECT_EQ(f.OnsetDay(), 365 + 29);
            EXPECT_EQ(f.LabelMessageRain1.Caption(), "Cumulative Rainfall in time window < 20 mm");
            EXPECT_TRUE(f.LabelNoClimateFileBis.Visible);
            f.BitBtnCancel.Click();
        });
}

// Checks the bar of the cycle by its pixels and the plot by its recorded drawing operations, then
// returns to the page with another criterion to see the plot change with it.
TEST_F(CalendarEditor, TheGrowingPeriodPageShowsTheCycleOnTheBarAndThePlotOfTheCriterion) {
    WriteClimate(2014);
    UseCalendar(RainCalendar);
    Crop.FirstCropDay = Mar23;
    test::OpenModal(
        user, *CalendarForm, [&] { OpenCalendarForm(CalendarOpening::Edit); },
        [&](TCalendarForm& f) {
            TCalendarGrowingPeriodPage& gp = f.GrowingPeriod;
            EXPECT_TRUE(f.PageControlCalendar.SelectTab(f.TabSheetCrop.PageIndex()));
            EXPECT_EQ(gp.ComboBoxPlot.ItemIndex(), 1);
            EXPECT_TRUE(gp.PanelPlot.Visible);
            EXPECT_EQ(gp.LabelTitelPlot.Caption(), "Mean monthly Rainfall and ETo");
            EXPECT_EQ(gp.LabelNrYears.Caption(), "1 year (2014 - 2014)");
            EXPECT_FALSE(gp.ImageMeanMonthly.Canvas.Ops().empty());
            // 23 March is day 82: (82 - 1) x 360 / 365 = 79.9 pixels from the origin; 100 days are 99 pixels.
            EXPECT_EQ(gp.Shape1Cycle.Left - gp.ShapeDNr1.Left, 80);
            // The bar uses the same scale as its start: 100 x 360 / 365 = 98.6, rounded to 99.
            EXPECT_EQ(gp.Shape1Cycle.Width, 99);
            // The cycle ends on 30 June, within the twelve months shown, so one bar is enough.
            EXPECT_FALSE(gp.Shape2Cycle.Visible);
            EXPECT_EQ(gp.LabelMonths[0]->Caption(), "Jan");
            EXPECT_TRUE(gp.ComboBoxM1.Pick(2)); // March first
            EXPECT_EQ(gp.LabelMonths[0]->Caption(), "Mar");
            // With March first, 23 March lies 22 days from the origin: 22 x 360 / 365 = 21.7,
            // rounded to 22.
            EXPECT_EQ(gp.Shape1Cycle.Left - gp.ShapeDNr1.Left, 22);

            // The legend wears the colours of the plot: rain bars, the ETo line and the half-ETo line ...
            auto lineColours = [&gp] {
                // Collects the colours of the line strokes in drawing order and merges neighbours
                // of the same colour. A colour that came back after another would be listed twice,
                // so the comparison below also requires the ETo line to be finished before the
                // half-ETo line begins.
                std::vector<ui::TColor> colours;
                for (const ui::DrawOp& op : test::OpsOf(gp.ImageMeanMonthly, ui::DrawKind::LineTo))
                    if (colours.empty() || colours.back() != op.Pen.Color) colours.push_back(op.Pen.Color);
                return colours;
            };
            // One bar for each month in the colour of the legend.
            EXPECT_EQ(
                test::CountOps(gp.ImageMeanMonthly, ui::DrawKind::Rectangle, gp.Shape1stVal.Brush.Color),
                12u);
            EXPECT_EQ(lineColours(),
                      (std::vector<ui::TColor>{gp.Line2ndVal.Brush.Color, gp.Line3rdVal.Brush.Color}));
            EXPECT_GT(gp.Line2ndVal.Height, gp.Line3rdVal.Height) << "the ETo line is the wider one";
            // ... and of the maximum and minimum temperature bars.
            EXPECT_TRUE(gp.ComboBoxPlot.Pick(4));
            EXPECT_EQ(
                test::CountOps(gp.ImageMeanMonthly, ui::DrawKind::Rectangle, gp.Shape1stVal.Brush.Color),
                12u);
            EXPECT_EQ(
                test::CountOps(gp.ImageMeanMonthly, ui::DrawKind::Rectangle, gp.Shape2ndVal.Brush.Color),
                12u);
            EXPECT_EQ(gp.Label2ndVal.Caption(), "Tmin");

            // A temperature criterion shows the temperatures on entering the page.
            f.PageControlCalendar.SelectTab(f.TabSheetMode.PageIndex());
            f.RadioOnsetTemp.Click();
            // Entering the page again chooses the plot that suits the criterion, replacing the one
            // the user picked a moment ago.
            f.PageControlCalendar.SelectTab(f.TabSheetCrop.PageIndex());
            EXPECT_EQ(gp.ComboBoxPlot.ItemIndex(), 5) << "criterion 14: monthly growing degrees";
            EXPECT_EQ(gp.LabelClimUnits.Caption(), "degree-days/month");
            f.BitBtnCancel.Click();
        });
}

// The climate page of both calendar windows opens the climate display, for the climate of the calendar.
TEST_F(CalendarEditor, TheClimatePageOpensTheClimateDisplayInTheEditorAndTheDisplay) {
    // The climate display is not among the forms made in SetUp, so it has to be created before a
    // button can open it.
    CreateClimateForms();
    WriteClimate(2014);
    UseCalendar(RainCalendar);
    Crop.FirstCropDay = Mar23;
    // Takes the page, its tabs and its sheet by reference so that the same steps run in the editor
    // and in the display window.
    auto openClimate = [this](TCalendarClimatePage& page, ui::PageControl& pages, ui::TabSheet& sheet) {
        EXPECT_TRUE(pages.SelectTab(sheet.PageIndex()));
        // A disabled button ends the steps here, before a script is registered for a dialog that
        // would not open.
        ASSERT_TRUE(page.DisplayClimButton.Enabled);
        user.OnModal("DisplayClimForm", [](ui::Form& f) {
            // The cast relies on the form name under which the script was registered.
            EXPECT_EQ(static_cast<TDisplayClimForm&>(f).FileEdit.Text(), "test.CLI");
            static_cast<TDisplayClimForm&>(f).OkButton.Click();
        });
        page.DisplayClimButton.Click();
    };
    test::OpenModal(
        user, *CalendarForm, [&] { OpenCalendarForm(CalendarOpening::Edit); },
        [&](TCalendarForm& f) {
            openClimate(f.Climate, f.PageControlCalendar, f.TabSheetClim);
            // Looking at the climate changes nothing in the calendar, so no answer is queued for
            // this exit.
            f.MainButton.Click();
        });
    test::ShowModal(user, *DisplayTheCalendar, [&](TDisplayTheCalendar& d) {
        openClimate(d.Climate, d.PageControlCalendar, d.TabSheetClim);
        d.OkButton.Click();
    });
    // The checks on the climate display sit inside the scripted handler and would pass unnoticed
    // if it did not run. Counting two openings proves that both windows reached it.
    EXPECT_EQ(std::count(user.ModalForms().begin(), user.ModalForms().end(), "DisplayClimForm"), 2);
}
