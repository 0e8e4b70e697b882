/*
 * Turns a wanted relative biomass into a soil fertility stress level, and a stress level into
 * relative biomass. The first direction takes the quadratic from FertilityRelationOf as a starting
 * guess, then walks level by level, asking a callback for the biomass of each level it tries. The
 * second derives the canopy effects of a level and runs a trial season on them. Both use the
 * reference CO2 and the caller's cycle temperatures, so their percentages can be compared.
 */
#include "management/FertilityStressSearch.h"

#include "core/ClimateFile.h"
#include "core/CropResponse.h"
#include "core/Fertility.h"
#include "core/TempProcessing.h"
#include "core/TrialSeasonBiomass.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>

int FertilityClassTarget(int Item) {
    constexpr int targets[6] = {100, 80, 60, 50, 40, 25};
    return targets[std::clamp(Item, 0, 5)];
}

// Each target of FertilityClassTarget falls back into its own class: 60 is below 76 and at least
// 56, which gives 2, the index it came from.
int FertilityClassIndex(int r) {
    if (r > 98) return 0;
    if (r >= 76) return 1;
    if (r >= 56) return 2;
    if (r >= 45) return 3;
    if (r >= 35) return 4;
    return 5;
}

std::string FertilityClassName(int Item) {
    const char* en[6] = {"non limiting", "near optimal", "moderate", "about half", "poor", "very poor"};
    const char* fr[6] = {"non limitée", "optimale", "modérée", "environ la moitié", "faible", "très faible"};
    const int i = std::clamp(Item, 0, 5);
    return LangText(en[i], fr[i]);
}

FertilityRelation FertilityRelationOf(const rep_Crop& c, const HeldCycleTemperatures& Cycle) {
    FertilityRelation r;
    MatchFertilityStressToBiomass(TrialCropOf(c, ReferenceCO2, Cycle),
                                  {.CGC = c.FertilityShapeCGC,
                                   .CCx = c.FertilityShapeCCx,
                                   .WP = c.FertilityShapeWP,
                                   .Decline = c.FertilityShapeDecline},
                                  r.b0, r.b1, r.b2, r.RB);
    return r;
}

int RelativeBiomassUnderFertilityStress(const rep_Crop& c, int Stress, const HeldCycleTemperatures& Cycle) {
    return RelativeBiomassUnderFertilityAndWeeds(c, Stress, 0, 0, -0.01, Cycle);
}

int RelativeBiomassUnderFertilityAndWeeds(const rep_Crop& c, int Stress, int RC, int Change, double Shape,
                                          const HeldCycleTemperatures& Cycle) {
    rep_EffectStress E;
    FertilityStressEffects(c, Stress, E);
    // E has to be filled before this call, and the trial season takes E only after it, because the
    // effects are adjusted so that full canopy is reached in time.
    const int L12SF = FullCanopyDaysFertilityStress(CanopyClosureInDays(c), Stress, E);
    const int GDDL12SF = c.CalendarDaysMode
                             ? -9
                             : SumGDDOverDays(L12SF, c.FirstCropDay, c.Tbase, c.Tupper,
                                              ProgramSettings.DefaultTmin, ProgramSettings.DefaultTmax);
    const double B = RelativeBiomassFertility(TrialCropOf(c, ReferenceCO2, Cycle), {.S = Stress,
                                                                                    .Effects = E,
                                                                                    .L12SF = L12SF,
                                                                                    .GDDL12SF = GDDL12SF,
                                                                                    .W = RC,
                                                                                    .WeedChange = Change,
                                                                                    .WeedShape = Shape});
    return static_cast<int>(rt::Round(100 * B));
}

int FertilityStressForBiomass(const FertilityRelation& rel, int Target, bool AtOrBelow,
                              const std::function<int(int)>& BiomassOf) {
    if (Target >= 100) return 0;
    const double B = Target;
    const double level = rel.b0 + rel.b1 * B + rel.b2 * B * B;
    // Clamping before the cast keeps a wild level within int range. Unfitted coefficients of -9
    // give a large negative level, which becomes -1 here and 0 below.
    int stress = std::isfinite(level)
                     ? static_cast<int>(rt::Round(std::clamp(level, -1.0, MaxFieldFertilityStress + 1.0)))
                     : 0;
    stress = std::clamp(stress, 0, MaxFieldFertilityStress);
    // At either end of the range the level is returned as it is, without a trial season.
    if (stress < 1 || stress >= MaxFieldFertilityStress) return stress;
    int shown = BiomassOf(stress);
    // The levels last reached by a step up and by a step down; -1 matches no level.
    int lastUp = -1, lastDown = -1;
    for (int count = 0; shown != Target && stress > 0 && stress < MaxFieldFertilityStress && count < 100;
         ++count) {
        const bool up = shown >= Target; // more stress, less biomass
        const int next = stress + (up ? 1 : -1);
        // With a target of 60, level 40 giving 61 and level 41 giving 59, the walk goes 40, 41, 40
        // and stops when 41 comes up again. AtOrBelow then picks 41, otherwise 40 stays.
        if (next == (up ? lastUp : lastDown)) {
            // Swinging between two neighbours: keep the one on the required side of the target.
            const int other = BiomassOf(next);
            const bool otherOnSide = AtOrBelow ? other <= Target : other >= Target;
            const bool thisOnSide = AtOrBelow ? shown <= Target : shown >= Target;
            if (otherOnSide && !thisOnSide) stress = next;
            return stress;
        }
        (up ? lastUp : lastDown) = next;
        stress = next;
        shown = BiomassOf(stress);
    }
    return stress;
}
