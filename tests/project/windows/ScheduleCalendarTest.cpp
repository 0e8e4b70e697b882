// The schematic calendar of runs on a page of its own: row ranges and captions, periods read back from
// the grids, bars that cross into the next row or crowd a row, the first month, a climate without years,
// scrolling by a year and the grid headers.
#include "project/windows/ScheduleCalendar.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "runtime/Numbers.h"
#include "support/Dates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using test::Day;

// The controls of a calendar page, as a project window carries them.
class CalendarPage : public ui::Form {
public:
    // The body runs after every member below has been built, although they are declared later in
    // the class, so View() can hand them all out here. Passing View() to something in the
    // initialiser list would reach controls that do not exist yet.
    CalendarPage() : ui::Form("CalendarPage") { LayOutRunCalendar(View()); }

    ui::ComboBox ComboBoxM1{this, "ComboBoxM1"};
    // Has to stay above EditPeriodY1, which takes this panel as its parent: members are built in
    // the order they are declared.
    ui::Panel ScrollPanelMY{this, "ScrollPanelMY"};
    ui::Edit EditPeriodY1{&ScrollPanelMY, "EditPeriodY1"};
    ui::Label LabelM1{this, "LabelM1"}, LabelM2{this, "LabelM2"}, LabelM3{this, "LabelM3"},
        LabelM4{this, "LabelM4"}, LabelM5{this, "LabelM5"}, LabelM6{this, "LabelM6"},
        LabelM7{this, "LabelM7"}, LabelM8{this, "LabelM8"}, LabelM9{this, "LabelM9"},
        LabelM10{this, "LabelM10"}, LabelM11{this, "LabelM11"}, Labelm12{this, "Labelm12"};
    ui::Label LabelMY1{this, "LabelMY1"}, LabelMY2{this, "LabelMY2"}, LabelMY3{this, "LabelMY3"},
        LabelMY4{this, "LabelMY4"}, LabelMY5{this, "LabelMY5"};
    ui::Shape ShapeThMY1{this, "ShapeThMY1"}, ShapeThMY2{this, "ShapeThMY2"};
    RunBarRow C1{this, 'C', 1}, C2{this, 'C', 2}, C3{this, 'C', 3}, C4{this, 'C', 4}, C5{this, 'C', 5};
    RunBarRow S1{this, 'S', 1}, S2{this, 'S', 2}, S3{this, 'S', 3}, S4{this, 'S', 4}, S5{this, 'S', 5};
    ui::StringGrid StringGridCropCalendarY{this, "StringGridCropCalendarY"};
    ui::StringGrid StringGridSimCalendarY{this, "StringGridSimCalendarY"};

    // Drawing and stepping through a view change this page's own controls, so a view must not
    // outlive the page. The entries go by position: neighbours of one type, such as the two shapes
    // or the two grids, could be swapped without a compile error.
    RunCalendarView View() {
        return {ComboBoxM1,
                ScrollPanelMY,
                EditPeriodY1,
                {&LabelM1, &LabelM2, &LabelM3, &LabelM4, &LabelM5, &LabelM6, &LabelM7, &LabelM8, &LabelM9,
                 &LabelM10, &LabelM11, &Labelm12},
                {&LabelMY1, &LabelMY2, &LabelMY3, &LabelMY4, &LabelMY5},
                ShapeThMY1,
                ShapeThMY2,
                {&C1, &C2, &C3, &C4, &C5},
                {&S1, &S2, &S3, &S4, &S5},
                StringGridCropCalendarY,
                StringGridSimCalendarY};
    }

