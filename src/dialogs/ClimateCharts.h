#pragma once
// The bar charts of a whole climate series, drawn on a window's image from the values of
// core/ClimateTotals.h: one bar per calendar year, or the mean of each calendar month. The climate
// windows (monthly climate, export), the calendar and the regrowth display draw with these, so they lie
// here beside the shared dialogs; asked to write a file instead, they draw nothing.
#include <string>

namespace ui {
class Image;
} // namespace ui

// ClimateYearTotals. Drawing (WriteFile false): the image is cleared first and one bar per year is drawn;
// AxisMax and the period of the series come back. Writing: the year lines go to their file, nothing is
// drawn.
void WriteClimateTotals(ui::Image& Image, bool TemperatureMeans, bool WriteFile, int& AxisMax, int& AxisMin,
                        int& FirstYear, int& LastYear, int& NrYears, bool& FirstYearIncomplete,
                        bool& LastYearIncomplete);

// MonthlyClimateChartValues. Drawing (WriteLine false): the twelve months are drawn from FirstMonth (1..12)
// on, with the axis limits; with rain and ETo together the ETo is a line over the rain bars. Writing: the
// line(s) are appended to FileName, nothing is drawn.
void PlotMonthlyClimate(ui::Image& Image, bool GDDNotStress, bool TemperatureMeans, bool& LastYearIncomplete,
                        bool& FirstYearIncomplete, int& NrYears, int& AxisMin, int& AxisMax, int FirstMonth,
                        const std::string& FileName, double GDFullTranspiration, double Tupper, double Tbase,
                        bool WriteLine, bool PerDay);
