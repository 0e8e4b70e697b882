/*
 * Turns the list of multiple cuttings from grid cells into text and back. The cell functions
 * convert what was typed into days or rules; SaveCuttingsList and AppendCuttingsList then pass
 * these to the same WriteList, so the list looks alike in the work file and in the management
 * file. In the other direction OpenList chooses the file, PassToList moves to the first entry and
 * EntryLines collects the rows that are counted or parsed. Mode, criterion and settings come from
 * the shared FieldManagement, which must be up to date before a list is written or its rules are
 * read.
 */
#include "management/CuttingsFile.h"

#include "core/CropLimits.h"
#include "core/CuttingsTable.h"
#include "core/DayNumbers.h"
#include "core/TableLines.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <algorithm>
#include <string_view>

namespace {

const char* const VersionLine = "     7.1       : Selvanor Version (August 2023)";
const char* const WorkFileName = "Cuttings.Svn";

// The lines before the heading of the list: description, version and settings.
constexpr int LinesBeforeManList = 21;
// SaveCuttingsList writes exactly this many lines before the empty one: title, version and nine
// settings. Adding or removing a setting there means changing this number, and the SkipLines(7) in
// CountCuttingsEntries if the line lies before the mode flag.
constexpr int LinesBeforeSvnList = 11;
constexpr int MaxCountedEntries = 100;

// Put together on each call, so that a later change of SimulPath is followed.
std::string WorkFile() {
    return SimulPath + WorkFileName;
}

void WriteSetting(rt::TextWriter& f, int value, const char* text) {
    f.Write(value, 6).Write("         : ").WriteLn(text);
}

// The default text serves a schedule, for which SaveCuttingsList passes 0, and a criterion outside
// 1 to 5.
const char* CriterionText(int Criterion) {
    switch (Criterion) {
    case 1:
        return "Time criterion: Interval in days";
    case 2:
        return "Time criterion: Interval in Growing Degree Days";
    case 3:
        return "Time criterion: Mass (ton/ha) dry above ground biomass";
    case 4:
        return "Time criterion: Mass (ton/ha) dry crop yield";
    case 5:
        return "Time criterion: Mass (ton/ha) fresh crop yield";
    default:
        return "Time criterion: Not Applicable";
    }
}

// Criterion 1 has no case of its own: it shares the default header with values outside 1 to 5.
const char* RulesHeader(int Criterion) {
    switch (Criterion) {
    case 2:
        return " From Day       Interval (GDDays)";
    case 3:
        return " From Day    Dry Biomass (ton/ha)";
    case 4:
        return " From Day    Dry Yield (ton/ha)";
    case 5:
        return " From Day    Fresh Yield (ton/ha)";
    default:
        return " From Day         Interval (days)";
    }
}

// The column header, the ruler and the entries of the list of the mode.
void WriteList(rt::TextWriter& f, const std::vector<int>& Days, const std::vector<rep_CuttingsRule>& Rules) {
    const rep_FieldManagement& m = FieldManagement;
    if (!m.CuttingsGenerated) {
        f.WriteLn(" Harvest Day");
        f.WriteLn(std::string(14, '='));
        for (int day : Days)
            f.Write(day, 6).WriteLn();
        return;
    }
    f.WriteLn(RulesHeader(m.CuttingCriterion));
    f.WriteLn(std::string(33, '='));
    // Masses and yields (criteria 3 to 5) are written to the thousandth, the precision at which
    // CuttingsListChanged compares; intervals in days or degree-days get no decimals.
    const int decimals = m.CuttingCriterion >= 3 && m.CuttingCriterion <= 5 ? 3 : 0;
    for (const rep_CuttingsRule& r : Rules) {
        f.Write(r.FromDay, 6);
        f.Write(r.Value, 20, decimals).WriteLn();
    }
}

// Row counts from 0 as the vectors do, and the message from 1 as the user sees the grid: index 2
// is reported as row 3. The line passed is 0 because the fault lies in a cell, not in a line of
// the file.
[[noreturn]] void CellFailure(const std::string& FileName, const char* Grid, size_t Row, const char* Column,
                              const std::string& Text) {
    throw rt::InOutError(FileName, 0,
                         std::string(Grid) + " row " + std::to_string(Row + 1) + ": " +
                             rt::RefusedNumberText(Text, INT32_MAX, std::string("the ") + Column));
}

// Blanks around the number are accepted. CellFailure does not return, so v is handed back only
// after a successful conversion.
int WholeCell(const std::string& Text, const std::string& FileName, const char* Grid, size_t Row,
              const char* Column) {
    int v = 0;
    if (!rt::TryStrToInt(rt::Trim(Text), v)) CellFailure(FileName, Grid, Row, Column, Text);
    return v;
}

// From the line after the settings (line Settings + 1) to the first entry of the list, past its heading
// where it stands, as the choice of the file and the run pass it; false when the file ends (or holds only
// empty lines) before its list.
bool PassToList(rt::TextReader& f, int Settings) {
    // Goes by the line number rather than a fixed count of skips, since the callers arrive at
    // different depths: OpenList has read the version of a ".MAN" file, CountCuttingsEntries the
    // mode flag of the work file.
    while (f.LineNumber() <= Settings && !f.Eof())
        f.SkipLine();
    // The search for a line with text runs on a copy of the reader, so f itself still stands
    // before the heading when PassCuttingsListHead takes over.
    for (rt::TextReader ahead = f;;) {
        if (ahead.Eof()) return false;
        if (!rt::Trim(ahead.ReadLineView()).empty()) break;
    }
    PassCuttingsListHead(f);
    return true;
}

// The file that holds the current list, positioned on its first entry; false when there is no list to
// read (a ".MAN" file of a version before 7.0 or one that ends before its list, a missing work file).
bool OpenList(rt::TextReader& f) {
    if (NamesNoFile(ManagementFile)) {
        if (!rt::FileExists(WorkFile())) return false;
        f.Open(WorkFile());
        return PassToList(f, LinesBeforeSvnList);
    }
    f.Open(ManagementFileFull);
    f.SkipLine();
    // The version stands on the second line. Tenths are compared as whole numbers: 7.1 gives 71
    // and passes, 6.1 gives 61 and is refused.
    if (rt::Round(10.0 * f.ReadReal()) < 70) return false;
    return PassToList(f, LinesBeforeManList);
}

struct EntryLine {
    int Line = 0;
    std::string Text;
};

// The remaining entries, each with its line: the empty lines between them and after the last are no
// entries, as the run reads the list.
std::vector<EntryLine> EntryLines(rt::TextReader& f) {
    std::vector<EntryLine> entries;
    int line = 0;
    // The view does not own its characters, so each row is copied into a string that outlasts the
    // next read.
    for (std::string_view text; ReadTableRow(f, text, line);)
        entries.push_back({line, std::string(text)});
    return entries;
}

} // namespace

