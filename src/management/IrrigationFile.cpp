/*
 * Turns the cells of the irrigation editor into events and rules, writes them to irrigation files
 * and reads them back. Cells are converted first, and one that holds no number raises an error
 * naming its grid, row and column. SaveIrrigationFile takes the kind of file from the shared
 * IrrigationMode and the values from the editor's settings, whereas SaveGenerationRules takes its
 * settings from the shared state. Both write generation rules through the same helper. The loaders
 * parse line by line and fill in a given ECw where a line has none.
 */
#include "management/IrrigationFile.h"

#include "core/DayNumbers.h"
#include "core/FieldLimits.h"
#include "core/IrrigationTable.h"
#include "core/Management.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <string_view>

namespace {

const char* const VersionLine = "   7.1   : Selvanor Version (August 2023)";
const char* const RulesWorkFileVersionLine = "   7.0   : Selvanor Version (June 2021)";

constexpr int ModeRainfed = 0;
constexpr int ModeSchedule = 1;
constexpr int ModeGeneration = 2;
constexpr int ModeNetRequirement = 3; // any other mode of the shared state is read as this one

// Method line of the file, by IrrigationMethod (the file codes differ from the order in memory).
const char* MethodLine(int Method) {
    switch (Method) {
    case 0:
        return "   2     : Surface irrigation: Basin";
    case 1:
        return "   3     : Surface irrigation: Border";
    case 2:
        return "   5     : Drip irrigation";
    case 3:
        return "   4     : Surface irrigation: Furrow";
    default:
        return "   1     : Sprinkler irrigation";
    }
}

// For criteria 0 to 3 the code is the criterion plus one, which IrrigationWorkFileFits counts on
// when it compares a file with the editor. Any other value is written as code 3.
const char* TimeCriterionLine(int Criterion) {
    switch (Criterion) {
    case 0:
        return "   1     : Time criterion = fixed intervals";
    case 1:
        return "   2     : Time criterion = allowable depletion amount";
    case 3:
        return "   4     : Time criterion = minimum level of surface water layer between soil bunds";
    default:
        return "   3     : Time criterion = allowable fraction of RAW";
    }
}

// Every text is 19 characters long, so the depth header that follows starts in the same column
// whatever the criterion. A new text needs the same length.
const char* TimeHeader(int Criterion) {
    switch (Criterion) {
    case 0:
        return "Interval (days)    ";
    case 1:
        return "Depletion (mm)     ";
    case 3:
        return "Minimum depth (mm) ";
    default:
        return "Depleted RAW (%)   ";
    }
}

// The ".IRR" file pads the depth header to 26 characters; the rules work file never did.
std::string DepthHeader(int Criterion, bool Padded) {
    std::string text = Criterion == 0 ? "Back to FC (+/- mm)" : "Application depth (mm)";
    return Padded ? rt::PadRight(text, 26) : text;
}

void WriteCommonLines(rt::TextWriter& f, const char* Version, int Method, int WettedSurface) {
    f.WriteLn(IrrigationDescription);
    f.WriteLn(Version);
    // Net requirement has no use for method and wetted surface, yet two lines are still written,
    // so the mode line that follows keeps its place in the file.
    if (IrrigationMode == ModeNetRequirement) {
        f.WriteLn("   1     : irrigation method - not considered");
        f.WriteLn(" 100     : soil surface wetted by irrigation - not considered");
    } else {
        f.WriteLn(MethodLine(Method));
        f.Write(WettedSurface, 4).WriteLn("     : Percentage of soil surface wetted by irrigation");
    }
}

// Shared by both save functions, which differ here only in the padding of the header. It starts at
// the mode line, so the description, version, method and wetted surface must already be written.
void WriteGenerationLines(rt::TextWriter& f, int TimeCriterion, int DepthCriterion,
                          const std::vector<rep_IrriGenerationRule>& Rules, bool PaddedHeader) {
    f.WriteLn("   2     : Generate irrigation schedule");
    f.WriteLn(TimeCriterionLine(TimeCriterion));
    f.WriteLn(DepthCriterion == 0 ? "   1     : Depth criterion = back to FC"
                                  : "   2     : Fixed application depth");
    f.WriteLn();
    f.WriteLn(std::string("  From day    ") + TimeHeader(TimeCriterion) +
              DepthHeader(DepthCriterion, PaddedHeader) + "ECw (dS/m)");
    f.WriteLn(std::string(73, '='));
    // The values fill columns of 8, 15, 20 and 22 characters. ECw gets one decimal, so 1.26 goes
    // into the file as 1.3. Without rules the file ends after the line of equal signs.
    for (const rep_IrriGenerationRule& r : Rules) {
        f.Write(r.FromDay, 8).Write(r.TimeValue, 15).Write(r.DepthValue, 20);
        f.Write(r.ECw, 22, 1).WriteLn();
    }
}

// Always throws, which is why WholeCell and RealCell need no result for a refused cell. Row counts
// from 0 and is shown from 1, so index 2 is reported as row 3.
[[noreturn]] void CellFailure(const std::string& FileName, const char* Grid, size_t Row, const char* Column,
                              const std::string& Text) {
    // The column name decides what the message asks for: ECw takes any number, the others a whole
    // one. Another column with decimals would have to be added to this test. Comparing through
    // string_view compares the text, not the pointers.
    const bool whole = std::string_view(Column) != "ECw";
    // An emptied cell has no text to quote: the field is named with what it needs.
    if (rt::Trim(Text).empty())
        throw rt::InOutError(
            FileName, 0,
            LanguageIsFrench() ? std::string(Grid == std::string_view("rule") ? "règle" : "événement") +
                                     ", ligne " + std::to_string(Row + 1) + " : la case « " + Column +
                                     " » est vide : " + (whole ? "tapez un nombre entier" : "tapez un nombre")
                               : std::string(Grid) + " row " + std::to_string(Row + 1) + ": the " + Column +
                                     (whole ? " is empty: type a whole number" : " is empty: type a number"));
    // Three cases are told apart: an ECw that cannot be read and a whole number too large for an
    // int get the text of a refused number, anything else is called not whole. A day of 12.5 in
    // the third event gives: event row 3: the day "12.5" is not a whole number.
    throw rt::InOutError(
        FileName, 0,
        std::string(Grid) + " row " + std::to_string(Row + 1) + ": " +
            (!whole || rt::NumberBeyond(Text, INT32_MAX)
                 ? rt::RefusedNumberText(Text, whole ? INT32_MAX : rt::MaxReal, std::string("the ") + Column)
                 : std::string("the ") + Column + " \"" + rt::Trim(Text) + "\" is not a whole number"));
}

int WholeCell(const std::string& Text, const std::string& FileName, const char* Grid, size_t Row,
              const char* Column) {
    int v = 0;
    if (!rt::TryStrToInt(rt::Trim(Text), v)) CellFailure(FileName, Grid, Row, Column, Text);
    return v;
}

double RealCell(const std::string& Text, const std::string& FileName, const char* Grid, size_t Row) {
    double v = 0.0;
    if (!rt::TryStrToFloat(rt::Trim(Text), v)) CellFailure(FileName, Grid, Row, "ECw", Text);
    return v;
}

// A cell holding only blanks counts as empty.
bool Empty(const std::string& Text) {
    return rt::Trim(Text).empty();
}

// Opens a table file: description and version read; whether the file is of the layout without salinity.
} // namespace

