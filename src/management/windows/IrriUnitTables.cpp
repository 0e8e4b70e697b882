// The irrigation editor: the table of events of a schedule and the table of generation rules.
#include "management/windows/IrriUnit.h"

#include "core/DayNumbers.h"
#include "core/FieldLimits.h"
#include "core/Global.h"
#include "dialogs/GridRows.h"
#include "dialogs/ValidatedInput.h"
#include "management/windows/IrriDrawings.h"
#include "runtime/Numbers.h"

#include <algorithm>

namespace {

// Rows of events the Add button reaches, and rules a table grows to by itself; a file's events and rules
// are all held, so that a save keeps every one the run reads.
constexpr int MaxEvents = 100;
// Compared with the grid's row count, heading included. A file of 30 rules sets 31 rows and still
// gets a blank one below, while a file of 31 rules sets 32 and gets none.
constexpr int MaxRulesRead = 31;
// The row count includes the heading, so typing brings a grid to at most 99 rows, that is 98
// entries.
constexpr int GrowRowsUpTo = 98; // typing in the last row appends a row while the grid has this many or fewer
// Blank rows offered when there is no schedule to show or its file holds no events.
constexpr int EventDefaultCount = 20;

// Column 0 of the event table holds the row number, so its helpers are called with firstCol 1. The
// rule table has its date in column 0 and is handled from 0.
constexpr int ColDate = 1, ColDay = 2, ColDepth = 3, ColECw = 4;                    // event table
constexpr int RColDate = 0, RColFrom = 1, RColTime = 2, RColDepth = 3, RColECw = 4; // rule table

// Defaults by method, indexed as IrrigationMethod (0 basin, 1 border, 2 drip, 3 furrow, 4 sprinkler).
constexpr int DefaultDepth[5] = {80, 80, 15, 60, 50};
// The three arrays below give the first rule's time value under time criteria 0, 1 and 2.
// DefaultWaterLayer serves criterion 3 whatever the method.
constexpr int DefaultInterval[5] = {10, 10, 2, 7, 7};
constexpr int DefaultDepletionMM[5] = {80, 80, 15, 60, 50};
constexpr int DefaultDepletionRAW[5] = {100, 100, 20, 80, 80};
constexpr int DefaultWaterLayer = 10;

bool Empty(const std::string& text) {
    return rt::Trim(text).empty();
}

// The whole number a checked cell holds (cells are rewritten as whole numbers once checked).
int CellInt(const std::string& text) {
    // Text that is no number gives 0, so such a key sorts before day 1. Callers that must tell a
    // blank cell from a real 0 test Empty as well.
    double v = 0.0;
    if (!rt::TryStrToFloat(rt::Trim(text), v)) return 0;
    return static_cast<int>(rt::Round(v));
}

std::string RangeMessage(const std::string& column, bool tooSmall, double limit) {
    // The limit is printed without decimals, whatever the column shows.
    const std::string value = rt::Trim(rt::FormatReal(limit, 10, 0));
    const std::string why =
        tooSmall
            ? LangText("value is smaller than Minimum (= ", "la valeur est plus petite que le minimum (= ") +
                  value + ")"
            : LangText("value is larger than Maximum (=", "la valeur est plus grande que le maximum (=") +
                  value + ")";
    return std::string(LangText(SErrorEN, SErrorFR)) + "\n" + NamedMessage(column, why);
}

// Whether the cell holds a number; one too long for the cell gets the column's range message.
bool CellHoldsNumberWithin(ui::StringGrid& grid, int c, int r, double minimum, double maximum) {
    // The callback is told whether the number is too large, while RangeMessage asks whether it is
    // too small, hence the negation.
    return CellHoldsNumber(grid, c, r, [&](bool TooLarge) {
        ui::ShowMessage(RangeMessage(ColumnHeading(grid, c), !TooLarge, TooLarge ? maximum : minimum));
    });
}

// On the close box's road a value beyond the limits is given back, not brought to them.
bool BeyondLimitsGivenBack(ui::StringGrid& grid, int c, int r, double value, double minimum, double maximum) {
    // A result of true means the cell has been dealt with and the caller must stop. With false the
    // caller goes on and brings the value to the limit itself.
    if (value >= minimum && value <= maximum) return false;
    return CellBeyondLimitsGivenBack(grid, c, r, [&] {
        ui::ShowMessage(
            RangeMessage(ColumnHeading(grid, c), value < minimum, value < minimum ? minimum : maximum));
    });
}

// Columns left of firstCol stay where they are, which keeps the event table's row numbers in
// sequence when events change places.
void SwapRows(ui::StringGrid& g, int a, int b, int firstCol) {
    for (int c = firstCol; c < g.ColCount(); ++c)
        std::swap(g.Cells(c, a), g.Cells(c, b));
}

void EmptyRow(ui::StringGrid& g, int r, int firstCol) {
    for (int c = firstCol; c < g.ColCount(); ++c)
        g.Cells(c, r).clear();
}

// Moves the rows whose key cell holds something up, in their order, over the rows without; the rows
// after the last one moved are emptied. Returns how many there are.
int Compact(ui::StringGrid& g, int keyCol, int firstCol) {
    // n is both the count and the row last written. It never passes r, so a copy cannot overwrite
    // a row still to be read. Keys in rows 1, 3 and 4 end in rows 1, 2 and 3, and row 4 is
    // emptied. A row with a depth but no key does not survive.
    int n = 0;
    for (int r = 1; r < g.RowCount(); ++r) {
        if (Empty(g.Cells(keyCol, r))) continue;
        ++n;
        if (r != n) {
            for (int c = firstCol; c < g.ColCount(); ++c)
                g.Cells(c, n) = g.Cells(c, r);
        }
    }
    // The rows moved up were copied, so their old places still hold text that would count as
    // second entries.
    for (int r = n + 1; r < g.RowCount(); ++r)
        EmptyRow(g, r, firstCol);
    return n;
}

// One pass up and one pass down, exchanging neighbours out of order by their key.
void OrderTwoPasses(ui::StringGrid& g, int n, int keyCol, int firstCol) {
    // Enough when one row of an ordered list is out of place. With 5, 1, 2, 3 the pass up gives 1,
    // 5, 2, 3 and the pass down 1, 2, 3, 5. The comparisons are strict, so rows with equal keys
    // keep their order, and RemoveRepeatedDays depends on that to drop the lower one. Rows 1 to n
    // must be without gaps.
    for (int r = n; r >= 2; --r)
        if (CellInt(g.Cells(keyCol, r - 1)) > CellInt(g.Cells(keyCol, r))) SwapRows(g, r - 1, r, firstCol);
    for (int r = 1; r <= n - 1; ++r)
        if (CellInt(g.Cells(keyCol, r + 1)) < CellInt(g.Cells(keyCol, r))) SwapRows(g, r, r + 1, firstCol);
}

// Of two neighbouring rows with the same key the lower one goes; returns the count left.
int RemoveRepeatedDays(ui::StringGrid& g, int n, int keyCol, int firstCol) {
    int r = 1;
    // The list must be ordered, since neighbours are compared. r stays put after a removal because
    // the next row has moved up: days 5, 5, 5 lose the second row twice and leave one. n falls at
    // each removal, which ends the loop.
    while (r < n) {
        if (CellInt(g.Cells(keyCol, r)) == CellInt(g.Cells(keyCol, r + 1))) {
            EmptyRow(g, r + 1, firstCol);
            n = Compact(g, keyCol, firstCol);
        } else {
            ++r;
        }
    }
    return n;
}

} // namespace

