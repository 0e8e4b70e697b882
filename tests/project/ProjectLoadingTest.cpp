// Loading a project file and preparing its first run, as the file selection and the run button do, on
// the example project (three runs of one crop on a silty clay loam; runs 2 and 3 keep the soil water).
#include "project_files/ProjectLoading.h"

#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/FileSteps.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/ProgramSettings.h"
#include "core/Project.h"
#include "core/SoilFile.h"
#include "engine/SeasonRunner.h"
#include "runtime/Files.h"
#include "runtime/FilesRead.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "support/ProgramFolder.h"
#include "support/Refused.h"
#include "support/TextHelpers.h"
#include "support/TypicalYear.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using testing::HasSubstr;

// The line (from 0) of the file name of entry `k` in run `r` of a project.
size_t NameLine(int r, int k) {
    return 2 + static_cast<size_t>(r - 1) * ProjectRunLines + 6 + 3 * k;
}

double CompartmentsDepthOf() {
    double depth = 0;
    for (int i = 0; i < NrCompartments; ++i)
        depth += SoilCompartments[i].Thickness;
    return depth;
}

class ProjectLoading : public testing::Test {
protected:
    void SetUp() override {
        folder_.CopyResource("DATA");
        SetProgramFolders(folder_.Root());
        LoadInitialSettings();
        Language = 0;
        // The files are read as a user's files are, made long before the load.
        folder_.WaitOutTheClockStep();
    }

    // The example project with the crop of some runs replaced, as `name`.
    std::string Example(const std::string& name, const std::vector<std::pair<int, std::string>>& crops) {
        std::vector<std::string> lines = test::SplitCrLf(folder_.Read("DATA/Wageningen.PRM"));
        for (const auto& [run, crop] : crops)
            lines[NameLine(run, EntryCrop)] = "   " + crop;
        folder_.Write("DATA/" + name, test::JoinCrLf(lines));
        return folder_.Path("DATA/" + name);
    }

    // The example crop with another maximum rooting depth, as `name`.
    void DeeperCrop(const std::string& name, const std::string& zmax) {
        std::vector<std::string> lines = test::SplitCrLf(folder_.Read("DATA/Generic.CRO"));
        ASSERT_THAT(lines[37], HasSubstr("Maximum effective rooting depth"));
        lines[37] = "     " + zmax + "      : Maximum effective rooting depth (m)";
        folder_.Write("DATA/" + name, test::JoinCrLf(lines));
    }

    test::ProgramFolder folder_;
};

TEST_F(ProjectLoading, AMultipleRunProjectIsLoadedWithItsRunsItsNameAndItsProgramSettings) {
    // Settings beside the project, with a value the settings files of SIMUL do not hold.
    const int shipped = ProgramSettings.EvapDeclineFactor;
    ProgramSettings.EvapDeclineFactor = shipped + 3;
    SaveProgramSettings(folder_.Path("DATA/Rotation.PPn"));
    ObservationsFile = "left.OBS";

    // Any letter case of the extension names a multiple-run project.
    const std::string project = Example("Rotation.prm", {});
    ASSERT_EQ(LoadProject(project), ProjectLoadResult::Loaded);
    EXPECT_EQ(MultipleProjectFile, "Rotation.prm");
    EXPECT_EQ(MultipleProjectFileFull, project);
    EXPECT_EQ(MultipleProjectDescription, rt::Trim(test::SplitCrLf(folder_.Read("DATA/Rotation.prm"))[0]));
    EXPECT_EQ(ProjectFile, NoFileName);
    EXPECT_EQ(ProjectDescription, "No specific project");
    EXPECT_TRUE(Simulation.IsMultipleRun);
    EXPECT_EQ(Simulation.RunCount, 3);
    EXPECT_TRUE(Simulation.AnyRunKeepsProfile);
    EXPECT_EQ(rt::Round(1000 * Simulation.KeepProfileMaxRootDepth), 1000);
    EXPECT_EQ(OutputFilePrefix, "Rotation");
    EXPECT_EQ(CropFile, "Generic.CRO");
    EXPECT_EQ(SWCIniFile, NoFileName) << "run 1";
    EXPECT_EQ(ObservationsFile, NoFileName) << "the environment is the project's";
    EXPECT_EQ(ProgramParametersFileFull, folder_.Path("DATA/Rotation.PPn"));
    EXPECT_EQ(ProgramSettings.EvapDeclineFactor, shipped + 3);

    // Without settings of its own, a project runs with those of SIMUL.
    ASSERT_EQ(LoadProject(folder_.Path("DATA/Wageningen.PRM")), ProjectLoadResult::Loaded);
    EXPECT_EQ(ProgramSettings.EvapDeclineFactor, shipped);
    EXPECT_EQ(OutputFilePrefix, "Wageningen");
}

