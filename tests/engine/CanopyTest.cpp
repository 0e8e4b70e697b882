#include "DayHarness.h"

#include "core/CropResponse.h"
#include "core/Global.h"
#include "engine/Canopy.h"
#include "engine/DailyBudget.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        run_ = rep_BudgetDay{};
        state_ = rep_CanopyRunState{};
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
    double CanopyOnDay(int d, double G = 0.0) {
        run_.CanopyDay = d;
        run_.CropDay = d; // a crop grown from seed: no head start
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
        return CanopyCoverNoWaterStress(RunCanopyCycle(Crop, run_), d + 1, 0, run_.CanopyGDD);
    }

    test::ProgramFolder folder_;
    rep_BudgetDay run_;
    rep_CanopyRunState state_;
};

// ---------------------------------------------------------------------------------------------------
// Without water stress the canopy is the crop's own curve, in both clocks.
// ---------------------------------------------------------------------------------------------------

TEST_F(CanopyTest, RootZoneAtFieldCapacityFollowsUnstressedCurveDayByDay) {
    // Under a full root zone the canopy is built from yesterday's cover towards the largest cover still
    // attainable, which lies a hair below CCx: the two curves agree to within a few ten-thousandths.
    for (const bool degreeDays : {false, true}) {
        for (const bool seedling : {true, false}) {
            SCOPED_TRACE(::testing::Message()
                         << (degreeDays ? "degree-days" : "days") << (seedling ? ", seedling" : ""));
            SetUp();
            // A clock of whole degree-days a day keeps the stage lengths on day boundaries.
            const double G = 14.0;
            if (degreeDays) DegreeDayCrop(G);
            Simulation.SeedlingFlag = seedling;
            double largest = 0.0;
            int over = -1; // the first day the crop is over
            for (int d = 0; d <= Crop.DaysToMaturity + 3; ++d) {
                const double cc = CanopyOnDay(d, G);
                largest = std::max(largest, cc);
                ASSERT_NEAR(cc, Unstressed(d), 0.001) << "day " << d;
                EXPECT_LE(state_.StressLeafExpansion, 0.0) << "day " << d;
                if (over < 0 && state_.NoMoreCrop) over = d;
            }
            EXPECT_GT(largest, 0.98 * Crop.CCx);
            EXPECT_EQ(over, Crop.DaysToMaturity) << "the crop ends at maturity, not before";
            EXPECT_DOUBLE_EQ(Crop.CCxReached, largest);
        }
    }
}

TEST_F(CanopyTest, NeverGrowsAfterSenescenceStartsWhateverTheWater) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (const bool degreeDays : {false, true}) {
        for (int season = 0; season < 20; ++season) {
            SCOPED_TRACE(::testing::Message()
                         << (degreeDays ? "degree-days" : "days") << " season " << season);
            SetUp();
            if (degreeDays) DegreeDayCrop(12.5);
            Crop.DormantEToSum = season % 2 == 0 ? 0 : 40;
            double prev = 0.0;
            for (int d = 0; d <= Crop.DaysToMaturity && !state_.NoMoreCrop; ++d) {
                // Spells of drought and of wet soil of random length.
                if (d % 7 == 0) SetRootZone(u(rng) < 0.4 ? 0.05 * u(rng) : 0.6 + 0.4 * u(rng));
                DayETo = 2.0 + 6.0 * u(rng);
                const double cc = CanopyOnDay(d, 12.5);
                ASSERT_TRUE(std::isfinite(cc)) << "day " << d;
                ASSERT_GE(cc, 0.0);
                ASSERT_LE(cc, Crop.CCx + 1e-12);
                if (d > Crop.DaysToSenescenceStart) {
                    ASSERT_LE(cc, prev) << "day " << d;
                }
                prev = cc;
            }
        }
    }
}

TEST_F(CanopyTest, EmergenceOnDayOneGrowsTwoDaysWorthOnThatDay) {
    Crop.DaysToEmergence = 1;
    Simulation.SeedlingFlag = false;
    EXPECT_EQ(CanopyOnDay(0), 0.0);
    EXPECT_DOUBLE_EQ(CanopyOnDay(1), Crop.CCo * std::exp(2.0 * Crop.CGC));
    EXPECT_DOUBLE_EQ(state_.DayCGC, Crop.CGC);
}

