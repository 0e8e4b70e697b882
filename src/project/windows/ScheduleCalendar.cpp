// The schematic calendar of the runs of a project and the filling of its period grids.
#include "project/windows/ScheduleCalendar.h"

#include "core/RunDays.h"
#include "project_files/RunPeriods.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "runtime/Numbers.h"

#include <algorithm>

using namespace calendar_layout;

// Turns the day numbers of a project's runs into rows of dates in two grids and into bars on a
// five-row calendar. ShowRunPeriods takes the whole path: it fills both grids through
// FillPeriodRow, then passes the same periods to DrawRunCalendar, which gets each row's day range
// from YearRowDays and places bars with DrawPeriodBar. The first month and year live in the
// window's controls and are read again at each redraw. LayOutRunCalendar has to come before
// drawing, because bars are scaled between the axis edges it places.
RunBarRow::RunBarRow(ui::Control* parent, char kind, int row)
    : a(parent, std::string("ShapeMY") + kind + std::to_string(row) + "a"),
      abis(parent, std::string("ShapeMY") + kind + std::to_string(row) + "abis"),
      atris(parent, std::string("ShapeMY") + kind + std::to_string(row) + "atris"),
      b(parent, std::string("ShapeMY") + kind + std::to_string(row) + "b") {
    // The simulation bar sits one pixel below the growing bar of the same row: in row 1 growing
    // bars start at 64 and simulation bars at 64 + 8 + 1 = 73; row 2 begins 36 lower.
    const int top = Top + (row - 1) * RowHeight + (kind == 'S' ? BarHeight + 1 : 0);
    for (ui::Shape* s : {&a, &abis, &atris, &b}) {
        // Only the height and the vertical place are final here; DrawPeriodBar sets the left edge
        // and width each time it shows a bar.
        s->SetBounds(AxisLeft, top, 0, BarHeight);
        s->Brush.Color = kind == 'S' ? ui::clBlue : ui::clLime;
        s->Pen.Color = s->Brush.Color;
        s->Visible = false;
    }
}

// Any number other than 1 or 2 gives the third bar, so callers must keep Bar within 1..3.
ui::Shape& RunBarRow::Within(int bar) {
    return bar == 1 ? a : bar == 2 ? abis : atris;
}

int RunCalendarView::FirstMonth() const {
    // The clamp keeps the month usable as an index: a combo box with nothing chosen (-1) counts as
    // January.
    return std::clamp(ComboBoxM1.ItemIndex(), 0, 11) + 1;
}

int RunCalendarView::FirstYear() const {
    // The year is written padded to six characters, so the blanks are trimmed before it is
    // converted.
    return rt::StrToInt(rt::Trim(EditPeriodY1.Text()));
}

void LayOutPeriodGrid(ui::StringGrid& Grid, int Left, int Top, int Width, int Height) {
    Grid.SetBounds(Left, Top, Width, Height);
    // Column 0 holds the run, 1 to 3 the first date, 4 the separator, 5 to 7 the last date, 9 the
    // length and 10 the year of cultivation. Column 8 is only a gap, hence its small width. The
    // filling routines use these numbers directly, so a change of order has to be made in all of
    // them.
    Grid.SetColCount(11);
    Grid.SetRowCount(2);
    Grid.FixedRows = 1;
    Grid.FixedCols = 1;
    Grid.Options &= ~static_cast<unsigned>(ui::goEditing);
    Grid.DefaultColWidth = 70;
    Grid.ColWidths(4) = 30;
    Grid.ColWidths(8) = 20;
}

