// The weather import window, driven as a person drives it: pick a file, give the columns their
// parameters, set the station and the time range, and create the series; plus what it refuses and the
// limits window's effect on the import.
#include "climate_import/windows/ImportClimData.h"
#include "climate_import/GlobalEToCalc.h"
#include "climate_import/ImportScan.h"
#include "climate_import/windows/ClimateImportForms.h"
#include "climate_import/windows/LimitsForm.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "dialogs/DialogForms.h"
#include "dialogs/SelectSimple.h"
#include "dialogs/SetPath.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"
#include "support/ConfirmAnswer.h"
#include "support/FieldInput.h"
#include "support/LayoutCheck.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using testing::HasSubstr;
using testing::StrEq;

namespace {

// Googletest builds a new fixture for each test, so the program folder and the scripted user start
// fresh, while Language, ImportPath and ClimateFileImport are globals that outlive it. The helpers
// are static and take the window because they run inside the callback that ShowModalThenClose
// calls with the window open. Sheets go by number: 0 the file, 1 the time range, 2 the parameters,
// 3 the station and ETo, 4 the creation of the series.
struct ImportWindow : testing::Test {
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        // The tests dereference ImportClimMenu and LimitsForm straight away, so the forms have to
        // exist before a test body runs. Language 2 makes the expected texts English; 1 is French,
        // and the cases that set 0 expect English too. A test that changes the language therefore
        // cannot disturb the next one.
        CreateClimateImportForms();
        Language = 2;
    }
    // Finds the file by its name in column 0, from row 1 on because row 0 is the heading. A fatal
    // assertion leaves this helper but not the test that called it, so after a failed Pick the
    // test goes on and later failures may be mere consequences. The same holds for Assign. On
    // success sheet 0 stays in front, which is why some tests type the missing-value marker right
    // after it.
    static void Pick(TImportClimMenu& w, const std::string& name) {
        for (int r = 1; r < w.FileImportStringGrid.RowCount(); ++r)
            if (w.FileImportStringGrid.Cells(0, r) == name) {
                w.PageControlImport.SelectTab(0);
                ASSERT_TRUE(w.FileImportStringGrid.SelectCell(0, r));
                return;
            }
        FAIL() << name << " is not listed";
    }
    // Gives column c + 1 the code codes[c], since the parameter grid numbers the columns of the
    // file from 1: {101, 103} makes column 1 the maximum and column 2 the minimum temperature.
    // Selecting a column opens the choice box and picking a row closes it, so the box is checked
    // on both sides of the choice. A later code may still change an earlier column, as when two
    // columns claim the same quantity.
    static void Assign(TImportClimMenu& w, const std::vector<int>& codes) {
        w.PageControlImport.SelectTab(2);
        for (size_t c = 0; c < codes.size(); ++c) {
            ASSERT_TRUE(w.StringGridClimParam.SelectCell(static_cast<int>(c) + 1, 0));
            ASSERT_TRUE(w.GroupBoxCode.Visible);
            int row = 0;
            // ChoiceGridOf returns the grid that offers the code and hands back its row through
            // the second argument. A null grid means that no grid offers the code, which is
            // reported with the code before the pointer is used.
            ui::StringGrid* grid = w.ChoiceGridOf(codes[c], row);
            ASSERT_NE(grid, nullptr) << codes[c];
            ASSERT_TRUE(grid->SelectCell(0, row));
            ASSERT_FALSE(w.GroupBoxCode.Visible) << "the choice closes the box";
        }
    }
    // A date chosen past the other end is put back there: a range later than the one set gets its last
    // date first, as a person would set it.
    static void Range(TImportClimMenu& w, int d1, int m1, int y1, int d2, int m2, int y2) {
        w.PageControlImport.SelectTab(1);
        auto first = [&] {
            // The combo boxes count from 0, so day 1 is item 0 and December is item 11. The year
            // is typed as text and comes last.
            w.FromDayCombo.Pick(d1 - 1);
            w.FromMonthCombo.Pick(m1 - 1);
            test::TypeInto(w.FromYearEdit, rt::FormatInt(y1));
        };
        auto last = [&] {
            w.ToDayCombo.Pick(d2 - 1);
            w.ToMonthCombo.Pick(m2 - 1);
            test::TypeInto(w.ToYearEdit, rt::FormatInt(y2));
        };
        // Compares the new first date with the last date now in force. If the range still ends on
        // 31 December 1990 and 1 January 1991 is wanted, the last date is moved first; otherwise
        // the new start would be put back on 31 December 1990. With a start on or before the
        // present end, the first date can safely go in before the last.
        if (DateToDayNumber(d1, m1, y1) > ClimateFileImport.LastDayNr) {
            last();
            first();
        } else {
            first();
            last();
        }
    }
    // The values of a series file, after its header.
    std::vector<double> Values(const std::string& rel) const {
        std::istringstream in(folder.Read(rel));
        std::string line;
        std::vector<double> v;
        int n = 0;
        while (std::getline(in, line))
            if (++n > 8) {
                std::istringstream first(line);
                std::string value;
                first >> value;
                v.push_back(rt::StrToFloat(value));
            }
        return v;
    }
};

// Year, day, Rs (MJ), Tmin, Tmax, e (kPa), wind (m/s), rain (mm).
const std::vector<int> WageningenCodes = {999, 999, 421, 103, 101, 221, 301, 601};

// The README's import: beside the example's own series, which hold the same days. The import asks to
// replace them (the README says so), and what it writes differs from them in the description line only.
TEST_F(ImportWindow, WageningenBecomesRainTemperatureAndComputedEToSeries) {
    folder.CopyResource("IMPORT/WAGENINGEN.TXT");
    const std::vector<std::string> series = {"DATA/Wageningen.PLU", "DATA/Wageningen.Tnx",
                                             "DATA/Wageningen.ETo"};
    // The example's series are read into memory before the import, because the import writes to
    // the same paths and the comparison at the end needs the old text.
    std::vector<std::string> shipped;
    for (const std::string& s : series) {
        folder.CopyResource(s);
        shipped.push_back(folder.Read(s));
    }
    test::ShowModalThenClose(user, *ImportClimMenu, [&](TImportClimMenu& w) {
        EXPECT_FALSE(w.CreateButton.Enabled);
        Pick(w, "WAGENINGEN.TXT");
        EXPECT_EQ(w.SelectedFileEdit.Text(), "WAGENINGEN.TXT");
        // The eight years 1992 to 1999 hold 8 x 365 days plus the leap days of 1992 and 1996,
        // which makes 2922 lines with one record a day.
        EXPECT_THAT(w.LabelNrLines.Caption(), HasSubstr("2922"));
        EXPECT_THAT(w.LabelNrCol.Caption(), HasSubstr("8"));
        // The preview shows the values of the first record as read, with three decimals whatever
        // they mean, because no column has a parameter yet. The first index is the column of the
        // file, counted from 1, so the radiation of 0.35 stands in column 3.
        EXPECT_EQ(w.StringGridNrCol.Cells(1, 1), "1992.000");
        EXPECT_EQ(w.StringGridNrCol.Cells(3, 1), "0.350");
        Assign(w, WageningenCodes);
        EXPECT_EQ(w.StringGridClimParam.Cells(3, 1), "MJ/m2.day");
        // A Tmin of -18.6 and a wind of 10.8 m/s lie outside the default limits: the limits are widened.
        EXPECT_THAT(w.LabelColumnInfo.Caption(), HasSubstr("4, 7"));
        // The handler has to be registered before the button is clicked, since the click does not
        // return until the limits window is closed. Four steps down take the lowest temperature
        // from -15 to -19, which admits -18.6, and three steps up take the wind from 8 to 11 m/s,
        // which admits 10.8.
        user.OnModal("LimitsForm", [](ui::Form& f) {
            auto& l = static_cast<TLimitsForm&>(f);
            for (int i = 0; i < 4; ++i)
                l.SpinButtonTmin.ClickDown();
            for (int i = 0; i < 3; ++i)
                l.SpinButtonU.ClickUp();
            l.MainButton.Click();
        });
        ASSERT_TRUE(w.UpdateRangeButton.Click());
        EXPECT_EQ(w.LabelColumnInfo.Caption(), "");

        // A range that stops a year early does not match the file: nothing can be created.
        Range(w, 1, 1, 1992, 31, 12, 1998);
        // From 1992 to 1998 there are 7 x 365 + 2 = 2557 days against 2922 lines in the file. The
        // check compares the number of records the range asks for with the number of lines, and
        // while they differ the series cannot be chosen.
        EXPECT_THAT(w.LabelRangeCheck.Caption(), HasSubstr("2557"));
        EXPECT_FALSE(w.CheckBoxRain.Enabled);
        Range(w, 1, 1, 1992, 31, 12, 1999);
        EXPECT_EQ(ClimateFileImport.NrRecords, 2922);
        EXPECT_TRUE(w.CheckBoxRain.Enabled);

        w.PageControlImport.SelectTab(3);
        test::TypeInto(w.AltitudeEdit, "7");
        // The decimal field is hidden while the latitude is entered in degrees and minutes, so the
        // form of entry is switched before anything is typed into it.
        w.RadioDecimal.Click();
        test::TypeInto(w.LatDegDecEdit, "51.97");
        EXPECT_THAT(w.LabelDirect.Caption(), HasSubstr("computed"));
        EXPECT_THAT(w.LabelWind.Caption(), HasSubstr("available"));
        EXPECT_EQ(w.LabelEstimate1.Caption(), "") << "every input has its column";
        // The boxes with coefficients serve the inputs that have to be estimated. Here radiation,
        // humidity and wind each have a complete column, so none of the three boxes may show.
        EXPECT_FALSE(w.GroupBoxU2.Visible || w.GroupBoxKRs.Visible || w.GroupBoxTminCorr.Visible);

        w.PageControlImport.SelectTab(4);
        EXPECT_EQ(w.EditRainFile.Text(), "WAGENINGEN");
        // Every series that can be made is offered checked.
        EXPECT_TRUE(w.CheckBoxRain.Checked() && w.CheckBoxTemp.Checked() && w.CheckBoxETo.Checked());
        ASSERT_TRUE(w.CreateButton.Enabled);
        // The answer is scripted before Create is clicked, because the question comes up during
        // the click. The name offered is WAGENINGEN, yet the question names Wageningen.PLU:
        // existing files are matched without regard to letter case and are named as they stand on
        // disk.
        test::AnswerConfirm(
            user, &TConfirmForm::BitBtnYes,
            {"Filename exists already", "Replace Wageningen.PLU, Wageningen.Tnx, Wageningen.ETo?"});
        w.CreateButton.Click();
        EXPECT_EQ(w.ListBoxCreated.Items.size(), 3u);
        EXPECT_TRUE(w.CreateCLIbutton.Enabled);
    });
    for (size_t i = 0; i < series.size(); ++i) {
        SCOPED_TRACE(series[i]);
        const std::string made = folder.Read(series[i]);
        // Splits each text at its first line break. The first lines must differ, which proves that
        // the file was written again and not merely left as it was; everything from the line break
        // on must be identical, header and values alike.
        const auto firstLineEnd = [](const std::string& text) { return text.find('\n'); };
        EXPECT_NE(made.substr(0, firstLineEnd(made)), shipped[i].substr(0, firstLineEnd(shipped[i])));
        EXPECT_EQ(made.substr(firstLineEnd(made)), shipped[i].substr(firstLineEnd(shipped[i])))
            << "the same values as the example's series";
    }
    const std::vector<double> rain = Values("DATA/Wageningen.PLU");
    const std::vector<double> eto = Values("DATA/Wageningen.ETo");
    ASSERT_EQ(rain.size(), 2922u);
    ASSERT_EQ(eto.size(), 2922u);
    EXPECT_DOUBLE_EQ(rain[0], 0.0);
    // 1 January 1992: the Penman-Monteith routine on the day's own values, at 51.97 degN and 7 m.
    RepClimateDay day = UndefinedClimateDay();
    day[cdRs] = 0.35;
    day[cdTmin] = 3.6;
    day[cdTmax] = 8.1;
    day[cdEact] = 0.80;
    day[cdWind] = 5.8;
    const double expected = DailyETo(1, day, {.Altitude = 7, .Latitude = 51.97});
    // Rounding a value to one decimal can move it by at most 0.05, so that is the tolerance
    // against the unrounded result. The next check rules out that both sides agree only because
    // both are zero.
    EXPECT_NEAR(eto[0], expected, 0.05);
    EXPECT_GT(expected, 0.0);
}

