/*
 * Checks how ProjectWork edits a project of several runs through temporary files, and what is left
 * on disk when a step fails. The fixtures put a run's periods and file names into the program's
 * global state, WriteProjectRun turns that state into project text, BackupProject copies the
 * project to CopyA.PRM and ExtractDayNumbers puts the day lines into DayNumbers.CCC. The tests
 * then change the globals or the temporary files, call a rewrite, merge, compare or store step,
 * and inspect the resulting lines or raw bytes. Order matters because the globals are shared: the
 * project is written before it is backed up, and the shown run's values are set again just before
 * a rewrite.
 */
#include "project_files/ProjectWorkFiles.h"

#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/InitialSettings.h"
#include "core/ProgramSettings.h"
#include "core/Project.h"
#include "core/SoilFile.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "support/ProgramFolder.h"
#include "support/TextHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Lines of run r (1-based) of a project's lines.
std::vector<std::string> Block(const std::vector<std::string>& lines, int r) {
    // The first two lines are the description and the version, so run 1 starts at index 2 and run
    // 3 at 2 + 2 * ProjectRunLines. The caller must pass at least 2 + r * ProjectRunLines lines,
    // since the iterators are not checked against the end.
    auto first = lines.begin() + 2 + (r - 1) * ProjectRunLines;
    return std::vector<std::string>(first, first + ProjectRunLines);
}

// Block line of the name line of file entry k (0-based index into a block).
constexpr int NameIndex(int k) {
    // A block opens with five day lines, indices 0 to 4, and then gives each entry a title, a name
    // and a folder line. Entry 0 therefore has its title at 5, its name at 6 and its folder at 7;
    // entry 2 has its name at 12. Tests use NameIndex(k) - 1 for the title and + 1 for the folder.
    return 6 + 3 * k;
}

// The files of one run, set into the shared state so that WriteProjectRun writes them.
struct RunFiles {
    // The days have no default file-like value, so a test fills them in, mostly through Days();
    // the names below are valid as they stand and a test overrides just those it cares about.
    RunDayNumbers days;
    std::string climate = "Tunis.CLI", calendar = "Spring.CAL", crop = "Maize.CRO";
    std::string irrigation = "Drip.IRR", management = "Bunds.MAN", soil = "ClayLoam.SOL";
    std::string groundwater = "(None)", initial = "Wet.SW0", offSeason = "PreIrri.OFF",
                observations = "Trial.OBS";
};

// Sets a file's short name and its full path together, so that the two globals cannot disagree. No
// separator is inserted, so folder has to end in a slash. For NoFileName the folder is ignored and
// both globals get NoFileName.
void SetFile(std::string& name, std::string& full, const std::string& value, const std::string& folder) {
    name = value;
    full = value == NoFileName ? NoFileName : folder + value;
}

// Makes r the current run in the globals that WriteProjectRun and the ProjectWork methods read.
// Temperature, ETo, rain and CO2 get fixed names, so tests can vary the other files only. Every
// call overwrites the previous run completely for the globals listed here.
void SetShared(const RunFiles& r) {
    Simulation.CultivationYear = r.days.YearNr;
    Simulation.FirstSimDay = r.days.FirstSimDay;
    Simulation.LastSimDay = r.days.LastSimDay;
    Crop.FirstCropDay = r.days.FirstCropDay;
    Crop.LastCropDay = r.days.LastCropDay;
    const std::string climate = DataPath + "climate/";
    SetFile(ClimFile, ClimFileFull, r.climate, climate);
    SetFile(TemperatureFile, TemperatureFileFull, "Tunis.Tnx", climate);
    SetFile(EToFile, EToFileFull, "Tunis.ETo", climate);
    SetFile(RainFile, RainFileFull, "Tunis.PLU", climate);
    SetFile(CO2File, CO2FileFull, "MaunaLoa.CO2", SimulPath);
    SetFile(CalendarFile, CalendarFileFull, r.calendar, DataPath);
    SetFile(CropFile, CropFileFull, r.crop, DataPath);
    SetFile(IrrigationFile, IrrigationFileFull, r.irrigation, DataPath);
    SetFile(ManagementFile, ManagementFileFull, r.management, DataPath);
    SetFile(SoilFile, SoilFileFull, r.soil, DataPath);
    SetFile(GroundWaterFile, GroundWaterFileFull, r.groundwater, DataPath);
    SetFile(SWCIniFile, SWCIniFileFull, r.initial, DataPath);
    // KeepSWCName stands for a choice and not for a file on disk, so the path that SetFile just
    // joined from DataPath is replaced; this line has to follow the SetFile call.
    if (r.initial == KeepSWCName) SWCIniFileFull = NoFileName;
    SetFile(OffSeasonFile, OffSeasonFileFull, r.offSeason, DataPath);
    SetFile(ObservationsFile, ObservationsFileFull, r.observations, ObsPath);
}

// The year argument is the year number of cultivation, while firstYear is the calendar year of the
// dates. The simulation runs from 1 March to 30 September and encloses the crop, 15 April to 31
// August. Days(1, 2014) gives {1, 41333, 41546, 41378, 41516}.
RunDayNumbers Days(int year, int firstYear) {
    return {year, DateToDayNumber(1, 3, firstYear), DateToDayNumber(30, 9, firstYear),
            DateToDayNumber(15, 4, firstYear), DateToDayNumber(31, 8, firstYear)};
}

const std::string Version71 = "      7.1       : Selvanor Version (August 2023)";
const std::string Version70 = "      7.0       : Selvanor Version (April 2021)";

// Base fixture: a program folder of its own, a ProjectWork, and helpers that write a project and
// read it back. Nothing is written in SetUp, so a test decides which runs the project has before
// calling ProjectWork.
class WorkFiles : public ::testing::Test {
protected:
    // These are globals, so an earlier test may have left other values in them; the expected date
    // texts are English, which needs Language 0.
    void SetUp() override {
        Language = 0;
        ClimDataSetName = "EToRainTempFile";
        ClimRecord.PeriodStartYear = 2014;
    }

    // Three runs of successive years, each with files of its own where it shows.
    std::vector<RunFiles> ThreeRuns() const {
        std::vector<RunFiles> runs(3);
        // All three runs have year number 1 and differ in their calendar year, 2014 to 2016. Their
        // year lines are therefore the same text, while the other day lines differ.
        for (int i = 0; i < 3; ++i)
            runs[i].days = Days(1, 2014 + i);
        // Irrigation and off-season differ in run 2, crop and observations in run 3. The remaining
        // entries are equal in all runs, which gives SameFileInAllRuns both answers to find.
        runs[1].irrigation = "Furrow.IRR";
        runs[1].offSeason = "Mulch.OFF";
        runs[2].crop = "Barley.CRO";
        runs[2].observations = "Trial3.OBS";
        return runs;
    }

    // Writes a multiple-run project with the program's own writer and makes it the current one.
    std::string WriteProject(const std::vector<RunFiles>& runs, const std::string& name = "Rotation.PRM") {
        const std::string file = DataPath + name;
        ProjectDescription = "Three years of maize";
        for (size_t i = 0; i < runs.size(); ++i) {
            // The writer takes its values from the globals, so they are set before each run is
            // written. After the loop they still hold the last run; a test that shows another run
            // has to call SetShared again.
            SetShared(runs[i]);
            WriteProjectRun(file, static_cast<int>(i) + 1, runs[i].days.YearNr);
        }
        // The description was needed in ProjectDescription while writing. Now the project is
        // registered as the current multiple-run project and the single-run names are emptied,
        // which is the state BackupProject and ExtractDayNumbers start from. RunCount has to match
        // the runs written.
        MultipleProjectFile = name;
        MultipleProjectFileFull = file;
        MultipleProjectDescription = "Three years of maize";
        ProjectFile = NoFileName;
        ProjectFileFull = NoFileName;
        ProjectDescription = "No specific project";
        Simulation.IsMultipleRun = true;
        Simulation.RunCount = static_cast<int>(runs.size());
        return file;
    }

