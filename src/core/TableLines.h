#pragma once
// The lines around the records of a table of a file: the heading and ruler above the records, which a
// hand-edited file may have lost, and the days of the records, which the run takes in file order.
#include <string>
#include <string_view>

namespace rt {
class TextReader;
}

// Whether a line holds a record: its first piece is a number, or one written with a decimal comma ("0,30")
// (a heading, a ruler or an empty line is not).
bool LineHoldsRecord(std::string_view Text);

// Passes the heading of a table, from FirstHeadLine (lines of the format above it that the reader does
// not read are passed as they are) down to its ruler (a line of "=" or "-"), and leaves the reader on the
// line after it, where the records start. The heading is HeadingLines lines with the ruler; empty and note
// lines above it, added or removed by a hand edit, are passed as they stand. A heading without a ruler (an
// older layout) ends where the format lays it out: the records start on FirstRecordLine. A record above
// the ruler, or below a ruler without its heading, stands where a heading line was removed and would be
// lost without a word: it is refused with rt::InOutError naming the file and its line. A file that ends in
// the heading was cut short and is refused the same way (its records would be lost); one that ends right
// after the heading holds no records.
void PassTableHead(rt::TextReader& File, int FirstHeadLine, int FirstRecordLine, int HeadingLines = 2);

// The end of a format: the reader has read the last line its format holds, and every line left must be
// empty. A line repeated or one too many above would have moved every value below it by one line, and a
// line added at the end would never be read: a non-empty line is refused with rt::InOutError naming the
// file and the line.
void HoldEndOfFormat(rt::TextReader& File);

// Passes the empty lines before the next row of a table: a line left empty between two rows or after the
// last one, by a hand edit or a spreadsheet, is no row, in every table (the records of a series, one a
// day, aside). True when a row follows, the reader standing on it; false at the end of the file.
bool PassEmptyLines(rt::TextReader& File);

// The next row of a table, the empty lines before it passed (PassEmptyLines), and its line; false at the
// end of the file. The text is valid until the reader moves on. A row whose fields break the one rule of
// every table (rt::HoldRowFields: a number cut by a blank and a separator, an empty field between two tabs
// where the format has no mark of a missing value, unless EmptyFieldsMissing) raises rt::InOutError naming
// the file and the line.
bool ReadTableRow(rt::TextReader& File, std::string_view& Text, int& Line, bool EmptyFieldsMissing = false);

// The day that starts a row of a table, held to the rule of every line where one day number belongs
// (rt::DateShapeAtDayNumber) before anything else of the row is read: a date there ("9 czerwca", "1992.
// augusztus 8.", "1992-W32-6"), once read as its day of the month or as day 1992, raises rt::InOutError
// naming the file, the line and the date. Values is the number of values of the row, the day's included: a
// word where one of the others belongs ("10 abc 0.5") is left for the reader to refuse as no number.
void HoldDayCell(std::string_view Text, int Values, const std::string& FileName, int Line);

// A day of a table whose records the run takes in the order of the file, each waiting for its day: the day
// must come after the day of the record before (PreviousDay, 0 before the first), else rt::InOutError
// naming the file, the line and both days.
void HoldAscendingDay(int Day, int PreviousDay, const std::string& FileName, int Line);
