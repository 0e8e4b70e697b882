// The read-only climate display as a user meets it: the climate's series on their pages with their
// periods, the common period, the CO2 years, and nothing that can be changed.
#include "climate/windows/DisplayClim.h"
#include "ClimateTexts.h"
#include "climate/windows/ClimateForms.h"
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "shell/ShellForms.h"
#include "support/DataFiles.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include "support/LayoutCheck.h"
#include "support/StatesEqual.h"

#include <string>
#include <vector>

namespace {

// The climate of the main window: its series read as the program reads them.
void UseSeries(std::string& file, std::string& full, std::string& description, rep_clim& record,
               const std::string& name) {
    // The three texts and the record are the caller's globals taken by reference, so a call
    // replaces the series in use. The header is read through the full path, which is why that path
    // is set first and the file has to be on disk already.
    file = name;
    full = DataPath + name;
    LoadClimateHeader(full, description, record);
}

// The default CO2 file is looked up in SimulPath, not in DataPath like the climate's other series.
void UseDefaultCO2() {
    CO2File = "MaunaLoa.CO2";
    CO2FileFull = SimulPath + CO2File;
    LoadCO2Description(CO2FileFull, CO2Description);
}

// Builds the state the tests start from, in an order that matters: files are written before their
// headers are read, and the records are combined last because the common period comes from them. A
// test that changes a series afterwards has to combine again.
void Prepare(test::ProgramFolder& folder) {
    CreateShellDialogs();
    CreateClimateForms();
    // A crop of 120 days, both ends counted: 1 May + 119 days is 28 August 2000, inside the rain
    // and ETo data.
    Crop.FirstCropDay = DateToDayNumber(1, 5, 2000);
    Crop.LastCropDay = Crop.FirstCropDay + 119;
    ProgramSettings.GroundwaterConstant = true;
    // The second argument is the kind of record: 1 for daily values, 3 for monthly ones. 2000 is a
    // leap year, so 366 daily values end on 31 December.
    folder.Write("DATA/Ghent.PLU", test::SeriesText("Rain at Ghent", 1, 1, 1, 2000, 366, "       2.5"));
    // 24 monthly values run to December 2001, a year longer than the rain, so the common period
    // has to be cut to the rain's end.
    folder.Write("DATA/Ghent.ETo", test::SeriesText("ETo at Ghent", 3, 1, 1, 2000, 24, "      19.0"));
    // Thirty days of January 2005 share no day with the rain. Prepare only writes this file; the
    // overlap test puts it in use.
    folder.Write("DATA/Late.ETo", test::SeriesText("ETo of 2005", 1, 1, 1, 2005, 30, "       4.0"));
    ClimFile = "Ghent.CLI";
    ClimFileFull = DataPath + ClimFile;
    ClimDescription = "Ghent 2000";
    UseSeries(RainFile, RainFileFull, RainDescription, RainRecord, "Ghent.PLU");
    UseSeries(EToFile, EToFileFull, EToDescription, EToRecord, "Ghent.ETo");
    UseDefaultCO2();
    CombineClimateRecords();
}

// Opens the display, runs the checks while it is up and closes it with OK. The handler is
// registered first because ShowModal returns only when the window has closed. A failed ASSERT
// inside the checks leaves only their own function, so OK is still clicked.
void Show(test::ScriptedUser& user, std::function<void(TDisplayClimForm&)> look) {
    user.OnModal("DisplayClimForm", [look](ui::Form& f) {
        auto& d = static_cast<TDisplayClimForm&>(f);
        look(d);
        d.OkButton.Click();
    });
    DisplayClimForm->ShowModal();
}

} // namespace