std::string FixedDateText(int DayNr) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(DayNr, d, m, y);
    // Months count from 1 and the name tables from 0.
    const std::string& month = Language == 1 ? MonthNamesFR[m - 1] : MonthNamesEN[m - 1];
    return rt::FitToCharacters(std::to_string(d) + " " + rt::Trim(month) + " " + rt::FormatInt(y, 4), 17);
}

// The FileName is used only in the error text; no file is opened here.
std::vector<rep_IrriScheduleEvent> IrrigationEventsFromCells(const std::vector<IrriScheduleCells>& Rows,
                                                             const std::string& FileName) {
    std::vector<rep_IrriScheduleEvent> events;
    // The first row without a date ends the list: with dates in rows 0, 1 and 3, only the first
    // two become events. The date is tested for being there but not read; the day comes from its
    // own cell.
    for (size_t i = 0; i < Rows.size() && !Empty(Rows[i].Date); ++i) {
        const IrriScheduleCells& r = Rows[i];
        // Values in braces are evaluated from left to right, so with several bad cells in a row
        // the leftmost one is reported.
        events.push_back({WholeCell(r.Day, FileName, "event", i, "day"),
                          WholeCell(r.Depth, FileName, "event", i, "depth"),
                          RealCell(r.ECw, FileName, "event", i)});
    }
    return events;
}

