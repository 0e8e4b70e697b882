// The canvas display list, pictures and gauges.
#include "runtime/InOutError.h"
#include "support/ScriptedUser.h"

#include <algorithm>

using testing::ElementsAre;

namespace {

// Both images are 400 by 200, and the tests count on it: {0, 0, 400, 200} is the whole picture in
// them, which decides whether a drawing replaces the earlier ones.
struct Window : ui::Form {
    Window() : Form("Window") {
        Chart.SetBounds(0, 0, 400, 200);
        Copy.SetBounds(0, 210, 400, 200);
    }
    ui::Image Chart{this, "Chart"};
    ui::Image Copy{this, "Copy"};
};

class Canvas : public testing::Test {
protected:
    Window w;
    // Bound to the canvas of w, so w has to be declared before it. Each test gets its own fixture
    // and starts with an empty list.
    ui::TCanvas& c = w.Chart.Canvas;
};

TEST_F(Canvas, EachOperationKeepsThePenBrushFontAndPenPositionInForce) {
    c.Pen.Color = ui::clNavy;
    c.Pen.Width = 2;
    c.MoveTo(10, 120);
    c.LineTo(300, 120);
    // Only style and colour change here. The width of 2 has to carry over into the next line,
    // while the line already drawn keeps its solid navy pen because each operation holds its own
    // copy.
    c.Pen.Style = ui::psDot;
    c.Pen.Color = ui::clBlack;
    c.LineTo(300, 20);

    const auto& ops = c.Ops();
    // MoveTo counts as an operation, a change of the pen does not: one MoveTo and two LineTo make
    // three.
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].Kind, ui::DrawKind::MoveTo);
    const ui::DrawOp& line = ops[1];
    EXPECT_EQ(line.Kind, ui::DrawKind::LineTo);
    // A line records its start as well as its end; the start is the pen position the operation
    // before it left behind.
    EXPECT_THAT(line.Points, ElementsAre(ui::TPoint{10, 120}, ui::TPoint{300, 120}));
    EXPECT_EQ(line.Pen, (ui::TPen{ui::clNavy, 2, ui::psSolid}));
    EXPECT_EQ(line.PenPos, (ui::TPoint{300, 120}));
    EXPECT_EQ(ops[2].Pen, (ui::TPen{ui::clBlack, 2, ui::psDot}));
    EXPECT_THAT(ops[2].Points, ElementsAre(ui::TPoint{300, 120}, ui::TPoint{300, 20}));
}

TEST_F(Canvas, RectanglesTakeTheirCornersInEitherOrder) {
    // The same two corners in all four orders. Whatever the order, the points come out as left-top
    // (10, 20), then right-bottom (50, 80).
    const int corners[][4] = {{10, 20, 50, 80}, {50, 80, 10, 20}, {50, 20, 10, 80}, {10, 80, 50, 20}};
    for (const auto& k : corners) {
        c.Rectangle(k[0], k[1], k[2], k[3]);
        c.Ellipse(k[0], k[1], k[2], k[3]);
    }
    for (const ui::DrawOp& op : c.Ops())
        EXPECT_THAT(op.Points, ElementsAre(ui::TPoint{10, 20}, ui::TPoint{50, 80}));
}

TEST_F(Canvas, FilledPolygonsAndHatchedRectanglesKeepTheirBrush) {
    c.Brush.Color = ui::clYellow;
    c.Brush.Style = ui::bsFDiagonal;
    c.Pen.Color = ui::clBtnFace;
    c.Rectangle(40, 0, 90, 200);
    c.Brush.Style = ui::bsSolid;
    c.Brush.Color = ui::clLime;
    c.Polygon({{0, 200}, {50, 100}, {100, 200}});
    c.Brush.Style = ui::bsClear;
    c.Polyline({{0, 0}, {10, 10}, {20, 0}});

    const auto& ops = c.Ops();
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].Brush, (ui::TBrush{ui::clYellow, ui::bsFDiagonal}));
    EXPECT_EQ(ops[0].Pen.Color, ui::clBtnFace);
    EXPECT_EQ(ops[1].Kind, ui::DrawKind::Polygon);
    EXPECT_EQ(ops[1].Brush, (ui::TBrush{ui::clLime, ui::bsSolid}));
    EXPECT_EQ(ops[1].Points.size(), 3u);
    EXPECT_EQ(ops[2].Brush.Style, ui::bsClear);
    // A polyline leaves the pen at its last point.
    EXPECT_EQ(c.PenPos(), (ui::TPoint{20, 0}));
}

TEST_F(Canvas, TextIsMeasuredDeterministicallyAndMovesThePen) {
    c.Font.Size = 8;
    // Nine characters at 6 pixels each. The degree sign takes two bytes in UTF-8, so counting
    // bytes would make the next width 18 instead of 12.
    EXPECT_EQ(c.TextWidth("Flowering"), 54);
    EXPECT_EQ(c.TextWidth("°C"), 12) << "characters, not bytes";
    EXPECT_EQ(c.TextHeight("Flowering"), 13);
    c.Font.Color = ui::clNavy;
    c.Brush.Color = ui::clBtnFace;
    c.TextOut(30, 10, "Flowering");
    const ui::DrawOp& text = c.Ops().back();
    EXPECT_EQ(text.Kind, ui::DrawKind::TextOut);
    EXPECT_EQ(text.Text, "Flowering");
    EXPECT_EQ(text.Font.Color, ui::clNavy);
    EXPECT_EQ(text.Brush.Color, ui::clBtnFace);
    // The pen moves right by the width of the text, 30 + 54 = 84, and stays at the same height.
    EXPECT_EQ(text.PenPos, (ui::TPoint{84, 10}));
}

