// The maximum root water extraction after a new maximum rooting depth: a function of the depth and of the
// shares of the quarters, whatever depths were passed through before.
#include "crop_annual/CropRootExtraction.h"

#include <gtest/gtest.h>

namespace {

rep_Crop WithExtraction(double Top, double Bottom, double Zmax) {
    rep_Crop c;
    c.ExtractionTopQuarter = Top;
    c.ExtractionBottomQuarter = Bottom;
    c.Zmax = Zmax;
    return c;
}

TEST(RootExtractionFromZmax, FollowsTheDepthAndKeepsTheSharesOnAnyPath) {
    struct Case {
        double Zmax, Top;
    };
    // 0.048 up to 2 m, then 0.03 + (4 - Zmax) x 0.009.
    for (const Case& k : {Case{1.0, 0.048}, Case{2.0, 0.048}, Case{3.0, 0.039}, Case{4.0, 0.030}}) {
        rep_Crop c = WithExtraction(0.024, 0.006, k.Zmax);
        RootExtractionFromZmax(c);
        EXPECT_NEAR(c.ExtractionTopQuarter, k.Top, 1e-12) << k.Zmax;
        EXPECT_NEAR(c.ExtractionTopQuarter / c.ExtractionBottomQuarter, 4.0, 1e-9) << k.Zmax;
    }
    // The typed level before the first change of depth is not a setting of its own: going to 3 m and back
    // gives what a direct change to 1 m gives, with the same shares.
    rep_Crop direct = WithExtraction(0.024, 0.006, 1.0);
    RootExtractionFromZmax(direct);
    rep_Crop around = WithExtraction(0.024, 0.006, 3.0);
    RootExtractionFromZmax(around);
    for (double z : {1.5, 3.6, 1.0}) {
        around.Zmax = z;
        RootExtractionFromZmax(around);
    }
    EXPECT_DOUBLE_EQ(around.ExtractionTopQuarter, direct.ExtractionTopQuarter);
    EXPECT_NEAR(around.ExtractionBottomQuarter, direct.ExtractionBottomQuarter, 1e-15);
    const auto shares = RootExtractionShares(around), expected = RootExtractionShares(direct);
    for (size_t i = 0; i < shares.size(); ++i)
        EXPECT_NEAR(shares[i], expected[i], 1e-9) << i;
}

} // namespace