TEST_F(ProjectLoading, AProjectNamingAMissingFileInAnyRunIsNotLoaded) {
    ASSERT_EQ(LoadProject(folder_.Path("DATA/Wageningen.PRM")), ProjectLoadResult::Loaded);
    const std::string project = Example("Gone.PRM", {{3, "Missing.CRO"}});
    EXPECT_EQ(LoadProject(project), ProjectLoadResult::RunFilesMissing);
    // The initial settings are in force, as after undoing a project.
    EXPECT_EQ(MultipleProjectFile, NoFileName);
    EXPECT_FALSE(Simulation.IsMultipleRun);
    EXPECT_EQ(CropFile, "DEFAULT.CRO");
    EXPECT_EQ(SoilFile, "DEFAULT.SOL");
    EXPECT_EQ(OutputFilePrefix, "Project");

    // Each road that loads the project names the missing file, its run and the folder looked in, in
    // the language of the program.
    const std::string data = "\"" + folder_.Path("DATA/") + "\"";
    for (int language : {0, 1}) {
        Language = language;
        SCOPED_TRACE(language);
        const std::string expected =
            language == 1
                ? "Simulation 3 : le fichier de culture \"Missing.CRO\" est introuvable dans le dossier " +
                      data
                : "Run 3: the crop file \"Missing.CRO\" cannot be found in the folder " + data;
        EXPECT_EQ(MissingProjectFileText(project), expected);
        try {
            LoadProjectForRunning(project);
            ADD_FAILURE() << "a project with a missing file was prepared for running";
        } catch (const rt::InOutError& e) {
            EXPECT_THAT(e.what(), HasSubstr("Gone.PRM"));
            EXPECT_THAT(e.what(), HasSubstr(language == 1 ? "Projet non chargé" : "Project NOT loaded"));
            EXPECT_THAT(e.what(), HasSubstr(expected));
        }
        try {
            LoadProjectRun(project, 3); // the run window's road to the next run
            ADD_FAILURE() << "run 3 was loaded without its crop";
        } catch (const rt::InOutError& e) {
            EXPECT_THAT(e.what(), HasSubstr(expected));
        }
    }
    Language = 0;
    EXPECT_EQ(MissingProjectFileText(folder_.Path("DATA/Wageningen.PRM")), "");
}

// A single-run project with settings of its own: its run is read with them, so what the run derives
// from them (here the salt mobility of the soil's horizons) is the project's, not that of SIMUL's.
TEST_F(ProjectLoading, AProjectsOwnSettingsDecideWhatItsRunDerives) {
    LoadProjectRun(folder_.Path("DATA/Wageningen.PRM"), 1);
    ProjectDescription = "One season";
    const std::string project = folder_.Path("DATA/Own.PRO");
    WriteProjectRun(project, 1, 1);
    ASSERT_EQ(LoadProject(project), ProjectLoadResult::Loaded);
    const auto simulMobility = SoilHorizons[0].SaltMobility;
    const int simulDiffusion = ProgramSettings.SaltDiffusion;

    ProgramSettings.SaltDiffusion = simulDiffusion == 80 ? 20 : 80;
    SaveProgramSettings(folder_.Path("DATA/Own.PP1"));
    LoadInitialSettings();
    ASSERT_EQ(ProgramSettings.SaltDiffusion, simulDiffusion);

    ASSERT_EQ(LoadProject(project), ProjectLoadResult::Loaded);
    EXPECT_EQ(ProgramSettings.SaltDiffusion, simulDiffusion == 80 ? 20 : 80);
    EXPECT_NE(SoilHorizons[0].SaltMobility, simulMobility);
    const ModelState loaded = SharedState;

    // The same run read under the project's settings from the start.
    LoadInitialSettings();
    LoadProgramSettings(folder_.Path("DATA/Own.PP1"));
    LoadProjectRun(project, 1);
    EXPECT_EQ(SoilHorizons[0].SaltMobility, loaded.SoilHorizons[0].SaltMobility);
    EXPECT_EQ(SoilCompartments, loaded.SoilCompartments);
}

