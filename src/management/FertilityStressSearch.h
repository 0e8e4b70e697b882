#pragma once
// The soil fertility stress of a field found from the relative biomass the user aims at: the classes of
// relative biomass of the field management editor, the crop's relation between stress and relative
// biomass, and the search of the stress level whose relative biomass reaches a target.
#include "core/CropResponse.h"
#include "core/Global.h"

#include <array>
#include <functional>
#include <string>

// The stress of a class of relative biomass is at most this (%).
inline constexpr int MaxFieldFertilityStress = 80;

// Relative biomass (%) each class of the list aims at, and the class that a relative biomass r (%,
// rounded) falls in.
int FertilityClassTarget(int Item);
int FertilityClassIndex(int r);
// The class names: English or French by `Language`.
std::string FertilityClassName(int Item);

// The crop's relation stress = b0 + b1 B + b2 B^2 between soil fertility stress and relative biomass B
// (%), with the relative biomass of the trial seasons at 10 .. 70 % stress; the coefficients are -9
// when the relation cannot be fitted. Here and below the trial seasons run on the temperatures of the
// crop's cycle, Cycle (GrowingTemperatures).
struct FertilityRelation {
    double b0 = -9.0, b1 = -9.0, b2 = -9.0;
    std::array<double, 7> RB{};
};
FertilityRelation FertilityRelationOf(const rep_Crop& crop, const HeldCycleTemperatures& Cycle);

// Relative biomass (whole %) of a season of the crop under the soil fertility stress alone, without
// weeds; the effects of the level are those of the crop's shape factors, adjusted so that full canopy is
// reached in time.
int RelativeBiomassUnderFertilityStress(const rep_Crop& crop, int Stress, const HeldCycleTemperatures& Cycle);
// The same with weeds too: relative cover RC (%) at canopy closure, its change in mid-season (%) and the
// shape factor of canopy expansion with weeds.
int RelativeBiomassUnderFertilityAndWeeds(const rep_Crop& crop, int Stress, int RC, int Change, double Shape,
                                          const HeldCycleTemperatures& Cycle);

// The stress level (0 .. MaxFieldFertilityStress) whose relative biomass reaches the Target (%): the
// relation gives a first level, which is stepped by 1 % until its biomass equals the target; when it
// swings between two neighbouring levels it keeps the one on the required side of the target (at or
// below it when AtOrBelow, else at or above). BiomassOf gives the relative biomass of a level.
int FertilityStressForBiomass(const FertilityRelation& relation, int Target, bool AtOrBelow,
                              const std::function<int(int)>& BiomassOf);
