/*
 * Checks how soil files are read and written, and the values derived from a soil's texture and
 * root penetrability. The file tests work through shared program-wide objects: SaveSoilProfile
 * writes out the profile and its horizons, LoadSoilProfile fills them together with derived values
 * and compartments, and the tests inspect those objects or the bytes on disk. GoldenLines serves
 * both directions, as the writer's expected output and the reader's input, and most of the edited
 * or malformed files are altered copies of it. FinishSoilProfile runs after a load and sets the
 * starting state. The remaining tests call the estimating functions directly, mostly at their
 * thresholds.
 */
#include "core/SoilFile.h"

#include "runtime/InOutError.h"
#include "support/ProgramFolder.h"
#include "support/TextHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// GoogleTest builds a new fixture object for each test, so the settings in SetUp are restored
// every time. SetUp does not touch the soil profile itself, which is why a test loads, sets or
// writes a profile before it checks one.
class SoilFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The compartment counts rest on this value: a profile of 0.80 m gives eight compartments
        // of 0.1 m.
        ProgramSettings.DefaultCompartmentThickness = 0.1;
        ProgramSettings.SaltDiffusion = 20;
        ProgramSettings.SaltSolubility = 100;
        // The root limits expected after a load or save follow from this depth. Roots of 1.0 m
        // reach 0.7 m in the golden soil and the full 1.0 m in the default soil, which has no
        // restriction.
        Crop.Zmax = 1.0;
    }

    std::string Path(const std::string& name) const { return folder_.Path(name); }
    // Joins the lines with CR LF, the line ending the writer is also held to, and returns the full
    // path so that the call can stand directly as the argument of LoadSoilProfile. A second call
    // with the same name is how the loops replace the file of the previous case.
    std::string WriteFixture(const std::string& name, const std::vector<std::string>& lines) const {
        folder_.Write(name, test::JoinCrLf(lines));
        return Path(name);
    }
    std::string ReadBytes(const std::string& name) const { return test::ReadBytes(Path(name)); }

    test::ProgramFolder folder_;
};

// Must stay above GoldenLines: objects at namespace scope in one source file are initialised from
// top to bottom, and GoldenLines copies this string and both headers while it is being built.
const std::string VersionLine = "        7.1                 : Selvanor Version (August 2023)";
// The writer has to reproduce both header lines exactly, spaces included. The reader does not
// depend on their wording, as the fixtures for older versions put the plain word "header" in their
// place.
const std::string Header1 =
    "  Thickness  Sat   FC    WP     Ksat   Penetrability  Gravel  CRa       CRb           desc";
const std::string Header2 =
    "  ---(m)-   ----(vol %)-----  (mm/day)      (%)        (%)    ----------------------------";

// Every line holds a value that no other line holds, so a swapped or misplaced field shows.
const std::vector<std::string> GoldenLines = {
    "golden soil: three horizons",
    VersionLine,
    "       72                   : CN (Curve Number)",
    "        8                   : Readily evaporable water from top layer (mm)",
    "        3                   : number of soil horizons",
    "       -9                   : variable no longer applicable",
    Header1,
    Header2,
    "    0.25    46.5  31.2  15.3   250.0        100        10     -0.476100  0.505000           topsoil",
    "    1.15    52.0  41.0  27.5    12.5         60         0     -0.568200 -2.223100   Clay layer with "
    "some gravel",
    "    2.00    38.0  13.0   6.0  1200.0          0        35     -0.323500  0.219700              sand",
};

// Fills the shared objects with the same soil that GoldenLines describes, so the two must be
// changed together. Only values that are stored in the file are set here; derived ones such as
// GravelVolume or Tau are left alone.
void SetGoldenProfile() {
    SoilDescription = "golden soil: three horizons";
    SoilProfile.CurveNumber = 72;
    SoilProfile.REW = 8;
    SoilProfile.HorizonCount = 3;
    // The index counts from 0, while the comments and messages count horizons from 1. The names
    // are given without padding: the writer puts three blanks after CRb and then right-aligns the
    // name in 15 places, so "topsoil" gets 8 more blanks, and the 27 characters of the clay name
    // are written in full.
    auto set = [](int i, double t, double sat, double fc, double wp, double ksat, int pen, int gravel,
                  double a, double b, const std::string& name) {
        rep_SoilHorizon& s = SoilHorizons[i];
        s.Thickness = t;
        s.SAT = sat;
        s.FC = fc;
        s.WP = wp;
        s.Ksat = ksat;
        s.Penetrability = pen;
        s.GravelMass = gravel;
        s.CRa = a;
        s.CRb = b;
        s.HorizonName = name;
    };
    set(0, 0.25, 46.5, 31.2, 15.3, 250.0, 100, 10, -0.4761, 0.505, "topsoil");
    set(1, 1.15, 52.0, 41.0, 27.5, 12.5, 60, 0, -0.5682, -2.2231, "Clay layer with some gravel");
    set(2, 2.00, 38.0, 13.0, 6.0, 1200.0, 0, 35, -0.3235, 0.2197, "sand");
}

