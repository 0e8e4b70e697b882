// The annual crop editor drawn by the Qt front end, one picture per main sheet and language, kept in the
// build tree (screenshots/) to be looked at; the layout is checked with Qt's real text metrics.
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/TempProcessing.h"
#include "crop_annual/windows/CreateCrop.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "crop_annual/windows/CropUnit.h"
#include "dialogs/DialogForms.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/QtTesting.h"
#include "support/ScriptedUser.h"
#include "ui_qt/QtDriver.h"

#include <QApplication>
#include <QImage>

#include <filesystem>
#include <memory>

namespace {

// Opens the editor four times, for a crop in days and one in degree-days in each language, and
// walks through 13 pages. With the cold stress and growth stage views that makes at least 15
// pictures an opening, 60 in all, plus those of panels whose button is visible.
TEST(CropEditorOnScreen, EverySheetInBothLanguages) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    CreateDialogs();
    CreateCropAnnualForms();
    // The settings the program starts with: without them soil evaporation has no coefficient to show.
    LoadInitialSettings();
    // Fixed default temperatures keep what the sheets show the same from run to run.
    ProgramSettings.DefaultTmin = 5.0;
    ProgramSettings.DefaultTmax = 25.0;
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    // The two crops come from different folders: the default one is generated in the simulation
    // folder, the degree-day one is copied from the resources into the data folder. CropFileFull
    // has to follow the choice, since that path is what gets read.
    for (bool calendarDays : {true, false}) {
        if (calendarDays) {
            WriteDefaultCrop();
            CropFile = "DEFAULT.CRO";
            CropFileFull = SimulPath + CropFile;
        } else {
            folder.CopyResource("DATA/GenericGDD.CRO");
            CropFile = "GenericGDD.CRO";
            CropFileFull = DataPath + CropFile;
        }
        ReadCropFile(CropFileFull);
        Crop.FirstCropDay = 121; // 1 May, not linked to a year
        // Must follow both the read and the sowing day, as the derived timings belong to the crop
        // that the editor is about to show.
        DeriveCropTimings();
        for (int language : {0, 1}) {
            Language = language;
            // The full set shows every field.
            test::OpenModal(
                user, *CropNewMenu, [] { OpenCropEditor(false); },
                [&](TCropNewMenu& m) {
                    // A page to shoot: Sheet is a main page, Inner a page of the development
                    // sheet's own control, or null when the main page is shot as it opens.
                    struct Shot {
                        ui::TabSheet* Sheet;
                        ui::TabSheet* Inner;
                    };
                    // The development sheet comes four times, once for each inner page. The naming
                    // below relies on that: a repeated sheet without an inner page would write the
                    // same file twice.
                    const Shot shots[] = {{&m.SheetDescript, nullptr},
                                          {&m.SheetMode, nullptr},
                                          {&m.DevelopmentSheet, &m.TabSheetCCo},
                                          {&m.DevelopmentSheet, &m.CanopySheet},
                                          {&m.DevelopmentSheet, &m.TabSheetFlower},
                                          {&m.DevelopmentSheet, &m.TabSheetRoot},
                                          {&m.ETSheet, nullptr},
                                          {&m.ProductionSheet, nullptr},
                                          {&m.TabSheetStress, nullptr},
                                          {&m.TabSheetStressTemp, nullptr},
                                          {&m.TabSheetSalinity, nullptr},
                                          {&m.SheetBiomassAffected, nullptr},
                                          {&m.TabGrowingPeriod, nullptr}};
                    for (const Shot& s : shots) {
                        // The main page goes first, because the inner control lies on it. Each
                        // index is valid only in its own page control.
                        ASSERT_TRUE(m.CropPages.SelectTab(s.Sheet->PageIndex()));
                        if (s.Inner) {
                            ASSERT_TRUE(m.DevPageControl.SelectTab(s.Inner->PageIndex()));
                        }
                        // The inner page gives its name when there is one, otherwise the four
                        // development pictures would share a name. A sheet named SheetMode becomes
                        // "SheetMode-gdd-fr" for the degree-day crop in the second language.
                        const std::string name = (s.Inner ? s.Inner->Name : s.Sheet->Name) +
                                                 (calendarDays ? "-days" : "-gdd") +
                                                 (language == 1 ? "-fr" : "-en");
                        SCOPED_TRACE(name);
                        // The layout is checked on the same state that is saved next, so a
                        // reported problem can be looked up in the picture of that name.
                        test::ExpectUsableLayout(m, name);
                        const std::string path = out + "/CropNewMenu-" + name + ".png";
                        driver.SavePng(m, path);
                        EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
                        // The second page of the transpiration box is shot, then the first is
                        // selected again, so the picture of the fruit explanation below shows the
                        // sheet as it was.
                        if (s.Sheet == &m.TabSheetStressTemp) {
                            // The days of the period the cold stresses, the transpiration box's other page.
                            ASSERT_TRUE(
                                m.PageControlTempTransp.SelectTab(m.TabSheetColdStressTransp.PageIndex()));
                            test::ExpectUsableLayout(m, name + "-cold");
                            driver.SavePng(m, out + "/CropNewMenu-" + name + "-cold.png");
                            ASSERT_TRUE(
                                m.PageControlTempTransp.SelectTab(m.TabSheetKsCurveTransp.PageIndex()));
                        }
                        // Whether the button is visible depends on the crop, so the extra picture
                        // is taken only when there is something to open. The panel is closed
                        // afterwards to leave the sheet as found.
                        if (s.Sheet == &m.TabSheetStressTemp && m.FruitButtonBis.Visible) {
                            // The explanation of the potential fruits opens in the free space of the sheet
                            // (the one of the production sheet opens with it, hence a check of the panel
                            // alone).
                            ASSERT_TRUE(m.FruitButtonBis.Click());
                            test::ExpectUsableLayout(m.PanelExcessBis, name + "-fruits");
                            driver.SavePng(m, out + "/CropNewMenu-" + name + "-fruits.png");
                            ASSERT_TRUE(m.ClosePotFruitBis.Click());
                        }
                        // Tested for visibility first, because the click is asserted and would
                        // fail the test on a crop that does not offer the curves.
                        if (s.Sheet == &m.SheetBiomassAffected && m.EffectButton.Visible) {
                            // The response curves open in the place of their button.
                            ASSERT_TRUE(m.EffectButton.Click());
                            test::ExpectUsableLayout(m, name + "-effects");
                            driver.SavePng(m, out + "/CropNewMenu-" + name + "-effects.png");
                            ASSERT_TRUE(m.CloseESFPanel.Click());
                        }
                        // This sheet is the last of the list, and the stages are still closed
                        // before Cancel so that the editor is left without an open panel.
                        if (s.Sheet == &m.TabGrowingPeriod) {
                            // The growth stages open over the free space under the rows.
                            ASSERT_TRUE(m.BitBtnStages.Click());
                            test::ExpectUsableLayout(m, name + "-stages");
                            driver.SavePng(m, out + "/CropNewMenu-" + name + "-stages.png");
                            ASSERT_TRUE(m.ClosePanel3Button.Click());
                        }
                    }
                    // Ends the modal session; the next language starts with a new opening of the
                    // same form.
                    ASSERT_TRUE(m.CancelButton.Click());
                });
        }
    }
    // Puts back the language that the other tests in the process start from.
    Language = 0;
}

