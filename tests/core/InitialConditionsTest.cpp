#include "core/InitialConditions.h"

#include "core/Compartments.h"
#include "core/DayNumbers.h"
#include "core/Groundwater.h"
#include "runtime/InOutError.h"
#include "runtime/TextFile.h"
#include "support/ProgramFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class InitialConditions : public ::testing::Test {
protected:
    void SetUp() override {
        ProgramSettings.SaltDiffusion = 20;
        ProgramSettings.SaltSolubility = 100;
    }

    // A horizon with its salt cells, as a loaded soil profile has it.
    static void SetHorizon(int nr, double thickness, double sat, double fc, double wp, double ksat) {
        rep_SoilHorizon& h = SoilHorizons[nr - 1];
        h.Thickness = thickness;
        h.SAT = sat;
        h.FC = fc;
        h.WP = wp;
        h.Ksat = ksat;
        h.GravelMass = 0;
        h.GravelVolume = 0;
        SetHorizonSaltCells(h);
    }

    // Compartments of equal thickness; horizonOf(i) gives the horizon of compartment i (1-based).
    template <class F> static void SetCompartments(int count, double thickness, F horizonOf) {
        NrCompartments = count;
        for (int i = 0; i < count; ++i) {
            SoilCompartments[i].Thickness = thickness;
            SoilCompartments[i].HorizonNr = horizonOf(i + 1);
        }
    }

    test::ProgramFolder folder_;
};

IniSWCValues Values(std::initializer_list<double> list) {
    IniSWCValues v;
    v.fill(-9.9);
    std::copy(list.begin(), list.end(), v.begin());
    return v;
}

// ---- Without a file ----

TEST_F(InitialConditions, WithoutAFileTheProfileIsAtFieldCapacityPerHorizon) {
    Language = 1;
    SoilProfile.HorizonCount = 2;
    SetHorizon(1, 0.4, 46, 30, 15, 100);
    SetHorizon(2, 1.6, 40, 22, 10, 500);
    SoilCompartments[3].SaltDissolved[2] = 5;
    SoilCompartments[11].SaltDeposited[0] = 7;
    Simulation.InitialProfile.GivenAtDepths = true;
    Simulation.InitialProfile.ProfileAtFC = false;
    SWCIniFile = "wet.SW0";
    SetInitialConditionsToNone();

    EXPECT_EQ(SWCIniFile, "(None)");
    EXPECT_EQ(SWCIniFileFull, "(None)");
    EXPECT_EQ(SWCIniDescription, "Profil de sol à la capacité au champ");
    const rep_IniSWC& p = Simulation.InitialProfile;
    EXPECT_FALSE(p.GivenAtDepths);
    EXPECT_TRUE(p.ProfileAtFC);
    ASSERT_EQ(p.PointCount, 2);
    EXPECT_EQ(p.PointDepth[0], 0.4);
    EXPECT_EQ(p.PointWaterContent[0], 30);
    EXPECT_EQ(p.PointDepth[1], 1.6);
    EXPECT_EQ(p.PointWaterContent[1], 22);
    EXPECT_EQ(p.PointECe[1], 0.0);
    EXPECT_EQ(p.PointDepth[2], -9.9);
    EXPECT_EQ(p.PointWaterContent[11], -9.9);
    EXPECT_EQ(p.PointECe[11], -9.9);
    EXPECT_EQ(SoilCompartments[3].SaltDissolved[2], 0.0);
    EXPECT_EQ(SoilCompartments[11].SaltDeposited[0], 0.0);
}

// ---- The initial conditions file ----

const std::vector<std::string> Sw0Current = {
    "Wet profile at depths",
    "    7.1   : Selvanor Version (August 2023)",
    "   25.00  : initial canopy cover (%) at start of simulation period",
    "    1.250 : biomass (ton/ha) produced before the start of the simulation period",
    "    0.45  : initial effective rooting depth (m) at start of simulation period",
    "   35.0   : water layer (mm) stored between soil bunds (if present)",
    "    1.75  : electrical conductivity (dS/m) of water layer stored between soil bunds (if present)",
    "    1     : soil water content specified at particular depths",
    "    3     : number of soil depths considered",
    "",
    "     Soil depth (m)     Water content (vol%)     ECe (dS/m)",
    "==============================================================",
    "         0.20                30.00                  2.00",
    "         0.60                22.50                  3.50",
    "         1.10                18.00                  4.25",
};

