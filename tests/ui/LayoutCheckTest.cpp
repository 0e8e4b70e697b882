// The layout check refuses what a person would see as a fault, and lets through what is drawn so on
// purpose: measured with a toolkit of fixed metrics (10 px a character, 12 px a line).
#include "support/LayoutCheck.h"
#include "support/ScriptedUser.h"

#include <gtest/gtest-spi.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct FixedMetrics : ui::Driver {
    void RunModal(ui::Form&) override { ADD_FAILURE() << "no window is shown"; }
    int ShowMessageBox(const ui::MessageBoxRequest&) override { return ui::mrNone; }
    int TextWidth(const ui::TFont&, std::string_view text) override { return 10 * int(text.size()); }
    int TextHeight(const ui::TFont&) override { return 12; }
};

struct Window : ui::Form {
    Window() : Form("Window") { SetBounds(0, 0, 400, 300); }
    ui::Image Chart{this, "Chart"};
    ui::GroupBox Inputs{this, "Inputs"};
    ui::Panel Over{this, "Over"};
};

// A name on a chart is written once where it is read: written again in its place, or again far along
// its line, it reads as one name; beside itself it reads as the name said twice.
TEST(LayoutCheck, AChartNameWrittenTwiceSideBySideIsRefused) {
    FixedMetrics metrics;
    test::ScriptedUser user(metrics);
    using Writing = std::pair<int, int>;
    struct Case {
        std::vector<Writing> Writings; // where "PWP" (30 x 12 px) is written, in order
        bool Refused;
    } cases[] = {
        {{{100, 50}, {100, 50}, {100, 50}}, false}, // written again over itself
        {{{20, 10}, {300, 10}}, false},             // at both ends of its line
        {{{100, 50}, {100, 64}}, true},             // just under itself
        {{{100, 50}, {133, 58}}, true},             // just beside itself, half a line lower
        {{{100, 50}, {100, 50}, {142, 50}}, false}, // more than a line apart
    };
    for (const Case& c : cases) {
        Window w;
        w.Chart.SetBounds(0, 0, 400, 100);
        for (const auto& [x, y] : c.Writings)
            w.Chart.Canvas.TextOut(x, y, "PWP");
        if (c.Refused)
            EXPECT_NONFATAL_FAILURE(test::ExpectChartTextsApart(w.Chart, "chart"), "draws \"PWP\" twice");
        else
            test::ExpectChartTextsApart(w.Chart, "chart");
    }
}

// A panel laid over a group box it covers whole hides it; one that covers only part of it lies on top of
// what the person still sees.
TEST(LayoutCheck, APanelMayHideAGroupBoxItCoversWhole) {
    FixedMetrics metrics;
    test::ScriptedUser user(metrics);
    Window w;
    w.Chart.Visible = false;
    w.Inputs.SetBounds(10, 10, 100, 80);
    w.Over.SetBounds(10, 10, 100, 80);
    test::ExpectUsableLayout(w, "covered whole");
    w.Over.SetBounds(10, 40, 100, 80);
    EXPECT_NONFATAL_FAILURE(test::ExpectUsableLayout(w, "covered in part"),
                            "Window.Inputs \"\" overlaps Window.Over");
}

} // namespace

// A cell's text cut by its column, or a column cut by the frame of its grid, is refused; texts inside
// their columns, all of them inside the grid, pass.
TEST(LayoutCheck, AGridCellTextCutByItsColumnOrByTheGridIsRefused) {
    FixedMetrics metrics;
    test::ScriptedUser user(metrics);
    Window w;
    ui::StringGrid grid(&w, "Report");
    grid.SetColCount(2);
    grid.SetRowCount(2);
    grid.ColWidths(0) = 60;
    grid.ColWidths(1) = 100;
    grid.RowHeights(0) = grid.RowHeights(1) = 16;
    grid.Cells(0, 1) = "Tmax"; // 44 px of 60
    grid.Cells(1, 1) = "exceeds";
    const struct {
        const char* Text;
        int GridWidth;
        const char* Refusal;
    } cases[] = {
        {"exceeds", 170, nullptr},                                      // 74 px in a column of 100
        {"range exceeds limits", 170, "cuts \"range exceeds limits\""}, // 204 px in 100
        {"exceeds", 120, "cuts \"exceeds\""}, // inside its column, but the grid leaves it 55 px
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        grid.SetBounds(0, 0, c.GridWidth, 40);
        grid.Cells(1, 1) = c.Text;
        if (c.Refusal)
            EXPECT_NONFATAL_FAILURE(test::ExpectGridCellsFit(grid, "report"), c.Refusal);
        else
            test::ExpectGridCellsFit(grid, "report");
    }
}
