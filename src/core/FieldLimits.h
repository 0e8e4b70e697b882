#pragma once
// The limits of the fields of the environment's files (soil, field management, off-season, irrigation,
// groundwater, initial conditions, CO2): one entry per field, held both by the editor that types the value
// and by the reader that takes it from a file, so that a hand-made file cannot bring in a value that the
// editor would refuse and a formula cannot take (a mulch cover above the whole field, negative salt, a
// negative irrigation). Each entry names its field in both languages, as a refusal names it.
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class TextReader;
}

struct FieldLimits {
    const char* English = "";
    const char* French = "";
    double Low = 0.0;
    double High = std::numeric_limits<double>::infinity(); // infinity: no upper limit
    // The decimals the editor shows of the value (-1: as typed). A limit compares the value itself, never a
    // rounding of it: -0.04 lies below 0 whatever it is shown as.
    int Places = -1;
    // A value that stands for "not given" and is taken as such, not as a number (NaN: none).
    double Mark = std::numeric_limits<double>::quiet_NaN();

    constexpr int LowWhole() const { return static_cast<int>(Low); }
    constexpr int HighWhole() const { return static_cast<int>(High); }
    // Whether the value lies within the limits, compared exactly as the editor compares what it keeps; NaN
    // lies in none.
    bool Holds(double Value) const;
};

