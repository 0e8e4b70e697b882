// The project composer used as a person uses it: from the example environment, through the selection
// and save-as dialogs, to a project the loader reads back and the season runner runs.
#include "project/windows/CreateProjM.h"

#include "core/CalendarFile.h"
#include "core/CropFile.h"
#include "core/CropResponse.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "dialogs/DialogForms.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/SelectSimple.h"
#include "engine/SeasonRunner.h"
#include "project/windows/ProjectForms.h"
#include "project_files/ProjectLoading.h"
#include "project_files/ProjectWorkFiles.h"
#include "project_files/ProjectWriter.h"
#include "project_files/RunCalendar.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"
#include "shell/Main.h"
#include "shell/Select.h"
#include "support/DataFiles.h"
#include "support/FieldInput.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ProjectRunOutput.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"
#include "support/TypicalYear.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

using testing::HasSubstr;

class ProjectComposer : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;
    TCreateProjMMenu* w = nullptr;

    void SetUp() override {
        folder.CopyResource("DATA");
        SetProgramFolders(folder.Root());
        CreateMainForms();
        CreateProjectForms();
        w = CreateProjMMenu;
        LoadInitialSettings();
        Language = 0;
        // The current environment: the files of the example project's first run, no project loaded.
        LoadProjectRun(DataPath + "Wageningen.PRM", 1);
        ProjectFile = ProjectFileFull = MultipleProjectFile = MultipleProjectFileFull = NoFileName;
        Simulation.IsMultipleRun = false;
    }

    // Opens the composer for a project of Kind (ProjectTypeSingleRun or ProjectTypeSuccessiveYears) as the
    // main window does; Work is the person's work in it and closes it.
    void Compose(int Kind, const std::function<void()>& Work) {
        test::OpenModal(
            user, *w, [Kind] { OpenCreateProjMMenu(Kind); }, [Work](TCreateProjMMenu&) { Work(); });
        EXPECT_FALSE(w->Showing());
    }

    // The next selection dialog picks Name.
    void Pick(const std::string& Name) {
        user.OnModal("SelectSimpleMenu", [Name](ui::Form& f) {
            auto& s = static_cast<TSelectSimpleMenu&>(f);
            if (Name == NoFileName) {
                ASSERT_TRUE(s.UndoClimateButton.Click());
                s.OkButton.Click();
                return;
            }
            int row = -1;
            for (int r = 1; r < s.StringGrid1.RowCount(); ++r)
                if (s.StringGrid1.Cells(0, r) == Name) row = r;
            ASSERT_GT(row, 0) << Name << " is not listed";
            s.StringGrid1.SelectCell(0, row);
            s.OkButton.Click();
        });
    }

    // The save-as dialog of Create is answered with Name and Description.
    void SaveAs(const std::string& Name, const std::string& Description) {
        user.OnModal("CopyMenu", [Name, Description](ui::Form& f) {
            auto& c = static_cast<TCopyMenu&>(f);
            test::TypeOver(c.EditNewName, Name);
            test::TypeOver(c.EditDescription, Description);
            c.CopyButton.Click();
        });
    }

    std::string Cell(const ui::StringGrid& g, int c, int r) const { return rt::Trim(g.Cells(c, r)); }
};

TEST_F(ProjectComposer, SuccessiveYearsFromTheExampleFilesAreWrittenReadBackAndRun) {
    std::vector<std::array<int, 4>> shown; // sim first/last, crop first/last of every run in the grids
    Compose(ProjectTypeSuccessiveYears, [&] {
        EXPECT_EQ(w->Caption(), "  Create project (multiple runs) - successive years");
        // 120 years wanted; the climate holds 1992-1999, one season sown on 1 May in each.
        EXPECT_EQ(w->NrRuns, 8);
        EXPECT_EQ(Cell(w->StringGridCropCalendarY, 1, 1), "1");
        EXPECT_EQ(Cell(w->StringGridCropCalendarY, 2, 1), "5");
        EXPECT_EQ(Cell(w->StringGridCropCalendarY, 3, 8), "1999");
        EXPECT_EQ(Cell(w->StringGridCropCalendarY, 9, 1), "125");
        w->SoilButton.Click();
        Pick("DeepLoam.SOL");
        w->SelectSoilButton.Click();
        EXPECT_EQ(w->SoilFileText.Caption(), "DeepLoam.SOL");
        EXPECT_EQ(w->LabelRunsFound.Caption(), "Limited to the 8 years the climate data cover");
        // Twelve years asked of a climate of eight: the window keeps eight and says why.
        w->EditNrRuns.Click();
        w->EditNrRuns.SelectAll();
        test::TypeInto(w->EditNrRuns, "12");
        EXPECT_EQ(w->NrRuns, 8);
        EXPECT_EQ(rt::Trim(w->EditNrRuns.Text()), "8");
        EXPECT_EQ(w->LabelRunsFound.Caption(), "Limited to the 8 years the climate data cover");
        w->EditNrRuns.Click();
        w->EditNrRuns.SelectAll();
        test::TypeInto(w->EditNrRuns, "3");
        EXPECT_EQ(w->NrRuns, 3);
        EXPECT_EQ(w->LabelRunsFound.Caption(), "");
        w->SimulationButton.Click();
        w->RadioSimiLink.Click();
        EXPECT_TRUE(w->RadioIniLink.Checked());
        EXPECT_TRUE(w->OffButton.Enabled);
        for (int r = 1; r <= 3; ++r) {
            std::array<int, 4> p{};
            ReadGridPeriod(w->StringGridSimCalendarY, r, p[0], p[1]);
            ReadGridPeriod(w->StringGridCropCalendarY, r, p[2], p[3]);
            shown.push_back(p);
        }
        // Linked runs start the day after the growing period before them ends.
        EXPECT_EQ(shown[1][0], shown[0][3] + 1);
        SaveAs("Second", "Three linked seasons on deep loam");
        w->CreateButton.Click();
    });
    ASSERT_TRUE(folder.Exists("DATA/Second.PRM"));
    EXPECT_TRUE(folder.Exists("DATA/Second.PPn"));
    EXPECT_EQ(MultipleProjectFile, "Second.PRM");
    EXPECT_EQ(ProjectFile, NoFileName);
    EXPECT_TRUE(Simulation.IsMultipleRun);
    EXPECT_EQ(Simulation.RunCount, 3);

    const std::vector<RunDayNumbers> written = ReadProjectDayNumbers(DataPath + "Second.PRM", 3);
    ASSERT_EQ(written.size(), 3u);
    for (size_t r = 0; r < 3; ++r) {
        SCOPED_TRACE(r + 1);
        EXPECT_EQ(written[r].FirstSimDay, shown[r][0]);
        EXPECT_EQ(written[r].LastSimDay, shown[r][1]);
        EXPECT_EQ(written[r].FirstCropDay, shown[r][2]);
        EXPECT_EQ(written[r].LastCropDay, shown[r][3]);
    }
    EXPECT_EQ(written[0].FirstCropDay, DateToDayNumber(1, 5, 1992));
    EXPECT_EQ(written[0].LastCropDay, DateToDayNumber(1, 5, 1992) + 124);

    // Every run names the chosen files; runs 2 and 3 keep the soil water of the run before.
    for (int r = 1; r <= 3; ++r) {
        SCOPED_TRACE(r);
        LoadProjectRun(DataPath + "Second.PRM", r);
        EXPECT_EQ(ClimFile, "Wageningen.CLI");
        EXPECT_EQ(CropFile, "Generic.CRO");
        EXPECT_EQ(SoilFile, "DeepLoam.SOL");
        EXPECT_EQ(IrrigationFile, "SalineRules.IRR");
        EXPECT_EQ(GroundWaterFile, "Shallow.GWT");
        EXPECT_EQ(SWCIniFile, r == 1 ? std::string(NoFileName) : std::string(KeepSWCName));
    }
    EXPECT_EQ(folder.Read("DATA/Second.PRM").substr(0, 33), "Three linked seasons on deep loam");

    LoadProjectForRunning(DataPath + "Second.PRM");
    SeasonRunner runner;
    runner.Activate();
    rep_StopPoint all;
    all.RunNrToGo = runner.RunCount();
    runner.Continue(all);
    EXPECT_EQ(runner.RunCount(), 3);
    EXPECT_EQ(runner.RunState(), RunPhase::AllRunsEnded);
    runner.Close(false);
}