TEST(ReadOnlyClimateDisplay, ShowsEachSeriesWithItsPeriodAndTheCommonPeriodInBothLanguages) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Prepare(folder);
    struct Case {
        int Language;
        const char* Caption;
        const char* RainTab;
        const char* DailyKind;
        const char* MonthlyKind;
        const char* Period; // the rain's, the common one
        const char* RainFrom;
        const char* RainTo;
    } cases[] = {{0, "  Display of climate characteristics", " Rainfall  ", "daily data", "monthly data",
                  "1 January 2000 - 31 December 2000", " 1 January 2000", "31 December 2000"},
                 // The series were read in English: the French window writes their dates in French.
                 {1, "  Affichage des caractéristiques climatiques", " Précipitations  ",
                  "données journalières", "données mensuelles", "1 Janvier 2000 - 31 Décembre 2000",
                  " 1 Janvier 2000", "31 Décembre 2000"}};
    for (const Case& c : cases) {
        Language = c.Language;
        // Taken after Language is set, so that the change of language does not count as a change
        // made by the display.
        const SharedStateSnapshot whole;
        Show(user, [&c](TDisplayClimForm& d) {
            EXPECT_EQ(d.Caption(), c.Caption);
            EXPECT_EQ(d.TabRain.Caption(), c.RainTab);
            EXPECT_EQ(d.PageControlClim.ActivePage(), &d.TabDescription);
            EXPECT_EQ(d.FileEdit.Text(), "Ghent.CLI");
            EXPECT_EQ(d.DescriptionEdit.Text(), "Ghent 2000");
            EXPECT_EQ(d.RainfFileText.Caption(), "Ghent.PLU");
            EXPECT_EQ(d.RainNameText.Caption(), "Rain at Ghent");
            EXPECT_EQ(d.EToFileText.Caption(), "Ghent.ETo");
            // Prepare puts no temperature file in use, and the text for "no file" follows the
            // language.
            EXPECT_EQ(d.TempFileText.Caption(), c.Language == 1 ? "(Aucun)" : "(None)");
            EXPECT_EQ(d.CO2FileText.Caption(), "MaunaLoa.CO2");
            // Rain covers all of 2000, ETo its first 24 months: the common period is the year 2000.
            EXPECT_TRUE(d.RangePanel.Visible);
            // Measured with the label's own font, as the French dates and the English ones differ
            // in length.
            EXPECT_LE(ui::App().CurrentDriver().TextWidth(d.RangeLabel.Font, d.RangeLabel.Caption()),
                      d.RangeLabel.Width)
                << "the range caption is not cut";
            EXPECT_EQ(d.WarningLabel.Caption(), "");
            EXPECT_EQ(d.FromToClimLabel.Caption(), c.Period);
            // The record is checked beside the label because its day numbers do not depend on the
            // language: the period starts at the later start and ends at the earlier end.
            EXPECT_EQ(ClimRecord.PeriodStartDayNumber, DateToDayNumber(1, 1, 2000));
            EXPECT_EQ(ClimRecord.PeriodEndDayNumber, DateToDayNumber(31, 12, 2000));

            EXPECT_EQ(d.RainFileEditb.Text(), "Ghent.PLU");
            // The series pages pad the day to two places (" 1 January 2000"), while the common
            // period on the first page starts without the blank.
            EXPECT_EQ(d.LabelFromRain.Caption(), c.RainFrom);
            EXPECT_EQ(d.LabelToRain.Caption(), c.RainTo);
            EXPECT_EQ(d.LabelTypeR.Caption(), c.DailyKind);
            EXPECT_FALSE(d.CheckDailyR.Visible) << "a daily series has no daily line";
            EXPECT_EQ(d.LabelTypeE.Caption(), c.MonthlyKind);
            // A monthly series has daily values to work out from its means, so its page offers the
            // line, unchecked at first.
            EXPECT_TRUE(d.CheckDailyE.Visible);
            EXPECT_FALSE(d.CheckDailyE.Checked());
            // No temperature file: no plot, the no-data text, no legend.
            EXPECT_FALSE(d.ImageTemp.Visible);
            EXPECT_TRUE(d.LabelNoDataT.Visible);
            EXPECT_FALSE(d.LegendPanel.Visible);
            // The plot buttons follow the data of their own series: rain has some, temperature has
            // none.
            EXPECT_TRUE(d.ButtonRainMM.Enabled);
            EXPECT_FALSE(d.ButtonTmpMM.Enabled);
            EXPECT_FALSE(d.ButtonTmpY.Enabled);
            // Default CO2 file: five-year steps around 2000, at least up to 2015.
            EXPECT_EQ(d.EditFromCO2.Text(), "  1995");
            EXPECT_EQ(d.EditToCO2.Text(), "  2015");
            EXPECT_EQ(d.LabelCO2Reference.Caption(), "369.41 ppm");
            test::ExpectUsableLayout(d, "display");
        });
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), whole)) << "the display changes nothing";
    }
    EXPECT_EQ(RainFile, "Ghent.PLU") << "the display changes nothing";
}

