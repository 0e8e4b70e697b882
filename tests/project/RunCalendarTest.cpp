// The run calendar of a composed project against climates with a known answer.
#include "project_files/RunCalendar.h"

#include "core/CalendarReader.h"
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialConditions.h"
#include "core/InitialSettings.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "support/DataFiles.h"
#include "support/MeadowCrop.h"
#include "support/ProgramFolder.h"
#include "support/TypicalYear.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

class RunCalendar : public testing::Test {
protected:
    test::ProgramFolder folder;

    void SetUp() override {
        folder.CopyResource("DATA");
        SetProgramFolders(folder.Root());
        LoadInitialSettings();
        Language = 0;
    }

    // The climate named by Name as the composer loads it.
    void UseClimate(const std::string& Name) {
        ClimFile = Name;
        ClimFileFull = DataPath + Name;
        LoadClimateFile(ClimFileFull, ClimDescription, TemperatureFile, EToFile, RainFile, CO2File);
        for (auto [name, full, descr, record] :
             {std::tie(TemperatureFile, TemperatureFileFull, TemperatureDescription, TemperatureRecord),
              std::tie(EToFile, EToFileFull, EToDescription, EToRecord),
              std::tie(RainFile, RainFileFull, RainDescription, RainRecord)}) {
            full = DataPath + name;
            LoadClimateHeader(full, descr, record);
        }
        CombineClimateRecords();
    }

    GrowingSettings Generic() {
        GrowingSettings s;
        ReadCropFileHeader(DataPath + "Generic.CRO", s.Crop);
        return s;
    }
};

TEST_F(RunCalendar, TheCropFileHeaderGivesKindCycleAndTemperatures) {
    CropFileHeader h;
    ReadCropFileHeader(DataPath + "Generic.CRO", h);
    EXPECT_EQ(h.Description, "a generic crop");
    EXPECT_EQ(h.CropKind, 1);
    EXPECT_FALSE(h.CycleInGDD);
    EXPECT_EQ(h.CycleLength, 125);
    EXPECT_DOUBLE_EQ(h.Tbase, 5.5);
    EXPECT_DOUBLE_EQ(h.Tupper, 30.0);
    ReadCropFileHeader(DataPath + "GenericGDD.CRO", h);
    EXPECT_TRUE(h.CycleInGDD);
    EXPECT_EQ(h.CycleLength, 1294);
}

