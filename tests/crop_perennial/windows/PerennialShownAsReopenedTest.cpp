// What the perennial crop editor shows after a change is what it shows when opened again on the file its
// save wrote: the degree-days of transplants, the assimilates the transfer stores and mobilises.
#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/Global.h"
#include "crop_annual/windows/PlantSize.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "crop_perennial/windows/ForageCrop.h"
#include "dialogs/ConfirmUnit.h"
#include "runtime/Numbers.h"
#include "support/ConfirmAnswer.h"
#include "support/CropChangeSequence.h"
#include "support/CropEditorChange.h"
#include "support/DrawEveryControl.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"
#include "support/ShownTexts.h"

#include <functional>
#include <string>

namespace perennial_shown_as_reopened {

// Texts that are not the file's and are left out of the draws: the name of the file, and what a chart shows
// (the user's choice of a view, which the editor opened again chooses afresh: the soil salinity a preview is
// drawn for too).
const std::set<std::string> Views = {"FileNameEdit",  "RadioTrB",   "RadioWPCO2",    "RadioPlotCC",
                                     "RadioPlotBrel", "ComboBoxM1", "ComboBoxLayer", "EditECe",
                                     "SpinECe",       "EditECeBis", "SpinECeBis"};
// Texts that are not the file's: those, and the window's ways of working (drawn all the same).
const std::set<std::string> NotOfTheFile = [] {
    std::set<std::string> names = Views;
    names.insert(test::CropEditorWaysOfWorking.begin(), test::CropEditorWaysOfWorking.end());
    return names;
}();
// The years the self-thinning chart plots, once the user picked them: a view too, which the editor opened
// again fits afresh to the decline.
std::set<std::string> NotOfTheFileAfter(const std::string& drawn) {
    std::set<std::string> names = NotOfTheFile;
    if (drawn == "ComboBoxny") names.insert({"ComboBoxny", "LabelY1", "LabelY2", "LabelY3"});
    return names;
}
// Left out of the draws: the views, and the description, which every save types.
std::set<std::string> NotDrawn() {
    std::set<std::string> names = Views;
    names.insert("CropDescriptionEdit");
    return names;
}

class PerennialShownAsReopened : public testing::Test {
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
    }
    void TearDown() override {
        ClimFile = climateBefore[0];
        ClimDataSetName = climateBefore[1];
        TemperatureFile = climateBefore[2];
        TemperatureFileFull = climateBefore[3];
        TemperatureRecord = temperaturesBefore;
        ClimRecord = climBefore;
    }

    // The temperatures of Wageningen 1992..1999 in use, or none.
    void UseWageningen(bool dated) {
        ClimFile = ClimDataSetName = TemperatureFile = NoFileName;
        TemperatureRecord = rep_clim{};
        if (!dated) return;
        folder.CopyResource("DATA/Wageningen.Tnx");
        TemperatureFile = "Wageningen.Tnx";
        TemperatureFileFull = DataPath + TemperatureFile;
        std::string description;
        LoadClimateHeader(TemperatureFileFull, description, TemperatureRecord);
        ClimFile = ClimDataSetName = "Wageningen.CLI";
        ClimRecord = TemperatureRecord;
    }

    // A meadow sown on 1 April of 1993, in calendar days or degree-days, storing assimilates in its roots.
    void WriteMeadow(bool calendarDays) {
        test::WriteForageCrop(folder, TemperatureFile == NoFileName ? 2014 : 1993, calendarDays, [] {
            Crop.AssimilateTransfer = {true, 30, 60, 60};
        });
    }

    void ChangeAndReopen(const std::function<void(TCropPlusMenu&)>& change, test::ShownTexts& shown,
                         test::ShownTexts& reopened) {
        test::ChangeShowAndSave<TCropPlusMenu>(user, "CropPlusMenu", change, shown);
        OpenCropEditor(false);
        user.OnModal("CropPlusMenu", [&](ui::Form& f) {
            test::ShowFertilityLevelAsBefore(static_cast<TCropPlusMenu&>(f).ComboBoxSoilFertility, shown);
            reopened = test::ShownTextsOf(f);
            static_cast<TCropPlusMenu&>(f).CancelButton.Click();
        });
        OpenCropEditor(false);
    }
};

