/*
 * Builds the start state of the shared model, from setting the working folders and checking for
 * required files to filling the globals. SetProgramFolders must run first, because the other
 * functions append file names straight to SimulPath. MendSettingsFiles then tries each reader and
 * rewrites refused files that have a writer, and StartCanGoOn judges its list. LoadInitialSettings
 * reads the files again, this time keeping the values and letting errors pass to the caller, and
 * ApplyStartSettings adds the last few choices on top. The state lives in globals shared with the
 * rest of the program, so the order of the steps matters.
 */
#include "core/InitialSettings.h"

#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/FileSteps.h"
#include "core/Global.h"
#include "core/InitialConditions.h"
#include "core/Management.h"
#include "core/ProgramSettings.h"
#include "core/RootZone.h"
#include "core/RunDays.h"
#include "core/SettingsFiles.h"
#include "core/SoilFile.h"
#include "runtime/Files.h"
#include "runtime/FilesRead.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>

// The 11 is part of the type here and in the header's extern declaration, so adding a name means
// changing both.
const std::array<const char*, 11> RequiredSettingsFiles = {
    "MaunaLoa.CO2", "Default.PAR", "General.PAR", "Planting.PAR",    "Onset.PAR",     "Soil.PAR",
    "Rainfall.PAR", "Crop.PAR",    "Field.PAR",   "Temperature.PAR", "EndSeason.PAR",
};

void SetProgramFolders(const std::string& ProgramFolder) {
    ProgramPath = ProgramFolder;
    // The empty test comes first because back() on an empty string is undefined. "/opt/app" and
    // "/opt/app/" both give "/opt/app/DATA/".
    if (ProgramPath.empty() || ProgramPath.back() != '/') ProgramPath += '/';
    DataPath = ProgramPath + "DATA/";
    OutputPath = ProgramPath + "OUTP/";
    SimulPath = ProgramPath + "SIMUL/";
    ObsPath = ProgramPath + "OBS/";
    ImportPath = ProgramPath + "IMPORT/";
}

std::string FirstMissingSettingsFile() {
    for (const char* name : RequiredSettingsFiles)
        if (!rt::FileExists(SimulPath + name)) return name;
    return std::string();
}

namespace {

// A settings file that the start reads, with its settings window's defaults and writer (none for
// "General.PAR", which no window writes). The calendar windows' presets and the plant density estimator's
// inputs have no section in "Default.PAR": their writer writes the values the program ships.
struct StartSettingsFile {
    // The bare name; SimulPath is put before it when the refused file is looked up on disk.
    const char* Name;
    void (*Read)();
    void (*LoadDefaults)();
    // Null means a refusal cannot be mended, and the start stops on it.
    void (*Write)();
    bool ShippedValues = false;
};

// The table's order is the order of reading, and so the order of the refusals reported.
const StartSettingsFile StartSettingsFiles[] = {
    {"General.PAR", ReadGeneralPAR, nullptr, nullptr},
    {"Soil.PAR", ReadSoilPAR, LoadSoilDefaults, SaveSoilSettings},
    {"Rainfall.PAR", ReadRainfallPAR, ResetRainfallSettings, WriteRainfallSettings},
    {"Crop.PAR", ReadCropPAR, LoadCropDefaults, SaveCropPAR},
    {"Field.PAR", ReadFieldPAR, LoadFieldDefaults, SaveFieldSettings},
    {"Temperature.PAR", ReadTemperaturePAR, ResetTemperatureSettings, WriteTemperatureSettings},
    {"Onset.PAR",
     [] {
         // The values read are dropped here; the call is made for the exception a bad line raises.
         // The other two lambdas work the same way.
         rep_OnsetCriteria values;
         ReadOnsetPAR(values);
     },
     nullptr, WriteShippedOnsetPAR, true},
    {"EndSeason.PAR",
     [] {
         int tmeanDays = 0, gddDays = 0;
         double tmean = 0.0, gdd = 0.0;
         ReadEndSeasonPAR(tmeanDays, gddDays, tmean, gdd);
     },
     nullptr, WriteShippedEndSeasonPAR, true},
    {"Planting.PAR",
     [] {
         double sowingRate = 0.0, seedMass = 0.0, rowSpacing = 0.0, plantSpacing = 0.0;
         int germination = 0;
         LoadPlantingPAR(sowingRate, seedMass, germination, rowSpacing, plantSpacing);
     },
     nullptr, WriteShippedPlantingPAR, true},
};

// WrittenAnew stays false and KeptAs empty, so a refusal blocks the start until MendSettingsFiles
// marks it as mended.
SettingsFileRefusal RefusalOf(const rt::InOutError& e) {
    SettingsFileRefusal r;
    r.File = e.FileName();
    r.Line = e.Line();
    r.Text = e.What();
    return r;
}

} // namespace

