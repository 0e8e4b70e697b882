// The new series file dialog as a user meets it: the kind of records and the period, the checks of the
// dates, years and name, and the new file handed to its editor.
#include "climate/windows/NewSeriesDialog.h"
#include "climate/windows/ClimateForms.h"
#include "climate/windows/SeriesEditor.h"
#include "climate/windows/TempClimate.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "dialogs/ConfirmUnit.h"
#include "environment/ClimateEnvironment.h"
#include "shell/ShellForms.h"
#include "support/ConfirmAnswer.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/TextHelpers.h"

#include "environment/EnvironmentInternal.h"
#include "support/FieldInput.h"
#include "support/LayoutCheck.h"

#include <functional>
#include <string>
#include <vector>

using testing::HasSubstr;
using testing::StrEq;

namespace {

// The new file: its header and the single record of 0.0 (two for temperature).
std::string NewFile(const std::string& description, const std::string& kindLine, int day, int month, int year,
                    const std::string& title, const std::string& record) {
    // Right-aligns a number in six characters, as the header lines have it: 11 becomes four blanks
    // and "11". The number must not need more than six characters, since the pad length is an
    // unsigned difference.
    auto six = [](int v) {
        std::string s = std::to_string(v);
        return std::string(6 - s.size(), ' ') + s;
    };
    // Eight header lines come before the record; the last test counts on that number when it
    // checks the length of a saved file.
    return test::JoinCrLf({description, kindLine,
                           six(day) + "  : First day of record (1, 11 or 21 for 10-day or 1 for months)",
                           six(month) + "  : First month of record",
                           six(year) + "  : First year of record (1901 if not linked to a specific year)", "",
                           title, "=======================", record});
}

// These lines are compared as part of the whole file, so blanks and punctuation must match what
// the program writes exactly.
const char* const Daily = "     1  : Daily records (1=daily, 2=10-daily and 3=monthly data)";
const char* const TenDay = "     2  : 10-Daily records (1=daily, 2=10-daily and 3=monthly data)";
const char* const Monthly = "     3  : Monthly records (1=daily, 2=10-daily and 3=monthly data)";

using Act = std::function<void(TCreateMenu&)>;

// Opens the dialog for one kind of series and plays the user's part in it. Pressing Create opens
// the editor while this call is still running, so a test must register its editor handler before
// calling.
void OpenDialog(test::ScriptedUser& user, int kind, Act act) {
    CreateShellDialogs();
    CreateClimateForms();
    // Set before the dialog is shown, because its caption, its extension and the editor it opens
    // follow from this number.
    ClimDataKind = kind;
    Crop.FirstCropDay = DateToDayNumber(1, 5, 2000);
    Crop.LastCropDay = Crop.FirstCropDay + 119;
    ProgramSettings.GroundwaterConstant = true; // no groundwater file, as after the initial settings
    test::ShowModal(user, *CreateMenu, act);
}

// The user leaves the new series' editor with Cancel after looking at it.
void CancelEditor(test::ScriptedUser& user, std::function<void(TClimateMenu&)> look = {}) {
    // Only registers the handler; it runs later, when the editor opens. The function is therefore
    // captured by value, as the caller's temporary is gone by then.
    user.OnModal("ClimateMenu", [look](ui::Form& f) {
        auto& e = static_cast<TClimateMenu&>(f);
        // Without a function to call, the editor is simply cancelled; calling an empty
        // std::function would throw.
        if (look) look(e);
        e.CancelButton.Click();
    });
}

} // namespace