TEST_F(ProjectComposer, ASingleRunWithFixedDatesAcrossTheYearEndIsWrittenAsShown) {
    // The current simulation period follows the crop: run 1 starts with the cycle.
    Simulation.FirstSimDay = Crop.FirstCropDay;
    Simulation.LastSimDay = Crop.LastCropDay;
    Compose(ProjectTypeSingleRun, [&] {
        EXPECT_EQ(w->Caption(), "  Create project (single run)");
        EXPECT_FALSE(w->EditNrRuns.Visible);
        EXPECT_FALSE(w->GroupBoxSimNext.Visible);
        // Sown on 1 October 1995: the crop ends in 1996.
        w->CropButton.Click();
        w->ComboCropMonth.Pick(9);
        w->EditCropYear.Click();
        w->EditCropYear.SelectAll();
        test::TypeInto(w->EditCropYear, "1995");
        EXPECT_EQ(w->FirstCropDay, DateToDayNumber(1, 10, 1995));
        EXPECT_EQ(Cell(w->StringGridCropCalendarY, 7, 1), "1996");
        w->SimulationButton.Click();
        w->RadioSim1Date.Click();
        // A start after the crop's day 1 goes back to it; an earlier one stays.
        w->ComboSim1Month.Pick(10);
        EXPECT_EQ(w->FirstSimDay, DateToDayNumber(1, 10, 1995));
        w->ComboSim1Month.Pick(8);
        EXPECT_EQ(w->FirstSimDay, DateToDayNumber(1, 9, 1995));
        w->RadioSim1endDate.Click();
        w->EditSim1endYear.SelectAll();
        test::TypeInto(w->EditSim1endYear, "1996");
        w->ComboSim1endMonth.Pick(5);
        w->ComboSim1endDay.Pick(29);
        EXPECT_EQ(w->LastSimDay, DateToDayNumber(30, 6, 1996));
        SaveAs("Winter", "Autumn sowing");
        w->CreateButton.Click();
    });
    ASSERT_TRUE(folder.Exists("DATA/Winter.PRO"));
    EXPECT_EQ(ProjectFile, "Winter.PRO");
    EXPECT_EQ(MultipleProjectFile, NoFileName);
    EXPECT_FALSE(Simulation.IsMultipleRun);
    const RunDayNumbers r = ReadProjectDayNumbers(DataPath + "Winter.PRO", 1).at(0);
    EXPECT_EQ(r.FirstSimDay, DateToDayNumber(1, 9, 1995));
    EXPECT_EQ(r.LastSimDay, DateToDayNumber(30, 6, 1996));
    EXPECT_EQ(r.FirstCropDay, DateToDayNumber(1, 10, 1995));
    EXPECT_EQ(r.LastCropDay, DateToDayNumber(1, 10, 1995) + 124);
    EXPECT_EQ(Simulation.FirstSimDay, r.FirstSimDay);
    EXPECT_EQ(Crop.LastCropDay, r.LastCropDay);
}

// On a typical year a single run of a winter crop, sown on 15 October, ends with the crop on 11 June of
// the next year, also where the environment's simulation ended on 31 December.
TEST_F(ProjectComposer, OnATypicalYearASingleRunEndsWithItsCropAfterTheYearEnd) {
    test::WriteTypicalYearClimate(folder, "MeanYear");
    test::WriteWinterCrop(folder);
    // The current environment: the example's run 1 on the typical year, simulated over the whole year.
    ProjectContents current = ReadProjectFile(DataPath + "Wageningen.PRM");
    current.Runs.resize(1);
    ProjectRunBlock& b = current.Runs[0];
    for (auto [entry, ext] : {std::pair{EntryClimate, ".CLI"}, std::pair{EntryTemperature, ".Tnx"},
                              std::pair{EntryETo, ".ETo"}, std::pair{EntryRain, ".PLU"}}) {
        ProjectRunEntry& e = b.Entries[entry];
        e = ProjectEntryOfLines(e.Lines[0], std::string("   MeanYear") + ext, "   DATA/");
    }
    b.FirstSimDay = DateToDayNumber(1, 1, 1901);
    b.LastSimDay = DateToDayNumber(31, 12, 1901);
    b.FirstCropDay = DateToDayNumber(1, 5, 1901);
    b.LastCropDay = b.FirstCropDay + 124;
    b.DayLines = ProjectDayLines(1, b.FirstSimDay, b.LastSimDay, b.FirstCropDay, b.LastCropDay);
    WriteProjectFile(DataPath + "Current.PRO", current);
    LoadProjectRun(DataPath + "Current.PRO", 1);
    ProjectFile = ProjectFileFull = NoFileName;
    Compose(ProjectTypeSingleRun, [&] {
        w->CropButton.Click();
        Pick("Winter.CRO");
        w->SelectCropButton.Click();
        w->ComboCropMonth.Pick(9);
        w->ComboCropDay.Pick(14);
        EXPECT_EQ(w->FirstCropDay, DateToDayNumber(15, 10, 1901));
        SaveAs("Typical", "Winter crop on a typical year");
        w->CreateButton.Click();
    });
    ASSERT_TRUE(folder.Exists("DATA/Typical.PRO"));
    const RunDayNumbers r = ReadProjectDayNumbers(DataPath + "Typical.PRO", 1).at(0);
    EXPECT_EQ(r.FirstCropDay, DateToDayNumber(15, 10, 1901));
    EXPECT_EQ(r.LastCropDay, DateToDayNumber(11, 6, 1902));
    EXPECT_EQ(r.FirstSimDay, r.FirstCropDay) << "the environment's start is not the new project's";
    EXPECT_EQ(r.LastSimDay, r.LastCropDay);
}

