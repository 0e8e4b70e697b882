#pragma once
// The list of multiple cuttings of a forage crop: a schedule of harvest days or generation rules. It is
// kept in a section appended to the ".MAN" file after the 21 lines that SaveFieldManagement writes
// (core/Management.h), or, for a field management without a file, in the work file "Cuttings.Svn" of
// the SIMUL folder, which repeats the cuttings settings in front of the list. Either way 24 lines (".MAN")
// or 14 lines ("Cuttings.Svn") stand before the first entry.
//
// This module writes the list and reads it for the field management editor and display; the run reads
// it entry by entry in engine/Cuttings (CuttingsFileInUse tells which file holds it).
#include "core/Global.h"

#include <string>
#include <vector>

// A generation rule: from its first day of the growth cycle the crop is cut each time the criterion's
// quantity reaches Value (days, degree-days or ton/ha by FieldManagement.CuttingCriterion).
struct rep_CuttingsRule {
    int FromDay = 1;
    double Value = 0.0;
};

// Texts of a row of the schedule grid (columns 1 and 2) and of the rules grid (columns 1 and 2).
struct CuttingsScheduleCells {
    std::string Date;
    std::string Day;
};
struct CuttingsRuleCells {
    std::string FromDay;
    std::string Value;
};

// Rows from the first as long as the date cell (schedule) or the from-day cell (rules) is not empty; the
// day and from day are whole numbers, the value a real. A cell that holds no such number (a rule whose
// value was left empty among them) raises rt::InOutError naming FileName (the file the list is meant
// for), the row and the column, so that nothing is written.
std::vector<int> CuttingsScheduleFromCells(const std::vector<CuttingsScheduleCells>& Rows,
                                           const std::string& FileName);
std::vector<rep_CuttingsRule> CuttingsRulesFromCells(const std::vector<CuttingsRuleCells>& Rows,
                                                     const std::string& FileName);

// Writes SimulPath + "Cuttings.Svn": the cuttings settings of FieldManagement and the list of its mode
// (Rules when cuttings are generated, else Days). With rules CuttingListDay1 becomes -9 in the shared
// state, with a schedule CuttingCriterion becomes 0.
void SaveCuttingsList(const std::vector<int>& Days, const std::vector<rep_CuttingsRule>& Rules);

// Adds the cuttings section (an empty line, the column header, the ruler and the list of the mode) to
// the ".MAN" file that SaveFieldManagement has just written; nothing when cuttings are not considered.
// The file is replaced only once the section is written completely.
void AppendCuttingsList(const std::string& FullName, const std::vector<int>& Days,
                        const std::vector<rep_CuttingsRule>& Rules);

// Number of entries of the current list (ManagementFileFull, or "Cuttings.Svn" when the management has
// no file), at most 100. 0 for a ".MAN" file of a version before 7.0 or without a list, for a missing
// "Cuttings.Svn", and for a "Cuttings.Svn" written in the other mode than Generated. Empty lines, between
// the entries or after the last, are not counted.
int CountCuttingsEntries(bool Generated);

// The first MaxEntries days of the current list (the editor and display show at most 100), and its first
// MaxEntries rules (at most 31 are shown). The mode flag of "Cuttings.Svn" is not looked at; a ".MAN"
// file of a version before 7.0 and a missing "Cuttings.Svn" give an empty list. An entry without its
// numbers raises rt::InOutError naming the file and the line.
std::vector<int> ReadCuttingsDays(int MaxEntries);
std::vector<rep_CuttingsRule> ReadCuttingsRules(int MaxEntries);

// The editor's change test of the list in a ".MAN" file: true for a file of a version before 7.0, when
// the number of entries differs from the list given, or when an entry differs (days and from days
// rounded, values compared to the thousandth).
bool CuttingsListChanged(const std::string& FullName, bool Generated, const std::vector<int>& Days,
                         const std::vector<rep_CuttingsRule>& Rules);
