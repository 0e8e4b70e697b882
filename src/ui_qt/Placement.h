#pragma once
// Where a window stands on the screen, as rules of rectangles alone (the screen's work area and the
// window's frame, title bar and borders included), so that they hold for any screen and any window
// manager's frame.
#include <QRect>

namespace ui_qt {

// The frame moved as little as it can to lie within the work area. A frame larger than the area keeps its
// top left corner on the area, where the title bar and the close box are: a window can always be moved by
// its title and closed, and its scroll bars reach the rest.
QRect KeptWithin(const QRect& area, const QRect& frame);

} // namespace ui_qt