// A season set on dates in the composer (1 January to 31 December 1992, around the crop of 1 May) means
// nothing on a typical year: a single run composed there follows its crop in the climate's year and takes
// one season's rain, while a climate of the same years keeps it. A crop year typed takes the season the
// user set along with the crop.
TEST_F(ProjectComposer, TheSimulationPeriodSetInTheComposerMovesWithTheClimateAndTheCropYear) {
    test::WriteTypicalYearClimate(folder, "MeanYear");
    folder.Write("DATA/Other.CLI", folder.Read("DATA/Wageningen.CLI"));
    struct Case {
        const char* name;
        std::function<void()> work;
        int firstSim, lastSim, firstCrop, lastCrop;
    };
    const Case cases[] = {{"a typical year chosen",
                           [&] {
                               w->ClimButton.Click();
                               Pick("MeanYear.CLI");
                               w->SelectClimButton.Click();
                           },
                           DateToDayNumber(1, 5, 1901), DateToDayNumber(2, 9, 1901),
                           DateToDayNumber(1, 5, 1901), DateToDayNumber(2, 9, 1901)},
                          {"a copy of the example's climate chosen",
                           [&] {
                               w->ClimButton.Click();
                               Pick("Other.CLI");
                               w->SelectClimButton.Click();
                           },
                           DateToDayNumber(1, 1, 1992), DateToDayNumber(31, 12, 1992),
                           DateToDayNumber(1, 5, 1992), DateToDayNumber(2, 9, 1992)},
                          {"crop year 1995 typed",
                           [&] {
                               w->CropButton.Click();
                               w->EditCropYear.Click();
                               w->EditCropYear.SelectAll();
                               test::TypeInto(w->EditCropYear, "1995");
                           },
                           DateToDayNumber(1, 1, 1995), DateToDayNumber(31, 12, 1995),
                           DateToDayNumber(1, 5, 1995), DateToDayNumber(2, 9, 1995)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Compose(ProjectTypeSingleRun, [&] {
            w->SimulationButton.Click();
            w->RadioSim1Date.Click();
            w->ComboSim1Month.Pick(0);
            w->ComboSim1Day.Pick(0);
            w->RadioSim1endDate.Click();
            w->ComboSim1endMonth.Pick(11);
            w->ComboSim1endDay.Pick(30);
            int first = 0, last = 0;
            ReadGridPeriod(w->StringGridSimCalendarY, 1, first, last);
            EXPECT_EQ(first, DateToDayNumber(1, 1, 1992));
            EXPECT_EQ(last, DateToDayNumber(31, 12, 1992));
            c.work();
            SaveAs("Kept", "Season kept");
            w->CreateButton.Click();
        });
        ASSERT_TRUE(folder.Exists("DATA/Kept.PRO"));
        const RunDayNumbers r = ReadProjectDayNumbers(DataPath + "Kept.PRO", 1).at(0);
        EXPECT_EQ(r.FirstSimDay, c.firstSim);
        EXPECT_EQ(r.LastSimDay, c.lastSim);
        EXPECT_EQ(r.FirstCropDay, c.firstCrop);
        EXPECT_EQ(r.LastCropDay, c.lastCrop);
        // One season's rain (the example's years give 600 to 900 mm), not that of 91 or 4 years.
        EXPECT_LT(test::RunOfProject(DataPath + "Kept.PRO", 1).Rain, 1000.0);
        std::filesystem::remove(DataPath + "Kept.PRO");
        LoadProjectRun(DataPath + "Wageningen.PRM", 1);
        ProjectFile = ProjectFileFull = NoFileName;
    }
}

// Successive years on a typical year: the number of years is the user's, each run lies in a year of its
// own after the one before (a winter crop across the end of each), and the project is created and runs.
TEST_F(ProjectComposer, SuccessiveYearsOnATypicalYearFollowEachOtherInTheirOwnYears) {
    test::WriteTypicalYearClimate(folder, "MeanYear");
    test::WriteWinterCrop(folder);
    Compose(ProjectTypeSuccessiveYears, [&] {
        w->ClimButton.Click();
        Pick("MeanYear.CLI");
        w->SelectClimButton.Click();
        EXPECT_EQ(w->NrRuns, 1);
        EXPECT_EQ(rt::Trim(w->EditNrRuns.Text()), "1") << "as many years as the grid holds";
        EXPECT_EQ(w->StringGridCropCalendarY.RowCount(), 2);
        w->CropButton.Click();
        Pick("Winter.CRO");
        w->SelectCropButton.Click();
        w->ComboCropMonth.Pick(9);
        w->ComboCropDay.Pick(14);
        w->EditNrRuns.Click();
        w->EditNrRuns.SelectAll();
        test::TypeInto(w->EditNrRuns, "3");
        EXPECT_EQ(rt::Trim(w->EditNrRuns.Text()), "3");
        for (int r = 1; r <= 3; ++r)
            EXPECT_EQ(Cell(w->StringGridCropCalendarY, 9, r), "240") << "days of run " << r;
        SaveAs("Winters", "Three winters on a typical year");
        w->CreateButton.Click();
    });
    ASSERT_TRUE(folder.Exists("DATA/Winters.PRM"));
    const std::vector<RunDayNumbers> runs = ReadProjectDayNumbers(DataPath + "Winters.PRM", 3);
    ASSERT_EQ(runs.size(), 3u);
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r + 1);
        EXPECT_EQ(runs[r].FirstCropDay, DateToDayNumber(15, 10, 1901 + r));
        EXPECT_EQ(runs[r].LastCropDay, runs[r].FirstCropDay + 239)
            << "240 days, also across 29 February 1904";
        EXPECT_EQ(runs[r].FirstSimDay, runs[r].FirstCropDay);
        EXPECT_EQ(runs[r].LastSimDay, runs[r].LastCropDay);
    }
    LoadProjectForRunning(DataPath + "Winters.PRM");
    SeasonRunner runner;
    runner.Activate();
    rep_StopPoint all;
    all.RunNrToGo = 3;
    runner.Continue(all);
    EXPECT_EQ(runner.RunState(), RunPhase::AllRunsEnded);
    runner.Close(false);
    // The year numbers only order the runs: every season of a year without date grows in the same air.
    const double first = test::RunOfProject(DataPath + "Winters.PRM", 1).CO2;
    EXPECT_DOUBLE_EQ(first, ReferenceCO2);
    EXPECT_DOUBLE_EQ(test::RunOfProject(DataPath + "Winters.PRM", 3).CO2, first) << "run 3, in 1903";
}

