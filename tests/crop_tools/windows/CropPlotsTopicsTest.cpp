#include "core/Global.h"
#include "crop_tools/windows/CropPlots.h"
#include "runtime/Numbers.h"
#include "support/DisplayList.h"
#include "support/ProgramFolder.h"
#include "ui/Controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ui;

namespace {

std::vector<DrawOp> Filled(const Image& image, DrawKind kind, TColor brush) {
    std::vector<DrawOp> out;
    for (const DrawOp& op : test::OpsOf(image, kind))
        if (op.Brush.Color == brush) out.push_back(op);
    return out;
}

std::vector<DrawOp> Lines(const Image& image, TColor pen) {
    std::vector<DrawOp> out;
    for (const DrawOp& op : test::OpsOf(image, DrawKind::LineTo))
        if (op.Pen.Color == pen) out.push_back(op);
    return out;
}

struct Chart {
    Image image{nullptr, "Chart"};
    Chart(int w, int h) { image.SetBounds(0, 0, w, h); }
};

void ExpectOnlyBackground(const Image& image) {
    ASSERT_EQ(image.Picture.Ops.size(), 1u);
    EXPECT_EQ(image.Picture.Ops[0].Brush.Color, clSilver);
    EXPECT_EQ(image.Picture.Ops[0].Points, (std::vector<TPoint>{{0, 0}, {image.Width, image.Height}}));
}

// A daily temperature file starting on day 1 (1 January 1901) with one "Tmin Tmax" line per record.
void UseDailyTemperatures(test::ProgramFolder& folder, const std::vector<std::pair<double, double>>& days) {
    std::string text = "station\n     1\n     1\n     1\n  1901\n\n  Tmin (C)   TMax (C)\n=======\n";
    for (auto [tmin, tmax] : days)
        text += rt::FormatReal(tmin, 10, 1) + rt::FormatReal(tmax, 10, 1) + "\n";
    folder.Write("DATA/Station.Tnx", text);
    TemperatureFile = "Station.Tnx";
    TemperatureFileFull = folder.Path("DATA/Station.Tnx");
    TemperatureRecord.SeriesKind = SeriesDaily;
    TemperatureRecord.PeriodStartDayNumber = 1;
    TemperatureRecord.PeriodEndDayNumber = static_cast<int>(days.size());
    ProgramSettings.GDDMethod = 1; // (Tmin + Tmax) / 2 - Tbase
}

} // namespace

// ---- Degree-days and cold stress ----

TEST(PlotGDDRangeByFile, DailyBarsOnTheScaleOfTheWholeFile) {
    test::ProgramFolder folder;
    // Degree-days above 10 degC: 10, 20 (exactly 20 gives the scale 30), 5, 15.
    UseDailyTemperatures(folder, {{10, 30}, {20, 40}, {10, 20}, {15, 35}});
    Chart chart(90, 60);
    double top = 0.0;
    PlotGDDRangeByFile(chart.image, {.FirstDay = 2, .LastDay = 4, .NoTemperatureFile = false},
                       {.Tbase = 10.0, .Tupper = 40.0, .TminDefault = 0.0, .TmaxDefault = 0.0}, top);
    EXPECT_DOUBLE_EQ(top, 30.0);
    const auto bars = Filled(chart.image, DrawKind::Rectangle, clNavy);
    // Days 2..4 over 90 pixels: 20, 5 and 15 degree-days.
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[0].Points, (std::vector<TPoint>{{0, 20}, {30, 60}}));
    EXPECT_EQ(bars[1].Points, (std::vector<TPoint>{{30, 50}, {60, 60}}));
    EXPECT_EQ(bars[2].Points, (std::vector<TPoint>{{60, 30}, {90, 60}}));
    // Dotted navy quarter lines.
    const auto quarters = Lines(chart.image, clNavy);
    ASSERT_EQ(quarters.size(), 3u);
    EXPECT_EQ(quarters[0].Points, (std::vector<TPoint>{{0, 45}, {90, 45}}));
    EXPECT_EQ(quarters[2].Points[0].Y, 15);
    EXPECT_EQ(quarters[1].Pen.Style, psDot);
}

