/*
 * Describes the columns of each output table (heading, field width, decimals, legend texts in two
 * languages, how days combine into a period, unit) and writes lines of numbers to those
 * descriptions. A column is known by its position in its table, so the order of the entries is the
 * order of the fields on a line. The accessor functions hand the tables out as read-only views.
 * OutputColumnLine takes values strictly from left to right: next_ holds the column due, Expect
 * compares each request with it, and Put and PutSpanning move it on after adding their field to
 * line_.
 */
#include "results/OutputColumns.h"

#include <stdexcept>

namespace {

// Stands in the decimals place of an entry and sends the value through the integer branch of Put.
// It has to be negative, because 0 is a real setting: a number formatted as a real without
// decimals.
constexpr int Whole = -1;
// Marks a column whose field can hold a "no value" number instead of a measurement, such as the
// -9.90 of Zgwt when there is no groundwater table. Code that averages or charts a column needs
// this to tell the mark from data. A plain false in the same place says the column carries no such
// mark.
constexpr bool NoValueMark = true;
// For columns that hold a level or a ratio on each day, such as a water content or a percentage.
// Adding these over days would have no meaning: 80 % on one day and 60 % on the next is 70 % for
// the two days, not 140 %.
constexpr OutputPeriodValue Mean = OutputPeriodValue::Mean;
// For amounts that belong to one day and add up over a period, such as rain: 3, 0 and 5 mm on
// three days make 8 mm.
constexpr OutputPeriodValue Sum = OutputPeriodValue::Sum;
// A running total of the season (or a ratio of such totals).
constexpr OutputPeriodValue SeasonTotal = OutputPeriodValue::SeasonTotal;

// The legend computes the descriptions of the profile's and the widest root zone's water, which name their
// depths.
// The compartment files have no legend. The top compartment's field is a character narrower than the
// others', which keeps the layout the files have always had (and that other programs read them by).
const rep_OutputColumn CompWC[CompOutColumns] = {
    {"WC1(vol%)", 11, 1, nullptr, nullptr, Mean, false, "vol%", "WC 1"},
    {"WC2(vol%)", 12, 1, nullptr, nullptr, Mean, false, "vol%", "WC 2"},
    {"WC3(vol%)", 12, 1, nullptr, nullptr, Mean, false, "vol%", "WC 3"},
    {"WC4(vol%)", 12, 1, nullptr, nullptr, Mean, false, "vol%", "WC 4"},
    {"WC5(vol%)", 12, 1, nullptr, nullptr, Mean, false, "vol%", "WC 5"},
    {"WC6(vol%)", 12, 1, nullptr, nullptr, Mean, false, "vol%", "WC 6"},
    {"WC7(vol%)", 12, 1, nullptr, nullptr, Mean, false, "vol%", "WC 7"},
    {"WC8(vol%)", 12, 1, nullptr, nullptr, Mean, false, "vol%", "WC 8"},
    {"WC9(vol%)", 12, 1, nullptr, nullptr, Mean, false, "vol%", "WC 9"},
    {"WC10(vol%)", 12, 1, nullptr, nullptr, Mean, false, "vol%", "WC 10"},
    {"WC11(vol%)", 12, 1, nullptr, nullptr, Mean, false, "vol%", "WC 11"},
    {"WC12(vol%)", 12, 1, nullptr, nullptr, Mean, false, "vol%", "WC 12"},
};
// Has the same widths as CompWC (11, then 12 for the others), so the two compartment tables line
// up field by field: 11 + 11 x 12 = 143 characters each. The index counts from 0 and the heading
// from 1, so index 0 is ECe1 and index 11 is ECe12. A change in the number of compartments means a
// change of CompOutColumns and of both tables together.
const rep_OutputColumn CompEC[CompOutColumns] = {
    {"ECe1", 11, 1, nullptr, nullptr, Mean, false, "dS/m", "EC 1"},
    {"ECe2", 12, 1, nullptr, nullptr, Mean, false, "dS/m", "EC 2"},
    {"ECe3", 12, 1, nullptr, nullptr, Mean, false, "dS/m", "EC 3"},
    {"ECe4", 12, 1, nullptr, nullptr, Mean, false, "dS/m", "EC 4"},
    {"ECe5", 12, 1, nullptr, nullptr, Mean, false, "dS/m", "EC 5"},
    {"ECe6", 12, 1, nullptr, nullptr, Mean, false, "dS/m", "EC 6"},
    {"ECe7", 12, 1, nullptr, nullptr, Mean, false, "dS/m", "EC 7"},
    {"ECe8", 12, 1, nullptr, nullptr, Mean, false, "dS/m", "EC 8"},
    {"ECe9", 12, 1, nullptr, nullptr, Mean, false, "dS/m", "EC 9"},
    {"ECe10", 12, 1, nullptr, nullptr, Mean, false, "dS/m", "EC 10"},
    {"ECe11", 12, 1, nullptr, nullptr, Mean, false, "dS/m", "EC 11"},
    {"ECe12", 12, 1, nullptr, nullptr, Mean, false, "dS/m", "EC 12"},
};

// The array size comes from ProfOut::Count. An entry too many does not compile, but an entry too
// few does: the end of the table is then filled with default entries. When a column is added or
// moved, the numbering in ProfOut and the order here must change together. All root zone water
// contents carry the no-value mark, while WCTot and Z do not. WCTot and Wr(Zx) have null
// descriptions, so code that prints descriptions must test for null.
const rep_OutputColumn Prof[ProfOut::Count] = {
    {"WCTot", 10, 1, nullptr, nullptr, Mean, false, "mm"},
    {"Wr(Zx)", 9, 1, nullptr, nullptr, Mean, NoValueMark, "mm"},
    {"Z", 8, 2, "Effective rooting depth", "Profondeur d'enracinement efficace", Mean, false, "m"},
    {"Wr", 9, 1, "Water content in effective root zone", "Teneur en eau dans la zone racinaire efficace",
     Mean, NoValueMark, "mm"},
    {"Wr(Sat)", 10, 1, "Water content in effective root zone if saturated",
     "Teneur en eau dans la zone racinaire efficace si saturée", Mean, NoValueMark, "mm"},
    {"Wr(FC)", 10, 1, "Water content in effective root zone at field capacity",
     "Teneur en eau dans la zone racinaire efficace à la capacité au champ", Mean, NoValueMark, "mm"},
    {"Wr(exp)", 10, 1, "Water content in effective root zone at upper threshold for leaf expansion",
     "Teneur en eau dans la zone racinaire efficace au seuil supérieur pour l'expansion des feuilles", Mean,
     NoValueMark, "mm"},
    {"Wr(sto)", 10, 1, "Water content in effective root zone at upper threshold for stomatal closure",
     "Teneur en eau dans la zone racinaire efficace au seuil supérieur pour la fermeture stomatique", Mean,
     NoValueMark, "mm"},
    {"Wr(sen)", 10, 1, "Water content in effective root zone at upper threshold for early canopy senescence",
     "Teneur en eau dans la zone racinaire efficace au seuil supérieur pour la sénescence précoce", Mean,
     NoValueMark, "mm"},
    {"Wr(PWP)", 10, 1, "Water content in effective root zone at permanent wilting point",
     "Teneur en eau dans la zone racinaire efficace au point de flétrissement permanent", Mean, NoValueMark,
     "mm"},
};

// All five columns are daily amounts, so each is summed over a period. ET adds soil evaporation to
// Trx, the maximum transpiration, and not to an actual transpiration as the ET of the water
// balance table does. The first field is one character wider than the rest, which gives a block of
// 11 + 4 x 10 = 51 characters.
const rep_OutputColumn Inet[InetOut::Count] = {
    {"E", 11, 1, "Soil evaporation", "Evaporation du sol", Sum, false, "mm"},
    {"Trx", 10, 1, "Maximum crop transpiration", "Transpiration maximale de la culture", Sum, false, "mm"},
    {"ET", 10, 1, "Evapotranspiration (E+Trx)", "Evapotranspiration (E+Trx)", Sum, false, "mm"},
    {"Rain", 10, 1, "Rainfall", "Pluie", Sum, false, "mm"},
    {"Inet", 10, 1, "Net irrigation requirement", "Besoin net en eau d'irrigation", Sum, false, "mm"},
};

// Rain and ETo are both in mm but combine differently: rain is summed, ETo is averaged. Ten days
// with 3 mm of rain and 5 mm of ETo each stand for 30 mm of rain and an ETo of 5 mm, a daily mean.
// A reader of period values must therefore go by the entry and not by the unit.
const rep_OutputColumn Clim[ClimOut::Count] = {
    {"Rain", 10, 1, "Rainfall", "Pluie", Sum, false, "mm"},
    {"ETo", 10, 1, "Reference evapotranspiration", "Evapotranspiration de référence", Mean, false, "mm"},
    {"Tmin", 10, 1, "Minimum air temperature", "Température minimale de l'air", Mean, false, "°C"},
    {"Tavg", 10, 1, "Average air temperature", "Température moyenne de l'air", Mean, false, "°C"},
    {"Tmax", 10, 1, "Maximum air temperature", "Température maximale de l'air", Mean, false, "°C"},
    {"CO2", 10, 2, "Atmospheric CO2 concentration", "Concentration atmosphérique de CO2", Mean, false, "ppm"},
};

// Flows through the soil (Rain, Irri, Infilt, RO, Drain, CR and the evaporation and transpiration
// amounts) are sums; stores and depths (WCTot, Surf, Zgwt) and the three percentages are means.
// The last text of an entry is a second, longer name, for example "Run Off" for RO; it is null
// where there is none, so it must be tested before use. Zgwt is the one column here with a
// no-value mark.
const rep_OutputColumn Wabal[WabalOut::Count] = {
    {"WCTot", 11, 1, "Water content in total soil profile", "Teneur en eau dans le profil total", Mean, false,
     "mm", nullptr},
    {"Rain", 8, 1, "Rainfall", "Pluie", Sum, false, "mm", nullptr},
    {"Irri", 9, 1, "Water applied by irrigation", "Eau appliquée par l'irrigation", Sum, false, "mm",
     "Irrigation"},
    {"Surf", 7, 1, "Stored water on soil surface between bunds",
     "Eau stockée sur la surface du sol entre les diguettes", Mean, false, "mm", "Top Surface"},
    {"Infilt", 7, 1, "Infiltrated water in soil profile", "Eau infiltrée dans le profil du sol", Sum, false,
     "mm", "Infiltrated"},
    {"RO", 7, 1, "Surface runoff", "Ruissellement de surface", Sum, false, "mm", "Run Off"},
    {"Drain", 9, 1, "Water drained out of the soil profile", "Eau drainée hors du profil du sol", Sum, false,
     "mm", "Drained"},
    {"CR", 9, 1, "Water moved upward from the groundwater table (capillary rise and filling below the table)",
     "Eau remontée de la nappe phréatique (ascension capillaire et remplissage sous la nappe)", Sum, false,
     "mm", nullptr},
    {"Zgwt", 8, 2, "Depth of the groundwater table (-9.90 if absent)",
     "Profondeur de la nappe phréatique (-9.90 si absente)", Mean, NoValueMark, "m", nullptr},
    {"Ex", 9, 1, "Maximum soil evaporation", "Evaporation maximale du sol", Sum, false, "mm", nullptr},
    {"E", 9, 1, "Soil evaporation", "Évaporation du sol", Sum, false, "mm", nullptr},
    {"E/Ex", 6, 0, "Relative soil evaporation (100 E/Ex)", "Evaporation relative du sol (100 E/Ex)", Mean,
     false, "%", nullptr},
    {"Trx", 9, 1, "Maximum crop transpiration", "Transpiration maximale de la culture", Sum, false, "mm",
     nullptr},
    {"Tr", 9, 1, "Total transpiration of crop and weeds",
     "Transpiration totale de la culture et des mauvaises herbes", Sum, false, "mm", nullptr},
    {"Tr/Trx", 6, 0, "Relative transpiration (100 Tr/Trx)", "Transpiration relative (100 Tr/Trx)", Mean,
     false, "%", nullptr},
    {"ETx", 9, 1, "Maximum evapotranspiration", "Evapotranspiration maximale", Sum, false, "mm", nullptr},
    {"ET", 8, 1, "Evapotranspiration", "Evapotranspiration", Sum, false, "mm", nullptr},
    {"ET/ETx", 7, 0, "Relative evapotranspiration (100 ET/ETx)", "Evapotranspiration relative (100 ET/ETx)",
     Mean, false, "%", nullptr},
};

// Biomass, HI, both yields, Brelative and WPet already hold the season's total, or a ratio of
// totals, up to their day. They are SeasonTotal because summing them would count earlier days
// again: a biomass of 1, 3 and 6 ton/ha on three days means 6, not 10. Bin and Bout are daily
// masses and so are sums. Most stress columns are Whole, but StSen has 0 decimals and goes through
// the real-number branch of Put.
const rep_OutputColumn Crop[CropOut::Count] = {
    {"GD", 8, 1, "Growing degrees", "Degrés de croissance", Sum, false, "°C", nullptr},
    {"Z", 8, 2, "Effective rooting depth", "Profondeur d'enracinement efficace", Mean, false, "m", nullptr},
    {"StExp", 7, Whole, "Percent water stress reducing leaf expansion",
     "Pourcentage de stress hydrique réduisant l'expansion des feuilles", Mean, NoValueMark, "%", nullptr},
    {"StSto", 7, Whole, "Percent water stress inducing stomatal closure",
     "Pourcentage de stress hydrique induisant la fermeture stomatique", Mean, NoValueMark, "%", nullptr},
    {"StSen", 7, 0, "Percent water stress triggering early canopy senescence",
     "Pourcentage de stress hydrique déclenchant la sénescence précoce", Mean, NoValueMark, "%", nullptr},
    {"StSalt", 7, Whole, "Percent salinity stress", "Pourcentage de stress de salinité", Mean, NoValueMark,
     "%", nullptr},
    {"StWeed", 7, Whole, "Relative cover of weeds", "Couverture relative des mauvaises herbes", Mean,
     NoValueMark, "%", nullptr},
    {"CC", 8, 1, "Green total Canopy Cover of crop and weeds",
     "Couverture totale verte de la culture et des mauvaises herbes", Mean, false, "%", nullptr},
    {"CCw", 8, 1, "Green crop Canopy Cover in weed infested field",
     "Couverture végétale de la culture dans le champ infesté de mauvaises herbes", Mean, false, "%",
     nullptr},
    {"StTr", 7, Whole, "Percent temperature stress affecting crop transpiration",
     "Pourcentage de stress de température affectant la transpiration de la culture", Mean, false, "%",
     nullptr},
    {"Kc(Tr)", 9, 2, "Crop coefficient for transpiration", "Coefficient de transpiration de la culture", Mean,
     NoValueMark, "-", nullptr},
    {"Trx", 9, 1, "Maximum total transpiration of crop and weeds",
     "Transpiration totale maximale de la culture et des mauvaises herbes", Sum, false, "mm", nullptr},
    {"Tr", 9, 1, "Total transpiration of crop and weeds",
     "Transpiration totale de la culture et des mauvaises herbes", Sum, false, "mm", nullptr},
    {"TrW", 9, 1, "Crop transpiration in weed infested field",
     "Transpiration de la culture dans le champ infesté de mauvaises herbes", Sum, false, "mm", nullptr},
    {"Tr/Trx", 6, 0, "Relative total transpiration of crop and weeds (100 Tr/Trx)",
     "Transpiration totale relative de la culture et des mauvaises herbes (100 Tr/Trx)", Mean, false, "%",
     nullptr},
    {"WP", 8, 1, "Crop water productivity adjusted for CO2, soil fertility and products synthesized",
     "Productivité de l'eau ajustée pour le CO2, la fertilité du sol et les produits synthétisés", Mean,
     false, "g/m2", nullptr},
    {"Biomass", 10, 3, "Total above-ground dry biomass",
     "Biomasse sèche totale au-dessus de la surface du sol", SeasonTotal, false, "ton/ha", nullptr},
    {"HI", 8, 1,
     "Harvest Index adjusted for failure of pollination, inadequate photosynthesis and water stress",
     "Indice de récolte ajusté pour l'échec de la pollinisation, la photosynthèse inadéquate et le stress "
     "hydrique",
     SeasonTotal, NoValueMark, "%", nullptr},
    {"Y(dry)", 9, 3, "Dry crop yield (HI x Biomass)", "Rendement sec de la culture (HI x Biomass)",
     SeasonTotal, false, "ton/ha", nullptr},
    {"Y(fresh)", 9, 3, "Fresh crop yield", "Rendement frais de la culture", SeasonTotal, NoValueMark,
     "ton/ha", nullptr},
    {"Brelative", 9, Whole,
     "Relative biomass (Reference: no water, no soil fertility, no soil salinity stress, no weed "
     "infestation)",
     "Biomasse relative (Référence: pas de stress hydrique, de fertilité du sol et de salinité du sol, et "
     "pas "
     "d'infestation de mauvaises herbes)",
     SeasonTotal, NoValueMark, "%", nullptr},
    {"WPet", 10, 2, "ET Water productivity for yield part (kg yield produced per m3 water evapotranspired)",
     "Productivité de l'eau pour la partie rendement (kg de rendement produit par m3 d'eau évapotranspirée)",
     SeasonTotal, false, "kg/m3", nullptr},
    {"Bin", 9, 3, "Daily mass of assimilates remobilized from below-ground organs at start of season",
     "Masse journalière d'assimilats remobilisés des organes souterrains en début de saison", Sum, false,
     "ton/ha", nullptr},
    {"Bout", 9, 3, "Daily mass of assimilates stored in below-ground organs at end of season",
     "Masse journalière d'assimilats stockés dans des organes souterrains en fin de saison", Sum, false,
     "ton/ha", nullptr},
};

// The legend computes the description of the profile's salt, which names the depth of the compartments.
const rep_OutputColumn Salt[SaltOut::Count] = {
    {"SaltIn", 10, 3, "Salt infiltrated in the soil profile", "Sel infiltré dans le profil du sol", Sum,
     false, "ton/ha", nullptr},
    {"SaltOut", 10, 3, "Salt drained out of the soil profile", "Sel drainé du profil du sol", Sum, false,
     "ton/ha", nullptr},
    {"SaltUp", 10, 3, "Salt moved upward from the groundwater table", "Sel remonté de la nappe phréatique",
     Sum, false, "ton/ha", nullptr},
    {"SaltTot", 10, 3, nullptr, nullptr, Mean, false, "ton/ha", nullptr},
    {"SaltZ", 10, 3, "Salt content in the effective root zone",
     "Teneur en sel dans la zone racinaire effective", Mean, NoValueMark, "ton/ha", nullptr},
    {"Z", 8, 2, "Effective rooting depth", "Profondeur d'enracinement efficace", Mean, false, "m", nullptr},
    {"ECe", 8, 2, "Electrical conductivity of the saturated soil-paste extract from the root zone",
     "Conductivité électrique de l'extrait saturé de la zone racinaire", Mean, NoValueMark, "dS/m", nullptr},
    {"ECsw", 8, 2, "Electrical conductivity of the soil water in the root zone",
     "Conductivité électrique de l'eau du sol dans la zone racinaire", Mean, NoValueMark, "dS/m", nullptr},
    {"StSalt", 7, 0, "Salinity stress", "Stress de salinité", Mean, NoValueMark, "%", nullptr},
    {"Zgwt", 8, 2, "Depth of the groundwater table (-9.90 if absent)",
     "Profondeur de la nappe phréatique (-9.90 si absente)", Mean, NoValueMark, "m", nullptr},
    {"ECgw", 8, 2, "Electrical conductivity of the groundwater",
     "Conductivité électrique de l'eau de la nappe", Mean, NoValueMark, "dS/m", nullptr},
};

// The heading writes "BioMass" where the legend writes "Biomass"; the legend keeps its own spelling. A run
// line carries the mark where a ratio has no denominator, no day had a canopy, the canopy has died by the
// last day (HI) or the crop gives no dry matter content of its fresh yield.
const rep_OutputColumn Run[RunOut::Count] = {
    {"RunNr", 9, Whole, "Number simulation run", "Numéro de la simulation"},
    {"Day1", 9, Whole, "First day of simulation run", "Premier jour de la simulation"},
    {"Month1", 9, Whole, "First month of simulation run", "Premier mois de simulation"},
    {"Year1", 9, Whole, "First year of simulation run", "Première année de simulation"},
    {"Rain", 9, 0, "Rainfall", "Pluie"},
    {"ETo", 9, 0, "Reference evapotranspiration", "Evapotranspiration de référence"},
    {"GD", 9, 0, "Growing degrees", "Degrés de croissance"},
    {"CO2", 9, 2, "Atmospheric CO2 concentration", "Concentration atmosphérique de CO2"},
    {"Irri", 9, 0, "Water applied by irrigation OR Net irrigation requirement",
     "Eau appliquée par l'irrigation OU Besoin net en eau d'irrigation"},
    {"Infilt", 9, 0, "Infiltrated water in soil profile", "Eau infiltrée dans le profil du sol"},
    {"Runoff", 9, 0, "Water lost by surface runoff", "Eau perdue par ruissellement de surface"},
    {"Drain", 9, 0, "Water drained out of the soil profile", "Eau drainée hors du profil du sol"},
    {"Upflow", 9, 0,
     "Water moved upward from the groundwater table (capillary rise and filling below the table)",
     "Eau remontée de la nappe phréatique (ascension capillaire et remplissage sous la nappe)"},
    {"E", 9, 0, "Soil evaporation", "Evaporation de sol"},
    {"E/Ex", 9, Whole, "Relative soil evaporation (100 E/Ex)", "Evaporation relative de sol (100 E/Ex)", Mean,
     NoValueMark},
    {"Tr", 9, 0, "Total transpiration of crop and weeds",
     "Transpiration totale de la culture et des mauvaises herbes"},
    {"TrW", 9, 0, "Crop transpiration in weed infested field",
     "Transpiration de la culture dans le champ infesté de mauvaises herbes"},
    {"Tr/Trx", 9, Whole, "Relative total transpiration (100 Tr/Trx)",
     "Transpiration totale relative (100 Tr/Trx)", Mean, NoValueMark},
    {"SaltIn", 10, 3, "Salt infiltrated in the soil profile", "Sel infiltré dans le profil du sol"},
    {"SaltOut", 10, 3, "Salt drained out of the soil profile", "Sel drainé du profil du sol"},
    {"SaltUp", 10, 3, "Salt moved upward from the groundwater table", "Sel remonté de la nappe phréatique"},
    {"SaltProf", 10, 3, "Salt stored in the soil profile", "Sel accumulé dans le profil du sol"},
    {"Cycle", 9, Whole, "Length of crop cycle: from germination to maturity (or early senescence)",
     "Durée du cycle de culture: de la germination à la maturité (ou sénescence précoce)", Mean, NoValueMark},
    {"SaltStr", 9, 0, "Average soil salinity stress", "Stress moyen de salinité du sol"},
    {"FertStr", 9, Whole, "Average soil fertility stress", "Stress moyen de fertilité du sol"},
    {"WeedStr", 9, 0, "Average relative cover of weeds", "Couverture relative moyenne des mauvaises herbes"},
    {"TempStr", 9, 0, "Average temperature stress (affecting crop transpiration)",
     "Stress moyen thermique (affectant la transpiration de la culture)"},
    {"ExpStr", 9, 0, "Average leaf expansion stress", "Stress moyen d'expansion des feuilles"},
    {"StoStr", 9, 0, "Average stomatal stress", "Stress moyen stomatique"},
    {"Biomass", 10, 3, "Total above-ground dry biomass",
     "Biomasse sèche totale au-dessus de la surface du sol"},
    {"Brelative", 9, Whole,
     "Relative biomass (Reference: no water, no soil fertility, no soil salinity stress, no weed "
     "infestation)",
     "Biomasse relative (Référence: pas de stress hydrique, de fertilité du sol et de salinité du sol, et "
     "pas "
     "d'infestation de mauvaises herbes)",
     Mean, NoValueMark},
    {"HI", 9, 1,
     "Harvest Index adjusted for failure of pollination, inadequate photosynthesis and water stress",
     "Indice de récolte ajusté pour l'échec de la pollinisation, la photosynthèse inadéquate et le stress "
     "hydrique",
     Mean, NoValueMark},
    {"Y(dry)", 9, 3, "Dry crop yield (HI x Biomass)", "Rendement sec de la culture (HI x Biomass)"},
    {"Y(fresh)", 9, 3, "Fresh crop yield", "Rendement frais de la culture", Mean, NoValueMark},
    {"WPet", 9, 2, "ET Water Productivity for yield part (kg yield produced per m3 water evapotranspired)",
     "Productivité de l'eau pour la partie rendement (kg de rendement produit par m3 d'eau évapotranspirée)"},
    {"Bin", 9, 3, "Total mass of assimilates remobilized from below-ground organs at start of season",
     "Masse totale d'assimilats remobilisés des organes souterrains en début de saison"},
    {"Bout", 9, 3, "Total mass of assimilates stored in below-ground organs at end of season",
     "Masse totale d'assimilats stockés dans des organes souterrains en fin de saison"},
    {"DayN", 9, Whole, "Last day of simulation run", "Dernier jour de la simulation"},
    {"MonthN", 9, Whole, "Last month of simulation run", "Dernier mois de simulation"},
    {"YearN", 9, Whole, "Last year of simulation run", "Dernière année de simulation"},
};

// The harvest file's legend is written apart from its columns (it describes the kinds of line).
const rep_OutputColumn Harvest[HarvestOut::Count] = {
    {"Nr", 6, Whole, nullptr, nullptr},       {"Day", 6, Whole, nullptr, nullptr},
    {"Month", 6, Whole, nullptr, nullptr},    {"Year", 6, Whole, nullptr, nullptr},
    {"DAP", 6, Whole, nullptr, nullptr},      {"Interval", 6, Whole, nullptr, nullptr},
    {"Biomass", 12, 3, nullptr, nullptr},     {"Sum(B)", 10, 3, nullptr, nullptr},
    {"Dry-Yield", 10, 3, nullptr, nullptr},   {"Sum(Y)", 10, 3, nullptr, nullptr},
    {"Fresh-Yield", 10, 3, nullptr, nullptr}, {"Sum(Y)", 10, 3, nullptr, nullptr},
};

} // namespace

