// Values of the crop derived from its stored parameters: the stage lengths and the canopy timings.
#include "core/CropTimings.h"

#include "core/CropResponse.h"
#include "core/Fertility.h"
#include "core/FieldCanopy.h"

#include <algorithm>
#include <cmath>

namespace {

// The crop sums of the season: biomass, yield, and the biomass without some of the stresses.
constexpr int FirstCropSeasonSum = 13;
constexpr int LastCropSeasonSum = 17;

} // namespace

bool LeafyOrForage(int kind) {
    return kind == CropKindLeafy || kind == CropKindForage;
}

void SetInitialCanopyCovers(rep_Crop& c) {
    c.CCo = (c.PlantsPerHa / 10000.0) * (c.SeedlingCover / 10000.0);
    c.RegrowthCCo = (c.PlantsPerHa / 10000.0) * (c.RegrowthPlantCover / 10000.0);
}

void ClearDegreeDayValues(rep_Crop& c) {
    c.GDDSeedlingToRegrowthCC = -9;
    c.GDDToEmergence = -9;
    c.GDDToCCx = -9;
    c.GDDToCCxFertility = -9;
    c.GDDToFloweringStart = -9;
    c.GDDFlowering = -9;
    c.GDDToSenescenceStart = -9;
    c.GDDToMaturity = -9;
    c.GDDToMaxRootDepth = -9;
    c.GDDHIBuildUp = -9;
    c.CGCPerGDD = -9.0;
    c.CDCPerGDD = -9.0;
}

void DeriveStageLengths(int L0, int TotalLength, bool CGCGiven, double& CGC, int& L12,
                        std::array<int, 4>& Stages, int& L123, int PlantingMethod, int DaysToCCini,
                        double CDC, double CCo, double CCx) {
    // Senescence starts no earlier than full canopy, nor later than maturity: a canopy that reaches full
    // cover only after the cycle (a regrowing crop timed by its CGC per day) leaves it at maturity.
    if (L123 < L12) L123 = std::max(L123, TotalLength > 0 ? std::min(L12, TotalLength) : L12);

    if (CCo < CCx && L12 > L0) {
        // A canopy that starts from nothing cannot give a CGC; the given one is kept then.
        if (!CGCGiven && CCo > 0.0) {
            CGC = CGCForFullCanopy(CCo, CCx, L12 - L0);
            if (CGC > 0.40) {
                CGC = 0.40;
                L12 = DaysToCanopyCover(L0, 0.98 * CCx, CCo, CCx, CGC);
                if (L123 < L12) L123 = L12;
            }
        }
        // -9 (no growth) or a cover of 0.10 that comes only after full canopy: the whole growth is stage 1.
        int toCover10 = DaysToCanopyCover(L0, 0.10, CCo, CCx, CGC);
        if (toCover10 < 0 || toCover10 > L12) toCover10 = L12;
        Stages[0] = toCover10;
        Stages[1] = L12 - toCover10;
    } else {
        L12 = 0;
        Stages[0] = 0;
        Stages[1] = 0;
        CGC = -9.0;
    }

    if (PlantingMethod == PlantingRegrowth) {
        if (DaysToCCini == -9) {
            Stages[0] = 0;
            Stages[1] = 0;
        } else {
            const int shift = DaysToCCini + L0;
            Stages[0] = std::max(0, Stages[0] - shift);
            Stages[1] = std::max(0, L12 - shift - Stages[0]);
        }
    }

    // Stage 3 runs from full canopy to senescence; a regrowth crop reaches full canopy its shift earlier.
    Stages[2] = L123 - (Stages[0] + Stages[1]);
    Stages[3] = DaysCanopyDecline(CCx, CDC);

    if (Stages[0] > TotalLength) {
        Stages[0] = TotalLength;
        Stages[1] = 0;
        Stages[2] = 0;
        Stages[3] = 0;
    } else if (Stages[0] + Stages[1] > TotalLength) {
        Stages[1] = TotalLength - Stages[0];
        Stages[2] = 0;
        Stages[3] = 0;
    } else if (Stages[0] + Stages[1] + Stages[2] > TotalLength) {
        Stages[2] = TotalLength - Stages[0] - Stages[1];
        Stages[3] = 0;
    } else if (Stages[0] + Stages[1] + Stages[2] + Stages[3] > TotalLength) {
        Stages[3] = TotalLength - Stages[0] - Stages[1] - Stages[2];
    }
}

