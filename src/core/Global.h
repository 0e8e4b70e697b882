#pragma once
// The program-wide model state. Every module reads and assigns its members directly, under their own
// names; they live as long as the program runs. Record types are all declared here, in one place, because the
// routines that fill and use them depend on each other in cycles.
//
// Storage rules kept throughout:
// - "byte" and "shortint" values are held in `int` and kept in their documented range by their writers.
// - Arrays that the file formats number from 1 are std::array numbered from 0: element [i - 1] belongs
//   to item i (compartment i, horizon i, salt cell i, output file i ...).
// - -9 (integers) and -9.0 / -9.9 (reals) mean "not applicable" or "undefined".
// - Folder variables end with "/".
//
// Several windows know some fields under other names; those names are listed in the comment of the
// field ("also known as") so that a search for them lands here. Use the field's own name in code.
#include "core/ModuleState.h"
#include "runtime/MonthNames.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// ---------------------------------------------------------------------------------------------------
// Fixed maxima
// ---------------------------------------------------------------------------------------------------
inline constexpr int MaxCompartments = 12; // soil compartments in use at most
inline constexpr int MaxHorizons = 5;      // soil horizons of a profile at most
inline constexpr int MaxSaltCells = 11;    // salt cells of a compartment at most
inline constexpr int MaxIniSWCPoints = 12; // depths or layers of the initial soil water at most
inline constexpr int MaxIrriEvents = 5;    // off-season irrigation events on each side of the season
inline constexpr int NrOutputFiles = 14;   // flags of OutputFilesSelected
inline constexpr int NrSeasonTotals = 20;  // running sums of SeasonTotals
inline constexpr int MaxHorizonNameLength = 25;

// The file name that means "no file of this kind is used".
inline constexpr const char* NoFileName = "(None)";
// The initial-conditions name of a project's run that keeps the soil water and salt of the run before.
inline constexpr const char* KeepSWCName = "KeepSWC";
// Whether a current-file name (ClimFile, CalendarFile, ...) names a file: the program sets it to exactly
// NoFileName when no file of that kind is used.
inline bool FileInUse(const std::string& name) {
    return name != NoFileName;
}
// The file name that a line of a file a person may edit (a project, a climate file) names: the line without
// the blanks around it, and NoFileName for NoFileName in any case ("(none)", " (NONE) "). Every reader
// and dialog takes a name written in a file through here, so that a name means the same file to all.
std::string FileNameOfLine(std::string_view line);
// Whether a file name as written in a file that a person may have edited means "no file": NoFileName in
// any case, with blanks around it (FileNameOfLine gives NoFileName).
bool NamesNoFile(const std::string& name);
// A current-file name as a window shows it: NoFileName in the chosen language ("(Aucun)" in French). Only for
// showing: names that are stored or compared stay NoFileName.
std::string ShownFileName(const std::string& name);
// Whether FullName is a built-in default of the SIMUL folder ("DEFAULT.SOL", "DEFAULT.CRO"), which the
// initial settings write anew at every start, for every new project and at every load: the program's own
// files, never a user's.
bool IsBuiltInDefaultFile(const std::string& FullName);

// ---------------------------------------------------------------------------------------------------
// Program parameters (settings files and a project's program-parameter file)
// ---------------------------------------------------------------------------------------------------
struct rep_param {
    int EvapDeclineFactor = 0;       // decline factor of stage-II soil evaporation
    double KeX = 0.0;                // Ke(x): soil evaporation coefficient of a wet, unshaded surface
    int CCThresholdHI = 0;           // % cover: green canopy below which HI no longer increases
    int RootStartDepthPercent = 0;   // % of Zmin: starting depth of the root-expansion curve
    double MaxRootExpansion = 5.0;   // cm/day; always 5.0
    int RootStressShape = 0;         // shape of the effect of water stress on root expansion
    int GerminationSWC = 0;          // % TAW: top-soil water required for germination
    double PAdjustFactorETo = 0.0;   // factor of the adjustment of p by ETo
    int AerationDays = 0;            // days after which deficient aeration is fully effective
    double SenescenceExponent = 0.0; // exponent of the senescence factor on photosynthesis
    int PSenDecrease = 0;            // % of p(sen): decrease once early senescence is triggered
    int TopSoilThickness = 0;        // cm: top soil in which depletion is determined
    int EvapDepth = 0;               // cm: depth affected by soil evaporation
    double CNDepth = 0.0;            // m: depth for the mean soil water of the curve-number adjustment
    bool CNAdjustedToAMC = false;    // curve number adjusted to the antecedent moisture class
    double DefaultTmin = 0.0;        // degC, used when no temperature file is given
    double DefaultTmax = 0.0;        // degC
    int GDDMethod = 1;               // 1..3: default method of growing degree-days
    int NetIrriDepletion = 0;        // % RAW: allowable depletion for the net irrigation requirement
    double DefaultCompartmentThickness = 0.0; // m: thickness of a new compartment
    int DefaultCropFirstDay = 0;              // day number: first day of the cropping period of a new crop
    double DefaultTbase = 0.0;                // degC: base temperature of a newly created crop
    double DefaultTupper = 0.0;               // degC: upper temperature of a newly created crop
    int WettedSurfaceSeason = 0;              // % soil surface wetted by irrigation in the season
    int WettedSurfaceOffSeason = 0;           // % soil surface wetted by off-season irrigation
    int EffectiveRainMethod = 0;      // 0 100 % effective, 1 USDA-SCS procedure, 2 fixed percentage of it
    int EffectiveRainPercent = 0;     // % effective rain for method 2
    int ShowersPerDecade = 0;         // showers in a 10-day period, for the runoff estimate
    int EvapReductionParam = 0;       // reduction of soil evaporation (10-day or monthly rain)
    int SaltDiffusion = 0;            // % capacity for salt diffusion in micropores
    int SaltSolubility = 0;           // g/l
    bool GroundwaterConstant = false; // no dated groundwater observations; set by the groundwater readers
    int CRShapeFactor = 0;            // effect of the water content gradient on capillary rise
    int InitialAbstraction = 5;       // % of S, curve-number method; always 5
    bool operator==(const rep_param&) const = default;
};

