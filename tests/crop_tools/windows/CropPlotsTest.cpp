/*
 * Draws the crop charts into images without a window and checks the drawing operations they
 * record. A test sets up a crop, roots or a soil, calls one plot function, then picks out
 * operations by kind, colour, pen or brush style and compares their pixel positions with values
 * worked out from the model's curves. Daily shapes are recorded in day order, so index i stands
 * for day i + 1, and y grows downwards, so a higher cover has a smaller y. Several tests change
 * global settings that the plots read, and some also check that a plot leaves the global state
 * alone.
 */
#include "crop_tools/windows/CropPlots.h"
#include "support/DisplayList.h"
#include "support/TextHelpers.h"

#include "core/Global.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "support/ProgramFolder.h"
#include "ui/Controls.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <vector>

using namespace ui;
using testing::HasSubstr;

namespace {

// Daily polygons filled in one colour, in drawing order.
std::vector<DrawOp> Polygons(const Image& image, TColor brush, TBrushStyle style = bsSolid) {
    // The brush style is part of the match because some charts draw solid and hatched polygons in
    // one colour. The recorded order is kept, as the tests use the index as the day.
    std::vector<DrawOp> out;
    for (const DrawOp& op : test::OpsOf(image, DrawKind::Polygon))
        if (op.Brush.Color == brush && op.Brush.Style == style) out.push_back(op);
    return out;
}

// The silver background with its black frame comes first in every plot.
void ExpectSilverBackground(const Image& image) {
    // Stops here on an empty picture, since front() needs an element. An ASSERT in a helper ends
    // only the helper; the calling test goes on.
    ASSERT_FALSE(image.Picture.Ops.empty());
    const DrawOp& first = image.Picture.Ops.front();
    EXPECT_EQ(first.Kind, DrawKind::Rectangle);
    EXPECT_EQ(first.Points, (std::vector<TPoint>{{0, 0}, {image.Width, image.Height}}));
    EXPECT_EQ(first.Brush.Color, clSilver);
}

// An image without a parent, sized by the test, since the pixel positions expected below depend on
// its width and height.
struct Chart {
    Image image{nullptr, "ChartCC"};
    Chart(int w, int h) { image.SetBounds(0, 0, w, h); }
};

// Base 10, upper 30 degC; days of 10 to 30 degC.
const GrowingTemperatures Temperatures{
    .Tbase = 10.0, .Tupper = 30.0, .TminDefault = 10.0, .TmaxDefault = 30.0};

// A sown crop in calendar days: emergence day 5, full canopy 30, senescence 60, maturity 80.
const CanopyCycle SownCrop{
    .L0 = 5, .L12 = 30, .L123 = 60, .L1234 = 80, .CCo = 0.05, .CCx = 0.8, .CGC = 0.1, .CDC = 0.1};

} // namespace

// ---- Time axis ----

struct AxisCase {
    // The cycle length in days, the labels of the first and last tick, and the number of ticks
    // between and including them.
    int length;
    int firstTick;
    int lastTick;
    int count;
};

// The step grows with the length: 10 days up to 100, 15 for 101 to 121, 40 for 365. A tick that
// would fall on the last day is left out, so 120 days end at 105 while 121 days still show 120. A
// cycle of 10 days or fewer keeps its single tick at 10.
TEST(PlotTimeAxis, TicksEveryStepWithTheirDayLabels) {
    for (AxisCase k : {AxisCase{100, 10, 90, 9}, AxisCase{120, 15, 105, 7}, AxisCase{121, 15, 120, 8},
                       AxisCase{365, 40, 360, 9}, AxisCase{101, 15, 90, 6}, AxisCase{10, 10, 10, 1},
                       AxisCase{5, 10, 10, 1}}) {
        // Names the cycle length in a failure message, as the loop runs the same checks for each
        // case.
        SCOPED_TRACE(k.length);
        Chart strip(417, 20);
        PlotTimeAxis(strip.image, k.length);
        ExpectSilverBackground(strip.image);
        const auto texts = test::OpsOf(strip.image, DrawKind::TextOut);
        const auto lines = test::OpsOf(strip.image, DrawKind::LineTo);
        ASSERT_EQ(texts.size(), static_cast<size_t>(k.count));
        ASSERT_EQ(lines.size(), static_cast<size_t>(k.count));
        EXPECT_EQ(texts.front().Text, std::to_string(k.firstTick));
        EXPECT_EQ(texts.back().Text, std::to_string(k.lastTick));
        // With 5 days the tick at 10 falls at x = 834, beyond the strip of 417 pixels; its line is
        // still recorded there, and only the label is moved back inside.
        const int X = test::Px(417.0 * k.lastTick / k.length);
        EXPECT_EQ(lines.back().Points, (std::vector<TPoint>{{X, 0}, {X, 20}}));
        EXPECT_EQ(lines.back().Pen.Color, clBlack);
        // The label ends 2 pixels left of its tick, 2 pixels below the top, moved in where it would pass
        // the right edge.
        const int width = ui::App().CurrentDriver().TextWidth(texts.back().Font, texts.back().Text);
        // The first term applies to a tick inside the strip, the second to one beyond its right
        // edge.
        EXPECT_EQ(texts.back().Points[0], (TPoint{std::min(X - 2 - width, 417 - width), 2}));
        EXPECT_LE(texts.back().Points[0].X + width, 417);
        EXPECT_EQ(texts.back().Font.Size, 8);
        EXPECT_EQ(texts.back().Font.Color, clBlack);
    }
}

// Checks the rules for the labels by their measured widths and not by fixed positions, so it holds
// for whatever step the axis chooses at a given width.
TEST(PlotTimeAxis, NoTickCrossesAValueAndNoTwoValuesRunTogether) {
    // The small canopy charts and a perennial's year-long cycle crowd the values.
    for (auto [width, length] : {std::pair{417, 365}, std::pair{200, 361}, std::pair{120, 361},
                                 std::pair{150, 125}, std::pair{90, 100}, std::pair{417, 10}}) {
        SCOPED_TRACE(std::to_string(width) + " px, " + std::to_string(length) + " days");
        Chart strip(width, 20);
        PlotTimeAxis(strip.image, length);
        const auto texts = test::OpsOf(strip.image, DrawKind::TextOut);
        const auto lines = test::OpsOf(strip.image, DrawKind::LineTo);
        ASSERT_FALSE(texts.empty());
        // Starts at -1 so that the first label may begin at pixel 0.
        int previousEnd = -1;
        for (const auto& t : texts) {
            const int left = t.Points[0].X;
            const int right = left + ui::App().CurrentDriver().TextWidth(t.Font, t.Text);
            EXPECT_GE(left, 0) << t.Text;
            EXPECT_LE(right, width) << t.Text;
            // The comparison is strict: a label may not start on the pixel where the one before it
            // ends, which leaves a gap between two numbers.
            EXPECT_GT(left, previousEnd) << t.Text << " runs into the value before it";
            // Each label is tested against the ticks of the whole strip, not just its own, because
            // a wide label can reach back over an earlier tick. A tick exactly at the right end of
            // the text is allowed.
            for (const auto& tick : lines)
                EXPECT_FALSE(tick.Points[0].X >= left && tick.Points[0].X < right)
                    << "a tick at " << tick.Points[0].X << " crosses " << t.Text;
            previousEnd = right;
        }
    }
}

