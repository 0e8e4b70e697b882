// From a weather text file to a climate file, the whole way a person goes: the import window makes the
// rain, temperature and ETo series, its climate file button hands them to the climate file window, and
// the new climate file is the current one, covering the imported days.
#include "climate/windows/ClimateForms.h"
#include "climate/windows/NewClimateFileWindow.h"
#include "climate_import/GlobalEToCalc.h"
#include "climate_import/ImportScan.h"
#include "climate_import/ImportSettings.h"
#include "climate_import/windows/ClimateImportForms.h"
#include "climate_import/windows/ImportClimData.h"
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/FileSteps.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "environment/ChooseFile.h"
#include "shell/Main.h"
#include "shell/Select.h"
#include "shell/ShellForms.h"
#include "support/ConfirmAnswer.h"
#include "support/FieldInput.h"
#include "support/FileSelection.h"
#include "support/ImportColumns.h"
#include "support/LoaderReference.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"
#include "ui/Ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(ImportToClimateFile, TheImportedSeriesBecomeTheCurrentClimate) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    CreateShellDialogs();
    CreateClimateForms();
    CreateClimateImportForms();
    Language = 2;
    ProgramSettings.GroundwaterConstant = true;
    // Tmax, Tmin, rain from May to December 2001 at a station of 1208 m: data that hold the crop's cycle,
    // as every new climate's must.
    std::string lines;
    for (int d = 0; d < 245; ++d)
        lines += d % 3 == 0 ? "21.0 8.0 0.0\r\n" : d % 3 == 1 ? "23.5 9.5 4.2\r\n" : "19.0 7.0 12.0\r\n";
    folder.Write("IMPORT/HILL.TXT", lines);
    user.OnModal("CreateClimMenu", [](ui::Form& f) {
        auto& c = static_cast<TCreateClimMenu&>(f);
        // The series just made are offered; none has to be picked again.
        EXPECT_EQ(c.RainFileEdit.Text(), "HILL.PLU");
        EXPECT_EQ(c.EToFileEdit.Text(), "HILL.ETo");
        EXPECT_EQ(c.TempFileEdit.Text(), "HILL.Tnx");
        EXPECT_EQ(c.WarningLabel.Caption(), "");
        test::TypeInto(c.EditFileName, "Hill");
        test::TypeInto(c.EditDescription, "Hill station");
        c.CreateClimButton.Click();
    });
    user.OnModal("ImportClimMenu", [](ui::Form& f) {
        auto& w = static_cast<TImportClimMenu&>(f);
        test::PickStationColumns(w, "HILL.TXT");
        w.PageControlImport.SelectTab(1);
        w.FromMonthCombo.Pick(4);
        test::TypeInto(w.FromYearEdit, "2001");
        w.ToDayCombo.Pick(30);
        w.ToMonthCombo.Pick(11);
        test::TypeInto(w.ToYearEdit, "2001");
        w.PageControlImport.SelectTab(3);
        test::TypeInto(w.AltitudeEdit, "1208.5");
        w.PageControlImport.SelectTab(4);
        ASSERT_TRUE(w.CheckBoxETo.Enabled) << w.InfoEToFile.Caption();
        ASSERT_TRUE(w.CreateButton.Click());
        ASSERT_TRUE(w.CreateCLIbutton.Click());
        EXPECT_FALSE(w.Showing()) << "the import window closes behind the climate file";
    });
    ImportClimMenu->ShowModal();

    EXPECT_EQ(ClimFile, "Hill.CLI");
    EXPECT_EQ(RainFile, "HILL.PLU");
    EXPECT_EQ(EToFile, "HILL.ETo");
    EXPECT_EQ(TemperatureFile, "HILL.Tnx");
    EXPECT_EQ(ClimRecord.PeriodStartDayNumber, DateToDayNumber(1, 5, 2001));
    EXPECT_EQ(ClimRecord.PeriodEndDayNumber, DateToDayNumber(31, 12, 2001));
    // The file the climate window reads names the three series.
    std::string description, temperature, eto, rain, co2;
    LoadClimateFile(folder.Path("DATA/Hill.CLI"), description, temperature, eto, rain, co2);
    EXPECT_EQ(description, "Hill station");
    EXPECT_EQ(temperature, "HILL.Tnx");
    EXPECT_EQ(eto, "HILL.ETo");
    EXPECT_EQ(rain, "HILL.PLU");
}

} // namespace

