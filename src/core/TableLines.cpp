#include "core/TableLines.h"

#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

bool LineHoldsRecord(std::string_view Text) {
    double value = 0.0;
    return rt::ScanReal(Text, value) > 0;
}

void PassTableHead(rt::TextReader& File, int FirstHeadLine, int FirstRecordLine) {
    while (File.LineNumber() < FirstRecordLine && !File.Eof()) {
        const int line = File.LineNumber();
        const std::string_view text = File.ReadLineView();
        if (line >= FirstHeadLine && LineHoldsRecord(text))
            throw rt::InOutError(File.FileName(), line,
                                 "a record stands where the heading of the table belongs: the records start "
                                 "on line " +
                                     std::to_string(FirstRecordLine) +
                                     ", below the heading and its ruler: restore the heading");
    }
    if (File.LineNumber() < FirstRecordLine)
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

void HoldAscendingDay(int Day, int PreviousDay, const std::string& FileName, int Line) {
    if (Day <= PreviousDay)
        throw rt::InOutError(FileName, Line,
                             "the days must ascend: day " + std::to_string(Day) + " follows day " +
                                 std::to_string(PreviousDay));
}
