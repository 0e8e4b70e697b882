/*
 * Checks the functions that write and read the program's settings files, byte for byte on the way
 * out and value by value on the way in. The tests share a fixture that gives them an empty SIMUL
 * folder, and they work through the global ProgramSettings: a test fills it, a writer puts it on
 * disk, or a reader takes a file into it. The defaults tests start from a record of marker values,
 * so a field that was wrongly taken or wrongly left shows in one comparison. The later tests hold
 * the shipped files against the writers' output and the allowed ranges, then damage the preset
 * files one line at a time to check how the readers refuse them.
 */
#include "core/SettingsFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/ProgramSettings.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/TextFile.h"
#include "support/ProgramFolder.h"
#include "support/StatesEqual.h"
#include "support/TextHelpers.h"

namespace fs = std::filesystem;

namespace {

// The shipped originals. Tests copy from this folder, compare with it or point SimulPath at it,
// but write only into the fixture's own folder.
const fs::path ShippedSimul = fs::path(SELVANOR_RESOURCES_DIR) / "SIMUL";

// Lines as they stand on disk: Windows-1252 bytes, CRLF ends.
std::string Crlf(std::initializer_list<std::string> lines) {
    // The last line gets its CRLF too, so a text built here ends in a line end. That is why two
    // results can simply be joined, as the soil test does with its `tail`.
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// Every field of the record, so that one comparison shows any field a reader took or left by mistake.
std::vector<double> AllFields(const rep_param& p) {
    // Each value becomes a double, flags as 0 or 1, so that records compare as plain vectors with
    // exact equality. The order matters only for finding the index that a failure prints. A field
    // added to rep_param has to be added here as well, or a reader that damages it goes unnoticed.
    return {double(p.EvapDeclineFactor),
            p.KeX,
            double(p.CCThresholdHI),
            double(p.RootStartDepthPercent),
            p.MaxRootExpansion,
            double(p.RootStressShape),
            double(p.GerminationSWC),
            p.PAdjustFactorETo,
            double(p.AerationDays),
            p.SenescenceExponent,
            double(p.PSenDecrease),
            double(p.TopSoilThickness),
            double(p.EvapDepth),
            p.CNDepth,
            double(p.CNAdjustedToAMC),
            p.DefaultTmin,
            p.DefaultTmax,
            double(p.GDDMethod),
            double(p.NetIrriDepletion),
            p.DefaultCompartmentThickness,
            double(p.DefaultCropFirstDay),
            p.DefaultTbase,
            p.DefaultTupper,
            double(p.WettedSurfaceSeason),
            double(p.WettedSurfaceOffSeason),
            double(p.EffectiveRainMethod),
            double(p.EffectiveRainPercent),
            double(p.ShowersPerDecade),
            double(p.EvapReductionParam),
            double(p.SaltDiffusion),
            double(p.SaltSolubility),
            double(p.GroundwaterConstant),
            double(p.CRShapeFactor),
            double(p.InitialAbstraction)};
}

class SettingsFilesTest : public ::testing::Test {
protected:
    // Declared before `dir`, because members are initialised in order of declaration and `dir` is
    // built from this one.
    test::ProgramFolder folder;
    fs::path dir = folder.Path("SIMUL");

    // The settings files are what these tests write and read: the SIMUL folder starts without them.
    void SetUp() override {
        // remove_all accepts a folder that is not there, while create_directory makes a single
        // level only, so the program folder itself must already exist at this point.
        fs::remove_all(dir);
        fs::create_directory(dir);
    }

    void Put(const std::string& name, const std::string& bytes) {
        // Binary mode keeps the CRLF ends as given, where text mode on Windows would turn each \n
        // into \r\n. The stream is a temporary and closes at the end of the statement, so the
        // bytes are on disk before a reader opens the file. An existing file of that name is
        // replaced.
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
    std::string Bytes(const std::string& name) { return test::ReadBytes(dir / name); }
};

// ---- Writers: exact widths, decimals and explanations -------------------------------------------

TEST_F(SettingsFilesTest, CropPARIsWrittenInItsLayoutWithTheExpansionRateFixed) {
    ProgramSettings.EvapDeclineFactor = 3;
    ProgramSettings.KeX = 1.15;
    ProgramSettings.CCThresholdHI = 25;
    ProgramSettings.RootStartDepthPercent = 60;
    // Deliberately not 5: the writer has to put 5.00 on its line whatever the record holds, and
    // the last check of this test wants 5.0 in the record too.
    ProgramSettings.MaxRootExpansion = 3.0;
    ProgramSettings.RootStressShape = -4;
    ProgramSettings.GerminationSWC = 35;
    ProgramSettings.PAdjustFactorETo = 1.3;
    ProgramSettings.AerationDays = 4;
    ProgramSettings.SenescenceExponent = 0.75;
    ProgramSettings.PSenDecrease = 18;
    ProgramSettings.TopSoilThickness = 40;
    SaveCropPAR();
    // The numbers are right-aligned: whole numbers in four places (`  25`), decimals with the
    // point in the fifth (`   1.15`, `   1.3`), so their units line up. The blank at the end of
    // the line on the thresholds (p) belongs to the expected bytes.
    EXPECT_EQ(Bytes("Crop.PAR"),
              Crlf({
                  "   3       : Evaporation decline factor for stage II",
                  "   1.15    : Ke(x) Soil evaporation coefficient for fully wet and non-shaded soil surface",
                  "  25       : Threshold for green CC below which HI can no longer increase (% cover)",
                  "  60       : Starting depth of root zone expansion curve (% of Zmin)",
                  "   5.00    : Maximum allowable root zone expansion (fixed at 5 cm/day)",
                  "  -4       : Shape factor for effect of water stress on root zone expansion",
                  "  35       : Required soil water content in top soil for germination (% TAW)",
                  "   1.3     : Adjustment factor for the ZEM-adjustment by ETo of the soil water depletion "
                  "thresholds (p) ",
                  "   4       : Number of days at which the deficient aeration conditions in the root zone "
                  "are fully "
                  "effective",
                  "   0.75    : Exponent of senescence factor adjusting the drop in photosynthetic activity "
                  "of a crop "
                  "loosing its green canopy",
                  "  18       : Decrease of p(sen) once early canopy senescence is triggered (% of p(sen))",
                  "  40       : Thickness top soil (cm) in which soil water depletion has to be determined",
              }));
    // Saving changes the record as well as the file, so the settings in use agree with what a
    // later read would give.
    EXPECT_EQ(ProgramSettings.MaxRootExpansion, 5.0);
}

TEST_F(SettingsFilesTest, FieldAndSoilPARAreWrittenInTheirLayouts) {
    ProgramSettings.EvapDepth = 35;
    SaveFieldSettings();
    EXPECT_EQ(
        Bytes("Field.PAR"),
        Crlf({"  35     : depth [cm] of soil profile affected by water extraction by soil evaporation"}));

    ProgramSettings.CNDepth = 0.4;
    ProgramSettings.CNAdjustedToAMC = true;
    ProgramSettings.SaltDiffusion = 35;
    ProgramSettings.SaltSolubility = 42;
    ProgramSettings.CRShapeFactor = 12;
    // Another value the writer overrides: 9 goes in, the file says 5, and the record holds 5
    // afterwards.
    ProgramSettings.InitialAbstraction = 9;
    SaveSoilSettings();
    // These four lines do not depend on the antecedent moisture flag, so both halves of the test
    // share them. Only the second line of the file differs.
    const std::string tail =
        Crlf({"    35      : salt diffusion factor (capacity for salt diffusion in micro pores) [%]",
              "    42      : salt solubility [g/liter]",
              "    12      : shape factor for effect of soil water content gradient on capillary rise",
              "     5      : initial abstraction (% of S) for estimation of surface runoff: fixed at 5"});
    const std::string depth =
        "     0.40   : considered depth (m) of soil profile for calculation of mean soil water "
        "content for CN adjustment";
    EXPECT_EQ(Bytes("Soil.PAR"),
              Crlf({depth, "     1      : CN is adjusted to Antecedent Moisture Class"}) + tail);
    EXPECT_EQ(ProgramSettings.InitialAbstraction, 5);

    // The flag decides both the number and the wording: 1 goes with "is adjusted", 0 with "is not
    // adjusted". The second save also shows that the file is replaced as a whole and not appended
    // to.
    ProgramSettings.CNAdjustedToAMC = false;
    SaveSoilSettings();
    EXPECT_EQ(Bytes("Soil.PAR"),
              Crlf({depth, "     0      : CN is not adjusted to Antecedent Moisture Class"}) + tail);
}

TEST_F(SettingsFilesTest, TemperatureParIsWrittenWithTheDegreeSignAsOneByte) {
    ProgramSettings.DefaultTmin = -3.24; // one decimal only
    ProgramSettings.DefaultTmax = 31.5;
    ProgramSettings.GDDMethod = 2;
    WriteTemperatureSettings();
    // The literals break off right after \xB0 because C is a hexadecimal digit: written in one
    // piece, the compiler would read \xB0C as a single escape. The same split is needed wherever a
    // degree sign stands before a C in the expected texts.
    EXPECT_EQ(Bytes("Temperature.PAR"),
              Crlf({"-----value----------XXXXXXXXXXXXXXX PARAMETER XXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
                    "  -3.2              Default minimum temperature (\xB0"
                    "C) if no temperature file is specified",
                    "  31.5              Default maximum temperature (\xB0"
                    "C) if no temperature file is specified",
                    "   2                Default method for the calculation of growing degree days"}));
}

// The file of an older program folder, spelled "Temperature.par", is the same file: replaced where it is,
// never left beside a second one.
TEST_F(SettingsFilesTest, TemperatureParReplacesAFileSpelledInOtherCase) {
    // The writer's own spelling is "Temperature.PAR". On a file system that tells case apart, a
    // plain write under that name would leave two files here, and the count below would be 2.
    Put("Temperature.par", "old\r\n");
    WriteTemperatureSettings();
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        ++files;
        EXPECT_EQ(entry.path().filename(), "Temperature.par");
    }
    EXPECT_EQ(files, 1);
    // The count and the name alone would also pass if nothing had been written, so the content has
    // to have changed.
    EXPECT_NE(Bytes("Temperature.par"), "old\r\n");
}

TEST_F(SettingsFilesTest, RainfallPARNamesTheProcedureOnItsSecondLine) {
    struct Case {
        int method;
        std::string line;
    };
    for (const Case& c : {
             Case{0, "   0   : Procedure for effective rainfall (100 % effective rainfall)"},
             Case{1, "   1   : Procedure for effective rainfall (USDA-SCS method)"},
             Case{2, "   2   : Procedure for effective rainfall (fraction of 10-day or monthly rainfall)"},
         }) {
        // Only the second line follows the method. The percentage is written for each of the three
        // methods, although its own explanation ties it to procedure 2.
        ProgramSettings.EffectiveRainMethod = c.method;
        ProgramSettings.EffectiveRainPercent = 65;
        ProgramSettings.ShowersPerDecade = 4;
        ProgramSettings.EvapReductionParam = 10;
        WriteRainfallSettings();
        EXPECT_EQ(Bytes("Rainfall.PAR"),
                  Crlf({" Program parameters for processing 10-day or monthly rainfall data", c.line,
                        "  65   : Effective rainfall as a percentage of 10-day or monthly rainfall (IF "
                        "Procedure = 2)",
                        "   4   : Number of showers in 10-day period (for estimating surface runoff)",
                        "  10   : n-th root (for estimating reduction in soil evaporation )"}))
            << "method " << c.method;
    }
}

// Shared by the writer test, the reader test and the test of a damaged file. The replacements in
// those tests search for the number together with its blanks and colon, so a change to the spacing
// here has to be made there too.
const std::string OnsetGolden = Crlf({
    "    20     : Cumulative rainfall (mm) to be reached since start time window",
    "    25     : Total rain (mm) to be reached in a specified number of successive days",
    "     3     : Length of period (successive days) in which the specified total rain has to be reached",
    "    40     : Rainfall (mm) to be reached in a decade",
    "    55     : Percentage of ETo that Rain has to exceed in the decade",
    "     8.5   : Daily minimum air temperature (\xB0"
    "C) to be reached in each of the days of a specified period",
    "     6     : Length of period (successive days) in which the specified daily minimum air temperature is "
    "reached",
    "    12.0   : Daily average air temperature (\xB0"
    "C) to be reached in each of the days of a specified period",
    "     7     : Length of period (successive days) in which the specified daily average air temperature is "
    "reached",
    "    -9.0   : Total growing degree days (\xB0"
    "C) to be reached in a specified number of successive days",
    "     9     : Length of period (successive days) in which the specified total GDD has to be reached",
    "123456.8   : Cumulative growing degree days (\xB0"
    "C) to be reached since start time window",
});

TEST_F(SettingsFilesTest, OnsetPARIsWrittenInLineOrder) {
    // A value wider than its field takes the room it needs; -9 (no value) is written like any other.
    WriteOnsetPAR({.CumulRain = 20,
                   .RainSuccessive = 25,
                   .RainSuccessiveDays = 3,
                   .DecadeRain = 40,
                   .PercentETo = 55,
                   .Tmin = 8.5,
                   .TminDays = 6,
                   .Tmean = 12.0,
                   .TmeanDays = 7,
                   .GDDSuccessive = -9.0,
                   .GDDDays = 9,
                   .CumulGDD = 123456.75});
    // CumulGDD goes in as 123456.75 and is expected as 123456.8, rounded to the single decimal of
    // its line. The other values differ from one another, so two lines that changed places would
    // show.
    EXPECT_EQ(Bytes("Onset.PAR"), OnsetGolden);
}

TEST_F(SettingsFilesTest, OnsetPARIsReadIntoItsCriteria) {
    // The degree-days as the calendar windows can write them (the golden's -9 and 123456.8 lie beyond).
    std::string text = OnsetGolden;
    // Eight characters are replaced by eight, so the colon stays in its column. Both new values
    // lie within the 0.1..5000 that the reader accepts for degree-days, without which the read
    // would throw.
    text.replace(text.find("    -9.0   :"), 8, "    64.5");
    text.replace(text.find("123456.8   :"), 8, "  4999.9");
    Put("Onset.PAR", text);
    rep_OnsetCriteria values;
    ReadOnsetPAR(values);
    // The names bind by position, in the order the members are declared, which is also the order
    // of the lines in the file. Adding or removing a member stops this from compiling. Swapping
    // two members would compile and show only through the values.
    const auto [cumulRain, rainSucc, rainDays, decade, pct, tmin, tminDays, tmean, tmeanDays, gdd, gddDays,
                cumulGDD] = values;
    EXPECT_EQ(cumulRain, 20);
    EXPECT_EQ(rainSucc, 25);
    EXPECT_EQ(rainDays, 3);
    EXPECT_EQ(decade, 40);
    EXPECT_EQ(tminDays, 6);
    EXPECT_EQ(tmeanDays, 7);
    EXPECT_EQ(gddDays, 9);
    EXPECT_EQ(pct, 55);
    EXPECT_DOUBLE_EQ(tmin, 8.5);
    EXPECT_DOUBLE_EQ(tmean, 12.0);
    EXPECT_DOUBLE_EQ(gdd, 64.5);
    EXPECT_DOUBLE_EQ(cumulGDD, 4999.9);
}

TEST_F(SettingsFilesTest, EndSeasonPARRoundTripsThroughItsLineOrder) {
    // The arguments come as both day counts and then both thresholds, while the file alternates:
    // temperature, its days, degree-days, their days. Four different values make a mix-up between
    // the two orders visible.
    WriteEndSeasonPAR(4, 11, 6.5, 22.0);
    const std::string golden = Crlf({
        "     6.5   : Daily average air temperature (\xB0"
        "C) not reached in each of the days of a specified period",
        "     4     : Length of period (successive days) in which the daily average air temperature is less "
        "than "
        "the specified value",
        "    22.0   : Total growing degree days (\xB0"
        "C) not reached in a specified number of successive days",
        "    11     : Length of period (successive days) in which the total GDD is less than the specified "
        "value",
    });
    EXPECT_EQ(Bytes("EndSeason.PAR"), golden);

    // The expected text is put back before reading, so the reader is tested on known bytes even
    // when the writer's check above has failed.
    Put("EndSeason.PAR", golden);
    int tmeanDays = 0, gddDays = 0;
    double tmean = 0, gdd = 0;
    ReadEndSeasonPAR(tmeanDays, gddDays, tmean, gdd);
    EXPECT_EQ(tmeanDays, 4);
    EXPECT_EQ(gddDays, 11);
    EXPECT_DOUBLE_EQ(tmean, 6.5);
    EXPECT_DOUBLE_EQ(gdd, 22.0);
}

TEST_F(SettingsFilesTest, PlantingPARRoundTripsThroughItsLayout) {
    // Here the arguments stand in the order of the lines. The load below reads the file this call
    // leaves on disk, so a writer and a reader that disagree on the order would show.
    SavePlantingPAR(2.5, 350.0, 85, 0.75, 0.25);
    const std::string golden = Crlf(
        {"      2.50         : sowing density (kg seed per hectare)",
         "    350.00         : 1000 seed mass (gram)", "     85            : germination rate (percent)",
         "      0.75         : row spacing (meter)", "      0.25         : plant spacing in row (meter)"});
    EXPECT_EQ(Bytes("Planting.PAR"), golden);

    double rate = 0, mass = 0, rows = 0, plants = 0;
    int germination = 0;
    LoadPlantingPAR(rate, mass, germination, rows, plants);
    EXPECT_DOUBLE_EQ(rate, 2.5);
    EXPECT_DOUBLE_EQ(mass, 350.0);
    EXPECT_EQ(germination, 85);
    EXPECT_DOUBLE_EQ(rows, 0.75);
    EXPECT_DOUBLE_EQ(plants, 0.25);
}

TEST_F(SettingsFilesTest, BadOrMissingFilesRaiseNamingFileAndLineAndChangeNothing) {
    std::string text = OnsetGolden;
    text.replace(text.find("     6     :"), 6, "   six");
    Put("Onset.PAR", text);
    // Marks that the file does not contain. The members not named here keep the defaults of the
    // struct.
    const rep_OnsetCriteria before{.CumulRain = -1, .Tmin = -1.0};
    rep_OnsetCriteria values = before;
    try {
        ReadOnsetPAR(values);
        FAIL() << "no error for a line without its number";
    } catch (const rt::InOutError& e) {
        EXPECT_NE(e.FileName().find("Onset.PAR"), std::string::npos);
        EXPECT_EQ(e.Line(), 7);
    }
    EXPECT_TRUE(test::StatesEqual(values, before));

    int a = 0, b = 0;
    double c = 0, d = 0;
    // No such file was put in the folder, so this covers the missing file, where the case above
    // covers a bad line.
    EXPECT_THROW(ReadEndSeasonPAR(a, b, c, d), rt::InOutError);
    EXPECT_FALSE(fs::exists(dir / "EndSeason.PAR")); // a reader creates nothing
}

TEST_F(SettingsFilesTest, AFailedWriteKeepsTheOldFileAndNamesIt) {
    Put("Crop.PAR", "previous content\r\n");
    // A directory under the temporary file's name blocks its creation. The test depends on that
    // exact name: if the writer used another, the save would succeed and the test would stop at
    // FAIL.
    fs::create_directory(dir / "Crop.PAR.tmp~"); // the temporary file cannot be created
    try {
        SaveCropPAR();
        FAIL() << "no error for a write that cannot happen";
    } catch (const rt::InOutError& e) {
        EXPECT_NE(e.FileName().find("Crop.PAR"), std::string::npos);
        // The user knows the settings file and not the helper beside it, so the error has to carry
        // the name of the file that was to be saved.
        EXPECT_EQ(e.FileName().find(".tmp"), std::string::npos);
    }
    EXPECT_EQ(Bytes("Crop.PAR"), "previous content\r\n");
}

// ---- "Default.par": every section takes its own lines ---------------------------------------------

// A distinct number on every line, headings included, so a section read one line off shows.
const std::string DistinctDefaults = Crlf({
    "901 defaults",    "902 crop", // 1-2
    "6 : a",           "1.25 : b",
    "33 : c",          "40 : d",
    "2.5 : e",         "-3 : f",
    "45 : g", // 3-9
    "0.8 : h",         "2 : i",
    "1.75 : j",        "21 : k",
    "35 : l",                                    // 10-14
    "915 field",       "30 : evaporation depth", // 15-16
    "917 soil",        "0.4 : m",
    "0 : n",           "37 : o",
    "55 : p",          "11 : q",
    "9 : r", // 17-23
    "924 temperature", "7.5 : s",
    "31.5 : t",        "2 : u", // 24-27
    "928 rainfall",    "2 : v",
    "85 : w",          "4 : x",
    "8 : y", // 28-32
});

// A start record whose value differs, in each field that "Default.par" sets, from what
// DistinctDefaults gives. A field that was not read therefore keeps its mark and cannot pass for
// one that was. Keep this in mind when changing a number in either place: equal values would hide
// a skipped line.
rep_param Sentinel() {
    rep_param p;
    p.EvapDeclineFactor = 1;
    p.KeX = 0.95;
    p.CCThresholdHI = 1;
    p.RootStartDepthPercent = 1;
    p.MaxRootExpansion = 0.5;
    p.RootStressShape = -9;
    p.GerminationSWC = 1;
    p.PAdjustFactorETo = 0.5;
    p.AerationDays = 1;
    p.SenescenceExponent = 0.1;
    p.PSenDecrease = 1;
    p.TopSoilThickness = 1;
    p.EvapDepth = 1;
    p.CNDepth = 0.1;
    p.CNAdjustedToAMC = true;
    p.DefaultTmin = -1;
    p.DefaultTmax = -1;
    p.GDDMethod = 1;
    // From here to WettedSurfaceOffSeason stand fields with no line in the defaults file, marked
    // with sevens. They have to come through each load unchanged.
    p.NetIrriDepletion = 77;
    p.DefaultCompartmentThickness = 0.07;
    p.DefaultCropFirstDay = 77;
    p.DefaultTbase = 7.7;
    p.DefaultTupper = 77.7;
    p.WettedSurfaceSeason = 77;
    p.WettedSurfaceOffSeason = 77;
    p.EffectiveRainMethod = 0;
    p.EffectiveRainPercent = 1;
    p.ShowersPerDecade = 1;
    p.EvapReductionParam = 1;
    p.SaltDiffusion = 1;
    p.SaltSolubility = 1;
    // Has no line in the defaults file either and has to stay true.
    p.GroundwaterConstant = true;
    p.CRShapeFactor = 1;
    p.InitialAbstraction = 0;
    return p;
}

// What the whole file gives, with the values the readers force.
rep_param FromDistinctDefaults() {
    // Starting from the marks leaves the fields without a line as they were, so the result is the
    // full record expected after a load and not just the part that was read.
    rep_param p = Sentinel();
    p.EvapDeclineFactor = 6;
    p.KeX = 1.25;
    p.CCThresholdHI = 33;
    p.RootStartDepthPercent = 40;
    p.MaxRootExpansion = 5.0; // line 7 holds 2.5
    p.RootStressShape = -3;
    p.GerminationSWC = 45;
    p.PAdjustFactorETo = 0.8;
    p.AerationDays = 2;
    p.SenescenceExponent = 1.75;
    p.PSenDecrease = 21;
    p.TopSoilThickness = 35;
    p.EvapDepth = 30;
    p.CNDepth = 0.4;
    p.CNAdjustedToAMC = false; // line 19 holds 0
    p.SaltDiffusion = 37;
    p.SaltSolubility = 55;
    p.CRShapeFactor = 11;
    p.InitialAbstraction = 5; // line 23 holds 9
    p.DefaultTmin = 7.5;
    p.DefaultTmax = 31.5;
    p.GDDMethod = 2;
    p.EffectiveRainMethod = 2;
    p.EffectiveRainPercent = 85;
    p.ShowersPerDecade = 4;
    p.EvapReductionParam = 8;
    return p;
}

TEST_F(SettingsFilesTest, DefaultProgramSettingsTakeEverySectionFromItsLines) {
    Put("Default.par", DistinctDefaults);
    // The function fills the record it is given, unlike the resets of single sections tested next,
    // which work on the global ProgramSettings.
    rep_param p = Sentinel();
    LoadDefaultProgramSettings(p);
    EXPECT_EQ(AllFields(p), AllFields(FromDistinctDefaults()));
}

TEST_F(SettingsFilesTest, EachResetReadsOnlyItsOwnSection) {
    Put("Default.PAR", DistinctDefaults); // found whatever the case of its name
    const rep_param all = FromDistinctDefaults();
    // One reset button each: `name` labels a failure, `load` runs the reset, and `takeSection`
    // copies into the expected record just the fields that this reset may change.
    struct Case {
        const char* name;
        std::function<void()> load;
        std::function<void(rep_param&)> takeSection;
    };
    const Case cases[] = {
        {"crop", LoadCropDefaults,
         [&](rep_param& p) {
             p.EvapDeclineFactor = all.EvapDeclineFactor;
             p.KeX = all.KeX;
             p.CCThresholdHI = all.CCThresholdHI;
             p.RootStartDepthPercent = all.RootStartDepthPercent;
             p.MaxRootExpansion = all.MaxRootExpansion;
             p.RootStressShape = all.RootStressShape;
             p.GerminationSWC = all.GerminationSWC;
             p.PAdjustFactorETo = all.PAdjustFactorETo;
             p.AerationDays = all.AerationDays;
             p.SenescenceExponent = all.SenescenceExponent;
             p.PSenDecrease = all.PSenDecrease;
             p.TopSoilThickness = all.TopSoilThickness;
         }},
        {"field", LoadFieldDefaults, [&](rep_param& p) { p.EvapDepth = all.EvapDepth; }},
        {"soil", LoadSoilDefaults,
         [&](rep_param& p) {
             p.CNDepth = all.CNDepth;
             p.CNAdjustedToAMC = all.CNAdjustedToAMC;
             p.SaltDiffusion = all.SaltDiffusion;
             p.SaltSolubility = all.SaltSolubility;
             p.CRShapeFactor = all.CRShapeFactor;
             p.InitialAbstraction = all.InitialAbstraction;
         }},
        {"temperature", ResetTemperatureSettings,
         [&](rep_param& p) {
             p.DefaultTmin = all.DefaultTmin;
             p.DefaultTmax = all.DefaultTmax;
             p.GDDMethod = all.GDDMethod;
         }},
        {"rainfall", ResetRainfallSettings,
         [&](rep_param& p) {
             p.EffectiveRainMethod = all.EffectiveRainMethod;
             p.EffectiveRainPercent = all.EffectiveRainPercent;
             p.ShowersPerDecade = all.ShowersPerDecade;
             p.EvapReductionParam = all.EvapReductionParam;
         }},
    };
    for (const Case& c : cases) {
        // The marks are set again on each pass. Otherwise the fields taken by the section before
        // would still be there and look like ones this reset had wrongly read.
        ProgramSettings = Sentinel();
        c.load();
        rep_param expected = Sentinel();
        c.takeSection(expected);
        // Compares the whole record, so it catches both a field of the section that was missed and
        // a field of another section that was touched.
        EXPECT_EQ(AllFields(ProgramSettings), AllFields(expected)) << c.name;
    }
}

// The Reset buttons take the defaults as the settings files are read: a method outside its list is refused
// on its line, and the settings in use stay.
TEST_F(SettingsFilesTest, DefaultsWithAMethodOutsideItsChoicesAreRefused) {
    std::string text = DistinctDefaults;
    text.replace(text.find("2 : u"), 5, "9 : u"); // no degree-day method 9
    text.replace(text.find("2 : v"), 5, "7 : v"); // no effective-rain procedure 7
    Put("Default.par", text);
    ProgramSettings = Sentinel();
    for (void (*reset)() : {ResetTemperatureSettings, ResetRainfallSettings}) {
        try {
            reset();
            // Not FAIL, which would leave the test and skip the second reset.
            ADD_FAILURE() << "a method outside its list was taken";
        } catch (const rt::InOutError& e) {
            EXPECT_EQ(e.Line(), reset == ResetTemperatureSettings ? 27 : 29);
            EXPECT_THAT(e.What(), testing::HasSubstr("lies outside"));
        }
    }
    EXPECT_EQ(AllFields(ProgramSettings), AllFields(Sentinel()));
}

TEST_F(SettingsFilesTest, AShortDefaultsFileRaisesAndChangesNothing) {
    std::string text = DistinctDefaults;
    text.erase(text.find("924 temperature")); // 23 lines left
    Put("Default.par", text);
    LoadSoilDefaults(); // its lines are all there
    // Set only now, because the soil load above has just changed the global record.
    ProgramSettings = Sentinel();
    EXPECT_THROW(ResetTemperatureSettings(), rt::InOutError);
    rep_param p = Sentinel();
    // The crop, field and soil lines are complete, but the temperature lines are gone. The load
    // has to fail as a whole and leave `p` as it was, with no first half taken over.
    EXPECT_THROW(LoadDefaultProgramSettings(p), rt::InOutError);
    EXPECT_EQ(AllFields(p), AllFields(Sentinel()));
    EXPECT_EQ(AllFields(ProgramSettings), AllFields(Sentinel()));
    // From here on there is no defaults file at all, which has to raise the same kind of error as
    // a short one.
    fs::remove(dir / "Default.par");
    EXPECT_THROW(LoadFieldDefaults(), rt::InOutError);
}

// ---- The files the program ships -----------------------------------------------------------------

// The values shipped in the files that no other file holds (the others come from "Default.PAR").
// What the start writes in place of a refused calendar preset or estimator file.
void WriteShippedPresets() {
    // Needs no values from the caller and leaves three files that the readers accept. The test of
    // refused presets uses it as its starting point for that reason.
    WriteShippedOnsetPAR();
    WriteShippedEndSeasonPAR();
    WriteShippedPlantingPAR();
}

TEST_F(SettingsFilesTest, ShippedSettingsFiles) {
    // The five settings files below are then written from the values of this copy. A number
    // changed in the shipped "Default.PAR" therefore has to be changed in the shipped file of its
    // section too, or the comparison fails.
    fs::copy_file(ShippedSimul / "Default.PAR", dir / "Default.PAR");
    LoadDefaultProgramSettings(ProgramSettings);
    SaveCropPAR();
    SaveFieldSettings();
    SaveSoilSettings();
    WriteTemperatureSettings();
    WriteRainfallSettings();
    WriteShippedPresets();
    for (const char* name : {"Crop.PAR", "Field.PAR", "Soil.PAR", "Temperature.PAR", "Rainfall.PAR",
                             "Onset.PAR", "EndSeason.PAR", "Planting.PAR"}) {
        // ASSERT, since without the shipped file there is nothing to compare with.
        ASSERT_TRUE(fs::exists(ShippedSimul / name)) << name;
        EXPECT_EQ(Bytes(name), test::ReadBytes(ShippedSimul / name))
            << name << " differs from what its writer writes";
    }
}

TEST_F(SettingsFilesTest, ShippedValuesLieWithinTheRangesTheDialogsAllow) {
    // File names are appended to SimulPath directly, so the slash at the end is needed. From here
    // on the readers open the shipped files and not those in the fixture's folder, so no writer
    // may be called in this test.
    SimulPath = ShippedSimul.string() + "/"; // read only
    for (const char* name :
         {"MaunaLoa.CO2", "Default.PAR", "General.PAR", "Planting.PAR", "Onset.PAR", "Soil.PAR",
          "Rainfall.PAR", "Crop.PAR", "Field.PAR", "Temperature.PAR", "EndSeason.PAR"})
        EXPECT_TRUE(rt::FileExists(SimulPath + name)) << name;

    // A separate copy, so that the defaults stay apart from what the readers below put into
    // ProgramSettings. Fields that "Default.PAR" does not set keep the value they had in the
    // record.
    rep_param defaults = ProgramSettings;
    LoadDefaultProgramSettings(defaults);
    ReadGeneralPAR();
    ReadSoilPAR();
    ReadRainfallPAR();
    ReadCropPAR();
    ReadFieldPAR();
    ReadTemperaturePAR();
    // A reference and not a copy: it shows the record as the readers have just left it.
    const rep_param& p = ProgramSettings;
    // What the settings files hold is what a Reset restores ("General.PAR" has no section there).
    rep_param expected = defaults;
    // Taken from the record under test, which makes these seven fields equal by construction and
    // leaves the comparison to the fields that both sources hold. Their ranges are checked further
    // down.
    expected.NetIrriDepletion = p.NetIrriDepletion;
    expected.DefaultCompartmentThickness = p.DefaultCompartmentThickness;
    expected.DefaultCropFirstDay = p.DefaultCropFirstDay;
    expected.DefaultTbase = p.DefaultTbase;
    expected.DefaultTupper = p.DefaultTupper;
    expected.WettedSurfaceSeason = p.WettedSurfaceSeason;
    expected.WettedSurfaceOffSeason = p.WettedSurfaceOffSeason;
    EXPECT_EQ(AllFields(p), AllFields(expected));

    // Both ends belong to the range. Whole numbers are converted to double on the way in.
    auto in = [](double v, double lo, double hi) { return v >= lo && v <= hi; };
    EXPECT_TRUE(in(p.EvapDeclineFactor, 1, 8));
    EXPECT_TRUE(in(p.KeX, 0.95, 1.30));
    EXPECT_TRUE(in(p.CCThresholdHI, 1, 95));
    // The value has to lie on a step as well as in the range: 60 passes, 65 does not. The top soil
    // thickness and the evaporation depth are held to steps of 5 in the same way.
    EXPECT_TRUE(in(p.RootStartDepthPercent, 0, 100) && p.RootStartDepthPercent % 10 == 0);
    EXPECT_EQ(p.MaxRootExpansion, 5.0);
    // -9 is accepted in addition to the range -8..0.
    EXPECT_TRUE(in(p.RootStressShape, -8, 0) || p.RootStressShape == -9);
    EXPECT_TRUE(in(p.GerminationSWC, 10, 100));
    EXPECT_TRUE(in(p.PAdjustFactorETo, 0.5, 1.5));
    EXPECT_TRUE(in(p.AerationDays, 1, 5));
    EXPECT_TRUE(in(p.SenescenceExponent, 0.1, 4.0));
    EXPECT_TRUE(in(p.PSenDecrease, 0, 25));
    EXPECT_TRUE(in(p.TopSoilThickness, 10, 50) && p.TopSoilThickness % 5 == 0);
    EXPECT_TRUE(in(p.EvapDepth, 15, 50) && p.EvapDepth % 5 == 0);
    EXPECT_TRUE(in(p.CNDepth, 0.1, 0.5));
    EXPECT_TRUE(in(p.SaltDiffusion, 0, 100));
    EXPECT_TRUE(in(p.SaltSolubility, 1, 100));
    EXPECT_TRUE(in(p.CRShapeFactor, 5, 30));
    EXPECT_EQ(p.InitialAbstraction, 5);
    // The two temperatures bound each other: the minimum runs from -10 up to the maximum, and the
    // maximum from there up to 50.
    EXPECT_TRUE(in(p.DefaultTmin, -10, p.DefaultTmax) && in(p.DefaultTmax, p.DefaultTmin, 50));
    EXPECT_TRUE(in(p.GDDMethod, 1, 3));
    EXPECT_TRUE(in(p.EffectiveRainMethod, 0, 2));
    EXPECT_TRUE(in(p.EffectiveRainPercent, 0, 100));
    EXPECT_TRUE(in(p.ShowersPerDecade, 1, 5));
    EXPECT_TRUE(in(p.EvapReductionParam, 1, 10));
    EXPECT_TRUE(in(p.NetIrriDepletion, 0, 100));
    // Kept outside the record, so the comparison of AllFields above does not cover it.
    EXPECT_TRUE(in(NrCompartments, 1, 12));
    EXPECT_GT(p.DefaultCompartmentThickness, 0.0);
    EXPECT_TRUE(in(p.DefaultCropFirstDay, 1, 365));
    EXPECT_LT(p.DefaultTbase, p.DefaultTupper);
    EXPECT_TRUE(in(p.WettedSurfaceSeason, 1, 100) && in(p.WettedSurfaceOffSeason, 1, 100));

    rep_OnsetCriteria onset;
    ReadOnsetPAR(onset);
    // Copies that can be changed, because the same four variables receive the values of
    // "EndSeason.PAR" below. The onset checks have to come before that read.
    int tmeanDays = onset.TmeanDays, gddDays = onset.GDDDays;
    double tmean = onset.Tmean, gdd = onset.GDDSuccessive;
    const int cumulRain = onset.CumulRain, rainSucc = onset.RainSuccessive,
              rainDays = onset.RainSuccessiveDays, decade = onset.DecadeRain, pct = onset.PercentETo,
              tminDays = onset.TminDays;
    const double tmin = onset.Tmin, cumulGDD = onset.CumulGDD;
    for (int rain : {cumulRain, rainSucc, decade})
        EXPECT_TRUE(in(rain, 0, 1000));
    EXPECT_TRUE(in(pct, 1, 500));
    for (int days : {rainDays, tminDays, tmeanDays, gddDays})
        EXPECT_TRUE(in(days, 1, 60));
    EXPECT_TRUE(in(tmin, 0, 45) && in(tmean, 0, 45));
    // The lower end is 0.1, so zero degree-days are outside the range while a temperature of 0 is
    // inside its own.
    EXPECT_TRUE(in(gdd, 0.1, 5000) && in(cumulGDD, 0.1, 5000));
    ReadEndSeasonPAR(tmeanDays, gddDays, tmean, gdd);
    EXPECT_TRUE(in(tmeanDays, 1, 60) && in(gddDays, 1, 60));
    EXPECT_TRUE(in(tmean, 0, 45) && in(gdd, 0.1, 5000));

    // Left without a value on purpose: the load either sets all five or throws, and a throw ends
    // the test before they are used.
    double rate, mass, rows, plants;
    int germination;
    LoadPlantingPAR(rate, mass, germination, rows, plants);
    EXPECT_TRUE(in(rate, 0.01, 999) && in(mass, 0.5, 5000) && in(germination, 1, 100));
    EXPECT_TRUE(in(rows, 0.01, 10) && in(plants, 0.01, 10));
}

TEST_F(SettingsFilesTest, ShippedCO2SeriesMatchesTheObservedMeanAndCoversEveryYear) {
    CO2File = "MaunaLoa.CO2";
    // Names the shipped series for the mean below. The period is the whole of 2000, from 1 January
    // to 31 December, so the result can be held against an annual mean, with 1 ppm of tolerance.
    CO2FileFull = (ShippedSimul / "MaunaLoa.CO2").string();
    // The Mauna Loa annual mean of 2000 was 369.71 ppm.
    EXPECT_NEAR(MeanCO2OfPeriod(DateToDayNumber(1, 1, 2000), DateToDayNumber(31, 12, 2000)), 369.71, 1.0);
    // One line per year from 1902 to 2099 after the three header lines, rising over the century.
    const std::vector<std::string> lines = [] {
        std::vector<std::string> v;
        std::istringstream in(test::ReadBytes(ShippedSimul / "MaunaLoa.CO2"));
        // getline splits at \n and leaves the \r at the end of each line, which is why the heading
        // below is expected with a \r. The line end that closes the file does not produce an extra
        // empty line.
        for (std::string line; std::getline(in, line);)
            v.push_back(line);
        return v;
    }();
    // 3 headings and 198 years make 201 lines. ASSERT, because the loop below indexes the lines
    // without a check of its own.
    ASSERT_EQ(lines.size(), 3u + (2099 - 1902 + 1));
    EXPECT_EQ(lines[0], "Default atmospheric CO2 concentration from 1902 to 2099\r");
    // Below any concentration, so the first year passes the comparison. After that each year has
    // to be strictly higher than the one before.
    double previous = 0;
    for (int year = 1902; year <= 2099; ++year) {
        // 1902 stands at index 3, right after the headings, and 2099 at index 200, the last line.
        const std::vector<double> values = rt::ScanReals(lines[3 + year - 1902]);
        // ASSERT, since values[1] is read next and would lie outside the vector on a line with a
        // single number.
        ASSERT_GE(values.size(), 2u) << year;
        EXPECT_EQ(values[0], year);
        EXPECT_GT(values[1], previous) << year;
        previous = values[1];
    }
}

// The text with line `line` (1-based) replaced, its line end kept.
std::string WithLine(std::string text, int line, const std::string& replacement) {
    size_t start = 0;
    for (int i = 1; i < line; ++i)
        start = text.find('\n', start) + 1;
    // Only the part before \r or \n is replaced. For the line after the last, `start` is the
    // length of the text and no line end is found, so the count is cut to nothing and the
    // replacement is appended. This is how the cases with one line too many are made.
    return text.replace(start, text.find_first_of("\r\n", start) - start, replacement);
}

// The readers of the files the calendar windows and the plant density estimator keep: each of them.
void ReadEveryPreset() {
    // The first refusal ends the run, so the error that comes out belongs to the damaged file only
    // as long as the other two are valid. The values read are dropped.
    rep_OnsetCriteria onset;
    ReadOnsetPAR(onset);
    int tmeanDays = 0, gddDays = 0, germination = 0;
    double tmean = 0, gdd = 0, rate = 0, mass = 0, rows = 0, plants = 0;
    ReadEndSeasonPAR(tmeanDays, gddDays, tmean, gdd);
    LoadPlantingPAR(rate, mass, germination, rows, plants);
}

// A value that the window writing the file would not take is refused naming the file, the line, the field
// and the value, whichever of its readers reads it (the calendar windows, the estimator, the start).
TEST_F(SettingsFilesTest, APresetItsWindowRefusesIsRefusedNamingFileLineFieldAndValue) {
    // `text` stands in for the whole line, explanation included, so these cases also rely on the
    // readers needing only the number. `refusal` is the complete message and not a part of it.
    struct Case {
        const char* file;
        int line;
        const char* text;
        const char* refusal;
    };
    // The messages show the value as a number and not as it was typed: "0.00" is reported as 0,
    // "0.40" as 0.4 and "-0.50" as -0.5. The last three cases add a line to the 12, 4 and 5 lines
    // that the files have.
    const Case cases[] = {
        {"Onset.PAR", 1, "  1001", "the rainfall of the onset criterion (mm) 1001 lies outside 0..1000"},
        {"Onset.PAR", 4, "    -5", "the rainfall of the onset criterion (mm) -5 lies outside 0..1000"},
        {"Onset.PAR", 3, "     0", "the successive days of the onset criterion 0 lies outside 1..60"},
        {"Onset.PAR", 5, "     0", "the percentage of ETo of the onset criterion 0 lies outside 1..500"},
        {"Onset.PAR", 6, "    -0.1",
         "the air temperature of the onset criterion (°C) -0.1 lies outside 0..45"},
        {"Onset.PAR", 9, "    61", "the successive days of the onset criterion 61 lies outside 1..60"},
        // The "not given" mark of a criterion is no threshold a search can use.
        {"Onset.PAR", 10, "    -9.9",
         "the growing degrees of the onset criterion (°C) -9.9 lies outside 0.1..5000"},
        {"Onset.PAR", 12, "  5000.1",
         "the growing degrees of the onset criterion (°C) 5000.1 lies outside 0.1..5000"},
        {"EndSeason.PAR", 1, "    45.1", "the air temperature of the criterion (°C) 45.1 lies outside 0..45"},
        {"EndSeason.PAR", 2, "     0", "the successive days of the criterion 0 lies outside 1..60"},
        {"EndSeason.PAR", 3, "     0.0", "the degree-days of the criterion 0 lies outside 0.1..5000"},
        {"EndSeason.PAR", 4, "    61", "the successive days of the criterion 61 lies outside 1..60"},
        // The estimate divides by each of them.
        {"Planting.PAR", 1, "      0.00", "the sowing rate (kg seed/ha) 0 lies outside 0.01..999"},
        {"Planting.PAR", 2, "      0.40", "the 1000 seed mass (g) 0.4 lies outside 0.5..5000"},
        {"Planting.PAR", 3, "      0", "the germination rate (%) 0 lies outside 1..100"},
        {"Planting.PAR", 3, "    101", "the germination rate (%) 101 lies outside 1..100"},
        {"Planting.PAR", 4, "     10.01", "the row spacing (m) 10.01 lies outside 0.01..10"},
        {"Planting.PAR", 5, "     -0.50", "the plant spacing in the row (m) -0.5 lies outside 0.01..10"},
        {"Onset.PAR", 13, "   100.0",
         "the file ends on line 12: a line above is repeated, or this one is too many: remove it"},
        {"EndSeason.PAR", 5, "     5",
         "the file ends on line 4: a line above is repeated, or this one is too many: remove it"},
        {"Planting.PAR", 6, "      0.50",
         "the file ends on line 5: a line above is repeated, or this one is too many: remove it"},
    };
    WriteShippedPresets();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " line " + std::to_string(c.line));
        // Kept so that the file can be put back at the end of the pass. Each case then runs with
        // exactly one bad line in the folder.
        const std::string original = Bytes(c.file);
        Put(c.file, WithLine(original, c.line, c.text));
        try {
            ReadEveryPreset();
            // Not FAIL, which would leave the test here: the file still has to be restored and the
            // remaining cases run.
            ADD_FAILURE() << "taken";
        } catch (const rt::InOutError& e) {
            EXPECT_EQ(e.FileName(), SimulPath + c.file);
            EXPECT_EQ(e.Line(), c.line);
            EXPECT_EQ(e.What(), c.refusal);
        }
        Put(c.file, original);
    }
}

