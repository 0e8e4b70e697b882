// A simulation period the user set apart from the crop (1 April to 31 December 1992, the crop mature long
// before) stays as it was when a window is left by Cancel and when a typed value is refused: the next run
// would otherwise stop at the crop's maturity. Reached as a user reaches it, from the main window.
#include "climate/windows/ClimateFileWindow.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "crop_perennial/windows/ForageCrop.h"
#include "dialogs/SelectSimple.h"
#include "project_files/ProjectLoading.h"
#include "shell/AllForms.h"
#include "shell/Main.h"
#include "shell/Period.h"
#include "shell/Select.h"
#include "support/DataFiles.h"
#include "support/Dates.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using testing::HasSubstr;

namespace {

using test::Day;

int RowOf(const ui::StringGrid& files, const std::string& name) {
    for (int r = 1; r < files.RowCount(); ++r)
        if (files.Cells(0, r) == name) return r;
    ADD_FAILURE() << name << " is not listed";
    return 1;
}

test::ScriptedUser::Script Press(const char* button) {
    return [button](ui::Form& f) {
        ui::Control* b = f.FindControl(button);
        ASSERT_NE(b, nullptr) << f.Name << "." << button;
        ASSERT_TRUE(b->Click()) << f.Name << "." << button;
    };
}

// The station's weather of 1992-1999 and a crop chosen in the selection dialog, sown on 1 April 1992; the
// simulation period then set to end on 31 December 1992.
class PeriodSetApart : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;
    TMainMenu* m = nullptr;
    ModelState composed;
    std::optional<SharedStateSnapshot> whole; // the state composed, the modules' shares included
    std::string periodShown;

    void SetUp() override {
        for (const char* file : {"DATA/Wageningen.CLI", "DATA/Wageningen.ETo", "DATA/Wageningen.PLU",
                                 "DATA/Wageningen.Tnx", "DATA/Generic.CRO"})
            folder.CopyResource(file);
        CreateAllForms();
        m = MainMenu;
    }

    void Choose(ui::Button& kind, const std::string& file) {
        user.OnModal("SelectMenu", [file](ui::Form& f) {
            auto& s = static_cast<TSelectMenu&>(f);
            s.StringGrid1.SelectCell(0, RowOf(s.StringGrid1, file));
            ASSERT_TRUE(s.OkButton.Click());
        });
        ASSERT_TRUE(kind.Click());
        ASSERT_TRUE(m->SelectButton.Click());
    }

    void Compose(const std::string& cropFile, const std::string& climateFile = "Wageningen.CLI") {
        LoadInitialSettings();
        user.Show(*m);
        Choose(m->ClimateButton, climateFile);
        Choose(m->CropButton, cropFile);
        ASSERT_TRUE(m->CallendarButton.Click());
        ASSERT_TRUE(m->ComboMonth.Pick(3));
        ASSERT_TRUE(m->ComboDay.Pick(0));
        ASSERT_EQ(Crop.FirstCropDay, Day(1, 4, 1992));
        ASSERT_LT(Crop.LastCropDay, Day(1, 12, 1992));
        user.OnModal("PeriodMenu", [](ui::Form& f) {
            auto& p = static_cast<TPeriodMenu&>(f);
            ASSERT_TRUE(p.ToMonthSimBox.Pick(11));
            ASSERT_TRUE(p.ToDaySimBox.Pick(30));
            ASSERT_TRUE(p.OKButton.Click());
        });
        ASSERT_TRUE(m->PeriodButton.Click());
        ASSERT_EQ(Simulation.FirstSimDay, Day(1, 4, 1992));
        ASSERT_EQ(Simulation.LastSimDay, Day(31, 12, 1992));
        ASSERT_FALSE(Simulation.PeriodFollowsCrop);
        periodShown = m->ToSimLabel.Caption();
        ASSERT_THAT(periodShown, HasSubstr(Language == 1 ? "31 Décembre 1992" : "31 December 1992"));
        composed = SharedState;
        whole.emplace();
    }

