/*
 * Checks the conversion between dates and day numbers, with 1 January 1901 as day 1, and then the
 * date texts and crop stages derived from day numbers. The conversion tests run both directions
 * against each other and against worked values. The text and stage tests depend on globals such as
 * Language, ClimRecord, Crop and Simulation, so their fixtures call ResetSharedState before each
 * test and a test sets its own values after that.
 */
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "ui/Ui.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Counts UTF-8 characters by skipping continuation bytes, which have the form 10xxxxxx. The é of
// "Décembre" takes two bytes but counts once, so size() would give one too many.
int CharacterCount(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

struct DateCase {
    int day, month, year, dayNr;
};

} // namespace

TEST(DayNumbers, WorkedExamples) {
    // 29 February 1904 is 3 x 365 + 31 + 29 = 1155. 31 December 2023 is 123 x 365 days plus 30
    // leap days, 44925.
    const DateCase cases[] = {
        {1, 1, 1901, 1},    {31, 12, 1901, 365},  {1, 1, 1902, 366},     {29, 2, 1904, 1155},
        {1, 3, 1904, 1156}, {1, 1, 2000, 36160},  {31, 12, 2023, 44925}, {28, 2, 1901, 59},
        {1, 3, 1901, 60},   {31, 12, 1904, 1461}, {1, 1, 1905, 1462},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + "." + std::to_string(c.month) + "." + std::to_string(c.year));
        EXPECT_EQ(DateToDayNumber(c.day, c.month, c.year), c.dayNr);
        int d = 0, m = 0, y = 0;
        DayNumberToDate(c.dayNr, d, m, y);
        EXPECT_EQ(d, c.day);
        EXPECT_EQ(m, c.month);
        EXPECT_EQ(y, c.year);
    }
}

TEST(DayNumbers, InvalidDaysRollIntoTheNextMonth) {
    EXPECT_EQ(DateToDayNumber(29, 2, 1901), 60); // = 1 March 1901
    EXPECT_EQ(DateToDayNumber(31, 4, 1901), DateToDayNumber(1, 5, 1901));
    int nr = 0;
    // This overload returns the number through its last argument. In a leap year 31 February is
    // day 31 + 31 = 62, which is 2 March.
    DateToDayNumber(31, 2, 1904, nr);
    EXPECT_EQ(nr, DateToDayNumber(2, 3, 1904));
}

TEST(DayNumbers, MonthOutsideTheYearIsRefusedInsteadOfReadingPastTheTable) {
    EXPECT_THROW(DateToDayNumber(1, 0, 1901), std::out_of_range);
    EXPECT_THROW(DateToDayNumber(1, 13, 1901), std::out_of_range);
}

TEST(DayNumbers, EveryDateFrom1901To2100RoundTripsAndNumbersAreConsecutive) {
    // Runs on across months and years, so a gap or a repeated number at any boundary shows up at
    // once.
    int expected = 1;
    for (int year = 1901; year <= 2100; ++year) {
        for (int month = 1; month <= 12; ++month) {
            // DaysInMonth counts from 0 and holds 28 for February; the leap day is added here.
            // 2100 gets one too, in line with IsLeapYear.
            int length = DaysInMonth[month - 1] + ((month == 2 && IsLeapYear(year)) ? 1 : 0);
            for (int day = 1; day <= length; ++day) {
                const int nr = DateToDayNumber(day, month, year);
                // ASSERT stops at the first wrong date; otherwise one slip would shift and report
                // every later one of the 73050 days.
                ASSERT_EQ(nr, expected) << day << "." << month << "." << year;
                int d = 0, m = 0, y = 0;
                DayNumberToDate(nr, d, m, y);
                ASSERT_EQ(d, day) << nr;
                ASSERT_EQ(m, month) << nr;
                ASSERT_EQ(y, year) << nr;
                ++expected;
            }
        }
    }
}

TEST(DayNumbers, EveryFourthYearIsALeapYearWithoutTheCenturyRule) {
    // 1900 and 2100 are leap years here, unlike in the Gregorian calendar.
    for (int year : {1900, 1904, 2000, 2024, 2100})
        EXPECT_TRUE(IsLeapYear(year)) << year;
    for (int year : {1901, 1902, 1903, 2023, 2101})
        EXPECT_FALSE(IsLeapYear(year)) << year;
}

class DayNumberText : public testing::Test {
protected:
    void SetUp() override { ResetSharedState(); }
    // Pretends that climate data are in use without loading a file: any name but "(None)" will do.
    // A start year of 1901 marks data not linked to a year.
    void UseClimateFrom(int year) {
        ClimDataSetName = "EToRainTempFile";
        ClimRecord.PeriodStartYear = year;
    }
};

TEST_F(DayNumberText, ShowsDayMonthAndYearIn17Characters) {
    UseClimateFrom(2023);
    EXPECT_EQ(DayNumberToText(44925), "31 December 2023 ");
    EXPECT_EQ(DayNumberToText(36160), "1 January 2000   ");
    Language = 1;
    EXPECT_EQ(DayNumberToText(44925), "31 Décembre 2023 ");
    EXPECT_EQ(DayNumberToText(44894), "30 Novembre 2023 ");
}

TEST_F(DayNumberText, LeavesOutTheYearOfDataNotLinkedToAYear) {
    UseClimateFrom(1901);
    EXPECT_EQ(DayNumberToText(365), "31 December      ");
    Language = 1;
    EXPECT_EQ(DayNumberToText(59), "28 Février       ");
}

