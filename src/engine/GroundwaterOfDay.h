#pragma once
// The groundwater table of a simulated day: the adjustment the day loop makes to the state of a run before
// the day's budget. Window-less: the season runner keeps the interval of observations and the table it read
// for the run; the run window shows the texts built here.
#include <string>
#include <vector>

#include "core/Global.h"

// The two observations of a varying groundwater table that enclose the current day. Between Day1 and
// Day2 the table is interpolated; the season runner keeps it for one run.
struct rep_GwtInterval {
    int Day1 = 0;     // day number of the first observation
    int Day2 = 0;     // day number of the second observation
    int Depth1 = 0;   // cm below the surface at Day1
    int Depth2 = 0;   // cm below the surface at Day2
    double EC1 = 0.0; // dS/m at Day1
    double EC2 = 0.0; // dS/m at Day2
};

// The groundwater file in use: the work file "GroundWater.Svn" of the program folder when the groundwater
// has no file of its own, else GroundWaterFileFull.
std::string GroundwaterFileInUse();

// Reads the observations of the groundwater file that enclose day D into Interval. Before the first
// observation of a table linked to years the first holds from the start of the simulation period, after
// its last the last holds to the end; a table not linked to a year (first year 1901) repeats every year,
// so around the turn of the year the interval joins the last observation of one year to the first of the
// next. A single observation holds over the whole simulation period. A missing file, a file without
// observations or a line without three numbers raises rt::InOutError naming the file.
void ReadGroundwaterOfDay(int D, rep_GwtInterval& Interval);

// The observations of a varying groundwater table as its file holds them, read once for a run.
struct GroundwaterTable {
    struct Observation {
        int Day = 0;     // day number
        int Depth = 0;   // cm
        double EC = 0.0; // dS/m
    };
    std::vector<Observation> Observations; // never empty
    int Reference = 0;                     // day number of the first day of observations
};
// Reads the groundwater file in use; raises as ReadGroundwaterOfDay.
GroundwaterTable LoadGroundwaterTable();
// ReadGroundwaterOfDay from a table read before.
void GroundwaterIntervalOfDay(int D, const GroundwaterTable& Table, rep_GwtInterval& Interval);

// Depth (whole cm) and salinity of the table on day D within Interval. A depth that differs from the one
// held refits the field capacity of the compartments to the new table.
void InterpolateGroundwater(int D, const rep_GwtInterval& Interval, int& Depth, double& EC);

// Compartments whose middle lies at or below the table are saturated and take the salinity of the
// groundwater. Nothing happens without a table (negative depth).
void SaturateBelowWaterTable();

// The texts of the run window's groundwater labels: the depth in m with 2 decimals and the salinity in
// dS/m with 2 decimals.
std::string GroundwaterDepthText();
std::string GroundwaterECText();
