// The periods of the runs of a project under revision without its window: the example's station (1992 to
// 1999), a copy of it as a second station, and runs of the generic crop (125 days) sown on 1 May.
#include "project_files/RunPeriods.h"

#include "project_files/RunCalendar.h"

#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "runtime/Numbers.h"
#include "support/ProgramFolder.h"
#include "support/TypicalYear.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class RunPeriodsTest : public testing::Test {
protected:
    test::ProgramFolder folder;

    void SetUp() override {
        folder.CopyResource("DATA");
        SetProgramFolders(folder.Root());
        LoadInitialSettings();
        Language = 0;
        // A second station: its own climate file over the same series.
        folder.Write("DATA/Other.CLI", folder.Read("DATA/Wageningen.CLI"));
        UseClimate("Wageningen.CLI");
    }

    static void UseClimate(const std::string& Name) {
        ClimFile = Name;
        ClimFileFull = DataPath + Name;
        LoadProjectClimate();
    }

    static int May1(int Year) { return DateToDayNumber(1, 5, Year); }

    // A season of the generic crop sown on 1 May of Year, simulated from From days before sowing to
    // After days after its harvest.
    static RunDayNumbers Season(int Year, int From = 0, int After = 0) {
        const int sown = May1(Year);
        return {1, sown - From, sown + 124 + After, sown, sown + 124};
    }

    static HeldRunFiles Files(const std::string& Climate = "Wageningen.CLI") {
        return {"Generic.CRO", DataPath + "Generic.CRO", NoFileName, DataPath + Climate};
    }

    // The window showing the generic crop sown on 1 May 1992 over NrRuns runs, the files it opened with.
    static RunPeriods::Shown Generic(int NrRuns) {
        RunPeriods::Shown s;
        s.NrRuns = NrRuns;
        s.FirstCropDay = May1(1992);
        s.OnsetDay = 1;
        s.OnsetMonth = 5;
        s.TypedYear = 1992;
        ReadCropFileHeader(DataPath + "Generic.CRO", s.Crop);
        s.CropFile = "Generic.CRO";
        s.CropFileFull = DataPath + "Generic.CRO";
        return s;
    }

    static RunPeriods::Opened OpenedOnStation() {
        return {DataPath + "Wageningen.CLI", NoFileName, DataPath + "Generic.CRO"};
    }

    // The presenter opened on Runs with their climates, as the window opens it.
    static RunPeriods Open(const std::vector<RunDayNumbers>& Runs, const std::vector<HeldRunFiles>& Files) {
        RunPeriods p;
        p.TakeClimates(RunPeriods::ClimatesOfRuns(Files, ClimFileFull), ClimateInUse());
        p.Open(Runs, Files, OpenedOnStation());
        p.FindWhetherRunsDiffer(Generic(static_cast<int>(Runs.size())));
        return p;
    }
};

