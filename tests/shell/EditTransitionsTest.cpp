// An edit through an editor or a creation leaves the state the project loader gives for the files then
// named, as a choice of those files does: the whole state, and the season it runs.
#include "calendar/windows/Calendar.h"
#include "calendar/windows/GrowingPeriod.h"
#include "climate/windows/ClimateFileWindow.h"
#include "climate/windows/NewClimateFileWindow.h"
#include "climate/windows/NewSeriesDialog.h"
#include "climate/windows/SeriesEditor.h"
#include "climate/windows/TempClimate.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Management.h"
#include "core/PerennialCalendar.h"
#include "core/SeriesReaders.h"
#include "crop_annual/windows/CreateCrop.h"
#include "crop_annual/windows/CropUnit.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/ValidatedInput.h"
#include "environment/ClimateEnvironment.h"
#include "groundwater/windows/GroundWaterUnit.h"
#include "initial_conditions/windows/IniCondNew.h"
#include "management/CuttingsFile.h"
#include "management/windows/CreateMan.h"
#include "management/windows/IrriUnit.h"
#include "management/windows/ManagementUnit.h"
#include "management/windows/OffSeason.h"
#include "results/windows/ObsInput.h"
#include "run/RunWindow.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"
#include "shell/Main.h"
#include "shell/Select.h"
#include "soil/windows/CreateSoil.h"
#include "soil/windows/ParamRunoff.h"
#include "soil/windows/SoilForms.h"
#include "soil/windows/SoilUnit.h"
#include "support/ConfirmAnswer.h"
#include "support/DataFiles.h"
#include "support/Dates.h"
#include "support/EnvironmentFiles.h"
#include "support/FieldInput.h"
#include "support/FileSelection.h"
#include "support/LoaderReference.h"
#include "support/MeadowCrop.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

enum class Road { Panel, Dialog };

class EditTransitions : public testing::Test {
public:
    test::ProgramFolder folder;
    test::ScriptedUser user;
    TMainMenu* m = nullptr;

    void SetUp() override {
        folder.CopyResource("DATA");
        folder.Write("DATA/Pond.SW0", PondStart);
        CreateMainForms();
        m = MainMenu;
        LoadInitialSettings();
        // Field practices without bunds, in a file of their own.
        ManagementDescription = "No bunds";
        SaveFieldManagement(DataPath + "Field.MAN");
        LoadInitialSettings();
        user.Show(*m);
    }
    void TearDown() override { Language = 0; }

    static bool SimulationKind(const ui::Button& kind) {
        return &kind == &MainMenu->InitialButton || &kind == &MainMenu->OffSeasonButton ||
               &kind == &MainMenu->ObservationsButton;
    }
    ui::Button& SelectOf(const ui::Button& kind) {
        return SimulationKind(kind) ? m->SelectButtonBis : m->SelectButton;
    }
    void Choose(ui::Button& kind, const std::string& name) {
        test::PickInSelectMenu(user, name);
        ASSERT_TRUE(kind.Click());
        if (&kind == &m->CallendarButton) ASSERT_TRUE(m->RadioCalFile.Click());
        ASSERT_TRUE(SelectOf(kind).Click());
    }
    // The editor of the file in use, by the side panel or the dialog's Display/Update.
    void OpenEditor(Road road, ui::Button& kind, const std::string& file) {
        ASSERT_TRUE(kind.Click());
        if (road == Road::Panel) {
            ASSERT_TRUE(
                (SimulationKind(kind) ? m->CharacteristicsButtonBis : m->CharacteristicsButton).Click());
            return;
        }
        test::PickInSelectMenu(user, file, &TSelectMenu::UpdateButton);
        ASSERT_TRUE(SelectOf(kind).Click());
    }
    void Check(const char* road) {
        SCOPED_TRACE(road);
        EXPECT_TRUE(test::StateAsTheLoaderGivesIt());
        EXPECT_TRUE(test::SeasonAsTheLoaderGivesIt());
    }
};

// Over a varying water table, initial conditions with a standing crop set to the wilting point in their
// editor and kept by Main Menu -> Yes: the compartments hold what reading the file gives, to the last
// bit, and the capillary rise of the season is the loader's.
TEST_F(EditTransitions, InitialConditionsAtTheWiltingPointOverAWaterTable) {
    Choose(m->ClimateButton, "Wageningen.CLI");
    Choose(m->PhreatButton, "Shallow.GWT");
    Choose(m->InitialButton, "Pond.SW0");
    const SharedStateSnapshot start;
    for (Road road : {Road::Dialog, Road::Panel}) {
        start.Restore();
        folder.Write("DATA/Pond.SW0", PondStart);
        m->RefreshMainMenu();
        user.OnModal("IniCondMenu", [&](ui::Form& f) {
            auto& e = static_cast<TIniCondMenu&>(f);
            test::ShowSheetsOf(e.WPButton);
            ASSERT_TRUE(e.WPButton.Click());
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            ASSERT_TRUE(e.MainMenuButton.Click());
        });
        OpenEditor(road, m->InitialButton, "Pond.SW0");
        ASSERT_EQ(SWCIniFile, "Pond.SW0");
        EXPECT_EQ(Simulation.StartCanopyCover, 40.0);
        Check(road == Road::Panel ? "side panel" : "dialog");
    }
}

// Bunds added in the field management editor while initial conditions with 80 mm between the bunds are
// in use: the bunds start with that water on the side panel's road too.
TEST_F(EditTransitions, BundsAddedFromThePanelStartWithThePond) {
    Choose(m->FieldButton, "Field.MAN");
    Choose(m->InitialButton, "Pond.SW0");
    ASSERT_EQ(Simulation.BundWaterStart, 0.0);
    const std::string field = folder.Read("DATA/Field.MAN");
    const SharedStateSnapshot start;
    for (Road road : {Road::Panel, Road::Dialog}) {
        start.Restore();
        folder.Write("DATA/Field.MAN", field);
        m->RefreshMainMenu();
        user.OnModal("ManagementMenu", [&](ui::Form& f) {
            auto& e = static_cast<TManagementMenu&>(f);
            test::SelectPage(e.SurfaceSheet);
            ASSERT_TRUE(e.RadioBunds.Click());
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            ASSERT_TRUE(e.MainMenuButton.Click());
        });
        OpenEditor(road, m->FieldButton, "Field.MAN");
        ASSERT_GT(FieldManagement.BundHeight, 0.0);
        EXPECT_EQ(Simulation.BundWaterStart, 80.0);
        Check(road == Road::Panel ? "side panel" : "dialog");
    }
}

// A soil edited (its description alone) or created while initial conditions with a standing crop are in
// use: the soil starts without initial conditions, and without their crop.
TEST_F(EditTransitions, ASoilEditedOrCreatedDropsTheInitialConditionsWhole) {
    CreateSoilForms();
    Choose(m->InitialButton, "Pond.SW0");
    const SharedStateSnapshot start;
    const std::string deepLoam = folder.Read("DATA/DeepLoam.SOL");
    struct Case {
        const char* Name;
        std::function<void(EditTransitions&)> Steps;
    };
    const Case cases[] = {
        {"edited by the panel",
         [](EditTransitions& t) {
             t.Choose(t.m->SoilButton, "DeepLoam.SOL");
             t.Choose(t.m->InitialButton, "Pond.SW0");
             t.user.OnModal("SoilNewMenu", [&t](ui::Form& f) {
                 auto& e = static_cast<TSoilNewMenu&>(f);
                 test::ShowSheetsOf(e.ProfDescriptionEdit);
                 test::TypeOver(e.ProfDescriptionEdit, "Deep loam, described again");
                 test::AnswerConfirm(t.user, &TConfirmForm::BitBtnYes);
                 ASSERT_TRUE(e.SaveButton.Click());
             });
             t.OpenEditor(Road::Panel, t.m->SoilButton, "DeepLoam.SOL");
         }},
        {"created and left by Cancel",
         [](EditTransitions& t) {
             t.user.OnModal("SelectMenu", [](ui::Form& f) {
                 ASSERT_TRUE(static_cast<TSelectMenu&>(f).CreateButton.Click());
             });
             t.user.OnModal("CreateSoilMenu", [](ui::Form& f) {
                 auto& d = static_cast<TCreateSoilMenu&>(f);
                 test::TypeOver(d.EditFileName, "New");
                 ASSERT_TRUE(d.CreateButton.Click());
             });
             t.user.OnModal("SoilNewMenu", [](ui::Form& f) {
                 ASSERT_TRUE(static_cast<TSoilNewMenu&>(f).CancelButton.Click());
             });
             ASSERT_TRUE(t.m->SoilButton.Click());
             ASSERT_TRUE(t.m->SelectButton.Click());
             ASSERT_EQ(SoilFile, "New.SOL");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        start.Restore();
        folder.Write("DATA/DeepLoam.SOL", deepLoam);
        if (folder.Exists("DATA/New.SOL")) folder.Remove("DATA/New.SOL");
        m->RefreshMainMenu();
        c.Steps(*this);
        if (HasFatalFailure()) return;
        EXPECT_EQ(SWCIniFile, "(None)");
        EXPECT_EQ(Simulation.StartCanopyCover, -9.0) << "no crop stands without initial conditions";
        EXPECT_EQ(Simulation.StartBiomass, 0.0);
        Check(c.Name);
    }
}

// A management with bunds created in the selection dialog while initial conditions with 80 mm between the
// bunds are in use, its editor then left as it opened: the new bunds start with that water.
TEST_F(EditTransitions, AManagementCreatedWithBundsStartsWithThePond) {
    Choose(m->InitialButton, "Pond.SW0");
    ASSERT_EQ(Simulation.BundWaterStart, 0.0);
    user.OnModal("SelectMenu",
                 [](ui::Form& f) { ASSERT_TRUE(static_cast<TSelectMenu&>(f).CreateButton.Click()); });
    user.OnModal("CreateManagementMenu", [](ui::Form& f) {
        auto& d = static_cast<TCreateManagementMenu&>(f);
        test::TypeOver(d.EditFileName, "Bunds");
        ASSERT_TRUE(d.RadioYesBunds.Click());
        ASSERT_TRUE(d.CreateButton.Click());
    });
    user.OnModal("ManagementMenu",
                 [](ui::Form& f) { ASSERT_TRUE(static_cast<TManagementMenu&>(f).MainMenuButton.Click()); });
    ASSERT_TRUE(m->FieldButton.Click());
    ASSERT_TRUE(m->SelectButton.Click());
    ASSERT_EQ(ManagementFile, "Bunds.MAN");
    ASSERT_GT(FieldManagement.BundHeight, 0.0);
    EXPECT_EQ(Simulation.BundWaterStart, 80.0);
    Check("created");
}

// The crop in use, in days or in degree-days, edited (maturity 125 -> 140 days) and kept by Main
// Menu -> Yes while initial conditions with a standing crop are in use: the state the loader gives for the
// crop file as written, on the days the editor kept.
TEST_F(EditTransitions, AnEditedCropIsTheLoadersCrop) {
    for (const char* file : {"Generic.CRO", "GenericGDD.CRO"}) {
        LoadInitialSettings();
        Choose(m->ClimateButton, "Wageningen.CLI");
        Choose(m->CropButton, file);
        Choose(m->InitialButton, "Pond.SW0");
        const std::string written = folder.Read(std::string("DATA/") + file);
        const int daysBefore = Crop.DaysToMaturity;
        const SharedStateSnapshot start;
        for (Road road : {Road::Panel, Road::Dialog}) {
            SCOPED_TRACE(std::string(file) + (road == Road::Panel ? ", side panel" : ", dialog"));
            start.Restore();
            folder.Write(std::string("DATA/") + file, written);
            m->RefreshMainMenu();
            user.OnModal("CropNewMenu", [&](ui::Form& f) {
                auto& e = static_cast<TCropNewMenu&>(f);
                test::ShowSheetsOf(e.EditL1234);
                ASSERT_TRUE(test::TypeInto(e.EditL1234, "140"));
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                ASSERT_TRUE(e.SaveButton.Click());
            });
            OpenEditor(road, m->CropButton, file);
            ASSERT_GT(Crop.DaysToMaturity, daysBefore);
            EXPECT_EQ(Crop.LastCropDay, Crop.FirstCropDay + Crop.DaysToMaturity - 1);
            Check("edited");
        }
    }
}

// A regrowing crop whose plants' cover (185 000 plants of 63.40 cm2: 11.73 %) lies between two whole days
// of its canopy curve. Its editor shows and keeps the cover the crop holds: opened and closed it changes
// nothing, and a save (of its description) leaves the loader's crop, which the editor opened again shows.
// In degree-days and in calendar days.
TEST_F(EditTransitions, ARegrowingCropsEditorShowsAndKeepsItsOwnInitialCanopy) {
    for (const char* shipped : {"GenericGDD.CRO", "Generic.CRO"}) {
        SCOPED_TRACE(shipped);
        LoadInitialSettings();
        ReadCropFile(DataPath + shipped);
        Crop.PlantingMethod = PlantingRegrowth;
        Crop.RegrowthPlantCover = 63.40;
        Crop.Zmin = Crop.Zmax;
        WriteCropFile(DataPath + "Regrowing.CRO");
        LoadInitialSettings();
        Choose(m->ClimateButton, "Wageningen.CLI");
        Choose(m->CropButton, "Regrowing.CRO");
        ASSERT_NEAR(Crop.RegrowthCCo, 0.11729, 1e-9);
        // The cover the editor shows, which it was opened on, the window left by `leave`.
        auto open = [&](const std::function<void(TCropNewMenu&)>& leave) {
            std::string shown;
            user.OnModal("CropNewMenu", [&](ui::Form& f) {
                auto& e = static_cast<TCropNewMenu&>(f);
                shown = rt::Trim(e.EditCCo.Text());
                leave(e);
            });
            OpenEditor(Road::Panel, m->CropButton, "Regrowing.CRO");
            return shown;
        };
        const SharedStateSnapshot chosen;
        EXPECT_EQ(open([](TCropNewMenu& e) { ASSERT_TRUE(e.SaveButton.Click()); }), "11.73");
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), chosen)) << "opened and closed unchanged";
        open([&](TCropNewMenu& e) {
            ASSERT_TRUE(test::TypeInto(e.CropDescriptionEdit, "Regrowing, described again"));
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            ASSERT_TRUE(e.SaveButton.Click());
        });
        ASSERT_EQ(CropDescription, "Regrowing, described again");
        Check("saved");
        EXPECT_EQ(open([](TCropNewMenu& e) { ASSERT_TRUE(e.SaveButton.Click()); }),
                  rt::Trim(rt::FormatReal(100 * Crop.RegrowthCCo, 8, 2)))
            << "opened again";
        EXPECT_NEAR(Crop.RegrowthCCo, 0.11729, 1e-9);
        // A step down from the crop's own cover lands on the curve at the same whole day: the days stay,
        // yet the cover changed, and Main Menu asks and keeps it.
        std::string stepped;
        open([&](TCropNewMenu& e) {
            const int days = e.Work.c.DaysSeedlingToRegrowthCC;
            test::ShowSheetsOf(e.SpinButtonCCo);
            ASSERT_TRUE(e.SpinButtonCCo.ClickDown());
            EXPECT_EQ(e.Work.c.DaysSeedlingToRegrowthCC, days);
            stepped = rt::Trim(e.EditCCo.Text());
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            ASSERT_TRUE(e.SaveButton.Click());
        });
        EXPECT_LT(rt::StrToFloat(stepped), 11.73);
        EXPECT_EQ(rt::Trim(rt::FormatReal(100 * Crop.RegrowthCCo, 8, 2)), stepped);
        Check("stepped");
    }
}

