/*
 * Fills captions, table headings and canvases that the caller owns, out of the global Crop and the
 * language that LangText picks. Nothing is kept between calls, so a window has to call again once
 * the crop, the language or its event table has changed. The event plot takes its data from the
 * grid's own cells, in the columns that the event headings name. Both mode pictures start from one
 * shared field and paint over it, so the drawing order is part of the result.
 */
#include "management/windows/IrriDrawings.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <vector>

namespace {

int RoundInt(double x) {
    return static_cast<int>(rt::Round(x));
}

// The gauge step of the event plot for an axis maximum.
int PlotStep(int maximum) {
    // The bounds keep the scale to a handful of lines: a maximum of 50 gives 10, 20, 30 and 40,
    // and a maximum of 65 gives 20, 40 and 60.
    if (maximum <= 60) return 10;
    if (maximum <= 100) return 20;
    if (maximum <= 150) return 25;
    return 50;
}

} // namespace

const char* IrrigationModeText(int Mode) {
    switch (Mode) {
    case 0:
        return LangText("Rainfed cropping (no irrigation in season)",
                        "Culture pluviale (pas d'irrigation en saison)");
    case 1:
        return LangText("Irrigation schedule", "Calendrier d'irrigation");
    case 2:
        return LangText("Generation of irrigation schedule", "Génération du calendrier d'irrigation");
    // Any number other than 0, 1 and 2 ends here, so the caller gets a text for every value.
    default:
        return LangText("Determination of net irrigation water requirement",
                        "Détermination de besoin net en eau d'irrigation");
    }
}

const char* PlantingWord() {
    // A method that is neither transplanting nor regrowth counts as sowing, here as in
    // ShowReferenceDays.
    return Crop.PlantingMethod == PlantingTransplanted ? LangText("planting", "repiquage")
           : Crop.PlantingMethod == PlantingRegrowth   ? LangText("regrowth", "repousse")
                                                       : LangText("sowing", "semis");
}

void SetEventGridHeadings(ui::StringGrid& Grid) {
    // DrawIrrigationEventPlot reads the day from column 2 and the depth from column 3, so moving a
    // column here means changing it there too.
    Grid.Cells(0, 0) = LangText("Event", "Appl.");
    Grid.Cells(1, 0) = "Date";
    Grid.Cells(2, 0) = LangText("     Day No.", "    Jour No.");
    Grid.Cells(3, 0) = LangText("Net application (mm)", "Dose nette (mm)");
    Grid.Cells(4, 0) = "   dS/m";
}

void SetRuleGridHeadings(ui::StringGrid& Grid, int TimeCriterion, int DepthCriterion) {
    Grid.Cells(0, 0) = "Date";
    Grid.Cells(1, 0) = LangText("     Day No.", "    Jour No.");
    switch (TimeCriterion) {
    case 0:
        Grid.Cells(2, 0) = LangText("Interval (days)", "Interval (jours)");
        break;
    case 1:
        Grid.Cells(2, 0) = LangText("Depletion (mm)", "épuisé (mm)");
        break;
    case 3:
        Grid.Cells(2, 0) = "Minimum (mm)";
        break;
    // Criterion 2 has no case of its own and shares this heading with every unlisted value.
    default:
        Grid.Cells(2, 0) = LangText("Depleted % RAW", "épuisé % RAW");
        break;
    }
    Grid.Cells(3, 0) =
        DepthCriterion == 0 ? LangText("To FC +/-(mm)", "à FC +/-(mm)") : LangText("Depth (mm)", "Dose (mm)");
}

void ShowReferenceDays(const ReferenceDayLabels& Labels, const std::string& FixedDay1) {
    const char* planting =
        Crop.PlantingMethod == PlantingTransplanted
            ? LangText(" Day No. 1 - day 1 after planting: ", " Jour No. 1 - jour 1 après repiquage: ")
        : Crop.PlantingMethod == PlantingRegrowth
            ? LangText(" Day No. 1 - day of regrowth: ", " Jour No. 1 - jour de repousse: ")
            : LangText(" Day No. 1 - day 1 after sowing: ", " Jour No. 1 - jour 1 après semis: ");
    // Counted to the maturity date shown beside it: the stage lengths add up to less where the canopy has
    // declined before maturity.
    const int length = Crop.LastCropDay - Crop.FirstCropDay + 1;
    const std::string first = planting + rt::Trim(DayNumberToText(Crop.FirstCropDay)) + " ";
    // First and last day both count: days 1000 to 1119 make a length of 120, so maturity is Day
    // No. 120.
    const std::string second = std::string(LangText(" Day No. ", " Jour No. ")) + std::to_string(length) +
                               LangText(" - maturity: ", " - maturité: ") +
                               rt::Trim(DayNumberToText(Crop.LastCropDay)) + " ";
    Labels.Day1Param.SetCaption(first);
    Labels.MaturityParam.SetCaption(second);
    if (!FixedDay1.empty()) {
        Labels.Day1Events.SetCaption(LangText(" Day No. 1 (fixed date): ", " Jour No. 1 (date fixe): ") +
                                     FixedDay1 + " ");
        // The maturity text counts from the crop's first day and would not match a table numbered
        // from a fixed date. Setting it empty also removes what an earlier call left there.
        Labels.MaturityEvents.SetCaption("");
    } else {
        Labels.Day1Events.SetCaption(first);
        Labels.MaturityEvents.SetCaption(second);
    }
}

