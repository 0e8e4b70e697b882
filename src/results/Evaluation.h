#pragma once
// Statistical evaluation of simulated against observed canopy cover, biomass and soil water. A run with a
// field observation file leaves, in the SIMUL folder, one evaluation data file per run ("EvalData.OUT" for
// a single run, "EvalData1.OUT", "EvalData2.OUT" ... for the runs of a project with several runs) with one
// line per simulated day, and "EvalInfo.OUT" with the period of every run. This module reads the pairs of
// one variable from such a file, computes the statistics of agreement and writes a run's statistics block
// into "EvalStat.OUT". Window-less.
#include <string>
#include <vector>

// One observation day with its simulated value.
struct EvaluationPair {
    double Observed = 0.0;
    double StDev = -9.0; // -9 when not given
    double Simulated = 0.0;
    int Day = 0;
    int Month = 0;
    int Year = 0; // as written in the data file; 1901 or less is not linked to a specific year
};

// Variable kinds.
inline constexpr int EvalCanopyCover = 0; // %
inline constexpr int EvalBiomass = 1;     // ton/ha
inline constexpr int EvalSoilWater = 2;   // mm

// SIMUL "EvalData" + RunText trimmed + ".OUT".
std::string EvaluationDataFileName(const std::string& RunText);

// The first day (day number) of the evaluation data file of a run: the run's line of "EvalInfo.OUT" for a
// run text that holds a run number, else (or when that line is missing) the first day of the simulation.
int EvaluationDataFirstDay(const std::string& RunText);

// The simulated values of one variable for every day FirstDay..LastDay (day numbers) of the run's evaluation
// data file, in day order. A missing file, or a day without its line or its value, raises rt::InOutError
// naming the file.
std::vector<double> ReadSimulatedOfDays(int Kind, int FirstDay, int LastDay, const std::string& RunText);

// The pairs of one variable for the days FirstDay..LastDay (day numbers) of the run's evaluation data file:
// days whose observed value rounds to -9 give no pair; every other day gives one. The averages stay
// 0 without pairs. A missing or malformed file raises rt::InOutError naming it.
void ReadEvaluationPairs(int Kind, int FirstDay, int LastDay, const std::string& RunText,
                         std::vector<EvaluationPair>& Pairs, int& n, double& AverageObserved,
                         double& AverageSimulated);

// The pairs as above and the statistics of agreement: Pearson's r, RMSE, the normalised RMSE (%), the
// Nash-Sutcliffe efficiency EF and Willmott's d. With fewer than 2 pairs the averages and every statistic
// are -9.0; a zero denominator gives -9.0 for that statistic alone. The -9.0 is what the statistics file
// writes; a formed EF may be near it too (below -8.5 whenever the simulation misses by more than three times
// the spread of the observations), so whether a statistic was formed is kept beside its value.
struct EvaluationStatistics {
    int n = 0;
    double AverageObserved = 0.0, AverageSimulated = 0.0;
    double r = 0.0, RMSE = 0.0, NRMSE = 0.0, EF = 0.0, d = 0.0;
    std::vector<EvaluationPair> Pairs;
    bool HasR = false, HasRMSE = false, HasNRMSE = false, HasEF = false, HasD = false;
};
EvaluationStatistics ComputeEvaluationStatistics(int Kind, int FirstDay, int LastDay,
                                                 const std::string& RunText);

// Appends the statistics block of one run to SIMUL "EvalStat.OUT" (created first by the run module), of
// every pair the run's evaluation data file holds. RunText: the run number right-aligned in 3 characters in
// a project with more than one run, else empty. A missing "EvalStat.OUT", or a missing "EvalInfo.OUT" in a
// project with several runs, raises rt::InOutError; a missing evaluation data file is written in the block
// as "no field observation file".
void WriteEvaluationStatistics(const std::string& RunText);
