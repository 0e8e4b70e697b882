#pragma once
// Multiple-run projects written by hand as agronomists write them, for the tests of the project windows:
// a rotation (a 125-day crop, a 240-day winter crop, a forage stand in its second year), studies of sowing
// dates over years or in one season, and projects on a typical year (a climate of no date). A project is
// written over the example's, loaded, and worked in the update window; the saved file is read back as the
// user would find it.
#include "project/windows/UpdateProject.h"

#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/SelectSimple.h"
#include "engine/SeasonRunner.h"
#include "project/windows/ProjectForms.h"
#include "project/windows/UpdateCCC.h"
#include "project_files/ProjectLoading.h"
#include "project_files/ProjectWorkFiles.h"
#include "project_files/RunCalendar.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"
#include "shell/Main.h"
#include "support/ConfirmAnswer.h"
#include "support/ExampleProject.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/TextHelpers.h"
#include "support/TypicalYear.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace ownruns {

struct RunSpec {
    const char* Crop;
    int YearNr;
    int FirstDay, LastDay;    // cropping and simulation period alike
    const char* Climate = ""; // the climate's base name; empty: the example's; "(None)": none
    int FirstSimDay = 0;      // when set, a simulation period of its own
    int LastSimDay = 0;
    const char* Calendar = ""; // empty: the example's
};

// What the user finds of a run in the saved project.
struct SavedRun {
    std::string Crop;
    int YearNr, FirstSimDay, LastSimDay, FirstCropDay, LastCropDay;
    bool operator==(const SavedRun&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const SavedRun& r) {
    return os << r.Crop << " year " << r.YearNr << ", sim " << rt::Trim(DayNumberToText(r.FirstSimDay))
              << " - " << rt::Trim(DayNumberToText(r.LastSimDay)) << ", crop "
              << rt::Trim(DayNumberToText(r.FirstCropDay)) << " - "
              << rt::Trim(DayNumberToText(r.LastCropDay)) << " (days " << r.FirstSimDay << "-" << r.LastSimDay
              << ", " << r.FirstCropDay << "-" << r.LastCropDay << ")";
}

class ProjectOfRuns : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;
    TUpdateProjectForm* w = nullptr;

    void SetUp() override {
        folder.CopyResource("DATA");
        SetProgramFolders(folder.Root());
        CreateMainForms();
        CreateProjectForms();
        w = UpdateProjectForm;
        LoadInitialSettings();
        Language = 0;
        // A winter crop of 240 days, and a forage stand that grows from 1 April to 31 October.
        test::WriteWinterCrop(folder);
        ReadCropFile(DataPath + "Generic.CRO");
        Crop.CropKind = CropKindForage;
        WriteCropFile(DataPath + "Grass.CRO");
        AppendPerennialCalendar(DataPath + "Grass.CRO",
                                {.RestartDay = 1, .RestartMonth = 4, .EndDay = 31, .EndMonth = 10});
        folder.Write("DATA/Other.CLI", folder.Read("DATA/Wageningen.CLI"));
        test::WriteTypicalYearClimate(folder, "MeanYear");
        folder.Write("DATA/MeanCopy.CLI", folder.Read("DATA/MeanYear.CLI"));
        // A second station: its own climate file and series.
        std::string cli = folder.Read("DATA/Wageningen.CLI");
        for (size_t at = cli.find("Wageningen."); at != std::string::npos; at = cli.find("Wageningen.", at))
            cli.replace(at, 10, "Hoorn");
        folder.Write("DATA/Hoorn.CLI", cli);
        for (const char* ext : {".Tnx", ".ETo", ".PLU"})
            folder.Write(std::string("DATA/Hoorn") + ext, folder.Read(std::string("DATA/Wageningen") + ext));
        folder.Write("DATA/Copy.CRO", folder.Read("DATA/Generic.CRO"));
    }

    static std::vector<RunSpec> Rotation() {
        return {{"Generic.CRO", 1, DateToDayNumber(1, 5, 1992), DateToDayNumber(2, 9, 1992)},
                {"Winter.CRO", 1, DateToDayNumber(15, 10, 1992), DateToDayNumber(11, 6, 1993)},
                {"Grass.CRO", 2, DateToDayNumber(1, 4, 1994), DateToDayNumber(31, 10, 1994)}};
    }

    // The rotation with simulation periods of its own: a month before each sowing and a fallow after
    // each harvest.
    static std::vector<RunSpec> RotationWithFallows() {
        std::vector<RunSpec> runs = Rotation();
        const int ends[] = {DateToDayNumber(14, 9, 1992), DateToDayNumber(30, 6, 1993),
                            DateToDayNumber(30, 11, 1994)};
        for (size_t r = 0; r < runs.size(); ++r) {
            runs[r].FirstSimDay = runs[r].FirstDay - 30;
            runs[r].LastSimDay = ends[r];
        }
        return runs;
    }

    static std::vector<RunSpec> SowingDates() {
        std::vector<RunSpec> runs;
        const int sown[][2] = {{1, 4}, {15, 4}, {1, 5}, {15, 5}, {1, 6}};
        for (int r = 0; r < 5; ++r) {
            const int first = DateToDayNumber(sown[r][0], sown[r][1], 1992 + r);
            runs.push_back({"Generic.CRO", 1, first, first + 124});
        }
        return runs;
    }

