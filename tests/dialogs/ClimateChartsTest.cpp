/*
 * Checks the yearly totals and monthly means computed from rain, ETo and temperature series, both
 * as text files and as recorded chart drawing. A test first calls UseSeries, which writes a real
 * series file and points the program's global file names and header records at it. It then goes
 * through Totals, Plot, MonthlyLines or MonthlyMeans and compares the numbers returned, the exact
 * text written or the drawing operations held by the image. The functions under test take their
 * series from those globals, and ClimDataKind tells them what to show, so both must be set before
 * the call. Most pixel checks rest on the 240 x 240 image from SetUp.
 */
#include "dialogs/ClimateCharts.h"
#include "core/ClimateTotals.h"

#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "support/ProgramFolder.h"
#include "support/TextHelpers.h"
#include "ui/Controls.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Values for ClimDataKind. The first three also select a series file in UseSeries; RainAndETo has
// no file of its own and needs both the rain and the ETo series in place.
constexpr int ETo = 0, Rain = 1, Temperature = 2, RainAndETo = 4;
constexpr int Daily = 1, TenDaily = 2, Monthly = 3; // data type codes of a series header

// Gathers the output arguments of WriteClimateTotals. The numbers start at -1, a value no test
// expects, so an output that is never set fails its comparison.
struct TotalsResult {
    int AxisMax = -1, AxisMin = -1, FirstYear = -1, LastYear = -1, NrYears = -1;
    bool FirstIncomplete = false, LastIncomplete = false;
};

struct PlotResult {
    int AxisMax = -1, AxisMin = -1, NrYears = -1;
    bool FirstIncomplete = false, LastIncomplete = false;
};

class ClimateTotals : public testing::Test {
protected:
    // Fixes the settings the expected numbers depend on. With a width of 240 each of the twelve
    // months gets a bar of 20 pixels, and Tbase 10 with method 1 is the basis of the degree-day
    // sums. These are program globals rather than fixture members, so they are set again for each
    // test.
    void SetUp() override {
        image.SetBounds(0, 0, 240, 240);
        Crop.Tbase = 10.0;
        Crop.Tupper = 30.0;
        ProgramSettings.GDDMethod = 1;
        // The totals files are read back from SIMUL in the test folder, so the path must point
        // there before anything is written.
        SimulPath = folder.Path("SIMUL/");
    }

    // Writes a series file into DATA (header of 8 lines, then the records), reads its header into its
    // record as the program does, and makes it the current series of its kind.
    void UseSeries(int kind, int code, int day, int month, int year,
                   const std::vector<std::string>& records) {
        // The lookup with at() throws for a kind without a file, such as RainAndETo, so the
        // default branch of the switch below is reached by Temperature alone.
        static const std::map<int, std::string> names = {
            {ETo, "T.ETo"}, {Rain, "T.PLU"}, {Temperature, "T.TMP"}};
        const std::string name = names.at(kind);
        std::string text = "test series\n" + std::to_string(code) + "\n" + std::to_string(day) + "\n" +
                           std::to_string(month) + "\n" + std::to_string(year) + "\n\n  values\n=======\n";
        for (const std::string& r : records)
            text += r + "\n";
        folder.Write("DATA/" + name, text);
        std::string description;
        const std::string full = folder.Path("DATA/" + name);
        // Each kind has its own name, path and header record. A second call for another kind
        // leaves the first series in place, which is how rain and ETo are combined in one chart.
        switch (kind) {
        case ETo:
            EToFile = name;
            EToFileFull = full;
            LoadClimateHeader(full, description, EToRecord);
            break;
        case Rain:
            RainFile = name;
            RainFileFull = full;
            LoadClimateHeader(full, description, RainRecord);
            break;
        default:
            TemperatureFile = name;
            TemperatureFileFull = full;
            LoadClimateHeader(full, description, TemperatureRecord);
            break;
        }
    }

    // Runs WriteClimateTotals on the current series. With write true it produces the totals file
    // and draws nothing; with write false it draws the bars and leaves no file. For temperature,
    // means selects mean Tmin and Tmax, and otherwise degree-days.
    TotalsResult Totals(int kind, bool means, bool write) {
        ClimDataKind = kind;
        TotalsResult r;
        r.AxisMax = 7; // in out: overwritten
        WriteClimateTotals(image, means, write, r.AxisMax, r.AxisMin, r.FirstYear, r.LastYear, r.NrYears,
                           r.FirstIncomplete, r.LastIncomplete);
        return r;
    }

    // Draws the monthly chart without exporting: the file name is empty and the flag before perDay
    // is false. The 5.0 is the degree-days for full transpiration, while 30.0 and 10.0 repeat the
    // crop's Tupper and Tbase from SetUp.
    PlotResult Plot(int kind, bool gddNotStress, bool means, bool perDay, int firstMonth = 1) {
        ClimDataKind = kind;
        PlotResult r;
        // The order differs from WriteClimateTotals: here LastIncomplete precedes FirstIncomplete
        // and AxisMin precedes AxisMax. The types match pairwise, so a swap would compile and just
        // exchange the results.
        PlotMonthlyClimate(image, gddNotStress, means, r.LastIncomplete, r.FirstIncomplete, r.NrYears,
                           r.AxisMin, r.AxisMax, firstMonth, "", 5.0, 30.0, 10.0, false, perDay);
        return r;
    }

