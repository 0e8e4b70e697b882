// The crop characteristics displays drawn by the Qt front end: every page and inner page of the annual
// display (the example's degree-day crop) and of the perennial display (a forage crop), in both
// languages, kept in the build tree (screenshots/) to be looked at; the layout is checked with Qt's text
// metrics.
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

#include <QImage>

#include <filesystem>
#include <utility>
#include <vector>

namespace {

void ShootEveryPage(ui_qt::QtDriver& driver, TCropDisplayBase& d, const std::string& prefix) {
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    auto shoot = [&](const std::string& name) {
        SCOPED_TRACE(prefix + name);
        test::ExpectUsableLayout(d, prefix + name);
        const std::string path = out + "/" + prefix + name + ".png";
        driver.SavePng(d, path);
        EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
    };
    // Every explanation the sheet on show can open, one at a time; Smax with the adjusted pattern of a
    // root zone the soil cuts short beside it, and that pattern's own explanation.
    auto popUps = [&](const std::string& name) {
        std::vector<std::pair<ui::Button*, ui::Button*>> buttons;
        for (const TCropDisplayBase::PopUp& p : d.PopUps())
            buttons.emplace_back(p.Open, p.Close);
        buttons.emplace_back(&d.SmaxButton, &d.CloseSmax);
        buttons.emplace_back(&d.EffectButton, &d.CloseESFPanel);
        for (auto [open, close] : buttons) {
            if (!open->CanUserAct()) continue;
            ASSERT_TRUE(open->Click());
            shoot(name + "-" + open->Name);
            if (open == &d.SmaxButton && d.BitBtnAdjPaternON.CanUserAct()) {
                ASSERT_TRUE(d.BitBtnAdjPaternON.Click());
                shoot(name + "-" + d.BitBtnAdjPaternON.Name);
                ASSERT_TRUE(d.BitBtnAdjPaternOFF.Click());
            }
            ASSERT_TRUE(close->Click());
        }
    };
    for (int i = 0; i < d.CropPages.PageCount(); ++i) {
        ui::TabSheet& page = d.CropPages.Pages(i);
        if (!page.TabVisible) continue;
        ASSERT_TRUE(d.CropPages.SelectTab(i));
        ui::PageControl* inner = nullptr;
        for (ui::Control* c : page.Controls())
            if (c->Type() == ui::ControlType::PageControl) inner = static_cast<ui::PageControl*>(c);
        if (!inner) {
            shoot(page.Name);
            popUps(page.Name);
            continue;
        }
        for (int j = 0; j < inner->PageCount(); ++j) {
            if (!inner->Pages(j).TabVisible) continue;
            ASSERT_TRUE(inner->SelectTab(j));
            shoot(page.Name + "-" + inner->Pages(j).Name);
            popUps(page.Name + "-" + inner->Pages(j).Name);
            // A third level: the harvest index pages of the water stress sheet, the Ks curve and cold
            // stress of transpiration, the canopy and stomata of the salinity response.
            for (ui::Control* c : inner->Pages(j).Controls()) {
                if (c->Type() != ui::ControlType::PageControl) continue;
                auto* third = static_cast<ui::PageControl*>(c);
                for (int k = 0; k < third->PageCount(); ++k) {
                    if (!third->Pages(k).TabVisible) continue;
                    ASSERT_TRUE(third->SelectTab(k));
                    shoot(page.Name + "-" + third->Pages(k).Name);
                    popUps(page.Name + "-" + third->Pages(k).Name);
                }
            }
            if (&inner->Pages(j) == &d.CWPtabsheet) {
                ASSERT_TRUE(d.RadioWPCO2.Click());
                ASSERT_TRUE(d.ComboBoxCO2max.Pick(1));
                shoot(page.Name + "-" + inner->Pages(j).Name + "-CO2");
                ASSERT_TRUE(d.RadioTrB.Click());
            }
        }
    }
}

TEST(CropDisplayOnScreen, EveryPageOfBothDisplaysInBothLanguages) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::PrepareCropDisplay(folder);
    test::UseCropFile("GenericGDD.CRO");
    // A profile that holds the roots above Zmax: the restricted extraction shows too.
    SoilProfile.ProfileRootLimit = Crop.Zmax / 2;
    for (int language : {0, 1}) {
        Language = language;
        TCropDisplayBase& d = *DisplayCropForm;
        d.Show();
        d.RadioAllParam.SetChecked(true);
        ShootEveryPage(driver, d, std::string("DisplayCropForm-") + (language ? "fr-" : "en-"));
        // The inner pages that "More details" adds to the fertility page: the response curves one at a
        // time, and the parameters.
        ASSERT_TRUE(d.CropPages.SelectTab(d.SheetBiomassAffected.PageIndex()));
        ASSERT_TRUE(d.EffectButton.Click());
        for (int item : {0, 2}) {
            ASSERT_TRUE(d.SFPageControl.SelectTab(d.TabSFKs.PageIndex()));
            ASSERT_TRUE(d.ComboBoxKsSF.Pick(item));
            const std::string name = std::string("DisplayCropForm-") + (language ? "fr-" : "en-") +
                                     "SheetBiomassAffected-TabSFKs-" + std::to_string(item);
            test::ExpectUsableLayout(d, name);
            const std::string path = std::string(SELVANOR_SCREENSHOT_DIR) + "/" + name + ".png";
            driver.SavePng(d, path);
            EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
        }
        ASSERT_TRUE(d.CloseESFPanel.Click());
        d.Close();
    }
    // A forage crop in its first season and in a later one, regrowing, thinning and storing assimilates.
    Crop.CropKind = CropKindForage;
    Crop.PlantingMethod = PlantingRegrowth;
    Crop.SelfThinningYears = 8;
    Crop.SelfThinningShape = 0.5;
    Crop.AssimilateTransfer = {
        .Considered = true, .StorageDays = 30, .StoredPercent = 30, .MobilizedPercent = 60};
    for (int year : {1, 2}) {
        Simulation.CultivationYear = year;
        for (int language : {0, 1}) {
            Language = language;
            TCropDisplayBase& d = *DisplayCropPlusMenu;
            d.Show();
            d.RadioAllParam.SetChecked(true);
            ShootEveryPage(driver, d,
                           std::string("DisplayCropPlusMenu-year") + std::to_string(year) +
                               (language ? "-fr-" : "-en-"));
            d.Close();
        }
    }
    Language = 0;
}

