#pragma once
// The ETo and rain series editor, the plot window it shares with the temperature editor, and the routines
// of the series grids that both editors use (dates of the rows, adding and removing records, periods of
// the plots, the climate period after a save).
//
// The editor opens on the current ETo or rain file (ClimDataKind 0 or 1, the file, full name,
// description and record set by the opener) and works on a copy: the shared record is only replaced when
// the file is written, and is read again from the file on disk whenever the window closes without
// writing (a series created by the new series dialog holds one record on disk until it is saved).
#include "climate/ClimateSeriesFiles.h"
#include "core/FieldLimits.h"
#include "core/Global.h"
#include "core/RunDays.h"
#include "runtime/Numbers.h"
#include "ui/Ui.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------------------------------
// Series grids
// ---------------------------------------------------------------------------------------------------

// Periods of the plots, numbered as the radio buttons: by day, 10 days, month, year.
enum ClimGridPeriod { PeriodDay = 0, PeriodDecade = 1, PeriodMonth = 2, PeriodYear = 3 };

// The date of record Row (1..) of a series: Day is the day of the month (daily), the decade 1..3
// (10-daily) or 0 (monthly); EndDay is the last day of the month the record covers.
struct ClimGridDate {
    int Day = 0;
    int Month = 1;
    int Year = 1901;
    int EndDay = 1;
};
ClimGridDate ClimRecordDate(const rep_clim& Record, int Row);
// Day number of the last day covered by record Row.
int ClimRecordEndDayNumber(const rep_clim& Record, int Row);

// Headers of the four fixed columns (record, day or decade, month, year) in the current language.
// YearHeaderFR is the French heading of the year column, which the two editors spell differently.
void SetClimGridDateHeaders(ui::StringGrid& Grid, const rep_clim& Record, const std::string& YearHeaderFR);
// Record number and date of row Row in the four fixed columns.
void WriteClimGridRowDate(ui::StringGrid& Grid, const rep_clim& Record, int Row);

// How many of Count records can be added after the last record (ending on LastDayNr) of a series: a
// series not linked to a year stops on 31 December.
int CutAddCount(const rep_clim& Record, int LastDayNr, int Count);

// The last row of the period of kind Period that starts at row Row + 1 of a grid of N records.
int ClimGridPeriodEnd(const rep_clim& Record, int N, int Row, int Period);

// The text of a value cell, 10 wide with 1 decimal; an empty or blank cell is no value.
std::string ClimCellText(double Value);
std::optional<double> ClimCellValue(const std::string& Cell);
// The value of a cell the editor filled with `Read` (the value the file gave the record, if any): `Read`
// itself while the cell still shows it as the editor showed it, so that a value the user did not edit keeps
// every decimal of its file; otherwise what the cell holds.
std::optional<double> ClimCellValueOf(const std::string& Cell, const std::optional<double>& Read);

// A value cell as it is left: letters are refused by the column's name, a number too long for any value
// gets the editors' range message; either way the cell shows again what it held before it was typed over
// and false is given. An empty cell passes: it is a record still without a value.
bool ClimCellHoldsNumber(ui::StringGrid& Grid, int Col, int Row);
// What a cell whose value is refused shows again: what it held before it was typed over, or nothing for a
// value the editor showed itself.
std::string ClimCellGivenBack(const ui::StringGrid& Grid, int Col, int Row);

// The error message of a series editor: the word for error, then the message.
std::string ClimErrorText(const char* en, const char* fr);

// Clears the plot window's chart and draws its frame; Width and Height receive the chart's size.
ui::TCanvas& ClearClimChart(int& Width, int& Height);

// ---------------------------------------------------------------------------------------------------
// What both series editors do with the controls they share by name (ClimateGrid, AddBox, AddButton,
// RemoveButton, SetButton, EditNumber, the period radio buttons ...). Editor is TClimateMenu or
// TClimateTmpMenu; the value columns of ClimateGrid follow its four date columns.
// ---------------------------------------------------------------------------------------------------

