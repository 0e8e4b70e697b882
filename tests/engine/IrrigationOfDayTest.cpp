#include "engine/IrrigationOfDay.h"

#include "core/Global.h"
#include "core/Management.h"
#include "core/ReaderLines.h"
#include "management/IrrigationFile.h"
#include "runtime/InOutError.h"
#include "support/ProgramFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using testing::HasSubstr;

// Crop cycle of days 100..150 (51 days) inside a simulation period of days 90..170.
constexpr int FirstSim = 90, LastSim = 170, Day1 = 100, LastCrop = 150;

class IrrigationOfDay : public testing::Test {
protected:
    void SetUp() override {
        Simulation.FirstSimDay = FirstSim;
        Simulation.LastSimDay = LastSim;
        Crop.FirstCropDay = Day1;
        Crop.LastCropDay = LastCrop;
        IrrigationFile = NoFileName;
        IrrigationFileFull = NoFileName;
    }
    void TearDown() override { CloseIrrigationSchedule(); }

    // A schedule file (mode 1) in DATA, its header read as a run loads it.
    void Schedule(const std::vector<std::string>& events, const std::string& version = "7.1", int day1 = -9) {
        std::string text = "schedule for the test\n   " + version + "   : Selvanor Version (August 2023)\n" +
                           "   1     : Sprinkler irrigation\n" +
                           " 100     : Percentage of soil surface wetted by irrigation\n" +
                           "   1     : Irrigation schedule\n" + Padded(day1, 8) +
                           " : Day 1 is first day of growing period\n" +
                           "   Day    Depth (mm)   ECw (dS/m)\n" + std::string(36, '=') + "\n";
        for (const std::string& e : events)
            text += e + "\n";
        Use("DATA/Test.IRR", text);
    }
    // A rules file (mode 2); time criterion code 1..4 and depth criterion code 1..2 of the file.
    void Rules(int timeCode, int depthCode, const std::vector<std::string>& rules,
               const std::string& version = "7.1") {
        std::string text = "rules for the test\n   " + version + "   : Selvanor Version (August 2023)\n" +
                           "   1     : Sprinkler irrigation\n" +
                           " 100     : Percentage of soil surface wetted by irrigation\n" +
                           "   2     : Generate irrigation schedule\n" + "   " + std::to_string(timeCode) +
                           "     : Time criterion\n" + "   " + std::to_string(depthCode) +
                           "     : Depth criterion\n\n" +
                           "  From day    Interval (days)    Application depth (mm)    ECw (dS/m)\n" +
                           std::string(73, '=') + "\n";
        for (const std::string& r : rules)
            text += r + "\n";
        Use("DATA/Test.IRR", text);
    }
    void Use(const std::string& rel, const std::string& text) {
        folder_.Write(rel, text);
        IrrigationFile = "Test.IRR";
        IrrigationFileFull = folder_.Path(rel);
        LoadIrrigationHeader(IrrigationFileFull);
    }
    static std::string Padded(int v, int width) {
        std::string s = std::to_string(v);
        return std::string(width - s.size(), ' ') + s;
    }

    // Runs the days from..to as the day loop does (days since irrigation included) and gives the days
    // with irrigation and their depth.
    std::map<int, double> IrrigatedDays(int from, int to, bool typedEnabled = false,
                                        const std::string& typed = "0") {
        std::map<int, double> irrigated;
        DaysSinceIrrigation = 1;
        OpenIrrigationSchedule(from);
        for (int d = from; d <= to; ++d) {
            GetIrrigationOfDay(d, typedEnabled, typed);
            if (DayIrrigation > 0.0) irrigated[d] = DayIrrigation;
            if (IrriTimeValue == 1) DaysSinceIrrigation = 0;
            DaysSinceIrrigation = (d + 1 == Day1) ? 1 : DaysSinceIrrigation + 1;
        }
        return irrigated;
    }

    test::ProgramFolder folder_;
};

