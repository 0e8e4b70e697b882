// The soil fertility calibration drawn by the Qt front end in both languages, after a Start whose trial
// season cannot give the observed biomass, kept in the build tree (screenshots/) to be looked at.
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/Global.h"
#include "crop_tools/windows/CalibrationSF.h"
#include "crop_tools/windows/CropToolsForms.h"
#include "dialogs/DialogForms.h"
#include "support/FieldInput.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "ui_qt/QtDriver.h"

#include <QImage>

#include <filesystem>

namespace {

TEST(CalibrationOnScreen, ACalibrationThatDidNotConvergeInBothLanguages) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    CreateDialogs();
    CreateCropToolsForms();
    WriteDefaultCrop();
    ReadCropFile(SimulPath + "DEFAULT.CRO");
    DeriveCropTimings();
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    // An uncalibrated crop at full cover on day 9 and declining from day 10: no calibration reaches a fifth
    // of the biomass.
    rep_Crop crop = Crop;
    crop.FertilityResponseOn = false;
    crop.DaysToCCx = 9;
    crop.DaysToSenescenceStart = 10;
    for (int language : {0, 1}) {
        Language = language;
        test::OpenModal(
            user, *CalibrateSFMenu,
            [&] { OpenCalibrateSFMenu(crop, 12.0, 28.0, crop.FloweringDeterminancy); },
            [&](TCalibrateSFMenu& f) {
                test::TypeInto(f.EditBrel, "20");
                f.Step1Button.Click();
                EXPECT_FALSE(f.TargetReached());
                for (int page : {1, 2}) {
                    f.PageControlCalibrationSF.SelectTab(page);
                    const std::string name = std::string("CalibrateSFMenu-notreached-") +
                                             std::to_string(page) + (language == 1 ? "-fr" : "-en");
                    SCOPED_TRACE(name);
                    test::ExpectUsableLayout(f, name);
                    const std::string path = out + "/" + name + ".png";
                    driver.SavePng(f, path);
                    EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
                }
                // The WP* chart of the result, under the caption that says what it holds.
                f.SFPageControl.SelectTab(f.TabSFWP.PageIndex());
                const std::string name =
                    std::string("CalibrateSFMenu-notreached-wp") + (language == 1 ? "-fr" : "-en");
                test::ExpectUsableLayout(f, name);
                driver.SavePng(f, out + "/" + name + ".png");
                f.CloseByUser();
            });
        EXPECT_FALSE(CalibrateSFMenu->Showing());
    }
    Language = 0;
}

} // namespace
