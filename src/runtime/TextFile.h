#pragma once
// Text files as the file formats expect them: line-based reading with Pascal's Readln rules and
// writing with CRLF line ends. Text is Windows-1252 on disk and UTF-8 in the program.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/Numbers.h"

namespace rt {

// Reads a whole file at open; accepts CRLF, LF and CR line ends. Every failure raises InOutError naming
// the file and the 1-based line.
class TextReader {
public:
    TextReader() = default;
    explicit TextReader(const std::string& path) { Open(path); }
    // The name is looked up without regard to case.
    void Open(const std::string& path);
    // Reads `text` (program text) as the content of the file `path`, which is not opened: a file the
    // program has just written and still holds. Failures name `path` as for Open. A DOS end mark (^Z)
    // that ends the text, blanks and line ends aside, is where the file ends.
    void OpenText(const std::string& path, std::string text);
    void Close();
    bool IsOpen() const { return open_; }

    // True when no line is left.
    bool Eof() const { return !open_ || pos_ >= text_.size(); }
    // The next whole line, without its line end (Readln(f, s)); past the end raises.
    std::string ReadLine();
    // The next line without a copy; valid until the reader is closed or opened again.
    std::string_view ReadLineView();
    // Readln(f) - skip one line.
    void SkipLine();
    void SkipLines(int count);
    // The leading number of the next line; the rest of the line is skipped (Readln(f, x)) when it is blank
    // or a comment (see RefusedAfterValues). An empty line, text that does not start with a number, and a
    // second number or a date after it raise.
    double ReadReal();
    int ReadInt();
    // The same where one day number belongs (a day of a year, of the simulation, a first day): the shape
    // of a date is refused whatever the words of its month, for a list of month names always misses a
    // language (DateShapeAfterDayNumber).
    int ReadDayNumber();
    // Several numbers from one line (Readln(f, a, b, c)); the rest of the line is skipped, but what is glued
    // to one of them is refused (GluedAfterNumber).
    std::vector<double> ReadReals(int count);
    std::vector<int> ReadInts(int count);
    // The next line without consuming it; empty when at the end.
    std::string PeekLine() const;
    // The same without a copy; valid until the reader moves on, is closed or opened again.
    std::string_view PeekLineView() const;

    // The text from the next line to the end, for a reader that finds the end of a line as it reads it;
    // empty at the end. A NUL follows its last character, so that a scan may stop there without counting.
    // Valid until the reader moves on, is closed or opened again.
    std::string_view RestView() const {
        return open_ && pos_ < text_.size() ? std::string_view(text_).substr(pos_) : std::string_view("");
    }
    // Passes the next line, which the caller read in RestView and found `length` bytes long (a line end or
    // the end of the text stands there), without looking for its end again.
    void PassLineOf(size_t length);

    // 1-based number of the line that the next read takes.
    int LineNumber() const { return static_cast<int>(next_) + 1; }
    const std::string& FileName() const { return path_; }

    // The same file's text, read to the same line: a reader kept in the model state is compared with
    // the one a snapshot took.
    bool operator==(const TextReader&) const = default;

    [[noreturn]] void Fail(const std::string& what) const;

