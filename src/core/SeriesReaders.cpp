#include "core/SeriesReaders.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/FieldLimits.h"
#include "core/Global.h"
#include "core/TableLines.h"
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
// Why a record with a comma or a semicolon among its numbers is refused: as a record saved as CSV ("2.7,",
// "3.6,8.1,", "2.7;"), or, where that wording finds nothing to say, the separator named.
std::string SeparatorInRecordText(std::string_view text, char separator) {
    if (std::string why = rt::RefusedShortRow(rt::Trim(text), {}); !why.empty()) return why;
    return "\"" + rt::Trim(text) + "\"" +
           (separator == ';'
                ? " holds a semicolon among its numbers: write the numbers with blanks between them"
                : " holds a comma among its numbers: write a decimal point, no thousands "
                  "separator, and blanks between the numbers");
}

void HoldRecordNumbersOnly(std::string_view text, size_t stop, int count, const std::string& file, int line) {
    rt::HoldRecordEnd(text, stop, count, file, line);
    if (Blank(text.substr(stop))) return;
    if (text[stop] == ',' || text[stop] == ';')
        throw rt::InOutError(file, line, SeparatorInRecordText(text, text[stop]));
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
    // The weather of nearly every record: within its field and above every mark of a missing value.
    if (value > -98.0 && value >= limits.Low && value <= limits.High) return;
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

} // namespace

void PassSeriesHeadings(rt::TextReader& File) {
    // The date lines above stay where the format puts them; the empty and note lines above the heading are
    // a hand edit's, as in every other table, so the records start below the ruler wherever it stands.
    PassTableHead(File, SeriesDateLines + 1, SeriesHeaderLines + 1);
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
    throw rt::InOutError(File.FileName(), blank, BlankLineBeforeRecordsText);
}

// The next record line of File and its number; false at the end of the records. Only a line that is read
// blank makes the reader look further.
bool ReadRecordLine(rt::TextReader& File, std::string_view& text, int& line) {
    if (File.Eof()) return false;
    line = File.LineNumber();
    text = File.ReadLineView();
    if (!Blank(text)) return true;
    PassBlankLinesAtEnd(File, line);
    return false;
}

bool BlankChar(char c) {
    return c == ' ' || c == '\t';
}

// Past the spaces at `p` in text that ends at `end` with a NUL after it. The columns of a series are
// padded with runs of spaces, passed eight at a time.
const char* PastSpaces(const char* p, const char* end) {
    static_assert(std::endian::native == std::endian::little);
    constexpr std::uint64_t Spaces = 0x2020202020202020ULL;
    for (; end - p >= 8; p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        if (const std::uint64_t other = word ^ Spaces; other != 0) {
            p += std::countr_zero(other) / 8; // the first byte that is no space
            break;
        }
    }
    while (*p == ' ')
        ++p;
    return p;
}

// Past the blanks, spaces and tabs, at `p`, as PastSpaces passes the spaces.
const char* PastBlanks(const char* p, const char* end) {
    constexpr std::uint64_t Spaces = 0x2020202020202020ULL;
    for (; end - p >= 8; p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        if (const std::uint64_t other = word ^ Spaces; other != 0) {
            p += std::countr_zero(other) / 8;
            break;
        }
    }
    while (BlankChar(*p))
        ++p;
    return p;
}

bool EndsLine(const char* p, const char* end) {
    return *p == '\r' || *p == '\n' || p == end;
}

// Whether the line that starts `text` (RestView: a NUL follows it) holds something other than blanks.
bool LineHoldsText(std::string_view text) {
    const char* const end = text.data() + text.size();
    return !EndsLine(PastBlanks(text.data(), end), end);
}

// The length of the line that starts `text` (RestView: a NUL follows it), up to its line end or the end.
size_t LineLength(std::string_view text) {
    static constexpr auto Stops = [] {
        std::array<bool, 256> stops{};
        stops['\r'] = stops['\n'] = stops['\0'] = true;
        return stops;
    }();
    const char* const end = text.data() + text.size();
    const char* p = text.data();
    for (;; ++p) {
        while (!Stops[static_cast<unsigned char>(*p)])
            ++p;
        if (*p != '\0' || p == end) break; // a NUL within the line is a character of it
    }
    return static_cast<size_t>(p - text.data());
}

