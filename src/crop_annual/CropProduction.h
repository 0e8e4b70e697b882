#pragma once
// What a crop produces without water stress in its cropping period: the water productivity adjusted to the
// CO2 of the period, the relative transpiration over the cycle, the potential biomass of a trial season,
// the harvest index (for fruit and grain crops after the temperature stress at pollination) and the dry
// and fresh yield. Window-less, for the crop editors' production summary.
#include "core/Global.h"
#include "core/TrialSeason.h"

struct CropProductionSummary {
    double CO2 = 369.41;                         // ppm, mean of the cropping period
    double WPAdjusted = 0.0;                     // g/m2
    double SumKcTr = 0.0;                        // Tr/ETo summed over the cycle
    double Biomass = 0.0;                        // ton/ha
    double HI = 0.0;                             // %
    double DryYield = 0.0;                       // ton/ha
    double FreshYield = -9;                      // ton/ha; -9 without a dry matter content
    bool ColdStress = false, HeatStress = false; // at pollination
};

// The crop c (stored values: fractions, stage lengths, first day) on the temperatures of its cycle, Cycle
// (GrowingTemperatures), and the default air temperatures after them.
CropProductionSummary SummarizeProduction(const rep_Crop& c, double TminDefault, double TmaxDefault,
                                          const HeldCycleTemperatures& Cycle);

// The harvest index pollination leaves a fruit or grain crop after the cold and heat of its flowering days
// within the cycle (HIo for other crops, or without flowering in the cycle). The flowering days are those
// of Cycle (the defaults after them) from day DaysToFloweringStart + 1 of the cycle on.
PollinationResult CropPollinationHI(const rep_Crop& c, double TminDefault, double TmaxDefault,
                                    const HeldCycleTemperatures& Cycle = nullptr);
