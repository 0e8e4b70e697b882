/*
 * Edits a multiple-run project through work files in the SIMUL folder, and compares, stores or
 * reloads projects around such an edit. BackupProject comes first: it saves names, descriptions
 * and settings and makes CopyA, the copy being edited. The two rewriting methods build CopyB by
 * reading several files in step, line by line, and then copy it over CopyA. This rests on a fixed
 * layout, a header and then 5 day lines and 14 entries of 3 lines for each run, so one line too
 * many or too few shifts what follows. A single-run project has no CopyA and is compared with the
 * shared state instead.
 */
#include "project/ProjectWorkFiles.h"

#include "core/DayNumbers.h"
#include "core/ProgramSettings.h"
#include "core/Project.h"
#include "project/ProjectLoading.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <algorithm>
#include <tuple>

namespace {

// Must equal the number of lines that WriteRunDayLines writes and ReadRunDayLines reads, because
// runs are skipped and copied by this count. With the entries, a run takes 5 + 42 = 47 lines.
constexpr int DayLines = 5;
constexpr int EntryLines = 3 * ProjectFileEntries; // 42
constexpr int HeaderLines = ProjectHeaderLines;

// Stands where a file name would, for a run that starts from the soil water of the run before.
// Trimmed, it has to equal KeepSWCName, the text that later reads look for; the line that goes
// with it is a remark in the place of a folder.
const char* const KeepSWCNameLine = "   KeepSWC";
const char* const KeepSWCFolderLine = "   Keep soil water profile of previous run";

void CopyLines(rt::TextReader& from, rt::TextWriter& to, int count) {
    for (int i = 0; i < count; ++i)
        to.WriteLn(from.ReadLine());
}

RunDayNumbers DayNumbersOf(const ProjectRunBlock& Run) {
    return {Run.YearNr, Run.FirstSimDay, Run.LastSimDay, Run.FirstCropDay, Run.LastCropDay};
}

std::string SimulFile(const char* name) {
    return SimulPath + name;
}

} // namespace

// Compares the settings through tuples of references, so values are not copied and numbers must
// match exactly, without a tolerance. A member of rep_param counts only when it is listed in one
// of the groups: a new setting has to be added here, or a change to it goes unnoticed.
bool ProjectSettingsDiffer(const rep_param& a, const rep_param& b) {
    const auto crop = [](const rep_param& p) {
        return std::tie(p.EvapDeclineFactor, p.KeX, p.CCThresholdHI, p.RootStartDepthPercent,
                        p.MaxRootExpansion, p.RootStressShape, p.GerminationSWC, p.PAdjustFactorETo,
                        p.AerationDays, p.SenescenceExponent, p.PSenDecrease, p.TopSoilThickness);
    };
    const auto fieldAndSoil = [](const rep_param& p) {
        return std::tie(p.EvapDepth, p.CNDepth, p.CNAdjustedToAMC, p.SaltDiffusion, p.SaltSolubility,
                        p.CRShapeFactor);
    };
    const auto temperature = [](const rep_param& p) {
        return std::tie(p.DefaultTmin, p.DefaultTmax, p.GDDMethod);
    };
    const auto rain = [](const rep_param& p) {
        return std::tie(p.EffectiveRainMethod, p.EffectiveRainPercent, p.ShowersPerDecade,
                        p.EvapReductionParam);
    };
    return crop(a) != crop(b) || fieldAndSoil(a) != fieldAndSoil(b) || temperature(a) != temperature(b) ||
           rain(a) != rain(b);
}

// Writes the block just as a project file holds it, so that MergeDayNumbersIntoProject can copy
// lines of the day numbers file straight into a project. Reading back uses only the leading number
// of a line.
void WriteRunDayLines(rt::TextWriter& f, const RunDayNumbers& Run) {
    f.Write(Run.YearNr, 7);
    f.WriteLn(Run.YearNr == 1 ? "         : Year number of cultivation (Seeding/planting year)"
                              : "         : Year number of cultivation (Non-seeding/planting year)");
    auto dayLine = [&f](int day, const char* text) {
        f.Write(day, 7);
        f.WriteLn(std::string(text) + DayNumberToText(day));
    };
    dayLine(Run.FirstSimDay, "         : First day of simulation period - ");
    dayLine(Run.LastSimDay, "         : Last day of simulation period - ");
    dayLine(Run.FirstCropDay, "         : First day of cropping period - ");
    dayLine(Run.LastCropDay, "         : Last day of cropping period - ");
}

