#include "project_files/ProjectLoading.h"

#include "core/ClimateFile.h"
#include "core/FileSteps.h"
#include "core/Global.h"
#include "core/InitialConditions.h"
#include "core/InitialSettings.h"
#include "core/ModelHooks.h"
#include "core/ModuleState.h"
#include "core/ProgramSettings.h"
#include "core/Project.h"
#include "core/RunClimate.h"
#include "runtime/FilesRead.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <memory>
#include <optional>
#include <utility>

namespace {

// The shared state a load left, so that the run button does not load run 1 again over the same state.
// Two snapshots never differ by it.
struct LoadedState {
    std::shared_ptr<const SharedStateSnapshot> State;
    bool operator==(const LoadedState&) const { return true; }
};
ModuleState<LoadedState> LoadedShare;

// The refusal of a later run, raised on the line of the project that leads to it: the name of the file
// that was refused, or for a fault of the run's days, the first day of its simulation period.
[[noreturn]] void RefuseRun(const std::string& Project, int RunNr, int Line, const rt::InOutError& Refusal) {
    const std::string file = Refusal.FileName().substr(Refusal.FileName().find_last_of('/') + 1);
    throw rt::InOutError(
        Project, Line,
        "run " + std::to_string(RunNr) + " cannot run: \"" + file + "\"" +
            (Refusal.Line() > 0 ? ", line " + std::to_string(Refusal.Line()) : std::string()) + ": " +
            Refusal.What());
}

// Every run after the first is loaded as the run window loads it, in order (a run that keeps the soil
// water takes it from the run before, and is placed after the days that run ends on once loaded, as the
// runner places it), and its climate held as its start holds it, after the last
// move of its days: a run its files refuse is refused when the project is chosen, naming the run and the
// line, not after the runs before it have run. The state is the one run 1 gave, whatever happens.
void HoldLaterRuns(const ProjectContents& Contents, const std::string& FullName, int Runs) {
    if (Runs < 2) return;
    struct PutBack {
        SharedStateSnapshot first;
        ~PutBack() { first.Restore(); }
    } putBack;
    // Without a climate file a run's load may take its crop into the year the weather is read in, whatever
    // year it is laid in: its days do not order the runs.
    const auto daysOfRun = [] {
        const bool dated = ClimateLinkedToYear();
        return KeptRunBefore{Simulation.FirstSimDay,
                             dated || FileInUse(ClimFile) ? Simulation.LastSimDay + 1 : -9, dated};
    };
    KeptRunBefore before = daysOfRun();
    for (int r = 2; r <= Runs; ++r) {
        const ProjectRunBlock& run = Contents.Runs[static_cast<size_t>(r - 1)];
        const int firstLine = run.FirstLine;
        try {
            LoadProjectRun(Contents, FullName, r);
        } catch (const rt::InOutError& e) {
            if (e.FileName() == FullName) throw; // the project's own line is named already
            int line = firstLine;
            for (const ProjectRunEntry& entry : run.Entries)
                if (entry.IsFile() && entry.Full() == e.FileName()) line = entry.NameLine;
            RefuseRun(FullName, r, line, e);
        }
        KeptRunPlacement placed;
        try {
            placed = PlaceKeptRunAfterRunBefore(&Contents, FullName, r, before);
        } catch (const rt::InOutError& e) {
            if (e.FileName() != FullName || e.Line() > 0) throw;
            throw rt::InOutError(FullName, firstLine + 1, e.What());
        }
        try {
            HoldClimateOfRun(placed.StagesKept);
        } catch (const rt::InOutError& e) {
            RefuseRun(FullName, r, firstLine + 1, e);
        }
        before = daysOfRun();
    }
}

// LoadProject of the project FullName as the bytes of Source give it (Source is FullName but for a copy
// about to take its place). The names are values: the initial settings taken first reset the project's
// names in the shared state, which a caller may have handed in.
ProjectLoadResult LoadProjectAs(const std::string Source, const std::string FullName) {
    RequireModelHooks("The project loader");
    const size_t slash = FullName.find_last_of('/');
    const std::string name = slash == std::string::npos ? FullName : FullName.substr(slash + 1);
    const std::string extension = name.size() >= 3 ? rt::UpperCase(name.substr(name.size() - 3)) : "";
    const bool multiple = extension == "PRM";
    // The project and the files of its run are remembered from the bytes read here, and the files of
    // every run kept for the runs to come.
    const rt::DigestedReads digested;
    rt::KeptReads kept;
    const SharedStateSnapshot before;
    try {
        ProjectContents contents = ReadProjectFile(Source);
        const int runs = multiple ? static_cast<int>(contents.Runs.size()) : 1;
        LoadInitialSettings();
        if (FindMissingRunFile(contents, runs)) return ProjectLoadResult::RunFilesMissing;
        // The project's own settings come before any run is read: what is derived while a run is read
        // (the salt mobility of the soil, the crop's degree-day conversions) must come from them.
        ProgramParametersFileFull = GetSettingsFileName(FullName);
        LoadProgramSettings(ProgramParametersFileFull);
        // The later runs of a project take the files read here (a single run is never loaded again from
        // its project); a copy checked before it takes the file's place is not the project they will load.
        std::optional<rt::KeepingReads> keeping;
        if (multiple && Source == FullName) keeping.emplace(kept);
        if (multiple) {
            MultipleProjectFile = name;
            MultipleProjectFileFull = FullName;
            MultipleProjectDescription = contents.Description;
            // Run 1 is laid on the compartments of every run that keeps the soil water before its initial
            // conditions are spread over them, as REPEAT loads it again: compartments added afterwards would
            // take the water of those above them, not their own horizon's.
            CheckKeepSWCRuns(contents, FullName, runs, Simulation.AnyRunKeepsProfile,
                             Simulation.KeepProfileMaxRootDepth);
            LoadProjectRun(contents, FullName, 1);
            Simulation.IsMultipleRun = true;
            Simulation.RunCount = runs;
            HoldLaterRuns(contents, FullName, runs);
        } else {
            ProjectFile = name;
            ProjectFileFull = FullName;
            ProjectDescription = contents.Description;
            LoadProjectRun(contents, FullName, 1);
        }
        StoreProjectBaseName(name);
        // The project window writes the file over: a hand edit made since is not to be lost unasked. The
        // digest is the one of the bytes parsed above, however many files the runs read since.
        // A copy checked before it takes the file's place leaves the file's own digest as it was.
        if (Source == FullName) RememberFileDigest(FullName, contents.Digest);
        // The runs are loaded from what was read here while the program knows the file unchanged.
        keeping.reset();
        HoldProjectContents(FullName, std::move(contents), std::move(kept));
        LoadedShare.Value.State.reset(); // the state kept holds no earlier one
        LoadedShare.Value.State = std::make_shared<const SharedStateSnapshot>();
    } catch (...) {
        before.Restore();
        throw;
    }
    return ProjectLoadResult::Loaded;
}

// Which file of which run of the project FullName is missing, read from Source (FullName, or a copy about
// to take its place, whose own name tells nothing of the project's kind): every run of a ".PRM" is
// searched, as its load searches them.
std::string MissingFileOfRuns(const std::string& Source, const std::string& FullName) {
    const size_t slash = FullName.find_last_of('/');
    const std::string name = slash == std::string::npos ? FullName : FullName.substr(slash + 1);
    const bool multiple = name.size() >= 3 && rt::UpperCase(name.substr(name.size() - 3)) == "PRM";
    try {
        const ProjectContents contents = ReadProjectFile(Source);
        if (const auto missing =
                FindMissingRunFile(contents, multiple ? static_cast<int>(contents.Runs.size()) : 1))
            return MissingRunFileText(*missing);
    } catch (const rt::InOutError& e) {
        return e.what();
    }
    return std::string();
}

} // namespace

