/*
 * Gathers pointers to field limits that are declared in separate places into one vector that
 * callers can walk through. The entries of the limits namespace and three made here for soil water
 * retention come first, and the crop table is appended behind them. The whole is built at the
 * first call and kept in function statics, so later calls hand out the same vector without further
 * work.
 */
#include "core/AllFieldLimits.h"

#include "core/CropLimits.h"
#include "core/SettingsLimits.h"

// The statics are initialised in the order written, and that order matters: the first list takes
// the addresses of wp, fc and sat, and the final one copies that list. A limit added to one of the
// settings or environment tables appears here only once its address is listed.
const std::vector<const FieldLimits*>& AllFieldLimits() {
    using namespace limits;
    // Kept as a static because the vector stores its address, which must stay valid after this
    // call has returned.
    static const FieldLimits wp = RetentionLimits(Retention::WP, 0, 0, 0);
    static const FieldLimits fc = RetentionLimits(Retention::FC, 0, 0, 0);
    static const FieldLimits sat = RetentionLimits(Retention::SAT, 0, 0, 0);
    static const std::vector<const FieldLimits*> all = {
        &MulchCover,
        &MulchEffect,
        &FertilityStress,
        &BundHeight,
        &CNChange,
        &WeedCover,
        &WeedCoverMidSeason,
        &WeedReplacement,
        &CCAfterCutting,
        &WettedSurface,
        &OffSeasonECw,
        &OffSeasonDepth,
        &IrrigationDepth,
        &IrrigationECw,
        &RuleInterval,
        &RuleTimeValue,
        &RuleBackToFC,
        &RuleDepth,
        &NetIrrigationDepletion,
        &GroundwaterDepth,
        &GroundwaterECw,
        &ObservedGroundwaterDepth,
        &ObservedGroundwaterECw,
        &SurfaceWater,
        &SurfaceWaterEC,
        &InitialECe,
        &InitialDepth,
        &InitialWaterContent,
        &CO2Concentration,
        &CurveNumber,
        &REW,
        &HorizonThickness,
        &WaterContent,
        &Ksat,
        &Penetrability,
        &TopPenetrability,
        &GravelMass,
        // ---- Program settings ----
        &EvapDeclineFactor,
        &KeX,
        &CCThresholdHI,
        &RootStartDepth,
        &RootStressShape,
        &GerminationWater,
        &PAdjustFactor,
        &AerationDays,
        &SenescenceExponent,
        &PSenDecrease,
        &TopSoilThickness,
        &EvapDepth,
        &CNDepth,
        &SaltDiffusion,
        &SaltSolubility,
        &CRShapeFactor,
        &DefaultTmin,
        &DefaultTmax,
        &GDDMethod,
        &EffectiveRainMethod,
        &CompartmentCount,
        &EffectiveRainPercent,
        &ShowersPerDecade,
        &EvapReductionRoot,
        &CompartmentThickness,
        &DefaultTbase,
        &DefaultTupper,
        // Program settings: the plant density estimator
        &SowingRate,
        &SeedMass,
        &GerminationRate,
        &RowSpacing,
        &PlantSpacing,
        &wp,
        &fc,
        &sat,
        // Climate series
        &SeriesRain,
        &SeriesETo,
        &SeriesTmin,
        &SeriesTmax,
        &SeriesFirstYear,
        &SeriesKindCode,
        // Field data
        &ObservedDepth,
        &ObservationDay,
        &ObservedCC,
        &ObservedCCStd,
        &ObservedBiomass,
        &ObservedBiomassStd,
        &ObservedSoilWater,
        &ObservedSoilWaterStd,
        // days of the irrigation, groundwater and off-season tables
        &IrrigationEventDay,
        &RuleFirstDay,
        &OffSeasonEventDay,
        &ObservedGroundwaterDay,
        &ObservedGroundwaterDayOfYear,
        &CreatedHorizonThickness,
        // crop calendar
        &OnsetWindowStart,
        &OnsetWindowLength,
        &OnsetRain,
        &OnsetPercentETo,
        &OnsetAirTemperature,
        &OnsetGrowingDegrees,
        &OnsetSuccessiveDays,
        &OnsetOccurrences,
        // project file
        &CultivationYear,
        &FirstSimulationDay,
        &LastSimulationDay,
        &FirstCroppingDay,
        &LastCroppingDay,
        &ScheduleDay1,
    };
    // ---- Crop: in a table of its own ----
    static const std::vector<const FieldLimits*> withCrop = [] {
        std::vector<const FieldLimits*> v = all;
        // begin() and end() come from two separate calls, so CropFieldLimits() has to hand out the
        // same container both times; the two iterators of a range must not belong to different
        // vectors.
        v.insert(v.end(), CropFieldLimits().begin(), CropFieldLimits().end());
        return v;
    }();
    // Callers get a reference to the static itself, so they may keep it for the rest of the run.
    return withCrop;
}