TEST_F(RunCalendar, FixedOnsetsFollowEachOtherUntilTheClimateEnds) {
    struct Case {
        const char* What;
        bool Climate;
        int Day, Month, Year;
        int Runs;
        bool Complete;
        int FirstDay, LastDay; // of the last run found
    };
    const Case cases[] = {
        // Without a climate every run lies in any year; a cycle over the year end ends early in the year.
        {"no climate, across the year end", false, 1, 10, 1901, 1, true, DateToDayNumber(1, 10, 1901),
         DateToDayNumber(2, 2, 1901)},
        {"1 May from 1992", true, 1, 5, 1992, 8, true, DateToDayNumber(1, 5, 1999),
         DateToDayNumber(2, 9, 1999)},
        // The eighth autumn sowing would end in 2000, after the data.
        {"1 October from 1992", true, 1, 10, 1992, 7, false, DateToDayNumber(1, 10, 1998),
         DateToDayNumber(2, 2, 1999)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        if (c.Climate) UseClimate("Wageningen.CLI");
        GrowingSettings s = Generic();
        s.ProjectType = ProjectTypeSuccessiveYears;
        s.NrRuns = c.Climate ? 8 : 1;
        s.Year = c.Year;
        s.OnsetDay = c.Day;
        s.OnsetMonth = c.Month;
        const GrowingPeriods g = ComputeGrowingPeriods(s);
        ASSERT_EQ(static_cast<int>(g.Runs.size()), c.Runs);
        EXPECT_EQ(g.Complete, c.Complete);
        EXPECT_EQ(g.Runs.back().FirstDay, c.FirstDay);
        EXPECT_EQ(g.Runs.back().LastDay, c.LastDay);
        for (size_t r = 1; r < g.Runs.size(); ++r)
            EXPECT_GE(g.Runs[r].FirstDay, g.Runs[r - 1].LastDay) << "run " << r + 1;
    }
}

TEST_F(RunCalendar, ARainOnsetIsFoundEachYearAndTheWindowEndStandsInWhenItIsNotMet) {
    // Rain in 1992-1994: 25 mm on 10 May 1992, 10 mm on 20 May and 15 mm on 1 June 1993, none in 1994.
    std::vector<std::string> records;
    const int first = DateToDayNumber(1, 1, 1992);
    for (int d = first; d <= DateToDayNumber(31, 12, 1994); ++d) {
        const double mm = d == DateToDayNumber(10, 5, 1992)   ? 25.0
                          : d == DateToDayNumber(20, 5, 1993) ? 10.0
                          : d == DateToDayNumber(1, 6, 1993)  ? 15.0
                                                              : 0.0;
        records.push_back("  " + std::to_string(mm).substr(0, 4));
    }
    const std::string rain = test::SeriesText("Rain fixture", 1, 1, 1, 1992, records);
    folder.Write("DATA/Fixture.PLU", rain);
    folder.Write("DATA/Fixture.CLI",
                 "Rain fixture\n 7.1 : version\nWageningen.Tnx\nWageningen.ETo\nFixture.PLU\nMaunaLoa.CO2\n");
    // From 1 May, 60 days, 20 mm of rain summed from the window start, first occurrence.
    folder.Write("DATA/Rain.CAL",
                 "Onset by rain\n 7.1 : version\n 1 : generated\n 121 : window start\n"
                 " 60 : window length\n 1 : cumulative rain\n 20 : mm\n -9 : days\n 1 : occurrence\n");
    UseClimate("Fixture.CLI");
    ASSERT_EQ(ClimRecord.PeriodEndDayNumber, DateToDayNumber(31, 12, 1994));
    const rep_Onset onsetBefore = Onset;
    GrowingSettings s = Generic();
    s.ProjectType = ProjectTypeSuccessiveYears;
    s.NrRuns = 120;
    s.Year = 1992;
    s.CalendarFileFull = DataPath + "Rain.CAL";
    const GrowingPeriods g = ComputeGrowingPeriods(s);
    ASSERT_EQ(g.Runs.size(), 3u);
    EXPECT_FALSE(g.Complete);
    // The crop starts the day after the rain that meets the criterion.
    EXPECT_EQ(g.Runs[0].FirstDay, DateToDayNumber(11, 5, 1992));
    EXPECT_EQ(g.Runs[1].FirstDay, DateToDayNumber(2, 6, 1993));
    EXPECT_EQ(g.Runs[2].FirstDay, DateToDayNumber(29, 6, 1994));
    EXPECT_EQ(g.Runs[2].LastDay, DateToDayNumber(29, 6, 1994) + 124);
    // Asking the calendar leaves the shared onset as it was.
    EXPECT_EQ(Onset, onsetBefore);
}

// A winter of a known answer from FirstYear, Days days (365 from 1901: a typical year): 25 mm of rain on
// 5 January (the onset the day after), and only from 8 to 20 January minima of 8 °C (else -5 °C: three
// such days end on 10 January).
void WriteWinter(test::ProgramFolder& Folder, const std::string& Name, int FirstYear, int Days,
                 int FirstMonth = 1) {
    std::vector<std::string> rain, temperature;
    for (int i = 0; i < Days; ++i) {
        int d = 0, m = 0, y = 0;
        DayNumberToDate(DateToDayNumber(1, FirstMonth, FirstYear) + i, d, m, y);
        rain.push_back(m == 1 && d == 5 ? "      25.0" : "       0.0");
        temperature.push_back(m == 1 && d >= 8 && d <= 20 ? "       8.0      18.0" : "      -5.0       0.0");
    }
    Folder.Write("DATA/" + Name + ".PLU", test::SeriesText("Winter rain", 1, 1, FirstMonth, FirstYear, rain));
    Folder.Write("DATA/" + Name + ".Tnx",
                 test::SeriesText("Winter temperature", 1, 1, FirstMonth, FirstYear, temperature));
    Folder.Write("DATA/" + Name + ".ETo",
                 test::SeriesText("Winter ETo", 1, 1, FirstMonth, FirstYear, Days, "       1.0"));
    Folder.Write("DATA/" + Name + ".CLI", "Winter\n 7.1 : version\n" + Name + ".Tnx\n" + Name + ".ETo\n" +
                                              Name + ".PLU\nMaunaLoa.CO2\n");
}

// An onset window that starts in November or December and finds its onset in January lies in the year its
// first day is placed in: successive runs lie in successive winters, on a station's years as on a typical
// year's, and a run worked out again from its own first day (as the project windows do) is the same run,
// never one a year later.
TEST_F(RunCalendar, AnOnsetWindowOverTheYearEndKeepsTheYearOfItsFirstDay) {
    WriteWinter(folder, "Station", 1992, DateToDayNumber(31, 12, 1995) - DateToDayNumber(1, 1, 1992) + 1);
    WriteWinter(folder, "Typical", 1901, 365);
    folder.Write("DATA/Rain16Dec.CAL",
                 test::GeneratedCalendarText("20 mm from 16 December", 350, 60, 1, "20"));
    folder.Write("DATA/Rain20Nov.CAL",
                 test::GeneratedCalendarText("20 mm from 20 November", 324, 60, 1, "20"));
    folder.Write("DATA/Warm1Dec.CAL",
                 test::GeneratedCalendarText("3 days of 5 degC from 1 December", 335, 60, 11, "5.0", 3));
    struct Case {
        const char* Calendar;
        int OnsetDay; // in January
    };
    const Case calendars[] = {{"Rain16Dec.CAL", 6}, {"Rain20Nov.CAL", 6}, {"Warm1Dec.CAL", 11}};
    struct Climate {
        const char* Name;
        int FirstYear;
    };
    const Climate climates[] = {{"Station.CLI", 1992}, {"Typical.CLI", 1901}};
    for (const Climate& climate : climates)
        for (const Case& c : calendars) {
            SCOPED_TRACE(std::string(climate.Name) + ", " + c.Calendar);
            UseClimate(climate.Name);
            GrowingSettings s = Generic();
            s.ProjectType = ProjectTypeSuccessiveYears;
            s.NrRuns = 3;
            s.Year = climate.FirstYear;
            s.CalendarFileFull = DataPath + c.Calendar;
            const GrowingPeriods g = ComputeGrowingPeriods(s);
            ASSERT_EQ(g.Runs.size(), 3u);
            const rep_CalendarFileContents file = ReadCalendarFile(s.CalendarFileFull);
            const rep_Onset window = CalendarOnsetSettings(&file, 1901);
            for (int r = 0; r < 3; ++r) {
                SCOPED_TRACE("run " + std::to_string(r + 1));
                const int year = climate.FirstYear + r;
                EXPECT_EQ(g.Runs[r].FirstDay, DateToDayNumber(c.OnsetDay, 1, year + 1));
                // Worked out in 1901, a first run's end past 31 December is written as a day of 1901.
                const int last = g.Runs[r].LastDay < g.Runs[r].FirstDay ? MovedByYears(g.Runs[r].LastDay, 1)
                                                                        : g.Runs[r].LastDay;
                EXPECT_EQ(last, g.Runs[r].FirstDay + 124);
                EXPECT_EQ(OnsetWindowYear(g.Runs[r].FirstDay, window), year);
                EXPECT_EQ(ComputeOwnGrowingPeriod({s.Crop, s.CalendarFileFull, g.Runs[r].FirstDay, 1}),
                          std::optional<RunPeriod>(g.Runs[r]))
                    << "worked out again from its own first day";
            }
        }
}

// Run 1's onset as a project window places it from the day and month it shows: the crop's first day in the
// first winter whose onset window the climate holds, and the window in the year of its own first day, so
// that the growing period worked out from them is that winter's. A station from 1 November holds the
// window from 16 December of its first year; one from 1 January does not.
TEST_F(RunCalendar, AWindowsFirstOnsetLiesInTheFirstWindowTheClimateHolds) {
    const int toEnd1995 = DateToDayNumber(31, 12, 1995);
    WriteWinter(folder, "FromNovember", 1991, toEnd1995 - DateToDayNumber(1, 11, 1991) + 1, 11);
    WriteWinter(folder, "FromJanuary", 1992, toEnd1995 - DateToDayNumber(1, 1, 1992) + 1);
    WriteWinter(folder, "Typical", 1901, 365);
    folder.Write("DATA/Rain16Dec.CAL",
                 test::GeneratedCalendarText("20 mm from 16 December", 350, 60, 1, "20"));
    struct Case {
        const char* Climate;
        const char* Calendar;
        int CropYear, WindowYear;
    };
    const Case cases[] = {
        {"FromNovember.CLI", "Rain16Dec.CAL", 1992, 1991}, {"FromJanuary.CLI", "Rain16Dec.CAL", 1993, 1992},
        {"Typical.CLI", "Rain16Dec.CAL", 1902, 1901},      {"FromNovember.CLI", "(None)", 1992, 1992},
        {"FromJanuary.CLI", "(None)", 1992, 1992},         {"Typical.CLI", "(None)", 1901, 1901},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Climate) + ", " + c.Calendar);
        UseClimate(c.Climate);
        const std::string calendar = FileInUse(c.Calendar) ? DataPath + c.Calendar : std::string(NoFileName);
        const int day = FirstOnsetDayOnClimate(6, 1, calendar);
        EXPECT_EQ(day, DateToDayNumber(6, 1, c.CropYear));
        EXPECT_EQ(OnsetWindowYearOfRun(day, calendar), c.WindowYear);
        // The composer shows the window's year whatever day its hidden onset fields hold.
        EXPECT_EQ(FirstOnsetWindowYearOnClimate(FileInUse(c.Calendar) ? 1 : 6, FileInUse(c.Calendar) ? 5 : 1,
                                                calendar),
                  c.WindowYear);
        GrowingSettings s = Generic();
        s.CalendarFileFull = calendar;
        s.Year = OnsetWindowYearOfRun(day, calendar);
        s.OnsetDay = 6;
        const GrowingPeriods g = ComputeGrowingPeriods(s);
        ASSERT_EQ(g.Runs.size(), 1u);
        EXPECT_EQ(g.Runs[0].FirstDay, day) << "the period worked out is the one shown";
    }
    // Outside the seeding year a stand restarts by its own calendar: the year is the day's.
    UseClimate("FromJanuary.CLI");
    EXPECT_EQ(OnsetWindowYearOfRun(DateToDayNumber(6, 1, 1993), DataPath + "Rain16Dec.CAL", 2), 1993);

    // A day of the climate's first January: the window that reaches it would start before the climate, where
    // it cannot be searched; every road places it in the next December, as the loader does.
    const std::string rain = DataPath + "Rain16Dec.CAL";
    const int firstJanuary = DateToDayNumber(6, 1, 1992), nextJanuary = DateToDayNumber(6, 1, 1993);
    EXPECT_EQ(OnsetWindowYearOfRun(firstJanuary, rain), 1992);
    GrowingSettings s = Generic();
    s.CalendarFileFull = rain;
    s.OnsetDay = 6;
    s.Year = 1991;
    const GrowingPeriods g = ComputeGrowingPeriods(s);
    ASSERT_EQ(g.Runs.size(), 1u);
    EXPECT_EQ(g.Runs[0].FirstDay, nextJanuary);
    const std::optional<RunPeriod> own = ComputeOwnGrowingPeriod({s.Crop, rain, firstJanuary, 1});
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ(own->FirstDay, nextJanuary);
}

