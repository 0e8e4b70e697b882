// The climate as the main window's roads change it: chosen in the file selection dialog, composed in the
// climate window from the Climate panel or from the dialog's "Display/Update", or created; what follows
// for a crop timed in degree-days, the year of simulation and the growing period, in both languages.
#include "climate/windows/ClimateFileWindow.h"
#include "climate/windows/ClimateForms.h"
#include "climate/windows/NewClimateFileWindow.h"
#include "climate/windows/TempClimate.h"
#include "core/CalendarFile.h"
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "dialogs/SelectSimple.h"
#include "runtime/Numbers.h"
#include "shell/Main.h"
#include "shell/Select.h"
#include "shell/ShellForms.h"
#include "support/ConfirmAnswer.h"
#include "support/DataFiles.h"
#include "support/Dates.h"
#include "support/FieldInput.h"
#include "support/GridInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

int RowOf(const TSelectMenu& s, const std::string& name) {
    for (int r = 1; r < s.StringGrid1.RowCount(); ++r)
        if (s.StringGrid1.Cells(0, r) == name) return r;
    ADD_FAILURE() << name << " is not listed";
    return 1;
}

// A climate of daily series from 1 January of `year`, `days` long: temperatures that give a crop with a
// base of 5.5 °C and an upper threshold of 30 °C exactly 10 degree-days a day.
void WriteClimate(const test::ProgramFolder& folder, const std::string& name, int year, int days) {
    folder.Write("DATA/" + name + ".Tnx",
                 test::SeriesText(name + " temperatures", 1, 1, 1, year, days, "       9.5      21.5"));
    folder.Write("DATA/" + name + ".ETo", test::SeriesText(name + " ETo", 1, 1, 1, year, days, "       3.0"));
    folder.Write("DATA/" + name + ".PLU",
                 test::SeriesText(name + " rain", 1, 1, 1, year, days, "       1.0"));
    SaveClimateFile(DataPath + name + ".CLI", name + " climate", name + ".Tnx", name + ".ETo", name + ".PLU",
                    "MaunaLoa.CO2");
}

class MainClimate : public testing::Test {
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

    // The next selection dialog, with the user's work in it.
    void InSelection(std::function<void(TSelectMenu&)> act) {
        user.OnModal("SelectMenu", [act](ui::Form& f) { act(static_cast<TSelectMenu&>(f)); });
    }
    // The selection dialog opened from the panel of `button`, with the user's work in it.
    void Select(ui::Button& button, std::function<void(TSelectMenu&)> act) {
        button.Click();
        InSelection(act);
        m->SelectButton.Click();
    }
    // In the simple selection dialog: the row of `name`, then OK.
    void PickSeries(const std::string& name) {
        user.OnModal("SelectSimpleMenu", [name](ui::Form& f) {
            auto& s = static_cast<TSelectSimpleMenu&>(f);
            for (int r = 1; r < s.StringGrid1.RowCount(); ++r)
                if (s.StringGrid1.Cells(0, r) == name) s.StringGrid1.SelectCell(0, r);
            ASSERT_EQ(s.StringGrid1.Cells(0, s.StringGrid1.Row()), name);
            s.OkButton.Click();
        });
    }

    // In the climate creation window, each series chosen by its kind's button, then the row of the file and
    // OK in the selection dialog.
    void ChooseSeries(TCreateClimMenu& w,
                      std::initializer_list<std::pair<ui::RadioButton*, const char*>> series) {
        for (const auto& [radio, name] : series) {
            radio->Click();
            InSelection([name = std::string(name)](TSelectMenu& s) {
                s.StringGrid1.SelectCell(0, RowOf(s, name));
                s.OkButton.Click();
            });
            w.SelectButton.Click();
        }
    }

    // `name` chosen by OK in the selection dialog opened from the panel of `button`.
    void Choose(ui::Button& button, const std::string& name) {
        Select(button, [name](TSelectMenu& s) {
            s.StringGrid1.SelectCell(0, RowOf(s, name));
            s.OkButton.Click();
        });
    }
};