TEST_F(InitialConditions, ReadsTheCurrentLayout) {
    rep_IniSWC profile;
    double water = -1;
    LoadInitialConditionsFile(folder_.WriteLines("now.SW0", Sw0Current), water, profile);
    EXPECT_EQ(SWCIniDescription, "Wet profile at depths");
    EXPECT_EQ(Simulation.StartCanopyCover, 25.0);
    EXPECT_EQ(Simulation.StartBiomass, 1.25);
    EXPECT_EQ(Simulation.StartRootingDepth, 0.45);
    EXPECT_EQ(water, 35.0);
    EXPECT_EQ(SurfaceWaterEC, 1.75);
    EXPECT_EQ(Simulation.BundWaterECStart, 1.75);
    EXPECT_TRUE(profile.GivenAtDepths);
    EXPECT_FALSE(profile.ProfileAtFC);
    ASSERT_EQ(profile.PointCount, 3);
    EXPECT_EQ(profile.PointDepth[0], 0.2);
    EXPECT_EQ(profile.PointWaterContent[1], 22.5);
    EXPECT_EQ(profile.PointECe[2], 4.25);
    EXPECT_EQ(profile.PointDepth[2], 1.1);
}

TEST_F(InitialConditions, ReadsOlderLayouts) {
    // 4.0: no canopy, biomass and rooting-depth lines; line 3 is the bund water. A mode of 2 means
    // values per layer.
    const std::vector<std::string> v40 = {"four",
                                          "    4.0",
                                          "   12.0",
                                          "    0.50",
                                          "    2",
                                          "    2",
                                          "",
                                          "header",
                                          "=====",
                                          "   0.30  28.00  1.20",
                                          "   0.90  19.00  2.40"};
    // 3.1: no bund-water salinity and two numbers a point.
    const std::vector<std::string> v31 = {"three", "    3.1", "    8.0", "    1",       "    1",
                                          "",      "h",       "=",       "  0.50  26.0"};
    Simulation.StartCanopyCover = 40;
    Simulation.StartBiomass = 2;
    Simulation.StartRootingDepth = 0.8;
    rep_IniSWC profile;
    double water = 0;
    LoadInitialConditionsFile(folder_.WriteLines("v40.SW0", v40), water, profile);
    EXPECT_EQ(Simulation.StartCanopyCover, -9.0);
    EXPECT_EQ(Simulation.StartBiomass, 0.0);
    EXPECT_EQ(Simulation.StartRootingDepth, -9.0);
    EXPECT_EQ(water, 12.0);
    EXPECT_EQ(SurfaceWaterEC, 0.5);
    EXPECT_FALSE(profile.GivenAtDepths);
    ASSERT_EQ(profile.PointCount, 2);
    EXPECT_EQ(profile.PointDepth[1], 0.9);
    EXPECT_EQ(profile.PointWaterContent[1], 19.0);
    EXPECT_EQ(profile.PointECe[1], 2.4);

    profile.PointECe[0] = 7;
    LoadInitialConditionsFile(folder_.WriteLines("v31.SW0", v31), water, profile);
    EXPECT_EQ(water, 8.0);
    EXPECT_EQ(SurfaceWaterEC, 0.0);
    EXPECT_EQ(Simulation.BundWaterECStart, 0.0);
    EXPECT_TRUE(profile.GivenAtDepths);
    ASSERT_EQ(profile.PointCount, 1);
    EXPECT_EQ(profile.PointDepth[0], 0.5);
    EXPECT_EQ(profile.PointWaterContent[0], 26.0);
    EXPECT_EQ(profile.PointECe[0], 0.0);
}

