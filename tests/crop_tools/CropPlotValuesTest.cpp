#include "crop_tools/CropPlotValues.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

TEST(RootZoneScale, SmallestMultipleOfTwentyCentimetres) {
    for (auto [zmax, scale] : std::vector<std::pair<double, double>>{
             {1.0, 1.0}, {1.05, 1.2}, {0.8, 0.8}, {0.2, 0.2}, {0.0, 0.2}, {1.21, 1.4}})
        EXPECT_DOUBLE_EQ(RootZoneScale(zmax), scale) << zmax;
}

TEST(CombineHIAdjustments, AveragesTheShorterEffectOverTheLongerPeriod) {
    struct Case {
        int nLeaf, nSto;
        double a, b, fLeaf, fSto, expected;
    };
    for (Case k :
         {Case{0, 0, 3, 3, 1.2, 0.8, 1.0}, Case{10, 0, 3, 3, 1.2, 0.8, 1.2}, Case{0, 10, 3, 3, 1.2, 0.8, 0.8},
          Case{5, 10, 3, 3, 1.2, 0.8, 0.88}, Case{10, 5, 3, 3, 1.2, 0.8, 1.08},
          Case{5, 10, 3, -9, 1.2, 0.8, 1.2}, Case{5, 10, -9, -9, 1.2, 0.8, 0.8}}) {
        EXPECT_NEAR(CombineHIAdjustments(k.nLeaf, k.nSto, k.a, k.b, k.fLeaf, k.fSto), k.expected, 1e-12);
    }
}
