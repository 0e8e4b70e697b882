/*
 * Turns soil fertility stress, weeds and the age of a stand into changes of a crop's canopy
 * numbers. Stress percentages become whole-number reductions, which FullCanopyDaysFertilityStress
 * may then alter in place so that the canopy closes in time. The self-thinning factors come from
 * the year of cultivation alone and enter the weed functions as fST. Results depend on the
 * arguments, except in WeedStressOnCanopy, which also reads the global Crop.
 */
#include "core/Fertility.h"

#include <algorithm>
#include <cmath>

#include "core/CropResponse.h"
#include "runtime/Numbers.h"

namespace {

int RoundInt(double x) {
    return static_cast<int>(rt::Round(x));
}

// Whether the stand thins over the years. Years or a shape of -9 mark a crop without self-thinning: the
// shape taken as a number would end the stand in its second year.
bool SelfThins(int N90, double s) {
    // The shape is tested at two decimals, so 0.004 counts as 0. Callers rely on this test before
    // they divide by N90 - 1 and by s.
    return N90 >= 2 && rt::Round(100.0 * s) != 0 && rt::Round(s) != -9;
}

// End of the stand: the year in which self-thinning has removed the whole canopy.
double SelfThinningEnd(int N90, double s) {
    // Solves SelfThinningCCxFactor for 0: its power term must reach 10, so Year - 1 = (N90 - 1) x
    // 10^s. With N90 9 and s 0.5 the stand ends at 1 + 8 x 3.16 = 26.3.
    return 1.0 + (N90 - 1) * std::pow(10.0, s);
}

} // namespace

void FertilityStressEffects(double ShapeCGC, double ShapeCCx, double ShapeWP, double ShapeDecline, int S,
                            rep_EffectStress& Effects) {
    const double x = S / 100.0;
    const double KsCGC = StressCoefficient(x, 0.0, 1.0, ShapeCGC);
    const double KsCCx = StressCoefficient(x, 0.0, 1.0, ShapeCCx);
    const double KsWP = StressCoefficient(x, 0.0, 1.0, ShapeWP);
    const double KsDecline = StressCoefficient(x, 0.0, 1.0, ShapeDecline);
    // A coefficient of 1 means no stress; 0.75 gives a reduction of 25 %.
    Effects.CGCReduction = RoundInt((1.0 - KsCGC) * 100.0);
    Effects.CCxReduction = RoundInt((1.0 - KsCCx) * 100.0);
    Effects.WPReduction = RoundInt((1.0 - KsWP) * 100.0);
    Effects.CCDecline = 1.0 - KsDecline;
    Effects.StomatalReduction = 0;
}

void FertilityStressEffects(const rep_Crop& crop, int S, rep_EffectStress& Effects) {
    FertilityStressEffects(crop.FertilityShapeCGC, crop.FertilityShapeCCx, crop.FertilityShapeWP,
                           crop.FertilityShapeDecline, S, Effects);
}

CanopyClosure CanopyClosureInDays(const rep_Crop& crop) {
    return {.L0 = crop.DaysToEmergence,
            .L12 = crop.DaysToCCx,
            .L123 = crop.DaysToSenescenceStart,
            .Lflow = crop.DaysToFloweringStart,
            .LflowLen = crop.FloweringDays,
            .FloweringDeterminancy = crop.FloweringDeterminancy,
            .CCo = crop.CCo,
            .CCx = crop.CCx,
            .CGC = crop.CGC};
}

CanopyClosure CanopyClosureInGDD(const rep_Crop& crop) {
    // Lengths and growth rate must share one unit, because FullCanopyDaysFertilityStress puts them
    // into one growth calculation; hence CGCPerGDD here.
    return {.L0 = crop.GDDToEmergence,
            .L12 = crop.GDDToCCx,
            .L123 = crop.GDDToSenescenceStart,
            .Lflow = crop.GDDToFloweringStart,
            .LflowLen = crop.GDDFlowering,
            .FloweringDeterminancy = crop.FloweringDeterminancy,
            .CCo = crop.CCo,
            .CCx = crop.CCx,
            .CGC = crop.CGCPerGDD};
}