TEST_F(InitialConditions, RefusesACountOfPointsThatDoesNotFit) {
    for (const char* count : {"   13", "    0"}) {
        SCOPED_TRACE(count);
        std::vector<std::string> lines = Sw0Current;
        lines[8] = count;
        for (int i = 0; i < 10; ++i)
            lines.push_back("         1.50                15.00                  1.00");
        rep_IniSWC profile;
        double water = 0;
        try {
            LoadInitialConditionsFile(folder_.WriteLines("many.SW0", lines), water, profile);
            FAIL() << "no error";
        } catch (const rt::InOutError& e) {
            EXPECT_THAT(e.FileName(), testing::HasSubstr("many.SW0"));
            EXPECT_EQ(e.Line(), 9);
        }
    }
}

TEST_F(InitialConditions, ReportsAPointLineWithoutItsNumbers) {
    std::vector<std::string> lines = Sw0Current;
    lines[13] = "         0.60                22.50";
    rep_IniSWC profile;
    double water = 0;
    EXPECT_THROW(LoadInitialConditionsFile(folder_.WriteLines("short.SW0", lines), water, profile),
                 rt::InOutError);
    lines[13] = "         0.60                wet                  3.50";
    try {
        LoadInitialConditionsFile(folder_.WriteLines("text.SW0", lines), water, profile);
        FAIL() << "no error";
    } catch (const rt::InOutError& e) {
        EXPECT_EQ(e.Line(), 14);
    }
}

// Initial conditions edited by hand in a text editor: each is read as written, or refused naming the line
// and the value, the count or the heading to correct, never read as other conditions. Lines are numbered
// from 1.
TEST_F(InitialConditions, EditedFilesAreReadAsWrittenOrRefusedNamingTheLine) {
    rep_IniSWC asWritten;
    double water = 0;
    LoadInitialConditionsFile(folder_.WriteLines("now.SW0", Sw0Current), water, asWritten);

    using Lines = std::vector<std::string>;
    const auto with = [](Lines l, size_t line, const std::string& text) {
        l.at(line - 1) = text;
        return l;
    };
    const auto without = [](size_t line) {
        Lines l = Sw0Current;
        l.erase(l.begin() + static_cast<long>(line - 1));
        return l;
    };
    const auto inserted = [](size_t line, const std::string& text) {
        Lines l = Sw0Current;
        l.insert(l.begin() + static_cast<long>(line - 1), text);
        return l;
    };
    Lines blankEnd = Sw0Current;
    blankEnd.insert(blankEnd.end(), {"", "  "});
    // Layers, unlike depths, may be of any thickness in any order.
    const Lines layers =
        with(with(Sw0Current, 8, "    0"), 14, "         0.10                22.50                  3.50");
    const char* const Heading =
        "a record stands where the heading of the table belongs: the records start on "
        "line 13, below the heading and its ruler: restore the heading";
    struct Case {
        const char* what;
        Lines lines;
        int line;              // of the refusal; 0: read
        const char* said = ""; // the refusal
        double biomass = 1.25; // ton/ha, as read
    };
    const Case cases[] = {
        // The heading is found where it stands, below the lines of the format.
        {"the empty line before the heads deleted", without(10), 0},
        {"an empty line added above the heads", inserted(10, ""), 0},
        {"a note added above the heads", inserted(11, "  measured on 3 May, after the rain"), 0},
        {"the column heads deleted", without(11), 12, Heading},
        {"the ruler deleted", without(12), 12, Heading},
        {"blank lines after the last depth", blankEnd, 0},
        {"no biomass written as the mark of the crop values", with(Sw0Current, 4, "   -9.000 : biomass"), 0,
         "", 0.0},
        {"layers thinner below", layers, 0},
        {"a depth above the one before",
         with(Sw0Current, 14, "         0.10                22.50                  3.50"), 14,
         "the depths must deepen: 0.10 m follows 0.20 m"},
        {"a depth twice", with(Sw0Current, 15, "         0.60                18.00                  4.25"),
         15, "the depths must deepen: 0.60 m follows 0.60 m"},
        {"a third depth under a count of 2", with(Sw0Current, 9, "    2"), 15,
         "the soil water profile holds more than the 2 depths or layers that line 9 counts: correct the "
         "number "
         "on line 9"},
        {"a biomass of 5000 ton/ha", with(Sw0Current, 4, " 5000.000 : biomass"), 4,
         "the biomass produced before the start (ton/ha) 5000 lies outside 0..999.999"},
        {"a negative biomass", with(Sw0Current, 4, "   -2.500 : biomass"), 4,
         "the biomass produced before the start (ton/ha) -2.5 lies outside 0..999.999"},
        // Once read as layers: the depths taken for thicknesses.
        {"a switch of the profile of 2", with(Sw0Current, 8, "    2"), 8,
         "the switch of the soil water profile (0 for layers, 1 for depths) 2 lies outside 0..1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder_.WriteLines("edited.SW0", c.lines);
        rep_IniSWC profile;
        water = 0;
        if (c.line == 0) {
            try {
                LoadInitialConditionsFile(path, water, profile);
            } catch (const rt::InOutError& e) {
                ADD_FAILURE() << e.what();
                continue;
            }
            EXPECT_EQ(water, 35.0);
            EXPECT_EQ(Simulation.StartBiomass, c.biomass);
            rep_IniSWC expected = asWritten;
            if (c.lines == layers) {
                expected.GivenAtDepths = false;
                expected.PointDepth[1] = 0.1;
            }
            EXPECT_EQ(profile, expected);
            continue;
        }
        try {
            LoadInitialConditionsFile(path, water, profile);
            ADD_FAILURE() << "read with " << profile.PointCount << " points";
        } catch (const rt::InOutError& e) {
            EXPECT_EQ(e.FileName(), path);
            EXPECT_EQ(e.Line(), c.line);
            EXPECT_EQ(e.What(), c.said);
        }
    }
}

// ---- Spreading over the compartments ----

struct Spread {
    double water; // vol %
    double ece;   // dS/m
};

void ExpectCompartments(const std::vector<Spread>& expected) {
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("compartment " + std::to_string(i + 1));
        EXPECT_NEAR(SoilCompartments[i].WaterContent, expected[i].water / 100, 1e-12);
        EXPECT_NEAR(CompartmentECe(SoilCompartments[i]), expected[i].ece, 1e-9);
    }
}

