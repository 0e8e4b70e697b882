#include "runtime/TextFile.h"

#include "runtime/Encoding.h"
#include "runtime/Files.h"
#include "runtime/FilesRead.h"
#include "runtime/InOutError.h"
#include "runtime/InstalledHooks.h"
#include "runtime/MonthNames.h"
#include "runtime/Numbers.h"
#include "runtime/WrittenFiles.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <iterator>
#include <mutex>

namespace rt {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The bytes of the character at `at`: one UTF-8 character (a code page 1252 byte is one too once the file is
// read), so that what is glued to a number is looked at whole and not by its first byte; 1 for any other
// byte.
size_t CharacterAt(std::string_view text, size_t at) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    const size_t n = std::min<size_t>(c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1, text.size() - at);
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80) return 1;
    return n;
}

// Whether a number of `text` that stops at `stop` ends there as Pascal's Read ends one. A comma ends it
// only when no digit follows: "0,80" and "185,000" are numbers written with a decimal comma or a thousands
// separator, which a reader taking "0" or "185" would cut silently.
bool EndsNumber(std::string_view text, size_t stop) {
    if (stop >= text.size()) return true;
    const char c = text[stop];
    if (c == ' ' || c == '\t') return true;
    if (c == ',') return !(stop + 1 < text.size() && IsDigit(text[stop + 1]));
    return !(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.');
}

// Where the number that starts `text` (a sign, digits with a point, an exponent) stops; 0 when none starts.
size_t NumberStop(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    if (i >= text.size() || !(IsDigit(text[i]) || text[i] == '.')) return 0;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), value);
    if (ec != std::errc() && ec != std::errc::result_out_of_range) return 0;
    return static_cast<size_t>(end - text.data());
}

// The blank-separated piece of `line` that starts at or after `i` (empty when none is left), with `i`
// moved past it: how every reader cuts a line into its values.
std::string_view NextPiece(std::string_view line, size_t& i) {
    while (i < line.size() && static_cast<unsigned char>(line[i]) <= 32)
        ++i;
    const size_t start = i;
    while (i < line.size() && static_cast<unsigned char>(line[i]) > 32)
        ++i;
    return line.substr(start, i - start);
}

// The length of the blank at `at`: a blank, a tab or another character of code 32 or less, or one of the
// no-break spaces (U+00A0, U+202F, U+2009) a French thousands separator is typed with; 0 when none.
size_t BlankAt(std::string_view text, size_t at) {
    if (at >= text.size()) return 0;
    if (static_cast<unsigned char>(text[at]) <= 32) return 1;
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("\xC2\xA0")) return 2;
    if (rest.starts_with("\xE2\x80\xAF") || rest.starts_with("\xE2\x80\x89")) return 3;
    return 0;
}

size_t SkipBlanks(std::string_view text, size_t at) {
    while (const size_t n = BlankAt(text, at))
        at += n;
    return at;
}

// Where the piece that starts at `at` ends: at the next blank, or at the end of the text.
size_t PieceEnd(std::string_view text, size_t at) {
    while (at < text.size() && BlankAt(text, at) == 0)
        ++at;
    return at;
}

bool IsDateSeparator(char c) {
    return c == '/' || c == '-' || c == '.';
}

bool DigitAt(std::string_view text, size_t at) {
    return at < text.size() && IsDigit(text[at]);
}

// Whether a number starts at `at`: a digit, or a sign or a decimal point before one.
bool StartsNumber(std::string_view text, size_t at) {
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    if (at < text.size() && text[at] == '.') ++at;
    return DigitAt(text, at);
}

// Whether the piece is a date: two or three runs of digits joined by one separator ("14/04", "01/05/1992",
// "1992-05-01"), three when the separator is a point ("01.05.1992", where "14.04" is a decimal), which may
// end the date too, as the year first is written ("1992.05.01.").
bool IsDate(std::string_view piece) {
    size_t i = 0, runs = 0;
    char separator = 0;
    for (;;) {
        const size_t start = i;
        while (DigitAt(piece, i))
            ++i;
        if (i == start) return false;
        ++runs;
        if (i == piece.size()) return runs == 3 || (runs == 2 && separator != '.');
        if (runs == 3 && separator == '.' && piece[i] == '.' && i + 1 == piece.size()) return true;
        if (!IsDateSeparator(piece[i]) || (separator != 0 && piece[i] != separator) || runs == 3)
            return false;
        separator = piece[i++];
    }
}

// Where the word of a month's name that starts at `at` ends, with the point of its short form ("janv.");
// 0 when no month's name starts there. An everyday word that is also a month's short form ("out", "set")
// counts only where the caller has seen a date's shape around it (IsMonthWord).
size_t MonthWordEnd(std::string_view text, size_t at, bool inDateShape = false) {
    const size_t letters = LettersAt(text, at);
    if (letters == 0 || !IsMonthWord(text.substr(at, letters), inDateShape)) return 0;
    const size_t end = at + letters;
    return end < text.size() && text[end] == '.' ? end + 1 : end;
}

// Whether the piece is a date written with a month's name that no number can be read from: the day glued
// to the month ("1May", "15.Jul", "1Jan92"), or the month first ("May", "Jan-92", "mai.1992").
bool IsMonthDate(std::string_view piece) {
    size_t i = 0;
    while (DigitAt(piece, i))
        ++i;
    const bool day = i > 0;
    if (day && i < piece.size() && IsDateSeparator(piece[i])) ++i;
    const size_t word = i;
    i = MonthWordEnd(piece, word, true);
    if (i == 0) return false;
    if (i < piece.size() && IsDateSeparator(piece[i])) ++i;
    const size_t year = i;
    while (DigitAt(piece, i))
        ++i;
    // An everyday word alone ("out") is no date; glued to a day or a year ("1out", "set92") it is one.
    return i == piece.size() && (day || i > year || MonthWordEnd(piece, word) > 0);
}

bool IsAnyDate(std::string_view piece) {
    return IsDate(piece) || IsMonthDate(piece);
}

// Where the little word of a date ("de", "di", "van") that starts at `at` is followed by what comes after
// it, past the blanks; `at` itself when no such word stands there with a blank after it.
size_t PastDateLinkWord(std::string_view line, size_t at) {
    const size_t letters = LettersAt(line, at);
    if (letters == 0 || !IsDateLinkWord(line.substr(at, letters))) return at;
    const size_t next = SkipBlanks(line, at + letters);
    return next > at + letters ? next : at;
}

// Where a date written with a month's name ends, the number that ends at `stop` being its day; 0 when none
// follows the number. The day glued to a separator and the month ("1-Jan-92", "15-Jul", "1-janv.-92"), or
// to a separator, a word and the same separator before digits, as a spreadsheet writes a date in a
// language of its own ("1-Ene-92"); or the day, a blank and the month, and the year after a blank ("1 May
// 1992", "15 April", "1 mai", "15. Juni"), with the little word some languages put before the month and the
// year ("14 de abril", "1 de mayo de 1992", "1 di maggio").
size_t MonthDateEnd(std::string_view line, size_t stop) {
    if (stop < line.size() && IsDateSeparator(line[stop])) {
        const size_t word = stop + 1;
        const size_t letters = LettersAt(line, word);
        if (letters == 0) return 0;
        size_t after = word + letters;
        if (after < line.size() && line[after] == '.' && line[stop] != '.') ++after;
        const bool shaped = after + 1 < line.size() && line[after] == line[stop] && DigitAt(line, after + 1);
        return shaped || MonthWordEnd(line, word, true) > 0 ? PieceEnd(line, stop) : 0;
    }
    const size_t word = SkipBlanks(line, stop);
    if (word == stop) return 0;
    const size_t month = PastDateLinkWord(line, word);
    size_t end = MonthWordEnd(line, month, true);
    if (end == 0) return 0;
    const size_t blank = SkipBlanks(line, end);
    const size_t year = blank > end ? PastDateLinkWord(line, blank) : end;
    size_t digits = year;
    while (DigitAt(line, digits))
        ++digits;
    const bool withYear = year > end && digits > year && digits - year <= 4 &&
                          (digits == line.size() || BlankAt(line, digits) > 0);
    // An everyday word that is also a month's short form ("100 out of the season") is a month only with
    // a little word before it or a year of two or four digits after it ("1 out 1994", not "1 set 3 times").
    if (month == word && MonthWordEnd(line, month) == 0 && !(withYear && (digits - year) % 2 == 0)) return 0;
    return withYear ? digits : end;
}