// ---------------------------------------------------------------------------------------------------
// Simulation record
// Depths (or layer thicknesses) and the values given at them, one per point of the initial soil water.
using IniSWCValues = std::array<double, MaxIniSWCPoints>;

// ---------------------------------------------------------------------------------------------------
// Initial soil water and salinity as given by the user. Also known as IniSWC (AtDepths, NrPoints,
// Depth, WaterContent, ECe, AtFieldCapacity).
struct rep_IniSWC {
    bool GivenAtDepths = false;       // true: values at depths (interpolated); false: values per soil layer
    int PointCount = 0;               // number of depths or layers, at most MaxIniSWCPoints
    IniSWCValues PointDepth{};        // m: depth of a point or thickness of a layer
    IniSWCValues PointWaterContent{}; // vol %
    IniSWCValues PointECe{};          // dS/m
    bool ProfileAtFC = true;          // no initial conditions file: the profile is at field capacity

    rep_IniSWC() {
        PointDepth.fill(-9.9);
        PointWaterContent.fill(-9.9);
        PointECe.fill(-9.9);
    }
    bool operator==(const rep_IniSWC&) const = default;
};

// Biomass stored by a perennial crop for its next season.
struct rep_storage {
    double StoredBiomass = 0.0; // ton/ha
    std::string StoredCropFile; // full path of the crop file the stored biomass belongs to
    int StoredYear = 0;         // year of cultivation in which the biomass was stored
    bool operator==(const rep_storage&) const = default;
};

// Effects of soil fertility stress (and of salinity) on the crop.
struct rep_EffectStress {
    int CGCReduction = 0;      // % reduction of the canopy growth coefficient
    int CCxReduction = 0;      // % reduction of the maximum canopy cover
    int WPReduction = 0;       // % reduction of the water productivity
    double CCDecline = 0.0;    // decline of the canopy in the course of the season
    int StomatalReduction = 0; // % reduction of stomatal conductance by soil salinity
    bool operator==(const rep_EffectStress&) const = default;
};

struct rep_sim {
    int FirstSimDay = 0;       // day number
    int LastSimDay = 0;        // day number
    rep_IniSWC InitialProfile; // also known as IniSWC
    // m3/m3 at the start of the simulation; also known as IniCompartmentWater
    std::array<double, MaxCompartments> CompartmentThetaStart{};
    // dS/m at the start of the simulation; also known as IniCompartmentECe
    std::array<double, MaxCompartments> CompartmentECeStart{};
    double BundWaterStart = 0.0;     // mm; also known as IniSurfaceWater
    double BundWaterECStart = 0.0;   // dS/m; also known as IniSurfaceWaterEC
    double StartCanopyCover = -9.0;  // %; -9 = the crop's own; also known as CCini
    double StartBiomass = 0.0;       // ton/ha; also known as Bini
    double StartRootingDepth = -9.0; // m; -9 = the crop's own; also known as Zrini
    bool PeriodFollowsCrop = true;   // also known as LinkCropToSimPeriod
    bool ResetProfileAtStart = true; // RESET / KEEP; also known as ResetIniSWC
    int RunDaysStep = 10;            // days
    bool LimitSoilEvaporation = false;
    double SurfaceREWLeft = 0.0; // mm
    int StageTwoStartWC = 0;     // %; -9 = undefined
    double EvapLayerDepth = 0.0; // m
    int ReachableHI = 0;         // %; also known as HighestHIReached
    int DevelopmentDelay = 0;    // days; also known as GerminationDelayDays, GerminationDelay
    bool GerminationDone = false;
    double SumEToDormant = 0.0;  // mm
    double SumGDD = 0.0;         // degC-day since germination
    double SumGDDFromDay1 = 0.0; // degC-day since the first day of the crop cycle
    float RootZoneFactor = 0.0f; // held in single precision
    bool IsMultipleRun = false;
    int RunCount = 1;
    bool AnyRunKeepsProfile = false;
    double KeepProfileMaxRootDepth = -9.0; // m; -9 = none
    double IrriECwSeason = 0.0;            // dS/m; also known as IrriECwInSeason
    int DaysAnaerobic = 0;                 // days
    rep_EffectStress FertilityEffects;
    bool SalinityConsidered = false; // also known as SalinityStressConsidered
    bool SeedlingFlag = false;
    bool TopSoilDecides = false;
    int CuttingEstimatorDays = 40; // days; also known as LengthCuttingInterval
    int CultivationYear = 1;       // years; also known as YearOfCultivation
    int RunWeedCover = 0;          // %
    rep_storage Storage;
    int OnsetYear = 0;        // year; 1901 = not linked to a year; also known as YearStartCropCycle
    int CropDay1Selected = 0; // day number
    // True while the crop windows draw their canopy and coefficient plots (read by the potential
    // evapotranspiration of a day).
    bool CanopyPlotActive = false;
    bool operator==(const rep_sim&) const = default;
};

// Onset settings of the calendar.
struct rep_Onset {
    bool OnsetGenerated = false;     // also known as GenerateOn
    bool OnsetByTemperature = false; // also known as GenerateTempOn
    int Criterion = 1;               // rain criterion code, set by the calendar's criterion reader
    int AirTCriterion = 3;           // temperature criterion code, idem
    int WindowFirstDay = 0;          // day number; also known as StartSearchDayNr
    int WindowLastDay = 0;           // day number; also known as StopSearchDayNr
    int WindowLength = 60;           // days; also known as LengthSearchPeriod
    int Spare = 0;                   // read by nothing
    bool operator==(const rep_Onset&) const = default;
};

