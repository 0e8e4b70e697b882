#include "core/CropTimings.h"
#include "core/CropFile.h"
#include "core/Fertility.h"
#include "core/Global.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// The generic crop: 185 000 plants/ha of 6.5 cm2 give CCo 0.012025; with CGC 0.15 and CCx 0.80 the
// canopy reaches 0.10 after Round(ln(0.10/0.012025)/0.15) = Round(14.12) = 14 days and 98 % of CCx after
// Round(ln(0.25 x 0.80^2/0.012025/0.016)/0.15) = Round(44.82) = 45 days of growth; CDC 0.1275 takes
// Round(ln 21 x 3.09/(3.33 x 0.1275) + 0.5) = 23 days to bring it to zero.
constexpr double GenericCCo = 0.012025;

class CropTimingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SoilProfile.HorizonCount = 1;
        SoilHorizons[0].Thickness = 4.0;
        SoilHorizons[0].Penetrability = 100;
        WriteDefaultCrop();
    }

    test::ProgramFolder folder_;
};

TEST(RootExtraction, EndsOfTheRootZoneGiveTheQuarterMeans) {
    struct Case {
        double topQuarter, bottomQuarter, top, bottom;
    };
    const Case cases[] = {
        {0.048, 0.012, 0.054, 0.006},           // x = 1: (x + 3.5)/(x + 3) x 0.048 and (x - 0.5)/x x 0.012
        {0.012, 0.048, 0.006, 0.054},           // the larger quarter at the bottom
        {0.030, 0.030, 0.030, 0.030},           // equal quarters are kept
        {0.040, 0.005, 8.0 / 7.0 * 0.040, 0.0}, // x = 0.43 < 0.5: the smaller end dries out
        {0.005, 0.040, 0.0, 8.0 / 7.0 * 0.040},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.topQuarter) + " " + std::to_string(k.bottomQuarter));
        double top = -1, bottom = -1;
        RootExtractionTopBottom(top, bottom, k.topQuarter, k.bottomQuarter);
        EXPECT_NEAR(top, k.top, 1e-12);
        EXPECT_NEAR(bottom, k.bottom, 1e-12);
    }
}

TEST(InitialCanopy, DaysFromSeedlingsToRegrowingPlants) {
    struct Case {
        int planting, plants;
        double cgc, ccx, plantCover, seedlingCover;
        int days;
    };
    // 100 000 plants/ha: 5 cm2 seedlings cover 0.005, 50 cm2 plants 0.05.
    const Case cases[] = {
        {PlantingSown, 100000, 0.1, 0.8, 50, 5, 0},        {PlantingTransplanted, 100000, 0.1, 0.8, 50, 5, 0},
        {PlantingRegrowth, 100000, 0.1, 0.8, 5, 5, 0},     // plants no larger than a seedling
        {PlantingRegrowth, 100000, 0.1, 0.8, 50, 5, 23},   // ln(10)/0.1 = 23.03
        {PlantingRegrowth, 100000, 0.01, 0.8, 50, 5, 230}, // the same in degree-days
        {PlantingRegrowth, 100000, 0.1, 0.8, 500, 5, 47},  // beyond CCx/2: ln(0.16/0.005/0.3)/0.1 = 46.7
        {PlantingRegrowth, 100000, 0.1, 0.8, 800, 5, -9},  // at or beyond 98 % of CCx
        {PlantingRegrowth, 0, 0.1, 0.8, 50, 5, -9},        // no plants: never reached
        {PlantingRegrowth, 100000, 0.0, 0.8, 50, 5, -9},   // no growth
        {PlantingRegrowth, 100000, 0.1, 0.8, 50, 0, -9},   // no seedling cover to grow from
    };
    for (const Case& k : cases) {
        EXPECT_EQ(DaysToInitialCanopy(k.planting, k.plants, k.cgc, k.ccx, k.plantCover, k.seedlingCover),
                  k.days)
            << "planting " << k.planting << ", plants " << k.plants << ", CGC " << k.cgc << ", plant cover "
            << k.plantCover << ", seedling cover " << k.seedlingCover;
    }
}

