// The mean monthly and yearly panel of the climate windows as a user meets it: the bars of two years of
// daily data match the sums worked out by hand, the axis and the years are labelled, the switch moves
// between the related views, and the export window opens with names built from the climate file.
#include "climate/windows/ClimateFileWindow.h"
#include "climate/windows/ClimateForms.h"
#include "climate/windows/DisplayClim.h"
#include "climate/windows/ExportClim.h"
#include "core/ClimateFile.h"
#include "core/Global.h"
#include "shell/ShellForms.h"
#include "support/DisplayList.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include "support/DataFiles.h"
#include "support/LayoutCheck.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Rain 1 mm a day in 2001 and 3 mm in 2002, ETo 4 mm a day, Tmin 12 and Tmax 20 degrees (6 degree-days a
// day above Tbase 10).
void WriteSeries(test::ProgramFolder& folder) {
    folder.Write("DATA/Station.PLU", test::DailySeries("Rain", 2001, {"1.0", "3.0"}));
    folder.Write("DATA/Station.ETo", test::DailySeries("ETo", 2001, {"4.0", "4.0"}));
    folder.Write("DATA/Station.TMP", test::DailySeries("Temperature", 2001, {"12.0  20.0", "12.0  20.0"}));
}

// Puts a climate on disk and makes it the current one. The series names come in the order
// temperature, ETo, rain, and "(None)" stands for a series the climate lacks. They are plain
// strings of one type, so two names swapped in a call would still compile.
void UseClimate(test::ProgramFolder& folder, const std::string& name, const std::string& temp,
                const std::string& eto, const std::string& rain) {
    // The forms must exist before a test shows one; the last test goes straight to DisplayClimForm
    // and does not create it itself.
    CreateShellDialogs();
    CreateClimateForms();
    // With these limits a day of 12 to 20 degrees gives (12 + 20) / 2 - 10 = 6 degree-days. Both
    // temperatures lie between Tbase and Tupper, so no cut-off affects the expected sums.
    Crop.Tbase = 10.0;
    Crop.Tupper = 30.0;
    CropFile = "Maize.CRO";
    ProgramSettings.GDDMethod = 1;
    ProgramSettings.GroundwaterConstant = true; // no groundwater file to read when the period moves
    // The three series names stand on lines of their own below the description and the version, in
    // the order in which LoadClimateFile hands them out further down: temperature, ETo, rain, then
    // CO2.
    folder.Write("DATA/" + name,
                 "Test climate\n 7.1\n" + temp + "\n" + eto + "\n" + rain + "\nMaunaLoa.CO2\n");
    ClimFile = name;
    ClimFileFull = DataPath + name;
    LoadClimateFile(ClimFileFull, ClimDescription, TemperatureFile, EToFile, RainFile, CO2File);
    // The components are loaded after the climate file because LoadClimateFile fills in the names
    // that are passed here.
    LoadClimateComponent("PLU", RainFile, ClimContentsNoFileTexts);
    LoadClimateComponent("ETo", EToFile, ClimContentsNoFileTexts);
    LoadClimateComponent("TMP", TemperatureFile, ClimContentsNoFileTexts);
    LoadClimateComponent("CO2", CO2File, ClimContentsNoFileTexts);
}

// Shows the monthly display, looks at it and leaves it with Cancel.
void LookThenCancel(test::ScriptedUser& user, std::function<void(TDisplayClimMenu&)> act) {
    // The handler is registered before the window opens, since it has to act while the window is
    // modal. A failed ASSERT inside act returns from act alone, so Cancel is still clicked and the
    // window does not stay open.
    user.OnModal("DisplayClimMenu", [act](ui::Form& f) {
        auto& w = static_cast<TDisplayClimMenu&>(f);
        act(w);
        w.CancelButton.Click();
    });
    OpenClimateFileWindow();
}

// The values are the tab indexes given to SelectTab. Index 0 is a page before these three, which
// the last test uses to leave the rain page.
enum Page { Rain = 1, ETo = 2, Temperature = 3 };

// Lists the axis from top to bottom: the maximum, three quarters, half, a quarter and the minimum.
// An expected axis therefore reads downwards, as in 120, 90, 60, 30, 0.
std::vector<std::string> AxisLabels(const TClimMonthlyPanel& p) {
    return {p.LabelMaxVal.Caption(), p.Label34Val.Caption(), p.LabelHalfVal.Caption(), p.Label14Val.Caption(),
            p.LabelMinVal.Caption()};
}

