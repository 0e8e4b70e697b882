/*
 * Supplies the texts, units, scales and column numbers that describe the output files, for the
 * legends written into them and for tables that are asked for one parameter by its index. A daily
 * legend is built in memory first: `DescribeDailyOutputs` clears it, sets six fixed rows and adds
 * the rows of the file's column table, after which `WriteDailyLegend` prints it. The seasonal
 * legend skips that step and is appended to the file straight from `RunColumns`. The plot and
 * seasonal tables take their column numbers from the same enums as the column tables. Many texts
 * depend on global state (language, crop, soil profile, weeds, irrigation mode) as it stands at
 * the moment of the call, so that state has to be set first.
 */
#include "results/OutputDescriptions.h"

#include "core/Global.h"
#include "results/OutputColumns.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <cmath>
#include <string_view>
#include <utility>

namespace {

// Returns a `std::string`, not a bare pointer, so that callers can join the chosen text to a depth
// or a unit with `+`.
std::string L(const char* en, const char* fr) {
    return LangText(en, fr);
}

// Symbol and description of a column whose file has no table in OutputColumns.h. It has no width
// or decimals because it serves the legend only.
struct Column {
    const char* Symbol;
    const char* En;
    const char* Fr;
};

// The columns of the evaluation data, from row 7 on.

const Column EvalColumns[] = {
    {"CCsim", "simulated Green Canopy Cover", "couverture verte simulée"},
    {"CCobs", "observed Green Canopy Cover (-9.0 = no field data)",
     "couverture verte observée (-9.0 = pas de données de terrain)"},
    {"CCstd", "standard deviation of observed Green Canopy Cover",
     "écart-type de la couverture verte observée"},
    {"Bsim", "simulated Cumulative biomass", "biomasse cumulée simulée"},
    {"Bobs", "observed Cumulative biomass  (-9.000 = no field data)",
     "biomasse cumulée observée (-9.000 = pas de données de terrain)"},
    {"Bstd", "standard deviation of observed Cumulative biomass",
     "écart-type de la biomasse cumulée observée"},
    {"SWCsim", "simulated Soil Water Content for specified soil depth",
     "teneur en eau du sol simulée pour la profondeur de sol spécifique"},
    {"SWCobs", "observed Soil Water Content for specified soil depth (-9.0 = no field data)",
     "teneur en eau du sol observée pour la profondeur de sol spécifique(-9.0 = pas de données de terrain)"},
    {"SWCstd", "standard deviation of observed Soil Water Content for specified soil depth",
     "écart-type de la teneur en eau du sol observée pour la profondeur de sol spécifique"},
};

// Takes a fixed array, so its length is known while compiling: the nine evaluation columns need
// legend rows 7 to 15, and a table that outgrows the legend stops the build instead of writing
// past its end.
template <size_t N> void FillFromRow7(const Column (&columns)[N], rep_Legend& Legend) {
    static_assert(N <= LegendRowCount - 6);
    for (size_t i = 0; i < N; ++i) {
        SymDescrRec& row = Legend[6 + i];
        row.Symbol = columns[i].Symbol;
        // A null English text leaves the description as it is, which is empty after the reset in
        // `DescribeDailyOutputs`, for the caller to fill in.
        if (columns[i].En != nullptr) row.Description = L(columns[i].En, columns[i].Fr);
    }
}

// The files whose columns are read back keep them in their column tables.
void FillFromRow7(std::span<const rep_OutputColumn> columns, rep_Legend& Legend) {
    // The length of a span is known only at run time, so the loop itself stops at the end of the
    // legend: columns beyond the last row are left out without an error.
    for (size_t i = 0; i < columns.size() && 6 + i < Legend.size(); ++i) {
        SymDescrRec& row = Legend[6 + i];
        row.Symbol = columns[i].Symbol;
        // Columns whose text holds a computed depth have a null description in their table.
        // `DescribeDailyOutputs` writes those rows after this call.
        if (columns[i].En != nullptr) row.Description = L(columns[i].En, columns[i].Fr);
    }
}

// Formats to a width of 10 with two decimals and strips the padding, so that the depth fits inside
// a sentence: 1.5 becomes "1.50".
std::string Depth2(double depth) {
    return rt::Trim(rt::FormatReal(depth, 10, 2));
}

} // namespace

bool IsOutputNoValue(double Value) {
    // The marks come back exactly as written; half a unit of the finest decimal written (3) still tells
    // them from any true value of the columns that hold them, which are never negative.
    return std::abs(Value - OutputNoValue) < 0.0005 || std::abs(Value - OutputNoValueTenths) < 0.0005;
}

