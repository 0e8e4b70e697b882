#pragma once
// The files of aggregated climate data: the mean of each calendar month of the chosen series in one text
// file, the value of each year of the chosen series in another. Both are headed by the climate and the
// crop in use (ClimFile, CropFile, Crop.Tbase and Crop.Tupper) and the date and time of writing; the
// series are read from the climate's files (core/ClimateTotals.h).
//
// The yearly values of each series pass through a work file in the SIMUL folder ("TotalRain.OUT",
// "TotalETo.OUT", "TotalTmp.OUT", "TotalGDD.OUT"), and each file is written there first ("MeanMonthly.SIM",
// "YearlyTotals.SIM"); the work files are erased when the export ends, also when it fails. ClimDataKind is
// left at the series written last.
#include <string>
#include <vector>

// The series of the aggregated files. Growing degree-days are those of the crop's Tbase and Tupper.
enum class AggregatedSeries { Rain, ETo, Temperature, GDD };

struct AggregatedClimateExport {
    // Full name of the file of monthly means; empty: no such file. Its lines follow MonthlySeries, ETo per
    // day (EToPerDay) or per month.
    std::string MonthlyFile;
    std::vector<AggregatedSeries> MonthlySeries;
    bool EToPerDay = false;
    // Full name of the file of yearly values; empty: no such file. Its notes and table columns follow
    // YearlySeries.
    std::string YearlyFile;
    std::vector<AggregatedSeries> YearlySeries;
};

// Writes the files asked for, each replacing a file of its name. A series file that cannot be read, or a
// file that cannot be written, raises rt::InOutError naming it; the files of those names are then left as
// they were.
void ExportAggregatedClimate(const AggregatedClimateExport& Export);

// The note on the years of a series: "incomplete first year", "  10 complete years", "undefined (complete)
// year" (a series not linked to a year, 1901) ...
std::string YearStatusText(int NrYears, int FirstYear, bool FirstYearIncomplete, bool LastYearIncomplete);

// Appends to FileName the table of the yearly values in the work files of Series (in SIMUL): a header
// line, a "none" line for the series not linked to a year, then one line per year. A work file that
// cannot be read, or whose years do not ascend, raises rt::InOutError naming it.
void WriteAggregatedClimateFiles(const std::string& FileName, const std::vector<AggregatedSeries>& Series);
