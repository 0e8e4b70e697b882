#include "crop_annual/CropWorkingCopy.h"

#include "core/CropFile.h"
#include "core/CropResponse.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <string_view>

CropWorkingCopy FillWorkingCopy(const rep_Crop& crop, bool LimitedSet) {
    CropWorkingCopy w;
    w.c = crop;
    w.CCoPercent = 100.0 * crop.CCo;
    w.CCxPercent = 100.0 * crop.CCx;
    w.TminDefault = ProgramSettings.DefaultTmin;
    w.TmaxDefault = ProgramSettings.DefaultTmax;
    w.SowingDay = crop.FirstCropDay;
    // In degree-day mode the days to full canopy are always the input.
    w.CGCInput = (LimitedSet || !crop.CalendarDaysMode) ? 0 : 1;
    return w;
}

namespace {

bool SameAt(double a, double b, double scale) {
    return rt::Round(scale * a) == rt::Round(scale * b);
}

} // namespace

bool CropEditsDiffer(const CropWorkingCopy& w, const CropEditControls& controls, const rep_Crop& crop,
                     const std::string& description) {
    const rep_Crop& x = w.c;
    if (controls.Description != description) return true;
    if (x.PlantingMethod != crop.PlantingMethod || x.FirstYearSown != crop.FirstYearSown ||
        x.CalendarDaysMode != crop.CalendarDaysMode)
        return true;
    if (controls.PAdjustedToETo != crop.PAdjustedToETo) return true;
    if (!SameAt(x.Tbase, crop.Tbase, 10) || !SameAt(x.Tupper, crop.Tupper, 10)) return true;
    if (!SameAt(x.PStomataUpper, crop.PStomataUpper, 100) ||
        !SameAt(x.PExpansionUpper, crop.PExpansionUpper, 100) ||
        !SameAt(x.PExpansionLower, crop.PExpansionLower, 100))
        return true;
    if (!SameAt(x.ExpansionStressShape, crop.ExpansionStressShape, 10) ||
        !SameAt(x.StomataStressShape, crop.StomataStressShape, 10) ||
        !SameAt(x.SenescenceStressShape, crop.SenescenceStressShape, 10))
        return true;
    if (!SameAt(x.PSenescenceUpper, crop.PSenescenceUpper, 100) ||
        !SameAt(x.PPollinationUpper, crop.PPollinationUpper, 100))
        return true;
    if (x.DormantEToSum != crop.DormantEToSum || controls.AnaerobicPoint != crop.AnaerobicPoint) return true;
    if (x.FertilityCalibrationStress != crop.FertilityCalibrationStress) return true;
    for (auto [a, b] : {std::pair{x.FertilityShapeCGC, crop.FertilityShapeCGC},
                        {x.FertilityShapeCCx, crop.FertilityShapeCCx},
                        {x.FertilityShapeWP, crop.FertilityShapeWP},
                        {x.FertilityShapeDecline, crop.FertilityShapeDecline}})
        if (!SameAt(a, b, 100)) return true;
    if (x.FertilityResponseOn != crop.FertilityResponseOn) return true;
    if (x.PollinationColdLimit != crop.PollinationColdLimit ||
        x.PollinationHeatLimit != crop.PollinationHeatLimit)
        return true;
    if (!SameAt(x.TranspirationGDDMin, crop.TranspirationGDDMin, 10)) return true;
    if (x.ECeLower != crop.ECeLower || x.ECeUpper != crop.ECeUpper ||
        x.SalinityCCDistortion != crop.SalinityCCDistortion ||
        x.StomataECswResponse != crop.StomataECswResponse)
        return true;
    if (!SameAt(x.KcTrx, crop.KcTrx, 100) || !SameAt(x.KcAgeingDecline, crop.KcAgeingDecline, 1000))
        return true;
    if (!SameAt(x.Zmin, crop.Zmin, 100) || !SameAt(x.Zmax, crop.Zmax, 100) ||
        !SameAt(x.FirstYearZmin, crop.FirstYearZmin, 100))
        return true;
    if (x.RootExpansionShape != crop.RootExpansionShape) return true;
    if (!SameAt(x.ExtractionTopQuarter, crop.ExtractionTopQuarter, 1000) ||
        !SameAt(x.ExtractionBottomQuarter, crop.ExtractionBottomQuarter, 1000))
        return true;
    if (x.LateCanopyEvapEffect != crop.LateCanopyEvapEffect) return true;
    if (!SameAt(x.SeedlingCover, crop.SeedlingCover, 100)) return true;
    if (x.PlantsPerHa != crop.PlantsPerHa) return true;
    if (!SameAt(w.CCxPercent, 100.0 * crop.CCx, 1)) return true;
    if (controls.Determinancy != crop.FloweringDeterminancy) return true;
    if (x.CalendarDaysMode ? x.DaysSeedlingToRegrowthCC != crop.DaysSeedlingToRegrowthCC
                           : x.GDDSeedlingToRegrowthCC != crop.GDDSeedlingToRegrowthCC)
        return true;
    if (!SameAt(x.WPStar, crop.WPStar, 10)) return true;
    if (x.WPYieldFormation != crop.WPYieldFormation || x.HIo != crop.HIo ||
        x.FreshYieldDryMatter != crop.FreshYieldDryMatter || x.CO2SinkStrength != crop.CO2SinkStrength ||
        x.HIIncreaseBeforeFlowering != crop.HIIncreaseBeforeFlowering)
        return true;
    if (!SameAt(x.HIRestrictedGrowthCoeff, crop.HIRestrictedGrowthCoeff, 10) ||
        !SameAt(x.HIStomatalClosureCoeff, crop.HIStomatalClosureCoeff, 10))
        return true;
    if (x.HIAllowableIncrease != crop.HIAllowableIncrease ||
        x.PotentialFruitExcess != crop.PotentialFruitExcess)
        return true;
    if (x.CalendarDaysMode) {
        if (x.DaysToEmergence != crop.DaysToEmergence || x.DaysToCCx != crop.DaysToCCx ||
            x.DaysToSenescenceStart != crop.DaysToSenescenceStart ||
            x.DaysToMaturity != crop.DaysToMaturity || x.DaysToFloweringStart != crop.DaysToFloweringStart ||
            x.FloweringDays != crop.FloweringDays || x.DaysToMaxRootDepth != crop.DaysToMaxRootDepth ||
            x.HIBuildUpDays != crop.HIBuildUpDays)
            return true;
        return !SameAt(x.CDC, crop.CDC, 1e5);
    }
    if (x.GDDToEmergence != crop.GDDToEmergence || x.GDDToCCx != crop.GDDToCCx ||
        x.GDDToSenescenceStart != crop.GDDToSenescenceStart || x.GDDToMaturity != crop.GDDToMaturity ||
        x.GDDToFloweringStart != crop.GDDToFloweringStart || x.GDDFlowering != crop.GDDFlowering ||
        x.GDDToMaxRootDepth != crop.GDDToMaxRootDepth || x.GDDHIBuildUp != crop.GDDHIBuildUp)
        return true;
    return !SameAt(x.CDCPerGDD, crop.CDCPerGDD, 1e6);
}

