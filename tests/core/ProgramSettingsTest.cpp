/*
 * Exercises the reading, writing and checking of the program settings against real files in a
 * temporary SIMUL folder. Most tests write or alter a settings file, call a reader or writer, and
 * compare the globals ProgramSettings and NrCompartments with the numbers in the text. Because
 * those globals are shared, a test that needs a known start puts its own values there before the
 * call. Three rules run through the tests: a file is taken whole or not at all, a refusal names
 * the file and line, and a few values are fixed whatever the file says. A project's parameter file
 * gathers the values of the separate settings files, except the general ones, in one file of 25
 * lines.
 */
#include "core/ProgramSettings.h"
#include "core/Global.h"
#include "core/SettingsFiles.h"
#include "runtime/Encoding.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "support/ProgramFolder.h"
#include "support/StatesEqual.h"
#include "support/TextHelpers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A fresh SIMUL folder per test, holding settings files with a distinct value on every line so that a
// value read into the wrong field shows.
class SettingsFiles : public testing::Test {
protected:
    // Overwrites the settings files in the test folder, so the expected numbers below come from
    // these texts. A changed line here changes the expectations of several tests, and also the
    // line numbers that the refusal cases rely on.
    void SetUp() override {
        // Replaced by one spelled in other case, which the reader must still find.
        folder.Remove("SIMUL/Temperature.PAR");
        Write("General.PAR", "General settings\r\n"
                             "    37   : allowable depletion\r\n"
                             "     9   : compartments\r\n"
                             "  0.13   : thickness\r\n"
                             "   123   : first day\r\n"
                             "   6.5   : Tbase\r\n"
                             "  31.5   : Tupper\r\n"
                             "    85   : wetted in season\r\n"
                             "    45   : wetted off season\r\n");
        Write("Soil.PAR", "  0.27\r\n     1\r\n    21\r\n    99\r\n    17\r\n     9\r\n");
        Write("Rainfall.PAR", "Rainfall settings\r\n     2\r\n    73\r\n     3\r\n     6\r\n");
        Write("Crop.PAR", "4\r\n1.15\r\n12\r\n71\r\n3.5\r\n-6\r\n22\r\n1.3\r\n4\r\n0.99\r\n11\r\n35\r\n");
        Write("Field.PAR", "    18 : depth\r\n");
        // On a disk that tells upper from lower case, this name and the removed one are two files.
        // Without the removal both would exist and the test could not tell which of them was read.
        Write("temperature.par", "Temperature settings\r\n   7.5\r\n  29.5\r\n     2\r\n");
    }

    // Takes a name inside SIMUL and replaces the whole content of that file. Line ends must be
    // given in the text as they are to stand on disk.
    void Write(const std::string& name, const std::string& text) { folder.Write("SIMUL/" + name, text); }
    std::string ReadBytes(const std::string& name) { return test::ReadBytes(folder.Path("SIMUL/" + name)); }

    // GoogleTest builds a new fixture object for each test, so each test gets its own folder and
    // files altered by one are not seen by the next.
    test::ProgramFolder folder;
};

} // namespace

// Runs the six readers one after another and only then checks, so a reader that overwrote a field
// belonging to another file would also show. The expected numbers are those of SetUp.
TEST_F(SettingsFiles, EachReaderPutsEveryLineIntoItsField) {
    ReadGeneralPAR();
    ReadSoilPAR();
    ReadRainfallPAR();
    ReadCropPAR();
    ReadFieldPAR();
    ReadTemperaturePAR(); // found whatever the letter case of the name on disk
    const rep_param& p = ProgramSettings;
    EXPECT_EQ(p.NetIrriDepletion, 37);
    // The compartment count is a global of its own and not a field of ProgramSettings, which is
    // why tests that compare whole settings check it separately.
    EXPECT_EQ(NrCompartments, 9);
    EXPECT_DOUBLE_EQ(p.DefaultCompartmentThickness, 0.13);
    EXPECT_EQ(p.DefaultCropFirstDay, 123);
    EXPECT_DOUBLE_EQ(p.DefaultTbase, 6.5);
    EXPECT_DOUBLE_EQ(p.DefaultTupper, 31.5);
    EXPECT_EQ(p.WettedSurfaceSeason, 85);
    EXPECT_EQ(p.WettedSurfaceOffSeason, 45);

    EXPECT_DOUBLE_EQ(p.CNDepth, 0.27);
    EXPECT_TRUE(p.CNAdjustedToAMC);
    EXPECT_EQ(p.SaltDiffusion, 21);
    EXPECT_EQ(p.SaltSolubility, 99);
    EXPECT_EQ(p.CRShapeFactor, 17);

    EXPECT_EQ(p.EffectiveRainMethod, 2);
    EXPECT_EQ(p.EffectiveRainPercent, 73);
    EXPECT_EQ(p.ShowersPerDecade, 3);
    EXPECT_EQ(p.EvapReductionParam, 6);

    EXPECT_EQ(p.EvapDeclineFactor, 4);
    EXPECT_DOUBLE_EQ(p.KeX, 1.15);
    EXPECT_EQ(p.CCThresholdHI, 12);
    EXPECT_EQ(p.RootStartDepthPercent, 71);
    EXPECT_EQ(p.RootStressShape, -6);
    EXPECT_EQ(p.GerminationSWC, 22);
    EXPECT_DOUBLE_EQ(p.PAdjustFactorETo, 1.3);
    EXPECT_EQ(p.AerationDays, 4);
    EXPECT_DOUBLE_EQ(p.SenescenceExponent, 0.99);
    EXPECT_EQ(p.PSenDecrease, 11);
    EXPECT_EQ(p.TopSoilThickness, 35);

    EXPECT_EQ(p.EvapDepth, 18);

    EXPECT_DOUBLE_EQ(p.DefaultTmin, 7.5);
    EXPECT_DOUBLE_EQ(p.DefaultTmax, 29.5);
    EXPECT_EQ(p.GDDMethod, 2);
}

