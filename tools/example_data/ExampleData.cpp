#include "example_data/ExampleData.h"

#include "climate_import/GlobalEToCalc.h"
#include "climate_import/ImportReport.h"
#include "climate_import/ImportScan.h"
#include "climate_import/ImportSettings.h"
#include "climate_import/windows/ImportExecution.h"
#include "core/ClimateFile.h"
#include "core/Compartments.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Management.h"
#include "core/Project.h"
#include "core/SoilFile.h"
#include "core/TempProcessing.h"
#include "groundwater/GroundwaterFile.h"
#include "management/IrrigationFile.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"
#include "soil/SoilTextures.h"

#include <array>

namespace example {

namespace {

const std::string Station = "Wageningen";
const std::string SeriesBaseName = "Wageningen";
const std::string ClimateName = "Wageningen.CLI";
const std::string CO2Name = "MaunaLoa.CO2"; // the program's own table in SIMUL/
const std::string CropName = "Generic.CRO";
const std::string CropGDDName = "GenericGDD.CRO";
const std::string DefaultSoilName = "DeepLoam.SOL";
const std::string TextureSoilName = "SiltyClayLoam.SOL";
const std::string ScheduleName = "Sprinkler.IRR";
const std::string RulesName = "SalineRules.IRR";
const std::string GroundwaterName = "Shallow.GWT";

// A spring crop of a temperate climate: sown on 1 May, after the last night frosts.
constexpr int SowingDay = 1, SowingMonth = 5;
// The runs of the project: three successive years, each simulated from 1 January to 31 December so
// that a run that keeps the soil water starts on the day after the previous run ended.
constexpr std::array<int, 3> ProjectYears = {1992, 1993, 1994};

// The project names its files with folders relative to the program folder, so that it works wherever
// the program is placed.
const std::string ProjectDataFolder = "DATA/";
const std::string ProjectSimulFolder = "SIMUL/";

[[noreturn]] void Fail(const std::string& file, const std::string& what) {
    throw rt::InOutError(file, 0, what);
}

// ---- Weather ------------------------------------------------------------------------------------------

std::string YearFileName(int Year) {
    return "NL1." + rt::FormatInt(Year % 1000, 3);
}

// The days FirstYear..LastYear joined into one file the import reads: year, day, Rs (MJ/m2.day), Tmin,
// Tmax, e(act) (kPa), wind at 2 m (m/s), rain (mm). The irradiation is given in MJ, since the import
// has no kJ unit.
void WriteImportFile(const std::string& WeatherFolder, const std::string& FullName) {
    rt::TextWriter f(FullName, rt::TextWriter::Mode::Replace);
    for (int year = FirstYear; year <= LastYear; ++year) {
        const std::string file = WeatherFolder + YearFileName(year);
        const std::vector<WeatherDay> days = ReadStationYear(file);
        const int expected = IsLeapYear(year) ? 366 : 365;
        if (static_cast<int>(days.size()) != expected)
            Fail(file, "holds " + std::to_string(days.size()) + " days, not the " + std::to_string(expected) +
                           " of a whole year");
        for (size_t i = 0; i < days.size(); ++i) {
            const WeatherDay& d = days[i];
            if (d.Year != year || d.DayOfYear != static_cast<int>(i) + 1)
                Fail(file, "day " + std::to_string(i + 1) + " is out of order");
            f.Write(d.Year, 6).Write(d.DayOfYear, 5).Write(d.Irradiation / 1000.0, 9, 3);
            f.Write(d.Tmin, 7, 1).Write(d.Tmax, 7, 1).Write(d.VapourPressure, 8, 3);
            f.Write(d.Wind, 6, 1).Write(d.Rain, 7, 1).WriteLn();
        }
    }
    f.Close();
}

// The series through the weather import, as a user would make them in its window.
void ImportSeries() {
    RepClimateFile& s = ClimateFileImport;
    s.Station = Station;
    ResetImportSettings(s);
    SetFirstDate(s, 1, 1, FirstYear);
    SetLastDate(s, 31, 12, LastYear);
    s.Latitude = LatitudeFromDegMin(51, 58, false);
    s.Altitude = 7;
    CheckStationCoordinates(s);
    // A Dutch winter night falls below -15 degC and a gale day exceeds 8 m/s: limits wide enough for
    // the observed extremes (-18.6 degC, 10.8 m/s), still narrow enough to catch a misplaced column.
    s.Limits.TminLimit = -25;
    s.Limits.UmaxLimit = 12;

    SelectImportFile(ImportFileOfSeries);
    const ImportScanResult scan = ScanImportFile(s);
    if (scan.Status != ifsGood)
        Fail(ImportFileFull, "cannot be scanned (status " + std::to_string(scan.Status) + ", line " +
                                 std::to_string(scan.Line) + ")");
    const std::array<int, 8> codes = {NotRelevantCode, NotRelevantCode, 421, 103, 101, 221, 301, 601};
    for (size_t c = 0; c < codes.size(); ++c)
        AssignParameterToColumn(s, static_cast<int>(c) + 1, codes[c]);
    const ParameterColumnsReport columns = DisplayParameterColumns(s);
    if (columns.ImportBlocked) Fail(ImportFileFull, "columns" + columns.ErrorList + " cannot be imported");
    if (!CheckRecordCount(3, s, NrLines, true).Matches)
        Fail(ImportFileFull,
             "holds " + std::to_string(NrLines) + " lines, not " + std::to_string(s.NrRecords) + " days");
    const ImportFeasibility feasible = CheckImportFeasibility(s, ImportColumnsScan, true);
    if (!feasible.RainPossible || !feasible.TempPossible || !feasible.EToPossible)
        Fail(ImportFileFull, "does not give the rain, temperature and ETo series");

    const auto name = [](int kind) { return SeriesName{true, SeriesBaseName, SeriesDescription(s, kind)}; };
    const CreateSeriesResult made =
        CreateSeriesFiles(ImportFileFull, s, name(ImportSeriesRain), name(ImportSeriesTemperature),
                          name(ImportSeriesETo), feasible.EToDirect, DataPath);
    if (made.FailedSeries != 0) Fail(DataPath, made.WhichFile + ": " + made.Message);
}

// ---- Crops --------------------------------------------------------------------------------------------

// Mean degree-days over the years of the series of NrDays days from Offset days after sowing.
int MeanDegreeDays(int Offset, int NrDays) {
    if (NrDays <= 0) return 0;
    long long sum = 0;
    for (int year = FirstYear; year <= LastYear; ++year) {
        const int from = DateToDayNumber(SowingDay, SowingMonth, year) + Offset;
        const int gdd = SumGDDOverDays(NrDays, from, Crop.Tbase, Crop.Tupper, ProgramSettings.DefaultTmin,
                                       ProgramSettings.DefaultTmax);
        if (gdd < 0) Fail(TemperatureFileFull, "does not hold the crop cycle of " + std::to_string(year));
        sum += gdd;
    }
    return static_cast<int>(rt::Round(static_cast<double>(sum) / (LastYear - FirstYear + 1)));
}

// The generic crop timed in degree-days: every calendar length becomes the degree-days it takes in a
// mean year of the station when the crop is sown on 1 May, and the canopy coefficients keep the days of
// canopy growth and decline of that mean year.
void ConvertCropToDegreeDays() {
    rep_Crop& c = Crop;
    c.GDDToEmergence = MeanDegreeDays(0, c.DaysToEmergence);
    c.GDDToMaxRootDepth = MeanDegreeDays(0, c.DaysToMaxRootDepth);
    c.GDDToSenescenceStart = MeanDegreeDays(0, c.DaysToSenescenceStart);
    c.GDDToMaturity = MeanDegreeDays(0, c.DaysToMaturity);
    c.GDDToFloweringStart = MeanDegreeDays(0, c.DaysToFloweringStart);
    c.GDDFlowering = MeanDegreeDays(c.DaysToFloweringStart, c.FloweringDays);
    c.GDDHIBuildUp = MeanDegreeDays(c.DaysToFloweringStart, c.HIBuildUpDays);
    const int gddToCCx = MeanDegreeDays(0, c.DaysToCCx);
    if (c.DaysToCCx <= c.DaysToEmergence || gddToCCx <= c.GDDToEmergence ||
        c.GDDToMaturity <= c.GDDToSenescenceStart)
        Fail(CropName, "has no canopy growth or decline to time in degree-days");
    c.CGCPerGDD = c.CGC * (c.DaysToCCx - c.DaysToEmergence) / (gddToCCx - c.GDDToEmergence);
    c.CDCPerGDD =
        c.CDC * (c.DaysToMaturity - c.DaysToSenescenceStart) / (c.GDDToMaturity - c.GDDToSenescenceStart);
    c.CalendarDaysMode = false;
}

void WriteCrops() {
    // The start state holds the built-in generic crop.
    WriteCropFile(DataPath + CropName);

    TemperatureFile = SeriesBaseName + ".Tnx";
    TemperatureFileFull = DataPath + TemperatureFile;
    LoadClimateHeader(TemperatureFileFull, TemperatureDescription, TemperatureRecord);
    ConvertCropToDegreeDays();
    CropDescription = "a generic crop in growing degree-days (sown 1 May at Wageningen)";
    WriteCropFile(DataPath + CropGDDName);
}

// ---- Soils --------------------------------------------------------------------------------------------

// One horizon of a class of the soil textural table, made as the soil creation window makes it.
void MakeTextureSoil(int ClassIndex, double Thickness, const std::string& Description) {
    const rep_SoilTexture t = BuiltInSoilTexture(ClassIndex);
    SoilDescription = Description;
    SoilProfile.HorizonCount = 1;
    for (rep_SoilHorizon& h : SoilHorizons)
        ResetSoilHorizon(h);
    rep_SoilHorizon& h = SoilHorizons[0];
    h.HorizonName = rt::Trim(t.NameEN);
    h.Thickness = Thickness;
    h.SAT = t.SAT;
    h.FC = t.FC;
    h.WP = t.PWP;
    h.Ksat = t.Ksat;
    h.Tau = EstimateTau(h.Ksat);
    h.SoilClass = DetermineSoilClass(h.SAT, h.FC, h.WP, h.Ksat);
    EstimateCapillaryRiseParameters(h.SoilClass, h.Ksat, h.CRa, h.CRb);
    h.Penetrability = 100;
    h.GravelMass = 0;
    h.GravelVolume = 0.0;
    SetHorizonSaltCells(h);
    SoilProfile.CurveNumber = EstimateCN(h.Ksat);
    SoilProfile.REW = EstimateREW(h.WP, h.FC);
    SoilProfile.ProfileRootLimit = static_cast<float>(Crop.Zmax);
    DivideProfileIntoCompartments();
}

void WriteSoils() {
    // The start state holds the built-in deep loamy soil.
    SaveSoilProfile(DataPath + DefaultSoilName);
    // River clay of the Rhine floodplain around the station: the silty clay loam class (the ninth row of
    // the table), 2 m deep so that the water table (1 to 2 m) stays inside the profile.
    constexpr int SiltyClayLoam = 8;
    MakeTextureSoil(SiltyClayLoam, 2.00, "silty clay loam of a river floodplain (soil textural class)");
    SaveSoilProfile(DataPath + TextureSoilName);
}

// ---- Irrigation and groundwater -----------------------------------------------------------------------

void WriteIrrigation() {
    rep_IrriEditorSettings edits; // sprinkler, the whole surface wetted
    edits.Day1 = -9;              // days counted from the first day of the growing period

    // A dry summer's supplementary irrigation of the generic crop: four 25 mm applications of fresh water
    // from canopy development to yield formation (flowering starts on day 70).
    IrrigationMode = 1;
    IrrigationDescription = "sprinkler irrigation: 4 x 25 mm of fresh water (ECw 0.5 dS/m) from day 45 to 90";
    const std::vector<rep_IrriScheduleEvent> events = {
        {45, 25, 0.5}, {60, 25, 0.5}, {75, 25, 0.5}, {90, 25, 0.5}};
    SaveIrrigationFile(DataPath + ScheduleName, edits, events, {});

    // Saline water (2 dS/m, brackish water of a coastal lowland) every 10 days, back to field capacity and
    // 10 mm beyond it; from flowering on 20 mm beyond, to wash salt below the root zone while the crop forms
    // its yield. A fixed interval, because the shallow water table keeps the root zone so close to field
    // capacity that a rule waiting for the readily available water to be used up would never irrigate.
    IrrigationMode = 2;
    IrrigationDescription =
        "generated irrigation with saline water (ECw 2.0 dS/m): every 10 days back to FC + 10/20 mm";
    edits.TimeCriterion = 0;  // fixed intervals
    edits.DepthCriterion = 0; // back to field capacity
    const std::vector<rep_IrriGenerationRule> rules = {{1, 10, 10, 2.0}, {71, 10, 20, 2.0}};
    SaveIrrigationFile(DataPath + RulesName, edits, {}, rules);
    SetIrrigationToNone();
}

// A lowland water table: near the surface (1.0 m) at the end of the winter rains, falling to 2.0 m at
// the end of the summer when evapotranspiration exceeds rain; its water is saltier when it is low.
void WriteGroundwater() {
    const int first = DateToDayNumber(1, 1, FirstYear);
    std::vector<rep_GwtObservation> observations;
    const auto observe = [&](int day, int month, int year, double depth, double ecw) {
        observations.push_back({DateToDayNumber(day, month, year) - first + 1, depth, ecw});
    };
    for (int year = FirstYear; year <= LastYear; ++year) {
        observe(1, 1, year, 1.20, 1.5);
        observe(1, 4, year, 1.00, 1.5);
        observe(1, 7, year, 1.50, 1.8);
        observe(1, 10, year, 2.00, 2.0);
    }
    observe(31, 12, LastYear, 1.20, 1.5);
    GroundWaterDescription = "shallow water table of a river floodplain: 1.0 m in spring to 2.0 m in autumn";
    SaveGroundWaterFile(DataPath + GroundwaterName, GwtVariable, first, observations);
}

// ---- Project ------------------------------------------------------------------------------------------

void NameFile(std::string& Name, std::string& Full, const std::string& FileName, const std::string& Folder) {
    Name = FileName;
    Full = FileName == NoFileName ? std::string(NoFileName) : Folder + FileName;
}

void WriteProject() {
    ReadCropFile(DataPath + CropName);
    const std::string none = NoFileName;
    NameFile(ClimFile, ClimFileFull, ClimateName, ProjectDataFolder);
    NameFile(TemperatureFile, TemperatureFileFull, SeriesBaseName + ".Tnx", ProjectDataFolder);
    NameFile(EToFile, EToFileFull, SeriesBaseName + ".ETo", ProjectDataFolder);
    NameFile(RainFile, RainFileFull, SeriesBaseName + ".PLU", ProjectDataFolder);
    NameFile(CO2File, CO2FileFull, CO2Name, ProjectSimulFolder);
    NameFile(CalendarFile, CalendarFileFull, none, ProjectDataFolder);
    NameFile(CropFile, CropFileFull, CropName, ProjectDataFolder);
    NameFile(IrrigationFile, IrrigationFileFull, RulesName, ProjectDataFolder);
    NameFile(ManagementFile, ManagementFileFull, none, ProjectDataFolder);
    NameFile(SoilFile, SoilFileFull, TextureSoilName, ProjectDataFolder);
    NameFile(GroundWaterFile, GroundWaterFileFull, GroundwaterName, ProjectDataFolder);
    NameFile(OffSeasonFile, OffSeasonFileFull, none, ProjectDataFolder);
    NameFile(ObservationsFile, ObservationsFileFull, none, ProjectDataFolder);
    // The date texts of a run block follow the climate in use.
    LoadClimateHeader(DataPath + TemperatureFile, TemperatureDescription, TemperatureRecord);
    LoadClimateHeader(DataPath + EToFile, EToDescription, EToRecord);
    LoadClimateHeader(DataPath + RainFile, RainDescription, RainRecord);
    CombineClimateRecords();
    ProjectDescription =
        "Wageningen 1992-1994: generic crop sown 1 May, saline irrigation, shallow groundwater";

    for (size_t r = 0; r < ProjectYears.size(); ++r) {
        const int year = ProjectYears[r];
        // The first run starts at field capacity; the later ones go on from the soil water and salt the
        // previous year left.
        if (r == 0)
            NameFile(SWCIniFile, SWCIniFileFull, none, ProjectDataFolder);
        else
            NameFile(SWCIniFile, SWCIniFileFull, KeepSWCName, ProjectDataFolder);
        Simulation.FirstSimDay = DateToDayNumber(1, 1, year);
        Simulation.LastSimDay = DateToDayNumber(31, 12, year);
        Crop.FirstCropDay = DateToDayNumber(SowingDay, SowingMonth, year);
        Crop.LastCropDay = Crop.FirstCropDay + Crop.DaysToMaturity - 1;
        WriteProjectRun(DataPath + ExampleProject, static_cast<int>(r) + 1, 1);
    }
}

} // namespace

std::vector<WeatherDay> ReadStationYear(const std::string& FileName) {
    rt::TextReader f(FileName);
    std::vector<WeatherDay> days;
    bool stationLineSeen = false;
    while (!f.Eof()) {
        const int lineNr = f.LineNumber();
        const std::string line = rt::Trim(f.ReadLine());
        if (line.empty() || line[0] == '*') continue;
        // The first line after the comments gives the station's longitude, latitude, altitude and two
        // coefficients; none of them is a day.
        if (!stationLineSeen) {
            stationLineSeen = true;
            continue;
        }
        const std::vector<std::string_view> pieces = rt::SplitPieces(line, 9);
        // A quality flag line describes the next day's values; it is not a day.
        if (pieces[0] == "-999") continue;
        std::array<double, 9> v{};
        for (size_t i = 0; i < v.size(); ++i)
            if (i >= pieces.size() || !rt::TryStrToFloat(pieces[i], v[i]))
                throw rt::InOutError(f.FileName(), lineNr, "a day line does not hold its nine numbers");
        days.push_back({static_cast<int>(v[1]), static_cast<int>(v[2]), v[3], v[4], v[5], v[6], v[7], v[8]});
    }
    f.Close();
    return days;
}

std::vector<std::string> ExampleDataFiles() {
    return {SeriesBaseName + ".PLU",
            SeriesBaseName + ".Tnx",
            SeriesBaseName + ".ETo",
            ClimateName,
            CropName,
            CropGDDName,
            DefaultSoilName,
            TextureSoilName,
            ScheduleName,
            RulesName,
            GroundwaterName,
            ExampleProject};
}

void WriteExampleData(const std::string& WeatherFolder, const std::string& ProgramFolder) {
    ResetSharedState();
    SetProgramFolders(ProgramFolder);
    LoadInitialSettings();
    const double marker = UndefinedValue;
    UndefinedValue = -99.0; // the station's own mark of a missing value
    try {
        WriteImportFile(rt::IncludeTrailingSeparator(WeatherFolder), ImportPath + ImportFileOfSeries);
        ImportSeries();
        SaveClimateFile(
            DataPath + ClimateName,
            "Wageningen (Haarweg), the Netherlands, 51°58' N, 5°40' E, 7 m: daily weather 1992-1999",
            SeriesBaseName + ".Tnx", SeriesBaseName + ".ETo", SeriesBaseName + ".PLU", CO2Name);
        WriteCrops();
        WriteSoils();
        WriteIrrigation();
        WriteGroundwater();
        WriteProject();
    } catch (...) {
        UndefinedValue = marker;
        ResetSharedState();
        throw;
    }
    UndefinedValue = marker;
    ResetSharedState();
}

} // namespace example
