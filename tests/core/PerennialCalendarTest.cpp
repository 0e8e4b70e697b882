// The internal calendar of a perennial crop without its window: restart and end by date or criterion in a
// small climate whose answers are worked out by hand, windows over the year end in both directions, the
// growing period, coverage of a changed year, and storing into the crop file and the preset files.
#include "core/PerennialCalendar.h"
#include "support/DataFiles.h"
#include "support/Dates.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/SettingsFiles.h"
#include "runtime/Numbers.h"
#include "support/ProgramFolder.h"

namespace {

using test::Day;

// The cold days of these tests are at 5 degC, exactly this base, so they add no degree-days at
// all.
constexpr double Tbase = 5.0;
constexpr double Tupper = 30.0;

// Fixture that feeds the calendar editor from a one-year temperature series. A typical test writes
// the series, then sets the global PerennialPeriod and only then calls Start, because the edit is
// worked out from those globals at that moment.
class PerennialCalendar : public testing::Test {
protected:
    test::ProgramFolder folder;

    void SetUp() override {
        ProgramSettings.GDDMethod = 1; // clamped mean minus Tbase: a day of 20 degC gives 15 degree-days
        ProgramSettings.DefaultTmin = 0.0;
        ProgramSettings.DefaultTmax = 20.0;
    }

    // A year of daily temperatures (Tmin = Tmax) from 1 January of Year.
    void Temperatures(int Year, const std::function<double(int d, int m)>& t) {
        std::vector<std::string> records;
        // 365 records fill a whole common year such as 1901 or 2014. In a leap year the series
        // would end on 30 December.
        for (int i = 0; i < 365; ++i) {
            int d = 0, m = 0, y = 0;
            DayNumberToDate(DateToDayNumber(1, 1, Year) + i, d, m, y);
            const double v = t(d, m);
            records.push_back(rt::FormatReal(v, 10, 1) + rt::FormatReal(v, 10, 1));
        }
        folder.Write("DATA/test.Tnx", test::SeriesText("test series", 1, 1, 1, Year, records));
        TemperatureFile = "test.Tnx";
        TemperatureFileFull = DataPath + TemperatureFile;
        std::string description;
        LoadClimateHeader(TemperatureFileFull, description, TemperatureRecord);
        ClimFile = ClimDataSetName = "test.CLI";
        // The climate takes over the period of the temperature series, since no other series is
        // written. The coverage checks quote the start of this record in their text.
        ClimRecord = TemperatureRecord;
    }

    // 2014: 5 degC up to 31 March and from 1 November, 20 degC from 1 April to 31 October.
    void Season2014() {
        Temperatures(2014, [](int, int m) { return (m >= 4 && m <= 10) ? 20.0 : 5.0; });
    }

    // The calendar is not a parameter: it comes from the global PerennialPeriod, which has to be
    // complete before the call. A later change to that global needs a new Start.
    static PerennialCalendarEdit Start(int Year) {
        PerennialCalendarEdit e;
        StartPerennialCalendarEdit(e, Year, Tbase, Tupper);
        return e;
    }
};

// Leaves both Generate flags at their defaults, so the two dates are taken as they stand and the
// windows of 60 days are not searched. The helpers below then turn on one side at a time.
rep_PerennialPeriod Fixed(int rd, int rm, int ed, int em) {
    rep_PerennialPeriod p;
    p.RestartDay = rd;
    p.RestartMonth = rm;
    p.RestartWindow = 60;
    p.EndDay = ed;
    p.EndMonth = em;
    p.EndWindow = 60;
    return p;
}

// Replaces the fixed restart date: d and m now give the first day of a window of L days. Criterion
// 1 compares the mean temperature, 2 the degree-days.
void GenerateRestart(rep_PerennialPeriod& p, int criterion, double threshold, int days, int d, int m, int L) {
    p.GenerateRestart = true;
    p.RestartCriterion = criterion;
    p.RestartThreshold = threshold;
    p.RestartSuccessiveDays = days;
    p.RestartOccurrences = 1;
    p.RestartDay = d;
    p.RestartMonth = m;
    p.RestartWindow = L;
}

// Here d and m give the last day of the window, which reaches back L days: 30 November with 60
// days starts on 2 October.
void GenerateEnd(rep_PerennialPeriod& p, int criterion, double threshold, int days, int d, int m, int L) {
    p.GenerateEnd = true;
    p.EndCriterion = criterion;
    p.EndThreshold = threshold;
    p.EndSuccessiveDays = days;
    p.EndOccurrences = 1;
    p.EndDay = d;
    p.EndMonth = m;
    p.EndWindow = L;
}

} // namespace

