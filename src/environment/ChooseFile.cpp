#include "environment/ChooseFile.h"

#include "core/ClimateFile.h"
#include "core/CropChoice.h"
#include "core/FileSteps.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "core/InitialConditions.h"
#include "core/InitialSettings.h"
#include "environment/ChooseFileTable.h"
#include "environment/ClimateEnvironment.h"
#include "environment/Environment.h"
#include "environment/EnvironmentInternal.h"
#include "environment/GrowingPeriod.h"
#include "environment/Transition.h"
#include "project_files/ProjectLoading.h"
#include "runtime/Files.h"
#include "runtime/FilesRead.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>

namespace {

std::string NoSeriesText(ClimateSeriesKind Kind) {
    switch (Kind) {
    case ClimateSeriesKind::Rain:
        return LangText("Specify Rain data when Running Selvanor",
                        "Préciser les précipitations lors de l'exécution de Selvanor");
    case ClimateSeriesKind::ETo:
        return LangText("Specify ETo data when Running Selvanor",
                        "Spécifier ETo lors de l'exécution de Selvanor");
    default:
        return DefaultTemperatureDescription();
    }
}

std::string InData(const std::string& Name) {
    return DataPath + Name;
}
std::string InDataOrSimul(const std::string& Name, const char* Default) {
    return (Name == Default ? SimulPath : DataPath) + Name;
}
std::string SoilFolder(const std::string& Name) {
    return InDataOrSimul(Name, "DEFAULT.SOL");
}
std::string CropFolder(const std::string& Name) {
    return InDataOrSimul(Name, "DEFAULT.CRO");
}
std::string CO2Folder(const std::string& Name) {
    return InDataOrSimul(Name, "MaunaLoa.CO2");
}
std::string InObs(const std::string& Name) {
    return ObsPath + Name;
}

void TakeSeries(ClimateSeriesKind Kind, const std::string& Name) {
    RaiseIfRefused(ChooseClimateSeries(Kind, Name, NoSeriesText(Kind)));
}

void TakeClimate(const std::string& Name, const std::string& Full);

// The kind's own step, raising what refuses it; the choice runs it all or nothing.
const FileKindRow Rows[] = {
    {"CLI", &ClimFile, &ClimFileFull, std::nullopt, InData, TakeClimate, ChoiceFit::Climate},
    {"TMP", &TemperatureFile, &TemperatureFileFull, std::nullopt, InData,
     [](const std::string& n, const std::string&) { TakeSeries(ClimateSeriesKind::Temperature, n); },
     ChoiceFit::Climate},
    {"ETo", &EToFile, &EToFileFull, std::nullopt, InData,
     [](const std::string& n, const std::string&) { TakeSeries(ClimateSeriesKind::ETo, n); },
     ChoiceFit::Climate},
    {"PLU", &RainFile, &RainFileFull, std::nullopt, InData,
     [](const std::string& n, const std::string&) { TakeSeries(ClimateSeriesKind::Rain, n); },
     ChoiceFit::Climate},
    {"CO2", &CO2File, &CO2FileFull, std::nullopt, CO2Folder, TakeCO2File, ChoiceFit::Climate},
    {"CAL", &CalendarFile, &CalendarFileFull, EnvironmentKind::Calendar, InData,
     [](const std::string& n, const std::string& full) {
         // The crop's start then follows the calendar from the day it starts on now, which the change is
         // measured from.
         if (FileInUse(n)) Simulation.CropDay1Selected = Crop.FirstCropDay;
         TakeCalendarFile(n, full);
     },
     ChoiceFit::Calendar},
    {"CRO", &CropFile, &CropFileFull, EnvironmentKind::Crop, CropFolder,
     [](const std::string& n, const std::string& full) {
         // A crop the temperatures cannot time is refused.
         TakeCropFile(n, full);
         RaiseIfRefused(SettleAfterFileChange(EnvironmentKind::Crop));
     },
     ChoiceFit::Crop},
    {"IRR", &IrrigationFile, &IrrigationFileFull, EnvironmentKind::Irrigation, InData, TakeIrrigationFile,
     ChoiceFit::None},
    {"MAN", &ManagementFile, &ManagementFileFull, EnvironmentKind::Management, InData,
     [](const std::string& n, const std::string& full) {
         TakeManagementFile(n, full);
         RaiseIfRefused(SettleAfterFileChange(EnvironmentKind::Management));
     },
     ChoiceFit::None},
    {"SOL", &SoilFile, &SoilFileFull, EnvironmentKind::Soil, SoilFolder,
     [](const std::string& n, const std::string& full) {
         TakeSoilFile(n, full);
         RaiseIfRefused(SettleAfterFileChange(EnvironmentKind::Soil));
     },
     ChoiceFit::None},
    {"GWT", &GroundWaterFile, &GroundWaterFileFull, EnvironmentKind::Groundwater, InData, TakeGroundwaterFile,
     ChoiceFit::None},
    {"SW0", &SWCIniFile, &SWCIniFileFull, EnvironmentKind::InitialConditions, InData,
     [](const std::string& n, const std::string& full) {
         // The loader's step, fitted to the water table in use.
         TakeInitialConditionsFile(n, full);
         FitProfileToGroundwater();
     },
     ChoiceFit::None, true},
    {"OFF", &OffSeasonFile, &OffSeasonFileFull, EnvironmentKind::OffSeason, InData, TakeOffSeasonFile,
     ChoiceFit::None},
    {"OBS", &ObservationsFile, &ObservationsFileFull, EnvironmentKind::Observations, InObs,
     TakeObservationsFile, ChoiceFit::None},
};

// Changed or gone: either way choosing it again reads the disk (and refuses a file gone, naming it).
bool OwnFileChanged(const FileKindRow& Row) {
    return FileInUseOnDisk(*Row.File, *Row.Full) != FileOnDisk::AsRead;
}

bool SeriesRow(const FileKindRow& Row) {
    const std::string kind = Row.Kind;
    return kind == "TMP" || kind == "ETo" || kind == "PLU";
}

bool RowChanged(const FileKindRow& Row) {
    if (OwnFileChanged(Row)) return true;
    // A climate is its file and the series it names: one of them changed changes the climate.
    if (std::string(Row.Kind) == "CLI" && FileInUse(*Row.File))
        return std::any_of(std::begin(Rows), std::end(Rows),
                           [](const FileKindRow& r) { return SeriesRow(r) && OwnFileChanged(r); });
    return false;
}

// The climate file read again, or another one: the series it names, each read whole before anything of
// the climate is taken, then each chosen as in the dialog of its own kind (a series in use whose bytes
// did not change stays as read). The climate file as it was read: only its series changed on disk are
// read again. Then the climate period and what lies in it are brought in line.
void TakeClimate(const std::string& Name, const std::string& Full) {
    std::string names[3] = {TemperatureFile, EToFile, RainFile};
    std::string co2 = CO2File;
    if (Name != ClimFile || Full != ClimFileFull || FileChangedSinceRead(ClimFileFull)) {
        ClimFile = Name;
        ClimFileFull = Full;
        for (std::string& n : names)
            n = NoFileName;
        co2 = "MaunaLoa.CO2";
        if (FileInUse(Name)) {
            LoadClimateFile(ClimFileFull, ClimDescription, names[0], names[1], names[2], co2);
            const SeriesValues values[3] = {SeriesValues::MinMax, SeriesValues::ETo, SeriesValues::Rain};
            for (int i = 0; i < 3; ++i) {
                if (!FileInUse(names[i])) continue;
                const std::string full = InData(names[i]);
                // A series the climate file names but that is not there: the user is told where it belongs.
                if (!rt::FileExists(full))
                    throw rt::InOutError(full, 0,
                                         "file not found: put the series in the folder of the climate file, "
                                         "or choose another climate file");
                CheckClimateSeries(full, values[i]);
            }
        } else {
            ClimDescription = LangText("Specify climatic data when Running Selvanor",
                                       "Spécifier les données climatiques lors de l'exécution de Selvanor");
        }
        RememberFileRead("CLI", ClimFileFull);
    }
    const char* const kinds[3] = {"TMP", "ETo", "PLU"};
    for (int i = 0; i < 3; ++i)
        RaiseIfRefused(ChooseFile(kinds[i], names[i]));
    RaiseIfRefused(ChooseFile("CO2", co2));
    RaiseIfRefused(TakeClimateChange());
}

} // namespace