void DeriveCropTimings() {
    rep_Crop& c = Crop;

    // Daily increase of the harvest index (% per day).
    if (LeafyOrForage(c.CropKind)) {
        if (c.HIBuildUpDays <= 0) {
            c.HIDailyIncrease = 100.0;
        } else {
            int days = c.HIBuildUpDays;
            if (days > c.DaysToMaturity && c.DaysToMaturity > 0) days = c.DaysToMaturity;
            c.HIDailyIncrease = std::min(100.0, static_cast<double>(c.HIo) / days);
        }
    } else {
        c.HIDailyIncrease = c.HIBuildUpDays <= 0 ? -9.0 : static_cast<double>(c.HIo) / c.HIBuildUpDays;
    }

    rep_EffectStress& effects = Simulation.FertilityEffects;
    // The days to full canopy under the field's fertility stress search the reductions from the effects
    // the stress has on this crop, not from those a timing before left: a crop is timed the same however
    // often it is timed, as the loader times it once.
    if (FieldManagement.FertilityStress > 0)
        FertilityStressEffects(c, FieldManagement.FertilityStress, effects);
    c.DaysSeedlingToRegrowthCC = DaysToInitialCanopy(c.PlantingMethod, c.PlantsPerHa, c.CGC, c.CCx,
                                                     c.RegrowthPlantCover, c.SeedlingCover);
    if (c.CalendarDaysMode) {
        c.DaysToCCx = DaysToCanopyCover(c.DaysToEmergence, 0.98 * c.CCx, c.CCo, c.CCx, c.CGC);
        if (FieldManagement.FertilityStress > 0)
            c.DaysToCCxFertility = FullCanopyDaysFertilityStress(CanopyClosureInDays(c),
                                                                 FieldManagement.FertilityStress, effects);
        else
            c.DaysToCCxFertility = c.DaysToCCx;

        ClearDegreeDayValues(c);
    } else {
        // The day values of a degree-day crop come from the conversion for its sowing day; here the
        // degree-day twins follow from the degree-day coefficients.
        c.GDDSeedlingToRegrowthCC = DaysToInitialCanopy(c.PlantingMethod, c.PlantsPerHa, c.CGCPerGDD, c.CCx,
                                                        c.RegrowthPlantCover, c.SeedlingCover);
        c.GDDToCCx = DaysToCanopyCover(c.GDDToEmergence, 0.98 * c.CCx, c.CCo, c.CCx, c.CGCPerGDD);
        // At most the cycle's, as the conversion to days takes them: the degree-days and the days to full
        // canopy are those of one moment, also for a canopy too slow to close within the cycle.
        if (c.GDDToMaturity > 0) c.GDDToCCx = std::min(c.GDDToCCx, c.GDDToMaturity);
        if (FieldManagement.FertilityStress > 0) {
            c.GDDToCCxFertility = FullCanopyDaysFertilityStress(CanopyClosureInGDD(c),
                                                                FieldManagement.FertilityStress, effects);
            c.DaysToCCxFertility = FullCanopyDaysFertilityStress(CanopyClosureInDays(c),
                                                                 FieldManagement.FertilityStress, effects);
        } else {
            c.GDDToCCxFertility = c.GDDToCCx;
            c.DaysToCCxFertility = c.DaysToCCx;
        }
    }

    DeriveStageLengths(c.DaysToEmergence, c.DaysToMaturity, true, c.CGC, c.DaysToCCx, c.StageLengths,
                       c.DaysToSenescenceStart, c.PlantingMethod, c.DaysSeedlingToRegrowthCC, c.CDC, c.CCo,
                       c.CCx);
    int end = 0;
    for (int i = 0; i < 4; ++i) {
        end += c.StageLengths[i];
        c.DerivedDayCounts[i] = end;
    }
    c.DerivedDayCounts[4] = c.DaysToCCx;
    c.DerivedDayCounts[5] = c.DaysToSenescenceStart;

    for (int n = FirstCropSeasonSum; n <= LastCropSeasonSum; ++n)
        SeasonTotals.Sums[n - 1] = 0.0;
    Simulation.LimitSoilEvaporation = false;
}

double CanopyCoverFertilityStress(const CanopyCycle& crop, const CanopyDecline& stress, double fCCx,
                                  int delay) {
    const auto& [DaysToCCini, GDDaysToCCini, L0, L12, L123, L1234, GDDL0, GDDL12, GDDL123, GDDL1234, CCo, CCx,
                 CGC, GDDCGC, CDC, GDDCDC, CalendarDays] = crop;
    const int L12SF = stress.L12SF;
    const int GDDL12SF = stress.GDDL12SF;
    if (DaysToCCini == 0) return CCo * fCCx;

    // Out of reach (-9): the crop starts at full canopy.
    const int dayi = DaysToCCini == -9 ? L12SF : L0 + DaysToCCini;
    double sumGDD = -9.0;
    if (!CalendarDays) sumGDD = DaysToCCini == -9 ? GDDL12SF : GDDL0 + GDDaysToCCini;

    return CanopyCoverWithDecline(CanopyWithWeeds(crop, fCCx), stress, dayi, delay, sumGDD);
}