TEST(NewSeriesDialog, TheDefaultsGiveADailySeriesOf2000ThatTheEditorShowsWhole) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    CancelEditor(user, [](TClimateMenu& e) {
        // The grid has a row for each day of the leap year 2000, although the file holds only one
        // record. Row 366 is therefore 31 December.
        EXPECT_EQ(e.ClimGridRowCount, 366);
        EXPECT_EQ(e.ClimateGrid.Cells(4, 1), "       0.0");
        // Only the first record has a value; the remaining days are shown blank for the user to
        // fill in.
        EXPECT_EQ(e.ClimateGrid.Cells(4, 2), "");
        EXPECT_EQ(e.ClimateGrid.Cells(1, 366), "  31");
        EXPECT_EQ(e.ClimateGrid.Cells(3, 366), "  2000");
    });
    OpenDialog(user, 0, [](TCreateMenu& f) {
        EXPECT_EQ(f.Caption(), " Create ETo file");
        EXPECT_EQ(f.EditExtension.Text(), "ETo");
        EXPECT_FALSE(f.EditExtension.Enabled);
        EXPECT_TRUE(f.RadioDay.Checked());
        EXPECT_FALSE(f.CheckBoxNOTYear.Checked());
        EXPECT_EQ(f.BoxFromDay.Text(), "    1");
        EXPECT_EQ(f.BoxToDay.Text(), "   31");
        EXPECT_EQ(f.BoxToMonth.Text(), "December");
        EXPECT_EQ(f.EditFromYear.Text(), "  2000");
        EXPECT_TRUE(f.BoxFromDay.Visible && !f.BoxFromDec.Visible && f.EditToYear.Visible);
        EXPECT_EQ(f.LabelFromD.Caption(), "Day");
        EXPECT_TRUE(f.EditFileName.Focused());
        test::ExpectUsableLayout(f, "new series dialog");
        test::TypeOver(f.EditFileName, "Tunis 2000");
        test::TypeOver(f.EditDescription, "Tunis, daily ETo of 2000");
        f.CreateButton.Click();
    });
    EXPECT_FALSE(CreateMenu->Showing());
    // The dialog comes first and the editor second, each once, so a message box or a second editor
    // would fail here.
    EXPECT_EQ(user.ModalForms(), (std::vector<std::string>{"CreateMenu", "ClimateMenu"}));
    EXPECT_EQ(EToFile, "Tunis2000.ETo") << "the blanks are removed from the name";
    EXPECT_EQ(EToFileFull, DataPath + "Tunis2000.ETo");
    EXPECT_EQ(EToDescription, "Tunis, daily ETo of 2000");
    // The editor was cancelled, so this is the file exactly as the dialog wrote it.
    EXPECT_EQ(folder.Read("DATA/Tunis2000.ETo"),
              NewFile("Tunis, daily ETo of 2000", Daily, 1, 1, 2000, "  Average ETo (mm/day)", "       0.0"));
    EXPECT_EQ(EToRecord.RecordCount, 1) << "leaving the editor unsaved: the record of the file on disk";
}