TEST_F(Canvas, AFillOverTheWholePictureStartsTheListAfresh) {
    c.LineTo(5, 5);
    // Starts at 10, 10 and so leaves a strip at the left and the top uncovered: the line before it
    // has to stay in the list.
    c.FillRect({10, 10, 400, 200});
    EXPECT_EQ(c.Ops().size(), 2u) << "a partial fill keeps what it does not cover";
    c.Brush.Style = ui::bsClear;
    c.FillRect({0, 0, 400, 200});
    EXPECT_EQ(c.Ops().size(), 3u) << "a clear fill hides nothing";
    c.Brush.Style = ui::bsSolid;
    c.FillRect({0, 0, 400, 200});
    // The solid fill drops the three operations before it and is itself the only one left.
    EXPECT_EQ(c.Ops().size(), 1u);
    EXPECT_EQ(w.Chart.Picture.Width, 400);
    // A chart that starts with a filled frame over the whole picture starts afresh too: redrawn four
    // times it holds one drawing, not four.
    for (int redraw = 0; redraw < 4; ++redraw) {
        // The brush is still solid from the fill above, so each pass drops the pass before it and
        // leaves its own rectangle and line: two operations.
        c.Rectangle(0, 0, 400, 200);
        c.LineTo(100, 100);
    }
    EXPECT_EQ(c.Ops().size(), 2u);
    // Starting at 1 leaves column 0 uncovered, so this is added as the third operation; the clear
    // rectangle below becomes the fourth.
    c.Rectangle(1, 0, 400, 200);
    c.Brush.Style = ui::bsClear;
    c.Rectangle(0, 0, 400, 200);
    EXPECT_EQ(c.Ops().size(), 4u) << "a frame that leaves a column, or is not filled, hides nothing";
}

TEST_F(Canvas, CopyingAPictureTakesWhatItHoldsAtThatMoment) {
    c.Pen.Color = ui::clRed;
    c.MoveTo(0, 50);
    c.LineTo(100, 50);
    w.Copy.Canvas.CopyRect({0, 0, 400, 200}, c, {0, 0, 400, 200});
    // Drawn after the copy was taken: it goes into the chart alone, and the copied picture still
    // holds its two operations.
    c.LineTo(200, 60);

    ASSERT_EQ(w.Copy.Canvas.Ops().size(), 1u);
    const ui::DrawOp& copy = w.Copy.Canvas.Ops()[0];
    EXPECT_EQ(copy.Kind, ui::DrawKind::CopyRect);
    ASSERT_TRUE(copy.Picture);
    EXPECT_EQ(copy.Picture->Ops.size(), 2u);
    EXPECT_EQ(copy.Picture->Ops[1].Pen.Color, ui::clRed);

    for (int day = 0; day < 100; ++day)
        w.Copy.Canvas.Draw(0, 0, w.Chart.Picture);
    EXPECT_EQ(w.Copy.Canvas.Ops().size(), 1u) << "a copy over the whole picture replaces the earlier ones";

    // Assigning a picture takes over its list as it is, here the MoveTo and two LineTo of the
    // chart, where CopyRect and Draw add one operation that holds the picture.
    w.Copy.Picture = w.Chart.Picture;
    EXPECT_EQ(w.Copy.Picture.Ops.size(), 3u);
}

TEST_F(Canvas, AMissingPictureFileIsAnInputOutputErrorNamingIt) {
    try {
        // Has to throw; the next line is reached only when it does not, and reports that as a
        // failure.
        w.Chart.Picture.LoadFromFile("/nonexistent/ImageZEM.bmp");
        ADD_FAILURE() << "no error";
    } catch (const rt::InOutError& e) {
        EXPECT_EQ(e.FileName(), "/nonexistent/ImageZEM.bmp");
    }
}

TEST(Gauge, ProgressStaysInItsRangeAndGivesThePercentage) {
    ui::Form form("Form");
    ui::Gauge g{&form, "Gauge"};
    struct Case {
        int min, max, set, progress, percent;
    };
    // Progress is held between the limits: 130 becomes 100 and -5 becomes 0. The percentage is the
    // share of the range, 150 of 300 giving 50, and an empty range (10 to 10) gives 0.
    for (Case k : {Case{0, 100, 40, 40, 40}, Case{0, 100, 130, 100, 100}, Case{0, 100, -5, 0, 0},
                   Case{0, 300, 150, 150, 50}, Case{10, 10, 10, 10, 0}}) {
        // One gauge serves all cases, so both limits are set before the progress that is held
        // between them.
        g.MinValue = k.min;
        g.MaxValue = k.max;
        g.SetProgress(k.set);
        EXPECT_EQ(g.Progress(), k.progress) << k.set;
        EXPECT_EQ(g.PercentDone(), k.percent) << k.set;
    }
    g.Kind = ui::gkPie;
    g.ForeColor = ui::clSilver;
    g.BackColor = ui::clRed;
    EXPECT_EQ(ui::clSilver, ui::RGB(192, 192, 192));
}

} // namespace
