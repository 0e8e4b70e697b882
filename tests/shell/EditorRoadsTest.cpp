// The editors of the soil, the crop, the groundwater and the initial conditions as the user reaches them:
// from the main window's side panel, from the selection dialog's "Display/Update" and, for new soils and
// crops, from their creation. Every road to an editor leaves the same state behind, and the main window
// shows it.
#include "calendar/windows/Calendar.h"
#include "calendar/windows/CalendarForms.h"
#include "calendar/windows/GrowingPeriod.h"
#include "core/CalendarFile.h"
#include "core/CalendarReader.h"
#include "core/Compartments.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "crop_annual/windows/CreateCrop.h"
#include "crop_annual/windows/CropUnit.h"
#include "crop_perennial/PerennialCropPeriod.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "dialogs/SaveAsDialog.h"
#include "engine/RunEnvironment.h"
#include "engine/SeasonRunner.h"
#include "groundwater/windows/GroundWaterUnit.h"
#include "initial_conditions/windows/IniCondNew.h"
#include "management/windows/IrriUnit.h"
#include "project_files/ProjectLoading.h"
#include "runtime/Numbers.h"
#include "shell/Main.h"
#include "shell/Period.h"
#include "shell/Select.h"
#include "soil/windows/CreateSoil.h"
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
#include "support/StatesEqual.h"
#include "support/TextHelpers.h"
#include "support/TypicalYear.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using testing::HasSubstr;

namespace {

enum class Road { Panel, Dialog };

const char* RoadName(Road road) {
    return road == Road::Panel ? "side panel" : "dialog's Display/Update";
}

// A water table at 1.0 m that never moves.
const char* const ConstantTable = "constant table at 1.0 m\n"
                                  "     7.1   : Selvanor Version (August 2023)\n"
                                  "     1     : groundwater table at fixed depth and with constant salinity\n"
                                  "\n"
                                  "   Day    Depth (m)    ECw (dS/m)\n"
                                  "====================================\n"
                                  "     1      1.00          1.5\n";

// 25 vol % and no salt over the whole profile.
const char* const DryStart = "Dry start at 25 vol%\n"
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
                             "     4.00                  25.00                    0.00\n";

class EditorRoads : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;
    TMainMenu* m = nullptr;

    void SetUp() override {
        folder.CopyResource("DATA");
        folder.Write("DATA/Table.GWT", ConstantTable);
        folder.Write("DATA/Dry.SW0", DryStart);
        CreateMainForms();
        m = MainMenu;
        LoadInitialSettings();
        user.Show(*m);
    }
    void TearDown() override { Language = 0; }

    static bool SimulationKind(const ui::Button& kind) { return &kind == &MainMenu->InitialButton; }

    // The file chosen in the dialog of the kind, and Main Menu.
    void Choose(ui::Button& kind, const std::string& name) {
        test::PickInSelectMenu(user, name);
        ASSERT_TRUE(kind.Click());
        ASSERT_TRUE((SimulationKind(kind) ? m->SelectButtonBis : m->SelectButton).Click());
    }

    // The editor of the kind's file opened by the road; its script must be registered before.
    void OpenEditor(Road road, ui::Button& kind, const std::string& file) {
        ASSERT_TRUE(kind.Click());
        const bool simulation = SimulationKind(kind);
        if (road == Road::Panel) {
            ASSERT_TRUE((simulation ? m->CharacteristicsButtonBis : m->CharacteristicsButton).Click());
            return;
        }
        test::PickInSelectMenu(user, file, &TSelectMenu::UpdateButton);
        ASSERT_TRUE((simulation ? m->SelectButtonBis : m->SelectButton).Click());
    }

    // The editor's edits kept by Save as under `name`, or by Main Menu -> Yes.
    void KeepEdits(bool saveAs, const std::string& name, ui::Button& saveAsButton, ui::Button& saveButton) {
        if (!saveAs) {
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            ASSERT_TRUE(saveButton.Click());
            return;
        }
        user.OnModal("CopyMenu", [name](ui::Form& f) {
            auto& c = static_cast<TCopyMenu&>(f);
            test::TypeOver(c.EditNewName, name);
            ASSERT_TRUE(c.CopyButton.Click());
        });
        ASSERT_TRUE(saveAsButton.Click());
    }

    // The soil water of the last run carried over (KEEP): 33 vol % at ECe 4 dS/m in every compartment.
    static void KeepLastRunsSoilWater() {
        Simulation.ResetProfileAtStart = false;
        for (int i = 0; i < NrCompartments; ++i) {
            rep_Compartment& c = SoilCompartments[i];
            c.WaterContent = 0.33;
            SetCompartmentSalinity(c, 4.0);
            Simulation.CompartmentThetaStart[i] = c.WaterContent;
            Simulation.CompartmentECeStart[i] = CompartmentECe(c);
        }
        MainMenu->RefreshMainMenu();
    }

    static void ExpectKeptSoilWater() {
        EXPECT_FALSE(Simulation.ResetProfileAtStart);
        EXPECT_FALSE(MainMenu->SoilButton.Enabled) << "the main window still shows the profile kept";
        for (int i = 0; i < NrCompartments; ++i) {
            EXPECT_NEAR(SoilCompartments[i].WaterContent, 0.33, 1e-9) << "compartment " << i + 1;
            EXPECT_NEAR(CompartmentECe(SoilCompartments[i]), 4.0, 0.01) << "compartment " << i + 1;
        }
    }
};

// Maturity 125 -> 120 days, kept by Save as or by Main Menu -> Yes: the crop, its period, the simulation
// period and what the main window shows end on 28 August whichever road opened the editor. The dialog
// also opens it on the crop just chosen there, which leaves what choosing it by Main Menu and editing it
// from the panel leaves.
TEST_F(EditorRoads, AnEditedCropFitsThePeriodOnEveryRoad) {
    const SharedStateSnapshot beforeChoice;
    Choose(m->CropButton, "Generic.CRO");
    ASSERT_EQ(CropFile, "Generic.CRO");
    ASSERT_EQ(Crop.DaysToMaturity, 125);
    const std::string generic = folder.Read("DATA/Generic.CRO");
    const SharedStateSnapshot start;
    struct Shown {
        int Language;
        const char *Period, *To;
    };
    const Shown shown[] = {{0, "Period:  1 May - 28 August", "28 August"},
                           {1, "Période:  1 Mai - 28 Août", "28 Août"}};
    for (const Shown& s : shown) {
        for (bool saveAs : {true, false}) {
            std::optional<SharedStateSnapshot> byPanel;
            const std::pair<Road, const SharedStateSnapshot*> roads[] = {
                {Road::Panel, &start}, {Road::Dialog, &start}, {Road::Dialog, &beforeChoice}};
            for (const auto& [road, from] : roads) {
                SCOPED_TRACE(std::string(RoadName(road)) + (from == &start ? "" : " on the crop chosen") +
                             (saveAs ? ", Save as" : ", Main Menu -> Yes") +
                             (s.Language == 1 ? ", French" : ", English"));
                from->Restore();
                Language = s.Language;
                folder.Write("DATA/Generic.CRO", generic);
                if (folder.Exists("DATA/Short.CRO")) folder.Remove("DATA/Short.CRO");
                m->RefreshMainMenu();
                user.OnModal("CropNewMenu", [&](ui::Form& f) {
                    auto& e = static_cast<TCropNewMenu&>(f);
                    test::ShowSheetsOf(e.EditL1234);
                    ASSERT_TRUE(test::TypeInto(e.EditL1234, "120"));
                    KeepEdits(saveAs, "Short", e.SaveAsButton, e.SaveButton);
                });
                OpenEditor(road, m->CropButton, "Generic.CRO");
                EXPECT_EQ(Crop.DaysToMaturity, 120);
                EXPECT_EQ(Crop.LastCropDay, Crop.FirstCropDay + 119);
                EXPECT_EQ(Simulation.LastSimDay, Crop.LastCropDay) << "the run simulates the crop's period";
                EXPECT_EQ(m->GrowingPeriodlabel.Caption(), s.Period);
                EXPECT_THAT(m->ToSimLabel.Caption(), HasSubstr(s.To));
                if (!byPanel)
                    byPanel.emplace();
                else
                    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), *byPanel));
            }
        }
    }
}

