/*
 * Paints the dialogs' pictures with canvas shapes instead of loading them: a small picture chosen
 * by a kind code, and two larger scenes, a field above its soil and a season's chart. The small
 * pictures are laid out on a 32 x 32 grid that a helper scales to the image, while the scenes
 * compute in the image's own pixels. Shapes are painted from back to front, so the order of the
 * calls decides what covers what. Brush and pen stay set on the canvas until the next change, so
 * each shape takes the colours set last.
 */
#include "dialogs/Pictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr ui::TColor Sky = ui::RGB(190, 224, 250);
constexpr ui::TColor Sun = ui::RGB(255, 200, 40);
constexpr ui::TColor Leaf = ui::RGB(60, 150, 50);
constexpr ui::TColor DarkLeaf = ui::RGB(30, 100, 30);
constexpr ui::TColor Soil = ui::RGB(150, 100, 60);
constexpr ui::TColor DarkSoil = ui::RGB(110, 70, 40);
constexpr ui::TColor Water = ui::RGB(40, 110, 220);
constexpr ui::TColor Paper = ui::RGB(250, 250, 245);

// Drawing in a 32 x 32 design grid, scaled to the image.
struct Pen {
    ui::TCanvas& c;
    double sx, sy;
    // Scales a design coordinate to the nearest pixel: on an image 64 wide sx is 2, so 9.5 becomes
    // 19. Pen widths are not scaled and stay in pixels.
    int X(double x) const { return static_cast<int>(std::lround(x * sx)); }
    int Y(double y) const { return static_cast<int>(std::lround(y * sy)); }
    void Fill(ui::TColor brush, ui::TColor pen = ui::clBlack, int width = 1) {
        c.Brush = {brush, ui::bsSolid};
        c.Pen = {pen, width, ui::psSolid};
    }
    // The points come by value and are scaled in place, so callers pass design units. The pen
    // colour stays changed afterwards, which is why Fill is called again before the next outlined
    // shape.
    void Line(ui::TColor color, int width, std::vector<ui::TPoint> pts) {
        c.Pen = {color, width, ui::psSolid};
        for (ui::TPoint& p : pts)
            p = {X(p.X), Y(p.Y)};
        c.Polyline(pts);
    }
    void Rect(double x1, double y1, double x2, double y2) { c.Rectangle(X(x1), Y(y1), X(x2), Y(y2)); }
    void Oval(double x1, double y1, double x2, double y2) { c.Ellipse(X(x1), Y(y1), X(x2), Y(y2)); }
    void Poly(std::vector<ui::TPoint> pts) {
        for (ui::TPoint& p : pts)
            p = {X(p.X), Y(p.Y)};
        c.Polygon(pts);
    }
};

// A triangle for the tip over an oval for the belly, both without a contrasting outline so that
// they merge. With x 16, y 15 and size 4 the tip is at 11, the triangle's base at 16, and the oval
// runs from 14.2 to 18.6. The triangle's corners are cut to whole design units; the oval keeps its
// fractions.
void Drop(Pen& p, double x, double y, double size) {
    p.Fill(Water, Water);
    p.Poly({{static_cast<int>(x), static_cast<int>(y - size)},
            {static_cast<int>(x + size * 0.6), static_cast<int>(y + size * 0.3)},
            {static_cast<int>(x - size * 0.6), static_cast<int>(y + size * 0.3)}});
    p.Oval(x - size * 0.6, y - size * 0.2, x + size * 0.6, y + size * 0.9);
}

// Y grows downwards, so the top of the stem is ground - height. For Plant(p, 16, 25, 20) the stem
// runs from 25 up to 5, the left leaf leaves it at 15 with its tip at (8, 9), and the right leaf
// at 9 with its tip at (24, 3). Leaves keep their size whatever the height.
void Plant(Pen& p, int x, int ground, int height) {
    p.Line(DarkLeaf, 2, {{x, ground}, {x, ground - height}});
    p.Fill(Leaf, DarkLeaf);
    p.Poly({{x, ground - height / 2}, {x - 8, ground - height / 2 - 6}, {x - 2, ground - height / 2 + 1}});
    p.Poly({{x, ground - height + 4}, {x + 8, ground - height - 2}, {x + 2, ground - height + 5}});
}

// Covers the whole design grid, so it has to be the first thing drawn.
void Background(Pen& p, ui::TColor color) {
    p.Fill(color, ui::clGray);
    p.Rect(0, 0, 32, 32);
}

} // namespace

