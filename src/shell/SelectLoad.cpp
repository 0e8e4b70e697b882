// Loading the file chosen in the selection dialog into the shared state, kind by kind.
#include "shell/Select.h"

#include "core/ClimateFile.h"
#include "core/CropChoice.h"
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/DayNumbers.h"
#include "core/Fertility.h"
#include "core/FileHeads.h"
#include "core/FileSteps.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "core/InitialConditions.h"
#include "core/InitialSettings.h"
#include "core/Management.h"
#include "core/Project.h"
#include "core/SoilFile.h"
#include "core/TempProcessing.h"
#include "dialogs/SelectSimple.h"
#include "environment/ClimateEnvironment.h"
#include "environment/Environment.h"
#include "project_files/ProjectLoading.h"
#include "runtime/Files.h"
#include "runtime/FilesRead.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <array>
#include <exception>
#include <initializer_list>

namespace {

std::string ClimateNoneDescription() {
    return LangText("Specify climatic data when Running Selvanor",
                    "Spécifier les données climatiques lors de l'exécution de Selvanor");
}

void ShowProjectNotLoaded(const std::string& FullName) {
    ui::ShowMessage(
        std::string(LangText(SErrorEN, SErrorFR)) + "\n" +
        LangText("Project NOT loaded", "Projet non chargé") + "\n" +
        LangText("Missing Environment and/or Simulation file(s)",
                 "Fichier(s) d'Environnement et/ou de Simulation manquant(s)") +
        "\n" + MissingProjectFileText(FullName) + "\n" +
        LangText(" 'Display content' in 'Select project file' menu for list of missing files",
                 " 'Afficher contenu' dans le menu 'Sélectionner Fichier de projet' pour la liste "
                 "des fichiers manquants"));
}

} // namespace

bool TSelectMenu::LoadSelection() {
    const std::string kind = FileExtEdit.Text();
    const std::string chosen = SelectedFileName;
    const SharedStateSnapshot before;
    // The file chosen is remembered from the bytes read here.
    const rt::DigestedReads digested;
    try {
        if (kind == "CLI")
            LoadSelectedClimateFile();
        else
            LoadSelectedFile();
        return true;
    } catch (const std::exception& e) {
        before.Restore();
        FileExtEdit.SetText(kind);
        SelectedFileName = chosen;
        // The error may name another file than the one chosen (a climate's series, a project's run file),
        // or the chosen one with its folder: every refusal ends by naming the file chosen, as its kind.
        ui::ShowMessage(std::string(LangText(SErrorEN, SErrorFR)) + "\n" + ui::Application::ExceptionText(e) +
                        "\n" + FileOfKindText(kind) + ": " + chosen);
        return false;
    }
}

