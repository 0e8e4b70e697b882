#pragma once
// Readers of the climate series files: the points of a CO2 file, and the records of a rain, ETo or
// temperature series (".PLU", ".ETo", ".Tnx" or ".TMP"), each as a value. Every part of the program that
// takes the records of a series (the editors and their charts, the header's count, the totals, the onset
// search, the degree-days and the run) reads them here, so that a file means one thing to all of them.
#include <string>
#include <string_view>
#include <vector>

#include "runtime/TextFile.h"

// A point of a CO2 table: a year and its concentration (ppm).
struct rep_CO2Point {
    int Year = 0;
    double PPM = 0.0;
};
// The points of a CO2 file after its three header lines, in the order of the file; blank lines are
// skipped. A line without a year and a concentration, a year outside the years the program works in, or a
// file without a point raises rt::InOutError naming the file and the line.
std::vector<rep_CO2Point> ReadCO2Table(const std::string& FileName);

// The records of a series start on line 9, after its eight header lines (or below the ruler of a heading a
// hand edit moved, see PassSeriesHeadings), one record per line up to the last line that is not blank. Blank
// lines after the last record are not records (an editor may leave them). A blank line before a record is
// refused with rt::InOutError naming the file and that line: no file the program writes holds one, and taking
// it for a missing record, or leaving it out, would each move the dates of the records after it for some
// reader.
inline constexpr int SeriesHeaderLines = 8;
// What is said of such a blank line, here and by the weather import for its own records.
inline constexpr const char* BlankLineBeforeRecordsText =
    "the line is blank, but records follow it: remove the line, or write on it the record of its day or "
    "period";
// The header's lines up to the first year; the empty line, the heading and the ruler follow them.
inline constexpr int SeriesDateLines = 5;

// The kind of records of line 2 of a series, File standing on it: 1 daily, 2 10-daily, 3 monthly; another
// code, which would read the records as other periods, raises rt::InOutError naming the file, the line and
// the code (limits::SeriesKindCode).
int ReadSeriesKindCode(rt::TextReader& File);

// Passes the empty line, the heading and the ruler of a series, File standing on line 6, and leaves File on
// the first record. Empty and note lines added above the heading, or the empty line removed, move the
// records with the ruler. A record where the heading or its ruler belongs (a line of the header removed)
// raises rt::InOutError naming the file, the line and the line the records start on, for taking it as a
// header line would date every record a day off.
void PassSeriesHeadings(rt::TextReader& File);

// A temperature record whose minimum lies above its maximum (its columns swapped, say) raises
// rt::InOutError naming the file, the line and both values. The readers of the records, the writer of the
// temperature editor and the weather import hold every record to it.
void RefuseTminAboveTmax(const std::string& FileName, int Line, double Tmin, double Tmax);

// The record lines of File from its line (at or after line 9 of a series) to the end: blank lines that only
// blank lines follow are passed over; a blank line that a record follows raises.
int CountSeriesRecords(rt::TextReader& File);

// The value the weather import writes for a value it was not given (its default marker of a missing value),
// at the one decimal of a series: a record that holds it is refused, for it is no weather.
inline constexpr double SeriesMissingMark = -999.0;

// What a record holds: the rain (mm), the ETo (mm/day), or a minimum and a maximum temperature (degC).
enum class SeriesValues { Rain, ETo, MinMax };

// The marks stations and spreadsheets write for a value they do not have (-99, -99.9, -999, -9999): a
// record that holds one is refused as a missing value, whatever the limits of its field.
bool IsMissingValueMark(double Value);

// A record: its number (rain, ETo, or the minimum temperature), the maximum temperature of a temperature
// record, and the line of the file that holds it.
struct rep_SeriesRecord {
    double Value = 0.0;
    double Tmax = 0.0;
    int Line = 0;
    double Tmin() const { return Value; }
};

// The records of a series file one by one. A rain or ETo record is the leading number of its line; a
// temperature record the first two blank-separated pieces of its line, both numbers, the minimum not above
// the maximum. The rest of a line is not read. A record that does not read so, that holds a mark of a
// missing value, or a value the series editors refuse (limits::SeriesRain, SeriesETo, SeriesTmin,
// SeriesTmax) raises rt::InOutError naming the file, the line and the value. A line of the header that
// reads as a record raises at the reader's start (PassSeriesHeadings). A record passed over (Skip) is read
// as one taken: a note line or half a record before the first day wanted would, counted as a day, move
// every day after it to the weather of the day before.
class SeriesRecordReader {
public:
    SeriesRecordReader(const std::string& FileName, SeriesValues Values);
    // Whether the records are all read; a blank line that a record follows raises when it is reached.
    bool AtEnd();
    // The next record; past the last raises rt::InOutError.
    rep_SeriesRecord Next();
    // Passes over the next record, read and refused as Next reads it; past the last raises as Next does.
    void Skip() { Next(); }
    // Back to the first record.
    void Rewind();
    const std::string& FileName() const { return name_; }
    // The line the next record would stand on.
    int NextLine() const { return file_.LineNumber(); }

private:
    std::string name_;
    SeriesValues values_;
    rt::TextReader file_;
    // The next record once AtEnd has read it, its numbers and the length of its line: a line is read
    // once, whether AtEnd or Next asks for it first.
    bool held_ = false;
    double heldValues_[2] = {0.0, 0.0};
    size_t heldLength_ = 0;
};

// Every record of a series file, in the order of the file.
std::vector<rep_SeriesRecord> ReadSeriesRecords(const std::string& FileName, SeriesValues Values);