// The crop in use edited (maturity 125 -> 140 days) on a first day moved in the editor, and kept by Main
// Menu -> Yes: the change is measured from the days the crop had, so the year of simulation follows a day
// moved into another year, and a simulation period set apart from the crop reaches the moved crop's end.
TEST_F(EditTransitions, AnEditedCropOnAMovedFirstDayIsTheLoadersCrop) {
    Choose(m->ClimateButton, "Wageningen.CLI");
    Choose(m->CropButton, "Generic.CRO");
    const std::string written = folder.Read("DATA/Generic.CRO");
    struct Case {
        const char* Name;
        bool PeriodApart;
        const char *Month, *Year; // the new first day: the 1st of that month
    };
    const Case cases[] = {
        {"into the next year", false, "5", "1993"},
        {"past the end of a period set apart", true, "9", "1992"},
    };
    const SharedStateSnapshot start;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        start.Restore();
        folder.Write("DATA/Generic.CRO", written);
        if (c.PeriodApart) {
            ASSERT_FALSE(ChangeSimulationPeriod(DateToDayNumber(1, 1, 1992), DateToDayNumber(31, 12, 1992)));
            ASSERT_FALSE(Simulation.PeriodFollowsCrop);
        }
        m->RefreshMainMenu();
        user.OnModal("CropNewMenu", [&](ui::Form& f) {
            auto& e = static_cast<TCropNewMenu&>(f);
            test::ShowSheetsOf(e.ComboDay);
            ASSERT_TRUE(e.ComboDay.Pick(0));
            ASSERT_TRUE(e.ComboMonth.Pick(std::stoi(c.Month) - 1));
            ASSERT_TRUE(test::TypeInto(e.EditYear, c.Year));
            ASSERT_TRUE(test::TypeInto(e.EditL1234, "140"));
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            ASSERT_TRUE(e.SaveButton.Click());
        });
        OpenEditor(Road::Panel, m->CropButton, "Generic.CRO");
        if (HasFatalFailure()) return;
        ASSERT_EQ(Crop.FirstCropDay, DateToDayNumber(1, std::stoi(c.Month), std::stoi(c.Year)));
        EXPECT_EQ(Simulation.OnsetYear, std::stoi(c.Year));
        Check(c.Name);
    }
}

// A forage crop (growing from 1 March to 31 October of its own calendar) edited and kept by Main Menu ->
// Yes, by the side panel and the dialog's Display/Update: a new description, or a first day moved to
// 20 April. The state and the season are the loader's for the crop file as written, on the days kept.
TEST_F(EditTransitions, AnEditedForageCropIsTheLoadersCrop) {
    CreateCropPerennialForms();
    Choose(m->ClimateButton, "Wageningen.CLI");
    test::WriteAsMeadow("Meadow.CRO", "meadow");
    Choose(m->CropButton, "Meadow.CRO");
    ASSERT_EQ(Crop.CropKind, CropKindForage);
    Choose(m->InitialButton, "Pond.SW0");
    const std::string written = folder.Read("DATA/Meadow.CRO");
    const int firstBefore = Crop.FirstCropDay;
    const SharedStateSnapshot start;
    struct Case {
        const char* Name;
        std::function<void(TCropPlusMenu&)> Edit;
        bool DayMoved;
    };
    const Case cases[] = {
        {"a new description", [](TCropPlusMenu& e) { test::TypeOver(e.CropDescriptionEdit, "meadow, cut"); },
         false},
        {"a new first day",
         [](TCropPlusMenu& e) {
             test::ShowSheetsOf(e.ComboDay);
             ASSERT_TRUE(e.ComboMonth.Pick(3));
             ASSERT_TRUE(e.ComboDay.Pick(19));
         },
         true},
        {"its end of growth moved to 30 September in its growing-period window",
         [this](TCropPlusMenu& e) {
             user.OnModal("GrowingPeriodForm", [this](ui::Form& f) {
                 auto& g = static_cast<TGrowingPeriodForm&>(f);
                 ASSERT_TRUE(g.ComboDayEnd.Pick(29));
                 ASSERT_TRUE(g.ComboMonthEnd.Pick(8));
                 test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                 ASSERT_TRUE(g.ReturnButton.Click());
             });
             test::ShowSheetsOf(e.UpdateButtonGP);
             ASSERT_TRUE(e.UpdateButtonGP.Click());
             EXPECT_EQ(e.Work.c.FirstCropDay + e.Work.c.DaysToMaturity - 1, test::Day(30, 9, 1992));
         },
         false},
    };
    for (const Case& c : cases) {
        for (Road road : {Road::Panel, Road::Dialog}) {
            SCOPED_TRACE(std::string(c.Name) + (road == Road::Panel ? ", side panel" : ", dialog"));
            start.Restore();
            folder.Write("DATA/Meadow.CRO", written);
            m->RefreshMainMenu();
            user.OnModal("CropPlusMenu", [&](ui::Form& f) {
                auto& e = static_cast<TCropPlusMenu&>(f);
                c.Edit(e);
                // A new first day alone is taken without a question.
                if (!c.DayMoved) test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                ASSERT_TRUE(e.SaveButton.Click());
            });
            OpenEditor(road, m->CropButton, "Meadow.CRO");
            if (HasFatalFailure()) return;
            EXPECT_EQ(Crop.FirstCropDay != firstBefore, c.DayMoved);
            Check(c.Name);
        }
    }
}

// Default temperatures that give the crop no growing degrees are moved by the crop editor until they give
// some, and kept when it closes: the temperature settings file holds them, so that the loader reads them
// too, and the season (whose days all take the defaults) is the loader's.
TEST_F(EditTransitions, TheCropEditorsDefaultTemperaturesReachTheLoader) {
    folder.Write("SIMUL/Temperature.PAR",
                 "-----value----------XXXXXXXXXXXXXXX PARAMETER XXXXXXXXXXXXXXXXXXXXXXXXXXXXX\n"
                 "   0.0              Default minimum temperature\n"
                 "   5.0              Default maximum temperature\n"
                 "   3                Default method for the calculation of growing degree days\n");
    LoadInitialSettings();
    Choose(m->CropButton, "Generic.CRO");
    ASSERT_EQ(ProgramSettings.DefaultTmax, 5.0);
    user.OnModal("CropNewMenu",
                 [](ui::Form& f) { ASSERT_TRUE(static_cast<TCropNewMenu&>(f).SaveButton.Click()); });
    OpenEditor(Road::Panel, m->CropButton, "Generic.CRO");
    EXPECT_GT(ProgramSettings.DefaultTmax, 5.0) << "the editor found growing degrees";
    Check("no edit");
}

// The soil settings' salt solubility and diffusion changed (through the soil editor, left as it opened)
// while salty initial conditions are in use: the salt over the compartments is the one the loader spreads
// under the new settings.
TEST_F(EditTransitions, NewSaltSettingsSpreadTheInitialSaltAsTheLoaderDoes) {
    CreateSoilForms();
    folder.Write("DATA/Salty.SW0", "Salty start\n"
                                   "     7.1   : Selvanor Version (August 2023)\n"
                                   "    -9.00  : initial canopy cover\n"
                                   "     0.000 : initial dry above-ground biomass\n"
                                   "    -9.00  : initial effective rooting depth\n"
                                   "     0.0   : water layer (mm) stored between soil bunds\n"
                                   "     0.00  : electrical conductivity of water layer\n"
                                   "     0     : soil water content specified for specific layers\n"
                                   "     1     : number of layers considered\n"
                                   "\n"
                                   "Thickness layer (m)     Water content (vol%)     ECe(dS/m)\n"
                                   "==============================================================\n"
                                   "     4.00                  30.00                   12.00\n");
    Choose(m->InitialButton, "Salty.SW0");
    user.OnModal("SoilNewMenu", [this](ui::Form& f) {
        auto& e = static_cast<TSoilNewMenu&>(f);
        user.OnModal("RunoffSetting", [](ui::Form& g) {
            auto& r = static_cast<TRunoffSetting&>(g);
            test::SelectPage(r.TabSheetSalt);
            ASSERT_TRUE(test::TypeInto(r.EditSolub, "2"));
            ASSERT_TRUE(test::TypeInto(r.EditDiff, "80"));
            ASSERT_TRUE(r.OKButton.Click());
        });
        ASSERT_TRUE(e.ParamButton.Click());
        ASSERT_TRUE(e.SaveButton.Click());
    });
    OpenEditor(Road::Panel, m->SoilButton, "DEFAULT.SOL");
    ASSERT_EQ(ProgramSettings.SaltSolubility, 2);
    ASSERT_EQ(ProgramSettings.SaltDiffusion, 80);
    Check("soil settings");
}

} // namespace

