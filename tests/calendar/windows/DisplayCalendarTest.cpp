// The calendar display and the next-onsets dialog as a user sees them.
#include "calendar/windows/DisplayCalendar.h"

#include "calendar/windows/CalendarForms.h"
#include "calendar/windows/NextOnsets.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Project.h"
#include "dialogs/ValidatedInput.h"
#include "support/DataFiles.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <functional>
#include <string>

namespace {

// Fixture for the calendar display. It fills the global crop and simulation records, and a test
// then adds the calendar, project, climate or language it needs before calling Display. ShowModal
// takes no arguments, so whatever the window is to show has to be in those globals by then.
class CalendarDisplay : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateCalendarForms();
        Crop.CropKind = CropKindFruitGrain;
        Crop.CalendarDaysMode = true;
        Crop.DaysToMaturity = 150;
        Crop.FirstCropDay = 305; // 1 November, climate not linked to a year
        // The last day is counted with the first one included: 150 days from day 305 end on 305 +
        // 149 = 454, which is day 89 of the following year.
        Crop.LastCropDay = 305 + 149;
        Simulation.OnsetYear = 1901;
    }

    // The handler has to be registered before ShowModal, which runs it while the window is open.
    // OK is clicked after look returns, so a fatal assertion inside look leaves only look and the
    // window is still closed. The cast is unchecked and relies on the form name given to OnModal.
    void Display(std::function<void(TDisplayTheCalendar&)> look) {
        user.OnModal("DisplayTheCalendar", [look](ui::Form& f) {
            auto& d = static_cast<TDisplayTheCalendar&>(f);
            look(d);
            d.OkButton.Click();
        });
        DisplayTheCalendar->ShowModal();
    }
};

} // namespace

TEST_F(CalendarDisplay, WithoutACalendarFileTheOnsetIsTheUsers) {
    CalendarFile = NoFileName;
    Display([](TDisplayTheCalendar& d) {
        EXPECT_EQ(d.Caption(), "  Display of crop calendar characteristics");
        // With no project set the window opens on the definition page and hides the project page.
        // The planting-year test below checks the reverse.
        EXPECT_EQ(d.PageControlCalendar.ActivePage(), &d.TabSheetMode);
        EXPECT_FALSE(d.TabProject1st.TabVisible);
        EXPECT_TRUE(d.GroupBoxNoFile.Visible);
        EXPECT_EQ(d.LabelTypeOnsetCriterion.Caption(), "Onset day: NOT GENERATED, but specified by the user");
        EXPECT_FALSE(d.DetailsOnsetButton.Enabled);
        EXPECT_EQ(d.LabelNot1stYear.Caption(), "Sowing/Planting year");
        EXPECT_TRUE(d.PanelLengthCropfile.Visible);
        EXPECT_FALSE(d.DetailsEndButton.Visible);
        // 1 November with 150 days, bar from January: 300 pixels in, 60 to the end of the year, and the
        // 89 days of the next year from the start of the bar.
        const TCalendarGrowingPeriodPage& gp = d.GrowingPeriod;
        // Ten whole months lie before 1 November, so 300 pixels means 30 a month, and November and
        // December make up the other 60.
        EXPECT_EQ(gp.Shape1Cycle.Left - gp.ShapeDNr1.Left, 300);
        EXPECT_EQ(gp.Shape1Cycle.Width, 60);
        // Day 454 lies beyond the end of the year, so the period needs a second shape, which
        // starts again at the left edge of the axis.
        EXPECT_TRUE(gp.Shape2Cycle.Visible);
        EXPECT_EQ(gp.Shape2Cycle.Left, gp.ShapeDNr1.Left);
        EXPECT_EQ(gp.Shape2Cycle.Width, 88);
        EXPECT_FALSE(gp.PanelPlot.Visible) << "no climate data";
        EXPECT_FALSE(gp.ComboBoxPlot.Visible);
        EXPECT_TRUE(d.Climate.GroupBoxDefault.Visible);
    });
}

