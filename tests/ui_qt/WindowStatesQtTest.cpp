// Windows in states that opening them does not reach, measured with the real font in both languages: a
// table of twelve layers, a table of observations, the calendar's details with their time windows open.
// Pictures of the states are kept in SELVANOR_PNG_DIR when it is set.
#include "calendar/windows/CalendarForms.h"
#include "calendar/windows/DisplayCalendar.h"
#include "calendar/windows/GrowingPeriod.h"
#include "climate_import/ImportSettings.h"
#include "climate_import/windows/ImportExecution.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "core/InitialSettings.h"
#include "groundwater/windows/DisplayGroundWater.h"
#include "groundwater/windows/GroundWaterUnit.h"
#include "groundwater/windows/GroundwaterForms.h"
#include "initial_conditions/windows/IniCondNew.h"
#include "initial_conditions/windows/InitialConditionsForms.h"
#include "support/ClickCheck.h"
#include "support/ExampleProject.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "ui_qt/QtDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

// Each test creates its forms, fills the globals and data files they read, then gives Check a
// form, a name for the state and a callback that brings the state about. Check does the rest once
// in English and once in French: show, act, measure, leave. A window with an opener runs modally,
// so its checks are queued with the scripted user beforehand; a window without one is shown and
// hidden directly. Language and the other globals outlive a test, which is why the initial
// settings are loaded before each one and the language is put back after it.
class WindowStates : public testing::Test {
protected:
    test::ProgramFolder folder;
    ui_qt::QtDriver driver;
    // Declared after the driver because its initialiser uses it: members are built in the order of
    // their declaration.
    test::ScriptedUser user{driver};

    void SetUp() override { LoadInitialSettings(); }
    void TearDown() override {
        ui::App().HideAll();
        // Check ends on its French pass, so without this the next test in the same run would start
        // with Language at 1.
        Language = 0;
    }

    // Opens `form` in each language as `open` opens it, or as it stands when the program only shows it,
    // puts it in the state `act` makes, and checks what the person sees while it shows. An opened window
    // is left as the person leaves it, by Escape.
    void Check(ui::Form& form, const std::string& state, const std::function<void()>& act,
               const std::function<void()>& open = {}) {
        for (int language : {0, 1}) {
            // Set before the window opens, so that texts chosen while opening or in the callback
            // follow this language.
            Language = language;
            const std::string where = form.Name + ", " + state + (language == 1 ? " (fr)" : " (en)");
            // Kept by value: a script the opener never ran stays queued after this call.
            const auto look = [this, &form, act, state, where, language] {
                // Runs once per language on the same form object, so the callback must bear
                // repeating.
                act();
                // Brings the widgets up to date with the form; otherwise the checks would measure
                // the window as it stood before the callback.
                driver.Synchronise();
                test::ExpectUsableLayout(form, where);
                test::ExpectEveryClickReaches(driver, form, where);
                if (const char* dir = std::getenv("SELVANOR_PNG_DIR"))
                    driver.SavePng(form, std::string(dir) + "/" + form.Name + "-" + state +
                                             (language == 1 ? "-fr" : "-en") + ".png");
            };
            if (open) {
                // Queued before the opener is called, since a modal window keeps control until it
                // closes and nothing after the call could act on it.
                user.OnModal(form.Name, [look](ui::Form& f) {
                    look();
                    // The focus is looked up only now, as the callback may have moved it to
                    // another page or control.
                    if (ui::Control* focus = f.ActiveControl()) focus->PressKey(ui::VK_ESCAPE);
                });
                open();
            } else {
                form.Show();
                look();
                form.Hide();
            }
            // Carries the closing through to the widgets before the next language opens the same
            // form.
            driver.Synchronise();
        }
    }
};

TEST_F(WindowStates, ObservationsOfAWaterTableUnderTheirHeadings) {
    CreateGroundwaterForms();
    // Counting the first day of observations, 1 January 2005, as day 1, day 263 is 20 September
    // 2005 and day 400 falls in the next year, on 4 February 2006.
    folder.Write("DATA/Delta.GWT", "Delta 2005\n"
                                   "     7.1   : version\n"
                                   "     2     : variable groundwater table\n"
                                   "     1     : first day of observations\n"
                                   "     1     : first month of observations\n"
                                   "  2005     : first year of observations\n"
                                   "\n"
                                   "   Day    Depth (m)    ECw (dS/m)\n"
                                   "====================================\n"
                                   "     1      1.00          3.0\n"
                                   "   263      2.00          0.0\n"
                                   "   400      4.00          0.0\n");
    GroundWaterFile = "Delta.GWT";
    GroundWaterFileFull = DataPath + GroundWaterFile;
    // The simulation starts on the date of the first observation, whose row in the file holds 1.00
    // m and 3.0 dS/m.
    Simulation.FirstSimDay = DateToDayNumber(1, 1, 2005);
    GetGwtForDay(GroundWaterFileFull, Simulation.FirstSimDay, GroundWaterDepth, GroundWaterEC);
    const auto openEditor = [] { OpenGroundWaterMenu(GroundWaterOpening::Edit); };
    Check(
        *GroundWaterMenu, "table", [] { EXPECT_TRUE(GroundWaterMenu->PageControlWT.SelectTab(1)); },
        openEditor);
    Check(*DisplayGwtForm, "table", [] { EXPECT_TRUE(DisplayGwtForm->PageControlWT.SelectTab(1)); });
    // Each callback selects its page itself, because the form may still stand on the page that an
    // earlier check left.
    Check(
        *GroundWaterMenu, "description", [] { EXPECT_TRUE(GroundWaterMenu->PageControlWT.SelectTab(0)); },
        openEditor);
    Check(*DisplayGwtForm, "description", [] { EXPECT_TRUE(DisplayGwtForm->PageControlWT.SelectTab(0)); });
}

