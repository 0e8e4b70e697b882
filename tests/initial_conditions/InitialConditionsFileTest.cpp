/*
 * Saves initial soil and crop conditions to a file and loads them again, checking the exact text
 * as well as the values. The profile, the description and the water between the bunds are put in
 * shared state before a save, while canopy cover, biomass and rooting depth are passed as
 * arguments. Loading splits its results too: the profile and the water layer come back through
 * arguments, the rest through shared state. Each test works in a program folder of its own, and a
 * profile with an unacceptable number of points must leave an existing file as it was.
 */
#include "initial_conditions/InitialConditionsFile.h"

#include "core/InitialConditions.h"
#include "runtime/InOutError.h"
#include "support/ProgramFolder.h"
#include "support/TextHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;

// Each point gives depth, water content and ECe in that order; for a profile by layers the first
// number is the layer's thickness. The count is the full length of the list, while the copying
// stops at the capacity of the arrays.
void SetProfile(bool atDepths, const std::vector<std::array<double, 3>>& points) {
    rep_IniSWC& p = Simulation.InitialProfile;
    p.GivenAtDepths = atDepths;
    p.PointCount = static_cast<int>(points.size());
    for (size_t i = 0; i < points.size() && i < MaxIniSWCPoints; ++i) {
        p.PointDepth[i] = points[i][0];
        p.PointWaterContent[i] = points[i][1];
        p.PointECe[i] = points[i][2];
    }
}

TEST(InitialConditionsFile, LayersAreWrittenLineForLineAndReadBack) {
    test::ProgramFolder folder;
    SWCIniDescription = "Wet loam after rain";
    SurfaceWater = 12.5;
    SurfaceWaterEC = 1.75;
    SetProfile(false, {{0.40, 30.25, 1.5}, {0.80, 22.75, 3.25}});
    SaveInitialConditions(folder.Path("DATA/Wet.SW0"), 25.0, 1.234, 0.35);
    // The whole file is compared, so column widths and decimals count: biomass 1.234 keeps three
    // decimals, the water layer 12.5 has one, and the ECe of 1.5 is written as 1.50.
    EXPECT_EQ(
        folder.Read("DATA/Wet.SW0"),
        test::JoinCrLf({"Wet loam after rain", "    7.1   : Selvanor Version (August 2023)",
                        "   25.00  : initial canopy cover (%) at start of simulation period",
                        "    1.234 : biomass (ton/ha) produced before the start of the simulation period",
                        "    0.35  : initial effective rooting depth (m) at start of simulation period",
                        "   12.5   : water layer (mm) stored between soil bunds (if present)",
                        "    1.75  : electrical conductivity (dS/m) of water layer stored between soil bunds "
                        "(if present)",
                        "    0     : soil water content specified for specific layers",
                        "    2     : number of layers considered", "",
                        "Thickness layer (m)     Water content (vol%)     ECe(dS/m)",
                        "==============================================================",
                        "         0.40                30.25                  1.50",
                        "         0.80                22.75                  3.25"}));

    // Clears what the test itself set before the save, so that the values checked below can only
    // have come from the file.
    ResetSharedState();
    double bundWater = 0.0;
    rep_IniSWC read;
    LoadInitialConditionsFile(folder.Path("DATA/Wet.SW0"), bundWater, read);
    EXPECT_EQ(SWCIniDescription, "Wet loam after rain");
    EXPECT_DOUBLE_EQ(Simulation.StartCanopyCover, 25.0);
    EXPECT_DOUBLE_EQ(Simulation.StartBiomass, 1.234);
    EXPECT_DOUBLE_EQ(Simulation.StartRootingDepth, 0.35);
    EXPECT_DOUBLE_EQ(bundWater, 12.5);
    EXPECT_DOUBLE_EQ(SurfaceWaterEC, 1.75);
    EXPECT_FALSE(read.GivenAtDepths);
    // Stops the test if the count is wrong, before single points are looked at.
    ASSERT_EQ(read.PointCount, 2);
    EXPECT_DOUBLE_EQ(read.PointDepth[1], 0.80);
    EXPECT_DOUBLE_EQ(read.PointWaterContent[0], 30.25);
    EXPECT_DOUBLE_EQ(read.PointECe[1], 3.25);
}