void DrawIrrigationEventPlot(ui::Image& Plot, ui::Image& Scale, const ui::StringGrid& Events, int Day1) {
    // The events of the table as the user sees them; cells that hold no number are left out.
    struct Bar {
        int Day;
        int Depth;
    };
    std::vector<Bar> bars;
    int largest = 0;
    for (int r = 1; r < Events.RowCount(); ++r) {
        int day = 0, depth = 0;
        // Row 0 holds the headings, so reading starts at 1. A row is dropped when either cell
        // fails to parse as a whole number, which covers the blank rows of the table.
        if (!rt::TryStrToInt(rt::Trim(Events.Cells(2, r)), day)) continue;
        if (!rt::TryStrToInt(rt::Trim(Events.Cells(3, r)), depth)) continue;
        bars.push_back({day, depth});
        largest = std::max(largest, depth);
    }
    // The axis ends at a multiple of 10 that is not below the largest depth, and 5 higher when the
    // two are equal, so that the tallest bar stays under the top edge. A depth of 47 gives 50, a
    // depth of 40 gives 45, and an empty table gives 10.
    int maximum = 10;
    while (maximum < largest)
        maximum += 10;
    if (maximum == largest) maximum += 5;
    const int step = PlotStep(maximum);

    ui::TCanvas& c = Plot.Canvas;
    const int w = Plot.Width;
    const int h = Plot.Height;
    c.Brush.Style = ui::bsSolid;
    c.Brush.Color = ui::clSilver;
    c.Pen.Style = ui::psSolid;
    c.Pen.Color = ui::clNavy;
    c.Pen.Width = 1;
    c.Rectangle(0, 0, w, h);

    const int length = Crop.DaysToMaturity;
    // The length divides below. Without a cycle the bars are left out, but the frame and the scale
    // are still drawn.
    if (length > 0) {
        c.Brush.Color = ui::clBlue;
        c.Pen.Color = ui::clBlue;
        for (const Bar& b : bars) {
            if (b.Depth <= 0) continue;
            // k is the event's day within the crop cycle, 1 being the crop's first day. With a
            // fixed Day 1 the number is shifted: Day1 100, event day 21 and a first crop day of
            // 110 give k = 11.
            const int k = Day1 == -9 ? b.Day : Day1 + b.Day - Crop.FirstCropDay;
            // A bar fills the width of its own day, from the end of day k - 1 to the end of day k.
            // For k = 11 in a cycle of 100 days on 500 pixels that is 50 to 55. The cast keeps the
            // division from being cut to a whole number.
            const int x1 = RoundInt(static_cast<double>(k - 1) / length * w);
            const int x2 = RoundInt(static_cast<double>(k) / length * w);
            const int y = h - RoundInt(static_cast<double>(b.Depth) / maximum * h);
            // In a long cycle on a narrow plot both edges can round to the same pixel, so the
            // right edge is held at least one pixel beyond the left.
            c.Rectangle(x1, y, std::max(x2, x1 + 1), h);
        }
    }

    ui::TCanvas& s = Scale.Canvas;
    s.Brush.Style = ui::bsSolid;
    s.Brush.Color = ui::clGray;
    s.Pen.Color = ui::clGray;
    s.FillRect(ui::Rect(0, 0, Scale.Width, Scale.Height));
    for (ui::TCanvas* canvas : {&c, &s}) {
        canvas->Pen.Color = ui::clBlack;
        canvas->Pen.Style = ui::psDot;
    }
    // The brush turns clear only now, because FillRect above needs it solid to paint the
    // background.
    s.Brush.Style = ui::bsClear;
    // Ending 2 below the maximum keeps a line and its label off the top edge. With a maximum of 10
    // the step is 10 too, and no line is drawn.
    for (int v = step; v <= maximum - 2; v += step) {
        // One y, taken from the plot's height, serves both images, so the lines meet across them
        // only if the two have the same height and lie level.
        const int y = h - RoundInt(static_cast<double>(v) / maximum * h);
        c.MoveTo(0, y);
        c.LineTo(w, y);
        s.MoveTo(0, y);
        s.LineTo(Scale.Width, y);
        const std::string label = " " + std::to_string(v) + " ";
        s.TextOut(RoundInt(0.1 * Scale.Width), y - s.TextHeight(label) / 2, label);
    }
    c.Pen.Style = ui::psSolid;
}