namespace limits {

// ---- Field management ----
inline constexpr FieldLimits MulchCover{"the ground surface covered by mulches (%)",
                                        "la surface du sol couverte de paillis (%)", 0, 100};
inline constexpr FieldLimits MulchEffect{"the effect of mulches on soil evaporation (%)",
                                         "l'effet des paillis sur l'évaporation du sol (%)", 0, 100};
inline constexpr FieldLimits FertilityStress{"the degree of soil fertility stress (%)",
                                             "le degré de stress de fertilité du sol (%)", 0, 80};
// A file holds 0 for a field without bunds; the editor's bunds stand at least 0.01 m, and the run takes
// the same lowest height for bunds, so a height between the two is refused.
inline constexpr FieldLimits BundHeight{
    "the height of the bunds (m)", "la hauteur des diguettes (m)", 0.01, 10, -1, 0};
inline constexpr double LowestBundHeight = BundHeight.Low;
inline constexpr FieldLimits CNChange{"the change of the curve number (%)",
                                      "le changement du numéro de courbe (%)", -65, 65};
inline constexpr FieldLimits WeedCover{"the relative cover of weeds at canopy closure (%)",
                                       "la couverture relative des adventices à la fermeture du couvert (%)",
                                       0, 100};
inline constexpr FieldLimits WeedCoverMidSeason{"the relative cover of weeds in mid-season (%)",
                                                "la couverture relative des adventices en mi-saison (%)", 0,
                                                100};
inline constexpr FieldLimits WeedReplacement{"the replacement by weeds of the self-thinned canopy (%)",
                                             "le remplacement par les adventices du couvert éclairci (%)", 0,
                                             100};
inline constexpr FieldLimits CCAfterCutting{"the canopy cover after cutting (%)",
                                            "la couverture du couvert après la coupe (%)", 0, 100};
// The time criterion of the cuttings (0: not applicable, 1 to 5: days, degree-days, biomass, dry and fresh
// yield) and the length of their window (-9: the whole cycle).
inline constexpr FieldLimits CuttingCriterionCode{"the code of the time criterion of the cuttings",
                                                  "le code du critère de temps des coupes", 0, 5};
inline constexpr FieldLimits CuttingWindowLength{
    "the number of days of the window", "le nombre de jours de la fenêtre", 1, 999999, -1, -9};

// ---- Irrigation, in and out of the season ----
// The codes of the lists of an irrigation file: the method (1 sprinkler, 2 basin, 3 border, 4 furrow, 5
// drip), the mode (0 rainfed, 1 schedule, 2 generation, 3 net requirement) and the criteria of generation.
inline constexpr FieldLimits IrrigationMethodCode{"the code of the irrigation method",
                                                  "le code de la méthode d'irrigation", 1, 5};
inline constexpr FieldLimits IrrigationModeCode{"the code of the irrigation mode",
                                                "le code du mode d'irrigation", 0, 3};
inline constexpr FieldLimits IrrigationTimeCode{"the code of the time criterion",
                                                "le code du critère de temps", 1, 4};
inline constexpr FieldLimits IrrigationDepthCode{"the code of the depth criterion",
                                                 "le code du critère de lame", 1, 2};
// The editors offer the wetted surface in steps of 10 %.
inline constexpr int WettedSurfaceStep = 10;
inline constexpr FieldLimits WettedSurface{"the soil surface wetted by irrigation (%)",
                                           "la surface du sol humectée par l'irrigation (%)", 0, 100};
inline constexpr FieldLimits OffSeasonECw{"the ECw of the off-season irrigation water (dS/m)",
                                          "l'ECw de l'eau d'irrigation hors saison (dS/m)", 0, 15};
inline constexpr FieldLimits OffSeasonDepth{"the depth of the event", "la lame de l'irrigation", 0, 500};
inline constexpr FieldLimits IrrigationDepth{"the irrigation depth (mm)", "la lame d'irrigation (mm)", 0, 500,
                                             1};
inline constexpr FieldLimits IrrigationECw{"the ECw of the irrigation water (dS/m)",
                                           "l'ECw de l'eau d'irrigation (dS/m)", 0, 50, 1};
// The time value of a generation rule: an interval of days, or a depletion or a water layer.
inline constexpr FieldLimits RuleInterval{"the interval of a rule (days)", "l'intervalle d'une règle (jours)",
                                          1, 500, 1};
inline constexpr FieldLimits RuleTimeValue{"the time value of a rule", "la valeur de temps d'une règle", 0,
                                           500, 1};
// The depth value of a generation rule: back to field capacity plus or minus some mm, or a fixed depth.
inline constexpr FieldLimits RuleBackToFC{"the depth above field capacity of a rule (mm)",
                                          "la lame au-dessus de la capacité au champ d'une règle (mm)", -200,
                                          500, 1};
inline constexpr FieldLimits RuleDepth{"the depth of a rule (mm)", "la lame d'une règle (mm)", 0, 500, 1};
inline constexpr FieldLimits NetIrrigationDepletion{"the allowable depletion of RAW (%)",
                                                    "l'épuisement admissible de la RFU (%)", 0, 100};

// ---- Groundwater ----
inline constexpr FieldLimits GroundwaterDepth{"the depth of the groundwater table (m)",
                                              "la profondeur de la nappe phréatique (m)", 0, 30};
inline constexpr FieldLimits GroundwaterECw{"the ECw of the groundwater (dS/m)", "l'ECw de la nappe (dS/m)",
                                            0, 50};
inline constexpr FieldLimits ObservedGroundwaterDepth{"the observed depth of the groundwater table (m)",
                                                      "la profondeur observée de la nappe phréatique (m)", 0,
                                                      10, 1};
inline constexpr FieldLimits ObservedGroundwaterECw{"the observed ECw of the groundwater (dS/m)",
                                                    "l'ECw observée de la nappe (dS/m)", 0, 50, 1};

// ---- Initial conditions ----
// The editor holds the water to the height of the bunds, at most 10 m; the reader, which may come before
// the field management, holds it to the highest bunds.
inline constexpr FieldLimits SurfaceWater{"the water between the bunds (mm)",
                                          "l'eau entre les diguettes (mm)", 0, 1000 * BundHeight.High};
// A layer without salinity written holds the mark -9.9, which the profile takes as no salt.
inline constexpr FieldLimits InitialECe{"the ECe of the soil (dS/m)", "l'ECe du sol (dS/m)", 0, 50, -1, -9.9};
// The editor types it in the same field as the soil's.
inline constexpr FieldLimits SurfaceWaterEC{"the ECw of the water between the bunds (dS/m)",
                                            "l'ECw de l'eau entre les diguettes (dS/m)", InitialECe.Low,
                                            InitialECe.High, InitialECe.Places};
inline constexpr FieldLimits InitialDepth{"the depth or thickness of the soil layer (m)",
                                          "la profondeur ou l'épaisseur de la couche de sol (m)", 0.01, 10};
// The biomass the crop produced before the start of the simulation period: 0 for none, which a file may
// also give as the mark -9 of the crop values beside it.
inline constexpr FieldLimits InitialBiomass{"the biomass produced before the start (ton/ha)",
                                            "la biomasse produite avant le début (t/ha)",
                                            0,
                                            999.999,
                                            3,
                                            -9};
// The editor holds the water content to the soil's saturation, which the reader may not know yet: it holds
// it to the whole volume.
inline constexpr FieldLimits InitialWaterContent{"the soil water content (vol %)",
                                                 "la teneur en eau du sol (vol %)", 0, 100};

// ---- CO2 (no editor: a concentration below 0 makes the crop lose biomass) ----
inline constexpr FieldLimits CO2Concentration{"the CO2 concentration (ppm)", "la concentration en CO2 (ppm)",
                                              0};

// ---- Soil ----
inline constexpr FieldLimits CurveNumber{"the curve number", "le numéro de courbe", 10, 100};
inline constexpr FieldLimits REW{"the readily evaporable water (mm)", "l'eau facilement évaporable (mm)", 0,
                                 15};
inline constexpr FieldLimits HorizonThickness{"the thickness (m)", "l'épaisseur (m)", 0.01, 10};
// The water contents keep their order WP < FC < SAT, each at least a tenth apart (RetentionLimits).
inline constexpr FieldLimits WaterContent{"the water content (vol %)", "la teneur en eau (vol %)", 0.1, 60,
                                          1};
inline constexpr double RetentionGap = 0.1;
inline constexpr FieldLimits Ksat{"Ksat (mm/day)", "Ksat (mm/jour)", 0, 50000};
inline constexpr FieldLimits Penetrability{"the penetrability (%)", "la pénétrabilité (%)", 0, 100};
// The top horizon lets the roots in.
inline constexpr FieldLimits TopPenetrability{"the penetrability of the top horizon (%)",
                                              "la pénétrabilité de l'horizon supérieur (%)", 20, 100};
inline constexpr FieldLimits GravelMass{"the gravel mass (%)", "la masse de graviers (%)", 0, 80};

// ---- Climate series (the rain and ETo editor, the temperature editor, the new series dialog) ----
// A station's mark of a missing value (-99, -999, -9999) lies below every low limit.
inline constexpr FieldLimits SeriesRain{"the rain (mm)", "la pluie (mm)", 0, 9999};
inline constexpr FieldLimits SeriesETo{"the ETo (mm/day)", "l'ETo (mm/jour)", 0, 20};
inline constexpr FieldLimits SeriesTmin{"the minimum temperature (°C)", "la température minimale (°C)", -40,
                                        40};
inline constexpr FieldLimits SeriesTmax{"the maximum temperature (°C)", "la température maximale (°C)", -20,
                                        60};
// The kind of records: 1 daily, 2 10-daily, 3 monthly.
inline constexpr FieldLimits SeriesKindCode{"the kind of records", "le type d'enregistrements", 1, 3};
// 1901 stands for records not linked to a year.
inline constexpr FieldLimits SeriesFirstYear{"the first year of the records",
                                             "la première année des enregistrements", 1901, 2099};

// ---- Field data (the field data editor; -9 marks a value that was not measured) ----
inline constexpr FieldLimits ObservedDepth{"the depth of the sampled soil profile (m)",
                                           "la profondeur du profil de sol échantillonné (m)", 0.2, 5.0};
// Counted from 1 at the first day of observations; a table not linked to a year holds one year.
inline constexpr FieldLimits ObservationDay{"the day number", "le numéro du jour", 1, 3650};
inline constexpr int ObservationDaysNotLinked = 365;
inline constexpr double ObservationNotMeasured = -9.0;
inline constexpr FieldLimits ObservedCC{
    "the observed canopy cover (%)", "la couverture du couvert observée (%)", 0, 100, -1,
    ObservationNotMeasured};
inline constexpr FieldLimits ObservedCCStd{"the standard deviation of the canopy cover (%)",
                                           "l'écart-type de la couverture du couvert (%)",
                                           0,
                                           100,
                                           -1,
                                           ObservationNotMeasured};
inline constexpr FieldLimits ObservedBiomass{"the observed dry biomass (ton/ha)",
                                             "la biomasse sèche observée (t/ha)",
                                             0,
                                             500,
                                             -1,
                                             ObservationNotMeasured};
inline constexpr FieldLimits ObservedBiomassStd{"the standard deviation of the dry biomass (ton/ha)",
                                                "l'écart-type de la biomasse sèche (t/ha)",
                                                0,
                                                500,
                                                -1,
                                                ObservationNotMeasured};
inline constexpr FieldLimits ObservedSoilWater{"the observed soil water content (mm)",
                                               "la teneur en eau du sol observée (mm)",
                                               0,
                                               3000,
                                               -1,
                                               ObservationNotMeasured};
inline constexpr FieldLimits ObservedSoilWaterStd{"the standard deviation of the soil water content (mm)",
                                                  "l'écart-type de la teneur en eau du sol (mm)",
                                                  0,
                                                  3000,
                                                  -1,
                                                  ObservationNotMeasured};

// ---- Days of the irrigation, groundwater and off-season tables ----
// An event of a schedule counts its days from Day 1 of the schedule; the editor takes up to 50000 days
// after a fixed Day 1 (the crop's days after the first day of the crop cycle).
inline constexpr FieldLimits IrrigationEventDay{"the day of an irrigation event", "le jour d'une irrigation",
                                                1, 50000};
// A day of the table of off-season events, counted from the first day of the simulation period (before
// the crop) or from the day after the crop's last day; the editor holds it to the days of that side.
inline constexpr FieldLimits OffSeasonEventDay{"the day of the event", "le jour de l'irrigation", 1,
                                               IrrigationEventDay.High};
// A day of the observations of a groundwater table, counted from the first day of observations: within a
// year for a table that repeats every year, within ten years for a table linked to its year.
inline constexpr FieldLimits ObservedGroundwaterDay{"the day of an observation", "le jour d'une observation",
                                                    1, 3650};
inline constexpr FieldLimits ObservedGroundwaterDayOfYear{"the day of an observation",
                                                          "le jour d'une observation", 1, 365};
inline constexpr FieldLimits RuleFirstDay{"the first day of a rule", "le premier jour d'une règle", 1,
                                          IrrigationEventDay.High};

// ---- Soil horizons the creation of a soil writes ----
// The creation of a soil takes horizons of up to 100 m, which the soil editor shows as they are (it holds a
// horizon to 10 m only when its thickness is typed again): a soil file holds what either writes.
inline constexpr FieldLimits CreatedHorizonThickness{"the thickness (m)", "l'épaisseur (m)", 0.01, 100};

// ---- Crop calendar ----
// The day of the year (counted in 1901) on which the time window of a generated onset starts, and its length.
inline constexpr FieldLimits OnsetWindowStart{"the first day of the time window",
                                              "le premier jour de la fenêtre de temps", 1, 366};
inline constexpr FieldLimits OnsetWindowLength{"the length of the time window (days)",
                                               "la durée de la fenêtre de temps (jours)", 1, 1000};
inline constexpr FieldLimits OnsetRain{"the rainfall of the onset criterion (mm)",
                                       "la pluie du critère de début (mm)", 0, 1000};
inline constexpr FieldLimits OnsetPercentETo{"the percentage of ETo of the onset criterion",
                                             "le pourcentage de l'ETo du critère de début", 1, 500};
inline constexpr FieldLimits OnsetAirTemperature{"the air temperature of the onset criterion (°C)",
                                                 "la température de l'air du critère de début (°C)", 0, 45};
inline constexpr FieldLimits OnsetGrowingDegrees{"the growing degrees of the onset criterion (°C)",
                                                 "les degrés-jours du critère de début (°C)", 0.1, 5000};
inline constexpr FieldLimits OnsetSuccessiveDays{"the successive days of the onset criterion",
                                                 "les jours successifs du critère de début", 1, 60};
// At least once; more than three are taken as three.
inline constexpr FieldLimits OnsetOccurrences{"the occurrences of the onset criterion",
                                              "les occurrences du critère de début", 1};

// ---- Project file: the year and the days of a run ----
// Days are day numbers of the years the period and project windows offer (1901, for climate data not
// linked to a year, to 2099).
inline constexpr double LastProjectDay = 72684; // 31 December 2099
inline constexpr FieldLimits CultivationYear{"the year number of cultivation", "le numéro d'année de culture",
                                             1};
inline constexpr FieldLimits FirstSimulationDay{"the first day of the simulation period",
                                                "le premier jour de la période de simulation", 1,
                                                LastProjectDay};
inline constexpr FieldLimits LastSimulationDay{"the last day of the simulation period",
                                               "le dernier jour de la période de simulation", 1,
                                               LastProjectDay};
inline constexpr FieldLimits FirstCroppingDay{"the first day of the cropping period",
                                              "le premier jour de la période de culture", 1, LastProjectDay};
inline constexpr FieldLimits LastCroppingDay{"the last day of the cropping period",
                                             "le dernier jour de la période de culture", 1, LastProjectDay};
// The day number of Day 1 of an irrigation schedule, a day of the years the project windows give; -9: the
// first day of the crop cycle.
inline constexpr FieldLimits ScheduleDay1{"the day number of Day 1 of the schedule",
                                          "le numéro du jour 1 du calendrier d'irrigation",
                                          1,
                                          LastProjectDay,
                                          -1,
                                          -9};

// ---- Years and 0/1 flags of the files ----
// The year of a file's dates: 1901 stands for records not linked to a year, which the editors offer apart
// from the years they take typed (1902 to 2099).
inline constexpr FieldLimits FileYear{"the year", "l'année", 1901, 2099};
inline constexpr int LowestTypedFileYear = FileYear.LowWhole() + 1;
// The kind of a groundwater file: 0 no table, 1 a constant one, 2 a variable one.
inline constexpr FieldLimits GroundwaterKindCode{"the code of the kind of groundwater table",
                                                 "le code du type de nappe phréatique", 0, 2};
// A choice of two written 0 (no) or 1 (yes); the run tests only one of them, so another value would run as
// one of the two without a word.
inline constexpr FieldLimits RunoffFlag{"the flag of surface runoff affected by practices (0 or 1)",
                                        "l'indicateur du ruissellement affecté par les pratiques (0 ou 1)", 0,
                                        1};
inline constexpr FieldLimits CuttingsFlag{"the flag of multiple cuttings (0 or 1)",
                                          "l'indicateur des coupes multiples (0 ou 1)", 0, 1};
// -9 when there are no cuttings.
inline constexpr FieldLimits CuttingsGeneratedFlag{
    "the flag of cuttings generated by a time criterion (0 or 1)",
    "l'indicateur des coupes générées par un critère de temps "
    "(0 ou 1)",
    0,
    1,
    -1,
    -9};
inline constexpr FieldLimits FinalHarvestFlag{"the flag of a final harvest at crop maturity (0 or 1)",
                                              "l'indicateur d'une récolte finale à maturité (0 ou 1)", 0, 1};

// A year written with two digits ("92") would place the data nineteen centuries early.
inline constexpr FieldLimits ObservationFirstYear{
    "the first year of observations", "la première année des observations", FileYear.Low, FileYear.High};

// ---- Switches of the files, written 0 (off) or 1 (on) ----
inline constexpr FieldLimits CNAdjustedSwitch{"the switch of the adjustment of CN to the antecedent moisture",
                                              "le choix de l'ajustement du CN à l'humidité antérieure", 0, 1};
inline constexpr FieldLimits InitialDepthsSwitch{
    "the switch of the soil water profile (0 for layers, 1 for depths)",
    "le choix du profil d'humidité du sol (0 pour des couches, 1 pour des profondeurs)", 0, 1};
inline constexpr FieldLimits CalendarKindSwitch{
    "the kind of the calendar (0 for a fixed day, 1 for a generated onset)",
    "le type du calendrier (0 pour un jour fixe, 1 pour un début généré)", 0, 1};
inline constexpr FieldLimits CycleModeSwitch{
    "the mode of the crop cycle (0 for degree-days, 1 for calendar days)",
    "le mode du cycle de la culture (0 pour des degrés-jours, 1 pour des jours calendaires)", 0, 1};
// -9 for a crop that regrows.
inline constexpr FieldLimits PlantingCode{"the planting method (0 transplanted, 1 sown, -9 regrowth)",
                                          "le mode de plantation (0 repiquée, 1 semée, -9 repousse)",
                                          0,
                                          1,
                                          -1,
                                          -9};
inline constexpr FieldLimits DeterminancySwitch{"the determinancy linked with flowering (0 or 1)",
                                                "la détermination liée à la floraison (0 ou 1)", 0, 1};
inline constexpr FieldLimits FirstYearSownSwitch{"the planting in the first year (0 transplanted, 1 sown)",
                                                 "la plantation de la première année (0 repiquée, 1 semée)",
                                                 0, 1};
inline constexpr FieldLimits AssimilateTransferSwitch{"the transfer of assimilates (0 or 1)",
                                                      "le transfert d'assimilats (0 ou 1)", 0, 1};

} // namespace limits

