// The simulation-period dialog as a user works in it: dates picked and typed, kept inside the climate
// data, linked to the crop or not, and what reaches Simulation on OK, Cancel and the close box.
#include "shell/Period.h"
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "runtime/Numbers.h"
#include "shell/ShellForms.h"
#include "support/Dates.h"
#include "support/FieldInput.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include "support/LayoutCheck.h"

#include <functional>

using testing::HasSubstr;

namespace {

using test::Day;

// Builds a daily climate record from a day number and a count. The last climate day is FirstDay +
// Records - 1, so a caller that knows the last day must pass the difference plus one: 1 January
// 2001 to 31 December 2002 is 730 records.
void UseDailyClimate(int FirstDay, int Records) {
    ClimFile = "Station.CLI";
    ClimDataSetName = "EToRainTempFile";
    // Starting from an empty record keeps fields of an earlier case from leaking into this one,
    // since tests call this several times on the same global.
    ClimRecord = rep_clim{};
    ClimRecord.SeriesKind = SeriesDaily;
    int d = 0, m = 0, y = 0;
    DayNumberToDate(FirstDay, d, m, y);
    ClimRecord.PeriodStartDay = d;
    ClimRecord.PeriodStartMonth = m;
    ClimRecord.PeriodStartYear = y;
    ClimRecord.RecordCount = Records;
    // Has to come last: it works on the start date and the record count set above.
    CompleteClimRecord(ClimRecord);
}

// Sets only the crop fields these tests depend on; the rest of Crop stays as it was. The method
// decides which planting word the dialog shows.
void UseCrop(int FirstDay, int LastDay, int Method = PlantingSown) {
    Crop.FirstCropDay = FirstDay;
    Crop.LastCropDay = LastDay;
    Crop.PlantingMethod = Method;
}

// Writes the stored period directly, without checks, so a test can also set up a linked period
// that does not match the crop and see what opening the dialog makes of it.
void UsePeriod(int FirstDay, int LastDay, bool Linked) {
    Simulation.FirstSimDay = FirstDay;
    Simulation.LastSimDay = LastDay;
    Simulation.PeriodFollowsCrop = Linked;
}

// Reads the first day back from the controls and not from Simulation, which makes it valid while
// the dialog is still open. List indexes start at 0 and days and months at 1, hence the + 1; the
// year edit pads its text ("  2001"), hence the trim. It also works while the year edit is hidden,
// because the edit keeps its text.
int ShownFirstDay(TPeriodMenu& f) {
    return Day(f.FromDaySimBox.ItemIndex() + 1, f.FromMonthSimBox.ItemIndex() + 1,
               rt::StrToInt(rt::Trim(f.FromYearSimEdit.Text())));
}

// The counterpart for the last day, with the same index shift and trimming.
int ShownLastDay(TPeriodMenu& f) {
    return Day(f.ToDaySimBox.ItemIndex() + 1, f.ToMonthSimBox.ItemIndex() + 1,
               rt::StrToInt(rt::Trim(f.ToYearSimEdit.Text())));
}

// A crop sown on 1 April 2001 and mature on 31 August 2001, climate data for 2001 and 2002, and the
// simulation period linked to the crop.
class PeriodDialog : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;
    // The four day numbers are fixed once per test and set before the constructor body uses them.
    // Both crop days lie inside the climate data, so by default nothing has to be cut off.
    const int C1 = Day(1, 4, 2001);
    const int CN = Day(31, 8, 2001);
    const int ClimStart = Day(1, 1, 2001);
    const int ClimEnd = Day(31, 12, 2002);

    // Puts the shared globals in a known state before the dialogs are created. A test may still
    // change them afterwards, because the dialog takes its values each time it is shown, not when
    // it is created.
    PeriodDialog() {
        UseDailyClimate(ClimStart, ClimEnd - ClimStart + 1);
        UseCrop(C1, CN);
        UsePeriod(C1, CN, true);
        ProgramSettings.GroundwaterConstant = true; // no groundwater file, as after start-up
        CreateShellDialogs();
    }
};

