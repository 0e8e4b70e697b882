/*
 * Runs the writers of the daily output files inside a throwaway program folder and compares the
 * text on disk, character for character, with hand-computed lines. The base fixture lays a small
 * soil and crop into the engine's globals, and a derived one adds a full day of results. A test
 * then opens the files for a run, writes the day and closes them before it looks at them. The
 * later tests read the same files back through the reader and the results viewer, so that writer,
 * column tables, reader and grid have to agree. Because the state is global, each fixture test
 * starts from a reset engine, and the derived set-up depends on the base one having run first.
 */
#include "SoilProfileFixture.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "engine/OutputFiles.h"
#include "results/OutputColumns.h"
#include "results/OutputReaders.h"
#include "results/windows/ResultsForms.h"
#include "results/windows/ResultsViewer.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/TextHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <stdexcept>

#include <string>
#include <vector>

namespace {

// A loam of one horizon in three compartments of 0.2, 0.4 and 0.4 m (centres 0.1, 0.4 and 0.8 m), a crop
// rooting to 1 m, and a day in a climate linked to years.
class OutputFilesTest : public ::testing::Test {
protected:
    // Declared before the files, so it is destroyed after them: the folder outlives whatever the
    // writer still holds in it.
    test::ProgramFolder folder;
    rep_DailyOutputFiles files;

    // The reset comes first because the horizons, compartments and crop values that follow are
    // written into the engine's globals, which it would otherwise wipe.
    void SetUp() override {
        enginetest::ResetEngineState();
        // Thickness 1.2 m, then saturation 45, field capacity 30 and wilting point 12 vol%. Over
        // roots of 0.6 m they give the 270, 180 and 72 mm expected in Prof.OUT.
        enginetest::SetHorizons({{1.2, 45.0, 30.0, 12.0, 300.0, 0.5}});
        // Thicknesses, the horizon of each compartment (all in the first) and water contents as
        // fractions. Over the full metre this is 60 + 100 + 80 = 240 mm.
        enginetest::SetCompartments({0.2, 0.4, 0.4}, {1, 1, 1}, {0.30, 0.25, 0.20});
        // Equal to the crop's maximum depth, so the soil does not restrict the roots and the run
        // line of Prof.OUT carries no remark on restricted layers.
        SoilProfile.ProfileRootLimit = 1.0f;
        Crop.Zmax = 1.0;
        // The three fractions place the stress thresholds between field capacity and wilting
        // point. At 0.6 m of roots, 180 mm and 72 mm: 180 - 0.2 x 108 = 158.4, 180 - 0.5 x 108 =
        // 126.0 and 180 - 0.7 x 108 = 104.4 mm.
        Crop.PExpansionWorking = 0.2;
        Crop.PStomataWorking = 0.5;
        Crop.PSenescenceWorking = 0.7;
        // A start year other than 1901 makes the day lines print the calendar year, here 2021.
        ClimRecord.PeriodStartYear = 2021;
    }

    // Also runs when a test has closed the files itself or has not opened them, so closing has to
    // tolerate files that are already shut.
    void TearDown() override { CloseOutputFiles(files); }

    // The file's lines, its time stamp line left out.
    std::vector<std::string> LinesAfterStamp(const std::string& name) {
        // The stamp holds the moment of writing and can't be compared with a fixed text. With it
        // gone, index 0 is the title, 1 a blank line and 2 the run line; the headings follow at 3,
        // or at 4 where a line of depths comes between.
        std::vector<std::string> lines = test::SplitCrLf(folder.Read("SIMUL/" + name));
        // An EXPECT and not an ASSERT, since the fatal form needs a function returning void. The
        // test goes on with an empty list, which the guard below keeps from being erased from.
        EXPECT_FALSE(lines.empty()) << name;
        if (!lines.empty()) lines.erase(lines.begin());
        return lines;
    }

    // The day line of a file written for a single day.
    std::string DayLine(const std::string& name) {
        // Takes the last line whatever it is: if no day was written, that is the last line of the
        // header block, so a comparison with a day line fails instead of passing by chance.
        const std::vector<std::string> lines = test::SplitCrLf(folder.Read("SIMUL/" + name));
        return lines.empty() ? std::string() : lines.back();
    }