TEST_F(SoilFileTest, WriterProducesTheCurrentLayoutByteForByte) {
    SetGoldenProfile();
    // Saving also works out ProfileRootLimit, which SetGoldenProfile does not set; the check after
    // the byte comparison relies on that.
    SaveSoilProfile(Path("golden.SOL"));
    EXPECT_EQ(ReadBytes("golden.SOL"), test::JoinCrLf(GoldenLines));
    // Horizon 2 starts at 0.25 m with 60 % penetrability: 0.25 + 0.75 x 0.6 = 0.70 m.
    EXPECT_FLOAT_EQ(SoilProfile.ProfileRootLimit, 0.7f);
}

TEST_F(SoilFileTest, ReaderTakesEveryFieldOfTheCurrentLayoutAndDerivesTheRest) {
    LoadSoilProfile(WriteFixture("golden.SOL", GoldenLines));
    EXPECT_EQ(SoilDescription, "golden soil: three horizons");
    EXPECT_EQ(SoilProfile.CurveNumber, 72);
    EXPECT_EQ(SoilProfile.REW, 8);
    EXPECT_EQ(SoilProfile.HorizonCount, 3);

    // One row per horizon: first the values that stand in the file, then those the reader derives
    // from them. A change to a horizon in GoldenLines therefore means working out the later
    // columns again.
    struct Expected {
        double thickness, sat, fc, wp, ksat;
        int pen, gravel;
        double gravelVolume, a, b;
        std::string name;
        double tau;
        int cells, macro, soilClass;
    };
    // Gravel volume follows from gravel mass and pore space: 10 % by mass with SAT 46.5 gives 10 /
    // (10 + 90 / 0.535) = 5.61 %. The cell figure is Round(1000 / Ksat + 1.6): 250 gives
    // Round(5.6) = 6, 1200 gives Round(2.43) = 2, and 12.5 would give 82 but stops at 11. The
    // names show that the reader drops three separating blanks, keeps the padding after them and
    // cuts at 25 characters, so "gravel" ends as "grav".
    const Expected expected[] = {
        {0.25, 46.5, 31.2, 15.3, 250.0, 100, 10, 5.6109, -0.4761, 0.505, "        topsoil", 0.60, 6, 31, 2},
        {1.15, 52.0, 41.0, 27.5, 12.5, 60, 0, 0.0, -0.5682, -2.2231, "Clay layer with some grav", 0.21, 11,
         41, 4},
        {2.00, 38.0, 13.0, 6.0, 1200.0, 0, 35, 25.0288, -0.3235, 0.2197, "           sand", 1.00, 2, 13, 1},
    };
    for (int h = 0; h < 3; ++h) {
        SCOPED_TRACE("horizon " + std::to_string(h + 1));
        const rep_SoilHorizon& s = SoilHorizons[h];
        const Expected& e = expected[h];
        EXPECT_DOUBLE_EQ(s.Thickness, e.thickness);
        EXPECT_DOUBLE_EQ(s.SAT, e.sat);
        EXPECT_DOUBLE_EQ(s.FC, e.fc);
        EXPECT_DOUBLE_EQ(s.WP, e.wp);
        EXPECT_DOUBLE_EQ(s.Ksat, e.ksat);
        EXPECT_EQ(s.Penetrability, e.pen);
        EXPECT_EQ(s.GravelMass, e.gravel);
        // The expected volumes are rounded to four decimals, so this check needs a wider tolerance
        // than the exact comparisons around it.
        EXPECT_NEAR(s.GravelVolume, e.gravelVolume, 1e-4);
        EXPECT_DOUBLE_EQ(s.CRa, e.a);
        EXPECT_DOUBLE_EQ(s.CRb, e.b);
        EXPECT_EQ(s.HorizonName, e.name);
        EXPECT_DOUBLE_EQ(s.Tau, e.tau);
        EXPECT_EQ(s.SaltCellCountPlusOne, e.cells);
        EXPECT_EQ(s.SaltCellCount, e.cells - 1);
        EXPECT_EQ(s.MacroporeLimit, e.macro);
        EXPECT_EQ(s.SoilClass, e.soilClass);
        // The volume formulas use the smaller of the two counts. Horizon 1 has 6 - 1 = 5 cells, so
        // its limit is 5 / 7 x 0.465 = 0.3321 and its step a fifth of that, 0.0664.
        const double cells = e.cells - 1;
        EXPECT_NEAR(s.CellVolumeLimit, cells / (cells + 2) * e.sat / 100, 1e-12);
        EXPECT_NEAR(s.CellVolumeStep, s.CellVolumeLimit / cells, 1e-12);
        EXPECT_DOUBLE_EQ(s.SaltMobility[e.cells - 1], 1.0); // the last cell is always fully mobile
    }
    // 3.40 m of profile, 0.10 m compartments: twelve of them cover 1.20 m.
    EXPECT_EQ(NrCompartments, 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_DOUBLE_EQ(SoilCompartments[i].Thickness, 0.1);
    EXPECT_FLOAT_EQ(SoilProfile.ProfileRootLimit, 0.7f);
}

TEST_F(SoilFileTest, ReadingAFileAndWritingItAgainGivesTheSameBytes) {
    std::vector<std::string> lines = GoldenLines;
    // The clay name of the golden file has 27 characters and would come back cut to 25, so the
    // bytes could not match. This shorter name is already padded to 15 places; the reader keeps
    // that padding and the writer then has nothing to add.
    lines[9] =
        "    1.15    52.0  41.0  27.5    12.5         60         0     -0.568200 -2.223100        Clay layer";
    LoadSoilProfile(WriteFixture("in.SOL", lines));
    SaveSoilProfile(Path("out.SOL"));
    EXPECT_EQ(ReadBytes("out.SOL"), test::JoinCrLf(lines));
}

// A name keeps its first 25 characters, whatever bytes its accents take: none loses a letter or is cut
// inside one.
TEST_F(SoilFileTest, ReaderKeepsTheFirstTwentyFiveCharactersOfAName) {
    // Both names are longer than 25 characters and have an accented letter before the cut. In
    // UTF-8 such a letter takes two bytes, so a cut after 25 bytes would lose the last letter that
    // is expected here.
    std::vector<std::string> lines = GoldenLines;
    lines[8] = "    0.25    46.5  31.2  15.3   250.0        100        10     -0.476100  0.505000   "
               "limon argileux à graviers fins";
    lines[10] = "    2.00    38.0  13.0   6.0  1200.0          0        35     -0.323500  0.219700   "
                "argile très compacte, humide";
    LoadSoilProfile(WriteFixture("accents.SOL", lines));
    EXPECT_EQ(SoilHorizons[0].HorizonName, "limon argileux à graviers");
    EXPECT_EQ(SoilHorizons[2].HorizonName, "argile très compacte, hum");
}

TEST_F(SoilFileTest, VersionBelowFourHasNoCapillaryRiseParametersAndGetsThemEstimated) {
    LoadSoilProfile(WriteFixture("v3.SOL", {
                                               "old profile",
                                               "        3.1       : version",
                                               "       72",
                                               "        9",
                                               "        2",
                                               "       -9",
                                               "header",
                                               "header",
                                               "    0.50    45.0  30.0  12.0   300.0   sandy loam horizon",
                                               "    1.00    50.0  35.0  18.0    50.0      subsoil",
                                           }));
    const rep_SoilHorizon& top = SoilHorizons[0];
    EXPECT_EQ(top.HorizonName, "sandy loam horizon");
    // What the old layout cannot state gets a neutral value: roots pass freely at 100 % and there
    // is no gravel.
    EXPECT_EQ(top.Penetrability, 100);
    EXPECT_EQ(top.GravelMass, 0);
    EXPECT_DOUBLE_EQ(top.GravelVolume, 0.0);
    EXPECT_EQ(top.SoilClass, 2);
    EXPECT_NEAR(top.CRa, -0.4716, 1e-9);  // loamy: -0.4986 + 9 x 300 / 100000
    EXPECT_NEAR(top.CRb, 0.593267, 1e-6); // -2.1320 + 0.4778 ln 300
    // Six blanks stand before this name in the file. Three are the separator, and the other three
    // stay part of the name.
    EXPECT_EQ(SoilHorizons[1].HorizonName, "   subsoil");
    // WP 18 together with Ksat 50 puts this horizon in class 3, so its capillary rise values come
    // from another pair of formulas than those of the loamy horizon above it.
    EXPECT_EQ(SoilHorizons[1].SoilClass, 3);
    EXPECT_NEAR(SoilHorizons[1].CRa, -0.5697, 1e-9);
    EXPECT_NEAR(SoilHorizons[1].CRb, -1.402200, 1e-6);
}

TEST_F(SoilFileTest, VersionsFourToSixReadCapillaryRiseButNoPenetrabilityOrGravel) {
    // Two versions from the range share one horizon layout, in which CRa and CRb follow Ksat
    // directly. The version line holds just the number here, which shows that the text after it is
    // optional.
    for (const char* version : {"        4.0", "        5.2"}) {
        SCOPED_TRACE(version);
        LoadSoilProfile(WriteFixture(
            "v5.SOL", {
                          "profile of version 5",
                          version,
                          "       46",
                          "        7",
                          "        1",
                          "       -9",
                          "header",
                          "header",
                          "    0.80    41.0  22.0  10.0   800.0     -0.350000  0.150000   loamy sand",
                      }));
        const rep_SoilHorizon& s = SoilHorizons[0];
        EXPECT_DOUBLE_EQ(s.Ksat, 800.0);
        // These are the values from the file. An estimate made from the soil class, as for
        // versions below 4, must not replace them.
        EXPECT_DOUBLE_EQ(s.CRa, -0.35);
        EXPECT_DOUBLE_EQ(s.CRb, 0.15);
        EXPECT_EQ(s.Penetrability, 100);
        EXPECT_EQ(s.GravelMass, 0);
        EXPECT_DOUBLE_EQ(s.GravelVolume, 0.0);
        EXPECT_EQ(s.SoilClass, 1);
        EXPECT_EQ(s.HorizonName, "loamy sand");
        EXPECT_EQ(s.SaltCellCountPlusOne, 3); // Round(1000 / 800 + 1.6) = Round(2.85)
        // 0.80 m: eight compartments, the profile covered exactly.
        EXPECT_EQ(NrCompartments, 8);
    }
}

TEST_F(SoilFileTest, LoadingClearsTheBundWaterOfTheStart) {
    // Values other than zero are needed at the start; otherwise the test would pass even if
    // loading left both fields alone.
    Simulation.BundWaterStart = 35.0;
    Simulation.BundWaterECStart = 2.5;
    LoadSoilProfile(WriteFixture("golden.SOL", GoldenLines));
    EXPECT_EQ(Simulation.BundWaterStart, 0.0);
    EXPECT_EQ(Simulation.BundWaterECStart, 0.0);
}

TEST_F(SoilFileTest, MalformedFilesRaiseAnErrorNamingFileAndLine) {
    // Each case replaces one line of the golden file. The line number counts from 1 and is both
    // the place of the change and the line the error must name, and the message has to contain the
    // given words.
    struct Case {
        const char* what;
        int line;
        std::string text;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"no horizons", 5, "        0                   : number of soil horizons",
         "number of soil horizons"},
        {"six horizons", 5, "        6                   : number of soil horizons",
         "number of soil horizons"},
        {"text for the count", 5, "    three", "whole number"},
        {"zero thickness", 10,
         "    0.00    52.0  41.0  27.5    12.5         60         0     -0.568200 -2.223100   Clay",
         "thickness"},
        {"negative thickness", 11,
         "   -0.10    38.0  13.0   6.0  1200.0          0        35     -0.323500  0.219700   sand",
         "thickness"},
        {"text for Ksat", 9, "    0.25    46.5  31.2  15.3   fast", "Ksat"},
        {"line cut short", 11, "    2.00    38.0  13.0   6.0  1200.0          0        35", "CRa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = GoldenLines;
        lines[c.line - 1] = c.text;
        const std::string path = WriteFixture("bad.SOL", lines);
        try {
            LoadSoilProfile(path);
            // Reached when loading succeeds. It records a failure, and the loop goes on with the
            // next case.
            ADD_FAILURE() << "no error raised";
        } catch (const rt::InOutError& e) {
            EXPECT_THAT(e.FileName(), ::testing::HasSubstr("bad.SOL"));
            EXPECT_EQ(e.Line(), c.line);
            EXPECT_THAT(e.What(), ::testing::HasSubstr(c.message));
        }
    }
}

// Soils edited by hand in a text editor: each is read as written, or refused naming the line and the count
// to correct, never read as another soil. Lines are numbered from 1.
TEST_F(SoilFileTest, EditedFilesAreReadAsWrittenOrRefusedNamingTheLine) {
    // Loading the unchanged golden file gives the reference. The profile and horizons are copied
    // by value, because the loads in the loop below overwrite the shared objects.
    LoadSoilProfile(WriteFixture("golden.SOL", GoldenLines));
    const rep_SoilProfile profile = SoilProfile;
    const std::array<rep_SoilHorizon, MaxHorizons> horizons = SoilHorizons;

    using Lines = std::vector<std::string>;
    // Both helpers start from a fresh copy of GoldenLines, so the edits of one case do not reach
    // another. The line number counts from 1, and at() throws if it lies outside the file.
    const auto with = [](size_t line, const std::string& text) {
        Lines l = GoldenLines;
        l.at(line - 1) = text;
        return l;
    };
    const auto without = [](size_t line) {
        Lines l = GoldenLines;
        l.erase(l.begin() + static_cast<long>(line - 1));
        return l;
    };
    Lines blankEnd = GoldenLines;
    blankEnd.insert(blankEnd.end(), {"", "   "});
    Lines fourth = GoldenLines;
    fourth.push_back(GoldenLines.back());
    const char* const Heading =
        "a record stands where the heading of the table belongs: the records start on "
        "line 9, below the heading and its ruler: restore the heading";
    struct Case {
        const char* what;
        Lines lines;
        int line; // of the refusal; 0: read as the golden file
        const char* said = "";
    };
    const Case cases[] = {
        {"tabs between the columns",
         with(10, "1.15\t52.0\t41.0\t27.5\t12.5\t60\t0\t-0.568200\t-2.223100\tClay layer "
                  "with some gravel"),
         0},
        {"single blanks between the columns",
         with(10, "1.15 52.0 41.0 27.5 12.5 60 0 -0.568200 -2.223100 Clay layer with some gravel"), 0},
        {"the line no longer used deleted", without(6), 8, Heading},
        {"the column heads deleted", without(7), 8, Heading},
        {"the ruler deleted", without(8), 8, Heading},
        {"blank lines after the last horizon", blankEnd, 0},
        {"a third horizon under a count of 2", with(5, "        2"), 11,
         "the profile holds more than the 2 horizons that line 5 counts: correct the number of horizons on "
         "line 5"},
        {"a fourth horizon under a count of 3", fourth, 12,
         "the profile holds more than the 3 horizons that line 5 counts: correct the number of horizons on "
         "line 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = WriteFixture("edited.SOL", c.lines);
        if (c.line == 0) {
            try {
                LoadSoilProfile(path);
            } catch (const rt::InOutError& e) {
                ADD_FAILURE() << e.what();
                // After an error the shared objects need not hold this soil, so comparing them
                // would only add misleading failures.
                continue;
            }
            EXPECT_EQ(SoilProfile, profile);
            // Runs over all slots, not just the three in use, so that a read which disturbs the
            // unused ones is noticed as well.
            for (int h = 0; h < MaxHorizons; ++h)
                EXPECT_EQ(SoilHorizons[h], horizons[h])
                    << "horizon " << h + 1 << ": " << SoilHorizons[h].HorizonName;
            continue;
        }
        try {
            LoadSoilProfile(path);
            ADD_FAILURE() << "read as a soil of " << SoilProfile.HorizonCount << " horizons";
        } catch (const rt::InOutError& e) {
            // The whole path and message are compared here, unlike in the test of malformed files,
            // which looks for parts of them. Any change of wording in the reader has to be
            // repeated in the table above.
            EXPECT_EQ(e.FileName(), path);
            EXPECT_EQ(e.Line(), c.line);
            EXPECT_EQ(e.What(), c.said);
        }
    }
}

TEST_F(SoilFileTest, AMissingHorizonLineIsAnError) {
    std::vector<std::string> lines = GoldenLines;
    lines.pop_back();
    EXPECT_THROW(LoadSoilProfile(WriteFixture("short.SOL", lines)), rt::InOutError);
}

TEST_F(SoilFileTest, WriterRefusesAHorizonCountOutsideItsRange) {
    SetGoldenProfile();
    for (int count : {0, 6}) {
        // Everything else in the profile is valid, so the count alone must cause the refusal. Both
        // 0 and 6 are refused on reading too.
        SoilProfile.HorizonCount = count;
        EXPECT_THROW(SaveSoilProfile(Path("bad.SOL")), rt::InOutError);
    }
}

TEST_F(SoilFileTest, DefaultSoilIsWrittenInTheChosenLanguage) {
    WriteDefaultSoil();
    // The numbers do not depend on the language, so this part is shared by both checks and just
    // the name is appended. It ends in the three separating blanks; both names are longer than 15
    // characters and get no padding.
    const std::string horizon =
        "    4.00    50.0  30.0  10.0   500.0        100         0     -0.453600  0.837340   ";
    EXPECT_EQ(ReadBytes("SIMUL/DEFAULT.SOL"),
              test::JoinCrLf({"deep loamy soil profile", VersionLine,
                              "       61                   : CN (Curve Number)",
                              "        9                   : Readily evaporable water from top layer (mm)",
                              "        1                   : number of soil horizons",
                              "       -9                   : variable no longer applicable", Header1, Header2,
                              horizon + "Loamy soil horizon"}));
    EXPECT_EQ(SoilHorizons[0].SoilClass, 2);

    // Writing the default soil has already filled this horizon. Clearing it first makes sure that
    // the values checked below come from the file.
    SoilHorizons[0] = rep_SoilHorizon{};
    LoadSoilProfile(Path("SIMUL/DEFAULT.SOL"));
    const rep_SoilHorizon& s = SoilHorizons[0];
    EXPECT_EQ(SoilProfile.HorizonCount, 1);
    EXPECT_EQ(s.HorizonName, "Loamy soil horizon");
    EXPECT_DOUBLE_EQ(s.Thickness, 4.0);
    EXPECT_DOUBLE_EQ(s.Ksat, 500.0);
    EXPECT_DOUBLE_EQ(s.CRa, -0.4536);
    EXPECT_DOUBLE_EQ(s.CRb, 0.83734);
    EXPECT_DOUBLE_EQ(s.Tau, 0.76);
    EXPECT_EQ(s.SaltCellCountPlusOne, 4); // Round(1000 / 500 + 1.6) = Round(3.6)
    EXPECT_EQ(s.Penetrability, 100);
    EXPECT_DOUBLE_EQ(s.GravelVolume, 0.0);
    EXPECT_FLOAT_EQ(SoilProfile.ProfileRootLimit, 1.0f);

    Language = 1;
    WriteDefaultSoil();
    const std::string text = ReadBytes("SIMUL/DEFAULT.SOL");
    // The description is whatever stands before the first line break. Together with the horizon
    // name at the end of the file, it shows the change of language.
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "sol limoneux profond");
    EXPECT_THAT(text, ::testing::EndsWith(horizon + "Horizon limoneux\r\n"));
}

TEST_F(SoilFileTest, FinishingASoilPutsItsCompartmentsAtFieldCapacity) {
    LoadSoilProfile(WriteFixture("golden.SOL", GoldenLines));
    // Set to the opposite of what FinishSoilProfile must leave behind, so that the check below
    // shows a real change. The horizon and salt values that follow are planted for the same
    // reason.
    Simulation.ResetProfileAtStart = false;
    SoilHorizons[3].Thickness = 0.5; // left over from an earlier, deeper profile
    SoilCompartments[4].SaltDissolved[0] = 12.0;
    FinishSoilProfile();

    EXPECT_TRUE(Simulation.ResetProfileAtStart);
    // The golden soil has three horizons, so slots 3 and 4 are unused and must carry the markers
    // for no data: -9.9 for the thickness and -9 for the class.
    EXPECT_DOUBLE_EQ(SoilHorizons[3].Thickness, -9.9);
    EXPECT_EQ(SoilHorizons[4].SoilClass, -9);
    // Compartment 3 has its middle exactly at the bottom of horizon 1 (0.25 m) and belongs to it.
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i + 1);
        // Middles lie at 0.05 m, 0.15 m, 0.25 m and so on, so three compartments fall in horizon
        // 1. Horizon 2 reaches down to 1.40 m, and the twelve compartments end at 1.20 m, so
        // horizon 3 gets none and holds no water.
        const int horizon = i < 3 ? 1 : 2;
        EXPECT_EQ(SoilCompartments[i].HorizonNr, horizon);
        EXPECT_DOUBLE_EQ(SoilCompartments[i].WaterContent, SoilHorizons[horizon - 1].FC / 100);
        EXPECT_DOUBLE_EQ(SoilCompartments[i].FCAdjusted, SoilHorizons[horizon - 1].FC);
        EXPECT_DOUBLE_EQ(Simulation.CompartmentThetaStart[i], SoilCompartments[i].WaterContent);
        EXPECT_EQ(SoilCompartments[i].SaltDissolved[0], 0.0);
    }
    // The gravel of the first horizon holds no water.
    ASSERT_GT(SoilHorizons[0].GravelVolume, 0.0);
    const double fineEarth = 1.0 - SoilHorizons[0].GravelVolume / 100.0;
    // Thickness in m times 10 times FC in % gives mm: 3 x 0.1 x 312 = 93.6 mm, reduced by 5.61 %
    // gravel to about 88.3 mm. Horizon 2 has no gravel and holds 369 mm, so the total is about
    // 457.3 mm.
    EXPECT_NEAR(SoilHorizons[0].HorizonWater, 3 * 0.1 * 312.0 * fineEarth, 1e-9);
    EXPECT_NEAR(SoilHorizons[1].HorizonWater, 9 * 0.1 * 410.0, 1e-9);
    EXPECT_NEAR(SoilHorizons[2].HorizonWater, 0.0, 1e-12);
    EXPECT_NEAR(WaterTotals.TotalStart, 93.6 * fineEarth + 369.0, 1e-9);
}

