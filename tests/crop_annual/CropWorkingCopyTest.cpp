// The crop editor's degree-days after an edit of the days: which lengths get new degree-days, and the
// decline per degree-day that gives the decline per day over the decline period.
#include "crop_annual/CropWorkingCopy.h"

#include "core/CropFile.h"
#include "core/CropResponse.h"
#include "core/Global.h"
#include "core/TempProcessing.h"

#include <gtest/gtest.h>

namespace {

constexpr int SowingDay = 40000;

class CropWorkingCopyDegreeDays : public testing::Test {
protected:
    void SetUp() override {
        saved_ = ProgramSettings;
        ProgramSettings.GDDMethod = 1;
        TemperatureFile = NoFileName;
        TemperatureFileFull = NoFileName;
    }
    void TearDown() override { ProgramSettings = saved_; }

    // A grain crop of the default temperatures (12 and 28 degC over a base of 10: 10 degree-days a day)
    // whose degree-days are 3 more than its days give, so that a length given new ones shows.
    static CropWorkingCopy Work() {
        CropWorkingCopy w;
        w.TminDefault = 12.0;
        w.TmaxDefault = 28.0;
        w.SowingDay = SowingDay;
        rep_Crop& c = w.c;
        c.CalendarDaysMode = false;
        c.CropKind = CropKindFruitGrain;
        c.PlantingMethod = PlantingSown;
        c.Tbase = 10.0;
        c.Tupper = 30.0;
        c.CCo = 0.05;
        c.CCx = 0.8;
        c.CDC = 0.1;
        c.CGCPerGDD = 0.0123;
        c.CDCPerGDD = 0.0077;
        c.DaysToEmergence = 5;
        c.DaysToCCx = 40;
        c.DaysToSenescenceStart = 80;
        c.DaysToMaturity = 110;
        c.DaysToMaxRootDepth = 60;
        c.DaysToFloweringStart = 70;
        c.FloweringDays = 10;
        c.HIBuildUpDays = 30;
        c.GDDToEmergence = 53;
        c.GDDToCCx = 403;
        c.GDDToSenescenceStart = 803;
        c.GDDToMaturity = 1103;
        c.GDDToMaxRootDepth = 603;
        c.GDDToFloweringStart = 703;
        c.GDDFlowering = 103;
        c.GDDHIBuildUp = 303;
        return w;
    }

private:
    rep_param saved_{};
};

// The degree-day lengths of a crop, to compare them at once.
struct DegreeDays {
    int Emergence, FullCanopy, Senescence, Maturity, MaxRoot, FloweringStart, Flowering, HIBuildUp;
    bool operator==(const DegreeDays&) const = default;
};
DegreeDays DegreeDaysOf(const rep_Crop& c) {
    return {c.GDDToEmergence, c.GDDToCCx,          c.GDDToSenescenceStart,
            c.GDDToMaturity,  c.GDDToMaxRootDepth, c.GDDToFloweringStart,
            c.GDDFlowering,   c.GDDHIBuildUp};
}
void PrintTo(const DegreeDays& d, std::ostream* os) {
    *os << d.Emergence << ' ' << d.FullCanopy << ' ' << d.Senescence << ' ' << d.Maturity << ' ' << d.MaxRoot
        << ' ' << d.FloweringStart << ' ' << d.Flowering << ' ' << d.HIBuildUp;
}

TEST_F(CropWorkingCopyDegreeDays, OnlyTheLengthsWhoseDaysChangedGetNewDegreeDays) {
    struct Case {
        const char* what;
        void (*edit)(rep_Crop&);
        DegreeDays expected;
        bool newCGC, newCDC;
    };
    const Case cases[] = {
        {"nothing", [](rep_Crop&) {}, {53, 403, 803, 1103, 603, 703, 103, 303}, false, false},
        {"emergence",
         [](rep_Crop& c) { c.DaysToEmergence = 7; },
         {70, 403, 803, 1103, 603, 703, 103, 303},
         true,
         false},
        {"full canopy",
         [](rep_Crop& c) { c.DaysToCCx = 45; },
         {53, 450, 803, 1103, 603, 703, 103, 303},
         true,
         false},
        {"senescence",
         [](rep_Crop& c) { c.DaysToSenescenceStart = 85; },
         {53, 403, 850, 1103, 603, 703, 103, 303},
         false,
         true},
        {"maturity",
         [](rep_Crop& c) { c.DaysToMaturity = 120; },
         {53, 403, 803, 1200, 603, 703, 103, 303},
         false,
         true},
        {"rooting",
         [](rep_Crop& c) { c.DaysToMaxRootDepth = 65; },
         {53, 403, 803, 1103, 650, 703, 103, 303},
         false,
         false},
        // Flowering and the build-up after it are counted from the degree-days to flowering.
        {"flowering start",
         [](rep_Crop& c) { c.DaysToFloweringStart = 72; },
         {53, 403, 803, 1103, 603, 720, 100, 300},
         false,
         false},
        {"flowering",
         [](rep_Crop& c) { c.FloweringDays = 12; },
         {53, 403, 803, 1103, 603, 700, 120, 303},
         false,
         false},
        {"build-up",
         [](rep_Crop& c) { c.HIBuildUpDays = 35; },
         // Counted from the flowering day, not as a difference of two sums from the first day.
         {53, 403, 803, 1103, 603, 703, 103, 350},
         false,
         false},
    };
    for (const Case& k : cases) {
        CropWorkingCopy w = Work();
        StageLengths alignedDays = StageLengthsOf(w.c);
        k.edit(w.c);
        AlignStageGDDWithDays(w, rep_Crop{}, alignedDays, false);
        EXPECT_EQ(DegreeDaysOf(w.c), k.expected) << k.what;
        EXPECT_EQ(w.c.CGCPerGDD != 0.0123, k.newCGC) << k.what;
        EXPECT_EQ(w.c.CDCPerGDD != 0.0077, k.newCDC) << k.what;
        EXPECT_EQ(alignedDays, StageLengthsOf(w.c)) << k.what;
    }
}

TEST_F(CropWorkingCopyDegreeDays, AStageMovedBackGetsItsOwnDegreeDaysAgain) {
    // Full canopy moved from 40 to 42 days gets the 420 degree-days of its days; put back at 40, which the
    // crop's own 403 still give, it gets those again.
    CropWorkingCopy w = Work();
    const rep_Crop own = w.c;
    StageLengths alignedDays = StageLengthsOf(w.c);
    w.c.DaysToCCx = 42;
    AlignStageGDDWithDays(w, own, alignedDays, false);
    EXPECT_EQ(w.c.GDDToCCx, 420);
    w.c.DaysToCCx = 40;
    AlignStageGDDWithDays(w, own, alignedDays, false);
    EXPECT_EQ(w.c.GDDToCCx, 403);
    w.c.DaysToCCx = 42;
    AlignStageGDDWithDays(w, own, alignedDays, false);
    // The CGC per degree-day follows the time to full canopy: 98 % of CCx after 420 - 53 degree-days.
    EXPECT_NEAR(CanopyGrowthCurveGDD(420 - 53, w.c.CCo, w.c.CGCPerGDD, w.c.CCx), 0.98 * w.c.CCx, 1e-12);

    // Without flowering the build-up is counted from the first day.
    w.c.CropKind = CropKindLeafy;
    w.c.HIBuildUpDays = 50;
    AlignStageGDDWithDays(w, own, alignedDays, false);
    EXPECT_EQ(w.c.GDDHIBuildUp, 500);
}

TEST_F(CropWorkingCopyDegreeDays, TheDeclinePerDegreeDayConvertsBackToTheDeclinePerDay) {
    // 0.1 per day at 10 degree-days a day is 0.01 per degree-day, however long the decline period is:
    // the canopy dies in 30 days (CCx 0.8), within the cycle or before maturity. A cycle that matures at
    // or before senescence declines over its first day of senescence. The cycle's degree-days then give
    // the 0.1 per day back.
    struct Case {
        int L123, L1234;
        double perGDD, back; // tolerances: a decline to zero ends on a whole day (or degree-day)
    };
    for (const Case& k : {Case{80, 60, 1e-12, 1e-10}, Case{80, 80, 1e-12, 1e-10}, Case{80, 81, 1e-12, 1e-10},
                          Case{80, 90, 1e-12, 1e-10}, Case{80, 200, 3e-4, 0.004}}) {
        CropWorkingCopy w = Work();
        w.c.DaysToSenescenceStart = k.L123;
        w.c.DaysToMaturity = k.L1234;
        w.c.GDDToSenescenceStart = 10 * k.L123;
        w.c.GDDToMaturity = 10 * k.L1234;
        DeriveCDCPerGDD(w, rep_Crop{});
        EXPECT_NEAR(w.c.CDCPerGDD, 0.01, k.perGDD) << k.L1234;
        const GrowingTemperatures t{.Tbase = 10.0, .Tupper = 30.0, .TminDefault = 12.0, .TmaxDefault = 28.0};
        EXPECT_NEAR(CDCForDeclinePeriod(SowingDay, CanopyCycleOf(w.c), t), 0.1, k.back) << k.L1234;
    }

    // Nothing to convert without a decline or without a canopy; the aligned value is kept while the decline
    // and its period are those it went with.
    CropWorkingCopy w = Work();
    w.c.CDC = 0.0;
    DeriveCDCPerGDD(w, rep_Crop{});
    EXPECT_EQ(w.c.CDCPerGDD, 0.0077);
    w = Work();
    w.c.CCx = 0.0;
    DeriveCDCPerGDD(w, rep_Crop{});
    EXPECT_EQ(w.c.CDCPerGDD, 0.0077);
    w = Work();
    rep_Crop aligned = w.c;
    aligned.CDCPerGDD = 0.0099;
    DeriveCDCPerGDD(w, aligned);
    EXPECT_EQ(w.c.CDCPerGDD, 0.0099);
}

} // namespace
