// What the climate pictures mean: bars of small hand-made series at their computed positions and
// colours, the axis tops with their grid labels, the daily lines of 10-daily and monthly series, the CO2
// bars with the reference line, and the month or year marks under a series.
#include "climate/windows/GraphClim.h"
#include "support/DataFiles.h"
#include "support/DisplayList.h"

#include "core/ClimProcessing.h"
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "support/ProgramFolder.h"
#include "ui/Controls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace ui;

namespace {

// The rectangles after the face, each as left, top, right, bottom.
std::vector<TRect> Bars(const Image& image, TColor brush) {
    std::vector<TRect> out;
    const auto rects = test::OpsOf(image, DrawKind::Rectangle);
    for (size_t i = 1; i < rects.size(); ++i)
        if (rects[i].Brush.Color == brush)
            out.push_back(
                {rects[i].Points[0].X, rects[i].Points[0].Y, rects[i].Points[1].X, rects[i].Points[1].Y});
    return out;
}

// The horizontal lines across the whole data area (from `left`), by their height.
std::vector<DrawOp> Across(const Image& image, int left) {
    std::vector<DrawOp> out;
    for (const DrawOp& op : test::OpsOf(image, DrawKind::LineTo))
        if (op.Points[0].X == left && op.Points[1].X == image.Width && op.Points[0].Y == op.Points[1].Y)
            out.push_back(op);
    return out;
}

// The polyline pieces in red: each starts at the MoveTo before its first LineTo.
std::vector<std::vector<TPoint>> RedLines(const Image& image) {
    std::vector<std::vector<TPoint>> lines;
    for (const DrawOp& op : image.Picture.Ops) {
        if (op.Pen.Color != clRed) continue;
        if (op.Kind == DrawKind::MoveTo) lines.push_back({op.Points[0]});
        if (op.Kind == DrawKind::LineTo) lines.back().push_back(op.Points[1]);
    }
    return lines;
}

// The window face over the whole image, then the navy frame of the data area right of the label margin.
void ExpectFrame(const Image& image, int left) {
    ASSERT_GE(image.Picture.Ops.size(), 2u);
    const DrawOp& face = image.Picture.Ops[0];
    EXPECT_EQ(face.Kind, DrawKind::Rectangle);
    EXPECT_EQ(face.Points, (std::vector<TPoint>{{0, 0}, {image.Width, image.Height}}));
    EXPECT_EQ(face.Brush.Color, clBtnFace);
    EXPECT_EQ(face.Pen.Color, clBtnFace);
    const DrawOp& frame = image.Picture.Ops[1];
    EXPECT_EQ(frame.Kind, DrawKind::Rectangle);
    EXPECT_EQ(frame.Points, (std::vector<TPoint>{{left, 0}, {image.Width, image.Height}}));
    EXPECT_EQ(frame.Brush.Color, clBtnFace);
    EXPECT_EQ(frame.Pen.Color, clNavy);
}

int TextWidth(const DrawOp& text) {
    return ui::App().CurrentDriver().TextWidth(text.Font, text.Text);
}

// The values of the scale (every text but the teal unit) are written bare in the margin left of the data
// area, each centred on the grid line of its value and within the image; nothing of the data (a bar, a
// line, the daily course) reaches into the margin, so no label lies over the data nor the data over a label.
void ExpectScaleBesideTheData(const Image& image, int left) {
    ASSERT_GT(left, 0);
    const auto lines = test::OpsOf(image, DrawKind::LineTo);
    int labels = 0;
    for (const DrawOp& t : test::OpsOf(image, DrawKind::TextOut)) {
        if (t.Font.Color == clTeal) continue;
        ++labels;
        SCOPED_TRACE(t.Text);
        EXPECT_EQ(t.Brush.Style, bsClear) << "written bare";
        EXPECT_GE(t.Points[0].X, 0);
        EXPECT_LT(t.Points[0].X + TextWidth(t), left) << "the label reaches into the data area";
        EXPECT_GE(t.Points[0].Y, 0);
        const int height = ui::App().CurrentDriver().TextHeight(t.Font);
        EXPECT_LE(t.Points[0].Y + height, image.Height);
        const bool onItsLine = std::any_of(lines.begin(), lines.end(), [&](const DrawOp& l) {
            return l.Points[0].Y == l.Points[1].Y && l.Points[0].Y >= t.Points[0].Y &&
                   l.Points[0].Y <= t.Points[0].Y + height;
        });
        EXPECT_TRUE(onItsLine) << "beside its grid line";
    }
    EXPECT_GT(labels, 0);
    const auto& ops = image.Picture.Ops;
    for (size_t i = 2; i < ops.size(); ++i) {
        if (ops[i].Kind == DrawKind::TextOut) continue;
        for (const TPoint& p : ops[i].Points)
            EXPECT_GE(p.X, left) << "operation " << i << " draws in the label margin";
    }
}

// Kind codes of the file: 1 daily, 2 10-daily, 3 monthly.
void UseRain(test::ProgramFolder& folder, int kindCode, int day, int month, int year,
             const std::vector<std::string>& records) {
    folder.Write("DATA/Test.PLU", test::SeriesText("series", kindCode, day, month, year, records));
    RainFile = "Test.PLU";
    RainFileFull = DataPath + RainFile;
    LoadClimateHeader(RainFileFull, RainDescription, RainRecord);
}

void UseTemperature(test::ProgramFolder& folder, int kindCode, int month, int year,
                    const std::vector<std::string>& records) {
    folder.Write("DATA/Test.Tnx", test::SeriesText("series", kindCode, 1, month, year, records));
    TemperatureFile = "Test.Tnx";
    TemperatureFileFull = DataPath + TemperatureFile;
    LoadClimateHeader(TemperatureFileFull, TemperatureDescription, TemperatureRecord);
}

struct Picture {
    Image image{nullptr, "Plot"};
    Picture(int w, int h) { image.SetBounds(0, 0, w, h); }
};

} // namespace

