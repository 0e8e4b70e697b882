// The work copy of a multiple-run project against reference copies kept beside this test: rewriting its
// runs, merging the exchanged day numbers and comparing it with the project give the bytes and the
// answers they have always given, also for a project whose lines are not as this program writes them
// (other headings, blanks, folders with "\", dates in French, "(None)", "KeepSWC"). Lines the operation
// takes over from the copy are kept byte for byte. SELVANOR_REGENERATE_GOLDEN=1 writes the references.
#include "project_files/ProjectWorkFiles.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Project.h"
#include "runtime/Files.h"
#include "support/ProgramFolder.h"
#include "support/TextHelpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Only the exact value "1" switches to writing; an unset variable, an empty one or "true" leaves
// the tests comparing.
bool Regenerate() {
    const char* v = std::getenv("SELVANOR_REGENERATE_GOLDEN");
    return v != nullptr && std::string(v) == "1";
}

// The folder comes from a macro set at build time, so the references are found whatever the
// working directory, and regenerating overwrites those same files.
std::string ReferenceFile(const std::string& name) {
    return std::string(SELVANOR_TESTS_DIR) + "/project/golden/" + name;
}

// Compares the bytes of a work copy with its reference (or writes the reference).
void ExpectReference(const std::string& actual, const std::string& name) {
    // Both directions use binary mode, since the copies carry CR LF line ends that text mode could
    // translate on some platforms, which would hide or invent differences.
    const std::string file = ReferenceFile(name);
    if (Regenerate()) {
        std::ofstream out(file, std::ios::binary);
        out << actual;
        // Nothing is compared in this mode, so a regenerating run says nothing about whether the
        // output is right; the written files have to be read through as a diff.
        return;
    }
    std::ifstream in(file, std::ios::binary);
    // A fatal assertion leaves only this helper, not the test that called it, so the caller's loop
    // goes on to its next case.
    ASSERT_TRUE(in) << "no reference " << file << " (SELVANOR_REGENERATE_GOLDEN=1 writes it)";
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(actual, text.str()) << name;
}

// A run block of three runs as another writer may have left it.
std::vector<std::string> OddRun(int r) {
    // The run number goes into the crop, irrigation and initial conditions names, so a block that
    // ends up in the wrong run shows in the bytes.
    const std::string n = std::to_string(r);
    // The block has 47 lines: the year, four day lines, then a heading, a name and a folder for
    // each file. The last test edits lines by their index here (6 is the climate file name, 31 the
    // field management folder, 39 the initial conditions name), so adding or moving a line shifts
    // those edits. Day numbers advance 365 per run: the first simulation day is 41699 in run 1 and
    // 42064 in run 2.
    std::vector<std::string> b = {
        "      1         : Year number of cultivation (Seeding/planting year)",
        "  " + std::to_string(41699 + 365 * (r - 1)) + "         : Premier jour de simulation - 1 mars",
        "  " + std::to_string(41912 + 365 * (r - 1)) + " : last day",
        "  " + std::to_string(41744 + 365 * (r - 1)) + "         : First day of cropping period - 15 April",
        "  " + std::to_string(41882 + 365 * (r - 1)) + "         : Last day of cropping period - 31 August",
        "-- 1. Climate file",
        "   Tunis.CLI",
        "   C:\\Crops\\DATA\\",
        "   1.1 Temperature (Tnx or TMP) file",
        "   Tunis.Tnx  ",
        "   C:\\Crops\\DATA\\",
        "   1.2 Reference ET (ETo) file",
        "   Tunis.ETo",
        "   C:\\Crops\\DATA\\",
        "   1.3 Rain (PLU) file",
        "  Tunis.PLU",
        "  C:\\Crops\\DATA\\",
        "   1.4 Atmospheric CO2 concentration (CO2) file",
        "   MaunaLoa.CO2",
        "   C:\\Crops\\SIMUL\\",
        "-- 2. Calendar (CAL) file",
        "   (None)",
        "   (None)",
        "-- 3. Crop (CRO) file",
        "   Maize" + n + ".CRO",
        "   DATA/",
        "-- 4. Irrigation management (IRR) file",
        "   Drip" + n + ".IRR",
        "   DATA/",
        "-- 5. Field management (MAN) file",
        "   Bunds.MAN",
        "   DATA\\",
        "-- 6. Soil profile (SOL) file",
        "   ClayLoam.SOL\t",
        "   DATA/",
        "-- 7. Groundwater table (GWT) file",
        "   (None)",
        "   (None)",
        "-- 8. Initial conditions (SW0) file",
        r == 3 ? "   KeepSWC" : "   Wet" + n + ".SW0",
        r == 3 ? "   Keep soil water profile of previous run" : "   DATA/",
        "-- 9. Off-season conditions (OFF) file",
        "   (None)",
        "   (None)",
        "-- 10. Field data (OBS) file",
        "   Trial.OBS",
        "   OBS/",
    };
    return b;
}

