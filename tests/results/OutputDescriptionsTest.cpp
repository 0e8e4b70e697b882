/*
 * Checks the texts that explain the program's outputs: the legends of the daily and seasonal files
 * and the tables that describe plot and seasonal parameters. The functions fill arguments passed
 * by reference or write to a file, and their wording follows globals such as Language, Crop,
 * SoilProfile, FieldManagement and IrrigationMode, which a test sets just before the call.
 * Arguments start with recognisable values, so that a test can tell what a function set from what
 * it left alone. The last seasonal legend test also compares the legend with the column heads that
 * CreateRunFile writes.
 */
#include "results/OutputDescriptions.h"
#include "core/Global.h"
#include "engine/SeasonOutputs.h"
#include "runtime/InOutError.h"
#include "runtime/TextFile.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>

#include <string>
#include <vector>

namespace {

// The rows of a legend up to the first one without a symbol.
std::vector<SymDescrRec> Rows(int kind) {
    rep_Legend legend;
    // Every row starts with old text, so a row that DescribeDailyOutputs neither fills nor clears
    // shows up in the second loop.
    legend.fill({"stale", "left from before"});
    DescribeDailyOutputs(kind, legend);
    std::vector<SymDescrRec> rows;
    size_t r = 0;
    for (; r < legend.size() && !legend[r].Symbol.empty(); ++r)
        rows.push_back(legend[r]);
    // Goes on from the r where the first loop stopped. The rest must be empty in both fields, or
    // text from a legend described earlier would appear below a shorter one.
    for (; r < legend.size(); ++r)
        EXPECT_TRUE(legend[r].Symbol.empty() && legend[r].Description.empty())
            << "kind " << kind << " row " << r + 1;
    return rows;
}

// Two compartments of 0.3 and 0.45 m under a crop rooting to 0.75 m.
void SetProfile(float rootLimit) {
    // The thicknesses add up to 0.3 + 0.45 = 0.75 m, the depth the legend prints for the whole
    // profile. NrCompartments has to match, as it says how many compartments count.
    NrCompartments = 2;
    SoilCompartments[0].Thickness = 0.3;
    SoilCompartments[1].Thickness = 0.45;
    // With 0.75 the roots reach the crop's full depth; a smaller limit such as 0.6 makes the
    // profile the restriction and changes the text.
    SoilProfile.ProfileRootLimit = rootLimit;
    Crop.Zmax = 0.75;
}

TEST(DailyLegends, EveryKindHasItsRowCountAfterDapAndTheStages) {
    struct Case {
        int kind;
        size_t rows;
        const char* last;
    };
    // The first six rows are common to the kinds listed: DAP and the stages 0 to 4. Kinds 4 and -9
    // have nothing of their own and give just those six, so an unknown kind still yields a usable
    // legend.
    for (const Case& c : std::vector<Case>{{1, 6, "Stage"},
                                           {10, 6, "Stage"},
                                           {2, 16, "Wr(PWP)"},
                                           {3, 24, "ET/ETx"},
                                           {5, 30, "Bout"},
                                           {6, 17, "ECgw"},
                                           {8, 11, "Inet"},
                                           {11, 15, "SWCstd"},
                                           {12, 12, "CO2"},
                                           {4, 6, "Stage"},
                                           {-9, 6, "Stage"}}) {
        const std::vector<SymDescrRec> rows = Rows(c.kind);
        // Ends the test on a wrong count, because the lines below index row 5 and take the last
        // row.
        ASSERT_EQ(rows.size(), c.rows) << "kind " << c.kind;
        EXPECT_EQ(rows[0].Symbol, "DAP");
        EXPECT_EQ(rows[5].Description, "4: yield formation and ripening");
        EXPECT_EQ(rows.back().Symbol, c.last) << "kind " << c.kind;
    }
    Language = 1;
    const std::vector<SymDescrRec> crop = Rows(5);
    EXPECT_EQ(crop[0].Description, "Jours après plantation");
    EXPECT_EQ(crop[1].Description, "stade 0: avant/après plantation");
    // Row 21 follows the six common rows and fifteen of the crop's own; checking its symbol first
    // shows that the French text belongs to the row meant.
    EXPECT_EQ(crop[21].Symbol, "WP");
    EXPECT_EQ(crop[21].Description,
              "Productivité de l'eau ajustée pour le CO2, la fertilité du sol et les produits synthétisés");
}

TEST(DailyLegends, HarvestLegendIsInEnglishExceptItsFirstRow) {
    Language = 1;
    const std::vector<SymDescrRec> rows = Rows(13);
    // The harvest legend does not have the five stage rows: after DAP come its own four, which
    // stay English even with Language 1.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].Description, "Jours après plantation");
    EXPECT_EQ(rows[1].Symbol, "Interval");
    EXPECT_EQ(rows[1].Description, "Number of days between events");
    EXPECT_EQ(rows[2].Symbol, "Nr = 0");
    EXPECT_EQ(rows[3].Symbol, "Nr = 1 to n");
    EXPECT_EQ(rows[3].Description, "Harvest event");
    EXPECT_EQ(rows[4].Symbol, "Nr = 9999");
    EXPECT_EQ(rows[4].Description, "At end of season");
}

TEST(DailyLegends, ProfileDescriptionsNameTheProfileDepthAndTheDeepestRootZone) {
    SetProfile(0.75f);
    std::vector<SymDescrRec> prof = Rows(2);
    EXPECT_EQ(prof[6].Description, "Water content in total soil profile (layer: 0.00 - 0.75 m)");
    EXPECT_EQ(prof[7].Description, "Water content in maximum effective root zone (Zx = 0.75 m)");
    EXPECT_EQ(Rows(6)[9].Description, "Salt content in the total soil profile (layer: 0.00 - 0.75 m)");

    // The limit of 0.60 m is now above the crop's 0.75 m, so the text gives the depth the roots
    // can reach and adds the reason.
    SetProfile(0.6f);
    EXPECT_EQ(
        Rows(2)[7].Description,
        "Water content in maximum effective root zone (Zx = 0.60 m - maximum in profile (restricted layers)");
    Language = 1;
    prof = Rows(2);
    EXPECT_EQ(prof[6].Description, "Teneur en eau dans le profil total (couche: 0.00 - 0.75 m)");
    EXPECT_EQ(prof[7].Description,
              "Teneur en eau dans la zone maximale des racines efficace (Zx = 0.60 m - maximum "
              "de profil (couches restreintes)");
    EXPECT_EQ(Rows(6)[9].Description, "Teneur en sel dans le profil total du sol (couche: 0.00 - 0.75 m)");
}

TEST(DailyLegends, LegendLinesPadTheSymbolAndKeepALongOneWhole) {
    // Both parts are trimmed, then the symbol is padded to 11 characters and followed by two
    // blanks and the colon. Rain gets 7 + 2 = 9 blanks; the 15 characters of the long symbol get
    // just the two, so its colon moves right and nothing is cut off.
    EXPECT_EQ(LegendLine({"  Rain ", " Rainfall "}), "Rain         : Rainfall");
    EXPECT_EQ(LegendLine({"Nr = 1 to n", "Harvest event"}), "Nr = 1 to n  : Harvest event");
    EXPECT_EQ(LegendLine({"AVeryLongSymbol", "x"}), "AVeryLongSymbol  : x");

    test::ProgramFolder folder;
    Language = 1;
    {
        // The legend goes into a writer that is already open and has content, as the output files
        // do. The writer is closed before the file is read back, so that the comparison sees the
        // finished text.
        rt::TextWriter f(folder.Path("OUTP/Inet.OUT"));
        f.WriteLn("content");
        WriteDailyLegend(f, 8);
        f.Close();
    }
    EXPECT_EQ(folder.Read("OUTP/Inet.OUT"),
              "content\r\n\r\nLégende\r\n\r\n"
              "DAP          : Jours après plantation\r\n"
              "Stage        : stade 0: avant/après plantation\r\n"
              "Stage        : stade 1: émergence ou récupération (repiquage)\r\n"
              "Stage        : stade 2: stade végétatif\r\n"
              "Stage        : stade 3: floraison\r\n"
              "Stage        : stade 4: formation et maturation du rendement\r\n"
              "E            : Evaporation du sol\r\n"
              "Trx          : Transpiration maximale de la culture\r\n"
              "ET           : Evapotranspiration (E+Trx)\r\n"
              "Rain         : Pluie\r\n"
              "Inet         : Besoin net en eau d'irrigation\r\n");
}

TEST(SeasonalLegend, AppendsFortyLinesToTheRunFileAndNeedsTheFile) {
    test::ProgramFolder folder;
    folder.Write("OUTP/ProjectRun.OUT", "run lines\r\n");
    DescribeSeasonalOutputs(folder.Path("OUTP/ProjectRun.OUT"));
    const std::string text = folder.Read("OUTP/ProjectRun.OUT");
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // earlier lines are kept and that the legend follows after an empty line.
    EXPECT_EQ(text.rfind("run lines\r\n\r\nLegend\r\n\r\n"
                         "RunNr      Number simulation run\r\n"
                         "Day1       First day of simulation run\r\n",
                         0),
              0u);
    EXPECT_NE(text.find("\r\nWPet       ET Water Productivity for yield part (kg yield produced per m3 water "
                        "evapotranspired)\r\n"),
              std::string::npos);
    const std::string last = "\r\nYearN      Last year of simulation run\r\n";
    // Guards the subtraction below, which would wrap around if the text were shorter than the
    // expected last line.
    ASSERT_GE(text.size(), last.size());
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
    size_t lines = 0;
    // Counts line ends from the title on, stepping over the two characters of each. The title and
    // the empty line under it make 2, the explained symbols 40.
    for (size_t p = text.find("Legend"); (p = text.find("\r\n", p)) != std::string::npos; p += 2)
        ++lines;
    EXPECT_EQ(lines, 2u + 40u);

    Language = 1;
    folder.Write("OUTP/Fr.OUT", "");
    DescribeSeasonalOutputs(folder.Path("OUTP/Fr.OUT"));
    EXPECT_NE(folder.Read("OUTP/Fr.OUT").find("\r\nLégende\r\n\r\nRunNr      Numéro de la simulation\r\n"),
              std::string::npos);

    // The legend is appended to a file that must exist. A missing one is an error and is not
    // created, so no file holding a legend alone is left behind.
    EXPECT_THROW(DescribeSeasonalOutputs(folder.Path("OUTP/Missing.OUT")), rt::InOutError);
    EXPECT_FALSE(folder.Exists("OUTP/Missing.OUT"));
}

// Each symbol the legend explains heads a column of Run.OUT, in either language ("BioMass" heads what the
// legend calls "Biomass").
TEST(SeasonalLegend, NamesTheColumnsAsRunOutHeadsThem) {
    auto lower = [](std::string s) {
        // The cast is needed because tolower is undefined for negative values, which the bytes of
        // accented letters can be where char is signed.
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 1 ? "French" : "English");
        test::ProgramFolder folder;
        // Set before CreateRunFile, since the heads and the legend must both be in the language
        // under test.
        Language = language;
        CreateRunFile();
        DescribeSeasonalOutputs(folder.Path("SIMUL/Run.OUT"));
        std::istringstream text(folder.Read("SIMUL/Run.OUT"));
        std::vector<std::string> lines;
        // Lines end in carriage return and newline and getline removes just the newline. Without
        // this cut the title would not equal the plain word searched for below.
        for (std::string line; std::getline(text, line);)
            lines.push_back(line.substr(0, line.find('\r')));
        ASSERT_GT(lines.size(), 3u);
        std::vector<std::string> heads;
        // The column heads are on the fourth line, after the three lines that open the file. They
        // are split at blanks, so a head is one word.
        std::istringstream headLine(lower(lines[3]));
        for (std::string h; headLine >> h;)
            heads.push_back(h);
        const auto legend = std::find(lines.begin(), lines.end(), language == 1 ? "Légende" : "Legend");
        ASSERT_NE(legend, lines.end());
        int rows = 0;
        // Skips the title and the empty line below it; every line from there to the end of the
        // file must explain a symbol.
        for (auto l = legend + 2; l != lines.end(); ++l, ++rows) {
            const std::string symbol = lower(l->substr(0, l->find(' ')));
            EXPECT_NE(std::find(heads.begin(), heads.end(), symbol), heads.end())
                << "the legend explains \"" << symbol << "\", which heads no column";
        }
        EXPECT_EQ(rows, 40);
    }
    // Language is a global that outlives the test, so the French of the last pass is undone.
    Language = 0;
}

