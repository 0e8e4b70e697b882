/*
 * Turns one list of names per type into a walk over that type's members and a compile-time check
 * of the list. SELVANOR_STATE_MEMBERS uses the list twice: the recursive macros unroll it into the
 * calls in Each, and EveryMemberListed binds it as a whole. That function is not a template, so
 * the compiler checks it without anyone calling it. The binding goes by count and position and
 * does not notice two names swapped, but Each still pairs a name with its own member. Each visits
 * the type's direct members only; ListedState tells a caller whether a type can be walked.
 */
#pragma once
// The members of the model state and of every record it holds, listed for the tests that name what differs
// between two states (support/StatesEqual.h). Each list must name every member of its type: the one
// structured binding that SELVANOR_STATE_MEMBERS declares over the names stops the build, with "decomposes
// into N elements", as soon as a type gains or loses a member that its list does not, and a name listed
// twice or not a member of the type stops it too. A member added to the state is then added here too.
#include "core/Global.h"
#include "core/OnsetCriteria.h"

namespace test {

// The members of T: Each(f) calls f("Name", &T::Name) for each member.
template <class T> struct StateMembers;

// True for a type that has a list. The primary StateMembers is declared but not defined, so for
// other types, such as int or an array of records, naming `listed` is a substitution failure and
// the concept is false instead of an error. Only the presence of `listed` counts, not its value. A
// type's list must come before the first test of the concept on that type, since the answer may
// not change later in the same translation unit.
template <class T>
concept ListedState = requires {
    StateMembers<T>::listed;
};

} // namespace test

// Keeps the parentheses apart from SELVANOR_STATE_MEMBERS_AGAIN for one scan. A function-like
// macro is called only if the next token is an opening parenthesis; here the next token is this
// name, so AGAIN is passed over and only then do the parentheses appear. Written directly as
// AGAIN(), the call would expand too early and the recursion would stop after the first name.
#define SELVANOR_STATE_MEMBERS_PARENS ()
// 256 rescans: lists of up to 256 names.
#define SELVANOR_STATE_MEMBERS_EXPAND(...)                                                                   \
    SELVANOR_STATE_MEMBERS_EXPAND4(SELVANOR_STATE_MEMBERS_EXPAND4(                                           \
        SELVANOR_STATE_MEMBERS_EXPAND4(SELVANOR_STATE_MEMBERS_EXPAND4(__VA_ARGS__))))
// Gives 64 passes of EXPAND1: four nested calls of EXPAND3 with 16 each. Four calls of this macro
// in SELVANOR_STATE_MEMBERS_EXPAND make the 256. A list too long for the passes leaves an
// unexpanded AGAIN in the body of Each, which does not compile, so names are not dropped silently.
#define SELVANOR_STATE_MEMBERS_EXPAND4(...)                                                                  \
    SELVANOR_STATE_MEMBERS_EXPAND3(SELVANOR_STATE_MEMBERS_EXPAND3(                                           \
        SELVANOR_STATE_MEMBERS_EXPAND3(SELVANOR_STATE_MEMBERS_EXPAND3(__VA_ARGS__))))
// Gives 16 passes, four from each of its four EXPAND2 calls. Each level needs a name of its own
// because a macro is not expanded again inside its own replacement text.
#define SELVANOR_STATE_MEMBERS_EXPAND3(...)                                                                  \
    SELVANOR_STATE_MEMBERS_EXPAND2(SELVANOR_STATE_MEMBERS_EXPAND2(                                           \
        SELVANOR_STATE_MEMBERS_EXPAND2(SELVANOR_STATE_MEMBERS_EXPAND2(__VA_ARGS__))))
// Gives four passes. Nesting the same macro works here because the inner call is an argument, and
// an argument is fully expanded before it is put into the outer call. The innermost EXPAND1
// therefore finishes first, and each one around it scans the result once more.
#define SELVANOR_STATE_MEMBERS_EXPAND2(...)                                                                  \
    SELVANOR_STATE_MEMBERS_EXPAND1(SELVANOR_STATE_MEMBERS_EXPAND1(                                           \
        SELVANOR_STATE_MEMBERS_EXPAND1(SELVANOR_STATE_MEMBERS_EXPAND1(__VA_ARGS__))))
