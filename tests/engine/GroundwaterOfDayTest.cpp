#include "engine/GroundwaterOfDay.h"
#include "support/DataFiles.h"
#include "support/Dates.h"

#include "core/ClimateFile.h"
#include "core/Compartments.h"
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "engine/ClimateWorkFiles.h"
#include "engine/ShiftCropCalendar.h"
#include "runtime/InOutError.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using test::Day;

// A variable groundwater file starting on the given date, with observation lines as written.
std::string GwtFile(int day, int month, int year, const std::vector<std::string>& observations) {
    std::string text = "Groundwater of the test field\n"
                       "     7.1   : Selvanor Version (August 2023)\n"
                       "     2     : variable groundwater table\n";
    text += "    " + std::to_string(day) + "     : first day of observations\n";
    text += "    " + std::to_string(month) + "     : first month of observations\n";
    text += "  " + std::to_string(year) +
            "     : first year of observations (1901 if not linked to a specific year)\n";
    text += "\n   Day    Depth (m)    ECw (dS/m)\n====================================\n";
    for (const std::string& line : observations)
        text += line + "\n";
    return text;
}

class GroundwaterOfDay : public ::testing::Test {
protected:
    test::ProgramFolder folder;

    void SetUp() override {
        SoilProfile.HorizonCount = 1;
        rep_SoilHorizon& h = SoilHorizons[0];
        h.Thickness = 2.0;
        h.SAT = 46;
        h.FC = 31;
        h.WP = 15;
        h.Ksat = 500;
        h.GravelVolume = 0;
        h.GravelMass = 0;
        ProgramSettings.SaltDiffusion = 20;
        ProgramSettings.SaltSolubility = 100;
        SetHorizonSaltCells(h);
        NrCompartments = 8;
        for (int i = 0; i < NrCompartments; ++i) {
            SoilCompartments[i] = rep_Compartment{};
            SoilCompartments[i].Thickness = 0.25;
            SoilCompartments[i].HorizonNr = 1;
            SoilCompartments[i].WaterContent = 0.20;
            SoilCompartments[i].FCAdjusted = 31;
        }
        GroundWaterFile = "Field.GWT";
        GroundWaterFileFull = folder.Path("DATA/Field.GWT");
        ProgramSettings.GroundwaterConstant = false;
    }

    void UseTable(const std::string& text) { folder.Write("DATA/Field.GWT", text); }

    // The groundwater step of the day loop from the first day of the simulation to Day, on the table read
    // at the start of the run.
    void RunTo(int Day) {
        const GroundwaterTable table = LoadGroundwaterTable();
        for (int D = Simulation.FirstSimDay; D <= Day; ++D) {
            GroundwaterIntervalOfDay(D, table, interval);
            InterpolateGroundwater(D, interval, GroundWaterDepth, GroundWaterEC);
        }
    }

    rep_GwtInterval interval;
};

TEST_F(GroundwaterOfDay, TableLinkedToAYearIsInterpolatedDayByDayAndHeldBeyondItsObservations) {
    UseTable(GwtFile(1, 1, 2005,
                     {"    10      1.50          2.0", "    20      1.00          4.0",
                      "    30      1.01          1.0", "    32      1.26          0.0"}));
    Simulation.FirstSimDay = Day(1, 1, 2005);
    Simulation.LastSimDay = Day(31, 3, 2005);
    struct Case {
        int day; // of January 2005 (> 31 runs into February)
        int depth;
        double ec;
    } cases[] = {
        {1, 150, 2.0},
        {9, 150, 2.0},
        {10, 150, 2.0},
        {15, 125, 3.0},
        {20, 100, 4.0},
        {25, 100, 2.5},
        // 12.5 cm above 101 rounds to the even 12.
        {31, 113, 0.5},
        {32, 126, 0.0},
        {60, 126, 0.0},
    };
    for (const Case& c : cases) {
        GroundWaterDepth = -9;
        RunTo(Day(1, 1, 2005) + c.day - 1);
        EXPECT_EQ(GroundWaterDepth, c.depth) << "day " << c.day;
        EXPECT_NEAR(GroundWaterEC, c.ec, 1e-9) << "day " << c.day;
    }
    // After the last observation the interval reaches to the end of the simulation period.
    EXPECT_EQ(interval.Day2, Simulation.LastSimDay);
}