namespace {

// The shipped crop file with another CCx (it holds 0.80).
std::string WithCCx(const std::string& file, const std::string& ccx) {
    std::string text = file;
    const std::string line = "     0.80      : Maximum canopy cover (CCx)";
    const std::size_t at = text.find(line);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) text.replace(at + 5, 4, ccx);
    return text;
}

} // namespace

// A crop file edited by hand while it is in use: chosen again, it is read again (the state is the loader's
// for the file on disk). Edited by hand once more, the editor's Main Menu -> Yes asks before it writes over
// it, in the user's language: No keeps the hand edit on disk and the window open with the user's edits;
// Yes then writes them.
TEST_F(EditTransitions, ACropChangedOnDiskIsReadAgainAndNeverWrittenOverUnasked) {
    Choose(m->ClimateButton, "Wageningen.CLI");
    Choose(m->CropButton, "Generic.CRO");
    ASSERT_EQ(Crop.CCx, 0.80);
    const std::string shipped = folder.Read("DATA/Generic.CRO");
    folder.Write("DATA/Generic.CRO", WithCCx(shipped, "0.50"));
    Choose(m->CropButton, "Generic.CRO");
    EXPECT_EQ(Crop.CCx, 0.50);
    Check("chosen again");

    for (int language : {1, 0}) {
        SCOPED_TRACE(language == 1 ? "in French" : "in English");
        Language = language;
        const std::string handEdited = WithCCx(shipped, language == 1 ? "0.55" : "0.60");
        // Edited by hand while the editor is open, which opened on the file as it was then.
        folder.Write("DATA/Generic.CRO", WithCCx(shipped, "0.95"));
        m->RefreshMainMenu();
        user.OnModal("CropNewMenu", [&](ui::Form& f) {
            auto& e = static_cast<TCropNewMenu&>(f);
            EXPECT_EQ(Crop.CCx, 0.95) << "the editor opens on the disk";
            folder.Write("DATA/Generic.CRO", handEdited);
            test::ShowSheetsOf(e.EditL1234);
            ASSERT_TRUE(test::TypeInto(e.EditL1234, "140"));
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            const test::ConfirmQuestion asked =
                language == 1 ? test::ConfirmQuestion{"Generic.CRO a été modifié sur le disque",
                                                      "Y écrire vos modifications ?"}
                              : test::ConfirmQuestion{"Generic.CRO was changed on disk",
                                                      "Write your changes over it ?"};
            test::AnswerConfirm(user, &TConfirmForm::BitBtnNo, asked);
            ASSERT_TRUE(e.SaveButton.Click());
            EXPECT_TRUE(e.Showing()) << "the edits stay in the window";
            EXPECT_EQ(rt::Trim(e.EditL1234.Text()), "140");
            EXPECT_EQ(folder.Read("DATA/Generic.CRO"), handEdited);
            ASSERT_TRUE(e.CancelButton.Click());
        });
        OpenEditor(Road::Panel, m->CropButton, "Generic.CRO");
        EXPECT_EQ(folder.Read("DATA/Generic.CRO"), handEdited);
        // The window left, what runs is what the disk holds (the loader's state compared in English, the
        // language the example's default files are written in).
        EXPECT_EQ(Crop.CCx, language == 1 ? 0.55 : 0.60);
        if (language == 0) Check("No, then Cancel");
    }
    // Yes writes the edits over the hand edit, and the crop is the loader's for the file written.
    user.OnModal("CropNewMenu", [&](ui::Form& f) {
        folder.Write("DATA/Generic.CRO", WithCCx(shipped, "0.70"));
        auto& e = static_cast<TCropNewMenu&>(f);
        test::ShowSheetsOf(e.EditL1234);
        ASSERT_TRUE(test::TypeInto(e.EditL1234, "140"));
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes, {"Generic.CRO was changed on disk", ""});
        ASSERT_TRUE(e.SaveButton.Click());
    });
    OpenEditor(Road::Panel, m->CropButton, "Generic.CRO");
    EXPECT_EQ(Crop.DaysToMaturity, 140);
    Check("written over when asked");
}

namespace {

// The file with its first line (its description) replaced, its line ends kept.
std::string WithDescription(const std::string& file, const std::string& description) {
    const std::size_t end = file.find_first_of("\r\n");
    return description + (end == std::string::npos ? std::string() : file.substr(end));
}

// A field or button of the editor a row opens, taken from the form the scripted user is handed.
template <class T> struct MemberOf;
template <class C, class V> struct MemberOf<V C::*> { using Class = C; };
template <auto Member> ui::Edit& EditOf(ui::Form& f) {
    return static_cast<typename MemberOf<decltype(Member)>::Class&>(f).*Member;
}
template <auto Member> ui::Button& ButtonOf(ui::Form& f) {
    return static_cast<typename MemberOf<decltype(Member)>::Class&>(f).*Member;
}

test::ConfirmQuestion WriteOverQuestion(const char* file) {
    return {std::string(file) + " was changed on disk", "Write your changes over it ?"};
}

struct FileInUseRow {
    const char* file;
    ui::Button TMainMenu::*kind;
    const char* editor;
    ui::Edit& (*description)(ui::Form&);
    ui::Button& (*leave)(ui::Form&); // Main Menu, which asks to save the edits
    const std::string& shown;        // the description the state holds
    const char* folder = "DATA/";
    // A series: it is chosen again with its climate, and its editor opened from the climate window's page.
    ui::TabSheet TDisplayClimMenu::*page = nullptr;
    ui::Button TDisplayClimMenu::*display = nullptr;
};

} // namespace

// Every file a user edits in an editor, edited by hand while in use: chosen again, it is read again (the
// state is the loader's for the file on disk); edited by hand once more, the editor's Main Menu -> Yes asks
// before it writes over it: No keeps the hand edit on disk and the window open with the edits, Yes writes.
TEST_F(EditTransitions, EveryFileChangedOnDiskIsReadAgainAndNeverWrittenOverUnasked) {
    const FileInUseRow rows[] = {
        {"DeepLoam.SOL", &TMainMenu::SoilButton, "SoilNewMenu", &EditOf<&TSoilNewMenu::ProfDescriptionEdit>,
         &ButtonOf<&TSoilNewMenu::SaveButton>, SoilDescription},
        {"Shallow.GWT", &TMainMenu::PhreatButton, "GroundWaterMenu",
         &EditOf<&TGroundWaterMenu::EditDescription>, &ButtonOf<&TGroundWaterMenu::SaveButton>,
         GroundWaterDescription},
        {"Sprinkler.IRR", &TMainMenu::IrrigationButton, "IrrigationMenu",
         &EditOf<&TIrrigationMenu::IrriDescriptionEdit>, &ButtonOf<&TIrrigationMenu::SaveButton>,
         IrrigationDescription},
        {"Field.MAN", &TMainMenu::FieldButton, "ManagementMenu",
         &EditOf<&TManagementMenu::ManDescriptionEdit>, &ButtonOf<&TManagementMenu::MainMenuButton>,
         ManagementDescription},
        {"Pond.SW0", &TMainMenu::InitialButton, "IniCondMenu", &EditOf<&TIniCondMenu::EditDescription>,
         &ButtonOf<&TIniCondMenu::MainMenuButton>, SWCIniDescription},
        {"Wageningen.CLI", &TMainMenu::ClimateButton, "DisplayClimMenu",
         &EditOf<&TDisplayClimMenu::DescriptionEdit>, &ButtonOf<&TDisplayClimMenu::MainMenuButton>,
         ClimDescription},
        {"Before.OFF", &TMainMenu::OffSeasonButton, "OffSeasonForm",
         &EditOf<&TOffSeasonForm::DescriptionEdit>, &ButtonOf<&TOffSeasonForm::MainButton>,
         OffSeasonDescription},
        {"May.CAL", &TMainMenu::CallendarButton, "CalendarForm",
         &EditOf<&TCalendarForm::CalendarDescriptionEdit>, &ButtonOf<&TCalendarForm::MainButton>,
         CalendarDescription},
        {"Plot.OBS", &TMainMenu::ObservationsButton, "ObsInputForm",
         &EditOf<&TObsInputForm::ObsDescriptionEdit>, &ButtonOf<&TObsInputForm::MainMenuButton>,
         ObservationsDescription, "OBS/"},
        {"Wageningen.PLU", &TMainMenu::ClimateButton, "ClimateMenu", &EditOf<&TClimateMenu::DescriptionEdit>,
         &ButtonOf<&TClimateMenu::SaveButton>, RainDescription, "DATA/", &TDisplayClimMenu::TabRain,
         &TDisplayClimMenu::DisplayRainButton},
        {"Wageningen.ETo", &TMainMenu::ClimateButton, "ClimateMenu", &EditOf<&TClimateMenu::DescriptionEdit>,
         &ButtonOf<&TClimateMenu::SaveButton>, EToDescription, "DATA/", &TDisplayClimMenu::TabETo,
         &TDisplayClimMenu::DisplayEToButton},
        {"Wageningen.Tnx", &TMainMenu::ClimateButton, "ClimateTmpMenu",
         &EditOf<&TClimateTmpMenu::DescriptionEdit>, &ButtonOf<&TClimateTmpMenu::SaveButton>,
         TemperatureDescription, "DATA/", &TDisplayClimMenu::TabTemp, &TDisplayClimMenu::DisplayTempButton},
    };
    folder.Write("DATA/May.CAL", MayCalendar);
    folder.Write("DATA/Before.OFF", PreIrrigation);
    folder.Write(
        "OBS/Plot.OBS",
        test::FieldDataFile("Field data of the season", 1.0, 1, 4, 1992,
                            "    30      22.0     2.0         0.800    0.100          300.0     10.0\n"));
    const SharedStateSnapshot start;
    for (const FileInUseRow& row : rows) {
        SCOPED_TRACE(row.file);
        start.Restore();
        const std::string path = row.folder + std::string(row.file);
        // A series is chosen with its climate, which reads again those of its series changed on disk.
        const std::string chosen = row.display ? "Wageningen.CLI" : row.file;
        Choose(m->ClimateButton, "Wageningen.CLI");
        if (row.kind == &TMainMenu::OffSeasonButton) {
            // Off-season conditions are offered for a simulation that starts before the crop.
            Simulation.FirstSimDay = Crop.FirstCropDay - 30;
            Simulation.PeriodFollowsCrop = false;
            m->RefreshMainMenu();
        }
        Choose(m->*row.kind, chosen);
        const std::string shipped = folder.Read(path);
        folder.Write(path, WithDescription(shipped, "Edited by hand"));
        Choose(m->*row.kind, chosen);
        EXPECT_EQ(row.shown, "Edited by hand");
        Check("chosen again");

        // Edited by hand once more, before its editor opens: the editor opens on the disk.
        folder.Write(path, WithDescription(shipped, "Edited by hand again"));
        m->RefreshMainMenu();
        // And again while the editor is open.
        const std::string handEdited = WithDescription(shipped, "Edited by hand while open");
        const auto edit = [&](ui::Form& f) {
            test::ShowSheetsOf(row.description(f));
            EXPECT_EQ(rt::Trim(row.description(f).Text()), "Edited by hand again")
                << "the editor shows the disk";
            folder.Write(path, handEdited);
            ASSERT_TRUE(test::TypeInto(row.description(f), "Edited in the editor"));
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            test::AnswerConfirm(
                user, &TConfirmForm::BitBtnNo,
                {std::string(row.file) + " was changed on disk", "Write your changes over it ?"});
            ASSERT_TRUE(row.leave(f).Click());
            EXPECT_TRUE(f.Showing()) << "the edits stay in the window";
            EXPECT_EQ(rt::Trim(row.description(f).Text()), "Edited in the editor");
            EXPECT_EQ(folder.Read(path), handEdited);
            // No leaves the disk as it is, and the state what the disk holds.
            EXPECT_EQ(row.shown, "Edited by hand while open");
            EXPECT_TRUE(test::StateAsTheLoaderGivesIt());
            // Told of the hand edit, the user writes over it: the save after a No asks again.
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes, WriteOverQuestion(row.file));
            ASSERT_TRUE(row.leave(f).Click());
        };
        if (row.display) {
            user.OnModal("DisplayClimMenu", [&](ui::Form& f) {
                auto& w = static_cast<TDisplayClimMenu&>(f);
                user.OnModal(row.editor, edit);
                ASSERT_TRUE(w.PageControlClim.SelectTab((w.*row.page).PageIndex()));
                ASSERT_TRUE((w.*row.display).Click());
                ASSERT_TRUE(w.MainMenuButton.Click());
            });
        } else {
            user.OnModal(row.editor, edit);
        }
        // Every other kind by the selection dialog's Display/Update: each road opens on the disk.
        const bool byDialog = (&row - rows) % 2 == 1;
        SCOPED_TRACE(byDialog ? "by the selection dialog" : "by the side panel");
        OpenEditor(byDialog ? Road::Dialog : Road::Panel, m->*row.kind, chosen);
        EXPECT_EQ(folder.Read(path).rfind("Edited in the editor", 0), 0u) << "Yes writes the edits";
        EXPECT_EQ(row.shown, "Edited in the editor");
        Check("written over when asked");
    }
}