// Which of the three water contents of a horizon.
enum class Retention { WP, FC, SAT };
// The limits of one water content, given the other two: WP from 0.1 to FC - 0.1, FC from WP + 0.1 to
// SAT - 0.1, SAT from FC + 0.1 to 60, each bound at one decimal as the field shows it.
FieldLimits RetentionLimits(Retention Which, double SAT, double FC, double WP);

// The value when the limits hold it; else InOutError naming the file, the line, the field and the value
// ("the degree of soil fertility stress (%) 120 lies outside 0..80").
double HeldValue(double Value, const FieldLimits& Limits, const std::string& FileName, int Line);
// The same for the line just read.
double HeldValue(const rt::TextReader& File, double Value, const FieldLimits& Limits);
int HeldValue(const rt::TextReader& File, int Value, const FieldLimits& Limits);
// A whole number of a file (a day, a count) within the limits: a value written with decimals is refused as
// one beyond them is, InOutError naming the file, the line, the field and the value.
int HeldWholeValue(double Value, const FieldLimits& Limits, const std::string& FileName, int Line);
// The piece of a file where such a whole number belongs, written with a decimal comma and a fraction ("30,5"
// mm): refused at once as no whole number, as "30.5" is, where the comma alone would ask for a decimal point
// and the point then be refused in turn.
void HoldWholePiece(std::string_view Piece, const FieldLimits& Limits, const std::string& FileName, int Line);
// What a refusal says after the file and the line.
std::string BeyondLimitsText(double Value, const FieldLimits& Limits);