TEST_F(GroundwaterOfDay, TableOf1901RepeatsEveryYearAcrossTheTurnOfTheYear) {
    // 1 March (day 1) at 2.00 m and 1 September (day 185) at 1.00 m, in any year.
    UseTable(GwtFile(1, 3, 1901, {"     1      2.00          1.0", "   185      1.00          3.0"}));
    Simulation.FirstSimDay = Day(1, 1, 2005);
    Simulation.LastSimDay = Day(31, 12, 2006);

    ReadGroundwaterOfDay(Day(1, 1, 2005), interval);
    EXPECT_EQ(interval.Day1, Day(1, 9, 2004));
    EXPECT_EQ(interval.Depth1, 100);
    EXPECT_EQ(interval.Day2, Day(1, 3, 2005));
    EXPECT_EQ(interval.Depth2, 200);

    ReadGroundwaterOfDay(Day(1, 10, 2005), interval);
    EXPECT_EQ(interval.Day1, Day(1, 9, 2005));
    EXPECT_EQ(interval.Day2, Day(1, 3, 2006));
    EXPECT_DOUBLE_EQ(interval.EC2, 1.0);

    // Day by day through the turn of the year: 1 January lies 122 of the 181 days from 1 September.
    RunTo(Day(1, 1, 2006));
    EXPECT_EQ(GroundWaterDepth, 100 + 67); // Round(100 x 122 / 181) = 67
    EXPECT_NEAR(GroundWaterEC, 3.0 - 2.0 * 122 / 181, 1e-9);
    RunTo(Day(1, 5, 2006));
    EXPECT_EQ(interval.Day1, Day(1, 3, 2006));
    EXPECT_EQ(interval.Day2, Day(1, 9, 2006));
}

// In a leap year every observation of a table not linked to a year keeps its own day and month, whether
// its interval is found before, on or after 29 February.
TEST_F(GroundwaterOfDay, TableOf1901KeepsItsDatesInALeapYear) {
    // From 4 May: 16 May (day 13) at 1.00 m and 7 October (day 157) at 2.00 m.
    UseTable(GwtFile(4, 5, 1901, {"    13      1.00          1.0", "   157      2.00          2.0"}));
    Simulation.FirstSimDay = Day(25, 2, 2020);
    Simulation.LastSimDay = Day(31, 12, 2020);
    for (int D = Day(25, 2, 2020); D <= Day(15, 5, 2020); ++D) {
        ReadGroundwaterOfDay(D, interval);
        // The observation of the year before on its own date, 366 days before 7 October 2020.
        ASSERT_EQ(interval.Day1, Day(7, 10, 2019)) << D;
        ASSERT_EQ(interval.Day2, Day(16, 5, 2020)) << D;
    }
    ReadGroundwaterOfDay(Day(16, 5, 2020) + 1, interval);
    EXPECT_EQ(interval.Day1, Day(16, 5, 2020));
    EXPECT_EQ(interval.Day2, Day(7, 10, 2020));

    // 1 February at 1.00 m and 1 April at 3.40 m: 60 days of 2020 apart, 4 cm a day, across 29 February.
    UseTable(GwtFile(1, 1, 1901, {"    32      1.00          1.0", "    91      3.40          7.0"}));
    Simulation.FirstSimDay = Day(1, 2, 2020);
    Simulation.LastSimDay = Day(30, 4, 2020);
    const GroundwaterTable table = LoadGroundwaterTable();
    for (int D = Day(1, 2, 2020); D <= Day(1, 4, 2020); ++D) {
        GroundwaterIntervalOfDay(D, table, interval);
        InterpolateGroundwater(D, interval, GroundWaterDepth, GroundWaterEC);
        const int elapsed = D - Day(1, 2, 2020);
        ASSERT_EQ(GroundWaterDepth, 100 + 4 * elapsed) << "day " << elapsed << " after 1 February";
        ASSERT_NEAR(GroundWaterEC, 1.0 + 0.1 * elapsed, 1e-9) << "day " << elapsed << " after 1 February";
        int depth = 0;
        double ec = 0.0;
        GetGwtForDay(GroundWaterFileFull, D, depth, ec);
        ASSERT_EQ(depth, GroundWaterDepth) << "day " << elapsed << " after 1 February";
    }
    // In a year without 29 February the same table is 59 days apart.
    GroundwaterIntervalOfDay(Day(29, 2, 2020), table, interval);
    EXPECT_EQ(interval.Day1, Day(1, 2, 2020));
    EXPECT_EQ(interval.Day2, Day(1, 4, 2020));
    GroundwaterIntervalOfDay(Day(28, 2, 2021), table, interval);
    EXPECT_EQ(interval.Day2 - interval.Day1, 59);
}

