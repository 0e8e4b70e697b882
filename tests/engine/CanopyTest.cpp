#include "DayHarness.h"

#include "core/CropResponse.h"
#include "core/Global.h"
#include "engine/Canopy.h"
#include "engine/DailyBudget.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using enginetest::DayHarness;
using enginetest::DayInput;
using enginetest::DayRecord;

constexpr int Sowing = 42000;

class CanopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSharedState();
        SimulPath = folder_.Path("SIMUL/");
        DayHarness::LoadDefaults(Sowing);
        run_.RunCCo = Crop.CCo;
        run_.RunCCx = Crop.CCx;
        run_.RunCDC = Crop.CDC;
        run_.RunCDCGDD = Crop.CDCPerGDD;
        Crop.CCxAdjusted = Crop.CCx;
        Crop.CCoAdjusted = Crop.CCo;
        Crop.CCxReached = 0.0;
        CanopyCover = CanopyCoverPrev = 0.0;
        DayETo = 5.0;
        Simulation.GerminationDone = true;
        SetRootZone(1.0);
    }

    // Root zone of 100 mm at field capacity and 40 mm at wilting point, with `wet` the fraction of the
    // available water still held (1 = field capacity).
    static void SetRootZone(double wet) {
        RootZoneWater = rep_RootZoneWater{};
        RootZoneWater.WrFC = 100.0;
        RootZoneWater.WrWP = 40.0;
        RootZoneWater.Wr = 40.0 + 60.0 * wet;
        Simulation.TopSoilDecides = false;
    }

    // A degree-day twin of the default crop on a clock of G degree-days a day.
    void DegreeDayCrop(double G) {
        Crop.CalendarDaysMode = false;
        auto gdd = [G](int days) { return static_cast<int>(std::lround(days * G)); };
        Crop.GDDToEmergence = gdd(Crop.DaysToEmergence);
        Crop.GDDToCCx = gdd(Crop.DaysToCCx);
        Crop.GDDToCCxFertility = Crop.GDDToCCx;
        Crop.GDDToFloweringStart = gdd(Crop.DaysToFloweringStart);
        Crop.GDDFlowering = gdd(Crop.FloweringDays);
        Crop.GDDToSenescenceStart = gdd(Crop.DaysToSenescenceStart);
        Crop.GDDToMaturity = gdd(Crop.DaysToMaturity);
        Crop.CGCPerGDD = Crop.CGC / G;
        Crop.CDCPerGDD = Crop.CDC / G;
        run_.RunCDCGDD = Crop.CDCPerGDD;
    }

    // One day of the crop cycle on clock day d (degree-days G x (d + 1) on the degree-day clock), as the
    // budget runs it; yesterday's canopy moves on as the day loop moves it.
    double Day(int d, double G = 0.0) {
        run_.CanopyDay = d;
        run_.DayGDD = G;
        run_.CanopyGDD = Crop.CalendarDaysMode ? -9.0 : G * (d + 1);
        if (Crop.CalendarDaysMode)
            DevelopCanopyByDays(CanopyCover, run_.RunCCo, run_.RunCCx, run_, state_);
        else
            DevelopCanopyByGDD(CanopyCover, run_.RunCCo, run_.RunCCx, run_, state_);
        CanopyCoverPrev = CanopyCover;
        return CanopyCover;
    }

    double Unstressed(int d) const {
        return CanopyCoverNoWaterStress(d + 1, Crop.DaysToEmergence, Crop.DaysToSenescenceStart, Crop.DaysToMaturity,
                                        Crop.GDDToEmergence, Crop.GDDToSenescenceStart, Crop.GDDToMaturity,
                                        run_.RunCCo, run_.RunCCx, Crop.CGC, run_.RunCDC, Crop.CGCPerGDD,
                                        run_.RunCDCGDD, run_.CanopyGDD, Crop.CalendarDaysMode, 0, 0);
    }

    test::ProgramFolder folder_;
    rep_BudgetDay run_;
    rep_CanopyRunState state_;
};

// ---------------------------------------------------------------------------------------------------
// Without water stress the canopy is the crop's own curve, in both clocks.
// ---------------------------------------------------------------------------------------------------

TEST_F(CanopyTest, RootZoneAtFieldCapacityFollowsUnstressedCurveDayByDay) {
    for (const bool degreeDays : {false, true}) {
        for (const bool seedling : {true, false}) {
            SCOPED_TRACE(::testing::Message() << (degreeDays ? "degree-days" : "days")
                                              << (seedling ? ", seedling" : ""));
            SetUp();
            const double G = 14.0;
            if (degreeDays) DegreeDayCrop(G);
            Simulation.SeedlingFlag = seedling;
            double maxDiff = 0.0;
            for (int d = 0; d <= Crop.DaysToMaturity + 3; ++d) {
                const double cc = Day(d, G);
                const double expected = Unstressed(d);
                maxDiff = std::max(maxDiff, std::abs(cc - expected));
                EXPECT_NEAR(cc, expected, 0.008) << "day " << d;
                EXPECT_LE(state_.StressLeafExpansion, 0.0) << "day " << d;
            }
            printf("max diff %g\n", maxDiff);
            EXPECT_FALSE(state_.NoMoreCrop);
        }
    }
}

} // namespace