    // The lines PlotMonthlyClimate appends to an existing empty file.
    std::string MonthlyLines(int kind, bool gddNotStress, bool means, bool perDay) {
        ClimDataKind = kind;
        // The export appends and throws when the file is missing, so an empty one is created
        // first. Doing this on each call also removes the lines of an earlier call.
        folder.Write("OUTP/Means.OUT", "");
        PlotResult r;
        PlotMonthlyClimate(image, gddNotStress, means, r.LastIncomplete, r.FirstIncomplete, r.NrYears,
                           r.AxisMin, r.AxisMax, 1, folder.Path("OUTP/Means.OUT"), 5.0, 30.0, 10.0, true,
                           perDay);
        return folder.Read("OUTP/Means.OUT");
    }

    // Holds the results of MonthlyClimateMeans, index 0 being January. The tests find ETo in A,
    // and rain, degree-days and cold stress in B. YearCounts is the number of years in which each
    // month occurs, which can be lower than NrYears.
    struct Means {
        MonthlyValues A{}, B{};
        std::array<int, 12> YearCounts{};
        int NrYears = 0;
        bool FirstIncomplete = false, LastIncomplete = false;
    };
    // Unlike Totals and Plot, this helper does not set ClimDataKind. The series argument picks the
    // file, but the global can still change the result, as the ETo test shows, so a caller for
    // whom it matters sets it first.
    Means MonthlyMeans(int series, bool gddNotStress, bool means, bool perDay, double gdFull = 5.0) {
        Means m;
        MonthlyClimateMeans(series, gddNotStress, means, perDay, gdFull, 30.0, 10.0, m.A, m.B, m.YearCounts,
                            m.NrYears, m.FirstIncomplete, m.LastIncomplete);
        return m;
    }

    // Rectangles drawn after the cleared background (a full-image fill and outline).
    std::vector<ui::DrawOp> Bars() const {
        // The background is recognised by its corners, (0, 0) and the image size. A bar covering
        // the whole image would be skipped as well, so a test that counts bars needs values that
        // leave some of the image free.
        std::vector<ui::DrawOp> bars;
        for (const ui::DrawOp& op : image.Canvas.Ops())
            if (op.Kind == ui::DrawKind::Rectangle &&
                !(op.Points[0] == ui::TPoint{0, 0} && op.Points[1] == ui::TPoint{image.Width, image.Height}))
                bars.push_back(op);
        return bars;
    }

    // GoogleTest builds a new fixture for each test, so files and recorded drawing do not carry
    // over from one test to the next.
    test::ProgramFolder folder;
    ui::Image image{nullptr, "Chart"};
};

// ---- Yearly totals files ----

TEST_F(ClimateTotals, MonthlyEToOfOneYearGivesOneLineOfMillimetres) {
    // A monthly ETo record is a mean per day, not a monthly sum: 3.0 x 365 days gives 1095.0.
    UseSeries(ETo, Monthly, 1, 1, 2003, std::vector<std::string>(12, "3.0"));
    const TotalsResult r = Totals(ETo, true, true);
    EXPECT_EQ(folder.Read("SIMUL/TotalETo.OUT"), "    2003    1095.0\r\n");
    EXPECT_EQ(r.FirstYear, 2003);
    EXPECT_EQ(r.LastYear, 2003);
    EXPECT_EQ(r.NrYears, 1);
    EXPECT_FALSE(r.FirstIncomplete);
    EXPECT_FALSE(r.LastIncomplete);
    // The axis is reset to its starting value of 100, replacing the 7 passed in, but is not
    // stretched to cover the total of 1095 when writing.
    EXPECT_EQ(r.AxisMax, 100);
    EXPECT_EQ(r.AxisMin, 0);
    EXPECT_TRUE(image.Canvas.Ops().empty()) << "writing draws nothing";
}

// Every year divisible by 4 has 366 days here, so 2100 is a leap year although the Gregorian
// calendar gives it 365. Daily, 10-daily and monthly series must agree on this, or the same
// climate would give different totals by record type.
TEST_F(ClimateTotals, EveryFourthYearIsLeapForEverySeriesKind) {
    // ETo of 1 mm/day: the yearly total is the number of days of the year.
    struct Case {
        int code, year, records;
        const char* line;
    } cases[] = {
        {Daily, 2003, 365, "    2003     365.0\r\n"},
        {Daily, 2004, 366, "    2004     366.0\r\n"},
        // A series starts in 2099 at the latest: 2100 is its second year.
        {Daily, 2099, 731, "    2099     365.0\r\n    2100     366.0\r\n"},
        {TenDaily, 2003, 36, "    2003     365.0\r\n"},
        {TenDaily, 2004, 36, "    2004     366.0\r\n"},
        {Monthly, 2000, 12, "    2000     366.0\r\n"},
        {Monthly, 2099, 24, "    2099     365.0\r\n    2100     366.0\r\n"},
        {Monthly, 1901, 12, "    1901     365.0\r\n"},
    };
    for (const Case& c : cases) {
        UseSeries(ETo, c.code, 1, 1, c.year, std::vector<std::string>(c.records, "1.0"));
        const TotalsResult r = Totals(ETo, true, true);
        // Comparing the complete text also proves that each run replaces the file; appended lines
        // from the case before would show up here.
        EXPECT_EQ(folder.Read("SIMUL/TotalETo.OUT"), c.line) << c.code << " " << c.year;
        EXPECT_FALSE(r.LastIncomplete) << c.code << " " << c.year;
    }
}

