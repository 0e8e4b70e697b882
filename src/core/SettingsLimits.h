#pragma once
// The limits of the program settings of the SIMUL folder ("Crop.PAR", "Soil.PAR", "Field.PAR",
// "Rainfall.PAR", "Temperature.PAR", "General.PAR", "Planting.PAR") and of a project's program-parameter
// file: one entry per
// field, held by the settings window that edits it and by every reader of a file that holds it, so that a
// hand-edited file cannot bring in a value the window would refuse and a formula cannot take (no day of
// aeration stress, a negative salt solubility).
#include "core/FieldLimits.h"

namespace limits {

// ---- Program settings: crop ----
inline constexpr FieldLimits EvapDeclineFactor{"the evaporation decline factor for stage II",
                                               "le facteur de déclin de l'évaporation pour l'étape II", 1, 8};
// The decimals the file and the window keep (Places) are held by the readers: a value with more would be
// shown and written back as another. The windows offer Ke(x), the start of root expansion and the top soil
// by steps (their Step below); a file's value between the steps is offered as an item of its own.
inline constexpr FieldLimits KeX{"Ke(x), the soil evaporation coefficient of a wet soil",
                                 "Ke(x), le coefficient d'évaporation d'un sol humide", 0.95, 1.30, 2};
inline constexpr double KeXStep = 0.05;
inline constexpr FieldLimits CCThresholdHI{"the green canopy cover below which HI can no longer increase (%)",
                                           "la couverture verte en dessous de laquelle HI ne peut plus "
                                           "augmenter (%)",
                                           1, 95};
inline constexpr FieldLimits RootStartDepth{"the starting depth of root zone expansion (% of Zmin)",
                                            "la profondeur de départ de l'expansion racinaire (% de Zmin)", 0,
                                            100};
inline constexpr double RootStartDepthStep = 10;
// -9: water stress does not slow the root zone expansion.
inline constexpr FieldLimits RootStressShape{
    "the shape factor of water stress on root zone expansion",
    "le facteur de forme du stress hydrique sur l'expansion racinaire", -9, 0};
inline constexpr FieldLimits GerminationWater{
    "the soil water in the top soil for germination (% TAW)",
    "l'eau du sol de la couche supérieure pour la germination (% TAW)", 10, 100};
inline constexpr FieldLimits PAdjustFactor{"the adjustment factor of p by ETo",
                                           "le facteur d'ajustement de p par l'ETo", 0.5, 1.5, 1};
inline constexpr FieldLimits AerationDays{"the days to full effect of deficient aeration",
                                          "les jours jusqu'à l'effet complet d'une aération déficiente", 1,
                                          5};
inline constexpr FieldLimits SenescenceExponent{"the exponent of the senescence factor",
                                                "l'exposant du facteur de sénescence", 0.1, 4.0, 2};
inline constexpr FieldLimits PSenDecrease{"the decrease of p(sen) after early senescence (%)",
                                          "la diminution de p(sen) après une sénescence précoce (%)", 0, 25};
inline constexpr FieldLimits TopSoilThickness{"the thickness of the top soil (cm)",
                                              "l'épaisseur de la couche supérieure du sol (cm)", 10, 50};
inline constexpr double TopSoilThicknessStep = 5;

// ---- Program settings: field ----
inline constexpr FieldLimits EvapDepth{"the soil depth affected by soil evaporation (cm)",
                                       "la profondeur du sol touchée par l'évaporation du sol (cm)", 15, 50};
inline constexpr double EvapDepthStep = 5;

// ---- Program settings: soil ----
inline constexpr FieldLimits CNDepth{"the soil depth for the adjustment of the curve number (m)",
                                     "la profondeur du sol pour l'ajustement du numéro de courbe (m)", 0.1,
                                     0.5, 2};
inline constexpr double CNDepthStep = 0.1;
inline constexpr FieldLimits SaltDiffusion{"the salt diffusion factor (%)",
                                           "le facteur de diffusion du sel (%)", 0, 100};
inline constexpr FieldLimits SaltSolubility{"the salt solubility (g/l)", "la solubilité du sel (g/l)", 1,
                                            100};
inline constexpr FieldLimits CRShapeFactor{"the shape factor of capillary rise",
                                           "le facteur de forme de la remontée capillaire", 5, 30};

// ---- Program settings: temperature ----
inline constexpr FieldLimits DefaultTmin{"the default minimum temperature (°C)",
                                         "la température minimale par défaut (°C)", -10, 50, 1};
// At least the default minimum (DefaultTmaxLimits).
inline constexpr FieldLimits DefaultTmax{"the default maximum temperature (°C)",
                                         "la température maximale par défaut (°C)", -10, 50, 1};
// The items of the window's list of methods.
inline constexpr FieldLimits GDDMethod{"the method of the growing degree-days",
                                       "la méthode des degrés-jours de croissance", 1, 3};

// ---- Program settings: 10-day or monthly rain ----
// 0: 100 % effective, 1: the USDA-SCS procedure, 2: a fixed percentage.
inline constexpr FieldLimits EffectiveRainMethod{"the method of the effective rainfall",
                                                 "la méthode de la pluie efficace", 0, 2};
inline constexpr FieldLimits EffectiveRainPercent{"the effective rainfall (%)", "la pluie efficace (%)", 0,
                                                  100};
inline constexpr FieldLimits ShowersPerDecade{"the showers in a 10-day period",
                                              "les averses d'une période de 10 jours", 1, 5};
inline constexpr FieldLimits EvapReductionRoot{"the root for the reduction of soil evaporation",
                                               "la racine pour la réduction de l'évaporation du sol", 1, 10};

// ---- Program settings: general ----
// As many compartments as the profile holds at most (MaxCompartments).
inline constexpr FieldLimits CompartmentCount{"the number of soil compartments",
                                              "le nombre de compartiments du sol", 1, 12};
inline constexpr FieldLimits CompartmentThickness{"the default thickness of a soil compartment (m)",
                                                  "l'épaisseur par défaut d'un compartiment du sol (m)", 0.01,
                                                  10};
// As the crop editor holds a crop's temperatures: the upper one at least 5 degC above the base.
inline constexpr FieldLimits DefaultTbase{"the default base temperature of a new crop (°C)",
                                          "la température de base par défaut d'une nouvelle culture (°C)", 0,
                                          55};
inline constexpr FieldLimits DefaultTupper{"the default upper temperature of a new crop (°C)",
                                           "la température supérieure par défaut d'une nouvelle culture (°C)",
                                           5, 60};
inline constexpr double LowestTemperatureSpan = 5.0;

// ---- Program settings: the plant density estimator ("Planting.PAR") ----
// Every one divides or multiplies a density: none may be 0.
inline constexpr FieldLimits SowingRate{"the sowing rate (kg seed/ha)", "le taux de semis (kg graines/ha)",
                                        0.01, 999};
inline constexpr FieldLimits SeedMass{"the 1000 seed mass (g)", "la masse de 1000 graines (g)", 0.5, 5000};
inline constexpr FieldLimits GerminationRate{"the germination rate (%)", "le taux de germination (%)", 1,
                                             100};
inline constexpr FieldLimits RowSpacing{"the row spacing (m)", "l'espacement des lignes (m)", 0.01, 10};
inline constexpr FieldLimits PlantSpacing{"the plant spacing in the row (m)",
                                          "la distance entre les plantes de la ligne (m)", 0.01, 10};

} // namespace limits

// The default maximum temperature given the default minimum: from the minimum to 50 degC.
FieldLimits DefaultTmaxLimits(double Tmin);
// The default upper temperature of a new crop given its base: from 5 degC above it to 60 degC.
FieldLimits DefaultTupperLimits(double Tbase);