// ---- Values derived from texture, at their thresholds ----

TEST(SoilDerivations, CurveNumberAndHydrologicGroupFollowKsat) {
    struct Case {
        double ksat;
        int cn, group;
    };
    // The pairs sit on either side of each limit and show that a limit belongs to the lower range:
    // 864.0 still gives 61 and group 2, and 864.1 gives 46 and group 1. Curve number and group
    // change at the same values of Ksat.
    for (const Case& c : {Case{864.1, 46, 1}, Case{864.0, 61, 2}, Case{347.0, 61, 2}, Case{346.9, 72, 3},
                          Case{36.0, 72, 3}, Case{35.9, 77, 4}, Case{0.0, 77, 4}}) {
        SCOPED_TRACE(c.ksat);
        EXPECT_EQ(EstimateCN(c.ksat), c.cn);
        EXPECT_EQ(HydrologicSoilGroup(c.ksat), c.group);
    }
}

TEST(SoilDerivations, CurveNumbersForDryAndWetConditions) {
    struct Case {
        int cn, dry, wet;
    };
    // CN 61: 36.69 and 81.61; CN 72: 49.48 and 87.78; CN 0 is lifted to the lower limit 1.
    for (const Case& c :
         {Case{61, 37, 82}, Case{72, 49, 88}, Case{100, 100, 100}, Case{1, 1, 2}, Case{0, 1, 1}}) {
        SCOPED_TRACE(c.cn);
        // Both start at -1, which is not a possible result, so an output that CNforAMC failed to
        // set would show.
        int dry = -1, wet = -1;
        CNforAMC(c.cn, dry, wet);
        EXPECT_EQ(dry, c.dry);
        EXPECT_EQ(wet, c.wet);
    }
}