// A crop timed in degree-days sown on 1 May 1992 under the example climate (1992-1999). A climate of other
// years places the crop's day and month in the first year of its temperature data, with its stages from
// those data; a climate whose data cannot hold the cycle is refused once, over the dialog, which stays open,
// and the climate in use stays whole; the climate kept, and the first one, can be chosen again.
TEST_F(MainClimate, ADegreeDayCropFollowsAClimateOfOtherYearsAndARefusedClimateKeepsTheOneInUse) {
    WriteClimate(folder, "Later", 2004, 2922); // 2004-2011
    WriteClimate(folder, "Short", 2004, 200);  // up to 18 July 2004: 780 degree-days from 1 May
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 1 ? "in French" : "in English");
        Language = language;
        LoadInitialSettings();
        Choose(m->ClimateButton, "Wageningen.CLI");
        Choose(m->CropButton, "GenericGDD.CRO");
        ASSERT_EQ(Crop.FirstCropDay, test::Day(1, 5, 1992));
        ASSERT_FALSE(Crop.CalendarDaysMode);

        Choose(m->ClimateButton, "Later.CLI");
        EXPECT_EQ(ClimFile, "Later.CLI");
        EXPECT_EQ(Crop.FirstCropDay, test::Day(1, 5, 2004));
        EXPECT_EQ(Crop.DaysToMaturity, 130) << "1294 degree-days at 10 a day";
        EXPECT_EQ(Crop.LastCropDay, test::Day(7, 9, 2004));
        EXPECT_EQ(Simulation.OnsetYear, 2004);
        EXPECT_EQ(m->ClimateFileText.Caption(), "Later.CLI");

        const SharedStateSnapshot kept;
        for (bool update : {false, true}) {
            SCOPED_TRACE(update ? "by Display/Update" : "by OK");
            user.ForgetMessages();
            user.ExpectMessage(AllOf(
                StartsWith(language == 1 ? "ERREUR:" : "ERROR:"), HasSubstr("780.0"), HasSubstr("1294"),
                HasSubstr(language == 1 ? "Fichier climatique: Short.CLI" : "Climate file: Short.CLI")));
            Select(m->ClimateButton, [update](TSelectMenu& s) {
                s.StringGrid1.SelectCell(0, RowOf(s, "Short.CLI"));
                (update ? s.UpdateButton : s.OkButton).Click();
                EXPECT_TRUE(s.Showing()) << "the refused climate closed the selection";
                s.CancelButton.Click();
            });
            EXPECT_EQ(user.Messages().size(), 1u);
            EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), kept));
            EXPECT_EQ(m->ClimateFileText.Caption(), "Later.CLI");
        }

        Choose(m->ClimateButton, "Later.CLI");
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), kept)) << "the climate kept, chosen again";
        Choose(m->ClimateButton, "Wageningen.CLI");
        EXPECT_EQ(ClimFile, "Wageningen.CLI");
        EXPECT_EQ(Crop.FirstCropDay, test::Day(1, 5, 1992));
        EXPECT_EQ(Simulation.OnsetYear, 1992);
        EXPECT_EQ(user.Messages().size(), 1u);
    }
}

// A degree-day crop whose harvest index builds up for longer than its cycle (630 degree-days to flowering,
// 900 of build-up, 1294 to maturity) under temperatures of 1992 that end on 26 October, at 10 degree-days
// a day: from 1 April they time every stage, from 1 June they hold its maturity (1470 degree-days) but
// not its build-up, which ends 630 + 900 = 1530 degree-days after the first day. Neither a start moved to
// 1 June nor the crop's choice on that day is taken: each is refused with the shortage of the stage that
// needs most (not the 1294 to maturity, which the data hold), and what the user had stays.
TEST_F(MainClimate, ADegreeDayCropWhoseStagesTheTemperaturesCannotTimeIsRefused) {
    WriteClimate(folder, "Short", 1992, 300);
    std::string crop = folder.Read("DATA/GenericGDD.CRO");
    const std::string buildUp = "   618         : GDDays: building-up of Harvest Index";
    ASSERT_NE(crop.find(buildUp), std::string::npos);
    crop.replace(crop.find(buildUp), 6, "   900");
    folder.Write("DATA/LongFill.CRO", crop);
    auto startOn = [this](int day, int month) {
        ASSERT_TRUE(m->ComboDay.Pick(day - 1));
        ASSERT_TRUE(m->ComboMonth.Pick(month - 1));
    };
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 1 ? "in French" : "in English");
        Language = language;
        LoadInitialSettings();
        Choose(m->ClimateButton, "Short.CLI");
        ASSERT_TRUE(m->CallendarButton.Click());
        startOn(1, 4);
        Choose(m->CropButton, "LongFill.CRO");
        ASSERT_EQ(CropFile, "LongFill.CRO");
        ASSERT_EQ(Crop.FirstCropDay, test::Day(1, 4, 1992));
        ASSERT_GT(Crop.HIBuildUpDays, 0);

        // The start moved to 1 June.
        const SharedStateSnapshot timed;
        const std::string period = m->GrowingPeriodlabel.Caption();
        user.ExpectMessage(AllOf(StartsWith(language == 1 ? "ERREUR:" : "ERROR:"), HasSubstr("(= 1530)")));
        ASSERT_TRUE(m->CallendarButton.Click());
        startOn(1, 6);
        EXPECT_TRUE(test::StatesEqual(Crop, timed.Model().Crop));
        // Nothing is kept of the refused change, not even the day it was measured from.
        EXPECT_TRUE(test::StatesEqual(Simulation, timed.Model().Simulation));
        EXPECT_EQ(m->GrowingPeriodlabel.Caption(), period);

        // The crop chosen while a crop timed in days starts on 1 June.
        Choose(m->CropButton, "Generic.CRO");
        ASSERT_TRUE(m->CallendarButton.Click());
        startOn(1, 6);
        ASSERT_EQ(Crop.FirstCropDay, test::Day(1, 6, 1992));
        const SharedStateSnapshot before;
        user.ExpectMessage(
            AllOf(HasSubstr("(= 1530)"),
                  HasSubstr(language == 1 ? "Fichier de culture: LongFill.CRO" : "Crop file: LongFill.CRO")));
        Select(m->CropButton, [](TSelectMenu& s) {
            s.StringGrid1.SelectCell(0, RowOf(s, "LongFill.CRO"));
            s.OkButton.Click();
            EXPECT_TRUE(s.Showing()) << "the refused crop closed the selection";
            s.CancelButton.Click();
        });
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before));
        EXPECT_EQ(m->CropFileText.Caption(), "Generic.CRO");
    }
}