TEST(ReadOnlyClimateDisplay, ShowsTheNoOverlapWarningButLeavesEverythingUsable) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Prepare(folder);
    // Prepare has already combined the records with the ETo of 2000, so the new ETo counts only
    // after they are combined again. Rain then covers 2000 and ETo January 2005, with no day in
    // common.
    UseSeries(EToFile, EToFileFull, EToDescription, EToRecord, "Late.ETo");
    CombineClimateRecords();
    Show(user, [](TDisplayClimForm& d) {
        // Compared with the shared description rather than a fixed text. The next check is needed
        // because two empty texts would also be equal.
        EXPECT_EQ(d.WarningLabel.Caption(), ClimDataSetDescription);
        EXPECT_NE(d.WarningLabel.Caption(), "");
        EXPECT_TRUE(d.OkButton.Enabled);
        EXPECT_TRUE(d.DescriptionEdit.ReadOnly) << "the description cannot be changed";
        EXPECT_TRUE(d.DescriptionEdit.Enabled);
    });
}

TEST(ReadOnlyClimateDisplay, PagesSetTheSeriesKindAndTheCO2YearsStayInOrder) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Prepare(folder);
    Show(user, [](TDisplayClimForm& d) {
        // Indexed by page, not by the order of the visits: rain on page 1 gives 1, ETo on page 2
        // gives 0, temperature on page 3 gives 2, CO2 on page 4 gives 3 and the description on
        // page 0 gives 4.
        const int expected[] = {4, 1, 0, 2, 3};
        // The description is the page open at the start, so it is visited last, when selecting it
        // is a real change of page.
        for (int page : {1, 2, 3, 4, 0}) {
            d.PageControlClim.SelectTab(page);
            EXPECT_EQ(ClimDataKind, expected[page]) << "page " << page;
        }
        d.PageControlClim.SelectTab(4);
        // The first year can be raised up to the last year but not beyond, and the last not below it.
        d.EditToCO2.SetText("  1997");
        // The first year opens at 1995, so two clicks bring it to 1997, equal to the last year.
        // From there neither year may pass the other.
        d.SpinButtonFromCO2.ClickUp();
        d.SpinButtonFromCO2.ClickUp();
        EXPECT_EQ(d.EditFromCO2.Text(), "  1997");
        d.SpinButtonFromCO2.ClickUp();
        d.SpinButtonToCO2.ClickDown();
        EXPECT_EQ(d.EditFromCO2.Text(), "  1997");
        EXPECT_EQ(d.EditToCO2.Text(), "  1997");
        // Moving away from the other year still works after the refused clicks.
        d.SpinButtonToCO2.ClickUp();
        EXPECT_EQ(d.EditToCO2.Text(), "  1998");
        d.EditFromCO2.SetText("  1902");
        d.SpinButtonFromCO2.ClickDown();
        EXPECT_EQ(d.EditFromCO2.Text(), "  1902") << "1902 is the first year of the CO2 table";
    });
}

