#pragma once
// Work files of a project under revision. While the project update window is open the user's project in
// the DATA folder is left alone: a multiple-run project is edited in "CopyA.PRM" in the SIMUL folder, and
// the year of cultivation and the four day numbers of every run travel through "DayNumbers.CCC" to the
// climate, calendar and crop exchange window and back. Only storing the project on leaving touches the
// user's file, and that store replaces the file only once it is complete.
//
// A run block (see core/Project.h) is 47 lines: 5 day lines, then 14 file entries of three lines (heading,
// "   " + name, "   " + folder). The work copy is read and rewritten as blocks (ReadProjectFile,
// WriteProjectFile): a line a routine does not change is written back as it stands. Comparisons take the
// leading integer of a day line and compare entry lines after trimming blanks.
//
// Every failure to read or write a file raises rt::InOutError naming the file and the line; the work files
// and the project then stay as they were before the routine started.
#include "core/EnvironmentRefusal.h"
#include "core/Global.h"
#include "core/Project.h"

#include <array>
#include <string>
#include <vector>

struct RunClimate;

namespace rt {
class TextReader;
class TextWriter;
} // namespace rt

inline constexpr const char* DayNumbersFileName = "DayNumbers.CCC";
inline constexpr const char* CopyAFileName = "CopyA.PRM";
// The version line of a project stored from its work copy; the project reader takes it as it takes 7.1.
inline constexpr const char* EditedProjectVersionLine = "      7.0       : Selvanor Version (April 2021)";

// The kinds that the update window can give every run: entries irrigation (7) to field data (13).
inline constexpr int ApplyToAllKinds = 7;
inline constexpr int FirstApplyToAllEntry = 7;

// Block lines 1 to 5 of a run: the year number of cultivation and the simulation and cropping periods.
struct RunDayNumbers {
    int YearNr = 1;
    int FirstSimDay = 0;
    int LastSimDay = 0;
    int FirstCropDay = 0;
    int LastCropDay = 0;
    bool operator==(const RunDayNumbers&) const = default;
};

// Writes the five day lines of a run exactly as a project file holds them; the date texts follow the
// current language.
void WriteRunDayLines(rt::TextWriter& f, const RunDayNumbers& Run);
// Reads the leading integers of five day lines.
RunDayNumbers ReadRunDayLines(rt::TextReader& f);

// "DayNumbers.CCC" and its like: five day lines per run, no header. The writer replaces the file only
// once it is complete. The reader raises when the file holds fewer than NrRuns runs.
void WriteDayNumbersFile(const std::string& FileName, const std::vector<RunDayNumbers>& Runs);
std::vector<RunDayNumbers> ReadDayNumbersFile(const std::string& FileName, int NrRuns);
// The same, each run's date texts as its own climate gives them (Climates[i] for run i + 1; a run beyond
// them on the climate in use).
void WriteDayNumbersFile(const std::string& FileName, const std::vector<RunDayNumbers>& Runs,
                         const std::vector<RunClimate>& Climates);
// The five day lines of a run, their date texts as Climate gives them (a typical year's without a year).
std::array<std::string, 5> DayLinesOnClimate(const RunDayNumbers& Run, const RunClimate& Climate);
// The day numbers of the first NrRuns runs of a project file (or of its work copy).
std::vector<RunDayNumbers> ReadProjectDayNumbers(const std::string& FileName, int NrRuns);

// Whether a file entry of a project (its name line and folder line) names another file than CurrentFull.
// The entry names "(None)" when its trimmed name is "(None)", else its folder followed by its name;
// a "\" of the folder line is read as "/", as the project reader reads it.
bool FileEntryDiffers(const std::string& NameLine, const std::string& FolderLine,
                      const std::string& CurrentFull);

// Whether two sets of program settings differ in one of the 25 that a project shows and stores with
// itself (crop, field management, soil, air temperature, 10-day/monthly rainfall; reals exactly). The
// others, such as whether the groundwater is constant, which loading a run sets, are not compared.
bool ProjectSettingsDiffer(const rep_param& A, const rep_param& B);

// Which of the files that the exchange window changes it has changed: the climate (with its temperature, ETo,
// rain and CO2 series), the calendar, the crop. Only those go into the runs that the project already holds.
struct ExchangedFiles {
    bool Climate = false;
    bool Calendar = false;
    bool Crop = false;
    bool operator==(const ExchangedFiles&) const = default;
};
// What differs between the run block the shared state stood for when the exchange window opened (Before,
// CurrentProjectRun) and the one it stands for now: a kind counts as changed when one of its entries names
// another file or folder.
ExchangedFiles ExchangedSince(const ProjectRunBlock& Before);