using Strings = std::vector<std::string>;

} // namespace

// Goes through the rain views in one showing: monthly with ETo, monthly alone, yearly, closed.
// Later steps start from the state the earlier ones leave, so their order matters.
TEST(ClimatePanel, RainMeansAndTotalsMatchHandSumsWithTheirAxisAndYears) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    WriteSeries(folder);
    UseClimate(folder, "Station.CLI", "(None)", "Station.ETo", "Station.PLU");
    LookThenCancel(user, [](TDisplayClimMenu& w) {
        TClimMonthlyPanel& p = w.GroupBoxRainEToTmpPlot;
        // The panel stays hidden until a button on one of the pages opens it.
        EXPECT_FALSE(p.Visible);
        EXPECT_EQ(p.Left, 20) << "centred over the pages";
        w.PageControlClim.SelectTab(Rain);
        // Click returns false for a button that cannot be reached, such as one on a page not
        // shown, so asserting its result also checks that a user could press it here.
        ASSERT_TRUE(w.ButtonRainMM.Click());
        ASSERT_TRUE(p.Visible);
        test::ExpectUsableLayout(p, "mean monthly panel");
        // With an ETo file the rain comes with its ETo line.
        EXPECT_EQ(p.Caption(), " Mean monthly Rainfall and ETo ");
        EXPECT_TRUE(p.GroupBoxLegend.Visible);
        EXPECT_TRUE(p.Line2ndVal.Visible);
        EXPECT_EQ(p.Label2ndVal.Caption(), "ETo");
        // The caption names the view a click would lead to, not the one on display, so it changes
        // with each switch.
        EXPECT_TRUE(p.ButtonSwitchData.Enabled);
        EXPECT_EQ(p.ButtonSwitchData.Caption(), "display only mean monthly Rainfall");
        EXPECT_EQ(p.LabelClimUnits.Caption(), "mm/month");
        EXPECT_TRUE(p.PanelMonths.Visible);
        // ClimDataKind is shared by the whole program. Drawing two series in one picture must
        // leave it at the rain page's value, because later steps such as the export read it.
        EXPECT_EQ(ClimDataKind, 1) << "the rain page's series after drawing";
        // January (31 + 93) / 2 = 62 mm, February (28 + 84) / 2 = 56 mm, April (30 + 90) / 2 = 60 mm; the
        // ETo of 4 mm a day (120 mm a month) sets the axis at 120 mm, 240 pixels high.
        std::vector<int> bars = test::BarTops(p.ImageRainETo, ui::clBlue);
        // Asserted rather than expected, because the lines below index the vector and would read
        // past its end if fewer bars were found.
        ASSERT_EQ(bars.size(), 12u);
        // BarTops counts pixels down from the top of the image, so a bar's top is 240 minus its
        // height. For January the height is 62 / 120 x 240 = 124.
        EXPECT_EQ(bars[0], 240 - 124);
        EXPECT_EQ(bars[1], 240 - 112);
        EXPECT_EQ(bars[3], 240 - 120);
        EXPECT_EQ(AxisLabels(p), (Strings{"120", "90", "60", "30", "0"}));
        EXPECT_EQ(p.LabelNrYears.Caption(), "2 years");
        EXPECT_EQ(p.LabelIncompleteYears.Caption(), "");
        EXPECT_FALSE(p.LabelFromY.Visible);

        ASSERT_TRUE(p.ButtonSwitchData.Click());
        EXPECT_EQ(p.Caption(), " Mean monthly rainfall ");
        EXPECT_FALSE(p.GroupBoxLegend.Visible);
        EXPECT_EQ(p.ButtonSwitchData.Caption(), "display with mean monthly ETo");
        // Rain alone: 62 mm on an axis of 80 mm.
        EXPECT_EQ(test::BarTops(p.ImageRainETo, ui::clBlue)[0], 240 - 186);
        EXPECT_EQ(AxisLabels(p), (Strings{"80", "60", "40", "20", "0"}));
        EXPECT_EQ(ClimDataKind, 1);

        // Yearly: 365 and 1095 mm on an axis of 1500 mm.
        ASSERT_TRUE(w.ButtonRainY.Click());
        EXPECT_EQ(p.Caption(), " Total yearly rainfall ");
        EXPECT_EQ(p.LabelClimUnits.Caption(), "mm/year");
        EXPECT_FALSE(p.PanelMonths.Visible);
        // The switch is hidden in the yearly rain view, whereas a monthly view without ETo keeps
        // it in sight but disabled.
        EXPECT_FALSE(p.ButtonSwitchData.Visible);
        // 365 / 1500 x 240 = 58.4 and 1095 / 1500 x 240 = 175.2, which give whole pixel heights of
        // 58 and 175.
        EXPECT_EQ(test::BarTops(p.ImageRainETo, ui::clBlue), (std::vector<int>{240 - 58, 240 - 175}));
        EXPECT_EQ(AxisLabels(p), (Strings{"1500", "1125", "750", "375", "0"}));
        // Each of the two bars is 240 pixels wide; the years lie under their middles.
        const int imageLeft = p.ImageRainETo.Left;
        EXPECT_EQ(p.LabelFromY.Caption(), "2001");
        EXPECT_EQ(p.TickMark1.Left, imageLeft + 120);
        // The middle of the label is compared, not its left edge, so the check holds whatever the
        // width of the caption. The second bar runs from 240 to 480, which puts its middle at 360.
        EXPECT_EQ(p.LabelFromY.Left + p.LabelFromY.Width / 2, imageLeft + 120);
        EXPECT_EQ(p.LabelToY.Caption(), "2002");
        EXPECT_EQ(p.TickMark2.Left, imageLeft + 360);
        EXPECT_EQ(p.LabelToY.Left + p.LabelToY.Width / 2, imageLeft + 360);
        EXPECT_TRUE(p.LabelToY.Visible && p.TickMark2.Visible && p.LabelYear.Visible);
        test::ExpectUsableLayout(p, "yearly panel");

        ASSERT_TRUE(p.ButtonCloseRainETo.Click());
        EXPECT_FALSE(p.Visible);
    });
}

