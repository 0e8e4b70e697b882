/*
 * Turns the toolkit's fonts, pens, brushes and display lists into QPainter calls, and paints
 * controls with the origin at their top left corner. PaintPicture walks a display list, batching
 * neighbouring rectangles and passing other operations to PaintOp, which calls back into it for
 * nested pictures. RenderPicture runs the same walk on an off-screen image, for scaling and
 * copying. During a walk PainterTools mirrors the painter's pen and brush, so code that changes
 * either directly must forget the remembered one. Loaded picture files stay cached for the life of
 * the process.
 */
#include "ui_qt/Painting.h"

#include "runtime/Files.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

namespace ui_qt {

QFont ToQFont(const ui::TFont& font) {
    QFont f(ToQString(font.Name));
    // Qt accepts only point sizes above zero, so zero and negative sizes become 1.
    f.setPointSize(std::max(1, font.Size));
    f.setBold((font.Style & ui::fsBold) != 0);
    f.setItalic((font.Style & ui::fsItalic) != 0);
    f.setUnderline((font.Style & ui::fsUnderline) != 0);
    f.setStrikeOut((font.Style & ui::fsStrikeOut) != 0);
    return f;
}

QPen ToQPen(const ui::TPen& pen) {
    // Indexed by the numeric value of the pen style, so the order here must follow that
    // enumeration; values outside 0 to 5 take the nearest end.
    static constexpr Qt::PenStyle styles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                              Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen};
    QPen p(ToQColor(pen.Color));
    // Width 0 means a cosmetic pen to Qt, so anything below 1 is drawn as an ordinary one-pixel
    // pen.
    p.setWidth(std::max(1, pen.Width));
    p.setStyle(styles[std::clamp(static_cast<int>(pen.Style), 0, 5)]);
    // Lines stop short of their end point and corners stay square, as on the original canvas.
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

QBrush ToQBrush(const ui::TBrush& brush) {
    // Indexed by the numeric value of the brush style in the same way, with 0 to 7 as the valid
    // range.
    static constexpr Qt::BrushStyle styles[] = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                                Qt::VerPattern,   Qt::FDiagPattern,    Qt::BDiagPattern,
                                                Qt::CrossPattern, Qt::DiagCrossPattern};
    return QBrush(ToQColor(brush.Color), styles[std::clamp(static_cast<int>(brush.Style), 0, 7)]);
}

QString WithoutAccelerator(const std::string& caption) {
    QString source = ToQString(caption);
    QString text;
    for (qsizetype i = 0; i < source.size(); ++i) {
        if (source[i] == u'&') {
            // Pairs are consumed from the left: "a&&&b" gives "a&b", the first two making the
            // ampersand and the third being dropped. An "&" at the very end has no partner and is
            // dropped too.
            if (i + 1 < source.size() && source[i + 1] == u'&') {
                text += u'&';
                ++i;
            }
            continue;
        }
        text += source[i];
    }
    return text;
}

