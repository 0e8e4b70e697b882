#pragma once
// Project files: a single-run project (".PRO") or a multiple-run project (".PRM"). After a description
// line and a version line, every run is a block of 47 lines: the year of cultivation, the simulation and
// cropping periods, and 14 file entries of three lines each (a heading, the file name, its folder), in
// the order climate, temperature, ETo, rain, CO2, calendar, crop, irrigation, field management, soil,
// groundwater, initial conditions, off-season, field data. "(None)" names no file; the initial
// conditions may be "KeepSWC" (keep the soil water that the previous run left).
//
// A file name in a project is a plain name: a name holding a folder separator, "." or ".." is refused,
// so that a project can only name files inside the folders it gives. Folder lines written by the
// Windows program end with "\"; every "\" of a folder line is read as "/".
#include "core/Global.h"
#include "core/KeptSeason.h"
#include "runtime/FilesRead.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr int ProjectHeaderLines = 2; // description and version
inline constexpr int ProjectRunLines = 47;   // lines of one run block
inline constexpr int ProjectFileEntries = 14;
inline constexpr const char* ProjectVersionLine = "      7.1       : Selvanor Version (August 2023)";
// What a window shows as the description of a run that keeps the soil water of the run before, in the
// chosen language (the project file and SWCIniDescription keep the English text).
std::string KeptSoilWaterDescription();

// The file entries of a run block in their order; Present[k] of CheckProjectRunFiles is entry k.
enum ProjectEntry {
    EntryClimate,
    EntryTemperature,
    EntryETo,
    EntryRain,
    EntryCO2,
    EntryCalendar,
    EntryCrop,
    EntryIrrigation,
    EntryManagement,
    EntrySoil,
    EntryGroundwater,
    EntryInitialConditions,
    EntryOffSeason,
    EntryObservations
};

// The heading line of file entry Entry as a project file writes it ("" for no entry).
const char* ProjectEntryHeading(int Entry);

// A file entry of a run block as the project names it: the trimmed name, and for a file (neither "(None)"
// nor "KeepSWC") the folder its folder line names (see ProjectEntryFolder).
struct ProjectRunEntry {
    std::string Name;
    std::string Folder;
    std::string FolderLine; // the trimmed folder line as the file holds it
    int NameLine = 0;       // line of the name in the project file (from 1)
    // The heading, name and folder lines as the file holds them: a project written back from its blocks
    // is the file it was read from, byte for byte.
    std::array<std::string, 3> Lines;
    bool IsFile() const { return FileInUse(Name) && Name != KeepSWCName; }
    std::string Full() const { return Folder + Name; }
};

// The entry that a heading, a name line and a folder line stand for, read as ReadProjectFile reads them
// (NameLine 0).
ProjectRunEntry ProjectEntryOfLines(std::string Heading, std::string NameLine, std::string FolderLine);

// One run block as the project file holds it.
struct ProjectRunBlock {
    int YearNr = 1;
    int FirstSimDay = 0, LastSimDay = 0, FirstCropDay = 0, LastCropDay = 0;
    std::array<std::string, 5> DayLines; // as the file holds them
    std::array<ProjectRunEntry, ProjectFileEntries> Entries;
    // The line of the year of cultivation in the project file it was read from (from 1); 0 for a block not
    // read from a file. The day lines follow it.
    int FirstLine = 0;
    const ProjectRunEntry& operator[](ProjectEntry e) const { return Entries[e]; }
};

// A whole project file, read once: its description (trimmed line 1), its version as Round(10 x V) and
// every complete run block (a partial block at the end is not read).
struct ProjectContents {
    std::string Description;
    long long Version = 0;
    std::vector<ProjectRunBlock> Runs;
    std::string DescriptionLine, VersionLine; // as the file holds them
    // A digest of the bytes parsed (rt::DigestOfBytes), so that the file is remembered as what was read,
    // not as what a second reading finds; none for contents not read from a file.
    std::optional<std::uint64_t> Digest;
    // What the disk told of the file right after the read: a later stamp tells a file changed since.
    std::optional<rt::FileStamp> Stamp;
};

// Reads a project file, opening it once; a missing file, a file without a complete run or a malformed
// line raises rt::InOutError naming the file and the line.
ProjectContents ReadProjectFile(const std::string& FileName);