int TIrrigationMenu::CropCycleDays() const {
    // Both end days count: a crop from day 121 to day 240 has a cycle of 120 days.
    return Crop.LastCropDay - Crop.FirstCropDay + 1;
}

std::string TIrrigationMenu::EventDateText(int Day) const {
    // -9 stands for a schedule counted from the first day of the growing period. Any other value
    // is the day number of a fixed date. Event day 1 falls on the starting day itself, hence the -
    // 1.
    if (WorkIrrigationDay1 != -9) return FixedDateText(WorkIrrigationDay1 + Day - 1);
    return DayNumberToText(Crop.FirstCropDay + Day - 1);
}

std::string TIrrigationMenu::RuleDateText(int FromDay) const {
    // Rules count from the first crop day even when the schedule of events has a fixed date.
    return DayNumberToText(Crop.FirstCropDay + FromDay - 1);
}

double TIrrigationMenu::TableWaterQuality(int Mode) const {
    // The first row stands for the whole table. A blank key there, a quality that is no number or
    // another mode gives 0.0. Row 1 is where compaction puts the first entry.
    const ui::StringGrid& grid = Mode == IrrigationSchedule ? EventGrid : ParamGrid;
    const int key = Mode == IrrigationSchedule ? ColDay : RColFrom;
    const int ecw = Mode == IrrigationSchedule ? ColECw : RColECw;
    double value = 0.0;
    if ((Mode == IrrigationSchedule || Mode == IrrigationGeneration) && grid.RowCount() > 1 &&
        !Empty(grid.Cells(key, 1)) && rt::TryStrToFloat(rt::Trim(grid.Cells(ecw, 1)), value))
        return value;
    return 0.0;
}

std::vector<rep_IrriScheduleEvent> TIrrigationMenu::EventsOfGrid(const std::string& FileName) const {
    // Rows go over as the text the grid shows, blank ones included, so IrrigationEventsFromCells
    // gets them in grid order.
    std::vector<IrriScheduleCells> rows;
    for (int r = 1; r < EventGrid.RowCount(); ++r)
        rows.push_back({EventGrid.Cells(ColDate, r), EventGrid.Cells(ColDay, r), EventGrid.Cells(ColDepth, r),
                        EventGrid.Cells(ColECw, r)});
    return IrrigationEventsFromCells(rows, FileName);
}

std::vector<rep_IrriGenerationRule> TIrrigationMenu::RulesOfGrid(const std::string& FileName) const {
    std::vector<IrriRuleCells> rows;
    for (int r = 1; r < ParamGrid.RowCount(); ++r)
        rows.push_back({ParamGrid.Cells(RColFrom, r), ParamGrid.Cells(RColTime, r),
                        ParamGrid.Cells(RColDepth, r), ParamGrid.Cells(RColECw, r)});
    return IrrigationRulesFromCells(rows, FileName);
}

// ---------------------------------------------------------------------------------------------------
// Events
// ---------------------------------------------------------------------------------------------------