// Where the piece that holds the character before `stop` starts.
size_t PieceStart(std::string_view line, size_t stop) {
    while (stop > 0 && static_cast<unsigned char>(line[stop - 1]) > 32)
        --stop;
    return stop;
}

// The length of a separator a locale writes between the digits of a number at `at`: a comma, an apostrophe,
// a typographic apostrophe (U+2019, U+2018) or a middle dot (U+00B7); 0 when none stands there.
size_t NumberSeparatorAt(std::string_view text, size_t at) {
    if (at >= text.size()) return 0;
    if (text[at] == ',' || text[at] == '\'') return 1;
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("\xE2\x80\x99") || rest.starts_with("\xE2\x80\x98")) return 3;
    return rest.starts_with("\xC2\xB7") ? 2 : 0;
}

// Where a number that stops at `stop` goes on past a blank: a separator with a blank before or after it,
// then digits ("185 \u2019000", "185, 000", "1 ,10", "185 , 000"): the end of the piece of those digits; 0
// when the number ends at `stop`. Read as ending at the blank, "185 ,000" plants would be 185, the rest
// taken for a comment or for the next column.
size_t CutNumberEnd(std::string_view line, size_t stop) {
    const size_t separator = SkipBlanks(line, stop);
    const size_t length = NumberSeparatorAt(line, separator);
    if (length == 0) return 0;
    const size_t digits = SkipBlanks(line, separator + length);
    if ((separator == stop && digits == separator + length) || !DigitAt(line, digits)) return 0;
    return PieceEnd(line, digits);
}

// Why the number of `line` from `from` to `stop` is refused, cut at `stop` as CutNumberEnd finds it up to
// `end`: an apostrophe between a short whole number and three digits is a thousands separator (write the
// digits together); any other separator may be a decimal one.
std::string CutNumberText(std::string_view line, size_t from, size_t stop, size_t end) {
    const std::string quoted(line.substr(from, end - from));
    const size_t separator = SkipBlanks(line, stop);
    const size_t length = NumberSeparatorAt(line, separator);
    const std::string mark(line.substr(separator, length));
    const size_t digits = SkipBlanks(line, separator + length);
    const std::string_view head = line.substr(from, stop - from);
    const size_t sign = head.starts_with('-') || head.starts_with('+') ? 1 : 0;
    const bool shortWhole =
        head.size() > sign && head.size() <= sign + 3 &&
        std::all_of(head.begin() + static_cast<std::ptrdiff_t>(sign), head.end(), IsDigit);
    if (mark != "," && mark != "\xC2\xB7" && shortWhole && end - digits == 3)
        return "\"" + quoted + "\" is two numbers where one belongs: write " + std::string(head) +
               std::string(line.substr(digits, 3)) + " without a separator";
    return "\"" + quoted + "\" is one number cut by a blank and \"" + mark +
           "\": write it without the blank, with a decimal point and no thousands separator";
}

// Whether the row starts as a row saved as CSV: its first number glued to a comma or a semicolon. Such a
// row is said to be CSV by the readers, not a number cut by a comma.
bool StartsAsCsv(std::string_view row) {
    const size_t first = SkipBlanks(row, 0);
    const size_t stop = first + NumberStop(row.substr(first));
    if (!(stop > first && stop < row.size() && (row[stop] == ',' || row[stop] == ';'))) return false;
    // A row saved as CSV holds a separator between every two of its values: "1904, 5   296.46" is no such
    // row, but a year and a concentration the first of which is cut.
    for (size_t at = first; at < row.size() && StartsNumber(row, at);) {
        const size_t end = PieceEnd(row, at);
        const size_t next = SkipBlanks(row, end);
        if (next < row.size() && StartsNumber(row, next) && row[end - 1] != ',' && row[end - 1] != ';')
            return false;
        at = next;
    }
    return true;
}

// Where a date whose day carries the ordinal a colon glues to it ends ("9:e juni 1992", "1:a maj 1992", "15:e
// april", as Swedish writes a date), the number that ends at `stop` being its day: the ordinal, then the
// month's word and its year when they follow. Where a day number belongs (`inDayCell`) the ordinal alone
// makes the date; after a value, a month's name or a year must follow it. 0 when no such date follows.
size_t OrdinalDateEnd(std::string_view line, size_t stop, bool inDayCell) {
    if (stop >= line.size() || line[stop] != ':') return 0;
    const size_t letters = LettersAt(line, stop + 1);
    size_t end = stop + 1 + letters;
    if (letters == 0 || letters > 2 || (end < line.size() && BlankAt(line, end) == 0)) return 0;
    const size_t word = SkipBlanks(line, end);
    const size_t month = word > end ? LettersAt(line, word) : 0;
    if (month == 0) return inDayCell ? end : 0;
    size_t after = word + month;
    if (after < line.size() && line[after] == '.') ++after;
    const size_t year = SkipBlanks(line, after);
    size_t digits = year;
    while (DigitAt(line, digits))
        ++digits;
    const bool withYear =
        year > after && digits - year == 4 && (digits == line.size() || BlankAt(line, digits) > 0);
    if (!inDayCell && !withYear && MonthWordEnd(line, word, true) == 0) return 0;
    return withYear ? digits : after;
}

// The text a spreadsheet put in quotes where a number belongs ("\"1.2\"", or a whole line in quotes): from
// its opening quote to its closing one; empty when the text does not start with a quote.
std::string_view QuotedAtStart(std::string_view text) {
    const size_t open = SkipBlanks(text, 0);
    if (open >= text.size() || text[open] != '"') return {};
    const size_t close = text.find('"', open + 1);
    return text.substr(open, close == std::string_view::npos ? std::string_view::npos : close + 1 - open);
}

// How many groups of thousands the text (blanks before it aside) starts with, written each after a point:
// one to three digits, then groups of three digits each after a point, and no digit more ("185.000" 1,
// "1.000.000" 2); 0 for other text, and for a single group other than "000" ("185.500" is a number with a
// fraction). Where a whole number belongs, "185.000" is 185000 as often as 185.
int ThousandsPointGroups(std::string_view text) {
    size_t i = SkipBlanks(text, 0);
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    const size_t first = i;
    while (DigitAt(text, i))
        ++i;
    if (i == first || i - first > 3) return 0;
    int groups = 0;
    bool zeros = true;
    while (i < text.size() && text[i] == '.' && DigitAt(text, i + 1) && DigitAt(text, i + 2) &&
           DigitAt(text, i + 3) && !DigitAt(text, i + 4)) {
        zeros = zeros && text.substr(i + 1, 3) == "000";
        i += 4;
        ++groups;
    }
    if (groups == 1 && !zeros) return 0;
    return i == text.size() || BlankAt(text, i) > 0 ? groups : 0;
}