TEST(PlotGDDRangeByFile, WithoutTemperatureFileOneBarOfTheDefaults) {
    Chart chart(90, 60);
    double top = 0.0;
    ProgramSettings.GDDMethod = 1;
    PlotGDDRangeByFile(chart.image, {.FirstDay = 1, .LastDay = 100, .NoTemperatureFile = true},
                       {.Tbase = 10.0, .Tupper = 40.0, .TminDefault = 10.0, .TmaxDefault = 30.0},
                       top); // 10 degree-days
    EXPECT_DOUBLE_EQ(top, 20.0);
    const auto bars = Filled(chart.image, DrawKind::Rectangle, clNavy);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].Points, (std::vector<TPoint>{{0, 30}, {90, 60}}));
}

TEST(PlotDailyColdStress, RedBarsOfTheStressAndWhetherAnyDayIsStressed) {
    test::ProgramFolder folder;
    UseDailyTemperatures(folder, {{10, 30}, {20, 40}, {10, 10}});
    Chart chart(90, 60);
    bool noStress = false;
    // 12 degree-days for full transpiration: 20 is unstressed, 0 fully stressed.
    PlotDailyColdStress(chart.image, {.FirstDay = 2, .LastDay = 3, .NoTemperatureFile = false},
                        {.Tbase = 10.0, .Tupper = 40.0, .TminDefault = 0.0, .TmaxDefault = 0.0}, 12.0,
                        noStress);
    EXPECT_FALSE(noStress);
    const auto bars = Filled(chart.image, DrawKind::Rectangle, clRed);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].Points, (std::vector<TPoint>{{0, 60}, {45, 60}})); // no stress: no height
    EXPECT_EQ(bars[1].Points, (std::vector<TPoint>{{45, 0}, {90, 60}})); // full stress: full height

    PlotDailyColdStress(chart.image, {.FirstDay = 1, .LastDay = 2, .NoTemperatureFile = false},
                        {.Tbase = 10.0, .Tupper = 40.0, .TminDefault = 0.0, .TmaxDefault = 0.0}, 10.0,
                        noStress);
    EXPECT_TRUE(noStress);
    PlotDailyColdStress(chart.image, {.FirstDay = 1, .LastDay = 2, .NoTemperatureFile = true},
                        {.Tbase = 10.0, .Tupper = 40.0, .TminDefault = 10.0, .TmaxDefault = 10.0}, 10.0,
                        noStress);
    EXPECT_FALSE(noStress);
    EXPECT_EQ(Filled(chart.image, DrawKind::Rectangle, clRed)[0].Points,
              (std::vector<TPoint>{{0, 0}, {90, 60}}));
}

TEST(PlotGDDVariation, CoefficientOfVariationOfEachMonthBetweenYears) {
    test::ProgramFolder folder;
    // 1901 has 10 degree-days a day, 1902 20: each month's sums are m and 2m, so CV = 0.5m / 1.5m = 33.3 %.
    std::vector<std::pair<double, double>> days(365, {10.0, 30.0});
    days.insert(days.end(), 365, {20.0, 40.0});
    UseDailyTemperatures(folder, days);
    Chart chart(120, 90);
    PlotGDDVariation(chart.image, 2, 50, 1901, 10.0, 40.0);
    const auto bars = Filled(chart.image, DrawKind::Rectangle, clNavy);
    ASSERT_EQ(bars.size(), 12u);
    EXPECT_EQ(bars[0].Points, (std::vector<TPoint>{{0, 30}, {10, 90}}));
    EXPECT_EQ(bars[11].Points, (std::vector<TPoint>{{110, 30}, {120, 90}}));

    // One year gives no variation: background only.
    PlotGDDVariation(chart.image, 1, 50, 1901, 10.0, 40.0);
    ExpectOnlyBackground(chart.image);

    // No degree-days at all: every month at the full height of the scale.
    PlotGDDVariation(chart.image, 2, 50, 1901, 45.0, 50.0);
    for (const DrawOp& bar : Filled(chart.image, DrawKind::Rectangle, clNavy))
        EXPECT_EQ(bar.Points[0].Y, 0);
}

// ---- Cuttings and self-thinning ----

