/*
 * Turns a yearly decline of the canopy into relative biomass, and searches that relation backwards
 * for a year or for a decline. The biomass sums first need the time to the regrowth canopy, which
 * does not depend on the year or the decline and so is found once per call. CycleSum then thins a
 * copy of the crop's cycle and sums its transpiration, and the ratio to year 2 gives the
 * percentage. No state is kept between calls.
 */
#include "core/SelfThinning.h"

#include "core/CropFile.h"
#include "core/CropResponse.h"
#include "core/Fertility.h"
#include "runtime/Numbers.h"

#include <cmath>

namespace {

int RoundToInt(double x) {
    return static_cast<int>(rt::Round(x));
}

// The relative transpiration of a cycle of year N of cultivation.
double CycleSum(const rep_Crop& Work, int N, int Years, double Shape, int Days, int GDDays,
                const HeldCycleTemperatures& Cycle) {
    CanopyCycle cycle = CanopyCycleOf(Work);
    const double f = SelfThinningCCxFactor(N, Years, Shape);
    // CCx and both decline coefficients take the same factor, so their ratios stay those of the
    // unthinned crop.
    cycle.CCx *= f;
    cycle.CDC *= f;
    cycle.GDDCDC *= f;
    cycle.CCo *= SelfThinningLinearFactor(N, Years, Shape);
    // Other planting methods keep the initial canopy times that CanopyCycleOf gave, and Days and
    // GDDays go unused.
    if (Work.PlantingMethod == PlantingRegrowth) {
        cycle.DaysToCCini = Days;
        cycle.GDDaysToCCini = GDDays;
    }
    return SumKcTrOverCycle(cycle, CropTranspirationOf(Work), GrowingTemperaturesOf(Work, Cycle),
                            ReferenceCO2);
}

} // namespace

// The class limits lie between the shapes SelfThinningShapeOfSpeed gives, so 0.7, 0.5 and 0.2 come
// back as items 0, 1 and 2. Shapes of -9 or less must be caught first, or they would end as fast.
int SelfThinningSpeedClass(double Shape) {
    if (Shape <= -9.0) return 1;
    if (Shape >= 0.61) return 0;
    if (Shape >= 0.36) return 1;
    return 2;
}

double SelfThinningShapeOfSpeed(int Item) {
    if (Item == 0) return 0.7;
    if (Item == 2) return 0.2;
    return 0.5;
}

void DaysToRegrowthCanopy(const rep_Crop& Work, int& Days, int& GDDays) {
    double size = Work.RegrowthPlantCover;
    if (!(Work.RegrowthPlantCover > Work.SeedlingCover)) {
        size = 10.0 * Work.SeedlingCover;
        if (Work.PlantsPerHa > 0) {
            // A hectare is 1.0e8 cm2: CCx 0.9 with 100000 plants gives 900 cm2 per plant.
            const double atFullCanopy = Work.CCx * 100.0 * 1.0e6 / Work.PlantsPerHa; // cm2 per plant
            if (RoundToInt(100.0 * atFullCanopy) < RoundToInt(100.0 * size)) size = atFullCanopy;
        }
    }
    Days = DaysToInitialCanopy(Work.PlantingMethod, Work.PlantsPerHa, Work.CGC, Work.CCx, size,
                               Work.SeedlingCover);
    GDDays = Work.CalendarDaysMode ? 0
                                   : DaysToInitialCanopy(Work.PlantingMethod, Work.PlantsPerHa,
                                                         Work.CGCPerGDD, Work.CCx, size, Work.SeedlingCover);
}

double RelativeBiomassOfYear(const rep_Crop& Work, int Year, int Years, double Shape, double* Reference,
                             const HeldCycleTemperatures& Cycle) {
    int days = 0, gdd = 0;
    DaysToRegrowthCanopy(Work, days, gdd);
    const double S2 = CycleSum(Work, 2, Years, Shape, days, gdd, Cycle);
    // Stored before the zero test, so the caller receives the sum even when the result is 0.
    if (Reference) *Reference = S2;
    if (!(S2 > 0.0)) return 0.0; // a crop that transpires nothing has no biomass to compare with
    return 100.0 * CycleSum(Work, Year, Years, Shape, days, gdd, Cycle) / S2;
}

std::vector<double> RelativeBiomassOfYears(const rep_Crop& Work, int NrYears, int Years, double Shape,
                                           const HeldCycleTemperatures& Cycle) {
    int days = 0, gdd = 0;
    DaysToRegrowthCanopy(Work, days, gdd);
    const double S2 = CycleSum(Work, 2, Years, Shape, days, gdd, Cycle);
    std::vector<double> b;
    for (int year = 1; year <= NrYears; ++year)
        b.push_back(S2 > 0.0 ? 100.0 * CycleSum(Work, year, Years, Shape, days, gdd, Cycle) / S2 : 0.0);
    return b;
}

int FindYearOfRelativeBiomass(const rep_Crop& Work, double Percentage, int Years, double Shape,
                              const HeldCycleTemperatures& Cycle) {
    int days = 0, gdd = 0;
    DaysToRegrowthCanopy(Work, days, gdd);
    // Year 2 is the reference of every year tried: its cycle is summed once.
    const double S2 = CycleSum(Work, 2, Years, Shape, days, gdd, Cycle);
    const auto relative = [&](int year) {
        return S2 > 0.0 ? 100.0 * CycleSum(Work, year, Years, Shape, days, gdd, Cycle) / S2 : 0.0;
    };
    // The loop steps before it tests, so year 3 is the first one tried.
    int year = 2;
    do {
        ++year;
    } while (relative(year) - Percentage > 0.0 && year < MaxSelfThinningYear);
    return year;
}

void FitSelfThinningToBiomass(const rep_Crop& Work, int Year, double Percentage, int SpeedItem, int& Years,
                              double& Shape, const HeldCycleTemperatures& Cycle) {
    double s = SelfThinningShapeOfSpeed(SpeedItem);
    // Up to year 3 nothing is searched: Percentage is ignored and the speed item's own shape is
    // returned.
    if (Year <= 3) {
        Years = 2;
        Shape = s;
        return;
    }
    int days = 0, gdd = 0;
    DaysToRegrowthCanopy(Work, days, gdd);
    int Y = 1;
    double reference = 0.0;
    double relative = 0.0;
    // Finds the shortest decline, from 2 years on, that still leaves year Year - 1 at or above
    // Percentage. The reference is summed anew because it depends on Y too.
    do {
        ++Y;
        reference = CycleSum(Work, 2, Y, s, days, gdd, Cycle);
        relative =
            reference > 0.0 ? 100.0 * CycleSum(Work, Year - 1, Y, s, days, gdd, Cycle) / reference : 0.0;
    } while (Percentage > relative && Y < MaxSelfThinningYear);
    Years = Y;
    // The shape is lowered (a sharper decline) until year Year falls to the percentage; the year-2 sum of
    // the search above stays the reference.
    while (true) {
        const double R =
            reference > 0.0 ? 100.0 * CycleSum(Work, Year, Y, s, days, gdd, Cycle) / reference : 0.0;
        // Compared in whole hundredths, since repeated steps of 0.05 are not exact in binary: from
        // 0.5, nine steps reach 5 and end the loop.
        if (Percentage >= R || RoundToInt(100.0 * s) <= 5) break;
        s -= 0.05;
    }
    Shape = s;
}
