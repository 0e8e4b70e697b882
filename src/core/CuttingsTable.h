#pragma once
// A line of the list of multiple cuttings of a forage crop (a harvest day, or a generation rule: its first
// day and the value of the time criterion), read the one way that the choice of the field management and
// its editor take. The days of the list ascend, as the run takes them in file order.
#include <string>

// The day of a line of a list of harvest days; it follows PreviousDay (0 for the first). A line without a
// whole number, a day beyond the limits or out of order raises rt::InOutError naming the file and the line.
int ReadCuttingDayLine(const std::string& Text, int PreviousDay, const std::string& FileName, int Line);

// A generation rule: from its first day the crop is cut each time the quantity of the time criterion
// reaches Value (days, degree-days or ton/ha by Criterion, as FieldManagement.CuttingCriterion).
struct CuttingRuleLine {
    int FromDay = 1;
    double Value = 0.0;
};
// The rule of a line: its first day (after PreviousDay, 0 for the first) and its value within the limits
// of Criterion, a whole number of days for criterion 1. Failures as above. The run takes its rules from
// here too.
CuttingRuleLine ReadCuttingRuleLine(const std::string& Text, int Criterion, int PreviousDay,
                                    const std::string& FileName, int Line);

namespace rt {
class TextReader;
}
// The list of the field management file read to its end from its heading (the three lines after the
// settings), each line as above; a file that ends before its list holds none.
void HoldCuttingsList(rt::TextReader& File, bool Generated, int Criterion);

// Passes the heading of the list (an empty line, the heading and its ruler, after the settings), as every
// reader of the list passes it; the reader then stands on the first entry. A heading that is not there
// raises rt::InOutError as HoldCuttingsList does.
void PassCuttingsListHead(rt::TextReader& File);
