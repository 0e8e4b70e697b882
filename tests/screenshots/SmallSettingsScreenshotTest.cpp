// The soil settings' run-off page, the curve-number guide and the field management display's empty
// cutting schedule drawn by the Qt front end in both languages, kept in the build tree (screenshots/) to be
// looked at; the layout is checked with Qt's text metrics.
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "core/SoilFile.h"
#include "initial_conditions/windows/IniCondNew.h"
#include "initial_conditions/windows/InitialConditionsForms.h"
#include "management/CuttingsFile.h"
#include "management/windows/CNadjust.h"
#include "management/windows/DisplayFieldChar.h"
#include "management/windows/ManagementForms.h"
#include "management/windows/ManagementUnit.h"
#include "runtime/Numbers.h"
#include "shell/ShellForms.h"
#include "soil/windows/ParamRunoff.h"
#include "soil/windows/SoilComp.h"
#include "soil/windows/SoilForms.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "ui_qt/QtDriver.h"

#include <filesystem>
#include <string>

namespace {

TEST(SmallWindowsOnScreen, RunoffSettingsCurveNumberGuideAndEmptyCuttingScheduleInBothLanguages) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    CreateShellDialogs();
    CreateSoilForms();
    CreateManagementForms();
    LoadInitialSettings();
    folder.CopyResource("DATA");
    LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    Crop.CropKind = CropKindForage;
    FieldManagement.CuttingsOn = true;
    FieldManagement.CuttingsGenerated = false;
    SaveCuttingsList({}, {});
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    for (int language : {0, 1}) {
        Language = language;
        const std::string lang = language ? "-fr" : "-en";
        auto shoot = [&](ui::Form& f, const std::string& name) {
            SCOPED_TRACE(name);
            test::ExpectUsableLayout(f, name);
            driver.SavePng(f, out + "/" + name + lang + ".png");
        };

        // Opened as the soil editor opens it, with the soil's curve number.
        test::OpenModal(
            user, *RunoffSetting,
            [] {
                OpenRunoffSetting(rt::FormatInt(SoilProfile.CurveNumber, 4),
                                  HydrologicSoilGroup(SoilHorizons[0].Ksat));
            },
            [&](TRunoffSetting& r) {
                shoot(r, "RunoffSetting-runoff");
                ASSERT_TRUE(r.CancelButton.Click());
            });

        // The guide is reached from the field management editor's surface page, which hands it the change
        // in force and the soil's hydrologic group.
        test::OpenModal(
            user, *ManagementMenu, [] { ManagementMenu->ShowModal(); },
            [&](TManagementMenu& m) {
                ASSERT_TRUE(m.ManagementPages.SelectTab(m.SurfaceSheet.PageIndex()));
                ASSERT_TRUE(m.RadioROfield.Click());
                user.OnModal("CNadjustmentForm", [&](ui::Form& f) {
                    auto& cn = static_cast<TCNadjustmentForm&>(f);
                    shoot(cn, "CNadjustmentForm");
                    // The details with the hint on their table, a picture to look at.
                    ASSERT_TRUE(cn.OpenDetailButton.Click());
                    driver.SavePng(cn, out + "/CNadjustmentForm-details" + lang + ".png");
                    ASSERT_TRUE(cn.CancelButton.Click());
                });
                ASSERT_TRUE(m.InfoButton.Click());
                ASSERT_TRUE(m.CancelButton.Click());
            });

        // The compartments dialog with KEEP chosen, and the note on when KEEP takes effect.
        test::OpenModal(
            user, *CompartmentsMenu, [] { CompartmentsMenu->ShowModal(); },
            [&](TCompartmentsMenu& c) {
                ASSERT_TRUE(c.KeepWC.Click());
                shoot(c, "CompartmentsMenu-keep");
                ASSERT_TRUE(c.CancelButton.Click());
            });

        TDisplayFieldForm& d = *DisplayFieldForm;
        d.Show();
        ASSERT_TRUE(d.ManagementPages.SelectTab(d.CutsSheet.PageIndex()));
        if (d.TabSheetCalendarCuts.TabVisible)
            ASSERT_TRUE(d.CutsPageControl.SelectTab(d.TabSheetCalendarCuts.PageIndex()));
        shoot(d, "DisplayFieldForm-EmptySchedule");
        d.Close();
    }
    Language = 0;
}

// Under KEEP the initial-conditions editor names over its table and chart the water the next run keeps; the
// title lines stand clear of the table and of each other in both languages.
TEST(SmallWindowsOnScreen, TheInitialConditionsEditorUnderKeepInBothLanguages) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    CreateShellDialogs();
    CreateSoilForms();
    CreateInitialConditionsForms();
    LoadInitialSettings();
    folder.CopyResource("DATA");
    LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    Simulation.ResetProfileAtStart = false;
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    for (int language : {0, 1}) {
        Language = language;
        const std::string name = std::string("IniCondMenu-keep") + (language ? "-fr" : "-en");
        test::OpenModal(
            user, *IniCondMenu, [] { OpenIniCondMenu(IniCondOpening::Current); },
            [&](TIniCondMenu& m) {
                ASSERT_TRUE(m.IniPageControl.SelectTab(1));
                ASSERT_TRUE(m.LabelTitleSWC3.Visible) << "the page says which water it shows";
                SCOPED_TRACE(name);
                test::ExpectUsableLayout(m, name);
                driver.SavePng(m, out + "/" + name + ".png");
                ASSERT_TRUE(m.CancelButton.Click());
            });
    }
    Simulation.ResetProfileAtStart = true;
    Language = 0;
}

// A biomass given for a run that starts months before sowing is left out by the run: the editor's biomass
// row says so beside its options, clear of them in both languages.
TEST(SmallWindowsOnScreen, TheInitialConditionsEditorMarksABiomassBeforeSowingInBothLanguages) {
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    test::ScriptedUser user(driver);
    CreateShellDialogs();
    CreateSoilForms();
    CreateInitialConditionsForms();
    LoadInitialSettings();
    folder.CopyResource("DATA");
    LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    Simulation.FirstSimDay = Crop.FirstCropDay - 120;
    Simulation.StartBiomass = 1.2;
    const std::string out = SELVANOR_SCREENSHOT_DIR;
    std::filesystem::create_directories(out);
    for (int language : {0, 1}) {
        Language = language;
        const std::string name =
            std::string("IniCondMenu-biomass-before-sowing") + (language ? "-fr" : "-en");
        test::OpenModal(
            user, *IniCondMenu, [] { OpenIniCondMenu(IniCondOpening::Current); },
            [&](TIniCondMenu& m) {
                ASSERT_TRUE(m.IniPageControl.SelectTab(3));
                ASSERT_EQ(m.EditBini.Color, ui::clRed) << "the biomass is marked";
                SCOPED_TRACE(name);
                test::ExpectUsableLayout(m, name);
                driver.SavePng(m, out + "/" + name + ".png");
                ASSERT_TRUE(m.CancelButton.Click());
            });
    }
    Language = 0;
}

} // namespace
