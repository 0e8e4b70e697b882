// The export of aggregated climate data as a user meets it: the two files in the output folder with their
// headers and tables, the choices offered for the series the climate has, the messages that stop an
// export, and another output folder chosen on the way.
#include "climate/windows/ExportClim.h"
#include "climate/windows/ClimateFileWindow.h"
#include "climate/windows/ClimateForms.h"
#include "core/ClimateFile.h"
#include "core/Global.h"
#include "dialogs/SetPath.h"
#include "runtime/Clock.h"
#include "runtime/InOutError.h"
#include "shell/ShellForms.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/TextHelpers.h"

#include "support/DataFiles.h"
#include "support/FieldInput.h"
#include "support/LayoutCheck.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// Two years of daily data: rain 1 mm a day in 2001 and 3 mm in 2002, ETo 4 mm a day, Tmin 12 and Tmax
// 20 degrees (6 degree-days a day above Tbase 10), as the climate of "Station.CLI".
void UseStation(test::ProgramFolder& folder, bool withETo = true, bool withTemperature = true) {
    // The forms are created first because the offer at the end sets the controls of AggregateForm.
    // The three data files are written whatever the arguments; a series left out is loaded as
    // "(None)" instead.
    CreateShellDialogs();
    CreateClimateForms();
    // The mean of 12 and 20 is 16, which is 6 above Tbase. Tmax stays below Tupper, so the upper
    // limit does not cut anything and the degree-days can be checked by hand.
    Crop.Tbase = 10.0;
    Crop.Tupper = 30.0;
    // The crop's file name and its two temperatures are written in the title line of both exported
    // files.
    CropFile = "Maize.CRO";
    ProgramSettings.GDDMethod = 1;
    ProgramSettings.GroundwaterConstant = true; // no groundwater file to read when the period moves
    // One value per year, repeated for its days. 2001 and 2002 both have 365 days, so yearly
    // totals are 365 times the daily value.
    folder.Write("DATA/Station.PLU", test::DailySeries("Rain", 2001, {"1.0", "3.0"}));
    folder.Write("DATA/Station.ETo", test::DailySeries("ETo", 2001, {"4.0", "4.0"}));
    folder.Write("DATA/Station.TMP", test::DailySeries("Temperature", 2001, {"12.0  20.0", "12.0  20.0"}));
    ClimFile = "Station.CLI";
    LoadClimateComponent("PLU", "Station.PLU", ClimContentsNoFileTexts);
    LoadClimateComponent("ETo", withETo ? "Station.ETo" : "(None)", ClimContentsNoFileTexts);
    LoadClimateComponent("TMP", withTemperature ? "Station.TMP" : "(None)", ClimContentsNoFileTexts);
    // As the climate windows prepare it: only the series there are, nothing chosen yet, ETo per month.
    OfferClimateExport(true, withETo, withTemperature);
    StartClimateExportChoices();
}

// Opens the export window and runs the test's actions in it. OpenClimateExport returns only when
// the window has closed, so the handler has to be registered before the call and has to see to it
// that the window closes.
void Export(test::ScriptedUser& user, std::function<void(TAggregateForm&)> act) {
    user.OnModal("AggregateForm", [act](ui::Form& f) {
        auto& a = static_cast<TAggregateForm&>(f);
        act(a);
        // A successful export closes the window by itself. After a stopped export, or a failed
        // ASSERT in the actions, it is still open and Cancel ends it.
        if (a.Showing() && a.ModalResult == ui::mrNone) a.CancelButton.Click();
    });
    OpenClimateExport(ClimFile);
}

// Line 2 of both files: the date and the time of the export ("hh:mm:ss").
void ExpectCreatedLine(const std::string& line) {
    // Everything up to the time is compared exactly. The time depends on the clock, so only its
    // length is checked: 8 characters for "hh:mm:ss". A line that is too short fails the
    // comparison without an exception, as substr shortens its count.
    const std::string fixed =
        "Selvanor 6.0 (March 2017) - Output created on (date) : " + rt::CurrentDateText() + "   at (time) : ";
    EXPECT_EQ(line.substr(0, fixed.size()), fixed);
    EXPECT_EQ(line.size(), fixed.size() + 8) << line;
}

} // namespace