// Whether the piece is values separated by commas, as a table saved as CSV is written ("3.6,8.1",
// "1,2.7", "1,2,3"), as against one number written with a decimal comma ("0,80", "185,000") or with commas
// between its thousands ("1,234,567", "1,234.5").
bool IsCommaSeparated(std::string_view piece) {
    std::vector<std::string_view> fields;
    for (size_t from = 0;;) {
        const size_t comma = piece.find(',', from);
        fields.push_back(
            piece.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    if (fields.size() < 2) return false;
    const auto digitsOnly = [](std::string_view field, size_t from) {
        return field.size() > from &&
               std::all_of(field.begin() + static_cast<std::ptrdiff_t>(from), field.end(), IsDigit);
    };
    const size_t sign = fields[0].starts_with('-') || fields[0].starts_with('+') ? 1 : 0;
    if (!digitsOnly(fields[0], sign)) return true;
    if (fields.size() == 2 && digitsOnly(fields[1], 0)) return false; // a decimal comma
    if (fields[0].size() - sign > 3) return true;
    for (size_t k = 1; k < fields.size(); ++k) {
        const std::string_view group =
            k + 1 == fields.size() ? fields[k].substr(0, fields[k].find('.')) : fields[k];
        if (group.size() != 3 || !digitsOnly(group, 0)) return true;
        if (group.size() < fields[k].size() && !digitsOnly(fields[k], 4)) return true;
    }
    return false;
}

// Whether the word, in any case, is a unit the files' values and comments are given in ("days", "mm",
// "t/ha"): a number glued to one is that value and its unit, never a date, whatever the language of the
// month list.
bool IsUnitWord(std::string_view word) {
    static constexpr std::string_view Units[] = {
        "d",     "day",  "days",   "dap",  "j",       "jour", "jours",  "h",         "mm",   "cm",
        "m",     "km",   "ha",     "t",    "kg",      "g",    "ppm",    "gdd",       "ds/m", "t/ha",
        "kg/ha", "mm/d", "mm/day", "mm/j", "mm/jour", "m3",   "plants", "plants/ha", "%"};
    const std::string lower = LowerCase(word);
    return std::find(std::begin(Units), std::end(Units), lower) != std::end(Units);
}

// Whether the piece is a number glued to a unit ("105days", "25mm", "1.5t/ha").
bool IsNumberGluedToUnit(std::string_view piece) {
    const size_t stop = NumberStop(piece);
    return stop > 0 && stop < piece.size() && IsUnitWord(piece.substr(stop));
}

} // namespace

bool SeparatedBySemicolons(std::string_view piece) {
    const size_t semicolon = piece.find(';');
    if (semicolon == std::string_view::npos || semicolon == 0) return false;
    std::string first(piece.substr(0, semicolon));
    std::replace(first.begin(), first.end(), ',', '.');
    double value = 0;
    return TryStrToFloat(first, value);
}

bool RunsIntoComma(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    text.remove_prefix(i);
    const size_t stop = NumberStop(text);
    return stop > 0 && stop + 1 < text.size() && text[stop] == ',' && IsDigit(text[stop + 1]);
}

bool NumberBeyond(std::string_view text, double limit) {
    const std::string piece = Trim(text);
    size_t i = 0;
    if (i < piece.size() && (piece[i] == '-' || piece[i] == '+')) ++i;
    if (i >= piece.size() || !(std::isdigit(static_cast<unsigned char>(piece[i])) || piece[i] == '.'))
        return false;
    double value = 0;
    const auto [end, ec] = std::from_chars(piece.data() + i, piece.data() + piece.size(), value);
    if (ec != std::errc() && ec != std::errc::result_out_of_range) return false;
    if (!EndsNumber(piece, static_cast<size_t>(end - piece.data()))) return false;
    return ec == std::errc::result_out_of_range || !(std::fabs(value) <= limit);
}

namespace {

std::string CommaSeparatedText(const std::string& text) {
    return "\"" + text +
           "\" holds values separated by commas, as a table saved as CSV: separate the values with blanks, "
           "and "
           "write a decimal point";
}

// Whether the text is a number and the comma a table saved as CSV puts after each value ("45,").
bool NumberBeforeAComma(std::string_view text) {
    const size_t stop = NumberStop(text);
    return stop > 0 && stop + 1 == text.size() && text[stop] == ',';
}

// The one wording of values separated by semicolons, with what stands before it ("the day ").
std::string SemicolonSeparatedText(const std::string& lead, const std::string& text) {
    return lead + "\"" + text +
           "\" holds values separated by semicolons, as a table saved as CSV: separate the values with "
           "blanks, "
           "and write a decimal point";
}

std::string GluedUnitText(const std::string& lead, const std::string& text) {
    return lead + "\"" + text + "\" is a number glued to a unit: write the number without its unit";
}

} // namespace

namespace {

// Whether the piece is a row saved as CSV whose first value is no number: a date, a word of a heading or a
// text in quotes, then `separator` and more after it ("01/01/2019;4,6;8,1", "Date,Tmin,Tmax"). Such a row
// is CSV as much as one that starts with a number.
bool CsvRowOfText(std::string_view piece, char separator) {
    const size_t at = piece.find(separator);
    if (at == std::string_view::npos || at == 0 || at + 1 >= piece.size()) return false;
    const std::string_view first = piece.substr(0, at);
    return IsAnyDate(first) || LettersAt(first, 0) > 0 || first.front() == '"';
}

} // namespace

std::string RefusedShortRow(std::string_view line, const std::string& expected) {
    const std::vector<std::string_view> pieces = SplitPieces(line, 1);
    if (pieces.empty()) return expected;
    if (SeparatedBySemicolons(pieces[0]) || CsvRowOfText(pieces[0], ';'))
        return SemicolonSeparatedText({}, Trim(line));
    if (RunsIntoComma(pieces[0]) || NumberBeforeAComma(pieces[0]) || CsvRowOfText(pieces[0], ','))
        return CommaSeparatedText(Trim(line));
    double value = 0;
    if (!TryStrToFloat(pieces[0], value)) return RefusedNumberText(pieces[0]);
    return expected;
}

namespace {

// What a number of the piece that stops at `stop` is glued to when no ASCII wording says it, `lead` before
// the reason: the mark a spreadsheet writes for a value it could not work out ("1.#INF", "1.#QNAN",
// "-1.#IND"), which is no value at all, or a character of no ASCII between digits (a typographic apostrophe,
// a middle dot), the thousands separator or decimal point of a locale of its own; empty for anything else.
std::string MarkOrLocaleText(const std::string& piece, size_t stop, const std::string& lead) {
    if (stop == 0 || stop >= piece.size()) return {};
    if (piece[stop] == '#')
        return lead + "\"" + piece +
               "\" is a spreadsheet's mark of a value it could not work out: write the value";
    const size_t mark = CharacterAt(piece, stop);
    if ((mark > 1 || static_cast<unsigned char>(piece[stop]) >= 0x80) && DigitAt(piece, stop + mark))
        return lead + "\"" + piece + "\" is written with \"" + piece.substr(stop, mark) +
               "\" in the number: write a decimal point, and no thousands separator";
    return {};
}

} // namespace

bool IsWrittenDate(std::string_view piece) {
    return IsAnyDate(piece);
}

std::string RefusedNumberText(std::string_view piece, double limit, std::string_view subject) {
    const std::string text = Trim(piece);
    if (IsAnyDate(text))
        return (subject.empty() ? std::string() : std::string(subject) + " ") + "\"" + text +
               "\" is a date where a number belongs: write the line's number without a date (a day as its "
               "day "
               "number)";
    if (const std::string_view quoted = QuotedAtStart(text); !quoted.empty())
        return (subject.empty() ? std::string() : std::string(subject) + " ") + std::string(quoted) +
               " is written in quotes, as a spreadsheet saves text: remove the quotes";
    const std::string lead = subject.empty() ? std::string() : std::string(subject) + " ";
    if (const std::vector<std::string_view> first = SplitPieces(text, 1);
        !first.empty() && SeparatedBySemicolons(first[0]))
        return SemicolonSeparatedText(lead, text);
    if (IsNumberGluedToUnit(text)) return GluedUnitText(lead, text);
    if ((RunsIntoComma(text) && IsCommaSeparated(SplitPieces(text, 1).at(0))) || NumberBeforeAComma(text))
        return (subject.empty() ? std::string() : std::string(subject) + " ") + "\"" + text +
               "\" holds values separated by commas, as a table saved as CSV: separate the values with "
               "blanks, and write a decimal point";
    if (RunsIntoComma(text))
        return (subject.empty() ? std::string() : std::string(subject) + " ") + "\"" + text +
               "\" is written with a comma: write a decimal point, and no thousands separator";
    if (NumberBeyond(text, limit))
        return (subject.empty() ? std::string("the number") : std::string(subject)) + " " + text +
               " lies outside the range of its field";
    if (std::string why = MarkOrLocaleText(text, NumberStop(text), lead); !why.empty()) return why;
    return (subject.empty() ? std::string() : std::string(subject) + " ") + "\"" + text +
           "\" is not a number";
}

std::string NumberExpected(std::string_view text, const std::string& expected, double limit) {
    if (const std::string_view quoted = QuotedAtStart(text); !quoted.empty())
        return RefusedNumberText(quoted);
    const std::vector<std::string_view> pieces = SplitPieces(text, 1);
    if (pieces.empty() ||
        !(RunsIntoComma(pieces[0]) || NumberBeyond(pieces[0], limit) || IsAnyDate(pieces[0]) ||
          SeparatedBySemicolons(pieces[0]) || IsNumberGluedToUnit(pieces[0])))
        return expected;
    return RefusedNumberText(pieces[0], limit);
}

bool WholeWithDecimalComma(std::string_view text) {
    size_t i = 0;
    const std::string_view piece = NextPiece(text, i);
    // The common piece holds no comma, and so runs into none.
    const size_t comma = piece.find(',');
    if (comma == std::string_view::npos || !RunsIntoComma(piece)) return false;
    const std::string_view fraction = piece.substr(comma + 1);
    // Three digits after the comma may be a group of thousands ("33,238"): that reading is the comma's own.
    if (fraction.size() == 3 || !std::all_of(fraction.begin(), fraction.end(), IsDigit)) return false;
    return std::any_of(fraction.begin(), fraction.end(), [](char c) { return c != '0'; });
}

std::string WholeNumberExpected(std::string_view text, const std::string& expected) {
    if (const int groups = ThousandsPointGroups(text); groups > 0) {
        const std::string piece(SplitPieces(text, 1).at(0));
        std::string digits;
        std::copy_if(piece.begin(), piece.end(), std::back_inserter(digits), [](char c) { return c != '.'; });
        if (groups > 1)
            return "\"" + piece + "\" is written with points between thousands: write " + digits +
                   " without a point";
        return "\"" + piece + "\" may be " + digits + ", with a point between thousands, or " +
               piece.substr(0, piece.size() - 4) + ": write the whole number without a point";
    }
    double value = 0;
    const size_t stop = ScanReal(text, value);
    if (stop > 0 && value != std::trunc(value))
        return "\"" + Trim(text.substr(0, stop)) + "\" is not a whole number: write the line's whole number";
    return NumberExpected(text, expected, INT32_MAX);
}

std::string DateAfterValue(std::string_view line, size_t stop) {
    const size_t comment = SkipBlanks(line, stop);
    if (comment >= line.size()) return {};
    // A date goes on from the number with its separator, or starts after the blank with a digit or a
    // letter: a comment's colon or bracket, the common case, needs no further look.
    const unsigned char c = static_cast<unsigned char>(line[comment]);
    if (comment == stop ? !(IsDateSeparator(line[comment]) || line[comment] == ':')
                        : !(IsDigit(line[comment]) || std::isalpha(c) || c >= 0x80))
        return {};
    size_t from = PieceStart(line, stop);
    // A value with decimals is no day: a month's name after it and a blank starts a note ("2.7 May storm").
    const std::string_view number = line.substr(from, stop - from);
    const size_t point = number.find('.');
    const bool fraction = point != std::string_view::npos && DigitAt(number, point + 1);
    size_t end = fraction && comment > stop ? 0 : MonthDateEnd(line, stop);
    if (end == 0) end = OrdinalDateEnd(line, stop, false);
    // Glued to the number, a date's separator before a digit ("14/04"); after a blank, a date of digits.
    if (end == 0 && comment == stop && IsDateSeparator(line[stop]) && DigitAt(line, stop + 1))
        end = PieceEnd(line, stop);
    if (end == 0 && comment > stop && IsDate(line.substr(comment, PieceEnd(line, comment) - comment))) {
        from = comment;
        end = PieceEnd(line, comment);
    }
    if (end == 0) return {};
    return "\"" + std::string(line.substr(from, end - from)) +
           "\" is a date where a number belongs: write the line's number without a date (a day as its day "
           "number)";
}

namespace {

// Whether the word of `letters` letters at `word` is a unit that ends the line or stands before a comment
// of the program's kind (" : ", a bracket): "15 days", "105 d : the first cutting".
bool UnitBeforeComment(std::string_view line, size_t word, size_t letters) {
    if (!IsUnitWord(line.substr(word, letters))) return false;
    const size_t after = word + letters;
    if (after < line.size() && BlankAt(line, after) == 0) return false;
    const size_t next = SkipBlanks(line, after);
    return next == line.size() || line[next] == ':' || line[next] == '(';
}

// Where a date that goes on at `at` ends: its next pieces, at most four of them ("május 1.", "m. gegužės 1
// d."), up to a comment of the program's kind (" : ", a bracket).
size_t DateRestEnd(std::string_view line, size_t at) {
    size_t end = at;
    for (int piece = 0; piece < 4 && at < line.size() && line[at] != ':' && line[at] != '('; ++piece) {
        end = PieceEnd(line, at);
        at = SkipBlanks(line, end);
    }
    return end;
}

// Where a date written in numbers with the points of its ordinals and blanks between them ends ("14. 6.
// 1992", "14. 6. 92", as German, Danish, Czech and others write one), the day being the number that ends with
// its point at `stop` and `word` the start of the month: the month (1 to 12) with its point, a blank and a
// year of two or four digits. 0 when no such date stands there.
size_t DayMonthYearEnd(std::string_view line, size_t stop, size_t word, bool shortYear) {
    if (stop == 0 || line[stop - 1] != '.' || word == stop) return 0;
    size_t month = word;
    while (DigitAt(line, month))
        ++month;
    if (month == word || month - word > 2 || month >= line.size() || line[month] != '.') return 0;
    const int number = std::stoi(std::string(line.substr(word, month - word)));
    const size_t year = SkipBlanks(line, month + 1);
    size_t digits = year;
    while (DigitAt(line, digits))
        ++digits;
    if (number < 1 || number > 12 || year == month + 1 ||
        !((shortYear && digits - year == 2) || digits - year == 4))
        return 0;
    return digits == line.size() || BlankAt(line, digits) > 0 || line[digits] == '.' ? digits : 0;
}

} // namespace

std::string DateShapeAfterDayNumber(std::string_view line, size_t stop, int value, int rowValues) {
    const size_t first = SkipBlanks(line, 0);
    const auto refuse = [&](size_t end) {
        return "\"" + std::string(line.substr(first, end - first)) +
               "\" is a date where a number belongs: write the line's number without a date (a day as its "
               "day "
               "number)";
    };
    // In a row, the pieces of a date after its day come on top of the row's other values: a word where one
    // of them belongs ("10 abc 0.5") is that value written wrong, not a month.
    const auto valuesAfter = [&](size_t at) {
        return rowValues <= 1 || static_cast<int>(ScanReals(line.substr(at)).size()) >= rowValues - 1;
    };
    if (stop >= line.size()) return {};
    // A number cut by a blank and a separator ("104\u2019 5") is no date: the reader says what it is.
    if (CutNumberEnd(line, stop) > 0) return {};
    // The day and its ordinal glued by a colon ("9:e juni 1992", "1:a maj").
    if (const size_t end = OrdinalDateEnd(line, stop, true); end > 0) return refuse(end);
    // A character of no ASCII glued between digits is a thousands separator or a decimal point
    // ("185'000" written with the typographic apostrophe U+2019), not a month: the reader says what it is.
    if (const size_t mark = CharacterAt(line, stop); mark > 1 && DigitAt(line, stop + mark)) return {};
    if (LettersAt(line, stop) > 0 || (IsDateSeparator(line[stop]) && LettersAt(line, stop + 1) > 0)) {
        // A number glued to its unit ("105days") is no date: the reader says what it is.
        if (IsNumberGluedToUnit(line.substr(first, PieceEnd(line, stop) - first))) return {};
        return refuse(PieceEnd(line, stop));
    }
    const size_t word = SkipBlanks(line, stop);
    // A year first, as Hungarian, Latvian, Lithuanian and other languages write a date ("1992. május 1.",
    // "1992. gada 1. maijs", "1992 m. gegužės 1 d.", "1992. V. 1." with the month in Roman numerals): the
    // year, then the point of its ordinal before more of the date, or a word. Read as a day number, it is a
    // day of 1906.
    if (value >= 1901 && value <= 2099 && word > stop && word < line.size()) {
        const size_t letters = LettersAt(line, word);
        const bool point = stop > 0 && line[stop - 1] == '.';
        if (letters > 0 && !UnitBeforeComment(line, word, letters) && valuesAfter(word + letters))
            return refuse(DateRestEnd(line, word));
        if (point && DigitAt(line, word) &&
            (rowValues <= 1 || static_cast<int>(ScanReals(line.substr(word)).size()) >= rowValues))
            return refuse(DateRestEnd(line, word));
    }
    if (word == stop) return {};
    const size_t letters = LettersAt(line, word);
    if (letters == 0) {
        // In a row, a year of two digits may be the row's next value.
        const size_t end = DayMonthYearEnd(line, stop, word, rowValues == 0);
        return end > 0 ? refuse(end) : std::string();
    }
    // A month's short form keeps its point ("14 cze. 1992"): the values of the row come after it.
    const size_t wordEnd =
        word + letters + (word + letters < line.size() && line[word + letters] == '.' ? 1 : 0);
    if (UnitBeforeComment(line, word, letters) || !valuesAfter(wordEnd)) return {};
    const size_t year = SkipBlanks(line, wordEnd);
    size_t digits = year;
    while (DigitAt(line, digits))
        ++digits;
    // In a row a short number after the month is the next value rather than a year.
    // No day is below 1: "-9   Day 1 is the first day" is a value and its note.
    if (year > wordEnd && digits > year && digits - year <= 4 && (rowValues == 0 || digits - year == 4) &&
        (digits == line.size() || BlankAt(line, digits) > 0) && value >= 1)
        return refuse(digits);
    if (value >= 1 && value <= 31) return refuse(wordEnd);
    return {};
}

namespace {
// Whether anything but a plain blank follows a number ending at `stop`: the work files' records, read a
// day at a time during a run, end every number so, and are spared the whole rule.
bool GluedAt(std::string_view line, size_t stop) {
    return stop < line.size() && static_cast<unsigned char>(line[stop]) > 32;
}
} // namespace

int EmptyFieldsIn(std::string_view blanks) {
    const auto tabs = std::count(blanks.begin(), blanks.end(), '\t');
    return tabs > 1 ? static_cast<int>(tabs - 1) : 0;
}

namespace {

// Whether the row holds no tab, no comma, no apostrophe and no byte beyond ASCII, which every number cut by a
// blank and every empty field holds: the common row of every table, looked at eight bytes at a time.
bool PlainRow(std::string_view row) {
    constexpr std::uint64_t Ones = 0x0101010101010101ULL, Highs = 0x8080808080808080ULL;
    // The bytes of `word` equal to `c`, each as its high bit.
    const auto equal = [](std::uint64_t word, unsigned char c) {
        const std::uint64_t x = word ^ (Ones * c);
        return (x - Ones) & ~x & Highs;
    };
    const auto plain = [&](size_t at) {
        std::uint64_t word;
        std::memcpy(&word, row.data() + at, 8);
        return ((word & Highs) | equal(word, '\t') | equal(word, ',') | equal(word, '\'')) == 0;
    };
    if (row.size() < 8)
        return std::none_of(row.begin(), row.end(), [](char c) {
            return c == '\t' || c == ',' || c == '\'' || static_cast<unsigned char>(c) >= 0x80;
        });
    for (size_t i = 0; i + 8 < row.size(); i += 8)
        if (!plain(i)) return false;
    // The last eight bytes, over the word before where they meet it.
    return plain(row.size() - 8);
}

} // namespace

std::string RefusedRowFields(std::string_view row, bool emptyFieldsMissing) {
    if (PlainRow(row) || StartsAsCsv(row)) return {};
    // The values of the row, each a piece that starts a number, up to the first that does not (a comment, a
    // name).
    for (size_t at = SkipBlanks(row, 0); at < row.size() && StartsNumber(row, at);) {
        const size_t end = PieceEnd(row, at);
        const size_t stop = at + NumberStop(row.substr(at, end - at));
        if (const size_t cut = CutNumberEnd(row, stop); cut > 0) return CutNumberText(row, at, stop, cut);
        const size_t next = SkipBlanks(row, end);
        if (!emptyFieldsMissing && next < row.size() && StartsNumber(row, next) &&
            EmptyFieldsIn(row.substr(end, next - end)) > 0)
            return "the field after \"" + std::string(row.substr(at, end - at)) +
                   "\" is empty, between two tabs: write its value, or take out one of the tabs";
        at = next;
    }
    return {};
}

void HoldRowFields(std::string_view row, const std::string& file, int line, bool emptyFieldsMissing) {
    if (PlainRow(row)) return;
    if (std::string why = RefusedRowFields(row, emptyFieldsMissing); !why.empty())
        throw InOutError(file, line, why);
}

std::string GluedAfterNumber(std::string_view line, size_t stop) {
    if (stop >= line.size() || BlankAt(line, stop) > 0) return {};
    // A separator before a blank and digits cuts the number ("185, 000", "185\u2019 000").
    if (const size_t cut = CutNumberEnd(line, stop); cut > 0 && !StartsAsCsv(line))
        return CutNumberText(line, PieceStart(line, stop), stop, cut);
    // A comma before a blank ends a number as Pascal's Read ends one, as the program's settings files have
    // long been written ("1.10, Ke(x)").
    if (line[stop] == ',' && BlankAt(line, stop + 1) > 0) return {};
    // A comma or a semicolon after a number is the separator of a row saved as CSV, quoted whole.
    if (line[stop] == ',' || line[stop] == ';')
        if (std::string why = RefusedShortRow(Trim(line), {}); !why.empty()) return why;
    const size_t from = PieceStart(line, stop);
    const std::string piece(line.substr(from, PieceEnd(line, stop) - from));
    if (std::string why = MarkOrLocaleText(piece, stop - from, {}); !why.empty()) return why;
    // A date, a unit: said as wherever a number belongs.
    if (std::string why = RefusedNumberText(piece); !why.ends_with("\" is not a number")) return why;
    return "\"" + piece +
           "\" is a number glued to what follows it: write the number alone, and a blank after it";
}

std::string RefusedAfterValues(std::string_view line, size_t stop, int count) {
    const size_t comment = SkipBlanks(line, stop);
    if (comment >= line.size()) return {};
    // The line of most files: its value, blanks, and a comment that starts with a colon or a bracket,
    // which starts neither a number nor a date.
    if (comment > stop && (line[comment] == ':' || line[comment] == '(' || line[comment] == '[')) return {};
    // A blank and a separator before more digits are inside the number ("185 ,000", "1 ,10").
    if (comment > stop)
        if (const size_t cut = CutNumberEnd(line, stop); cut > 0)
            return CutNumberText(line, PieceStart(line, stop), stop, cut);
    if (std::string date = DateAfterValue(line, stop); !date.empty()) return date;
    const char c = line[comment];
    // A semicolon glued to the number before another one: the row of a table saved as CSV.
    if (comment == stop && c == ';' && StartsNumber(line, SkipBlanks(line, stop + 1)))
        return SemicolonSeparatedText({}, Trim(line));
    // Glued to the number, a character before a digit cuts the number in two ("185'000", or with the U+2019
    // of a Swiss spreadsheet), and any other is refused as the one rule of a number's end says; after a
    // blank, a comment starts with a word, a colon or a bracket, never with what starts a number or a date.
    const bool glued = comment == stop;
    // One value: a separator glued to it before a blank and digits cuts it ("185, 000"), whatever a row
    // saved as CSV would have made of the comma.
    if (glued && count == 1)
        if (const size_t cut = CutNumberEnd(line, stop); cut > 0)
            return CutNumberText(line, PieceStart(line, stop), stop, cut);
    const size_t mark = glued ? CharacterAt(line, stop) : 0;
    if (glued && !DigitAt(line, stop + mark)) return GluedAfterNumber(line, stop);
    if (!glued && !(StartsNumber(line, comment) || (IsDateSeparator(c) && DigitAt(line, comment + 1))))
        return {};
    const size_t first = SkipBlanks(line, 0);
    const size_t end = PieceEnd(line, comment);
    // A short whole number followed by groups of three digits, each after one separator, is one number
    // written with a thousands separator: a blank, a no-break space, or the separator glued to it.
    const auto separatorAt = [&](size_t at) -> size_t {
        return glued ? (line.substr(at, mark) == line.substr(stop, mark) ? mark : 0) : BlankAt(line, at);
    };
    std::string digits(line.substr(first, stop - first));
    size_t groups = stop;
    for (size_t digit = groups + separatorAt(groups); digit > groups;) {
        size_t after = digit;
        while (DigitAt(line, after))
            ++after;
        if (after - digit != 3 ||
            !(after == line.size() || BlankAt(line, after) > 0 || separatorAt(after) > 0))
            break;
        digits += line.substr(digit, 3);
        groups = after;
        digit = groups + separatorAt(groups);
    }
    const size_t sign = digits.starts_with('-') || digits.starts_with('+') ? 1 : 0;
    const bool whole = stop - first > sign && stop - first <= sign + 3 &&
                       std::all_of(line.begin() + static_cast<std::ptrdiff_t>(first + sign),
                                   line.begin() + static_cast<std::ptrdiff_t>(stop), IsDigit);
    if (count == 1 && whole && groups > stop)
        return "\"" + std::string(line.substr(first, groups - first)) +
               "\" is two numbers where one belongs: write " + digits +
               (glued ? " without a separator" : " without a blank");
    if (glued && (mark > 1 || static_cast<unsigned char>(c) >= 0x80)) return GluedAfterNumber(line, stop);
    const std::string quoted = "\"" + std::string(line.substr(first, end - first)) + "\"";
    if (count == 1)
        return quoted + " is two numbers where one belongs: keep the line's one number, and start a comment "
                        "after it with a word";
    const std::string n = std::to_string(count);
    return quoted + " holds more than the " + n + " numbers of its line: keep the line's " + n +
           " numbers, and start a comment after them with a word";
}

void HoldRecordEnd(std::string_view line, size_t stop, int count, const std::string& file, int lineNr) {
    if (stop >= line.size()) return; // the common line: its numbers and nothing after them
    if (const std::string why = RefusedAfterValues(line, stop, count); !why.empty())
        throw InOutError(file, lineNr, why);
}

void HoldPiecesEnd(std::string_view line, int count, const std::string& file, int lineNr) {
    // The end of the last of the first `count` pieces; no list of them is built for every line of a table.
    size_t i = 0, end = 0;
    for (int k = 0; k < count; ++k) {
        const std::string_view piece = NextPiece(line, i);
        if (piece.empty()) break;
        end = static_cast<size_t>(piece.data() - line.data()) + piece.size();
    }
    if (end == 0) return;
    HoldRecordEnd(line, end, count, file, lineNr);
}

namespace {

// The end of ScanReal for a number that is not a plain decimal, or that runs into what follows it: apart,
// so that the common number is read without the calls this one makes.
[[gnu::noinline]] size_t ScanOtherReal(std::string_view text, size_t i, bool negative, double& value) {
    double parsed = 0;
    const auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), parsed);
    if (ec != std::errc() || !(std::fabs(parsed) <= MaxReal)) return 0;
    const size_t stop = static_cast<size_t>(end - text.data());
    if (!EndsNumber(text, stop)) return 0;
    value = negative ? -parsed : parsed;
    return stop;
}

} // namespace

