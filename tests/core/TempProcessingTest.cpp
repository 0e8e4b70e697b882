#include "core/TempProcessing.h"

#include "core/CropResponse.h"
#include "core/CropStageGDD.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "runtime/Files.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"
#include "ui/Application.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double Tbase = 10.0, Tupper = 30.0;

// A grain crop timed in degree-days between the test's base and upper temperatures.
rep_Crop DegreeDayCrop(int PlantingMethod) {
    rep_Crop c;
    c.CropKind = CropKindFruitGrain;
    c.CalendarDaysMode = false;
    c.PlantingMethod = PlantingMethod;
    c.Tbase = Tbase;
    c.Tupper = Tupper;
    return c;
}

class TempProcessing : public testing::Test {
protected:
    void SetUp() override {
        ProgramSettings.GDDMethod = 1;
        ProgramSettings.DefaultTmin = 12.0;
        ProgramSettings.DefaultTmax = 28.0;
        TemperatureFile = NoFileName;
        TemperatureFileFull = NoFileName;
        user_.AllowMessages();
    }

    // Degree-days of record i (0-based) of the test series: 8, 9, 10, 11, 12, 8, ...
    static int GddOfRecord(int i) { return 8 + i % 5; }

    // A daily series of n records from the given date whose days give GddOfRecord degree-days each
    // (Tmin at the base temperature, Tmax 2 x GDD above it).
    void DailySeries(int n, int day, int month, int year) {
        std::vector<std::string> lines;
        for (int i = 0; i < n; ++i)
            lines.push_back("  10.0  " + std::to_string(10 + 2 * GddOfRecord(i)) + ".0");
        WriteSeries(lines, SeriesDaily, day, month, year);
        const int first = DateToDayNumber(day, month, year);
        TemperatureRecord.PeriodStartDayNumber = first;
        TemperatureRecord.PeriodEndDayNumber = first + n - 1;
        int d, m, y;
        DayNumberToDate(first + n - 1, d, m, y);
        TemperatureRecord.PeriodEndDay = d;
        TemperatureRecord.PeriodEndMonth = m;
        TemperatureRecord.PeriodEndYear = y;
    }

    void WriteSeries(const std::vector<std::string>& records, int kind, int day, int month, int year) {
        TemperatureFile = "test.TMP";
        TemperatureFileFull = folder_.Path(TemperatureFile);
        std::string text = "test temperatures\n";
        for (int i = 2; i <= 8; ++i)
            text += "header " + std::to_string(i) + "\n";
        for (const std::string& r : records)
            text += r + "\n";
        folder_.Write(TemperatureFile, text);
        TemperatureRecord.SeriesKind = kind;
        TemperatureRecord.PeriodStartDay = day;
        TemperatureRecord.PeriodStartMonth = month;
        TemperatureRecord.PeriodStartYear = year;
        TemperatureRecord.RecordCount = static_cast<int>(records.size());
    }

    int Sum(int n, int from) { return SumGDDOverDays(n, from, Tbase, Tupper, 12.0, 28.0); }
    int Days(int gdd, int from) { return DaysToAccumulateGDD(gdd, from, Tbase, Tupper, 12.0, 28.0); }

    test::ProgramFolder folder_;
    test::ScriptedUser user_;
};

} // namespace