// The date cell only decides where the list ends; its text is not converted. With dates in the
// first two rows, none in the third and one in the fourth, two days are returned.
std::vector<int> CuttingsScheduleFromCells(const std::vector<CuttingsScheduleCells>& Rows,
                                           const std::string& FileName) {
    std::vector<int> days;
    for (size_t i = 0; i < Rows.size() && !rt::Trim(Rows[i].Date).empty(); ++i)
        days.push_back(WholeCell(Rows[i].Day, FileName, "harvest", i, "day"));
    return days;
}

// An empty first day ends the list, whereas an empty value beside a filled first day is an error:
// the rule has been begun but not completed.
std::vector<rep_CuttingsRule> CuttingsRulesFromCells(const std::vector<CuttingsRuleCells>& Rows,
                                                     const std::string& FileName) {
    std::vector<rep_CuttingsRule> rules;
    for (size_t i = 0; i < Rows.size() && !rt::Trim(Rows[i].FromDay).empty(); ++i) {
        rep_CuttingsRule rule;
        rule.FromDay = WholeCell(Rows[i].FromDay, FileName, "cutting rule", i, "first day");
        if (!rt::TryStrToFloat(rt::Trim(Rows[i].Value), rule.Value))
            CellFailure(FileName, "cutting rule", i, "value", Rows[i].Value);
        rules.push_back(rule);
    }
    return rules;
}

void SaveCuttingsList(const std::vector<int>& Days, const std::vector<rep_CuttingsRule>& Rules) {
    rep_FieldManagement& m = FieldManagement;
    // Must come before the writing: the settings lines below and the list are made from these
    // fields, and the one that does not belong to the mode is reset.
    if (m.CuttingsGenerated)
        m.CuttingListDay1 = -9;
    else
        m.CuttingCriterion = 0;
    rt::TextWriter f(WorkFile(), rt::TextWriter::Mode::Replace);
    f.WriteLn(m.CuttingsGenerated ? "Generation of multiple cuttings" : "Schedule of multiple cuttings");
    f.WriteLn(VersionLine);
    WriteSetting(f, 1, "Multiple cuttings are considered");
    WriteSetting(f, m.CCAfterCutting, "Canopy cover (%) after cutting");
    WriteSetting(f, -9, "parameter no longer considered");
    WriteSetting(f, m.CuttingWindowStart,
                 "First day of window for multiple cuttings (1 = start of growth cycle)");
    WriteSetting(f, m.CuttingWindowLength,
                 "Number of days in window for multiple cuttings (-9 = total growth cycle)");
    if (m.CuttingsGenerated) {
        WriteSetting(f, 1, "Multiple cuttings are generated by a time criterion");
        // Number and text are taken from the same limited value, so a criterion of 7 is written as
        // 0 with "Not Applicable". The field itself keeps its value.
        const int criterion = m.CuttingCriterion >= 1 && m.CuttingCriterion <= 5 ? m.CuttingCriterion : 0;
        WriteSetting(f, criterion, CriterionText(criterion));
    } else {
        WriteSetting(f, 0, "Multiple cuttings schedule is specified");
        WriteSetting(f, 0, CriterionText(0));
    }
    WriteSetting(f, m.FinalHarvestAtMaturity ? 1 : 0,
                 m.FinalHarvestAtMaturity ? "Final harvest at crop maturity is considered"
                                          : "Final harvest at crop maturity is not considered");
    WriteSetting(f, m.CuttingListDay1,
                 m.CuttingListDay1 == -9 ? "Start of the growing cycle is Day 1 in list of cuttings"
                                         : "dayNr for Day 1 of list of cuttings");
    f.WriteLn();
    WriteList(f, Days, Rules);
    f.Close();
}