    // The period, its text in the main window and the whole shared state are those composed.
    void ExpectAsComposed() {
        EXPECT_EQ(DayNumberToText(Simulation.LastSimDay), DayNumberToText(composed.Simulation.LastSimDay));
        EXPECT_EQ(Simulation.FirstSimDay, composed.Simulation.FirstSimDay);
        EXPECT_EQ(m->ToSimLabel.Caption(), periodShown);
        EXPECT_TRUE(test::StatesEqual(Crop, composed.Crop)) << "the crop";
        EXPECT_TRUE(test::StatesEqual(Simulation, composed.Simulation)) << "the simulation";
        EXPECT_TRUE(test::StatesEqual(ClimRecord, composed.ClimRecord)) << "the climate";
        EXPECT_TRUE(test::StatesEqual(SharedState, composed)) << "the model state";
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), *whole))
            << "the whole shared state, the modules' shares included";
    }
};

TEST_F(PeriodSetApart, TheClimateWindowLeftByCancelGivesBackTheClimateItWasShownWith) {
    // The station's rain of 1 January to 18 July 1992 only (the eight lines of the header, then a day a
    // line).
    std::string rain = folder.Read("DATA/Wageningen.PLU");
    std::erase(rain, '\r');
    size_t end = 0;
    for (int line = 0; line < 8 + 200; ++line)
        end = rain.find('\n', end) + 1;
    folder.Write("DATA/Short.PLU", rain.substr(0, end));
    ASSERT_NO_FATAL_FAILURE(Compose("Generic.CRO"));
    struct Case {
        const char* Name;
        test::ScriptedUser::Script Work; // what the user does before Cancel
    };
    const Case cases[] = {
        {"at once", [](ui::Form&) {}},
        // The shorter rain fits the crop and the periods to it; Cancel gives back the climate and both.
        {"after choosing a shorter rain series",
         [this](ui::Form& f) {
             auto& d = static_cast<TDisplayClimMenu&>(f);
             test::SelectPage(d.TabRain);
             user.OnModal("SelectSimpleMenu", [](ui::Form& s) {
                 auto& list = static_cast<TSelectSimpleMenu&>(s);
                 list.StringGrid1.SelectCell(0, RowOf(list.StringGrid1, "Short.PLU"));
                 ASSERT_TRUE(list.OkButton.Click());
             });
             ASSERT_TRUE(d.SelectRainButton.Click());
             EXPECT_EQ(RainFile, "Short.PLU");
             EXPECT_LE(Simulation.LastSimDay, Day(18, 7, 1992));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        user.OnModal("DisplayClimMenu", [&](ui::Form& f) {
            c.Work(f);
            Press("CancelButton")(f);
        });
        ASSERT_TRUE(m->ClimateButton.Click());
        ASSERT_TRUE(m->CharacteristicsButton.Click());
        ExpectAsComposed();
    }
}

TEST_F(PeriodSetApart, TheForageCropEditorLeftByCancelKeepsThePeriod) {
    test::WriteForageCrop(folder, 1992);
    Language = 1;
    ASSERT_NO_FATAL_FAILURE(Compose("Grass.CRO"));
    ASSERT_EQ(Crop.CropKind, CropKindForage);
    user.OnModal("CropPlusMenu", Press("CancelButton"));
    ASSERT_TRUE(m->CropButton.Click());
    ASSERT_TRUE(m->CharacteristicsButton.Click());
    EXPECT_EQ(user.ModalForms().back(), "CropPlusMenu");
    // The harvest index the forage crop's build-up reaches is left for the simulation however the editor
    // closes.
    EXPECT_EQ(Simulation.ReachableHI, Crop.HIo);
    Simulation.ReachableHI = composed.Simulation.ReachableHI;
    ExpectAsComposed();
    Language = 0;
}

// The message names the field; the panel stays open on it with the year it showed, and nothing follows.
TEST_F(PeriodSetApart, ARefusedYearOfSimulationLeavesEverythingAsItWas) {
    ASSERT_NO_FATAL_FAILURE(Compose("Generic.CRO"));
    ASSERT_TRUE(m->CallendarButton.Click());
    ASSERT_TRUE(m->BackPanel.Visible);
    user.ExpectMessage(HasSubstr("\"19x2\" is not a number"));
    EXPECT_FALSE(test::TypeInto(m->EditYear, "19x2"));
    EXPECT_TRUE(m->BackPanel.Visible);
    EXPECT_TRUE(m->CropPanel.Visible);
    EXPECT_TRUE(m->EditYear.Focused());
    EXPECT_EQ(m->EditYear.Text(), "  1992");
    ExpectAsComposed();
    // The user goes on with a year that holds: it is taken.
    EXPECT_TRUE(test::TypeInto(m->EditYear, "1993"));
    EXPECT_EQ(Crop.FirstCropDay, Day(1, 4, 1993));
}

// Every window the main window opens that can be left by Cancel, with the windows opened from them on the
// way. Each is opened as a user opens it, and left by Cancel at once.
TEST_F(PeriodSetApart, EveryWindowLeftByCancelLeavesThePeriodAndTheWholeStateAsTheyWere) {
    ASSERT_NO_FATAL_FAILURE(Compose("Generic.CRO"));
    using Step = std::pair<const char*, test::ScriptedUser::Script>;
    struct Case {
        const char* Name;
        std::function<void(TMainMenu&)> Open;
        std::vector<Step> Windows;   // each window shown on the way, with what the user does in it
        bool KeepsPageShown = false; // the climate window remembers the page last shown
    };
    auto side = [](ui::Button TMainMenu::*kind, ui::Button TMainMenu::*button) {
        return [kind, button](TMainMenu& w) {
            ASSERT_TRUE((w.*kind).Click());
            ASSERT_TRUE((w.*button).Click());
        };
    };
    // Asks the selection dialog for a new file (with the creation option given, when the kind has some).
    auto create = [](const char* option) -> test::ScriptedUser::Script {
        return [option](ui::Form& f) {
            if (option) {
                ASSERT_TRUE(f.FindControl(option)->Click());
            }
            ASSERT_TRUE(static_cast<TSelectMenu&>(f).CreateButton.Click());
        };
    };
    // A window of the climate window's pages, left by Main Menu so that only the inner Cancel counts.
    auto climatePage = [](const char* page, const char* button) -> test::ScriptedUser::Script {
        return [page, button](ui::Form& f) {
            auto* tab = dynamic_cast<ui::TabSheet*>(f.FindControl(page));
            ASSERT_NE(tab, nullptr);
            test::SelectPage(*tab);
            Press(button)(f);
            Press("MainMenuButton")(f);
        };
    };
    // A window an editor opens, the editor then left by `exit`: the exit that keeps the editor's edits asks
    // first when there are any, and nobody is scripted to answer, so that what the inner Cancel left in the
    // editor shows.
    auto inner = [](const char* button, const char* exit) -> test::ScriptedUser::Script {
        return [button, exit](ui::Form& f) {
            ui::Control* b = f.FindControl(button);
            ASSERT_NE(b, nullptr) << f.Name << "." << button;
            test::ShowSheetsOf(*b);
            Press(button)(f);
            Press(exit)(f);
        };
    };
    using M = TMainMenu;
    const Case cases[] = {
        {"climate file",
         side(&M::ClimateButton, &M::CharacteristicsButton),
         {{"DisplayClimMenu", Press("CancelButton")}}},
        {"rain series editor",
         side(&M::ClimateButton, &M::CharacteristicsButton),
         {{"DisplayClimMenu", climatePage("TabRain", "DisplayRainButton")},
          {"ClimateMenu", Press("CancelButton")}},
         true},
        {"ETo series editor",
         side(&M::ClimateButton, &M::CharacteristicsButton),
         {{"DisplayClimMenu", climatePage("TabETo", "DisplayEToButton")},
          {"ClimateMenu", Press("CancelButton")}},
         true},
        {"temperature series editor",
         side(&M::ClimateButton, &M::CharacteristicsButton),
         {{"DisplayClimMenu", climatePage("TabTemp", "DisplayTempButton")},
          {"ClimateTmpMenu", Press("CancelButton")}},
         true},
        {"rain file choice",
         side(&M::ClimateButton, &M::CharacteristicsButton),
         {{"DisplayClimMenu", climatePage("TabRain", "SelectRainButton")},
          {"SelectSimpleMenu", Press("CancelButton")}},
         true},
        {"temperature settings",
         side(&M::ClimateButton, &M::CharacteristicsButton),
         {{"DisplayClimMenu", climatePage("TabTemp", "TempSettingsButton")},
          {"DefTempMenu", Press("CancelButton")}},
         true},
        {"crop editor",
         side(&M::CropButton, &M::CharacteristicsButton),
         {{"CropNewMenu", Press("CancelButton")}}},
        {"crop editor left as it was shown",
         side(&M::CropButton, &M::CharacteristicsButton),
         {{"CropNewMenu", Press("SaveButton")}}},
        {"crop settings from the crop editor",
         side(&M::CropButton, &M::CharacteristicsButton),
         {{"CropNewMenu", inner("SettingsButton", "SaveButton")}, {"CropSettings", Press("CancelButton")}}},
        {"initial canopy cover from the crop editor",
         side(&M::CropButton, &M::CharacteristicsButton),
         {{"CropNewMenu", inner("CCoButton", "SaveButton")}, {"InitialCanopyMenu", Press("CancelButton")}}},
        {"harvest index adjustment from the crop editor",
         side(&M::CropButton, &M::CharacteristicsButton),
         {{"CropNewMenu", inner("HIadjustButton2", "SaveButton")},
          {"HIadjustmentMenu", Press("CancelButton")}}},
        {"soil fertility calibration from the crop editor",
         side(&M::CropButton, &M::CharacteristicsButton),
         {{"CropNewMenu", inner("CalibrationSFButton", "SaveButton")},
          {"CalibrateSFMenu", Press("CancelButton")}}},
        {"soil editor",
         side(&M::SoilButton, &M::CharacteristicsButton),
         {{"SoilNewMenu", Press("CancelButton")}}},
        {"runoff settings from the soil editor",
         side(&M::SoilButton, &M::CharacteristicsButton),
         {{"SoilNewMenu", inner("ParamButton", "SaveButton")}, {"RunoffSetting", Press("CancelButton")}}},
        {"groundwater editor",
         side(&M::PhreatButton, &M::CharacteristicsButton),
         {{"GroundWaterMenu", Press("CancelButton")}}},
        {"irrigation editor",
         side(&M::IrrigationButton, &M::CharacteristicsButton),
         {{"IrrigationMenu", Press("CancelButton")}}},
        {"field management editor",
         side(&M::FieldButton, &M::CharacteristicsButton),
         {{"ManagementMenu", Press("CancelButton")}}},
        {"field settings from the field management editor",
         side(&M::FieldButton, &M::CharacteristicsButton),
         {{"ManagementMenu", inner("SettingsButton", "MainMenuButton")},
          {"FieldSettings", Press("CancelButton")}}},
        {"initial conditions editor",
         side(&M::InitialButton, &M::CharacteristicsButtonBis),
         {{"IniCondMenu", Press("CancelButton")}}},
        {"compartments from the initial conditions editor",
         side(&M::InitialButton, &M::CharacteristicsButtonBis),
         {{"IniCondMenu", inner("UpdateButton", "CancelButton")},
          {"CompartmentsMenu", Press("CancelButton")}}},
        {"off-season editor",
         side(&M::OffSeasonButton, &M::CharacteristicsButtonBis),
         {{"OffSeasonForm", Press("CancelButton")}}},
        {"field data editor",
         side(&M::ObservationsButton, &M::CharacteristicsButtonBis),
         {{"ObsInputForm", Press("CancelButton")}}},
        {"simulation period",
         [](M& w) { ASSERT_TRUE(w.PeriodButton.Click()); },
         {{"PeriodMenu", Press("CancelButton")}}},
        {"climate choice",
         side(&M::ClimateButton, &M::SelectButton),
         {{"SelectMenu", Press("CancelButton")}}},
        {"crop choice", side(&M::CropButton, &M::SelectButton), {{"SelectMenu", Press("CancelButton")}}},
        {"soil choice", side(&M::SoilButton, &M::SelectButton), {{"SelectMenu", Press("CancelButton")}}},
        {"groundwater choice",
         side(&M::PhreatButton, &M::SelectButton),
         {{"SelectMenu", Press("CancelButton")}}},
        {"irrigation choice",
         side(&M::IrrigationButton, &M::SelectButton),
         {{"SelectMenu", Press("CancelButton")}}},
        {"field management choice",
         side(&M::FieldButton, &M::SelectButton),
         {{"SelectMenu", Press("CancelButton")}}},
        {"initial conditions choice",
         side(&M::InitialButton, &M::SelectButtonBis),
         {{"SelectMenu", Press("CancelButton")}}},
        {"off-season choice",
         side(&M::OffSeasonButton, &M::SelectButtonBis),
         {{"SelectMenu", Press("CancelButton")}}},
        {"field data choice",
         side(&M::ObservationsButton, &M::SelectButtonBis),
         {{"SelectMenu", Press("CancelButton")}}},
        {"project choice",
         side(&M::ProjectButton, &M::SelectButtonBis),
         {{"SelectMenu", Press("CancelButton")}}},
        {"calendar choice",
         [](M& w) {
             ASSERT_TRUE(w.CallendarButton.Click());
             ASSERT_TRUE(w.RadioCalFile.Click());
             ASSERT_TRUE(w.SelectButton.Click());
         },
         {{"SelectMenu", Press("CancelButton")}}},
        {"new calendar",
         [](M& w) {
             ASSERT_TRUE(w.CallendarButton.Click());
             ASSERT_TRUE(w.RadioCalFile.Click());
             ASSERT_TRUE(w.SelectButton.Click());
         },
         {{"SelectMenu", create(nullptr)}, {"CalendarForm", Press("BitBtnCancel")}}},
        {"new climate file",
         side(&M::ClimateButton, &M::SelectButton),
         {{"SelectMenu", create("RadioCreate3")}, {"CreateClimMenu", Press("CancelButton")}}},
        // The series chosen in the window are read, moving the modules' shares.
        {"new climate file, a rain series chosen in it",
         side(&M::ClimateButton, &M::SelectButton),
         {{"SelectMenu", create("RadioCreate3")},
          {"CreateClimMenu",
           [](ui::Form& f) {
               Press("SelectButton")(f);
               Press("CancelButton")(f);
           }},
          {"SelectMenu",
           [](ui::Form& f) {
               auto& s = static_cast<TSelectMenu&>(f);
               s.StringGrid1.SelectCell(0, RowOf(s.StringGrid1, "Wageningen.PLU"));
               ASSERT_TRUE(s.OkButton.Click());
           }}}},
        {"weather import",
         side(&M::ClimateButton, &M::SelectButton),
         {{"SelectMenu", create("RadioCreate2")}, {"ImportClimMenu", Press("CancelButton")}}},
        {"new crop",
         side(&M::CropButton, &M::SelectButton),
         {{"SelectMenu", create(nullptr)}, {"CreateCropMenu", Press("CancelButton")}}},
        {"new soil",
         side(&M::SoilButton, &M::SelectButton),
         {{"SelectMenu", create(nullptr)}, {"CreateSoilMenu", Press("CancelButton")}}},
        {"new groundwater table",
         side(&M::PhreatButton, &M::SelectButton),
         {{"SelectMenu", create("RadioCreate3")}, {"GroundWaterMenu", Press("CancelButton")}}},
        {"new irrigation",
         side(&M::IrrigationButton, &M::SelectButton),
         {{"SelectMenu", create("RadioCreate2")}, {"IrrigationMenu", Press("CancelButton")}}},
        {"new field management",
         side(&M::FieldButton, &M::SelectButton),
         {{"SelectMenu", create(nullptr)}, {"CreateManagementMenu", Press("CancelButton")}}},
        {"new initial conditions",
         side(&M::InitialButton, &M::SelectButtonBis),
         {{"SelectMenu", create(nullptr)}, {"IniCondMenu", Press("CancelButton")}}},
        {"new field data",
         side(&M::ObservationsButton, &M::SelectButtonBis),
         {{"SelectMenu", create(nullptr)}, {"ObsInputForm", Press("CancelButton")}}},
        {"new project",
         side(&M::ProjectButton, &M::SelectButtonBis),
         {{"SelectMenu", create(nullptr)}, {"CreateProjMMenu", Press("CancelButton")}}},
    };
    // What the editors say on leaving without saving is theirs; no answer they get changes a file.
    user.AllowMessages();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const auto& [form, work] : c.Windows)
            user.OnModal(form, work);
        c.Open(*m);
        ASSERT_FALSE(user.ModalForms().empty());
        EXPECT_EQ(user.ModalForms().back(), c.Windows.back().first);
        // The page last shown is a display choice, not a change the window was left without.
        if (c.KeepsPageShown) ClimDataKind = composed.ClimDataKind;
        ExpectAsComposed();
        // Whatever a window left wrong, the next one starts from the state composed.
        whole->Restore();
        m->RefreshMainMenu();
    }
}