// Each case takes one kind of records and one kind of series through the dialog, then checks two
// results: the rows the editor offers for the period and the short file written for it.
TEST(NewSeriesDialog, TheKindAndPeriodGiveTheRecordsOfTheSeries) {
    struct Case {
        const char* Name;
        int Kind; // ClimDataKind
        std::function<void(TCreateMenu&)> Choose;
        int Records;
        std::string File;
    };
    // The record counts follow from the periods. A series for any year counts as 1901, not a leap
    // year, so 365 days. The decades are two of March, three of April and one of May, so 6.
    // November to February gives 4 months.
    const Case cases[] = {
        {"any year, daily", 1,
         [](TCreateMenu& f) {
             ASSERT_TRUE(f.CheckBoxNOTYear.Click());
             // A series not linked to a year has nothing to enter here, so the year fields must
             // disappear.
             EXPECT_FALSE(f.EditFromYear.Visible || f.LabelToYear.Visible);
         },
         365, NewFile("d", Daily, 1, 1, 1901, "  Total Rain (mm)", "       0.0")},
        {"10-day, decade 2 of March to decade 1 of May", 0,
         [](TCreateMenu& f) {
             ASSERT_TRUE(f.RadioDecade.Click());
             EXPECT_TRUE(f.BoxFromDec.Visible && !f.BoxFromDay.Visible);
             EXPECT_EQ(f.LabelToD.Caption(), "Decade");
             // Picks count from 0: 1 is the second decade, which begins on day 11 as the file must
             // say, and 2 below is March.
             ASSERT_TRUE(f.BoxFromDec.Pick(1));
             ASSERT_TRUE(f.BoxFromMonth.Pick(2));
             ASSERT_TRUE(f.BoxToDec.Pick(0));
             ASSERT_TRUE(f.BoxToMonth.Pick(4));
         },
         6, NewFile("d", TenDay, 11, 3, 2000, "  Average ETo (mm/day)", "       0.0")},
        {"monthly, November 2000 to February 2001", 2,
         [](TCreateMenu& f) {
             ASSERT_TRUE(f.RadioMonth.Click());
             EXPECT_FALSE(f.BoxFromDay.Visible || f.BoxFromDec.Visible || f.LabelFromD.Visible);
             ASSERT_TRUE(f.BoxFromMonth.Pick(10));
             ASSERT_TRUE(f.BoxToMonth.Pick(1));
             // The end year has to be raised, since February 2000 would lie before November 2000.
             test::TypeOver(f.EditToYear, "2001");
         },
         4, NewFile("d", Monthly, 1, 11, 2000, "  Tmin (C)   TMax (C)", "       0.0       0.0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        test::ProgramFolder folder;
        test::ScriptedUser user;
        // Starts at 0, which none of the cases expects, so an editor that never opens fails the
        // check below.
        int shown = 0;
        auto look = [&](int n, ui::Button& cancel) {
            shown = n;
            cancel.Click();
        };
        // Temperature has two values per record and its own editor form, so the handler must wait
        // for another form name and cast to another type.
        if (c.Kind == 2)
            user.OnModal("ClimateTmpMenu", [&](ui::Form& f) {
                auto& e = static_cast<TClimateTmpMenu&>(f);
                look(e.ClimGridRowCount, e.CancelButton);
            });
        else
            user.OnModal("ClimateMenu", [&](ui::Form& f) {
                auto& e = static_cast<TClimateMenu&>(f);
                look(e.ClimGridRowCount, e.CancelButton);
            });
        OpenDialog(user, c.Kind, [&](TCreateMenu& f) {
            c.Choose(f);
            test::TypeOver(f.EditFileName, "s");
            test::TypeOver(f.EditDescription, "d");
            f.CreateButton.Click();
        });
        EXPECT_EQ(shown, c.Records);
        const std::string ext = c.Kind == 0 ? "ETo" : c.Kind == 1 ? "PLU" : "Tnx";
        EXPECT_EQ(folder.Read("DATA/s." + ext), c.File);
    }
}

// The first date stays at 1 January 2000, and the last decade of February runs through its three
// choices, which end on days 10, 20 and 29.
TEST(NewSeriesDialog, A10DaySeriesEndsOnTheLastDayOfItsDecadeInALeapFebruary) {
    for (int lastDecade : {0, 1, 2}) {
        test::ProgramFolder folder;
        test::ScriptedUser user;
        rep_clim handedOver; // the record of the new series as its editor receives it
        CancelEditor(user, [&](TClimateMenu& e) {
            // Copied while the editor is open, because after Cancel the global record describes
            // the one-record file on disk and no longer the full period.
            handedOver = EToRecord;
            // January gives three decades and February one to three more, so 4, 5 or 6 rows.
            EXPECT_EQ(e.ClimGridRowCount, 3 + lastDecade + 1);
        });
        OpenDialog(user, 0, [&](TCreateMenu& f) {
            ASSERT_TRUE(f.RadioDecade.Click());
            ASSERT_TRUE(f.BoxToMonth.Pick(1));
            ASSERT_TRUE(f.BoxToDec.Pick(lastDecade));
            test::TypeOver(f.EditFileName, "feb");
            f.CreateButton.Click();
        });
        // The third decade would end on day 30 by the multiplication; one is taken off for 29
        // February.
        EXPECT_EQ(handedOver.PeriodEndDay, (lastDecade + 1) * 10 - (lastDecade == 2 ? 1 : 0));
        EXPECT_EQ(handedOver.PeriodEndMonth, 2);
        // The day number is kept beside the day and month and must denote the same date.
        EXPECT_EQ(handedOver.PeriodEndDayNumber, DateToDayNumber(handedOver.PeriodEndDay, 2, 2000));
    }
}

TEST(NewSeriesDialog, ALastDateBeforeTheFirstOrAnExistingNameIsRefused) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    folder.Write("DATA/old.PLU", "existing\n");
    // The two messages are expected in this order, one for each press of Create.
    user.ExpectMessage(StrEq("ERROR:\nCheck Date From/TO : TO is earlier than FROM ?"));
    user.ExpectMessage(HasSubstr("exists already"));
    OpenDialog(user, 1, [&](TCreateMenu& f) {
        // The name is already in use at the first press as well. That only the date message
        // appears then shows that the dates are checked before the name.
        test::TypeOver(f.EditFileName, "old");
        // Decade 2 of February to decade 1 of the same February.
        ASSERT_TRUE(f.RadioDecade.Click());
        ASSERT_TRUE(f.BoxFromDec.Pick(1));
        ASSERT_TRUE(f.BoxFromMonth.Pick(1));
        ASSERT_TRUE(f.BoxToDec.Pick(0));
        ASSERT_TRUE(f.BoxToMonth.Pick(1));
        f.CreateButton.Click();
        EXPECT_TRUE(f.Showing());
        // After a refusal the focus goes to the field to correct: the month here, the file name
        // after the second press.
        EXPECT_TRUE(f.BoxFromMonth.Focused());
        // Decade 1 of March comes after decade 2 of February, so the period is now valid and only
        // the name remains to be refused.
        ASSERT_TRUE(f.BoxToMonth.Pick(2));
        f.CreateButton.Click();
        EXPECT_TRUE(f.Showing());
        EXPECT_TRUE(f.EditFileName.Focused());
        f.CancelButton.Click();
    });
    EXPECT_FALSE(CreateMenu->Showing());
    // The line end reads back as CR LF; the unchanged word is what shows that the old file was not
    // overwritten.
    EXPECT_EQ(folder.Read("DATA/old.PLU"), "existing\r\n");
    // Neither the refused attempts nor Cancel may select a rain file.
    EXPECT_EQ(RainFile, "(None)");
}

TEST(NewSeriesDialog, YearsAreCheckedAndTheDayFollowsTheLengthOfTheMonth) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    user.ExpectMessage(StrEq("ERROR:\nYear: value is smaller than Minimum (=    1902)"));
    OpenDialog(user, 0, [&](TCreateMenu& f) {
        test::TypeOver(f.EditFromYear, "1850");
        // Moving to the other year field is what makes the window check the first one. The click
        // does not succeed, because the error message comes in between.
        EXPECT_FALSE(f.EditToYear.Click());
        // A year that is too small is raised to the minimum. Starting at 1902 keeps 1901 free for
        // series not linked to a year.
        EXPECT_EQ(f.EditFromYear.Text(), "  1902");
        user.ExpectMessage(HasSubstr("\"year\" is not a number"));
        test::TypeOver(f.EditFromYear, "year");
        // Return checks the field just as leaving it does.
        ASSERT_TRUE(f.EditFromYear.PressKey(ui::VK_RETURN));
        EXPECT_EQ(f.EditFromYear.Text(), "  1902") << "text that is not a number leaves the year";

        struct Case {
            const char* Year; // "" not linked
            int Day;
        };
        // 2000 is a leap year and 2001 is not; without a year the length is that of 1901, so 28.
        // The unlinked case comes last because ticking the box hides the year fields the other
        // cases type in.
        for (const Case& c : {Case{"2001", 28}, Case{"2000", 29}, Case{"", 28}}) {
            SCOPED_TRACE(c.Year);
            if (*c.Year == '\0')
                ASSERT_TRUE(f.CheckBoxNOTYear.Click());
            else {
                test::TypeOver(f.EditFromYear, c.Year);
                ASSERT_TRUE(f.EditFromYear.Leave());
            }
            // January first, so that day 31 can be picked whatever the previous case left. The
            // change to February must then pull the day back to the last one that exists.
            ASSERT_TRUE(f.BoxFromMonth.Pick(0));
            ASSERT_TRUE(f.BoxFromDay.Pick(30));
            ASSERT_TRUE(f.BoxFromMonth.Pick(1));
            EXPECT_EQ(f.BoxFromDay.ItemIndex() + 1, c.Day);
        }
        f.CancelButton.Click();
    });
}

