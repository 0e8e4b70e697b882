// Each choice of the main window is one transition that ends in the state the loader gives for the files
// then named, so that neither the order of two choices nor a choice made again changes the season: a
// meadow under an onset window over the end of the year, a series chosen again, a crop chosen after the
// period was set, a climate of rain only under a degree-day crop, a year past the climate typed in a crop
// editor.
#include "calendar/windows/Calendar.h"
#include "climate/windows/ClimateFileWindow.h"
#include "climate/windows/ClimateForms.h"
#include "core/CalendarFile.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "crop_annual/windows/CreateCrop.h"
#include "crop_annual/windows/CropUnit.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "shell/EnvironmentRoads.h"
#include "shell/Period.h"
#include "support/DataFiles.h"
#include "support/Dates.h"
#include "support/MeadowCrop.h"
#include "support/TypicalYear.h"

#include <functional>
#include <optional>
#include <string>

namespace {

class ChoiceOrder : public EnvironmentRoads {
public:
    void SetUp() override {
        EnvironmentRoads::SetUp();
        const SharedStateSnapshot before;
        // A meadow regrowing from 1 March to 31 October, in calendar days and in degree-days.
        test::WriteAsMeadow("Meadow.CRO", "Meadow");
        ReadCropFile(DataPath + "GenericGDD.CRO");
        test::WriteAsMeadow("MeadowGDD.CRO", "Meadow in degree-days");
        before.Restore();
        test::WriteTypicalYearClimate(folder, "Typical");
        StartAfresh();
    }

    // The calendar file `name`, chosen in the selection dialog from the main window's calendar panel.
    void ChooseCalendar(const std::string& name) {
        if (!m->RadioCalFile.CanUserAct()) ASSERT_TRUE(m->CallendarButton.Click());
        if (!m->RadioCalFile.Checked()) ASSERT_TRUE(m->RadioCalFile.Click());
        test::PickInSelectMenu(user, name);
        ASSERT_TRUE(m->SelectButton.Click());
    }