    // Splits at CR LF and gives no empty last element for the closing line end, so a size check
    // counts real lines: two runs of day numbers give 10.
    std::vector<std::string> Lines(const std::string& path) const {
        return test::SplitCrLf(rt::ReadWholeFile(path));
    }

    // Gives one row per run in run order, the form in which RewriteRunsApplyToAll takes the day
    // numbers.
    std::vector<RunDayNumbers> GridOf(const std::vector<RunFiles>& runs) const {
        std::vector<RunDayNumbers> grid;
        for (const RunFiles& r : runs)
            grid.push_back(r.days);
        return grid;
    }

    // Members are constructed in this order, so the folder exists before ProjectWork is created
    // and outlives it. Paths such as DATA/ and SIMUL/ passed to folder_ name the same files as
    // DataPath and SimulPath.
    test::ProgramFolder folder_;
    ProjectWork work_;
};

// Builds the expected file from the project itself by taking the first five lines of each block,
// then compares bytes, so that numbers, spacing, date texts and line ends must all be carried over
// without reformatting.
TEST_F(WorkFiles, DayNumbersFileHoldsTheDayLinesOfEveryRunByteForByte) {
    Language = 1; // French month names hold bytes above 127 on disk
    std::vector<RunFiles> runs = ThreeRuns();
    runs[0].days = {1, DateToDayNumber(1, 2, 2014), DateToDayNumber(30, 8, 2014),
                    DateToDayNumber(10, 2, 2014), DateToDayNumber(20, 8, 2014)};
    // Another year number gives run 3 a different year line, so a file that repeated the year line
    // of run 1 would fail.
    runs[2].days.YearNr = 3;
    const std::string project = WriteProject(runs);
    work_.ExtractDayNumbers();

    EXPECT_EQ(work_.DayNumbersFileFull, SimulPath + "DayNumbers.CCC");
    const std::string raw = test::ReadBytes(project);
    std::vector<std::string> projectLines = test::SplitCrLf(raw);
    std::vector<std::string> expected;
    for (int r = 1; r <= 3; ++r) {
        std::vector<std::string> block = Block(projectLines, r);
        expected.insert(expected.end(), block.begin(), block.begin() + 5);
    }
    EXPECT_EQ(test::ReadBytes(work_.DayNumbersFileFull), test::JoinCrLf(expected));
    EXPECT_NE(raw.find("F\xE9vrier"), std::string::npos) << "date text in Windows-1252";

    // Both readers must give back the rows that were written: one reads the bare day lines, the
    // other finds them inside the blocks of the project.
    EXPECT_EQ(ReadDayNumbersFile(work_.DayNumbersFileFull, 3), GridOf(runs));
    EXPECT_EQ(ReadProjectDayNumbers(project, 3), GridOf(runs));
    // The file holds 15 lines, enough for three runs; a fourth would need 20. A short file must
    // raise an error and not return fewer rows.
    EXPECT_THROW(ReadDayNumbersFile(work_.DayNumbersFileFull, 4), rt::InOutError);
}

// Fixes the text of the day lines literally: the number right-aligned in seven columns, then the
// label. The date part is computed with DayNumberToText, and one date is also checked as plain
// text, so a mistake shared by writer and converter would still show.
TEST_F(WorkFiles, DayLinesAreWrittenAsTheProjectHoldsThem) {
    const std::string file = SimulPath + "DayNumbers.CCC";
    // The second row has year number 12 to get the other wording: year 1 is labelled as the
    // seeding year, a later one as a non-seeding year. Its lines follow directly from index 5,
    // with no header or separator between runs.
    WriteDayNumbersFile(file, {{1, 41333, 41546, 41378, 41516}, {12, 41699, 41912, 41744, 41882}});
    const std::vector<std::string> lines = Lines(file);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "      1         : Year number of cultivation (Seeding/planting year)");
    EXPECT_EQ(lines[1], "  41333         : First day of simulation period - " + DayNumberToText(41333));
    EXPECT_THAT(lines[1], testing::HasSubstr("1 March 2014"));
    EXPECT_EQ(lines[2], "  41546         : Last day of simulation period - " + DayNumberToText(41546));
    EXPECT_EQ(lines[3], "  41378         : First day of cropping period - " + DayNumberToText(41378));
    EXPECT_EQ(lines[4], "  41516         : Last day of cropping period - " + DayNumberToText(41516));
    EXPECT_EQ(lines[5], "     12         : Year number of cultivation (Non-seeding/planting year)");
    EXPECT_EQ(lines[9], "  41882         : Last day of cropping period - " + DayNumberToText(41882));
}

// For a single-run project the day numbers come from ProjectFileFull and exactly one run is read,
// whatever RunCount says. If the stale count of 4 were used, 20 lines would be asked of a project
// that holds one run.
TEST_F(WorkFiles, SingleRunProjectGivesFiveDayLines) {
    RunFiles run;
    run.days = Days(1, 2014);
    SetShared(run);
    ProjectDescription = "One season";
    ProjectFileFull = DataPath + "One.PRO";
    WriteProjectRun(ProjectFileFull, 1, 1);
    Simulation.RunCount = 4; // left over from an earlier multiple-run project
    // This flag selects the single-run path and has to be set before the extraction.
    work_.SingleRunProject = true;
    work_.ExtractDayNumbers();
    EXPECT_EQ(Lines(work_.DayNumbersFileFull).size(), 5u);
}

// BackupProject takes its saved values from the globals as they are at the call. The single-run
// name and one program setting are changed first, so that the saved fields can be told from
// defaults.
TEST_F(WorkFiles, BackupKeepsTheNamesAndCopiesTheProjectUnderItsDescription) {
    const std::string project = WriteProject(ThreeRuns());
    ProjectFile = "Old.PRO";
    ProgramSettings.EvapDeclineFactor = 7;
    work_.BackupProject();

    EXPECT_EQ(work_.SavedMultipleProjectFile, "Rotation.PRM");
    EXPECT_EQ(work_.SavedMultipleProjectFileFull, project);
    EXPECT_EQ(work_.SavedMultipleProjectDescription, "Three years of maize");
    EXPECT_EQ(work_.SavedProjectFile, "Old.PRO");
    EXPECT_EQ(work_.SavedNrRuns, 3);
    EXPECT_EQ(work_.SavedProgramSettings.EvapDeclineFactor, 7);
    EXPECT_EQ(work_.CopyAFileFull, SimulPath + "CopyA.PRM");

    // Line 1 is the description that every copy receives; the rest is the project byte for byte.
    work_.SavedMultipleProjectDescription = "Edited description";
    // The copy is made again after the saved description was edited. The new first line comes from
    // SavedMultipleProjectDescription and not from the source or from MultipleProjectDescription.
    work_.CopyProjectWithDescription(project, work_.CopyAFileFull);
    std::string expected = test::ReadBytes(project);
    // Replaces the text before the first line end and leaves that CR LF in place, so the rest of
    // the expected bytes stays the same.
    expected.replace(0, expected.find("\r\n"), "Edited description");
    EXPECT_EQ(test::ReadBytes(work_.CopyAFileFull), expected);
}

