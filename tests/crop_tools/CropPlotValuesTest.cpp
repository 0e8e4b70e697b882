/*
 * Checks that the root zone scale rounds a depth up to steps of 0.2, with 0.2 the smallest.
 */
#include "crop_tools/CropPlotValues.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

TEST(RootZoneScale, SmallestMultipleOfTwentyCentimetres) {
    for (auto [zmax, scale] : std::vector<std::pair<double, double>>{
             {1.0, 1.0}, {1.05, 1.2}, {0.8, 0.8}, {0.2, 0.2}, {0.0, 0.2}, {1.21, 1.4}})
        EXPECT_DOUBLE_EQ(RootZoneScale(zmax), scale) << zmax;
}