namespace {

// The text with its one `from` replaced by `to`.
std::string Replaced(const std::string& text, const std::string& from, const std::string& to) {
    std::string out = text;
    const std::size_t at = out.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) out.replace(at, from.size(), to);
    return out;
}

// A CO2 record of the user's own that rises over the station's years, and a climate of the station's series
// under it.
const char* const RisingCO2 = "Rising CO2 over the station's years\r\n"
                              "Year     CO2 (ppm)\r\n"
                              "====================\r\n"
                              "  1990    350.00\r\n"
                              "  2000    370.00\r\n";
const char* const RisingClimate = "The station under a rising CO2\r\n"
                                  " 7.1   : Selvanor Version (August 2023)\r\n"
                                  "Wageningen.Tnx\r\n"
                                  "Wageningen.ETo\r\n"
                                  "Wageningen.PLU\r\n"
                                  "Rising.CO2\r\n";

// A water table at one depth all year, of saline water.
std::string ConstantTableAt(const char* depth) {
    return std::string("Water table at one depth\n"
                       "     7.1   : Selvanor Version (August 2023)\n"
                       "     1     : groundwater table at fixed depth and with constant salinity\n"
                       "\n"
                       "   Day    Depth (m)    ECw (dS/m)\n"
                       "====================================\n"
                       "     1      ") +
           depth + "          4.0\n";
}

// The temperature records warmer by `degrees`, the head of the file as it was.
std::string Warmer(const std::string& file, double degrees) {
    std::string out;
    bool records = false;
    std::size_t at = 0;
    while (at < file.size()) {
        std::size_t end = file.find('\n', at);
        end = end == std::string::npos ? file.size() : end + 1;
        std::string line = file.substr(at, end - at);
        at = end;
        if (records && !rt::Trim(line).empty()) {
            double tmin = 0, tmax = 0;
            EXPECT_EQ(std::sscanf(line.c_str(), "%lf %lf", &tmin, &tmax), 2) << line;
            line = rt::FormatReal(tmin + degrees, 10, 1) + rt::FormatReal(tmax + degrees, 10, 1) + "\r\n";
        }
        if (line.starts_with("=====")) records = true;
        out += line;
    }
    return out;
}

// The main window's Run, to the end of the run: the season's sums, the run window left without keeping
// its outputs.
rep_SeasonTotals RunFromTheMainWindow(test::ScriptedUser& user) {
    rep_SeasonTotals ran;
    user.OnModal("RunMenu", [&](ui::Form& f) {
        auto& r = static_cast<TRunMenu&>(f);
        ASSERT_TRUE(r.ContinueButton.Click());
        ran = SeasonTotals;
        ASSERT_TRUE(r.ExitButton.Click());
        ASSERT_TRUE(r.BitBtnExitNOS.Click());
    });
    EXPECT_TRUE(MainMenu->SimulationButton.Click());
    return ran;
}

struct EditedOnDiskRow {
    const char* file;
    ui::Button TMainMenu::*kind;
    const char* chosen; // what the selection dialog chooses: the file or its climate
    std::string (*edit)(const std::string& shipped); // the hand edit
    const char* folder = "DATA/";
    const char* crop = "Generic.CRO";
};

} // namespace

// A file in use edited by hand and not chosen again: the main window's Run runs what the disk holds, as
// the loader reads it, and leaves the state the loader gives for it; the season shows the values changed.
TEST_F(EditTransitions, EveryFileChangedOnDiskIsWhatRuns) {
    const EditedOnDiskRow rows[] = {
        {"Generic.CRO", &TMainMenu::CropButton, "Generic.CRO",
         [](const std::string& f) { return WithCCx(f, "0.95"); }},
        {"Table.GWT", &TMainMenu::PhreatButton, "Table.GWT",
         [](const std::string&) { return ConstantTableAt("1.50"); }},
        {"Pond.SW0", &TMainMenu::InitialButton, "Pond.SW0",
         [](const std::string& f) { return Replaced(f, "20.00", "35.00"); }},
        {"Field.MAN", &TMainMenu::FieldButton, "Field.MAN",
         [](const std::string& f) { return WithDescription(f, "Edited by hand"); }},
        {"Before.OFF", &TMainMenu::OffSeasonButton, "Before.OFF",
         [](const std::string& f) { return Replaced(f, "    10        25", "    10        60"); }},
        {"DeepLoam.SOL", &TMainMenu::SoilButton, "DeepLoam.SOL",
         [](const std::string& f) { return WithDescription(f, "Edited by hand"); }},
        {"Sprinkler.IRR", &TMainMenu::IrrigationButton, "Sprinkler.IRR",
         [](const std::string& f) { return WithDescription(f, "Edited by hand"); }},
        {"May.CAL", &TMainMenu::CallendarButton, "May.CAL",
         [](const std::string& f) { return Replaced(f, "135    : onset day", "145    : onset day"); }},
        {"Plot.OBS", &TMainMenu::ObservationsButton, "Plot.OBS",
         [](const std::string& f) { return WithDescription(f, "Edited by hand"); }, "OBS/"},
        {"Wageningen.CLI", &TMainMenu::ClimateButton, "Wageningen.CLI",
         [](const std::string& f) { return WithDescription(f, "Edited by hand"); }},
        {"Wageningen.PLU", &TMainMenu::ClimateButton, "Wageningen.CLI",
         [](const std::string& f) { return WithDescription(f, "Edited by hand"); }},
        // Warmer days under a crop in degree-days: its stages are timed by the temperatures that run.
        {"Wageningen.Tnx", &TMainMenu::ClimateButton, "Wageningen.CLI",
         [](const std::string& f) { return Warmer(f, 3.0); }, "DATA/", "GenericGDD.CRO"},
        // The CO2 record its climate names, described anew and its concentration of 2000 doubled.
        {"Rising.CO2", &TMainMenu::ClimateButton, "Rising.CLI",
         [](const std::string& f) {
             return WithDescription(Replaced(f, "  2000    370.00", "  2000    740.00"),
                                    "CO2 raised by hand");
         }},
    };
    folder.Write("DATA/Rising.CO2", RisingCO2);
    folder.Write("DATA/Rising.CLI", RisingClimate);
    folder.Write("DATA/May.CAL", MayCalendar);
    folder.Write("DATA/Before.OFF", PreIrrigation);
    folder.Write("DATA/Table.GWT", ConstantTableAt("1.00"));
    folder.Write(
        "OBS/Plot.OBS",
        test::FieldDataFile("Field data of the season", 1.0, 1, 4, 1992,
                            "    30      22.0     2.0         0.800    0.100          300.0     10.0\n"));
    const SharedStateSnapshot start;
    for (const EditedOnDiskRow& row : rows) {
        SCOPED_TRACE(row.file);
        start.Restore();
        const std::string path = row.folder + std::string(row.file);
        const std::string shipped = folder.Read(path);
        Choose(m->ClimateButton, "Wageningen.CLI");
        Choose(m->CropButton, row.crop);
        if (row.kind == &TMainMenu::OffSeasonButton) {
            Simulation.FirstSimDay = Crop.FirstCropDay - 30;
            Simulation.PeriodFollowsCrop = false;
            m->RefreshMainMenu();
        }
        Choose(m->*row.kind, row.chosen);
        const rep_SeasonTotals before = test::SeasonFromHere();
        const std::string edited = row.edit(shipped);
        ASSERT_NE(edited, shipped);
        folder.Write(path, edited);
        const rep_SeasonTotals ran = RunFromTheMainWindow(user);
        Check("run");
        EXPECT_TRUE(test::SameSeasonSums(ran, test::SeasonFromHere())) << "the season the run window ran";
        if (row.edit(shipped).rfind("Edited by hand", 0) != 0)
            EXPECT_FALSE(test::SameSeasonSums(ran, before)) << "the hand edit changes the season";
        folder.Write(path, shipped);
    }
}

// A copy an editor saved under a new name and then edited by hand (a later sowing, a denser canopy) is a file
// in use like any other: the Run reads it again, and its season is the one the edit gives.
TEST_F(EditTransitions, ACopySavedAsAndEditedOnDiskIsWhatRuns) {
    const struct {
        const char* file;
        ui::Button TMainMenu::*kind;
        const char* editor;
        ui::Button& (*saveAs)(ui::Form&);
        std::string (*edit)(const std::string& saved);
    } rows[] = {
        {"May.CAL", &TMainMenu::CallendarButton, "CalendarForm", &ButtonOf<&TCalendarForm::BitBtnSaveAs>,
         [](const std::string& f) { return Replaced(f, "135    : Day-number", "165    : Day-number"); }},
        {"Generic.CRO", &TMainMenu::CropButton, "CropNewMenu", &ButtonOf<&TCropNewMenu::SaveAsButton>,
         [](const std::string& f) { return WithCCx(f, "0.95"); }},
    };
    folder.Write("DATA/May.CAL", MayCalendar);
    const SharedStateSnapshot start;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        start.Restore();
        const std::string extension = std::string(row.file).substr(std::string(row.file).find('.'));
        const std::string copy = "DATA/Copy" + extension;
        if (folder.Exists(copy)) folder.Remove(copy);
        Choose(m->ClimateButton, "Wageningen.CLI");
        Choose(m->*row.kind, row.file);
        user.OnModal(row.editor, [&](ui::Form& f) {
            user.OnModal("CopyMenu", [](ui::Form& c) {
                auto& d = static_cast<TCopyMenu&>(c);
                test::TypeOver(d.EditNewName, "Copy");
                ASSERT_TRUE(d.CopyButton.Click());
            });
            ASSERT_TRUE(row.saveAs(f).Click());
        });
        OpenEditor(Road::Panel, m->*row.kind, row.file);
        if (HasFatalFailure()) return;
        ASSERT_EQ(row.kind == &TMainMenu::CallendarButton ? CalendarFile : CropFile, "Copy" + extension);
        const rep_SeasonTotals saved = test::SeasonFromHere();
        folder.Write(copy, row.edit(folder.Read(copy)));
        const rep_SeasonTotals ran = RunFromTheMainWindow(user);
        Check("run");
        EXPECT_TRUE(test::SameSeasonSums(ran, test::SeasonFromHere())) << "the season the run window ran";
        EXPECT_FALSE(test::SameSeasonSums(ran, saved)) << "the hand edit of the copy changes the season";
    }
}