// The rain button must work without its companion series: the panel opens directly in the view for
// rain alone, with no legend and nothing to switch to.
TEST(ClimatePanel, RainWithoutEToOpensAloneWithTheSwitchDisabled) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    WriteSeries(folder);
    UseClimate(folder, "Station.CLI", "(None)", "(None)", "Station.PLU");
    LookThenCancel(user, [](TDisplayClimMenu& w) {
        TClimMonthlyPanel& p = w.GroupBoxRainEToTmpPlot;
        w.PageControlClim.SelectTab(Rain);
        ASSERT_TRUE(w.ButtonRainMM.Click());
        EXPECT_EQ(p.Caption(), " Mean monthly rainfall ");
        EXPECT_FALSE(p.ButtonSwitchData.Enabled);
        EXPECT_FALSE(p.GroupBoxLegend.Visible);
        EXPECT_FALSE(w.ButtonEToMM.Enabled) << "no ETo to show";
    });
}

TEST(ClimatePanel, EToUnitChoiceHoldsUntilTheWindowIsActivatedAgainInFrench) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    // Language is set before UseClimate creates the forms, so French is current both when they are
    // built and when they are shown.
    Language = 1;
    WriteSeries(folder);
    UseClimate(folder, "Station.CLI", "(None)", "Station.ETo", "Station.PLU");
    LookThenCancel(user, [](TDisplayClimMenu& w) {
        TClimMonthlyPanel& p = w.GroupBoxRainEToTmpPlot;
        w.PageControlClim.SelectTab(ETo);
        ASSERT_TRUE(w.ButtonEToMM.Click());
        EXPECT_EQ(p.Caption(), " Moyenne mensuelle ETo ");
        EXPECT_EQ(p.LabelClimUnits.Caption(), "mm/jour");
        EXPECT_EQ(p.ButtonSwitchData.Caption(), "afficher en mm/mois");
        // The ETo page starts in mm/day, where the steady 4 mm a day reaches exactly the top of
        // the axis.
        EXPECT_EQ(AxisLabels(p), (Strings{"4", "3", "2", "1", "0"}));
        EXPECT_EQ(p.LabelNrYears.Caption(), "2 années");
        EXPECT_EQ(p.ExportDataButton.Caption(), "Exporter");
        // The month labels count from zero, so index 1 is February and index 7 August. Both short
        // names carry an accent, which also tests the text encoding.
        EXPECT_EQ(p.LabelMonth[1].Caption(), " Fév ");
        EXPECT_EQ(p.LabelMonth[7].Caption(), " Aoû ");

        ASSERT_TRUE(p.ButtonSwitchData.Click());
        EXPECT_EQ(p.LabelClimUnits.Caption(), "mm/mois");
        EXPECT_EQ(p.ButtonSwitchData.Caption(), "afficher en mm/jour");
        // January 31 x 4 = 124 mm on an axis of 160 mm.
        EXPECT_EQ(test::BarTops(p.ImageRainETo, ui::clBlue)[0], 240 - 186);
        EXPECT_EQ(AxisLabels(p), (Strings{"160", "120", "80", "40", "0"}));

        // Another page and back: the choice of unit stays.
        w.PageControlClim.SelectTab(Rain);
        // Changing the page hides the panel, so it has to be opened again with the button after
        // coming back; only the choice of unit is remembered.
        EXPECT_FALSE(p.Visible);
        w.PageControlClim.SelectTab(ETo);
        ASSERT_TRUE(w.ButtonEToMM.Click());
        EXPECT_EQ(p.LabelClimUnits.Caption(), "mm/mois");

        EXPECT_FALSE(w.ButtonRainY.Click()) << "the rain page is not shown";
        ASSERT_TRUE(w.ButtonEToY.Click());
        EXPECT_EQ(p.Caption(), " ETo annuelle totale ");
        EXPECT_EQ(p.LabelClimUnits.Caption(), "mm/année");
    });
    // A new showing starts again from mm/day.
    LookThenCancel(user, [](TDisplayClimMenu& w) {
        // UseClimate does not run again between the two showings, so the return to mm/day has to
        // come from showing the window, not from newly made forms.
        w.PageControlClim.SelectTab(ETo);
        ASSERT_TRUE(w.ButtonEToMM.Click());
        EXPECT_EQ(w.GroupBoxRainEToTmpPlot.LabelClimUnits.Caption(), "mm/jour");
    });
}

