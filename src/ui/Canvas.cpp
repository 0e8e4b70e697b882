/*
 * Turns every drawing call into one entry of the picture's operation list. A drawing method works
 * out its points, moves the pen if the call does so, and hands over to Record, which copies the
 * current pen, brush, font and pen position into the new entry. When Covers finds that an
 * operation hides all before it, the list is emptied first.
 */
#include "ui/Canvas.h"

#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "ui/Application.h"
#include "ui/Controls.h"

#include <algorithm>

namespace ui {

TRect NormalRect(int x1, int y1, int x2, int y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// The file is looked up before anything is cleared, so a missing one raises the error and leaves
// the picture as it was.
void TPicture::LoadFromFile(const std::string& path) {
    std::string found = rt::FindFile(path);
    if (found.empty()) throw rt::InOutError(path, 0, "picture file not found");
    Clear();
    FileName = found;
}

void TPicture::Clear() {
    FileName.clear();
    Ops.clear();
}

int TCanvas::Width() const {
    return picture_->FileName.empty() && owner_ ? owner_->Width : picture_->Width;
}
int TCanvas::Height() const {
    return picture_->FileName.empty() && owner_ ? owner_->Height : picture_->Height;
}

// penPos_ must already hold the position after the operation, so callers move it first. The
// reference returned points into Ops and lasts only until the next operation is added or the list
// is cleared.
DrawOp& TCanvas::Record(DrawKind kind, PointList points) {
    if (picture_->FileName.empty()) {
        picture_->Width = Width();
        picture_->Height = Height();
    }
    // Made in its place: charts record thousands of operations each time they are drawn.
    DrawOp& op = picture_->Ops.emplace_back();
    op.Kind = kind;
    op.Points = std::move(points);
    op.Pen = Pen;
    op.Brush = Brush;
    op.Font = Font;
    op.PenPos = penPos_;
    static unsigned long long serials = 0;
    op.Serial = ++serials;
    return op;
}

void TCanvas::MoveTo(int x, int y) {
    penPos_ = {x, y};
    Record(DrawKind::MoveTo, {penPos_});
}

void TCanvas::LineTo(int x, int y) {
    TPoint from = penPos_;
    penPos_ = {x, y};
    Record(DrawKind::LineTo, {from, penPos_});
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    TRect r = NormalRect(x1, y1, x2, y2);
    // A filled frame over the whole picture hides all that was drawn before, as a fill does: charts that
    // start so would otherwise keep every earlier drawing.
    if (Brush.Style == bsSolid && Covers(r)) picture_->Ops.clear();
    Record(DrawKind::Rectangle, {{r.Left, r.Top}, {r.Right, r.Bottom}});
}

void TCanvas::FillRect(const TRect& rect) {
    TRect r = NormalRect(rect.Left, rect.Top, rect.Right, rect.Bottom);
    if (Brush.Style == bsSolid && Covers(r)) picture_->Ops.clear();
    Record(DrawKind::FillRect, {{r.Left, r.Top}, {r.Right, r.Bottom}});
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    TRect r = NormalRect(x1, y1, x2, y2);
    Record(DrawKind::Ellipse, {{r.Left, r.Top}, {r.Right, r.Bottom}});
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
    Record(DrawKind::Polygon, points);
}

void TCanvas::Polyline(const std::vector<TPoint>& points) {
    if (!points.empty()) penPos_ = points.back();
    Record(DrawKind::Polyline, points);
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    // With the default metrics a size 8 character is (3 x 8 + 2) / 4 = 6 pixels wide, so "abc"
    // written at x = 10 leaves the pen at x = 28.
    penPos_ = {x + TextWidth(text), y};
    Record(DrawKind::TextOut, {{x, y}}).Text = text;
}

int TCanvas::TextWidth(std::string_view text) const {
    return App().CurrentDriver().TextWidth(Font, text);
}

int TCanvas::TextHeight(std::string_view) const {
    return App().CurrentDriver().TextHeight(Font);
}

// On a 100 x 50 drawing, (-5, 0, 100, 50) covers and (0, 0, 99, 50) does not. A loaded file is
// never covered, since it is not in Ops and clearing the list would not remove it.
bool TCanvas::Covers(const TRect& r) const {
    return r.Left <= 0 && r.Top <= 0 && r.Right >= Width() && r.Bottom >= Height() &&
           picture_->FileName.empty();
}

void TCanvas::Draw(int x, int y, const TPicture& source) {
    if (Covers({x, y, x + source.Width, y + source.Height})) picture_->Ops.clear();
    auto snapshot = std::make_shared<const TPicture>(source);
    Record(DrawKind::Draw, {{x, y}}).Picture = std::move(snapshot);
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect) {
    // The snapshot comes before the list may be cleared: if `source` is this same canvas, clearing
    // first would copy an empty picture.
    auto snapshot = std::make_shared<const TPicture>(*source.picture_);
    if (Covers(NormalRect(dest.Left, dest.Top, dest.Right, dest.Bottom))) picture_->Ops.clear();
    Record(DrawKind::CopyRect, {{dest.Left, dest.Top},
                                {dest.Right, dest.Bottom},
                                {sourceRect.Left, sourceRect.Top},
                                {sourceRect.Right, sourceRect.Bottom}})
        .Picture = std::move(snapshot);
}

} // namespace ui
