#include "engine/EvaluationOutputs.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "results/Evaluation.h"
#include "results/OutputDescriptions.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "support/DataFiles.h"
#include "support/ProgramFolder.h"
#include "support/TextHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const char* const TimeStampStart = "Selvanor 7.1 (August 2023) - Output created on (date) : ";

// Reference date 28 April 2010 (observation day 1), sampled depth 0.40 m.
std::string ObsFile(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& r : rows)
        text += r + "\n";
    return test::FieldDataFile("Field data of the test plot", 0.40, 28, 4, 2010, text);
}

// ---------------------------------------------------------------------------------------------------
// Evaluation data of a run
// ---------------------------------------------------------------------------------------------------
class EvaluationData : public ::testing::Test {
protected:
    test::ProgramFolder folder;
    rt::TextWriter data, info;
    int first = DateToDayNumber(1, 5, 2010);

    void SetUp() override {
        Simulation.FirstSimDay = first;
        Simulation.LastSimDay = first + 9;
        ClimRecord.PeriodStartYear = 2010;
        NrCompartments = 3;
        const double thickness[] = {0.2, 0.3, 0.5}, water[] = {0.30, 0.25, 0.20};
        for (int i = 0; i < 3; ++i) {
            SoilCompartments[i].Thickness = thickness[i];
            SoilCompartments[i].WaterContent = water[i];
        }
        CanopyCover = 0.456;
        SeasonTotals[SeasonSum::Biomass] = 1.234;
    }

    void UseObservations(const std::vector<std::string>& rows) {
        folder.Write("OBS/plot.OBS", ObsFile(rows));
        ObservationsFile = "plot.OBS";
        ObservationsFileFull = ObsPath + "plot.OBS";
    }

    // Runs the evaluation files of run 1 over the days of the simulation period.
    std::vector<std::string> RunDays() {
        OpenEvaluationFiles(1, data, info);
        for (int day = Simulation.FirstSimDay; day <= Simulation.LastSimDay; ++day)
            WriteEvaluationDataLine(day, day - first + 3, 1, data);
        CloseEvaluationFiles(data, info);
        return test::SplitCrLf(folder.Read("SIMUL/EvalData.OUT"));
    }
};

TEST_F(EvaluationData, HeaderAndObservationsPairedWithTheirDays) {
    UseObservations({
        "     2      99.0     9.0         9.000     9.000          999.0      9.0", // before the run: skipped
        "     4      12.0     1.0         1.100     0.100          100.0      5.0", // the run's first day
        "     6      20.0     2.0         1.500    -9.000           -9.0     -9.0",
        "     9      30.0    -9.0        -9.000    -9.000          120.0      4.0",
    });
    std::vector<std::string> lines = RunDays();
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0].rfind(TimeStampStart, 0), 0u);
    EXPECT_EQ(lines[1], "Evaluation of simulation results - Data");
    EXPECT_EQ(lines[2], std::string(85, ' ') + "for soil depth: 0.40 m");
    EXPECT_EQ(lines[3],
              "   Day Month  Year   DAP Stage   CCsim   CCobs   CCstd    Bsim      Bobs      Bstd   SWCsim  "
              "SWCobs   SWstd");
    EXPECT_EQ(lines[4],
              "                                   %       %       %     ton/ha    ton/ha    ton/ha    mm    "
              "   mm      mm");
    // Water down to 0.40 m: 60 mm of the first compartment and two thirds of the 75 mm of the second.
    EXPECT_EQ(lines[5],
              "     1     5  2010     3    1    45.6    12.0     1.0     1.234     1.100     0.100   110.0"
              "   100.0     5.0");
    EXPECT_EQ(lines[6],
              "     2     5  2010     4    1    45.6    -9.0    -9.0     1.234    -9.000    -9.000   110.0"
              "    -9.0    -9.0");
    EXPECT_EQ(lines[7].substr(29),
              "    45.6    20.0     2.0     1.234     1.500    -9.000   110.0    -9.0    -9.0");
    EXPECT_EQ(lines[10].substr(29),
              "    45.6    30.0    -9.0     1.234    -9.000    -9.000   110.0   120.0     4.0");
    EXPECT_EQ(ObsNextLine, -9);
    for (int i : {8, 9, 11, 12, 13, 14})
        EXPECT_NE(lines[i].find("    -9.0    -9.0     1.234    -9.000"), std::string::npos);
}

