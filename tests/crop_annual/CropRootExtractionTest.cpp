// The maximum root water extraction after a new maximum rooting depth: a function of the depth and of the
// shares of the quarters, whatever depths were passed through before.
#include "crop_annual/CropRootExtraction.h"

#include "core/CropFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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

// A quarter typed with the distribution kept gives the other one as the crop file holds it (four
// decimals), so that what the editor derives from both is what the file opened again gives.
TEST(KeepRootExtractionRatio, TheQuarterThatFollowsIsTheOneTheFileHolds) {
    struct Case {
        bool TopTyped;
        double Typed, Ratio, Follows;
    };
    for (const Case& k : {Case{true, 0.0451, 4.0, 0.0113}, Case{true, 0.0451, 3.0, 0.0150},
                          Case{false, 0.0123, 3.7, 0.0455}, Case{false, 0.04, 4.0, 0.06}}) {
        SCOPED_TRACE(std::to_string(k.Typed) + " x " + std::to_string(k.Ratio));
        rep_Crop c = k.TopTyped ? WithExtraction(k.Typed, 0.012, 1.0) : WithExtraction(0.048, k.Typed, 1.0);
        KeepRootExtractionRatio(c, k.TopTyped, k.Ratio);
        EXPECT_DOUBLE_EQ(k.TopTyped ? c.ExtractionBottomQuarter : c.ExtractionTopQuarter, k.Follows);
        EXPECT_DOUBLE_EQ(k.TopTyped ? c.ExtractionTopQuarter : c.ExtractionBottomQuarter, k.Typed);
    }
}

// A typed pattern stays as typed while a straight line through the root zone stays above zero at both
// ends; beyond that (a fall steeper than 7 to 1) it is rebuilt from the ends put back above zero.
TEST(CheckRootExtraction, RebuildsOnlyAPatternWhoseLineReachesZero) {
    struct Case {
        double Top, Bottom;
        bool Changed;
    };
    for (const Case& k : {Case{0.048, 0.012, false}, Case{0.04, 0.01, false}, Case{0.02, 0.02, false},
                          Case{0.04, 0.001, true}, Case{0.001, 0.04, true}}) {
        SCOPED_TRACE(std::to_string(k.Top) + " / " + std::to_string(k.Bottom));
        rep_Crop c = WithExtraction(k.Top, k.Bottom, 1.0);
        EXPECT_EQ(CheckRootExtraction(c), k.Changed);
        if (!k.Changed) {
            EXPECT_DOUBLE_EQ(c.ExtractionTopQuarter, k.Top);
            EXPECT_DOUBLE_EQ(c.ExtractionBottomQuarter, k.Bottom);
            continue;
        }
        double top = 0, bottom = 0;
        RootExtractionTopBottom(top, bottom, c.ExtractionTopQuarter, c.ExtractionBottomQuarter);
        EXPECT_GT(std::min(top, bottom), 0.0) << "both ends above zero";
        for (double q : {c.ExtractionTopQuarter, c.ExtractionBottomQuarter}) {
            EXPECT_GE(q, 0.001);
            EXPECT_LE(q, 0.06);
        }
        EXPECT_EQ(c.ExtractionTopQuarter > c.ExtractionBottomQuarter, k.Top > k.Bottom) << "same direction";
    }
}

// A step of the top quarter's share keeps the mean extraction: where that mean gives a quarter beyond what
// the crop file takes (0.001 .. 0.06), the step is not taken and the pattern stays, so the editor never
// saves a quarter its reader refuses.
TEST(SpinTopQuarterShare, TakesNoStepThatPutsAQuarterBeyondTheFile) {
    rep_Crop c = WithExtraction(0.06, 0.03, 1.0); // top share 33 %
    EXPECT_FALSE(SpinTopQuarterShare(c, 1)) << "the top quarter would extract 0.0612";
    EXPECT_DOUBLE_EQ(c.ExtractionTopQuarter, 0.06);
    EXPECT_DOUBLE_EQ(c.ExtractionBottomQuarter, 0.03);
    ASSERT_TRUE(SpinTopQuarterShare(c, -1));
    EXPECT_LE(c.ExtractionTopQuarter, 0.06);
    rep_Crop low = WithExtraction(0.0016, 0.001, 1.0); // top share 31 %
    EXPECT_FALSE(SpinTopQuarterShare(low, 1)) << "the bottom quarter would extract 0.0009";
    EXPECT_DOUBLE_EQ(low.ExtractionBottomQuarter, 0.001);
}

} // namespace
