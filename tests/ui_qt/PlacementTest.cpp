// Where a window's frame stands on a screen's work area, for the screens and frames met: a laptop with a
// panel at the bottom or at the top, a thin or a thick frame, a window shown where it was designed or
// left, and one larger than the screen.
#include "ui_qt/Placement.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowPlacement, TheFrameIsKeptWithinTheWorkArea) {
    struct Case {
        const char* what;
        QRect area, frame;
        QPoint expected;
    };
    const QRect laptop(0, 0, 1366, 728);    // a panel of 40 px along the bottom
    const QRect topPanel(0, 30, 1366, 738); // a panel of 30 px along the top
    const Case cases[] = {
        {"inside stays where it is", laptop, QRect(100, 50, 800, 600), QPoint(100, 50)},
        {"title bar above the screen comes down", laptop, QRect(200, -20, 800, 600), QPoint(200, 0)},
        {"below the panel's edge comes up", laptop, QRect(0, 40, 1000, 743 + 25), QPoint(0, 0)},
        {"grown past the bottom comes up only as far as needed", laptop, QRect(0, 100, 1000, 650),
         QPoint(0, 78)},
        {"past the right edge comes left", laptop, QRect(900, 10, 600, 300), QPoint(766, 10)},
        {"left of the screen comes right", laptop, QRect(-30, 10, 600, 300), QPoint(0, 10)},
        {"under a top panel comes below it", topPanel, QRect(10, 0, 600, 300), QPoint(10, 30)},
        {"taller than the area keeps its title on it", laptop, QRect(50, -100, 800, 900), QPoint(50, 0)},
        {"taller than an area under a top panel", topPanel, QRect(50, 200, 800, 900), QPoint(50, 30)},
        {"wider and taller keeps its top left corner", laptop, QRect(300, 300, 1500, 900), QPoint(0, 0)},
        {"on a second screen to the right", QRect(1366, 0, 1920, 1040), QRect(1300, 1000, 400, 200),
         QPoint(1366, 840)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect kept = ui_qt::KeptWithin(c.area, c.frame);
        EXPECT_EQ(kept.topLeft(), c.expected);
        EXPECT_EQ(kept.size(), c.frame.size()) << "only moved, never resized";
        if (c.frame.width() <= c.area.width() && c.frame.height() <= c.area.height())
            EXPECT_TRUE(c.area.contains(kept));
    }
}

} // namespace