TEST(StageLengths, DerivedFromTheCanopyCurve) {
    // The generic crop (L0 5 days, CDC 0.1275, CCx 0.80); a case names what it changes.
    struct Inputs {
        int total = 125;
        bool cgcGiven = true;
        double cgc = 0.15;
        int l12 = 50, l123 = 110, planting = PlantingSown, daysToCCini = 0;
        double cco = GenericCCo;
    };
    struct Expected {
        double cgc;
        int l12, l123;
        std::array<int, 4> stages;
    };
    struct Case {
        const char* name;
        Inputs crop;
        Expected want;
    };
    const Case cases[] = {
        {"generic crop, cut to its cycle",
         {},
         {.cgc = 0.15, .l12 = 50, .l123 = 110, .stages = {19, 31, 60, 15}}},
        {"long cycle, no cut",
         {.total = 200},
         {.cgc = 0.15, .l12 = 50, .l123 = 110, .stages = {19, 31, 60, 23}}},
        {"cycle within stage 1",
         {.total = 15},
         {.cgc = 0.15, .l12 = 50, .l123 = 110, .stages = {15, 0, 0, 0}}},
        {"cycle within stage 2",
         {.total = 40},
         {.cgc = 0.15, .l12 = 50, .l123 = 110, .stages = {19, 21, 0, 0}}},
        {"cycle within stage 3",
         {.total = 100},
         {.cgc = 0.15, .l12 = 50, .l123 = 110, .stages = {19, 31, 50, 0}}},
        // CGC from the days: ln(0.25 x 0.8/0.012025/0.02)/45 = 0.14941; 0.10 after Round(14.18) days.
        {"CGC derived",
         {.cgcGiven = false, .cgc = 0.0},
         {.cgc = 0.1494078, .l12 = 50, .l123 = 110, .stages = {19, 31, 60, 15}}},
        // ln(831.6)/10 = 0.67 is above 0.40: 98 % of CCx after 5 + Round(16.81) days, 0.10 after 5 + 5.
        {"CGC limited to 0.40",
         {.cgcGiven = false, .cgc = 0.0, .l12 = 15, .l123 = 20},
         {.cgc = 0.40, .l12 = 22, .l123 = 22, .stages = {10, 12, 0, 23}}},
        {"senescence before full canopy",
         {.l123 = 40},
         {.cgc = 0.15, .l12 = 50, .l123 = 50, .stages = {19, 31, 0, 23}}},
        {"starts at full canopy",
         {.cco = 0.9},
         {.cgc = -9.0, .l12 = 0, .l123 = 110, .stages = {0, 0, 110, 15}}},
        {"full canopy at emergence",
         {.l12 = 5},
         {.cgc = -9.0, .l12 = 0, .l123 = 110, .stages = {0, 0, 110, 15}}},
        // Regrowth from the seedling cover after 7 days: the start moves by 7 + 5 days, full canopy comes
        // 12 days earlier and stage 3 is that much longer: stages 1-3 end at senescence (day 110) and
        // stage 4 takes the rest of the 125-day cycle.
        {"regrowth",
         {.planting = PlantingRegrowth, .daysToCCini = 7},
         {.cgc = 0.15, .l12 = 50, .l123 = 110, .stages = {7, 31, 72, 15}}},
        {"regrowth of seedling-sized plants",
         {.planting = PlantingRegrowth},
         {.cgc = 0.15, .l12 = 50, .l123 = 110, .stages = {14, 31, 65, 15}}},
        {"regrowth at full canopy",
         {.planting = PlantingRegrowth, .daysToCCini = -9},
         {.cgc = 0.15, .l12 = 50, .l123 = 110, .stages = {0, 0, 110, 15}}},
        // Without growth (CGC 0) or without an initial canopy the cover of 0.10 never comes before full
        // canopy: the whole growth counts as stage 1, and a CGC that cannot be derived is kept.
        {"no growth", {.cgc = 0.0}, {.cgc = 0.0, .l12 = 50, .l123 = 110, .stages = {50, 0, 60, 15}}},
        {"no initial canopy",
         {.cgcGiven = false, .cco = 0.0},
         {.cgc = 0.15, .l12 = 50, .l123 = 110, .stages = {50, 0, 60, 15}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const Inputs& c = k.crop;
        double cgc = c.cgc;
        int l12 = c.l12;
        int l123 = c.l123;
        std::array<int, 4> stages{-1, -1, -1, -1};
        DeriveStageLengths(5, c.total, c.cgcGiven, cgc, l12, stages, l123, c.planting, c.daysToCCini, 0.1275,
                           c.cco, 0.80);
        EXPECT_NEAR(cgc, k.want.cgc, 1e-6);
        EXPECT_EQ(l12, k.want.l12);
        EXPECT_EQ(l123, k.want.l123);
        EXPECT_EQ(stages, k.want.stages);
    }
}

// A regrowth crop reaches full canopy the shift of its start earlier, so its stage 3 lasts from there to
// senescence: stages 1-3 end on day 80 whatever the time T from seedling to regrowth canopy.
TEST_F(CropTimingsTest, RegrowthStagesReachSenescence) {
    struct Case {
        int daysToCCini;
        std::array<int, 4> stages;
    } cases[] = {{10, {1, 24, 55, 30}}, {0, {11, 24, 45, 30}}, {-9, {0, 0, 80, 30}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.daysToCCini);
        double cgc = 0.15;
        int l12 = 40, l123 = 80;
        std::array<int, 4> stages{};
        DeriveStageLengths(5, 120, true, cgc, l12, stages, l123, PlantingRegrowth, k.daysToCCini, 0.10, 0.02,
                           0.90);
        EXPECT_EQ(stages, k.stages);
    }
}

TEST_F(CropTimingsTest, GenericCropTimings) {
    Crop.GDDToCCx = 700; // left from a degree-day crop
    Simulation.LimitSoilEvaporation = true;
    SeasonTotals.Sums.fill(1.0);
    DeriveCropTimings();

    const rep_Crop& c = Crop;
    EXPECT_DOUBLE_EQ(c.HIDailyIncrease, 1.0); // 50 % in 50 days
    EXPECT_EQ(c.DaysSeedlingToRegrowthCC, 0);
    EXPECT_EQ(c.DaysToCCx, 50);
    EXPECT_EQ(c.DaysToCCxFertility, 50);
    EXPECT_EQ(c.StageLengths, (std::array<int, 4>{19, 31, 60, 15}));
    EXPECT_EQ(c.DerivedDayCounts, (std::array<int, 6>{19, 50, 110, 125, 50, 110}));
    EXPECT_DOUBLE_EQ(c.CGC, 0.15);
    for (int gdd :
         {c.GDDSeedlingToRegrowthCC, c.GDDToEmergence, c.GDDToCCx, c.GDDToCCxFertility, c.GDDToFloweringStart,
          c.GDDFlowering, c.GDDToSenescenceStart, c.GDDToMaturity, c.GDDToMaxRootDepth, c.GDDHIBuildUp})
        EXPECT_EQ(gdd, -9);
    EXPECT_DOUBLE_EQ(c.CGCPerGDD, -9.0);
    EXPECT_DOUBLE_EQ(c.CDCPerGDD, -9.0);

    EXPECT_FALSE(Simulation.LimitSoilEvaporation);
    for (int n = 1; n <= NrSeasonTotals; ++n) {
        const bool cropSum = n >= 13 && n <= 17; // biomass and yield
        EXPECT_DOUBLE_EQ(SeasonTotals.Sums[n - 1], cropSum ? 0.0 : 1.0) << "sum " << n;
    }
}

TEST_F(CropTimingsTest, DailyIncreaseOfTheHarvestIndex) {
    struct Case {
        int kind, hio, buildUp, maturity;
        double increase;
    };
    const Case cases[] = {
        {CropKindLeafy, 85, 200, 125, 85.0 / 125}, // build-up longer than the cycle
        {CropKindLeafy, 85, 0, 125, 100.0},        {CropKindForage, 60, 30, 125, 2.0},
        {CropKindLeafy, 85, 20, 0, 85.0 / 20}, // no cycle to shorten the build-up with
        {CropKindFruitGrain, 50, -9, 125, -9.0},   {CropKindFruitGrain, 50, 25, 125, 2.0},
        {CropKindRootTuber, 80, 200, 125, 0.4}, // only leafy and forage crops look at the cycle
    };
    for (const Case& k : cases) {
        Crop.CropKind = k.kind;
        Crop.HIo = k.hio;
        Crop.HIBuildUpDays = k.buildUp;
        Crop.DaysToMaturity = k.maturity;
        DeriveCropTimings();
        EXPECT_DOUBLE_EQ(Crop.HIDailyIncrease, k.increase)
            << "kind " << k.kind << ", HIo " << k.hio << ", build-up " << k.buildUp << ", maturity "
            << k.maturity;
    }
}

TEST_F(CropTimingsTest, SoilFertilityStressDelaysFullCanopy) {
    // A 50 % stress on this crop: CGC and CCx reduced by 25 and 40 %, full canopy after 60 days instead of
    // 50, whatever reductions an earlier timing (of this crop or another) left.
    FieldManagement.FertilityStress = 50;
    for (const int left : {0, 20, 60}) {
        SCOPED_TRACE(left);
        Simulation.FertilityEffects.CGCReduction = left;
        Simulation.FertilityEffects.CCxReduction = left / 2;
        DeriveCropTimings();
        EXPECT_EQ(Crop.DaysToCCx, 50);
        EXPECT_EQ(Crop.DaysToCCxFertility, 60);
        EXPECT_EQ(Simulation.FertilityEffects.CGCReduction, 25);
        EXPECT_EQ(Simulation.FertilityEffects.CCxReduction, 40);
    }

    // A 60 % slower canopy (CCx 0.72) would close after day 75, before mid-flowering: the CGC reduction is
    // eased until it closes on time.
    rep_EffectStress slower{};
    slower.CGCReduction = 60;
    slower.CCxReduction = 10;
    EXPECT_EQ(FullCanopyDaysFertilityStress(CanopyClosureInDays(Crop), 50, slower), 75);
    EXPECT_EQ(slower.CGCReduction, 37);
    EXPECT_EQ(slower.CCxReduction, 10);
}

TEST_F(CropTimingsTest, RegrowingCropStartsFromItsPlants) {
    // 50 cm2 plants cover 0.0925: Round(ln(0.0925/0.012025)/0.15) = Round(13.6) = 14 days from seedlings.
    Crop.PlantingMethod = PlantingRegrowth;
    Crop.RegrowthPlantCover = 50;
    DeriveCropTimings();
    EXPECT_EQ(Crop.DaysSeedlingToRegrowthCC, 14);
    EXPECT_EQ(Crop.StageLengths, (std::array<int, 4>{0, 31, 79, 15}));

    Crop.RegrowthPlantCover = 500; // 0.925 is beyond the maximum canopy
    DeriveCropTimings();
    EXPECT_EQ(Crop.DaysSeedlingToRegrowthCC, -9);
    EXPECT_EQ(Crop.StageLengths, (std::array<int, 4>{0, 0, 110, 15}));
}

TEST_F(CropTimingsTest, DegreeDayCropGetsItsDegreeDayTwins) {
    Crop.CalendarDaysMode = false;
    Crop.CGCPerGDD = 0.012;
    Crop.CDCPerGDD = 0.01;
    Crop.GDDToEmergence = 60;
    Crop.GDDToFloweringStart = 900;
    Crop.GDDFlowering = 120;
    Crop.GDDToSenescenceStart = 1400;
    Crop.GDDToMaturity = 1700;
    Crop.DaysToCCx = 48; // from the conversion of the degree-days for the sowing day
    DeriveCropTimings();
    const rep_Crop& c = Crop;
    EXPECT_EQ(c.GDDToCCx, 60 + 560); // Round(ln(831.6)/0.012)
    EXPECT_EQ(c.GDDToCCxFertility, 620);
    EXPECT_EQ(c.GDDSeedlingToRegrowthCC, 0);
    EXPECT_EQ(c.DaysToCCx, 48);
    EXPECT_EQ(c.DaysToCCxFertility, 48);
    EXPECT_DOUBLE_EQ(c.CGCPerGDD, 0.012);
    EXPECT_EQ(c.GDDToMaturity, 1700);

    // Under a stress, the degree-days to full canopy from the same search as the days.
    FieldManagement.FertilityStress = 50;
    DeriveCropTimings();
    rep_EffectStress effects{};
    FertilityStressEffects(Crop, 50, effects);
    const int gdd = FullCanopyDaysFertilityStress(CanopyClosureInGDD(Crop), 50, effects);
    EXPECT_EQ(c.GDDToCCxFertility, gdd);
    EXPECT_GT(c.GDDToCCxFertility, c.GDDToCCx);
    EXPECT_EQ(c.DaysToCCxFertility, FullCanopyDaysFertilityStress(CanopyClosureInDays(Crop), 50, effects));
}

TEST(CanopyAtTheStart, CoverOfTheCurveAfterTheTimeToTheInitialCanopy) {
    ResetSharedState(); // no development delay
    struct Case {
        const char* name;
        int daysToCCini, gddToCCini;
        bool calendarDays;
        double factor;
        int ccxReduction;
        double cover;
    };
    const Case cases[] = {
        {"from seedlings", 0, 0, true, 0.9, 0, GenericCCo * 0.9},
        {"10 days of growth", 10, -9, true, 1.0, 0, 0.0538923111},         // 0.012025 e^1.5
        {"smaller canopy", 10, -9, true, 0.5, 0, 0.0269461555},            // CCo and CCx halved
        {"out of reach: full canopy", -9, -9, true, 1.0, 0, 0.7844207285}, // 45 days of growth
        {"out of reach, smaller canopy", -9, -9, true, 0.5, 0, 0.3922103643},
        {"out of reach, fertility stress", -9, -9, true, 1.0, 20, 0.6300292663}, // CCx 0.64
        {"120 degree-days of growth", 10, 120, false, 1.0, 0, 0.0507538672},     // 0.012025 e^1.44
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const CanopyCycle crop{.DaysToCCini = k.daysToCCini,
                               .GDDaysToCCini = k.gddToCCini,
                               .L0 = 5,
                               .L123 = 110,
                               .L1234 = 125,
                               .GDDL0 = 60,
                               .GDDL123 = 1400,
                               .GDDL1234 = 1700,
                               .CCo = GenericCCo,
                               .CCx = 0.80,
                               .CGC = 0.15,
                               .GDDCGC = 0.012,
                               .CDC = 0.1275,
                               .GDDCDC = 0.01,
                               .CalendarDays = k.calendarDays};
        const CanopyDecline stress{
            .L12SF = 50, .GDDL12SF = 620, .CGCred = 0, .CCxred = k.ccxReduction, .dec = 0.0, .r = 1.0};
        const double cover = CanopyCoverFertilityStress(crop, stress, k.factor, 0);
        EXPECT_NEAR(cover, k.cover, 1e-9);
    }
}

} // namespace