// Two lines, description and version, precede the runs, so with 47 lines a run, run 2 starts at
// index 49. The trailing blanks of the description are deliberate: the tests use the description
// without them.
std::vector<std::string> OddProject(int runs) {
    std::vector<std::string> lines = {"Three odd years  ", "      7.0       : written elsewhere"};
    for (int r = 1; r <= runs; ++r) {
        const std::vector<std::string> b = OddRun(r);
        lines.insert(lines.end(), b.begin(), b.end());
    }
    return lines;
}

// Without a file both strings become NoFileName and the folder is ignored. Otherwise the folder
// must end with its separator, because it is joined to the name as it is.
void SetFile(std::string& name, std::string& full, const std::string& value, const std::string& folder) {
    name = value;
    full = value == NoFileName ? NoFileName : folder + value;
}

// The shared state of a run shown in the update window.
void SetShownRun() {
    // None of these names or days occurs in the odd project except MaunaLoa.CO2, so a value taken
    // from the shown run can be told from one kept from the copy. The soil file lies in a folder
    // outside the program's own, and groundwater and field data have no file.
    Simulation.CultivationYear = 2;
    Simulation.FirstSimDay = 42000;
    Simulation.LastSimDay = 42200;
    Crop.FirstCropDay = 42010;
    Crop.LastCropDay = 42150;
    SetFile(ClimFile, ClimFileFull, "Nabeul.CLI", DataPath + "nabeul/");
    SetFile(TemperatureFile, TemperatureFileFull, "Nabeul.Tnx", DataPath + "nabeul/");
    SetFile(EToFile, EToFileFull, "Nabeul.ETo", DataPath + "nabeul/");
    SetFile(RainFile, RainFileFull, "Nabeul.PLU", DataPath + "nabeul/");
    SetFile(CO2File, CO2FileFull, "MaunaLoa.CO2", SimulPath);
    SetFile(CalendarFile, CalendarFileFull, "Spring.CAL", DataPath);
    SetFile(CropFile, CropFileFull, "Wheat.CRO", DataPath);
    SetFile(IrrigationFile, IrrigationFileFull, "Furrow.IRR", DataPath);
    SetFile(ManagementFile, ManagementFileFull, "Mulch.MAN", DataPath);
    SetFile(SoilFile, SoilFileFull, "Sand.SOL", "/elsewhere/soils/");
    SetFile(GroundWaterFile, GroundWaterFileFull, NoFileName, DataPath);
    SetFile(SWCIniFile, SWCIniFileFull, "Dry.SW0", DataPath);
    SetFile(OffSeasonFile, OffSeasonFileFull, "Winter.OFF", DataPath);
    SetFile(ObservationsFile, ObservationsFileFull, NoFileName, ObsPath);
}

class WorkCopyReference : public ::testing::Test {
protected:
    void SetUp() override {
        // These are globals shared with other tests, so they are set before each one instead of
        // relying on what an earlier test left.
        Language = 0;
        ClimDataSetName = "EToRainTempFile";
        ClimRecord.PeriodStartYear = 2014;
    }

    // The odd project of `runs` runs as the current project, its work copy and its day numbers made.
    void Open(int runs) {
        // The project must be on disk before the calls on work_ below, and the globals must name
        // that same file. Tests call this once per case, which starts each case from a fresh copy
        // instead of the one the previous case changed.
        folder_.Write("DATA/Odd.PRM", test::JoinCrLf(OddProject(runs)));
        MultipleProjectFile = "Odd.PRM";
        MultipleProjectFileFull = DataPath + "Odd.PRM";
        MultipleProjectDescription = "Three odd years";
        Simulation.IsMultipleRun = true;
        Simulation.RunCount = runs;
        work_.BackupProject();
        work_.ExtractDayNumbers();
    }

    std::string Copy() const { return test::ReadBytes(work_.CopyAFileFull); }

    // Members are built in this order and destroyed in reverse, so the program folder exists for
    // the whole life of work_.
    test::ProgramFolder folder_;
    ProjectWork work_;
};