    // Runs of (first crop day, last crop day, first sim day, last sim day) into both grids.
    struct Run {
        // The crop days come first here, while FillDayNumberRow and RunDayNumbers take the
        // simulation days first. SetRuns turns the order round, so a change to these fields has to
        // be followed in both of its calls.
        int FirstCrop, LastCrop, FirstSim, LastSim;
    };
    void SetRuns(const std::vector<Run>& runs) {
        // Eleven columns give indices 0 to 10, with the year number in the last one. The extra row
        // is the header, row 0, so run i stands in grid row i.
        for (ui::StringGrid* g : {&StringGridCropCalendarY, &StringGridSimCalendarY}) {
            g->SetColCount(11);
            g->SetRowCount(static_cast<int>(runs.size()) + 1);
        }
        // A second SetRuns replaces the earlier runs rather than adding to them, which keeps held
        // in step with the grids.
        held.clear();
        for (int i = 1; i <= static_cast<int>(runs.size()); ++i) {
            const Run& r = runs[i - 1];
            FillDayNumberRow(StringGridCropCalendarY, StringGridSimCalendarY, i, 1, r.FirstSim, r.LastSim,
                             r.FirstCrop, r.LastCrop);
            // The leading 1 is the year of cultivation, the same for every run of this page.
            held.push_back({1, r.FirstSim, r.LastSim, r.FirstCrop, r.LastCrop});
        }
    }
    // The calendar drawn from the first nrRuns runs held, as a window draws it.
    void Draw(int nrRuns) {
        // nrRuns may go from 0 to the number of runs held; a larger count would step past the end
        // of held. The drawing works from these day numbers and not from the text in the grids.
        const std::vector<RunDayNumbers> shown(held.begin(), held.begin() + nrRuns);
        // The month names are asked for with a fixed 0, so the captions stay English whatever
        // Language holds.
        DrawRunCalendar(View(), shown, MonthAbbreviations(0));
    }
    std::vector<RunDayNumbers> held;
    // The distance between the left sides of the two shapes. The expected bar positions below are
    // fractions of it, counted from ShapeThMY1.
    int AxisWidth() const { return ShapeThMY2.Left - ShapeThMY1.Left; }
};

class ScheduleCalendar : public testing::Test {
protected:
    // Language and the climate are globals that the tests overwrite, so each test starts by
    // setting them again.
    void SetUp() override {
        Language = 0;
        UseClimateYears(2010, 2020);
    }
    // A climate file whose series are dated from `first` to `last`, as the loader leaves the state for it.
    static void UseClimateYears(int first, int last) {
        ClimFile = "Tunis.CLI";
        ClimDataSetName = "EToRainTempFile";
        ClimRecord.PeriodStartYear = first;
        ClimRecord.PeriodEndYear = last;
        ClimRecord.PeriodStartDayNumber = Day(1, 1, first);
        ClimRecord.PeriodEndDayNumber = Day(31, 12, last);
    }
    // Built with the fixture, before SetUp runs, so the page is laid out before Language and the
    // climate are set.
    CalendarPage page;
};

// The year given is the one in which row 1 ends. From January, row r covers year + r - 1 whole.
// From a later month a row starts in the calendar year before: month 3, year 2015, row 2 runs from
// March 2015 to the end of February 2016.
TEST(ScheduleCalendarRows, RowRangeFollowsTheFirstMonthAndLeapYears) {
    struct Case {
        int month, year, row, first, last;
    };
    const Case cases[] = {
        {1, 2014, 1, Day(1, 1, 2014), Day(31, 12, 2014)},
        {1, 2014, 3, Day(1, 1, 2016), Day(31, 12, 2016)},
        {7, 2014, 1, Day(1, 7, 2013), Day(30, 6, 2014)},
        {3, 2015, 2, Day(1, 3, 2015), Day(29, 2, 2016)}, // row ends in a leap February
        {3, 2014, 1, Day(1, 3, 2013), Day(28, 2, 2014)},
    };
    for (const Case& c : cases) {
        int first = 0, last = 0;
        YearRowDays(c.month, c.year, c.row, first, last);
        EXPECT_EQ(first, c.first) << c.month << "/" << c.year << " row " << c.row;
        EXPECT_EQ(last, c.last) << c.month << "/" << c.year << " row " << c.row;
    }
    // A single year is padded to six characters, while a row over two calendar years names both.
    EXPECT_EQ(YearRowLabel(1, 2014), "  2014");
    EXPECT_EQ(YearRowLabel(7, 2014), "2013 - 2014");
}