TEST_F(PeriodDialog, TextsRelateThePeriodToTheCropAsTheUserPicksDates) {
    // The script runs while the dialog is open and has to end with something that closes it, here
    // Cancel, so that the modal call can return.
    test::ShowModalClosedByScript(user, *PeriodMenu, [&](TPeriodMenu& f) {
        EXPECT_EQ(f.LabelSim1.Caption(), " day 1 after sowing");
        EXPECT_EQ(f.LabelSimN.Caption(), " at maturity");
        // Both lengths count the first and the last day: 30 + 31 + 30 + 31 + 31 = 153. They agree
        // because the period is still the cropping period.
        EXPECT_EQ(f.LabelSimLength.Caption(), "153 days");
        EXPECT_EQ(f.LengthLabel.Caption(), "153 days");
        EXPECT_TRUE(f.LinkCheckBox.Checked());
        EXPECT_FALSE(f.ImageNoLink.Visible);
        EXPECT_TRUE(f.OKButton.Focused());

        struct Case {
            int DayIndex;
            const char* Sim1;
        };
        // Picking the first day in April (the list holds 1..31); 1 April is the crop's first day.
        f.FromMonthSimBox.Pick(2); // March: 1 March, the 31 days of March before the crop
        // Before sowing the text is the plain difference, 1 April minus 1 March = 31. Changing a
        // date by hand also drops the link and brings up the image that marks it.
        EXPECT_EQ(f.LabelSim1.Caption(), " 31 days before sowing");
        EXPECT_FALSE(f.LinkCheckBox.Checked());
        EXPECT_TRUE(f.ImageNoLink.Visible);
        // Index 30 is 31 March, one day before the crop, and index 29 is 30 March, two days
        // before. The text keeps the plural "days" even for 1.
        const Case march[] = {{30, " 1 days before sowing"}, {29, " 2 days before sowing"}};
        for (const Case& c : march) {
            f.FromDaySimBox.Pick(c.DayIndex);
            EXPECT_EQ(f.LabelSim1.Caption(), c.Sim1) << c.DayIndex + 1 << " March";
        }
        f.FromMonthSimBox.Pick(3); // 30 April
        // From sowing onwards the day of sowing counts as day 1, so 30 April is 29 days later but
        // reads 30. The length is 1 + 31 + 30 + 31 + 31 = 124.
        EXPECT_EQ(f.LabelSim1.Caption(), " 30 days after sowing");
        EXPECT_EQ(f.LabelSimLength.Caption(), "124 days");

        f.ToDaySimBox.Pick(2); // 3 August
        // Maturity has no day 1: the text is the plain distance to 31 August, 28 days from 3
        // August and 3 days from 3 September.
        EXPECT_EQ(f.LabelSimN.Caption(), " 28 days before maturity");
        f.ToMonthSimBox.Pick(8); // 3 September
        EXPECT_EQ(f.LabelSimN.Caption(), " 3 days after maturity");
        EXPECT_EQ(f.LabelSimLength.Caption(), "127 days");

        // Back to the cropping period: the texts agree again, the link stays off until it is chosen.
        f.FromDaySimBox.Pick(0);
        // The month goes back before the day. With September still chosen, day 31 would stand for
        // 1 October and the month would move on.
        f.ToMonthSimBox.Pick(7);
        f.ToDaySimBox.Pick(30);
        EXPECT_EQ(f.LabelSim1.Caption(), " day 1 after sowing");
        // The image follows the dates and the check box follows the user's choice, so the two can
        // differ: the dates match the crop again while the box stays empty.
        EXPECT_FALSE(f.ImageNoLink.Visible);
        EXPECT_FALSE(f.LinkCheckBox.Checked());
        f.CancelButton.Click();
    });
}

// The same dialog object is shown again for every row, so this also checks that its words are
// renewed on each opening when the language or the planting method has changed.
TEST_F(PeriodDialog, PlantingWordsInBothLanguages) {
    struct Case {
        int Language, Method;
        const char* PlType;
        const char* Sim1;
    };
    const Case cases[] = {
        {2, PlantingTransplanted, "transplanting", " 2 days after transplanting"},
        {2, PlantingRegrowth, "regrowth", " 2 days after regrowth"},
        {1, PlantingSown, "semis", " 2 jours après semis"},
        {1, PlantingTransplanted, "répiquage", " 2 jours après répiquage"},
        {1, PlantingRegrowth, "repousse", " 2 jours après repousse"},
    };
    for (const Case& c : cases) {
        Language = c.Language;
        UseCrop(C1, CN, c.Method);
        // One day after planting gives "2 days after", as planting is day 1. The period must be
        // unlinked: a linked one would be fitted to the crop on opening and the text would read
        // day 1.
        UsePeriod(C1 + 1, CN, false);
        test::ShowModalClosedByScript(user, *PeriodMenu, [&](TPeriodMenu& f) {
            EXPECT_EQ(f.LabelPlType.Caption(), c.PlType);
            EXPECT_EQ(f.LabelSim1.Caption(), c.Sim1);
            f.CancelButton.Click();
        });
    }
}