size_t ScanReal(std::string_view text, double& value) {
    size_t i = 0;
    // Columns are padded with spaces: those first, in a loop of their own, tabs among them after.
    do {
        while (i < text.size() && text[i] == ' ')
            ++i;
    } while (i < text.size() && text[i] == '\t' && ++i);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= text.size() || !(IsDigit(text[i]) || text[i] == '.')) return 0;
    double parsed = 0;
    const size_t taken = PlainDecimalLength(text.substr(i), parsed);
    const size_t stop = taken == 0 ? 0 : i + taken;
    // A plain decimal at the end of the text or before a blank; anything else the long way.
    if (stop == 0 || !(parsed <= MaxReal) || (stop < text.size() && text[stop] != ' ' && text[stop] != '\t'))
        return ScanOtherReal(text, i, negative, value);
    value = negative ? -parsed : parsed;
    return stop;
}

size_t ScanInt(std::string_view text, int& value) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long parsed = 0;
    auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), parsed);
    if (ec != std::errc()) return 0;
    size_t stop = static_cast<size_t>(end - text.data());
    // "50.0" and "50." are the whole number 50, as a table's day or a year written with decimals is; but
    // "185.000" is 185000 as often as 185 (a point between thousands), and is no number here.
    if (stop < text.size() && text[stop] == '.') {
        size_t zeros = stop + 1;
        while (zeros < text.size() && text[zeros] == '0')
            ++zeros;
        if (DigitAt(text, zeros) || ThousandsPointGroups(text) > 0) return 0;
        stop = zeros;
    }
    if (!EndsNumber(text, stop)) return 0;
    if (negative) parsed = -parsed;
    if (parsed < INT32_MIN || parsed > INT32_MAX) return 0;
    value = static_cast<int>(parsed);
    return stop;
}

