#pragma once
// The mean monthly and yearly panel of the climate windows (climate/windows/ClimateFileWindow.h,
// climate/windows/DisplayClim.h): laid over the pages, it shows the mean of each calendar month over the
// whole series ("Mean monthly" buttons) or one bar per year ("Yearly totals" buttons) of the rain, ETo or
// temperature page it was opened from, switches between related views (rain with or without ETo, ETo per day
// or per month, air temperatures or growing degree-days) and opens the export window
// (climate/windows/ExportClim.h).
//
// The aggregation and the drawing are those of core/ClimateTotals.h; the panel chooses the series through
// ClimDataKind, labels the axis and the years. It knows nothing of the window it lies on: the window hands
// it the series of its page, and empties its own charts when a series cannot be read. The window calls
// DisplayCropTemperatureThresholds on activation and PageChanged when the page changes.
#include "climate/ClimateSeriesFiles.h"
#include "ui/Ui.h"

#include <string>

class TClimMonthlyPanel : public ui::GroupBox {
public:
    // Placed on Parent, over its pages (Pages, which activation centres it over), and hidden.
    TClimMonthlyPanel(ui::Control& Parent, const ui::Control& Pages);

    ui::Label LabelClimUnits{this, "LabelClimUnits"};
    ui::Label LabelMaxVal{this, "LabelMaxVal"};
    ui::Label Label34Val{this, "Label34Val"};
    ui::Label LabelHalfVal{this, "LabelHalfVal"};
    ui::Label Label14Val{this, "Label14Val"};
    ui::Label LabelMinVal{this, "LabelMinVal"};
    ui::Image ImageRainETo{this, "ImageRainETo"};
    ui::Panel PanelMonths{this, "PanelMonths"};
    ui::Label LabelMonth[12] = {
        {&PanelMonths, "LabelJan"}, {&PanelMonths, "LabelFeb"}, {&PanelMonths, "LabelMar"},
        {&PanelMonths, "LabelApr"}, {&PanelMonths, "LabelMay"}, {&PanelMonths, "LabelJun"},
        {&PanelMonths, "LabelJul"}, {&PanelMonths, "LabelAug"}, {&PanelMonths, "LabelSep"},
        {&PanelMonths, "LabelOct"}, {&PanelMonths, "LabelNov"}, {&PanelMonths, "LabelDec"}};
    ui::Shape TickMark1{this, "TickMark1"};
    ui::Shape TickMark2{this, "TickMark2"};
    ui::Label LabelFromY{this, "LabelFromY"};
    ui::Label LabelToY{this, "LabelToY"};
    ui::Label LabelYear{this, "LabelYear"};
    ui::Label LabelNrYears{this, "LabelNrYears"};
    ui::Label LabelIncompleteYears{this, "LabelIncompleteYears"};
    ui::GroupBox GroupBoxLegend{this, "GroupBoxLegend"};
    ui::Shape Shape17{&GroupBoxLegend, "Shape17"};
    ui::Label Label1stVal{&GroupBoxLegend, "Label1stVal"};
    ui::Shape Shape2ndVal{&GroupBoxLegend, "Shape2ndVal"};
    ui::Shape Line2ndVal{&GroupBoxLegend, "Line2ndVal"};
    ui::Label Label2ndVal{&GroupBoxLegend, "Label2ndVal"};
    ui::Shape Line3rdVal{&GroupBoxLegend, "Line3rdVal"};
    ui::Label Label3rdVal{&GroupBoxLegend, "Label3rdVal"};
    ui::GroupBox GroupBoxCrop{this, "GroupBoxCrop"};
    ui::Label LabelCropFile{&GroupBoxCrop, "LabelCropFile"};
    ui::Label LabelTbaseTitle{&GroupBoxCrop, "LabelTbaseTitle"};
    ui::Label LabelTbase{&GroupBoxCrop, "LabelTbase"};
    ui::Label LabelTupperTitle{&GroupBoxCrop, "LabelTupperTitle"};
    ui::Label LabelTupper{&GroupBoxCrop, "LabelTupper"};
    ui::Button ButtonSwitchData{this, "ButtonSwitchData"};
    ui::Button ExportDataButton{this, "ExportDataButton"};
    ui::Button ButtonCloseRainETo{this, "ButtonCloseRainETo"};

    // What the panel shows; activation gives each its start value.
    bool ShowAirTemperature = true; // false: growing degree-days
    bool ShowYearly = false;        // false: mean monthly
    bool RainOnly = true;           // false: rain with ETo
    bool EToPerDay = true;          // false: mean monthly ETo in mm/month

    // On activation of the window: the panel centred over the pages, the crop's temperatures, the export
    // window's choices cleared and ClimFileName kept for its file names, the view flags at their start.
    void DisplayCropTemperatureThresholds(const std::string& ClimFileName);
    // A page change closes the panel; the temperature views start again from the air temperatures.
    void PageChanged();

    // The panel opened on the mean monthly view of Series: rain alone, or beside ETo when ETo can be read
    // (EToReadable), which then offers the switch between both; ETo per day; air temperatures.
    void ShowMeanMonthly(ClimSeries Series, bool EToReadable);
    // The panel opened on one bar per year of Series.
    void ShowYearlyTotals(ClimSeries Series);
    // The related view of the series shown: rain with or without ETo, ETo per day or per month, air
    // temperatures or degree-days.
    void SwitchData();
    // The panel hidden (its Close button, wired by the window, which shows what the panel covered).
    void Close();
    void ExportDataButtonClick(ui::Control& sender);

private:
    const ui::Control& pages_;
    ClimSeries series_ = ClimSeries::Rain; // the series the panel was opened on
    std::string exportClimFile_;           // the climate file shown, whose name the export's files take

    void SetButtonCaptions();
    void ShowRainView();
    void ShowEToView();
    void ShowTemperatureView();
    // Draws the view and writes the axis labels and the notes on the years (DrawView); a series that
    // cannot be read leaves the chart empty (EmptyChart) and the panel closed.
    void Draw();
    void DrawView();
    void EmptyChart();
    void WriteAxisLabels(int AxisMax, int AxisMin);
    void WriteYearNotes(int NrYears, bool FirstYearIncomplete, bool LastYearIncomplete);
    void PlaceYearLabels(int FirstYear, int LastYear, int NrYears);
};