// The copy and the stored project are the source with only the description (and, when stored, the version
// line) replaced: the shipped example as its author wrote it, and a project of three runs the program wrote.
// A source that is not a project is named in the error, and the target stays as it was.
TEST_F(WorkFiles, CopiesAndStoredProjectsAreTheSourceByteForByte) {
    folder_.CopyResource("DATA/Wageningen.PRM");
    const std::string example = DataPath + "Wageningen.PRM";
    const std::string written = WriteProject(ThreeRuns());
    const std::string target = DataPath + "Stored.PRM";
    // BackupProject is not called in this test, so the path of the work copy is set by hand.
    work_.CopyAFileFull = SimulPath + "CopyA.PRM";
    for (const std::string& source : {example, written}) {
        SCOPED_TRACE(source);
        const std::string bytes = test::ReadBytes(source);
        const size_t line2 = bytes.find("\r\n") + 2;
        const size_t line3 = bytes.find("\r\n", line2) + 2;

        work_.SavedMultipleProjectDescription = bytes.substr(0, line2 - 2);
        work_.CopyProjectWithDescription(source, work_.CopyAFileFull);
        EXPECT_EQ(test::ReadBytes(work_.CopyAFileFull), bytes) << "the same description gives the same file";

        work_.SavedMultipleProjectDescription = "Edited description";
        work_.CopyProjectWithDescription(source, work_.CopyAFileFull);
        EXPECT_EQ(test::ReadBytes(work_.CopyAFileFull), "Edited description\r\n" + bytes.substr(line2));
        work_.StoreEditedProject(work_.CopyAFileFull, target);
        EXPECT_EQ(test::ReadBytes(target),
                  "Edited description\r\n" + Version70 + "\r\n" + bytes.substr(line3));
        // Source and target are the same path here. The content has to be read completely before
        // the target is replaced, or the copy would lose its own text.
        work_.CopyProjectWithDescription(work_.CopyAFileFull, work_.CopyAFileFull);
        EXPECT_EQ(test::ReadBytes(work_.CopyAFileFull), "Edited description\r\n" + bytes.substr(line2))
            << "a copy onto itself";
    }

    std::vector<std::string> cut = test::SplitCrLf(test::ReadBytes(written));
    // Leaves the two header lines and 28 lines of run 1.
    cut.resize(30); // the first run ends halfway
    folder_.Write("DATA/Cut.PRM", test::JoinCrLf(cut));
    std::vector<std::string> noVersion = test::SplitCrLf(test::ReadBytes(written));
    noVersion[1] = "version seven";
    folder_.Write("DATA/NoVersion.PRM", test::JoinCrLf(noVersion));
    // Taken after the loop, so both targets hold a good earlier result. An error must leave
    // exactly these bytes, neither an empty nor a partly written file.
    const std::string storedBefore = test::ReadBytes(target),
                      copyBefore = test::ReadBytes(work_.CopyAFileFull);
    for (const char* name : {"Cut.PRM", "NoVersion.PRM"}) {
        SCOPED_TRACE(name);
        const std::string source = DataPath + name;
        // Runs one write and expects an InOutError whose file name contains the bad source, so
        // that the user is told which file is wrong and not the name of the target. An exception
        // of another type is not caught here and fails the test.
        const auto expectNamed = [&](const std::function<void()>& write) {
            try {
                write();
                ADD_FAILURE() << "no error";
            } catch (const rt::InOutError& e) {
                EXPECT_THAT(e.FileName(), testing::HasSubstr(name));
            }
        };
        expectNamed([&] { work_.CopyProjectWithDescription(source, work_.CopyAFileFull); });
        EXPECT_EQ(test::ReadBytes(work_.CopyAFileFull), copyBefore);
        expectNamed([&] { work_.StoreEditedProject(source, target); });
        EXPECT_EQ(test::ReadBytes(target), storedBefore);
    }
}

// The runs are compared in the work copy, by name and by folder, with upper and lower case kept
// apart. The answer follows the file on disk at each call, which the last part uses by writing
// another CopyA.PRM and asking again.
TEST_F(WorkFiles, SameFileInAllRunsComparesFolderAndNameExactly) {
    std::vector<RunFiles> runs = ThreeRuns();
    runs[2].soil = "claYLoam.SOL"; // another spelling is another entry
    WriteProject(runs);
    work_.BackupProject();
    EXPECT_FALSE(work_.SameFileInAllRuns(EntryIrrigation));
    EXPECT_TRUE(work_.SameFileInAllRuns(EntryManagement));
    EXPECT_FALSE(work_.SameFileInAllRuns(EntrySoil));
    EXPECT_TRUE(work_.SameFileInAllRuns(EntryGroundwater));
    EXPECT_TRUE(work_.SameFileInAllRuns(EntryInitialConditions));
    EXPECT_FALSE(work_.SameFileInAllRuns(EntryOffSeason));
    EXPECT_FALSE(work_.SameFileInAllRuns(EntryObservations));
    // An entry number beyond those of a run is an error and not a plain false, which a caller
    // could take for a real difference.
    EXPECT_THROW(work_.SameFileInAllRuns(14), rt::InOutError);
    EXPECT_FALSE(work_.FindKeepSWCRun());

    // The same file in another folder differs.
    const std::vector<std::string> lines = Lines(work_.CopyAFileFull);
    std::vector<std::string> moved = lines;
    // Index of the folder line of run 3: two header lines, two whole blocks, the name line of the
    // entry, and one more. The name stays equal, so only the folder can make the answer false.
    moved[2 + 2 * ProjectRunLines + NameIndex(EntryManagement) + 1] = "   /elsewhere/";
    folder_.Write("SIMUL/CopyA.PRM", test::JoinCrLf(moved));
    EXPECT_FALSE(work_.SameFileInAllRuns(EntryManagement));
}

// With one run there is nothing to differ from, so each entry asked for counts as equal; the loop
// relies on the entry constants from irrigation to observations being consecutive.
TEST_F(WorkFiles, OneRunProjectHasTheSameFileInAllRuns) {
    std::vector<RunFiles> runs = ThreeRuns();
    runs.resize(1);
    WriteProject(runs);
    work_.BackupProject();
    for (int k = EntryIrrigation; k <= EntryObservations; ++k)
        EXPECT_TRUE(work_.SameFileInAllRuns(k)) << k;
}

// Only the last run keeps the soil water, so the search must not stop at the first runs.
// SameFileInAllRuns covers the opposite case, in which no run does.
TEST_F(WorkFiles, FindsARunThatKeepsTheSoilWater) {
    std::vector<RunFiles> runs = ThreeRuns();
    runs[2].initial = KeepSWCName;
    WriteProject(runs);
    work_.BackupProject();
    EXPECT_TRUE(work_.FindKeepSWCRun());
}

// Starts each test with a written project, its work copy and its day numbers file already made,
// and remembers both contents for comparison. The globals hold run 3 at that point.
class Rewrite : public WorkFiles {
protected:
    void SetUp() override {
        WorkFiles::SetUp();
        runs_ = ThreeRuns();
        // The order is fixed: WriteProject registers the name and run count, BackupProject saves
        // them and makes CopyA.PRM, and before_ can be read only after that.
        project_ = WriteProject(runs_);
        work_.BackupProject();
        work_.ExtractDayNumbers();
        before_ = Lines(work_.CopyAFileFull);
        rawProject_ = test::ReadBytes(project_);
    }
    std::vector<RunFiles> runs_;
    std::string project_, rawProject_;
    std::vector<std::string> before_;
};

