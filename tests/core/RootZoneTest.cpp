#include "core/RootZone.h"

#include "core/CropResponse.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "support/StatesEqual.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class RootZone : public testing::Test {
protected:
    void SetUp() override {
        ResetSharedState();
        ProgramSettings.KeX = 1.1;
        ProgramSettings.SenescenceExponent = 1.0;
        ProgramSettings.TopSoilThickness = 10;
        Simulation.DevelopmentDelay = 0;
        Simulation.LimitSoilEvaporation = false;
        // Four compartments of 0.1 m in one horizon: FC 30, WP 10, SAT 45 vol %.
        NrCompartments = 4;
        rep_SoilHorizon& h = SoilHorizons[0];
        h.FC = 30.0;
        h.WP = 10.0;
        h.SAT = 45.0;
        h.GravelVolume = 0.0;
        for (int i = 0; i < NrCompartments; ++i) {
            SoilCompartments[i].Thickness = 0.1;
            SoilCompartments[i].HorizonNr = 1;
            SoilCompartments[i].WaterContent = 0.25;
        }
        Crop.PExpansionWorking = 0.2;
        Crop.PStomataWorking = 0.5;
        Crop.PSenescenceWorking = 0.8;
    }
};

// The crop of the potential evapotranspiration tests: emergence on day 5, full canopy on day 40,
// senescence from day 80, maturity on day 120; KcTrx 1.1 declining by 0.15 %/day, a late-season effect
// of 50 % on soil evaporation and full transpiration from 10 degree-days.
void Potential(const PotentialETDay& day, double& Trx, double& Ex, int delay = 0) {
    const PotentialET et = DeterminePotentialET(
        {.L0 = 5, .L12 = 40, .L123 = 80, .L1234 = 120},
        {.KcTrx = 1.1, .KcDecline = 0.15, .CCeffectProcent = 50, .GDtranspLow = 10.0}, day, delay);
    Trx = et.Trx;
    Ex = et.Ex;
}

} // namespace

TEST_F(RootZone, RootZoneWaterCountsThePartOfACompartmentAboveTheRoots) {
    SoilCompartments[0].WaterContent = 0.28; // the top soil is the wetter
    bool topDecides = false;
    SumRootZoneWater(topDecides, 0.25);
    const rep_RootZoneWater& r = RootZoneWater;
    EXPECT_NEAR(r.Wr, 28.0 + 25.0 + 12.5, 1e-9);
    EXPECT_NEAR(r.WrFC, 75.0, 1e-9);
    EXPECT_NEAR(r.WrWP, 25.0, 1e-9);
    EXPECT_NEAR(r.WrSAT, 112.5, 1e-9);
    EXPECT_NEAR(r.WrExp, 65.0, 1e-9); // FC - 0.2 x (FC - WP) = 26 vol %
    EXPECT_NEAR(r.WrSto, 50.0, 1e-9);
    EXPECT_NEAR(r.WrSen, 35.0, 1e-9);
    // The top soil is the upper 0.1 m only.
    EXPECT_NEAR(r.WrTop, 28.0, 1e-9);
    EXPECT_NEAR(r.WrTopFC, 30.0, 1e-9);
    EXPECT_NEAR(r.WrTopWP, 10.0, 1e-9);
    EXPECT_NEAR(r.WrTopSto, 20.0, 1e-9);
    EXPECT_TRUE(topDecides); // depletion 0.1 in the top soil against 0.19 in the root zone

    SoilCompartments[0].WaterContent = 0.22;
    SumRootZoneWater(topDecides, 0.25);
    EXPECT_FALSE(topDecides);

    // Gravel takes its share of every amount.
    SoilHorizons[0].GravelVolume = 20.0;
    SumRootZoneWater(topDecides, 0.25);
    EXPECT_NEAR(r.WrFC, 60.0, 1e-9);
    EXPECT_NEAR(r.WrTopWP, 8.0, 1e-9);

    // Roots shallower than the top soil: the top soil is the root zone.
    SumRootZoneWater(topDecides, 0.05);
    EXPECT_NEAR(r.WrTopFC, r.WrFC, 1e-12);
    EXPECT_NEAR(r.WrTop, r.Wr, 1e-12);
    EXPECT_NEAR(r.WrFC, 12.0, 1e-9);
}

