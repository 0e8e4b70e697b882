// The perennial crop editor drawn by the Qt front end, one picture per main sheet and language, kept in
// the build tree (screenshots/) to be looked at; the layout is checked with Qt's real text metrics.
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/PerennialCalendar.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "dialogs/DialogForms.h"
#include "runtime/Numbers.h"
#include "support/FieldInput.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "ui_qt/QtDriver.h"

#include <QImage>

#include <filesystem>

namespace {

TEST(PerennialEditorOnScreen, EverySheetInBothLanguages) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    CreateDialogs();
    CreateCropAnnualForms();
    CreateCropPerennialForms();
    ProgramSettings.DefaultTmin = 5.0;
    ProgramSettings.DefaultTmax = 25.0;
    ClimDataSetName = TemperatureFile = CalendarFile = NoFileName;
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    WriteDefaultCrop();
    // A loam for the stomata of the salinity sheet.
    SoilFile = "Loam.SOL";
    SoilProfile.HorizonCount = 1;
    SoilHorizons[0].SAT = 46;
    SoilHorizons[0].FC = 31;
    SoilHorizons[0].WP = 15;
    Crop.CropKind = CropKindForage;
    Crop.FirstYearSown = true;
    Crop.FirstYearZmin = Crop.Zmin;
    Crop.FirstCropDay = DateToDayNumber(1, 4, 1901) /* no climate: not linked to a year */;
    Crop.DaysToMaturity = 214;
    Crop.DaysToSenescenceStart = 184;
    Crop.SeedlingCover = 5;
    Crop.RegrowthPlantCover = 50; // a later year regrows from plants ten times a seedling
    Crop.SelfThinningYears = 7;
    Crop.SelfThinningShape = 0.5;
    Crop.AssimilateTransfer = {true, 30, 20, 60};
    PerennialPeriod = rep_PerennialPeriod{};
    PerennialPeriod.RestartMonth = 4;
    PerennialPeriod.EndMonth = 10;
    CropFile = "Grass.CRO";
    CropFileFull = DataPath + CropFile;
    WriteCropFile(CropFileFull);
    AppendPerennialPeriod(CropFileFull, PerennialPeriod);
    ReadCropFile(CropFileFull);
    DeriveCropTimings();
    // A second horizon the roots penetrate only half: the root zone and its extraction are limited.
    SoilProfile.HorizonCount = 2;
    SoilHorizons[0].Thickness = 0.4;
    SoilHorizons[0].Penetrability = 100;
    SoilHorizons[1].Thickness = 2.0;
    SoilHorizons[1].Penetrability = 50;
    for (int language : {0, 1}) {
        Language = language;
        test::OpenModal(
            user, *CropPlusMenu, [] { OpenCropPlusEditor(false); },
            [&](TCropPlusMenu& m) {
                struct Shot {
                    ui::TabSheet* Sheet;
                    ui::TabSheet* Inner;
                };
                // The legend of the edit fields, on the second tab of the description.
                ASSERT_TRUE(m.CropPages.SelectTab(m.SheetDescript.PageIndex()));
                ASSERT_TRUE(m.PageControlDescription.SelectTab(m.TabSheetEditFields.PageIndex()));
                test::ExpectUsableLayout(m,
                                         std::string("TabSheetEditFields") + (language == 1 ? "-fr" : "-en"));
                driver.SavePng(m, out + "/CropPlusMenu-TabSheetEditFields" + (language == 1 ? "-fr" : "-en") +
                                      ".png");
                ASSERT_TRUE(m.PageControlDescription.SelectTab(m.TabSheetPureDescript.PageIndex()));
                const Shot shots[] = {{&m.SheetDescript, nullptr},
                                      {&m.SheetMode, nullptr},
                                      {&m.ETSheet, nullptr},
                                      {&m.TabSheetStressTemp, nullptr},
                                      {&m.DevelopmentSheet, &m.TabSheetCCo},
                                      {&m.DevelopmentSheet, &m.CanopySheet},
                                      {&m.DevelopmentSheet, &m.TabSheetRoot},
                                      {&m.DevelopmentSheet, &m.TabSelfThinning},
                                      {&m.TabSheetStress, nullptr},
                                      {&m.TabSheetStressTemp, nullptr},
                                      {&m.TabSheetSalinity, nullptr},
                                      {&m.ProductionSheet, nullptr},
                                      {&m.SheetBiomassAffected, nullptr},
                                      {&m.TabSheetTransfer, nullptr},
                                      {&m.SheetMode, nullptr},
                                      {&m.DevelopmentSheet, &m.HItabSheet},
                                      {&m.TabGrowingPeriod, nullptr}};
                auto shoot = [&](const Shot& s, const std::string& suffix) {
                    ASSERT_TRUE(m.CropPages.SelectTab(s.Sheet->PageIndex()));
                    if (s.Inner) {
                        ASSERT_TRUE(m.DevPageControl.SelectTab(s.Inner->PageIndex()));
                    }
                    const std::string name =
                        (s.Inner ? s.Inner->Name : s.Sheet->Name) + suffix + (language == 1 ? "-fr" : "-en");
                    SCOPED_TRACE(name);
                    test::ExpectUsableLayout(m, name);
                    const std::string path = out + "/CropPlusMenu-" + name + ".png";
                    driver.SavePng(m, path);
                    EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
                };
                for (const Shot& s : shots)
                    shoot(s, "");
                // The decline set directly, with the canopy chart; a later year regrowing from full rooting
                // depth.
                ASSERT_TRUE(m.CropPages.SelectTab(m.DevelopmentSheet.PageIndex()));
                ASSERT_TRUE(m.DevPageControl.SelectTab(m.TabSelfThinning.PageIndex()));
                ASSERT_TRUE(m.BitBtnSwitch2.Click());
                shoot({&m.DevelopmentSheet, &m.TabSelfThinning}, "-canopy");
                // The extraction terms with the pattern of the root zone the soil limits; WP against CO2 with
                // its reference.
                ASSERT_TRUE(m.CropPages.SelectTab(m.ETSheet.PageIndex()));
                ASSERT_TRUE(m.SmaxButton.Click());
                ASSERT_TRUE(m.SmaxPanelAdj.Visible);
                shoot({&m.ETSheet, nullptr}, "-extraction");
                ASSERT_TRUE(m.CloseSmax.Click());
                ASSERT_TRUE(m.CropPages.SelectTab(m.ProductionSheet.PageIndex()));
                ASSERT_TRUE(m.RadioWPCO2.Click());
                shoot({&m.ProductionSheet, nullptr}, "-co2");
                ASSERT_TRUE(m.RadioTrB.Click());
                // The inner pages of the sheets shared with the annual editor, and the boxes the production
                // page opens.
                struct Inner {
                    ui::TabSheet* Sheet;
                    ui::PageControl* Pages;
                    ui::TabSheet* Page;
                };
                for (const Inner& i :
                     {Inner{&m.TabSheetStressTemp, &m.PageControlTempTransp, &m.TabSheetColdStressTransp},
                      Inner{&m.TabSheetSalinity, &m.PageControlSalt, &m.TabSheetSaltResponse},
                      Inner{&m.TabSheetSalinity, &m.PageControlSaltResp, &m.TabSheetSaltSto},
                      Inner{&m.ProductionSheet, &m.PageControlProduction, &m.TabSheetDryMatter}}) {
                    ASSERT_TRUE(m.CropPages.SelectTab(i.Sheet->PageIndex()));
                    ASSERT_TRUE(i.Pages->SelectTab(i.Page->PageIndex())) << i.Page->Name;
                    shoot({i.Sheet, nullptr}, "-" + i.Page->Name);
                }
                // Back to the first inner pages, as the later pictures show them.
                ASSERT_TRUE(m.CropPages.SelectTab(m.TabSheetSalinity.PageIndex()));
                ASSERT_TRUE(m.PageControlSalt.SelectTab(m.TabSheetSaltResponse.PageIndex()));
                ASSERT_TRUE(m.PageControlSaltResp.SelectTab(m.TabSheetSaltCC.PageIndex()));
                ASSERT_TRUE(m.PageControlSalt.SelectTab(m.TabSheetKs.PageIndex()));
                ASSERT_TRUE(m.CropPages.SelectTab(m.TabSheetStressTemp.PageIndex()));
                ASSERT_TRUE(m.PageControlTempTransp.SelectTab(m.TabSheetKsCurveTransp.PageIndex()));
                ASSERT_TRUE(m.CropPages.SelectTab(m.ProductionSheet.PageIndex()));
                ASSERT_TRUE(m.PageControlProduction.SelectTab(m.CWPtabsheet.PageIndex()));
                ASSERT_TRUE(m.ButtonWPy.Click());
                shoot({&m.ProductionSheet, nullptr}, "-GroupBoxWPy");
                ASSERT_TRUE(m.CloseWPyButton.Click());
                ASSERT_TRUE(m.AdaptedButton.Click());
                shoot({&m.ProductionSheet, nullptr}, "-AdaptedBox");
                ASSERT_TRUE(m.CloseAdaptButton.Click());
                // The yield potential as a flowchart, in the first year and in a later one.
                ASSERT_TRUE(m.CropPages.SelectTab(m.ProductionSheet.PageIndex()));
                ASSERT_TRUE(m.PageControlProduction.SelectTab(m.TabSheetProductionSim.PageIndex()));
                ASSERT_TRUE(m.BitBtnDetails.Click());
                shoot({&m.ProductionSheet, nullptr}, "-flowchart");
                ASSERT_TRUE(m.ComboBoxYear.Pick(1));
                shoot({&m.ProductionSheet, nullptr}, "-flowchart-year2");
                ASSERT_TRUE(m.BitBtnDetailsClose.Click());
                ASSERT_TRUE(m.ComboBoxYear.Pick(0));
                // Nothing stored: the receiving boxes stay grey and the arrows are crossed out.
                ASSERT_TRUE(m.CropPages.SelectTab(m.TabSheetTransfer.PageIndex()));
                ASSERT_TRUE(test::TypeInto(m.EditStoredEnd, "0"));
                shoot({&m.TabSheetTransfer, nullptr}, "-nothing-stored");
                ASSERT_TRUE(test::TypeInto(m.EditStoredEnd, "20"));
                ASSERT_TRUE(m.CropPages.SelectTab(m.DevelopmentSheet.PageIndex()));
                // When HIo is reached, told in the first year of the full set.
                ASSERT_TRUE(m.DevPageControl.SelectTab(m.HItabSheet.PageIndex()));
                ASSERT_TRUE(m.ButtonReached.Click());
                shoot({&m.DevelopmentSheet, &m.HItabSheet}, "-reached");
                ASSERT_TRUE(m.ComboBoxYear.Pick(1));
                for (ui::TabSheet* inner : {&m.TabSheetCCo, &m.CanopySheet, &m.TabSheetRoot})
                    shoot({&m.DevelopmentSheet, inner}, "-year2");
                for (ui::TabSheet* sheet : {&m.TabGrowingPeriod, &m.TabSheetSalinity, &m.ProductionSheet,
                                            &m.SheetBiomassAffected, &m.TabSheetTransfer, &m.SheetDescript})
                    shoot({sheet, nullptr}, "-year2");
                shoot({&m.DevelopmentSheet, &m.HItabSheet}, "-year2");
                // A bar from June: the season of April to October runs on past its end.
                ASSERT_TRUE(m.CropPages.SelectTab(m.TabGrowingPeriod.PageIndex()));
                ASSERT_TRUE(m.ComboBoxM1.Pick(5));
                shoot({&m.TabGrowingPeriod, nullptr}, "-bar-from-June");
                // The year of sowing started by a calendar file that specifies its onset.
                auto line = [](int v) { return rt::FormatInt(v, 10) + "    : text\n"; };
                folder.Write("DATA/Fixed.CAL", "fixed\n         7.1  : version\n" + line(0) + line(-9) +
                                                   line(-9) + line(DateToDayNumber(1, 4, 1901)) + line(-9) +
                                                   line(-9) + line(-9));
                CalendarFile = "Fixed.CAL";
                CalendarFileFull = DataPath + CalendarFile;
                ASSERT_TRUE(m.ComboBoxYear.Pick(0));
                EXPECT_TRUE(m.PanelCalendarFile.Visible);
                shoot({&m.TabGrowingPeriod, nullptr}, "-calendar-file");
                // The growth stages beside the internal calendar and the calendar file's onset.
                ASSERT_TRUE(m.BitBtnStages.Click());
                shoot({&m.TabGrowingPeriod, nullptr}, "-stages");
                ASSERT_TRUE(m.ClosePanel3Button.Click());
                CalendarFile = NoFileName;
                CalendarFileFull = "";
                // The stress and production sheets of the crop in growing degree-days, and the degree-days of
                // the stages beside their dates.
                ASSERT_TRUE(m.ComboBoxYear.Pick(0));
                ASSERT_TRUE(m.CropPages.SelectTab(m.SheetMode.PageIndex()));
                ASSERT_TRUE(m.RadioGDDays.Click());
                for (ui::TabSheet* sheet : {&m.TabSheetStressTemp, &m.TabSheetSalinity, &m.ProductionSheet,
                                            &m.SheetBiomassAffected, &m.TabGrowingPeriod})
                    shoot({sheet, nullptr}, "-gdd");
                // The limited set of a later year: the sheets of the cultivar specific parameters.
                ASSERT_TRUE(m.CropPages.SelectTab(m.SheetDescript.PageIndex()));
                ASSERT_TRUE(m.RadioSpecificParam.Click());
                ASSERT_TRUE(m.ComboBoxYear.Pick(1));
                for (ui::TabSheet* inner :
                     {&m.TabSheetCCo, &m.CanopySheet, &m.TabSelfThinning, &m.HItabSheet})
                    shoot({&m.DevelopmentSheet, inner}, "-limited");
                for (ui::TabSheet* sheet : {&m.ProductionSheet, &m.SheetBiomassAffected, &m.TabGrowingPeriod})
                    shoot({sheet, nullptr}, "-limited");
                ASSERT_TRUE(m.CancelButton.Click());
            });
    }
    Language = 0;
}

} // namespace