std::vector<double> ScanReals(std::string_view text) {
    std::vector<double> values;
    for (;;) {
        double v;
        size_t n = ScanReal(text, v);
        if (n == 0) break;
        values.push_back(v);
        text.remove_prefix(n);
    }
    return values;
}

size_t NumbersStop(std::string_view text, int count) {
    size_t stop = 0;
    for (int k = 0; k < count; ++k) {
        double value = 0;
        const size_t used = ScanReal(text.substr(stop), value);
        if (used == 0) return 0;
        stop += used;
    }
    return stop;
}

std::vector<std::string_view> SplitPieces(std::string_view line, size_t maxPieces) {
    std::vector<std::string_view> pieces;
    size_t i = 0;
    while (pieces.size() < maxPieces) {
        const std::string_view piece = NextPiece(line, i);
        if (piece.empty()) break;
        pieces.push_back(piece);
    }
    return pieces;
}

namespace {

// The values of the first pieces of a line, one for each output in turn; the outputs of missing pieces keep
// their values. No list of the pieces is built for every line of a table.
void SplitLineIntoValues(std::string_view Line, std::initializer_list<double*> Values) {
    size_t i = 0;
    for (double* const value : Values) {
        const std::string_view piece = NextPiece(Line, i);
        if (piece.empty()) return;
        *value = StrToFloat(piece);
    }
}

} // namespace