// A soil edited by hand (a wetter field capacity) under initial conditions still in use: the run reads the
// soil again and the initial conditions over it, as the loader does, and keeps their standing crop and
// pond. Initial conditions that can no longer be read refuse the run, naming their line, whether or not
// the soil changed with them.
TEST_F(EditTransitions, ASoilChangedOnDiskKeepsTheInitialConditionsInUse) {
    struct Case {
        const char* name;
        bool soilEdited;
        bool iniUnreadable;
    };
    const Case cases[] = {{"soil edited", true, false},
                          {"soil edited, initial conditions unreadable", true, true},
                          {"initial conditions unreadable", false, true}};
    const std::string soil = folder.Read("DATA/DeepLoam.SOL");
    Choose(m->ClimateButton, "Wageningen.CLI");
    Choose(m->CropButton, "Generic.CRO");
    Choose(m->SoilButton, "DeepLoam.SOL");
    Choose(m->InitialButton, "Pond.SW0");
    const SharedStateSnapshot chosen;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        chosen.Restore();
        folder.Write("DATA/DeepLoam.SOL", k.soilEdited ? Replaced(soil, "50.0  30.0", "50.0  36.0") : soil);
        folder.Write("DATA/Pond.SW0", k.iniUnreadable ? Replaced(PondStart, "80.0 ", "8O.0 ") : PondStart);
        if (k.iniUnreadable) {
            user.ExpectMessage(testing::AllOf(testing::HasSubstr("Pond.SW0"), testing::HasSubstr("line 6")));
            ASSERT_TRUE(m->SimulationButton.Click());
            EXPECT_FALSE(RunMenu->Showing());
            EXPECT_TRUE(test::StatesEqual(chosen, SharedStateSnapshot())) << "nothing is taken";
            continue;
        }
        const rep_SeasonTotals ran = RunFromTheMainWindow(user);
        EXPECT_EQ(SWCIniFile, "Pond.SW0");
        EXPECT_EQ(Simulation.StartCanopyCover, 40.0);
        EXPECT_EQ(SoilHorizons[0].FC, 36.0);
        Check("run");
        EXPECT_TRUE(test::SameSeasonSums(ran, test::SeasonFromHere())) << "the season the run window ran";
    }
    folder.Write("DATA/DeepLoam.SOL", soil);
    folder.Write("DATA/Pond.SW0", PondStart);
}

// A crop file edited by hand, then another file in use made unreadable: the run is refused naming that
// file and its line, and nothing of the crop edit is taken while nothing runs.
TEST_F(EditTransitions, AFileInUseThatCanNoLongerBeReadRefusesTheRun) {
    Choose(m->ClimateButton, "Wageningen.CLI");
    Choose(m->CropButton, "Generic.CRO");
    Choose(m->InitialButton, "Pond.SW0");
    const SharedStateSnapshot chosen;
    folder.Write("DATA/Generic.CRO", WithCCx(folder.Read("DATA/Generic.CRO"), "0.95"));
    folder.Write("DATA/Pond.SW0", Replaced(PondStart, "80.0 ", "8O.0 "));
    user.ExpectMessage(testing::AllOf(testing::HasSubstr("Pond.SW0"), testing::HasSubstr("line 6")));
    ASSERT_TRUE(m->SimulationButton.Click());
    EXPECT_FALSE(RunMenu->Showing());
    EXPECT_EQ(Crop.CCx, 0.80);
    EXPECT_TRUE(test::StatesEqual(chosen, SharedStateSnapshot()));
}

// The CO2 record of the climate in use made unreadable by hand: the run is refused naming the record and
// its line, and the state stays the one chosen.
TEST_F(EditTransitions, ACO2RecordThatCanNoLongerBeReadRefusesTheRun) {
    folder.Write("DATA/Rising.CO2", RisingCO2);
    folder.Write("DATA/Rising.CLI", RisingClimate);
    Choose(m->ClimateButton, "Rising.CLI");
    Choose(m->CropButton, "Generic.CRO");
    ASSERT_EQ(CO2File, "Rising.CO2");
    const SharedStateSnapshot chosen;
    folder.Write("DATA/Rising.CO2", Replaced(RisingCO2, "370.00", "37O.00"));
    user.ExpectMessage(testing::AllOf(testing::HasSubstr("Rising.CO2"), testing::HasSubstr("line 5")));
    ASSERT_TRUE(m->SimulationButton.Click());
    EXPECT_FALSE(RunMenu->Showing());
    EXPECT_TRUE(test::StatesEqual(chosen, SharedStateSnapshot()));
}

// START and REPEAT of a single run start from the environment: a file edited by hand while the run
// window is open is read again, and each run is the loader's for the disk.
TEST_F(EditTransitions, StartAndRepeatRunTheFilesOnDisk) {
    Choose(m->ClimateButton, "Wageningen.CLI");
    Choose(m->CropButton, "Generic.CRO");
    const std::string shipped = folder.Read("DATA/Generic.CRO");
    rep_SeasonTotals started, repeated;
    user.OnModal("RunMenu", [&](ui::Form& f) {
        auto& r = static_cast<TRunMenu&>(f);
        folder.Write("DATA/Generic.CRO", WithCCx(shipped, "0.95"));
        ASSERT_TRUE(r.ContinueButton.Click());
        started = SeasonTotals;
        ASSERT_EQ(r.Runner()->RunState(), RunPhase::AllRunsEnded);
        folder.Write("DATA/Generic.CRO", WithCCx(shipped, "0.60"));
        ASSERT_TRUE(r.ContinueButton.Click()); // REPEAT
        if (r.Runner()->RunState() != RunPhase::AllRunsEnded) ASSERT_TRUE(r.ContinueButton.Click());
        repeated = SeasonTotals;
        ASSERT_TRUE(r.ExitButton.Click());
        ASSERT_TRUE(r.BitBtnExitNOS.Click());
    });
    ASSERT_TRUE(m->SimulationButton.Click());
    EXPECT_EQ(Crop.CCx, 0.60) << "closing gives back the environment read again";
    Check("repeated");
    EXPECT_TRUE(test::SameSeasonSums(repeated, test::SeasonFromHere()));
    folder.Write("DATA/Generic.CRO", WithCCx(shipped, "0.95"));
    Choose(m->CropButton, "Generic.CRO");
    EXPECT_TRUE(test::SameSeasonSums(started, test::SeasonFromHere()));
    EXPECT_FALSE(test::SameSeasonSums(repeated, started));
}

// A rain series extended by hand by a year: its editor shows and saves every record of the file, and asks
// nothing of a change on disk, since it shows the file's own records.
TEST_F(EditTransitions, ASeriesExtendedByHandIsEditedWhole) {
    Choose(m->ClimateButton, "Wageningen.CLI");
    const std::string shipped = folder.Read("DATA/Wageningen.PLU");
    const std::size_t records =
        ReadSeriesRecords(folder.Path("DATA/Wageningen.PLU"), SeriesValues::Rain).size();
    std::string extended = shipped;
    for (int day = 0; day < 365; ++day)
        extended += "     1.5\r\n";
    folder.Write("DATA/Wageningen.PLU", extended);
    user.OnModal("DisplayClimMenu", [&](ui::Form& f) {
        auto& w = static_cast<TDisplayClimMenu&>(f);
        user.OnModal("ClimateMenu", [&](ui::Form& e) {
            auto& s = static_cast<TClimateMenu&>(e);
            EXPECT_EQ(s.ClimGridRowCount, static_cast<int>(records) + 365);
            ASSERT_TRUE(test::TypeInto(s.DescriptionEdit, "Edited in the editor"));
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            ASSERT_TRUE(s.SaveButton.Click());
        });
        ASSERT_TRUE(w.PageControlClim.SelectTab(w.TabRain.PageIndex()));
        ASSERT_TRUE(w.DisplayRainButton.Click());
        ASSERT_TRUE(w.MainMenuButton.Click());
    });
    OpenEditor(Road::Panel, m->ClimateButton, "Wageningen.CLI");
    EXPECT_EQ(ReadSeriesRecords(folder.Path("DATA/Wageningen.PLU"), SeriesValues::Rain).size(),
              records + 365);
    EXPECT_EQ(RainDescription, "Edited in the editor");
    EXPECT_EQ(RainRecord.RecordCount, static_cast<int>(records) + 365);
    Check("saved");
}

namespace {

// The ways out of an editor; the last two with a value out of its field's range typed and not yet left.
enum class EditorExit { MainMenuYes, SaveAs, Cancel, CloseBox, CloseBoxOutOfRangeNo, CloseBoxOutOfRangeYes };

const char* ExitName(EditorExit exit) {
    switch (exit) {
    case EditorExit::MainMenuYes:
        return "Main Menu -> Yes";
    case EditorExit::SaveAs:
        return "Save as";
    case EditorExit::Cancel:
        return "Cancel";
    case EditorExit::CloseBox:
        return "the close box";
    case EditorExit::CloseBoxOutOfRangeNo:
        return "the close box over a value out of range -> No";
    case EditorExit::CloseBoxOutOfRangeYes:
        return "the close box over a value out of range -> Yes";
    }
    return "";
}

struct EditorExitRow {
    const char* file;
    ui::Button TMainMenu::*kind;
    const char* editor;
    ui::Edit& (*description)(ui::Form&);
    ui::Button& (*leave)(ui::Form&);  // Main Menu, which asks to save the edits
    ui::Button& (*saveAs)(ui::Form&); // none for the series
    ui::Button& (*cancel)(ui::Form&);
    ui::Edit& (*ranged)(ui::Form&); // a field whose exit refuses a value beyond its maximum
    const char* beyond;             // such a value (the field does not hold its maximum)
    const char* folder = "DATA/";
    ui::TabSheet TDisplayClimMenu::*page = nullptr;
    ui::Button TDisplayClimMenu::*display = nullptr;
};

} // namespace