TEST(PlotCuttings, RegrowthStartsFromTheCoverLeftAfterCutting) {
    Chart chart(140, 80); // 2 pixels a step, 100 pixels for a cover of 1
    // Generic curve: day 10 = 0.7 - 1.225 e^-1.4 = 0.3979 (y 40); day 2 = 0.1 e^0.28 = 0.1323 (y 67).
    struct Case {
        int left;
        int regrowthY;
    };
    for (Case k : {Case{3, 67}, Case{45, 40}}) {
        SCOPED_TRACE(k.left);
        PlotCuttings(k.left, chart.image, 0.05, 0.85); // 45 %: x = 0.4, t = ln(1.225 / 0.3) / 0.14 = 10
        const auto green = Filled(chart.image, DrawKind::Polygon, clGreen);
        const auto grey = Filled(chart.image, DrawKind::Polygon, clGray);
        ASSERT_EQ(green.size(), 59u); // steps 6..64
        ASSERT_EQ(grey.size(), 11u);  // steps 1..5 and 65..70
        EXPECT_EQ(grey[0].Points, (std::vector<TPoint>{{0, 80}, {2, 80}, {2, grey[0].Points[2].Y}, {0, 40}}));
        // Step 21 (after the first cutting) and step 51 (after the second) start at the regrowth point.
        EXPECT_EQ(green[15].Points[0].X, 40);
        EXPECT_EQ(green[15].Points[3].Y, k.regrowthY);
        EXPECT_EQ(green[45].Points[0].X, 100);
        EXPECT_EQ(green[45].Points[3].Y, k.regrowthY);
    }
    // Cover left at or above CCx: regrowth from day 55, all but full canopy.
    PlotCuttings(90, chart.image, 0.05, 0.85);
    EXPECT_LT(Filled(chart.image, DrawKind::Polygon, clGreen)[15].Points[3].Y, 15);
}

TEST(PlotSelfThinningCanopy, YearlyDeclineOfCCx) {
    Chart chart(100, 100);
    // Y90 3, shape 1: f = 0.95, 0.90, 0.85, 0.80 in years 2..5; the stand ends in year 21.
    PlotSelfThinningCanopy(chart.image, 5, 3, 1.0);
    const auto yellow = Lines(chart.image, clYellow);
    ASSERT_EQ(yellow.size(), 1u);
    EXPECT_EQ(yellow[0].Points, (std::vector<TPoint>{{0, 10}, {100, 10}}));
    EXPECT_EQ(yellow[0].Pen.Width, 2);
    const auto green = Filled(chart.image, DrawKind::Polygon, clGreen);
    ASSERT_EQ(green.size(), 4u);
    EXPECT_EQ(green[0].Points, (std::vector<TPoint>{{0, 100}, {25, 100}, {25, 5}, {0, 0}}));
    EXPECT_EQ(green[3].Points, (std::vector<TPoint>{{75, 100}, {100, 100}, {100, 20}, {75, 15}}));
    const auto lime = Filled(chart.image, DrawKind::Polygon, clLime);
    ASSERT_EQ(lime.size(), 1u);
    EXPECT_EQ(lime[0].Points, (std::vector<TPoint>{{0, 0}, {420, 100}, {0, 100}}));

    // A stand that has ended (Y90 2, shape 0.1: end at 2.26 years) drops to the bottom at that year.
    PlotSelfThinningCanopy(chart.image, 4, 2, 0.1);
    const auto ended = Filled(chart.image, DrawKind::Polygon, clGreen);
    ASSERT_EQ(ended.size(), 3u);
    EXPECT_EQ(ended[1].Points[1], (TPoint{56, 100}));
    EXPECT_EQ(ended[1].Points[2], (TPoint{56, 100}));

    // Y90 0: no lime triangle; one year: background and yellow line only.
    PlotSelfThinningCanopy(chart.image, 1, 0, 1.0);
    EXPECT_EQ(chart.image.Picture.Ops.size(), 3u); // background, move, line
}

TEST(PlotRelativeBiomassBars, BarsOfTheYearsAgainstTheReferenceLevel) {
    Chart chart(90, 200);
    PlotRelativeBiomassBars(chart.image, {1.2, 0.4, -1.0}, 70); // above the reference, below, ended
    const auto yellow = Lines(chart.image, clYellow);
    ASSERT_EQ(yellow.size(), 1u);
    EXPECT_EQ(yellow[0].Points[0].Y, 60);
    const auto bars = Filled(chart.image, DrawKind::Rectangle, clGreen);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[0].Points, (std::vector<TPoint>{{0, 1}, {30, 200}}));    // capped at 0.995 of the height
    EXPECT_EQ(bars[1].Points, (std::vector<TPoint>{{30, 120}, {60, 200}})); // 40 %
    EXPECT_EQ(bars[2].Points, (std::vector<TPoint>{{60, 198}, {90, 200}})); // thin bar at the bottom

    PlotRelativeBiomassBars(chart.image, {0.0}, 70); // no biomass: no bar
    EXPECT_TRUE(Filled(chart.image, DrawKind::Rectangle, clGreen).empty());
}