// A picture takes the sums for a crop of its own and leaves those of the run as they were.
TEST_F(RootZone, RootZoneWaterOfAGivenCropLeavesTheSharedSumsAlone) {
    SoilCompartments[0].WaterContent = 0.28;
    const SharedStateSnapshot before;
    rep_Crop drier = Crop;
    drier.PStomataWorking = 0.7;
    const RootZoneSums sums = RootZoneWaterOf(drier, 0.25);
    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before));
    EXPECT_NEAR(sums.Water.WrSto, 40.0, 1e-9); // FC - 0.7 x (FC - WP) = 16 vol % over 0.25 m
    EXPECT_NEAR(sums.Water.Wr, 28.0 + 25.0 + 12.5, 1e-9);
    EXPECT_TRUE(sums.TopSoilDecides);
    // For the shared crop it is what the run stores.
    const RootZoneSums own = RootZoneWaterOf(Crop, 0.25);
    bool topDecides = false;
    SumRootZoneWater(topDecides, 0.25);
    EXPECT_EQ(own.Water, RootZoneWater);
    EXPECT_EQ(own.TopSoilDecides, topDecides);
}

TEST_F(RootZone, PotentialTranspirationAndEvaporationOfADay) {
    double Trx = -1.0, Ex = -1.0;
    // Before emergence without canopy: evaporation only.
    Potential({.CropAge = 3,
               .LastCutDay = 0,
               .CC = 0.0,
               .CCxAdjusted = 0.8,
               .CCxReached = 0.0,
               .ETo = 5.0,
               .CO2 = 369.41,
               .GDDayi = 15.0},
              Trx, Ex);
    EXPECT_EQ(Trx, 0.0);
    EXPECT_NEAR(Ex, 5.5, 1e-12);

    // Mid-season: CC* = 1.72 x 0.5 - 0.25 + 0.3 x 0.125 = 0.6475.
    const PotentialETDay mid{.CropAge = 30,
                             .LastCutDay = 0,
                             .CC = 0.5,
                             .CCxAdjusted = 0.8,
                             .CCxReached = 0.5,
                             .ETo = 5.0,
                             .CO2 = 369.41,
                             .GDDayi = 15.0};
    auto midWith = [&mid](auto change) {
        PotentialETDay day = mid;
        change(day);
        return day;
    };
    Potential(mid, Trx, Ex);
    EXPECT_NEAR(Trx, 0.6475 * 1.1 * 5.0, 1e-12);
    EXPECT_NEAR(Ex, 0.3525 * 1.1 * 5.0, 1e-12);
    // 550 ppm CO2 lowers KcTr by 5 %.
    double TrxCO2 = 0.0;
    Potential(midWith([](PotentialETDay& d) { d.CO2 = 550.0; }), TrxCO2, Ex);
    EXPECT_NEAR(TrxCO2, 0.95 * Trx, 1e-12);
    // Cold: 5 of the 10 degree-days needed for full transpiration.
    Potential(midWith([](PotentialETDay& d) { d.GDDayi = 5.0; }), TrxCO2, Ex);
    EXPECT_NEAR(TrxCO2, 0.49 * Trx, 1e-12);
    // Ageing: 15 days past L12 + 5 lower KcTr by 15 x 0.15 % x CCxReached.
    Potential(midWith([](PotentialETDay& d) { d.CropAge = 60; }), Trx, Ex);
    EXPECT_NEAR(Trx, 0.6475 * (1.1 - 15 * 0.0015 * 0.5) * 5.0, 1e-12);
    // A cutting restarts the ageing.
    Potential(midWith([](PotentialETDay& d) {
                  d.CropAge = 60;
                  d.LastCutDay = 20;
              }),
              Trx, Ex);
    EXPECT_NEAR(Trx, 0.6475 * 1.1 * 5.0, 1e-12);
}