TEST(ClimateExport, WritesMeanMonthlyAndYearlyFilesAndErasesTheWorkFiles) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    UseStation(folder);
    Export(user, [](TAggregateForm& a) {
        EXPECT_EQ(a.Caption(), "  Export aggregated climatic data ");
        EXPECT_FALSE(a.LabelExportMessage.Visible);
        EXPECT_FALSE(a.PanelPath.Visible);
        // Checking a file's main box also checks the boxes of the series offered for it, as the
        // two boxes tested below show.
        ASSERT_TRUE(a.CheckBoxMM.Click());
        ASSERT_TRUE(a.CheckBoxY.Click());
        EXPECT_TRUE(a.CheckBoxMMGDD.Checked() && a.CheckBoxYETo.Checked());
        EXPECT_TRUE(a.PanelSelectTime.Visible);
        // ETo starts as a monthly total. The choice per day changes only the mean monthly file:
        // there ETo is 4.0 mm/day, while the yearly file still has 1460.0 mm/year.
        ASSERT_TRUE(a.RadioEToDay.Click());
        test::ExpectUsableLayout(a, "export window");
        ASSERT_TRUE(a.ButtonExport.Click());
    });
    EXPECT_FALSE(AggregateForm->Showing());

    const std::string tail =
        "(Climate file: Station.CLI;  Crop file: Maize.CRO;  Tbase: 10.0°C and Tupper: 30.0°C)";
    const std::vector<std::string> monthly = test::SplitCrLf(folder.Read("OUTP/StationMeanMonthly.OUT"));
    // Title, creation line, blank line, column header and five rows: rain, ETo, Tmin, Tmax and
    // GDD.
    ASSERT_EQ(monthly.size(), 9u);
    EXPECT_EQ(monthly[0], "Mean monthly data " + tail);
    ExpectCreatedLine(monthly[1]);
    const std::vector<std::string> expectedMonthly = {
        "",
        "Month       1         2         3         4         5         6         7         8         9       "
        " 10  "
        "      11        12     Years     Unit",
        // (31 + 93) / 2, (28 + 84) / 2, (30 + 90) / 2 ...
        "Rain      62.0      56.0      62.0      60.0      62.0      60.0      62.0      62.0      60.0      "
        "62.0  "
        "    60.0      62.0       2     mm/month",
        "ETo " + test::Repeat("       4.0", 12) + "       2     mm/day",
        "Tmin" + test::Repeat("      12.0", 12) + "       2       °C",
        "Tmax" + test::Repeat("      20.0", 12) + "       2       °C",
        // 6 degree-days a day
        "GDD      186.0     168.0     186.0     180.0     186.0     180.0     186.0     186.0     180.0     "
        "186.0  "
        "   180.0     186.0       2     GDD/month",
    };
    // The first two lines are checked above, one for its title and one for its clock time, so the
    // comparison starts at the third.
    EXPECT_EQ(std::vector<std::string>(monthly.begin() + 2, monthly.end()), expectedMonthly);

    const std::vector<std::string> yearly = test::SplitCrLf(folder.Read("OUTP/StationYearlyTotals.OUT"));
    // Title, creation line, blank line, four notes on the series, blank line, column header and
    // two years.
    ASSERT_EQ(yearly.size(), 11u);
    EXPECT_EQ(yearly[0], "Yearly totals " + tail);
    ExpectCreatedLine(yearly[1]);
    // Rain is 365 x 1 and 365 x 3, ETo 365 x 4 and degree-days 365 x 6. Tmin and Tmax are means
    // over the year, not sums, and so stay at 12.0 and 20.0.
    const std::vector<std::string> expectedYearly = {
        "",
        "Rainfall expressed in mm/year - (Rainfall file: Station.PLU):    2 complete years",
        "ETo expressed in mm/year - (ETo file: Station.ETo):    2 complete years",
        "Tmin and Tmax expressed in degree Celsius - (Temperature file: Station.TMP):    2 complete years",
        "GDD expressed in degree-days/year - (Temperature file: Station.TMP):    2 complete years",
        "",
        "Year     Rain      ETo        Tmin      Tmax     GDD",
        "2001     365.0    1460.0      12.0      20.0    2190.0",
        "2002    1095.0    1460.0      12.0      20.0    2190.0",
    };
    EXPECT_EQ(std::vector<std::string>(yearly.begin() + 2, yearly.end()), expectedYearly);

    // The export works through one file of totals per series in the SIMUL folder, and none of them
    // may remain afterwards.
    for (const char* work : {"TotalRain.OUT", "TotalETo.OUT", "TotalTmp.OUT", "TotalGDD.OUT"})
        EXPECT_FALSE(folder.Exists(std::string("SIMUL/") + work)) << work;
    // Kind 2 is temperature, from which the degree-days are also made.
    EXPECT_EQ(ClimDataKind, 2) << "left at the series exported last";
}