// Adds up the thickness of the compartments in use, which gives the lower limit of the "total soil
// profile" named in the legends. With no compartments the result is 0.
double CompartmentsDepth() {
    double depth = 0.0;
    // The second bound keeps the loop inside the limit of `MaxCompartments` even if
    // `NrCompartments` holds a larger number.
    for (int i = 0; i < NrCompartments && i < MaxCompartments; ++i)
        depth += SoilCompartments[i].Thickness;
    return depth;
}

// Tells whether the crop can reach its maximum rooting depth in this profile. Both depths are
// compared as whole thousandths, so that differences from conversion or arithmetic do not count:
// 1.2 and 1.2004 both give 1200 and match, while 1.2 and 1.15 (1200 and 1150) do not.
bool CropZmaxFitsProfile() {
    return rt::Round(1000.0 * static_cast<double>(SoilProfile.ProfileRootLimit)) ==
           rt::Round(1000.0 * Crop.Zmax);
}

// Gives the crop's own depth when the two agree and the limit of the profile otherwise. The legend
// of "Prof.OUT" makes the same choice for its Zx when it describes a single run, so the two have
// to change together.
double MaxEffectiveRootDepth() {
    return CropZmaxFitsProfile() ? Crop.Zmax : static_cast<double>(SoilProfile.ProfileRootLimit);
}

// Fills the legend for one kind of daily file. The fixed rows take indexes 0 to 5 and the file's
// columns start at index 6, which is the "row 7" of the helpers. `SeveralRuns` matters only for
// the profile file, where one depth cannot stand for all runs.
void DescribeDailyOutputs(int Kind, rep_Legend& Legend, bool SeveralRuns) {
    // Every row is emptied first, because an empty symbol marks the end of the legend when it is
    // written: a row left over from an earlier kind would be printed as if it belonged to this
    // file.
    for (SymDescrRec& row : Legend)
        row = SymDescrRec{};

    Legend[0] = {"DAP", L("Days after planting", "Jours après plantation")};
    Legend[1] = {"Stage", L("0: before/after planting", "stade 0: avant/après plantation")};
    Legend[2] = {"Stage",
                 L("1: emergence or transplant recovery", "stade 1: émergence ou récupération (repiquage)")};
    Legend[3] = {"Stage", L("2: vegetative stage", "stade 2: stade végétatif")};
    Legend[4] = {"Stage", L("3: flowering", "stade 3: floraison")};
    Legend[5] = {"Stage",
                 L("4: yield formation and ripening", "stade 4: formation et maturation du rendement")};

    // Computed before the switch because both the profile and the salt legend name this depth.
    const std::string thickness = Depth2(CompartmentsDepth());
    switch (Kind) {
    case OutputKindProf: {
        FillFromRow7(ProfColumns(), Legend);
        // Index 6 is the first column of the table (`ProfOut::WCTot`) and index 7 the second
        // (`ProfOut::WrZx`). These assignments must come after `FillFromRow7` and rely on the
        // order of the enum: a column put in front of them would move the texts to the wrong rows.
        Legend[6].Description = L("Water content in total soil profile (layer: 0.00 - ",
                                  "Teneur en eau dans le profil total (couche: 0.00 - ") +
                                thickness + " m)";
        // The runs of a file may root to different depths; each run's heading names its own.
        std::string Zx;
        // This test comes first, since the crop and profile held in memory describe one run only
        // and their depth could be wrong for the other runs of the file.
        if (SeveralRuns)
            Zx = L("Zx given in the heading of each run)", "Zx donnée dans l'en-tête de chaque simulation)");
        else if (CropZmaxFitsProfile())
            Zx = "Zx = " + Depth2(Crop.Zmax) + " m)";
        else
            Zx = "Zx = " + Depth2(SoilProfile.ProfileRootLimit) +
                 L(" m - maximum in profile (restricted layers)",
                   " m - maximum de profil (couches restreintes)");
        Legend[7].Description = L("Water content in maximum effective root zone (",
                                  "Teneur en eau dans la zone maximale des racines efficace (") +
                                Zx;
        break;
    }
    case OutputKindWabal:
        FillFromRow7(WabalColumns(), Legend);
        break;
    case OutputKindCrop:
        FillFromRow7(CropColumns(), Legend);
        break;
    case OutputKindSalt:
        FillFromRow7(SaltColumns(), Legend);
        // Index 9 is 6 plus `SaltOut::SaltTot` (3). The index has to move if a column is added
        // before that one.
        Legend[9].Description = L("Salt content in the total soil profile (layer: 0.00 - ",
                                  "Teneur en sel dans le profil total du sol (couche: 0.00 - ") +
                                thickness + " m)";
        break;
    case OutputKindInet:
        FillFromRow7(InetColumns(), Legend);
        break;
    case OutputKindEvalData:
        FillFromRow7(EvalColumns, Legend);
        break;
    case OutputKindClim:
        FillFromRow7(ClimColumns(), Legend);
        break;
    case OutputKindHarvest:
        // The harvest file has its own vocabulary, in English whatever the language.
        Legend[1] = {"Interval", "Number of days between events"};
        Legend[2] = {"Nr = 0", "At start of season"};
        Legend[3] = {"Nr = 1 to n", "Harvest event"};
        // The number is written out as text here and equals `HarvestClosingLineNr`: if that
        // constant changes, this row has to change with it.
        Legend[4] = {"Nr = 9999", "At end of season"};
        // Removes the row of stage 4 set above. The harvest legend thus ends after five rows, of
        // which only the first, "DAP", is kept from the fixed ones and follows the language.
        Legend[5] = SymDescrRec{};
        break;
    // A kind without a case of its own keeps the six fixed rows and gets no column rows.
    default:
        break;
    }
}