TEST_F(CanopyTest, ExpansionStopsInADryRootZoneAndKeepsYesterdaysCanopy) {
    for (int d = 0; d <= 20; ++d)
        CanopyOnDay(d);
    const double before = CanopyCover;
    SetRootZone(0.0); // at wilting point: no expansion
    Simulation.SeedlingFlag = false;
    Crop.PSenescenceUpper = 1.0; // and no early senescence either
    Crop.PAdjustedToETo = false;
    CanopyOnDay(21);
    EXPECT_DOUBLE_EQ(CanopyCover, before);
    EXPECT_EQ(state_.StressLeafExpansion, 100.0);
    EXPECT_EQ(state_.DayCGC, 0.0);
    SetRootZone(1.0);
    CanopyOnDay(22);
    EXPECT_GT(CanopyCover, before);
    EXPECT_EQ(state_.StressLeafExpansion, 0.0);
    EXPECT_DOUBLE_EQ(state_.DayCGC, Crop.CGC);
}

TEST_F(CanopyTest, DeterminateCropStopsExpandingAtMidFlowering) {
    Crop.CropKind = CropKindFruitGrain;
    Crop.FloweringDeterminancy = true;
    Crop.DaysToFloweringStart = 20;
    Crop.FloweringDays = 9; // half of it rounds to 4 (halves to even): expansion ends on day 24
    double atEnd = 0.0;
    for (int d = 0; d <= 60; ++d) {
        const double cc = CanopyOnDay(d);
        if (d == 23) {
            EXPECT_GE(state_.StressLeafExpansion, 0.0);
            atEnd = cc;
        }
        if (d >= 24) {
            EXPECT_EQ(state_.StressLeafExpansion, -33.0) << "day " << d;
            EXPECT_LE(cc, atEnd + 1e-12) << "day " << d;
        }
    }
    EXPECT_LT(CanopyCover, 0.5 * Crop.CCx);
}

TEST_F(CanopyTest, SenescenceStartingAtFullCanopyUnderFertilityDeclineIsDefined) {
    // Full canopy under fertility stress and the start of senescence on the same day: the quadratic
    // decline of the maximum has no stretch to spread over, and the canopy just declines normally.
    Crop.DaysToSenescenceStart = 60;
    Crop.DaysToCCxFertility = 60;
    Simulation.FertilityEffects.CCDecline = 0.5;
    for (int d = 0; d <= 70; ++d) {
        const double cc = CanopyOnDay(d);
        ASSERT_TRUE(std::isfinite(cc)) << "day " << d;
    }
    EXPECT_FALSE(state_.NoMoreCrop);
    EXPECT_GT(CanopyCover, 0.5);
    EXPECT_LT(CanopyCover, Crop.CCxReached);
}

TEST_F(CanopyTest, CollapsedCanopyIsHeldDormantUntilTheEToSumPassesThenDies) {
    for (const int dormantSum : {0, 40}) {
        SCOPED_TRACE(dormantSum);
        SetUp();
        Crop.DormantEToSum = dormantSum;
        for (int d = 0; d <= 50; ++d)
            CanopyOnDay(d);
        ASSERT_GT(CanopyCover, 0.7);
        SetRootZone(0.0);
        DayETo = 5.0;
        bool dormantSeen = false;
        int d = 51;
        for (; d < Crop.DaysToSenescenceStart && !state_.NoMoreCrop; ++d) {
            CanopyOnDay(d);
            EXPECT_GT(state_.EarlySenescenceTime, 0.0);
            EXPECT_TRUE(Simulation.LimitSoilEvaporation);
            if (CanopyCover > 0.0 && CanopyCover <= 0.05 && Simulation.SumEToDormant > 0.0)
                dormantSeen = true;
        }
        ASSERT_TRUE(state_.NoMoreCrop) << "the crop never died";
        EXPECT_EQ(dormantSeen, dormantSum > 0);
        if (dormantSum > 0) {
            EXPECT_GE(Simulation.SumEToDormant, dormantSum);
        }
    }
}