TEST(NewSeriesDialog, FrenchCaptions) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    // Set before the forms are created and shown, so that they take their texts in French.
    Language = 1;
    OpenDialog(user, 2, [](TCreateMenu& f) {
        EXPECT_EQ(f.Caption(), " Créer un fichier Température");
        // The extension belongs to the file name and is not translated.
        EXPECT_EQ(f.EditExtension.Text(), "Tnx");
        EXPECT_EQ(f.LabelFN.Caption(), "Nom de fichier");
        EXPECT_EQ(f.GroupBoxTo.Caption(), " À ");
        EXPECT_EQ(f.CheckBoxNOTYear.Caption(), "NON LIÉ à une année spécifique");
        EXPECT_EQ(f.BoxToMonth.Text(), "Décembre");
        EXPECT_EQ(f.LabelFromD.Caption(), "Jour");
        EXPECT_EQ(f.CreateButton.Caption(), "Créer");
        test::ExpectUsableLayout(f, "new series dialog, French");
        f.CancelButton.Click();
    });
}

TEST(NewSeriesDialog, ASeriesTypedInFullIsSavedThroughTheQuestion) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    // Yes is queued beforehand, since the question appears while the save is still running inside
    // the editor.
    test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
    user.OnModal("ClimateMenu", [](ui::Form& f) {
        auto& e = static_cast<TClimateMenu&>(f);
        // The set value fills all the rows, so it has to precede the single cell; the other way
        // round, 31.5 would be overwritten by 12.
        test::TypeOver(e.EditSet, "12");
        e.SetButton.Click();
        ASSERT_TRUE(e.ClimateGrid.EditCell(4, 1, "31.5"));
        e.SaveButton.Click(); // the file holds one record: the save question always comes
    });
    OpenDialog(user, 1, [](TCreateMenu& f) {
        ASSERT_TRUE(f.RadioMonth.Click());
        ASSERT_TRUE(f.CheckBoxNOTYear.Click());
        // January to March gives the three records checked below; the first date is left as it
        // was.
        ASSERT_TRUE(f.BoxToMonth.Pick(2));
        test::TypeOver(f.EditFileName, "Q1");
        test::TypeOver(f.EditDescription, "First quarter");
        f.CreateButton.Click();
    });
    EXPECT_EQ(user.ModalForms(), (std::vector<std::string>{"CreateMenu", "ClimateMenu", "ConfirmForm"}));
    // The saved file has the typed 31.5 followed by two filled values of 12.0, and 1901 as its
    // year because the series is not linked to one.
    EXPECT_EQ(folder.Read("DATA/Q1.PLU"),
              test::JoinCrLf({"First quarter", Monthly,
                              "     1  : First day of record (1, 11 or 21 for 10-day or 1 for months)",
                              "     1  : First month of record",
                              "  1901  : First year of record (1901 if not linked to a specific year)", "",
                              "  Total Rain (mm)", "=======================", "      31.5", "      12.0",
                              "      12.0"}));
    // After the save the record in memory follows the full file: three months, ending on the last
    // day of the third.
    EXPECT_EQ(RainRecord.RecordCount, 3);
    EXPECT_THAT(RainRecord.PeriodEndText, HasSubstr("31 March"));
}

