#include "core/SeriesReaders.h"

#include <cmath>

#include "core/FieldLimits.h"
#include "core/Global.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

namespace {

// Blanks, tabs and line ends only (what rt::Trim takes away). Every record line passes through here: it is
// looked at without a copy, and from its end, where a record's last number stands.
bool Blank(std::string_view line) {
    for (size_t i = line.size(); i > 0; --i) {
        const char c = line[i - 1];
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    }
    return true;
}

// A record that cannot be read: the piece that is not a number is quoted, as every reader of a series
// quotes it, and the user is told to mend the line, as for a record line without a number; a reason that
// says what to write (a comma, a date, quotes) says it alone.
[[noreturn]] void RefuseRecord(const std::string& file, int line, std::string_view piece) {
    const std::string why = rt::RefusedNumberText(piece);
    throw rt::InOutError(file, line, why.ends_with("is not a number") ? why + ": correct the line" : why);
}

// A record is its numbers and nothing else, for the series are written by the program, the import and
// spreadsheets, never with a note: a date or a day count before the day's rain would be read as the rain,
// a third number on a temperature line dropped, and a word after them is no part of the weather.
void HoldRecordNumbersOnly(std::string_view text, size_t stop, int count, const std::string& file, int line) {
    rt::HoldRecordEnd(text, stop, count, file, line);
    if (Blank(text.substr(stop))) return;
    throw rt::InOutError(file, line,
                         "\"" + rt::Trim(text) +
                             "\" holds more than the numbers of its record: a record of a series is its "
                             "numbers and nothing else: remove what follows them");
}

const FieldLimits& LimitsOf(SeriesValues values) {
    switch (values) {
    case SeriesValues::Rain:
        return limits::SeriesRain;
    case SeriesValues::ETo:
        return limits::SeriesETo;
    case SeriesValues::MinMax:
        break;
    }
    return limits::SeriesTmin;
}

// A record the series editors would refuse. A mark of a missing value, taken as a number, would be weather
// of -99 mm or degrees; left out, the records after it would move to other dates.
void RefuseBeyondLimits(const std::string& file, int line, double value, const FieldLimits& limits) {
    if (IsMissingValueMark(value))
        throw rt::InOutError(
            file, line,
            std::string(LangText(limits.English, limits.French)) + " " + rt::FloatToStr(value) +
                LangText(" marks a value that is missing, not weather: write on the line the "
                         "value of its day or period",
                         " marque une valeur manquante, pas une donnée météo : écrivez sur la "
                         "ligne la valeur de son jour ou de sa période"));
    HeldValue(value, limits, file, line);
}

// A record holds its format's numbers and nothing else.
rep_SeriesRecord RecordOfLine(const std::string& file, int line, std::string_view text, SeriesValues values) {
    rep_SeriesRecord r;
    r.Line = line;
    const bool minMax = values == SeriesValues::MinMax;
    double* const numbers[] = {&r.Value, &r.Tmax};
    const int count = minMax ? 2 : 1;
    size_t stop = 0;
    for (int k = 0; k < count; ++k) {
        const size_t used = rt::ScanReal(text.substr(stop), *numbers[k]);
        if (used == 0) {
            const std::vector<std::string_view> rest = rt::SplitPieces(text.substr(stop), 1);
            if (rest.empty())
                throw rt::InOutError(file, line, "a minimum and a maximum temperature were expected");
            // The numbers before it may be the day of a date ("1 Jan 1992", "01/01/1992 3.6 8.1").
            if (const std::string date = k > 0 ? rt::DateAfterValue(text, stop) : std::string();
                !date.empty())
                throw rt::InOutError(file, line, date);
            RefuseRecord(file, line, rest[0]);
        }
        stop += used;
    }
    HoldRecordNumbersOnly(text, stop, count, file, line);
    if (!minMax) {
        RefuseBeyondLimits(file, line, r.Value, LimitsOf(values));
        return r;
    }
    RefuseBeyondLimits(file, line, r.Value, limits::SeriesTmin);
    RefuseBeyondLimits(file, line, r.Tmax, limits::SeriesTmax);
    RefuseTminAboveTmax(file, line, r.Value, r.Tmax);
    return r;
}

} // namespace

