// Degree-day and cold stress plots of the temperature file.
#include "core/ClimProcessing.h"
#include "core/CropResponse.h"
#include "core/DayNumbers.h"
#include "core/SeriesReaders.h"
#include "core/TempProcessing.h"
#include "crop_tools/windows/CropPlots.h"
#include "runtime/Numbers.h"
#include "ui/Controls.h"

#include <array>
#include <cmath>

using namespace ui;
using namespace crop_plots;

namespace {

// Reads the degree-day method from the program settings at each call, so a change of method shows
// up only when a plot is drawn again.
double Degrees(double Tbase, double Tupper, double Tmin, double Tmax) {
    return DailyGrowingDegrees(ProgramSettings.GDDMethod, Tbase, Tupper, Tmin, Tmax);
}

// The smallest multiple of 10 (at least 10) above the degree-days of every record of the file.
double DegreeDayScale(double Tbase, double Tupper) {
    double scale = 10.0;
    // The scale looks at the whole file and not at the plotted period, so different periods of one
    // file share an axis. A file without records leaves it at 10.
    for (const rep_SeriesRecord& r : ReadSeriesRecords(TemperatureFileFull, SeriesValues::MinMax)) {
        const double G = Degrees(Tbase, Tupper, r.Tmin(), r.Tmax);
        // A value equal to the scale moves it up as well, so the tallest bar ends below the top
        // edge: 19.9 gives a scale of 20, while 20.0 gives 30.
        while (G >= scale)
            scale += 10.0;
    }
    return scale;
}

// One bar per day of the period, its top at y(value of the day).
template <class TopOfDay> void DailyBars(TCanvas& c, int w, int h, int FirstDay, int LastDay, TopOfDay top) {
    // Both end days belong to the period: days 5 to 7 give three bars.
    const int n = LastDay - FirstDay + 1;
    if (n <= 0) return;
    TemperatureDays walk(FirstDay, TemperatureDays::AtEnd::Fail);
    for (int k = 1; k <= n; ++k) {
        double tmin = 0.0;
        double tmax = 0.0;
        walk.Next(tmin, tmax);
        // Neighbouring bars use the same DayX value for their common edge, so rounding leaves no
        // gap between them.
        c.Rectangle(DayX(k - 1, w, n), h, DayX(k, w, n), top(tmin, tmax));
    }
}

} // namespace

// Draws the daily degree-days and hands the top of the scale back in AxisTop, for the caller's
// axis. Without a temperature file the default temperatures give one value, drawn as a single
// block over the full width.
void PlotGDDRangeByFile(ui::Image& Image, const PlotTemperatureDays& days,
                        const GrowingTemperatures& temperatures, double& AxisTop) {
    const double Tbase = temperatures.Tbase, Tupper = temperatures.Tupper;
    TCanvas& c = Image.Canvas;
    const int w = Image.Width;
    const int h = Image.Height;
    c.Pen.Style = psSolid;
    c.Brush.Style = bsSolid;
    SilverBackground(Image, w, h);
    c.Pen.Color = clNavy;
    c.Brush.Color = clNavy;

    double scale = 0.0;
    if (days.NoTemperatureFile) {
        const double G = Degrees(Tbase, Tupper, temperatures.TminDefault, temperatures.TmaxDefault);
        // Starting from 0, a G of 0 already raises the scale to 10, which keeps the division by it
        // below defined. G = 12.5 gives 20, and the block then starts at 0.375 of the height.
        while (G >= scale)
            scale += 10.0;
        c.Rectangle(0, h, w, Rnd((1.0 - G / scale) * h));
    } else {
        scale = DegreeDayScale(Tbase, Tupper);
        DailyBars(c, w, h, days.FirstDay, days.LastDay, [&](double tmin, double tmax) {
            return Rnd((1.0 - Degrees(Tbase, Tupper, tmin, tmax) / scale) * h);
        });
    }

    c.Brush.Color = clSilver;
    c.Pen.Width = 1;
    c.Pen.Color = clNavy;
    c.Pen.Style = psDot;
    for (int j = 1; j <= 3; ++j) {
        const int y = Rnd((scale - j * scale / 4.0) / scale * h);
        c.MoveTo(0, y);
        c.LineTo(w, y);
    }
    AxisTop = scale;
}