TEST(ClimateExport, EToPerMonthAndASingleYearlySeriesEndTheirLinesAfterTheirColumn) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    UseStation(folder);
    Export(user, [](TAggregateForm& a) {
        // The main box checks all four series; clicking three of them off leaves ETo alone. The
        // main box stays checked as long as one series remains.
        a.CheckBoxMM.Click();
        for (ui::CheckBox* c : {&a.CheckBoxMMrain, &a.CheckBoxMMtemp, &a.CheckBoxMMGDD})
            c->Click();
        EXPECT_TRUE(a.CheckBoxMM.Checked());
        // The setting from StartClimateExportChoices, not touched here, so the row is in mm/month.
        EXPECT_TRUE(a.RadioETMonth.Checked());
        a.CheckBoxY.Click();
        for (ui::CheckBox* c : {&a.CheckBoxYETo, &a.CheckBoxYtemp, &a.CheckBoxYGDD})
            c->Click();
        a.ButtonExport.Click();
    });
    const std::vector<std::string> monthly = test::SplitCrLf(folder.Read("OUTP/StationMeanMonthly.OUT"));
    // Two title lines, a blank line, the column header and the single row of ETo.
    ASSERT_EQ(monthly.size(), 5u);
    // 4 mm a day gives 4 x 31 = 124, 4 x 28 = 112 and 4 x 30 = 120.
    EXPECT_EQ(monthly[4],
              "ETo      124.0     112.0     124.0     120.0     124.0     120.0     124.0     124.0     "
              "120.0     124.0     120.0     124.0       2     mm/month");
    const std::vector<std::string> yearly = test::SplitCrLf(folder.Read("OUTP/StationYearlyTotals.OUT"));
    ASSERT_EQ(yearly.size(), 8u);
    // The header and the rows end right after the rain column, with no blanks kept for the columns
    // left out.
    EXPECT_EQ(yearly[5], "Year     Rain");
    EXPECT_EQ(yearly[6], "2001     365.0");
}