std::vector<SettingsFileRefusal> MendSettingsFiles() {
    // The readers and default loaders write into these globals while they check, so both are
    // copied here and put back after the loop.
    const rep_param settings = ProgramSettings;
    const int compartments = NrCompartments;
    std::vector<SettingsFileRefusal> refusals;
    for (const StartSettingsFile& file : StartSettingsFiles) {
        try {
            file.Read();
            continue;
        } catch (const rt::InOutError& e) {
            refusals.push_back(RefusalOf(e));
        }
        // The refusal stays in the list with WrittenAnew false, which makes StartCanGoOn return
        // false.
        if (!file.Write) continue;
        // This reference points into the vector and holds until the next push_back, which may move
        // the elements.
        SettingsFileRefusal& refused = refusals.back();
        refused.ShippedValues = file.ShippedValues;
        try {
            // Defaults are loaded before the disk is touched, so if they are refused themselves,
            // the exception leaves the user's file as it was.
            if (file.LoadDefaults) file.LoadDefaults();
            // The user's file stays beside the new one: only the value refused kept it from being read.
            const std::string onDisk = rt::FindFile(SimulPath + file.Name);
            // When no file is found there is nothing to keep: KeptAs stays empty and the new file
            // is still written.
            if (!onDisk.empty()) {
                refused.KeptAs = onDisk + ".refused";
                rt::CopyFile(onDisk, refused.KeptAs);
            }
            file.Write();
            // Set after Write has returned, so a failed write leaves the refusal unmended.
            refused.WrittenAnew = true;
        } catch (const rt::InOutError& e) {
            // Cleared before the push_back below, which may leave the reference dangling. The
            // failure gets an entry of its own, so one file can add two refusals, both blocking
            // the start.
            refused.KeptAs.clear();
            refusals.push_back(RefusalOf(e));
        }
    }
    ProgramSettings = settings;
    NrCompartments = compartments;
    return refusals;
}

bool StartCanGoOn(const std::vector<SettingsFileRefusal>& Refusals) {
    // An empty list passes, as nothing was refused.
    for (const SettingsFileRefusal& r : Refusals)
        if (!r.WrittenAnew) return false;
    return true;
}

std::string DefaultTemperatureDescription() {
    // The number is formatted to a width of 8 with one decimal, then trimmed so that no padding
    // shows in the sentence. The text is a snapshot and must be built again if the defaults
    // change.
    const std::string tmin = rt::Trim(rt::FormatReal(ProgramSettings.DefaultTmin, 8, 1));
    const std::string tmax = rt::Trim(rt::FormatReal(ProgramSettings.DefaultTmax, 8, 1));
    if (Language == 1)
        return "Données de température par défaut: Tmin = " + tmin + " et Tmax = " + tmax + " °C";
    return "Default temperature data: Tmin = " + tmin + " and Tmax = " + tmax + " °C";
}