// A climate too cold for a crop timed in degree-days (no day above its base temperature) covers the crop's
// dates: the refusal says that the degree-days are missing and what to do, as the run's refusal does.
TEST_F(MainClimate, ACropRefusedForAColdClimateIsToldTheDegreeDaysAreMissing) {
    folder.Write("DATA/Cold.Tnx", test::SeriesText("cold", 1, 1, 1, 1992, 366, "       0.0       4.0"));
    folder.Write("DATA/Cold.ETo", test::SeriesText("cold ETo", 1, 1, 1, 1992, 366, "       1.0"));
    folder.Write("DATA/Cold.PLU", test::SeriesText("cold rain", 1, 1, 1, 1992, 366, "       1.0"));
    SaveClimateFile(DataPath + "Cold.CLI", "cold climate", "Cold.Tnx", "Cold.ETo", "Cold.PLU",
                    "MaunaLoa.CO2");
    struct Said {
        int Language;
        const char *Missing, *ToDo, *NotSaid;
    };
    const Said said[] = {{0, "do not hold the degree-days of the crop \"GenericGDD.CRO\" from 1 May 1992",
                          "choose temperature data that cover the crop's cycle", "out of range"},
                         {1, "ne contiennent pas les degrés-jours de la culture \"GenericGDD.CRO\"",
                          "choisissez des données de température qui couvrent le cycle",
                          "ne couvre pas le cycle"}};
    for (const Said& w : said) {
        SCOPED_TRACE(w.Language == 1 ? "in French" : "in English");
        Language = w.Language;
        LoadInitialSettings();
        Choose(m->ClimateButton, "Cold.CLI");
        const SharedStateSnapshot before;
        user.ExpectMessage(AllOf(HasSubstr(w.Missing), HasSubstr(w.ToDo), Not(HasSubstr(w.NotSaid))));
        Select(m->CropButton, [](TSelectMenu& s) {
            s.StringGrid1.SelectCell(0, RowOf(s, "GenericGDD.CRO"));
            s.OkButton.Click();
            s.CancelButton.Click();
        });
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before));
    }
}

// A simulation period set apart from the crop that a new climate of other years cannot hold: the crop's
// onset is searched for in the new data, and the message names the period the main window then shows.
TEST_F(MainClimate, ACreatedClimateTellsThePeriodTheMainWindowShows) {
    WriteClimate(folder, "Y2010", 2010, 365);
    folder.Write("DATA/Rains.CAL", "Rains of January\n"
                                   "         7.1  : Selvanor Version (August 2023)\n"
                                   "         1    : generated\n"
                                   "         1    : window start\n"
                                   "        60    : window length\n"
                                   "         1    : criterion\n"
                                   "        20    : value\n"
                                   "        -9    : days\n"
                                   "         1    : occurrences\n");
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 1 ? "in French" : "in English");
        Language = language;
        LoadInitialSettings();
        if (folder.Exists("DATA/New2010.CLI")) folder.Remove("DATA/New2010.CLI");
        Choose(m->ClimateButton, "Wageningen.CLI");
        ASSERT_TRUE(m->CallendarButton.Click());
        ASSERT_TRUE(m->RadioCalFile.Click());
        InSelection([](TSelectMenu& s) {
            s.StringGrid1.SelectCell(0, RowOf(s, "Rains.CAL"));
            s.OkButton.Click();
        });
        ASSERT_TRUE(m->SelectButton.Click());
        ASSERT_EQ(CalendarFile, "Rains.CAL");
        Simulation.PeriodFollowsCrop = false;
        Simulation.FirstSimDay = test::Day(1, 1, 1992);
        Simulation.LastSimDay = test::Day(30, 11, 1992);
        m->RefreshMainMenu();
        user.OnModal("CreateClimMenu", [this](ui::Form& f) {
            auto& w = static_cast<TCreateClimMenu&>(f);
            ChooseSeries(
                w, {{&w.RadioTemp, "Y2010.Tnx"}, {&w.RadioETo, "Y2010.ETo"}, {&w.RadioRain, "Y2010.PLU"}});
            test::TypeOver(w.EditFileName, "New2010");
            w.CreateClimButton.Click();
        });
        user.ExpectMessage(HasSubstr(language == 1 ? "Elle va maintenant du " : "It now runs from "));
        Select(m->ClimateButton, [](TSelectMenu& s) {
            s.RadioCreate3.Click();
            s.CreateButton.Click();
        });
        ASSERT_EQ(ClimFile, "New2010.CLI");
        ASSERT_GT(Crop.FirstCropDay, test::Day(1, 1, 2010)) << "the onset is searched for in 2010";
        const std::vector<std::string> said = user.MessageTexts();
        ASSERT_FALSE(said.empty());
        const std::string shown = rt::Trim(DayNumberToText(Simulation.FirstSimDay)) +
                                  (language == 1 ? " au " : " to ") +
                                  rt::Trim(DayNumberToText(Simulation.LastSimDay));
        EXPECT_THAT(said.back(), HasSubstr(shown)) << "the period the main window shows";
        EXPECT_THAT(m->ToSimLabel.Caption(), HasSubstr(rt::Trim(DayNumberToText(Simulation.LastSimDay))));
        user.ForgetMessages();
    }
}

