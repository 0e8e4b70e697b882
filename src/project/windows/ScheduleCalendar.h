#pragma once
// The schematic calendar of the runs of a project, which the project windows draw on a page of their own:
// the growing periods (lime) and simulation periods (blue) of the runs as bars over five rows of twelve
// months, drawn from the periods the window holds; and the filling of the two year-by-year period grids.
//
// Each window owns its controls; it hands them to these routines through a RunCalendarView.
#include "project_files/ProjectWorkFiles.h"
#include "project_files/RunPeriods.h"
#include "ui/Ui.h"

#include <array>
#include <string>
#include <vector>

// Layout of the calendar: twelve months 30 pixels apart from the left edge of the time axis, rows of two
// bars 8 pixels high (growing period above, simulation period just below).
namespace calendar_layout {
constexpr int AxisLeft = 130, MonthSpacing = 30, Top = 64, RowHeight = 36, BarHeight = 8;
}

// One row of the schematic calendar: the three bars of periods that end within the row ("a", "abis",
// "atris") and the bar of a period that runs on past its end ("b"). Kind 'C' holds growing periods, 'S'
// simulation periods: "ShapeMYC1a" ... "ShapeMYS5b".
struct RunBarRow {
    RunBarRow(ui::Control* parent, char kind, int row);
    ui::Shape a, abis, atris, b;
    // Bar 1..3 of the periods ending within the row.
    ui::Shape& Within(int bar);
};

// The controls of one window's calendar page.
struct RunCalendarView {
    ui::ComboBox& ComboBoxM1;               // first month of every row
    ui::Panel& ScrollPanelMY;               // holds the year of the first row and its spin button
    ui::Edit& EditPeriodY1;                 // year of the first row
    std::array<ui::Label*, 12> MonthLabels; // LabelM1 .. LabelM11, Labelm12
    std::array<ui::Label*, 5> YearLabels;   // LabelMY1 .. LabelMY5
    ui::Shape& ShapeThMY1;                  // left edge of the time axis
    ui::Shape& ShapeThMY2;                  // right edge of the time axis
    std::array<RunBarRow*, 5> GrowingRows;
    std::array<RunBarRow*, 5> SimulationRows;
    ui::StringGrid& StringGridCropCalendarY;
    ui::StringGrid& StringGridSimCalendarY;

    // Month of the first column (1..12) and year of the first row as the controls show them.
    int FirstMonth() const;
    int FirstYear() const;
};

// Places the month and year captions, the axis edges and the month choice of a calendar page (the bars
// place themselves), and fills the month choice with "JAN" ... "DEC", January chosen.
void LayOutRunCalendar(const RunCalendarView& View);

// ---- Period grids ----

// A read-only period grid of a project window: a fixed heading row and run column, eleven columns.
void LayOutPeriodGrid(ui::StringGrid& Grid, int Left, int Top, int Width, int Height);

// Header cells of both grids: dates, length and, for a forage crop, the year of cultivation, whose labels
// above the grids (may be null) say "Year" then.
void SetRunGridHeaders(ui::StringGrid& CropGrid, ui::StringGrid& SimGrid, int CropKind,
                       ui::Label* LabelYearGPP = nullptr, ui::Label* LabelYearSPP = nullptr);
// A grid date: day, month and year in three cells of width 6 from column Col, the year left empty for 1901.
void WriteGridDate(ui::StringGrid& Grid, int Col, int Row, int DayNr);
// One row of a period grid: the period, its length and the year of cultivation. Without a climate file
// a period that crosses the end of the year keeps its true length.
void FillPeriodRow(ui::StringGrid& Grid, int Row, int FirstDay, int LastDay, int YearNr);
// Row Run of both grids: the run number, the growing period into the crop grid and the simulation period
// into the simulation grid.
void FillDayNumberRow(ui::StringGrid& CropGrid, ui::StringGrid& SimGrid, int Run, int YearNr, int FirstSimDay,
                      int LastSimDay, int FirstCropDay, int LastCropDay);
