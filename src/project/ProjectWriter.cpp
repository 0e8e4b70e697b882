#include "project/ProjectWriter.h"

#include "core/Global.h"
#include "core/ProgramSettings.h"
#include "core/Project.h"
#include "project/ProjectLoading.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"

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

    // The blocks go into a file beside the project, which takes the project's place once complete: an
    // old project of the same name is never left with only some of the new runs.
    const std::string building = file + ".new~";
    try {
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
            WriteProjectRun(building, r, yearNr);
        }
        SaveProgramSettings(ProgramParametersFileFull);
        rt::RenameFile(building, file);
    } catch (...) {
        rt::EraseIfExists(building);
        throw;
    }
}

} // namespace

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
