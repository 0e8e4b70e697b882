/*
 * Turns the rows of a daily, 10-day or monthly climate series into dates, and lets the user edit,
 * extend, plot and save an ETo or rain series in a grid. ShowSeries reads the file and opens the
 * window; FormActivate then copies the record in use and fills the grid, which holds the edits
 * until they are saved. Cells show one decimal, so read_ keeps the values as read and CellValue
 * returns those for untouched cells. Leaving ends in WriteSeries, which puts the new series in
 * use, or in RestoreSeriesFromDisk. Charts are drawn on the plot window before it is shown.
 */
#include "climate/windows/SeriesEditor.h"

#include "climate/ClimateSeriesFiles.h"
#include "climate/windows/GraphClim.h"
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/FileSteps.h"
#include "core/RunDays.h"
#include "core/SeriesReaders.h"
#include "core/TempProcessing.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/ErrorTexts.h"
#include "dialogs/ValidatedInput.h"
#include "environment/ChangedOnDisk.h"
#include "environment/ClimateEnvironment.h"
#include "environment/SaveEdited.h"
#include "environment/windows/ChangedFileQuestions.h"
#include "environment/windows/EditorExit.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <utility>
#include <vector>

TPlotClimMenu* PlotClimMenu = nullptr;
TClimateMenu* ClimateMenu = nullptr;