// The run reads its table once: every interval of the season comes from the table read at the start, the
// same as reading the file for each.
TEST_F(GroundwaterOfDay, TheTableReadAtTheStartServesEveryIntervalOfTheRun) {
    UseTable(GwtFile(1, 1, 2005,
                     {"    10      1.50          2.0", "    40      1.00          4.0",
                      "    70      1.20          1.0", "   100      0.90          3.0"}));
    Simulation.FirstSimDay = Day(1, 1, 2005);
    Simulation.LastSimDay = Day(30, 6, 2005);
    std::vector<rep_GwtInterval> fromFile;
    rep_GwtInterval read;
    for (int D = Simulation.FirstSimDay; D <= Simulation.LastSimDay; ++D)
        if (D == Simulation.FirstSimDay || D > read.Day2) {
            ReadGroundwaterOfDay(D, read);
            fromFile.push_back(read);
        }
    ASSERT_EQ(fromFile.size(), 5u);

    const GroundwaterTable table = LoadGroundwaterTable();
    folder.Remove("DATA/Field.GWT");
    std::vector<rep_GwtInterval> fromTable;
    rep_GwtInterval held;
    for (int D = Simulation.FirstSimDay; D <= Simulation.LastSimDay; ++D)
        if (D == Simulation.FirstSimDay || D > held.Day2) {
            GroundwaterIntervalOfDay(D, table, held);
            fromTable.push_back(held);
        }
    ASSERT_EQ(fromTable.size(), fromFile.size());
    for (size_t k = 0; k < fromFile.size(); ++k) {
        EXPECT_EQ(fromTable[k].Day1, fromFile[k].Day1) << k;
        EXPECT_EQ(fromTable[k].Day2, fromFile[k].Day2) << k;
        EXPECT_EQ(fromTable[k].Depth1, fromFile[k].Depth1) << k;
        EXPECT_EQ(fromTable[k].Depth2, fromFile[k].Depth2) << k;
        EXPECT_EQ(fromTable[k].EC1, fromFile[k].EC1) << k;
        EXPECT_EQ(fromTable[k].EC2, fromFile[k].EC2) << k;
    }
}