// A simulation period set apart from the crop, ending after its maturity (2 October), and maturity
// 125 -> 140 days kept by Main Menu -> Yes: the period ends at the new maturity (17 September), not at the
// one before the edit, whichever road opened the editor.
TEST_F(EditorRoads, ALongerCropEndsAnUnlinkedPeriodAtItsNewMaturity) {
    Choose(m->ClimateButton, "Wageningen.CLI");
    Choose(m->CropButton, "Generic.CRO");
    ASSERT_EQ(Crop.LastCropDay, test::Day(2, 9, 1992));
    Simulation.PeriodFollowsCrop = false;
    Simulation.LastSimDay = test::Day(2, 10, 1992);
    m->RefreshMainMenu();
    const std::string generic = folder.Read("DATA/Generic.CRO");
    const SharedStateSnapshot start;
    std::optional<SharedStateSnapshot> byPanel;
    for (Road road : {Road::Panel, Road::Dialog}) {
        SCOPED_TRACE(RoadName(road));
        start.Restore();
        folder.Write("DATA/Generic.CRO", generic);
        m->RefreshMainMenu();
        user.OnModal("CropNewMenu", [&](ui::Form& f) {
            auto& e = static_cast<TCropNewMenu&>(f);
            test::ShowSheetsOf(e.EditL1234);
            ASSERT_TRUE(test::TypeInto(e.EditL1234, "140"));
            KeepEdits(false, "", e.SaveAsButton, e.SaveButton);
        });
        OpenEditor(road, m->CropButton, "Generic.CRO");
        EXPECT_EQ(Crop.LastCropDay, test::Day(17, 9, 1992));
        EXPECT_EQ(Simulation.LastSimDay, test::Day(17, 9, 1992)) << "the period ends at the new maturity";
        EXPECT_THAT(m->ToSimLabel.Caption(), HasSubstr("17 September"));
        if (!byPanel)
            byPanel.emplace();
        else
            EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), *byPanel));
    }
}

// A calendar whose onset a rainfall criterion generates (20 mm within 60 days from 1 January), for a crop
// in degree-days with its period linked: chosen in the dialog, the crop starts on the onset found and the
// period follows it. Its editor left by Main Menu -> Yes from the panel or the dialog, after a change of
// description alone, leaves that same period, still linked.
TEST_F(EditorRoads, AnEditedRainfallCalendarLeavesThePeriodOnTheCrop) {
    folder.Write("DATA/Rains.CAL", "Rains of January\n"
                                   "         7.1  : Selvanor Version (August 2023)\n"
                                   "         1    : generated\n"
                                   "         1    : window start\n"
                                   "        60    : window length\n"
                                   "         1    : criterion\n"
                                   "        20    : value\n"
                                   "        -9    : days\n"
                                   "         1    : occurrences\n");
    Choose(m->ClimateButton, "Wageningen.CLI");
    Choose(m->CropButton, "GenericGDD.CRO");
    ASSERT_TRUE(m->CallendarButton.Click());
    ASSERT_TRUE(m->RadioCalFile.Click());
    test::PickInSelectMenu(user, "Rains.CAL");
    ASSERT_TRUE(m->SelectButton.Click());
    ASSERT_EQ(CalendarFile, "Rains.CAL");
    ASSERT_TRUE(Simulation.PeriodFollowsCrop);
    ASSERT_GT(Crop.FirstCropDay, test::Day(1, 1, 1992)) << "the onset is searched for";
    const SharedStateSnapshot chosen;
    const int first = Crop.FirstCropDay, last = Crop.LastCropDay;
    ASSERT_EQ(Simulation.FirstSimDay, first);
    ASSERT_EQ(Simulation.LastSimDay, last);
    const std::string periodShown = m->GrowingPeriodlabel.Caption();
    const std::string file = folder.Read("DATA/Rains.CAL");
    for (Road road : {Road::Panel, Road::Dialog}) {
        SCOPED_TRACE(RoadName(road));
        chosen.Restore();
        folder.Write("DATA/Rains.CAL", file);
        m->RefreshMainMenu();
        user.OnModal("CalendarForm", [&](ui::Form& f) {
            auto& e = static_cast<TCalendarForm&>(f);
            ASSERT_TRUE(e.PageControlCalendar.SelectTab(e.TabSheetDescription.PageIndex()));
            test::TypeOver(e.CalendarDescriptionEdit, "Rains of the new year");
            KeepEdits(false, "", e.BitBtnSaveAs, e.MainButton);
        });
        OpenEditor(road, m->CallendarButton, "Rains.CAL");
        EXPECT_EQ(Crop.FirstCropDay, first);
        EXPECT_EQ(Crop.LastCropDay, last);
        EXPECT_TRUE(Simulation.PeriodFollowsCrop) << "the period stays linked to the crop";
        EXPECT_EQ(Simulation.FirstSimDay, first);
        EXPECT_EQ(Simulation.LastSimDay, last);
        EXPECT_EQ(m->GrowingPeriodlabel.Caption(), periodShown);
    }
}

// A rain-onset window moved in the editor to 20 December runs 100 days into the next year: without a
// climate (the window's last day is taken) and on a typical year (the rain of January to March is
// searched), the onset lies in that next year. Left by Main Menu -> Yes, the 125-day crop is whole there,
// inside its simulation period, and the state is the one the loader gives for the files saved.
TEST_F(EditorRoads, ARainWindowOverTheYearEndLeavesTheWholeCropTheLoaderGives) {
    test::WriteTypicalYearClimate(folder, "AnyYear");
    for (const char* climate : {"", "AnyYear.CLI"}) {
        SCOPED_TRACE(*climate ? climate : "no climate");
        LoadInitialSettings();
        m->RefreshMainMenu();
        folder.Write("DATA/Rains.CAL", test::GeneratedCalendarText("150 mm of rain", 335, 100, 1, "150"));
        if (*climate) Choose(m->ClimateButton, climate);
        Choose(m->CropButton, "Generic.CRO");
        ASSERT_EQ(Crop.DaysToMaturity, 125);
        ASSERT_TRUE(m->CallendarButton.Click());
        ASSERT_TRUE(m->RadioCalFile.Click());
        test::PickInSelectMenu(user, "Rains.CAL");
        ASSERT_TRUE(m->SelectButton.Click());
        ASSERT_EQ(CalendarFile, "Rains.CAL");
        user.OnModal("CalendarForm", [&](ui::Form& f) {
            auto& e = static_cast<TCalendarForm&>(f);
            ASSERT_TRUE(e.PageControlCalendar.SelectTab(e.TabSheetRainCriteriaOnset.PageIndex()));
            ASSERT_TRUE(e.ComboDay0.Pick(19));
            ASSERT_TRUE(e.ComboMonth0.Pick(11));
            KeepEdits(false, "", e.BitBtnSaveAs, e.MainButton);
        });
        OpenEditor(Road::Panel, m->CallendarButton, "Rains.CAL");
        const rep_CalendarFileContents saved = ReadCalendarFile(DataPath + "Rains.CAL");
        EXPECT_EQ(saved.WindowFirstDay, test::Day(20, 12, 1901));
        EXPECT_GT(Crop.FirstCropDay, test::Day(31, 12, 1901)) << "the onset lies in the next year";
        EXPECT_EQ(Crop.LastCropDay - Crop.FirstCropDay + 1, 125) << "the whole crop";
        EXPECT_LE(Simulation.FirstSimDay, Crop.FirstCropDay);
        EXPECT_GE(Simulation.LastSimDay, Crop.LastCropDay);
        EXPECT_TRUE(test::StateAsTheLoaderGivesIt());
        {
            // Saved as a project and loaded back, the whole crop stays where it was.
            const SharedStateSnapshot reached;
            WriteProjectRun(DataPath + "YearEnd.PRO", 1, Simulation.CultivationYear);
            LoadProjectRun(DataPath + "YearEnd.PRO", 1);
            EXPECT_TRUE(test::StatesEqual(reached, SharedStateSnapshot()));
            reached.Restore();
        }
        // The days of a climate without date are those of any year: the season is the one of the same
        // days a year earlier (no CO2 of the year 1902 in the air of a year without date).
        const rep_SeasonTotals there = test::SeasonFromHere();
        const SharedStateSnapshot kept;
        for (int* day :
             {&Crop.FirstCropDay, &Crop.LastCropDay, &Simulation.FirstSimDay, &Simulation.LastSimDay})
            *day -= 365;
        EXPECT_TRUE(test::SameSeasonSums(there, test::SeasonFromHere()));
        kept.Restore();
    }
}

// On the example climate (1992-1999), a calendar whose rain window from 20 December runs past the end of
// the data in 1999 is refused, naming the day and the data, in either language: the calendar, the crop and
// its period stay as they were.
TEST_F(EditorRoads, ARainWindowPastTheEndOfDatedDataIsRefusedAndChangesNothing) {
    folder.Write("DATA/Rains.CAL", test::GeneratedCalendarText("150 mm of rain", 354, 100, 1, "150"));
    Choose(m->ClimateButton, "Wageningen.CLI");
    Choose(m->CropButton, "Generic.CRO");
    ASSERT_TRUE(m->CallendarButton.Click());
    test::TypeOver(m->EditYear, "1999");
    ASSERT_TRUE(m->EditYear.Leave());
    ASSERT_EQ(Simulation.OnsetYear, 1999);
    for (int language : {0, 1}) {
        Language = language;
        const SharedStateSnapshot before;
        user.ExpectMessage(HasSubstr(language == 1
                                         ? "ce jour est en dehors des données climatiques (1 Janvier 1992"
                                         : "it lies outside the climatic data (1 January 1992"));
        if (language == 1) ASSERT_TRUE(m->CallendarButton.Click());
        if (!m->RadioCalFile.Checked()) ASSERT_TRUE(m->RadioCalFile.Click());
        test::PickInSelectMenu(user, "Rains.CAL");
        ASSERT_TRUE(m->SelectButton.Click());
        EXPECT_EQ(CalendarFile, NoFileName);
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before));
    }
    Language = 0;
}

