// The readers of the environment's files hold the limits of the editors: a hand-made file with a value no
// editor could type is refused on its line, naming the file and the value, and the values at the edges of
// the limits still load.

#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Groundwater.h"
#include "core/InitialConditions.h"
#include "core/Management.h"
#include "core/ReaderLines.h"
#include "core/SeriesReaders.h"
#include "core/SoilFile.h"
#include "runtime/InOutError.h"
#include "support/ProgramFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using test::Lines;

const Lines Management = {
    "field",
    "     7.1       : version",
    "    40         : mulch cover",
    "    60         : mulch effect",
    "    25         : fertility stress",
    "     0.35      : bund height",
    "     1         : runoff affected",
    "   -12         : CN change",
    "    15         : weeds at canopy closure",
    "    -5         : weed change",
    "     1.75      : weed shape",
    "    80         : weed replacement",
    "     1         : cuttings",
    "    35         : CC after cutting",
    "    -9         : no longer used",
    "    12         : window start",
    "    90         : window length",
    "     1         : generated",
    "     3         : criterion",
    "     1         : final harvest",
    " 40179         : day 1",
    "",
    " From Day    Dry Biomass (ton/ha)",
    "=====",
};
const Lines OffSeason = {"off",
                         "     7.1   : version",
                         "    20   : mulch before",
                         "    30   : mulch after",
                         "    50   : effect",
                         "     1   : events before",
                         "     1.5 : ECw before",
                         "     1   : events after",
                         "     0.0 : ECw after",
                         "   100   : wetted",
                         "",
                         "   Day    Depth(mm)    When",
                         "   =====",
                         "    10        30       before season",
                         "     5        20       after season"};
const Lines Schedule = {"sched",
                        "   7.1",
                        "   1",
                        " 100     : wetted",
                        "   1     : schedule",
                        "  -9     : day 1",
                        "   Day    Depth (mm)   ECw (dS/m)",
                        "=====",
                        "    45        25          0.5"};
// An allowable depletion, a fixed depth.
const Lines DepletionRules = {"rules",
                              "   7.1",
                              "   1",
                              " 100",
                              "   2",
                              "   2     : allowable depletion",
                              "   2     : fixed depth",
                              "",
                              "  From day    Depletion (mm)     Application depth (mm)    ECw (dS/m)",
                              "=====",
                              "       1              7                   0                   0.5"};
// This kind has no table of events or rules; the allowable depletion in entry 5 is its last line.
const Lines NetRequirement = {
    "net", "   7.1", "   1", " 100", "   3     : net requirement", "  50     : depletion"};
// A table at one depth, with its only row in entry 6. Its depth may go down to 30 m, where an
// observation in a variable table may go down to 10 m only.
const Lines ConstantTable = {"table",
                             "     7.1",
                             "     1",
                             "",
                             "   Day    Depth (m)    ECw (dS/m)",
                             "=====",
                             "     1      1.50          1.5"};
const Lines VariableTable = {"table",
                             "     7.1",
                             "     2",
                             "     1",
                             "     1",
                             "  1992",
                             "",
                             "   Day    Depth (m)    ECw (dS/m)",
                             "=====",
                             "     1      1.20          1.5",
                             "   183      1.50          1.8"};
// One soil layer in entry 12, with the water between the bunds and its ECw in entries 5 and 6.
// Canopy cover and rooting depth hold -9, which has to pass although it is negative.
const Lines Initial = {"start",
                       "    7.1   : version",
                       "   -9.00  : canopy cover",
                       "    0.000 : biomass",
                       "   -9.00  : rooting depth",
                       "   40.0   : water between the bunds",
                       "    1.00  : its ECw",
                       "    0     : layers",
                       "    1     : number of layers",
                       "",
                       "Thickness layer (m)     Water content (vol%)     ECe(dS/m)",
                       "=====",
                       "         4.00                30.00                  2.00"};
