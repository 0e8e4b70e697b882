#include "engine/SeasonRunner.h"

#include <algorithm>
#include <cmath>

#include "core/ClimateFile.h"
#include "core/Compartments.h"
#include "core/CropFile.h"
#include "core/CropResponse.h"
#include "core/DayNumbers.h"
#include "core/Fertility.h"
#include "core/InitialConditions.h"
#include "core/Project.h"
#include "core/RootZone.h"
#include "core/TempProcessing.h"
#include "engine/Canopy.h"
#include "engine/ClimateWorkFiles.h"
#include "engine/EvaluationOutputs.h"
#include "engine/IrrigationOfDay.h"
#include "engine/RootUnit.h"
#include "engine/SaltStress.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

namespace {

bool MultipleRunProject() {
    return Simulation.IsMultipleRun && Simulation.RunCount > 1;
}

const std::string& ProjectFileOfRuns() {
    return Simulation.IsMultipleRun ? MultipleProjectFileFull : ProjectFileFull;
}

// Salt (ton/ha) held in the compartments, dissolved and deposited.
double SaltInProfile() {
    double total = 0.0;
    for (int i = 0; i < NrCompartments; ++i) {
        const rep_Compartment& c = SoilCompartments[i];
        const int cells = SoilHorizons[c.HorizonNr - 1].SaltCellCountPlusOne;
        for (int k = 0; k < cells; ++k)
            total += (c.SaltDissolved[k] + c.SaltDeposited[k]) / 100.0;
    }
    return total;
}

// The day-by-day work files the climate of a run is read from (and the crop-cycle temperatures).
void EraseClimateWorkFiles() {
    for (const char* name : {"EToData.SIM", "RainData.SIM", "TempData.SIM", "TCrop.SIM"})
        rt::EraseIfExists(SimulPath + name);
}

bool SeriesInUse(const std::string& name) {
    return name != NoFileName;
}

// A daily series covers the period when it holds every day of it. A series not linked to a year (1901)
// that holds a whole year may be read round the turn of the year; any other series may not be read
// beyond its last record or before its first one: the days would silently come from other dates.
void CheckSeriesCoversPeriod(const std::string& file, const rep_clim& r, int FirstDay, int LastDay) {
    if (r.SeriesKind != SeriesDaily) return;
    const bool wholeYear =
        r.PeriodStartYear == 1901 && r.PeriodEndDayNumber - r.PeriodStartDayNumber + 1 >= 365;
    if (wholeYear && FirstDay >= r.PeriodStartDayNumber) return;
    if (FirstDay < r.PeriodStartDayNumber || LastDay > r.PeriodEndDayNumber)
        throw rt::InOutError(file, 0,
                             "the series covers " + rt::Trim(DayNumberToText(r.PeriodStartDayNumber)) +
                                 " to " + rt::Trim(DayNumberToText(r.PeriodEndDayNumber)) +
                                 ", not the simulation period " + rt::Trim(DayNumberToText(FirstDay)) +
                                 " to " + rt::Trim(DayNumberToText(LastDay)));
}

// Days per degree-day between full canopy under fertility stress and senescence, for the decline of the
// canopy of a degree-day crop; 1 for a calendar-day crop.
double DaysPerDegreeDay() {
    const rep_Crop& c = Crop;
    if (!c.CalendarDaysMode && c.GDDToSenescenceStart > c.GDDToCCxFertility)
        return static_cast<double>(c.DaysToSenescenceStart - c.DaysToCCxFertility) /
               (c.GDDToSenescenceStart - c.GDDToCCxFertility);
    return 1.0;
}

std::string Typed51(double value) {
    return rt::FormatReal(value, 5, 1);
}

} // namespace

SeasonRunner::SeasonRunner(RunObserver* observer) : observer_(observer) {}

SeasonRunner::~SeasonRunner() {
    // A runner that goes away with open files leaves them closed, never half-open.
    try {
        CloseRunFiles();
    } catch (...) {
    }
}

int SeasonRunner::RunCount() const {
    return MultipleRunProject() ? Simulation.RunCount : 1;
}

int SeasonRunner::LastSimulatedDay() const {
    if (FirstDayPending_) return -9;
    return std::min(CurrentDayNr_ - 1, Simulation.LastSimDay);
}

int SeasonRunner::DaysSinceIrrigation() const {
    return ::DaysSinceIrrigation;
}

// ---------------------------------------------------------------------------------------------------
// Activation and the start of a run
// ---------------------------------------------------------------------------------------------------

void SeasonRunner::Activate() {
    CloseRunFiles();
    activated_ = true;
    outputsIncomplete_ = false;
    NextRunFirstDay_ = -9;
    RunState_ = RunStateNotStarted;
    DayStep_ = Simulation.RunDaysStep;
    StartDayNr_ = Simulation.FirstSimDay;
    SaltTotals.TotalEnd = SaltInProfile();
    // A single run is repeated from the period, crop cycle and crop it was prepared with, whatever a late
    // germination made of them.
    preparedFirstSimDay_ = Simulation.FirstSimDay;
    preparedLastSimDay_ = Simulation.LastSimDay;
    preparedCrop_ = Crop;
    CreateRunFile();
    RunNumber_ = 1;
    ResetSeasonTotals(SeasonTotals);
    try {
        StartRun();
    } catch (...) {
        AbandonRun();
        throw;
    }
    Obs().RunStarted(*this);
}

void SeasonRunner::CheckClimateOfRun() {
    // Each file named in use must exist before anything of the run is written: a run never starts on the
    // work files of an earlier one.
    const struct {
        const std::string& name;
        const std::string& full;
    } files[] = {{ClimFile, ClimFileFull},
                 {TemperatureFile, TemperatureFileFull},
                 {EToFile, EToFileFull},
                 {RainFile, RainFileFull}};
    for (const auto& f : files) {
        if (!SeriesInUse(f.name)) continue;
        if (!rt::FileExists(f.full)) {
            EraseClimateWorkFiles();
            throw rt::InOutError(f.full, 0, "the climate file of the run cannot be found");
        }
    }
    const int first = Simulation.FirstSimDay;
    const int last = Simulation.LastSimDay;
    try {
        if (SeriesInUse(TemperatureFile))
            CheckSeriesCoversPeriod(TemperatureFileFull, TemperatureRecord, first, last);
        if (SeriesInUse(EToFile)) CheckSeriesCoversPeriod(EToFileFull, EToRecord, first, last);
        if (SeriesInUse(RainFile)) CheckSeriesCoversPeriod(RainFileFull, RainRecord, first, last);
    } catch (...) {
        EraseClimateWorkFiles();
        throw;
    }
}

