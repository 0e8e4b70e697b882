#include "environment/Environment.h"

#include "core/Global.h"
#include "core/Groundwater.h"
#include "core/InitialConditions.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"

#include <algorithm>
#include <exception>

namespace {

EnvironmentRefusal RefusalOf(const std::exception& e, const std::string& file) {
    if (const auto* io = dynamic_cast<const rt::InOutError*>(&e))
        return {io->FileName(), io->Line(), io->What()};
    return {file, 0, e.what()};
}

// Runs `step` all or nothing: on failure the state is put back and the failure returned as a refusal.
template <class Step> EnvironmentResult AllOrNothing(const std::string& file, Step step) {
    const SharedStateSnapshot before;
    try {
        step();
        return std::nullopt;
    } catch (const std::exception& e) {
        before.Restore();
        return RefusalOf(e, file);
    }
}

// Twelve compartments of the default thickness, with the soil water they held spread over them.
void ResetCompartmentsToDefault() {
    const int oldCount = std::clamp(NrCompartments, 1, MaxCompartments);
    CompartmentValues oldThickness{}, oldWaterContent{}, oldECe{};
    for (int i = 0; i < oldCount; ++i) {
        oldThickness[i] = SoilCompartments[i].Thickness;
        oldWaterContent[i] = SoilCompartments[i].WaterContent * 100.0;
        oldECe[i] = CompartmentECe(SoilCompartments[i]);
    }
    NrCompartments = 12;
    for (int i = 0; i < NrCompartments; ++i)
        SoilCompartments[i].Thickness = ProgramSettings.DefaultCompartmentThickness;
    TransferProfileToNewCompartments(oldCount, oldThickness, oldWaterContent, oldECe);
}

} // namespace

std::optional<EnvironmentKind> EnvironmentKindOfExtension(const std::string& Extension) {
    static const std::pair<const char*, EnvironmentKind> kinds[] = {
        {"CLI", EnvironmentKind::Climate},     {"CAL", EnvironmentKind::Calendar},
        {"CRO", EnvironmentKind::Crop},        {"IRR", EnvironmentKind::Irrigation},
        {"MAN", EnvironmentKind::Management},  {"SOL", EnvironmentKind::Soil},
        {"GWT", EnvironmentKind::Groundwater}, {"SW0", EnvironmentKind::InitialConditions},
        {"OFF", EnvironmentKind::OffSeason},   {"OBS", EnvironmentKind::Observations},
    };
    for (const auto& [extension, kind] : kinds)
        if (Extension == extension) return kind;
    return std::nullopt;
}

void SettleSoilWater() {
    // A project's run that keeps the previous run's soil water has no initial conditions of its own.
    if (SWCIniFile == KeepSWCName) return;
    TakeInitialConditions();
    FitProfileToGroundwater();
}

void SettleAfterFileChange(EnvironmentKind Kind) {
    switch (Kind) {
    case EnvironmentKind::Crop:
        if (Simulation.ResetProfileAtStart) ResetCompartmentsToDefault();
        {
            // The initial conditions over the new compartments, as loading the crop's files spreads them. The
            // text of "(None)" stays in the language it was given in.
            const std::string description = SWCIniDescription;
            SettleSoilWater();
            if (!FileInUse(SWCIniFile)) SWCIniDescription = description;
            break;
        }
    case EnvironmentKind::Management:
        if (FileInUse(SWCIniFile)) SettleSoilWater();
        break;
    case EnvironmentKind::InitialConditions:
        SettleSoilWater();
        break;
    case EnvironmentKind::Soil:
        // Initial conditions belong to the soil they were given for: a new soil starts at field capacity.
        ChooseNoInitialConditions();
        break;
    case EnvironmentKind::Groundwater:
        FitProfileToGroundwater();
        break;
    default:
        // The other kinds are read whole by their choice and change no later step's result.
        break;
    }
}

void ChooseNoInitialConditions() {
    SWCIniFile = NoFileName;
    SWCIniFileFull = NoFileName;
    SettleSoilWater();
}

EnvironmentResult DeleteEnvironmentFile(EnvironmentKind Kind, const std::string& FullName, bool WasInUse) {
    return AllOrNothing(FullName, [&] {
        rt::EraseFile(FullName);
        // What a file gone from the disk gave is gone with it, also when the dialog is then cancelled.
        if (WasInUse && Kind == EnvironmentKind::InitialConditions) ChooseNoInitialConditions();
    });
}

EnvironmentResult ChangeCompartments(int Count, const CompartmentValues& Thickness, bool ResetAtStart) {
    return AllOrNothing(SoilFileFull, [&] {
        const int oldCount = std::clamp(NrCompartments, 1, MaxCompartments);
        CompartmentValues oldThickness{}, oldWaterContent{}, oldECe{};
        bool changed = std::clamp(Count, 1, MaxCompartments) != oldCount;
        for (int i = 0; i < oldCount; ++i) {
            oldThickness[i] = SoilCompartments[i].Thickness;
            oldWaterContent[i] = SoilCompartments[i].WaterContent * 100.0;
            oldECe[i] = CompartmentECe(SoilCompartments[i]);
        }
        Simulation.ResetProfileAtStart = ResetAtStart;
        NrCompartments = std::clamp(Count, 1, MaxCompartments);
        for (int i = 0; i < NrCompartments; ++i) {
            if (Thickness[i] != SoilCompartments[i].Thickness) changed = true;
            SoilCompartments[i].Thickness = Thickness[i];
        }
        if (!changed) return;
        // The initial conditions in use (RESET), or the water and salt kept (KEEP), over the new
        // compartments: as the crop's road to new compartments does.
        TransferProfileToNewCompartments(oldCount, oldThickness, oldWaterContent, oldECe);
        FitProfileToGroundwater();
    });
}

ProjectRunBlock EnvironmentRunBlock() {
    return CurrentProjectRun(Simulation.CultivationYear);
}

EnvironmentResult LoadEnvironmentRunBlock(const ProjectRunBlock& Run) {
    ProjectContents project;
    project.DescriptionLine = ProjectDescription;
    project.Description = ProjectDescription;
    project.VersionLine = ProjectVersionLine;
    project.Version = 71; // the version this program writes (ProjectVersionLine)
    project.Runs.push_back(Run);
    return AllOrNothing(ProjectFileFull, [&] { LoadProjectRun(project, ProjectFileFull, 1); });
}