// Transplants in the year of sowing reach full canopy in the degree-days their cover gives; a new maximum
// canopy cover, by its class or typed, gives the storage period other assimilates; a decline or a
// senescence moved gives a degree-day meadow the decline per day its file is read with.
TEST_F(PerennialShownAsReopened, AChangeShowsWhatItsFileGives) {
    struct Case {
        const char* what;
        bool calendarDays;
        std::function<void(TCropPlusMenu&, test::ScriptedUser&)> change;
    };
    const Case cases[] = {
        {"transplanted, degree-days", false,
         [](TCropPlusMenu& m, test::ScriptedUser& user) {
             user.OnModal("FormSize", [](ui::Form& f) { static_cast<TFormSize&>(f).CloseButton.Click(); });
             test::ShowSheetsOf(m.RadioTransplanted);
             ASSERT_TRUE(m.RadioTransplanted.Click());
         }},
        {"CCx class, calendar days", true,
         [](TCropPlusMenu& m, test::ScriptedUser&) {
             test::ShowSheetsOf(m.MaximumCanopyComboBox);
             m.MaximumCanopyComboBox.Pick(m.MaximumCanopyComboBox.ItemIndex() == 0 ? 2 : 0);
         }},
        {"CCx class, degree-days", false,
         [](TCropPlusMenu& m, test::ScriptedUser&) {
             test::ShowSheetsOf(m.MaximumCanopyComboBox);
             m.MaximumCanopyComboBox.Pick(m.MaximumCanopyComboBox.ItemIndex() == 0 ? 2 : 0);
         }},
        {"CCx typed, calendar days", true,
         [](TCropPlusMenu& m, test::ScriptedUser&) { EXPECT_TRUE(test::TypeInto(m.EditCCx, "55")); }},
        // The decline per day of a degree-day meadow is read from its decline per degree-day over the days
        // its season leaves it.
        {"decline stepped, degree-days", false,
         [](TCropPlusMenu& m, test::ScriptedUser&) {
             test::ShowSheetsOf(m.SpinButtonL4);
             ASSERT_TRUE(m.SpinButtonL4.ClickDown());
         }},
        {"senescence stepped, degree-days", false,
         [](TCropPlusMenu& m, test::ScriptedUser&) {
             test::ShowSheetsOf(m.SpinDateSenes);
             ASSERT_TRUE(m.SpinDateSenes.ClickDown());
         }},
        // A meadow switched to degree-days shows the days and the coefficients per day its degree-days
        // give, as its file is read.
        {"switched to degree-days", true,
         [](TCropPlusMenu& m, test::ScriptedUser&) {
             test::ShowSheetsOf(m.RadioGDDays);
             ASSERT_TRUE(m.RadioGDDays.Click());
         }},
        // The years plotted follow the decline chosen, not the longest period plotted without one.
        {"decline present, calendar days", true,
         [](TCropPlusMenu& m, test::ScriptedUser&) {
             test::ShowSheetsOf(m.RadioCCDecline);
             ASSERT_TRUE(m.RadioCCDecline.Click());
         }},
        // Days to full canopy typed, then the first day moved: the degree-days and days shown for the new
        // season are those its file gives, not the typed days' degree-days of the old season.
        {"days to full canopy typed then first day moved, degree-days", false,
         [](TCropPlusMenu& m, test::ScriptedUser&) {
             EXPECT_TRUE(test::TypeInto(m.EditL12, "25"));
             test::ShowSheetsOf(m.ComboDay);
             m.ComboDay.SetItemIndex(8);
             m.ComboMonth.SetItemIndex(4); // 9 May
             m.FirstDayChange(m.ComboMonth);
             EXPECT_TRUE(test::TypeInto(m.CropDescriptionEdit, "a meadow"));
         }},
        // A degree-day meadow moved to September: full canopy shown at maturity at the latest.
        {"first day moved to September, degree-days", false,
         [](TCropPlusMenu& m, test::ScriptedUser&) {
             test::ShowSheetsOf(m.ComboDay);
             m.ComboMonth.SetItemIndex(8); // 1 September
             m.FirstDayChange(m.ComboMonth);
             EXPECT_LE(m.ShownGDDToFullCanopy(), m.Work.c.GDDToMaturity);
             EXPECT_TRUE(test::TypeInto(m.CropDescriptionEdit, "a meadow"));
         }},
        // Every sheet counts its days from the start of the year shown: the sowing again, after a look at
        // a year of regrowth.
        {"a later year shown and year 1 again, calendar days", true,
         [](TCropPlusMenu& m, test::ScriptedUser&) {
             test::ShowSheetsOf(m.ComboBoxYear);
             ASSERT_TRUE(m.ComboBoxYear.Pick(1));
             ASSERT_TRUE(m.ComboBoxYear.Pick(0));
             EXPECT_TRUE(test::TypeInto(m.CropDescriptionEdit, "a meadow"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseWageningen(true);
        WriteMeadow(c.calendarDays);
        test::ShownTexts shown, reopened;
        ChangeAndReopen([&](TCropPlusMenu& m) { c.change(m, user); }, shown, reopened);
        EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile));
    }
}

// A season of 21 or 22 days, the shortest the calendar takes, moved to by its first day: what the editor
// shows of it, stage by stage, is what the saved file shows (a meadow senescing over its last 20 days, or
// 20 degree-days).
TEST_F(PerennialShownAsReopened, AShortestSeasonShowsWhatItsFileGives) {
    for (const bool calendarDays : {true, false})
        for (const int day : {10, 11}) {
            SCOPED_TRACE(std::string(calendarDays ? "calendar days" : "degree-days") + ", from " +
                         std::to_string(day) + " October");
            UseWageningen(true);
            test::WriteForageCrop(folder, 1993, calendarDays, [] {
                Crop.AssimilateTransfer = {true, 10, 60, 60};
                Crop.DaysToSenescenceStart = Crop.DaysToMaturity - 20;
                if (!Crop.CalendarDaysMode) Crop.GDDToSenescenceStart = Crop.GDDToMaturity - 20;
            });
            test::ShownTexts shown, reopened;
            ChangeAndReopen(
                [&](TCropPlusMenu& m) {
                    test::ShowSheetsOf(m.ComboDay);
                    m.ComboDay.SetItemIndex(day - 1);
                    m.ComboMonth.SetItemIndex(9);
                    m.FirstDayChange(m.ComboMonth);
                    EXPECT_EQ(m.Work.c.DaysToMaturity, 32 - day);
                    EXPECT_TRUE(test::TypeInto(m.CropDescriptionEdit, "a short season"));
                },
                shown, reopened);
            EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile));
        }
}

