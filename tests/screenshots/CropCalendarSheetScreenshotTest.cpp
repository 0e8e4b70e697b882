// The calendar sheet of the annual crop editor with the onset of a calendar file, drawn by the Qt front
// end in both languages (screenshots/ of the build tree); the layout is checked with Qt's text metrics.
#include "calendar/windows/CalendarForms.h"
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/Global.h"
#include "core/TempProcessing.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "crop_annual/windows/CropUnit.h"
#include "dialogs/DialogForms.h"
#include "runtime/Numbers.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "ui_qt/QtDriver.h"

#include <QImage>

#include <filesystem>

TEST(CropEditorOnScreen, TheCalendarSheetWithAGeneratedOnset) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    // The forms are created before CropNewMenu is dereferenced below.
    CreateDialogs();
    CreateCalendarForms();
    CreateCropAnnualForms();
    ProgramSettings.DefaultTmin = 5.0;
    ProgramSettings.DefaultTmax = 25.0;
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    // The number is right-aligned in ten columns, so its last digit stands under the units digit
    // of the two decimal values written by hand: 91 gets eight leading spaces, as 50.0 does.
    auto line = [](int v) { return rt::FormatInt(v, 10) + "    : text\n"; };
    folder.Write("DATA/Gen.CAL", "generated\n         7.1  : version\n" + line(1) + line(91) + line(30) +
                                     line(15) + "        50.0  : text\n" + line(3) + line(1));
    CalendarFile = "Gen.CAL";
    CalendarFileFull = DataPath + CalendarFile;
    folder.CopyResource("DATA/GenericGDD.CRO");
    CropFile = "GenericGDD.CRO";
    CropFileFull = DataPath + CropFile;
    ReadCropFile(CropFileFull);
    // In a 365-day year 31 + 28 + 31 + 30 = 120. The day is set after the crop file is read, so
    // that reading cannot replace it, and before the timings and the conversion that start from
    // it.
    Crop.FirstCropDay = 120; // 30 April, the onset of the calendar
    DeriveCropTimings();
    // The flag starts false, so the assertion below passes only if the conversion itself reports
    // success. It runs once, before the language loop, and both passes show the same crop.
    bool converted = false;
    ConvertCropStagesGDDToDays(Crop.FirstCropDay, Crop, converted); // the days of its degree-days
    ASSERT_TRUE(converted);
    for (int language : {0, 1}) {
        Language = language;
        test::OpenModal(
            user, *CropNewMenu, [] { OpenCropEditor(false); },
            [&](TCropNewMenu& m) {
                ASSERT_TRUE(m.CropPages.SelectTab(m.TabGrowingPeriod.PageIndex()));
                // The panel shows that the editor took up the calendar file named above; without
                // this check a picture lacking the onset would pass unnoticed.
                EXPECT_TRUE(m.PanelCalendarFile.Visible);
                const std::string name =
                    std::string("TabGrowingPeriod-onset") + (language == 1 ? "-fr" : "-en");
                SCOPED_TRACE(name);
                test::ExpectUsableLayout(m, name);
                const std::string path = out + "/CropNewMenu-" + name + ".png";
                driver.SavePng(m, path);
                EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
                ASSERT_TRUE(m.CancelButton.Click());
            });
    }
    // Both globals outlive the test, so later tests start with no calendar file and in English.
    CalendarFile = "(None)";
    Language = 0;
}