// Runs on two climates whose simulations overlap are refused naming both climate files, in either language:
// linking cannot part them.
TEST_F(RunCalendar, RunsOutOfOrderOnTwoClimatesAreRefusedNamingBothClimates) {
    const int may92 = DateToDayNumber(1, 5, 1992), may93 = DateToDayNumber(1, 5, 1993);
    const std::vector<RunDayNumbers> atOpening = {{1, may92, may92 + 124, may92, may92 + 124},
                                                  {1, may93, may93 + 124, may93, may93 + 124}};
    std::vector<RunDayNumbers> runs = atOpening;
    runs[0].LastSimDay = DateToDayNumber(31, 12, 1992);
    runs[1].FirstSimDay = DateToDayNumber(1, 12, 1992);
    const std::vector<std::string> climates = {DataPath + "Wageningen.CLI", DataPath + "Other.CLI"};
    for (int lang : {0, 1}) {
        Language = lang;
        const std::string said = HeldRunsOrderProblem(runs, atOpening, climates);
        Language = 0;
        EXPECT_NE(said.find(lang == 1
                                ? "autre climat (Other.CLI) que l'exécution 1 (Wageningen.CLI)"
                                : "Run 2 lies on another climate (Other.CLI) than run 1 (Wageningen.CLI)"),
                  std::string::npos)
            << said;
    }
    EXPECT_EQ(HeldRunsOrderProblem(atOpening, atOpening, climates), "");
}