std::vector<rep_IrriGenerationRule> IrrigationRulesFromCells(const std::vector<IrriRuleCells>& Rows,
                                                             const std::string& FileName) {
    std::vector<rep_IrriGenerationRule> rules;
    for (size_t i = 0; i < Rows.size(); ++i) {
        const IrriRuleCells& r = Rows[i];
        // Unlike an event without a date, a rule without a from day is skipped and the rows after
        // it are still read. The index i goes on counting such rows, so an error names the row as
        // it stands in the grid.
        if (Empty(r.FromDay)) continue;
        // Every value written is one the grid shows: an emptied cell is refused, never filled from the rule
        // before it.
        rep_IrriGenerationRule rule;
        rule.FromDay = WholeCell(r.FromDay, FileName, "rule", i, "from day");
        rule.TimeValue = WholeCell(r.TimeValue, FileName, "rule", i, "time value");
        rule.DepthValue = WholeCell(r.DepthValue, FileName, "rule", i, "depth value");
        rule.ECw = RealCell(r.ECw, FileName, "rule", i);
        rules.push_back(rule);
    }
    return rules;
}

// Writes only the list that belongs to the mode; the other one is ignored. IrrigationMode and
// IrrigationDescription must be set in the shared state before the call, as they are not part of
// Edits.
void SaveIrrigationFile(const std::string& FullName, const rep_IrriEditorSettings& Edits,
                        const std::vector<rep_IrriScheduleEvent>& Events,
                        const std::vector<rep_IrriGenerationRule>& Rules) {
    // A rainfed irrigation is held without a file.
    if (IrrigationMode == ModeRainfed) return;
    rt::TextWriter f(FullName, rt::TextWriter::Mode::Replace);
    WriteCommonLines(f, VersionLine, Edits.Method, Edits.WettedSurface);
    switch (IrrigationMode) {
    case ModeSchedule:
        f.WriteLn("   1     : Irrigation schedule");
        f.Write(Edits.Day1, 8);
        // -9 means that days count from the start of the growing period; any other value is a day
        // number, written out as a date as well.
        if (Edits.Day1 == -9)
            f.WriteLn(" : Day 1 is first day of growing period");
        else
            f.WriteLn(" : Reference DayNr for Day 1 (= " + FixedDateText(Edits.Day1) + ")");
        f.WriteLn("   Day    Depth (mm)   ECw (dS/m)");
        f.WriteLn(std::string(36, '='));
        // Columns of 6, 10 and 13 characters, with one decimal for ECw. The events are written in
        // the order given, without sorting.
        for (const rep_IrriScheduleEvent& e : Events) {
            f.Write(e.Day, 6).Write(e.Depth, 10);
            f.Write(e.ECw, 13, 1).WriteLn();
        }
        break;
    case ModeGeneration:
        WriteGenerationLines(f, Edits.TimeCriterion, Edits.DepthCriterion, Rules, true);
        break;
    default:
        f.WriteLn("   3     : Determination of Net Irrigation requirement");
        f.Write(Edits.AllowableDepletion, 4).WriteLn("     : Allowable depletion of RAW (%)");
        break;
    }
    f.Close();
}