// The value of a single day (the first day of a run, the editor's and the display's) is the value the
// day loop reaches on that day, whatever day the run starts on: a run's first day never disagrees with
// the day after it. Every day lies within the interval found for it, so that its depth and salinity lie
// between those of the two observations around it, 29 February included. In a table not linked to a
// year those two lie on their own day and month, and no observation lies between them.
TEST_F(GroundwaterOfDay, TheValueOfADayIsTheOneTheDayLoopReaches) {
    struct Table {
        const char* name;
        std::string text;
    } tables[] = {
        {"not linked, from 1 January",
         GwtFile(1, 1, 1901, {"    30      1.00          1.0", "   200      2.37          5.0"})},
        {"not linked, from 1 July", GwtFile(1, 7, 1901,
                                            {"     1      1.00          1.0", "   100      1.73          2.5",
                                             "   250      2.00          2.0"})},
        {"linked", GwtFile(1, 3, 2004, {"    10      1.00          1.0", "   300      2.00          2.0"})},
        {"not linked, first observed on 28 February",
         GwtFile(28, 2, 1901, {"     1      0.50          1.0", "     2      3.00          4.0"})},
        {"not linked, first observed on 1 March",
         GwtFile(1, 3, 1901, {"     1      0.50          1.0", "     2      3.00          4.0"})},
        {"not linked, first observed on 2 March",
         GwtFile(2, 3, 1901, {"     1      0.50          1.0", "     2      3.00          4.0"})},
        {"not linked, from 1 January, observed on 28 February, 1 March and 31 December",
         GwtFile(1, 1, 1901,
                 {"    59      0.50          1.0", "    60      3.00          4.0",
                  "   365      1.00          2.0"})},
        {"not linked, from 1 November, observed on 1 March of the next year",
         GwtFile(1, 11, 1901, {"     1      0.50          1.0", "   121      3.00          4.0"})},
        {"not linked, from 1 December, first observed on 28 January of the next year",
         GwtFile(1, 12, 1901, {"    59      0.50          1.0", "   200      3.00          4.0"})},
        {"not linked, from 31 December, observed on 31 December, 1 January and 9 April",
         GwtFile(31, 12, 1901,
                 {"     1      1.00          1.0", "     2      3.00          5.0",
                  "   100      2.00          2.0"})},
        {"not linked, from 31 December, observed on 1 January and 30 December",
         GwtFile(31, 12, 1901, {"     2      1.00          1.0", "   365      3.00          5.0"})},
    };
    struct Observed {
        int d, m;
        int depth;
        double ec;
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.name);
        UseTable(t.text);
        const GroundwaterTable table = LoadGroundwaterTable();
        int refDay = 0, refMonth = 0, refYear = 0;
        DayNumberToDate(table.Reference, refDay, refMonth, refYear);
        std::vector<Observed> observed;
        for (const GroundwaterTable::Observation& o : table.Observations) {
            Observed date{0, 0, o.Depth, o.EC};
            int year = 0;
            DayNumberToDate(o.Day, date.d, date.m, year);
            observed.push_back(date);
        }
        // Day1 or Day2 of a table not linked to a year with the depth and salinity given there: the day
        // and month of an observation of those values.
        auto onItsOwnDate = [&](int dayNr, int depth, double ec) {
            int d = 0, m = 0, y = 0;
            DayNumberToDate(dayNr, d, m, y);
            return std::any_of(observed.begin(), observed.end(), [&](const Observed& o) {
                return o.d == d && o.m == m && o.depth == depth && o.ec == ec;
            });
        };
        for (int first : {Day(1, 1, 2004), Day(10, 1, 2005), Day(20, 12, 2005), Day(1, 1, 2008)}) {
            Simulation.FirstSimDay = first;
            Simulation.LastSimDay = first + 500;
            for (int D = first; D <= Simulation.LastSimDay; ++D) {
                GroundwaterIntervalOfDay(D, table, interval);
                ASSERT_LE(interval.Day1, D) << "run from day " << first << ", day " << D;
                ASSERT_GE(interval.Day2, D) << "run from day " << first << ", day " << D;
                if (refYear == 1901) {
                    ASSERT_TRUE(onItsOwnDate(interval.Day1, interval.Depth1, interval.EC1)) << "day " << D;
                    ASSERT_TRUE(onItsOwnDate(interval.Day2, interval.Depth2, interval.EC2)) << "day " << D;
                    int d = 0, m = 0, y = 0;
                    DayNumberToDate(D, d, m, y);
                    for (const Observed& o : observed)
                        for (int year : {y - 1, y, y + 1}) {
                            const int between = Day(o.d, o.m, year);
                            ASSERT_FALSE(interval.Day1 < between && between < interval.Day2)
                                << "day " << D << ", observation of " << o.d << "/" << o.m << "/" << year;
                        }
                }
                InterpolateGroundwater(D, interval, GroundWaterDepth, GroundWaterEC);
                ASSERT_GE(GroundWaterDepth, std::min(interval.Depth1, interval.Depth2)) << "day " << D;
                ASSERT_LE(GroundWaterDepth, std::max(interval.Depth1, interval.Depth2)) << "day " << D;
                ASSERT_GE(GroundWaterEC, std::min(interval.EC1, interval.EC2) - 1e-9) << "day " << D;
                ASSERT_LE(GroundWaterEC, std::max(interval.EC1, interval.EC2) + 1e-9) << "day " << D;
                int depth = 0;
                double ec = 0.0;
                GetGwtForDay(GroundWaterFileFull, D, depth, ec);
                ASSERT_EQ(depth, GroundWaterDepth) << "run from day " << first << ", day " << D;
                ASSERT_NEAR(ec, GroundWaterEC, 1e-9) << "run from day " << first << ", day " << D;
            }
        }
    }
}