TEST_F(InitialConditions, LayersMatchingTheCompartmentsAreCopied) {
    SetHorizon(1, 1.2, 46, 30, 15, 100);
    SetCompartments(12, 0.1, [](int) { return 1; });
    SpreadLayersOverCompartments(3, Values({0.3, 0.3, 0.3}), Values({20, 25, 35}), SoilCompartments, 12,
                                 Values({1, 2, 4}));
    // Below the last layer the last layer's values hold.
    ExpectCompartments({{20, 1},
                        {20, 1},
                        {20, 1},
                        {25, 2},
                        {25, 2},
                        {25, 2},
                        {35, 4},
                        {35, 4},
                        {35, 4},
                        {35, 4},
                        {35, 4},
                        {35, 4}});
}

TEST_F(InitialConditions, CompartmentsAcrossLayersTakeTheThicknessWeightedMean) {
    SetHorizon(1, 1.0, 46, 30, 15, 100);
    SetCompartments(4, 0.25, [](int) { return 1; });
    SpreadLayersOverCompartments(3, Values({0.3, 0.3, 0.3}), Values({20, 25, 35}), SoilCompartments, 4,
                                 Values({1, 2, 4}));
    // [0.25, 0.5]: 0.05 m of layer 1 and 0.2 m of layer 2; [0.75, 1.0]: 0.15 m of layer 3 and 0.1 m below it.
    ExpectCompartments({{20, 1}, {24, 1.8}, {31, 3.2}, {35, 4}});
}

// A layer of one value gives every compartment under it that value to the last bit, whatever the
// thicknesses add up to: a compartment exactly at the wilting point is one the capillary rise leaves dry.
TEST_F(InitialConditions, AUniformLayerGivesBackItsValueExactly) {
    SetHorizon(1, 4.0, 46, 30, 13.3, 100);
    const struct {
        const char* Name;
        int Layers;
        IniSWCValues Thickness;
    } cases[] = {{"one deep layer", 1, Values({4.0})},
                 {"one shallow layer, the rest below it", 1, Values({0.7})},
                 {"two layers of the same value", 2, Values({0.35, 3.65})}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetCompartments(12, 0.1, [](int) { return 1; });
        SpreadLayersOverCompartments(c.Layers, c.Thickness, Values({13.3, 13.3}), SoilCompartments, 12,
                                     Values({0.7, 0.7}));
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(SoilCompartments[i].WaterContent, 13.3 / 100) << "compartment " << i + 1;
    }
}

