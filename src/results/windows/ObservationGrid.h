#pragma once
// The observations of a field observation file in the grid of a window (the field data editor, the
// field data display, the evaluation window): row 0 holds the headings, rows 1, 2 ... the observation
// days with the columns of results/ObservationFile.h. Each routine moves the grid's rows to or from the
// window-less reader or writer of the same meaning there.
#include <array>
#include <string>

#include "results/ObservationFile.h"
#include "ui/Grid.h"

// The data rows of the grid (rows 1 .. RowCount-1) as text.
ObservationRows ObservationRowsOf(const ui::StringGrid& Grid);

// SaveObservationsFile of the grid's data rows.
void SaveObservationsFile(const std::string& FileName, const ui::StringGrid& Grid);

// LoadObservationRows into rows 1, 2 ... of the grid (no further than the rows the grid has). The rows
// read before a malformed line still reach the grid. Given a run, the dates are those of its days.
void LoadObservationsIntoGrid(ui::StringGrid& Grid, int& Day1,
                              const std::array<std::string, 12>& MonthNames = MonthNamesEN,
                              int BiomassWidth = 10, const RunDating* Run = nullptr);

// ObservationsChanged of the grid's data rows.
bool ObservationsGridChanged(const std::string& DescriptionText, const ui::StringGrid& Grid);
void ObservationsGridChanged(const std::string& DescriptionText, const ui::StringGrid& Grid, bool& Changed);