// The concentration has a lower limit only, so its message reads "lies below 0" and names no
// range.
const Lines CO2 = {"co2", "Year CO2(ppm)", "", "  1902    296.46", "  1950    310.00"};
// A reference to the profile shared with other tests, not a copy. Its curve number and evaporable
// water are entries 2 and 3, its horizons entries 8 and 9.
const Lines& Soil = test::TwoHorizonSoil;
using test::IntervalRules;
using test::With;

// Writes a changed file to a folder and loads it through the reader the program uses for that
// kind. The tests look only at whether the reader refuses the file and how, never at the values it
// loaded.
class FieldLimitsOfReaders : public ::testing::Test {
protected:
    // Fixes two shared values before each test. The rest of the shared state is not reset, so a
    // case must not count on what other globals hold.
    void SetUp() override {
        ProgramSettings.DefaultCompartmentThickness = 0.1;
        Crop.Zmax = 1.0;
    }

    // Reads the file as the loader reads its kind.
    void Read(const std::string& name, const Lines& lines) const {
        const std::string path = folder_.WriteLines(name, lines);
        // The text after the last dot picks the reader, so the names in the case tables matter.
        // "Edges.SOL" gives "SOL". A name without a dot would give the whole name, because npos +
        // 1 wraps to 0, and would end in the last branch.
        const std::string kind = name.substr(name.rfind('.') + 1);
        if (kind == "MAN") {
            LoadFieldManagement(path);
        } else if (kind == "OFF") {
            LoadOffSeasonFile(path);
        } else if (kind == "IRR") {
            LoadIrrigationHeader(path);
        } else if (kind == "GWT") {
            // 1 March 1992 is day 61 of the variable table, between its observations on days 1 and
            // 183. For the constant table the day makes no difference to the limits tested.
            GroundwaterOfFileOnDay(path, DateToDayNumber(1, 3, 1992));
        } else if (kind == "SW0") {
            // The reader needs somewhere to put its results; they are dropped afterwards.
            double pond = 0;
            rep_IniSWC profile;
            LoadInitialConditionsFile(path, pond, profile);
        } else if (kind == "CO2") {
            ReadCO2Table(path);
        } else {
            // Takes every kind not named above, so a mistyped extension is read as a soil profile
            // and fails with a puzzling message.
            LoadSoilProfile(path);
        }
    }

    test::ProgramFolder folder_;
};

