// An edit of the climate side, as the main window's roads reach it, leaves the state the project loader
// gives for the files and settings then in force: the reference is a project of the environment written to
// disk and loaded fresh with the program's settings files.
#include "climate/windows/ClimateFileWindow.h"
#include "climate/windows/ClimateForms.h"
#include "climate/windows/NewClimateFileWindow.h"
#include "climate/windows/ParamTemp.h"
#include "climate/windows/SeriesEditor.h"
#include "climate/windows/TempClimate.h"
#include "climate_import/windows/ClimateImportForms.h"
#include "climate_import/windows/ImportClimData.h"
#include "core/CalendarFile.h"
#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Management.h"
#include "core/ProgramSettings.h"
#include "core/Project.h"
#include "crop_annual/windows/CreateCrop.h"
#include "crop_annual/windows/CropUnit.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/SelectSimple.h"
#include "environment/Environment.h"
#include "project_files/ProjectLoading.h"
#include "shell/Main.h"
#include "shell/Period.h"
#include "shell/Select.h"
#include "shell/ShellForms.h"
#include "support/ConfirmAnswer.h"
#include "support/DataFiles.h"
#include "support/Dates.h"
#include "support/FieldInput.h"
#include "support/FileSelection.h"
#include "support/GridInput.h"
#include "support/ImportColumns.h"
#include "support/MeadowCrop.h"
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

    // `name` chosen in the main window's selection dialog of `kind`, and Main Menu; "(None)" by "UNDO".
    void Choose(ui::Button& kind, const std::string& name) {
        if (name == NoFileName) {
            user.OnModal("SelectMenu", [](ui::Form& f) {
                auto& s = static_cast<TSelectMenu&>(f);
                ASSERT_TRUE(s.UndoClimateButton.Click());
                ASSERT_TRUE(s.OkButton.Click());
            });
        } else {
            test::PickInSelectMenu(user, name);
        }
        ASSERT_TRUE(kind.Click());
        if (&kind == &m->CallendarButton) ASSERT_TRUE(m->RadioCalFile.Click());
        ASSERT_TRUE(m->SelectButton.Click());
    }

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

    // Calendars of an onset by rain (the rain criteria's first), by warm days (the temperature criteria's
    // second) and of a fixed day.
    void WriteCalendars() {
        folder.Write("DATA/Rains.CAL", test::GeneratedCalendarText("onset after 40 mm", 60, 45, 1, "40"));
        folder.Write("DATA/Warm.CAL",
                     test::GeneratedCalendarText("onset on warm days", 90, 30, 12, "10.0", 5));
        folder.Write("DATA/May.CAL", "Sown on 15 May\n"
                                     "         7.1  : Selvanor Version (August 2023)\n"
                                     "         0    : fixed onset\n"
                                     "        -9    : not applicable\n"
                                     "        -9    : not applicable\n"
                                     "       135    : onset day\n");
    }

    // The environment written to disk as a one-run project and loaded fresh, with the settings files as
    // they now are and the compartments in use, compared with the main window's whole state, which stays.
    static testing::AssertionResult AsTheLoaderGivesIt() {
        const SharedStateSnapshot reached;
        const std::string file = DataPath + "Reference.PRO";
        CompartmentValues thickness{};
        for (int i = 0; i < MaxCompartments; ++i)
            thickness[i] = SoilCompartments[i].Thickness;
        const int count = NrCompartments;
        std::string refused;
        try {
            WriteProjectRun(file, 1, Simulation.CultivationYear);
            SaveProgramSettings(GetSettingsFileName(file));
            ResetSharedState();
            if (LoadProject(file) != ProjectLoadResult::Loaded)
                refused = MissingProjectFileText(file);
            else if (const EnvironmentResult c = ChangeCompartments(count, thickness, true))
                refused = c->Text;
            // What no file names is taken over: the data kind a series of no file keeps for the next one
            // created in its place, and the ETo a run leaves for typed days.
            const ModelState& r = reached.Model();
            for (auto [record, was] :
                 {std::pair{&TemperatureRecord, &r.TemperatureRecord}, std::pair{&EToRecord, &r.EToRecord},
                  std::pair{&RainRecord, &r.RainRecord}})
                if (record->RecordCount == 0) record->SeriesKind = was->SeriesKind;
            DayETo = r.DayETo;
            ProjectFile = r.ProjectFile;
            ProjectFileFull = r.ProjectFileFull;
            ProjectDescription = r.ProjectDescription;
            OutputFilePrefix = r.OutputFilePrefix;
            ProgramParametersFileFull = r.ProgramParametersFileFull;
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

// On French screens the text of the default temperatures that new settings give stays French, in the
// climate window and in the main window after it.
TEST_F(ClimateEditRoads, NewDefaultTemperaturesAreNamedInTheLanguageOfTheScreens) {
    Language = 1;
    InClimateWindow([this](TDisplayClimMenu& w) {
        NewDefaultTemperatures(w, "10", "25");
        EXPECT_EQ(w.TempNameb.Text(), "Données de température par défaut: Tmin = 10.0 et Tmax = 25.0 °C");
    });
    EXPECT_EQ(TemperatureDescription, "Données de température par défaut: Tmin = 10.0 et Tmax = 25.0 °C");
    Language = 0;
}

// Default temperatures that cannot time the crop are refused, the settings window staying open, and
// nothing changes.
TEST_F(ClimateEditRoads, DefaultTemperaturesThatCannotTimeTheCropAreRefused) {
    test::PickInSelectMenu(user, "GenericGDD.CRO");
    ASSERT_TRUE(m->CropButton.Click());
    ASSERT_TRUE(m->SelectButton.Click());
    const SharedStateSnapshot before;
    user.ExpectMessage(testing::HasSubstr("Temperature.PAR"));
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

// A climate or a calendar chosen in the main window leaves the loader's state: the start day a change of
// the crop's start is measured from is not kept once the change is done, and a climate of no file leaves
// the ETo a run left for typed days.
TEST_F(ClimateEditRoads, AClimateOrCalendarChosenLeavesTheLoadersState) {
    folder.Write("DATA/May.CAL", "Sown on 15 May\n"
                                 "         7.1  : Selvanor Version (August 2023)\n"
                                 "         0    : fixed onset\n"
                                 "        -9    : not applicable\n"
                                 "        -9    : not applicable\n"
                                 "       135    : onset day\n");
    const struct {
        const char* road;
        std::function<void()> choose;
    } roads[] = {
        {"a climate file", [this] { Choose(m->ClimateButton, "Wageningen.CLI"); }},
        {"a calendar after it", [this] { Choose(m->CallendarButton, "May.CAL"); }},
        {"a crop in degree-days in that climate", [this] { Choose(m->CropButton, "GenericGDD.CRO"); }},
        {"the climate of no file, after a run left 3.2 mm of ETo",
         [this] {
             DayETo = 3.2;
             Choose(m->ClimateButton, NoFileName);
         }},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        r.choose();
        EXPECT_TRUE(AsTheLoaderGivesIt());
    }
    EXPECT_EQ(ClimFile, NoFileName);
    EXPECT_EQ(DayETo, 3.2) << "the ETo a run left is the user's";
}

// A perennial crop (growing from 1 March to 31 October) chosen, and calendars chosen for it in its first
// year: each leaves the loader's state for the files then named. A calendar whose onset comes within 20
// days of the end of growth is dropped with a message, whether it is chosen for the crop or the crop is
// chosen over it, and the crop starts with its growing period.
TEST_F(ClimateEditRoads, APerennialCropAndItsCalendarsChosenLeaveTheLoadersState) {
    WriteCalendars();
    folder.Write("DATA/October.CAL", "Sown on 20 October\n"
                                     "         7.1  : Selvanor Version (August 2023)\n"
                                     "         0    : fixed onset\n"
                                     "        -9    : not applicable\n"
                                     "        -9    : not applicable\n"
                                     "       293    : onset day\n");
    Choose(m->ClimateButton, "Wageningen.CLI");
    test::WriteAsMeadow("Meadow.CRO", "meadow");
    LoadInitialSettings();
    Choose(m->ClimateButton, "Wageningen.CLI");

    const char* const dropped = "Calendar file NOT loaded";
    const struct {
        const char* Road;
        std::function<void()> Choose;
        const char* Message; // nullptr: none
        const char* Calendar;
    } roads[] = {
        {"the crop", [this] { Choose(m->CropButton, "Meadow.CRO"); }, nullptr, NoFileName},
        {"a calendar of 15 May", [this] { Choose(m->CallendarButton, "May.CAL"); }, nullptr, "May.CAL"},
        {"a calendar of 20 October", [this] { Choose(m->CallendarButton, "October.CAL"); }, dropped,
         NoFileName},
        {"an annual crop under that calendar",
         [this] {
             Choose(m->CropButton, "Generic.CRO");
             Choose(m->CallendarButton, "October.CAL");
         },
         nullptr, "October.CAL"},
        {"the perennial crop over it", [this] { Choose(m->CropButton, "Meadow.CRO"); }, dropped, NoFileName},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.Road);
        if (r.Message) user.ExpectMessage(testing::HasSubstr(r.Message));
        r.Choose();
        EXPECT_EQ(CalendarFile, r.Calendar);
        if (r.Message) EXPECT_EQ(Crop.FirstCropDay, test::Day(1, 3, 1992)) << "the growing period's start";
        EXPECT_TRUE(AsTheLoaderGivesIt());
    }
}

// A calendar that generates the onset, chosen after a climate and left for one of a fixed day or of no
// file: each leaves the onset settings the loader takes from the same calendar, whatever was chosen before.
TEST_F(ClimateEditRoads, AGeneratedCalendarChosenLeavesTheLoadersOnset) {
    WriteCalendars();
    Choose(m->ClimateButton, "Wageningen.CLI");
    const struct {
        const char* calendar;
        bool generated;
    } choices[] = {{"Rains.CAL", true},
                   {"Warm.CAL", true},
                   {"May.CAL", false},
                   {"Rains.CAL", true},
                   {NoFileName, false}};
    for (const auto& c : choices) {
        SCOPED_TRACE(c.calendar);
        Choose(m->CallendarButton, c.calendar);
        ASSERT_EQ(CalendarFile, c.calendar);
        EXPECT_EQ(Onset.OnsetGenerated, c.generated);
        EXPECT_TRUE(AsTheLoaderGivesIt());
    }
}

// The runs of a project, each with its own calendar, loaded in any order as a season takes them: each run
// holds the onset settings its calendar file gives (as the calendar editor reads them), in its own year,
// and a run of no calendar none of the run loaded before.
TEST_F(ClimateEditRoads, EachRunOfAProjectHoldsTheOnsetOfItsCalendar) {
    WriteCalendars();
    Choose(m->ClimateButton, "Wageningen.CLI");
    const std::string project = DataPath + "Calendars.PRM";
    const char* const calendars[] = {"Rains.CAL", "Warm.CAL", "May.CAL", NoFileName};
    for (int run = 1; run <= 4; ++run) {
        Choose(m->CallendarButton, calendars[run - 1]);
        WriteProjectRun(project, run, Simulation.CultivationYear);
    }
    for (const int run : {2, 4, 1, 3, 2}) {
        SCOPED_TRACE(calendars[run - 1]);
        LoadProjectRun(project, run);
        ASSERT_EQ(CalendarFile, calendars[run - 1]);
        int day = 0, month = 0, year = 0;
        DayNumberToDate(Crop.FirstCropDay, day, month, year);
        const rep_Onset loaded = Onset;
        rep_Onset fromFile;
        bool fixedOrNone = true;
        if (FileInUse(CalendarFile)) {
            rep_CalendarOnset settings;
            rep_OnsetCriteria values;
            LoadCalendarFile(CalendarFileFull, settings, values);
            fromFile = Onset;
            fixedOrNone = !fromFile.OnsetGenerated;
        }
        EXPECT_EQ(loaded.OnsetGenerated, !fixedOrNone);
        if (fixedOrNone) continue;
        EXPECT_EQ(loaded.OnsetByTemperature, fromFile.OnsetByTemperature);
        if (fromFile.OnsetByTemperature)
            EXPECT_EQ(loaded.AirTCriterion, fromFile.AirTCriterion);
        else
            EXPECT_EQ(loaded.Criterion, fromFile.Criterion);
        EXPECT_EQ(loaded.WindowLength, fromFile.WindowLength);
        int windowDay = 0, windowMonth = 0, windowYear = 0;
        DayNumberToDate(loaded.WindowFirstDay, windowDay, windowMonth, windowYear);
        EXPECT_EQ(DateToDayNumber(windowDay, windowMonth, 1901), fromFile.WindowFirstDay);
        EXPECT_EQ(windowYear, year) << "the window lies in the run's year";
        EXPECT_EQ(loaded.WindowLastDay, loaded.WindowFirstDay + loaded.WindowLength - 1);
    }
}

// The crop's start, the year of simulation and the simulation period changed in the main window, with a
// crop in degree-days and a calendar that generates the onset: each change leaves the state the loader gives
// for a run holding the new days.
TEST_F(ClimateEditRoads, TheDaysChangedInTheMainWindowLeaveTheLoadersState) {
    WriteCalendars();
    Choose(m->ClimateButton, "Wageningen.CLI");
    Choose(m->CropButton, "GenericGDD.CRO");
    auto inPeriodWindow = [this](const std::function<void(TPeriodMenu&)>& act) {
        user.OnModal("PeriodMenu", [act](ui::Form& f) {
            auto& p = static_cast<TPeriodMenu&>(f);
            act(p);
            ASSERT_TRUE(p.OKButton.Click());
        });
        ASSERT_TRUE(m->PeriodButton.Click());
    };
    auto typeYear = [this](const char* year) {
        if (!m->EditYear.CanUserAct()) ASSERT_TRUE(m->CallendarButton.Click());
        test::TypeOver(m->EditYear, year);
        m->EditYear.Leave();
    };
    const struct {
        const char* road;
        std::function<void()> change;
    } roads[] = {
        {"the calendar chosen", [this] { Choose(m->CallendarButton, "Rains.CAL"); }},
        {"a year typed under it",
         [&] {
             typeYear("1995");
             EXPECT_EQ(Simulation.OnsetYear, 1995);
         }},
        {"a start day typed, which drops the calendar",
         [this] {
             ASSERT_TRUE(m->RadioCalSpecify.Click());
             ASSERT_TRUE(m->ComboDay.Pick(14));
             EXPECT_EQ(CalendarFile, NoFileName);
         }},
        {"a start month typed", [this] { ASSERT_TRUE(m->ComboMonth.Pick(5)); }},
        {"another year typed", [&] { typeYear("1993"); }},
        {"a period set apart from the crop",
         [&] {
             inPeriodWindow([](TPeriodMenu& p) {
                 ASSERT_TRUE(p.FromMonthSimBox.Pick(0));
                 ASSERT_TRUE(p.FromDaySimBox.Pick(9));
             });
             EXPECT_EQ(Simulation.FirstSimDay, test::Day(10, 1, 1993));
         }},
        {"the period put back on the crop's days, unlinked",
         [&] {
             inPeriodWindow([](TPeriodMenu& p) {
                 if (!p.LinkCheckBox.Checked()) ASSERT_TRUE(p.LinkCheckBox.Click());
                 ASSERT_TRUE(p.LinkCheckBox.Click());
                 ASSERT_FALSE(p.LinkCheckBox.Checked());
             });
         }},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        r.change();
        EXPECT_TRUE(AsTheLoaderGivesIt());
    }
}

// A series set to no file in the climate window keeps the data kind of the one it replaced, for the next
// series created in its place; the loader keeps it too, so that the two give one state.
TEST_F(ClimateEditRoads, ASeriesOfNoFileKeepsItsDataKindOnBothRoads) {
    folder.Write("DATA/Decades.PLU",
                 test::SeriesText("rain by decades", 2, 1, 1, 1992, 36 * 8, "      10.0"));
    Choose(m->ClimateButton, "Wageningen.CLI");
    InClimateWindow([this](TDisplayClimMenu& w) {
        for (const bool none : {false, true}) {
            user.OnModal("SelectSimpleMenu", [none](ui::Form& f) {
                auto& s = static_cast<TSelectSimpleMenu&>(f);
                for (int r = 1; r < s.StringGrid1.RowCount(); ++r)
                    if (s.StringGrid1.Cells(0, r) == "Decades.PLU") s.StringGrid1.SelectCell(0, r);
                if (none) ASSERT_TRUE(s.UndoClimateButton.Click());
                ASSERT_TRUE(s.OkButton.Click());
            });
            ASSERT_TRUE(w.PageControlClim.SelectTab(w.TabRain.PageIndex()));
            ASSERT_TRUE(w.SelectRainButton.Click());
        }
        // The climate file is saved with its rain of no file.
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
    });
    ASSERT_EQ(RainFile, NoFileName);
    EXPECT_EQ(RainRecord.SeriesKind, SeriesDecadal);
    EXPECT_TRUE(AsTheLoaderGivesIt());
    // The run loaded over it keeps the kind as well.
    const SharedStateSnapshot reached;
    WriteProjectRun(DataPath + "Run.PRO", 1, Simulation.CultivationYear);
    LoadProjectRun(DataPath + "Run.PRO", 1);
    EXPECT_TRUE(test::StatesEqual(reached, SharedStateSnapshot()));
}

// The shipped degree-day crop as a meadow regrowing from 1 March to 31 October, written as MeadowGDD.CRO.
void WriteDegreeDayMeadow() {
    const SharedStateSnapshot before;
    ReadCropFile(DataPath + "GenericGDD.CRO");
    test::WriteAsMeadow("MeadowGDD.CRO", "Meadow in degree-days");
    before.Restore();
}

// In the climate window of the main window's panel, the series editor of a page: `edit` types in its grid,
// then Save, and Yes when it asks.
struct SeriesPage {
    const char* Name;
    ui::TabSheet TDisplayClimMenu::*Tab;
    ui::Button TDisplayClimMenu::*Display;
    const char* Editor;
};
const SeriesPage RainPage{"rain", &TDisplayClimMenu::TabRain, &TDisplayClimMenu::DisplayRainButton,
                          "ClimateMenu"};
const SeriesPage TemperaturePage{"temperature", &TDisplayClimMenu::TabTemp,
                                 &TDisplayClimMenu::DisplayTempButton, "ClimateTmpMenu"};

// Rows of the Wageningen series, which start on 1 January 1992.
int RowOf(int day, int month) {
    return test::Day(day, month, 1992) - test::Day(1, 1, 1992) + 1;
}

// Rain or temperatures edited under a calendar that searches the onset in them: the crop starts where the
// same calendar chosen again finds the onset in what was saved.
TEST_F(ClimateEditRoads, ASeriesEditedUnderAnOnsetCalendarSearchesTheOnsetAgain) {
    WriteCalendars();
    const struct {
        const SeriesPage& Page;
        const char* Calendar;
        std::function<void(ui::StringGrid&)> Edit;
    } cases[] = {
        {RainPage, "Rains.CAL",
         [](ui::StringGrid& g) {
             for (int day = 3; day <= 4; ++day)
                 test::TypeCell(g, 4, RowOf(day, 3), "30.0");
         }},
        {TemperaturePage, "Warm.CAL",
         [](ui::StringGrid& g) {
             for (int day = 1; day <= 10; ++day) {
                 // The maximum first: a minimum above the record's maximum is refused as it is typed.
                 test::TypeCell(g, 5, RowOf(day, 4), "25.0");
                 test::TypeCell(g, 4, RowOf(day, 4), "12.0");
             }
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Page.Name);
        folder.CopyResource("DATA");
        LoadInitialSettings();
        Choose(m->ClimateButton, "Wageningen.CLI");
        Choose(m->CallendarButton, c.Calendar);
        const int before = Crop.FirstCropDay;
        InClimateWindow([this, &c](TDisplayClimMenu& w) {
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            user.OnModal(c.Page.Editor, [&c](ui::Form& f) {
                if (&c.Page == &RainPage) {
                    auto& e = static_cast<TClimateMenu&>(f);
                    c.Edit(e.ClimateGrid);
                    ASSERT_TRUE(e.SaveButton.Click());
                } else {
                    auto& e = static_cast<TClimateTmpMenu&>(f);
                    c.Edit(e.ClimateGrid);
                    ASSERT_TRUE(e.SaveButton.Click());
                }
            });
            ASSERT_TRUE(w.PageControlClim.SelectTab((w.*c.Page.Tab).PageIndex()));
            ASSERT_TRUE((w.*c.Page.Display).Click());
        });
        const SharedStateSnapshot edited;
        Choose(m->CallendarButton, c.Calendar);
        EXPECT_NE(Crop.FirstCropDay, before) << "the edit moves the onset";
        EXPECT_TRUE(test::StatesEqual(edited, SharedStateSnapshot()));
    }
}

// A meadow in degree-days whose temperatures are edited is timed over its season by what was saved.
TEST_F(ClimateEditRoads, ATemperatureRecordEditedUnderADegreeDayMeadowTimesItAgain) {
    WriteDegreeDayMeadow();
    Choose(m->ClimateButton, "Wageningen.CLI");
    Choose(m->CropButton, "MeadowGDD.CRO");
    const int before = Crop.GDDToMaturity;
    InClimateWindow([this](TDisplayClimMenu& w) {
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        user.OnModal("ClimateTmpMenu", [](ui::Form& f) {
            auto& e = static_cast<TClimateTmpMenu&>(f);
            for (int day = 1; day <= 20; ++day) {
                test::TypeCell(e.ClimateGrid, 4, RowOf(day, 6), "15.0");
                test::TypeCell(e.ClimateGrid, 5, RowOf(day, 6), "28.0");
            }
            ASSERT_TRUE(e.SaveButton.Click());
        });
        ASSERT_TRUE(w.PageControlClim.SelectTab(w.TabTemp.PageIndex()));
        ASSERT_TRUE(w.DisplayTempButton.Click());
    });
    EXPECT_NE(Crop.GDDToMaturity, before) << "warmer days in the season";
    EXPECT_TRUE(AsTheLoaderGivesIt());
}

// A meadow's start moved past the end of its season in a year of no date (without climate data) is held
// against that end as in a dated year: the conflict is told and the meadow keeps a season. A meadow in
// degree-days started later and later: its season is the one the loader gives for the run's days.
TEST_F(ClimateEditRoads, AMeadowsStartMovedInTheMainWindowLeavesTheLoadersSeason) {
    WriteDegreeDayMeadow();
    {
        const SharedStateSnapshot before;
        ReadCropFile(DataPath + "Generic.CRO");
        test::WriteAsMeadow("Meadow.CRO", "Meadow");
        before.Restore();
    }
    const auto startOn = [this](int day, int month) {
        if (!m->ComboMonth.CanUserAct()) ASSERT_TRUE(m->CallendarButton.Click());
        if (!m->RadioCalSpecify.Checked()) ASSERT_TRUE(m->RadioCalSpecify.Click());
        ASSERT_TRUE(m->ComboMonth.Pick(month - 1));
        ASSERT_TRUE(m->ComboDay.Pick(day - 1));
    };
    const struct {
        const char* Road;
        std::function<void()> Steps;
    } roads[] = {
        {"a meadow started on 26 December",
         [&] {
             Choose(m->CropButton, "Meadow.CRO");
             user.ExpectMessage(testing::HasSubstr("End of growing period"));
             startOn(26, 12);
         }},
        {"a meadow chosen after a start on 15 December",
         [&] {
             Choose(m->CropButton, "Generic.CRO");
             startOn(15, 12);
             user.ExpectMessage(testing::HasSubstr("End of growing period"));
             Choose(m->CropButton, "Meadow.CRO");
         }},
        // Its stages cannot all be timed from 1 September: the crop keeps the file's values there (its
        // CDC), not those of a timing from the day before.
        {"a meadow in degree-days started on 20 June, then on 1 September",
         [&] {
             Choose(m->ClimateButton, "Wageningen.CLI");
             Choose(m->CropButton, "MeadowGDD.CRO");
             startOn(20, 6);
             EXPECT_TRUE(AsTheLoaderGivesIt());
             startOn(1, 9);
         }},
    };
    const SharedStateSnapshot start;
    for (const auto& r : roads) {
        SCOPED_TRACE(r.Road);
        start.Restore();
        r.Steps();
        EXPECT_GT(Crop.DaysToMaturity, 0);
        EXPECT_GT(Crop.LastCropDay, Crop.FirstCropDay) << "a meadow's season of one day";
        EXPECT_TRUE(AsTheLoaderGivesIt());
    }
}

// A crop created for 1 June 1995 stands in 1995: the year box shows it, as the loader's year of
// simulation, and a new start day keeps the crop in that year.
TEST_F(ClimateEditRoads, ACropCreatedInAnotherYearStandsInThatYear) {
    Choose(m->ClimateButton, "Wageningen.CLI");
    user.OnModal("SelectMenu",
                 [](ui::Form& f) { ASSERT_TRUE(static_cast<TSelectMenu&>(f).CreateButton.Click()); });
    user.OnModal("CreateCropMenu", [](ui::Form& f) {
        auto& d = static_cast<TCreateCropMenu&>(f);
        ASSERT_TRUE(d.EditFileName.Click());
        test::TypeOver(d.EditFileName, "June");
        ASSERT_TRUE(d.ComboDay.Pick(0));
        ASSERT_TRUE(d.ComboMonth.Pick(5));
        test::TypeOver(d.EditYear, "1995");
        ASSERT_TRUE(d.EditYear.Leave());
        ASSERT_TRUE(d.CreateButton.Click());
    });
    user.OnModal("CropNewMenu",
                 [](ui::Form& f) { ASSERT_TRUE(static_cast<TCropNewMenu&>(f).CancelButton.Click()); });
    ASSERT_TRUE(m->CropButton.Click());
    ASSERT_TRUE(m->SelectButton.Click());
    ASSERT_EQ(CropFile, "June.CRO");
    ASSERT_EQ(Crop.FirstCropDay, test::Day(1, 6, 1995));
    EXPECT_EQ(rt::Trim(m->EditYear.Text()), "1995");
    EXPECT_TRUE(AsTheLoaderGivesIt());

    ASSERT_TRUE(m->CallendarButton.Click());
    if (!m->RadioCalSpecify.Checked()) ASSERT_TRUE(m->RadioCalSpecify.Click());
    ASSERT_TRUE(m->ComboDay.Pick(14));
    EXPECT_EQ(Crop.FirstCropDay, test::Day(15, 6, 1995));
    EXPECT_TRUE(AsTheLoaderGivesIt());
}

// Crops chosen in turn under a soil fertility stress: each bears the effects the stress has on it, as the
// loader gives them, not those of the crop before.
TEST_F(ClimateEditRoads, ACropChosenUnderAFertilityStressBearsItsOwnEffects) {
    {
        const SharedStateSnapshot before;
        FieldManagement.FertilityStress = 70;
        ManagementDescription = "Poor soil";
        SaveFieldManagement(DataPath + "Poor.MAN");
        before.Restore();
    }
    const SharedStateSnapshot start;
    for (const bool station : {false, true}) {
        SCOPED_TRACE(station ? "the station's climate" : "no climate file");
        start.Restore();
        if (station) Choose(m->ClimateButton, "Wageningen.CLI");
        Choose(m->FieldButton, "Poor.MAN");
        for (const char* crop : {"GenericGDD.CRO", "Generic.CRO", "GenericGDD.CRO"}) {
            SCOPED_TRACE(crop);
            Choose(m->CropButton, crop);
            ASSERT_EQ(CropFile, crop);
            EXPECT_TRUE(AsTheLoaderGivesIt());
        }
    }
}

// The crop editor under a calendar that searches the onset, left by Cancel after a new first day in another
// year: what it searched for the day it showed is gone with it.
TEST_F(ClimateEditRoads, TheCropEditorCancelledAfterANewFirstDayLeavesTheOnsetAsItWas) {
    WriteCalendars();
    Choose(m->ClimateButton, "Wageningen.CLI");
    Choose(m->CallendarButton, "Rains.CAL");
    const SharedStateSnapshot before;
    user.OnModal("CropNewMenu", [](ui::Form& f) {
        auto& c = static_cast<TCropNewMenu&>(f);
        test::ShowSheetsOf(c.EditYear);
        test::TypeOver(c.EditYear, "1997");
        ASSERT_TRUE(c.EditYear.Leave());
        ASSERT_TRUE(c.CancelButton.Click());
    });
    ASSERT_TRUE(m->CropButton.Click());
    ASSERT_TRUE(m->CharacteristicsButton.Click());
    EXPECT_TRUE(test::StatesEqual(before, SharedStateSnapshot()));
    EXPECT_TRUE(AsTheLoaderGivesIt());
}

} // namespace

// A temperature series chosen in the climate window of the panel goes through the step of a climate change
// before the climate file is written: one whose data end before the crop's start is refused with a word,
// the window stays with the file's bytes and the state as they were, and Cancel leaves it; one the crop can
// start in leaves the state the loader gives for the file then written.
TEST_F(ClimateEditRoads, ASeriesChosenInTheClimateWindowIsStoredOnlyWhereTheCropCanStart) {
    folder.Write("DATA/Short.TMP", test::SeriesText("ends in January", 1, 1, 1, 1992, 20, "  5.0  12.0"));
    folder.Write("DATA/Long.TMP", test::SeriesText("eight warm years", 1, 1, 1, 1992, 2922, "  8.0  20.0"));
    Choose(m->ClimateButton, "Wageningen.CLI");
    const std::string bytes = folder.Read("DATA/Wageningen.CLI");
    const struct {
        const char* series;
        bool refused;
    } cases[] = {{"Short.TMP", true}, {"Long.TMP", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.series);
        const SharedStateSnapshot beforeWindow;
        user.OnModal("DisplayClimMenu", [this, &c, &bytes, &beforeWindow](ui::Form& f) {
            auto& w = static_cast<TDisplayClimMenu&>(f);
            user.OnModal("SelectSimpleMenu", [&c](ui::Form& s) {
                auto& d = static_cast<TSelectSimpleMenu&>(s);
                for (int r = 1; r < d.StringGrid1.RowCount(); ++r)
                    if (d.StringGrid1.Cells(0, r) == c.series) d.StringGrid1.SelectCell(0, r);
                ASSERT_TRUE(d.OkButton.Click());
            });
            ASSERT_TRUE(w.PageControlClim.SelectTab(w.TabTemp.PageIndex()));
            ASSERT_TRUE(w.SelectTempButton.Click());
            ASSERT_EQ(TemperatureFile, c.series);
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            if (!c.refused) {
                ASSERT_TRUE(w.MainMenuButton.Click());
                return;
            }
            const SharedStateSnapshot composed;
            user.ExpectMessage(testing::HasSubstr("does not lie within the climatic data"));
            ASSERT_TRUE(w.MainMenuButton.Click());
            EXPECT_EQ(w.ModalResult, ui::mrNone) << "the window stays";
            EXPECT_EQ(folder.Read("DATA/Wageningen.CLI"), bytes);
            EXPECT_TRUE(test::StatesEqual(composed, SharedStateSnapshot()));
            ASSERT_TRUE(w.CancelButton.Click());
            EXPECT_TRUE(test::StatesEqual(beforeWindow, SharedStateSnapshot()));
        });
        ASSERT_TRUE(m->ClimateButton.Click());
        ASSERT_TRUE(m->CharacteristicsButton.Click());
        if (c.refused) {
            EXPECT_EQ(folder.Read("DATA/Wageningen.CLI"), bytes);
            EXPECT_EQ(TemperatureFile, "Wageningen.Tnx");
            EXPECT_TRUE(test::StatesEqual(beforeWindow, SharedStateSnapshot()));
        } else {
            EXPECT_NE(folder.Read("DATA/Wageningen.CLI").find("Long.TMP"), std::string::npos);
            EXPECT_TRUE(AsTheLoaderGivesIt());
        }
    }
}

namespace {

// Temperatures, ETo and `rain` mm a day from 1 January to 31 July 1992, as the series of `name`.
void WriteSeriesToJuly(const test::ProgramFolder& folder, const std::string& name, const char* rain) {
    constexpr int days = 213;
    folder.Write("DATA/" + name + ".Tnx", test::SeriesText(name, 1, 1, 1, 1992, days, "  8.0  20.0"));
    folder.Write("DATA/" + name + ".ETo", test::SeriesText(name, 1, 1, 1, 1992, days, "  3.0"));
    folder.Write("DATA/" + name + ".PLU",
                 test::SeriesText(name, 1, 1, 1, 1992, days, std::string("  ") + rain));
}

// The generic crop (125 days) sown at the onset of 40 mm of rain searched from 1 March to 13 April, on the
// example climate: a climate of data to 31 July 1992 without rain puts the onset on the window's last day,
// and the crop's maturity past the data (refused); one of 5 mm a day puts it early in March (taken).
class NewClimateRoads : public ClimateEditRoads {
protected:
    struct Case {
        const char* Name;
        const char* Rain;
        bool Refused;
    };
    static constexpr Case Cases[] = {{"Dry", "0.0", true}, {"Wet", "5.0", false}};

    void SetUp() override {
        ClimateEditRoads::SetUp();
        WriteCalendars();
        Choose(m->ClimateButton, "Wageningen.CLI");
        Choose(m->CallendarButton, "Rains.CAL");
        ASSERT_LT(Crop.LastCropDay, test::Day(31, 7, 1992))
            << "the crop as it stands lies in every new climate";
    }

    // The new climate file `name`.CLI, made in the creation window (by `make`, the window left by its
    // button): refused, the window stays with the word, the file is not made, and Cancel leaves it.
    void MakeIn(TCreateClimMenu& w, const Case& c) {
        test::TypeOver(w.EditFileName, c.Name);
        const std::string made = std::string("DATA/") + c.Name + ".CLI";
        if (!c.Refused) {
            ASSERT_TRUE(w.CreateClimButton.Click());
            return;
        }
        const SharedStateSnapshot composed;
        user.ExpectMessage(testing::HasSubstr("does not lie within the climatic data"));
        ASSERT_TRUE(w.CreateClimButton.Click());
        EXPECT_EQ(w.ModalResult, ui::mrNone) << "the window stays";
        EXPECT_FALSE(folder.Exists(made));
        EXPECT_FALSE(folder.Exists(made + ".new~"));
        EXPECT_TRUE(test::StatesEqual(composed, SharedStateSnapshot()));
        ASSERT_TRUE(w.CancelButton.Click());
    }

    // After the road: refused, the state and the files as before it; taken, the loader's state.
    void ExpectTaken(const Case& c, const SharedStateSnapshot& before, const std::string& bytes) {
        EXPECT_EQ(folder.Read("DATA/Wageningen.CLI"), bytes);
        if (c.Refused) {
            EXPECT_FALSE(folder.Exists(std::string("DATA/") + c.Name + ".CLI"));
            EXPECT_EQ(ClimFile, "Wageningen.CLI");
            EXPECT_TRUE(test::StatesEqual(before, SharedStateSnapshot()));
        } else {
            EXPECT_EQ(ClimFile, std::string(c.Name) + ".CLI");
            EXPECT_LT(Crop.FirstCropDay, test::Day(15, 3, 1992)) << "the onset found in the new rain";
            EXPECT_TRUE(AsTheLoaderGivesIt());
        }
    }
};

// A climate created from the selection dialog is taken through the step of a climate change inside the
// creation window: one the crop cannot start in is refused there, nothing written, and leaves the climate
// the user had; one it can start in leaves the loader's state.
TEST_F(NewClimateRoads, AClimateCreatedFromTheDialogIsTakenOnlyWhereTheCropCanStart) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Name);
        WriteSeriesToJuly(folder, c.Name, c.Rain);
        const SharedStateSnapshot before;
        const std::string bytes = folder.Read("DATA/Wageningen.CLI");
        user.OnModal("CreateClimMenu", [this, &c](ui::Form& f) {
            auto& w = static_cast<TCreateClimMenu&>(f);
            for (const auto& [radio, kind] :
                 {std::pair{&w.RadioTemp, ".Tnx"}, {&w.RadioETo, ".ETo"}, {&w.RadioRain, ".PLU"}}) {
                ASSERT_TRUE(radio->Click());
                test::PickInSelectMenu(user, c.Name + std::string(kind));
                ASSERT_TRUE(w.SelectButton.Click());
            }
            MakeIn(w, c);
        });
        user.OnModal("SelectMenu", [](ui::Form& f) {
            auto& s = static_cast<TSelectMenu&>(f);
            ASSERT_TRUE(s.RadioCreate3.Click());
            ASSERT_TRUE(s.CreateButton.Click());
        });
        ASSERT_TRUE(m->ClimateButton.Click());
        ASSERT_TRUE(m->SelectButton.Click());
        ExpectTaken(c, before, bytes);
    }
}

