#include "core/CalendarReader.h"

#include "core/DayNumbers.h"
#include "runtime/InOutError.h"
#include "runtime/TextFile.h"

#include <algorithm>

rep_CalendarFileContents ReadCalendarFile(const std::string& FileName) {
    rep_CalendarFileContents c;
    rt::TextReader f(FileName);
    c.Description = f.ReadLine();
    f.SkipLine(); // version: every version has this layout
    c.Generated = f.ReadInt() != 0;
    if (c.Generated) {
        c.WindowFirstDay = f.InRange(f.ReadInt(), -MaxDayNumber, MaxDayNumber, "the first day of the window");
        c.WindowLength = f.InRange(f.ReadInt(), 0, MaxDayNumber, "the length of the window");
        c.CriterionNr = f.ReadInt();
        c.Value = f.ReadReal();
        f.RoundedInRange(c.Value, -MaxDayNumber, MaxDayNumber, "the value of the criterion");
        c.SuccessiveDays = f.ReadInt();
        c.Occurrences = std::min(f.ReadInt(), MaxCalendarOccurrences);
    } else {
        f.SkipLines(2); // not applicable for a fixed onset
        const int line = f.LineNumber();
        c.FixedOnsetDay = f.ReadInt();
        if (c.FixedOnsetDay < 1 || c.FixedOnsetDay > 366)
            throw rt::InOutError(FileName, line, "the onset day must lie between 1 and 366");
    }
    return c;
}