// Both periods of a run held as a window shows them in its grids (PeriodAsShown of each).
RunDayNumbers DaysAsShown(RunDayNumbers Run);
// The period of a run as a period grid shows it, read back from its cells: for checking what a window
// shows (the windows themselves read the periods they hold). An empty year cell is 1901, and an end
// without a year that lies before the first day ends in the next year.
void ReadGridPeriod(const ui::StringGrid& Grid, int Run, int& FirstDay, int& LastDay);

// ---- Rows and bars ----

// Day range of calendar row Row (1..5): twelve months from FirstMonth, the last of them in year
// FirstYear + Row - 1.
void YearRowDays(int FirstMonth, int FirstYear, int Row, int& FirstDay, int& LastDay);
// Caption of the row ending in Year: "  2014" from January, else "2013 - 2014".
std::string YearRowLabel(int FirstMonth, int Year);
// Shows one bar: a growing or simulation period, bar 1..3 of those ending within the row or the row's
// "b" bar, placed on the time axis of row Row.
void DrawPeriodBar(const RunCalendarView& View, bool Growing, int Bar, bool EndsWithin, int LastDay,
                   int FirstDay, int RowLastDay, int RowFirstDay, int Row);
// Redraws captions, rows and bars from the day numbers of the runs the window holds; MonthNames are the
// month captions of the window (January first).
void DrawRunCalendar(const RunCalendarView& View, const std::vector<RunDayNumbers>& Runs,
                     const std::array<std::string, 12>& MonthNames);

// ---- Scrolling by a year ----
// Each returns whether the year of the first row changed (the caller then redraws).
bool StepCalendarYearBack(const RunCalendarView& View);
bool StepCalendarYearOn(const RunCalendarView& View);

// ---- The periods a window holds ----
// The project windows hold their runs' periods as values; the grids and the calendar page are drawn from
// them, never read back.

// How a window writes the rows of its grids: the mark between start and end, and whether the last column
// gives the year of cultivation (else "   -").
struct PeriodRowStyle {
    const char* Separator = " -";
    bool YearNr = true;
};
// Both grids drawn from Growing and Simulation, a row per run (one empty row without a run), and the
// calendar page drawn from them.
void ShowRunPeriods(const RunCalendarView& View, const std::vector<RunPeriod>& Growing,
                    const std::vector<RunPeriod>& Simulation, const PeriodRowStyle& Style,
                    const std::array<std::string, 12>& MonthNames);
// The calendar page drawn from the periods the window holds (drawn as PeriodAsShown gives them).
void DrawRunCalendar(const RunCalendarView& View, const std::vector<RunPeriod>& Growing,
                     const std::vector<RunPeriod>& Simulation, const std::array<std::string, 12>& MonthNames);

// ---- The simulation choices ----
// The composer and the exchange window offer the same choices of the simulation periods, in controls of
// the same names.

// The controls that hold the choices.
struct SimulationChoiceControls {
    const ui::RadioButton& RadioSim1Date;    // run 1 starts on the date shown
    const ui::RadioButton& RadioSim1endDate; // run 1 ends on the date shown
    const ui::RadioButton& RadioSimiLink;    // a next run starts the day after the growing period before
    const ui::RadioButton& RadioSimiDate;    // a next run starts on a day of the year
    const ui::ComboBox& ComboSimiDay;
    const ui::ComboBox& ComboSimiMonth;
    template <class Window> static SimulationChoiceControls Of(const Window& W) {
        return {W.RadioSim1Date, W.RadioSim1endDate, W.RadioSimiLink,
                W.RadioSimiDate, W.ComboSimiDay,     W.ComboSimiMonth};
    }
};
// The choices the controls show, for periods worked out as ProjectType with run 1's simulation dates
// FirstSimDay and LastSimDay. Only a single run ends on a date of its own. The next runs start as chosen
// where the window offers that choice (NextRunsOffered) and a climate gives them dates; else they start
// with their growth.
SimulationChoices ShownSimulationChoices(const SimulationChoiceControls& Controls, int FirstSimDay,
                                         int LastSimDay, int ProjectType, bool NextRunsOffered);