TEST(ClimatePanel, TemperatureViewsSwitchToDegreeDaysAndPageChangeBringsBackAirTemperatures) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    WriteSeries(folder);
    UseClimate(folder, "Station.CLI", "Station.TMP", "(None)", "(None)");
    LookThenCancel(user, [](TDisplayClimMenu& w) {
        TClimMonthlyPanel& p = w.GroupBoxRainEToTmpPlot;
        w.PageControlClim.SelectTab(Temperature);
        // This legend belongs to the page itself. It gives way while the panel is open and must be
        // back once the panel is closed, which is checked further down.
        EXPECT_TRUE(w.LegendPanel.Visible);
        ASSERT_TRUE(w.ButtonTmpMM.Click());
        EXPECT_FALSE(w.LegendPanel.Visible) << "the panel has its own legend";
        EXPECT_EQ(p.Caption(), " Mean monthly air temperatures ");
        EXPECT_EQ(p.LabelClimUnits.Caption(), "degree Celsius");
        EXPECT_TRUE(p.GroupBoxLegend.Visible);
        EXPECT_EQ(p.Label1stVal.Caption(), "Tmax");
        EXPECT_EQ(p.Label2ndVal.Caption(), "Tmin");
        EXPECT_FALSE(p.GroupBoxCrop.Visible);
        // Tmax 20 (blue) and Tmin 12 (navy) on an axis of 20 degrees.
        EXPECT_EQ(test::BarTops(p.ImageRainETo, ui::clBlue)[0], 0);
        EXPECT_EQ(test::BarTops(p.ImageRainETo, ui::clNavy)[0], 240 - 144);
        EXPECT_EQ(AxisLabels(p), (Strings{"20", "15", "10", "5", "0"}));

        ASSERT_TRUE(p.ButtonSwitchData.Click());
        EXPECT_EQ(p.Caption(), " Mean monthly Growing degree-days ");
        EXPECT_EQ(p.LabelClimUnits.Caption(), "degree-days/month");
        EXPECT_EQ(p.ButtonSwitchData.Caption(), "display air temperatures");
        EXPECT_FALSE(p.GroupBoxLegend.Visible);
        EXPECT_TRUE(p.GroupBoxCrop.Visible);
        // The crop's name and its two temperature limits come from the values UseClimate set; they
        // matter in this view because degree-days depend on them.
        EXPECT_EQ(p.LabelCropFile.Caption(), " Maize.CRO");
        EXPECT_EQ(p.LabelTbase.Caption(), " 10.0 °C");
        EXPECT_EQ(p.LabelTupper.Caption(), " 30.0 °C");
        // January 31 x 6 = 186 degree-days on an axis of 200.
        EXPECT_EQ(test::BarTops(p.ImageRainETo, ui::clBlue)[0], 240 - 223);

        // Going from the monthly to the yearly view on the same page keeps the choice of
        // degree-days.
        ASSERT_TRUE(w.ButtonTmpY.Click());
        EXPECT_EQ(p.Caption(), " Total yearly Growing degree-days ");
        EXPECT_EQ(p.LabelClimUnits.Caption(), "degree-days/year");
        EXPECT_TRUE(p.ButtonSwitchData.Visible && p.ButtonSwitchData.Enabled);

        ASSERT_TRUE(p.ButtonCloseRainETo.Click());
        EXPECT_TRUE(w.LegendPanel.Visible);
        // Unlike the unit of ETo, the choice of degree-days does not outlive a change of page:
        // after the detour the yearly button shows air temperatures again.
        w.PageControlClim.SelectTab(Rain);
        w.PageControlClim.SelectTab(Temperature);
        ASSERT_TRUE(w.ButtonTmpY.Click());
        EXPECT_EQ(p.Caption(), " Mean yearly air temperatures ");
        EXPECT_EQ(p.ButtonSwitchData.Caption(), "display as Growing degree-days");
    });
}