// Field data not linked to a specific year (dated 1901) are compared with a dated run by their day and
// month, in the run's year, also across the leap day of that year; the statistics then have their pairs.
TEST_F(EvaluationData, FieldDataOfNoYearAreComparedByDayAndMonth) {
    struct Case {
        const char* what;
        int firstDay, refDay, refMonth; // the run's first day; the table's reference date in 1901
        const char* observedDay;        // the day in the table that falls on the run's first day
    };
    const Case cases[] = {
        {"1 May 2010, from 28 April", DateToDayNumber(1, 5, 2010), 28, 4, "4"},
        {"1 March 2012, a leap year, from 1 February", DateToDayNumber(1, 3, 2012), 1, 2, "29"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        first = c.firstDay;
        Simulation.FirstSimDay = first;
        Simulation.LastSimDay = first + 9;
        const int second = std::stoi(c.observedDay) + 5;
        folder.Write(
            "OBS/plot.OBS",
            test::FieldDataFile("Field data of no year", 0.40, c.refDay, c.refMonth, 1901,
                                std::string("  ") + c.observedDay +
                                    "      12.0     1.0         1.100     0.100          100.0      5.0\n"
                                    "  " +
                                    std::to_string(second) +
                                    "      30.0     2.0         1.500     0.100          120.0      4.0\n"));
        ObservationsFile = "plot.OBS";
        ObservationsFileFull = ObsPath + "plot.OBS";
        const std::vector<std::string> lines = RunDays();
        ASSERT_EQ(lines.size(), 15u);
        EXPECT_EQ(lines[5].substr(37, 16), "    12.0     1.0") << lines[5];
        EXPECT_EQ(lines[10].substr(37, 16), "    30.0     2.0") << lines[10];
        const EvaluationStatistics stats = ComputeEvaluationStatistics(EvalCanopyCover, first, first + 9, "");
        EXPECT_EQ(stats.n, 2);
    }
}

// Field data not linked to a year, on a run that crosses 31 December: each observation lies on the day of
// the run that has its day and month, whichever day and month the table counts its days from, also where
// the file's order is not the run's (January to May, then November and December).
TEST_F(EvaluationData, FieldDataOfNoYearKeepEveryObservationOfARunAcrossTheYearEnd) {
    // 15 November, 15 December, 15 January, 15 March and 15 May of the run.
    const int observed[][2] = {{15, 11}, {15, 12}, {15, 1}, {15, 3}, {15, 5}};
    struct Case {
        const char* what;
        int runYear;          // the run lasts 1 November of it - 31 July of the next
        int refDay, refMonth; // the table's day 1, in 1901
    };
    const Case cases[] = {
        {"typical year, day 1 = 1 January", 1901, 1, 1},
        {"typical year, day 1 = 1 November", 1901, 1, 11},
        {"dated run 2010-2011, day 1 = 1 January", 2010, 1, 1},
        {"dated run 2011-2012 over a leap day, day 1 = 1 February", 2011, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        first = DateToDayNumber(1, 11, c.runYear);
        Simulation.FirstSimDay = first;
        Simulation.LastSimDay = DateToDayNumber(31, 7, c.runYear + 1);
        const int day1 = DateToDayNumber(c.refDay, c.refMonth, 1901);
        std::vector<int> dayNrs;
        for (const auto& dm : observed) {
            int t = DateToDayNumber(dm[0], dm[1], 1901);
            if (t < day1) t = DateToDayNumber(dm[0], dm[1], 1902);
            dayNrs.push_back(t - day1 + 1);
        }
        std::sort(dayNrs.begin(), dayNrs.end()); // the order of the file
        std::string rows;
        for (int n : dayNrs)
            rows += rt::FormatInt(n, 6) + "      " + rt::FormatReal(n / 10.0, 4, 1) +
                    "     1.0         1.100     0.100          100.0      5.0\n";
        folder.Write("OBS/plot.OBS",
                     test::FieldDataFile("Field data of no year", 0.40, c.refDay, c.refMonth, 1901, rows));
        ObservationsFile = "plot.OBS";
        ObservationsFileFull = ObsPath + "plot.OBS";
        const std::vector<std::string> lines = RunDays();
        ASSERT_EQ(lines.size(), 5u + static_cast<size_t>(Simulation.LastSimDay - first + 1));
        for (const auto& dm : observed) {
            int year = dm[1] >= 11 ? c.runYear : c.runYear + 1;
            const int dayNr = DateToDayNumber(dm[0], dm[1], year);
            const std::string& line = lines[5 + static_cast<size_t>(dayNr - first)];
            EXPECT_NE(line.substr(37, 8), "    -9.0") << dm[0] << "/" << dm[1] << ": " << line;
        }
        const EvaluationStatistics stats =
            ComputeEvaluationStatistics(EvalCanopyCover, first, Simulation.LastSimDay, "");
        EXPECT_EQ(stats.n, 5);
    }
}

// An observation too wide for its column is written whole and apart from its neighbours, so that the
// evaluation reads the day's numbers back as they were.
// An observation the field data editor refuses (a -99 written for "not measured", a biomass no field
// holds) stops the run before its first day, naming the line and the value: taken, it would enter the
// statistics, which skip only -9.
TEST_F(EvaluationData, AnObservationBeyondTheEditorsLimitsIsRefusedBeforeTheRun) {
    for (const char* line : {"     4      -99.0     1.0     1.000     0.100          100.0      5.0",
                             "     4      12.0     1.0    99999999999     0.100          100.0      5.0"}) {
        SCOPED_TRACE(line);
        UseObservations({line});
        try {
            OpenEvaluationFiles(1, data, info);
            ADD_FAILURE() << "the run took the observation";
        } catch (const rt::InOutError& e) {
            EXPECT_EQ(e.FileName(), ObservationsFileFull);
            EXPECT_EQ(e.Line(), 11);
            EXPECT_THAT(e.What(), testing::HasSubstr("lies outside"));
        }
        info.Close();
    }
}

TEST_F(EvaluationData, EmptyObservationTableAndFrenchHeader) {
    Language = 1;
    UseObservations({});
    std::vector<std::string> lines = RunDays();
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[1], "Evaluation des résultats de la simulation - Données");
    EXPECT_EQ(lines[2], std::string(74, ' ') + "pour la profondeur du sol: 0.40 m");
    EXPECT_EQ(lines[3].rfind("  Jour  Mois Année   DAP Stage   CCsim", 0), 0u);
    EXPECT_EQ(ObsNextLine, -9);
    for (size_t i = 5; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].substr(37, 16), "    -9.0    -9.0") << lines[i];
        EXPECT_EQ(lines[i].substr(63, 20), "    -9.000    -9.000") << lines[i];
        EXPECT_EQ(lines[i].substr(91), "    -9.0    -9.0") << lines[i];
    }
}

