#pragma once
// The limits of the fields of a crop file, one entry per field, held by the crop editors as they take a
// typed value (they clamp it to the limit) and by the crop file's reader (it refuses the file, naming the
// field, the value and the line). A field whose editor lets the value be switched off holds the mark -9
// ("not considered"), which the reader takes as such and no formula takes as a number.
//
// Where an editor's limit follows another value (the base temperature below the upper one, the rooting
// depths in order, the days in order of the stages), the entry holds the widest values any crop may take
// and the reader checks the relation with the same entry (HeldRelation).
#include "core/FieldLimits.h"

namespace limits {

// ---- Crop: temperatures and water stress ----
inline constexpr FieldLimits CropTbase{"the base temperature (°C)", "la température de base (°C)", 0, 55};
inline constexpr FieldLimits CropTupper{"the upper temperature (°C)", "la température supérieure (°C)", 5,
                                        60};
// The upper temperature stands at least this far above the base temperature.
inline constexpr double CropTemperatureGap = 5;
inline constexpr FieldLimits PExpansionUpper{"the upper threshold of canopy expansion (p-exp)",
                                             "le seuil supérieur de l'expansion du couvert (p-exp)", 0, 0.5};
inline constexpr FieldLimits PExpansionLower{"the lower threshold of canopy expansion (p-exp)",
                                             "le seuil inférieur de l'expansion du couvert (p-exp)", 0.3,
                                             0.8};
inline constexpr FieldLimits ExpansionStressShape{"the shape of the water stress on canopy expansion",
                                                  "la forme du stress hydrique sur l'expansion du couvert", 0,
                                                  6};
inline constexpr FieldLimits PStomataUpper{"the threshold of stomatal closure (p-sto)",
                                           "le seuil de la fermeture stomatique (p-sto)", 0.1, 0.9};
inline constexpr FieldLimits StomataStressShape{"the shape of the water stress on stomatal closure",
                                                "la forme du stress hydrique sur la fermeture stomatique", 0,
                                                6};
// The editor holds it above the threshold of canopy expansion too.
inline constexpr FieldLimits PSenescenceUpper{"the threshold of early canopy senescence (p-sen)",
                                              "le seuil de la sénescence précoce (p-sen)", 0, 0.98};
inline constexpr FieldLimits SenescenceStressShape{"the shape of the water stress on early senescence",
                                                   "la forme du stress hydrique sur la sénescence précoce", 0,
                                                   6};
inline constexpr FieldLimits DormantEToSum{
    "the Sum(ETo) of a dormant period before wilting (mm)",
    "la somme(ETo) d'une période de dormance avant le flétrissement (mm)", 0, 1000};
// -9: a crop without pollination.
inline constexpr FieldLimits PPollinationUpper{"the threshold of pollination failure (p-pol)",
                                               "le seuil de l'échec de la pollinisation (p-pol)",
                                               0.75,
                                               0.98,
                                               -1,
                                               -9};
inline constexpr FieldLimits AnaerobicPoint{"the anaerobiotic point (vol %)",
                                            "le point d'anaérobiose (vol %)", 0, 15};

// ---- Crop: soil fertility, temperature and salinity stress ----
inline constexpr FieldLimits FertilityCalibrationStress{"the soil fertility stress of the calibration (%)",
                                                        "le stress de fertilité de la calibration (%)", 0,
                                                        100};
// Above 24.9 a response is not considered.
inline constexpr FieldLimits FertilityShape{"the shape of a response to soil fertility stress",
                                            "la forme d'une réponse au stress de fertilité", -6, 25};
// -9: not considered.
inline constexpr FieldLimits PollinationColdLimit{
    "the cold stress on pollination (°C)", "le stress de froid sur la pollinisation (°C)", 0, 15, -1, -9};
inline constexpr FieldLimits PollinationHeatLimit{
    "the heat stress on pollination (°C)", "le stress de chaleur sur la pollinisation (°C)", 30, 45, -1, -9};
inline constexpr FieldLimits TranspirationGDDMin{"the growing degrees for full transpiration (°C day)",
                                                 "les degrés-jours pour une transpiration complète (°C jour)",
                                                 0.1,
                                                 20,
                                                 -1,
                                                 -9};
// -9 for both: salinity stress not considered. The editor types the upper threshold up to 50 and its spin
// takes it to 55.
inline constexpr FieldLimits ECeLower{"the ECe at which the crop starts to be affected (dS/m)",
                                      "l'ECe à laquelle la culture est affectée (dS/m)",
                                      0,
                                      15,
                                      -1,
                                      -9};
inline constexpr FieldLimits ECeUpper{"the ECe at which the crop can no longer grow (dS/m)",
                                      "l'ECe à laquelle la culture ne croît plus (dS/m)",
                                      5,
                                      55,
                                      -1,
                                      -9};
inline constexpr int ECeUpperTyped = 50;
inline constexpr FieldLimits SalinityCCDistortion{"the distortion of canopy cover by salinity (%)",
                                                  "la distorsion de la couverture par la salinité (%)", 0,
                                                  100};
inline constexpr FieldLimits StomataECswResponse{"the response of stomata to ECsw (%)",
                                                 "la réponse des stomates à ECsw (%)", 0, 200};

// ---- Crop: transpiration and roots ----
inline constexpr FieldLimits KcTrx{"the crop coefficient at full canopy (KcTr,x)",
                                   "le coefficient cultural à couverture complète (KcTr,x)", 0.25, 1.5};
inline constexpr FieldLimits KcAgeingDecline{"the decline of the crop coefficient with age (%/day)",
                                             "le déclin du coefficient cultural avec l'âge (%/jour)", 0, 10};
// Zmin stays at most Zmax (the reader takes a larger Zmin as Zmax).
inline constexpr FieldLimits RootingDepth{"the effective rooting depth (m)",
                                          "la profondeur d'enracinement effective (m)", 0.1, 4.0};
// Stored ten times the shape factor the editor shows (1.0 .. 5.0).
inline constexpr FieldLimits RootExpansionShape{"the shape factor of root zone expansion (x 10)",
                                                "le facteur de forme de l'expansion racinaire (x 10)", 10,
                                                50};
inline constexpr FieldLimits RootExtraction{"the maximum root water extraction (m3/m3.day)",
                                            "l'extraction maximale d'eau par les racines (m3/m3.jour)", 0.001,
                                            0.06};
inline constexpr FieldLimits LateCanopyEvapEffect{
    "the effect of canopy cover on soil evaporation in late season (%)",
    "l'effet de la couverture sur l'évaporation en fin de saison (%)", 25, 95};

// ---- Crop: canopy ----
// The plants and the cover of one of them set the initial canopy; each must be there (the file holds
// two decimals of the cover, so 0.01 cm2 is the smallest it can hold).
inline constexpr FieldLimits PlantCover{"the soil surface covered by one plant (cm2)",
                                        "la surface du sol couverte par une plante (cm2)", 0.01};
inline constexpr FieldLimits PlantsPerHa{"the number of plants per hectare",
                                         "le nombre de plantes par hectare", 1};
// A canopy coefficient is derived from the stages as often as it is typed: it holds a canopy that grows and
// declines (the smallest the file's decimals hold) up to the fastest the editor derives or takes.
// A canopy that never reaches CCx after emergence has no CGC (-9).
inline constexpr FieldLimits CGC{"the canopy growth coefficient (CGC, fraction/day)",
                                 "le coefficient de croissance du couvert (CGC, fraction/jour)",
                                 0.00001,
                                 std::numeric_limits<double>::infinity(),
                                 -1,
                                 -9};
inline constexpr FieldLimits CDC{"the canopy decline coefficient (CDC, fraction/day)",
                                 "le coefficient de déclin du couvert (CDC, fraction/jour)", 0.00001};
inline constexpr FieldLimits CCx{"the maximum canopy cover (CCx, fraction)",
                                 "la couverture maximale du couvert (CCx, fraction)", 0.11, 1.0};
// -9: no self-thinning (every crop but a perennial one).
inline constexpr FieldLimits SelfThinningYears{"the years to 90 % CCx by self-thinning",
                                               "les années jusqu'à 90 % de CCx par éclaircissement",
                                               2,
                                               127,
                                               -1,
                                               -9};
inline constexpr FieldLimits SelfThinningShape{"the shape of the decline of CCx by self-thinning",
                                               "la forme du déclin de CCx par éclaircissement",
                                               0.05,
                                               0.8,
                                               -1,
                                               -9};
// -9 for degree-day values of a crop in calendar days.
inline constexpr FieldLimits CGCPerGDD{"the canopy growth coefficient per degree-day",
                                       "le coefficient de croissance du couvert par degré-jour",
                                       0.000001,
                                       std::numeric_limits<double>::infinity(),
                                       -1,
                                       -9};
inline constexpr FieldLimits CDCPerGDD{"the canopy decline coefficient per degree-day",
                                       "le coefficient de déclin du couvert par degré-jour",
                                       0.000001,
                                       std::numeric_limits<double>::infinity(),
                                       -1,
                                       -9};

// ---- Crop: the stages (whole days and degree-days, counted from sowing, transplanting or regrowth) ----
inline constexpr FieldLimits DaysToStage{"the days to a stage of the crop",
                                         "les jours jusqu'à un stade de la culture", 0};
inline constexpr FieldLimits DaysToMaturity{"the days to maturity", "les jours jusqu'à la maturité", 1};
inline constexpr FieldLimits GDDToStage{"the degree-days to a stage of the crop",
                                        "les degrés-jours jusqu'à un stade de la culture",
                                        0,
                                        std::numeric_limits<double>::infinity(),
                                        -1,
                                        -9};
inline constexpr FieldLimits GDDToMaturity{"the degree-days to maturity",
                                           "les degrés-jours jusqu'à la maturité",
                                           1,
                                           std::numeric_limits<double>::infinity(),
                                           -1,
                                           -9};
// -9: not applicable.
inline constexpr FieldLimits HIBuildUpDays{"the days of the harvest index build-up",
                                           "les jours de la construction de l'indice de récolte",
                                           0,
                                           std::numeric_limits<double>::infinity(),
                                           -1,
                                           -9};

// ---- Crop: production ----
inline constexpr FieldLimits WPStar{"the water productivity (WP*, g/m2)",
                                    "la productivité de l'eau (WP*, g/m2)", 5, 40};
inline constexpr FieldLimits WPYieldFormation{"the WP during yield formation (% of WP*)",
                                              "la WP pendant la formation du rendement (% de WP*)", 5, 100};
inline constexpr FieldLimits CO2SinkStrength{"the sink strength for elevated CO2 (%)",
                                             "la force de puits sous CO2 élevé (%)", 0, 100};
inline constexpr FieldLimits HIo{"the reference harvest index (HIo, %)",
                                 "l'indice de récolte de référence (HIo, %)", 2, 100};
// -9: not considered. The increases of the harvest index have no such mark: a crop with fruits takes them
// as numbers (-9 % would hold the harvest index below its reference).
inline constexpr FieldLimits PotentialFruitExcess{
    "the excess of potential fruits (%)", "l'excès de fruits potentiels (%)", 0, 1000, -1, -9};
inline constexpr FieldLimits HIIncreaseBeforeFlowering{
    "the possible increase of HI by water stress before flowering (%)",
    "l'augmentation possible de l'IR par stress avant floraison (%)", 0, 16};
inline constexpr FieldLimits HIRestrictedGrowthCoeff{"the impact on HI of restricted vegetative growth",
                                                     "l'effet sur l'IR d'une croissance végétative limitée",
                                                     0.5,
                                                     40,
                                                     -1,
                                                     -9};
inline constexpr FieldLimits HIStomatalClosureCoeff{
    "the impact on HI of stomatal closure", "l'effet sur l'IR de la fermeture stomatique", 1, 20, -1, -9};
inline constexpr FieldLimits HIAllowableIncrease{"the allowable maximum increase of HI (%)",
                                                 "l'augmentation maximale admise de l'IR (%)", 0, 127};
// -9: not given.
inline constexpr FieldLimits FreshYieldDryMatter{"the dry matter content of the fresh yield (%)",
                                                 "la teneur en matière sèche du rendement frais (%)",
                                                 1,
                                                 100,
                                                 -1,
                                                 -9};

// ---- Crop: perennial crops ----
// The days of storage stay within the crop cycle.
inline constexpr FieldLimits AssimilateStorageDays{"the days of assimilate storage",
                                                   "les jours de stockage des assimilats", 0};
inline constexpr FieldLimits AssimilatePercent{"the share of the assimilates transferred (%)",
                                               "la part des assimilats transférés (%)", 0, 100};
// The internal calendar of a perennial crop: a fixed day, or a criterion searched in a time window. A side
// fixed on a date holds nothing more; a generated one holds its criterion (the threshold of an air
// temperature or of a sum of degree-days) and occurrences, which the reader takes as at most 3.
// The code of each side: 0 a fixed date, else its criterion (restart 12 air temperature, 13 degree-days; end
// 62 and 63). Another code would run as a fixed date without a word.
inline constexpr FieldLimits CalendarRestartCode{
    "the code of the restart of growth (0 fixed date, 12 air temperature, 13 degree-days)",
    "le code de la reprise de croissance (0 date fixe, 12 température de l'air, 13 degrés-jours)",
    12,
    13,
    -1,
    0};
inline constexpr FieldLimits CalendarEndCode{
    "the code of the end of growth (0 fixed date, 62 air temperature, 63 degree-days)",
    "le code de la fin de croissance (0 date fixe, 62 température de l'air, 63 degrés-jours)",
    62,
    63,
    -1,
    0};
inline constexpr FieldLimits CalendarDay{"the day of the month", "le jour du mois", 1, 31};
inline constexpr FieldLimits CalendarMonth{"the month", "le mois", 1, 12};
inline constexpr FieldLimits CalendarYearsToAdd{"the years to add to the restart year",
                                                "les années à ajouter à l'année de reprise", 0};
inline constexpr FieldLimits CalendarWindow{"the length of the time window (days)",
                                            "la durée de la fenêtre de temps (jours)", 1, 1000};
// A criterion's thresholds are those of an onset criterion: the calendar windows share "Onset.PAR".
inline constexpr FieldLimits CalendarTemperature{"the air temperature of the criterion (°C)",
                                                 "la température de l'air du critère (°C)",
                                                 OnsetAirTemperature.Low, OnsetAirTemperature.High};
inline constexpr FieldLimits CalendarGDD{"the degree-days of the criterion", "les degrés-jours du critère",
                                         OnsetGrowingDegrees.Low, OnsetGrowingDegrees.High};
inline constexpr FieldLimits CalendarSuccessiveDays{"the successive days of the criterion",
                                                    "les jours successifs du critère",
                                                    OnsetSuccessiveDays.Low, OnsetSuccessiveDays.High};
inline constexpr FieldLimits CalendarOccurrences{"the occurrences of the criterion",
                                                 "les occurrences du critère", 1};

// ---- Cuttings of a perennial crop ----
// The days of the list and the first days of the rules count from day 1 of the list.
inline constexpr FieldLimits CuttingDay{"the day of a cutting", "le jour d'une coupe", 1, 999999};
// A rule's value: an interval (days or degree-days, kept whole) or a mass (ton/ha, kept to the thousandth).
inline constexpr FieldLimits CuttingInterval{"the interval of a cutting rule",
                                             "l'intervalle d'une règle de coupe", 1};
inline constexpr FieldLimits CuttingMass{"the mass of a cutting rule (ton/ha)",
                                         "la masse d'une règle de coupe (tonne/ha)", 0.001};

} // namespace limits

// The limits of the value of a cutting rule by the criterion of the rules (1, 2 intervals; 3..5 masses).
inline const FieldLimits& CuttingRuleValueLimits(int Criterion) {
    return Criterion >= 3 ? limits::CuttingMass : limits::CuttingInterval;
}

// The crop entries above, for the refusals' French.
const std::vector<const FieldLimits*>& CropFieldLimits();

// The value when it lies within the limits, taken as Low .. High (each NaN: the entry's own); else
// InOutError naming the file, the line, the field and the value, as HeldValue does. For a limit that
// follows another value of the same file.
double HeldRelation(const rt::TextReader& File, double Value, const FieldLimits& Limits, double Low,
                    double High);