TEST_F(ClimateTotals, YearlyRainTotalsAreTheSumsOfTheDays) {
    // Three years of daily rain with values that differ from day to day, 2004 a leap year.
    std::vector<std::string> records;
    std::map<int, double> sums;
    // Both end dates are included, so the series has 365 + 366 + 365 = 1096 records.
    for (int dayNr = DateToDayNumber(1, 1, 2003); dayNr <= DateToDayNumber(31, 12, 2005); ++dayNr) {
        int d = 0, m = 0, y = 0;
        DayNumberToDate(dayNr, d, m, y);
        // Runs through 0 to 112, so 0.0 to 11.2 mm. As 37 and 113 have no common factor, 113 days
        // in a row all differ, and a year boundary that is one day off changes the sums.
        const int tenths = (dayNr * 37) % 113;
        records.push_back(rt::FormatReal(tenths / 10.0, 6, 1));
        sums[y] += tenths / 10.0;
    }
    UseSeries(Rain, Daily, 1, 1, 2003, records);
    Totals(Rain, false, true);
    std::string expected;
    // The map iterates in ascending order of year, the same order as the lines of the file. The
    // year takes 8 positions and the total 10.
    for (const auto& [year, sum] : sums)
        expected += rt::FormatInt(year, 8) + rt::FormatReal(sum, 10, 1) + "\r\n";
    EXPECT_EQ(folder.Read("SIMUL/TotalRain.OUT"), expected);
}

// Daily rain from 1 March 2000 to 28 February 2002: 1 mm a day in 2000, 2 in 2001, 3 in 2002.
std::vector<std::string> RainMarch2000ToFebruary2002() {
    // March to December 2000 is 366 - 31 - 29 = 306 days, then come 365 days of 2001 and 31 + 28 =
    // 59 days of 2002.
    std::vector<std::string> records(306, "1.0");
    records.insert(records.end(), 365, "2.0");
    records.insert(records.end(), 59, "3.0");
    return records;
}

// A year that is partly covered is reported with the sum of the days it has, without scaling to a
// full year: 306 x 1, 365 x 2 and 59 x 3. All three years count in NrYears, and the two flags tell
// that the outer ones are partial.
TEST_F(ClimateTotals, IncompleteFirstAndLastYearsGetTheirOwnLines) {
    UseSeries(Rain, Daily, 1, 3, 2000, RainMarch2000ToFebruary2002());
    const TotalsResult r = Totals(Rain, false, true);
    EXPECT_EQ(folder.Read("SIMUL/TotalRain.OUT"), "    2000     306.0\r\n"
                                                  "    2001     730.0\r\n"
                                                  "    2002     177.0\r\n");
    EXPECT_EQ(r.FirstYear, 2000);
    EXPECT_EQ(r.LastYear, 2002);
    EXPECT_EQ(r.NrYears, 3);
    EXPECT_TRUE(r.FirstIncomplete);
    EXPECT_TRUE(r.LastIncomplete);
}

// 10-daily temperatures from the second decade of January 2001 to the end of 2002.
std::vector<std::string> TemperaturesFromJanuary11() {
    std::vector<std::string> records(2, "  0.0  10.0"); // 11-20 and 21-31 January 2001
    // Eleven months of three decades each, February to December. Every record is Tmin followed by
    // Tmax.
    records.insert(records.end(), 33, "  5.0  20.0");
    records.insert(records.end(), 3, " -2.0   8.0"); // January 2002
    records.insert(records.end(), 33, "  6.0  22.0");
    return records;
}

TEST_F(ClimateTotals, MeanTemperaturesDivideByTheDaysOfTheirYearOnly) {
    UseSeries(Temperature, TenDaily, 11, 1, 2001, TemperaturesFromJanuary11());
    const TotalsResult r = Totals(Temperature, true, true);
    // 2001 holds 355 days: Tmin 5 x 334 / 355 = 4.70, Tmax (10 x 21 + 20 x 334) / 355 = 19.41.
    // 2002: Tmin (-2 x 31 + 6 x 334) / 365 = 5.32, Tmax (8 x 31 + 22 x 334) / 365 = 20.81.
    EXPECT_EQ(folder.Read("SIMUL/TotalTmp.OUT"), "    2001       4.7      19.4\r\n"
                                                 "    2002       5.3      20.8\r\n");
    EXPECT_TRUE(r.FirstIncomplete);
    EXPECT_FALSE(r.LastIncomplete);
    EXPECT_EQ(r.AxisMax, 4) << "temperature axis starts at 4";
}