// The climate window and the creation of a climate take a temperature series as the choice of a climate
// file does: a crop timed in degree-days moves to the first year of the new temperatures with its stages
// from them, and a series that cannot hold its cycle is refused once, the series in use kept.
TEST_F(MainClimate, TheClimateWindowAndTheCreationPlaceADegreeDayCropInTheNewTemperatures) {
    WriteClimate(folder, "Later", 2004, 2922);
    WriteClimate(folder, "Short", 2004, 200);
    const auto startFromExample = [this] {
        folder.CopyResource("DATA"); // the example's climate file as shipped
        LoadInitialSettings();
        Choose(m->ClimateButton, "Wageningen.CLI");
        Choose(m->CropButton, "GenericGDD.CRO");
        ASSERT_EQ(Crop.FirstCropDay, test::Day(1, 5, 1992));
    };
    const auto expectIn2004 = [this] {
        EXPECT_EQ(TemperatureFile, "Later.Tnx");
        EXPECT_EQ(Crop.FirstCropDay, test::Day(1, 5, 2004));
        EXPECT_EQ(Crop.DaysToMaturity, 130);
        EXPECT_EQ(Simulation.OnsetYear, 2004);
        EXPECT_EQ(user.Messages().size(), 1u) << "the refusal alone";
    };
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 1 ? "in French" : "in English");
        Language = language;
        {
            SCOPED_TRACE("the climate window");
            startFromExample();
            user.ForgetMessages();
            user.ExpectMessage(
                AllOf(HasSubstr("\"" + DataPath + "Short.Tnx\""), HasSubstr("780.0"), HasSubstr("1294")));
            for (const char* series : {"Short.Tnx", "Later.Tnx", "Later.ETo", "Later.PLU"})
                PickSeries(series);
            user.OnModal("DisplayClimMenu", [this](ui::Form& f) {
                auto& w = static_cast<TDisplayClimMenu&>(f);
                w.PageControlClim.SelectTab(3);
                w.SelectTempButton.Click();
                EXPECT_EQ(TemperatureFile, "Wageningen.Tnx");
                EXPECT_EQ(w.TempFileEditb.Text(), "Wageningen.Tnx");
                EXPECT_EQ(Crop.FirstCropDay, test::Day(1, 5, 1992));
                EXPECT_EQ(user.Messages().size(), 1u);
                w.SelectTempButton.Click();
                w.PageControlClim.SelectTab(2);
                w.SelectEToButton.Click();
                w.PageControlClim.SelectTab(1);
                w.SelectRainButton.Click();
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                w.MainMenuButton.Click();
            });
            m->ClimateButton.Click();
            m->CharacteristicsButton.Click();
            expectIn2004();
        }
        {
            SCOPED_TRACE("the creation of a climate");
            startFromExample();
            if (folder.Exists("DATA/Later2.CLI")) folder.Remove("DATA/Later2.CLI");
            user.ForgetMessages();
            user.ExpectMessage(AllOf(StartsWith(language == 1 ? "ERREUR:" : "ERROR:"), HasSubstr("780.0"),
                                     HasSubstr("Short.Tnx")));
            user.OnModal("CreateClimMenu", [this](ui::Form& f) {
                auto& w = static_cast<TCreateClimMenu&>(f);
                w.RadioTemp.Click();
                InSelection([](TSelectMenu& s) {
                    s.StringGrid1.SelectCell(0, RowOf(s, "Short.Tnx"));
                    s.OkButton.Click();
                    EXPECT_TRUE(s.Showing()) << "the refused series closed the selection";
                    s.StringGrid1.SelectCell(0, RowOf(s, "Later.Tnx"));
                    s.OkButton.Click();
                });
                w.SelectButton.Click();
                ChooseSeries(w, {{&w.RadioETo, "Later.ETo"}, {&w.RadioRain, "Later.PLU"}});
                test::TypeOver(w.EditFileName, "Later2");
                w.CreateClimButton.Click();
            });
            Select(m->ClimateButton, [](TSelectMenu& s) {
                s.RadioCreate3.Click();
                s.CreateButton.Click();
            });
            EXPECT_EQ(ClimFile, "Later2.CLI");
            expectIn2004();
        }
    }
}

