#pragma once
// What a person needs of a dialog's layout: every visible control inside its parent, no two visible
// controls of one parent on top of each other (shapes, bevels and pictures frame other controls or lie
// behind them, and are left out; so are highlights and tables that lie wholly on a grid),
// and every text a visible control shows inside it: button, check box and radio button captions, group
// titles, the items of a radio group, panel captions, labels that do not size themselves (but for one that
// gives its whole text as its hint, which may end in an ellipsis), and the headings of grids, the items of
// a drop-down list; texts drawn on a chart lie inside it, apart from each
// other, and no name stands twice side by side; a pie gauge writes no percentage across its pie; a panel or
// group box may lie over a page control only when it comes after it (and so is drawn over it, hiding it),
// and so may a panel over a table or group box it covers whole, with what lies about it. Texts are measured
// by the current driver: the fixed metrics of the scripted user, or the real font of the Qt front end when it
// is installed. A failure names the window, the control and the text, and says how much room the text needs
// and has.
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
inline constexpr int ComboArrow = 28;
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

// A row of dots after the words leads the eye to a value and fills whatever room there is: of such a
// text only the words and a short leader must fit.
inline std::string WithoutDotLeader(const std::string& text) {
    const size_t words = text.find_last_not_of(". ");
    if (words == std::string::npos || text.find("....", words) == std::string::npos) return text;
    return text.substr(0, words + 1) + "...";
}

// `text` shown in `c` with `room` pixels of its own must fit `width` x `height` (height 0: not checked).
inline void ExpectTextFits(const ui::Control& c, const std::string& text, int room, int width, int height,
                           const std::string& where) {
    if (text.empty() || KnownLayoutFault(PathOf(c))) return;
    ui::Driver& d = ui::App().CurrentDriver();
    const int needed = d.TextWidth(c.Font, WithoutDotLeader(text)) + room;
    EXPECT_LE(needed, width) << where << ": " << PathOf(c) << " cuts \"" << text << "\" (needs " << needed
                             << " px wide, has " << width << ")";
    if (height > 0) {
        const int tall = d.TextHeight(c.Font) * LineCount(text);
        EXPECT_LE(tall, height + 1) << where << ": " << PathOf(c) << " cuts \"" << text << "\" (needs "
                                    << tall << " px high, has " << height << ")";
    }
}