// Each observation of a table not linked to a year lies on its own day and month, in its own year: the
// year before the day's, the day's or the year after. A day lies between the two observations around it,
// across the turn of a common or a leap year, and 29 February, which such a table lacks, after one on
// 28 February and before one on 1 March.
TEST_F(GroundwaterOfDay, ADayLiesBetweenTheObservationsAroundItOnTheirOwnDates) {
    struct Table {
        const char* name;
        std::string text;
    };
    // 28 February at 1.00 m and 3 March at 1.60 m.
    const Table feb28{
        "first observed on 28 February",
        GwtFile(28, 2, 1901, {"     1      1.00          1.0", "     4      1.60          2.5"})};
    // 1 March at 0.50 m and 2 March at 3.00 m.
    const Table mar1{"first observed on 1 March",
                     GwtFile(1, 3, 1901, {"     1      0.50          1.0", "     2      3.00          4.0"})};
    // 1 March at 1.00 m and 1 May at 2.00 m.
    const Table mar1May1{
        "observed on 1 March and 1 May",
        GwtFile(1, 3, 1901, {"     1      1.00          1.0", "    62      2.00          2.0"})};
    // 2 March at 1.00 m and 2 September at 2.00 m.
    const Table mar2{"first observed on 2 March",
                     GwtFile(2, 3, 1901, {"     1      1.00          1.0", "   185      2.00          3.0"})};
    // 31 December at 1.00 m, 1 January at 3.00 m and 9 April at 2.00 m.
    const Table dec31{"from 31 December, observed on 31 December, 1 January and 9 April",
                      GwtFile(31, 12, 1901,
                              {"     1      1.00          1.0", "     2      3.00          5.0",
                               "   100      2.00          2.0"})};
    // 1 January at 1.00 m and 30 December at 3.00 m.
    const Table jan1{
        "from 31 December, observed on 1 January and 30 December",
        GwtFile(31, 12, 1901, {"     2      1.00          1.0", "   365      3.00          5.0"})};
    // 1 November at 1.00 m and 1 March at 3.42 m: 2 cm and 0.1 dS/m a day in the 121 days of a leap year.
    const Table nov1{
        "from 1 November, observed on 1 November and 1 March",
        GwtFile(1, 11, 1901, {"     1      1.00          1.0", "   121      3.42         13.1"})};
    // 1 March at 1.91 m and 1 December at 1.00 m: from 1 December on, 1 cm and 0.1 dS/m a day in the 91
    // days to a leap 1 March.
    const Table dec1{"from 1 March, observed on 1 March and 1 December",
                     GwtFile(1, 3, 1901, {"     1      1.91         10.1", "   276      1.00          1.0"})};
    struct Date {
        int d, m, y;
    };
    struct Case {
        const Table& table;
        Date day, day1, day2; // the day and the observations around it
        int depth;
        double ec;
    } cases[] = {
        // 1 of the 4 days of 2008, 1 of the 3 days of 2009.
        {feb28, {29, 2, 2008}, {28, 2, 2008}, {3, 3, 2008}, 115, 1.375},
        {feb28, {1, 3, 2009}, {28, 2, 2009}, {3, 3, 2009}, 120, 1.5},
        // 364 and 363 of the 365 days from 2 March 2007 to 1 March 2008; 363 of the 364 from 2 March 2008.
        {mar1, {29, 2, 2008}, {2, 3, 2007}, {1, 3, 2008}, 51, 4.0 - 3.0 * 364 / 365},
        {mar1, {28, 2, 2008}, {2, 3, 2007}, {1, 3, 2008}, 51, 4.0 - 3.0 * 363 / 365},
        {mar1, {1, 3, 2008}, {1, 3, 2008}, {2, 3, 2008}, 50, 1.0},
        {mar1, {28, 2, 2009}, {2, 3, 2008}, {1, 3, 2009}, 51, 4.0 - 3.0 * 363 / 364},
        // 304 of the 305 days from 1 May 2007.
        {mar1May1, {29, 2, 2008}, {1, 5, 2007}, {1, 3, 2008}, 100, 2.0 - 304.0 / 305},
        // 180 of the 182 days from 2 September 2007; 180 of 181 from 2 September 2008.
        {mar2, {29, 2, 2008}, {2, 9, 2007}, {2, 3, 2008}, 101, 3.0 - 2.0 * 180 / 182},
        {mar2, {1, 3, 2009}, {2, 9, 2008}, {2, 3, 2009}, 101, 3.0 - 2.0 * 180 / 181},
        // 1 January, common or leap, is its own observation, one day after the one of 31 December.
        {dec31, {1, 1, 2006}, {31, 12, 2005}, {1, 1, 2006}, 300, 5.0},
        {dec31, {1, 1, 2007}, {31, 12, 2006}, {1, 1, 2007}, 300, 5.0},
        {dec31, {1, 1, 2008}, {31, 12, 2007}, {1, 1, 2008}, 300, 5.0},
        {dec31, {1, 1, 2011}, {31, 12, 2010}, {1, 1, 2011}, 300, 5.0},
        {dec31, {31, 12, 2008}, {31, 12, 2008}, {1, 1, 2009}, 100, 1.0},
        // 59 of the 99 days from 1 January to 9 April 2008.
        {dec31, {29, 2, 2008}, {1, 1, 2008}, {9, 4, 2008}, 240, 5.0 - 3.0 * 59 / 99},
        // 31 December lies halfway between 30 December and the next 1 January.
        {jan1, {31, 12, 2007}, {30, 12, 2007}, {1, 1, 2008}, 200, 3.0},
        {jan1, {31, 12, 2008}, {30, 12, 2008}, {1, 1, 2009}, 200, 3.0},
        // 61, 119 and 120 days from 1 November 2007; 119 of the 120 days from 1 November 2008.
        {nov1, {1, 1, 2008}, {1, 11, 2007}, {1, 3, 2008}, 222, 7.1},
        {nov1, {28, 2, 2008}, {1, 11, 2007}, {1, 3, 2008}, 338, 12.9},
        {nov1, {29, 2, 2008}, {1, 11, 2007}, {1, 3, 2008}, 340, 13.0},
        {nov1, {1, 3, 2008}, {1, 11, 2007}, {1, 3, 2008}, 342, 13.1},
        {nov1, {28, 2, 2009}, {1, 11, 2008}, {1, 3, 2009}, 340, 1.0 + 12.1 * 119 / 120},
        // 30, 89 and 90 days from 1 December 2007; 89 of the 90 days from 1 December 2008.
        {dec1, {31, 12, 2007}, {1, 12, 2007}, {1, 3, 2008}, 130, 4.0},
        {dec1, {28, 2, 2008}, {1, 12, 2007}, {1, 3, 2008}, 189, 9.9},
        {dec1, {29, 2, 2008}, {1, 12, 2007}, {1, 3, 2008}, 190, 10.0},
        {dec1, {1, 3, 2008}, {1, 3, 2008}, {1, 12, 2008}, 191, 10.1},
        {dec1, {28, 2, 2009}, {1, 12, 2008}, {1, 3, 2009}, 190, 1.0 + 9.1 * 89 / 90},
    };
    for (const Case& c : cases) {
        const int D = Day(c.day.d, c.day.m, c.day.y);
        SCOPED_TRACE(std::string(c.table.name) + ", " + std::to_string(c.day.d) + "/" +
                     std::to_string(c.day.m) + "/" + std::to_string(c.day.y));
        UseTable(c.table.text);
        GroundwaterIntervalOfDay(D, LoadGroundwaterTable(), interval);
        EXPECT_EQ(interval.Day1, Day(c.day1.d, c.day1.m, c.day1.y));
        EXPECT_EQ(interval.Day2, Day(c.day2.d, c.day2.m, c.day2.y));
        // The day loop of a run from 40 days before and of one that starts on the day.
        for (int first : {D - 40, D}) {
            Simulation.FirstSimDay = first;
            Simulation.LastSimDay = D + 100;
            RunTo(D);
            EXPECT_EQ(GroundWaterDepth, c.depth) << "run from day " << first;
            EXPECT_NEAR(GroundWaterEC, c.ec, 1e-9) << "run from day " << first;
        }
        // The single-day reading of the run's first day, the editor and the display.
        int depth = 0;
        double ec = 0.0;
        GetGwtForDay(GroundWaterFileFull, D, depth, ec);
        EXPECT_EQ(depth, c.depth);
        EXPECT_NEAR(ec, c.ec, 1e-9);
    }
}

