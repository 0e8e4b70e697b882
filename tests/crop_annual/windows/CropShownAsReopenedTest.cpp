// What the annual crop editor shows after a change is what it shows when opened again on the file its
// save wrote: the labels and stage lengths derived from the canopy, the degree-days and the climate are
// those the reader and the loader give the saved crop.
#include "core/ClimateFile.h"
#include "core/CropChoice.h"
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "core/TempProcessing.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "crop_annual/windows/CropUnit.h"
#include "crop_annual/windows/PlantSize.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/DialogForms.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Files.h"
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
#include "support/TypicalYear.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace crop_shown_as_reopened {

// Texts that are not the file's and are left out of the draws: the name of the file, and what a chart shows
// (the user's choice of a view, which the editor opened again chooses afresh: the soil salinity a preview is
// drawn for too). The level of soil fertility stress whose effects are shown is a view too, but one whose
// effects follow from the crop: the editor opened again is set to it, and shows them as they were.
const std::set<std::string> Views = {"FileNameEdit", "RadioTrB", "RadioWPCO2", "ComboBoxM1", "ComboBoxLayer",
                                     "EditECe",      "SpinECe",  "EditECeBis", "SpinECeBis"};
// Texts that are not the file's: those, and the window's ways of working (drawn all the same).
const std::set<std::string> NotOfTheFile = [] {
    std::set<std::string> names = Views;
    names.insert(test::CropEditorWaysOfWorking.begin(), test::CropEditorWaysOfWorking.end());
    return names;
}();
// Left out of the draws: the views, and the description, which every save types.
std::set<std::string> NotDrawn() {
    std::set<std::string> names = Views;
    names.insert("CropDescriptionEdit");
    return names;
}

class CropShownAsReopened : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;
    int datedFirstDay = 0;

    void SetUp() override {
        CreateDialogs();
        CreateCropAnnualForms();
        LoadInitialSettings();
        folder.CopyResource("DATA");
        LoadProjectRun(DataPath + "Wageningen.PRM", 1); // a temperature record that varies by day
        Language = 0;
        DialogAccepted = false;
        datedFirstDay = Crop.FirstCropDay;
        test::WriteTypicalYearClimate(folder, "Mean");
    }

    // The climate of the main window as choosing it gives it: the dated record, or a typical year on the
    // same day of the year.
    void UseTypicalYear() {
        ClimFile = "Mean.CLI";
        ClimFileFull = DataPath + ClimFile;
        TemperatureFile = "Mean.Tnx";
        TemperatureFileFull = DataPath + TemperatureFile;
        std::string description;
        LoadClimateHeader(TemperatureFileFull, description, TemperatureRecord);
        ClimRecord = TemperatureRecord;
        int day = 0, month = 0, year = 0;
        DayNumberToDate(datedFirstDay, day, month, year);
        const int length = Crop.LastCropDay - Crop.FirstCropDay;
        Crop.FirstCropDay = DateToDayNumber(day, month, 1901);
        Crop.LastCropDay = Crop.FirstCropDay + length;
    }

    // The crop of DATA chosen as the main window chooses it.
    static void Choose(const std::string& resource) {
        rt::CopyFile(DataPath + resource, DataPath + "Crop.CRO");
        TakeCropFile("Crop.CRO", DataPath + "Crop.CRO");
    }

    // The editor's texts after `change`, saved with Main Menu and Yes, and its texts when opened again on
    // the saved file as the main window chooses it.
    void ChangeAndReopen(bool limited, const std::function<void(TCropNewMenu&)>& change,
                         test::ShownTexts& shown, test::ShownTexts& reopened) {
        test::ChangeShowAndSave<TCropNewMenu>(user, "CropNewMenu", change, shown);
        OpenCropEditor(limited);
        ASSERT_TRUE(test::ReadBack([] { TakeCropFile(CropFile, CropFileFull); }));
        user.OnModal("CropNewMenu", [&](ui::Form& f) {
            auto& m = static_cast<TCropNewMenu&>(f);
            test::ShowFertilityLevelAsBefore(m.ComboBoxSoilFertility, shown);
            reopened = test::ShownTextsOf(f);
            m.CancelButton.Click();
        });
        OpenCropEditor(limited);
    }
};