void LayOutRunCalendar(const RunCalendarView& View) {
    View.ComboBoxM1.Style = ui::csDropDownList;
    View.ComboBoxM1.Items = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                             "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    View.ComboBoxM1.SetItemIndex(0);
    // The year changes through the two step routines, which keep it within the climate data;
    // typing is shut off so that it can't bypass them.
    View.EditPeriodY1.ReadOnly = true;
    View.EditPeriodY1.TabStop = false;
    for (int i = 0; i < 12; ++i)
        View.MonthLabels[i]->SetBounds(AxisLeft + i * MonthSpacing + 4, Top - 18, 0, 13);
    for (int r = 0; r < 5; ++r)
        View.YearLabels[r]->SetBounds(8, Top + r * RowHeight + 2, 0, 13);
    // DrawPeriodBar measures the time axis between these two lines: 130 to 490, thus 360 pixels
    // for twelve months.
    View.ShapeThMY1.SetBounds(AxisLeft, Top - 4, 1, 5 * RowHeight);
    View.ShapeThMY2.SetBounds(AxisLeft + 12 * MonthSpacing, Top - 4, 1, 5 * RowHeight);
    for (ui::Shape* s : {&View.ShapeThMY1, &View.ShapeThMY2})
        s->Pen.Color = s->Brush.Color = ui::clNavy;
}

// ------------------------------------------------------------------------------------------- Period grids

void SetRunGridHeaders(ui::StringGrid& CropGrid, ui::StringGrid& SimGrid, int CropKind,
                       ui::Label* LabelYearGPP, ui::Label* LabelYearSPP) {
    const bool fr = Language == 1;
    for (ui::StringGrid* g : {&CropGrid, &SimGrid}) {
        // 1 and 5 are the first columns of the start date and the end date.
        for (int c : {1, 5}) {
            g->Cells(c, 0) = fr ? " Jour" : "  Day";
            g->Cells(c + 1, 0) = fr ? "  Mois" : " Month";
            g->Cells(c + 2, 0) = fr ? " Année" : "  Year";
        }
        g->Cells(9, 0) = fr ? "  Jours" : "   Days";
    }
    const bool forage = CropKind == CropKindForage;
    CropGrid.Cells(0, 0) = fr ? "  Année" : "   Year";
    // The year of cultivation is named in its own heading cell: a label over the grid would stand apart
    // from the column it names.
    CropGrid.Cells(10, 0) = forage ? (fr ? " Année N°" : " Year Nr") : std::string();
    // Copied from the crop grid, so both of its heading cells must be set before this.
    SimGrid.Cells(0, 0) = CropGrid.Cells(0, 0);
    SimGrid.Cells(10, 0) = CropGrid.Cells(10, 0);
    // The labels are blanked and hidden for every kind of crop; either pointer may be null.
    for (ui::Label* label : {LabelYearGPP, LabelYearSPP})
        if (label) {
            label->SetCaption("");
            label->Visible = false;
        }
}

void WriteGridDate(ui::StringGrid& Grid, int Col, int Row, int DayNr) {
    int day = 0, month = 0, year = 0;
    DayNumberToDate(DayNr, day, month, year);
    Grid.Cells(Col, Row) = rt::FormatInt(day, 6);
    Grid.Cells(Col + 1, Row) = rt::FormatInt(month, 6);
    // The cell is emptied rather than skipped, so that a year left from an earlier filling doesn't
    // remain. ReadGridPeriod relies on the empty cell to recognise a date without a year.
    Grid.Cells(Col + 2, Row) = WithoutYears(year) ? std::string() : rt::FormatInt(year, 6);
}

void FillPeriodRow(ui::StringGrid& Grid, int Row, int FirstDay, int LastDay, int YearNr) {
    // A period worked out without years whose end lies before its first day crosses the end of the year (no
    // climate file, or a climate without years): an end of 1901 is written without a year and read back in
    // the next; one of an onset found after the end of 1901 is written in its own year.
    const int end = RunPeriods::PeriodAsShown({FirstDay, LastDay}).LastDay;
    WriteGridDate(Grid, 1, Row, FirstDay);
    // The end is tested by its raw value: when that lies in the year that stands for no year, the
    // raw day is written and its year cell stays empty; otherwise the day as shown is written.
    WriteGridDate(Grid, 5, Row, WithoutYears(RunPeriods::YearOf(LastDay)) ? LastDay : end);
    // The length uses the shown end, not the raw one, which could lie before the first day. Both
    // end days count: day 100 to day 199 gives 100 days.
    Grid.Cells(9, Row) = rt::FormatInt(end - FirstDay + 1, 8);
    Grid.Cells(10, Row) = rt::FormatInt(YearNr, 6);
}

