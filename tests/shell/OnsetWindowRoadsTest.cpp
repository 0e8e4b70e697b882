// An onset window over the end of the year is placed by one rule on every road of the main window: a
// window that would start before the climate's first day cannot be searched, the first is the next
// year's. Whatever the order of the choices (climate, calendar, crop), a second climate, a calendar
// removed or a crop editor's new first day, the state is the one the loader gives for the files then
// named, and two orders of the same choices give the same state.
#include "calendar/windows/Calendar.h"
#include "climate/windows/ClimateFileWindow.h"
#include "core/CalendarFile.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "crop_annual/windows/CropUnit.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "dialogs/SelectSimple.h"
#include "shell/EnvironmentRoads.h"
#include "support/DataFiles.h"
#include "support/Dates.h"
#include "support/MeadowCrop.h"
#include "support/TypicalYear.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

class OnsetWindowRoads : public EnvironmentRoads {
public:
    void SetUp() override {
        EnvironmentRoads::SetUp();
        const SharedStateSnapshot before;
        test::WriteAsMeadow("Meadow.CRO", "Meadow");
        before.Restore();
        test::WriteTypicalYearClimate(folder, "Typical");
        test::WriteStationFrom1993(folder, "Later");
        folder.Write("DATA/RainDec.CAL",
                     test::GeneratedCalendarText("40 mm from 1 December", 335, 60, 1, "40"));
        folder.Write("DATA/NewYear.CAL",
                     test::GeneratedCalendarText("40 mm from 26 December", 360, 60, 1, "40"));
        folder.Write("DATA/ColdDec.CAL",
                     test::GeneratedCalendarText("Tmin of 2 degC from 24 December", 358, 120, 11, "2.0", 3));
        folder.Write("DATA/ColdNov.CAL",
                     test::GeneratedCalendarText("Tmin of 2 degC from 27 November", 331, 120, 11, "2.0", 1));
        user.AllowMessages();
        StartLinked();
    }
    // A new user's state: the simulation period is the cropping period.
    void StartLinked() {
        LoadInitialSettings();
        ran = false;
        m->RefreshMainMenu();
    }

    void ChooseCalendar(const std::string& name) {
        if (!m->RadioCalFile.CanUserAct()) ASSERT_TRUE(m->CallendarButton.Click());
        if (!m->RadioCalFile.Checked()) ASSERT_TRUE(m->RadioCalFile.Click());
        if (name == "(None)") {
            user.OnModal("SelectMenu", [](ui::Form& f) {
                auto& s = static_cast<TSelectMenu&>(f);
                if (s.UndoClimateButton.Visible) ASSERT_TRUE(s.UndoClimateButton.Click());
                ASSERT_TRUE(s.OkButton.Click());
            });
        } else {
            test::PickInSelectMenu(user, name);
        }
        ASSERT_TRUE(m->SelectButton.Click());
    }
    void ChooseClimate(const std::string& name) {
        if (name == "(None)")
            ChooseNone(m->ClimateButton);
        else
            Choose(m->ClimateButton, name);
    }
};

