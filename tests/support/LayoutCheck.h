#pragma once
// What a person needs of a dialog's layout: every visible control inside its parent, no two visible
// controls of one parent on top of each other (shapes, bevels and pictures frame other controls or lie
// behind them, and are left out; so are highlights and hints that lie wholly on a grid),
// and every text a visible control shows inside it: button, check box and radio button captions, group
// titles, the items of a radio group, panel captions, labels that do not size themselves, and the
// headings of grids. Texts are measured by the current driver: the fixed metrics of the scripted user,
// or the real font of the Qt front end when it is installed. A failure names the window, the control and
// the text, and says how much room the text needs and has.
#include "ui/Ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace test {

inline bool Framing(const ui::Control& c) {
    return c.Type() == ui::ControlType::Shape || c.Type() == ui::ControlType::Bevel ||
           c.Type() == ui::ControlType::Image;
}

// Room around a text that is not the text's own: the frame and padding of a button, the box or circle of
// a check box or radio button, the frame of a group box beside its title, the padding of a grid cell.
namespace layout_room {
inline constexpr int Button = 8;
inline constexpr int Indicator = 20;
inline constexpr int GroupTitle = 16;
inline constexpr int GridCell = 4;
inline constexpr int Panel = 4;
} // namespace layout_room

// "Window.Control" for messages.
inline std::string PathOf(const ui::Control& c) {
    const ui::Form* form = c.OwnerForm();
    std::string name = form && form != &c ? form->Name + "." + c.Name : c.Name;
    return name.empty() ? std::string("(unnamed)") : name;
}

// Overlaps that are meant: the bars of the run window's soil-water column share their border line, so
// that a column of compartments reads as one column.
inline bool KnownLayoutFault(const std::string& path) {
    static const char* const faults[] = {"RunMenu.SoilGauge", "RunMenu.WaterGauge"};
    for (const char* f : faults)
        if (path.rfind(f, 0) == 0) return true;
    return false;
}