namespace {

// Picture files are read once; charts copy the same pictures over and over.
QImage PictureFile(const std::string& fileName) {
    static std::map<std::string, QImage> loaded;
    auto it = loaded.find(fileName);
    if (it == loaded.end()) {
        std::string found = rt::FindFile(fileName);
        // A file that is not found or not readable is remembered as a null image, so it is not
        // looked for again even if it appears later. The key is the name as asked for, not the
        // path found.
        it = loaded.emplace(fileName, found.empty() ? QImage() : QImage(ToQString(found))).first;
    }
    return it->second;
}

// The second corner is exclusive: (10,10) to (20,15) gives a width of 10 and a height of 5,
// covering x 10 to 19.
QRect ToQRect(const ui::TPoint& topLeft, const ui::TPoint& bottomRight) {
    return QRect(topLeft.X, topLeft.Y, bottomRight.X - topLeft.X, bottomRight.Y - topLeft.Y);
}

// The outline of a closed figure covers the rectangle's right and bottom edges exclusively.
QRect OutlineRect(const QRect& r, const ui::TPen& pen) {
    // Qt strokes a one-pixel outline one pixel beyond the rectangle's size, so a figure 10 wide is
    // passed as 9 to cover 10 pixels. Without a pen there is no such extra pixel and the brush
    // needs the full size.
    return pen.Style >= ui::psClear ? r : r.adjusted(0, 0, -1, -1);
}

// The pen and brush the painter holds from the drawing's operations: a chart draws day after day with the
// same few, which are handed to the painter again only when they change.
struct PainterTools {
    // Empty means that what the painter holds is unknown, so the next SetPen or SetBrush goes
    // through. Any code that sets the painter's pen or brush itself must reset the matching field,
    // or a later operation would draw with the wrong one.
    std::optional<ui::TPen> Pen;
    std::optional<ui::TBrush> Brush;
    void SetPen(QPainter& p, const ui::TPen& pen) {
        if (Pen && *Pen == pen) return;
        p.setPen(ToQPen(pen));
        Pen = pen;
    }
    void SetBrush(QPainter& p, const ui::TBrush& brush) {
        if (Brush && *Brush == brush) return;
        p.setBrush(ToQBrush(brush));
        Brush = brush;
    }
};

// Draws one operation at the painter's current origin. An operation with too few points or without
// its picture is skipped, so a partly filled one does no harm to the rest of the list.
void PaintOp(QPainter& p, const ui::DrawOp& op, PainterTools& tools) {
    const auto& pts = op.Points;
    switch (op.Kind) {
    case ui::DrawKind::MoveTo:
        break;
    case ui::DrawKind::LineTo:
        if (pts.size() < 2) break;
        tools.SetPen(p, op.Pen);
        // The operation carries both of its ends, which is why MoveTo has nothing to draw.
        p.drawLine(pts[0].X, pts[0].Y, pts[1].X, pts[1].Y);
        break;
    case ui::DrawKind::Rectangle:
    case ui::DrawKind::Ellipse: {
        if (pts.size() < 2) break;
        tools.SetPen(p, op.Pen);
        QRect r = OutlineRect(ToQRect(pts[0], pts[1]), op.Pen);
        tools.SetBrush(p, op.Brush);
        if (op.Kind == ui::DrawKind::Rectangle)
            p.drawRect(r);
        else
            p.drawEllipse(r);
        break;
    }
    case ui::DrawKind::FillRect:
        if (pts.size() < 2) break;
        // No outline is involved, so the rectangle keeps its full size. The brush is passed to the
        // call and the painter's own stays as it was, so the tools remain valid.
        p.fillRect(ToQRect(pts[0], pts[1]), ToQBrush(op.Brush));
        break;
    case ui::DrawKind::Polygon:
    case ui::DrawKind::Polyline: {
        QPolygon polygon;
        for (const ui::TPoint& pt : pts)
            polygon << QPoint(pt.X, pt.Y);
        tools.SetPen(p, op.Pen);
        if (op.Kind == ui::DrawKind::Polygon) {
            tools.SetBrush(p, op.Brush);
            p.drawPolygon(polygon);
        } else {
            p.setBrush(Qt::NoBrush);
            // The painter now holds no brush, whatever the tools remember; without the reset, a
            // following figure with the remembered brush would come out unfilled.
            tools.Brush.reset();
            p.drawPolyline(polygon);
        }
        break;
    }
    case ui::DrawKind::TextOut: {
        if (pts.empty()) break;
        QFont font = ToQFont(op.Font);
        QFontMetrics metrics(font);
        QString text = ToQString(op.Text);
        // Unless the brush is clear, the text gets a background box as wide as its advance and one
        // font line high, in the brush's plain colour even when its style is a pattern.
        if (op.Brush.Style != ui::bsClear)
            p.fillRect(QRect(pts[0].X, pts[0].Y, metrics.horizontalAdvance(text), metrics.height()),
                       ToQColor(op.Brush.Color));
        p.setFont(font);
        p.setPen(ToQColor(op.Font.Color));
        // The pen now has the text's colour, so the next outline has to set its own again.
        tools.Pen.reset();
        // The point is the text's top left corner while Qt wants the baseline: with y 20 and an
        // ascent of 12 the baseline is at 32.
        p.drawText(pts[0].X, pts[0].Y + metrics.ascent(), text);
        break;
    }
    case ui::DrawKind::Draw:
        if (pts.empty() || !op.Picture) break;
        // The restore below brings back the pen and brush that the tools remember, along with the
        // origin and the clip.
        p.save();
        p.translate(pts[0].X, pts[0].Y);
        // Set after the translation, so it is in the nested picture's own coordinates.
        // Intersecting keeps the clip of any picture around this one in force.
        p.setClipRect(0, 0, op.Picture->Width, op.Picture->Height, Qt::IntersectClip);
        PaintPicture(p, *op.Picture);
        p.restore();
        break;
    // The first two points are the target rectangle and the last two the source within the
    // picture; Qt scales when their sizes differ.
    case ui::DrawKind::CopyRect: {
        if (pts.size() < 4 || !op.Picture) break;
        QImage source = RenderPicture(*op.Picture);
        if (!source.isNull()) p.drawImage(ToQRect(pts[0], pts[1]), source, ToQRect(pts[2], pts[3]));
        break;
    }
    }
}

// With `raised` false this and LightOf trade colours, so the same drawing code makes a sunken
// edge.
QColor ShadowOf(bool raised) {
    return ToQColor(raised ? ui::clBtnShadow : ui::clBtnHighlight);
}
QColor LightOf(bool raised) {
    return ToQColor(raised ? ui::clBtnHighlight : ui::clBtnShadow);
}

// A frame `width` pixels wide: top and left in `topLeft`, bottom and right in `bottomRight`.
void Frame3D(QPainter& p, QRect& r, const QColor& topLeft, const QColor& bottomRight, int width) {
    // The caller's rectangle shrinks by a pixel on every side per ring and is left as the area
    // inside the frame: 10 by 10 with a width of 2 ends as 6 by 6. The loop stops early once a
    // side is down to one pixel.
    for (int i = 0; i < width && r.width() > 1 && r.height() > 1; ++i) {
        p.setPen(topLeft);
        p.drawLine(r.left(), r.top(), r.right(), r.top());
        p.drawLine(r.left(), r.top(), r.left(), r.bottom());
        // Drawn after the top and left, so the top right and bottom left corner pixels take this
        // colour.
        p.setPen(bottomRight);
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        r.adjust(1, 1, -1, -1);
    }
}

// A season's bars are hundreds of narrow rectangles outlined by a one-pixel pen: the painter strokes each
// outline pixel by pixel, which costs the run window most of its last repaint. Filled as the plain areas they
// cover, they give the same pixels: the outline takes one pixel more to the right and below than the
// rectangle's size, the brush the inside. Anything else (a wider or broken pen, a patterned brush, a
// painter that smooths or turns) is left to the painter's own drawing. Returns false when the bars were not
// painted.
bool PaintBarsAsFills(QPainter& p, const QVector<QRect>& bars, const ui::TPen& pen, const ui::TBrush& brush) {
    // Widths of 0 and below pass, since ToQPen makes them one pixel wide as well.
    if (pen.Style != ui::psSolid || pen.Width > 1 ||
        (brush.Style != ui::bsSolid && brush.Style != ui::bsClear))
        return false;
    // These checks come before any painting, so on false the caller can draw the whole batch
    // itself without doubling anything.
    if (p.testRenderHint(QPainter::Antialiasing) || p.transform().type() > QTransform::TxTranslate ||
        p.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QColor outline = ToQColor(pen.Color);
    const QColor inside = ToQColor(brush.Color);
    const bool filled = brush.Style == ui::bsSolid;
    for (const QRect& r : bars) {
        // A rectangle without width or height is a line of the pen from one corner to the other, both
        // included (a day narrower than two pixels); without either, nothing.
        if (r.width() == 0 || r.height() == 0) {
            // A negative side runs left or up from the corner: x 10 with width -4 fills x 6 to 10.
            if (r.width() != 0 || r.height() != 0)
                p.fillRect(QRect(std::min(r.x(), r.x() + r.width()), std::min(r.y(), r.y() + r.height()),
                                 std::abs(r.width()) + 1, std::abs(r.height()) + 1),
                           outline);
            continue;
        }
        const QRect n = r.normalized();
        // The pixels the outline reaches. A bar from x 10 to 12 arrives here with width 1, its
        // area is x 10 to 11, and nothing is left within.
        const QRect area(n.left(), n.top(), n.width() + 1, n.height() + 1);
        const QRect within = area.adjusted(1, 1, -1, -1);
        // A day's bar is often two pixels wide: its outline is all there is of it.
        if (within.isEmpty() || (filled && inside == outline)) {
            p.fillRect(area, outline);
        } else if (filled) {
            // The inside is laid over the outline's colour, so the order of the two fills matters;
            // it takes two fills instead of five.
            p.fillRect(area, outline);
            p.fillRect(within, inside);
        } else {
            // With a clear brush the inside must keep what is already there, so the four edges are
            // filled separately. The side strips leave out the corner rows, which the top and
            // bottom strips cover.
            p.fillRect(QRect(area.left(), area.top(), area.width(), 1), outline);
            p.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), outline);
            p.fillRect(QRect(area.left(), within.top(), 1, within.height()), outline);
            p.fillRect(QRect(area.right(), within.top(), 1, within.height()), outline);
        }
    }
    return true;
}

} // namespace