TEST_F(CanopyTest, EarlySenescenceEndsWhenTheRootZoneIsWetAgain) {
    for (int d = 0; d <= 40; ++d)
        CanopyOnDay(d);
    SetRootZone(0.0);
    for (int d = 41; d <= 44; ++d)
        CanopyOnDay(d);
    ASSERT_GT(state_.EarlySenescenceTime, 0.0);
    ASSERT_GT(state_.StressSenescence, 0.0);
    const double stressed = CanopyCover;
    SetRootZone(1.0);
    CanopyOnDay(45);
    EXPECT_EQ(state_.EarlySenescenceTime, 0.0);
    EXPECT_EQ(state_.StressSenescence, 0.0);
    EXPECT_EQ(Simulation.SumEToDormant, 0.0);
    CanopyOnDay(46);
    EXPECT_GT(CanopyCover, stressed); // expansion resumes from the shrunk canopy
}

TEST_F(CanopyTest, ThresholdsAdjustedForETo) {
    ProgramSettings.PAdjustFactorETo = 1.0;
    ProgramSettings.PSenDecrease = 12;
    Crop.PAdjustedToETo = true;
    Crop.PStomataUpper = 0.5;
    Crop.PExpansionUpper = 0.5;
    Crop.PExpansionLower = 0.05;
    Crop.PSenescenceUpper = 0.85;
    double upper = 0.0, lower = 0.0;

    // 0.5 + 0.04 x 2 x log10(5.5)
    EXPECT_NEAR(AdjustThresholdForETo(3.0), 0.5592290, 1e-7);
    AdjustExpansionThresholdsForETo(15.0, upper, lower);
    EXPECT_NEAR(upper, 0.5 - 0.4 * std::log10(5.5), 1e-12);
    EXPECT_EQ(lower, 0.0); // 0.05 - 0.4 x log10(9.55) < 0
    // 0.85 + 0.04 x 4 x log10(2.35), then less 12 % once early senescence runs
    EXPECT_NEAR(AdjustSenescenceThresholdForETo(1.0, false, 5.0), 0.9093709, 1e-7);
    EXPECT_NEAR(AdjustSenescenceThresholdForETo(1.0, true, 0.0), 0.9093709, 1e-7);
    EXPECT_NEAR(AdjustSenescenceThresholdForETo(1.0, true, 5.0), 0.9093709 * 0.88, 1e-7);
    Crop.PSenescenceUpper = 0.98;
    ProgramSettings.PAdjustFactorETo = 3.0;
    EXPECT_EQ(AdjustSenescenceThresholdForETo(0.0, false, 0.0), 0.98); // 1.023 is not allowed
    Crop.PStomataUpper = 0.98;
    EXPECT_EQ(AdjustThresholdForETo(0.0), 1.0);

    Crop.PAdjustedToETo = false;
    EXPECT_EQ(AdjustThresholdForETo(0.0), 0.98);
    AdjustExpansionThresholdsForETo(15.0, upper, lower);
    EXPECT_EQ(upper, 0.5);
    EXPECT_EQ(lower, 0.05);
    EXPECT_EQ(AdjustSenescenceThresholdForETo(0.0, true, 5.0), 0.98);
}

// ---------------------------------------------------------------------------------------------------
// Through the daily budget: a dead crop stays dead.
// ---------------------------------------------------------------------------------------------------

class CanopyBudgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSharedState();
        SimulPath = folder_.Path("SIMUL/");
        DayHarness::LoadDefaults(Sowing);
    }
    test::ProgramFolder folder_;
};

TEST_F(CanopyBudgetTest, OnceTheCropIsGoneItStaysGone) {
    Crop.Zmax = 0.3; // shallow roots dry out fast
    Crop.DormantEToSum = 0;
    DayHarness harness(Sowing);
    harness.RunDays(125, [](int i) {
        DayInput d;
        d.ETo = 7.0;
        d.rain = i < 30 && i % 5 == 0 ? 10.0 : 0.0;
        return d;
    });
    const std::vector<DayRecord>& days = harness.Days();
    size_t death = 0;
    while (death < days.size() && !days[death].state.NoMoreCrop)
        ++death;
    ASSERT_LT(death + 5, days.size()) << "the crop did not die in the drought";
    ASSERT_GT(days[death].canopyDay, 35); // it grew first
    for (size_t i = death; i < days.size(); ++i) {
        EXPECT_TRUE(days[i].state.NoMoreCrop);
        EXPECT_LT(days[i].canopy, 0.0005);
        EXPECT_EQ(days[i].Tr, 0.0);
        EXPECT_EQ(days[i].canopy, days[death].canopy);
    }
}

} // namespace
