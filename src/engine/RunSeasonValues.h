#pragma once
// The values of a run that the day loop gathers for the run's seasonal line and that the daily budget
// reads (the days with canopy and the season's mean salt stress): a record of its own, so that the budget
// needs nothing of the output files that write it.

// Values of a run that the day loop gathers for its seasonal line (reset at the start of every run).
struct rep_RunSeasonValues {
    double RunSumETo = 0.0;  // mm
    double RunSumGDD = 0.0;  // degC-day
    int DaysWithCanopy = -9; // days with green canopy; -9 before the first one
    // Season means over the days with canopy, %.
    double MeanSaltStress = 0.0;
    double MeanColdStress = 0.0; // cold stress on transpiration
    double MeanExpStress = 0.0;  // water stress on canopy expansion
    double MeanStoStress = 0.0;  // water stress on the stomata
    double MeanWeedStress = 0.0;
    double SeasonBin = 0.0; // ton/ha brought into the season from the storage organs
};