// A calendar created from the selection dialog leaves its editor by the road of the side panel's: a fixed
// onset on 1 December 1999 that the 125-day crop cannot start on in the example climate (1992-1999) is
// refused by the fit, and the calendar, the crop and the period are as before the dialog, the new file
// erased. Saved into the calendar in use from the panel, the same onset leaves that file's bytes.
TEST_F(EditorRoads, ACalendarTheCropCannotStartOnLeavesNothingByEitherOpener) {
    folder.Write("DATA/May.CAL", MayCalendar);
    for (Road road : {Road::Dialog, Road::Panel}) {
        SCOPED_TRACE(road == Road::Dialog ? "created in the dialog" : "edited from the panel");
        LoadInitialSettings();
        m->RefreshMainMenu();
        Choose(m->ClimateButton, "Wageningen.CLI");
        Choose(m->CropButton, "Generic.CRO");
        ASSERT_TRUE(m->CallendarButton.Click());
        if (!m->RadioCalFile.Checked()) ASSERT_TRUE(m->RadioCalFile.Click());
        test::TypeOver(m->EditYear, "1999");
        ASSERT_TRUE(m->EditYear.Leave());
        if (road == Road::Panel) {
            test::PickInSelectMenu(user, "May.CAL");
            ASSERT_TRUE(m->SelectButton.Click());
            ASSERT_EQ(CalendarFile, "May.CAL");
        }
        ASSERT_EQ(Simulation.OnsetYear, 1999);
        const SharedStateSnapshot before;
        const std::string may = folder.Read("DATA/May.CAL");
        user.OnModal("CalendarForm", [&](ui::Form& f) {
            auto& e = static_cast<TCalendarForm&>(f);
            ASSERT_TRUE(e.RadioOnsetDay.Checked());
            ASSERT_TRUE(e.ComboDay.Pick(0));
            ASSERT_TRUE(e.ComboMonth.Pick(11));
            KeepEdits(road == Road::Dialog, "Late", e.BitBtnSaveAs, e.MainButton);
        });
        user.ExpectMessage(HasSubstr("the step is not taken"));
        if (road == Road::Dialog) {
            user.OnModal("SelectMenu",
                         [](ui::Form& f) { ASSERT_TRUE(static_cast<TSelectMenu&>(f).CreateButton.Click()); });
            ASSERT_TRUE(m->SelectButton.Click());
        } else {
            OpenEditor(Road::Panel, m->CallendarButton, "May.CAL");
        }
        EXPECT_FALSE(folder.Exists("DATA/Late.CAL")) << "a created calendar refused is erased";
        EXPECT_EQ(folder.Read("DATA/May.CAL"), may);
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before));
        EXPECT_TRUE(test::StateAsTheLoaderGivesIt());
    }
}

// A year typed past the example climate (1992-1999) is refused, naming the day and the data, in either
// language: the whole state stays as it was (a degree-day meadow's stages too, which its season's fit
// times before the start is tried), the field shows the year again and the state is the loader's.
TEST_F(EditorRoads, AYearTypedPastTheClimateIsRefusedAndChangesNothing) {
    {
        const SharedStateSnapshot fresh;
        ReadCropFile(DataPath + "GenericGDD.CRO");
        test::WriteAsMeadow("MeadowGDD.CRO", "Meadow in degree-days");
        fresh.Restore();
    }
    for (const char* crop : {"MeadowGDD.CRO", "GenericGDD.CRO", "Generic.CRO"}) {
        for (int language : {0, 1}) {
            SCOPED_TRACE(std::string(crop) + (language == 1 ? ", French" : ", English"));
            Language = language;
            LoadInitialSettings();
            Choose(m->ClimateButton, "Wageningen.CLI");
            Choose(m->CropButton, crop);
            if (!m->EditYear.CanUserAct()) ASSERT_TRUE(m->CallendarButton.Click());
            const std::string year = rt::Trim(m->EditYear.Text());
            const SharedStateSnapshot before;
            user.ExpectMessage(HasSubstr(language == 1 ? "La période de croissance ne peut pas commencer le"
                                                       : "The growing period cannot start on"));
            test::TypeOver(m->EditYear, "2000");
            m->EditYear.Leave();
            EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before));
            EXPECT_EQ(rt::Trim(m->EditYear.Text()), year);
            EXPECT_TRUE(test::StateAsTheLoaderGivesIt());
        }
    }
    Language = 0;
}

// A soil of 0.50 m under a crop whose roots reach 1.00 m, chosen after the crop or before it: the soil and
// its compartments are those the loader gives for the same files, as deep as the roots.
TEST_F(EditorRoads, ASoilShallowerThanTheRootsIsTheLoadersWhateverTheOrder) {
    std::string soil = folder.Read("DATA/DeepLoam.SOL");
    soil.replace(soil.find("    4.00    50.0"), 8, "    0.50");
    folder.Write("DATA/Thin.SOL", soil);
    for (bool soilFirst : {false, true}) {
        SCOPED_TRACE(soilFirst ? "soil, then crop" : "crop, then soil");
        LoadInitialSettings();
        Choose(m->ClimateButton, "Wageningen.CLI");
        if (soilFirst) Choose(m->SoilButton, "Thin.SOL");
        Choose(m->CropButton, "Generic.CRO");
        if (!soilFirst) Choose(m->SoilButton, "Thin.SOL");
        ASSERT_EQ(Crop.Zmax, 1.0);
        EXPECT_TRUE(test::StateAsTheLoaderGivesIt());
    }
}

// A soil typed shallower than the generic crop's roots (1.00 m) in the soil editor, or made so in the
// creation dialog: the state is the loader's for the file (the last horizon deepened to the roots, with its
// compartments), while the file and the editor opened again hold the depth typed; a later save, with or
// without another change, keeps it.
TEST_F(EditorRoads, ASoilShallowerThanTheRootsKeepsItsTypedDepthInItsFileAndEditor) {
    for (bool created : {false, true}) {
        SCOPED_TRACE(created ? "made in the creation dialog" : "typed in the editor");
        LoadInitialSettings();
        m->RefreshMainMenu();
        Choose(m->CropButton, "Generic.CRO");
        ASSERT_EQ(Crop.Zmax, 1.0);
        if (created) {
            if (folder.Exists("DATA/New.SOL")) folder.Remove("DATA/New.SOL");
            user.OnModal("SelectMenu",
                         [](ui::Form& f) { ASSERT_TRUE(static_cast<TSelectMenu&>(f).CreateButton.Click()); });
            user.OnModal("CreateSoilMenu", [](ui::Form& f) {
                auto& d = static_cast<TCreateSoilMenu&>(f);
                test::TypeOver(d.EditFileName, "New");
                ASSERT_TRUE(test::TypeInto(d.EditThickness1, "0.30"));
                ASSERT_TRUE(d.CreateButton.Click());
            });
            user.OnModal("SoilNewMenu", [](ui::Form& f) {
                auto& e = static_cast<TSoilNewMenu&>(f);
                EXPECT_EQ(rt::Trim(e.EditD[0].Text()), "0.30") << "the creation's profile";
                ASSERT_TRUE(e.CancelButton.Click());
            });
            ASSERT_TRUE(m->SoilButton.Click());
            ASSERT_TRUE(m->SelectButton.Click());
            ASSERT_EQ(SoilFile, "New.SOL");
        } else {
            Choose(m->SoilButton, "DeepLoam.SOL");
            user.OnModal("SoilNewMenu", [this](ui::Form& f) {
                auto& e = static_cast<TSoilNewMenu&>(f);
                ASSERT_TRUE(test::TypeInto(e.EditD[0], "0.50"));
                KeepEdits(false, "", e.SaveAsButton, e.SaveButton);
            });
            OpenEditor(Road::Panel, m->SoilButton, "DeepLoam.SOL");
        }
        const std::string typed = created ? "0.30" : "0.50";
        const std::string file = "DATA/" + SoilFile;
        EXPECT_THAT(folder.Read(file), HasSubstr("    " + typed + "    "));
        EXPECT_TRUE(test::StateAsTheLoaderGivesIt());
        EXPECT_NEAR(SoilHorizons[0].Thickness, 1.0, 1e-9) << "the state's horizon reaches the roots";
        // Opened again: what the file holds, kept by Main Menu with no change and by a save of another.
        for (bool another : {false, true}) {
            SCOPED_TRACE(another ? "saved with another description" : "left with no change");
            std::string shown;
            user.OnModal("SoilNewMenu", [&](ui::Form& f) {
                auto& e = static_cast<TSoilNewMenu&>(f);
                shown = rt::Trim(e.EditD[0].Text());
                if (another) test::TypeOver(e.ProfDescriptionEdit, "typed depth kept");
                KeepEdits(false, "", e.SaveAsButton, e.SaveButton);
            });
            OpenEditor(Road::Panel, m->SoilButton, SoilFile);
            if (!another) EXPECT_EQ(user.DropScripts("ConfirmForm"), 1u) << "nothing changed: nothing asked";
            EXPECT_EQ(shown, typed);
            EXPECT_THAT(folder.Read(file), HasSubstr("    " + typed + "    "));
            EXPECT_TRUE(test::StateAsTheLoaderGivesIt());
        }
    }
}