TEST_F(ProjectLoading, AMalformedProjectLeavesTheLoadedOneAsItWas) {
    ASSERT_EQ(LoadProject(folder_.Path("DATA/Wageningen.PRM")), ProjectLoadResult::Loaded);
    const int firstDay = Simulation.FirstSimDay;
    std::vector<std::string> lines = test::SplitCrLf(folder_.Read("DATA/Wageningen.PRM"));
    lines[3] = "   first day?";
    folder_.Write("DATA/Broken.PRM", test::JoinCrLf(lines));

    EXPECT_THROW(LoadProject(folder_.Path("DATA/Broken.PRM")), rt::InOutError);
    EXPECT_EQ(MultipleProjectFile, "Wageningen.PRM");
    EXPECT_EQ(Simulation.RunCount, 3);
    EXPECT_EQ(Simulation.FirstSimDay, firstDay);
    EXPECT_EQ(CropFile, "Generic.CRO");
    EXPECT_EQ(OutputFilePrefix, "Wageningen");
}

TEST_F(ProjectLoading, PreparingTheRunLoadsRunOneAgainAndReachesTheDeepestRootingOfTheRuns) {
    // Run 3 grows a deeper-rooting crop on the soil water the earlier runs leave: from the start of
    // run 1 the compartments must hold its roots.
    DeeperCrop("Deep.CRO", "1.60");
    const std::string project = Example("Deep.PRM", {{3, "Deep.CRO"}});
    ASSERT_EQ(LoadProject(project), ProjectLoadResult::Loaded);
    EXPECT_EQ(rt::Round(1000 * Simulation.KeepProfileMaxRootDepth), 1600);
    LoadProjectRun(project, 3); // the main window shows run 3
    ASSERT_EQ(CropFile, "Deep.CRO");

    PrepareProjectForRun();
    EXPECT_EQ(CropFile, "Generic.CRO");
    EXPECT_EQ(rt::Round(1000 * Crop.Zmax), 1000);
    // Beyond twelve compartments their thicknesses step by 0.05 m.
    EXPECT_GE(rt::Round(1000 * CompartmentsDepthOf()), 1600);
    EXPECT_LE(rt::Round(1000 * CompartmentsDepthOf()), 1650);

    // Without a multiple-run project nothing is loaded again: the files chosen one by one are what runs.
    LoadInitialSettings();
    CropFile = "changed by the user";
    PrepareProjectForRun();
    EXPECT_EQ(CropFile, "changed by the user");
}

// Run 1 has no run before it whose soil water it could keep: rather than run on whatever soil the program
// held before, the project is refused, naming the project, the run and the line, and nothing changes.
TEST_F(ProjectLoading, ARunOneThatKeepsTheSoilWaterIsRefusedNamingTheRun) {
    std::vector<std::string> lines = test::SplitCrLf(folder_.Read("DATA/Wageningen.PRM"));
    lines[NameLine(1, EntryInitialConditions)] = "   KeepSWC";
    lines[NameLine(1, EntryInitialConditions) + 1] = "   Keep soil water profile of previous run";
    folder_.Write("DATA/KeepFirst.PRM", test::JoinCrLf(lines));
    const std::string project = folder_.Path("DATA/KeepFirst.PRM");
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        ASSERT_EQ(LoadProject(folder_.Path("DATA/Wageningen.PRM")), ProjectLoadResult::Loaded);
        Language = language;
        const SharedStateSnapshot before;
        try {
            LoadProject(project);
            ADD_FAILURE() << "run 1 kept the soil water of no run";
        } catch (const rt::InOutError& e) {
            EXPECT_EQ(e.FileName(), project);
            EXPECT_EQ(e.Line(), static_cast<int>(NameLine(1, EntryInitialConditions)) + 1);
            EXPECT_THAT(e.What(), HasSubstr(language == 1 ? "La simulation 1 garde l'eau du sol"
                                                          : "Run 1 keeps the soil water"));
        }
        EXPECT_TRUE(SharedStateSnapshot() == before);
        Language = 0;
    }
}

