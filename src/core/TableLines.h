#pragma once
// The lines around the records of a table of a file: the heading and ruler above the records, which a
// hand-edited file may have lost, and the days of the records, which the run takes in file order.
#include <string>
#include <string_view>

namespace rt {
class TextReader;
}

// Whether a line holds a record: its first piece is a number (a heading, a ruler or an empty line is not).
bool LineHoldsRecord(std::string_view Text);

// Passes the lines of the file up to FirstRecordLine, where the records start. The lines from
// FirstHeadLine on belong to the heading of the table (an empty line, the column heading, the ruler): a
// record among them, where a heading line was removed, would be lost without a word, and is refused with
// rt::InOutError naming the file and its line. A file that ends before its whole heading was cut short and
// is refused the same way (its records would be lost); one that ends right after the heading holds no
// records.
void PassTableHead(rt::TextReader& File, int FirstHeadLine, int FirstRecordLine);

// The end of a format: the reader has read the last line its format holds, and every line left must be
// empty. A line repeated or one too many above would have moved every value below it by one line, and a
// line added at the end would never be read: a non-empty line is refused with rt::InOutError naming the
// file and the line.
void HoldEndOfFormat(rt::TextReader& File);

// A day of a table whose records the run takes in the order of the file, each waiting for its day: the day
// must come after the day of the record before (PreviousDay, 0 before the first), else rt::InOutError
// naming the file, the line and both days.
void HoldAscendingDay(int Day, int PreviousDay, const std::string& FileName, int Line);