// The sheets of the cycle for a grain and a root/tuber crop in degree-days and a transplanted crop in
// calendar days, with both sets, on a soil whose second horizon stops the roots.
TEST(CropEditorOnScreen, TheCycleSheetsByKindSetAndLanguage) {
    // Four kinds, two sets and two languages give 16 openings of up to seven pages each, so at
    // most 112 pictures besides those of the opened HIo panel.
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    CreateDialogs();
    CreateCropAnnualForms();
    LoadInitialSettings();
    ProgramSettings.DefaultTmin = 5.0;
    ProgramSettings.DefaultTmax = 25.0;
    // The first horizon ends at 0.8 m and the second lets no roots in. With the Zmax of 1.2 m
    // given to each crop below, the soil stops the roots 0.4 m short of their potential depth.
    SoilProfile.HorizonCount = 2;
    SoilHorizons[0].Thickness = 0.8;
    SoilHorizons[0].Penetrability = 100;
    SoilHorizons[1].Thickness = 1.0;
    SoilHorizons[1].Penetrability = 0;
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    folder.CopyResource("DATA/GenericGDD.CRO");
    // Name goes into the file names; the other two fields are the changes made to the one example
    // crop that all kinds start from.
    struct Kind {
        const char* Name;
        int CropKind;
        bool Transplanted;
    };
    for (const Kind& k :
         {Kind{"grain", CropKindFruitGrain, false}, Kind{"tuber", CropKindRootTuber, false},
          Kind{"transplanted", CropKindFruitGrain, true}, Kind{"leafy", CropKindLeafy, false}}) {
        CropFile = "GenericGDD.CRO";
        CropFileFull = DataPath + CropFile;
        // Reading the file again for each kind drops the changes of the previous one. Without it
        // the leafy crop, which comes after the transplanted one, would still be transplanted and
        // in calendar days.
        ReadCropFile(CropFileFull);
        Crop.CropKind = k.CropKind;
        Crop.Zmax = 1.2;
        Crop.FirstCropDay = 121;
        // Done for the transplanted crop too, and before it is switched to calendar days: its
        // stages then have lengths in days that fit the sowing day, worked out while the crop was
        // still in degree-days.
        UpdateCropDaysFromGDD(Crop.FirstCropDay);
        if (k.Transplanted) {
            Crop.CalendarDaysMode = true;
            Crop.PlantingMethod = PlantingTransplanted;
        }
        // Comes last, once kind, planting method and mode are settled, since the timings are
        // derived from the finished crop.
        DeriveCropTimings();
        for (bool limited : {false, true})
            for (int language : {0, 1}) {
                Language = language;
                test::OpenModal(
                    user, *CropNewMenu, [limited] { OpenCropEditor(limited); },
                    [&](TCropNewMenu& m) {
                        // The second of a pair is the page inside the development sheet, or null
                        // when the first is shot alone.
                        const std::pair<ui::TabSheet*, ui::TabSheet*> shots[] = {
                            {&m.SheetMode, nullptr},
                            {&m.DevelopmentSheet, &m.TabSheetCCo},
                            {&m.DevelopmentSheet, &m.CanopySheet},
                            {&m.DevelopmentSheet, &m.TabSheetFlower},
                            {&m.DevelopmentSheet, &m.TabSheetRoot},
                            {&m.ETSheet, nullptr},
                            {&m.TabGrowingPeriod, nullptr}};
                        for (const auto& [sheet, inner] : shots) {
                            // A set may hide a sheet. Such a sheet is passed over here, before the
                            // selection that is asserted to succeed.
                            if (!sheet->TabVisible) continue;
                            ASSERT_TRUE(m.CropPages.SelectTab(sheet->PageIndex()));
                            if (inner) {
                                ASSERT_TRUE(m.DevPageControl.SelectTab(inner->PageIndex()));
                            }
                            // Kind, page, set and language are all in the name, as in
                            // "tuber-SheetMode-limited-fr"; leaving one out would let openings
                            // overwrite each other's pictures.
                            const std::string name =
                                std::string(k.Name) + "-" + (inner ? inner->Name : sheet->Name) +
                                (limited ? "-limited" : "-full") + (language == 1 ? "-fr" : "-en");
                            SCOPED_TRACE(name);
                            test::ExpectUsableLayout(m, name);
                            // The other tests save into the same folder, so the prefix of this one
                            // keeps its files apart from theirs.
                            const std::string path = out + "/CropNewMenuCycle-" + name + ".png";
                            driver.SavePng(m, path);
                            EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
                            if (inner == &m.TabSheetFlower && m.ButtonReached.Visible) {
                                // When a leafy crop reaches HIo, opened beside its chart.
                                ASSERT_TRUE(m.ButtonReached.Click());
                                test::ExpectUsableLayout(m, name + "-reached");
                                driver.SavePng(m, out + "/CropNewMenuCycle-" + name + "-reached.png");
                                // Closed again before the next page of the development sheet is
                                // selected and shot.
                                ASSERT_TRUE(m.CloseReachedButton.Click());
                            }
                        }
                        // The editor is left through Cancel after each opening, which lets
                        // OpenModal return to the loops over set and language.
                        ASSERT_TRUE(m.CancelButton.Click());
                    });
            }
    }
    Language = 0;
}

