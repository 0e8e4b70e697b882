// The response charts of the annual crop editor drawn by the Qt front end in both languages, with the
// program's start settings and the example weather, and again on a crop that lacks what some charts need
// (no flowering, no salinity or fertility response, no temperature file), kept in the build tree
// (screenshots/) to be looked at.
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
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "ui_qt/QtDriver.h"

#include <QColor>
#include <QImage>

#include <filesystem>

namespace {

// Whether a part of the picture holds a pixel of the colour.
bool Shows(const QImage& image, const QRect& part, QColor colour) {
    // Both bounds are inclusive because QRect::right() and bottom() give the last pixel inside: a
    // part starting at x 10 and 96 wide runs from 10 to 105. The match is exact, so a pixel
    // blended at an antialiased edge does not count.
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (image.pixelColor(x, y) == colour) return true;
    // An empty part ends here too: with a width or height of zero the last pixel lies before the
    // first and the loops never run.
    return false;
}

// Turns a control's place into picture coordinates by adding Left and Top of the control and its
// ancestors. The walk stops before the topmost one, which has no parent, so the window's own
// position stays out of the sum. A chart at Left 10 in a panel at Left 30 on the form gives x =
// 40.
QRect OnForm(const ui::Control& c) {
    int x = 0, y = 0;
    for (const ui::Control* k = &c; k && k->Parent(); k = k->Parent()) {
        x += k->Left;
        y += k->Top;
    }
    // Pulls the area in by 2 pixels on each side, so that what is drawn on the control's edge
    // cannot satisfy a colour search: a chart 100 wide at x = 40 is searched from 42 to 137.
    return QRect(x + 2, y + 2, c.Width - 4, c.Height - 4);
}

// Each pass prepares the global crop, soil and temperature state, then opens the editor once per
// language. Nine sheets are shot each time; the complete crop adds six pictures of opened panels
// or ranges and the lacking one two, so a full run saves (15 + 11) * 2 = 52 pictures.
TEST(CropEditorChartsOnScreen, BothLanguagesWithAndWithoutWhatTheChartsNeed) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    CreateDialogs();
    CreateCropAnnualForms();
    LoadInitialSettings();
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    // The second pass reuses the globals of the first, so whatever one branch sets and the other
    // must not inherit, such as the temperature file, has to be assigned in both.
    for (bool lacking : {false, true}) {
        if (lacking) {
            WriteDefaultCrop();
            CropFile = "DEFAULT.CRO";
            CropFileFull = SimulPath + CropFile;
            TemperatureFile = NoFileName;
        } else {
            folder.CopyResource("DATA/GenericGDD.CRO");
            folder.CopyResource("DATA/Wageningen.Tnx");
            CropFile = "GenericGDD.CRO";
            CropFileFull = DataPath + CropFile;
            TemperatureFile = "Wageningen.Tnx";
            TemperatureFileFull = DataPath + TemperatureFile;
            std::string description;
            // The header has to be loaded before the crop is dated: the start day of the record is
            // the base of FirstCropDay further down.
            LoadClimateHeader(TemperatureFileFull, description, TemperatureRecord);
        }
        // The changes to Crop come after this read, otherwise the values from the file would
        // replace them.
        ReadCropFile(CropFileFull);
        if (lacking) {
            Crop.CropKind = CropKindLeafy;
            Crop.ECeLower = Crop.ECeUpper = -9;
            Crop.FertilityShapeCGC = Crop.FertilityShapeCCx = Crop.FertilityShapeWP =
                Crop.FertilityShapeDecline = 25.0;
            Crop.FertilityResponseOn = false;
            Crop.TranspirationGDDMin = -9;
        } else {
            // Sowing 120 days after the record begins ties the cycle to the days of the
            // temperature file. The calendar lengths are then worked out from the degree-days for
            // that sowing day, so the date must be set first.
            Crop.FirstCropDay = TemperatureRecord.PeriodStartDayNumber + 120;
            UpdateCropDaysFromGDD(Crop.FirstCropDay);
        }
        DeriveCropTimings();
        // The first day counts as a day of the cycle, hence the minus one: 100 days from day 121
        // end on day 220. DaysToMaturity must be up to date by now.
        Crop.LastCropDay = Crop.FirstCropDay + Crop.DaysToMaturity - 1;
        // A soil that stops the roots at 0.6 m, or none that does.
        SoilProfile.HorizonCount = lacking ? 1 : 2;
        // Both soils are 2.0 m deep, either as one horizon or as 0.6 + 1.4. With a count of 1 the
        // values written to the second horizon below are not part of the profile.
        SoilHorizons[0].Thickness = lacking ? 2.0 : 0.6;
        SoilHorizons[0].Penetrability = 100;
        SoilHorizons[1].Thickness = 1.4;
        SoilHorizons[1].Penetrability = 0;
        for (int language : {0, 1}) {
            Language = language;
            // The first lambda opens the editor and the second works in it while it is open.
            // Language is set beforehand so that the editor opens in it.
            test::OpenModal(
                user, *CropNewMenu, [] { OpenCropEditor(false); },
                [&](TCropNewMenu& m) {
                    ui::TabSheet* const sheets[] = {
                        &m.SheetMode,          &m.TabSheetFlower,   &m.ETSheet,
                        &m.TabSheetRoot,       &m.TabSheetCCo,      &m.TabSheetStress,
                        &m.TabSheetStressTemp, &m.TabSheetSalinity, &m.SheetBiomassAffected};
                    for (ui::TabSheet* s : sheets) {
                        // These three are pages of the inner control on the development sheet, so
                        // the outer sheet has to be brought forward first. PageIndex counts within
                        // a sheet's own page control; given to CropPages, their index would pick
                        // an unrelated sheet.
                        if (s == &m.TabSheetFlower || s == &m.TabSheetRoot || s == &m.TabSheetCCo) {
                            ASSERT_TRUE(m.CropPages.SelectTab(m.DevelopmentSheet.PageIndex()));
                            ASSERT_TRUE(m.DevPageControl.SelectTab(s->PageIndex()));
                        } else {
                            ASSERT_TRUE(m.CropPages.SelectTab(s->PageIndex()));
                        }
                        // Sheet, crop state and language together keep the file names distinct: a
                        // sheet named ETSheet gives "ETSheet-lacking-fr" in the second pass and
                        // "ETSheet-fr" in the first.
                        const std::string name =
                            s->Name + (lacking ? "-lacking" : "") + (language == 1 ? "-fr" : "-en");
                        SCOPED_TRACE(name);
                        test::ExpectUsableLayout(m, name);
                        const std::string path = out + "/CropNewMenuCharts-" + name + ".png";
                        driver.SavePng(m, path);
                        const QImage picture(QString::fromStdString(path));
                        // Reading the file back proves that a loadable picture was written, and
                        // the colour search below needs its pixels.
                        ASSERT_FALSE(picture.isNull());
                        // The ET chart says evaporation is blue: bare soil before the canopy closes shows it.
                        if (s == &m.ETSheet) {
                            EXPECT_TRUE(Shows(picture, OnForm(m.ImageKc), QColor(0, 0, 255)));
                            // The extraction terms, and the pattern of the root zone the soil cuts short.
                            EXPECT_EQ(m.PanelSLrestrictedTris.Visible, !lacking);
                            ASSERT_TRUE(m.SmaxButton.Click());
                            EXPECT_EQ(m.SmaxPanelAdj.Visible, !lacking);
                            test::ExpectUsableLayout(m, name + "-terms");
                            driver.SavePng(m, out + "/CropNewMenuCharts-" + name + "-terms.png");
                            // The adjusted pattern is opened from the panel that the check above
                            // expects only with the restricting soil. It is put away again before
                            // the extraction terms are closed.
                            if (!lacking) {
                                ASSERT_TRUE(m.BitBtnAdjPaternON.Click());
                                test::ExpectUsableLayout(m, name + "-pattern");
                                driver.SavePng(m, out + "/CropNewMenuCharts-" + name + "-pattern.png");
                                ASSERT_TRUE(m.BitBtnAdjPaternOFF.Click());
                            }
                            // The terms are closed before the ageing explanation opens, so that
                            // its layout check and picture do not include them.
                            ASSERT_TRUE(m.CloseSmax.Click());
                            ASSERT_TRUE(m.AgeingButton.Click());
                            test::ExpectUsableLayout(m, name + "-ageing");
                            driver.SavePng(m, out + "/CropNewMenuCharts-" + name + "-ageing.png");
                            ASSERT_TRUE(m.CloseButton.Click());
                        }
                        if (s == &m.TabSheetRoot && !lacking) {
                            ASSERT_TRUE(m.ButtonRootzoneExpansion.Click());
                            test::ExpectUsableLayout(m, name + "-expansion");
                            driver.SavePng(m, out + "/CropNewMenuCharts-" + name + "-expansion.png");
                            ASSERT_TRUE(m.CloseRZEButton.Click());
                        }
                        // The variation of the degree-days between years, on the mode sheet.
                        if (s == &m.SheetMode && !lacking) {
                            ASSERT_TRUE(m.ButtonPlotCVgdd.Click());
                            test::ExpectUsableLayout(m, name + "-variation");
                            driver.SavePng(m, out + "/CropNewMenuCharts-" + name + "-variation.png");
                        }
                        // The whole temperature file, with the crop cycle marked under both charts.
                        if (s == &m.TabSheetStressTemp && !lacking) {
                            // Each chart has its own range choice and the second one sits on the
                            // cold stress page, so the page is changed between the two clicks. The
                            // cycle marks are checked once both charts show the whole file.
                            ASSERT_TRUE(m.RadioRangeFile1.Click());
                            ASSERT_TRUE(
                                m.PageControlTempTransp.SelectTab(m.TabSheetColdStressTransp.PageIndex()));
                            ASSERT_TRUE(m.RadioRangeFile2.Click());
                            EXPECT_TRUE(m.ShapeCycle1.Visible && m.ShapeCycle2.Visible);
                            test::ExpectUsableLayout(m, name + "-file");
                            driver.SavePng(m, out + "/CropNewMenuCharts-" + name + "-file.png");
                            // Both charts go back to the crop cycle, so the sheets that follow are
                            // not shot with the range of the whole file.
                            ASSERT_TRUE(m.RadioRangeCycle1.Click());
                            ASSERT_TRUE(m.RadioRangeCycle2.Click());
                        }
                    }
                    ASSERT_TRUE(m.CancelButton.Click());
                });
        }
    }
    // The globals outlive the test, so the soil and the language are put back for tests that run
    // later in the same process.
    SoilProfile.HorizonCount = 0;
    Language = 0;
}

} // namespace
