#pragma once
// The irrigation file (".IRR") and the irrigation work file "IrriSchedule.Svn" of the program folder,
// which holds the events or generation rules of an irrigation without a file of its own.
//
// Lines 1 to 4 (description, version, method, wetted surface) are common to all modes; line 5 holds the
// mode. A schedule has its events from line 9, generation rules from line 11, a net requirement ends on
// line 6, and a rainfed irrigation has no file. The header (lines 1 to 7) is read by
// LoadIrrigationHeader (core/Management.h); this module writes the files and reads their tables for the
// irrigation editor and display (the run reads them day by day in engine/IrrigationOfDay).
//
// Writers check and convert everything before the file is opened, and replace the file only once it is
// written completely.
#include "core/Global.h"
#include "core/IrrigationWorkFile.h"

#include <string>
#include <vector>

// One event of a schedule: its day counted from Day 1, the net depth (mm) and the water salinity (dS/m).
struct rep_IrriScheduleEvent {
    int Day = 0;
    int Depth = 0;
    double ECw = 0.0;
};

// One generation rule: its first day counted from the first day of the growing period, the time value
// and depth value in the units of the criteria, and the water salinity (dS/m).
struct rep_IrriGenerationRule {
    int FromDay = 0;
    int TimeValue = 0;
    int DepthValue = 0;
    double ECw = 0.0;
};

// The texts of a row of the editor's event grid (columns 1 to 4).
struct IrriScheduleCells {
    std::string Date;
    std::string Day;
    std::string Depth;
    std::string ECw;
};

// The texts of a row of the editor's rule grid (columns 1 to 4).
struct IrriRuleCells {
    std::string FromDay;
    std::string TimeValue;
    std::string DepthValue;
    std::string ECw;
};

// The editor's working settings that a save writes into the file.
struct rep_IrriEditorSettings {
    int Method = 4;              // as IrrigationMethod: 0 basin, 1 border, 2 drip, 3 furrow, 4 sprinkler
    int WettedSurface = 100;     // % (10 x the index of the chosen entry of the list)
    int Day1 = -9;               // schedule: day number of Day 1; -9 = first day of the growing period
    int AllowableDepletion = 50; // net requirement: % of RAW
    int TimeCriterion = 2;       // generation: as IrriTimeCriterion
    int DepthCriterion = 0;      // generation: as IrriDepthCriterion
};

// "1 January 2014   ": a day of a list with a fixed Day 1 as the irrigation and cuttings files and their
// windows show it: day, month name of the language in use and year, 17 characters.
std::string FixedDateText(int DayNr);

// The events of the event grid: rows from the first as long as the date cell is not empty; day and
// depth are whole numbers, ECw a real. A cell that holds no such number raises rt::InOutError naming
// FileName (the file it is meant for), the row and the column.
std::vector<rep_IrriScheduleEvent> IrrigationEventsFromCells(const std::vector<IrriScheduleCells>& Rows,
                                                             const std::string& FileName);
// The rules of the rule grid: every row whose from-day cell is not empty, each with the values its cells
// show; an empty time, depth or ECw cell is refused. Failures as above.
std::vector<rep_IrriGenerationRule> IrrigationRulesFromCells(const std::vector<IrriRuleCells>& Rows,
                                                             const std::string& FileName);

// Writes the file in the layout of IrrigationMode, with IrrigationDescription as line 1, version 7.1 and
// the editor's settings (method and wetted surface; Day 1 for a schedule; the allowable depletion for a
// net requirement; the criteria for generation). Events are written for a schedule, Rules for generation.
// A rainfed irrigation (mode 0) has no file: nothing is written. Changes nothing in the shared state: the
// file is taken as the loader reads it (or, for the work file, stored by the editor) once it is written.
void SaveIrrigationFile(const std::string& FullName, const rep_IrriEditorSettings& Edits,
                        const std::vector<rep_IrriScheduleEvent>& Events,
                        const std::vector<rep_IrriGenerationRule>& Rules);

// The rules work file: the generation layout from the shared state (description, method, wetted surface,
// criteria) with version 7.0 on line 2 and the depth headers without trailing blanks. Changes nothing in
// the shared state.
void SaveGenerationRules(const std::string& FullName, const std::vector<rep_IrriGenerationRule>& Rules);

// The events of a schedule file (from line 9) and the rules of a generation file (from line 11), read to
// the end of the file, each line as the run reads it (core/IrrigationTable.h); empty lines are passed
// over. A file of a version before 3.2 has no water salinity: its events or rules get ECwOfOldFiles (the
// editor's current water quality, the display 0.0). A line refused raises rt::InOutError naming the file,
// the line and the text or value.
std::vector<rep_IrriScheduleEvent> LoadIrrigationEvents(const std::string& FileName, double ECwOfOldFiles);
std::vector<rep_IrriGenerationRule> LoadIrrigationRules(const std::string& FileName, double ECwOfOldFiles);

// Whether the irrigation work file may fill the editor: it exists and its mode (line 5) is Mode; for
// generation its criteria (lines 6 and 7) are also TimeCriterion and DepthCriterion.
bool IrrigationWorkFileFits(int Mode, int TimeCriterion, int DepthCriterion);