TEST(SoilDerivations, ReadilyEvaporableWaterIsLimitedToFifteen) {
    // WP comes first and FC second. Half of WP is taken from FC, the rest is multiplied by 0.4 and
    // rounded, and the result is kept between 0 and 15. Swapping the arguments would give another
    // number without any error.
    EXPECT_EQ(EstimateREW(15.0, 31.0), 9); // (31 - 7.5) x 0.4 = 9.4
    EXPECT_EQ(EstimateREW(10.0, 30.0), 10);
    EXPECT_EQ(EstimateREW(10.0, 50.0), 15); // 18 before the limit
    EXPECT_EQ(EstimateREW(40.0, 10.0), 0);  // negative before the limit
}

TEST(SoilDerivations, DrainageCoefficient) {
    // A Ksat of zero or less gives 0 directly. Above that, 8.66 x Ksat^0.35 is rounded to a whole
    // percentage, limited to 100 and divided by 100, so 8.66 becomes 0.09.
    EXPECT_EQ(EstimateTau(0.0), 0.0);
    EXPECT_EQ(EstimateTau(-5.0), 0.0);
    EXPECT_DOUBLE_EQ(EstimateTau(1.0), 0.09);      // 8.66
    EXPECT_DOUBLE_EQ(EstimateTau(500.0), 0.76);    // 76.24
    EXPECT_DOUBLE_EQ(EstimateTau(1200.0), 1.0);    // 103.6, limited to 100
    EXPECT_DOUBLE_EQ(EstimateTau(1000000.0), 1.0); // 1090
}