TEST_F(WindowStates, TwelveLayersOfTheStartingSoilWater) {
    CreateInitialConditionsForms();
    Check(
        *IniCondMenu, "twelve-layers",
        [] {
            EXPECT_TRUE(IniCondMenu->IniPageControl.SelectTab(1));
            // Items count from 0, so index 11 is the twelfth choice and gives twelve layers.
            EXPECT_TRUE(IniCondMenu->ComboBoxSWC.Pick(11));
        },
        [] { OpenIniCondMenu(IniCondOpening::Current); });
}

TEST_F(WindowStates, DetailsOfAGeneratedOnsetWithTheirTimeWindows) {
    CreateCalendarForms();
    folder.Write("DATA/Rain.CAL", "Rain onset\n         7.1  : version\n         1\n        60\n        30\n"
                                  "         2\n        25\n         4\n         2\n");
    CalendarFile = "Rain.CAL";
    CalendarFileFull = DataPath + CalendarFile;
    CalendarDescription = "Rain onset";
    Onset.OnsetGenerated = true;
    Crop.CropKind = CropKindForage;
    Crop.FirstCropDay = DateToDayNumber(1, 3, 1901);
    // Both ends included, this makes 201 days, from 1 March to 17 September 1901.
    Crop.LastCropDay = Crop.FirstCropDay + 200;
    TDisplayTheCalendar& d = *DisplayTheCalendar;
    // No opener is given, so the callback itself shows the warning and writes the captions that
    // the details are measured with.
    Check(d, "details", [&d] {
        d.GroupBoxWarningOnset.Visible = true;
        d.LabelMessageOnset.SetCaption(Language == 1 ? "Pluie cumulée dans la fenêtre < 25 mm"
                                                     : "Cumulative rainfall in time window < 25 mm");
        d.LabelOnsetDay.SetCaption(Language == 1 ? "Début: dernier jour" : "Onset: last day of the window");
        d.DetailsOnsetButton.Click();
        d.ButtonSearchOnset.Click();
        // The end of the season has details only when its button can be used; otherwise the
        // onset's details alone are measured.
        if (d.DetailsEndButton.Visible && d.DetailsEndButton.Enabled) {
            d.DetailsEndButton.Click();
            if (d.ButtonSearchEnd.Visible) d.ButtonSearchEnd.Click();
        }
    });
}

// The internal calendar's climate page with series described as the import describes them, in the
// person's language: a long description ("... - 31 Décembre 1999)") wraps within its box.
TEST_F(WindowStates, TheInternalCalendarsClimatePageWithSeriesDescribedByTheImport) {
    CreateCalendarForms();
    folder.CopyResource("DATA");
    test::LoadExampleProject();
    RepClimateFile station;
    station.Station = "Wageningen (Haarweg), the Netherlands";
    SetLastDate(station, 31, 12, 1999);
    SetFirstDate(station, 1, 1, 1992);
    // The descriptions are made inside the opener because Check sets the language just before
    // calling it; made once outside, they would be in the same language on both passes.
    const auto open = [&station] {
        EToDescription = SeriesDescription(station, ImportSeriesETo);
        RainDescription = SeriesDescription(station, ImportSeriesRain);
        TemperatureDescription = SeriesDescription(station, ImportSeriesTemperature);
        // Starting values only: the conversion overwrites them, and of its results just the year
        // is passed on.
        int d = 1, m = 1, year = 1901;
        DayNumberToDate(Crop.FirstCropDay, d, m, year);
        EditPerennialCalendar(Crop.Tbase, Crop.Tupper, Crop.TranspirationGDDMin, Crop.CalendarDaysMode, year,
                              true);
    };
    TGrowingPeriodForm& g = *GrowingPeriodForm;
    // The page is found through its tab sheet, so the test does not depend on the order of the
    // pages.
    Check(
        g, "climate", [&g] { EXPECT_TRUE(g.PageControlGrowingPeriod.SelectTab(g.TabSheetClim.PageIndex())); },
        open);
}

} // namespace
