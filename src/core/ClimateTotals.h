#pragma once
// Summaries of a whole climate series for the windows that show or export it: one value per calendar
// year (totals, or mean temperatures) and the mean of each calendar month over all years. Each routine
// either draws a bar chart on the caller's image or writes its values to a text file.
//
// The series is chosen by ClimDataKind: 0 ETo, 1 rain, 2 temperature, 4 rain and ETo together (monthly
// means only); 3 (CO2) gives no values. The series file (EToFileFull, RainFileFull, TemperatureFileFull)
// is read from its first record on, with its period taken from EToRecord, RainRecord or
// TemperatureRecord. A record covers one day, one decade (1-10, 11-20, 21 to the month's end) or one
// month, and records follow each other without gaps. A malformed series file raises rt::InOutError
// naming the file and the line.
#include <array>
#include <string>

#include "core/Global.h"

namespace ui {
class Image;
} // namespace ui

// Twelve values of January ([0]) to December ([11]).
using MonthlyValues = std::array<double, 12>;

// One value per calendar year from the first to the last year of the series, incomplete first and last
// years included. TemperatureMeans (temperature only): mean minimum and maximum temperature of the year;
// otherwise the growing degree-days of the year with the crop's Tbase and Tupper.
// WriteFile: the year lines go to "TotalETo.OUT", "TotalRain.OUT", "TotalTmp.OUT" or "TotalGDD.OUT" in
// SimulPath (created anew) and nothing is drawn. Otherwise AxisMax is raised until it covers every year
// and one bar per year is drawn. AxisMin is always 0.
void WriteClimateTotals(ui::Image& Image, bool TemperatureMeans, bool WriteFile, int& AxisMax, int& AxisMin,
                        int& FirstYear, int& LastYear, int& NrYears, bool& FirstYearIncomplete,
                        bool& LastYearIncomplete);

// Monthly means of one series (Series 0 ETo, 1 rain, 2 temperature), added to A and B (which the caller
// starts at 0): rain totals per month in B; ETo in A, per day (PerDay) or per month; temperature in means
// mode the mean maximum in A and the mean minimum in B; in degree-day mode B holds the degree-days per
// day, or per month when GDDNotStress and PerDay both hold, or (GDDNotStress false) the cold stress in %
// against GDFullTranspiration. YearCounts gives the number of years each month is averaged over.
void MonthlyClimateMeans(int Series, bool GDDNotStress, bool TemperatureMeans, bool PerDay,
                         double GDFullTranspiration, double Tupper, double Tbase, MonthlyValues& A,
                         MonthlyValues& B, std::array<int, 12>& YearCounts, int& NrYears,
                         bool& FirstYearIncomplete, bool& LastYearIncomplete);

// The mean of each calendar month over the years of the series of ClimDataKind. NrYears is -9 when rain
// and ETo (ClimDataKind 4) span different numbers of years.
// WriteLine: the line(s) of monthly means are appended to FileName, which must exist (rt::InOutError
// otherwise), and nothing is drawn. Otherwise the axis limits are set and the twelve months are drawn
// from FirstMonth (1..12) on.
void PlotMonthlyClimate(ui::Image& Image, bool GDDNotStress, bool TemperatureMeans, bool& LastYearIncomplete,
                        bool& FirstYearIncomplete, int& NrYears, int& AxisMin, int& AxisMax, int FirstMonth,
                        const std::string& FileName, double GDFullTranspiration, double Tupper, double Tbase,
                        bool WriteLine, bool PerDay);
