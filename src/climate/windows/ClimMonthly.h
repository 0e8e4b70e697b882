#pragma once
// The mean monthly and yearly panel of the climate windows (climate/windows/ClimateFileWindow.h,
// climate/windows/DisplayClim.h): laid over the pages, it shows the mean of each calendar month over the
// whole series ("Mean monthly" buttons) or one bar per year ("Yearly totals" buttons) of the rain, ETo or
// temperature page it was opened from, switches between related views (rain with or without ETo, ETo per day
// or per month, air temperatures or growing degree-days) and opens the export window
// (climate/windows/ExportClim.h).
//
// The aggregation and the drawing are those of core/ClimateTotals.h; the panel chooses the series through
// ClimDataKind, labels the axis and the years. Its window calls DisplayCropTemperatureThresholds on
// activation and PageChanged when the page changes.
#include "ui/Ui.h"

#include <string>

class TClimatePagesForm;

class TClimMonthlyPanel : public ui::GroupBox {
public:
    // Placed on Form, over its pages, and hidden; takes over the mean monthly and yearly buttons of the
    // rain, ETo and temperature pages.
    explicit TClimMonthlyPanel(TClimatePagesForm& Form);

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

    void ButtonRainMMClick(ui::Control& sender); // ButtonRainMM, ButtonEToMM, ButtonTmpMM
    void ButtonRainYClick(ui::Control& sender);  // ButtonRainY, ButtonEToY, ButtonTmpY
    void ButtonSwitchDataClick(ui::Control& sender);
    void ButtonCloseRainEToClick(ui::Control& sender);
    void ExportDataButtonClick(ui::Control& sender);

private:
    enum class Page { Rain, ETo, Temperature };
    TClimatePagesForm& form_;
    std::string exportClimFile_; // the climate file shown, whose name the export's files take

    Page ActivePage() const;
    void SetButtonCaptions();
    void ShowRainView();
    void ShowEToView();
    void ShowTemperatureView();
    // Draws the view and writes the axis labels and the notes on the years (DrawView); a series that
    // cannot be read leaves the chart empty (EmptyChart), and the chart of its page too.
    void Draw();
    void DrawView();
    void EmptyChart();
    void WriteAxisLabels(int AxisMax, int AxisMin);
    void WriteYearNotes(int NrYears, bool FirstYearIncomplete, bool LastYearIncomplete);
    void PlaceYearLabels(int FirstYear, int LastYear, int NrYears);
};