void SeasonRunner::StartRun() {
    rep_Crop& c = Crop;
    const int day1 = c.FirstCropDay;

    // Soil water kept from the previous run: the run starts where a lengthened previous run stopped.
    if (SWCIniFile == KeepSWCName && NextRunFirstDay_ != -9 && day1 >= NextRunFirstDay_)
        Simulation.FirstSimDay = NextRunFirstDay_;
    NextRunFirstDay_ = -9;
    CheckClimateOfRun();

    // Groundwater of the first day.
    bool inCompartments = false;
    GroundwaterWithinCompartments(SoilCompartments, inCompartments, GroundWaterDepth / 100.0);
    if (inCompartments) SaturateBelowWaterTable();
    gwt_ = rep_GwtInterval{};
    if (!ProgramSettings.GroundwaterConstant) ReadGroundwaterOfDay(Simulation.FirstSimDay, gwt_);

    c.PStomataWorking = c.PStomataUpper;
    c.PSenescenceWorking = c.PSenescenceUpper;
    c.PExpansionWorking = c.PExpansionUpper;
    EvapSurfaceFlag = true;

    Simulation.LimitSoilEvaporation = false;
    Simulation.SurfaceREWLeft = 0.0;
    Simulation.EvapLayerDepth = 0.15;
    Simulation.SumEToDormant = 0.0;
    Simulation.DaysAnaerobic = 0;
    ReferenceCCxReached_ = 0.0;
    if (c.PlantingMethod == PlantingSown && day1 >= Simulation.FirstSimDay) {
        Simulation.GerminationDone = false;
    } else {
        Simulation.GerminationDone = true;
        Simulation.SeedlingFlag = false;
    }
    Simulation.DevelopmentDelay = 0;

    if (SeriesInUse(TemperatureFile)) WriteTCropFile(day1, std::min(c.LastCropDay, Simulation.LastSimDay));
    SetRunCO2();

    Simulation.SalinityConsidered = c.ECeLower != -9 && c.ECeUpper != -9 && c.ECeLower < c.ECeUpper;
    if (IrrigationMode == 3) Simulation.SalinityConsidered = false;

    season_ = rep_RunSeasonValues{};
    biomass_ = rep_BiomassRunState{};
    CalibrateStressesOfRun(biomass_.FertilityStressCoefficients, biomass_.FertilityBiomassRatio, salinity_);

    // Soil fertility stress of the field.
    const int S = FieldManagement.FertilityStress;
    FertilityStressEffects(c, S, Simulation.FertilityEffects);
    c.DaysToCCxFertility =
        FullCanopyDaysFertilityStress(CanopyClosureInDays(c), S, Simulation.FertilityEffects);
    biomass_.DayFertilityStress = S;
    biomass_.PrevFertilityStress = S;
    if (!c.CalendarDaysMode)
        c.GDDToCCxFertility = S != 0
                                  ? SumGDDOverDays(c.DaysToCCxFertility, day1, c.Tbase, c.Tupper,
                                                   ProgramSettings.DefaultTmin, ProgramSettings.DefaultTmax)
                                  : c.GDDToCCx;

    biomass_.ReferenceSumKcTr =
        SumKcTrOverCycle(CanopyCycleOf(c), CropTranspirationOf(c), GrowingTemperaturesOf(c), RunCO2);
    biomass_.ReferenceSumKcTrSF = biomass_.ReferenceSumKcTr * biomass_.FertilityBiomassRatio;
    biomass_.SumTrRelative = 0.0;

    // Weeds and self-thinning fold into the run's canopy parameters.
    {
        const int W = FieldManagement.WeedCoverClosure;
        const int R = FieldManagement.WeedReplacement;
        const int YS = Simulation.CultivationYear;
        const bool forage = c.CropKind == CropKindForage;
        Simulation.RunWeedCover = W;
        double F = forage ? SelfThinningCCxFactor(YS, c.SelfThinningYears, c.SelfThinningShape) : 1.0;
        int K = 0;
        double fw = 1.0;
        if (W < 1) {
            RunWeedCCxFactor_ = 1.0;
            CCxTotal_ = c.CCx;
        } else {
            RunWeedCCxFactor_ = WeedCCxFactor(W, c.CCx, FieldManagement.WeedShape);
            CCxTotal_ = rt::Round(100.0 * c.CCx * RunWeedCCxFactor_ + 0.49) / 100.0;
            if (S > 0) {
                fw = 1.0;
                if (forage && F > 0.0) {
                    K = 1;
                    if (F > 0.005) {
                        int cover = static_cast<int>(rt::Round(
                            (1.0 - F) * c.CCx * (1.0 - Simulation.FertilityEffects.CCxReduction / 100.0) * R /
                                100.0 +
                            W));
                        const int least =
                            static_cast<int>(rt::Round((1.0 - F / ((1.0 - F) * R / 100.0 + F)) * 100.0));
                        if (cover < least) cover = least;
                        if (cover > 100) cover = 98;
                        Simulation.RunWeedCover = cover;
                    } else {
                        Simulation.RunWeedCover = 100;
                    }
                }
            } else if (forage) {
                int cover = Simulation.RunWeedCover;
                fw = WeedStressOnCanopy(W, YS, R, cover, F, FieldManagement.WeedShape, c.CCx);
                Simulation.RunWeedCover = cover;
            } else {
                fw = RunWeedCCxFactor_;
            }
        }
        double Sx = (1.0 - F) * K * R / 100.0 + F;
        budget_.RunCCx = fw * c.CCx * Sx;
        budget_.RunCDC = (fw * c.CCx * Sx + 2.29) * c.CDC / (Sx * c.CCx + 2.29);
        budget_.RunCDCGDD = (fw * c.CCx * Sx + 2.29) * c.CDCPerGDD / (Sx * c.CCx + 2.29);
        F = forage ? SelfThinningLinearFactor(YS, c.SelfThinningYears, c.SelfThinningShape) : 1.0;
        Sx = (1.0 - F) * K * R / 100.0 + F;
        budget_.RunCCo = fw * c.CCo * Sx;
    }

    // Output files of the run.
    filesOpen_ = true;
    outputsOpened_ = true;
    OpenDailyOutputFiles(outputs_, RunNumber_);
    WriteHarvestHeader(RunNumber_, outputs_.RunText);
    OpenEvaluationFiles(RunNumber_, evalData_, evalInfo_);

    FirstDayPending_ = true;
    UpdatePending_ = false;
    pendingUpdate_.reset();
    revisedWater_ = 0.0;
    PreviousDayValid = !Simulation.ResetProfileAtStart;
    CurrentDayNr_ = Simulation.FirstSimDay;

    // Climate of the run, and the first day's values.
    WriteClimateDataFiles(Simulation.FirstSimDay, Simulation.LastSimDay);
    OpenClimateDataFiles(CurrentDayNr_);

    Simulation.SumGDD = 0.0;
    Simulation.SumGDDFromDay1 = 0.0;
    if (!c.CalendarDaysMode && day1 < CurrentDayNr_) {
        double atDay = 0.0;
        double beforeDay = 0.0;
        if (!SumGDDToStartDay(CurrentDayNr_, atDay, beforeDay))
            throw rt::InOutError(TemperatureFileFull, 0, "the temperature series cannot be found");
        Simulation.SumGDD = atDay;
        Simulation.SumGDDFromDay1 = beforeDay;
    }
    SumGDDPrev_ = Simulation.SumGDDFromDay1;
    budget_.DayGDD = DailyGrowingDegrees(ProgramSettings.GDDMethod, c.Tbase, c.Tupper, DayTmin, DayTmax);
    if (day1 <= CurrentDayNr_) {
        Simulation.SumGDDFromDay1 += budget_.DayGDD;
        if (day1 == CurrentDayNr_) Simulation.SumGDD += budget_.DayGDD;
    }
    DayInputsOfNewDay();
    season_.RunSumETo = 0.0;
    season_.RunSumGDD = 0.0;

    ::DaysSinceIrrigation = 1;
    OpenIrrigationSchedule(CurrentDayNr_);

    // Canopy of a transplanted or regrowing crop is ahead of one grown from seed.
    int& shift = budget_.TransplantShiftDays;
    int& shiftGDD = budget_.TransplantShiftGDD;
    double& factor = budget_.TransplantTimeFactor;
    double& factorGDD = budget_.TransplantTimeFactorGDD;
    if (c.DaysSeedlingToRegrowthCC != 0) {
        shift =
            c.DaysSeedlingToRegrowthCC != -9 ? c.DaysSeedlingToRegrowthCC : c.DaysToCCx - c.DaysToEmergence;
        const double late = c.DaysToSenescenceStart - c.DaysToCCx;
        factor = late / (late + c.DaysToEmergence + shift);
        shiftGDD = -9;
        factorGDD = -9.0;
        if (!c.CalendarDaysMode) {
            shiftGDD =
                c.GDDSeedlingToRegrowthCC != -9 ? c.GDDSeedlingToRegrowthCC : c.GDDToCCx - c.GDDToEmergence;
            const double lateGDD = c.GDDToSenescenceStart - c.GDDToCCx;
            factorGDD = lateGDD / (lateGDD + c.GDDToEmergence + shiftGDD);
        }
    } else {
        shift = 0;
        shiftGDD = 0;
        factor = -9.0;
        factorGDD = -9.0;
    }

    // Canopy cover of the first day.
    const int d0 = CurrentDayNr_ - day1;
    int t = d0;
    double g = -9.0;
    if (shift != 0) {
        t = std::min(d0 + shift + c.DaysToEmergence, c.DaysToMaturity);
        if (t > c.DaysToCCx)
            t = d0 <= c.DaysToSenescenceStart
                    ? static_cast<int>(rt::Round((d0 + shift + c.DaysToEmergence - c.DaysToCCx) * factor)) +
                          c.DaysToCCx
                    : d0;
    }
    if (!c.CalendarDaysMode) {
        g = Simulation.SumGDDFromDay1 - budget_.DayGDD;
        if (shift != 0) {
            g = std::min(g + shiftGDD + c.GDDToEmergence, static_cast<double>(c.GDDToMaturity));
            if (g > c.GDDToCCx)
                g = c.GDDToSenescenceStart >= Simulation.SumGDDFromDay1
                        ? rt::Round((shiftGDD + Simulation.SumGDDFromDay1 + c.GDDToEmergence - c.GDDToCCx) *
                                    factorGDD) +
                              c.GDDToCCx
                        : Simulation.SumGDDFromDay1;
        }
    }
    const rep_EffectStress& fe = Simulation.FertilityEffects;
    auto coverWithDecline = [&] {
        return CanopyCoverWithDecline(RunCanopyCycle(c, budget_), FertilityDecline(c, fe, DaysPerDegreeDay()),
                                      t, g);
    };
    CanopyCoverPrev = 0.0;
    if (day1 < CurrentDayNr_) {
        if (c.LastCropDay >= CurrentDayNr_) CanopyCoverPrev = coverWithDecline();
    } else if (day1 == CurrentDayNr_ && shift != 0) {
        CanopyCoverPrev = coverWithDecline();
    } else if (shift == 0 && day1 + c.DaysToEmergence == CurrentDayNr_) {
        CanopyCoverPrev = budget_.RunCCo;
    }
    if (Simulation.StartCanopyCover > 0.0 && rt::Round(10000.0 * CanopyCoverPrev) > 0 &&
        rt::Round(Simulation.StartCanopyCover) != rt::Round(100.0 * CanopyCoverPrev)) {
        double Cmin = c.SeedlingCover / 10000.0 * 100.0 * c.PlantsPerHa / 10000.0;
        Cmin = Cmin - rt::Int(100.0 * Cmin) / 100.0 <= 1e-5 ? rt::Int(100.0 * Cmin) / 100.0
                                                            : rt::Int(100.0 * Cmin + 1.0) / 100.0;
        const double Ccalc = rt::Int(100.0 * 100.0 * CanopyCoverPrev) / 100.0;
        if (Cmin <= Simulation.StartCanopyCover && Simulation.StartCanopyCover <= Ccalc)
            CanopyCoverPrev = Simulation.StartCanopyCover / 100.0;
    }

    c.CCxAdjusted = budget_.RunCCx;
    c.CCoAdjusted = budget_.RunCCo;
    c.CCxReached = 0.0;
    canopy_ = rep_CanopyRunState{};
    CanopyCover = CanopyCoverPrev;
    CanopyCoverMaxReached = 0.0;
    if (rt::Round(1000.0 * Simulation.StartBiomass) > 0) {
        SeasonTotals.Sums[12] = Simulation.StartBiomass;
        SeasonTotals.Sums[14] = Simulation.StartBiomass;
        SeasonTotals.Sums[15] = Simulation.StartBiomass;
        SeasonTotals.Sums[16] = Simulation.StartBiomass;
    }

    // Assimilates a forage crop stored in its previous season.
    rep_storage& st = Simulation.Storage;
    const int year = Simulation.CultivationYear;
    if (rt::Trim(CropFileFull) == rt::Trim(st.StoredCropFile) && year > 1 && year == st.StoredYear + 1) {
        const double f = year == 2 ? 0.2 : 1.0;
        biomass_.SeasonBin = f * st.StoredBiomass * c.AssimilateTransfer.MobilizedPercent / 100.0;
        biomass_.MobilisingAssimilates = rt::Round(1000.0 * biomass_.SeasonBin) > 0;
    } else {
        st.StoredCropFile = CropFileFull;
        biomass_.SeasonBin = 0.0;
        biomass_.MobilisingAssimilates = false;
    }
    st.StoredYear = year;
    st.StoredBiomass = 0.0;
    biomass_.StoringAssimilates = false;
    biomass_.SeasonBinSoFar = 0.0;
    season_.SeasonBin = biomass_.SeasonBin;

    // Rooting depth of the first day.
    if (day1 >= CurrentDayNr_ || c.LastCropDay < CurrentDayNr_) {
        RootingDepthPrev_ = -9.0;
    } else {
        RootingDepthPrev_ =
            RootingDepthOnDay(RootExpansionOf(c), d0, Simulation.SumGDDFromDay1 - budget_.DayGDD);
    }
    if (Simulation.StartRootingDepth > 0.0 && RootingDepthPrev_ > 0.0 &&
        Simulation.StartRootingDepth <= RootingDepthPrev_) {
        RootingDepthPrev_ = std::clamp(Simulation.StartRootingDepth, c.Zmin, c.Zmax);
        if (rt::Round(1000.0 * c.Zmax) > rt::Round(1000.0 * SoilProfile.ProfileRootLimit))
            RootingDepthPrev_ =
                std::min(RootingDepthPrev_, static_cast<double>(SoilProfile.ProfileRootLimit));
        RootingDepth = RootingDepthPrev_;
    } else {
        RootingDepth = RootingDepthOnDay(RootExpansionOf(c), d0 + 1, Simulation.SumGDDFromDay1);
    }

    // Cuttings.
    cuts_ = rep_CuttingCounters{};
    cutYesterday_ = false;
    CurrentCutRule.IntervalDays = 0;
    CurrentCutRule.IntervalGDD = 0.0;
    CurrentCutRule.Threshold = 0.0;
    NextCutRule.FromDay = 0;
    NextCutRule.Threshold = 0.0;
    NextCutRule.Ended = false;
    budget_.SavedCGC = c.CGC;
    budget_.SavedGDDCGC = c.CGCPerGDD;
    if (FieldManagement.CuttingsOn) OpenCuttingsFile();

    if (FieldManagement.BundHeight < 0.01) {
        SurfaceWater = 0.0;
        SurfaceWaterEC = 0.0;
    }

    CropStageName(CurrentDayNr_, StageCode_, StageText_, CanopyCoverPrev);
    if (RootingDepth > 0.0)
        RootZoneSalinity(RootZoneSalt.ECe, RootZoneSalt.ECsw, RootZoneSalt.ECswFC, RootZoneSalt.KsSalt,
                         RootingDepth);

    // Harvest-index state; a simulation that starts during flowering or yield formation counts what passed.
    Simulation.ReachableHI = c.HIo;
    double f1 = 0.0;
    double f2 = 0.0;
    const int flowering = Simulation.DevelopmentDelay + day1 + c.DaysToFloweringStart;
    if (flowering < Simulation.FirstSimDay) {
        const int L1 = c.FloweringDeterminancy ? static_cast<int>(rt::Round(c.FloweringDays / 2.0))
                                               : c.DaysToSenescenceStart - c.DaysToFloweringStart;
        f1 = (flowering + L1 >= Simulation.FirstSimDay && L1 >= 1)
                 ? std::min(1.0, static_cast<double>(Simulation.FirstSimDay - flowering) / L1)
                 : 1.0;
        const int L2 = c.HIDailyIncrease <= 99 ? static_cast<int>(rt::Round(c.HIo / c.HIDailyIncrease)) : 0;
        f2 = (flowering + L2 >= Simulation.FirstSimDay && L2 >= 1)
                 ? std::min(1.0, static_cast<double>(Simulation.FirstSimDay - flowering) / L2)
                 : 1.0;
    }
    biomass_.PreFloweringHIFactor = -9.0;
    biomass_.SumVegetativeGrowthFactor = f1;
    biomass_.SumStomatalClosureFactor = f2;
    biomass_.VegetativeGrowthFactor = 1.0;
    biomass_.StomatalClosureFactor = 1.0;
    biomass_.YieldFormationHIFactor = 1.0;
    biomass_.DayHI = -9.0;
    biomass_.PollinationHI = 0.0;

    budget_.Calibration = salinity_;
    budget_.CanopyGDD = -9.0;
    budget_.CanopyDay = 0;
    NetIrrigationDay1_ = 0.0;
    FirstDayPending_ = true;
}