// ---------------------------------------------------------------------------------------------------
// Crop
// ---------------------------------------------------------------------------------------------------
inline constexpr int CropKindLeafy = 0;
inline constexpr int CropKindFruitGrain = 1;
inline constexpr int CropKindRootTuber = 2;
inline constexpr int CropKindForage = 3;

inline constexpr int PlantingSown = 0;
inline constexpr int PlantingTransplanted = 1;
inline constexpr int PlantingRegrowth = 2;

// Transfer of assimilates between the canopy and the root system of a perennial crop.
struct rep_AssimilateTransfer {
    bool Considered = false;  // transfer to the root system considered
    int StorageDays = 0;      // days at the end of the season during which assimilates are stored
    int StoredPercent = 0;    // % transferred to the root system on the last day of the season
    int MobilizedPercent = 0; // % of the stored assimilates moved to the canopy in the next season
    bool operator==(const rep_AssimilateTransfer&) const = default;
};

struct rep_Crop {
    int CropKind = CropKindFruitGrain; // CropKindLeafy .. CropKindForage
    bool CalendarDaysMode = true;      // false: stages in growing degree-days
    int PlantingMethod = PlantingSown; // PlantingSown, PlantingTransplanted, PlantingRegrowth
    bool PAdjustedToETo = false;
    double PStomataUpper = 0.0;
    double PStomataWorking = 0.0;
    double ExpansionStressShape = 0.0;
    double StomataStressShape = 0.0;
    double SenescenceStressShape = 0.0;
    double PExpansionUpper = 0.0;
    double PExpansionLower = 0.0;
    double PExpansionWorking = 0.0;
    double PSenescenceUpper = 0.0;
    double PSenescenceWorking = 0.0;
    double PPollinationUpper = -9.0;    // -9 = not applicable
    int DormantEToSum = 0;              // mm
    int AnaerobicPoint = 0;             // vol %
    int FertilityCalibrationStress = 0; // %
    double FertilityShapeCGC = 0.0;     // above 24.9 = response not considered
    double FertilityShapeCCx = 0.0;
    double FertilityShapeWP = 0.0;
    double FertilityShapeDecline = 0.0;
    bool FertilityResponseOn = false;
    int ECeLower = 0;                  // dS/m
    int ECeUpper = 0;                  // dS/m
    int SalinityCCDistortion = 0;      // % 0..100
    int StomataECswResponse = 0;       // % 0..200
    double ExtractionTopQuarter = 0.0; // m3/m3.day
    double ExtractionBottomQuarter = 0.0;
    double ExtractionTop = 0.0;
    double ExtractionBottom = 0.0;
    double KcTrx = 0.0;
    double KcAgeingDecline = 0.0;      // %/day
    int LateCanopyEvapEffect = 0;      // %
    int FirstCropDay = 0;              // day number
    int LastCropDay = 0;               // day number (maturity)
    std::array<int, 4> StageLengths{}; // days: initial, development, mid-season, late
    double Zmin = 0.0;                 // m
    double Zmax = 0.0;                 // m
    int RootExpansionShape = 0;
    double Tbase = 0.0;                // degC
    double Tupper = 0.0;               // degC
    int PollinationColdLimit = -9;     // degC; -9 = not considered
    int PollinationHeatLimit = -9;     // degC; -9 = not considered
    double TranspirationGDDMin = -9.0; // degC-day; -9 = not considered
    double SeedlingCover = 0.0;        // cm2
    double RegrowthPlantCover = 0.0;   // cm2
    int PlantsPerHa = 0;
    double CCo = 0.0;                      // fraction
    double RegrowthCCo = 0.0;              // fraction
    double CGC = 0.0;                      // fraction/day
    double CGCPerGDD = -9.0;               // fraction/degC-day; -9 in calendar-day mode
    double CCx = 0.0;                      // fraction
    double CDC = 0.0;                      // fraction/day
    double CDCPerGDD = -9.0;               // fraction/degC-day; -9 in calendar-day mode
    std::array<int, 6> DerivedDayCounts{}; // days: stage boundaries kept by the stage derivation
    int DaysSeedlingToRegrowthCC = 0;      // days; -9 when out of reach
    int DaysToEmergence = 0;
    int DaysToCCx = 0;
    int DaysToCCxFertility = 0;
    int DaysToFloweringStart = 0;
    int FloweringDays = 0;
    int DaysToSenescenceStart = 0;
    int DaysToMaturity = 0;
    int DaysToMaxRootDepth = 0;
    int HIBuildUpDays = -9;           // -9 = not applicable
    int GDDSeedlingToRegrowthCC = -9; // degC-day; -9 in calendar-day mode
    int GDDToEmergence = -9;
    int GDDToCCx = -9;
    int GDDToCCxFertility = -9;
    int GDDToFloweringStart = -9;
    int GDDFlowering = -9;
    int GDDToSenescenceStart = -9;
    int GDDToMaturity = -9;
    int GDDToMaxRootDepth = -9;
    int GDDHIBuildUp = -9;
    double WPStar = 0.0;                   // g/m2
    int WPYieldFormation = 100;            // % of WP*
    int CO2SinkStrength = 0;               // %
    int HIo = 0;                           // %
    double HIDailyIncrease = -9.0;         // %/day; -9 = none
    int HIIncreaseBeforeFlowering = 0;     // %
    double HIRestrictedGrowthCoeff = -9.0; // -9 = no effect
    double HIStomatalClosureCoeff = -9.0;  // -9 = no effect
    int HIAllowableIncrease = 0;           // %
    bool FloweringDeterminancy = true;
    int PotentialFruitExcess = -9; // %; -9 = not applicable
    int FreshYieldDryMatter = -9;  // %; -9 = not given
    double FirstYearZmin = 0.0;    // m
    bool FirstYearSown = true;
    int SelfThinningYears = -9;      // years; -9 = not applicable
    double SelfThinningShape = -9.0; // -9 = not applicable
    rep_AssimilateTransfer AssimilateTransfer;
    // Working fields of the canopy of a run, kept between days (fractions).
    double CCxAdjusted = 0.0; // the maximum the decline starts from; follows the canopy while it expands
    double CCxReached = 0.0;  // largest canopy cover of the season so far
    double CCoAdjusted = 0.0; // the cover from which exponential expansion restarts
    bool operator==(const rep_Crop&) const = default;
};