void FillDayNumberRow(ui::StringGrid& CropGrid, ui::StringGrid& SimGrid, int Run, int YearNr, int FirstSimDay,
                      int LastSimDay, int FirstCropDay, int LastCropDay) {
    // Run serves as the row index too, since row 0 holds the headings. The row count is not
    // changed here.
    for (ui::StringGrid* g : {&CropGrid, &SimGrid}) {
        g->Cells(0, Run) = rt::FormatInt(Run, 6);
        g->Cells(4, Run) = " -";
    }
    FillPeriodRow(CropGrid, Run, FirstCropDay, LastCropDay, YearNr);
    FillPeriodRow(SimGrid, Run, FirstSimDay, LastSimDay, YearNr);
}

// Run is a copy, so the caller's days stay as they were. The two periods are converted
// independently, and the year of cultivation passes through unchanged.
RunDayNumbers DaysAsShown(RunDayNumbers Run) {
    const RunPeriod sim = RunPeriods::PeriodAsShown({Run.FirstSimDay, Run.LastSimDay});
    const RunPeriod crop = RunPeriods::PeriodAsShown({Run.FirstCropDay, Run.LastCropDay});
    Run.FirstSimDay = sim.FirstDay;
    Run.LastSimDay = sim.LastDay;
    Run.FirstCropDay = crop.FirstDay;
    Run.LastCropDay = crop.LastDay;
    return Run;
}

void ReadGridPeriod(const ui::StringGrid& Grid, int Run, int& FirstDay, int& LastDay) {
    // A year cell is read whatever the climate: the runs of a climate without years lie in the years the
    // project gives them (a rotation over three typical years, a study beside a station's seasons), and a
    // run moved into 1901 gets that year's CO2 and the first year of a generated series.
    auto date = [&Grid, Run](int col, bool& yearGiven) {
        // Emptiness is noted apart from the value, because an empty cell and a written 1901 yield
        // the same day number but are treated differently at the end of the period.
        const std::string yearCell = rt::Trim(Grid.Cells(col + 2, Run));
        yearGiven = !yearCell.empty();
        return DateToDayNumber(rt::StrToInt(rt::Trim(Grid.Cells(col, Run))),
                               rt::StrToInt(rt::Trim(Grid.Cells(col + 1, Run))),
                               yearGiven ? rt::StrToInt(yearCell) : 1901);
    };
    // For example, 10 October to 20 March without years reads as two days of 1901 with the end
    // first; the end then moves to 20 March 1902. An end with a written year is never moved.
    bool firstYear = false, lastYear = false;
    FirstDay = date(1, firstYear);
    LastDay = date(5, lastYear);
    // Without a year, the end of a period that crosses the end of the year lies in the next one.
    if (!lastYear && LastDay < FirstDay) LastDay = RunPeriods::MovedByYears(LastDay, 1);
}

// ------------------------------------------------------------------------------------------- Rows and bars

void YearRowDays(int FirstMonth, int FirstYear, int Row, int& FirstDay, int& LastDay) {
    // Rows are named after the year in which they end. With FirstMonth 4 and FirstYear 2014, row 1
    // runs from 1 April 2013 to 31 March 2014; with FirstMonth 1 it is the calendar year 2014.
    const int year = FirstYear + Row - 1;
    FirstDay = DateToDayNumber(1, FirstMonth, FirstMonth == 1 ? year : year - 1);
    const int lastMonth = FirstMonth == 1 ? 12 : FirstMonth - 1;
    // The leap day matters only for rows starting in March, which end in February: a row ending in
    // 2016 closes on the 29th.
    const int days = DaysInMonth[lastMonth - 1] + (lastMonth == 2 && IsLeapYear(year) ? 1 : 0);
    LastDay = DateToDayNumber(days, lastMonth, year);
}

