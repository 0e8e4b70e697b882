/*
 * Composes projects in a program folder of the fixture's own, writes them with
 * WriteComposedProject and checks both the file on disk and the global state left behind. The
 * target's name, path and description reach the writer through globals, so a test calls Name
 * before it writes; the ComposedProject carries the rest. A successful write also loads the
 * project back, which is why the files it names must exist. The failure tests take a snapshot of
 * the shared state first and expect the state and an older file of that name to come through
 * unchanged.
 */
#include "project_files/ProjectWriter.h"

#include "project_files/ProjectLoading.h"

#include "core/CropFile.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "core/SoilFile.h"
#include "project_files/ProjectLoading.h"
#include "project_files/ProjectWorkFiles.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "support/ProgramFolder.h"
#include "support/StatesEqual.h"
#include "support/TextHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Block line of the name line of file entry k in run r (0-based index into the file's lines).
size_t NameLine(int r, int k) {
    // Skips the description and version lines, the blocks of the runs before r, and the 6 lines
    // that open a block; each entry then takes 3 lines, its name first and its folder second. With
    // r = 1 and k = 0 the index is 2 + 0 + 6 = 8.
    return 2 + static_cast<size_t>(r - 1) * ProjectRunLines + 6 + 3 * k;
}

class Composer : public ::testing::Test {
protected:
    void SetUp() override {
        // The crop and soil writers below get only a path and take their values from globals, so
        // these start from the initial settings before the few fields that matter are set.
        LoadInitialSettings();
        CropDescription = "Maize of the plain";
        WriteCropFile(DataPath + "Maize.CRO");
        SoilDescription = "Clay loam";
        SoilProfile.HorizonCount = 1;
        SoilHorizons[0].Thickness = 2.00;
        SaveSoilProfile(DataPath + "ClayLoam.SOL");
        // The single layer is 2.00 thick, the same as the one soil horizon saved above.
        folder_.Write(
            "DATA/Wet.SW0",
            "Wet layer\r\n    7.1   : version\r\n   -9.00  : canopy cover\r\n    0.000 : biomass\r\n"
            "   -9.00  : rooting depth\r\n   35.0   : water layer (mm)\r\n"
            "    1.75  : EC of the water layer\r\n    0     : per layer\r\n"
            "    1     : number of layers\r\n\r\n  Thickness  Water  ECe\r\n==========\r\n"
            "         2.00                30.00                  2.00\r\n");
        // Drops the maize and clay values used to write the files, so that a test starts from
        // initial settings and finds crop or soil data only after a project is loaded.
        LoadInitialSettings();
        Language = 0;
    }

    // NoFileName in both the name and the path stands for an entry without a file.
    ComposedFile None() const { return {NoFileName, NoFileName}; }
    ComposedFile Data(const std::string& name) const { return {name, DataPath + name}; }

    // Builds a project that names only initial conditions, soil and crop. KeepSWC, CropKind,
    // YearNrFirstRun and Lifetime are left for the test to set where they matter.
    ComposedProject Project(int type, int runs) const {
        ComposedProject p;
        p.ProjectType = type;
        p.NrRuns = runs;
        p.Irrigation = p.Management = p.GroundWater = p.OffSeason = p.Calendar = p.Observations = None();
        p.SWCIni = Data("Wet.SW0");
        p.Soil = Data("ClayLoam.SOL");
        p.Crop = Data("Maize.CRO");
        // First and last simulation day, then first and last crop day, each run 365 days after the
        // one before. The third run (r = 2) gets 830, 980, 840 and 970.
        for (int r = 0; r < runs; ++r)
            p.Runs.push_back({100 + 365 * r, 250 + 365 * r, 110 + 365 * r, 240 + 365 * r});
        return p;
    }

    // What the save-as dialog sets for a new project name.
    void Name(const std::string& name, const std::string& description) {
        // The extension alone decides which set of globals is filled. The other set keeps its
        // values, so a test can put an old project there and see whether the writer clears it.
        if (name.ends_with(".PRM")) {
            MultipleProjectFile = name;
            MultipleProjectFileFull = DataPath + name;
            MultipleProjectDescription = description;
        } else {
            ProjectFile = name;
            ProjectFileFull = DataPath + name;
            ProjectDescription = description;
        }
    }