TEST_F(WorkCopyReference, RewritingTheRunsGivesTheReferenceCopy) {
    struct Case {
        const char* Reference;
        int ShownRun;
        std::vector<int> ApplyToAll; // kinds from irrigation (0) to field data (6)
    };
    const Case cases[] = {
        {"Rewrite-shown1.PRM", 1, {}},
        {"Rewrite-shown2-all.PRM", 2, {0, 1, 2, 4, 5, 6}},
        {"Rewrite-shown3-keep.PRM", 3, {3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Reference);
        Open(3);
        // The shown run changes per case; run 3 is the one whose initial conditions are written as
        // KeepSWC in the odd project.
        work_.ShownRun = c.ShownRun;
        for (int k : c.ApplyToAll)
            work_.ApplyToAll[static_cast<size_t>(k)] = true;
        SetShownRun();
        // Each row holds the run number, first and last simulation day, then first and last
        // cropping day. Row 1 equals the days in SetShownRun; row 3 is 42730, 42930, 42740, 42880.
        std::vector<RunDayNumbers> grid;
        for (int r = 0; r < 3; ++r)
            grid.push_back({r + 1, 42000 + 365 * r, 42200 + 365 * r, 42010 + 365 * r, 42150 + 365 * r});
        work_.RewriteRunsApplyToAll(grid);
        ExpectReference(Copy(), c.Reference);
        // The same work_ serves all cases and Open does not touch these flags, so without this the
        // third case would also apply the kinds chosen in the second.
        work_.ApplyToAll = {};
    }
}

TEST_F(WorkCopyReference, MergingTheDayNumbersGivesTheReferenceCopy) {
    struct Case {
        const char* Reference;
        int Runs;
        bool Keep;
        const char* DayLanguage; // of the day numbers file: its lines are taken as they are
    };
    // The copy has three runs, so two day rows make the merge shorten it and five make it add
    // runs; the last two cases differ in the keep choice and the day language.
    const Case cases[] = {
        {"Merge-fewer.PRM", 2, false, "en"},
        {"Merge-more.PRM", 5, false, "fr"},
        {"Merge-more-keep.PRM", 5, true, "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Reference);
        Open(3);
        SetShownRun();
        // The language is French only while the day numbers file is written and is back to 0
        // before the merge. French dates in that reference therefore come from the file's own
        // lines, not from text made during the merge.
        Language = std::string(c.DayLanguage) == "fr" ? 1 : 0;
        std::vector<RunDayNumbers> days;
        for (int r = 0; r < c.Runs; ++r)
            days.push_back({r + 1, 43000 + 365 * r, 43200 + 365 * r, 43010 + 365 * r, 43150 + 365 * r});
        // This replaces the day numbers that Open extracted, standing in for a file that came back
        // with another number of runs.
        WriteDayNumbersFile(work_.DayNumbersFileFull, days);
        Language = 0;
        work_.KeepSWCInUse = work_.FindKeepSWCRun(); // the keep choice as the window offers it
        work_.MergeDayNumbersIntoProject(c.Keep, c.Runs, ExchangedFiles{true, true, true});
        ExpectReference(Copy(), c.Reference);
    }
}

TEST_F(WorkCopyReference, TheCopyDiffersFromTheProjectWhereTheUserWouldSeeIt) {
    using Edit = std::function<void(std::vector<std::string>&)>;
    struct Case {
        const char* Name;
        Edit Do;
        bool Changed;
    };
    // The edits go to the middle run, so a comparison that stopped after the first run would miss
    // them. Adding ProjectRunLines to the two leading lines is right only while OddRun gives
    // exactly that many lines.
    const int run2 = 2 + ProjectRunLines; // first line of run 2
    // Each edit is made to the copy alone. Differences in writing count as no change: cutting a
    // day line to 7 characters leaves "  42064", the number without its text. A differing number,
    // name, heading or folder counts as one. Dropping the third run is expected to give false as
    // well.
    const Case cases[] = {
        {"nothing", [](std::vector<std::string>&) {}, false},
        {"description and version",
         [](std::vector<std::string>& l) {
             l[0] = "other";
             l[1] = "  6.1";
         },
         false},
        {"date text of a day line",
         [&](std::vector<std::string>& l) { l[run2 + 1] = l[run2 + 1].substr(0, 7); }, false},
        {"day number", [&](std::vector<std::string>& l) { l[run2 + 3] = "  41745"; }, true},
        {"blanks around a name", [&](std::vector<std::string>& l) { l[run2 + 6] = "Tunis.CLI   "; }, false},
        {"a name", [&](std::vector<std::string>& l) { l[run2 + 6] = "   Sfax.CLI"; }, true},
        {"a heading", [&](std::vector<std::string>& l) { l[run2 + 5] = "-- 1. Climate (CLI) file"; }, true},
        {"a folder written with \"/\"",
         [&](std::vector<std::string>& l) { l[run2 + 7] = "   C:/Crops/DATA/"; }, false},
        {"the program's folder named in full",
         [&](std::vector<std::string>& l) { l[run2 + 31] = "   " + DataPath; }, false},
        {"another folder", [&](std::vector<std::string>& l) { l[run2 + 7] = "   C:\\Other\\"; }, true},
        {"keep the soil water", [&](std::vector<std::string>& l) { l[run2 + 39] = "   KeepSWC"; }, true},
        {"a run less", [](std::vector<std::string>& l) { l.resize(2 + 2 * ProjectRunLines); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Open(3);
        std::vector<std::string> lines = OddProject(3);
        // The copy gets the description without its trailing blanks, as Open sets it in the
        // global, while the project file keeps them.
        lines[0] = "Three odd years";
        c.Do(lines);
        // The edited lines overwrite the copy made by Open, so this must come after it; the
        // project in DATA stays as it was and is the other side of the comparison.
        folder_.Write("SIMUL/CopyA.PRM", test::JoinCrLf(lines));
        bool changed = false;
        work_.ProjectCopyChanged(changed);
        EXPECT_EQ(changed, c.Changed);
    }
}

} // namespace