TEST_F(GroundwaterOfDay, SameObservationsLinkedToAYearHoldTheFirstBeforeIt) {
    UseTable(GwtFile(1, 3, 2005, {"     1      2.00          1.0", "   185      1.00          3.0"}));
    Simulation.FirstSimDay = Day(1, 1, 2005);
    Simulation.LastSimDay = Day(31, 12, 2005);
    ReadGroundwaterOfDay(Simulation.FirstSimDay, interval);
    EXPECT_EQ(interval.Day1, Simulation.FirstSimDay);
    EXPECT_EQ(interval.Depth1, 200);
    EXPECT_EQ(interval.Day2, Day(1, 3, 2005));
    RunTo(Day(1, 10, 2005));
    EXPECT_EQ(GroundWaterDepth, 100);
    EXPECT_EQ(interval.Day2, Simulation.LastSimDay);
}

TEST_F(GroundwaterOfDay, SingleObservationIsConstantOverTheSimulationPeriod) {
    UseTable(GwtFile(1, 6, 2005, {"    40      0.80          5.5"}));
    Simulation.FirstSimDay = Day(1, 1, 2005);
    Simulation.LastSimDay = Day(31, 12, 2005);
    for (int day : {Day(1, 1, 2005), Day(15, 8, 2005), Day(31, 12, 2005)}) {
        RunTo(day);
        EXPECT_EQ(GroundWaterDepth, 80);
        EXPECT_DOUBLE_EQ(GroundWaterEC, 5.5);
    }
    EXPECT_EQ(interval.Day1, Simulation.FirstSimDay);
    EXPECT_EQ(interval.Day2, Simulation.LastSimDay);
}