// Pads the symbol to 11 characters so that the colons stand under each other. "Nr = 1 to n" fills
// these 11 exactly, and "DAP" gets 8 blanks behind it.
std::string LegendLine(const SymDescrRec& Row) {
    return rt::PadRight(rt::Trim(Row.Symbol), 11) + "  : " + rt::Trim(Row.Description);
}

// Writes at the current position of a file the caller has opened, and leaves it open. The legend
// is set off by a blank line before its title and one after it.
void WriteDailyLegend(rt::TextWriter& File, int Kind, bool SeveralRuns) {
    rep_Legend legend;
    DescribeDailyOutputs(Kind, legend, SeveralRuns);
    File.WriteLn();
    File.WriteLn(L("Legend", "Légende"));
    File.WriteLn();
    for (const SymDescrRec& row : legend) {
        // The first row without a symbol ends the legend, so the filled rows have to follow each
        // other without a gap.
        if (rt::Trim(row.Symbol).empty()) break;
        File.WriteLn(LegendLine(row));
    }
}

namespace {

// Run.OUT heads its dates in the chosen language: its legend names each column as the head above it does.
std::string SeasonalSymbol(const rep_OutputColumn& c) {
    // The key is a `string_view`, so the comparison below is one of characters and not of
    // pointers. Only the six date headings differ; any other symbol is returned as the table has
    // it, in either language.
    static constexpr std::pair<std::string_view, const char*> French[] = {
        {"Day1", "Jour1"}, {"Month1", "Mois1"}, {"Year1", "Année1"},
        {"DayN", "JourN"}, {"MonthN", "MoisN"}, {"YearN", "AnnéeN"}};
    if (Language == 1)
        for (const auto& [en, fr] : French)
            if (c.Symbol == en) return fr;
    return c.Symbol;
}

} // namespace

// Appends the legend to a seasonal file that must already exist; a missing file raises
// `rt::InOutError` before anything is written. Both texts of a column go to `L` without the test
// for null that `FillFromRow7` makes, so an entry of `RunColumns` needs its description in both
// languages.
void DescribeSeasonalOutputs(const std::string& FileName) {
    // Appending would quietly create a file that holds nothing but a legend.
    if (!rt::FileExists(FileName)) throw rt::InOutError(FileName, 0, "cannot open the file for appending");
    rt::TextWriter f(FileName, rt::TextWriter::Mode::Append);
    f.WriteLn();
    f.WriteLn(L("Legend", "Légende"));
    f.WriteLn();
    // The rows follow the order of the table, which is that of the columns in the file. Here the
    // description follows the padded symbol directly, without the colon of the daily legends.
    for (const rep_OutputColumn& c : RunColumns())
        f.WriteLn(rt::PadRight(SeasonalSymbol(c), 11) + L(c.En, c.Fr));
    f.Close();
}

