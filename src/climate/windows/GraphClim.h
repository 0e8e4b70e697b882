#pragma once
// Pictures of the climate series on image controls: rain or ETo as bars, air temperatures as bars about
// the zero line, the yearly CO2 concentration, and the strip of month or year marks under a series plot.
// The 10-daily and monthly series can carry a red line of the daily values the model derives from them.
//
// The routines only read files and draw; they change no shared state. The daily lines and the CO2 bars
// come from the current files (RainFileFull, EToFileFull, TemperatureFileFull, CO2FileFull) and their
// records, so callers pass those same files. A file that cannot be read raises rt::InOutError naming it;
// what was drawn up to then stays.
//
// The values of the scale are written in a margin left of the data area, which is framed in navy; the
// plots return the left edge of their data area, to be passed to the time strip under them so that its
// marks line up with the records.
#include "core/Global.h"
#include "ui/Ui.h"

#include <string>
#include <vector>

// Axis maximum of a series plot: the first of 0.5, 1, 2.5, 5, 10, 25, 50 ... not below Largest.
double ClimAxisMaximum(double Largest);

// A value of a chart's scale (Text), written beside the data area at the height Y of its grid line.
struct ClimAxisLabel {
    int Y;
    std::string Text;
    ui::TColor Colour = ui::clNavy;
};

// The width of the margin left of a chart's data area that holds the labels (0 for none); with the
// canvas's current font.
int ClimLabelMargin(ui::TCanvas& c, const std::vector<ClimAxisLabel>& labels);

// A fresh chart: the window face, the data area right of PlotLeft framed in navy.
void FrameClimPlot(ui::Image& Image, int PlotLeft);

// The labels written bare, right-aligned against the data area, each centred on its line and kept
// within the image.
void DrawClimAxisLabels(ui::Image& Image, int PlotLeft, const std::vector<ClimAxisLabel>& labels);

// Automatic axis of the rain plot, asked for and shown in the scale edits.
inline constexpr double AutomaticClimAxis = -9.0;

// Rain (IsRain, described by RainRecord) or ETo (EToRecord) of FileName as one bar per record; where the
// records outnumber the pixel columns, a column of several records shows the largest of them. With
// DailyLine a 10-daily or monthly series also gets the line of its daily values (a daily series has
// none). AxisMaximum -9 asks for the automatic axis (the first of 0.5, 1, 2.5, 5, 10, 25 ... above the
// largest value + 1, for rain with the daily line the largest value per day + 3 + 1); any other value is
// used as it is, and an axis of 0 or below draws no bars and no daily line. The axis used is returned in
// AxisMaximum.
int PlotRainEToData(const std::string& FileName, ui::Image& Image, bool IsRain, bool DailyLine,
                    double& AxisMaximum);

// Tmin (navy) and Tmax (blue) of each record of FileName as bars from the zero line, the axis running in
// steps of a fifth of the ladder value that covers the larger side. With DailyLines a 10-daily or monthly
// series (TemperatureRecord) also gets the daily Tmin and Tmax lines.
int PlotTemperatureData(const std::string& FileName, ui::Image& Image, bool DailyLines);

// One bar per year from FirstYear to LastYear of the mean CO2 concentration (cyan for the reference
// concentration, blue otherwise) on PlotImage with its ppm grid and the reference line; the boundaries of
// the years on StripImage. CO2FileName is the current CO2 file.
int PlotCO2Data(int FirstYear, int LastYear, const std::string& CO2FileName, ui::Image& PlotImage,
                ui::Image& StripImage);

// The strip under a plot of the series described by Record: marks at the ends of the months (up to 24
// months) or of the years, labelled with the month number or the two last digits of the year. Strip and
// UnitLabel are made visible; UnitLabel names the unit of the marks. PlotLeft: the left edge of the plot's
// data area (left of it the strip is left blank).
void DrawClimTimeScale(const rep_clim& Record, ui::Image& Strip, ui::Label& UnitLabel, int PlotLeft = 0);
