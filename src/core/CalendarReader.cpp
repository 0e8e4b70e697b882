#include "core/CalendarReader.h"

#include "core/DayNumbers.h"
#include "core/FieldLimits.h"
#include "core/TableLines.h"
#include "runtime/InOutError.h"
#include "runtime/TextFile.h"

#include <algorithm>

namespace {

// The number of occurrences, the last line of the format.
constexpr int LastCalendarLine = 9;

// The limits of the value of a criterion the editor sets, and whether it comes with successive days;
// nullptr for the numbers that have a layout but no search (15, 19), whose values the editor never sets.
const FieldLimits* ValueLimits(int CriterionNr, bool& WithDays) {
    WithDays = CriterionNr == 2 || (CriterionNr >= 11 && CriterionNr <= 13);
    switch (CriterionNr) {
    case 1:
    case 2:
    case 3:
        return &limits::OnsetRain;
    case 4:
        return &limits::OnsetPercentETo;
    case 11:
    case 12:
        return &limits::OnsetAirTemperature;
    case 13:
    case 14:
        return &limits::OnsetGrowingDegrees;
    default:
        return nullptr;
    }
}

} // namespace

rep_CalendarFileContents ReadCalendarFile(const std::string& FileName) {
    rep_CalendarFileContents c;
    rt::TextReader f(FileName);
    c.Description = f.ReadLine();
    f.SkipLine(); // version: every version has this layout
    c.Generated = HeldValue(f, f.ReadInt(), limits::CalendarKindSwitch) == 1;
    if (c.Generated) {
        // Each line held to the calendar editor's limits: a window or a value the editor cannot set makes an
        // onset search the user never asked for.
        c.WindowFirstDay = HeldValue(f, f.ReadDayNumber(), limits::OnsetWindowStart);
        c.WindowLength = HeldValue(f, f.ReadInt(), limits::OnsetWindowLength);
        const int criterionLine = f.LineNumber();
        c.CriterionNr = f.ReadInt();
        bool withDays = false;
        const FieldLimits* value = ValueLimits(c.CriterionNr, withDays);
        if (!value && c.CriterionNr != 15 && c.CriterionNr != 19)
            throw rt::InOutError(FileName, criterionLine,
                                 "the criterion number " + std::to_string(c.CriterionNr) +
                                     " is none of 1 to 4, 11 to 15 and 19");
        c.Value = f.ReadReal();
        f.RoundedInRange(c.Value, -MaxDayNumber, MaxDayNumber, "the value of the criterion");
        if (value) HeldValue(f, c.Value, *value);
        c.SuccessiveDays = f.ReadInt();
        if (withDays) HeldValue(f, c.SuccessiveDays, limits::OnsetSuccessiveDays);
        c.Occurrences = std::min(HeldValue(f, f.ReadInt(), limits::OnsetOccurrences), MaxCalendarOccurrences);
    } else {
        f.SkipLines(2); // not applicable for a fixed onset
        const int line = f.LineNumber();
        c.FixedOnsetDay = f.ReadDayNumber();
        if (c.FixedOnsetDay < 1 || c.FixedOnsetDay > 366)
            throw rt::InOutError(FileName, line, "the onset day must lie between 1 and 366");
        // The lines of a generated onset's criterion, not applicable here, which a hand-made file may lack.
        while (f.LineNumber() <= LastCalendarLine && !f.Eof())
            f.SkipLine();
    }
    HoldEndOfFormat(f);
    return c;
}