TEST_F(GroundwaterOfDay, FieldCapacityIsRefittedOnlyWhenTheDepthChanges) {
    rep_GwtInterval steady{Day(1, 1, 2005), Day(11, 1, 2005), 120, 120, 1.0, 2.0};
    GroundWaterDepth = 120;
    for (int i = 0; i < NrCompartments; ++i)
        SoilCompartments[i].FCAdjusted = 99.0; // a marker the refit would overwrite
    InterpolateGroundwater(Day(5, 1, 2005), steady, GroundWaterDepth, GroundWaterEC);
    EXPECT_EQ(GroundWaterDepth, 120);
    EXPECT_NEAR(GroundWaterEC, 1.4, 1e-9);
    for (int i = 0; i < NrCompartments; ++i)
        EXPECT_EQ(SoilCompartments[i].FCAdjusted, 99.0) << i;

    rep_GwtInterval rising{Day(1, 1, 2005), Day(11, 1, 2005), 120, 20, 1.0, 1.0};
    InterpolateGroundwater(Day(6, 1, 2005), rising, GroundWaterDepth, GroundWaterEC);
    EXPECT_EQ(GroundWaterDepth, 70);
    std::array<rep_Compartment, MaxCompartments> expected = SoilCompartments;
    AdjustFCToGroundwater(expected, 0.70);
    for (int i = 0; i < NrCompartments; ++i)
        EXPECT_DOUBLE_EQ(SoilCompartments[i].FCAdjusted, expected[i].FCAdjusted) << i;
    // Compartments below the table are at saturation, those well above it at field capacity.
    EXPECT_DOUBLE_EQ(SoilCompartments[NrCompartments - 1].FCAdjusted, 46.0);
}

TEST_F(GroundwaterOfDay, CompartmentsWhoseMiddleIsAtOrBelowTheTableAreSaturatedWithGroundwater) {
    GroundWaterDepth = 50; // middles at 0.125, 0.375, 0.625 ...
    GroundWaterEC = 4.0;
    SaturateBelowWaterTable();
    EXPECT_DOUBLE_EQ(SoilCompartments[1].WaterContent, 0.20);
    EXPECT_DOUBLE_EQ(SoilCompartments[1].SaltDissolved[0], 0.0);
    for (int i = 2; i < NrCompartments; ++i) {
        EXPECT_DOUBLE_EQ(SoilCompartments[i].WaterContent, 0.46) << i;
        EXPECT_NEAR(CompartmentECe(SoilCompartments[i]), 4.0, 1e-6) << i;
    }
    // A table at or above a middle reaches that compartment.
    GroundWaterDepth = 38;
    SaturateBelowWaterTable();
    EXPECT_DOUBLE_EQ(SoilCompartments[1].WaterContent, 0.20);
    GroundWaterDepth = 37;
    SaturateBelowWaterTable();
    EXPECT_DOUBLE_EQ(SoilCompartments[1].WaterContent, 0.46);
    GroundWaterDepth = 0;
    SaturateBelowWaterTable();
    EXPECT_DOUBLE_EQ(SoilCompartments[0].WaterContent, 0.46);
}

TEST_F(GroundwaterOfDay, NoTableLeavesTheCompartmentsAlone) {
    GroundWaterDepth = -9;
    SaturateBelowWaterTable();
    for (int i = 0; i < NrCompartments; ++i)
        EXPECT_DOUBLE_EQ(SoilCompartments[i].WaterContent, 0.20) << i;
}

TEST_F(GroundwaterOfDay, GroundwaterWithoutAFileIsReadFromTheWorkFile) {
    GroundWaterFile = "(None)";
    GroundWaterFileFull = "(None)";
    folder.Write("GroundWater.Svn", GwtFile(1, 1, 2005, {"     1      3.00          0.5"}));
    Simulation.FirstSimDay = Day(1, 1, 2005);
    Simulation.LastSimDay = Day(10, 1, 2005);
    RunTo(Day(5, 1, 2005));
    EXPECT_EQ(GroundWaterDepth, 300);
    EXPECT_EQ(GroundwaterDepthText(), "3.00");
    EXPECT_EQ(GroundwaterECText(), "0.50");
}

TEST_F(GroundwaterOfDay, BadFilesRaiseAnErrorNamingTheFileAndLine) {
    Simulation.FirstSimDay = Day(1, 1, 2005);
    Simulation.LastSimDay = Day(10, 1, 2005);
    EXPECT_THROW(ReadGroundwaterOfDay(Simulation.FirstSimDay, interval), rt::InOutError); // missing

    UseTable(GwtFile(1, 1, 2005, {}));
    EXPECT_THROW(ReadGroundwaterOfDay(Simulation.FirstSimDay, interval), rt::InOutError);

    struct Case {
        const char* line;
        int lineNr;
    } cases[] = {{"     1      3.00", 11}, {"     1      deep          0.5", 11}};
    for (const Case& c : cases) {
        UseTable(GwtFile(1, 1, 2005, {"     1      1.00          0.5", c.line}));
        try {
            ReadGroundwaterOfDay(Simulation.FirstSimDay, interval);
            ADD_FAILURE() << c.line;
        } catch (const rt::InOutError& e) {
            EXPECT_NE(e.FileName().find("Field.GWT"), std::string::npos);
            EXPECT_EQ(e.Line(), c.lineNr) << c.line;
        }
    }
}