namespace {

// The environment a user has composed before importing: the example climate (1992-1999), the crop sown
// on its day in 1992, a simulation period unlinked from the crop that starts on 1 April, and an
// off-season file.
struct ComposedEnvironment : testing::Test {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    void SetUp() override {
        CreateShellDialogs();
        CreateClimateForms();
        CreateClimateImportForms();
        Language = 2;
        LoadInitialSettings();
        for (const char* f :
             {"DATA/Wageningen.CLI", "DATA/Wageningen.PLU", "DATA/Wageningen.ETo", "DATA/Wageningen.Tnx"})
            folder.CopyResource(f);
        CreateMainForms();
        user.Show(*MainMenu);
        MainMenu->ClimateButton.Click();
        test::PickInSelectMenu(user, "Wageningen.CLI");
        ASSERT_TRUE(MainMenu->SelectButton.Click());
        ui::App().HideAll();
        ASSERT_EQ(ClimRecord.PeriodStartDayNumber, DateToDayNumber(1, 1, 1992));
        Simulation.PeriodFollowsCrop = false;
        Simulation.FirstSimDay = DateToDayNumber(1, 4, 1992);
        FitSimPeriodToCrop();
        OffSeasonFile = "straw.OFF";
        ASSERT_EQ(Simulation.FirstSimDay, DateToDayNumber(1, 4, 1992));
        ASSERT_LT(Simulation.FirstSimDay, Crop.FirstCropDay);
    }
    // In the import window: FIELD.TXT, its columns Tmax, Tmin and rain, the days from 1 January 1992 for
    // Days days, and the page of the files to make.
    static void PickFieldColumnsAndDays(TImportClimMenu& w, int Days) {
        test::PickStationColumns(w, "FIELD.TXT");
        w.PageControlImport.SelectTab(1);
        int day = 0, month = 0, year = 0;
        DayNumberToDate(DateToDayNumber(1, 1, 1992) + Days - 1, day, month, year);
        test::TypeInto(w.FromYearEdit, "1992");
        w.ToDayCombo.Pick(day - 1);
        w.ToMonthCombo.Pick(month - 1);
        test::TypeInto(w.ToYearEdit, std::to_string(year));
        w.PageControlImport.SelectTab(4);
    }
    // Climate, Select/Create Climate file, then the creation option `Option` in the selection dialog: the
    // way a user reaches the import (option 2) and the climate creation (option 3).
    void OpenClimateCreation(ui::RadioButton TSelectMenu::*Option) {
        user.OnModal("SelectMenu", [Option](ui::Form& f) {
            auto& s = static_cast<TSelectMenu&>(f);
            ASSERT_TRUE((s.*Option).Click());
            ASSERT_TRUE(s.CreateButton.Click());
        });
        user.Show(*MainMenu);
        MainMenu->ClimateButton.Click();
        ASSERT_TRUE(MainMenu->SelectButton.Click());
    }
    // Daily Tmax, Tmin and rain from 1 January 1992 for Days days, made into series and a climate file
    // from the import window's climate file button, the series offered there as they were made. The import
    // is opened from the main window, or on its own.
    void ImportAndCreateClimate(int Days, bool FromMainWindow = false) {
        std::string lines;
        for (int d = 0; d < Days; ++d)
            lines += "21.0 8.0 1.5\r\n";
        folder.Write("IMPORT/FIELD.TXT", lines);
        // Each import makes its series anew (an earlier one of the test is not to be replaced).
        for (const char* made : {"DATA/FIELD.PLU", "DATA/FIELD.Tnx", "DATA/Field.CLI"})
            if (folder.Exists(made)) folder.Remove(made);
        user.OnModal("CreateClimMenu", [](ui::Form& f) {
            auto& c = static_cast<TCreateClimMenu&>(f);
            EXPECT_EQ(c.RainFileEdit.Text(), "FIELD.PLU") << "the series just made are offered";
            EXPECT_EQ(c.TempFileEdit.Text(), "FIELD.Tnx");
            EXPECT_EQ(c.EToFileEdit.Text(), Language == 1 ? "(Aucun)" : "(None)") << "no ETo series was made";
            EXPECT_EQ(c.WarningLabel.Caption(), "");
            test::TypeInto(c.EditFileName, "Field");
            test::TypeInto(c.EditDescription, "Field station");
            c.CreateClimButton.Click();
        });
        user.OnModal("ImportClimMenu", [Days](ui::Form& f) {
            auto& w = static_cast<TImportClimMenu&>(f);
            PickFieldColumnsAndDays(w, Days);
            ASSERT_TRUE(w.CreateButton.Click());
            ASSERT_TRUE(w.CreateCLIbutton.Click());
        });
        if (FromMainWindow)
            OpenClimateCreation(&TSelectMenu::RadioCreate2);
        else
            ImportClimMenu->ShowModal();
        ASSERT_EQ(ClimFile, "Field.CLI");
    }
    // Daily Tmax, Tmin and rain from 1 January 1992 for Days days made into the rain and temperature series
    // `Name`, replacing the files of that name as the user confirms; `Then` sees the window after Create.
    // The import is opened from the main window's selection dialog, or on its own; it is left by its close
    // box.
    void ImportAs(const std::string& Name, int Days, const std::function<void(TImportClimMenu&)>& Then,
                  bool FromMainWindow = false) {
        std::string lines;
        for (int d = 0; d < Days; ++d)
            lines += "21.0 8.0 1.5\r\n";
        folder.Write("IMPORT/FIELD.TXT", lines);
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        user.OnModal("ImportClimMenu", [&](ui::Form& f) {
            auto& w = static_cast<TImportClimMenu&>(f);
            PickFieldColumnsAndDays(w, Days);
            test::TypeInto(w.EditRainFile, Name);
            test::TypeInto(w.EditTempFile, Name);
            ASSERT_TRUE(w.CreateButton.Click());
            Then(w);
            if (w.Showing()) w.CloseByUser();
        });
        if (FromMainWindow)
            OpenClimateCreation(&TSelectMenu::RadioCreate2);
        else
            ImportClimMenu->ShowModal();
    }
};

// The example's rain and temperature series in use replaced by an import of 1992 and 1993, the import opened
// on its own or from the main window, with the climate file or with the series chosen without one: the
// climate is the one the loader gives for the files now on disk (the series read again, the period the user
// set kept, the climate's end now 1993), and the files are known as read.
TEST_F(ComposedEnvironment, AnImportReplacingTheSeriesInUseLeavesTheStateTheLoaderGives) {
    for (const bool fromMainWindow : {false, true}) {
        for (const bool climateFile : {true, false}) {
            SCOPED_TRACE(std::string(fromMainWindow ? "from the main window" : "on its own") +
                         (climateFile ? "" : ", no climate file"));
            SetUp();
            // The set-up names an off-season file that is not there, which the loader would refuse.
            OffSeasonFile = NoFileName;
            if (!climateFile) {
                ASSERT_FALSE(ChooseFile("CLI", NoFileName));
                for (const auto& [kind, name] :
                     {std::pair{"TMP", "Wageningen.Tnx"}, std::pair{"ETo", "Wageningen.ETo"},
                      std::pair{"PLU", "Wageningen.PLU"}})
                    ASSERT_FALSE(ChooseFile(kind, name));
            }
            const int first = Simulation.FirstSimDay, last = Simulation.LastSimDay, crop = Crop.FirstCropDay;
            ImportAs(
                "Wageningen", 731, [](TImportClimMenu& w) { EXPECT_EQ(w.ListBoxCreated.Items.size(), 2u); },
                fromMainWindow);
            EXPECT_EQ(RainRecord.PeriodEndDayNumber, DateToDayNumber(31, 12, 1993));
            EXPECT_EQ(TemperatureRecord.PeriodEndDayNumber, DateToDayNumber(31, 12, 1993));
            EXPECT_EQ(ClimRecord.PeriodEndDayNumber, DateToDayNumber(31, 12, 1993));
            EXPECT_THAT(RainDescription, testing::HasSubstr("(1 January 1992"));
            EXPECT_EQ(Simulation.FirstSimDay, first);
            EXPECT_EQ(Simulation.LastSimDay, last);
            EXPECT_EQ(Crop.FirstCropDay, crop);
            EXPECT_TRUE(FileReadAndUnchanged(RainFileFull));
            EXPECT_TRUE(FileReadAndUnchanged(TemperatureFileFull));
            EXPECT_TRUE(test::StateAsTheLoaderGivesIt());
            EXPECT_TRUE(user.Messages().empty());
            ui::App().HideAll();
        }
    }
}

// An import refused whole, in both languages: the series in use cut before the crop's days (the loader would
// refuse the climate), or a series whose name a folder holds. The message names the file and why, the window
// stays for another try, and every series file and the state are as they were.
TEST_F(ComposedEnvironment, ARefusedImportLeavesEverySeriesFileAndTheStateAsTheyWere) {
    struct Case {
        const char* Name;
        int Days;
        const char* Named;
        const char *Why, *WhyFR;
    } cases[] = {
        {"Wageningen", 91, "Wageningen.CLI", "does not lie within the climatic data",
         "n'est pas dans les données"},
        {"Blocked", 366, "Blocked.Tnx", "cannot rename to", "impossible de renommer en"},
    };
    for (const Case& c : cases) {
        for (int lang : {2, 1}) {
            SCOPED_TRACE(std::string(c.Name) + (lang == 1 ? " in French" : ""));
            SetUp();
            Language = lang;
            folder.Write("DATA/Blocked.PLU", "old rain\r\n");
            std::filesystem::create_directory(folder.Path("DATA/Blocked.Tnx"));
            const auto bytes = [this] {
                std::vector<std::string> all;
                for (const char* f : {"DATA/Wageningen.PLU", "DATA/Wageningen.Tnx", "DATA/Wageningen.ETo",
                                      "DATA/Wageningen.CLI", "DATA/Blocked.PLU"})
                    all.push_back(folder.Read(f));
                return all;
            };
            const std::vector<std::string> before = bytes();
            const SharedStateSnapshot state;
            user.ExpectMessage(testing::AllOf(
                testing::StartsWith(lang == 1 ? "Aucune série n'a été créée." : "No series was created."),
                testing::HasSubstr(c.Named), testing::HasSubstr(lang == 1 ? c.WhyFR : c.Why)));
            ImportAs(c.Name, c.Days, [](TImportClimMenu& w) {
                EXPECT_TRUE(w.Showing()) << "the window stays usable";
                EXPECT_EQ(w.ListBoxCreated.Items.size(), 0u);
                EXPECT_FALSE(w.CreateCLIbutton.Enabled);
            });
            EXPECT_EQ(bytes(), before);
            EXPECT_TRUE(std::filesystem::is_directory(folder.Path("DATA/Blocked.Tnx")));
            EXPECT_EQ(rt::ListFiles(DataPath, "*.new~"), std::vector<std::string>{});
            EXPECT_TRUE(test::StatesEqual(state, SharedStateSnapshot()));
        }
    }
}

// Data that hold the simulation period the user set keep it, unlinked from the crop, with its off-season.
TEST_F(ComposedEnvironment, ANewClimateFromTheImportKeepsTheSimulationPeriodItHolds) {
    const int cropFirst = Crop.FirstCropDay, last = Simulation.LastSimDay;
    ImportAndCreateClimate(366);
    EXPECT_FALSE(Simulation.PeriodFollowsCrop);
    EXPECT_EQ(Simulation.FirstSimDay, DateToDayNumber(1, 4, 1992));
    EXPECT_EQ(Simulation.LastSimDay, last);
    EXPECT_EQ(Crop.FirstCropDay, cropFirst);
    EXPECT_EQ(OffSeasonFile, "straw.OFF");
    EXPECT_TRUE(user.Messages().empty());
}

// The same from the main window, where the selection dialog leads to the import: the period the new data
// hold stays as the user set it, without a word.
TEST_F(ComposedEnvironment, ANewClimateFromTheImportOpenedInTheMainWindowKeepsThePeriodItHolds) {
    const int cropFirst = Crop.FirstCropDay, last = Simulation.LastSimDay;
    ImportAndCreateClimate(366, true);
    EXPECT_FALSE(Simulation.PeriodFollowsCrop);
    EXPECT_EQ(Simulation.FirstSimDay, DateToDayNumber(1, 4, 1992));
    EXPECT_EQ(Simulation.LastSimDay, last);
    EXPECT_EQ(Crop.FirstCropDay, cropFirst);
    EXPECT_EQ(MainMenu->ClimateFileText.Caption(), "Field.CLI");
    EXPECT_TRUE(user.Messages().empty()) << user.Messages().front().Text;
}

// Opening the import or the climate creation from the main window and leaving it without a climate file
// changes nothing: the climate, the periods and the crop stay as they were, also with a calendar whose
// onset waits for rain.
TEST_F(ComposedEnvironment, LeavingTheImportOrTheClimateCreationWithoutAFileChangesNothing) {
    struct Case {
        ui::RadioButton TSelectMenu::*Option;
        const char* Form;
        const char* Leave; // a button, or nullptr for the close box
    } cases[] = {
        {&TSelectMenu::RadioCreate2, "ImportClimMenu", nullptr},
        {&TSelectMenu::RadioCreate2, "ImportClimMenu", "CancelButton"},
        {&TSelectMenu::RadioCreate3, "CreateClimMenu", "CancelButton"},
        {&TSelectMenu::RadioCreate3, "CreateClimMenu", nullptr},
    };
    for (bool rainCalendar : {false, true}) {
        SetUp();
        if (rainCalendar) {
            // The onset: 20 mm in 3 days, looked for from 1 April over 90 days.
            folder.Write("DATA/Rain.CAL", "Onset by rain\n7.1\n1\n91\n90\n2\n20\n3\n1\n");
            user.Show(*MainMenu);
            ASSERT_TRUE(MainMenu->CallendarButton.Click());
            ASSERT_TRUE(MainMenu->RadioCalFile.Click());
            test::PickInSelectMenu(user, "Rain.CAL");
            ASSERT_TRUE(MainMenu->SelectButton.Click());
            ui::App().HideAll();
            ASSERT_EQ(CalendarFile, "Rain.CAL");
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.Form) + " " + (c.Leave ? c.Leave : "close box") +
                         (rainCalendar ? ", rain onset calendar" : ""));
            user.Show(*MainMenu);
            MainMenu->ClimateButton.Click();
            // The import sets its own workspace afresh at every opening (no other window reads it): the
            // state compared is the one it starts from.
            ClimateFileImport.Station.clear();
            ResetImportSettings(ClimateFileImport);
            ResetImportScan();
            UndefinedValue = DefaultUndefinedValue;
            const ModelState before = SharedState;
            const SharedStateSnapshot whole;
            const std::string from = MainMenu->FromSimLabel.Caption(), to = MainMenu->ToSimLabel.Caption();
            ui::App().HideAll();
            user.OnModal(c.Form, [&c](ui::Form& f) {
                if (c.Leave)
                    ASSERT_TRUE(f.FindControl(c.Leave)->Click());
                else
                    ASSERT_TRUE(f.CloseByUser());
            });
            OpenClimateCreation(c.Option);
            EXPECT_EQ(user.ModalForms().back(), c.Form);
            EXPECT_EQ(ClimFile, "Wageningen.CLI");
            EXPECT_EQ(MainMenu->ClimateFileText.Caption(), "Wageningen.CLI");
            EXPECT_EQ(MainMenu->FromSimLabel.Caption(), from);
            EXPECT_EQ(MainMenu->ToSimLabel.Caption(), to);
            EXPECT_EQ(Simulation.OnsetYear, 1992);
            EXPECT_EQ(Simulation.FirstSimDay, before.Simulation.FirstSimDay);
            EXPECT_EQ(Simulation.LastSimDay, before.Simulation.LastSimDay);
            EXPECT_EQ(Crop.FirstCropDay, before.Crop.FirstCropDay);
            EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), whole)) << "the whole state as it was";
            ui::App().HideAll();
        }
    }
    EXPECT_TRUE(user.Messages().empty());
}

