#include "project_files/ProjectWriter.h"

#include "core/Compartments.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "core/InitialConditions.h"
#include "core/Management.h"
#include "core/ProgramSettings.h"
#include "core/Project.h"
#include "core/SoilFile.h"
#include "project_files/ProjectLoading.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/TextFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace {

void Take(const ComposedFile& choice, std::string& name, std::string& full) {
    name = choice.Name;
    full = choice.Full;
}

void WriteRuns(const ComposedProject& Project, const std::string& file, bool multiple) {
    Take(Project.Irrigation, IrrigationFile, IrrigationFileFull);
    Take(Project.Management, ManagementFile, ManagementFileFull);
    Take(Project.Soil, SoilFile, SoilFileFull);
    Take(Project.GroundWater, GroundWaterFile, GroundWaterFileFull);
    Take(Project.SWCIni, SWCIniFile, SWCIniFileFull);
    Take(Project.OffSeason, OffSeasonFile, OffSeasonFileFull);
    Take(Project.Calendar, CalendarFile, CalendarFileFull);
    Take(Project.Observations, ObservationsFile, ObservationsFileFull);
    Take(Project.Crop, CropFile, CropFileFull);
    Crop.CropKind = Project.CropKind;
    if (multiple) ProjectDescription = MultipleProjectDescription; // line 1 of the project file
    ProgramParametersFileFull = GetSettingsFileName(file);

    StoreProject(file, [&](const std::string& copy) {
        int yearNr = Project.YearNrFirstRun;
        for (int r = 1; r <= Project.NrRuns; ++r) {
            const ComposedRunPeriods& p = Project.Runs[static_cast<size_t>(r - 1)];
            Simulation.FirstSimDay = p.FirstSimDay;
            Simulation.LastSimDay = p.LastSimDay;
            Crop.FirstCropDay = p.FirstCropDay;
            Crop.LastCropDay = p.LastCropDay;
            if (r > 1) {
                if (Project.KeepSWC) SWCIniFile = KeepSWCName;
                if (Project.CropKind == CropKindForage) {
                    ++yearNr;
                    if (yearNr > Project.Lifetime) yearNr = 1;
                }
            }
            WriteProjectRun(copy, r, yearNr);
        }
    });
}

// What "(None)" gives a kind, measured on the shared state and given back: the step of the kind is the
// one the project loader takes for "(None)".
template <typename Part> bool DiffersFromNone(void (*None)(), Part (*Read)()) {
    const Part held = Read();
    const SharedStateSnapshot before;
    None();
    const Part none = Read();
    before.Restore();
    return !(held == none);
}

struct OffSeasonPart {
    int MulchBefore, MulchAfter, MulchEffect, WettedSurface;
    std::array<rep_IrriEvent, MaxIrriEvents> Before, After;
    double ECwBefore, ECwAfter;
    bool operator==(const OffSeasonPart&) const = default;
};

OffSeasonPart ReadOffSeasonPart() {
    return {FieldManagement.MulchCoverBefore,
            FieldManagement.MulchCoverAfter,
            FieldManagement.OffSeasonMulchEffect,
            ProgramSettings.WettedSurfaceOffSeason,
            IrriBeforeSeason,
            IrriAfterSeason,
            IrriECwBeforeSeason,
            IrriECwAfterSeason};
}

// The kind of table of the groundwater work file: line 3; no file is no table.
int WorkFileGroundwaterKind() {
    const std::string file = GroundwaterFileInUse();
    if (!rt::FileExists(file)) return 0;
    rt::TextReader f(file);
    f.SkipLines(2);
    const int kind = f.ReadInt();
    f.Close();
    return kind;
}

