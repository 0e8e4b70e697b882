// The growing period of a perennial crop as its editor takes it: the year of sowing against a later year
// of cultivation, the shortest period accepted, an end before the onset, and the cycle it gives the crop.
#include "crop_perennial/PerennialCropPeriod.h"

#include <gmock/gmock.h>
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

// A season that leaves the crop no day (no degree-day) before its senescence is refused in words, in both
// languages, and the crop is left as it was: saved, it would hold a season without canopy and lose its
// distance from senescence to maturity. One day more is taken, senescing on its first day. Calendar days
// and degree-days alike (10 a day at the default 5..25 degC over a base of 5 over whole days).
TEST_F(PerennialCropPeriod, ASeasonThatCannotHoldTheSenescenceIsRefusedInWords) {
    struct Case {
        bool calendarDays;
        int senescence; // days or degree-days from senescence to maturity
        bool accepted;
        const char* english;
        const char* french;
    };
    // 1 October to 31 October: 31 days.
    const Case cases[] = {
        {true, 31, false, "holds 31 days, no more than the crop's 31 days",
         "compte 31 jours, pas plus que les 31 jours"},
        {true, 30, true, "", ""},
        {false, 5000, false, "no more than the crop's 5000 growing degree-days",
         "pas plus que les 5000 degrés-jours"},
        {false, 1, true, "", ""},
    };
    for (const Case& c : cases)
        for (const int language : {0, 1}) {
            SCOPED_TRACE(std::string(c.calendarDays ? "calendar days " : "degree-days ") +
                         std::to_string(c.senescence) + (language ? ", French" : ", English"));
            Language = language;
            in.CalendarDays = c.calendarDays;
            rep_Crop work;
            work.CropKind = CropKindForage;
            work.CalendarDaysMode = c.calendarDays;
            work.FirstCropDay = test::Day(1, 4, 2014);
            work.DaysToMaturity = 214;
            work.DaysToSenescenceStart = 144;
            work.Tbase = in.Tbase;
            work.Tupper = in.Tupper;
            rep_CycleLengths lengths;
            lengths.DaysToMaturity = 214;
            lengths.DaysSenescenceToMaturity = c.calendarDays ? c.senescence : 70;
            lengths.GDDToMaturity = 2140;
            lengths.GDDSenescenceToMaturity = c.calendarDays ? -9 : c.senescence;
            const rep_CycleLengths lengthsBefore = lengths;
            const rep_Crop before = work;
            std::string error;
            EXPECT_EQ(TakePerennialFirstDay(work, lengths, in, test::Day(1, 10, 2014), error), c.accepted)
                << error;
            EXPECT_EQ(lengths, lengthsBefore) << "the crop's own lengths stay";
            if (c.accepted) {
                EXPECT_EQ(work.DaysToMaturity, 31);
                EXPECT_GT(c.calendarDays ? work.DaysToSenescenceStart : work.GDDToSenescenceStart, 0);
            } else {
                EXPECT_EQ(work, before);
                EXPECT_THAT(error, testing::StartsWith(language ? "ERREUR:" : "ERROR:"));
                EXPECT_THAT(error, testing::HasSubstr(language ? c.french : c.english));
                EXPECT_THAT(error, testing::HasSubstr(language ? "1 Octobre 2014" : "1 October 2014"));
            }
        }
    Language = 0;
}
