/*
 * Validates and tidies two grids that hold days, one a schedule and one a list of rules. A cell
 * check parses the text, lets the shared cell helpers end the check, then clamps the number,
 * rewrites the cell with its date and may append an empty row. An order function compacts the
 * filled rows, sorts them by day and drops repeats, in that order, since the later steps take rows
 * 1..count as filled. The grid cells are the sole state: days are parsed from their text again at
 * each comparison.
 */
#include "management/windows/CuttingsGrids.h"

#include "core/Global.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace cuttings_grid {

namespace {

// A grid row is added on a checked last row only while the grid stays this small.
constexpr int MaxRowsForAutoAdd = 98;

// Blank, unreadable or non-finite text gives Fallback. The clamp keeps the result well inside the
// int range, so the rounding in KeyDay can be cast without overflow.
double CellNumber(const std::string& text, double Fallback) {
    double v = 0.0;
    if (!rt::TryStrToFloat(WithoutBlanks(text), v) || !std::isfinite(v)) return Fallback;
    return std::clamp(v, -1.0e9, 1.0e9);
}

void ShowRangeError(const ui::StringGrid& Grid, int Col, const std::string& Text) {
    ui::ShowMessage(std::string(LangText("ERROR:", "ERREUR:")) + "\n" +
                    NamedMessage(ColumnHeading(Grid, Col), Text));
}

std::string SmallerText(const std::string& Limit, bool Spaced) {
    return std::string(
               LangText("value is smaller than Minimum (=", "la valeur est plus petite que le minimum (=")) +
           (Spaced ? " " : "") + Limit + ")";
}

std::string LargerText(const std::string& Limit) {
    return std::string(
               LangText("value is larger than Maximum (=", "la valeur est plus grande que le maximum (=")) +
           Limit + ")";
}

// Row 0 is the heading, so the index of the new last row is also its event number.
void AddRow(ui::StringGrid& Grid, bool Numbered) {
    Grid.SetRowCount(Grid.RowCount() + 1);
    const int r = Grid.RowCount() - 1;
    for (int c = 0; c < Grid.ColCount(); ++c)
        Grid.Cells(c, r).clear();
    if (Numbered) Grid.Cells(0, r) = rt::FormatInt(r, 6);
}

// An empty key reads as day 0, which would sort ahead of the real days; callers therefore compact
// first.
int KeyDay(const ui::StringGrid& Grid, int Col, int Row) {
    return static_cast<int>(rt::Round(CellNumber(Grid.Cells(Col, Row), 0.0)));
}

// Moves the filled rows (by the key column) up over the empty ones, in their order; Cols are the
// columns that move. The cells under the filled rows are emptied.
int Compact(ui::StringGrid& Grid, int KeyCol, std::initializer_list<int> Cols) {
    int filled = 0;
    for (int r = 1; r < Grid.RowCount(); ++r) {
        if (rt::Trim(Grid.Cells(KeyCol, r)).empty()) continue;
        ++filled;
        // filled never passes r, so a copy upward cannot overwrite a row still to be read. Days 5,
        // empty, 8 in rows 1 to 3 become 5, 8, and row 3 is then cleared.
        if (r != filled)
            for (int c : Cols)
                Grid.Cells(c, filled) = Grid.Cells(c, r);
    }
    for (int r = filled + 1; r < Grid.RowCount(); ++r)
        for (int c : Cols)
            Grid.Cells(c, r).clear();
    return filled;
}

void SwapRows(ui::StringGrid& Grid, int A, int B, std::initializer_list<int> Cols) {
    for (int c : Cols)
        std::swap(Grid.Cells(c, A), Grid.Cells(c, B));
}

// One pass up and one pass down: each check changes at most one entry of an ordered list, and the two
// passes put that one back in its place.
void TwoPassSort(ui::StringGrid& Grid, int Count, int KeyCol, std::initializer_list<int> Cols) {
    // Days 10, 20, 30, 5 come right in this pass: 5 swaps upward past 30, 20 and 10. Equal days
    // are not swapped.
    for (int r = Count; r >= 2; --r)
        if (KeyDay(Grid, KeyCol, r - 1) > KeyDay(Grid, KeyCol, r)) SwapRows(Grid, r - 1, r, Cols);
    // This pass carries a day that is too large downward: 40, 10, 20 is 10, 40, 20 after the first
    // pass and 10, 20, 40 after this one.
    for (int r = 1; r <= Count - 1; ++r)
        if (KeyDay(Grid, KeyCol, r + 1) < KeyDay(Grid, KeyCol, r)) SwapRows(Grid, r, r + 1, Cols);
}

// Drops a row whose day repeats the one above, until no neighbours share a day.
int DropRepeats(ui::StringGrid& Grid, int Count, int KeyCol, std::initializer_list<int> Cols) {
    for (int r = 2; r <= Count;) {
        if (KeyDay(Grid, KeyCol, r) == KeyDay(Grid, KeyCol, r - 1)) {
            for (int c : Cols)
                Grid.Cells(c, r).clear();
            // The key column must be among Cols, for Compact closes the gap because the key is now
            // empty. r stays put since the next row has moved into it and needs the same test.
            Count = Compact(Grid, KeyCol, Cols);
        } else {
            ++r;
        }
    }
    return Count;
}

} // namespace