// The strip first gets a full axis, so the single operation left after a length of 0 or -5 shows
// that a plot replaces the earlier picture and does not draw on top of it.
TEST(PlotTimeAxis, NoLengthLeavesTheStripEmptyAndRedrawingDoesNotPileUp) {
    Chart strip(417, 20);
    PlotTimeAxis(strip.image, 100);
    for (int length : {0, -5}) {
        PlotTimeAxis(strip.image, length);
        ASSERT_EQ(strip.image.Picture.Ops.size(), 1u);
        ExpectSilverBackground(strip.image);
    }
}

// ---- Canopy cover development ----

namespace {

// A sown crop in calendar days: emergence day 5, full canopy 30, senescence 60, maturity 80.
struct CanopyCrop {
    // The defaults describe a sown crop: 0 for both starts the plot before emergence, while a test
    // sets DaysToCCini to -9 to start from full canopy.
    int DaysToCCini = 0, GDDaysToCCini = 0;
    double CCo = 0.05, CGC = 0.1, CCx = 0.8, CDC = 0.1, GDDCGC = -9, GDDCDC = -9;
    int L0 = 5, L12 = 30, L123 = 60, L1234 = 80;
    // The stages in degree-days stay at -9 for a crop in calendar days; a test that turns Calendar
    // off must set them.
    int G0 = -9, G12 = -9, G123 = -9, G1234 = -9;
    bool Calendar = true;
    rep_EffectStress effects;

    // Builds the cycle from the fields at each call, so a test can change single values of a crop
    // and leave the rest at the defaults.
    void Plot(Image& image) const {
        const CanopyCycle crop{.DaysToCCini = DaysToCCini,
                               .GDDaysToCCini = GDDaysToCCini,
                               .L0 = L0,
                               .L12 = L12,
                               .L123 = L123,
                               .L1234 = L1234,
                               .GDDL0 = G0,
                               .GDDL12 = G12,
                               .GDDL123 = G123,
                               .GDDL1234 = G1234,
                               .CCo = CCo,
                               .CCx = CCx,
                               .CGC = CGC,
                               .GDDCGC = GDDCGC,
                               .CDC = CDC,
                               .GDDCDC = GDDCDC,
                               .CalendarDays = Calendar};
        PlotCanopyDevelopment(image, crop, Temperatures, false, effects);
    }
};

} // namespace

// Follows one curve from the cover formula to the pixels and to the trace file. A cover C lies at
// y = (1.1 - C) x 140, so the bottom of the chart, 154, is a cover of 0.
TEST(PlotCanopyDevelopment, CurvePassesThroughTheCoverOfEachDay) {
    test::ProgramFolder folder;
    Chart chart(417, 154); // 154 / 1.1 = 140 pixels for a cover of 1
    CanopyCrop crop;
    crop.Plot(chart.image);
    ExpectSilverBackground(chart.image);

    // One polygon a day: bottom left, bottom right, the cover at the end of the day, the cover at
    // its start. Points[2] is therefore the day's own value and Points[3] the value of the day
    // before.
    const auto green = Polygons(chart.image, clGreen);
    ASSERT_EQ(green.size(), 80u);
    // Day 10 is the fifth day after emergence: 0.05 e^0.5 = 0.08244 -> y = Round(1.01756 x 140) = 142; it
    // spans x = Round(9 x 417 / 80) = 47 to Round(10 x 417 / 80) = 52; day 9 (0.05 e^0.4) ended at 144.
    EXPECT_EQ(green[9].Points, (std::vector<TPoint>{{47, 154}, {52, 154}, {52, 142}, {47, 144}}));
    EXPECT_EQ(green[9].Pen.Color, clGreen);
    // Before emergence nothing; on day 6 the curve leaves from CCo (y = 147) to 0.05 e^0.1 (y = 146).
    EXPECT_EQ(green[4].Points[2].Y, 154);
    EXPECT_EQ(green[5].Points[3].Y, 147);
    EXPECT_EQ(green[5].Points[2].Y, 146);

    // Senescence from day 60 (x = Round(312.75) = 313) hatched in yellow up to CCx (y = 42).
    bool yellowBox = false;
    // Counts the yellow hatch lines; their exact number follows from the spacing and is not fixed
    // here, only that there are more than a few.
    int hatchLines = 0;
    for (const DrawOp& op : chart.image.Picture.Ops) {
        // The flag is assigned and not accumulated, so the last yellow rectangle decides.
        if (op.Kind == DrawKind::Rectangle && op.Pen.Color == clYellow)
            yellowBox = op.Points == std::vector<TPoint>{{313, 42}, {417, 154}};
        if (op.Kind == DrawKind::LineTo && op.Pen.Color == clYellow) ++hatchLines;
    }
    EXPECT_TRUE(yellowBox);
    EXPECT_GT(hatchLines, 5);

    // The trace has nine lines of header, blank lines included, and then one line a day, so day 10
    // is at index 9 + 9.
    const auto trace = test::SplitLines(folder.Read("SIMUL/Test.OUT"));
    ASSERT_EQ(trace.size(), 9u + 80u);
    EXPECT_EQ(trace[1], "        L0       L12      L123     L1234");
    EXPECT_EQ(trace[2], "         5        30        60        80");
    EXPECT_EQ(trace[4], "   DaysToCCini :    0    remainingL12 :   30");
    EXPECT_EQ(trace[7], "       DAY      CC     SumDay1    SumGDD   SumPlot");
    // The cover is written in percent, 0.08244 as 8.24, and the degree-day sums are -9 for a crop
    // in calendar days.
    EXPECT_EQ(trace[9 + 9], "        10      8.24      0.00     -9.00     -9.00");
    // A newly made ModelState supplies the untouched value, so the check does not depend on what
    // that default is.
    EXPECT_DOUBLE_EQ(Simulation.SumGDD, ModelState{}.Simulation.SumGDD) << "the plot keeps its sum to itself";
}