RunDayNumbers ReadRunDayLines(rt::TextReader& f) {
    // The order has to be that of WriteRunDayLines; two lines swapped here would exchange dates
    // without an error.
    RunDayNumbers r;
    r.YearNr = f.ReadInt();
    r.FirstSimDay = f.ReadInt();
    r.LastSimDay = f.ReadInt();
    r.FirstCropDay = f.ReadInt();
    r.LastCropDay = f.ReadInt();
    return r;
}

void WriteDayNumbersFile(const std::string& FileName, const std::vector<RunDayNumbers>& Runs) {
    rt::TextWriter f(FileName, rt::TextWriter::Mode::Replace);
    for (const RunDayNumbers& r : Runs)
        WriteRunDayLines(f, r);
    f.Close();
}

std::vector<RunDayNumbers> ReadDayNumbersFile(const std::string& FileName, int NrRuns) {
    rt::TextReader f(FileName);
    std::vector<RunDayNumbers> runs;
    for (int r = 1; r <= NrRuns; ++r)
        runs.push_back(ReadRunDayLines(f));
    f.Close();
    return runs;
}

// Returns the first NrRuns runs and ignores later ones; asking for more than the file holds throws
// rather than giving a short list.
std::vector<RunDayNumbers> ReadProjectDayNumbers(const std::string& FileName, int NrRuns) {
    const ProjectContents project = ReadProjectFile(FileName);
    if (NrRuns > static_cast<int>(project.Runs.size()))
        throw rt::InOutError(FileName, 0,
                             "the project holds " + std::to_string(project.Runs.size()) + " runs, not " +
                                 std::to_string(NrRuns));
    std::vector<RunDayNumbers> runs;
    for (int r = 0; r < NrRuns; ++r)
        runs.push_back(DayNumbersOf(project.Runs[static_cast<size_t>(r)]));
    return runs;
}

// Builds the full path that the entry stands for and compares it, trimmed, with CurrentFull. An
// entry without a file is compared as NoFileName, so it counts as unchanged only when CurrentFull
// holds that same text.
bool FileEntryDiffers(const std::string& NameLine, const std::string& FolderLine,
                      const std::string& CurrentFull) {
    const std::string name = rt::Trim(NameLine);
    std::string entryFull = NoFileName;
    if (FileInUse(name)) {
        entryFull = ProjectEntryFolder(FolderLine) + name;
    }
    return rt::Trim(entryFull) != rt::Trim(CurrentFull);
}

void ProjectWork::BackupProject() {
    SavedProjectFile = ProjectFile;
    SavedMultipleProjectFile = MultipleProjectFile;
    SavedProjectFileFull = ProjectFileFull;
    SavedMultipleProjectFileFull = MultipleProjectFileFull;
    SavedProjectDescription = ProjectDescription;
    // Has to be saved before the copy below, since CopyProjectWithDescription writes this saved
    // text as the first line of CopyA.
    SavedMultipleProjectDescription = MultipleProjectDescription;
    if (!SingleRunProject) {
        SavedNrRuns = Simulation.RunCount;
        CopyAFileFull = SimulFile(CopyAFileName);
        CopyProjectWithDescription(MultipleProjectFileFull, CopyAFileFull);
    }
    SavedProgramSettings = ProgramSettings;
}

// Sets DayNumbersFileFull, which MergeDayNumbersIntoProject reads later. For a multiple-run
// project the run counter may not exceed the runs in the file, or ReadProjectDayNumbers throws.
void ProjectWork::ExtractDayNumbers() {
    DayNumbersFileFull = SimulFile(DayNumbersFileName);
    // A single-run project holds one run whatever the run counter says.
    const int runs = SingleRunProject ? 1 : Simulation.RunCount;
    WriteDayNumbersFile(
        DayNumbersFileFull,
        ReadProjectDayNumbers(SingleRunProject ? ProjectFileFull : MultipleProjectFileFull, runs));
}

