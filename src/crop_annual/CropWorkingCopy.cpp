#include "crop_annual/CropWorkingCopy.h"

#include "core/CropFile.h"
#include "core/CropResponse.h"
#include "core/CropTimings.h"
#include "core/TempProcessing.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <algorithm>
#include <cmath>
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
    if (!SameAt(x.ExtractionTopQuarter, crop.ExtractionTopQuarter, 10000) ||
        !SameAt(x.ExtractionBottomQuarter, crop.ExtractionBottomQuarter, 10000))
        return true;
    if (x.LateCanopyEvapEffect != crop.LateCanopyEvapEffect) return true;
    // A cover at regrowth moved onto the curve can keep its whole days: its size is the edit.
    if (!SameAt(x.SeedlingCover, crop.SeedlingCover, 100) ||
        !SameAt(x.RegrowthPlantCover, crop.RegrowthPlantCover, 100))
        return true;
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
        // A typed CGC that keeps the days to full canopy is still an edit the file would keep.
        if (!SameAt(x.CGC, crop.CGC, 1e5)) return true;
        return !SameAt(x.CDC, crop.CDC, 1e5);
    }
    if (x.GDDToEmergence != crop.GDDToEmergence || x.GDDToCCx != crop.GDDToCCx ||
        x.GDDToSenescenceStart != crop.GDDToSenescenceStart || x.GDDToMaturity != crop.GDDToMaturity ||
        x.GDDToFloweringStart != crop.GDDToFloweringStart || x.GDDFlowering != crop.GDDFlowering ||
        x.GDDToMaxRootDepth != crop.GDDToMaxRootDepth || x.GDDHIBuildUp != crop.GDDHIBuildUp)
        return true;
    if (!SameAt(x.CGCPerGDD, crop.CGCPerGDD, 1e6)) return true;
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

void DeriveInitialCanopy(CropWorkingCopy& w) {
    rep_Crop& c = w.c;
    c.CCx = w.CCxPercent / 100.0;
    SetInitialCanopyCovers(c);
    DeriveRegrowthCoverTimesAsRead(c);
}

void PlaceInitialCanopyOnCurve(CropWorkingCopy& w) {
    DeriveInitialCanopy(w);
    rep_Crop& c = w.c;
    const int days = c.DaysSeedlingToRegrowthCC;
    // Sown and transplanted crops, and plants of a seedling's size, start at CCo; a crop without plants
    // keeps its size.
    if (c.PlantingMethod != PlantingRegrowth || days == 0 || c.PlantsPerHa <= 0) return;
    double cover = c.CCx;
    if (days >= 0 && c.CCo > 0 && c.CGC > 0) cover = CanopyGrowthCurve(days, c.CCo, c.CGC, c.CCx);
    // The size as the crop file writes it, so that the crop held is the one read back. The days stay:
    // a point at a whole day moved by less than a hundredth of a cm2 still rounds to that day.
    c.RegrowthPlantCover = rt::StrToFloat(rt::FormatReal(1e8 * cover / c.PlantsPerHa, 1, 2));
    DeriveInitialCanopy(w);
}

void KeepDayCoefficientsOfFile(CropWorkingCopy& w, const std::string& FileName) {
    const rep_Crop& c = w.c;
    if (c.CalendarDaysMode || !rt::FileExists(FileName)) return;
    rep_Crop file;
    try {
        ReadCropRecord(FileName, file);
    } catch (const rt::InOutError&) {
        return;
    }
    // Only the file of this very crop: the same degree-days and coefficients per degree-day.
    if (file.CalendarDaysMode || file.GDDToEmergence != c.GDDToEmergence ||
        file.GDDToSenescenceStart != c.GDDToSenescenceStart || file.GDDToMaturity != c.GDDToMaturity ||
        !SameAt(file.CGCPerGDD, c.CGCPerGDD, 1e6) || !SameAt(file.CDCPerGDD, c.CDCPerGDD, 1e6))
        return;
    if (file.CGC > 0) w.DayCGC = file.CGC;
    if (file.CDC > 0) w.DayCDC = file.CDC;
}