int TIrrigationMenu::CountScheduleEvents() const {
    // The number of rows the event table needs. It is not zero in any case, so there is a row to
    // type in.
    if (IrrigationMode != IrrigationSchedule) return EventDefaultCount;
    int n = 0;
    // A chosen irrigation file comes before the work file, which is read when it fits a schedule.
    if (FileInUse(IrrigationFile))
        n = static_cast<int>(LoadIrrigationEvents(IrrigationFileFull, WorkIrriECw).size());
    else if (IrrigationWorkFileFits(1, 0, 0))
        n = static_cast<int>(LoadIrrigationEvents(IrrigationFileInUse(), WorkIrriECw).size());
    return n == 0 ? EventDefaultCount : n;
}

void TIrrigationMenu::FillEventGrid(int Count) {
    SetEventGridHeadings(EventGrid);
    // One row more than Count, for the heading. Events past Count are not shown, so Count has to
    // cover the file's events, as CountScheduleEvents does.
    EventGrid.SetRowCount(Count + 1);
    for (int r = 1; r <= Count; ++r) {
        EventGrid.Cells(0, r) = rt::FormatInt(r, 6);
        // Emptied from column 1 so that the row number just written stays.
        EmptyRow(EventGrid, r, 1);
    }
    if (IrrigationMode != IrrigationSchedule) return;
    if (!FileInUse(IrrigationFile) && !IrrigationWorkFileFits(1, 0, 0)) return;
    // The quality set in the window is passed along to the reader, as in CountScheduleEvents, so
    // both calls read the file on the same terms.
    const auto events = LoadIrrigationEvents(IrrigationFileInUse(), WorkIrriECw);
    for (int r = 1; r <= Count && r <= static_cast<int>(events.size()); ++r) {
        const rep_IrriScheduleEvent& e = events[static_cast<size_t>(r - 1)];
        EventGrid.Cells(ColDate, r) = EventDateText(e.Day);
        EventGrid.Cells(ColDay, r) = rt::FormatInt(e.Day, 10);
        EventGrid.Cells(ColDepth, r) = rt::FormatInt(e.Depth, 10);
        EventGrid.Cells(ColECw, r) = rt::FormatReal(e.ECw, 6, 1);
    }
}

void TIrrigationMenu::AddEventRows(int Count) {
    // MaxEvents + 1 is the full grid with its heading. With 96 rows and 10 asked for, 5 are added.
    // The outer max gives 0 when a long file has already taken the grid past the limit, where the
    // difference would be negative and would cut rows off.
    const int add = std::max(0, std::min(Count, MaxEvents + 1 - EventGrid.RowCount()));
    const int first = EventGrid.RowCount();
    EventGrid.SetRowCount(first + add);
    for (int r = first; r < EventGrid.RowCount(); ++r)
        EventGrid.Cells(0, r) = rt::FormatInt(r, 6);
    // Measured again after the rows were added, to settle what the button may still offer.
    const int free = MaxEvents + 1 - EventGrid.RowCount();
    if (free <= 0) {
        AddButton.Enabled = false;
        AddComboBox.SetItemIndex(0);
    } else if (free < AddComboBox.ItemIndex() + 1) {
        // Item i of the box stands for i + 1 rows. With 3 rows free and item 9 chosen, item 2 is
        // selected instead.
        AddComboBox.SetItemIndex(free - 1);
    }
}

void TIrrigationMenu::AddButtonClick(ui::Control&) {
    // With nothing selected the index is -1, which max turns into 0, so one row is added.
    AddEventRows(std::max(0, AddComboBox.ItemIndex()) + 1);
}

void TIrrigationMenu::CompactEvents() {
    // The gaps go first because ordering works on rows 1 to n, and ordering comes before the
    // removal because equal days must be neighbours. A table with fewer than two events needs
    // neither.
    int n = Compact(EventGrid, ColDay, 1);
    if (n >= 2) {
        OrderTwoPasses(EventGrid, n, ColDay, 1);
        RemoveRepeatedDays(EventGrid, n, ColDay, 1);
    }
}