TEST_F(ImportWindow, SevenChoiceGridsOfferEveryParameterOfTheirKind) {
    folder.Write("IMPORT/FOUR.TXT", "12.0 3.0 1.2 1.1\r\n");
    struct Case {
        // A pointer to member lets one table, built before the window opens, serve both rounds of
        // the language loop; it is applied to the window inside the callback.
        ui::StringGrid TImportClimMenu::*grid;
        std::vector<int> codes;
    };
    const std::vector<Case> cases = {
        {&TImportClimMenu::StringGridTemp, {101, 102, 103, 111, 112, 113}},
        {&TImportClimMenu::StringGridHum,
         {201, 202, 203, 210, 211, 221, 222, 223, 224, 225, 231, 232, 233, 234}},
        {&TImportClimMenu::StringGridWind, {301, 302, 303, 304}},
        {&TImportClimMenu::StringGridRad, {401, 402, 421, 422, 423, 424, 425, 431, 432, 433, 434, 435}},
        {&TImportClimMenu::StringGridETo, {501}},
        {&TImportClimMenu::StringGridRain, {601, 602}},
        {&TImportClimMenu::StringGridNA, {999}},
    };
    for (int language : {2, 1}) {
        Language = language;
        test::ShowModalThenClose(user, *ImportClimMenu, [&](TImportClimMenu& w) {
            Pick(w, "FOUR.TXT");
            for (const Case& c : cases) {
                const ui::StringGrid& g = w.*c.grid;
                // Row 0 of each grid is its heading, so a grid has one row more than it has codes,
                // and code r is looked for in row r + 1. The test therefore fixes the order of the
                // codes as well as the set.
                ASSERT_EQ(g.RowCount(), static_cast<int>(c.codes.size()) + 1) << g.Name;
                EXPECT_EQ(g.Cells(2, 0), language == 1 ? "Unité" : "Unit");
                for (size_t r = 0; r < c.codes.size(); ++r)
                    EXPECT_EQ(rt::StrToInt(rt::Trim(g.Cells(0, static_cast<int>(r) + 1))), c.codes[r])
                        << g.Name;
            }
            // Row 2 of the wind grid is code 302, so this reads the unit of the daily wind run and
            // shows that the units in the rows are translated along with the heading.
            EXPECT_EQ(rt::Trim(w.StringGridWind.Cells(2, 2)), language == 1 ? "km/jour" : "km/day");
            // Opening the box of a column hides the column grids it covers and selects the column's
            // parameter.
            Assign(w, {103, 111, 225, 221});
            // Column 1 was first given 103, the minimum in degrees Celsius. Giving column 2 the
            // code 111, the maximum in degrees Fahrenheit, turned column 1 into 113, so both
            // temperatures of a file share a unit. A change to one column can thus rewrite
            // another.
            EXPECT_EQ(ClimateFileImport.ColumnCodes[0], 113) << "Tmin follows Tmax into degrees Fahrenheit";
            EXPECT_EQ(w.StringGridClimParam.Cells(1, 1), "°F");
            // Column 3 was given 225 and column 4 then 221, both of them actual vapour pressure.
            // The later choice wins and the earlier column goes back to having no parameter, which
            // the grid shows as a question mark.
            EXPECT_EQ(ClimateFileImport.ColumnCodes[2], NoColumnCode) << "one vapour pressure only";
            EXPECT_EQ(w.StringGridClimParam.Cells(3, 0), "?");
            ASSERT_TRUE(w.StringGridClimParam.SelectCell(1, 0));
            EXPECT_FALSE(w.StringGridClimParam.Visible);
            // Code 113 is the sixth of the temperature codes 101, 102, 103, 111, 112 and 113,
            // hence row 6. The humidity grid rests on row 0, its heading, which stands for nothing
            // chosen.
            EXPECT_EQ(w.StringGridTemp.Row(), 6);
            EXPECT_EQ(w.StringGridHum.Row(), 0) << "no parameter of the other grids is shown chosen";
            EXPECT_THAT(w.GroupBoxCode.Caption(), HasSubstr("1"));
            test::ExpectUsableLayout(w, language == 1 ? "French choice box" : "English choice box");
            w.BitBtnClList.Click();
            EXPECT_FALSE(w.GroupBoxCode.Visible);
            EXPECT_TRUE(w.StringGridClimParam.Visible);
            EXPECT_EQ(ClimateFileImport.ColumnCodes[0], 113) << "closing the box changes nothing";
            // The data range of a column, in its parameter's decimals.
            EXPECT_EQ(w.StringGridMinMax.Cells(4, 0), "1.1000");
        });
    }
}

TEST_F(ImportWindow, WeatherFilesAreTakenFromAnyFolder) {
    folder.Write("IMPORT/TOP.TXT", "12.0 3.0\r\n");
    folder.Write("IMPORT/1992/INNER.TXT", "12.0 3.0\r\n");
    folder.Write("DATA/OUTSIDE.TXT", "12.0 3.0\r\n14.0 4.0\r\n");
    // ImportPath is set before the window is shown, because the window looks at it on opening. As
    // the folder does not exist, both the path and the list have to fall back to the IMPORT
    // folder.
    ImportPath = folder.Path("gone/"); // a folder an earlier session used, since removed
    test::ShowModalThenClose(user, *ImportClimMenu, [&](TImportClimMenu& w) {
        ui::DirectoryListBox& dirs = w.DirectoryListBoxINPUT;
        EXPECT_EQ(ImportPath, folder.Path("IMPORT/")) << "the program's import folder in its place";
        EXPECT_EQ(w.LabelFolderName.Caption(), "IMPORT/");
        // The parent entry comes first and the subfolders follow, so item 0 goes up and item 1
        // opens 1992. The steps below rely on that order.
        EXPECT_EQ(dirs.Items, (std::vector<std::string>{"..", "1992"}));
        EXPECT_EQ(w.FileImportStringGrid.Cells(0, 1), "TOP.TXT");
        Pick(w, "TOP.TXT");
        ASSERT_TRUE(dirs.OpenItem(1));
        EXPECT_EQ(ImportPath, folder.Path("IMPORT/1992/"));
        EXPECT_EQ(w.LabelFolderName.Caption(), "IMPORT/1992/");
        EXPECT_EQ(w.FileImportStringGrid.Cells(0, 1), "INNER.TXT");
        EXPECT_EQ(w.SelectedFileEdit.Text(), "(none)") << "the file of the other folder is let go";
        // The value -9 stands for a file without usable columns. Leaving the folder has to reset
        // it; otherwise the columns of TOP.TXT would still be there with no file selected.
        EXPECT_EQ(ClimateFileImport.NrColumns, -9);

        // Up and out of the import folder, into another folder of the computer.
        ASSERT_TRUE(dirs.OpenItem(0));
        ASSERT_TRUE(dirs.OpenItem(0));
        const std::string shown = w.LabelFolderName.Caption();
        // The length is counted in characters and not in bytes, because a folder name may hold
        // letters that take several bytes in UTF-8. A name too long for the label loses its
        // beginning to three dots, so the dots are cut off before the rest is compared with the
        // end of the program path.
        EXPECT_LE(rt::CharacterCount(shown), 36u) << shown;
        EXPECT_TRUE(ProgramPath.ends_with(shown.substr(shown.starts_with("...") ? 3 : 0)))
            << "the program's folder, by the end of its name: " << shown;
        // The program folder may hold other folders besides DATA, so the entry is looked up by
        // name instead of by a fixed position.
        const auto data = std::find(dirs.Items.begin(), dirs.Items.end(), "DATA");
        ASSERT_NE(data, dirs.Items.end());
        ASSERT_TRUE(dirs.OpenItem(static_cast<int>(data - dirs.Items.begin())));
        EXPECT_EQ(ImportPath, folder.Path("DATA/"));
        EXPECT_EQ(w.LabelFolderName.Caption(), "DATA/");
        Pick(w, "OUTSIDE.TXT");
        EXPECT_EQ(ImportFileFull, folder.Path("DATA/OUTSIDE.TXT"));
        EXPECT_EQ(NrLines, 2);
        EXPECT_EQ(ClimateFileImport.NrColumns, 2);
    });
    // The source of an import may lie in the DATA folder itself, next to the series. The
    // comparison byte by byte shows that choosing a file there does not change it.
    EXPECT_EQ(folder.Read("DATA/OUTSIDE.TXT"), "12.0 3.0\r\n14.0 4.0\r\n") << "only read";
    // The next import opens where this one left off.
    test::ShowModalThenClose(user, *ImportClimMenu,
                             [&](TImportClimMenu& w) { EXPECT_EQ(w.LabelFolderName.Caption(), "DATA/"); });
}

TEST_F(ImportWindow, BothStationEditsNameTheOneStationAndItsSeriesDescriptions) {
    folder.Write("IMPORT/ONE.TXT", "12.0 3.0\r\n");
    test::ShowModalThenClose(user, *ImportClimMenu, [&](TImportClimMenu& w) {
        Pick(w, "ONE.TXT");
        // Picking a file offers its name without the extension as the station name, until the
        // person types another one.
        EXPECT_EQ(w.StationEdit2.Text(), "ONE");
        Assign(w, {101, 103});
        // The file has one line, so the range has to begin and end on the same day for the number
        // of records to match.
        Range(w, 1, 6, 2005, 1, 6, 2005);
        w.PageControlImport.SelectTab(4);
        EXPECT_FALSE(w.EditRainDescription.Visible) << "no rain column, no rain series to describe";
        test::TypeInto(w.StationEdit2, "Ukkel");
        // Both fields edit the one setting ClimateFileImport.Station. A change in either has to
        // show in the other and in the offered description, and the test goes through this in both
        // directions.
        EXPECT_EQ(w.StationEdit.Text(), "Ukkel");
        EXPECT_EQ(ClimateFileImport.Station, "Ukkel");
        EXPECT_THAT(w.EditTempDescription.Text(),
                    testing::StartsWith("Ukkel : daily temperature data (1 June 2005"));
        w.PageControlImport.SelectTab(3);
        test::TypeInto(w.StationEdit, "Uccle");
        EXPECT_EQ(w.StationEdit2.Text(), "Uccle");
        w.PageControlImport.SelectTab(4);
        EXPECT_THAT(w.EditTempDescription.Text(), testing::StartsWith("Uccle :"));
        // A description the person wrote goes into the file; it stays while nothing it speaks of changes.
        test::TypeOver(w.EditTempDescription, "Uccle, the garden screen");
        // Sets the text and runs the leave handler directly, so the altitude is taken over while
        // another sheet is in front. The altitude does not appear in the description, so the text
        // the person wrote has to survive; a new station name would have replaced it.
        w.AltitudeEdit.SetText("100");
        w.AltitudeEdit.OnExit(w.AltitudeEdit);
        EXPECT_EQ(w.EditTempDescription.Text(), "Uccle, the garden screen");
        w.CreateButton.Click();
    });
    // The typed description has 24 characters, and the first line of the series begins with it.
    EXPECT_EQ(folder.Read("DATA/ONE.Tnx").substr(0, 24), "Uccle, the garden screen");
}