TEST_F(EvaluationData, RunInformationWithAndWithoutObservations) {
    // No observation file: no evaluation data, yet a line per run.
    OpenEvaluationFiles(1, data, info);
    WriteEvaluationDataLine(first, 1, 1, data);
    CloseEvaluationFiles(data, info);
    EXPECT_FALSE(folder.Exists("SIMUL/EvalData.OUT"));
    Simulation.FirstSimDay = first + 365;
    Simulation.LastSimDay = first + 400;
    OpenEvaluationFiles(2, data, info);
    CloseEvaluationFiles(data, info);
    EXPECT_EQ(
        test::SplitCrLf(folder.Read("SIMUL/EvalInfo.OUT")),
        (std::vector<std::string>{"  1" + rt::FormatInt(first, 12) + rt::FormatInt(first + 9, 12),
                                  "  2" + rt::FormatInt(first + 365, 12) + rt::FormatInt(first + 400, 12)}));

    // Run 3 of a project of three runs writes its own file; run 1 of it starts the run list again.
    Simulation.IsMultipleRun = true;
    Simulation.RunCount = 3;
    UseObservations({"     4      12.0     1.0         1.100     0.100          100.0      5.0"});
    Simulation.FirstSimDay = first;
    OpenEvaluationFiles(3, data, info);
    CloseEvaluationFiles(data, info);
    EXPECT_TRUE(folder.Exists("SIMUL/EvalData3.OUT"));
    EXPECT_EQ(test::SplitCrLf(folder.Read("SIMUL/EvalInfo.OUT")).size(), 3u);
    OpenEvaluationFiles(1, data, info);
    CloseEvaluationFiles(data, info);
    EXPECT_EQ(test::SplitCrLf(folder.Read("SIMUL/EvalInfo.OUT")).size(), 1u);
}