TEST_F(RunCalendar, SimulationPeriodsFollowTheChoiceOfTheNextRuns) {
    UseClimate("Wageningen.CLI");
    const std::vector<RunPeriod> growing = {{DateToDayNumber(1, 5, 1992), DateToDayNumber(2, 9, 1992), 1},
                                            {DateToDayNumber(1, 5, 1993), DateToDayNumber(2, 9, 1993), 1}};
    SimulationChoices c;
    c.Run1StartOnDate = true;
    c.FirstSimDay = DateToDayNumber(1, 1, 1992);
    struct Case {
        NextRunStart Next;
        int Day, Month;
        int Start2;
    };
    const Case cases[] = {
        {NextRunStart::Growth, 1, 1, DateToDayNumber(1, 5, 1993)},
        {NextRunStart::Link, 1, 1, DateToDayNumber(3, 9, 1992)},
        {NextRunStart::Date, 1, 11, DateToDayNumber(1, 11, 1992)},
        // A fixed start before the end of the run before goes to the next year, but never after the crop.
        {NextRunStart::Date, 1, 8, DateToDayNumber(1, 5, 1993)},
    };
    for (const Case& k : cases) {
        c.Next = k.Next;
        c.NextDay = k.Day;
        c.NextMonth = k.Month;
        const std::vector<RunPeriod> sim = ComputeSimulationPeriods(growing, c, ProjectTypeSuccessiveYears);
        ASSERT_EQ(sim.size(), 2u);
        EXPECT_EQ(sim[0].FirstDay, c.FirstSimDay);
        EXPECT_EQ(sim[0].LastDay, growing[0].LastDay);
        EXPECT_EQ(sim[1].FirstDay, k.Start2) << static_cast<int>(k.Next) << " " << k.Month;
        EXPECT_EQ(sim[1].LastDay, growing[1].LastDay);
    }
}

// On a typical year a run holds a year before its sowing at most, whatever the gap after the run before (a
// stand sown anew more than a year after the last season of the one before): linked, it starts the day after
// the run before's end taken on its day and month in the year before its sowing; on a date, that date in the
// last year before its sowing. A gap of less than a year keeps the plain start.
TEST_F(RunCalendar, OnATypicalYearTheNextRunsStartNoMoreThanAYearBeforeTheirSowing) {
    test::WriteTypicalYearClimate(folder, "MeanYear");
    UseClimate("MeanYear.CLI");
    const RunPeriod lastSeason = {DateToDayNumber(1, 4, 1903), DateToDayNumber(31, 10, 1903), 5};
    const RunPeriod newStand = {DateToDayNumber(2, 12, 1904), DateToDayNumber(31, 10, 1905), 1};
    const RunPeriod nextSeason = {DateToDayNumber(1, 4, 1904), DateToDayNumber(31, 10, 1904), 1};
    const struct {
        RunPeriod second;
        NextRunStart next;
        int day, month, start;
    } cases[] = {
        {newStand, NextRunStart::Link, 1, 1, DateToDayNumber(1, 11, 1904)},
        {newStand, NextRunStart::Date, 1, 11, DateToDayNumber(1, 11, 1904)},
        {newStand, NextRunStart::Date, 15, 1, DateToDayNumber(15, 1, 1904)},
        {newStand, NextRunStart::Growth, 1, 1, newStand.FirstDay},
        {nextSeason, NextRunStart::Link, 1, 1, DateToDayNumber(1, 11, 1903)},
        {nextSeason, NextRunStart::Date, 15, 1, DateToDayNumber(15, 1, 1904)},
    };
    for (const auto& k : cases) {
        SimulationChoices c;
        c.Next = k.next;
        c.NextDay = k.day;
        c.NextMonth = k.month;
        const std::vector<RunPeriod> sim =
            ComputeSimulationPeriods({lastSeason, k.second}, c, ProjectTypeSuccessiveYears);
        ASSERT_EQ(sim.size(), 2u);
        EXPECT_EQ(sim[1].FirstDay, k.start) << static_cast<int>(k.next) << " " << k.day << "/" << k.month
                                            << " before a crop on day " << k.second.FirstDay;
        EXPECT_EQ(sim[1].LastDay, k.second.LastDay);
    }
}

// A station run beside a run on a typical year, the station in use: the typical year's run is worked out on
// its own climate, which leaves the climate in use as it was; a crop chosen for every run gives it that
// crop's cycle in its own year; a choice for the next runs does not lay it after the station's run, while a
// run linked to the run before follows its end.
// An end of the simulation chosen as a day and month on a typical year: in the crop's year, or for a winter
// crop in the year it matures; never before maturity, and no longer than a year besides the crop's cycle.
TEST_F(RunCalendar, AnEndOnADateOfATypicalYearFollowsTheCropIntoTheYearItMatures) {
    test::WriteTypicalYearClimate(folder, "MeanYear");
    UseClimate("MeanYear.CLI");
    const RunPeriod winter = {DateToDayNumber(1, 10, 1901), DateToDayNumber(28, 5, 1902)};
    const RunPeriod summer = {DateToDayNumber(1, 5, 1901), DateToDayNumber(2, 9, 1901)};
    const struct {
        RunPeriod crop;
        int day, month, expected;
    } cases[] = {
        {winter, 27, 6, DateToDayNumber(27, 6, 1902)},
        {winter, 15, 5, winter.LastDay},
        {winter, 31, 12, DateToDayNumber(1, 1, 1902) + (winter.LastDay - winter.FirstDay)},
        {summer, 30, 9, DateToDayNumber(30, 9, 1901)},
        {summer, 1, 6, summer.LastDay},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month) + " after a crop ending on day " +
                     std::to_string(c.crop.LastDay));
        const int end = SimulationEndOnDate(c.day, c.month, c.crop);
        EXPECT_EQ(end, c.expected);
        EXPECT_TRUE(SimulationPeriodFits({c.crop.FirstDay, end}, c.crop));
    }
}

