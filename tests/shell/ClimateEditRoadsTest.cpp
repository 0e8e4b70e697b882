// An edit of the climate side, as the main window's roads reach it, leaves the state the project loader
// gives for the files and settings then in force: the reference is a project of the environment written to
// disk and loaded fresh with the program's settings files.
#include "climate/windows/ClimateFileWindow.h"
#include "climate/windows/ClimateForms.h"
#include "climate/windows/ParamTemp.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "environment/Environment.h"
#include "shell/Main.h"
#include "shell/Select.h"
#include "shell/ShellForms.h"
#include "support/FieldInput.h"
#include "support/FileSelection.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"

#include <functional>
#include <string>

namespace {

class ClimateEditRoads : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;
    TMainMenu* m = nullptr;

    void SetUp() override {
        CreateMainForms();
        CreateClimateForms();
        m = MainMenu;
        folder.CopyResource("DATA");
        LoadInitialSettings();
        user.Show(*m);
    }
    void TearDown() override { Language = 0; }

    // The climate window from the main window's panel: `act` in it, then Main Menu.
    void InClimateWindow(const std::function<void(TDisplayClimMenu&)>& act) {
        user.OnModal("DisplayClimMenu", [act](ui::Form& f) {
            auto& w = static_cast<TDisplayClimMenu&>(f);
            act(w);
            ASSERT_TRUE(w.MainMenuButton.Click());
        });
        ASSERT_TRUE(m->ClimateButton.Click());
        ASSERT_TRUE(m->CharacteristicsButton.Click());
    }
    // On the temperature page, the settings window with `tmin` and `tmax` typed, and OK.
    void NewDefaultTemperatures(TDisplayClimMenu& w, const char* tmin, const char* tmax) {
        user.OnModal("DefTempMenu", [tmin, tmax](ui::Form& f) {
            auto& s = static_cast<TDefTempMenu&>(f);
            s.PageControl1.SelectTab(0);
            test::TypeOver(s.EditTmin, tmin);
            s.EditTmin.Leave();
            test::TypeOver(s.EditTmax, tmax);
            s.EditTmax.Leave();
            ASSERT_TRUE(s.OKButton.Click());
        });
        ASSERT_TRUE(w.PageControlClim.SelectTab(w.TabTemp.PageIndex()));
        ASSERT_TRUE(w.TempSettingsButton.Click());
    }

    // The environment written to disk as a one-run project and loaded fresh, with the settings files as
    // they now are and the compartments in use, compared with the main window's whole state, which stays.
    static testing::AssertionResult AsTheLoaderGivesIt() {
        const SharedStateSnapshot reached;
        const std::string file = DataPath + "Reference.PRO";
        const std::string names[] = {ProjectFile, ProjectFileFull, ProjectDescription, OutputFilePrefix};
        CompartmentValues thickness{};
        for (int i = 0; i < MaxCompartments; ++i)
            thickness[i] = SoilCompartments[i].Thickness;
        const int count = NrCompartments;
        WriteProjectRun(file, 1, Simulation.CultivationYear);
        LoadInitialSettings();
        ProjectFile = names[0];
        ProjectFileFull = names[1];
        ProjectDescription = names[2];
        OutputFilePrefix = names[3];
        std::string refused;
        try {
            LoadProjectRun(file, 1);
            if (const EnvironmentResult r = ChangeCompartments(count, thickness, true)) refused = r->Text;
        } catch (const std::exception& e) {
            refused = e.what();
        }
        const SharedStateSnapshot loaded;
        reached.Restore();
        if (!refused.empty()) return testing::AssertionFailure() << "the loader refused: " << refused;
        return test::StatesEqual(reached, loaded);
    }
};

// No climate file and a crop timed in degree-days: new default temperatures time its stages anew, as
// the loader times them with the same settings; the settings given back, as they were.
TEST_F(ClimateEditRoads, NewDefaultTemperaturesTimeADegreeDayCropAsTheLoaderDoes) {
    ASSERT_EQ(ClimFile, "(None)");
    test::PickInSelectMenu(user, "GenericGDD.CRO");
    ASSERT_TRUE(m->CropButton.Click());
    ASSERT_TRUE(m->SelectButton.Click());
    ASSERT_EQ(CropFile, "GenericGDD.CRO");
    const int before = Crop.DaysToMaturity;
    InClimateWindow([this](TDisplayClimMenu& w) { NewDefaultTemperatures(w, "10", "25"); });
    EXPECT_EQ(ProgramSettings.DefaultTmin, 10.0);
    EXPECT_EQ(ProgramSettings.DefaultTmax, 25.0);
    EXPECT_NE(Crop.DaysToMaturity, before) << "a cooler default lengthens the cycle";
    EXPECT_EQ(Simulation.LastSimDay, Crop.LastCropDay) << "the period follows the crop";
    EXPECT_TRUE(AsTheLoaderGivesIt());

    InClimateWindow([this](TDisplayClimMenu& w) { NewDefaultTemperatures(w, "12", "28"); });
    EXPECT_TRUE(AsTheLoaderGivesIt()) << "the settings of the program's start, back";
    EXPECT_EQ(Crop.DaysToMaturity, before);
}

// Default temperatures that cannot time the crop are refused, the settings window staying open, and
// nothing changes.
TEST_F(ClimateEditRoads, DefaultTemperaturesThatCannotTimeTheCropAreRefused) {
    test::PickInSelectMenu(user, "GenericGDD.CRO");
    ASSERT_TRUE(m->CropButton.Click());
    ASSERT_TRUE(m->SelectButton.Click());
    const SharedStateSnapshot before;
    user.ExpectMessage(testing::HasSubstr("Temperature.par"));
    test::ShowModal(user, *DefTempMenu, [](TDefTempMenu& w) {
        w.PageControl1.SelectTab(0);
        test::TypeOver(w.EditTmin, "0");
        w.EditTmin.Leave();
        test::TypeOver(w.EditTmax, "4");
        w.EditTmax.Leave();
        ASSERT_TRUE(w.OKButton.Click());
        EXPECT_TRUE(w.Showing()) << "refused: the window stays open";
        ASSERT_TRUE(w.CancelButton.Click());
    });
    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before));
}

} // namespace