void PaintPicture(QPainter& p, const ui::TPicture& picture) {
    // A picture with a file gets no white sheet; its operations, if it has any, are drawn over the
    // file's image. With neither file nor operations nothing is painted, and the background stays.
    if (!picture.FileName.empty()) {
        QImage file = PictureFile(picture.FileName);
        if (!file.isNull()) p.drawImage(0, 0, file);
    } else if (!picture.Ops.empty()) {
        // A drawing starts on a white sheet of the image's size.
        p.fillRect(0, 0, picture.Width, picture.Height, Qt::white);
    }
    p.save();
    // A picture drawn into this one saves and restores the painter around it: what it sets stays its own.
    PainterTools tools;
    const std::vector<ui::DrawOp>& ops = picture.Ops;
    QVector<QRect> bars;
    for (size_t i = 0; i < ops.size(); ++i) {
        const ui::DrawOp& op = ops[i];
        // A chart's daily bars are rectangles side by side with one pen and brush: handed to the painter
        // together when they do not overlap, which paints each as drawing it alone would.
        if (op.Kind == ui::DrawKind::Rectangle && op.Points.size() >= 2) {
            bars.clear();
            bars.append(OutlineRect(ToQRect(op.Points[0], op.Points[1]), op.Pen));
            // One pixel is added for the outline. Bars from 0 to 5 and 5 to 10 then cover x 0 to 4
            // and 5 to 9, so they share a batch.
            QRect covered = bars.back().adjusted(0, 0, 1, 1);
            while (i + 1 < ops.size()) {
                const ui::DrawOp& next = ops[i + 1];
                if (next.Kind != ui::DrawKind::Rectangle || next.Points.size() < 2 || !(next.Pen == op.Pen) ||
                    !(next.Brush == op.Brush))
                    break;
                const QRect r = OutlineRect(ToQRect(next.Points[0], next.Points[1]), op.Pen);
                const QRect area = r.adjusted(0, 0, 1, 1);
                // `covered` is the box around the whole batch, so a bar that falls in a gap
                // between earlier ones also ends it. That one starts the next batch, which keeps
                // the order of painting where it could matter.
                if (area.intersects(covered)) break;
                bars.append(r);
                covered = covered.united(area);
                // Takes the operation into the batch, so that the outer loop resumes after the
                // last bar taken.
                ++i;
            }
            // The fills leave the painter's pen and brush alone, so the tools need no reset here.
            if (PaintBarsAsFills(p, bars, op.Pen, op.Brush)) continue;
            tools.SetPen(p, op.Pen);
            tools.SetBrush(p, op.Brush);
            if (bars.size() == 1)
                p.drawRect(bars.front());
            else
                p.drawRects(bars);
            continue;
        }
        PaintOp(p, op, tools);
    }
    p.restore();
}