// What the windows write at the ends of their limits reads back, and a value one step beyond is refused:
// the readers hold the windows' limits, no narrower and no wider.
TEST_F(SettingsFilesTest, WhatTheWindowsWriteAtTheirLimitsReadsBackAndNoFurther) {
    // Spreads five numbers over the twelve members by position: three rainfalls, four day counts,
    // one percentage, two temperatures and two degree-day sums. The order has to follow the
    // declaration of rep_OnsetCriteria.
    const auto onset = [](int rain, int days, int percent, double temperature, double gdd) {
        return rep_OnsetCriteria{rain, rain,        days, rain, percent, temperature,
                                 days, temperature, days, gdd,  days,    gdd};
    };
    for (const bool high : {false, true}) {
        SCOPED_TRACE(high ? "upper limits" : "lower limits");
        const rep_OnsetCriteria written =
            high ? onset(1000, 60, 500, 45.0, 5000.0) : onset(0, 1, 1, 0.0, 0.1);
        WriteOnsetPAR(written);
        // Uses the onset values again, since the two files have the same limits for days (1..60),
        // temperature (0..45) and degree-days (0.1..5000).
        WriteEndSeasonPAR(written.TmeanDays, written.GDDDays, written.Tmean, written.GDDSuccessive);
        SavePlantingPAR(high ? 999.0 : 0.01, high ? 5000.0 : 0.5, high ? 100 : 1, high ? 10.0 : 0.01,
                        high ? 10.0 : 0.01);
        rep_OnsetCriteria read;
        ReadOnsetPAR(read);
        // Exact equality, doubles included. It holds only if the written lines carry enough
        // decimals for the limits, such as 0.1 here and 0.01 in the planting file.
        EXPECT_EQ(read, written);
        int tmeanDays = 0, gddDays = 0, germination = 0;
        double tmean = 0, gdd = 0, rate = 0, mass = 0, rows = 0, plants = 0;
        ReadEndSeasonPAR(tmeanDays, gddDays, tmean, gdd);
        EXPECT_EQ(std::vector<double>({tmean, double(tmeanDays), gdd, double(gddDays)}),
                  std::vector<double>({written.Tmean, double(written.TmeanDays), written.GDDSuccessive,
                                       double(written.GDDDays)}));
        LoadPlantingPAR(rate, mass, germination, rows, plants);
        EXPECT_EQ(std::vector<double>({rate, mass, double(germination), rows, plants}),
                  high ? std::vector<double>({999.0, 5000.0, 100, 10.0, 10.0})
                       : std::vector<double>({0.01, 0.5, 1, 0.01, 0.01}));

        // One step is one unit of the last decimal written: 45.0 becomes 45.1 and 0.1 becomes 0.0,
        // while whole numbers move by 1.
        const rep_OnsetCriteria beyond =
            high ? onset(1001, 61, 501, 45.1, 5000.1) : onset(-1, 0, 0, -0.1, 0.0);
        // The writers do not check ranges: this value reaches the disk without an error, and it is
        // the reader that refuses it.
        WriteOnsetPAR(beyond);
        // All twelve values are out of range together, so this shows that the file is refused, but
        // not that each line has its own check. The cases by line in the test before serve that
        // purpose.
        EXPECT_THROW(ReadOnsetPAR(read), rt::InOutError);
        WriteEndSeasonPAR(beyond.TmeanDays, beyond.GDDDays, beyond.Tmean, beyond.GDDSuccessive);
        EXPECT_THROW(ReadEndSeasonPAR(tmeanDays, gddDays, tmean, gdd), rt::InOutError);
        // The planting decimals have two places, so the steps are 0.01: 999.01 and 5000.01 above,
        // 0.49 and 0.0 below. The germination rate is a whole number and goes to 101 or 0.
        SavePlantingPAR(high ? 999.01 : 0.0, high ? 5000.01 : 0.49, high ? 101 : 0, high ? 10.01 : 0.0,
                        high ? 10.01 : 0.0);
        EXPECT_THROW(LoadPlantingPAR(rate, mass, germination, rows, plants), rt::InOutError);
    }
}

} // namespace