// The image is cleared before the kind is looked at, so an unknown kind leaves it empty and gives
// false.
bool DrawKindPicture(ui::Image& image, const std::string& kind) {
    image.Picture.Clear();
    // Dividing by 32.0 keeps the fraction; an image 40 wide gets a scale of 1.25.
    Pen p{image.Canvas, image.Width / 32.0, image.Height / 32.0};
    if (kind == "CLI") { // sun behind a raining cloud
        Background(p, Sky);
        p.Fill(Sun, ui::RGB(230, 150, 0));
        p.Oval(3, 3, 17, 17);
        p.Fill(ui::clWhite, ui::clGray);
        // Drawn after the sun, so the cloud hides its lower right part.
        p.Oval(8, 9, 22, 20);
        p.Oval(15, 6, 29, 19);
        p.Rect(11, 13, 26, 20);
        for (int x : {12, 18, 24})
            p.Line(Water, 2, {{x, 22}, {x - 2, 28}});
    } else if (kind == "CAL") { // a calendar sheet
        Background(p, Paper);
        p.Fill(ui::RGB(200, 40, 40), ui::RGB(150, 20, 20));
        p.Rect(4, 4, 28, 11);
        p.Fill(ui::clWhite, ui::clGray);
        p.Rect(4, 11, 28, 28);
        p.c.Brush = {Leaf, ui::bsSolid};
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 4; ++col) {
                // One day, the third of the second row, is green and the others silver. The
                // columns start at 6, 11.5, 17 and 22.5 and the last cell ends at 26, inside the
                // sheet's edge at 28.
                p.Fill(r == 1 && col == 2 ? Leaf : ui::clSilver, ui::clSilver);
                p.Rect(6 + col * 5.5, 13.5 + r * 4.8, 9.5 + col * 5.5, 16.5 + r * 4.8);
            }
    } else if (kind == "CRO") { // a crop plant on the ground
        Background(p, Sky);
        p.Fill(Soil, DarkSoil);
        p.Rect(0, 25, 32, 32);
        Plant(p, 16, 25, 20);
        p.Fill(ui::RGB(230, 190, 60), ui::RGB(180, 140, 20));
        p.Oval(13, 2, 19, 9);
    } else if (kind == "IRR") { // drops from a pipe onto the field
        Background(p, Sky);
        p.Fill(ui::clGray, ui::clDkGray);
        p.Rect(2, 4, 30, 8);
        for (int x : {8, 16, 24})
            Drop(p, x, 15, 4);
        p.Fill(Soil, DarkSoil);
        p.Rect(0, 25, 32, 32);
    } else if (kind == "MAN") { // ridges of a tilled field with a bund
        Background(p, Sky);
        p.Fill(Soil, DarkSoil);
        p.Poly({{0, 14}, {32, 14}, {32, 32}, {0, 32}});
        for (int y : {18, 23, 28})
            p.Line(DarkSoil, 2, {{2, y}, {30, y}});
        p.Fill(Leaf, DarkLeaf);
        p.Rect(0, 10, 32, 14);
    } else if (kind == "SOL") { // horizons of a soil profile
        Background(p, Sky);
        const ui::TColor layers[] = {DarkSoil, Soil, ui::RGB(190, 150, 100), ui::RGB(215, 190, 150)};
        // Each layer is 6.5 deep, so the four starting at 6 end exactly at 32.
        for (int i = 0; i < 4; ++i) {
            p.Fill(layers[i], layers[i]);
            p.Rect(0, 6 + i * 6.5, 32, 12.5 + i * 6.5);
        }
        // The green strip comes after the layers and overlaps the top one by one unit, leaving no
        // sky between them.
        p.Fill(Leaf, Leaf);
        p.Rect(0, 4, 32, 7);
    } else if (kind == "GWT") { // water standing in the soil below the roots
        Background(p, Soil);
        p.Fill(ui::RGB(215, 190, 150), ui::RGB(215, 190, 150));
        p.Rect(0, 4, 32, 18);
        p.Fill(Water, Water);
        p.Rect(0, 20, 32, 32);
        p.Line(ui::clWhite, 1, {{2, 24}, {8, 22}, {14, 24}, {20, 22}, {26, 24}, {31, 22}});
        p.Line(ui::clNavy, 2, {{16, 2}, {16, 18}});
        p.Fill(ui::clNavy, ui::clNavy);
        // The arrow's tip ends at 19, just above the water that starts at 20.
        p.Poly({{12, 14}, {20, 14}, {16, 19}});
    } else if (kind == "SIM") { // a clock face: the simulation period
        Background(p, Paper);
        p.Fill(ui::clWhite, ui::clNavy, 2);
        p.Oval(3, 3, 29, 29);
        p.Line(ui::clNavy, 2, {{16, 16}, {16, 7}});
        p.Line(ui::clNavy, 2, {{16, 16}, {23, 19}});
    } else if (kind == "SW0") { // a drop above moist soil: the water at the start
        Background(p, Sky);
        p.Fill(ui::RGB(100, 70, 50), DarkSoil);
        p.Rect(0, 18, 32, 32);
        Drop(p, 16, 9, 6);
    } else if (kind == "OFF") { // bare soil with a dormant stubble
        Background(p, ui::RGB(220, 225, 230));
        p.Fill(Soil, DarkSoil);
        p.Rect(0, 22, 32, 32);
        for (int x : {6, 12, 18, 24})
            p.Line(ui::RGB(170, 140, 60), 2, {{x, 22}, {x + 1, 16}});
        p.Fill(ui::clWhite, ui::clSilver);
        p.Oval(18, 3, 30, 11);
    } else if (kind == "PRO") { // a folder holding the runs of a project
        Background(p, Paper);
        p.Fill(ui::RGB(240, 200, 90), ui::RGB(180, 140, 40));
        p.Poly({{3, 8}, {12, 8}, {15, 11}, {29, 11}, {29, 27}, {3, 27}});
        p.Fill(ui::clWhite, ui::clGray);
        p.Rect(7, 14, 25, 17);
        p.Rect(7, 19, 25, 22);
    } else if (kind == "OBS") { // observed points on a curve
        Background(p, Paper);
        p.Line(ui::clBlack, 1, {{4, 4}, {4, 28}, {29, 28}});
        p.Line(Leaf, 2, {{5, 26}, {10, 23}, {16, 14}, {22, 9}, {28, 8}});
        p.Fill(ui::RGB(200, 40, 40), ui::RGB(200, 40, 40));
        // Each pair is the centre of a square 3 units wide. Only the first names std::pair: the
        // list's type is deduced from it, and the bare braces after it take that type.
        for (auto [x, y] : {std::pair{9, 22}, {15, 16}, {21, 8}, {26, 10}})
            p.Rect(x - 1.5, y - 1.5, x + 1.5, y + 1.5);
    } else if (kind == "RUN") { // start: a green arrow over a growing crop
        Background(p, Sky);
        p.Fill(Soil, DarkSoil);
        p.Rect(0, 26, 32, 32);
        // Four plants 7 units apart, growing from 6 to 18 units high from left to right.
        for (int i = 0; i < 4; ++i)
            Plant(p, 5 + i * 7, 26, 6 + i * 4);
        p.Fill(ui::RGB(230, 120, 0), ui::RGB(170, 80, 0));
        p.Poly({{3, 3}, {13, 8}, {3, 13}});
    } else if (kind == "DB") { // a stack of disks: the data base the series are taken from
        Background(p, Paper);
        p.Fill(ui::RGB(120, 160, 210), ui::clNavy);
        // Painted from the lowest disk up, because each is 12 units high but they stand only 7
        // apart, so an upper disk must cover the top of the one below. Within a disk the upper
        // oval comes last, to show as its lid.
        for (int i = 2; i >= 0; --i) {
            const double top = 6 + i * 7;
            p.Rect(6, top + 3, 26, top + 9);
            p.Oval(6, top + 6, 26, top + 12);
            p.Oval(6, top, 26, top + 6);
        }
    } else {
        return false;
    }
    return true;
}

