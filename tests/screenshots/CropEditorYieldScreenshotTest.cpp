// The yield formation, production, water stress, soil fertility and harvest index sheets of the annual crop
// editor drawn by the Qt front end for a grain, a leafy and a root crop, in both languages and both
// parameter sets, kept in the build tree (screenshots/) to be looked at.
#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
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
#include <tuple>

namespace {

// Walks the annual crop editor through its yield sheets, checks each layout and saves a picture of
// it. The tests pass their case to the editor through globals: crop, crop file, program settings
// and language are set first, then the editor is opened modally, and a callback selects the sheets
// and leaves by Cancel. The first test crosses three crop kinds, two parameter sets and two
// languages, which makes twelve openings; the second forces two warnings on the flowering sheet.
// Both put back the language at the end, as the globals outlive a test.
TEST(CropEditorYieldOnScreen, GrainLeafyAndRootCropsInBothLanguagesAndSets) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    CreateDialogs();
    CreateCropAnnualForms();
    LoadInitialSettings();
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    folder.CopyResource("DATA/GenericGDD.CRO");
    folder.CopyResource("DATA/Wageningen.Tnx");
    TemperatureFile = "Wageningen.Tnx";
    TemperatureFileFull = DataPath + TemperatureFile;
    std::string description;
    // Loaded once ahead of the loops: the period start in TemperatureRecord places the first crop
    // day of each kind.
    LoadClimateHeader(TemperatureFileFull, description, TemperatureRecord);
    const std::pair<int, const char*> kinds[] = {
        {CropKindFruitGrain, "grain"}, {CropKindLeafy, "leafy"}, {CropKindRootTuber, "root"}};
    for (auto [kind, kindName] : kinds) {
        CropFile = "GenericGDD.CRO";
        CropFileFull = DataPath + CropFile;
        // Read again for each kind, so the values set for the leafy crop do not carry over to the
        // root crop.
        ReadCropFile(CropFileFull);
        Crop.CropKind = kind;
        // The grain and root crops keep the file's own values for these two fields; the kind alone
        // is changed for them.
        if (kind == CropKindLeafy) {
            Crop.PotentialFruitExcess = -9;
            Crop.HIo = 85;
        }
        // The 121st day of the temperature record: for a record starting on 1 January that is 1
        // May, or 30 April in a leap year.
        Crop.FirstCropDay = TemperatureRecord.PeriodStartDayNumber + 120;
        UpdateCropDaysFromGDD(Crop.FirstCropDay);
        DeriveCropTimings();
        // Both end days count, hence the minus one: 125 days from day 1000 end on day 1124. It
        // comes after the two calls above so that it uses the DaysToMaturity they leave behind.
        Crop.LastCropDay = Crop.FirstCropDay + Crop.DaysToMaturity - 1;
        for (bool limited : {false, true})
            for (int language : {0, 1}) {
                Language = language;
                // The first lambda opens the editor and the second works in it while it is up.
                // kindName is copied by an init capture because C++17 does not let a lambda
                // capture a structured binding directly.
                test::OpenModal(
                    user, *CropNewMenu, [limited] { OpenCropEditor(limited); },
                    [&, kindName = kindName](TCropNewMenu& m) {
                        for (ui::TabSheet* s : {&m.TabSheetFlower, &m.ProductionSheet, &m.TabSheetStress,
                                                &m.TabSheetStressTemp, &m.SheetBiomassAffected, &m.HISheet}) {
                            // A sheet hidden for this crop or parameter set is passed over, so the
                            // number of pictures differs between combinations.
                            if (!s->TabVisible) continue;
                            // The flowering sheet is a page of DevPageControl, which lies on the
                            // development sheet, so both levels have to be selected. The other
                            // sheets are pages of CropPages itself.
                            if (s == &m.TabSheetFlower) {
                                ASSERT_TRUE(m.CropPages.SelectTab(m.DevelopmentSheet.PageIndex()));
                                ASSERT_TRUE(m.DevPageControl.SelectTab(s->PageIndex()));
                            } else {
                                ASSERT_TRUE(m.CropPages.SelectTab(s->PageIndex())) << s->Name;
                            }
                            // Sheet, kind, set and language all go into the name, for instance the
                            // ending "-grain-full-en". Leaving one out would let a later
                            // combination overwrite an earlier picture.
                            const std::string name = s->Name + "-" + kindName +
                                                     (limited ? "-limited" : "-full") +
                                                     (language == 1 ? "-fr" : "-en");
                            SCOPED_TRACE(name);
                            test::ExpectUsableLayout(m, name);
                            const std::string path = out + "/CropNewMenuYield-" + name + ".png";
                            driver.SavePng(m, path);
                            // A null image means that the file is absent or cannot be decoded, so
                            // this checks the saved picture from the disk.
                            EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
                            // The further states of the production sheet are taken with the full
                            // parameter set only.
                            if (s == &m.ProductionSheet && !limited) {
                                ASSERT_TRUE(m.RadioWPCO2.Click());
                                test::ExpectUsableLayout(m, name + "-co2");
                                driver.SavePng(m, out + "/CropNewMenuYield-" + name + "-co2.png");
                                // Leaves the CO2 view again before the explanation panels are
                                // opened, so they are drawn over the other view.
                                ASSERT_TRUE(m.RadioTrB.Click());
                                // The explanations open over the sheet: each on its own, laid out in itself.
                                for (auto [open, panel, close, what] :
                                     {std::tuple{&m.BitBtnDetails, static_cast<ui::Control*>(&m.PanelDetails),
                                                 &m.BitBtnDetailsClose, "details"},
                                      {&m.BitBtnOpenLegend, &m.PanelLegend, &m.BitBtnCloseLegend, "legend"},
                                      {&m.FruitButton, &m.PanelExcess, &m.ClosePotFruit, "fruits"}}) {
                                    // An explanation whose button is hidden for this crop is
                                    // skipped, not counted as a failure.
                                    if (!open->Visible) continue;
                                    test::ShowSheetsOf(*open);
                                    ASSERT_TRUE(open->Click()) << what;
                                    ASSERT_TRUE(panel->Visible) << what;
                                    test::ExpectUsableLayout(*panel, name + "-" + what);
                                    // The layout check above covers the panel alone, while the
                                    // picture shows the whole window.
                                    driver.SavePng(m,
                                                   out + "/CropNewMenuYield-" + name + "-" + what + ".png");
                                    // Closed before the next one opens, otherwise two panels could
                                    // stand in one picture.
                                    ASSERT_TRUE(close->Click()) << what;
                                }
                            }
                        }
                        // The callback has to end the modal window itself. The four openings of
                        // one kind share the same Crop, which is not read again between them.
                        ASSERT_TRUE(m.CancelButton.Click());
                    });
            }
    }
    Language = 0;
    TemperatureFile = NoFileName;
}