// Every editor, and every way out of it, after a save refused: the copy the save writes beside the file
// cannot be made (a folder holds its name). The refusal names the file and keeps the editor open with the
// edits; the file holds its bytes and the state is as it was. Then each way out leaves the editor: Main
// Menu -> Yes (the copy free again) writes the edits, Save as writes them under a new name, Cancel and the
// close box (No) write nothing; the state is then what the loader gives for the files on disk. The close
// box leaves in one press with a value out of its field's range typed too: refused with a word and given
// back, No writes nothing and Yes writes what Main Menu -> Yes wrote, never the field's limit.
TEST_F(EditTransitions, EveryEditorIsLeftByEveryExitAfterARefusedSaveWithItsFileAsItWas) {
    const EditorExitRow rows[] = {
        {"DeepLoam.SOL", &TMainMenu::SoilButton, "SoilNewMenu", &EditOf<&TSoilNewMenu::ProfDescriptionEdit>,
         &ButtonOf<&TSoilNewMenu::SaveButton>, &ButtonOf<&TSoilNewMenu::SaveAsButton>,
         &ButtonOf<&TSoilNewMenu::CancelButton>, &EditOf<&TSoilNewMenu::EditCN>, "250"},
        {"Shallow.GWT", &TMainMenu::PhreatButton, "GroundWaterMenu",
         &EditOf<&TGroundWaterMenu::EditDescription>, &ButtonOf<&TGroundWaterMenu::SaveButton>,
         &ButtonOf<&TGroundWaterMenu::SaveAsButton>, &ButtonOf<&TGroundWaterMenu::CancelButton>,
         &EditOf<&TGroundWaterMenu::EditECw>, "500"},
        {"Sprinkler.IRR", &TMainMenu::IrrigationButton, "IrrigationMenu",
         &EditOf<&TIrrigationMenu::IrriDescriptionEdit>, &ButtonOf<&TIrrigationMenu::SaveButton>,
         &ButtonOf<&TIrrigationMenu::SaveDiskButton>, &ButtonOf<&TIrrigationMenu::CancelButton>,
         &EditOf<&TIrrigationMenu::EditECw>, "40"},
        {"Field.MAN", &TMainMenu::FieldButton, "ManagementMenu",
         &EditOf<&TManagementMenu::ManDescriptionEdit>, &ButtonOf<&TManagementMenu::MainMenuButton>,
         &ButtonOf<&TManagementMenu::SaveAsButton>, &ButtonOf<&TManagementMenu::CancelButton>,
         &EditOf<&TManagementMenu::EditProcentMulch>, "170"},
        {"Pond.SW0", &TMainMenu::InitialButton, "IniCondMenu", &EditOf<&TIniCondMenu::EditDescription>,
         &ButtonOf<&TIniCondMenu::MainMenuButton>, &ButtonOf<&TIniCondMenu::SaveButton>,
         &ButtonOf<&TIniCondMenu::CancelButton>, &EditOf<&TIniCondMenu::EditCCini>, "170"},
        {"Wageningen.CLI", &TMainMenu::ClimateButton, "DisplayClimMenu",
         &EditOf<&TDisplayClimMenu::DescriptionEdit>, &ButtonOf<&TDisplayClimMenu::MainMenuButton>,
         &ButtonOf<&TDisplayClimMenu::SaveAsButton>, &ButtonOf<&TDisplayClimMenu::CancelButton>,
         &EditOf<&TDisplayClimMenu::EditFromCO2>, "3000"},
        {"Before.OFF", &TMainMenu::OffSeasonButton, "OffSeasonForm",
         &EditOf<&TOffSeasonForm::DescriptionEdit>, &ButtonOf<&TOffSeasonForm::MainButton>,
         &ButtonOf<&TOffSeasonForm::SaveButton>, &ButtonOf<&TOffSeasonForm::CancelButton>,
         &EditOf<&TOffSeasonForm::EditEffectEvap>, "170"},
        {"May.CAL", &TMainMenu::CallendarButton, "CalendarForm",
         &EditOf<&TCalendarForm::CalendarDescriptionEdit>, &ButtonOf<&TCalendarForm::MainButton>,
         &ButtonOf<&TCalendarForm::BitBtnSaveAs>, &ButtonOf<&TCalendarForm::BitBtnCancel>,
         &EditOf<&TCalendarForm::EditYearOnset>, "3000"},
        {"Plot.OBS", &TMainMenu::ObservationsButton, "ObsInputForm",
         &EditOf<&TObsInputForm::ObsDescriptionEdit>, &ButtonOf<&TObsInputForm::MainMenuButton>,
         &ButtonOf<&TObsInputForm::SaveAsButton>, &ButtonOf<&TObsInputForm::CancelButton>,
         &EditOf<&TObsInputForm::EditZsoil>, "170", "OBS/"},
        {"Wageningen.PLU", &TMainMenu::ClimateButton, "ClimateMenu", &EditOf<&TClimateMenu::DescriptionEdit>,
         &ButtonOf<&TClimateMenu::SaveButton>, nullptr, &ButtonOf<&TClimateMenu::CancelButton>,
         &EditOf<&TClimateMenu::EditSet>, "50000", "DATA/", &TDisplayClimMenu::TabRain,
         &TDisplayClimMenu::DisplayRainButton},
        {"Wageningen.ETo", &TMainMenu::ClimateButton, "ClimateMenu", &EditOf<&TClimateMenu::DescriptionEdit>,
         &ButtonOf<&TClimateMenu::SaveButton>, nullptr, &ButtonOf<&TClimateMenu::CancelButton>,
         &EditOf<&TClimateMenu::EditSet>, "5000", "DATA/", &TDisplayClimMenu::TabETo,
         &TDisplayClimMenu::DisplayEToButton},
        {"Wageningen.Tnx", &TMainMenu::ClimateButton, "ClimateTmpMenu",
         &EditOf<&TClimateTmpMenu::DescriptionEdit>, &ButtonOf<&TClimateTmpMenu::SaveButton>, nullptr,
         &ButtonOf<&TClimateTmpMenu::CancelButton>, &EditOf<&TClimateTmpMenu::EditSetTmin>, "500", "DATA/",
         &TDisplayClimMenu::TabTemp, &TDisplayClimMenu::DisplayTempButton},
        {"Generic.CRO", &TMainMenu::CropButton, "CropNewMenu", &EditOf<&TCropNewMenu::CropDescriptionEdit>,
         &ButtonOf<&TCropNewMenu::SaveButton>, &ButtonOf<&TCropNewMenu::SaveAsButton>,
         &ButtonOf<&TCropNewMenu::CancelButton>, &EditOf<&TCropNewMenu::EditCCx>, "170"},
        {"Meadow.CRO", &TMainMenu::CropButton, "CropPlusMenu", &EditOf<&TCropNewMenu::CropDescriptionEdit>,
         &ButtonOf<&TCropNewMenu::SaveButton>, &ButtonOf<&TCropNewMenu::SaveAsButton>,
         &ButtonOf<&TCropNewMenu::CancelButton>, &EditOf<&TCropNewMenu::EditCCx>, "170"},
    };
    CreateCropPerennialForms();
    ReadCropFile(DataPath + "Generic.CRO");
    test::WriteAsMeadow("Meadow.CRO", "meadow");
    folder.Write("DATA/May.CAL", MayCalendar);
    folder.Write("DATA/Before.OFF", PreIrrigation);
    folder.Write(
        "OBS/Plot.OBS",
        test::FieldDataFile("Field data of the season", 1.0, 1, 4, 1992,
                            "    30      22.0     2.0         0.800    0.100          300.0     10.0\n"));
    const SharedStateSnapshot start;
    for (const EditorExitRow& row : rows) {
        std::string savedByMainMenu; // the edits as Main Menu -> Yes writes them
        for (EditorExit exit :
             {EditorExit::MainMenuYes, EditorExit::SaveAs, EditorExit::Cancel, EditorExit::CloseBox,
              EditorExit::CloseBoxOutOfRangeNo, EditorExit::CloseBoxOutOfRangeYes}) {
            if (exit == EditorExit::SaveAs && !row.saveAs) continue;
            SCOPED_TRACE(std::string(row.file) + ", " + ExitName(exit));
            start.Restore();
            const std::string path = row.folder + std::string(row.file);
            const std::string chosen = row.display ? "Wageningen.CLI" : row.file;
            Choose(m->ClimateButton, "Wageningen.CLI");
            if (row.kind == &TMainMenu::OffSeasonButton) {
                Simulation.FirstSimDay = Crop.FirstCropDay - 30;
                Simulation.PeriodFollowsCrop = false;
                m->RefreshMainMenu();
            }
            Choose(m->*row.kind, chosen);
            if (HasFatalFailure()) return;
            const std::string bytes = folder.Read(path);
            const std::string blocked = path + ".new~";
            const std::string copyName = std::string("Copy") + rt::ExtractFileExt(row.file);
            folder.Write(blocked + "/held", "the copy cannot be written here");
            bool asked = false; // the close box asked about the edits
            const auto edit = [&](ui::Form& f) {
                ASSERT_TRUE(test::TypeInto(row.description(f), "Edited in the editor"));
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                user.ExpectMessage(testing::HasSubstr(row.file));
                // What the editor holds of the state while it is open (the page shown, its working onset)
                // is its own: the save refused must leave the state as it was just before it.
                const SharedStateSnapshot beforeSave;
                // The crop editors raise the refusal out of the click, which shows it as the message above.
                row.leave(f).Click();
                EXPECT_TRUE(f.Showing()) << "a refused save keeps the editor open";
                EXPECT_EQ(rt::Trim(row.description(f).Text()), "Edited in the editor") << "with the edits";
                EXPECT_EQ(folder.Read(path), bytes) << "a refused save leaves the file's bytes";
                EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), beforeSave)) << "and the state";
                switch (exit) {
                case EditorExit::MainMenuYes:
                    folder.Remove(blocked);
                    test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                    EXPECT_TRUE(row.leave(f).Click());
                    break;
                case EditorExit::SaveAs:
                    user.OnModal("CopyMenu", [&](ui::Form& c) {
                        auto& copy = static_cast<TCopyMenu&>(c);
                        test::TypeOver(copy.EditNewName, rt::ChangeFileExt(copyName, ""));
                        test::TypeOver(copy.EditDescription, "Edited in the editor");
                        ASSERT_TRUE(copy.CopyButton.Click());
                    });
                    EXPECT_TRUE(row.saveAs(f).Click());
                    break;
                case EditorExit::Cancel:
                    EXPECT_TRUE(row.cancel(f).Click());
                    break;
                case EditorExit::CloseBox:
                    // The editors whose close box asks about the edits are answered No; the others ask
                    // nothing.
                    test::AnswerConfirm(user, &TConfirmForm::BitBtnNo);
                    f.CloseByUser();
                    user.DropScripts("ConfirmForm");
                    break;
                case EditorExit::CloseBoxOutOfRangeNo:
                case EditorExit::CloseBoxOutOfRangeYes: {
                    const bool yes = exit == EditorExit::CloseBoxOutOfRangeYes;
                    if (yes) folder.Remove(blocked);
                    ui::Edit& field = row.ranged(f);
                    test::ShowSheetsOf(field);
                    test::TypeOver(field, row.beyond);
                    // A close box that presses the exit button leaves the field as that button does: its
                    // refusal is the word (one that cancels gives the field back without one).
                    const ui::Button* button = f.CloseBoxButton;
                    if (button && button->CanUserAct() && !button->Cancel &&
                        button->ModalResult != ui::mrCancel)
                        user.ExpectMessage(testing::HasSubstr("larger than Maximum"));
                    test::AnswerConfirm(user, yes ? &TConfirmForm::BitBtnYes : &TConfirmForm::BitBtnNo);
                    EXPECT_TRUE(f.CloseByUser()) << "one press of the close box leaves";
                    asked = user.DropScripts("ConfirmForm") == 0;
                    break;
                }
                }
                EXPECT_FALSE(f.Showing()) << "the editor is left";
                if (f.Showing()) f.ModalResult = ui::mrCancel;
            };
            if (row.display) {
                user.OnModal("DisplayClimMenu", [&](ui::Form& f) {
                    auto& w = static_cast<TDisplayClimMenu&>(f);
                    user.OnModal(row.editor, edit);
                    ASSERT_TRUE(w.PageControlClim.SelectTab((w.*row.page).PageIndex()));
                    ASSERT_TRUE((w.*row.display).Click());
                    ASSERT_TRUE(w.CancelButton.Click());
                });
            } else {
                user.OnModal(row.editor, edit);
            }
            // Every other kind by the selection dialog's Display/Update, the others by the side panel.
            OpenEditor((&row - rows) % 2 == 1 ? Road::Dialog : Road::Panel, m->*row.kind, chosen);
            if (folder.Exists(blocked)) folder.Remove(blocked);
            if (exit == EditorExit::MainMenuYes) {
                savedByMainMenu = folder.Read(path);
                EXPECT_EQ(savedByMainMenu.rfind("Edited in the editor", 0), 0u) << "Yes writes the edits";
            } else if (exit == EditorExit::CloseBoxOutOfRangeYes && asked) {
                // The edits and the value the field held, as Main Menu -> Yes wrote them: never the limit
                // put in place of a value refused, which nobody typed.
                EXPECT_EQ(folder.Read(path), savedByMainMenu) << "Yes writes the edits the editor holds";
            } else {
                EXPECT_EQ(folder.Read(path), bytes) << "the file keeps its bytes";
            }
            if (exit == EditorExit::SaveAs)
                EXPECT_EQ(folder.Read(row.folder + copyName).rfind("Edited in the editor", 0), 0u);
            Check(ExitName(exit));
            // The next exit starts from the files as they were.
            if (exit == EditorExit::SaveAs) folder.Remove(row.folder + copyName);
            folder.Write(path, bytes);
        }
    }
}

namespace {

// An editor's table, and a cell of it that holds a value of the file.
struct TableExitRow {
    const char* file;
    ui::Button TMainMenu::*kind;
    const char* editor;
    ui::Edit& (*description)(ui::Form&);
    ui::Button& (*leave)(ui::Form&); // Main Menu, which asks to save the edits
    ui::Button& (*cancel)(ui::Form&);
    ui::StringGrid& (*grid)(ui::Form&);
    int col, row;
    const char* beyond; // a value beyond the column's limits
    const char* word;   // what the refusal says of it
    const char* folder = "DATA/";
    ui::TabSheet TDisplayClimMenu::*page = nullptr;
    ui::Button TDisplayClimMenu::*display = nullptr;
    const char* crop = nullptr; // the crop chosen first, where the table is one of its kind
};

template <auto Member> ui::StringGrid& GridOf(ui::Form& f) {
    return static_cast<typename MemberOf<decltype(Member)>::Class&>(f).*Member;
}

enum class TableExit { Cancel, CloseBoxNo, CloseBoxYes };

const char* TableExitName(TableExit exit) {
    switch (exit) {
    case TableExit::Cancel:
        return "Cancel";
    case TableExit::CloseBoxNo:
        return "the close box -> No";
    case TableExit::CloseBoxYes:
        return "the close box -> Yes";
    }
    return "";
}

} // namespace

