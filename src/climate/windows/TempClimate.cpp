/*
 * Lets the user edit a series of minimum and maximum temperatures in a modal grid. ShowSeries
 * reads the records before the window opens; the first activation copies the name, description and
 * record of the series into the form and fills the grid, whose text is the working copy from then
 * on. A typed value is checked when its cell is left, but the fill button writes without that
 * check, so a save tests the rows again. Saving builds records from the cells, writes them and
 * then updates the shared temperature globals, while cancelling goes back to the file. The chart
 * is drawn from the grid, unsaved edits included.
 */
#include "climate/windows/TempClimate.h"

#include "climate/ClimateSeriesFiles.h"
#include "climate/windows/GraphClim.h"
#include "climate/windows/SeriesEditor.h"
#include "core/ClimateFile.h"
#include "core/FieldLimits.h"
#include "core/FileSteps.h"
#include "core/Global.h"
#include "core/RunDays.h"
#include "core/SeriesReaders.h"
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
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

// Null until the forms are created, which must happen before OpenTemperatureSeriesEditor is
// called, since that goes straight through this pointer.
TClimateTmpMenu* ClimateTmpMenu = nullptr;

namespace {

// The value columns follow the date columns 1 to 3, which RefuseTminAboveTmax reads to name a
// record. Code that tests for a column at or after TminCol relies on the two values coming last.
constexpr int TminCol = 4;
constexpr int TmaxCol = 5;

} // namespace

TClimateTmpMenu::TClimateTmpMenu() : ui::Form("ClimateTmpMenu") {
    CloseBoxButton = &SaveButton; // the close box asks about unsaved edits as the exit button does
    SetBounds(0, 0, 720, 560);
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;

    FileNameLabel.SetBounds(12, 14, 80, 13);
    FileNameEdit.SetBounds(110, 10, 240, 24);
    FileNameEdit.Enabled = false;
    DescriptionLabel.SetBounds(12, 44, 80, 13);
    DescriptionEdit.SetBounds(110, 40, 595, 24);
    LabelRec.SetBounds(12, 80, 80, 13);
    EditNumber.SetBounds(110, 76, 70, 24);
    EditNumber.Enabled = false;
    // The panels stand above the two value columns of the grid.
    TminPanel.SetBounds(12 + 236, 114, 90, 26);
    // The 12 is the left edge of the grid, and 326 - 236 = 90 is the width of a panel, so the two
    // panels adjoin without a gap.
    TmaxPanel.SetBounds(12 + 326, 114, 90, 26);

    ClimateGrid.SetBounds(12, 144, 450, 360);
    PlaceClimRecordControls(*this, 480, 2);
    LabelEC.SetBounds(590, 231, 120, 13);
    LabelSetTmin.SetBounds(480, 266, 40, 13);
    EditSetTmin.SetBounds(520, 262, 70, 24);
    LabelSetTmax.SetBounds(600, 266, 40, 13);
    EditSetTmax.SetBounds(640, 262, 70, 24);
    GraphButton.SetBounds(480, 300, 100, 28);
    PlotGroup.SetBounds(480, 334, 230, 132);
    CancelButton.SetBounds(480, 474, 100, 30);
    SaveButton.SetBounds(590, 474, 120, 30);

    // Activation also happens when a message box closes. Only a real showing sets this flag, and
    // FormActivate clears it, so the grid is filled once per showing.
    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    WireClimRecordControls(*this);
    ClimateGrid.OnDblClick = [this](ui::Control&) { CheckTemperatureGridCell(); };
    EditSetTmin.OnClick = [this](ui::Control& s) { EditSetTminClick(s); };
    EditSetTmax.OnClick = [this](ui::Control& s) { EditSetTmaxClick(s); };
    EditSetTmin.OnKeyDown = [this](ui::Control& s, int& k) { EditSetTminKeyDown(s, k); };
    EditSetTmax.OnKeyDown = [this](ui::Control& s, int& k) { EditSetTmaxKeyDown(s, k); };
    EditSetTmin.OnExit = [this](ui::Control& s) { EditSetTminExit(s); };
    EditSetTmax.OnExit = [this](ui::Control& s) { EditSetTmaxExit(s); };
}