// The grid with ValueCols value columns, the record buttons in a column at Left, the period buttons.
template <class Editor> void PlaceClimRecordControls(Editor& e, int Left, int ValueCols) {
    e.ClimateGrid.SetColCount(4 + ValueCols);
    e.ClimateGrid.FixedCols = 4;
    e.ClimateGrid.FixedRows = 1;
    e.ClimateGrid.Options |= ui::goEditing;
    e.ClimateGrid.ColWidths(0) = 54;
    e.ClimateGrid.ColWidths(1) = 40;
    e.ClimateGrid.ColWidths(2) = 90;
    e.ClimateGrid.ColWidths(3) = 50;
    for (int c = 4; c < 4 + ValueCols; ++c)
        e.ClimateGrid.ColWidths(c) = 90;

    e.RemoveButton.SetBounds(Left, 144, 100, 28);
    e.LabelLL.SetBounds(Left + 110, 151, 120, 13);
    e.AddButton.SetBounds(Left, 184, 100, 28);
    e.AddBox.SetBounds(Left + 110, 186, 50, 24);
    e.AddBox.Style = ui::csDropDownList;
    for (int i = 1; i <= 10; ++i)
        e.AddBox.Items.push_back(std::to_string(i));
    e.Labelrecords.SetBounds(Left + 168, 191, 60, 13);
    e.SetButton.SetBounds(Left, 224, 100, 28);
    e.RadioDay.SetBounds(12, 18, 200, 22);
    e.RadioDecade.SetBounds(12, 46, 200, 22);
    e.RadioMonth.SetBounds(12, 74, 200, 22);
    e.RadioYear.SetBounds(12, 102, 200, 22);
}

// The events of the grid and of the buttons.
template <class Editor> void WireClimRecordControls(Editor& e) {
    e.ClimateGrid.OnKeyDown = [&e](ui::Control& s, int& k) { e.ClimateGridKeyDown(s, k); };
    e.ClimateGrid.OnSelectCell = [&e](ui::Control& s, int c, int r, bool& ok) {
        e.ClimateGridSelectCell(s, c, r, ok);
    };
    e.ClimateGrid.OnExit = [&e](ui::Control& s) { e.ClimateGridExit(s); };
    e.SetButton.OnClick = [&e](ui::Control& s) { e.SetButtonClick(s); };
    e.AddBox.OnChange = [&e](ui::Control& s) { e.AddBoxChange(s); };
    e.AddButton.OnClick = [&e](ui::Control& s) { e.AddButtonClick(s); };
    e.RemoveButton.OnClick = [&e](ui::Control& s) { e.RemoveButtonClick(s); };
    e.GraphButton.OnClick = [&e](ui::Control& s) { e.GraphButtonClick(s); };
    e.SaveButton.OnClick = [&e](ui::Control& s) { e.SaveButtonClick(s); };
    e.CancelButton.OnClick = [&e](ui::Control& s) { e.CancelButtonClick(s); };
    // Escape cancels, and Cancel leaves whatever the field being typed holds.
    e.CancelButton.Cancel = true;
}

template <class Editor> void SetClimRecordCaptions(Editor& e) {
    e.FileNameLabel.SetCaption(LangText("File", "Fichier"));
    e.DescriptionLabel.SetCaption(LangText("Description", "Déscription"));
    e.LabelRec.SetCaption(LangText("Records", "Données"));
    e.RemoveButton.SetCaption(LangText(" Remove", "Enlever"));
    e.LabelLL.SetCaption(LangText("Last record", "Dernière donnée"));
    e.AddButton.SetCaption(LangText("  Add", "Ajouter"));
    e.Labelrecords.SetCaption(LangText("records", "données"));
    e.SetButton.SetCaption(LangText("Fill", "Remplir"));
    e.LabelEC.SetCaption(LangText("   Empty cells  ", "   Cellules vides  "));
    e.GraphButton.SetCaption(LangText("Plot", "Graphique"));
    e.RadioDay.SetCaption(LangText("daily", "journalier"));
    e.RadioDecade.SetCaption(LangText("10-day", "10-jours"));
    e.RadioMonth.SetCaption(LangText("monthly", "mensuel"));
    e.RadioYear.SetCaption(LangText("yearly", "annuel"));
    e.CancelButton.SetCaption(LangText("Cancel", "Annuler"));
    e.SaveButton.SetCaption(LangText("Climate file", "Fichier climatique"));
}

// Periods finer than the series cannot be plotted; the series' own period is checked.
template <class Editor> void SetClimPeriodRadios(Editor& e, const rep_clim& Record) {
    e.RadioDay.Enabled = Record.SeriesKind == SeriesDaily;
    e.RadioDecade.Enabled = Record.SeriesKind != SeriesMonthly;
    e.RadioMonth.Enabled = true;
    e.RadioYear.Enabled = true;
    (Record.SeriesKind == SeriesDaily     ? e.RadioDay
     : Record.SeriesKind == SeriesDecadal ? e.RadioDecade
                                          : e.RadioMonth)
        .SetChecked(true);
}