// Climate, calendar and crop chosen in each of their six orders give one state, the loader's; the crop
// lies in the climate and after its first day.
TEST_F(OnsetWindowRoads, ClimateCalendarAndCropInEveryOrderGiveOneState) {
    const SharedStateSnapshot start;
    for (const std::string climate : {"Wageningen.CLI", "Typical.CLI"})
        for (const std::string calendar : {"RainDec.CAL", "ColdNov.CAL", "NewYear.CAL"})
            for (const std::string crop : {"Generic.CRO", "Meadow.CRO"}) {
                SCOPED_TRACE(climate + ", " + calendar + ", " + crop);
                std::vector<int> order = {0, 1, 2};
                std::optional<SharedStateSnapshot> first;
                std::string firstOrder;
                do {
                    std::string names;
                    start.Restore();
                    StartLinked();
                    for (int k : order) {
                        if (k == 0) ChooseClimate(climate), names += " climate";
                        if (k == 1) ChooseCalendar(calendar), names += " calendar";
                        if (k == 2) Choose(m->CropButton, crop), names += " crop";
                        if (HasFatalFailure()) return;
                    }
                    SCOPED_TRACE("order:" + names);
                    EXPECT_EQ(ClimFile, climate);
                    EXPECT_EQ(CropFile, crop);
                    EXPECT_GE(Crop.FirstCropDay, ClimRecord.PeriodStartDayNumber);
                    EXPECT_GE(Crop.LastCropDay, Crop.FirstCropDay);
                    EXPECT_GE(Simulation.FirstSimDay, ClimRecord.PeriodStartDayNumber);
                    EXPECT_TRUE(AsTheLoaderGivesIt());
                    if (!first) {
                        first.emplace();
                        firstOrder = names;
                    } else {
                        EXPECT_TRUE(test::StatesEqual(*first, SharedStateSnapshot()))
                            << "against" << firstOrder;
                    }
                } while (std::next_permutation(order.begin(), order.end()));
            }
}

// The road: no climate, a rain onset from 1 December, the station, then a crop: the window lies in
// the station's first whole year, as with the station chosen first.
TEST_F(OnsetWindowRoads, ACalendarBeforeTheClimatePlacesItsWindowInTheClimate) {
    ChooseCalendar("RainDec.CAL");
    ChooseClimate("Wageningen.CLI");
    if (HasFatalFailure()) return;
    EXPECT_EQ(Simulation.OnsetYear, 1992);
    EXPECT_GE(Crop.FirstCropDay, test::Day(1, 12, 1992));
    EXPECT_TRUE(AsTheLoaderGivesIt());
    Choose(m->CropButton, "Meadow.CRO");
    EXPECT_EQ(Crop.FirstCropDay, test::Day(1, 3, 1992));
    EXPECT_EQ(Crop.LastCropDay, test::Day(31, 10, 1992));
    EXPECT_TRUE(AsTheLoaderGivesIt());
}

