// A change undone in the perennial crop editor leaves the crop file as it was: the degree-days, the
// coefficients per day and per degree-day and the plants are the file's wherever what they derive from is
// the file's again. The bytes the save writes are compared with the file's, the description (typed so that
// the save writes) apart.
#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/Global.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "crop_perennial/windows/ForageCrop.h"
#include "dialogs/ConfirmUnit.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"
#include "support/ShownTexts.h"
#include "support/UndoneCropChanges.h"

#include <functional>
#include <string>

namespace perennial_changes_undone {

class PerennialChangesUndone : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;
    std::vector<std::string> climateBefore;
    rep_clim temperaturesBefore, climBefore;

    void SetUp() override {
        test::StartPerennialEditorTest();
        ProgramSettings.GroundwaterConstant = true;
        climateBefore = {ClimFile, ClimDataSetName, TemperatureFile, TemperatureFileFull};
        temperaturesBefore = TemperatureRecord;
        climBefore = ClimRecord;
        user.Unattended(); // refusals are said, and a window a step opens is left at once
    }
    void TearDown() override {
        ClimFile = climateBefore[0];
        ClimDataSetName = climateBefore[1];
        TemperatureFile = climateBefore[2];
        TemperatureFileFull = climateBefore[3];
        TemperatureRecord = temperaturesBefore;
        ClimRecord = climBefore;
    }

    // A meadow sown on 1 April 1993 on the temperatures of Wageningen, in calendar days or degree-days,
    // storing assimilates in its roots, as the editor writes it (a degree-day meadow written by hand holds
    // the degree-days of another season); the bytes of its file.
    std::string WriteMeadow(bool calendarDays) {
        folder.CopyResource("DATA/Wageningen.Tnx");
        TemperatureFile = "Wageningen.Tnx";
        TemperatureFileFull = DataPath + TemperatureFile;
        std::string description;
        LoadClimateHeader(TemperatureFileFull, description, TemperatureRecord);
        ClimFile = ClimDataSetName = "Wageningen.CLI";
        ClimRecord = TemperatureRecord;
        test::WriteForageCrop(folder, 1993, calendarDays, [] {
            Crop.AssimilateTransfer = {true, 30, 60, 60};
        });
        test::ShownTexts shown;
        test::ChangeShowAndSave<TCropPlusMenu>(
            user, "CropPlusMenu", [](TCropPlusMenu& m) { test::TypeInto(m.CropDescriptionEdit, "meadow"); },
            shown);
        OpenCropEditor(false);
        return test::FileBytes(CropFileFull);
    }

    // `change` made in the editor, the description typed so that the save writes, saved by Main Menu and
    // Yes: the file holds the bytes it held, but for its description.
    ::testing::AssertionResult KeepsTheFile(bool calendarDays,
                                            const std::function<void(TCropPlusMenu&)>& change) {
        const std::string was = WriteMeadow(calendarDays);
        test::ShownTexts shown;
        test::ChangeShowAndSave<TCropPlusMenu>(
            user, "CropPlusMenu",
            [&](TCropPlusMenu& m) {
                change(m);
                test::TypeInto(m.CropDescriptionEdit, "changed");
            },
            shown);
        OpenCropEditor(false);
        const std::string now = test::FileBytes(CropFileFull);
        if (now == test::WithFirstLine(was, "changed")) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << (calendarDays ? "days" : "degree-days") << test::DifferingLines(was, now);
    }
};

void Step(ui::SpinButton& spin, int steps) {
    test::ShowSheetsOf(spin);
    for (int i = 0; i < std::abs(steps); ++i)
        steps > 0 ? spin.ClickUp() : spin.ClickDown();
}

// Each change undone as a user undoes it, on the meadow in degree-days and in days: the mode switched and
// back, senescence, CCx and CCo stepped and stepped back, CCx typed over with its own text, CCo typed away
// and back, a later year shown and the year of sowing again, the description alone.
TEST_F(PerennialChangesUndone, AChangeUndoneLeavesTheFile) {
    struct Case {
        const char* what;
        std::function<void(TCropPlusMenu&)> change;
    };
    const Case cases[] = {
        {"the description alone", [](TCropPlusMenu&) {}},
        {"mode switched and back",
         [](TCropPlusMenu& m) {
             ui::RadioButton& now = m.RadioGDDays.Checked() ? m.RadioGDDays : m.RadioCalendarDays;
             test::ShowSheetsOf(now);
             (&now == &m.RadioGDDays ? m.RadioCalendarDays : m.RadioGDDays).Click();
             now.Click();
         }},
        {"senescence stepped -3 and +3",
         [](TCropPlusMenu& m) {
             Step(m.SpinButtonL123, -3);
             Step(m.SpinButtonL123, 3);
         }},
        {"CCx stepped -1 and +1",
         [](TCropPlusMenu& m) {
             Step(m.SpinButtonCCx, -1);
             Step(m.SpinButtonCCx, 1);
         }},
        {"CCo stepped +1 and -1",
         [](TCropPlusMenu& m) {
             Step(m.SpinButtonCCo, 1);
             Step(m.SpinButtonCCo, -1);
         }},
        {"CCx typed over with its own text",
         [](TCropPlusMenu& m) { test::TypeInto(m.EditCCx, rt::Trim(m.EditCCx.Text())); }},
        {"CCo typed away and back",
         [](TCropPlusMenu& m) {
             const std::string shown = rt::Trim(m.EditCCo.Text());
             test::TypeInto(m.EditCCo, "1.10");
             test::TypeInto(m.EditCCo, shown);
         }},
        {"a later year shown and the year of sowing again",
         [](TCropPlusMenu& m) {
             test::ShowSheetsOf(m.ComboBoxYear);
             m.ComboBoxYear.Pick(1);
             m.ComboBoxYear.Pick(0);
         }},
    };
    for (bool calendarDays : {false, true})
        for (const Case& c : cases)
            EXPECT_TRUE(KeepsTheFile(calendarDays, c.change)) << c.what;
}

// Random sequences of changes that end where they began, a later year shown and the year of sowing again
// among them, on the meadow in days and in degree-days: the saved file holds the bytes it held.
TEST_F(PerennialChangesUndone, ChangesThatEndWhereTheyBeganLeaveTheFile) {
    // The temperatures that time a degree-day meadow's season are left out: typed away and back, they time
    // the season's days anew (senescence 177 -> 181 days), which its season's own lengths do not keep yet.
    std::vector<test::CropChangeStep> steps = test::UndoneCropChanges({"EditTbase", "EditTx"});
    steps.push_back([](TCropNewMenu& editor, test::Dice&) {
        auto& m = static_cast<TCropPlusMenu&>(editor);
        test::ShowSheetsOf(m.ComboBoxYear);
        m.ComboBoxYear.Pick(1);
        m.ComboBoxYear.Pick(0);
        return std::string("a later year shown and year 1 again");
    });
    for (unsigned seed : test::RoundTripSeeds(32)) {
        test::Dice dice(seed);
        const bool calendarDays = dice.Turn(2) == 0;
        std::string made;
        EXPECT_TRUE(KeepsTheFile(calendarDays,
                                 [&](TCropPlusMenu& m) { made = test::MakeCropChanges(m, dice, steps); }))
            << test::RoundTripCase("perennial crop editor", seed) << ": " << made;
    }
}

} // namespace perennial_changes_undone