// A forage stand grows from its first day to its end of growth in that year: a first day after the end, or
// one that leaves it fewer than 21 days, is no season, and the reason names both days.
TEST_F(RunCalendar, AForageSeasonNeedsTwentyOneDaysBeforeItsEndOfGrowth) {
    const int end = DateToDayNumber(31, 10, 1992);
    const struct {
        int first;
        bool grows;
    } cases[] = {{end - 20, true}, {end - 19, false}, {end, false}, {DateToDayNumber(20, 11, 1992), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("first day " + std::to_string(c.first));
        const std::string problem = ForageSeasonProblem({c.first, end, 1});
        EXPECT_EQ(problem.empty(), c.grows) << problem;
        if (!c.grows) {
            EXPECT_NE(problem.find(rt::Trim(DayNumberToText(c.first))), std::string::npos) << problem;
            EXPECT_NE(problem.find(rt::Trim(DayNumberToText(end))), std::string::npos) << problem;
        }
    }
}

// The composer holds a stand's season to that rule on every kind of climate: sown after its end of growth
// (31 October) it has no season on a station, on a typical year or without a climate, as the project reader
// refuses such a run; sown in May it grows to that end.
TEST_F(RunCalendar, AForageStandSownAfterItsEndOfGrowthHasNoSeasonOnAnyClimate) {
    test::WriteTypicalYearClimate(folder, "MeanYear");
    test::WriteAsMeadow("Meadow.CRO", "a meadow");
    CropFileHeader meadow;
    ReadCropFileHeader(DataPath + "Meadow.CRO", meadow);
    ASSERT_FALSE(FileInUse(ClimFile));
    for (const std::string climate : {"(None)", "MeanYear.CLI", "Wageningen.CLI"}) {
        SCOPED_TRACE(climate);
        if (FileInUse(climate)) UseClimate(climate);
        const int year = climate == "Wageningen.CLI" ? 1992 : 1901;
        std::string problem;
        EXPECT_FALSE(
            ComputeOwnGrowingPeriod({meadow, NoFileName, DateToDayNumber(20, 11, year), 1}, &problem));
        EXPECT_NE(problem.find("The forage crop cannot start on " +
                               rt::Trim(DayNumberToText(DateToDayNumber(20, 11, year)))),
                  std::string::npos)
            << problem;
        problem.clear();
        const std::optional<RunPeriod> season =
            ComputeOwnGrowingPeriod({meadow, NoFileName, DateToDayNumber(1, 5, year), 1}, &problem);
        ASSERT_TRUE(season) << problem;
        EXPECT_EQ(*season, (RunPeriod{DateToDayNumber(1, 5, year), DateToDayNumber(31, 10, year), 1}));
    }
}

// The runs held as the exchange window opens them: a forage stand's lifetime over its years, and whether the
// runs are one crop laid over successive years or runs of their own.
TEST_F(RunCalendar, TheRunsHeldSayWhetherTheyAreOneCropOverTheYears) {
    const auto years = [](std::initializer_list<int> YearNrs) {
        std::vector<RunDayNumbers> runs;
        for (int y : YearNrs)
            runs.push_back({y, 0, 0, 0, 0});
        return runs;
    };
    EXPECT_EQ(LifetimeOfRuns(years({2, 3, 4})), (StandLifetime{4, false}));
    EXPECT_EQ(LifetimeOfRuns(years({1, 2, 1, 3})), (StandLifetime{2, true})) << "the first fall back ends it";
    EXPECT_EQ(LifetimeOfRuns(years({3})), (StandLifetime{3, false}));

    UseClimate("Wageningen.CLI");
    const int may92 = DateToDayNumber(1, 5, 1992), may93 = DateToDayNumber(1, 5, 1993);
    const std::vector<RunDayNumbers> days = {{1, may92, may92 + 124, may92, may92 + 124},
                                             {1, may93, may93 + 124, may93, may93 + 124}};
    const HeldRunFiles generic = {"Generic.CRO", DataPath + "Generic.CRO", NoFileName, ClimFileFull};
    HeldRunFiles other = generic;
    other.CropFile = "Other.CRO";
    other.CropFileFull = DataPath + "Other.CRO";
    folder.Write("DATA/Other.CRO", folder.Read("DATA/Generic.CRO"));
    const std::vector<RunPeriod> laid = {{may92, may92 + 124, 1}, {may93, may93 + 124, 1}};
    const std::vector<RunPeriod> later = {{may92, may92 + 124, 1}, {may93 + 7, may93 + 131, 1}};
    const struct {
        const char* name;
        HeldRunFiles run2;
        bool ownClimates;
        const std::vector<RunPeriod>* composed; // null: the window's crop cannot be read
        bool differ;
    } cases[] = {
        {"one crop laid over the years", generic, false, &laid, false},
        {"another crop", other, false, &laid, true},
        {"climates of their own", generic, true, &laid, true},
        {"days the crop laid over the years would not give", generic, false, &later, true},
        {"the crop laid over the years cannot be read", generic, false, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunsAtOpening opened =
            ReadRunsAtOpening({generic, c.run2}, days, c.ownClimates, false, [&c](int& asked) {
                asked = 2;
                if (!c.composed) throw rt::InOutError(DataPath + "Generic.CRO", 1, "cannot be read");
                return *c.composed;
            });
        EXPECT_EQ(opened.Differ, c.differ);
        EXPECT_EQ(opened.Derived, (std::vector<bool>{true, true})) << "each run's days are its crop's";
        ASSERT_EQ(opened.Crops.size(), 2u);
        EXPECT_TRUE(opened.Crops[1].has_value());
    }
    EXPECT_FALSE(ReadRunsAtOpening({generic}, days, true, false, {}).Differ) << "fewer files than runs";
}

TEST_F(RunCalendar, EachRunIsWorkedOutOnTheClimateItNames) {
    test::WriteTypicalYearClimate(folder, "MeanYear");
    UseClimate("Wageningen.CLI");
    const RunClimate station = ClimateInUse();
    const RunClimate typical = ClimateOfRun(DataPath + "MeanYear.CLI");
    EXPECT_TRUE(typical.WithoutYears);
    EXPECT_FALSE(station.WithoutYears);
    EXPECT_EQ(ClimFile, "Wageningen.CLI");
    EXPECT_EQ(ClimRecord.PeriodStartDayNumber, station.FirstDay);
    EXPECT_EQ(ClimateInUse().FileFull, station.FileFull);

    const int may92 = DateToDayNumber(1, 5, 1992), may01 = DateToDayNumber(1, 5, 1901);
    CropFileHeader crop;
    ReadCropFileHeader(DataPath + "Generic.CRO", crop);
    std::vector<OwnRun> runs = {
        {{{1, may92, may92 + 124, may92, may92 + 124}, station}, crop, NoFileName, true},
        {{{1, may01 - 30, may01 + 154, may01, may01 + 124}, typical}, crop, NoFileName, true, false}};
    OwnRunsChange change;
    change.Run1Sowing = may92 + 10;
    change.NrRuns = 2;
    std::vector<RunPeriod> growing = OwnGrowingPeriods(runs, change);
    ASSERT_EQ(growing.size(), 2u);
    EXPECT_EQ(growing[0], (RunPeriod{may92 + 10, may92 + 134, 1}));
    EXPECT_EQ(growing[1], (RunPeriod{may01, may01 + 124, 1})) << "a run on another climate keeps its days";
    CropFileHeader shorter = crop;
    shorter.CycleLength = 100;
    change.Crop = shorter;
    growing = OwnGrowingPeriods(runs, change);
    ASSERT_EQ(growing.size(), 2u);
    EXPECT_EQ(growing[1], (RunPeriod{may01, may01 + 99, 1})) << "the crop chosen, in the run's own year";
    EXPECT_EQ(ClimFile, "Wageningen.CLI");

    // Run 2 on the typical year; then on the station, linked to run 1.
    SimulationChoices c;
    c.Next = NextRunStart::Link;
    std::vector<HeldRun> held = {runs[0].Held, runs[1].Held};
    std::vector<RunPeriod> sim = {{may92, may92 + 124, 1}, {may01, may01 + 124, 1}};
    ScopeSimulationChoices(held, {sim[0], {may01, may01 + 124, 1}}, c, {false, false, true}, station, sim);
    EXPECT_EQ(sim[1].FirstDay, may01 - 30) << "not laid after a run on another climate";
    EXPECT_EQ(sim[1].LastDay, may01 + 154);
    const int may93 = DateToDayNumber(1, 5, 1993);
    held[1] = {{1, may92 + 125, may93 + 124, may93, may93 + 124}, station};
    sim = {{may92, may92 + 140, 1}, {may93, may93 + 124, 1}};
    ScopeSimulationChoices(held, {{may92, may92 + 124, 1}, {may93, may93 + 124, 1}}, c, {false, true, false},
                           station, sim);
    EXPECT_EQ(sim[1].FirstDay, may92 + 141) << "a linked run follows the end of the run before";
}

// Runs of their own worked out on the climate each is given: a run that lies on it keeps its years, and only
// a crop year typed from where run 1 lies moves it; a run its climate does not hold moves with run 1 all the
// way. Run 1 written in 1901 (a typical year's) comes back to a station on its first sowing there.
TEST_F(RunCalendar, ARunOnTheClimateItIsGivenKeepsItsYearsUnlessACropYearMovesIt) {
    UseClimate("Wageningen.CLI");
    const RunClimate station = ClimateInUse();
    CropFileHeader crop;
    ReadCropFileHeader(DataPath + "Generic.CRO", crop);
    const auto season = [](int Year) {
        const int sown = DateToDayNumber(1, 5, Year);
        return RunDayNumbers{1, sown, sown + 124, sown, sown + 124};
    };
    const auto may1 = [](int Year) { return DateToDayNumber(1, 5, Year); };
    struct Case {
        const char* name;
        int run1Written, run2Written; // years of the sowings as opened
        int run1Sowing;               // the year run 1 is sown in now
        int run2Sown;                 // the year run 2 comes out in
    } cases[] = {
        {"run 1 back from a typical year's 1901", 1901, 1994, 1992, 1994},
        {"run 1 back from 1901, a crop year typed on from there", 1901, 1994, 1993, 1995},
        {"a rotation on the station moved by a crop year", 1992, 1994, 1993, 1995},
        {"nothing moved", 1993, 1995, 1993, 1995},
        {"run 2 off the station moves with run 1 all the way", 1901, 1902, 1992, 1993},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<OwnRun> runs = {{{season(c.run1Written), station}, crop, NoFileName, true},
                                    {{season(c.run2Written), station}, crop, NoFileName, true}};
        OwnRunsChange change;
        change.Run1Sowing = may1(c.run1Sowing);
        change.NrRuns = 2;
        std::string problem;
        const std::vector<RunPeriod> growing = OwnGrowingPeriods(runs, change, &problem);
        EXPECT_EQ(problem, "");
        ASSERT_EQ(growing.size(), 2u);
        EXPECT_EQ(growing[0].FirstDay, may1(c.run1Sowing));
        EXPECT_EQ(growing[1].FirstDay, may1(c.run2Sown));
    }
}

// Whether climate data are dated is one answer for the loader and the project windows, on every kind of
// data: a station, a typical year, no climate data, and dated series chosen without a climate file (dated:
// they bound a run's days as a station's do).
TEST_F(RunCalendar, TheLoaderAndTheWindowsGiveOneAnswerWhetherAClimateIsDated) {
    test::WriteTypicalYearClimate(folder, "MeanYear");
    const auto seriesWithoutAClimateFile = [] {
        ClimFile = ClimFileFull = NoFileName;
        TemperatureFile = TemperatureFileFull = NoFileName;
        EToFile = "Wageningen.ETo";
        RainFile = "Wageningen.PLU";
        EToFileFull = DataPath + EToFile;
        RainFileFull = DataPath + RainFile;
        LoadClimateHeader(EToFileFull, EToDescription, EToRecord);
        LoadClimateHeader(RainFileFull, RainDescription, RainRecord);
        CombineClimateRecords();
    };
    struct Case {
        const char* name;
        std::function<void()> use;
        bool dated;
    };
    const Case cases[] = {
        {"a station", [this] { UseClimate("Wageningen.CLI"); }, true},
        {"a typical year", [this] { UseClimate("MeanYear.CLI"); }, false},
        {"dated series without a climate file", seriesWithoutAClimateFile, true},
        {"no climate data",
         [] {
             ClimFile = ClimFileFull = NoFileName;
             LoadProjectClimate();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.use();
        EXPECT_EQ(ClimateLinkedToYear(), c.dated) << "the loader's";
        EXPECT_EQ(DatedClimate(ClimateInUse()), c.dated) << "a run's climate";
        EXPECT_EQ(ClimateWithYears(), c.dated) << "the windows' climate in use";
        EXPECT_EQ(DatedClimateRecord(), c.dated) << "the windows' year typed";
        // A dated climate holds a run within its days only.
        const RunPeriod later{DateToDayNumber(1, 5, 2005), DateToDayNumber(1, 5, 2005) + 124, 1};
        EXPECT_EQ(WithinDatedClimate(later, ClimateInUse()), !c.dated);
    }
}

// On run 1's station every run is placed by one rule, run 1 and the others alike: a run the station holds
// where it lies keeps its days; one it does not hold there (a typical year's 1901, a year past its data), or
// that would lie on the days of a run placed before it, goes to the first season the station holds after the
// run before (in the run before's season where it shared it); only a run the station holds no such season
// for is dropped, with the runs after it.
TEST_F(RunCalendar, EveryRunIsPlacedOnTheStationAfterTheRunBefore) {
    UseClimate("Wageningen.CLI");
    const RunClimate station = ClimateInUse();
    CropFileHeader crop;
    ReadCropFileHeader(DataPath + "Generic.CRO", crop);
    const auto may1 = [](int Year) { return DateToDayNumber(1, 5, Year); };
    struct Case {
        const char* name;
        std::vector<int> written; // years of the sowings as opened, all on 1 May
        int run1Sowing;
        std::vector<int> sown; // years the runs come out in
    } cases[] = {
        {"a 1901 run after two station seasons", {1993, 1994, 1901}, 1993, {1993, 1994, 1995}},
        {"a 1901 run between station seasons", {1993, 1901, 1994}, 1993, {1993, 1994, 1995}},
        {"run 1 of 1901 before station seasons", {1901, 1992, 1993}, 1992, {1992, 1993, 1994}},
        {"station seasons apart stay apart", {1993, 1901, 1997}, 1993, {1993, 1994, 1997}},
        {"a one-season study", {1901, 1901, 1901}, 1992, {1992, 1992, 1992}},
        {"a one-season study a crop year apart", {1902, 1901, 1901}, 1992, {1992, 1993, 1993}},
        {"no season after the last station year", {1998, 1999, 1901}, 1998, {1998, 1999}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<OwnRun> runs;
        for (int year : c.written) {
            const RunDayNumbers days{1, may1(year), may1(year) + 124, may1(year), may1(year) + 124};
            // Sown on one day of one year: written in the season of the run before.
            const bool shares = !runs.empty() && runs.back().Held.Days.FirstCropDay == days.FirstCropDay;
            runs.push_back({{days, station}, crop, NoFileName, true, true, shares});
        }
        OwnRunsChange change;
        change.Run1Sowing = may1(c.run1Sowing);
        change.NrRuns = static_cast<int>(runs.size());
        std::string problem;
        const std::vector<RunPeriod> growing = OwnGrowingPeriods(runs, change, &problem);
        EXPECT_EQ(problem, "");
        std::vector<int> sown;
        for (const RunPeriod& p : growing) {
            sown.push_back(YearOfDayNumber(p.FirstDay));
            EXPECT_EQ(p.FirstDay, may1(sown.back()));
            EXPECT_EQ(p.LastDay, p.FirstDay + 124);
        }
        EXPECT_EQ(sown, c.sown);
    }
}

// A period worked out without years ends after its first day as the grids show it: across the end of 1901,
// and from an onset found after that year's end (a window from December) into 1903. A dated period that ends
// before it starts stays as typed, for the order check to refuse.
TEST_F(RunCalendar, APeriodWorkedOutWithoutYearsEndsAfterItStartsWhereverItsOnsetFell) {
    const auto day = [](int d, int m, int y) { return DateToDayNumber(d, m, y); };
    struct Case {
        const char* name;
        RunPeriod worked, shown;
    } cases[] = {
        {"within 1901", {day(1, 5, 1901), day(2, 9, 1901)}, {day(1, 5, 1901), day(2, 9, 1901)}},
        {"across the end of 1901",
         {day(15, 10, 1901), day(11, 6, 1901)},
         {day(15, 10, 1901), day(11, 6, 1902)}},
        {"an onset in January 1902, a year long",
         {day(17, 1, 1902), day(16, 1, 1902)},
         {day(17, 1, 1902), day(16, 1, 1903)}},
        {"an onset in January 1902, short",
         {day(17, 1, 1902), day(15, 5, 1901)},
         {day(17, 1, 1902), day(15, 5, 1902)}},
        {"a dated end before its start",
         {day(1, 5, 1995), day(1, 4, 1995)},
         {day(1, 5, 1995), day(1, 4, 1995)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PeriodAsShown(c.worked), c.shown) << c.name;
}

// KEEP or the link of the runs parts no season: runs that shared one as they were opened are refused then,
// naming both runs, in the user's language; without either choice they may go on sharing it.
TEST_F(RunCalendar, KeepOrLinkOverRunsSharingASeasonIsRefused) {
    UseClimate("Wageningen.CLI");
    std::vector<RunDayNumbers> study;
    for (int month : {4, 5}) {
        const int sown = DateToDayNumber(1, month, 1995);
        study.push_back({1, sown, sown + 124, sown, sown + 124});
    }
    const std::vector<std::string> climates = {DataPath + "Wageningen.CLI"};
    EXPECT_EQ(HeldRunsOrderProblem(study, study, climates), "");
    for (int lang : {0, 1}) {
        Language = lang;
        const std::string said = HeldRunsOrderProblem(study, study, climates, true);
        Language = 0;
        EXPECT_NE(said.find(lang == 1 ? "La simulation 2 partage la saison de la simulation 1"
                                      : "Run 2 shares the season of run 1"),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find(lang == 1 ? "1 Mai 1995" : "1 May 1995"), std::string::npos) << said;
    }
    // Seasons one after the other are no shared season.
    std::vector<RunDayNumbers> years = study;
    years[1] = {1, study[0].LastSimDay + 1, study[1].LastSimDay + 365, study[1].FirstCropDay + 365,
                study[1].LastCropDay + 365};
    EXPECT_EQ(HeldRunsOrderProblem(years, years, climates, true), "");

    // A run wholly before the run before: on a station's climate a rotation written backwards, which would
    // start on soil water left years later; on a typical year an earlier year is the same weather. Dates are
    // dates at any station: on two, a shared season and a run years before are refused as on one.
    test::WriteTypicalYearClimate(folder, "MeanYear");
    folder.Write("DATA/Other.CLI", folder.Read("DATA/Wageningen.CLI"));
    const auto season = [](int year) {
        const int sown = DateToDayNumber(1, 5, year);
        return RunDayNumbers{1, DateToDayNumber(1, 1, year), DateToDayNumber(31, 12, year), sown, sown + 124};
    };
    struct Case {
        const char* climate;
        int year1, year2;
        const char* english; // empty: taken
        const char* french;
        const char* climate2 = nullptr; // run 2's climate (none: run 1's)
    } cases[] = {
        {"Wageningen.CLI", 1995, 1994,
         "Run 2 lies before run 1 on a climate of dated years: it ends on 31 December 1994, before run 1 "
         "starts (1 January 1995), so it can neither keep",
         "La simulation 2 précède la simulation 1 sur un climat d'années datées : elle finit le 31 "},
        {"MeanYear.CLI", 1902, 1901, "", ""},
        {"Wageningen.CLI", 1995, 1994,
         "Run 2 lies before run 1 on a climate of dated years: it ends on 31 December 1994, before run 1 "
         "starts (1 January 1995), so it can neither keep",
         "La simulation 2 précède la simulation 1 sur un climat d'années datées", "Other.CLI"},
        {"Wageningen.CLI", 1995, 1995,
         "Run 2 shares the season of run 1: it starts on 1 January 1995, before run 1 ends (31 December "
         "1995)",
         "La simulation 2 partage la saison de la simulation 1", "Other.CLI"},
        {"Wageningen.CLI", 1995, 1996, "", "", "Other.CLI"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.climate) + (c.climate2 ? std::string(" then ") + c.climate2 : ""));
        UseClimate(c.climate);
        const std::vector<RunDayNumbers> runs = {season(c.year1), season(c.year2)};
        const std::vector<std::string> on = {DataPath + c.climate,
                                             DataPath + (c.climate2 ? c.climate2 : c.climate)};
        for (int lang : {0, 1}) {
            Language = lang;
            const std::string said = HeldRunsOrderProblem(runs, runs, on, true);
            Language = 0;
            const std::string expected = lang == 1 ? c.french : c.english;
            if (expected.empty())
                EXPECT_EQ(said, "");
            else
                EXPECT_NE(said.find(expected), std::string::npos) << said;
        }
        EXPECT_EQ(HeldRunsOrderProblem(runs, runs, on), "") << "neither KEEP nor the link: taken";
    }
}

} // namespace