void SplitLineIntoTwoValues(std::string_view Line, double& A, double& B) {
    SplitLineIntoValues(Line, {&A, &B});
}

void SplitLineIntoThreeValues(std::string_view Line, double& A, double& B, double& C) {
    SplitLineIntoValues(Line, {&A, &B, &C});
}

namespace {

// The line just read by File, split into values; a piece that is not a number is reported against the
// file and its line instead of as a bare conversion failure.
void SplitReadLine(const TextReader& File, const std::string& Line, double& A, double& B, double* C) {
    try {
        if (C)
            SplitLineIntoThreeValues(Line, A, B, *C);
        else
            SplitLineIntoTwoValues(Line, A, B);
    } catch (const ConvertError& e) {
        // A line a spreadsheet wrapped in quotes is quoted whole, not by its first piece.
        const std::string_view quoted = QuotedAtStart(Line);
        throw InOutError(File.FileName(), File.LineNumber() - 1,
                         RefusedNumberText(quoted.empty() ? e.Text() : quoted));
    }
}

} // namespace

void SplitReadLineIntoTwoValues(const TextReader& File, const std::string& Line, double& A, double& B) {
    SplitReadLine(File, Line, A, B, nullptr);
}

std::vector<double> ReadDataLine(TextReader& File, int Needed) {
    const std::string line = File.ReadLine();
    HoldRowFields(line, File.FileName(), File.LineNumber() - 1);
    if (static_cast<int>(SplitPieces(line, 3).size()) < Needed)
        if (const std::string why = RefusedShortRow(line, {}); !why.empty())
            throw InOutError(File.FileName(), File.LineNumber() - 1, why);
    double v[3] = {0, 0, 0};
    SplitReadLine(File, line, v[0], v[1], Needed >= 3 ? &v[2] : nullptr);
    if (static_cast<int>(SplitPieces(line, 3).size()) < Needed)
        throw InOutError(File.FileName(), File.LineNumber() - 1,
                         std::to_string(Needed) + " numbers were expected on the line");
    HoldPiecesEnd(line, Needed, File.FileName(), File.LineNumber() - 1);
    return {v[0], v[1], v[2]};
}

