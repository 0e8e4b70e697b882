// The weed shape factor estimated from the total canopy of crop and weeds in mid-season.
#include "management/WeedShapeEstimate.h"

#include "runtime/Numbers.h"

#include <gtest/gtest.h>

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

} // namespace
