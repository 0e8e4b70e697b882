/*
 * Checks two trial calculations: the harvest index that pollination reaches over a flowering
 * period, and the biomass a forage season produces and stores over a number of days. The fixture
 * first brings the global settings into a known state; each test then calls small helpers that
 * build the full input from a few arguments. The pollination tests vary the period, fruit excess,
 * temperature limits and the held temperature cycle, while the storage test varies the number of
 * days alone. The settings are global, so they have to be in place before a helper runs.
 */
#include "core/TrialSeason.h"

#include "core/Global.h"
#include "runtime/InOutError.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class TrialSeasonStorageAndPollination : public testing::Test {
protected:
    // The settings are assigned after ResetSharedState so that the reset cannot replace them.
    // Setting TemperatureFile here also undoes, before the next test, the name that the cycle test
    // gives it.
    void SetUp() override {
        ResetSharedState();
        TemperatureFile = NoFileName;
        ProgramSettings.GDDMethod = 1;
        ProgramSettings.KeX = 1.1;
        ProgramSettings.SenescenceExponent = 1.0;
    }

    // A calendar-day forage season of 110 days from seed in warm weather, still green at its end.
    static void Storage(int n, int P, double& Produced, double& Stored) {
        // The three base parts are assigned one by one because a designated initialiser can name
        // only direct members of a type, not those of its bases.
        TrialSeasonInput season;
        static_cast<CanopyCycle&>(season) = {
            .L0 = 5, .L12 = 40, .L123 = 80, .L1234 = 110, .CCo = 0.05, .CCx = 0.8, .CGC = 0.12, .CDC = 0.02};
        static_cast<CropTranspiration&>(season) = {
            .KcTrx = 1.1, .KcDecline = 0.15, .CCeffectProcent = 50, .GDtranspLow = 12.0};
        static_cast<GrowingTemperatures&>(season) = {
            .Tbase = 5.0, .Tupper = 30.0, .TminDefault = 12.0, .TmaxDefault = 28.0};
        season.WP = 17.0;
        season.CO2 = 369.41;
        season.r = 1.0;
        TrialStorageBiomass(season, {.Days = n, .Percent = P}, Produced, Stored);
    }

    struct Pollination {
        double HI = -1;
        bool cold = true, heat = true;
    };
    // A limit of -9 switches its stress off: the default Tmax of 28 lies far above -9, yet the
    // tests expect no heat stress with it.
    static Pollination Pollinate(int FirstDay, int Days, int FruitExcess, int Tcold = -9, int Theat = -9,
                                 double Tmin = 15.0, double Tmax = 28.0,
                                 HeldCycleTemperatures Cycle = nullptr) {
        const PollinationResult r = TrialPollinationHI(
            {.FirstDay = FirstDay, .Days = Days, .TminDefault = Tmin, .TmaxDefault = Tmax, .Cycle = Cycle},
            {.HIo = 50, .Tcold = Tcold, .Theat = Theat, .FruitExcess = FruitExcess});
        return {.HI = r.HI, .cold = r.ColdStress, .heat = r.HeatStress};
    }
};

} // namespace

TEST_F(TrialSeasonStorageAndPollination, FloweringSharesOverAPeriodSumToNearlyAllFlowers) {
    struct Case {
        int days;
        double sum;
    };
    // The daily shares need not add up to 1: five days give 0.93901, so unstressed HI ends at 50 x
    // 0.93901 = 46.95.
    for (const Case c : {Case{1, 1.0}, Case{5, 0.93901}, Case{10, 0.98646}}) {
        double sum = 0.0;
        for (int d = 1; d <= c.days; ++d)
            sum += FloweringFractionOfPeriodDay(d, c.days);
        EXPECT_NEAR(sum, c.sum, 1e-5) << c.days;
        // Unstressed pollination reaches that share of HIo.
        const Pollination p = Pollinate(1, c.days, 0);
        EXPECT_NEAR(p.HI, 50.0 * c.sum, 1e-3) << c.days;
        EXPECT_FALSE(p.cold);
        EXPECT_FALSE(p.heat);
    }
    // The cumulative fraction is 0 before the first day and held at 1 past the last, here day 11
    // of 10.
    EXPECT_EQ(FloweringFraction(0, 10), 0.0);
    EXPECT_EQ(FloweringFraction(11, 10), 1.0);
}