namespace {

struct WeedCrop {
    double CCo = 0.05, CGC = 0.1, CCx = 0.8, CDC = 0.1;
    int L0 = 5, L12 = 30, L123 = 60, L1234 = 80;
    int WeedCover = 0, FertilityStress = 0;
    rep_EffectStress effects;

    CanopyCycle Cycle() const {
        return {.L0 = L0,
                .L12 = L12,
                .L123 = L123,
                .L1234 = L1234,
                .CCo = CCo,
                .CCx = CCx,
                .CGC = CGC,
                .CDC = CDC};
    }
    PlotFertility Stress() const {
        return {.Level = FertilityStress, .Effects = effects, .L12SF = L12, .Ratio = 1.0};
    }
    static inline const GrowingTemperatures Temperatures{
        .Tbase = 10.0, .Tupper = 30.0, .TminDefault = 10.0, .TmaxDefault = 30.0};
    int Infestation(Image& image, double fST, double lin, int P, int year) const {
        return PlotWeedInfestation(image, Cycle(), Temperatures, Stress(),
                                   {.Cover = WeedCover, .Change = 0, .Shape = -0.01},
                                   {.CCxFactor = fST, .LinearFactor = lin, .Replacement = P, .Year = year});
    }
    void Fertility(Image& image) const {
        PlotFertilityWeedCanopyCover(image, Cycle(), Temperatures, Stress(),
                                     {.Cover = WeedCover, .Change = 0, .Shape = -0.01});
    }
};

int HighestPoint(const std::vector<DrawOp>& polygons) {
    int top = 1 << 30;
    for (const DrawOp& op : polygons)
        top = std::min(top, op.Points[2].Y);
    return top;
}

} // namespace

TEST(PlotWeedInfestation, FirstYearWithoutThinningIsTheWeedPlot) {
    Crop.CCx = 0.8;
    Chart a(417, 154);
    Chart b(417, 154);
    for (int weeds : {0, 20}) {
        SCOPED_TRACE(weeds);
        WeedCrop crop;
        crop.WeedCover = weeds;
        crop.Infestation(a.image, 1.0, 1.0, 0, 1);
        crop.Fertility(b.image);
        ASSERT_EQ(a.image.Picture.Ops.size(), b.image.Picture.Ops.size());
        for (size_t i = 0; i < a.image.Picture.Ops.size(); ++i)
            EXPECT_EQ(a.image.Picture.Ops[i].Points, b.image.Picture.Ops[i].Points) << i;
    }
}

TEST(PlotWeedInfestation, ThinnedStandKeepsTheCCxOfItsYear) {
    Crop.CCx = 0.8;
    Crop.CropKind = CropKindForage;
    Chart chart(417, 154); // 140 pixels for a cover of 1
    WeedCrop crop;
    crop.CGC = 0.3;              // full canopy well before senescence
    Simulation.RunWeedCover = 7; // a run's, which the plot leaves alone
    EXPECT_EQ(crop.Infestation(chart.image, 0.8, 0.9, 50, 3), 0);
    // No weeds, no fertility stress: the crop and the weed-free line reach 0.8 x 0.8 = 0.64 (y 64).
    EXPECT_EQ(HighestPoint(Filled(chart.image, DrawKind::Polygon, clGreen)), 64);
    int lineTop = 1 << 30;
    for (const DrawOp& op : Lines(chart.image, clBlack))
        lineTop = std::min(lineTop, op.Points[1].Y);
    EXPECT_EQ(lineTop, 64);

    // A stand that has thinned out completely is all weeds on a poor soil.
    crop.WeedCover = 10;
    crop.FertilityStress = 20;
    EXPECT_EQ(crop.Infestation(chart.image, 0.0, 0.0, 50, 9), 100);
    EXPECT_EQ(Simulation.RunWeedCover, 7);
    Simulation.RunWeedCover = 0;
}

// ---- Crop response curves ----

namespace {

// Emergence on day 5, full canopy on day 30 in calendar days; CCo 0.05, CGC 0.1, CCx 0.8, CDC 0.1.
CanopyCycle HICrop(int L123, int L1234) {
    return {
        .L0 = 5, .L12 = 30, .L123 = L123, .L1234 = L1234, .CCo = 0.05, .CCx = 0.8, .CGC = 0.1, .CDC = 0.1};
}

const GrowingTemperatures HITemperatures{
    .Tbase = 10.0, .Tupper = 30.0, .TminDefault = 10.0, .TmaxDefault = 30.0};

} // namespace