// The whole files, byte for byte (the clock's time aside), for several choices of series: each file holds
// the lines of the series chosen and no other, and the table of yearly totals closes its header after its
// last column.
TEST(ClimateExport, FilesHoldExactlyTheChosenSeries) {
    using Box = ui::CheckBox TAggregateForm::*;
    const std::string tail =
        "(Climate file: Station.CLI;  Crop file: Maize.CRO;  Tbase: 10.0°C and Tupper: 30.0°C)";
    const std::string monthHeader =
        "Month       1         2         3         4         5         6         7 "
        "        8         9        10        11        12     Years     Unit";
    const std::string rain =
        "Rain      62.0      56.0      62.0      60.0      62.0      60.0      62.0      "
        "62.0      60.0      62.0      60.0      62.0       2     mm/month";
    const std::string eToPerMonth =
        "ETo      124.0     112.0     124.0     120.0     124.0     120.0     124.0 "
        "    124.0     120.0     124.0     120.0     124.0       2     mm/month";
    // Only the unit and the values differ from the row per month: the mean over the days of a
    // month is 4.0 whatever its length.
    const std::string eToPerDay = "ETo " + test::Repeat("       4.0", 12) + "       2     mm/day";
    const std::string tmin = "Tmin" + test::Repeat("      12.0", 12) + "       2       °C";
    const std::string tmax = "Tmax" + test::Repeat("      20.0", 12) + "       2       °C";
    const std::string gdd = "GDD      186.0     168.0     186.0     180.0     186.0     180.0     186.0     "
                            "186.0     180.0     186.0     180.0     186.0       2     GDD/month";
    const std::string rainNote =
        "Rainfall expressed in mm/year - (Rainfall file: Station.PLU):    2 complete years";
    const std::string eToNote = "ETo expressed in mm/year - (ETo file: Station.ETo):    2 complete years";
    const std::string tempNote =
        "Tmin and Tmax expressed in degree Celsius - (Temperature file: Station.TMP):    2 complete years";
    const std::string gddNote =
        "GDD expressed in degree-days/year - (Temperature file: Station.TMP):    2 complete years";
    // The boxes are named by pointers to members because the table is built before any form
    // exists; each pointer is applied to the window once it is open. The lists name the series to
    // switch off, since the main box switches them all on.
    struct Case {
        std::vector<Box> monthlyLeftOut;
        // Concerns the monthly file only. It is set in the case that exports ETo per day, and the
        // other cases keep the starting choice.
        bool eToPerDay;
        std::vector<std::string> monthlyLines;
        std::vector<Box> yearlyLeftOut;
        // What follows the first three lines: a note per exported quantity, a blank line, the
        // column header and the two years.
        std::vector<std::string> yearlyLines;
    } cases[] = {
        {{&TAggregateForm::CheckBoxMMETo, &TAggregateForm::CheckBoxMMtemp, &TAggregateForm::CheckBoxMMGDD},
         false,
         {rain},
         {&TAggregateForm::CheckBoxYETo, &TAggregateForm::CheckBoxYtemp, &TAggregateForm::CheckBoxYGDD},
         {rainNote, "", "Year     Rain", "2001     365.0", "2002    1095.0"}},
        {{&TAggregateForm::CheckBoxMMrain, &TAggregateForm::CheckBoxMMtemp},
         false,
         {eToPerMonth, gdd},
         {&TAggregateForm::CheckBoxYrain, &TAggregateForm::CheckBoxYGDD},
         {eToNote, tempNote, "", "Year     ETo        Tmin      Tmax", "2001    1460.0      12.0      20.0",
          "2002    1460.0      12.0      20.0"}},
        {{&TAggregateForm::CheckBoxMMrain, &TAggregateForm::CheckBoxMMETo, &TAggregateForm::CheckBoxMMGDD},
         false,
         {tmin, tmax},
         {&TAggregateForm::CheckBoxYrain, &TAggregateForm::CheckBoxYETo, &TAggregateForm::CheckBoxYtemp},
         {gddNote, "", "Year     GDD", "2001    2190.0", "2002    2190.0"}},
        {{},
         true,
         {rain, eToPerDay, tmin, tmax, gdd},
         {&TAggregateForm::CheckBoxYETo, &TAggregateForm::CheckBoxYtemp},
         {rainNote, gddNote, "", "Year     Rain      GDD", "2001     365.0    2190.0",
          "2002    1095.0    2190.0"}},
    };
    for (const Case& c : cases) {
        // The distance from the start of the array is the number of the case, shown with any
        // failure.
        SCOPED_TRACE("case " + std::to_string(&c - cases));
        // A new folder for each case, so a file left by the case before cannot pass for one
        // written now.
        test::ProgramFolder folder;
        test::ScriptedUser user;
        UseStation(folder);
        Export(user, [&](TAggregateForm& a) {
            // The main box comes first because it checks all its series; a click on a series box
            // then switches it off. Done the other way round, the main box would undo the
            // selection.
            ASSERT_TRUE(a.CheckBoxMM.Click());
            for (Box b : c.monthlyLeftOut)
                ASSERT_TRUE((a.*b).Click());
            // The choice between day and month is made while ETo is among the checked series, as
            // its panel is hidden when ETo is not exported.
            if (c.eToPerDay) ASSERT_TRUE(a.RadioEToDay.Click());
            ASSERT_TRUE(a.CheckBoxY.Click());
            for (Box b : c.yearlyLeftOut)
                ASSERT_TRUE((a.*b).Click());
            ASSERT_TRUE(a.ButtonExport.Click());
        });
        // The time of line 2 is the clock's; the rest is fixed. The text comes back in UTF-8, one to one with
        // the bytes on disk.
        auto expectFile = [&](const std::string& name, const std::string& title,
                              std::vector<std::string> lines) {
            // The whole text is compared, not just its lines, so stray blanks, a missing last line
            // end or extra lines are caught too.
            const std::string text = folder.Read("OUTP/" + name);
            const std::vector<std::string> written = test::SplitCrLf(text);
            // Guards the access to the second line. It leaves this helper only, so the other file
            // is still checked.
            ASSERT_GE(written.size(), 2u) << name;
            ExpectCreatedLine(written[1]);
            // The creation line has just been checked on its own and is put into the expected text
            // as written, so the clock cannot make the comparison fail.
            lines.insert(lines.begin(), {title + tail, written[1], ""});
            EXPECT_EQ(text, test::JoinCrLf(lines)) << name;
        };
        // The column header is the same for any choice of monthly series, so the cases list only
        // the rows below it.
        std::vector<std::string> monthly = c.monthlyLines;
        monthly.insert(monthly.begin(), monthHeader);
        expectFile("StationMeanMonthly.OUT", "Mean monthly data ", monthly);
        expectFile("StationYearlyTotals.OUT", "Yearly totals ", c.yearlyLines);
    }
}