// Run 1's onset window lies in the first winter the climate holds: a station from 1 November holds the
// window from 16 December of its first year, and run 1 grows from the onset that window finds in January,
// not from one a year later.
TEST_F(ProjectComposer, Run1sOnsetWindowLiesInTheFirstWinterTheClimateHolds) {
    const int first = DateToDayNumber(1, 11, 1991), days = DateToDayNumber(31, 12, 1995) - first + 1;
    std::vector<std::string> rain, temperature;
    for (int i = 0; i < days; ++i) {
        int d = 0, m = 0, y = 0;
        DayNumberToDate(first + i, d, m, y);
        rain.push_back(m == 1 && d == 5 ? "      25.0" : "       0.0");
        temperature.push_back("       8.0      18.0");
    }
    folder.Write("DATA/Winter.PLU", test::SeriesText("Winter rain", 1, 1, 11, 1991, rain));
    folder.Write("DATA/Winter.Tnx", test::SeriesText("Winter temperature", 1, 1, 11, 1991, temperature));
    folder.Write("DATA/Winter.ETo", test::SeriesText("Winter ETo", 1, 1, 11, 1991, days, "       1.0"));
    folder.Write("DATA/Winter.CLI",
                 "Winter from November\n 7.1 : version\nWinter.Tnx\nWinter.ETo\nWinter.PLU\nMaunaLoa.CO2\n");
    folder.Write("DATA/Rain16Dec.CAL",
                 test::GeneratedCalendarText("20 mm from 16 December", 350, 60, 1, "20"));
    Compose(ProjectTypeSingleRun, [&] {
        w->CalendarFileButton.Click();
        Pick("Rain16Dec.CAL");
        w->SelectCalendarFileButton.Click();
        w->ClimButton.Click();
        Pick("Winter.CLI");
        w->SelectClimButton.Click();
        EXPECT_EQ(rt::Trim(w->EditCropYear.Text()), "1991") << "the year of the window";
        EXPECT_EQ(w->FirstCropDay, DateToDayNumber(6, 1, 1992));
        EXPECT_EQ(w->NrRuns, 1);
        EXPECT_TRUE(w->CancelButton.Click());
    });
}

// In French the slots without a file read "(Aucun)"; the project written names them "(None)" as every
// project file does, and loads back without a file of those kinds.
TEST_F(ProjectComposer, InFrenchTheEmptySlotsReadAucunTheDatesAreFrenchAndTheProjectStillNamesNone) {
    Language = 1;
    Compose(ProjectTypeSingleRun, [&] {
        const std::pair<const ui::Label*, const char*> rows[] = {
            {&w->CalendarFileText, "(Aucun)"}, {&w->FieldFileText, "(Aucun)"},
            {&w->IniFileText, "(Aucun)"},      {&w->OffFileText, "(Aucun)"},
            {&w->ObsFileText, "(Aucun)"},      {&w->SoilFileText, SoilFile.c_str()},
        };
        for (const auto& [label, french] : rows)
            EXPECT_EQ(label->Caption(), french) << label->Name;
        // The climate was read in English; its dates read in French.
        EXPECT_EQ(rt::Trim(w->LabelClim1.Caption()), "1 Janvier 1992");
        EXPECT_EQ(rt::Trim(w->LabelToRain.Caption()), "31 Décembre 1999");
        SaveAs("Enfrancais", "Projet");
        w->CreateButton.Click();
    });
    Language = 0;
    ASSERT_TRUE(folder.Exists("DATA/Enfrancais.PRO"));
    const std::string written = folder.Read("DATA/Enfrancais.PRO");
    EXPECT_THAT(written, HasSubstr("\n   (None)\r\n   (None)\r\n-- 3. Crop (CRO) file"));
    EXPECT_EQ(written.find("Aucun"), std::string::npos);
    EXPECT_EQ(CalendarFile, NoFileName);
    EXPECT_EQ(ObservationsFile, NoFileName);
}

TEST_F(ProjectComposer, WithoutAClimateFileEveryRunLiesInAnyYearAndOnlyASingleRunCanBeCreated) {
    Compose(ProjectTypeSuccessiveYears, [&] {
        w->ClimButton.Click();
        Pick(NoFileName);
        w->SelectClimButton.Click();
        EXPECT_EQ(ClimFile, NoFileName);
        EXPECT_TRUE(w->PanelNoClimate.Visible);
        EXPECT_EQ(w->NrRuns, 1);
        EXPECT_FALSE(w->GroupBoxSimNext.Visible);
        EXPECT_EQ(Cell(w->StringGridCropCalendarY, 3, 1), "");
        user.ExpectMessage(HasSubstr("A climate file should be attributed"));
        w->CalendarButton.Click();
        w->CreateButton.Click();
        // The message leaves the window open on the climate page, with what was composed.
        EXPECT_EQ(w->PageControlFileManagement.ActivePage(), &w->TabSheetClim);
        EXPECT_EQ(ClimFile, NoFileName);
        w->CancelButton.Click();
    });
    // Cancel puts the climate of the environment back.
    EXPECT_EQ(ClimFile, "Wageningen.CLI");
    EXPECT_EQ(ClimRecord.PeriodStartYear, 1992);
    EXPECT_FALSE(folder.Exists("DATA/Second.PRM"));
}

TEST_F(ProjectComposer, TheDarkHeadingNamesThePageShown) {
    for (int language : {0, 1}) {
        Language = language;
        Compose(ProjectTypeSuccessiveYears, [&] {
            w->CalendarButton.Click();
            EXPECT_EQ(w->PageControlFileManagement.ActivePage(), &w->TabSheetCalendar);
            EXPECT_EQ(w->HidePanel.Caption(), language == 1 ? "Calendrier des exécutions" : "Run calendar");
            w->CalendarFileButton.Click();
            EXPECT_EQ(w->HidePanel.Caption(), language == 1 ? "Calendrier" : "Calendar");
            w->CancelButton.Click();
        });
    }
    Language = 0;
}

TEST_F(ProjectComposer, AMessageOrDialogDoesNotWipeWhatWasComposed) {
    Compose(ProjectTypeSuccessiveYears, [&] {
        w->EditNrRuns.SelectAll();
        test::TypeInto(w->EditNrRuns, "2");
        w->SoilButton.Click();
        Pick("DeepLoam.SOL");
        w->SelectSoilButton.Click();
        // A range message brings the window's activation back.
        user.ExpectMessage(HasSubstr("ERROR"));
        w->EditNrRuns.SelectAll();
        test::TypeInto(w->EditNrRuns, "0");
        w->OnActivate(*w);
        EXPECT_EQ(w->SoilChoice.Name, "DeepLoam.SOL");
        EXPECT_EQ(w->NrRuns, 1);
        EXPECT_EQ(w->StringGridCropCalendarY.RowCount(), 2);
        // The save-as dialog cancelled: nothing written, the window stays.
        user.OnModal("CopyMenu", [](ui::Form& f) { static_cast<TCopyMenu&>(f).CancelButton.Click(); });
        w->CreateButton.Click();
        EXPECT_TRUE(w->Showing());
        w->CloseByUser();
    });
    EXPECT_EQ(SoilFile, "SiltyClayLoam.SOL");
    EXPECT_EQ(MultipleProjectFile, NoFileName);
}

// A project that cannot be written, whichever of its files the folder refuses (the project put together
// beside it, its program settings), leaves the current project, and the message names the file the person
// chose.
TEST_F(ProjectComposer, AProjectThatCannotBeWrittenLeavesTheOldFileAndTheCurrentProject) {
    ProjectFile = "Wageningen.PRM";
    for (const char* blocked : {"Fresh.PRO.new~", "Fresh.PP1"}) {
        SCOPED_TRACE(blocked);
        std::filesystem::create_directory(folder.Path(std::string("DATA/") + blocked));
        Compose(ProjectTypeSingleRun, [&] {
            SaveAs("Fresh", "");
            user.ExpectMessage(testing::AllOf(HasSubstr("could not be written"),
                                              HasSubstr("\"" + DataPath + "Fresh.PRO\""),
                                              testing::Not(HasSubstr("~")), testing::Not(HasSubstr(".PP1"))));
            w->CreateButton.Click();
            EXPECT_TRUE(w->Showing());
            EXPECT_EQ(ProjectFile, "Wageningen.PRM");
            w->CancelButton.Click();
        });
        EXPECT_FALSE(folder.Exists("DATA/Fresh.PRO"));
        EXPECT_EQ(ProjectFile, "Wageningen.PRM");
        std::filesystem::remove(folder.Path(std::string("DATA/") + blocked));
    }
}