TEST_F(ClimateTotals, DegreeDaysFollowTheMethodOfTheProgramSettings) {
    // Tmin 6, Tmax 20, Tbase 10: method 1 gives 3 degrees a day, method 2 (Tmin raised to Tbase) 5.
    struct Case {
        int method;
        const char* line;
    } cases[] = {{1, "    2003    1095.0\r\n"}, {2, "    2003    1825.0\r\n"}, {3, "    2003    1095.0\r\n"}};
    // Method 1 takes (6 + 20) / 2 - 10 = 3 a day, so 1095 in 365 days; method 2 takes (10 + 20) /
    // 2 - 10 = 5, so 1825. Method 3 gives the same total as method 1 for these temperatures. The
    // series is loaded once, as the method is read anew by each Totals call.
    UseSeries(Temperature, Monthly, 1, 1, 2003, std::vector<std::string>(12, "6.0 20.0"));
    for (const Case& c : cases) {
        ProgramSettings.GDDMethod = c.method;
        Totals(Temperature, false, true);
        EXPECT_EQ(folder.Read("SIMUL/TotalGDD.OUT"), c.line) << c.method;
    }
}

TEST_F(ClimateTotals, SeriesNotLinkedToAYearKeepsTheYear1901) {
    // Each value is 10 x its month number, so a value put in the wrong month is noticed. Monthly
    // rain is the sum of the month: April to December add up to 720 in the first year, and January
    // to March, 60, fall in the next.
    std::vector<std::string> april{"40", "50", "60", "70", "80", "90", "100", "110", "120", "10", "20", "30"};
    UseSeries(Rain, Monthly, 1, 4, 1901, april);
    const TotalsResult r = Totals(Rain, false, true);
    EXPECT_EQ(folder.Read("SIMUL/TotalRain.OUT"), "    1901     720.0\r\n"
                                                  "    1902      60.0\r\n");
    EXPECT_EQ(r.NrYears, 2);
    EXPECT_TRUE(r.FirstIncomplete);
    EXPECT_TRUE(r.LastIncomplete);
    // Each month is covered once, so its mean is its only value.
    const Means m = MonthlyMeans(Rain, true, true, false);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(m.YearCounts[i], 1) << i;
        EXPECT_DOUBLE_EQ(m.B[i], 10.0 * (i + 1)) << i;
    }

    // The same twelve amounts starting in January stay within one year, 720 + 60 = 780, and
    // neither end is incomplete.
    UseSeries(Rain, Monthly, 1, 1, 1901,
              {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "110", "120"});
    const TotalsResult whole = Totals(Rain, false, true);
    EXPECT_EQ(folder.Read("SIMUL/TotalRain.OUT"), "    1901     780.0\r\n");
    EXPECT_EQ(whole.NrYears, 1);
    EXPECT_FALSE(whole.FirstIncomplete);
    EXPECT_FALSE(whole.LastIncomplete);
}

// A header without records is valid input: the totals file is empty, the year count is 0 and no
// bar is drawn.
TEST_F(ClimateTotals, EmptySeriesWritesNoYearAndDrawsNoBar) {
    UseSeries(Rain, Monthly, 1, 1, 2003, {});
    Totals(Rain, false, true);
    EXPECT_EQ(folder.Read("SIMUL/TotalRain.OUT"), "");
    const TotalsResult r = Totals(Rain, false, false);
    EXPECT_EQ(r.NrYears, 0);
    EXPECT_TRUE(Bars().empty());
    const Means m = MonthlyMeans(Rain, true, true, false);
    // A month without data must give exactly 0. A division by its year count of zero would give
    // NaN, which compares unequal to 0.0 and fails here.
    for (double v : m.B)
        EXPECT_EQ(v, 0.0);
}

TEST_F(ClimateTotals, MalformedRecordNamesTheFileAndLine) {
    UseSeries(Rain, Daily, 1, 1, 2003, {"1.0", "wet", "2.0"});
    try {
        Totals(Rain, false, true);
        FAIL() << "no error";
    } catch (const rt::InOutError& e) {
        EXPECT_EQ(e.FileName(), RainFileFull);
        EXPECT_EQ(e.Line(), 10);
    }
    // Here the second record has a Tmin but no Tmax. The monthly route must report it with file
    // and line just as the yearly route does.
    UseSeries(Temperature, Daily, 1, 1, 2003, {"1.0 12.0", "3.0"});
    try {
        MonthlyMeans(Temperature, true, true, false);
        FAIL() << "no error";
    } catch (const rt::InOutError& e) {
        EXPECT_EQ(e.FileName(), TemperatureFileFull);
        EXPECT_EQ(e.Line(), 10);
    }
}

// ---- Yearly chart ----

TEST_F(ClimateTotals, YearlyAxisGrowsInStepsUntilItCoversTheLargestYear) {
    // A total equal to the axis maximum still fits, so 100.0 keeps 100 while 100.5 moves on to
    // 200. Higher up the steps are wider: 1350 leads to 1500 and 2100 to 2500, where steps of 100
    // would stop at 1400 and 2100.
    struct Case {
        double total;
        int axisMax;
    } cases[] = {{0.0, 100}, {100.0, 100}, {100.5, 200}, {350.0, 400}, {1350.0, 1500}, {2100.0, 2500}};
    for (const Case& c : cases) {
        std::vector<std::string> records(12, "0");
        // All rain falls in January, so the yearly total is the case's value. One decimal is
        // needed to keep the half millimetre of 100.5.
        records[0] = rt::FormatReal(c.total, 0, 1);
        UseSeries(Rain, Monthly, 1, 1, 2003, records);
        EXPECT_EQ(Totals(Rain, false, false).AxisMax, c.axisMax) << c.total;
    }
}