// A crop created for 1 May 1994 under the example climate (1992-1999) is taken as the same file chosen
// later is: it starts on the day and in the year the creation window showed, with its period.
TEST_F(EditorRoads, ACreatedCropStartsOnTheDayItsCreationShowed) {
    Choose(m->ClimateButton, "Wageningen.CLI");
    user.OnModal("SelectMenu",
                 [](ui::Form& f) { ASSERT_TRUE(static_cast<TSelectMenu&>(f).CreateButton.Click()); });
    user.OnModal("CreateCropMenu", [&](ui::Form& f) {
        auto& d = static_cast<TCreateCropMenu&>(f);
        ASSERT_TRUE(d.EditFileName.Click());
        test::TypeOver(d.EditFileName, "Later");
        ASSERT_TRUE(d.ComboDay.Pick(0));
        ASSERT_TRUE(d.ComboMonth.Pick(4));
        test::TypeOver(d.EditYear, "1994");
        ASSERT_TRUE(d.EditYear.Leave());
        ASSERT_TRUE(d.CreateButton.Click());
    });
    user.OnModal("CropNewMenu",
                 [](ui::Form& f) { ASSERT_TRUE(static_cast<TCropNewMenu&>(f).CancelButton.Click()); });
    ASSERT_TRUE(m->CropButton.Click());
    ASSERT_TRUE(m->SelectButton.Click());
    ASSERT_EQ(CropFile, "Later.CRO");
    EXPECT_EQ(Crop.FirstCropDay, test::Day(1, 5, 1994));
    EXPECT_EQ(Crop.LastCropDay, test::Day(1, 5, 1994) + Crop.DaysToMaturity - 1);
    EXPECT_EQ(Simulation.FirstSimDay, Crop.FirstCropDay);
    EXPECT_EQ(Simulation.LastSimDay, Crop.LastCropDay);
}

// A new forage crop of a dormant cultivar under the example climate: the end of its first season that the
// creation window shows is the one the temperatures generate, as the perennial editor and the main window
// then show it, not the last day of the annual cycle.
TEST_F(EditorRoads, ANewForageCropsFirstSeasonEndsWhereTheEditorSays) {
    CreateCropPerennialForms();
    Choose(m->ClimateButton, "Wageningen.CLI");
    std::string shownAtCreation;
    int endInEditor = 0;
    user.OnModal("SelectMenu",
                 [](ui::Form& f) { ASSERT_TRUE(static_cast<TSelectMenu&>(f).CreateButton.Click()); });
    user.OnModal("CreateCropMenu", [&](ui::Form& f) {
        auto& d = static_cast<TCreateCropMenu&>(f);
        ASSERT_TRUE(d.EditFileName.Click());
        test::TypeOver(d.EditFileName, "Meadow");
        ASSERT_TRUE(d.RadioForage.Click());
        ASSERT_TRUE(d.RadioDormant.Checked());
        shownAtCreation = rt::Trim(d.LabelEndDate.Caption());
        ASSERT_TRUE(d.CreateButton.Click());
    });
    user.OnModal("CropPlusMenu", [&](ui::Form& f) {
        auto& e = static_cast<TCropPlusMenu&>(f);
        endInEditor = e.Work.c.FirstCropDay + e.Work.c.DaysToMaturity - 1;
        ASSERT_TRUE(e.CancelButton.Click());
    });
    ASSERT_TRUE(m->CropButton.Click());
    ASSERT_TRUE(m->SelectButton.Click());
    ASSERT_EQ(CropFile, "Meadow.CRO");
    EXPECT_NE(endInEditor, test::Day(31, 12, 1992)) << "the temperatures end the season before the cycle";
    EXPECT_EQ(shownAtCreation, rt::Trim(DayNumberToText(endInEditor)));
    EXPECT_EQ(Crop.LastCropDay, endInEditor);
}

// A forage crop whose annual cycle starts in November or December, created on the example climate: its end
// of growth falls in the year after its first day, a season longer than the loader takes in a project. The
// creation refuses it in the same words in both languages, with nothing written and the state as it was.
TEST_F(EditorRoads, ANewForageCropsSeasonLongerThanARunIsRefusedAsTheLoaderRefusesIt) {
    CreateCropPerennialForms();
    Choose(m->ClimateButton, "Wageningen.CLI");
    for (const int language : {0, 1})
        for (const int cycleMonth : {10, 11}) {
            SCOPED_TRACE(std::to_string(language) + ", the cycle from month " +
                         std::to_string(cycleMonth + 1));
            Language = language;
            const SharedStateSnapshot chosen;
            bool refused = false;
            user.OnModal("SelectMenu",
                         [](ui::Form& f) { ASSERT_TRUE(static_cast<TSelectMenu&>(f).CreateButton.Click()); });
            user.OnModal("CreateCropMenu", [&](ui::Form& f) {
                auto& d = static_cast<TCreateCropMenu&>(f);
                ASSERT_TRUE(d.EditFileName.Click());
                test::TypeOver(d.EditFileName, "Meadow");
                ASSERT_TRUE(d.RadioForage.Click());
                ASSERT_TRUE(d.ComboBoxMonth.Pick(cycleMonth));
                user.ExpectMessage(testing::HasSubstr(language == 0 ? "more than the 366 days a season lasts"
                                                                    : "plus que les 366 jours"));
                ASSERT_TRUE(d.CreateButton.Click());
                refused = d.Showing();
                if (refused) ASSERT_TRUE(d.CancelButton.Click());
            });
            ASSERT_TRUE(m->CropButton.Click());
            ASSERT_TRUE(m->SelectButton.Click());
            user.DropScripts("SelectMenu");
            EXPECT_TRUE(refused) << "the dialog stays open";
            EXPECT_FALSE(folder.Exists("DATA/Meadow.CRO"));
            EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), chosen));
        }
    Language = 0;
}

// A lucerne made in the creation window (calendar days), its first day moved to 15 September 1992: a season
// of 34 days, shorter than the 49 days it stores assimilates in. The move is refused in words in both
// languages, the editor keeps the crop's own lengths, and Main Menu leaves the file as created.
TEST_F(EditorRoads, ASeasonTooShortForANewForageCropsOwnLengthsIsRefusedInWords) {
    CreateCropPerennialForms();
    Choose(m->ClimateButton, "Wageningen.CLI");
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        Language = language;
        const std::string name = "Lucerne" + std::to_string(language);
        std::string created;
        user.OnModal("SelectMenu",
                     [](ui::Form& f) { ASSERT_TRUE(static_cast<TSelectMenu&>(f).CreateButton.Click()); });
        user.OnModal("CreateCropMenu", [&](ui::Form& f) {
            auto& d = static_cast<TCreateCropMenu&>(f);
            ASSERT_TRUE(d.EditFileName.Click());
            test::TypeOver(d.EditFileName, name);
            ASSERT_TRUE(d.RadioForage.Click());
            ASSERT_TRUE(d.CreateButton.Click());
            created = folder.Read("DATA/" + name + ".CRO");
        });
        user.OnModal("CropPlusMenu", [&](ui::Form& f) {
            auto& e = static_cast<TCropPlusMenu&>(f);
            ASSERT_TRUE(e.Work.c.CalendarDaysMode);
            ASSERT_TRUE(e.Work.c.AssimilateTransfer.Considered);
            const int firstDay = e.Work.SowingDay, senescence = e.Work.c.DaysToSenescenceStart,
                      maturity = e.Work.c.DaysToMaturity, storage = e.Work.c.AssimilateTransfer.StorageDays;
            user.ExpectMessage(testing::HasSubstr(
                language == 0 ? "fewer than the 49 days in which the crop stores assimilates"
                              : "moins que les 49 jours pendant lesquels la culture stocke"));
            test::ShowSheetsOf(e.ComboDay);
            e.ComboDay.SetItemIndex(14);
            e.ComboMonth.SetItemIndex(8);
            e.FirstDayChange(e.ComboMonth);
            EXPECT_EQ(e.Work.SowingDay, firstDay);
            EXPECT_EQ(e.Work.c.DaysToSenescenceStart, senescence);
            EXPECT_EQ(e.Work.c.DaysToMaturity, maturity);
            EXPECT_EQ(e.Work.c.AssimilateTransfer.StorageDays, storage);
            ASSERT_TRUE(e.SaveButton.Click()); // nothing changed: nothing asked
            if (e.Showing()) ASSERT_TRUE(e.CancelButton.Click());
        });
        ASSERT_TRUE(m->CropButton.Click());
        ASSERT_TRUE(m->SelectButton.Click());
        EXPECT_EQ(folder.Read("DATA/" + name + ".CRO"), created);
    }
    Language = 0;
}

