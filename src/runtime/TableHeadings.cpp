/*
 * Peeks at a line before skipping it, so the record that stops the loop stays unread.
 */
#include "runtime/TableHeadings.h"

#include <cctype>

namespace rt {

namespace {

bool Digit(std::string_view text, size_t at) {
    return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
}

} // namespace

bool StartsRecord(std::string_view line) {
    size_t i = 0;
    while (i < line.size() && static_cast<unsigned char>(line[i]) <= 32)
        ++i;
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) ++i;
    // Sign and point may both stand: "-.5" starts a record, "-x" and "..5" do not.
    if (i < line.size() && line[i] == '.') ++i;
    return Digit(line, i);
}

void SkipTableHeadings(TextReader& file, int count) {
    // A count of zero or below skips nothing.
    for (int i = 0; i < count && !file.Eof() && !StartsRecord(file.PeekLineView()); ++i)
        file.SkipLine();
}

} // namespace rt