    // Opening for run 1 starts the files afresh, so a test may call this repeatedly and still find
    // a single day in them. The close has to come before the reading, so that all lines are on
    // disk.
    void WriteOneDay(const rep_OutputDay& day) {
        OpenDailyOutputFiles(files, 1);
        WriteDailyOutput(day, files);
        CloseOutputFiles(files);
    }
};

// Twelve compartments are headed even though the soil of these tests has three. The text is
// appended to the leading headings, which differ between the languages while these symbols do not.
const char* const WCHeads =
    "   WC1(vol%)   WC2(vol%)   WC3(vol%)   WC4(vol%)   WC5(vol%)   WC6(vol%)   WC7(vol%)   "
    "WC8(vol%)   WC9(vol%)  WC10(vol%)  WC11(vol%)  WC12(vol%)";
const char* const ECHeads =
    "      ECe1        ECe2        ECe3        ECe4        ECe5        ECe6        ECe7     "
    "   ECe8        ECe9       ECe10       ECe11       ECe12";

// The whole header block of a file in each language, line by line, without the time stamp line.
struct HeaderCase {
    const char* file;
    std::vector<std::string> english;
    std::vector<std::string> french;
};

// No day is written here, so each file consists of its header block alone and can be compared as a
// whole.
TEST_F(OutputFilesTest, HeaderBlocksOfASingleRunInBothLanguages) {
    const std::string en = "   Day Month  Year   DAP Stage";
    const std::string fr = "  Jour  Mois Année   DAP Stage";
    // The depths are compartment centres: 0.2 / 2 = 0.10, 0.2 + 0.4 / 2 = 0.40 and 0.6 + 0.4 / 2 =
    // 0.80 m.
    const std::string depthsEn = "                 at depth (m):      0.10        0.40        0.80";
    const std::string depthsFr = "          à la profondeur (m):      0.10        0.40        0.80";
    // Unit lines hold no words, so the same text serves both languages; their left margin covers
    // the leading columns, which have no units.
    const std::string profUnits =
        "                                     mm       mm       m       mm        mm      "
        "  mm        mm        mm        mm        mm";
    const std::string wabalHeads =
        "     WCTot    Rain     Irri   Surf   Infilt   RO    Drain       CR    Zgwt"
        "       Ex       E     E/Ex    Trx       Tr  Tr/Trx    ETx      ET   ET/ETx";
    const std::string wabalUnits =
        "                                      mm      mm       mm     mm     mm     mm  "
        "     mm       mm      m        mm       mm     %       mm       mm    %        mm"
        "      mm      %";
    const std::string cropHeads =
        "    GD       Z     StExp  StSto  StSen StSalt StWeed   CC      CCw     StTr  Kc(Tr)"
        "     Trx      Tr       TrW  Tr/Trx   WP    Biomass     HI    Y(dry)  Y(fresh)  "
        "Brelative   WPet      Bin     Bout";
    const std::string cropUnits =
        "                                °C-day     m       %      %      %      %      %   "
        "   %       %       %       -        mm       mm       mm    %     g/m2    ton/ha   "
        "   %    ton/ha   ton/ha       %      kg/m3   ton/ha   ton/ha";
    const std::string inetHeads = "        E        Trx        ET      Rain      Inet";
    const std::string inetUnits =
        "                                      mm        mm        mm        mm        mm";
    const std::string saltHeads =
        "   SaltIn    SaltOut   SaltUp    SaltTot    SaltZ     Z       ECe    ECsw   StSalt  Zgwt    ECgw";
    const std::string saltUnits =
        "                                 ton/ha    ton/ha    ton/ha    ton/ha    ton/ha   "
        "  m      dS/m    dS/m      %     m      dS/m";
    const std::string climHeads = "     Rain       ETo      Tmin      Tavg      Tmax      CO2";
    const std::string climUnits =
        "                                    mm        mm        °C        °C        °C    "
        "   ppm";
    const std::string profHeads =
        "     WCTot   Wr(Zx)      Z       Wr    Wr(SAT)    Wr(FC)   Wr(exp)   Wr(sto)   Wr(sen)   Wr(PWP)";

    // The run lines of Prof.OUT and Salt.OUT carry depths taken from the fixture: 1.00 m is the
    // sum of the compartments, and Zx = 1.00 m the crop's maximum rooting depth.
    const std::vector<HeaderCase> cases = {
        {"CompWC.OUT",
         {"Soil Water Content (WC) at various depths (at center of compartments)", "", "** Run number:  1",
          depthsEn, en + WCHeads},
         {"Teneur en eau du sol (WC) à diverses profondeurs (au centre des compartiments)", "",
          "** Numéro de simulation:  1", depthsFr, fr + WCHeads}},
        {"CompEC.OUT",
         {"Electrical conductivity of the saturated soil-paste extract (ECe in dS/m) at various depths (at "
          "center of "
          "compartments)",
          "", "** Run number:  1", depthsEn, en + ECHeads},
         {"Conductivité électrique de l'extrait de saturation du sol (ECe en dS/m) à différentes profondeurs "
          "(au "
          "centre des compartiments)",
          "", "** Numéro de simulation:  1", depthsFr, fr + ECHeads}},
        {"Prof.OUT",
         {"Soil Water content in soil profile (WC) and root zone (Wr)", "",
          "** Run number:  1   -- Water content in soil profile (WCTot layer: 0.00 - 1.00 m) and root zone "
          "(Wr with "
          "Zx = 1.00 m)",
          en + profHeads, profUnits},
         {"Teneur en eau du sol dans le profil du sol (WC) et la zone racinaire (Wr)", "",
          "** Numéro de simulation:  1   -- Teneur en eau dans le profil du sol (couche WCTot: 0.00 - 1.00 "
          "m) et la "
          "zone racine (Wr avec Zx = 1.00 m)",
          fr + profHeads, profUnits}},
        {"Wabal.OUT",
         {"Soil Water balance", "", "** Run number:  1", en + wabalHeads, wabalUnits},
         {"Bilan d'eau du sol", "", "** Numéro de simulation:  1", fr + wabalHeads, wabalUnits}},
        {"Crop.OUT",
         {"Crop development and production", "", "** Run number:  1", en + cropHeads, cropUnits},
         {"Développement et production de la culture", "", "** Numéro de simulation:  1", fr + cropHeads,
          cropUnits}},
        {"Inet.OUT",
         {"Net Irrigation Requirement", "", "** Run number:  1", en + inetHeads, inetUnits},
         {"Besoin net en eau d'irrigation", "", "** Numéro de simulation:  1", fr + inetHeads, inetUnits}},
        {"Salt.OUT",
         {"Soil salinity in soil profile and root zone", "",
          "** Run number:  1   -- Salt balance for soil profile (Total layer: 0.00 - 1.00 m) and soil "
          "salinity in "
          "root zone (Z)",
          en + saltHeads, saltUnits},
         {"Salinité du sol dans le profil du sol et la zone racinaire", "",
          "** Numéro de simulation:  1   -- bilan de sel pour le profil du sol (couche totale: 0.00 - 1.00 "
          "m) et la "
          "salinité dans la zone racinaire (Z)",
          fr + saltHeads, saltUnits}},
        {"Clim.OUT",
         {"Climate input data", "", "** Run number:  1", en + climHeads, climUnits},
         {"Données d'entrée du climat", "", "** Numéro de simulation:  1", fr + climHeads, climUnits}},
    };

    // Both rounds open run 1, so the French files replace the English ones and are not appended to
    // them.
    for (int language : {0, 1}) {
        Language = language;
        OpenDailyOutputFiles(files, 1);
        CloseOutputFiles(files);
        for (const HeaderCase& c : cases) {
            const std::string text = folder.Read(std::string("SIMUL/") + c.file);
            const std::vector<std::string> lines = test::SplitCrLf(text);
            ASSERT_FALSE(lines.empty()) << c.file;
            const std::string stamp = language == 1
                                          ? "Selvanor 7.1 (Août 2023) - Fichier de sortie créé le (date) : "
                                          : "Selvanor 7.1 (August 2023) - Output created on (date) : ";
            // Searching backwards from position 0 can match there alone, which makes this a test
            // of the prefix; the date and time after it are left open.
            EXPECT_EQ(lines[0].rfind(stamp, 0), 0u) << c.file << ": " << lines[0];
            EXPECT_NE(lines[0].find(language == 1 ? "   à (temps) : " : "   at (time) : "),
                      std::string::npos);
            // Everything after the first line end is compared as one string, so a wrong line
            // ending or a surplus line fails as well as a wrong word.
            EXPECT_EQ(text.substr(text.find("\r\n") + 2),
                      test::JoinCrLf(language == 1 ? c.french : c.english))
                << c.file << " language " << language;
        }
    }
    // On disk the degree sign is the single Windows-1252 byte.
    EXPECT_NE(rt::ReadWholeFile(folder.Path("SIMUL/Clim.OUT")).find("°C"), std::string::npos);
    // The loop has left Language at 1, hence the French form. Passing a fixed date and time lets
    // the stamp be checked to its last character.
    EXPECT_EQ(
        OutputTimeStampLine("31/12/2023", "23:59:58"),
        "Selvanor 7.1 (Août 2023) - Fichier de sortie créé le (date) : 31/12/2023   à (temps) : 23:59:58");
}

TEST_F(OutputFilesTest, ProfileWithARestrictiveLayerNamesItsLimitInTheRunLineAndRootsStopThere) {
    // Shallower than the crop's 1.0 m, so the limit of the soil becomes Zx: the smaller of 1.0 and
    // 0.8 m is printed as 0.80.
    SoilProfile.ProfileRootLimit = 0.8f;
    RootingDepth = 0.6;
    rep_OutputDay day;
    day.CurrentDayNr = DateToDayNumber(15, 3, 2021);
    day.StageCode = 2;
    WriteOneDay(day);
    const std::vector<std::string> lines = LinesAfterStamp("Prof.OUT");
    ASSERT_GE(lines.size(), 3u);
    // The depth of WCTot stays at 1.00 m because it follows the compartments; the restriction
    // touches Zx and adds the remark at the end.
    EXPECT_EQ(lines[2],
              "** Run number:  1   -- Water content in soil profile (WCTot layer: 0.00 - 1.00 m) and root "
              "zone (Wr with Zx = 0.80 m) - maximum in profile with restricted layers");
    // Wr(Zx) down to 0.8 m: 0.2 m at 30 %, 0.4 m at 25 % and 0.2 m at 20 %.
    EXPECT_EQ(DayLine("Prof.OUT").substr(29 + 10, 9), "    200.0");

    // The run line is composed when the files are opened, so opening and closing them is enough to
    // get the French one.
    Language = 1;
    OpenDailyOutputFiles(files, 1);
    CloseOutputFiles(files);
    EXPECT_EQ(LinesAfterStamp("Prof.OUT")[2],
              "** Numéro de simulation:  1   -- Teneur en eau dans le profil du sol (couche WCTot: 0.00 - "
              "1.00 m) et "
              "la zone racine (Wr avec Zx = 0.80 m) - maximum dans le profil avec des couches restreintes");
}

// A day in the middle of the season with every column holding a distinct value.
class DailyLinesTest : public OutputFilesTest {
protected:
    rep_OutputDay day;