    // The year of simulation typed in the main window's calendar panel.
    void TypeYear(const std::string& year) {
        if (!m->EditYear.CanUserAct()) ASSERT_TRUE(m->CallendarButton.Click());
        test::TypeOver(m->EditYear, year);
        ASSERT_TRUE(m->EditYear.Leave());
    }
    // The calendar in use opened in its editor from the main window's panel, and left by `exit`.
    void LeaveCalendarEditor(ui::Button TCalendarForm::*exit) {
        user.OnModal("CalendarForm",
                     [exit](ui::Form& f) { ASSERT_TRUE((static_cast<TCalendarForm&>(f).*exit).Click()); });
        if (!m->CharacteristicsButton.CanUserAct()) ASSERT_TRUE(m->CallendarButton.Click());
        ASSERT_TRUE(m->CharacteristicsButton.Click());
    }
    // In the climate window from the main window's panel, the series `name` chosen again on its page, and
    // Main Menu.
    void ChooseSeriesInClimateWindow(ui::TabSheet TDisplayClimMenu::*page,
                                     ui::Button TDisplayClimMenu::*select, const std::string& name) {
        user.OnModal("DisplayClimMenu", [this, page, select, name](ui::Form& f) {
            auto& w = static_cast<TDisplayClimMenu&>(f);
            user.OnModal("SelectSimpleMenu", [name](ui::Form& s) {
                auto& d = static_cast<TSelectSimpleMenu&>(s);
                for (int r = 1; r < d.StringGrid1.RowCount(); ++r)
                    if (d.StringGrid1.Cells(0, r) == name) d.StringGrid1.SelectCell(0, r);
                ASSERT_EQ(d.StringGrid1.Cells(0, d.StringGrid1.Row()), name);
                ASSERT_TRUE(d.OkButton.Click());
            });
            ASSERT_TRUE(w.PageControlClim.SelectTab((w.*page).PageIndex()));
            ASSERT_TRUE((w.*select).Click());
            ASSERT_TRUE(w.MainMenuButton.Click());
        });
        ASSERT_TRUE(m->ClimateButton.Click());
        ASSERT_TRUE(m->CharacteristicsButton.Click());
    }
};

int SeasonDays() {
    return Crop.LastCropDay - Crop.FirstCropDay + 1;
}

// A meadow's first year under a calendar whose onset window runs past 31 December (or ends too close to
// the end of the meadow's season, on 31 October) cannot start a season before that end: the calendar is
// refused with the reason, on every kind of climate and whichever of the two is chosen first, and the
// meadow keeps its whole season.
TEST_F(ChoiceOrder, AnOnsetWindowPastTheEndOfTheSeasonIsRefusedWhateverTheClimate) {
    folder.Write("DATA/December.CAL", test::GeneratedCalendarText("30 mm from 1 December", 335, 60, 1, "30"));
    folder.Write("DATA/Cold.CAL",
                 test::GeneratedCalendarText("warm day from 1 December", 335, 60, 12, "0.0", 1));
    folder.Write("DATA/October.CAL", test::GeneratedCalendarText("30 mm from 1 October", 274, 30, 1, "30"));
    const std::string climates[] = {"Wageningen.CLI", "Typical.CLI", "(None)"};
    const std::string calendars[] = {"December.CAL", "Cold.CAL", "October.CAL"};
    const std::string crops[] = {"Meadow.CRO", "MeadowGDD.CRO"};
    const SharedStateSnapshot start;
    for (const std::string& climate : climates)
        for (const std::string& calendar : calendars)
            for (const std::string& crop : crops)
                for (const bool calendarFirst : {false, true}) {
                    SCOPED_TRACE(climate + ", " + calendar + ", " + crop +
                                 (calendarFirst ? ", calendar first" : ", crop first"));
                    start.Restore();
                    StartAfresh();
                    if (climate != "(None)") Choose(m->ClimateButton, climate);
                    user.ForgetMessages();
                    user.AllowMessages();
                    if (calendarFirst) {
                        ChooseCalendar(calendar);
                        Choose(m->CropButton, crop);
                    } else {
                        Choose(m->CropButton, crop);
                        ChooseCalendar(calendar);
                    }
                    if (HasFatalFailure()) return;
                    EXPECT_EQ(CropFile, crop);
                    EXPECT_EQ(CalendarFile, "(None)");
                    bool told = false;
                    for (const std::string& text : user.MessageTexts())
                        told = told || text.find("Calendar file NOT loaded") != std::string::npos;
                    EXPECT_TRUE(told) << "the user is told why the calendar is not taken";
                    int d = 0, mo = 0, y = 0;
                    DayNumberToDate(Crop.LastCropDay, d, mo, y);
                    EXPECT_EQ(d * 100 + mo, 3110) << "the meadow's season ends on 31 October";
                    EXPECT_GT(SeasonDays(), 200);
                    EXPECT_TRUE(AsTheLoaderGivesIt());
                }
}

// A calendar whose onset window starts in December finds the crop's first day in January of the next year.
// The window stays in the year of its first day on every road: the calendar chosen after the crop or before
// it, chosen again, its editor left by Cancel or by Main Menu without a change, opened again and again; each
// leaves the crop's days where the first choice put them, and the state the loader gives for the files.
TEST_F(ChoiceOrder, AnOnsetWindowFromDecemberKeepsItsYearOnEveryRoad) {
    folder.Write("DATA/RainDec.CAL", test::GeneratedCalendarText("30 mm from 16 December", 350, 60, 1, "30"));
    folder.Write("DATA/WarmDec.CAL",
                 test::GeneratedCalendarText("3 days of 4 degC from 26 December", 360, 60, 11, "4.0", 3));
    const SharedStateSnapshot start;
    for (const std::string climate : {"Wageningen.CLI", "Typical.CLI"})
        for (const std::string calendar : {"RainDec.CAL", "WarmDec.CAL"}) {
            SCOPED_TRACE(climate + ", " + calendar);
            start.Restore();
            StartAfresh();
            Choose(m->ClimateButton, climate);
            Choose(m->CropButton, "Generic.CRO");
            ChooseCalendar(calendar);
            if (HasFatalFailure()) return;
            ASSERT_EQ(CalendarFile, calendar);
            const int windowYear = climate == "Typical.CLI" ? 1901 : 1992;
            EXPECT_EQ(Simulation.OnsetYear, windowYear);
            EXPECT_EQ(YearOfDayNumber(Crop.FirstCropDay), windowYear + 1) << "an onset after 31 December";
            if (climate == "Wageningen.CLI" && calendar == "RainDec.CAL")
                EXPECT_EQ(Crop.FirstCropDay, test::Day(7, 1, 1993));
            EXPECT_TRUE(AsTheLoaderGivesIt());
            const SharedStateSnapshot chosen;
            const struct {
                const char* Road;
                std::function<void(ChoiceOrder&)> Steps;
            } roads[] = {
                {"chosen again", [&calendar](ChoiceOrder& t) { t.ChooseCalendar(calendar); }},
                {"editor, Cancel",
                 [](ChoiceOrder& t) { t.LeaveCalendarEditor(&TCalendarForm::BitBtnCancel); }},
                {"editor, Main Menu",
                 [](ChoiceOrder& t) { t.LeaveCalendarEditor(&TCalendarForm::MainButton); }},
                {"editor, Cancel three times",
                 [](ChoiceOrder& t) {
                     for (int i = 0; i < 3; ++i)
                         t.LeaveCalendarEditor(&TCalendarForm::BitBtnCancel);
                 }},
                {"calendar, then crop",
                 [&](ChoiceOrder& t) {
                     start.Restore();
                     t.StartAfresh();
                     t.Choose(t.m->ClimateButton, climate);
                     t.ChooseCalendar(calendar);
                     t.Choose(t.m->CropButton, "Generic.CRO");
                 }},
            };
            for (const auto& r : roads) {
                SCOPED_TRACE(r.Road);
                chosen.Restore();
                r.Steps(*this);
                if (HasFatalFailure()) return;
                EXPECT_EQ(Crop.FirstCropDay, chosen.Model().Crop.FirstCropDay);
                EXPECT_EQ(Crop.LastCropDay, chosen.Model().Crop.LastCropDay);
                EXPECT_TRUE(test::StatesEqual(chosen, SharedStateSnapshot()));
                EXPECT_TRUE(AsTheLoaderGivesIt());
            }
            // Dropped for a start given by hand, the calendar leaves the crop on its day, in that day's year.
            chosen.Restore();
            if (!m->RadioCalSpecify.CanUserAct()) ASSERT_TRUE(m->CallendarButton.Click());
            ASSERT_TRUE(m->RadioCalSpecify.Click());
            EXPECT_EQ(CalendarFile, "(None)");
            EXPECT_EQ(Crop.FirstCropDay, chosen.Model().Crop.FirstCropDay);
            EXPECT_EQ(Simulation.OnsetYear, climate == "Typical.CLI" ? 1901 : windowYear + 1);
            EXPECT_TRUE(AsTheLoaderGivesIt());
        }
}

// A degree-day meadow put in 1993 stays there, its stages timed from that year's temperatures, when the
// climate window takes a series in use once more: nothing of the state changes.
TEST_F(ChoiceOrder, ASeriesChosenAgainChangesNothing) {
    CreateClimateForms();
    Choose(m->ClimateButton, "Wageningen.CLI");
    Choose(m->CropButton, "MeadowGDD.CRO");
    TypeYear("1993");
    ASSERT_EQ(Simulation.OnsetYear, 1993);
    ASSERT_EQ(YearOfDayNumber(Crop.FirstCropDay), 1993);
    const SharedStateSnapshot typed;
    const struct {
        ui::TabSheet TDisplayClimMenu::*Page;
        ui::Button TDisplayClimMenu::*Select;
        const char* Name;
    } series[] = {
        {&TDisplayClimMenu::TabTemp, &TDisplayClimMenu::SelectTempButton, "Wageningen.Tnx"},
        {&TDisplayClimMenu::TabETo, &TDisplayClimMenu::SelectEToButton, "Wageningen.ETo"},
        {&TDisplayClimMenu::TabRain, &TDisplayClimMenu::SelectRainButton, "Wageningen.PLU"},
    };
    for (const auto& s : series) {
        SCOPED_TRACE(s.Name);
        ChooseSeriesInClimateWindow(s.Page, s.Select, s.Name);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(test::StatesEqual(typed, SharedStateSnapshot()));
    }
    EXPECT_TRUE(AsTheLoaderGivesIt());
}

// A meadow chosen under a calendar, after the simulation was set to start on 1 March in the period window,
// ends the simulation with its season on 31 October, as the same choices in the other order do.
TEST_F(ChoiceOrder, ACropChosenAfterThePeriodEndsItWithItsSeason) {
    {
        const SharedStateSnapshot before;
        rep_CalendarOnset onset;
        ResetOnsetSettings(onset);
        onset.FixedOnsetDay = DateToDayNumber(1, 5, 1901);
        CalendarDescription = "Sown on 1 May";
        SaveCalendarFile(DataPath + "May.CAL", onset, rep_OnsetCriteria{}, Onset);
        before.Restore();
    }
    const auto periodFromMarch = [this] {
        user.OnModal("PeriodMenu", [](ui::Form& f) {
            auto& p = static_cast<TPeriodMenu&>(f);
            ASSERT_TRUE(p.FromMonthSimBox.Pick(2));
            ASSERT_TRUE(p.FromDaySimBox.Pick(0));
            ASSERT_TRUE(p.OKButton.Click());
        });
        ASSERT_TRUE(m->PeriodButton.Click());
    };
    const SharedStateSnapshot start;
    for (const std::string climate : {"(None)", "Typical.CLI", "Wageningen.CLI"}) {
        SCOPED_TRACE(climate);
        std::optional<SharedStateSnapshot> other;
        for (const bool cropLast : {true, false}) {
            SCOPED_TRACE(cropLast ? "calendar, period, crop" : "period, crop, calendar");
            start.Restore();
            StartAfresh();
            if (climate != "(None)") Choose(m->ClimateButton, climate);
            if (cropLast) {
                ChooseCalendar("May.CAL");
                periodFromMarch();
                Choose(m->CropButton, "Meadow.CRO");
            } else {
                periodFromMarch();
                Choose(m->CropButton, "Meadow.CRO");
                ChooseCalendar("May.CAL");
            }
            if (HasFatalFailure()) return;
            ASSERT_EQ(CalendarFile, "May.CAL");
            int d = 0, mo = 0, y = 0;
            DayNumberToDate(Simulation.FirstSimDay, d, mo, y);
            EXPECT_EQ(d * 100 + mo, 103) << "the simulation starts on 1 March";
            EXPECT_EQ(Crop.FirstCropDay, DateToDayNumber(1, 5, y));
            EXPECT_EQ(Crop.LastCropDay, DateToDayNumber(31, 10, y));
            EXPECT_EQ(Simulation.LastSimDay, Crop.LastCropDay) << "the simulation ends with the season";
            EXPECT_TRUE(AsTheLoaderGivesIt());
            if (other)
                EXPECT_TRUE(test::StatesEqual(*other, SharedStateSnapshot()))
                    << "the order changed the state";
            else
                other.emplace();
        }
    }
}

// A meadow's degree-days are those of its season under the temperatures in use, whatever timed it before:
// one chosen with no climate (the default temperatures, whose summer holds more degrees than the whole of
// the typical year) or under the station takes the typical year as the meadow chosen under it does.
TEST_F(ChoiceOrder, AMeadowInDegreeDaysTakesATypicalYearWhateverTimedItBefore) {
    const SharedStateSnapshot start;
    Choose(m->ClimateButton, "Typical.CLI");
    Choose(m->CropButton, "MeadowGDD.CRO");
    if (HasFatalFailure()) return;
    ASSERT_EQ(CropFile, "MeadowGDD.CRO");
    const rep_Crop chosenUnderIt = Crop;
    for (const std::string before : {"(None)", "Wageningen.CLI"}) {
        SCOPED_TRACE("the meadow chosen under " + before);
        start.Restore();
        StartAfresh();
        if (before != "(None)") Choose(m->ClimateButton, before);
        Choose(m->CropButton, "MeadowGDD.CRO");
        Choose(m->ClimateButton, "Typical.CLI");
        if (HasFatalFailure()) return;
        EXPECT_EQ(ClimFile, "Typical.CLI");
        EXPECT_TRUE(AsTheLoaderGivesIt());
        // The simulation period set apart from the crop may differ: the station moved it with the crop.
        EXPECT_TRUE(test::StatesEqual(chosenUnderIt, Crop)) << "the order changed the meadow";
    }
}

// Under a climate of rain alone (the default temperatures) a degree-day crop started on a day or in a year
// typed stays in that year, as the loader gives it, and grows.
TEST_F(ChoiceOrder, ADegreeDayCropUnderRainAloneStaysInTheYearTyped) {
    folder.Write("DATA/RainOnly.CLI", "Rain only\n"
                                      " 7.1   : Selvanor Version (August 2023)\n"
                                      "(None)\n"
                                      "(None)\n"
                                      "Wageningen.PLU\n"
                                      "MaunaLoa.CO2\n");
    const SharedStateSnapshot start;
    const struct {
        const char* Road;
        std::function<void(ChoiceOrder&)> Steps;
        int Day;
    } roads[] = {
        {"a year typed", [](ChoiceOrder& t) { t.TypeYear("1993"); }, test::Day(1, 5, 1993)},
        {"a start day picked",
         [](ChoiceOrder& t) {
             if (!t.m->ComboDay.CanUserAct()) ASSERT_TRUE(t.m->CallendarButton.Click());
             if (!t.m->RadioCalSpecify.Checked()) ASSERT_TRUE(t.m->RadioCalSpecify.Click());
             ASSERT_TRUE(t.m->ComboDay.Pick(14));
         },
         test::Day(15, 5, 1992)},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.Road);
        start.Restore();
        StartAfresh();
        Choose(m->ClimateButton, "RainOnly.CLI");
        Choose(m->CropButton, "GenericGDD.CRO");
        ASSERT_EQ(ClimFile, "RainOnly.CLI");
        r.Steps(*this);
        if (HasFatalFailure()) return;
        EXPECT_EQ(Crop.FirstCropDay, r.Day);
        EXPECT_EQ(Simulation.OnsetYear, YearOfDayNumber(r.Day));
        EXPECT_GE(Simulation.FirstSimDay, ClimRecord.PeriodStartDayNumber);
        EXPECT_TRUE(AsTheLoaderGivesIt());
        EXPECT_GT(Season()[SeasonSum::Biomass], 5.0);
    }
}

