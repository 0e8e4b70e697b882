#include "project_files/ProjectWorkFiles.h"

#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/InitialSettings.h"
#include "core/ProgramSettings.h"
#include "core/Project.h"
#include "project_files/ProjectLoading.h"
#include "project_files/RunCalendar.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

const char* const KeepSWCNameLine = "   KeepSWC";
const char* const KeepSWCFolderLine = "   Keep soil water profile of previous run";

RunDayNumbers DayNumbersOf(const ProjectRunBlock& Run) {
    return {Run.YearNr, Run.FirstSimDay, Run.LastSimDay, Run.FirstCropDay, Run.LastCropDay};
}

std::array<std::string, 5> DayLinesOf(const RunDayNumbers& r) {
    return ProjectDayLines(r.YearNr, r.FirstSimDay, r.LastSimDay, r.FirstCropDay, r.LastCropDay);
}

// The day lines of runs whose date texts are written as the climate each run names gives them (a day of a
// typical year without its year, a station's day with it), whatever climate is in use. Each climate is read
// once.
class DayLinesOnRunClimates {
public:
    std::array<std::string, 5> Of(const RunDayNumbers& Run, const ProjectRunBlock& Block) {
        const ProjectRunEntry& e = Block[EntryClimate];
        const std::string full = e.IsFile() ? e.Full() : std::string(NoFileName);
        auto it = climates_.find(full);
        if (it == climates_.end()) {
            RunClimate c;
            try {
                c = ClimateOfRun(full);
            } catch (const rt::InOutError&) {
                c = ClimateInUse(); // a climate that cannot be read: loading the run says why
            }
            it = climates_.emplace(full, c).first;
        }
        return DayLinesOnClimate(Run, it->second);
    }

private:
    std::map<std::string, RunClimate> climates_;
};

void SetRunDays(ProjectRunBlock& b, const RunDayNumbers& r, const std::array<std::string, 5>& lines) {
    b.YearNr = r.YearNr;
    b.FirstSimDay = r.FirstSimDay;
    b.LastSimDay = r.LastSimDay;
    b.FirstCropDay = r.FirstCropDay;
    b.LastCropDay = r.LastCropDay;
    b.DayLines = lines;
}

// The entry with its own heading and the name and folder lines of another.
ProjectRunEntry WithFileOf(const ProjectRunEntry& e, const ProjectRunEntry& file) {
    return ProjectEntryOfLines(e.Lines[0], file.Lines[1], file.Lines[2]);
}

// The work copy as the routines that rewrite it read it; it holds at least Runs runs.
ProjectContents ReadWorkCopy(const std::string& FileName, int Runs) {
    ProjectContents copy = ReadProjectFile(FileName);
    if (Runs > static_cast<int>(copy.Runs.size()))
        throw rt::InOutError(FileName, 0, "the project holds no run " + std::to_string(Runs));
    return copy;
}

std::string SimulFile(const char* name) {
    return SimulPath + name;
}

} // namespace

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

void WriteRunDayLines(rt::TextWriter& f, const RunDayNumbers& Run) {
    for (const std::string& line : DayLinesOf(Run))
        f.WriteLn(line);
}

RunDayNumbers ReadRunDayLines(rt::TextReader& f) {
    RunDayNumbers r;
    r.YearNr = f.ReadInt();
    r.FirstSimDay = f.ReadInt();
    r.LastSimDay = f.ReadInt();
    r.FirstCropDay = f.ReadInt();
    r.LastCropDay = f.ReadInt();
    return r;
}

std::array<std::string, 5> DayLinesOnClimate(const RunDayNumbers& Run, const RunClimate& Climate) {
    // The date texts follow the data set in use and its first year: those of the run's climate for the
    // time of the writing.
    const std::string dataSet = ClimDataSetName;
    const int startYear = ClimRecord.PeriodStartYear;
    ClimDataSetName = Climate.DataSet ? "EToRainTempFile" : NoFileName;
    ClimRecord.PeriodStartYear = Climate.StartYear;
    const std::array<std::string, 5> lines = DayLinesOf(Run);
    ClimDataSetName = dataSet;
    ClimRecord.PeriodStartYear = startYear;
    return lines;
}