// Each case spoils one entry of a file that otherwise loads, so the error can come from that entry
// alone. The reader must throw rt::InOutError with the file, the line and a message that holds the
// value as read together with its limits.
TEST_F(FieldLimitsOfReaders, AValueBeyondTheEditorsLimitsIsRefusedOnItsLine) {
    struct Case {
        // Chooses the reader by its extension and must also come back in the error.
        const char* file;
        Lines lines;
        // Counted from 1, so it is the index given to With plus 1.
        int line;
        const char* message; // the field, the value read and the limits
    };
    // The limits of a horizon depend on its other values, in steps of 0.1. With SAT 50 and WP 10,
    // FC must lie in 10.1..49.9, so 55 is refused. In the second horizon FC is 33, so WP may reach
    // 32.9 and a WP equal to FC is refused too. SAT has to stay above FC 30, which gives 30.1..60.
    // The messages print numbers in short form: "-0.50" in the file appears as -0.5 and "-1.00" as
    // -1. Some cases give only part of the message, where another case already covers the full
    // wording or range.
    const Case cases[] = {
        {"MulchHigh.MAN", With(Management, 2, "  101"), 3,
         "the ground surface covered by mulches (%) 101 lies outside 0..100"},
        {"MulchLow.MAN", With(Management, 2, "  -1"), 3, "covered by mulches (%) -1 lies outside"},
        {"Effect.MAN", With(Management, 3, "  101"), 4, "soil evaporation (%) 101 lies outside 0..100"},
        {"Fertility.MAN", With(Management, 4, "  120"), 5,
         "soil fertility stress (%) 120 lies outside 0..80"},
        {"FertilityLow.MAN", With(Management, 4, "  -5"), 5, "soil fertility stress (%) -5 lies outside"},
        {"Bunds.MAN", With(Management, 5, "  -0.5"), 6,
         "the height of the bunds (m) -0.5 lies outside 0.01..10"},
        {"CN.MAN", With(Management, 7, "  -66"), 8,
         "the change of the curve number (%) -66 lies outside -65..65"},
        {"Cutting.MAN", With(Management, 13, "  101"), 14,
         "the canopy cover after cutting (%) 101 lies outside"},
        {"MulchBefore.OFF", With(OffSeason, 2, "  120"), 3, "covered by mulches (%) 120 lies outside 0..100"},
        {"MulchAfter.OFF", With(OffSeason, 3, "  -10"), 4, "covered by mulches (%) -10 lies outside"},
        {"OffEffect.OFF", With(OffSeason, 4, "  -1"), 5, "soil evaporation (%) -1 lies outside"},
        {"ECwBefore.OFF", With(OffSeason, 6, "  -2.5"), 7,
         "the ECw of the off-season irrigation water (dS/m) -2.5 lies outside 0..15"},
        {"ECwAfter.OFF", With(OffSeason, 8, "  15.5"), 9, "irrigation water (dS/m) 15.5 lies outside 0..15"},
        {"Wetted.OFF", With(OffSeason, 9, "  110"), 10, "wetted by irrigation (%) 110 lies outside 0..100"},
        {"OffDepth.OFF", With(OffSeason, 13, "   10  -240  before season"), 14,
         "the depth of the event -240 lies outside 0..500"},
        {"OffDepthHigh.OFF", With(OffSeason, 14, "    5   501  after season"), 15,
         "the depth of the event 501 lies outside 0..500"},
        {"Wetted.IRR", With(Schedule, 3, "  101"), 4, "wetted by irrigation (%) 101 lies outside 0..100"},
        {"Depth.IRR", With(Schedule, 8, "    45      -240    0.5"), 9,
         "the irrigation depth (mm) -240 lies outside 0..500"},
        {"DepthHigh.IRR", With(Schedule, 8, "    45      501    0.5"), 9,
         "the irrigation depth (mm) 501 lies"},
        {"ECw.IRR", With(Schedule, 8, "    45      25    -1.0"), 9,
         "the ECw of the irrigation water (dS/m) -1 lies outside 0..50"},
        // Compared in tenths, -0.04 passed for 0 and made the profile's salt negative.
        {"ECwHundredths.IRR", With(Schedule, 8, "    45      25    -0.04"), 9,
         "the ECw of the irrigation water (dS/m) -0.04 lies outside 0..50"},
        {"RuleECwHundredths.IRR", With(IntervalRules, 10, "  1  10  10  -0.04"), 11,
         "the ECw of the irrigation water (dS/m) -0.04 lies outside"},
        {"Interval.IRR", With(IntervalRules, 10, "  1  0  10  2.0"), 11,
         "the interval of a rule (days) 0 lies outside 1..500"},
        {"BackToFC.IRR", With(IntervalRules, 10, "  1  10  -201  2.0"), 11,
         "the depth above field capacity of a rule (mm) -201 lies outside -200..500"},
        {"RuleECw.IRR", With(IntervalRules, 10, "  1  10  10  -0.5"), 11,
         "the ECw of the irrigation water (dS/m) -0.5 lies outside"},
        {"Depletion.IRR", With(DepletionRules, 10, "  1  501  0  0.5"), 11,
         "the time value of a rule 501 lies outside 0..500"},
        {"FixedDepth.IRR", With(DepletionRules, 10, "  1  7  -5  0.5"), 11,
         "the depth of a rule (mm) -5 lies outside 0..500"},
        {"Net.IRR", With(NetRequirement, 5, "  120"), 6,
         "the allowable depletion of RAW (%) 120 lies outside 0..100"},
        {"Above.GWT", With(ConstantTable, 6, "  1  -0.50  1.5"), 7,
         "the depth of the groundwater table (m) -0.5 lies outside 0..30"},
        {"Deep.GWT", With(ConstantTable, 6, "  1  30.5  1.5"), 7,
         "groundwater table (m) 30.5 lies outside 0..30"},
        {"Salt.GWT", With(ConstantTable, 6, "  1  1.50  -2"), 7,
         "the ECw of the groundwater (dS/m) -2 lies outside 0..50"},
        {"AboveVariable.GWT", With(VariableTable, 10, "  183  -0.40  1.8"), 11,
         "the observed depth of the groundwater table (m) -0.4 lies outside 0..10"},
        {"DeepVariable.GWT", With(VariableTable, 10, "  183  10.2  1.8"), 11,
         "the observed depth of the groundwater table (m) 10.2 lies outside"},
        {"SaltVariable.GWT", With(VariableTable, 9, "  1  1.20  -1.5"), 10,
         "the observed ECw of the groundwater (dS/m) -1.5 lies outside 0..50"},
        // A table 4 cm above the surface ran as no table at all.
        {"AboveHundredths.GWT", With(VariableTable, 10, "  183  -0.04  1.8"), 11,
         "the observed depth of the groundwater table (m) -0.04 lies outside 0..10"},
        {"DeepHundredths.GWT", With(VariableTable, 10, "  183  10.04  1.8"), 11,
         "the observed depth of the groundwater table (m) 10.04 lies outside 0..10"},
        {"SaltHundredths.GWT", With(VariableTable, 9, "  1  1.20  -0.04"), 10,
         "the observed ECw of the groundwater (dS/m) -0.04 lies outside 0..50"},
        {"ConstantSaltHundredths.GWT", With(ConstantTable, 6, "  1  1.50  -0.04"), 7,
         "the ECw of the groundwater (dS/m) -0.04 lies outside 0..50"},
        {"Pond.SW0", With(Initial, 5, "  -50.0"), 6,
         "the water between the bunds (mm) -50 lies outside 0..10000"},
        {"PondSalt.SW0", With(Initial, 6, "  -1.00"), 7,
         "the ECw of the water between the bunds (dS/m) -1 lies outside 0..50"},
        {"LayerSalt.SW0", With(Initial, 12, "   4.00   30.00   -3.00"), 13,
         "the ECe of the soil (dS/m) -3 lies"},
        {"LayerWater.SW0", With(Initial, 12, "   4.00   -5.00   2.00"), 13,
         "the soil water content (vol %) -5 lies outside 0..100"},
        {"LayerDepth.SW0", With(Initial, 12, "   0.00   30.00   2.00"), 13,
         "the depth or thickness of the soil layer (m) 0 lies outside 0.01..10"},
        {"Negative.CO2", With(CO2, 4, "  1950  -10.0"), 5, "the CO2 concentration (ppm) -10 lies below 0"},
        {"CN.SOL", With(Soil, 2, "  101"), 3, "the curve number 101 lies outside 10..100"},
        {"REW.SOL", With(Soil, 3, "  16"), 4, "the readily evaporable water (mm) 16 lies outside 0..15"},
        {"FCAboveSAT.SOL",
         With(Soil, 8, "    1.00    50.0  55.0  10.0   500.0   100   0   -0.45  0.83   top"), 9,
         "horizon 1: FC (vol %) 55 lies outside 10.1..49.9"},
        {"WPAboveFC.SOL",
         With(Soil, 9, "    3.00    46.0  33.0  33.0   100.0   100   10  -0.45  0.83   deep"), 10,
         "horizon 2: WP (vol %) 33 lies outside 0.1..32.9"},
        {"SATHigh.SOL", With(Soil, 8, "    1.00    61.0  30.0  10.0   500.0   100   0   -0.45  0.83   top"),
         9, "horizon 1: SAT (vol %) 61 lies outside 30.1..60"},
        {"WPZero.SOL", With(Soil, 8, "    1.00    50.0  30.0   0.0   500.0   100   0   -0.45  0.83   top"), 9,
         "horizon 1: WP (vol %) 0 lies outside 0.1..29.9"},
        {"Thick.SOL", With(Soil, 9, "  100.50    46.0  33.0  13.0   100.0   100   10  -0.45  0.83   deep"),
         10, "horizon 2: the thickness (m) 100.5 lies outside 0.01..100"},
        {"Ksat.SOL", With(Soil, 8, "    1.00    50.0  30.0  10.0    -1.0   100   0   -0.45  0.83   top"), 9,
         "horizon 1: Ksat (mm/day) -1 lies outside 0..50000"},
        {"Top.SOL", With(Soil, 8, "    1.00    50.0  30.0  10.0   500.0    10   0   -0.45  0.83   top"), 9,
         "horizon 1: the penetrability of the top horizon (%) 10 lies outside 20..100"},
        {"Gravel.SOL", With(Soil, 9, "    3.00    46.0  33.0  13.0   100.0   100   81  -0.45  0.83   deep"),
         10, "horizon 2: the gravel mass (%) 81 lies outside 0..80"},
    };
    for (const Case& c : cases) {
        // Adds the file name to a failure, which would otherwise point at the same few lines for
        // every case.
        SCOPED_TRACE(c.file);
        try {
            Read(c.file, c.lines);
            // Reached only when the reader accepted the file. It records the failure without
            // leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "taken";
        } catch (const rt::InOutError& e) {
            // The file was opened by its path in the test folder, so only the end of the name is
            // compared. An exception of another type is not caught here and ends the whole test.
            EXPECT_THAT(e.FileName(), testing::EndsWith(c.file));
            EXPECT_EQ(e.Line(), c.line);
            // A substring is enough, since the message may carry other text around the field, the
            // value and the limits.
            EXPECT_THAT(e.What(), testing::HasSubstr(c.message));
        }
    }
}

