#include "core/Global.h"

#include "runtime/Numbers.h"

int Language = 0;
rep_param ProgramSettings;
int FieldWidth = 0, FieldDecimals = 0;
double MinimumReal = 0.0, MaximumReal = 0.0;
int MinimumInt = 0, MaximumInt = 0;
bool DialogAccepted = false;
bool PathDialogData = false, PathDialogObs = false;
int ClimDataKind = 0;
int PlotParameterNr = 13;
int ParameterScale = 50;
int PlotParameterMode = 0;
int TranspirationScale = 10;
std::array<bool, NrOutputFiles> OutputFilesSelected{};
std::string OutputFilePrefix = "Project";
int IniPercentTAW = 50;

const std::array<std::string, 12> MonthNamesEN = {"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};
const std::array<std::string, 12> MonthNamesFR = {"Janvier",   "Février", "Mars",     "Avril",
                                                  "Mai",       "Juin",    "Juillet",  "Août",
                                                  "Septembre", "Octobre", "Novembre", "Décembre"};
const std::array<int, 12> DaysInMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

std::string ProgramPath, DataPath, OutputPath, SimulPath, ObsPath, ImportPath;

std::string SoilFile, SoilFileFull, SoilDescription;
std::string CalendarFile, CalendarFileFull, CalendarDescription;
std::string CropFile, CropFileFull, CropDescription;
std::string ClimFile, ClimFileFull, ClimDescription;
std::string ClimDataSetName, ClimDataSetDescription;
std::string EToFile, EToFileFull, EToDescription;
std::string RainFile, RainFileFull, RainDescription;
std::string TemperatureFile, TemperatureFileFull, TemperatureDescription;
std::string CO2File, CO2FileFull, CO2Description;
std::string IrrigationFile, IrrigationFileFull, IrrigationDescription;
std::string ManagementFile, ManagementFileFull, ManagementDescription;
std::string SWCIniFile, SWCIniFileFull, SWCIniDescription;
std::string ProjectFile, ProjectFileFull, ProjectDescription;
std::string MultipleProjectFile, MultipleProjectFileFull, MultipleProjectDescription;
std::string OffSeasonFile, OffSeasonFileFull, OffSeasonDescription;
std::string GroundWaterFile, GroundWaterFileFull, GroundWaterDescription;
std::string ObservationsFile, ObservationsFileFull, ObservationsDescription;
std::string ProgramParametersFileFull;

rep_sim Simulation;
rep_clim ClimRecord, EToRecord, RainRecord, TemperatureRecord;
rep_Crop Crop;
rep_CycleLengths CropCycleLengths;
rep_PerennialPeriod PerennialPeriod;
rep_SoilProfile SoilProfile;
std::array<rep_SoilHorizon, MaxHorizons> SoilHorizons;
std::array<rep_Compartment, MaxCompartments> SoilCompartments;
int NrCompartments = MaxCompartments;
rep_FieldManagement FieldManagement;
int IrrigationMode = 0;
int IrrigationMethod = 4;
int IrriTimeCriterion = 2, IrriDepthCriterion = 0;
int IrrigationDay1 = -9;
std::array<rep_IrriEvent, MaxIrriEvents> IrriBeforeSeason, IrriAfterSeason;
double IrriECwBeforeSeason = 0.0, IrriECwAfterSeason = 0.0;
int GroundWaterDepth = -9;
double GroundWaterEC = -9.0;
rep_Onset Onset;
rep_BalanceTotals WaterTotals, SaltTotals;
rep_SeasonTotals SeasonTotals;
rep_RootZoneWater RootZoneWater;
rep_RootZoneSalt RootZoneSalt;
bool PreviousDayValid = false;

double DayETo = 5.0, DayRain = 0.0, DayIrrigation = 0.0;
double DayTmin = 0.0, DayTmax = 0.0;
double DayRunoff = 0.0, DayInfiltration = 0.0, DayDrainage = 0.0, DayCapillaryRise = 0.0;
double DayEx = 0.0, DayE = 0.0, DayTrx = 0.0, DayTr = 0.0;
double SurfaceWater = 0.0;
double SurfaceWaterEC = 0.0;
int SubmergedDays = 0;
double RootingDepth = 0.0;
double CanopyCover = 0.0, CanopyCoverPrev = 0.0, CanopyCoverMaxReached = 0.0;
double DayExtraSalt = 0.0;
double DayTrW = 0.0;
double DrainageEC = 0.0;
double DaySaltInflow = 0.0;
double SurfaceWaterAtDayStart = 0.0;
bool EvapSurfaceFlag = false;
double RunCO2 = 0.0;

namespace {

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

void ResetSharedState() {
    Language = 0;
    ProgramSettings = rep_param{};
    FieldWidth = 0;
    FieldDecimals = 0;
    MinimumReal = 0.0;
    MaximumReal = 0.0;
    MinimumInt = 0;
    MaximumInt = 0;
    DialogAccepted = false;
    PathDialogData = false;
    PathDialogObs = false;
    ClimDataKind = 0;
    PlotParameterNr = 13;
    ParameterScale = 50;
    PlotParameterMode = 0;
    TranspirationScale = 10;
    OutputFilesSelected.fill(true);
    OutputFilePrefix = "Project";
    IniPercentTAW = 50;

    SetFile(SoilFile, SoilFileFull, SoilDescription, "DEFAULT.SOL", SimulPath + "DEFAULT.SOL",
            "deep loamy soil profile", "sol limoneux profond");
    SetNoFile(CalendarFile, CalendarFileFull, CalendarDescription,
              "No calendar for the Seeding/Planting year",
              "Pas de calendrier pour l'année de Semis/Plantation");
    SetFile(CropFile, CropFileFull, CropDescription, "DEFAULT.CRO", SimulPath + "DEFAULT.CRO",
            "a generic crop", "culture générique");
    SetNoFile(ClimFile, ClimFileFull, ClimDescription, "Specify climatic data when Running Selvanor",
              "Spécifier les données climatiques lors de l'exécution d'Selvanor");
    ClimDataSetName = NoFileName;
    ClimDataSetDescription.clear();
    SetNoFile(EToFile, EToFileFull, EToDescription, "Specify ETo data when Running Selvanor",
              "Spécifier ETo lors de l'exécution d'Selvanor");
    SetNoFile(RainFile, RainFileFull, RainDescription, "Specify Rain data when Running Selvanor",
              "Préciser les précipitations lors de l'exécution d'Selvanor");
    TemperatureFile = NoFileName;
    TemperatureFileFull = NoFileName;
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
    MultipleProjectFile = ProjectFile;
    MultipleProjectFileFull = ProjectFileFull;
    MultipleProjectDescription = ProjectDescription;
    SetNoFile(OffSeasonFile, OffSeasonFileFull, OffSeasonDescription, "No specific off-season conditions",
              "Pas de conditions spécifiques hors saison");
    SetNoFile(GroundWaterFile, GroundWaterFileFull, GroundWaterDescription, "no shallow groundwater table",
              "pas de nappe peu profonde");
    SetNoFile(ObservationsFile, ObservationsFileFull, ObservationsDescription, "No field observations",
              "Pas des données de terrain");
    ProgramParametersFileFull.clear();

    Simulation = rep_sim{};
    Simulation.CompartmentThetaStart.fill(0.0);
    Simulation.CompartmentECeStart.fill(0.0);
    ClimRecord = rep_clim{};
    EToRecord = rep_clim{};
    RainRecord = rep_clim{};
    TemperatureRecord = rep_clim{};
    Crop = rep_Crop{};
    CropCycleLengths = rep_CycleLengths{};
    PerennialPeriod = rep_PerennialPeriod{};
    SoilProfile = rep_SoilProfile{};
    SoilHorizons.fill(rep_SoilHorizon{});
    NrCompartments = MaxCompartments;
    SoilCompartments.fill(rep_Compartment{});
    for (rep_Compartment& c : SoilCompartments)
        c.Thickness = ProgramSettings.DefaultCompartmentThickness;
    FieldManagement = rep_FieldManagement{};
    IrrigationMode = 0;
    IrrigationMethod = 4;
    IrriTimeCriterion = 2;
    IrriDepthCriterion = 0;
    IrrigationDay1 = -9;
    IrriBeforeSeason.fill(rep_IrriEvent{});
    IrriAfterSeason.fill(rep_IrriEvent{});
    IrriECwBeforeSeason = 0.0;
    IrriECwAfterSeason = 0.0;
    GroundWaterDepth = -9;
    GroundWaterEC = -9.0;
    Onset = rep_Onset{};
    WaterTotals = rep_BalanceTotals{};
    SaltTotals = rep_BalanceTotals{};
    SeasonTotals = rep_SeasonTotals{};
    RootZoneWater = rep_RootZoneWater{};
    RootZoneSalt = rep_RootZoneSalt{};
    PreviousDayValid = false;

    DayETo = 5.0;
    DayRain = DayIrrigation = 0.0;
    DayTmin = DayTmax = 0.0;
    DayRunoff = DayInfiltration = DayDrainage = DayCapillaryRise = 0.0;
    DayEx = DayE = DayTrx = DayTr = 0.0;
    SurfaceWater = SurfaceWaterEC = 0.0;
    SubmergedDays = 0;
    RootingDepth = 0.0;
    CanopyCover = CanopyCoverPrev = CanopyCoverMaxReached = 0.0;
    DayExtraSalt = DayTrW = DrainageEC = DaySaltInflow = SurfaceWaterAtDayStart = 0.0;
    EvapSurfaceFlag = false;
    RunCO2 = 0.0;
}