void WriteDayNumbersFile(const std::string& FileName, const std::vector<RunDayNumbers>& Runs,
                         const std::vector<RunClimate>& Climates) {
    rt::TextWriter f(FileName, rt::TextWriter::Mode::Replace);
    for (size_t i = 0; i < Runs.size(); ++i) {
        if (i < Climates.size())
            for (const std::string& line : DayLinesOnClimate(Runs[i], Climates[i]))
                f.WriteLn(line);
        else
            WriteRunDayLines(f, Runs[i]);
    }
    f.Close();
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

bool FileEntryDiffers(const std::string& NameLine, const std::string& FolderLine,
                      const std::string& CurrentFull) {
    const std::string name = FileNameOfLine(NameLine);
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
    SavedMultipleProjectDescription = MultipleProjectDescription;
    if (!SingleRunProject) {
        SavedNrRuns = Simulation.RunCount;
        CopyAFileFull = SimulFile(CopyAFileName);
        CopyProjectWithDescription(MultipleProjectFileFull, CopyAFileFull);
    }
    SavedProgramSettings = ProgramSettings;
}

void ProjectWork::ExtractDayNumbers() {
    DayNumbersFileFull = SimulFile(DayNumbersFileName);
    // A single-run project holds one run whatever the run counter says.
    const int runs = SingleRunProject ? 1 : Simulation.RunCount;
    WriteDayNumbersFile(
        DayNumbersFileFull,
        ReadProjectDayNumbers(SingleRunProject ? ProjectFileFull : MultipleProjectFileFull, runs));
}

void ProjectWork::CopyProjectWithDescription(const std::string& Source, const std::string& Target) const {
    ProjectContents project = ReadProjectFile(Source); // read whole: the target may be the source
    project.DescriptionLine = SavedMultipleProjectDescription;
    WriteProjectFile(Target, project);
}

void ProjectWork::StoreEditedProject(const std::string& Source, const std::string& Target) const {
    ProjectContents project = ReadProjectFile(Source);
    project.DescriptionLine = SavedMultipleProjectDescription;
    project.VersionLine = EditedProjectVersionLine;
    // The user's project is replaced only by a complete copy.
    WriteProjectFile(Target, project);
}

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

std::vector<int> ProjectWork::RunsKeepingSoilWater() const {
    std::vector<int> runs;
    if (SingleRunProject) return runs;
    const ProjectContents project = ReadProjectFile(CopyAFileFull);
    for (int r = 2; r <= static_cast<int>(project.Runs.size()); ++r) {
        const std::string& name = r == ShownRun
                                      ? SWCIniFile
                                      : project.Runs[static_cast<size_t>(r - 1)][EntryInitialConditions].Name;
        if (rt::Trim(name) == KeepSWCName) runs.push_back(r);
    }
    return runs;
}

std::string InitialConditionsForAllRefusal(const std::vector<int>& KeepingRuns) {
    const bool fr = Language == 1;
    std::string list;
    for (size_t i = 0; i < KeepingRuns.size(); ++i) {
        if (i > 0) list += i + 1 == KeepingRuns.size() ? (fr ? " et " : " and ") : ", ";
        list += std::to_string(KeepingRuns[i]);
    }
    const bool one = KeepingRuns.size() == 1;
    if (fr)
        return "Les conditions initiales ne peuvent pas s'appliquer à toutes les simulations:\r" +
               std::string(one ? "la simulation " : "les simulations ") + list +
               (one ? " garde" : " gardent") +
               " l'eau du sol de la simulation précédente.\r"
               "Pour les donner à toutes les simulations, cliquez d'abord sur \"Edition\" de la période de "
               "simulation et choisissez \"REMETTRE les conditions initiales de la première simulation\", "
               "puis cochez de nouveau la case.";
    return "The initial conditions cannot apply to all runs:\r" + std::string(one ? "run " : "runs ") + list +
           (one ? " keeps" : " keep") +
           " the soil water of the run before.\r"
           "To give them to every run, first click \"Update\" of the simulation period and choose \"RESET to "
           "specified Initial conditions of first run\", then tick the box again.";
}

std::string KeepingRunsNote(const std::vector<int>& KeepingRuns) {
    if (KeepingRuns.empty()) return {};
    const bool fr = Language == 1;
    // Runs that follow each other are named as a span, so that a long project's note stays one line.
    std::vector<std::string> parts;
    for (size_t i = 0; i < KeepingRuns.size();) {
        size_t j = i;
        while (j + 1 < KeepingRuns.size() && KeepingRuns[j + 1] == KeepingRuns[j] + 1)
            ++j;
        const std::string first = std::to_string(KeepingRuns[i]), last = std::to_string(KeepingRuns[j]);
        if (j == i)
            parts.push_back(first);
        else if (j == i + 1) {
            parts.push_back(first);
            parts.push_back(last);
        } else
            parts.push_back(first + (fr ? " à " : " to ") + last);
        i = j + 1;
    }
    std::string list;
    for (size_t k = 0; k < parts.size(); ++k) {
        if (k > 0) list += k + 1 == parts.size() ? (fr ? " et " : " and ") : ", ";
        list += parts[k];
    }
    const bool one = KeepingRuns.size() == 1;
    if (fr)
        return (one ? "La simulation " : "Les simulations ") + list + (one ? " garde" : " gardent") +
               " l'eau du sol de la précédente";
    return (one ? "Run " : "Runs ") + list + (one ? " keeps" : " keep") + " the soil water of the run before";
}

namespace {

// A run written without a CO2 file runs on the default one: the shared state then holds that file, and
// the entry as written is no change (it is kept as written).
bool NoCO2FileRunsOnTheDefault(const ProjectRunEntry& Written, const std::string& StateFull, int Entry) {
    return Entry == EntryCO2 && !FileInUse(Written.Name) &&
           rt::Trim(StateFull) == SimulPath + DefaultCO2FileName;
}

// A run that keeps the soil water of the run before runs on that run's soil, which the shared state then
// names; the run's own soil stays written in its block, so that a run no longer keeping the soil water
// (the runs unlinked) runs on its own soil again.
bool KeptSoilOfShownRun(const ProjectRunBlock& Shown, int Entry) {
    return Entry == EntrySoil && Shown[EntryInitialConditions].Name == KeepSWCName;
}

} // namespace

void ProjectWork::RewriteRunsApplyToAll(const std::vector<RunDayNumbers>& GridRuns) {
    if (SingleRunProject) return;
    const int runs = Simulation.RunCount;
    if (static_cast<long long>(GridRuns.size()) < runs)
        throw rt::InOutError(CopyAFileFull, 0,
                             "the period grids hold " + std::to_string(GridRuns.size()) +
                                 " runs, the project " + std::to_string(runs));
    if (ShownRun < 1 || ShownRun > runs)
        throw rt::InOutError(CopyAFileFull, 0,
                             "run " + std::to_string(ShownRun) + " is not a run of the project");

    ProjectContents copy = ReadWorkCopy(CopyAFileFull, runs);
    copy.Runs.resize(static_cast<size_t>(runs));
    copy.DescriptionLine = SavedMultipleProjectDescription;
    copy.Description = rt::Trim(SavedMultipleProjectDescription);
    const ProjectRunBlock shown = CurrentProjectRun(1);
    DayLinesOnRunClimates dayLines;
    for (int r = 1; r <= runs; ++r) {
        ProjectRunBlock& b = copy.Runs[static_cast<size_t>(r - 1)];
        for (int k = 0; k < ProjectFileEntries; ++k) {
            ProjectRunEntry& e = b.Entries[k];
            const ProjectRunEntry& s = shown.Entries[k];
            if (r == ShownRun && !NoCO2FileRunsOnTheDefault(e, s.Full(), k) && !KeptSoilOfShownRun(shown, k))
                e = s;
            else if (k >= FirstApplyToAllEntry && ApplyToAll[k - FirstApplyToAllEntry])
                e = WithFileOf(e, s); // each run keeps its heading as it stands
        }
        const RunDayNumbers& days = GridRuns[static_cast<size_t>(r - 1)];
        SetRunDays(b, days, dayLines.Of(days, b));
    }
    WriteProjectFile(CopyAFileFull, copy);
}

ExchangedFiles ExchangedSince(const ProjectRunBlock& Before) {
    const ProjectRunBlock now = CurrentProjectRun(1);
    const auto differs = [&](int first, int last) {
        for (int k = first; k <= last; ++k) {
            const ProjectRunEntry &a = Before.Entries[k], &b = now.Entries[k];
            if (a.Name != b.Name || ProjectEntryFolder(a.FolderLine) != ProjectEntryFolder(b.FolderLine))
                return true;
        }
        return false;
    };
    return {differs(EntryClimate, EntryCO2), differs(EntryCalendar, EntryCalendar),
            differs(EntryCrop, EntryCrop)};
}

bool ProjectWork::MergeDayNumbersIntoProject(bool KeepChecked, int NewNrRuns,
                                             const ExchangedFiles& Exchanged) {
    // The window offers KeepSWCInUse as the keep choice: only a choice the user turned over rewrites the
    // initial conditions of the existing runs, so that a run that starts from its own keeps doing so.
    const bool keepTurned = KeepChecked != KeepSWCInUse;
    KeepSWCInUse = KeepChecked;
    const int newRuns = NewNrRuns;
    const int oldRuns = Simulation.RunCount;
    if (newRuns < 1)
        throw rt::InOutError(DayNumbersFileFull, 0,
                             "a project needs at least 1 run, not " + std::to_string(newRuns));
    if (oldRuns < 1)
        throw rt::InOutError(CopyAFileFull, 0,
                             "the project holds no run to take the files of added runs from");

    ProjectContents copy = ReadWorkCopy(CopyAFileFull, oldRuns);
    copy.DescriptionLine = SavedMultipleProjectDescription;
    copy.Description = rt::Trim(SavedMultipleProjectDescription);
    // The runs held get what the window changed; the shared state is the shown run, whose other files may
    // not be those of the other runs (a change of days alone changes days only).
    const ProjectRunBlock exchanged = CurrentProjectRun(1);
    const auto takeExchanged = [&exchanged](ProjectRunBlock& b, const ExchangedFiles& which) {
        for (int k = 0; k <= EntryCrop; ++k) {
            const bool changed = k <= EntryCO2        ? which.Climate
                                 : k == EntryCalendar ? which.Calendar
                                                      : which.Crop;
            if (changed) b.Entries[k] = exchanged.Entries[k];
        }
    };
    // An added run: the climate, calendar and crop of the shared state and the other files of the last run,
    // written as this program writes them.
    ProjectRunBlock added = copy.Runs[static_cast<size_t>(oldRuns - 1)];
    takeExchanged(added, ExchangedFiles{true, true, true});
    for (int k = FirstApplyToAllEntry; k < ProjectFileEntries; ++k) {
        const ProjectRunEntry& e = added.Entries[k];
        added.Entries[k] = ProjectEntryOfLines(ProjectEntryHeading(k), "   " + e.Name, "   " + e.FolderLine);
    }
    ProjectRunEntry& addedIni = added.Entries[EntryInitialConditions];
    if (KeepSWCInUse) addedIni = ProjectEntryOfLines(addedIni.Lines[0], KeepSWCNameLine, KeepSWCFolderLine);

    rt::TextReader days(DayNumbersFileFull);
    std::vector<ProjectRunBlock> runs;
    // Keep turned off: a run that kept the soil water starts from run 1's initial conditions, and so do the
    // added runs after it.
    ProjectRunEntry run1Ini;
    bool keepReplaced = false;
    for (int r = 1; r <= newRuns; ++r) {
        ProjectRunBlock b = r <= oldRuns ? copy.Runs[static_cast<size_t>(r - 1)] : added;
        ProjectRunEntry& ini = b.Entries[EntryInitialConditions];
        if (r <= oldRuns) {
            takeExchanged(b, Exchanged);
            if (r == 1)
                run1Ini = ini;
            else if (keepTurned && KeepSWCInUse)
                ini = ProjectEntryOfLines(ini.Lines[0], KeepSWCNameLine, KeepSWCFolderLine);
            else if (keepTurned && ini.Name == KeepSWCName) {
                ini = WithFileOf(ini, run1Ini);
                keepReplaced = true;
            }
        } else if (keepReplaced) {
            ini = WithFileOf(ini, run1Ini);
        }
        // The day lines as the exchange window wrote them, each run's dates on its own climate.
        std::array<std::string, 5> lines;
        RunDayNumbers d;
        int* const parts[] = {&d.YearNr, &d.FirstSimDay, &d.LastSimDay, &d.FirstCropDay, &d.LastCropDay};
        for (size_t i = 0; i < lines.size(); ++i) {
            lines[i] = days.PeekLine();
            *parts[i] = days.ReadInt();
        }
        SetRunDays(b, d, lines);
        runs.push_back(std::move(b));
    }
    days.Close();
    copy.Runs = std::move(runs);
    WriteProjectFile(CopyAFileFull, copy);

    if (newRuns == oldRuns) return false;
    Simulation.RunCount = newRuns;
    return true;
}

void ProjectWork::ProjectRunChanged(bool& Changed) const {
    const ProjectRunBlock run = ReadProjectFile(ProjectFileFull).Runs.front();
    const RunDayNumbers days = DayNumbersOf(run);
    if (days.YearNr != Simulation.CultivationYear || days.FirstSimDay != Simulation.FirstSimDay ||
        days.LastSimDay != Simulation.LastSimDay || days.FirstCropDay != Crop.FirstCropDay ||
        days.LastCropDay != Crop.LastCropDay)
        Changed = true;
    const std::array<const std::string*, ProjectFileEntries> current = {
        &ClimFileFull,        &TemperatureFileFull, &EToFileFull,        &RainFileFull,        &CO2FileFull,
        &CalendarFileFull,    &CropFileFull,        &IrrigationFileFull, &ManagementFileFull,  &SoilFileFull,
        &GroundWaterFileFull, &SWCIniFileFull,      &OffSeasonFileFull,  &ObservationsFileFull};
    for (int k = 0; k < ProjectFileEntries && !Changed; ++k)
        if (FileEntryDiffers(run.Entries[k].Name, run.Entries[k].FolderLine, *current[k]) &&
            !NoCO2FileRunsOnTheDefault(run.Entries[k], *current[k], k))
            Changed = true;
}

void ProjectWork::ProjectCopyChanged(bool& Changed) const {
    if (Changed) return;
    const ProjectContents project = ReadProjectFile(MultipleProjectFileFull);
    const ProjectContents copy = ReadProjectFile(CopyAFileFull);
    const size_t runs = std::min(project.Runs.size(), copy.Runs.size());
    for (size_t r = 0; r < runs && !Changed; ++r) {
        const ProjectRunBlock &a = project.Runs[r], &b = copy.Runs[r];
        if (DayNumbersOf(a) != DayNumbersOf(b)) Changed = true;
        // A folder line names a folder, however it is written: the shipped "DATA/" and the full path that
        // a rewritten run holds are the same folder, and no change.
        for (int k = 0; k < ProjectFileEntries && !Changed; ++k) {
            const ProjectRunEntry &x = a.Entries[k], &y = b.Entries[k];
            if (rt::Trim(x.Lines[0]) != rt::Trim(y.Lines[0]) || x.Name != y.Name ||
                ProjectEntryFolder(x.FolderLine) != ProjectEntryFolder(y.FolderLine))
                Changed = true;
        }
    }
}

EnvironmentResult ProjectWork::RestoreProject() const {
    // The project as stored, loaded as the file selection loads it.
    try {
        LoadProjectOrThrow(SingleRunProject ? SavedProjectFileFull : SavedMultipleProjectFileFull);
    } catch (const rt::InOutError& e) {
        LoadInitialSettings();
        return EnvironmentRefusal{e.FileName(), e.Line(), e.What()};
    }
    return std::nullopt;
}

void ProjectWork::EraseWorkFiles() const {
    if (!SingleRunProject && !CopyAFileFull.empty()) rt::EraseIfExists(CopyAFileFull);
    rt::EraseIfExists(DayNumbersFileFull.empty() ? SimulFile(DayNumbersFileName) : DayNumbersFileFull);
}
