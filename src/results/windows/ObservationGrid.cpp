/*
 * Passes the data rows of a string grid to the routines that read, write and compare
 * ObservationRows. Grid row r becomes entry r - 1, so heading row 0 stays out, and a grid with
 * headings only gives no entries. Only loading writes back to the grid.
 */
#include "results/windows/ObservationGrid.h"

ObservationRows ObservationRowsOf(const ui::StringGrid& Grid) {
    ObservationRows rows;
    for (int r = 1; r < Grid.RowCount(); ++r) {
        ObservationRow& row = rows.emplace_back();
        for (int c = 0; c < ObsColumns && c < Grid.ColCount(); ++c)
            row[static_cast<size_t>(c)] = Grid.Cells(c, r);
    }
    return rows;
}

void SaveObservationsFile(const std::string& FileName, const ui::StringGrid& Grid) {
    SaveObservationsFile(FileName, ObservationRowsOf(Grid));
}

void LoadObservationsIntoGrid(ui::StringGrid& Grid, int& Day1, const std::array<std::string, 12>& MonthNames,
                              int BiomassWidth, const RunDating* Run) {
    ObservationRows rows = ObservationRowsOf(Grid);
    // Runs after success and failure alike. It starts at ObsColDate, so a column before that keeps
    // its grid text, and it needs rows to still hold at least RowCount - 1 entries.
    auto putBack = [&] {
        for (int r = 1; r < Grid.RowCount(); ++r)
            for (int c = ObsColDate; c < ObsColumns && c < Grid.ColCount(); ++c)
                Grid.Cells(c, r) = rows[static_cast<size_t>(r - 1)][static_cast<size_t>(c)];
    };
    try {
        LoadObservationRows(rows, Day1, MonthNames, BiomassWidth, Run);
    } catch (...) {
        putBack();
        throw;
    }
    putBack();
}

bool ObservationsGridChanged(const std::string& DescriptionText, const ui::StringGrid& Grid) {
    return ObservationsChanged(DescriptionText, ObservationRowsOf(Grid));
}

void ObservationsGridChanged(const std::string& DescriptionText, const ui::StringGrid& Grid, bool& Changed) {
    Changed = ObservationsGridChanged(DescriptionText, Grid);
}