    // Studies within one season: five sowing dates of 1992, and three treatments sown on one day.
    static std::vector<RunSpec> SowingDatesOfOneSeason() {
        std::vector<RunSpec> runs;
        for (int month : {4, 5, 6}) {
            const int first = DateToDayNumber(1, month, 1992);
            runs.push_back({"Generic.CRO", 1, first, first + 124});
        }
        return runs;
    }

    static std::vector<RunSpec> TreatmentsOfOneSeason() {
        const int first = DateToDayNumber(1, 5, 1992);
        return std::vector<RunSpec>(3, RunSpec{"Generic.CRO", 1, first, first + 124});
    }

    // Projects on a typical year (a climate of no date) whose runs lie in other years.
    static std::vector<RunSpec> TypicalYearRotation() {
        return {{"Generic.CRO", 1, DateToDayNumber(1, 5, 1901), DateToDayNumber(2, 9, 1901), "MeanYear"},
                {"Winter.CRO", 1, DateToDayNumber(15, 10, 1901), DateToDayNumber(11, 6, 1902), "MeanYear"},
                {"Grass.CRO", 2, DateToDayNumber(1, 4, 1903), DateToDayNumber(31, 10, 1903), "MeanYear"}};
    }

    static std::vector<RunSpec> TypicalYearSowingDates() {
        std::vector<RunSpec> runs = SowingDates();
        for (RunSpec& r : runs)
            r.Climate = "MeanYear";
        return runs;
    }

    // A typical year as run 1, then two seasons of the station.
    static std::vector<RunSpec> StationBesideTypicalYear() {
        std::vector<RunSpec> runs;
        for (int year : {1901, 1992, 1993}) {
            const int first = DateToDayNumber(1, 5, year);
            runs.push_back({"Generic.CRO", 1, first, first + 124, year == 1901 ? "MeanYear" : ""});
        }
        return runs;
    }

    // One crop sown on 1 May: 1992 at the example's station, 1994 at the second, 1995 at the first again.
    static std::vector<RunSpec> TwoStationsInTurn() {
        std::vector<RunSpec> runs;
        for (int year : {1992, 1994, 1995}) {
            const int first = DateToDayNumber(1, 5, year);
            runs.push_back({"Generic.CRO", 1, first, first + 124, year == 1994 ? "Hoorn" : ""});
        }
        return runs;
    }

    // The season lines Run.OUT holds, each as its pieces, after every run of the saved project is run to
    // its end: a line's run number, then the date of its start and its numbers.
    std::vector<std::vector<std::string>> SeasonLines(const std::string& Project = "Wageningen.PRM") {
        LoadProjectForRunning(DataPath + Project);
        SeasonRunner runner;
        runner.Activate();
        rep_StopPoint all;
        all.RunNrToGo = runner.RunCount();
        runner.Continue(all);
        EXPECT_EQ(runner.RunState(), RunPhase::AllRunsEnded);
        runner.CloseOutputsForViewing();
        std::vector<std::vector<std::string>> seasons;
        for (const std::string& line : test::SplitLines(rt::ReadWholeFile(SimulPath + "Run.OUT"))) {
            std::vector<std::string> t = test::Tokens(line);
            if (t.size() >= 22 && rt::ParseInt(t[0]) && rt::ParseReal(t[4])) seasons.push_back(std::move(t));
        }
        runner.Close(false);
        return seasons;
    }

    // The season of every run of the saved project, run to its end: the number of seasons Run.OUT holds.
    int SeasonsRun(const std::string& Project = "Wageningen.PRM") {
        return static_cast<int>(SeasonLines(Project).size());
    }

    // The example's run 1 (its soil, irrigation and groundwater) under each run's crop and days, without
    // initial conditions; loaded as the file selection loads it.
    void WriteAndLoad(const std::vector<RunSpec>& Runs) {
        const std::string file = DataPath + "Wageningen.PRM";
        ProjectContents p = ReadProjectFile(file);
        const ProjectRunBlock model = p.Runs.front();
        p.Runs.clear();
        for (const RunSpec& s : Runs) {
            ProjectRunBlock b = model;
            ProjectRunEntry& crop = b.Entries[EntryCrop];
            crop = ProjectEntryOfLines(crop.Lines[0], std::string("   ") + s.Crop, "   DATA/");
            if (*s.Climate) {
                // NoFileName: the run names no climate.
                const std::string base = s.Climate;
                const bool none = base == NoFileName;
                for (auto [entry, ext] :
                     {std::pair{EntryClimate, ".CLI"}, std::pair{EntryTemperature, ".Tnx"},
                      std::pair{EntryETo, ".ETo"}, std::pair{EntryRain, ".PLU"}}) {
                    ProjectRunEntry& e = b.Entries[entry];
                    e = none ? ProjectEntryOfLines(e.Lines[0], "   (None)", "   (None)")
                             : ProjectEntryOfLines(e.Lines[0], "   " + base + ext, "   DATA/");
                }
            }
            if (*s.Calendar) {
                ProjectRunEntry& e = b.Entries[EntryCalendar];
                e = ProjectEntryOfLines(e.Lines[0], std::string("   ") + s.Calendar, "   DATA/");
            }
            b.YearNr = s.YearNr;
            b.FirstCropDay = s.FirstDay;
            b.LastCropDay = s.LastDay;
            b.FirstSimDay = s.FirstSimDay ? s.FirstSimDay : s.FirstDay;
            b.LastSimDay = s.LastSimDay ? s.LastSimDay : s.LastDay;
            // Each run's dates as its own climate gives them, as the program writes them.
            const ProjectRunEntry& climate = b[EntryClimate];
            b.DayLines = DayLinesOnClimate({s.YearNr, b.FirstSimDay, b.LastSimDay, s.FirstDay, s.LastDay},
                                           ClimateOfRun(climate.IsFile() ? climate.Full() : NoFileName));
            p.Runs.push_back(b);
        }
        WriteProjectFile(file, p);
        test::LoadExampleProject();
    }