// Initial conditions without a file: the loader gives the soil water the soil file gives its compartments
// (at field capacity, no salt, fitted to the table); water or salt that differ were set without a file.
bool SoilWaterDiffersFromNone() {
    const int held = NrCompartments;
    const std::array<rep_Compartment, MaxCompartments> heldCompartments = SoilCompartments;
    const SharedStateSnapshot before;
    int none = 0;
    std::array<rep_Compartment, MaxCompartments> noneCompartments{};
    try {
        LoadSoilProfile(SoilFileFull);
        FinishSoilProfile();
        // The compartments are the user's, not the initial conditions': "(None)" over the same ones.
        NrCompartments = held;
        for (size_t i = 0; i < heldCompartments.size(); ++i)
            SoilCompartments[i].Thickness = heldCompartments[i].Thickness;
        AssignCompartmentsToHorizons(std::clamp(held, 1, MaxCompartments),
                                     std::clamp(SoilProfile.HorizonCount, 1, MaxHorizons), SoilCompartments);
        SWCIniFile = NoFileName;
        SWCIniFileFull = NoFileName;
        TakeInitialConditions();
        FitProfileToGroundwater();
        none = NrCompartments;
        noneCompartments = SoilCompartments;
    } catch (const rt::InOutError&) {
        before.Restore();
        return false; // no soil to compare with: the soil's own reading names the fault
    }
    before.Restore();
    if (held != none) return true;
    for (size_t i = 0; i < static_cast<size_t>(std::clamp(held, 0, MaxCompartments)); ++i) {
        const rep_Compartment &a = heldCompartments[i], &b = noneCompartments[i];
        if (std::abs(a.WaterContent - b.WaterContent) > 1e-6 || a.SaltDissolved != b.SaltDissolved ||
            a.SaltDeposited != b.SaltDeposited)
            return true;
    }
    return false;
}

} // namespace

std::vector<SettingWithoutFile> SettingsWithoutFile() {
    std::vector<SettingWithoutFile> found;
    if (!FileInUse(IrrigationFile) && IrrigationMode != IrrigationRainfed)
        found.push_back(SettingWithoutFile::Irrigation);
    if (!FileInUse(ManagementFile) &&
        DiffersFromNone<rep_FieldManagement>(&SetFieldManagementToNone, [] { return FieldManagement; }))
        found.push_back(SettingWithoutFile::FieldManagement);
    if (!FileInUse(GroundWaterFile) && WorkFileGroundwaterKind() != 0)
        found.push_back(SettingWithoutFile::Groundwater);
    if (!FileInUse(SWCIniFile) && rt::Trim(SWCIniFile) != KeepSWCName && SoilWaterDiffersFromNone())
        found.push_back(SettingWithoutFile::InitialConditions);
    if (!FileInUse(OffSeasonFile) && DiffersFromNone<OffSeasonPart>(&SetOffSeasonToNone, &ReadOffSeasonPart))
        found.push_back(SettingWithoutFile::OffSeason);
    return found;
}

std::string SettingsWithoutFileMessage(const std::vector<SettingWithoutFile>& Settings) {
    const bool fr = Language == 1;
    std::string text = fr ? "Le projet ne peut pas être créé: un projet ne nomme que des fichiers, et ces "
                            "réglages n'en ont pas:"
                          : "The project cannot be created: a project names files only, and these settings "
                            "have none:";
    for (SettingWithoutFile k : Settings) {
        text += "\r - ";
        switch (k) {
        case SettingWithoutFile::Irrigation:
            text += fr ? "l'irrigation" : "the irrigation";
            break;
        case SettingWithoutFile::FieldManagement:
            text += fr ? "la gestion du champ" : "the field management";
            break;
        case SettingWithoutFile::Groundwater:
            text += fr ? "l'aquifère" : "the groundwater";
            break;
        case SettingWithoutFile::InitialConditions:
            // Under KEEP what differs is the water a run left, not a profile typed in: that is what is named.
            if (!Simulation.ResetProfileAtStart)
                text += fr ? "l'eau et le sel du sol gardés de la simulation précédente (GARDER); "
                             "RÉINITIALISER, dans la fenêtre des compartiments du sol, repart des conditions "
                             "initiales"
                           : "the soil water and salt kept from the previous run (KEEP); RESET, in the soil "
                             "compartments window, starts from the initial conditions again";
            else
                text += fr ? "les conditions initiales" : "the initial conditions";
            break;
        case SettingWithoutFile::OffSeason:
            text += fr ? "les conditions hors saison" : "the off-season conditions";
            break;
        }
    }
    text += fr ? "\rEnregistrez chacun dans un fichier depuis son éditeur (ou choisissez un fichier), puis "
                 "créez le projet."
               : "\rSave each to a file from its editor (or choose a file for it), then create the project.";
    return text;
}

