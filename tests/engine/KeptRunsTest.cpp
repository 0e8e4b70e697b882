// A run that keeps the soil water of the run before starts after the last day that run simulated, wherever
// the loader placed either run (a period taken to the crop's maturity, a calendar's onset, a meadow's
// restart searched) and wherever the run moved it (a late germination): no day is simulated by two runs,
// and every run lies within its climate's data. A period the data cannot hold is refused naming the series,
// calendar or not; a crop the simulation ends before its end is said at the run's start.
#include "RunEnvironment.h"

#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Project.h"
#include "core/RunDays.h"
#include "engine/SeasonRunner.h"
#include "project_files/ProjectLoading.h"
#include "results/OutputReaders.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "support/Dates.h"
#include "support/MeadowCrop.h"
#include "support/ProgramFolder.h"
#include "support/TypicalYear.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using test::Day;
using testing::HasSubstr;

const char* const KeepText = "Keep soil water profile of previous run";

using Days = std::map<int, std::vector<int>>; // the days of each run, by its number

// The days each run simulated and what the runs said, as the runner reports them, and the days each run
// wrote in its daily output.
struct DaysOfRuns : RunObserver {
    Days days;
    Days written; // Wabal.OUT
    std::vector<std::string> messages;
    // Each run's simulation period and its climate's data as the run starts on them, after every move.
    struct Loaded {
        int first = 0, last = 0, dataFirst = 0, dataLast = 0;
        bool dated = false;
    };
    std::map<int, Loaded> loaded;
    bool lateGermination = false;
    int run = 1;
    void RunStarted(const SeasonRunner& r) override {
        run = r.RunNumber();
        loaded[run] = {Simulation.FirstSimDay, Simulation.LastSimDay, ClimRecord.PeriodStartDayNumber,
                       ClimRecord.PeriodEndDayNumber, ClimateLinkedToYear()};
    }
    void DayDone(const SeasonRunner&, const rep_DayDone& d) override {
        days[run].push_back(d.DayNr);
        messages.insert(messages.end(), d.Messages.begin(), d.Messages.end());
        lateGermination = lateGermination || d.CalendarShifted;
    }
};

// A calendar that starts the crop on day `onset` of the year.
std::string FixedOnset(int onset) {
    return "fixed onset\n"
           "         7.1  : Selvanor Version (August 2023)\n"
           "         0    : onset fixed\n"
           "        -9    : no window\n"
           "        -9    : no window\n" +
           rt::FormatInt(onset, 10) +
           "    : onset day\n"
           "        -9    : no criterion\n"
           "        -9    : no days\n"
           "        -9    : no occurrences\n";
}

std::string Date(int day) {
    return rt::Trim(DayNumberToText(day));
}

class KeptRuns : public testing::Test {
protected:
    void SetUp() override {
        folder_.CopyResource("DATA");
        runenv::StartProgramIn(folder_.Root());
    }
    void TearDown() override { Language = 0; }

    static runenv::Run OnWageningen(const std::string& crop, int yearNr, int sim1, int sim2, int crop1,
                                    int crop2, bool keep, const char* climate = "Wageningen") {
        runenv::Run r =
            runenv::RunOfFiles(DataPath, climate, crop, "DeepLoam.SOL", yearNr, sim1, sim2, crop1, crop2);
        if (keep) r.files[EntryInitialConditions] = {KeepSWCName, KeepText};
        return r;
    }
    std::string Project(const std::string& name, const std::vector<runenv::Run>& runs) const {
        runenv::WriteProject(DataPath + name, "kept runs " + name, runs);
        return DataPath + name;
    }
    // Loads the project as the main window does and takes every run to its end.
    static DaysOfRuns RunAll(const std::string& project) {
        LoadProjectForRunning(project);
        DaysOfRuns rec;
        SeasonRunner runner(&rec);
        runner.Activate();
        rep_StopPoint all;
        all.RunNrToGo = runner.RunCount();
        runner.Continue(all);
        EXPECT_EQ(runner.RunState(), RunPhase::AllRunsEnded);
        runner.CloseOutputsForViewing();
        for (int run = 1; run <= runner.RunCount(); ++run) {
            const rep_OutputRunBlock block = ReadOutputRunBlock(SimulPath + "Wabal.OUT", run);
            for (size_t i = 0; i < block.Data.size(); ++i) {
                const std::vector<double> v = block.LineValues(i);
                rec.written[run].push_back(DateToDayNumber(static_cast<int>(v[0]), static_cast<int>(v[1]),
                                                           YearOfDailyYear(static_cast<int>(v[2]))));
            }
        }
        runner.Close(false);
        return rec;
    }

