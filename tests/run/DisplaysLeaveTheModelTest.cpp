// Every display reachable from the run window, opened in the middle of a season and looked at through and
// through (every page, every choice, every picture it opens) before it is closed, leaves the whole model,
// each module's share of it included, and the DATA, SIMUL and OUTP folders as they were; the one write a
// display is meant to make is a row of its own with the change it makes. The season is stopped in the states
// a display could trip over: before germination, while germination waits, with water ponded between bunds,
// with the water table in the profile, right after a cutting, between two runs of a project, and with a
// crop sown before the simulation whose roots a restrictive layer holds back.
#include "RunDisplaysFixture.h"
#include "RunWindowFixture.h"
#include "calendar/windows/DisplayCalendar.h"
#include "calendar/windows/DisplayGrowingPeriod.h"
#include "climate/windows/ClimateFileWindow.h"
#include "climate/windows/DisplayClim.h"
#include "core/Global.h"
#include "core/ProgramSettings.h"
#include "core/Project.h"
#include "crop_annual/windows/CropDisplay.h"
#include "crop_tools/windows/CropToolsForms.h"
#include "crop_tools/windows/RegrowthPlus.h"
#include "engine/Simul.h"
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
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using run_displays_test::LoadLateGermination;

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

void CollectControls(ui::Control& c, std::vector<ui::Control*>& out) {
    out.push_back(&c);
    for (ui::Control* child : c.Controls())
        CollectControls(*child, out);
}

// A button that leaves the window: pressing it is the close that follows the looking. The export of the
// climate display writes the file the user asks for, and the climate window's other buttons open its
// editors and the file selections: that is editing, not looking.
bool Leaves(const ui::Form& form, const ui::Control& c) {
    if (c.Type() != ui::ControlType::Button && c.Type() != ui::ControlType::SpeedButton) return false;
    const auto& b = static_cast<const ui::Button&>(c);
    static const std::set<std::string> closing = {
        "OKButton",          "OkButton",          "MainMenuButton",    "CloseButton",
        "CancelButton",      "ExportDataButton",  "SaveAsButton",      "SelectCO2Button",
        "SelectEToButton",   "SelectRainButton",  "SelectTempButton",  "DisplayEToButton",
        "DisplayRainButton", "DisplayTempButton", "TempSettingsButton"};
    return b.ModalResult != ui::mrNone || b.Default || b.Cancel || &b == form.CloseBoxButton ||
           closing.count(b.Name) > 0;
}

// The buttons of a display that open another display, and the display they open.
const std::map<std::string, std::string>& OpensADisplay() {
    static const std::map<std::string, std::string> opens = {{"DisplayButtonGP", "DisplayGPform"},
                                                             {"DisplayClimButton", "DisplayClimForm"},
                                                             {"EstimateButton", "FormDisplayRegrowthPlus"}};
    return opens;
}

void LookAtEverything(test::ScriptedUser& user, ui::Form& form);

// Every choice a person can make on what the form shows now, each one made: radio buttons, each item of
// every list, check boxes (twice), spin buttons (up and down), and the buttons and pictures that show
// something more, the displays they open looked at through and through in turn. The form must stay open
// through all of it.
void MakeEveryChoice(test::ScriptedUser& user, ui::Form& form) {
    std::vector<ui::Control*> controls;
    CollectControls(form, controls);
    for (ui::Control* c : controls) {
        if (!form.Showing()) return;
        if (c == &form || !c->CanUserAct() || Leaves(form, *c)) continue;
        SCOPED_TRACE(c->Name);
        switch (c->Type()) {
        case ui::ControlType::RadioButton:
            c->Click();
            break;
        case ui::ControlType::CheckBox:
            c->Click();
            c->Click();
            break;
        case ui::ControlType::ComboBox:
        case ui::ControlType::ListBox:
        case ui::ControlType::RadioGroup: {
            auto& list = static_cast<ui::ItemsControl&>(*c);
            for (int i = 0; i < static_cast<int>(list.Items.size()) && form.Showing(); ++i)
                list.Pick(i);
            break;
        }
        case ui::ControlType::SpinButton:
            static_cast<ui::SpinButton&>(*c).ClickUp();
            static_cast<ui::SpinButton&>(*c).ClickDown();
            break;
        case ui::ControlType::Button:
        case ui::ControlType::SpeedButton:
        case ui::ControlType::Image: {
            if (!c->OnClick) break;
            const auto opens = OpensADisplay().find(c->Name);
            if (opens != OpensADisplay().end())
                user.OnModal(opens->second, [&user](ui::Form& f) {
                    LookAtEverything(user, f);
                    if (f.Showing()) EXPECT_TRUE(f.CloseByUser());
                });
            c->Click();
            break;
        }
        default:
            break;
        }
        EXPECT_TRUE(form.Showing()) << c->Name << " closed " << form.Name;
    }
}