// The default range is worked out from the climate's period: 1983 to 2012 gives 1980 to 2015, and
// 2003 to 2021 gives 2000 to 2025. For 1903 the start is held at 1902, the table's first year. A
// climate of 1901 lies before the table and gets 1990 to 2020.
TEST(ReadOnlyClimateDisplay, CO2YearsFollowTheClimateData) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Prepare(folder);
    struct Case {
        int FirstYear, Years;
        const char *From, *To;
    } cases[] = {{1983, 30, "  1980", "  2015"},
                 {2003, 19, "  2000", "  2025"},
                 {1903, 2, "  1902", "  2015"},
                 {1901, 1, "  1990", "  2020"}};
    for (const Case& c : cases) {
        // The same file is rewritten for each case, so its header must be read and the records
        // combined again before the window opens.
        folder.Write("DATA/Years.PLU",
                     test::SeriesText("years", 3, 1, 1, c.FirstYear, 12 * c.Years, "      10.0"));
        UseSeries(RainFile, RainFileFull, RainDescription, RainRecord, "Years.PLU");
        // Without ETo the period of the climate is the rain's alone, which makes the case's years
        // the ones the display uses.
        EToFile = "(None)";
        CombineClimateRecords();
        Show(user, [&c](TDisplayClimForm& d) {
            EXPECT_EQ(d.EditFromCO2.Text(), c.From) << c.FirstYear;
            EXPECT_EQ(d.EditToCO2.Text(), c.To) << c.FirstYear;
        });
    }
    // Any other CO2 file: its whole range.
    folder.Write("DATA/Own.CO2", "own\n\n\n1902 300\n2099 500\n");
    // The last case left a climate of 1901, for which the default file would show 1990 to 2020.
    // The range 1902 to 2099 can therefore come only from the first and last lines of this table.
    CO2File = "Own.CO2";
    Show(user, [](TDisplayClimForm& d) {
        EXPECT_EQ(d.EditFromCO2.Text(), "  1902");
        EXPECT_EQ(d.EditToCO2.Text(), "  2099");
    });
}

TEST(ReadOnlyClimateDisplay, PlotsEachSeriesAndDrawsTheDailyLinesOnRequest) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Prepare(folder);
    folder.Write("DATA/Ghent.Tnx",
                 test::SeriesText("Temperature at Ghent", 3, 1, 1, 2000, 12, "       5.0      20.0"));
    // Temperature is added to what Prepare set up, so the records are combined once more.
    UseSeries(TemperatureFile, TemperatureFileFull, TemperatureDescription, TemperatureRecord, "Ghent.Tnx");
    CombineClimateRecords();
    // Counts the recorded drawing operations of one kind and pen colour, which tells bars, daily
    // lines and scale marks apart without looking at pixels.
    const auto count = [](const ui::Image& image, ui::DrawKind kind, ui::TColor pen) {
        size_t n = 0;
        for (const ui::DrawOp& op : image.Picture.Ops)
            if (op.Kind == kind && op.Pen.Color == pen) ++n;
        return n;
    };
    Show(user, [&count](TDisplayClimForm& d) {
        // Daily rain of 2000: a bar a day, the ends of the twelve months on the strip.
        EXPECT_EQ(count(d.ImageRain, ui::DrawKind::Rectangle, ui::clNavy), 1u + 366u);
        EXPECT_EQ(d.EditScaleRainMax.Text(), "     5"); // 2.5 + 1
        EXPECT_EQ(d.LabelScaleR.Caption(), "month");
        EXPECT_EQ(count(d.ImageRScale, ui::DrawKind::LineTo, ui::clBlack), 12u);
        // Monthly temperatures: a blue Tmax and a navy Tmin bar per month.
        EXPECT_TRUE(d.ImageTemp.Visible);
        EXPECT_EQ(count(d.ImageTemp, ui::DrawKind::Rectangle, ui::clBlue), 12u);
        EXPECT_EQ(count(d.ImageTemp, ui::DrawKind::Rectangle, ui::clNavy), 1u + 12u);
        EXPECT_TRUE(d.ImageTScale.Visible);
        EXPECT_EQ(d.LabelScaleT.Caption(), "month");
        d.PageControlClim.SelectTab(3);
        EXPECT_TRUE(d.LegendPanel.Visible);
        d.CheckDailyT.Click();
        // A line through 366 days has 365 segments, and there are two lines: 730 in all. The
        // twelve monthly means have been spread over the days of the year.
        EXPECT_EQ(count(d.ImageTemp, ui::DrawKind::LineTo, ui::clRed), 2u * 365u)
            << "Tmin and Tmax of 366 days";
        d.CheckDailyT.Click();
        EXPECT_EQ(count(d.ImageTemp, ui::DrawKind::LineTo, ui::clRed), 0u);
        // The CO2 years move with the spin buttons.
        d.PageControlClim.SelectTab(4);
        // Both end years have a bar: 2015 - 1995 + 1 = 21. Raising the first year to 1996 leaves
        // 20.
        const size_t bars = count(d.ImageCO2, ui::DrawKind::Rectangle, ui::clNavy) - 1;
        EXPECT_EQ(bars, 21u) << "1995 .. 2015";
        d.SpinButtonFromCO2.ClickUp();
        EXPECT_EQ(count(d.ImageCO2, ui::DrawKind::Rectangle, ui::clNavy) - 1, 20u);
    });
    // Opened again, the boxes start unchecked with plots without daily lines.
    Show(user, [&count](TDisplayClimForm& d) {
        // The same form object serves both openings, so what the first one left behind must not
        // show here.
        EXPECT_FALSE(d.CheckDailyT.Checked());
        EXPECT_EQ(count(d.ImageTemp, ui::DrawKind::LineTo, ui::clRed), 0u);
    });
}

