/*
 * Gathers the crop field limits into one list that can be walked, and checks a value read from a
 * file against an entry whose bounds may be narrowed or moved for that one call.
 */
#include "core/CropLimits.h"

#include "runtime/TextFile.h"

#include <cmath>

// A new crop entry in the header has to be added here by hand, since nothing else ties the two
// together.
const std::vector<const FieldLimits*>& CropFieldLimits() {
    using namespace limits;
    // Built once, on the first call; the pointers stay valid because the entries are namespace
    // constants that live as long as the program.
    static const std::vector<const FieldLimits*> all = {
        &CropTbase,
        &CropTupper,
        &PExpansionUpper,
        &PExpansionLower,
        &ExpansionStressShape,
        &PStomataUpper,
        &StomataStressShape,
        &PSenescenceUpper,
        &SenescenceStressShape,
        &DormantEToSum,
        &PPollinationUpper,
        &AnaerobicPoint,
        &FertilityCalibrationStress,
        &FertilityShape,
        &PollinationColdLimit,
        &PollinationHeatLimit,
        &TranspirationGDDMin,
        &ECeLower,
        &ECeUpper,
        &SalinityCCDistortion,
        &StomataECswResponse,
        &KcTrx,
        &KcAgeingDecline,
        &RootingDepth,
        &RootExpansionShape,
        &RootExtraction,
        &LateCanopyEvapEffect,
        &PlantCover,
        &PlantsPerHa,
        &CGC,
        &CDC,
        &CCx,
        &SelfThinningYears,
        &SelfThinningShape,
        &CGCPerGDD,
        &CDCPerGDD,
        &DaysToStage,
        &DaysToMaturity,
        &GDDToStage,
        &GDDToMaturity,
        &HIBuildUpDays,
        &WPStar,
        &WPYieldFormation,
        &CO2SinkStrength,
        &HIo,
        &PotentialFruitExcess,
        &HIIncreaseBeforeFlowering,
        &HIRestrictedGrowthCoeff,
        &HIStomatalClosureCoeff,
        &HIAllowableIncrease,
        &FreshYieldDryMatter,
        &AssimilateStorageDays,
        &AssimilatePercent,
        &CalendarDay,
        &CalendarMonth,
        &CalendarRestartCode,
        &CalendarEndCode,
        &CalendarYearsToAdd,
        &CalendarWindow,
        &CalendarTemperature,
        &CalendarGDD,
        &CalendarSuccessiveDays,
        &CalendarOccurrences,
        &CuttingDay,
        &CuttingInterval,
        &CuttingMass,
    };
    return all;
}

// A given bound replaces the entry's own, even a wider one: RootingDepth (0.1 to 4.0) with Low NaN
// and High 2.0 is checked as 0.1 to 2.0.
double HeldRelation(const rt::TextReader& File, double Value, const FieldLimits& Limits, double Low,
                    double High) {
    // A copy, so the shared entry keeps its bounds; its names and any -9 mark come along.
    FieldLimits held = Limits;
    if (!std::isnan(Low)) held.Low = Low;
    if (!std::isnan(High)) held.High = High;
    return HeldValue(File, Value, held);
}