// Holds the arguments of PlotParameterTable, preset to values that can be recognised afterwards.
// The flags start as the water group, so a row of another group has to clear water as well as set
// its own flag.
struct PlotParameter {
    bool water = true, salt = false, stress = false, cumulative = false;
    int column = -1, step = -1, limit = -1, position = 0;
    std::string name = "preset", unit = "mm/day", symbol = "preset";
};

// Starts from fresh presets at each call, so nothing carries over from the row described before.
PlotParameter Describe(int index) {
    PlotParameter p;
    PlotParameterTable(index, p.water, p.salt, p.column, p.step, p.limit, p.name, p.unit, p.symbol,
                       p.position, p.cumulative, p.stress);
    return p;
}

TEST(PlotParameters, RowsSetTheirGroupColumnScaleAndOnlyTheUnitTheyName) {
    PlotParameter p = Describe(0);
    EXPECT_TRUE(p.water);
    EXPECT_EQ(p.symbol, "CR");
    EXPECT_EQ(p.column, 13);
    EXPECT_EQ(p.step, 1);
    EXPECT_EQ(p.limit, 500);
    // Row 0 names no unit, so this is the preset. Row 1 below does name one, mm, and replaces it.
    EXPECT_EQ(p.unit, "mm/day");
    EXPECT_FALSE(p.cumulative);

    p = Describe(1);
    EXPECT_EQ(p.unit, "mm");
    EXPECT_TRUE(p.cumulative);
    EXPECT_EQ(p.step, 100);
    EXPECT_EQ(p.limit, 9000);

    p = Describe(22);
    // With all three flags cleared, the row belongs to none of the water, salt and stress groups.
    EXPECT_FALSE(p.water || p.salt || p.stress);
    EXPECT_EQ(p.position, 1);
    EXPECT_EQ(p.column, 26);

    p = Describe(42);
    EXPECT_TRUE(p.salt);
    EXPECT_FALSE(p.water || p.stress);
    EXPECT_EQ(p.position, 9);
    EXPECT_EQ(p.step, 2);
    EXPECT_EQ(p.limit, 200);

    p = Describe(49);
    EXPECT_TRUE(p.stress);
    EXPECT_FALSE(p.water || p.salt);
    EXPECT_EQ(p.symbol, "StWeed");
    EXPECT_EQ(p.column, 12);

    Language = 1;
    p = Describe(49);
    EXPECT_EQ(p.symbol, "StHerb");
    EXPECT_EQ(Describe(0).name, "Remontée de la nappe");
    EXPECT_EQ(Describe(25).unit, "°C-jour");
    EXPECT_EQ(Describe(0).unit, "mm/day"); // the caller's preset, whatever the language

    // Numbers outside the table change nothing, so the presets come back. A caller has to set its
    // arguments beforehand to know that a row was found.
    for (int index : {50, 127, -1}) {
        p = Describe(index);
        EXPECT_TRUE(p.water);
        EXPECT_EQ(p.name, "preset");
        EXPECT_EQ(p.column, -1) << index;
    }
}