// Runs that overlap or run backwards are refused with their dates and what to do, in both languages.
TEST(RunOrder, OverlappingOrBackwardPeriodsAreNamedWithWhatToDo) {
    // Without a climate the days lie in no year and are shown without one, as the windows show them.
    const int mar1 = DateToDayNumber(1, 3, 1901), apr15 = DateToDayNumber(15, 4, 1901);
    const int may1 = DateToDayNumber(1, 5, 1901), sep30 = DateToDayNumber(30, 9, 1901);
    const std::vector<ComposedRunPeriods> sound = {{mar1, apr15, mar1, apr15}, {may1, sep30, may1, sep30}};
    const std::vector<ComposedRunPeriods> overlap = {{mar1, may1, mar1, apr15}, {may1, sep30, may1, sep30}};
    const std::vector<ComposedRunPeriods> backward = {{mar1, apr15, mar1, apr15},
                                                      {sep30, may1, sep30, sep30}};
    // Growing periods that overlap, which no link of the simulations parts.
    const std::vector<ComposedRunPeriods> crops = {{mar1, may1, mar1, may1}, {apr15, sep30, apr15, sep30}};
    struct Case {
        int language;
        const std::vector<ComposedRunPeriods>* runs;
        std::string expected;
    };
    const Case cases[] = {
        {0, &sound, ""},
        {0, &overlap,
         "The simulation of run 2 starts (1 May) before the end of run 1 (1 May).\rChoose \"Link "
         "simulation runs\" for the next runs, so that each starts the day after the run before ends, or end "
         "run 1 before 1 May."},
        {1, &overlap,
         "La simulation de l'exécution 2 commence (1 Mai) avant la fin de l'exécution 1 (1 Mai).\r"
         "Choisissez \"Lier les simulations\" pour les simulations suivantes, chacune commence alors le jour "
         "après la fin de la précédente, ou faites finir l'exécution 1 avant le 1 Mai."},
        {0, &crops,
         "The simulation of run 2 starts (15 April) before the end of run 1 (1 May).\rTheir growing periods "
         "overlap (run 1 grows until 1 May): give run 1 an earlier crop year or sowing day, so that its "
         "season "
         "ends before 15 April."},
        {1, &crops,
         "La simulation de l'exécution 2 commence (15 Avril) avant la fin de l'exécution 1 (1 Mai).\rLeurs "
         "périodes de croissance se chevauchent (l'exécution 1 croît jusqu'au 1 Mai) : donnez à l'exécution "
         "1 "
         "une année de culture ou un jour de semis antérieur, pour que sa saison finisse avant le 15 Avril."},
        {0, &backward,
         "The simulation period of run 2 ends (1 May) before it starts (30 September).\rGive it an "
         "end after its start."},
        {1, &backward,
         "La période de simulation de l'exécution 2 finit (1 Mai) avant son début (30 "
         "Septembre).\rDonnez-lui une fin après son début."},
    };
    for (const Case& c : cases) {
        Language = c.language;
        EXPECT_EQ(RunOrderProblem(*c.runs), c.expected);
    }
    Language = 0;
    // Runs written to share one season may share it; a period that runs backwards is refused all the same.
    EXPECT_EQ(RunOrderProblem(overlap, {false, true}), "");
    EXPECT_NE(RunOrderProblem(overlap, {true, false}), "");
    EXPECT_NE(RunOrderProblem(backward, {false, true}), "");
    // Runs on two climates are not linked: the advice is the earlier season, not the link.
    EXPECT_THAT(RunOrderProblem(overlap, {}, {false, true}),
                testing::AllOf(HasSubstr("Run 2 lies on another climate than run 1"),
                               testing::Not(HasSubstr("Link simulation runs"))));

    // On a typical year whose runs lie in several years the dates are named with their years: without
    // them run 2 would seem to start (1 August) before run 1 ends (2 September) with nothing to show why.
    const std::string climate = ClimFile;
    const int startYear = ClimRecord.PeriodStartYear;
    ClimFile = "MeanYear.CLI";
    ClimRecord.PeriodStartYear = 1901;
    const std::vector<ComposedRunPeriods> years = {
        {may1, DateToDayNumber(2, 9, 1901), may1, DateToDayNumber(2, 9, 1901)},
        {DateToDayNumber(1, 8, 1901), DateToDayNumber(2, 9, 1902), DateToDayNumber(1, 5, 1902),
         DateToDayNumber(2, 9, 1902)}};
    EXPECT_THAT(RunOrderProblem(years),
                HasSubstr("run 2 starts (1 August 1901) before the end of run 1 (2 September 1901)"));
    ClimFile = climate;
    ClimRecord.PeriodStartYear = startYear;
}

TEST_F(ProjectComposer, TheMainWindowOpensTheComposerForEitherKindInBothLanguages) {
    for (int lang : {0, 1}) {
        Language = lang;
        for (bool multiple : {false, true}) {
            SCOPED_TRACE(std::to_string(lang) + (multiple ? " PRM" : " PRO"));
            user.Show(*MainMenu);
            user.OnModal("SelectMenu", [multiple](ui::Form& f) {
                auto& s = static_cast<TSelectMenu&>(f);
                ASSERT_TRUE((multiple ? s.RadioCreate2 : s.RadioCreate1).Click());
                ASSERT_TRUE(s.CreateButton.Click());
            });
            std::string caption;
            user.OnModal("CreateProjMMenu", [&](ui::Form& f) {
                caption = f.Caption();
                test::ExpectUsableLayout(f, caption);
                static_cast<TCreateProjMMenu&>(f).CancelButton.Click();
            });
            MainMenu->ProjectButton.Click();
            MainMenu->SelectButtonBis.Click();
            const char* expected =
                multiple
                    ? (lang == 1 ? "  Créer un projet (simulations multiples) - années successives"
                                 : "  Create project (multiple runs) - successive years")
                    : (lang == 1 ? "  Créer un projet (simulation unique)" : "  Create project (single run)");
            EXPECT_EQ(caption, expected);
            MainMenu->Close();
        }
    }
    Language = 0;
}

} // namespace