// Every page of every page control, with every choice on each.
void LookAtEverything(test::ScriptedUser& user, ui::Form& form) {
    std::vector<ui::Control*> controls;
    CollectControls(form, controls);
    MakeEveryChoice(user, form);
    for (ui::Control* c : controls) {
        if (c->Type() != ui::ControlType::PageControl) continue;
        auto& pages = static_cast<ui::PageControl&>(*c);
        for (int i = 0; i < pages.PageCount() && form.Showing(); ++i) {
            if (!pages.Pages(i).TabVisible || !pages.CanUserAct()) continue;
            SCOPED_TRACE(pages.Pages(i).Name);
            ASSERT_TRUE(pages.SelectTab(i));
            MakeEveryChoice(user, form);
        }
    }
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

const std::vector<Display>& Displays() {
    static const std::vector<Display> displays = {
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
    return displays;
}

class DisplaysLeaveTheModel : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        test::PrepareRunWindow(folder);
        CreateCropToolsForms();
        CreateCropDisplayForms();
        user.Show(*MainMenu);
    }
    void TearDown() override { MainMenu->Close(); }

    static void Step(TRunMenu& r, int days) {
        ASSERT_TRUE(test::TypeInto(r.EditStep, std::to_string(days)));
        ASSERT_TRUE(r.ContinueButton.Click());
    }

    // Opens every display at the stop the run has reached, looks at everything in it and closes it.
    void LookAtEveryDisplay() {
        user.AllowMessages(); // a display may say what it cannot show; that changes nothing
        for (const Display& d : Displays()) {
            SCOPED_TRACE(d.Name);
            ui::Form* form = d.Form();
            ASSERT_NE(form, nullptr);
            d.Prepare();
            ModelState written = SharedState;
            d.Writes(written);
            const SharedStateSnapshot expected(written);
            const auto data = Files(folder.Path("DATA"));
            const auto outp = Files(folder.Path("OUTP"));
            auto simul = Files(folder.Path("SIMUL"));
            bool shown = false;
            user.OnModal(d.Name, [this, &shown](ui::Form& f) {
                shown = true;
                LookAtEverything(user, f);
                if (f.Showing()) EXPECT_TRUE(f.CloseByUser());
            });
            form->ShowModal();
            EXPECT_TRUE(shown);
            EXPECT_TRUE(test::StatesEqual(SharedState, written)) << "the model changed";
            EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), expected))
                << "the model or a module's share changed";
            EXPECT_TRUE(Files(folder.Path("DATA")) == data) << "a file in DATA changed";
            EXPECT_TRUE(Files(folder.Path("OUTP")) == outp) << "a file in OUTP changed";
            auto after = Files(folder.Path("SIMUL"));
            if (d.Trace) {
                EXPECT_EQ(after.count(d.Trace), 1u) << "the trace is written";
                after.erase(d.Trace);
                simul.erase(d.Trace);
            }
            EXPECT_TRUE(after == simul) << "a file in SIMUL changed";
        }
    }
};

TEST_F(DisplaysLeaveTheModel, BeforeGermination) {
    test::SelectExampleProject(user);
    test::RunInWindow(user, [&](TRunMenu& r) {
        Step(r, 40);
        ASSERT_LT(r.Runner()->CurrentDayNr(), Crop.FirstCropDay) << "the crop is not sown yet";
        LookAtEveryDisplay();
    });
}

TEST_F(DisplaysLeaveTheModel, WhileGerminationWaits) {
    LoadLateGermination();
    test::RunInWindow(user, [&](TRunMenu& r) {
        Step(r, 6);
        ASSERT_GT(Simulation.DevelopmentDelay, 0) << "the crop waits for germination";
        LookAtEveryDisplay();
    });
}

TEST_F(DisplaysLeaveTheModel, WithWaterPondedBetweenBunds) {
    // Irrigation between bunds over a topsoil that lets almost nothing through.
    FieldManagement.BundHeight = 0.10;
    SoilHorizons[0].Ksat = 0.01;
    test::RunInWindow(user, [&](TRunMenu& r) {
        ASSERT_TRUE(r.EditIrri.Click());
        test::TypeOver(r.EditIrri, "30");
        ASSERT_TRUE(r.EditECwIrri.Click());
        test::TypeOver(r.EditECwIrri, "2");
        Step(r, 1);
        ASSERT_GT(SurfaceWater, 0.0) << "no water between the bunds";
        LookAtEveryDisplay();
    });
}