TEST_F(ClimateTotals, YearlyBarsShareTheWidthAndStandOnTheBottom) {
    // Three years on 300 pixels give bars of exactly 100 pixels. Y runs downwards, so a larger
    // total has a smaller top coordinate and all bars end at 240.
    image.SetBounds(0, 0, 300, 240);
    UseSeries(Rain, Daily, 1, 3, 2000, RainMarch2000ToFebruary2002());
    const TotalsResult r = Totals(Rain, false, false);
    ASSERT_EQ(r.AxisMax, 800); // 730 mm
    const std::vector<ui::DrawOp> bars = Bars();
    ASSERT_EQ(bars.size(), 3u);
    // Tops Round((1 - total / 800) x 240): 148.2, 21.0, 186.9.
    const ui::TPoint expected[3][2] = {
        {{0, 148}, {100, 240}}, {{100, 21}, {200, 240}}, {{200, 187}, {300, 240}}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(bars[k].Points[0], expected[k][0]) << k;
        EXPECT_EQ(bars[k].Points[1], expected[k][1]) << k;
        EXPECT_EQ(bars[k].Brush.Color, ui::clBlue);
        EXPECT_EQ(bars[k].Pen.Color, ui::clNavy);
    }
    EXPECT_FALSE(folder.Exists("SIMUL/TotalRain.OUT")) << "drawing writes nothing";
}

// Each year draws its maximum first and then its minimum on top; in the other order the taller bar
// would hide the shorter one. Bars 0 and 1 belong to 2001, bars 2 and 3 to 2002, each pair 240 / 2
// = 120 pixels wide.
TEST_F(ClimateTotals, YearlyTemperaturesDrawTheMinimumOverTheMaximum) {
    UseSeries(Temperature, TenDaily, 11, 1, 2001, TemperaturesFromJanuary11());
    const TotalsResult r = Totals(Temperature, true, false);
    EXPECT_EQ(r.AxisMax, 24); // mean maximum 20.8
    const std::vector<ui::DrawOp> bars = Bars();
    ASSERT_EQ(bars.size(), 4u);
    EXPECT_EQ(bars[0].Brush.Color, ui::clBlue);
    EXPECT_EQ(bars[1].Brush.Color, ui::clNavy);
    EXPECT_EQ(bars[1].Pen.Color, ui::clBlue);
    // 2002: Tmax 20.81 -> Round((1 - 20.81/24) x 240) = 32; Tmin 5.32 -> 187.
    EXPECT_EQ(bars[2].Points[0], (ui::TPoint{120, 32}));
    EXPECT_EQ(bars[3].Points[0], (ui::TPoint{120, 187}));
}

// ---- Monthly means ----

TEST_F(ClimateTotals, MonthlyRainLineOverIncompleteYears) {
    // Three calendar years are touched, yet each month occurs in two of them: January and February
    // in 2001 and 2002, the others in 2000 and 2001. The divisor is therefore 2, while the 3 at
    // the end of the exported line is NrYears.
    UseSeries(Rain, Daily, 1, 3, 2000, RainMarch2000ToFebruary2002());
    const Means m = MonthlyMeans(Rain, true, true, false);
    EXPECT_EQ(m.NrYears, 3);
    EXPECT_TRUE(m.FirstIncomplete);
    EXPECT_TRUE(m.LastIncomplete);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(m.YearCounts[i], 2) << i;
    // January (62 + 93) / 2, February (56 + 84) / 2, 31-day months (31 + 62) / 2, 30-day months (30 + 60)
    // / 2.
    EXPECT_EQ(MonthlyLines(Rain, true, true, false),
              "Rain      77.5      70.0      46.5      45.0      46.5      45.0      46.5      46.5      45.0"
              "      46.5      45.0      46.5       3     mm/month\r\n");
}