void TIrrigationMenu::EditEventGrid() {
    const int c = EventGrid.Col();
    const int r = EventGrid.Row();
    // The date column is left out because it is derived from the day. Blank cells are not checked,
    // so a cell may be cleared.
    if (r >= 1 && c >= ColDay && !Empty(EventGrid.Cells(c, r))) {
        double minimum = limits::IrrigationDepth.Low, maximum = limits::IrrigationDepth.High;
        if (c == ColDay) {
            // Counted from the growing period, an event must fall within the crop's cycle. With a
            // fixed first day the general limit holds, as the schedule may run on past the crop.
            minimum = limits::IrrigationEventDay.Low;
            maximum = WorkIrrigationDay1 == -9 ? CropCycleDays() : limits::IrrigationEventDay.High;
        } else if (c == ColECw) {
            minimum = limits::IrrigationECw.Low;
            maximum = limits::IrrigationECw.High;
        }
        // A depth is whole, as the file's reader holds it: a fraction is told so first, whatever its
        // decimal separator.
        if (c == ColDepth && !CellHoldsWholeAmount(EventGrid, c, r)) return;
        if (!CellHoldsNumberWithin(EventGrid, c, r, minimum, maximum)) return;
        double value = 0.0;
        if (!rt::TryStrToFloat(rt::Trim(EventGrid.Cells(c, r)), value))
            value = c == ColECw ? WorkIrriECw : 1.0;
        // The limits hold the value the cell keeps, at the decimals it shows.
        value = rt::AsShown(value, c == ColECw ? 1 : 0);
        // This has to come before the value is brought to its limits below, after which nothing
        // would be beyond them.
        if (BeyondLimitsGivenBack(EventGrid, c, r, value, minimum, maximum)) return;
        std::string message;
        if (value < minimum) {
            value = minimum;
            message = RangeMessage(ColumnHeading(EventGrid, c), true, minimum);
        } else if (value > maximum) {
            value = maximum;
            message = RangeMessage(ColumnHeading(EventGrid, c), false, maximum);
        }
        // The range message comes before the test for a repeated day, which looks at the corrected
        // day and may return early. It is then cleared so that it does not show a second time at
        // the end.
        if (c == ColDay) {
            if (!message.empty()) ui::ShowMessage(message);
            if (RepeatedDayGivenBack(EventGrid, c, r, static_cast<int>(rt::Round(value)), DayRows::Events))
                return;
            message.clear();
        }
        EventGrid.Cells(c, r) =
            c == ColECw ? rt::FormatReal(value, 6, 1) : rt::FormatInt(rt::Round(value), 10);
        if (c == ColDay) {
            // A day makes the row an event, so its other cells are filled in: the date from the
            // day, a blank depth from the row above or, in row 1, from the method's default, and a
            // blank quality from the edit box. Values already typed are kept.
            EventGrid.Cells(ColDate, r) = EventDateText(static_cast<int>(rt::Round(value)));
            if (Empty(EventGrid.Cells(ColDepth, r)))
                EventGrid.Cells(ColDepth, r) = r == 1 ? rt::FormatInt(DefaultDepth[ReadMethodControls()], 10)
                                                      : EventGrid.Cells(ColDepth, r - 1);
            if (Empty(EventGrid.Cells(ColECw, r))) EventGrid.Cells(ColECw, r) = EditECw.Text();
        }
        // Typing in the last row leaves a blank one below it for the next event.
        if (r == EventGrid.RowCount() - 1 && EventGrid.RowCount() <= GrowRowsUpTo) {
            EventGrid.SetRowCount(EventGrid.RowCount() + 1);
            EventGrid.Cells(0, EventGrid.RowCount() - 1) = rt::FormatInt(EventGrid.RowCount() - 1, 6);
        }
        if (!message.empty()) ui::ShowMessage(message);
    }
}

void TIrrigationMenu::RefreshEventDates() {
    const int maximum = WorkIrrigationDay1 == -9 ? CropCycleDays() : limits::IrrigationEventDay.HighWhole();
    // Relies on CompactEvents having run: the first blank day ends the events, and once a day is
    // past the maximum the later ones are too. With a cycle of 120 and days 100, 125 and 130, row
    // 1 gets its date and the rows from 2 on are emptied.
    for (int r = 1; r < EventGrid.RowCount() && !Empty(EventGrid.Cells(ColDay, r)); ++r) {
        const int day = CellInt(EventGrid.Cells(ColDay, r));
        if (day > maximum) {
            for (int k = r; k < EventGrid.RowCount(); ++k)
                EmptyRow(EventGrid, k, 1);
            return;
        }
        EventGrid.Cells(ColDate, r) = EventDateText(day);
    }
}

void TIrrigationMenu::EventGridEdit(ui::Control&) {
    // The cell is checked first, because compaction may move its row away from the cursor that
    // EditEventGrid reads.
    EditEventGrid();
    CompactEvents();
}

void TIrrigationMenu::GridKeyDown(ui::Control& sender, int& key) {
    auto& grid = static_cast<ui::StringGrid&>(sender);
    if (key == ui::VK_DELETE) {
        // Headings and other fixed cells are not cleared. A cleared day leaves its row in place
        // until the next compaction drops it.
        if (grid.Col() >= grid.FixedCols && grid.Row() >= grid.FixedRows)
            grid.Cells(grid.Col(), grid.Row()).clear();
    } else if (key == ui::VK_RETURN) {
        if (&grid == &EventGrid) {
            EditEventGrid();
            // The reordering is handed over as a callback, as it moves rows while the cursor is
            // still in the grid.
            ReorderFollowingCursor(grid, [this] { CompactEvents(); });
        } else {
            EditParamGrid();
            ReorderFollowingCursor(grid, [this] { CompactRules(); });
        }
    }
}

void TIrrigationMenu::ClearButtonClick(ui::Control&) {
    // The number of rows and their numbers in column 0 stay as they are.
    for (int r = 1; r < EventGrid.RowCount(); ++r)
        EmptyRow(EventGrid, r, 1);
}

void TIrrigationMenu::AssingECwButtonClick(ui::Control&) {
    // Rows without a day are skipped, so no quality is left in a row that is not an event.
    for (int r = 1; r < EventGrid.RowCount(); ++r)
        if (!Empty(EventGrid.Cells(ColDay, r))) EventGrid.Cells(ColECw, r) = EditECw.Text();
}

