// The weed shape factor estimated from the total canopy of crop and weeds in mid-season.
#include "management/WeedShapeEstimate.h"

#include "runtime/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(WeedShapeEstimate, TheShapeFoundGivesTheTotalCanopyAsked) {
    for (double s : {-2.0, -0.5, 0.5, 2.0, 10.0}) {
        const double v = rt::Round(10 * WeedTotalCanopy(20, 0.75, s)) / 10.0;
        const double found = WeedShapeForTotalCanopy(20, 0.75, v);
        EXPECT_NEAR(WeedTotalCanopy(20, 0.75, found), v, 0.15) << s;
    }
}

TEST(WeedShapeEstimate, TotalsOutsideWhatWeedsCanMakeAreKeptWithin) {
    const double smin = LowestWeedShape(20, 0.75);
    EXPECT_LT(smin, 0.0);
    // Below the crop's own CCx: the first shape that brings the total down to the crop's CCx.
    const double none = WeedShapeForTotalCanopy(20, 0.75, 50.0);
    EXPECT_GT(none, 0.0);
    EXPECT_NEAR(WeedTotalCanopy(20, 0.75, none), 75.0, 0.05);
    // Above the most the weeds can add: the lowest admissible shape, never below it.
    const double most = WeedShapeForTotalCanopy(20, 0.75, 100.0);
    EXPECT_GE(most, smin - 1e-9);
    EXPECT_NEAR(WeedTotalCanopy(20, 0.75, most), WeedTotalCanopy(20, 0.75, smin), 0.15);
}

// The rise of CCx typed or stepped gives back a shape factor that makes that rise, within the range the
// canopy allows.
TEST(WeedShapeEstimate, TheShapeFoundForARiseOfCCxMakesThatRise) {
    EXPECT_EQ(MaxWeedCCxRise(0.50), 100);
    EXPECT_EQ(MaxWeedCCxRise(0.80), 25);
    const double s0 = 1.0;
    const int old = WeedCCxRise(20, 0.75, s0);
    struct Case {
        int NewRise;
        double Shape; // NAN: the rise itself is checked
    };
    const Case cases[] = {
        {0, 10.0}, {old, s0}, {old + MaxWeedCCxRise(0.75), -10.0}, {old + 2, NAN}, {old - 2, NAN}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.NewRise);
        const double s = WeedShapeForCCxRise(20, 0.75, s0, old, c.NewRise);
        if (std::isnan(c.Shape))
            EXPECT_EQ(WeedCCxRise(20, 0.75, s), c.NewRise);
        else
            EXPECT_DOUBLE_EQ(s, c.Shape);
    }
    // One step each way, and no step below no rise.
    EXPECT_EQ(WeedCCxRise(20, 0.75, WeedShapeForCCxRiseStep(20, 0.75, s0, 1)), old + 1);
    EXPECT_EQ(WeedCCxRise(20, 0.75, WeedShapeForCCxRiseStep(20, 0.75, s0, -1)), old - 1);
    EXPECT_DOUBLE_EQ(WeedShapeForCCxRiseStep(20, 0.75, 100.0, -1), 100.0);
}

// A rise the weeds cannot make sends the search down to the lowest admissible shape and no further, for
// every cover and canopy: rounding noise in the lowest shape must not let one more step pass it.
TEST(WeedShapeEstimate, ARiseSearchStopsAtTheLowestAdmissibleShape) {
    int searched = 0;
    for (int RC = 1; RC <= 90; RC += 1) {
        for (double CCx : {0.3, 0.45, 0.5, 0.6, 0.75, 0.8, 0.9}) {
            const double smin = LowestWeedShape(RC, CCx);
            const int old = WeedCCxRise(RC, CCx, 10.0);
            const int beyond = WeedCCxRise(RC, CCx, smin) + 1;
            if (beyond <= old || old + MaxWeedCCxRise(CCx) <= beyond) continue;
            ++searched;
            const double s = WeedShapeForCCxRise(RC, CCx, 10.0, old, beyond);
            EXPECT_GE(rt::Round(100 * s), rt::Round(100 * smin)) << RC << " " << CCx;
            EXPECT_GE(WeedShapeForCCxRiseStep(RC, CCx, smin, 1), smin - 0.005) << RC << " " << CCx;
        }
    }
    EXPECT_GT(searched, 0);
}

// A step of the total canopy moves it by at least a tenth each way, and not past its bounds: the crop's
// own CCx below, the steepest admissible shape above.
TEST(WeedShapeEstimate, AStepOfTheTotalCanopyMovesItWithinItsBounds) {
    auto tenths = [](double s) { return rt::Round(10 * WeedTotalCanopy(20, 0.75, s)); };
    const double s0 = 1.0;
    EXPECT_GE(tenths(WeedShapeForTotalCanopyStep(20, 0.75, s0, 1)), tenths(s0) + 1);
    const double down = WeedShapeForTotalCanopyStep(20, 0.75, s0, -1);
    EXPECT_LE(tenths(down), tenths(s0) - 1);
    EXPECT_GT(down, s0);
    const double smin = LowestWeedShape(20, 0.75);
    EXPECT_DOUBLE_EQ(WeedShapeForTotalCanopyStep(20, 0.75, smin, 1), smin);
    EXPECT_DOUBLE_EQ(WeedShapeForTotalCanopyStep(20, 0.75, 100.0, -1), 100.0);
}

} // namespace
