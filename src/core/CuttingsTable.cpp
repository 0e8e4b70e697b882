#include "core/CuttingsTable.h"

#include "core/CropLimits.h"
#include "core/TableLines.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <string_view>

int ReadCuttingDayLine(const std::string& Text, int PreviousDay, const std::string& FileName, int Line) {
    HoldDayCell(Text, 1, FileName, Line);
    int day = 0;
    const size_t stop = rt::ScanInt(Text, day);
    if (stop == 0)
        throw rt::InOutError(FileName, Line,
                             rt::WholeNumberExpected(Text, "a harvest day (a whole number) was expected"));
    rt::HoldRecordEnd(Text, stop, 1, FileName, Line);
    day = static_cast<int>(HeldValue(day, limits::CuttingDay, FileName, Line));
    HoldAscendingDay(day, PreviousDay, FileName, Line);
    return day;
}

CuttingRuleLine ReadCuttingRuleLine(const std::string& Text, int Criterion, int PreviousDay,
                                    const std::string& FileName, int Line) {
    HoldDayCell(Text, 2, FileName, Line);
    std::string_view rest = Text;
    CuttingRuleLine rule;
    const size_t n = rt::ScanInt(rest, rule.FromDay);
    const size_t m = n == 0 ? 0 : rt::ScanReal(rest.substr(n), rule.Value);
    if (m == 0) {
        const std::string expected = "a cutting rule needs its first day (a whole number) and its value";
        // A rule saved with semicolons ("1;20") has its first day end at the first of them: the row is
        // quoted whole, as values separated by semicolons.
        if (n == 0) throw rt::InOutError(FileName, Line, rt::WholeNumberExpected(rest, expected));
        if (n < rest.size() && rest[n] == ';')
            throw rt::InOutError(FileName, Line, rt::RefusedShortRow(rest, expected));
        throw rt::InOutError(FileName, Line, rt::NumberExpected(rest.substr(n), expected));
    }
    rt::HoldRecordEnd(rest, n + m, 2, FileName, Line);
    // Held to the limits the editor holds the rows to, the value by the criterion of the rules.
    rule.FromDay = static_cast<int>(HeldValue(rule.FromDay, limits::CuttingDay, FileName, Line));
    HoldAscendingDay(rule.FromDay, PreviousDay, FileName, Line);
    // An interval of days is counted in whole days by the run.
    if (Criterion == 1)
        HeldWholeValue(rule.Value, CuttingRuleValueLimits(Criterion), FileName, Line);
    else
        HeldValue(rule.Value, CuttingRuleValueLimits(Criterion), FileName, Line);
    return rule;
}

void PassCuttingsListHead(rt::TextReader& File) {
    PassTableHead(File, File.LineNumber(), File.LineNumber() + 3); // empty line, heading, ruler
}

void HoldCuttingsList(rt::TextReader& File, bool Generated, int Criterion) {
    PassCuttingsListHead(File);
    int previous = 0, line = 0;
    for (std::string_view row; ReadTableRow(File, row, line);) {
        const std::string text(row);
        previous = Generated ? ReadCuttingRuleLine(text, Criterion, previous, File.FileName(), line).FromDay
                             : ReadCuttingDayLine(text, previous, File.FileName(), line);
    }
}