// One change at a time over the controls of the editor, each saved and the editor opened again on the
// file: it shows what it showed.
TEST_F(PerennialShownAsReopened, EachChangeShowsWhatTheSavedFileShows) {
    user.Unattended(); // a button that opens a window of its own is left at once
    for (unsigned seed : test::RoundTripSeeds(48)) {
        SCOPED_TRACE(test::RoundTripCase("perennial crop editor", seed));
        test::Dice dice(seed);
        UseWageningen(true);
        const bool calendarDays = dice.Turn(2) == 0;
        WriteMeadow(calendarDays);
        std::string drawn;
        test::ShownTexts shown, reopened;
        ChangeAndReopen(
            [&](TCropPlusMenu& m) { drawn = test::ChangeOneCropControl(user, m, dice, NotDrawn()); }, shown,
            reopened);
        EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFileAfter(drawn)))
            << "after a change of " << drawn;
    }
}

// Sequences of two to four changes (a month or year of the first day moved, the mode switched, a value
// typed and typed back, a first day tried and given back, a later year of cultivation shown and the year
// of sowing again), saved: the editor opened again on the file shows what it showed.
TEST_F(PerennialShownAsReopened, ASequenceOfChangesShowsWhatTheSavedFileShows) {
    std::vector<test::CropChangeStep> steps = test::CropChangeSteps();
    steps.push_back([](TCropNewMenu& editor, test::Dice&) {
        auto& m = static_cast<TCropPlusMenu&>(editor);
        test::ShowSheetsOf(m.ComboBoxYear);
        m.ComboBoxYear.Pick(1);
        m.ComboBoxYear.Pick(0);
        return std::string("a later year shown and year 1 again");
    });
    user.Unattended(); // refusals are said, and a window a step opens is left at once
    for (unsigned seed : test::RoundTripSeeds(24)) {
        test::Dice dice(seed);
        UseWageningen(true);
        const bool calendarDays = dice.Turn(2) == 0;
        WriteMeadow(calendarDays);
        std::string made;
        test::ShownTexts shown, reopened;
        ChangeAndReopen(
            [&](TCropPlusMenu& m) {
                made = test::MakeCropChanges(m, dice, steps);
                EXPECT_TRUE(test::TypeInto(m.CropDescriptionEdit, "changed"));
            },
            shown, reopened);
        EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile))
            << test::RoundTripCase("perennial crop editor", seed) << (calendarDays ? ", days: " : ", GDD: ")
            << made;
    }
}

} // namespace perennial_shown_as_reopened