// The rain settings are offered for a rain series of 10-day totals only.
TEST_F(PeriodSetApart, TheRainSettingsLeftByCancelLeaveThePeriodAndTheWholeStateAsTheyWere) {
    folder.Write("DATA/TenDays.PLU", test::SeriesText("Wageningen : 10-day rainfall 1992-1999", 2, 1, 1, 1992,
                                                      36 * 8, "      20.0"));
    folder.Write("DATA/TenDays.CLI", "Wageningen, rain by 10 days\n"
                                     " 7.1   : Selvanor Version (August 2023)\n"
                                     "Wageningen.Tnx\nWageningen.ETo\nTenDays.PLU\nMaunaLoa.CO2\n");
    ASSERT_NO_FATAL_FAILURE(Compose("Generic.CRO", "TenDays.CLI"));
    user.OnModal("DisplayClimMenu", [](ui::Form& f) {
        auto& d = static_cast<TDisplayClimMenu&>(f);
        test::SelectPage(d.TabRain);
        ASSERT_TRUE(d.SettingsButton.Visible);
        Press("SettingsButton")(f);
        Press("MainMenuButton")(f);
    });
    user.OnModal("RainSettings", Press("CancelButton"));
    ASSERT_TRUE(m->ClimateButton.Click());
    ASSERT_TRUE(m->CharacteristicsButton.Click());
    EXPECT_EQ(user.ModalForms().back(), "RainSettings");
    // The page last shown is a display choice.
    ClimDataKind = composed.ClimDataKind;
    ExpectAsComposed();
}