// The views point at constant tables that live as long as the program, so a caller may keep one
// without copying it. Their length is the declared size of the array, and this is the limit that
// OutputColumnLine checks against.
std::span<const rep_OutputColumn> CompWCColumns() {
    return CompWC;
}
std::span<const rep_OutputColumn> CompECColumns() {
    return CompEC;
}
// Positions in this view are those of ProfOut. A heading such as "Z" or "E" also occurs in other
// tables, in places with another width, so a position or width found in one table must not be used
// with another.
std::span<const rep_OutputColumn> ProfColumns() {
    return Prof;
}
std::span<const rep_OutputColumn> InetColumns() {
    return Inet;
}
std::span<const rep_OutputColumn> ClimColumns() {
    return Clim;
}
std::span<const rep_OutputColumn> WabalColumns() {
    return Wabal;
}
std::span<const rep_OutputColumn> CropColumns() {
    return Crop;
}
// StSalt has 0 decimals here but is Whole in the crop table. The same stress of 12.7 % is cut to
// 12 there by the cast in Put, while here it goes to AddReal with its fraction intact. SaltTot and
// SaltZ are contents and are averaged; SaltIn, SaltOut and SaltUp are flows and are summed.
std::span<const rep_OutputColumn> SaltColumns() {
    return Salt;
}
// Entries of this table stop after the descriptions where they can, and the fields left out take
// the defaults of rep_OutputColumn. Because the fields are given by position, an entry that needs
// the no-value mark must also spell out Mean before it. No units are given here. The date of the
// first day stands near the start of the line and that of the last day at its end.
std::span<const rep_OutputColumn> RunColumns() {
    return Run;
}
// "Sum(Y)" heads two columns: the first follows Dry-Yield and the second Fresh-Yield. A heading is
// therefore no key to a column of this table, only its position is. All descriptions are null.
std::span<const rep_OutputColumn> HarvestColumns() {
    return Harvest;
}