std::span<const FileKindRow> FileKindRows() {
    return Rows;
}

const FileKindRow* FileKindRowOf(const std::string& Kind) {
    for (const FileKindRow& row : Rows)
        if (Kind == row.Kind) return &row;
    return nullptr;
}

bool FileKindRowChanged(const FileKindRow& Row) {
    return RowChanged(Row);
}

EnvironmentResult ChooseFileAt(const FileKindRow& Row, const std::string& Name, const std::string& FullName) {
    const bool again = Name == *Row.File && FullName == *Row.Full;
    // Chosen again as it was read: the state it gave stands, with what the windows set over it.
    if (again && (!FileInUse(Name) || !RowChanged(Row))) return std::nullopt;
    // The file chosen is remembered from the bytes read here.
    const rt::DigestedReads digested;
    if (!again) return Transition(FileInUse(Name) ? FullName : Name, [&] { Row.Take(Name, FullName); });
    return ReadFileAgainAt(Row);
}

EnvironmentResult ReadFileAgainAt(const FileKindRow& Row) {
    // The file in use read again from disk, whichever step reads it first: the state a project of the
    // days the user set gives for the files now on disk. Only a choice relinks the period to the crop.
    const rt::DigestedReads digested;
    const DaysSet days = DaysInUse();
    const std::string name = *Row.File, full = *Row.Full;
    return Transition(full, [&] {
        if (Row.Environment == EnvironmentKind::Crop)
            ReadCropAgainSteps();
        else
            Row.Take(name, full);
        KeepDaysOverFileReadAgain(days);
    });
}