TEST(ClimateExport, OnlyTheSeriesOfTheClimateAreOfferedAndTheChoicesShowTheirFields) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    // Only rain is loaded. Degree-days need temperature, so their boxes are disabled along with
    // those of temperature.
    UseStation(folder, false, false);
    Export(user, [](TAggregateForm& a) {
        EXPECT_FALSE(a.CheckBoxMMETo.Enabled);
        EXPECT_FALSE(a.CheckBoxYGDD.Enabled);
        // The main box passes over the series that are not offered: rain is checked, ETo and
        // temperature are not.
        a.CheckBoxMM.Click();
        EXPECT_TRUE(a.CheckBoxMMrain.Checked());
        EXPECT_FALSE(a.CheckBoxMMETo.Checked());
        EXPECT_FALSE(a.CheckBoxMMtemp.Checked());
        EXPECT_TRUE(a.PanelFileMM.Visible);
        EXPECT_TRUE(a.PanelPath.Visible);
        EXPECT_FALSE(a.PanelFileYT.Visible);
        // The choice of ETo per day or per month has no use without ETo, so it stays hidden
        // although a monthly file is chosen.
        EXPECT_FALSE(a.PanelSelectTime.Visible);
        // Unchecking the last monthly series gives up the monthly file.
        a.CheckBoxMMrain.Click();
        // It works in both directions: with no series left there is no monthly file, and the
        // fields for its name and its folder go with it.
        EXPECT_FALSE(a.CheckBoxMM.Checked());
        EXPECT_FALSE(a.PanelFileMM.Visible);
        EXPECT_FALSE(a.PanelPath.Visible);
    });
    // Called on the closed form: the offer sets the controls directly. With no series at all, even
    // the choice of a folder is disabled.
    OfferClimateExport(false, false, false);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&AggregateForm->CheckBoxMM, &AggregateForm->CheckBoxY,
                                             &AggregateForm->ButtonExport, &AggregateForm->PathButton})
        EXPECT_FALSE(c->Enabled) << c->Name;
}

TEST(ClimateExport, MessagesStopAnExportThatCannotBeDone) {
    for (int language : {0, 1}) {
        // Each language gets its own folder, so the check for an empty output folder below covers
        // that round alone.
        test::ProgramFolder folder;
        test::ScriptedUser user;
        // Set before UseStation so that the forms are created and opened in the language tested.
        Language = language;
        UseStation(folder);
        const bool fr = language == 1;
        Export(user, [&](TAggregateForm& a) {
            EXPECT_EQ(a.CheckBoxMM.Caption(), fr ? "Données moyennes mensuelles " : "Mean monthly data ");
            // Its width follows the language: the caption fits in both.
            EXPECT_GE(a.CheckBoxMM.Width,
                      ui::App().CurrentDriver().TextWidth(a.CheckBoxMM.Font, a.CheckBoxMM.Caption()) +
                          test::layout_room::Indicator);
            // With nothing checked, the export stops with a red text in the window and no message
            // box.
            a.ButtonExport.Click();
            EXPECT_TRUE(a.LabelExportMessage.Visible);
            EXPECT_EQ(a.LabelExportMessage.Caption(), "nothing selected for export");
            EXPECT_EQ(a.LabelExportMessage.Font.Color, ui::clRed);

            // Both files must be chosen for their names to clash. "Same" and "SAME" count as
            // equal, as they name one file where case is ignored, and the focus goes to the yearly
            // name.
            a.CheckBoxMM.Click();
            a.CheckBoxY.Click();
            test::TypeOver(a.EditFileNameMMExport, "Same");
            test::TypeOver(a.EditFileNameYExport, "SAME");
            a.ButtonExport.Click();
            EXPECT_EQ(a.LabelExportMessage.Caption(),
                      fr ? "noms de fichiers identiques pour les données mensuelles et les totaux annuels"
                         : "identical file names for Mean monthly data and Yearly totals");
            EXPECT_EQ(a.ActiveControl(), &a.EditFileNameYExport);

            // The names now differ, so the check for equal names passes and the slash in the
            // monthly one stops the export. The message is announced beforehand because it appears
            // during the click.
            test::TypeOver(a.EditFileNameMMExport, "a/b");
            user.ExpectMessage(testing::HasSubstr(fr ? "ERREUR" : "ERROR"));
            a.ButtonExport.Click();
            EXPECT_EQ(a.LabelExportMessage.Caption(),
                      fr ? "vérifier le nom du fichier pour les données mensuelles"
                         : "check file name for Mean monthly data");
            EXPECT_EQ(a.ActiveControl(), &a.EditFileNameMMExport);
            // A refused name leaves the window open for a correction, so it is the Export helper
            // that closes it here.
            EXPECT_TRUE(a.Showing());
        });
        // The yearly name "SAME" was usable on its own, but one bad name stops both files, and no
        // part of either is left in the folder.
        EXPECT_TRUE(std::filesystem::is_empty(folder.Path("OUTP"))) << "nothing written";
    }
}

