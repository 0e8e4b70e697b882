#pragma once
// The run window's displays as a user drives them: the example environment, the main window shown, the run
// window opened from it; shared by the test files of the displays.
#include "RunWindowFixture.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "engine/RunEnvironment.h"
#include "project_files/ProjectLoading.h"
#include "run/RunDisplays.h"
#include "run/RunWindow.h"
#include "runtime/Numbers.h"
#include "shell/Main.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "ui/Ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

namespace run_displays_test {

namespace fs = std::filesystem;

class RunDisplays : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        test::PrepareRunWindow(folder);
        user.Show(*MainMenu);
    }
    void TearDown() override { Language = 0; }

    void SelectExampleProject() { test::SelectExampleProject(user); }

    static void Step(TRunMenu& r, int days) { ASSERT_TRUE(test::TypeInto(r.EditStep, std::to_string(days))); }

    // Chooses parameter `item` of the group of `radio` through the parameter panel.
    static void ChooseParameter(TRunMenu& r, ui::RadioButton& radio, ui::ComboBox& list, int item) {
        TRunDisplays& d = r.Displays;
        ASSERT_TRUE(d.PageControlOutput.SelectTab(d.TabSheetDepletion.PageIndex()));
        ASSERT_TRUE(d.ParamButton.Click());
        EXPECT_TRUE(d.PanelParam.Visible);
        EXPECT_FALSE(r.ContinueButton.Enabled) << "no day runs with a half-made choice";
        ASSERT_TRUE(radio.Click());
        ASSERT_TRUE(list.Pick(item));
        ASSERT_TRUE(d.ParamButton.Click());
        EXPECT_FALSE(d.PanelParam.Visible);
        EXPECT_TRUE(r.ContinueButton.Enabled);
    }

    // The output files kept in OUTP, without their time stamp lines.
    std::map<std::string, std::string> KeptOutputs() {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(folder.Path("OUTP"))) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::string line, text;
            while (std::getline(in, line))
                if (line.find("Output created on") == std::string::npos) text += line + "\n";
            files[entry.path().filename().string()] = text;
            fs::remove(entry.path());
        }
        return files;
    }
};

// A sown crop on a soil at wilting point in a dry spell: germination waits for the rain of its 13th day, and
// the crop cycle moves there. The simulation ends with the crop, or `extraDays` after it. Returns the day of
// sowing.
inline int LoadLateGermination(int extraDays = 0) {
    const int maturity = Crop.DaysToMaturity;
    const int sowing = DateToDayNumber(1, 4, runenv::WeatherYear);
    const int rainDay = sowing + 12;
    runenv::WriteWeather(DataPath);
    std::vector<std::string> rain;
    const int first = DateToDayNumber(1, 1, runenv::WeatherYear);
    for (int i = 0; i < runenv::WeatherDays; ++i) {
        const int day = first + i;
        const double mm =
            day == rainDay ? 40.0 : (day >= sowing && day < rainDay ? 0.0 : runenv::RainOfDay(i));
        rain.push_back(rt::FormatReal(mm, 9, 1));
    }
    runenv::WriteSeries(DataPath + "Test.PLU", "Dry spell", rain);
    const int last = sowing + maturity - 1;
    runenv::WriteProject(DataPath + "Late.PRO", "Late germination",
                         {runenv::DefaultRun(DataPath, 1, sowing, last + extraDays, sowing, last)});
    LoadProjectForRunning(DataPath + "Late.PRO");
    Simulation.ResetProfileAtStart = false;
    for (int i = 0; i < NrCompartments; ++i)
        SoilCompartments[i].WaterContent = SoilHorizons[SoilCompartments[i].HorizonNr - 1].WP / 100.0;
    return sowing;
}

inline bool HasText(const ui::TPicture& picture, const std::string& text) {
    for (const ui::DrawOp& op : picture.Ops)
        if (op.Kind == ui::DrawKind::TextOut && rt::Trim(op.Text) == text) return true;
    return false;
}

} // namespace run_displays_test
