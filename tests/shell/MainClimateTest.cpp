// The climate as the main window's roads change it: chosen in the file selection dialog, composed in the
// climate window from the Climate panel or from the dialog's "Display/Update", or created; what follows
// for a crop timed in degree-days, the year of simulation and the growing period, in both languages.
#include "calendar/CalendarFile.h"
#include "climate/windows/ClimateFileWindow.h"
#include "climate/windows/ClimateForms.h"
#include "climate/windows/NewClimateFileWindow.h"
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "dialogs/SelectSimple.h"
#include "shell/Main.h"
#include "shell/Select.h"
#include "shell/ShellForms.h"
#include "support/DataFiles.h"
#include "support/Dates.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"

#include <functional>

using testing::AllOf;
using testing::HasSubstr;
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
                for (const auto& [radio, name] :
                     {std::pair{&w.RadioETo, "Later.ETo"}, {&w.RadioRain, "Later.PLU"}}) {
                    radio->Click();
                    InSelection([name = std::string(name)](TSelectMenu& s) {
                        s.StringGrid1.SelectCell(0, RowOf(s, name));
                        s.OkButton.Click();
                    });
                    w.SelectButton.Click();
                }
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
        user.OnModal("DisplayClimMenu", [](ui::Form& f) {
            auto& w = static_cast<TDisplayClimMenu&>(f);
            w.PageControlClim.SelectTab(1);
            ASSERT_TRUE(w.SelectRainButton.Click());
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
            const std::pair<ui::RadioButton*, const char*> series[] = {{&w.RadioTemp, "Wageningen.Tnx"},
                                                                       {&w.RadioRain, "Rain96.PLU"},
                                                                       {&w.RadioETo, "Wageningen.ETo"}};
            for (const auto& [radio, name] : series) {
                radio->Click();
                InSelection([name = std::string(name)](TSelectMenu& s) {
                    s.StringGrid1.SelectCell(0, RowOf(s, name));
                    s.OkButton.Click();
                });
                w.SelectButton.Click();
            }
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