// A project's period is set apart from its crop (1 January to 31 December 1992, the crop sown on 1 May),
// loaded as the file selection loads it. Its update window, and each settings window it opens, left by
// Cancel.
TEST_F(PeriodSetApart, TheProjectUpdateWindowLeftByCancelLeavesThePeriodAndTheWholeStateAsTheyWere) {
    folder.CopyResource("DATA");
    ASSERT_EQ(LoadProject(DataPath + "Wageningen.PRM"), ProjectLoadResult::Loaded);
    ASSERT_EQ(Simulation.FirstSimDay, Day(1, 1, 1992));
    ASSERT_EQ(Simulation.LastSimDay, Day(31, 12, 1992));
    ASSERT_LT(Crop.LastCropDay, Day(1, 12, 1992));
    user.Show(*m);
    periodShown = m->ToSimLabel.Caption();
    ASSERT_THAT(periodShown, HasSubstr("31 December 1992"));
    composed = SharedState;
    whole.emplace();
    struct Case {
        const char* Button; // opened in the update window first, nullptr for none
        const char* Window;
    };
    const Case cases[] = {
        {nullptr, "UpdateProjectForm"},          {"SettingCropButton", "CropSettings"},
        {"SettingFieldButton", "FieldSettings"}, {"SettingROButton", "RunoffSetting"},
        {"SettingTempButton", "DefTempMenu"},    {"SettingRainButton", "RainSettings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Window);
        user.OnModal("UpdateProjectForm", [&c](ui::Form& f) {
            if (c.Button) {
                ui::Control* b = f.FindControl(c.Button);
                ASSERT_NE(b, nullptr) << c.Button;
                test::ShowSheetsOf(*b);
                Press(c.Button)(f);
            }
            Press("CancelButton")(f);
        });
        if (c.Button) user.OnModal(c.Window, Press("CancelButton"));
        ASSERT_TRUE(m->ProjectButton.Click());
        ASSERT_TRUE(m->CharacteristicsButtonBis.Click());
        EXPECT_EQ(user.ModalForms().back(), c.Window);
        ExpectAsComposed();
        whole->Restore();
        m->RefreshMainMenu();
    }
}

// An editor left without saving gives back the state it was shown with, as its Cancel does.
TEST_F(PeriodSetApart, AnEditorLeftWithoutSavingLeavesThePeriodAndTheWholeStateAsTheyWere) {
    ASSERT_NO_FATAL_FAILURE(Compose("Generic.CRO"));
    using Step = std::pair<const char*, test::ScriptedUser::Script>;
    struct Case {
        const char* Name;
        std::function<void(TMainMenu&)> Open;
        std::vector<Step> Windows;
    };
    const Case cases[] = {
        {"the crop editor, its description changed, saving answered No",
         [](TMainMenu& w) {
             ASSERT_TRUE(w.CropButton.Click());
             ASSERT_TRUE(w.CharacteristicsButton.Click());
         },
         {{"CropNewMenu",
           [](ui::Form& f) {
               ui::Control* description = f.FindControl("CropDescriptionEdit");
               ASSERT_NE(description, nullptr);
               test::ShowSheetsOf(*description);
               test::TypeOver(*description, "Generic crop, renamed");
               Press("SaveButton")(f);
           }},
          {"ConfirmForm", Press("BitBtnNo")}}},
        {"a new calendar, its onset moved, closed by its close box, keeping it declined",
         [](TMainMenu& w) {
             ASSERT_TRUE(w.CallendarButton.Click());
             ASSERT_TRUE(w.RadioCalFile.Click());
             ASSERT_TRUE(w.SelectButton.Click());
         },
         {{"SelectMenu", [](ui::Form& f) { ASSERT_TRUE(static_cast<TSelectMenu&>(f).CreateButton.Click()); }},
          {"CalendarForm",
           [](ui::Form& f) {
               auto* day = dynamic_cast<ui::ComboBox*>(f.FindControl("ComboDay"));
               ASSERT_NE(day, nullptr);
               test::ShowSheetsOf(*day);
               ASSERT_TRUE(day->Pick(19));
               ASSERT_TRUE(f.CloseByUser());
           }},
          {"ConfirmForm", Press("BitBtnNo")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const auto& [form, work] : c.Windows)
            user.OnModal(form, work);
        c.Open(*m);
        ASSERT_FALSE(user.ModalForms().empty());
        EXPECT_EQ(user.ModalForms().back(), c.Windows.back().first);
        ExpectAsComposed();
        whole->Restore();
        m->RefreshMainMenu();
    }
}

} // namespace