void TClimateTmpMenu::SetClimateTmpMenuCaptions() {
    SetCaption(LangText(" Display/Update Temperature data", " Afficher/Editer des données de Température"));
    SetClimRecordCaptions(*this);
    TminPanel.SetCaption("Tminimum");
    TmaxPanel.SetCaption("Tmaximum");
    LabelSetTmin.SetCaption("Tmin");
    LabelSetTmax.SetCaption("Tmax");
}

void TClimateTmpMenu::FormActivate(ui::Control&) {
    if (!newShowing_) return; // back from a dialog: keep what the user has typed
    newShowing_ = false;
    // While this is set CheckTemperatureGridCell accepts whatever it finds, so that filling the
    // grid and moving its current cell below cannot bring up a refusal.
    filling_ = true;
    SetClimateTmpMenuCaptions();
    FileNameEdit.SetText(ShownFileName(TemperatureFile));
    // These copies are what SeriesChanged and SaveTemperatureFile work from. The globals they come
    // from are not touched by edits in the window.
    fullName_ = TemperatureFileFull;
    description_ = TemperatureDescription;
    record_ = TemperatureRecord;
    DescriptionEdit.SetText(description_);
    // A series in use shows the records of the file the editor reads and their count, also one extended
    // by hand (a series being created shows the records it is given).
    if (readBeforeShowing_) record_.RecordCount = static_cast<int>(readBeforeShowing_->size());
    // Starts equal to record_.RecordCount. SeriesChanged takes a difference between the two as an
    // edit, so record_ has to keep the count the window opened with until a save succeeds.
    ClimGridRowCount = record_.RecordCount;
    ShowRecordCount();
    SetClimGridDateHeaders(ClimateGrid, record_, "Année");
    ClimateGrid.Cells(TminCol, 0) = "   ° (Celsius)";
    ClimateGrid.Cells(TmaxCol, 0) = "   ° (Celsius)";

    SetClimPeriodRadios(*this, record_);

    // Has to come after the row count is set, which sizes the grid, and before AddButton is
    // enabled or not, which depends on the lastDayNr_ worked out here.
    LoadTemperatureFileIntoGrid();
    addCount_ = 1;
    AddBox.SetItemIndex(0);
    fillTmin_ = 10.0;
    fillTmax_ = 20.0;
    EditSetTmin.SetText(rt::FormatReal(fillTmin_, 7, 1));
    EditSetTmax.SetText(rt::FormatReal(fillTmax_, 7, 1));
    // A series without years covers one year at most: once its last record ends on day 365 there
    // is no day left for another.
    AddButton.Enabled = !(WithoutYears(record_) && lastDayNr_ >= 365);
    ClimateGrid.SetCol(TminCol);
    ClimateGrid.SetRow(1);
    curCol_ = TminCol;
    curRow_ = 1;
    filling_ = false;
    SaveButton.SetFocus();
}

void TClimateTmpMenu::ShowRecordCount() {
    ShowClimRecordCount(*this);
}

void TClimateTmpMenu::LoadTemperatureFileIntoGrid() {
    const int n = ClimGridRowCount;
    // One header row plus the records, and at least one row below the header. With n = 0 the grid
    // gets 2 rows and row 1 is blanked in the loop.
    ClimateGrid.SetRowCount(std::max(n + 1, 2));
    // The records read by ShowSeries are used up here: exchange leaves the optional empty, so a
    // later fill cannot show stale records and reads the file instead. read_ keeps them for
    // CellValues.
    read_ = readBeforeShowing_ ? *std::exchange(readBeforeShowing_, std::nullopt)
                               : LoadTemperatureSeriesValues(fullName_);
    const std::vector<TemperatureRecordValues>& values = read_;
    for (int k = 1; k < ClimateGrid.RowCount(); ++k) {
        if (k > n) { // only for a series without records: the grid keeps one empty row
            for (int c = 0; c < ClimateGrid.ColCount(); ++c)
                ClimateGrid.Cells(c, k).clear();
            continue;
        }
        WriteClimGridRowDate(ClimateGrid, record_, k);
        const size_t i = static_cast<size_t>(k - 1);
        // Grid row 1 holds values[0]. A row past the end of what was read gets an empty record and
        // so two blank cells, instead of an access beyond the vector.
        const TemperatureRecordValues v = i < values.size() ? values[i] : TemperatureRecordValues{};
        ClimateGrid.Cells(TminCol, k) = v.Tmin ? ClimCellText(*v.Tmin) : "";
        ClimateGrid.Cells(TmaxCol, k) = v.Tmax ? ClimCellText(*v.Tmax) : "";
    }
    // A series without records is dated as if it had one, because the end day is asked for record
    // 1 at the least.
    lastDayNr_ = ClimRecordEndDayNumber(record_, std::max(n, 1));
}