TEST_F(RootZone, LateSeasonEvaporationAndSenescence) {
    double Trx = 0.0, Ex = 0.0;
    // Day 100, after senescence: CC 0.3 below half of CCx 0.8, so the full late-season effect (m = 1).
    Potential({.CropAge = 100,
               .LastCutDay = 0,
               .CC = 0.3,
               .CCxAdjusted = 0.8,
               .CCxReached = 0.5,
               .ETo = 5.0,
               .CO2 = 369.41,
               .GDDayi = 15.0},
              Trx, Ex);
    const double ccs = 0.516 - 0.09 + 0.0081;
    EXPECT_NEAR(Ex, (1.0 - ccs) * 5.5 * (1.0 - 0.8 * 0.5), 1e-12);
    EXPECT_NEAR(Trx, ccs * (1.1 - 55 * 0.0015 * 0.5) * 5.0 * (0.3 / 0.5), 1e-12);

    // Limited soil evaporation: at most Kex x ETo x (1 - CCxReached x effect).
    Simulation.LimitSoilEvaporation = true;
    Potential({.CropAge = 30,
               .LastCutDay = 0,
               .CC = 0.1,
               .CCxAdjusted = 0.8,
               .CCxReached = 0.9,
               .ETo = 5.0,
               .CO2 = 369.41,
               .GDDayi = 15.0},
              Trx, Ex);
    EXPECT_NEAR(Ex, 5.5 * (1.0 - 0.45), 1e-12);
    // The development delay shifts the crop age.
    Simulation.LimitSoilEvaporation = false;
    Potential({.CropAge = 123,
               .LastCutDay = 0,
               .CC = 0.3,
               .CCxAdjusted = 0.8,
               .CCxReached = 0.5,
               .ETo = 5.0,
               .CO2 = 369.41,
               .GDDayi = 15.0},
              Trx, Ex, 5);
    EXPECT_GT(Trx, 0.0);
    Potential({.CropAge = 126,
               .LastCutDay = 0,
               .CC = 0.3,
               .CCxAdjusted = 0.8,
               .CCxReached = 0.5,
               .ETo = 5.0,
               .CO2 = 369.41,
               .GDDayi = 15.0},
              Trx, Ex, 5);
    EXPECT_EQ(Trx, 0.0);
}

TEST_F(RootZone, ResetSeasonTotalsKeepsTheWaterOfTheProfilesFineEarth) {
    SeasonTotals.Sums.fill(3.0);
    SoilHorizons[0].GravelVolume = 20.0;
    ResetSeasonTotals(SeasonTotals);
    for (double s : SeasonTotals.Sums)
        EXPECT_EQ(s, 0.0);
    EXPECT_NEAR(WaterTotals.TotalStart, 4 * 25.0 * 0.8, 1e-9) << "the gravel holds no water";
}

TEST_F(RootZone, GroundwaterTableWithinTheCompartments) {
    bool inside = false;
    struct {
        double Zgw;
        bool inside;
    } cases[] = {{-9.0, false}, {0.0, true}, {0.35, true}, {0.36, false}, {2.0, false}};
    for (const auto& c : cases) {
        GroundwaterWithinCompartments(SoilCompartments, inside, c.Zgw);
        EXPECT_EQ(inside, c.inside) << c.Zgw;
    }
    // A middle exactly at the table counts, also when the sum of thicknesses falls a bit short of it.
    NrCompartments = 6;
    for (int i = 0; i < 6; ++i)
        SoilCompartments[i].Thickness = 0.20;
    GroundwaterWithinCompartments(SoilCompartments, inside, 1.10);
    EXPECT_TRUE(inside);
    GroundwaterWithinCompartments(SoilCompartments, inside, 1.11);
    EXPECT_FALSE(inside);
}