// Transplants reach full canopy in other degree-days than seedlings, and a regrowing stand starts at a
// point of the canopy curve timed on the climate: the days and degree-days shown are those of the file. A
// degree-day crop taken to calendar days gets a CGC per day, from which reading times a regrowing stand's
// days to its plants' cover: before the change of method or after it.
TEST_F(CropShownAsReopened, APlantingMethodChangedShowsWhatItsFileGives) {
    enum class Climate { Dated, TypicalYear };
    enum class ToCalendarDays { Never, First, Then };
    struct Case {
        const char* file;
        const char* method;
        Climate climate;
        ToCalendarDays toCalendarDays = ToCalendarDays::Never; // the degree-day crop taken to days
    };
    const Case cases[] = {
        {"GenericGDD.CRO", "RadioTransplanted", Climate::Dated},
        {"GenericGDD.CRO", "RadioTransplanted", Climate::TypicalYear},
        {"GenericGDD.CRO", "RadioRegrowth", Climate::Dated},
        {"GenericGDD.CRO", "RadioRegrowth", Climate::TypicalYear},
        {"GenericGDD.CRO", "RadioRegrowth", Climate::Dated, ToCalendarDays::First},
        {"GenericGDD.CRO", "RadioRegrowth", Climate::Dated, ToCalendarDays::Then},
        {"GenericGDD.CRO", "RadioRegrowth", Climate::TypicalYear, ToCalendarDays::Then},
        {"Generic.CRO", "RadioRegrowth", Climate::Dated},
        {"Generic.CRO", "RadioTransplanted", Climate::Dated},
    };
    for (const Case& c : cases)
        for (const bool limited : {false, true}) {
            SCOPED_TRACE(std::string(c.file) + " " + c.method +
                         (c.climate == Climate::Dated ? ", Wageningen" : ", typical year") +
                         (c.toCalendarDays == ToCalendarDays::First  ? ", calendar days first"
                          : c.toCalendarDays == ToCalendarDays::Then ? ", then calendar days"
                                                                     : "") +
                         (limited ? ", limited set" : ", full set"));
            LoadProjectRun(DataPath + "Wageningen.PRM", 1);
            if (c.climate == Climate::TypicalYear) UseTypicalYear();
            Choose(c.file);
            test::ShownTexts shown, reopened;
            ChangeAndReopen(
                limited,
                [&](TCropNewMenu& m) {
                    const auto toCalendarDays = [&m] {
                        test::ShowSheetsOf(m.RadioCalendarDays);
                        ASSERT_TRUE(m.RadioCalendarDays.Click());
                        ASSERT_TRUE(m.Work.c.CalendarDaysMode);
                    };
                    if (c.toCalendarDays == ToCalendarDays::First) toCalendarDays();
                    auto* radio = static_cast<ui::RadioButton*>(m.FindControl(c.method));
                    // The seedlings' size the editor offers for transplants, taken as it is.
                    if (radio == &m.RadioTransplanted)
                        user.OnModal("FormSize",
                                     [](ui::Form& f) { static_cast<TFormSize&>(f).CloseButton.Click(); });
                    test::ShowSheetsOf(*radio);
                    ASSERT_TRUE(radio->Click());
                    if (c.toCalendarDays == ToCalendarDays::Then) toCalendarDays();
                    test::TypeInto(m.CropDescriptionEdit, "planted otherwise"); // saved in any case
                },
                shown, reopened);
            EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile));
        }
}