TEST_F(EvaluationData, ObservationsSurviveClosingAndReopening) {
    UseObservations({"     5      12.0     1.0         1.100     0.100          100.0      5.0",
                     "     6      20.0     2.0         1.500     0.200          101.0      6.0"});
    OpenEvaluationFiles(1, data, info);
    WriteEvaluationDataLine(first, 1, 1, data);
    // The run window's viewers read the files in between.
    CloseEvaluationFiles(data, info);
    ReopenEvaluationFiles(1, data, info);
    WriteEvaluationDataLine(first + 1, 2, 1, data);
    WriteEvaluationDataLine(first + 2, 3, 1, data);
    CloseEvaluationFiles(data, info);
    std::vector<std::string> lines = test::SplitCrLf(folder.Read("SIMUL/EvalData.OUT"));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[6].substr(37, 16), "    12.0     1.0");
    EXPECT_EQ(lines[7].substr(37, 16), "    20.0     2.0");
}

TEST_F(EvaluationData, MalformedObservationFileNamesFileAndLine) {
    struct Case {
        std::string text;
        int line;
    };
    std::string good = ObsFile({});
    const std::vector<Case> cases = {
        {"Plot\n7.1\n     0.40\n    28\n    13\n  2010\n", 5}, // month 13
        {"Plot\n7.1\n     abc\n", 3},                          // depth not a number
        {ObsFile({"     6      12.0     1.0         1.100     0.100    1.0    1.0",
                  "     5      12.0     1.0         1.100     0.100    1.0    1.0"}),
         12}, // days out of order
        {ObsFile({"     4      12.0     1.0         1.100     0.100    1.0    1.0", "x"}),
         12}, // day not a number
        // Days and years no date can have, refused before the run counts on from them.
        {"Plot\n7.1\n     0.40\n    28\n    12\n2147483647\n", 6},
        {ObsFile({"2147483647      12.0     1.0         1.100     0.100    1.0    1.0"}), 11},
    };
    ObservationsFile = "plot.OBS";
    ObservationsFileFull = ObsPath + "plot.OBS";
    for (const Case& c : cases) {
        folder.Write("OBS/plot.OBS", c.text);
        try {
            OpenEvaluationFiles(1, data, info);
            WriteEvaluationDataLine(first, 1, 1, data);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const rt::InOutError& e) {
            EXPECT_NE(e.FileName().find("plot.OBS"), std::string::npos);
            EXPECT_EQ(e.Line(), c.line) << c.text;
        }
        CloseEvaluationFiles(data, info);
    }
    ObservationsFileFull = ObsPath + "missing.OBS";
    EXPECT_THROW(OpenEvaluationFiles(1, data, info), rt::InOutError);
}

TEST_F(EvaluationData, SoilWaterDownToADepth) {
    EXPECT_NEAR(SoilWaterToDepth(0.40), 110.0, 1e-9); // ends inside compartment 2
    EXPECT_NEAR(SoilWaterToDepth(0.50), 135.0, 1e-9); // ends on its bottom
    EXPECT_NEAR(SoilWaterToDepth(0.10), 30.0, 1e-9);  // inside the first
    EXPECT_NEAR(SoilWaterToDepth(2.00), 235.0, 1e-9); // deeper than the profile: all of it
    EXPECT_NEAR(SoilWaterToDepth(0.0), 0.0, 1e-9);
}