// The display opened on a climate whose ETo file can no longer be read gives the refusal once, in the
// user's language, and opens with the ETo page empty and its plots disabled; the rain is described and
// drawn, and its mean monthly plot opens alone, without reading the ETo again.
TEST(ReadOnlyClimateDisplay, AnEToFileThatCannotBeReadLeavesItsPageEmptyAndIsRefusedOnce) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    Prepare(folder);
    // Spoiled only after Prepare has read the header, so the program still holds a valid ETo
    // record and meets the fault when the display reads the values.
    test::WriteWithFault(folder, "DATA/Ghent.ETo", folder.Read("DATA/Ghent.ETo"), test::SeriesFault::Letter,
                         20);
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 1 ? "in French" : "in English");
        Language = language;
        // The form is opened once per language; forgetting the earlier refusal lets each round
        // count its messages from zero.
        user.ForgetMessages();
        user.ExpectMessage(testing::AllOf(testing::HasSubstr("Ghent.ETo"),
                                          testing::HasSubstr(language == 1 ? "ligne 20" : "line 20")));
        Show(user, [&user](TDisplayClimForm& d) {
            // The refusal has already come when the checks start, which places it in the opening
            // of the window and not in a change of page.
            EXPECT_EQ(user.Messages().size(), 1u);
            EXPECT_EQ(d.RainNameText.Caption(), "Rain at Ghent");
            d.PageControlClim.SelectTab(2);
            // Empty means no drawing operation at all, not even the rectangle drawn besides the
            // bars.
            EXPECT_TRUE(d.ImageETo.Picture.Empty());
            EXPECT_TRUE(d.LabelNoDataE.Visible);
            EXPECT_FALSE(d.ButtonEToMM.Enabled);
            EXPECT_FALSE(d.ButtonEToY.Enabled);
            d.PageControlClim.SelectTab(1);
            EXPECT_FALSE(d.ImageRain.Picture.Empty());
            ASSERT_TRUE(d.ButtonRainMM.Click());
            // With no readable ETo there is nothing for the plot to switch to.
            EXPECT_FALSE(d.GroupBoxRainEToTmpPlot.ButtonSwitchData.Enabled);
            EXPECT_FALSE(d.GroupBoxRainEToTmpPlot.ImageRainETo.Picture.Empty());
            EXPECT_EQ(user.Messages().size(), 1u) << "the ETo refused again";
        });
    }
    // Language is a global, so English is put back for the tests that run after this one.
    Language = 0;
}