void ProjectWork::CopyProjectWithDescription(const std::string& Source, const std::string& Target) const {
    rt::TextReader src(Source); // read whole: the target may be the source
    src.SkipLine();
    rt::TextWriter dst(Target, rt::TextWriter::Mode::Replace);
    dst.WriteLn(SavedMultipleProjectDescription);
    while (!src.Eof())
        dst.WriteLn(src.ReadLine());
    dst.Close();
}

// Puts two lines in the place of the header it skips, so code that skips HeaderLines finds the
// first run of the result only while that count is 2.
void ProjectWork::StoreEditedProject(const std::string& Source, const std::string& Target) const {
    rt::TextReader src(Source);
    src.SkipLines(HeaderLines);
    // The user's project is replaced only by a complete copy.
    rt::TextWriter dst(Target, rt::TextWriter::Mode::Replace);
    dst.WriteLn(SavedMultipleProjectDescription);
    dst.WriteLn(EditedProjectVersionLine);
    while (!src.Eof())
        dst.WriteLn(src.ReadLine());
    dst.Close();
}

// Compares the runs with the first one, so a project of one run answers true. Folder lines are
// compared as text: two spellings of one folder count as different here, unlike in
// ProjectCopyChanged.
bool ProjectWork::SameFileInAllRuns(int Entry) const {
    if (Entry < 0 || Entry >= ProjectFileEntries)
        throw rt::InOutError(CopyAFileFull, 0, "file entry " + std::to_string(Entry) + " does not exist");
    const ProjectContents project = ReadProjectFile(CopyAFileFull);
    const ProjectRunEntry& first = project.Runs.front().Entries[Entry];
    return std::all_of(project.Runs.begin(), project.Runs.end(), [&](const ProjectRunBlock& run) {
        const ProjectRunEntry& e = run.Entries[Entry];
        return e.Name == first.Name && e.FolderLine == first.FolderLine;
    });
}

bool ProjectWork::FindKeepSWCRun() const {
    const ProjectContents project = ReadProjectFile(CopyAFileFull);
    return std::any_of(project.Runs.begin(), project.Runs.end(), [](const ProjectRunBlock& run) {
        return run[EntryInitialConditions].Name == KeepSWCName;
    });
}