// ---- Rain and ETo ----

TEST(PlotRainEToData, DailyRainBarsStandOnTheAxisOfTheFirstLadderValueAboveTheLargestPlusOne) {
    test::ProgramFolder folder;
    UseRain(folder, 1, 1, 1, 2000, {"1.0", "23.4", "0.0", "5.0"});
    Picture p(180, 50);
    double axis = AutomaticClimAxis;
    const int left = PlotRainEToData(RainFileFull, p.image, true, false, axis);
    EXPECT_EQ(axis, 25.0); // 23.4 + 1 = 24.4
    ExpectFrame(p.image, left);
    const auto texts = test::OpsOf(p.image, DrawKind::TextOut);
    ASSERT_EQ(texts.size(), 5u);
    // The margin holds the widest of the values and the unit, with a gap on each side.
    EXPECT_EQ(left, std::max(TextWidth(texts[3]), TextWidth(texts[4])) + 8);
    // One bar per record over a quarter of the data area, from its height down to the bottom.
    const auto x = [&](double share) { return left + test::Px(share * (180 - left)); };
    EXPECT_EQ(Bars(p.image, clBlue), (std::vector<TRect>{{x(0), 48, x(0.25), 50},
                                                         {x(0.25), 3, x(0.5), 50},
                                                         {x(0.5), 50, x(0.75), 50},
                                                         {x(0.75), 40, x(1), 50}}));
    EXPECT_EQ(test::OpsOf(p.image, DrawKind::Rectangle)[2].Pen.Color, clNavy);
    // Grid at fifths of the axis, dotted black, with navy labels beside the lines.
    const auto grid = Across(p.image, left);
    ASSERT_EQ(grid.size(), 4u);
    EXPECT_EQ(grid[0].Points[0].Y, 40);
    EXPECT_EQ(grid[3].Points[0].Y, 10);
    EXPECT_EQ(grid[0].Pen.Style, psDot);
    EXPECT_EQ(texts[0].Text, "5 mm");
    EXPECT_EQ(texts[0].Font.Color, clNavy);
    EXPECT_EQ(texts[3].Text, "20 mm");
    ExpectScaleBesideTheData(p.image, left);
    EXPECT_EQ(texts[4].Text, "mm/day");
    EXPECT_EQ(texts[4].Points[0], (TPoint{left - 4 - TextWidth(texts[4]), 4})) << "in the margin";
    EXPECT_EQ(texts[4].Font.Color, clTeal);
    EXPECT_EQ(texts[4].Font.Style, static_cast<unsigned>(fsBold));
    EXPECT_TRUE(RedLines(p.image).empty()) << "a daily series has no daily line";
    // Drawn again: the picture starts afresh.
    const size_t ops = p.image.Picture.Ops.size();
    PlotRainEToData(RainFileFull, p.image, true, true, axis);
    EXPECT_EQ(p.image.Picture.Ops.size(), ops);
}

// A bar up to the top of the axis: the unit stands in the margin, clear of the bars and of the values.
TEST(PlotRainEToData, TheUnitStandsInTheMarginAboveTheValuesWhereNoBarReachesIt) {
    test::ProgramFolder folder;
    for (int language : {0, 1}) {
        Language = language;
        UseRain(folder, 1, 1, 1, 2000, {"23.4", "2.0"}); // on an axis of 25
        Picture p(520, 240);
        double axis = AutomaticClimAxis;
        const int left = PlotRainEToData(RainFileFull, p.image, true, false, axis);
        const auto texts = test::OpsOf(p.image, DrawKind::TextOut);
        ASSERT_EQ(texts.size(), 5u);
        const DrawOp& unit = texts[4];
        EXPECT_EQ(unit.Text, language == 1 ? "mm/jour" : "mm/day");
        const int height = ui::App().CurrentDriver().TextHeight(unit.Font);
        EXPECT_GE(unit.Points[0].X, 0);
        EXPECT_LE(unit.Points[0].X + TextWidth(unit), left) << "the unit reaches into the data area";
        EXPECT_LE(Bars(p.image, clBlue)[0].Top, unit.Points[0].Y + height) << "the tall bar is level with it";
        for (size_t i = 0; i < 4; ++i)
            EXPECT_LE(unit.Points[0].Y + height, texts[i].Points[0].Y) << "over the value " << texts[i].Text;
        ExpectScaleBesideTheData(p.image, left);
    }
}