// Returns whether the current cell may be left as it is. Cells outside the two value columns or
// the shown records pass, and so does a cell without a value, because TemperatureCellsComplete
// deals with gaps at the save. A number must lie within the limits of its column and must not put
// the minimum above the maximum of its row.
bool TClimateTmpMenu::CheckTemperatureGridCell() {
    if (filling_) return true;
    curCol_ = ClimateGrid.Col();
    curRow_ = ClimateGrid.Row();
    if ((curCol_ != TminCol && curCol_ != TmaxCol) || curRow_ < 1 || curRow_ > ClimGridRowCount) return true;
    if (!ClimCellHoldsNumber(ClimateGrid, curCol_, curRow_)) return false;
    std::string& cell = ClimateGrid.Cells(curCol_, curRow_);
    const std::optional<double> value = ClimCellValue(cell);
    if (!value) return true;
    const bool inRange = (curCol_ == TminCol ? limits::SeriesTmin : limits::SeriesTmax).Holds(*value);
    const auto refuseRange = [] { ui::ShowMessage(ClimErrorText(SValueRangeEN, SValueRangeFR)); };
    // On the close box's road a value refused is given back without being held; elsewhere with the word.
    if (!inRange && CellBeyondLimitsGivenBack(ClimateGrid, curCol_, curRow_, refuseRange)) return false;
    if (inRange && TminAboveTmax(curRow_) &&
        CellBeyondLimitsGivenBack(ClimateGrid, curCol_, curRow_, [this] { RefuseTminAboveTmax(curRow_); }))
        return false;
    // Fetched before the cell is overwritten, since cell refers to the grid's own text and the
    // entry would be lost.
    const std::string givenBack = ClimCellGivenBack(ClimateGrid, curCol_, curRow_);
    // The formatted text goes in before the messages, so that the order test and the message of
    // RefuseTminAboveTmax use the value as the grid shows it. A refusal then replaces it with
    // givenBack.
    cell = ClimCellText(*value);
    if (!inRange) {
        refuseRange();
        cell = givenBack;
        return false;
    }
    if (!TminAboveTmax(curRow_)) return true;
    RefuseTminAboveTmax(curRow_);
    cell = givenBack;
    return false;
}

bool TClimateTmpMenu::TminAboveTmax(int Row) const {
    const std::optional<double> tmin = ClimCellValue(ClimateGrid.Cells(TminCol, Row));
    const std::optional<double> tmax = ClimCellValue(ClimateGrid.Cells(TmaxCol, Row));
    return tmin && tmax && *tmin > *tmax;
}

void TClimateTmpMenu::RefuseTminAboveTmax(int Row) const {
    std::string day = rt::Trim(ClimateGrid.Cells(1, Row));
    // The separating space is added only when column 1 holds text, so that a record without a day
    // does not start with a blank. Row 3 with 14, March and 2001 is named "3 (14 March 2001)"; a
    // series without years leaves the last part out.
    day += (day.empty() ? "" : " ") + rt::Trim(ClimateGrid.Cells(2, Row));
    if (!WithoutYears(record_)) day += " " + rt::Trim(ClimateGrid.Cells(3, Row));
    const std::string tmin = rt::Trim(ClimateGrid.Cells(TminCol, Row));
    const std::string tmax = rt::Trim(ClimateGrid.Cells(TmaxCol, Row));
    const std::string record = std::to_string(Row) + " (" + day + ")";
    ui::ShowMessage(
        ClimErrorText("", "") +
        (LanguageIsFrench()
             ? "Donnée " + record + " : la température minimale " + tmin + " dépasse la maximale " + tmax
             : "Record " + record + ": the minimum temperature " + tmin + " lies above the maximum " + tmax));
}

// Stops at the first row out of order, so the user gets one message and not one per row. The check
// on leaving a cell is not enough here, because SetButtonClick writes cells without it.
bool TClimateTmpMenu::AllRecordsOrdered() const {
    for (int row = 1; row <= ClimGridRowCount; ++row)
        if (TminAboveTmax(row)) {
            RefuseTminAboveTmax(row);
            return false;
        }
    return true;
}

