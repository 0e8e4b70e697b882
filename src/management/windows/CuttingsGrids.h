#pragma once
// The two lists of the multiple harvests page, kept tidy as the user types: each cell is checked as it
// is left; once its row is left the filled rows move up over emptied ones, the list is put in order of
// day and a day given twice keeps one row. The writers can then take the lists as they stand.
#include "ui/Ui.h"

#include <functional>
#include <string>

namespace cuttings_grid {

using DateText = std::function<std::string(int Day)>;

// The schedule: column 2 the day counted from Day 1 (1..MaxDay), column 1 its date, column 0 the fixed
// event numbers.
void CheckScheduleCell(ui::StringGrid& Grid, int Col, int Row, int MaxDay, const DateText& DateOf);
// Compacts the schedule, puts it in order of day and drops repeated days.
void OrderSchedule(ui::StringGrid& Grid);
int CompactSchedule(ui::StringGrid& Grid); // the number of filled rows
// Adds Count numbered empty rows, never past MaxScheduleEntries; the Add button and its count follow
// the room left.
void AddScheduleRows(ui::StringGrid& Grid, int Count, ui::Button& AddButton, ui::ComboBox& ComboBoxAdd);
inline constexpr int MaxScheduleEntries = 100;

// The rules: column 1 the day of the growth cycle from which a rule holds (1..CycleLength), column 2 its
// value for the time criterion (1 days, 2 degree-days, 3 dry biomass, 4 dry yield, 5 fresh yield),
// column 0 the date of the day.
void CheckRuleCell(ui::StringGrid& Grid, int Col, int Row, int Criterion, int CycleLength,
                   const DateText& DateOf);
// Compacts the rules, puts them in order of day; of two rules for one day the first keeps a value.
void OrderRules(ui::StringGrid& Grid);
int CompactRules(ui::StringGrid& Grid);
double RuleMaximum(int Criterion);

} // namespace cuttings_grid