// An ETo per month chosen on the ETo page must not turn the degree-days of a month into those of a day.
TEST(ClimatePanel, DegreeDaysStayPerMonthWhateverTheEToUnit) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    WriteSeries(folder);
    UseClimate(folder, "Station.CLI", "Station.TMP", "Station.ETo", "(None)");
    LookThenCancel(user, [](TDisplayClimMenu& w) {
        TClimMonthlyPanel& p = w.GroupBoxRainEToTmpPlot;
        w.PageControlClim.SelectTab(ETo);
        w.ButtonEToMM.Click();
        p.ButtonSwitchData.Click();
        // This is the condition the test depends on. If the switch had left ETo per day, the
        // checks below would pass without testing anything.
        ASSERT_FALSE(p.EToPerDay);
        w.PageControlClim.SelectTab(Temperature);
        w.ButtonTmpMM.Click();
        p.ButtonSwitchData.Click();
        EXPECT_EQ(p.LabelClimUnits.Caption(), "degree-days/month");
        // The bar must be as high as it is without any ETo in the climate: 31 x 6 = 186
        // degree-days on an axis of 200.
        EXPECT_EQ(test::BarTops(p.ImageRainETo, ui::clBlue)[0], 240 - 223);
    });
}

TEST(ClimatePanel, ASingleYearIsNamedUnderTheMiddleOfItsBar) {
    struct Case {
        // The series starts on this year. A start in 1901 is shown as an undefined year, not as
        // the number 1901.
        int year;
        // The number of daily records written: 200 leave the year incomplete, while 365 fill it.
        int days;
        std::string from;
        std::string incomplete;
    } cases[] = {
        {2003, 365, "year = 2003", ""},
        {2003, 200, "year = 2003", "incomplete year"},
        {1901, 365, "undefined year", ""},
    };
    for (const Case& c : cases) {
        // Folder, user and forms are set up anew for each case, so no caption can be left over
        // from the case before.
        test::ProgramFolder folder;
        test::ScriptedUser user;
        folder.Write("DATA/One.PLU", test::DailySeries("Rain", c.year, {"2.0"}, c.days));
        UseClimate(folder, "One.CLI", "(None)", "(None)", "One.PLU");
        LookThenCancel(user, [&c](TDisplayClimMenu& w) {
            TClimMonthlyPanel& p = w.GroupBoxRainEToTmpPlot;
            w.PageControlClim.SelectTab(Rain);
            ASSERT_TRUE(w.ButtonRainY.Click());
            EXPECT_EQ(p.LabelFromY.Caption(), c.from) << c.year;
            // A single bar takes the whole image width of 480 pixels, so its middle lies at 240.
            EXPECT_EQ(p.LabelFromY.Left + p.LabelFromY.Width / 2, p.ImageRainETo.Left + 240) << c.year;
            EXPECT_EQ(p.TickMark1.Left, p.ImageRainETo.Left + 240);
            EXPECT_FALSE(p.LabelToY.Visible);
            EXPECT_FALSE(p.TickMark2.Visible);
            EXPECT_FALSE(p.LabelYear.Visible);
            // A year with 200 days of data still counts as a year; the label checked next is what
            // marks it as incomplete.
            EXPECT_EQ(p.LabelNrYears.Caption(), "1 year");
            EXPECT_EQ(p.LabelIncompleteYears.Caption(), c.incomplete) << c.year << " " << c.days;
        });
    }
}