void TextReader::Open(const std::string& path) {
    OpenText(path, ReadWholeFile(path)); // raises InOutError naming the file
}

void TextReader::OpenText(const std::string& path, std::string text) {
    path_ = path;
    text_ = std::move(text);
    // A DOS end mark (^Z) ends the text it closes: the line ends and blanks after it are no lines of the
    // file.
    for (size_t mark = text_.find_last_not_of(" \t\r\n"); mark != std::string::npos && text_[mark] == '\x1A';
         mark = text_.find_last_not_of(" \t\r\n"))
        text_.resize(mark);
    pos_ = 0;
    next_ = 0;
    open_ = true;
}

void TextReader::Close() {
    text_.clear();
    pos_ = 0;
    next_ = 0;
    open_ = false;
}

namespace {

// The first line end from `p` on (`end` when the text ends first), looked for with the library's wide
// searches rather than a step per character, a stretch at a time so that a file of one line-end kind is not
// searched to its end for the other.
inline const char* LineEndFrom(const char* p, const char* const end) {
    constexpr size_t Stretch = 128;
    while (p < end) {
        const size_t n = std::min(Stretch, static_cast<size_t>(end - p));
        const char* const lf = static_cast<const char*>(std::memchr(p, '\n', n));
        const char* const cr =
            static_cast<const char*>(std::memchr(p, '\r', lf ? static_cast<size_t>(lf - p) : n));
        if (cr || lf) return cr ? cr : lf;
        p += n;
    }
    return end;
}

} // namespace

size_t LineLength(std::string_view text, size_t pos) {
    if (pos >= text.size()) return 0;
    return static_cast<size_t>(LineEndFrom(text.data() + pos, text.data() + text.size()) - text.data()) - pos;
}

size_t PastLineEnd(std::string_view text, size_t at) {
    // CRLF, LF and CR each end one line.
    if (at >= text.size()) return text.size();
    return at + ((text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ? 2 : 1);
}

std::string_view TextReader::NextLine(size_t& after) const {
    const char* const begin = text_.data();
    const char* const end = begin + text_.size();
    const char* p = LineEndFrom(begin + pos_, end);
    const size_t length = static_cast<size_t>(p - begin) - pos_;
    // CRLF, LF and CR each end one line.
    if (p < end) p += (*p == '\r' && p + 1 < end && p[1] == '\n') ? 2 : 1;
    after = static_cast<size_t>(p - begin);
    return std::string_view(text_).substr(pos_, length);
}

void TextReader::Advance() {
    size_t after = 0;
    NextLine(after);
    pos_ = after;
    ++next_;
}

void TextReader::Fail(const std::string& what) const {
    throw InOutError(path_, LineNumber(), what);
}

int RoundedInRange(double value, int low, int high, const std::string& file, int line,
                   const std::string& field) {
    const double whole = std::nearbyint(value);
    if (!(whole >= low && whole <= high))
        throw InOutError(file, line,
                         field + " " + FloatToStr(value) + " lies outside " + std::to_string(low) + ".." +
                             std::to_string(high));
    return static_cast<int>(whole);
}

int WholeInRange(double value, int low, int high, const std::string& file, int line,
                 const std::string& field) {
    // Rounding "1.902" for a year would run the year 2 without a word.
    if (std::isfinite(value) && value != std::trunc(value))
        throw InOutError(file, line, field + " \"" + FloatToStr(value) + "\" is not a whole number");
    return RoundedInRange(value, low, high, file, line, field);
}

int TextReader::WholeInRange(double value, int low, int high, const std::string& field) const {
    return rt::WholeInRange(value, low, high, path_, LineNumber() - 1, field);
}

int TextReader::RoundedInRange(double value, int low, int high, const std::string& field) const {
    return rt::RoundedInRange(value, low, high, path_, LineNumber() - 1, field);
}

int TextReader::InRange(int value, int low, int high, const std::string& field) const {
    return WholeInRange(value, low, high, field);
}

void TextReader::FailNoLine(const char* what) const {
    if (!open_) throw InOutError(path_, 0, "file not open");
    Fail(std::string("unexpected end of file, expected ") + what);
}

std::string TextReader::ReadLine() {
    RequireLine("a line");
    size_t after = 0;
    std::string line(NextLine(after));
    pos_ = after;
    ++next_;
    return line;
}

std::string_view TextReader::ReadLineView() {
    RequireLine("a line");
    size_t after = 0;
    const std::string_view line = NextLine(after);
    pos_ = after;
    ++next_;
    return line;
}

void TextReader::SkipLine() {
    RequireLine("a line");
    Advance();
}

void TextReader::PassLineOf(size_t length) {
    RequireLine("a line");
    size_t p = pos_ + length;
    // CRLF, LF and CR each end one line, as NextLine ends it.
    if (p < text_.size()) p += (text_[p] == '\r' && p + 1 < text_.size() && text_[p + 1] == '\n') ? 2 : 1;
    pos_ = p;
    ++next_;
}

void TextReader::SkipLines(int count) {
    for (int i = 0; i < count; ++i)
        SkipLine();
}

double TextReader::ReadReal() {
    RequireLine("a number");
    double v = 0;
    const std::string_view line = NextLine();
    const size_t stop = ScanReal(line, v);
    if (stop == 0) Fail(NumberExpected(line, "a number was expected: correct the line", MaxReal));
    if (stop < line.size())
        if (const std::string why = RefusedAfterValues(line, stop); !why.empty()) Fail(why);
    Advance();
    return v;
}

int TextReader::ReadInt() {
    RequireLine("a whole number");
    int v = 0;
    const std::string_view line = NextLine();
    const size_t stop = ScanInt(line, v);
    if (stop == 0) Fail(WholeNumberExpected(line, "a whole number was expected: correct the line"));
    if (stop < line.size())
        if (const std::string why = RefusedAfterValues(line, stop); !why.empty()) Fail(why);
    Advance();
    return v;
}

namespace {

// The common row of the next function found without ScanInt: blanks, a day of plain digits that is no year,
// a blank and the row's next number. ScanInt would read the same digits to the same value and stop at the
// same blank, so the answer is the one the full test gives; any other line takes the full test.
bool PlainDayBeforeNumber(std::string_view line) {
    size_t i = 0;
    while (i < line.size() && IsBlank(line[i]))
        ++i;
    const size_t first = i;
    int day = 0;
    while (i < line.size() && i - first < 9 && IsDigit(line[i]))
        day = 10 * day + (line[i++] - '0');
    if (i == first || (day >= 1901 && day <= 2099)) return false;
    return BlankAt(line, i) > 0 && StartsNumber(line, SkipBlanks(line, i));
}

} // namespace

std::string DateShapeAtDayNumber(std::string_view line, int rowValues) {
    if (PlainDayBeforeNumber(line)) return {};
    int v = 0;
    const size_t stop = ScanInt(line, v);
    const bool year = v >= 1901 && v <= 2099;
    // The common row: its day, a blank and the row's next number. What starts a number after a blank is
    // never a comment (RefusedAfterValues refuses it), so no date is looked for after such a day, but for
    // the day written with its ordinal's point before a month in numbers ("14. 6. 1992"); every row of a
    // table passes here, so the rest of the row is not read for one.
    if (stop > 0 && !year && BlankAt(line, stop) > 0 && StartsNumber(line, SkipBlanks(line, stop)) &&
        line[stop - 1] != '.')
        return {};
    // A year may be the first number of a date whose next one is refused as a second number: said to be a
    // date ("1992. 5. 1."); so is what is glued to the day, and the day's ordinal point before more.
    if (stop > 0 && stop < line.size() &&
        (year || BlankAt(line, stop) == 0 || line[stop - 1] == '.' || RefusedAfterValues(line, stop).empty()))
        if (std::string why = DateShapeAfterDayNumber(line, stop, v, rowValues); !why.empty()) return why;
    // A date after the day is one whatever follows it in the row ("29 June 1992   25   0.5"), before the
    // row's order is looked at.
    if (stop > 0 && stop < line.size())
        if (std::string date = DateAfterValue(line, stop); !date.empty()) return date;
    // Digits glued to a word are no number to ScanInt: said to be a date ("15kwietnia").
    size_t digits = SkipBlanks(line, 0);
    const size_t day = digits;
    while (DigitAt(line, digits))
        ++digits;
    // A number written with an exponent ("9e99") is a number, too large or not.
    if (stop == 0 && digits > day && NumberStop(line.substr(day)) < PieceEnd(line, day) - day)
        return DateShapeAfterDayNumber(line, digits, 0, rowValues);
    return {};
}

int TextReader::ReadDayNumber() {
    RequireLine("a day number");
    if (const std::string why = DateShapeAtDayNumber(NextLine()); !why.empty()) Fail(why);
    return ReadInt();
}

std::vector<double> TextReader::ReadReals(int count) {
    RequireLine("numbers");
    std::string_view rest = NextLine();
    std::vector<double> values;
    values.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int k = 0; k < count; ++k) {
        double v = 0;
        size_t n = ScanReal(rest, v);
        if (n == 0)
            Fail(NumberExpected(
                rest, std::to_string(count) + " numbers were expected, found " + std::to_string(k), MaxReal));
        values.push_back(v);
        if (GluedAt(rest, n))
            if (const std::string why = GluedAfterNumber(rest, n); !why.empty()) Fail(why);
        rest.remove_prefix(n);
    }
    Advance();
    return values;
}

