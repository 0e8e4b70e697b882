#include "climate/windows/GraphClim.h"

#include "climate/ClimateSeriesFiles.h"
#include "core/ClimProcessing.h"
#include "core/ClimateFile.h"
#include "core/CropResponse.h"
#include "core/DayNumbers.h"
#include "core/SeriesReaders.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

int Px(double v) {
    return static_cast<int>(rt::Round(v));
}

// Right edge of record i (1..n) of n records spread over the data area from Left to Right.
int RecordX(int i, int n, int Left, int Right) {
    return Left + Px(static_cast<double>(i) / n * (Right - Left));
}

// Room between a grid label and the frame of the data area, and left of the widest label.
constexpr int LabelGap = 4;

using AxisLabel = ClimAxisLabel;

} // namespace

double ClimAxisMaximum(double Largest) {
    double axis = 0.5;
    int step = 0;
    while (Largest > axis) {
        ++step;
        axis *= (step % 3 == 2) ? 2.5 : 2.0;
    }
    return axis;
}

// The labels are written bare in a margin of their own, since over the bars they would be lost (and on a
// box of their own they would hide the data).
int ClimLabelMargin(ui::TCanvas& c, const std::vector<ClimAxisLabel>& labels) {
    int widest = 0;
    for (const AxisLabel& l : labels)
        widest = std::max(widest, c.TextWidth(l.Text));
    return widest > 0 ? widest + 2 * LabelGap : 0;
}

void FrameClimPlot(ui::Image& Image, int PlotLeft) {
    Image.Picture.Clear();
    ui::TCanvas& c = Image.Canvas;
    c.Pen = {ui::clBtnFace, 1, ui::psSolid};
    c.Brush = {ui::clBtnFace, ui::bsSolid};
    c.Rectangle(0, 0, Image.Width, Image.Height);
    c.Pen = {ui::clNavy, 1, ui::psSolid};
    c.Rectangle(PlotLeft, 0, Image.Width, Image.Height);
}

namespace {

// A fresh strip: silver framed in black under the data area, the face under the label margin.
void FrameStrip(ui::Image& Strip, int PlotLeft) {
    Strip.Picture.Clear();
    ui::TCanvas& c = Strip.Canvas;
    if (PlotLeft > 0) {
        c.Pen = {ui::clBtnFace, 1, ui::psSolid};
        c.Brush = {ui::clBtnFace, ui::bsSolid};
        c.Rectangle(0, 0, Strip.Width, Strip.Height);
    }
    c.Pen = {ui::clBlack, 1, ui::psSolid};
    c.Brush = {ui::clSilver, ui::bsSolid};
    c.Rectangle(PlotLeft, 0, Strip.Width, Strip.Height);
}

} // namespace

void DrawClimAxisLabels(ui::Image& Image, int PlotLeft, const std::vector<ClimAxisLabel>& labels) {
    ui::TCanvas& c = Image.Canvas;
    c.Brush.Style = ui::bsClear;
    const int textH = c.TextHeight();
    for (const AxisLabel& l : labels) {
        c.Font.Color = l.Colour;
        const int top = std::clamp(l.Y - textH / 2, 0, std::max(0, Image.Height - textH));
        c.TextOut(PlotLeft - LabelGap - c.TextWidth(l.Text), top, l.Text);
    }
}

