/*
 * Checks the date searches for crop onset, restart and end of growth against small weather series
 * whose answers can be worked out by hand. A typical fixture test writes a series file, lets the
 * header loader fill the matching global record, builds a window and calls a search that reads
 * those globals, so the input must be in place before the call. Search and End return day and
 * message together, with -9 for nothing found. Later tests run the calendar-level functions, which
 * place the window in a year and fall back on its last day when the search fails.
 */
#include "core/OnsetProcessing.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "support/DataFiles.h"
#include "support/ProgramFolder.h"

namespace {

// With GDDMethod 1 the mean of a day is clamped to these bounds before Tbase is subtracted, so a
// flat day of 5 degrees yields 0 rather than -5, and a flat day of 22 yields 12.
constexpr double Tbase = 10.0;
constexpr double Tupper = 30.0;

using Temps = std::pair<double, double>;

// Series files of the current climate, written into DATA and described by their header reader.
class Climate : public testing::Test {
protected:
    void SetUp() override {
        ProgramSettings.GDDMethod = 1; // degrees of a day: clamped mean minus Tbase
        // The fixture sets only this name and writes no file for it. It has to differ from (None),
        // for which the table of missing inputs below expects -9.
        ClimDataSetName = "test.CLI";
    }

    // kind goes into the header as the record type: 1 for daily values, 2 for ten-day totals. The
    // date is that of the first record, so values[i] of a daily series falls i days later.
    void Rain(int d, int m, int y, const std::vector<double>& values, int kind = 1) {
        Write("test.PLU", kind, d, m, y, OneValueLines(values), RainFile, RainFileFull, RainRecord);
    }
    void ETo(int d, int m, int y, const std::vector<double>& values) {
        Write("test.ETo", 1, d, m, y, OneValueLines(values), EToFile, EToFileFull, EToRecord);
    }
    void Temperatures(int d, int m, int y, const std::vector<Temps>& values) {
        std::vector<std::string> lines;
        for (const Temps& t : values)
            lines.push_back(rt::FormatReal(t.first, 10, 1) + rt::FormatReal(t.second, 10, 1));
        Write("test.Tnx", 1, d, m, y, lines, TemperatureFile, TemperatureFileFull, TemperatureRecord);
    }

    // n days of Tmin = Tmax = t (with Tbase 10 the day gives t - 10 degrees).
    static std::vector<Temps> Flat(int n, double t) { return std::vector<Temps>(n, Temps{t, t}); }

    // Both ends belong to the window, so 335 to 394 has a length of 60. The codes are zero-based
    // places within a group: searches 1 to 4 go with rain codes 0 to 3, and searches 11 to 14 with
    // temperature codes 0 to 3.
    static rep_Onset Window(int S, int E, int rainCode, int tempCode = 3) {
        rep_Onset w;
        w.OnsetGenerated = true;
        w.Criterion = rainCode;
        w.AirTCriterion = tempCode;
        w.WindowFirstDay = S;
        w.WindowLastDay = E;
        w.WindowLength = E - S + 1;
        return w;
    }

    test::ProgramFolder folder;

private:
    static std::vector<std::string> OneValueLines(const std::vector<double>& values) {
        std::vector<std::string> lines;
        for (double v : values)
            lines.push_back(rt::FormatReal(v, 10, 1));
        return lines;
    }

    // file, full and record refer to the globals of one kind of series, so the same steps serve
    // rain, ETo and temperature. The order matters: the file must be on disk before its header can
    // be read into record.
    void Write(const std::string& name, int kind, int d, int m, int y,
               const std::vector<std::string>& records, std::string& file, std::string& full,
               rep_clim& record) {
        folder.Write("DATA/" + name, test::SeriesText("test series", kind, d, m, y, records));
        file = name;
        full = DataPath + name;
        std::string description;
        LoadClimateHeader(full, description, record);
    }
};

struct Result {
    int day;
    std::string message;
};

// Day starts at 12345 and message at "old", so a test can tell an untouched result from a written
// one. The fixed onset case expects 12345 with an empty message: the message is cleared even when
// the day is left alone.
Result Search(int nr, int occurrences, const rep_OnsetCriteria& v, const rep_Onset& w, int day = 12345) {
    std::string message = "old";
    OnsetDate(nr, occurrences, v, w, Tbase, Tupper, day, message);
    return {day, message};
}

Result End(int nr, int occurrences, const rep_EndCriteria& v, const EndSearchWindow& w, int day = 12345) {
    std::string message = "old";
    EndSeasonDate(nr, occurrences, v, w, Tbase, Tupper, day, message);
    return {day, message};
}

// Searches 61, 62 and 63 go with codes 0, 1 and 2. The length is stored apart from the two days,
// and one test sets it to 0 by itself to switch the search off.
EndSearchWindow EndWindow(int S, int E, int code) {
    EndSearchWindow w;
    w.Generated = true;
    w.EndCode = code;
    w.StartSearchDayNr = S;
    w.StopSearchDayNr = E;
    w.LengthSearchPeriod = E - S + 1;
    return w;
}

const int Jan1 = DateToDayNumber(1, 1, 2014);

} // namespace