// Why initial conditions cannot go into every run, in the current language: it names the runs that keep
// the soil water of the run before and says how to go on.
std::string InitialConditionsForAllRefusal(const std::vector<int>& KeepingRuns);
// The note that names the runs keeping the soil water of the run before ("Runs 2 to 4 and 6 keep ..."), in
// the current language; an empty text when no run keeps it.
std::string KeepingRunsNote(const std::vector<int>& KeepingRuns);

// The state that the update window keeps about the project it edits, with the routines that create,
// rewrite, compare, store and discard its work files. The window holds one for its lifetime.
class ProjectWork {
public:
    bool SingleRunProject = false;
    std::string SavedProjectFile, SavedProjectFileFull, SavedProjectDescription;
    std::string SavedMultipleProjectFile, SavedMultipleProjectFileFull;
    // Line 1 of every copy of the multiple-run project.
    std::string SavedMultipleProjectDescription;
    int SavedNrRuns = 0;
    rep_param SavedProgramSettings;
    std::string CopyAFileFull; // multiple-run projects only
    std::string DayNumbersFileFull;
    int ShownRun = 1;
    int ShownRunYearNr = 1;
    // Per kind irrigation, field management, soil, groundwater, initial conditions, off-season, field
    // data: the file of the shown run goes into every run.
    std::array<bool, ApplyToAllKinds> ApplyToAll{};
    bool KeepSWCInUse = false;
    bool CloseCheckPending = false;

    // At opening: keeps the project names, descriptions and program settings, and for a multiple-run
    // project the number of runs and the work copy "CopyA.PRM".
    void BackupProject();
    // At opening: "DayNumbers.CCC" from the day lines of every run of the project.
    void ExtractDayNumbers();
    // Target := SavedMultipleProjectDescription followed by the source's version line and runs. A source
    // that is not a project raises rt::InOutError naming it, and Target is left as it was.
    void CopyProjectWithDescription(const std::string& Source, const std::string& Target) const;
    // Target := SavedMultipleProjectDescription, the 7.0 version line, then the source's runs; as the copy,
    // a source that is not a project leaves Target as it was.
    void StoreEditedProject(const std::string& Source, const std::string& Target) const;
    // Whether every run of "CopyA.PRM" names the same folder and file in entry Entry (0..13).
    bool SameFileInAllRuns(int Entry) const;
    // Whether some run of "CopyA.PRM" keeps the soil water of the previous run.
    bool FindKeepSWCRun() const;
    // The runs that keep the soil water of the run before, in order: the shown run as the shared state holds
    // it, the others as "CopyA.PRM" does.
    std::vector<int> RunsKeepingSoilWater() const;

    // Brings "CopyA.PRM" up to date with the window: the shown run from the shared state, the kinds marked
    // ApplyToAll from the shown run into every run, and the day lines of every run from GridRuns (run r at
    // index r - 1, as the window's period grids hold them). A single-run project has no work copy: nothing
    // is done. Fewer grid rows than runs or a shown run outside the runs raise rt::InOutError before any
    // file is touched.
    void RewriteRunsApplyToAll(const std::vector<RunDayNumbers>& GridRuns);

    // After the exchange window was accepted: KeepChecked is its keep choice and NewNrRuns its number of
    // runs. Every run gets the day lines of "DayNumbers.CCC"; the runs the project holds get the climate,
    // calendar and crop of the shared state only as far as Exchanged says the window changed them (a change
    // of days alone leaves each run's files), while added runs take all three from the shared state and the
    // other files of the last run; runs beyond NewNrRuns are dropped.
    // The window offers KeepSWCInUse as the keep choice: a choice left as offered keeps the initial
    // conditions of every existing run; a choice turned on gives KeepSWC to every run after the first,
    // and one turned off gives run 1's initial conditions to the runs that kept the soil water.
    // Returns whether the number of runs changed (it is then stored in Simulation): the window relabels
    // its run totals and resizes its period grids. A number of runs below 1 raises rt::InOutError.
    bool MergeDayNumbersIntoProject(bool KeepChecked, int NewNrRuns, const ExchangedFiles& Exchanged);

    // Single-run project: sets Changed when the project file differs from the shared state in its year
    // number, its periods or one of its files. Never clears it.
    void ProjectRunChanged(bool& Changed) const;
    // Multiple-run project: sets Changed at the first difference between the project file and its work
    // copy, over the runs that both hold. Never clears it.
    void ProjectCopyChanged(bool& Changed) const;

    // Loads the project as stored (LoadProjectOrThrow of its saved full name): its names, run 1 and its
    // program settings. A project that can no longer be loaded (a file of a run changed or gone on disk
    // since the window opened) leaves no project, the initial settings in force, as a project refused
    // when it is chosen leaves the environment, and returns why, naming the project, the run and the line:
    // whatever the disk holds, a window can be left.
    [[nodiscard]] EnvironmentResult RestoreProject() const;

    // Erases "CopyA.PRM" (multiple-run projects) and "DayNumbers.CCC" when present.
    void EraseWorkFiles() const;
};