// The shown run is written from the globals, the other runs from the work copy. The test changes
// two files of run 2 in the globals and looks for them in block 2, while the blocks of runs 1 and
// 3 must compare equal line by line.
TEST_F(Rewrite, ChangedShownRunLeavesTheOtherRunsByteIdentical) {
    const std::string rawBefore = test::ReadBytes(work_.CopyAFileFull);
    work_.ShownRun = 2;
    RunFiles shown = runs_[1];
    shown.irrigation = "Sprinkler.IRR";
    shown.crop = "Sorghum.CRO";
    SetShared(shown);
    work_.RewriteRunsApplyToAll(GridOf(runs_));

    const std::string rawAfter = test::ReadBytes(work_.CopyAFileFull);
    const std::vector<std::string> after = test::SplitCrLf(rawAfter);
    ASSERT_EQ(after.size(), before_.size());
    EXPECT_EQ(Block(after, 1), Block(before_, 1));
    EXPECT_EQ(Block(after, 3), Block(before_, 3));
    // Runs 1 and 3 as bytes too: the whole file up to run 2 and from run 3 on.
    const size_t run2 = rawBefore.find(before_[2 + ProjectRunLines]);
    EXPECT_EQ(rawAfter.substr(0, run2), rawBefore.substr(0, run2));
    std::vector<std::string> block2 = Block(after, 2);
    EXPECT_EQ(block2[NameIndex(EntryIrrigation)], "   Sprinkler.IRR");
    EXPECT_EQ(block2[NameIndex(EntryCrop)], "   Sorghum.CRO");
    // The off-season file was not edited but is also taken from the globals, which SetShared
    // filled with run 2's own Mulch.OFF.
    EXPECT_EQ(block2[NameIndex(EntryOffSeason)], "   Mulch.OFF");

    // The rewrite may use intermediate files, but none of them may remain once it has returned.
    EXPECT_FALSE(folder_.Exists("SIMUL/RunNr.PRO"));
    EXPECT_FALSE(folder_.Exists("SIMUL/CopyB.PRM"));
    // A rewrite ends in the work copy. The project itself changes only through StoreEditedProject.
    EXPECT_EQ(test::ReadBytes(project_), rawProject_) << "the user's project is not touched";
}

// Writing the shown run from unchanged globals must give the same lines as before. The SetShared
// call is needed because the fixture leaves run 3 in the globals; without it run 1 would receive
// Barley.CRO and Trial3.OBS.
TEST_F(Rewrite, UnchangedProjectIsReproduced) {
    work_.ShownRun = 1;
    SetShared(runs_[0]);
    work_.RewriteRunsApplyToAll(GridOf(runs_));
    EXPECT_EQ(Lines(work_.CopyAFileFull), before_);
}

// The rows passed in decide the day lines, also for runs that are not shown. Run 3 gets a new row
// while run 1 is the shown one, and reading the copy back must give the whole grid.
TEST_F(Rewrite, DayLinesComeFromTheGrids) {
    work_.ShownRun = 1;
    SetShared(runs_[0]);
    std::vector<RunDayNumbers> grid = GridOf(runs_);
    // Year number 2 also changes the label, so the year line has to be built anew and not have its
    // number replaced within the old text.
    grid[2] = {2, 42000, 42200, 42010, 42190};
    work_.RewriteRunsApplyToAll(grid);
    EXPECT_EQ(ReadProjectDayNumbers(work_.CopyAFileFull, 3), grid);
    const std::vector<std::string> block3 = Block(Lines(work_.CopyAFileFull), 3);
    EXPECT_EQ(block3[0], "      2         : Year number of cultivation (Non-seeding/planting year)");
}

// Run 3 starts with Trial3.OBS and must end with the Trial.OBS of shown run 2. Off-season is not
// marked, so each run keeps its own file there, which shows that a mark affects its entry only.
TEST_F(Rewrite, ApplyToAllWritesTheShownRunsEntryIntoEveryRun) {
    work_.ShownRun = 2;
    SetShared(runs_[1]);
    // The marks are indexed from the first entry that can be applied to all runs, so the entry
    // number has to be shifted by FirstApplyToAllEntry.
    work_.ApplyToAll[EntryObservations - FirstApplyToAllEntry] = true;
    work_.RewriteRunsApplyToAll(GridOf(runs_));

    const std::vector<std::string> after = Lines(work_.CopyAFileFull);
    for (int r = 1; r <= 3; ++r) {
        const std::vector<std::string> block = Block(after, r);
        EXPECT_EQ(block[NameIndex(EntryObservations) - 1], "-- 10. Field data (OBS) file");
        EXPECT_EQ(block[NameIndex(EntryObservations)], "   Trial.OBS") << r;
        EXPECT_EQ(block[NameIndex(EntryObservations) + 1], "   OBS/") << r;
        EXPECT_EQ(block[NameIndex(EntryOffSeason)], r == 2 ? "   Mulch.OFF" : "   PreIrri.OFF") << r;
    }
    EXPECT_TRUE(work_.SameFileInAllRuns(EntryObservations));
    EXPECT_FALSE(work_.SameFileInAllRuns(EntryOffSeason));
}

// Three errors in turn, each with the rest of the input valid, must leave the copy as it was
// before the call. The work copy may therefore be replaced only once the new content is complete.
TEST_F(Rewrite, FailedRewriteLeavesTheWorkCopyAsItWas) {
    const std::string rawBefore = test::ReadBytes(work_.CopyAFileFull);
    work_.ShownRun = 2;
    SetShared(runs_[1]);

    // The grids hold fewer rows than the project has runs.
    std::vector<RunDayNumbers> grid = GridOf(runs_);
    // Two rows for three runs: the missing row belongs to the last run, so this error can appear
    // after earlier runs have been handled.
    grid.pop_back();
    EXPECT_THROW(work_.RewriteRunsApplyToAll(grid), rt::InOutError);
    EXPECT_EQ(test::ReadBytes(work_.CopyAFileFull), rawBefore);

    // A shown run outside the project.
    work_.ShownRun = 4;
    EXPECT_THROW(work_.RewriteRunsApplyToAll(GridOf(runs_)), rt::InOutError);
    EXPECT_EQ(test::ReadBytes(work_.CopyAFileFull), rawBefore);

    // The work copy ends in the middle of run 3.
    work_.ShownRun = 2;
    std::vector<std::string> cut = before_;
    // Removes ten lines from the end, so runs 1 and 2 are complete and run 3 is not. The cut file
    // is now the state that has to survive the failed call.
    cut.resize(cut.size() - 10);
    folder_.Write("SIMUL/CopyA.PRM", test::JoinCrLf(cut));
    const std::string rawCut = test::ReadBytes(work_.CopyAFileFull);
    EXPECT_THROW(work_.RewriteRunsApplyToAll(GridOf(runs_)), rt::InOutError);
    EXPECT_EQ(test::ReadBytes(work_.CopyAFileFull), rawCut);
    EXPECT_FALSE(folder_.Exists("SIMUL/CopyB.PRM"));
}

// With SingleRunProject set the call returns without reading the grid or touching a file. The
// empty grid shows this, since for a project of several runs too few rows raise an error.
TEST_F(Rewrite, SingleRunProjectHasNoWorkCopyToRewrite) {
    work_.SingleRunProject = true;
    const std::string rawBefore = test::ReadBytes(work_.CopyAFileFull);
    work_.RewriteRunsApplyToAll({});
    EXPECT_EQ(test::ReadBytes(work_.CopyAFileFull), rawBefore);
    EXPECT_FALSE(folder_.Exists("SIMUL/RunNr.PRO"));
}

// The members are climate, calendar and crop, in that order; all three set means that the runs
// already held take all three files from the globals.
const ExchangedFiles AllExchanged{true, true, true};