    std::vector<std::string> Lines(const std::string& rel) const {
        return test::SplitCrLf(folder_.Read(rel));
    }

    test::ProgramFolder folder_;
};

TEST_F(Composer, ChecksComeInOrderWithTheirMessages) {
    // Zero runs and a missing climate both apply here, so the answer NoRuns shows that the runs
    // are checked first.
    ComposedProject p = Project(ProjectTypeSuccessiveYears, 0);
    EXPECT_EQ(CheckComposedProject(p), ComposeCheck::NoRuns);
    EXPECT_EQ(ComposeCheckMessage(ComposeCheck::NoRuns),
              "Project can not be created\rClimatic data do not cover full growing cycle");
    // Only the count changes and Runs stays empty: the check goes by NrRuns.
    p.NrRuns = 2;
    EXPECT_EQ(CheckComposedProject(p), ComposeCheck::NoClimate);
    Language = 1;
    EXPECT_EQ(ComposeCheckMessage(ComposeCheck::NoClimate),
              "Le projet ne peut pas être créé\rUn fichier climatique devrait être attribué");
    // The same project, still without a climate, passes once it is a single run.
    p.ProjectType = ProjectTypeSingleRun;
    EXPECT_EQ(CheckComposedProject(p), ComposeCheck::Ok);
    EXPECT_EQ(ComposeCheckMessage(ComposeCheck::Ok), "");
}

TEST_F(Composer, KeepRunsNameKeepSWCAfterRunOne) {
    ComposedProject p = Project(ProjectTypeSuccessiveYears, 3);
    p.KeepSWC = true;
    // A single-run project left from before, so that the clearing checked below has something to
    // clear.
    ProjectFile = "Old.PRO";
    Name("Seasons.PRM", "Three seasons");
    WriteComposedProject(p);

    const std::vector<std::string> lines = Lines("DATA/Seasons.PRM");
    ASSERT_EQ(lines.size(), 2u + 3 * ProjectRunLines);
    EXPECT_EQ(lines[0], "Three seasons");
    EXPECT_EQ(lines[1], ProjectVersionLine);
    EXPECT_EQ(lines[NameLine(1, EntryInitialConditions)], "   Wet.SW0");
    // Inside the program folder the folder is stored from there, so that the project moves with it.
    EXPECT_EQ(lines[NameLine(1, EntryInitialConditions) + 1], "   DATA/");
    for (int r = 2; r <= 3; ++r) {
        // From run 2 on, the name line holds a keyword in place of a file name, and the line for
        // the folder holds its explanation.
        EXPECT_EQ(lines[NameLine(r, EntryInitialConditions)], "   KeepSWC");
        EXPECT_EQ(lines[NameLine(r, EntryInitialConditions) + 1],
                  "   Keep soil water profile of previous run");
    }
    std::vector<RunDayNumbers> days = ReadProjectDayNumbers(DataPath + "Seasons.PRM", 3);
    EXPECT_EQ(days[2], (RunDayNumbers{1, 830, 980, 840, 970}));

    // Run 1 is loaded back, and the current single-run project is cleared.
    EXPECT_EQ(SWCIniFile, "Wet.SW0");
    // Day 110 is the first crop day of run 1; run 3 would have given 840.
    EXPECT_EQ(Crop.FirstCropDay, 110);
    EXPECT_EQ(ProjectFile, NoFileName);
    EXPECT_EQ(ProjectFileFull, NoFileName);
    EXPECT_EQ(ProjectDescription, "No specific project");
    EXPECT_TRUE(Simulation.IsMultipleRun);
    EXPECT_EQ(Simulation.RunCount, 3);
    EXPECT_TRUE(Simulation.AnyRunKeepsProfile);
    EXPECT_EQ(OutputFilePrefix, "Seasons");
    EXPECT_EQ(ProgramParametersFileFull, DataPath + "Seasons.PPn");
    EXPECT_TRUE(folder_.Exists("DATA/Seasons.PPn"));
}