// Daily temperatures from 1 January of `year`: `tenDays` days of 10 degree-days (as WriteClimate's), then
// `twentyDays` of 20 degree-days, then `thenTenDays` of 10 again, for a crop with a base of 5.5 °C and an
// upper threshold of 30 °C.
void WriteTemperatures(const test::ProgramFolder& folder, const std::string& name, int year, int tenDays,
                       int twentyDays, int thenTenDays = 0) {
    std::vector<std::string> records(static_cast<size_t>(tenDays), "       9.5      21.5");
    records.insert(records.end(), static_cast<size_t>(twentyDays), "      21.0      30.0");
    records.insert(records.end(), static_cast<size_t>(thenTenDays), "       9.5      21.5");
    folder.Write("DATA/" + name + ".Tnx", test::SeriesText(name + " temperatures", 1, 1, 1, year, records));
}

// A climate whose ETo and rain start in `year`, `days` long, on the temperatures of `name`.
void WriteClimateOnTemperatures(const test::ProgramFolder& folder, const std::string& name, int year,
                                int days) {
    folder.Write("DATA/" + name + ".ETo", test::SeriesText(name + " ETo", 1, 1, 1, year, days, "       3.0"));
    folder.Write("DATA/" + name + ".PLU",
                 test::SeriesText(name + " rain", 1, 1, 1, year, days, "       1.0"));
    SaveClimateFile(DataPath + name + ".CLI", name + " climate", name + ".Tnx", name + ".ETo", name + ".PLU",
                    "MaunaLoa.CO2");
}

// The roads that give the crop new temperature data: the climate file `name` chosen in the dialog, its
// three series chosen in the climate window opened from the Climate panel, and a climate created of them.
class DegreeDayRoads : public MainClimate {
public:
    void StartFromExample(int language) {
        Language = language;
        folder.CopyResource("DATA");
        LoadInitialSettings();
        Choose(m->ClimateButton, "Wageningen.CLI");
        Choose(m->CropButton, "GenericGDD.CRO");
        ASSERT_EQ(Crop.FirstCropDay, test::Day(1, 5, 1992));
        ASSERT_FALSE(Crop.CalendarDaysMode);
        user.ForgetMessages();
    }

    void ChooseClimate(const std::string& name) { Choose(m->ClimateButton, name + ".CLI"); }

    void ComposeInWindow(const std::string& name) {
        for (const char* kind : {".Tnx", ".ETo", ".PLU"})
            PickSeries(name + kind);
        user.OnModal("DisplayClimMenu", [this](ui::Form& f) {
            auto& w = static_cast<TDisplayClimMenu&>(f);
            w.PageControlClim.SelectTab(3);
            ASSERT_TRUE(w.SelectTempButton.Click());
            w.PageControlClim.SelectTab(2);
            ASSERT_TRUE(w.SelectEToButton.Click());
            w.PageControlClim.SelectTab(1);
            ASSERT_TRUE(w.SelectRainButton.Click());
            // The changed climate file is stored only when the user says so.
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            w.MainMenuButton.Click();
        });
        m->ClimateButton.Click();
        m->CharacteristicsButton.Click();
    }

    void Create(const std::string& name) {
        if (folder.Exists("DATA/" + name + "2.CLI")) folder.Remove("DATA/" + name + "2.CLI");
        user.OnModal("CreateClimMenu", [this, name](ui::Form& f) {
            auto& w = static_cast<TCreateClimMenu&>(f);
            for (const auto& [radio, kind] :
                 {std::pair{&w.RadioTemp, ".Tnx"}, {&w.RadioETo, ".ETo"}, {&w.RadioRain, ".PLU"}}) {
                radio->Click();
                InSelection([series = name + kind](TSelectMenu& s) {
                    s.StringGrid1.SelectCell(0, RowOf(s, series));
                    s.OkButton.Click();
                });
                w.SelectButton.Click();
            }
            test::TypeOver(w.EditFileName, name + "2");
            w.CreateClimButton.Click();
        });
        Select(m->ClimateButton, [](TSelectMenu& s) {
            s.RadioCreate3.Click();
            s.CreateButton.Click();
        });
        EXPECT_EQ(ClimFile, name + "2.CLI");
    }
};

