/*
 * Shows the irrigation events of a run in a dialog with a five-column grid under a header row. The
 * grid is the only store of the events: its last row is kept empty, and the index of that row is
 * both the place and the number of the next event. ClearEvents has to come before the first
 * AddEvent of a run, because it cuts the grid to the header and one empty row. The captions are
 * written again at each activation, so they follow the language in use.
 */
#include "run/RunIrrigationList.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "runtime/Numbers.h"

TDisplayIrriMenu* DisplayIrriMenu = nullptr;

namespace {

constexpr int ColumnCount = 5;

void EmptyRow(ui::StringGrid& grid, int row) {
    for (int c = 0; c < ColumnCount; ++c)
        grid.Cells(c, row).clear();
}

} // namespace

TDisplayIrriMenu::TDisplayIrriMenu() : ui::Form("DisplayIrriMenu") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 592, 322);

    IrrigationGrid.SetColCount(ColumnCount);
    // Only the starting size: without ClearEvents the first event would land in row 9 and be
    // numbered 9.
    IrrigationGrid.SetRowCount(10);
    IrrigationGrid.FixedCols = 0;
    IrrigationGrid.FixedRows = 1;
    IrrigationGrid.DefaultRowHeight = 22;
    const int widths[ColumnCount] = {80, 80, 130, 160, 100};
    for (int c = 0; c < ColumnCount; ++c)
        IrrigationGrid.ColWidths(c) = widths[c];
    // Ten rows show at a time; the grid scrolls through a longer list.
    IrrigationGrid.SetBounds(16, 16, 560, 10 * 23 + 4);

    CloseButton.SetBounds(480, 270, 96, 30);
    CloseButton.Cancel = true;

    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    CloseButton.OnClick = [this](ui::Control& s) { CloseButtonClick(s); };
}

void TDisplayIrriMenu::FormActivate(ui::Control&) {
    SetIrrigationCaptions();
}

void TDisplayIrriMenu::CloseButtonClick(ui::Control&) {
    Close();
}

void TDisplayIrriMenu::SetIrrigationCaptions() {
    SetCaption(LangText(" Irrigation Events", " Applications d'irrigation"));
    IrrigationGrid.Cells(0, 0) = LangText("  Event", "Application");
    IrrigationGrid.Cells(1, 0) = LangText("  Day", "  Jour");
    IrrigationGrid.Cells(2, 0) = "  Date";
    IrrigationGrid.Cells(3, 0) = LangText(" Net application (mm)", " Application nette (mm)");
    IrrigationGrid.Cells(4, 0) = " ECw (dS/m)";
    CloseButton.SetCaption(LangText("Close", "Fermer"));
}

void TDisplayIrriMenu::ClearEvents() {
    IrrigationGrid.SetRowCount(2);
    SetIrrigationCaptions();
    EmptyRow(IrrigationGrid, 1);
}

void TDisplayIrriMenu::AddEvent(int DayNr, int FirstDayNr, double Irrigation, double ECw) {
    ui::StringGrid& grid = IrrigationGrid;
    // With two rows r is 1, so the first event gets row 1 and number 1, and the grid grows to
    // three rows.
    int r = grid.RowCount() - 1;
    grid.Cells(0, r) = rt::FormatInt(r, 10);
    // The first day of the run counts as day 1, not 0.
    grid.Cells(1, r) = rt::FormatInt(DayNr - FirstDayNr + 1, 10);
    grid.Cells(2, r) = DayNumberToText(DayNr);
    grid.Cells(3, r) = rt::FormatReal(Irrigation, 6, 1);
    grid.Cells(4, r) = rt::FormatReal(ECw, 6, 2);
    grid.SetRowCount(r + 2);
    EmptyRow(grid, r + 1);
}