TEST_F(TrialSeasonStorageAndPollination, ExcessFruitsReachHIoAndStayThere) {
    const Pollination p = Pollinate(1, 10, 50);
    EXPECT_DOUBLE_EQ(p.HI, 50.0);
    // "Not applicable" (-9) is no excess, not 9 % fewer flowers.
    EXPECT_DOUBLE_EQ(Pollinate(1, 10, -9).HI, Pollinate(1, 10, 0).HI);
}

TEST_F(TrialSeasonStorageAndPollination, ColdAndHeatHurtPollinationOnlyBeyondTheirLimits) {
    const Pollination none = Pollinate(1, 10, 0);
    const Pollination cold = Pollinate(1, 10, 0, 10, -9, 7.0, 28.0);
    EXPECT_TRUE(cold.cold);
    EXPECT_FALSE(cold.heat);
    EXPECT_LT(cold.HI, none.HI);
    EXPECT_GT(cold.HI, 0.0);
    // Both limits are set, but only the exceeded one may report stress: 15 stays above 10, while
    // 37 passes 35.
    const Pollination hot = Pollinate(1, 10, 0, 10, 35, 15.0, 37.0);
    EXPECT_FALSE(hot.cold);
    EXPECT_TRUE(hot.heat);
    EXPECT_LT(hot.HI, none.HI);
    // Far beyond the limit nothing is pollinated.
    EXPECT_DOUBLE_EQ(Pollinate(1, 10, 0, -9, 35, 15.0, 45.0).HI, 0.0);
}

TEST_F(TrialSeasonStorageAndPollination, PollinationTakesTheFloweringDaysOfTheCycleItIsGiven) {
    test::ProgramFolder folder;
    SimulPath = folder.Path("SIMUL/");
    TemperatureFile = "Field.TMP";
    // Three cold nights, then warm ones.
    auto cycle = std::make_shared<CycleTemperatures>();
    // Entry i belongs to day i + 1, so the cold nights are days 1 to 3 and the cycle ends on day
    // 13.
    for (int i = 0; i < 13; ++i) {
        cycle->Tmin.push_back(i < 3 ? 2.0 : 15.0);
        cycle->Tmax.push_back(i < 3 ? 20.0 : 25.0);
    }
    // A crop-cycle file another window left behind holds nothing the pollination reads.
    folder.Write("SIMUL/TCrop.SIM", "     2.0     20.0\n");
    EXPECT_TRUE(Pollinate(1, 5, 0, 10, -9, 15.0, 28.0, cycle).cold);
    const Pollination warm = Pollinate(4, 10, 0, 10, -9, 15.0, 28.0, cycle);
    EXPECT_FALSE(warm.cold);
    EXPECT_NEAR(warm.HI, 50.0 * 0.98646, 1e-3);
    EXPECT_FALSE(Pollinate(1, 5, 0, 10).cold) << "without a cycle every day has the defaults";
    // Past the end of the cycle held (a simulation period that ends before flowering does) the default
    // temperatures stand in: here a cold night.
    EXPECT_FALSE(Pollinate(4, 10, 0, 10, -9, 2.0, 28.0, cycle).cold) << "every day held";
    // Flowering from day 5 for 10 days ends on day 14, one day past the cycle, and that day takes
    // the default night of 2.
    EXPECT_TRUE(Pollinate(5, 10, 0, 10, -9, 2.0, 28.0, cycle).cold) << "the last day is past the cycle";
}

TEST_F(TrialSeasonStorageAndPollination, StorageOnTheLastDayIsTheSetPercentage) {
    double produced = -1, stored = -1;
    Storage(1, 30, produced, stored);
    ASSERT_GT(produced, 0.0);
    EXPECT_NEAR(stored, 0.30 * produced, 1e-12);

    // Over a longer period the share rises towards P % and stays below it.
    double produced10, stored10;
    Storage(10, 30, produced10, stored10);
    EXPECT_GT(produced10, produced);
    EXPECT_LT(stored10, 0.30 * produced10);
    EXPECT_GT(stored10, 0.15 * produced10);

    // The variables still hold positive results when n = 0 is tried, so a zero shows that the
    // outputs are written even when there is no period.
    for (int n : {0, -3}) {
        Storage(n, 30, produced, stored);
        EXPECT_EQ(produced, 0.0);
        EXPECT_EQ(stored, 0.0);
    }
}