TEST_F(RootZone, CapillaryRiseFromAWaterTable) {
    const double a = -0.3112, b = -1.4936;
    EXPECT_EQ(CapillaryRiseAtDepth(a, b, 500.0, 0.05, 0.0), 0.0);  // table at the surface
    EXPECT_EQ(CapillaryRiseAtDepth(a, b, 500.0, 0.05, 4.25), 0.0); // 4.2 m away
    EXPECT_EQ(CapillaryRiseAtDepth(a, b, 0.0, 0.05, 1.0), 0.0);
    EXPECT_EQ(CapillaryRiseAtDepth(a, b, 500.0, 1.2, 1.0), 99.0);
    EXPECT_NEAR(CapillaryRiseAtDepth(a, b, 500.0, 0.5, 1.5), 0.0082340, 1e-7);
    EXPECT_NEAR(CapillaryRiseAtDepth(a, b, 500.0, 0.5, 1.0), 0.0763712, 1e-7);
    EXPECT_EQ(CapillaryRiseAtDepth(a, b, 500.0, 0.99999, 1.0), 99.0); // capped
    EXPECT_EQ(CapillaryRiseAtDepth(0.0, b, 500.0, 0.5, 1.5), 0.0);    // no relation, no rise
}

TEST_F(RootZone, GroundwaterInterpolatedBetweenObservations) {
    int depth = 0;
    double EC = 0.0;
    InterpolateGroundwaterValues(15, 10, 20, 1.0, 2.0, 2.0, 4.0, depth, EC);
    EXPECT_EQ(depth, 150);
    EXPECT_NEAR(EC, 3.0, 1e-12);
    InterpolateGroundwaterValues(13, 10, 20, 1.0, 2.0, 1.2, 4.0, depth, EC);
    EXPECT_EQ(depth, 106);
    // Two observations on the same day: that observation, not a division by zero.
    InterpolateGroundwaterValues(10, 10, 10, 1.0, 2.0, 2.0, 4.0, depth, EC);
    EXPECT_EQ(depth, 100);
    EXPECT_EQ(EC, 2.0);
}

TEST(StartOfRun,
     TheCropBeginsAtItsUpperThresholdsOnAFreshSoilSurfaceAndOnlyASowingStillToComeAwaitsGermination) {
    const struct {
        int planting;
        int firstCropDay;
        bool germinationDone;
    } cases[] = {
        {PlantingSown, 110, false},        // sown after the first simulated day
        {PlantingSown, 100, false},        // sown on it
        {PlantingSown, 90, true},          // sown before the run began: it has come up
        {PlantingTransplanted, 110, true}, // a transplant needs no germination
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.planting << " " << c.firstCropDay);
        ResetSharedState();
        rep_sim sim;
        rep_Crop crop;
        sim.FirstSimDay = 100;
        sim.GerminationDone = !c.germinationDone;
        sim.SeedlingFlag = true;
        sim.SurfaceREWLeft = 3.0;
        sim.EvapLayerDepth = 0.4;
        sim.LimitSoilEvaporation = true;
        sim.SumEToDormant = 12.0;
        sim.DaysAnaerobic = 4;
        sim.DevelopmentDelay = 6;
        crop.PlantingMethod = c.planting;
        crop.FirstCropDay = c.firstCropDay;
        crop.PStomataUpper = 0.6;
        crop.PStomataWorking = 0.9;
        crop.PSenescenceUpper = 0.7;
        crop.PSenescenceWorking = 0.95;
        crop.PExpansionUpper = 0.25;
        crop.PExpansionWorking = 0.5;
        ResetCropAndSimulationForRun(sim, crop);
        EXPECT_EQ(sim.GerminationDone, c.germinationDone);
        // No seedling of an earlier run's crop: a crop that has come up is none, one still to germinate
        // becomes one only when it germinates in this run.
        EXPECT_FALSE(sim.SeedlingFlag);
        EXPECT_EQ(crop.PStomataWorking, 0.6);
        EXPECT_EQ(crop.PSenescenceWorking, 0.7);
        EXPECT_EQ(crop.PExpansionWorking, 0.25);
        EXPECT_TRUE(EvapSurfaceFlag);
        EXPECT_FALSE(sim.LimitSoilEvaporation);
        EXPECT_EQ(sim.SurfaceREWLeft, 0.0);
        EXPECT_EQ(sim.EvapLayerDepth, 0.15);
        EXPECT_EQ(sim.SumEToDormant, 0.0);
        EXPECT_EQ(sim.DaysAnaerobic, 0);
        EXPECT_EQ(sim.DevelopmentDelay, 0);
    }
}