TEST_F(InitialConditions, SpreadWaterStopsAtSaturation) {
    SetHorizon(1, 0.3, 46, 30, 15, 100);
    SetHorizon(2, 0.3, 38, 25, 12, 300);
    SetCompartments(6, 0.1, [](int i) { return i <= 3 ? 1 : 2; });
    SpreadLayersOverCompartments(1, Values({0.6}), Values({44}), SoilCompartments, 6, Values({0.5}));
    EXPECT_NEAR(SoilCompartments[0].WaterContent, 0.44, 1e-12);
    EXPECT_NEAR(SoilCompartments[3].WaterContent, 0.38, 1e-12);
    InterpolateDepthsOverCompartments(1, Values({0.1}), Values({60}), SoilCompartments, 6, Values({0.5}));
    EXPECT_NEAR(SoilCompartments[0].WaterContent, 0.46, 1e-12);
    EXPECT_NEAR(SoilCompartments[5].WaterContent, 0.38, 1e-12);
}

TEST_F(InitialConditions, DepthsAreInterpolatedAndAveragedOverEachCompartment) {
    SetHorizon(1, 0.8, 46, 30, 15, 100);
    SetCompartments(8, 0.1, [](int) { return 1; });
    // 30 % and 2 dS/m down to 0.2 m, linear to 10 % and 6 dS/m at 0.6 m, constant below.
    InterpolateDepthsOverCompartments(2, Values({0.2, 0.6}), Values({30, 10}), SoilCompartments, 8,
                                      Values({2, 6}));
    ExpectCompartments(
        {{30, 2}, {30, 2}, {27.5, 2.5}, {22.5, 3.5}, {17.5, 4.5}, {12.5, 5.5}, {10, 6}, {10, 6}});

    SetCompartments(3, 0.25, [](int) { return 1; });
    InterpolateDepthsOverCompartments(2, Values({0.2, 0.6}), Values({30, 10}), SoilCompartments, 3,
                                      Values({2, 6}));
    // [0, 0.25]: 0.2 m at 30 and a trapezoid 30 -> 27.5 over 0.05 m; [0.5, 0.75]: 15 -> 10 over 0.1 m,
    // then 0.15 m at 10; [0.25, 0.5] lies on one straight piece: its middle value.
    ExpectCompartments({{29.75, 2.05}, {21.25, 3.75}, {11, 5.8}});
}

// ---- Groundwater of a day ----

const std::vector<std::string> GwtNone = {"none", "     7.1   : Selvanor Version (August 2023)",
                                          "     0     : no groundwater table"};
const std::vector<std::string> GwtConstant = {
    "constant",
    "     7.1   : Selvanor Version (August 2023)",
    "     1     : groundwater table at fixed depth and with constant salinity",
    "",
    "   Day    Depth (m)    ECw (dS/m)",
    "====================================",
    "     1     0.125          2.0"};

std::vector<std::string> VariableTable(int year, const std::vector<std::string>& observations) {
    std::vector<std::string> lines = {"variable",
                                      "     7.1   : Selvanor Version (August 2023)",
                                      "     2     : variable groundwater table",
                                      "     1     : first day of observations",
                                      "     1     : first month of observations",
                                      "  " + std::to_string(year) + "     : first year of observations",
                                      "",
                                      "   Day    Depth (m)    ECw (dS/m)",
                                      "===================================="};
    lines.insert(lines.end(), observations.begin(), observations.end());
    lines.push_back(""); // an empty line after the table is not an observation
    return lines;
}