// ---- Crop calendar shift ----

class CropCalendarShift : public ::testing::Test {
protected:
    test::ProgramFolder folder;

    void SetUp() override {
        WriteDefaultCrop();
        Crop.CalendarDaysMode = true;
        Crop.PlantingMethod = PlantingSown;
        Crop.FirstCropDay = Day(1, 4, 2005);
        DeriveCropTimings();
        SetCropCycleLengths();
        Crop.LastCropDay = Crop.FirstCropDay + Crop.DaysToMaturity - 1;
        Simulation.FirstSimDay = Day(1, 3, 2005);
        Simulation.LastSimDay = Crop.LastCropDay;
        Simulation.DevelopmentDelay = 6;
        Simulation.GerminationDone = true;
        ClimFile = ClimDataSetName = TemperatureFile = RainFile = "(None)";
    }

    // A daily ETo series of 2005 and 2006 in use.
    void UseEToSeries() {
        folder.Write("DATA/Site.ETo", test::SeriesText("Daily ETo", 1, 1, 1, 2005, 730, "   4.0"));
        EToFile = "Site.ETo";
        EToFileFull = folder.Path("DATA/Site.ETo");
        std::string description;
        LoadClimateHeader(EToFileFull, description, EToRecord);
    }

    int nextRunFirstDay = 0;
};

int LineCount(const std::string& text) {
    int n = 0;
    for (char ch : text)
        n += ch == '\n';
    return n;
}

TEST_F(CropCalendarShift, SownCropMovesWithItsGerminationAndLengthensThePeriodThatEndedWithIt) {
    UseEToSeries();
    WriteClimateDataFiles(Simulation.FirstSimDay, Simulation.LastSimDay);
    const int oldLast = Crop.LastCropDay;
    const int maturity = Crop.DaysToMaturity;
    const auto stages = Crop.StageLengths;
    const int G = Crop.FirstCropDay + 6;

    ShiftCropCalendar(G, nextRunFirstDay);

    EXPECT_EQ(Crop.FirstCropDay, G);
    EXPECT_EQ(Crop.LastCropDay, oldLast + 6);
    EXPECT_EQ(Crop.DaysToMaturity, maturity);
    EXPECT_EQ(Crop.StageLengths, stages);
    EXPECT_EQ(Simulation.LastSimDay, oldLast + 6);
    EXPECT_EQ(nextRunFirstDay, oldLast + 7);
    EXPECT_EQ(Simulation.DevelopmentDelay, 0);
    // The ETo work file now covers the lengthened period.
    EXPECT_EQ(LineCount(folder.Read("SIMUL/EToData.SIM")),
              Simulation.LastSimDay - Simulation.FirstSimDay + 1);
    CloseClimateDataFiles();
}

TEST_F(CropCalendarShift, PeriodEndingAfterTheShiftedCropIsKept) {
    Simulation.LastSimDay = Crop.LastCropDay + 30;
    const int last = Simulation.LastSimDay;
    nextRunFirstDay = 12345;
    ShiftCropCalendar(Crop.FirstCropDay + 6, nextRunFirstDay);
    EXPECT_EQ(Simulation.LastSimDay, last);
    EXPECT_EQ(nextRunFirstDay, -9);
    EXPECT_EQ(Simulation.DevelopmentDelay, 0);
}

TEST_F(CropCalendarShift, ForageCropKeepsItsLastDayAndShortensItsCycle) {
    Crop.CropKind = CropKindForage;
    DeriveCropTimings();
    SetCropCycleLengths();
    const int oldLast = Crop.LastCropDay;
    const int maturity = Crop.DaysToMaturity;
    const int lateSeason = CropCycleLengths.DaysSenescenceToMaturity;

    ShiftCropCalendar(Crop.FirstCropDay + 6, nextRunFirstDay);

    EXPECT_EQ(Crop.LastCropDay, oldLast);
    EXPECT_EQ(Crop.DaysToMaturity, maturity - 6);
    EXPECT_EQ(Crop.DaysToSenescenceStart, maturity - 6 - lateSeason);
    EXPECT_EQ(Simulation.LastSimDay, oldLast);
    EXPECT_EQ(nextRunFirstDay, -9);
}

} // namespace