TEST_F(IrrigationOfDay, RainfedAppliesOffSeasonEventsAndTypedAmountsOnly) {
    IrrigationMode = IrrigationRainfed;
    // Days 3 and 10 before the crop; the list ends at the 0, so the event after it never applies.
    IrriBeforeSeason = {{{3, 20}, {10, 30}, {0, 0}, {5, 99}, {0, 0}}};
    IrriAfterSeason = {{{1, 15}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};
    // No irrigation file is opened in this mode: there is none to open.
    const auto irrigated = IrrigatedDays(FirstSim, LastSim);
    EXPECT_EQ(irrigated, (std::map<int, double>{{FirstSim + 2, 20}, {FirstSim + 9, 30}, {LastCrop + 1, 15}}));
    EXPECT_EQ(IrrigationOutOfSeason(Day1 + 5), 0);

    // A typed amount applies on every day without an event while the field is enabled.
    const auto typed = IrrigatedDays(FirstSim, LastSim, true, " 7.5 ");
    EXPECT_EQ(typed.size(), static_cast<size_t>(LastSim - FirstSim + 1));
    EXPECT_EQ(typed.at(FirstSim + 2), 20.0);
    EXPECT_EQ(typed.at(Day1 + 10), 7.5);
    EXPECT_THROW(GetIrrigationOfDay(Day1, true, "seven"), rt::ConvertError);
}

TEST_F(IrrigationOfDay, ScheduleIsReadOneEventAheadFromTheDayTheRunStarts) {
    IrrigationMode = IrrigationSchedule;
    // Events on the crop's first and last day and in between, with their water salinity.
    Schedule({"     1        10          0.5", "     5        20          1.0",
              "    19        30          1.5", "    20        40          2.0",
              "    30        50          2.5", "    51        60          3.0"});
    ASSERT_EQ(IrrigationMode, 1);
    ASSERT_EQ(IrrigationDay1, -9);

    Simulation.IrriECwSeason = 0.0;
    auto irrigated = IrrigatedDays(FirstSim, LastSim);
    EXPECT_EQ(
        irrigated,
        (std::map<int, double>{
            {Day1, 10}, {Day1 + 4, 20}, {Day1 + 18, 30}, {Day1 + 19, 40}, {Day1 + 29, 50}, {LastCrop, 60}}));
    EXPECT_TRUE(ScheduleEnded);
    EXPECT_EQ(Simulation.IrriECwSeason, 3.0);

    // A run that starts on day 20 of the cycle skips the events of days 1 to 19 and keeps day 20; the
    // water salinity changes only on the day of an event.
    Simulation.IrriECwSeason = 0.0;
    DaysSinceIrrigation = 1;
    OpenIrrigationSchedule(Day1 + 19);
    EXPECT_EQ(Simulation.IrriECwSeason, 0.0);
    GetIrrigationOfDay(Day1 + 19, false, "0");
    EXPECT_EQ(DayIrrigation, 40.0);
    EXPECT_EQ(Simulation.IrriECwSeason, 2.0);
    GetIrrigationOfDay(Day1 + 20, true, "5");
    EXPECT_EQ(DayIrrigation, 5.0); // no event: the typed amount
    EXPECT_EQ(Simulation.IrriECwSeason, 2.0);
    for (int d = Day1 + 21; d < Day1 + 29; ++d)
        GetIrrigationOfDay(d, false, "0");
    GetIrrigationOfDay(Day1 + 29, true, "5");
    EXPECT_EQ(DayIrrigation, 50.0); // the event wins over the typed amount
}

TEST_F(IrrigationOfDay, ScheduleWithAFixedDayOneAndEventsBeforeTheCrop) {
    IrrigationMode = IrrigationSchedule;
    // Day 1 of the schedule is day 95: event 6 falls on the crop's first day; event 3 falls before the
    // crop, is not applied and does not hold back the later events.
    Schedule({"     3        11          0.0", "     6        12          0.0",
              "    20        13          0.0", "    30        15          0.0"},
             "7.1", 95);
    ASSERT_EQ(IrrigationDay1, 95);
    const auto irrigated = IrrigatedDays(FirstSim, LastSim);
    EXPECT_EQ(irrigated, (std::map<int, double>{{100, 12}, {114, 13}, {124, 15}}));
    EXPECT_TRUE(ScheduleEnded);
}

// A table edited by hand that the run would take otherwise than it reads: events or rules out of day
// order wait for a day that has passed (an event appended after day 90 was listed by the editor and never
// applied; a rule from day 71 written before one from day 1 never applied), and a table whose heading was
// removed lost its first record to the heading. The choice of the file, the editor and the run refuse the
// file alike, on the same line.
TEST_F(IrrigationOfDay, ChoiceEditorAndRunRefuseATableTheyWouldMisread) {
    const std::vector<std::string> schedule = {"schedule",
                                               "   7.1",
                                               "   1",
                                               " 100",
                                               "   1     : Irrigation schedule",
                                               "      -9 : Day 1",
                                               "   Day    Depth (mm)   ECw (dS/m)",
                                               std::string(36, '='),
                                               "     5        25          0.5",
                                               "    20        25          0.5",
                                               "    35        25          0.5",
                                               "    50        25          0.5"};
    const std::vector<std::string> rules = {
        "rules",
        "   7.1",
        "   1",
        " 100",
        "   2     : generation",
        "   1     : fixed intervals",
        "   1     : back to FC",
        "",
        "  From day    Interval (days)    Back to FC (+/- mm)    ECw (dS/m)",
        std::string(73, '='),
        "       1     10     10     2.0",
        "      31     10     20     2.0"};
    std::vector<std::string> appended = schedule;
    appended.push_back("    10        20          0.5");
    const struct Case {
        const char* name;
        std::vector<std::string> lines;
        int line;
        const char* refusal;
    } cases[] = {
        {"an event appended after the last", appended, 13, "the days must ascend: day 10 follows day 50"},
        {"an event day twice", test::With(schedule, 10, "    20        30          0.5"), 11,
         "the days must ascend: day 20 follows day 20"},
        {"rules from day 31, then 1",
         test::With(test::With(rules, 10, "      31     10     20     2.0"), 11,
                    "       1     10     10     2.0"),
         12, "the days must ascend: day 1 follows day 31"},
        {"a schedule without its heading", test::Without(schedule, 6), 8,
         "a record stands where the heading of the table belongs: the records start on line 9"},
        {"a schedule without its ruler", test::Without(schedule, 7), 8, "the records start on line 9"},
        {"rules without their heading", test::Without(rules, 8), 10,
         "a record stands where the heading of the table belongs: the records start on line 11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool generation = c.lines[4].find("generation") != std::string::npos;
        folder_.WriteLines("DATA/Odd.IRR", c.lines);
        IrrigationFile = "Odd.IRR";
        IrrigationFileFull = folder_.Path("DATA/Odd.IRR");
        const std::function<void()> readers[] = {
            [] { LoadIrrigationHeader(IrrigationFileFull); },
            [generation] {
                generation ? (void)LoadIrrigationRules(IrrigationFileFull, 0.0)
                           : (void)LoadIrrigationEvents(IrrigationFileFull, 0.0);
            },
            // The run, on a file edited after it was chosen.
            [this, generation] {
                IrrigationMode = generation ? IrrigationGeneration : IrrigationSchedule;
                IrriTimeCriterion = 0;
                IrriDepthCriterion = 0;
                IrrigationDay1 = -9;
                IrrigatedDays(Day1, LastCrop);
            },
        };
        for (const auto& read : readers) {
            try {
                read();
                ADD_FAILURE() << "the table was taken";
            } catch (const rt::InOutError& e) {
                EXPECT_THAT(e.FileName(), testing::EndsWith("Odd.IRR"));
                EXPECT_EQ(e.Line(), c.line);
                EXPECT_THAT(e.What(), HasSubstr(c.refusal));
            }
            CloseIrrigationSchedule();
        }
    }
    // The tables as they stand are taken by all three.
    folder_.WriteLines("DATA/Odd.IRR", schedule);
    LoadIrrigationHeader(IrrigationFileFull);
    EXPECT_EQ(LoadIrrigationEvents(IrrigationFileFull, 0.0).size(), 4u);
    EXPECT_EQ(IrrigatedDays(Day1, LastCrop),
              (std::map<int, double>{{Day1 + 4, 25}, {Day1 + 19, 25}, {Day1 + 34, 25}, {Day1 + 49, 25}}));
    CloseIrrigationSchedule();
    folder_.WriteLines("DATA/Odd.IRR", rules);
    LoadIrrigationHeader(IrrigationFileFull);
    EXPECT_EQ(LoadIrrigationRules(IrrigationFileFull, 0.0).size(), 2u);
    const std::map<int, double> generated = IrrigatedDays(Day1, LastCrop);
    CloseIrrigationSchedule();
    const std::map<int, double> scheduled = {
        {Day1 + 4, 25}, {Day1 + 19, 25}, {Day1 + 34, 25}, {Day1 + 49, 25}};
    // So are they with the empty and note lines a hand edit adds or removes above their heading.
    const auto inserted = [](std::vector<std::string> lines, size_t index, const char* text) {
        lines.insert(lines.begin() + static_cast<long>(index), text);
        return lines;
    };
    const struct {
        const char* name;
        std::vector<std::string> lines;
    } edited[] = {
        {"a schedule with an empty line above its heading", inserted(schedule, 6, "")},
        {"a schedule with a note above its heading", inserted(schedule, 6, "  from the farm's notebook")},
        {"rules without their empty line", test::Without(rules, 7)},
        {"rules with two empty lines", inserted(rules, 7, "")},
    };
    for (const auto& e : edited) {
        SCOPED_TRACE(e.name);
        folder_.WriteLines("DATA/Odd.IRR", e.lines);
        const bool generation = e.lines[4].find("generation") != std::string::npos;
        LoadIrrigationHeader(IrrigationFileFull);
        const size_t read = generation ? LoadIrrigationRules(IrrigationFileFull, 0.0).size()
                                       : LoadIrrigationEvents(IrrigationFileFull, 0.0).size();
        EXPECT_EQ(read, generation ? 2u : 4u);
        EXPECT_EQ(IrrigatedDays(Day1, LastCrop), generation ? generated : scheduled);
        CloseIrrigationSchedule();
    }
}

// A line of a schedule older than the salinity column holds a day and a depth: a salinity written after
// them would never be applied, and is refused naming the line rather than dropped.
TEST_F(IrrigationOfDay, ScheduleOfVersion31CarriesNoSalinity) {
    IrrigationMode = IrrigationSchedule;
    Schedule({"    1    25", "    2    30"}, "3.1");
    Simulation.IrriECwSeason = 1.2;
    const auto irrigated = IrrigatedDays(Day1, Day1 + 2);
    EXPECT_TRUE(OldScheduleFormat);
    EXPECT_EQ(irrigated, (std::map<int, double>{{Day1, 25}, {Day1 + 1, 30}}));
    EXPECT_EQ(Simulation.IrriECwSeason, 1.2);
    try {
        Schedule({"    1    25", "    2    30   4.0"}, "3.1");
        IrrigatedDays(Day1, Day1 + 2);
        ADD_FAILURE() << "the salinity was dropped";
    } catch (const rt::InOutError& e) {
        EXPECT_EQ(e.Line(), 10);
        EXPECT_THAT(e.What(), HasSubstr("\"2    30   4.0\" holds more than the 2 numbers of its line"));
    }
}

TEST_F(IrrigationOfDay, MalformedScheduleLinesNameTheFileAndTheLine) {
    IrrigationMode = IrrigationSchedule;
    struct Case {
        std::vector<std::string> events;
        int badLine;
        const char* what;
    };
    const std::vector<Case> cases = {
        {{"    10    abc    0.0"}, 9, "abc"},                         // text for the depth
        {{"    10    40    0.0", "    12"}, 10, "day and its depth"}, // an event without its depth
        {{"    10    40    0.0", "    20    30    x.5"}, 10, "x.5"},
    };
    for (const Case& c : cases) {
        try {
            Schedule(c.events); // refused as the file is chosen, before the run reads it
            IrrigatedDays(Day1, LastCrop);
            ADD_FAILURE() << "accepted line " << c.badLine;
        } catch (const rt::InOutError& e) {
            EXPECT_THAT(e.FileName(), HasSubstr("Test.IRR"));
            EXPECT_EQ(e.Line(), c.badLine);
            EXPECT_THAT(e.What(), HasSubstr(c.what));
        }
    }
    // A rule whose values are not whole numbers.
    IrrigationMode = IrrigationGeneration;
    try {
        Rules(
            1, 2,
            {"       1              7                  30                   0.0", "      10    seven    30"});
        IrrigatedDays(Day1, LastCrop);
        ADD_FAILURE() << "malformed rule accepted";
    } catch (const rt::InOutError& e) {
        EXPECT_EQ(e.Line(), 12);
        EXPECT_THAT(e.What(), HasSubstr("\"seven\" is not a number"));
    }
}

// A line of the table is taken or refused alike by the choice of the file (the header's check), the
// editor's reader and the run: never taken at the choice and refused in the middle of a season, nor run on
// a salinity the line does not hold. The refusal names the file, the line and the text or value.
TEST_F(IrrigationOfDay, EveryReaderTakesOrRefusesALineOfTheTableAlike) {
    struct Case {
        bool rules;
        const char* line;
        const char* refusal; // nullptr: taken
        const char* version = "7.1";
    };
    const Case cases[] = {
        {false, "    10        2x          0.5", "\"2x\" is not a number"},
        {false, "    10        30", "the ECw of the irrigation water (dS/m) is missing"},
        {false, "    10        30          abc", "\"abc\" is not a number"},
        {false, "  10.5        30          0.5",
         "the day of an irrigation event \"10.5\" is not a whole number"},
        {false, "     0        30          0.5", "the day of an irrigation event 0 lies outside 1..50000"},
        {false, "    10       600          0.5", "the irrigation depth (mm) 600 lies outside"},
        {false, "    10        30         51.0", "the ECw of the irrigation water (dS/m) 51 lies outside"},
        {true, "       1             7x                  30                   1.0", "\"7x\" is not a number"},
        {true, "       1              7                  30",
         "the ECw of the irrigation water (dS/m) is missing"},
        {true, "       1              7                  30                   x.5",
         "\"x.5\" is not a number"},
        {true, "       1            7.5                  30                   1.0",
         "\"7.5\" is not a whole number"},
        // A file older than the salinity column: the numbers as its program wrote them.
        {false, "  12.5      44.4", nullptr, "3.1"},
        {true, "       1              7                  30", nullptr, "3.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::vector<std::string> lines = {c.line};
        // The header and the table as the run finds them, without the check of the choice.
        IrrigationMode = c.rules ? IrrigationGeneration : IrrigationSchedule;
        IrriTimeCriterion = 0;
        IrriDepthCriterion = 1;
        std::string head = "irrigation\n   " + std::string(c.version) + "   : version\n   1\n 100\n";
        head += c.rules ? "   2\n   1\n   2\n\nheading\n=====\n" : "   1\n      -9\nheading\n=====\n";
        folder_.Write("DATA/Test.IRR", head + c.line + "\n");
        IrrigationFile = "Test.IRR";
        IrrigationFileFull = folder_.Path("DATA/Test.IRR");
        const int line = c.rules ? 11 : 9;
        const std::function<void()> readers[] = {
            [] { LoadIrrigationHeader(IrrigationFileFull); },
            [&] {
                if (c.rules)
                    LoadIrrigationRules(IrrigationFileFull, 0.0);
                else
                    LoadIrrigationEvents(IrrigationFileFull, 0.0);
            },
            [&] { IrrigatedDays(Day1, LastCrop); },
        };
        const char* names[] = {"the choice", "the editor", "the run"};
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(names[k]);
            if (!c.refusal) {
                EXPECT_NO_THROW(readers[k]());
                continue;
            }
            try {
                readers[k]();
                ADD_FAILURE() << "taken";
            } catch (const rt::InOutError& e) {
                EXPECT_THAT(e.FileName(), HasSubstr("Test.IRR"));
                EXPECT_EQ(e.Line(), line);
                EXPECT_THAT(e.What(), HasSubstr(c.refusal));
            }
        }
        CloseIrrigationSchedule();
    }
}

TEST_F(IrrigationOfDay, MissingIrrigationFileFailsWhenTheRunOpensIt) {
    IrrigationMode = IrrigationSchedule;
    IrrigationFile = NoFileName; // then the unsaved schedule in the program folder, absent here
    EXPECT_THROW(OpenIrrigationSchedule(FirstSim), rt::InOutError);
    folder_.Write("IrriSchedule.Svn",
                  "Irrigation Schedule\n   7.1\n1\n100\n1\n-9\nhead\n===\n   2   35   0.0\n");
    EXPECT_EQ(IrrigatedDays(Day1, Day1 + 3), (std::map<int, double>{{Day1 + 1, 35}}));
}

TEST_F(IrrigationOfDay, FixedIntervalWithFixedDepthIrrigatesEverySeventhDay) {
    IrrigationMode = IrrigationGeneration;
    Rules(1, 2, {"       1              7                  30                   0.0"});
    ASSERT_EQ(IrriTimeCriterion, 0);
    ASSERT_EQ(IrriDepthCriterion, 1);
    const auto irrigated = IrrigatedDays(FirstSim, LastSim);
    std::map<int, double> expected;
    for (int d = Day1 + 6; d <= LastCrop; d += 7)
        expected[d] = 30;
    EXPECT_EQ(irrigated, expected);
    EXPECT_EQ(CurrentIrriRule.LastDay, 51); // one rule: the whole cycle
}

TEST_F(IrrigationOfDay, RulesFollowEachOtherAndTakeTheirWaterSalinity) {
    IrrigationMode = IrrigationGeneration;
    Rules(1, 1,
          {"       1             10                   0                   0.5",
           "      11              5                  10                   1.5",
           "      21              2                 -20                   2.5",
           "      41              3                   5                   3.5"});
    ASSERT_EQ(IrriDepthCriterion, 0);
    Simulation.IrriECwSeason = 0.0;
    DaysSinceIrrigation = 1;
    OpenIrrigationSchedule(FirstSim);
    EXPECT_EQ(Simulation.IrriECwSeason, 0.5);
    EXPECT_EQ(CurrentIrriRule.LastDay, 10);
    struct Step {
        int cropDay, daysSince, time, depth;
        double ecw;
    };
    // Back to field capacity: the engine computes the depth, so no irrigation is decided here.
    for (const Step& s : {Step{1, 1, 0, 0, 0.5}, Step{10, 10, 1, 0, 0.5}, Step{11, 4, 0, 10, 1.5},
                          Step{12, 5, 1, 10, 1.5}, Step{21, 1, 0, -20, 2.5}, Step{51, 3, 1, 5, 3.5}}) {
        DaysSinceIrrigation = s.daysSince;
        GetIrrigationOfDay(Day1 + s.cropDay - 1, false, "0");
        EXPECT_EQ(IrriTimeValue, s.time) << s.cropDay;
        EXPECT_EQ(IrriDepthValue, s.depth) << s.cropDay;
        EXPECT_EQ(DayIrrigation, 0.0) << s.cropDay;
        EXPECT_EQ(Simulation.IrriECwSeason, s.ecw) << s.cropDay;
    }
    // Outside the cycle no rule applies.
    GetIrrigationOfDay(LastCrop + 1, false, "0");
    EXPECT_EQ(IrriTimeValue, -999);
    EXPECT_EQ(IrriDepthValue, -999);

    // A run that starts on day 45 of the cycle passes over the first three rules at once.
    DaysSinceIrrigation = 1;
    OpenIrrigationSchedule(Day1 + 44);
    GetIrrigationOfDay(Day1 + 44, false, "0");
    EXPECT_EQ(IrriDepthValue, 5);
    EXPECT_EQ(Simulation.IrriECwSeason, 3.5);
}

// The rule in force, the rule read ahead with its salinity and the read position in the file are the
// run's state: a snapshot taken mid-cycle replays the rest of the cycle alike, and a reset forgets the file.
TEST_F(IrrigationOfDay, SnapshotAndResetCoverTheRulesAndTheOpenFile) {
    IrrigationMode = IrrigationGeneration;
    Rules(1, 1,
          {"       1             10                   0                   0.5",
           "      11              5                  10                   1.5",
           "      21              2                 -20                   2.5",
           "      41              3                   5                   3.5"});
    Simulation.IrriECwSeason = 0.0;
    OpenIrrigationSchedule(Day1);
    GetIrrigationOfDay(Day1 + 14, false, "0"); // day 15 of the cycle: the second rule, the third held
    const SharedStateSnapshot midCycle;
    auto rest = [] {
        std::vector<std::vector<double>> days;
        for (int cropDay : {16, 25, 45, 51}) {
            GetIrrigationOfDay(Day1 + cropDay - 1, false, "0");
            days.push_back({double(IrriDepthValue), Simulation.IrriECwSeason});
        }
        return days;
    };
    const auto first = rest();
    EXPECT_EQ(first.back(), (std::vector<double>{5, 3.5}));
    midCycle.Restore();
    EXPECT_EQ(Simulation.IrriECwSeason, 1.5);
    EXPECT_EQ(rest(), first);

    midCycle.Restore();
    ResetSharedState();
    Simulation.FirstSimDay = FirstSim;
    Crop.FirstCropDay = Day1;
    Crop.LastCropDay = LastCrop;
    IrrigationMode = IrrigationGeneration;
    // No rule and no file are left: nothing is read ahead of the day.
    GetIrrigationOfDay(Day1 + 44, false, "0");
    EXPECT_EQ(IrriDepthValue, rep_IrriRule{}.DepthValue);
}

TEST_F(IrrigationOfDay, DepletionCriteriaAreHandedToTheBudget) {
    for (int timeCode : {2, 3}) {
        IrrigationMode = IrrigationGeneration;
        Rules(timeCode, 2, {"       1             40                  25                   0.0"});
        DaysSinceIrrigation = 1;
        OpenIrrigationSchedule(Day1);
        GetIrrigationOfDay(Day1 + 3, false, "0");
        EXPECT_EQ(IrriTimeValue, 40);
        EXPECT_EQ(IrriDepthValue, 25);
        EXPECT_EQ(DayIrrigation, 0.0);
        CloseIrrigationSchedule();
    }
}

TEST_F(IrrigationOfDay, MinimumSurfaceWaterLevelNeedsBundsAndAFixedDepth) {
    IrrigationMode = IrrigationGeneration;
    struct Case {
        double bund;
        int depthCode;
        double ponded;
        double expected;
    };
    const std::vector<Case> cases = {
        {0.25, 2, 0.0, 50}, {0.25, 2, 20.0, 50}, {0.25, 2, 20.4, 50}, // ponded water rounded to 20
        {0.25, 2, 20.6, 0}, {0.25, 2, 35.0, 0},  {0.005, 2, 0.0, 0},  // bunds below 1 cm: none
        {0.25, 1, 0.0, 0},                                            // back to field capacity: none
        {0.015, 2, 0.0, 0},                                           // level not below the bunds
    };
    for (const Case& c : cases) {
        Rules(4, c.depthCode, {"       1             20                  50                   0.0"});
        FieldManagement.BundHeight = c.bund;
        SurfaceWater = c.ponded;
        DaysSinceIrrigation = 1;
        OpenIrrigationSchedule(Day1);
        GetIrrigationOfDay(Day1 + 2, false, "0");
        EXPECT_EQ(DayIrrigation, c.expected) << c.bund << " " << c.depthCode << " " << c.ponded;
        EXPECT_EQ(IrriTimeValue, -999);
        CloseIrrigationSchedule();
    }
}

TEST_F(IrrigationOfDay, NetRequirementFillsTheRootZoneUpToTheThreshold) {
    SoilHorizons[0].FC = 30.0;
    SoilHorizons[0].WP = 10.0;
    SoilHorizons[0].GravelVolume = 0.0;
    NrCompartments = 4;
    const double contents[4] = {0.20, 0.28, 0.22, 0.10};
    for (int i = 0; i < 4; ++i) {
        SoilCompartments[i].Thickness = 0.1;
        SoilCompartments[i].HorizonNr = 1;
        SoilCompartments[i].WaterContent = contents[i];
    }
    Crop.PStomataUpper = 0.5;
    ProgramSettings.NetIrriDepletion = 50; // threshold 0.30 - 0.5 x 0.5 x 0.20 = 0.25
    RootingDepth = 0.3;
    double added = 0.0;
    FillRootZoneToThreshold(added);
    EXPECT_NEAR(added, 5.0 + 3.0, 1e-9);
    EXPECT_NEAR(SoilCompartments[0].WaterContent, 0.25, 1e-12);
    EXPECT_EQ(SoilCompartments[1].WaterContent, 0.28);
    EXPECT_NEAR(SoilCompartments[2].WaterContent, 0.25, 1e-12);
    EXPECT_EQ(SoilCompartments[3].WaterContent, 0.10); // below the roots

    // Gravel holds no water: the millimetres added are those the compartments received.
    SoilHorizons[0].GravelVolume = 20.0;
    SoilCompartments[0].WaterContent = 0.20;
    RootingDepth = 0.05;
    FillRootZoneToThreshold(added);
    EXPECT_NEAR(added, 0.05 * 100.0 * 0.8, 1e-9);
    EXPECT_EQ(SoilCompartments[2].WaterContent, 0.25);
}

} // namespace