// The station's yearly file as a person readies it for the import: the comment lines and the line of
// coordinates taken off, the station number dropped and the radiation turned from kJ into MJ per m2 (the
// missing-value flag -99 kept as it is).
std::string Readied(const std::string& yearly) {
    std::istringstream in(yearly);
    std::string line, out;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '*') continue;
        std::istringstream fields(line);
        std::vector<std::string> v;
        for (std::string x; fields >> x;)
            v.push_back(x);
        // This also takes out lines that do not have nine fields, such as the line of coordinates.
        // What remains is a station number followed by eight values.
        if (v.size() != 9 || v[0] != "1") continue; // the days of station 1 only
        const double kJ = rt::StrToFloat(v[3]);
        // A radiation of 2550 kJ becomes the text 2.550. A flag must not be divided: -99 would
        // turn into -0.099, no longer match the marker, and be read as a measured value.
        v[3] = kJ < -98.0 ? v[3] : rt::Trim(rt::FormatReal(kJ / 1000.0, 8, 3));
        // Starts at field 1 to leave out the station number, which leaves eight columns in the
        // order of WageningenCodes. A blank follows each value but the last, which gets the line
        // end.
        for (size_t i = 1; i < v.size(); ++i)
            out += v[i] + (i + 1 < v.size() ? " " : "\r\n");
    }
    return out;
}

TEST_F(ImportWindow, TheStationsYearlyFilesWithFlaggedDaysAndAYearThatStopsEarly) {
    for (const char* year : {"IMPORT/NL1.990", "IMPORT/NL1.991"})
        folder.CopyResource(year);
    folder.Write("IMPORT/WAG1990.TXT", Readied(folder.Read("IMPORT/NL1.990")));
    folder.Write("IMPORT/WAG1991.TXT", Readied(folder.Read("IMPORT/NL1.991")));
    // Five steps down and four steps up bring the limits to -20 degrees and 12 m/s. The button
    // shows only while a column lies outside its limits, and after the first file has widened them
    // the second may need nothing; hence the click depends on the button being visible.
    const auto widenLimits = [this](TImportClimMenu& w) {
        user.OnModal("LimitsForm", [](ui::Form& f) {
            auto& l = static_cast<TLimitsForm&>(f);
            for (int i = 0; i < 5; ++i)
                l.SpinButtonTmin.ClickDown();
            for (int i = 0; i < 4; ++i)
                l.SpinButtonU.ClickUp();
            l.MainButton.Click();
        });
        w.PageControlImport.SelectTab(2);
        if (w.UpdateRangeButton.Visible) {
            ASSERT_TRUE(w.UpdateRangeButton.Click());
        }
        EXPECT_EQ(w.LabelColumnInfo.Caption(), "");
    };
    const auto station = [](TImportClimMenu& w) {
        w.PageControlImport.SelectTab(3);
        test::TypeInto(w.AltitudeEdit, "7");
        w.RadioDecimal.Click();
        test::TypeInto(w.LatDegDecEdit, "51.97");
    };
    // Declared outside the callback because the expected value is worked out while the window is
    // open but compared after it has closed.
    double day17 = 0.0;
    test::ShowModalThenClose(user, *ImportClimMenu, [&](TImportClimMenu& w) {
        // 1990: wind and vapour pressure are flagged -99 on some days; ETo takes the estimates there.
        Pick(w, "WAG1990.TXT");
        // The marker is typed before the counts are checked. With it in force, the five days with
        // a wind of -99 count as missing; without it they would be read as speeds below 0 and put
        // the column outside its limits.
        test::TypeInto(w.EditUndef, "-99");
        Assign(w, WageningenCodes);
        EXPECT_EQ(w.StringGridMissing.Cells(7, 0), "5");
        widenLimits(w);
        Range(w, 1, 1, 1990, 31, 12, 1990);
        station(w);
        EXPECT_THAT(w.LabelWind.Caption(), HasSubstr("missing data"));
        // The coefficients offered are those for the flagged days' humidity and wind, not radiation.
        EXPECT_EQ(w.LabelEstimate1.Caption(), "- air humidity");
        EXPECT_EQ(w.LabelEstimate2.Caption(), "- wind speed");
        EXPECT_TRUE(w.GroupBoxTminCorr.Visible && w.GroupBoxU2.Visible);
        // The radiation column has no flagged days, so nothing needs the coefficient that
        // estimates radiation. The captions of the other two boxes speak of missing values because
        // the columns exist but have gaps; a file without such a column gets the heading of an
        // estimation instead.
        EXPECT_FALSE(w.GroupBoxKRs.Visible);
        EXPECT_EQ(w.GroupBoxTminCorr.Caption(), " For missing values of vapour pressure ");
        EXPECT_EQ(w.GroupBoxU2.Caption(), " For missing values of wind speed ");
        w.PageControlImport.SelectTab(4);
        EXPECT_TRUE(w.CheckBoxRain.Checked() && w.CheckBoxTemp.Checked() && w.CheckBoxETo.Checked())
            << w.InfoRainFile.Caption() << w.InfoTempFile.Caption() << w.InfoEToFile.Caption();
        w.CreateButton.Click();
        // The slot for the wind is left undefined on purpose. DailyETo then has to put in its
        // default wind speed, which is what the import has to do for a flagged day, so equal
        // results show that both take the same way.
        RepClimateDay day = UndefinedClimateDay(); // 17 January 1990: no wind
        day[cdRs] = 2.55;
        day[cdTmin] = 1.0;
        day[cdTmax] = 10.5;
        day[cdEact] = 0.77;
        day17 = DailyETo(17, day, {.Altitude = 7, .Latitude = 51.97});

        // 1991 ends on 31 August: a whole year is refused, the days of the file are imported.
        Pick(w, "WAG1991.TXT");
        Assign(w, WageningenCodes);
        widenLimits(w);
        Range(w, 1, 1, 1991, 31, 12, 1991);
        // From 1 January to 31 August 1991 there are 243 days, and the label gives this number
        // against the 365 days of the range. Once the range ends on 31 August the label is empty
        // and the series can be made.
        EXPECT_THAT(w.LabelRangeCheck.Caption(), HasSubstr("243"));
        EXPECT_FALSE(w.CheckBoxTemp.Enabled);
        Range(w, 1, 1, 1991, 31, 8, 1991);
        EXPECT_EQ(w.LabelRangeCheck.Caption(), "");
        station(w);
        w.PageControlImport.SelectTab(4);
        EXPECT_TRUE(w.CheckBoxETo.Checked());
        w.CreateButton.Click();
    });
    const std::vector<double> eto1990 = Values("DATA/WAG1990.ETo");
    ASSERT_EQ(eto1990.size(), 365u);
    // The series starts on 1 January at index 0, so 17 January is index 16. The rain of the same
    // day is read by the same index below.
    EXPECT_NEAR(eto1990[16], day17, 0.05);
    EXPECT_GT(day17, 0.0);
    EXPECT_EQ(Values("DATA/WAG1990.PLU")[16], 0.9);
    EXPECT_EQ(Values("DATA/WAG1991.Tnx").size(), 243u);
    EXPECT_EQ(Values("DATA/WAG1991.ETo").size(), 243u);
}

TEST_F(ImportWindow, EveryKindOfParameterInItsUnitsReachesTheSeries) {
    // One day, 1 July 2005 at 45 degN and 100 m; the day record as converted by hand.
    struct Case {
        const char* file;
        const char* line;
        std::vector<int> codes;
        // Holds the expected day in the units of the record: degrees Celsius, percent, m/s, kPa
        // and MJ/m2. For example, 86 degrees Fahrenheit is 30, 172.8 km/day is 2 m/s, 2500 J/cm2
        // is 25 MJ/m2 and 200 W/m2 is 17.28 MJ/m2 a day. Conversions with longer decimals are left
        // as products in the table.
        std::vector<std::pair<int, double>> day; // slot of the day record, value in its unit
        double rain;
    };
    const std::vector<Case> cases = {
        {"FAHRENHEIT.TXT",
         "86.0 59.0 90 40 172.8 11.5 0.5",
         {111, 113, 201, 203, 302, 401, 602},
         {{cdTmax, 30.0},
          {cdTmin, 15.0},
          {cdRHmax, 90.0},
          {cdRHmin, 40.0},
          {cdWind, 2.0},
          {cdSunHours, 11.5}},
         12.7},
        {"DEWPOINT.TXT",
         "30.0 15.0 12.0 6.5617 2500 10.0",
         {101, 103, 210, 304, 423, 601},
         {{cdTmax, 30.0}, {cdTmin, 15.0}, {cdTdew, 12.0}, {cdWind, 6.5617 * 0.3048}, {cdRs, 25.0}},
         10.0},
        {"NETRAD.TXT",
         "30.0 15.0 10.5 3.888 200 0.0",
         {101, 103, 225, 303, 432, 601},
         {{cdTmax, 30.0},
          {cdTmin, 15.0},
          {cdEact, 10.5 * 0.133322},
          {cdWind, 3.888 * 0.5144},
          {cdRn, 200 * 0.0864}},
         0.0},
    };
    // The files are written before the window opens, because the list is read on opening and would
    // not show a file added later without being read again.
    for (const Case& c : cases)
        folder.Write(std::string("IMPORT/") + c.file, std::string(c.line) + "\r\n");
    // The three files go through one session of the window, so each import also has to replace the
    // columns of the one before. The files differ in the kinds of humidity and radiation they
    // give, and anything left over would change the ETo of the next.
    test::ShowModalThenClose(user, *ImportClimMenu, [&](TImportClimMenu& w) {
        for (const Case& c : cases) {
            Pick(w, c.file);
            Assign(w, c.codes);
            Range(w, 1, 7, 2005, 1, 7, 2005);
            w.PageControlImport.SelectTab(3);
            test::TypeInto(w.AltitudeEdit, "100");
            w.RadioDecimal.Click();
            test::TypeInto(w.LatDegDecEdit, "45");
            w.PageControlImport.SelectTab(4);
            EXPECT_TRUE(w.CheckBoxRain.Checked() && w.CheckBoxTemp.Checked() && w.CheckBoxETo.Checked())
                << c.file << w.InfoRainFile.Caption() << w.InfoTempFile.Caption() << w.InfoEToFile.Caption();
            w.CreateButton.Click();
        }
    });
    for (const Case& c : cases) {
        // Takes the four characters of the extension off the name, so FAHRENHEIT.TXT leads to
        // DATA/FAHRENHEIT, to which the extension of each series is added.
        const std::string name =
            std::string("DATA/") + std::string(c.file).substr(0, std::strlen(c.file) - 4);
        RepClimateDay day = UndefinedClimateDay();
        for (const auto& slot : c.day)
            day[static_cast<size_t>(slot.first)] = slot.second;
        // In 2005, not a leap year, 1 July is day 181 + 1 = 182. Slots that a case does not list
        // stay undefined, so DailyETo has to derive them just as the import does.
        const double eto = DailyETo(182, day, {.Altitude = 100, .Latitude = 45.0});
        // The tolerance is a little above 0.05, so a value that lies just halfway between two
        // decimals does not fail on the last bits of its floating-point form.
        EXPECT_NEAR(Values(name + ".ETo").at(0), eto, 0.051) << c.file;
        EXPECT_GT(eto, 3.0) << c.file;
        EXPECT_DOUBLE_EQ(Values(name + ".PLU").at(0), c.rain) << c.file;
        // The minimum comes first and the maximum second, each ten characters wide. The three
        // files describe the same two temperatures, one of them in degrees Fahrenheit, so the same
        // text is expected in all three series.
        EXPECT_NE(folder.Read(name + ".Tnx").find("      15.0      30.0"), std::string::npos) << c.file;
    }
}