// ---------------------------------------------------------------------------------------------------
// Day 1 of the schedule
// ---------------------------------------------------------------------------------------------------

namespace {

void ShowDate(TIrrigationMenu& w, int DayNr) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(DayNr, d, m, y);
    // 1902 is the lowest year ReadYear1 accepts. The replacement is shown in the box, and
    // WorkIrrigationDay1 keeps its own year until TakeDay1Panel reads the panel.
    if (y < 1902) y = 2020;
    w.ComboBoxDay1Day.SetItemIndex(d - 1);
    w.ComboBoxDay1Month.SetItemIndex(m - 1);
    w.EditYear1Schedule.SetText(rt::FormatInt(y, 8));
}

} // namespace

void TIrrigationMenu::Day1ScheduleButtonClick(ui::Control&) {
    const bool fixed = WorkIrrigationDay1 != -9;
    ComboBoxDay1Schedule.SetItemIndex(fixed ? 1 : 0);
    ComboBoxDay1Day.Visible = ComboBoxDay1Month.Visible = EditYear1Schedule.Visible = fixed;
    if (fixed) ShowDate(*this, WorkIrrigationDay1);
    Day1Panel.Visible = true;
}

// The first day of the growing period cuts the events past the crop's cycle; a fixed date picked back
// gives back the date the editor held and the events it cut.
void TIrrigationMenu::ComboBoxDay1ScheduleChange(ui::Control&) {
    const bool fixed = ComboBoxDay1Schedule.ItemIndex() == 1;
    ComboBoxDay1Day.Visible = ComboBoxDay1Month.Visible = EditYear1Schedule.Visible = fixed;
    if (fixed) {
        // A date held from an earlier switch comes first, then the IrrigationDay1 of the schedule,
        // then the first crop day. A fixed date already in place is left alone.
        if (WorkIrrigationDay1 == -9)
            WorkIrrigationDay1 = heldDay1_ != -9        ? heldDay1_
                                 : IrrigationDay1 != -9 ? IrrigationDay1
                                                        : Crop.FirstCropDay;
        ShowDate(*this, WorkIrrigationDay1);
        // The held events go into the first free row after the compacted ones. Rows are added when
        // the grid is full, and the loop stops when AddEventRows can give no more.
        int free = Compact(EventGrid, ColDay, 1) + 1;
        for (const auto& row : heldCutEvents_) {
            if (free >= EventGrid.RowCount()) AddEventRows(1);
            if (free >= EventGrid.RowCount()) break;
            for (int c = 1; c < EventGrid.ColCount(); ++c)
                EventGrid.Cells(c, free) = row[static_cast<size_t>(c)];
            ++free;
        }
        heldCutEvents_.clear();
        // Brings the returned events into day order. Their dates are told anew by
        // RefreshEventDates below, from the first day just set.
        CompactEvents();
    } else if (WorkIrrigationDay1 != -9) {
        // The date is held before -9 overwrites it.
        heldDay1_ = WorkIrrigationDay1;
        WorkIrrigationDay1 = -9;
        // Copies the events past the cycle before RefreshEventDates, at the end of this method,
        // empties their rows. With a cycle of 120, an event on day 130 is held and one on day 100
        // stays. Events held from an earlier switch are dropped first.
        heldCutEvents_.clear();
        for (int r = 1; r < EventGrid.RowCount(); ++r)
            if (!Empty(EventGrid.Cells(ColDay, r)) && CellInt(EventGrid.Cells(ColDay, r)) > CropCycleDays()) {
                std::vector<std::string> row;
                // Column 0 is held too, so that an index into the held row is the column number.
                // The row number itself is not put back.
                for (int c = 0; c < EventGrid.ColCount(); ++c)
                    row.push_back(EventGrid.Cells(c, r));
                heldCutEvents_.push_back(row);
            }
    }
    ShowReferenceTexts();
    RefreshEventDates();
}

void TIrrigationMenu::ReadYear1() {
    int year = 0;
    // Text that is no whole number counts as 2000. The range check is then given the edit box
    // along with the year.
    if (!rt::TryStrToInt(rt::Trim(EditYear1Schedule.Text()), year)) year = 2000;
    CheckIntegerRange(year, 1902, 2099, EditYear1Schedule, 8);
}

void TIrrigationMenu::EditYear1ScheduleExit(ui::Control&) {
    // The year is checked first because TakeDay1Panel reads the text of the same box.
    ReadYear1();
    TakeDay1Panel();
}

// The save keeps the first day the panel shows, closed or not: the days are told from it at once.
void TIrrigationMenu::TakeDay1Panel() {
    if (ComboBoxDay1Schedule.ItemIndex() == 1) {
        // Day and month come from list positions starting at 0, so each gets + 1, and a list with
        // nothing selected counts as its first item.
        int year = 2000;
        if (!rt::TryStrToInt(rt::Trim(EditYear1Schedule.Text()), year)) year = 2000;
        WorkIrrigationDay1 = DateToDayNumber(std::max(0, ComboBoxDay1Day.ItemIndex()) + 1,
                                             std::max(0, ComboBoxDay1Month.ItemIndex()) + 1, year);
    } else {
        WorkIrrigationDay1 = -9;
    }
    ShowReferenceTexts();
    // A new first day changes the date of each event, and a return to -9 brings back the cycle as
    // the limit, so events past it are emptied here.
    RefreshEventDates();
}

