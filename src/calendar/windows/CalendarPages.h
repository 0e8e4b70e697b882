#pragma once
// The pages that the calendar editor (calendar/windows/Calendar.h) and the calendar display
// (calendar/windows/DisplayCalendar.h) share: the growing-period page (the 12-month bar of the growing
// period above a plot of the mean monthly climate) and the climate page (the climate files in use, or
// the default temperatures that stand in for a missing climate). Each window places the components on
// its own tab sheets; the controls keep the same names in both windows.
#include "ui/Ui.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

struct rep_Crop;

// ---------------------------------------------------------------------------------------------------
// Growing-period page: month bar, cycle shapes, mean climate plot and the crop temperatures
// ---------------------------------------------------------------------------------------------------
class TCalendarGrowingPeriodPage {
public:
    static constexpr int BarWidth = 360; // pixels standing for 365 days
    static constexpr int MonthWidth = 30;

    explicit TCalendarGrowingPeriodPage(ui::Control* page);

    // 12-month bar
    ui::Label LabelFirstMonth;
    ui::ComboBox ComboBoxM1; // first month of the bar and the plot: "JAN" .. "DEC"
    ui::Panel PanelBar;
    std::array<std::unique_ptr<ui::Label>, 12> LabelMonths; // LabelM1 .. LabelM11, Labelm12
    ui::Shape ShapeDNr1; // the bar: its left edge is day 1 of the first month
    ui::Shape Shape1Cycle;
    ui::Shape Shape2Cycle;
    ui::Shape Shape2CycleBis; // the companion of the second segment (its outline)
    ui::Shape ShapeExtraLine;
    ui::Shape ShapeExtraLineBack;
    ui::Shape ShapeC1; // onset marker
    ui::Label LabelOnset;
    ui::Label LabelGrowingSeason;

    // Mean climate plot
    ui::ComboBox ComboBoxPlot;
    ui::Label LabelTitelPlot;
    ui::Label LabelNrYears;
    ui::Label LabelIncompleteYears;
    ui::Panel PanelPlot;
    ui::Label LabelClimUnits;
    ui::Label LabelMaxVal;
    ui::Label Label34Val;
    ui::Label LabelHalfVal;
    ui::Label Label14Val;
    ui::Label LabelMinVal;
    ui::Image ImageMeanMonthly;
    std::array<std::unique_ptr<ui::Label>, 12> LabelMonthsBis; // LabelM1bis .. LabelM12bis
    ui::GroupBox GroupBoxLegend;
    ui::Shape Shape1stVal;
    ui::Label Label1stVal;
    ui::Shape Shape2ndVal;
    ui::Label Label2ndVal;
    ui::Shape Line2ndVal;
    ui::Shape Line3rdVal;
    ui::Label Label3rdVal;

    // Crop temperatures (shown by ButtonCropGP)
    ui::Button ButtonCropGP;
    ui::GroupBox GroupBoxCropBis;
    ui::Label LabelTbaseCaptionBis;
    ui::Label LabelTbaseBis;
    ui::Label LabelTupperCaptionBis;
    ui::Label LabelTupperBis;
    ui::Label LabelGDtranspCaptionBis;
    ui::Label LabelGDtranspBis;
    ui::Button CloseGP;

    // Captions, plot items and legend in the current language (item choices are kept).
    void SetCaptions();
    // Month names from FirstMonth (1..12) on, above the bar and under the plot.
    void ShowMonthLabels(int FirstMonth);
    // The growing period of Length days from OnsetDay on the bar that starts with the month of ComboBoxM1;
    // a cycle running past the end of the bar continues from its start.
    void DrawCycleBar(int OnsetDay, int Length);
    // The plot chosen in ComboBoxPlot, from the month of ComboBoxM1 on; hidden when its data are missing
    // or one of its series files was refused during this showing (given once, not at every change).
    void PlotMeanClimateForCalendar();
    // A new showing reads every series file again, one mended meanwhile included.
    void ForgetRefusedSeries() { refusedFiles_.clear(); }
    // The crop's Tbase, Tupper and degree-days for full transpiration.
    void DescribeCrop();
    // The first month chosen (1..12).
    int FirstMonth() const;

private:
    std::vector<std::string> refusedFiles_; // full names of the series files refused this showing
};

// ---------------------------------------------------------------------------------------------------
// Climate page
// ---------------------------------------------------------------------------------------------------
class TCalendarClimatePage {
public:
    explicit TCalendarClimatePage(ui::Control* page);

    ui::Label LabelClimFile;
    ui::Edit ClimNameEdit;
    ui::Edit ClimDescriptionEdit;
    ui::Label ClimLabel;

    // One box per series: file, description, period and kind of data
    ui::GroupBox GroupBoxETo;
    ui::Label LabelEToFile;
    ui::Label LabelEToDescription;
    ui::Label FromEToLabel;
    ui::Label ToEToLabel;
    ui::Label LabelTypeEToRecord;
    ui::GroupBox GroupBoxRain;
    ui::Label LabelRainFile;
    ui::Label LabelRainDescription;
    ui::Label FromRainLabel;
    ui::Label ToRainLabel;
    ui::Label LabelTypeRainRecord;
    ui::GroupBox GroupBoxTemp;
    ui::Label LabelTempFile;
    ui::Label LabelTempDescription;
    ui::Label FromTempLabel;
    ui::Label ToTempLabel;
    ui::Label LabelTypeTemperatureRecord;

    ui::GroupBox GroupBoxDefault; // shown without climate data or for a climate not linked to a year
    ui::Label LabelDefault1;
    ui::Label LabelDefaultTmin;
    ui::Label LabelDefaultTmax;
    ui::Label LabelDefaultTmean;
    ui::Label LabelDefaultGD;
    ui::Label LabelDefaultColdstress;

    ui::Button DisplayClimButton;

    void SetCaptions();
    // Fills the page from the current climate. True when a climate data set is in use (then
    // DisplayClimButton is enabled).
    bool DescribeClimateForCalendar(int Year);

private:
    void ArrangeSeriesBoxes();
};

// " (daily data)" style text of a record kind (0 daily, 1 10-daily, 2 monthly) in the current language.
std::string RecordKindText(int SeriesKind);
// The date of a day number as the windows show it (day, month name and, when linked to a year, year).
std::string DateText(int DayNr);

// The length of the cycle of crop `c` (days or degree-days) with its unit, and the kind of crop on two
// labels ("Annual" / "Perennial", "crop").
void ShowCropCycle(const rep_Crop& c, ui::Label& Length, ui::Label& Units, ui::Label& Kind1,
                   ui::Label& Kind2);