void DrawEnvironmentScene(ui::Image& image) {
    image.Picture.Clear();
    ui::TCanvas& c = image.Canvas;
    const int w = image.Width, h = image.Height;
    const int ground = h * 45 / 100;
    // No outlines for the sun and clouds; the pen stays clear until the waves set a new one.
    c.Pen.Style = ui::psClear;
    for (int i = 0; i < 8; ++i) {
        c.Brush = {ui::RGB(150 + 8 * i, 200 + 4 * i, 245), ui::bsSolid};
        // Neighbouring bands compute their common edge by the same formula, so rounding leaves no
        // gap and the last band ends exactly at the ground.
        c.FillRect({0, ground * i / 8, w, ground * (i + 1) / 8});
    }
    c.Brush = {Sun, ui::bsSolid};
    c.Ellipse(w - 90, 24, w - 30, 84);
    c.Brush = {ui::clWhite, ui::bsSolid};
    c.Ellipse(40, 40, 120, 80);
    c.Ellipse(80, 28, 160, 78);
    c.Ellipse(120, 46, 190, 82);
    // Soil horizons down to the groundwater.
    const ui::TColor layers[] = {DarkSoil, Soil, ui::RGB(185, 145, 95), ui::RGB(210, 185, 145)};
    // A fifth of the depth below ground goes to each of four horizons, and the water takes the
    // rest down to the edge, with what the division drops. For a height of 400 the ground is at
    // 180 and a band is 44, so the water starts at 356.
    const int band = (h - ground) / 5;
    for (int i = 0; i < 4; ++i) {
        c.Brush = {layers[i], ui::bsSolid};
        c.FillRect({0, ground + i * band, w, ground + (i + 1) * band});
    }
    c.Brush = {Water, ui::bsSolid};
    c.FillRect({0, ground + 4 * band, w, h});
    c.Pen = {ui::RGB(170, 210, 255), 2, ui::psSolid};
    // Each wave ends where the next begins, 24 pixels on, so they join into one line.
    for (int x = 0; x < w; x += 24) {
        c.MoveTo(x, ground + 4 * band + 12);
        c.LineTo(x + 12, ground + 4 * band + 8);
        c.LineTo(x + 24, ground + 4 * band + 12);
    }
    // A row of plants with their roots.
    for (int x = 30; x < w - 10; x += 48) {
        // Roots, stem, leaves and ear are measured in fixed pixels from the ground line; only the
        // number of plants follows the image's width.
        c.Pen = {ui::RGB(230, 220, 190), 1, ui::psSolid};
        c.MoveTo(x, ground);
        c.LineTo(x - 10, ground + band + 20);
        c.MoveTo(x, ground);
        c.LineTo(x + 8, ground + band + 30);
        c.MoveTo(x, ground);
        c.LineTo(x, ground + band + 40);
        c.Pen = {DarkLeaf, 3, ui::psSolid};
        c.MoveTo(x, ground);
        c.LineTo(x, ground - 80);
        c.Pen = {DarkLeaf, 1, ui::psSolid};
        c.Brush = {Leaf, ui::bsSolid};
        for (int k = 0; k < 3; ++k) {
            const int y = ground - 20 - 22 * k;
            c.Polygon({{x, y}, {x - 22, y - 12}, {x - 4, y + 4}});
            c.Polygon({{x, y - 10}, {x + 22, y - 22}, {x + 4, y - 6}});
        }
        c.Brush = {ui::RGB(230, 190, 60), ui::bsSolid};
        // Painted last so that it covers the top of the stem at ground - 80.
        c.Ellipse(x - 5, ground - 96, x + 5, ground - 76);
    }
}

