#pragma once
// The import window set on a station file as a user sets it: the file chosen, and its first three columns
// taken as the day's maximum and minimum temperature and rain.
#include "climate_import/windows/ImportClimData.h"

#include <gtest/gtest.h>

#include <string>

namespace test {

inline void PickStationColumns(TImportClimMenu& w, const std::string& File) {
    for (int r = 1; r < w.FileImportStringGrid.RowCount(); ++r)
        if (w.FileImportStringGrid.Cells(0, r) == File) w.FileImportStringGrid.SelectCell(0, r);
    w.PageControlImport.SelectTab(2);
    for (int col = 1; col <= 3; ++col) {
        ASSERT_TRUE(w.StringGridClimParam.SelectCell(col, 0));
        int row = 0;
        ui::StringGrid* grid = w.ChoiceGridOf(col == 1 ? 101 : col == 2 ? 103 : 601, row);
        ASSERT_TRUE(grid && grid->SelectCell(0, row));
    }
}

} // namespace test