// After a calendar from 1 December chosen before the station, the later roads the crop takes (the meadow's
// year of cultivation stepped up and down, its editor left by Cancel; an annual crop's fixed onset in March
// set in the calendar editor) each leave the state its files give, the crop within the station's data.
TEST_F(OnsetWindowRoads, ACalendarBeforeTheClimateLeavesTheLoadersStateOnEveryLaterRoad) {
    CreateCropPerennialForms();
    const struct {
        const char* Name;
        const char* Crop;
        std::function<void(OnsetWindowRoads&)> Road;
    } roads[] = {
        {"year of cultivation up and down", "Meadow.CRO",
         [](OnsetWindowRoads& t) {
             ASSERT_TRUE(t.m->SpinYforage.ClickUp());
             ASSERT_TRUE(t.m->SpinYforage.ClickDown());
         }},
        {"perennial editor, Cancel", "Meadow.CRO",
         [](OnsetWindowRoads& t) {
             t.user.OnModal("CropPlusMenu", [](ui::Form& f) {
                 ASSERT_TRUE(static_cast<TCropPlusMenu&>(f).CancelButton.Click());
             });
             ASSERT_TRUE(t.m->CropButton.Click());
             ASSERT_TRUE(t.m->CharacteristicsButton.Click());
         }},
        {"temperature series \"(None)\" in the climate window", "Meadow.CRO",
         [](OnsetWindowRoads& t) {
             t.user.OnModal("DisplayClimMenu", [&t](ui::Form& f) {
                 auto& w = static_cast<TDisplayClimMenu&>(f);
                 t.user.OnModal("SelectSimpleMenu", [](ui::Form& d) {
                     auto& s = static_cast<TSelectSimpleMenu&>(d);
                     ASSERT_TRUE(s.UndoClimateButton.Click());
                     ASSERT_TRUE(s.OkButton.Click());
                 });
                 test::SelectPage(w.TabTemp);
                 ASSERT_TRUE(w.SelectTempButton.Click());
                 test::AnswerConfirm(t.user, &TConfirmForm::BitBtnYes); // the climate file saved
                 ASSERT_TRUE(w.MainMenuButton.Click());
             });
             ASSERT_TRUE(t.m->ClimateButton.Click());
             ASSERT_TRUE(t.m->CharacteristicsButton.Click());
             ASSERT_FALSE(FileInUse(TemperatureFile));
         }},
        {"calendar editor, a fixed onset on 1 March", "Generic.CRO",
         [](OnsetWindowRoads& t) {
             t.user.OnModal("CalendarForm", [&t](ui::Form& f) {
                 auto& c = static_cast<TCalendarForm&>(f);
                 test::ShowSheetsOf(c.RadioOnsetDay);
                 ASSERT_TRUE(c.RadioOnsetDay.Click());
                 test::ShowSheetsOf(c.ComboMonth);
                 ASSERT_TRUE(c.ComboDay.Pick(0));
                 ASSERT_TRUE(c.ComboMonth.Pick(2));
                 test::AnswerConfirm(t.user, &TConfirmForm::BitBtnYes);
                 ASSERT_TRUE(c.MainButton.Click());
             });
             if (!t.m->CharacteristicsButton.CanUserAct()) ASSERT_TRUE(t.m->CallendarButton.Click());
             ASSERT_TRUE(t.m->CharacteristicsButton.Click());
         }},
    };
    const SharedStateSnapshot start;
    for (const auto& r : roads) {
        SCOPED_TRACE(r.Name);
        start.Restore();
        StartLinked();
        folder.Write("DATA/RainDec.CAL",
                     test::GeneratedCalendarText("40 mm from 1 December", 335, 60, 1, "40"));
        ChooseCalendar("RainDec.CAL");
        ChooseClimate("Wageningen.CLI");
        Choose(m->CropButton, r.Crop);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(AsTheLoaderGivesIt());
        r.Road(*this);
        if (HasFatalFailure()) return;
        EXPECT_GE(Crop.FirstCropDay, ClimRecord.PeriodStartDayNumber);
        EXPECT_GT(Crop.LastCropDay, Crop.FirstCropDay);
        EXPECT_TRUE(AsTheLoaderGivesIt());
    }
}

// A window from 26 December on the station (crop on 12 January 1993), a station of 1993-1999, then the
// first station again: each climate gives the state it gives chosen first.
TEST_F(OnsetWindowRoads, ASecondStationAndBackGiveWhatEachGivesChosenFirst) {
    const SharedStateSnapshot start;
    const auto alone = [&](const std::string& climate) {
        start.Restore();
        StartLinked();
        ChooseClimate(climate);
        Choose(m->CropButton, "Generic.CRO");
        ChooseCalendar("NewYear.CAL");
        return SharedStateSnapshot();
    };
    const SharedStateSnapshot later = alone("Later.CLI");
    EXPECT_EQ(Simulation.OnsetYear, 1993);
    const SharedStateSnapshot station = alone("Wageningen.CLI");
    EXPECT_EQ(Crop.FirstCropDay, test::Day(12, 1, 1993));
    ChooseClimate("Later.CLI");
    EXPECT_TRUE(AsTheLoaderGivesIt());
    EXPECT_TRUE(test::StatesEqual(later, SharedStateSnapshot()));
    ChooseClimate("Wageningen.CLI");
    EXPECT_TRUE(AsTheLoaderGivesIt());
    EXPECT_TRUE(test::StatesEqual(station, SharedStateSnapshot()));
}

// A Tmin onset from 24 December found on 13 January 1993, then the calendar removed and a meadow chosen.
TEST_F(OnsetWindowRoads, ACalendarRemovedLeavesTheYearOfTheCropsDays) {
    ChooseClimate("Wageningen.CLI");
    ChooseCalendar("ColdDec.CAL");
    if (HasFatalFailure()) return;
    EXPECT_EQ(Crop.FirstCropDay, test::Day(13, 1, 1993));
    ChooseCalendar("(None)");
    EXPECT_EQ(CalendarFile, "(None)");
    EXPECT_EQ(Simulation.OnsetYear, 1993);
    EXPECT_TRUE(AsTheLoaderGivesIt());
    Choose(m->CropButton, "Meadow.CRO");
    EXPECT_TRUE(AsTheLoaderGivesIt());
}