TEST_F(InitialConditions, GroundwaterWithoutATableOrAtAConstantDepth) {
    int depth = 0;
    double ec = 0;
    GetGwtForDay(folder_.WriteLines("none.GWT", GwtNone), 40000, depth, ec);
    EXPECT_EQ(GroundWaterDescription, "none");
    EXPECT_EQ(depth, -9);
    EXPECT_EQ(ec, -9.0);
    EXPECT_TRUE(ProgramSettings.GroundwaterConstant);

    ProgramSettings.GroundwaterConstant = false;
    for (int day : {1, 40000, 70000}) {
        GetGwtForDay(folder_.WriteLines("const.GWT", GwtConstant), day, depth, ec);
        EXPECT_EQ(depth, 12); // 12.5 cm: the half goes to the even neighbour
        EXPECT_EQ(ec, 2.0);
    }
    EXPECT_TRUE(ProgramSettings.GroundwaterConstant);

    GetGwtForDay(folder_.WriteLines("one.GWT", VariableTable(2010, {"    50      1.37          0.8"})), 70000,
                 depth, ec);
    EXPECT_EQ(depth, 137);
    EXPECT_EQ(ec, 0.8);
    EXPECT_FALSE(ProgramSettings.GroundwaterConstant);
}

TEST_F(InitialConditions, GroundwaterOfATableLinkedToAYear) {
    const std::string file = folder_.WriteLines(
        "dated.GWT", VariableTable(2010, {"    10      1.00          1.0", "    30      2.00          3.0",
                                          "    60      1.50          2.0"}));
    struct Case {
        int day, month, year;
        int depth;
        double ec;
    };
    const Case cases[] = {
        {1, 1, 2010, 100, 1.0},     // before the first observation
        {10, 1, 2010, 100, 1.0},    // on it
        {20, 1, 2010, 150, 2.0},    // halfway to the second
        {9, 2, 2010, 183, 8.0 / 3}, // a third of the way from day 30 to day 60
        {1, 3, 2010, 150, 2.0},     // on the last
        {1, 6, 2011, 150, 2.0},     // after the last
        {20, 1, 1901, 150, 2.0},    // a day of a typical year is read in the table's first year
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month) + "/" + std::to_string(c.year));
        // The run of the day: on a station's climate of 2010 and 2011, or a typical year from 1901.
        ClimDataSetName = c.year == 1901 ? "Typical.CLI" : "Station.CLI";
        ClimRecord.PeriodStartYear = c.year == 1901 ? 1901 : 2010;
        Simulation.FirstSimDay = DateToDayNumber(1, 1, c.year == 1901 ? 1901 : 2010);
        int depth = 0;
        double ec = 0;
        GetGwtForDay(file, DateToDayNumber(c.day, c.month, c.year), depth, ec);
        EXPECT_EQ(depth, c.depth);
        EXPECT_NEAR(ec, c.ec, 1e-9);
    }
}

TEST_F(InitialConditions, GroundwaterOfATableRepeatingEveryYear) {
    // The table is read at the day and month of the day asked for; outside its observations it runs from
    // the last one to the first one 365 days later.
    const std::string file = folder_.WriteLines(
        "anyyear.GWT",
        VariableTable(1901, {"    30      1.00          1.0", "   200      2.00          5.0"}));
    struct Case {
        int day, month, year;
        int depth;
        double ec;
    };
    // From day 200 to day 30 + 365: 195 days.
    auto wrap = [](int daysAfter200) { return 1 + 4 * (195 - daysAfter200) / 195.0; };
    const Case cases[] = {
        // Between the observations: day 182 of 2005 and of 1901.
        {1, 7, 2005, 189, 1 + 4 * 152.0 / 170},
        {1, 7, 1901, 189, 1 + 4 * 152.0 / 170},
        // In a leap year each observation keeps its own date, 30 January and 19 July, 171 days apart; 1 July
        // lies 153 days after the first.
        {1, 7, 2004, 189, 1 + 4 * 153.0 / 171},
        // 10 January lies between day 200 and day 30 + 365, at day 10 + 365.
        {10, 1, 2005, 200 - 90, wrap(175)},
        {10, 1, 1901, 200 - 90, wrap(175)},
        {30, 1, 2005, 100, 1.0},
        {31, 12, 2005, 200 - 85, wrap(165)},
        {19, 7, 2005, 200, 5.0},
        {20, 7, 2005, 199, wrap(1)},
        // 29 February lies between 30 January and 19 July of its own year, 30 days after the first.
        {29, 2, 2004, 118, 1 + 4 * 30.0 / 171},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month) + "/" + std::to_string(c.year));
        int depth = 0;
        double ec = 0;
        GetGwtForDay(file, DateToDayNumber(c.day, c.month, c.year), depth, ec);
        EXPECT_EQ(depth, c.depth);
        EXPECT_NEAR(ec, c.ec, 1e-9);
    }
}