void TIrrigationMenu::CloseDButtonClick(ui::Control&) {
    TakeDay1Panel();
    Day1Panel.Visible = false;
}

void TIrrigationMenu::ShowReferenceTexts() {
    // An empty text stands for a schedule without a fixed date.
    ShowReferenceDays({LabelDay1Param, LabelMaturityParam, LabelDay1Events, LabelMaturityEvents},
                      WorkIrrigationDay1 != -9 ? rt::Trim(FixedDateText(WorkIrrigationDay1)) : std::string());
}

// ---------------------------------------------------------------------------------------------------
// Generation rules
// ---------------------------------------------------------------------------------------------------

void TIrrigationMenu::SetRuleGridHeaders() {
    SetRuleGridHeadings(ParamGrid, WorkIrriTimeCriterion, WorkIrriDepthCriterion);
    ParamGrid.Cells(RColECw, 0) = "  dS/m";
    // Time criterion 3 is water between bunds. It works with a fixed depth, so the choice of field
    // capacity is closed, and the bund settings open under this criterion alone.
    const bool bunds = WorkIrriTimeCriterion == 3;
    BundsButton.Enabled = bunds;
    RadioFC.Enabled = !bunds;
    if (!bunds) BundPanel.Visible = false;
}

void TIrrigationMenu::SetDefaultFirstRule() {
    const int method = ReadMethodControls();
    int time = DefaultWaterLayer;
    // The criterion decides what the time value means. For drip, index 2, the defaults are an
    // interval of 2, a depletion of 15 mm or 20 % of RAW, and a water layer of 10 under criterion
    // 3.
    switch (WorkIrriTimeCriterion) {
    case 0:
        time = DefaultInterval[method];
        break;
    case 1:
        time = DefaultDepletionMM[method];
        break;
    case 2:
        time = DefaultDepletionRAW[method];
        break;
    default:
        break;
    }
    // Stays 0 under depth criterion 0, back to field capacity, where the default adds no fixed
    // amount.
    int depth = 0;
    if (WorkIrriDepthCriterion == 1) {
        // The method's depth holds unless there are bunds. A bund of 0.25 m gives 250 - 10 = 240
        // mm, if the limit allows it, and bunds lower than 0.01 m give 200.
        depth = DefaultDepth[method];
        // The bunds filled to 10 mm below their top, but no deeper than a rule's depth can be.
        if (WorkIrriTimeCriterion == 3)
            depth = FieldManagement.BundHeight >= 0.01
                        ? std::clamp(static_cast<int>(rt::Round(1000.0 * FieldManagement.BundHeight)) - 10, 0,
                                     limits::RuleDepth.HighWhole())
                        : 200;
    }
    ParamGrid.Cells(RColDate, 1) = RuleDateText(1);
    ParamGrid.Cells(RColFrom, 1) = rt::FormatInt(1, 10);
    ParamGrid.Cells(RColTime, 1) = rt::FormatInt(time, 10);
    ParamGrid.Cells(RColDepth, 1) = rt::FormatInt(depth, 10);
    ParamGrid.Cells(RColECw, 1) = EditECwBis.Text();
}

// The rule table under the method and criteria it is shown for, given back when they are picked again.
void TIrrigationMenu::HoldRuleTable() {
    // The key is the criteria in force, so this must run before they change. A table held earlier
    // under the same key is replaced.
    auto& rows = heldRules_[{shownMethod_, WorkIrriTimeCriterion, WorkIrriDepthCriterion}];
    rows.clear();
    for (int r = 1; r < ParamGrid.RowCount(); ++r) {
        rows.emplace_back();
        for (int c = 0; c < ParamGrid.ColCount(); ++c)
            rows.back().push_back(ParamGrid.Cells(c, r));
    }
}

bool TIrrigationMenu::GiveBackRuleTable() {
    const auto held = heldRules_.find({shownMethod_, WorkIrriTimeCriterion, WorkIrriDepthCriterion});
    // Tells the caller that nothing was held for this choice, with the grid untouched, so that it
    // fills the table itself.
    if (held == heldRules_.end()) return false;
    SetRuleGridHeaders();
    // The grid takes the number of rows it had when held, blank ones included, plus the heading.
    ParamGrid.SetRowCount(static_cast<int>(held->second.size()) + 1);
    for (int r = 1; r < ParamGrid.RowCount(); ++r)
        for (int c = 0; c < ParamGrid.ColCount(); ++c)
            ParamGrid.Cells(c, r) = held->second[static_cast<size_t>(r - 1)][static_cast<size_t>(c)];
    return true;
}

void TIrrigationMenu::ResetRules() {
    SetRuleGridHeaders();
    SetDefaultFirstRule();
    // Row 1 has just been written and is left out. The number of rows does not change.
    for (int r = 2; r < ParamGrid.RowCount(); ++r)
        EmptyRow(ParamGrid, r, 0);
}