int FullCanopyDaysFertilityStress(const CanopyClosure& crop, int S, rep_EffectStress& Effects) {
    const int L0 = crop.L0, L123 = crop.L123, Lflow = crop.Lflow, LflowLen = crop.LflowLen;
    const double CCo = crop.CCo, CCx = crop.CCx, CGC = crop.CGC;
    // References into Effects: the lambda below sees each step of the loops, and the caller
    // receives the adjusted reductions.
    int& CCxReduction = Effects.CCxReduction;
    int& CGCReduction = Effects.CGCReduction;
    if (S == 0 || (CCxReduction == 0 && CGCReduction == 0)) return crop.L12;
    auto daysToFullCanopy = [&]() {
        const double CCxSF = CCx * (1.0 - CCxReduction / 100.0);
        // Full cover means 98 % of the reduced maximum: CCx 0.90 with a reduction of 10 % gives
        // 0.81 and a target of 0.794.
        return DaysToCanopyCover(L0, 0.98 * CCxSF, CCo, CCxSF, CGC * (1.0 - CGCReduction / 100.0));
    };
    // Latest acceptable day: flowering from day 60 over 20 days gives day 70.
    const int tmax = crop.FloweringDeterminancy ? Lflow + RoundInt(LflowLen / 2.0) : L123;
    int L12SF = daysToFullCanopy();
    // A canopy that cannot grow at all (-9) never fits, just as a canopy that is too slow.
    auto tooLate = [&]() { return L12SF > tmax || L12SF < 0; };
    // Growth is given back first, a percent at a time, so the maximum cover is sacrificed only
    // when unreduced growth is still too slow.
    while (tooLate() && CGCReduction > 0) {
        --CGCReduction;
        L12SF = daysToFullCanopy();
    }
    // Each step lowers the target cover. The loop can also stop at its bounds with the canopy
    // still too late, so the result may lie after tmax or be negative.
    while (tooLate() && CCx * (1.0 - CCxReduction / 100.0) > 0.1 && CCxReduction <= 50) {
        ++CCxReduction;
        L12SF = daysToFullCanopy();
    }
    return L12SF;
}

double WeedCCxFactor(int W, double CCx, double s) {
    // Near full cover there is no room left to widen, and near 0 the term 1 / CCx would explode.
    if (W <= 0 || CCx >= 0.9999 || CCx <= 0.001) return 1.0;
    if (W == 100) return 1.0 / CCx;
    // Moves from 1 towards 1 / CCx, where crop and weeds fill the ground. With CCx 0.8 and a curve
    // value of 0.5 the factor is 1.125 and the joint cover 0.9.
    const double f = 1.0 - ShapeCurve(W / 100.0, s) * (1.0 - 1.0 / CCx);
    return std::min(f, 1.0 / CCx);
}

double AdmissibleWeedShape(int W, double CCx, double s) {
    // The bound on s ends the search even if no shape satisfies the condition.
    while (WeedCCxFactor(W, CCx, s) * (1 - W / 100.0) * 100 * CCx > 100 * CCx && s < 100.0) {
        s += 0.1;
        // Steps up from a negative shape can land on or beside 0, as -0.1 + 0.1 does.
        if (rt::Round(100 * s) == 0) s = 0.01;
    }
    return s;
}

double WeedStressOnCanopy(int W, int Year, int R, int& WeedCover, double fST, double s, double CCx) {
    // Set before the early returns, so the caller gets a cover on every path.
    WeedCover = W;
    if (W <= 0) return 1.0;
    double f = WeedCCxFactor(W, CCx, s);
    if (!(Crop.CropKind == CropKindForage && Year > 1 && fST < 0.995)) return f;

    // Lowest shape allowed for the thinned stand: 10 when fST and R are both 0, falling to -10
    // when fST is 0 and R is 100.
    double smin =
        10.0 - 20.0 * ((std::exp(3.0 * fST) - 1.0) / (std::exp(3.0) - 1.0) + (R / 100.0) * (R / 100.0));
    if (rt::Round(10.0 * smin) == 0) smin = 0.1;
    if (s < smin) s = smin;

    const double CCxST = fST * CCx; // the crop's own maximum cover after self-thinning
    const double CCxT100 = WeedCCxFactor(W, CCx, s) * CCx;
    // Joint cover if the weeds took none of the gaps; CCxT100 is the cover if they took all. R
    // interpolates between the two.
    const double f0 = (fST > 0.005) ? WeedCCxFactor(RoundInt(W * fST), CCxST, s) : 1.0;
    const double CCxT0 = CCxST * f0;
    double CCxTR = CCxT0 + (CCxT100 - CCxT0) * R / 100.0;
    CCxTR = std::max(CCxTR, CCxST * (1.0 - W / 100.0));
    if (fST > 0.005) {
        f = CCxTR / CCxST;
        // Keeps the joint cover from passing the whole ground, compared at three decimals.
        if (rt::Round(1000.0 * f) > rt::Round(1000.0 / CCxST)) f = 1.0 / CCxST;
    }

    // With W 20, R 50, fST 0.8 and CCx 0.9 this gives 20 + 9 = 29 %. The bounds below keep the
    // crop's share of CCxTR between CCxST x (1 - W/100) and CCxST.
    double cover = W + R * (1.0 - fST) * CCx;
    if (fST > 0.005 && CCxTR > 0.0) {
        cover = std::max(cover, 100.0 * (CCxTR - CCxST) / CCxTR);
        cover = std::min(cover, 100.0 * (1.0 - CCxST * (1.0 - W / 100.0) / CCxTR));
    }
    WeedCover = std::min(RoundInt(cover), 100);
    return f;
}