// A run that keeps the soil water runs on the soil of the run before it, whatever soil it names: it is
// loaded naming that soil, with its description, so that the windows show the soil that runs.
TEST_F(ProjectLoading, ARunThatKeepsTheSoilWaterNamesTheSoilItRunsOn) {
    std::vector<std::string> lines = test::SplitCrLf(folder_.Read("DATA/Wageningen.PRM"));
    lines[NameLine(2, EntrySoil)] = "   DeepLoam.SOL";
    lines[NameLine(3, EntrySoil)] = "   DeepLoam.SOL";
    folder_.Write("DATA/OtherSoil.PRM", test::JoinCrLf(lines));
    const std::string project = folder_.Path("DATA/OtherSoil.PRM");
    ASSERT_EQ(LoadProject(project), ProjectLoadResult::Loaded);
    const std::string silty = rt::Trim(test::SplitCrLf(folder_.Read("DATA/SiltyClayLoam.SOL"))[0]);
    ASSERT_EQ(rt::Trim(SoilDescription), silty);
    // Run 3 loaded after another run on the deep loam (as the update window may show it): still run 1's
    // soil, which runs 2 and 3 keep.
    LoadProjectRun(folder_.Path("DATA/Wageningen.PRM"), 1);
    SoilFile = "DeepLoam.SOL";
    LoadSoilProfile(folder_.Path("DATA/DeepLoam.SOL"));
    for (int run : {2, 3}) {
        SCOPED_TRACE(run);
        LoadProjectRun(project, run);
        EXPECT_EQ(SoilFile, "SiltyClayLoam.SOL");
        EXPECT_EQ(SoilFileFull, folder_.Path("DATA/SiltyClayLoam.SOL"));
        EXPECT_EQ(rt::Trim(SoilDescription), silty);
    }
}

// A later run that its own files refuse, or that its climate cannot run, is refused when the project is
// chosen: the refusal names the project, the run, the project's line and the file's own refusal, and the
// project loaded before stays whole. Loaded, it would break after the runs before it, naming a series.
TEST_F(ProjectLoading, ALaterRunItsFilesRefuseIsRefusedWhenTheProjectIsChosen) {
    std::vector<std::string> crop = test::SplitCrLf(folder_.Read("DATA/Generic.CRO"));
    ASSERT_THAT(crop[44], HasSubstr("Number of plants per hectare"));
    crop[44] = "   185 000      : Number of plants per hectare";
    folder_.Write("DATA/Dense.CRO", test::JoinCrLf(crop));
    const size_t run3 = 2 + 2 * ProjectRunLines; // its year line, from 0
    struct Case {
        const char* name;
        std::function<void(std::vector<std::string>&)> edit;
        int line;            // of the project
        std::string refusal; // the start of the message after the project's line
    } cases[] = {
        {"run 2's crop refused by its reader",
         [](std::vector<std::string>& l) { l[NameLine(2, EntryCrop)] = "   Dense.CRO"; },
         static_cast<int>(NameLine(2, EntryCrop)) + 1, "run 2 cannot run: \"Dense.CRO\", line 45: "},
        {"run 3 typed for a year past its climate",
         [](std::vector<std::string>& l) {
             l[run3 + 1] = "  36892         : First day of simulation period - 1 January 2001";
             l[run3 + 2] = "  37256         : Last day of simulation period - 31 December 2001";
             l[run3 + 3] = "  37012         : First day of cropping period - 1 May 2001";
             l[run3 + 4] = "  37136         : Last day of cropping period - 2 September 2001";
         },
         static_cast<int>(run3) + 2, "run 3 cannot run: \"Wageningen.Tnx\": the series covers"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = test::SplitCrLf(folder_.Read("DATA/Wageningen.PRM"));
        c.edit(lines);
        folder_.Write("DATA/Later.PRM", test::JoinCrLf(lines));
        const std::string project = folder_.Path("DATA/Later.PRM");
        for (int language : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (language == 1 ? " (French)" : ""));
            ASSERT_EQ(LoadProject(folder_.Path("DATA/Wageningen.PRM")), ProjectLoadResult::Loaded);
            Language = language;
            const SharedStateSnapshot before;
            try {
                LoadProject(project);
                ADD_FAILURE() << "the project was loaded";
            } catch (const rt::InOutError& e) {
                EXPECT_EQ(e.FileName(), project);
                EXPECT_EQ(e.Line(), c.line);
                EXPECT_THAT(e.What(), testing::StartsWith(c.refusal));
            }
            EXPECT_TRUE(SharedStateSnapshot() == before);
            Language = 0;
        }
    }
}