    static int Year(int DayNr) {
        int d = 0, m = 0, y = 0;
        DayNumberToDate(DayNr, d, m, y);
        return y;
    }

    // The project written as the program writes it: its day lines give their dates as the loaded climate
    // has them, which only a second writing, on the project loaded, gives (over the example's runs again).
    void WriteAsTheProgramWrites(const std::vector<RunSpec>& Runs) {
        WriteAndLoad(Runs);
        folder.CopyResource("DATA/Wageningen.PRM");
        WriteAndLoad(Runs);
    }

    // The project the update window opens: the multiple-run project WriteAndLoad writes, or its run 1 as
    // a single-run project (SingleRun()).
    std::string projectFile_ = "Wageningen.PRM";

    void SingleRun() {
        test::LoadSingleRunOfExample();
        projectFile_ = "Single.PRO";
    }

    std::vector<SavedRun> Saved() {
        std::vector<SavedRun> runs;
        for (const ProjectRunBlock& b : ReadProjectFile(DataPath + projectFile_).Runs)
            runs.push_back(
                {b[EntryCrop].Name, b.YearNr, b.FirstSimDay, b.LastSimDay, b.FirstCropDay, b.LastCropDay});
        return runs;
    }

    // Each run's block (day lines and file entries) as the saved project holds it.
    std::vector<std::string> RunTexts() {
        std::vector<std::string> runs;
        for (const ProjectRunBlock& b : ReadProjectFile(DataPath + "Wageningen.PRM").Runs) {
            std::string text;
            for (const std::string& l : b.DayLines)
                text += l + "\n";
            for (const ProjectRunEntry& e : b.Entries)
                for (const std::string& l : e.Lines)
                    text += l + "\n";
            runs.push_back(text);
        }
        return runs;
    }

    // The next selection dialog (of a crop, or of any file) picks Name.
    void PickCrop(const std::string& Name) {
        user.OnModal("SelectSimpleMenu", [Name](ui::Form& f) {
            auto& s = static_cast<TSelectSimpleMenu&>(f);
            int row = -1;
            for (int r = 1; r < s.StringGrid1.RowCount(); ++r)
                if (s.StringGrid1.Cells(0, r) == Name) row = r;
            ASSERT_GT(row, 0) << Name;
            s.StringGrid1.SelectCell(0, row);
            s.OkButton.Click();
        });
    }

    void PickClimate(TUpdateCCCform& x, const std::string& Name) {
        PickCrop(Name);
        x.ClimateButton.Click();
        x.SelectFileButton.Click();
    }

    // The update window on the loaded project: run `Shown` brought up, the exchange window worked by
    // `Work`, `After` on what the update window then shows, then Main Menu, which asks and saves when
    // `Changed`. `Opener` opens the exchange window: the button of the climate, calendar and crop, or that
    // of the simulation period.
    void Exchange(
        int Shown, bool Changed, const std::function<void(TUpdateCCCform&)>& Work,
        const std::function<void()>& After = [] {},
        ui::Button TUpdateProjectForm::*Opener = &TUpdateProjectForm::UpdateButtonCCC) {
        user.OnModal("UpdateProjectForm", [&](ui::Form&) {
            ASSERT_TRUE(w->PageControlProj.SelectTab(w->TabSheetContent.PageIndex()));
            for (int r = 1; r < Shown; ++r)
                w->SpinRuni.ClickUp();
            // A single-run project shows no run number.
            if (projectFile_ != "Single.PRO") ASSERT_EQ(rt::Trim(w->EditNri.Text()), std::to_string(Shown));
            user.OnModal("UpdateCCCform", [&](ui::Form& f) { Work(static_cast<TUpdateCCCform&>(f)); });
            ASSERT_TRUE((w->*Opener).Click());
            After();
            if (Changed) test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            w->MainButton.Click();
        });
        OpenUpdateProject(projectFile_ == "Single.PRO" ? "PRO" : "PRM");
        EXPECT_FALSE(w->Showing());
    }
};

} // namespace ownruns