TEST(SoilDerivations, SoilClassTakesTheFirstRuleThatHolds) {
    struct Case {
        double sat, fc, wp, ksat;
        int soilClass;
    };
    // Neighbouring rows differ by one value that crosses a limit: with WP 20 and FC 45, SAT 50.0
    // gives class 4 and 48.9 gives class 3. The first row shows that order matters, because its FC
    // of 20 would suit class 1, but SAT above 55 is decided first.
    const Case cases[] = {
        {55.1, 20.0, 5.0, 1000.0, 4}, {50.0, 45.0, 20.0, 10.0, 4},  {48.9, 45.0, 20.0, 10.0, 3},
        {50.0, 39.9, 20.0, 10.0, 3},  {45.0, 22.9, 10.0, 10.0, 1},  {45.0, 30.0, 16.1, 99.9, 3},
        {45.0, 30.0, 16.1, 100.0, 2}, {40.0, 27.9, 5.9, 750.1, 1},  {40.0, 27.9, 5.9, 750.0, 2},
        {40.0, 28.0, 5.9, 750.1, 2},  {50.0, 30.0, 10.0, 500.0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sat << " " << c.fc << " " << c.wp << " " << c.ksat);
        EXPECT_EQ(DetermineSoilClass(c.sat, c.fc, c.wp, c.ksat), c.soilClass);
    }
}