TEST_F(PeriodDialog, FrenchCaptionsAndTexts) {
    Language = 1;
    // Three days are added at each end: 29 March to 3 September. That puts both texts outside the
    // crop and makes the length 153 + 6 = 159, while the crop's own length stays 153.
    UsePeriod(C1 - 3, CN + 3, false);
    test::ShowModalClosedByScript(user, *PeriodMenu, [&](TPeriodMenu& f) {
        EXPECT_EQ(f.Caption(), " Période de simulation");
        EXPECT_EQ(f.OKButton.Caption(), "Menu principal");
        EXPECT_EQ(f.CancelButton.Caption(), "Annuler");
        EXPECT_EQ(f.GroupBoxCrop.Caption(), " Cycle de croissance ");
        EXPECT_EQ(f.GroupBoxSimPeriod.Caption(), " Période de simulation ");
        EXPECT_EQ(f.GroupBoxClim.Caption(), " Données climatiques disponibles ");
        EXPECT_EQ(f.PlotBox.Caption(), " Affichage graphique (axe temporel) ");
        EXPECT_EQ(f.LinkCheckBox.Caption(), "lié à la période de croissance");
        EXPECT_EQ(f.LabelDayPlus.Caption(), " jour après  ");
        EXPECT_EQ(f.LabelMaturity.Caption(), " maturité");
        EXPECT_EQ(f.LabelSimFrom.Caption(), "Du");
        EXPECT_EQ(f.LabelToSim.Caption(), "à");
        EXPECT_EQ(f.LabelClimFrom.Caption(), "Du");
        EXPECT_EQ(f.LabelClimTo.Caption(), "à");
        EXPECT_EQ(f.LabelCrop.Caption(), "Culture");
        EXPECT_EQ(f.LabelClim.Caption(), "Climat");
        EXPECT_EQ(f.LabelFile.Caption(), "Fichier");
        EXPECT_EQ(f.FromMonthSimBox.Items.front(), "Janvier");
        EXPECT_EQ(f.FromMonthSimBox.Text(), "Mars");
        EXPECT_EQ(f.FromMonthYearCropLabel.Caption(), " Avril 2001");
        EXPECT_EQ(f.LabelSim1.Caption(), " 3 jours avant semis");
        EXPECT_EQ(f.LabelSimN.Caption(), " 3 jours àpres maturité");
        EXPECT_EQ(f.LabelSimLength.Caption(), "159 jours");
        EXPECT_EQ(f.LengthLabel.Caption(), "153 jours");
        // The layout is checked in each language because the texts differ in length and the labels
        // have to fit with either set.
        test::ExpectUsableLayout(f, "French");
        // Only the month changes, so the day stays 3: 3 August is 28 days before 31 August, which
        // brings up the "before" wording as well.
        f.ToMonthSimBox.Pick(7); // 3 August
        EXPECT_EQ(f.LabelSimN.Caption(), " 28 jours avant maturité");
        f.CancelButton.Click();
    });
}

TEST_F(PeriodDialog, EnglishCaptionsAndTheGroupsOfCropAndClimate) {
    test::ShowModalClosedByScript(user, *PeriodMenu, [&](TPeriodMenu& f) {
        EXPECT_EQ(f.Caption(), " Simulation period");
        EXPECT_EQ(f.OKButton.Caption(), "Main Menu");
        EXPECT_EQ(f.GroupBoxCrop.Caption(), " Growing cycle ");
        EXPECT_EQ(f.LabelSimPeriod.Caption(), "simulation period:");
        EXPECT_EQ(f.LabelDayPlus.Caption(), " day 1 after ");
        EXPECT_EQ(f.LabelPlType.Caption(), "sowing");
        // The planting word continues the sentence of the label before it, so its position must be
        // worked out from that label's width, which varies with the language.
        EXPECT_EQ(f.LabelPlType.Left, f.LabelDayPlus.Left + f.LabelDayPlus.Width);
        EXPECT_EQ(f.FromDayCropLabel.Caption(), "1");
        EXPECT_EQ(f.FromMonthYearCropLabel.Caption(), " April 2001");
        // The month and year follow the day number with a gap of 4 pixels, wherever a one-digit or
        // two-digit day ends.
        EXPECT_EQ(f.FromMonthYearCropLabel.Left, f.FromDayCropLabel.Left + f.FromDayCropLabel.Width + 4);
        EXPECT_EQ(f.ToDayCropLabel.Caption(), "31");
        EXPECT_EQ(f.ToMonthYearCropLabel.Caption(), " August 2001");
        EXPECT_EQ(f.LabelClimFrom.Caption(), "From");
        // Compared with the record's own texts, so the test holds whatever way the dates are
        // written there.
        EXPECT_EQ(f.FromClimLabel.Caption(), ClimRecord.PeriodStartText);
        EXPECT_EQ(f.ToClimLabel.Caption(), ClimRecord.PeriodEndText);
        EXPECT_EQ(f.LabelFileName.Caption(), "Station.CLI");
        EXPECT_TRUE(f.FromYearSimEdit.Visible);
        EXPECT_EQ(f.FromYearSimEdit.Text(), "  2001");
        // The day list holds 31 entries for every month. An impossible date such as 31 February
        // can therefore be picked and has to be turned into a real one.
        EXPECT_EQ(f.FromDaySimBox.Items.size(), 31u);
        EXPECT_EQ(f.ToMonthSimBox.Text(), "August");
        test::ExpectUsableLayout(f, "English");
        f.CancelButton.Click();
    });
}

TEST_F(PeriodDialog, DayBeyondTheMonthIsShownAsTheDateItStandsFor) {
    UsePeriod(Day(1, 2, 2001), Day(30, 6, 2001), false);
    test::ShowModalClosedByScript(user, *PeriodMenu, [&](TPeriodMenu& f) {
        // February 2001 has 28 days, so day 31 runs three days over and becomes 3 March. Both
        // lists have to move, to index 2 for the day and index 2 for March.
        f.FromDaySimBox.Pick(30); // 31 February 2001
        EXPECT_EQ(f.FromDaySimBox.ItemIndex(), 2);
        EXPECT_EQ(f.FromMonthSimBox.ItemIndex(), 2);
        EXPECT_EQ(ShownFirstDay(f), Day(3, 3, 2001));
        f.OKButton.Click();
    });
    EXPECT_EQ(Simulation.FirstSimDay, Day(3, 3, 2001));
    EXPECT_EQ(Simulation.LastSimDay, Day(30, 6, 2001));
    EXPECT_FALSE(Simulation.PeriodFollowsCrop);
}