TEST(PlotParameters, FreshYieldScaleFollowsTheDryMatterAndTranspirationNamesTheWeeds) {
    struct Case {
        int dryMatter;
        const char* symbol;
        int limit, step, column;
    };
    // The dry yield's limit of 200 is scaled by the dry matter in percent: 25 gives 200 / 0.25 =
    // 800, and 50 gives 200 / 0.50 = 400. With -9 no dry matter is specified, so the row falls
    // back to the dry yield, its limit and its column, 24 in place of 25.
    for (const Case& c : std::vector<Case>{
             {25, "Y(fresh)", 800, 5, 25}, {50, "Y(fresh)", 400, 2, 25}, {-9, "Y(dry)", 200, 2, 24}}) {
        Crop.FreshYieldDryMatter = c.dryMatter;
        const PlotParameter p = Describe(30);
        EXPECT_EQ(p.symbol, c.symbol) << c.dryMatter;
        EXPECT_EQ(p.limit, c.limit) << c.dryMatter;
        EXPECT_EQ(p.step, c.step) << c.dryMatter;
        EXPECT_EQ(p.column, c.column) << c.dryMatter;
        EXPECT_EQ(p.unit, "ton/ha");
    }

    // Without weeds the transpiration is the crop's own. A weed cover of 1 is already enough to
    // have it named as the total.
    FieldManagement.WeedCoverClosure = 0;
    EXPECT_EQ(Describe(23).name, "Crop transpiration (cumulative)");
    EXPECT_EQ(Describe(24).name, "Crop transpiration (relative)");
    FieldManagement.WeedCoverClosure = 1;
    EXPECT_EQ(Describe(23).name, "Total transpiration (cumulative)");
    EXPECT_EQ(Describe(24).name, "Total transpiration (relative)");
}