// A rain series of the climate in use edited by hand while the climate window is open, then chosen again
// under its name there, goes through the same step as a series chosen anew before the window is left: one
// whose onset puts the crop's maturity past the data is refused there, the window staying with the word
// and the state as before Main Menu, and Cancel leaves it with the climate file as it was; one the crop
// can start in leaves the loader's state.
TEST_F(NewClimateRoads, ASeriesChosenAgainUnderItsNameGoesThroughTheStep) {
    WriteSeriesToJuly(folder, "Mine", "5.0");
    SaveClimateFile(DataPath + "Mine.CLI", "mine", "Mine.Tnx", "Mine.ETo", "Mine.PLU", "MaunaLoa.CO2");
    const std::string bytes = folder.Read("DATA/Mine.CLI");
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Name);
        folder.Write("DATA/Mine.PLU", test::SeriesText("Mine", 1, 1, 1, 1992, 213, "  5.0"));
        Choose(m->ClimateButton, "Mine.CLI");
        ASSERT_LT(Crop.FirstCropDay, test::Day(15, 3, 1992));
        user.OnModal("DisplayClimMenu", [this, &c](ui::Form& f) {
            auto& w = static_cast<TDisplayClimMenu&>(f);
            ASSERT_TRUE(w.PageControlClim.SelectTab(w.TabRain.PageIndex()));
            folder.WaitOutTheClockStep();
            folder.Write("DATA/Mine.PLU",
                         test::SeriesText("Mine", 1, 1, 1, 1992, 213, std::string("  ") + c.Rain));
            user.OnModal("SelectSimpleMenu", [](ui::Form& s) {
                auto& d = static_cast<TSelectSimpleMenu&>(s);
                for (int r = 1; r < d.StringGrid1.RowCount(); ++r)
                    if (d.StringGrid1.Cells(0, r) == "Mine.PLU") d.StringGrid1.SelectCell(0, r);
                ASSERT_TRUE(d.OkButton.Click());
            });
            ASSERT_TRUE(w.SelectRainButton.Click());
            if (!c.Refused) {
                ASSERT_TRUE(w.MainMenuButton.Click());
                return;
            }
            const SharedStateSnapshot chosenAgain;
            user.ExpectMessage(testing::HasSubstr("does not lie within the climatic data"));
            ASSERT_TRUE(w.MainMenuButton.Click());
            EXPECT_EQ(w.ModalResult, ui::mrNone) << "the window stays";
            EXPECT_TRUE(test::StatesEqual(chosenAgain, SharedStateSnapshot()));
            user.ExpectMessage(testing::HasSubstr("does not lie within the climatic data"));
            ASSERT_TRUE(w.CancelButton.Click());
        });
        ASSERT_TRUE(m->ClimateButton.Click());
        ASSERT_TRUE(m->CharacteristicsButton.Click());
        EXPECT_EQ(folder.Read("DATA/Mine.CLI"), bytes);
        EXPECT_EQ(ClimFile, "Mine.CLI");
        if (!c.Refused) EXPECT_TRUE(AsTheLoaderGivesIt());
    }
}