// Sets up a merge, in which the day numbers file and the project may have different numbers of
// runs. ProjectWork then drops surplus runs or adds copies of the last one.
class Merge : public WorkFiles {
protected:
    // A project of n runs, the day numbers of m runs from the exchange window, and its new climate,
    // calendar and crop in the shared state.
    void Prepare(std::vector<RunFiles> runs, int m) {
        // The project is written and backed up first, because WriteProject sets the climate,
        // calendar and crop globals through SetShared. The new day numbers then overwrite the
        // extracted ones, and the three new files are set last. Done earlier, they would be
        // overwritten and also end up in the project.
        runs_ = runs;
        WriteProject(runs);
        work_.BackupProject();
        work_.ExtractDayNumbers();
        newDays_.clear();
        // The new dates start in 2030, far from the 2014 to 2018 of the project, so a day line
        // left from the old runs cannot pass for a new one.
        for (int r = 0; r < m; ++r)
            newDays_.push_back(Days(1, 2030 + r));
        WriteDayNumbersFile(work_.DayNumbersFileFull, newDays_);
        SetFile(ClimFile, ClimFileFull, "Nabeul.CLI", DataPath + "nabeul/");
        SetFile(CalendarFile, CalendarFileFull, NoFileName, DataPath);
        SetFile(CropFile, CropFileFull, "Wheat.CRO", DataPath);
    }

    // Checks one block for the three files that Prepare put into the globals. The calendar is
    // none, and for that case the name line and the folder line both hold (None).
    void ExpectExchangedFiles(const std::vector<std::string>& block) {
        EXPECT_EQ(block[NameIndex(EntryClimate)], "   Nabeul.CLI");
        EXPECT_EQ(block[NameIndex(EntryClimate) + 1], "   DATA/nabeul/");
        EXPECT_EQ(block[NameIndex(EntryCalendar) - 1], "-- 2. Calendar (CAL) file");
        EXPECT_EQ(block[NameIndex(EntryCalendar)], "   (None)");
        EXPECT_EQ(block[NameIndex(EntryCalendar) + 1], "   (None)");
        EXPECT_EQ(block[NameIndex(EntryCrop)], "   Wheat.CRO");
    }

    std::vector<RunFiles> runs_;
    std::vector<RunDayNumbers> newDays_;
};

// Each run has its own irrigation name, Irri1 to Irri5, which shows after a merge which original
// run a block came from.
std::vector<RunFiles> FiveRuns() {
    std::vector<RunFiles> runs(5);
    for (int i = 0; i < 5; ++i) {
        runs[i].days = Days(1, 2014 + i);
        runs[i].irrigation = "Irri" + std::to_string(i + 1) + ".IRR";
    }
    return runs;
}

// Five runs and three rows of day numbers: runs 4 and 5 are dropped. The result true reports that
// the number of runs changed, and RunCount follows it. The irrigation names prove that runs 1 to 3
// were kept in place.
TEST_F(Merge, FewerRunsKeepTheFirstOnesWithTheNewDaysAndFiles) {
    Prepare(FiveRuns(), 3);
    EXPECT_TRUE(work_.MergeDayNumbersIntoProject(false, 3, AllExchanged));
    EXPECT_EQ(Simulation.RunCount, 3);
    const std::vector<std::string> after = Lines(work_.CopyAFileFull);
    // The exact length rules out remains of the dropped runs behind the third block.
    ASSERT_EQ(after.size(), 2u + 3 * ProjectRunLines);
    EXPECT_EQ(after[0], "Three years of maize");
    EXPECT_EQ(after[1], Version71);
    EXPECT_EQ(ReadProjectDayNumbers(work_.CopyAFileFull, 3), newDays_);
    for (int r = 1; r <= 3; ++r) {
        const std::vector<std::string> block = Block(after, r);
        ExpectExchangedFiles(block);
        EXPECT_EQ(block[NameIndex(EntryIrrigation)], "   Irri" + std::to_string(r) + ".IRR");
    }
    EXPECT_FALSE(folder_.Exists("SIMUL/CopyB.PRM"));
}

// Three runs and five rows: runs 4 and 5 are copies of run 3 with new days. Keeping the soil water
// was not in use before, so choosing it also changes runs 2 and 3. Run 1 keeps Wet.SW0, having no
// previous run to continue from.
TEST_F(Merge, AddedRunsRepeatTheLastRunAndKeepTheSoilWaterWhenChosen) {
    std::vector<RunFiles> runs = FiveRuns();
    runs.resize(3);
    // Gives run 3 an off-season file that runs 1 and 2 do not have, so the copies can be seen to
    // come from the last run.
    runs[2].offSeason = "Last.OFF";
    Prepare(runs, 5);
    EXPECT_TRUE(work_.MergeDayNumbersIntoProject(true, 5, AllExchanged));
    EXPECT_TRUE(work_.KeepSWCInUse);
    EXPECT_EQ(Simulation.RunCount, 5);
    const std::vector<std::string> after = Lines(work_.CopyAFileFull);
    ASSERT_EQ(after.size(), 2u + 5 * ProjectRunLines);
    EXPECT_EQ(ReadProjectDayNumbers(work_.CopyAFileFull, 5), newDays_);
    const std::vector<std::string> run3 = Block(after, 3);
    for (int r = 1; r <= 5; ++r) {
        const std::vector<std::string> block = Block(after, r);
        ExpectExchangedFiles(block);
        EXPECT_EQ(block[NameIndex(EntryInitialConditions)], r == 1 ? "   Wet.SW0" : "   KeepSWC") << r;
        if (r > 1) {
            EXPECT_EQ(block[NameIndex(EntryInitialConditions) + 1],
                      "   Keep soil water profile of previous run");
        }
        // Runs 1 and 2 are not copies of run 3. Run 3 itself passes trivially, and runs 4 and 5
        // are the real check, made on the title, name and folder lines.
        if (r < 3) continue;
        // Irrigation to groundwater, off-season and field data repeat run 3.
        for (int k : {EntryIrrigation, EntryManagement, EntrySoil, EntryGroundwater, EntryOffSeason,
                      EntryObservations})
            for (int line = -1; line <= 1; ++line)
                EXPECT_EQ(block[NameIndex(k) + line], run3[NameIndex(k) + line]) << r << " " << k;
    }
    EXPECT_TRUE(work_.FindKeepSWCRun());
}

// Keeping was in use and is now switched off, so the runs that relied on the previous soil water
// need a starting state. All four runs, the added one included, get the file and folder of run 1.
TEST_F(Merge, UncheckingKeepGivesRunOnesInitialConditions) {
    std::vector<RunFiles> runs = FiveRuns();
    runs.resize(3);
    runs[1].initial = KeepSWCName;
    runs[2].initial = KeepSWCName;
    Prepare(runs, 4);
    // KeepSWCInUse is the choice before the merge and the first argument is the choice after it.
    // The two have to differ here, true and then false, for the existing runs to be changed.
    work_.KeepSWCInUse = work_.FindKeepSWCRun(); // the keep choice as the window offers it
    EXPECT_TRUE(work_.MergeDayNumbersIntoProject(false, 4, AllExchanged));
    const std::vector<std::string> after = Lines(work_.CopyAFileFull);
    for (int r = 1; r <= 4; ++r) {
        const std::vector<std::string> block = Block(after, r);
        EXPECT_EQ(block[NameIndex(EntryInitialConditions)], "   Wet.SW0") << r;
        EXPECT_EQ(block[NameIndex(EntryInitialConditions) + 1], "   DATA/") << r;
    }
    EXPECT_FALSE(work_.FindKeepSWCRun());
}