namespace {

// A row of the parameter plot table. A null unit leaves the caller's unit; the French symbol or unit
// is null where it is the English one.
struct PlotRow {
    // Place within the row's own group, not in the whole table: it starts again at 0 with each
    // group.
    int Position;
    const char* SymbolEn;
    const char* SymbolFr;
    const char* NameEn;
    const char* NameFr;
    const char* UnitEn;
    const char* UnitFr;
    // Upper limit and step of the scale, handed to the caller unchanged. They belong to the row
    // and not to the column: the daily CR has 500 and 1, its running sum 9000 and 100.
    int ScaleLimit;
    int ScaleStep;
    // The 1-based column in the daily file, leading day columns included: `WabalOut::CR` is 7, so
    // the column is 5 + 1 + 7 = 13.
    int Column;
    // Tells a running sum from the daily value. Rows 0 and 1 both name column 13, and only this
    // flag sets them apart.
    bool Cumulative;
};

// The index of a row is the parameter's number, and `PlotParameterTable` derives the group from
// it: 0 to 20 water balance, 21 to 32 crop, 33 to 43 salt, 44 to 49 stress. A row put in or taken
// out shifts all that follow, so the limits there and the special cases 23, 24 and 30 must be
// adjusted too.
const PlotRow PlotRows[50] = {
    // CR is all the water the groundwater gives the profile: capillary rise and the filling of the
    // compartments below a water table inside it.
    {0, "CR", nullptr, "Upflow from groundwater", "Remontée de la nappe", nullptr, nullptr, 500, 1,
     ColumnNr(WabalOut::CR), false},
    {1, "Sum(CR)", "Somme(CR)", "Upflow from groundwater (cumulative)", "Remontée de la nappe (cumulée)",
     "mm", nullptr, 9000, 100, ColumnNr(WabalOut::CR), true},
    {2, "Drain", "Drainage", "Deep percolation", "Percolation profonde", nullptr, nullptr, 500, 1,
     ColumnNr(WabalOut::Drain), false},
    {3, "Sum(Drain)", "Somme(Drain)", "Deep percolation (cumulative)", "Percolation profonde (cumulative)",
     "mm", nullptr, 9000, 100, ColumnNr(WabalOut::Drain), true},
    {4, "Zgwt", "Aquifère", "Depth groundwater table", "Profondeur de la nappe phréatique", "m", nullptr, 10,
     1, ColumnNr(WabalOut::Zgwt), false},
    {5, "ET", nullptr, "Evapotranspiration (Soil evaporation and Crop transpiration)",
     "Evapotranspiration (Evaporation du sol et transpiration de la culture)", nullptr, nullptr, 20, 1,
     ColumnNr(WabalOut::ET), false},
    {6, "Sum(ET)", "Somme(ET)", "Evapotranspiration (cumulative)", "Evapotranspiration (cumulative)", "mm",
     nullptr, 9000, 100, ColumnNr(WabalOut::ET), true},
    {7, "ETx", nullptr, "Maximum evapotranspiration (well watered soil and wet soil surface)",
     "Evapotranspiration maximale (sol bien arrosé et surface de sol humide)", nullptr, nullptr, 20, 1,
     ColumnNr(WabalOut::ETx), false},
    {8, "ET/ETx", nullptr, "Evapotranspiration (relative)", "Evapotranspiration (relative)", "%", nullptr,
     100, 1, ColumnNr(WabalOut::ETETx), false},
    {9, "Inf", nullptr, "Infiltrated water in soil profile", "Eau infiltrée dans le profil du sol", nullptr,
     nullptr, 500, 1, ColumnNr(WabalOut::Infilt), false},
    {10, "Sum(Inf)", "Somme(Inf)", "Infiltrated water (cumulative)", "Eau infiltrée (cumulative)", "mm",
     nullptr, 9000, 100, ColumnNr(WabalOut::Infilt), true},
    {11, "Irri", nullptr, "Irrigation", "Irrigation", nullptr, nullptr, 500, 10, ColumnNr(WabalOut::Irri),
     false},
    {12, "Sum(Irri)", "Somme(Irri)", "Irrigation (cumulative)", "Irrigation (cumulative)", "mm", nullptr,
     9000, 100, ColumnNr(WabalOut::Irri), true},
    {13, "Rain", "Pluie", "Rainfall", "Précipitations", nullptr, nullptr, 500, 10, ColumnNr(WabalOut::Rain),
     false},
    {14, "Sum(Rain)", "Somme(Pluie)", "Rainfall (cumulative)", "Précipitations (cumulatives)", "mm", nullptr,
     9000, 100, ColumnNr(WabalOut::Rain), true},
    {15, "Evap", nullptr, "Soil evaporation", "Evaporation du sol", nullptr, nullptr, 20, 1,
     ColumnNr(WabalOut::E), false},
    {16, "Sum(E)", "Somme(E)", "Soil evaporation (cumulative)", "Evaporation du sol (cumulative)", "mm",
     nullptr, 9000, 100, ColumnNr(WabalOut::E), true},
    {17, "Ex", nullptr, "Maximum soil evaporation (wet soil surface)",
     "Evaporation maximale du sol (surface du sol humide)", nullptr, nullptr, 20, 1, ColumnNr(WabalOut::Ex),
     false},
    {18, "E/Ex", nullptr, "Soil evaporation (relative)", "Evaporation du sol (relative)", "%", nullptr, 100,
     1, ColumnNr(WabalOut::EEx), false},
    {19, "Runoff", "RO", "Surface runoff", "Ruissellement de surface", nullptr, nullptr, 500, 10,
     ColumnNr(WabalOut::RO), false},
    {20, "Sum(RO)", "Somme(RO)", "Surface runoff (cumulative)", "Ruissellement de surface (cumulatif)", "mm",
     nullptr, 9000, 100, ColumnNr(WabalOut::RO), true},
    {0, "Biomass", "Biomasse", "Total above-ground dry biomass",
     "Biomasse sèche totale au-dessus de la surface du sol", "ton/ha", "tonne/ha", 100, 1,
     ColumnNr(CropOut::Biomass), false},
    {1, "B(rel)", nullptr, "Biomass produced (relative)", "Biomasse produite (relative)", "%", nullptr, 100,
     1, ColumnNr(CropOut::Brelative), false},
    // Rows 23 and 24 take their names from the weeds of the field (below).
    {2, "Sum(Tr)", "Somme(Tr)", nullptr, nullptr, "mm", nullptr, 9000, 100, ColumnNr(CropOut::Tr), true},
    {3, "Tr/Trx", nullptr, nullptr, nullptr, "%", nullptr, 100, 1, ColumnNr(CropOut::TrTrx), false},
    {4, "GDD", nullptr, "Growing degrees per day", "Degrés de croissance par jour", "°C-day", "°C-jour", 100,
     1, ColumnNr(CropOut::GD), false},
    {5, "HI", nullptr, "Harvest Index", "Indice de récolte", "%", nullptr, 100, 1, ColumnNr(CropOut::HI),
     false},
    {6, "Z", nullptr, "Effective rooting depth", "Profondeur d'enracinement (efficace)", "m", nullptr, 10, 1,
     ColumnNr(CropOut::Z), false},
    {7, "WP", nullptr, "Water productivity", "Productivité de l'eau ", "g/m2", nullptr, 40, 1,
     ColumnNr(CropOut::WP), false},
    {8, "Y(dry)", "Y(sec)", "Dry crop yield ", "Rendement sec", "ton/ha", "tonne/ha", 200, 2,
     ColumnNr(CropOut::YDry), false},
    // Row 30 depends on the dry matter content of the fresh yield (below).
    {9, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, false},
    {10, "Bin", nullptr, "daily mass of assimilates remobilized from below-ground organs",
     "masse journalière d'assimilats remobilisés des organes souterrains", "kg/ha", nullptr, 2000, 50,
     ColumnNr(CropOut::Bin), false},
    {11, "Bout", nullptr, "daily mass of assimilates stored in below-ground organs",
     "masse journalière d'assimilats stockés dans les organes souterrains", "kg/ha", nullptr, 2000, 50,
     ColumnNr(CropOut::Bout), false},
    {0, "SaltIn", "SelIn", "Salt infiltrated in the soil profile", "Sel infiltré dans le profil", "ton/ha",
     "tonne/ha", 50, 1, ColumnNr(SaltOut::SaltIn), false},
    {1, "Sum(Sin)", "Somme(Sin)", "Salt infiltrated in the soil profile (cumulative)",
     "Sel infiltré dans le profil (cumulatif)", "ton/ha", "tonne/ha", 100, 5, ColumnNr(SaltOut::SaltIn),
     true},
    {2, "SaltOut", "SelOut", "Salt drained out of the soil profile", "Sel drainé hors du profil", "ton/ha",
     "tonne/ha", 50, 1, ColumnNr(SaltOut::SaltOut), false},
    {3, "Sum(Sout)", "Somme(Sout)", "Salt drained out of the soil profile (cumulative)",
     "Sel drainé hors du profil (cumulatif)", "ton/ha", "tonne/ha", 100, 5, ColumnNr(SaltOut::SaltOut), true},
    {4, "SaltUp", "SelUp", "Salt moved upward from groundwater table", "Sel provenant de la nappe phréatique",
     "ton/ha", "tonne/ha", 50, 1, ColumnNr(SaltOut::SaltUp), false},
    {5, "Sum(Sup)", "Somme(Sup)", "Salt moved upward from groundwater table (cumulative)",
     "Sel déplacé vers le haut (cumulatif)", "ton/ha", "tonne/ha", 100, 5, ColumnNr(SaltOut::SaltUp), true},
    {6, "SaltTot", "SelTot", "Salt stored in total soil profile", "Sel stocké dans le profil du sol",
     "ton/ha", "tonne/ha", 100, 2, ColumnNr(SaltOut::SaltTot), false},
    {7, "SaltZ", "SelZ", "Salt stored in effective root zone", "Sel stocké dans la zone racinaire", "ton/ha",
     "tonne/ha", 100, 2, ColumnNr(SaltOut::SaltZ), false},
    {8, "ECe", nullptr, "EC of the saturated soil-paste extract from the root zone",
     "Conductivité électrique de l'extrait de saturation du sol de la zone racinaire", "dS/m", nullptr, 100,
     1, ColumnNr(SaltOut::ECe), false},
    {9, "ECsw", nullptr, "EC of the soil water in the root zone",
     "Conductivité électrique de l'eau du sol dans la zone racinaire", "dS/m", nullptr, 200, 2,
     ColumnNr(SaltOut::ECsw), false},
    {10, "ECgw", "ECnappe", "EC of the groundwater", "Conductivité électrique de la nappe phréatique", "dS/m",
     nullptr, 200, 1, ColumnNr(SaltOut::ECgw), false},
    {0, "StExp", nullptr, "Water stress reducing canopy expansion",
     "Stress hydrique réduisant l'expansion de la canopée", "%", nullptr, 100, 1, ColumnNr(CropOut::StExp),
     false},
    {1, "StSto", nullptr, "Water stress inducing stomatal closure",
     "Stress hydrique induisant la fermeture stomatique", "%", nullptr, 100, 1, ColumnNr(CropOut::StSto),
     false},
    {2, "StSen", nullptr, "Water stress triggering early canopy senescence",
     "Stress hydrique déclenchant la sénescence précoce de la canopée", "%", nullptr, 100, 1,
     ColumnNr(CropOut::StSen), false},
    {3, "StTr", nullptr, "Cold stress affecting crop transpiration",
     "Stress du froid affectant la transpiration de la culture", "%", nullptr, 100, 1,
     ColumnNr(CropOut::StTr), false},
    {4, "StSalt", "StSel", "Salinity stress affecting development and production",
     "Stress de salinité affectant le développement et la production", "%", nullptr, 100, 1,
     ColumnNr(CropOut::StSalt), false},
    {5, "StWeed", "StHerb", "Weed infestation (Relative cover)",
     "Infestation par les mauvaises herbes (couverture relative des mauvaises herbes)", "%", nullptr, 100, 1,
     ColumnNr(CropOut::StWeed), false},
};

// Falls back on the English text where the French one is null, so a table row states a French
// symbol or unit only where it differs. The English text itself must not be null.
const char* Either(const char* en, const char* fr) {
    return LangText(en, fr != nullptr ? fr : en);
}

// Text of one seasonal parameter. It holds no column number, because `SeasonalParameterColumn`
// computes that from the position of the row.
struct SeasonalRow {
    const char* SymbolEn;
    const char* SymbolFr;
    const char* NameEn;
    const char* NameFr;
    const char* UnitEn;
    const char* UnitFr;
};

// The rows must keep the order of `RunOut::Column` from `Rain` to `WPet`, since index and column
// are tied by that order alone: row 25, Biomass, belongs to column 5 + 25 = 30, which is
// `RunOut::Biomass` (29) counted from 1. The units end in a blank, which is passed on to the
// caller.
const SeasonalRow SeasonalRows[31] = {
    {"Rain", "Pluie", "Rainfall", "Précipitations", "mm ", nullptr},
    {"ETo", nullptr, "Reference evapotranspiration", "Evapotranspiration de référence", "mm ", nullptr},
    {"GD", nullptr, "Growing degrees", "Degrés de croissance", "°C ", nullptr},
    {"CO2", nullptr, "Atmospheric CO2 concentration", "Concentration de CO2 dans l'atmosphère", "ppm ",
     nullptr},
    {"Irri", nullptr, "Irrigation", "Irrigation", "mm ", nullptr}, // net-requirement mode: below
    {"Inf", nullptr, "Infiltrated water in the soil profile", "Eau infiltrée dans le profil du sol", "mm ",
     nullptr},
    {"RO", nullptr, "Water lost by surface runoff", "Eau perdue par le ruissellement de surface", "mm ",
     nullptr},
    {"Drain", nullptr, "Water drained out of the soil profile", "Eau drainée hors du profil du sol", "mm ",
     nullptr},
    {"CR", nullptr,
     "Water moved upward from the groundwater table (capillary rise and filling below the table)",
     "Eau remontée de la nappe phréatique (ascension capillaire et remplissage sous la nappe)", "mm ",
     nullptr},
    {"Evap", nullptr, "Soil evaporation", "Evaporation de sol", "mm ", nullptr},
    {"E/Ex", nullptr, "Relative soil evaporation", "Evaporation relative de sol", "% ", nullptr},
    {"Tr", nullptr, "Total transpiration", "Transpiration totale", "mm ", nullptr},
    {"Trw", nullptr, "Crop transpiration by weed infestation",
     "Transpiration de la culture dans le champ infesté de mauvaises herbes", "mm ", nullptr},
    {"Tr/Trx", nullptr, "Relative total transpiration", "Transpiration totale relative ", "% ", nullptr},
    {"SaltIN", "SelIN", "Salt infiltrated in the soil profile", "Sel infiltré dans le profil du sol",
     "ton/ha ", "tonne/ha "},
    {"SaltOUT", "SelOUT", "Salt drained out of the soil profile", "Sel drainé du profil du sol", "ton/ha ",
     "tonne/ha "},
    {"SaltUP", "SelUP", "Salt moved upward from groundwater table",
     "Sel déplacé vers le haut de la nappe phréatique", "ton/ha ", "tonne/ha "},
    {"SaltProf", "SelProf", "Stored salt in the soil profile", "Sel stocké dans le profil du sol", "ton/ha ",
     "tonne/ha "},
    {"Cycle", nullptr, "Length of crop cycle", "Durée du cycle de culture", "day ", nullptr},
    {"SaltStr", "SelStr", "Average soil salinity stress", "Stress moyen de salinité du sol", "% ", nullptr},
    {"FertStr", nullptr, "Average soil fertiltiy stress", "Stress moyen de fertilité du sol", "% ", nullptr},
    {"WeedStr", nullptr, "Average relative cover of weeds",
     "Couverture relative moyenne des mauvaises herbes", "% ", nullptr},
    {"TempStr", nullptr, "Average temperature stress", "Stress moyen thermique", "% ", nullptr},
    {"ExpStr", nullptr, "Average leaf expansion stress", "Stress moyen d'expansion des feuilles", "% ",
     nullptr},
    {"StoStr", nullptr, "Average stomatal stress", "Stress moyen stomatique", "% ", nullptr},
    {"Biomass", "Biomasse", "Total above-ground dry biomass",
     "Biomasse sèche totale au-dessus de la surface du sol", "ton/ha ", "tonne/ha "},
    {"Brelative", nullptr,
     "Relative biomass (Reference: no water, no soil fertility, no soil salinity stress, and no weed "
     "infestation)",
     "Biomasse relative (Référence: pas de stress hydrique, de fertilité du sol et de salinité du sol, et "
     "pas "
     "d'infestation de mauvaises herbes)",
     "% ", nullptr},
    {"HI", nullptr,
     "Harvest Index adjusted for failure of pollination, inadequate photosynthesis and water stress",
     "Indice de récolte ajusté pour l'échec de la pollinisation, la photosynthèse inadéquate et le stress "
     "hydrique",
     "% ", nullptr},
    {"Y(dry)", "Y(sec)", "Dry crop yield", "Rendement sec de la culture", "ton/ha ", "tonne/ha "},
    {"Y(fresh)", "Y(frais)", "Fresh crop yield", "Rendement frais de la culture", "ton/ha ", "tonne/ha "},
    {"WP(ET)", nullptr, "ET water productivity for yield part",
     "Productivité de l'eau (ET) pour la partie rendement", "kg/m3 ", nullptr},
};

} // namespace