// ---------------------------------------------------------------------------------------------------
// Clicks: run sequencing and the stop day
// ---------------------------------------------------------------------------------------------------

int SeasonRunner::DetermineTargetDay(const rep_StopPoint& stop) const {
    switch (stop.Choice) {
    case StopChoice::EndOfRun:
        return stop.RunNrToGo > RunNumber_ ? Simulation.LastSimDay + 1 : Simulation.LastSimDay;
    case StopChoice::DayStep:
        return Simulation.LastSimDay - 1;
    case StopChoice::Date:
        return stop.StopDayNr;
    }
    return Simulation.LastSimDay;
}

void SeasonRunner::Continue(const rep_StopPoint& stop) {
    stopRequested_ = false;
    if (!activated_) throw rt::InOutError("", 0, "the run was not prepared");
    // A project whose run broke on a file error starts again from its first run.
    if (outputsIncomplete_ && RunState_ == RunStateNotStarted && !filesOpen_) {
        if (MultipleRunProject())
            LoadProjectRun(ProjectFileOfRuns(), 1);
        else
            ResetSingleRun();
        Activate();
    }

    // A revision of the mid-run update is read whole before any day runs: a file that cannot be read
    // leaves the run as it was, and the update is dropped so that the run can go on.
    if (UpdatePending_) {
        UpdatePending_ = false;
        if (RunState_ == RunStateRunning && !FirstDayPending_)
            pendingUpdate_ = ReadUpdatedConditions(NrCompartments);
    }

    // A typed value that is not a number is refused before any day runs: the run stays as it was.
    if (RunState_ == RunStateNotStarted || RunState_ == RunStateRunning) {
        if (!SeriesInUse(EToFile)) rt::StrToFloat(rt::Trim(typed_.ETo));
        if (!SeriesInUse(RainFile)) rt::StrToFloat(rt::Trim(typed_.Rain));
        if (typedIrrigationEnabled_) rt::StrToFloat(rt::Trim(typed_.Irrigation));
    }

    bool runsNothing = false;
    if (stop.Choice == StopChoice::Date) {
        const int D = stop.StopDayNr;
        runsNothing =
            (RunState_ == RunStateRunning && D < CurrentDayNr_) ||
            ((RunState_ == RunStateNotStarted || RunState_ == RunStateAllRunsEnded) && D <= StartDayNr_) ||
            (RunState_ == RunStateRunEnded && D <= CurrentDayNr_);
    }
    try {
        bool firstPass = true;
        while (!runsNothing) {
            if (!firstPass && RunState_ == RunStateAllRunsEnded) break;
            if (RunState_ == RunStateRunEnded || RunState_ == RunStateAllRunsEnded) NextRun();
            const int target = DetermineTargetDay(stop);
            const bool intoNextRun = target > Simulation.LastSimDay;
            RunState_ = RunStateRunning;
            AdvanceRun(stop);
            firstPass = false;
            if (stopRequested_ || !intoNextRun || RunState_ == RunStateRunning) break;
        }
        // What the click wrote is on disk: the viewers and lists read the work files between clicks.
        FlushOutputs();
    } catch (...) {
        AbandonRun();
        Obs().ClickEnded(*this);
        throw;
    }
    Obs().ClickEnded(*this);
}

