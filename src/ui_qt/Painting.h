#pragma once
// The toolkit's drawing vocabulary in Qt terms, and the painting of the controls that draw themselves
// (images with their display lists, gauges, shapes, bevels, panels).
#include "ui/Ui.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QString>

#include <string>

class QPainter;

namespace ui_qt {

inline QColor ToQColor(ui::TColor c) {
    return QColor(ui::RedOf(c), ui::GreenOf(c), ui::BlueOf(c));
}
inline QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}
inline std::string FromQString(const QString& text) {
    return text.toStdString();
}
QFont ToQFont(const ui::TFont& font);
QPen ToQPen(const ui::TPen& pen);
QBrush ToQBrush(const ui::TBrush& brush);
// A caption as a label shows it: "&&" is an ampersand, a single "&" marks the accelerator and is not shown.
QString WithoutAccelerator(const std::string& caption);

// Replays a picture (its picture file, then its display list) with its top-left corner at the painter's
// origin.
void PaintPicture(QPainter& painter, const ui::TPicture& picture);
// The picture at its own size; a null image when it has none.
QImage RenderPicture(const ui::TPicture& picture);

void PaintImage(QPainter& painter, const ui::Image& image);
void PaintGauge(QPainter& painter, const ui::Gauge& gauge);
void PaintShape(QPainter& painter, const ui::Shape& shape);
void PaintBevel(QPainter& painter, const ui::Bevel& bevel);
void PaintPanel(QPainter& painter, const ui::Panel& panel);

} // namespace ui_qt