// Over the data the scale stays readable: grid lines come after every bar, the values beside the data area
// where no bar reaches them, and a year of daily bars is filled without outlines (side by side they would be
// one block).
TEST(PlotRainEToData, GridOverTheBarsAndItsValuesBesideThem) {
    test::ProgramFolder folder;
    std::vector<std::string> year;
    for (int d = 0; d < 366; ++d)
        year.push_back(d % 5 == 0 ? "30.0" : "2.0");
    UseRain(folder, 1, 1, 1, 2000, year);
    Picture p(600, 240);
    double axis = AutomaticClimAxis;
    const int left = PlotRainEToData(RainFileFull, p.image, true, false, axis);
    ExpectScaleBesideTheData(p.image, left);
    const auto& ops = p.image.Picture.Ops;
    size_t lastBar = 0, bars = 0;
    for (size_t i = 0; i < ops.size(); ++i)
        if (ops[i].Kind == DrawKind::Rectangle && ops[i].Brush.Color == clBlue) {
            lastBar = i;
            ++bars;
            EXPECT_EQ(ops[i].Pen.Style, psClear) << "bar " << bars;
        }
    ASSERT_EQ(bars, 366u);
    int labels = 0, lines = 0;
    for (size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].Kind == DrawKind::TextOut && ops[i].Text.ends_with(" mm")) ++labels;
        if (ops[i].Kind == DrawKind::LineTo && ops[i].Pen.Style == psDot) {
            ++lines;
            EXPECT_GT(i, lastBar);
        }
    }
    EXPECT_EQ(labels, 4);
    EXPECT_EQ(lines, 4);
}

// Eight years of daily rain in a picture a few hundred pixels wide: each column stands for several days and
// shows the wettest of them, so no heavy rain is lost between the columns and none is drawn higher than it
// fell.
TEST(PlotRainEToData, AColumnOfSeveralDaysShowsTheLargestOfThem) {
    test::ProgramFolder folder;
    std::vector<double> rain;
    for (int d = 0; d < 2922; ++d)
        rain.push_back(d % 97 == 13 ? 30.0 + d % 9 : (d * 37 % 113) / 10.0);
    std::vector<std::string> records;
    for (double r : rain)
        records.push_back(rt::FormatReal(r, 6, 1));
    UseRain(folder, 1, 1, 1, 1992, records);
    Picture p(420, 200);
    double axis = AutomaticClimAxis;
    const int left = PlotRainEToData(RainFileFull, p.image, true, false, axis);
    const auto bars = Bars(p.image, clBlue);
    ASSERT_FALSE(bars.empty());
    EXPECT_EQ(bars.front().Left, left);
    EXPECT_EQ(bars.back().Right, 420);
    const int n = static_cast<int>(rain.size());
    const auto columnOf = [&](int record) {
        return left + test::Px(static_cast<double>(record) / n * (420 - left));
    };
    const auto topOf = [&](double mm) { return test::Px((1.0 - mm / axis) * 200); };
    int record = 0;
    for (size_t b = 0; b < bars.size(); ++b) {
        SCOPED_TRACE(b);
        EXPECT_LT(bars[b].Left, bars[b].Right) << "a bar of no width shows nothing";
        if (b > 0) EXPECT_EQ(bars[b].Left, bars[b - 1].Right) << "side by side";
        EXPECT_EQ(bars[b].Bottom, 200);
        double largest = 0.0;
        // A record belongs to the bar its left edge lies in; those at the right edge to the last bar.
        for (; record < n && (columnOf(record) < bars[b].Right || b + 1 == bars.size()); ++record)
            largest = std::max(largest, rain[static_cast<size_t>(record)]);
        EXPECT_EQ(bars[b].Top, topOf(largest));
    }
    EXPECT_EQ(record, n);
    const auto highest = std::min_element(bars.begin(), bars.end(),
                                          [](const TRect& a, const TRect& b) { return a.Top < b.Top; });
    EXPECT_EQ(highest->Top, topOf(38.0));
}

TEST(PlotRainEToData, AutomaticAxisFollowsTheLadder) {
    test::ProgramFolder folder;
    struct Case {
        const char* Largest;
        double Axis;
        const char* FirstLabel;
    } cases[] = {{"24.5", 50.0, "10 mm"},
                 {"0.3", 2.5, "0.5 mm"},
                 {"0.0", 1.0, "0.2 mm"},
                 {"98.0", 100.0, "20 mm"},
                 {"150.0", 250.0, "50 mm"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Largest);
        UseRain(folder, 1, 1, 1, 2000, {"0.0", c.Largest});
        Picture p(100, 50);
        double axis = AutomaticClimAxis;
        PlotRainEToData(RainFileFull, p.image, true, false, axis);
        EXPECT_EQ(axis, c.Axis);
        EXPECT_EQ(test::TextsOf(p.image)[0], c.FirstLabel);
    }
}