// How the next runs started as the project was written is the choice the window opens on.
TEST_F(RunPeriodsTest, TheNextRunsOpenOnTheChoiceTheProjectWasWrittenWith) {
    const RunDayNumbers run1 = Season(1992, 10, 30);
    struct Case {
        const char* name;
        RunDayNumbers run2;
        NextRunStart next;
        int dayShown;
    };
    RunDayNumbers linked = Season(1993);
    linked.FirstSimDay = run1.LastSimDay + 1;
    const Case cases[] = {
        {"linked to the end of run 1", linked, NextRunStart::Link, May1(1993)},
        {"on its growing period", Season(1993), NextRunStart::Growth, May1(1993)},
        {"on a date before sowing", Season(1993, 31), NextRunStart::Date, May1(1993) - 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunPeriods p = Open({run1, c.run2}, {Files(), Files()});
        EXPECT_EQ(p.NextStartAtOpening(), c.next);
        EXPECT_EQ(p.NextRunsDayAtOpening(), c.dayShown);
    }
    EXPECT_EQ(Open({run1}, {Files()}).NextStartAtOpening(), NextRunStart::Growth);
}

// One crop laid over the station's years: asked for as many runs as a new dated climate takes, the runs are
// cut to the seasons the data hold, and the question before saving says so in either language. The same
// number of runs asks nothing of them.
TEST_F(RunPeriodsTest, RunsCutToTheClimateAreSaidBeforeTheyAreSaved) {
    RunPeriods p = Open({Season(1992), Season(1993), Season(1994)}, {Files(), Files(), Files()});
    RunPeriods::Shown s = Generic(3);
    EXPECT_EQ(p.RunCountChange(s, 3), "");
    UseClimate("Other.CLI");
    s.NrRuns = p.RunsOnNewClimate(s, false);
    EXPECT_EQ(s.NrRuns, 120);
    int asked = 0;
    ASSERT_EQ(p.WorkOutGrowingPeriods(s, asked), "");
    EXPECT_EQ(asked, 120);
    ASSERT_EQ(p.Growing().size(), 8u);
    EXPECT_EQ(p.Growing().back().FirstDay, May1(1999));
    p.NoteRunsFound(asked, s.NrRuns);
    s.NrRuns = 8;
    EXPECT_EQ(p.RunCountChange(s, 3),
              "The project will have 8 runs instead of 3: the climate holds 8 complete growing periods.");
    Language = 1;
    EXPECT_EQ(p.RunCountChange(s, 3),
              "Le projet aura 8 simulations au lieu de 3: le climat contient 8 périodes de croissance "
              "complètes.");
}

// A stand's lifetime that gives fewer runs than typed keeps them and says why; a climate chosen next forgets
// the number typed.
TEST_F(RunPeriodsTest, ANumberTypedThatTheStandsLifetimeDoesNotTakeIsSaidUntilAClimateIsChosen) {
    RunPeriods p = Open({Season(1992), Season(1993), Season(1994)}, {Files(), Files(), Files()});
    RunPeriods::Shown s = Generic(3);
    s.Lifetime = 3;
    p.NoteRunsFound(3, 5); // 5 typed, the stand's lifetime gave 3
    p.SetRunsTyped(5);
    EXPECT_TRUE(p.TypedRunsNotTaken(3));
    EXPECT_EQ(p.RunCountChange(s, 3),
              "The project keeps 3 runs, not the 5 typed: the stand lives 3 years and run 1 is its year 1.");
    UseClimate("Other.CLI");
    EXPECT_EQ(p.RunsOnNewClimate(s, false), 120);
    EXPECT_FALSE(p.TypedRunsNotTaken(3));
    EXPECT_EQ(p.RunCountChange(s, 3), "");
}

// Without a climate a project has one run, on a climate without years the runs shown stay, and runs of their
// own stay as many on any climate that has one.
TEST_F(RunPeriodsTest, AClimateChosenGivesTheRunsItCanHold) {
    RunPeriods p = Open({Season(1992), Season(1993)}, {Files(), Files()});
    RunPeriods::Shown s = Generic(2);
    EXPECT_EQ(p.RunsOnNewClimate(s, true), 2);
    s.SingleRun = true;
    EXPECT_EQ(p.RunsOnNewClimate(s, false), 2);
    s.SingleRun = false;
    ClimFile = ClimFileFull = NoFileName;
    LoadProjectClimate();
    EXPECT_EQ(p.RunsOnNewClimate(s, true), 1);
    EXPECT_EQ(p.RunsOnNewClimate(s, false), 1);
}

// Linked runs on one climate start each the day after the run before ends, and are saved so; a run on
// another climate than the run before keeps its own start (the soil water it keeps waits over the gap).
TEST_F(RunPeriodsTest, LinkedRunsFollowTheRunBeforeOnlyOnItsClimate) {
    struct Case {
        const char* name;
        const char* run2Climate;
        bool follows;
    };
    const Case cases[] = {{"one station", "Wageningen.CLI", true},
                          {"two stations in turn", "Other.CLI", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<RunDayNumbers> held = {Season(1992, 0, 20), Season(1994), Season(1995)};
        RunPeriods p = Open(held, {Files(), Files(c.run2Climate), Files()});
        EXPECT_EQ(p.RunsOnOwnClimates(), !c.follows);
        EXPECT_EQ(p.OnOtherClimate(1), !c.follows);
        EXPECT_FALSE(p.OnOtherClimate(2));
        const RunPeriods::Shown s = Generic(3);
        SimulationChoices link;
        link.Next = NextRunStart::Link;
        p.Chosen().NextStart = true;
        p.LaySimulationPeriods(s, link);
        const std::vector<RunDayNumbers> saved = p.HeldDayNumbers(s);
        ASSERT_EQ(saved.size(), 3u);
        EXPECT_EQ(saved[0], held[0]);
        for (size_t r = 1; r < 3; ++r) {
            SCOPED_TRACE("run " + std::to_string(r + 1));
            EXPECT_EQ(saved[r].FirstCropDay, held[r].FirstCropDay);
            EXPECT_EQ(saved[r].LastSimDay, held[r].LastSimDay);
            EXPECT_EQ(saved[r].FirstSimDay, c.follows ? saved[r - 1].LastSimDay + 1 : held[r].FirstSimDay);
        }
        EXPECT_EQ(p.OrderProblem(s), "");
        const std::vector<RunClimate> climates = p.ClimatesToWrite(s, 4);
        ASSERT_EQ(climates.size(), 4u);
        EXPECT_TRUE(SameClimateFile(climates[1].FileFull, DataPath + c.run2Climate));
        EXPECT_TRUE(SameClimateFile(climates[3].FileFull, DataPath + "Wageningen.CLI"))
            << "a run added lies on the climate in use";
    }
}

// The choice for the next runs over runs on two stations and a typical year: each run starts where the choice
// asks, on a date after the run before and after every earlier run on its own climate, no more than a year
// before its sowing; where it cannot (a link across climates; a date after a run before that ends after the
// run's crop starts, on another climate; a date after an earlier run on its own climate that ends after the
// run's crop starts) the run keeps its start, or its link, and is reported with its climate, the run it
// cannot start after, that run's end and the crop's first day. With their growing periods every run starts on
// its sowing.
TEST_F(RunPeriodsTest, TheNextRunsChoiceReportsEveryRunItDoesNotStart) {
    test::WriteTypicalYearClimate(folder, "MeanYear");
    const RunDayNumbers typical = {1, DateToDayNumber(1, 4, 1901), DateToDayNumber(1, 5, 1901) + 124,
                                   DateToDayNumber(1, 5, 1901), DateToDayNumber(1, 5, 1901) + 124};
    const int june92 = DateToDayNumber(1, 6, 1992);
    const RunDayNumbers sameSeason = {1, DateToDayNumber(1, 4, 1992), june92 + 124, june92, june92 + 124};
    const std::vector<RunDayNumbers> yearByYear = {Season(1992), Season(1993, 30), Season(1994, 30),
                                                   Season(1995, 30)};
    const std::vector<HeldRunFiles> twoStations = {Files(), Files("Other.CLI"), Files(), Files("Other.CLI")};
    // A crop on the station from 15 October 1992, linked to a run on the second station that ends before it,
    // after run 1 on the station with a fallow to 1 December 1992.
    const int oct92 = DateToDayNumber(15, 10, 1992), sep92 = DateToDayNumber(30, 9, 1992);
    const RunDayNumbers secondStation = {1, DateToDayNumber(1, 4, 1992), sep92, june92, june92 + 100};
    const RunDayNumbers linkedOverRun1 = {1, sep92 + 1, oct92 + 124, oct92, oct92 + 124};
    // A run on a station whose records begin on 1 January 1993, linked to run 1 on the example's station,
    // which was written with a fallow to 31 March 1993 and now ends at its harvest.
    test::WriteStationFrom1993(folder, "Late");
    const RunDayNumbers fallowOverWinter = Season(1992, 0, 210);
    RunDayNumbers linkedOnLate = Season(1993);
    linkedOnLate.FirstSimDay = fallowOverWinter.LastSimDay + 1;
    const int linked = -1, sown = -2, kept = -3; // the start each run is expected on, or a date
    struct NotReached {
        size_t run;
        int after = -1; // the run it cannot start after: -1, the run before
        NextStartNotTaken::Stays how = NextStartNotTaken::Stays::Kept;
    };
    struct Case {
        const char* name;
        std::vector<RunDayNumbers> runs;
        std::vector<HeldRunFiles> files;
        NextRunStart next;
        std::vector<NotReached> notStarted;
        std::vector<int> starts;        // of runs 2 on
        bool run1EndsAtHarvest = false; // run 1's end chosen as well
    };
    const Case cases[] = {
        {"one station, linked",
         yearByYear,
         {Files(), Files(), Files(), Files()},
         NextRunStart::Link,
         {},
         {linked, linked, linked}},
        {"two stations year by year, linked",
         yearByYear,
         twoStations,
         NextRunStart::Link,
         {{1}, {2}, {3}},
         {kept, kept, kept}},
        {"two stations year by year, on 1 March",
         yearByYear,
         twoStations,
         NextRunStart::Date,
         {},
         {DateToDayNumber(1, 3, 1993), DateToDayNumber(1, 3, 1994), DateToDayNumber(1, 3, 1995)}},
        {"two stations year by year, with their growing periods",
         yearByYear,
         twoStations,
         NextRunStart::Growth,
         {},
         {sown, sown, sown}},
        {"a station, a typical year, the station, linked",
         {Season(1992), typical, Season(1993, 30)},
         {Files(), Files("MeanYear.CLI"), Files()},
         NextRunStart::Link,
         {{1}, {2}},
         {kept, kept}},
        {"a second station in the same season, on 1 March",
         {Season(1992), sameSeason, Season(1993, 30)},
         {Files(), Files("Other.CLI"), Files()},
         NextRunStart::Date,
         {{1}},
         {kept, DateToDayNumber(1, 3, 1993)}},
        {"a second station in the same season, with their growing periods",
         {Season(1992), sameSeason, Season(1993, 30)},
         {Files(), Files("Other.CLI"), Files()},
         NextRunStart::Growth,
         {},
         {sown, sown}},
        {"the station's seasons, then a typical year, on 1 March",
         {Season(1992), Season(1993, 30), typical},
         {Files(), Files(), Files("MeanYear.CLI")},
         NextRunStart::Date,
         {{2}},
         {DateToDayNumber(1, 3, 1993), kept}},
        // After a typical year's run, a station run starts after the station's run before it, not from the
        // station's first day over that run's days.
        {"a station, a typical year, the station, on 1 March",
         {Season(1992), typical, Season(1993, 30)},
         {Files(), Files("MeanYear.CLI"), Files()},
         NextRunStart::Date,
         {{1}},
         {kept, DateToDayNumber(1, 3, 1993)}},
        {"a station, a typical year, the station three years on, on 1 March",
         {Season(1992), typical, Season(1995, 30)},
         {Files(), Files("MeanYear.CLI"), Files()},
         NextRunStart::Date,
         {{1}},
         {kept, DateToDayNumber(1, 3, 1995)}},
        {"a station, a typical year, the station in the same season, on 1 March",
         {Season(1992), typical, sameSeason},
         {Files(), Files("MeanYear.CLI"), Files()},
         NextRunStart::Date,
         {{1}, {2, 0}},
         {kept, kept}},
        {"a run linked to a second station's run, over run 1's fallow on its station, on 1 March",
         {Season(1992, 0, 90), secondStation, linkedOverRun1},
         {Files(), Files("Other.CLI"), Files()},
         NextRunStart::Date,
         {{1}, {2, 0, NextStartNotTaken::Stays::Linked}},
         {kept, linked}},
        {"a run linked to run 1 on a station whose records begin after run 1 now ends, linked",
         {fallowOverWinter, linkedOnLate, Season(1994, 30)},
         {Files(), Files("Late.CLI"), Files()},
         NextRunStart::Link,
         {{1, -1, NextStartNotTaken::Stays::ClimateStart}, {2}},
         {DateToDayNumber(1, 1, 1993), kept},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunPeriods p = Open(c.runs, c.files);
        const RunPeriods::Shown s = Generic(static_cast<int>(c.runs.size()));
        SimulationChoices choices;
        choices.Next = c.next;
        choices.NextDay = 1;
        choices.NextMonth = 3;
        p.LaySimulationPeriods(s, choices);
        EXPECT_TRUE(p.NextStartNotTakenRuns().empty()) << "nothing chosen for the next runs";
        p.Chosen().NextStart = true;
        p.Chosen().Run1End = c.run1EndsAtHarvest;
        p.LaySimulationPeriods(s, choices);
        const std::vector<RunDayNumbers> saved = p.HeldDayNumbers(s);
        ASSERT_EQ(saved.size(), c.runs.size());
        for (size_t r = 1; r < saved.size(); ++r) {
            SCOPED_TRACE("run " + std::to_string(r + 1));
            const int start = c.starts[r - 1];
            EXPECT_EQ(saved[r].FirstSimDay, start == linked ? saved[r - 1].LastSimDay + 1
                                            : start == sown ? c.runs[r].FirstCropDay
                                            : start == kept ? c.runs[r].FirstSimDay
                                                            : start);
            EXPECT_EQ(saved[r].LastSimDay, c.runs[r].LastSimDay);
        }
        const std::vector<NextStartNotTaken>& reported = p.NextStartNotTakenRuns();
        EXPECT_EQ(reported.size(), c.notStarted.size());
        for (size_t k = 0; k < std::min(reported.size(), c.notStarted.size()); ++k) {
            const size_t r = c.notStarted[k].run;
            const size_t after =
                c.notStarted[k].after < 0 ? r - 1 : static_cast<size_t>(c.notStarted[k].after);
            SCOPED_TRACE("run " + std::to_string(r + 1) + " reported");
            EXPECT_EQ(reported[k].Run, r);
            EXPECT_EQ(reported[k].Over.value_or(r - 1), after);
            EXPECT_EQ(reported[k].How, c.notStarted[k].how);
            EXPECT_TRUE(SameClimateFile(reported[k].Climate.FileFull, c.files[r].ClimateFileFull));
            EXPECT_TRUE(SameClimateFile(reported[k].ClimateBefore.FileFull, c.files[after].ClimateFileFull));
            EXPECT_EQ(reported[k].RunBeforeEnds, saved[after].LastSimDay);
            EXPECT_EQ(reported[k].CropStarts, c.runs[r].FirstCropDay);
            EXPECT_EQ(reported[k].Start, saved[r].FirstSimDay);
            // What the run is told it starts on is what it starts on.
            switch (reported[k].How) {
            case NextStartNotTaken::Stays::Kept:
                EXPECT_EQ(saved[r].FirstSimDay, c.runs[r].FirstSimDay) << "it keeps its start";
                break;
            case NextStartNotTaken::Stays::Linked:
                EXPECT_EQ(saved[r].FirstSimDay, saved[r - 1].LastSimDay + 1) << "it stays linked";
                break;
            case NextStartNotTaken::Stays::WithItsCrop:
                EXPECT_EQ(saved[r].FirstSimDay, saved[r].FirstCropDay) << "it starts with its crop";
                break;
            case NextStartNotTaken::Stays::ClimateStart:
                EXPECT_EQ(saved[r].FirstSimDay, reported[k].Climate.FirstDay) << "on its climate's first day";
                EXPECT_GT(reported[k].Climate.FirstDay, saved[r - 1].LastSimDay + 1);
                break;
            case NextStartNotTaken::Stays::BeforeItsCrop:
                EXPECT_LT(saved[r].FirstSimDay, saved[r].FirstCropDay) << "before its crop";
                EXPECT_NE(saved[r].FirstSimDay, c.runs[r].FirstSimDay) << "moved with it";
                break;
            }
        }
        EXPECT_EQ(p.NextStartNotTakenText().empty(), reported.empty());
    }

    // Told in the user's language, a line for each run, each date as the run's own climate gives it.
    RunPeriods p = Open({Season(1992), Season(1993, 30), typical}, {Files(), Files(), Files("MeanYear.CLI")});
    SimulationChoices onDate;
    onDate.Next = NextRunStart::Date;
    onDate.NextMonth = 3;
    p.Chosen().NextStart = true;
    p.LaySimulationPeriods(Generic(3), onDate);
    EXPECT_EQ(
        p.NextStartNotTakenText(),
        "The date chosen for the next runs does not reach every run:\rRun 3 lies on a climate not linked to "
        "a specific year (MeanYear.CLI) whose days come before the end of run 2 (Wageningen.CLI, 2 "
        "September 1993), so it cannot start after it: it keeps its start (1 April).");
    Language = 1;
    EXPECT_EQ(
        p.NextStartNotTakenText(),
        "La date choisie pour les simulations suivantes n'atteint pas toutes les simulations :\rLa "
        "simulation 3 est sur un climat non lié à une année spécifique (MeanYear.CLI) dont les jours "
        "viennent avant la fin de la simulation 2 (Wageningen.CLI, 2 Septembre 1993) : elle ne peut pas "
        "commencer après elle et garde son début (1 Avril).");

    // A run an earlier run on its own climate stands over, linked to the run before as it was written: the
    // link it stays on is told.
    RunPeriods over =
        Open({Season(1992, 0, 90), secondStation, linkedOverRun1}, {Files(), Files("Other.CLI"), Files()});
    over.Chosen().NextStart = true;
    over.LaySimulationPeriods(Generic(3), onDate);
    EXPECT_EQ(
        over.NextStartNotTakenText(),
        "La date choisie pour les simulations suivantes n'atteint pas toutes les simulations :\rLa "
        "culture de la simulation 2 (Other.CLI) commence le 1 Juin 1992, avant la fin de la simulation 1 "
        "(Wageningen.CLI, 1 Décembre 1992) : elle ne peut pas commencer après elle et garde son début (1 "
        "Avril 1992).\rLa culture de la simulation 3 (Wageningen.CLI) commence le 15 Octobre 1992, avant "
        "la fin de la simulation 1 sur le même climat (1 Décembre 1992) : elle ne peut pas commencer "
        "après celle-ci sans en simuler les jours une seconde fois et reste liée à la fin de la "
        "simulation 2 : elle commence le 1 Octobre 1992.");
    Language = 0;
    EXPECT_EQ(
        over.NextStartNotTakenText(),
        "The date chosen for the next runs does not reach every run:\rThe crop of run 2 (Other.CLI) "
        "starts on 1 June 1992, before run 1 (Wageningen.CLI) ends (1 December 1992), so it cannot start "
        "after it: it keeps its start (1 April 1992).\rThe crop of run 3 (Wageningen.CLI) starts on 15 "
        "October 1992, before run 1 on the same climate ends (1 December 1992), so it cannot start after "
        "that run without simulating its days twice: it stays linked to the end of run 2 and starts on 1 "
        "October 1992.");

    // A run linked across climates to run 1, which now ends before the run's climate's records begin: it
    // starts on their first day, and is told so (not that it keeps its start of 1 April 1993).
    RunPeriods late =
        Open({fallowOverWinter, linkedOnLate, Season(1994, 30)}, {Files(), Files("Late.CLI"), Files()});
    SimulationChoices link;
    link.Next = NextRunStart::Link;
    late.Chosen().NextStart = late.Chosen().Run1End = true;
    late.LaySimulationPeriods(Generic(3), link);
    const std::string told[2] = {
        "\rRun 2 (Late.CLI) lies on another climate than run 1 (Wageningen.CLI), so it cannot start the day "
        "after run 1 ends (2 September 1992): it stays linked to run 1, which now ends before its climate's "
        "records begin, and starts on their first day (1 January 1993).\r",
        "\rLa simulation 2 (Late.CLI) est sur un autre climat que la simulation 1 (Wageningen.CLI) : elle ne "
        "peut pas commencer le jour après la fin de la simulation 1 (2 Septembre 1992) et reste liée à la "
        "simulation 1, qui finit maintenant avant le début des données de son climat : elle commence à leur "
        "premier jour (1 Janvier 1993).\r"};
    for (int language : {0, 1}) {
        Language = language;
        EXPECT_THAT(late.NextStartNotTakenText(), testing::HasSubstr(told[language]));
    }
    Language = 0;

    // The crop year stepped on a rotation of two stations, then linked: each run on another climate than the
    // run before keeps a start of its own, which moved with its crop (a month before sowing in the crop's new
    // year, stepped on or back), and is told so (not that it keeps the start it had).
    struct Stepped {
        int firstYear, daysBefore, typedYear;
        NextStartNotTaken::Stays how;
        const char* said[2]; // of run 2, in English and in French
    };
    const Stepped steps[] = {
        {1992,
         0,
         1993,
         NextStartNotTaken::Stays::WithItsCrop,
         {"after run 1 ends (2 September 1993): it starts with its crop (1 May 1994).\r",
          "(2 Septembre 1993) et commence avec sa culture (1 Mai 1994).\r"}},
        {1992,
         30,
         1993,
         NextStartNotTaken::Stays::BeforeItsCrop,
         {"after run 1 ends (2 September 1993): it keeps its start before its crop, which moved, and starts "
          "on 1 April 1994.\r",
          "(2 Septembre 1993) et garde son début avant sa culture, qui a bougé : elle commence le 1 Avril "
          "1994.\r"}},
        {1993,
         30,
         1992,
         NextStartNotTaken::Stays::BeforeItsCrop,
         {"after run 1 ends (2 September 1992): it keeps its start before its crop, which moved, and starts "
          "on "
          "1 April 1993.\r",
          "(2 Septembre 1992) et garde son début avant sa culture, qui a bougé : elle commence le 1 Avril "
          "1993.\r"}},
    };
    for (const Stepped& step : steps) {
        SCOPED_TRACE("crop year " + std::to_string(step.typedYear));
        std::vector<RunDayNumbers> runs;
        for (int y = step.firstYear; y < step.firstYear + 4; ++y)
            runs.push_back(Season(y, step.daysBefore));
        RunPeriods stepped = Open(runs, twoStations);
        RunPeriods::Shown s = Generic(4);
        s.FirstCropDay = May1(step.typedYear);
        s.TypedYear = step.typedYear;
        int asked = 0;
        ASSERT_EQ(stepped.WorkOutGrowingPeriods(s, asked), "");
        stepped.Chosen().NextStart = true;
        stepped.LaySimulationPeriods(s, link);
        const std::vector<RunDayNumbers> saved = stepped.HeldDayNumbers(s);
        ASSERT_EQ(stepped.NextStartNotTakenRuns().size(), 3u);
        for (const NextStartNotTaken& r : stepped.NextStartNotTakenRuns()) {
            SCOPED_TRACE("run " + std::to_string(r.Run + 1));
            EXPECT_EQ(saved[r.Run].FirstCropDay, May1(step.typedYear + static_cast<int>(r.Run)));
            EXPECT_EQ(r.Start, saved[r.Run].FirstSimDay);
            EXPECT_NE(r.Start, runs[r.Run].FirstSimDay) << "the start moved";
            EXPECT_EQ(r.Start, saved[r.Run].FirstCropDay - step.daysBefore);
            EXPECT_EQ(r.How, step.how);
        }
        for (int language : {0, 1}) {
            Language = language;
            EXPECT_THAT(stepped.NextStartNotTakenText(), testing::HasSubstr(step.said[language]));
        }
        Language = 0;
    }
}

// Runs added after the runs held, on another climate than the last run held: on a date for the next runs the
// first starts after the run before and after the runs held on its climate, as a run held there would; to be
// linked, it starts with its crop and is named with the run before.
TEST_F(RunPeriodsTest, RunsAddedOnAnotherClimateThanTheLastRunTakeTheNextRunsChoice) {
    RunPeriods p = Open({Season(1992), Season(1993, 30)}, {Files(), Files("Other.CLI")});
    const RunPeriods::Shown s = Generic(4);
    int asked = 0;
    ASSERT_EQ(p.WorkOutGrowingPeriods(s, asked), "");
    ASSERT_EQ(p.Growing().size(), 4u);
    ASSERT_EQ(p.Growing()[2].FirstDay, May1(1994));
    const std::vector<RunClimate> climates = p.ClimatesToWrite(s, 4);
    ASSERT_TRUE(SameClimateFile(climates[2].FileFull, DataPath + "Wageningen.CLI"));
    p.Chosen().NextStart = true;
    SimulationChoices choices;
    choices.Next = NextRunStart::Date;
    choices.NextDay = 1;
    choices.NextMonth = 3;
    p.LaySimulationPeriods(s, choices);
    ASSERT_EQ(p.Sim().size(), 4u);
    EXPECT_EQ(p.Sim()[2].FirstDay, DateToDayNumber(1, 3, 1994));
    EXPECT_EQ(p.Sim()[3].FirstDay, DateToDayNumber(1, 3, 1995));
    EXPECT_TRUE(p.NextStartNotTakenRuns().empty());

    choices.Next = NextRunStart::Link;
    p.LaySimulationPeriods(s, choices);
    EXPECT_EQ(p.Sim()[2].FirstDay, May1(1994));
    EXPECT_EQ(p.Sim()[3].FirstDay, p.Sim()[2].LastDay + 1);
    ASSERT_EQ(p.NextStartNotTakenRuns().size(), 2u);
    EXPECT_EQ(p.NextStartNotTakenRuns()[1].Run, 2u);
    EXPECT_EQ(p.NextStartNotTakenRuns()[1].How, NextStartNotTaken::Stays::WithItsCrop);
    EXPECT_THAT(
        p.NextStartNotTakenText(),
        testing::EndsWith("\rRun 3 (Wageningen.CLI) lies on another climate than run 2 (Other.CLI), so "
                          "it cannot start the day after run 2 ends (2 September 1993): it starts with "
                          "its crop (1 May 1994)."));
}

// A climate chosen for every run takes the runs off their own climates.
TEST_F(RunPeriodsTest, AClimateChosenForEveryRunIsEveryRunsClimate) {
    RunPeriods p = Open({Season(1992), Season(1994)}, {Files(), Files("Other.CLI")});
    ASSERT_TRUE(p.RunsOnOwnClimates());
    EXPECT_FALSE(p.ClimateExchanged());
    UseClimate("Other.CLI");
    EXPECT_TRUE(p.ClimateExchanged());
    EXPECT_FALSE(p.RunsOnOwnClimates());
    for (const HeldRun& r : p.HeldRuns(2))
        EXPECT_TRUE(SameClimateFile(r.Climate.FileFull, DataPath + "Other.CLI"));
}

// What leaving asks about: a file or the number of runs changed, or the soil water kept turned in a project
// of several runs; the periods held are compared apart.
TEST_F(RunPeriodsTest, AChangeOfFilesCountOrKeptSoilWaterIsAChange) {
    const RunPeriods p = Open({Season(1992), Season(1993)}, {Files(), Files()});
    const RunPeriods::Shown s = Generic(2);
    EXPECT_FALSE(p.FilesOrCountChanged(s, 2, false));
    EXPECT_TRUE(p.FilesOrCountChanged(s, 3, false));
    EXPECT_TRUE(p.FilesOrCountChanged(s, 2, true));
    RunPeriods::Shown single = s;
    single.SingleRun = true;
    EXPECT_FALSE(p.FilesOrCountChanged(single, 2, true));
    RunPeriods::Shown crop = s;
    crop.CropFileFull = DataPath + "GenericGDD.CRO";
    EXPECT_TRUE(p.FilesOrCountChanged(crop, 2, false));
    RunPeriods::Shown calendar = s;
    calendar.CalendarFileFull = DataPath + "Onset.CAL";
    EXPECT_TRUE(p.FilesOrCountChanged(calendar, 2, false));
    EXPECT_EQ(p.HeldDayNumbers(s), (std::vector<RunDayNumbers>{Season(1992), Season(1993)}));
}

// Run 1's end on the period page: the end of its growing period, or the date a fallow takes it to.
TEST_F(RunPeriodsTest, Run1sEndIsItsGrowingPeriodsOrTheDateItKeepsApart) {
    EXPECT_EQ(Open({Season(1992)}, {Files()}).Run1EndText(1), " End of growing period");
    EXPECT_EQ(Open({Season(1992, 0, 20)}, {Files()}).Run1EndText(1),
              " " + rt::Trim(DayNumberToText(May1(1992) + 144)));
    EXPECT_EQ(Open({Season(1992, 0, 20)}, {Files()}).Run1EndText(0), " End of growing period");
}

// Run 1's sowing on a climate just chosen: runs of their own keep it where the data hold it; one crop laid
// over the runs starts on the first onset the climate holds. Back on the climate the window opened with,
// run 1 is where it was written, its runs as many as the project had, whatever the design.
TEST_F(RunPeriodsTest, Run1sSowingOnANewClimateKeepsItsYearOnlyForRunsOfTheirOwn) {
    RunDayNumbers later = Season(1994);
    later.FirstCropDay = later.FirstSimDay = DateToDayNumber(15, 5, 1994);
    later.LastCropDay = later.LastSimDay = later.FirstCropDay + 124;
    const RunPeriods own = Open({Season(1993), later}, {Files(), Files()});
    const RunPeriods composed = Open({Season(1992), Season(1993)}, {Files(), Files()});
    RunPeriods::Shown s = Generic(2);
    s.FirstCropDay = May1(1994); // run 1's sowing moved on a typical year in between
    RunPeriods back = Open({Season(1995), Season(1996), Season(1997)}, {Files(), Files(), Files()});
    EXPECT_EQ(back.Run1SowingOnNewClimate(s), May1(1995));
    EXPECT_EQ(back.RunsOnNewClimate(s, false), 3);
    EXPECT_EQ(back.Run1SimulationOnNewClimate(), (RunPeriod{May1(1995), May1(1995) + 124, 1}));
    UseClimate("Other.CLI");
    EXPECT_EQ(back.Run1SowingOnNewClimate(s), May1(1994));
    EXPECT_EQ(back.Run1SimulationOnNewClimate(), std::nullopt);
    s.FirstCropDay = May1(1993); // run 1's sowing moved on before the climate was chosen
    EXPECT_EQ(own.Run1SowingOnNewClimate(s), May1(1993));
    EXPECT_EQ(composed.Run1SowingOnNewClimate(s), May1(1992));
    // Past the data: run 1 goes back to the year it was written in, which the data hold (a station chosen
    // again after a typical year took run 1 to 1901); written outside them, to the first year they hold.
    s.FirstCropDay = DateToDayNumber(1, 5, 2001);
    EXPECT_EQ(own.Run1SowingOnNewClimate(s), May1(1993));
    RunDayNumbers of1901 = Season(1992);
    for (int* day : {&of1901.FirstSimDay, &of1901.LastSimDay, &of1901.FirstCropDay, &of1901.LastCropDay})
        *day -= May1(1992) - May1(1901);
    UseClimate("Wageningen.CLI");
    const RunPeriods writtenOff = Open({of1901, later}, {Files(), Files()});
    UseClimate("Other.CLI");
    EXPECT_EQ(writtenOff.Run1SowingOnNewClimate(s), May1(1992));
}

// Dates chosen for run 1's simulation and the next runs' start: held to the climate's days and the crop on
// a station; on a typical year, with no year to type, laid in the crop's year.
TEST_F(RunPeriodsTest, DatesChosenForTheSimulationAreHeldToTheClimateAndTheCrop) {
    const RunPeriod crop{May1(1992), May1(1992) + 124, 1};
    // Dated: a start before the data is their first day, an end before maturity is maturity, an end past
    // the data is their last day.
    EXPECT_EQ(RunPeriods::Run1StartOnDate(1, 4, 1992, crop), DateToDayNumber(1, 4, 1992));
    EXPECT_EQ(RunPeriods::Run1StartOnDate(1, 4, 1990, crop), DateToDayNumber(1, 1, 1992));
    EXPECT_EQ(RunPeriods::Run1StartOnDate(31, 4, 1992, crop), DateToDayNumber(30, 4, 1992));
    EXPECT_EQ(RunPeriods::Run1EndOnDate(1, 11, 1992, crop), DateToDayNumber(1, 11, 1992));
    EXPECT_EQ(RunPeriods::Run1EndOnDate(1, 6, 1992, crop), crop.LastDay);
    EXPECT_EQ(RunPeriods::Run1EndOnDate(1, 6, 2001, crop), DateToDayNumber(31, 12, 1999));
    EXPECT_EQ(RunPeriods::NextRunsStartOnDate(DateToDayNumber(1, 9, 1992), crop.FirstDay),
              DateToDayNumber(1, 9, 1992));

    test::WriteTypicalYearClimate(folder, "MeanYear");
    UseClimate("MeanYear.CLI");
    const RunPeriod typical{DateToDayNumber(1, 5, 1903), DateToDayNumber(1, 5, 1903) + 124, 1};
    EXPECT_EQ(RunPeriods::Run1StartOnDate(1, 4, 1901, typical), DateToDayNumber(1, 4, 1903));
    EXPECT_EQ(RunPeriods::Run1StartOnDate(1, 6, 1901, typical), typical.FirstDay) << "never after sowing";
    EXPECT_EQ(RunPeriods::Run1EndOnDate(1, 11, 1901, typical), DateToDayNumber(1, 11, 1903));
    EXPECT_EQ(RunPeriods::Run1EndOnDate(1, 6, 1901, typical), typical.LastDay);
    EXPECT_EQ(RunPeriods::NextRunsStartOnDate(DateToDayNumber(1, 9, 1901), DateToDayNumber(1, 5, 1901)),
              DateToDayNumber(1, 5, 1901));
    EXPECT_EQ(RunPeriods::NextRunsStartOnDate(DateToDayNumber(1, 3, 1901), DateToDayNumber(1, 5, 1901)),
              DateToDayNumber(1, 3, 1901));
    // Runs of their own (a rotation with a winter crop) are each held to their own sowing: the date stays.
    EXPECT_EQ(RunPeriods::NextRunsStartOnDate(DateToDayNumber(1, 9, 1901), DateToDayNumber(1, 5, 1901), true),
              DateToDayNumber(1, 9, 1901));
}

} // namespace