void TClimateTmpMenu::ClimateGridKeyDown(ui::Control&, int& key) {
    curCol_ = ClimateGrid.Col();
    curRow_ = ClimateGrid.Row();
    // Delete empties the cell without any check, and only in the value columns of shown records,
    // so the header and the dates cannot be erased. Enter checks the value where it stands.
    if (key == ui::VK_DELETE && curCol_ >= TminCol && curRow_ >= 1 && curRow_ <= ClimGridRowCount)
        ClimateGrid.Cells(curCol_, curRow_).clear();
    else if (key == ui::VK_RETURN)
        CheckTemperatureGridCell();
}

// The unnamed parameters would give the cell being entered. The check looks at the grid's current
// cell instead, which is the one being left.
void TClimateTmpMenu::ClimateGridSelectCell(ui::Control&, int, int, bool& canSelect) {
    canSelect = CheckTemperatureGridCell(); // a refused value keeps the current cell on it
}

void TClimateTmpMenu::ClimateGridExit(ui::Control&) {
    CheckTemperatureGridCell();
}

void TClimateTmpMenu::EditSetTminClick(ui::Control&) {
    EditSetTmin.SelectAll();
}

void TClimateTmpMenu::EditSetTmaxClick(ui::Control&) {
    EditSetTmax.SelectAll();
}

void TClimateTmpMenu::EditSetTminKeyDown(ui::Control&, int& key) {
    if (key == ui::VK_RETURN) ReadTemperatureFillValue(EditSetTmin, fillTmin_);
}

void TClimateTmpMenu::EditSetTmaxKeyDown(ui::Control&, int& key) {
    if (key == ui::VK_RETURN) ReadTemperatureFillValue(EditSetTmax, fillTmax_);
}

void TClimateTmpMenu::EditSetTminExit(ui::Control&) {
    ReadTemperatureFillValue(EditSetTmin, fillTmin_);
}

void TClimateTmpMenu::EditSetTmaxExit(ui::Control&) {
    ReadTemperatureFillValue(EditSetTmax, fillTmax_);
}

void TClimateTmpMenu::ReadTemperatureFillValue(ui::Edit& Edit, double& Value) {
    // Each fill is held to the limits of its column, so that a fill never writes a record the series'
    // readers refuse.
    const FieldLimits& bounds = &Edit == &EditSetTmin ? limits::SeriesTmin : limits::SeriesTmax;
    double value = bounds.Low;
    // A text that does not parse becomes the lower limit of the column; the previous fill value is
    // not kept. The range check below then works on a real number in either case.
    if (!rt::TryStrToFloat(rt::Trim(Edit.Text()), value)) value = bounds.Low;
    MinimumReal = bounds.Low;
    MaximumReal = bounds.High;
    FieldWidth = 7;
    FieldDecimals = 1;
    CheckRealRange(value, 7, 1, MinimumReal, MaximumReal, Edit);
    // The stored fill changes only after the range check, so SetButtonClick does not see a number
    // that has not been through it.
    Value = value;
}

void TClimateTmpMenu::SetButtonClick(ui::Control&) {
    for (int row = 1; row <= ClimGridRowCount; ++row) {
        if (!ClimCellValue(ClimateGrid.Cells(TminCol, row)))
            ClimateGrid.Cells(TminCol, row) = ClimCellText(fillTmin_);
        if (!ClimCellValue(ClimateGrid.Cells(TmaxCol, row)))
            ClimateGrid.Cells(TmaxCol, row) = ClimCellText(fillTmax_);
    }
}

void TClimateTmpMenu::AddBoxChange(ui::Control&) {
    // The list counts from 0 and its first entry stands for one record, in step with the index 0
    // and count 1 set by FormActivate.
    addCount_ = AddBox.ItemIndex() + 1;
}

void TClimateTmpMenu::AddButtonClick(ui::Control&) {
    AddClimGridRecords(*this, record_, lastDayNr_, addCount_);
}

void TClimateTmpMenu::RemoveButtonClick(ui::Control&) {
    RemoveClimGridRecord(*this, record_, lastDayNr_);
}

int TClimateTmpMenu::CheckedPeriod() const {
    return CheckedClimPeriod(*this);
}