namespace {

// A forage crop restarts every year: the years of a project are limited by the climate and by the years
// left of the stand's lifetime, and any number of years up to that limit stands as typed.
TEST_F(ProjectComposer, AForageCropGetsAYearForEveryYearOfTheClimateAndKeepsTheNumberTyped) {
    struct Case {
        int firstMonth; // of the annual cycle; March runs to February of the next year
        int lifetime;   // years of the stand
        int limit;
        const char* why;
    };
    // Wageningen holds 1992-1999: eight restarts from January, seven seasons from March that end in
    // February of the next year.
    const Case cases[] = {
        {1, 20, 8, "Limited to the 8 years the climate data cover"},
        {3, 20, 7, "Limited to the 7 years the climate data cover"},
        {3, 5, 5, "Limited to the 5 years left of the lifetime"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstMonth);
        rep_Crop forage = Crop;
        forage.CropKind = CropKindForage;
        rep_PerennialPeriod p;
        p.RestartDay = 1;
        p.RestartMonth = c.firstMonth;
        p.EndMonth = c.firstMonth == 1 ? 12 : c.firstMonth - 1;
        p.EndDay = p.EndMonth == 2 ? 28 : DaysInMonth[p.EndMonth - 1];
        p.EndYearsToAdd = c.firstMonth == 1 ? 0 : 1;
        const rep_Crop current = Crop;
        Crop = forage;
        WriteCropFile(DataPath + "Meadow.CRO");
        AppendPerennialCalendar(DataPath + "Meadow.CRO", p);
        Crop = current;
        Compose(ProjectTypeSuccessiveYears, [&] {
            w->CropButton.Click();
            Pick("Meadow.CRO");
            w->SelectCropButton.Click();
            if (c.lifetime != 5) {
                ASSERT_TRUE(w->BitBtnModifyPerennials.Click());
                ASSERT_TRUE(w->EditYearLifeTime.Click());
                w->EditYearLifeTime.SelectAll();
                test::TypeOver(w->EditYearLifeTime, std::to_string(c.lifetime));
                ASSERT_TRUE(w->EditYearLifeTime.Leave());
                ASSERT_TRUE(w->ButtonAssign.Click());
            }
            EXPECT_EQ(w->NrRuns, c.limit);
            EXPECT_EQ(w->LabelRunsFound.Caption(), c.why);
            // Seasons of successive years, each starting after the one before ends.
            for (int r = 2; r <= w->NrRuns; ++r) {
                int first0 = 0, last0 = 0, first1 = 0, last1 = 0;
                ReadGridPeriod(w->StringGridCropCalendarY, r - 1, first0, last0);
                ReadGridPeriod(w->StringGridCropCalendarY, r, first1, last1);
                EXPECT_GT(first1, last0) << "run " << r;
                EXPECT_LE(first1 - first0, 366) << "run " << r << " is in the next year";
            }
            for (int typed = 1; typed <= c.limit; ++typed) {
                w->EditNrRuns.Click();
                w->EditNrRuns.SelectAll();
                test::TypeInto(w->EditNrRuns, std::to_string(typed));
                EXPECT_EQ(w->NrRuns, typed) << "a number of years within the limit stands";
                EXPECT_EQ(rt::Trim(w->EditNrRuns.Text()), std::to_string(typed));
            }
            w->EditNrRuns.Click();
            w->EditNrRuns.SelectAll();
            test::TypeInto(w->EditNrRuns, std::to_string(c.limit + 3));
            EXPECT_EQ(w->NrRuns, c.limit);
            EXPECT_EQ(w->LabelRunsFound.Caption(), c.why);
            w->CancelButton.Click();
        });
    }
}

} // namespace

namespace {

// The simulation period of the environment belongs to its own crop and year. A new project's first run
// follows its crop, in a single run as in successive years: a project of 1998 loaded (crop and season
// from 1 April) and Create pressed at once gives one season of 125 days in the climate's first year, not a
// season from 1992 to 1998; the example's season set apart from its crop (1 January to 31 December 1992)
// is not taken either.
TEST_F(ProjectComposer, CreateAtOnceGivesRunOneTheSeasonOfItsCropNotTheEnvironments) {
    struct Case {
        const char* name;
        int kind;
        int firstSim, lastSim, firstCrop; // the environment's
        int runs;
    };
    const int apr1 = DateToDayNumber(1, 4, 1998);
    const Case cases[] = {
        {"a 1998 project, single run", ProjectTypeSingleRun, apr1, apr1 + 124, apr1, 1},
        {"the example's season apart from its crop, single run", ProjectTypeSingleRun,
         DateToDayNumber(1, 1, 1992), DateToDayNumber(31, 12, 1992), DateToDayNumber(1, 5, 1992), 1},
        {"the example's season apart from its crop, successive years", ProjectTypeSuccessiveYears,
         DateToDayNumber(1, 1, 1992), DateToDayNumber(31, 12, 1992), DateToDayNumber(1, 5, 1992), 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectContents current = ReadProjectFile(DataPath + "Wageningen.PRM");
        current.Runs.resize(1);
        ProjectRunBlock& b = current.Runs[0];
        b.FirstSimDay = c.firstSim;
        b.LastSimDay = c.lastSim;
        b.FirstCropDay = c.firstCrop;
        b.LastCropDay = c.firstCrop + 124;
        b.DayLines = ProjectDayLines(1, b.FirstSimDay, b.LastSimDay, b.FirstCropDay, b.LastCropDay);
        WriteProjectFile(DataPath + "Current.PRO", current);
        LoadProjectRun(DataPath + "Current.PRO", 1);
        ASSERT_EQ(Simulation.FirstSimDay, c.firstSim);
        ASSERT_EQ(Simulation.LastSimDay, c.lastSim);
        const std::string made = c.kind == ProjectTypeSingleRun ? "Made.PRO" : "Made.PRM";
        Compose(c.kind, [&] {
            EXPECT_TRUE(w->RadioSim1Cycle.Checked());
            EXPECT_TRUE(w->RadioSim1Maturity.Checked());
            EXPECT_EQ(w->LabelSim1Replaced.Caption(), "");
            SaveAs("Made", "Made at once");
            w->CreateButton.Click();
        });
        ASSERT_TRUE(folder.Exists("DATA/" + made));
        const std::vector<RunDayNumbers> runs = ReadProjectDayNumbers(DataPath + made, c.runs);
        ASSERT_EQ(runs.size(), static_cast<size_t>(c.runs));
        int d = 0, m = 0, y = 0;
        DayNumberToDate(c.firstCrop, d, m, y);
        const int onset = DateToDayNumber(d, m, 1992);
        EXPECT_EQ(runs[0].FirstCropDay, onset)
            << "sown as the environment's crop, in the climate's first year";
        EXPECT_EQ(runs[0].LastCropDay, onset + 124);
        EXPECT_EQ(runs[0].FirstSimDay, runs[0].FirstCropDay);
        EXPECT_EQ(runs[0].LastSimDay, runs[0].LastCropDay);
        // One season's rain (the example's years give 600 to 900 mm), not that of seven years.
        EXPECT_LT(test::RunOfProject(DataPath + made, 1).Rain, 1000.0);
        std::filesystem::remove(DataPath + made);
        LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    }
}

// The soil's field capacity edited by hand before Project -> Create, or while the composer is open: the
// soil is read again first, as before a run, so the soil water at its new field capacity is no setting
// held without a file; the project created names the soil and runs on what the disk holds.
TEST_F(ProjectComposer, ASoilEditedByHandIsReadAgainBeforeTheComposerOpensAndBeforeItCreates) {
    const std::string soil = folder.Read("DATA/SiltyClayLoam.SOL");
    const auto writeFC = [&](const char* fc) {
        std::string text = soil;
        const size_t at = text.find("  44.0  ");
        ASSERT_NE(at, std::string::npos);
        text.replace(at + 2, 4, fc);
        folder.Write("DATA/SiltyClayLoam.SOL", text);
    };
    for (const bool whileOpen : {false, true}) {
        SCOPED_TRACE(whileOpen ? "edited while the composer is open" : "edited before it opens");
        folder.Write("DATA/SiltyClayLoam.SOL", soil);
        LoadProjectRun(DataPath + "Wageningen.PRM", 1);
        if (!whileOpen) writeFC("40.0");
        Compose(ProjectTypeSingleRun, [&] {
            ASSERT_TRUE(w->Showing());
            if (whileOpen) writeFC("40.0");
            SaveAs("Edited", "");
            w->CreateButton.Click();
        });
        ASSERT_TRUE(folder.Exists("DATA/Edited.PRO"));
        EXPECT_EQ(ProjectFile, "Edited.PRO");
        EXPECT_DOUBLE_EQ(SoilHorizons[0].FC, 40.0);
        const SharedStateSnapshot left;
        LoadProjectOrThrow(DataPath + "Edited.PRO");
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), left)) << "the state the composer left";
        std::filesystem::remove(DataPath + "Edited.PRO");
    }
}

