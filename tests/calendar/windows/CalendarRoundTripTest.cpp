// The calendar editor's saves read back: a fixed onset or a random criterion with random values, for an
// annual crop and for a forage crop whose restart is fixed on a date (it has no restart window of its
// own), saved under a new name and read by the calendar file's reader as the editor showed them.
#include "calendar/CalendarFile.h"
#include "calendar/windows/Calendar.h"
#include "calendar/windows/CalendarForms.h"
#include "core/CalendarReader.h"
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Numbers.h"
#include "shell/ShellForms.h"
#include "support/ControlsDrawn.h"
#include "support/DataFiles.h"
#include "support/FieldInput.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"

#include <string>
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
        WriteClimate(2014);
        user.AllowMessages(); // values beyond a field's limits are brought to them with a message
    }

    // A year of daily rain, ETo and temperature from 1 January 2014.
    void WriteClimate(int Year) {
        std::vector<std::string> rain, eto, temp;
        for (int i = 0; i < 365; ++i) {
            rain.push_back(rt::FormatReal(i % 7 == 0 ? 6.0 : 0.0, 10, 1));
            eto.push_back(rt::FormatReal(4.0, 10, 1));
            const double t = 5.0 + 15.0 * i / 365.0;
            temp.push_back(rt::FormatReal(t, 10, 1) + rt::FormatReal(t + 10, 10, 1));
        }
        Series("rt.PLU", Year, rain, RainFile, RainFileFull, RainRecord);
        Series("rt.ETo", Year, eto, EToFile, EToFileFull, EToRecord);
        Series("rt.Tnx", Year, temp, TemperatureFile, TemperatureFileFull, TemperatureRecord);
        ClimFile = ClimDataSetName = "rt.CLI";
        ClimDescription = ClimDataSetDescription = "round trip climate";
        ClimRecord = RainRecord;
        Simulation.OnsetYear = Year;
    }

    void RoundTrip(unsigned seed) {
        test::Dice dice(seed);
        const bool forage = dice.Chance(50);
        Crop.CropKind = forage ? CropKindForage : CropKindFruitGrain;
        PerennialPeriod = rep_PerennialPeriod{};
        PerennialPeriod.RestartDay = 1;
        PerennialPeriod.RestartMonth = 4;
        PerennialPeriod.EndDay = 31;
        PerennialPeriod.EndMonth = 10;
        CalendarFile = NoFileName;
        CalendarDescription = "";
        Crop.FirstCropDay = DateToDayNumber(1, 5, 2014);
        const int mode = dice.Int(0, 2); // fixed, rain, temperature
        rep_CalendarFileContents shown;
        test::OpenModal(
            user, *CalendarForm, [&] { OpenCalendarForm(CalendarOpening::Edit); },
            [&](TCalendarForm& f) {
                if (mode == 0) {
                    test::SelectPage(f.TabSheetMode);
                    EXPECT_TRUE(f.RadioOnsetDay.Click());
                    test::PickEach(f.ComboDay, dice);
                    test::PickEach(f.ComboMonth, dice);
                    EXPECT_TRUE(f.ComboMonth.Pick(dice.Turn(12)));
                    EXPECT_TRUE(f.ComboDay.Pick(dice.Int(0, 27)));
                } else {
                    const CriterionEdit& c = mode == 1 ? Criteria[dice.Int(0, 3)] : Criteria[dice.Int(4, 7)];
                    ASSERT_TRUE(f.PageControlCalendar.SelectTab(f.TabSheetMode.PageIndex()));
                    ASSERT_TRUE((mode == 1 ? f.RadioOnsetRain : f.RadioOnsetTemp).Click());
                    ui::TabSheet& tab = mode == 1 ? f.TabSheetRainCriteriaOnset : f.TabSheetTempCriteriaOnset;
                    ASSERT_TRUE(f.PageControlCalendar.SelectTab(tab.PageIndex()));
                    EXPECT_TRUE((f.*c.Radio).Click());
                    // The window of the onset: every day and month, and its length. It is left starting in
                    // the first half of the year: a window crossing the year end leaves the crop outside its
                    // simulation period, refused once the window is held within the climate's year.
                    ui::ComboBox& day0 = mode == 1 ? f.ComboDay0 : f.ComboDay0T;
                    ui::ComboBox& month0 = mode == 1 ? f.ComboMonth0 : f.ComboMonth0T;
                    test::PickEach(day0, dice);
                    test::PickEach(month0, dice);
                    EXPECT_TRUE(month0.Pick(dice.Int(0, 5)));
                    EXPECT_TRUE(day0.Pick(dice.Int(0, 27)));
                    if (dice.Chance(50))
                        test::TypeInto(mode == 1 ? f.EditDays : f.EditDaysTemp,
                                       std::to_string(dice.Int(30, 150)));
                    if (c.Days) {
                        test::TypeOver(f.*c.Days, std::to_string(dice.Int(1, 66)));
                        (f.*c.Days).Leave();
                    }
                    test::TypeOver(f.*c.Value,
                                   rt::FormatReal(dice.Real(c.Low, c.High * 2, c.Decimals), 1, c.Decimals));
                    (f.*c.Value).Leave();
                    EXPECT_EQ(f.CriterionNr(), c.Nr);
                    ui::ComboBox& occurrences = mode == 1 ? f.ComboBoxOccurenceRain : f.ComboBoxOccurenceTemp;
                    EXPECT_TRUE(occurrences.Pick(dice.Int(0, 2)));
                }
                shown.Generated = f.CriterionNr() != -9;
                if (shown.Generated) {
                    shown.WindowFirstDay = DayOf1901(f.WindowCopy().WindowFirstDay);
                    shown.WindowLength = f.WindowCopy().WindowLength;
                    shown.CriterionNr = f.CriterionNr();
                    rep_CalendarOnset settings;
                    OnsetCriterionValue(f.CriterionNr(), settings, f.CriterionValues(), shown.Value,
                                        shown.SuccessiveDays);
                    shown.Occurrences = f.Occurrences();
                } else {
                    shown.FixedOnsetDay = DayOf1901(f.OnsetDay());
                }
                user.OnModal("CopyMenu", [seed](ui::Form& c) {
                    auto& copy = static_cast<TCopyMenu&>(c);
                    test::TypeOver(copy.EditNewName, "RoundTrip" + std::to_string(seed));
                    copy.CopyButton.Click();
                });
                f.BitBtnSaveAs.Click();
            });
        EXPECT_FALSE(CalendarForm->Showing());
        rep_CalendarFileContents read;
        ASSERT_TRUE(test::ReadBack(
            [&] { read = ReadCalendarFile(DataPath + "RoundTrip" + std::to_string(seed) + ".CAL"); }));
        test::ExpectFieldsRead(CalendarFields, shown, read);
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
    for (unsigned seed : test::RoundTripSeeds(96)) {
        SCOPED_TRACE(test::RoundTripCase("calendar editor", seed));
        RoundTrip(seed);
    }
    EXPECT_TRUE(test::EveryControlDrawn(
        *CalendarForm, drawn,
        test::NotYetDrawn({"CalendarDescriptionEdit", "EditYearOnset", "EditYear0", "EditYear0T",
                           "ComboBoxM1", "ComboBoxPlot", "SpinButtonYear"})));
}

} // namespace