TEST(SoilDerivations, CapillaryRiseParametersPerClass) {
    struct Case {
        int soilClass;
        double ksat, a, b;
    };
    // For class 2 and Ksat 500, a is -0.4986 + 9 x 500 / 100000 = -0.4536. A class outside 1 to 4,
    // here 7, is treated like class 4. The formula for b contains the logarithm of Ksat, which has
    // no useful value near zero, so a tiny Ksat gives -9 for both.
    const Case cases[] = {
        {1, 100.0, -0.3122, -0.380991}, {2, 500.0, -0.4536, 0.837340}, {3, 50.0, -0.5697, -1.402200},
        {4, 10.0, -0.6286, -0.290184},  {7, 10.0, -0.6286, -0.290184}, {2, 0.0004, -9.0, -9.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.soilClass << " " << c.ksat);
        double a = 0, b = 0;
        EstimateCapillaryRiseParameters(c.soilClass, c.ksat, a, b);
        EXPECT_NEAR(a, c.a, 1e-9);
        EXPECT_NEAR(b, c.b, 1e-6);
    }
}

// ---- Rooting depth that a profile allows ----

HorizonArray Horizons(const std::vector<std::pair<double, int>>& thicknessAndPenetrability) {
    // The braces set all fields to zero before thickness and penetrability are filled in. The list
    // must not be longer than the array, as the index is not checked.
    HorizonArray horizons{};
    for (size_t i = 0; i < thicknessAndPenetrability.size(); ++i) {
        horizons[i].Thickness = thicknessAndPenetrability[i].first;
        horizons[i].Penetrability = thicknessAndPenetrability[i].second;
    }
    return horizons;
}

