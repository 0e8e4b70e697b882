#pragma once
// Queries of what a window drew: the display list of an image, by kind of operation and by colour, so
// that a test asserts what a drawing means (a bar, a line in red, a label) rather than its pixels.
#include "runtime/Numbers.h"
#include "ui/Ui.h"

#include <string>
#include <vector>

namespace test {

// A position as the drawings round it (halves to even).
inline int Px(double x) {
    return static_cast<int>(rt::Round(x));
}

// Two images hold the same drawing: the same operations in the same order, with the same points, texts,
// pens, brushes and fonts (pictures copied in are compared by their own drawings).
inline bool SameDrawing(const ui::TPicture& a, const ui::TPicture& b) {
    if (a.Ops.size() != b.Ops.size() || a.FileName != b.FileName) return false;
    for (size_t i = 0; i < a.Ops.size(); ++i) {
        const ui::DrawOp &x = a.Ops[i], &y = b.Ops[i];
        if (x.Kind != y.Kind || x.Points != y.Points || x.Text != y.Text || !(x.Pen == y.Pen) ||
            !(x.Brush == y.Brush) || !(x.Font == y.Font))
            return false;
        if ((x.Picture == nullptr) != (y.Picture == nullptr)) return false;
        if (x.Picture && !SameDrawing(*x.Picture, *y.Picture)) return false;
    }
    return true;
}
inline bool SameDrawing(const ui::Image& a, const ui::Image& b) {
    return SameDrawing(a.Picture, b.Picture);
}

// The operations of one kind, in drawing order.
inline std::vector<ui::DrawOp> OpsOf(const ui::Image& image, ui::DrawKind kind) {
    std::vector<ui::DrawOp> out;
    for (const ui::DrawOp& op : image.Picture.Ops)
        if (op.Kind == kind) out.push_back(op);
    return out;
}

inline size_t CountOps(const ui::Image& image, ui::DrawKind kind) {
    return OpsOf(image, kind).size();
}

// Those filled with `brush`.
inline size_t CountOps(const ui::Image& image, ui::DrawKind kind, ui::TColor brush) {
    size_t n = 0;
    for (const ui::DrawOp& op : image.Picture.Ops)
        if (op.Kind == kind && op.Brush.Color == brush) ++n;
    return n;
}

// The last operation of a kind, or nullptr.
inline const ui::DrawOp* LastOp(const ui::Image& image, ui::DrawKind kind) {
    const ui::DrawOp* last = nullptr;
    for (const ui::DrawOp& op : image.Picture.Ops)
        if (op.Kind == kind) last = &op;
    return last;
}

// The last operation of a kind drawn with the pen colour `pen`, or nullptr.
inline const ui::DrawOp* LastOp(const ui::Image& image, ui::DrawKind kind, ui::TColor pen) {
    const ui::DrawOp* last = nullptr;
    for (const ui::DrawOp& op : image.Picture.Ops)
        if (op.Kind == kind && op.Pen.Color == pen) last = &op;
    return last;
}

// The texts written on the image, in drawing order.
inline std::vector<std::string> TextsOf(const ui::Image& image) {
    std::vector<std::string> out;
    for (const ui::DrawOp& op : image.Picture.Ops)
        if (op.Kind == ui::DrawKind::TextOut) out.push_back(op.Text);
    return out;
}

// The tops of the rectangles filled with `brush` (the bars of a bar chart), in drawing order.
inline std::vector<int> BarTops(const ui::Image& image, ui::TColor brush) {
    std::vector<int> tops;
    for (const ui::DrawOp& op : image.Picture.Ops)
        if (op.Kind == ui::DrawKind::Rectangle && op.Brush.Color == brush) tops.push_back(op.Points[0].Y);
    return tops;
}

// What makes a time axis strip hard to read, or "" when nothing does: no value written, a value past an
// edge, a tick through a value, or a value running into the one before it (two such read as one number).
inline std::string TimeAxisFault(const ui::Image& strip) {
    const std::vector<ui::DrawOp> texts = OpsOf(strip, ui::DrawKind::TextOut);
    if (texts.empty()) return strip.Name + ": no value written on the axis";
    const std::vector<ui::DrawOp> ticks = OpsOf(strip, ui::DrawKind::LineTo);
    int previousEnd = -1;
    for (const ui::DrawOp& t : texts) {
        const int left = t.Points[0].X;
        const int right = left + ui::App().CurrentDriver().TextWidth(t.Font, t.Text);
        const std::string where = strip.Name + ": \"" + t.Text + "\" ";
        if (left < 0 || right > strip.Width) return where + "passes an edge";
        if (left <= previousEnd) return where + "runs into the value before it";
        for (const ui::DrawOp& tick : ticks)
            if (tick.Points[0].X >= left && tick.Points[0].X < right)
                return where + "is crossed by the tick at " + std::to_string(tick.Points[0].X);
        previousEnd = right;
    }
    return "";
}

} // namespace test