// Hands the drawing over as a callback, so the plot window can ask for another period and have the
// grid read again.
void TClimateTmpMenu::GraphButtonClick(ui::Control&) {
    OpenPlotClimMenu(CheckedPeriod(), record_.SeriesKind,
                     [this](int Period, bool ByPeriod) { PlotTemperatureGridData(Period, ByPeriod); });
}

void TClimateTmpMenu::PlotTemperatureGridData(int Period, bool ByPeriod) {
    // Row is the last grid row the bar covers. Its first row is not stored, because the bar starts
    // where the one before it ended.
    struct Bar {
        int Row;
        double Tmin, Tmax;
    };
    const int n = ClimGridRowCount;
    std::vector<Bar> bars;
    if (!ByPeriod) {
        // One bar per record. An empty cell counts as 0 and so gets no height.
        for (int row = 1; row <= n; ++row)
            bars.push_back({row, ClimCellValue(ClimateGrid.Cells(TminCol, row)).value_or(0.0),
                            ClimCellValue(ClimateGrid.Cells(TmaxCol, row)).value_or(0.0)});
    } else {
        // MeanGridPeriodTemperatures: each mean over its own filled cells, 0 when none is filled.
        int row = 0;
        while (row < n) {
            // The period runs from row + 1 to last, and the next one starts after last. The loop
            // ends only because last lies beyond row. With row = 0 and last = 31 the bar covers
            // rows 1 to 31, and the next period begins at row 32.
            const int last = ClimGridPeriodEnd(record_, n, row, Period);
            double sumMin = 0.0, sumMax = 0.0;
            int nMin = 0, nMax = 0;
            for (int r = row + 1; r <= last; ++r) {
                if (const auto v = ClimCellValue(ClimateGrid.Cells(TminCol, r))) {
                    sumMin += *v;
                    ++nMin;
                }
                if (const auto v = ClimCellValue(ClimateGrid.Cells(TmaxCol, r))) {
                    sumMax += *v;
                    ++nMax;
                }
            }
            bars.push_back({last, nMin > 0 ? sumMin / nMin : 0.0, nMax > 0 ? sumMax / nMax : 0.0});
            row = last;
        }
    }

    // Starting both at 0 keeps zero inside the scale, which the bars need as their base:
    // afterwards minimum <= 0 <= maximum holds.
    double minimum = 0.0, maximum = 0.0;
    for (const Bar& b : bars) {
        minimum = std::min({minimum, b.Tmin, b.Tmax});
        maximum = std::max({maximum, b.Tmin, b.Tmax});
    }
    int divisions = 5;
    double axis = 0.0;
    // The smallest k with k x axis / 5 at least Value.
    auto fifths = [&](double value) {
        int k = 1;
        while (k * axis / 5.0 < value)
            ++k;
        return k;
    };
    // The side farther from zero gets the rounded axis in five steps, and the other side as many
    // steps of the same size as it needs. With values from -6 to 28 and an axis of 30 a step is 6,
    // so k = 1, minimum = -6 and there are 6 divisions.
    if (std::fabs(minimum) <= maximum) {
        axis = ClimAxisMaximum(maximum);
        maximum = axis;
        if (minimum < 0.0) {
            const int k = fifths(std::fabs(minimum));
            minimum = -k * axis / 5.0;
            divisions = 5 + k;
        }
    } else {
        // The mirror case, with the cold side the longer one. For values from -18 to 3 and an axis
        // of 20 a step is 4, so maximum becomes 4 and there are 6 divisions.
        axis = ClimAxisMaximum(std::fabs(minimum));
        minimum = -axis;
        if (maximum > 0.0) {
            const int k = fifths(maximum);
            maximum = k * axis / 5.0;
            divisions = 5 + k;
        }
    }

    int w = 0, h = 0;
    ui::TCanvas& c = ClearClimChart(w, h);
    c.Font.Style = 0;
    std::vector<ClimAxisLabel> labels;
    std::vector<bool> zeroLine;
    // Lines stand only between the steps, as 0 and divisions would fall on the lower and upper
    // edge. With minimum -6, axis 30 and 6 divisions, i = 1 is the value 0 at 5/6 of the height
    // from the top.
    for (int i = 1; i < divisions; ++i) {
        const double value = minimum + i * axis / 5.0;
        labels.push_back({static_cast<int>(rt::Round((1.0 - static_cast<double>(i) / divisions) * h)),
                          rt::Trim(rt::FormatReal(value, 0, axis >= 10.0 ? 0 : 1)) + " °C"});
        // Compared within a margin, because minimum + i * axis / 5 is computed in floating point
        // and may miss 0 by a tiny amount.
        zeroLine.push_back(value > -0.01 && value < 0.01);
    }
    // The left edge of the plot depends on the label texts, so the labels have to be built before
    // anything is drawn.
    const int plotLeft = ClimLabelMargin(c, labels);
    FrameClimPlot(PlotClimMenu->ChartClim, plotLeft);
    // With both ends at 0 the span would be 0 and the positions below would divide by it.
    if (!(maximum <= 0.0 && minimum >= 0.0)) {
        const double span = std::fabs(minimum) + maximum;
        // The pixel row of zero, from which the bars grow up or down. With maximum 30, minimum -6
        // and h = 360 the span is 36 and y0 is 300; yOf(30) gives 0 and yOf(-6) gives 360.
        const int y0 = static_cast<int>(rt::Round(maximum / span * h));
        auto yOf = [&](double t) {
            return static_cast<int>(rt::Round((1.0 - (std::fabs(minimum) + t) / span) * h));
        };
        int left = plotLeft;
        for (const Bar& b : bars) {
            // Computed from the row number and not by adding up widths, so rounding errors do not
            // pile up: neighbouring bars touch, and a bar whose Row is n ends at w.
            const int right =
                plotLeft + static_cast<int>(rt::Round(static_cast<double>(b.Row) / n * (w - plotLeft)));
            auto drawTmax = [&] {
                c.Pen = {ui::clBlue, 1, ui::psSolid};
                c.Brush = {ui::clBlue, ui::bsSolid};
                c.Rectangle(left, yOf(b.Tmax), right, y0);
            };
            auto drawTmin = [&] {
                c.Pen = {ui::clNavy, 1, ui::psSolid};
                c.Brush = {ui::clNavy, ui::bsSolid};
                c.Rectangle(left, yOf(b.Tmin), right, y0);
            };
            // Where both bars lie on the same side of zero, the longer one is drawn first so that
            // the shorter stays visible on top. For 20 and 8 that is Tmax first; for a Tmax of -2
            // and a Tmin of -9 it is Tmin first.
            if ((b.Tmax >= b.Tmin && b.Tmax >= 0.0) || (b.Tmax <= b.Tmin && b.Tmax < 0.0)) {
                drawTmax();
                drawTmin();
            } else {
                drawTmin();
                drawTmax();
            }
            left = right;
        }
    }
    // Drawn after the bars, which would otherwise cover the lines. zeroLine runs parallel to
    // labels and picks out the thick solid line at 0.
    for (size_t i = 0; i < labels.size(); ++i) {
        c.Pen = {ui::clBlack, zeroLine[i] ? 3 : 1, zeroLine[i] ? ui::psSolid : ui::psDot};
        c.MoveTo(plotLeft, labels[i].Y);
        c.LineTo(w, labels[i].Y);
    }
    DrawClimAxisLabels(PlotClimMenu->ChartClim, plotLeft, labels);
}