// Looks up one plot parameter. Several outputs are changed only in some cases: `WaterGroup` is
// only ever cleared, `SaltGroup`, `StressGroup` and `Cumulative` are only ever set, and `Unit` may
// stay as it was. The caller therefore has to give them their starting values before each call,
// `WaterGroup` true and the other flags false, or the result of an earlier call shows through.
void PlotParameterTable(int Index, bool& WaterGroup, bool& SaltGroup, int& Column, int& ScaleStep,
                        int& ScaleLimit, std::string& Name, std::string& Unit, std::string& Symbol,
                        int& ListPosition, bool& Cumulative, bool& StressGroup) {
    // An index outside the table leaves all outputs as the caller set them, the group flags
    // included.
    if (Index < 0 || Index > 49) return;
    // The crop rows, 21 to 32, have no flag of their own: they are recognised by `WaterGroup`
    // being cleared while neither of the other two group flags is set.
    if (Index >= 21) WaterGroup = false;
    if (Index >= 33 && Index <= 43) SaltGroup = true;
    if (Index >= 44) StressGroup = true;

    const PlotRow& row = PlotRows[Index];
    ListPosition = row.Position;
    // Handled apart and left by its own return, because the table row holds null texts and a zero
    // scale that the general code below must not hand out.
    if (Index == 30) {
        const int dryMatter = Crop.FreshYieldDryMatter;
        Unit = L("ton/ha", "tonne/ha");
        // Guards the division below as well: a dry matter content of zero or less takes the other
        // branch.
        if (dryMatter > 0) {
            Symbol = L("Y(fresh)", "Y(frais)");
            Name = L("Fresh crop yield", "Rendement frais");
            // Turns the limit of 200 for dry yield into fresh weight by dividing by the dry
            // fraction. With 20 % dry matter this gives 200 / 0.2 = 1000 with a step of 5; with 90
            // % it gives 222 with a step of 2.
            ScaleLimit = static_cast<int>(rt::Round(200.0 / (dryMatter / 100.0)));
            ScaleStep = dryMatter < 50 ? 5 : 2;
            Column = ColumnNr(CropOut::YFresh);
        } else {
            // Without a dry matter content (-9) only the dry yield exists.
            Symbol = L("Y(dry)", "Y(sec)");
            Name = L("Dry crop yield (dry matter content not specified)",
                     "Rendement sec (teneur en matière sèche pas spécifée)");
            ScaleLimit = 200;
            ScaleStep = 2;
            // The parameter stays in the list but reads the dry yield column (24) in place of the
            // fresh yield column (25).
            Column = ColumnNr(CropOut::YDry);
        }
        return;
    }

    Symbol = Either(row.SymbolEn, row.SymbolFr);
    if (Index == 23 || Index == 24) {
        // Weeds change only the wording, from crop to total transpiration. The symbol, scale and
        // column are the same in both cases. The names must be set here because the table holds
        // null for these two rows.
        const bool weeds = FieldManagement.WeedCoverClosure >= 1;
        if (Index == 23)
            Name = weeds ? L("Total transpiration (cumulative)", "Transpiration totale (cumulative)")
                         : L("Crop transpiration (cumulative)", "Transpiration de la culture (cumulative)");
        else
            Name = weeds ? L("Total transpiration (relative)", "Transpiration totale (relative)")
                         : L("Crop transpiration (relative)", "Transpiration de la culture (relative)");
    } else {
        Name = L(row.NameEn, row.NameFr);
    }
    // The daily water amounts have no unit in the table, so what the caller put in `Unit` remains.
    // Their running sums state "mm" themselves.
    if (row.UnitEn != nullptr) Unit = Either(row.UnitEn, row.UnitFr);
    ScaleLimit = row.ScaleLimit;
    ScaleStep = row.ScaleStep;
    Column = row.Column;
    // Set only for running sums and never cleared here.
    if (row.Cumulative) Cumulative = true;
}