TEST(PlotHIBuildUp, ScaleIsTheNextMultipleOf20AboveHIo) {
    Chart chart(100, 100);
    rep_EffectStress none;
    struct Case {
        int HIo;
        int y;
    };
    // A build-up faster than 99 %/day is one bar over the whole width.
    for (Case k : {Case{48, 20}, Case{100, 0}, Case{0, 100}}) {
        SCOPED_TRACE(k.HIo);
        int end = -1;
        int reached = 0;
        PlotHIBuildUp(chart.image, 1, HICrop(60, 80), HITemperatures,
                      {.LF = 50, .HIo = k.HIo, .dHI = 100.0, .PlantingMethod = PlantingSown}, none, end,
                      reached);
        const auto bars = Filled(chart.image, DrawKind::Rectangle, clBlue);
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(bars[0].Points, (std::vector<TPoint>{{0, k.y}, {100, 100}}));
        EXPECT_EQ(end, 0);
    }
    // A forage crop in regrowth also gets the whole harvest index at once.
    Crop.CropKind = CropKindForage;
    int end = -1;
    int reached = 0;
    PlotHIBuildUp(chart.image, 1, HICrop(60, 80), HITemperatures,
                  {.LF = 50, .HIo = 48, .dHI = 2.0, .PlantingMethod = PlantingRegrowth}, none, end, reached);
    EXPECT_EQ(Filled(chart.image, DrawKind::Rectangle, clBlue).size(), 1u);
    EXPECT_EQ(end, 0);
    // Maturity not after flowering: nothing to show.
    reached = 30;
    PlotHIBuildUp(chart.image, 1, HICrop(60, 80), HITemperatures,
                  {.LF = 80, .HIo = 48, .dHI = 2.0, .PlantingMethod = PlantingSown}, none, end, reached);
    EXPECT_EQ(reached, 0);
    ExpectOnlyBackground(chart.image);
}

TEST(PlotHIBuildUp, DailyBuildUpEndsInABarAtTheHarvestIndexReached) {
    Crop.CropKind = CropKindFruitGrain;
    Chart chart(120, 100);
    rep_EffectStress none;
    int end = 0;
    int reached = 48; // the caller starts it at HIo
    // Flowering on day 60 of 120; 48 % at 2 %/day: 24 days of build-up, each 4 pixels wide.
    PlotHIBuildUp(chart.image, 1, HICrop(100, 120), HITemperatures,
                  {.LF = 90, .HIo = 48, .dHI = 2.0, .PlantingMethod = PlantingSown}, none, end, reached);
    const auto days = Filled(chart.image, DrawKind::Polygon, clBlue);
    ASSERT_EQ(days.size(), 24u);
    EXPECT_EQ(days[0].Points[3].Y, 100);
    EXPECT_EQ(days[23].Points[1].X, 96);
    EXPECT_GT(end, 0);
    EXPECT_LE(end, 96);
    EXPECT_EQ(reached, 48);
    const auto bars = Filled(chart.image, DrawKind::Rectangle, clBlue);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].Points, (std::vector<TPoint>{{96, 20}, {120, 100}}));
}

TEST(PlotWaterProductivity, BiomassFollowsWPStarAndBendsInYieldFormation) {
    Chart chart(200, 100);
    // WP* 17.5: half of the top at the right edge.
    PlotWaterProductivity(
        chart.image,
        {.L0 = 5, .L12 = 30, .L123 = 60, .L1234 = 80, .CCo = 0.05, .CCx = 0.8, .CGC = 0.1, .CDC = 0.1},
        {.LF = 50, .WPstar = 17.5, .WPy = 100});
    const auto lime = Filled(chart.image, DrawKind::Rectangle, clLime);
    ASSERT_EQ(lime.size(), 100u);
    EXPECT_EQ(lime[49].Points, (std::vector<TPoint>{{98, 50}, {100, 100}}));
    EXPECT_TRUE(test::OpsOf(chart.image, DrawKind::TextOut).empty());
    std::vector<DrawOp> curve;
    for (const DrawOp& op : Lines(chart.image, clNavy))
        if (op.Pen.Width == 3) curve.push_back(op);
    ASSERT_EQ(curve.size(), 80u);
    for (const DrawOp& op : curve) // a straight line of slope WP*
        EXPECT_NEAR(op.Points[1].Y, 100 - op.Points[1].X / 4.0, 1.0);
    EXPECT_EQ(curve.back().Points[1], (TPoint{200, 50}));

    PlotWaterProductivity(
        chart.image,
        {.L0 = 5, .L12 = 30, .L123 = 60, .L1234 = 80, .CCo = 0.05, .CCx = 0.8, .CGC = 0.1, .CDC = 0.1},
        {.LF = 50, .WPstar = 17.5, .WPy = 80});
    const auto texts = test::OpsOf(chart.image, DrawKind::TextOut);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Text, " ( yield formation ) ");
    EXPECT_EQ(texts[0].Font.Color, clNavy);
    EXPECT_GT(Lines(chart.image, clNavy).back().Points[1].Y, 50); // less biomass at the end

    // No canopy at all: bands and the reference line, no curve.
    PlotWaterProductivity(
        chart.image,
        {.L0 = 5, .L12 = 30, .L123 = 60, .L1234 = 80, .CCo = 0.0, .CCx = 0.8, .CGC = 0.0, .CDC = 0.1},
        {.LF = 50, .WPstar = 17.5, .WPy = 100});
    EXPECT_EQ(Lines(chart.image, clNavy).size(), 1u);
}