// Cycle lengths of the current crop; the degree-day pair is -9 in calendar-day mode.
struct rep_CycleLengths {
    int DaysSenescenceToMaturity = 0; // DaysToMaturity - DaysToSenescenceStart
    int DaysToMaturity = 0;
    int GDDSenescenceToMaturity = -9; // GDDToMaturity - GDDToSenescenceStart
    int GDDToMaturity = -9;
    bool operator==(const rep_CycleLengths&) const = default;
};

// Internal calendar of a perennial (forage) crop.
struct rep_PerennialPeriod {
    bool GenerateRestart = false;   // also known as GenerateOnset
    int RestartCriterion = 0;       // 1 mean air temperature, 2 growing degree-days; also OnsetCriterion
    int RestartDay = 1;             // also known as OnsetFirstDay
    int RestartMonth = 1;           // also known as OnsetFirstMonth
    int OnsetStartSearchDayNr = 0;  // day number, set by the growing-period window
    int OnsetStopSearchDayNr = 0;   // day number, set by the growing-period window
    int RestartWindow = 0;          // days; also known as OnsetLengthSearchPeriod
    double RestartThreshold = -9.9; // degC or degC-day; also known as OnsetThresholdValue
    int RestartSuccessiveDays = 0;  // days; also known as OnsetPeriodValue
    int RestartOccurrences = 1;     // at most 3; also known as OnsetOccurrence
    bool GenerateEnd = false;
    int EndCriterion = 0;         // 1 mean air temperature, 2 growing degree-days
    int EndDay = 31;              // also known as EndLastDay
    int EndMonth = 12;            // also known as EndLastMonth
    int EndYearsToAdd = 0;        // years; also known as ExtraYears
    int EndStartSearchDayNr = 0;  // day number, set by the growing-period window
    int EndStopSearchDayNr = 0;   // day number, set by the growing-period window
    int EndWindow = 0;            // days; also known as EndLengthSearchPeriod
    double EndThreshold = -9.9;   // degC or degC-day; also known as EndThresholdValue
    int EndSuccessiveDays = 0;    // days; also known as EndPeriodValue
    int EndOccurrences = 1;       // at most 3; also known as EndOccurrence
    int GeneratedDayNrOnset = -9; // day number set by the growing-period window
    int GeneratedDayNrEnd = -9;   // day number set by the growing-period window
    bool operator==(const rep_PerennialPeriod&) const = default;
};

// ---------------------------------------------------------------------------------------------------
// Soil
// ---------------------------------------------------------------------------------------------------
struct rep_SoilProfile {
    int REW = 0;                  // mm: readily evaporable water of the top layer
    int HorizonCount = 0;         // 1..MaxHorizons; also known as NrSoilLayers
    int CurveNumber = 0;          // also known as CN
    float ProfileRootLimit = 0.f; // m, single precision; also known as RootMax
    // m: the last horizon as the soil file holds it. The state deepens that horizon down to compartments
    // that reach below the profile (a crop rooting deeper); the file, and the editor showing it, do not.
    double LastHorizonInFile = 0.0;
    bool operator==(const rep_SoilProfile&) const = default;
};

// A default-constructed horizon is an unused one (the values every horizon beyond HorizonCount holds).
struct rep_SoilHorizon {
    std::string HorizonName;    // at most MaxHorizonNameLength characters; also known as Description
    double Thickness = -9.9;    // m
    double SAT = -9.9;          // vol %
    double FC = -9.9;           // vol %
    double WP = -9.9;           // vol %
    double Tau = -9.9;          // drainage coefficient 0..1
    double Ksat = -9.9;         // mm/day
    int Penetrability = -9;     // %
    int GravelMass = -9;        // %
    double GravelVolume = -9.0; // %; also known as GravelVol
    double HorizonWater = -9.9; // mm
    int MacroporeLimit = -9;    // vol %
    std::array<double, MaxSaltCells> SaltMobility{}; // fraction, per salt cell
    int SaltCellCount = 0;
    int SaltCellCountPlusOne = 0;  // cells of a compartment (2..11)
    double CellVolumeLimit = -9.9; // m3/m3
    double CellVolumeStep = -9.9;  // m3/m3
    int SoilClass = -9;            // 1 sandy, 2 loamy, 3 sandy clayey, 4 silty clayey; -9 unused
    double CRa = -9.0;
    double CRb = -9.0;

    rep_SoilHorizon() { SaltMobility.fill(-9.9); }
    bool operator==(const rep_SoilHorizon&) const = default;
};

struct rep_Compartment {
    double Thickness = 0.0;                           // m
    double WaterContent = 0.0;                        // m3/m3; also known as Theta
    double DrainFlux = 0.0;                           // mm
    int HorizonNr = 1;                                // 1..MaxHorizons; also known as Layer
    double RootExtractionMax = 0.0;                   // m3/m3 per day
    double FCAdjusted = 0.0;                          // vol %; also known as FCadj
    int AnaerobicDays = 0;                            // days
    double DepthWeight = 0.0;                         // fraction
    std::array<double, MaxSaltCells> SaltDissolved{}; // g/m2 per salt cell
    std::array<double, MaxSaltCells> SaltDeposited{}; // g/m2 per salt cell
    bool operator==(const rep_Compartment&) const = default;
};