template <class Editor> int CheckedClimPeriod(const Editor& e) {
    if (e.RadioDay.Checked()) return PeriodDay;
    if (e.RadioDecade.Checked()) return PeriodDecade;
    if (e.RadioMonth.Checked()) return PeriodMonth;
    return PeriodYear;
}

template <class Editor> void ShowClimRecordCount(Editor& e) {
    e.EditNumber.SetText(rt::FormatInt(e.ClimGridRowCount, 6));
}

// Adds AddCount records with empty values after the last one (fewer where a series not linked to a
// year reaches 31 December); LastDayNr follows the last record.
template <class Editor>
void AddClimGridRecords(Editor& e, const rep_clim& Record, int& LastDayNr, int& AddCount) {
    const int count = CutAddCount(Record, LastDayNr, AddCount);
    if (count > 0) {
        AddCount = count;
        e.AddBox.SetItemIndex(count - 1);
        const int old = e.ClimGridRowCount;
        e.ClimGridRowCount += count;
        ShowClimRecordCount(e);
        e.ClimateGrid.SetRowCount(e.ClimGridRowCount + 1);
        for (int k = old + 1; k <= e.ClimGridRowCount; ++k) {
            WriteClimGridRowDate(e.ClimateGrid, Record, k);
            for (int c = 4; c < e.ClimateGrid.ColCount(); ++c)
                e.ClimateGrid.Cells(c, k).clear();
        }
        LastDayNr = ClimRecordEndDayNumber(Record, e.ClimGridRowCount);
    }
    if (WithoutYears(Record) && LastDayNr >= 365) e.AddButton.Enabled = false;
}

// Removes the last record; the only record of a series stays.
template <class Editor> void RemoveClimGridRecord(Editor& e, const rep_clim& Record, int& LastDayNr) {
    if (e.ClimGridRowCount < 2) {
        ui::ShowMessage(ClimErrorText(SLastRecordEN, SLastRecordFR));
    } else {
        --e.ClimGridRowCount;
        ShowClimRecordCount(e);
        e.ClimateGrid.SetRowCount(e.ClimGridRowCount + 1);
        LastDayNr = ClimRecordEndDayNumber(Record, e.ClimGridRowCount);
    }
    if (LastDayNr < 365) e.AddButton.Enabled = true;
}

// ---------------------------------------------------------------------------------------------------
// The plot window: the editors draw on ChartClim, then show it.
// ---------------------------------------------------------------------------------------------------
class TPlotClimMenu : public ui::Form {
public:
    TPlotClimMenu();

    ui::Image ChartClim{this, "ChartClim"};
    ui::Shape TmaxShape{this, "TmaxShape"};
    ui::Label TmaxLabel{this, "TmaxLabel"};
    ui::Shape TminShape{this, "TminShape"};
    ui::Label TminLabel{this, "TminLabel"};
    ui::Button CloseButton{this, "CloseButton"};

    void FormActivate(ui::Control& sender);
    void CloseButtonClick(ui::Control& sender);
};

extern TPlotClimMenu* PlotClimMenu; // created by CreateClimateForms()

// Draws the chart of an editor's grid with the editor's own `draw` and shows it: by record when `Period`
// is the series' own kind, else summed or averaged over each period of that length.
void OpenPlotClimMenu(int Period, int SeriesKind, const std::function<void(int Period, bool ByPeriod)>& draw);

// ---------------------------------------------------------------------------------------------------
// The ETo and rain editor
// ---------------------------------------------------------------------------------------------------
class TClimateMenu : public ui::Form {
public:
    TClimateMenu();

    ui::Label FileNameLabel{this, "FileNameLabel"};
    ui::Edit FileNameEdit{this, "FileNameEdit"};
    ui::Label DescriptionLabel{this, "DescriptionLabel"};
    ui::Edit DescriptionEdit{this, "DescriptionEdit"};
    ui::Panel ClimTitelPanel{this, "ClimTitelPanel"};
    ui::Label LabelRec{this, "LabelRec"};
    ui::Edit EditNumber{this, "EditNumber"};
    ui::Label LabelmmPeriod{this, "LabelmmPeriod"};
    ui::StringGrid ClimateGrid{this, "ClimateGrid"};

