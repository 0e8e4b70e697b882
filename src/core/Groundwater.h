#pragma once
// The groundwater table: its depth and salinity on a day from a groundwater file, where it lies among
// the compartments, the capillary rise it feeds, and the field capacity raised above a shallow table.
#include "core/Global.h"

#include <array>
#include <string>
#include <vector>

// The groundwater file in use: the work file "GroundWater.Svn" of the program folder when the groundwater
// has no file of its own, else GroundWaterFileFull.
std::string GroundwaterFileInUse();

// Depth (whole cm, -9 without a table) and salinity (dS/m, -9.0 without a table) of the groundwater on
// day DayNr, from a ".GWT" file (or the groundwater work file of the same layout). Also sets
// GroundWaterDescription and the groundwater-constant flag of ProgramSettings. A variable table gives
// the value the run gives that day (GroundwaterIntervalOfDay and GroundwaterValuesOfDay), so that the
// first day of a run, the days after it and the charts agree.
void GetGwtForDay(const std::string& FileName, int DayNr, int& DepthCm, double& EC);

// What GetGwtForDay reads from a groundwater file for day DayNr, returned without changing the model
// state: a window that shows another day's table than the run's reads it here.
struct GroundwaterOfFile {
    int DepthCm = -9; // cm; -9 without a table
    double EC = -9.0; // dS/m; -9 without a table
    std::string Description;
    bool Constant = true; // no table, or one that holds over the whole period
};
GroundwaterOfFile GroundwaterOfFileOnDay(const std::string& FileName, int DayNr);

// The two observations of a varying groundwater table that enclose a day. Between Day1 and Day2 the
// table is interpolated; the season runner keeps it until its day passes Day2.
struct rep_GwtInterval {
    int Day1 = 0;     // day number of the first observation
    int Day2 = 0;     // day number of the second observation
    int Depth1 = 0;   // cm below the surface at Day1
    int Depth2 = 0;   // cm below the surface at Day2
    double EC1 = 0.0; // dS/m at Day1
    double EC2 = 0.0; // dS/m at Day2
};

// The observations of a varying groundwater table as its file holds them.
struct GroundwaterTable {
    struct Observation {
        int Day = 0;     // day number
        int Depth = 0;   // cm
        double EC = 0.0; // dS/m
    };
    std::vector<Observation> Observations; // never empty
    int Reference = 0;                     // day number of the first day of observations
};

// The day of an observation of a variable table on a line of its file (counted from the first day of
// observations, FirstDayNr), held to the editor's days: a whole number within a year for a table that
// repeats every year (first year 1901), within ten years for one linked to its year, and not before the
// day of the observation above it (PreviousDay; 0 for the first). Else rt::InOutError naming the file,
// the line and the day.
int HeldObservationDay(double Day, int FirstDayNr, int PreviousDay, const std::string& FileName, int Line);

// A groundwater file as it is written: the one reading of the format that the choice of the file, the
// editor, the display and the run share. Kind 0 holds no table, 1 a constant depth and salinity (one row),
// 2 a variable table of observations from the first day of observations (FirstDayNr, a day number; 1 for
// any other kind). Each row: its day counted from the first day of observations (1 for a constant table),
// the depth of the table (m) and its salinity (dS/m), each held to the editor's limits. A kind, date, row
// or line the editor cannot give (a second row of a constant table, a line after the last row, a table
// without rows, a heading cut short) raises rt::InOutError naming the file, the line and the value.
struct GroundwaterFileRows {
    struct Row {
        int Day = 1;
        double Depth = 0.0; // m
        double ECw = 0.0;   // dS/m
    };
    std::string Description;
    int Kind = 0;
    int FirstDayNr = 1;
    std::vector<Row> Rows;
};
GroundwaterFileRows ReadGroundwaterFile(const std::string& FileName);

// The variable table of a groundwater file. A file without observations, or a line without three
// numbers, raises rt::InOutError naming the file (and the line).
GroundwaterTable ReadGroundwaterTable(const std::string& FileName);

// The observations that enclose day D, in the day numbers of D. A single observation holds over the
// simulation period. The run of the shared state reads D on the day of the table that TableDayOfRunDay
// (core/RunDays.h) gives. A table linked to a year holds its first observation before it and its last
// after it. A table not linked to a year (first year 1901) repeats every year: D is read at its day and
// month in 1901 (29 February between 28 February and 1 March), and outside the observations the table runs
// from its last observation to its first one a year later. Each observation of the interval keeps its own day
// and month in its own year: the year of D, or the year before or after it, as the observation lies in the
// table's year of D or the year before or after that one (the first observation of the next round in the year
// after its own); the year before a day of 1901 has 365 days. The interval always holds D, and the days
// between its observations are those of the calendar, 29 February included.
void GroundwaterIntervalOfDay(int D, const GroundwaterTable& Table, rep_GwtInterval& Interval);

// Depth (whole cm) and salinity of the table on day D within Interval: the depth difference times the
// days elapsed in whole numbers, divided and rounded half to even.
void GroundwaterValuesOfDay(int D, const rep_GwtInterval& Interval, int& DepthCm, double& EC);

// Height (m) of the capillary zone above a water table for a field capacity FC (vol %).
double CapillaryZoneHeight(double FC);

// Sets FCAdjusted of the first NrCompartments compartments for a water table at Depth (m; negative =
// no table): the horizon's FC above the capillary zone, saturation at or below the table, and a
// quadratic rise from FC to SAT in between.
void AdjustFCToGroundwater(std::array<rep_Compartment, MaxCompartments>& Compartments, double Depth);

// The compartments of the current profile fitted to the current water table (AdjustFCToGroundwater), and
// an initial soil water at field capacity set to the fitted field capacity. A soil water kept from the
// last run (KEEP, or a project's run that keeps the previous run's) stays as it is: only the user changes
// it.
void FitProfileToGroundwater();
// The water table of the groundwater file in use (GroundWaterFile) on the first day of the simulation, or
// none without a file, and the profile fitted to it (FitProfileToGroundwater).
void TakeGroundwaterFile();
// A varying water table read anew for the first day of the simulation, and the profile fitted to it
// (FitProfileToGroundwater); a constant table has not moved.
void FitProfileToGroundwaterOfFirstDay();

// Whether the water table at depth Zgw (m; negative: none) lies within the compartments in use: true
// when the middle of a compartment is at or below it.
void GroundwaterWithinCompartments(const std::array<rep_Compartment, MaxCompartments>& Compartments,
                                   bool& WaterTableInProfile, double Zgw);

// Maximum capillary rise (mm/day) to depth z (m) from a water table at Zgw (m) in a soil with the
// capillary-rise parameters a, b and saturated conductivity Ksat (mm/day). 0 without a table, without
// conductivity or more than 4 m away; at most 99.
double CapillaryRiseAtDepth(double a, double b, double Ksat, double z, double Zgw);

// Depth (whole cm) and salinity of the groundwater on day, between the observations of day1 and day2.
// With both observations on the same day, that observation.
void InterpolateGroundwaterValues(int Day, int Day1, int Day2, double Depth1, double EC1, double Depth2,
                                  double EC2, int& DepthCm, double& EC);