// ---------------------------------------------------------------------------------------------------
// Closing the run window: evaluation statistics, transfer and erasing of the work files
// ---------------------------------------------------------------------------------------------------
const std::vector<std::string> DailyNames = {"CompWC.OUT", "CompEC.OUT", "Prof.OUT", "Wabal.OUT",  "Crop.OUT",
                                             "Inet.OUT",   "Salt.OUT",   "Clim.OUT", "Harvest.OUT"};

class Transfer : public ::testing::Test {
protected:
    test::ProgramFolder folder;
    int first = DateToDayNumber(1, 5, 2010);

    void SetUp() override {
        Simulation.FirstSimDay = first;
        Simulation.LastSimDay = first + 1;
        for (const std::string& name : DailyNames)
            folder.Write("SIMUL/" + name, WorkFile(name));
        folder.Write("SIMUL/Run.OUT", WorkFile("Run.OUT"));
        folder.Write("SIMUL/EvalInfo.OUT",
                     "  1" + rt::FormatInt(first, 12) + rt::FormatInt(first + 1, 12) + "\n");
        folder.Write("SIMUL/EvalData.OUT", EvalData(first));
    }

    static std::string WorkFile(const std::string& name) {
        return "stamp of " + name + "\ntitle of " + name + "\n\n** Run number:  1\nline of " + name + "\n";
    }
    static std::string DataLine(int day) {
        int d = 0, m = 0, y = 0;
        DayNumberToDate(day, d, m, y);
        return rt::FormatInt(d, 6) + rt::FormatInt(m, 6) + rt::FormatInt(y, 6) +
               "     1    1    10.0    12.0     1.0     0.100    -9.000    -9.000   100.0    -9.0    -9.0";
    }
    static std::string EvalData(int day) {
        return "stamp\ntitle\n depth\n heads\n units\n" + DataLine(day) + "\n";
    }

    std::string Saved(const std::string& name) const { return "OUTP/Project" + name; }

    // No output work file is left in SIMUL.
    void ExpectNoWorkFiles() const {
        std::vector<std::string> names = DailyNames;
        for (const char* n : {"Run.OUT", "EvalInfo.OUT", "EvalStat.OUT", "EvalData.OUT", "EvalData1.OUT",
                              "EvalData2.OUT", "EvalData3.OUT"})
            names.push_back(n);
        for (const std::string& n : names)
            EXPECT_FALSE(folder.Exists("SIMUL/" + n)) << n;
    }
};

TEST_F(Transfer, AllOutputsKeptWithTheirLegends) {
    FinishOutputFiles(true, 1);
    for (const std::string& name : DailyNames) {
        std::vector<std::string> lines = test::SplitCrLf(folder.Read(Saved(name)));
        ASSERT_GE(lines.size(), 10u) << name;
        EXPECT_EQ(lines[4], "line of " + name);
        EXPECT_EQ(lines[5], "");
        EXPECT_EQ(lines[6], "Legend");
        EXPECT_EQ(lines[7], "");
        EXPECT_EQ(lines[8].substr(0, 15), "DAP          : ") << name;
    }
    std::vector<std::string> run = test::SplitCrLf(folder.Read(Saved("Run.OUT")));
    ASSERT_EQ(run.size(), 5u + 3u + 40u);
    EXPECT_EQ(run[4], "line of Run.OUT");
    EXPECT_EQ(run[6], "Legend");
    EXPECT_EQ(run[8].substr(0, 11), "RunNr      ");

    std::vector<std::string> stat = test::SplitCrLf(folder.Read(Saved("EvalStat.OUT")));
    EXPECT_EQ(stat[1], "Evaluation of simulation results - Statistics");
    EXPECT_EQ(stat[4], "  ASSESSMENT OF CANOPY COVER --------------------------------------");

    std::vector<std::string> data = test::SplitCrLf(folder.Read(Saved("EvalData.OUT")));
    ASSERT_GE(data.size(), 11u);
    EXPECT_EQ(data[0].rfind(TimeStampStart, 0), 0u);
    EXPECT_EQ(data[1], "Evaluation of simulation results - Data");
    EXPECT_EQ(data[2], " depth"); // the run's data without its time stamp and title
    EXPECT_EQ(data[5].substr(0, 18), "     1     5  2010");
    EXPECT_EQ(data[6], "");
    EXPECT_EQ(data[7], "Legend");
    EXPECT_EQ(data[9].substr(0, 15), "DAP          : ");
    ExpectNoWorkFiles();
}