TEST_F(ClimateTotals, EachMonthIsAveragedOverTheYearsThatHoldIt) {
    // Rain of 100 mm in every month held (daily: 1 mm a day, in years without 29 February), so a mean
    // divided by a year the series does not hold shows up as a smaller value.
    struct Case {
        int code, firstMonth, firstYear, lastMonth, lastYear;
        const char* counts; // years per month, January to December
    } cases[] = {
        {Monthly, 11, 2000, 2, 2002, "221111111122"},  {Monthly, 3, 2001, 10, 2001, "001111111100"},
        {Monthly, 1, 2001, 12, 2002, "222222222222"},  {TenDaily, 6, 2001, 3, 2002, "111001111111"},
        {TenDaily, 2, 2001, 11, 2003, "233333333332"}, {TenDaily, 8, 2001, 5, 2003, "222221122222"},
        {Daily, 9, 2001, 4, 2003, "222211112222"},     {Daily, 5, 2002, 7, 2003, "111122211111"},
    };
    // Month length as the distance between two firsts of the month. For December, 12 % 12 + 1
    // gives January and 12 / 12 moves on to the next year.
    auto daysOf = [](int month, int year) {
        return DateToDayNumber(1, month % 12 + 1, year + month / 12) - DateToDayNumber(1, month, year);
    };
    for (const Case& c : cases) {
        std::vector<std::string> records;
        int monthsHeld = 0;
        // Months are compared as y * 12 + m, which keeps their order across years. The step must
        // change m before y, because the year advances when the new m is 1.
        for (int y = c.firstYear, m = c.firstMonth; y * 12 + m <= c.lastYear * 12 + c.lastMonth;
             m = m % 12 + 1, y += m == 1 ? 1 : 0) {
            ++monthsHeld;
            if (c.code == Monthly) {
                records.push_back("100");
            } else if (c.code == TenDaily) {
                // The three decades add up to the same 100 mm as one monthly record.
                records.insert(records.end(), {"30", "30", "40"});
            } else {
                records.insert(records.end(), daysOf(m, y), "1");
            }
        }
        UseSeries(Rain, c.code, 1, c.firstMonth, c.firstYear, records);
        ClimDataKind = Rain;
        const Means m = MonthlyMeans(Rain, true, true, false);
        const std::string where = std::to_string(c.code) + " from " + std::to_string(c.firstMonth) + "/" +
                                  std::to_string(c.firstYear) + " to " + std::to_string(c.lastMonth) + "/" +
                                  std::to_string(c.lastYear);
        int monthsCounted = 0;
        for (int i = 0; i < 12; ++i) {
            const int years = c.counts[i] - '0';
            monthsCounted += years;
            EXPECT_EQ(m.YearCounts[i], years) << where << " month " << i + 1;
            // Daily rain of 1 mm makes the mean equal to the month's length. Any year without 29
            // February serves as reference, since none of the daily cases contains that day.
            const double held = c.code != Daily ? 100.0 : daysOf(i + 1, 2003);
            EXPECT_DOUBLE_EQ(m.B[i], years > 0 ? held : 0.0) << where << " month " << i + 1;
        }
        // Checks the counts table against the records generated: the digits of a case must add up
        // to its number of months, 16 for November 2000 to February 2002.
        EXPECT_EQ(monthsCounted, monthsHeld) << where;
    }

    // The chart and the exported line carry the same means: November 2000 to February 2002 draws twelve
    // bars of one height.
    UseSeries(Rain, Monthly, 1, 11, 2000, std::vector<std::string>(16, "100"));
    EXPECT_EQ(Plot(Rain, true, true, false).AxisMax, 120);
    const std::vector<ui::DrawOp> bars = Bars();
    ASSERT_EQ(bars.size(), 12u);
    for (const ui::DrawOp& bar : bars)
        EXPECT_EQ(bar.Points[0].Y, 40); // Round((1 - 100/120) x 240)
    EXPECT_EQ(MonthlyLines(Rain, true, true, false),
              "Rain" + test::Repeat("     100.0", 12) + "       3     mm/month\r\n");
}

// The years are averaged with equal weight, however many days of the month they hold. January Tmin
// is (0 - 2) / 2 = -1.0 although 2001 has 21 days and 2002 has 31; weighting by days would give
// -1.2. The other months are (5 + 6) / 2 and (20 + 22) / 2.
TEST_F(ClimateTotals, MonthlyTemperatureLinesAreTminThenTmax) {
    UseSeries(Temperature, TenDaily, 11, 1, 2001, TemperaturesFromJanuary11());
    const std::string unit = "       2       °C\r\n"; // two years
    EXPECT_EQ(MonthlyLines(Temperature, true, true, true), "Tmin      -1.0" + test::Repeat("       5.5", 11) +
                                                               unit + "Tmax       9.0" +
                                                               test::Repeat("      21.0", 11) + unit);
}

TEST_F(ClimateTotals, EToPerDayPerMonthAndBesideRain) {
    // 10-daily ETo of January and February 2004: the third decade of February has 9 days.
    UseSeries(ETo, TenDaily, 1, 1, 2004, {"2.0", "3.0", "4.0", "1.0", "2.0", "3.0"});
    struct Case {
        int kind;
        bool perDay;
        double january, february;
    } cases[] = {
        {ETo, true, 3.0, 2.0},          // mean of the decades
        {ETo, false, 94.0, 57.0},       // 20 + 30 + 44, 10 + 20 + 27
        {RainAndETo, false, 90.0, 60.0} // mean per day x 30
    };
    for (const Case& c : cases) {
        // Cases two and three differ in this global alone, and it decides whether January becomes
        // 94 by real days or 90 by a month of 30 days.
        ClimDataKind = c.kind;
        const Means m = MonthlyMeans(ETo, true, true, c.perDay);
        EXPECT_DOUBLE_EQ(m.A[0], c.january) << c.kind << c.perDay;
        EXPECT_DOUBLE_EQ(m.A[1], c.february) << c.kind << c.perDay;
        EXPECT_EQ(m.A[2], 0.0);
    }
    EXPECT_EQ(MonthlyLines(ETo, true, true, true),
              "ETo        3.0       2.0" + test::Repeat("       0.0", 10) + "       1     mm/day\r\n");
}