// The crop editor's first day moved under an onset calendar from 27 November, on a typical year: the window
// is searched in the climate's one year, not the one before it (a crop from day -28).
TEST_F(OnsetWindowRoads, TheCropEditorsFirstDayUnderAnOnsetCalendarStaysInTheClimate) {
    ChooseClimate("Typical.CLI");
    ChooseCalendar("ColdNov.CAL");
    if (HasFatalFailure()) return;
    ASSERT_EQ(CalendarFile, "ColdNov.CAL");
    user.OnModal("CropNewMenu", [](ui::Form& f) {
        auto& c = static_cast<TCropNewMenu&>(f);
        test::ShowSheetsOf(c.ComboDay);
        // February: a day the window of the year before would reach.
        ASSERT_TRUE(c.ComboMonth.Pick(1));
        ASSERT_TRUE(c.SaveButton.Click());
    });
    ASSERT_TRUE(m->CropButton.Click());
    ASSERT_TRUE(m->CharacteristicsButton.Click());
    if (HasFatalFailure()) return;
    EXPECT_GE(Crop.FirstCropDay, ClimRecord.PeriodStartDayNumber);
    EXPECT_GE(Simulation.FirstSimDay, ClimRecord.PeriodStartDayNumber);
    EXPECT_TRUE(AsTheLoaderGivesIt());
}

// In the station's last year a window from 27 November finds an onset whose cycle runs past the data: the
// crop editor's new first day there is refused whole, the state as before it.
TEST_F(OnsetWindowRoads, ACropEditorsFirstDayWhoseCropRunsPastTheDataIsRefusedWhole) {
    ChooseClimate("Wageningen.CLI");
    if (!m->RadioCalSpecify.CanUserAct()) ASSERT_TRUE(m->CallendarButton.Click());
    if (!m->RadioCalSpecify.Checked()) ASSERT_TRUE(m->RadioCalSpecify.Click());
    test::TypeOver(m->EditYear, "1998");
    m->EditYear.Leave();
    ASSERT_EQ(Simulation.OnsetYear, 1998);
    ChooseCalendar("ColdNov.CAL");
    if (HasFatalFailure()) return;
    ASSERT_EQ(CalendarFile, "ColdNov.CAL");
    const SharedStateSnapshot before;
    user.ForgetMessages();
    user.OnModal("CropNewMenu", [](ui::Form& f) {
        auto& c = static_cast<TCropNewMenu&>(f);
        test::ShowSheetsOf(c.EditYear);
        test::TypeOver(c.EditYear, "1999");
        c.EditYear.Leave();
        // Refused, the editor stays open with the reason: it is then left by Cancel.
        c.SaveButton.Click();
        if (c.Showing()) ASSERT_TRUE(c.CancelButton.Click());
    });
    ASSERT_TRUE(m->CropButton.Click());
    ASSERT_TRUE(m->CharacteristicsButton.Click());
    if (HasFatalFailure()) return;
    bool told = false;
    for (const std::string& text : user.MessageTexts())
        told = told || text.find("does not lie within the climatic data") != std::string::npos;
    EXPECT_TRUE(told) << "the user is told why";
    EXPECT_TRUE(test::StatesEqual(before, SharedStateSnapshot()));
    EXPECT_LE(Crop.LastCropDay, ClimRecord.PeriodEndDayNumber);
    EXPECT_TRUE(AsTheLoaderGivesIt());
}

} // namespace