// Biomass and yield of each run of a project taken to its end.
struct SeasonsOfRuns : RunObserver {
    std::vector<std::pair<double, double>> seasons;
    void RunEnded(const SeasonRunner&) override {
        seasons.emplace_back(SeasonTotals[SeasonSum::Biomass], SeasonTotals[SeasonSum::Yield]);
    }
};

// A lucerne made in the creation window (calendar days), with and without its transfer of assimilates,
// its first day moved to one whose season is shorter than its full canopy and senescence take: the
// season is shown, but Main Menu -> Yes (the description changed) writes the crop's own lengths, so the
// file differs from the one it had in its description alone, and a two-year project on it gives the
// seasons the original file gives.
TEST_F(EditorRoads, AForageCropSavedInAShortSeasonKeepsItsOwnLengths) {
    CreateCropPerennialForms();
    Choose(m->ClimateButton, "Wageningen.CLI");
    struct Case {
        bool transfer;
        int day, month; // a season of 1992 that ends on 18 October
    };
    struct Stand {
        std::string name, saved, original;
        std::vector<runenv::Run> runs;
    };
    std::vector<Stand> stands;
    for (const Case& k : {Case{false, 15, 9}, Case{true, 15, 8}}) {
        SCOPED_TRACE(k.transfer ? "with the transfer" : "without the transfer");
        const std::string name = k.transfer ? "LucerneT" : "Lucerne";
        user.OnModal("SelectMenu",
                     [](ui::Form& f) { ASSERT_TRUE(static_cast<TSelectMenu&>(f).CreateButton.Click()); });
        user.OnModal("CreateCropMenu", [&](ui::Form& f) {
            auto& d = static_cast<TCreateCropMenu&>(f);
            ASSERT_TRUE(d.EditFileName.Click());
            test::TypeOver(d.EditFileName, name);
            ASSERT_TRUE(d.RadioForage.Click());
            ASSERT_TRUE(d.CreateButton.Click());
        });
        // The lucerne as created, its transfer switched off and saved where the case asks.
        user.OnModal("CropPlusMenu", [&](ui::Form& f) {
            auto& e = static_cast<TCropPlusMenu&>(f);
            ASSERT_TRUE(e.Work.c.CalendarDaysMode);
            ASSERT_TRUE(e.Work.c.AssimilateTransfer.Considered);
            if (k.transfer) {
                ASSERT_TRUE(e.CancelButton.Click());
                return;
            }
            test::ShowSheetsOf(e.RadioTransferOFF);
            ASSERT_TRUE(e.RadioTransferOFF.Click());
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            ASSERT_TRUE(e.SaveButton.Click());
        });
        ASSERT_TRUE(m->CropButton.Click());
        ASSERT_TRUE(m->SelectButton.Click());
        ASSERT_EQ(CropFile, name + ".CRO");
        const std::string original = folder.Read("DATA/" + name + ".CRO");
        rep_Crop own;
        ReadCropRecord(DataPath + CropFile, own);

        const int first = test::Day(k.day, k.month, 1992);
        user.OnModal("CropPlusMenu", [&](ui::Form& f) {
            auto& e = static_cast<TCropPlusMenu&>(f);
            test::ShowSheetsOf(e.ComboDay);
            e.ComboDay.SetItemIndex(k.day - 1);
            e.ComboMonth.SetItemIndex(k.month - 1);
            e.FirstDayChange(e.ComboMonth);
            ASSERT_EQ(e.Work.SowingDay, first);
            // What is shown is the season's: its days, its storage within them.
            EXPECT_EQ(e.Work.c.DaysToMaturity, test::Day(18, 10, 1992) - first + 1);
            EXPECT_LE(std::stoi(rt::Trim(e.EditAssimPeriod.Text())), e.Work.c.DaysToMaturity);
            EXPECT_TRUE(test::TypeInto(e.CropDescriptionEdit, "lucerne, a short first season"));
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            ASSERT_TRUE(e.SaveButton.Click());
        });
        ASSERT_TRUE(m->CropButton.Click());
        ASSERT_TRUE(m->CharacteristicsButton.Click());
        const std::string saved = folder.Read("DATA/" + name + ".CRO");
        EXPECT_NE(saved, original) << "the description was saved";
        EXPECT_EQ(test::LinesThatDiffer(saved, original, 1), "");
        rep_Crop read;
        ReadCropRecord(DataPath + CropFile, read);
        EXPECT_EQ(read.DaysToSenescenceStart, own.DaysToSenescenceStart);
        EXPECT_EQ(read.DaysToMaturity, own.DaysToMaturity);
        EXPECT_EQ(read.AssimilateTransfer, own.AssimilateTransfer);
        EXPECT_EQ(Crop.FirstCropDay, first) << "the season shown is the one taken";

        // Two years of the stand, the second on its restart, run with the file saved and with the original.
        PerennialCycleInputs later;
        later.Year = 1993;
        later.YearOfCultivation = 2;
        later.Tbase = Crop.Tbase;
        later.Tupper = Crop.Tupper;
        const PerennialPeriodResult second = DeterminePerennialPeriod(later, -9);
        ASSERT_TRUE(second.Accepted) << second.Error;
        stands.push_back({name,
                          saved,
                          original,
                          {runenv::RunOfFiles(DataPath, "Wageningen", CropFile, "DeepLoam.SOL", 1, first,
                                              Crop.LastCropDay, first, Crop.LastCropDay),
                           runenv::RunOfFiles(DataPath, "Wageningen", CropFile, "DeepLoam.SOL", 2,
                                              second.Onset, second.End, second.Onset, second.End)}});
    }
    for (const Stand& stand : stands) {
        SCOPED_TRACE(stand.name);
        runenv::WriteProject(DataPath + "Stand.PRM", "two years of the stand", stand.runs);
        auto seasons = [&](const std::string& file) {
            folder.Write("DATA/" + stand.name + ".CRO", file);
            LoadProjectForRunning(DataPath + "Stand.PRM");
            SeasonsOfRuns rec;
            SeasonRunner runner(&rec);
            EXPECT_TRUE(runenv::RunEveryRun(runner));
            runner.Close(false);
            return rec.seasons;
        };
        const auto withSaved = seasons(stand.saved);
        EXPECT_EQ(withSaved.size(), 2u);
        EXPECT_EQ(withSaved, seasons(stand.original));
    }
}

// A new forage crop opens its internal calendar from its first year: the year shown is the year of sowing,
// so the calendar does not call it a year that is not one; from a later year of cultivation it does.
TEST_F(EditorRoads, ANewForageCropsCalendarCallsOnlyLaterYearsNotSowingYears) {
    CreateCropPerennialForms();
    CreateCalendarForms();
    Choose(m->ClimateButton, "Wageningen.CLI");
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        Language = language;
        const std::string name = language == 1 ? "Prairie" : "Meadow";
        const std::string notSowing =
            language == 1 ? "Pas une année de semis/plantation" : "Not a planting/sowing year";
        user.OnModal("SelectMenu",
                     [](ui::Form& f) { ASSERT_TRUE(static_cast<TSelectMenu&>(f).CreateButton.Click()); });
        user.OnModal("CreateCropMenu", [&](ui::Form& f) {
            auto& d = static_cast<TCreateCropMenu&>(f);
            ASSERT_TRUE(d.EditFileName.Click());
            test::TypeOver(d.EditFileName, name);
            ASSERT_TRUE(d.RadioForage.Click());
            ASSERT_TRUE(d.CreateButton.Click());
        });
        std::vector<std::pair<int, bool>> shown; // year of cultivation picked, "not a sowing year" shown
        user.OnModal("CropPlusMenu", [&](ui::Form& f) {
            auto& e = static_cast<TCropPlusMenu&>(f);
            for (int pick : {0, 1, 0}) {
                if (e.ComboBoxYear.ItemIndex() != pick) ASSERT_TRUE(e.ComboBoxYear.Pick(pick));
                user.OnModal("GrowingPeriodForm", [&](ui::Form& g) {
                    auto& p = static_cast<TGrowingPeriodForm&>(g);
                    EXPECT_EQ(p.LabelM13.Caption(), notSowing);
                    shown.emplace_back(pick, p.LabelM13.Visible);
                    ASSERT_TRUE(p.ReturnButton.Click());
                });
                test::ShowSheetsOf(e.UpdateButtonGP);
                ASSERT_TRUE(e.UpdateButtonGP.Click());
            }
            ASSERT_TRUE(e.CancelButton.Click());
        });
        ASSERT_TRUE(m->CropButton.Click());
        ASSERT_TRUE(m->SelectButton.Click());
        ASSERT_EQ(CropFile, name + ".CRO");
        const std::vector<std::pair<int, bool>> expected{{0, false}, {1, true}, {0, false}};
        EXPECT_EQ(shown, expected);
    }
    Language = 0;
}