// No later record announces the end of January, so the end of the file must close it. The 15 days
// are taken as they are: the mean is 30 / 15 = 2.0 and the sum stays 30.0 instead of being
// extended to 31 days.
TEST_F(ClimateTotals, FileEndingWithinAMonthClosesThatMonth) {
    UseSeries(ETo, Daily, 1, 1, 2003, std::vector<std::string>(15, "2.0"));
    ClimDataKind = ETo;
    EXPECT_DOUBLE_EQ(MonthlyMeans(ETo, true, true, true).A[0], 2.0);
    EXPECT_DOUBLE_EQ(MonthlyMeans(ETo, true, true, false).A[0], 30.0);
}

TEST_F(ClimateTotals, DegreeDaysPerMonthPerDayAndColdStress) {
    // January 2003 too cold to grow (0 degrees), February 6 degrees a day (method 1, Tbase 10).
    std::vector<std::string> records(31, " 2.0  8.0");
    records.insert(records.end(), 28, "12.0 20.0");
    UseSeries(Temperature, Daily, 1, 1, 2003, records);
    ClimDataKind = Temperature;
    // For degree-days perDay true gives the sum of the month, 6 x 28 = 168, and false the value of
    // one day, the reverse of its effect on ETo. Cold stress ignores the switch: January has 0 of
    // the 5 degrees needed and gets 100 %, February has 6 and gets 0 %.
    struct Case {
        bool gddNotStress, perDay;
        double january, february;
        int axisMax;
    } cases[] = {
        {true, true, 0.0, 168.0, 200},   // degree-days of the month
        {true, false, 0.0, 6.0, 20},     // degree-days of a day
        {false, false, 100.0, 0.0, 100}, // cold stress in % against 5 degrees for full transpiration
        {false, true, 100.0, 0.0, 100},
    };
    for (const Case& c : cases) {
        const Means m = MonthlyMeans(Temperature, c.gddNotStress, false, c.perDay);
        EXPECT_DOUBLE_EQ(m.B[0], c.january) << c.gddNotStress << c.perDay;
        EXPECT_DOUBLE_EQ(m.B[1], c.february) << c.gddNotStress << c.perDay;
        EXPECT_EQ(m.A[1], 0.0) << "degree-day mode adds nothing to A";
        const PlotResult p = Plot(Temperature, c.gddNotStress, false, c.perDay);
        EXPECT_EQ(p.AxisMax, c.axisMax) << c.gddNotStress << c.perDay;
        EXPECT_EQ(p.AxisMin, 0);
    }
    EXPECT_EQ(MonthlyLines(Temperature, true, false, true),
              "GDD        0.0     168.0" + test::Repeat("       0.0", 10) + "       1     GDD/month\r\n");
}

TEST_F(ClimateTotals, ColdStressLiesBetweenNoneAndFull) {
    // 3 degrees a day against 5 for full transpiration: partly stressed.
    UseSeries(Temperature, Monthly, 1, 1, 2003, std::vector<std::string>(12, "12.0 14.0"));
    ClimDataKind = Temperature;
    const Means m = MonthlyMeans(Temperature, false, false, false);
    EXPECT_GT(m.B[0], 0.0);
    EXPECT_LT(m.B[0], 100.0);
    EXPECT_DOUBLE_EQ(m.B[0], m.B[11]);
}

TEST_F(ClimateTotals, AppendingNeedsAnExistingFile) {
    UseSeries(Rain, Monthly, 1, 1, 2003, std::vector<std::string>(12, "10"));
    ClimDataKind = Rain;
    PlotResult r;
    // The missing file must neither be accepted nor created as a side effect, which the next check
    // confirms.
    EXPECT_THROW(PlotMonthlyClimate(image, true, true, r.LastIncomplete, r.FirstIncomplete, r.NrYears,
                                    r.AxisMin, r.AxisMax, 1, folder.Path("OUTP/Missing.OUT"), 5.0, 30.0, 10.0,
                                    true, false),
                 rt::InOutError);
    EXPECT_FALSE(folder.Exists("OUTP/Missing.OUT"));

    folder.Write("OUTP/Means.OUT", "header\n");
    PlotMonthlyClimate(image, true, true, r.LastIncomplete, r.FirstIncomplete, r.NrYears, r.AxisMin,
                       r.AxisMax, 1, folder.Path("OUTP/Means.OUT"), 5.0, 30.0, 10.0, true, false);
    // The existing line is kept, its ending reads back as a carriage return and line feed, and the
    // new line follows directly.
    EXPECT_EQ(folder.Read("OUTP/Means.OUT"),
              "header\r\nRain" + test::Repeat("      10.0", 12) + "       1     mm/month\r\n");
}

// ---- Monthly chart ----

