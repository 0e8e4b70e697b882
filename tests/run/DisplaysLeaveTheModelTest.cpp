// Every display of the program, opened in the middle of a run and closed again, leaves the whole model and
// the DATA and SIMUL folders as they were; the one write a display is meant to make is a row of its own
// with the change it makes.
#include "RunWindowFixture.h"
#include "calendar/windows/DisplayCalendar.h"
#include "calendar/windows/DisplayGrowingPeriod.h"
#include "climate/windows/ClimateFileWindow.h"
#include "climate/windows/DisplayClim.h"
#include "core/Global.h"
#include "core/ProgramSettings.h"
#include "crop_annual/windows/CropDisplay.h"
#include "crop_tools/windows/CropToolsForms.h"
#include "crop_tools/windows/RegrowthPlus.h"
#include "groundwater/windows/DisplayGroundWater.h"
#include "initial_conditions/windows/DisplayIniChar.h"
#include "management/windows/DisplayFieldChar.h"
#include "management/windows/DisplayIrriChar.h"
#include "management/windows/DisplayOffChar.h"
#include "results/windows/DisplayObservations.h"
#include "run/DisplayHarvestMenu.h"
#include "run/RunIrrigationList.h"
#include "run/RunWindow.h"
#include "shell/DisplayPeriod.h"
#include "shell/Main.h"
#include "soil/windows/DisplaySoilChar.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Everything in a folder, file by file.
std::map<std::string, std::string> Files(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        files[e.path().filename().string()] = s.str();
    }
    return files;
}

struct Display {
    const char* Name;
    std::function<ui::Form*()> Form;
    // What the row changes before the display opens (nothing for most).
    std::function<void()> Prepare = [] {};
    // The write the display is meant to make, applied to the state before it opened.
    std::function<void(ModelState&)> Writes = [](ModelState&) {};
    // The work file of SIMUL it is meant to rewrite: the trace of the canopy plot, which nothing reads.
    const char* Trace = nullptr;
};

TEST(Displays, EachLeavesTheModelAndTheFoldersOfARunningSeasonAsTheyWere) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    test::PrepareRunWindow(folder);
    CreateCropToolsForms();
    CreateCropDisplayForms();
    user.Show(*MainMenu);
    test::SelectExampleProject(user);
    user.AllowMessages(); // a display may say what it cannot show; that changes nothing

    const std::vector<Display> displays = {
        {"DisplayClimForm", [] { return DisplayClimForm; }},
        {"DisplayClimMenu", [] { return DisplayClimMenu; }},
        {"DisplayCropForm", [] { return DisplayCropForm; }, [] {}, [](ModelState&) {}, "Test.OUT"},
        {"DisplayCropPlusMenu", [] { return DisplayCropPlusMenu; }, [] {}, [](ModelState&) {}, "Test.OUT"},
        {"DisplayTheCalendar", [] { return DisplayTheCalendar; }},
        {"DisplayGPform", [] { return DisplayGPform; }},
        {"DisplayIniForm", [] { return DisplayIniForm; }},
        {"DisplayOffForm", [] { return DisplayOffForm; }},
        {"DisplaySoilForm", [] { return DisplaySoilForm; }},
        {"DisplayGwtForm", [] { return DisplayGwtForm; }},
        {"DisplayIrriForm", [] { return DisplayIrriForm; }},
        {"DisplayFieldForm", [] { return DisplayFieldForm; }},
        {"DisplayObsMenu", [] { return DisplayObsMenu; }},
        {"DisplayPeriodForm", [] { return DisplayPeriodForm; }},
        {"DisplayIrriMenu", [] { return DisplayIrriMenu; }},
        {"HarvestMenu", [] { return HarvestMenu; }},
        {"FormDisplayRegrowthPlus", [] { return FormDisplayRegrowthPlus; }},
        // A crop that cannot grow at the default temperatures: the crop display raises them until a day at
        // them gives degree-days, and keeps them in the program settings.
        {"DisplayCropForm", [] { return DisplayCropForm; },
         [] {
             ProgramSettings.DefaultTmin = Crop.Tbase - 12.0;
             ProgramSettings.DefaultTmax = Crop.Tbase - 4.0;
         },
         [](ModelState& s) {
             ASSERT_GT(FitDefaultTemperaturesForGDD(s.ProgramSettings, s.Crop.Tbase, s.Crop.Tupper), 0.0);
         },
         "Test.OUT"},
    };

    test::RunInWindow(user, [&](TRunMenu& r) {
        ASSERT_TRUE(test::TypeInto(r.EditStep, "40"));
        ASSERT_TRUE(r.ContinueButton.Click());
        for (const Display& d : displays) {
            SCOPED_TRACE(d.Name);
            ui::Form* form = d.Form();
            ASSERT_NE(form, nullptr);
            d.Prepare();
            ModelState expected = SharedState;
            d.Writes(expected);
            const auto data = Files(folder.Path("DATA"));
            auto simul = Files(folder.Path("SIMUL"));
            bool shown = false;
            user.OnModal(d.Name, [&shown](ui::Form& f) {
                shown = true;
                EXPECT_TRUE(f.CloseByUser());
            });
            form->ShowModal();
            EXPECT_TRUE(shown);
            EXPECT_TRUE(SharedState == expected) << "the model changed";
            EXPECT_TRUE(Files(folder.Path("DATA")) == data) << "a file in DATA changed";
            auto after = Files(folder.Path("SIMUL"));
            if (d.Trace) {
                EXPECT_EQ(after.count(d.Trace), 1u) << "the trace is written";
                after.erase(d.Trace);
                simul.erase(d.Trace);
            }
            EXPECT_TRUE(after == simul) << "a file in SIMUL changed";
        }
    });
    MainMenu->Close();
}

} // namespace