// ---------------------------------------------------------------------------------------------------
// Field management and irrigation events
// ---------------------------------------------------------------------------------------------------
// A default-constructed record is "no specific field management".
struct rep_FieldManagement {
    int MulchCoverSeason = 0;      // %
    int MulchCoverBefore = 0;      // %
    int MulchCoverAfter = 0;       // %
    int OffSeasonMulchEffect = 50; // %
    int MulchEffect = 50;          // %
    int FertilityStress = 0;       // %
    double BundHeight = 0.0;       // m
    bool RunoffNotAffected = true;
    int CNChange = 0;         // %
    int WeedCoverClosure = 0; // %
    int WeedCoverChange = 0;  // %
    double WeedShape = -0.01;
    int WeedReplacement = 100; // %
    bool CuttingsOn = false;
    int CCAfterCutting = 30;      // %
    int CuttingWindowStart = 1;   // day of the growth cycle
    int CuttingWindowLength = -9; // days; -9 = the whole growth cycle
    bool CuttingsGenerated = false;
    int CuttingCriterion = 0; // 0 n/a, 1 days, 2 degree-days, 3 biomass, 4 dry yield, 5 fresh yield
    bool FinalHarvestAtMaturity = false;
    int CuttingListDay1 = -9; // day number; -9 = start of the growing cycle
    bool operator==(const rep_FieldManagement&) const = default;
};

// An event with day 0 is unused.
struct rep_IrriEvent {
    int EventDay = 0;
    int EventDepth = 0; // mm
    bool operator==(const rep_IrriEvent&) const = default;
};

// ---------------------------------------------------------------------------------------------------
// Climate records
// ---------------------------------------------------------------------------------------------------
inline constexpr int SeriesDaily = 0;
inline constexpr int SeriesDecadal = 1;
inline constexpr int SeriesMonthly = 2;

struct rep_clim {
    int SeriesKind = SeriesDaily; // 0 daily, 1 10-daily, 2 monthly
    int PeriodStartDay = 1;
    int PeriodStartMonth = 1;
    int PeriodStartYear = 1901; // 1901 = not linked to a year
    int PeriodEndDay = 31;
    int PeriodEndMonth = 12;
    int PeriodEndYear = 1901;
    int PeriodStartDayNumber = 1;
    int PeriodEndDayNumber = 365;
    std::string PeriodStartText = "any date";
    std::string PeriodEndText = "any date";
    int RecordCount = 0;
    bool operator==(const rep_clim&) const = default;
};

// ---------------------------------------------------------------------------------------------------
// Root zone and balances
// ---------------------------------------------------------------------------------------------------
struct rep_RootZoneWater { // mm
    double Wr = 0.0;
    double WrFC = 0.0;
    double WrWP = 0.0;
    double WrSAT = 0.0;
    double WrExp = 0.0;
    double WrSto = 0.0;
    double WrSen = 0.0;
    double WrTop = 0.0;
    double WrTopFC = 0.0;
    double WrTopWP = 0.0;
    double WrTopSto = 0.0;
    bool operator==(const rep_RootZoneWater&) const = default;
};

// All four are -9 when the root zone is shallower than the crop's minimum rooting depth.
struct rep_RootZoneSalt {
    double ECe = 0.0;    // dS/m of the root zone
    double ECsw = 0.0;   // dS/m of the soil water
    double ECswFC = 0.0; // dS/m of the soil water at field capacity
    double KsSalt = 1.0; // salinity stress coefficient, 1 = no stress
    bool operator==(const rep_RootZoneSalt&) const = default;
};

// Water (mm) or salt (ton/ha) of the profile in the day's balance.
struct rep_BalanceTotals {
    double TotalStart = 0.0;   // at the start of the day
    double TotalEnd = 0.0;     // at the end of the day
    double BalanceError = 0.0; // error of the day's balance
    bool operator==(const rep_BalanceTotals&) const = default;
};

// Running season sums; Sums[n - 1] holds sum number n:
//  1 DayEx, 2 DayTrx, 3 rain, 4 irrigation, 5 infiltration, 6 runoff, 7 drainage, 8 soil evaporation,
//  9 transpiration, 10 DayTrW, 11 soil evaporation in the cropping period, 12 water up from the
// groundwater (capillary rise and what fills the compartments below a water table), 13 biomass,
// 14 dry yield, 15 potential biomass under fertility stress, 16 reference biomass, 17 biomass without
// weeds, 18 salt in, 19 salt out, 20 salt up (the last three in ton/ha).
enum class SeasonSum {
    Ex = 1,
    Trx,
    Rain,
    Irrigation,
    Infiltrated,
    Runoff,
    Drainage,
    Evaporation,
    Transpiration,
    TrW,
    CropEvaporation,
    CapillaryRise,
    Biomass,
    Yield,
    PotentialBiomass,
    ReferenceBiomass,
    BiomassWithoutWeeds,
    SaltIn,
    SaltOut,
    SaltUp
};
struct rep_SeasonTotals {
    std::array<double, NrSeasonTotals> Sums{};
    double& operator[](SeasonSum s) { return Sums[static_cast<size_t>(s) - 1]; }
    double operator[](SeasonSum s) const { return Sums[static_cast<size_t>(s) - 1]; }
    bool operator==(const rep_SeasonTotals&) const = default;
};

// Codes of IrrigationMode and IrrigationMethod.
inline constexpr int IrrigationRainfed = 0;
inline constexpr int IrrigationSchedule = 1;
inline constexpr int IrrigationGeneration = 2;
inline constexpr int IrrigationNetRequirement = 3;
inline constexpr int IrrigationBasin = 0;
inline constexpr int IrrigationBorder = 1;
inline constexpr int IrrigationDrip = 2;
inline constexpr int IrrigationFurrow = 3;
inline constexpr int IrrigationSprinkler = 4;

// ---------------------------------------------------------------------------------------------------
// Folders
// ---------------------------------------------------------------------------------------------------
// Each ends with "/". Set by the start window from the program's folder; a reset keeps them.
struct rep_Folders {
    std::string ProgramPath, DataPath, OutputPath, SimulPath, ObsPath, ImportPath;
    bool operator==(const rep_Folders&) const = default;
};