TEST_F(ClimateTotals, TemperatureAxesKeepTheZeroLineAtThreeQuarters) {
    // With temperatures below zero the axis runs from -x to 3x, so zero stays at three quarters of
    // the height. The larger need decides: -12 asks for -15 and thereby 45 although 28 is lower,
    // while 20 does not fit under 15 and pushes the minimum from -5 to -10. Without negative
    // values the axis starts at 0.
    struct Case {
        const char* record;
        int axisMin, axisMax;
    } cases[] = {
        {"-12.0 28.0", -15, 45}, {"2.0 41.0", 0, 44},    {"2.0 30.0", 0, 40},
        {"-1.0 10.0", -5, 15},   {"-1.0 20.0", -10, 30},
    };
    for (const Case& c : cases) {
        UseSeries(Temperature, Monthly, 1, 1, 2003, std::vector<std::string>(12, c.record));
        const PlotResult r = Plot(Temperature, true, true, true);
        EXPECT_EQ(r.AxisMin, c.axisMin) << c.record;
        EXPECT_EQ(r.AxisMax, c.axisMax) << c.record;
    }
}

TEST_F(ClimateTotals, MonthlyBarsStartAtTheFirstMonth) {
    std::vector<std::string> records(12, "  5.0  15.0");
    // January and July get values of their own, so that a chart starting at the wrong month is
    // recognised by its bar heights.
    records[0] = "-12.0   0.0"; // January
    records[6] = "  8.0  28.0"; // July
    UseSeries(Temperature, Monthly, 1, 1, 2003, records);
    const PlotResult r = Plot(Temperature, true, true, true, 7);
    ASSERT_EQ(r.AxisMin, -15);
    ASSERT_EQ(r.AxisMax, 45);
    const std::vector<ui::DrawOp> bars = Bars();
    // Unlike the yearly chart, all twelve maxima come before the twelve minima. The minimum of the
    // month shown at position p is thus bar 12 + p, and position 6 starts at 6 x 20 = 120 pixels.
    ASSERT_EQ(bars.size(), 24u); // maxima, then minima
    // July first: top Round((1 - 28/45) x 0.75 x 240) = 68, down to the zero line at 180.
    EXPECT_EQ(bars[0].Points[0], (ui::TPoint{0, 68}));
    EXPECT_EQ(bars[0].Points[1], (ui::TPoint{20, 180}));
    // January is the seventh month shown; its minimum of -12 reaches Round((0.8 x 0.25 + 0.75) x 240) = 228.
    EXPECT_EQ(bars[12 + 6].Points[0], (ui::TPoint{120, 180}));
    EXPECT_EQ(bars[12 + 6].Points[1], (ui::TPoint{140, 228}));
    EXPECT_EQ(bars[12 + 6].Brush.Color, ui::clNavy);
}

TEST_F(ClimateTotals, RainWithEToDrawsTheEToLineOnlyWhereThereIsETo) {
    UseSeries(Rain, Monthly, 1, 1, 2003, std::vector<std::string>(12, "50"));
    UseSeries(ETo, Monthly, 1, 3, 2003, std::vector<std::string>(10, "4.0")); // March to December
    const PlotResult r = Plot(RainAndETo, true, true, false);
    EXPECT_EQ(r.NrYears, 1);
    EXPECT_EQ(r.AxisMax, 120); // ETo 4 x 30
    std::vector<ui::DrawOp> green;
    // The lime pen singles out the ETo line from other lines on the canvas. The ten months with
    // ETo give one MoveTo and nine LineTo; January and February must not pull the line down to
    // zero.
    for (const ui::DrawOp& op : image.Canvas.Ops())
        if ((op.Kind == ui::DrawKind::MoveTo || op.Kind == ui::DrawKind::LineTo) &&
            op.Pen.Color == ui::clLime)
            green.push_back(op);
    ASSERT_EQ(green.size(), 10u);
    EXPECT_EQ(green[0].Kind, ui::DrawKind::MoveTo);
    // March is position 2, so its centre is 2 x 20 + 10 = 50.
    EXPECT_EQ(green[0].Points.back(), (ui::TPoint{50, 0})); // centre of March, 120 mm at the top
    EXPECT_EQ(green[9].Kind, ui::DrawKind::LineTo);
    EXPECT_EQ(green[9].Pen.Width, 4);

    // Rain and ETo over different numbers of years.
    UseSeries(ETo, Monthly, 1, 1, 2003, std::vector<std::string>(24, "4.0"));
    // One year of rain against two years of ETo has no common count, so NrYears becomes -9, and
    // both exported lines carry it too.
    EXPECT_EQ(Plot(RainAndETo, true, true, false).NrYears, -9);
    EXPECT_EQ(MonthlyLines(RainAndETo, true, true, false),
              "Rain" + test::Repeat("      50.0", 12) + "      -9     mm/month\r\n" + "ETo " +
                  test::Repeat("     120.0", 12) + "      -9     mm/month\r\n");
}

TEST_F(ClimateTotals, EToBarsDoNotDependOnTheTemperatureSwitch) {
    UseSeries(ETo, Monthly, 1, 1, 2003, std::vector<std::string>(12, "6.0"));
    // The false argument would select degree-days for temperature; for ETo the same twelve bars of
    // daily means must still appear.
    const PlotResult r = Plot(ETo, true, false, true);
    EXPECT_EQ(r.AxisMax, 8);
    const std::vector<ui::DrawOp> bars = Bars();
    ASSERT_EQ(bars.size(), 12u);
    EXPECT_EQ(bars[0].Points[0].Y, 60); // Round((1 - 6/8) x 240)
}

} // namespace