// Keeps the contents of FileName that a load read (their Digest and Stamp known): LoadProjectRun(FileName,
// RunNr) then takes its run from them instead of reading the project again, as long as the digest the
// program remembers of FileName (RememberFileDigest) is theirs and the disk shows the file as it was read.
// A write of the file by the program or by hand changes one or the other, and the file is read again. The
// files the load read for its runs (Files) are taken alike: a run loaded from the contents kept opens only
// the files whose stamp on disk is no longer the one they were kept with, or that the program has known
// with other bytes since. The contents go with the shared state's snapshots, as the digests of the files
// read do; a reset drops them.
void HoldProjectContents(const std::string& FileName, ProjectContents Contents, rt::KeptReads Files = {});

// Writes a project from its blocks: the header lines and every line of every run as the contents hold
// them, so that a project read and written back is the same file. FileName is replaced only once the
// whole project is written.
void WriteProjectFile(const std::string& FileName, const ProjectContents& Project);

// The soil entry run RunNr runs on: its own, or for a run that keeps the soil water of the run before, that
// of the nearest run before it that loads its own soil. The project holds at least one run.
const ProjectRunEntry& SoilEntryInUse(const ProjectContents& Project, int RunNr);

// Whether the cropping period FirstCropDay..LastCropDay has at least one day within the simulation period
// FirstSimDay..LastSimDay: a run without one would simulate a season with no crop. The project reader and
// the simulation-period window refuse the same periods by this one test.
bool CropHasDayInSimulation(int FirstCropDay, int LastCropDay, int FirstSimDay, int LastSimDay);

// The five day lines of a run block as a project file writes them, the dates in the current language.
std::array<std::string, 5> ProjectDayLines(int YearNr, int FirstSimDay, int LastSimDay, int FirstCropDay,
                                           int LastCropDay);
// The run block the shared state stands for (its periods and current files, year of cultivation YearNr),
// as WriteProjectRun writes it.
ProjectRunBlock CurrentProjectRun(int YearNr);

// The complete run blocks of a project file of LineCount lines (0 when not even one is complete).
int CompleteProjectRuns(long long LineCount);

// A file named in a run that cannot be found (or that is not a plain file name).
struct MissingRunFile {
    int Run = 0;
    ProjectEntry Entry = EntryClimate;
    std::string Name;
    std::string Folder;
};

// The first file named in the first NrRuns runs that does not exist, in run and entry order; "(None)" and
// "KeepSWC" are not looked for (as CheckProjectRunFiles).
std::optional<MissingRunFile> FindMissingRunFile(const ProjectContents& Project, int NrRuns);

// What the user reads about a missing file in the current language: the run, the kind of file, its name
// and the folder it was looked for in.
std::string MissingRunFileText(const MissingRunFile& Missing);

// The folder a folder line of a project names: every "\\" read as "/", and a relative folder ("DATA/",
// neither "/..." nor "C:...") taken inside the program folder, so that a project shipped with the program (or
// moved with it) finds its files wherever the program lies. The folder ends with "/" whether or not the line
// does ("DATA" names "DATA/").
std::string ProjectEntryFolder(const std::string& FolderLine);
// The folder of a current file as a project stores it: the full path without the name (ending with the
// separator), taken from the program folder ("DATA/") when it lies inside it (ProjectEntryFolder reads it
// back); "(None)" gives the full path as it is.
std::string FolderOfFile(const std::string& FileName, const std::string& FileFull);

// Writes one run block from the shared state. Run 1 creates the file (replacing an old one only once it
// is complete) with ProjectDescription and the version line; any later run is appended. A run number
// below 1 raises rt::InOutError.
void WriteProjectRun(const std::string& FileName, int RunNr, int YearNr);

// Loads run RunNr of a project into the shared state: periods, every file of the run and the state that
// follows from them (climate records, crop timings, soil and compartments, initial soil water,
// groundwater of the first day). A run that the file does not hold, a malformed block or a file named in
// the run that does not exist raises rt::InOutError before the shared state is touched; the error names
// the missing file.
void LoadProjectRun(const std::string& FileName, int RunNr);
// The same from a project already read; FileName is the file it was read from, named in errors.
void LoadProjectRun(const ProjectContents& Project, const std::string& FileName, int RunNr);
// Run RunNr loaded as LoadProjectRun loads it, had its four days been written DaysLater days later: its
// simulation and cropping periods move together, and the crop is timed from its new first day.
void LoadProjectRunMoved(const std::string& FileName, int RunNr, int DaysLater);