// Month names (the run-time library's one list, which its readers know a date by) and lengths; February
// always has 28 days here (IsLeapYear adds the leap day).
using rt::MonthNamesEN;
using rt::MonthNamesFR;
extern const std::array<int, 12> DaysInMonth;

// ---------------------------------------------------------------------------------------------------
// The model state
// ---------------------------------------------------------------------------------------------------
// Every program-wide variable of the model is a member here and nowhere else, so that a reset is an
// assignment and a snapshot a copy, and neither can forget one. Code reaches the members under their
// own names through the references below; the members start with the values the program starts with.
struct ModelState {
    // Settings and display choices
    int Language = 0; // 1 French, any other value English
    rep_param ProgramSettings;
    int ClimDataKind = 0;     // 0 ETo, 1 rain, 2 temperature, 3 CO2, 4 climate totals
    int PlotParameterNr = 13; // 0..49, row of the plot parameter table
    int ParameterScale = 50;  // axis maximum of the parameter plot
    int PlotParameterMode = 0;
    int TranspirationScale = 10; // 1..20
    std::array<bool, NrOutputFiles> OutputFilesSelected{};
    std::string OutputFilePrefix = "Project";
    int IniPercentTAW = 50; // % of TAW

    rep_Folders Folders;

    // Current files: name (or "(None)"), full path (or "(None)") and description (line 1 of the file)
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

    // Model state
    rep_sim Simulation;
    rep_clim ClimRecord, EToRecord, RainRecord, TemperatureRecord;
    rep_Crop Crop;
    rep_CycleLengths CropCycleLengths;
    rep_PerennialPeriod PerennialPeriod;
    rep_SoilProfile SoilProfile;
    std::array<rep_SoilHorizon, MaxHorizons> SoilHorizons;
    std::array<rep_Compartment, MaxCompartments> SoilCompartments;
    int NrCompartments =
        MaxCompartments; // 1..MaxCompartments; elements beyond it keep only their last thickness
    rep_FieldManagement FieldManagement;
    int IrrigationMode = 0;   // 0 rainfed, 1 schedule, 2 generation, 3 net requirement
    int IrrigationMethod = 4; // 0 basin, 1 border, 2 drip, 3 furrow, 4 sprinkler
    int IrriTimeCriterion = 2, IrriDepthCriterion = 0;
    int IrrigationDay1 = -9; // day number; -9 = first day of the growing period
    std::array<rep_IrriEvent, MaxIrriEvents> IrriBeforeSeason, IrriAfterSeason;
    double IrriECwBeforeSeason = 0.0, IrriECwAfterSeason = 0.0; // dS/m
    int GroundWaterDepth = -9;                                  // cm; negative = no groundwater
    double GroundWaterEC = -9.0;                                // dS/m
    rep_Onset Onset;
    rep_BalanceTotals WaterTotals, SaltTotals;
    rep_SeasonTotals SeasonTotals;
    rep_RootZoneWater RootZoneWater;
    rep_RootZoneSalt RootZoneSalt;
    bool PreviousDayValid = false;

    // Values of the simulation day
    double DayETo = 5.0, DayRain = 0.0, DayIrrigation = 0.0;                                  // mm
    double DayTmin = 0.0, DayTmax = 0.0;                                                      // degC
    double DayRunoff = 0.0, DayInfiltration = 0.0, DayDrainage = 0.0, DayCapillaryRise = 0.0; // mm
    double DayEx = 0.0, DayE = 0.0, DayTrx = 0.0, DayTr = 0.0;                                // mm
    double SurfaceWater = 0.0;                                                                // mm
    double SurfaceWaterEC = 0.0;                                                              // dS/m
    int SubmergedDays = 0;
    double RootingDepth = 0.0;                                                    // m
    double CanopyCover = 0.0, CanopyCoverPrev = 0.0, CanopyCoverMaxReached = 0.0; // fraction
    double DayExtraSalt = 0.0;                                                    // g/m2
    double DayTrW = 0.0;                                                          // mm
    double DrainageEC = 0.0;                                                      // dS/m
    double DaySaltInflow = 0.0;                                                   // ton/ha
    double SurfaceWaterAtDayStart = 0.0;                                          // mm
    bool EvapSurfaceFlag = false;
    double RunCO2 = 0.0; // ppm, CO2 of the run

    bool operator==(const ModelState&) const = default;
};

// The one model state of the program.
extern ModelState SharedState;