// Guards both writing methods. It throws logic_error because a wrong column is a mistake in the
// calling code, not in the user's data. It does not move next_; the caller does that once its
// field has been added.
void OutputColumnLine::Expect(int Column) const {
    // The first test catches a column that is skipped, repeated or out of order: with next_ at 3,
    // both 2 and 4 are refused. The range tests catch a write after the last column, where Column
    // equals next_ but no entry exists. The size is cast to int so that the comparison stays
    // signed.
    if (Column != next_ || Column < 0 || Column >= static_cast<int>(columns_.size()))
        throw std::logic_error("an output column was written out of the order of its table");
}

// Adds one value in the width and decimals of its table entry. The caller gives the column as well
// as the value, although next_ already knows it, so that a value left out or swapped in the
// calling code stops the run of calls instead of shifting every later field.
void OutputColumnLine::Put(int Column, double Value) {
    // Must come before the lookup below, since indexing columns_ does not check its range.
    Expect(Column);
    const rep_OutputColumn& c = columns_[static_cast<size_t>(Column)];
    // The cast drops the fraction towards zero: 57.9 is written as 57 and -0.5 as 0. A caller that
    // wants the nearest whole number has to round before calling. The value must also fit in a
    // long long, as the cast is undefined for a NaN or a number outside that range.
    if (c.Decimals < 0)
        line_.AddInt(static_cast<long long>(Value), c.Width);
    else
        line_.AddReal(Value, c.Width, c.Decimals);
    // Comes after the field is added, so if adding it throws, the same column is still the one
    // due.
    ++next_;
}

// Writes one number across the columns First to Last, so that the fields after it keep their place
// on the line. With First equal to Last it fills a single column.
void OutputColumnLine::PutSpanning(int First, int Last, double Value) {
    // Only First has to be the column due; the columns after it are covered by the range test that
    // follows.
    Expect(First);
    // Expect has already shown First to be valid, so with Last not before First and inside the
    // table, every index used in the loop below is valid too.
    if (Last < First || Last >= static_cast<int>(columns_.size()))
        throw std::logic_error("an output field spans columns its table does not hold");
    // The field is as wide as its columns together. For the first three columns of the profile
    // table this is 10 + 9 + 8 = 27 characters.
    int width = 0;
    for (int c = First; c <= Last; ++c)
        width += columns_[static_cast<size_t>(c)].Width;
    // The decimals are those of the last column, so the number ends where that column's own values
    // end, with the same precision: 2 decimals in the example, from Z. There is no integer branch
    // here as in Put, so Last must be a column with 0 or more decimals, not a Whole one.
    line_.AddReal(Value, width, columns_[static_cast<size_t>(Last)].Decimals);
    // Counts all spanned columns as written. After a span of 0 to 2 the column due is 3, and a Put
    // to column 1 or 2 is refused.
    next_ = Last + 1;
}