// A run without a climate file has its crop timed in 1901, the year its weather is read in: a run written by
// hand in another year (run 1, or run 2 of a station rotation) is simulated there too, its simulation moved
// with its crop into that year, each end on its day and month, so that the run grows its crop; in 1901 it
// stays as written.
TEST_F(ProjectLoading, ARunWithoutAClimateFileIsSimulatedInTheYearItsCropIsTimedIn) {
    const auto withoutClimate = [](std::vector<std::string>& l, int run) {
        for (int k : {EntryClimate, EntryTemperature, EntryETo, EntryRain}) {
            l[NameLine(run, k)] = "   (None)";
            l[NameLine(run, k) + 1] = "   (None)";
        }
    };
    const auto dayLines = [](std::vector<std::string>& l, int run, int year) {
        const size_t first = 2 + static_cast<size_t>(run - 1) * ProjectRunLines;
        const int sown = DateToDayNumber(14, 5, year);
        l[first + 1] =
            "  " + std::to_string(DateToDayNumber(1, 4, year)) + " : First day of simulation period";
        l[first + 2] =
            "  " + std::to_string(DateToDayNumber(31, 10, year)) + " : Last day of simulation period";
        l[first + 3] = "  " + std::to_string(sown) + " : First day of cropping period";
        l[first + 4] = "  " + std::to_string(sown + 124) + " : Last day of cropping period";
    };
    struct Case {
        const char* name;
        int run, year;
    } cases[] = {
        {"run 1 in 1993", 1, 1993},
        {"run 1 in the leap year 1996", 1, 1996},
        {"run 2 of a station rotation in 1993", 2, 1993},
        {"run 1 in 1901", 1, 1901},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = test::SplitCrLf(folder_.Read("DATA/Wageningen.PRM"));
        withoutClimate(lines, c.run);
        dayLines(lines, c.run, c.year);
        folder_.Write("DATA/NoClimate.PRM", test::JoinCrLf(lines));
        const std::string project = folder_.Path("DATA/NoClimate.PRM");
        ASSERT_EQ(LoadProject(project), ProjectLoadResult::Loaded);
        ASSERT_NO_THROW(LoadProjectRun(project, c.run));
        EXPECT_EQ(Crop.FirstCropDay, DateToDayNumber(14, 5, 1901));
        EXPECT_EQ(Simulation.FirstSimDay, DateToDayNumber(1, 4, 1901));
        EXPECT_EQ(Simulation.LastSimDay, DateToDayNumber(31, 10, 1901));
        EXPECT_LE(Simulation.FirstSimDay, Crop.FirstCropDay);
        EXPECT_GE(Simulation.LastSimDay, Crop.LastCropDay);
    }
}