// The trace of the plot in SIMUL, whole: the cycle's lengths, then one line per plotted day with its cover
// and the degree-day sums (-9 for a crop in calendar days). Emergence after 2 days (20 degree-days), a
// cover of 0.05 e^(0.1 t) after it, no senescence.
TEST(PlotCanopyDevelopment, TraceFileHoldsTheCycleAndEveryPlottedDay) {
    // The full text expected for one kind of time, compared byte by byte, so column widths and
    // blank lines count as well.
    struct Case {
        bool calendar;
        std::vector<std::string> lines;
    } cases[] = {
        {true,
         {"", "        L0       L12      L123     L1234", "         2         4         4         4",
          "        -9        -9        -9        -9", "   DaysToCCini :    0    remainingL12 :    4",
          " GDDdaysToCCini:    0 remainingGDDL12 :   -9", "",
          "       DAY      CC     SumDay1    SumGDD   SumPlot", "",
          "         1      0.00      0.00     -9.00     -9.00",
          "         2      0.00      0.00     -9.00     -9.00",
          "         3      5.53      0.00     -9.00     -9.00",
          "         4      6.11      0.00     -9.00     -9.00"}},
        {false,
         {"", "        L0       L12      L123     L1234", "         2         4         4         4",
          "        20        40        40        40", "   DaysToCCini :    0    remainingL12 :    4",
          " GDDdaysToCCini:    0 remainingGDDL12 :   40", "",
          "       DAY      CC     SumDay1    SumGDD   SumPlot", "",
          "         1      0.00     10.00     10.00     10.00",
          "         2      0.00     20.00     20.00     20.00",
          "         3      5.53     30.00     30.00     30.00",
          "         4      6.11     40.00     40.00     40.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calendar ? "calendar days" : "degree-days");
        // Made anew in each round, so that the second case does not find the trace of the first.
        test::ProgramFolder folder;
        ProgramSettings.GDDMethod = 1;
        Chart chart(417, 154);
        CanopyCrop crop;
        // A cycle of four days keeps the expected file short. Its degree-day twin has the same
        // stages at 10 degree-days a day, 20 and 40, and a growth of 0.01 per degree-day, so both
        // give 5.53 % on day 3 and 6.11 % on day 4.
        crop.L0 = 2;
        crop.L12 = crop.L123 = crop.L1234 = 4;
        if (!c.calendar) {
            crop.Calendar = false;
            crop.G0 = 20;
            crop.G12 = crop.G123 = crop.G1234 = 40;
            crop.GDDCGC = 0.01;
            crop.GDDCDC = 0.01;
        }
        // The old file is longer than the new one, so a plot that overwrote it without cutting it
        // off would leave a tail and fail the comparison.
        folder.Write("SIMUL/Test.OUT",
                     "a trace of an earlier plot, longer than this one\n\n\n\n\n\n\n\n\n\n\n\n\n\n");
        crop.Plot(chart.image);
        // Reads raw bytes because the line ends are part of the format: each line closes with CR
        // LF.
        EXPECT_EQ(test::ReadBytes(folder.Path("SIMUL/Test.OUT")), test::JoinCrLf(c.lines));
    }
}

TEST(PlotCanopyDevelopment, ATraceFileThatCannotBeWrittenStopsThePlot) {
    test::ProgramFolder folder;
    // A directory in the place of the trace file makes it impossible to open for writing.
    std::filesystem::create_directories(folder.Path("SIMUL/Test.OUT"));
    Chart chart(417, 154);
    try {
        CanopyCrop().Plot(chart.image);
        // Reached only when the plot did not throw.
        ADD_FAILURE() << "no error";
    } catch (const rt::InOutError& e) {
        // The error has to carry the file name, so that a message can tell the user which file
        // failed.
        EXPECT_THAT(e.FileName(), HasSubstr("Test.OUT"));
    }
}

TEST(PlotCanopyDevelopment, DegenerateCyclesGiveADefinedPicture) {
    test::ProgramFolder folder;
    {
        SCOPED_TRACE("no cycle: background only, trace header only");
        Chart chart(417, 154);
        CanopyCrop crop;
        // With a length of 0 there is no day to draw and no width per day to divide by: just the
        // background and the nine header lines remain.
        crop.L0 = crop.L12 = crop.L123 = crop.L1234 = 0;
        crop.Plot(chart.image);
        EXPECT_EQ(chart.image.Picture.Ops.size(), 1u);
        EXPECT_EQ(test::SplitLines(folder.Read("SIMUL/Test.OUT")).size(), 9u);
    }
    {
        SCOPED_TRACE("no canopy: every day at the bottom");
        Chart chart(417, 154);
        CanopyCrop crop;
        // A cover of 0 lies at 1.1 x 140 = 154, the lower edge, so the daily polygons are flat.
        crop.CCx = 0.0;
        crop.Plot(chart.image);
        for (const DrawOp& op : Polygons(chart.image, clGreen))
            EXPECT_EQ(op.Points[2].Y, 154);
    }
    {
        SCOPED_TRACE("no senescence: no hatching");
        Chart chart(417, 154);
        CanopyCrop crop;
        // Senescence that starts at maturity leaves no days to hatch.
        crop.L123 = crop.L1234;
        crop.Plot(chart.image);
        for (const DrawOp& op : chart.image.Picture.Ops)
            EXPECT_NE(op.Pen.Color, clYellow);
    }
    {
        SCOPED_TRACE("an image too narrow for the hatch spacing still finishes");
        // At 12 pixels for 80 days a day is 0.15 pixel wide, so many polygons have no width; they
        // are still drawn, one for each day, and the hatching must come to an end.
        Chart chart(12, 154);
        CanopyCrop crop;
        crop.Plot(chart.image);
        EXPECT_EQ(Polygons(chart.image, clGreen).size(), 80u);
    }
}

// With DaysToCCini at -9 the cycle has no growth phase to show, and the 60 days up to senescence
// begin at the cover of day L12.
TEST(PlotCanopyDevelopment, RunFromFullCanopyStartsAtTheCoverOfDayL12) {
    test::ProgramFolder folder;
    Chart chart(417, 154);
    CanopyCrop crop;
    crop.DaysToCCini = -9;
    // The faster growth brings the cover close to CCx by day L12: 0.8 - 3.2 e^-5 = 0.778, at y =
    // 45, against 42 for CCx itself.
    crop.CGC = 0.2;
    crop.Plot(chart.image);
    const auto green = Polygons(chart.image, clGreen);
    ASSERT_EQ(green.size(), 80u);
    // Day 1 lies at full canopy (t = L12: 25 days of growth, 0.8 - 0.25 x 0.64 / 0.05 e^-5), and so
    // does the start point.
    const int full = test::Px((1.1 - (0.8 - 3.2 * std::exp(-5.0))) * 140);
    // The first polygon is level: its left edge, the starting point, has the same cover as the end
    // of day 1.
    EXPECT_EQ(green[0].Points[3].Y, full);
    EXPECT_EQ(green[0].Points[2].Y, full);
    // The mid-season is stretched over days 1..60: the cover only creeps on towards CCx, then declines.
    for (int i = 1; i < 60; ++i)
        EXPECT_LE(green[i].Points[2].Y, green[i - 1].Points[2].Y) << i;
    // Day 59 may come up to the level of CCx but not above it.
    EXPECT_GE(green[58].Points[2].Y, test::Px((1.1 - 0.8) * 140));
    // By maturity the decline must have lowered the cover by more than five pixels below the
    // start.
    EXPECT_GT(green[79].Points[2].Y, full + 5);
}

// The same crop as in calendar days, with each stage and coefficient converted at 10 degree-days a
// day, so the curve must pass through the same pixels.
TEST(PlotCanopyDevelopment, DegreeDaysWithoutTemperatureFileUseTheDefaults) {
    test::ProgramFolder folder;
    ProgramSettings.GDDMethod = 1;
    Chart chart(417, 154);
    CanopyCrop crop;
    crop.Calendar = false;
    // 10 and 30 degrees on a base of 10: 10 degree-days a day; emergence after 50 of them.
    crop.G0 = 50;
    // Ten times the 30, 60 and 80 days of the calendar crop; the growth of 0.01 per degree-day is
    // likewise 0.1 a day.
    crop.G12 = 300;
    crop.G123 = 600;
    crop.G1234 = 800;
    crop.GDDCGC = 0.01;
    crop.GDDCDC = 0.01;
    crop.Plot(chart.image);
    const auto green = Polygons(chart.image, clGreen);
    ASSERT_EQ(green.size(), 80u);
    // At the end of day 5 the sum is 50, equal to the emergence threshold, and there is no cover
    // yet; it takes more than 50.
    EXPECT_EQ(green[4].Points[2].Y, 154);
    EXPECT_EQ(green[5].Points[3].Y, test::Px((1.1 - 0.05) * 140)); // day 6: 60 > 50 degree-days
    // Day 10: 100 degree-days, 50 after emergence: 0.05 e^0.5 as in calendar days.
    EXPECT_EQ(green[9].Points[2].Y, 142);
    EXPECT_DOUBLE_EQ(Simulation.SumGDD, ModelState{}.Simulation.SumGDD) << "the plot keeps its sum to itself";
    // In degree-days the trace shows the running sum where a calendar crop has -9: ten days of 10
    // make 100.
    EXPECT_EQ(test::SplitLines(folder.Read("SIMUL/Test.OUT"))[9 + 9],
              "        10      8.24    100.00    100.00    100.00");
}

// The plot walks the temperatures it is handed: a crop-cycle file some run left in SIMUL, shorter and
// warmer than the defaults, is not read.
TEST(PlotCanopyDevelopment, ACropCycleFileInSimulIsNeverRead) {
    test::ProgramFolder folder;
    // Names a temperature file, the setting under which a crop-cycle file in SIMUL could seem
    // relevant to the plot.
    TemperatureFile = "Station.TMP";
    CanopyCrop crop;
    crop.Calendar = false;
    crop.G0 = 50, crop.G12 = 300, crop.G123 = 600, crop.G1234 = 800;
    Chart without(417, 154), with(417, 154);
    crop.Plot(without.image);
    // Two days at 20 to 30 degrees would give 15 degree-days each and not 10, so reading this file
    // would show in the drawing.
    folder.Write("SIMUL/TCrop.SIM", "20.0 30.0\n20.0 30.0\n");
    crop.Plot(with.image);
    // Makes sure that something beyond the background was drawn; two empty charts would also
    // compare equal.
    EXPECT_GT(without.image.Picture.Ops.size(), 2u);
    EXPECT_TRUE(test::SameDrawing(without.image, with.image));
    // Undoes the change to the global, which other tests share.
    TemperatureFile = NoFileName;
}

// ---- Evaporation and transpiration coefficients ----

namespace {

// One set of inputs for both coefficient charts, so that a test states only the mulch or the
// stages it is about.
struct CoefficientCase {
    int DaysToCCini = 0;
    int L0 = 5, L12 = 30, L123 = 60, L1234 = 80;
    int mulch = 0, mulchEffect = 0;
    rep_EffectStress effects;

    // A calendar crop; GDDL12 is -9 to mark that there is no full canopy in degree-days.
    CanopyCycle Crop() const {
        return {.DaysToCCini = DaysToCCini,
                .L0 = L0,
                .L12 = L12,
                .L123 = L123,
                .L1234 = L1234,
                .GDDL12 = -9,
                .CCo = 0.05,
                .CCx = 0.8,
                .CGC = 0.1,
                .CDC = 0.1};
    }
    // Shared by the tests because none of them varies it; GDtranspLow at -9 sets no degree-day
    // threshold for cold stress.
    static constexpr CropTranspiration Transpiration{
        .KcTrx = 1.1, .KcDecline = 0.15, .CCeffectProcent = 50, .GDtranspLow = -9.0};
    // No fertility stress: the level is 0, the effects are the defaults and full canopy stays on
    // its own day L12.
    PlotFertility Fertility() const { return {.Level = 0, .Effects = effects, .L12SF = L12, .Ratio = 1.0}; }
    void Plot(Image& image) const {
        PlotCropCoefficients(image, Crop(), Transpiration, Temperatures,
                             {.Cover = mulch, .Effect = mulchEffect}, Fertility());
    }
    void PlotRelative(Image& image) const {
        PlotRelativeEvaporation(image, Crop(), Transpiration, Temperatures,
                                {.Cover = mulch, .Effect = mulchEffect}, Fertility());
    }
};

} // namespace

// The mulch reduces evaporation by cover times effect: 50 % of 50 % leaves a factor of 1 - 0.25 =
// 0.75.
TEST(PlotCropCoefficients, EvaporationStartsAtMulchReducedKexAndTranspirationAtTheBottom) {
    ProgramSettings.KeX = 1.1;
    Chart chart(465, 150);
    CoefficientCase k;
    k.mulch = 50;
    k.mulchEffect = 50;
    k.Plot(chart.image);
    ExpectSilverBackground(chart.image);

    // These match solid fills only, so the hatched blue polygons have to be collected separately
    // with their brush style.
    const auto evaporation = Polygons(chart.image, clBlue);
    const auto transpiration = Polygons(chart.image, clLime);
    const auto hatched = Polygons(chart.image, clBlue, bsBDiagonal);
    ASSERT_EQ(evaporation.size(), 80u);
    ASSERT_EQ(transpiration.size(), 80u);
    ASSERT_EQ(hatched.size(), 80u);
    // Bare soil: E = 0.75 x 1.1 = 0.825 on a scale of 1.5 -> y = Round(0.45 x 150) = Round(67.5) = 68.
    EXPECT_EQ(evaporation[0].Points[3].Y, 68);
    EXPECT_EQ(evaporation[0].Points[2].Y, 68);
    // Before emergence there is no transpiration, which puts both corners on the lower edge at
    // 150.
    EXPECT_EQ(transpiration[0].Points[3].Y, 150);
    EXPECT_EQ(transpiration[0].Points[2].Y, 150);
    EXPECT_EQ(hatched[0].Pen.Style, psClear);
    // Under a full canopy transpiration rises and evaporation falls.
    EXPECT_LT(transpiration[40].Points[2].Y, 75);
    EXPECT_GT(evaporation[40].Points[2].Y, 120);

    // The dotted blue line has one segment a day and starts at the left edge at the level of the
    // evaporation, 68.
    std::vector<DrawOp> dotted;
    for (const DrawOp& op : test::OpsOf(chart.image, DrawKind::LineTo))
        if (op.Pen.Style == psDot && op.Pen.Color == clBlue) dotted.push_back(op);
    ASSERT_EQ(dotted.size(), 80u);
    EXPECT_EQ(dotted.front().Points[0], (TPoint{0, 68}));
    // The plot must not leave this switch of the simulation turned on.
    EXPECT_FALSE(Simulation.LimitSoilEvaporation);
}

TEST(PlotCropCoefficients, FullMulchLeavesNoEvaporationAndNoCycleOnlyTheBackground) {
    ProgramSettings.KeX = 1.1;
    {
        Chart chart(465, 150);
        CoefficientCase k;
        // Full cover with full effect gives a factor of 1 - 1 x 1 = 0, so the evaporation stays on
        // the lower edge during the whole cycle.
        k.mulch = 100;
        k.mulchEffect = 100;
        k.Plot(chart.image);
        for (const DrawOp& op : Polygons(chart.image, clBlue))
            EXPECT_EQ(op.Points[2].Y, 150);
    }
    {
        Chart chart(465, 150);
        CoefficientCase k;
        k.L0 = k.L12 = k.L123 = k.L1234 = 0;
        k.Plot(chart.image);
        EXPECT_EQ(chart.image.Picture.Ops.size(), 1u);
    }
}

TEST(PlotRelativeEvaporation, CanopyAndRelativeEvaporationWithTheirReferenceLine) {
    ProgramSettings.KeX = 1.1;
    Chart chart(465, 150);
    CoefficientCase k;
    k.mulch = 50;
    k.mulchEffect = 50;
    k.PlotRelative(chart.image);
    const auto lines = test::OpsOf(chart.image, DrawKind::LineTo);
    ASSERT_FALSE(lines.empty());
    // The vertical reference line is the first line drawn and runs over the full height of the
    // chart.
    EXPECT_EQ(lines.front().Points, (std::vector<TPoint>{{227, 150}, {227, 0}})); // Round(0.4883 x 465)
    const auto canopy = Polygons(chart.image, clLime);
    const auto evaporation = Polygons(chart.image, clBlue);
    ASSERT_EQ(canopy.size(), 80u);
    ASSERT_EQ(Polygons(chart.image, clLime, bsBDiagonal).size(), 80u);
    // Relative evaporation of bare soil under half a mulch effect: 0.75 -> y = Round(37.5) = 38.
    EXPECT_EQ(evaporation[0].Points[3].Y, 38);
    // A sown crop has no canopy at the start: day 6 rises from the bottom to 0.05 e^0.1.
    EXPECT_EQ(canopy[5].Points[3].Y, 150);
    EXPECT_EQ(canopy[5].Points[2].Y, test::Px((1.0 - 0.05 * std::exp(0.1)) * 150));

    SCOPED_TRACE("without Ke(x) the evaporation is drawn as none");
    // Relative evaporation is a share of Ke(x), so a Ke(x) of 0 leaves nothing to divide by. The
    // same image is drawn again, and polygons left over from the first plot would fail the check.
    ProgramSettings.KeX = 0.0;
    k.PlotRelative(chart.image);
    for (const DrawOp& op : Polygons(chart.image, clBlue))
        EXPECT_EQ(op.Points[2].Y, 150);
}

// ---- Stressed canopy ----

namespace {

// L12SF defaults to 30, the L12 of SownCrop, so only the given effects can set the stressed canopy
// apart from the reference.
void PlotStressed(Image& image, const rep_EffectStress& effects, int L12SF = 30) {
    PlotStressedCanopyCover(image, SownCrop, Temperatures,
                            {.Effects = effects, .L12SF = L12SF, .Ratio = 1.0});
}

// Keeps only the corners, so that polygons in different colours can be compared for having the
// same shape and place.
std::vector<std::vector<TPoint>> PointsOf(const std::vector<DrawOp>& ops) {
    std::vector<std::vector<TPoint>> out;
    for (const DrawOp& op : ops)
        out.push_back(op.Points);
    return out;
}

} // namespace

// The grey reference and the green stressed canopy must agree to the pixel, or a rim of grey would
// suggest a loss where there is none.
TEST(PlotStressedCanopyCover, StressWithoutReductionsCoversTheReferenceExactly) {
    Chart chart(417, 154);
    PlotStressed(chart.image, rep_EffectStress{});
    const auto grey = Polygons(chart.image, clGray);
    ASSERT_EQ(grey.size(), 80u);
    EXPECT_EQ(PointsOf(Polygons(chart.image, clGreen)), PointsOf(grey));
}

TEST(PlotStressedCanopyCover, ReducedCCxLowersTheGreenCanopy) {
    Chart chart(417, 154);
    rep_EffectStress effects;
    // A reduction of 25 % takes CCx from 0.8 to 0.6. On day 50 the covers are 0.764 and 0.580,
    // which puts the tops near 47 and 73.
    effects.CCxReduction = 25;
    PlotStressed(chart.image, effects);
    const auto grey = Polygons(chart.image, clGray);
    const auto green = Polygons(chart.image, clGreen);
    ASSERT_EQ(green.size(), 80u);
    // Day 50, 45 days after emergence, on the upper branch of the growth curve towards 0.8 and 0.6.
    EXPECT_EQ(grey[49].Points[2].Y, test::Px((1.1 - (0.8 - 0.25 * 0.64 / 0.05 * std::exp(-4.5))) * 140));
    EXPECT_EQ(green[49].Points[2].Y, test::Px((1.1 - (0.6 - 0.25 * 0.36 / 0.05 * std::exp(-4.5))) * 140));
}

namespace {

// Passes the fertility level without any effects, so a level above 0 changes which parts are drawn
// and not the size of the reductions.
void PlotCropAndWeeds(Image& image, int weedCover, int fertility) {
    PlotFertilityWeedCanopyCover(image, SownCrop, Temperatures,
                                 {.Level = fertility, .Effects = {}, .L12SF = 30, .Ratio = 1.0},
                                 {.Cover = weedCover, .Change = 0, .Shape = -0.01});
}

// The highest point is the smallest y. The start value is larger than any pixel position, and an
// empty list returns it.
int HighestPointOf(const std::vector<DrawOp>& polygons) {
    int top = 1 << 30;
    for (const DrawOp& op : polygons)
        for (const TPoint& p : op.Points)
            top = std::min(top, p.Y);
    return top;
}

// The weed-free canopy is a black line of width 2 with one segment a day, so the count is 80 when
// it is drawn and 0 when it is not.
int BlackLineCount(const Image& image) {
    int n = 0;
    for (const DrawOp& op : test::OpsOf(image, DrawKind::LineTo))
        if (op.Pen.Color == clBlack && op.Pen.Width == 2) ++n;
    return n;
}

} // namespace

TEST(PlotFertilityWeedCanopyCover, WalksFollowWeedsAndFertilityStress) {
    // The global crop gets the CCx of SownCrop, so that it agrees with the cycle handed to the
    // plot.
    Crop.CCx = 0.8;
    {
        SCOPED_TRACE("no weeds: grey reference, no lime, the crop in green and the weed-free line");
        Chart chart(417, 154);
        PlotCropAndWeeds(chart.image, 0, 0);
        EXPECT_EQ(Polygons(chart.image, clGray).size(), 80u);
        EXPECT_TRUE(Polygons(chart.image, clLime).empty());
        EXPECT_EQ(PointsOf(Polygons(chart.image, clGreen)), PointsOf(Polygons(chart.image, clGray)));
        EXPECT_EQ(BlackLineCount(chart.image), 80);
    }
    {
        SCOPED_TRACE("weeds without fertility stress: olive outline, lime total, green crop share below it");
        Chart chart(417, 154);
        PlotCropAndWeeds(chart.image, 30, 0);
        // The outline is made of silver polygons with an olive pen. The silver background is a
        // rectangle and is not picked up here.
        const auto outline = Polygons(chart.image, clSilver);
        ASSERT_EQ(outline.size(), 80u);
        EXPECT_EQ(outline[0].Pen.Color, clOlive);
        const auto total = Polygons(chart.image, clLime);
        const auto crop = Polygons(chart.image, clGreen);
        ASSERT_EQ(total.size(), 80u);
        ASSERT_EQ(crop.size(), 80u);
        // The crop's share must be visibly lower than the total: more than 10 pixels on day 41.
        EXPECT_GT(crop[40].Points[2].Y, total[40].Points[2].Y + 10); // the crop has 70 % of the cover
        EXPECT_EQ(BlackLineCount(chart.image), 80);
    }
    {
        SCOPED_TRACE("weeds with fertility stress: no weed-free line");
        Chart chart(417, 154);
        // Weeds together with a fertility level of 10: with both stresses present the black line
        // is left out.
        PlotCropAndWeeds(chart.image, 30, 10);
        EXPECT_EQ(BlackLineCount(chart.image), 0);
    }
}

// Weeds that decrease in mid-season leave the canopy they widened: the crop's own share of it stays within
// its CCx, as the run takes it, however much the weeds fall (at -20 % and -50 % on sparse crops too).
TEST(PlotFertilityWeedCanopyCover, DecreasingWeedsLeaveTheCropWithinItsCCx) {
    // CCx is a fraction, while the weed cover and its change in mid-season are percentages; -100
    // makes the weeds vanish.
    struct Case {
        double CCx;
        int cover, change;
    };
    for (const Case& k : {Case{0.8, 50, -100}, Case{0.8, 30, -100}, Case{0.3, 50, -50}, Case{0.3, 60, -20}}) {
        SCOPED_TRACE(std::to_string(k.CCx) + " CCx, " + std::to_string(k.cover) + " % weeds changing by " +
                     std::to_string(k.change) + " %");
        // CCx is set in the global crop and in the cycle handed over, as the two have to agree.
        Crop.CCx = k.CCx;
        CanopyCycle crop = SownCrop;
        crop.CCx = k.CCx;
        Chart chart(417, 154);
        PlotFertilityWeedCanopyCover(chart.image, crop, Temperatures,
                                     {.Level = 0, .Effects = {}, .L12SF = 30, .Ratio = 1.0},
                                     {.Cover = k.cover, .Change = k.change, .Shape = -0.01});
        const auto total = Polygons(chart.image, clLime);
        const auto own = Polygons(chart.image, clGreen);
        ASSERT_EQ(own.size(), 80u);
        ASSERT_EQ(total.size(), 80u);
        // The pixel level of the crop's own maximum: 42 for a CCx of 0.8 and 112 for 0.3.
        const int ccxLevel = test::Px((1.1 - k.CCx) * 140);
        // Without a total above CCx the bounds checked below would hold trivially, so the case
        // must first prove that the weeds widen the canopy.
        ASSERT_LT(HighestPointOf(total), ccxLevel) << "the weeds widen the canopy beyond the crop's CCx";
        // Each corner is checked, not just the tops, so that the start of a day cannot exceed CCx
        // either.
        for (size_t day = 0; day < own.size(); ++day)
            for (const TPoint& p : own[day].Points)
                EXPECT_GE(p.Y, ccxLevel) << "day " << day + 1;
        // Where the weeds have gone, the crop holds its whole CCx.
        EXPECT_EQ(HighestPointOf(own), ccxLevel);
    }
    // Puts back the value the loop changed, for the tests that follow.
    Crop.CCx = 0.8;
}

// The first simulation day is 120 and the first crop day 100, so days 1 to 20 lie before the
// simulation and day 21 is the first one inside it.
TEST(PlotIniCondCanopyCover, DaysBeforeTheSimulationAreGrey) {
    Crop.CCx = 0.8;
    Chart chart(417, 154);
    // The simulation starts on the 21st day of the cropping period.
    PlotIniCondCanopyCover(chart.image, {.FirstCropDay = 100, .FirstSimDay = 120}, SownCrop, Temperatures,
                           {.Level = 0, .Effects = {}, .L12SF = 30, .Ratio = 1.0},
                           {.Cover = 0, .Change = 0, .Shape = -0.01});
    EXPECT_EQ(Polygons(chart.image, clOlive).size(), 80u);
    std::vector<DrawOp> cropDays;
    // Selects by the green pen, which all days of the crop share; the fill is what changes when
    // the simulation starts.
    for (const DrawOp& op : test::OpsOf(chart.image, DrawKind::Polygon))
        if (op.Pen.Color == clGreen) cropDays.push_back(op);
    ASSERT_EQ(cropDays.size(), 80u);
    // Index 19 is day 20, the last one before the simulation, and index 20 is its first day.
    EXPECT_EQ(cropDays[19].Brush.Color, clGray);
    EXPECT_EQ(cropDays[20].Brush.Color, clGreen);
    EXPECT_EQ(BlackLineCount(chart.image), 0);
}

// ---- Root zone ----

namespace {

// Sets up two horizons in the global soil. A first layer thinner than 2.0 m lies on one that roots
// cannot enter, so 0.8 gives a barrier at 0.8 m; with 3.0 both layers are open and nothing holds
// back the roots of these tests.
void OpenProfile(double penetrableDepth) {
    SoilProfile.HorizonCount = 2;
    SoilHorizons[0].Thickness = penetrableDepth;
    SoilHorizons[0].Penetrability = 100;
    SoilHorizons[1].Thickness = 3.0;
    SoilHorizons[1].Penetrability = penetrableDepth < 2.0 ? 0 : 100;
}

// Emergence day 5, maximum rooting day 50, maturity day 80 in calendar days; shape 15.
RootExpansion RootsOf(double Zmin, double Zmax) {
    return {.L0 = 5, .Lx = 50, .DaysToMaturity = 80, .Zmin = Zmin, .Zmax = Zmax, .Shape = 15};
}

// The pen width tells the fronts apart: 4 is the front of the actual root zone, and a restrictive
// layer brings a second line of width 1.
std::vector<DrawOp> Fronts(const Image& image, int width) {
    std::vector<DrawOp> out;
    for (const DrawOp& op : test::OpsOf(image, DrawKind::LineTo))
        if (op.Pen.Color == clBlack && op.Pen.Width == width) out.push_back(op);
    return out;
}

} // namespace

// The chart runs from the surface at the top to 1.0 m at the bottom, 150 pixels, so the front goes
// from 0.3 m at y = 45 down to 150.
TEST(PlotRootZone, UnrestrictedRootsGrowToZmaxWithAThickFront) {
    OpenProfile(3.0);
    Chart chart(417, 150);
    PlotRootZone(chart.image, RootsOf(0.3, 1.0), Temperatures);
    ExpectSilverBackground(chart.image);
    const auto front = Fronts(chart.image, 4);
    ASSERT_EQ(front.size(), 80u);
    EXPECT_EQ(front.front().Points[0], (TPoint{0, 45})); // Zmin 0.3 m of a 1.0 m scale
    EXPECT_EQ(front.back().Points[1], (TPoint{417, 150}));
    std::vector<DrawOp> zone;
    // The root zone is a column of olive rectangles, one a day, whose lower edge is the rooting
    // depth.
    for (const DrawOp& op : test::OpsOf(chart.image, DrawKind::Rectangle))
        if (op.Brush.Color == clOlive) zone.push_back(op);
    ASSERT_EQ(zone.size(), 80u);
    EXPECT_EQ(zone.back().Points[1].Y, 150);
    // The plot works out its own limit for the roots and must leave the one stored with the soil
    // as it was.
    EXPECT_FLOAT_EQ(SoilProfile.ProfileRootLimit, ModelState{}.SoilProfile.ProfileRootLimit)
        << "the soil is the soil";
    EXPECT_DOUBLE_EQ(Simulation.SumGDD, ModelState{}.Simulation.SumGDD) << "the plot keeps its sum to itself";
}

// The layer at 0.8 m lies inside the 1.2 m scale, so grey shows how deep the roots would go
// without it and olive how deep they get: 0.8 / 1.2 x 150 = 100 pixels.
TEST(PlotRootZone, RestrictiveLayerShowsGreyExpansionAndOliveRestrictedZone) {
    OpenProfile(0.8);
    Chart chart(417, 150);
    PlotRootZone(chart.image, RootsOf(0.3, 1.2), Temperatures);
    std::vector<DrawOp> grey, olive;
    for (const DrawOp& op : test::OpsOf(chart.image, DrawKind::Rectangle)) {
        if (op.Brush.Color == clGray) grey.push_back(op);
        if (op.Brush.Color == clOlive) olive.push_back(op);
    }
    ASSERT_EQ(grey.size(), 80u);
    ASSERT_EQ(olive.size(), 80u);
    EXPECT_EQ(grey.back().Points[1].Y, 150);  // 1.2 m on a 1.2 m scale
    EXPECT_EQ(olive.back().Points[1].Y, 100); // held at 0.8 m
    // The restricted zone grows with the free one from Zmin until the layer holds it at 0.8 m.
    EXPECT_EQ(olive.front().Points[1].Y, 37); // 0.3 m (37.49999 in binary)
    // Day by day the restricted depth is the free depth cut off at the layer; the roots do not
    // slow down before they reach it.
    for (size_t i = 0; i < olive.size(); ++i)
        EXPECT_EQ(olive[i].Points[1].Y, std::min(grey[i].Points[1].Y, 100)) << "day " << i + 1;
    // Both fronts run through all 80 days, also while they still coincide.
    EXPECT_EQ(Fronts(chart.image, 1).size(), 80u);
    EXPECT_EQ(Fronts(chart.image, 4).size(), 80u);
    EXPECT_FLOAT_EQ(SoilProfile.ProfileRootLimit, ModelState{}.SoilProfile.ProfileRootLimit)
        << "the soil is the soil";
}

// With Zmin equal to Zmax the depth never changes, so a single rectangle stands for all days and
// the scale ends at 0.6 m.
TEST(PlotRootZone, NoExpansionIsOneBlockWithItsFront) {
    OpenProfile(3.0);
    Chart chart(417, 150);
    PlotRootZone(chart.image, RootsOf(0.6, 0.6), Temperatures);
    // The block covers the whole chart: nothing drawn under it is kept.
    const auto rects = test::OpsOf(chart.image, DrawKind::Rectangle);
    // The count includes the silver background, which is therefore not among the recorded
    // operations.
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].Points, (std::vector<TPoint>{{0, 0}, {417, 150}}));
    EXPECT_EQ(rects[0].Brush.Color, clOlive);
    const auto front = Fronts(chart.image, 4);
    ASSERT_EQ(front.size(), 1u);
    EXPECT_EQ(front[0].Points, (std::vector<TPoint>{{0, 150}, {417, 150}}));
}