TEST_F(DisplaysLeaveTheModel, WithTheWaterTableInTheProfile) {
    // The example's table, raised into the profile.
    folder.Write(
        "DATA/Shallow.GWT",
        "shallow water table\n     7.1   : Selvanor Version (August 2023)\n"
        "     2     : variable groundwater table\n     1     : first day of observations\n"
        "     1     : first month of observations\n"
        "  1992     : first year of observations (1901 if not linked to a specific year)\n\n"
        "   Day    Depth (m)    ECw (dS/m)\n====================================\n"
        "     1      0.60          1.5\n   183      0.40          3.0\n  2000      0.50          2.0\n");
    test::SelectExampleProject(user);
    test::RunInWindow(user, [&](TRunMenu& r) {
        Step(r, 150);
        ASSERT_GE(GroundWaterDepth, 0);
        ASSERT_TRUE(GroundwaterInProfile) << "the water table lies below the profile";
        LookAtEveryDisplay();
    });
}

TEST_F(DisplaysLeaveTheModel, RightAfterACuttingOfAForageCrop) {
    LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    test::WriteCuttingDays(folder, {40, 80});
    Crop.CropKind = CropKindForage;
    FieldManagement.CuttingsOn = true;
    test::RunInWindow(user, [&](TRunMenu& r) {
        Step(r, Crop.FirstCropDay + 40 - r.Runner()->CurrentDayNr());
        ASSERT_EQ(r.Runner()->Cuttings().NrCut, 1) << "the crop was cut on its 40th day";
        LookAtEveryDisplay();
    });
}

TEST_F(DisplaysLeaveTheModel, WithACropSownBeforeTheSimulationAndItsRootsHeldBack) {
    // The example's run, its soil 0.50 m deep over a layer no root enters, simulated from the crop's 61st
    // day: the initial conditions then start from roots already in the ground.
    folder.Write(
        "DATA/Restrictive.SOL",
        "loam over a hardpan\n        7.1                 : Selvanor Version (August 2023)\n"
        "       61                   : CN (Curve Number)\n"
        "        9                   : Readily evaporable water from top layer (mm)\n"
        "        2                   : number of soil horizons\n"
        "       -9                   : variable no longer applicable\n"
        "  Thickness  Sat   FC    WP     Ksat   Penetrability  Gravel  CRa       CRb           desc\n"
        "  ---(m)-   ----(vol %)-----  (mm/day)      (%)        (%)    ----------------------------\n"
        "    0.50    50.0  30.0  10.0   500.0        100         0     -0.453600  0.837340   loam\n"
        "    1.50    50.0  30.0  10.0   500.0          0         0     -0.453600  0.837340   hardpan\n");
    std::string project = folder.Read("DATA/Wageningen.PRM");
    const std::string runStart = "      1         : Year number";
    project = project.substr(0, project.find(runStart, project.find(runStart) + 1));
    const auto replace = [&project](const std::string& from, const std::string& to) {
        const size_t at = project.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        project.replace(at, from.size(), to);
    };
    replace("SiltyClayLoam.SOL", "Restrictive.SOL");
    replace("  33238 ", "  33419 ");
    folder.Write("DATA/Sown.PRO", project);
    LoadProjectForRunning(DataPath + "Sown.PRO");
    ASSERT_GT(Simulation.FirstSimDay, Crop.FirstCropDay) << "the crop is sown before the simulation";
    ASSERT_LT(SoilProfile.ProfileRootLimit, Crop.Zmax) << "no layer holds the roots back";
    test::RunInWindow(user, [&](TRunMenu& r) {
        Step(r, 10);
        ASSERT_GT(Simulation.RootZoneFactor, 1.0f) << "the roots are not held back";
        LookAtEveryDisplay();
    });
}

TEST_F(DisplaysLeaveTheModel, BetweenTwoRunsOfAProject) {
    test::SelectExampleProject(user);
    test::RunInWindow(user, [&](TRunMenu& r) {
        ASSERT_TRUE(r.ContinueButton.Click());
        ASSERT_EQ(r.ContinueButton.Caption(), "NEXT RUN") << "run 1 has ended, run 2 waits";
        LookAtEveryDisplay();
    });
}

} // namespace