TEST(PlotFertilityResponse, StraightCurveWithLevelLineAndBox) {
    Chart chart(200, 100);
    PlotFertilityResponse(30, 50, chart.image, 0.0);
    const auto black = Lines(chart.image, clBlack);
    ASSERT_EQ(black.size(), 101u);
    EXPECT_EQ(black[49].Points[1], (TPoint{100, 50}));
    EXPECT_EQ(black[0].Pen.Width, 6);
    EXPECT_EQ(black[100].Points, (std::vector<TPoint>{{60, 0}, {60, 100}}));
    const auto box = Filled(chart.image, DrawKind::Rectangle, clRed);
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].Points, (std::vector<TPoint>{{97, 45}, {103, 55}}));
}

TEST(PlotFertilityWPResponse, StressedCurveLosesMoreTowardsTheEnd) {
    Chart chart(100, 100);
    PlotFertilityWPResponse(chart.image, 100, 6, 20.0, 10, 50);
    const auto grey = Lines(chart.image, clGray);
    const auto navy = Lines(chart.image, clNavy);
    ASSERT_EQ(grey.size(), 10u);
    ASSERT_EQ(navy.size(), 10u);
    EXPECT_EQ(grey.back().Points[1], (TPoint{100, 0}));
    // 1 - 0.5 x (1 + 4 + ... + 100) / 1000 = 0.8075 of WP*: y = Round(19.25) = 19.
    EXPECT_EQ(navy.back().Points[1], (TPoint{100, 19}));
    EXPECT_TRUE(test::OpsOf(chart.image, DrawKind::TextOut).empty());

    PlotFertilityWPResponse(chart.image, 70, 6, 20.0, 10, 0);
    EXPECT_EQ(test::OpsOf(chart.image, DrawKind::TextOut).size(), 1u);
    EXPECT_GT(Lines(chart.image, clGray).back().Points[1].Y, 0);

    PlotFertilityWPResponse(chart.image, 100, 6, 20.0, 0, 50); // no cycle: background and diagonal
    EXPECT_EQ(test::OpsOf(chart.image, DrawKind::LineTo).size(), 1u);
}

TEST(PlotHIAdjustment, NoEffectsGiveAFlatProfileAtHIo) {
    Chart chart(100, 120);
    double top = 0.0;
    PlotHIAdjustment(chart.image, 10, 20, 0.6, 0.2, 0.6, 3.0, 3.0, 50, -9.0, -9.0, top);
    EXPECT_DOUBLE_EQ(top, 60.0);
    const auto bars = Filled(chart.image, DrawKind::Rectangle, clBlue);
    ASSERT_EQ(bars.size(), 101u);
    for (const DrawOp& bar : bars)
        EXPECT_EQ(bar.Points[0].Y, 20);

    // Growth stress raises the harvest index: the top is the next multiple of 5 above the largest.
    PlotHIAdjustment(chart.image, 10, 0, 0.6, 0.2, 0.6, 3.0, 3.0, 50, 2.0, -9.0, top); // 1.5 x 50 = 75
    EXPECT_DOUBLE_EQ(top, 80.0);

    // No harvest index and coefficients of 0: a scale of 5 % and an empty profile, no division by zero.
    PlotHIAdjustment(chart.image, 10, 20, 0.6, 0.2, 0.6, 3.0, 3.0, 0, 0.0, 0.0, top);
    EXPECT_DOUBLE_EQ(top, 5.0);
    for (const DrawOp& bar : Filled(chart.image, DrawKind::Rectangle, clBlue))
        EXPECT_EQ(bar.Points[0].Y, 120);
}