// A start set on a date never lies after the crop, whatever moves the crop: on a typical year a start of
// 15 April set before a crop of 1 May follows a calendar that sows on 15 March, rather than leave the crop
// sown before its run starts.
TEST_F(ProjectComposer, ACalendarThatMovesTheCropBeforeTheStartSetTakesTheStartAlong) {
    test::WriteTypicalYearClimate(folder, "MeanYear");
    rep_CalendarOnset march;
    march.FixedOnsetDay = DateToDayNumber(15, 3, 1901);
    CalendarDescription = "sown on 15 March";
    SaveCalendarFile(DataPath + "March.CAL", march, rep_OnsetCriteria{}, rep_Onset{});
    Compose(ProjectTypeSingleRun, [&] {
        w->ClimButton.Click();
        Pick("MeanYear.CLI");
        w->SelectClimButton.Click();
        w->SimulationButton.Click();
        w->RadioSim1Date.Click();
        w->ComboSim1Month.Pick(3);
        w->ComboSim1Day.Pick(14);
        EXPECT_EQ(w->FirstSimDay, DateToDayNumber(15, 4, 1901));
        w->CalendarFileButton.Click();
        Pick("March.CAL");
        w->SelectCalendarFileButton.Click();
        EXPECT_EQ(w->FirstCropDay, DateToDayNumber(15, 3, 1901));
        EXPECT_EQ(w->FirstSimDay, w->FirstCropDay);
        EXPECT_EQ(w->ComboSim1Month.ItemIndex(), 2) << "the start shown is the one taken";
        EXPECT_EQ(w->ComboSim1Day.ItemIndex(), 14);
        SaveAs("March", "Sown by the calendar");
        w->CreateButton.Click();
    });
    ASSERT_TRUE(folder.Exists("DATA/March.PRO"));
    const RunDayNumbers r = ReadProjectDayNumbers(DataPath + "March.PRO", 1).at(0);
    EXPECT_EQ(r.FirstCropDay, DateToDayNumber(15, 3, 1901));
    EXPECT_EQ(r.FirstSimDay, r.FirstCropDay);
    EXPECT_EQ(r.LastSimDay, r.LastCropDay);
}

// The composer shows the environment as the project it writes: a setting held without a file is named, with
// what to do, and the composer stays closed rather than show what it would not write.
TEST_F(ProjectComposer, ASettingHeldWithoutAFileIsNamedAndTheComposerStaysClosed) {
    struct Case {
        const char* what;
        std::function<void()> hold;
        int language;
        const char* named;
        const char* howOn;
    };
    const Case cases[] = {
        {"an irrigation schedule",
         [] {
             IrrigationFile = IrrigationFileFull = NoFileName;
             IrrigationMode = IrrigationSchedule;
         },
         0, "\r - the irrigation", "Save each to a file from its editor"},
        {"an irrigation schedule, in French",
         [] {
             IrrigationFile = IrrigationFileFull = NoFileName;
             IrrigationMode = IrrigationGeneration;
         },
         1, "\r - l'irrigation", "Enregistrez chacun dans un fichier"},
        {"a field management",
         [] {
             ManagementFile = ManagementFileFull = NoFileName;
             FieldManagement.FertilityStress = 40;
         },
         0, "\r - the field management", "then create the project"},
        {"initial conditions",
         [] {
             SWCIniFile = SWCIniFileFull = NoFileName;
             SoilCompartments[0].WaterContent -= 0.05; // as the editor spreads a drier profile
         },
         0, "\r - the initial conditions", "a project names files only"},
        {"the soil water kept from a run (KEEP)",
         [] {
             SWCIniFile = SWCIniFileFull = NoFileName;
             Simulation.ResetProfileAtStart = false;
             SoilCompartments[0].WaterContent -= 0.05; // what the run left
         },
         0, "\r - the soil water and salt kept from the previous run (KEEP)", "RESET"},
        {"the soil water kept from a run (KEEP), in French",
         [] {
             SWCIniFile = SWCIniFileFull = NoFileName;
             Simulation.ResetProfileAtStart = false;
             SoilCompartments[0].WaterContent -= 0.05;
         },
         1, "\r - l'eau et le sel du sol gardés de la simulation précédente (GARDER)", "RÉINITIALISER"},
        {"off-season conditions",
         [] {
             OffSeasonFile = OffSeasonFileFull = NoFileName;
             IrriBeforeSeason[0] = {10, 40};
         },
         0, "\r - the off-season conditions", "have none"},
        {"a groundwater table",
         [this] {
             GroundWaterFile = GroundWaterFileFull = NoFileName;
             folder.Write("GroundWater.Svn", "typed table\r\n    7.1\r\n    1\r\n");
         },
         1, "\r - l'aquifère", "ne nomme que des fichiers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadProjectRun(DataPath + "Wageningen.PRM", 1);
        ASSERT_TRUE(SettingsWithoutFile().empty());
        c.hold();
        Language = c.language;
        const SharedStateSnapshot held;
        user.ExpectMessage(testing::AllOf(HasSubstr(c.named), HasSubstr(c.howOn)));
        OpenCreateProjMMenu(ProjectTypeSingleRun);
        EXPECT_FALSE(w->Showing());
        EXPECT_TRUE(SharedStateSnapshot() == held) << "nothing is dropped";
        Language = 0;
        rt::EraseIfExists(ProgramPath + "GroundWater.Svn");
    }
    EXPECT_THAT(user.ModalForms(), testing::Not(testing::Contains("CreateProjMMenu")));
}

// The onset's year emptied or typed as no number, on the station's climate and on its rain series chosen
// without a climate file (whose dated years the field shows): refused in the window's language, the field
// and the crop's day as they were, and Cancel leaves.
TEST_F(ProjectComposer, ACropYearRefusedKeepsTheOnsetAndCancelLeaves) {
    for (const bool rainOnly : {false, true})
        for (const int language : {0, 1})
            for (const char* typed : {"", "l992"}) {
                SCOPED_TRACE(std::string(rainOnly ? "rain only" : "station") + ", language " +
                             std::to_string(language) + ", typed \"" + typed + "\"");
                LoadProjectRun(DataPath + "Wageningen.PRM", 1);
                ProjectFile = ProjectFileFull = MultipleProjectFile = MultipleProjectFileFull = NoFileName;
                Simulation.IsMultipleRun = false;
                if (rainOnly) ClimFile = ClimFileFull = NoFileName;
                Language = language;
                const std::string climateBefore = ClimFile;
                Compose(ProjectTypeSingleRun, [&] {
                    w->CropButton.Click();
                    ASSERT_TRUE(w->EditCropYear.CanUserAct());
                    const std::string shown = w->EditCropYear.Text();
                    const int onset = w->FirstCropDay;
                    user.ExpectMessage(HasSubstr(language == 1
                                                     ? "\"" + std::string(typed) + "\" n'est pas un nombre"
                                                     : "\"" + std::string(typed) + "\" is not a number"));
                    w->EditCropYear.SelectAll();
                    EXPECT_FALSE(test::TypeInto(w->EditCropYear, typed));
                    EXPECT_EQ(w->EditCropYear.Text(), shown);
                    EXPECT_EQ(w->FirstCropDay, onset);
                    EXPECT_TRUE(w->CancelButton.Click());
                });
                EXPECT_EQ(ClimFile, climateBefore);
            }
}

// A crop year past the climate leaves no run: the window says so, and stays usable on its empty calendar:
// the year stepped, a simulation start picked, the number of runs shown as 0 left as it stands, and Cancel.
TEST_F(ProjectComposer, ACropYearPastTheClimateLeavesNoRunAndTheWindowStaysUsable) {
    Compose(ProjectTypeSuccessiveYears, [&] {
        w->CropButton.Click();
        user.ExpectMessage(HasSubstr("Climatic data do not cover full growing cycle"));
        w->EditCropYear.SelectAll();
        test::TypeInto(w->EditCropYear, "2099");
        EXPECT_EQ(w->NrRuns, 0);
        EXPECT_EQ(rt::Trim(w->EditNrRuns.Text()), "0");
        w->SpinButtonCropYear.ClickDown();
        EXPECT_EQ(w->NrRuns, 0);
        w->SimulationButton.Click();
        w->RadioSim1Date.Click();
        w->ComboSim1Month.Pick(0);
        w->CropButton.Click();
        ASSERT_TRUE(w->EditNrRuns.Click());
        EXPECT_TRUE(w->EditNrRuns.Leave()) << "the number of runs shown cannot be left";
        ASSERT_TRUE(w->EditNrRuns.Click());
        EXPECT_TRUE(w->CancelButton.Click());
    });
}

} // namespace