// Covers the values for which the number in the file is not simply copied, and the codes that the
// first test leaves out.
TEST_F(SettingsFiles, FixedValuesAndLimitsOverrideTheFile) {
    ReadCropPAR();
    EXPECT_DOUBLE_EQ(ProgramSettings.MaxRootExpansion, 5.0); // file holds 3.5
    // Cleared first, so that the 5 found afterwards must have been set by this read and cannot be
    // left from an earlier one.
    ProgramSettings.InitialAbstraction = 0;
    ReadSoilPAR();
    EXPECT_EQ(ProgramSettings.InitialAbstraction, 5); // file holds 9
    Write("Soil.PAR", "  0.27\r\n     0\r\n    21\r\n    99\r\n    17\r\n     9\r\n");
    ReadSoilPAR();
    EXPECT_FALSE(ProgramSettings.CNAdjustedToAMC);

    // The files of SetUp use method 2; together with 1 and 3 here, the whole accepted range 1..3
    // is read.
    for (const char* method : {"1", "3"}) {
        Write("temperature.par", std::string("T\r\n 7.5\r\n 29.5\r\n") + method + "\r\n");
        ReadTemperaturePAR();
        EXPECT_EQ(ProgramSettings.GDDMethod, rt::StrToInt(method));
    }
    // Zero is a valid code for the rain method, the lowest of 0..2, and must not be mistaken for a
    // missing value.
    Write("Rainfall.PAR", "R\r\n     0\r\n    73\r\n     3\r\n     6\r\n");
    ReadRainfallPAR();
    EXPECT_EQ(ProgramSettings.EffectiveRainMethod, 0);
}

// The ends of the compartment count; a count beyond them is refused (AValueItsWindowRefuses...).
TEST_F(SettingsFiles, CompartmentCountStaysWithinTheArray) {
    // The count is the only number that varies. The others must stay acceptable, for instance the
    // upper temperature 30 at least 5 degrees above the base 5, or the read would be refused for
    // another reason.
    for (const int count : {12, 1}) {
        Write("General.PAR",
              "G\r\n37\r\n" + std::to_string(count) + "\r\n0.1\r\n1\r\n5\r\n30\r\n100\r\n100\r\n");
        ReadGeneralPAR();
        EXPECT_EQ(NrCompartments, count);
    }
}

// Covers three ways for a file to break: a word where a number belongs, a file that ends too
// early, and a file that is not there.
TEST_F(SettingsFiles, ABrokenFileNamesFileAndLineAndChangesNothing) {
    // A good read first, so that the settings hold known values, such as 1.15 for KeX, which the
    // failed reads below must leave in place.
    ReadCropPAR();
    const rep_param before = ProgramSettings;
    Write("Crop.PAR", "4\r\n1.15\r\n12\r\nseventy\r\n3.5\r\n");
    try {
        ReadCropPAR();
        FAIL() << "no error raised";
    } catch (const rt::InOutError& e) {
        // Only part of the name is looked for, because the full name starts with the path of the
        // temporary folder.
        EXPECT_NE(e.FileName().find("Crop.PAR"), std::string::npos);
        EXPECT_EQ(e.Line(), 4);
    }
    // An empty file lacks even its first value and raises the same kind of error as an unreadable
    // number.
    Write("Field.PAR", "");
    EXPECT_THROW(ReadFieldPAR(), rt::InOutError);
    // The text stops after the compartment count, so the count itself reads well and the failure
    // comes on a later line. The comparison below shows that the count is not stored before the
    // rest of the file has been accepted.
    Write("General.PAR", "G\r\n37\r\n9\r\n");
    const int compartments = NrCompartments;
    EXPECT_THROW(ReadGeneralPAR(), rt::InOutError);
    EXPECT_EQ(NrCompartments, compartments);
    EXPECT_EQ(ProgramSettings.KeX, before.KeX);
    EXPECT_EQ(ProgramSettings.EvapDepth, before.EvapDepth);
    EXPECT_EQ(ProgramSettings.NetIrriDepletion, before.NetIrriDepletion);
    folder.Remove("SIMUL/Rainfall.PAR");
    EXPECT_THROW(ReadRainfallPAR(), rt::InOutError);
}

