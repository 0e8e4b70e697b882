#pragma once
// The field observation file (".OBS" in the observations folder): the field measurements of one
// experiment, for each observation day the mean and standard deviation of green canopy cover (%),
// dry above-ground biomass (ton/ha) and the soil water content (mm) of a sampled soil depth.
//
// Layout: line 1 the description, line 2 the version, line 3 the sampled depth (m), lines 4-6 day, month
// and year of the first day of observations (year 1901: not linked to a specific year), line 7 empty,
// lines 8-10 the column heads and a ruler, then one line per observation day: its day number (day 1 is
// the first day of observations) and the six values, -9 for a value that was not measured.
//
// The readers and the writer work on the rows of text that the windows showing the observations (the
// field data editor, the field data display, the evaluation window) put in their grid: each row's
// columns are 0 the row number, 1 the date, 2 the day number, 3-8 CC mean and std, B mean and std, SWC
// mean and std. A value that was not measured is an empty cell. results/windows/ObservationGrid.h
// moves the rows in and out of a grid, whose row 0 holds the headings.
#include <array>
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/RunDays.h"

// Header values of the file being edited: the stored ones are those of the file on disk (or the defaults
// of a new file) and are what SaveObservationsFile writes; ObsDay1 and ObsDepth are being edited. The
// field data editor sets them at each activation.
struct ObservationHeaderState {
    int ObsDay1Stored = 1;       // first day of observations (day number)
    int ObsDay1 = 1;             // first day of observations as edited
    double ObsDepthStored = 1.0; // sampled soil depth (m)
    double ObsDepth = 1.0;       // sampled soil depth as edited (m)
    bool operator==(const ObservationHeaderState&) const = default;
};
extern ModuleState<ObservationHeaderState> ObservationHeader;
inline constexpr int& ObsDay1Stored = ObservationHeader.Value.ObsDay1Stored;
inline constexpr int& ObsDay1 = ObservationHeader.Value.ObsDay1;
inline constexpr double& ObsDepthStored = ObservationHeader.Value.ObsDepthStored;
inline constexpr double& ObsDepth = ObservationHeader.Value.ObsDepth;

// Grid columns.
inline constexpr int ObsColNr = 0;
inline constexpr int ObsColDate = 1;
inline constexpr int ObsColDayNr = 2;
inline constexpr int ObsColCCMean = 3;
inline constexpr int ObsColCCStd = 4;
inline constexpr int ObsColBMean = 5;
inline constexpr int ObsColBStd = 6;
inline constexpr int ObsColSWCMean = 7;
inline constexpr int ObsColSWCStd = 8;
inline constexpr int ObsColumns = 9;

// One data row as text, and the data rows of a table (element 0 is the first observation day).
using ObservationRow = std::array<std::string, ObsColumns>;
using ObservationRows = std::vector<ObservationRow>;

inline constexpr int MaxObservationRows =
    100; // rows the editor's Add tool reaches; a file's rows are all held
inline constexpr int EmptyObservationRows = 9;    // rows offered for a file without observations
inline constexpr int ObservationHeaderLines = 10; // the data lines start on line 11

// One observation of the file: its line, its day number (day 1 is the first day of observations) and the
// six values in the order of the grid columns 3-8 (CC mean and std, B mean and std, SWC mean and std), -9
// for a value not measured.
struct FieldObservation {
    int Line = 0;
    int DayNr = 0;
    std::array<double, 6> Values = {-9.0, -9.0, -9.0, -9.0, -9.0, -9.0};
    bool operator==(const FieldObservation&) const = default;
};

// A field data file as read: the sampled depth (m), the first day of observations (day number) and every
// observation in the order of the file.
struct FieldObservations {
    double Depth = 0.0;
    int Day1 = 0;
    std::vector<FieldObservation> Rows;
    bool operator==(const FieldObservations&) const = default;
};

// The date of day DayNr: the day of the month without leading blanks, a blank, the month name, a blank
// and the year; for a day of 1901 (not linked to a year) the text ends with the blank after the month.
// The files and the editor use the English names in both languages.
std::string ObservationDateText(int DayNr, const std::array<std::string, 12>& MonthNames = MonthNamesEN);

