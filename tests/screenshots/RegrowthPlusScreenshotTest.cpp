// The cutting-interval estimator drawn by the Qt front end in both languages, with its temperature box
// open and closed, kept in the build tree (screenshots/) to be looked at.
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/Global.h"
#include "crop_tools/windows/CropToolsForms.h"
#include "crop_tools/windows/RegrowthPlus.h"
#include "dialogs/DialogForms.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "ui_qt/QtDriver.h"

#include <QImage>

#include <filesystem>

namespace {

// Draws the cutting-interval estimator and then the window that displays its interval, once per
// language, and saves each view as a PNG. The setup comes first: the forms are created once, the
// crop is loaded and the temperature settings are fixed. Both passes of the loop then reuse the
// same forms and differ only in the global Language. Each window is driven inside a callback that
// checks the layout, saves the picture and closes the window.
TEST(RegrowthPlusOnScreen, BothLanguages) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    CreateDialogs();
    CreateCropToolsForms();
    folder.CopyResource("DATA/Generic.CRO");
    folder.CopyResource("DATA/Wageningen.Tnx");
    ReadCropFile(DataPath + "Generic.CRO");
    DeriveCropTimings();
    // Set after the crop file is read, so that the reading cannot put another kind in its place.
    Crop.CropKind = CropKindForage;
    TemperatureFile = NoFileName;
    ProgramSettings.DefaultTmin = 12.0;
    ProgramSettings.DefaultTmax = 28.0;
    ProgramSettings.GDDMethod = 3;
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    for (int language : {0, 1}) {
        Language = language;
        test::OpenModal(
            user, *FormRegrowthPlus, [] { EstimateCCAfterCutting(25, 30); },
            [&](TFormRegrowthPlus& f) {
                // The closed box has to come first: the one click on the button opens it for the
                // second picture, within the same showing of the window.
                for (bool open : {false, true}) {
                    if (open) {
                        ASSERT_TRUE(f.OpenClimButton.Click());
                    }
                    // With the box open and language 1 this gives "FormRegrowthPlus-defaults-fr";
                    // closed and in language 0, "FormRegrowthPlus-en". The four names differ, so
                    // no picture overwrites another.
                    const std::string name = std::string("FormRegrowthPlus") + (open ? "-defaults" : "") +
                                             (language == 1 ? "-fr" : "-en");
                    SCOPED_TRACE(name);
                    test::ExpectUsableLayout(f, name);
                    const std::string path = out + "/" + name + ".png";
                    driver.SavePng(f, path);
                    // Reading the file back proves that it was written and decodes as an image,
                    // since QImage is null otherwise.
                    EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
                }
                ASSERT_TRUE(f.CancelButton.Click());
            });
        // The estimator was left by Cancel, so the same 25 and 30 are passed here directly.
        test::OpenModal(
            user, *FormDisplayRegrowthPlus, [] { DisplayCuttingInterval(25, 30); },
            [&](TFormDisplayRegrowthPlus& d) {
                const std::string name =
                    std::string("FormDisplayRegrowthPlus") + (language == 1 ? "-fr" : "-en");
                SCOPED_TRACE(name);
                test::ExpectUsableLayout(d, name);
                driver.SavePng(d, out + "/" + name + ".png");
                // The read-only window offers no Cancel: it is left by its close box.
                EXPECT_TRUE(d.CloseByUser());
            });
    }
    // Language is global and would otherwise stay at 1 for whatever runs next in this process.
    Language = 0;
}

} // namespace
