#include "core/FieldLimits.h"

#include "core/CropLimits.h"
#include "core/SettingsLimits.h"

#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <cmath>

namespace {

std::string LimitText(double Limit) {
    return rt::FloatToStr(Limit);
}

} // namespace

bool FieldLimits::Holds(double Value) const {
    if (Value == Mark) return true;
    return Value >= Low && Value <= High;
}

FieldLimits RetentionLimits(Retention Which, double SAT, double FC, double WP) {
    FieldLimits l = limits::WaterContent;
    const auto tenth = [](double v) { return std::nearbyint(v * 10.0) / 10.0; };
    switch (Which) {
    case Retention::WP:
        l.English = "WP (vol %)";
        l.French = "PFP (vol %)";
        l.High = tenth(FC - limits::RetentionGap);
        break;
    case Retention::FC:
        l.English = "FC (vol %)";
        l.French = "CC (vol %)";
        l.Low = tenth(WP + limits::RetentionGap);
        l.High = tenth(SAT - limits::RetentionGap);
        break;
    case Retention::SAT:
        l.English = "SAT (vol %)";
        l.French = "SAT (vol %)";
        l.Low = tenth(FC + limits::RetentionGap);
        break;
    }
    return l;
}

const std::vector<const FieldLimits*>& AllFieldLimits() {
    using namespace limits;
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
        v.insert(v.end(), CropFieldLimits().begin(), CropFieldLimits().end());
        return v;
    }();
    return withCrop;
}

std::string BeyondLimitsText(double Value, const FieldLimits& Limits) {
    const std::string field = std::string(Limits.English) + " " + rt::FloatToStr(Value);
    if (std::isinf(Limits.High)) return field + " lies below " + LimitText(Limits.Low);
    return field + " lies outside " + LimitText(Limits.Low) + ".." + LimitText(Limits.High);
}

double HeldValue(double Value, const FieldLimits& Limits, const std::string& FileName, int Line) {
    if (!Limits.Holds(Value)) throw rt::InOutError(FileName, Line, BeyondLimitsText(Value, Limits));
    return Value;
}

double HeldValue(const rt::TextReader& File, double Value, const FieldLimits& Limits) {
    return HeldValue(Value, Limits, File.FileName(), File.LineNumber() - 1);
}

int HeldValue(const rt::TextReader& File, int Value, const FieldLimits& Limits) {
    HeldValue(static_cast<double>(Value), Limits, File.FileName(), File.LineNumber() - 1);
    return Value;
}

int HeldWholeValue(double Value, const FieldLimits& Limits, const std::string& FileName, int Line) {
    if (Value != std::nearbyint(Value))
        throw rt::InOutError(FileName, Line,
                             std::string(Limits.English) + " \"" + rt::FloatToStr(Value) +
                                 "\" is not a whole number");
    HeldValue(Value, Limits, FileName, Line);
    return static_cast<int>(Value);
}