// The method, wetted surface and both criteria come from the shared state, so the editor's choices
// must be stored there before the call, or the rules are saved under the wrong headings.
void SaveGenerationRules(const std::string& FullName, const std::vector<rep_IrriGenerationRule>& Rules) {
    rt::TextWriter f(FullName, rt::TextWriter::Mode::Replace);
    f.WriteLn(IrrigationDescription);
    f.WriteLn(RulesWorkFileVersionLine);
    // Written directly and not through WriteCommonLines, which would replace the method and wetted
    // surface by placeholders in net requirement mode. This file holds rules whatever the mode is.
    f.WriteLn(MethodLine(IrrigationMethod));
    f.Write(ProgramSettings.WettedSurfaceSeason, 4)
        .WriteLn("     : Percentage of soil surface wetted by irrigation");
    WriteGenerationLines(f, IrriTimeCriterion, IrriDepthCriterion, Rules, false);
    f.Close();
}

// Header, table head and event lines have to be read in this order, as each step takes up where
// the last one left the reader. An error in a line is reported with the file name and line number
// passed along.
std::vector<rep_IrriScheduleEvent> LoadIrrigationEvents(const std::string& FileName, double ECwOfOldFiles) {
    rt::TextReader f(FileName);
    const bool old = ReadIrrigationHeader(f).OldFormat;
    PassIrrigationTableHead(f, false);
    std::vector<rep_IrriScheduleEvent> events;
    while (!f.Eof()) {
        const int line = f.LineNumber();
        const std::string_view text = f.ReadLineView();
        // Blank lines, also those at the end, are passed over and do not end the list.
        if (rt::Trim(text).empty()) continue;
        // The day of the previous event goes along with each line, 0 before the first one, so a
        // line is read in the light of the one before it.
        const IrrigationEventLine e =
            ReadIrrigationEventLine(text, old, events.empty() ? 0 : events.back().Day, FileName, line);
        // ECw comes from the line if it has one, otherwise from the caller's value for old files.
        events.push_back({e.Day, e.Depth, e.HasECw ? e.ECw : ECwOfOldFiles});
    }
    return events;
}

// Works like LoadIrrigationEvents, but the meaning of the values depends on the criteria in the
// header, so those are worked out before the first rule is read.
std::vector<rep_IrriGenerationRule> LoadIrrigationRules(const std::string& FileName, double ECwOfOldFiles) {
    rt::TextReader f(FileName);
    const IrrigationFileHeader header = ReadIrrigationHeader(f);
    const bool old = header.OldFormat;
    // The file's own criteria hold its values, whatever the editor shows.
    const int time = TimeCriterionOfCode(header.TimeCode);
    const int depth = DepthCriterionOfCode(header.DepthCode);
    PassIrrigationTableHead(f, true);
    std::vector<rep_IrriGenerationRule> rules;
    while (!f.Eof()) {
        const int line = f.LineNumber();
        const std::string_view text = f.ReadLineView();
        if (rt::Trim(text).empty()) continue;
        // The from day of the previous rule is passed along, with 0 for the first rule.
        const IrrigationRuleLine r = ReadIrrigationRuleLine(
            text, old, time, depth, rules.empty() ? 0 : rules.back().FromDay, FileName, line);
        rules.push_back({r.FromDay, r.TimeValue, r.DepthValue, r.HasECw ? r.ECw : ECwOfOldFiles});
    }
    return rules;
}

// Tells whether the work file can be loaded for the given mode and criteria. For a schedule the
// mode alone decides; for generation both criteria must agree too, because the same numbers mean
// other things under another criterion. Other modes never fit, nor does a file that does not
// exist.
bool IrrigationWorkFileFits(int Mode, int TimeCriterion, int DepthCriterion) {
    const std::string name = IrrigationWorkFileName();
    if (!rt::FileExists(name)) return false;
    rt::TextReader f(name);
    const IrrigationFileHeader header = ReadIrrigationHeader(f);
    // Compared before the codes, as a schedule file has no criteria lines.
    if (header.Mode != Mode) return false;
    if (Mode == ModeSchedule) return true;
    if (Mode != ModeGeneration) return false;
    // Codes in the file are one higher than the criteria in memory: time criterion 1 and depth
    // criterion 0 fit a file with codes 2 and 1.
    return header.TimeCode == TimeCriterion + 1 && header.DepthCode == DepthCriterion + 1;
}