ComposeCheck CheckComposedProject(const ComposedProject& Project) {
    if (Project.NrRuns < 1) return ComposeCheck::NoRuns;
    if (Project.ProjectType == ProjectTypeSuccessiveYears && !FileInUse(ClimFile))
        return ComposeCheck::NoClimate;
    return ComposeCheck::Ok;
}

std::string ComposeCheckMessage(ComposeCheck Check) {
    switch (Check) {
    case ComposeCheck::NoRuns:
        return std::string(LangText("Project can not be created", "Le projet ne peut pas être créé")) + "\r" +
               LangText("Climatic data do not cover full growing cycle",
                        "Les données climatiques ne couvrent pas complètement le cycle de croissance");
    case ComposeCheck::NoClimate:
        return std::string(LangText("Project can not be created", "Le projet ne peut pas être créé")) + "\r" +
               LangText("A climate file should be attributed", "Un fichier climatique devrait être attribué");
    case ComposeCheck::Ok:
        break;
    }
    return std::string();
}

void WriteComposedProject(const ComposedProject& Project) {
    const bool multiple = Project.ProjectType != ProjectTypeSingleRun;
    const std::string file = multiple ? MultipleProjectFileFull : ProjectFileFull;
    if (Project.NrRuns < 1)
        throw rt::InOutError(file, 0,
                             "a project needs at least 1 run, not " + std::to_string(Project.NrRuns));
    if (static_cast<long long>(Project.Runs.size()) < Project.NrRuns)
        throw rt::InOutError(file, 0,
                             "the run calendar holds " + std::to_string(Project.Runs.size()) + " runs, not " +
                                 std::to_string(Project.NrRuns));

    // A setting held without a file would be written as "(None)" and loaded back as another.
    for (SettingWithoutFile k : SettingsWithoutFile()) {
        const ComposedFile& choice = k == SettingWithoutFile::Irrigation          ? Project.Irrigation
                                     : k == SettingWithoutFile::FieldManagement   ? Project.Management
                                     : k == SettingWithoutFile::Groundwater       ? Project.GroundWater
                                     : k == SettingWithoutFile::InitialConditions ? Project.SWCIni
                                                                                  : Project.OffSeason;
        if (!FileInUse(choice.Name)) throw rt::InOutError(file, 0, SettingsWithoutFileMessage({k}));
    }

    // The composer's choices go into the shared state to be written; a failure puts it back as it was.
    const SharedStateSnapshot before;
    try {
        WriteRuns(Project, file, multiple);
        // The new project is loaded as the file selection loads it, so that what the user runs next is
        // what LoadProject gives for this file.
        LoadProjectOrThrow(file);
    } catch (...) {
        before.Restore();
        throw;
    }
}

void StoreProject(const std::string ProjectFull, const std::function<void(const std::string& Copy)>& Write) {
    const std::string settings = GetSettingsFileName(ProjectFull);
    const std::string keptSettings = settings + ".old~";
    const std::string copy = ProjectFull + ".new~";
    const bool settingsExisted = rt::FileExists(settings);
    if (settingsExisted) rt::CopyFile(settings, keptSettings);
    try {
        // The loader reads the settings beside the project before any run: the copy is checked with the
        // settings it will be loaded with.
        SaveProgramSettings(settings);
        rt::EraseIfExists(copy);
        Write(copy);
        // A project its loader refuses (a run that cannot run, a file that is gone) never takes the
        // place of the user's file.
        CheckProjectCopy(copy, ProjectFull);
        rt::RenameFile(copy, ProjectFull);
    } catch (...) {
        rt::EraseIfExists(copy);
        if (settingsExisted)
            rt::RenameFile(keptSettings, settings);
        else
            rt::EraseIfExists(settings);
        throw;
    }
    rt::EraseIfExists(keptSettings);
}

std::string ProjectFileOfFailure(const std::string& Failed, const std::string& ProjectFull) {
    const std::string settings = GetSettingsFileName(ProjectFull);
    // The copy is named as written, or as its writer's own file beside it.
    if (Failed.starts_with(ProjectFull + ".new~")) return ProjectFull;
    for (const std::string& work : {settings, settings + ".old~"})
        if (Failed == work) return ProjectFull;
    return Failed;
}