int CompactSchedule(ui::StringGrid& Grid) {
    // Column 0 stays behind: event numbers belong to the row position, not to the day.
    return Compact(Grid, 2, {1, 2});
}

void CheckScheduleCell(ui::StringGrid& Grid, int Col, int Row, int MaxDay, const DateText& DateOf) {
    if (Row >= 1 && Row < Grid.RowCount() && Col == 2 &&
        !CellHoldsNumber(Grid, Col, Row, [&Grid, Col, MaxDay](bool TooLarge) {
            ShowRangeError(Grid, Col, TooLarge ? LargerText(rt::FormatInt(MaxDay)) : SmallerText("1", true));
        }))
        return;
    if (Row >= 1 && Row < Grid.RowCount() && Col == 2 && !rt::Trim(Grid.Cells(Col, Row)).empty()) {
        // The cell keeps a whole day: that day, not the number typed, is what the limits hold.
        double day = rt::AsShown(CellNumber(Grid.Cells(Col, Row), 1.0), 0);
        if ((day < 1 || day > MaxDay) && CellBeyondLimitsGivenBack(Grid, Col, Row, [&] {
                ShowRangeError(Grid, Col,
                               day < 1 ? SmallerText("1", true) : LargerText(rt::FormatInt(MaxDay)));
            }))
            return;
        // An out-of-range day gets here when the helper above did not end the check: with MaxDay
        // 365, 400 becomes 365 and the user is told.
        if (day < 1) {
            day = 1;
            ShowRangeError(Grid, Col, SmallerText("1", true));
        } else if (day > MaxDay) {
            day = MaxDay;
            ShowRangeError(Grid, Col, LargerText(rt::FormatInt(MaxDay)));
        }
        const int d = static_cast<int>(rt::Round(day));
        Grid.Cells(2, Row) = rt::FormatInt(d, 10);
        Grid.Cells(1, Row) = DateOf(d);
        // Growth by typing stops at 99 rows with the heading, that is 98 entries.
        if (Row == Grid.RowCount() - 1 && Grid.RowCount() <= MaxRowsForAutoAdd) AddRow(Grid, true);
    }
}

void OrderSchedule(ui::StringGrid& Grid) {
    const int count = CompactSchedule(Grid);
    if (count >= 2) {
        TwoPassSort(Grid, count, 2, {1, 2});
        DropRepeats(Grid, count, 2, {1, 2});
    }
}

void AddScheduleRows(ui::StringGrid& Grid, int Count, ui::Button& AddButton, ui::ComboBox& ComboBoxAdd) {
    int rows = Grid.RowCount() - 1;
    // The inner max keeps the upper bound at 0 or more, as std::clamp needs. With 95 entries and
    // Count 10, five rows are added.
    Count = std::clamp(Count, 0, std::max(MaxScheduleEntries - rows, 0));
    for (int i = 0; i < Count; ++i)
        AddRow(Grid, true);
    rows = Grid.RowCount() - 1;
    const int room = MaxScheduleEntries - rows;
    if (room <= 0) {
        AddButton.Enabled = false;
        ComboBoxAdd.SetItemIndex(0);
    } else {
        AddButton.Enabled = true;
        // Item index i stands for i + 1 rows: with room for 3, a choice of 10 (index 9) falls back
        // to index 2.
        if (room < ComboBoxAdd.ItemIndex() + 1) ComboBoxAdd.SetItemIndex(room - 1);
    }
}