TEST_F(TempProcessing, DailyGrowingDegreesByMethod) {
    struct {
        int method;
        double Tmin, Tmax, gdd;
    } cases[] = {
        {1, 5.0, 35.0, 10.0}, {2, 5.0, 35.0, 10.0}, {3, 5.0, 35.0, 7.5}, {7, 5.0, 35.0, 7.5},
        {1, 2.0, 8.0, 0.0},   {2, 2.0, 8.0, 0.0},   {3, 2.0, 8.0, 0.0},  {1, 32.0, 40.0, 20.0},
        {2, 8.0, 20.0, 5.0},  {3, 8.0, 20.0, 4.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(DailyGrowingDegrees(c.method, Tbase, Tupper, c.Tmin, c.Tmax), c.gdd)
            << c.method << " " << c.Tmin << " " << c.Tmax;
}

TEST_F(TempProcessing, DefaultTemperaturesWithoutATemperatureFile) {
    EXPECT_EQ(Sum(15, 40000), 150);
    EXPECT_EQ(Sum(0, 40000), 0);
    EXPECT_EQ(Days(155, 40000), 16);
    EXPECT_EQ(Days(145, 40000), 14);
    EXPECT_EQ(Days(0, 40000), 0);
    EXPECT_EQ(DaysToAccumulateGDD(100, 40000, Tbase, Tupper, 2.0, 8.0), -9);
    EXPECT_EQ(GDDRemainingInData(40000, Tbase, Tupper, 12.0, 28.0), 100000.0);
    EXPECT_EQ(GDDRemainingInData(40000, Tbase, Tupper, 2.0, 8.0), 0.0);
    EXPECT_EQ(GDDAndDaysOfPeriod(155, 16, 40000, Tbase, Tupper, 12.0, 28.0), 155);
    EXPECT_EQ(GDDAndDaysOfPeriod(155, 17, 40000, Tbase, Tupper, 12.0, 28.0), 170);
    EXPECT_EQ(GDDAndDaysOfPeriod(0, 17, 40000, Tbase, Tupper, 12.0, 28.0), 170);
}

TEST_F(TempProcessing, DegreeDaysAndDaysAreInverseOverADailySeries) {
    DailySeries(120, 1, 3, 2010);
    const int from = DateToDayNumber(4, 3, 2010);
    for (int target = 1; target <= 600; target += 7) {
        const int days = Days(target, from);
        ASSERT_GT(days, 0) << target;
        EXPECT_GE(Sum(days, from), target) << target;     // reached on the day returned
        EXPECT_LT(Sum(days - 1, from), target) << target; // and not the day before
    }
    // Records 3, 4, 5 give 11, 12 and 8 degree-days.
    EXPECT_EQ(Sum(3, from), 31);
    EXPECT_EQ(Days(23, from), 2);
    EXPECT_EQ(Days(24, from), 3);
}

TEST_F(TempProcessing, SeriesThatEndBeforeTheTargetGiveMinusNine) {
    DailySeries(30, 1, 3, 2010);
    const int last = TemperatureRecord.PeriodEndDayNumber;
    EXPECT_EQ(Sum(1, last), -9); // the last day is never a start day
    EXPECT_EQ(Sum(2, last - 2), GddOfRecord(27) + GddOfRecord(28));
    EXPECT_EQ(Sum(3, last - 2), -9);                    // nor is it summed
    EXPECT_EQ(Sum(3, DateToDayNumber(1, 2, 2010)), -9); // before the data
    EXPECT_EQ(Days(10000, last - 5), -9);
    // The degrees left from a day run up to the day before the last.
    double expected = 0.0;
    for (int i = 20; i < 29; ++i)
        expected += GddOfRecord(i);
    EXPECT_EQ(GDDRemainingInData(DateToDayNumber(21, 3, 2010), Tbase, Tupper, 12.0, 28.0), expected);
    EXPECT_EQ(GDDRemainingInData(last, Tbase, Tupper, 12.0, 28.0), 0.0);
    // Without the file: nothing available.
    folder_.Remove(TemperatureFile);
    EXPECT_EQ(Sum(3, last - 10), -9);
    EXPECT_EQ(GDDRemainingInData(last - 10, Tbase, Tupper, 12.0, 28.0), 0.0);
}

TEST_F(TempProcessing, ASeriesNotLinkedToAYearWrapsOverTheYearEnd) {
    DailySeries(365, 1, 1, 1901);
    // 400 days from 1 December 2010: 1-31 December 1901, the whole year again, then 4 days.
    int expected = 0;
    for (int i = 334; i < 365; ++i)
        expected += GddOfRecord(i);
    for (int i = 0; i < 365; ++i)
        expected += GddOfRecord(i);
    for (int i = 0; i < 4; ++i)
        expected += GddOfRecord(i);
    EXPECT_EQ(Sum(400, DateToDayNumber(1, 12, 2010)), expected);
    EXPECT_EQ(Days(expected, DateToDayNumber(1, 12, 2010)), 400);
    // The degrees available always count the whole series.
    double year = 0.0;
    for (int i = 0; i < 364; ++i)
        year += GddOfRecord(i);
    EXPECT_EQ(GDDRemainingInData(DateToDayNumber(1, 6, 2010), Tbase, Tupper, 12.0, 28.0), year);
}

TEST_F(TempProcessing, AColdWholeYearSeriesNeverReachesTheTarget) {
    std::vector<std::string> lines(365, "  2.0  8.0");
    WriteSeries(lines, SeriesDaily, 1, 1, 1901);
    TemperatureRecord.PeriodStartDayNumber = 1;
    TemperatureRecord.PeriodEndDayNumber = 365;
    TemperatureRecord.PeriodEndDay = 31;
    TemperatureRecord.PeriodEndMonth = 12;
    TemperatureRecord.PeriodEndYear = 1901;
    EXPECT_EQ(Days(100, 40), -9);
}

TEST_F(TempProcessing, TenDaySeriesAreSpreadToDays) {
    // Nine decades from 1 January 2010 of 10 and 30 degC: 10 degree-days every day.
    WriteSeries(std::vector<std::string>(9, "10.0 30.0"), SeriesDecadal, 1, 1, 2010);
    TemperatureRecord.PeriodStartDayNumber = DateToDayNumber(1, 1, 2010);
    TemperatureRecord.PeriodEndDayNumber = DateToDayNumber(31, 3, 2010);
    TemperatureRecord.PeriodEndDay = 31;
    TemperatureRecord.PeriodEndMonth = 3;
    TemperatureRecord.PeriodEndYear = 2010;
    EXPECT_EQ(Sum(45, DateToDayNumber(5, 1, 2010)), 450);
    EXPECT_EQ(Days(25, DateToDayNumber(5, 1, 2010)), 3);
}

TEST_F(TempProcessing, ShiftDayToTemperatureYear) {
    const int day = DateToDayNumber(15, 6, 2015);
    TemperatureRecord.PeriodStartYear = 1901;
    EXPECT_EQ(ShiftDayToTemperatureYear(day, false), DateToDayNumber(15, 6, 1901));
    TemperatureRecord.PeriodStartYear = 2003;
    EXPECT_EQ(ShiftDayToTemperatureYear(day, false), day);
    EXPECT_EQ(ShiftDayToTemperatureYear(day, true), DateToDayNumber(15, 6, 2003));
    int d = day;
    MoveDayTo1901(d);
    EXPECT_EQ(d, DateToDayNumber(15, 6, 1901));
}

TEST_F(TempProcessing, DeclineCoefficientPerDayBringsTheCanopyToItsEndCover) {
    double CDCDays = 0.0;
    // Maturity long after the decline: 10 degree-days a day, the canopy reaches 0 in about n / 10 days.
    const int n = DaysCanopyDecline(0.8, 0.01);
    CDCDays = CDCForDeclinePeriod(
        40000, {.L123 = 80, .GDDL123 = 800, .GDDL1234 = 800 + n + 100, .CCx = 0.8, .GDDCDC = 0.01},
        {.Tbase = Tbase, .Tupper = Tupper, .TminDefault = 12.0, .TmaxDefault = 28.0});
    const int days = static_cast<int>(std::lround(n / 10.0));
    EXPECT_NEAR(CDCDays, std::log(21.0) * 3.09 / days / 3.33, 1e-12);
    EXPECT_NEAR(DaysCanopyDecline(0.8, CDCDays), days, 1);

    // Maturity 100 degree-days (10 days) after senescence: the same end cover after 10 days.
    CDCDays =
        CDCForDeclinePeriod(40000, {.L123 = 80, .GDDL123 = 800, .GDDL1234 = 900, .CCx = 0.8, .GDDCDC = 0.01},
                            {.Tbase = Tbase, .Tupper = Tupper, .TminDefault = 12.0, .TmaxDefault = 28.0});
    const double CCend = 0.8 * (1.0 - 0.05 * (std::exp(100 * 3.33 * 0.01 / 3.09) - 1.0));
    EXPECT_NEAR(0.8 * (1.0 - 0.05 * (std::exp(10 * 3.33 * CDCDays / 3.09) - 1.0)), CCend, 1e-12);

    // No degree-days: no days to decline in.
    CDCDays =
        CDCForDeclinePeriod(40000, {.L123 = 80, .GDDL123 = 800, .GDDL1234 = 900, .CCx = 0.8, .GDDCDC = 0.01},
                            {.Tbase = Tbase, .Tupper = Tupper, .TminDefault = 2.0, .TmaxDefault = 8.0});
    EXPECT_EQ(CDCDays, -9.0);

    // Maturity at or before senescence: the decline of the first day of senescence, 10 degree-days, so
    // 0.01 per degree-day is 0.1 per day, whatever the (empty) stage's length.
    for (int GDDL1234 : {800, 790, 0}) {
        CDCDays = CDCForDeclinePeriod(
            40000, {.L123 = 80, .GDDL123 = 800, .GDDL1234 = GDDL1234, .CCx = 0.8, .GDDCDC = 0.01},
            {.Tbase = Tbase, .Tupper = Tupper, .TminDefault = 12.0, .TmaxDefault = 28.0});
        EXPECT_NEAR(CDCDays, 0.1, 1e-12) << GDDL1234;
    }

    // Maturity 2 degree-days after senescence, fewer than half a day's 10: the decline of those degree-days
    // takes one day, 0.02 per day, not none.
    CDCDays =
        CDCForDeclinePeriod(40000, {.L123 = 80, .GDDL123 = 800, .GDDL1234 = 802, .CCx = 0.8, .GDDCDC = 0.01},
                            {.Tbase = Tbase, .Tupper = Tupper, .TminDefault = 12.0, .TmaxDefault = 28.0});
    EXPECT_NEAR(CDCDays, 0.02, 1e-12);
}

TEST_F(TempProcessing, CropStagesInDegreeDaysBecomeDays) {
    rep_Crop c = DegreeDayCrop(PlantingSown);
    c.DaysSeedlingToRegrowthCC = 0;
    c.GDDToEmergence = 50;
    c.GDDToCCx = 400;
    c.GDDToSenescenceStart = 800;
    c.GDDToMaturity = 1100;
    c.GDDToMaxRootDepth = 600;
    c.GDDToFloweringStart = 700;
    c.GDDFlowering = 100;
    c.GDDHIBuildUp = 400;
    c.HIo = 50;
    c.CCo = 0.05;
    c.CCx = 0.8;
    c.CGCPerGDD = 0.012;
    c.CDCPerGDD = 0.01;
    bool success = false;
    ConvertCropStagesGDDToDays(40000, c, success); // default temperatures: 10 degree-days a day
    EXPECT_TRUE(success);
    EXPECT_EQ(c.DaysToEmergence, 5);
    EXPECT_EQ(c.DaysToCCx, 40);
    EXPECT_EQ(c.DaysToSenescenceStart, 80);
    EXPECT_EQ(c.DaysToMaturity, 110);
    EXPECT_EQ(c.DaysToMaxRootDepth, 60);
    EXPECT_EQ(c.DaysToFloweringStart, 70);
    EXPECT_EQ(c.FloweringDays, 10);
    EXPECT_EQ(c.HIBuildUpDays, 40);
    EXPECT_DOUBLE_EQ(c.HIDailyIncrease, 1.25);
    EXPECT_DOUBLE_EQ(c.CGC, 0.12);
    // The canopy dies 283 degree-days (28 days) after senescence, before maturity.
    EXPECT_EQ(c.DerivedDayCounts[2], 80);
    EXPECT_EQ(c.StageLengths[3], DaysCanopyDecline(c.CCx, c.CDC));
    EXPECT_EQ(c.StageLengths[3], 28);

    // A build-up of less than a day: no daily increase (rather than a division by zero).
    c.GDDHIBuildUp = 0;
    ConvertCropStagesGDDToDays(40000, c, success);
    EXPECT_EQ(c.HIDailyIncrease, -9.0);

    // A leafy crop whose build-up outlasts the crop uses the days to maturity.
    c.CropKind = CropKindLeafy;
    c.GDDHIBuildUp = 1500;
    ConvertCropStagesGDDToDays(40000, c, success);
    EXPECT_DOUBLE_EQ(c.HIDailyIncrease, 50.0 / 110.0);
    EXPECT_EQ(c.HIBuildUpDays, 150);

    // Temperature data that end too early: failure, and the stages beyond the data are -9.
    DailySeries(90, 1, 3, 2010);
    c.CropKind = CropKindFruitGrain;
    ConvertCropStagesGDDToDays(DateToDayNumber(1, 3, 2010), c, success);
    EXPECT_FALSE(success);
    EXPECT_EQ(c.DaysToMaturity, -9);
}

// A regrowing crop counts its days to its plants' cover by its CGC per day, which the days to full canopy
// give: whatever CGC the crop held before (its file's, one that other temperatures gave, or the one this
// conversion gave), it is timed the same, with days to the plants' cover that its own CGC gives. The
// crop is converted and its cover times derived again, as the crop is timed after each conversion.
TEST_F(TempProcessing, ARegrowingCropIsTimedTheSameWhateverCGCItHeldBefore) {
    rep_Crop c = DegreeDayCrop(PlantingRegrowth);
    c.PlantsPerHa = 185000;
    c.SeedlingCover = 6.5;
    c.RegrowthPlantCover = 60.0;
    c.CCx = 0.8;
    c.CCo = (c.PlantsPerHa / 1.0e4) * (c.SeedlingCover / 1.0e4);
    c.CGCPerGDD = 0.0188;
    c.CDCPerGDD = 0.01;
    c.GDDToEmergence = 20;
    c.GDDToCCx = static_cast<int>(std::lround(TimeToReachCanopy(0.98 * c.CCx, c.CCo, c.CCx, c.CGCPerGDD))) +
                 c.GDDToEmergence;
    c.GDDToSenescenceStart = 1100;
    c.GDDToMaturity = 1250;
    c.GDDToMaxRootDepth = 600;
    c.GDDToFloweringStart = 600;
    c.GDDFlowering = 130;
    c.GDDHIBuildUp = 590;
    c.HIo = 50;
    c.DaysToEmergence = 2;
    c.GDDSeedlingToRegrowthCC = DaysToInitialCanopy(c.PlantingMethod, c.PlantsPerHa, c.CGCPerGDD, c.CCx,
                                                    c.RegrowthPlantCover, c.SeedlingCover);
    const auto timed = [](rep_Crop crop, double heldCGC) {
        crop.CGC = heldCGC;
        crop.DaysSeedlingToRegrowthCC =
            DaysToInitialCanopy(crop.PlantingMethod, crop.PlantsPerHa, crop.CGC, crop.CCx,
                                crop.RegrowthPlantCover, crop.SeedlingCover);
        bool success = false;
        ConvertCropStagesGDDToDays(40000, crop, success); // 10 degree-days a day
        EXPECT_TRUE(success);
        return crop;
    };
    const rep_Crop once = timed(c, 0.2739);
    ASSERT_GT(once.DaysSeedlingToRegrowthCC, 0);
    EXPECT_EQ(once.DaysSeedlingToRegrowthCC,
              DaysToInitialCanopy(once.PlantingMethod, once.PlantsPerHa, once.CGC, once.CCx,
                                  once.RegrowthPlantCover, once.SeedlingCover))
        << "the days to the plants' cover are those its CGC gives";
    EXPECT_EQ(once.DaysToCCx, 2 + once.DaysSeedlingToRegrowthCC +
                                  DaysToAccumulateGDD(c.GDDToCCx - 20 - c.GDDSeedlingToRegrowthCC, 40000,
                                                      Tbase, Tupper, 12.0, 28.0));
    for (double held : {0.10, 0.1670, 0.40, once.CGC}) {
        SCOPED_TRACE(held);
        const rep_Crop again = timed(c, held);
        EXPECT_EQ(again.CGC, once.CGC);
        EXPECT_EQ(again.DaysSeedlingToRegrowthCC, once.DaysSeedlingToRegrowthCC);
        EXPECT_EQ(again.DaysToCCx, once.DaysToCCx);
        EXPECT_EQ(again.StageLengths, once.StageLengths);
    }
}

// Plants whose cover is already at full canopy (no days to reach it: -9) are timed as a canopy without
// them, whatever days to full canopy the crop held before: as a crop read fresh, which held none.
TEST_F(TempProcessing, ARegrowingCropAtFullCanopyIsTimedTheSameWhateverDaysItHeldBefore) {
    rep_Crop c = DegreeDayCrop(PlantingRegrowth);
    c.PlantsPerHa = 185000;
    c.SeedlingCover = 6.5;
    c.CCx = 0.8;
    c.RegrowthPlantCover = 1e8 * c.CCx / c.PlantsPerHa; // cm² a plant: the plants cover CCx
    c.CCo = (c.PlantsPerHa / 1.0e4) * (c.SeedlingCover / 1.0e4);
    c.CGCPerGDD = 0.0188;
    c.GDDToEmergence = 20;
    c.GDDToCCx = 400;
    c.GDDToSenescenceStart = 1100;
    c.GDDToMaturity = 1250;
    c.GDDToMaxRootDepth = 600;
    c.GDDHIBuildUp = 590;
    c.HIo = 50;
    c.DaysSeedlingToRegrowthCC = DaysToInitialCanopy(c.PlantingMethod, c.PlantsPerHa, 0.1, c.CCx,
                                                     c.RegrowthPlantCover, c.SeedlingCover);
    ASSERT_EQ(c.DaysSeedlingToRegrowthCC, -9);
    for (int held : {0, 25, 90}) {
        SCOPED_TRACE(held);
        rep_Crop crop = c;
        crop.DaysToCCx = held;
        bool success = false;
        ConvertCropStagesGDDToDays(40000, crop, success); // 10 degree-days a day
        EXPECT_TRUE(success);
        EXPECT_EQ(crop.DaysToCCx, DaysToAccumulateGDD(c.GDDToCCx, 40000, Tbase, Tupper, 12.0, 28.0));
    }
}

TEST_F(TempProcessing, CycleDegreeDaysFromADay) {
    rep_CycleLengths lengths;
    lengths.DaysSenescenceToMaturity = 30;
    lengths.GDDSenescenceToMaturity = 300;
    int gdd = 0, gddSen = 0, days = 0, daysSen = 0;
    CycleGDDFromDay(lengths, 110, 40000, Tbase, Tupper, gdd, gddSen, days, daysSen, false);
    EXPECT_EQ(gdd, 1100);
    EXPECT_EQ(gddSen, 800);
    EXPECT_EQ(days, 110);
    EXPECT_EQ(daysSen, 80);
    CycleGDDFromDay(lengths, 110, 40000, Tbase, Tupper, gdd, gddSen, days, daysSen, true);
    EXPECT_EQ(gdd, -9);
    EXPECT_EQ(gddSen, -9);
    EXPECT_EQ(daysSen, 80);
}

TEST_F(TempProcessing, TCropFileHoldsOneLinePerDay) {
    DailySeries(10, 1, 3, 2010);
    const int first = DateToDayNumber(3, 3, 2010);
    EXPECT_TRUE(WriteTCropFile(first, first + 4));
    const std::string text = rt::ReadWholeFile(SimulPath + "TCrop.SIM");
    std::string expected;
    for (int i = 2; i < 7; ++i) {
        const std::string tmax = std::to_string(10 + 2 * GddOfRecord(i)) + ".0000";
        expected += "   10.0000" + std::string(10 - tmax.size(), ' ') + tmax + "\r\n";
    }
    EXPECT_EQ(text, expected);
    EXPECT_TRUE(user_.Messages().empty());
}

TEST_F(TempProcessing, TCropFileWithoutTemperatureFileRemovesTheOldOne) {
    folder_.Write("SIMUL/TCrop.SIM", "   10.0000   20.0000\n");
    TemperatureFile = "gone.TMP";
    TemperatureFileFull = SimulPath + "gone.TMP";
    EXPECT_FALSE(WriteTCropFile(40000, 40010));
    EXPECT_FALSE(rt::FileExists(SimulPath + "TCrop.SIM"));
    EXPECT_TRUE(user_.Messages().empty()); // the window that asked shows the error
    EXPECT_EQ(MissingTemperatureFileText(), "ERROR:\nCANNOT find Climatic File");
}

TEST_F(TempProcessing, MessageWhenTheDataDoNotCoverTheCycle) {
    EXPECT_EQ(GDDShortageText(1500, "1 January 2010", "31 March 2010", DateToDayNumber(5, 3, 2010), 812.34),
              "ERROR:\rTemperature file\rfrom : 1 January 2010  to : 31 March 2010\r"
              "Available growing degree-days from first day of crop cycle = 812.3\r\r"
              "do not cover required growing degree days (= 1500) for crop cycle\r"
              "First day crop cycle = 5 March 2010");
    // Data that hold no degree-day from the first day cover its date: the degree-days are missing, and the
    // user is told what to do.
    EXPECT_EQ(GDDShortageText(1500, "1 January", "31 December", DateToDayNumber(5, 3, 1901), 0.0),
              "ERROR:\rTemperature file\rfrom : 1 January  to : 31 December\r\r"
              "the temperature data \"(None)\" do not hold the degree-days of the crop \"DEFAULT.CRO\" from "
              "5 March: choose temperature data that cover the crop's cycle");
    Language = 1;
    EXPECT_EQ(GDDShortageText(1500, "1 janvier 2010", "31 mars 2010", DateToDayNumber(5, 3, 2010), 812.34),
              "ERREUR:\rFichier de température\rdu : 1 janvier 2010  au : 31 mars 2010\r"
              "Degrés-jours disponibles depuis le premier jour du cycle de la culture = 812.3\r\r"
              "ne couvrent pas les degrés-jours requis (= 1500) pour le cycle de la culture\r"
              "Premier jour du cycle de la culture = 5 " +
                  MonthNamesFR[2] + " 2010");
    Language = 0;
}

TEST_F(TempProcessing, SumKcTrOverCycleWalksTheCycleReadFromTheTemperatureRecord) {
    const CanopyCycle crop{.L0 = 5,
                           .L12 = 40,
                           .L123 = 80,
                           .L1234 = 110,
                           .GDDL0 = 50,
                           .GDDL12 = 400,
                           .GDDL123 = 800,
                           .GDDL1234 = 1100,
                           .CCo = 0.05,
                           .CCx = 0.8,
                           .CGC = 0.12,
                           .GDDCGC = 0.012,
                           .CDC = 0.1,
                           .GDDCDC = 0.01,
                           .CalendarDays = false};
    const CropTranspiration transpiration{.KcTrx = 1.1, .KcDecline = 0.0, .CCeffectProcent = 50};
    const double withDefaults = SumKcTrOverCycle(
        crop, transpiration, {.Tbase = Tbase, .Tupper = Tupper, .TminDefault = 12.0, .TmaxDefault = 28.0},
        369.41);
    // The same 10 degree-days a day from a temperature file, read once for the cycle's days.
    WriteSeries(std::vector<std::string>(200, "12.0 28.0"), SeriesDaily, 1, 1, 2010);
    TemperatureRecord.PeriodStartDayNumber = DateToDayNumber(1, 1, 2010);
    TemperatureRecord.PeriodEndDayNumber = TemperatureRecord.PeriodStartDayNumber + 199;
    const HeldCycleTemperatures cycle = HeldTemperaturesOfDays(TemperatureRecord.PeriodStartDayNumber,
                                                               TemperatureRecord.PeriodStartDayNumber + 109);
    ASSERT_EQ(cycle->Tmin.size(), 110u);
    const double fromRecord = SumKcTrOverCycle(
        crop, transpiration,
        {.Tbase = Tbase, .Tupper = Tupper, .TminDefault = 0.0, .TmaxDefault = 0.0, .Cycle = cycle}, 369.41);
    EXPECT_NEAR(fromRecord, withDefaults, 1e-9);
    EXPECT_GT(fromRecord, 40.0);
    // Without the temperature file the cycle is empty and every day has the defaults.
    TemperatureFile = NoFileName;
    EXPECT_TRUE(HeldTemperaturesOfDays(TemperatureRecord.PeriodStartDayNumber,
                                       TemperatureRecord.PeriodStartDayNumber + 109)
                    ->Tmin.empty());
}

// The running sums of a cycle are the sums of each length, wherever the data end or wrap.
TEST_F(TempProcessing, CumulativeSumsAreTheSumsOfEachLength) {
    struct Case {
        const char* What;
        int Records, Day, Month, Year;
        int From; // days after the first record
        int NrDays;
    };
    const Case cases[] = {
        {"without a temperature file", 0, 1, 3, 2010, 0, 20},
        {"within the data", 60, 1, 3, 2010, 4, 30},
        {"over the end of the data", 30, 1, 3, 2010, 20, 15},
        {"before the data", 30, 1, 3, 2010, -5, 10},
        {"a year not linked to a year", 365, 1, 1, 1901, 350, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TemperatureFile = NoFileName;
        if (c.Records > 0) DailySeries(c.Records, c.Day, c.Month, c.Year);
        const int from = DateToDayNumber(c.Day, c.Month, c.Year) + c.From;
        const std::vector<int> sums = CumulativeGDDOverDays(c.NrDays, from, Tbase, Tupper, 12.0, 28.0);
        ASSERT_EQ(sums.size(), static_cast<size_t>(c.NrDays + 1));
        for (int k = 0; k <= c.NrDays; ++k)
            EXPECT_EQ(sums[k], Sum(k, from)) << k;
    }
}

// The degree-days a length in days gets: the run's conversion gives the days back wherever a whole number
// of degree-days can, also where the rounded sum would only be reached a day later; after a day without
// degrees no whole number can, and the rounded sum stands.
TEST_F(TempProcessing, TheDegreeDaysOfALengthGiveItsDaysBack) {
    // 8.6 degree-days a day; the 5th record of every ten gives none.
    std::vector<std::string> lines;
    for (int i = 0; i < 60; ++i)
        lines.push_back(i % 10 == 4 ? "  10.0  10.0" : "  10.0  27.2");
    WriteSeries(lines, SeriesDaily, 1, 3, 2010);
    const int from = DateToDayNumber(1, 3, 2010);
    TemperatureRecord.PeriodStartDayNumber = from;
    TemperatureRecord.PeriodEndDayNumber = from + 59;
    auto reached = [&](int n) { return GDDReachedInDays(n, from, Tbase, Tupper, 12.0, 28.0); };
    int roundedUp = 0;
    for (int n = 1; n < 55; ++n) {
        SCOPED_TRACE(n);
        if (Days(Sum(n, from), from) != n) ++roundedUp;
        if (n % 10 == 5) {
            EXPECT_EQ(reached(n), Sum(n, from)) << "the day without degrees";
            continue;
        }
        EXPECT_EQ(Days(reached(n), from), n);
        EXPECT_LE(std::abs(reached(n) - Sum(n, from)), 1);
    }
    EXPECT_GT(roundedUp, 10);
    EXPECT_EQ(reached(1), 8); // 8.6 rounds to 9, reached on day 2
    EXPECT_EQ(reached(2), 17);
    EXPECT_EQ(reached(0), 0);
    EXPECT_EQ(reached(61), -9);
}

// Without a temperature file each day gives 10 degree-days: a stage keeps degree-days that match its days
// and takes those of its days otherwise.
TEST_F(TempProcessing, StageDegreeDaysOfACropFollowItsDays) {
    rep_Crop c;
    c.Tbase = Tbase;
    c.Tupper = Tupper;
    c.FirstCropDay = 40000;
    c.DaysToEmergence = 5;
    c.GDDToEmergence = 50; // matches
    c.DaysToCCx = 40;
    c.GDDToCCx = 123; // does not
    c.DaysToSenescenceStart = 80;
    c.GDDToSenescenceStart = -9;
    c.DaysToMaturity = 120;
    c.GDDToMaturity = 1200;
    c.DaysToFloweringStart = 60;
    c.DaysToMaxRootDepth = 50;
    c.FloweringDays = 10;
    c.HIBuildUpDays = 30;
    const rep_Crop before = c;
    const StageGDD g = StageGDDOf(c, 12.0, 28.0);
    EXPECT_TRUE(test::StatesEqual(c, before));
    EXPECT_EQ(g.ToEmergence, 50);
    EXPECT_EQ(g.ToCCx, 400);
    EXPECT_EQ(g.ToSenescenceStart, 800);
    EXPECT_EQ(g.ToMaturity, 1200);
    EXPECT_EQ(g.ToFloweringStart, 600);
    EXPECT_EQ(g.ToMaxRootDepth, 500);
    EXPECT_EQ(g.Flowering, 100);
    EXPECT_EQ(g.HIBuildUp, 300);
    c.HIBuildUpDays = -9;
    c.GDDHIBuildUp = 77;
    EXPECT_EQ(StageGDDOf(c, 12.0, 28.0).HIBuildUp, 77);
}

TEST_F(TempProcessing, CanopyGrowthPerDegreeDay) {
    rep_Crop c;
    c.CCo = 0.05;
    c.CCx = 0.8;
    c.GDDToEmergence = 50;
    c.GDDToCCx = 450;
    EXPECT_NEAR(CGCPerGDDOf(c), std::log(0.25 * 0.8 / (0.02 * 0.05)) / 400.0, 1e-15);
    struct {
        int emergence, ccx;
        double CCo;
    } none[] = {{50, -9, 0.05}, {450, 450, 0.05}, {500, 450, 0.05}, {50, 450, 0.0}};
    for (const auto& n : none) {
        c.GDDToEmergence = n.emergence;
        c.GDDToCCx = n.ccx;
        c.CCo = n.CCo;
        EXPECT_EQ(CGCPerGDDOf(c), -9.0) << n.emergence << " " << n.ccx << " " << n.CCo;
    }
}

// A stress that slows the canopy may carry full canopy past the end of the temperature data: the sum there
// is the -9 of "not held", which the canopy must never run on as a number of degree-days.
TEST_F(TempProcessing, DegreeDaysToFullCanopyUnderStressAreANumberWhereverTheDataEnd) {
    DailySeries(30, 1, 3, 2010);
    const int first = TemperatureRecord.PeriodStartDayNumber;
    const int last = TemperatureRecord.PeriodEndDayNumber;
    rep_Crop crop = Crop;
    crop.Tbase = Tbase;
    crop.Tupper = Tupper;
    crop.DaysToCCx = 10;
    crop.GDDToCCx = 100;
    struct {
        int firstDay, stressedDays, expected;
    } cases[] = {
        {first, 3, GddOfRecord(0) + GddOfRecord(1) + GddOfRecord(2)}, // held: the data's own sum
        {last - 10, 15, 150},                                         // not held: 100 x 15 / 10
        {last - 10, 14, 140},
    };
    for (const auto& c : cases) {
        crop.FirstCropDay = c.firstDay;
        crop.DaysToCCxFertility = c.stressedDays;
        EXPECT_EQ(GDDToCCxUnderStress(crop, 12.0, 28.0), c.expected) << c.firstDay << " " << c.stressedDays;
    }
}