TEST_F(PeriodDialog, LastDayBeforeTheFirstBecomesTheFirstDayAndTheUserIsToldWhy) {
    test::ShowModalClosedByScript(user, *PeriodMenu, [&](TPeriodMenu& f) {
        // The message is announced before the pick because the box opens during the pick itself.
        // The date in it comes from the program's own conversion, so the test does not fix its
        // format.
        user.ExpectMessage(HasSubstr("cannot end before it starts (" + rt::Trim(DayNumberToText(C1)) +
                                     "): it now ends on that day"));
        f.ToMonthSimBox.Pick(0); // 31 January, before 1 April
        // The last day is raised to the first day; the first day is never lowered to meet it. The
        // one-day period that results is the day of sowing, so OK accepts it.
        EXPECT_EQ(ShownLastDay(f), C1);
        EXPECT_EQ(f.LabelSimLength.Caption(), "1 day");
        f.OKButton.Click();
    });
    EXPECT_EQ(Simulation.FirstSimDay, C1);
    EXPECT_EQ(Simulation.LastSimDay, C1);
}

// Typing a first year passes two limits in turn. The number is first brought into 1902 to 2099,
// with a message, and the resulting date is then brought into the climate data, without one. So
// 2150 becomes 2099 and then 31 December 2002. If the first day passes the last, the last day
// follows silently: typing 2002 gives 1 April 2002 for both.
TEST_F(PeriodDialog, TypedYearsStayInsideTheClimateDataAndTheirRange) {
    struct Case {
        const char* Typed;
        const char* Message; // nullptr: none
        int First, Last;     // the period shown afterwards
    };
    // The period starts on 1 April 2001 and ends on 31 August 2001; the climate covers 2001 and 2002.
    const Case cases[] = {
        {"2002", nullptr, Day(1, 4, 2002), Day(1, 4, 2002)},
        {"1999", nullptr, ClimStart, CN},
        {"2005", nullptr, ClimEnd, ClimEnd},
        {"abc", "\"abc\" is not a number", C1, CN}, // refused: the period stays
        {"2150", "value is larger than Maximum (=    2099)", ClimEnd, ClimEnd},
        {"1800", "value is smaller than Minimum (=    1902)", ClimStart, CN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        // Cancel stores nothing, but the period is still set anew so that every row starts linked
        // and from the same dates.
        UsePeriod(C1, CN, true);
        if (c.Message) user.ExpectMessage(HasSubstr(c.Message));
        test::ShowModalClosedByScript(user, *PeriodMenu, [&](TPeriodMenu& f) {
            test::TypeInto(f.FromYearSimEdit, c.Typed);
            EXPECT_EQ(ShownFirstDay(f), c.First);
            EXPECT_EQ(ShownLastDay(f), c.Last);
            // Holds for the refused "abc" too: the dates stay those of the crop, yet the link is
            // off once a year has been typed.
            EXPECT_FALSE(f.LinkCheckBox.Checked());
            f.CancelButton.Click();
        });
    }
}

TEST_F(PeriodDialog, EnterInAYearEditTakesTheYearWithoutClosingTheDialog) {
    test::ShowModalClosedByScript(user, *PeriodMenu, [&](TPeriodMenu& f) {
        test::TypeOver(f.ToYearSimEdit, "2002");
        // Enter must be used up by the edit. If it reached the dialog's default button, the window
        // would close before the year was seen.
        f.ToYearSimEdit.PressKey(ui::VK_RETURN);
        EXPECT_TRUE(f.Showing());
        EXPECT_EQ(ShownLastDay(f), Day(31, 8, 2002));
        // 31 August 2001 to 31 August 2002 spans no leap day, hence 365.
        EXPECT_EQ(f.LabelSimN.Caption(), " 365 days after maturity");
        test::TypeOver(f.ToYearSimEdit, "2003");
        f.ToYearSimEdit.PressKey(ui::VK_RETURN);
        // 31 August 2003 lies past the data and is cut to the last climate day, 31 December 2002,
        // so the day and month change as well as the year.
        EXPECT_EQ(ShownLastDay(f), ClimEnd);
        f.OKButton.Click();
    });
    EXPECT_EQ(Simulation.LastSimDay, ClimEnd);
}

TEST_F(PeriodDialog, AMessageBoxDoesNotThrowAwayWhatTheUserSet) {
    user.ExpectMessage(HasSubstr("value is smaller than Minimum (=    1902)"));
    test::ShowModalClosedByScript(user, *PeriodMenu, [&](TPeriodMenu& f) {
        f.ToDaySimBox.Pick(9);                     // 10 August, no longer linked
        // If being activated again reloaded the dialog from Simulation, the last day would jump
        // back to 31 August and the link would return. The checks below would catch either.
        test::TypeInto(f.FromYearSimEdit, "1800"); // the message box closes and the dialog is activated again
        EXPECT_TRUE(f.FromYearSimEdit.Focused());
        EXPECT_EQ(ShownFirstDay(f), ClimStart);
        EXPECT_EQ(ShownLastDay(f), Day(10, 8, 2001));
        EXPECT_FALSE(f.LinkCheckBox.Checked());
        f.OKButton.Click();
    });
    EXPECT_EQ(Simulation.FirstSimDay, ClimStart);
    EXPECT_EQ(Simulation.LastSimDay, Day(10, 8, 2001));
    EXPECT_FALSE(Simulation.PeriodFollowsCrop);
}

// Linking takes the crop's days and cuts them to the climate data. The link holds only if nothing
// was cut: a crop from 1 October 2002 to 28 February 2003 gives 1 October to 31 December 2002, and
// the box is cleared again. A crop wholly outside the data leaves the full climate period, which
// OK then refuses.
TEST_F(PeriodDialog, LinkingFollowsTheCropInsideTheClimateData) {
    struct Case {
        const char* What;
        int CropFirst, CropLast;
        int First, Last; // the period after linking
        bool StaysLinked;
        bool Taken; // a period the crop has no day in is refused on OK
    };
    const Case cases[] = {
        {"inside", C1, CN, C1, CN, true, true},
        {"ending after the data", Day(1, 10, 2002), Day(28, 2, 2003), Day(1, 10, 2002), ClimEnd, false, true},
        {"starting before the data", Day(1, 11, 2000), Day(31, 3, 2001), ClimStart, Day(31, 3, 2001), false,
         true},
        {"after the data", Day(1, 4, 2003), Day(31, 8, 2003), ClimStart, ClimEnd, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        UseCrop(c.CropFirst, c.CropLast);
        // Two days that match no expected result, so a link that moved nothing would show, and so
        // would a refused period that was stored after all.
        const int heldFirst = Day(1, 6, 2002), heldLast = Day(2, 6, 2002);
        UsePeriod(heldFirst, heldLast, false);
        if (!c.Taken) user.ExpectMessage(HasSubstr("holds no day of the growing period of the crop"));
        test::ShowModalClosedByScript(user, *PeriodMenu, [&](TPeriodMenu& f) {
            EXPECT_FALSE(f.LinkCheckBox.Checked());
            f.LinkCheckBox.Click();
            EXPECT_EQ(ShownFirstDay(f), c.First);
            EXPECT_EQ(ShownLastDay(f), c.Last);
            EXPECT_EQ(f.LinkCheckBox.Checked(), c.StaysLinked);
            EXPECT_EQ(f.ImageNoLink.Visible, !c.StaysLinked);
            f.OKButton.Click();
            // A refused OK leaves the window open and Cancel has to end it. After an accepted OK
            // the window is already gone and must not be clicked again.
            if (f.Showing()) f.CancelButton.Click();
        });
        EXPECT_EQ(Simulation.FirstSimDay, c.Taken ? c.First : heldFirst);
        EXPECT_EQ(Simulation.LastSimDay, c.Taken ? c.Last : heldLast);
        EXPECT_EQ(Simulation.PeriodFollowsCrop, c.StaysLinked);
    }
}

TEST_F(PeriodDialog, ALinkedPeriodIsFittedToTheCropOnOpening) {
    // Marked as linked but nowhere near the crop: the flag wins over the stored dates when the
    // dialog opens.
    UsePeriod(Day(1, 6, 2002), Day(2, 6, 2002), true);
    test::ShowModalClosedByScript(user, *PeriodMenu, [&](TPeriodMenu& f) {
        EXPECT_EQ(ShownFirstDay(f), C1);
        EXPECT_EQ(ShownLastDay(f), CN);
        EXPECT_TRUE(f.LinkCheckBox.Checked());
        f.LinkCheckBox.Click(); // unlinking keeps the dates
        EXPECT_EQ(ShownFirstDay(f), C1);
        f.OKButton.Click();
    });
    EXPECT_EQ(Simulation.FirstSimDay, C1);
    // A period that is the cropping period follows the crop, as a project holding those days is loaded.
    EXPECT_TRUE(Simulation.PeriodFollowsCrop);
}

TEST_F(PeriodDialog, OnlyOKStoresThePeriodAndOnlyTheCloseBoxWarns) {
    struct Case {
        const char* What;
        // Each way of closing is held as a function, so all four run against the same edited
        // dialog and differ only in their last action.
        std::function<void(TPeriodMenu&)> Close;
        bool Stored, Warned;
    };
    const Case cases[] = {
        {"OK", [](TPeriodMenu& f) { f.OKButton.Click(); }, true, false},
        {"Cancel", [](TPeriodMenu& f) { f.CancelButton.Click(); }, false, false},
        {"Escape", [](TPeriodMenu& f) { f.FromDaySimBox.PressKey(ui::VK_ESCAPE); }, false, false},
        {"close box", [](TPeriodMenu& f) { f.CloseByUser(); }, false, true},
    };
    for (int language : {2, 1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.What) + (language == 1 ? " (French)" : ""));
            Language = language;
            // A crop that starts before the climate: linking it would unlink the shared period.
            UseCrop(Day(1, 11, 2000), CN);
            // On opening, this linked period is fitted to the crop and cut at the start of the
            // data, which gives 1 January to 31 August 2001 and clears the box. The stored 1 to 30
            // June stays recognisable, as neither date occurs in the fitted period.
            UsePeriod(Day(1, 6, 2001), Day(30, 6, 2001), true);
            if (c.Warned)
                user.ExpectMessage(language == 1
                                       ? "AVERTISSEMENT\nFermeture du menu «Période de simulation» sans "
                                         "tenir compte d'aucun ajustement"
                                       : "WARNING\nClosing the 'Simulation period' menu without "
                                         "considering any adjustment");
            test::ShowModalClosedByScript(user, *PeriodMenu, [&](TPeriodMenu& f) {
                EXPECT_FALSE(f.LinkCheckBox.Checked());
                // Moves the end to 10 August, so there is an edit to be stored or dropped.
                f.ToDaySimBox.Pick(9);
                c.Close(f);
            });
            EXPECT_FALSE(PeriodMenu->Showing());
            if (c.Stored) {
                EXPECT_EQ(Simulation.FirstSimDay, ClimStart);
                EXPECT_EQ(Simulation.LastSimDay, Day(10, 8, 2001));
                EXPECT_FALSE(Simulation.PeriodFollowsCrop);
            } else {
                // Neither the fitting on opening nor the pick may reach Simulation without OK, and
                // the stored link flag has to survive too, although the box was shown empty.
                EXPECT_EQ(Simulation.FirstSimDay, Day(1, 6, 2001));
                EXPECT_EQ(Simulation.LastSimDay, Day(30, 6, 2001));
                EXPECT_TRUE(Simulation.PeriodFollowsCrop);
            }
        }
    }
}