// A crop made in the creation dialog leaves it through the crop editor: what is changed there fits the
// period as it does from the panel.
TEST_F(EditorRoads, ACreatedCropEditedBeforeItsFirstUseFitsThePeriod) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        LoadInitialSettings();
        Language = language;
        if (folder.Exists("DATA/Fresh.CRO")) folder.Remove("DATA/Fresh.CRO");
        user.OnModal("SelectMenu",
                     [](ui::Form& f) { ASSERT_TRUE(static_cast<TSelectMenu&>(f).CreateButton.Click()); });
        user.OnModal("CreateCropMenu", [](ui::Form& f) {
            auto& d = static_cast<TCreateCropMenu&>(f);
            test::TypeOver(d.EditFileName, "Fresh");
            ASSERT_TRUE(d.CreateButton.Click());
        });
        int days = 0;
        user.OnModal("CropNewMenu", [&](ui::Form& f) {
            auto& e = static_cast<TCropNewMenu&>(f);
            test::ShowSheetsOf(e.EditL1234);
            days = e.Work.c.DaysToMaturity - 10;
            ASSERT_TRUE(test::TypeInto(e.EditL1234, std::to_string(days)));
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            ASSERT_TRUE(e.SaveButton.Click());
        });
        ASSERT_TRUE(m->CropButton.Click());
        ASSERT_TRUE(m->SelectButton.Click());
        ASSERT_EQ(CropFile, "Fresh.CRO");
        EXPECT_EQ(Crop.DaysToMaturity, days);
        EXPECT_EQ(Crop.LastCropDay, Crop.FirstCropDay + days - 1);
        EXPECT_EQ(Simulation.LastSimDay, Crop.LastCropDay);
        EXPECT_THAT(m->GrowingPeriodlabel.Caption(), HasSubstr(rt::Trim(DayNumberToText(Crop.LastCropDay))));
    }
}

// A crop made in the creation dialog and left by Cancel in its editor is the crop its file holds: the
// state is the one choosing that file in the dialog leaves, for every kind the dialog makes.
TEST_F(EditorRoads, ACreatedCropLeftByCancelIsTheCropItsFileHolds) {
    const struct {
        const char* Name;
        ui::RadioButton TCreateCropMenu::*Kind;
    } kinds[] = {{"fruit or grain", &TCreateCropMenu::RadioFruitGrain},
                 {"root or tuber", &TCreateCropMenu::RadioRootsTubers},
                 {"leafy", &TCreateCropMenu::RadioVegetative}};
    Choose(m->CropButton, "Generic.CRO");
    const SharedStateSnapshot start;
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.Name);
        start.Restore();
        m->RefreshMainMenu();
        if (folder.Exists("DATA/Fresh.CRO")) folder.Remove("DATA/Fresh.CRO");
        user.OnModal("SelectMenu",
                     [](ui::Form& f) { ASSERT_TRUE(static_cast<TSelectMenu&>(f).CreateButton.Click()); });
        user.OnModal("CreateCropMenu", [&k](ui::Form& f) {
            auto& d = static_cast<TCreateCropMenu&>(f);
            ASSERT_TRUE((d.*k.Kind).Click());
            test::TypeOver(d.EditFileName, "Fresh");
            ASSERT_TRUE(d.CreateButton.Click());
        });
        user.OnModal("CropNewMenu",
                     [](ui::Form& f) { ASSERT_TRUE(static_cast<TCropNewMenu&>(f).CancelButton.Click()); });
        ASSERT_TRUE(m->CropButton.Click());
        ASSERT_TRUE(m->SelectButton.Click());
        ASSERT_EQ(CropFile, "Fresh.CRO");
        const SharedStateSnapshot created;
        const std::string period = m->GrowingPeriodlabel.Caption();

        start.Restore();
        m->RefreshMainMenu();
        Choose(m->CropButton, "Fresh.CRO");
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), created));
        EXPECT_EQ(m->GrowingPeriodlabel.Caption(), period);
    }
}

// Over a water table at 1.0 m a soil lies as its file chosen in the dialog would: a new profile left by
// Cancel in its editor, and an edited one kept by Save as or by Main Menu -> Yes, from either road.
TEST_F(EditorRoads, ANewOrEditedSoilIsFittedToTheWaterTableOnEveryRoad) {
    Choose(m->PhreatButton, "Table.GWT");
    ASSERT_EQ(GroundWaterDepth, 100);
    const SharedStateSnapshot start;

    // Created, then left by Cancel.
    user.OnModal("SelectMenu",
                 [](ui::Form& f) { ASSERT_TRUE(static_cast<TSelectMenu&>(f).CreateButton.Click()); });
    user.OnModal("CreateSoilMenu", [](ui::Form& f) {
        auto& d = static_cast<TCreateSoilMenu&>(f);
        test::TypeOver(d.EditFileName, "New");
        ASSERT_TRUE(d.CreateButton.Click());
    });
    user.OnModal("SoilNewMenu", [](ui::Form& f) { static_cast<TSoilNewMenu&>(f).CancelButton.Click(); });
    ASSERT_TRUE(m->SoilButton.Click());
    ASSERT_TRUE(m->SelectButton.Click());
    ASSERT_EQ(SoilFile, "New.SOL");
    const SharedStateSnapshot created;
    double water = 0.0;
    for (int i = 0; i < NrCompartments; ++i)
        water += SoilCompartments[i].WaterContent;
    EXPECT_GT(water / NrCompartments, SoilHorizons[0].FC / 100.0 + 0.01) << "wetter than field capacity";

    // The same file chosen in the dialog: the compartments and the start of the simulation alike.
    start.Restore();
    m->RefreshMainMenu();
    Choose(m->SoilButton, "New.SOL");
    EXPECT_TRUE(test::StatesEqual(SoilCompartments, created.Model().SoilCompartments));
    EXPECT_TRUE(test::StatesEqual(Simulation, created.Model().Simulation));

    // Edited in the editor and kept, on both roads and by both exits: the soil is the one chosen.
    // The state chosen goes back with the file it was read from.
    const SharedStateSnapshot chosen;
    const std::string chosenFile = folder.Read("DATA/New.SOL");
    for (int language : {0, 1}) {
        for (bool saveAs : {true, false}) {
            for (Road road : {Road::Panel, Road::Dialog}) {
                SCOPED_TRACE(std::string(RoadName(road)) + (saveAs ? ", Save as" : ", Main Menu -> Yes") +
                             (language == 1 ? ", French" : ", English"));
                chosen.Restore();
                folder.Write("DATA/New.SOL", chosenFile);
                Language = language;
                if (folder.Exists("DATA/Copy.SOL")) folder.Remove("DATA/Copy.SOL");
                m->RefreshMainMenu();
                user.OnModal("SoilNewMenu", [&](ui::Form& f) {
                    auto& e = static_cast<TSoilNewMenu&>(f);
                    test::TypeOver(e.ProfDescriptionEdit, "edited");
                    KeepEdits(saveAs, "Copy", e.SaveAsButton, e.SaveButton);
                });
                OpenEditor(road, m->SoilButton, "New.SOL");
                EXPECT_EQ(m->ProfFileText.Caption(), saveAs ? "Copy.SOL" : "New.SOL");
                EXPECT_EQ(m->SoilDescrText.Caption(), "edited");
                EXPECT_TRUE(test::StatesEqual(SoilCompartments, chosen.Model().SoilCompartments));
                EXPECT_TRUE(test::StatesEqual(Simulation, chosen.Model().Simulation));
            }
        }
    }
}

// A profile made in the creation dialog and left by Cancel in its editor is the profile its file holds,
// with or without a water table: the state is the one choosing that file in the dialog leaves.
TEST_F(EditorRoads, ACreatedSoilLeftByCancelIsTheSoilItsFileHolds) {
    for (bool table : {false, true}) {
        SCOPED_TRACE(table ? "a water table at 1.0 m" : "no water table");
        LoadInitialSettings();
        if (table) Choose(m->PhreatButton, "Table.GWT");
        if (folder.Exists("DATA/New.SOL")) folder.Remove("DATA/New.SOL");
        const SharedStateSnapshot start;
        user.OnModal("SelectMenu",
                     [](ui::Form& f) { ASSERT_TRUE(static_cast<TSelectMenu&>(f).CreateButton.Click()); });
        user.OnModal("CreateSoilMenu", [](ui::Form& f) {
            auto& d = static_cast<TCreateSoilMenu&>(f);
            test::TypeOver(d.EditFileName, "New");
            ASSERT_TRUE(d.CreateButton.Click());
        });
        user.OnModal("SoilNewMenu",
                     [](ui::Form& f) { ASSERT_TRUE(static_cast<TSoilNewMenu&>(f).CancelButton.Click()); });
        ASSERT_TRUE(m->SoilButton.Click());
        ASSERT_TRUE(m->SelectButton.Click());
        ASSERT_EQ(SoilFile, "New.SOL");
        const SharedStateSnapshot created;

        start.Restore();
        m->RefreshMainMenu();
        Choose(m->SoilButton, "New.SOL");
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), created));
    }
}

