/*
 * Draws climate series as bar charts on an image whose size sets the scale, or hands the same
 * request on to be written to a file. Each of the two entry points first has the core module
 * compute the values, then copies the axis limits and the period into the caller's reference
 * arguments, and returns before any bar is drawn when a file was asked for. The global
 * ClimDataKind picks the series. Bars and lines share one value-to-pixel conversion, so they stay
 * aligned on the same axis.
 */
#include "dialogs/ClimateCharts.h"

#include "core/ClimateTotals.h"
#include "core/Global.h"
#include "runtime/Numbers.h"
#include "ui/Controls.h"

namespace {

constexpr int SeriesETo = 0;
constexpr int SeriesRain = 1;
constexpr int SeriesTemperature = 2;
constexpr int KindRainAndETo = 4;

void ClearImage(ui::TCanvas& c) {
    c.Pen = ui::TPen{ui::clNavy, 1, ui::psSolid};
    c.Brush = ui::TBrush{ui::clSilver, ui::bsSolid};
    // The fill first: it starts the picture afresh, so a chart redrawn many times does not pile up.
    c.FillRect(ui::Rect(0, 0, c.Width(), c.Height()));
    c.Rectangle(0, 0, c.Width(), c.Height());
}

int Round(double x) {
    return static_cast<int>(rt::Round(x));
}

// Top of a bar of `value` on an axis from AxisMin to AxisMax; with a negative AxisMin the zero line lies
// at three quarters of the height.
int BarTop(double value, int AxisMin, int AxisMax, int H) {
    // Pixel rows count downwards, so a larger value gives a smaller row. With an axis from -10 to
    // 30 and H 200, the value 15 gives (1 - 0.5) * 0.75 * 200 = 75, and -5 gives (0.5 * 0.25 +
    // 0.75) * 200 = 175, below the zero line at 150.
    if (AxisMin == 0) return Round((1.0 - value / AxisMax) * H);
    if (value >= 0.0) return Round((1.0 - value / AxisMax) * 0.75 * H);
    return Round((value / AxisMin * 0.25 + 0.75) * H);
}

// The foot of a bar is the zero line, not the image's edge; it must use the same three quarters as
// BarTop, or bars would float or overlap the axis.
int BarBottom(int AxisMin, int H) {
    return AxisMin == 0 ? H : Round(3.0 * H / 4.0);
}

} // namespace

void WriteClimateTotals(ui::Image& Image, bool TemperatureMeans, bool WriteFile, int& AxisMax, int& AxisMin,
                        int& FirstYear, int& LastYear, int& NrYears, bool& FirstYearIncomplete,
                        bool& LastYearIncomplete) {
    ui::TCanvas& canvas = Image.Canvas;
    // Cleared before the series is read, so that a file that cannot be read leaves no old chart.
    if (!WriteFile) ClearImage(canvas);
    const ClimateTotals t = ClimateYearTotals(TemperatureMeans, WriteFile);
    AxisMax = t.AxisMax;
    AxisMin = t.AxisMin;
    FirstYear = t.FirstYear;
    LastYear = t.LastYear;
    NrYears = t.NrYears;
    FirstYearIncomplete = t.FirstYearIncomplete;
    LastYearIncomplete = t.LastYearIncomplete;
    // The results are already handed back here, so an empty series still reports its period;
    // leaving now also keeps NrYears from being a zero divisor below.
    if (WriteFile || NrYears <= 0) return;

    const bool means = ClimDataKind == SeriesTemperature && TemperatureMeans;
    const int W = canvas.Width();
    const int H = canvas.Height();
    int lastX = 0;
    int yearIndex = 0;
    for (const YearTotal& y : t.Years) {
        ++yearIndex;
        // Each right edge is computed from the full width and becomes the next left edge, so
        // rounding never adds up and the last bar ends exactly at W.
        const int x = Round(static_cast<double>(yearIndex) * W / NrYears);
        canvas.Pen = ui::TPen{ui::clNavy, 1, ui::psSolid};
        canvas.Brush = ui::TBrush{ui::clBlue, ui::bsSolid};
        canvas.Rectangle(lastX, BarTop(means ? y.Tmax : y.Value, 0, AxisMax, H), x, H);
        // The Tmax bar is already down; the second bar is painted over its lower part, so the
        // order of the two matters.
        if (means) {
            canvas.Pen = ui::TPen{ui::clBlue, 1, ui::psSolid};
            canvas.Brush = ui::TBrush{ui::clNavy, ui::bsSolid};
            canvas.Rectangle(lastX, BarTop(y.Value, 0, AxisMax, H), x, H);
        }
        lastX = x;
    }
}

