// The internal calendar window of a perennial crop drawn by the Qt front end, one picture per page and
// language, kept in the build tree (screenshots/) to be looked at; the layout is checked with Qt's real
// text metrics.
#include "calendar/windows/CalendarForms.h"
#include "calendar/windows/DisplayGrowingPeriod.h"
#include "calendar/windows/GrowingPeriod.h"
#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "dialogs/DialogForms.h"
#include "runtime/Numbers.h"
#include "support/DataFiles.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "ui_qt/QtDriver.h"

#include <QImage>

#include <filesystem>

namespace {

// Photographs the window for a perennial crop's internal calendar, and the display of the
// resulting growing period, in two rounds. The first round writes a year of made-up temperatures
// and has onset and end generated from them; the second clears the climate names and works with
// fixed dates. Crop, climate and calendar are all handed over in globals, so each round sets them
// before it opens a window. Each modal callback takes its pictures and then closes its window, and
// the test checks that it is gone before going on.
TEST(GrowingPeriodOnScreen, EveryPageInBothLanguages) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    CreateDialogs();
    CreateCalendarForms();
    ProgramSettings.GDDMethod = 1;
    WriteDefaultCrop();
    // Changes the crop in memory only, after the default crop has been written.
    Crop.CropKind = CropKindForage;
    CropFile = "DEFAULT.CRO";
    CropFileFull = SimulPath + CropFile;
    std::vector<std::string> records;
    // 2014 is not a leap year, so 365 records run from 1 January to 31 December.
    for (int i = 0; i < 365; ++i) {
        int d = 0, m = 0, y = 0;
        DayNumberToDate(DateToDayNumber(1, 1, 2014) + i, d, m, y);
        // April to October has a mean of 20, the other months 5. With four degrees either way, the
        // records hold 16 and 24 in the warm months and 1 and 9 in the cold ones.
        const double t = (m >= 4 && m <= 10) ? 20.0 : 5.0;
        records.push_back(rt::FormatReal(t - 4.0, 10, 1) + rt::FormatReal(t + 4.0, 10, 1));
    }
    folder.Write("DATA/test.Tnx", test::SeriesText("test series", 1, 1, 1, 2014, records));
    TemperatureFile = "test.Tnx";
    TemperatureFileFull = DataPath + TemperatureFile;
    std::string description;
    // Fills TemperatureRecord from the header of the file just written, so that it must follow the
    // write.
    LoadClimateHeader(TemperatureFileFull, description, TemperatureRecord);
    ClimFile = ClimDataSetName = "test.CLI";
    ClimDescription = ClimDataSetDescription = "Climate of the test";
    // The climate takes over the period of the temperature file. Only its name and record are set;
    // no test.CLI is written.
    ClimRecord = TemperatureRecord;
    // Starts from an empty calendar, so nothing from an earlier use of this global remains in the
    // fields not set below.
    PerennialPeriod = rep_PerennialPeriod{};
    PerennialPeriod.GenerateRestart = true;
    PerennialPeriod.RestartCriterion = 1;
    // The highest value in the series is 24, so no day reaches 30.
    PerennialPeriod.RestartThreshold = 30.0; // never met: the warnings show
    PerennialPeriod.RestartSuccessiveDays = 5;
    PerennialPeriod.RestartDay = 1;
    PerennialPeriod.RestartMonth = 3;
    PerennialPeriod.RestartWindow = 60;
    PerennialPeriod.GenerateEnd = true;
    PerennialPeriod.EndCriterion = 2;
    // In October the records hold 16 and 24, both above this threshold; in November 1 and 9, both
    // below it.
    PerennialPeriod.EndThreshold = 10.0;
    PerennialPeriod.EndSuccessiveDays = 5;
    PerennialPeriod.EndDay = 30;
    PerennialPeriod.EndMonth = 11;
    PerennialPeriod.EndWindow = 60;

    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    for (int language : {0, 1}) {
        Language = language;
        // The year 2014 is the one the temperature series covers.
        test::OpenModal(
            user, *GrowingPeriodForm, [] { EditPerennialCalendar(5.0, 30.0, 8.0, false, 2014, false); },
            [&](TGrowingPeriodForm& f) {
                // All five pages must be selectable here, the two with temperature criteria
                // included, as onset and end are both generated. A page that cannot be selected
                // fails the test.
                for (ui::TabSheet* page : {&f.TabSheetMode, &f.TabSheetTempCriteriaOnset,
                                           &f.TabSheetTempCriteriaEnd, &f.TabSheetCrop, &f.TabSheetClim}) {
                    ASSERT_TRUE(f.PageControlGrowingPeriod.SelectTab(page->PageIndex()));
                    const std::string name = page->Name + (language == 1 ? "-fr" : "-en");
                    SCOPED_TRACE(name);
                    test::ExpectUsableLayout(f, name);
                    const std::string path = out + "/GrowingPeriodForm-" + name + ".png";
                    driver.SavePng(f, path);
                    EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
                }
                f.CloseByUser();
            });
        // The editor has to be gone before the display window is opened in turn.
        EXPECT_FALSE(GrowingPeriodForm->Showing());
        test::OpenModal(
            user, *DisplayGPform, [] { OpenGrowingPeriodDisplay(); },
            [&](TDisplayGPform& d) {
                const std::string name = std::string("DisplayGPform") + (language == 1 ? "-fr" : "-en");
                SCOPED_TRACE(name);
                test::ExpectUsableLayout(d, name);
                driver.SavePng(d, out + "/" + name + ".png");
                d.CloseByUser();
            });
        EXPECT_FALSE(DisplayGPform->Showing());
    }
    // Without climate data: fixed dates of the any-year, the default temperatures on the climate page.
    ClimDataSetName = TemperatureFile = NoFileName;
    ClimDataSetDescription = "No climate file selected";
    // With both switches off the dates are fixed, and the criteria set above no longer decide
    // onset and end.
    PerennialPeriod.GenerateRestart = false;
    PerennialPeriod.GenerateEnd = false;
    // These differ from the 1 and 9 or 16 and 24 of the series, so a picture shows which
    // temperatures the climate page used.
    ProgramSettings.DefaultTmin = 5.0;
    ProgramSettings.DefaultTmax = 15.0;
    for (int language : {0, 1}) {
        Language = language;
        test::OpenModal(
            user, *GrowingPeriodForm, [] { EditPerennialCalendar(5.0, 30.0, 8.0, false, 1901, true); },
            [&](TGrowingPeriodForm& f) {
                // The two pages with temperature criteria are left out of this round, since
                // nothing is generated.
                for (ui::TabSheet* page : {&f.TabSheetMode, &f.TabSheetCrop, &f.TabSheetClim}) {
                    ASSERT_TRUE(f.PageControlGrowingPeriod.SelectTab(page->PageIndex()));
                    // The added "-noclimate" keeps these pictures from overwriting those the first
                    // round took of the same pages.
                    const std::string name = page->Name + "-noclimate" + (language == 1 ? "-fr" : "-en");
                    SCOPED_TRACE(name);
                    test::ExpectUsableLayout(f, name);
                    driver.SavePng(f, out + "/GrowingPeriodForm-" + name + ".png");
                }
                f.CloseByUser();
            });
        EXPECT_FALSE(GrowingPeriodForm->Showing());
    }
    Language = 0;
}

} // namespace