void SeasonRunner::FlushOutputs() {
    if (!filesOpen_) return;
    for (rt::TextWriter* f :
         {&outputs_.OutCompWC, &outputs_.OutCompEC, &outputs_.OutProf, &outputs_.OutWabal, &outputs_.OutCrop,
          &outputs_.OutInet, &outputs_.OutSalt, &outputs_.OutClim, &evalData_, &evalInfo_})
        f->Flush();
}

// A single run starts again from its own period, crop cycle and crop, whatever a late germination made of
// them, and (with RESET) from its initial soil water and salinity.
void SeasonRunner::ResetSingleRun() {
    Simulation.FirstSimDay = preparedFirstSimDay_;
    Simulation.LastSimDay = preparedLastSimDay_;
    Crop = preparedCrop_;
    if (!Simulation.ResetProfileAtStart) return;
    const rep_IniSWC& p = Simulation.InitialProfile;
    if (p.ProfileAtFC) {
        SetSoilWaterToFieldCapacity();
        for (int i = 0; i < NrCompartments; ++i)
            SetCompartmentSalinity(SoilCompartments[i], 0.0);
    } else if (p.GivenAtDepths) {
        InterpolateDepthsOverCompartments(p.PointCount, p.PointDepth, p.PointWaterContent, SoilCompartments,
                                          NrCompartments, p.PointECe);
    } else {
        SpreadLayersOverCompartments(p.PointCount, p.PointDepth, p.PointWaterContent, SoilCompartments,
                                     NrCompartments, p.PointECe);
    }
    if (FieldManagement.BundHeight >= 0.01) {
        SurfaceWater = Simulation.BundWaterStart;
        SurfaceWaterEC = Simulation.BundWaterECStart;
    }
}