// A series without records counts as incomplete, so SaveButtonClick does not write an empty file.
bool TClimateTmpMenu::TemperatureCellsComplete() const {
    if (ClimGridRowCount < 1) return false;
    for (int row = 1; row <= ClimGridRowCount; ++row)
        if (!ClimCellValue(ClimateGrid.Cells(TminCol, row)) ||
            !ClimCellValue(ClimateGrid.Cells(TmaxCol, row)))
            return false;
    return true;
}

// Pairs the text of each cell with the value its row was filled from. Rows added past the records
// read have no such value and pass an empty one.
TemperatureRecordValues TClimateTmpMenu::CellValues(int Row) const {
    const size_t i = static_cast<size_t>(Row - 1);
    const TemperatureRecordValues read = i < read_.size() ? read_[i] : TemperatureRecordValues{};
    return {ClimCellValueOf(ClimateGrid.Cells(TminCol, Row), read.Tmin),
            ClimCellValueOf(ClimateGrid.Cells(TmaxCol, Row), read.Tmax)};
}

bool TClimateTmpMenu::SeriesChanged() {
    // The count and the description settle the answer without reading the file again.
    if (ClimGridRowCount != record_.RecordCount || DescriptionEdit.Text() != description_) return true;
    // Compares with the file as it is now and not with read_. A record that is gone from the file
    // or incomplete there therefore counts as a change too.
    const std::vector<TemperatureRecordValues> onDisk = LoadTemperatureSeriesValues(fullName_);
    for (int row = 1; row <= ClimGridRowCount; ++row) {
        const size_t i = static_cast<size_t>(row - 1);
        if (i >= onDisk.size() || !onDisk[i].Tmin || !onDisk[i].Tmax) return true;
        const TemperatureRecordValues shown = CellValues(row);
        if (*onDisk[i].Tmin != shown.Tmin.value_or(0.0) || *onDisk[i].Tmax != shown.Tmax.value_or(0.0))
            return true;
    }
    return false;
}

