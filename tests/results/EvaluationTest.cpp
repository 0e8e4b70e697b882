/*
 * These tests lay evaluation data files and run lists as text in a program folder, run the
 * statistics over them, and compare the numbers, pairs and report lines that come back. The
 * numeric tests go through the fixture's helper, which writes a data file and asks for one
 * variable's statistics over a given period. The report tests call the writer, which gets no
 * period as an argument, so the shared Simulation state and the files must be set up before the
 * call. The report file must also exist by then, because each call appends to it.
 */
#include "results/Evaluation.h"
#include "EvaluationDataFile.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "support/ProgramFolder.h"
#include "support/TextHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Counts UTF-8 characters, not bytes: continuation bytes have the bit pattern 10xxxxxx and are
// skipped. An accented "é" takes two bytes but counts once, which keeps column checks right for
// French text.
int Characters(const std::string& s) {
    int count = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

using Day = test::EvaluationDay;

// Marks a value as not observed in the tables below. The statistics use the same -9 for a result
// that cannot be computed.
constexpr double N = -9.0;

// Canopy cover observed on days 1, 3 and 5 (10, 20, 30 % against 12, 18, 33 % simulated), biomass on day 3
// only, soil water never.
const std::vector<Day> SixDays = {
    {12.0, 10.0, 1.5, 0.100, N, N, 200.0, N, N},         {15.0, N, N, 0.200, N, N, 199.0, N, N},
    {18.0, 20.0, 2.0, 0.300, 0.350, 0.050, 198.0, N, N}, {22.0, N, N, 0.400, N, N, 197.0, N, N},
    {33.0, 30.0, N, 0.500, N, N, 196.0, N, N},           {35.0, N, N, 0.600, N, N, 195.0, N, N}};

class Evaluation : public ::testing::Test {
protected:
    test::ProgramFolder folder;
    // Day number of 1 May 2010, the day of the first data line in most tests.
    int first = DateToDayNumber(1, 5, 2010);

    // The period includes both ends, so first to first + 5 covers the six lines of SixDays. Tests
    // with another number of days that call the report writer move LastSimDay themselves.
    void SetUp() override {
        Simulation.FirstSimDay = first;
        Simulation.LastSimDay = first + 5;
    }

    struct Stats {
        int n = 0;
        double obs = 0, sim = 0, r = 0, rmse = 0, nrmse = 0, ef = 0, d = 0;
        std::vector<EvaluationPair> pairs;
    };
    // Writes the days as a data file and evaluates exactly that many days, whatever
    // Simulation.LastSimDay says. The run text is trimmed for the file name only ("  2" gives
    // EvalData2.OUT) and passed on with its padding.
    Stats Compute(int kind, const std::vector<Day>& days, const std::string& runText = "") {
        folder.Write("SIMUL/EvalData" + rt::Trim(runText) + ".OUT",
                     test::EvaluationDataFile(Simulation.FirstSimDay, days));
        const EvaluationStatistics e =
            ComputeEvaluationStatistics(kind, Simulation.FirstSimDay,
                                        Simulation.FirstSimDay + static_cast<int>(days.size()) - 1, runText);
        // The values are matched to Stats by position. Seven neighbours are doubles, so a swapped
        // pair would still compile.
        return {e.n, e.AverageObserved, e.AverageSimulated, e.r, e.RMSE, e.NRMSE, e.EF, e.d, e.Pairs};
    }
};

// The observed mean is 20 and the simulated mean 63 / 3 = 21. The errors 2, -2 and 3 give Sdd = 4
// + 4 + 9 = 17. Sw adds both distances from the observed mean before squaring: 18² + 2² + 23² =
// 324 + 4 + 529 = 857.
TEST_F(Evaluation, StatisticsOfAWorkedExample) {
    Stats s = Compute(EvalCanopyCover, SixDays);
    ASSERT_EQ(s.n, 3);
    EXPECT_DOUBLE_EQ(s.obs, 20.0);
    EXPECT_DOUBLE_EQ(s.sim, 21.0);
    // Sxy 210, Sxx 200, Syy 234, Sdd 17, Sw 857.
    EXPECT_NEAR(s.r, 210.0 / std::sqrt(200.0 * 234.0), 1e-12);
    EXPECT_NEAR(s.rmse, std::sqrt(17.0 / 3.0), 1e-12);
    EXPECT_NEAR(s.nrmse, std::sqrt(17.0 / 3.0) / 20.0 * 100.0, 1e-12);
    EXPECT_NEAR(s.ef, 1.0 - 17.0 / 200.0, 1e-12);
    EXPECT_NEAR(s.d, 1.0 - 17.0 / 857.0, 1e-12);
    // Pairs hold observed days only, so index 1 is day 3 of the file, not day 2.
    EXPECT_EQ(s.pairs[1].Day, 3);
    EXPECT_EQ(s.pairs[1].Month, 5);
    EXPECT_EQ(s.pairs[1].Year, 2010);
    EXPECT_DOUBLE_EQ(s.pairs[1].StDev, 2.0);
    // Day 5 has an observation without a standard deviation. The pair is still valid and keeps the
    // -9.
    EXPECT_DOUBLE_EQ(s.pairs[2].StDev, -9.0);
}

TEST_F(Evaluation, StatisticsAtTheirLimits) {
    // Identical values that differ from day to day.
    Stats same = Compute(EvalSoilWater, {{100, 100, 5, 0, N, N, 100, 100, 5},
                                         {0, N, N, 0, N, N, 120, 120, 5},
                                         {0, N, N, 0, N, N, 90, 90, 5}});
    EXPECT_EQ(same.n, 3);
    EXPECT_DOUBLE_EQ(same.r, 1.0);
    EXPECT_DOUBLE_EQ(same.rmse, 0.0);
    EXPECT_DOUBLE_EQ(same.ef, 1.0);
    EXPECT_DOUBLE_EQ(same.d, 1.0);

    // Simulated values all equal: no correlation, the other statistics computed.
    Stats flat = Compute(EvalBiomass, {{0, N, N, 2.0, 1.0, N, 0, N, N}, {0, N, N, 2.0, 3.0, N, 0, N, N}});
    // r divides by the spread of the simulated values, which is zero here. The errors are 1 and
    // -1, so RMSE is 1, and Sdd equals the observed spread of 2, which makes EF 0.
    EXPECT_DOUBLE_EQ(flat.r, -9.0);
    EXPECT_DOUBLE_EQ(flat.rmse, 1.0);
    EXPECT_DOUBLE_EQ(flat.ef, 0.0);
    EXPECT_DOUBLE_EQ(flat.d, 0.0); // Sw = Sdd = 2

    // Observed zeros only: no normalised RMSE.
    Stats zeros = Compute(EvalCanopyCover, {{5, 0, N, 0, N, N, 0, N, N}, {7, 0, N, 0, N, N, 0, N, N}});
    // An observed 0 counts as an observation, but NRMSE divides by the observed mean and EF by the
    // observed spread, and both are zero. RMSE needs neither and is still computed.
    EXPECT_DOUBLE_EQ(zeros.nrmse, -9.0);
    EXPECT_DOUBLE_EQ(zeros.ef, -9.0);
    EXPECT_NEAR(zeros.rmse, std::sqrt((25.0 + 49.0) / 2.0), 1e-12);

    // One observation day: every statistic -9.
    Stats one = Compute(EvalBiomass, SixDays);
    // The single pair is counted, yet even the averages stay at -9. Two pairs are enough, as the
    // flat case above shows.
    EXPECT_EQ(one.n, 1);
    for (double v : {one.obs, one.sim, one.r, one.rmse, one.nrmse, one.ef, one.d})
        EXPECT_DOUBLE_EQ(v, -9.0);
}

TEST_F(Evaluation, PairsOfAPeriodAreEveryObservedDayPastAHundred) {
    // The days past the hundredth miss by 10.5 where the others miss by 0.5: the statistics take them.
    std::vector<Day> days;
    // Day i simulates i, so the last day observes 119 + 10.5 = 129.5. Stopping at a hundred pairs
    // would give an RMSE of 0.5 instead of about 4.3.
    for (int i = 0; i < 120; ++i)
        days.push_back({double(i), double(i) + (i < 100 ? 0.5 : 10.5), N, 0, N, N, 0, N, N});
    Stats s = Compute(EvalCanopyCover, days);
    EXPECT_EQ(s.n, 120);
    EXPECT_DOUBLE_EQ(s.pairs.back().Observed, 129.5);
    EXPECT_NEAR(s.rmse, std::sqrt((100 * 0.25 + 20 * 110.25) / 120.0), 1e-12);

    // A period that starts later skips the lines before it and ends where asked.
    std::vector<EvaluationPair> pairs;
    int n = 0;
    double obs = 0, sim = 0;
    // Reads the file that Compute left behind. Ten lines are skipped, then days 10 to 14 are taken
    // with observations 10.5 to 14.5, whose mean is 12.5.
    ReadEvaluationPairs(EvalCanopyCover, first + 10, first + 14, "", pairs, n, obs, sim);
    ASSERT_EQ(n, 5);
    EXPECT_DOUBLE_EQ(pairs.front().Simulated, 10.0);
    EXPECT_DOUBLE_EQ(obs, 12.5);
}

TEST_F(Evaluation, MalformedDataLineNamesFileAndLine) {
    // The added line has its date and day count but no stage or values.
    folder.Write("SIMUL/EvalData.OUT",
                 test::EvaluationDataFile(first, SixDays) + "    7     5  2010     7\n");
    // The period has to reach the seventh day, or reading could end before the short line.
    Simulation.LastSimDay = first + 6;
    std::vector<EvaluationPair> pairs;
    int n = 0;
    double obs = 0, sim = 0;
    try {
        ReadEvaluationPairs(EvalSoilWater, first, first + 6, "", pairs, n, obs, sim);
        FAIL() << "a short line must be refused";
    } catch (const rt::InOutError& e) {
        EXPECT_NE(e.FileName().find("EvalData.OUT"), std::string::npos);
        // The five header lines count too: 5 + 6 good lines puts the short one at 12.
        EXPECT_EQ(e.Line(), 12);
    }
}

TEST_F(Evaluation, StatisticsBlockOfASingleRun) {
    folder.Write("SIMUL/EvalData.OUT", test::EvaluationDataFile(first, SixDays));
    // The existing line must survive at the top of the result, which shows that the block is
    // appended.
    folder.Write("SIMUL/EvalStat.OUT", "Header\n");
    WriteEvaluationStatistics("");
    const std::string ruler = "  ----------------------------------------------------------------";
    // The canopy figures are those of the worked example, rounded for print. Biomass has one pair
    // and soil water none, so both get the short block.
    const std::vector<std::string> expected = {
        "Header",
        "",
        "  ASSESSMENT OF CANOPY COVER --------------------------------------",
        "              --------- Canopy Cover (%) ---------",
        "    Nr        Observed    +/- St Dev     Simulated    Date",
        ruler,
        "     1          10.0           1.5          12.0       1 May 2010",
        "     2          20.0           2.0          18.0       3 May 2010",
        "     3          30.0          -9.0          33.0       5 May 2010",
        "",
        "  Valid observations/simulations sets (n) ....... :     3",
        "  Average of observed Canopy Cover .............. :    20.0   %",
        "  Average of simulated Canopy Cover ............. :    21.0   %",
        "",
        "  Pearson Correlation Coefficient (r) ........... :     0.97",
        "  Root mean square error (RMSE) ................. :     2.4   % CC",
        "  Normalized root mean square error  CV(RMSE).... :    11.9   %",
        "  Nash-Sutcliffe model efficiency coefficient (EF):     0.92",
        "  Willmotts index of agreement (d) .............. :     0.98",
        ruler,
        "",
        "",
        "  ASSESSMENT OF BIOMASS PRODUCTION --------------------------------",
        "  No statistic analysis (insufficient data)",
        ruler,
        "",
        "",
        "  ASSESSMENT OF SOIL WATER CONTENT --------------------------------",
        "  No statistic analysis (insufficient data)",
        ruler,
        "",
    };
    EXPECT_EQ(test::SplitCrLf(folder.Read("SIMUL/EvalStat.OUT")), expected);
}

TEST_F(Evaluation, BiomassBlockInFrench) {
    Language = 1;
    std::vector<Day> days = {{0, N, N, 1.0, 1.2, 0.1, 0, N, N}, {0, N, N, 2.0, 1.9, N, 0, N, N}};
    // Only two days are written, so the period is shortened to match.
    Simulation.LastSimDay = first + 1;
    folder.Write("SIMUL/EvalData.OUT", test::EvaluationDataFile(first, days));
    folder.Write("SIMUL/EvalStat.OUT", "");
    WriteEvaluationStatistics("");
    std::vector<std::string> lines = test::SplitCrLf(folder.Read("SIMUL/EvalStat.OUT"));
    ASSERT_GE(lines.size(), 20u);
    EXPECT_EQ(lines[1], "  EVALUATION DE LA COUVERTURE VEGETALE ----------------------------");
    EXPECT_EQ(lines[2], "  Aucune analyse statistique (données insuffisantes)");
    EXPECT_EQ(lines[6], "  EVALUATION DE LA PRODUCTION DE BIOMASSE -------------------------");
    EXPECT_EQ(lines[7], "              ------- Biomasse (tonne/ha) --------");
    EXPECT_EQ(lines[10], "     1           1.200         0.100         1.000       1 May 2010");
    EXPECT_EQ(lines[14], "  Moyenne de la production de biomasse observée ....... :     1.550   tonne/ha");
    EXPECT_EQ(lines[15], "  Moyenne de la production de biomasse simulée ........ :     1.500   tonne/ha");
    // Every French label has its colon in the 57th character.
    for (int i : {13, 14, 15, 17, 18, 19, 20, 21}) {
        // Cuts the label just after its first colon, so its length in characters is the colon's
        // column. Index 16 is left out of the list because it is the blank line between averages
        // and coefficients.
        std::string label = lines[i].substr(0, lines[i].find(": ") + 1);
        EXPECT_EQ(Characters(label), 57) << lines[i];
    }
}

TEST_F(Evaluation, BlocksOfTheRunsOfAProject) {
    // Three runs are announced, but the list below names only runs 1 and 2, and only run 2 gets a
    // data file. Runs 1 and 3 must therefore report missing observations without stopping the
    // others.
    Simulation.IsMultipleRun = true;
    Simulation.RunCount = 3;
    int first2 = DateToDayNumber(1, 5, 2011);
    // The shared state holds run 1 while run 2 starts a year later.
    folder.Write("SIMUL/EvalInfo.OUT", rt::FormatInt(1, 3) + rt::FormatInt(first, 12) +
                                           rt::FormatInt(first + 5, 12) + "\n" + rt::FormatInt(2, 3) +
                                           rt::FormatInt(first2, 12) + rt::FormatInt(first2 + 5, 12) + "\n");
    folder.Write("SIMUL/EvalData2.OUT", test::EvaluationDataFile(first2, SixDays));
    folder.Write("SIMUL/EvalStat.OUT", "");

    EXPECT_EQ(EvaluationDataFirstDay("  2"), first2);
    EXPECT_EQ(EvaluationDataFirstDay("  3"), first); // not in the run list
    EXPECT_EQ(EvaluationDataFirstDay(""), first);

    // Each call appends its block, so the order of the runs is the order in the file.
    for (int r = 1; r <= 3; ++r)
        WriteEvaluationStatistics(rt::FormatInt(r, 3));
    std::vector<std::string> lines = test::SplitCrLf(folder.Read("SIMUL/EvalStat.OUT"));
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "** Run number:  1");
    EXPECT_EQ(lines[2], "  No field observation file");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "** Run number:  2");
    // Run 2 reads its own file from its own first day: all three canopy pairs.
    EXPECT_EQ(lines[12], "     3          30.0          -9.0          33.0       5 May 2011");
    // Counted from the end, so the check does not depend on the length of run 2's block.
    EXPECT_EQ(lines[lines.size() - 2], "** Run number:  3");
    EXPECT_EQ(lines.back(), "  No field observation file");
}

TEST_F(Evaluation, MissingFilesOfTheStatistics) {
    // "EvalStat.OUT" is created by the run module first; appending to nothing is an error.
    folder.Write("SIMUL/EvalData.OUT", test::EvaluationDataFile(first, SixDays));
    EXPECT_THROW(WriteEvaluationStatistics(""), rt::InOutError);
    // A project with several runs needs the list of runs.
    Simulation.IsMultipleRun = true;
    Simulation.RunCount = 2;
    // With the report file now present, the error can only come from the absent run list. A
    // missing data file alone gives a message, as in the project test above.
    folder.Write("SIMUL/EvalStat.OUT", "");
    EXPECT_THROW(WriteEvaluationStatistics("  1"), rt::InOutError);
}

} // namespace