void PassSeriesHeadings(rt::TextReader& File) {
    while (!File.Eof() && File.LineNumber() <= SeriesHeaderLines) {
        const int line = File.LineNumber();
        double value = 0.0;
        if (rt::ScanReal(File.ReadLineView(), value) > 0)
            throw rt::InOutError(File.FileName(), line,
                                 "the line holds a record where the header holds its empty line, its "
                                 "heading or its ruler (lines 6 to 8): restore the line of the header that "
                                 "is missing");
    }
}

int ReadSeriesKindCode(rt::TextReader& File) {
    return HeldValue(File, File.ReadInt(), limits::SeriesKindCode);
}

void RefuseTminAboveTmax(const std::string& FileName, int Line, double Tmin, double Tmax) {
    if (Tmin <= Tmax) return;
    throw rt::InOutError(FileName, Line,
                         "the minimum temperature " + rt::FloatToStr(Tmin) +
                             " lies above the maximum temperature " + rt::FloatToStr(Tmax) +
                             ": write the minimum first, then the maximum");
}

namespace {

// Line `blank` of File, just read, is blank: the blank lines after it are read too, for blank lines after the
// last record are left-overs of editing; a record after them is refused, naming the first blank line.
void PassBlankLinesAtEnd(rt::TextReader& File, int blank) {
    while (!File.Eof() && Blank(File.PeekLineView()))
        File.SkipLine();
    if (File.Eof()) return;
    throw rt::InOutError(File.FileName(), blank,
                         "the line is blank, but records follow it: remove the line, or write on it the "
                         "record of its day or period");
}

// The next record line of File and its number; false at the end of the records. Only a line that is read
// blank makes the reader look further, so that a record costs one pass over its line.
bool ReadRecordLine(rt::TextReader& File, std::string_view& text, int& line) {
    if (File.Eof()) return false;
    line = File.LineNumber();
    text = File.ReadLineView();
    if (!Blank(text)) return true;
    PassBlankLinesAtEnd(File, line);
    return false;
}

} // namespace

bool IsMissingValueMark(double Value) {
    // Compared at the one decimal a series is written with: "-99.90" is the mark as well.
    const double tenths = std::nearbyint(10.0 * Value);
    for (const double mark : {-99.0, -99.9, SeriesMissingMark, -9999.0})
        if (tenths == std::nearbyint(10.0 * mark)) return true;
    return false;
}

int CountSeriesRecords(rt::TextReader& File) {
    int records = 0;
    std::string_view text;
    int line = 0;
    while (ReadRecordLine(File, text, line))
        ++records;
    return records;
}

SeriesRecordReader::SeriesRecordReader(const std::string& FileName, SeriesValues Values)
    : name_(FileName), values_(Values) {
    Rewind();
}

void SeriesRecordReader::Rewind() {
    held_ = false;
    file_.Open(name_);
    for (int i = 0; i < SeriesDateLines && !file_.Eof(); ++i)
        file_.SkipLine();
    PassSeriesHeadings(file_);
}

bool SeriesRecordReader::Hold() {
    held_ = ReadRecordLine(file_, text_, line_);
    return held_;
}

void SeriesRecordReader::RequireRecord() {
    if (AtEnd()) throw rt::InOutError(name_, file_.LineNumber(), "the records of the series end here");
    held_ = false;
}

rep_SeriesRecord SeriesRecordReader::Next() {
    RequireRecord();
    return RecordOfLine(name_, line_, text_, values_);
}

void SeriesRecordReader::Skip() {
    RequireRecord();
}

std::vector<rep_SeriesRecord> ReadSeriesRecords(const std::string& FileName, SeriesValues Values) {
    SeriesRecordReader reader(FileName, Values);
    std::vector<rep_SeriesRecord> records;
    while (!reader.AtEnd())
        records.push_back(reader.Next());
    return records;
}