// Changes nothing in the text it is given; its use is the extra scan that the preprocessor makes
// over the result. Each such scan can set off one waiting AGAIN and so bring out one more name.
#define SELVANOR_STATE_MEMBERS_EXPAND1(...) __VA_ARGS__
// Starts the recursion with the whole list and wraps it in the scans that carry it on. An empty
// list would expand to nothing here, but the structured binding in EveryMemberListed needs at
// least one name, so a type without members cannot be listed.
#define SELVANOR_STATE_MEMBERS_EACH(Type, ...)                                                               \
    __VA_OPT__(SELVANOR_STATE_MEMBERS_EXPAND(SELVANOR_STATE_MEMBERS_NEXT(Type, __VA_ARGS__)))
// Emits the call for the first name and leaves a delayed call for the rest. For rep_IrriEvent the
// first pass gives f("EventDay", &rep_IrriEvent::EventDay); and a waiting AGAIN with EventDepth;
// the next pass gives the call for EventDepth, and with no names left __VA_OPT__ drops the tail
// and ends the recursion. Type is handed along because each round needs it. The `f` is the
// parameter of Each, so the two names must stay the same. Taking &Type::name rules out bit-fields
// and reference members.
#define SELVANOR_STATE_MEMBERS_NEXT(Type, name, ...)                                                         \
    f(#name, &Type::name);                                                                                   \
    __VA_OPT__(SELVANOR_STATE_MEMBERS_AGAIN SELVANOR_STATE_MEMBERS_PARENS(Type, __VA_ARGS__))
// Yields the name of NEXT without calling it; the arguments that follow the empty parentheses
// complete the call. NEXT cannot name itself directly, because the preprocessor marks a macro's
// own name inside its expansion as never to be expanded, even in later scans. Going through this
// macro brings the name in fresh on each pass.
#define SELVANOR_STATE_MEMBERS_AGAIN() SELVANOR_STATE_MEMBERS_NEXT

// The list of Type's members, in the order of their declaration.
#define SELVANOR_STATE_MEMBERS(Type, ...)                                                                    \
    template <> struct test::StateMembers<Type> {                                                            \
        static constexpr bool listed = true;                                                                 \
        template <class F> static void Each(F&& f) { SELVANOR_STATE_MEMBERS_EACH(Type, __VA_ARGS__) }        \
        static void EveryMemberListed(const Type& t) { [[maybe_unused]] const auto& [__VA_ARGS__] = t; }     \
    };

// clang-format off
SELVANOR_STATE_MEMBERS(rep_param,
    EvapDeclineFactor, KeX, CCThresholdHI, RootStartDepthPercent, MaxRootExpansion, RootStressShape,
    GerminationSWC, PAdjustFactorETo, AerationDays, SenescenceExponent, PSenDecrease, TopSoilThickness,
    EvapDepth, CNDepth, CNAdjustedToAMC, DefaultTmin, DefaultTmax, GDDMethod, NetIrriDepletion,
    DefaultCompartmentThickness, DefaultCropFirstDay, DefaultTbase, DefaultTupper, WettedSurfaceSeason,
    WettedSurfaceOffSeason, EffectiveRainMethod, EffectiveRainPercent, ShowersPerDecade, EvapReductionParam,
    SaltDiffusion, SaltSolubility, GroundwaterConstant, CRShapeFactor, InitialAbstraction)
SELVANOR_STATE_MEMBERS(rep_IniSWC,
    GivenAtDepths, PointCount, PointDepth, PointWaterContent, PointECe, ProfileAtFC)
SELVANOR_STATE_MEMBERS(rep_storage,
    StoredBiomass, StoredCropFile, StoredYear)
SELVANOR_STATE_MEMBERS(rep_EffectStress,
    CGCReduction, CCxReduction, WPReduction, CCDecline, StomatalReduction)
SELVANOR_STATE_MEMBERS(rep_sim,
    FirstSimDay, LastSimDay, InitialProfile, CompartmentThetaStart, CompartmentECeStart, BundWaterStart,
    BundWaterECStart, StartCanopyCover, StartBiomass, StartRootingDepth, PeriodFollowsCrop, ResetProfileAtStart,
    RunDaysStep, LimitSoilEvaporation, SurfaceREWLeft, StageTwoStartWC, EvapLayerDepth, ReachableHI,
    DevelopmentDelay, GerminationDone, SumEToDormant, SumGDD, SumGDDFromDay1, RootZoneFactor, IsMultipleRun,
    RunCount, AnyRunKeepsProfile, KeepProfileMaxRootDepth, IrriECwSeason, DaysAnaerobic, FertilityEffects,
    SalinityConsidered, SeedlingFlag, TopSoilDecides, CuttingEstimatorDays, CultivationYear, RunWeedCover,
    Storage, OnsetYear, CropDay1Selected, CanopyPlotActive)
SELVANOR_STATE_MEMBERS(rep_Onset,
    OnsetGenerated, OnsetByTemperature, Criterion, AirTCriterion, WindowFirstDay, WindowLastDay, WindowLength,
    Spare)
SELVANOR_STATE_MEMBERS(rep_OnsetCriteria,
    CumulRain, RainSuccessive, RainSuccessiveDays, DecadeRain, PercentETo, Tmin, TminDays, Tmean, TmeanDays,
    GDDSuccessive, GDDDays, CumulGDD)
SELVANOR_STATE_MEMBERS(rep_AssimilateTransfer,
    Considered, StorageDays, StoredPercent, MobilizedPercent)
SELVANOR_STATE_MEMBERS(rep_Crop,
    CropKind, CalendarDaysMode, PlantingMethod, PAdjustedToETo, PStomataUpper, PStomataWorking,
    ExpansionStressShape, StomataStressShape, SenescenceStressShape, PExpansionUpper, PExpansionLower,
    PExpansionWorking, PSenescenceUpper, PSenescenceWorking, PPollinationUpper, DormantEToSum, AnaerobicPoint,
    FertilityCalibrationStress, FertilityShapeCGC, FertilityShapeCCx, FertilityShapeWP, FertilityShapeDecline,
    FertilityResponseOn, ECeLower, ECeUpper, SalinityCCDistortion, StomataECswResponse, ExtractionTopQuarter,
    ExtractionBottomQuarter, ExtractionTop, ExtractionBottom, KcTrx, KcAgeingDecline, LateCanopyEvapEffect,
    FirstCropDay, LastCropDay, StageLengths, Zmin, Zmax, RootExpansionShape, Tbase, Tupper,
    PollinationColdLimit, PollinationHeatLimit, TranspirationGDDMin, SeedlingCover, RegrowthPlantCover,
    PlantsPerHa, CCo, RegrowthCCo, CGC, CGCPerGDD, CCx, CDC, CDCPerGDD, DerivedDayCounts,
    DaysSeedlingToRegrowthCC, DaysToEmergence, DaysToCCx, DaysToCCxFertility, DaysToFloweringStart,
    FloweringDays, DaysToSenescenceStart, DaysToMaturity, DaysToMaxRootDepth, HIBuildUpDays,
    GDDSeedlingToRegrowthCC, GDDToEmergence, GDDToCCx, GDDToCCxFertility, GDDToFloweringStart, GDDFlowering,
    GDDToSenescenceStart, GDDToMaturity, GDDToMaxRootDepth, GDDHIBuildUp, WPStar, WPYieldFormation,
    CO2SinkStrength, HIo, HIDailyIncrease, HIIncreaseBeforeFlowering, HIRestrictedGrowthCoeff,
    HIStomatalClosureCoeff, HIAllowableIncrease, FloweringDeterminancy, PotentialFruitExcess,
    FreshYieldDryMatter, FirstYearZmin, FirstYearSown, SelfThinningYears, SelfThinningShape, AssimilateTransfer,
    CCxAdjusted, CCxReached, CCoAdjusted)
SELVANOR_STATE_MEMBERS(rep_CycleLengths,
    DaysSenescenceToMaturity, DaysToMaturity, GDDSenescenceToMaturity, GDDToMaturity)
SELVANOR_STATE_MEMBERS(rep_PerennialPeriod,
    GenerateRestart, RestartCriterion, RestartDay, RestartMonth, OnsetStartSearchDayNr, OnsetStopSearchDayNr,
    RestartWindow, RestartThreshold, RestartSuccessiveDays, RestartOccurrences, GenerateEnd, EndCriterion,
    EndDay, EndMonth, EndYearsToAdd, EndStartSearchDayNr, EndStopSearchDayNr, EndWindow, EndThreshold,
    EndSuccessiveDays, EndOccurrences, GeneratedDayNrOnset, GeneratedDayNrEnd)
SELVANOR_STATE_MEMBERS(rep_SoilProfile,
    REW, HorizonCount, CurveNumber, ProfileRootLimit, LastHorizonInFile)
SELVANOR_STATE_MEMBERS(rep_SoilHorizon,
    HorizonName, Thickness, SAT, FC, WP, Tau, Ksat, Penetrability, GravelMass, GravelVolume, HorizonWater,
    MacroporeLimit, SaltMobility, SaltCellCount, SaltCellCountPlusOne, CellVolumeLimit, CellVolumeStep,
    SoilClass, CRa, CRb)
SELVANOR_STATE_MEMBERS(rep_Compartment,
    Thickness, WaterContent, DrainFlux, HorizonNr, RootExtractionMax, FCAdjusted, AnaerobicDays, DepthWeight,
    SaltDissolved, SaltDeposited)
SELVANOR_STATE_MEMBERS(rep_FieldManagement,
    MulchCoverSeason, MulchCoverBefore, MulchCoverAfter, OffSeasonMulchEffect, MulchEffect, FertilityStress,
    BundHeight, RunoffNotAffected, CNChange, WeedCoverClosure, WeedCoverChange, WeedShape, WeedReplacement,
    CuttingsOn, CCAfterCutting, CuttingWindowStart, CuttingWindowLength, CuttingsGenerated, CuttingCriterion,
    FinalHarvestAtMaturity, CuttingListDay1)
SELVANOR_STATE_MEMBERS(rep_IrriEvent,
    EventDay, EventDepth)
SELVANOR_STATE_MEMBERS(rep_clim,
    SeriesKind, PeriodStartDay, PeriodStartMonth, PeriodStartYear, PeriodEndDay, PeriodEndMonth, PeriodEndYear,
    PeriodStartDayNumber, PeriodEndDayNumber, PeriodStartText, PeriodEndText, RecordCount)
SELVANOR_STATE_MEMBERS(rep_RootZoneWater,
    Wr, WrFC, WrWP, WrSAT, WrExp, WrSto, WrSen, WrTop, WrTopFC, WrTopWP, WrTopSto)
SELVANOR_STATE_MEMBERS(rep_RootZoneSalt,
    ECe, ECsw, ECswFC, KsSalt)
SELVANOR_STATE_MEMBERS(rep_BalanceTotals,
    TotalStart, TotalEnd, BalanceError)
SELVANOR_STATE_MEMBERS(rep_SeasonTotals,
    Sums)
SELVANOR_STATE_MEMBERS(rep_Folders,
    ProgramPath, DataPath, OutputPath, SimulPath, ObsPath, ImportPath)
SELVANOR_STATE_MEMBERS(ModelState,
    Language, ProgramSettings, ClimDataKind, PlotParameterNr, ParameterScale, PlotParameterMode,
    TranspirationScale, OutputFilesSelected, OutputFilePrefix, IniPercentTAW, Folders, SoilFile, SoilFileFull,
    SoilDescription, CalendarFile, CalendarFileFull, CalendarDescription, CropFile, CropFileFull,
    CropDescription, ClimFile, ClimFileFull, ClimDescription, ClimDataSetName, ClimDataSetDescription, EToFile,
    EToFileFull, EToDescription, RainFile, RainFileFull, RainDescription, TemperatureFile, TemperatureFileFull,
    TemperatureDescription, CO2File, CO2FileFull, CO2Description, IrrigationFile, IrrigationFileFull,
    IrrigationDescription, ManagementFile, ManagementFileFull, ManagementDescription, SWCIniFile,
    SWCIniFileFull, SWCIniDescription, ProjectFile, ProjectFileFull, ProjectDescription, MultipleProjectFile,
    MultipleProjectFileFull, MultipleProjectDescription, OffSeasonFile, OffSeasonFileFull, OffSeasonDescription,
    GroundWaterFile, GroundWaterFileFull, GroundWaterDescription, ObservationsFile, ObservationsFileFull,
    ObservationsDescription, ProgramParametersFileFull, Simulation, ClimRecord, EToRecord, RainRecord,
    TemperatureRecord, Crop, CropCycleLengths, PerennialPeriod, SoilProfile, SoilHorizons, SoilCompartments,
    NrCompartments, FieldManagement, IrrigationMode, IrrigationMethod, IrriTimeCriterion, IrriDepthCriterion,
    IrrigationDay1, IrriBeforeSeason, IrriAfterSeason, IrriECwBeforeSeason, IrriECwAfterSeason,
    GroundWaterDepth, GroundWaterEC, Onset, WaterTotals, SaltTotals, SeasonTotals, RootZoneWater, RootZoneSalt,
    PreviousDayValid, DayETo, DayRain, DayIrrigation, DayTmin, DayTmax, DayRunoff, DayInfiltration, DayDrainage,
    DayCapillaryRise, DayEx, DayE, DayTrx, DayTr, SurfaceWater, SurfaceWaterEC, SubmergedDays, RootingDepth,
    CanopyCover, CanopyCoverPrev, CanopyCoverMaxReached, DayExtraSalt, DayTrW, DrainageEC, DaySaltInflow,
    SurfaceWaterAtDayStart, EvapSurfaceFlag, RunCO2)
// clang-format on