// A period with no day of the crop would run a season without a crop, and a project holding it could not
// be read back: OK refuses it with both periods named, the window stays open, and Cancel leaves the period
// as it was. The crop runs from 1 April to 31 August 2001.
TEST_F(PeriodDialog, APeriodWithNoDayOfTheCropIsRefusedAndNothingMoves) {
    struct Case {
        const char* What;
        std::function<void(TPeriodMenu&)> Pick;
        const char* English;
        const char* French;
    };
    const Case cases[] = {
        {"after maturity", [](TPeriodMenu& f) { f.FromMonthSimBox.Pick(8); }, // 1 September: ends there too
         "The simulation period from 1 September 2001 to 1 September 2001 holds no day of the growing "
         "period of the crop (1 April 2001 to 31 August 2001)",
         "La période de simulation du 1 Septembre 2001 au 1 Septembre 2001 ne contient aucun jour de la "
         "période de croissance de la culture (du 1 Avril 2001 au 31 Août 2001)"},
        {"before sowing",
         [](TPeriodMenu& f) {
             // The first day has to move first. With the start still on 1 April, an end of 31
             // March would lie before it and be pulled back to 1 April with a message.
             f.FromMonthSimBox.Pick(0); // 1 January
             f.ToDaySimBox.Pick(30);    // 31 March, the day before sowing
             f.ToMonthSimBox.Pick(2);
         },
         "from 1 January 2001 to 31 March 2001 holds no day",
         "du 1 Janvier 2001 au 31 Mars 2001 ne contient"},
        {"a year later", [](TPeriodMenu& f) { test::TypeInto(f.FromYearSimEdit, "2002"); },
         "from 1 April 2002 to 1 April 2002 holds no day", "du 1 Avril 2002 au 1 Avril 2002 ne contient"},
    };
    for (int language : {2, 1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.What) + (language == 1 ? " (French)" : ""));
            Language = language;
            UsePeriod(C1, CN, true);
            // Each language has its full sentence in the first row; the other rows check only the
            // part with the dates, which is enough to show that the shown period is the one named.
            user.ExpectMessage(HasSubstr(language == 1 ? c.French : c.English));
            test::ShowModalClosedByScript(user, *PeriodMenu, [&](TPeriodMenu& f) {
                c.Pick(f);
                f.OKButton.Click();
                EXPECT_TRUE(f.Showing());
                f.CancelButton.Click();
            });
            EXPECT_EQ(Simulation.FirstSimDay, C1);
            EXPECT_EQ(Simulation.LastSimDay, CN);
            // Picking dates cleared the box in the dialog, but the stored flag may change only
            // when OK is accepted.
            EXPECT_TRUE(Simulation.PeriodFollowsCrop);
        }
    }
}