std::vector<std::string> ChoosableFileKinds() {
    std::vector<std::string> kinds;
    for (const FileKindRow& row : Rows)
        kinds.emplace_back(row.Kind);
    return kinds;
}

bool IsChoosableFileKind(const std::string& Kind) {
    return FileKindRowOf(Kind) != nullptr;
}

std::string FileOfKindInUse(const std::string& Kind) {
    const FileKindRow* row = FileKindRowOf(Kind);
    return row ? *row->File : std::string(NoFileName);
}

std::string FullNameOfKindInUse(const std::string& Kind) {
    const FileKindRow* row = FileKindRowOf(Kind);
    return row ? *row->Full : std::string(NoFileName);
}

bool FileOfKindChangedSinceRead(const std::string& Kind) {
    const FileKindRow* row = FileKindRowOf(Kind);
    return row && RowChanged(*row);
}

EnvironmentResult ChooseFile(const std::string& Kind, const std::string& Name) {
    const FileKindRow* row = FileKindRowOf(Kind);
    if (!row)
        return EnvironmentRefusal{Name, 0,
                                  LangText("no file of this kind can be chosen: ",
                                           "aucun fichier de ce type ne peut être choisi : ") +
                                      Kind};
    // The file in use keeps the folder it was read from (a project names its files' folders).
    const std::string full = !FileInUse(Name)     ? std::string(NoFileName)
                             : Name == *row->File ? *row->Full
                                                  : row->FullOf(Name);
    return ChooseFileAt(*row, Name, full);
}