// Every editor with a table, left with a cell typed beyond its limits and not yet left, as an edit field is
// left: Cancel in one press and without a word, the close box in one press, the value refused with a word
// where the close box asks about the edits; the cell shows again what it held before the typing, never the
// limit in its place. Cancel and No write nothing; Yes writes the other edits, as Main Menu -> Yes wrote
// them without the cell; the state is then what the loader gives for the files on disk. A cell left for
// another with text typed in it is refused by its name and given back, in every table.
TEST_F(EditTransitions, EveryEditorsTableIsLeftWhateverACellHolds) {
    const TableExitRow rows[] = {
        {"Sprinkler.IRR", &TMainMenu::IrrigationButton, "IrrigationMenu",
         &EditOf<&TIrrigationMenu::IrriDescriptionEdit>, &ButtonOf<&TIrrigationMenu::SaveButton>,
         &ButtonOf<&TIrrigationMenu::CancelButton>, &GridOf<&TIrrigationMenu::EventGrid>, 3, 1, "900",
         "larger than Maximum"},
        {"SalineRules.IRR", &TMainMenu::IrrigationButton, "IrrigationMenu",
         &EditOf<&TIrrigationMenu::IrriDescriptionEdit>, &ButtonOf<&TIrrigationMenu::SaveButton>,
         &ButtonOf<&TIrrigationMenu::CancelButton>, &GridOf<&TIrrigationMenu::ParamGrid>, 4, 2, "-3",
         "smaller than Minimum"},
        {"Shallow.GWT", &TMainMenu::PhreatButton, "GroundWaterMenu",
         &EditOf<&TGroundWaterMenu::EditDescription>, &ButtonOf<&TGroundWaterMenu::SaveButton>,
         &ButtonOf<&TGroundWaterMenu::CancelButton>, &GridOf<&TGroundWaterMenu::ObservationsGrid>, 3, 2, "50",
         "larger than Maximum"},
        {"Before.OFF", &TMainMenu::OffSeasonButton, "OffSeasonForm",
         &EditOf<&TOffSeasonForm::DescriptionEdit>, &ButtonOf<&TOffSeasonForm::MainButton>,
         &ButtonOf<&TOffSeasonForm::CancelButton>, &GridOf<&TOffSeasonForm::BeforeGrid>, 3, 1, "900",
         "larger than Maximum"},
        {"Plot.OBS", &TMainMenu::ObservationsButton, "ObsInputForm",
         &EditOf<&TObsInputForm::ObsDescriptionEdit>, &ButtonOf<&TObsInputForm::MainMenuButton>,
         &ButtonOf<&TObsInputForm::CancelButton>, &GridOf<&TObsInputForm::ObservationsGrid>, 3, 1, "170",
         "larger than Maximum", "OBS/"},
        {"Cut.MAN", &TMainMenu::FieldButton, "ManagementMenu", &EditOf<&TManagementMenu::ManDescriptionEdit>,
         &ButtonOf<&TManagementMenu::MainMenuButton>, &ButtonOf<&TManagementMenu::CancelButton>,
         &GridOf<&TManagementMenu::EventGrid>, 2, 2, "5000", "larger than Maximum", "DATA/", nullptr, nullptr,
         "Meadow.CRO"},
        {"Wageningen.PLU", &TMainMenu::ClimateButton, "ClimateMenu", &EditOf<&TClimateMenu::DescriptionEdit>,
         &ButtonOf<&TClimateMenu::SaveButton>, &ButtonOf<&TClimateMenu::CancelButton>,
         &GridOf<&TClimateMenu::ClimateGrid>, 4, 3, "50000", "larger than Maximum", "DATA/",
         &TDisplayClimMenu::TabRain, &TDisplayClimMenu::DisplayRainButton},
        {"Wageningen.Tnx", &TMainMenu::ClimateButton, "ClimateTmpMenu",
         &EditOf<&TClimateTmpMenu::DescriptionEdit>, &ButtonOf<&TClimateTmpMenu::SaveButton>,
         &ButtonOf<&TClimateTmpMenu::CancelButton>, &GridOf<&TClimateTmpMenu::ClimateGrid>, 4, 3, "90",
         "larger than Maximum", "DATA/", &TDisplayClimMenu::TabTemp, &TDisplayClimMenu::DisplayTempButton},
    };
    CreateCropPerennialForms();
    ReadCropFile(DataPath + "Generic.CRO");
    test::WriteAsMeadow("Meadow.CRO", "meadow");
    ReadCropFile(DataPath + "Generic.CRO");
    folder.Write("DATA/Before.OFF", PreIrrigation);
    folder.Write(
        "OBS/Plot.OBS",
        test::FieldDataFile("Field data of the season", 1.0, 1, 4, 1992,
                            "    30      22.0     2.0         0.800    0.100          300.0     10.0\n"));
    const SharedStateSnapshot start;
    for (const TableExitRow& row : rows) {
        const std::string path = row.folder + std::string(row.file);
        const std::string chosen = row.display ? "Wageningen.CLI" : row.file;
        // The edits of the description as Main Menu -> Yes writes them.
        std::string savedByMainMenu;
        const auto open = [&](const std::function<void(ui::Form&)>& work) {
            start.Restore();
            Choose(m->ClimateButton, "Wageningen.CLI");
            if (row.crop) {
                Choose(m->CropButton, row.crop);
                if (!folder.Exists(path)) {
                    // Field practices with a schedule of cuttings on days 30 and 60 of the meadow's season.
                    SetFieldManagementToNone();
                    ManagementDescription = "Two cuttings";
                    FieldManagement.CuttingsOn = true;
                    FieldManagement.CuttingsGenerated = false;
                    SaveFieldManagement(folder.Path(path));
                    AppendCuttingsList(folder.Path(path), {30, 60}, {});
                }
            }
            if (row.kind == &TMainMenu::OffSeasonButton) {
                Simulation.FirstSimDay = Crop.FirstCropDay - 30;
                Simulation.PeriodFollowsCrop = false;
                m->RefreshMainMenu();
            }
            Choose(m->*row.kind, chosen);
            if (HasFatalFailure()) return;
            if (row.display) {
                user.OnModal("DisplayClimMenu", [&](ui::Form& f) {
                    auto& w = static_cast<TDisplayClimMenu&>(f);
                    user.OnModal(row.editor, work);
                    ASSERT_TRUE(w.PageControlClim.SelectTab((w.*row.page).PageIndex()));
                    ASSERT_TRUE((w.*row.display).Click());
                    ASSERT_TRUE(w.CancelButton.Click());
                });
            } else {
                user.OnModal(row.editor, work);
            }
            OpenEditor(Road::Panel, m->*row.kind, chosen);
        };
        SCOPED_TRACE(row.file);
        open([&](ui::Form& f) {
            ASSERT_TRUE(test::TypeInto(row.description(f), "Edited in the editor"));
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            EXPECT_TRUE(row.leave(f).Click());
            EXPECT_FALSE(f.Showing());
            if (f.Showing()) f.ModalResult = ui::mrCancel;
        });
        if (HasFatalFailure()) return;
        savedByMainMenu = folder.Read(path);
        ASSERT_EQ(savedByMainMenu.rfind("Edited in the editor", 0), 0u) << "Yes writes the edits";
        const std::string bytes = WithDescription(savedByMainMenu, "Before the edits");
        for (TableExit exit : {TableExit::Cancel, TableExit::CloseBoxNo, TableExit::CloseBoxYes}) {
            SCOPED_TRACE(TableExitName(exit));
            folder.Write(path, bytes);
            open([&](ui::Form& f) {
                ASSERT_TRUE(test::TypeInto(row.description(f), "Edited in the editor"));
                ui::StringGrid& grid = row.grid(f);
                test::ShowSheetsOf(grid);
                const std::string held = grid.Cells(row.col, row.row);
                ASSERT_FALSE(rt::Trim(held).empty());
                ASSERT_TRUE(grid.EditCell(row.col, row.row, row.beyond));
                if (exit == TableExit::Cancel) {
                    EXPECT_TRUE(row.cancel(f).Click()) << "Cancel leaves in one press";
                } else {
                    // Every one of these close boxes asks about the edits: it refuses the value with a word.
                    user.ExpectMessage(testing::HasSubstr(row.word));
                    test::AnswerConfirm(user, exit == TableExit::CloseBoxYes ? &TConfirmForm::BitBtnYes
                                                                             : &TConfirmForm::BitBtnNo);
                    EXPECT_TRUE(f.CloseByUser()) << "one press of the close box leaves";
                    EXPECT_EQ(user.DropScripts("ConfirmForm"), 0u) << "the close box asks about the edits";
                }
                EXPECT_FALSE(f.Showing()) << "the editor is left";
                EXPECT_EQ(grid.Cells(row.col, row.row), held)
                    << "the cell shows what it held before the typing";
                if (f.Showing()) f.ModalResult = ui::mrCancel;
            });
            if (HasFatalFailure()) return;
            if (exit == TableExit::CloseBoxYes)
                EXPECT_TRUE(folder.Read(path) == savedByMainMenu) << "Yes writes the edits the editor holds";
            else
                EXPECT_TRUE(folder.Read(path) == bytes) << "the file keeps its bytes";
            Check(TableExitName(exit));
        }
        // The cell left by a click on another cell: text is refused naming the cell's variable, and (in the
        // series editors, which put no limit in its place) so is a value beyond the limits; either way the
        // cell shows again what it held. Main Menu -> Yes then writes what it wrote without the cell: no
        // value nobody typed, no record left without its value.
        {
            SCOPED_TRACE("the cell left");
            folder.Write(path, bytes);
            open([&](ui::Form& f) {
                ASSERT_TRUE(test::TypeInto(row.description(f), "Edited in the editor"));
                ui::StringGrid& grid = row.grid(f);
                test::ShowSheetsOf(grid);
                const std::string held = grid.Cells(row.col, row.row);
                // The field data's heading ("Mean") does not say which variable it is: the word names it.
                const std::string name = std::string(row.editor) == "ObsInputForm"
                                             ? "canopy cover mean"
                                             : ColumnHeading(grid, row.col);
                std::vector<std::pair<std::string, std::string>> typings = {
                    {"abc", name + ": \"abc\" is not a number"}};
                if (row.display) typings.emplace_back(row.beyond, row.word);
                for (const auto& [typed, word] : typings) {
                    SCOPED_TRACE(typed);
                    ASSERT_TRUE(grid.EditCell(row.col, row.row, typed));
                    const size_t shown = user.Messages().size();
                    user.ExpectMessage(testing::HasSubstr(word));
                    grid.SelectCell(row.col, row.row == 1 ? 2 : 1);
                    EXPECT_EQ(user.Messages().size(), shown + 1) << "the value is refused with a word";
                    EXPECT_EQ(grid.Cells(row.col, row.row), held) << "the cell shows what it held";
                }
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                EXPECT_TRUE(row.leave(f).Click());
                EXPECT_FALSE(f.Showing()) << "the editor is left";
                if (f.Showing()) f.ModalResult = ui::mrCancel;
            });
            if (HasFatalFailure()) return;
            EXPECT_TRUE(folder.Read(path) == savedByMainMenu) << "Yes writes the edits, not the cell";
            Check("the cell left");
        }
        folder.Write(path, bytes);
    }
}

// A save whose file the loader's step refuses, for a reason outside the editor (the initial conditions in
// use, which the field practices are taken with, broken on disk while the editor is open): the refusal
// names that file, and the practices keep their bytes and the state its values, where the file was
// written before it was taken and then kept what the state did not.
TEST_F(EditTransitions, AManagementSaveTheLoaderRefusesLeavesTheFileAsItWas) {
    Choose(m->ClimateButton, "Wageningen.CLI");
    Choose(m->FieldButton, "Field.MAN");
    Choose(m->InitialButton, "Pond.SW0");
    ASSERT_EQ(ManagementFile, "Field.MAN");
    const std::string practices = folder.Read("DATA/Field.MAN");
    user.OnModal("ManagementMenu", [&](ui::Form& f) {
        auto& e = static_cast<TManagementMenu&>(f);
        ASSERT_TRUE(test::TypeInto(e.ManDescriptionEdit, "Edited in the editor"));
        folder.Write("DATA/Pond.SW0",
                     Replaced(PondStart, "     0.00  : electrical", "     salty : electrical"));
        const SharedStateSnapshot beforeSave;
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        user.ExpectMessage(testing::AllOf(testing::HasSubstr("Pond.SW0"), testing::HasSubstr("line 7")));
        ASSERT_TRUE(e.MainMenuButton.Click());
        EXPECT_TRUE(f.Showing()) << "the editor stays open with the edits";
        EXPECT_EQ(folder.Read("DATA/Field.MAN"), practices) << "the practices keep their bytes";
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), beforeSave)) << "and the state its values";
        folder.Write("DATA/Pond.SW0", PondStart);
        ASSERT_TRUE(e.CancelButton.Click());
    });
    OpenEditor(Road::Panel, m->FieldButton, "Field.MAN");
    EXPECT_EQ(folder.Read("DATA/Field.MAN"), practices);
    Check("left by Cancel");
}