// Only the exact ending PRO in capitals leads to PP1; other spellings and PRM lead to PPn. The
// result is the name with its last three characters replaced, so the folder, the base name and the
// dot stay. The two-letter name PR has nothing left to keep and gives just PPn.
TEST(ProgramParameterFileName, FollowsTheKindOfProject) {
    struct {
        const char* project;
        const char* expected;
    } cases[] = {
        {"/data/Wheat.PRO", "/data/Wheat.PP1"}, {"/data/Wheat.pro", "/data/Wheat.PPn"},
        {"/data/Wheat.Pro", "/data/Wheat.PPn"}, {"/data/Wheat.PRM", "/data/Wheat.PPn"},
        {"/data/Wheat.prm", "/data/Wheat.PPn"}, {"PR", "PPn"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetSettingsFileName(c.project), c.expected) << c.project;
    // The second form hands the name back through its argument and must give the same result as
    // the one that returns it.
    std::string out;
    GetSettingsFileName("A.PRO", out);
    EXPECT_EQ(out, "A.PP1");
}

namespace {

// Fills the fields that a program-parameter file holds. The values must lie within the accepted
// ranges and have no more decimals than the file keeps, because tests save them and read them
// back. The general settings and InitialAbstraction are not touched.
void SetDistinctProgramSettings() {
    rep_param& p = ProgramSettings;
    p.EvapDeclineFactor = 4;
    p.KeX = 1.12;
    p.CCThresholdHI = 12;
    p.RootStartDepthPercent = 71;
    // Deliberately not 5, so that the change to the fixed value made by saving can be seen.
    p.MaxRootExpansion = 3.0;
    p.RootStressShape = -6;
    p.GerminationSWC = 22;
    p.PAdjustFactorETo = 1.3;
    p.AerationDays = 4;
    p.SenescenceExponent = 0.99;
    p.PSenDecrease = 11;
    p.TopSoilThickness = 35;
    p.EvapDepth = 18;
    p.CNDepth = 0.27;
    p.CNAdjustedToAMC = true;
    p.SaltDiffusion = 21;
    p.SaltSolubility = 99;
    p.CRShapeFactor = 17;
    p.DefaultTmin = 7.5;
    p.DefaultTmax = 29.5;
    p.GDDMethod = 2;
    // Differs from the 2 in Rainfall.PAR, so a value taken from the wrong file would show.
    p.EffectiveRainMethod = 1;
    p.EffectiveRainPercent = 73;
    p.ShowersPerDecade = 3;
    p.EvapReductionParam = 6;
}

} // namespace

// Compares the written file byte by byte, so spacing, wording, line ends and encoding are all part
// of what is fixed here. The order matters as well, since the values are read back by position.
TEST_F(SettingsFiles, ProgramParameterFileIsWrittenLineByLine) {
    SetDistinctProgramSettings();
    SaveProgramSettings(SimulPath + "Test.PP1");
    EXPECT_DOUBLE_EQ(ProgramSettings.MaxRootExpansion, 5.0);
    // One entry for each of the 25 lines; literals that follow each other without a comma form a
    // single line. The last digit before the decimal point always stands in column 7, so 4 has six
    // spaces before it and 12 has five.
    const std::vector<std::string> expected = {
        "      4         : Evaporation decline factor for stage II",
        "      1.12      : Ke(x) Soil evaporation coefficient for fully wet and non-shaded soil surface",
        "     12         : Threshold for green CC below which HI can no longer increase (% cover)",
        "     71         : Starting depth of root zone expansion curve (% of Zmin)",
        "      5.00      : Maximum allowable root zone expansion (fixed at 5 cm/day)",
        "     -6         : Shape factor for effect water stress on root zone expansion",
        "     22         : Required soil water content in top soil for germination (% TAW)",
        "      1.3       : Adjustment factor for ZEM-adjustment soil water depletion (p) by ETo",
        "      4         : Number of days after which deficient aeration is fully effective",
        "      0.99      : Exponent of senescence factor adjusting drop in photosynthetic activity of dying "
        "crop",
        "     11         : Decrease of p(sen) once early canopy senescence is triggered (% of p(sen))",
        "     35         : Thickness top soil (cm) in which soil water depletion has to be determined",
        "     18         : Depth [cm] of soil profile affected by water extraction by soil evaporation",
        "      0.27      : Considered depth (m) of soil profile for calculation of mean soil water content "
        "for CN "
        "adjustment",
        "      1         : CN is adjusted to Antecedent Moisture Class",
        "     21         : Salt diffusion factor (capacity for salt diffusion in micro pores) [%]",
        "     99         : Salt solubility [g/liter]",
        "     17         : Shape factor for effect of soil water content gradient on capillary rise",
        "      7.5       : Default minimum temperature (°C) if no temperature file is specified",
        "     29.5       : Default maximum temperature (°C) if no temperature file is specified",
        "      2         : Default method for the calculation of growing degree days",
        "      1         : Daily rainfall is estimated by USDA-SCS procedure (when input is "
        "10-day/monthly "
        "rainfall)",
        "     73         : Percentage of effective rainfall (when input is 10-day/monthly rainfall)",
        "      3         : Number of showers in a decade for run-off estimate (when input is 10-day/monthly "
        "rainfall)",
        "      6         : Parameter for reduction of soil evaporation (when input is 10-day/monthly "
        "rainfall)",
    };
    // The expected text is built in UTF-8, with a line end after the last line too, and is
    // converted as a whole before the comparison.
    std::string text;
    for (const std::string& line : expected)
        text += line + "\r\n";
    EXPECT_EQ(ReadBytes("Test.PP1"), rt::Utf8ToCp1252(text)); // the degree sign is one byte on disk
}

// Save, wipe, load, compare. Fields are compared one by one so that a failure names the field that
// was lost.
TEST_F(SettingsFiles, ProgramParameterFileRoundTripsEveryField) {
    SetDistinctProgramSettings();
    ProgramSettings.NetIrriDepletion = 44; // not in the file: must survive the load
    SaveProgramSettings(SimulPath + "Test.PPn");
    // Copied after the save, so the copy already holds what saving itself changes.
    const rep_param written = ProgramSettings;
    // Wiped before the load, so a value that matches afterwards cannot simply have stayed in
    // memory.
    ProgramSettings = rep_param{};
    // Set again because the wipe cleared it too. The final check then shows that loading leaves
    // this general setting alone.
    ProgramSettings.NetIrriDepletion = 44;
    LoadProgramSettings(SimulPath + "Test.PPn");
    const rep_param& p = ProgramSettings;
    EXPECT_EQ(p.EvapDeclineFactor, written.EvapDeclineFactor);
    EXPECT_DOUBLE_EQ(p.KeX, written.KeX);
    EXPECT_EQ(p.CCThresholdHI, written.CCThresholdHI);
    EXPECT_EQ(p.RootStartDepthPercent, written.RootStartDepthPercent);
    EXPECT_DOUBLE_EQ(p.MaxRootExpansion, 5.0);
    EXPECT_EQ(p.RootStressShape, written.RootStressShape);
    EXPECT_EQ(p.GerminationSWC, written.GerminationSWC);
    EXPECT_DOUBLE_EQ(p.PAdjustFactorETo, written.PAdjustFactorETo);
    EXPECT_EQ(p.AerationDays, written.AerationDays);
    EXPECT_DOUBLE_EQ(p.SenescenceExponent, written.SenescenceExponent);
    EXPECT_EQ(p.PSenDecrease, written.PSenDecrease);
    EXPECT_EQ(p.TopSoilThickness, written.TopSoilThickness);
    EXPECT_EQ(p.EvapDepth, written.EvapDepth);
    EXPECT_DOUBLE_EQ(p.CNDepth, written.CNDepth);
    EXPECT_EQ(p.CNAdjustedToAMC, written.CNAdjustedToAMC);
    EXPECT_EQ(p.SaltDiffusion, written.SaltDiffusion);
    EXPECT_EQ(p.SaltSolubility, written.SaltSolubility);
    EXPECT_EQ(p.CRShapeFactor, written.CRShapeFactor);
    // None of the 25 lines holds this value; after a load it is 5, as it is after reading
    // Soil.PAR.
    EXPECT_EQ(p.InitialAbstraction, 5);
    EXPECT_DOUBLE_EQ(p.DefaultTmin, written.DefaultTmin);
    EXPECT_DOUBLE_EQ(p.DefaultTmax, written.DefaultTmax);
    EXPECT_EQ(p.GDDMethod, written.GDDMethod);
    EXPECT_EQ(p.EffectiveRainMethod, written.EffectiveRainMethod);
    EXPECT_EQ(p.EffectiveRainPercent, written.EffectiveRainPercent);
    EXPECT_EQ(p.ShowersPerDecade, written.ShowersPerDecade);
    EXPECT_EQ(p.EvapReductionParam, written.EvapReductionParam);
    EXPECT_EQ(p.NetIrriDepletion, 44);
}

TEST_F(SettingsFiles, AProgramParameterFileIsReadForADisplayWithoutChangingTheSettingsInUse) {
    SetDistinctProgramSettings();
    SaveProgramSettings(SimulPath + "Shown.PP1");
    const rep_param written = ProgramSettings;
    // The settings in use go back to their defaults, so the numbers expected in the returned copy
    // have to come from the file.
    ProgramSettings = rep_param{};
    const rep_param inUse = ProgramSettings;
    // Gives back the file's values as a separate object. The settings in use are passed in and
    // must be the same afterwards, unlike with LoadProgramSettings, which replaces them.
    const rep_param shown = ReadProgramSettingsFile(SimulPath + "Shown.PP1", ProgramSettings);
    EXPECT_DOUBLE_EQ(shown.KeX, written.KeX);
    EXPECT_EQ(shown.SaltSolubility, written.SaltSolubility);
    EXPECT_DOUBLE_EQ(shown.DefaultTmax, written.DefaultTmax);
    EXPECT_EQ(shown.EvapReductionParam, written.EvapReductionParam);
    EXPECT_DOUBLE_EQ(ProgramSettings.KeX, inUse.KeX) << "the settings in use stay";
    EXPECT_EQ(ProgramSettings.SaltSolubility, inUse.SaltSolubility);
    EXPECT_DOUBLE_EQ(ProgramSettings.DefaultTmax, inUse.DefaultTmax);
}

// Reads a file laid out differently from a saved one: uneven spacing and hardly any remarks. What
// counts is the order of the values, one per line.
TEST_F(SettingsFiles, HandWrittenProgramParameterFileIsReadWithItsLimits) {
    // Lines: 3.0 root expansion, CN not adjusted, method 1 for degree days, rain method 2.
    Write("Hand.PP1",
          "      3   : decline\r\n   1.10\r\n  5\r\n 70\r\n   3.00\r\n -7\r\n 20\r\n 1.0\r\n  3\r\n"
          "   1.00\r\n 12\r\n 10\r\n 15\r\n   0.30\r\n      0  : CN not adjusted\r\n 20\r\n"
          "100\r\n 16\r\n  8.0\r\n 28.0\r\n  1\r\n  2\r\n 70\r\n  2\r\n  5\r\n");
    // Both start values are the opposite of what the file asks for, 0 against 2 and on against
    // off, so the load has to change them.
    ProgramSettings.EffectiveRainMethod = 0;
    ProgramSettings.CNAdjustedToAMC = true;
    // The letter case differs from the name written above, and the file must still be found. A
    // miss would read the separate settings files instead, where the decline factor is 4 and not
    // 3.
    LoadProgramSettings(SimulPath + "hand.pp1");
    const rep_param& p = ProgramSettings;
    EXPECT_EQ(p.EvapDeclineFactor, 3);
    EXPECT_DOUBLE_EQ(p.MaxRootExpansion, 5.0);
    EXPECT_EQ(p.RootStressShape, -7);
    EXPECT_FALSE(p.CNAdjustedToAMC);
    EXPECT_EQ(p.CRShapeFactor, 16);
    EXPECT_DOUBLE_EQ(p.DefaultTmin, 8.0);
    EXPECT_EQ(p.GDDMethod, 1);
    EXPECT_EQ(p.EffectiveRainMethod, 2);
    EXPECT_EQ(p.EffectiveRainPercent, 70);
    EXPECT_EQ(p.EvapReductionParam, 5);
}

// Three of the 25 lines are present. The second, 1.10, is a good value for KeX, yet the 0.5 set
// beforehand must remain because the file as a whole fails.
TEST_F(SettingsFiles, ShortProgramParameterFileRaisesAndChangesNothing) {
    Write("Short.PP1", "      3\r\n   1.10\r\n  5\r\n");
    ProgramSettings.KeX = 0.5;
    EXPECT_THROW(LoadProgramSettings(SimulPath + "Short.PP1"), rt::InOutError);
    EXPECT_DOUBLE_EQ(ProgramSettings.KeX, 0.5);
    // This test never sets the field, so the 0 is its starting default; the 3 on the first line of
    // the file must not have reached it.
    EXPECT_EQ(ProgramSettings.EvapDeclineFactor, 0);
}

// A missing parameter file is no error, unlike a short one: the values then come from the separate
// settings files. The first five checks take one value from each of those files.
TEST_F(SettingsFiles, WithoutProgramParameterFileTheSettingsFilesButGeneralAreRead) {
    // These three differ from the 9, 37 and 0.13 in General.PAR, so reading that file by mistake
    // would show.
    NrCompartments = 4;
    ProgramSettings.NetIrriDepletion = 50;
    ProgramSettings.DefaultCompartmentThickness = 0.2;
    LoadProgramSettings(SimulPath + "Missing.PP1");
    EXPECT_EQ(ProgramSettings.EvapDepth, 18);
    EXPECT_EQ(ProgramSettings.GDDMethod, 2);
    EXPECT_EQ(ProgramSettings.EffectiveRainPercent, 73);
    EXPECT_EQ(ProgramSettings.SaltSolubility, 99);
    EXPECT_EQ(ProgramSettings.TopSoilThickness, 35);
    EXPECT_EQ(NrCompartments, 4);
    EXPECT_EQ(ProgramSettings.NetIrriDepletion, 50);
    EXPECT_DOUBLE_EQ(ProgramSettings.DefaultCompartmentThickness, 0.2);
}

TEST(DefaultTemperaturesForDegreeDays, MovedByADegreeUntilADayGrowsOrKeptWhereNoneCan) {
    // One row gives the method, the default temperatures and the crop's limits, followed by the
    // temperatures and degree-days expected afterwards.
    struct Case {
        const char* what;
        int method;
        double tmin, tmax, tbase, tupper;
        double expectTmin, expectTmax, expectGDD;
    };
    // In the first row, 15 and 25 average 20, which is 12 above the base 8. In the second, a
    // maximum of 16 averages exactly 8 with the minimum 0, so 17 is the first to give 0.5. In the
    // third, method 2 counts the minimum as the base: 10 and 11 average 10.5. In the fourth, even
    // a maximum at the upper temperature 35 averages only 27.5, below the base 30. In the last,
    // the limit of 50 averages 31, below 35.
    const Case cases[] = {
        {"already growing: kept", 3, 15, 25, 8, 30, 15, 25, 12.0},
        {"maximum raised to 17 (method 3)", 3, 0, 4, 8, 30, 0, 17, 0.5},
        {"maximum raised to 11 (method 2)", 2, 0, 8, 10, 30, 0, 11, 0.5},
        {"the mean stays below the base: kept", 1, 20, 10, 30, 35, 20, 10, 0.0},
        {"upper temperature at the base: kept", 3, 10, 20, 25, 25, 10, 20, 0.0},
        // 59 degC would give degrees, but no temperature settings file can hold it.
        {"the maximum would pass 50: kept", 3, 12, 28, 35, 60, 12, 28, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rep_param s;
        s.GDDMethod = c.method;
        s.DefaultTmin = c.tmin;
        s.DefaultTmax = c.tmax;
        // Copied once the inputs are in place, so it holds the state just before the call.
        const rep_param before = s;
        EXPECT_DOUBLE_EQ(FitDefaultTemperaturesForGDD(s, c.tbase, c.tupper), c.expectGDD);
        EXPECT_DOUBLE_EQ(s.DefaultTmin, c.expectTmin);
        EXPECT_DOUBLE_EQ(s.DefaultTmax, c.expectTmax);
        // The two temperatures may change, so they are put back before the whole objects are
        // compared; a difference that remains is in a field the function must not touch.
        s.DefaultTmin = before.DefaultTmin;
        s.DefaultTmax = before.DefaultTmax;
        EXPECT_TRUE(test::StatesEqual(s, before)) << "nothing but the two defaults moves";
    }
}

namespace {

// The text with line `line` (1-based) replaced, its line end kept.
std::string WithLine(std::string text, int line, const std::string& replacement) {
    size_t start = 0;
    for (int i = 1; i < line; ++i)
        start = text.find('\n', start) + 1;
    // Stops before the carriage return, so the line keeps its end. For an appended line nothing is
    // found, and replace limits the huge length to what is left of the text, which is nothing.
    const size_t end = text.find_first_of("\r\n", start);
    return text.replace(start, end - start, replacement);
}

} // namespace

// A value its settings window would not take, on one line of a file that holds it: every road that reads
// that file (the start's and a project's settings files, a settings window's Reset, a project's own
// program-parameter file) refuses it naming the file, the line, the field and the value, and no setting
// changes.
TEST_F(SettingsFiles, AValueItsWindowRefusesIsRefusedNamingFileLineFieldAndValue) {
    // Makes a valid 25-line project file first, so that each project case below has exactly one
    // bad line.
    SetDistinctProgramSettings();
    SaveProgramSettings(SimulPath + "Hand.PP1");
    // The line number serves twice: it says which line gets the text, and it is the line the error
    // must report.
    struct Case {
        const char* file;
        void (*read)();
        int line;
        const char* text;
        const char* refusal;
    };
    // Captures nothing, which lets it convert to the plain function pointer in Case and stand
    // beside the named readers.
    const auto project = [] { LoadProgramSettings(SimulPath + "Hand.PP1"); };
    // Some ranges depend on the line before: with the base at 6.5 the upper temperature starts at
    // 11.5, and with the minimum at 7.5 the maximum starts at 7.5. Changing those numbers in SetUp
    // changes the texts expected here. The rows for Default.PAR use the copy that comes with the
    // test folder, since SetUp does not write one, and their line numbers follow its layout.
    const Case cases[] = {
        // No day of aeration stress: no transpiration and no biomass in any run.
        {"Crop.PAR", ReadCropPAR, 9, "   0  : days",
         "the days to full effect of deficient aeration 0 lies outside 1..5"},
        {"Crop.PAR", ReadCropPAR, 2, "  -1.00",
         "Ke(x), the soil evaporation coefficient of a wet soil -1 lies outside 0.95..1.3"},
        {"Crop.PAR", ReadCropPAR, 6, " -10",
         "the shape factor of water stress on root zone expansion -10 lies outside -9..0"},
        {"Crop.PAR", ReadCropPAR, 10, "   0.00",
         "the exponent of the senescence factor 0 lies outside 0.1..4"},
        {"Crop.PAR", ReadCropPAR, 12, "  60", "the thickness of the top soil (cm) 60 lies outside 10..50"},
        // A negative solubility takes salt out of the profile that was never in it.
        {"Soil.PAR", ReadSoilPAR, 4, "   -10", "the salt solubility (g/l) -10 lies outside 1..100"},
        {"Soil.PAR", ReadSoilPAR, 3, "   -50", "the salt diffusion factor (%) -50 lies outside 0..100"},
        {"Soil.PAR", ReadSoilPAR, 3, "   150", "the salt diffusion factor (%) 150 lies outside 0..100"},
        {"Soil.PAR", ReadSoilPAR, 1, "  0.00",
         "the soil depth for the adjustment of the curve number (m) 0 lies outside 0.1..0.5"},
        {"Soil.PAR", ReadSoilPAR, 5, "     0", "the shape factor of capillary rise 0 lies outside 5..30"},
        {"Field.PAR", ReadFieldPAR, 1, "   0 : depth",
         "the soil depth affected by soil evaporation (cm) 0 lies outside 15..50"},
        {"Rainfall.PAR", ReadRainfallPAR, 3, " 120", "the effective rainfall (%) 120 lies outside 0..100"},
        {"Rainfall.PAR", ReadRainfallPAR, 4, "   0", "the showers in a 10-day period 0 lies outside 1..5"},
        {"Rainfall.PAR", ReadRainfallPAR, 5, "  11",
         "the root for the reduction of soil evaporation 11 lies outside 1..10"},
        {"temperature.par", ReadTemperaturePAR, 2, " -40.0",
         "the default minimum temperature (°C) -40 lies outside -10..50"},
        // The maximum below the minimum of the line before (7.5).
        {"temperature.par", ReadTemperaturePAR, 3, "   5.0",
         "the default maximum temperature (°C) 5 lies outside 7.5..50"},
        {"General.PAR", ReadGeneralPAR, 2, "   -5",
         "the allowable depletion of RAW (%) -5 lies outside 0..100"},
        {"General.PAR", ReadGeneralPAR, 4, "  0.00",
         "the default thickness of a soil compartment (m) 0 lies outside 0.01..10"},
        // The upper temperature less than 5 degC above the base of the line before (6.5).
        {"General.PAR", ReadGeneralPAR, 7, "   8.0",
         "the default upper temperature of a new crop (°C) 8 lies outside 11.5..60"},
        {"General.PAR", ReadGeneralPAR, 9, "   120",
         "the soil surface wetted by irrigation (%) 120 lies outside 0..100"},
        {"Default.PAR", LoadCropDefaults, 11, "     0",
         "the days to full effect of deficient aeration 0 lies outside 1..5"},
        {"Default.PAR", LoadSoilDefaults, 21, "   -10", "the salt solubility (g/l) -10 lies outside 1..100"},
        {"Hand.PP1", project, 9, "      0",
         "the days to full effect of deficient aeration 0 lies outside 1..5"},
        {"Hand.PP1", project, 17, "    -10", "the salt solubility (g/l) -10 lies outside 1..100"},
        // Codes outside the lists of their windows, once taken as the nearest code or leaving the code in
        // force (a daily rain read as 10-day rain by another method), and a count beyond the profile.
        {"temperature.par", ReadTemperaturePAR, 4, "   0",
         "the method of the growing degree-days 0 lies outside 1..3"},
        {"temperature.par", ReadTemperaturePAR, 4, "   7",
         "the method of the growing degree-days 7 lies outside 1..3"},
        {"Rainfall.PAR", ReadRainfallPAR, 2, "   5",
         "the method of the effective rainfall 5 lies outside 0..2"},
        {"Rainfall.PAR", ReadRainfallPAR, 2, "  -1",
         "the method of the effective rainfall -1 lies outside 0..2"},
        {"General.PAR", ReadGeneralPAR, 3, "    15", "the number of soil compartments 15 lies outside 1..12"},
        {"General.PAR", ReadGeneralPAR, 3, "     0", "the number of soil compartments 0 lies outside 1..12"},
        {"Default.PAR", ResetRainfallSettings, 29, "     3",
         "the method of the effective rainfall 3 lies outside 0..2"},
        {"Hand.PP1", project, 21, "      0", "the method of the growing degree-days 0 lies outside 1..3"},
        // More decimals than the window shows and the file keeps: shown, and written back, as another value.
        {"Crop.PAR", ReadCropPAR, 2, "  1.125",
         "Ke(x), the soil evaporation coefficient of a wet soil 1.125 has more decimals than the 2 its "
         "window "
         "shows"},
        {"Crop.PAR", ReadCropPAR, 8, "  1.05",
         "the adjustment factor of p by ETo 1.05 has more decimals than the 1 its window shows"},
        {"Soil.PAR", ReadSoilPAR, 1, "  0.275",
         "the soil depth for the adjustment of the curve number (m) 0.275 has more decimals than the 2 its "
         "window shows"},
        {"temperature.par", ReadTemperaturePAR, 2, "  7.55",
         "the default minimum temperature (°C) 7.55 has more decimals than the 1 its window shows"},
        {"Hand.PP1", project, 10, "   1.001",
         "the exponent of the senescence factor 1.001 has more decimals than the 2 its window shows"},
        {"Hand.PP1", project, 22, "      9", "the method of the effective rainfall 9 lies outside 0..2"},
        // A switch of 2, once taken as off: 8 mm of runoff where the adjusted curve number gives 52.
        {"Soil.PAR", ReadSoilPAR, 2, "     2",
         "the switch of the adjustment of CN to the antecedent moisture 2 lies outside 0..1"},
        {"Hand.PP1", project, 15, "      2",
         "the switch of the adjustment of CN to the antecedent moisture 2 lies outside 0..1"},
        // A line repeated at the end, or one inserted above, which moved every value below it by one line.
        {"Soil.PAR", ReadSoilPAR, 7, "     5",
         "the file ends on line 6: a line above is repeated, or this one is too many: remove it"},
        {"General.PAR", ReadGeneralPAR, 10, "    45",
         "the file ends on line 9: a line above is repeated, or this one is too many: remove it"},
        {"Hand.PP1", project, 26, "      5",
         "the file ends on line 25: a line above is repeated, or this one is too many: remove it"},
    };
    for (const Case& c : cases) {
        // Kept so that the file can be restored after the case.
        const std::string original = folder.Read("SIMUL/" + std::string(c.file));
        Write(c.file, WithLine(original, c.line, c.text));
        const rep_param before = ProgramSettings;
        const int compartments = NrCompartments;
        try {
            c.read();
            // Records the failure and carries on. FAIL would return from the test here, leaving
            // the altered file in place and the remaining cases untried.
            ADD_FAILURE() << c.file << " line " << c.line << " was taken";
        } catch (const rt::InOutError& e) {
            EXPECT_TRUE(rt::SameText(e.FileName(), SimulPath + c.file)) << e.FileName();
            EXPECT_EQ(e.Line(), c.line) << c.file;
            // The whole message is compared, so a new wording, range or number format in the
            // program has to be repeated in the table.
            EXPECT_EQ(e.What(), c.refusal) << c.file << " line " << c.line;
        }
        EXPECT_TRUE(ProgramSettings == before) << c.file << " line " << c.line << ": a setting changed";
        EXPECT_EQ(NrCompartments, compartments);
        Write(c.file, original);
    }
}

// What the settings windows write at the ends of their limits reads back, through the settings files and a
// project's program-parameter file alike.
TEST_F(SettingsFiles, WhatTheWindowsWriteAtTheirLimitsReadsBack) {
    // Puts the numeric settings at the lower or the upper end of their ranges. Calling it with the
    // other value moves them all away again, which is how the test spoils the settings between
    // writing and reading.
    const auto set = [](bool high) {
        rep_param& p = ProgramSettings;
        p.EvapDeclineFactor = high ? 8 : 1;
        p.KeX = high ? 1.30 : 0.95;
        p.CCThresholdHI = high ? 95 : 1;
        p.RootStartDepthPercent = high ? 100 : 0;
        // The range runs from -9 to 0, so zero is the upper end here.
        p.RootStressShape = high ? 0 : -9;
        p.GerminationSWC = high ? 100 : 10;
        p.PAdjustFactorETo = high ? 1.5 : 0.5;
        p.AerationDays = high ? 5 : 1;
        p.SenescenceExponent = high ? 4.0 : 0.1;
        p.PSenDecrease = high ? 25 : 0;
        p.TopSoilThickness = high ? 50 : 10;
        p.EvapDepth = high ? 50 : 15;
        p.CNDepth = high ? 0.5 : 0.1;
        p.SaltDiffusion = high ? 100 : 0;
        p.SaltSolubility = high ? 100 : 1;
        p.CRShapeFactor = high ? 30 : 5;
        // Minimum and maximum are equal at both ends. This is the tightest pair allowed, as the
        // maximum may not lie below the minimum.
        p.DefaultTmin = high ? 50.0 : -10.0;
        p.DefaultTmax = high ? 50.0 : -10.0;
        p.EffectiveRainPercent = high ? 100 : 0;
        p.ShowersPerDecade = high ? 5 : 1;
        p.EvapReductionParam = high ? 10 : 1;
    };
    for (bool high : {false, true}) {
        set(high);
        // The settings go out both ways, to the five separate files and to one project file,
        // before anything is read back.
        SaveCropPAR();
        SaveFieldSettings();
        SaveSoilSettings();
        WriteTemperatureSettings();
        WriteRainfallSettings();
        SaveProgramSettings(SimulPath + "Limits.PP1");
        // Taken after all the saves, so that it includes what saving sets itself, such as the
        // fixed root expansion of 5.
        const rep_param written = ProgramSettings;
        set(!high);
        // The settings stand at the opposite limits at this point, so a field that a reader left
        // out would keep the wrong end and fail the comparison.
        ReadCropPAR();
        ReadFieldPAR();
        ReadSoilPAR();
        ReadTemperaturePAR();
        ReadRainfallPAR();
        EXPECT_TRUE(ProgramSettings == written) << (high ? "upper" : "lower") << " limits, settings files";
        set(!high);
        // Spoiled once more beforehand, since the reads above had already restored the right
        // values and would hide a field missing from this file.
        LoadProgramSettings(SimulPath + "Limits.PP1");
        EXPECT_TRUE(ProgramSettings == written)
            << (high ? "upper" : "lower") << " limits, program-parameter file";
    }
}
