// The growing period of a perennial crop as its editor takes it: the year of sowing against a later year
// of cultivation, the shortest period accepted, an end before the onset, and the cycle it gives the crop.
#include "crop_perennial/PerennialCropPeriod.h"

#include <gtest/gtest.h>

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "support/Dates.h"
#include "support/ProgramFolder.h"

namespace {

class PerennialCropPeriod : public testing::Test {
protected:
    test::ProgramFolder folder;

    void SetUp() override {
        ClimDataSetName = TemperatureFile = CalendarFile = NoFileName;
        PerennialPeriod = rep_PerennialPeriod{};
        PerennialPeriod.RestartDay = 1;
        PerennialPeriod.RestartMonth = 4;
        PerennialPeriod.EndDay = 31;
        PerennialPeriod.EndMonth = 10;
        in.Year = 2014;
    }

    PerennialCycleInputs in;
};

} // namespace

TEST_F(PerennialCropPeriod, TheYearOfSowingStartsOnTheGivenDayALaterYearOnTheRestart) {
    struct Case {
        int yearOfCultivation, given, onset;
    };
    for (const Case& c : {Case{1, test::Day(15, 5, 2014), test::Day(15, 5, 2014)},
                          Case{2, test::Day(15, 5, 2014), test::Day(1, 4, 2014)}}) {
        in.YearOfCultivation = c.yearOfCultivation;
        const PerennialPeriodResult r = DeterminePerennialPeriod(in, c.given);
        EXPECT_TRUE(r.Accepted) << r.Error;
        EXPECT_EQ(r.Onset, c.onset) << "year of cultivation " << c.yearOfCultivation;
        EXPECT_EQ(r.End, test::Day(31, 10, 2014));
        EXPECT_EQ(r.Length, test::Day(31, 10, 2014) - c.onset + 1);
    }
}

TEST_F(PerennialCropPeriod, PeriodsOf20DaysOrLessAreRefusedWithTheOnsetMessage) {
    struct Case {
        int given;
        bool accepted;
    };
    // 31 October is the end: 11 October gives 21 days, 12 October 20, 1 November an end before the onset.
    for (const Case& c : {Case{test::Day(11, 10, 2014), true}, Case{test::Day(12, 10, 2014), false},
                          Case{test::Day(1, 11, 2014), false}}) {
        const PerennialPeriodResult r = DeterminePerennialPeriod(in, c.given);
        EXPECT_EQ(r.Accepted, c.accepted) << r.Length;
        if (!c.accepted) {
            EXPECT_EQ(r.Error.rfind("ERROR:\nOnset day too close to End growing period\n\n", 0), 0u)
                << r.Error;
            EXPECT_NE(r.Error.find("choose a start day on 11 October 2014"), std::string::npos)
                << "the message says which start would work: " << r.Error;
        }
    }
}

TEST_F(PerennialCropPeriod, ATakenFirstDayBecomesTheCycleAndARefusedOneChangesNothing) {
    rep_Crop work;
    work.FirstCropDay = test::Day(1, 4, 2014);
    work.DaysToMaturity = 214;
    work.DaysToSenescenceStart = 184;
    rep_CycleLengths lengths;
    lengths.DaysToMaturity = 214;
    lengths.DaysSenescenceToMaturity = 30;
    std::string error;
    EXPECT_TRUE(TakePerennialFirstDay(work, lengths, in, test::Day(1, 5, 2014), error)) << error;
    EXPECT_EQ(work.FirstCropDay, test::Day(1, 5, 2014));
    EXPECT_EQ(work.DaysToMaturity, test::Day(31, 10, 2014) - test::Day(1, 5, 2014) + 1);
    EXPECT_EQ(work.DaysToMaturity - work.DaysToSenescenceStart, 30)
        << "senescence keeps its distance to the end";

    const rep_Crop before = work;
    EXPECT_FALSE(TakePerennialFirstDay(work, lengths, in, test::Day(20, 10, 2014), error));
    EXPECT_EQ(work, before);
    EXPECT_NE(error.find("Onset day too close"), std::string::npos);
}

// A season that starts so late that it is shorter than the crop's senescence senesces from its first day:
// no negative degree-days or days to senescence, and no senescence after the season's end, which the crop
// file's reader refuses. Calendar days and degree-days alike.
TEST_F(PerennialCropPeriod, ASeasonShorterThanTheSenescenceSenescesFromItsFirstDay) {
    for (bool calendarDays : {true, false}) {
        SCOPED_TRACE(calendarDays ? "calendar days" : "degree-days");
        in.CalendarDays = calendarDays;
        rep_Crop work;
        work.CropKind = CropKindForage;
        work.CalendarDaysMode = calendarDays;
        work.FirstCropDay = test::Day(1, 4, 2014);
        work.DaysToMaturity = 214;
        work.DaysToSenescenceStart = 144;
        rep_CycleLengths lengths;
        lengths.DaysToMaturity = 214;
        lengths.DaysSenescenceToMaturity = 70;
        work.Tbase = in.Tbase;
        work.Tupper = in.Tupper;
        lengths.GDDToMaturity = 2140; // 10 degree-days a day at the default 5..25 degC over base 5
        lengths.GDDSenescenceToMaturity = 700;
        std::string error;
        // 1 October to 31 October: 31 days, 310 degree-days.
        ASSERT_TRUE(TakePerennialFirstDay(work, lengths, in, test::Day(1, 10, 2014), error)) << error;
        EXPECT_EQ(work.DaysToMaturity, 31);
        EXPECT_EQ(work.DaysToSenescenceStart, 0);
        if (!calendarDays) {
            EXPECT_EQ(work.GDDToMaturity, 310);
            EXPECT_EQ(work.GDDToSenescenceStart, 0);
        }
    }
}