// A run written KeepSWC starts on what the run before leaves at its end: in the season of the run before on
// the same climate (a study of sowing dates in one season), it would start on soil water left months after
// its own start, and years before it on a station's climate (a rotation written backwards), years after.
// The reader refuses it on its KeepSWC line, as the project windows refuse KEEP at Accept, when the project
// is chosen and when the run is read again from the file edited since, on one station or two; successive
// seasons, a run that names its own initial conditions and an earlier typical year load.
TEST_F(ProjectLoading, ARunKeepingTheSoilWaterOfARunInItsOwnSeasonIsRefused) {
    folder_.Write("DATA/Other.CLI", folder_.Read("DATA/Wageningen.CLI"));
    test::WriteTypicalYearClimate(folder_, "MeanYear");
    struct Case {
        const char* name;
        int run, firstSim, lastSim, sown; // the run's days as written
        const char* ini;
        const char* climate;
        const char* refusal;     // empty: the project loads
        const char* french = ""; // the refusal's French words (empty: those of a shared season)
        int beforeYear = 0;      // the run before laid in this year on the run's climate (0: as written)
    } cases[] = {
        {"run 2 sown two weeks after run 1 in 1992", 2, DateToDayNumber(1, 1, 1992),
         DateToDayNumber(31, 12, 1992), DateToDayNumber(15, 5, 1992), "KeepSWC", "Wageningen.CLI",
         "Run 2 shares the season of run 1: it starts on 1 January 1992, before run 1 ends (31 December "
         "1992), so it cannot keep the soil water that run 1 leaves (KeepSWC on this line)"},
        {"run 2 starting on the last day of run 1", 2, DateToDayNumber(31, 12, 1992),
         DateToDayNumber(31, 12, 1993), DateToDayNumber(1, 5, 1993), "KeepSWC", "Wageningen.CLI",
         "Run 2 shares the season of run 1: it starts on 31 December 1992"},
        {"run 3 ending on the first day of run 2", 3, DateToDayNumber(1, 5, 1992),
         DateToDayNumber(1, 1, 1993), DateToDayNumber(15, 5, 1992), "KeepSWC", "Wageningen.CLI",
         "Run 3 shares the season of run 2: it starts on 1 May 1992, before run 2 ends (31 December 1993)"},
        {"run 2 the day after run 1 ends", 2, DateToDayNumber(1, 1, 1993), DateToDayNumber(31, 12, 1993),
         DateToDayNumber(1, 5, 1993), "KeepSWC", "Wageningen.CLI", ""},
        {"run 2 in the season of run 1 on its own initial conditions", 2, DateToDayNumber(1, 1, 1992),
         DateToDayNumber(31, 12, 1992), DateToDayNumber(15, 5, 1992), "(None)", "Wageningen.CLI", ""},
        // Dates are dates at any station: the days of two stations compare, as the runner compares them.
        {"run 2 in the season of run 1 on another station's climate file", 2, DateToDayNumber(1, 1, 1992),
         DateToDayNumber(31, 12, 1992), DateToDayNumber(15, 5, 1992), "KeepSWC", "Other.CLI",
         "Run 2 shares the season of run 1: it starts on 1 January 1992, before run 1 ends (31 December "
         "1992)"},
        {"run 3 in the year before run 2 on another station's years", 3, DateToDayNumber(1, 1, 1992),
         DateToDayNumber(31, 12, 1992), DateToDayNumber(15, 5, 1992), "KeepSWC", "Other.CLI",
         "Run 3 lies before run 2 on a climate of dated years: it ends on 31 December 1992",
         "La simulation 3 précède la simulation 2 sur un climat d'années datées"},
        {"run 3 in the year before run 2 on the station's years", 3, DateToDayNumber(1, 1, 1992),
         DateToDayNumber(31, 12, 1992), DateToDayNumber(15, 5, 1992), "KeepSWC", "Wageningen.CLI",
         "Run 3 lies before run 2 on a climate of dated years: it ends on 31 December 1992, before run 2 "
         "starts (1 January 1993), so it cannot keep the soil water that run 2 leaves (KeepSWC on this line)",
         "La simulation 3 précède la simulation 2 sur un climat d'années datées : elle finit le 31 "},
        {"run 3 in the year before run 2 on its own initial conditions", 3, DateToDayNumber(1, 1, 1992),
         DateToDayNumber(31, 12, 1992), DateToDayNumber(15, 5, 1992), "(None)", "Wageningen.CLI", ""},
        {"run 3 a typical year before the one of run 2", 3, DateToDayNumber(1, 1, 1901),
         DateToDayNumber(31, 12, 1901), DateToDayNumber(1, 5, 1901), "KeepSWC", "MeanYear.CLI", "", "", 1902},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = test::SplitCrLf(folder_.Read("DATA/Wageningen.PRM"));
        const auto lay = [&lines, &c](int run, int firstSim, int lastSim, int sown) {
            const size_t first = 2 + static_cast<size_t>(run - 1) * ProjectRunLines;
            lines[first + 1] = "  " + std::to_string(firstSim) + " : First day of simulation period";
            lines[first + 2] = "  " + std::to_string(lastSim) + " : Last day of simulation period";
            lines[first + 3] = "  " + std::to_string(sown) + " : First day of cropping period";
            lines[first + 4] =
                "  " + std::to_string(std::min(sown + 124, lastSim)) + " : Last day of cropping period";
            lines[NameLine(run, EntryClimate)] = std::string("   ") + c.climate;
            // Other.CLI names the example's series; the typical year its own.
            const std::string series = std::string(c.climate) == "MeanYear.CLI" ? "MeanYear" : "Wageningen";
            lines[NameLine(run, EntryTemperature)] = "   " + series + ".Tnx";
            lines[NameLine(run, EntryETo)] = "   " + series + ".ETo";
            lines[NameLine(run, EntryRain)] = "   " + series + ".PLU";
        };
        lay(c.run, c.firstSim, c.lastSim, c.sown);
        if (c.beforeYear != 0)
            lay(c.run - 1, DateToDayNumber(1, 1, c.beforeYear), DateToDayNumber(31, 12, c.beforeYear),
                DateToDayNumber(1, 5, c.beforeYear));
        lines[NameLine(c.run, EntryInitialConditions)] = std::string("   ") + c.ini;
        lines[NameLine(c.run, EntryInitialConditions) + 1] =
            std::string(c.ini) == "KeepSWC" ? "   Keep soil water profile of previous run" : "   (None)";
        folder_.Write("DATA/Kept.PRM", test::JoinCrLf(lines));
        const std::string project = folder_.Path("DATA/Kept.PRM");
        if (*c.refusal == '\0') {
            EXPECT_EQ(LoadProject(project), ProjectLoadResult::Loaded);
            continue;
        }
        const int line = static_cast<int>(NameLine(c.run, EntryInitialConditions)) + 1;
        const SharedStateSnapshot before;
        EXPECT_TRUE(test::RefusedNaming([&] { LoadProject(project); }, "DATA/Kept.PRM", line, c.refusal));
        EXPECT_TRUE(SharedStateSnapshot() == before) << "a refused load leaves the state as it was";
        Language = 1;
        EXPECT_TRUE(test::RefusedNaming([&] { LoadProject(project); }, "DATA/Kept.PRM", line,
                                        *c.french != '\0' ? std::string(c.french)
                                                          : "La simulation " + std::to_string(c.run) +
                                                                " partage la saison de la simulation " +
                                                                std::to_string(c.run - 1)));
        Language = 0;
        // Written so by hand after the load, the run is refused when it is read again to run.
        const std::string edited = folder_.Read("DATA/Kept.PRM");
        folder_.Write("DATA/Kept.PRM", folder_.Read("DATA/Wageningen.PRM"));
        ASSERT_EQ(LoadProject(project), ProjectLoadResult::Loaded);
        folder_.Write("DATA/Kept.PRM", edited);
        EXPECT_TRUE(
            test::RefusedNaming([&] { LoadProjectRun(project, c.run); }, "DATA/Kept.PRM", line, c.refusal));
    }
}

} // namespace

