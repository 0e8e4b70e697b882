// The canopy classes and the decline typed as days, at the values where they change.
#include "crop_annual/CropCanopyClasses.h"

#include "core/CropResponse.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(CanopyGrowthClass, EachClassStartsAtItsBound) {
    const struct {
        double CGC;
        int Class;
    } cases[] = {
        {0.03, 0},     {0.040000, 0}, {0.040001, 1}, {0.06, 1},     {0.080000, 1}, {0.080001, 2},
        {0.120000, 2}, {0.120001, 3}, {0.160001, 3}, {0.160002, 4}, {0.4, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CGCClassIndex(c.CGC), c.Class) << c.CGC;
}

// The typed length and the class days give ln(21) x CCx / days, held in 0.03 .. 0.30; the length shown
// afterwards is that of the canopy curve, longer than the one typed.
TEST(CanopyDeclineTypedAsDays, TheCoefficientIsHeldInItsLimits) {
    const double ln21 = std::log(21.0);
    const struct {
        double CCx;
        int Days;
        double CDC;
        int Shown; // DaysCanopyDecline of that CDC
    } cases[] = {
        {0.90, 20, ln21 * 0.9 / 20, 22}, {0.90, 35, ln21 * 0.9 / 35, 38},
        {0.80, 10, ln21 * 0.8 / 10, 12}, {0.90, 5, 0.30, 10}, // 0.548 lowered to the upper limit
        {0.20, 150, 0.03, 76},                                // 0.0041 raised to the lower limit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.CCx) + " " + std::to_string(c.Days));
        const double cdc = CDCForDeclineDays(c.CCx, c.Days);
        EXPECT_NEAR(cdc, c.CDC, 1e-12);
        EXPECT_EQ(DaysCanopyDecline(c.CCx, cdc), c.Shown);
    }
    EXPECT_NEAR(CDCForDeclineDays(0.9, 20), 0.137, 0.0005);
}

} // namespace
