#include "core/TableLines.h"

#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

bool LineHoldsRecord(std::string_view Text) {
    double value = 0.0;
    // A record written with a decimal comma ("0,30") is no number to ScanReal, but a record all the same:
    // its reader refuses the comma on its line, where a heading line would have hidden it.
    return rt::ScanReal(Text, value) > 0 || rt::RunsIntoComma(Text);
}

namespace {

// The ruler under a heading: "=====", or the dashed line of units of a soil profile. A record is no
// ruler, even a negative one.
bool IsTableRuler(std::string_view Text) {
    const std::string_view text = rt::TrimView(Text);
    return (text.starts_with("=") || text.starts_with("--")) && !LineHoldsRecord(text);
}

} // namespace

void PassTableHead(rt::TextReader& File, int FirstHeadLine, int FirstRecordLine, int HeadingLines) {
    // Lines of the format above the heading, which the reader does not read, are passed as they are.
    while (File.LineNumber() < FirstHeadLine && !File.Eof())
        File.SkipLine();
    // The heading lines met so far, with the empty and note lines a hand edit leaves above them: how many
    // there are does not matter, as long as the heading stands above its ruler. A heading without a ruler
    // (a file of an older layout) holds its lines where the format lays them out, and so may the lines
    // under a ruler.
    int heading = 0;
    bool ruled = false;
    while (!File.Eof()) {
        const int line = File.LineNumber();
        const std::string_view text = File.PeekLineView();
        if (LineHoldsRecord(text)) {
            if (ruled || line == FirstRecordLine) return;
            throw rt::InOutError(
                File.FileName(), line,
                "a record stands where the heading of the table belongs: the records start on "
                "line " +
                    std::to_string(FirstRecordLine) +
                    ", below the heading and its ruler: restore the heading");
        }
        // Below the ruler, from where the records start, a line that is no record is the reader's to refuse.
        if (ruled && line >= FirstRecordLine) return;
        File.SkipLine();
        // A ruler without its heading above it stands for a heading line: the record after it is refused.
        if (!ruled && IsTableRuler(text) && heading >= HeadingLines - 1)
            ruled = true;
        else if (!rt::Trim(text).empty())
            ++heading;
    }
    if (ruled || File.LineNumber() == FirstRecordLine) return; // the whole heading, and no records
    throw rt::InOutError(File.FileName(), File.LineNumber() - 1,
                         "the file ends in the heading of its table: the records start on line " +
                             std::to_string(FirstRecordLine) +
                             ", below the heading and its ruler: restore the heading");
}

void HoldEndOfFormat(rt::TextReader& File) {
    const int last = File.LineNumber() - 1;
    while (!File.Eof()) {
        const int line = File.LineNumber();
        if (!rt::Trim(File.ReadLineView()).empty())
            throw rt::InOutError(File.FileName(), line,
                                 "the file ends on line " + std::to_string(last) +
                                     ": a line above is repeated, or this one is too many: remove it");
    }
}

bool PassEmptyLines(rt::TextReader& File) {
    while (!File.Eof() && rt::TrimView(File.PeekLineView()).empty())
        File.SkipLine();
    return !File.Eof();
}

bool ReadTableRow(rt::TextReader& File, std::string_view& Text, int& Line, bool EmptyFieldsMissing) {
    // Each line is found once: read, and passed over when empty.
    while (!File.Eof()) {
        Line = File.LineNumber();
        Text = File.ReadLineView();
        if (rt::TrimView(Text).empty()) continue;
        rt::HoldRowFields(Text, File.FileName(), Line, EmptyFieldsMissing);
        return true;
    }
    return false;
}

void HoldDayCell(std::string_view Text, int Values, const std::string& FileName, int Line) {
    if (const std::string why = rt::DateShapeAtDayNumber(Text, Values); !why.empty())
        throw rt::InOutError(FileName, Line, why);
}

void HoldAscendingDay(int Day, int PreviousDay, const std::string& FileName, int Line) {
    if (Day <= PreviousDay)
        throw rt::InOutError(FileName, Line,
                             "the days must ascend: day " + std::to_string(Day) + " follows day " +
                                 std::to_string(PreviousDay));
}