namespace {

// The files opened for reading while a watch stands, by name.
std::map<std::string, int>* OpensWatched = nullptr;

void CountOpen(const std::string& Path) {
    if (OpensWatched) ++(*OpensWatched)[rt::ExtractFileName(Path)];
}

struct OpensOf {
    std::map<std::string, int> opens;
    OpensOf() {
        OpensWatched = &opens;
        rt::WatchFilesRead(&CountOpen);
    }
    ~OpensOf() {
        rt::WatchFilesRead(nullptr);
        OpensWatched = nullptr;
    }
};

} // namespace

// Loading a run opens each file the run names once: what the program keeps to tell a later hand edit of
// a file from the bytes it read is taken from those bytes, not from a second reading of the file.
TEST_F(ProjectLoading, ARunOpensEachOfItsFilesOnce) {
    const std::string project = folder_.Path("DATA/Wageningen.PRM");
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        OpensOf watch;
        LoadProjectRun(project, run);
        // The project, the climate and its three series, the crop, irrigation, soil and groundwater.
        EXPECT_EQ(watch.opens.size(), 9u);
        for (const char* file :
             {"Wageningen.PRM", "Wageningen.CLI", "Wageningen.Tnx", "Wageningen.ETo", "Wageningen.PLU",
              "Generic.CRO", "SalineRules.IRR", "SiltyClayLoam.SOL", "Shallow.GWT"})
            EXPECT_EQ(watch.opens[file], 1) << file;
    }
}

namespace {

// The hand edit of the next test: once the watched file has been opened `EditAtOpen` times, every file
// named is edited on disk, the program not told.
struct HandEdit {
    std::string watched;
    int editAtOpen = 0;
    int opens = 0;
    std::vector<std::string> files;
};
HandEdit* EditWatched = nullptr;

void EditOnOpen(const std::string& Path) {
    if (!EditWatched || rt::ExtractFileName(Path) != EditWatched->watched) return;
    if (++EditWatched->opens != EditWatched->editAtOpen) return;
    // An empty line at the end, which every reader takes as nothing.
    for (const std::string& file : EditWatched->files)
        std::ofstream(file, std::ios::binary | std::ios::app) << "\r\n";
}

} // namespace

// A hand edit made while a project loads is a change on disk once it is loaded: the project and every file
// of the run in force are remembered as the bytes the load parsed, however many files it read after them.
TEST_F(ProjectLoading, AFileEditedByHandDuringTheLoadIsChangedOnDiskAfterIt) {
    HandEdit edit;
    for (const char* file :
         {"Wageningen.PRM", "Wageningen.CLI", "Wageningen.Tnx", "Wageningen.ETo", "Wageningen.PLU",
          "Generic.CRO", "SalineRules.IRR", "SiltyClayLoam.SOL", "Shallow.GWT"})
        edit.files.push_back(folder_.Path(std::string("DATA/") + file));
    // Run 3's groundwater: the last file its run reads.
    edit.watched = "Shallow.GWT";
    edit.editAtOpen = 3;
    EditWatched = &edit;
    rt::WatchFilesRead(&EditOnOpen);
    const ProjectLoadResult loaded = LoadProject(folder_.Path("DATA/Wageningen.PRM"));
    rt::WatchFilesRead(nullptr);
    EditWatched = nullptr;
    ASSERT_EQ(loaded, ProjectLoadResult::Loaded);
    ASSERT_GE(edit.opens, 3) << "run 3 was loaded";
    for (const std::string& file : edit.files)
        EXPECT_TRUE(FileChangedSinceRead(file)) << rt::ExtractFileName(file);
}