void TIrrigationMenu::FillRuleGrid(int Mode) {
    SetRuleGridHeaders();
    // A heading and nine rows to start with. More are added below if the file has more rules.
    ParamGrid.SetRowCount(10);
    for (int r = 1; r < ParamGrid.RowCount(); ++r)
        EmptyRow(ParamGrid, r, 0);
    // Tells a file that was read from no file at all: the default rule is written in the second
    // case, not when a file turns out to hold no rules.
    bool used = false;
    std::vector<rep_IrriGenerationRule> rules;
    if (Mode == 2) {
        if (FileInUse(IrrigationFile)) {
            rules = LoadIrrigationRules(IrrigationFileFull, WorkIrriECw);
            used = true;
        } else if (IrrigationWorkFileFits(2, WorkIrriTimeCriterion, WorkIrriDepthCriterion)) {
            rules = LoadIrrigationRules(IrrigationFileInUse(), WorkIrriECw);
            used = true;
        }
    }
    if (!used) {
        SetDefaultFirstRule();
        return;
    }
    // Room is made for the whole file before the loop writes into the rows, and a short file keeps
    // the ten rows.
    ParamGrid.SetRowCount(std::max(ParamGrid.RowCount(), static_cast<int>(rules.size()) + 1));
    for (size_t i = 0; i < rules.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const rep_IrriGenerationRule& rule = rules[i];
        ParamGrid.Cells(RColDate, r) = RuleDateText(rule.FromDay);
        ParamGrid.Cells(RColFrom, r) = rt::FormatInt(rule.FromDay, 10);
        ParamGrid.Cells(RColTime, r) = rt::FormatInt(rule.TimeValue, 10);
        ParamGrid.Cells(RColDepth, r) = rt::FormatInt(rule.DepthValue, 10);
        ParamGrid.Cells(RColECw, r) = rt::FormatReal(rule.ECw, 6, 1);
        // Leaves a blank row under the last rule when the grid is exactly full. Nine rules fill
        // the ten rows and the grid grows to eleven.
        if (r == ParamGrid.RowCount() - 1 && ParamGrid.RowCount() <= MaxRulesRead)
            ParamGrid.SetRowCount(ParamGrid.RowCount() + 1);
    }
}

void TIrrigationMenu::CompactRules() {
    int n = Compact(ParamGrid, RColFrom, 0);
    if (n < 2) return;
    OrderTwoPasses(ParamGrid, n, RColFrom, 0);
    // Before the lower of two rules with the same first day is removed, what it holds can fill
    // blanks in the upper one. An upper rule with time 10 and no depth, over one with depth 40,
    // becomes 10 and 40. Values present in the upper rule win.
    for (int r = 1; r < n; ++r) {
        if (CellInt(ParamGrid.Cells(RColFrom, r)) != CellInt(ParamGrid.Cells(RColFrom, r + 1))) continue;
        if (!Empty(ParamGrid.Cells(RColTime, r))) {
            if (Empty(ParamGrid.Cells(RColDepth, r)))
                ParamGrid.Cells(RColDepth, r) = ParamGrid.Cells(RColDepth, r + 1);
            if (Empty(ParamGrid.Cells(RColECw, r)))
                ParamGrid.Cells(RColECw, r) = ParamGrid.Cells(RColECw, r + 1);
        } else {
            ParamGrid.Cells(RColTime, r) = ParamGrid.Cells(RColTime, r + 1);
        }
    }
    // Comes last, as the loop above still needs the lower rows.
    RemoveRepeatedDays(ParamGrid, n, RColFrom, 0);
}

void TIrrigationMenu::EditParamGrid() {
    const int c = ParamGrid.Col();
    const int r = ParamGrid.Row();
    if (r >= 1 && c >= RColFrom && !Empty(ParamGrid.Cells(c, r))) {
        double minimum = 0.0, maximum = 0.0;
        if (c == RColFrom) {
            minimum = limits::RuleFirstDay.Low;
            // A rule must start within the crop's cycle, with or without a fixed date for the
            // schedule.
            maximum = CropCycleDays();
        } else {
            // The limits follow the criteria: an interval has its own, apart from the other time
            // values, and so has a depth given relative to field capacity. The quality column
            // takes the limits the events use.
            const FieldLimits& l =
                c == RColTime    ? (WorkIrriTimeCriterion == 0 ? limits::RuleInterval : limits::RuleTimeValue)
                : c == RColDepth ? (WorkIrriDepthCriterion == 0 ? limits::RuleBackToFC : limits::RuleDepth)
                                 : limits::IrrigationECw;
            minimum = l.Low;
            maximum = l.High;
        }
        if ((c == RColTime || c == RColDepth) && !CellHoldsWholeAmount(ParamGrid, c, r)) return;
        if (!CellHoldsNumberWithin(ParamGrid, c, r, minimum, maximum)) return;
        double value = 0.0;
        if (!rt::TryStrToFloat(rt::Trim(ParamGrid.Cells(c, r)), value))
            value = c == RColECw ? WorkIrriECw : 0.0;
        value = rt::AsShown(value, c == RColECw ? 1 : 0);
        if (BeyondLimitsGivenBack(ParamGrid, c, r, value, minimum, maximum)) return;
        std::string message;
        if (value < minimum) {
            value = minimum;
            message = RangeMessage(ColumnHeading(ParamGrid, c), true, minimum);
        } else if (value > maximum) {
            value = maximum;
            message = RangeMessage(ColumnHeading(ParamGrid, c), false, maximum);
        }
        // The cell is rewritten in the column's own form, so that CellInt and the save read what
        // the user sees.
        ParamGrid.Cells(c, r) =
            c == RColECw ? rt::FormatReal(value, 6, 1) : rt::FormatInt(rt::Round(value), 10);
        // A first day turns the row into a rule, so the date and the blank cells are filled in.
        // Row 1 has no rule above it to copy from.
        if (c == RColFrom) {
            ParamGrid.Cells(RColDate, r) = RuleDateText(static_cast<int>(rt::Round(value)));
            // A new rule starts from the values of the rule above, shown in its cells: what is saved is
            // what the grid shows.
            if (r > 1)
                for (const int k : {RColTime, RColDepth})
                    if (Empty(ParamGrid.Cells(k, r))) ParamGrid.Cells(k, r) = ParamGrid.Cells(k, r - 1);
            if (Empty(ParamGrid.Cells(RColECw, r))) ParamGrid.Cells(RColECw, r) = EditECwBis.Text();
        }
        if (r == ParamGrid.RowCount() - 1 && ParamGrid.RowCount() <= GrowRowsUpTo)
            ParamGrid.SetRowCount(ParamGrid.RowCount() + 1);
        if (!message.empty()) ui::ShowMessage(message);
    }
}