// Puts the shared state into the shown run and the chosen kinds into the other runs. The shared
// state is first written as a project of one run, whose entry lines replace those of ShownRun;
// elsewhere only the name and folder of kinds set in ApplyToAll are replaced. Day numbers come
// from GridRuns throughout. With 3 runs, ShownRun 2 and only ApplyToAll[0] set, run 2 gets all its
// entries from the shared state, while runs 1 and 3 change just entry FirstApplyToAllEntry.
void ProjectWork::RewriteRunsApplyToAll(const std::vector<RunDayNumbers>& GridRuns) {
    if (SingleRunProject) return;
    const int runs = Simulation.RunCount;
    // Surplus grid runs are ignored; too few would be indexed past their end in the loop below.
    if (static_cast<long long>(GridRuns.size()) < runs)
        throw rt::InOutError(CopyAFileFull, 0,
                             "the period grids hold " + std::to_string(GridRuns.size()) +
                                 " runs, the project " + std::to_string(runs));
    if (ShownRun < 1 || ShownRun > runs)
        throw rt::InOutError(CopyAFileFull, 0,
                             "run " + std::to_string(ShownRun) + " is not a run of the project");

    const std::string runNrFile = SimulFile(RunNrFileName);
    const std::string copyBFile = SimulFile(CopyBFileName);
    WriteProjectRun(runNrFile, 1, 1);

    // The name and folder lines of the shown run for the kinds that go into every run.
    std::array<std::array<std::string, 2>, ApplyToAllKinds> kept;
    {
        rt::TextReader f(runNrFile);
        // Lands on the heading of the first kind that can go into every run: past the header, the
        // day lines and 3 lines for each earlier entry.
        f.SkipLines(HeaderLines + DayLines + 3 * FirstApplyToAllEntry);
        for (int i = 0; i < ApplyToAllKinds; ++i) {
            f.SkipLine();
            std::string name = f.ReadLine();
            std::string folder = f.ReadLine();
            if (ApplyToAll[i]) kept[i] = {name, folder};
        }
    }

    {
        rt::TextReader shown(runNrFile);
        shown.SkipLines(HeaderLines);
        rt::TextReader copyA(CopyAFileFull);
        // CopyB is complete or absent: a failure below leaves CopyA as it was.
        rt::TextWriter copyB(copyBFile, rt::TextWriter::Mode::Replace);
        CopyLines(copyA, copyB, HeaderLines);
        for (int r = 1; r <= runs; ++r) {
            WriteRunDayLines(copyB, GridRuns[static_cast<size_t>(r - 1)]);
            copyA.SkipLines(DayLines);
            // The day lines are passed once; this reader then waits until ShownRun, where it
            // supplies the 42 entry lines.
            if (r == 1) shown.SkipLines(DayLines);
            for (int k = 0; k < ProjectFileEntries; ++k) {
                for (int line = 0; line < 3; ++line) {
                    if (r == ShownRun) {
                        copyB.WriteLn(shown.ReadLine());
                        // Each branch uses up exactly one line of CopyA, even when its text is not
                        // wanted; otherwise the runs after this one would be read out of place.
                        copyA.SkipLine();
                    } else if (k >= FirstApplyToAllEntry && line > 0 &&
                               ApplyToAll[k - FirstApplyToAllEntry]) {
                        copyB.WriteLn(kept[k - FirstApplyToAllEntry][line - 1]);
                        copyA.SkipLine();
                    } else {
                        copyB.WriteLn(copyA.ReadLine());
                    }
                }
            }
        }
        copyB.Close();
    }
    CopyProjectWithDescription(copyBFile, CopyAFileFull);
    rt::EraseFile(runNrFile);
    rt::EraseFile(copyBFile);
}