// The flowering sheet when the harvest index stops short of HIo (a canopy below the program's threshold)
// and when a root crop is harvested before its yield forms, in both languages.
TEST(CropEditorYieldOnScreen, AHarvestIndexShortOfHIoAndAHarvestBeforeYieldFormation) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    CreateDialogs();
    CreateCropAnnualForms();
    LoadInitialSettings();
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    WriteDefaultCrop();
    // Kept for the early harvest case and for putting the setting back at the end.
    const int threshold = ProgramSettings.CCThresholdHI;
    for (bool early : {false, true})
        for (int language : {0, 1}) {
            CropFile = "DEFAULT.CRO";
            CropFileFull = SimulPath + CropFile;
            // A fresh read in each pass drops the crop kind and the day counts that the early case
            // writes into Crop.
            ReadCropFile(CropFileFull);
            // At 100 a canopy cover below full stays under the threshold, which brings up the
            // harvest index warning. The early case takes the program's own value, so that only
            // its harvest date is unusual.
            ProgramSettings.CCThresholdHI = early ? threshold : 100;
            if (early) {
                Crop.CropKind = CropKindRootTuber;
                // Yield formation would start on day 130, ten days after the harvest on day 120.
                // Both are set before DeriveCropTimings so that the derived timings follow them.
                Crop.DaysToFloweringStart = 130;
                Crop.DaysToMaturity = 120;
            }
            DeriveCropTimings();
            Language = language;
            test::OpenModal(
                user, *CropNewMenu, [] { OpenCropEditor(false); },
                [&](TCropNewMenu& m) {
                    ASSERT_TRUE(m.CropPages.SelectTab(m.DevelopmentSheet.PageIndex()));
                    ASSERT_TRUE(m.DevPageControl.SelectTab(m.TabSheetFlower.PageIndex()));
                    const std::string name =
                        std::string(early ? "early" : "short") + (language == 1 ? "-fr" : "-en");
                    SCOPED_TRACE(name);
                    // Each case looks for its own label only; it does not check that the other one
                    // is hidden.
                    EXPECT_TRUE((early ? m.LabelToEarlyHarvested : m.LabelHIWarning).Visible);
                    test::ExpectUsableLayout(m, name);
                    driver.SavePng(m, out + "/CropNewMenuYield-TabSheetFlower-" + name + ".png");
                    ASSERT_TRUE(m.CancelButton.Click());
                });
        }
    ProgramSettings.CCThresholdHI = threshold;
    Language = 0;
}

} // namespace