// A series whose name is that of an existing file (in any letter case) replaces it only when the user says
// so; No and Cancel keep the old file and write nothing. Once replaced, the list names the file written.
TEST_F(ImportWindow, AnExistingSeriesIsReplacedOnlyWhenTheUserSaysSo) {
    CreateDialogs();
    folder.Write("IMPORT/ONE.TXT", "12.0 3.0 4.5\r\n");
    struct Case {
        ui::Button TConfirmForm::*answer;
        bool replaced;
    };
    for (const Case& c : {Case{&TConfirmForm::BitBtnNo, false}, Case{&TConfirmForm::BitBtnCancel, false},
                          Case{&TConfirmForm::BitBtnYes, true}}) {
        for (int lang : {2, 1}) {
            Language = lang;
            // Both old files are written again in every round, so each answer starts from the same
            // state. The temperature file has a name in small letters while the import would call
            // it ONE.Tnx, which tests that the match ignores letter case.
            folder.Write("DATA/one.tnx", "old temperature\r\n");
            folder.Write("DATA/ONE.PLU", "old rain\r\n");
            test::AnswerConfirm(user, c.answer);
            test::ShowModalThenClose(user, *ImportClimMenu, [&](TImportClimMenu& w) {
                Pick(w, "ONE.TXT");
                Assign(w, {101, 103, 601});
                Range(w, 1, 6, 2005, 1, 6, 2005);
                w.PageControlImport.SelectTab(4);
                w.CreateButton.Click();
                // The question has been answered and closed by the time Click returns, but the
                // form still holds its captions, so they can be read here.
                const auto& confirm = *ConfirmForm;
                EXPECT_THAT(
                    confirm.LabelQuestion.Caption(),
                    HasSubstr(lang == 1 ? "Le nom de fichier existe déjà" : "Filename exists already"));
                // One question covers both series, rain first, and each file is named as it stands
                // on disk.
                EXPECT_EQ(confirm.LabelFileType.Caption(),
                          lang == 1 ? "Remplacer ONE.PLU, one.tnx ?" : "Replace ONE.PLU, one.tnx?");
                EXPECT_EQ(w.ListBoxCreated.Items,
                          (c.replaced
                               ? std::vector<std::string>{lang == 1 ? "Pluie  ONE.PLU" : "Rain  ONE.PLU",
                                                          "Temp  one.tnx"}
                               : std::vector<std::string>{}));
                // The button is enabled just when a series has been made, so after No or Cancel it
                // stays disabled like the empty list of created files.
                EXPECT_EQ(w.MainMenuButton.Enabled, c.replaced);
            });
            // Each side is a truth value: the old text must still be there exactly when the answer
            // was not Yes. One line thus covers the replaced and the kept case.
            EXPECT_EQ(folder.Read("DATA/one.tnx") == "old temperature\r\n", !c.replaced);
            EXPECT_EQ(folder.Read("DATA/ONE.PLU") == "old rain\r\n", !c.replaced);
            if (c.replaced) {
                EXPECT_EQ(Values("DATA/one.tnx").size(), 1u);
                EXPECT_EQ(Values("DATA/ONE.PLU"), std::vector<double>{4.5});
            }
            // The temperature series has to go into the existing one.tnx. On a file system that
            // tells letter cases apart, a second file ONE.Tnx beside it would make this list
            // longer.
            EXPECT_EQ(rt::ListFiles(DataPath, "*.Tnx"), std::vector<std::string>{"one.tnx"});
        }
    }
    // A new name asks nothing.
    Language = 2;
    // No answer is scripted here. ONE.PLU and one.tnx still exist from the rounds above, so only
    // the new names keep the question from coming up.
    test::ShowModalThenClose(user, *ImportClimMenu, [&](TImportClimMenu& w) {
        Pick(w, "ONE.TXT");
        Assign(w, {101, 103, 601});
        Range(w, 1, 6, 2005, 1, 6, 2005);
        w.PageControlImport.SelectTab(4);
        test::TypeInto(w.EditRainFile, "TWO");
        test::TypeInto(w.EditTempFile, "TWO");
        w.CreateButton.Click();
        EXPECT_EQ(w.ListBoxCreated.Items.size(), 2u);
    });
}

// The list's current row is highlighted only while it holds the file being imported, never beside "(none)".
TEST_F(ImportWindow, OnlyTheRowOfTheSelectedFileIsHighlighted) {
    folder.Write("IMPORT/ONE.TXT", "12.0 3.0\r\n");
    folder.Write("IMPORT/TWO.TXT", "12.0 3.0\r\n");
    std::filesystem::create_directories(folder.Path("IMPORT/Older"));
    test::ShowModalThenClose(user, *ImportClimMenu, [&](TImportClimMenu& w) {
        EXPECT_EQ(w.SelectedFileEdit.Text(), "(none)");
        EXPECT_FALSE(w.FileImportStringGrid.HighlightSelection) << "no file is selected";
        Pick(w, "TWO.TXT");
        EXPECT_TRUE(w.FileImportStringGrid.HighlightSelection);
        EXPECT_EQ(w.FileImportStringGrid.Cells(0, w.FileImportStringGrid.Row()), "TWO.TXT");
        // Another folder: its list has no selected file, whatever row stays current.
        const auto& items = w.DirectoryListBoxINPUT.Items;
        const auto it = std::find(items.begin(), items.end(), "Older");
        ASSERT_NE(it, items.end());
        ASSERT_TRUE(w.DirectoryListBoxINPUT.OpenItem(static_cast<int>(it - items.begin())));
        EXPECT_EQ(w.SelectedFileEdit.Text(), "(none)");
        EXPECT_FALSE(w.FileImportStringGrid.HighlightSelection);
    });
}

// In French the list of created files names the rain series in French; ETo and Temp read alike.
TEST_F(ImportWindow, TheListOfCreatedFilesNamesTheSeriesInTheChosenLanguage) {
    folder.Write("IMPORT/ONE.TXT", "12.0 3.0 5.0\r\n");
    Language = 1;
    test::ShowModalThenClose(user, *ImportClimMenu, [&](TImportClimMenu& w) {
        Pick(w, "ONE.TXT");
        Assign(w, {101, 103, 601});
        Range(w, 1, 6, 2005, 1, 6, 2005);
        w.PageControlImport.SelectTab(4);
        w.CreateButton.Click();
        ASSERT_EQ(w.ListBoxCreated.Items.size(), 2u);
        // Searching backwards from position 0 can find the text only at the very start, so this
        // tests how the entry begins. The list puts rain before temperature.
        EXPECT_EQ(w.ListBoxCreated.Items[0].rfind("Pluie  ", 0), 0u) << w.ListBoxCreated.Items[0];
        EXPECT_EQ(w.ListBoxCreated.Items[1].rfind("Temp  ", 0), 0u) << w.ListBoxCreated.Items[1];
    });
    Language = 0;
    EXPECT_EQ(Values("DATA/ONE.PLU"), std::vector<double>{5.0});
}

TEST_F(ImportWindow, AnotherDataFolderTakesTheSeriesAndEmptiesTheListOfCreatedFiles) {
    CreateDialogs();
    folder.Write("IMPORT/ONE.TXT", "12.0 3.0\r\n");
    std::filesystem::create_directories(folder.Path("DATA/Import"));
    test::ShowModalThenClose(user, *ImportClimMenu, [&](TImportClimMenu& w) {
        Pick(w, "ONE.TXT");
        Assign(w, {101, 103});
        Range(w, 1, 6, 2005, 1, 6, 2005);
        w.PageControlImport.SelectTab(4);
        EXPECT_TRUE(w.CheckBoxTemp.Checked());
        w.CreateButton.Click();
        ASSERT_EQ(w.ListBoxCreated.Items.size(), 1u);
        // Stands in for the person in the folder window: it opens the subfolder Import by its name
        // and confirms. It is registered before PathButton is clicked, because that click waits
        // for the folder window to close.
        user.OnModal("PathMenu", [](ui::Form& f) {
            auto& p = static_cast<TPathMenu&>(f);
            const auto& items = p.DirectoryListBox1.Items;
            const auto it = std::find(items.begin(), items.end(), "Import");
            ASSERT_NE(it, items.end());
            ASSERT_TRUE(p.DirectoryListBox1.OpenItem(static_cast<int>(it - items.begin())));
            p.OkButton.Click();
        });
        ASSERT_TRUE(w.PathButton.Click());
        EXPECT_THAT(w.LabelPath.Caption(), HasSubstr(folder.Path("DATA/Import/")));
        // The entries named files in the folder used until now, so they must not stay once another
        // folder takes the series.
        EXPECT_TRUE(w.ListBoxCreated.Items.empty());
        // The file selection is filled before the second Create, so it can show the new series
        // later only if it is read again. No answer to a replacement is scripted either:
        // DATA/ONE.Tnx exists, but the chosen folder has no file of that name yet.
        SelectSimpleMenu->FileListBox1.SetDirectory(DataPath);
        SelectSimpleMenu->FileListBox1.SetMask("*.Tnx");
        w.CreateButton.Click();
    });
    EXPECT_EQ(Values("DATA/Import/ONE.Tnx").size(), 1u);
    // The file selection lists the new series once the import window is closed.
    EXPECT_EQ(SelectSimpleMenu->FileListBox1.Items, std::vector<std::string>{"ONE.Tnx"});
}

TEST_F(ImportWindow, AStationFileWithCommentLinesIsRefusedNamingTheLine) {
    // The station's own yearly file opens with comment lines and a line of coordinates: the import reads
    // numbers only, so it says which line to put right (its days are in the joined WAGENINGEN.TXT).
    folder.CopyResource("IMPORT/NL1.990");
    std::filesystem::rename(folder.Path("IMPORT/NL1.990"), folder.Path("IMPORT/NL1990.TXT"));
    folder.Write("IMPORT/UNEVEN.TXT", "1 2 3\r\n1 2\r\n");
    test::ShowModalThenClose(user, *ImportClimMenu, [&](TImportClimMenu& w) {
        Pick(w, "NL1990.TXT");
        EXPECT_EQ(w.LabelLineInfo.Caption(), "CAN NOT import data from requested file");
        EXPECT_EQ(w.LabelCheckLine.Caption(),
                  "cannot read data : (some) lines might contain text, or are empty");
        EXPECT_EQ(w.LabelLineNr.Caption(), "check line : 1");
        EXPECT_EQ(ClimateFileImport.NrColumns, -9);
        w.PageControlImport.SelectTab(2);
        // Passes if the grid refuses the cell or if the choice box stays closed. What matters is
        // that no parameter can be given to a file that could not be read.
        EXPECT_FALSE(w.StringGridClimParam.SelectCell(1, 0) && w.GroupBoxCode.Visible);
        Pick(w, "UNEVEN.TXT");
        EXPECT_EQ(w.LabelLineNr.Caption(), "check line : 2");
        EXPECT_THAT(w.LabelCheckLine.Caption(), HasSubstr("same number of columns"));
    });
}