// The same through the import: its series handed to the creation window by its climate file button.
TEST_F(NewClimateRoads, AClimateImportedFromTheDialogIsTakenOnlyWhereTheCropCanStart) {
    CreateClimateImportForms();
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Name);
        std::string lines;
        for (int d = 0; d < 213; ++d)
            lines += std::string("21.0 8.0 ") + c.Rain + "\r\n";
        folder.Write("IMPORT/FIELD.TXT", lines);
        for (const char* made : {"DATA/FIELD.PLU", "DATA/FIELD.Tnx"})
            if (folder.Exists(made)) folder.Remove(made);
        const SharedStateSnapshot before;
        const std::string bytes = folder.Read("DATA/Wageningen.CLI");
        user.OnModal("CreateClimMenu",
                     [this, &c](ui::Form& f) { MakeIn(static_cast<TCreateClimMenu&>(f), c); });
        user.OnModal("ImportClimMenu", [](ui::Form& f) {
            auto& w = static_cast<TImportClimMenu&>(f);
            test::PickStationColumns(w, "FIELD.TXT");
            w.PageControlImport.SelectTab(1);
            test::TypeInto(w.FromYearEdit, "1992");
            w.ToDayCombo.Pick(30);
            w.ToMonthCombo.Pick(6);
            test::TypeInto(w.ToYearEdit, "1992");
            w.PageControlImport.SelectTab(4);
            ASSERT_TRUE(w.CreateButton.Click());
            ASSERT_TRUE(w.CreateCLIbutton.Click());
        });
        user.OnModal("SelectMenu", [](ui::Form& f) {
            auto& s = static_cast<TSelectMenu&>(f);
            ASSERT_TRUE(s.RadioCreate2.Click());
            ASSERT_TRUE(s.CreateButton.Click());
        });
        ASSERT_TRUE(m->ClimateButton.Click());
        ASSERT_TRUE(m->SelectButton.Click());
        ExpectTaken(c, before, bytes);
    }
}

} // namespace

