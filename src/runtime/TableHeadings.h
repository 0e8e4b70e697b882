#pragma once
// The lines that head the table of a data file (an empty line, the column heads, a ruler of "="), told
// from the table's records by what they hold rather than by their count: a user who deletes a heading line
// in a text editor loses no record to it.
#include <string_view>

#include "runtime/TextFile.h"

namespace rt {

// Whether a line starts a record of a table: its first character above the blank begins a number (a digit,
// or a sign or a point before one). Heads, rulers and empty lines start none.
bool StartsRecord(std::string_view line);

// Passes over the heading lines of a table that `file` stands before: at most `count` lines, none that
// starts a record, and none beyond the end of the file. The reader then stands on the table's first line.
void SkipTableHeadings(TextReader& file, int count);

} // namespace rt