namespace {

// Columns 0 to 3 hold the record number, the day or decade, the month and the year.
constexpr int ValueCol = 4;

// Month runs from 1 to 12. The table holds February without its leap day, which is added here.
int MonthLength(int Month, int Year) {
    return DaysInMonth[static_cast<size_t>(Month - 1)] + ((Month == 2 && IsLeapYear(Year)) ? 1 : 0);
}

// The last decade takes all days from 21 on, so the 31st still belongs to decade 3.
int DecadeOfDay(int Day) {
    return Day <= 10 ? 1 : (Day <= 20 ? 2 : 3);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Series grids
// ---------------------------------------------------------------------------------------------------

ClimGridDate ClimRecordDate(const rep_clim& Record, int Row) {
    // Row counts from 1, row 1 being the record at the start of the period. The dates are computed
    // from the start of the record alone, so the row need not exist in the grid yet.
    ClimGridDate d;
    switch (Record.SeriesKind) {
    case SeriesDaily: {
        const int first =
            DateToDayNumber(Record.PeriodStartDay, Record.PeriodStartMonth, Record.PeriodStartYear);
        DayNumberToDate(first - 1 + Row, d.Day, d.Month, d.Year);
        d.EndDay = d.Day;
        return d;
    }
    case SeriesDecadal: {
        // Index of the starting decade in its month, from 0: day 1 gives 10 / 10 - 1 = 0, day 11
        // gives 1 and day 21 gives 2. The clamp holds day 31, which would give 3, at 2.
        const int firstDecade =
            std::clamp(static_cast<int>(rt::Round((Record.PeriodStartDay + 9) / 10.0)) - 1, 0, 2);
        // Counts decades from the start of the first month. A series from 21 November has index 2
        // + 5 - 1 = 6 at row 5, hence two months on from November: decade 1 of January of the next
        // year, ending on the 10th.
        const int index = firstDecade + Row - 1;
        const int month0 = Record.PeriodStartMonth - 1 + index / 3;
        d.Month = month0 % 12 + 1;
        d.Year = Record.PeriodStartYear + month0 / 12;
        // For this kind Day is the number of the decade, 1 to 3; the calendar day is in EndDay.
        d.Day = index % 3 + 1;
        d.EndDay = d.Day == 1 ? 10 : (d.Day == 2 ? 20 : MonthLength(d.Month, d.Year));
        return d;
    }
    default: {
        // Months are counted from 0 so that division and remainder carry the year: from November,
        // row 3 gives 10 + 2 = 12, which is month 1 of the next year.
        const int month0 = Record.PeriodStartMonth - 1 + Row - 1;
        d.Month = month0 % 12 + 1;
        d.Year = Record.PeriodStartYear + month0 / 12;
        // A monthly record has no day to show; 0 also keeps the comparison of days in
        // ClimGridPeriodEnd equal from row to row.
        d.Day = 0;
        d.EndDay = MonthLength(d.Month, d.Year);
        return d;
    }
    }
}

// Day number of the last day the record covers, for a 10-day record of February the 28th or 29th.
int ClimRecordEndDayNumber(const rep_clim& Record, int Row) {
    const ClimGridDate d = ClimRecordDate(Record, Row);
    return DateToDayNumber(d.EndDay, d.Month, d.Year);
}

// The first column changes meaning with the kind of series, and its heading is emptied for monthly
// records. The French heading of the year comes from the caller.
void SetClimGridDateHeaders(ui::StringGrid& Grid, const rep_clim& Record, const std::string& YearHeaderFR) {
    Grid.Cells(0, 0) = LangText("Record", "Donnée");
    switch (Record.SeriesKind) {
    case SeriesDaily:
        Grid.Cells(1, 0) = LangText("Day", "Jour");
        break;
    case SeriesDecadal:
        Grid.Cells(1, 0) = LangText("Dec", "Déc");
        break;
    default:
        Grid.Cells(1, 0).clear();
        break;
    }
    Grid.Cells(2, 0) = LangText("     Month", "     Mois");
    Grid.Cells(3, 0) = Language == 1 ? YearHeaderFR : std::string(" Year");
}

// Writes the four date columns and leaves the value column alone, so it can be called without
// touching what was typed.
void WriteClimGridRowDate(ui::StringGrid& Grid, const rep_clim& Record, int Row) {
    const ClimGridDate d = ClimRecordDate(Record, Row);
    Grid.Cells(0, Row) = rt::FormatInt(Row, 6);
    Grid.Cells(1, Row) = Record.SeriesKind == SeriesMonthly ? std::string() : rt::FormatInt(d.Day, 4);
    Grid.Cells(2, Row) = "  " + MonthName(d.Month);
    Grid.Cells(3, Row) = WithoutYears(Record) ? std::string("  none") : rt::FormatInt(d.Year, 6);
}

// A series without years stands for one year and cannot run past 31 December, so the number of
// records to add is cut to those left in the year. A series with years gets the full count.
int CutAddCount(const rep_clim& Record, int LastDayNr, int Count) {
    if (!WithoutYears(Record)) return Count;
    int room = 0;
    int day = 0, month = 0, year = 0;
    switch (Record.SeriesKind) {
    case SeriesDaily:
        // Without years the day number is the day in the year: after day 360 five records are
        // left, even when ten are asked for.
        room = 365 - LastDayNr;
        break;
    case SeriesDecadal: {
        DayNumberToDate(LastDayNr, day, month, year);
        // Rounding gives the decade from its last day: 10, 20 and 28 to 31 become 1, 2 and 3.
        // After 20 November, 36 - (33 - 1) = 4 decades are left.
        const int decade = static_cast<int>(rt::Round(day / 10.0));
        room = 36 - (3 * month - (3 - decade));
        break;
    }
    default:
        DayNumberToDate(LastDayNr, day, month, year);
        room = 12 - month;
        break;
    }
    // Never negative, also when the series already reaches the end of the year.
    return std::max(0, std::min(Count, room));
}

// Returns the last row of the period that begins just after Row, so a caller starts with 0 and
// passes each result back in until it gets N. The result is larger than Row as long as Row is
// below N.
int ClimGridPeriodEnd(const rep_clim& Record, int N, int Row, int Period) {
    int r = Row + 1;
    if (r >= N) return N;
    // Without years there is no change of year to look for, and the rest of the series is one
    // period.
    if (Period == PeriodYear && WithoutYears(Record)) return N;
    while (r < N) {
        const ClimGridDate cur = ClimRecordDate(Record, r);
        const ClimGridDate next = ClimRecordDate(Record, r + 1);
        bool same = false;
        switch (Period) {
        case PeriodDecade:
            // The day must grow as well as stay in the same decade: the 10th to the 11th changes
            // decade, and the 31st to the 1st goes back.
            same = next.Day > cur.Day && DecadeOfDay(next.Day) == DecadeOfDay(cur.Day);
            break;
        case PeriodMonth:
            // A new month shows as a day, or a decade number, that goes back: 31 to 1, or 3 to 1.
            same = next.Day >= cur.Day;
            break;
        case PeriodYear:
            same = next.Year <= cur.Year;
            break;
        default:
            break;
        }
        if (!same) break;
        ++r;
    }
    return r;
}

// The one format of the value cells. ClimCellValueOf relies on it to recognise a cell that still
// shows the value read.
std::string ClimCellText(double Value) {
    return rt::FormatReal(Value, 10, 1);
}

// Keeps an empty cell, a record without a value, apart from a zero. Text that is no number counts
// as 0, so callers that must refuse it check with ClimCellHoldsNumber first.
std::optional<double> ClimCellValue(const std::string& Cell) {
    const std::string text = rt::Trim(Cell);
    if (text.empty()) return std::nullopt;
    double v = 0.0;
    if (!rt::TryStrToFloat(text, v)) v = 0.0;
    return v;
}

// Prevents the rounding of the display from reaching the file: a value read as 3.46 is shown as
// 3.5, and as long as the cell says 3.5 the result is 3.46. Any other text is parsed as typed.
std::optional<double> ClimCellValueOf(const std::string& Cell, const std::optional<double>& Read) {
    if (Read && rt::Trim(Cell) == rt::Trim(ClimCellText(*Read))) return Read;
    return ClimCellValue(Cell);
}

bool ClimCellHoldsNumber(ui::StringGrid& Grid, int Col, int Row) {
    return CellHoldsNumber(Grid, Col, Row,
                           [](bool) { ui::ShowMessage(ClimErrorText(SValueRangeEN, SValueRangeFR)); });
}

std::string ClimCellGivenBack(const ui::StringGrid& Grid, int Col, int Row) {
    // A value the program showed (not typed over) has nothing to go back to: the record is left without a
    // value.
    const std::string before = Grid.TextBeforeTyping(Col, Row);
    return before != Grid.Cells(Col, Row) ? before : std::string();
}

std::string ClimErrorText(const char* en, const char* fr) {
    return std::string(LangText(SErrorEN, SErrorFR)) + "\n" + LangText(en, fr);
}

// Wipes the chart of the plot window and hands out its canvas and size, so that the editors draw
// on a window that is not open yet.
ui::TCanvas& ClearClimChart(int& Width, int& Height) {
    ui::Image& chart = PlotClimMenu->ChartClim;
    ui::TCanvas& c = chart.Canvas;
    chart.Picture.Clear();
    Width = chart.Width;
    Height = chart.Height;
    c.Pen = {ui::clNavy, 1, ui::psSolid};
    c.Brush = {ui::clBtnFace, ui::bsSolid};
    c.Rectangle(0, 0, Width, Height);
    return c;
}

// ---------------------------------------------------------------------------------------------------
// Plot window
// ---------------------------------------------------------------------------------------------------

TPlotClimMenu::TPlotClimMenu() : ui::Form("PlotClimMenu") {
    SetBounds(0, 0, 600, 420);
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    ChartClim.SetBounds(10, 10, 570, 340);
    TmaxShape.SetBounds(10, 368, 16, 12);
    TmaxShape.Brush.Color = ui::clBlue;
    TmaxShape.Pen.Color = ui::clBlue;
    TmaxLabel.SetBounds(32, 367, 40, 13);
    TmaxLabel.SetCaption("Tmax");
    TminShape.SetBounds(90, 368, 16, 12);
    TminShape.Brush.Color = ui::clNavy;
    TminShape.Pen.Color = ui::clNavy;
    TminLabel.SetBounds(112, 367, 40, 13);
    TminLabel.SetCaption("Tmin");
    CloseButton.SetBounds(480, 360, 100, 30);
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    CloseButton.OnClick = [this](ui::Control& s) { CloseButtonClick(s); };
}

// Takes the caption and the Tmax and Tmin legend from ClimDataKind: 0 is ETo, 1 is rain and the
// rest is temperature, where the legend is for kind 2. The chart itself is left as it was drawn.
void TPlotClimMenu::FormActivate(ui::Control&) {
    const bool temperature = ClimDataKind == 2;
    TmaxShape.Visible = temperature;
    TminShape.Visible = temperature;
    TmaxLabel.Visible = temperature;
    TminLabel.Visible = temperature;
    switch (ClimDataKind) {
    case 0:
        SetCaption(LangText(" Plot ETo data", " Graphique des données d'ETo"));
        break;
    case 1:
        SetCaption(LangText(" Plot rain data", " Graphique des données de Précipitations"));
        break;
    default:
        SetCaption(LangText(" Plot temperature data", " Graphique des données de Températures"));
        break;
    }
    CloseButton.SetCaption(LangText("Close", "Fermer"));
}

void TPlotClimMenu::CloseButtonClick(ui::Control&) {
    Close();
}

// ---------------------------------------------------------------------------------------------------
// The ETo and rain editor
// ---------------------------------------------------------------------------------------------------

TClimateMenu::TClimateMenu() : ui::Form("ClimateMenu") {
    CloseWhenOpeningFails = true; // a file it cannot read leaves nothing to edit
    CloseBoxButton = &SaveButton; // the close box asks about unsaved edits as the exit button does
    SetBounds(0, 0, 640, 560);
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;

    FileNameLabel.SetBounds(12, 14, 80, 13);
    FileNameEdit.SetBounds(110, 10, 240, 24);
    FileNameEdit.Enabled = false;
    DescriptionLabel.SetBounds(12, 44, 80, 13);
    DescriptionEdit.SetBounds(110, 40, 515, 24);
    ClimTitelPanel.SetBounds(12, 74, 613, 26);
    LabelRec.SetBounds(12, 116, 80, 13);
    EditNumber.SetBounds(110, 112, 70, 24);
    EditNumber.Enabled = false;
    LabelmmPeriod.SetBounds(290, 116, 80, 13);

    ClimateGrid.SetBounds(12, 144, 360, 360);
    PlaceClimRecordControls(*this, 390, 1);
    EditSet.SetBounds(500, 226, 70, 24);
    LabelEC.SetBounds(390, 258, 120, 13);
    GraphButton.SetBounds(390, 290, 100, 28);
    PlotGroup.SetBounds(390, 324, 235, 132);
    CancelButton.SetBounds(390, 474, 100, 30);
    SaveButton.SetBounds(500, 474, 125, 30);

    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    OnClose = [this](ui::Control& s, ui::TCloseAction& a) { FormClose(s, a); };
    WireClimRecordControls(*this);
    ClimateGrid.OnDblClick = [this](ui::Control&) { CheckClimGridCell(); };
    EditSet.OnClick = [this](ui::Control& s) { EditSetClick(s); };
    EditSet.OnKeyDown = [this](ui::Control& s, int& k) { EditSetKeyDown(s, k); };
    EditSet.OnExit = [this](ui::Control& s) { EditSetExit(s); };
}

void TClimateMenu::SetClimateMenuCaptions() {
    SetClimRecordCaptions(*this);
}

void TClimateMenu::FormActivate(ui::Control&) {
    if (!newShowing_) return; // back from a dialog: keep what the user has typed
    newShowing_ = false;
    // While this is set CheckClimGridCell accepts everything, so filling the grid and moving its
    // selection below cannot raise a message on a half-filled cell.
    filling_ = true;
    // Until Save or Cancel clears it, closing the window in another way brings back the series
    // from disk.
    restoreOnClose_ = true;
    SetClimateMenuCaptions();
    if (IsRain()) {
        // The name, description and record are copied, so the series in use stays as it is while
        // the user edits.
        FileNameEdit.SetText(ShownFileName(RainFile));
        fullName_ = RainFileFull;
        description_ = RainDescription;
        record_ = RainRecord;
        SetCaption(
            LangText(" Display/Update Rainfall data", " Afficher/Editer des données de Précipitations"));
        ClimTitelPanel.SetCaption(LangText("Rain", "Précipitations"));
    } else {
        FileNameEdit.SetText(ShownFileName(EToFile));
        fullName_ = EToFileFull;
        description_ = EToDescription;
        record_ = EToRecord;
        SetCaption(LangText(" Display/Update ETo data", " Afficher/Editer des données d'ETo"));
        ClimTitelPanel.SetCaption("ETo");
    }
    DescriptionEdit.SetText(description_);
    // A series in use shows the records of the file the editor reads and their count, also one extended
    // by hand (a series being created shows the records it is given).
    if (readBeforeShowing_) record_.RecordCount = static_cast<int>(readBeforeShowing_->size());
    // The number of records in the grid, against which rows are tested from here on. It must be
    // set before the grid is loaded.
    ClimGridRowCount = record_.RecordCount;
    ShowRecordCount();

    // The unit of the values, in the label and the heading of the value column.
    std::string unit = LangText("mm/day", "mm/jour");
    std::string heading = LangText("   mm/day", "  mm/jour");
    // Rain is an amount per record, so its unit follows the kind of series; ETo stays in mm/day
    // whatever the record length.
    if (IsRain() && record_.SeriesKind == SeriesDecadal) {
        unit = LangText("mm/decade", "mm/décade");
        heading = unit;
    } else if (IsRain() && record_.SeriesKind == SeriesMonthly) {
        unit = LangText("mm/month", "mm/mois");
        heading = LangText(" mm/month", " mm/mois");
    }
    LabelmmPeriod.SetCaption(unit);
    SetClimGridDateHeaders(ClimateGrid, record_, " Année");
    ClimateGrid.Cells(ValueCol, 0) = heading;

    SetClimPeriodRadios(*this, record_);

    // Needs record_ and the row count set above, and gives lastDayNr_, on which the Add button
    // depends below.
    LoadClimFileIntoGrid();
    addCount_ = 1;
    AddBox.SetItemIndex(0);
    fillValue_ = 0.0;
    EditSet.SetText(rt::FormatReal(fillValue_, 7, 1));
    // A series without years that reaches day 365 is complete, and nothing can be added.
    AddButton.Enabled = !(WithoutYears(record_) && lastDayNr_ >= 365);
    ClimateGrid.SetCol(ValueCol);
    ClimateGrid.SetRow(1);
    curCol_ = ValueCol;
    curRow_ = 1;
    filling_ = false;
    SaveButton.SetFocus();
}

void TClimateMenu::ShowRecordCount() {
    ShowClimRecordCount(*this);
}

// Sizes the grid, writes the dates and values and notes the last day covered. The values are also
// kept in read_, the reference for telling untouched cells from typed ones.
void TClimateMenu::LoadClimFileIntoGrid() {
    const int n = ClimGridRowCount;
    // The heading plus the records, with at least one row below the heading even for an empty
    // series.
    ClimateGrid.SetRowCount(std::max(n + 1, 2));
    // Uses the values ShowSeries has read and empties them in the same step, so they serve one
    // filling only; without them the file is read here.
    read_ = readBeforeShowing_ ? *std::exchange(readBeforeShowing_, std::nullopt)
                               : LoadClimSeriesValues(fullName_, Series());
    const std::vector<std::optional<double>>& values = read_;
    for (int k = 1; k < ClimateGrid.RowCount(); ++k) {
        if (k > n) { // only for a series without records: the grid keeps one empty row
            for (int c = 0; c < ClimateGrid.ColCount(); ++c)
                ClimateGrid.Cells(c, k).clear();
            continue;
        }
        WriteClimGridRowDate(ClimateGrid, record_, k);
        const size_t i = static_cast<size_t>(k - 1);
        // A record that the file does not have, or has without a value, is left empty for the user
        // to fill.
        ClimateGrid.Cells(ValueCol, k) = (i < values.size() && values[i]) ? ClimCellText(*values[i]) : "";
    }
    lastDayNr_ = n > 0 ? ClimRecordEndDayNumber(record_, n) : ClimRecordEndDayNumber(record_, 1);
}

bool TClimateMenu::ClimValueWithinLimits(double Value) const {
    return ValueLimits().Holds(Value);
}

// Checks the current cell and returns whether it may be left. Cells outside the value column or
// the records pass. A refused value is replaced by what the cell held before typing, or emptied
// when it was not typed over.
bool TClimateMenu::CheckClimGridCell() {
    if (filling_) return true;
    curCol_ = ClimateGrid.Col();
    curRow_ = ClimateGrid.Row();
    if (curCol_ != ValueCol || curRow_ < 1 || curRow_ > ClimGridRowCount) return true;
    // Comes before the parsing, which would silently turn unreadable text into 0.
    if (!ClimCellHoldsNumber(ClimateGrid, curCol_, curRow_)) return false;
    std::string& cell = ClimateGrid.Cells(curCol_, curRow_);
    const std::optional<double> value = ClimCellValue(cell);
    // An empty cell may be left here; it is refused only when the series is saved.
    if (!value) return true;
    const auto refuse = [] { ui::ShowMessage(ClimErrorText(SValueRangeEN, SValueRangeFR)); };
    if (!ClimValueWithinLimits(*value) && CellBeyondLimitsGivenBack(ClimateGrid, curCol_, curRow_, refuse))
        return false;
    // Must be taken before the cell is rewritten below, because it compares the text before typing
    // with the text now in the cell.
    const std::string givenBack = ClimCellGivenBack(ClimateGrid, curCol_, curRow_);
    // Brings the typed value to the format of the cells, which also limits it to one decimal: 2.34
    // becomes 2.3, and 2.3 is what a later save reads.
    cell = ClimCellText(*value);
    if (ClimValueWithinLimits(*value)) return true;
    refuse();
    cell = givenBack;
    return false;
}

void TClimateMenu::ClimateGridKeyDown(ui::Control&, int& key) {
    curCol_ = ClimateGrid.Col();
    curRow_ = ClimateGrid.Row();
    // Delete empties the whole cell, but only in the value column of an existing record, so the
    // dates and the heading cannot be erased.
    if (key == ui::VK_DELETE && curCol_ == ValueCol && curRow_ >= 1 && curRow_ <= ClimGridRowCount)
        ClimateGrid.Cells(curCol_, curRow_).clear();
    else if (key == ui::VK_RETURN)
        CheckClimGridCell();
}

void TClimateMenu::ClimateGridSelectCell(ui::Control&, int, int, bool& canSelect) {
    canSelect = CheckClimGridCell(); // a refused value keeps the current cell on it
}

void TClimateMenu::ClimateGridExit(ui::Control&) {
    CheckClimGridCell();
}

void TClimateMenu::EditSetClick(ui::Control&) {
    EditSet.SelectAll();
}

void TClimateMenu::EditSetKeyDown(ui::Control&, int& key) {
    if (key == ui::VK_RETURN) ReadFillValue();
}

void TClimateMenu::EditSetExit(ui::Control&) {
    ReadFillValue();
}

// Keeps the value with which SetButtonClick fills empty cells. Text that is no number counts as 0.
void TClimateMenu::ReadFillValue() {
    double value = 0.0;
    if (!rt::TryStrToFloat(rt::Trim(EditSet.Text()), value)) value = 0.0;
    // Held to the limits of a cell, so that a fill never writes a record the series' readers refuse.
    MinimumReal = ValueLimits().Low;
    MaximumReal = ValueLimits().High;
    FieldWidth = 7;
    FieldDecimals = 1;
    CheckRealRange(value, 7, 1, MinimumReal, MaximumReal, EditSet);
    fillValue_ = value;
}

// Fills only the records without a value; a 0.0 is a value and stays.
void TClimateMenu::SetButtonClick(ui::Control&) {
    for (int row = 1; row <= ClimGridRowCount; ++row)
        if (!ClimCellValue(ClimateGrid.Cells(ValueCol, row)))
            ClimateGrid.Cells(ValueCol, row) = ClimCellText(fillValue_);
}

void TClimateMenu::AddBoxChange(ui::Control&) {
    // The first item adds one record, so the count is the index plus one.
    addCount_ = AddBox.ItemIndex() + 1;
}

void TClimateMenu::AddButtonClick(ui::Control&) {
    AddClimGridRecords(*this, record_, lastDayNr_, addCount_);
}

void TClimateMenu::RemoveButtonClick(ui::Control&) {
    RemoveClimGridRecord(*this, record_, lastDayNr_);
}

int TClimateMenu::CheckedPeriod() const {
    return CheckedClimPeriod(*this);
}

void TClimateMenu::GraphButtonClick(ui::Control&) {
    OpenPlotClimMenu(CheckedPeriod(), record_.SeriesKind,
                     [this](int Period, bool ByPeriod) { PlotClimGridData(Period, ByPeriod); });
}

// Plots the cells as they stand, saved or not. ByPeriod groups the records into decades, months or
// years first; otherwise each record is a bar of its own. The bars are collected before drawing
// because the axis depends on the largest of them.
void TClimateMenu::PlotClimGridData(int Period, bool ByPeriod) {
    // Row is the last record the bar covers; the bar begins where the previous one ends.
    struct Bar {
        int Row;
        std::optional<double> Value;
    };
    const int n = ClimGridRowCount;
    std::vector<Bar> bars;
    if (!ByPeriod) {
        for (int row = 1; row <= n; ++row)
            bars.push_back({row, ClimCellValue(ClimateGrid.Cells(ValueCol, row))});
    } else {
        int row = 0;
        while (row < n) {
            // Here row is the last record already handled, so the period runs from row + 1 to
            // last.
            const int last = ClimGridPeriodEnd(record_, n, row, Period);
            double sum = 0.0;
            int filled = 0;
            for (int r = row + 1; r <= last; ++r)
                if (const auto v = ClimCellValue(ClimateGrid.Cells(ValueCol, r))) {
                    sum += *v;
                    ++filled;
                }
            // A period without any value draws no bar (and its mean is not divided by zero).
            std::optional<double> value;
            // Rain adds up to the amount of the period, while ETo stays a daily rate and is
            // averaged over the records with a value. Ten days of 2 mm give 20 mm/decade of rain
            // but an ETo of 2 mm/day.
            if (filled > 0) value = IsRain() ? sum : sum / filled;
            bars.push_back({last, value});
            row = last;
        }
    }
    double largest = 0.0;
    for (const Bar& b : bars)
        if (b.Value) largest = std::max(largest, *b.Value);
    const double axis = ClimAxisMaximum(largest);

    int w = 0, h = 0;
    ui::TCanvas& c = ClearClimChart(w, h);
    c.Font.Style = 0;
    std::vector<ClimAxisLabel> labels;
    // Four labels at the fifths of the axis, from the bottom up: with an axis of 50 the first
    // reads 10 mm and stands at 0.8 of the height. Below 10 one decimal is shown, as whole numbers
    // would be too coarse.
    for (int i = 1; i <= 4; ++i)
        labels.push_back({static_cast<int>(rt::Round((1.0 - i / 5.0) * h)),
                          rt::Trim(rt::FormatReal(i / 5.0 * axis, 0, axis >= 10.0 ? 0 : 1)) + " mm"});
    // The labels are made before the bars since their width decides where the plot begins.
    const int plotLeft = ClimLabelMargin(c, labels);
    FrameClimPlot(PlotClimMenu->ChartClim, plotLeft);
    int left = plotLeft;
    for (const Bar& b : bars) {
        // The edge follows the share of records covered, so longer periods get wider bars: one
        // that ends at record 10 of 30 ends at a third of the plot.
        const int right =
            n > 0 ? plotLeft + static_cast<int>(rt::Round(static_cast<double>(b.Row) / n * (w - plotLeft)))
                  : w;
        if (b.Value) {
            c.Pen = {ui::clNavy, 1, ui::psSolid};
            c.Brush = {ui::clBlue, ui::bsSolid};
            c.Rectangle(left, static_cast<int>(rt::Round((1.0 - *b.Value / axis) * h)), right, h);
        }
        // Moves on also when no bar was drawn, which leaves a gap of the right width for a period
        // without values.
        left = right;
    }
    // The dotted lines come after the bars so that they stay visible across them.
    for (const ClimAxisLabel& l : labels) {
        c.Pen = {ui::clBlack, 1, ui::psDot};
        c.MoveTo(plotLeft, l.Y);
        c.LineTo(w, l.Y);
    }
    DrawClimAxisLabels(PlotClimMenu->ChartClim, plotLeft, labels);
    // For ETo this unit holds for every period, as its bars are daily means; only rain takes the
    // unit of the period.
    std::string unit = LangText("mm/day", "mm/jour");
    if (IsRain()) {
        switch (Period) {
        case PeriodDecade:
            unit = LangText("mm/decade", "mm/décade");
            break;
        case PeriodMonth:
            unit = LangText("mm/month", "mm/mois");
            break;
        case PeriodYear:
            unit = LangText("mm/year", "mm/année");
            break;
        default:
            break;
        }
    }
    c.Font.Color = ui::clRed;
    c.TextOut(plotLeft + static_cast<int>(rt::Round(0.02 * (w - plotLeft))),
              static_cast<int>(rt::Round(0.03 * h)), unit);
}

std::optional<double> TClimateMenu::CellValue(int Row) const {
    // Rows count from 1 and read_ from 0. A row beyond what was read has no original value, and
    // its cell is parsed as it is.
    const size_t i = static_cast<size_t>(Row - 1);
    return ClimCellValueOf(ClimateGrid.Cells(ValueCol, Row), i < read_.size() ? read_[i] : std::nullopt);
}

// Tells whether leaving has something to save. It reads the file again and compares with that,
// after the cheap tests on the count and the description.
bool TClimateMenu::SeriesChanged() {
    if (ClimGridRowCount != record_.RecordCount || DescriptionEdit.Text() != description_) return true;
    const std::vector<std::optional<double>> onDisk = LoadClimSeriesValues(fullName_, Series());
    for (int row = 1; row <= ClimGridRowCount; ++row) {
        const size_t i = static_cast<size_t>(row - 1);
        // A record missing from the file, or without a value there, counts as a change even when
        // untouched.
        if (i >= onDisk.size() || !onDisk[i]) return true;
        // A record emptied differs from the file, whatever its value there.
        const std::optional<double> shown = CellValue(row);
        // Exact comparison works because CellValue returns the value as read for an untouched
        // cell; comparing the rounded 3.5 with 3.46 would report a change nobody made.
        if (!shown || *onDisk[i] != *shown) return true;
    }
    return false;
}

// Saves the grid as the series in use and returns false when that is refused, with the reason
// shown. The steps are handed to SaveEditedFileAsked as functions.
bool TClimateMenu::WriteSeries() {
    std::vector<double> values;
    // The 0.0 for an empty cell is not met through SaveButtonClick, which refuses a series with
    // empty records before calling this.
    for (int row = 1; row <= ClimGridRowCount; ++row)
        values.push_back(CellValue(row).value_or(0.0));
    // Works on a copy, so record_ still describes the former series when the save is refused.
    rep_clim record = record_;
    record.RecordCount = ClimGridRowCount;
    const std::string description = DescriptionEdit.Text();
    const bool rain = IsRain();
    EditorSave save;
    save.FullName = fullName_;
    // Writes to the path it is given rather than to fullName_, then puts the completed record and
    // the description in use.
    save.Write = [&](const std::string& Path) {
        SaveClimSeriesFile(Path, Series(), description, record, values, SeriesRulerLength,
                           SeriesDecimals::KeepDecimals);
        CompleteClimRecord(record);
        (rain ? RainRecord : EToRecord) = record;
        (rain ? RainDescription : EToDescription) = description;
    };
    // The records returned are not used; the point is to run the series' own reader over the file
    // just written.
    save.ReadBack = [rain](const std::string& Path) {
        ReadSeriesRecords(Path, rain ? SeriesValues::Rain : SeriesValues::ETo);
    };
    // The series is in use: the climate as the loader gives it with the series saved. A series that moves a
    // crop in degree-days where its temperatures cannot time it, or leaves days the loader would refuse (a
    // series cut before the crop's end), is refused, the file as it was.
    save.Take = [] { return TakeSeriesEditedInUse(); };
    if (const EnvironmentResult refused = SaveEditedFileAsked(save)) {
        ShowRefusal(*refused);
        return false;
    }
    // From now on the saved record is the one SeriesChanged compares the row count with.
    record_ = record;
    return true;
}

// Shown is a record in use, passed by reference and replaced by what the file says. Only a real
// difference makes the program take the series anew.
void GiveBackSeriesFromDisk(const std::string& FullName, rep_clim& Shown) {
    std::string description;
    rep_clim onDisk;
    LoadClimateHeader(FullName, description, onDisk);
    // The texts of the period are copied over so that the comparison below rests on the other
    // fields alone.
    rep_clim sameTexts = onDisk;
    sameTexts.PeriodStartText = Shown.PeriodStartText;
    sameTexts.PeriodEndText = Shown.PeriodEndText;
    // The series left as it was on disk changes no period: fitting the crop and the simulation period
    // again would pull the end of a period set apart from the crop back to the crop's maturity.
    if (sameTexts == Shown) {
        Shown = onDisk;
        return;
    }
    const rep_clim before = Shown;
    // The record is put in place before the call, which has no argument to receive it; the copy in
    // before undoes this when the series is refused.
    Shown = onDisk;
    if (const EnvironmentResult refused = TakeSeriesEditedInUse()) {
        Shown = before;
        ShowRefusal(*refused);
    }
}

void TClimateMenu::RestoreSeriesFromDisk() {
    GiveBackSeriesFromDisk(fullName_, IsRain() ? RainRecord : EToRecord);
}

void TClimateMenu::SaveButtonClick(ui::Control&) {
    // The question first: a record left empty is refused by the save on Yes, and No leaves it.
    const EditorExitStep exit{SaveTarget::SeriesRecord, SeriesChanged(),
                              [this] {
                                  // Every record needs a value, and a series without records is
                                  // not complete either.
                                  bool complete = ClimGridRowCount > 0;
                                  for (int row = 1; row <= ClimGridRowCount && complete; ++row)
                                      complete = ClimCellValue(ClimateGrid.Cells(ValueCol, row)).has_value();
                                  if (!complete) {
                                      ui::ShowMessage(ClimErrorText(SMissingDataEN, SMissingDataFR));
                                      return false;
                                  }
                                  return WriteSeries();
                              },
                              [this] { RestoreSeriesFromDisk(); }};
    // On Stay the window remains open with restoreOnClose_ still set, so a later close is handled
    // as before.
    if (LeaveEditor(exit) == EditorLeaving::Stay) return;
    // The series was saved or given back by the step above, so FormClose must not read it back
    // again.
    restoreOnClose_ = false;
    ModalResult = ui::mrOk;
}

// Clears the flag first, so that the series is given back once, here, and not again by FormClose.
void TClimateMenu::CancelButtonClick(ui::Control&) {
    restoreOnClose_ = false;
    RestoreSeriesFromDisk();
    ModalResult = ui::mrCancel;
}

// Catches a closing that came through neither Save nor Cancel.
void TClimateMenu::FormClose(ui::Control&, ui::TCloseAction&) {
    if (!restoreOnClose_) return;
    restoreOnClose_ = false;
    RestoreSeriesFromDisk();
}

// Shows the editor for one kind of series and returns when it is closed. ClimDataKind comes first,
// as the plot window also takes its captions from it.
void TClimateMenu::ShowSeries(int Kind) {
    ClimDataKind = Kind;
    // The editor opens on what the disk holds: its series changed since it was read is chosen again, and
    // one gone or that can no longer be read is refused, naming it.
    RaiseIfRefused(ReadAgainIfChanged(IsRain() ? "PLU" : "ETo"));
    // Read before the window opens; this one reading gives FormActivate the record count and the
    // grid its values.
    readBeforeShowing_ = LoadClimSeriesValues(IsRain() ? RainFileFull : EToFileFull, Series());
    ShowModal();
    // Normally emptied by the loading already; this makes sure that values left over cannot end up
    // in the next showing.
    readBeforeShowing_.reset();
}

void OpenClimateSeriesEditor(int Kind) {
    ClimateMenu->ShowSeries(Kind);
}

// Draws first, because ShowModal returns only after the user has closed the plot. Period is
// compared directly with the kind of series, so both sets of constants must keep the same
// numbering: monthly records plotted by month are not grouped.
void OpenPlotClimMenu(int Period, int SeriesKind,
                      const std::function<void(int Period, bool ByPeriod)>& draw) {
    draw(Period, Period != SeriesKind);
    if (PlotClimMenu) PlotClimMenu->ShowModal();
}