// A file chosen again is read again only when its bytes changed since it was read (a hand edit): the
// state it gave otherwise stands, with what the windows set over it.
void TSelectMenu::LoadSelectedFile() {
    const std::string kind = FileExtEdit.Text();
    const std::string& name = SelectedFileName;
    const bool none = !FileInUse(name);
    auto full = [&](const std::string& folder) { return none ? std::string(NoFileName) : folder + name; };

    if (kind == "SOL") {
        if (name == SoilFile && !FileChangedSinceRead(SoilFileFull)) return;
        TakeSoilFile(name, full(name == "DEFAULT.SOL" ? SimulPath : DataPath));
        RaiseIfRefused(SettleAfterFileChange(EnvironmentKind::Soil));
    } else if (kind == "GWT") {
        if (name == GroundWaterFile && !FileChangedSinceRead(GroundWaterFileFull)) return;
        TakeGroundwaterFile(name, full(DataPath));
    } else if (kind == "MAN") {
        if (name == ManagementFile && !FileChangedSinceRead(ManagementFileFull)) return;
        TakeManagementFile(name, full(DataPath));
        RaiseIfRefused(SettleAfterFileChange(EnvironmentKind::Management));
    } else if (kind == "OFF") {
        if (name == OffSeasonFile && !FileChangedSinceRead(OffSeasonFileFull)) return;
        TakeOffSeasonFile(name, full(DataPath));
    } else if (kind == "IRR") {
        TakeIrrigationFile(name, full(DataPath));
    } else if (kind == "SW0") {
        // The loader's step, fitted to the water table in use; a file that cannot be read is refused while
        // the user can still choose another.
        TakeInitialConditionsFile(name, full(DataPath));
        FitProfileToGroundwater();
    } else if (kind == "CRO") {
        if (name == CropFile && !FileChangedSinceRead(CropFileFull)) return;
        // A crop the temperatures cannot time is refused (LoadSelection gives the crop in use back).
        TakeCropFile(name, (name == "DEFAULT.CRO" ? SimulPath : DataPath) + name);
        RaiseIfRefused(SettleAfterFileChange(EnvironmentKind::Crop));
    } else if (kind == "PLU" || kind == "ETo" || kind == "TMP") {
        const std::string& file = kind == "PLU" ? RainFile : kind == "ETo" ? EToFile : TemperatureFile;
        const std::string& fileFull = kind == "PLU"   ? RainFileFull
                                      : kind == "ETo" ? EToFileFull
                                                      : TemperatureFileFull;
        if (name == file && !FileChangedSinceRead(fileFull)) return;
        const std::string noFile =
            kind == "PLU"   ? LangText("Specify Rain data when Running Selvanor",
                                       "Préciser les précipitations lors de l'exécution de Selvanor")
            : kind == "ETo" ? LangText("Specify ETo data when Running Selvanor",
                                       "Spécifier ETo lors de l'exécution de Selvanor")
                            : DefaultTemperatureDescription();
        // The climate window's choice of a series too; a crop timed in degree-days that the new series
        // cannot time refuses it as one that cannot be read (the whole choice is undone by LoadSelection).
        if (const EnvironmentResult refused = ChooseClimateSeries(*ClimateSeriesKindOf(kind), name, noFile))
            throw rt::InOutError(refused->File, refused->Line, refused->Text);
    } else if (kind == "CO2") {
        if (name == CO2File) return;
        CO2File = name;
        CO2FileFull = full(name == "MaunaLoa.CO2" ? SimulPath : DataPath);
        LoadCO2Description(CO2FileFull, CO2Description);
    } else if (kind == "PRO" || kind == "PRM") {
        // Leaving the dialog without a project while none was loaded keeps the files chosen one by one;
        // leaving it without one while one was loaded undoes it.
        if (none) {
            if (FileInUse(ProjectFile) || FileInUse(MultipleProjectFile)) LoadInitialSettings();
            return;
        }
        if (LoadProject(DataPath + name) == ProjectLoadResult::RunFilesMissing)
            ShowProjectNotLoaded(DataPath + name);
    } else if (kind == "OBS") {
        TakeObservationsFile(name, full(ObsPath));
    } else if (kind == "CAL") {
        // No calendar while there is none already: the onset stays as it is.
        if (none && !FileInUse(CalendarFile)) return;
        // The calendar is taken as the project loader takes it; the crop's start then follows it from the day
        // it starts on now, which the main window measures the change from.
        if (!none) Simulation.CropDay1Selected = Crop.FirstCropDay;
        TakeCalendarFile(name, full(DataPath));
    }
}

void TSelectMenu::LoadSelectedClimateFile() {
    const std::string name = SelectedFileName;
    // A climate chosen again is read again when it or one of its series changed on disk since it was read.
    if (name == ClimFile && !FileChangedSinceRead(ClimFileFull) &&
        !FileChangedSinceRead(TemperatureFileFull) && !FileChangedSinceRead(EToFileFull) &&
        !FileChangedSinceRead(RainFileFull))
        return;
    ClimFile = name;
    ClimFileFull = FileInUse(name) ? DataPath + name : std::string(NoFileName);

    std::string temperatureName = NoFileName, etoName = NoFileName, rainName = NoFileName;
    std::string co2Name = "MaunaLoa.CO2";
    if (FileInUse(name)) {
        // The names go to locals: each series is then loaded as if chosen in the dialog of its own kind,
        // which loads it only when it differs from the current one.
        LoadClimateFile(ClimFileFull, ClimDescription, temperatureName, etoName, rainName, co2Name);
        // Each series is read whole before anything of the climate is taken, also one the current climate
        // has too (which is not loaded again): a climate is refused for a series whatever its fault.
        for (const std::string* series : {&temperatureName, &etoName, &rainName}) {
            if (!FileInUse(*series)) continue;
            const std::string full = DataPath + *series;
            // A series the climate file names but that is not there: the user is told where it belongs.
            if (!rt::FileExists(full))
                throw rt::InOutError(full, 0,
                                     "file not found: put the series in the folder of the climate file, or "
                                     "choose another climate file");
            CheckClimateSeries(full, series == &temperatureName ? SeriesValues::MinMax
                                     : series == &rainName      ? SeriesValues::Rain
                                                                : SeriesValues::ETo);
        }
    } else {
        ClimDescription = ClimateNoneDescription();
    }
    RememberFileRead("CLI", ClimFileFull);

    auto loadSeries = [this](const char* kind, const std::string& seriesName) {
        FileExtEdit.SetText(kind);
        SelectedFileName = seriesName;
        LoadSelectedFile();
    };
    loadSeries("TMP", temperatureName);
    loadSeries("ETo", etoName);
    loadSeries("PLU", rainName);
    loadSeries("CO2", co2Name);
    SelectedFileName = ClimFile;
    FileExtEdit.SetText("CLI");

    // Whatever series did or did not change, the climate period and what lies in it (the crop, the
    // simulation period, the year of simulation and the onset window) are brought in line.
    if (const EnvironmentResult refused = SettleAfterClimateChange())
        throw rt::InOutError(refused->File, refused->Line, refused->Text);
}