TEST(InitialConditionsFile, DefaultsAndDepthsHaveTheirOwnTexts) {
    test::ProgramFolder folder;
    SWCIniDescription = "at depths";
    SurfaceWater = 0.0;
    SurfaceWaterEC = 0.0;
    SetProfile(true, {{0.10, 20.0, 0.5}, {0.60, 25.0, 1.0}, {1.20, 31.5, 2.0}});
    // A value of -9 asks for the default canopy cover or rooting depth. It is written as a number
    // but with a different explanation behind it, and the biomass of 0 keeps its usual line.
    SaveInitialConditions(folder.Path("DATA/Depths.SW0"), -9.0, 0.0, -9.0);
    const std::string text = folder.Read("DATA/Depths.SW0");
    // The leading line break ties the text to the start of a line, and running on into the biomass
    // shows that nothing stands between the two lines.
    EXPECT_THAT(
        text, HasSubstr("\r\n   -9.00  : initial canopy cover that can be reached without water stress will "
                        "be used as default\r\n    0.000 : biomass"));
    EXPECT_THAT(text,
                HasSubstr("\r\n   -9.00  : initial effective rooting depth that can be reached without water "
                          "stress will be used as default\r\n"));
    // The flag is 1 for depths where the layers of the test above have 0, and both the count's
    // explanation and the table's heading change with it.
    EXPECT_THAT(text, HasSubstr("\r\n    1     : soil water content specified at particular depths\r\n"
                                "    3     : number of soil depths considered\r\n\r\n"
                                "     Soil depth (m)     Water content (vol%)     ECe (dS/m)\r\n"));

    double bundWater = 5.0;
    rep_IniSWC read;
    LoadInitialConditionsFile(folder.Path("DATA/Depths.SW0"), bundWater, read);
    // Loading hands the -9 on unchanged; it does not put the default value in its place.
    EXPECT_DOUBLE_EQ(Simulation.StartCanopyCover, -9.0);
    EXPECT_DOUBLE_EQ(Simulation.StartRootingDepth, -9.0);
    EXPECT_TRUE(read.GivenAtDepths);
    EXPECT_EQ(read.PointCount, 3);
    EXPECT_DOUBLE_EQ(read.PointWaterContent[2], 31.5);
}

TEST(InitialConditionsFile, ProfileOutsideOneToTwelvePointsIsRefusedBeforeTheFileIsTouched) {
    test::ProgramFolder folder;
    folder.Write("DATA/Keep.SW0", "as it was\n");
    // The two counts lie just outside the accepted range, one below its lowest and one above its
    // highest. Only the count is changed, so the refusal must rest on that alone.
    for (int count : {0, MaxIniSWCPoints + 1}) {
        Simulation.InitialProfile.PointCount = count;
        try {
            SaveInitialConditions(folder.Path("DATA/Keep.SW0"), -9.0, 0.0, -9.0);
            // Reached only if the save did not throw.
            ADD_FAILURE() << count << " points were written";
        } catch (const rt::InOutError& e) {
            EXPECT_THAT(e.FileName(), HasSubstr("Keep.SW0"));
            // The message has to name the count it refused, as in "not 0" for the first case.
            EXPECT_THAT(e.What(), HasSubstr("not " + std::to_string(count)));
        }
        // The folder helper gives the line end back as CR LF although the text was written with a
        // bare LF. Apart from that the old content must be intact, which shows that the file was
        // not opened for writing before the count was checked.
        EXPECT_EQ(folder.Read("DATA/Keep.SW0"), "as it was\r\n");
    }
}

} // namespace