// Returns true only when the file was written and the series accepted. The cells must be complete
// beforehand, which SaveButtonClick sees to; the order within each row is tested here.
bool TClimateTmpMenu::SaveTemperatureFile() {
    if (!AllRecordsOrdered()) return false;
    std::vector<TemperatureRecordValues> values;
    for (int row = 1; row <= ClimGridRowCount; ++row)
        values.push_back(CellValues(row));
    rep_clim record = record_;
    record.RecordCount = ClimGridRowCount;
    const std::string description = DescriptionEdit.Text();
    EditorSave save;
    save.FullName = fullName_;
    // The globals are set after the write, so an exception from writing leaves them alone. record
    // is captured by reference, so the completed record is also the one copied to record_ at the
    // end.
    save.Write = [&](const std::string& Path) {
        SaveTemperatureSeriesFile(Path, description, record, values, TemperatureEditorRulerLength,
                                  SeriesDecimals::KeepDecimals);
        CompleteClimRecord(record);
        TemperatureRecord = record;
        TemperatureDescription = description;
    };
    save.ReadBack = [](const std::string& Path) { ReadSeriesRecords(Path, SeriesValues::MinMax); };
    // The series is in use: a crop timed in degree-days is timed by what was saved on the days the user set
    // (an edit of a file in use, not a choice), and a series that cannot hold its cycle, or leaves days the
    // loader would refuse, is refused as one chosen would be.
    save.Take = [] { return TakeSeriesEditedInUse(); };
    // A result here means a refusal. The function returns before record_ is replaced, so the
    // window still compares with the series it opened on.
    if (const EnvironmentResult refused = SaveEditedFileAsked(save)) {
        CombineClimateRecords();
        ShowRefusal(*refused);
        return false;
    }
    record_ = record;
    return true;
}

void TClimateTmpMenu::RestoreSeriesFromDisk() {
    GiveBackSeriesFromDisk(fullName_, TemperatureRecord);
}

void TClimateTmpMenu::SaveButtonClick(ui::Control&) {
    // The question first: an empty cell is refused by the save on Yes, and No leaves it.
    const EditorExitStep exit{SaveTarget::TemperatureRecord, SeriesChanged(),
                              [this] {
                                  // Gaps are looked for before the save starts. Returning false
                                  // reports the save as not done.
                                  if (!TemperatureCellsComplete()) {
                                      ui::ShowMessage(ClimErrorText(SMissingDataEN, SMissingDataFR));
                                      return false;
                                  }
                                  return SaveTemperatureFile();
                              },
                              [this] { RestoreSeriesFromDisk(); }};
    if (LeaveEditor(exit) == EditorLeaving::Stay) return;
    // Reached only when the editor may be left. On Stay the modal result is not set, and the
    // window stays open with its edits.
    ModalResult = ui::mrOk;
}

void TClimateTmpMenu::CancelButtonClick(ui::Control&) {
    RestoreSeriesFromDisk();
    ModalResult = ui::mrCancel;
}

void TClimateTmpMenu::ShowSeries() {
    // The editor opens on what the disk holds: its series changed since it was read is chosen again, and
    // one gone or that can no longer be read is refused, naming it.
    RaiseIfRefused(ReadAgainIfChanged("TMP"));
    // Read before ShowModal, so that an exception from an unreadable file leaves this method while
    // no window is open.
    readBeforeShowing_ = LoadTemperatureSeriesValues(TemperatureFileFull);
    ShowModal();
    // Drops the records if the showing did not use them, so that they cannot turn up in a later
    // one.
    readBeforeShowing_.reset();
}

void OpenTemperatureSeriesEditor() {
    ClimateTmpMenu->ShowSeries();
}