void AppendCuttingsList(const std::string& FullName, const std::vector<int>& Days,
                        const std::vector<rep_CuttingsRule>& Rules) {
    if (!FieldManagement.CuttingsOn) return;
    // The section goes onto a copy that replaces the file once complete: a failed write leaves the file
    // as SaveFieldManagement wrote it.
    const std::string copy = FullName + ".app~";
    rt::CopyFile(FullName, copy);
    try {
        // The writer lives inside the try block: when a write throws, it is destroyed before the
        // handler erases the copy. On success it is closed before the copy takes the place of the
        // file.
        rt::TextWriter f(copy, rt::TextWriter::Mode::Append);
        f.WriteLn();
        WriteList(f, Days, Rules);
        f.Close();
        rt::RenameFile(copy, FullName);
    } catch (...) {
        rt::EraseIfExists(copy);
        throw;
    }
}

// Generated is compared with the file's mode only for the work file; for a ".MAN" file it has no
// influence on the count.
int CountCuttingsEntries(bool Generated) {
    rt::TextReader f;
    if (NamesNoFile(ManagementFile)) {
        if (!rt::FileExists(WorkFile())) return 0;
        f.Open(WorkFile());
        f.SkipLines(7);
        const int flag = f.ReadInt();
        // The second test is needed for flags other than 0 and 1: a 2 would otherwise pass as a
        // schedule when Generated is false.
        if ((flag == 1) != Generated || (flag != 0 && flag != 1)) return 0;
        if (!PassToList(f, LinesBeforeSvnList)) return 0;
    } else if (!OpenList(f)) {
        return 0;
    }
    return std::min(static_cast<int>(EntryLines(f).size()), MaxCountedEntries);
}

std::vector<int> ReadCuttingsDays(int MaxEntries) {
    rt::TextReader f;
    std::vector<int> days;
    if (!OpenList(f)) return days;
    for (const EntryLine& entry : EntryLines(f)) {
        // Entries past the limit are not parsed, so a faulty one among them raises nothing.
        if (static_cast<int>(days.size()) >= MaxEntries) break;
        days.push_back(
            ReadCuttingDayLine(entry.Text, days.empty() ? 0 : days.back(), f.FileName(), entry.Line));
    }
    return days;
}

std::vector<rep_CuttingsRule> ReadCuttingsRules(int MaxEntries) {
    rt::TextReader f;
    std::vector<rep_CuttingsRule> rules;
    if (!OpenList(f)) return rules;
    for (const EntryLine& entry : EntryLines(f)) {
        if (static_cast<int>(rules.size()) >= MaxEntries) break;
        // The row is read under the current criterion, so FieldManagement must already hold the
        // settings that belong to this list. The first rule gets 0 as the preceding first day.
        const CuttingRuleLine r =
            ReadCuttingRuleLine(entry.Text, FieldManagement.CuttingCriterion,
                                rules.empty() ? 0 : rules.back().FromDay, f.FileName(), entry.Line);
        rules.push_back({r.FromDay, r.Value});
    }
    return rules;
}

bool CuttingsListChanged(const std::string& FullName, bool Generated, const std::vector<int>& Days,
                         const std::vector<rep_CuttingsRule>& Rules) {
    rt::TextReader f(FullName);
    f.SkipLine();
    if (rt::Round(10.0 * f.ReadReal()) < 70) return true;
    const size_t count = Generated ? Rules.size() : Days.size();
    try {
        // A file that ends before its list equals an empty list in the editor; with one or more
        // entries there it counts as changed.
        if (!PassToList(f, LinesBeforeManList)) return count != 0;
    } catch (const rt::InOutError&) {
        return true; // a list without its heading is not the list the editor holds
    }
    const std::vector<EntryLine> lines = EntryLines(f);
    if (lines.size() != count) return true;
    for (size_t i = 0; i < count; ++i) {
        const std::vector<double> v = rt::ScanReals(lines[i].Text);
        if (v.empty()) return true;
        if (!Generated) {
            if (rt::Round(v[0]) != Days[i]) return true;
        } else if (v.size() < 2 || rt::Round(v[0]) != Rules[i].FromDay ||
                   rt::Round(1000.0 * v[1]) != rt::Round(1000.0 * Rules[i].Value)) {
            return true;
        }
    }
    return false;
}