namespace {

// Dated rain chosen without a climate file dates the runs as a climate does, and the composer asks that one
// question everywhere: the crop's year it shows is the year of the run it works out and writes, within the
// rain's days, not the 1901 of a composer without climate.
TEST_F(ProjectComposer, DatedSeriesWithoutAClimateFileGiveTheRunTheYearShown) {
    ClimFile = ClimFileFull = NoFileName;
    ASSERT_TRUE(DatedClimateRecord());
    const int firstDay = ClimRecord.PeriodStartDayNumber, lastDay = ClimRecord.PeriodEndDayNumber;
    Compose(ProjectTypeSingleRun, [&] {
        w->CropButton.Click();
        const int shownYear = rt::ParseInt(rt::Trim(w->EditCropYear.Text())).value_or(0);
        int d = 0, m = 0, y = 0;
        DayNumberToDate(w->FirstCropDay, d, m, y);
        EXPECT_EQ(y, shownYear);
        EXPECT_GE(w->FirstCropDay, firstDay) << rt::Trim(DayNumberToText(w->FirstCropDay));
        EXPECT_LE(w->FirstCropDay, lastDay);
        w->SpinButtonCropYear.ClickUp();
        DayNumberToDate(w->FirstCropDay, d, m, y);
        EXPECT_EQ(y, shownYear + 1) << "the year stepped is the run's";
        EXPECT_TRUE(w->CancelButton.Click());
    });
}

// A crop of 365 days whose onset window from 19 December ends in January of the next year (a rain it never
// meets: the window's last day, 17 January): on a typical year or without a climate the season runs from
// 17 January 1902 to 16 January 1903, and the composer writes it, a single run or successive years, rather
// than refusing an end it read a year too early.
TEST_F(ProjectComposer, AYearLongCropWhoseOnsetFallsInTheNextYearIsWrittenOnAnyYear) {
    test::WriteTypicalYearClimate(folder, "MeanYear");
    std::string crop = folder.Read("DATA/Generic.CRO");
    for (auto [from, to] : {std::pair{"   125         : Calendar Days: from sowing to maturity",
                                      "   365         : Calendar Days: from sowing to maturity"},
                            std::pair{"   110         : Calendar Days: from sowing to start senescence",
                                      "   340         : Calendar Days: from sowing to start senescence"}}) {
        const size_t at = crop.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        crop.replace(at, std::string(from).size(), to);
    }
    folder.Write("DATA/YearLong.CRO", crop);
    folder.Write("DATA/Late19Dec.CAL",
                 test::GeneratedCalendarText("500 mm from 19 December", 353, 30, 1, "500"));
    struct Case {
        const char* name;
        const char* climate;
        int kind;
    } cases[] = {
        {"a single run on a typical year", "MeanYear.CLI", ProjectTypeSingleRun},
        {"a single run without a climate", NoFileName, ProjectTypeSingleRun},
        {"successive years on a typical year", "MeanYear.CLI", ProjectTypeSuccessiveYears},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool multiple = c.kind == ProjectTypeSuccessiveYears;
        Compose(c.kind, [&] {
            w->ClimButton.Click();
            Pick(c.climate);
            w->SelectClimButton.Click();
            w->CalendarButton.Click();
            w->CalendarFileButton.Click();
            Pick("Late19Dec.CAL");
            w->SelectCalendarFileButton.Click();
            w->CropButton.Click();
            Pick("YearLong.CRO");
            w->SelectCropButton.Click();
            ASSERT_EQ(w->FirstCropDay, DateToDayNumber(17, 1, 1902));
            // The grid shows the end in its own year, the season's length a year.
            EXPECT_EQ(Cell(w->StringGridCropCalendarY, 7, 1), "1903");
            EXPECT_EQ(Cell(w->StringGridCropCalendarY, 9, 1), "365");
            if (multiple) {
                w->EditNrRuns.SelectAll();
                test::TypeInto(w->EditNrRuns, "2");
            }
            SaveAs("YearLong", "A year-long crop");
            w->CreateButton.Click();
        });
        const std::string file = std::string("DATA/YearLong.") + (multiple ? "PRM" : "PRO");
        ASSERT_TRUE(folder.Exists(file));
        const RunDayNumbers r = ReadProjectDayNumbers(folder.Path(file), 1).at(0);
        EXPECT_EQ(r.FirstCropDay, DateToDayNumber(17, 1, 1902));
        EXPECT_EQ(r.LastCropDay, DateToDayNumber(16, 1, 1903));
        EXPECT_LE(r.FirstSimDay, r.FirstCropDay);
        EXPECT_GE(r.LastSimDay, r.LastCropDay);
        rt::EraseIfExists(folder.Path(file));
    }
}

} // namespace