TEST(PlotRainEToData, TenDailyRainWithItsDailyLineIsDrawnPerDayInGreyUnderTheRedLine) {
    test::ProgramFolder folder;
    // July 2000: 10, 10 and 11 days.
    UseRain(folder, 2, 1, 7, 2000, {"85.0", "20.0", "44.0"});
    Picture p(200, 100);
    double axis = AutomaticClimAxis;
    const int left = PlotRainEToData(RainFileFull, p.image, true, true, axis);
    ExpectScaleBesideTheData(p.image, left);
    const int W = 200 - left;
    EXPECT_EQ(axis, 25.0); // 85 / 10 + 3 + 1 = 12.5
    const auto grey = Bars(p.image, clGray);
    ASSERT_EQ(grey.size(), 3u);
    EXPECT_EQ(grey[0], (TRect{left, -240, left + test::Px(W / 3.0), 100}))
        << "85 mm reaches far above the per-day axis";
    EXPECT_EQ(grey[1], (TRect{left + test::Px(W / 3.0), 20, left + test::Px(2 * W / 3.0), 100}));
    EXPECT_TRUE(Bars(p.image, clBlue).empty());
    const DrawOp bar = test::OpsOf(p.image, DrawKind::Rectangle)[2];
    EXPECT_EQ(bar.Pen.Color, clBlack);
    EXPECT_EQ(bar.Pen.Style, psDot);

    // The red line: one point per day in the middle of its day, at the daily rain of the decade spread.
    const auto lines = RedLines(p.image);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 31u);
    rep_SimulationEventsDbl table{};
    const int first = DateToDayNumber(1, 7, 2000);
    for (int k = 0; k < 31; ++k) {
        if (k % 10 == 0 && k < 30) SpreadDecadeRain(first + k, table);
        double v = 0.0;
        for (const rep_DayEventDbl& e : table)
            if (e.DayNr == first + k) {
                v = e.Param;
                break;
            }
        EXPECT_EQ(lines[0][static_cast<size_t>(k)],
                  (TPoint{left + test::Px((k + 0.5) / 31 * W), test::Px((1 - v / 25.0) * 100)}))
            << "day " << k + 1;
    }
    const DrawOp red = test::OpsOf(p.image, DrawKind::LineTo).front();
    EXPECT_EQ(red.Pen.Width, 2);
    EXPECT_EQ(test::TextsOf(p.image).back(), "mm/day");
}

TEST(PlotRainEToData, RainTotalsWithoutTheDailyLineNameTheirPeriodAsUnit) {
    test::ProgramFolder folder;
    struct Case {
        int KindCode;
        int Language;
        const char* Unit;
    } cases[] = {{2, 0, "mm/decade"}, {2, 1, "mm/décade"}, {3, 0, "mm/month"}, {3, 1, "mm/mois"}};
    for (const Case& c : cases) {
        Language = c.Language;
        UseRain(folder, c.KindCode, 1, 1, 2001, {"40.0", "12.0"});
        Picture p(100, 50);
        double axis = AutomaticClimAxis;
        PlotRainEToData(RainFileFull, p.image, true, false, axis);
        EXPECT_EQ(axis, 50.0);
        EXPECT_EQ(test::TextsOf(p.image).back(), c.Unit);
        EXPECT_EQ(Bars(p.image, clBlue).size(), 2u);
        EXPECT_TRUE(RedLines(p.image).empty());
    }
}

TEST(PlotRainEToData, MonthlyEToLineFollowsTheEToSpreadAndItsUnitIsPerDay) {
    test::ProgramFolder folder;
    folder.Write("DATA/Test.ETo", test::SeriesText("series", 3, 1, 1, 2001, {"2.0", "3.0", "4.5"}));
    EToFile = "Test.ETo";
    EToFileFull = DataPath + EToFile;
    LoadClimateHeader(EToFileFull, EToDescription, EToRecord);
    Picture p(90, 100);
    double axis = AutomaticClimAxis;
    PlotRainEToData(EToFileFull, p.image, false, true, axis);
    EXPECT_EQ(axis, 10.0) << "ETo is per day: no per-day conversion";
    EXPECT_EQ(Bars(p.image, clBlue).size(), 3u);
    const auto lines = RedLines(p.image);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 31u + 28u + 31u);
    rep_SimulationEventsDbl table{};
    SpreadMonthETo(DateToDayNumber(1, 2, 2001), table);
    EXPECT_EQ(lines[0][31 + 14].Y, test::Px((1 - table[14].Param / 10.0) * 100)) << "15 February";
    EXPECT_EQ(test::TextsOf(p.image).back(), "mm/day");
}

TEST(PlotRainEToData, AGivenAxisIsKeptAndNoAxisLeavesOnlyFrameAndGrid) {
    test::ProgramFolder folder;
    UseRain(folder, 2, 1, 1, 2001, {"30.0", "10.0"});
    Picture p(100, 50);
    double axis = 40.0;
    int left = PlotRainEToData(RainFileFull, p.image, true, true, axis);
    EXPECT_EQ(axis, 40.0);
    EXPECT_EQ(Bars(p.image, clGray)[1],
              (TRect{left + test::Px((100 - left) / 2.0), test::Px(50 * 0.75), 100, 50}));
    EXPECT_EQ(test::TextsOf(p.image)[0], "8 mm");
    for (double none : {0.0, -3.0}) {
        axis = none;
        left = PlotRainEToData(RainFileFull, p.image, true, true, axis);
        EXPECT_EQ(axis, none);
        EXPECT_EQ(test::OpsOf(p.image, DrawKind::Rectangle).size(), 2u) << "only the face and the frame";
        EXPECT_TRUE(RedLines(p.image).empty());
        EXPECT_EQ(Across(p.image, left).size(), 4u);
    }
}