// Rebuilds CopyA with NewNrRuns runs and the dates of the day numbers file. A lower number drops
// runs at the end, a higher one adds runs from a template. Existing runs also take climate,
// calendar and crop from the shared state. With KeepChecked, each run after the first starts from
// the soil water of the one before; without it, runs that did so get the initial conditions of run
// 1. Returns true, with Simulation.RunCount updated, only when the number of runs changed.
bool ProjectWork::MergeDayNumbersIntoProject(bool KeepChecked, int NewNrRuns) {
    KeepSWCInUse = KeepChecked;
    const int newRuns = NewNrRuns;
    const int oldRuns = Simulation.RunCount;
    if (newRuns < 1)
        throw rt::InOutError(DayNumbersFileFull, 0,
                             "a project needs at least 1 run, not " + std::to_string(newRuns));
    if (oldRuns < 1)
        throw rt::InOutError(CopyAFileFull, 0,
                             "the project holds no run to take the files of added runs from");

    // The 42 entry lines of an added run: climate, calendar and crop of the shared state, the other
    // files of the last run.
    std::vector<std::string> added;
    {
        // The pairs have to stand in entry order, because the loop joins pair k to the heading of
        // entry k.
        const std::array<std::pair<const std::string*, const std::string*>, EntryCrop + 1> files = {{
            {&ClimFile, &ClimFileFull},
            {&TemperatureFile, &TemperatureFileFull},
            {&EToFile, &EToFileFull},
            {&RainFile, &RainFileFull},
            {&CO2File, &CO2FileFull},
            {&CalendarFile, &CalendarFileFull},
            {&CropFile, &CropFileFull},
        }};
        for (int k = 0; k <= EntryCrop; ++k) {
            added.push_back(ProjectEntryHeading(k));
            added.push_back("   " + *files[k].first);
            added.push_back("   " + FolderOfFile(*files[k].first, *files[k].second));
        }
        const ProjectContents project = ReadProjectFile(CopyAFileFull);
        if (oldRuns > static_cast<int>(project.Runs.size()))
            throw rt::InOutError(CopyAFileFull, 0, "the project holds no run " + std::to_string(oldRuns));
        const ProjectRunBlock& last = project.Runs[static_cast<size_t>(oldRuns - 1)];
        for (int k = FirstApplyToAllEntry; k < ProjectFileEntries; ++k) {
            added.push_back(ProjectEntryHeading(k));
            added.push_back("   " + last.Entries[k].Name);
            added.push_back("   " + last.Entries[k].FolderLine);
        }
        if (KeepSWCInUse) {
            const size_t ini = 3 * EntryInitialConditions;
            added[ini] = ProjectEntryHeading(EntryInitialConditions);
            added[ini + 1] = KeepSWCNameLine;
            added[ini + 2] = KeepSWCFolderLine;
        }
    }
    auto writeAdded = [&](rt::TextWriter& to, int from, int through) { // template lines, 1-based
        for (int i = from; i <= through; ++i)
            to.WriteLn(added[static_cast<size_t>(i - 1)]);
    };

    const std::string copyBFile = SimulFile(CopyBFileName);
    {
        rt::TextReader days(DayNumbersFileFull);
        rt::TextReader copyA(CopyAFileFull);
        rt::TextWriter copyB(copyBFile, rt::TextWriter::Mode::Replace);
        CopyLines(copyA, copyB, HeaderLines);
        // Set once a run has given up KeepSWC. Added runs then take the file of run 1 as well,
        // because their template comes from the last run and may still say KeepSWC. Going from 2
        // runs to 3 without KeepChecked, with run 2 on KeepSWC, runs 2 and 3 both end up with the
        // file of run 1.
        bool keepReplaced = false;
        std::string run1IniName, run1IniFolder;
        for (int r = 1; r <= newRuns; ++r) {
            CopyLines(days, copyB, DayLines);
            if (r <= oldRuns) {
                copyA.SkipLines(DayLines);
                // The 42 entry lines of an existing run are made up of 21 from the template, 13
                // copied up to and including the initial conditions heading, 2 for its name and
                // folder, and 6 for the two entries after it.
                writeAdded(copyB, 1, 3 * (EntryCrop + 1));
                copyA.SkipLines(3 * (EntryCrop + 1));
                CopyLines(copyA, copyB, 3 * (EntryInitialConditions - FirstApplyToAllEntry) + 1);
                // No run comes before run 1, so it keeps its own entry whatever KeepChecked says,
                // and its lines are remembered for runs that give up KeepSWC.
                if (r == 1) {
                    run1IniName = copyA.ReadLine();
                    run1IniFolder = copyA.ReadLine();
                    copyB.WriteLn(run1IniName);
                    copyB.WriteLn(run1IniFolder);
                } else if (KeepSWCInUse) {
                    copyB.WriteLn(KeepSWCNameLine);
                    copyB.WriteLn(KeepSWCFolderLine);
                    copyA.SkipLines(2);
                } else {
                    const std::string name = copyA.ReadLine();
                    if (rt::Trim(name) == KeepSWCName) {
                        copyB.WriteLn(run1IniName);
                        copyB.WriteLn(run1IniFolder);
                        // The folder line that belongs to the replaced name has to be passed too,
                        // to keep CopyA in step.
                        copyA.SkipLine();
                        keepReplaced = true;
                    } else {
                        copyB.WriteLn(name);
                        copyB.WriteLn(copyA.ReadLine());
                    }
                }
                CopyLines(copyA, copyB, 3 * (ProjectFileEntries - EntryInitialConditions - 1));
            } else {
                // Ends with the initial conditions heading, 3 * 11 + 1 = 34, so that the two lines
                // after it can be chosen separately. These fixed numbers have to change along with
                // the order of the entries.
                writeAdded(copyB, 1, 34);
                if (keepReplaced) {
                    copyB.WriteLn(run1IniName);
                    copyB.WriteLn(run1IniFolder);
                } else {
                    writeAdded(copyB, 35, 36);
                }
                writeAdded(copyB, 37, EntryLines);
            }
        }
        copyB.Close();
    }
    CopyProjectWithDescription(copyBFile, CopyAFileFull);
    rt::EraseFile(copyBFile);

    if (newRuns == oldRuns) return false;
    // CopyA now holds newRuns runs, and RewriteRunsApplyToAll takes its number of runs from this
    // counter.
    Simulation.RunCount = newRuns;
    return true;
}