// Every road that moves a crop timed in degree-days into other temperature data times its stages from
// those data on the day it lands on: the first year of a climate whose ETo and rain start later than its
// temperatures (10 degree-days a day in 2004 and 2005, 20 from 2006), and the days a created climate keeps
// the crop on (10 degree-days a day in 1991, 20 from 1992), unless timed there the crop would outlast the
// climate. 1294 degree-days take 130 days at 10 a day and 65 at 20.
TEST_F(DegreeDayRoads, TheCropsStagesComeFromTheTemperaturesOfTheDayItLandsOn) {
    WriteTemperatures(folder, "Warm", 2004, 731, 2191);
    WriteClimateOnTemperatures(folder, "Warm", 2006, 2191);
    WriteTemperatures(folder, "Step", 1991, 365, 2922);
    WriteClimateOnTemperatures(folder, "Step", 1991, 3287);
    WriteTemperatures(folder, "Cool", 1991, 0, 365, 366);
    WriteClimateOnTemperatures(folder, "Cool", 1991, 365 + 244); // to 31 August 1992
    struct Road {
        const char* what;
        void (DegreeDayRoads::*take)(const std::string&);
    };
    const Road roads[] = {{"the choice of the climate file", &DegreeDayRoads::ChooseClimate},
                          {"the climate window", &DegreeDayRoads::ComposeInWindow},
                          {"the creation of a climate", &DegreeDayRoads::Create}};
    struct Case {
        const char* climate;
        int firstDay[3]; // by road
        int days[3];
    };
    const Case cases[] = {
        {"Warm", {test::Day(1, 5, 2006), test::Day(1, 5, 2006), test::Day(1, 5, 2006)}, {65, 65, 65}},
        // Created, the climate holds the crop's days of 1992 and keeps it there.
        {"Step", {test::Day(1, 5, 1991), test::Day(1, 5, 1991), test::Day(1, 5, 1992)}, {130, 130, 65}},
        // Its days of 1992 (to 21 August under the example) are in the data, but timed there the crop would
        // end on 7 September, after them: it stays in 1991.
        {"Cool", {test::Day(1, 5, 1991), test::Day(1, 5, 1991), test::Day(1, 5, 1991)}, {65, 65, 65}},
    };
    for (const Case& c : cases) {
        for (int language : {0, 1}) {
            std::optional<rep_Crop> firstRoad;
            for (int r = 0; r < 3; ++r) {
                SCOPED_TRACE(std::string(c.climate) + ", " + roads[r].what +
                             (language == 1 ? ", in French" : ", in English"));
                StartFromExample(language);
                (this->*roads[r].take)(c.climate);
                EXPECT_EQ(TemperatureFile, std::string(c.climate) + ".Tnx");
                EXPECT_EQ(Crop.FirstCropDay, c.firstDay[r]);
                EXPECT_EQ(Crop.DaysToMaturity, c.days[r]);
                EXPECT_EQ(Crop.LastCropDay, c.firstDay[r] + c.days[r] - 1);
                EXPECT_TRUE(user.Messages().empty());
                if (c.firstDay[r] != c.firstDay[0]) continue;
                if (!firstRoad)
                    firstRoad = Crop;
                else
                    EXPECT_TRUE(test::StatesEqual(Crop, *firstRoad)) << "the crop of the dialog's road";
            }
        }
    }
}

// A rain series that moves the climate's first year to where the temperatures cannot hold the crop's cycle
// is refused as a temperature series that cannot: once, over the dialog or the climate window, the climate
// in use kept whole. The temperatures end on 31 July 2006, the new rain starts on 1 June 2006: from 1 May
// 2006 they give 910 degree-days of the 1294.
TEST_F(DegreeDayRoads, ASeriesThatMovesTheCropWhereItsTemperaturesEndIsRefused) {
    WriteTemperatures(folder, "Base", 2004, 943, 0);
    WriteClimateOnTemperatures(folder, "Base", 2004, 943);
    folder.Write("DATA/Gap.PLU", test::SeriesText("rain of June 2006", 1, 1, 6, 2006, 61, "       1.0"));
    SaveClimateFile(DataPath + "Gap.CLI", "Gap climate", "Base.Tnx", "Base.ETo", "Gap.PLU", "MaunaLoa.CO2");
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 1 ? "in French" : "in English");
        StartFromExample(language);
        ChooseClimate("Base");
        ASSERT_EQ(Crop.FirstCropDay, test::Day(1, 5, 2004));
        const SharedStateSnapshot before;
        const auto refusal = AllOf(HasSubstr("910.0"), HasSubstr("1294"), HasSubstr("Gap."));
        {
            SCOPED_TRACE("the climate file chosen");
            user.ExpectMessage(refusal);
            Select(m->ClimateButton, [](TSelectMenu& s) {
                s.StringGrid1.SelectCell(0, RowOf(s, "Gap.CLI"));
                s.OkButton.Click();
                EXPECT_TRUE(s.Showing()) << "the refused climate closed the selection";
                s.CancelButton.Click();
            });
            EXPECT_EQ(user.Messages().size(), 1u);
            EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before));
        }
        {
            SCOPED_TRACE("the rain chosen in the climate window");
            user.ForgetMessages();
            user.ExpectMessage(refusal);
            PickSeries("Gap.PLU");
            user.OnModal("DisplayClimMenu", [](ui::Form& f) {
                auto& w = static_cast<TDisplayClimMenu&>(f);
                w.PageControlClim.SelectTab(1);
                w.SelectRainButton.Click();
                EXPECT_EQ(w.RainFileEditb.Text(), "Base.PLU");
                w.MainMenuButton.Click();
            });
            m->ClimateButton.Click();
            m->CharacteristicsButton.Click();
            EXPECT_EQ(user.Messages().size(), 1u);
            EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before));
        }
    }
}