double RuleMaximum(int Criterion) {
    // An interval in degree-days must admit the default first rule (300).
    return Criterion == 1 ? 100.0 : Criterion == 2 ? 3000.0 : 1000.0;
}

int CompactRules(ui::StringGrid& Grid) {
    return Compact(Grid, 1, {0, 1, 2});
}

void CheckRuleCell(ui::StringGrid& Grid, int Col, int Row, int Criterion, int CycleLength,
                   const DateText& DateOf) {
    // Interval criteria 1 and 2 take whole values from 1; the mass criteria take three decimals,
    // hence their lower limit 0.001, the smallest step that three decimals can show.
    const int decimals = Criterion >= 3 ? 3 : 0;
    const int limitDecimals = Col == 2 ? decimals : 0;
    const double lo = Col == 1 ? 1.0 : Criterion <= 2 ? 1.0 : 0.001;
    // A cycle length below 1 still admits day 1, so hi never falls under lo.
    const double hi = Col == 1 ? std::max(CycleLength, 1) : RuleMaximum(Criterion);
    if (Row >= 1 && Row < Grid.RowCount() && (Col == 1 || Col == 2) &&
        !CellHoldsNumber(Grid, Col, Row, [&](bool TooLarge) {
            ShowRangeError(Grid, Col,
                           TooLarge ? LargerText(rt::Trim(rt::FormatReal(hi, 1, limitDecimals)))
                                    : SmallerText(rt::Trim(rt::FormatReal(lo, 1, limitDecimals)), false));
        }))
        return;
    if (Row >= 1 && Row < Grid.RowCount() && (Col == 1 || Col == 2) &&
        !rt::Trim(Grid.Cells(Col, Row)).empty()) {
        const double fallback = Col == 1         ? 1.0
                                : Criterion == 1 ? 30.0
                                : Criterion == 2 ? 300.0
                                : Criterion == 5 ? 2.0
                                                 : 1.0;
        double v = CellNumber(Grid.Cells(Col, Row), fallback);
        if ((v < lo || v > hi) && CellBeyondLimitsGivenBack(Grid, Col, Row, [&] {
                ShowRangeError(Grid, Col,
                               v < lo ? SmallerText(rt::Trim(rt::FormatReal(lo, 1, limitDecimals)), false)
                                      : LargerText(rt::Trim(rt::FormatReal(hi, 1, limitDecimals))));
            }))
            return;
        if (v < lo) {
            v = lo;
            ShowRangeError(Grid, Col, SmallerText(rt::Trim(rt::FormatReal(lo, 1, limitDecimals)), false));
        } else if (v > hi) {
            v = hi;
            ShowRangeError(Grid, Col, LargerText(rt::Trim(rt::FormatReal(hi, 1, limitDecimals))));
        }
        if (Col == 1) {
            const int d = static_cast<int>(rt::Round(v));
            Grid.Cells(1, Row) = rt::FormatInt(d, 10);
            Grid.Cells(0, Row) = DateOf(d);
        } else {
            Grid.Cells(2, Row) = rt::FormatReal(v, 15, decimals);
        }
        // Column 0 holds a date here, so the new row gets no number.
        if (Row == Grid.RowCount() - 1 && Grid.RowCount() <= MaxRowsForAutoAdd) AddRow(Grid, false);
    }
}

void OrderRules(ui::StringGrid& Grid) {
    const int count = CompactRules(Grid);
    if (count >= 2) {
        TwoPassSort(Grid, count, 1, {0, 1, 2});
        // Must run before DropRepeats, which clears the lower row: day 30 without a value above
        // day 30 with 2.5 ends as one row, 30 with 2.5.
        for (int r = 1; r < count; ++r)
            if (KeyDay(Grid, 1, r) == KeyDay(Grid, 1, r + 1) && rt::Trim(Grid.Cells(2, r)).empty())
                Grid.Cells(2, r) = Grid.Cells(2, r + 1);
        DropRepeats(Grid, count, 1, {0, 1, 2});
    }
}

} // namespace cuttings_grid