    void SetUp() override {
        // Has to come first: it lays the compartments whose salinities are set next.
        OutputFilesTest::SetUp();
        SetCompartmentSalinity(SoilCompartments[0], 1.5);
        SetCompartmentSalinity(SoilCompartments[1], 3.0);
        SetCompartmentSalinity(SoilCompartments[2], 4.5);
        day.CurrentDayNr = DateToDayNumber(15, 3, 2021);
        day.DAP = 45;
        day.StageCode = 2;
        day.DayWP = 0.17;
        day.DayGDD = 12.3;
        day.StressLeafExpansion = 20.4;
        day.StressSenescence = 0.0;
        day.WeedRelativeCover = 5.6;
        day.DayCCw = 0.6;
        day.DayBin = 0.0;
        day.DayBout = 0.012;

        // Differs on purpose of the check from the 240 mm the compartments hold, so the 230.0
        // expected under WCTot shows that the column is taken from these totals and not summed
        // anew.
        WaterTotals.TotalEnd = 230.0;
        // Ends exactly at the lower edge of the second compartment, so root zone sums take two
        // whole compartments: 0.2 x 300 + 0.4 x 250 = 160 mm.
        RootingDepth = 0.6;
        DayRain = 12.5;
        DayIrrigation = 30.0;
        SurfaceWater = 0.0;
        DayInfiltration = 40.2;
        DayRunoff = 2.3;
        DayDrainage = 5.6;
        // In centimetres, while the files print metres: 150 becomes 1.50 under Zgwt.
        GroundWaterDepth = 150;
        GroundWaterEC = 1.2;
        DayEx = 2.0;
        DayE = 1.5;
        // With the actual 3.0 mm, Tr/Trx is 75 % and the stomatal stress 25 %. Divided by the ETo
        // of 5.0 mm it gives the Kc(Tr) of 0.80.
        DayTrx = 4.0;
        DayTr = 3.0;
        DayTrW = 2.5;
        DayETo = 5.0;
        DayTmin = 8.0;
        DayTmax = 21.0;
        RunCO2 = 415.32;
        CanopyCover = 0.655;
        // The first two values appear as ECe and ECsw. The last is the stress coefficient: 0.9 is
        // printed as a salt stress of 10 %.
        RootZoneSalt = {3.0, 6.0, 5.0, 0.9};
        // These sums feed the derived columns of Crop.OUT. HI is 1.2 / 4.5678 = 26.3 %, Brelative
        // 4.5678 / 5.0 = 91 %, and WPet 1200 kg over the 2500 m3 per hectare that 200 + 50 mm
        // amount to, 0.48 kg/m3.
        SeasonTotals[SeasonSum::Transpiration] = 200.0;  // transpiration
        SeasonTotals[SeasonSum::CropEvaporation] = 50.0; // soil evaporation in the cropping period
        SeasonTotals[SeasonSum::Biomass] = 4.5678;       // biomass
        SeasonTotals[SeasonSum::Yield] = 1.2;            // dry yield
        SeasonTotals[SeasonSum::ReferenceBiomass] = 5.0; // reference biomass
        // Percentage of dry matter in the fresh yield: 1.2 / 0.25 = 4.800 ton/ha under Y(fresh).
        Crop.FreshYieldDryMatter = 25;
        // A negative value switches cold stress off, so StTr is 0 whatever the growing degrees of
        // the day.
        Crop.TranspirationGDDMin = -9.0;
        DaySaltInflow = 0.123;
        // Gives SaltOut together with the drainage: 5.6 mm x 2.0 dS/m x 0.64 g/l per dS/m / 100 =
        // 0.072 ton/ha.
        DrainageEC = 2.0;
        day.SaltUp = 0.015;
        day.WaterUp = 0.4;
        SaltTotals.TotalEnd = 12.3456;
        // The first crop day counts as day 1, so 44 days earlier agrees with the DAP of 45.
        Crop.FirstCropDay = day.CurrentDayNr - 44;
        Crop.LastCropDay = day.CurrentDayNr + 60;
        // With this mode, and the day lying within the crop cycle, Inet.OUT gets a line and shows
        // the day's irrigation of 30.0 mm as the requirement.
        IrrigationMode = IrrigationNetRequirement;
    }
};

// Full lines are compared, so a changed width, number of decimals or order of columns shows up
// here even if the values are right.
TEST_F(DailyLinesTest, EveryFileGetsItsColumnsWithTheirWidthsAndDecimals) {
    WriteOneDay(day);
    // The five leading columns are 6 + 6 + 6 + 6 + 5 = 29 characters wide; other tests cut their
    // columns out of a line by counting from this 29.
    const std::string start = "    15     3  2021    45    2";
    EXPECT_EQ(DayLine("CompWC.OUT"), start + "       30.0        25.0        20.0");
    EXPECT_EQ(DayLine("CompEC.OUT"), start + "        1.5         3.0         4.5");
    EXPECT_EQ(DayLine("Prof.OUT"),
              start + "     230.0    240.0    0.60    160.0     270.0     180.0     158.4     "
                      "126.0     104.4      72.0");
    EXPECT_EQ(DayLine("Wabal.OUT"),
              start + "      230.0    12.5     30.0    0.0   40.2    2.3      5.6      0.4    1.50"
                      "      2.0      1.5    75      4.0      3.0    75      6.0     4.5     75");
    EXPECT_EQ(DayLine("Crop.OUT"),
              start + "    12.3    0.60     20     25      0     10      6    65.5    60.0      0"
                      "     0.80      4.0      3.0      2.5    75    17.0     4.568    26.3    "
                      "1.200    4.800       91      0.48    0.000    0.012");
    // ET is here the soil evaporation plus the full crop demand, 1.5 + 4.0 = 5.5 mm, unlike
    // Wabal.OUT, whose ET uses the actual transpiration: 1.5 + 3.0 = 4.5 mm.
    EXPECT_EQ(DayLine("Inet.OUT"), start + "        1.5       4.0       5.5      12.5      30.0");
    // SaltZ: the salt of the root zone's compartments, 0.2 m at 1.5 dS/m and 0.4 m at 3.0, saturated at 45 %.
    EXPECT_EQ(DayLine("Salt.OUT"),
              start + "     0.123     0.072     0.015    12.346     4.320    0.60    3.00    6.00"
                      "     10    1.50    1.20");
    // Tavg is not set by the fixture but derived: (8.0 + 21.0) / 2 = 14.5.
    EXPECT_EQ(DayLine("Clim.OUT"), start + "      12.5       5.0       8.0      14.5      21.0    415.32");
}

// The symbols of a heading line after its leading columns, upper-cased (the heading and the legend spell
// a few symbols with other capitals).
std::vector<std::string> HeadingSymbols(const std::string& line, size_t skip) {
    std::vector<std::string> out;
    for (std::string_view piece : rt::SplitPieces(line))
        out.push_back(rt::UpperCase(std::string(piece)));
    // The count is capped at the number of pieces, since erasing past the end is undefined. A line
    // that is too short then yields an empty list, which fails the comparison.
    out.erase(out.begin(), out.begin() + static_cast<long>(std::min(skip, out.size())));
    return out;
}
std::vector<std::string> TableSymbols(std::span<const rep_OutputColumn> columns) {
    std::vector<std::string> out;
    // Uses the symbol and not the optional heading of the entry, because the symbol is what the
    // file's heading line holds.
    for (const rep_OutputColumn& c : columns)
        out.push_back(rt::UpperCase(c.Symbol));
    return out;
}

// Ties three descriptions of a file together: the heading text, the column table and the numbering
// by which the reader hands out values.
TEST_F(DailyLinesTest, EachColumnIsHeadedAndReadBackUnderItsTableEntry) {
    WriteOneDay(day);
    // A compartment file heads all its columns but a day holds only the soil's compartments, after the
    // line of their depths.
    const auto compartments = static_cast<size_t>(NrCompartments);
    // The heading index counts from the title, after the stamp: 3 normally, 4 in the compartment
    // files with their extra line of depths.
    struct File {
        const char* name;
        std::span<const rep_OutputColumn> columns;
        size_t headingLine;
        size_t valuesPerDay;
    };
    for (const File& f : {File{"CompWC.OUT", CompWCColumns(), 4, compartments},
                          File{"CompEC.OUT", CompECColumns(), 4, compartments},
                          File{"Prof.OUT", ProfColumns(), 3, ProfColumns().size()},
                          File{"Wabal.OUT", WabalColumns(), 3, WabalColumns().size()},
                          File{"Crop.OUT", CropColumns(), 3, CropColumns().size()},
                          File{"Inet.OUT", InetColumns(), 3, InetColumns().size()},
                          File{"Salt.OUT", SaltColumns(), 3, SaltColumns().size()},
                          File{"Clim.OUT", ClimColumns(), 3, ClimColumns().size()}}) {
        SCOPED_TRACE(f.name);
        const std::vector<std::string> lines = LinesAfterStamp(f.name);
        // At least one line has to follow the heading, so that the index used next is valid.
        ASSERT_GE(lines.size(), f.headingLine + 2);
        EXPECT_EQ(HeadingSymbols(lines[f.headingLine], DailyLeadingColumns), TableSymbols(f.columns));
        const auto days = ReadDailyOutputRun(SimulPath + f.name, "  1");
        ASSERT_TRUE(days.has_value());
        ASSERT_EQ(days->size(), 1u);
        // The five leading numbers are counted too: a compartment file gives 5 + 3 = 8 although it
        // heads twelve compartments.
        EXPECT_EQ(days->front().Numbers.size(), DailyLeadingColumns + f.valuesPerDay);
    }
    struct Case {
        const char* file;
        int column;
        double expected;
    };
    // Column numbers start at 1 and include the leading ones, so compartment 1 is
    // DailyLeadingColumns + 1. Expected values are those printed, after rounding: the biomass of
    // 4.5678 is read back as 4.568.
    const Case cases[] = {
        {"CompWC.OUT", DailyLeadingColumns + 1, 30.0},  {"CompWC.OUT", DailyLeadingColumns + 3, 20.0},
        {"CompEC.OUT", DailyLeadingColumns + 1, 1.5},   {"CompEC.OUT", DailyLeadingColumns + 3, 4.5},
        {"Wabal.OUT", ColumnNr(WabalOut::Rain), 12.5},  {"Wabal.OUT", ColumnNr(WabalOut::Zgwt), 1.5},
        {"Wabal.OUT", ColumnNr(WabalOut::Tr), 3.0},     {"Wabal.OUT", ColumnNr(WabalOut::ETx), 6.0},
        {"Crop.OUT", ColumnNr(CropOut::StExp), 20.0},   {"Crop.OUT", ColumnNr(CropOut::KcTr), 0.8},
        {"Crop.OUT", ColumnNr(CropOut::Trx), 4.0},      {"Crop.OUT", ColumnNr(CropOut::Tr), 3.0},
        {"Crop.OUT", ColumnNr(CropOut::TrW), 2.5},      {"Crop.OUT", ColumnNr(CropOut::Biomass), 4.568},
        {"Crop.OUT", ColumnNr(CropOut::YFresh), 4.8},   {"Crop.OUT", ColumnNr(CropOut::Bout), 0.012},
        {"Salt.OUT", ColumnNr(SaltOut::SaltUp), 0.015}, {"Salt.OUT", ColumnNr(SaltOut::SaltTot), 12.346},
        {"Salt.OUT", ColumnNr(SaltOut::ECe), 3.0},      {"Salt.OUT", ColumnNr(SaltOut::ECgw), 1.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " column " + std::to_string(c.column));
        // The run is asked for as "1" here and as "  1" above; the reader has to find the block
        // either way.
        const auto days = ReadDailyOutputRun(SimulPath + c.file, "1");
        // A fatal check, because looking into an empty optional is undefined.
        ASSERT_TRUE(days.has_value());
        ASSERT_TRUE(days->front().Has(c.column));
        EXPECT_DOUBLE_EQ(days->front()(c.column), c.expected);
    }
    // A run that isn't in the file, like a file that doesn't exist, has to come back as an empty
    // result and not as an error.
    EXPECT_FALSE(ReadDailyOutputRun(SimulPath + "Crop.OUT", "  2").has_value()) << "no block of run 2";
    EXPECT_FALSE(ReadDailyOutputRun(SimulPath + "Missing.OUT", "  1").has_value());
}

// Every kind of daily file the results viewer shows, written by its writer: each value column of the grid
// is the entry of the file's table in its place, headed and dimensioned as the table says, and shows the
// value the reader finds under that entry with the decimals it was written with. A column added to a table
// and its writer then can't leave the viewer showing a neighbour's values under a heading.
TEST_F(DailyLinesTest, TheViewerShowsEachFileThroughItsTable) {
    WriteOneDay(day);
    CreateResultsForms();
    // The day written is also made the first simulated day, so the period handed to the viewer is
    // that single day.
    Simulation.FirstSimDay = day.CurrentDayNr;
    // A file, its table, and the clicks that bring the viewer to it from the state the kind before
    // left behind.
    struct Kind {
        const char* file;
        std::span<const rep_OutputColumn> columns;
        std::function<void(TResultsMenu&)> choose;
    };
    // The order matters. Crop comes first because its step merely confirms the choice the viewer
    // opens with. Salt picks the second entry of the box while the layer button clicked for Prof
    // is still down, and CompEC builds in the same way on CompWC.
    const Kind kinds[] = {
        {"Crop.OUT", CropColumns(), [](TResultsMenu& v) { EXPECT_TRUE(v.RadioCrop.Checked()); }},
        {"Wabal.OUT", WabalColumns(), [](TResultsMenu& v) { EXPECT_TRUE(v.RadioWabal.Click()); }},
        {"Prof.OUT", ProfColumns(),
         [](TResultsMenu& v) {
             v.ComboBoxProf.Pick(0);
             EXPECT_TRUE(v.RadioLayer.Click());
         }},
        {"Salt.OUT", SaltColumns(), [](TResultsMenu& v) { v.ComboBoxProf.Pick(1); }},
        {"Inet.OUT", InetColumns(), [](TResultsMenu& v) { EXPECT_TRUE(v.RadioInet.Click()); }},
        {"Clim.OUT", ClimColumns(), [](TResultsMenu& v) { EXPECT_TRUE(v.RadioClimate.Click()); }},
        {"CompWC.OUT", CompWCColumns(), [](TResultsMenu& v) { EXPECT_TRUE(v.RadioComp.Click()); }},
        {"CompEC.OUT", CompECColumns(), [](TResultsMenu& v) { EXPECT_TRUE(v.ComboBoxComp.Pick(1)); }},
    };
    test::ScriptedUser user;
    // Registered before the viewer is opened, since the opening call at the end of the test is
    // what brings up the form this handler works on.
    user.OnModal("ResultsMenu", [&](ui::Form& f) {
        auto& v = static_cast<TResultsMenu&>(f);
        for (const Kind& k : kinds) {
            SCOPED_TRACE(k.file);
            k.choose(v);
            // Confirms that the clicks reached the intended file before its contents are compared.
            EXPECT_EQ(v.WorkFile(), SimulPath + k.file);
            const auto days = ReadDailyOutputRun(SimulPath + k.file, "  1");
            ASSERT_TRUE(days.has_value());
            ASSERT_EQ(days->size(), 1u);
            ASSERT_EQ(v.OutputGrid.ColCount(), DailyLeadingColumns + static_cast<int>(k.columns.size()));
            for (size_t i = 0; i < k.columns.size(); ++i) {
                const rep_OutputColumn& c = k.columns[i];
                // Grid columns start at 0 and the reader's at 1, so the first value column is 5 in
                // the grid and 6 in the reader; hence the grid + 1 in the calls below.
                const int grid = DailyLeadingColumns + static_cast<int>(i);
                SCOPED_TRACE(c.Symbol);
                // Rows 0 and 1 hold heading and unit, row 2 the day. An entry without a heading of
                // its own is headed by its symbol.
                EXPECT_EQ(rt::Trim(v.OutputGrid.Cells(grid, 0)), c.Heading != nullptr ? c.Heading : c.Symbol);
                EXPECT_EQ(rt::Trim(v.OutputGrid.Cells(grid, 1)), c.Unit);
                // A compartment the soil doesn't have is headed but left empty.
                if (!days->front().Has(grid + 1)) {
                    // A missing value is accepted solely beyond the soil's compartments; a gap in
                    // front of them is an error.
                    EXPECT_GE(i, static_cast<size_t>(NrCompartments));
                    EXPECT_EQ(v.OutputGrid.Cells(grid, 2), "");
                    continue;
                }
                // The cell is compared untrimmed, so the width of 10 counts too. The maximum keeps
                // a negative number of decimals from reaching the formatting.
                EXPECT_EQ(v.OutputGrid.Cells(grid, 2),
                          rt::FormatReal(days->front()(grid + 1), 10, std::max(c.Decimals, 0)));
            }
        }
        // Closes the form once all kinds have been looked at.
        EXPECT_TRUE(v.CloseButton.Click());
    });
    // RunText was set to "  1" when the day's files were opened and names the block the viewer is
    // to show.
    OpenResultsMenu(day.CurrentDayNr, files.RunText);
}

// The line keeps its place in the table and refuses a column that isn't next, so a writer that
// skips or repeats one fails at once and doesn't shift the values after it.
TEST(OutputColumnLine, RefusesAColumnOutOfTheOrderOfItsTable) {
    rt::NumberLine text;
    OutputColumnLine line(text, WabalColumns());
    line.Put(WabalOut::WCTot, 230.0);
    EXPECT_THROW(line.Put(WabalOut::Irri, 30.0), std::logic_error) << "Rain left out";
    EXPECT_THROW(line.Put(WabalOut::WCTot, 230.0), std::logic_error) << "a column twice";
    // Accepted after two refusals: a refused Put moves neither the place in the line nor the text,
    // which holds just the two good values.
    line.Put(WabalOut::Rain, 12.5);
    EXPECT_EQ(text.Text(), "      230.0    12.5");
    rt::NumberLine harvest;
    OutputColumnLine sums(harvest, HarvestColumns());
    EXPECT_THROW(sums.PutSpanning(HarvestOut::DAP, HarvestOut::SumBiomass, 1.0), std::logic_error);
    // This line starts at SumFreshYield, so the first column is in order and it is the end of the
    // span, Count, that is refused.
    EXPECT_THROW(OutputColumnLine(harvest, HarvestColumns(), HarvestOut::SumFreshYield)
                     .PutSpanning(HarvestOut::SumFreshYield, HarvestOut::Count, 1.0),
                 std::logic_error)
        << "past the last column";
}

TEST_F(DailyLinesTest, DayWithoutRootsOrDemandWritesNotApplicableColumns) {
    // Outside the crop's stages the DAP column shows -9, even though the day still carries 45.
    day.StageCode = 0;
    RootingDepth = 0.0;
    // -9 marks a root zone without a salinity; the files print it as such and don't compute with
    // it.
    RootZoneSalt = {-9.0, -9.0, -9.0, -9.0};
    DayTrx = DayTr = DayTrW = 0.0;
    CanopyCover = 0.0;
    GroundWaterDepth = -9;
    GroundWaterEC = -9.0;
    // Without biomass there is nothing to divide by: HI becomes -9.9 and Brelative -9, while WPet
    // is 0.00.
    SeasonTotals.Sums.fill(0.0);
    Crop.FreshYieldDryMatter = -9;
    WriteOneDay(day);

    const std::string start = "    15     3  2021    -9    0";
    EXPECT_EQ(DayLine("Prof.OUT"),
              start + "     230.0     -9.9    0.00     -9.9      -9.9      -9.9      -9.9      "
                      "-9.9      -9.9      -9.9");
    // The two ratios of zero differ by design: no transpiration out of no demand counts as 100 %,
    // while ET/ETx is still 1.5 / 2.0 = 75 % from the soil alone.
    EXPECT_EQ(DayLine("Wabal.OUT"),
              start + "      230.0    12.5     30.0    0.0   40.2    2.3      5.6      0.4   -9.90"
                      "      2.0      1.5    75      0.0      0.0   100      2.0     1.5     75");
    // Stomatal and salt stress and the weed cover are -9, not 0: with no crop demand and no canopy
    // they have no meaning, which is not the same as no stress.
    EXPECT_EQ(DayLine("Crop.OUT"),
              start + "    12.3    0.00     20     -9      0     -9     -9     0.0    60.0      0"
                      "    -9.00      0.0      0.0      0.0   100    17.0     0.000    -9.9    "
                      "0.000   -9.000       -9      0.00    0.000    0.012");
    EXPECT_EQ(DayLine("Salt.OUT"),
              start + "     0.123     0.072     0.015    12.346    -9.000    0.00   -9.00   -9.00"
                      "      0   -9.90   -9.00");
    // The displays that follow read the root zone as the output left it.
    EXPECT_DOUBLE_EQ(RootZoneWater.WrSAT, -9.9);
    EXPECT_DOUBLE_EQ(RootZoneSalt.ECe, -9.0);
    // It was -9 before the day was written, so the output itself set it to 1. That is why StSalt
    // in Salt.OUT is 0 here while Crop.OUT shows -9.
    EXPECT_DOUBLE_EQ(RootZoneSalt.KsSalt, 1.0);
}

TEST_F(DailyLinesTest, RootZoneTooShallowForASalinityShowsNoSaltContentOrStress) {
    // The roots stay at 0.6 m from the fixture. Unlike on the day without roots, the coefficient
    // isn't replaced by 1, and StSalt is -9 in both files.
    RootZoneSalt = {-9.0, -9.0, -9.0, -9.0};
    WriteOneDay(day);
    const std::string line = DayLine("Salt.OUT");
    // Skips the leading columns and the four salt columns of 10 characters, so the cut starts at
    // SaltZ.
    EXPECT_EQ(line.substr(29 + 40), "    -9.000    0.60   -9.00   -9.00     -9    1.50    1.20");
    // The widths passed over are those of GD, Z, StExp, StSto and StSen; the 7 characters taken
    // are StSalt.
    EXPECT_EQ(DayLine("Crop.OUT").substr(29 + 8 + 8 + 7 + 7 + 7, 7), "     -9");
}

TEST_F(DailyLinesTest, ColdStressOnTranspirationFollowsTheCurveOfThePotentialTranspiration) {
    // Turns cold stress on: from 10 degree-days upwards transpiration is unhindered, below that it
    // is reduced.
    Crop.TranspirationGDDMin = 10.0;
    // Sums the leading 29, GD and Z, the five stresses of 7 characters, and CC and CCw: 96.
    const size_t StTr = 29 + 8 + 8 + 5 * 7 + 8 + 8; // offset of the StTr column
    // Rewrites the files for the given degree-days and returns StTr and Kc(Tr) side by side, 7 and
    // 9 characters.
    const auto coldColumns = [&](double gdd) {
        day.DayGDD = gdd;
        WriteOneDay(day);
        return DayLine("Crop.OUT").substr(StTr, 7 + 9);
    };
    EXPECT_EQ(coldColumns(12.0), "      0     0.80");
    // Under full stress the demand before the stress can't be recovered from the reduced one, as
    // that would divide by zero; Kc(Tr) is then marked -9.00.
    EXPECT_EQ(coldColumns(0.0), "    100    -9.00");
    // Half-way to full transpiration the stress is partial, and Kc(Tr) is the demand before the stress.
    const std::string partial = coldColumns(5.0);
    // The number's leading blanks are skipped by the conversion. Just the range is checked, so the
    // test doesn't depend on the exact shape of the curve.
    const int stress = std::stoi(partial.substr(0, 7));
    EXPECT_GT(stress, 0);
    EXPECT_LT(stress, 100);
    EXPECT_NE(partial.substr(7), "    -9.00");
}

TEST_F(DailyLinesTest, InetLinesOnlyInNetRequirementModeAndNothingNeededOutsideTheCycle) {
    // Ends the cycle the day before. The irrigation of 30.0 mm is still set, yet Inet has to be
    // 0.0, while E, Trx, ET and rain are printed as before.
    Crop.LastCropDay = day.CurrentDayNr - 1;
    WriteOneDay(day);
    EXPECT_EQ(DayLine("Inet.OUT"),
              "    15     3  2021    45    2        1.5       4.0       5.5      12.5       0.0");

    IrrigationMode = IrrigationSchedule;
    WriteOneDay(day);
    const std::vector<std::string> lines = LinesAfterStamp("Inet.OUT");
    // Title, blank line, run line, headings and units: with another irrigation mode the header is
    // still written but no day follows it.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines.back(),
              "                                      mm        mm        mm        mm        mm");
}