TEST_F(PerennialCalendar, RestartAndEndByEachKindOfCriterionInAClimateOfKnownAnswers) {
    Season2014();
    struct Case {
        const char* what;
        std::function<void(rep_PerennialPeriod&)> set;
        int restart, end;
        bool restartWarned, endWarned;
    };
    // Days returned are those after the run. For the end by growing degrees, a run of three days
    // must stay below 1 degree-day: 1 to 3 November add 0 each, while earlier runs contain a day
    // of 15, so the end is 4 November.
    const Case cases[] = {
        {"fixed dates", [](rep_PerennialPeriod&) {}, Day(15, 3, 2014), Day(15, 11, 2014), false, false},
        // 1-5 April are the first five days of at least 10 degC: growth restarts the day after.
        {"mean air temperature", [](rep_PerennialPeriod& p) { GenerateRestart(p, 1, 10.0, 5, 1, 3, 60); },
         Day(6, 4, 2014), Day(15, 11, 2014), false, false},
        // 15 degree-days a day from 1 April: 30 are reached within 3 days on 2 April.
        {"growing degrees", [](rep_PerennialPeriod& p) { GenerateRestart(p, 2, 30.0, 3, 1, 3, 60); },
         Day(3, 4, 2014), Day(15, 11, 2014), false, false},
        // Never 30 degC: the last day of the window (1 March + 59) is taken, and said.
        {"criterion never met", [](rep_PerennialPeriod& p) { GenerateRestart(p, 1, 30.0, 5, 1, 3, 60); },
         Day(29, 4, 2014), Day(15, 11, 2014), true, false},
        // 1-5 November below 10 degC in the window 2 October .. 30 November.
        {"end by mean air temperature",
         [](rep_PerennialPeriod& p) { GenerateEnd(p, 1, 10.0, 5, 30, 11, 60); }, Day(15, 3, 2014),
         Day(6, 11, 2014), false, false},
        {"end by growing degrees", [](rep_PerennialPeriod& p) { GenerateEnd(p, 2, 1.0, 3, 30, 11, 60); },
         Day(15, 3, 2014), Day(4, 11, 2014), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PerennialPeriod = Fixed(15, 3, 15, 11);
        c.set(PerennialPeriod);
        const PerennialCalendarEdit e = Start(2014);
        EXPECT_EQ(e.RestartDayNr, c.restart);
        EXPECT_EQ(e.EndDayNr, c.end);
        // Both end days count: 15 March to 15 November 2014 is 246 days, not 245.
        EXPECT_EQ(e.Length, c.end - c.restart + 1);
        EXPECT_EQ(!e.RestartMessage.empty(), c.restartWarned) << e.RestartMessage;
        EXPECT_EQ(!e.EndMessage.empty(), c.endWarned) << e.EndMessage;
    }
}

TEST_F(PerennialCalendar, AWarningSaysWhichDayWasTakenInBothLanguages) {
    Season2014();
    PerennialPeriod = Fixed(15, 3, 15, 11);
    GenerateRestart(PerennialPeriod, 1, 30.0, 5, 1, 3, 60);
    GenerateEnd(PerennialPeriod, 1, -1.0, 5, 30, 11, 60);
    Language = 0;
    PerennialCalendarEdit e = Start(2014);
    EXPECT_EQ(e.RestartDayText, "Onset day: The last day of time window is considered (29 April 2014)");
    EXPECT_EQ(e.EndDayNr, Day(30, 11, 2014));
    EXPECT_EQ(e.EndDayText, "End period day: Last day of the time window: (30 November 2014)");
    // The texts are built inside Start, so a change of language shows only in a new edit.
    Language = 1;
    e = Start(2014);
    EXPECT_NE(e.RestartDayText.find("Le jour de début: Le dernier jour de la fenêtre de temps"),
              std::string::npos);
    EXPECT_NE(e.EndDayText.find("Jour de fin de la période"), std::string::npos);
    Language = 0;
}

TEST_F(PerennialCalendar, TwoOccurrencesAskedAndOneMetKeepTheOneFound) {
    Season2014();
    PerennialPeriod = Fixed(15, 3, 15, 11);
    // 1 March + 40 days: 1-5 April is met once; a second run of five days would end after 9 April.
    GenerateRestart(PerennialPeriod, 1, 10.0, 5, 1, 3, 40);
    PerennialPeriod.RestartOccurrences = 2;
    const PerennialCalendarEdit e = Start(2014);
    EXPECT_EQ(e.RestartDayNr, Day(6, 4, 2014));
    // A date was found, yet the message is not empty. The date stays 6 April and does not fall
    // back to the window's last day, 9 April, as it does when nothing is found.
    EXPECT_FALSE(e.RestartMessage.empty());
    EXPECT_EQ(e.RestartDayText, "2nd occurrence is out of the time window");
}

TEST_F(PerennialCalendar, AnEndBeforeTheRestartIsAConflictThatKeepsTheEnd) {
    Season2014();
    // The fixed restart on 1 December lies after the end that the search finds, 6 November. That
    // end is kept, and the conflict is only reported in the two texts.
    PerennialPeriod = Fixed(1, 12, 15, 11);
    GenerateEnd(PerennialPeriod, 1, 10.0, 5, 30, 11, 60);
    const PerennialCalendarEdit e = Start(2014);
    EXPECT_EQ(e.EndDayNr, Day(6, 11, 2014));
    EXPECT_EQ(e.EndMessage,
              "The generated END period date (6 November 2014) is in conflict with the ONSET date");
    EXPECT_EQ(e.EndDayText, "The end of period: Given by the length of the growing cycle");
}

TEST_F(PerennialCalendar, WindowsOverTheYearEndOfTheAnyYearAreSearchedInBothDirections) {
    // Cold from 1 November to 4 January, warm otherwise.
    Temperatures(1901, [](int d, int m) { return (m >= 11 || (m == 1 && d <= 4)) ? 5.0 : 20.0; });
    // Restart window 1 December + 45 days: its last day is 14 January; the warm run 5-7 January.
    PerennialPeriod = Fixed(1, 12, 30, 10);
    GenerateRestart(PerennialPeriod, 1, 10.0, 3, 1, 12, 45);
    PerennialCalendarEdit e = Start(1901);
    EXPECT_EQ(e.Period.OnsetStopSearchDayNr, Day(14, 1, 1901));
    EXPECT_TRUE(e.RestartMessage.empty()) << e.RestartMessage;
    // The run is found past the year end, but the day is numbered within 1901 again, as 8 and not
    // 373. The window's last day, 14 January, is treated alike.
    EXPECT_EQ(e.RestartDayNr, Day(8, 1, 1901));

    // Warm except 1-4 January; end window ending 10 January of 30 days starts on 12 December.
    Temperatures(1901, [](int d, int m) { return (m == 1 && d <= 4) ? 5.0 : 20.0; });
    PerennialPeriod = Fixed(1, 3, 10, 1);
    GenerateEnd(PerennialPeriod, 1, 10.0, 3, 10, 1, 30);
    e = Start(1901);
    EXPECT_EQ(e.Period.EndStartSearchDayNr, Day(12, 12, 1901));
    EXPECT_TRUE(e.EndMessage.empty()) << e.EndMessage;
    // The remainder accepts the end either as 4 or as 369, since only the date matters here. The
    // length below does count the turn of the year: 369 - 60 + 1 = 310 days.
    EXPECT_EQ(e.EndDayNr % 365, Day(4, 1, 1901));
    EXPECT_EQ(e.Length, 365 + 4 - Day(1, 3, 1901) + 1); // 1 March to 4 January of the next year
}

TEST_F(PerennialCalendar, WithoutClimateDataTheEndMovesIntoTheNextYear) {
    ClimDataSetName = NoFileName;
    TemperatureFile = NoFileName;
    struct Case {
        int ed, em, length;
    };
    // 1 March is day 60. An end on 28 February, day 59, moves to 424 and gives 365 days. 5 March
    // would give only 5 days in the same year and moves as well, to 370 days. 31 October, day 304,
    // stays and gives 245.
    for (const Case& c : {Case{28, 2, 365}, Case{5, 3, 370}, Case{31, 10, 245}}) {
        PerennialPeriod = Fixed(1, 3, c.ed, c.em);
        EXPECT_EQ(Start(1901).Length, c.length) << c.ed << "/" << c.em;
    }
}

TEST_F(PerennialCalendar, AYearOutsideTheClimateDataIsNotCovered) {
    Season2014();
    PerennialPeriod = Fixed(1, 3, 15, 11);
    PerennialCalendarEdit e = Start(2014);
    std::string text;
    EXPECT_TRUE(RestartYearCovered(e, 2014, Day(1, 3, 2014), text));
    EXPECT_FALSE(RestartYearCovered(e, 2013, Day(1, 3, 2013), text));
    EXPECT_EQ(text.rfind("The ONSET search window is not covered", 0), 0u);
    EXPECT_NE(text.find(ClimRecord.PeriodStartText), std::string::npos);
    // With a generated end, one extra year asks for data of 2015, which the series lacks. The
    // restart year 2014 itself is covered, so the last text below speaks of the END.
    GenerateEnd(e.Period, 1, 10.0, 5, 30, 11, 60);
    EXPECT_FALSE(ExtraYearsCovered(e, 1, text));
    EXPECT_TRUE(ExtraYearsCovered(e, 0, text));
    e.Period.EndYearsToAdd = 1;
    EXPECT_FALSE(RestartYearCovered(e, 2014, Day(1, 3, 2014), text));
    EXPECT_EQ(text.rfind("The END of the growing period is not covered", 0), 0u);
}

TEST_F(PerennialCalendar, ThresholdsCountAsChangedOnlyToATenth) {
    Season2014();
    PerennialPeriod = Fixed(15, 3, 15, 11);
    GenerateRestart(PerennialPeriod, 1, 8.0, 5, 1, 3, 60);
    PerennialCalendarEdit e = Start(2014);
    EXPECT_FALSE(PerennialCalendarChanged(e, PerennialPeriod));
    // At one decimal 8.04 is still 8.0, so it is no change, whereas 8.1 is.
    e.Restart.Tmean = 8.04;
    EXPECT_FALSE(PerennialCalendarChanged(e, PerennialPeriod));
    e.Restart.Tmean = 8.1;
    EXPECT_TRUE(PerennialCalendarChanged(e, PerennialPeriod));
    e.Restart.Tmean = 8.0;
    e.Restart.GDD = 99.0; // the pair not chosen is no change
    EXPECT_FALSE(PerennialCalendarChanged(e, PerennialPeriod));
    e.Period.EndYearsToAdd = 1;
    EXPECT_TRUE(PerennialCalendarChanged(e, PerennialPeriod));
}

TEST_F(PerennialCalendar, StoredCalendarReadsBackFromTheCropFileAndThePresets) {
    Season2014();
    WriteDefaultCrop();
    Crop.CropKind = CropKindForage;
    CropFile = "Forage.CRO";
    CropFileFull = DataPath + CropFile;
    PerennialPeriod = Fixed(15, 3, 15, 11);
    PerennialCalendarEdit e = Start(2014);
    // Limit and days are passed as 0 because the edit holds them apart, in e.Restart and e.End.
    // StoredPerennialCalendar copies the pair that belongs to the chosen criterion: 42.5 and 7 for
    // the restart, 9.5 and 4 for the end.
    GenerateRestart(e.Period, 2, 0.0, 0, 10, 3, 40);
    e.Restart.GDD = 42.5;
    e.Restart.GDDDays = 7;
    e.Restart.Occurrences = 2;
    e.Restart.Tmean = 11.5; // kept as a preset only
    GenerateEnd(e.Period, 1, 0.0, 0, 20, 11, 50);
    e.End.Tmean = 9.5;
    e.End.TmeanDays = 4;
    e.Period.EndYearsToAdd = 0;
    const PerennialCalendarStore store = StoredPerennialCalendar(e);
    // As the crop editor saves it: the crop file with the calendar, and the presets of the generated sides.
    ASSERT_TRUE(store.Onset && store.End);
    // The crop file must be written before the calendar is appended to it. The presets are
    // dereferenced below, which the assertion above makes possible.
    WriteCropFile(CropFileFull);
    AppendPerennialPeriod(CropFileFull, store.Period);
    WriteOnsetPAR(*store.Onset);
    WriteEndSeasonPAR(store.End->TmeanDays, store.End->GDDDays, store.End->Tmean, store.End->GDD);
    const rep_PerennialPeriod stored = store.Period;
    EXPECT_DOUBLE_EQ(stored.RestartThreshold, 42.5);
    EXPECT_EQ(stored.RestartSuccessiveDays, 7);
    EXPECT_DOUBLE_EQ(stored.EndThreshold, 9.5);

    // Clearing the global first makes sure that the values checked below come from the file.
    PerennialPeriod = rep_PerennialPeriod{};
    ReadCropFile(CropFileFull);
    const rep_PerennialPeriod& r = PerennialPeriod;
    EXPECT_TRUE(r.GenerateRestart);
    EXPECT_EQ(r.RestartCriterion, 2);
    EXPECT_EQ(r.RestartDay, 10);
    EXPECT_EQ(r.RestartMonth, 3);
    EXPECT_EQ(r.RestartWindow, 40);
    EXPECT_DOUBLE_EQ(r.RestartThreshold, 42.5);
    EXPECT_EQ(r.RestartSuccessiveDays, 7);
    EXPECT_EQ(r.RestartOccurrences, 2);
    EXPECT_TRUE(r.GenerateEnd);
    EXPECT_EQ(r.EndCriterion, 1);
    EXPECT_EQ(r.EndDay, 20);
    EXPECT_EQ(r.EndMonth, 11);
    EXPECT_EQ(r.EndWindow, 50);
    EXPECT_DOUBLE_EQ(r.EndThreshold, 9.5);
    EXPECT_EQ(r.EndSuccessiveDays, 4);

    rep_OnsetCriteria onset;
    // The crop file holds one limit for each side, so the unused mean of 11.5 can be read back
    // only from the presets.
    ReadOnsetPAR(onset);
    EXPECT_DOUBLE_EQ(onset.Tmean, 11.5);
    EXPECT_DOUBLE_EQ(onset.GDDSuccessive, 42.5);
    EXPECT_EQ(onset.GDDDays, 7);
    int endTmeanDays = 0, endGddDays = 0;
    double endTmean = 0, endGdd = 0;
    ReadEndSeasonPAR(endTmeanDays, endGddDays, endTmean, endGdd);
    EXPECT_DOUBLE_EQ(endTmean, 9.5);
    EXPECT_EQ(endTmeanDays, 4);
}
