#pragma once
// Writing the project that the composer window has put together: one run block per run with the
// periods of the composer's run calendar, the program settings file beside the project, and the new
// project loaded as the file selection loads it. The composer shows the save-as dialog, which sets
// the project's name, full name and description, before it asks for the writing.
#include <functional>
#include <string>
#include <vector>

inline constexpr int ProjectTypeSuccessiveYears = 0; // ".PRM"
inline constexpr int ProjectTypeSingleRun = 2;       // ".PRO"

// A file chosen in the composer: its name and full name.
struct ComposedFile {
    std::string Name;
    std::string Full;
};

// The simulation and cropping periods of a run, as the composer's period grids hold them.
struct ComposedRunPeriods {
    int FirstSimDay = 0;
    int LastSimDay = 0;
    int FirstCropDay = 0;
    int LastCropDay = 0;
};

struct ComposedProject {
    int ProjectType = ProjectTypeSingleRun;
    int NrRuns = 0;
    int YearNrFirstRun = 1;
    int Lifetime = 1;
    int CropKind = 0;
    // "KEEP final conditions of previous run": every run after the first keeps the soil water.
    bool KeepSWC = false;
    ComposedFile Irrigation, Management, Soil, GroundWater, SWCIni, OffSeason, Calendar, Observations, Crop;
    std::vector<ComposedRunPeriods> Runs; // run r at index r - 1
};

// Why a project cannot be made; ComposeCheck::Ok when it can. The climate file is the shared one.
enum class ComposeCheck { Ok, NoRuns, NoClimate };
ComposeCheck CheckComposedProject(const ComposedProject& Project);
// The message of a failed check in the current language (empty for Ok).
std::string ComposeCheckMessage(ComposeCheck Check);

// The kinds of setting that the main window can hold without a file of their own. A project names files
// only: such a setting would be loaded back as "(None)" gives it, so a project cannot be composed of it.
enum class SettingWithoutFile { Irrigation, FieldManagement, Groundwater, InitialConditions, OffSeason };
// The settings of the shared state that are held without a file and differ from what "(None)" gives for
// their kind, in project order. Reads the groundwater work file; changes nothing.
std::vector<SettingWithoutFile> SettingsWithoutFile();
// Why such settings cannot go into a project, naming each and saying how to go on, in the current language.
std::string SettingsWithoutFileMessage(const std::vector<SettingWithoutFile>& Settings);

// Writes the project and its program settings (StoreProject) and loads it with LoadProject
// (LoadProjectOrThrow). The project file replaces an old one only once every run block is written and the
// loader takes them; a failure raises rt::InOutError and leaves an old project of that name as it was. Fewer
// run periods than runs raise rt::InOutError before anything is written, and so do settings held without a
// file (SettingsWithoutFile) that the project would name "(None)".
void WriteComposedProject(const ComposedProject& Project);

// The one road by which a project file is stored, by the composer and the update window alike: the program
// settings go into the settings file beside the project (GetSettingsFileName), Write puts the whole project
// into the file it is given beside the project, and that copy is loaded as the project would be
// (CheckProjectCopy: every run, with those settings). Only a copy the loader takes replaces the project;
// loading it is the caller's. A failure raises rt::InOutError (ProjectFileOfFailure names the file a person
// knows) and leaves the bytes of the project and of its settings file as they were, and no work file behind.
// The project's name is a value: the check of the copy resets the names of the shared state, which a
// caller may pass (MultipleProjectFileFull), and is made with the settings of this project.
void StoreProject(std::string ProjectFull, const std::function<void(const std::string& Copy)>& Write);

// The file a person knows a failed save of the project ProjectFull by: the project itself where the failure
// names a file the program writes only on the way to it (the project put together beside it, its program
// settings file, the copy kept of that file); any other file, such as a run's file read back, keeps its name.
std::string ProjectFileOfFailure(const std::string& Failed, const std::string& ProjectFull);