namespace {

// Every file under a folder, by its path there, with its bytes.
std::map<std::string, std::string> FilesUnder(const std::string& Folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(Folder).string()] = rt::ReadRawFile(entry.path().string());
    return files;
}

// The files made, gone or changed from `Before` to `After`.
std::vector<std::string> FilesChanged(const std::map<std::string, std::string>& Before,
                                      const std::map<std::string, std::string>& After) {
    std::vector<std::string> changed;
    for (const auto& [name, bytes] : After) {
        const auto was = Before.find(name);
        if (was == Before.end())
            changed.push_back(name + " made");
        else if (was->second != bytes)
            changed.push_back(name + " changed");
    }
    for (const auto& [name, bytes] : Before)
        if (!After.count(name)) changed.push_back(name + " gone");
    return changed;
}

// The selection dialog of a kind opened on its Create (after `radio`, where the kind has several).
void OpenCreation(EditTransitions& t, ui::Button& kind, ui::RadioButton TSelectMenu::*radio = nullptr) {
    t.user.OnModal("SelectMenu", [radio](ui::Form& f) {
        auto& s = static_cast<TSelectMenu&>(f);
        if (radio) ASSERT_TRUE((s.*radio).Click());
        ASSERT_TRUE(s.CreateButton.Click());
    });
    ASSERT_TRUE(kind.Click());
    ASSERT_TRUE(t.m->SelectButton.Click());
}

// The climate creation dialog, its series picked from the example's.
void PickExampleSeries(EditTransitions& t, TCreateClimMenu& w) {
    for (const auto& [radio, series] : {std::pair{&w.RadioTemp, "Wageningen.Tnx"},
                                        {&w.RadioETo, "Wageningen.ETo"},
                                        {&w.RadioRain, "Wageningen.PLU"}}) {
        ASSERT_TRUE(radio->Click());
        test::PickInSelectMenu(t.user, series);
        ASSERT_TRUE(w.SelectButton.Click());
    }
}

struct CreationRow {
    const char* file; // the new file, named "New"
    const char* dialog;
    ui::Edit& (*name)(ui::Form&);
    // What the dialog needs picked to create the file.
    std::function<void(EditTransitions&, ui::Form&)> pick;
    ui::Button& (*create)(ui::Form&);
    ui::Button& (*cancel)(ui::Form&);
    // Opens the dialog from the main window (its script registered for `dialog`).
    std::function<void(EditTransitions&)> open;
    // A file in use the new file is taken with, whose text `from`, broken into `to` on disk, the loader's
    // step refuses; none where nothing the new file is taken with is read from a file.
    const char* takenWith = nullptr;
    const char* from = nullptr;
    const char* to = nullptr;
};

enum class CreationRefused { CopyCannotBeWritten, LoaderRefuses };

} // namespace

// Every creation dialog that writes a new input file, its creation refused: the copy written beside the
// new file cannot be made (a folder holds its name), or the loader's step refuses the new file (the
// initial conditions it is taken with broken on disk meanwhile). The refusal names the file; the dialog
// stays open; the folder holds the files it held, each with its bytes, and no new file nor a copy beside
// it; the state is as just before the creation. Cancel then leaves the dialog, and the state is what the
// loader gives for the files on disk.
TEST_F(EditTransitions, EveryCreationRefusedLeavesTheFilesAndTheStateAsTheyWere) {
    const CreationRow rows[] = {
        {"DATA/New.SOL",
         "CreateSoilMenu",
         &EditOf<&TCreateSoilMenu::EditFileName>,
         {},
         &ButtonOf<&TCreateSoilMenu::CreateButton>,
         &ButtonOf<&TCreateSoilMenu::CancelButton>,
         [](EditTransitions& t) { OpenCreation(t, t.m->SoilButton); }},
        {"DATA/New.MAN",
         "CreateManagementMenu",
         &EditOf<&TCreateManagementMenu::EditFileName>,
         {},
         &ButtonOf<&TCreateManagementMenu::CreateButton>,
         &ButtonOf<&TCreateManagementMenu::CancelButton>,
         [](EditTransitions& t) { OpenCreation(t, t.m->FieldButton); },
         "Pond.SW0",
         "     0.00  : electrical",
         "     salty : electrical"},
        {"DATA/New.CRO",
         "CreateCropMenu",
         &EditOf<&TCreateCropMenu::EditFileName>,
         {},
         &ButtonOf<&TCreateCropMenu::CreateButton>,
         &ButtonOf<&TCreateCropMenu::CancelButton>,
         [](EditTransitions& t) { OpenCreation(t, t.m->CropButton); },
         "Pond.SW0",
         "     0.00  : electrical",
         "     salty : electrical"},
        {"DATA/New.CLI", "CreateClimMenu", &EditOf<&TCreateClimMenu::EditFileName>,
         [](EditTransitions& t, ui::Form& f) { PickExampleSeries(t, static_cast<TCreateClimMenu&>(f)); },
         &ButtonOf<&TCreateClimMenu::CreateClimButton>, &ButtonOf<&TCreateClimMenu::CancelButton>,
         [](EditTransitions& t) { OpenCreation(t, t.m->ClimateButton, &TSelectMenu::RadioCreate3); }},
        {"DATA/New.PLU",
         "CreateMenu",
         &EditOf<&TCreateMenu::EditFileName>,
         {},
         &ButtonOf<&TCreateMenu::CreateButton>,
         &ButtonOf<&TCreateMenu::CancelButton>,
         [](EditTransitions& t) {
             // From the climate creation dialog, left by Cancel once the new series is given up.
             t.user.OnModal("CreateClimMenu", [](ui::Form& f) {
                 auto& w = static_cast<TCreateClimMenu&>(f);
                 ASSERT_TRUE(w.RadioRain.Click());
                 ASSERT_TRUE(w.CreateButton.Click());
                 ASSERT_TRUE(w.CancelButton.Click());
             });
             OpenCreation(t, t.m->ClimateButton, &TSelectMenu::RadioCreate3);
         }},
    };
    CreateSoilForms();
    Choose(m->ClimateButton, "Wageningen.CLI");
    Choose(m->InitialButton, "Pond.SW0");
    const SharedStateSnapshot start;
    for (const CreationRow& row : rows)
        for (CreationRefused refusal :
             {CreationRefused::CopyCannotBeWritten, CreationRefused::LoaderRefuses}) {
            if (refusal == CreationRefused::LoaderRefuses && !row.takenWith) continue;
            const bool blocked = refusal == CreationRefused::CopyCannotBeWritten;
            SCOPED_TRACE(std::string(row.dialog) +
                         (blocked ? ", the copy cannot be written" : ", the loader refuses"));
            start.Restore();
            m->RefreshMainMenu();
            const std::string copy = std::string(row.file) + ".new~";
            user.OnModal(row.dialog, [&](ui::Form& f) {
                if (row.pick) row.pick(*this, f);
                if (HasFatalFailure()) return;
                test::TypeOver(row.name(f), "New");
                const std::map<std::string, std::string> files = FilesUnder(folder.Path("DATA"));
                // The file taken with the new one, broken and put back by hand (not by the program, whose
                // writes of a user's file outside the save step fail every window test).
                const std::string takenWith =
                    row.takenWith ? folder.Path(std::string("DATA/") + row.takenWith) : std::string();
                const std::string held = blocked ? std::string() : rt::ReadRawFile(takenWith);
                if (blocked)
                    folder.Write(copy + "/held", "the copy cannot be written here");
                else
                    std::ofstream(takenWith, std::ios::binary) << Replaced(held, row.from, row.to);
                const SharedStateSnapshot beforeCreation;
                user.ExpectMessage(
                    testing::HasSubstr(blocked ? rt::ExtractFileName(row.file) : std::string(row.takenWith)));
                row.create(f).Click();
                EXPECT_TRUE(f.Showing()) << "a refused creation keeps the dialog open";
                EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), beforeCreation)) << "and the state";
                if (blocked)
                    folder.Remove(copy);
                else
                    std::ofstream(takenWith, std::ios::binary) << held;
                EXPECT_THAT(FilesChanged(files, FilesUnder(folder.Path("DATA"))), testing::IsEmpty())
                    << "the files keep their bytes, with no new file and no copy beside it";
                EXPECT_TRUE(row.cancel(f).Click());
                EXPECT_FALSE(f.Showing()) << "Cancel leaves the dialog";
                if (f.Showing()) f.ModalResult = ui::mrCancel;
            });
            row.open(*this);
            if (HasFatalFailure()) return;
            if (folder.Exists(copy)) folder.Remove(copy);
            EXPECT_FALSE(folder.Exists(row.file));
            if (folder.Exists(row.file)) folder.Remove(row.file);
            Check(blocked ? "the copy cannot be written" : "the loader refuses");
        }
}

namespace {

// A meadow at the extremes of its editor, kept by Main Menu -> Yes: in degree-days in its second year of
// cultivation with the canopy at regrowth typed at its CCx, and moved to a season of 21 or 22 days (the
// shortest its calendar takes) that senesces over its last 20 days. The state and the season are the
// loader's for the crop file as written.
TEST_F(EditTransitions, AMeadowAtTheExtremesOfItsEditorIsTheLoadersCrop) {
    CreateCropPerennialForms();
    Choose(m->ClimateButton, "Wageningen.CLI");
    struct Case {
        const char* Name;
        const char* Crop;
        int Year;
        std::function<void(TCropPlusMenu&)> Edit;
    };
    const auto shortSeason = [](int day) {
        return [day](TCropPlusMenu& e) {
            test::ShowSheetsOf(e.ComboDay);
            ASSERT_TRUE(e.ComboMonth.Pick(9));
            ASSERT_TRUE(e.ComboDay.Pick(day - 1));
            test::ShowSheetsOf(e.CropDescriptionEdit);
            test::TypeOver(e.CropDescriptionEdit, "a short season");
        };
    };
    const Case cases[] = {
        {"degree-days, year 2, regrowth at CCx", "GenericGDD.CRO", 2,
         [](TCropPlusMenu& e) {
             test::ShowSheetsOf(e.EditCCo);
             ASSERT_TRUE(test::TypeInto(e.EditCCo, rt::Trim(rt::FormatReal(e.Work.CCxPercent, 8, 2))));
         }},
        {"a season of 22 days", "Generic.CRO", 1, shortSeason(10)},
        {"a season of 21 days", "Generic.CRO", 1, shortSeason(11)},
    };
    const SharedStateSnapshot start;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        start.Restore();
        ReadCropFile(DataPath + c.Crop);
        Crop.DaysToSenescenceStart = Crop.DaysToMaturity - 20;
        if (!Crop.CalendarDaysMode) Crop.GDDToSenescenceStart = Crop.GDDToMaturity - 20;
        test::WriteAsMeadow("Meadow.CRO", "meadow");
        Choose(m->CropButton, "Meadow.CRO");
        ASSERT_EQ(Crop.CropKind, CropKindForage);
        if (c.Year > 1) {
            test::TypeInto(m->EditYforage, std::to_string(c.Year));
            ASSERT_EQ(Simulation.CultivationYear, c.Year);
        }
        ASSERT_TRUE(test::StateAsTheLoaderGivesIt());
        user.OnModal("CropPlusMenu", [&](ui::Form& f) {
            auto& e = static_cast<TCropPlusMenu&>(f);
            c.Edit(e);
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            ASSERT_TRUE(e.SaveButton.Click());
        });
        OpenEditor(Road::Panel, m->CropButton, "Meadow.CRO");
        if (HasFatalFailure()) return;
        Check(c.Name);
    }
}

} // namespace