// The texts drawn on a chart: each inside the chart, none over another (a label drawn twice at nearly
// the same place, a scale value over a caption), and no name written twice side by side, less than a
// line apart, where the eye reads both as one name said twice.
inline void ExpectChartTextsApart(const ui::Image& image, const std::string& where) {
    if (!image.Picture.FileName.empty()) return;
    ui::Driver& d = ui::App().CurrentDriver();
    struct Text {
        ui::TRect Box;
        std::string Text;
    };
    std::vector<Text> texts;
    for (const ui::DrawOp& op : image.Picture.Ops) {
        if (op.Kind != ui::DrawKind::TextOut || op.Points.empty()) continue;
        // Blanks around a text only widen its background.
        const size_t first = op.Text.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        const size_t last = op.Text.find_last_not_of(' ');
        const int x = op.Points[0].X + d.TextWidth(op.Font, op.Text.substr(0, first));
        const ui::TRect box{x, op.Points[0].Y,
                            x + d.TextWidth(op.Font, op.Text.substr(first, last - first + 1)),
                            op.Points[0].Y + d.TextHeight(op.Font)};
        const std::string text = op.Text.substr(first, last - first + 1);
        EXPECT_TRUE(box.Left >= 0 && box.Top >= 0 && box.Right <= image.Width + 1 &&
                    box.Bottom <= image.Height + 1)
            << where << ": " << PathOf(image) << " draws \"" << text << "\" at (" << box.Left << ","
            << box.Top << ") past its edge (" << image.Width << "x" << image.Height << ")";
        // The same text drawn again in its place reads as it did.
        const bool again = std::any_of(texts.begin(), texts.end(), [&](const Text& t) {
            return t.Text == text && t.Box.Left == box.Left && t.Box.Top == box.Top;
        });
        if (again) continue;
        for (const Text& t : texts) {
            const bool apart = box.Right <= t.Box.Left || t.Box.Right <= box.Left ||
                               box.Bottom <= t.Box.Top || t.Box.Bottom <= box.Top;
            EXPECT_TRUE(apart) << where << ": " << PathOf(image) << " draws \"" << text << "\" over \""
                               << t.Text << "\"";
            if (t.Text != text || !apart) continue;
            const int line = box.Bottom - box.Top;
            const bool farApart = box.Right + line <= t.Box.Left || t.Box.Right + line <= box.Left ||
                                  box.Bottom + line <= t.Box.Top || t.Box.Bottom + line <= box.Top;
            EXPECT_TRUE(farApart) << where << ": " << PathOf(image) << " draws \"" << text << "\" twice, at ("
                                  << t.Box.Left << "," << t.Box.Top << ") and (" << box.Left << "," << box.Top
                                  << ")";
        }
        texts.push_back({box, text});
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
        // A label that wraps is left out. One that sizes itself took the size of its caption in the font
        // it had then: a font changed after it (bold for the value in force) needs more room.
        if (label.WordWrap) break;
        // A text of any length (a file's own description) in a row of fixed width ends in an ellipsis
        // there and shows whole as the label's hint.
        if (!label.AutoSize && label.ShowHint && label.Hint == c.Caption()) break;
        if (!label.AutoSize || LineCount(c.Caption()) == 1) {
            ExpectTextFits(c, c.Caption(), 0, c.Width, c.Height, where);
        } else {
            std::string rest = c.Caption();
            for (size_t end = rest.find('\n'); !rest.empty(); end = rest.find('\n')) {
                ExpectTextFits(c, rest.substr(0, end), 0, c.Width, 0, where);
                rest = end == std::string::npos ? std::string() : rest.substr(end + 1);
            }
        }
        break;
    }
    case ControlType::ComboBox: {
        // A list to pick from shows each of its items whole beside its arrow.
        const auto& combo = static_cast<const ui::ComboBox&>(c);
        for (const std::string& item : combo.Items)
            ExpectTextFits(c, item, layout_room::ComboArrow, c.Width, 0, where);
        break;
    }
    case ControlType::Gauge: {
        const auto& gauge = static_cast<const ui::Gauge&>(c);
        EXPECT_FALSE(gauge.ShowText && (gauge.Kind == ui::gkPie || gauge.Kind == ui::gkNeedle))
            << where << ": " << PathOf(c) << " writes its percentage across its drawing";
        break;
    }
    case ControlType::Image:
        ExpectChartTextsApart(static_cast<const ui::Image&>(c), where);
        break;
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

// Every cell of a grid whose texts must show whole (a verdict, a unit, a short report, not a file's own
// description that a grid may end where its column ends): each text inside its column, and each column
// inside the grid's frame, which cuts what lies beyond it.
inline void ExpectGridCellsFit(const ui::StringGrid& grid, const std::string& where) {
    constexpr int frame = 2; // the border on either side; each column is followed by its grid line
    int left = 0;
    for (int col = 0; col < grid.ColCount(); ++col) {
        const int width = std::min(grid.ColWidths(col), grid.Width - 2 * frame - left);
        left += grid.ColWidths(col) + 1;
        for (int r = 0; r < grid.RowCount(); ++r)
            ExpectTextFits(grid, grid.Cells(col, r), layout_room::GridCell, width, grid.RowHeights(r),
                           where + " (cell " + std::to_string(col) + "," + std::to_string(r) + ")");
    }
}

// The room of a control's children. A page that was given no size of its own fills its page control
// below the tabs, as the front end shows it.
inline std::pair<int, int> InnerSize(const ui::Control& c) {
    if (c.Type() == ui::ControlType::TabSheet && (c.Width == 0 || c.Height == 0) && c.Parent())
        return {c.Parent()->Width - 8, c.Parent()->Height - 32};
    return {c.Width, c.Height};
}

// Whether `c` lies wholly on a sibling grid `grid`: a highlight or a table laid over the grid on purpose (a
// column marked, the cells to pick from). A label cannot be: it lies beneath the grid, hidden, as every
// control only painted on its parent lies beneath the windowed ones.
inline bool Over(const ui::Control& c, const ui::Control& grid) {
    return &c != &grid && grid.Type() == ui::ControlType::StringGrid && grid.Visible &&
           c.Type() != ui::ControlType::Label && c.Type() != ui::ControlType::Gauge && c.Left >= grid.Left &&
           c.Top >= grid.Top && c.Left + c.Width <= grid.Left + grid.Width &&
           c.Top + c.Height <= grid.Top + grid.Height;
}

// A panel or group box laid over a page control (declared after it, so drawn over it and hiding what it
// covers): a view opened over the pages.
inline bool LaidOverPages(const ui::Control& over, const ui::Control& pages) {
    return pages.Type() == ui::ControlType::PageControl &&
           (over.Type() == ui::ControlType::Panel || over.Type() == ui::ControlType::GroupBox) &&
           over.Left >= pages.Left && over.Top >= pages.Top &&
           over.Left + over.Width <= pages.Left + pages.Width &&
           over.Top + over.Height <= pages.Top + pages.Height;
}

// A panel laid over a table or a group box it covers whole (declared after it, so drawn over it and hiding
// it and what lies about it): a view opened over the table, such as a chart or the thresholds of a crop, or
// the run window's exit panel over the day's inputs and results.
inline bool LaidOverTable(const ui::Control& over, const ui::Control& table) {
    const bool hideable =
        table.Type() == ui::ControlType::StringGrid || table.Type() == ui::ControlType::GroupBox;
    return hideable && over.Type() == ui::ControlType::Panel && over.Left <= table.Left &&
           over.Top <= table.Top && over.Left + over.Width >= table.Left + table.Width &&
           over.Top + over.Height >= table.Top + table.Height;
}

// Whether the j-th of `siblings` is a view laid over a table or group box among the siblings before it,
// and so hides every one of them it covers.
inline bool HidesWhatLiesUnder(const std::vector<ui::Control*>& siblings, size_t j) {
    for (size_t i = 0; i < j; ++i)
        if (LaidOverTable(*siblings[j], *siblings[i])) return true;
    return false;
}

// The panels and group boxes of a window laid over its page controls, and the panels laid over its
// tables and group boxes, shown or not, each with the page control, table or group box it lies over.
using Overlay = std::pair<ui::Control*, ui::Control*>;
inline void CollectOverlays(ui::Control& parent, std::vector<Overlay>& overlays) {
    const auto& children = parent.Controls();
    for (size_t j = 0; j < children.size(); ++j) {
        for (size_t i = 0; i < j; ++i)
            if (LaidOverPages(*children[j], *children[i]) || LaidOverTable(*children[j], *children[i])) {
                overlays.emplace_back(children[j], children[i]);
                break;
            }
        CollectOverlays(*children[j], overlays);
    }
}

// Where a control lies in its form.
inline ui::TRect FormRect(const ui::Control& c) {
    int x = 0, y = 0;
    for (const ui::Control* p = &c; p && p != p->OwnerForm(); p = p->Parent()) {
        x += p->Left;
        y += p->Top;
    }
    return {x, y, x + c.Width, y + c.Height};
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
            // Most pairs lie apart: the overlaps that are meant are looked for only among those that do not.
            const bool apart = a.Left + a.Width <= b.Left || b.Left + b.Width <= a.Left ||
                               a.Top + a.Height <= b.Top || b.Top + b.Height <= a.Top;
            if (apart || OverlayPair(a, b, children) || LaidOverPages(b, a) ||
                HidesWhatLiesUnder(children, j) || KnownLayoutFault(PathOf(a)) || KnownLayoutFault(PathOf(b)))
                continue;
            ADD_FAILURE() << where << ": " << PathOf(a) << " \"" << a.Caption() << "\" overlaps " << PathOf(b)
                          << " \"" << b.Caption() << "\"";
        }
        ExpectUsableLayout(a, where);
    }
}

} // namespace test