std::string YearRowLabel(int FirstMonth, int Year) {
    if (FirstMonth == 1) return rt::FormatInt(Year, 6);
    return rt::IntToStr(Year - 1) + " - " + rt::IntToStr(Year);
}

void DrawPeriodBar(const RunCalendarView& View, bool Growing, int Bar, bool EndsWithin, int LastDay,
                   int FirstDay, int RowLastDay, int RowFirstDay, int Row) {
    // The caller passes only periods that overlap the row. On an axis of 360 pixels and a row of
    // 365 days, len is 364: a period from 91 to 182 days after the row's start gets left 130 + 90
    // and width 90.
    const int W = View.ShapeThMY2.Left - View.ShapeThMY1.Left;
    const double len = RowLastDay - RowFirstDay;
    // These starting values stand for a period that covers the entire row; the branches below
    // narrow them.
    int left = View.ShapeThMY1.Left, width = W;
    if (FirstDay > RowFirstDay) {
        left = View.ShapeThMY1.Left + static_cast<int>(rt::Round((FirstDay - RowFirstDay) * W / len));
        // The end is cut at the row's last day, so a period running on stops at the right edge of
        // the axis.
        width = static_cast<int>(rt::Round(W * (std::min(LastDay, RowLastDay) - FirstDay) / len));
    } else if (LastDay < RowLastDay) {
        // The period began on or before the row's first day, so the bar starts at the left edge
        // and only its end is measured.
        width = static_cast<int>(rt::Round((LastDay - RowFirstDay) * W / len));
    }
    RunBarRow& bars = Growing ? *View.GrowingRows[Row - 1] : *View.SimulationRows[Row - 1];
    // Bar is ignored for a period that runs past the row, which is why the caller passes 0 there.
    ui::Shape& s = EndsWithin ? bars.Within(Bar) : bars.b;
    s.Left = left;
    s.Width = width;
    s.Visible = true;
}

void DrawRunCalendar(const RunCalendarView& View, const std::vector<RunDayNumbers>& Runs,
                     const std::array<std::string, 12>& MonthNames) {
    // Only repacks the runs into two lists; PeriodAsShown is applied later, in the other overload.
    std::vector<RunPeriod> growing, sim;
    for (const RunDayNumbers& r : Runs) {
        growing.push_back({r.FirstCropDay, r.LastCropDay, r.YearNr});
        sim.push_back({r.FirstSimDay, r.LastSimDay, r.YearNr});
    }
    DrawRunCalendar(View, growing, sim, MonthNames);
}