std::vector<int> TextReader::ReadInts(int count) {
    RequireLine("whole numbers");
    std::string_view rest = NextLine();
    std::vector<int> values;
    values.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int k = 0; k < count; ++k) {
        int v = 0;
        size_t n = ScanInt(rest, v);
        if (n == 0)
            Fail(WholeNumberExpected(rest, std::to_string(count) + " whole numbers were expected, found " +
                                               std::to_string(k)));
        values.push_back(v);
        if (GluedAt(rest, n))
            if (const std::string why = GluedAfterNumber(rest, n); !why.empty()) Fail(why);
        rest.remove_prefix(n);
    }
    Advance();
    return values;
}

std::string TextReader::PeekLine() const {
    return std::string(PeekLineView());
}

std::string_view TextReader::PeekLineView() const {
    return pos_ < text_.size() ? NextLine() : std::string_view();
}

namespace {

// Output goes to the disk in blocks of this size: a season's daily files take a few writes each.
constexpr size_t WriteBufferSize = 32 * 1024;

// The buffers outlive their writers: a run opens and closes a dozen files, and handing the same blocks
// on spares the allocator from growing and shrinking the heap each time.
class WriteBufferPool {
public:
    std::unique_ptr<char[]> Take() {
        std::lock_guard<std::mutex> lock(mutex_);
        // A writer flushes only the bytes it put in the block: a new block is not cleared first.
        if (free_.empty()) return std::make_unique_for_overwrite<char[]>(WriteBufferSize);
        std::unique_ptr<char[]> buffer = std::move(free_.back());
        free_.pop_back();
        return buffer;
    }
    void Give(std::unique_ptr<char[]> buffer) {
        if (!buffer) return;
        std::lock_guard<std::mutex> lock(mutex_);
        if (free_.size() < MaxKept) free_.push_back(std::move(buffer));
    }

private:
    static constexpr size_t MaxKept = 24;
    std::mutex mutex_;
    std::vector<std::unique_ptr<char[]>> free_;
};

WriteBufferPool& Pool() {
    // Never destroyed: a writer that closes during the program's exit still has a pool to give to.
    static WriteBufferPool* pool = new WriteBufferPool;
    return *pool;
}

bool AllAscii(std::string_view text) {
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        if (word & 0x8080808080808080ULL) return false;
    }
    for (; i < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
    return true;
}

} // namespace

TextWriter::~TextWriter() {
    if (!file_) return;
    if (!temporary_.empty() && std::uncaught_exceptions() > uncaught_) {
        // Unwinding from a failure: the old file stays as it was.
        std::fclose(file_);
        Pool().Give(std::move(buffer_));
        std::remove(temporary_.c_str());
        return;
    }
    try {
        Close();
    } catch (const InOutError&) {
        // A destructor cannot report; callers that care call Close().
    }
}

namespace {
void (*WrittenFilesWatcher)(const std::string& Path) = nullptr;
void (*FileWritesGuard)(const std::string& Path) = nullptr;
} // namespace

void TextWriter::Open(const std::string& path, Mode mode) {
    if (file_) Close();
    NoteFileToBeWritten(path);
    path_ = path;
    target_ = PathForWriting(path);
    temporary_.clear();
    uncaught_ = std::uncaught_exceptions();
    if (mode == Mode::Replace) {
        temporary_ = target_ + ".tmp~";
        file_ = std::fopen(temporary_.c_str(), "wb");
    } else {
        file_ = std::fopen(target_.c_str(), mode == Mode::Append ? "ab" : "wb");
    }
    if (file_) {
        buffer_ = Pool().Take();
        used_ = 0;
        std::setvbuf(file_, nullptr, _IONBF, 0);
    } else {
        temporary_.clear();
        throw InOutError(
            path, 0, mode == Mode::Append ? "cannot open the file for appending" : "cannot create the file");
    }
}

void TextWriter::Close() {
    if (!file_) return;
    bool failed = !Drain();
    failed = std::ferror(file_) != 0 || failed;
    failed = std::fclose(file_) != 0 || failed;
    file_ = nullptr;
    Pool().Give(std::move(buffer_));
    std::string temporary = std::move(temporary_);
    temporary_.clear();
    if (!temporary.empty()) {
        if (failed || std::rename(temporary.c_str(), target_.c_str()) != 0) {
            std::remove(temporary.c_str());
            throw InOutError(path_, 0, failed ? "write error" : "cannot replace the file");
        }
    } else if (failed) {
        throw InOutError(path_, 0, "write error");
    }
    NoteFileWritten(path_);
}

void WatchWrittenFiles(void (*Watcher)(const std::string& Path)) {
    WrittenFilesWatcher = Watcher;
}

WrittenFileWatcher WrittenFilesWatcherInstalled() {
    return WrittenFilesWatcher;
}

void GuardFileWrites(void (*Guard)(const std::string& Path)) {
    FileWritesGuard = Guard;
}

void NoteFileToBeWritten(const std::string& Path) {
    if (FileWritesGuard) FileWritesGuard(Path);
}

void NoteFileWritten(const std::string& Path) {
    ForgetFileRead(Path);
    if (WrittenFilesWatcher) WrittenFilesWatcher(Path);
}

TextWriter& TextWriter::Write(std::string_view text) {
    if (!file_) throw InOutError(path_, 0, "file not open for writing");
    if (text.empty()) return *this;
    // Plain ASCII, the bulk of every output line, is the same in both encodings.
    if (AllAscii(text)) {
        Put(text.data(), text.size());
        return *this;
    }
    const std::string bytes = Utf8ToCp1252(text);
    Put(bytes.data(), bytes.size());
    return *this;
}

TextWriter& TextWriter::WriteLn(std::string_view text) {
    Write(text);
    Put("\r\n", 2);
    return *this;
}

void TextWriter::Put(const char* data, size_t size) {
    if (size <= WriteBufferSize - used_) {
        std::memcpy(buffer_.get() + used_, data, size);
        used_ += size;
        return;
    }
    if (!Drain()) throw InOutError(path_, 0, "write error");
    if (size >= WriteBufferSize) {
        if (std::fwrite(data, 1, size, file_) != size) throw InOutError(path_, 0, "write error");
        return;
    }
    std::memcpy(buffer_.get(), data, size);
    used_ = size;
}

bool TextWriter::Drain() {
    if (used_ == 0) return true;
    const size_t size = std::exchange(used_, 0);
    return std::fwrite(buffer_.get(), 1, size, file_) == size;
}

TextWriter& TextWriter::Write(double value, int width, int decimals) {
    return Write(FormatReal(value, width, decimals));
}

TextWriter& TextWriter::WriteColumn(double value, int width, int decimals) {
    const std::string text = FormatReal(value, width, decimals);
    if (text.empty() || text.front() != ' ') Write(" ");
    return Write(text);
}

TextWriter& TextWriter::Write(long long value, int width) {
    return Write(FormatInt(value, width));
}

void TextWriter::Flush() {
    // A refused write leaves the stream's error flag set, which Close reports.
    if (file_) Drain();
}

} // namespace rt