// A new rain series made in use in place of one that held the crop (sown on 1 May 2000): its editor's save
// is judged against the climate that now holds it, a quarter of 2000 that never held the crop's days, and
// is taken, as the series would be chosen there; the loader's check is for a save that loses days it held.
TEST(NewSeriesDialog, ASeriesMadeInPlaceOfOneThatHeldTheCropIsSaved) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    std::vector<std::string> lines = {
        "A year of rain",
        Daily,
        "     1  : First day of record (1, 11 or 21 for 10-day or 1 for months)",
        "     1  : First month of record",
        "  2000  : First year of record (1901 if not linked to a specific year)",
        "",
        "  Total Rain (mm)",
        "======================="};
    // One value for each day of the leap year 2000, so the series covers the crop from 1 May
    // onwards.
    lines.insert(lines.end(), 366, "       1.0");
    folder.Write("DATA/Year.PLU", test::JoinCrLf(lines));
    // The set-up is written out instead of calling OpenDialog, because the year of rain must be
    // chosen between creating the forms and showing the dialog.
    CreateShellDialogs();
    CreateClimateForms();
    ClimDataKind = 1;
    Crop.FirstCropDay = DateToDayNumber(1, 5, 2000);
    Crop.LastCropDay = Crop.FirstCropDay + 119;
    ProgramSettings.GroundwaterConstant = true;
    const EnvironmentResult chosen = ChooseClimateSeries(ClimateSeriesKind::Rain, "Year.PLU", "");
    // The result is empty on success and carries a text otherwise, hence the false that is
    // asserted.
    ASSERT_FALSE(chosen) << chosen->Text;
    // Makes sure of the starting point: without it the test could pass on a climate that never
    // held the crop's days.
    ASSERT_TRUE(DaysAsTheLoaderHolds());
    test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
    user.OnModal("ClimateMenu", [](ui::Form& f) {
        auto& e = static_cast<TClimateMenu&>(f);
        test::TypeOver(e.EditSet, "2");
        e.SetButton.Click();
        e.SaveButton.Click();
        EXPECT_FALSE(e.Showing()) << "the save was refused";
        // Closes an editor that refused the save, so that the modal run can end and the failure is
        // reported.
        if (e.Showing()) e.CancelButton.Click();
    });
    test::ShowModal(user, *CreateMenu, [](TCreateMenu& f) {
        // Only the end month changes, which gives 1 January to 31 March 2000, before the crop's
        // first day.
        ASSERT_TRUE(f.BoxToMonth.Pick(2));
        test::TypeOver(f.EditFileName, "Q1");
        test::TypeOver(f.EditDescription, "First quarter of 2000");
        f.CreateButton.Click();
    });
    EXPECT_EQ(RainFile, "Q1.PLU");
    // 31 days of January, 29 of the leap February and 31 of March make 91.
    EXPECT_EQ(RainRecord.RecordCount, 91);
    // The eight header lines and the 91 records on disk prove the save itself; an unsaved series
    // would have left a single record.
    EXPECT_EQ(test::SplitCrLf(folder.Read("DATA/Q1.PLU")).size(), 8u + 91u) << "the series saved";
}