void DrawRunCalendar(const RunCalendarView& View, const std::vector<RunPeriod>& Growing,
                     const std::vector<RunPeriod>& Simulation,
                     const std::array<std::string, 12>& MonthNames) {
    // A climate without years has a single year to show, always from January.
    const bool noYear = !RunPeriods::DatedRecord();
    // Set before the month is read below, so that captions and row ranges both start in January.
    if (noYear) View.ComboBoxM1.SetItemIndex(0);
    const int m = View.FirstMonth();
    const int Y = View.FirstYear();

    // The captions wrap round the year: with m = 4 the first is April (index 3) and the tenth is
    // January (index 0).
    for (int i = 0; i < 12; ++i)
        View.MonthLabels[i]->SetCaption(MonthNames[(m - 1 + i) % 12]);

    View.ScrollPanelMY.Visible = !noYear;
    View.ComboBoxM1.Enabled = !noYear;
    for (int r = 1; r <= 5; ++r) {
        ui::Label& label = *View.YearLabels[r - 1];
        label.SetCaption(YearRowLabel(m, Y + r - 1));
        int first = 0, last = 0;
        YearRowDays(m, Y, r, first, last);
        // A row that starts after the last day of the climate data loses its label.
        label.Visible = !noYear && first <= ClimRecord.PeriodEndDayNumber;
    }

    // DrawPeriodBar only ever shows bars, so those of the previous drawing must be hidden first.
    // This precedes the return for no runs, which thereby leaves an empty calendar.
    for (int r = 0; r < 5; ++r)
        for (RunBarRow* row : {View.GrowingRows[r], View.SimulationRows[r]})
            for (ui::Shape* s : {&row->a, &row->abis, &row->atris, &row->b})
                s->Visible = false;
    // Growing and simulation periods are paired by run, so a surplus in the longer list is not
    // drawn.
    const int N = static_cast<int>(std::min(Growing.size(), Simulation.size()));
    if (N < 1) return;

    int gFirst = 0, gLast = 0, sFirst = 0, sLast = 0;
    const auto read = [](const std::vector<RunPeriod>& Runs, int Run, int& First, int& Last) {
        const RunPeriod p = RunPeriods::PeriodAsShown(Runs[static_cast<size_t>(Run - 1)]);
        First = p.FirstDay;
        Last = p.LastDay;
    };
    read(Growing, 1, gFirst, gLast);
    read(Simulation, 1, sFirst, sLast);
    // Both counters only move forward through the rows, which relies on the runs being in order of
    // time. A value above N means that list is used up, and the days last read are then stale;
    // hence the tests on c and s beside every use.
    int c = 1, s = 1; // next growing and simulation run to place
    bool done = false;
    for (int r = 1; r <= 5 && !done; ++r) {
        int bar = 0, rowFirst = 0, rowLast = 0;
        YearRowDays(m, Y, r, rowFirst, rowLast);
        // Passes over runs that ended before this row, such as those before the first year shown
        // or those beyond the three bars of the row above.
        while (gLast < rowFirst && c <= N) {
            ++c;
            if (c <= N) read(Growing, c, gFirst, gLast);
        }
        while (sLast < rowFirst && s <= N) {
            ++s;
            if (s <= N) read(Simulation, s, sFirst, sLast);
        }
        // Each pass places at most one growing and one simulation period that end within the row,
        // both under the same bar number. Take January rows with runs of March to July 2014 and
        // October 2014 to February 2015: in row 2014 the first takes "a" and the second "b"; in
        // row 2015 the second takes "a" from the left edge.
        while (true) {
            ++bar;
            if (gFirst <= rowLast && gLast <= rowLast && c <= N) {
                DrawPeriodBar(View, true, bar, true, gLast, gFirst, rowLast, rowFirst, r);
                ++c;
                if (c <= N)
                    read(Growing, c, gFirst, gLast);
                else
                    done = true;
            }
            // Tested after the counter has moved, so the next run can already start in this row.
            // The counter stays put here, because the same run must be continued in the next row.
            if (gFirst <= rowLast && gLast > rowLast && c <= N)
                DrawPeriodBar(View, true, 0, false, gLast, gFirst, rowLast, rowFirst, r);
            if (sFirst <= rowLast && sLast <= rowLast && s <= N) {
                DrawPeriodBar(View, false, bar, true, sLast, sFirst, rowLast, rowFirst, r);
                ++s;
                if (s <= N) read(Simulation, s, sFirst, sLast);
            }
            if (sFirst <= rowLast && sLast > rowLast && s <= N)
                DrawPeriodBar(View, false, 0, false, sLast, sFirst, rowLast, rowFirst, r);
            // The row is finished when its three bars are used, when the last growing period has
            // been placed, or when the current growing period ends beyond the row.
            if (bar >= 3 || done || gLast > rowLast) break;
        }
    }
}

