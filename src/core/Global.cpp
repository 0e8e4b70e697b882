/*
 * Holds the program's one model state and the operations that treat it as a whole: reset, copy,
 * compare and put back. Each operation handles the ModelState record first and then the shares of
 * the registered modules. A snapshot pairs those shares with RegisteredModuleStates() by position,
 * so it relies on the same modules in the same order from its taking to its use. The small
 * file-name helpers keep "(None)" in one exact spelling, which FileInUse compares literally.
 */
#include "core/Global.h"

#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <utility>

ModelState SharedState;

const std::array<int, 12> DaysInMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

namespace {

// The description is stored as plain text in the language of the moment, so a later change of
// Language does not translate it.
void SetFile(std::string& name, std::string& full, std::string& description, const std::string& fileName,
             const std::string& fullName, const char* en, const char* fr) {
    name = fileName;
    full = fullName;
    description = LangText(en, fr);
}

void SetNoFile(std::string& name, std::string& full, std::string& description, const char* en,
               const char* fr) {
    SetFile(name, full, description, NoFileName, NoFileName, en, fr);
}

} // namespace

std::string FileNameOfLine(std::string_view line) {
    // A blank line gives an empty name, not NoFileName, and FileInUse counts an empty name as a
    // file.
    const std::string_view name = rt::TrimView(line);
    return rt::SameText(name, NoFileName) ? std::string(NoFileName) : std::string(name);
}

bool NamesNoFile(const std::string& name) {
    return rt::SameText(rt::TrimView(name), NoFileName);
}

bool IsBuiltInDefaultFile(const std::string& FullName) {
    // The whole path is compared, so a DEFAULT.SOL in another folder is not a built-in one.
    for (const char* name : {"DEFAULT.SOL", "DEFAULT.CRO"})
        if (rt::SameText(FullName, SimulPath + name)) return true;
    return false;
}

std::string ShownFileName(const std::string& name) {
    return name == NoFileName ? LangText("(None)", "(Aucun)") : name;
}

void ResetSharedState() {
    // The assignment below would empty the folders, and the default paths further down are built
    // from SimulPath, so they are put back before any path is set.
    rep_Folders folders = std::move(SharedState.Folders);
    SharedState = ModelState{};
    SharedState.Folders = std::move(folders);
    OutputFilesSelected.fill(true);

    SetFile(SoilFile, SoilFileFull, SoilDescription, "DEFAULT.SOL", SimulPath + "DEFAULT.SOL",
            "deep loamy soil profile", "sol limoneux profond");
    SetNoFile(CalendarFile, CalendarFileFull, CalendarDescription,
              "No calendar for the Seeding/Planting year",
              "Pas de calendrier pour l'année de Semis/Plantation");
    SetFile(CropFile, CropFileFull, CropDescription, "DEFAULT.CRO", SimulPath + "DEFAULT.CRO",
            "a generic crop", "culture générique");
    SetNoFile(ClimFile, ClimFileFull, ClimDescription, "Specify climatic data when Running Selvanor",
              "Spécifier les données climatiques lors de l'exécution de Selvanor");
    ClimDataSetName = NoFileName;
    ClimDataSetDescription.clear();
    SetNoFile(EToFile, EToFileFull, EToDescription, "Specify ETo data when Running Selvanor",
              "Spécifier ETo lors de l'exécution de Selvanor");
    SetNoFile(RainFile, RainFileFull, RainDescription, "Specify Rain data when Running Selvanor",
              "Préciser les précipitations lors de l'exécution de Selvanor");
    TemperatureFile = NoFileName;
    TemperatureFileFull = NoFileName;
    // The text is composed once from the settings just reset, both 0.0 here; a later change of the
    // default temperatures does not reach it.
    TemperatureDescription =
        "Default temperature data: Tmin = " + rt::Trim(rt::FormatReal(ProgramSettings.DefaultTmin, 8, 1)) +
        " and Tmax = " + rt::Trim(rt::FormatReal(ProgramSettings.DefaultTmax, 8, 1)) + " °C";
    CO2File = "MaunaLoa.CO2";
    CO2FileFull = SimulPath + CO2File;
    CO2Description.clear();
    SetNoFile(IrrigationFile, IrrigationFileFull, IrrigationDescription, "Rainfed cropping",
              "Culture pluviale");
    SetNoFile(ManagementFile, ManagementFileFull, ManagementDescription, "No specific field management",
              "Pas de gestion du champ spécifique");
    SetNoFile(SWCIniFile, SWCIniFileFull, SWCIniDescription, "Soil water profile at Field Capacity",
              "Profil de sol à la capacité au champ");
    SetNoFile(ProjectFile, ProjectFileFull, ProjectDescription, "No specific project",
              "Pas de projet spécifique");
    // Copies the "no project" values, so this must come after ProjectFile has been set.
    MultipleProjectFile = ProjectFile;
    MultipleProjectFileFull = ProjectFileFull;
    MultipleProjectDescription = ProjectDescription;
    SetNoFile(OffSeasonFile, OffSeasonFileFull, OffSeasonDescription, "No specific off-season conditions",
              "Pas de conditions spécifiques hors saison");
    SetNoFile(GroundWaterFile, GroundWaterFileFull, GroundWaterDescription, "no shallow groundwater table",
              "pas de nappe peu profonde");
    SetNoFile(ObservationsFile, ObservationsFileFull, ObservationsDescription, "No field observations",
              "Pas de données de terrain");
    ProgramParametersFileFull.clear();

    for (rep_Compartment& c : SoilCompartments)
        c.Thickness = ProgramSettings.DefaultCompartmentThickness;
    // The modules come last, so that a Reset that looks at the model state finds it complete.
    for (ModuleStateBase* module : RegisteredModuleStates())
        module->Reset();
}

SharedStateSnapshot::SharedStateSnapshot() : SharedStateSnapshot(SharedState) {}

SharedStateSnapshot::SharedStateSnapshot(ModelState model) : model_(std::move(model)) {
    for (const ModuleStateBase* module : RegisteredModuleStates())
        modules_.push_back(module->Save());
}

// Members are compared by value, so a NaN in the model state makes even a snapshot and its own
// copy unequal.
bool SharedStateSnapshot::operator==(const SharedStateSnapshot& other) const {
    if (!(model_ == other.model_)) return false;
    const std::vector<ModuleStateBase*>& modules = RegisteredModuleStates();
    for (size_t i = 0; i < modules.size(); ++i)
        if (!modules[i]->SavedEqual(modules_[i].get(), other.modules_[i].get())) return false;
    return true;
}

void SharedStateSnapshot::Restore() const {
    // Assigning in place keeps the references of Global.h valid. Unlike a reset, this also brings
    // back the folders and the language of the snapshot; KeepOverEnvironment puts the session's
    // own over them afterwards.
    SharedState = model_;
    const std::vector<ModuleStateBase*>& modules = RegisteredModuleStates();
    for (size_t i = 0; i < modules.size(); ++i)
        modules[i]->Restore(modules_[i].get());
}
