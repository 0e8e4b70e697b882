#include "results/OutputColumns.h"

#include <stdexcept>

namespace {

constexpr int Whole = -1;

const rep_OutputColumn Wabal[WabalOut::Count] = {
    {"WCTot", 11, 1, "Water content in total soil profile", "Teneur en eau dans le profil total"},
    {"Rain", 8, 1, "Rainfall", "Pluie"},
    {"Irri", 9, 1, "Water applied by irrigation", "Eau appliquée par l'irrigation"},
    {"Surf", 7, 1, "Stored water on soil surface between bunds",
     "Eau stockée sur la surface du sol entre les diguettes"},
    {"Infilt", 7, 1, "Infiltrated water in soil profile", "Eau infiltrée dans le profil du sol"},
    {"RO", 7, 1, "Surface runoff", "Ruissellement de surface"},
    {"Drain", 9, 1, "Water drained out of the soil profile", "Eau drainée hors du profil du sol"},
    {"CR", 9, 1, "Water moved upward by capillary rise", "Eau remontée par ascension capillaire"},
    {"Zgwt", 8, 2, "Depth of the groundwater table (-9.90 if absent)",
     "Profondeur de la nappe phréatique (-9.90 si absente)"},
    {"Ex", 9, 1, "Maximum soil evaporation", "Evaporation maximale du sol"},
    {"E", 9, 1, "Soil evaporation", "Évaporation du sol"},
    {"E/Ex", 6, 0, "Relative soil evaporation (100 E/Ex)", "Evaporation relative du sol (100 E/Ex)"},
    {"Trx", 9, 1, "Maximum crop transpiration", "Transpiration maximale de la culture"},
    {"Tr", 9, 1, "Total transpiration of crop and weeds",
     "Transpiration totale de la culture et des mauvaises herbes"},
    {"Tr/Trx", 6, 0, "Relative transpiration (100 Tr/Trx)", "Transpiration relative (100 Tr/Trx)"},
    {"ETx", 9, 1, "Maximum evapotranspiration", "Evapotranspiration maximale"},
    {"ET", 8, 1, "Evapotranspiration", "Evapotranspiration"},
    {"ET/ETx", 7, 0, "Relative evapotranspriation (100 ET/ETx)", "Evapotranspiration relative (100 ET/ETx)"},
};

const rep_OutputColumn Crop[CropOut::Count] = {
    {"GD", 8, 1, "Growing degrees", "Degrés de croissance"},
    {"Z", 8, 2, "Effective rooting depth", "Profondeur d'enracinement efficace"},
    {"StExp", 7, Whole, "Percent water stress reducing leaf expansion",
     "Pourcentage de stress hydrique réduisant l'expansion des feuilles"},
    {"StSto", 7, Whole, "Percent water stress inducing stomatal closure",
     "Pourcentage de stress hydrique induisant la fermeture stomatique"},
    {"StSen", 7, 0, "Percent water stress triggering early canopy senescence",
     "Pourcentage de stress hydrique déclenchant la sénescence précoce"},
    {"StSalt", 7, Whole, "Percent salinity stress", "Pourcentage de stress de salinité"},
    {"StWeed", 7, Whole, "Relative cover of weeds", "Couverture relative des mauvaises herbes"},
    {"CC", 8, 1, "Green total Canopy Cover of crop and weeds",
     "Couverture totale verte de la culture et des mauvaises herbes"},
    {"CCw", 8, 1, "Green crop Canopy Cover in weed infested field",
     "Couverture végétale de la culture dans le champ infesté de mauvaises herbes"},
    {"StTr", 7, Whole, "Percent temperature stress affecting crop transpiration",
     "Pourcentage de stress de température affectant la transpiration de la culture"},
    {"Kc(Tr)", 9, 2, "Crop coefficient for transpiration", "Coefficient de transpiration de la culture"},
    {"Trx", 9, 1, "Maximum total transpiration of crop and weeds",
     "Transpiration totale maximale de la culture et des mauvaises herbes"},
    {"Tr", 9, 1, "Total transpiration of crop and weeds",
     "Transpiration totale de la culture et des mauvaises herbes"},
    {"TrW", 9, 1, "Crop transpiration in weed infested field",
     "Transpiration de la culture dans le champ infesté de mauvaises herbes"},
    {"Tr/Trx", 6, 0, "Relative total transpiration of crop and weeds (100 Tr/Trx)",
     "Transpiration totale relative de la culture et des mauvaises herbes (100 Tr/Trx)"},
    {"WP", 8, 1, "Crop water productivity adjusted for CO2, soil fertility and products synthesized",
     "Productivité de l'eau ajustée pour le CO2, la fertilité du sol et les produits synthétisés"},
    {"Biomass", 10, 3, "Total above-ground dry biomass",
     "Biomasse sèche totale au-dessus de la surface du sol"},
    {"HI", 8, 1,
     "Harvest Index adjusted for failure of pollination, inadequate photosynthesis and water stress",
     "Indice de récolte ajusté pour l'échec de la pollinisation, la photosynthèse inadéquate et le stress "
     "hydrique"},
    {"Y(dry)", 9, 3, "Dry crop yield (HI x Biomass)", "Rendement sec de la culture (HI x Biomass)"},
    {"Y(fresh)", 9, 3, "Fresh crop yield", "Rendement frais de la culture"},
    {"Brelative", 9, Whole,
     "Relative biomass (Reference: no water, no soil fertility, no soil salinity stress, no weed "
     "infestation)",
     "Biomasse relative (Référence: pas de stress hydrique, de fertilité du sol et de salinité du sol, et "
     "pas "
     "d'infestation de mauvaises herbes)"},
    {"WPet", 10, 2, "ET Water productivity for yield part (kg yield produced per m3 water evapotranspired)",
     "Productivité de l'eau pour la partie rendement (kg de rendement produit par m3 d'eau évapotranspirée)"},
    {"Bin", 9, 3, "Daily mass of assimilates remobilized from below-ground organs at start of season",
     "Masse journalière d'assimilats remobilisés des organes souterrains en début de saison"},
    {"Bout", 9, 3, "Daily mass of assimilates stored in below-ground organs at end of season",
     "Masse journalière d'assimilats stockés dans des organes souterrains en fin de saison"},
};

// The legend computes the description of the profile's salt, which names the depth of the compartments.
const rep_OutputColumn Salt[SaltOut::Count] = {
    {"SaltIn", 10, 3, "Salt infiltrated in the soil profile", "Sel infiltré dans le profil du sol"},
    {"SaltOut", 10, 3, "Salt drained out of the soil profile", "Sel drainé du profil du sol"},
    {"SaltUp", 10, 3, "Salt moved upward from the groundwater table", "Sel remonté de la nappe phréatique"},
    {"SaltTot", 10, 3, nullptr, nullptr},
    {"SaltZ", 10, 3, "Salt content in the effective root zone",
     "Teneur en sel dans la zone racinaire effective"},
    {"Z", 8, 2, "Effective rooting depth", "Profondeur d'enracinement efficace"},
    {"ECe", 8, 2, "Electrical conductivity of the saturated soil-paste extract from the root zone",
     "Conductivité électrique de l'extrait saturé de la zone racinaire"},
    {"ECsw", 8, 2, "Electrical conductivity of the soil water in the root zone",
     "Conductivité électrique de l'eau du sol dans la zone racinaire"},
    {"StSalt", 7, 0, "Salinity stress", "Stress de salinité"},
    {"Zgwt", 8, 2, "Depth of the groundwater table (-9.90 if absent)",
     "Profondeur de la nappe phréatique (-9.90 si absente)"},
    {"ECgw", 8, 2, "Electrical conductivity of the groundwater",
     "Conductivité électrique de l'eau de la nappe"},
};

// The heading writes "BioMass" where the legend writes "Biomass"; the legend keeps its own spelling.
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
    {"Upflow", 9, 0, "Water moved upward by capillary rise", "Eau remonté par remontée capillaire"},
    {"E", 9, 0, "Soil evaporation", "Evaporation de sol"},
    {"E/Ex", 9, Whole, "Relative soil evaporation (100 E/Ex)", "Evaporation relative de sol (100 E/Ex)"},
    {"Tr", 9, 0, "Total transpiration of crop and weeds",
     "Transpiration totale de la culture et des mauvaises herbes"},
    {"TrW", 9, 0, "Crop transpiration in weed infested field",
     "Transpiration de la culture dans le champ infesté de mauvaises herbes"},
    {"Tr/Trx", 9, Whole, "Relative total transpiration (100 Tr/Trx)",
     "Transpiration totale relative (100 Tr/Trx)"},
    {"SaltIn", 10, 3, "Salt infiltrated in the soil profile", "Sel infiltré dans le profil du sol"},
    {"SaltOut", 10, 3, "Salt drained out of the soil profile", "Sel drainé du profil du sol"},
    {"SaltUp", 10, 3, "Salt moved upward from the groundwater table", "Sel remonté de la nappe phréatique"},
    {"SaltProf", 10, 3, "Salt stored in the soil profile", "Sel accumulé dans le profil du sol"},
    {"Cycle", 9, Whole, "Length of crop cycle: from germination to maturity (or early senescence)",
     "Durée du cycle de culture: de la germination à la maturité (ou sénescence précoce)"},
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
     "d'infestation de mauvaises herbes)"},
    {"HI", 9, 1,
     "Harvest Index adjusted for failure of pollination, inadequate photosynthesis and water stress",
     "Indice de récolte ajusté pour l'échec de la pollinisation, la photosynthèse inadéquate et le stress "
     "hydrique"},
    {"Y(dry)", 9, 3, "Dry crop yield (HI x Biomass)", "Rendement sec de la culture (HI x Biomass)"},
    {"Y(fresh)", 9, 3, "Fresh crop yield", "Rendement frais de la culture"},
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