TEST_F(Transfer, OnlySelectedFilesAreCopiedAndEveryWorkFileErased) {
    struct Case {
        const char* what;
        std::vector<int> cleared; // flags, numbered from 1
        std::vector<std::string> saved;
        std::vector<std::string> notSaved;
    };
    const std::vector<Case> cases = {
        {"no daily files", {11}, {"Run.OUT", "EvalData.OUT", "EvalStat.OUT"}, DailyNames},
        {"daily files but not Inet", {9}, {"Wabal.OUT", "Harvest.OUT", "Clim.OUT"}, {"Inet.OUT"}},
        {"no seasonal file", {1}, {"Wabal.OUT"}, {"Run.OUT"}},
        {"statistics without data", {12}, {"EvalStat.OUT"}, {"EvalData.OUT"}},
        {"no evaluation files", {14}, {"Run.OUT"}, {"EvalData.OUT", "EvalStat.OUT"}},
        {"nothing selected", {1, 11, 14}, {}, {"Run.OUT", "Wabal.OUT", "EvalData.OUT", "EvalStat.OUT"}},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder.Path("OUTP"));
        std::filesystem::create_directory(folder.Path("OUTP"));
        SetUp();
        OutputFilesSelected.fill(true);
        for (int f : c.cleared)
            OutputFilesSelected[f - 1] = false;
        FinishOutputFiles(true, 1);
        for (const std::string& n : c.saved)
            EXPECT_TRUE(folder.Exists(Saved(n))) << c.what << ": " << n;
        for (const std::string& n : c.notSaved)
            EXPECT_FALSE(folder.Exists(Saved(n))) << c.what << ": " << n;
        ExpectNoWorkFiles();
    }
}

// A project saved with every file, then run again and saved with a kind unticked: no file of the first save
// stays beside the second as if it came from it, whatever the kind; another project's files stay.
TEST_F(Transfer, ASaveLeavesNoFileOfAnEarlierSaveOfAKindItDoesNotWrite) {
    struct Case {
        const char* what;
        std::vector<int> cleared; // flags, numbered from 1
        std::vector<std::string> gone;
    };
    const std::vector<Case> cases = {
        {"evaluation unticked", {14}, {"EvalData.OUT", "EvalStat.OUT"}},
        {"statistics only", {12}, {"EvalData.OUT"}},
        {"no seasonal file", {1}, {"Run.OUT"}},
        {"no daily files", {11}, DailyNames},
        {"daily files but not Inet and Harvest", {9, 10}, {"Inet.OUT", "Harvest.OUT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder.Path("OUTP"));
        std::filesystem::create_directory(folder.Path("OUTP"));
        folder.Write("OUTP/OtherEvalStat.OUT", "another project's save\n");
        SetUp();
        OutputFilesSelected.fill(true);
        FinishOutputFiles(true, 1);
        for (const std::string& n : c.gone)
            ASSERT_TRUE(folder.Exists(Saved(n))) << n << " of the first save";

        SetUp(); // the project run again
        for (int f : c.cleared)
            OutputFilesSelected[f - 1] = false;
        FinishOutputFiles(true, 1);
        for (const std::string& n : c.gone)
            EXPECT_FALSE(folder.Exists(Saved(n))) << n;
        for (const SavedOutputFile& f : SavedOutputFiles(OutputFilesSelected))
            EXPECT_EQ(folder.Exists(Saved(f.Name)), f.Written) << f.Name;
        EXPECT_TRUE(folder.Exists("OUTP/OtherEvalStat.OUT"));
        ExpectNoWorkFiles();
    }
}

TEST_F(Transfer, EvaluationDataOfAProjectOfThreeRuns) {
    Simulation.IsMultipleRun = true;
    Simulation.RunCount = 3;
    folder.Remove("SIMUL/EvalData.OUT");
    folder.Write("SIMUL/EvalData2.OUT", EvalData(first + 365));
    OutputFilesSelected[12] = false; // no statistics
    FinishOutputFiles(true, 3);
    std::vector<std::string> data = test::SplitCrLf(folder.Read(Saved("EvalData.OUT")));
    const std::vector<std::string> expected = {
        "Evaluation of simulation results - Data",
        "",
        "** Run number:   1",
        "  No field observation file",
        "",
        "",
        "** Run number:   2",
        " depth",
        " heads",
        " units",
        DataLine(first + 365),
        "",
        "** Run number:   3",
        "  No field observation file",
        "",
        "",
        "Legend",
    };
    ASSERT_GE(data.size(), expected.size() + 1);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(data[i + 1], expected[i]) << "line " << i + 2;
    ExpectNoWorkFiles();
}

TEST_F(Transfer, LeavingWithoutKeepingWritesNothing) {
    folder.Write("SIMUL/EvalStat.OUT", "left by an earlier save\n");
    FinishOutputFiles(false, 1);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path("OUTP")));
    ExpectNoWorkFiles();
}

