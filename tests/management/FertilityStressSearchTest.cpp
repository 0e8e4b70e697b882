// The soil fertility stress found from the relative biomass aimed at: the classes of relative biomass,
// and the search that steps the stress until its biomass reaches the target, on either side of it.
#include "management/FertilityStressSearch.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(FertilityClasses, TargetsAndTheClassOfARelativeBiomass) {
    const int targets[] = {100, 80, 60, 50, 40, 25};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(FertilityClassIndex(FertilityClassTarget(i)), i) << "a class's own target falls in it";
    const std::pair<int, int> edges[] = {{99, 0}, {98, 1}, {76, 1}, {75, 2}, {56, 2}, {55, 3},
                                         {45, 3}, {44, 4}, {35, 4}, {34, 5}, {0, 5}};
    for (auto [r, item] : edges)
        EXPECT_EQ(FertilityClassIndex(r), item) << r;
    EXPECT_EQ(targets[3], FertilityClassTarget(3));
    Language = 1;
    EXPECT_EQ(FertilityClassName(3), "environ la moitié");
    Language = 0;
    EXPECT_EQ(FertilityClassName(0), "non limiting");
}

// A crop whose biomass falls by 2 % for each % of stress: odd targets lie between two levels.
int Steep(int stress) {
    return 100 - 2 * stress;
}

TEST(FertilityStressSearch, StepsToTheTargetAndSettlesOnTheRequiredSide) {
    // A relation that starts the search ten levels off.
    const FertilityRelation rough{.b0 = 60.0, .b1 = -0.5, .b2 = 0.0};
    EXPECT_EQ(FertilityStressForBiomass(rough, 64, true, Steep), 18) << "an even target is met exactly";
    // 63 % lies between 18 (64 %) and 19 (62 %).
    EXPECT_EQ(FertilityStressForBiomass(rough, 63, true, Steep), 19);
    EXPECT_EQ(FertilityStressForBiomass(rough, 63, false, Steep), 18);
    EXPECT_EQ(FertilityStressForBiomass(rough, 100, true, Steep), 0) << "no stress for the whole biomass";
}

TEST(FertilityStressSearch, AnUnfittedRelationAndTheBoundsOfTheStress) {
    int calls = 0;
    auto counted = [&calls](int s) {
        ++calls;
        return Steep(s);
    };
    const FertilityRelation none; // -9 coefficients: a negative level, clamped to 0
    EXPECT_EQ(FertilityStressForBiomass(none, 50, true, counted), 0);
    EXPECT_EQ(calls, 0) << "no search from a level of 0";
    const FertilityRelation high{.b0 = 95.0, .b1 = 0.0, .b2 = 0.0};
    EXPECT_EQ(FertilityStressForBiomass(high, 50, true, counted), MaxFieldFertilityStress);
    // A biomass that never reaches the target stops at a bound, never beyond.
    const FertilityRelation mid{.b0 = 40.0, .b1 = 0.0, .b2 = 0.0};
    const int s = FertilityStressForBiomass(mid, 5, true, [](int) { return 50; });
    EXPECT_EQ(s, MaxFieldFertilityStress);
}

} // namespace