TEST(PlotWPAdaptation, OneStepPerPpmAcrossTheWidth) {
    Chart chart(200, 100);
    PlotWPAdaptation(chart.image, 300, 700, 15.0, 50);
    const auto navy = Lines(chart.image, clNavy);
    ASSERT_EQ(navy.size(), 800u);
    EXPECT_EQ(navy[0].Pen.Style, psDot);
    EXPECT_EQ(navy[399].Points[1].X, 200);
    EXPECT_EQ(navy[400].Pen.Width, 5);
    EXPECT_LT(navy[799].Points[1].Y, 50); // more CO2, more production
    PlotWPAdaptation(chart.image, 500, 500, 15.0, 50);
    ExpectOnlyBackground(chart.image);
}

TEST(PlotTemperatureResponses, AxesAndEndsOfTheCurves) {
    Chart chart(148, 100);
    PlotAerationStress(chart.image, 3);
    auto line = Lines(chart.image, clBlack);
    ASSERT_EQ(line.size(), 2u);
    EXPECT_EQ(line[0].Points, (std::vector<TPoint>{{0, 100}, {test::Px(148 / 12.0), 1}}));

    // Cold: 3 to 10.4 degC, 74 steps, the last at the right edge just below the top.
    PlotPollinationColdStress(chart.image, 3, 8);
    line = Lines(chart.image, clBlack);
    ASSERT_EQ(line.size(), 74u);
    EXPECT_EQ(line[0].Points, (std::vector<TPoint>{{0, 100}, {2, line[0].Points[1].Y}}));
    EXPECT_EQ(line[49].Points[1], (TPoint{100, 2})); // 8 degC: no stress any more
    EXPECT_EQ(line.back().Points[1], (TPoint{148, 2}));
    EXPECT_EQ(line[0].Pen.Width, 4);

    // Heat: 37.6 to 45 degC, from the bottom right corner to the left edge.
    PlotPollinationHeatStress(chart.image, 45, 40);
    line = Lines(chart.image, clBlack);
    ASSERT_EQ(line.size(), 74u);
    EXPECT_EQ(line[0].Points[0], (TPoint{148, 100}));
    EXPECT_EQ(line.back().Points[1], (TPoint{0, 2}));

    PlotTranspirationColdStress(chart.image, 10.0);
    line = Lines(chart.image, clBlack);
    ASSERT_EQ(line.size(), 200u);
    EXPECT_EQ(line[99].Points[1], (TPoint{74, 2}));
    EXPECT_GT(line[49].Points[1].Y, 2);

    PlotPollinationColdStress(chart.image, 12, 8); // no width of scale
    ExpectOnlyBackground(chart.image);
}

TEST(PlotSalinityStress, LinearResponseBetweenThresholds) {
    Chart chart(100, 100);
    PlotSalinityStress(chart.image, 2, 12, 20, 0.0);
    const auto line = Lines(chart.image, clBlack);
    ASSERT_EQ(line.size(), 100u);
    EXPECT_EQ(line[9].Points[1], (TPoint{10, 2}));   // 2 dS/m: no stress
    EXPECT_EQ(line[34].Points[1], (TPoint{35, 50})); // 7 dS/m: half
    EXPECT_EQ(line[59].Points[1], (TPoint{60, 100}));
    for (int lower : {-9, 12}) { // no valid thresholds: no response
        PlotSalinityStress(chart.image, lower, 12, 20, 0.0);
        for (const DrawOp& op : Lines(chart.image, clBlack))
            EXPECT_EQ(op.Points[1].Y, 2);
    }
}