// The temperature editor saves the series in use: a crop timed in degree-days is timed by what was saved, as
// when the same series is chosen, and a series that cannot hold its cycle is refused once, the file and the
// whole state kept, the editor left open. The series gives 10 degree-days a day through 1992.
TEST_F(DegreeDayRoads, TheTemperatureEditorTimesTheCropByTheSeriesItSaves) {
    WriteTemperatures(folder, "Flat", 1992, 366, 0);
    WriteClimateOnTemperatures(folder, "Flat", 1992, 366);
    const int may1 = 122, june29 = 181, may29 = 150; // rows of the grid
    // The editor opened from the climate window of the Climate panel: `edit` types, then Save and Yes.
    const auto editAndSave = [this](int fromRow, int toRow, const std::string& tmin, const std::string& tmax,
                                    bool refused) {
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        user.OnModal("ClimateTmpMenu", [=](ui::Form& f) {
            auto& e = static_cast<TClimateTmpMenu&>(f);
            for (int row = fromRow; row <= toRow; ++row) {
                test::TypeCell(e.ClimateGrid, 4, row, tmin);
                test::TypeCell(e.ClimateGrid, 5, row, tmax);
            }
            e.SaveButton.Click();
            EXPECT_EQ(e.Showing(), refused);
            if (e.Showing()) e.CancelButton.Click();
        });
        user.OnModal("DisplayClimMenu", [](ui::Form& f) {
            auto& w = static_cast<TDisplayClimMenu&>(f);
            w.PageControlClim.SelectTab(3);
            ASSERT_TRUE(w.DisplayTempButton.Click());
            w.MainMenuButton.Click();
        });
        m->ClimateButton.Click();
        m->CharacteristicsButton.Click();
    };
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 1 ? "in French" : "in English");
        WriteTemperatures(folder, "Flat", 1992, 366, 0);
        StartFromExample(language);
        ChooseClimate("Flat");
        ASSERT_EQ(Crop.DaysToMaturity, 130);
        {
            SCOPED_TRACE("no degree-days from 29 May: 280 from 1 May");
            const SharedStateSnapshot before;
            const std::string onDisk = folder.Read("DATA/Flat.Tnx");
            user.ExpectMessage(AllOf(HasSubstr("Flat.Tnx\": "), HasSubstr("280.0"), HasSubstr("1294")));
            editAndSave(may29, 366, "2.0", "5.0", true);
            EXPECT_EQ(user.Messages().size(), 1u);
            EXPECT_EQ(folder.Read("DATA/Flat.Tnx"), onDisk);
            EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before));
        }
        SCOPED_TRACE("20 degree-days a day from 1 May to 29 June: 1200 in 60 days, 94 in 10 more");
        editAndSave(may1, june29, "21.0", "30.0", false);
        EXPECT_EQ(Crop.FirstCropDay, test::Day(1, 5, 1992));
        EXPECT_EQ(Crop.DaysToMaturity, 70);
        EXPECT_EQ(Crop.LastCropDay, test::Day(9, 7, 1992));
        const SharedStateSnapshot edited;
        StartFromExample(language);
        ChooseClimate("Flat");
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), edited)) << "the saved series, chosen";
    }
}

// The climate of the example (1992-1999) and a calendar that sows on 1 April are in use; the rain file is
// then changed to a series of 1996-1999, by every road that reaches the climate window or makes a climate.
// Each road leaves the year of simulation in the new data and the growing period determined in it, as the
// main window shows; the two roads that rewrite the example's climate file leave one state, as do the
// creation of a climate and the choice of the same climate file. Cancel, and Main Menu without a change,
// change nothing.
class ClimateRoads : public MainClimate {
protected:
    // The example environment with the calendar, chosen as the user would.
    void StartFromExample(int language) {
        Language = language;
        folder.CopyResource("DATA");
        folder.Write("DATA/Rain96.PLU",
                     test::SeriesText("Rain 1996-1999", 1, 1, 1, 1996, 1461, "       1.0"));
        rep_CalendarOnset settings;
        ResetOnsetSettings(settings);
        settings.FixedOnsetDay = DateToDayNumber(1, 4, 1901);
        CalendarDescription = "Sown on 1 April";
        SaveCalendarFile(folder.Path("DATA/April.CAL"), settings, rep_OnsetCriteria{}, Onset);
        LoadInitialSettings();
        Choose(m->ClimateButton, "Wageningen.CLI");
        m->CallendarButton.Click();
        m->RadioCalFile.Click();
        InSelection([](TSelectMenu& s) {
            s.StringGrid1.SelectCell(0, RowOf(s, "April.CAL"));
            s.OkButton.Click();
        });
        m->SelectButton.Click();
        ASSERT_EQ(Crop.FirstCropDay, test::Day(1, 4, 1992));
        ASSERT_EQ(Simulation.OnsetYear, 1992);
    }

    // The next climate window: the rain file changed to Rain96.PLU, then Main Menu.
    void ChangeRainInWindow() {
        PickSeries("Rain96.PLU");
        user.OnModal("DisplayClimMenu", [this](ui::Form& f) {
            auto& w = static_cast<TDisplayClimMenu&>(f);
            w.PageControlClim.SelectTab(1);
            ASSERT_TRUE(w.SelectRainButton.Click());
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            w.MainMenuButton.Click();
        });
    }