// The simulation starts on crop day 110 - 100 + 1 = 11, so ten days are grey.
TEST(PlotRootZoneIniCond, DaysBeforeTheSimulationAreGrey) {
    OpenProfile(3.0);
    Chart chart(417, 150);
    PlotRootZoneIniCond(chart.image, {.FirstCropDay = 100, .FirstSimDay = 110}, RootsOf(0.3, 1.0),
                        Temperatures);
    std::vector<DrawOp> zone;
    // Keeps the daily columns, which start at the surface with a pen of width 0, and leaves out
    // the silver background.
    for (const DrawOp& op : test::OpsOf(chart.image, DrawKind::Rectangle))
        if (op.Pen.Width == 0 && op.Points[0].Y == 0 && op.Brush.Color != clSilver) zone.push_back(op);
    ASSERT_EQ(zone.size(), 80u);
    EXPECT_EQ(zone[9].Brush.Color, clGray);
    EXPECT_EQ(zone[10].Brush.Color, clOlive);
}

// ---- Water stress curves ----

TEST(PlotStressCurves, StomatalCurveHoldsJustBelowTheTopThenFallsStraight) {
    // At 200 by 100 pixels a percent of depletion is 2 pixels wide and a Ks of 0.01 is 1 pixel
    // high, which lets the points be read off directly.
    Chart chart(200, 100);
    PlotStressCurves(0, 2, chart.image, 0.6, 0.2, 0.6, 0.0, 0.7, 0.85);
    std::vector<DrawOp> curve;
    // The curve is the thick black line of width 6, with one segment for each percent of
    // depletion.
    for (const DrawOp& op : test::OpsOf(chart.image, DrawKind::LineTo))
        if (op.Pen.Width == 6 && op.Pen.Color == clBlack) curve.push_back(op);
    ASSERT_EQ(curve.size(), 100u);
    EXPECT_EQ(curve.front().Points[0], (TPoint{0, 0}));
    EXPECT_EQ(curve[59].Points[1], (TPoint{120, 1}));  // Ks 1 drawn at 0.99
    EXPECT_EQ(curve[79].Points[1], (TPoint{160, 50})); // halfway from 0.6 to 1.0
    EXPECT_EQ(curve[99].Points[1], (TPoint{200, 100}));
    // Without adjustment the band bars of the three demands coincide.
    std::vector<DrawOp> dark, light;
    // The band for low demand is maroon and the one for high demand red; each is built from 100
    // bars.
    for (const DrawOp& op : test::OpsOf(chart.image, DrawKind::Rectangle)) {
        if (op.Brush.Color == clMaroon) dark.push_back(op);
        if (op.Brush.Color == clRed) light.push_back(op);
    }
    ASSERT_EQ(dark.size(), 100u);
    EXPECT_EQ(PointsOf(dark), PointsOf(light));
}

