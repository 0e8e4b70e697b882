// The crop display's marks of a crop whose WP drops in yield formation and whose harvest index stops
// short of its reference, drawn by the Qt front end in both languages and kept in the build tree
// (screenshots/) to be looked at; the layout is checked with Qt's text metrics.
#include "core/CropFile.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "crop_annual/windows/CropDisplay.h"
#include "dialogs/DialogForms.h"
#include "support/CropDisplaySetup.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "ui_qt/QtDriver.h"

#include <filesystem>
#include <string>

namespace {

TEST(CropDisplayMarksOnScreen, WPDropAndHIShortfallInBothLanguages) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::PrepareCropDisplay(folder);
    test::UseCropFile("Generic.CRO");
    Crop.WPYieldFormation = 70;
    const int threshold = ProgramSettings.CCThresholdHI;
    ProgramSettings.CCThresholdHI = 100;
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    for (int language : {0, 1}) {
        Language = language;
        TCropDisplayBase& d = *DisplayCropForm;
        d.Show();
        d.RadioAllParam.SetChecked(true);
        ASSERT_TRUE(d.CropPages.SelectTab(d.ProductionSheet.PageIndex()));
        for (ui::TabSheet* sheet : {&d.HItabSheet, &d.TabSheetProductionSim}) {
            ASSERT_TRUE(d.PageControlProduction.SelectTab(sheet->PageIndex()));
            const std::string name = "DisplayCropForm-marks-" + sheet->Name + (language ? "-fr" : "-en");
            test::ExpectUsableLayout(d, name);
            driver.SavePng(d, out + "/" + name + ".png");
        }
        EXPECT_TRUE(d.ShapeHI.Visible);
        EXPECT_TRUE(d.ShapeWPdrop.Visible);
        d.Close();
    }
    ProgramSettings.CCThresholdHI = threshold;
    Language = 0;
}

} // namespace