void SeasonRunner::NextRun() {
    CloseRunFiles();
    Crop.CGC = budget_.SavedCGC;
    Crop.CGCPerGDD = budget_.SavedGDDCGC;
    if (RunState_ == RunStateAllRunsEnded) {
        if (MultipleRunProject()) {
            LoadProjectRun(ProjectFileOfRuns(), RunNumber_);
        } else {
            ResetSingleRun();
        }
        CreateRunFile();
    } else {
        LoadProjectRun(ProjectFileOfRuns(), RunNumber_);
    }
    ResetSeasonTotals(SeasonTotals);
    StartRun();
    Obs().RunStarted(*this);
}

// ---------------------------------------------------------------------------------------------------
// Files of a run
// ---------------------------------------------------------------------------------------------------

void SeasonRunner::CloseRunFiles() {
    if (!filesOpen_) return;
    filesOpen_ = false;
    CloseOutputFiles(outputs_);
    CloseEvaluationFiles(evalData_, evalInfo_);
    CloseClimateDataFiles();
    CloseIrrigationSchedule();
    CloseCuttingsFile();
}

void SeasonRunner::AbandonRun() {
    // Whatever broke, the files of the run are closed and the outputs are known to be incomplete; the
    // window can go on (a new click starts the project again, closing erases the work files).
    try {
        CloseRunFiles();
    } catch (...) {
        filesOpen_ = false;
    }
    outputsIncomplete_ = true;
    RunState_ = RunStateNotStarted;
}

void SeasonRunner::CloseOutputsForViewing() {
    if (!filesOpen_) return;
    CloseOutputFiles(outputs_);
    CloseEvaluationFiles(evalData_, evalInfo_);
}

void SeasonRunner::ReopenOutputsAfterViewing() {
    if (!filesOpen_) return;
    ReopenOutputFiles(outputs_);
    ReopenEvaluationFiles(RunNumber_, evalData_, evalInfo_);
}

void SeasonRunner::WithOutputsClosed(const std::function<void()>& view) {
    CloseOutputsForViewing();
    try {
        view();
    } catch (...) {
        ReopenOutputsAfterViewing();
        throw;
    }
    ReopenOutputsAfterViewing();
}

bool SeasonRunner::Close(bool SaveOutputs) {
    CloseRunFiles();
    Crop.CGC = budget_.SavedCGC != 0.0 ? budget_.SavedCGC : Crop.CGC;
    Crop.CGCPerGDD = budget_.SavedCGC != 0.0 ? budget_.SavedGDDCGC : Crop.CGCPerGDD;
    if (Simulation.ResetProfileAtStart) {
        for (int i = 0; i < NrCompartments; ++i) {
            SoilCompartments[i].WaterContent = Simulation.CompartmentThetaStart[i];
            SetCompartmentSalinity(SoilCompartments[i], Simulation.CompartmentECeStart[i]);
        }
        if (FieldManagement.BundHeight >= 0.01) {
            SurfaceWater = Simulation.BundWaterStart;
            SurfaceWaterEC = Simulation.BundWaterECStart;
        }
        if (!MultipleRunProject() && !ProgramSettings.GroundwaterConstant)
            GetGwtForDay(GroundwaterFileInUse(), Simulation.FirstSimDay, GroundWaterDepth, GroundWaterEC);
    } else {
        for (int i = 0; i < NrCompartments; ++i) {
            Simulation.CompartmentThetaStart[i] = SoilCompartments[i].WaterContent;
            Simulation.CompartmentECeStart[i] = CompartmentECe(SoilCompartments[i]);
        }
        if (FieldManagement.BundHeight >= 0.01) {
            Simulation.BundWaterStart = SurfaceWater;
            Simulation.BundWaterECStart = SurfaceWaterEC;
        }
    }
    FertilityStressEffects(Crop, FieldManagement.FertilityStress, Simulation.FertilityEffects);
    Crop.DaysToCCxFertility = FullCanopyDaysFertilityStress(
        CanopyClosureInDays(Crop), FieldManagement.FertilityStress, Simulation.FertilityEffects);
    ResetSeasonTotals(SeasonTotals);
    activated_ = false;
    const int runs = outputs_.OutputRunCount;
    // Half-written outputs of a broken run are never handed to the output folder.
    const bool transfer = SaveOutputs && !outputsIncomplete_;
    if (transfer && outputsOpened_)
        FinishOutputFiles(true, runs);
    else
        EraseOutputWorkFiles();
    outputsOpened_ = false;
    EraseClimateWorkFiles();
    return transfer == SaveOutputs;
}

void SeasonRunner::EraseOutputWorkFiles() {
    for (const char* name : DailyOutputFileNames)
        rt::EraseIfExists(SimulPath + name);
    for (const char* name : {"Harvest.OUT", "Run.OUT", "EvalStat.OUT"})
        rt::EraseIfExists(SimulPath + name);
    EraseEvaluationDataFiles(std::max(1, outputs_.OutputRunCount));
    rt::EraseIfExists(SimulPath + "EvalInfo.OUT");
}

// ---------------------------------------------------------------------------------------------------
// The days
// ---------------------------------------------------------------------------------------------------