TEST_F(InitialConditions, GroundwaterOfATableRepeatingEveryYearFromAFirstDayInTheYear) {
    // First day of observations 1 July: day 250 lies in March of the next year, and the table still runs
    // on from there to its first observation a year later.
    const std::string file = folder_.WriteLines("july.GWT", [] {
        std::vector<std::string> lines =
            VariableTable(1901, {"     1      1.00          1.0", "   250      2.00          2.0"});
        lines[4] = "     7     : first month of observations";
        return lines;
    }());
    struct Case {
        int day, month, year;
        int depth;
    };
    const Case cases[] = {
        {1, 7, 2005, 100},      {1, 8, 2005, 100 + 12}, // Round(100 x 31 / 249)
        {1, 1, 2006, 100 + 74},                         // Round(100 x 184 / 249)
        {7, 3, 2006, 200},                              // day 250
        {1, 5, 2006, 200 - 47}, // 55 of the 116 days back to 1 July: Round(100 x 55 / 116)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month) + "/" + std::to_string(c.year));
        int depth = 0;
        double ec = 0;
        GetGwtForDay(file, DateToDayNumber(c.day, c.month, c.year), depth, ec);
        EXPECT_EQ(depth, c.depth);
    }
}

TEST_F(InitialConditions, AVariableTableWithoutObservationsIsAnError) {
    int depth = 0;
    double ec = 0;
    try {
        GetGwtForDay(folder_.WriteLines("empty.GWT", VariableTable(2010, {})), 40000, depth, ec);
        FAIL() << "no error";
    } catch (const rt::InOutError& e) {
        EXPECT_THAT(e.FileName(), testing::HasSubstr("empty.GWT"));
    }
    EXPECT_THROW(GetGwtForDay(folder_.WriteLines("short.GWT", VariableTable(2010, {"    10      1.00"})),
                              40000, depth, ec),
                 rt::InOutError);
}

// ---- Field capacity above a water table ----

TEST_F(InitialConditions, CapillaryZoneHeight) {
    EXPECT_EQ(CapillaryZoneHeight(5), 1.0);
    EXPECT_EQ(CapillaryZoneHeight(10), 1.0);
    EXPECT_NEAR(CapillaryZoneHeight(20), 1.4125375446, 1e-9);
    EXPECT_EQ(CapillaryZoneHeight(30), 2.0);
    EXPECT_EQ(CapillaryZoneHeight(45), 2.0);
}

TEST_F(InitialConditions, FieldCapacityRisesTowardsTheWaterTable) {
    SetHorizon(1, 1.2, 50, 30, 15, 100);
    SetCompartments(12, 0.1, [](int) { return 1; });
    AdjustFCToGroundwater(SoilCompartments, 1.0);
    EXPECT_NEAR(SoilCompartments[0].FCAdjusted, 35.5125, 1e-9); // middle at 0.05 m
    EXPECT_NEAR(SoilCompartments[4].FCAdjusted, 40.5125, 1e-9); // middle at 0.45 m
    EXPECT_NEAR(SoilCompartments[9].FCAdjusted, 49.0125, 1e-9); // middle at 0.95 m
    EXPECT_EQ(SoilCompartments[10].FCAdjusted, 50.0);           // middle at 1.05 m, below the table
    EXPECT_EQ(SoilCompartments[11].FCAdjusted, 50.0);

    SetCompartments(6, 0.2, [](int) { return 1; });
    AdjustFCToGroundwater(SoilCompartments, 1.0);
    EXPECT_NEAR(SoilCompartments[2].FCAdjusted, 41.25, 1e-9); // middle at 0.5 m

    AdjustFCToGroundwater(SoilCompartments, -0.09); // no table
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(SoilCompartments[i].FCAdjusted, 30.0);
}