TEST(PlotRainEToData, AFileWithoutRecordsDrawsFrameAndGridAndAMissingFileIsNamed) {
    test::ProgramFolder folder;
    UseRain(folder, 2, 1, 1, 2001, {});
    Picture p(100, 50);
    double axis = AutomaticClimAxis;
    const int left = PlotRainEToData(RainFileFull, p.image, true, true, axis);
    EXPECT_EQ(axis, 5.0); // 0 / 10 + 3 + 1
    ExpectFrame(p.image, left);
    EXPECT_EQ(test::OpsOf(p.image, DrawKind::Rectangle).size(), 2u);
    EXPECT_EQ(Across(p.image, left).size(), 4u);
    EXPECT_TRUE(RedLines(p.image).empty());

    axis = AutomaticClimAxis;
    try {
        PlotRainEToData(DataPath + "Gone.PLU", p.image, true, false, axis);
        FAIL() << "a missing file must raise";
    } catch (const rt::InOutError& e) {
        EXPECT_NE(e.FileName().find("Gone.PLU"), std::string::npos);
    }
}

// ---- Air temperature ----

TEST(PlotTemperatureData, BarsAboutTheZeroLineWithTheLongerBarUnderneath) {
    test::ProgramFolder folder;
    // Tmin, Tmax: from -8 to 31.4 °C gives A = 50 with one fifth below zero (-10 .. 50).
    UseTemperature(folder, 1, 1, 2000, {"  -3.2  10.0", "   5.0  31.4", "  -8.0  -2.0"});
    Picture p(130, 60);
    const int left = PlotTemperatureData(TemperatureFileFull, p.image, false);
    ExpectFrame(p.image, left);
    ExpectScaleBesideTheData(p.image, left);
    // y(T) = 50 - T, the zero line at 50; three records over the data area.
    const auto rects = test::OpsOf(p.image, DrawKind::Rectangle);
    ASSERT_EQ(rects.size(), 8u);
    const int x1 = left + test::Px((130 - left) / 3.0), x2 = left + test::Px(2 * (130 - left) / 3.0);
    struct Bar {
        TColor Colour;
        TRect Box;
    } expected[] = {{clBlue, {left, 40, x1, 50}}, {clNavy, {left, 50, x1, 53}}, // on both sides: Tmax first
                    {clBlue, {x1, 19, x2, 50}},   {clNavy, {x1, 45, x2, 50}},   // Tmax reaches farther
                    {clNavy, {x2, 50, 130, 58}},  {clBlue, {x2, 50, 130, 52}}}; // Tmin reaches farther
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const DrawOp& r = rects[i + 2];
        EXPECT_EQ(r.Brush.Color, expected[i].Colour);
        EXPECT_EQ(r.Pen.Color, expected[i].Colour);
        EXPECT_EQ((TRect{r.Points[0].X, r.Points[0].Y, r.Points[1].X, r.Points[1].Y}), expected[i].Box);
    }
    // Six divisions of 10 °C: the lowest line is the solid zero line.
    const auto grid = Across(p.image, left);
    ASSERT_EQ(grid.size(), 5u);
    EXPECT_EQ(grid[0].Points[0].Y, 50);
    EXPECT_EQ(grid[0].Pen.Style, psSolid);
    EXPECT_EQ(grid[0].Pen.Width, 3);
    EXPECT_EQ(grid[1].Points[0].Y, 40);
    EXPECT_EQ(grid[1].Pen.Style, psDot);
    EXPECT_EQ(test::TextsOf(p.image), (std::vector<std::string>{"0 °C", "10 °C", "20 °C", "30 °C", "40 °C"}));
}