void DrawSimulationScene(ui::Image& image) {
    image.Picture.Clear();
    ui::TCanvas& c = image.Canvas;
    const int w = image.Width, h = image.Height;
    c.Pen = {ui::clGray, 1, ui::psSolid};
    c.Brush = {Paper, ui::bsSolid};
    c.Rectangle(0, 0, w, h);
    const int left = 24, right = w - 16, top = 20, bottom = h - 24;
    // Soil water as bars, canopy cover as a curve over the season.
    const int days = 40;
    c.Pen.Style = ui::psClear;
    for (int d = 0; d < days; ++d) {
        // A damped wave around 0.35 that starts at its highest, 0.60. With the factor 0.6 below,
        // the first bar takes 36% of the plot's height.
        const double water = 0.35 + 0.25 * std::cos(d / 6.0) * std::exp(-d / 60.0);
        const int x1 = left + (right - left) * d / days;
        // Ends one pixel before the next bar starts. In a plot 400 wide a day takes 10 pixels, so
        // the first bar runs from 24 to 33 and the second starts at 34.
        const int x2 = left + (right - left) * (d + 1) / days - 1;
        c.Brush = {ui::RGB(150, 190, 240), ui::bsSolid};
        c.FillRect({x1, bottom - static_cast<int>(water * (bottom - top) * 0.6), x2, bottom});
    }
    c.Pen = {ui::clGray, 1, ui::psDot};
    for (int i = 1; i <= 3; ++i) {
        const int y = bottom - (bottom - top) * i / 4;
        c.MoveTo(left, y);
        c.LineTo(right, y);
    }
    std::vector<ui::TPoint> canopy;
    // One point more than there are days, so that the curve reaches the right edge.
    for (int d = 0; d <= days; ++d) {
        const double t = static_cast<double>(d) / days;
        // An S-shaped rise towards 0.9 that passes half of it, 0.45, at t = 0.35 (day 14). After t
        // = 0.8 (day 32) a factor falls from 1 to 0.5 at the end; it starts at 1, so the curve has
        // no jump there.
        const double cover =
            0.9 / (1.0 + std::exp(-12.0 * (t - 0.35))) * (t > 0.8 ? 1.0 - 2.5 * (t - 0.8) : 1.0);
        canopy.push_back(
            {left + (right - left) * d / days, bottom - static_cast<int>(cover * (bottom - top))});
    }
    c.Pen = {Leaf, 3, ui::psSolid};
    c.Polyline(canopy);
    // The axes come last, over the bars and the curve.
    c.Pen = {ui::clBlack, 1, ui::psSolid};
    c.MoveTo(left, top);
    c.LineTo(left, bottom);
    c.LineTo(right, bottom);
}