// A crop in calendar days without a temperature file: the pages that say default temperatures are used.
TEST(CropDisplayOnScreen, ACalendarDayCropWithoutATemperatureFileInBothLanguages) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::PrepareCropDisplay(folder);
    test::UseCropFile("Generic.CRO");
    TemperatureFile = "(None)";
    for (int language : {0, 1}) {
        Language = language;
        TCropDisplayBase& d = *DisplayCropForm;
        d.Show();
        d.RadioAllParam.SetChecked(true);
        ShootEveryPage(driver, d, std::string("DisplayCropForm-notemp-") + (language ? "fr-" : "en-"));
        d.Close();
    }
    Language = 0;
}

// A soil whose lower horizon the roots cannot enter: the hatched horizon on the root chart, its legend
// and the depth the soil allows.
TEST(CropDisplayOnScreen, TheRootPageWithAHorizonTheRootsCannotEnterInBothLanguages) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::PrepareCropDisplay(folder);
    test::UseCropFile("Generic.CRO");
    SoilProfile.HorizonCount = 2;
    SoilHorizons[0].Thickness = Crop.Zmax / 2;
    SoilHorizons[0].Penetrability = 100;
    SoilHorizons[1].Thickness = 2.0;
    SoilHorizons[1].Penetrability = 0;
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    for (int language : {0, 1}) {
        Language = language;
        TCropDisplayBase& d = *DisplayCropForm;
        d.Show();
        d.RadioAllParam.SetChecked(true);
        ASSERT_TRUE(d.CropPages.SelectTab(d.DevelopmentSheet.PageIndex()));
        ASSERT_TRUE(d.DevPageControl.SelectTab(d.TabSheetRoot.PageIndex()));
        EXPECT_TRUE(d.PanelSLrestricted.Visible);
        const std::string name =
            std::string("DisplayCropForm-") + (language ? "fr" : "en") + "-hatched-horizon";
        test::ExpectUsableLayout(d, name);
        const std::string path = out + "/" + name + ".png";
        driver.SavePng(d, path);
        EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
        d.Close();
    }
    Language = 0;
}

} // namespace
