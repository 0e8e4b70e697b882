#pragma once
// The date controls that several windows share: a day box, a month box and a year edit.
#include "ui/Controls.h"

// Reads a date from a window's day and month boxes (chosen by position) and year edit, and writes the
// normalised date back into them (31 February becomes 3 March). A year that is not an integer raises
// rt::ConvertError.
void DateControlsToDayNumber(ui::ComboBox& DayBox, ui::ComboBox& MonthBox, ui::Edit& YearEdit, int& DayNr);

// Fills a drop-down list with the days 1..31.
void DayItems(ui::ComboBox& box);
// Fills a drop-down list with the month names of the user's language, keeping the chosen month.
void MonthItems(ui::ComboBox& box);