// The keep choice as the window offered it: each existing run keeps its own initial conditions, whether it
// keeps the soil water or starts from a file; only the added runs follow the choice.
TEST_F(Merge, AKeepChoiceLeftAsOfferedKeepsEachRunsInitialConditions) {
    std::vector<RunFiles> runs = FiveRuns();
    runs.resize(3);
    runs[1].initial = "Dry.SW0";
    runs[2].initial = KeepSWCName;
    Prepare(runs, 4);
    work_.KeepSWCInUse = work_.FindKeepSWCRun();
    // Stops the test if the project does not start out as keeping; otherwise the merge below would
    // count as a changed choice and test something else.
    ASSERT_TRUE(work_.KeepSWCInUse);
    work_.MergeDayNumbersIntoProject(true, 4, AllExchanged);
    const std::vector<std::string> after = Lines(work_.CopyAFileFull);
    // Run 2 keeps its own Dry.SW0 although keeping is in use, which separates an unchanged choice
    // from one just switched on. Run 4 is the added run and keeps the soil water.
    const char* const expected[] = {"   Wet.SW0", "   Dry.SW0", "   KeepSWC", "   KeepSWC"};
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(Block(after, r)[NameIndex(EntryInitialConditions)], expected[r - 1]) << r;
}

// Without keeping before or after, an added run has no rule of its own and takes the initial
// conditions of the last run. Run 2 has Dry.SW0, so run 3 gets that and not the Wet.SW0 of run 1.
TEST_F(Merge, AddedRunsWithoutKeepRepeatTheLastRunsInitialConditions) {
    std::vector<RunFiles> runs = FiveRuns();
    runs.resize(2);
    runs[1].initial = "Dry.SW0";
    Prepare(runs, 3);
    work_.MergeDayNumbersIntoProject(false, 3, AllExchanged);
    const std::vector<std::string> after = Lines(work_.CopyAFileFull);
    EXPECT_EQ(Block(after, 1)[NameIndex(EntryInitialConditions)], "   Wet.SW0");
    EXPECT_EQ(Block(after, 2)[NameIndex(EntryInitialConditions)], "   Dry.SW0");
    EXPECT_EQ(Block(after, 3)[NameIndex(EntryInitialConditions)], "   Dry.SW0");
}