double WeedCoverOnDay(const WeedInfestation& weeds, const WeedChangePeriod& period, int Day, double SumGDD,
                      double fST) {
    const int W = weeds.W, R = weeds.R;
    int Change = weeds.Change;
    const int L12SF = period.L12SF, L123 = period.L123, GDDL12SF = period.GDDL12SF, GDDL123 = period.GDDL123;
    if (W <= 0 || Change == 0) return W;
    // The change fades as the stand thins: -40 % with fST 0.5 and R 100 becomes -40 x 0.25 = -10
    // %.
    if (fST < 0.999) Change = (fST < 0.005) ? 0 : RoundInt(Change * std::pow(fST, 1.0 + R / 100.0));

    double cover;
    if (period.CalendarDays) {
        // Both ends are tested before the interpolation, so its divisor is above 0. With W 20,
        // Change -50 and a mid-season from day 60 to 100, day 80 gives 15 %.
        if (Day <= L12SF)
            cover = W;
        else if (Day >= L123)
            cover = W * (1.0 + Change / 100.0);
        else
            cover = W * (1.0 + (Change / 100.0) * (Day - L12SF) / static_cast<double>(L123 - L12SF));
    } else {
        if (SumGDD <= GDDL12SF)
            cover = W;
        else if (SumGDD >= GDDL123)
            cover = W * (1.0 + Change / 100.0);
        else
            cover = W * (1.0 + (Change / 100.0) * (SumGDD - GDDL12SF) / (GDDL123 - GDDL12SF));
    }
    if (fST < 0.999) {
        // A thinned stand that still lives keeps at least 2 % of the canopy; once it is gone the
        // weeds have it all.
        if (fST > 0.0 && fST < 1.0 && cover > 98.0) cover = 98.0;
        if (fST <= 0.0) cover = 100.0;
    }
    // A decrease of more than 100 % leaves no weeds, not a negative cover.
    return std::max(cover, 0.0);
}

double WeedCoverWithinCropCCx(double RC, double CC, double CCx) {
    if (CC <= CCx || CC <= 0.0) return RC;
    // A canopy of 0.9 over a crop maximum of 0.72 needs at least 20 % weeds.
    return std::max(RC, 100.0 * (1.0 - CCx / CC));
}

double SelfThinningCCxFactor(int Year, int N90, double s) {
    if (Year < 2 || !SelfThins(N90, s)) return 1.0;
    if (Year >= SelfThinningEnd(N90, s)) return 0.0;
    // Gives 0.9 in year N90, where the ratio is 1. With N90 9 and s 0.5, year 5 gives 1 - 0.1 x
    // 0.25 = 0.975.
    const double f = 0.9 + 0.1 * (1.0 - std::pow((Year - 1.0) / (N90 - 1.0), 1.0 / s));
    return std::max(f, 0.0);
}

double SelfThinningLinearFactor(int Year, int N90, double s) {
    if (Year < 1 || !SelfThins(N90, s)) return 1.0;
    const double Nend = SelfThinningEnd(N90, s);
    if (Year >= Nend || Nend <= 1.0) return 0.0;
    return std::max(1.0 - (Year - 1.0) / (Nend - 1.0), 0.0);
}

void AdjustCropToCultivationYear(int Year, rep_Crop& crop) {
    const int PlantsPerHa = crop.PlantsPerHa;
    const double CCx = crop.CCx, SeedlingCover = crop.SeedlingCover;
    int& PlantingMethod = crop.PlantingMethod;
    double& RegrowthPlantCover = crop.RegrowthPlantCover;
    if (Year == 1) {
        PlantingMethod = crop.FirstYearSown ? PlantingSown : PlantingTransplanted;
        crop.Zmin = crop.FirstYearZmin;
    } else {
        PlantingMethod = PlantingRegrowth;
        crop.Zmin = crop.Zmax;
        // A regrowing plant must not be smaller than a seedling; the sizes are compared at two
        // decimals.
        if (rt::Round(100.0 * SeedlingCover) > rt::Round(100.0 * RegrowthPlantCover))
            RegrowthPlantCover = 10.0 * SeedlingCover;
        // A plant can never cover more than its share of a full canopy.
        if (PlantsPerHa > 0)
            RegrowthPlantCover = std::min(RegrowthPlantCover, CCx * 1.0e4 / (PlantsPerHa / 1.0e4));
    }
    // Plants per m2 times cover per plant in m2: 100000 plants/ha of 6.5 cm2 give 10 x 0.00065 =
    // 0.0065.
    crop.CCo = (PlantsPerHa / 1.0e4) * (SeedlingCover / 1.0e4);
    // Needs the planting method and regrowth size settled above, so it must stay after them.
    crop.DaysSeedlingToRegrowthCC =
        DaysToInitialCanopy(PlantingMethod, PlantsPerHa, crop.CGC, CCx, RegrowthPlantCover, SeedlingCover);
    crop.GDDSeedlingToRegrowthCC = crop.CalendarDaysMode
                                       ? -9
                                       : DaysToInitialCanopy(PlantingMethod, PlantsPerHa, crop.CGCPerGDD, CCx,
                                                             RegrowthPlantCover, SeedlingCover);
    crop.RegrowthCCo = (crop.PlantsPerHa / 1.0e4) * (crop.RegrowthPlantCover / 1.0e4);
}