// ---- Rain criteria -----------------------------------------------------------------------------------

TEST_F(Climate, CumulativeRainGivesTheDayAfterTheSumIsReached) {
    Rain(1, 1, 2014, {4, 0, 0, 6, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    rep_OnsetCriteria v;
    v.CumulRain = 10;
    // The running sum is 4, 4, 4, 10 on offsets 0 to 3. Equality is enough, so 10 mm is reached on
    // offset 3 and the onset is the next day, offset 4.
    EXPECT_EQ(Search(1, 1, v, Window(Jan1, Jan1 + 19, 0)).day, Jan1 + 4);
    // Reached on E - 1, the last day examined, gives E.
    EXPECT_EQ(Search(1, 1, v, Window(Jan1, Jan1 + 4, 0)).day, Jan1 + 4);
    // Rain on E itself is never examined.
    Result short_ = Search(1, 1, v, Window(Jan1, Jan1 + 3, 0));
    EXPECT_EQ(short_.day, -9);
    EXPECT_EQ(short_.message, "Cumulative Rainfall in time window < 10 mm");
    // A window of one day met on that day gives the day itself.
    v.CumulRain = 4;
    // The day after would be Jan1 + 1, outside the window, so with S = E the single day is both
    // examined and returned.
    EXPECT_EQ(Search(1, 1, v, Window(Jan1, Jan1, 0)).day, Jan1);
    EXPECT_EQ(Search(1, 1, v, Window(Jan1, Jan1, 0)).message, "");
}

TEST_F(Climate, RainInSuccessiveDaysSlidesItsRun) {
    Rain(1, 1, 2014, {4, 0, 0, 6, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    rep_OnsetCriteria v;
    v.RainSuccessive = 10;
    // The run moves on by one day, not in blocks of two. Blocks would pair offsets 2-3 and 4-5,
    // with 6 and 5 mm, and miss the 11 mm on offsets 3-4.
    v.RainSuccessiveDays = 2;
    // Runs 4+0, 0+0, 0+6 fail; 6+5 on days 3-4 succeeds.
    EXPECT_EQ(Search(2, 1, v, Window(Jan1, Jan1 + 14, 1)).day, Jan1 + 5);
    // N = 1 tests each day's rain alone.
    v.RainSuccessiveDays = 1;
    v.RainSuccessive = 6;
    EXPECT_EQ(Search(2, 1, v, Window(Jan1, Jan1 + 14, 1)).day, Jan1 + 4);
    v.RainSuccessive = 10;
    Result none = Search(2, 1, v, Window(Jan1, Jan1 + 14, 1));
    EXPECT_EQ(none.day, -9);
    EXPECT_EQ(none.message, "Rainfall in a 1-day period, in the time window, < 10 mm");
    // Successive days that make no sense still end the search.
    v.RainSuccessiveDays = 0;
    EXPECT_EQ(Search(2, 1, v, Window(Jan1, Jan1 + 14, 1)).day, -9);
}

TEST_F(Climate, DecadeRainStartsItsFirstPeriodAtTheWindowStart) {
    std::vector<double> rain(59, 0.0);
    rain[15] = 15; // 16 January
    rain[24] = 8;  // 25 January
    rain[26] = 4;  // 27 January
    Rain(1, 1, 2014, rain);
    rep_OnsetCriteria v;
    v.DecadeRain = 15;
    // 15 January lies inside the period 11-20, so the first period tested is cut to its last six
    // days. The answer is the first day of the period that meets the limit, not the day after the
    // rain: 15 mm on 16 January still gives 15 January.
    const int jan15 = Jan1 + 14;
    // Periods 15-20, 21-31, 1-10 February: the first one meets 15 mm.
    EXPECT_EQ(Search(3, 1, v, Window(jan15, Jan1 + 58, 2)).day, jan15);
    // From 17 January the 15 mm are outside; 21-31 January holds 12 mm.
    v.DecadeRain = 12;
    EXPECT_EQ(Search(3, 1, v, Window(Jan1 + 16, Jan1 + 58, 2)).day, Jan1 + 20);
    v.DecadeRain = 13;
    Result none = Search(3, 1, v, Window(Jan1 + 16, Jan1 + 58, 2));
    EXPECT_EQ(none.day, -9);
    EXPECT_EQ(none.message, "10-day rainfall, in the time window, < 13 mm");
    // Two occurrences: the next search starts with the next 10-day period.
    v.DecadeRain = 4;
    EXPECT_EQ(Search(3, 2, v, Window(jan15, Jan1 + 58, 2)).day, Jan1 + 20);
}

TEST_F(Climate, DecadeRainAboveEToMustExceedThePercentage) {
    std::vector<double> rain(31, 0.0);
    rain[0] = 25; // first period: exactly 50 % of 10 x 5 mm
    // The second period also needs more than 25 mm. These 26 mm on 13 January pass, and the answer
    // is the first day of that period, offset 10. At 60 % the limit is 30 mm and both periods
    // fail.
    rain[12] = 26;
    Rain(1, 1, 2014, rain);
    ETo(1, 1, 2014, std::vector<double>(31, 5.0));
    rep_OnsetCriteria v;
    v.PercentETo = 50;
    EXPECT_EQ(Search(4, 1, v, Window(Jan1, Jan1 + 30, 3)).day, Jan1 + 10);
    v.PercentETo = 60;
    Result none = Search(4, 1, v, Window(Jan1, Jan1 + 30, 3));
    EXPECT_EQ(none.day, -9);
    EXPECT_EQ(none.message, "10-day rainfall, in the time window, < 60 % of 10-day ETo");
}

TEST_F(Climate, TenDailyRainIsSpreadIntoDays) {
    // Decades from 1 December 2013: the 10-day totals, spread over their days, keep their sums.
    Rain(1, 12, 2013, {5, 5, 5, 5, 30, 8, 5, 5, 5}, 2);
    rep_OnsetCriteria v;
    v.DecadeRain = 20;
    EXPECT_EQ(Search(3, 1, v, Window(Jan1, Jan1 + 30, 2)).day, Jan1 + 10);
}

TEST_F(Climate, RainWindowCrossingTheYearEnd) {
    // Daily rain from 1 December 2014 to 28 February 2015.
    std::vector<double> rain(90, 0.0);
    const int dec1 = DateToDayNumber(1, 12, 2014);
    // The index is 33: 31 days of December, then two more to reach 3 January. Taking it from day
    // numbers keeps the series aligned across the year end.
    rain[DateToDayNumber(3, 1, 2015) - dec1] = 12;
    rain[DateToDayNumber(15, 1, 2015) - dec1] = 12;
    Rain(1, 12, 2014, rain);
    rep_OnsetCriteria v;
    v.DecadeRain = 10;
    const int dec25 = DateToDayNumber(25, 12, 2014);
    const int jan31 = DateToDayNumber(31, 1, 2015);
    // Periods 25-31 December, 1-10 January (12 mm), and for the second occurrence 11-20 January.
    EXPECT_EQ(Search(3, 1, v, Window(dec25, jan31, 2)).day, DateToDayNumber(1, 1, 2015));
    EXPECT_EQ(Search(3, 2, v, Window(dec25, jan31, 2)).day, DateToDayNumber(11, 1, 2015));
    v.CumulRain = 20;
    EXPECT_EQ(Search(1, 1, v, Window(dec25, jan31, 0)).day, DateToDayNumber(16, 1, 2015));
}

TEST_F(Climate, OccurrencesOfCumulativeRain) {
    Rain(1, 1, 2014, {10, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    rep_OnsetCriteria v;
    v.CumulRain = 10;
    // The second occurrence is the first plus one day.
    Result two = Search(1, 2, v, Window(Jan1, Jan1 + 9, 0));
    // The first occurrence is offset 1. The sum is not built anew for the second, since offsets 1
    // and 2 are dry and would then give nothing.
    EXPECT_EQ(two.day, Jan1 + 2);
    EXPECT_EQ(two.message, "");
    // A first occurrence on the window's last day leaves no room for a second.
    Result one = Search(1, 3, v, Window(Jan1, Jan1 + 1, 0));
    EXPECT_EQ(one.day, Jan1 + 1);
    EXPECT_EQ(one.message, "The onset date of crop season is the 1st occurrence");
    // Asked more than 3: the search stops at the third.
    Result many = Search(1, 5, v, Window(Jan1, Jan1 + 9, 0));
    EXPECT_EQ(many.day, Jan1 + 3);
    EXPECT_EQ(many.message, "The onset date of crop season is the 3rd occurrence");
    Language = 1;
    EXPECT_EQ(Search(1, 3, v, Window(Jan1, Jan1 + 1, 0)).message,
              "La date de début de la saison correspond à la 1e occurrence");
}

TEST_F(Climate, RainCriteriaWithoutTheirDataOrWindow) {
    // Rain of 20 mm a day would meet the criteria at once, so each -9 below comes from the missing
    // input or the window. The data end on offset 30: a window of offsets 20 to 40 starts inside
    // them and still counts as not covered.
    Rain(1, 1, 2014, std::vector<double>(31, 20.0));
    rep_OnsetCriteria v;
    v.CumulRain = 10;
    v.PercentETo = 10;
    // A -9 can come with an empty message: without a climate or without ETo the search gives no
    // date and no explanation. Number 15 has a file layout but no search, so it answers like the
    // unknown number 7.
    struct Case {
        const char* what;
        int nr;
        rep_Onset window;
        std::string rainFile, eToFile, climate;
        int day;
        std::string message;
    } cases[] = {
        {"fixed onset", -9, Window(Jan1, Jan1 + 9, 0), "test.PLU", "(None)", "test.CLI", 12345, ""},
        {"no rain file", 2, Window(Jan1, Jan1 + 9, 1), "(None)", "(None)", "test.CLI", -9,
         "Missing Rain File - Onset date of crop season can not be determined - "},
        {"unknown number", 7, Window(Jan1, Jan1 + 9, 0), "test.PLU", "(None)", "test.CLI", -9,
         "Non-existing criterion - Onset date of crop season can not be determined - "},
        {"layout without search", 15, Window(Jan1, Jan1 + 9, 0), "test.PLU", "(None)", "test.CLI", -9,
         "Non-existing criterion - Onset date of crop season can not be determined - "},
        {"no climate", 1, Window(Jan1, Jan1 + 9, 0), "test.PLU", "(None)", "(None)", -9, ""},
        {"no ETo", 4, Window(Jan1, Jan1 + 9, 3), "test.PLU", "(None)", "test.CLI", -9, ""},
        {"window after the data", 1, Window(Jan1 + 20, Jan1 + 40, 0), "test.PLU", "(None)", "test.CLI", -9,
         "Time window not covered by climatic data"},
        {"window before the data", 1, Window(Jan1 - 5, Jan1 + 9, 0), "test.PLU", "(None)", "test.CLI", -9,
         "Time window not covered by climatic data"},
    };
    for (const Case& c : cases) {
        RainFile = c.rainFile;
        EToFile = c.eToFile;
        ClimDataSetName = c.climate;
        Result r = Search(c.nr, 1, v, c.window);
        EXPECT_EQ(r.day, c.day) << c.what;
        EXPECT_EQ(r.message, c.message) << c.what;
    }
}

// ---- Temperature criteria ----------------------------------------------------------------------------

TEST_F(Climate, MeanTemperatureOnEachOfSuccessiveDays) {
    // Means above, above, below, above, above, above 15 degrees from S.
    Temperatures(1, 1, 2014, {{10, 30}, {10, 30}, {5, 15}, {10, 30}, {10, 30}, {10, 30}, {5, 5}, {5, 5}});
    rep_OnsetCriteria v;
    v.Tmean = 15.0;
    // The count starts again after the mean of 10 on offset 2, so the two warm days before it do
    // not help. Offsets 3 to 5 complete the run.
    v.TmeanDays = 3;
    // Cumulative rain stops at E - 1, but this search also examines E. In the next check the run
    // ends on E itself, and the answer is held at E instead of the day after.
    EXPECT_EQ(Search(12, 1, v, Window(Jan1, Jan1 + 7, 0, 1)).day, Jan1 + 6);
    // Met on the window's last day gives that day.
    EXPECT_EQ(Search(12, 1, v, Window(Jan1, Jan1 + 5, 0, 1)).day, Jan1 + 5);
    // Minima 10, 10, 5, 10, 10, 10, 5, 5: three successive days reach 10 degrees, never four.
    v.Tmin = 10.0;
    v.TminDays = 4;
    Result none = Search(11, 1, v, Window(Jan1, Jan1 + 7, 0, 0));
    EXPECT_EQ(none.day, -9);
    EXPECT_EQ(none.message, "Minimum air temperature in 4-day period, in the time window,  <  10.0 °C");
    v.TminDays = 3;
    EXPECT_EQ(Search(11, 1, v, Window(Jan1, Jan1 + 7, 0, 0)).day, Jan1 + 6);
}

TEST_F(Climate, GrowingDegreeCriteria) {
    // Degrees of the days: 2, 8, 4, 12, 0, ...
    Temperatures(1, 1, 2014, {{12, 12}, {18, 18}, {14, 14}, {22, 22}, {5, 5}, {5, 5}, {5, 5}, {5, 5}});
    rep_OnsetCriteria v;
    v.GDDSuccessive = 10.0;
    v.GDDDays = 1; // each day alone
    EXPECT_EQ(Search(13, 1, v, Window(Jan1, Jan1 + 7, 0, 2)).day, Jan1 + 4);
    v.GDDDays = 2; // 2 + 8
    EXPECT_EQ(Search(13, 1, v, Window(Jan1, Jan1 + 7, 0, 2)).day, Jan1 + 2);
    v.GDDSuccessive = 16.0; // 4 + 12 within two days; 2 + 8 and 8 + 4 fall short
    EXPECT_EQ(Search(13, 1, v, Window(Jan1, Jan1 + 7, 0, 2)).day, Jan1 + 4);
    // The sum runs from the window start with no limit on its days: 2, 10, 14, reached on offset
    // 2. The later limit of 27 is out of reach, as days at 5 degrees add 0 and the total stays at
    // 26.
    v.CumulGDD = 14.0;
    EXPECT_EQ(Search(14, 1, v, Window(Jan1, Jan1 + 7, 0, 3)).day, Jan1 + 3);
    v.CumulGDD = 27.0;
    Result none = Search(14, 1, v, Window(Jan1, Jan1 + 7, 0, 3));
    EXPECT_EQ(none.day, -9);
    EXPECT_EQ(none.message, "Cumulative growing degrees in the time window  <  27.0 °C");
    Language = 1;
    EXPECT_EQ(Search(14, 1, v, Window(Jan1, Jan1 + 7, 0, 3)).message,
              "Degrés-jours cumulés dans la fenêtre de temps  <  27.0 °C");
}

TEST_F(Climate, TemperatureWindowOfAnyYearAcrossTheYearEnd) {
    // A whole year not linked to a year: cold until 9 January, warm from 10 January on.
    std::vector<Temps> t = Flat(365, 5.0);
    for (int i = 9; i < 60; ++i)
        t[i] = {20, 20};
    Temperatures(1, 1, 1901, t);
    rep_OnsetCriteria v;
    v.Tmean = 15.0;
    v.TmeanDays = 2;
    // 1 December for 60 days, given with its end in the same any-year (29 January) or after it (394).
    rep_Onset w = Window(335, 394, 0, 1);
    // 10 and 11 January are the two warm days, so 12 January is the answer. The window's end was
    // given past day 365, and the result is numbered the same way: 365 + 12 = 377.
    EXPECT_EQ(Search(12, 1, v, w).day, 365 + 12);
    // An end of 29 below the first day 335 means that the window wraps round, while WindowLength
    // stays at 60. The answer is now numbered as 12.
    w.WindowLastDay = 29;
    EXPECT_EQ(Search(12, 1, v, w).day, 12);
    // Not met in the window: no search runs off the end of the records.
    v.Tmean = 25.0;
    EXPECT_EQ(Search(12, 1, v, w).day, -9);
}

TEST_F(Climate, TemperatureCriteriaFromDefaultTemperatures) {
    TemperatureFile = NoFileName;
    ProgramSettings.DefaultTmin = 20.0;
    ProgramSettings.DefaultTmax = 20.0; // 10 degrees a day
    const int S = Jan1;
    rep_OnsetCriteria v;
    v.CumulGDD = 100.0;
    EXPECT_EQ(Search(14, 1, v, Window(S, S + 30, 0, 3)).day, S + 11);
    EXPECT_EQ(Search(14, 1, v, Window(S, S + 10, 0, 3)).day, -9); // after E
    v.GDDSuccessive = 25.0;
    v.GDDDays = 5;
    EXPECT_EQ(Search(13, 1, v, Window(S, S + 30, 0, 2)).day, S + 3);
    v.Tmin = 20.0;
    v.TminDays = 4;
    EXPECT_EQ(Search(11, 1, v, Window(S, S + 30, 0, 0)).day, S + 4);
    v.Tmin = 20.5;
    Result tooCold = Search(11, 1, v, Window(S, S + 30, 0, 0));
    EXPECT_EQ(tooCold.day, -9);
    EXPECT_EQ(tooCold.message, "Minimum air temperature in 4-day period, in the time window,  <  20.5 °C");
    ProgramSettings.DefaultTmin = ProgramSettings.DefaultTmax = 5.0; // no degrees at all
    // A sum that grows by 0 a day cannot reach 100, so the search has to end with -9 and its
    // message whatever the window's length.
    Result cold = Search(14, 1, v, Window(S, S + 30, 0, 3));
    EXPECT_EQ(cold.day, -9);
    EXPECT_EQ(cold.message, "Cumulative growing degrees in the time window  <  100.0 °C");
    // End of growth: a mean below the value ends growth after N days.
    rep_EndCriteria e;
    e.Tmean = 10.0;
    e.TmeanDays = 3;
    EXPECT_EQ(End(62, 1, e, EndWindow(S, S + 30, 1)).day, S + 3);
}

TEST_F(Climate, TemperatureWindowNotCovered) {
    Temperatures(1, 1, 2014, Flat(10, 20));
    rep_OnsetCriteria v;
    v.Tmean = 10.0;
    v.TmeanDays = 1;
    // The data cover offsets 0 to 9 and the window ends on offset 10. The first day would already
    // meet the criterion, yet one missing day at the end gives -9.
    Result r = Search(12, 1, v, Window(Jan1, Jan1 + 10, 0, 1));
    EXPECT_EQ(r.day, -9);
    EXPECT_EQ(r.message, "Time window not covered by climatic data");
}

TEST_F(Climate, OccurrencesOfATemperatureCriterion) {
    // Warm days 1-2 and 5-6 (from 0).
    Temperatures(1, 1, 2014,
                 {{5, 5}, {20, 20}, {20, 20}, {5, 5}, {5, 5}, {20, 20}, {20, 20}, {5, 5}, {5, 5}});
    rep_OnsetCriteria v;
    v.Tmean = 15.0;
    v.TmeanDays = 2;
    // The second occurrence is looked for after the first and found on offsets 5 and 6. From
    // offset 7 on only cold days are left, so a request for three keeps the second date and says
    // so.
    EXPECT_EQ(Search(12, 1, v, Window(Jan1, Jan1 + 8, 0, 1)).day, Jan1 + 3);
    EXPECT_EQ(Search(12, 2, v, Window(Jan1, Jan1 + 8, 0, 1)).day, Jan1 + 7);
    Result three = Search(12, 3, v, Window(Jan1, Jan1 + 8, 0, 1));
    EXPECT_EQ(three.day, Jan1 + 7);
    EXPECT_EQ(three.message, "The onset date of crop season is the 2nd occurrence");
}

// ---- End of growth -----------------------------------------------------------------------------------

TEST_F(Climate, EndOfGrowthCriteria) {
    // Means 20, 5, 5, 20, 5, 5, 5, 20; degrees 10, 0, 0, 10, 0, 0, 0, 10.
    Temperatures(1, 1, 2014, {{20, 20}, {5, 5}, {5, 5}, {20, 20}, {5, 5}, {5, 5}, {5, 5}, {20, 20}});
    rep_EndCriteria v;
    v.Tmean = 10.0;
    v.TmeanDays = 3;
    // The end needs days below the limit, the reverse of the onset. Offsets 1 and 2 are cold but
    // offset 3 breaks the run, so offsets 4 to 6 count and the end is offset 7.
    EXPECT_EQ(End(62, 1, v, EndWindow(Jan1, Jan1 + 7, 1)).day, Jan1 + 7);
    v.Tmin = 10.0;
    v.TminDays = 2;
    EXPECT_EQ(End(61, 1, v, EndWindow(Jan1, Jan1 + 7, 0)).day, Jan1 + 3);
    // Degrees summed over 3 days stay below 7 only over days 4-6.
    v.GDD = 7.0;
    v.GDDDays = 3;
    EXPECT_EQ(End(63, 1, v, EndWindow(Jan1, Jan1 + 7, 2)).day, Jan1 + 7);
    // Four days in a row within offsets 0 to 7 must include offset 3 or 7, each with 10 degrees,
    // so the sum cannot stay below 7.
    v.GDDDays = 4;
    Result none = End(63, 1, v, EndWindow(Jan1, Jan1 + 7, 2));
    EXPECT_EQ(none.day, -9);
    EXPECT_EQ(none.message, "Growing degrees in 4-day period, in the time window,  >  7.0 °C");
    // Two occurrences of the minimum temperature: days 1-2, then 4-5.
    v.TminDays = 2;
    EXPECT_EQ(End(61, 2, v, EndWindow(Jan1, Jan1 + 7, 0)).day, Jan1 + 6);
    Result beyond = End(61, 3, v, EndWindow(Jan1, Jan1 + 7, 0));
    EXPECT_EQ(beyond.day, Jan1 + 6);
    EXPECT_EQ(beyond.message, "The end season date is the 2nd occurrence");
}

TEST_F(Climate, EndOfGrowthWithoutASearch) {
    Temperatures(1, 1, 2014, Flat(10, 20));
    rep_EndCriteria v;
    EndSearchWindow fixed = EndWindow(Jan1, Jan1 + 5, 1);
    // Two separate switches keep the search from running: Generated off, or a length of 0. Both
    // leave 12345 in place, whereas an unknown number overwrites the day with -9.
    fixed.Generated = false;
    EXPECT_EQ(End(62, 1, v, fixed).day, 12345);
    EndSearchWindow empty = EndWindow(Jan1, Jan1 + 5, 1);
    empty.LengthSearchPeriod = 0;
    EXPECT_EQ(End(62, 1, v, empty).day, 12345);
    Result unknown = End(64, 1, v, EndWindow(Jan1, Jan1 + 5, 1));
    EXPECT_EQ(unknown.day, -9);
    EXPECT_EQ(unknown.message,
              "Non-existing criterion - End season date of crop cycle can not be determined - ");
    EToFile = NoFileName;
    Result eto = End(69, 1, v, EndWindow(Jan1, Jan1 + 5, 1));
    EXPECT_EQ(eto.day, -9);
    EXPECT_EQ(eto.message, "Missing ETo File - End date of crop season can not be determined - ");
}

TEST_F(Climate, MalformedSeriesRaisesNamingTheFile) {
    // A well-formed series comes first so that TemperatureRecord is filled from a valid header.
    // The file is then overwritten under the same name, with the second of its ten records
    // unreadable, so the error arises while the search reads records.
    Temperatures(1, 1, 2014, Flat(10, 20));
    folder.Write("DATA/test.Tnx",
                 "t\n     1\n     1\n     1\n  2014\n\nx\n===\n  20.0  20.0\n  abc  20.0\n"
                 "  20.0 20.0\n  20.0 20.0\n  20.0 20.0\n  20.0 20.0\n  20.0 20.0\n  20.0 20.0\n"
                 "  20.0 20.0\n  20.0 20.0\n");
    rep_OnsetCriteria v;
    // The first record has a mean of 20, below this limit, so the search cannot stop there and
    // must read the second.
    v.Tmean = 25.0;
    v.TmeanDays = 1;
    try {
        Search(12, 1, v, Window(Jan1, Jan1 + 9, 0, 1));
        FAIL() << "no error";
    } catch (const rt::InOutError& e) {
        EXPECT_EQ(e.Line(), 10);
        EXPECT_NE(e.FileName().find("test.Tnx"), std::string::npos);
    }
}

// ---- Days of a year ----------------------------------------------------------------------------------

TEST(DecadeDays, EndsAndStartsOfTenDayPeriods) {
    // last is the window end that limits the days counted, and 99999 lies beyond the dates used
    // here. Both ends count: 15 to 20 March is 6 days. next does not depend on last: in the row
    // cut at 23 January it is still 1 February.
    struct {
        int d, m, y, last, days, next;
    } cases[] = {
        {1, 1, 2014, 99999, 10, DateToDayNumber(11, 1, 2014)},
        {15, 3, 2014, 99999, 6, DateToDayNumber(21, 3, 2014)},
        {21, 2, 2014, 99999, 8, DateToDayNumber(1, 3, 2014)},
        {21, 2, 2016, 99999, 9, DateToDayNumber(1, 3, 2016)}, // leap year
        {25, 12, 2014, 99999, 7, DateToDayNumber(1, 1, 2015)},
        {21, 1, 2014, DateToDayNumber(23, 1, 2014), 3, DateToDayNumber(1, 2, 2014)}, // cut at the window end
    };
    for (const auto& c : cases) {
        const int day = DateToDayNumber(c.d, c.m, c.y);
        EXPECT_EQ(DaysToEndOfDecade(day, c.last), c.days) << c.d << "/" << c.m << "/" << c.y;
        EXPECT_EQ(NextDecadeStart(day), c.next) << c.d << "/" << c.m << "/" << c.y;
    }
}

// ---- Onset, restart and end of growth placed in a year ------------------------------------------------

namespace {

// Gives a calendar file with one value per line, in the order its reader expects. mode is 1 for a
// generated onset and 0 for a fixed one; nr then holds the day itself, such as 60, instead of a
// criterion number. value is text, so a test chooses its exact spelling.
std::string CalendarText(int mode, int start, int length, int nr, const std::string& value, int days,
                         int occurrences) {
    auto line = [](int v) { return rt::FormatInt(v, 10) + "    : text\n"; };
    return "a calendar\n         7.1  : Selvanor Version (August 2023)\n" + line(mode) + line(start) +
           line(length) + line(nr) + rt::PadLeft(value, 12) + "  : text\n" + line(days) + line(occurrences);
}

} // namespace

TEST_F(Climate, DetermineOnsetDayFromACalendarFile) {
    Rain(1, 1, 2014,
         {4, 0, 0, 6, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const std::string file = DataPath + "test.CAL";
    int day = 0;
    std::string message, dayText;

    // 9.5 mm rounds to 10 (halves to even); the window of 1 January moves into 2014.
    folder.Write("DATA/test.CAL", CalendarText(1, 1, 30, 1, "9.5", -9, 1));
    DetermineOnsetDay(file, 2014, day, message, dayText, Tbase, Tupper);
    EXPECT_EQ(day, Jan1 + 4);
    EXPECT_EQ(message, "");
    EXPECT_EQ(dayText, "");
    EXPECT_TRUE(Onset.OnsetGenerated);
    EXPECT_EQ(Onset.Criterion, 0);
    EXPECT_EQ(Onset.WindowFirstDay, Jan1);
    EXPECT_EQ(Onset.WindowLastDay, Jan1 + 29);

    // A criterion with a layout but no search: the window's last day, with both texts.
    folder.Write("DATA/test.CAL", CalendarText(1, 1, 30, 15, "50", 3, 1));
    DetermineOnsetDay(file, 2014, day, message, dayText, Tbase, Tupper);
    // The search finds no date, and DetermineOnsetDay puts the window's last day in its place, 30
    // January, with a second text that says which day was taken.
    EXPECT_EQ(day, Jan1 + 29);
    EXPECT_EQ(message, "Non-existing criterion - Onset date of crop season can not be determined - ");
    EXPECT_EQ(dayText,
              "Onset day: Last day of the time window is considered (" + DayNumberToText(Jan1 + 29) + ")");

    // 5 occurrences asked (read as 3), the first falls on the window's last day.
    folder.Write("DATA/test.CAL", CalendarText(1, 1, 5, 1, "10", -9, 5));
    DetermineOnsetDay(file, 2014, day, message, dayText, Tbase, Tupper);
    // The window ends on offset 4, the day after the sum is reached, which leaves no room for
    // another occurrence. The day text speaks of the third because the 5 was lowered to 3.
    EXPECT_EQ(day, Jan1 + 4);
    EXPECT_EQ(message, "The onset date of crop season is the 1st occurrence");
    EXPECT_EQ(dayText, "3rd occurrence is out of the time window");
    Language = 1;
    DetermineOnsetDay(file, 2014, day, message, dayText, Tbase, Tupper);
    EXPECT_EQ(dayText, "La 3e occurrence est en dehors de la fenêtre de temps");
    Language = 0;

    // Fixed onset: day 60 of 1901 is 1 March, in any year.
    folder.Write("DATA/test.CAL", CalendarText(0, -9, -9, 60, "-9", -9, -9));
    DetermineOnsetDay(file, 2016, day, message, dayText, Tbase, Tupper);
    // 2016 is a leap year, in which day 60 would be 29 February. The day is thus carried over as a
    // date, not as a count from 1 January.
    EXPECT_EQ(day, DateToDayNumber(1, 3, 2016));
    EXPECT_FALSE(Onset.OnsetGenerated);

    folder.Write("DATA/test.CAL", "a calendar\n 7.1\n     1\n     1\n  thirty\n");
    EXPECT_THROW(DetermineOnsetDay(file, 2014, day, message, dayText, Tbase, Tupper), rt::InOutError);
}

TEST_F(Climate, RestartOfAPerennialCrop) {
    const int mar1 = DateToDayNumber(1, 3, 2014);
    std::vector<Temps> t = Flat(60, 5.0);
    for (int i = 19; i < 60; ++i) // warm from 20 March
        t[i] = {20, 20};
    Temperatures(1, 3, 2014, t);
    PerennialPeriod.GenerateRestart = true;
    PerennialPeriod.RestartCriterion = 1;
    PerennialPeriod.RestartDay = 10;
    PerennialPeriod.RestartMonth = 3;
    // The given date is the first day of the window: 30 days from 10 March end on 8 April, mar1 +
    // 38, the day taken when the criterion is not met.
    PerennialPeriod.RestartWindow = 30;
    PerennialPeriod.RestartThreshold = 15.0;
    PerennialPeriod.RestartSuccessiveDays = 3;
    PerennialPeriod.RestartOccurrences = 1;
    int day = 0;
    std::string message, dayText;
    DetermineRestartDay(2014, day, message, dayText, Tbase, Tupper);
    EXPECT_EQ(day, mar1 + 22); // 20, 21, 22 March warm: 23 March
    EXPECT_EQ(message, "");
    // The window is the search's own: the crop's calendar stays as its file gives it.
    EXPECT_EQ(PerennialPeriod.OnsetStartSearchDayNr, 0);
    EXPECT_EQ(PerennialPeriod.OnsetStopSearchDayNr, 0);

    // By growing degrees: 10 a day from 20 March, 25 within 3 days reached on 22 March.
    PerennialPeriod.RestartCriterion = 2;
    PerennialPeriod.RestartThreshold = 25.0;
    DetermineRestartDay(2014, day, message, dayText, Tbase, Tupper);
    EXPECT_EQ(day, mar1 + 22);

    PerennialPeriod.RestartCriterion = 1;
    PerennialPeriod.RestartThreshold = 25.0;
    DetermineRestartDay(2014, day, message, dayText, Tbase, Tupper);
    EXPECT_EQ(day, mar1 + 38);
    EXPECT_EQ(message, "Average air temperature in 3-day period, in the time window,  <  25.0 °C");
    EXPECT_EQ(dayText,
              "Restart day: The last day of time window is considered (" + DayNumberToText(mar1 + 38) + ")");

    PerennialPeriod.GenerateRestart = false;
    DetermineRestartDay(2015, day, message, dayText, Tbase, Tupper);
    EXPECT_EQ(day, DateToDayNumber(10, 3, 2015));
    EXPECT_EQ(message, "");
}

TEST_F(Climate, EndOfGrowthOfAPerennialCrop) {
    // Any year: warm, but cold from 30 December over the turn of the year until 20 January.
    std::vector<Temps> t = Flat(365, 20.0);
    // Indices 0 to 19 are 1 to 20 January, while 363 and 364 below are 30 and 31 December. The
    // cold spell is split between both ends of the series, and only a window that wraps round
    // joins it.
    for (int i = 0; i < 20; ++i)
        t[i] = {5, 5};
    t[363] = t[364] = {5, 5};
    Temperatures(1, 1, 1901, t);
    PerennialPeriod.GenerateEnd = true;
    PerennialPeriod.EndCriterion = 1;
    PerennialPeriod.EndDay = 20;
    PerennialPeriod.EndMonth = 1;
    // For the end, the given date is the last day and the window is counted backwards: 20 - 30 + 1
    // = -9, and -9 + 365 = 356 is 22 December.
    PerennialPeriod.EndWindow = 30;
    PerennialPeriod.EndThreshold = 10.0;
    PerennialPeriod.EndSuccessiveDays = 3;
    PerennialPeriod.EndOccurrences = 1;
    int day = 0;
    std::string message, dayText;
    // The window reaches back over 1 January: 22 December .. 20 January; cold on 30, 31 December and
    // 1 January ends growth on 2 January.
    DetermineEndPeriodDay(1901, day, message, dayText, Tbase, Tupper);
    EXPECT_EQ(PerennialPeriod.EndStartSearchDayNr, 0);
    EXPECT_EQ(PerennialPeriod.EndStopSearchDayNr, 0);
    EXPECT_EQ(day, 2);
    EXPECT_EQ(message, "");

    PerennialPeriod.EndThreshold = 4.0;
    DetermineEndPeriodDay(1901, day, message, dayText, Tbase, Tupper);
    EXPECT_EQ(day, 20);
    EXPECT_EQ(message, "Average air temperature in 3-day period, in the time window,  >  4.0 °C");
    EXPECT_EQ(dayText, "End period day: Last day of the time window: (" + DayNumberToText(20) + ")");

    PerennialPeriod.GenerateEnd = false;
    // The extra year is added only for a real year: 2014 leads to October 2015, while 1901, which
    // stands for any year, stays 1901.
    PerennialPeriod.EndYearsToAdd = 1;
    PerennialPeriod.EndDay = 31;
    PerennialPeriod.EndMonth = 10;
    DetermineEndPeriodDay(2014, day, message, dayText, Tbase, Tupper);
    EXPECT_EQ(day, DateToDayNumber(31, 10, 2015));
    DetermineEndPeriodDay(1901, day, message, dayText, Tbase, Tupper);
    EXPECT_EQ(day, DateToDayNumber(31, 10, 1901));
}
