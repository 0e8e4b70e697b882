/*
 * Clamps a window's rectangle to an area on each axis separately, changing its position but never
 * its size.
 */
#include "ui_qt/Placement.h"

#include <algorithm>

namespace ui_qt {

QRect KeptWithin(const QRect& area, const QRect& frame) {
    QRect r = frame;
    r.moveLeft(std::max(area.left(), std::min(r.left(), area.right() + 1 - r.width())));
    r.moveTop(std::max(area.top(), std::min(r.top(), area.bottom() + 1 - r.height())));
    return r;
}

} // namespace ui_qt