TEST_F(DayNumberText, WithoutClimateDataBringsTheDayIntoTheFirstYearBySteps0f365) {
    ASSERT_EQ(ClimDataSetName, "(None)");
    ClimRecord.PeriodStartYear = 1901;
    // 400 - 365 = 35, which is 4 February.
    EXPECT_EQ(DayNumberToText(400), "4 February       ");
    // 44925 - 123 x 365 = 30. The steps ignore leap days, so 31 December 2023 ends up as 30
    // January.
    EXPECT_EQ(DayNumberToText(44925), "30 January       ");
    std::string text;
    DayNumberToText(366, text);
    EXPECT_EQ(text, "1 January        ");
}

TEST_F(DayNumberText, IsAlways17CharactersInBothLanguages) {
    UseClimateFrom(2000);
    for (int language : {0, 1}) {
        Language = language;
        // 800 days from 1 January 2000 cover every month name and a 29 February. "30 September
        // 2000" fills the 17 characters without padding.
        for (int nr = 36160; nr < 36160 + 800; ++nr)
            ASSERT_EQ(CharacterCount(DayNumberToText(nr)), 17) << nr;
    }
}

TEST(DayNumbers, MonthAbbreviationsInBothLanguages) {
    const auto en = MonthAbbreviations(0);
    const auto fr = MonthAbbreviations(1);
    EXPECT_EQ(en[1], "Feb");
    EXPECT_EQ(fr[1], "Fév");
    EXPECT_EQ(en[7], "Aug");
    EXPECT_EQ(fr[7], "Aoû");
    EXPECT_EQ(fr[11], "Déc");
    EXPECT_EQ(MonthAbbreviations(2)[11], "Dec"); // any value but 1 is English
}

class CropStage : public testing::Test {
protected:
    void SetUp() override {
        ResetSharedState();
        Crop.FirstCropDay = 100;
        Crop.LastCropDay = 219; // the cycle's 120 days
        Crop.DaysToEmergence = 5;
        Crop.DaysToFloweringStart = 60;
        Crop.FloweringDays = 10;
        Crop.StageLengths = {10, 30, 50, 30};
        Crop.CropKind = CropKindFruitGrain;
        Crop.PlantingMethod = PlantingSown;
    }
    // Leaves the stage's name in text, which holds the result of the latest call only. The 99 is
    // no stage, so a call that sets nothing is noticed. The default cover of 0.5 stands for a
    // living canopy.
    int Stage(int dayNr, double cc = 0.5) {
        int stage = 99;
        CropStageName(dayNr, stage, text, cc);
        return stage;
    }
    std::string text;
};

TEST_F(CropStage, FollowsTheCycleOfAFruitCrop) {
    // Stages start at day 100 plus the days to each event: 105 emergence, 160 flowering, 170 its
    // end. Without canopy the vegetative stage still holds on day 105, but day 130 gives -9 and an
    // empty text.
    struct {
        int day;
        double cc;
        int stage;
        const char* text;
    } cases[] = {
        {99, 0.0, 0, "before cropping period"},
        {100, 0.0, 1, "sown --> emergence"},
        {104, 0.0, 1, "sown --> emergence"},
        {105, 0.0, 2, "vegetative development"},
        {159, 0.5, 2, "vegetative development"},
        {160, 0.5, 3, "flowering"},
        {169, 0.5, 3, "flowering"},
        {170, 0.5, 4, "yield formation"},
        {130, 0.0, -9, ""},
        {219, 0.5, 4, "yield formation"},
        {220, 0.5, 0, "after cropping period"},
        {220, 0.0, 0, "after cropping period"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Stage(c.day, c.cc), c.stage) << c.day;
        EXPECT_EQ(text, c.text) << c.day;
    }
}

// A cropping period that ends before the cycle (a degree-day crop in a project) ends the crop with it.
TEST_F(CropStage, ACroppingPeriodEndingBeforeTheCycleEndsTheStages) {
    Crop.LastCropDay = 180;
    EXPECT_EQ(Stage(180), 4);
    EXPECT_EQ(Stage(181), 0);
    EXPECT_EQ(text, "after cropping period");
}

TEST_F(CropStage, RootCropsFormYieldAndLeafyCropsStayVegetative) {
    Crop.CropKind = CropKindRootTuber;
    // Day 160 would be flowering for a fruit crop; a root crop goes straight to yield formation.
    EXPECT_EQ(Stage(160), 4);
    EXPECT_EQ(text, "yield formation");
    Crop.CropKind = CropKindLeafy;
    EXPECT_EQ(Stage(200), 2);
    Crop.CropKind = CropKindForage;
    EXPECT_EQ(Stage(200), 2);
}

TEST_F(CropStage, DelayedDevelopmentShiftsTheStages) {
    Simulation.DevelopmentDelay = 3;
    // The cycle now starts on day 103, so the 5 days to emergence are 103 to 107.
    EXPECT_EQ(Stage(102), 0);
    EXPECT_EQ(Stage(107), 1);
    EXPECT_EQ(Stage(108), 2);
}

TEST_F(CropStage, EmergenceTextFollowsPlantingMethodAndLanguage) {
    Stage(100);
    EXPECT_EQ(text, "sown --> emergence");
    Crop.PlantingMethod = PlantingTransplanted;
    Stage(100);
    EXPECT_EQ(text, "transplant recovering");
    Crop.PlantingMethod = PlantingRegrowth;
    Stage(100);
    EXPECT_EQ(text, "recovering");
    Language = 1;
    Stage(100);
    EXPECT_EQ(text, "repousse");
    Crop.PlantingMethod = PlantingSown;
    Stage(100);
    EXPECT_EQ(text, "semis -> émergence");
    Stage(165);
    EXPECT_EQ(text, "floraison");
    Stage(50);
    EXPECT_EQ(text, "avant la période de culture");
}