TEST_F(DailyLinesTest, YearCountsFromOneWhenTheClimateIsNotLinkedToAYearAndWideNumbersGrowTheLine) {
    // 1901 stands for a climate without a year; years are then counted from it, so 1902 is printed
    // as 2.
    ClimRecord.PeriodStartYear = 1901;
    day.CurrentDayNr = DateToDayNumber(15, 3, 1902);
    WaterTotals.TotalEnd = 123456789.5;
    WriteOneDay(day);
    EXPECT_EQ(DailyLineStart(DateToDayNumber(1, 1, 1901), 1, 1), "     1     1     1     1    1");
    // The total needs 11 characters in a column of 10. It is written in full, directly against the
    // stage code, and the columns after it move one place to the right; the cut is widened to
    // match.
    EXPECT_EQ(DayLine("Prof.OUT").substr(0, 29 + 11 + 9),
              "    15     3     2    45    2123456789.5    240.0");
    // Called directly, the start of a line prints the day count and the stage as they are given,
    // -9 included.
    EXPECT_EQ(DailyLineStart(day.CurrentDayNr, 12, -9), "    15     3     2    12   -9");
}

TEST_F(DailyLinesTest, RunsOfAMultipleRunProjectFollowEachOtherInOneFile) {
    // Both settings are needed for numbered runs: the number in the run text depends on the
    // project having more than one.
    Simulation.IsMultipleRun = true;
    Simulation.RunCount = 3;
    OpenDailyOutputFiles(files, 1);
    EXPECT_EQ(files.RunText, "  1");
    WriteDailyOutput(day, files);
    CloseOutputFiles(files);
    // A run after the first is added to the existing files: its day has to follow that of run 1,
    // with the title not repeated.
    OpenDailyOutputFiles(files, 2);
    EXPECT_EQ(files.RunText, "  2");
    EXPECT_EQ(files.OutputRunCount, 2);
    WriteDailyOutput(day, files);
    CloseOutputFiles(files);

    const std::vector<std::string> lines = LinesAfterStamp("CompWC.OUT");
    const std::string head = std::string("   Day Month  Year   DAP Stage") + WCHeads;
    const std::string depths = "                 at depth (m):      0.10        0.40        0.80";
    const std::string data = "    15     3  2021    45    2       30.0        25.0        20.0";
    // The entire file is compared: title once, then for each run its line, depths, headings and
    // day, with a blank line between the two runs.
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "Soil Water Content (WC) at various depths (at center of compartments)", "",
                  "** Run number:  1", depths, head, data, "", "** Run number:  2", depths, head, data}));
    // Salt.OUT has a line of units but none of depths: title, blank, run, headings, units, day and
    // blank are 0 to 6, so run 2 begins at 7.
    EXPECT_EQ(LinesAfterStamp("Salt.OUT")[7].substr(0, 17), "** Run number:  2");

    // The repeat of the project starts the files afresh.
    OpenDailyOutputFiles(files, 1);
    CloseOutputFiles(files);
    // The five header lines of run 1 alone: nothing of the two earlier runs is left.
    EXPECT_EQ(LinesAfterStamp("CompWC.OUT").size(), 5u);

    // A project of one run is run "  1" whatever its number.
    Simulation.RunCount = 1;
    EXPECT_EQ(OutputRunText(7), "  1");
}

