// The calendar editor's saves read back: a fixed onset or a random criterion with random values, for the
// annual crops and for a forage crop whose restart is fixed on a date (it has no restart window of its
// own), timed in days or degree-days, on dated, typical-year or no climate data, saved under a new name or
// over the calendar in use and read by the calendar file's reader as the editor showed them.
#include "calendar/windows/Calendar.h"
#include "calendar/windows/CalendarForms.h"
#include "core/CalendarFile.h"
#include "core/CalendarReader.h"
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialConditions.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Numbers.h"
#include "shell/ShellForms.h"
#include "support/ConfirmAnswer.h"
#include "support/ControlsDrawn.h"
#include "support/DataFiles.h"
#include "support/FieldInput.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

int DayOf1901(int DayNr) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(DayNr, d, m, y);
    return DateToDayNumber(d, m, 1901);
}

#define CAL_FIELD(member)                                                                                    \
    test::SavedField<rep_CalendarFileContents> {                                                             \
#member, [](const rep_CalendarFileContents& c) { return c.member; }                                  \
    }

const std::vector<test::SavedField<rep_CalendarFileContents>> CalendarFields = {
    CAL_FIELD(Generated),      CAL_FIELD(WindowFirstDay),
    CAL_FIELD(WindowLength),   CAL_FIELD(CriterionNr),
    CAL_FIELD(SuccessiveDays), CAL_FIELD(Occurrences),
    CAL_FIELD(FixedOnsetDay),  {"Value", [](const rep_CalendarFileContents& c) { return c.Value; }, 0.05},
};

// An edit field of a criterion, its range and decimals, and the field of its successive days if any.
struct CriterionEdit {
    int Nr;
    ui::Edit TCalendarForm::*Value;
    double Low, High;
    int Decimals;
    ui::Edit TCalendarForm::*Days;
    ui::RadioButton TCalendarForm::*Radio;
};

const std::vector<CriterionEdit> Criteria = {
    {1, &TCalendarForm::EditTotRain1, 0, 1000, 0, nullptr, &TCalendarForm::CumulRainRadio},
    {2, &TCalendarForm::EditTotRain2, 0, 1000, 0, &TCalendarForm::EditTotDays,
     &TCalendarForm::RainPeriodRadio},
    {3, &TCalendarForm::EditRainDec, 0, 1000, 0, nullptr, &TCalendarForm::RainDecadeRadio},
    {4, &TCalendarForm::EditProcETo, 1, 500, 0, nullptr, &TCalendarForm::RainVsEToRadio},
    {11, &TCalendarForm::EditTmin, 0, 45, 1, &TCalendarForm::EditDaysTmin, &TCalendarForm::RadioTmin},
    {12, &TCalendarForm::EditTmean, 0, 45, 1, &TCalendarForm::EditDaysTmean, &TCalendarForm::RadioTmean},
    {13, &TCalendarForm::EditGDDSum, 0.1, 5000, 1, &TCalendarForm::EditDaysGDD, &TCalendarForm::RadioSumGDD},
    {14, &TCalendarForm::EditGDDCumul, 0.1, 5000, 1, nullptr, &TCalendarForm::RadioGDDcumul},
};

// The climates the window places a window in: dated data of three years (years can be typed and spun),
// a typical year of no date (a window runs over its end into the next year), and none.
enum class ClimateKind { Dated, TypicalYear, None };