TEST_F(CalendarDisplay, AGeneratedCalendarIsDescribedInFrench) {
    // The 30, 25 and 4 written here come back in the labels below as the search length in days,
    // the rainfall in mm and the length of the period.
    folder.Write("DATA/Rain.CAL", "Rain onset\n         7.1  : version\n         1\n        60\n        30\n"
                                  "         2\n        25\n         4\n         2\n");
    CalendarFile = "Rain.CAL";
    CalendarFileFull = DataPath + CalendarFile;
    CalendarDescription = "Rain onset";
    // The test writes the calendar file without loading it, so the flag for a generated onset is
    // set by hand to agree with the file.
    Onset.OnsetGenerated = true;
    Language = 1;
    // The warning the calendar editor left when the calendar was saved.
    DisplayTheCalendar->GroupBoxWarningOnset.Visible = true;
    DisplayTheCalendar->LabelMessageOnset.SetCaption("Pluie cumulée dans la fenêtre < 25 mm");
    DisplayTheCalendar->LabelOnsetDay.SetCaption("Début: dernier jour de la fenêtre");
    Display([](TDisplayTheCalendar& d) {
        EXPECT_EQ(d.Caption(), "  Affichage des caractéristiques du calendrier");
        EXPECT_FALSE(d.GroupBoxNoFile.Visible);
        EXPECT_EQ(d.LabelTypeOnsetCriterion.Caption(),
                  "Fichier de calendrier: Le début est généré par un critère de précipitation");
        EXPECT_EQ(d.LabelCriterionOnset.Caption(),
                  "La deuxième occurrence d' une pluie cumulée de 25 mm dans une période de 4 jours,");
        EXPECT_EQ(d.LabelSearchLengthOnset.Caption(), "30 jours");
        EXPECT_TRUE(d.DetailsOnsetButton.Enabled);
        EXPECT_TRUE(d.DetailsOnsetButton.Click());
        EXPECT_TRUE(d.PanelDetailsOnset.Visible);
        // The time window opens beside the warning the editor left, not over it.
        EXPECT_TRUE(d.ButtonSearchOnset.Click());
        EXPECT_TRUE(d.BoxSearchWindowONSET.Visible);
        EXPECT_TRUE(d.GroupBoxWarningOnset.Visible);
        // Checked last, while the criterion details, the time window and the warning are all open
        // together and the controls have the least room.
        test::ExpectUsableLayout(d, "DisplayTheCalendar");
    });
}

TEST_F(CalendarDisplay, APlantingYearOfAProjectNamesTheFixedDay) {
    // Day 305 is the date expected below as 1 November. The line after the version is 0 here,
    // where the generated calendar above has 1.
    folder.Write("DATA/Fixed.CAL", "Fixed\n         7.1  : version\n         0\n        -9\n        -9\n"
                                   "       305\n        -9\n        -9\n        -9\n");
    CalendarFile = "Fixed.CAL";
    CalendarFileFull = DataPath + CalendarFile;
    // The project name is what turns the display from the definition page to the project page.
    ProjectFile = "Trial.PRO";
    Display([](TDisplayTheCalendar& d) {
        EXPECT_EQ(d.PageControlCalendar.ActivePage(), &d.TabProject1st);
        EXPECT_FALSE(d.TabSheetMode.TabVisible);
        EXPECT_EQ(d.LabelPr102.Caption(), " Fixed at");
        EXPECT_EQ(d.LabelOnsetdate.Caption(), "1 November");
        EXPECT_EQ(d.LabelPr112.Caption(), "Maturity");
        EXPECT_FALSE(d.GroupBoxPr1Criterion.Visible);
    });
}