void LoadInitialSettings() {
    // A named object, so that it lives until the function returns; an unnamed temporary would end
    // on this line.
    const rt::DigestedReads digested;
    // The files of the defaults are the only ones read.
    ForgetFilesRead();
    // 1. Settings files.
    ReadGeneralPAR();
    ReadSoilPAR();
    ReadRainfallPAR();
    ReadCropPAR();
    ReadFieldPAR();
    ReadTemperaturePAR();

    // 2. Compartments and the default first day of a crop (folded into the year 1901).
    PreviousDayValid = false;
    IniPercentTAW = 50;
    // Keeps the count between 1 and the size limit, whatever the settings left in it. The loop
    // below sets the thickness of all elements, including those beyond the count.
    NrCompartments = std::clamp(NrCompartments, 1, MaxCompartments);
    for (rep_Compartment& c : SoilCompartments)
        c.Thickness = ProgramSettings.DefaultCompartmentThickness;
    // A reference, so the folded day is written back to ProgramSettings, where step 6 takes it as
    // the crop's first day. Day 400 becomes 35, 730 becomes 365, 365 stays, and 0 or less becomes
    // 1.
    int& firstDay = ProgramSettings.DefaultCropFirstDay;
    while (firstDay > 365)
        firstDay -= 365;
    if (firstDay < 1) firstDay = 1;

    // 3. No groundwater.
    GroundWaterFile = NoFileName;
    GroundWaterFileFull = NoFileName;
    GroundWaterDescription = LangText("no shallow groundwater table", "pas de nappe peu profonde");
    GroundWaterDepth = -9;
    GroundWaterEC = -9.0;
    ProgramSettings.GroundwaterConstant = true;

    // 4. The built-in soil. The profile's rooting limit needs rooting depths of a crop.
    WriteDefaultSoil();
    SoilFile = "DEFAULT.SOL";
    SoilFileFull = SimulPath + "DEFAULT.SOL";
    Crop.Zmin = 0.30;
    Crop.Zmax = 1.00;
    LoadSoilProfile(SoilFileFull);
    FinishSoilProfile();
    RememberFileRead("SOL", SoilFileFull);

    // 5. The crop's own start values.
    Simulation.StartCanopyCover = -9.0;
    Simulation.StartBiomass = 0.0;
    Simulation.StartRootingDepth = -9.0;

    // 6. The built-in crop.
    WriteDefaultCrop();
    CropFile = "DEFAULT.CRO";
    CropFileFull = SimulPath + "DEFAULT.CRO";
    ReadCropFile(CropFileFull);
    // Set after the crop file is read and before the timings are derived, so that they are worked
    // out with the default first day in place.
    Crop.FirstCropDay = ProgramSettings.DefaultCropFirstDay;
    DeriveCropTimings();
    Simulation.CultivationYear = 1;

    // 7-8. No calendar, no field management.
    SetCalendarToNone();
    ManagementFile = NoFileName;
    ManagementFileFull = NoFileName;
    SetFieldManagementToNone();

    // 9-11. No temperature, ETo or rain series.
    TemperatureFile = NoFileName;
    TemperatureFileFull = NoFileName;
    TemperatureDescription = DefaultTemperatureDescription();
    TemperatureRecord = NoSeriesRecord();
    EToFile = NoFileName;
    EToFileFull = NoFileName;
    EToDescription =
        LangText("Specify ETo data when Running Selvanor", "Spécifier ETo lors de l'exécution de Selvanor");
    EToRecord = NoSeriesRecord();
    RainFile = NoFileName;
    RainFileFull = NoFileName;
    RainDescription = LangText("Specify Rain data when Running Selvanor",
                               "Préciser les précipitations lors de l'exécution de Selvanor");
    RainRecord = NoSeriesRecord();

    // 12. The shipped CO2 series.
    CO2File = "MaunaLoa.CO2";
    CO2FileFull = SimulPath + "MaunaLoa.CO2";
    LoadCO2Description(CO2FileFull, CO2Description);

    // 13. No climate file; the crop and the simulation period follow the (absent) climate.
    ClimFile = NoFileName;
    ClimFileFull = NoFileName;
    ClimDescription = LangText("Specify climatic data when Running Selvanor",
                               "Spécifier les données climatiques lors de l'exécution de Selvanor");
    // Comes after the temperature, ETo and rain records have been set to none in steps 9-11, and
    // before the crop and the period are fitted to the climate.
    CombineClimateRecords();
    Simulation.PeriodFollowsCrop = true;
    MoveCropToClimateYear(Crop.FirstCropDay, Crop.LastCropDay);
    FitPeriodToCropInClimate();
    // Without climate data the year of simulation is the any-year the crop stands in, as a project loads it.
    Simulation.OnsetYear = YearNotLinked;

    // 14. Rainfed, no off-season conditions.
    IrrigationFile = NoFileName;
    IrrigationFileFull = NoFileName;
    SetIrrigationToNone();
    OffSeasonFile = NoFileName;
    OffSeasonFileFull = NoFileName;
    SetOffSeasonToNone();

    // 15. No project.
    ProjectFile = NoFileName;
    ProjectFileFull = NoFileName;
    ProjectDescription = LangText("No specific project", "Pas de projet spécifique");
    Simulation.IsMultipleRun = false;
    Simulation.RunCount = 1;
    Simulation.AnyRunKeepsProfile = false;
    Simulation.KeepProfileMaxRootDepth = -9.0;
    // Copied from the single project's fields, so these lines must stay below the ones that reset
    // them.
    MultipleProjectFile = ProjectFile;
    MultipleProjectFileFull = ProjectFileFull;
    MultipleProjectDescription = ProjectDescription;

    // 16-17. No field observations; the default name part of saved outputs.
    ObservationsFile = NoFileName;
    ObservationsFileFull = NoFileName;
    ObservationsDescription = LangText("No field observations", "Pas de données de terrain");
    OutputFilePrefix = "Project";

    // 18. Onset criteria.
    Onset.Criterion = 1;
    Onset.AirTCriterion = 3;
    FitOnsetWindowToClimate();

    // 19. Values of the day.
    DayETo = 5.0;
    DayRain = 0.0;
    DayIrrigation = 0.0;
    SurfaceWater = 0.0;
    SurfaceWaterEC = 0.0;
    SubmergedDays = 0;
    ResetSeasonTotals(SeasonTotals);
    DayDrainage = 0.0;
    DayRunoff = 0.0;
    DayInfiltration = 0.0;
    DayCapillaryRise = 0.0;
    DayExtraSalt = 0.0;

    // 20. Run and display choices.
    Simulation.ResetProfileAtStart = true;
    Simulation.LimitSoilEvaporation = false;
    PlotParameterNr = 13;
    ParameterScale = 50;
    TranspirationScale = 10;
    Simulation.RunDaysStep = 10;
    Simulation.CuttingEstimatorDays = 40;
}

void ApplyStartSettings() {
    LoadInitialSettings();
    // Set after LoadInitialSettings, so that 60 replaces whatever length the load left in the
    // window.
    Onset.WindowLength = 60;
    Simulation.Storage.StoredBiomass = 0.0;
    Simulation.Storage.StoredCropFile.clear();
    OutputFilesSelected.fill(true);
}