    ui::Button RemoveButton{this, "RemoveButton"};
    ui::Label LabelLL{this, "LabelLL"};
    ui::Button AddButton{this, "AddButton"};
    ui::ComboBox AddBox{this, "AddBox"};
    ui::Label Labelrecords{this, "Labelrecords"};
    ui::Button SetButton{this, "SetButton"};
    ui::Edit EditSet{this, "EditSet"};
    ui::Label LabelEC{this, "LabelEC"};
    ui::Button GraphButton{this, "GraphButton"};
    ui::GroupBox PlotGroup{this, "PlotGroup"};
    ui::RadioButton RadioDay{&PlotGroup, "RadioDay"};
    ui::RadioButton RadioDecade{&PlotGroup, "RadioDecade"};
    ui::RadioButton RadioMonth{&PlotGroup, "RadioMonth"};
    ui::RadioButton RadioYear{&PlotGroup, "RadioYear"};
    ui::Button CancelButton{this, "CancelButton"};
    ui::Button SaveButton{this, "SaveButton"};

    void FormActivate(ui::Control& sender);
    void FormClose(ui::Control& sender, ui::TCloseAction& action);
    void ClimateGridKeyDown(ui::Control& sender, int& key);
    void ClimateGridSelectCell(ui::Control& sender, int col, int row, bool& canSelect);
    void ClimateGridExit(ui::Control& sender);
    void EditSetClick(ui::Control& sender);
    void EditSetKeyDown(ui::Control& sender, int& key);
    void EditSetExit(ui::Control& sender);
    void SetButtonClick(ui::Control& sender);
    void AddBoxChange(ui::Control& sender);
    void AddButtonClick(ui::Control& sender);
    void RemoveButtonClick(ui::Control& sender);
    void GraphButtonClick(ui::Control& sender);
    void SaveButtonClick(ui::Control& sender);
    void CancelButtonClick(ui::Control& sender);

    // Shown records (N).
    int ClimGridRowCount = 0;

    // What OpenClimateSeriesEditor does.
    void ShowSeries(int Kind);

private:
    bool newShowing_ = false;
    bool filling_ = false; // the grid is being filled by code: no cell checks
    bool restoreOnClose_ = false;
    // The records ShowSeries read before the window opened, for the grid of that showing.
    std::optional<std::vector<std::optional<double>>> readBeforeShowing_;
    std::vector<std::optional<double>> read_; // the records as the grid was filled with them
    rep_clim record_;         // copy of the series' record; its count is that of the file as opened
    std::string description_; // as opened
    std::string fullName_;
    int lastDayNr_ = 0; // last day of the last record
    int addCount_ = 1;
    double fillValue_ = 0.0;
    int curCol_ = 4, curRow_ = 1; // the cell last checked

    bool IsRain() const { return ClimDataKind == 1; }
    ClimSeries Series() const { return IsRain() ? ClimSeries::Rain : ClimSeries::ETo; }
    // The limits of a value, the reader's of the series file as well.
    const FieldLimits& ValueLimits() const { return IsRain() ? limits::SeriesRain : limits::SeriesETo; }
    std::optional<double> CellValue(int Row) const;
    void SetClimateMenuCaptions();
    void LoadClimFileIntoGrid();
    bool CheckClimGridCell();
    bool ClimValueWithinLimits(double Value) const;
    void ReadFillValue();
    void ShowRecordCount();
    bool SeriesChanged();
    bool WriteSeries(); // false when the series saved was refused (the message shown, the file as it was)
    void RestoreSeriesFromDisk();
    void PlotClimGridData(int Period, bool ByPeriod);
    int CheckedPeriod() const;
};

extern TClimateMenu* ClimateMenu; // created by CreateClimateForms()

// Opens the editor on the series in use of Kind (ClimDataKind: 1 rain, 0 ETo), whatever series the
// window it is opened from looked at last. The records are read before the window opens: a file that
// cannot be read raises rt::InOutError naming it and its line, and the editor does not open.
void OpenClimateSeriesEditor(int Kind);

// A series editor left without saving (Cancel, No): `Shown`, the record in force of the series in use
// `FullName`, becomes the one its file holds. A file changed on disk while the editor was open is taken as
// the loader takes it, the days the user set kept (TakeSeriesEditedInUse), or refused whole with a word,
// `Shown` as it was. Dates only read in another language change nothing else.
void GiveBackSeriesFromDisk(const std::string& FullName, rep_clim& Shown);