void TIrrigationMenu::ParamGridEdit(ui::Control&) {
    // Checked before compaction, for the same reason as in the event table: the cursor's row may
    // move.
    EditParamGrid();
    CompactRules();
}

void TIrrigationMenu::ClearPGridButtonClick(ui::Control&) {
    for (int r = 1; r < ParamGrid.RowCount(); ++r)
        EmptyRow(ParamGrid, r, 0);
    // Clearing ends with the default rule for day 1, so the table keeps a first rule.
    ResetRules();
}

void TIrrigationMenu::AssignECwBisButtonClick(ui::Control&) {
    for (int r = 1; r < ParamGrid.RowCount(); ++r)
        if (!Empty(ParamGrid.Cells(RColFrom, r))) ParamGrid.Cells(RColECw, r) = EditECwBis.Text();
}

void TIrrigationMenu::CriteriaButtonClick(ui::Control& sender) {
    // Button changes that arrive while filling_ is set are not taken as the user's choice.
    if (filling_) return;
    // The button pressed changes one criterion and the other keeps its value. Pressing the one in
    // force changes nothing, and the table stays as typed.
    int time = WorkIrriTimeCriterion;
    int depth = WorkIrriDepthCriterion;
    if (&sender == &RadioFixedTime) time = 0;
    if (&sender == &RadioDepletion) time = 1;
    if (&sender == &RadioRAW) time = 2;
    if (&sender == &RadioWaterBunds) time = 3;
    if (&sender == &RadioFC) depth = 0;
    if (&sender == &RadioFixedDepth) depth = 1;
    if (time == WorkIrriTimeCriterion && depth == WorkIrriDepthCriterion) return;
    // Must come before the criteria are assigned below, or the rules would be held under the wrong
    // ones.
    HoldRuleTable();
    if (time == 3 && WorkIrriTimeCriterion != 3) {
        // Kept for the way back. From depletion with field capacity, 1 and 0, the bunds force the
        // depth criterion to 1. Picking depletion again restores 0, while picking another time
        // criterion leaves the fixed depth.
        beforeBunds_ = {WorkIrriTimeCriterion, depth};
    } else if (WorkIrriTimeCriterion == 3 && time == beforeBunds_[0] && depth == WorkIrriDepthCriterion) {
        // The criterion picked back before the bunds gives back the depth criterion they set aside.
        depth = beforeBunds_[1];
    }
    WorkIrriTimeCriterion = time;
    if (time == 3 && depth != 1) {
        // Water standing between the bunds is topped up by a fixed depth, never "back to field capacity".
        depth = 1;
    }
    WorkIrriDepthCriterion = depth;
    ShowCriteriaButtons();
    // Runs after both criteria are set, as they are the key of the held tables and decide the
    // headings and the default rule.
    if (!GiveBackRuleTable()) FillRuleGrid(PressedMode());
}

bool TIrrigationMenu::CheckFirstRule() {
    auto number = [](const std::string& text) {
        // -1000 marks a blank or unreadable cell, and the tests below let through values from -999
        // up, so a 0 typed for time or depth counts as given.
        double v = -1000.0;
        if (Empty(text) || !rt::TryStrToFloat(rt::Trim(text), v)) return -1000.0;
        return v;
    };
    // Looks at row 1 alone, which is enough once CompactRules has put the earliest rule there. A
    // first rule starting on day 2 fails, since day 1 would have no rule.
    const bool ok = CellInt(ParamGrid.Cells(RColFrom, 1)) == 1 && !Empty(ParamGrid.Cells(RColFrom, 1)) &&
                    number(ParamGrid.Cells(RColTime, 1)) >= -999.0 &&
                    number(ParamGrid.Cells(RColDepth, 1)) >= -999.0;
    if (!ok)
        ui::ShowMessage(
            std::string(LangText(SErrorEN, SErrorFR)) + "\n" +
            LangText("Both parameters (When?) and (Depth?) should be specified for Day Number 1",
                     "Les deux paramètres (Quand?) et (Profondeur?) doivent être spécifiés pour le "
                     "premier jour"));
    return ok;
}