// A station file saved as CSV (the README's renamed ".csv"), and one with an empty line among its days: the
// window names the file and the line and says what is wrong, in the user's language.
TEST_F(ImportWindow, ARefusedLineIsToldWithTheFileTheLineAndTheFaultInBothLanguages) {
    // One file for each fault: commas, semicolons, a blank line between records, and a line with
    // too few values. SEMI.TXT also holds decimal commas, yet the reason has to name the
    // semicolons that separate its values. In SHORT.TXT the first line is the faulty one, so it
    // cannot serve as the measure: the two lines with three values do.
    folder.Write("IMPORT/COMMAS.TXT", "1992,1,0.35,3.6,8.1\r\n1992,2,0.76,5.5,7.3\r\n");
    folder.Write("IMPORT/SEMI.TXT", "1992;1;0,35;3,6;8,1\r\n");
    folder.Write("IMPORT/GAP.TXT", "1992 1 0.35\r\n1992 2 0.76\r\n\r\n1992 3 0.51\r\n");
    folder.Write("IMPORT/SHORT.TXT", "1992 1\r\n1992 2 0.76\r\n1992 3 0.51\r\n");
    struct Case {
        const char* file;
        const char* english;
        const char* french;
    } cases[] = {
        {"COMMAS.TXT",
         "\"COMMAS.TXT\", line 1: \"1992,1,0.35,3.6,8.1\" holds values separated by commas, as a table "
         "saved as CSV: separate the values with blanks, and write a decimal point",
         "\"COMMAS.TXT\", ligne 1: \"1992,1,0.35,3.6,8.1\" contient des valeurs séparées par des "
         "virgules, comme un tableau enregistré en CSV: séparez les valeurs par des espaces, et écrivez un "
         "point décimal"},
        {"SEMI.TXT",
         "\"SEMI.TXT\", line 1: \"1992;1;0,35;3,6;8,1\" holds values separated by semicolons, as a table "
         "saved as CSV: separate the values with blanks, and write a decimal point",
         "\"SEMI.TXT\", ligne 1: \"1992;1;0,35;3,6;8,1\" contient des valeurs séparées par des "
         "points-virgules, comme un tableau enregistré en CSV: séparez les valeurs par des espaces, et "
         "écrivez un point décimal"},
        {"GAP.TXT",
         "\"GAP.TXT\", line 3: the line is blank, but records follow it: remove the line, or write on it "
         "the record of its day or period",
         "\"GAP.TXT\", ligne 3: la ligne est vide, mais des enregistrements la suivent: supprimez la "
         "ligne, ou écrivez-y l'enregistrement de son jour ou de sa période"},
        {"SHORT.TXT",
         "\"SHORT.TXT\", line 1: the line holds 2 values where the other lines hold 3: write the missing "
         "value, or -999 where it is missing",
         "\"SHORT.TXT\", ligne 1: la ligne contient 2 valeurs là où les autres lignes en contiennent 3: "
         "écrivez la valeur manquante, ou -999 là où elle manque"},
    };
    for (const int language : {2, 1}) {
        Language = language;
        test::ShowModalThenClose(user, *ImportClimMenu, [&](TImportClimMenu& w) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.file);
                Pick(w, c.file);
                EXPECT_EQ(w.LabelLineReason.Caption(), language == 1 ? c.french : c.english);
                EXPECT_EQ(ClimateFileImport.NrColumns, -9) << "nothing can be imported";
                // The reasons are long sentences, longer still in French, so the layout is checked
                // while each one is shown.
                test::ExpectUsableLayout(w, std::string(c.file) + (language == 1 ? " in French" : ""));
            }
            // A file that reads says nothing of the one before.
            folder.Write("IMPORT/GOOD.TXT", "1992 1 0.35\r\n1992 2 0.76\r\n");
            // The file was written while the window was open. Running the handler of the folder
            // list reads the folder again, without which Pick would not find the new name.
            w.DirectoryListBoxINPUTChange(w);
            Pick(w, "GOOD.TXT");
            EXPECT_EQ(w.LabelLineReason.Caption(), "");
            EXPECT_EQ(ClimateFileImport.NrColumns, 3);
        });
    }
}

TEST_F(ImportWindow, AColumnWithMissingValuesMakesNoSeriesButTheOthersStillCan) {
    // The second record has -999 for rain, the marker in force when the window opens, while its
    // temperatures are complete. The gap therefore has to stop the rain series and leave the
    // temperature series possible.
    folder.Write("IMPORT/GAPS.TXT", "12.0 3.0 0.0\r\n14.0 5.0 -999\r\n13.0 4.0 2.5\r\n");
    test::ShowModalThenClose(user, *ImportClimMenu, [&](TImportClimMenu& w) {
        Pick(w, "GAPS.TXT");
        Assign(w, {101, 103, 601});
        EXPECT_EQ(w.StringGridMissing.Cells(3, 0), "1");
        Range(w, 1, 6, 2005, 3, 6, 2005);
        EXPECT_FALSE(w.CheckBoxRain.Enabled);
        EXPECT_NE(w.InfoRainFile.Caption(), "");
        EXPECT_TRUE(w.CheckBoxTemp.Enabled);
        // Another marker makes the column complete again.
        w.PageControlImport.SelectTab(0);
        test::TypeInto(w.EditUndef, "-99");
        // With -99 as the marker, -999 is an ordinary number. The column then has no gaps, but its
        // lowest value lies far below the bound of 0 mm, so the fault moves from missing data to
        // the range.
        EXPECT_EQ(w.StringGridMissing.Cells(3, 0), "none");
        EXPECT_THAT(w.LabelColumnInfo.Caption(), HasSubstr("3")) << "-999 mm is now a rain out of range";
        // A marker within 1/1000 of the one in force scans nothing again.
        test::TypeInto(w.EditUndef, "-999");
        EXPECT_EQ(w.StringGridMissing.Cells(3, 0), "1");
        test::TypeInto(w.EditUndef, "-999.0004");
        // The typed marker differs from -999 by 0.0004, less than the tolerance of 0.001, so the
        // value still counts as missing and the count stays at 1.
        EXPECT_EQ(w.StringGridMissing.Cells(3, 0), "1");
        EXPECT_FALSE(w.CheckBoxRain.Enabled);
    });
}

TEST_F(ImportWindow, FieldsKeepWhatThePersonTyped) {
    folder.Write("IMPORT/ONE.TXT", "12.0 3.0\r\n");
    test::ShowModalThenClose(user, *ImportClimMenu, [&](TImportClimMenu& w) {
        Pick(w, "ONE.TXT");
        w.PageControlImport.SelectTab(3);
        test::TypeInto(w.AltitudeEdit, "1208.5");
        // The altitude is held in whole metres, so 1208.5 is stored as 1208, and the field is
        // written back to show what was taken.
        EXPECT_EQ(ClimateFileImport.Altitude, 1208);
        EXPECT_EQ(w.AltitudeEdit.Text(), "1208");
        // The expected message is announced before the typing, because it appears while the field
        // is being left. Text that is not a number changes nothing, unlike a number outside the
        // limits, which is replaced by the nearest limit.
        user.ExpectMessage("ERROR:\naltitude: \"high\" is not a number");
        test::TypeInto(w.AltitudeEdit, "high");
        EXPECT_EQ(ClimateFileImport.Altitude, 1208) << "no default in place of a typed value";
        EXPECT_TRUE(w.AltitudeEdit.Focused());
        EXPECT_EQ(w.AltitudeEdit.Text(), "1208") << "the field shows its value again";

        // A year that takes one end past the other is put back on that end (one record), and the message
        // says why the field shows another year than the one typed.
        w.PageControlImport.SelectTab(1);
        Range(w, 15, 8, 1965, 27, 11, 1967);
        user.ExpectMessage("The first record is put back on the last one, 27 November 1967");
        test::TypeInto(w.FromYearEdit, "1994");
        // The whole date is put back and not just the year: 15 August 1994 lies after 27 November
        // 1967, so the start becomes that very day. The combo boxes count from 0, hence item 26
        // for day 27 and item 10 for November.
        EXPECT_EQ(rt::Trim(w.FromYearEdit.Text()), "1967");
        EXPECT_EQ(w.FromDayCombo.ItemIndex(), 26);
        EXPECT_EQ(w.FromMonthCombo.ItemIndex(), 10);
        EXPECT_EQ(ClimateFileImport.LastDayNr, DateToDayNumber(27, 11, 1967));
        // Both ends belong to the range, so a range that begins and ends on the same day holds one
        // record and not none.
        EXPECT_EQ(ClimateFileImport.NrRecords, 1);
        // The refused year has left a range of a single day, so the full range is set again before
        // the other end is tried.
        Range(w, 15, 8, 1965, 27, 11, 1967);
        user.ExpectMessage("The last record is put back on the first one, 15 August 1965");
        test::TypeInto(w.ToYearEdit, "1960");
        EXPECT_EQ(rt::Trim(w.ToYearEdit.Text()), "1965");
        EXPECT_EQ(ClimateFileImport.FirstDayNr, DateToDayNumber(15, 8, 1965));
        EXPECT_EQ(ClimateFileImport.LastDayNr, DateToDayNumber(15, 8, 1965));
        // Within the range a year stands, without a word.
        test::TypeInto(w.ToYearEdit, "1970");
        // A new year keeps the day and month of its end. The step before had moved the end to 15
        // August, so 1970 gives 15 August 1970 and not 27 November.
        EXPECT_EQ(ClimateFileImport.LastDayNr, DateToDayNumber(15, 8, 1970));
        EXPECT_EQ(ClimateFileImport.FirstDayNr, DateToDayNumber(15, 8, 1965));
    });
}

TEST_F(ImportWindow, AValueBeyondItsLimitsIsReportedAndTheLimitTaken) {
    folder.Write("IMPORT/ONE.TXT", "12.0 3.0\r\n");
    test::ShowModalThenClose(user, *ImportClimMenu, [&](TImportClimMenu& w) {
        Pick(w, "ONE.TXT");
        w.ButtonMissingData.Click();
        struct Case {
            int sheet;
            ui::Edit* edit;
            const char* typed;
            const char* message;
            const char* shown;
            // The setting is read through a function so that its value is fetched after the
            // typing; a value stored in the table would be the one from before. The functions hold
            // references to the settings and have to be called while the table and the window are
            // in use.
            std::function<double()> setting;
            double expected;
        };
        RepClimateFile& s = ClimateFileImport;
        const Case cases[] = {
            {3, &w.AltitudeEdit, "6000", "Altitude (m): value is larger than Maximum (=    5000)", "5000",
             [&] { return double(s.Altitude); }, 5000},
            {3, &w.AltitudeEdit, "-900", "Altitude (m): value is smaller than Minimum (=    -500)", "-500",
             [&] { return double(s.Altitude); }, -500},
            {3, &w.LatDegEdit, "75", "value is larger than Maximum (=   69)", "69",
             [&] { return std::floor(s.Latitude); }, 69},
            {3, &w.EditU2height, "50",
             "Height of wind measurement (m): value is larger than Maximum (=  30.000)", "30.0",
             [&] { return s.WindHeight; }, 30},
            {1, &w.FromYearEdit, "1850", "value is smaller than Minimum (=    1902)", "1902",
             [&] { return double(s.FirstYear); }, 1902},
        };
        // Each case types a number beyond a limit and expects three things: the message with the
        // limit, the limit itself in the field and in the settings, and the cursor still in the
        // field. The texts are trimmed because some fields pad their numbers. The latitude is
        // compared by its whole degrees, since the minutes in the other field add a fraction to
        // it.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            w.PageControlImport.SelectTab(c.sheet);
            user.ExpectMessage(std::string("ERROR:\n") + c.message);
            test::TypeInto(*c.edit, c.typed);
            EXPECT_EQ(rt::Trim(c.edit->Text()), c.shown);
            EXPECT_TRUE(c.edit->Focused()) << "the field is to be corrected";
            EXPECT_DOUBLE_EQ(c.setting(), c.expected);
        }
    });
}