void ShowRunPeriods(const RunCalendarView& View, const std::vector<RunPeriod>& Growing,
                    const std::vector<RunPeriod>& Simulation, const PeriodRowStyle& Style,
                    const std::array<std::string, 12>& MonthNames) {
    const auto fill = [&Style](ui::StringGrid& Grid, const std::vector<RunPeriod>& Runs) {
        const int n = static_cast<int>(Runs.size());
        // One row is kept below the headings even without runs.
        Grid.SetRowCount(std::max(n, 1) + 1);
        for (int r = 1; r <= n; ++r) {
            const RunPeriod& p = Runs[static_cast<size_t>(r - 1)];
            Grid.Cells(0, r) = rt::FormatInt(r, 6);
            Grid.Cells(4, r) = Style.Separator;
            FillPeriodRow(Grid, r, p.FirstDay, p.LastDay, p.YearNr);
            // Has to follow FillPeriodRow, which writes the number into this cell.
            if (!Style.YearNr) Grid.Cells(10, r) = "   -";
        }
        // Without runs the remaining row may still show an earlier run, so its cells are emptied.
        if (n == 0)
            for (int c = 0; c < 11; ++c)
                Grid.Cells(c, 1).clear();
    };
    fill(View.StringGridCropCalendarY, Growing);
    fill(View.StringGridSimCalendarY, Simulation);
    DrawRunCalendar(View, Growing, Simulation, MonthNames);
}

// ------------------------------------------------------------------------------------ Simulation choices

SimulationChoices ShownSimulationChoices(const SimulationChoiceControls& Controls, int FirstSimDay,
                                         int LastSimDay, int ProjectType, bool NextRunsOffered) {
    SimulationChoices c;
    c.Run1StartOnDate = Controls.RadioSim1Date.Checked();
    c.FirstSimDay = FirstSimDay;
    // The button may remain checked while another project type is chosen, so the type is tested as
    // well.
    c.Run1EndOnDate = ProjectType == ProjectTypeSingleRun && Controls.RadioSim1endDate.Checked();
    c.LastSimDay = LastSimDay;
    // The buttons count only with a climate file and where the choice is offered; with neither
    // button checked the result is growth too.
    c.Next = !FileInUse(ClimFile) || !NextRunsOffered ? NextRunStart::Growth
             : Controls.RadioSimiLink.Checked()       ? NextRunStart::Link
             : Controls.RadioSimiDate.Checked()       ? NextRunStart::Date
                                                      : NextRunStart::Growth;
    // List positions count from 0, days and months from 1. Both are filled in whatever start was
    // chosen, so they matter only together with NextRunStart::Date.
    c.NextDay = Controls.ComboSimiDay.ItemIndex() + 1;
    c.NextMonth = Controls.ComboSimiMonth.ItemIndex() + 1;
    return c;
}

// ------------------------------------------------------------------------------------------- Scrolling

bool StepCalendarYearBack(const RunCalendarView& View) {
    const int year = View.FirstYear();
    // The first row can't end in a year before the climate data begin.
    if (WithoutYears(year) || year <= ClimRecord.PeriodStartYear) return false;
    View.EditPeriodY1.SetText(rt::FormatInt(year - 1, 6));
    return true;
}

bool StepCalendarYearOn(const RunCalendarView& View) {
    const int year = View.FirstYear();
    if (WithoutYears(year)) return false;
    const int m = View.FirstMonth();
    // Five rows must stay within the climate: a further year only while the data reach past five years on.
    const int start = DateToDayNumber(1, m, m == 1 ? year : year - 1);
    // 1826 is 5 * 365 + 1. From 1 January 2000 it leads to 31 December 2004, the end of the fifth
    // row: data ending that day refuse the step, and one day more allows it.
    if (ClimRecord.PeriodEndDayNumber <= start + 1826) return false;
    View.EditPeriodY1.SetText(rt::FormatInt(year + 1, 6));
    return true;
}