TEST(RootingDepth, RestrictiveHorizonsSlowTheRoots) {
    struct Case {
        const char* what;
        std::vector<std::pair<double, int>> horizons;
        double zmax;
        float expected;
    };
    // Penetrability scales the root growth within a horizon. For the thin layer, 0.5 m is free,
    // crossing 0.2 m at 50 % uses up 0.4 m of root length, and the last 0.1 m is free again: 0.5 +
    // 0.2 + 0.1 = 0.8 m. In the last case the bottom horizon's 50 % also holds below the profile:
    // 0.5 + 1.5 x 0.5 = 1.25 m.
    const std::vector<Case> cases = {
        {"no restriction", {{4.0, 100}}, 1.3, 1.3f},
        {"50 % from 0.5 m", {{0.5, 100}, {3.0, 50}}, 1.0, 0.75f},
        {"impenetrable from 0.4 m", {{0.4, 100}, {3.0, 0}}, 1.0, 0.4f},
        {"restriction below the roots", {{1.5, 100}, {3.0, 50}}, 1.0, 1.0f},
        {"restriction starting at Zmax", {{1.0, 100}, {3.0, 50}}, 1.0, 1.0f},
        {"restricted top horizon", {{1.0, 50}, {3.0, 100}}, 1.0, 0.5f},
        {"crossing a thin restrictive horizon", {{0.5, 100}, {0.2, 50}, {3.0, 100}}, 1.0, 0.8f},
        {"restricted last horizon, roots beyond the profile", {{0.5, 100}, {0.3, 50}}, 2.0, 1.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HorizonArray horizons = Horizons(c.horizons);
        EXPECT_FLOAT_EQ(MaxRootDepthInProfile(static_cast<int>(c.horizons.size()), horizons, c.zmax),
                        c.expected);
    }
}

TEST(RootingDepth, RestrictedDepthStopsAtAnImpenetrableHorizonBelowTheFirst) {
    // The horizon below the impenetrable one is fully open, so a calculation that skipped the
    // barrier instead of stopping there would give a greater depth.
    const HorizonArray horizons = Horizons({{0.3, 100}, {0.2, 50}, {0.5, 0}, {2.0, 100}});
    // This is an output, and the negative start shows that the function sets it. Of the 2.0 m of
    // root length, 0.7 m is used up on the way to 0.5 m; the rest is lost at the barrier.
    double z = -1.0;
    RestrictedRootingDepth(4, horizons, z, 2.0);
    // 0.3 m at full speed, 0.2 m at half speed (0.4 m of root length), then no further.
    EXPECT_NEAR(z, 0.5, 1e-12);
}

} // namespace