// The day of the run on which observation DayNr (day 1 is Day1, the file's first day of observations)
// lies: the one rule of the year of an observation day, which the run's evaluation files and the
// evaluation window (its grid and its charts) take alike. Field data not linked to a year count their days
// on from the run's first year, so that a winter crop's observations after 31 December lie in the run's
// second year (RunDayOfTableDay).
int ObservationDayInRun(const RunDating& Run, int Day1, int DayNr);
// The date of that day as the evaluation window shows it: with its year on a climate with years, without
// a year on one without (whose years only order the days), as the evaluation files write it.
std::string ObservationRunDateText(const RunDating& Run, int Day1, int DayNr,
                                   const std::array<std::string, 12>& MonthNames = MonthNamesEN);

// Creates or replaces the file FileName from `ObservationsDescription`, `ObsDay1Stored`, `ObsDepthStored`
// and Rows from the first on, up to the first row whose date cell is empty: the day number is the
// integer of column 2, a value cell that is empty is written as -9. A cell that does not hold its number
// raises rt::InOutError naming the row (counted from 1) and column; the file on disk is then left as it
// was.
void SaveObservationsFile(const std::string& FileName, const ObservationRows& Rows);

// Reads the header of `ObservationsFileFull`: the sampled depth (m), the first day of observations (day
// number) and the number of rows a grid must offer: the number of data lines (all of them, so that a
// save keeps every observation the run reads), 9 when there are none. A missing or malformed file raises
// rt::InOutError naming it.
void ReadObservationsHeader(double& Depth, int& Day1, int& RowCount);

// Splits a data line into its numbers: a run of characters above the blank is one token, and a field left
// empty between two tabs after a token counts as one too (a value not measured, as a spreadsheet saves an
// empty cell); at most seven are taken (day number, CC mean, CC std, B mean, B std, SWC mean, SWC std).
// Values without a token, or with an empty field, keep what they held. Returns the number of tokens taken; a
// token that is not a number raises rt::ConvertError. Callers round the day number (halves to even).
int SplitObservationLine(const std::string& Line, double& DayNr, double& CCMean, double& CCStd, double& BMean,
                         double& BStd, double& SWCMean, double& SWCStd);

// Reads the rows of `ObservationsFileFull` into Rows (no further than the rows it has;
// rows may be left partly filled when the file turns out malformed) and sets Day1 to the file's first day of
// observations. Column 1 gets the date text (with MonthNames), column 2 the day number right-aligned in 10
// characters, columns 3-8 the values with widths 9, 9, BiomassWidth, BiomassWidth, 9, 9 and 1, 1, 3, 3, 1, 1
// decimals; a value of -9 leaves its cell empty. The file is read by ReadObservationFile and refused as it
// refuses it. The editor passes ObsDay1Stored. Given a run (Run), the date is that of the run's day the
// observation lies on (ObservationRunDateText), as the evaluation of that run places it.
void LoadObservationRows(ObservationRows& Rows, int& Day1,
                         const std::array<std::string, 12>& MonthNames = MonthNamesEN, int BiomassWidth = 10,
                         const RunDating* Run = nullptr);

// Reads the field data file FileName whole: the one reading of the file that the field data editor, the
// displays and the run share. Blank lines after the last observation are no observations; a value missing
// from a short line counts as not measured. A sampled depth, a day number or a value that the field data
// editor refuses, a day that does not follow the day before it, a line without its day number, or an
// observation where the heading of the table belongs (lines 7-10, one of them deleted by hand) raise
// rt::InOutError naming the file, the line, the field and the value. -9 is the one mark of a value not
// measured.
FieldObservations ReadObservationFile(const std::string& FileName);

// Whether the editor's description (DescriptionText), first day (ObsDay1), depth (ObsDepth) or rows differ
// from the stored values and the file `ObservationsFileFull`. Depths are compared to the centimetre, CC
// and SWC values to the tenth, biomass values to the thousandth; an empty cell counts as -9. The file is
// read only when the description, first day and depth are unchanged; a cell that does not hold a number
// counts as a change.
bool ObservationsChanged(const std::string& DescriptionText, const ObservationRows& Rows);