TEST_F(ImportWindow, TheSheetsSayWhatTheyNeedAndEachColumnItsVerdict) {
    folder.Write("IMPORT/ONE.TXT", "12.0 3.0\r\n");
    test::ShowModalThenClose(user, *ImportClimMenu, [&](TImportClimMenu& w) {
        EXPECT_EQ(w.LabelTimeRangeNoFile.Caption(),
                  "Time range can only be specified if file with climatic data is selected");
        EXPECT_EQ(w.LabelColumnInfo.Caption(),
                  "Climatic Parameters can only be specified if file with climatic data is selected");
        EXPECT_EQ(w.LabelNotRelevant.Caption(), "Undefined number of Climatic parameters");
        EXPECT_EQ(w.LabelDirect.Caption(),
                  "Settings for ETo can only be specified if file with climatic data is selected");
        EXPECT_EQ(w.LabelHumidity.Caption(), "") << "no columns to tell the method from";
        EXPECT_FALSE(w.StringGridParamReport.Visible);
        Pick(w, "ONE.TXT");
        EXPECT_EQ(w.LabelTimeRangeNoFile.Caption(), "");
        // Each column's verdict: without a parameter a column stops the import, and is marked.
        ASSERT_EQ(w.StringGridParamReport.RowCount(), 3);
        EXPECT_EQ(w.StringGridParamReport2.Cells(0, 2), "Climatic parameter not yet specified");
        // The marks form an array that starts at 0, while the report has its heading in row 0.
        // Column 1 of the file is therefore mark 0 and report row 1.
        EXPECT_TRUE(w.ShapeParamMarks[0]->Visible && w.ShapeParamMarks[1]->Visible);
        EXPECT_FALSE(w.ShapeParamMarks[2]->Visible) << "the file has two columns";
        EXPECT_TRUE(w.ShapeParamRED.Visible && w.NoImportLabel.Visible);
        EXPECT_FALSE(w.ShapeParamGREEN.Visible);
        // Code 999 is a decision too: the column is left out, needs no range check and no longer
        // stops the import. With both columns settled the sign turns from red to green.
        Assign(w, {103, 999});
        EXPECT_EQ(rt::Trim(w.StringGridParamReport.Cells(1, 1)), "Tmin");
        EXPECT_EQ(w.StringGridParamReport.Cells(3, 1), "within program limits");
        EXPECT_EQ(w.StringGridParamReport.Cells(3, 2), "not relevant");
        EXPECT_EQ(w.StringGridParamReport2.Cells(0, 2), "Disregarded parameter");
        EXPECT_FALSE(w.ShapeParamMarks[0]->Visible || w.ShapeParamMarks[1]->Visible);
        EXPECT_TRUE(w.ShapeParamGREEN.Visible);
        EXPECT_FALSE(w.ShapeParamRED.Visible || w.NoImportLabel.Visible);
        EXPECT_NE(w.LabelDirect.Caption(),
                  "Settings for ETo can only be specified if file with climatic data is selected");

        w.PageControlImport.SelectTab(3);
        EXPECT_TRUE(w.WarningCoordinatesPanel.Visible) << "22.37° and 222 m are the defaults";
        EXPECT_FALSE(w.LabelMeanETo.Visible) << "daily records";
        test::TypeInto(w.AltitudeEdit, "7");
        // Entering the altitude alone is enough to take the warning away, even though the latitude
        // still has its default.
        EXPECT_FALSE(w.WarningCoordinatesPanel.Visible);
        w.PageControlImport.SelectTab(1);
        w.RadioMonth.Click();
        EXPECT_TRUE(w.LabelMeanETo.Visible);
    });
}

TEST_F(ImportWindow, StationInDegreesAndMinutesNorthOrSouth) {
    folder.Write("IMPORT/ONE.TXT", "12.0 3.0\r\n");
    test::ShowModalThenClose(user, *ImportClimMenu, [&](TImportClimMenu& w) {
        Pick(w, "ONE.TXT");
        w.PageControlImport.SelectTab(3);
        ASSERT_TRUE(w.RadioDegMin.Checked());
        EXPECT_FALSE(w.LatDegDecEdit.Visible);
        test::TypeInto(w.LatDegEdit, "51");
        test::TypeInto(w.LatMinEdit, "58");
        // The minutes are sixtieths of a degree: 51 + 58/60 = 51.9667. Typing the coordinates also
        // marks them as confirmed, which is what later keeps them from being taken for the
        // defaults.
        EXPECT_NEAR(ClimateFileImport.Latitude, 51.0 + 58.0 / 60.0, 1e-12);
        EXPECT_TRUE(ClimateFileImport.CoordinatesConfirmed);
        // A southern station: the hemisphere turns the sign, both forms show the same place.
        ASSERT_TRUE(w.LatitudeBox.Pick(1));
        EXPECT_NEAR(ClimateFileImport.Latitude, -(51.0 + 58.0 / 60.0), 1e-12);
        w.RadioDecimal.Click();
        EXPECT_TRUE(w.LatDegDecEdit.Visible);
        // The field shows 51.9667 with two decimals and without a sign; the hemisphere box alone
        // says that the station lies in the south. So the 12.5 typed below is stored as -12.5, and
        // switching back shows 12 degrees 30 minutes with the box still on South.
        EXPECT_EQ(w.LatDegDecEdit.Text(), "51.97");
        test::TypeOver(w.LatDegDecEdit, "12.5");
        EXPECT_TRUE(w.LatDegDecEdit.PressKey(ui::VK_RETURN)) << "Enter takes the value";
        EXPECT_DOUBLE_EQ(ClimateFileImport.Latitude, -12.5);
        w.RadioDegMin.Click();
        EXPECT_EQ(w.LatDegEdit.Text(), "12");
        EXPECT_EQ(w.LatMinEdit.Text(), "30");
        EXPECT_EQ(w.LatitudeBox.ItemIndex(), 1);
    });
}

TEST_F(ImportWindow, PresetsAndAngstromCoefficientsReachTheSettings) {
    folder.Write("IMPORT/ONE.TXT", "12.0 3.0\r\n");
    test::ShowModalThenClose(user, *ImportClimMenu, [&](TImportClimMenu& w) {
        Pick(w, "ONE.TXT");
        w.PageControlImport.SelectTab(3);
        EXPECT_FALSE(w.PanelCoeffMissingData.Visible);
        w.ButtonMissingData.Click();
        ASSERT_TRUE(w.PanelCoeffMissingData.Visible);
        EXPECT_TRUE(w.RadioInter.Checked() && w.RadioHumid.Checked() && w.RadioUdef.Checked());
        struct Case {
            ui::RadioButton* preset;
            // Points into the settings, so the value is read after the preset has been clicked.
            // The two wind presets share one setting, and the second has to overwrite the first.
            const double* value;
            double expected;
            ui::Edit* edit;
            const char* shown;
        };
        const RepClimateFile& s = ClimateFileImport;
        for (const Case& c : {Case{&w.RadioCoast, &s.kRs, 0.19, &w.EditKRs, "0.19"},
                              Case{&w.RadioArid, &s.TminCorrection, 2.0, &w.EditTminCorr, "2.0"},
                              Case{&w.RadioUStrong, &s.DefaultWindSpeed, 4.0, &w.EditU2, "4.0"},
                              Case{&w.RadioUSmall, &s.DefaultWindSpeed, 0.5, &w.EditU2, "0.5"}}) {
            c.preset->Click();
            EXPECT_DOUBLE_EQ(*c.value, c.expected) << c.preset->Name;
            EXPECT_EQ(c.edit->Text(), c.shown) << c.preset->Name;
        }
        // A typed wind speed checks the preset it is nearest to.
        test::TypeInto(w.EditU2, "3.2");
        // The typed 3.2 lies 0.8 from the strong-wind preset of 4.0 and 2.7 from the small one of
        // 0.5. Checking the nearest preset must not write the preset's own value back over the
        // typed speed.
        EXPECT_TRUE(w.RadioUStrong.Checked());
        EXPECT_DOUBLE_EQ(s.DefaultWindSpeed, 3.2);

        // Calibrated Angstrom coefficients drop the clear-sky estimate from the altitude.
        ASSERT_TRUE(w.RadioAngDef.Checked());
        EXPECT_FALSE(w.Edita.Visible);
        // The factor grows with the altitude: 0.75 + 0.00002 x 222 = 0.75444, shown as 0.754.
        EXPECT_EQ(w.LabelClearSky.Caption(), "Rso = 0.754 Ra"); // 222 m
        w.RadioAngCal.Click();
        ASSERT_TRUE(w.Edita.Visible);
        test::TypeInto(w.Edita, "0.18");
        EXPECT_DOUBLE_EQ(s.As, 0.18);
        EXPECT_FALSE(s.ClearSkyFromAltitude);
        EXPECT_FALSE(w.CheckBoxAdjustZ.Checked());
        // Without the altitude the factor is the sum of the two coefficients: the typed 0.18 and
        // the default 0.50 make 0.680.
        EXPECT_EQ(w.LabelClearSky.Caption(), "Rso = 0.680 Ra");
        // The sum of the coefficients may not pass 0.90. With 0.18 already set, the typed 0.8
        // would make 0.98, so the second coefficient is cut to 0.72 and the first stays as typed.
        user.ExpectMessage(HasSubstr("Sum of Coefficients > 0.90"));
        test::TypeInto(w.Editb, "0.8");
        EXPECT_DOUBLE_EQ(s.Bs, 0.9 - 0.18);
        // Calibrated coefficients switch the altitude correction off, but do not lock it: the
        // person can turn it on again. Going back to the default coefficients restores 0.25 and
        // 0.50 and hides the fields.
        w.CheckBoxAdjustZ.Click();
        EXPECT_TRUE(s.ClearSkyFromAltitude);
        w.RadioAngDef.Click();
        EXPECT_DOUBLE_EQ(s.As, 0.25);
        EXPECT_DOUBLE_EQ(s.Bs, 0.50);
        EXPECT_FALSE(w.Edita.Visible);
        w.CloseButtonCoeffPanel.Click();
        EXPECT_FALSE(w.PanelCoeffMissingData.Visible);
    });
}

TEST_F(ImportWindow, RaisedLimitsLetAColumnIntoTheImport) {
    // The highest value, 47.0, lies two degrees above the default limit of 45. Two steps up bring
    // the limit to exactly 47, which is enough because a value on the bound still counts as
    // inside.
    folder.Write("IMPORT/HOT.TXT", "47.0 30.0\r\n44.0 28.0\r\n");
    test::ShowModalThenClose(user, *ImportClimMenu, [&](TImportClimMenu& w) {
        Pick(w, "HOT.TXT");
        Assign(w, {101, 103});
        Range(w, 1, 7, 2005, 2, 7, 2005);
        EXPECT_FALSE(w.CheckBoxTemp.Enabled);
        w.PageControlImport.SelectTab(2);
        EXPECT_TRUE(w.UpdateRangeButton.Visible);
        user.OnModal("LimitsForm", [](ui::Form& f) {
            auto& l = static_cast<TLimitsForm&>(f);
            EXPECT_EQ(l.EditTmaxC.Text(), "  45");
            l.SpinButtonTmax.ClickUp();
            l.SpinButtonTmax.ClickUp();
            EXPECT_EQ(l.EditTmaxC.Text(), "  47");
            l.MainButton.Click();
        });
        ASSERT_TRUE(w.UpdateRangeButton.Click());
        // The main button of the limits window writes the new limits into the import settings. The
        // columns are then judged again at once, so the button that opens the window disappears
        // and the temperature series becomes possible.
        EXPECT_EQ(ClimateFileImport.Limits.TmaxLimit, 47);
        EXPECT_FALSE(w.UpdateRangeButton.Visible);
        EXPECT_TRUE(w.CheckBoxTemp.Enabled);
        w.PageControlImport.SelectTab(4);
        EXPECT_TRUE(w.CheckBoxTemp.Checked());
        w.CreateButton.Click();
    });
    EXPECT_EQ(Values("DATA/HOT.Tnx").size(), 2u);
}