TEST(PlotSalinityEffects, DepletionMarkerAndSalinityCurve) {
    Chart chart(100, 100);
    double D = -1.0;
    // No salinity: the navy curve lies on the water stress curve; the marker is p-exp.
    D = PlotSalinityEffects(chart.image,
                            {.ECeLower = 2,
                             .ECeUpper = 12,
                             .ResponseECsw = 100,
                             .b0 = 0.1,
                             .b1 = 0.5,
                             .b2 = 0.0,
                             .PExpansion = 0.3,
                             .PStomata = 0.6,
                             .PLower = 1.0,
                             .ShapeStomata = 0.0},
                            {.ECe = 0.0, .SAT = 50, .FC = 30, .WP = 10}, 0.0);
    EXPECT_DOUBLE_EQ(D, 0.3);
    const auto grey = Lines(chart.image, clGray);
    ASSERT_EQ(grey.size(), 100u);
    EXPECT_EQ(grey[79].Points[1], (TPoint{80, 50}));
    std::vector<DrawOp> navy;
    for (const DrawOp& op : Lines(chart.image, clNavy))
        if (op.Pen.Style == psSolid) navy.push_back(op);
    ASSERT_EQ(navy.size(), 100u);
    EXPECT_EQ(navy[79].Points[1], (TPoint{80, 50}));
    const auto dotted = Lines(chart.image, clNavy).back();
    EXPECT_EQ(dotted.Points, (std::vector<TPoint>{{60, 0}, {60, 100}}));

    // The stomata close at 0.63 before p-exp 0.9 is reached: marker 0.61.
    D = PlotSalinityEffects(chart.image,
                            {.ECeLower = 2,
                             .ECeUpper = 12,
                             .ResponseECsw = 100,
                             .b0 = 0.1,
                             .b1 = 0.5,
                             .b2 = 0.0,
                             .PExpansion = 0.9,
                             .PStomata = 0.6,
                             .PLower = 1.0,
                             .ShapeStomata = 0.0},
                            {.ECe = 0.0, .SAT = 50, .FC = 30, .WP = 10}, 0.0);
    EXPECT_NEAR(D, 0.61, 1e-12);
    // Soil at the upper threshold: 0; a soil without water content gives a defined curve.
    D = PlotSalinityEffects(chart.image,
                            {.ECeLower = 2,
                             .ECeUpper = 12,
                             .ResponseECsw = 100,
                             .b0 = 0.1,
                             .b1 = 0.5,
                             .b2 = 0.0,
                             .PExpansion = 0.3,
                             .PStomata = 0.6,
                             .PLower = 1.0,
                             .ShapeStomata = 0.0},
                            {.ECe = 12.0, .SAT = 50, .FC = 30, .WP = 10}, 0.2);
    EXPECT_DOUBLE_EQ(D, 0.0);
    D = PlotSalinityEffects(chart.image,
                            {.ECeLower = 2,
                             .ECeUpper = 12,
                             .ResponseECsw = 100,
                             .b0 = 0.1,
                             .b1 = 0.5,
                             .b2 = 0.0,
                             .PExpansion = 0.3,
                             .PStomata = 0.6,
                             .PLower = 1.0,
                             .ShapeStomata = 0.0},
                            {.ECe = 4.0, .SAT = 0, .FC = 0, .WP = 0}, 0.2);
    EXPECT_EQ(Lines(chart.image, clNavy).back().Points[0].X, 60);
}

TEST(PlotRootExtraction, ProfileFromTopToRestrictiveLayer) {
    Chart chart(88, 100);
    PlotRootExtraction(chart.image, 0.04, 0.02, 1.0, 0.8); // S = 0.044: A at 80 pixels, 0.02 at 40
    const auto bands = Filled(chart.image, DrawKind::Polygon, clBlue);
    ASSERT_EQ(bands.size(), 20u);
    EXPECT_EQ(bands[0].Points, (std::vector<TPoint>{{80, 0}, {78, 4}, {0, 4}, {0, 0}}));
    EXPECT_EQ(bands[19].Points[1], (TPoint{40, 80}));
    const auto layer = test::OpsOf(chart.image, DrawKind::Rectangle);
    ASSERT_EQ(layer.size(), 2u);
    EXPECT_EQ(layer[1].Points, (std::vector<TPoint>{{0, 80}, {88, 100}}));
    auto quarters = Lines(chart.image, clBlack);
    ASSERT_EQ(quarters.size(), 3u);
    EXPECT_EQ(quarters[1].Points[0].Y, 40);

    // A = B x C: a vertical edge; r = 1: quarter lines at 1/4, 1/2, 3/4.
    PlotRootExtraction(chart.image, 0.03, 0.03, 1.0, 1.0);
    for (const DrawOp& band : Filled(chart.image, DrawKind::Polygon, clBlue))
        EXPECT_EQ(band.Points[0].X, band.Points[1].X);
    quarters = Lines(chart.image, clBlack);
    EXPECT_EQ(quarters[0].Points[0].Y, 25);
    EXPECT_EQ(quarters[2].Points[0].Y, 75);
    // No extraction at all: the profile stays on the left edge.
    PlotRootExtraction(chart.image, 0.0, 0.0, 1.0, 1.0);
    for (const DrawOp& band : Filled(chart.image, DrawKind::Polygon, clBlue))
        EXPECT_EQ(band.Points[0].X, 0);
}