    test::ProgramFolder folder_;
};

// The invariant over the days the runs simulated: every run simulates each of its days once, in order,
// within its climate's data; a run that keeps the soil water starts after the last day of the run before.
std::string FaultOfDays(const Days& runs, const std::vector<bool>& keeps, int dataFirst, int dataLast) {
    for (const auto& [run, days] : runs) {
        if (days.empty()) return "run " + std::to_string(run) + " simulates no day";
        for (size_t i = 1; i < days.size(); ++i)
            if (days[i] != days[i - 1] + 1) return "run " + std::to_string(run) + " skips or repeats a day";
        if (days.front() < dataFirst || days.back() > dataLast)
            return "run " + std::to_string(run) + " lies outside the data";
        if (run > 1 && keeps[static_cast<size_t>(run - 1)] && runs.count(run - 1) &&
            days.front() <= runs.at(run - 1).back())
            return "run " + std::to_string(run) + " simulates " + Date(days.front()) + " to " +
                   Date(runs.at(run - 1).back()) + " again";
    }
    return {};
}

TEST_F(KeptRuns, AKeptRunStartsAfterTheDayTheRunBeforeEndsOnOnceLoaded) {
    folder_.Write("DATA/Late.CAL", FixedOnset(237)); // 25 August
    test::WriteTypicalYearClimate(folder_, "Typical");
    struct Case {
        const char* name;
        std::vector<runenv::Run> runs;
        int dataFirst = Day(1, 1, 1992), dataLast = Day(31, 12, 1999);
        bool follows = true; // false: run 2 keeps its own days
    };
    const auto onset = [](int year, const char* climate) {
        const int sep = Day(3, 9, year);
        runenv::Run r = OnWageningen("Generic.CRO", 1, sep, sep + 124, sep, sep + 124, true, climate);
        r.files[EntryCalendar] = {"Late.CAL", DataPath};
        return r;
    };
    // A degree-day crop sown on 1 May whose period, written to the day before the kept run's, the loader
    // takes to its maturity, then a crop kept on its soil water from Month of the year Year2.
    const auto matured = [](int year, int year2, int month, const char* climate) {
        const int may = Day(1, 5, year), end = Day(1, month, year) - 1, end2 = Day(1, month, year2) - 1;
        return std::vector<runenv::Run>{
            OnWageningen("GenericGDD.CRO", 1, may, end, may, end, false, climate),
            OnWageningen("Generic.CRO", 1, end2 + 1, end2 + 125, end2 + 1, end2 + 125, true, climate)};
    };
    ReadCropFile(DataPath + "Generic.CRO");
    test::WriteAsMeadow("Meadow.CRO", "a meadow that regrows from 1 March");
    // Written from 1 January, the meadow's second year starts on its restart searched from 1 March, within
    // a degree-day crop sown in the autumn that the loader takes to its maturity in the spring.
    const int oct93 = Day(1, 10, 1993), dec93 = Day(31, 12, 1993);
    const int typicalFirst = Day(1, 1, 1901), typicalLast = Day(31, 12, 1903);
    const Case cases[] = {
        {"the run before taken to its crop's maturity by the loader", matured(1996, 1996, 9, "Wageningen")},
        {"the kept run moved earlier to its calendar's onset",
         {OnWageningen("Generic.CRO", 1, Day(1, 5, 1992), Day(2, 9, 1992), Day(1, 5, 1992), Day(2, 9, 1992),
                       false),
          onset(1992, "Wageningen")}},
        {"a meadow's second year on the restart searched, within the run before taken to its maturity",
         {OnWageningen("GenericGDD.CRO", 1, oct93, dec93, oct93, dec93, false),
          OnWageningen("Meadow.CRO", 2, dec93 + 1, Day(31, 10, 1994), dec93 + 1, Day(31, 10, 1994), true)}},
        {"on a typical year, the run before taken to its maturity", matured(1901, 1901, 8, "Typical"),
         typicalFirst, typicalLast},
        {"on the second of successive typical years", matured(1902, 1902, 8, "Typical"), typicalFirst,
         typicalLast},
        {"on a typical year, the kept run moved earlier to its calendar's onset",
         {OnWageningen("Generic.CRO", 1, Day(1, 5, 1901), Day(2, 9, 1901), Day(1, 5, 1901), Day(2, 9, 1901),
                       false, "Typical"),
          onset(1901, "Typical")},
         typicalFirst,
         typicalLast},
        // An earlier typical year is the same weather again: the run kept there lies on its own days.
        {"on the typical year before the one of the run before", matured(1902, 1901, 8, "Typical"),
         typicalFirst, typicalLast, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DaysOfRuns rec = RunAll(Project("Kept.PRM", c.runs));
        ASSERT_EQ(rec.written.size(), 2u);
        EXPECT_EQ(rec.written, rec.days) << "the output holds other days than the runs simulated";
        const int end1 = rec.written.at(1).back(), start2 = rec.written.at(2).front();
        EXPECT_EQ(FaultOfDays(rec.written, {false, c.follows}, c.dataFirst, c.dataLast), "");
        const auto told = std::find_if(rec.messages.begin(), rec.messages.end(), [&](const std::string& m) {
            return m.find("Run 2") != std::string::npos && m.find(Date(end1)) != std::string::npos;
        });
        if (!c.follows) {
            EXPECT_EQ(start2, c.runs[1].sim1);
            EXPECT_EQ(told, rec.messages.end()) << *told;
            continue;
        }
        EXPECT_EQ(start2, end1 + 1);
        EXPECT_NE(told, rec.messages.end()) << "the move is not said";
    }
}

// A rain series that ends on 26 December under a simulation to 31 December: the run is refused naming the
// series, whether or not a calendar moves its crop, and never runs on a period cut to the crop's days.
TEST_F(KeptRuns, APeriodTheDataCannotHoldIsRefusedNamingTheSeriesCalendarOrNot) {
    runenv::WriteWeather(DataPath);
    std::vector<std::string> rain;
    for (int i = 0; i < 360; ++i) // to 26 December 2014
        rain.push_back(rt::FormatReal(runenv::RainOfDay(i), 9, 1));
    runenv::WriteSeries(DataPath + "Short.PLU", "rain to 26 December", rain);
    folder_.Write("DATA/April.CAL", FixedOnset(105)); // 15 April
    const int sowing = Day(1, 4, 2014);
    struct Case {
        const char* name;
        const char* calendar;
    };
    for (const Case& c : {Case{"without a calendar", NoFileName}, Case{"on a calendar", "April.CAL"}}) {
        SCOPED_TRACE(c.name);
        runenv::Run r =
            runenv::DefaultRun(DataPath, 1, Day(1, 1, 2014), Day(31, 12, 2014), sowing, sowing + 100);
        r.files[EntryRain] = {"Short.PLU", DataPath};
        if (std::string(c.calendar) != NoFileName) r.files[EntryCalendar] = {c.calendar, DataPath};
        try {
            const DaysOfRuns rec = RunAll(Project("Short.PRO", {r}));
            ADD_FAILURE() << "ran " << Date(rec.days.at(1).front()) << " to " << Date(rec.days.at(1).back());
        } catch (const rt::InOutError& e) {
            EXPECT_THAT(e.FileName(), testing::EndsWith("Short.PLU"));
            EXPECT_THAT(e.What(), HasSubstr("31 December"));
        }
    }
}

// A simulation that ends before its crop does cuts the crop short on its last day: said at the run's start,
// in the language in use, as a cropping end short of maturity is; a simulation that holds the crop's end
// says nothing of it.
TEST_F(KeptRuns, ACropTheSimulationEndsBeforeItsEndIsSaid) {
    const int sowing = Day(1, 4, 1993);
    LoadProjectForRunning(Project(
        "Probe.PRO", {OnWageningen("Generic.CRO", 1, sowing, sowing + 300, sowing, sowing + 300, false)}));
    const int maturity = Crop.LastCropDay;
    ASSERT_LT(maturity, sowing + 300);
    struct Case {
        const char* name;
        int simEnd, cropEnd, language;
        const char* told; // the words that open what the run says, or none
        int end;          // the maturity it names
    };
    const Case cases[] = {
        {"ended 22 days before maturity", maturity - 22, maturity, 0, "The simulation ends on ", maturity},
        {"the same, in French", maturity - 22, maturity, 1, "La simulation se termine le ", maturity},
        {"ended on the crop's maturity", maturity, maturity, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Language = c.language;
        const DaysOfRuns rec = RunAll(Project(
            "Short.PRO", {OnWageningen("Generic.CRO", 1, sowing, c.simEnd, sowing, c.cropEnd, false)}));
        ASSERT_EQ(rec.days.at(1).back(), c.simEnd);
        const auto told = std::find_if(rec.messages.begin(), rec.messages.end(), [&](const std::string& m) {
            return c.told && m.rfind(c.told, 0) == 0;
        });
        if (!c.told) {
            for (const std::string& m : rec.messages)
                EXPECT_THAT(m, testing::Not(HasSubstr(Date(c.simEnd)))) << m;
            continue;
        }
        ASSERT_NE(told, rec.messages.end()) << "nothing said";
        EXPECT_THAT(*told, HasSubstr(Date(c.simEnd)));
        EXPECT_THAT(*told, HasSubstr(Date(c.end)));
        EXPECT_THAT(*told, HasSubstr(std::to_string(c.end - c.simEnd) + " "));
    }
}

// Generated projects of two or three runs on a station, a second station and a typical year (every third
// project on the typical year alone, its runs laid in successive years from 1901), each run keeping the soil
// water of the run before or not, written one after the other: a degree-day crop whose written period the
// loader takes to its maturity, a crop on a calendar whose onset lies before or after its written day, a
// meadow in a later year whose restart is searched, a crop sown into a dry profile that germinates late.
// Every load and every run, on the days each run wrote in its daily output: each run starts on its loaded
// period (after every move) within its climate's data, a run that keeps the soil water starts after the run
// before, and every day of a run is simulated once.
TEST_F(KeptRuns, NoDayIsSimulatedTwiceOverGeneratedProjects) {
    test::WriteClimateFromExample(folder_, "Station", "  1992", 0, 0);
    test::WriteTypicalYearClimate(folder_, "Typical");
    folder_.Write("DATA/Dry.SW0", "a profile at wilting point\n"
                                  "    7.1   : Selvanor Version (August 2023)\n"
                                  "   -9.00  : initial canopy cover\n"
                                  "   -9.000 : biomass\n"
                                  "   -9.00  : initial effective rooting depth\n"
                                  "    0.0   : water layer\n"
                                  "    0.00  : electrical conductivity\n"
                                  "    0     : soil water content specified for specific layers\n"
                                  "    1     : number of layers considered\n"
                                  "\n"
                                  "Thickness layer (m)     Water content (vol%)     ECe(dS/m)\n"
                                  "==============================================================\n"
                                  "         4.00                10.00                  0.00\n");
    ReadCropFile(DataPath + "Generic.CRO");
    test::WriteAsMeadow("Meadow.CRO", "a meadow that regrows from 1 March");
    std::mt19937 rng(119);
    const auto draw = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    int moved = 0, movedOnTypical = 0, refused = 0, late = 0;
    for (int p = 0; p < 36; ++p) {
        std::vector<runenv::Run> runs;
        std::vector<bool> keeps;
        std::string text;
        const bool typical = p % 3 == 2;
        const int firstYear = 1992 + draw(6);
        int next = Day(1, 4, firstYear) + draw(60);
        const int count = 2 + draw(2);
        for (int r = 0; r < count; ++r) {
            const int kind = draw(5); // 0-1 degree-day crop, 2 calendar, 3 meadow, 4 dry sowing
            int climate = draw(6);    // 0-3 the station, 4 the second station, 5 the typical year
            if (typical) climate = 5;
            const bool keep = r > 0 && draw(3) != 0;
            const char* crop = kind <= 1 ? "GenericGDD.CRO" : kind == 3 ? "Meadow.CRO" : "Generic.CRO";
            int first = next, last = next + 60 + draw(80);
            if (kind == 3) { // a year of the meadow from its restart, written a little before or after it
                int d = 0, m = 0, y = 0;
                DayNumberToDate(next, d, m, y);
                first = Day(1, 3, y + 1) - 20 + draw(40);
                last = Day(31, 10, y + 1);
            }
            // Successive typical years lie in 1901, 1902, ... from the project's first year.
            const std::string base = climate == 5 ? "Typical" : climate == 4 ? "Station" : "Wageningen";
            const int yearShift = climate == 5 ? firstYear - 1901 : 0;
            const auto on = [yearShift](int day) { return MovedByYears(day, -yearShift); };
            runenv::Run run = runenv::RunOfFiles(DataPath, base, crop, "DeepLoam.SOL", kind == 3 ? 2 : 1,
                                                 on(first), on(last), on(first), on(last));
            if (keep) run.files[EntryInitialConditions] = {KeepSWCName, KeepText};
            if (kind == 4 && !keep) run.files[EntryInitialConditions] = {"Dry.SW0", DataPath};
            if (kind == 2) {
                const int shift = 5 * (draw(9) - 4);
                int d = 0, m = 0, y = 0;
                DayNumberToDate(on(first), d, m, y);
                const int doy = on(first) - Day(1, 1, y) + 1 + shift;
                const std::string name =
                    "Onset" + std::to_string(shift + 20) + "_" + std::to_string(doy) + ".CAL";
                folder_.Write("DATA/" + name, FixedOnset(doy));
                run.files[EntryCalendar] = {name, DataPath};
            }
            runs.push_back(run);
            keeps.push_back(keep);
            text += "\n  run " + std::to_string(r + 1) + ": " + crop + " on " + base + " " + Date(on(first)) +
                    " " + std::to_string(YearOfDayNumber(on(first))) + " to " + Date(on(last)) +
                    (keep ? " KeepSWC" : "") + (kind == 2 ? " calendar" : "") + (kind == 4 ? " dry" : "");
            next = last + 1 + draw(3) * 5;
        }
        SCOPED_TRACE("project " + std::to_string(p) + text);
        DaysOfRuns rec;
        try {
            rec = RunAll(Project("Generated.PRM", runs));
        } catch (const rt::InOutError& e) {
            // Only a run its files or the data refuse: never a project whose runs the program moved into
            // each other.
            ++refused;
            EXPECT_THAT(e.What(), testing::Not(HasSubstr("shares the season"))) << e.What();
            continue;
        }
        ASSERT_EQ(rec.written.size(), runs.size());
        EXPECT_EQ(rec.written, rec.days) << "the output holds other days than the runs simulated";
        // A typical year's days and a station's do not compare: a run on one after a run on the other
        // shares no day with it.
        std::vector<bool> compared = keeps;
        for (size_t r = 1; r < runs.size(); ++r)
            compared[r] = keeps[r] && rec.loaded.at(static_cast<int>(r)).dated ==
                                          rec.loaded.at(static_cast<int>(r) + 1).dated;
        EXPECT_EQ(FaultOfDays(rec.written, compared, Day(1, 1, 1901), Day(31, 12, 1999)), "");
        for (const auto& [r, l] : rec.loaded) {
            SCOPED_TRACE("run " + std::to_string(r));
            const std::vector<int>& written = rec.written.at(r);
            ASSERT_FALSE(written.empty());
            EXPECT_EQ(written.front(), l.first);
            if (l.dated) {
                EXPECT_GE(l.first, l.dataFirst);
                EXPECT_LE(l.last, l.dataLast);
                EXPECT_LE(written.back(), l.dataLast);
            }
            if (r > 1 && compared[static_cast<size_t>(r - 1)])
                EXPECT_GT(l.first, rec.written.at(r - 1).back()) << "starts within the run before";
        }
        const int movedHere = static_cast<int>(
            std::count_if(rec.messages.begin(), rec.messages.end(), [](const std::string& m) {
                return m.find("So that no day is simulated twice") != std::string::npos;
            }));
        moved += movedHere;
        movedOnTypical += typical ? movedHere : 0;
        late += rec.lateGermination ? 1 : 0;
    }
    // The generated projects show the moves they were drawn for.
    EXPECT_GT(moved, 0) << "no run was moved past the run before";
    EXPECT_GT(movedOnTypical, 0) << "no run on a typical year was moved past the run before";
    EXPECT_GT(late, 0) << "no crop germinated late";
    EXPECT_LT(refused, 36 / 3) << "most generated projects were refused: they show little";
}

} // namespace
