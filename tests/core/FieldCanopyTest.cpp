// The canopy of a crop in its field: the decline for a changed maximum, weeds, self-thinning of a forage
// stand and the head start of a transplanted crop, with values worked out by hand.
#include "core/FieldCanopy.h"

#include "core/CropResponse.h"
#include "core/Fertility.h"
#include "core/Global.h"

#include <gtest/gtest.h>

namespace {

class FieldCanopy : public testing::Test {
protected:
    void SetUp() override { ResetSharedState(); }
    // A calendar-day crop: CCo 1 %, CCx 80 %, emergence day 5, CCx on day 40, senescence day 80, maturity
    // day 100.
    static rep_Crop CropOf() {
        rep_Crop c;
        c.CalendarDaysMode = true;
        c.CCo = 0.01;
        c.CCx = 0.8;
        c.CDC = 0.1;
        c.CDCPerGDD = -9.0;
        c.DaysToEmergence = 5;
        c.DaysToCCx = 40;
        c.DaysToSenescenceStart = 80;
        c.DaysToMaturity = 100;
        c.DaysSeedlingToRegrowthCC = 0;
        c.CropKind = CropKindFruitGrain;
        return c;
    }
};

TEST_F(FieldCanopy, ACanopyDeclinesFromAChangedMaximumInTheSameTime) {
    for (double CCxNew : {0.2, 0.8, 0.95}) {
        const double CDC = DeclineForCCx(0.1, CCxNew, 0.8);
        EXPECT_DOUBLE_EQ(CDC, 0.1 * (CCxNew + 2.29) / 3.09) << CCxNew;
        EXPECT_EQ(DaysCanopyDecline(CCxNew, CDC), DaysCanopyDecline(0.8, 0.1)) << CCxNew;
    }
}

TEST_F(FieldCanopy, WeedsWidenTheCanopyOnlyOnASoilWithoutFertilityStress) {
    struct Case {
        int W, S;
        double expected;
    };
    for (const Case& k :
         {Case{0, 0, 1.0}, Case{30, 10, 1.0}, Case{0, 10, 1.0}, Case{50, 0, WeedCCxFactor(50, 0.8, -0.01)}})
        EXPECT_DOUBLE_EQ(WeedCCxFactorOfField(k.W, k.S, 0.8, -0.01), k.expected) << k.W << " " << k.S;
    EXPECT_GT(WeedCCxFactorOfField(50, 0, 0.8, -0.01), 1.1);

    CanopyCycle crop{.CCo = 0.01, .CCx = 0.8, .CDC = 0.1, .GDDCDC = -9.0};
    const CanopyCycle weedy = CanopyWithWeeds(crop, 1.25);
    EXPECT_DOUBLE_EQ(weedy.CCo, 0.0125);
    EXPECT_DOUBLE_EQ(weedy.CCx, 1.0);
    EXPECT_DOUBLE_EQ(weedy.CDC, 0.1 * 3.29 / 3.09);
    EXPECT_EQ(weedy.GDDCDC, -9.0) << "a coefficient not in use stays as it is";
}

// A field's shape factor made for a dense crop would raise a sparse crop's own share of the canopy above
// its CCx (with the default -0.01 below a CCx of about 0.45). The weeds still widen the canopy of crop and
// weeds, but only as far as the crop keeps within its CCx, in the run's canopy as in the factor the charts
// and editors use; a shape that fits is used as it is.
TEST_F(FieldCanopy, WeedsNeverRaiseTheCropsOwnShareAboveItsCCx) {
    struct Case {
        double CCx;
        int W;
        double shape;
    };
    for (const Case& k : {Case{0.25, 10, -0.01}, Case{0.25, 30, -0.01}, Case{0.40, 10, -0.01},
                          Case{0.25, 10, -4.0}, Case{0.6, 20, -10.0}}) {
        SCOPED_TRACE(std::to_string(k.CCx) + " " + std::to_string(k.W) + " % " + std::to_string(k.shape));
        ASSERT_GT(WeedCCxFactor(k.W, k.CCx, k.shape) * (1 - k.W / 100.0), 1.0) << "the shape does not fit";
        const double f = WeedCCxFactorOfField(k.W, 0, k.CCx, k.shape);
        EXPECT_GT(f, 1.0) << "the weeds still widen the canopy";
        EXPECT_LE(f * (1 - k.W / 100.0), 1.0);
        rep_Crop c = CropOf();
        c.CCx = k.CCx;
        rep_FieldManagement fm;
        fm.WeedCoverClosure = k.W;
        fm.WeedShape = k.shape;
        const rep_RunCanopy run = CanopyOfRun(c, fm, 1, 0.0);
        EXPECT_LE(run.CCx * (1 - k.W / 100.0), k.CCx + 1e-12);
        EXPECT_DOUBLE_EQ(run.WeedCCxFactor, f);
        EXPECT_DOUBLE_EQ(AdmissibleWeedShape(k.W, k.CCx, AdmissibleWeedShape(k.W, k.CCx, k.shape)),
                         AdmissibleWeedShape(k.W, k.CCx, k.shape));
    }
    EXPECT_EQ(AdmissibleWeedShape(50, 0.8, -0.01), -0.01) << "a shape that fits";
    EXPECT_EQ(AdmissibleWeedShape(0, 0.25, -0.01), -0.01) << "no weeds";
}

TEST_F(FieldCanopy, TheRunFoldsWeedsAndSelfThinningIntoItsCanopy) {
    rep_Crop c = CropOf();
    rep_FieldManagement fm;
    fm.WeedShape = -0.01;
    fm.WeedReplacement = 100;

    // No weeds: the crop's own canopy.
    rep_RunCanopy run = CanopyOfRun(c, fm, 1, 0.0);
    EXPECT_DOUBLE_EQ(run.CCx, 0.8);
    EXPECT_DOUBLE_EQ(run.CCo, 0.01);
    EXPECT_DOUBLE_EQ(run.CDC, 0.1);
    EXPECT_DOUBLE_EQ(run.CCxTotal, 0.8);
    EXPECT_EQ(run.WeedCover, 0);

    // Weeds of 50 %: a factor of about 1.1253 on CCx, 0.9003 of crop and weeds rounded up to 0.91.
    fm.WeedCoverClosure = 50;
    const double f = WeedCCxFactor(50, 0.8, -0.01);
    run = CanopyOfRun(c, fm, 1, 0.0);
    EXPECT_NEAR(run.CCx, f * 0.8, 1e-12);
    EXPECT_NEAR(run.CCo, f * 0.01, 1e-12);
    EXPECT_NEAR(run.CDC, 0.1 * (f * 0.8 + 2.29) / 3.09, 1e-12);
    EXPECT_DOUBLE_EQ(run.CCxTotal, 0.91);
    EXPECT_DOUBLE_EQ(run.WeedCCxFactor, f);
    EXPECT_EQ(run.WeedCover, 50);

    // Under fertility stress the weeds do not widen the run's canopy; the total keeps them.
    fm.FertilityStress = 20;
    run = CanopyOfRun(c, fm, 1, 10.0);
    EXPECT_DOUBLE_EQ(run.CCx, 0.8);
    EXPECT_DOUBLE_EQ(run.CCxTotal, 0.91);

    // A forage stand in its third year has thinned out (N90 4 years, shape 1: CCx factor 0.9333...,
    // CCo factor 1 - 2/(Nend - 1)); without fertility stress the weeds of the year widen what is left.
    c.CropKind = CropKindForage;
    Crop.CropKind = CropKindForage; // the weeds of a thinning stand ask the crop in use
    c.SelfThinningYears = 4;
    c.SelfThinningShape = 1.0;
    fm.FertilityStress = 0;
    const double fST = SelfThinningCCxFactor(3, 4, 1.0);
    const double fCCo = SelfThinningLinearFactor(3, 4, 1.0);
    EXPECT_NEAR(fST, 0.9 + 0.1 * (1.0 - 2.0 / 3.0), 1e-12);
    int cover = 50;
    const double fw = WeedStressOnCanopy(50, 3, 100, cover, fST, -0.01, 0.8);
    run = CanopyOfRun(c, fm, 3, 0.0);
    EXPECT_NEAR(run.CCx, fw * 0.8 * fST, 1e-12);
    EXPECT_NEAR(run.CCo, fw * 0.01 * fCCo, 1e-12);
    EXPECT_EQ(run.WeedCover, cover);
    EXPECT_NE(fw, WeedCCxFactor(50, 0.8, -0.01)) << "the weeds of a thinned stand differ from a full one";

    // On a poor soil the weeds fill the stand's gaps instead (replacement 100 %: all of them): the run's
    // canopy is the crop's, and the weeds cover 50 % plus the 4.8 % of the ground the stand lost
    // ((1 - 0.9333) x 0.8 x 0.9 of a CCx reduced by 10 %).
    fm.FertilityStress = 20;
    run = CanopyOfRun(c, fm, 3, 10.0);
    EXPECT_NEAR(run.CCx, 0.8, 1e-12);
    EXPECT_NEAR(run.CCo, 0.01, 1e-12);
    EXPECT_EQ(run.WeedCover, 55);
}

TEST_F(FieldCanopy, ATransplantedCropIsAheadOfOneGrownFromSeed) {
    rep_Crop c = CropOf();
    EXPECT_EQ(TransplantShiftOf(c).Days, 0);
    EXPECT_EQ(TransplantShiftOf(c).TimeFactor, -9.0);

    // Seedlings of 10 days: day 0 of the crop is day 15 of a seeded crop (10 + emergence). After CCx the
    // remaining 40 days to senescence take the place of 55 (15 + 40): a factor of 40 / 55.
    c.DaysSeedlingToRegrowthCC = 10;
    const rep_TransplantShift s = TransplantShiftOf(c);
    EXPECT_EQ(s.Days, 10);
    EXPECT_DOUBLE_EQ(s.TimeFactor, 40.0 / 55.0);
    EXPECT_EQ(s.GDD, -9);
    struct Case {
        int d0, t;
    };
    for (const Case& k : {Case{0, 15}, Case{25, 40}, Case{26, 41}, // round(1 x 40/55) + 40
                          Case{55, 62},                            // round(30 x 40/55) = round(21.8)
                          Case{80, 80}, Case{81, 81}})             // at senescence the head start is used up
        EXPECT_EQ(ShiftedCanopyDay(c, s, k.d0), k.t) << k.d0;

    // Unknown seedling size (-9): the seedlings are taken to start at emergence, CCx - emergence ahead.
    c.DaysSeedlingToRegrowthCC = -9;
    EXPECT_EQ(TransplantShiftOf(c).Days, 35);

    // In degree-days alike: 100 degree-days of seedlings, emergence at 50, CCx at 500, senescence at
    // 1000, maturity at 1300.
    c.CalendarDaysMode = false;
    c.DaysSeedlingToRegrowthCC = 10;
    c.GDDSeedlingToRegrowthCC = 100;
    c.GDDToEmergence = 50;
    c.GDDToCCx = 500;
    c.GDDToSenescenceStart = 1000;
    c.GDDToMaturity = 1300;
    const rep_TransplantShift g = TransplantShiftOf(c);
    EXPECT_EQ(g.GDD, 100);
    EXPECT_DOUBLE_EQ(g.TimeFactorGDD, 500.0 / 650.0);
    EXPECT_DOUBLE_EQ(ShiftedCanopyGDD(c, g, 0.0), 150.0);
    EXPECT_DOUBLE_EQ(ShiftedCanopyGDD(c, g, 350.0), 500.0);
    EXPECT_DOUBLE_EQ(ShiftedCanopyGDD(c, g, 480.0), 600.0); // round(130 x 500/650) + 500
    EXPECT_DOUBLE_EQ(ShiftedCanopyGDD(c, g, 1001.0), 1001.0);
}

TEST_F(FieldCanopy, AHeadStartThatLeavesNoMidSeasonIsNotCompressed) {
    // Emergence on the first day and full canopy at the start of senescence: seedlings of unknown size
    // start at full canopy, and after it there is nothing left to compress: the factor is 1, not 0/0.
    rep_Crop c = CropOf();
    c.DaysSeedlingToRegrowthCC = -9;
    c.DaysToEmergence = 0;
    c.DaysToCCx = 0;
    c.DaysToSenescenceStart = 0;
    c.CalendarDaysMode = false;
    c.GDDSeedlingToRegrowthCC = -9;
    c.GDDToEmergence = 0;
    c.GDDToCCx = 0;
    c.GDDToSenescenceStart = 0;
    c.GDDToMaturity = 1300;
    const rep_TransplantShift s = TransplantShiftOf(c);
    EXPECT_EQ(s.Days, 0);
    EXPECT_EQ(s.TimeFactor, 1.0);
    EXPECT_EQ(s.TimeFactorGDD, 1.0);

    // Coefficient plots place a crop of unknown seedling size at full canopy: L12 ahead, not L12 - L0.
    c = CropOf();
    c.DaysSeedlingToRegrowthCC = -9;
    EXPECT_EQ(TransplantShiftOf(CanopyCycleOf(c), true).Days, 40);
    EXPECT_DOUBLE_EQ(TransplantShiftOf(CanopyCycleOf(c), true).TimeFactor, 40.0 / 85.0);
}

} // namespace