TEST(PlotTemperatureData, AxesOfColdAndOfZeroSeriesAndOfNoRecords) {
    test::ProgramFolder folder;
    struct Case {
        const char* Name;
        std::vector<std::string> Records;
        std::vector<std::string> Labels;
        int ZeroLineY; // -1: no solid line
        int BarTop;    // top of the first Tmax bar
    } cases[] = {
        // -12 .. -1: A = 25 below zero, Max 0: five divisions, the zero line is the top edge.
        {"cold", {" -12.0  -1.0"}, {"-20 °C", "-15 °C", "-10 °C", "-5 °C"}, -1, 0},
        // Zeros only: the axis 0 .. 0.5 and bars of no height.
        {"zeros", {"   0.0   0.0", "   0.0   0.0"}, {"0.1 °C", "0.2 °C", "0.3 °C", "0.4 °C"}, -1, 100},
        {"none", {}, {"0.1 °C", "0.2 °C", "0.3 °C", "0.4 °C"}, -1, -1},
        // -0.4 .. 7: A = 10, one fifth below zero.
        {"mild",
         {"  -0.4   7.0"},
         {"0 °C", "2 °C", "4 °C", "6 °C", "8 °C"},
         83,
         test::Px(100 - 100 * 9.0 / 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        UseTemperature(folder, 1, 1, 2000, c.Records);
        Picture p(140, 100);
        const int left = PlotTemperatureData(TemperatureFileFull, p.image, true);
        ExpectFrame(p.image, left);
        ExpectScaleBesideTheData(p.image, left);
        EXPECT_EQ(test::TextsOf(p.image), c.Labels);
        int zeroY = -1;
        for (const DrawOp& l : Across(p.image, left))
            if (l.Pen.Style == psSolid) zeroY = l.Points[0].Y;
        EXPECT_EQ(zeroY, c.ZeroLineY);
        const auto tmax = Bars(p.image, clBlue);
        if (c.BarTop < 0)
            EXPECT_TRUE(tmax.empty());
        else
            EXPECT_EQ(tmax.at(0).Top, c.BarTop);
        EXPECT_TRUE(RedLines(p.image).empty()) << "a daily series has no daily lines";
    }
}

TEST(PlotTemperatureData, MonthlySeriesGetsTheDailyTminThenTmaxLine) {
    test::ProgramFolder folder;
    UseTemperature(folder, 3, 1, 2001, {"   2.0  10.0", "   4.0  14.0", "   8.0  19.0"});
    Picture p(190, 100);
    const int left = PlotTemperatureData(TemperatureFileFull, p.image, true);
    ExpectScaleBesideTheData(p.image, left);
    const int W = 190 - left;
    // 0 .. 25 in five divisions: y(T) = 100 - 4 T.
    const auto lines = RedLines(p.image);
    ASSERT_EQ(lines.size(), 2u);
    rep_SimulationEventsDbl tmin{}, tmax{};
    SpreadMonthTemperature(DateToDayNumber(1, 2, 2001), tmin, tmax);
    const size_t feb10 = 31 + 9;
    EXPECT_EQ(lines[0][feb10],
              (TPoint{left + test::Px((feb10 + 0.5) / 90 * W), test::Px((1 - tmin[9].Param / 25.0) * 100)}));
    EXPECT_EQ(lines[1][feb10],
              (TPoint{left + test::Px((feb10 + 0.5) / 90 * W), test::Px((1 - tmax[9].Param / 25.0) * 100)}));
    EXPECT_EQ(lines[0].size(), 90u);
    // Without the flag there is none.
    PlotTemperatureData(TemperatureFileFull, p.image, false);
    EXPECT_TRUE(RedLines(p.image).empty());
}

// ---- CO2 ----

namespace {

void UseCO2(test::ProgramFolder& folder, const std::string& rows) {
    folder.Write("DATA/Test.CO2", "test CO2\nYear  ppm\n\n" + rows);
    CO2File = "Test.CO2";
    CO2FileFull = DataPath + CO2File;
}

} // namespace

TEST(PlotCO2Data, YearlyBarsOnAnAxisOfWholeHundredsWithItsGridAndTheReferenceLine) {
    test::ProgramFolder folder;
    UseCO2(folder, "1990 338.7\n2000 370.0\n2010 415.2\n");
    Picture plot(300, 200), strip(300, 20);
    const int left = PlotCO2Data(1990, 2010, CO2FileFull, plot.image, strip.image);
    ExpectFrame(plot.image, left);
    ExpectScaleBesideTheData(plot.image, left);
    const auto x = [&](int years) { return left + test::Px(years / 21.0 * (300 - left)); };
    // 300 .. 500 ppm: one pixel per ppm.
    const auto bars = Bars(plot.image, clBlue);
    ASSERT_EQ(bars.size(), 21u);
    EXPECT_EQ(bars[0], (TRect{left, test::Px(200 - 38.7), x(1), 200}));
    EXPECT_EQ(bars[15], (TRect{x(15), test::Px(500 - (370.0 + 0.5 * 45.2)), x(16), 200}));
    EXPECT_EQ(bars[20], (TRect{x(20), test::Px(500 - 415.2), 300, 200}));
    // Grid every 20 ppm below the top, then the reference in cyan; the values 360 and 380, 9 and 11
    // pixels from the reference (less than a line of text), would lie under its label and are not written.
    const auto texts = test::OpsOf(plot.image, DrawKind::TextOut);
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[0].Text, "320 ppm");
    EXPECT_EQ(texts[1].Text, "340 ppm");
    EXPECT_EQ(texts[2].Text, "400 ppm");
    EXPECT_EQ(texts[6].Text, "480 ppm");
    EXPECT_EQ(texts[7].Text, "reference");
    EXPECT_EQ(texts[7].Font.Color, clBlue);
    const auto across = Across(plot.image, left);
    ASSERT_EQ(across.size(), 10u);
    EXPECT_EQ(across[0].Points[0].Y, 180);
    EXPECT_EQ(across[9].Points[0].Y, test::Px(500 - 369.41));
    EXPECT_EQ(across[9].Pen.Color, clAqua);
    EXPECT_EQ(across[9].Pen.Style, psSolid);
    // The strip: silver under the data area, a boundary between each two years.
    const DrawOp& frame = strip.image.Picture.Ops[1];
    EXPECT_EQ(frame.Brush.Color, clSilver);
    EXPECT_EQ(frame.Points[0].X, left);
    const auto marks = test::OpsOf(strip.image, DrawKind::LineTo);
    ASSERT_EQ(marks.size(), 20u);
    EXPECT_EQ(marks[0].Points, (std::vector<TPoint>{{x(1), 0}, {x(1), 20}}));
    EXPECT_EQ(marks[19].Points[0].X, x(20));

    Language = 1;
    const int frenchLeft = PlotCO2Data(2000, 2000, CO2FileFull, plot.image, strip.image);
    EXPECT_EQ(test::TextsOf(plot.image).back(), "référence");
    ExpectScaleBesideTheData(plot.image, frenchLeft);
    EXPECT_TRUE(test::OpsOf(strip.image, DrawKind::LineTo).empty()) << "a single year has no boundary";
}

TEST(PlotCO2Data, GridStepFollowsTheSpanOfTheAxis) {
    test::ProgramFolder folder;
    struct Case {
        const char* Rows;
        const char* FirstLabel;
        const char* LastLabel;
    } cases[] = {{"2000 320.0\n2010 680.0\n", "350 ppm", "650 ppm"},  // 300 .. 700
                 {"2000 300.0\n2010 700.0\n", "300 ppm", "600 ppm"},  // 200 .. 700
                 {"2000 310.0\n2010 500.0\n", "320 ppm", "480 ppm"}}; // 300 .. 500
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Rows);
        UseCO2(folder, c.Rows);
        // Tall enough that no grid value lies under the reference's label.
        Picture plot(110, 400), strip(110, 10);
        PlotCO2Data(2000, 2010, CO2FileFull, plot.image, strip.image);
        const auto texts = test::TextsOf(plot.image);
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts.front(), c.FirstLabel);
        EXPECT_EQ(texts[texts.size() - 2], c.LastLabel);
    }
}