    // The next climate window left by `button` without a change.
    void LeaveWindow(const std::string& button) {
        user.OnModal("DisplayClimMenu",
                     [button](ui::Form& f) { ASSERT_TRUE(f.FindControl(button)->Click()); });
    }

    void ExpectIn1996() {
        EXPECT_EQ(RainFile, "Rain96.PLU");
        EXPECT_EQ(Simulation.OnsetYear, 1996);
        EXPECT_EQ(Crop.FirstCropDay, test::Day(1, 4, 1996));
        EXPECT_EQ(Simulation.FirstSimDay, test::Day(1, 4, 1996));
        EXPECT_EQ(rt::Trim(m->EditYear.Text()), "1996");
        EXPECT_THAT(m->FromSimLabel.Caption(), HasSubstr(Language == 1 ? "1 Avril 1996" : "1 April 1996"));
    }
};

TEST_F(ClimateRoads, EveryRoadToTheClimateWindowFitsTheYearAndTheGrowingPeriodToTheNewData) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 1 ? "in French" : "in English");
        // The climate window from the Climate panel.
        StartFromExample(language);
        ChangeRainInWindow();
        m->ClimateButton.Click();
        m->CharacteristicsButton.Click();
        {
            SCOPED_TRACE("from the panel");
            ExpectIn1996();
        }
        const SharedStateSnapshot byPanel;

        // The same window from the selection dialog's "Display/Update".
        StartFromExample(language);
        ChangeRainInWindow();
        Select(m->ClimateButton, [](TSelectMenu& s) {
            s.StringGrid1.SelectCell(0, RowOf(s, "Wageningen.CLI"));
            s.UpdateButton.Click();
        });
        {
            SCOPED_TRACE("from the dialog");
            ExpectIn1996();
        }
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), byPanel));

        // A climate of the example's temperatures and ETo with the new rain: chosen, or created.
        StartFromExample(language);
        SaveClimateFile(DataPath + "Rain96.CLI", "Rain of 1996", "Wageningen.Tnx", "Wageningen.ETo",
                        "Rain96.PLU", "MaunaLoa.CO2");
        Choose(m->ClimateButton, "Rain96.CLI");
        {
            SCOPED_TRACE("chosen");
            ExpectIn1996();
        }
        const SharedStateSnapshot chosen;

        StartFromExample(language);
        folder.Remove("DATA/Rain96.CLI");
        user.OnModal("CreateClimMenu", [this](ui::Form& f) {
            auto& w = static_cast<TCreateClimMenu&>(f);
            // ETo last: the kind of data the climate windows show last (ClimDataKind) is then the one a
            // climate chosen without them leaves.
            ChooseSeries(w, {{&w.RadioTemp, "Wageningen.Tnx"},
                             {&w.RadioRain, "Rain96.PLU"},
                             {&w.RadioETo, "Wageningen.ETo"}});
            test::TypeOver(w.EditFileName, "Rain96");
            test::TypeOver(w.EditDescription, "Rain of 1996");
            w.CreateClimButton.Click();
        });
        Select(m->ClimateButton, [](TSelectMenu& s) {
            s.RadioCreate3.Click();
            s.CreateButton.Click();
        });
        {
            SCOPED_TRACE("created");
            ExpectIn1996();
        }
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), chosen));
    }
}

TEST_F(ClimateRoads, CancelOrNoChangeInTheClimateWindowChangesNothing) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 1 ? "in French" : "in English");
        StartFromExample(language);
        const SharedStateSnapshot before;
        const std::string year = m->EditYear.Text(), from = m->FromSimLabel.Caption();
        for (const char* button : {"CancelButton", "MainMenuButton"}) {
            SCOPED_TRACE(button);
            LeaveWindow(button);
            m->ClimateButton.Click();
            m->CharacteristicsButton.Click();
            EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before)) << "from the panel";
            LeaveWindow(button);
            Select(m->ClimateButton, [](TSelectMenu& s) {
                s.StringGrid1.SelectCell(0, RowOf(s, "Wageningen.CLI"));
                s.UpdateButton.Click();
            });
            EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before)) << "from the dialog";
            // Changed, then given back in the window before leaving it.
            PickSeries("Rain96.PLU");
            PickSeries("Wageningen.PLU");
            user.OnModal("DisplayClimMenu", [button](ui::Form& f) {
                auto& w = static_cast<TDisplayClimMenu&>(f);
                w.PageControlClim.SelectTab(1);
                w.SelectRainButton.Click();
                w.SelectRainButton.Click();
                f.FindControl(button)->Click();
            });
            m->ClimateButton.Click();
            m->CharacteristicsButton.Click();
            EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before)) << "changed and given back";
            EXPECT_EQ(m->EditYear.Text(), year);
            EXPECT_EQ(m->FromSimLabel.Caption(), from);
        }
    }
}

} // namespace