ProjectLoadResult LoadProject(const std::string& FullName) {
    return LoadProjectAs(FullName, FullName);
}

void CheckProjectCopy(const std::string Copy, const std::string FullName) {
    const SharedStateSnapshot before;
    try {
        if (LoadProjectAs(Copy, FullName) == ProjectLoadResult::RunFilesMissing)
            throw rt::InOutError(FullName, 0,
                                 std::string(LangText("Project NOT loaded", "Projet non chargé")) + "\n" +
                                     MissingFileOfRuns(Copy, FullName));
    } catch (...) {
        before.Restore();
        throw;
    }
    before.Restore();
}

std::string MissingProjectFileText(const std::string& FullName) {
    return MissingFileOfRuns(FullName, FullName);
}

void PrepareProjectForRun() {
    // The state the load left is run 1 as loading it again gives it: only a state moved since (another run
    // shown, a file chosen) is loaded again.
    const std::shared_ptr<const SharedStateSnapshot> loaded = LoadedShare.Value.State;
    if (Simulation.IsMultipleRun && FileInUse(MultipleProjectFile) &&
        !(loaded && SharedStateSnapshot() == *loaded))
        LoadProjectRun(MultipleProjectFileFull, 1);
    FitCompartmentsForRun();
}

void LoadProjectOrThrow(const std::string FullName) {
    if (LoadProject(FullName) == ProjectLoadResult::RunFilesMissing)
        throw rt::InOutError(FullName, 0,
                             std::string(LangText("Project NOT loaded", "Projet non chargé")) + "\n" +
                                 MissingProjectFileText(FullName));
}

void LoadProjectForRunning(const std::string& FullName) {
    LoadProjectOrThrow(FullName);
    PrepareProjectForRun();
}
