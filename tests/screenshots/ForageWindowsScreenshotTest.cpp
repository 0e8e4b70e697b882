// The windows a forage crop whose cycle crosses the year end passes through, drawn by the Qt front end in
// both languages and kept in the build tree (screenshots/): the creation dialog, the perennial editor, the
// field management editor's mulch and weed pages, a new field management file, and the display of a
// forage project.
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "crop_annual/windows/CreateCrop.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "dialogs/DialogForms.h"
#include "management/windows/CreateMan.h"
#include "management/windows/ManagementForms.h"
#include "management/windows/ManagementUnit.h"
#include "project/windows/ProjectCharact.h"
#include "project/windows/ProjectForms.h"
#include "shell/ShellForms.h"
#include "support/FieldInput.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "ui_qt/QtDriver.h"

#include <QImage>

#include <filesystem>

namespace {

// The screenshot program sets up one Qt application for all its tests.

TEST(ForageWindowsOnScreen, ACycleAcrossTheYearEndInBothLanguages) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    // The form sets are created first because the test reaches the windows through global pointers
    // such as CreateCropMenu and ManagementMenu.
    CreateDialogs();
    CreateShellDialogs();
    CreateCropAnnualForms();
    CreateCropPerennialForms();
    CreateManagementForms();
    CreateProjectForms();
    LoadInitialSettings();
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    // Shared by all windows below: checks the layout, saves under the prefix "Forage-" and reads
    // the picture back. The name carries the language, so the second pass does not overwrite the
    // first.
    auto shoot = [&](ui::Form& f, const std::string& name) {
        SCOPED_TRACE(name);
        test::ExpectUsableLayout(f, name);
        const std::string path = out + "/Forage-" + name + ".png";
        driver.SavePng(f, path);
        EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
    };
    for (int language : {0, 1}) {
        Language = language;
        const std::string lang = language == 1 ? "-fr" : "-en";
        // Set in each pass, because writing the project runs at the end of the previous one leaves
        // 1 April 1993 here.
        Crop.FirstCropDay = DateToDayNumber(1, 5, 1901);

        TCreateCropMenu& d = *CreateCropMenu;
        // Shown without a modal loop, so the steps can run in line and the choices can be read
        // from d.New afterwards.
        d.Show();
        ASSERT_TRUE(d.RadioForage.Click());
        ASSERT_TRUE(d.ComboBoxMonth.Pick(2));
        shoot(d, "CreateCropMenu" + lang);
        ASSERT_TRUE(d.EditFileName.Click());
        // Typed after the picture is taken, so the picture shows the name field before this entry.
        test::TypeOver(d.EditFileName, language == 1 ? "Prairie" : "Meadow");
        d.Hide();
        // Create as the dialog does, without its modal editor.
        Crop = NewCropDefaults(Crop, d.New, true);
        // The same name as typed into the dialog, set here by hand; each language gets its own
        // crop file.
        CropFile = language == 1 ? "Prairie.CRO" : "Meadow.CRO";
        CropFileFull = DataPath + CropFile;
        WriteCropFile(CropFileFull);
        PerennialPeriod = d.New.Calendar;
        // The crop file has to be written first, as the calendar is appended to it.
        AppendPerennialCalendar(CropFileFull, PerennialPeriod);
        // Crop was replaced as a whole above, so its timings are derived anew before the editor
        // opens.
        DeriveCropTimings();

        test::OpenModal(
            user, *CropPlusMenu, [] { OpenCropPlusEditor(false); },
            [&](TCropPlusMenu& p) {
                shoot(p, "CropPlusMenu" + lang);
                ASSERT_TRUE(p.CancelButton.Click());
            });

        // Stays on for the mulch and weed pages and for the creation dialog, and is switched off
        // after them so that the next pass starts without cuttings.
        FieldManagement.CuttingsOn = true;
        TManagementMenu& m = *ManagementMenu;
        m.Show();
        ASSERT_TRUE(m.ManagementPages.SelectTab(m.MulchSheet.PageIndex()));
        ASSERT_TRUE(m.EditProcentMulch.Click());
        test::TypeOver(m.EditProcentMulch, "50");
        // Leaving the field ends the entry as a user would by moving on, so the picture is taken
        // with the entry finished.
        ASSERT_TRUE(m.EditProcentMulch.Leave());
        shoot(m, "ManagementMenu-MulchSheet" + lang);
        ASSERT_TRUE(m.ManagementPages.SelectTab(m.WeedSheet.PageIndex()));
        ASSERT_TRUE(m.EditRC.Click());
        test::TypeOver(m.EditRC, "20");
        ASSERT_TRUE(m.EditRC.Leave());
        shoot(m, "ManagementMenu-WeedSheet" + lang);
        m.Hide();

        TCreateManagementMenu& c = *CreateManagementMenu;
        c.Show();
        shoot(c, "CreateManagementMenu" + lang);
        c.Hide();
        FieldManagement.CuttingsOn = false;

        // A forage project of two years, shown while no climate is in use.
        auto writeRun = [&](int nr, int yearNr, int simFirst, int simLast, int cropFirst, int cropLast) {
            // WriteProjectRun gets only the file, the run number and the year number, so the
            // periods travel through these globals. They keep the values of the last run written.
            Simulation.FirstSimDay = simFirst;
            Simulation.LastSimDay = simLast;
            Crop.FirstCropDay = cropFirst;
            Crop.LastCropDay = cropLast;
            WriteProjectRun(DataPath + "Meadow.PRM", nr, yearNr);
        };
        ClimFile = ClimDataSetName = NoFileName;
        ClimFileFull = NoFileName;
        folder.Write("DATA/Wet.CLI", "Wet years\n 7.1 : version\n");
        // The climate file is in use only while the two runs are written; the names are cleared
        // again before the project is displayed.
        ClimFile = "Wet.CLI";
        ClimFileFull = DataPath + ClimFile;
        // The first run simulates exactly its crop cycle, 1 May to 18 October 1992.
        writeRun(1, 1, DateToDayNumber(1, 5, 1992), DateToDayNumber(18, 10, 1992),
                 DateToDayNumber(1, 5, 1992), DateToDayNumber(18, 10, 1992));
        // The second run starts on 19 October 1992, the day after the first ends, and crosses the
        // year end. Its crop grows from 1 April to 18 October 1993, so the simulation starts
        // before the crop and ends four days after it.
        writeRun(2, 2, DateToDayNumber(19, 10, 1992), DateToDayNumber(22, 10, 1993),
                 DateToDayNumber(1, 4, 1993), DateToDayNumber(18, 10, 1993));
        ClimFile = ClimDataSetName = ClimFileFull = NoFileName;
        // The handler is registered before the window is opened, since it has to act while the
        // opening call is still running. One step up moves the display from the first run to the
        // second.
        user.OnModal("ProjectCharMenu", [&](ui::Form& f) {
            auto& x = static_cast<TProjectCharMenu&>(f);
            EXPECT_TRUE(x.SpinButton1.ClickUp());
            shoot(x, "ProjectCharMenu-run2" + lang);
            x.CloseByUser();
        });
        OpenProjectCharMenu(ProjectCharView::Preview, "PRM", "Meadow.PRM");
    }
    Language = 0;
}

} // namespace
