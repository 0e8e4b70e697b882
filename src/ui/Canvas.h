#pragma once
// Drawing on images. Nothing is rasterised here: every operation is recorded in the picture's display
// list together with the pen, brush and font in force and the pen position after it. Tests read the
// list to check what a chart means ("a navy line at y = 120"); a front end replays it.
#include "ui/Colors.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class Control;

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// The points of one drawing operation. Nearly every operation has one to four (a line, a rectangle, a
// copy), held in place: a season's chart records thousands of them, and a separate allocation for each
// costs the run more than drawing them. Longer lists (a polygon) are held in a vector. Reads as a
// sequence of TPoint, and compares with one.
class PointList {
public:
    using value_type = TPoint;
    using const_iterator = const TPoint*;
    using iterator = const TPoint*;
    using size_type = std::size_t;

    PointList() = default;
    PointList(std::initializer_list<TPoint> points) { Assign(points.begin(), points.size()); }
    PointList(const std::vector<TPoint>& points) { Assign(points.data(), points.size()); }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const TPoint* data() const { return size_ <= Inline ? inline_.data() : heap_.data(); }
    const TPoint* begin() const { return data(); }
    const TPoint* end() const { return data() + size_; }
    const TPoint& operator[](std::size_t i) const { return data()[i]; }
    const TPoint& front() const { return data()[0]; }
    const TPoint& back() const { return data()[size_ - 1]; }
    operator std::vector<TPoint>() const { return {begin(), end()}; }

    friend bool operator==(const PointList& a, const PointList& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const PointList& a, const std::vector<TPoint>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    static constexpr std::size_t Inline = 4;
    std::array<TPoint, Inline> inline_{};
    std::vector<TPoint> heap_;
    std::size_t size_ = 0;

    void Assign(const TPoint* points, std::size_t n) {
        size_ = n;
        if (n <= Inline)
            std::copy(points, points + n, inline_.begin());
        else
            heap_.assign(points, points + n);
    }
};

// Right and Bottom are exclusive, as for the original canvas.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    friend bool operator==(const TRect&, const TRect&) = default;
};
// The rectangle spanned by two corners given in any order.
TRect NormalRect(int x1, int y1, int x2, int y2);
inline TRect Rect(int left, int top, int right, int bottom) {
    return {left, top, right, bottom};
}

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
enum TBrushStyle {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};
enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
    friend bool operator==(const TPen&, const TPen&) = default;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
    friend bool operator==(const TBrush&, const TBrush&) = default;
};

struct TFont {
    std::string Name = "Tahoma";
    int Size = 8; // points
    TColor Color = clWindowText;
    unsigned Style = 0; // TFontStyle flags
    friend bool operator==(const TFont&, const TFont&) = default;
};

class TPicture;

enum class DrawKind {
    MoveTo,
    LineTo,
    Rectangle,
    FillRect,
    Ellipse,
    Polygon,
    Polyline,
    TextOut,
    Draw,
    CopyRect
};

struct DrawOp {
    DrawKind Kind = DrawKind::MoveTo;
    // MoveTo: the new position. LineTo: from, to. Rectangle, FillRect, Ellipse: top-left and
    // bottom-right corner (normalised, bottom-right exclusive). Polygon, Polyline: the vertices.
    // TextOut, Draw: the origin. CopyRect: destination top-left, bottom-right, source top-left, bottom-right.
    PointList Points;
    std::string Text; // TextOut
    TPen Pen;
    TBrush Brush;
    TFont Font;
    TPoint PenPos;                           // after the operation
    std::shared_ptr<const TPicture> Picture; // Draw, CopyRect: a snapshot of the source picture
    // Numbers the operations recorded by canvases in the order recorded (0: not recorded by a canvas). A
    // list whose last operation has the same number as before holds the same operations up to it: a front
    // end repaints a picture only when that changed, and paints only the operations recorded since.
    unsigned long long Serial = 0;
};

// The content of an image: a picture file shown as it is (FileName) and/or what was drawn on it.
class TPicture {
public:
    std::string FileName; // a loaded picture; empty for a drawing
    int Width = 0;
    int Height = 0;
    std::vector<DrawOp> Ops;

    // Raises rt::InOutError when the file does not exist (the name is matched without regard to case).
    void LoadFromFile(const std::string& path);
    void Clear();
    bool Empty() const { return FileName.empty() && Ops.empty(); }
};

// Draws on a picture. Rectangle, Ellipse and Polygon are outlined with the pen and filled with the
// brush (not filled when the brush style is bsClear); FillRect uses the brush only. A solid FillRect,
// Draw or CopyRect that covers the whole picture starts the display list afresh, so charts redrawn or
// copied every day of a run do not accumulate what they paint over.
class TCanvas {
public:
    // `owner` gives the picture its size (the image's Width and Height) while it holds no file.
    TCanvas(TPicture& picture, const Control* owner = nullptr) : picture_(&picture), owner_(owner) {}
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    TPoint PenPos() const { return penPos_; }
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void FillRect(const TRect& r);
    void Ellipse(int x1, int y1, int x2, int y2);
    void Polygon(const std::vector<TPoint>& points);
    void Polyline(const std::vector<TPoint>& points);
    // Text with its top-left corner at (x, y) on the brush colour (unless bsClear); the pen moves to
    // the end of the text.
    void TextOut(int x, int y, const std::string& text);
    // Measured by the application's driver: deterministic without a screen.
    int TextWidth(std::string_view text) const;
    int TextHeight(std::string_view text = "Wg") const;
    // Copies the whole of another picture with its top-left corner at (x, y).
    void Draw(int x, int y, const TPicture& source);
    // Copies the part `source` of another canvas's picture into `dest`.
    void CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect);

    const TPicture& Picture() const { return *picture_; }
    const std::vector<DrawOp>& Ops() const { return picture_->Ops; }
    int Width() const;
    int Height() const;

private:
    TPicture* picture_;
    const Control* owner_;
    TPoint penPos_;
    DrawOp& Record(DrawKind kind, PointList points);
    // Whether r hides everything drawn so far.
    bool Covers(const TRect& r) const;
};

} // namespace ui