TEST_F(Composer, ForageYearNumbersWrapAfterTheLifetime) {
    ComposedProject p = Project(ProjectTypeSuccessiveYears, 4);
    p.CropKind = CropKindForage;
    // Starting in year 4 of a lifetime of 5, the four runs count 4, 5, then start again at 1 and
    // 2.
    p.YearNrFirstRun = 4;
    p.Lifetime = 5;
    Name("Alfalfa.PRM", "Alfalfa stand");
    WriteComposedProject(p);
    std::vector<int> years;
    for (const RunDayNumbers& d : ReadProjectDayNumbers(DataPath + "Alfalfa.PRM", 4))
        years.push_back(d.YearNr);
    EXPECT_EQ(years, (std::vector<int>{4, 5, 1, 2}));

    // Other crops stay in their first year.
    p.CropKind = 1;
    // The name set above still holds, so this replaces the same file. YearNrFirstRun is still 4,
    // and without the forage count all four runs keep it.
    WriteComposedProject(p);
    years.clear();
    for (const RunDayNumbers& d : ReadProjectDayNumbers(DataPath + "Alfalfa.PRM", 4))
        years.push_back(d.YearNr);
    EXPECT_EQ(years, (std::vector<int>{4, 4, 4, 4}));
}

TEST_F(Composer, SingleRunClearsTheMultipleRunProject) {
    // Leaves the shared state as a five-run project would, so that each value checked below has to
    // be reset by the write.
    MultipleProjectFile = "Seasons.PRM";
    Simulation.IsMultipleRun = true;
    Simulation.RunCount = 5;
    Simulation.AnyRunKeepsProfile = true;
    Name("One.PRO", "One season");
    WriteComposedProject(Project(ProjectTypeSingleRun, 1));
    EXPECT_EQ(Lines("DATA/One.PRO").size(), 2u + ProjectRunLines);
    EXPECT_EQ(Lines("DATA/One.PRO")[0], "One season");
    EXPECT_EQ(MultipleProjectFile, NoFileName);
    EXPECT_EQ(MultipleProjectFileFull, NoFileName);
    EXPECT_EQ(MultipleProjectDescription, "No specific project");
    EXPECT_FALSE(Simulation.IsMultipleRun);
    EXPECT_EQ(Simulation.RunCount, 1);
    EXPECT_FALSE(Simulation.AnyRunKeepsProfile);
    EXPECT_EQ(Simulation.KeepProfileMaxRootDepth, -9.0);
    EXPECT_EQ(OutputFilePrefix, "One");
    EXPECT_TRUE(folder_.Exists("DATA/One.PP1"));
}

// What the composer leaves is what loading the file it wrote gives: the user runs what LoadProject
// certifies, for either kind of project, runs that keep the soil water included.
TEST_F(Composer, TheComposedProjectIsLeftAsLoadingItsFileGivesIt) {
    // The extension in name has to suit type, since Name picks the globals by the extension while
    // the project carries the type.
    struct Case {
        const char* name;
        int type, runs;
        bool keep;
    };
    for (const Case& c : {Case{"One.PRO", ProjectTypeSingleRun, 1, false},
                          Case{"Seasons.PRM", ProjectTypeSuccessiveYears, 3, false},
                          Case{"Kept.PRM", ProjectTypeSuccessiveYears, 3, true}}) {
        SCOPED_TRACE(c.name);
        LoadInitialSettings();
        Name(c.name, "Composed");
        ComposedProject p = Project(c.type, c.runs);
        p.KeepSWC = c.keep;
        WriteComposedProject(p);
        // A snapshot captures the shared state when it is constructed, so this one must come
        // before LoadProject overwrites that state; the one built in the comparison holds the
        // state after loading.
        const SharedStateSnapshot composed;
        ASSERT_EQ(LoadProject(DataPath + c.name), ProjectLoadResult::Loaded);
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), composed));
        EXPECT_EQ(Simulation.AnyRunKeepsProfile, c.keep);
    }
}

