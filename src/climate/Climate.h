#pragma once
// The ETo and rain series editor, the plot window it shares with the temperature editor, and the routines
// of the series grids that both editors use (dates of the rows, adding and removing records, periods of
// the plots, the climate period after a save).
//
// The editor opens on the current ETo or rain file (ClimDataKind 0 or 1, the file, full name,
// description and record set by the opener) and works on a copy: the shared record is only replaced when
// the file is written, and is read again from the file on disk whenever the window closes without
// writing (a series created by the new series dialog holds one record on disk until it is saved).
#include "core/Global.h"
#include "ui/Ui.h"

#include <optional>
#include <string>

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

// Axis maximum of a series plot: the first of 0.5, 1, 2.5, 5, 10, 25, 50 ... not below Largest.
double ClimAxisMaximum(double Largest);

// After a series changed: the climate period, the crop moved into the climate's year, an any-year
// climate of 365 days extended to the crop's end, the simulation period fitted to the crop.
void RefreshClimatePeriod();

// The text of a value cell, 10 wide with 1 decimal; an empty or blank cell is no value.
std::string ClimCellText(double Value);
std::optional<double> ClimCellValue(const std::string& Cell);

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

private:
    bool newShowing_ = false;
    bool filling_ = false; // the grid is being filled by code: no cell checks
    bool restoreOnClose_ = false;
    rep_clim record_;         // copy of the series' record; its count is that of the file as opened
    std::string description_; // as opened
    std::string fullName_;
    int lastDayNr_ = 0; // last day of the last record
    int addCount_ = 1;
    double fillValue_ = 0.0;
    int curCol_ = 4, curRow_ = 1; // the cell last checked

    bool IsRain() const { return ClimDataKind == 1; }
    void SetClimateMenuCaptions();
    void LoadClimFileIntoGrid();
    bool CheckClimGridCell();
    bool ClimValueWithinLimits(double Value) const;
    void ReadFillValue();
    void ShowRecordCount();
    bool SeriesChanged();
    void WriteSeries();
    void RestoreSeriesFromDisk();
    void PlotClimGridData(int Period, bool ByPeriod);
    int CheckedPeriod() const;
};

extern TClimateMenu* ClimateMenu; // created by CreateClimateForms()