// One day of the crop is enough: a period that ends before maturity, on the day of sowing, or that starts on
// the day of maturity is taken as shown.
TEST_F(PeriodDialog, APeriodHoldingPartOfTheCropIsTaken) {
    struct Case {
        const char* What;
        std::function<void(TPeriodMenu&)> Pick;
        int First, Last;
    };
    const Case cases[] = {
        {"ending before maturity", [](TPeriodMenu& f) { f.ToDaySimBox.Pick(9); }, C1, Day(10, 8, 2001)},
        {"ending on the day of sowing",
         [](TPeriodMenu& f) {
             // The order matters here too. The start goes to January so that the end may move back
             // to April, and the end's day is set to 1 before its month: 31 April would stand for
             // 1 May, and the day picked next would then give 1 May.
             f.FromMonthSimBox.Pick(0); // 1 January
             f.ToDaySimBox.Pick(0);
             f.ToMonthSimBox.Pick(3); // 1 April
         },
         Day(1, 1, 2001), C1},
        {"starting at maturity",
         [](TPeriodMenu& f) {
             // August is chosen before day 31 for the same reason, as 31 April would turn into 1
             // May. The end keeps its day 31, which October has.
             f.FromMonthSimBox.Pick(7); // 1 August
             f.FromDaySimBox.Pick(30);  // 31 August
             f.ToMonthSimBox.Pick(9);   // 31 October
         },
         CN, Day(31, 10, 2001)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        UsePeriod(C1, CN, true);
        test::ShowModalClosedByScript(user, *PeriodMenu, [&](TPeriodMenu& f) {
            c.Pick(f);
            f.OKButton.Click();
        });
        EXPECT_FALSE(PeriodMenu->Showing());
        EXPECT_EQ(Simulation.FirstSimDay, c.First);
        EXPECT_EQ(Simulation.LastSimDay, c.Last);
        // The dates differ from the crop's in every row, so the period no longer follows it.
        EXPECT_FALSE(Simulation.PeriodFollowsCrop);
    }
}

// The year 1901 stands for data of no particular year, so the dialog hides the year edits and
// leaves the year out of the crop's dates. The dates underneath still carry 1901, which keeps the
// day arithmetic working.
TEST_F(PeriodDialog, WithoutClimateDataOrAYearTheYearEditsAreHidden) {
    struct Case {
        const char* What;
        std::function<void()> Climate;
        bool DateLabels;
        const char* From;
        const char* File;
    };
    const Case cases[] = {
        {"no climate",
         [] {
             ClimRecord = rep_clim{};
             ClimDataSetName = NoFileName;
             ClimFile = NoFileName;
         },
         false, "   specify climatic data", "(None)"},
        {"climate of any year", [] { UseDailyClimate(Day(1, 1, 1901), 365); }, true, "From", "Station.CLI"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        c.Climate();
        UseCrop(Day(1, 4, 1901), Day(31, 8, 1901));
        UsePeriod(Day(1, 4, 1901), Day(31, 8, 1901), true);
        test::ShowModalClosedByScript(user, *PeriodMenu, [&](TPeriodMenu& f) {
            EXPECT_FALSE(f.FromYearSimEdit.Visible);
            EXPECT_FALSE(f.ToYearSimEdit.Visible);
            EXPECT_EQ(f.FromClimLabel.Visible, c.DateLabels);
            EXPECT_EQ(f.ToClimLabel.Visible, c.DateLabels);
            EXPECT_EQ(f.LabelClimFrom.Caption(), c.From);
            EXPECT_EQ(f.LabelFileName.Caption(), c.File);
            EXPECT_EQ(f.FromMonthYearCropLabel.Caption(), " April ");
            test::ExpectUsableLayout(f, c.What);
            // With no year to type, the hidden year has to stay 1901 when a month is picked. The
            // period still holds crop days until 31 August, so OK takes it.
            f.FromMonthSimBox.Pick(4); // May, in the same year
            EXPECT_EQ(ShownFirstDay(f), Day(1, 5, 1901));
            f.OKButton.Click();
        });
        EXPECT_EQ(Simulation.FirstSimDay, Day(1, 5, 1901));
    }
    // The row with climate data runs last, so this checks that the caption is back to its normal
    // word after the row without data. The label can be read although the dialog is closed.
    EXPECT_EQ(PeriodMenu->LabelClimTo.Caption(), "To");
}

TEST_F(PeriodDialog, WithoutClimateDataNoDateIsHeldBack) {
    Language = 1;
    ClimRecord = rep_clim{};
    ClimDataSetName = NoFileName;
    test::ShowModalClosedByScript(user, *PeriodMenu, [&](TPeriodMenu& f) {
        EXPECT_EQ(f.LabelClimFrom.Caption(), "spécifier les données climatiques");
        EXPECT_EQ(f.LabelClimTo.Caption(), "lors de l'exécution d'une simulation");
        test::ExpectUsableLayout(f, "French without climate");
        // No climate data means no limits: the last day goes to the end of the year unhindered and
        // is neither cut nor refused.
        f.ToMonthSimBox.Pick(11); // 31 December 2001: the year of the period, no climate to end it
        EXPECT_EQ(ShownLastDay(f), Day(31, 12, 2001));
        f.OKButton.Click();
    });
    EXPECT_EQ(Simulation.LastSimDay, Day(31, 12, 2001));
}

TEST_F(PeriodDialog, ChartPlacesTheBarsOnOneTimeAxis) {
    // 998 days from the first to the last climate day on an axis of W = Round(0.8 x 624) = 499 pixels
    // starting at Round(0.2 W) = 100: two days to a pixel.
    UseDailyClimate(ClimStart, 999);
    // Crop and period both lie inside the climate data, so the climate alone sets the two ends of
    // the axis and the scale is exactly 499 / 998 = 0.5 pixel a day.
    UseCrop(ClimStart + 100, ClimStart + 300);
    UsePeriod(ClimStart + 500, ClimStart + 500, false);
    test::ShowModalClosedByScript(user, *PeriodMenu, [&](TPeriodMenu& f) {
        EXPECT_EQ(f.TimeShape.Left, 100);
        EXPECT_EQ(f.TimeShape.Width, 499);
        EXPECT_EQ(f.TimeShape.Brush.Style, ui::bsSolid);
        EXPECT_EQ(f.CropShape.Left, 150); // Round(99.8 + 50)
        // 200 days from the first to the last crop day at half a pixel each. Widths use the
        // difference between the days, so a single day would come out as 0 and is given 2 pixels
        // instead.
        EXPECT_EQ(f.CropShape.Width, 100);
        EXPECT_EQ(f.SimShape.Left, 350); // Round(99.8 + 250)
        EXPECT_EQ(f.SimShape.Width, 2);  // a single day stays visible
        for (const ui::Shape* bar : {&f.TimeShape, &f.CropShape, &f.SimShape})
            EXPECT_LE(bar->Left + bar->Width, f.PlotBox.Width) << bar->Name;
        f.CancelButton.Click();
    });

    // Without climate data the climate bar, hatched, spans the whole axis; four equal days leave no span.
    ClimRecord = rep_clim{};
    ClimDataSetName = NoFileName;
    // With the first and last day of the axis equal, the scale would divide by zero. The bars are
    // expected at the start of the axis, at their smallest width.
    UseCrop(Day(1, 4, 1901), Day(1, 4, 1901));
    UsePeriod(Day(1, 4, 1901), Day(1, 4, 1901), false);
    test::ShowModalClosedByScript(user, *PeriodMenu, [&](TPeriodMenu& f) {
        EXPECT_EQ(f.TimeShape.Left, 100);
        EXPECT_EQ(f.TimeShape.Width, 499);
        EXPECT_EQ(f.TimeShape.Brush.Style, ui::bsBDiagonal);
        EXPECT_EQ(f.CropShape.Left, 100);
        EXPECT_EQ(f.CropShape.Width, 2);
        EXPECT_EQ(f.SimShape.Width, 2);
        f.CancelButton.Click();
    });
}

// A table that varies: 1.00 m on 1 January 2001 and 2.00 m on 31 January 2001.
const char* const VariableGwt = "variable table\n"
                                "     7.1   : Selvanor Version (August 2023)\n"
                                "     2     : variable groundwater table\n"
                                "     1     : first day of observations\n"
                                "     1     : first month of observations\n"
                                "  2001     : first year of observations\n"
                                "\n"
                                "   Day    Depth (m)    ECw (dS/m)\n"
                                "====================================\n"
                                "     1      1.00          1.0\n"
                                "    31      2.00          3.0\n";

TEST_F(PeriodDialog, OKReadsTheGroundwaterOfTheNewFirstDay) {
    struct Case {
        const char* What;
        std::string File, FileFull, Written;
    };
    // The table is read from the named file or, when no file is named, from the program folder's
    // GroundWater.Svn. Both hold the same table, so both rows expect the same result.
    const Case cases[] = {
        {"groundwater file", "Var.GWT", folder.Path("DATA/Var.GWT"), "DATA/Var.GWT"},
        {"unsaved table", NoFileName, NoFileName, "GroundWater.Svn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        folder.Write(c.Written, VariableGwt);
        GroundWaterFile = c.File;
        GroundWaterFileFull = c.FileFull;
        // The fixture sets the groundwater constant, in which case there would be no table to read
        // for the first day.
        ProgramSettings.GroundwaterConstant = false;
        // A value no table gives, so any reading that should not have happened shows.
        GroundWaterDepth = -9;
        UsePeriod(C1, CN, false);
        test::ShowModalClosedByScript(user, *PeriodMenu, [](TPeriodMenu& f) { f.CancelButton.Click(); });
        EXPECT_EQ(GroundWaterDepth, -9); // nothing read without OK
        // Opened a second time from the same stored period, since Cancel left it at 1 April.
        test::ShowModalClosedByScript(user, *PeriodMenu, [](TPeriodMenu& f) {
            f.FromMonthSimBox.Pick(0); // 1 January
            f.FromDaySimBox.Pick(15);  // 16 January: halfway
            f.OKButton.Click();
        });
        EXPECT_EQ(Simulation.FirstSimDay, Day(16, 1, 2001));
        // 16 January is 15 of the 30 days between the two observations, so the depth is 1.00 + 0.5
        // x 1.00 = 1.50 m, kept here in centimetres as 150. The salinity is worked out the same
        // way: 1.0 + 0.5 x 2.0 = 2.0.
        EXPECT_EQ(GroundWaterDepth, 150);
        EXPECT_DOUBLE_EQ(GroundWaterEC, 2.0);
    }
}

// A period whose first day's groundwater cannot be read is refused, naming the file: the window stays
// open, and Cancel leaves the period as it was, without the warning of a window closed unanswered.
TEST_F(PeriodDialog, AnUnreadableGroundwaterFileIsReportedWithoutTheWarning) {
    GroundWaterFile = "Gone.GWT";
    GroundWaterFileFull = folder.Path("DATA/Gone.GWT");
    ProgramSettings.GroundwaterConstant = false;
    // Kept before the dialog opens, so the last check compares with what was really stored.
    const int lastBefore = Simulation.LastSimDay;
    user.ExpectMessage(HasSubstr("Gone.GWT"));
    test::ShowModalClosedByScript(user, *PeriodMenu, [](TPeriodMenu& f) {
        // An edit that must be lost: the period itself is acceptable, with its days in the crop
        // and in the data, so only the groundwater can make OK refuse it.
        f.ToDaySimBox.Pick(9);
        f.OKButton.Click();
        EXPECT_TRUE(f.Showing());
        // The message about the file is the only one announced. Closing by Cancel counts as an
        // answer and brings no warning.
        f.CancelButton.Click();
    });
    EXPECT_FALSE(PeriodMenu->Showing());
    EXPECT_EQ(Simulation.LastSimDay, lastBefore);
}

} // namespace