QImage RenderPicture(const ui::TPicture& picture) {
    int w = picture.Width;
    int h = picture.Height;
    if (!picture.FileName.empty()) {
        QImage file = PictureFile(picture.FileName);
        // The picture's own size comes first; if either side is missing, both are taken from the
        // file. A file that cannot be loaded measures 0 by 0 and leads to the null image below.
        if (w <= 0 || h <= 0) {
            w = file.width();
            h = file.height();
        }
    }
    if (w <= 0 || h <= 0) return {};
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, and parts that nothing paints on must let the
    // background through when the image is drawn.
    image.fill(Qt::transparent);
    QPainter p(&image);
    PaintPicture(p, picture);
    return image;
}

void PaintImage(QPainter& p, const ui::Image& image) {
    const ui::TPicture& picture = image.Picture;
    if (picture.Empty()) return;
    // An unstretched drawing is replayed straight onto the control, without an image in between
    // and before any of the placement below.
    if (picture.FileName.empty() && !image.Stretch) {
        PaintPicture(p, picture);
        return;
    }
    QImage content = RenderPicture(picture);
    if (content.isNull()) return;
    QRect area(0, 0, image.Width, image.Height);
    QRect target(QPoint(0, 0), content.size());
    if (image.Stretch) {
        target = area;
        if (image.Proportional) {
            // The largest size of the same shape that fits: 200 by 100 in an area of 100 by 100
            // becomes 100 by 50.
            QSize fitted = content.size().scaled(area.size(), Qt::KeepAspectRatio);
            target = QRect(QPoint(0, 0), fitted);
        }
    } else if (image.Proportional && (content.width() > area.width() || content.height() > area.height())) {
        target = QRect(QPoint(0, 0), content.size().scaled(area.size(), Qt::KeepAspectRatio));
    }
    // Moved last, because the centre depends on the final size.
    if (image.Center) target.moveCenter(area.center());
    p.drawImage(target, content);
}