TEST_F(ImportWindow, LimitsWindowShowsTheBoundsInTheUnitsOfTheFile) {
    RepClimateFile& s = ClimateFileImport;
    // This test opens the limits window alone, so it fills the settings that the import window
    // would otherwise have set: the station, the number of columns and their codes.
    ResetImportSettings(s);
    s.Station = "Wageningen";
    s.Latitude = 51.97;
    s.Altitude = 7;
    s.NrColumns = 3;
    s.ColumnCodes[0] = 303; // wind in knots
    s.ColumnCodes[1] = 422; // Rs in W/m2
    s.ColumnCodes[2] = 224; // e(act) in atm
    user.OnModal("LimitsForm", [](ui::Form& f) {
        auto& l = static_cast<TLimitsForm&>(f);
        // Each unit list opens on the unit of the matching column in the file: 303 selects knots,
        // 224 atmospheres and 422 W/m2. The labels give the limits in those units, for example 8 /
        // 0.5144 = 15.6 knots and 9.5825 / 101.325 = 0.0946 atm.
        EXPECT_EQ(l.CBoxU.ItemIndex(), 1);
        EXPECT_EQ(l.LabelUMax.Caption(), "= 15.6"); // 8 m/s
        EXPECT_EQ(l.CBoxE.ItemIndex(), 2);
        EXPECT_EQ(l.EditEMaxkPa.Text(), " 9.5825"); // saturation at 45 degC
        EXPECT_EQ(l.LabelEMax.Caption(), "kPa = 0.0946");
        ASSERT_TRUE(l.CBoxE.Pick(0));
        EXPECT_EQ(l.LabelEMax.Caption(), "kPa = 95.8248");
        // North of the tropics the year's lowest Ra falls in December, the highest in June.
        EXPECT_THAT(l.LabelR1.Caption(), HasSubstr("December"));
        EXPECT_THAT(l.LabelRN.Caption(), HasSubstr("June"));
        // Despite their names the two fields hold the bounds for the days of lowest and highest
        // radiation, which at this latitude fall in December and June, as the labels above them
        // say.
        const double winter = rt::StrToFloat(rt::Trim(l.EditRMaxMJJan.Text()));
        const double summer = rt::StrToFloat(rt::Trim(l.EditRMaxMJJul.Text()));
        EXPECT_LT(winter, 6.0);
        EXPECT_GT(summer, 30.0);
        EXPECT_EQ(l.CBoxR.ItemIndex(), 0);
        // One MJ/m2 a day is 1/0.0864 W/m2. Both numbers are read back from rounded texts, so a
        // difference of up to 2 W/m2 is let through.
        EXPECT_NEAR(rt::StrToFloat(l.LabelRMaxJul.Caption()), summer / 0.0864, 2.0); // W/m2
        // A larger accepted excess raises the bounds.
        l.SpinButtonR.ClickUp();
        EXPECT_GT(rt::StrToFloat(rt::Trim(l.EditRMaxMJJul.Text())), summer);
        EXPECT_GT(l.ImageN.Canvas.Ops().size(), 365u);
        l.CancelButton.Click();
    });
    LimitsForm->ShowModal();
}

// Each limit the arrows step can be typed: within the arrows' range and keeping the same order; a value
// outside stops at the limit the arrows stop at, with the range message; letters and a number too long
// for any limit are refused and the limit stays. The station's default coordinates are named as such.
TEST_F(ImportWindow, TypedLimitsAreTakenLikeTheArrowsAndTheDefaultStationIsNamed) {
    RepClimateFile& s = ClimateFileImport;
    ResetImportSettings(s);
    // Record kind 0 means daily records, so the rain field edits the bound of a single day. The
    // bounds for 10 days and for a month follow only where the order of the three requires it.
    s.RecordKind = 0;
    user.OnModal("LimitsForm", [this](ui::Form& f) {
        auto& l = static_cast<TLimitsForm&>(f);
        EXPECT_THAT(l.LabelCoordinates.Caption(), HasSubstr("ETo page"));
        EXPECT_TRUE(test::TypeInto(l.EditTminC, "-25"));
        EXPECT_TRUE(test::TypeInto(l.EditUMaxMS, "12"));
        EXPECT_EQ(rt::Trim(l.LabelUMax.Caption()), "= 1036.8"); // km/day
        EXPECT_TRUE(test::TypeInto(l.EditTmaxC, "-22"));        // Tmin follows 5 below
        // The two temperature limits stay at least 5 degrees apart. The minimum was at -25, so a
        // maximum of -22 pushes it down to -27.
        EXPECT_EQ(rt::Trim(l.EditTminC.Text()), "-27");
        EXPECT_TRUE(test::TypeInto(l.EditRain, "1500")); // a day's bound above the 10-day bound raises it
        user.ExpectMessage(
            StrEq("ERROR:\nlowest relative humidity (%): value is larger than Maximum (=    90)"));
        // TypeInto gives false when the field does not accept the text as it stands. A number a
        // little too large is still replaced by the limit, here 90, and the message is compared in
        // full to fix its wording and padding.
        EXPECT_FALSE(test::TypeInto(l.EditRHmin, "95"));
        EXPECT_EQ(rt::Trim(l.EditRHmin.Text()), "90");
        user.ExpectMessage(StrEq("ERROR:\nvalue is smaller than Minimum (=       1)"));
        EXPECT_FALSE(test::TypeInto(l.EditRain, "0"));
        EXPECT_EQ(rt::Trim(l.EditRain.Text()), "1");
        EXPECT_TRUE(test::TypeInto(l.EditRain, "1500"));
        // Keeps the text shown before the two refused entries. Neither letters nor 1e200 may
        // change it: unlike 95 for the humidity, a number this large is not replaced by the
        // maximum.
        const std::string deviation = l.EditUP.Text();
        user.ExpectMessage(HasSubstr("\"x\" is not a number"));
        EXPECT_FALSE(test::TypeInto(l.EditUP, "x"));
        EXPECT_EQ(l.EditUP.Text(), deviation);
        user.ExpectMessage(HasSubstr("value is larger than Maximum"));
        EXPECT_FALSE(test::TypeInto(l.EditUP, "1e200"));
        EXPECT_EQ(l.EditUP.Text(), deviation);
        l.MainButton.Click();
    });
    LimitsForm->ShowModal();
    // The main button has written the typed limits into the settings. A daily rain of 1500 mm
    // raised the 10-day bound from 1000 to 1500, while the monthly bound of 2000 was already high
    // enough and stayed.
    EXPECT_EQ(s.Limits.TminLimit, -27);
    EXPECT_EQ(s.Limits.TmaxLimit, -22);
    EXPECT_EQ(s.Limits.UmaxLimit, 12);
    EXPECT_EQ(s.Limits.RainMaxDay, 1500);
    EXPECT_EQ(s.Limits.RainMaxDecade, 1500);
    EXPECT_EQ(s.Limits.RainMaxMonth, 2000);
    EXPECT_EQ(s.Limits.RHminLimit, 90);
    EXPECT_EQ(s.Limits.Deviation, RepClimateFile().Limits.Deviation);

    s.Latitude = 51.97;
    s.Altitude = 7;
    s.CoordinatesConfirmed = true;
    user.OnModal("LimitsForm", [](ui::Form& f) {
        EXPECT_EQ(static_cast<TLimitsForm&>(f).LabelCoordinates.Caption(), "");
        static_cast<TLimitsForm&>(f).CancelButton.Click();
    });
    LimitsForm->ShowModal();
}

TEST_F(ImportWindow, AFileThatChangedSinceItsScanIsReportedAndNothingIsWritten) {
    folder.Write("IMPORT/SHRINK.TXT", "12.0 3.0\r\n14.0 5.0\r\n");
    test::ShowModalThenClose(user, *ImportClimMenu, [&](TImportClimMenu& w) {
        Pick(w, "SHRINK.TXT");
        Assign(w, {101, 103});
        Range(w, 1, 6, 2005, 2, 6, 2005);
        w.PageControlImport.SelectTab(4);
        EXPECT_TRUE(w.CheckBoxTemp.Checked());
        // The file loses a line after it has been scanned and its range accepted, so the two
        // records promised by the settings can no longer be read. Create has to notice this while
        // reading.
        folder.Write("IMPORT/SHRINK.TXT", "12.0 3.0\r\n");
        user.ExpectMessage(HasSubstr("SHRINK.TXT"));
        w.CreateButton.Click();
        EXPECT_TRUE(w.Showing()) << "the window stays usable";
        EXPECT_EQ(w.ListBoxCreated.Items.size(), 0u);
    });
    // No half-written series may stay behind, even though the first record could still be read.
    EXPECT_FALSE(FileExists(folder.Path("DATA/SHRINK.Tnx")));
}

// A foggy day (Tmax equal to Tmin) in a station file of temperatures and rain only: its ETo cannot be
// formed, so the import says which line it cannot use, in the language in use, and writes no series; the
// same file with that line mended gives ETo for every day.
TEST_F(ImportWindow, ADayWhoseEToCannotBeFormedIsRefusedNamingItsLine) {
    const auto Station = [](TImportClimMenu& w) {
        w.PageControlImport.SelectTab(3);
        test::TypeInto(w.AltitudeEdit, "7");
        w.RadioDecimal.Click();
        test::TypeInto(w.LatDegDecEdit, "51.97");
    };
    // On the third line both temperatures are 11.0. Each column by itself lies within its limits,
    // so the scan finds nothing to object to and the three series are offered; the day is refused
    // only when its ETo is computed.
    const std::string foggy = "18.0 9.0 0.0\r\n15.0 8.5 1.2\r\n11.0 11.0 0.4\r\n17.0 7.0 0.0\r\n";
    const struct {
        int language;
        const char* line;
        const char* why;
    } cases[] = {{0, "FOGGY.TXT\", line 3", "maximum temperature lies above the minimum"},
                 {1, "FOGGY.TXT\", ligne 3", "la maximale ne dépasse pas la minimale"}};
    for (const auto& c : cases) {
        Language = c.language;
        SCOPED_TRACE(c.language);
        folder.Write("IMPORT/FOGGY.TXT", foggy);
        test::ShowModalThenClose(user, *ImportClimMenu, [&](TImportClimMenu& w) {
            Pick(w, "FOGGY.TXT");
            Assign(w, {101, 103, 601});
            Range(w, 1, 6, 2005, 4, 6, 2005);
            Station(w);
            w.PageControlImport.SelectTab(4);
            ASSERT_TRUE(w.CheckBoxRain.Checked() && w.CheckBoxTemp.Checked() && w.CheckBoxETo.Checked());
            user.ExpectMessage(testing::AllOf(HasSubstr(c.line), HasSubstr(c.why)));
            w.CreateButton.Click();
            EXPECT_TRUE(w.Showing());
            EXPECT_EQ(w.ListBoxCreated.Items.size(), 0u);
        });
        // The rain and temperature series could have been formed from this file, yet they are not
        // written either: one day that cannot be used stops the whole creation.
        for (const char* series : {"DATA/FOGGY.ETo", "DATA/FOGGY.PLU", "DATA/FOGGY.Tnx"})
            EXPECT_FALSE(FileExists(folder.Path(series))) << series;
    }
    Language = 2;
    // The maximum on the third line is now 11.5, half a degree above the minimum, which is already
    // enough for an ETo to be formed.
    folder.Write("IMPORT/FOGGY.TXT", "18.0 9.0 0.0\r\n15.0 8.5 1.2\r\n11.5 11.0 0.4\r\n17.0 7.0 0.0\r\n");
    test::ShowModalThenClose(user, *ImportClimMenu, [&](TImportClimMenu& w) {
        Pick(w, "FOGGY.TXT");
        Assign(w, {101, 103, 601});
        Range(w, 1, 6, 2005, 4, 6, 2005);
        Station(w);
        w.PageControlImport.SelectTab(4);
        w.CreateButton.Click();
        EXPECT_EQ(w.ListBoxCreated.Items.size(), 3u);
    });
    const std::vector<double> eto = Values("DATA/FOGGY.ETo");
    ASSERT_EQ(eto.size(), 4u);
    for (double e : eto)
        EXPECT_GE(e, 0.0);
}