// A file created from the selection dialog starts from no file of its kind; its editor left by Cancel
// leaves the file the user had, as Cancel everywhere does.
TEST_F(EditorRoads, ACreationCancelledInItsEditorKeepsTheFileInUse) {
    Choose(m->PhreatButton, "Table.GWT");
    Choose(m->InitialButton, "Dry.SW0");
    Choose(m->IrrigationButton, "Sprinkler.IRR");
    const SharedStateSnapshot start;
    struct Case {
        const char* Editor;
        ui::Button TMainMenu::*Kind;
        ui::RadioButton TSelectMenu::*Creation; // nullptr: the dialog's only creation
        std::function<void(ui::Form&)> Cancel;
    };
    const Case cases[] = {
        {"GroundWaterMenu", &TMainMenu::PhreatButton, &TSelectMenu::RadioCreate2,
         [](ui::Form& f) { ASSERT_TRUE(static_cast<TGroundWaterMenu&>(f).CancelButton.Click()); }},
        {"IniCondMenu", &TMainMenu::InitialButton, nullptr,
         [](ui::Form& f) { ASSERT_TRUE(static_cast<TIniCondMenu&>(f).CancelButton.Click()); }},
        {"IrrigationMenu", &TMainMenu::IrrigationButton, &TSelectMenu::RadioCreate2,
         [](ui::Form& f) { ASSERT_TRUE(static_cast<TIrrigationMenu&>(f).CancelButton.Click()); }},
    };
    for (const Case& c : cases) {
        for (int language : {0, 1}) {
            SCOPED_TRACE(std::string(c.Editor) + (language == 1 ? ", French" : ", English"));
            start.Restore();
            Language = language;
            m->RefreshMainMenu();
            const SharedStateSnapshot before;
            const std::vector<std::string> shown = {m->PhreatFileText.Caption(), m->SWCIniFileText.Caption(),
                                                    m->IrriFileText.Caption()};
            user.OnModal("SelectMenu", [&c](ui::Form& f) {
                auto& s = static_cast<TSelectMenu&>(f);
                if (c.Creation) ASSERT_TRUE((s.*c.Creation).Click());
                ASSERT_TRUE(s.CreateButton.Click());
            });
            user.OnModal(c.Editor, c.Cancel);
            ASSERT_TRUE((m->*c.Kind).Click());
            ASSERT_TRUE((SimulationKind(m->*c.Kind) ? m->SelectButtonBis : m->SelectButton).Click());
            EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before));
            EXPECT_EQ((std::vector<std::string>{m->PhreatFileText.Caption(), m->SWCIniFileText.Caption(),
                                                m->IrriFileText.Caption()}),
                      shown);
        }
    }
}

// With the last run's soil water kept, the initial conditions' editor left by Main Menu without a change
// keeps it, and so does the groundwater editor left by Cancel or by Main Menu without a change while
// the initial conditions are at field capacity: the state is the one before, on both roads.
TEST_F(EditorRoads, LeavingAnEditorWithoutAChangeKeepsTheLastRunsSoilWater) {
    Choose(m->PhreatButton, "Table.GWT");
    ASSERT_TRUE(Simulation.InitialProfile.ProfileAtFC);
    KeepLastRunsSoilWater();
    const SharedStateSnapshot keptAtFieldCapacity;
    Choose(m->InitialButton, "Dry.SW0");
    ASSERT_EQ(SWCIniFile, "Dry.SW0");
    KeepLastRunsSoilWater();
    const SharedStateSnapshot keptOverFile;
    struct Case {
        const char* Name;
        const SharedStateSnapshot* Kept;
        ui::Button TMainMenu::*Kind;
        const char *File, *Editor;
        std::function<void(ui::Form&)> Leave;
    };
    const Case cases[] = {
        {"initial conditions, Main Menu", &keptOverFile, &TMainMenu::InitialButton, "Dry.SW0", "IniCondMenu",
         [](ui::Form& f) { ASSERT_TRUE(static_cast<TIniCondMenu&>(f).MainMenuButton.Click()); }},
        {"groundwater, Cancel", &keptAtFieldCapacity, &TMainMenu::PhreatButton, "Table.GWT",
         "GroundWaterMenu",
         [](ui::Form& f) { ASSERT_TRUE(static_cast<TGroundWaterMenu&>(f).CancelButton.Click()); }},
        {"groundwater, Main Menu", &keptAtFieldCapacity, &TMainMenu::PhreatButton, "Table.GWT",
         "GroundWaterMenu",
         [](ui::Form& f) { ASSERT_TRUE(static_cast<TGroundWaterMenu&>(f).SaveButton.Click()); }},
    };
    for (const Case& c : cases) {
        for (int language : {0, 1}) {
            for (Road road : {Road::Panel, Road::Dialog}) {
                SCOPED_TRACE(std::string(c.Name) + ", " + RoadName(road) +
                             (language == 1 ? ", French" : ", English"));
                c.Kept->Restore();
                Language = language;
                m->RefreshMainMenu();
                const SharedStateSnapshot before;
                user.OnModal(c.Editor, c.Leave);
                OpenEditor(road, m->*c.Kind, c.File);
                ExpectKeptSoilWater();
                EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before));
            }
        }
    }
}

// A changed water table leaves the kept soil water as it is too: only the field capacity follows it.
TEST_F(EditorRoads, AChangedWaterTableKeepsTheLastRunsSoilWater) {
    Choose(m->PhreatButton, "Table.GWT");
    KeepLastRunsSoilWater();
    const SharedStateSnapshot kept;
    for (Road road : {Road::Panel, Road::Dialog}) {
        SCOPED_TRACE(RoadName(road));
        kept.Restore();
        folder.Write("DATA/Table.GWT", ConstantTable);
        m->RefreshMainMenu();
        user.OnModal("GroundWaterMenu", [&](ui::Form& f) {
            auto& e = static_cast<TGroundWaterMenu&>(f);
            e.PageControlWT.SelectTab(1);
            test::TypeOver(e.EditDepth, "0.50");
            e.EditDepth.Leave();
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            ASSERT_TRUE(e.SaveButton.Click());
        });
        OpenEditor(road, m->PhreatButton, "Table.GWT");
        EXPECT_EQ(GroundWaterDepth, 50);
        ExpectKeptSoilWater();
        EXPECT_GT(SoilCompartments[NrCompartments - 1].FCAdjusted, SoilHorizons[0].FC)
            << "the field capacity follows the table";
    }
}

// A simulation that starts on another day under a varying water table: the field capacity follows the
// table of the new first day, and the soil water kept from the last run stays.
TEST_F(EditorRoads, AMovedSimulationStartKeepsTheLastRunsSoilWater) {
    Choose(m->ClimateButton, "Wageningen.CLI");
    Choose(m->PhreatButton, "Shallow.GWT");
    ASSERT_FALSE(ProgramSettings.GroundwaterConstant);
    ASSERT_TRUE(Simulation.InitialProfile.ProfileAtFC);
    KeepLastRunsSoilWater();
    const SharedStateSnapshot kept;
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 1 ? "French" : "English");
        kept.Restore();
        Language = language;
        m->RefreshMainMenu();
        user.OnModal("PeriodMenu", [](ui::Form& f) {
            auto& p = static_cast<TPeriodMenu&>(f);
            ASSERT_TRUE(p.FromMonthSimBox.Pick(3)); // April, when the table is highest
            ASSERT_TRUE(p.FromDaySimBox.Pick(0));
            ASSERT_TRUE(p.OKButton.Click());
        });
        ASSERT_TRUE(m->PeriodButton.Click());
        ASSERT_EQ(Simulation.FirstSimDay, test::Day(1, 4, 1992));
        EXPECT_EQ(GroundWaterDepth, 100);
        ExpectKeptSoilWater();
        rep_sim periodMoved = kept.Model().Simulation;
        periodMoved.FirstSimDay = Simulation.FirstSimDay;
        periodMoved.LastSimDay = Simulation.LastSimDay;
        periodMoved.PeriodFollowsCrop = Simulation.PeriodFollowsCrop;
        // The profile without initial conditions is the files' over the table of the new first day, as
        // the loader gives it; the soil water a run left stays.
        EXPECT_GT(Simulation.InitialProfile.PointWaterContent[NrCompartments - 1],
                  kept.Model().Simulation.InitialProfile.PointWaterContent[NrCompartments - 1]);
        periodMoved.InitialProfile = Simulation.InitialProfile;
        EXPECT_TRUE(test::StatesEqual(Simulation, periodMoved)) << "only the period moved";
        EXPECT_GT(SoilCompartments[NrCompartments - 1].FCAdjusted,
                  kept.Model().SoilCompartments[NrCompartments - 1].FCAdjusted)
            << "the field capacity follows the higher table";
    }
}