class CalendarRoundTrip : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateShellDialogs();
        CreateCalendarForms();
        ProgramSettings.GDDMethod = 1;
        ProgramSettings.DefaultTmin = 5.0;
        ProgramSettings.DefaultTmax = 25.0;
        Crop.CalendarDaysMode = true;
        Crop.DaysToMaturity = 100;
        Crop.Tbase = 10.0;
        Crop.Tupper = 30.0;
        Simulation.CultivationYear = 1;
        DialogAccepted = false;
        user.AllowMessages(); // values beyond a field's limits are brought to them with a message
    }

    // Daily rain, ETo and temperature for three years from 1 January of `FirstYear` (one year of 1901, a
    // year of no date, for a typical year), or no climate at all; onsets are placed in the second year.
    void UseClimate(ClimateKind Kind, int FirstYear = 2013) {
        if (Kind == ClimateKind::None) {
            for (auto [file, full, record] :
                 {std::tuple{&RainFile, &RainFileFull, &RainRecord},
                  std::tuple{&EToFile, &EToFileFull, &EToRecord},
                  std::tuple{&TemperatureFile, &TemperatureFileFull, &TemperatureRecord}}) {
                *file = *full = NoFileName;
                *record = NoSeriesRecord();
            }
            ClimFile = ClimDataSetName = NoFileName;
            CombineClimateRecords();
            Simulation.OnsetYear = 1901;
            return;
        }
        const int year = Kind == ClimateKind::Dated ? FirstYear : 1901;
        const int days = Kind == ClimateKind::Dated ? 3 * 365 : 365;
        std::vector<std::string> rain, eto, temp;
        for (int i = 0; i < days; ++i) {
            rain.push_back(rt::FormatReal(i % 7 == 0 ? 6.0 : 0.0, 10, 1));
            eto.push_back(rt::FormatReal(4.0, 10, 1));
            const double t = 5.0 + 15.0 * (i % 365) / 365.0;
            temp.push_back(rt::FormatReal(t, 10, 1) + rt::FormatReal(t + 10, 10, 1));
        }
        Series("rt.PLU", year, rain, RainFile, RainFileFull, RainRecord);
        Series("rt.ETo", year, eto, EToFile, EToFileFull, EToRecord);
        Series("rt.Tnx", year, temp, TemperatureFile, TemperatureFileFull, TemperatureRecord);
        ClimFile = ClimDataSetName = "rt.CLI";
        ClimDescription = ClimDataSetDescription = "round trip climate";
        ClimRecord = RainRecord;
        Simulation.OnsetYear = Kind == ClimateKind::Dated ? FirstYear + 1 : 1901;
    }

    void RoundTrip(unsigned seed) {
        test::Dice dice(seed);
        // The climate, the onset's mode and criterion, and whether each field is first emptied or typed
        // with a decimal comma, taken in turn: every criterion is drawn both ways on some seed.
        const auto climate = static_cast<ClimateKind>(seed % 3);
        const int mode = static_cast<int>(seed / 3 % 3); // fixed, rain, temperature
        const int criterion = static_cast<int>(seed / 9 % 4);
        const int spoiled = static_cast<int>(seed / 36 % 3); // none, emptied, with a comma
        UseClimate(climate);
        const int year = Simulation.OnsetYear;
        // Every kind of crop the window takes, timed in calendar days or in degree-days.
        const int kinds[] = {CropKindLeafy, CropKindFruitGrain, CropKindRootTuber, CropKindForage};
        Crop.CropKind = kinds[dice.Int(0, 3)];
        Crop.CalendarDaysMode = dice.Chance(50);
        Crop.GDDToMaturity = Crop.CalendarDaysMode ? -9 : 1500;
        Crop.GDDToSenescenceStart = Crop.CalendarDaysMode ? -9 : 1300;
        PerennialPeriod = rep_PerennialPeriod{};
        PerennialPeriod.RestartDay = 1;
        PerennialPeriod.RestartMonth = 4;
        PerennialPeriod.EndDay = 31;
        PerennialPeriod.EndMonth = 10;
        Crop.FirstCropDay = DateToDayNumber(1, 5, year);
        // Every other seed edits a calendar in use, whose description the window offers and whose Main
        // menu saves over it; the others save a new calendar under a new name.
        const bool named = dice.Turn(2, 1) == 0;
        std::string saved = DataPath + "RoundTrip" + std::to_string(seed) + ".CAL";
        if (named) {
            folder.Write("DATA/InUse.CAL", test::GeneratedCalendarText("Calendar in use", 60, 60, 1, "20"));
            TakeCalendarFile("InUse.CAL", DataPath + "InUse.CAL");
            saved = CalendarFileFull;
        } else {
            TakeCalendarFile(NoFileName, NoFileName);
            CalendarDescription = "";
        }
        rep_CalendarFileContents shown;
        std::string description;
        test::OpenModal(
            user, *CalendarForm, [&] { OpenCalendarForm(CalendarOpening::Edit); },
            [&](TCalendarForm& f) {
                // A field typed and left, first emptied or with a decimal comma on the seeds that spoil.
                const auto type = [&](ui::Edit& field, const std::string& text) {
                    if (spoiled > 0) {
                        test::TypeOver(field, spoiled == 1 ? "" : "12,5");
                        field.Leave();
                    }
                    test::TypeOver(field, text);
                    field.Leave();
                };
                if (named && test::Reachable(f.CalendarDescriptionEdit)) {
                    const std::string texts[] = {"", "Rains of " + std::to_string(seed) + ", 12,5 mm",
                                                 "  Onset after rain  "};
                    type(f.CalendarDescriptionEdit, texts[dice.Int(0, 2)]);
                }
                if (mode == 0) {
                    test::SelectPage(f.TabSheetMode);
                    EXPECT_TRUE(f.RadioOnsetDay.Click());
                    test::PickEach(f.ComboDay, dice);
                    test::PickEach(f.ComboMonth, dice);
                    EXPECT_TRUE(f.ComboMonth.Pick(dice.Turn(12)));
                    EXPECT_TRUE(f.ComboDay.Pick(dice.Int(0, 27)));
                } else {
                    const CriterionEdit& c = Criteria[static_cast<size_t>(criterion + (mode == 1 ? 0 : 4))];
                    ASSERT_TRUE(f.PageControlCalendar.SelectTab(f.TabSheetMode.PageIndex()));
                    ASSERT_TRUE((mode == 1 ? f.RadioOnsetRain : f.RadioOnsetTemp).Click());
                    ui::TabSheet& tab = mode == 1 ? f.TabSheetRainCriteriaOnset : f.TabSheetTempCriteriaOnset;
                    ASSERT_TRUE(f.PageControlCalendar.SelectTab(tab.PageIndex()));
                    EXPECT_TRUE((f.*c.Radio).Click());
                    // The window of the onset: every day and month, and its length, also over the end of
                    // the year (refused past the end of dated data).
                    ui::ComboBox& day0 = mode == 1 ? f.ComboDay0 : f.ComboDay0T;
                    ui::ComboBox& month0 = mode == 1 ? f.ComboMonth0 : f.ComboMonth0T;
                    test::PickEach(day0, dice);
                    test::PickEach(month0, dice);
                    EXPECT_TRUE(month0.Pick(dice.Turn(12, 5)));
                    EXPECT_TRUE(day0.Pick(dice.Int(0, 27)));
                    ui::Edit& length = mode == 1 ? f.EditDays : f.EditDaysTemp;
                    if (spoiled > 0 || dice.Chance(70)) type(length, test::TypedNumber(dice, 1, 1000, 0));
                    if (c.Days) type(f.*c.Days, test::TypedNumber(dice, 1, 60, 0));
                    type(f.*c.Value, test::TypedNumber(dice, c.Low, c.High, c.Decimals));
                    EXPECT_EQ(f.CriterionNr(), c.Nr);
                    ui::ComboBox& occurrences = mode == 1 ? f.ComboBoxOccurenceRain : f.ComboBoxOccurenceTemp;
                    EXPECT_TRUE(occurrences.Pick(dice.Int(0, 2)));
                }
                // The year of dated data: typed on the page of the onset or of its window, or spun on the
                // growing-period page.
                if (climate == ClimateKind::Dated)
                    for (ui::Edit* field : {mode == 1 ? &f.EditYear0 : &f.EditYear0T, &f.EditYearOnset})
                        if (test::Reachable(*field))
                            type(*field, dice.Chance(50) ? std::to_string(dice.Int(2013, 2015))
                                                         : test::TypedNumber(dice, 1902, 2099, 0));
                // The growing period's bar from every first month and every plot; the year spun.
                test::SelectPage(f.TabSheetCrop);
                test::PickEach(f.GrowingPeriod.ComboBoxM1, dice);
                test::PickEach(f.GrowingPeriod.ComboBoxPlot, dice);
                if (test::Reachable(f.SpinButtonYear))
                    dice.Chance(50) ? f.SpinButtonYear.ClickUp() : f.SpinButtonYear.ClickDown();

                shown.Generated = f.CriterionNr() != -9;
                if (shown.Generated) {
                    shown.WindowFirstDay = DayOf1901(f.WindowCopy().WindowFirstDay);
                    shown.WindowLength = f.WindowCopy().WindowLength;
                    shown.CriterionNr = f.CriterionNr();
                    rep_CalendarOnset settings;
                    OnsetCriterionValue(f.CriterionNr(), settings, f.CriterionValues(), shown.Value,
                                        shown.SuccessiveDays);
                    shown.Occurrences = f.Occurrences();
                    // The window shows the values it saves.
                    const CriterionEdit& c = Criteria[static_cast<size_t>(criterion + (mode == 1 ? 0 : 4))];
                    EXPECT_NEAR(rt::StrToFloat(rt::Trim((f.*c.Value).Text())), shown.Value, 0.05);
                    if (c.Days) EXPECT_EQ(test::ShownInt(f.*c.Days), shown.SuccessiveDays);
                    EXPECT_EQ(test::ShownInt(mode == 1 ? f.EditDays : f.EditDaysTemp), shown.WindowLength);
                } else {
                    shown.FixedOnsetDay = DayOf1901(f.OnsetDay());
                }
                if (named && dice.Chance(50)) {
                    if (f.CalendarChanged()) test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                    f.MainButton.Click();
                } else {
                    if (named) saved = DataPath + "RoundTrip" + std::to_string(seed) + ".CAL";
                    user.OnModal("CopyMenu", [seed](ui::Form& c) {
                        auto& copy = static_cast<TCopyMenu&>(c);
                        test::TypeOver(copy.EditNewName, "RoundTrip" + std::to_string(seed));
                        copy.CopyButton.Click();
                    });
                    f.BitBtnSaveAs.Click();
                }
                description = rt::Trim(f.CalendarDescriptionEdit.Text());
            });
        EXPECT_FALSE(CalendarForm->Showing());
        rep_CalendarFileContents read;
        ASSERT_TRUE(test::ReadBack([&] { read = ReadCalendarFile(saved); }));
        test::ExpectFieldsRead(CalendarFields, shown, read);
        if (named) EXPECT_EQ(rt::Trim(read.Description), description);
    }