// The documented names. Constant references to members of a static object bind at compile time, so
// the engine reaches a member as directly as it reached a variable of its own.
inline constexpr int& Language = SharedState.Language;
inline constexpr rep_param& ProgramSettings = SharedState.ProgramSettings;
inline constexpr int& ClimDataKind = SharedState.ClimDataKind;
inline constexpr int& PlotParameterNr = SharedState.PlotParameterNr;
inline constexpr int& ParameterScale = SharedState.ParameterScale;
inline constexpr int& PlotParameterMode = SharedState.PlotParameterMode;
inline constexpr int& TranspirationScale = SharedState.TranspirationScale;
inline constexpr std::array<bool, NrOutputFiles>& OutputFilesSelected = SharedState.OutputFilesSelected;
inline constexpr std::string& OutputFilePrefix = SharedState.OutputFilePrefix;
inline constexpr int& IniPercentTAW = SharedState.IniPercentTAW;
inline constexpr std::string& ProgramPath = SharedState.Folders.ProgramPath;
inline constexpr std::string& DataPath = SharedState.Folders.DataPath;
inline constexpr std::string& OutputPath = SharedState.Folders.OutputPath;
inline constexpr std::string& SimulPath = SharedState.Folders.SimulPath;
inline constexpr std::string& ObsPath = SharedState.Folders.ObsPath;
inline constexpr std::string& ImportPath = SharedState.Folders.ImportPath;
inline constexpr std::string& SoilFile = SharedState.SoilFile;
inline constexpr std::string& SoilFileFull = SharedState.SoilFileFull;
inline constexpr std::string& SoilDescription = SharedState.SoilDescription;
inline constexpr std::string& CalendarFile = SharedState.CalendarFile;
inline constexpr std::string& CalendarFileFull = SharedState.CalendarFileFull;
inline constexpr std::string& CalendarDescription = SharedState.CalendarDescription;
inline constexpr std::string& CropFile = SharedState.CropFile;
inline constexpr std::string& CropFileFull = SharedState.CropFileFull;
inline constexpr std::string& CropDescription = SharedState.CropDescription;
inline constexpr std::string& ClimFile = SharedState.ClimFile;
inline constexpr std::string& ClimFileFull = SharedState.ClimFileFull;
inline constexpr std::string& ClimDescription = SharedState.ClimDescription;
inline constexpr std::string& ClimDataSetName = SharedState.ClimDataSetName;
inline constexpr std::string& ClimDataSetDescription = SharedState.ClimDataSetDescription;
inline constexpr std::string& EToFile = SharedState.EToFile;
inline constexpr std::string& EToFileFull = SharedState.EToFileFull;
inline constexpr std::string& EToDescription = SharedState.EToDescription;
inline constexpr std::string& RainFile = SharedState.RainFile;
inline constexpr std::string& RainFileFull = SharedState.RainFileFull;
inline constexpr std::string& RainDescription = SharedState.RainDescription;
inline constexpr std::string& TemperatureFile = SharedState.TemperatureFile;
inline constexpr std::string& TemperatureFileFull = SharedState.TemperatureFileFull;
inline constexpr std::string& TemperatureDescription = SharedState.TemperatureDescription;
inline constexpr std::string& CO2File = SharedState.CO2File;
inline constexpr std::string& CO2FileFull = SharedState.CO2FileFull;
inline constexpr std::string& CO2Description = SharedState.CO2Description;
inline constexpr std::string& IrrigationFile = SharedState.IrrigationFile;
inline constexpr std::string& IrrigationFileFull = SharedState.IrrigationFileFull;
inline constexpr std::string& IrrigationDescription = SharedState.IrrigationDescription;
inline constexpr std::string& ManagementFile = SharedState.ManagementFile;
inline constexpr std::string& ManagementFileFull = SharedState.ManagementFileFull;
inline constexpr std::string& ManagementDescription = SharedState.ManagementDescription;
inline constexpr std::string& SWCIniFile = SharedState.SWCIniFile;
inline constexpr std::string& SWCIniFileFull = SharedState.SWCIniFileFull;
inline constexpr std::string& SWCIniDescription = SharedState.SWCIniDescription;
inline constexpr std::string& ProjectFile = SharedState.ProjectFile;
inline constexpr std::string& ProjectFileFull = SharedState.ProjectFileFull;
inline constexpr std::string& ProjectDescription = SharedState.ProjectDescription;
inline constexpr std::string& MultipleProjectFile = SharedState.MultipleProjectFile;
inline constexpr std::string& MultipleProjectFileFull = SharedState.MultipleProjectFileFull;
inline constexpr std::string& MultipleProjectDescription = SharedState.MultipleProjectDescription;
inline constexpr std::string& OffSeasonFile = SharedState.OffSeasonFile;
inline constexpr std::string& OffSeasonFileFull = SharedState.OffSeasonFileFull;
inline constexpr std::string& OffSeasonDescription = SharedState.OffSeasonDescription;
inline constexpr std::string& GroundWaterFile = SharedState.GroundWaterFile;
inline constexpr std::string& GroundWaterFileFull = SharedState.GroundWaterFileFull;
inline constexpr std::string& GroundWaterDescription = SharedState.GroundWaterDescription;
inline constexpr std::string& ObservationsFile = SharedState.ObservationsFile;
inline constexpr std::string& ObservationsFileFull = SharedState.ObservationsFileFull;
inline constexpr std::string& ObservationsDescription = SharedState.ObservationsDescription;
inline constexpr std::string& ProgramParametersFileFull = SharedState.ProgramParametersFileFull;
inline constexpr rep_sim& Simulation = SharedState.Simulation;
inline constexpr rep_clim& ClimRecord = SharedState.ClimRecord;
inline constexpr rep_clim& EToRecord = SharedState.EToRecord;
inline constexpr rep_clim& RainRecord = SharedState.RainRecord;
inline constexpr rep_clim& TemperatureRecord = SharedState.TemperatureRecord;
inline constexpr rep_Crop& Crop = SharedState.Crop;
inline constexpr rep_CycleLengths& CropCycleLengths = SharedState.CropCycleLengths;
inline constexpr rep_PerennialPeriod& PerennialPeriod = SharedState.PerennialPeriod;
inline constexpr rep_SoilProfile& SoilProfile = SharedState.SoilProfile;
inline constexpr std::array<rep_SoilHorizon, MaxHorizons>& SoilHorizons = SharedState.SoilHorizons;
inline constexpr std::array<rep_Compartment, MaxCompartments>& SoilCompartments =
    SharedState.SoilCompartments;