TEST_F(DailyLinesTest, ClosedFilesReopenForAppendingAndAreErasedWithTheHarvestFile) {
    OpenDailyOutputFiles(files, 1);
    WriteDailyOutput(day, files);
    CloseOutputFiles(files);
    // Reopening continues where the files ended and writes no second header, unlike opening them
    // for a run.
    ReopenOutputFiles(files);
    WriteDailyOutput(day, files);
    CloseOutputFiles(files);
    const std::vector<std::string> lines = LinesAfterStamp("Clim.OUT");
    // Five header lines and the same day twice, which the next line confirms by comparing the two.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[5], lines[6]);

    // The daily writer is not used for this file, so it is put in place by hand to see that the
    // erasing takes it along.
    folder.Write("SIMUL/Harvest.OUT", "harvests\n");
    EraseDailyOutputFiles();
    for (const char* name : DailyOutputFileNames)
        EXPECT_FALSE(folder.Exists(std::string("SIMUL/") + name)) << name;
    EXPECT_FALSE(folder.Exists("SIMUL/Harvest.OUT"));
    // Nothing left to erase is a failure naming the file.
    try {
        EraseDailyOutputFiles();
        // Reached if the second erasing returns normally; the test needs it, since without an
        // exception the checks in the handler would be skipped unnoticed.
        FAIL() << "no error for a missing work file";
    } catch (const rt::InOutError& e) {
        EXPECT_NE(e.FileName().find("CompWC.OUT"), std::string::npos);
    }
}

} // namespace