TEST_F(ScheduleCalendar, PeriodsAreReadBackFromTheGrids) {
    page.SetRuns({{Day(1, 5, 2014), Day(28, 8, 2014), Day(1, 4, 2014), Day(30, 9, 2014)}});
    int first = 0, last = 0;
    ReadGridPeriod(page.StringGridCropCalendarY, 1, first, last);
    EXPECT_EQ(first, Day(1, 5, 2014));
    EXPECT_EQ(last, Day(28, 8, 2014));

    // Without years a period across the end of the year is written in 1901 and read back into 1902.
    UseClimateYears(1901, 1901);
    ClimFile = NoFileName;
    // The last day has a lower day number than the first, because both are given in 1901. The
    // length still counts on through the year end: 30 + 31 + 31 + 28 = 120 days.
    page.SetRuns({{Day(1, 11, 1901), Day(28, 2, 1901), Day(1, 10, 1901), Day(31, 3, 1901)}});
    EXPECT_EQ(page.StringGridCropCalendarY.Cells(3, 1), "") << "no year cell for 1901";
    EXPECT_EQ(page.StringGridCropCalendarY.Cells(9, 1), "     120") << "its true length";
    ReadGridPeriod(page.StringGridCropCalendarY, 1, first, last);
    EXPECT_EQ(first, Day(1, 11, 1901));
    // Adding 365 gives 28 February 1902, since no leap day lies between the two dates.
    EXPECT_EQ(last, Day(28, 2, 1901) + 365);

    // A run that a project gives another year keeps it under a climate without years.
    page.SetRuns({{Day(15, 10, 1902), Day(11, 6, 1903), Day(15, 10, 1902), Day(11, 6, 1903)}});
    ReadGridPeriod(page.StringGridCropCalendarY, 1, first, last);
    EXPECT_EQ(first, Day(15, 10, 1902));
    EXPECT_EQ(last, Day(11, 6, 1903));
}

TEST_F(ScheduleCalendar, APeriodCrossingARowIsDrawnOnBothRows) {
    // Rows from January; a winter crop from 1 November 2014 to 31 March 2015.
    page.EditPeriodY1.SetText(rt::FormatInt(2014, 6));
    page.SetRuns({{Day(1, 11, 2014), Day(31, 3, 2015), Day(1, 10, 2014), Day(30, 4, 2015)}});
    page.Draw(1);
    const int W = page.AxisWidth();
    // The scale is last day minus first day, so 364 for a year of 365 days, and the row's last day
    // falls exactly on the right end of the axis. Being a double, it also keeps the divisions
    // below from being cut to whole numbers.
    const double L1 = Day(31, 12, 2014) - Day(1, 1, 2014);
    EXPECT_TRUE(page.C1.b.Visible);
    EXPECT_FALSE(page.C1.a.Visible);
    // 1 November lies 304 days after 1 January, so the bar starts at 304/364 of the axis. Its
    // width is the remaining 60/364, which brings it to the right end.
    EXPECT_EQ(page.C1.b.Left,
              page.ShapeThMY1.Left + rt::Round((Day(1, 11, 2014) - Day(1, 1, 2014)) * W / L1));
    EXPECT_EQ(page.C1.b.Width, rt::Round(W * (Day(31, 12, 2014) - Day(1, 11, 2014)) / L1))
        << "cut at row end";
    const double L2 = Day(31, 12, 2015) - Day(1, 1, 2015);
    EXPECT_TRUE(page.C2.a.Visible);
    EXPECT_EQ(page.C2.a.Left, page.ShapeThMY1.Left);
    // The rest of the crop period starts at the left end of the next row and covers 89 of 364
    // days.
    EXPECT_EQ(page.C2.a.Width, rt::Round((Day(31, 3, 2015) - Day(1, 1, 2015)) * W / L2));
    EXPECT_TRUE(page.S1.b.Visible && page.S2.a.Visible) << "the simulation period likewise";
    EXPECT_EQ(page.S2.a.Width, rt::Round((Day(30, 4, 2015) - Day(1, 1, 2015)) * W / L2));
    EXPECT_FALSE(page.C3.a.Visible || page.C2.b.Visible) << "nothing after the last run";

    // From October the whole simulation period fits one row, as a bar that does not reach either edge.
    page.ComboBoxM1.SetItemIndex(9);
    page.Draw(1);
    EXPECT_EQ(page.LabelMY1.Caption(), "2013 - 2014");
    EXPECT_EQ(page.LabelM1.Caption(), "Oct");
    EXPECT_EQ(page.Labelm12.Caption(), "Sep");
    EXPECT_FALSE(page.C1.a.Visible || page.C1.b.Visible) << "row 1 ends on 30 September 2014";
    EXPECT_TRUE(page.C2.a.Visible && page.S2.a.Visible);
    EXPECT_FALSE(page.C2.b.Visible || page.S2.b.Visible);
    const double L = Day(30, 9, 2015) - Day(1, 10, 2014);
    EXPECT_EQ(page.S2.a.Left, page.ShapeThMY1.Left);
    // The simulation starts on the row's first day and spans 211 of its 364 days.
    EXPECT_EQ(page.S2.a.Width, rt::Round((Day(30, 4, 2015) - Day(1, 10, 2014)) * W / L));
}