// This dialog is opened with Show and not modally, so the test drives it directly and needs no
// scripted user. Two languages and two crop types give four pictures.
TEST(CropEditorOnScreen, TheCreationDialogInBothLanguages) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    CreateDialogs();
    CreateCropAnnualForms();
    // Puts a default crop in place before the dialog is shown.
    WriteDefaultCrop();
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    for (int language : {0, 1}) {
        Language = language;
        for (bool forage : {false, true}) {
            // The same dialog object serves all four rounds, so each Show below is matched by a
            // Close at the end of the round. Language is set before Show so that the dialog
            // appears in it.
            TCreateCropMenu& d = *CreateCropMenu;
            d.Show();
            // The annual rounds click nothing and take the dialog as Show leaves it; only the
            // forage rounds change the choice.
            if (forage) {
                ASSERT_TRUE(d.RadioForage.Click());
            }
            // Gives "annual-en", "forage-en", "annual-fr" and "forage-fr", one file for each
            // round.
            const std::string name =
                std::string(forage ? "forage" : "annual") + (language == 1 ? "-fr" : "-en");
            SCOPED_TRACE(name);
            test::ExpectUsableLayout(d, name);
            const std::string path = out + "/CreateCropMenu-" + name + ".png";
            driver.SavePng(d, path);
            // An image that cannot be loaded is null, so this catches a picture that was not
            // written or is unreadable. The test carries on, and the remaining rounds still save
            // theirs.
            EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
            d.Close();
        }
    }
    // The language is shared by the whole process and goes back to the first one for whatever runs
    // next.
    Language = 0;
}

} // namespace