void PaintGauge(QPainter& p, const ui::Gauge& gauge) {
    const int w = gauge.Width;
    const int h = gauge.Height;
    const int percent = gauge.PercentDone();
    // Leaves a pixel on every side for the black frame that the bar and text kinds get after the
    // switch.
    QRect inner(1, 1, w - 2, h - 2);
    switch (gauge.Kind) {
    case ui::gkHorizontalBar:
        p.fillRect(inner, ToQColor(gauge.BackColor));
        // Whole pixels, rounded down: 33 percent of an inner width of 50 fills 16.
        p.fillRect(QRect(1, 1, inner.width() * percent / 100, inner.height()), ToQColor(gauge.ForeColor));
        break;
    case ui::gkVerticalBar: {
        p.fillRect(inner, ToQColor(gauge.BackColor));
        int filled = inner.height() * percent / 100;
        // Grows upwards from the bottom: with an inner height of 100 and 25 percent, 25 rows are
        // filled starting at y 76.
        p.fillRect(QRect(1, 1 + inner.height() - filled, inner.width(), filled), ToQColor(gauge.ForeColor));
        break;
    }
    case ui::gkPie:
    case ui::gkNeedle: {
        // The circle does not reach the corners, so the whole control is painted first.
        p.fillRect(0, 0, w, h, ToQColor(gauge.Color));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(ToQColor(ui::clBlack));
        p.setBrush(ToQColor(gauge.BackColor));
        QRect circle = inner.adjusted(0, 0, -1, -1);
        p.drawEllipse(circle);
        if (gauge.Kind == ui::gkPie) {
            p.setBrush(ToQColor(gauge.ForeColor));
            // Clockwise from twelve o'clock.
            if (percent > 0) p.drawPie(circle, 90 * 16, -percent * 360 * 16 / 100);
        } else {
            // The needle sweeps a half turn: 0 percent points left, 50 straight up and 100 right.
            double angle = 3.14159265358979 * (1.0 - percent / 100.0);
            QPointF centre(circle.center().x(), circle.bottom());
            p.setPen(QPen(ToQColor(gauge.ForeColor), 2));
            // It turns about the bottom middle of the circle, hence half the width sideways but
            // the full height upwards. The sine is negated because y grows downwards.
            p.drawLine(centre, centre + QPointF(std::cos(angle) * circle.width() / 2.0,
                                                -std::sin(angle) * circle.height()));
        }
        // The painter is not saved here, so the hint has to be put back by hand.
        p.setRenderHint(QPainter::Antialiasing, false);
        break;
    }
    // Only the background; the number itself comes from ShowText below.
    case ui::gkText:
        p.fillRect(inner, ToQColor(gauge.BackColor));
        break;
    }
    if (gauge.Kind != ui::gkPie && gauge.Kind != ui::gkNeedle) {
        p.setPen(ToQColor(ui::clBlack));
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, w - 1, h - 1);
    }
    if (gauge.ShowText) {
        p.setFont(ToQFont(gauge.Font));
        p.setPen(ToQColor(gauge.Font.Color));
        p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, QString::number(percent) + u'%');
    }
}

void PaintShape(QPainter& p, const ui::Shape& shape) {
    QRect r(0, 0, shape.Width, shape.Height);
    bool square = shape.ShapeType == ui::stSquare || shape.ShapeType == ui::stRoundSquare ||
                  shape.ShapeType == ui::stCircle;
    if (square) {
        // The square kinds take the shorter side and sit in the middle: 80 by 50 gives a side of
        // 50.
        int side = std::min(r.width(), r.height());
        QRect s(0, 0, side, side);
        s.moveCenter(r.center());
        r = s;
    }
    QPen pen = ToQPen(shape.Pen);
    // Qt centres a stroke on the outline, so half the pen's width would fall outside the control.
    // A width of 5 moves the edges in by 2, a width of 1 not at all.
    int inset = shape.Pen.Style == ui::psClear ? 0 : shape.Pen.Width / 2;
    r.adjust(inset, inset, -inset, -inset);
    p.setPen(pen);
    p.setBrush(ToQBrush(shape.Brush));
    QRect outline = OutlineRect(r, shape.Pen);
    switch (shape.ShapeType) {
    case ui::stRectangle:
    case ui::stSquare:
        p.drawRect(outline);
        break;
    case ui::stRoundRect:
    case ui::stRoundSquare: {
        // An eighth of the shorter side: 80 by 40 gives a radius of 5.
        double radius = std::min(outline.width(), outline.height()) / 8.0;
        p.drawRoundedRect(outline, radius, radius);
        break;
    }
    case ui::stEllipse:
    case ui::stCircle:
        p.setRenderHint(QPainter::Antialiasing);
        p.drawEllipse(outline);
        break;
    }
}