// The shared state is the shown run: what the exchange window did not change stays each run's own, so that
// a change of days changes days only; added runs take all three from the shared state.
TEST_F(Merge, OnlyTheFilesTheExchangeChangedGoIntoTheRunsHeld) {
    struct Case {
        const char* what;
        ExchangedFiles exchanged;
    };
    const Case cases[] = {
        {"days only", {}},
        {"the crop", {false, false, true}},
        {"the climate", {true, false, false}},
        {"the calendar", {false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The project is built anew for each case because the merge before it changed the work
        // copy and the run count. Run 2 gets its own crop, climate and calendar, so a file wrongly
        // taken from the globals or from a neighbour shows up.
        std::vector<RunFiles> runs = FiveRuns();
        runs.resize(3);
        runs[1].crop = "Barley.CRO";
        runs[1].climate = "Sfax.CLI";
        runs[1].calendar = "Late.CAL";
        Prepare(runs, 4);
        work_.MergeDayNumbersIntoProject(false, 4, c.exchanged);
        const std::vector<std::string> after = Lines(work_.CopyAFileFull);
        EXPECT_EQ(ReadProjectDayNumbers(work_.CopyAFileFull, 4), newDays_);
        for (int r = 1; r <= 4; ++r) {
            SCOPED_TRACE(r);
            const std::vector<std::string> block = Block(after, r);
            const bool added = r == 4;
            // Run 4 has no original, so the index stops at run 3 and stays within the vector. The
            // value is not used for it, as each expectation below takes the new file when added is
            // true.
            const RunFiles& own = runs[static_cast<size_t>(std::min(r, 3) - 1)];
            // The condition reads as (added || exchanged) ? new : own, since || binds tighter than
            // ?:. In the days-only case runs 1 to 3 expect their own files and run 4 expects
            // Wheat.CRO.
            EXPECT_EQ(block[NameIndex(EntryCrop)],
                      "   " + (added || c.exchanged.Crop ? std::string("Wheat.CRO") : own.crop));
            EXPECT_EQ(block[NameIndex(EntryClimate)],
                      "   " + (added || c.exchanged.Climate ? std::string("Nabeul.CLI") : own.climate));
            EXPECT_EQ(block[NameIndex(EntryCalendar)],
                      "   " + (added || c.exchanged.Calendar ? std::string(NoFileName) : own.calendar));
        }
    }
}

// Compares a snapshot of the globals with their later state and reports a change for climate,
// calendar and crop. Only a program folder is needed, as no project is written.
TEST(ExchangedSince, NamesTheKindsWhoseFileOrFolderChanged) {
    test::ProgramFolder folder;
    SetFile(ClimFile, ClimFileFull, "Tunis.CLI", DataPath);
    SetFile(TemperatureFile, TemperatureFileFull, "Tunis.Tnx", DataPath);
    SetFile(RainFile, RainFileFull, "Tunis.PLU", DataPath);
    SetFile(CalendarFile, CalendarFileFull, "Spring.CAL", DataPath);
    SetFile(CropFile, CropFileFull, "Maize.CRO", DataPath);
    // The snapshot has to be taken before any change; all later comparisons refer to it, so the
    // changes below add up unless they are set back.
    const ProjectRunBlock before = CurrentProjectRun(1);
    EXPECT_EQ(ExchangedSince(before), ExchangedFiles{});
    // ClimFile itself is unchanged: losing the rain file alone is enough to mark the climate as
    // exchanged.
    SetFile(RainFile, RainFileFull, NoFileName, DataPath); // a series of the climate
    EXPECT_EQ(ExchangedSince(before), (ExchangedFiles{true, false, false}));
    // Setting the rain file back clears the climate mark, so the answer depends on the present
    // values and not on the fact that something was assigned in between.
    SetFile(RainFile, RainFileFull, "Tunis.PLU", DataPath);
    SetFile(CropFile, CropFileFull, "Maize.CRO", DataPath + "other/"); // same name, another folder
    EXPECT_EQ(ExchangedSince(before), (ExchangedFiles{false, false, true}));
    // The crop folder is still the other one, so calendar and crop are now both reported.
    SetFile(CalendarFile, CalendarFileFull, NoFileName, DataPath);
    EXPECT_EQ(ExchangedSince(before), (ExchangedFiles{false, true, true}));
}

// Two runs and two rows: the merge does its work but returns false, because the result only tells
// whether the number of runs changed.
TEST_F(Merge, SameNumberOfRunsReportsNoChangeOfTheCount) {
    std::vector<RunFiles> runs = FiveRuns();
    runs.resize(2);
    Prepare(runs, 2);
    EXPECT_FALSE(work_.MergeDayNumbersIntoProject(false, 2, AllExchanged));
    EXPECT_EQ(Simulation.RunCount, 2);
}

// Zero runs and more runs than the day numbers file holds are both errors. Besides the work copy,
// RunCount must keep its 3, so it may be updated only after the new copy is in place.
TEST_F(Merge, FailedMergeLeavesTheWorkCopyAsItWas) {
    std::vector<RunFiles> runs = FiveRuns();
    runs.resize(3);
    Prepare(runs, 3);
    const std::string rawBefore = test::ReadBytes(work_.CopyAFileFull);
    EXPECT_THROW(work_.MergeDayNumbersIntoProject(false, 0, AllExchanged), rt::InOutError);
    EXPECT_THROW(work_.MergeDayNumbersIntoProject(false, 4, AllExchanged), rt::InOutError)
        << "3 runs of day numbers only";
    EXPECT_EQ(test::ReadBytes(work_.CopyAFileFull), rawBefore);
    EXPECT_EQ(Simulation.RunCount, 3);
    EXPECT_FALSE(folder_.Exists("SIMUL/CopyB.PRM"));
}

// FileEntryDiffers gets the name and folder lines of a project and the full path in use. It trims
// blanks, joins folder and name, and compares with case kept.
TEST(ProjectEntry, DiffersFromTheCurrentFile) {
    struct Case {
        const char* name;
        const char* folder;
        const char* current;
        bool differs;
    };
    // In the second case the blanks go from all three texts, leaving /data/ and Maize.CRO against
    // /data/Maize.CRO. A name of (None) equals a current (None) whatever its folder line says, and
    // in the last case backslashes count as slashes.
    const Case cases[] = {
        {"   Maize.CRO", "   /data/", "/data/Maize.CRO", false},
        {"Maize.CRO  ", "/data/  ", "  /data/Maize.CRO ", false},
        {"   Maize.CRO", "   /data/", "/data/maize.CRO", true},
        {"   Maize.CRO", "   /other/", "/data/Maize.CRO", true},
        {"   (None)", "   /whatever/", "(None)", false},
        {"   (None)", "   (None)", "/data/Maize.CRO", true},
        {"   Maize.CRO", "   C:\\Selvanor\\DATA\\", "C:/Selvanor/DATA/Maize.CRO", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileEntryDiffers(c.name, c.folder, c.current), c.differs)
            << c.name << c.folder << c.current;
}

// ProjectRunChanged compares the globals with the run stored in ProjectFileFull. The project is
// written once from unchanged globals, and each case then changes a single value.
TEST_F(WorkFiles, SingleRunChangeIsFoundInPeriodsAndFiles) {
    RunFiles run;
    run.days = Days(1, 2014);
    SetShared(run);
    ProjectDescription = "One season";
    ProjectFileFull = DataPath + "One.PRO";
    WriteProjectRun(ProjectFileFull, 1, 1);

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // For the files only the full path is changed while the short name stays, so the comparison
    // has to look at the path. The day cases move by one day only, the smallest change there is.
    const Case cases[] = {
        {"nothing", [] {}},
        {"year", [] { Simulation.CultivationYear = 2; }},
        {"first simulation day", [] { ++Simulation.FirstSimDay; }},
        {"last simulation day", [] { --Simulation.LastSimDay; }},
        {"first crop day", [] { ++Crop.FirstCropDay; }},
        {"last crop day", [] { ++Crop.LastCropDay; }},
        {"climate", [] { ClimFileFull = DataPath + "Other.CLI"; }},
        {"field data", [] { ObservationsFileFull = NoFileName; }},
        {"soil", [] { SoilFileFull = DataPath + "Sand.SOL"; }},
    };
    for (const Case& c : cases) {
        // Undoes the change of the previous case; without this the differences would pile up and
        // each later case would pass without testing its own.
        SetShared(run);
        c.change();
        bool changed = false;
        work_.ProjectRunChanged(changed);
        EXPECT_EQ(changed, std::string(c.what) != "nothing") << c.what;
    }
    SetShared(run);
    // The method only ever raises the flag, so a caller can gather several checks in one variable
    // but must set it to false before the first.
    bool changed = true;
    work_.ProjectRunChanged(changed);
    EXPECT_TRUE(changed) << "the flag is never cleared";
}

// Compares the work copy with the stored project. Each step writes a changed CopyA.PRM by hand
// while the project stays as it was. The flag carries over between steps, so a wrong true would
// show in each check that follows until it is reset.
TEST_F(Rewrite, CopyChangeIsFoundAtTheFirstDifference) {
    bool changed = false;
    work_.ProjectCopyChanged(changed);
    EXPECT_FALSE(changed);

    // Blanks around an entry line do not count.
    std::vector<std::string> lines = before_;
    lines[2 + ProjectRunLines + NameIndex(EntrySoil)] += "   ";
    folder_.Write("SIMUL/CopyA.PRM", test::JoinCrLf(lines));
    work_.ProjectCopyChanged(changed);
    EXPECT_FALSE(changed);

    // A date text that follows another language does not count; the day number does.
    lines = before_;
    // Keeps the seven columns that hold the number on the first simulation day line of run 3 and
    // replaces the label and date text after them.
    lines[2 + 2 * ProjectRunLines + 1] = lines[2 + 2 * ProjectRunLines + 1].substr(0, 7) + " : autre texte";
    folder_.Write("SIMUL/CopyA.PRM", test::JoinCrLf(lines));
    work_.ProjectCopyChanged(changed);
    EXPECT_FALSE(changed);
    const int firstDay = std::stoi(lines[2 + 2 * ProjectRunLines + 1].substr(0, 7));
    // Starts from the text just accepted, so the only new difference is the day number, lower by
    // one and again seven columns wide.
    lines[2 + 2 * ProjectRunLines + 1] = rt::FormatInt(firstDay - 1, 7) + " : autre texte";
    folder_.Write("SIMUL/CopyA.PRM", test::JoinCrLf(lines));
    work_.ProjectCopyChanged(changed);
    EXPECT_TRUE(changed);

    // The flag is true from the step before and is not cleared by the method, so it is reset
    // before the next difference is tried.
    changed = false;
    lines = before_;
    // The changed entry lies in run 3, the last one, so the comparison has to go on through all
    // runs to find it.
    lines[2 + 2 * ProjectRunLines + NameIndex(EntryObservations)] = "   Other.OBS";
    folder_.Write("SIMUL/CopyA.PRM", test::JoinCrLf(lines));
    work_.ProjectCopyChanged(changed);
    EXPECT_TRUE(changed);

    // Fewer runs in the copy: its runs equal the project's, the count is the caller's to compare.
    changed = false;
    lines = before_;
    lines.resize(2 + 2 * ProjectRunLines);
    folder_.Write("SIMUL/CopyA.PRM", test::JoinCrLf(lines));
    work_.ProjectCopyChanged(changed);
    EXPECT_FALSE(changed);
}

TEST_F(Rewrite, StoringReplacesTheProjectOnlyWithACompleteCopy) {
    work_.SavedMultipleProjectDescription = "Stored description";
    const std::string target = DataPath + "Stored.PRM";
    work_.StoreEditedProject(work_.CopyAFileFull, target);
    std::vector<std::string> expected = before_;
    expected[0] = "Stored description";
    expected[1] = Version70;
    EXPECT_EQ(Lines(target), expected);

    // A source that ends before its header does not touch the user's project.
    const std::string rawProject = test::ReadBytes(project_);
    folder_.Write("SIMUL/CopyA.PRM", test::JoinCrLf({"only a description"}));
    EXPECT_THROW(work_.StoreEditedProject(work_.CopyAFileFull, project_), rt::InOutError);
    EXPECT_EQ(test::ReadBytes(project_), rawProject);
    // With the source gone there is nothing to read; the error has to come before the target is
    // opened for writing.
    folder_.Remove("SIMUL/CopyA.PRM");
    EXPECT_THROW(work_.StoreEditedProject(work_.CopyAFileFull, project_), rt::InOutError);
    EXPECT_EQ(test::ReadBytes(project_), rawProject);
}

// Only the two temporary files are removed, and the project stays. A second call finds nothing to
// erase and must not raise an error, so it can be made on any way out.
TEST_F(Rewrite, WorkFilesAreErasedOnLeaving) {
    ASSERT_TRUE(folder_.Exists("SIMUL/CopyA.PRM"));
    ASSERT_TRUE(folder_.Exists("SIMUL/DayNumbers.CCC"));
    work_.EraseWorkFiles();
    EXPECT_FALSE(folder_.Exists("SIMUL/CopyA.PRM"));
    EXPECT_FALSE(folder_.Exists("SIMUL/DayNumbers.CCC"));
    EXPECT_NO_THROW(work_.EraseWorkFiles());
    EXPECT_TRUE(folder_.Exists("DATA/Rotation.PRM"));
}

// A project whose files exist, so that its runs load.
class StoredProject : public ::testing::Test {
protected:
    // Writes two crop files and a soil file from the globals, then a project of two runs that uses
    // them. LoadProjectRun opens the files of a run, which the other fixtures do not provide.
    void SetUp() override {
        LoadInitialSettings();
        CropDescription = "Maize of the plain";
        WriteCropFile(DataPath + "Maize.CRO");
        CropDescription = "Barley of the hills";
        WriteCropFile(DataPath + "Barley.CRO");
        SoilDescription = "Clay loam";
        SoilProfile.HorizonCount = 1;
        SoilHorizons[0].Thickness = 2.00;
        SaveSoilProfile(DataPath + "ClayLoam.SOL");
        // Loads the initial settings again, because the globals still hold the descriptions and
        // the soil horizon set for the files; the project should start from the same state as the
        // program.
        LoadInitialSettings();
        Language = 0;
        project_ = DataPath + "Seasons.PRM";
        ProjectDescription = "Two seasons";
        for (int r = 1; r <= 2; ++r) {
            // Run 1 covers days 110 to 230 with maize and run 2 days 120 to 240 with barley, so
            // crop name and first day both tell which run has been loaded.
            SetBareRun(r == 1 ? "Maize.CRO" : "Barley.CRO", 100 + 10 * r);
            WriteProjectRun(project_, r, 1);
        }
        MultipleProjectFile = "Seasons.PRM";
        MultipleProjectFileFull = project_;
        MultipleProjectDescription = "Two seasons";
        ProjectDescription = "No specific project";
        Simulation.IsMultipleRun = true;
        Simulation.RunCount = 2;
        ProgramParametersFileFull = GetSettingsFileName(project_);
    }

    // Sets a run that needs just its crop and soil files: the other names and paths become
    // NoFileName, so loading has no further file to find. Crop and simulation get the same period
    // of 120 days after the first.
    static void SetBareRun(const std::string& crop, int firstDay) {
        for (auto* f : {&ClimFile,        &ClimFileFull,        &TemperatureFile,  &TemperatureFileFull,
                        &EToFile,         &EToFileFull,         &RainFile,         &RainFileFull,
                        &CO2File,         &CO2FileFull,         &CalendarFile,     &CalendarFileFull,
                        &IrrigationFile,  &IrrigationFileFull,  &ManagementFile,   &ManagementFileFull,
                        &GroundWaterFile, &GroundWaterFileFull, &SWCIniFile,       &SWCIniFileFull,
                        &OffSeasonFile,   &OffSeasonFileFull,   &ObservationsFile, &ObservationsFileFull})
            *f = NoFileName;
        CropFile = crop;
        CropFileFull = DataPath + crop;
        SoilFile = "ClayLoam.SOL";
        SoilFileFull = DataPath + "ClayLoam.SOL";
        Simulation.FirstSimDay = firstDay;
        Simulation.LastSimDay = firstDay + 120;
        Crop.FirstCropDay = firstDay;
        Crop.LastCropDay = firstDay + 120;
    }

    test::ProgramFolder folder_;
    ProjectWork work_;
    std::string project_;
};

// Goes through a whole session: back up, load a run from the work copy, rewrite, store, then
// cancel. It shows that what was stored can be loaded again, and that cancelling returns to the
// stored state.
TEST_F(StoredProject, StoredWorkCopyLoadsAndCancelRestoresTheProjectAsStored) {
    work_.BackupProject();
    work_.ExtractDayNumbers();
    // Loading run 2 also fills the globals with it, which makes it the run to be written when
    // ShownRun is set to 2 below.
    LoadProjectRun(work_.CopyAFileFull, 2);
    EXPECT_EQ(CropFile, "Barley.CRO");

    // A user's change of run 2 stored into the project.
    work_.ShownRun = 2;
    IrrigationFile = NoFileName;
    Simulation.CultivationYear = 1;
    const std::vector<RunDayNumbers> grid = ReadProjectDayNumbers(work_.CopyAFileFull, 2);
    work_.RewriteRunsApplyToAll(grid);
    work_.StoreEditedProject(work_.CopyAFileFull, project_);
    EXPECT_EQ(test::SplitCrLf(rt::ReadWholeFile(project_))[1], Version70);
    LoadProjectRun(project_, 1);
    EXPECT_EQ(CropFile, "Maize.CRO");
    EXPECT_EQ(Crop.FirstCropDay, 110);

    // Leaving without saving: names, run count and run 1 as stored.
    MultipleProjectFile = "Other.PRM";
    MultipleProjectDescription = "typed";
    Simulation.RunCount = 7;
    // Leaves barley in the globals, so finding Maize.CRO after the restore proves that run 1 was
    // loaded again and not simply still there.
    LoadProjectRun(project_, 2);
    ASSERT_FALSE(work_.RestoreProject());
    EXPECT_EQ(MultipleProjectFile, "Seasons.PRM");
    EXPECT_EQ(MultipleProjectDescription, "Two seasons");
    EXPECT_EQ(ProjectDescription, "No specific project");
    EXPECT_EQ(Simulation.RunCount, 2);
    EXPECT_EQ(CropFile, "Maize.CRO");
    work_.EraseWorkFiles();
    EXPECT_FALSE(folder_.Exists("SIMUL/CopyA.PRM"));
}

} // namespace

namespace {

// The settings a project stores with itself count as a change; others, which loading a run may set,
// do not.
TEST(ProjectSettings, OnlyTheSettingsOfTheProjectAreCompared) {
    // A case changes one setting through a lambda without captures, which converts to the function
    // pointer held here. Truth values are flipped and numbers increased, so the new value differs
    // from the default whatever that is.
    struct Case {
        const char* name;
        void (*change)(rep_param&);
        bool differs;
    };
    const Case cases[] = {
        {"crop: Ke(x)", [](rep_param& p) { p.KeX += 0.01; }, true},
        {"crop: top soil", [](rep_param& p) { p.TopSoilThickness += 1; }, true},
        {"field: evaporation depth", [](rep_param& p) { p.EvapDepth += 1; }, true},
        {"soil: CN adjusted", [](rep_param& p) { p.CNAdjustedToAMC = !p.CNAdjustedToAMC; }, true},
        {"soil: capillary rise shape", [](rep_param& p) { p.CRShapeFactor += 1; }, true},
        {"temperature: default Tmin", [](rep_param& p) { p.DefaultTmin += 0.1; }, true},
        {"rain: showers", [](rep_param& p) { p.ShowersPerDecade += 1; }, true},
        {"rain: evaporation root", [](rep_param& p) { p.EvapReductionParam += 1; }, true},
        {"groundwater constant", [](rep_param& p) { p.GroundwaterConstant = !p.GroundwaterConstant; }, false},
        {"wetted surface", [](rep_param& p) { p.WettedSurfaceSeason += 10; }, false},
        {"new crop's first day", [](rep_param& p) { p.DefaultCropFirstDay += 1; }, false},
    };
    const rep_param base;
    for (const Case& c : cases) {
        // A fresh copy for each case keeps the changes apart; an earlier change would otherwise
        // make the later cases with false fail.
        rep_param changed = base;
        c.change(changed);
        // Both argument orders are tried, since a comparison must not depend on which side holds
        // the changed value.
        EXPECT_EQ(ProjectSettingsDiffer(base, changed), c.differs) << c.name;
        EXPECT_EQ(ProjectSettingsDiffer(changed, base), c.differs) << c.name;
    }
}

} // namespace