inline constexpr int& NrCompartments = SharedState.NrCompartments;
inline constexpr rep_FieldManagement& FieldManagement = SharedState.FieldManagement;
inline constexpr int& IrrigationMode = SharedState.IrrigationMode;
inline constexpr int& IrrigationMethod = SharedState.IrrigationMethod;
inline constexpr int& IrriTimeCriterion = SharedState.IrriTimeCriterion;
inline constexpr int& IrriDepthCriterion = SharedState.IrriDepthCriterion;
inline constexpr int& IrrigationDay1 = SharedState.IrrigationDay1;
inline constexpr std::array<rep_IrriEvent, MaxIrriEvents>& IrriBeforeSeason = SharedState.IrriBeforeSeason;
inline constexpr std::array<rep_IrriEvent, MaxIrriEvents>& IrriAfterSeason = SharedState.IrriAfterSeason;
inline constexpr double& IrriECwBeforeSeason = SharedState.IrriECwBeforeSeason;
inline constexpr double& IrriECwAfterSeason = SharedState.IrriECwAfterSeason;
inline constexpr int& GroundWaterDepth = SharedState.GroundWaterDepth;
inline constexpr double& GroundWaterEC = SharedState.GroundWaterEC;
inline constexpr rep_Onset& Onset = SharedState.Onset;
inline constexpr rep_BalanceTotals& WaterTotals = SharedState.WaterTotals;
inline constexpr rep_BalanceTotals& SaltTotals = SharedState.SaltTotals;
inline constexpr rep_SeasonTotals& SeasonTotals = SharedState.SeasonTotals;
inline constexpr rep_RootZoneWater& RootZoneWater = SharedState.RootZoneWater;
inline constexpr rep_RootZoneSalt& RootZoneSalt = SharedState.RootZoneSalt;
inline constexpr bool& PreviousDayValid = SharedState.PreviousDayValid;
inline constexpr double& DayETo = SharedState.DayETo;
inline constexpr double& DayRain = SharedState.DayRain;
inline constexpr double& DayIrrigation = SharedState.DayIrrigation;
inline constexpr double& DayTmin = SharedState.DayTmin;
inline constexpr double& DayTmax = SharedState.DayTmax;
inline constexpr double& DayRunoff = SharedState.DayRunoff;
inline constexpr double& DayInfiltration = SharedState.DayInfiltration;
inline constexpr double& DayDrainage = SharedState.DayDrainage;
inline constexpr double& DayCapillaryRise = SharedState.DayCapillaryRise;
inline constexpr double& DayEx = SharedState.DayEx;
inline constexpr double& DayE = SharedState.DayE;
inline constexpr double& DayTrx = SharedState.DayTrx;
inline constexpr double& DayTr = SharedState.DayTr;
inline constexpr double& SurfaceWater = SharedState.SurfaceWater;
inline constexpr double& SurfaceWaterEC = SharedState.SurfaceWaterEC;
inline constexpr int& SubmergedDays = SharedState.SubmergedDays;
inline constexpr double& RootingDepth = SharedState.RootingDepth;
inline constexpr double& CanopyCover = SharedState.CanopyCover;
inline constexpr double& CanopyCoverPrev = SharedState.CanopyCoverPrev;
inline constexpr double& CanopyCoverMaxReached = SharedState.CanopyCoverMaxReached;
inline constexpr double& DayExtraSalt = SharedState.DayExtraSalt;
inline constexpr double& DayTrW = SharedState.DayTrW;
inline constexpr double& DrainageEC = SharedState.DrainageEC;
inline constexpr double& DaySaltInflow = SharedState.DaySaltInflow;
inline constexpr double& SurfaceWaterAtDayStart = SharedState.SurfaceWaterAtDayStart;
inline constexpr bool& EvapSurfaceFlag = SharedState.EvapSurfaceFlag;
inline constexpr double& RunCO2 = SharedState.RunCO2;

// ---------------------------------------------------------------------------------------------------
// Shared message texts
// ---------------------------------------------------------------------------------------------------
inline constexpr const char* SErrorEN = "ERROR:";
inline constexpr const char* SErrorFR = "ERREUR:";
inline constexpr const char* SValueRangeEN = "Value smaller than Minimum or larger than Maximum";
inline constexpr const char* SValueRangeFR = "Valeur inférieure au minimum ou supérieur au maximum";
inline constexpr const char* SNoClimFileEN = "CANNOT find Climatic File";
inline constexpr const char* SNoClimFileFR = "Impossible de trouver le fichier climatique";
inline constexpr const char* SMissingDataEN = "Missing DATA";
inline constexpr const char* SMissingDataFR = "Données manquantes";
inline constexpr const char* SLastRecordEN = "Data for at least one record should be left";
inline constexpr const char* SLastRecordFR = "Les données pour au moins un enregistrement doivent rester";
inline constexpr const char* SGDDRangeEN = "Degree-days exceed range of temperature file";
inline constexpr const char* SGDDRangeFR = "Degrés-jours dépassent la gamme du fichier de température";

// Whether the windows speak French (Language = 1) rather than English.
inline bool LanguageIsFrench() {
    return Language == 1;
}

// The text of the current language: French when Language = 1, else English.
inline const char* LangText(const char* en, const char* fr) {
    return LanguageIsFrench() ? fr : en;
}

// ---------------------------------------------------------------------------------------------------
// Reset and snapshot
// ---------------------------------------------------------------------------------------------------
// Gives the model state, and every module's share registered with it (core/ModuleState.h), its initial
// value (the fixed values known without reading a file), so that each test starts from the same state.
// The folders are left as they are: the start window (or a test's program folder) sets them.
void ResetSharedState();

// A copy of the whole model state, modules' shares included. A load that can fail takes one first and
// puts it back on failure, so that it either succeeds or changes nothing. Two snapshots are equal when the
// model state and every module's share are: "nothing changed" means nothing of either.
class SharedStateSnapshot {
public:
    SharedStateSnapshot();
    // The given model state with the modules' shares as they are now: the state expected after an action
    // that is meant to write only the model state's values `model` already holds.
    explicit SharedStateSnapshot(ModelState model);
    void Restore() const;
    bool operator==(const SharedStateSnapshot& other) const;
    // What it holds, for a comparison that names what differs: the model state, and each registered
    // module's share in the order of RegisteredModuleStates().
    const ModelState& Model() const { return model_; }
    const std::vector<std::shared_ptr<const void>>& ModuleShares() const { return modules_; }

private:
    ModelState model_;
    std::vector<std::shared_ptr<const void>> modules_;
};