TEST_F(ScheduleCalendar, AtMostThreePeriodsEndingInARowAreShown) {
    page.EditPeriodY1.SetText(rt::FormatInt(2014, 6));
    std::vector<CalendarPage::Run> runs;
    // k gives the months February, April, June and August, so none of the periods overlap and all
    // end within the first row.
    for (int k = 0; k < 4; ++k) // four short runs in 2014, then one in 2015
        runs.push_back({Day(1, 2 + 2 * k, 2014), Day(20, 2 + 2 * k, 2014), Day(1, 2 + 2 * k, 2014),
                        Day(25, 2 + 2 * k, 2014)});
    runs.push_back({Day(1, 5, 2015), Day(28, 8, 2015), Day(1, 4, 2015), Day(30, 9, 2015)});
    page.SetRuns(runs);
    page.Draw(5);
    EXPECT_TRUE(page.C1.a.Visible && page.C1.abis.Visible && page.C1.atris.Visible);
    EXPECT_TRUE(page.S1.a.Visible && page.S1.abis.Visible && page.S1.atris.Visible);
    EXPECT_LT(page.C1.a.Left, page.C1.abis.Left);
    EXPECT_LT(page.C1.abis.Left, page.C1.atris.Left);
    const double L14 = Day(31, 12, 2014) - Day(1, 1, 2014);
    // 1 June is 151 days into the row; the run of August would stand at 212.
    EXPECT_EQ(page.C1.atris.Left,
              page.ShapeThMY1.Left + rt::Round((Day(1, 6, 2014) - Day(1, 1, 2014)) * page.AxisWidth() / L14))
        << "the third run, not the fourth";
    EXPECT_FALSE(page.C1.b.Visible);
    // The fourth run of 2014 is dropped; the next row starts with the run of 2015.
    EXPECT_TRUE(page.C2.a.Visible);
    const double L = Day(31, 12, 2015) - Day(1, 1, 2015);
    EXPECT_EQ(page.C2.a.Left,
              page.ShapeThMY1.Left + rt::Round((Day(1, 5, 2015) - Day(1, 1, 2015)) * page.AxisWidth() / L));
    EXPECT_FALSE(page.C2.abis.Visible);

    // Drawn straight after five runs, so bars left visible by the earlier drawing have to be
    // hidden again.
    page.Draw(0);
    for (RunBarRow* row : {&page.C1, &page.C2, &page.S1, &page.S2})
        EXPECT_FALSE(row->a.Visible || row->abis.Visible || row->atris.Visible || row->b.Visible)
            << "no runs, no bars";
}