// A later run is taken from the project as the load read it, but a project edited by hand since is read
// again: the run is the one the disk holds.
TEST_F(ProjectLoading, ALaterRunOfAProjectEditedSinceTheLoadIsReadFromTheDisk) {
    const std::string project = Example("Edited.PRM", {});
    ASSERT_EQ(LoadProject(project), ProjectLoadResult::Loaded);
    LoadProjectRun(project, 2);
    ASSERT_EQ(IrrigationFile, "SalineRules.IRR");
    std::vector<std::string> lines = test::SplitCrLf(folder_.Read("DATA/Edited.PRM"));
    lines[NameLine(2, EntryIrrigation)] = "   Sprinkler.IRR";
    folder_.Write("DATA/Edited.PRM", test::JoinCrLf(lines));
    LoadProjectRun(project, 2);
    EXPECT_EQ(IrrigationFile, "Sprinkler.IRR");
}

// A later run takes the files the load read, opening none of them, but a file edited on disk since (here
// with as many bytes, at once) is read from the disk: the run is the one a load from the disk gives, to
// the last bit.
TEST_F(ProjectLoading, ALaterRunTakesTheFilesTheLoadReadButReadsAFileEditedSince) {
    const std::string project = folder_.Path("DATA/Wageningen.PRM");
    ASSERT_EQ(LoadProject(project), ProjectLoadResult::Loaded);
    const SharedStateSnapshot loaded;
    std::string irrigation = folder_.Read("DATA/SalineRules.IRR");
    irrigation[0] = 'G';
    folder_.Write("DATA/SalineRules.IRR", irrigation);

    std::map<std::string, int> opens;
    {
        OpensOf watch;
        LoadProjectRun(project, 2);
        opens = watch.opens;
    }
    EXPECT_EQ(opens, (std::map<std::string, int>{{"SalineRules.IRR", 1}}));
    EXPECT_EQ(IrrigationDescription.substr(0, 9), "Generated");
    const SharedStateSnapshot taken;

    loaded.Restore();
    LoadProjectRun(ReadProjectFile(project), project, 2);
    EXPECT_TRUE(SharedStateSnapshot() == taken);
}

namespace {

// The opens of each file while the example's three runs are loaded and run to their end as the run button
// and the run window run them.
std::map<std::string, int> OpensOfTheExampleRunWhole(const test::ProgramFolder& Folder) {
    OpensOf watch;
    LoadProjectForRunning(Folder.Path("DATA/Wageningen.PRM"));
    SeasonRunner runner;
    runner.Activate();
    rep_StopPoint all;
    all.RunNrToGo = runner.RunCount();
    runner.Continue(all);
    EXPECT_EQ(runner.RunState(), RunPhase::AllRunsEnded);
    runner.Close(false);
    return watch.opens;
}

// The opens of the input files of the program folder's DATA.
int InputOpens(const test::ProgramFolder& Folder, const std::map<std::string, int>& Opens) {
    int inputs = 0;
    for (const auto& [file, count] : Opens)
        if (rt::FileExists(Folder.Path("DATA/" + file))) inputs += count;
    return inputs;
}

} // namespace

// The project is read once, the later runs take the files the load read, and the input files of its
// folder are opened no more often than the load and the starts of the runs need them (45 opens in all).
TEST_F(ProjectLoading, TheExampleProjectRunWholeOpensItsInputFilesNoMoreThanItsRunsNeed) {
    std::map<std::string, int> opens = OpensOfTheExampleRunWhole(folder_);
    EXPECT_EQ(opens["Wageningen.PRM"], 1);
    EXPECT_LE(InputOpens(folder_, opens), 45);
}

// The same in a row, each time on a program folder copied afresh just before: whatever the clock step the
// copy and the load fall in, each file is opened as often as the first time.
TEST_F(ProjectLoading, TheExampleProjectRunWholeOpensAsFewFilesEveryTimeInARow) {
    std::map<std::string, int> first;
    for (int time = 1; time <= 6; ++time) {
        SCOPED_TRACE("time " + std::to_string(time));
        test::ProgramFolder folder;
        folder.CopyResource("DATA");
        SetProgramFolders(folder.Root());
        LoadInitialSettings();
        folder.WaitOutTheClockStep();
        const std::map<std::string, int> opens = OpensOfTheExampleRunWhole(folder);
        EXPECT_LE(InputOpens(folder, opens), 45);
        if (time == 1) first = opens;
        EXPECT_EQ(opens, first);
    }
}
