// The salinity and production pages of the annual crop editor with their panels open (the production
// summary also with its flowchart in detail), drawn by the Qt front end for a grain crop in degree-days
// and a leafy, a root and a transplanted crop in calendar days, in both languages and both parameter
// sets, kept in the build tree (screenshots/) to be looked at.
#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/SoilFile.h"
#include "core/TempProcessing.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "crop_annual/windows/CropUnit.h"
#include "dialogs/DialogForms.h"
#include "support/FieldInput.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "ui_qt/QtDriver.h"

#include <QImage>

#include <filesystem>
#include <string>

// Four crops, two languages and two parameter sets open the editor 16 times. The full set gives
// ten pictures and the limited one seven, as it skips the three of salinity: 17 * 2 * 4 = 136 in
// all.
TEST(CropEditorPagesOnScreen, SalinityAndProductionPagesWithTheirPanels) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    CreateDialogs();
    CreateCropAnnualForms();
    LoadInitialSettings();
    // The crops in calendar days run without a temperature file, so fixed default temperatures
    // keep their pictures from depending on other settings.
    ProgramSettings.DefaultTmin = 5.0;
    ProgramSettings.DefaultTmax = 25.0;
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    // A row chooses both the source of the crop and the changes made to it: DegreeDays takes the
    // example crop with its weather, the others start from the default crop. Name goes into the
    // file names and must stay unique, or one crop's pictures would overwrite another's.
    const struct {
        const char* Name;
        bool DegreeDays;
        int Kind;
        bool Transplanted;
    } kinds[] = {{"grain-gdd", true, CropKindFruitGrain, false},
                 {"leafy-days", false, CropKindLeafy, false},
                 {"root-days", false, CropKindRootTuber, false},
                 {"transplanted-days", false, CropKindFruitGrain, true}};
    for (const auto& kind : kinds) {
        if (kind.DegreeDays) {
            folder.CopyResource("DATA/GenericGDD.CRO");
            folder.CopyResource("DATA/Wageningen.Tnx");
            CropFile = "GenericGDD.CRO";
            CropFileFull = DataPath + CropFile;
            TemperatureFile = "Wageningen.Tnx";
            TemperatureFileFull = DataPath + TemperatureFile;
            std::string description;
            LoadClimateHeader(TemperatureFileFull, description, TemperatureRecord);
        } else {
            // The default crop is first written to the simulation folder and then goes through the
            // same ReadCropFile call as the example crop.
            WriteDefaultCrop();
            CropFile = "DEFAULT.CRO";
            CropFileFull = SimulPath + CropFile;
            TemperatureFile = NoFileName;
        }
        ReadCropFile(CropFileFull);
        // The row's kind and planting method are laid over the crop just read, and before the
        // timings are derived, so that these are computed for the changed crop.
        Crop.CropKind = kind.Kind;
        if (kind.Transplanted) Crop.PlantingMethod = PlantingTransplanted;
        Crop.ECeLower = 2;
        Crop.ECeUpper = 12;
        Crop.FreshYieldDryMatter = kind.Kind == CropKindRootTuber ? 25 : -9;
        if (kind.DegreeDays) {
            Crop.FirstCropDay = TemperatureRecord.PeriodStartDayNumber + 120;
            // Needs the temperature file and the sowing day set above. The calendar-day rows skip
            // it because their lengths are already in days.
            UpdateCropDaysFromGDD(Crop.FirstCropDay);
        } else {
            Crop.FirstCropDay = 121;
        }
        DeriveCropTimings();
        // Inclusive of the first day: a crop of 125 days sown on day 121 ends on day 245.
        Crop.LastCropDay = Crop.FirstCropDay + Crop.DaysToMaturity - 1;
        SoilProfile.HorizonCount = 2;
        SoilHorizons[0].Thickness = 0.6;
        SoilHorizons[1].Thickness = 1.4;
        for (int language : {0, 1}) {
            Language = language;
            for (bool limited : {false, true}) {
                test::OpenModal(
                    user, *CropNewMenu, [limited] { OpenCropEditor(limited); },
                    [&](TCropNewMenu& m) {
                        // Builds the part of the name shared by the pictures of one opening, for
                        // instance "-root-days-limited-fr".
                        const std::string tail = std::string("-") + kind.Name + (limited ? "-limited" : "") +
                                                 (language == 1 ? "-fr" : "-en");
                        // The page passed in only supplies the name; the picture shows whatever
                        // the editor has in front. Callers must therefore select the page and open
                        // its panels before calling.
                        auto shoot = [&](const ui::TabSheet& page, const std::string& what) {
                            const std::string name = page.Name + what + tail;
                            SCOPED_TRACE(name);
                            test::ExpectUsableLayout(m, name);
                            const std::string path = out + "/CropNewMenuPages-" + name + ".png";
                            driver.SavePng(m, path);
                            EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
                        };
                        // The limited set hides the salinity sheet.
                        if (!limited) {
                            test::SelectPage(m.TabSheetSalinity);
                            shoot(m.TabSheetKs, "");
                            test::SelectPage(m.TabSheetSaltResponse);
                            // Both panels are opened before the one picture, so the layout check
                            // covers them together.
                            ASSERT_TRUE(m.BitBtnCalibCCsalt.Click());
                            ASSERT_TRUE(m.CCxSaltButton.Click());
                            shoot(m.TabSheetSaltCC, "-calibrate");
                            test::SelectPage(m.TabSheetSaltSto);
                            ASSERT_TRUE(m.BitBtnSoil.Click());
                            ASSERT_TRUE(m.BitBtnCalibECswResp.Click());
                            shoot(m.TabSheetSaltSto, "-soil");
                        }
                        test::SelectPage(m.ProductionSheet);
                        // The button is not on show for each combination of crop and set, and a
                        // click is asserted to succeed, so it is pressed only when visible.
                        if (m.AdaptedButton.Visible) {
                            ASSERT_TRUE(m.AdaptedButton.Click());
                        }
                        shoot(m.CWPtabsheet, "-co2");
                        // The same page is shot twice, before and after this click; the "-cycle"
                        // ending keeps the second picture from replacing the first.
                        ASSERT_TRUE(m.ButtonWPy.Click());
                        shoot(m.CWPtabsheet, "-cycle");
                        test::SelectPage(m.HItabSheet);
                        shoot(m.HItabSheet, "");
                        test::SelectPage(m.TabSheetDryMatter);
                        shoot(m.TabSheetDryMatter, "");
                        // The dry matter choice is made first, then the indicative yield is
                        // opened, and the picture shows the result of both.
                        ASSERT_TRUE(m.RadioDMyes.Click());
                        ASSERT_TRUE(m.BitBtnFYield.Click());
                        shoot(m.TabSheetDryMatter, "-indicative");
                        test::SelectPage(m.TabSheetProductionSim);
                        EXPECT_EQ(m.PanelGDD.Visible, kind.DegreeDays);
                        if (kind.DegreeDays) {
                            // The space after the number makes the comparison cover the whole
                            // figure: with 1800 degree-days the caption must begin with "1800 ",
                            // so "18005 ..." fails although it starts with the same digits. A
                            // caption that is too short fails as well, without an exception.
                            const std::string gdd = std::to_string(Crop.GDDToMaturity) + " ";
                            EXPECT_EQ(m.LabelGDDCycle.Caption().substr(0, gdd.size()), gdd);
                        }
                        shoot(m.TabSheetProductionSim, "");
                        ASSERT_TRUE(m.BitBtnDetails.Click());
                        shoot(m.TabSheetProductionSim, "-flowchart");
                        // Closes the editor so that OpenModal can return and the next set or
                        // language can open it afresh.
                        ASSERT_TRUE(m.CancelButton.Click());
                    });
            }
        }
    }
    // Language is global, so tests that follow in the same process would otherwise run in the
    // second one.
    Language = 0;
}