// NoStress starts as true and is cleared by the drawing itself, while the height of each day is
// worked out. A period without days therefore reports no stress.
void PlotDailyColdStress(ui::Image& Image, const PlotTemperatureDays& days,
                         const GrowingTemperatures& temperatures, double GDtranspLow, bool& NoStress) {
    const double Tbase = temperatures.Tbase, Tupper = temperatures.Tupper;
    NoStress = true;
    TCanvas& c = Image.Canvas;
    const int w = Image.Width;
    const int h = Image.Height;
    c.Pen.Style = psSolid;
    c.Brush.Style = bsSolid;
    SilverBackground(Image, w, h);
    c.Pen.Color = clRed;
    c.Brush.Color = clRed;

    auto top = [&](double tmin, double tmax) {
        const double G = Degrees(Tbase, Tupper, tmin, tmax);
        const double stress = 1.0 - TemperatureStressCoefficient(0.0, GDtranspLow, G);
        // Only a stress that rounds to at least 1 % counts: 0.004 is still no stress, 0.006 is.
        if (rt::Round(100.0 * stress) != 0) NoStress = false;
        return Rnd((1.0 - stress) * h);
    };
    if (days.NoTemperatureFile)
        c.Rectangle(0, h, w, top(temperatures.TminDefault, temperatures.TmaxDefault));
    else
        DailyBars(c, w, h, days.FirstDay, days.LastDay, top);
}

// Shows, month by month, how much the degree-day sum varies between years, as the standard
// deviation in percent of the mean. Two years with sums of 90 and 110 have a mean of 100, a
// variance of 100 and so a bar of 10 %.
void PlotGDDVariation(ui::Image& Image, int NrYears, int AxisTop, int FirstYear, double Tbase,
                      double Tupper) {
    std::array<double, 12> mean{};
    std::array<double, 12> variance{};
    // One walk over the years: the monthly sums go into the means (first walk) or, once the means are
    // known, into the variances.
    auto walkYears = [&](bool forMeans) {
        TemperatureDays walk(DateToDayNumber(1, 1, FirstYear), TemperatureDays::AtEnd::Fail);
        for (int y = FirstYear; y < FirstYear + NrYears; ++y) {
            for (int m = 0; m < 12; ++m) {
                // The inner loop must take exactly the days of the month, 29 February included,
                // because the walk just goes on to the next day: one day too few would shift all
                // later months.
                const int days = DaysInMonth[m] + (m == 1 && IsLeapYear(y) ? 1 : 0);
                double sum = 0.0;
                for (int d = 0; d < days; ++d) {
                    double tmin = 0.0;
                    double tmax = 0.0;
                    walk.Next(tmin, tmax);
                    sum += Degrees(Tbase, Tupper, tmin, tmax);
                }
                if (forMeans)
                    mean[m] += sum / NrYears;
                else
                    variance[m] += (sum - mean[m]) * (sum - mean[m]) / NrYears;
            }
        }
    };
    if (NrYears >= 2) {
        walkYears(true);
        walkYears(false);
    }

    TCanvas& c = Image.Canvas;
    const int w = Image.Width;
    const int h = Image.Height;
    c.Pen.Style = psSolid;
    c.Brush.Style = bsSolid;
    SilverBackground(Image, w, h);
    // A top of 0 has no scale to draw on.
    if (NrYears < 2 || AxisTop <= 0) return;
    c.Brush.Color = clNavy;
    c.Pen.Color = clBlack;
    for (int m = 1; m <= 12; ++m) {
        // A month whose mean rounds to 0, or whose variation exceeds the axis, keeps this value
        // and gets a bar of full height. The test on the mean also prevents a division by zero.
        double cv = AxisTop;
        if (rt::Round(mean[m - 1]) > 0) {
            const double v = std::sqrt(variance[m - 1]) * 100.0 / mean[m - 1];
            if (v <= AxisTop) cv = v;
        }
        c.Rectangle(DayX(m - 1, w, 12), h, DayX(m, w, 12), Rnd((1.0 - cv / AxisTop) * h));
    }
}