// Compares the first run of the stored file with the shared state. Changed is set but never
// cleared, so a change the caller found earlier is kept.
void ProjectWork::ProjectRunChanged(bool& Changed) const {
    const ProjectRunBlock run = ReadProjectFile(ProjectFileFull).Runs.front();
    const RunDayNumbers days = DayNumbersOf(run);
    if (days.YearNr != Simulation.CultivationYear || days.FirstSimDay != Simulation.FirstSimDay ||
        days.LastSimDay != Simulation.LastSimDay || days.FirstCropDay != Crop.FirstCropDay ||
        days.LastCropDay != Crop.LastCropDay)
        Changed = true;
    // The order has to be that of the entries in a project file, because k picks both the stored
    // entry and the path compared with it.
    const std::array<const std::string*, ProjectFileEntries> current = {
        &ClimFileFull,        &TemperatureFileFull, &EToFileFull,        &RainFileFull,        &CO2FileFull,
        &CalendarFileFull,    &CropFileFull,        &IrrigationFileFull, &ManagementFileFull,  &SoilFileFull,
        &GroundWaterFileFull, &SWCIniFileFull,      &OffSeasonFileFull,  &ObservationsFileFull};
    for (int k = 0; k < ProjectFileEntries && !Changed; ++k)
        if (FileEntryDiffers(run.Entries[k].Name, run.Entries[k].FolderLine, *current[k])) Changed = true;
}

// Walks through the stored project and CopyA in step. The headers are left out, so a new
// description is no change here, and day lines are compared as numbers, without their text. The
// comparison ends with the shorter file, so a different number of runs does not show;
// MergeDayNumbersIntoProject reports that by its return value.
void ProjectWork::ProjectCopyChanged(bool& Changed) const {
    if (Changed) return;
    rt::TextReader project(MultipleProjectFileFull);
    rt::TextReader copy(CopyAFileFull);
    project.SkipLines(HeaderLines);
    copy.SkipLines(HeaderLines);
    auto ended = [&] { return project.Eof() || copy.Eof(); };
    while (!Changed && !ended()) {
        for (int line = 1; line <= DayLines && !Changed && !ended(); ++line)
            if (project.ReadInt() != copy.ReadInt()) Changed = true;
        // A folder line names a folder, however it is written: the shipped "DATA/" and the full path that
        // a rewritten run holds are the same folder, and no change.
        for (int line = 1; line <= EntryLines && !Changed && !ended(); ++line) {
            const std::string a = project.ReadLine(), b = copy.ReadLine();
            // In each entry line % 3 is 1 for the heading, 2 for the name and 0 for the folder.
            if (line % 3 == 0 ? ProjectEntryFolder(a) != ProjectEntryFolder(b) : rt::Trim(a) != rt::Trim(b))
                Changed = true;
        }
    }
}

// Relies on the paths saved by BackupProject, which has to have run before.
void ProjectWork::RestoreProject() const {
    // The project as stored, loaded as the file selection loads it.
    LoadProjectOrThrow(SingleRunProject ? SavedProjectFileFull : SavedMultipleProjectFileFull);
}

// CopyA is erased only when a path for it has been set. The day numbers file falls back on its
// usual name, so one that is still in the folder goes even if ExtractDayNumbers was not called.
void ProjectWork::EraseWorkFiles() const {
    if (!SingleRunProject && !CopyAFileFull.empty()) rt::EraseIfExists(CopyAFileFull);
    rt::EraseIfExists(DayNumbersFileFull.empty() ? SimulFile(DayNumbersFileName) : DayNumbersFileFull);
}