std::span<const rep_OutputColumn> WabalColumns() {
    return Wabal;
}
std::span<const rep_OutputColumn> CropColumns() {
    return Crop;
}
std::span<const rep_OutputColumn> SaltColumns() {
    return Salt;
}
std::span<const rep_OutputColumn> RunColumns() {
    return Run;
}
std::span<const rep_OutputColumn> HarvestColumns() {
    return Harvest;
}

void OutputColumnLine::Expect(int Column) const {
    if (Column != next_ || Column < 0 || Column >= static_cast<int>(columns_.size()))
        throw std::logic_error("an output column was written out of the order of its table");
}

void OutputColumnLine::Put(int Column, double Value) {
    Expect(Column);
    const rep_OutputColumn& c = columns_[static_cast<size_t>(Column)];
    if (c.Decimals < 0)
        line_.AddInt(static_cast<long long>(Value), c.Width);
    else
        line_.AddReal(Value, c.Width, c.Decimals);
    ++next_;
}

void OutputColumnLine::PutSpanning(int First, int Last, double Value) {
    Expect(First);
    if (Last < First || Last >= static_cast<int>(columns_.size()))
        throw std::logic_error("an output field spans columns its table does not hold");
    int width = 0;
    for (int c = First; c <= Last; ++c)
        width += columns_[static_cast<size_t>(c)].Width;
    line_.AddReal(Value, width, columns_[static_cast<size_t>(Last)].Decimals);
    next_ = Last + 1;
}