// Data that hold the crop but end before the period cannot hold the period: it is fitted into them, and the
// message says how.
TEST_F(ComposedEnvironment, ANewClimateThatCannotHoldThePeriodSaysWhatChanged) {
    for (int lang : {2, 1}) {
        SetUp();
        Language = lang;
        Simulation.LastSimDay = DateToDayNumber(31, 10, 1992);
        ASSERT_EQ(Crop.LastCropDay, DateToDayNumber(2, 9, 1992));
        // The data end on 30 September: the period keeps its start and ends with the crop.
        user.ExpectMessage(testing::AllOf(
            testing::HasSubstr(lang == 1 ? "La période de simulation" : "The simulation period"),
            testing::HasSubstr(lang == 1 ? "du 1 Avril 1992 au 2 Septembre 1992"
                                         : "from 1 April 1992 to 2 September 1992")));
        ImportAndCreateClimate(274);
        // Told once the period stands where the step after every change of climate places it, as the main
        // window asks for it.
        CreateClimMenu->TellChangedPeriod();
        EXPECT_EQ(OffSeasonFile, "straw.OFF") << "the file stays chosen";
        EXPECT_EQ(Simulation.FirstSimDay, DateToDayNumber(1, 4, 1992));
        EXPECT_EQ(Simulation.LastSimDay, DateToDayNumber(2, 9, 1992));
    }
}

// Leaving the climate file window without a new file brings back the climate and the periods as they were.
TEST_F(ComposedEnvironment, CancellingTheNewClimateFileKeepsTheSimulationPeriod) {
    const int first = Simulation.FirstSimDay, last = Simulation.LastSimDay, crop = Crop.FirstCropDay;
    user.OnModal("CreateClimMenu",
                 [](ui::Form& f) { static_cast<TCreateClimMenu&>(f).CancelButton.Click(); });
    OpenCreateClimMenu();
    EXPECT_EQ(ClimFile, "Wageningen.CLI");
    EXPECT_FALSE(Simulation.PeriodFollowsCrop);
    EXPECT_EQ(Simulation.FirstSimDay, first);
    EXPECT_EQ(Simulation.LastSimDay, last);
    EXPECT_EQ(Crop.FirstCropDay, crop);
}

} // namespace