TEST(PlotCO2Data, TheReferenceConcentrationIsCyanAndAlwaysWithinTheAxis) {
    test::ProgramFolder folder;
    UseCO2(folder, "1990 369.41\n2010 369.41\n");
    Picture plot(200, 100), strip(200, 10);
    PlotCO2Data(1995, 1999, CO2FileFull, plot.image, strip.image);
    EXPECT_EQ(Bars(plot.image, clAqua).size(), 5u);
    EXPECT_TRUE(Bars(plot.image, clBlue).empty());

    // Years not linked to a calendar year get the reference, above the first value of the default table.
    CO2File = "MaunaLoa.CO2";
    CO2FileFull = SimulPath + CO2File;
    const int left = PlotCO2Data(1901, 1901, CO2FileFull, plot.image, strip.image);
    const auto cyan = Bars(plot.image, clAqua);
    ASSERT_EQ(cyan.size(), 1u);
    EXPECT_EQ(cyan[0], (TRect{left, test::Px(100 - 100 * 169.41 / 200), 200, 100})) << "axis 200 .. 400";

    // Years beyond the table hold its last value, which the axis covers.
    UseCO2(folder, "1950 310.0\n1960 405.0\n");
    PlotCO2Data(2000, 2001, CO2FileFull, plot.image, strip.image);
    for (const TRect& b : Bars(plot.image, clBlue))
        EXPECT_GE(b.Top, 0);
}

TEST(PlotCO2Data, ATableThatCannotBeReadIsNamed) {
    test::ProgramFolder folder;
    Picture plot(100, 100), strip(100, 10);
    for (const char* rows : {"1990 abc\n", "", "1990\n"}) {
        SCOPED_TRACE(rows);
        UseCO2(folder, rows);
        try {
            PlotCO2Data(1990, 2000, CO2FileFull, plot.image, strip.image);
            FAIL() << "must raise";
        } catch (const rt::InOutError& e) {
            EXPECT_NE(e.FileName().find("Test.CO2"), std::string::npos);
        }
    }
}

// ---- Time strip ----

namespace {

struct Strip {
    Image image{nullptr, "Scale"};
    Label unit{nullptr, "LabelScale"};
    Strip() {
        image.SetBounds(0, 0, 700, 20);
        image.Visible = false;
        unit.Visible = false;
    }
};

rep_clim Record(int kind, int day, int month, int year, int records) {
    rep_clim r;
    r.SeriesKind = kind;
    r.PeriodStartDay = day;
    r.PeriodStartMonth = month;
    r.PeriodStartYear = year;
    r.RecordCount = records;
    CompleteClimRecord(r);
    return r;
}

std::vector<int> MarkXs(const Image& image) {
    std::vector<int> xs;
    for (const DrawOp& op : test::OpsOf(image, DrawKind::LineTo))
        xs.push_back(op.Points[0].X);
    return xs;
}

} // namespace