// A field typed and typed back to what it showed leaves the crop as it was read: Main Menu asks nothing and
// the file keeps its CGC, its plant density and its days to maximum rooting depth (not derived again from
// the whole days to full canopy shown, which are the input here).
TEST_F(CropShownAsReopened, AFieldTypedAndTypedBackLeavesTheCropAsRead) {
    struct Case {
        const char* field;
        const char* other;
    };
    const Case cases[] = {{"EditL12", "60"}, {"EditPlantDens", "200000"}, {"EditTZmax", "90"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        Choose("Generic.CRO");
        const std::string before = folder.Read("DATA/Crop.CRO");
        user.OnModal("CropNewMenu", [&](ui::Form& f) {
            auto& m = static_cast<TCropNewMenu&>(f);
            ui::Edit* edit = std::string(c.field) == "EditTZmax"
                                 ? m.Row(c.field)->Edit
                                 : static_cast<ui::Edit*>(m.FindControl(c.field));
            ASSERT_NE(edit, nullptr);
            // The days to full canopy the input, in place of the CGC: the CGC follows them, and a new CCo.
            test::ShowSheetsOf(m.ButtonArrowDown);
            ASSERT_TRUE(m.ButtonArrowDown.Click());
            test::ShowSheetsOf(*edit);
            const std::string shown = rt::Trim(edit->Text());
            ASSERT_TRUE(test::TypeInto(*edit, c.other));
            ASSERT_NE(rt::Trim(edit->Text()), shown);
            ASSERT_TRUE(test::TypeInto(*edit, shown));
            EXPECT_EQ(rt::Trim(edit->Text()), shown);
            m.SaveButton.Click(); // no question: nothing to save
            EXPECT_FALSE(m.Showing());
            if (m.Showing()) m.CancelButton.Click();
        });
        OpenCropEditor(false);
        EXPECT_EQ(folder.Read("DATA/Crop.CRO"), before);
        EXPECT_DOUBLE_EQ(Crop.CGC, 0.15);
        EXPECT_EQ(Crop.PlantsPerHa, 185000);
        EXPECT_EQ(Crop.DaysToMaxRootDepth, 100);
    }
}

// A CGC stepped down below the slowest growth that reaches full canopy by senescence is refused with the
// words a typed one gets, and the crop keeps its CGC: per day and per degree-day.
TEST_F(CropShownAsReopened, ACGCSteppedBelowItsLimitIsRefusedInWords) {
    for (const char* file : {"Generic.CRO", "GenericGDD.CRO"}) {
        SCOPED_TRACE(file);
        Choose(file);
        user.AllowMessages();
        user.OnModal("CropNewMenu", [&](ui::Form& f) {
            auto& m = static_cast<TCropNewMenu&>(f);
            const bool days = m.Work.c.CalendarDaysMode;
            // The CGC typed, the days to full canopy follow it (the shipped crop in days types it already).
            if (test::Reachable(m.ButtonArrowUP)) ASSERT_TRUE(m.ButtonArrowUP.Click());
            ui::Edit& edit = days ? m.EditCGC : m.EditGDDCGC;
            ui::SpinButton& spin = days ? m.SpinButtonCGC : m.SpinButtonGDDCGC;
            // Typed below the slowest growth, the CGC is refused, naming the slowest; typed there, taken.
            user.ForgetMessages();
            EXPECT_FALSE(test::TypeInto(edit, days ? "0.1" : "0.001"));
            ASSERT_EQ(user.Messages().size(), 1u);
            const std::string word = user.Messages()[0].Text;
            EXPECT_NE(word.find("full canopy would come after the start of senescence"), std::string::npos)
                << word;
            const std::string slowest =
                word.substr(word.rfind(" is ") + 4, word.rfind(" %/") - word.rfind(" is ") - 4);
            edit.SetText(edit.ProgramText()); // the user gives up the refused entry
            ASSERT_TRUE(test::TypeInto(edit, slowest)) << slowest;
            const double kept = days ? m.Work.c.CGC : m.Work.c.CGCPerGDD;
            const std::string keptText = edit.Text();
            user.ForgetMessages();
            spin.ClickDown();
            EXPECT_EQ(user.MessageTexts(), std::vector<std::string>{word});
            EXPECT_EQ(days ? m.Work.c.CGC : m.Work.c.CGCPerGDD, kept);
            EXPECT_EQ(edit.Text(), keptText);
            m.CancelButton.Click();
        });
        test::AnswerConfirm(user, &TConfirmForm::BitBtnNo);
        OpenCropEditor(false);
        user.DropScripts("ConfirmForm");
    }
}

// A CGC stepped past an end of its field's range stops there, told in the words the same value typed gets,
// in both languages: per day and per degree-day at the top, per day at the bottom on a crop whose cover
// starts near its maximum and senesces late (so slow a growth reaches it by then).
TEST_F(CropShownAsReopened, ACanopyCoefficientSteppedPastTheEndsOfItsFieldIsToldAsTyped) {
    std::string slow = folder.Read("DATA/Generic.CRO");
    for (const auto& [was, is] : {std::pair{"   185000      : Number", "  1538462      : Number"},
                                  {"     0.80      : Maximum", "     0.12      : Maximum"},
                                  {"   110         : Calendar Days: from sowing to start",
                                   "   400         : Calendar Days: from sowing to start"},
                                  {"   125         : Calendar Days: from sowing to maturity",
                                   "   450         : Calendar Days: from sowing to maturity"}}) {
        ASSERT_NE(slow.find(was), std::string::npos) << was;
        slow.replace(slow.find(was), std::string(was).size(), is);
    }
    folder.Write("DATA/Slow.CRO", slow);
    // The CGC (in days or degree-days, as the crop is timed), the CDC in days, or the CCo.
    enum class Coefficient { CGC, CDC, CCo };
    struct End {
        const char* file;
        bool up;
        const char* limit;  // typed at the end
        const char* beyond; // typed past it
        Coefficient field = Coefficient::CGC;
    };
    const End ends[] = {{"Generic.CRO", true, "40", "41"},
                        {"GenericGDD.CRO", true, "20", "21"},
                        {"Slow.CRO", false, "2", "1"},
                        {"Generic.CRO", true, "30", "31", Coefficient::CDC},
                        {"Generic.CRO", false, "3", "2", Coefficient::CDC},
                        {"Generic.CRO", true, "10", "11", Coefficient::CCo},
                        {"Generic.CRO", false, "0.1", "0.05", Coefficient::CCo}};
    for (const End& end : ends)
        for (const int language : {0, 1}) {
            SCOPED_TRACE(std::string(end.file) + ", field " + std::to_string(static_cast<int>(end.field)) +
                         (language ? ", French" : ", English"));
            Language = language;
            Choose(end.file);
            user.AllowMessages();
            user.OnModal("CropNewMenu", [&](ui::Form& f) {
                auto& m = static_cast<TCropNewMenu&>(f);
                const bool days = m.Work.c.CalendarDaysMode;
                if (test::Reachable(m.ButtonArrowUP)) ASSERT_TRUE(m.ButtonArrowUP.Click());
                struct Field {
                    ui::Edit& edit;
                    ui::SpinButton& spin;
                    const double& value;
                };
                const Field field =
                    end.field == Coefficient::CDC   ? Field{m.EditCDC, m.SpinButtonCDC, m.Work.c.CDC}
                    : end.field == Coefficient::CCo ? Field{m.EditCCo, m.SpinButtonCCo, m.Work.CCoPercent}
                    : days                          ? Field{m.EditCGC, m.SpinButtonCGC, m.Work.c.CGC}
                           : Field{m.EditGDDCGC, m.SpinButtonGDDCGC, m.Work.c.CGCPerGDD};
                ui::Edit& edit = field.edit;
                ui::SpinButton& spin = field.spin;
                const auto coefficient = [&] { return field.value; };
                // The words of a value typed past the end, which the field then holds at the end.
                user.ForgetMessages();
                test::TypeInto(edit, end.beyond);
                ASSERT_EQ(user.Messages().size(), 1u);
                const std::string word = user.Messages()[0].Text;
                EXPECT_NE(word.find(language ? (end.up ? "plus grande que le maximum"
                                                       : "plus petite que le minimum")
                                             : (end.up ? "larger than Maximum" : "smaller than Minimum")),
                          std::string::npos)
                    << word;
                ASSERT_TRUE(test::TypeInto(edit, end.limit));
                const double kept = coefficient();
                const std::string keptText = edit.Text();
                user.ForgetMessages();
                ASSERT_TRUE(end.up ? spin.ClickUp() : spin.ClickDown());
                EXPECT_EQ(user.MessageTexts(), std::vector<std::string>{word});
                EXPECT_EQ(coefficient(), kept);
                EXPECT_EQ(edit.Text(), keptText);
                m.CancelButton.Click();
            });
            test::AnswerConfirm(user, &TConfirmForm::BitBtnNo);
            OpenCropEditor(false);
            user.DropScripts("ConfirmForm");
        }
    Language = 0;
}

// A stage of a degree-day crop stepped times its canopy again: the CGC per day held is the one reading the
// saved degree-days derives, not the one the file writes, so the trial seasons of the soil fertility
// relation run on the crop opened again.
TEST_F(CropShownAsReopened, ADegreeDayStageSteppedShowsTheRelationOfItsFile) {
    struct Step {
        const char* spin;
        bool up;
    };
    const Step steps[] = {{"SpinButtonL0", true},    {"SpinButtonL0", false},   {"SpinButtonL12", true},
                          {"SpinButtonL12", false},  {"SpinButtonL123", true},  {"SpinButtonL123", false},
                          {"SpinButtonL1234", true}, {"SpinButtonL1234", false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.spin) + (step.up ? " up" : " down"));
        LoadProjectRun(DataPath + "Wageningen.PRM", 1);
        Choose("GenericGDD.CRO");
        test::ShownTexts shown, reopened;
        ChangeAndReopen(
            false,
            [&](TCropNewMenu& m) {
                auto& spin = *static_cast<ui::SpinButton*>(m.FindControl(step.spin));
                test::ShowSheetsOf(spin);
                ASSERT_TRUE(step.up ? spin.ClickUp() : spin.ClickDown());
                test::TypeInto(m.CropDescriptionEdit, "stepped"); // saved in any case
            },
            shown, reopened);
        EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile));
    }
}