namespace {

// A grid value with no decimal on axes of 10 and more, else with one.
std::string AxisValueText(double value, bool wholeNumbers) {
    return rt::Trim(rt::FormatReal(value, 0, wholeNumbers ? 0 : 1));
}

double TableValue(const rep_SimulationEventsDbl& Table, int Day) {
    for (const rep_DayEventDbl& e : Table)
        if (e.DayNr == Day) return e.Param;
    return 0.0;
}

// The red line through the daily values of the series described by Record: Fill puts the values of the
// period that holds a day into Table; YOf gives the height of a value.
void DrawDailyCourse(ui::Image& Image, int PlotLeft, const rep_clim& Record,
                     const std::function<void(int)>& Fill, const rep_SimulationEventsDbl& Table,
                     const std::function<int(double)>& YOf) {
    const int first = Record.PeriodStartDayNumber;
    const int last = Record.PeriodEndDayNumber;
    const int days = last - first + 1;
    if (days <= 0) return;
    ui::TCanvas& c = Image.Canvas;
    c.Pen = {ui::clRed, 2, ui::psSolid};
    Fill(first);
    for (int k = first; k <= last; ++k) {
        if (k > Table[30].DayNr) Fill(k);
        const int x = PlotLeft + Px((k - first + 0.5) / days * (Image.Width - PlotLeft));
        const int y = YOf(TableValue(Table, k));
        if (k == first)
            c.MoveTo(x, y);
        else
            c.LineTo(x, y);
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Rain and ETo
// ---------------------------------------------------------------------------------------------------

int PlotRainEToData(const std::string& FileName, ui::Image& Image, bool IsRain, bool DailyLine,
                    double& AxisMaximum) {
    const rep_clim& record = IsRain ? RainRecord : EToRecord;
    const std::vector<std::optional<double>> values =
        LoadClimSeriesValues(FileName, IsRain ? ClimSeries::Rain : ClimSeries::ETo);
    const int n = static_cast<int>(values.size());
    // The daily line of a rain total per decade or month is drawn against a per-day axis.
    const bool perDayRain = IsRain && DailyLine && record.SeriesKind != SeriesDaily;

    if (rt::Round(AxisMaximum) == -9) {
        double largest = 0.0;
        for (const std::optional<double>& v : values)
            if (v) largest = std::max(largest, *v);
        if (perDayRain) largest = largest / (record.SeriesKind == SeriesDecadal ? 10.0 : 30.0) + 3.0;
        AxisMaximum = ClimAxisMaximum(largest + 1.0);
    }
    const double axis = AxisMaximum;

    ui::TCanvas& c = Image.Canvas;
    const int w = Image.Width;
    const int h = Image.Height;
    c.Font.Style = 0;
    std::vector<AxisLabel> labels;
    for (int i = 1; i <= 4; ++i)
        labels.push_back({Px((1.0 - i / 5.0) * h), AxisValueText(i / 5.0 * axis, axis >= 10.0) + " mm"});
    std::string unit = LangText("mm/day", "mm/jour");
    if (IsRain && !DailyLine && record.SeriesKind == SeriesDecadal) unit = LangText("mm/decade", "mm/décade");
    if (IsRain && !DailyLine && record.SeriesKind == SeriesMonthly) unit = LangText("mm/month", "mm/mois");
    // The unit stands in the label margin above the highest label, where no bar can reach it.
    c.Font.Style = ui::fsBold;
    const int unitWidth = c.TextWidth(unit);
    c.Font.Style = 0;
    const int left = std::max(ClimLabelMargin(c, labels), unitWidth + 2 * LabelGap);
    FrameClimPlot(Image, left);
    // An axis of 0 or below (typed, or stepped down to 0) has no scale to draw values against.
    const bool hasScale = axis > 0.0;
    if (hasScale) {
        if (perDayRain) {
            c.Pen = {ui::clBlack, 1, ui::psDot};
            c.Brush = {ui::clGray, ui::bsSolid};
        } else {
            // Bars too narrow for an outline are filled only: outlines side by side would be all navy.
            const bool narrow = n > 0 && (w - left) / n < 4;
            c.Pen = {ui::clNavy, 1, narrow ? ui::psClear : ui::psSolid};
            c.Brush = {ui::clBlue, ui::bsSolid};
        }
        // Where records outnumber the pixel columns, one column stands for several of them and shows the
        // largest: a heavy rain must not vanish behind the dry days that share its column. A record of no
        // width joins the bar that starts where it stands; those at the right edge join the last bar, which
        // is therefore drawn only once the next one begins.
        struct Bar {
            int Left = 0, Right = 0;
            std::optional<double> Value;
        };
        const auto draw = [&](const Bar& b) {
            if (b.Value) c.Rectangle(b.Left, Px((1.0 - *b.Value / axis) * h), b.Right, h);
        };
        const auto larger = [](std::optional<double> a, std::optional<double> b) {
            return a && b ? std::max(*a, *b) : (a ? a : b);
        };
        std::optional<Bar> bar;
        std::optional<double> carried;
        int x0 = left;
        for (int i = 1; i <= n; ++i) {
            carried = larger(carried, values[static_cast<size_t>(i - 1)]);
            const int x1 = RecordX(i, n, left, w);
            if (x1 == x0) continue;
            if (bar) draw(*bar);
            bar = Bar{x0, x1, carried};
            carried.reset();
            x0 = x1;
        }
        if (bar) {
            bar->Value = larger(bar->Value, carried);
            draw(*bar);
        }
    }

    if (DailyLine && hasScale && n > 0 && record.SeriesKind != SeriesDaily) {
        rep_SimulationEventsDbl table{};
        const bool decadal = record.SeriesKind == SeriesDecadal;
        const std::function<void(int)> fill = [&](int day) {
            if (IsRain)
                decadal ? SpreadDecadeRain(day, table) : SpreadMonthRain(day, table);
            else
                decadal ? SpreadDecadeETo(day, table) : SpreadMonthETo(day, table);
        };
        DrawDailyCourse(Image, left, record, fill, table, [&](double v) { return Px((1.0 - v / axis) * h); });
    }

    c.Pen = {ui::clBlack, 1, ui::psDot};
    for (const AxisLabel& l : labels) {
        c.MoveTo(left, l.Y);
        c.LineTo(w, l.Y);
    }
    DrawClimAxisLabels(Image, left, labels);

    c.Font.Color = ui::clTeal;
    c.Font.Style = ui::fsBold;
    c.Brush.Style = ui::bsClear;
    c.TextOut(left - LabelGap - unitWidth, LabelGap, unit);
    return left;
}

// ---------------------------------------------------------------------------------------------------
// Air temperature
// ---------------------------------------------------------------------------------------------------

int PlotTemperatureData(const std::string& FileName, ui::Image& Image, bool DailyLines) {
    const std::vector<TemperatureRecordValues> values = LoadTemperatureSeriesValues(FileName);
    const int n = static_cast<int>(values.size());

    double low = 0.0;
    double high = 0.0;
    for (const TemperatureRecordValues& r : values)
        for (const std::optional<double>& t : {r.Tmin, r.Tmax})
            if (t) {
                low = std::min(low, *t);
                high = std::max(high, *t);
            }
    // The ladder value covers the larger side; the other side gets as many fifths of it as it needs.
    int divisions = 5;
    double a = 0.0;
    const auto fifthsToCover = [&a](double reach) {
        int j = 1;
        while (j * a / 5.0 < reach)
            ++j;
        return j;
    };
    if (std::abs(low) <= high) {
        a = ClimAxisMaximum(high);
        high = a;
        if (low < 0.0) {
            const int j = fifthsToCover(std::abs(low));
            low = -j * a / 5.0;
            divisions = 5 + j;
        }
    } else {
        a = ClimAxisMaximum(std::abs(low));
        low = -a;
        if (high > 0.0) {
            const int j = fifthsToCover(high);
            high = j * a / 5.0;
            divisions = 5 + j;
        }
    }
    const double span = std::abs(low) + high;

    ui::TCanvas& c = Image.Canvas;
    const int w = Image.Width;
    const int h = Image.Height;
    c.Font.Style = 0;
    std::vector<AxisLabel> labels;
    std::vector<bool> zeroLine;
    double value = low;
    for (int i = 1; i <= divisions - 1; ++i) {
        value += a / 5.0;
        const bool zero = value > -0.01 && value < 0.01;
        labels.push_back({Px((1.0 - static_cast<double>(i) / divisions) * h),
                          AxisValueText(zero ? 0.0 : value, a >= 10.0) + " °C"});
        zeroLine.push_back(zero);
    }
    const int left = ClimLabelMargin(c, labels);
    FrameClimPlot(Image, left);
    const int y0 = Px(high / span * h);
    const auto yOf = [&](double t) { return Px((1.0 - (std::abs(low) + t) / span) * h); };

    for (int i = 1; i <= n; ++i) {
        const TemperatureRecordValues& r = values[static_cast<size_t>(i - 1)];
        const int x0 = RecordX(i - 1, n, left, w);
        const int x1 = RecordX(i, n, left, w);
        const auto bar = [&](const std::optional<double>& t, ui::TColor colour) {
            if (!t) return;
            c.Pen = {colour, 1, ui::psSolid};
            c.Brush = {colour, ui::bsSolid};
            c.Rectangle(x0, yOf(*t), x1, y0);
        };
        // On the same side of zero the longer bar goes underneath, so that both show.
        const bool sameSide =
            r.Tmin && r.Tmax && ((*r.Tmin >= 0 && *r.Tmax >= 0) || (*r.Tmin <= 0 && *r.Tmax <= 0));
        if (sameSide && std::abs(*r.Tmin) > std::abs(*r.Tmax)) {
            bar(r.Tmin, ui::clNavy);
            bar(r.Tmax, ui::clBlue);
        } else {
            bar(r.Tmax, ui::clBlue);
            bar(r.Tmin, ui::clNavy);
        }
    }

    for (size_t i = 0; i < labels.size(); ++i) {
        c.Pen = zeroLine[i] ? ui::TPen{ui::clBlack, 3, ui::psSolid} : ui::TPen{ui::clBlack, 1, ui::psDot};
        c.MoveTo(left, labels[i].Y);
        c.LineTo(w, labels[i].Y);
    }
    DrawClimAxisLabels(Image, left, labels);

    const rep_clim& record = TemperatureRecord;
    if (DailyLines && n > 0 && record.SeriesKind != SeriesDaily) {
        rep_SimulationEventsDbl tmin{};
        rep_SimulationEventsDbl tmax{};
        const std::function<void(int)> fill = [&](int day) {
            if (record.SeriesKind == SeriesDecadal)
                SpreadDecadeTemperature(day, tmin, tmax);
            else
                SpreadMonthTemperature(day, tmin, tmax);
        };
        DrawDailyCourse(Image, left, record, fill, tmin, yOf);
        DrawDailyCourse(Image, left, record, fill, tmax, yOf);
    }
    return left;
}

// ---------------------------------------------------------------------------------------------------
// CO2
// ---------------------------------------------------------------------------------------------------

int PlotCO2Data(int FirstYear, int LastYear, const std::string& CO2FileName, ui::Image& PlotImage,
                ui::Image& StripImage) {
    // The range of the concentrations over the years shown, from the points of the table.
    const std::vector<rep_CO2Point> table = ReadCO2Table(CO2FileName);
    size_t nextPoint = 0;
    const auto next = [&](double& year, double& ppm) {
        if (nextPoint >= table.size()) return false;
        year = table[nextPoint].Year;
        ppm = table[nextPoint].PPM;
        ++nextPoint;
        return true;
    };
    double y0 = 0.0, c0 = 0.0, y1 = 0.0, c1 = 0.0;
    next(y0, c0);
    double low = c0;
    double high = c0;
    const auto widen = [&](double ppm) {
        low = std::min(low, ppm);
        high = std::max(high, ppm);
    };
    const auto at = [&](int year) { return (year - y0) * (c1 - c0) / (y1 - y0) + c0; };
    while (FirstYear > y0 && next(y1, c1)) {
        if (FirstYear <= y1) {
            low = high = at(FirstYear);
            if (LastYear <= y1) widen(at(LastYear));
        }
        y0 = y1;
        c0 = c1;
    }
    while (LastYear > y0 && next(y1, c1)) {
        if (LastYear <= y1) c1 = at(LastYear);
        widen(c1);
        y0 = y1;
        c0 = c1;
    }

    const int years = LastYear - FirstYear + 1;
    std::vector<double> bars;
    for (int y = FirstYear; y <= LastYear; ++y)
        bars.push_back(MeanCO2OfPeriod(DateToDayNumber(2, 1, y), DateToDayNumber(30, 12, y)));
    // The bars come from the table held at its ends (and the reference for years not linked to a
    // calendar year), which the points read above need not cover: the axis covers every bar as well.
    for (double ppm : bars)
        widen(ppm);

    double axisLow = std::floor(low / 100.0) * 100.0;
    if (axisLow >= low) axisLow -= 100.0;
    const double axisHigh = std::ceil(high / 100.0) * 100.0;
    const double span = axisHigh - axisLow;

    ui::TCanvas& c = PlotImage.Canvas;
    const int w = PlotImage.Width;
    const int h = PlotImage.Height;
    const auto yOf = [&](double ppm) { return Px((1.0 - (ppm - axisLow) / span) * h); };

    const long long rounded = rt::Round(span);
    const int step = rounded <= 201 ? 20 : (rounded <= 401 ? 50 : 100);
    c.Font.Style = 0;
    const long long top = rt::Round(axisHigh - 0.1);
    const int yRef = yOf(ReferenceCO2);
    const int textH = c.TextHeight();
    std::vector<AxisLabel> grid;
    for (long long v = rt::Round(axisLow) + step; v < top; v += step)
        grid.push_back({yOf(static_cast<double>(v)), rt::IntToStr(v) + " ppm"});
    // The reference's label is written in the same margin: a value it would cover is left out.
    std::vector<AxisLabel> labels;
    for (const AxisLabel& l : grid)
        if (std::abs(l.Y - yRef) >= textH) labels.push_back(l);
    labels.push_back({yRef, LangText("reference", "référence"), ui::clBlue});
    const int left = ClimLabelMargin(c, labels);

    FrameClimPlot(PlotImage, left);
    int previous = left;
    for (int i = 1; i <= years; ++i) {
        const double ppm = bars[static_cast<size_t>(i - 1)];
        const int x = RecordX(i, years, left, w);
        c.Brush = {rt::Round(ppm * 100.0) == 36941 ? ui::clAqua : ui::clBlue, ui::bsSolid};
        c.Rectangle(previous, yOf(ppm), x, h);
        previous = x;
    }

    c.Pen = {ui::clBlack, 1, ui::psDot};
    for (const AxisLabel& l : grid) {
        c.MoveTo(left, l.Y);
        c.LineTo(w, l.Y);
    }
    c.Pen = {ui::clAqua, 1, ui::psSolid};
    c.MoveTo(left, yRef);
    c.LineTo(w, yRef);
    DrawClimAxisLabels(PlotImage, left, labels);

    FrameStrip(StripImage, left);
    ui::TCanvas& s = StripImage.Canvas;
    for (int i = 1; i < years; ++i) {
        const int x = RecordX(i, years, left, StripImage.Width);
        s.MoveTo(x, 0);
        s.LineTo(x, StripImage.Height);
    }
    return left;
}

// ---------------------------------------------------------------------------------------------------
// Time strip
// ---------------------------------------------------------------------------------------------------

void DrawClimTimeScale(const rep_clim& Record, ui::Image& Strip, ui::Label& UnitLabel, int PlotLeft) {
    const int n = Record.RecordCount;
    int months = n;
    if (Record.SeriesKind == SeriesDaily)
        months = static_cast<int>(rt::Round(n / 30.0));
    else if (Record.SeriesKind == SeriesDecadal)
        months = static_cast<int>(rt::Round(n / 3.0));
    const bool monthMarks = months <= 24;
    Strip.Visible = true;
    UnitLabel.Visible = true;
    UnitLabel.SetCaption(monthMarks ? LangText("month", "mois") : LangText("year", "année"));

    FrameStrip(Strip, PlotLeft);
    ui::TCanvas& c = Strip.Canvas;
    c.Font.Size = 8;
    c.Brush.Style = ui::bsClear;
    const int w = Strip.Width;
    const int h = Strip.Height;

    int dayNr = Record.PeriodStartDayNumber;
    int decade = Record.PeriodStartDay > 20 ? 3 : (Record.PeriodStartDay > 10 ? 2 : 1);
    int month = Record.PeriodStartMonth;
    int year = Record.PeriodStartYear;
    int previous = PlotLeft;
    // The month counter steps to the next month, and tells whether a year ended.
    const auto nextMonthEndsYear = [&month] {
        if (++month <= 12) return false;
        month = 1;
        return true;
    };
    for (int i = 1; i <= n; ++i) {
        const int x = RecordX(i, n, PlotLeft, w);
        bool mark = false;
        switch (Record.SeriesKind) {
        case SeriesDaily: {
            ++dayNr;
            int d = 0, m = 0, y = 0;
            DayNumberToDate(dayNr, d, m, y);
            mark = monthMarks ? m != month : y != year;
            break;
        }
        case SeriesDecadal:
            if (++decade == 4) {
                decade = 1;
                mark = monthMarks || nextMonthEndsYear();
            }
            break;
        default:
            mark = monthMarks || nextMonthEndsYear();
            break;
        }
        if (!mark) continue;

        std::string label;
        if (monthMarks) {
            label = rt::IntToStr(month);
            nextMonthEndsYear();
        } else {
            const int twoDigits = ((year % 100) + 100) % 100;
            label = (twoDigits < 10 ? "0" : "") + rt::IntToStr(twoDigits);
            ++year;
        }
        c.MoveTo(x, 0);
        c.LineTo(x, h);
        c.TextOut(Px((x - previous) / 2.0) + previous - Px(c.TextWidth(label) / 2.0),
                  Px(h / 2.0 - c.TextHeight(label) / 2.0), label);
        previous = x;
    }
}