rep_Crop StoredCrop(const CropWorkingCopy& w, const CropEditControls& controls) {
    rep_Crop c = w.c;
    c.PAdjustedToETo = controls.PAdjustedToETo;
    c.AnaerobicPoint = controls.AnaerobicPoint;
    c.FloweringDeterminancy = controls.Determinancy;
    c.CCx = w.CCxPercent / 100.0;
    // Regrowth: the roots start at their maximum depth.
    if (c.PlantingMethod == PlantingRegrowth) c.Zmin = c.Zmax;
    c.ZminAfterFirstYear = c.Zmin; // what the crop file will hold
    SetInitialCanopyCovers(c);
    c.DaysSeedlingToRegrowthCC = DaysToInitialCanopy(c.PlantingMethod, c.PlantsPerHa, c.CGC, c.CCx,
                                                     c.RegrowthPlantCover, c.SeedlingCover);
    if (c.CropKind == CropKindLeafy) c.PotentialFruitExcess = -9;
    if (c.CalendarDaysMode)
        ClearDegreeDayValues(c);
    else
        c.GDDSeedlingToRegrowthCC = DaysToInitialCanopy(c.PlantingMethod, c.PlantsPerHa, c.CGCPerGDD, c.CCx,
                                                        c.RegrowthPlantCover, c.SeedlingCover);
    return c;
}

void PlaceInitialCanopyOnCurve(CropWorkingCopy& w) {
    rep_Crop& c = w.c;
    c.CCx = w.CCxPercent / 100.0;
    SetInitialCanopyCovers(c);
    if (c.PlantingMethod != PlantingRegrowth) {
        c.DaysSeedlingToRegrowthCC = 0;
        c.GDDSeedlingToRegrowthCC = c.CalendarDaysMode ? -9 : 0;
        return;
    }
    const int days = DaysToInitialCanopy(c.PlantingMethod, c.PlantsPerHa, c.CGC, c.CCx, c.RegrowthPlantCover,
                                         c.SeedlingCover);
    c.DaysSeedlingToRegrowthCC = days;
    c.GDDSeedlingToRegrowthCC = c.CalendarDaysMode
                                    ? -9
                                    : DaysToInitialCanopy(c.PlantingMethod, c.PlantsPerHa, c.CGCPerGDD, c.CCx,
                                                          c.RegrowthPlantCover, c.SeedlingCover);
    double cover = c.CCx;
    if (days >= 0 && c.CCo > 0 && c.CGC > 0) cover = CanopyGrowthCurve(days, c.CCo, c.CGC, c.CCx);
    if (days == 0) cover = c.RegrowthCCo;
    // The plant size goes with the cover on the curve; a crop without plants keeps its size.
    if (c.PlantsPerHa > 0 && days != 0) c.RegrowthPlantCover = 1e8 * cover / c.PlantsPerHa;
    c.RegrowthCCo = c.PlantsPerHa > 0 ? c.PlantsPerHa / 1e8 * c.RegrowthPlantCover : cover;
}

bool CropFileProtected(const std::string& FileName) {
    rt::TextReader f(FileName);
    f.ReadLine();
    f.ReadLine();
    const std::string line = rt::Trim(f.ReadLine());
    std::string_view first = line;
    if (auto blank = first.find_first_of(" \t"); blank != std::string_view::npos)
        first = first.substr(0, blank);
    const auto flag = rt::ParseInt(first);
    return !flag || (*flag & 0xFF) == 0;
}
