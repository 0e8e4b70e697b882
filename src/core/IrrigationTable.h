#pragma once
// The table of an irrigation file: the events of a schedule (from line 9) and the generation rules (from
// line 11). One line is read here the one way that the choice of the file, the irrigation editor and the
// run all take, so that a file taken when it is chosen is never refused in the middle of a season, and a
// line the run would refuse is refused when the file is chosen.
//
// A line of a file of version 3.2 or later holds the water salinity (ECw, dS/m) of its event or rule; an
// older file has none, and its lines keep the salinity the caller gives.
#include <string>
#include <string_view>

namespace rt {
class TextReader;
}

// One event: its day counted from Day 1 of the schedule, its net depth (mm) and, unless the file is of
// an older version, the salinity of its water.
struct IrrigationEventLine {
    int Day = 0;
    int Depth = 0;
    double ECw = 0.0;
    bool HasECw = false;
};

// One generation rule: its first day counted from the first day of the crop cycle, its time and depth
// values in the units of the file's criteria and, unless the file is of an older version, the salinity.
struct IrrigationRuleLine {
    int FromDay = 0;
    int TimeValue = 0;
    int DepthValue = 0;
    double ECw = 0.0;
    bool HasECw = false;
};

// The lines above the table of an irrigation file: its description, version, method, wetted surface, mode
// and the settings of the mode, read the one way that the choice of the file, the editor, the work file of
// the editor and the run take. Each code and value is held to the editor's limits, else rt::InOutError
// naming the file, the line and the value. The reader then stands on the line after them: the table's
// heading (schedule, rules) or the end of the file (rainfed, net requirement).
struct IrrigationFileHeader {
    std::string Description;
    bool OldFormat = false; // a file without the salinity column (core/IrrigationTable.h)
    int MethodCode = 1;     // 1 sprinkler .. 5 drip
    int WettedSurface = 100;
    int Mode = 0;     // 0 rainfed, 1 schedule, 2 generation, 3 net requirement
    int Day1 = -9;    // schedule: the day number of Day 1 (-9: the first day of the crop cycle)
    int TimeCode = 0; // generation: the codes of the time and depth criteria (lines 6 and 7)
    int DepthCode = 0;
    int Depletion = 0; // net requirement: the allowable depletion of RAW (%)
};
IrrigationFileHeader ReadIrrigationHeader(rt::TextReader& File);
// The wetted surface on the next line of File (an irrigation or off-season file): one of the editor's steps
// of 10 %, else rt::InOutError naming the file, the line and the value.
int HeldWettedSurface(rt::TextReader& File);

// The time criterion (as IrriTimeCriterion) and the depth criterion (as IrriDepthCriterion) of the codes
// on lines 6 and 7 of a generation file.
int TimeCriterionOfCode(int Code);
int DepthCriterionOfCode(int Code);

// Whether a file of this version (line 2) is of the layout without a salinity column.
bool IrrigationTableWithoutECw(double Version);

// The line of the first event of a schedule (Rules false) or of the first rule of a generation file.
int FirstIrrigationTableLine(bool Rules);
// Passes the lines of the file up to that line, the heading of the table checked (core/TableLines.h): a
// record where the heading belongs is refused, not skipped.
void PassIrrigationTableHead(rt::TextReader& File, bool Rules);

// A generation file holds a rule for the crop's first day at least: the run takes its first rule before
// the first day it simulates. A file of no rule (RulesFound 0) is refused, whether the file is chosen,
// saved from the irrigation editor, read again at START or opened by the run: rt::InOutError naming the
// file, the line of the first rule and what to type there.
void HoldGenerationRulesFound(int RulesFound, const std::string& FileName);

// The event on a line of a schedule: the first pieces of the line, blank-separated, are the day, the
// depth and the salinity; what follows them is at most a comment (rt::HoldPiecesEnd). The day and the depth
// are whole numbers (an older file's are rounded, as the program that wrote them did), each value within the
// editor's limits. The run waits for each event's day in file order: the day must follow PreviousDay, the day
// of the event before (0 for the first). Anything else raises rt::InOutError naming the file, the line and
// the text or value refused.
IrrigationEventLine ReadIrrigationEventLine(std::string_view Text, bool OldFormat, int PreviousDay,
                                            const std::string& FileName, int Line);
// The rule on a line of a generation file: first day, time value and depth value as whole numbers, then
// the salinity; the rest of the line is at most a comment. TimeCriterion and DepthCriterion as
// IrriTimeCriterion and IrriDepthCriterion code them. A rule lasts to the first day of the next: its first
// day must follow PreviousDay, the first day of the rule before (0 for the first). Failures as above.
IrrigationRuleLine ReadIrrigationRuleLine(std::string_view Text, bool OldFormat, int TimeCriterion,
                                          int DepthCriterion, int PreviousDay, const std::string& FileName,
                                          int Line);