void SeasonRunner::AdvanceRun(const rep_StopPoint& stop) {
    bool targetPending = true;
    const bool oneDayOnly = stop.Choice == StopChoice::DayStep && stop.DayStep <= 1;
    if (stop.Choice == StopChoice::DayStep) DayStep_ = stop.DayStep;
    for (;;) {
        // The stop day.
        if (oneDayOnly) {
            TargetDay_ = CurrentDayNr_;
        } else if (stop.Choice == StopChoice::EndOfRun) {
            TargetDay_ = Simulation.LastSimDay;
        } else if (targetPending) {
            if (stop.Choice == StopChoice::DayStep) {
                TargetDay_ = CurrentDayNr_ + DayStep_ - 1;
            } else {
                TargetDay_ = stop.StopDayNr;
                if (TargetDay_ < CurrentDayNr_) TargetDay_ = CurrentDayNr_;
            }
            TargetDay_ = std::min(TargetDay_, Simulation.LastSimDay);
            targetPending = false;
        }
        SimulateDay();
        if (CurrentDayNr_ - 1 == TargetDay_ || CurrentDayNr_ > Simulation.LastSimDay || stopRequested_) break;
    }
    WriteStopDay();
    // The day step never passes the end of the run.
    const int T = CurrentDayNr_ + DayStep_;
    if (T > Simulation.LastSimDay) DayStep_ = std::max(1, DayStep_ - (T - Simulation.LastSimDay) + 1);
    if (CurrentDayNr_ - 1 == Simulation.LastSimDay) EndRun();
}