// The edges of the limits are values the editors type, and files with them still load.
TEST_F(FieldLimitsOfReaders, TheEdgesOfTheLimitsLoad) {
    // The unchanged files come first for most kinds: they prove that the refusals above are caused
    // by the replaced entry and not by the rest of the file. The others put several values on
    // their limits at once. In Edges.SOL a SAT of 60 allows an FC of at most 59.9, and WP sits at
    // its minimum of 0.1, with Ksat 0, penetrability 20 and gravel 80. Edges.SW0 combines 10000 mm
    // between the bunds with a layer of 0.01 m that holds no water and has an ECe of 50.
    const std::pair<const char*, Lines> cases[] = {
        {"Base.MAN", Management},
        {"Edges.MAN", With(With(With(Management, 2, "100"), 4, "80"), 7, "65")},
        {"Base.OFF", OffSeason},
        {"Edges.OFF", With(With(OffSeason, 6, "15.0"), 13, "   10   500  before season")},
        {"Base.IRR", Schedule},
        {"Edges.IRR", With(Schedule, 8, "    45   500   50.0")},
        {"Rules.IRR", With(IntervalRules, 10, "  1  1  -200  0.0")},
        {"Depletion.IRR", DepletionRules},
        {"Net.IRR", NetRequirement},
        {"Constant.GWT", With(ConstantTable, 6, "  1  0.00  50.0")},
        {"Variable.GWT", With(VariableTable, 10, "  183  10.00  0.0")},
        {"Base.SW0", Initial},
        {"Edges.SW0", With(With(Initial, 5, "10000"), 12, "  0.01  0.0  50.0")},
        {"Base.CO2", With(CO2, 4, "  1950  0")},
        {"Base.SOL", Soil},
        {"Edges.SOL", With(Soil, 8, "    1.00    60.0  59.9   0.1   0.0    20   80   -0.45  0.83   top")},
    };
    for (const auto& [file, lines] : cases) {
        SCOPED_TRACE(file);
        // Proves only that the file is accepted. A failure is recorded and the loop goes on to the
        // next file.
        EXPECT_NO_THROW(Read(file, lines));
    }
}

} // namespace