// New temperatures of the crop give a default day other degree-days: shown as the editor opened again
// shows them, per day and per degree-day, and where the defaults give that day none until widened.
TEST_F(CropShownAsReopened, NewCropTemperaturesShowTheDegreeDaysOfADefaultDay) {
    struct Case {
        const char* file;
        std::vector<std::pair<const char*, const char*>> typed; // field, value
    };
    const Case cases[] = {{"Generic.CRO", {{"EditTx", "18"}}},
                          {"GenericGDD.CRO", {{"EditTx", "20"}}},
                          {"GenericGDD.CRO", {{"EditTbase", "8"}}},
                          {"Generic.CRO", {{"EditTx", "45"}, {"EditTbase", "24"}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.typed.back().first + " " + c.typed.back().second);
        LoadProjectRun(DataPath + "Wageningen.PRM", 1);
        Choose(c.file);
        test::ShownTexts shown, reopened;
        ChangeAndReopen(
            false,
            [&](TCropNewMenu& m) {
                for (const auto& [field, value] : c.typed) {
                    ui::Edit& edit = *m.Row(field)->Edit;
                    test::ShowSheetsOf(edit);
                    ASSERT_TRUE(test::TypeInto(edit, value)) << field;
                }
                test::TypeInto(m.CropDescriptionEdit, "warmer"); // saved in any case
            },
            shown, reopened);
        ASSERT_TRUE(shown.count("GDDLabel1"));
        EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile));
    }
}