void SeasonRunner::SimulateDay() {
    rep_Crop& c = Crop;
    const int day = CurrentDayNr_;
    const int day1 = c.FirstCropDay;
    rep_DayDone done;
    done.DayNr = day;

    // The day's inputs.
    if (!SeriesInUse(EToFile) || !SeriesInUse(RainFile)) ReadTypedEToAndRain(typed_.ETo, typed_.Rain);
    if (FirstDayPending_) {
        FirstDayPending_ = false;
        CanopyCoverPrev = CanopyCover;
        // The stress labels start the run undefined.
        canopy_.StressLeafExpansion = -9.0;
        canopy_.StressSenescence = -9.0;
    } else if (pendingUpdate_) {
        // The state revised by the mid-run update, before anything of the day happens: the day's balance
        // starts from the revised profile, and the water the revision brought is counted apart.
        const rep_ExchangeRevision revision = ApplyUpdatedConditions(*pendingUpdate_, canopy_.NoMoreCrop);
        pendingUpdate_.reset();
        done.WaterRevised = revision.WaterAdded;
        revisedWater_ += revision.WaterAdded;
    }
    if (!ProgramSettings.GroundwaterConstant) {
        if (day > gwt_.Day2) ReadGroundwaterOfDay(day, gwt_);
        InterpolateGroundwater(day, gwt_, GroundWaterDepth, GroundWaterEC);
        bool inCompartments = false;
        GroundwaterWithinCompartments(SoilCompartments, inCompartments, GroundWaterDepth / 100.0);
        if (inCompartments) SaturateBelowWaterTable();
    }
    GetIrrigationOfDay(day, typedIrrigationEnabled_, typed_.Irrigation);
    Obs().DayInputsGathered(*this);
    budget_.IrriTimeValue = ::IrriTimeValue;
    budget_.IrriDepthValue = ::IrriDepthValue;

    // Days and degree-days of the canopy.
    budget_.CanopyGDD = -9.0;
    const int d0 = day - Simulation.DevelopmentDelay - day1;
    const bool advanced = c.DaysSeedlingToRegrowthCC != 0;
    if (advanced && day >= day1) {
        int t = std::min(d0 + budget_.TransplantShiftDays + c.DaysToEmergence, c.DaysToMaturity);
        if (t > c.DaysToCCx)
            t = d0 <= c.DaysToSenescenceStart
                    ? static_cast<int>(
                          rt::Round((d0 + budget_.TransplantShiftDays + c.DaysToEmergence - c.DaysToCCx) *
                                    budget_.TransplantTimeFactor)) +
                          c.DaysToCCx
                    : d0;
        budget_.CanopyDay = t;
        if (!c.CalendarDaysMode) {
            const double sum = Simulation.SumGDDFromDay1;
            double g = std::min(budget_.TransplantShiftGDD + sum + c.GDDToEmergence,
                                static_cast<double>(c.GDDToMaturity));
            if (g > c.GDDToCCx)
                g = c.GDDToSenescenceStart >= sum
                        ? rt::Round((budget_.TransplantShiftGDD + sum + c.GDDToEmergence - c.GDDToCCx) *
                                    budget_.TransplantTimeFactorGDD) +
                              c.GDDToCCx
                        : sum;
            budget_.CanopyGDD = g;
        }
    } else {
        budget_.CanopyDay = d0;
        if (!c.CalendarDaysMode) budget_.CanopyGDD = Simulation.SumGDD;
    }

    // Canopy at the start of the crop, when the simulation began before it.
    if (Simulation.FirstSimDay < day1 && day == day1) {
        if (advanced) {
            FertilityStressEffects(c, biomass_.DayFertilityStress, Simulation.FertilityEffects);
            const rep_EffectStress& fe = Simulation.FertilityEffects;
            CanopyCoverPrev = CanopyCoverFertilityStress(
                CanopyCycleOf(c), FertilityDecline(c, fe, DaysPerDegreeDay()), budget_.RunCCx / c.CCx);
        } else if (day == day1 + c.DaysToEmergence) {
            CanopyCoverPrev = budget_.RunCCo;
        }
    }

    // Rooting depth.
    const bool inCycle =
        c.CalendarDaysMode ? day - day1 + 1 < c.DaysToMaturity : c.GDDToMaturity > Simulation.SumGDD;
    if (inCycle) {
        if (day - Simulation.DevelopmentDelay < day1 || day - Simulation.DevelopmentDelay > c.LastCropDay) {
            RootingDepth = 0.0;
        } else {
            const rep_EffectStress& fe = Simulation.FertilityEffects;
            const double unstressed = CanopyCoverNoWaterStress(
                RunCanopyCycle(c, budget_), budget_.CanopyDay + Simulation.DevelopmentDelay + 1,
                Simulation.SumGDD, {.CGCred = fe.CGCReduction, .CCxred = fe.CCxReduction});
            RootingDepth = AdjustRootingDepth(RootExpansionOf(c), day - day1 + 1,
                                              {.CCprev = 100.0 * CanopyCoverPrev / CCxTotal_,
                                               .CCwithoutWaterStress = 100.0 * unstressed / CCxTotal_,
                                               .Trx = DayTrx,
                                               .Tr = DayTr,
                                               .KsExpansion = canopy_.StressLeafExpansion,
                                               .KsSenescence = canopy_.StressSenescence,
                                               .SumGDDPrev = SumGDDPrev_,
                                               .SumGDD = Simulation.SumGDD,
                                               .Zprev = RootingDepthPrev_});
            RootingDepthPrev_ = RootingDepth;
            if (GroundWaterDepth >= 0 && GroundWaterDepth / 100.0 < RootingDepth && c.AnaerobicPoint > 0)
                RootingDepth = std::max(GroundWaterDepth / 100.0, c.Zmin);
        }
    } else {
        // After the cycle the roots stay where they got to; a run that never had roots has none.
        RootingDepth = std::max(0.0, RootingDepthPrev_);
    }

    if (RootingDepth > 0.0 && day == day1) {
        SumRootZoneWater(Simulation.TopSoilDecides, RootingDepth);
        if (IrrigationMode == 3) FillRootZoneToThreshold(NetIrrigationDay1_);
    }

    RemobiliseAssimilates(day, canopy_.NoMoreCrop, cutYesterday_, budget_.RunCCx, biomass_);
    budget_.AssimilateTransfer = biomass_.AssimilateTransferFraction;
    budget_.StoringAssimilates = biomass_.StoringAssimilates;
    budget_.MobilisingAssimilates = biomass_.MobilisingAssimilates;
    budget_.DayFertilityStress = biomass_.DayFertilityStress;

    budget_.CurrentDayNr = day;
    budget_.DaysSinceCut = cuts_.DaysSinceCut;
    budget_.LastCutDay = cuts_.LastCutDay;
    budget_.DaysWithCanopy = season_.DaysWithCanopy;
    budget_.MeanSaltStress = season_.MeanSaltStress;
    budget_.Calibration = salinity_;
    budget_.RunCO2 = RunCO2;
    RunDailyBudget(budget_, canopy_);
    ::IrriTimeValue = budget_.IrriTimeValue;
    done.WaterBalanceError = WaterTotals.BalanceError;
    done.SaltBalanceError = SaltTotals.BalanceError;

    if (day == day1 && RootingDepth > 0.0 && IrrigationMode == 3) {
        DayIrrigation += NetIrrigationDay1_;
        SeasonTotals.Sums[3] += NetIrrigationDay1_;
        NetIrrigationDay1_ = 0.0;
    }
    if (CanopyCover > 0.0)
        season_.DaysWithCanopy = season_.DaysWithCanopy < 0 ? 1 : season_.DaysWithCanopy + 1;

    ComputeReferenceBiomass(budget_.CanopyDay, ReferenceCCxReached_, SeasonTotals.Sums[15], budget_.CanopyGDD,
                            RunCO2, budget_.DayGDD);

    double dayWP = 0.0;
    // The budget summed the day's transpiration of the crop among the weeds before the biomass of the
    // day set it; the season sum follows the value the day ends with, which the daily lines show.
    const double TrWOfBudget = DayTrW;
    if (RootingDepth > 0.0 && !canopy_.NoMoreCrop) {
        SumRootZoneWater(Simulation.TopSoilDecides, RootingDepth);
        // The cold stress the budget applied to the transpiration of the day.
        const double KsTr = CanopyCover <= 1e-7
                                ? 1.0
                                : TemperatureStressCoefficient(0.0, c.TranspirationGDDMin, budget_.DayGDD);
        done.ColdStress = (1.0 - KsTr) * 100.0;
        if (season_.DaysWithCanopy >= 1)
            season_.MeanColdStress =
                ((season_.DaysWithCanopy - 1) * season_.MeanColdStress + done.ColdStress) /
                season_.DaysWithCanopy;
        RootZoneSalinity(RootZoneSalt.ECe, RootZoneSalt.ECsw, RootZoneSalt.ECswFC, RootZoneSalt.KsSalt,
                         RootingDepth);
        done.SaltStress = SaltStressOfDay(true);
        double binSoFar = 0.0;
        ComputeBiomassAndYield({.DayNr = day,
                                .CanopyDay = budget_.CanopyDay,
                                .ETo = DayETo,
                                .Tmin = DayTmin,
                                .Tmax = DayTmax,
                                .CO2 = RunCO2,
                                .Tr = DayTr,
                                .CC = CanopyCover,
                                .CanopyGDD = budget_.CanopyGDD},
                               biomass_, SeasonTotals, binSoFar, dayWP);
    } else {
        biomass_.WeedRelativeCover = -9.0;
        biomass_.DayCCw = 0.0;
        DayTrW = 0.0;
    }
    SeasonTotals.Sums[9] += DayTrW - TrWOfBudget;
    done.DayWP = dayWP;
    PreviousDayValid = true;
    if (day >= day1) {
        CanopyCoverPrev = CanopyCover;
        if (RootingDepth > RootingDepthPrev_) RootingDepthPrev_ = RootingDepth;
        SumGDDPrev_ = Simulation.SumGDD;
    }
    if (::IrriTimeValue == 1) ::DaysSinceIrrigation = 0;

    // Cuttings of a forage crop.
    cutYesterday_ = false;
    if (FieldManagement.CuttingsOn) {
        int DAPcut = 0;
        if (CuttingFallsToday(day, budget_.DayGDD, SeasonTotals.Sums[12], SeasonTotals.Sums[13], cuts_,
                              DAPcut)) {
            MakeCutting(DAPcut);
            done.CutToday = true;
            cutYesterday_ = true;
        }
    }

    season_.RunSumETo += DayETo;
    season_.RunSumGDD += budget_.DayGDD;
    UpdateStressMeans();

    // Output lines of the day.
    rep_OutputDay out;
    out.CurrentDayNr = day;
    out.DAP = day - Simulation.DevelopmentDelay - day1 + 1;
    out.StageCode = StageCode_;
    out.DayWP = dayWP;
    out.DayGDD = budget_.DayGDD;
    out.StressLeafExpansion = canopy_.StressLeafExpansion;
    out.StressSenescence = canopy_.StressSenescence;
    out.WeedRelativeCover = biomass_.WeedRelativeCover;
    out.DayCCw = biomass_.DayCCw;
    out.DayBin = biomass_.DayBin;
    out.DayBout = biomass_.DayBout;
    WriteDailyOutput(out, outputs_);
    if (ObservationsInUse()) WriteEvaluationDataLine(day, out.DAP, StageCode_, evalData_);

    done.GerminationPending = !Simulation.GerminationDone && day >= day1;
    if (Simulation.DevelopmentDelay > 0 && Simulation.GerminationDone) {
        // Germination came late: the crop cycle moves to start today.
        done.Messages = ShiftCropCalendar(day, NextRunFirstDay_);
        done.CalendarShifted = true;
        // The ageing of the crop coefficient counts in days of the moved cycle.
        cuts_.LastCutDay = std::max(0, cuts_.LastCutDay - (c.FirstCropDay - day1));
    }
    done.ETo = DayETo;
    done.Rain = DayRain;
    done.Irrigation = DayIrrigation;
    done.Tmin = DayTmin;
    done.Tmax = DayTmax;
    done.GDD = budget_.DayGDD;
    done.Irrigated = DayIrrigation > 0.0 && IrrigationMode != 3;
    done.IrrigationECw = IrrigationWaterEC(day);

    // The next day (of a crop cycle that may just have moved).
    CurrentDayNr_ += 1;
    const int next = CurrentDayNr_;
    const int newDay1 = c.FirstCropDay;
    typedIrrigationEnabled_ =
        !((IrrigationMode == 2 || IrrigationMode == 3) && day1 <= next && next <= c.LastCropDay);
    ::DaysSinceIrrigation = next == day1 ? 1 : ::DaysSinceIrrigation + 1;
    CropStageName(next, StageCode_, StageText_, CanopyCoverPrev);
    // No ageing of the crop coefficient counts from before a dormant period: the count restarts from the
    // day the canopy went dormant, in days of the crop cycle like a cutting.
    if (Simulation.SumEToDormant >= 0.1 && next >= newDay1) cuts_.LastCutDay = next - newDay1 + 1;
    if (next <= Simulation.LastSimDay) {
        ReadNextDayClimate();
        DayInputsOfNewDay();
    }
    done.LastDayOfRun = day == Simulation.LastSimDay;
    done.LastDayOfClick = day == TargetDay_ || done.LastDayOfRun;
    if (day >= c.FirstCropDay && day <= c.LastCropDay)
        UnstressedCanopyOfDay(c, budget_, RunWeedCCxFactor_,
                              budget_.CanopyDay + Simulation.DevelopmentDelay + 1, Simulation.SumGDD,
                              Simulation.FertilityEffects, done.CCNoWaterStress, done.CropCCNoWaterStress);
    Obs().DayDone(*this, done);
}