TEST_F(ScheduleCalendar, AClimateWithoutYearsShowsOneYearFromJanuary) {
    // The climate file keeps its name here, so it is the year 1901, not a missing file, that marks
    // the climate as one without years.
    UseClimateYears(1901, 1901);
    page.EditPeriodY1.SetText(rt::FormatInt(1901, 8));
    // July is chosen on purpose: drawing has to put the month back to January before it locks the
    // list.
    page.ComboBoxM1.SetItemIndex(6);
    page.SetRuns({{Day(1, 5, 1901), Day(28, 8, 1901), Day(1, 4, 1901), Day(30, 9, 1901)}});
    page.Draw(1);
    EXPECT_EQ(page.ComboBoxM1.ItemIndex(), 0);
    EXPECT_FALSE(page.ComboBoxM1.Enabled);
    EXPECT_FALSE(page.ScrollPanelMY.Visible);
    for (ui::Label* l : {&page.LabelMY1, &page.LabelMY2, &page.LabelMY3, &page.LabelMY4, &page.LabelMY5})
        EXPECT_FALSE(l->Visible);
    EXPECT_EQ(page.LabelM1.Caption(), "Jan");
    EXPECT_TRUE(page.C1.a.Visible && page.S1.a.Visible);
    EXPECT_FALSE(StepCalendarYearOn(page.View()));
    EXPECT_FALSE(StepCalendarYearBack(page.View()));
}

TEST_F(ScheduleCalendar, ScrollingStaysWithinTheClimate) {
    UseClimateYears(2010, 2016);
    page.EditPeriodY1.SetText(rt::FormatInt(2011, 8));
    EXPECT_TRUE(StepCalendarYearBack(page.View()));
    // The text was set eight characters wide; a step writes it back six wide.
    EXPECT_EQ(page.EditPeriodY1.Text(), "  2010");
    EXPECT_FALSE(StepCalendarYearBack(page.View())) << "not before the climate's first year";
    EXPECT_TRUE(StepCalendarYearOn(page.View()));
    EXPECT_TRUE(StepCalendarYearOn(page.View()));
    EXPECT_EQ(rt::Trim(page.EditPeriodY1.Text()), "2012");
    EXPECT_FALSE(StepCalendarYearOn(page.View())) << "five rows from 2012 reach the end of 2016";

    // Later rows lose their caption once they start after the climate.
    page.Draw(0);
    EXPECT_TRUE(page.LabelMY5.Visible);
    // From July with 2014, row n starts in July of 2012 + n. Row 4 keeps its caption although it
    // ends in June 2017, after the climate, because only the start of a row counts.
    page.ComboBoxM1.SetItemIndex(6);
    page.EditPeriodY1.SetText(rt::FormatInt(2014, 6));
    page.Draw(0);
    EXPECT_TRUE(page.LabelMY3.Visible) << "starts in July 2015";
    EXPECT_TRUE(page.LabelMY4.Visible) << "starts in July 2016";
    EXPECT_FALSE(page.LabelMY5.Visible) << "starts in July 2017";
}

TEST_F(ScheduleCalendar, GridHeadersShowTheYearColumnOnlyForAForageCropWithinTheGrid) {
    ui::Label gpp{&page, "LabelYearGPP"}, spp{&page, "LabelYearSPP"};
    ui::StringGrid& crop = page.StringGridCropCalendarY;
    ui::StringGrid& sim = page.StringGridSimCalendarY;
    // Gives both grids their header row and the column 10 that the headers are written into.
    page.SetRuns({{Day(1, 5, 2014), Day(28, 8, 2014), Day(1, 4, 2014), Day(30, 9, 2014)}});
    struct Case {
        int language, kind;
        const char *day, *year0, *nr;
    };
    const Case cases[] = {
        {0, CropKindForage, "  Day", "   Year", " Year Nr"},
        {1, CropKindForage, " Jour", "  Année", " Année N°"},
        {0, CropKindFruitGrain, "  Day", "   Year", ""},
    };
    // The order matters: the grain crop comes after two forage cases on the same grids, so its
    // empty heading shows that the earlier text is cleared.
    for (const Case& c : cases) {
        Language = c.language;
        SetRunGridHeaders(crop, sim, c.kind, &gpp, &spp);
        for (ui::StringGrid* g : {&crop, &sim}) {
            EXPECT_EQ(g->Cells(5, 0), c.day);
            EXPECT_EQ(g->Cells(0, 0), c.year0);
            EXPECT_EQ(g->Cells(10, 0), c.nr);
        }
        EXPECT_EQ(crop.Cells(9, 0), c.language == 1 ? "  Jours" : "   Days");
        // No heading stands over the grids, outside them.
        EXPECT_FALSE(gpp.Visible);
        EXPECT_FALSE(spp.Visible);
    }
}

} // namespace