// With the adjustment on, the thresholds move with the evaporative demand and open a band around
// the curve. At full depletion Ks is 0 for either demand, so the two edges meet in the last bar.
TEST(PlotStressCurves, AdjustmentOpensABandThatClosesAtTheRightEnd) {
    ProgramSettings.PAdjustFactorETo = 1.0;
    Chart chart(200, 100);
    PlotStressCurves(1, 1, chart.image, 0.5, 0.2, 0.6, 3.0, 0.7, 0.85);
    std::vector<DrawOp> dark, light;
    for (const DrawOp& op : test::OpsOf(chart.image, DrawKind::Rectangle)) {
        if (op.Brush.Color == clGreen) dark.push_back(op);
        if (op.Brush.Color == clLime) light.push_back(op);
    }
    ASSERT_EQ(dark.size(), 100u);
    ASSERT_EQ(light.size(), 100u);
    // Low demand (raised thresholds) keeps Ks higher, i.e. the bar top higher up.
    EXPECT_LT(dark[40].Points[0].Y, light[40].Points[0].Y);
    EXPECT_EQ(dark[99].Points, light[99].Points);

    SCOPED_TRACE("pollination is a straight black line only");
    PlotStressCurves(1, 4, chart.image, 0.5, 0.2, 0.6, 3.0, 0.7, 0.85);
    // The one rectangle left is the background, which also shows that the bars of the curve drawn
    // before are gone.
    EXPECT_EQ(test::OpsOf(chart.image, DrawKind::Rectangle).size(), 1u);
}