inline int LineCount(const std::string& text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// `text` shown in `c` with `room` pixels of its own must fit `width` x `height` (height 0: not checked).
inline void ExpectTextFits(const ui::Control& c, const std::string& text, int room, int width, int height,
                           const std::string& where) {
    if (text.empty() || KnownLayoutFault(PathOf(c))) return;
    ui::Driver& d = ui::App().CurrentDriver();
    const int needed = d.TextWidth(c.Font, text) + room;
    EXPECT_LE(needed, width) << where << ": " << PathOf(c) << " cuts \"" << text << "\" (needs " << needed
                             << " px wide, has " << width << ")";
    if (height > 0) {
        const int tall = d.TextHeight(c.Font) * LineCount(text);
        EXPECT_LE(tall, height + 1) << where << ": " << PathOf(c) << " cuts \"" << text << "\" (needs "
                                    << tall << " px high, has " << height << ")";
    }
}

inline void ExpectOwnTextsFit(const ui::Control& c, const std::string& where) {
    using ui::ControlType;
    switch (c.Type()) {
    case ControlType::Button:
        ExpectTextFits(c, c.Caption(), layout_room::Button, c.Width, 0, where);
        break;
    case ControlType::CheckBox:
    case ControlType::RadioButton:
        ExpectTextFits(c, c.Caption(), layout_room::Indicator, c.Width, c.Height, where);
        break;
    case ControlType::GroupBox:
        ExpectTextFits(c, c.Caption(), layout_room::GroupTitle, c.Width, 0, where);
        break;
    case ControlType::Panel:
        ExpectTextFits(c, c.Caption(), layout_room::Panel, c.Width, c.Height, where);
        break;
    case ControlType::Label: {
        const auto& label = static_cast<const ui::Label&>(c);
        // Qt draws nothing of a label without width, whatever sized it.
        const bool blank = c.Caption().find_first_not_of(' ') == std::string::npos;
        EXPECT_TRUE(blank || (c.Width > 0 && c.Height > 0))
            << where << ": " << PathOf(c) << " shows \"" << c.Caption() << "\" at " << c.Width << "x"
            << c.Height;
        // A label that sizes itself fits by construction; one that wraps is measured by its lines.
        if (!label.AutoSize && !label.WordWrap) ExpectTextFits(c, c.Caption(), 0, c.Width, c.Height, where);
        break;
    }
    case ControlType::RadioGroup: {
        const auto& group = static_cast<const ui::RadioGroup&>(c);
        ExpectTextFits(c, c.Caption(), layout_room::GroupTitle, c.Width, 0, where);
        const int n = static_cast<int>(group.Items.size());
        if (n == 0) break;
        // The items fill the columns from top to bottom, each column an equal share of the width.
        const int cols = std::clamp(group.Columns, 1, n);
        const int colWidth = (c.Width - 8) / cols - 4;
        for (const std::string& item : group.Items)
            ExpectTextFits(c, item, layout_room::Indicator, colWidth, 0, where);
        break;
    }
    case ControlType::StringGrid: {
        const auto& grid = static_cast<const ui::StringGrid&>(c);
        for (int r = 0; r < grid.RowCount(); ++r)
            for (int col = 0; col < grid.ColCount(); ++col) {
                if (r >= grid.FixedRows && col >= grid.FixedCols) continue; // headings only
                if (grid.ColWidths(col) <= 0 || grid.RowHeights(r) <= 0) continue;
                ExpectTextFits(c, grid.Cells(col, r), layout_room::GridCell, grid.ColWidths(col),
                               grid.RowHeights(r),
                               where + " (cell " + std::to_string(col) + "," + std::to_string(r) + ")");
            }
        break;
    }
    default:
        break;
    }
}

// The room of a control's children. A page that was given no size of its own fills its page control
// below the tabs, as the front end shows it.
inline std::pair<int, int> InnerSize(const ui::Control& c) {
    if (c.Type() == ui::ControlType::TabSheet && (c.Width == 0 || c.Height == 0) && c.Parent())
        return {c.Parent()->Width - 8, c.Parent()->Height - 32};
    return {c.Width, c.Height};
}

// Whether `c` lies wholly on a sibling grid `grid`: a highlight or a hint drawn over the grid on purpose
// (a column marked, a blank row that carries an instruction).
inline bool Over(const ui::Control& c, const ui::Control& grid) {
    return &c != &grid && grid.Type() == ui::ControlType::StringGrid && grid.Visible && c.Left >= grid.Left &&
           c.Top >= grid.Top && c.Left + c.Width <= grid.Left + grid.Width &&
           c.Top + c.Height <= grid.Top + grid.Height;
}

inline bool OverlayPair(const ui::Control& a, const ui::Control& b,
                        const std::vector<ui::Control*>& siblings) {
    for (const ui::Control* g : siblings) {
        const bool aOver = Over(a, *g), bOver = Over(b, *g);
        if ((aOver && (bOver || &b == g)) || (bOver && &a == g)) return true;
    }
    return false;
}

inline void ExpectUsableLayout(const ui::Control& parent, const std::string& where) {
    const auto& children = parent.Controls();
    const auto [width, height] = InnerSize(parent);
    for (size_t i = 0; i < children.size(); ++i) {
        const ui::Control& a = *children[i];
        if (!a.Visible) continue;
        if (a.Type() != ui::ControlType::TabSheet) {
            EXPECT_TRUE(a.Left >= 0 && a.Top >= 0 && a.Left + a.Width <= width && a.Top + a.Height <= height)
                << where << ": " << PathOf(a) << " (" << a.Left << "," << a.Top << " " << a.Width << "x"
                << a.Height << ") lies outside " << parent.Name << " (" << width << "x" << height << ")";
        }
        ExpectOwnTextsFit(a, where);
        for (size_t j = i + 1; j < children.size() && !Framing(a); ++j) {
            const ui::Control& b = *children[j];
            if (!b.Visible || Framing(b) || a.Type() == ui::ControlType::TabSheet) continue;
            if (OverlayPair(a, b, children) || KnownLayoutFault(PathOf(a)) || KnownLayoutFault(PathOf(b)))
                continue;
            bool apart = a.Left + a.Width <= b.Left || b.Left + b.Width <= a.Left ||
                         a.Top + a.Height <= b.Top || b.Top + b.Height <= a.Top;
            EXPECT_TRUE(apart) << where << ": " << PathOf(a) << " \"" << a.Caption() << "\" overlaps "
                               << PathOf(b) << " \"" << b.Caption() << "\"";
        }
        ExpectUsableLayout(a, where);
    }
}

} // namespace test
