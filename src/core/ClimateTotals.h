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
#include <vector>

#include "core/Global.h"

// Twelve values of January ([0]) to December ([11]).
using MonthlyValues = std::array<double, 12>;

// One value per calendar year from the first to the last year of the series, incomplete first and last
// years included. TemperatureMeans (temperature only): mean minimum (Value) and maximum (Tmax)
// temperature of the year; otherwise the total, or the growing degree-days of the year with the crop's
// Tbase and Tupper.
struct YearTotal {
    int Year = 0;
    double Value = 0.0;
    double Tmax = 0.0;
};

struct ClimateTotals {
    std::vector<YearTotal> Years;
    int AxisMax = 0;
    int AxisMin = 0; // always 0
    int FirstYear = 0;
    int LastYear = 0;
    int NrYears = 0;
    bool FirstYearIncomplete = false;
    bool LastYearIncomplete = false;
};

// The year values of the series of ClimDataKind (none for a kind other than ETo, rain or temperature).
// WriteFile: the year lines also go to "TotalETo.OUT", "TotalRain.OUT", "TotalTmp.OUT" or "TotalGDD.OUT"
// in SimulPath (created anew) and AxisMax keeps its start (4 for mean temperatures, else 100); otherwise
// AxisMax is raised from there until it covers every year.
ClimateTotals ClimateYearTotals(bool TemperatureMeans, bool WriteFile);

// A line of those year files: its line number, the year and its value (the mean minimum temperature of
// "TotalTmp.OUT", which holds the mean maximum as Second).
struct rep_YearTotalLine {
    int LineNr = 0;
    int Year = 0;
    double Value = 0.0;
    double Second = 0.0;
};
// The lines of a year file in file order, blank lines left out; TwoValues for "TotalTmp.OUT". A line
// without its year and value(s) raises rt::InOutError naming the file and the line.
std::vector<rep_YearTotalLine> ReadYearTotalsFile(const std::string& FileName, bool TwoValues);

// Monthly means of one series (Series 0 ETo, 1 rain, 2 temperature), added to A and B (which the caller
// starts at 0): rain totals per month in B; ETo in A, per day (PerDay) or per month; temperature in means
// mode the mean maximum in A and the mean minimum in B; in degree-day mode B holds the degree-days per
// day, or per month when GDDNotStress and PerDay both hold, or (GDDNotStress false) the cold stress in %
// against GDFullTranspiration. YearCounts gives the number of years each month is averaged over: the
// years in which the series holds that month.
void MonthlyClimateMeans(int Series, bool GDDNotStress, bool TemperatureMeans, bool PerDay,
                         double GDFullTranspiration, double Tupper, double Tbase, MonthlyValues& A,
                         MonthlyValues& B, std::array<int, 12>& YearCounts, int& NrYears,
                         bool& FirstYearIncomplete, bool& LastYearIncomplete);

// The mean of each calendar month over the years of the series of ClimDataKind, in A and B as
// MonthlyClimateMeans gives them (rain and ETo together: rain in B, ETo in A). NrYears is -9 when rain and
// ETo (ClimDataKind 4) span different numbers of years. WithETo: ETo takes part (ETo alone, or rain and
// ETo with an ETo file).
struct MonthlyClimateChart {
    MonthlyValues A{};
    MonthlyValues B{};
    int NrYears = 0;
    bool FirstYearIncomplete = false;
    bool LastYearIncomplete = false;
    int AxisMin = 0;
    int AxisMax = 40;
    bool WithETo = false;
};

// WriteLine: the line(s) of monthly means are appended to FileName, which must exist (rt::InOutError
// otherwise), and the axis limits keep their start (0 to 40). Otherwise the axis limits of the chart are
// set.
MonthlyClimateChart MonthlyClimateChartValues(bool GDDNotStress, bool TemperatureMeans,
                                              const std::string& FileName, double GDFullTranspiration,
                                              double Tupper, double Tbase, bool WriteLine, bool PerDay);