namespace {

constexpr ui::TColor SkyBlue = ui::RGB(190, 224, 250);
constexpr ui::TColor SoilBrown = ui::RGB(150, 100, 60);
constexpr ui::TColor LeafGreen = ui::RGB(60, 150, 50);
constexpr ui::TColor DarkGreen = ui::RGB(30, 100, 30);
constexpr ui::TColor WaterBlue = ui::RGB(40, 110, 220);

// Sky over a strip of soil with a row of young plants: the field both pictures show. Returns the ground.
int DrawField(ui::Image& image) {
    image.Picture.Clear();
    ui::TCanvas& c = image.Canvas;
    const int w = image.Width, h = image.Height;
    const int ground = h * 3 / 4;
    c.Pen = {ui::clGray, 1, ui::psSolid};
    c.Brush = {SkyBlue, ui::bsSolid};
    c.Rectangle(0, 0, w, h);
    c.Brush = {SoilBrown, ui::bsSolid};
    c.Rectangle(0, ground, w, h);
    // Whole-number division sets the spacing: a width of 160 puts stems at 20, 60, 100 and 140.
    for (int x = w / 8; x < w; x += w / 4) {
        c.Pen = {DarkGreen, 2, ui::psSolid};
        c.MoveTo(x, ground);
        c.LineTo(x, ground - h / 6);
        c.Pen = {DarkGreen, 1, ui::psSolid};
        c.Brush = {LeafGreen, ui::bsSolid};
        // Each leaf is a triangle with two corners at or near the stem and its tip w / 14 to the
        // side. The left leaf sits lower than the right one.
        c.Polygon({{x, ground - h / 12}, {x - w / 14, ground - h / 8}, {x - 2, ground - h / 14}});
        c.Polygon({{x, ground - h / 7}, {x + w / 14, ground - h / 5}, {x + 2, ground - h / 8}});
    }
    // The rainfed picture uses this height to end its rain above the plants.
    return ground;
}

} // namespace

void DrawRainfedPicture(ui::Image& Image) {
    const int ground = DrawField(Image);
    ui::TCanvas& c = Image.Canvas;
    const int w = Image.Width, h = Image.Height;
    // A cloud and its rain: the only water the crop gets.
    c.Pen = {ui::clGray, 1, ui::psSolid};
    c.Brush = {ui::clWhite, ui::bsSolid};
    c.Ellipse(w / 8, h / 10, w / 2, h / 3);
    c.Ellipse(w / 3, h / 20, w * 3 / 4, h / 3);
    c.Ellipse(w / 2, h / 8, w * 7 / 8, h / 3);
    c.Pen = {WaterBlue, 2, ui::psSolid};
    // The streaks start at 3/8 of the height, just under the clouds, which end at 1/3, and stop h
    // / 4 above the ground. The highest leaf tips reach h / 5, so the rain stays clear of them. A
    // width of 200 gives six streaks, from x = 40 to 140.
    for (int x = w / 5; x < w * 4 / 5; x += w / 10) {
        c.MoveTo(x, h * 3 / 8);
        c.LineTo(x - w / 40, ground - h / 4);
    }
}

void DrawNetRequirementPicture(ui::Image& Image) {
    DrawField(Image);
    ui::TCanvas& c = Image.Canvas;
    const int w = Image.Width, h = Image.Height;
    // A drop of water with a question mark: how much does the crop need?
    c.Pen = {ui::clNavy, 1, ui::psSolid};
    c.Brush = {WaterBlue, ui::bsSolid};
    c.Polygon({{w / 2, h / 20}, {w * 2 / 3, h / 3}, {w / 3, h / 3}});
    // Drawn after the triangle, the ellipse covers its base line, so that the two shapes read as
    // one drop.
    c.Ellipse(w / 3 - 2, h / 5, w * 2 / 3 + 2, h * 8 / 15);
    c.Brush.Style = ui::bsClear;
    // The font has to be set before TextWidth and TextHeight measure the mark, since its size
    // depends on it.
    c.Font.Size = 28;
    c.Font.Style = ui::fsBold;
    c.Font.Color = ui::clWhite;
    const std::string mark = "?";
    // The ellipse runs from 1/5 to 8/15 of the height, so its middle, where the mark is centred,
    // lies at 11/30.
    c.TextOut(w / 2 - c.TextWidth(mark) / 2, h * 11 / 30 - c.TextHeight(mark) / 2, mark);
}