TEST_F(Transfer, AFailedCopyIsReportedAndLosesNothing) {
    // A folder where the saved Wabal.OUT belongs: the copy cannot be put in place.
    std::filesystem::create_directory(folder.Path(Saved("Wabal.OUT")));
    try {
        FinishOutputFiles(true, 1);
        FAIL() << "the failed copy must be reported";
    } catch (const rt::InOutError& e) {
        EXPECT_NE(e.FileName().find("ProjectWabal.OUT"), std::string::npos);
    }
    // The files before it are saved, the failed one and those after it are still in SIMUL.
    EXPECT_TRUE(folder.Exists(Saved("Prof.OUT")));
    EXPECT_FALSE(folder.Exists("SIMUL/Prof.OUT"));
    for (const char* n : {"Wabal.OUT", "Crop.OUT", "Run.OUT", "EvalData.OUT", "EvalInfo.OUT"})
        EXPECT_TRUE(folder.Exists(std::string("SIMUL/") + n)) << n;
    EXPECT_EQ(folder.Read("SIMUL/Wabal.OUT"),
              "stamp of Wabal.OUT\r\ntitle of Wabal.OUT\r\n\r\n** Run number:  1\r\n"
              "line of Wabal.OUT\r\n");

    // A selected file that is missing: the earlier save of that name is kept as it was.
    std::filesystem::remove(folder.Path(Saved("Wabal.OUT")));
    folder.Write(Saved("Crop.OUT"), "saved before\n");
    folder.Remove("SIMUL/Crop.OUT");
    EXPECT_THROW(TransferOutputFiles(1), rt::InOutError);
    EXPECT_EQ(folder.Read(Saved("Crop.OUT")), "saved before\r\n");

    // No output folder at all.
    std::filesystem::remove_all(folder.Path("OUTP"));
    folder.Write("SIMUL/Crop.OUT", WorkFile("Crop.OUT"));
    EXPECT_THROW(TransferOutputFiles(1), rt::InOutError);
    EXPECT_TRUE(folder.Exists("SIMUL/Crop.OUT"));
}

TEST_F(Transfer, CommonNamePartIsAName) {
    OutputFilePrefix = "  Trial 3 ";
    EXPECT_EQ(OutputFileName("Wabal.OUT"), OutputPath + "Trial 3Wabal.OUT");
    for (const char* prefix : {"../x", "sub/x", "..\\x", "..", "/tmp/x"}) {
        OutputFilePrefix = prefix;
        EXPECT_THROW(FinishOutputFiles(true, 1), rt::InOutError) << prefix;
        EXPECT_TRUE(std::filesystem::is_empty(folder.Path("OUTP"))) << prefix;
        EXPECT_TRUE(folder.Exists("SIMUL/Wabal.OUT")) << prefix;
        EXPECT_TRUE(folder.Exists("SIMUL/Run.OUT")) << prefix;
        EXPECT_FALSE(folder.Exists("SIMUL/EvalStat.OUT")) << prefix;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path("xRun.OUT")));
}

} // namespace