namespace {

// The climate window's exits that change the climate without storing a climate file take it through the
// step of a climate change themselves, as its store does: the composition without file dropped (Main
// Menu with no name given for it, the close box) and Cancel after new default temperatures were kept
// leave, the window alone, the loader's state, with the onset of warm days searched anew in the
// temperatures now in force, and the step's result for the window that opened it to show.
TEST_F(ClimateEditRoads, TheClimateWindowsOtherExitsTakeTheClimateThroughTheStep) {
    WriteCalendars();
    folder.Write("DATA/Some.PLU", test::SeriesText("some rain", 1, 1, 1, 1992, 366, "  2.0"));
    Choose(m->CallendarButton, "Warm.CAL");
    ASSERT_EQ(ClimFile, NoFileName);
    const auto compose = [this](TDisplayClimMenu& w) {
        user.OnModal("SelectSimpleMenu", [](ui::Form& f) {
            auto& s = static_cast<TSelectSimpleMenu&>(f);
            for (int r = 1; r < s.StringGrid1.RowCount(); ++r)
                if (s.StringGrid1.Cells(0, r) == "Some.PLU") s.StringGrid1.SelectCell(0, r);
            ASSERT_TRUE(s.OkButton.Click());
        });
        ASSERT_TRUE(w.PageControlClim.SelectTab(w.TabRain.PageIndex()));
        ASSERT_TRUE(w.SelectRainButton.Click());
        ASSERT_EQ(RainFile, "Some.PLU");
    };
    const struct {
        const char* Road;
        // Default temperatures whose mean lies below the calendar's 10 °C, or above it: each road moves
        // the onset from where the road before left it.
        const char *Tmin, *Tmax;
        std::function<void(TDisplayClimMenu&)> Leave;
    } roads[] = {
        {"Main Menu, no name given", "2", "10",
         [&](TDisplayClimMenu& w) {
             compose(w);
             user.OnModal("CopyMenu",
                          [](ui::Form& f) { ASSERT_TRUE(static_cast<TCopyMenu&>(f).CancelButton.Click()); });
             ASSERT_TRUE(w.MainMenuButton.Click());
         }},
        {"the close box", "9", "28",
         [&](TDisplayClimMenu& w) {
             compose(w);
             ASSERT_TRUE(w.CloseByUser());
         }},
        {"Cancel", "2", "10", [](TDisplayClimMenu& w) { ASSERT_TRUE(w.CancelButton.Click()); }},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.Road);
        const int before = Crop.FirstCropDay;
        user.OnModal("DisplayClimMenu", [&](ui::Form& f) {
            auto& w = static_cast<TDisplayClimMenu&>(f);
            NewDefaultTemperatures(w, r.Tmin, r.Tmax);
            r.Leave(w);
            EXPECT_NE(w.ModalResult, ui::mrNone) << "the window is left";
        });
        OpenClimateFileWindow();
        EXPECT_EQ(ClimFile, NoFileName);
        EXPECT_EQ(RainFile, NoFileName);
        EXPECT_NE(Crop.FirstCropDay, before) << "the onset searched in the new temperatures";
        EXPECT_TRUE(DisplayClimMenu->ClimateFit.has_value()) << "the step's result, for the main window";
        EXPECT_TRUE(AsTheLoaderGivesIt());
    }
}

} // namespace