namespace {

class CalendarEditorOnset : public OnsetWindowRoads {
public:
    void SetUp() override {
        OnsetWindowRoads::SetUp();
        const SharedStateSnapshot before;
        ReadCropFile(DataPath + "GenericGDD.CRO");
        test::WriteAsMeadow("MeadowGDD.CRO", "Meadow in degree-days");
        rep_CalendarOnset onset;
        ResetOnsetSettings(onset);
        onset.FixedOnsetDay = 121; // 1 May
        CalendarDescription = "Sown on 1 May";
        SaveCalendarFile(DataPath + "May.CAL", onset, rep_OnsetCriteria{}, Onset);
        before.Restore();
        StartLinked();
    }
    // The calendar editor from the main window's panel: the fixed onset moved to the 1st of `month`, then
    // Main Menu, and Yes when it asks to save.
    void MoveFixedOnset(int month, bool asks = true) {
        user.OnModal("CalendarForm", [this, month, asks](ui::Form& f) {
            auto& c = static_cast<TCalendarForm&>(f);
            test::ShowSheetsOf(c.ComboMonth);
            ASSERT_TRUE(c.ComboDay.Pick(0));
            ASSERT_TRUE(c.ComboMonth.Pick(month - 1));
            if (asks) test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            ASSERT_TRUE(c.MainButton.Click());
            if (c.Showing()) ASSERT_TRUE(c.BitBtnCancel.Click());
        });
        if (!m->CharacteristicsButton.CanUserAct()) ASSERT_TRUE(m->CallendarButton.Click());
        ASSERT_TRUE(m->CharacteristicsButton.Click());
    }
};

// A degree-day meadow under a fixed onset on 1 May: moved to December in the calendar editor, the onset is
// refused with the reason before anything is written (the file's bytes and the state stay); moved to
// August in the station's last year, it is written and the state is the loader's.
TEST_F(CalendarEditorOnset, AFixedOnsetIsCheckedAgainstTheMeadowsSeasonBeforeItIsWritten) {
    ChooseClimate("Wageningen.CLI");
    Choose(m->CropButton, "MeadowGDD.CRO");
    ChooseCalendar("May.CAL");
    if (HasFatalFailure()) return;
    ASSERT_EQ(CalendarFile, "May.CAL");
    const std::string bytes = folder.Read("DATA/May.CAL");
    const SharedStateSnapshot before;
    user.ForgetMessages();
    user.AllowMessages();
    MoveFixedOnset(12, false);
    if (HasFatalFailure()) return;
    bool told = false;
    for (const std::string& text : user.MessageTexts())
        told = told || text.find("End of growing period") != std::string::npos;
    EXPECT_TRUE(told) << "the user is told why";
    EXPECT_EQ(folder.Read("DATA/May.CAL"), bytes) << "a refused onset was written";
    EXPECT_TRUE(test::StatesEqual(before, SharedStateSnapshot()));
    EXPECT_TRUE(AsTheLoaderGivesIt());
}

// In the station's last year the data hold no season of the meadow from 1 August: the editor's exit is
// refused whole, the calendar's bytes and the state as before it (not the crop on its old day with the
// stages of the new season).
TEST_F(CalendarEditorOnset, AFixedOnsetTheDataCannotHoldIsRefusedWithWhatItWrote) {
    ChooseClimate("Wageningen.CLI");
    Choose(m->CropButton, "MeadowGDD.CRO");
    if (!m->RadioCalSpecify.CanUserAct()) ASSERT_TRUE(m->CallendarButton.Click());
    if (!m->RadioCalSpecify.Checked()) ASSERT_TRUE(m->RadioCalSpecify.Click());
    test::TypeOver(m->EditYear, "1999");
    m->EditYear.Leave();
    ASSERT_EQ(Simulation.OnsetYear, 1999);
    ChooseCalendar("May.CAL");
    if (HasFatalFailure()) return;
    ASSERT_EQ(CalendarFile, "May.CAL");
    const std::string bytes = folder.Read("DATA/May.CAL");
    const SharedStateSnapshot before;
    user.ForgetMessages();
    MoveFixedOnset(8);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(user.Messages().empty()) << "the user is told why";
    EXPECT_EQ(folder.Read("DATA/May.CAL"), bytes);
    EXPECT_TRUE(test::StatesEqual(before, SharedStateSnapshot()));
    EXPECT_TRUE(AsTheLoaderGivesIt());
}

} // namespace