// A project that names a file that is gone cannot be loaded: the composer says which, and the program
// and an old project of that name are left as they were.
TEST_F(Composer, AComposedProjectNamingAMissingFileLeavesTheProgramAsItWas) {
    folder_.Write("DATA/Gone.PRO", "An older project\r\n");
    Name("Gone.PRO", "Gone");
    ComposedProject p = Project(ProjectTypeSingleRun, 1);
    p.Irrigation = Data("Nowhere.IRR");
    // Taken after Name, which itself changes the globals the snapshot is compared on.
    const SharedStateSnapshot before;
    try {
        WriteComposedProject(p);
        // Without this line a write that throws nothing would pass the try block unnoticed.
        ADD_FAILURE() << "a project naming a missing file was loaded";
    } catch (const rt::InOutError& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("Run 1: the irrigation file \"Nowhere.IRR\""));
    }
    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before));
    EXPECT_EQ(folder_.Read("DATA/Gone.PRO"), "An older project\r\n");
    EXPECT_FALSE(folder_.Exists("DATA/Gone.PP1"));
    // No working file with a name ending in ~ may stay behind after the refusal.
    EXPECT_TRUE(rt::ListFiles(DataPath, "*~").empty());
}

TEST_F(Composer, FailedWriteLeavesAnOldProjectOfThatNameAsItWas) {
    folder_.Write("DATA/Seasons.PRM", "An older project\r\n");
    Name("Seasons.PRM", "Three seasons");

    ComposedProject p = Project(ProjectTypeSuccessiveYears, 3);
    // NrRuns stays 3 while only two periods are left, and the writer refuses the mismatch.
    p.Runs.pop_back();
    EXPECT_THROW(WriteComposedProject(p), rt::InOutError);
    EXPECT_EQ(folder_.Read("DATA/Seasons.PRM"), "An older project\r\n");

    // The settings file cannot be written: a folder holds its name.
    std::filesystem::create_directory(folder_.Path("DATA/Seasons.PPn"));
    // This project is complete, so the folder in the way of the settings file is what makes the
    // write fail. The project file must not have been replaced by then, or the old text would be
    // lost.
    EXPECT_THROW(WriteComposedProject(Project(ProjectTypeSuccessiveYears, 3)), rt::InOutError);
    EXPECT_EQ(folder_.Read("DATA/Seasons.PRM"), "An older project\r\n");
    EXPECT_TRUE(rt::ListFiles(DataPath, "*.new~*").empty());
}

// A setting held without a file cannot be written: the project would name "(None)" and load another.
TEST_F(Composer, ASettingHeldWithoutAFileIsRefusedBeforeAnythingIsWritten) {
    Name("Typed.PRO", "typed irrigation");
    // The schedule mode set next has no file behind it, which makes irrigation the first of the
    // two settings reported.
    IrrigationFile = IrrigationFileFull = NoFileName;
    IrrigationMode = IrrigationSchedule;
    FieldManagement.MulchCoverBefore = 50; // the off-season, without its file either
    ASSERT_EQ(SettingsWithoutFile(), (std::vector<SettingWithoutFile>{SettingWithoutFile::Irrigation,
                                                                      SettingWithoutFile::OffSeason}));
    // Taken once the settings without files are in place: the refusal must keep them, not reset
    // them.
    const SharedStateSnapshot before;
    try {
        WriteComposedProject(Project(ProjectTypeSingleRun, 1));
        ADD_FAILURE() << "written";
    } catch (const rt::InOutError& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("the irrigation"));
    }
    EXPECT_FALSE(folder_.Exists("DATA/Typed.PRO"));
    EXPECT_TRUE(SharedStateSnapshot() == before);
    // Named by a file of its own, the same choice is written.
    ComposedProject p = Project(ProjectTypeSingleRun, 1);
    // Removes the off-season setting, which would still have no file. The irrigation schedule
    // stays as it is, now covered by the file named in the project.
    FieldManagement.MulchCoverBefore = 0;
    // The file has to be in the folder, because a project naming a missing file is refused.
    folder_.CopyResource("DATA/Sprinkler.IRR");
    p.Irrigation = Data("Sprinkler.IRR");
    EXPECT_NO_THROW(WriteComposedProject(p));
}

} // namespace