TEST(DrawClimTimeScale, UpTo24MonthsAreMarkedByMonthBeyondByYear) {
    test::ProgramFolder folder;
    {
        // 730 days (24 months): the ends of 24 months, labelled 1..12 twice.
        Strip s;
        DrawClimTimeScale(Record(SeriesDaily, 1, 1, 2001, 730), s.image, s.unit);
        EXPECT_TRUE(s.image.Visible);
        EXPECT_TRUE(s.unit.Visible);
        EXPECT_EQ(s.unit.Caption(), "month");
        const auto texts = test::TextsOf(s.image);
        ASSERT_EQ(texts.size(), 24u);
        EXPECT_EQ(texts[0], "1");
        EXPECT_EQ(texts[11], "12");
        EXPECT_EQ(texts[12], "1");
        EXPECT_EQ(MarkXs(s.image).front(), test::Px(31.0 / 730 * 700));
        EXPECT_EQ(MarkXs(s.image).back(), 700);
        const DrawOp& frame = s.image.Picture.Ops.front();
        EXPECT_EQ(frame.Brush.Color, clSilver);
        EXPECT_EQ(frame.Pen.Color, clBlack);
    }
    {
        // 760 days (25 months): the ends of 2001 and 2002; the days of 2003 get no label.
        Strip s;
        Language = 1;
        DrawClimTimeScale(Record(SeriesDaily, 1, 1, 2001, 760), s.image, s.unit);
        EXPECT_EQ(s.unit.Caption(), "année");
        EXPECT_EQ(test::TextsOf(s.image), (std::vector<std::string>{"01", "02"}));
        EXPECT_EQ(MarkXs(s.image),
                  (std::vector<int>{test::Px(365.0 / 760 * 700), test::Px(730.0 / 760 * 700)}));
        Language = 0;
    }
}

// Under a plot with a label margin, the marks fall under the records of its data area and the strip is
// left blank under the margin.
TEST(DrawClimTimeScale, TheMarksLineUpWithTheDataAreaRightOfTheLabelMargin) {
    test::ProgramFolder folder;
    Strip s;
    DrawClimTimeScale(Record(SeriesDaily, 1, 1, 2001, 730), s.image, s.unit, 70);
    const auto rects = test::OpsOf(s.image, DrawKind::Rectangle);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].Brush.Color, clBtnFace);
    EXPECT_EQ(rects[1].Brush.Color, clSilver);
    EXPECT_EQ(rects[1].Points, (std::vector<TPoint>{{70, 0}, {700, 20}}));
    EXPECT_EQ(MarkXs(s.image).front(), 70 + test::Px(31.0 / 730 * 630));
    EXPECT_EQ(MarkXs(s.image).back(), 700);
    for (const DrawOp& t : test::OpsOf(s.image, DrawKind::TextOut))
        EXPECT_GE(t.Points[0].X, 70) << t.Text;
}

TEST(DrawClimTimeScale, TenDailyAndMonthlySeriesMarkTheEndsOfTheirPeriodsWithCentredLabels) {
    test::ProgramFolder folder;
    {
        // From the second decade of January: January ends after record 2, February after record 5.
        Strip s;
        DrawClimTimeScale(Record(SeriesDecadal, 11, 1, 2000, 7), s.image, s.unit);
        EXPECT_EQ(MarkXs(s.image), (std::vector<int>{200, 500}));
        const auto texts = test::OpsOf(s.image, DrawKind::TextOut);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[1].Text, "2");
        ui::TCanvas& c = s.image.Canvas;
        EXPECT_EQ(texts[1].Points[0], (TPoint{150 + 200 - test::Px(c.TextWidth("2") / 2.0),
                                              test::Px(10 - c.TextHeight("2") / 2.0)}));
        EXPECT_EQ(texts[1].Font.Size, 8);
    }
    {
        // 30 months from November 2000: year marks at the ends of 2000, 2001 and 2002.
        Strip s;
        DrawClimTimeScale(Record(SeriesMonthly, 1, 11, 2000, 30), s.image, s.unit);
        EXPECT_EQ(s.unit.Caption(), "year");
        EXPECT_EQ(test::TextsOf(s.image), (std::vector<std::string>{"00", "01", "02"}));
        EXPECT_EQ(MarkXs(s.image), (std::vector<int>{test::Px(2.0 / 30 * 700), test::Px(14.0 / 30 * 700),
                                                     test::Px(26.0 / 30 * 700)}));
    }
    {
        // 10-daily over years: 90 decades (30 months) from 1 January 1999.
        Strip s;
        DrawClimTimeScale(Record(SeriesDecadal, 1, 1, 1999, 90), s.image, s.unit);
        EXPECT_EQ(test::TextsOf(s.image), (std::vector<std::string>{"99", "00"}));
        EXPECT_EQ(MarkXs(s.image), (std::vector<int>{test::Px(36.0 / 90 * 700), test::Px(72.0 / 90 * 700)}));
    }
    {
        // No records: the empty strip in months.
        Strip s;
        DrawClimTimeScale(Record(SeriesDaily, 1, 1, 1901, 0), s.image, s.unit);
        EXPECT_EQ(s.image.Picture.Ops.size(), 1u);
        EXPECT_EQ(s.unit.Caption(), "month");
        EXPECT_TRUE(s.image.Visible);
    }
}