// Each class of the initial canopy picked in the limited set, on the crop in days and the one in
// degree-days: the days to full canopy and the canopy's other days shown are those of the saved file.
TEST_F(CropShownAsReopened, AnInitialCanopyClassShowsWhatItsFileGives) {
    for (const char* file : {"Generic.CRO", "GenericGDD.CRO"})
        for (int item = 0; item < 5; ++item) {
            SCOPED_TRACE(std::string(file) + ", initial canopy class " + std::to_string(item));
            LoadProjectRun(DataPath + "Wageningen.PRM", 1);
            Choose(file);
            test::ShownTexts shown, reopened;
            ChangeAndReopen(
                true,
                [&](TCropNewMenu& m) {
                    test::ShowSheetsOf(m.StartCanopySizeComboBox);
                    ASSERT_TRUE(m.StartCanopySizeComboBox.Pick(item));
                    test::TypeInto(m.CropDescriptionEdit, "another initial canopy"); // saved in any case
                },
                shown, reopened);
            EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile));
        }
}

// One change at a time over the controls of the editor, each saved and the editor opened again on the
// file: it shows what it showed. Crops in days and in degree-days, on a dated climate and a typical year.
TEST_F(CropShownAsReopened, EachChangeShowsWhatTheSavedFileShows) {
    user.Unattended(); // a button that opens a window of its own is left at once
    for (unsigned seed : test::RoundTripSeeds(48)) {
        SCOPED_TRACE(test::RoundTripCase("annual crop editor", seed));
        test::Dice dice(seed);
        LoadProjectRun(DataPath + "Wageningen.PRM", 1);
        if (dice.Turn(2) == 1) UseTypicalYear();
        Choose(dice.Turn(4, 1) < 2 ? "GenericGDD.CRO" : "Generic.CRO");
        const bool limited = dice.Chance(25);
        std::string drawn;
        test::ShownTexts shown, reopened;
        ChangeAndReopen(
            limited, [&](TCropNewMenu& m) { drawn = test::ChangeOneCropControl(user, m, dice, NotDrawn()); },
            shown, reopened);
        EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile)) << "after a change of " << drawn;
    }
}

// Sequences of two to four changes (a month or year of the first day moved, the mode switched, a value
// typed and typed back, a first day tried and given back), saved: the editor opened again on the file
// shows what it showed. Calendar-day and degree-day crops on the dated climate.
TEST_F(CropShownAsReopened, ASequenceOfChangesShowsWhatTheSavedFileShows) {
    const std::vector<test::CropChangeStep> steps = test::CropChangeSteps();
    user.Unattended(); // refusals are said, and a window a step opens is left at once
    for (unsigned seed : test::RoundTripSeeds(24)) {
        test::Dice dice(seed);
        LoadProjectRun(DataPath + "Wageningen.PRM", 1);
        const char* file = dice.Turn(2) == 0 ? "Generic.CRO" : "GenericGDD.CRO";
        Choose(file);
        std::string made;
        test::ShownTexts shown, reopened;
        ChangeAndReopen(
            false,
            [&](TCropNewMenu& m) {
                made = test::MakeCropChanges(m, dice, steps);
                EXPECT_TRUE(test::TypeInto(m.CropDescriptionEdit, "changed"));
            },
            shown, reopened);
        EXPECT_TRUE(test::ShownAlike(shown, reopened, NotOfTheFile))
            << test::RoundTripCase("annual crop editor", seed) << ", " << file << ": " << made;
    }
}

} // namespace crop_shown_as_reopened