// The calendar editor reached from the side panel, from the dialog's Display/Update, and as a new
// calendar from the dialog's Create: an onset moved to 20 April, kept by Save as or by Main Menu -> Yes,
// or left by Cancel; or for a forage crop in its first year to 20 October (too close to the end of its
// growing period on 31 October), refused in the editor with the reason before anything is written, which
// is then left by Cancel. Every road leaves the state the side panel's leaves, and the main window shows
// it.
TEST_F(EditorRoads, ACalendarEditedOnEveryRoadLeavesOneState) {
    enum class CalendarRoad { Panel, Dialog, Creation };
    enum class Exit { SaveAs, MainMenuYes, Cancel };
    struct Case {
        const char* Name;
        bool Forage;
        int Month, Day; // the onset picked in the editor (indexes from 0)
        Exit Leave;
        const char *PeriodEN, *PeriodFR, *File; // nullptr: as before
        bool Refused;
    };
    const Case cases[] = {
        {"annual, 20 April, Save as", false, 3, 19, Exit::SaveAs, "Period:  20 April 1992 - 22 August 1992",
         "Période:  20 Avril 1992 - 22 Août 1992", "Other.CAL", false},
        {"annual, 20 April, Main Menu", false, 3, 19, Exit::MainMenuYes,
         "Period:  20 April 1992 - 22 August 1992", "Période:  20 Avril 1992 - 22 Août 1992", "April.CAL",
         false},
        {"annual, Cancel", false, 3, 19, Exit::Cancel, nullptr, nullptr, nullptr, false},
        {"forage, 20 April, Save as", true, 3, 19, Exit::SaveAs, "Period:  20 April 1992 - 31 October 1992",
         "Période:  20 Avril 1992 - 31 Octobre 1992", "Other.CAL", false},
        {"forage, 20 October, Save as", true, 9, 19, Exit::SaveAs, nullptr, nullptr, nullptr, true},
        {"forage, 20 October, Main Menu", true, 9, 19, Exit::MainMenuYes, nullptr, nullptr, nullptr, true},
        {"forage, Cancel", true, 3, 19, Exit::Cancel, nullptr, nullptr, nullptr, false},
    };
    rep_CalendarOnset settings;
    ResetOnsetSettings(settings);
    settings.FixedOnsetDay = DateToDayNumber(1, 4, 1901);
    CalendarDescription = "Sown on 1 April";
    SaveCalendarFile(folder.Path("DATA/April.CAL"), settings, rep_OnsetCriteria{}, Onset);
    const std::string april = folder.Read("DATA/April.CAL");
    for (const Case& c : cases) {
        // The example's climate, the crop (a forage crop growing from 1 March to 31 October) and April.CAL
        // chosen as the user would.
        LoadInitialSettings();
        Choose(m->ClimateButton, "Wageningen.CLI");
        if (c.Forage) {
            test::WriteAsMeadow("Meadow.CRO", "meadow");
            Choose(m->CropButton, "Meadow.CRO");
            ASSERT_EQ(Crop.CropKind, CropKindForage);
            ASSERT_EQ(Simulation.CultivationYear, 1);
        }
        folder.Write("DATA/April.CAL", april);
        ASSERT_TRUE(m->CallendarButton.Click());
        ASSERT_TRUE(m->RadioCalFile.Click());
        test::PickInSelectMenu(user, "April.CAL");
        ASSERT_TRUE(m->SelectButton.Click());
        ASSERT_EQ(Crop.FirstCropDay, test::Day(1, 4, 1992));
        const SharedStateSnapshot start;
        std::vector<CalendarRoad> roads = {CalendarRoad::Panel, CalendarRoad::Dialog};
        if (c.Leave == Exit::SaveAs) roads.push_back(CalendarRoad::Creation);
        for (int language : {0, 1}) {
            std::optional<SharedStateSnapshot> byPanel;
            for (CalendarRoad road : roads) {
                SCOPED_TRACE(std::string(c.Name) +
                             (road == CalendarRoad::Panel    ? ", side panel"
                              : road == CalendarRoad::Dialog ? ", dialog's Display/Update"
                                                             : ", creation") +
                             (language == 1 ? ", French" : ", English"));
                start.Restore();
                Language = language;
                folder.Write("DATA/April.CAL", april);
                if (folder.Exists("DATA/Other.CAL")) folder.Remove("DATA/Other.CAL");
                m->RefreshMainMenu();
                const std::string periodBefore = m->GrowingPeriodlabel.Caption();
                user.OnModal("CalendarForm", [&](ui::Form& f) {
                    auto& e = static_cast<TCalendarForm&>(f);
                    // The day first: the 20th of the month the onset is in stands; the month then moves it.
                    ASSERT_TRUE(e.ComboDay.Pick(c.Day));
                    ASSERT_TRUE(e.ComboMonth.Pick(c.Month));
                    if (c.Leave == Exit::Cancel || c.Refused)
                        ASSERT_TRUE(e.BitBtnCancel.Click());
                    else
                        KeepEdits(c.Leave == Exit::SaveAs, "Other", e.BitBtnSaveAs, e.MainButton);
                });
                if (c.Refused)
                    user.ExpectMessage(HasSubstr(language == 1
                                                     ? "Jour de début <-> Fin de la période de croissance"
                                                     : "Onset day <-> End of growing period"));
                if (road == CalendarRoad::Creation) {
                    user.OnModal("SelectMenu", [](ui::Form& f) {
                        ASSERT_TRUE(static_cast<TSelectMenu&>(f).CreateButton.Click());
                    });
                    ASSERT_TRUE(m->CallendarButton.Click());
                    ASSERT_TRUE(m->SelectButton.Click());
                } else {
                    OpenEditor(road == CalendarRoad::Panel ? Road::Panel : Road::Dialog, m->CallendarButton,
                               "April.CAL");
                }
                if (c.Leave == Exit::Cancel || c.Refused) {
                    EXPECT_EQ(m->GrowingPeriodlabel.Caption(), periodBefore);
                    EXPECT_EQ(m->CalendarFileText.Caption(), "April.CAL");
                    EXPECT_TRUE(test::StatesEqual(Crop, start.Model().Crop));
                    EXPECT_EQ(folder.Read("DATA/April.CAL"), april);
                } else {
                    EXPECT_EQ(m->GrowingPeriodlabel.Caption(), language == 1 ? c.PeriodFR : c.PeriodEN);
                    EXPECT_EQ(CalendarFile, c.File);
                    EXPECT_EQ(m->CalendarFileText.Caption(), !c.Refused      ? c.File
                                                             : language == 1 ? "(Aucun)"
                                                                             : "(None)");
                }
                EXPECT_EQ(Simulation.LastSimDay, Crop.LastCropDay) << "the run simulates the crop's period";
                // Save as offers the description the editor shows: the file's own from an opened
                // calendar, the onset's on a new one, which shows none.
                if (road == CalendarRoad::Creation && !c.Refused && byPanel) {
                    EXPECT_EQ(CalendarDescription.rfind(language == 1 ? "Début: " : "Onset: ", 0), 0u);
                    CalendarDescription = byPanel->Model().CalendarDescription;
                }
                if (!byPanel)
                    byPanel.emplace();
                else
                    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), *byPanel));
            }
        }
    }
}

// A regrowing degree-day crop (plants of 60 cm2 regrow to full canopy) saved by its editor with no climate,
// on the default temperatures, then a climate chosen (a station's or a typical year), or the climate
// chosen first and the crop then: the crop is timed as the loader times its file on that climate, not
// from the CGC per day the default temperatures gave it.
TEST_F(EditorRoads, ARegrowingDegreeDayCropIsTimedAsItsFileOnTheClimateChosenLater) {
    test::WriteTypicalYearClimate(folder, "AnyYear");
    {
        const SharedStateSnapshot fresh;
        ReadCropFile(DataPath + "GenericGDD.CRO");
        Crop.PlantingMethod = PlantingRegrowth;
        Crop.RegrowthPlantCover = 60.0;
        Crop.Zmin = Crop.Zmax;
        WriteCropFile(DataPath + "Regrowing.CRO");
        fresh.Restore();
    }
    const std::string written = folder.Read("DATA/Regrowing.CRO");
    for (const char* climate : {"Wageningen.CLI", "AnyYear.CLI"}) {
        for (bool cropFirst : {true, false}) {
            SCOPED_TRACE(std::string(climate) +
                         (cropFirst ? ", crop edited, then climate" : ", climate, then crop"));
            folder.Write("DATA/Regrowing.CRO", written);
            LoadInitialSettings();
            m->RefreshMainMenu();
            if (!cropFirst) Choose(m->ClimateButton, climate);
            Choose(m->CropButton, "Regrowing.CRO");
            ASSERT_GT(Crop.DaysSeedlingToRegrowthCC, 0);
            if (cropFirst) {
                user.OnModal("CropNewMenu", [&](ui::Form& f) {
                    auto& e = static_cast<TCropNewMenu&>(f);
                    ASSERT_TRUE(test::TypeInto(e.CropDescriptionEdit, "Regrowing, saved with no climate"));
                    KeepEdits(false, "", e.SaveAsButton, e.SaveButton);
                });
                OpenEditor(Road::Panel, m->CropButton, "Regrowing.CRO");
                ASSERT_EQ(CropDescription, "Regrowing, saved with no climate");
                Choose(m->ClimateButton, climate);
            }
            ASSERT_EQ(ClimFile, climate);
            EXPECT_TRUE(test::StateAsTheLoaderGivesIt());
        }
    }
}

} // namespace