    // A whole-number field of the line just read (a year, a day, a count), checked against the range the
    // program works in before any arithmetic on it: outside low..high, or a value with a fraction, raises
    // InOutError naming the file, that line and the field. NaN is outside every range.
    int WholeInRange(double value, int low, int high, const std::string& field) const;
    // The same for a real field that the program keeps whole (a depth in cm read in m): rounded first
    // (halves to even).
    int RoundedInRange(double value, int low, int high, const std::string& field) const;
    int InRange(int value, int low, int high, const std::string& field) const;

private:
    std::string path_;
    // The whole text and where the next line starts in it: a line is found only when it is read, and
    // becomes a string only when asked for one.
    std::string text_;
    size_t pos_ = 0;
    size_t next_ = 0; // lines read so far
    // The next line without its line end, and where the line after it starts.
    std::string_view NextLine(size_t& after) const;
    std::string_view NextLine() const {
        size_t after = 0;
        return NextLine(after);
    }
    void Advance();
    bool open_ = false;
    // Raises when no line is left; asked before every line, so the test is inline and the raise is not.
    void RequireLine(const char* what) const {
        if (Eof()) [[unlikely]]
            FailNoLine(what);
    }
    [[noreturn]] void FailNoLine(const char* what) const;
};

// How the reader finds its lines, for a reader that looks ahead in RestView: the length of the line of `text`
// that starts at `pos`, up to its line end or the end of the text; and where the line after it starts, the
// line end at `at` passed (CRLF, LF and CR each end one).
size_t LineLength(std::string_view text, size_t pos);
size_t PastLineEnd(std::string_view text, size_t at);

// A whole-number field of a file (a year, a day, a count), checked against the range the program works in
// before any arithmetic on it: the value when it is whole and lies within low..high; a value with a
// fraction ("1.902" for a year), one outside the range and NaN raise InOutError naming the file, the line
// and the field. A whole value written with decimals ("1992.00") is whole.
int WholeInRange(double value, int low, int high, const std::string& file, int line,
                 const std::string& field);
// A real field that the program keeps as a whole number (a depth in cm of a depth read in m): the value
// rounded (halves to even) when it lies within low..high; otherwise (and for NaN) InOutError as above.
int RoundedInRange(double value, int low, int high, const std::string& file, int line,
                   const std::string& field);

// True when the text (blanks before it aside) starts with a number that runs into a comma and a digit:
// "0,80" or "185,000", a number written with a decimal comma or a thousands separator. Such text is no
// number to the readers, which refuse it saying so (RefusedNumberText) rather than take "0" or "185".
bool RunsIntoComma(std::string_view text);

// True when the piece (a run of characters without blanks) is values separated by semicolons, as a
// spreadsheet saves a table as CSV where the comma is its decimal separator ("45;25;0,5", "1992;356.4",
// "45;"): a number, written with a decimal point or a comma, before its first semicolon.
bool SeparatedBySemicolons(std::string_view piece);

// True when the text (blanks around it aside) starts with a number written as the files write one (a sign,
// digits with a point, an exponent), ended as Pascal's Read ends one, whose magnitude lies beyond `limit`:
// a number too large for its field, as against text that is no number at all.
bool NumberBeyond(std::string_view text, double limit = MaxReal);
// Why a piece of a file where a number belongs was refused, in one wording for every reader: for values
// separated by commas ("3.6,8.1", a table saved as CSV) or by semicolons ("45;25;0,5") that they are, for a
// number glued to a unit ("25mm") "\"25mm\" is a number glued to a unit: write the number without its
// unit", for a number running into a comma
// "\"0,80\" is written with a comma: write a decimal point, and no thousands separator", for a number beyond
// `limit` "the number 9e99 lies outside the range of its field", else
// "\"9x\" is not a number".
// A subject such as "the day" takes the place of "the number", and stands before the quoted text.
std::string RefusedNumberText(std::string_view piece, double limit = MaxReal, std::string_view subject = {});

// Whether the piece is a date, in numbers ("14/04", "01.05.1992") or with a month's name ("1May", "Jan-92"),
// as RefusedNumberText tells one.
bool IsWrittenDate(std::string_view piece);
// What to say of a row of a table that holds fewer blank-separated pieces than it has values: a row saved
// as CSV ("45,25,0.5", "1992,356", "45;25;0,5") is said to hold values separated by commas or semicolons,
// quoted whole; a first piece
// that is no number is quoted as RefusedNumberText quotes it; else `expected` (the values the row needs).
std::string RefusedShortRow(std::string_view line, const std::string& expected);
// What to say when the start of `text` is not the number a reader expected there: that wording for a
// number running into a comma or beyond `limit`, else `expected` ("a number was expected").
// A number written in quotes, as a spreadsheet saves text ("\"1.2\""), a date written with a month's
// name ("1May", "15.Jul"), values separated by semicolons and a number glued to a unit are said to be so
// too.
std::string NumberExpected(std::string_view text, const std::string& expected, double limit = MaxReal);
// The same where a whole number belongs: a number with a fraction ("50.5") is said to be no whole number, and
// one with points between thousands ("185.000", "1.000.000") to be written without them. "50.0" and "50." are
// whole (ScanInt takes them).
std::string WholeNumberExpected(std::string_view text, const std::string& expected);
// Whether the text (blanks before it aside) starts with a number written with a decimal comma and a
// fraction ("30,5", "2,25"), where a whole number belongs: no whole number, with a point or a comma. Three
// digits after the comma ("33,238") may be a group of thousands, and are not taken for a fraction.
bool WholeWithDecimalComma(std::string_view text);

// Why a line whose `count` values end at `stop` holds more than its values and a comment; empty when it
// does not. Whatever is glued to the last value is refused as GluedAfterNumber refuses it. A comment follows
// a blank and starts with a word, a colon or a bracket: never with a digit, a sign or a decimal point before
// a digit, a date's separator before one, or a month's name (MonthNames); and a number is never glued to a
// separator before a digit or a month's name ("1-Jan-92", "15-Jul"), nor to a separator, a word and the same
// separator before a digit. Else a value read would be part of what was written ("185 000" plants as 185,
// "01/05/1992" as day 1, a date or a day count before a day's rain as the rain): the reason quotes the pieces
// and says what to write ("\"185 000\" is two numbers where one belongs: write 185000 without a blank",
// "\"14/04\" is a date where a number belongs: ..."). A semicolon glued to the number before another one is a
// row saved as CSV ("45;25"), said to hold values separated by semicolons. A blank and a separator before
// digits ("185 ,000", "185, 000", "1 \u201910") are inside the number, refused as RefusedRowFields refuses
// them.
std::string RefusedAfterValues(std::string_view line, size_t stop, int count = 1);
// The one rule of where a number of `line` that stops at `stop` ends: at a blank, a tab or the line's end,
// or at a comma before a blank ("1.10, Ke(x)", as Pascal's Read ends a number).
// Anything else glued to it is refused, the reason quoting the piece and saying what to write: a mark a
// spreadsheet writes for a value it could not work out ("1.#INF", "1.#QNAN"), a character of no ASCII
// between digits ("185'000" with U+2019, "1.622512" with U+00B7: a separator of a locale of its own), a
// separator of a table saved as CSV, a unit, or any other character ("9:e", "100%"), a separator before a
// blank and digits ("185, 000", a number cut as RefusedRowFields says); empty when the number ends there.
std::string GluedAfterNumber(std::string_view line, size_t stop);
// The date whose day is the number that ends at `stop`, refused as RefusedAfterValues refuses it; empty when
// no date follows the number.
std::string DateAfterValue(std::string_view line, size_t stop);
// Where one day number belongs, the date whose day or year is the number `value` that ends at `stop`,
// whatever its words: the number glued to a word or to a separator and a word ("15kwietnia", "1992-W18-5",
// the week date), a word and a year after it ("1 maja 1992", "1 Mayıs 1992"), a word after a number that
// may be a day of a month (1 to 31: "15 kwietnia", "15 Nisan", "15 Maret"), or a number that may be a year
// (1901 to 2099) followed by a word, or by its point before more of the date ("1992. május 1.", "1992 m.
// gegužės 1 d.", "1992. V. 1."), where the program's files put " : " before their comments. A unit is no
// month: a number glued to one ("105days") and one before a unit that ends the line or stands before such a
// comment ("15 days") hold no date. The refusal as DateAfterValue words it; empty when no such shape
// follows.
// In the day cell of a row of `rowValues` values (0 for a line of its own), the row's other values follow
// the date: a word followed by fewer of them stands where one of them belongs and is no month ("10 abc
// 0.5"), and only four digits after the month are its year.
std::string DateShapeAfterDayNumber(std::string_view line, size_t stop, int value, int rowValues = 0);
// The one rule of a day number at the start of a line, a line of its own or the day cell of a table's row:
// DateShapeAfterDayNumber for the number that starts it, and for digits glued to a word ("15kwietnia"),
// which are no number; empty when the line holds no date there.
std::string DateShapeAtDayNumber(std::string_view line, int rowValues = 0);
// The end of a record of a table, the one rule every row reader holds: what follows the record's `count`
// values, which end at `stop`, is nothing or a comment, else InOutError naming the file, the line and what
// follows (RefusedAfterValues), so that a number written after the last column is never dropped unseen.
void HoldRecordEnd(std::string_view line, size_t stop, int count, const std::string& file, int lineNr);
// The same for a record whose values are the first `count` pieces of the line (SplitPieces): a line with
// fewer pieces has nothing after them.
void HoldPiecesEnd(std::string_view line, int count, const std::string& file, int lineNr);

// The empty fields among the blanks between two values of a row: the tabs among them less one (a field
// between two tabs holding nothing but blanks), 0 without two tabs. Taken as one separator, such tabs would
// move every value after them one column to the left.
int EmptyFieldsIn(std::string_view blanks);
// The one rule of the fields of a row of a table, before any value of it is read: why the row is refused,
// empty when its fields hold. A value is never cut by a blank and a separator ("185 \u2019000", "185, 000",
// "1 ,10": one number, which read up to the blank would be 185 or 1 and the rest a comment or the next
// column), and no field between two tabs is empty ("40\t45.0\t\t350.0") unless `emptyFieldsMissing`, where
// the format marks a missing value and the reader takes the empty field as one. Leading and trailing blanks
// and tabs are no fields; a row saved as CSV is left to the readers, who say so.
std::string RefusedRowFields(std::string_view row, bool emptyFieldsMissing = false);
// The same raising rt::InOutError naming the file and the line.
void HoldRowFields(std::string_view row, const std::string& file, int line, bool emptyFieldsMissing = false);

// Scanning numbers from text the way Pascal's Read does: blanks skipped, one number taken.
// Returns the number of characters consumed (0 when no number starts here). A whole number may be written
// with a point and zeros after it ("50.0", "50."); "50.5" is no whole number, nor is "185.000", which may be
// 185000 with a point between thousands.
size_t ScanReal(std::string_view text, double& value);
size_t ScanInt(std::string_view text, int& value);
// Every leading number of a line, in order, until something that is not a number.
std::vector<double> ScanReals(std::string_view text);
// Where the first `count` numbers of the text end; 0 when it does not start with that many.
size_t NumbersStop(std::string_view text, int count);
// The pieces of a line separated by blanks, tabs or other characters of code 32 or less, at most
// maxPieces of them (the rest of the line is not looked at).
std::vector<std::string_view> SplitPieces(std::string_view line, size_t maxPieces = SIZE_MAX);

// The first two (three) pieces of a line, as SplitPieces cuts them, converted to reals; a piece that is
// not a number raises ConvertError; an output whose piece is missing keeps its value.
void SplitLineIntoTwoValues(std::string_view Line, double& A, double& B);
void SplitLineIntoThreeValues(std::string_view Line, double& A, double& B, double& C);
// The same for the line just read by File: a piece that is not a number raises InOutError naming the
// file and the line.
void SplitReadLineIntoTwoValues(const TextReader& File, const std::string& Line, double& A, double& B);
// The next line of File as a data line of Needed (2 or 3) numbers: the three values of its first pieces
// (0 for a piece that is missing); a piece that is not a number, fewer than Needed pieces, or more than a
// comment after them (HoldPiecesEnd) raise InOutError naming the file and the line.
std::vector<double> ReadDataLine(TextReader& File, int Needed);

// Writes program text as Windows-1252 with CRLF line ends; every failure raises InOutError naming the file.
class TextWriter {
public:
    // Rewrite: create or empty the file at once. Append: add to an existing file.
    // Replace: write into a temporary file beside it and put it in place of the file only at Close, so a
    // failed write never leaves a half file (an exception that unwinds past the writer discards it).
    enum class Mode { Rewrite, Append, Replace };
    TextWriter() = default;
    explicit TextWriter(const std::string& path, Mode mode = Mode::Rewrite) { Open(path, mode); }
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    // A file whose name differs only in case is the same file. The file (or the temporary one) is opened
    // at once so that a bad name fails here.
    void Open(const std::string& path, Mode mode = Mode::Rewrite);
    void Close();
    bool IsOpen() const { return file_ != nullptr; }

    TextWriter& Write(std::string_view text);
    TextWriter& WriteLn(std::string_view text = {});
    TextWriter& Write(double value, int width, int decimals);
    // The same as a column of a table read back number by number: a number too wide for its width gets a
    // blank before it, so that it never runs into the value before it.
    TextWriter& WriteColumn(double value, int width, int decimals);
    TextWriter& Write(long long value, int width);
    TextWriter& Write(int value, int width) { return Write(static_cast<long long>(value), width); }
    const std::string& FileName() const { return path_; }
    void Flush();

private:
    std::string path_;
    std::string target_;    // the file that a Replace puts in place
    std::string temporary_; // non-empty while a Replace is open
    std::FILE* file_ = nullptr;
    // The bytes not yet handed to the file (used_ of them), while open; from a pool the writers share. The
    // writer keeps its own buffer so that a line costs a copy, not a call into a locked stream.
    std::unique_ptr<char[]> buffer_;
    size_t used_ = 0;
    int uncaught_ = 0;
    void Put(const char* data, size_t size);
    // Hands the buffered bytes to the file; false when the file refused them.
    bool Drain();
};

} // namespace rt