// A cold station whose maximum temperature falls below what a temperature series holds: the limits go no
// lower than the series hold, the column of the maximum is checked against where its series stops and
// said to be beyond any limits, and Create makes the rain series without a word.
TEST_F(ImportWindow, AColdStationIsCheckedAgainstWhatItsSeriesHold) {
    folder.Write("IMPORT/COLD.TXT", "-24.0 -31.0 0.4\r\n-18.0 -27.0 0.0\r\n");
    const struct {
        int language;
        const char *beyond, *noETo;
    } cases[] = {
        {0, "Beyond what a series holds",
         " no ETo series - ETo is computed from the temperatures, whose series cannot be made"},
        {1, "Hors de ce qu'admet une série",
         " pas de série d'ETo - l'ETo est calculée des températures, dont la série ne peut être créée"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Language = c.language;
        test::ShowModalThenClose(user, *ImportClimMenu, [&](TImportClimMenu& w) {
            Pick(w, "COLD.TXT");
            Assign(w, {101, 103, 601});
            Range(w, 1, 1, 2005, 2, 1, 2005);
            w.PageControlImport.SelectTab(2);
            ASSERT_TRUE(w.UpdateRangeButton.Visible);
            // This handler captures the scripted user, because the refusal it provokes brings up a
            // message that has to be announced from inside the limits window. The typed -45 ends
            // at -40, the lowest value a minimum temperature series holds.
            user.OnModal("LimitsForm", [&](ui::Form& f) {
                auto& l = static_cast<TLimitsForm&>(f);
                user.ExpectMessage(HasSubstr("-40"));
                EXPECT_FALSE(test::TypeInto(l.EditTminC, "-45"));
                EXPECT_EQ(rt::Trim(l.EditTminC.Text()), "-40");
                ASSERT_TRUE(l.MainButton.Click());
            });
            ASSERT_TRUE(w.UpdateRangeButton.Click());
            EXPECT_EQ(ClimateFileImport.Limits.TminLimit, -40);
            // The lowest limit is now -40, but the column of the maximum stops at -20 because its
            // series holds nothing lower. The -24.0 therefore stays outside whatever the limits
            // say, whereas the minimum of -31.0 fits within -40 and its column is not marked.
            EXPECT_EQ(w.StringGridUpLow.Cells(1, 1), "-20.0");
            EXPECT_EQ(w.StringGridUpLow.Cells(2, 1), "-40.0");
            EXPECT_EQ(w.StringGridParamReport2.Cells(0, 1), c.beyond);
            EXPECT_TRUE(w.ShapeParamMarks[0]->Visible);
            EXPECT_FALSE(w.ShapeParamMarks[1]->Visible);
            test::ExpectUsableLayout(w, c.beyond);
            // The station placed, the ETo page still names the series that keeps the ETo from being made.
            w.PageControlImport.SelectTab(3);
            test::TypeInto(w.AltitudeEdit, "7");
            w.RadioDecimal.Click();
            test::TypeInto(w.LatDegDecEdit, "51.97");
            EXPECT_EQ(w.LabelDirect.Caption(), c.noETo);
            test::ExpectUsableLayout(w, c.noETo);
            w.PageControlImport.SelectTab(4);
            EXPECT_FALSE(w.CheckBoxTemp.Enabled);
            EXPECT_FALSE(w.CheckBoxETo.Enabled);
            // The faulty column belongs to the temperature series and through it to the ETo. Rain
            // depends on neither, so it stays checked and is the one series made.
            ASSERT_TRUE(w.CheckBoxRain.Enabled && w.CheckBoxRain.Checked());
            ASSERT_TRUE(w.CreateButton.Click());
            EXPECT_EQ(w.ListBoxCreated.Items.size(), 1u);
        });
        EXPECT_EQ(Values("DATA/COLD.PLU"), (std::vector<double>{0.4, 0.0}));
        EXPECT_FALSE(FileExists(folder.Path("DATA/COLD.Tnx")));
        // Removes the rain series so that the round in the other language does not meet an
        // existing file and the question whether to replace it.
        rt::EraseFile(folder.Path("DATA/COLD.PLU"));
    }
    Language = 2;
}

// A day whose minimum lies above its maximum, as columns assigned the wrong way round give it: Create
// names the line, the temperature series and what can be done, in the language in use, and writes nothing.
TEST_F(ImportWindow, ADayWithItsMinimumAboveItsMaximumIsRefusedSayingWhatToDo) {
    // The second record has a maximum of 5.0 and a minimum of 10.0. Both numbers lie within the
    // limits of their columns, so the fault shows only when the two are compared on the same day,
    // which happens in Create.
    folder.Write("IMPORT/SWAP.TXT", "12.0 4.0 0.2\r\n5.0 10.0 0.0\r\n");
    const struct {
        int language;
        const char *line, *series, *why;
    } cases[] = {{0, "SWAP.TXT\", line 2", "Uncheck the temperature series", "not swapped"},
                 {1, "SWAP.TXT\", ligne 2", "Décochez la série de températures", "pas interverties"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Language = c.language;
        test::ShowModalThenClose(user, *ImportClimMenu, [&](TImportClimMenu& w) {
            Pick(w, "SWAP.TXT");
            Assign(w, {101, 103, 601});
            Range(w, 1, 6, 2005, 2, 6, 2005);
            w.PageControlImport.SelectTab(4);
            ASSERT_TRUE(w.CheckBoxRain.Checked() && w.CheckBoxTemp.Checked());
            // One message has to carry three things: the file with the line, the advice to uncheck
            // the temperature series, and the hint that the columns may have been swapped.
            user.ExpectMessage(testing::AllOf(HasSubstr(c.line), HasSubstr(c.series), HasSubstr(c.why)));
            ASSERT_TRUE(w.CreateButton.Click());
            EXPECT_EQ(w.ListBoxCreated.Items.size(), 0u);
        });
        for (const char* series : {"DATA/SWAP.ETo", "DATA/SWAP.PLU", "DATA/SWAP.Tnx"})
            EXPECT_FALSE(FileExists(folder.Path(series))) << series;
    }
    Language = 2;
}

// Records switched to 10-daily or monthly start on the first day of their period; switched back to daily,
// they start on the day chosen, also one chosen while they were 10-daily.
TEST_F(ImportWindow, DailyRecordsAgainStartOnTheDayChosen) {
    std::string lines;
    // Writes one line for each day from 15 to 31 March, which makes the 17 records that the daily
    // range must count again at the end of the steps.
    for (int d = 15; d <= 31; ++d)
        lines += "12.0 3.0\r\n";
    folder.Write("IMPORT/MARCH.TXT", lines);
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        Language = language;
        test::ShowModalThenClose(user, *ImportClimMenu, [&](TImportClimMenu& w) {
            Pick(w, "MARCH.TXT");
            Range(w, 15, 3, 2005, 31, 3, 2005);
            const struct {
                ui::RadioButton* kind;
                // Each step names the day on which the first record then starts. The 15th lies in
                // the second 10-day period, which begins on the 11th, and in the month that begins
                // on the 1st. Going back to daily records gives the 15th both times, so the chosen
                // day is remembered apart from the day shown.
                int day;
            } steps[] = {{&w.RadioDecade, 11}, {&w.RadioDay, 15}, {&w.RadioMonth, 1}, {&w.RadioDay, 15}};
            for (const auto& step : steps) {
                ASSERT_TRUE(step.kind->Click());
                EXPECT_EQ(w.FromDayCombo.ItemIndex() + 1, step.day) << step.kind->Name;
                EXPECT_EQ(w.FromMonthCombo.ItemIndex() + 1, 3);
            }
            EXPECT_EQ(ClimateFileImport.NrRecords, 17);
            ASSERT_TRUE(w.RadioDecade.Click());
            // Item 24 is the 25th. While the records are 10-daily the field shows the 21st, the
            // start of the third period, but the choice itself is kept and comes back with daily
            // records.
            ASSERT_TRUE(w.FromDayCombo.Pick(24));
            EXPECT_EQ(w.FromDayCombo.ItemIndex() + 1, 21);
            ASSERT_TRUE(w.RadioDay.Click());
            EXPECT_EQ(w.FromDayCombo.ItemIndex() + 1, 25);
        });
    }
    Language = 2;
}

// Create refuses a missing or unusable series name with a panel that names the series, in both languages;
// its OK goes back to that name, and editing the name takes the panel away. The coefficient boxes are
// headed by the input they estimate, and a click in a field selects its text.
TEST_F(ImportWindow, ARefusedNameIsShownBesideCreateAndTheBoxesNameWhatTheyEstimate) {
    folder.Write("IMPORT/ONE.TXT", "12.0 3.0\r\n");
    struct Case {
        int Language;
        const char *Temperature, *Missing, *Illegal, *Wind, *Radiation;
    };
    const Case cases[] = {
        {2, "Temperature file", "missing filename", "illegal filename", " Estimation of Wind speed ",
         " Estimation of Solar radiation "},
        {1, "Fichier Température", "nom de fichier manquant", "nom de fichier illégal",
         " Estimation de la vitesse du vent ", " Estimation de la radiation solaire "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Language);
        Language = c.Language;
        test::ShowModalThenClose(user, *ImportClimMenu, [&](TImportClimMenu& w) {
            Pick(w, "ONE.TXT");
            Assign(w, {101, 103});
            Range(w, 1, 6, 2005, 1, 6, 2005);
            w.PageControlImport.SelectTab(3);
            // The file has no column for wind or radiation, so the boxes are headed as
            // estimations. With a column that merely has gaps, the headings speak of missing
            // values instead.
            EXPECT_EQ(w.GroupBoxU2.Caption(), c.Wind);
            EXPECT_EQ(w.GroupBoxKRs.Caption(), c.Radiation);
            ASSERT_TRUE(w.AltitudeEdit.Click());
            EXPECT_EQ(w.AltitudeEdit.SelStart, 0);
            EXPECT_EQ(w.AltitudeEdit.SelLength, static_cast<int>(w.AltitudeEdit.Text().size()));
            EXPECT_GT(w.AltitudeEdit.SelLength, 0);

            w.PageControlImport.SelectTab(4);
            EXPECT_FALSE(w.PanelErrorFileName.Visible);
            // A name of blanks counts as missing, and a name with a slash as illegal because it
            // would lead into another folder. Both are refused before anything is written, and OK
            // puts the cursor back into the field of the series named.
            for (const auto& [typed, message] :
                 {std::pair<std::string, const char*>{"  ", c.Missing}, {"a/b", c.Illegal}}) {
                test::TypeInto(w.EditTempFile, typed);
                ASSERT_TRUE(w.CreateButton.Click());
                ASSERT_TRUE(w.PanelErrorFileName.Visible) << typed;
                EXPECT_EQ(w.LabelWhichFile.Caption(), c.Temperature);
                EXPECT_EQ(w.LabelErrorFileName.Caption(), message);
                EXPECT_TRUE(w.ListBoxCreated.Items.empty());
                ASSERT_TRUE(w.OKButton.Click());
                EXPECT_TRUE(w.EditTempFile.Focused());
                test::ExpectUsableLayout(w, w.LabelErrorFileName.Caption());
            }
            // TypeOver changes the text without leaving the field, so the panel has to vanish with
            // the edit itself and not only at the next Create.
            test::TypeOver(w.EditTempFile, "ONE");
            EXPECT_FALSE(w.PanelErrorFileName.Visible) << "a new name takes the sign away";
            // The first language's round made the series: it is replaced when the user says so.
            if (c.Language == 1) test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            ASSERT_TRUE(w.CreateButton.Click());
            EXPECT_FALSE(w.PanelErrorFileName.Visible);
            EXPECT_EQ(w.ListBoxCreated.Items.size(), 1u);
        });
    }
    EXPECT_TRUE(FileExists(folder.Path("DATA/ONE.Tnx")));
}

TEST_F(ImportWindow, LayoutHoldsInBothLanguages) {
    folder.Write("IMPORT/ONE.TXT", "12.0 3.0\r\n");
    for (int language : {2, 1}) {
        Language = language;
        test::ShowModalThenClose(user, *ImportClimMenu, [&](TImportClimMenu& w) {
            Pick(w, "ONE.TXT");
            w.PageControlImport.SelectTab(3);
            // Opens the coefficient panel and the fields for calibrated coefficients, so the sheet
            // is at its fullest when the layout is checked. The decimal form of the latitude shows
            // other fields in the same place and is therefore checked separately.
            w.ButtonMissingData.Click();
            w.RadioAngCal.Click();
            test::ExpectUsableLayout(w, language == 1 ? "French" : "English");
            w.RadioDecimal.Click();
            test::ExpectUsableLayout(w, language == 1 ? "French decimal" : "English decimal");
        });
        // The limits window is opened here by itself after the import window has closed. Its
        // layout is checked in the handler, since that is where the window is showing, and Cancel
        // leaves the limits as they were.
        user.OnModal("LimitsForm", [&](ui::Form& f) {
            test::ExpectUsableLayout(f, language == 1 ? "French limits" : "English limits");
            static_cast<TLimitsForm&>(f).CancelButton.Click();
        });
        LimitsForm->ShowModal();
    }
}

} // namespace