// How a run that keeps the soil water was placed after the run before it (PlaceKeptRunAfterRunBefore).
struct KeptRunPlacement {
    int DaysLater = 0; // moved whole so many days later; 0: on its own days
    bool CutByData =
        false; // moved past the last day of dated climate data, its simulation and crop end there
    bool StagesKept = false; // so cut, its degree-day crop keeps the stage lengths in days it was loaded with
};
// Run RunNr, loaded, keeps the soil water of Before, the run before it: a run that starts on what the run
// before leaves simulates none of its days again. Its crop starting before Before.EndedPast, it is moved
// whole, crop and simulation, so that its crop starts on that day (LoadProjectRunMoved, from the project held
// or read from FileName, or from *Project); its simulation starting before that day, it starts there. The
// one rule of the loader, which places each run after the run before as it ends on the days loaded, and of
// the runner, on the days run. The days of two runs compare when both climates have dated years, or both
// have none (a typical year), whose runs are laid in successive years 1901, 1902, ...; there a run lying
// wholly before the run before is an earlier year of the same weather, taken as the season after it, and
// keeps its days. A run before without a climate file, whose load may take its crop into 1901 whatever year
// it is laid in, is followed only when it went past its days (the runner's late germination). A run moved
// past the last day of dated climate data ends there; one left without a day of it is refused, naming the run
// before. A run that keeps no soil water is left as it is.
KeptRunPlacement PlaceKeptRunAfterRunBefore(const ProjectContents* Project, const std::string& FileName,
                                            int RunNr, const KeptRunBefore& Before);

// The trimmed first line of a file.
void ReadFileDescription(const std::string& FileName, std::string& Description);

// OutputFilePrefix := the trimmed project file name without its dot and extension (4 characters).
void StoreProjectBaseName(const std::string& FileName);

// The runs of a project as ReadProjectFile reads them (a partial block at the end is no run); a file that
// cannot be read as a project raises rt::InOutError naming it.
void CountProjectRuns(const std::string& FileName, int& Count);
int CountProjectRuns(const std::string& FileName);

// Whether every file named in run RunNr exists ("(None)" and "KeepSWC" are not looked for). A name that
// is not a plain file name counts as missing. A run the file does not hold raises rt::InOutError.
void CheckProjectRunFiles(const std::string& FileName, int RunNr, bool& AllPresent,
                          std::array<bool, ProjectFileEntries>& Present);
// Entry k is false when the run names a file there that does not exist or is not a plain file name.
std::array<bool, ProjectFileEntries> RunFilesPresent(const ProjectRunBlock& Run);

// Whether some run among the first NrRuns keeps the soil water of the previous run, and then the deepest
// rooting (m) that the soil of run 1 allows the crops of all those runs (-9.0 when no run keeps it). The
// shared soil state is left exactly as it was, also when a file cannot be read.
void CheckKeepSWCRuns(const std::string& FileName, int NrRuns, bool& AnyKeep, double& MaxRootDepth);
void CheckKeepSWCRuns(const ProjectContents& Project, const std::string& FileName, int NrRuns, bool& AnyKeep,
                      double& MaxRootDepth);

// Extends the compartments to the depth the crop's roots can reach: its maximum rooting depth, or the
// profile's rooting limit when a restrictive layer stops the roots above it, never deeper than the
// maximum rooting depth. Depths are compared in whole millimetres. Returns whether the compartments were
// extended.
bool FitCompartmentsToCropRooting();

// Extends the compartments to the deepest rooting the run needs: the deepest rooting over the runs of a
// project whose runs keep the soil water when the compartments do not reach it, else as
// FitCompartmentsToCropRooting. Returns whether the compartments were extended.
bool FitCompartmentsToRootingDepth();

// The one fit of the compartments to the run: they are extended to the rooting depth the run needs
// (FitCompartmentsToRootingDepth); after an extension in a project whose runs do not keep the soil water,
// field capacity follows the groundwater and a profile at field capacity is set to it again. Returns
// whether the compartments were extended. The run button fits by this, and the main window before it
// shows the initial conditions.
bool FitCompartmentsForRun();