// Runs without the fixture, so it makes its own folder, scripted user and forms. Rows count from
// 0, which is why row 2 is captioned "3rd".
TEST(NextOnsets, RowsWithoutADayAreDisabledAndAcceptIsReported) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    CreateCalendarForms();
    NextDaysMenu->EditNr[1]->SetText("120");
    // A row holding -9 has no day: its field and radio button must be disabled, while row 1 with
    // 120 can be chosen.
    NextDaysMenu->EditNr[2]->SetText("-9");
    // Cleared first, so that the true expected at the end has to come from this showing.
    DialogAccepted = false;
    user.OnModal("NextDaysMenu", [](ui::Form& f) {
        auto& m = static_cast<TNextDaysMenu&>(f);
        EXPECT_EQ(m.Caption(), "  Onset: next occurrences");
        EXPECT_EQ(m.L[2]->Caption(), "3rd");
        EXPECT_EQ(m.SelectedRow(), 0);
        EXPECT_TRUE(m.EditNext[1]->Enabled);
        EXPECT_FALSE(m.EditNext[2]->Enabled);
        EXPECT_FALSE(m.Radio[2]->Enabled);
        // Clicking the field is enough to select its row: the selection moves from 0 to 1 without
        // a click on the radio button.
        EXPECT_TRUE(m.EditNext[1]->Click());
        EXPECT_EQ(m.SelectedRow(), 1);
        m.AcceptButton.Click();
    });
    NextDaysMenu->ShowModal();
    EXPECT_TRUE(DialogAccepted);
}

// A series file that cannot be read is refused once a showing: the plot of its series stays empty through
// every change of plot or month, the other series' plots are drawn, and the next showing reads it again.
TEST_F(CalendarDisplay, AClimateFileThatCannotBeReadIsRefusedOncePerShowing) {
    folder.CopyResource("DATA");
    LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    // Read before the file is damaged, because the same text serves to build the faulty copy and
    // to mend the file at the end. The project run is already loaded by now, so loading does not
    // meet the fault.
    const std::string sound = folder.Read("DATA/Wageningen.ETo");
    test::WriteWithFault(folder, "DATA/Wageningen.ETo", sound, test::SeriesFault::Letter, 40);
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 1 ? "in French" : "in English");
        Language = language;
        user.ExpectMessage(testing::AllOf(testing::HasSubstr("Wageningen.ETo"), testing::HasSubstr(" 40: ")));
        Display([](TDisplayTheCalendar& d) {
            TCalendarGrowingPeriodPage& gp = d.GrowingPeriod;
            EXPECT_FALSE(gp.PanelPlot.Visible) << "rain with ETo reads the refused ETo";
            int crop = 0;
            // SelectTab takes an index, so the page is found by comparing addresses. The loop has
            // no upper bound and relies on TabSheetCrop being among the pages.
            while (&d.PageControlCalendar.Pages(crop) != &d.TabSheetCrop)
                ++crop;
            ASSERT_TRUE(d.PageControlCalendar.SelectTab(crop));
            // Plot 0 comes between refused ones, so a drawn plot has to appear after empty ones
            // and disappear again. Plot 2 is picked twice to show that returning to it brings no
            // new message.
            for (int item : {2, 3, 0, 1, 2}) {
                EXPECT_TRUE(gp.ComboBoxPlot.Pick(item));
                EXPECT_EQ(gp.PanelPlot.Visible, item == 0) << "plot " << item;
            }
            // Plot 2 is still selected here, so a change of month must leave the panel empty as
            // well.
            EXPECT_TRUE(gp.ComboBoxM1.Pick(3));
            EXPECT_FALSE(gp.PanelPlot.Visible);
        });
        // One message covers the whole showing: the opening, five picks of a plot and one of a
        // month.
        EXPECT_EQ(user.Messages().size(), 1u);
        // Emptied so that the French showing counts its own messages from zero.
        user.ForgetMessages();
    }
    // Mended meanwhile: the next showing draws it.
    folder.Write("DATA/Wageningen.ETo", sound);
    Display([](TDisplayTheCalendar& d) { EXPECT_TRUE(d.GrowingPeriod.PanelPlot.Visible); });
    // The showing just above still ran in French, left over from the loop, so English is put back
    // after it.
    Language = 0;
}

// The climate page dates the series in the language of the window, not in that of the climate's loading.
TEST_F(CalendarDisplay, TheClimatePeriodFollowsTheLanguage) {
    folder.CopyResource("DATA");
    Language = 0;
    // Loading in English and showing in French separates the two moments: a text kept from loading
    // would still read in English.
    LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    Language = 1;
    Display([](TDisplayTheCalendar& d) {
        EXPECT_EQ(d.Climate.FromEToLabel.Caption(), "Du:  1 Janvier 1992");
        EXPECT_EQ(d.Climate.ToEToLabel.Caption(), "au: 31 Décembre 1999");
    });
    Language = 0;
}