// Gives the 1-based column in "Run.OUT" of a seasonal parameter: index 0 (Rain) is column 5 and
// index 30 (WP(ET)) column 35. The index is not checked, so it has to be within 0 to 30, the range
// that `SeasonalParameterTable` accepts.
int SeasonalParameterColumn(int Index) {
    return ColumnNr(RunOut::Rain) + Index;
}

// Looks up the texts of one seasonal parameter; an index outside the table leaves the three
// strings untouched. The two adjustments come after the general assignment because they replace
// parts of it.
void SeasonalParameterTable(int Index, std::string& Symbol, std::string& Description, std::string& Unit) {
    if (Index < 0 || Index > 30) return;
    const SeasonalRow& row = SeasonalRows[Index];
    Symbol = Either(row.SymbolEn, row.SymbolFr);
    Description = L(row.NameEn, row.NameFr);
    Unit = Either(row.UnitEn, row.UnitFr);
    // In this mode the irrigation column is presented as a net requirement. Only symbol and
    // description change: the unit of the row still holds, and the column remains that of index 4.
    if (Index == 4 && IrrigationMode == IrrigationNetRequirement) {
        Symbol = "Inet";
        Description = L("Net irrigation requirement", "Besoin net en eau d'irrigation");
    }
    // Only the description of the dry yield is extended when the crop has no dry matter content
    // (-9). The row of the fresh yield, index 29, is returned as it stands in the table.
    if (Index == 28 && Crop.FreshYieldDryMatter == -9)
        Description =
            L("Dry crop yield (dry matter content of fresh yield not specified)",
              "Rendement sec de la culture (teneur en matière sèche du rendement frais pas spécifée)");
}