EnvironmentResult ChooseFileAndFit(const std::string& Kind, const std::string& Name, GrowingPeriodFit& Fit) {
    Fit = GrowingPeriodFit{};
    const FileKindRow* row = FileKindRowOf(Kind);
    const bool crop = row && row->Environment == EnvironmentKind::Crop;
    const bool calendar = row && row->Fit == ChoiceFit::Calendar;
    const bool climate = row && std::string(row->Kind) == "CLI";
    if (!crop && !calendar && !climate) return ChooseFile(Kind, Name);
    GrowingPeriodFit fit;
    // Past the reading of the files, what refuses the choice is the start of the crop in it: the fit's, or
    // the loader's check of the days that ends the transition.
    bool startRefused = false;
    const EnvironmentResult refused = Transition(FileInUse(Name) ? row->FullOf(Name) : Name, [&] {
        const std::string cropBefore = rt::Trim(CropFileFull);
        // The crop in use chosen again after it changed on disk is read again: fitted as a re-read fits it.
        const bool cropReadAgain = crop && FileInUseOnDisk(CropFile, CropFileFull) == FileOnDisk::Changed;
        const ClimateInForce climateBefore = ClimateInForce::Now();
        RaiseIfRefused(ChooseFile(Kind, Name));
        // A crop or a climate chosen again as it was read moved nothing to fit; a calendar places its onset
        // anew whenever it is chosen.
        const bool cropAgain = crop && rt::Trim(CropFileFull) == cropBefore;
        if (cropAgain && !cropReadAgain) return;
        if (climate && ClimateInForce::Now() == climateBefore) return;
        fit = crop && !cropAgain ? FitGrowingPeriodToChosenCrop()
              : calendar         ? FitGrowingPeriodToCalendar(Simulation.CropDay1Selected)
                                 : FitGrowingPeriodToClimate();
        RaiseIfRefused(fit.Unreadable);
        startRefused = true;
        RaiseIfRefused(fit.StartRefused);
    });
    if (refused && startRefused) {
        Fit.StartRefused = refused;
        return std::nullopt;
    }
    if (!refused) Fit = std::move(fit);
    return refused;
}

EnvironmentResult ChooseCreatedCrop(const std::string& Name, int FirstDay, GrowingPeriodFit& Fit) {
    Fit = GrowingPeriodFit{};
    GrowingPeriodFit fit;
    const EnvironmentResult refused = Transition(FileKindRowOf("CRO")->FullOf(Name), [&] {
        // The day the user gave the new crop is its start, as a day typed in the main window is: no calendar
        // places it elsewhere. A new crop starts the simulation on that day too, on the water table of the
        // day.
        SetCalendarToNone();
        Simulation.CultivationYear = 1;
        Crop.FirstCropDay = FirstDay;
        if (Simulation.FirstSimDay != FirstDay) {
            Simulation.FirstSimDay = FirstDay;
            FitProfileToGroundwaterOfFirstDay();
        }
        SettleYearOfSimulation();
        // A new file, also under the name of the crop in use (its file deleted and made again, maybe with
        // the same bytes): taken and fitted as another crop chosen is, never kept as a crop chosen again.
        const FileKindRow& crops = *FileKindRowOf("CRO");
        const rt::DigestedReads digested;
        crops.Take(Name, crops.FullOf(Name));
        fit = FitGrowingPeriodToChosenCrop();
        RaiseIfRefused(fit.Unreadable);
        // A new crop that cannot start where it was sown is not left in use: nothing of it stays.
        RaiseIfRefused(fit.StartRefused);
    });
    if (!refused) Fit = std::move(fit);
    return refused;
}

std::optional<EnvironmentKind> EnvironmentKindOfExtension(const std::string& Extension) {
    const FileKindRow* row = FileKindRowOf(Extension);
    return row ? row->Environment : std::nullopt;
}

EnvironmentResult LoadChosenFile(const std::string& Kind, const std::string& Name, bool WithFit,
                                 const std::function<void(const std::string& FullName)>& ReadFieldData,
                                 ChosenFileLoaded& Loaded) {
    const bool choice = IsChoosableFileKind(Kind);
    return Transition(
        Name,
        [&] {
            if (choice) {
                if (Kind == "OBS" && FileInUse(Name)) ReadFieldData(ObsPath + Name);
                if (!WithFit) {
                    RaiseIfRefused(ChooseFile(Kind, Name));
                    return;
                }
                GrowingPeriodFit fit;
                RaiseIfRefused(ChooseFileAndFit(Kind, Name, fit));
                Loaded.Fit = std::move(fit);
                return;
            }
            if (Kind != "PRO" && Kind != "PRM") return;
            if (!FileInUse(Name)) {
                if (FileInUse(ProjectFile) || FileInUse(MultipleProjectFile)) LoadInitialSettings();
                return;
            }
            Loaded.ProjectRunFilesMissing =
                LoadProject(DataPath + Name) == ProjectLoadResult::RunFilesMissing;
        },
        choice ? TransitionEnd::AsTheLoader : TransitionEnd::ByTheLoader);
}