TEST(SeasonalParameters, NamesFollowTheIrrigationModeTheDryMatterAndTheLanguage) {
    std::string symbol = "s", name = "n", unit = "u";
    SeasonalParameterTable(4, symbol, name, unit);
    // The unit ends in a blank that belongs to the text; joining the parts with bars makes it part
    // of the comparison.
    EXPECT_EQ(symbol + "|" + name + "|" + unit, "Irri|Irrigation|mm ");
    // Row 4 is the same quantity under another name: in this mode both the symbol and the name
    // change.
    IrrigationMode = IrrigationNetRequirement;
    SeasonalParameterTable(4, symbol, name, unit);
    EXPECT_EQ(symbol + "|" + name, "Inet|Net irrigation requirement");

    Crop.FreshYieldDryMatter = -9;
    SeasonalParameterTable(28, symbol, name, unit);
    EXPECT_EQ(name, "Dry crop yield (dry matter content of fresh yield not specified)");
    // Once the dry matter is known the remark in brackets disappears; the symbol remains that of
    // the dry yield.
    Crop.FreshYieldDryMatter = 30;
    SeasonalParameterTable(28, symbol, name, unit);
    EXPECT_EQ(symbol + "|" + name + "|" + unit, "Y(dry)|Dry crop yield|ton/ha ");

    Language = 1;
    SeasonalParameterTable(17, symbol, name, unit);
    EXPECT_EQ(symbol + "|" + name + "|" + unit, "SelProf|Sel stocké dans le profil du sol|tonne/ha ");

    // Number 31 has no row, so the three texts must come back as they were, in French as well.
    symbol = name = unit = "kept";
    SeasonalParameterTable(31, symbol, name, unit);
    EXPECT_EQ(symbol + name + unit, "keptkeptkept");
}

} // namespace