void PlotMonthlyClimate(ui::Image& Image, bool GDDNotStress, bool TemperatureMeans, bool& LastYearIncomplete,
                        bool& FirstYearIncomplete, int& NrYears, int& AxisMin, int& AxisMax, int FirstMonth,
                        const std::string& FileName, double GDFullTranspiration, double Tupper, double Tbase,
                        bool WriteLine, bool PerDay) {
    const MonthlyClimateChart r = MonthlyClimateChartValues(
        GDDNotStress, TemperatureMeans, FileName, GDFullTranspiration, Tupper, Tbase, WriteLine, PerDay);
    LastYearIncomplete = r.LastYearIncomplete;
    FirstYearIncomplete = r.FirstYearIncomplete;
    NrYears = r.NrYears;
    AxisMin = r.AxisMin;
    AxisMax = r.AxisMax;
    if (WriteLine) return;

    const MonthlyValues& A = r.A;
    const MonthlyValues& B = r.B;
    const int kind = ClimDataKind;
    const bool means = kind == SeriesTemperature && TemperatureMeans;
    const bool withETo = r.WithETo;

    // Drawing
    ui::TCanvas& canvas = Image.Canvas;
    ClearImage(canvas);
    canvas.Brush = ui::TBrush{ui::clBlue, ui::bsSolid};
    const int W = canvas.Width();
    const int H = canvas.Height();
    // FirstMonth 1 gives 0 and 0 gives 11, December; adding 12 is needed because % keeps a
    // negative sign in C++.
    const int start = ((FirstMonth - 1) % 12 + 12) % 12; // a month outside 1..12 wraps round
    auto monthAt = [start](int i) { return (start + i - 1) % 12; };
    auto drawBars = [&](const MonthlyValues& v) {
        for (int i = 1; i <= 12; ++i) {
            const int x1 = Round((i - 1) * W / 12.0);
            const int x2 = Round(i * W / 12.0);
            canvas.Rectangle(x1, BarTop(v[monthAt(i)], AxisMin, AxisMax, H), x2, BarBottom(AxisMin, H));
        }
    };

    if (kind == SeriesRain || kind == KindRainAndETo)
        drawBars(B);
    else if (kind == SeriesETo)
        drawBars(A); // ETo is held in A whatever the temperature switch says
    else if (kind == SeriesTemperature)
        drawBars(means ? A : B);

    if (kind == KindRainAndETo && withETo) {
        // A month without ETo data interrupts the line rather than pulling it down to zero.
        const bool partlyCovered =
            NrYears == 1 || (NrYears == 2 && (FirstYearIncomplete || LastYearIncomplete));
        auto drawLine = [&](ui::TColor colour, int width, double factor) {
            canvas.Pen = ui::TPen{colour, width, ui::psSolid};
            bool penDown = false;
            for (int i = 1; i <= 12; ++i) {
                const double value = A[monthAt(i)];
                // Zero counts as missing only when the series covers some months at most partly;
                // with more years a zero is plotted as a value.
                if (value == 0.0 && partlyCovered) {
                    penDown = false;
                    continue;
                }
                // The point lies in the middle of the month's bar: with W 240, January-first i = 1
                // gives x = 10 in a bar from 0 to 20.
                const int x = Round(((i - 1) / 12.0 + 1.0 / 24.0) * W);
                const int y = BarTop(value * factor, AxisMin, AxisMax, H);
                if (penDown)
                    canvas.LineTo(x, y);
                else
                    canvas.MoveTo(x, y);
                penDown = true;
            }
        };
        drawLine(ui::clLime, 4, 1.0);
        drawLine(ui::clGray, 2, 0.5);
    }
    // B goes over the A bars drawn above, so this must come after them.
    if (means) {
        canvas.Pen = ui::TPen{ui::clBlue, 1, ui::psSolid};
        canvas.Brush = ui::TBrush{ui::clNavy, ui::bsSolid};
        drawBars(B);
    }
}