void PaintBevel(QPainter& p, const ui::Bevel& bevel) {
    const bool raised = bevel.Style == ui::bsRaised;
    const QColor first = LightOf(raised);   // top and left of a raised bevel
    const QColor second = ShadowOf(raised); // bottom and right of a raised bevel
    const int w = bevel.Width;
    const int h = bevel.Height;
    auto line = [&](const QColor& c, int x1, int y1, int x2, int y2) {
        p.setPen(c);
        p.drawLine(x1, y1, x2, y2);
    };
    switch (bevel.Shape) {
    case ui::bsBox: {
        QRect r(0, 0, w, h);
        r.adjust(0, 0, -1, -1);
        Frame3D(p, r, first, second, 1);
        break;
    }
    // Two outlines offset by one pixel down and right; the second is drawn over the first where
    // they cross, which makes an etched groove.
    case ui::bsFrame:
        p.setBrush(Qt::NoBrush);
        p.setPen(second);
        p.drawRect(0, 0, w - 2, h - 2);
        p.setPen(first);
        p.drawRect(1, 1, w - 2, h - 2);
        break;
    // The line kinds are two adjacent one-pixel lines along one edge, `second` above or to the
    // left of `first`.
    case ui::bsTopLine:
        line(second, 0, 0, w - 1, 0);
        line(first, 0, 1, w - 1, 1);
        break;
    case ui::bsBottomLine:
        line(second, 0, h - 2, w - 1, h - 2);
        line(first, 0, h - 1, w - 1, h - 1);
        break;
    case ui::bsLeftLine:
        line(second, 0, 0, 0, h - 1);
        line(first, 1, 0, 1, h - 1);
        break;
    case ui::bsRightLine:
        line(second, w - 2, 0, w - 2, h - 1);
        line(first, w - 1, 0, w - 1, h - 1);
        break;
    case ui::bsSpacer:
        break;
    }
}

// Works from the outside in on one rectangle: outer bevel, border, inner bevel, then the caption
// in what is left. The steps share `r`, so their order decides where each lands.
void PaintPanel(QPainter& p, const ui::Panel& panel) {
    QRect r(0, 0, panel.Width, panel.Height);
    p.fillRect(r, ToQColor(panel.Color));
    r.adjust(0, 0, -1, -1);
    auto bevel = [&](ui::TBevelCut cut) {
        if (cut == ui::bvLowered || cut == ui::bvRaised) {
            bool raised = cut == ui::bvRaised;
            Frame3D(p, r, raised ? ToQColor(ui::clBtnHighlight) : ToQColor(ui::clBtnShadow),
                    raised ? ToQColor(ui::clBtnShadow) : ToQColor(ui::clBtnHighlight), panel.BevelWidth);
        } else if (cut == ui::bvSpace) {
            // Takes the room of a bevel without drawing one; a cut that matches neither branch
            // takes no room.
            r.adjust(panel.BevelWidth, panel.BevelWidth, -panel.BevelWidth, -panel.BevelWidth);
        }
    };
    bevel(panel.BevelOuter);
    r.adjust(panel.BorderWidth, panel.BorderWidth, -panel.BorderWidth, -panel.BorderWidth);
    bevel(panel.BevelInner);
    if (panel.Caption().empty()) return;
    // Any alignment other than left or right is centred.
    int align = panel.Alignment == ui::taLeftJustify    ? Qt::AlignLeft
                : panel.Alignment == ui::taRightJustify ? Qt::AlignRight
                                                        : Qt::AlignHCenter;
    p.setFont(ToQFont(panel.Font));
    p.setPen(panel.Enabled ? ToQColor(panel.Font.Color) : ToQColor(ui::clGrayText));
    p.drawText(r, align | Qt::AlignVCenter, ToQString(panel.Caption()));
}

} // namespace ui_qt