// A year past the station's data (1992-1999) typed in a crop editor is refused there, naming the last
// year: the crop, a meadow just created or the annual crop in use, stays inside the data, as the loader
// gives it.
TEST_F(ChoiceOrder, AYearPastTheClimateTypedInACropEditorIsRefusedAndMovesNothingThere) {
    CreateCropPerennialForms();
    const auto typeYearAndSave = [this](TCropNewMenu& c) {
        test::ShowSheetsOf(c.EditYear);
        user.ExpectMessage(testing::HasSubstr("1999"));
        test::TypeOver(c.EditYear, "2005");
        EXPECT_FALSE(c.EditYear.Leave()) << "the year is refused, the field keeps the focus";
        EXPECT_EQ(rt::Trim(c.EditYear.Text()), "1999");
        // Only the first day moved: Main Menu takes it without a question.
        ASSERT_TRUE(c.SaveButton.Click());
    };
    const SharedStateSnapshot start;
    const struct {
        const char* Road;
        std::function<void()> Steps;
    } roads[] = {
        {"a meadow created, its editor",
         [&] {
             if (folder.Exists("DATA/Fresh.CRO")) folder.Remove("DATA/Fresh.CRO");
             user.OnModal("SelectMenu", [](ui::Form& f) {
                 ASSERT_TRUE(static_cast<TSelectMenu&>(f).CreateButton.Click());
             });
             user.OnModal("CreateCropMenu", [](ui::Form& f) {
                 auto& d = static_cast<TCreateCropMenu&>(f);
                 test::TypeOver(d.EditFileName, "Fresh");
                 ASSERT_TRUE(d.RadioForage.Click());
                 ASSERT_TRUE(d.CreateButton.Click());
             });
             user.OnModal("CropPlusMenu",
                          [&](ui::Form& f) { typeYearAndSave(static_cast<TCropPlusMenu&>(f)); });
             ASSERT_TRUE(m->CropButton.Click());
             ASSERT_TRUE(m->SelectButton.Click());
             ASSERT_EQ(CropFile, "Fresh.CRO");
         }},
        {"the annual crop's editor",
         [&] {
             Choose(m->CropButton, "Generic.CRO");
             user.OnModal("CropNewMenu",
                          [&](ui::Form& f) { typeYearAndSave(static_cast<TCropNewMenu&>(f)); });
             ASSERT_TRUE(m->CropButton.Click());
             ASSERT_TRUE(m->CharacteristicsButton.Click());
         }},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.Road);
        start.Restore();
        StartAfresh();
        Choose(m->ClimateButton, "Wageningen.CLI");
        user.ForgetMessages();
        r.Steps();
        if (HasFatalFailure()) return;
        EXPECT_GE(Crop.FirstCropDay, ClimRecord.PeriodStartDayNumber);
        EXPECT_LE(Crop.FirstCropDay, ClimRecord.PeriodEndDayNumber);
        EXPECT_LE(YearOfDayNumber(Crop.FirstCropDay), 1999);
        EXPECT_TRUE(AsTheLoaderGivesIt());
    }
}

} // namespace