// The state of the last day of a click, for a mid-run update of conditions.
void SeasonRunner::WriteStopDay() {
    const rep_Crop& c = Crop;
    rep_DayExchange x;
    x.DayNr = CurrentDayNr_ - 1;
    x.RunNr = RunNumber_;
    x.NoMoreCrop = true;
    if (x.DayNr >= c.FirstCropDay && x.DayNr <= c.LastCropDay) {
        x.NoMoreCrop = canopy_.NoMoreCrop;
        x.CanopyCover = CanopyCover;
        x.PotentialCC = CanopyCoverWithDecline(
            RunCanopyCycle(c, budget_), FertilityDecline(c, Simulation.FertilityEffects, DaysPerDegreeDay()),
            budget_.CanopyDay + Simulation.DevelopmentDelay + 1, budget_.CanopyGDD);
        x.Biomass = SeasonTotals[SeasonSum::Biomass];
        x.PotentialBiomass = SeasonTotals[SeasonSum::ReferenceBiomass];
        double HI = biomass_.DayHI;
        if (c.CropKind == CropKindFruitGrain || c.CropKind == CropKindRootTuber) {
            // Before yield formation the factor of the stress before flowering is not fixed yet.
            const double before = biomass_.PreFloweringHIFactor < 0.0 ? 1.0 : biomass_.PreFloweringHIFactor;
            HI *= std::min(before * biomass_.YieldFormationHIFactor, 1.0 + c.HIAllowableIncrease / 100.0);
        }
        x.HarvestIndex = HI;
    }
    try {
        WriteExchangeFile(x);
    } catch (const rt::InOutError&) {
        // The run does not depend on it; but no state of an earlier day may be left for an update to revise:
        // without the file the update window says it cannot read it.
        try {
            rt::EraseIfExists(ExchangeFilePath());
        } catch (...) {
        }
    }
}

void SeasonRunner::ReadNextDayClimate() {
    ReadClimateOfDay();
    budget_.DayGDD =
        DailyGrowingDegrees(ProgramSettings.GDDMethod, Crop.Tbase, Crop.Tupper, DayTmin, DayTmax);
    if (CurrentDayNr_ >= Crop.FirstCropDay) {
        Simulation.SumGDD += budget_.DayGDD;
        Simulation.SumGDDFromDay1 += budget_.DayGDD;
    }
}

// What the day labels did to the inputs of the new day: the typed values start from the day's ETo, no
// rain and no irrigation (a value typed for one day does not carry over to the next).
void SeasonRunner::DayInputsOfNewDay() {
    if (!SeriesInUse(RainFile)) DayRain = 0.0;
    DayIrrigation = 0.0;
    typed_.ETo = Typed51(DayETo);
    typed_.Rain = Typed51(DayRain);
    typed_.Irrigation = Typed51(0.0);
}

double SeasonRunner::SaltStressOfDay(bool updateMean) {
    const double s = static_cast<double>(rt::Round((1.0 - RootZoneSalt.KsSalt) * 100.0));
    // A mean over no day with canopy is no mean: the days before the canopy leave it at 0.
    if (updateMean && season_.DaysWithCanopy >= 1)
        season_.MeanSaltStress =
            ((season_.DaysWithCanopy - 1) * season_.MeanSaltStress + s) / season_.DaysWithCanopy;
    return s;
}

// The running means of the water and weed stresses over the days with canopy.
void SeasonRunner::UpdateStressMeans() {
    if (CanopyCover <= 0.0 || season_.DaysWithCanopy < 1) return;
    const int n = season_.DaysWithCanopy;
    auto add = [n](double& mean, double x) {
        if (x <= -0.000001) return;
        mean = ((n - 1) * mean + x) / n;
    };
    add(season_.MeanExpStress, canopy_.StressLeafExpansion);
    add(season_.MeanStoStress, DayTrx > 0.0 ? (1.0 - DayTr / DayTrx) * 100.0 : -9.0);
    add(season_.MeanWeedStress, biomass_.WeedRelativeCover);
}

void SeasonRunner::MakeCutting(int DAPcut) {
    cuts_.NrCut += 1;
    cuts_.LastCutDay = DAPcut;
    const double after = FieldManagement.CCAfterCutting / 100.0;
    if (after < CanopyCoverPrev) {
        CanopyCoverPrev = after;
        Crop.CCxReached = 0.0;
        Crop.CCxAdjusted = CanopyCoverPrev;
        ReferenceCCxReached_ = 0.0;
    }
    WriteHarvestLine(cuts_.NrCut, CurrentDayNr_, DAPcut, cuts_.DaysSinceCut, cuts_.BiomassAtLastCut,
                     cuts_.YieldAtLastCut);
    Obs().CuttingMade(*this, cuts_.NrCut);
    cuts_.DaysSinceCut = 0;
    cuts_.GDDSinceCut = 0.0;
    cuts_.BiomassAtLastCut = SeasonTotals.Sums[12];
    cuts_.YieldAtLastCut = SeasonTotals.Sums[13];
}

void SeasonRunner::EndRun() {
    const int dap = CurrentDayNr_ - Crop.FirstCropDay + 1;
    if (FieldManagement.CuttingsOn && FieldManagement.FinalHarvestAtMaturity) {
        cuts_.NrCut += 1;
        WriteHarvestLine(cuts_.NrCut, CurrentDayNr_, dap, cuts_.DaysSinceCut, cuts_.BiomassAtLastCut,
                         cuts_.YieldAtLastCut);
        Obs().CuttingMade(*this, cuts_.NrCut);
    }
    WriteHarvestLine(HarvestClosingNr, CurrentDayNr_, dap, cuts_.DaysSinceCut, cuts_.BiomassAtLastCut,
                     cuts_.YieldAtLastCut);
    season_.SeasonBin = biomass_.SeasonBin;
    WriteSeasonalLine(RunNumber_, season_);
    if (MultipleRunProject()) RunNumber_ += 1;
    if (!MultipleRunProject() || RunNumber_ > Simulation.RunCount) {
        RunState_ = RunStateAllRunsEnded;
        RunNumber_ = 1;
    } else {
        RunState_ = RunStateRunEnded;
    }
    DayStep_ = Simulation.RunDaysStep;
    Obs().RunEnded(*this);
}