// The band's edges are the curves of a day of 1 and of 10 mm ETo: each threshold moved as a run moves it.
TEST(PlotStressCurves, TheBandIsTheCurveOfALowAndOfAHighDemandAsARunSeesThem) {
    // Repeats the check with a doubled adjustment factor, so that the band must follow the program
    // setting and not a fixed shift.
    for (double factor : {1.0, 2.0}) {
        SCOPED_TRACE(factor);
        ProgramSettings.PAdjustFactorETo = factor;
        Chart chart(200, 100);
        PlotStressCurves(1, 1, chart.image, 0.5, 0.2, 0.6, 3.0, 0.7, 0.85);
        std::vector<DrawOp> low, high;
        for (const DrawOp& op : test::OpsOf(chart.image, DrawKind::Rectangle)) {
            if (op.Brush.Color == clGreen) low.push_back(op);
            // Silver in brush and pen marks the bars that cover the area above the high-demand
            // curve.
            if (op.Brush.Color == clSilver && op.Pen.Color == clSilver) high.push_back(op);
        }
        ASSERT_EQ(low.size(), 100u);
        // At least 100 are needed, as the next step counts back 100 from the end of the list.
        ASSERT_GE(high.size(), 100u);
        high.erase(high.begin(), high.end() - 100); // the bars drawn last, over the silver background
        // Works out the expected bar top apart from the plot: both thresholds are moved for the
        // given ETo and held within 0 to 1, then Ks at a depletion of k percent is turned into a
        // pixel height.
        auto top = [factor](int k, double ETo) {
            auto moved = [&](double p) { return std::clamp(PAdjustedForETo(p, ETo, factor), 0.0, 1.0); };
            return test::Px((1.0 - StressCoefficient(k / 100.0, moved(0.2), moved(0.6), 3.0)) * 100);
        };
        for (int k = 1; k <= 100; ++k) {
            // Takes the smaller y of the two corners, so the check does not depend on which corner
            // a bar was drawn from.
            EXPECT_EQ(std::min(low[k - 1].Points[0].Y, low[k - 1].Points[1].Y), top(k, 1.0)) << "low, " << k;
            EXPECT_EQ(std::min(high[k - 1].Points[0].Y, high[k - 1].Points[1].Y), top(k, 10.0))
                << "high, " << k;
        }
    }
    // The factor is a program setting shared between tests and goes back to 1.0.
    ProgramSettings.PAdjustFactorETo = 1.0;
}

// ---- Canopy during yield formation ----

TEST(PlotYieldFormationCanopy, StretchesTheCycleFromFloweringToMaturity) {
    // Flowering on day 40 and maturity on day 80 leave 40 days on 400 pixels, so a day is 10
    // pixels wide and the first one spans 0 to 10.
    Chart chart(400, 154);
    PlotYieldFormationCanopy(chart.image, SownCrop, Temperatures, 40, rep_EffectStress{});
    const auto green = Polygons(chart.image, clGreen);
    ASSERT_EQ(green.size(), 40u);
    EXPECT_EQ(green.front().Points[0], (TPoint{0, 154}));
    EXPECT_EQ(green.front().Points[1], (TPoint{10, 154}));
    EXPECT_EQ(green.back().Points[1], (TPoint{400, 154}));

    SCOPED_TRACE("flowering at maturity: background only");
    // Flowering on day 80 leaves a period of no days. The same image is used again, so the first
    // plot must be gone as well.
    PlotYieldFormationCanopy(chart.image, SownCrop, Temperatures, 80, rep_EffectStress{});
    EXPECT_EQ(chart.image.Picture.Ops.size(), 1u);
}