TEST_F(InitialConditions, FieldCapacityAboveTheCapillaryZoneIsUnchanged) {
    // A coarse layer (capillary zone 1 m) under a fine one (2 m): the zone ends in the coarse layer, and
    // the fine layer above keeps its field capacity although a 2 m zone would reach it.
    SetHorizon(1, 0.3, 50, 30, 15, 100);
    SetHorizon(2, 0.9, 40, 10, 5, 800);
    SetCompartments(12, 0.1, [](int i) { return i <= 3 ? 1 : 2; });
    AdjustFCToGroundwater(SoilCompartments, 1.4);
    EXPECT_EQ(SoilCompartments[0].FCAdjusted, 30.0);
    EXPECT_EQ(SoilCompartments[2].FCAdjusted, 30.0);
    EXPECT_EQ(SoilCompartments[3].FCAdjusted, 10.0); // middle 0.35 m: 1.05 m above the table
    EXPECT_NEAR(SoilCompartments[4].FCAdjusted, 10 + 30 * 0.05 * 0.05, 1e-9);
    EXPECT_NEAR(SoilCompartments[11].FCAdjusted, 10 + 30 * 0.75 * 0.75, 1e-9); // middle 1.15 m

    SetHorizon(1, 1.2, 30, 30, 15, 100); // FC at saturation: nothing to raise
    SetCompartments(12, 0.1, [](int) { return 1; });
    AdjustFCToGroundwater(SoilCompartments, 0.5);
    EXPECT_EQ(SoilCompartments[11].FCAdjusted, 30.0);
}

// ---- Calendar ----

TEST_F(InitialConditions, NoCalendar) {
    Onset.OnsetGenerated = true;
    Onset.OnsetByTemperature = true;
    Onset.Spare = 4;
    CalendarFile = "x.CAL";
    SetCalendarToNone();
    EXPECT_EQ(CalendarFile, "(None)");
    EXPECT_EQ(CalendarFileFull, "(None)");
    EXPECT_EQ(CalendarDescription, "No calendar for the Seeding/Planting year");
    EXPECT_FALSE(Onset.OnsetGenerated);
    EXPECT_FALSE(Onset.OnsetByTemperature);
    EXPECT_EQ(Onset.Spare, 0);
}

TEST_F(InitialConditions, ReadsTheOnsetOfACalendar) {
    // A generated onset has a window of some length; a fixed one has none.
    auto calendar = [](const char* mode, const char* start, const char* criterion) {
        const bool fixed = std::string(mode).find('0') != std::string::npos;
        return std::vector<std::string>{"onset",
                                        "         7.1  : Selvanor Version (August 2023)",
                                        mode,
                                        start,
                                        fixed ? "        -9    : Length (days)"
                                              : "        45    : Length (days)",
                                        criterion,
                                        fixed ? "        -9" : "        10",
                                        fixed ? "        -9" : "         3",
                                        fixed ? "        -9" : "         1"};
    };
    bool generated = false, byTemperature = true;
    int onset = 777;
    LoadCalendarOnset(
        folder_.WriteLines("rain.CAL", calendar("         1", "        74", "         1    : Criterion Nr")),
        generated, byTemperature, 2014, onset);
    EXPECT_EQ(CalendarDescription, "onset");
    EXPECT_TRUE(generated);
    EXPECT_FALSE(byTemperature);
    EXPECT_EQ(onset, 777);

    LoadCalendarOnset(
        folder_.WriteLines("temp.CAL", calendar("         1", "        74", "        12    : Criterion Nr")),
        generated, byTemperature, 2014, onset);
    EXPECT_TRUE(generated);
    EXPECT_TRUE(byTemperature);

    // Day 60 of 1901 is 1 March, in whatever year it is placed.
    LoadCalendarOnset(
        folder_.WriteLines("fixed.CAL", calendar("         0", "        -9", "        60    : Day-number")),
        generated, byTemperature, 2016, onset);
    EXPECT_FALSE(generated);
    EXPECT_FALSE(byTemperature);
    EXPECT_EQ(onset, DateToDayNumber(1, 3, 2016));
}

} // namespace