void TakeOwnDayCoefficients(const CropWorkingCopy& w, rep_Crop& c) {
    if (c.CCo <= 0 || c.CCx <= 0) return;
    if (w.DayCGC > 0 && c.DaysToCCx > c.DaysToEmergence &&
        DaysToCanopyCover(c.DaysToEmergence, 0.98 * c.CCx, c.CCo, c.CCx, w.DayCGC) == c.DaysToCCx)
        c.CGC = w.DayCGC;
    if (w.DayCDC > 0 && c.CDC > 0 && DaysCanopyDecline(c.CCx, w.DayCDC) == DaysCanopyDecline(c.CCx, c.CDC))
        c.CDC = w.DayCDC;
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

StageLengths StageLengthsOf(const rep_Crop& c) {
    return {.Emergence = c.DaysToEmergence,
            .FullCanopy = c.DaysToCCx,
            .SenescenceStart = c.DaysToSenescenceStart,
            .Maturity = c.DaysToMaturity,
            .MaxRootDepth = c.DaysToMaxRootDepth,
            .FloweringStart = c.DaysToFloweringStart,
            .Flowering = c.FloweringDays,
            .HIBuildUp = c.HIBuildUpDays};
}

void AlignStageGDDWithDays(CropWorkingCopy& w, const rep_Crop& aligned, StageLengths& alignedDays,
                           bool canopyGrowthChanged) {
    rep_Crop& c = w.c;
    // A length from the first day gets the degree-days the run turns back into the same days.
    auto gdd = [&](int days) {
        return GDDReachedInDays(days, w.SowingDay, c.Tbase, c.Tupper, w.TminDefault, w.TmaxDefault);
    };
    // A length after flowering is counted from the flowering day, as the run turns it back into days: a
    // difference of two rounded sums from the first day does not give its days back.
    // Degree-days just typed that still take the days stay as typed.
    auto gives = [&](int stored, int days, int from) {
        return stored >= 1 && DaysToAccumulateGDD(stored, w.SowingDay + from, c.Tbase, c.Tupper,
                                                  w.TminDefault, w.TmaxDefault) == days;
    };
    auto kept = [&](int stored, int days, int from = 0, int current = -9) {
        if (gives(current, days, from)) return current;
        if (gives(stored, days, from)) return stored;
        return GDDReachedInDays(days, w.SowingDay + from, c.Tbase, c.Tupper, w.TminDefault, w.TmaxDefault);
    };
    const StageLengths now = StageLengthsOf(c);
    const StageLengths& was = alignedDays;
    const bool emergence = now.Emergence != was.Emergence, canopy = now.FullCanopy != was.FullCanopy;
    const bool senescence = now.SenescenceStart != was.SenescenceStart,
               maturity = now.Maturity != was.Maturity;
    const bool flowering = now.FloweringStart != was.FloweringStart;
    if (emergence) c.GDDToEmergence = kept(aligned.GDDToEmergence, c.DaysToEmergence);
    if (canopy) c.GDDToCCx = kept(aligned.GDDToCCx, c.DaysToCCx);
    if (senescence) c.GDDToSenescenceStart = kept(aligned.GDDToSenescenceStart, c.DaysToSenescenceStart);
    if (maturity) c.GDDToMaturity = kept(aligned.GDDToMaturity, c.DaysToMaturity);
    // Senescence and maturity on one day can be given the same degree-days or more for senescence (days
    // hold several whole degree-day counts): senescence never comes after maturity, as the file holds it.
    if ((senescence || maturity) && c.CropKind != CropKindForage)
        c.GDDToSenescenceStart = std::min(c.GDDToSenescenceStart, c.GDDToMaturity);
    if (now.MaxRootDepth != was.MaxRootDepth)
        c.GDDToMaxRootDepth = kept(aligned.GDDToMaxRootDepth, c.DaysToMaxRootDepth);
    if (!LeafyOrForage(c.CropKind)) {
        if (flowering || now.Flowering != was.Flowering) {
            c.GDDToFloweringStart = kept(aligned.GDDToFloweringStart, c.DaysToFloweringStart);
            c.GDDFlowering = kept(aligned.GDDFlowering, c.FloweringDays, c.DaysToFloweringStart);
        }
        if (c.HIBuildUpDays > 0 && (flowering || now.HIBuildUp != was.HIBuildUp))
            c.GDDHIBuildUp = kept(aligned.GDDHIBuildUp, c.HIBuildUpDays, c.DaysToFloweringStart,
                                  flowering ? -9 : c.GDDHIBuildUp);
    } else if (now.HIBuildUp != was.HIBuildUp) {
        // Without flowering the build-up runs from the first day of the cycle.
        c.GDDHIBuildUp = c.HIBuildUpDays > 0 ? gdd(c.HIBuildUpDays) : 0;
    }
    alignedDays = now;
    // A regrowing canopy starts on its curve at the cover of its plants: its degree-days to full canopy are
    // those to that cover and the degree-days of the days it still grows after it, and its CGC per
    // degree-day is taken over the latter.
    const bool regrowing = c.PlantingMethod == PlantingRegrowth && c.DaysSeedlingToRegrowthCC >= 1 &&
                           c.GDDSeedlingToRegrowthCC >= 0 && c.GDDToEmergence >= 0;
    if (regrowing && (emergence || canopy || canopyGrowthChanged)) {
        const int growth = gdd(c.DaysToCCx - c.DaysToEmergence - c.DaysSeedlingToRegrowthCC);
        if (growth >= 0) c.GDDToCCx = c.GDDToEmergence + c.GDDSeedlingToRegrowthCC + growth;
        // One curve from CCo, as reading takes it: the growth from the plants' cover to full canopy takes
        // the degree-days of those days.
        if (growth > 0 && c.CCo > 0 && c.RegrowthCCo > c.CCo && 0.98 * c.CCx > c.RegrowthCCo) {
            const double after = TimeToReachCanopy(0.98 * c.CCx, c.CCo, c.CCx, 1.0) -
                                 TimeToReachCanopy(c.RegrowthCCo, c.CCo, c.CCx, 1.0);
            if (after > 0) c.CGCPerGDD = after / growth;
        }
    } else if (emergence || canopy || canopyGrowthChanged) {
        // CGC per degree-day from the time to full canopy; not defined without canopy growth. One that
        // still gives those degree-days, as reading times them, is kept (a typed one, or the file's): the
        // one derived again from the whole degree-days differs in its last decimals, and would be shown
        // and saved in its place each time the editor opens.
        const int span = c.GDDToCCx - c.GDDToEmergence;
        const bool givesSpan = span > 0 && c.CGCPerGDD > 0 && c.CCo > 0 && c.CCx > c.CCo &&
                               rt::Round(TimeToReachCanopy(0.98 * c.CCx, c.CCo, c.CCx, c.CGCPerGDD)) == span;
        if (!givesSpan)
            c.CGCPerGDD =
                (span > 0 && c.CCo > 0 && c.CCx > c.CCo) ? CGCForFullCanopy(c.CCo, c.CCx, span) : -9.0;
    }
    if (senescence || maturity) DeriveCDCPerGDD(w, aligned);
}

namespace {

// The CDC per day a CDC per degree-day is derived from: the one held while c shows the one read.
double HeldCDCOf(const CropWorkingCopy& w, const rep_Crop& c) {
    return w.ShownCDC > 0 && c.CDC == w.ShownCDC ? w.HeldCDC : c.CDC;
}

// A forage crop's season ends where its calendar ends it, often before its degree-days from senescence
// to maturity would pass on the days after it: the decline is taken over the days reading counts for those
// degree-days (CDCForDeclinePeriod), so that the CDC per degree-day is read back as the CDC per day.
bool ForageDeclineAsRead(const CropWorkingCopy& w, double CDC, DeclineInCycle& decline, int& G) {
    const rep_Crop& c = w.c;
    const int from = w.SowingDay + c.DaysToSenescenceStart;
    const int span = c.GDDToMaturity - c.GDDToSenescenceStart;
    auto sum = [&](int days) {
        return SumGDDOverDays(days, from, c.Tbase, c.Tupper, w.TminDefault, w.TmaxDefault);
    };
    if (span <= 0) {
        G = sum(1);
        decline = DeclineWithinCycle(c.CCx, CDC, 1);
        return G >= 0;
    }
    int days = DaysToAccumulateGDD(span, from, c.Tbase, c.Tupper, w.TminDefault, w.TmaxDefault);
    if (days < 0) return false;
    days = std::max(days, 1);
    decline = DeclineWithinCycle(c.CCx, CDC, days);
    G = decline.Length < days ? sum(decline.Length) : span;
    return G >= 0;
}

} // namespace

void DeriveCDCPerGDD(CropWorkingCopy& w, const rep_Crop& aligned) {
    rep_Crop& c = w.c;
    const double CCx = c.CCx;
    const double CDC = HeldCDCOf(w, c);
    if (!(CDC > 0) || !(CCx > 0)) return;
    const rep_Crop& a = aligned;
    if (a.CDCPerGDD > 0 && HeldCDCOf(w, a) == CDC && a.DaysToSenescenceStart == c.DaysToSenescenceStart &&
        a.DaysToMaturity == c.DaysToMaturity) {
        c.CDCPerGDD = a.CDCPerGDD;
        return;
    }
    if (c.CDCPerGDD > 0) {
        const GrowingTemperatures t{
            .Tbase = c.Tbase, .Tupper = c.Tupper, .TminDefault = w.TminDefault, .TmaxDefault = w.TmaxDefault};
        const double back = CDCForDeclinePeriod(w.SowingDay, CanopyCycleOf(c), t);
        if (back > 0 && std::abs(back - CDC) < 1e-9) return; // still the same decline
    }
    DeclineInCycle decline;
    int G = -9;
    if (c.CropKind == CropKindForage) {
        if (!ForageDeclineAsRead(w, CDC, decline, G)) return;
    } else {
        decline = DeclineWithinCycle(CCx, CDC, c.DaysToMaturity - c.DaysToSenescenceStart);
        const int from = w.SowingDay + std::min(c.DaysToSenescenceStart, c.DaysToMaturity);
        G = SumGDDOverDays(decline.Length, from, c.Tbase, c.Tupper, w.TminDefault, w.TmaxDefault);
    }
    // Degree-days the record cannot give leave the decline as it was; a period without a degree-day
    // counts one.
    if (G < 0) return;
    const double CDCPerGDD = CDCToDeclineTo(CCx, decline.CCend, std::max(G, 1));
    if (CDCPerGDD >= 0) c.CDCPerGDD = CDCPerGDD;
}

void TakeForageDeclineAsRead(CropWorkingCopy& w) {
    rep_Crop& c = w.c;
    if (c.CalendarDaysMode || c.CropKind != CropKindForage || !(c.CDCPerGDD > 0) || !(c.CCx > 0)) return;
    const double read = CDCForDeclinePeriod(
        w.SowingDay, CanopyCycleOf(c),
        {.Tbase = c.Tbase, .Tupper = c.Tupper, .TminDefault = w.TminDefault, .TmaxDefault = w.TmaxDefault});
    if (!(read > 0)) return;
    // The crop as it was read holds the one read: a file's CDC per day is not its degree-day crop's.
    w.HeldCDC = w.ShownCDC > 0 ? HeldCDCOf(w, c) : read;
    w.ShownCDC = c.CDC = read;
}

void KeepCanopyAsWritten(CropWorkingCopy& w) {
    rep_Crop& c = w.c;
    auto written = [](double& v, int decimals) {
        if (v > 0) v = rt::StrToFloat(rt::FormatReal(v, 1, decimals));
    };
    written(c.CGC, 5);
    written(c.CGCPerGDD, 6);
    written(c.CDCPerGDD, 6);
    if (c.CalendarDaysMode) {
        written(c.CDC, 5);
    } else if (c.CDCPerGDD > 0 && c.CCx > 0 && c.CropKind != CropKindForage) {
        // (A forage crop is read for its cultivation year, which its own editor derives.)
        // Not the written CDC per day: reading puts the derived one in its place.
        rep_Crop read = c;
        if (CropDaysFromGDD(w.SowingDay, read, w.TminDefault, w.TmaxDefault) && read.CDC > 0)
            c.CDC = read.CDC;
    }
}

bool TakeStageDaysAsRead(CropWorkingCopy& w) {
    rep_Crop& c = w.c;
    // A forage crop's season is its growing period: the days to its senescence are those in which the
    // period's temperatures reach the degree-days saved, never beyond the season (a typed day that a day
    // without degrees follows is reached earlier, one whose degree-days round up is reached a day later).
    if (!c.CalendarDaysMode && c.CropKind == CropKindForage && c.GDDToSenescenceStart >= 0) {
        const int days = DaysToAccumulateGDD(c.GDDToSenescenceStart, w.SowingDay, c.Tbase, c.Tupper,
                                             w.TminDefault, w.TmaxDefault);
        if (days >= 0) c.DaysToSenescenceStart = std::min(days, c.DaysToMaturity);
    }
    // A forage crop is read for its cultivation year, which its own editor derives.
    if (c.CalendarDaysMode || (c.PlantingMethod == PlantingRegrowth && c.CropKind == CropKindForage))
        return false;
    // A regrowing crop is converted from the days to its plants' cover that reading derives from the CGC
    // per day of the file, and a loaded crop derives them again from the CGC per day its conversion gives:
    // the CGC saved is the one that conversion gives back, so that the crop is timed the same however often
    // it is timed.
    rep_Crop read = c;
    double CGC = c.CGC;
    for (int pass = 0; pass < 20; ++pass) {
        read = c;
        read.CGC = CGC;
        DeriveRegrowthCoverTimesAsRead(read);
        if (!CropDaysFromGDD(w.SowingDay, read, w.TminDefault, w.TmaxDefault)) return false;
        if (c.PlantingMethod != PlantingRegrowth || !(read.CGC > 0)) break;
        const double written = rt::StrToFloat(rt::FormatReal(read.CGC, 1, 5));
        if (written == CGC) break;
        CGC = written;
    }
    if (c.PlantingMethod == PlantingRegrowth) c.CGC = CGC;
    if (c.PlantingMethod == PlantingRegrowth) {
        c.DaysSeedlingToRegrowthCC = read.DaysSeedlingToRegrowthCC;
        c.GDDSeedlingToRegrowthCC = read.GDDSeedlingToRegrowthCC;
        c.GDDToCCx = read.GDDToCCx;
    }
    c.DaysToEmergence = read.DaysToEmergence;
    c.DaysToCCx = read.DaysToCCx;
    // A full canopy reached late pushes senescence back (DeriveStageLengths); a forage crop's cycle ends
    // where its calendar ends it, which can come first (a season that starts late): the crop file holds
    // no senescence after maturity.
    c.DaysToSenescenceStart = c.CropKind == CropKindForage
                                  ? std::min(read.DaysToSenescenceStart, read.DaysToMaturity)
                                  : read.DaysToSenescenceStart;
    c.DaysToMaturity = read.DaysToMaturity;
    c.DaysToMaxRootDepth = read.DaysToMaxRootDepth;
    c.DaysToFloweringStart = read.DaysToFloweringStart;
    c.FloweringDays = read.FloweringDays;
    c.HIBuildUpDays = read.HIBuildUpDays;
    c.StageLengths = read.StageLengths;
    return true;
}

void KeepFileValuesOfUnchangedInputs(CropWorkingCopy& w, const CropWorkingCopy& file) {
    rep_Crop& c = w.c;
    const rep_Crop& f = file.c;
    if (c.CalendarDaysMode != f.CalendarDaysMode || w.SowingDay != file.SowingDay ||
        c.CropKind != f.CropKind || c.PlantingMethod != f.PlantingMethod || c.Tbase != f.Tbase ||
        c.Tupper != f.Tupper || w.TminDefault != file.TminDefault || w.TmaxDefault != file.TmaxDefault)
        return;
    // The canopy's start and top as the user sets them: the plants, their sizes and CCx.
    const bool covers = c.PlantsPerHa == f.PlantsPerHa && c.SeedlingCover == f.SeedlingCover &&
                        c.RegrowthPlantCover == f.RegrowthPlantCover && w.CCxPercent == file.CCxPercent;
    const bool emergence = c.DaysToEmergence == f.DaysToEmergence;
    const bool senescence = c.DaysToSenescenceStart == f.DaysToSenescenceStart;
    const bool maturity = c.DaysToMaturity == f.DaysToMaturity;
    // A coefficient per day shows a tenth of a percent, per degree-day a thousandth.
    const auto shownAlike = [](double a, double b, double scale) { return SameAt(a, b, 100 * scale); };
    if (c.CalendarDaysMode) {
        const bool cgcAsFile = !w.CGCTyped || shownAlike(c.CGC, f.CGC, 10);
        if (covers && emergence && c.DaysToCCx == f.DaysToCCx && cgcAsFile) {
            c.CGC = f.CGC;
            c.DaysSeedlingToRegrowthCC = f.DaysSeedlingToRegrowthCC;
        }
        if (shownAlike(c.CDC, f.CDC, 10) &&
            DaysCanopyDecline(w.CCxPercent / 100, c.CDC) == DaysCanopyDecline(w.CCxPercent / 100, f.CDC))
            c.CDC = f.CDC;
        return;
    }
    // A degree-day crop's degree-days are its own: the days of a stage as the file's give back its
    // degree-days.
    if (emergence) c.GDDToEmergence = f.GDDToEmergence;
    const bool fullCanopy = covers && emergence && c.DaysToCCx == f.DaysToCCx;
    if (senescence) c.GDDToSenescenceStart = f.GDDToSenescenceStart;
    if (maturity) c.GDDToMaturity = f.GDDToMaturity;
    if (c.CropKind != CropKindForage)
        c.GDDToSenescenceStart = std::min(c.GDDToSenescenceStart, c.GDDToMaturity);
    if (c.DaysToMaxRootDepth == f.DaysToMaxRootDepth) c.GDDToMaxRootDepth = f.GDDToMaxRootDepth;
    const bool flowering = c.DaysToFloweringStart == f.DaysToFloweringStart;
    if (flowering) c.GDDToFloweringStart = f.GDDToFloweringStart;
    if (flowering && c.FloweringDays == f.FloweringDays) c.GDDFlowering = f.GDDFlowering;
    if (flowering && c.HIBuildUpDays == f.HIBuildUpDays) c.GDDHIBuildUp = f.GDDHIBuildUp;
    // The growth per degree-day, the degree-days to full canopy reading takes from it, and the growth per
    // day over those.
    const bool cgcAsFile = !w.CGCPerGDDTyped || shownAlike(c.CGCPerGDD, f.CGCPerGDD, 1000);
    if (fullCanopy && c.GDDToEmergence == f.GDDToEmergence && cgcAsFile) {
        c.CGCPerGDD = f.CGCPerGDD;
        c.GDDToCCx = f.GDDToCCx;
        c.CGC = f.CGC;
        w.DayCGC = file.DayCGC;
        c.DaysSeedlingToRegrowthCC = f.DaysSeedlingToRegrowthCC;
        c.GDDSeedlingToRegrowthCC = f.GDDSeedlingToRegrowthCC;
    }
    // The decline per degree-day over senescence to maturity, and the decline per day reading takes from
    // it: the file's while no decline was typed, or one typed shows the file's.
    const bool declineSpan = senescence && maturity && c.GDDToSenescenceStart == f.GDDToSenescenceStart &&
                             c.GDDToMaturity == f.GDDToMaturity && w.CCxPercent == file.CCxPercent;
    // One typed shows the file's in both its fields: the CDC and the length of the decline it gives.
    const auto typedAs = [&](double cdc) {
        return cdc > 0 && shownAlike(w.TypedCDC, cdc, 10) &&
               DaysCanopyDecline(w.CCxPercent / 100, w.TypedCDC) ==
                   DaysCanopyDecline(w.CCxPercent / 100, cdc);
    };
    const bool cdcAsFile = !w.CDCTyped || typedAs(f.CDC) || typedAs(file.DayCDC);
    const bool cdcPerGDDAsFile = !w.CDCPerGDDTyped || shownAlike(c.CDCPerGDD, f.CDCPerGDD, 1000);
    if (declineSpan && cdcAsFile && cdcPerGDDAsFile) {
        c.CDCPerGDD = f.CDCPerGDD;
        c.CDC = f.CDC;
        w.DayCDC = file.DayCDC;
        w.HeldCDC = file.HeldCDC;
        w.ShownCDC = file.ShownCDC;
    }
}

int PlantsForInitialCover(const CropWorkingCopy& w, double CCoPercent, const CropWorkingCopy* file) {
    const rep_Crop& c = w.c;
    if (file && c.PlantingMethod == file->c.PlantingMethod && c.SeedlingCover == file->c.SeedlingCover &&
        SameAt(CCoPercent, file->CCoPercent, 100))
        return file->c.PlantsPerHa;
    return c.SeedlingCover > 0 ? static_cast<int>(rt::Round(1e6 * CCoPercent / c.SeedlingCover))
                               : c.PlantsPerHa;
}

void KeepWrittenDaysOfFile(rep_Crop& stored, const rep_Crop& written) {
    rep_Crop& c = stored;
    const rep_Crop& f = written;
    // A forage crop's days are those of its season, which its file keeps apart.
    if (c.CalendarDaysMode || f.CalendarDaysMode || c.CropKind != f.CropKind ||
        c.CropKind == CropKindForage || c.PlantingMethod != f.PlantingMethod)
        return;
    // The days go together, as the reader checks them against each other: all of them the file's, or
    // none.
    if (c.GDDToEmergence == f.GDDToEmergence && c.GDDToMaxRootDepth == f.GDDToMaxRootDepth &&
        c.GDDToSenescenceStart == f.GDDToSenescenceStart && c.GDDToMaturity == f.GDDToMaturity &&
        c.GDDToFloweringStart == f.GDDToFloweringStart && c.GDDFlowering == f.GDDFlowering &&
        c.GDDHIBuildUp == f.GDDHIBuildUp) {
        c.DaysToEmergence = f.DaysToEmergence;
        c.DaysToMaxRootDepth = f.DaysToMaxRootDepth;
        c.DaysToSenescenceStart = f.DaysToSenescenceStart;
        c.DaysToMaturity = f.DaysToMaturity;
        c.DaysToFloweringStart = f.DaysToFloweringStart;
        c.FloweringDays = f.FloweringDays;
        c.HIBuildUpDays = f.HIBuildUpDays;
    }
    const bool ccx = SameAt(c.CCx, f.CCx, 100);
    if (ccx && c.GDDToEmergence == f.GDDToEmergence && c.PlantsPerHa == f.PlantsPerHa &&
        SameAt(c.SeedlingCover, f.SeedlingCover, 100) &&
        SameAt(c.RegrowthPlantCover, f.RegrowthPlantCover, 100) && SameAt(c.CGCPerGDD, f.CGCPerGDD, 1e6))
        c.CGC = f.CGC;
    if (ccx && c.GDDToSenescenceStart == f.GDDToSenescenceStart && c.GDDToMaturity == f.GDDToMaturity &&
        SameAt(c.CDCPerGDD, f.CDCPerGDD, 1e6))
        c.CDC = f.CDC;
}

bool GrowthCoefficientTypedAway(const CropWorkingCopy& w, const CropWorkingCopy& file) {
    return (w.CGCTyped && !SameAt(w.c.CGC, file.c.CGC, 1e5)) ||
           (w.CGCPerGDDTyped && !SameAt(w.c.CGCPerGDD, file.c.CGCPerGDD, 1e6));
}