// Pairs each output file with whether it is saved. The flags are numbered from 1; 11 and 14 stand
// for no file but switch a whole group, so a file of the group counts as saved only if its own
// flag and the group's are both set. With flag 3 on and flag 11 off, "Crop.OUT" is reported as not
// saved. "Run.OUT" depends on flag 1 alone.
std::array<SavedOutputFile, 12> SavedOutputFiles(const std::array<bool, NrOutputFiles>& Flags) {
    // Converts the 1-based number to an array index; number 0 would wrap round to a huge index, so
    // callers start at 1.
    const auto flag = [&](int n) { return Flags[static_cast<size_t>(n - 1)]; };
    const bool daily = flag(11), evaluation = flag(14);
    return {{{"Run.OUT", flag(1)},
             {"Clim.OUT", daily && flag(2)},
             {"Crop.OUT", daily && flag(3)},
             {"Wabal.OUT", daily && flag(4)},
             {"Prof.OUT", daily && flag(5)},
             {"Salt.OUT", daily && flag(6)},
             {"CompWC.OUT", daily && flag(7)},
             {"CompEC.OUT", daily && flag(8)},
             {"Inet.OUT", daily && flag(9)},
             {"Harvest.OUT", daily && flag(10)},
             {"EvalData.OUT", evaluation && flag(12)},
             {"EvalStat.OUT", evaluation && flag(13)}}};
}