private:
    void Series(const std::string& name, int year, const std::vector<std::string>& records, std::string& file,
                std::string& full, rep_clim& record) {
        folder.Write("DATA/" + name, test::SeriesText("round trip series", 1, 1, 1, year, records));
        file = name;
        full = DataPath + name;
        std::string description;
        LoadClimateHeader(full, description, record);
    }
};

TEST_F(CalendarRoundTrip, RandomOnsetsAreReadAsShown) {
    // A quick editor of many criteria: more seeds.
    test::ControlsDrawn drawn;
    for (unsigned seed : test::RoundTripSeeds(108)) {
        SCOPED_TRACE(test::RoundTripCase("calendar editor", seed));
        RoundTrip(seed);
    }
    EXPECT_TRUE(test::EveryControlDrawn(*CalendarForm, drawn, {}, test::DrawLevel::WithTexts));
}

// A fixed onset on 29 February of a leap year: the file holds a day of the year that every year has, and the
// window shows the onset that file gives (1 March), which the crop then starts on.
TEST_F(CalendarRoundTrip, AFixedOnsetOnALeapDayIsShownAsItsFileHoldsIt) {
    UseClimate(ClimateKind::Dated, 1991);
    ASSERT_EQ(Simulation.OnsetYear, 1992);
    Crop.CropKind = CropKindFruitGrain;
    Crop.FirstCropDay = DateToDayNumber(1, 5, 1992);
    TakeCalendarFile(NoFileName, NoFileName);
    int day = 0, month = 0, onset = 0;
    test::OpenModal(
        user, *CalendarForm, [] { OpenCalendarForm(CalendarOpening::Edit); },
        [&](TCalendarForm& f) {
            test::SelectPage(f.TabSheetMode);
            EXPECT_TRUE(f.RadioOnsetDay.Click());
            EXPECT_TRUE(f.ComboMonth.Pick(1));
            EXPECT_TRUE(f.ComboDay.Pick(28));
            day = f.ComboDay.ItemIndex() + 1;
            month = f.ComboMonth.ItemIndex() + 1;
            onset = f.OnsetDay();
            user.OnModal("CopyMenu", [](ui::Form& c) {
                auto& copy = static_cast<TCopyMenu&>(c);
                test::TypeOver(copy.EditNewName, "Leap");
                copy.CopyButton.Click();
            });
            f.BitBtnSaveAs.Click();
        });
    rep_CalendarFileContents read;
    ASSERT_TRUE(test::ReadBack([&] { read = ReadCalendarFile(DataPath + "Leap.CAL"); }));
    int d = 0, m = 0, y = 0;
    DayNumberToDate(read.FixedOnsetDay, d, m, y);
    EXPECT_EQ(std::pair(d, m), std::pair(day, month)) << "shown " << day << "/" << month;
    EXPECT_EQ(onset, DateToDayNumber(d, m, 1992));
    EXPECT_EQ(Crop.FirstCropDay, onset);
}

} // namespace