TEST(ClimatePanel, ExportOpensWithNamesOfTheClimateFileAndGivesThePageItsSeriesBack) {
    struct Case {
        // The second case has two dots in its name: only the last extension may be dropped, so
        // "a.b.CLI" gives "a.b" and not "a".
        std::string climate;
        std::string monthly;
        std::string yearly;
    } cases[] = {
        {"Station.CLI", "StationMeanMonthly", "StationYearlyTotals"},
        {"a.b.CLI", "a.bMeanMonthly", "a.bYearlyTotals"},
    };
    for (const Case& c : cases) {
        test::ProgramFolder folder;
        test::ScriptedUser user;
        WriteSeries(folder);
        UseClimate(folder, c.climate, "(None)", "(None)", "Station.PLU");
        // The export window opens from a click made inside the display's own handler, so its
        // handler has to be registered before the display is shown.
        user.OnModal("AggregateForm", [&c](ui::Form& f) {
            auto& a = static_cast<TAggregateForm&>(f);
            EXPECT_EQ(a.EditFileNameMMExport.Text(), c.monthly);
            EXPECT_EQ(a.EditFileNameYExport.Text(), c.yearly);
            EXPECT_EQ(a.LabelPath.Caption(), OutputPath);
            EXPECT_FALSE(a.CheckBoxMM.Checked());
            EXPECT_TRUE(a.CheckBoxMMrain.Enabled);
            EXPECT_FALSE(a.CheckBoxMMETo.Enabled) << "no ETo in this climate";
            // Ticks the yearly export, which is why the yearly file is the one looked for at the
            // end of the case.
            a.CheckBoxY.Click();
            ASSERT_TRUE(a.ButtonExport.Click());
        });
        LookThenCancel(user, [](TDisplayClimMenu& w) {
            w.PageControlClim.SelectTab(Rain);
            w.ButtonRainMM.Click();
            ASSERT_TRUE(w.GroupBoxRainEToTmpPlot.ExportDataButton.Click());
            // The export window has been opened and used by the time Click returns, so this checks
            // that the export put the rain page's series back.
            EXPECT_EQ(ClimDataKind, 1);
        });
        // Looked up on disk under the name the window proposed, which shows that the export really
        // ran with that name.
        EXPECT_TRUE(folder.Exists("OUTP/" + c.yearly + ".OUT"));
    }
}

TEST(ClimatePanel, TheReadOnlyDisplayHasThePanelWithNamesFromTheCurrentClimateFile) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    WriteSeries(folder);
    UseClimate(folder, "Station.CLI", "(None)", "Station.ETo", "Station.PLU");
    // Both handlers are set before ShowModal, as the export window opens while the display is
    // still modal.
    user.OnModal("AggregateForm", [](ui::Form& f) {
        auto& a = static_cast<TAggregateForm&>(f);
        EXPECT_EQ(a.EditFileNameMMExport.Text(), "StationMeanMonthly");
        a.CancelButton.Click();
    });
    user.OnModal("DisplayClimForm", [](ui::Form& f) {
        auto& w = static_cast<TDisplayClimForm&>(f);
        TClimMonthlyPanel& p = w.GroupBoxRainEToTmpPlot;
        w.PageControlClim.SelectTab(Rain);
        ASSERT_TRUE(w.ButtonRainMM.Click());
        EXPECT_EQ(p.Caption(), " Mean monthly Rainfall and ETo ");
        p.ExportDataButton.Click();
        // Leaving the rain page must hide the panel in this window too, even though it was never
        // closed with its own button.
        w.PageControlClim.SelectTab(0);
        EXPECT_FALSE(p.Visible);
        w.OkButton.Click();
    });
    // Shown directly instead of through OpenClimateFileWindow, so the export names can come only
    // from the climate UseClimate made current.
    DisplayClimForm->ShowModal();
}