// Names are compared only between files that will be written: the yearly field still holds "Same"
// after its box is unchecked, and that must not stop the monthly file.
TEST(ClimateExport, EqualNamesAreFineForOneFileAndAnExistingFileIsReplaced) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    UseStation(folder);
    folder.Write("OUTP/Same.OUT", "an older export\n");
    Export(user, [](TAggregateForm& a) {
        // The yearly file takes the same name, then is left out: the one file written may keep it.
        ASSERT_TRUE(a.CheckBoxY.Click());
        test::TypeOver(a.EditFileNameYExport, "Same");
        ASSERT_TRUE(a.CheckBoxY.Click());
        ASSERT_TRUE(a.CheckBoxMM.Click());
        test::TypeOver(a.EditFileNameMMExport, "Same");
        ASSERT_TRUE(a.ButtonExport.Click());
    });
    // The text has to begin with the new title; had the export been added to the older file, "an
    // older export" would still come first.
    EXPECT_THAT(folder.Read("OUTP/Same.OUT"),
                testing::StartsWith("Mean monthly data (Climate file: Station.CLI"));
}

TEST(ClimateExport, AnotherOutputFolderIsChosenThroughTheFolderDialog) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    UseStation(folder);
    // The folder dialog lists what is on disk, so the subfolder must exist before it opens.
    std::filesystem::create_directories(folder.Path("OUTP/Export"));
    // This dialog opens on top of the export window, from the click on PathButton, so its handler
    // is registered before that window is shown.
    user.OnModal("PathMenu", [](ui::Form& f) {
        auto& p = static_cast<TPathMenu&>(f);
        const auto& items = p.DirectoryListBox1.Items;
        const auto it = std::find(items.begin(), items.end(), "Export");
        ASSERT_NE(it, items.end());
        // OpenItem takes a position in the list, so the place where "Export" was found is turned
        // into an index.
        ASSERT_TRUE(p.DirectoryListBox1.OpenItem(static_cast<int>(it - items.begin())));
        p.OkButton.Click();
    });
    Export(user, [&](TAggregateForm& a) {
        // The folder panel is hidden until a file is chosen, so the yearly file is checked before
        // the folder button is clicked.
        a.CheckBoxY.Click();
        ASSERT_TRUE(a.PathButton.Click());
        // The path is shown with its closing slash, the form in which a file name can be added
        // directly to it.
        EXPECT_EQ(a.LabelPath.Caption(), folder.Path("OUTP/Export/"));
        a.ButtonExport.Click();
    });
    // The choice lasts beyond the window: OutputPath is the program's shared output folder. The
    // two checks below make sure the file went there and not to the folder in use before.
    EXPECT_EQ(OutputPath, folder.Path("OUTP/Export/"));
    EXPECT_TRUE(folder.Exists("OUTP/Export/StationYearlyTotals.OUT"));
    EXPECT_FALSE(folder.Exists("OUTP/StationYearlyTotals.OUT"));
}