// The record that starts `text` (the rest of the file, RestView: a NUL follows it) when it is the common
// one: `count` plain decimals with blanks around them and nothing after them on the line, each the double
// ScanReal reads (PlainDecimalLength). The length of its line, found in the same pass, for every record
// line passes here; 0 for any other line, which the full reading reads or refuses.
size_t PlainRecordLength(std::string_view text, int count, double* values) {
    static constexpr double Tens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* p = begin;
    for (int k = 0; k < count; ++k) {
        // A record written with tabs is read the full way, which holds its fields to the rule of every
        // table (an empty field between two tabs is refused).
        p = PastSpaces(p, end);
        if (*p == '\t') return 0;
        const bool negative = *p == '-';
        if (negative || *p == '+') ++p;
        std::uint64_t digits = 0;
        const char* const first = p;
        for (unsigned d; (d = static_cast<unsigned char>(*p) - unsigned{'0'}) < 10; ++p)
            digits = 10 * digits + d;
        size_t figures = static_cast<size_t>(p - first);
        double value = 0.0;
        if (*p == '.') {
            const char* const fraction = ++p;
            for (unsigned d; (d = static_cast<unsigned char>(*p) - unsigned{'0'}) < 10; ++p)
                digits = 10 * digits + d;
            figures += static_cast<size_t>(p - fraction);
            if (figures == 0 || figures > 15) return 0;
            value = static_cast<double>(digits) / Tens[p - fraction];
        } else {
            if (figures == 0 || figures > 15) return 0;
            value = static_cast<double>(digits);
        }
        if (!(BlankChar(*p) || EndsLine(p, end))) return 0;
        values[k] = negative ? -value : value;
    }
    p = PastBlanks(p, end);
    return EndsLine(p, end) ? static_cast<size_t>(p - begin) : 0;
}

// The limits a record is held to, as RecordOfLine holds them.
void HoldRecordLimits(const std::string& file, int line, const rep_SeriesRecord& r, SeriesValues values) {
    if (values != SeriesValues::MinMax) {
        RefuseBeyondLimits(file, line, r.Value, LimitsOf(values));
        return;
    }
    RefuseBeyondLimits(file, line, r.Value, limits::SeriesTmin);
    RefuseBeyondLimits(file, line, r.Tmax, limits::SeriesTmax);
    RefuseTminAboveTmax(file, line, r.Value, r.Tmax);
}

// A record holds its format's numbers and nothing else.
rep_SeriesRecord RecordOfLine(const std::string& file, int line, std::string_view text, SeriesValues values) {
    rt::HoldRowFields(text, file, line);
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
            // A record saved with semicolons ("3.6;8.1"), or with commas and blanks ("3.6, 8.1"), has its
            // first number end before the first separator.
            if (const char separator = rest[0].front(); k > 0 && (separator == ';' || separator == ','))
                throw rt::InOutError(file, line, SeparatorInRecordText(text, separator));
            RefuseRecord(file, line, rest[0]);
        }
        stop += used;
    }
    HoldRecordNumbersOnly(text, stop, count, file, line);
    HoldRecordLimits(file, line, r, values);
    return r;
}

} // namespace

bool IsMissingValueMark(double Value) {
    // Every mark lies below -98: the weather itself is told so at one comparison.
    if (Value > -98.0) return false;
    // Compared at the one decimal a series is written with: "-99.90" is the mark as well.
    const double tenths = std::nearbyint(10.0 * Value);
    for (const double mark : {-99.0, -99.9, SeriesMissingMark, -9999.0})
        if (tenths == std::nearbyint(10.0 * mark)) return true;
    return false;
}

int CountSeriesRecords(rt::TextReader& File) {
    int records = 0;
    // A line is counted by its first character that is no blank and passed in one look for its end.
    while (!File.Eof()) {
        const std::string_view rest = File.RestView();
        if (!LineHoldsText(rest)) {
            // The end of the records, when only blank lines follow (else the blank line is refused).
            std::string_view text;
            int line = 0;
            ReadRecordLine(File, text, line);
            break;
        }
        File.PassLineOf(LineLength(rest));
        ++records;
    }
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

bool SeriesRecordReader::AtEnd() {
    if (held_) return false;
    if (file_.Eof()) return true;
    // The common record is read here, in one pass over its line, and handed to Next; another line that is
    // not blank is read by Next; only a blank line is read through, to the records it may stand before.
    const std::string_view rest = file_.RestView();
    heldLength_ = PlainRecordLength(rest, values_ == SeriesValues::MinMax ? 2 : 1, heldValues_);
    held_ = heldLength_ > 0;
    if (held_ || LineHoldsText(rest)) return false;
    std::string_view text;
    int line = 0;
    return !ReadRecordLine(file_, text, line);
}

rep_SeriesRecord SeriesRecordReader::Next() {
    if (AtEnd()) throw rt::InOutError(name_, file_.LineNumber(), "the records of the series end here");
    rep_SeriesRecord r;
    r.Line = file_.LineNumber();
    if (!held_) return RecordOfLine(name_, r.Line, file_.ReadLineView(), values_);
    held_ = false;
    r.Value = heldValues_[0];
    r.Tmax = heldValues_[1];
    HoldRecordLimits(name_, r.Line, r, values_);
    file_.PassLineOf(heldLength_);
    return r;
}

std::vector<rep_SeriesRecord> ReadSeriesRecords(const std::string& FileName, SeriesValues Values) {
    SeriesRecordReader reader(FileName, Values);
    std::vector<rep_SeriesRecord> records;
    while (!reader.AtEnd())
        records.push_back(reader.Next());
    return records;
}
